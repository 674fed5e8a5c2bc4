#pragma once
// The large database that the document, stay, purchase and report benchmarks
// share, built once per schema and kept under /tmp, so that several
// benchmarks (and several runs) reuse it.
//
// Three years of a busy hotel (01/01/2024 to 31/12/2026): 10,000 products,
// the 500 delivered rooms, 5,000 customers, 200 vendors, 40 staff, 20
// agents, 100,000 bookings, 300,000 stays of kinds 1 and 2 with 700,000 sale
// lines (a room-charge line each and 400,000 product lines), and 30,000
// purchases of kinds 3 and 4 with 300,000 purchase lines; 1,000,000 document
// lines in all. Numbers run on per series in date order (INVN1, INVV2, ORDN3,
// ORDV4 and the delivered prefixes) and the counter row holds the highest of
// each. One office in ten is "001", the others "000". The last stay of each
// room is open and occupies it; one booking in fifty is active.
//
// Beside it lies the same file without the indexes that db/schema.sql adds,
// to measure what a file delivered without them costs.

#include "platform/database.h"

#include <QString>

namespace bench {

struct LargeDatabase {
    QString folder;                  // a whole program folder, ending with '/'
    QString database;                // folder + "dat_hotel.s3db", with its indexes
    QString databaseWithoutIndexes;  // the same rows, no index

    // Figures of what was generated.
    static constexpr int kProducts = 10000;
    static constexpr int kRooms = 500;
    static constexpr int kStays = 300000;
    static constexpr int kSaleLines = 700000;
    static constexpr int kPurchases = 30000;
    static constexpr int kPurchaseLines = 300000;
    static constexpr int kBookings = 100000;
};

// The cached database, generated on first use (about a minute) in
// /tmp/ruravevira-large-<hash of db/schema.sql, db/seed.sql and the
// generator>/. Benchmarks that only read open these files; those that write
// work on a copy (makeLargeProgramFolder). Throws std::runtime_error when it
// cannot be built.
const LargeDatabase& largeDatabase();

// The large database file with its indexes or the copy without them (a
// benchmark's "indexed" argument).
QString largeDatabaseFile(bool withIndexes);

// A read-only connection to that file, as the screens' reads open it.
class LargeDatabaseReader : public platform::Connection {
public:
    explicit LargeDatabaseReader(bool withIndexes = true)
        : platform::Connection(Mode::ReadOnly)
    {
        setDatabaseName(largeDatabaseFile(withIndexes));
    }
};

// Makes a program folder in `folder` (which must exist) whose dat_hotel.s3db
// is a copy of the large database, with or without its indexes.
void makeLargeProgramFolder(const QString& folder, bool withIndexes = true);

}  // namespace bench

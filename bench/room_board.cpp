// How long the room boards take to fill on a large database: the set-based
// fill the boards use, against statements run room by room (a type lookup,
// a stay test and a booking test for every room) on the same file.
//
// The generated program folder has 500 rooms, 200,000 stays and 100,000
// bookings over three years, as a busy hotel would have them: the stays are
// paid (fg_use "0") but for one open stay per room, and one booking in fifty
// is still active. A copy without the indexes shows what a file delivered
// without them costs. Run: build/bench_room_board

#include "platform/database.h"
#include "platform/conversions.h"
#include "program_folder.h"
#include "ratio_reporter.h"
#include "rooms/room_board.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>

namespace {

constexpr int kStays = 200000;
constexpr int kBookings = 100000;
const QString kBegin = QStringLiteral("01/03/2026");
const QString kEnd = QStringLiteral("31/03/2026");

struct LargeFolder {
    QTemporaryDir dir;
    QString database;
    QString databaseWithoutIndexes;

    LargeFolder()
    {
        makeProgramFolder(dir.path());
        database = dir.path() + QStringLiteral("/dat_hotel.s3db");
        databaseWithoutIndexes = dir.path() + QStringLiteral("/without_indexes.s3db");
        fill();
        QFile::copy(database, databaseWithoutIndexes);
        platform::Connection copy;
        copy.setDatabaseName(databaseWithoutIndexes);
        QStringList indexes;
        for (QSqlQuery names = copy.exec(QStringLiteral(
                 "select name from sqlite_master where type = 'index' and sql is not null"));
             names.next();)
            indexes << names.value(0).toString();
        for (const QString& index : indexes)
            copy.exec(QStringLiteral("drop index ") + index);
    }

    // What was generated, read back from the file.
    void printCounts()
    {
        platform::Connection db(platform::Connection::Mode::ReadOnly);
        db.setDatabaseName(database);
        const auto count = [&](const char* table) {
            return db.scalar(QStringLiteral("select count(*) from ") + QLatin1String(table)).toLongLong();
        };
        std::printf("Generated %lld rooms, %lld stays (%lld open) and %lld bookings (%lld active); "
                    "range %s to %s\n",
                    count("accessory"), count("invoice"),
                    db.scalar(QStringLiteral("select count(*) from invoice where fg_use = '1'")).toLongLong(),
                    count("h_booking_detail"),
                    db.scalar(QStringLiteral("select count(*) from h_booking_detail where fg_book = '1'")).toLongLong(),
                    qPrintable(kBegin), qPrintable(kEnd));
    }

    void fill()
    {
        platform::Connection db;
        db.setDatabaseName(database);
        QRandomGenerator random(42);
        const QDate first(2024, 1, 1);
        const auto night = [&](int span) { return first.addDays(random.bounded(span)); };
        db.transaction([&] {
            QSqlQuery stay(db.database());
            stay.prepare(QStringLiteral(
                "insert into invoice (inv_no, accessory_no, time_begin, time_end, fg_use, fg_clear) "
                "values (?, ?, ?, ?, ?, ?)"));
            for (int i = 0; i < kStays; ++i) {
                const QDate begin = night(3 * 365);
                const QString open = i >= kStays - 500 ? QStringLiteral("1") : QStringLiteral("0");
                stay.addBindValue(QStringLiteral("INVN1%1").arg(i, 6, 10, QLatin1Char('0')));
                const int room = i >= kStays - 500 ? kStays - i : 1 + random.bounded(500);
                stay.addBindValue(QStringLiteral("%1").arg(room, 4, 10, QLatin1Char('0')));
                stay.addBindValue(convert::DateToStr(begin));
                stay.addBindValue(convert::DateToStr(begin.addDays(random.bounded(7))));
                stay.addBindValue(open);
                stay.addBindValue(open);
                stay.exec();
            }
            QSqlQuery booking(db.database());
            booking.prepare(QStringLiteral(
                "insert into h_booking_detail (room_no, book_beg, book_end, fg_book) values (?, ?, ?, ?)"));
            for (int i = 0; i < kBookings; ++i) {
                const QDate begin = night(3 * 365);
                booking.addBindValue(QStringLiteral("%1").arg(1 + random.bounded(500), 4, 10, QLatin1Char('0')));
                booking.addBindValue(convert::DateToStr(begin));
                booking.addBindValue(convert::DateToStr(begin.addDays(random.bounded(5))));
                booking.addBindValue(random.bounded(100) < 2 ? QStringLiteral("1") : QStringLiteral("0"));
                booking.exec();
            }
        });
    }
};

LargeFolder& largeFolder()
{
    static LargeFolder folder;
    return folder;
}

// The fill as statements run room by room: for every room of the page a
// lookup of its type name, a stay test and, unless the room is in use, a
// booking test, each prepared anew.
int fillRoomByRoom(platform::Connection& db, int page)
{
    QString sql = QStringLiteral(" select acc_index, accessory_no, accessory_name, accessory_type from accessory ");
    if (page != room_board::kAllRooms)
        sql += QStringLiteral(" where acc_index between %1 and %2  ")
                   .arg(page * room_board::kPageSize + 1)
                   .arg((page + 1) * room_board::kPageSize);
    sql += QStringLiteral(" order by acc_index ");
    QSqlQuery rooms = db.exec(sql);
    const QVariantMap range{{QStringLiteral(":mpBegin"), convert::dateKey(kBegin)},
                            {QStringLiteral(":mpEnd"), convert::dateKey(kEnd)}};
    int inUse = 0;
    while (rooms.next()) {
        const QString room = rooms.value(1).toString();
        db.scalar(QStringLiteral(" select accessory_type_name from accessory_type where accessory_type = :t"),
                  {{QStringLiteral(":t"), rooms.value(3)}});
        QVariantMap params = range;
        params.insert(QStringLiteral(":proom_no"), room);
        const bool used = db.exec(QStringLiteral(
            " select fg_use from invoice where accessory_no = :proom_no "
            "  and (substr(time_begin,7,4)||substr(time_begin,4,2)||substr(time_begin,1,2) between :mpBegin and :mpEnd  "
            "  or substr(time_end,7,4)||substr(time_end,4,2)||substr(time_end,1,2) between :mpBegin and :mpEnd  )"
            " and fg_use = '1' "), params).next();
        if (used) {
            ++inUse;
            continue;
        }
        db.exec(QStringLiteral(
            " select room_no, fg_book from h_booking_detail where room_no = :proom_no "
            "  and (substr(book_beg,7,4)||substr(book_beg,4,2)||substr(book_beg,1,2) between :mpBegin and :mpEnd  "
            "  or substr(book_end,7,4)||substr(book_end,4,2)||substr(book_end,1,2) between :mpBegin and :mpEnd  )"
            " and fg_book = '1'"), params).next();
    }
    return inUse;
}

// Runs `fill` on a read-only connection to the file of the benchmark's
// argument.
template <typename Fill>
void measure(benchmark::State& state, Fill fill)
{
    platform::Connection db(platform::Connection::Mode::ReadOnly);
    db.setDatabaseName(state.range(0) ? largeFolder().database : largeFolder().databaseWithoutIndexes);
    for (auto _ : state)
        benchmark::DoNotOptimize(fill(db));
}

void BM_PageFill(benchmark::State& state)
{
    measure(state, [](platform::Connection& db) {
        return room_board::loadPage(db, 0, room_board::Order::Index, convert::dateKey(kBegin),
                                    convert::dateKey(kEnd));
    });
}

void BM_AllRoomsFill(benchmark::State& state)
{
    measure(state, [](platform::Connection& db) {
        return room_board::loadPage(db, room_board::kAllRooms, room_board::Order::Index,
                                    convert::dateKey(kBegin), convert::dateKey(kEnd));
    });
}

void BM_PageFillRoomByRoom(benchmark::State& state)
{
    measure(state, [](platform::Connection& db) { return fillRoomByRoom(db, 0); });
}

void BM_AllRoomsFillRoomByRoom(benchmark::State& state)
{
    measure(state, [](platform::Connection& db) { return fillRoomByRoom(db, room_board::kAllRooms); });
}

// Argument 1: the file with its indexes; 0: the same file without them.
BENCHMARK(BM_PageFill)->ArgName("indexed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageFillRoomByRoom)->ArgName("indexed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllRoomsFill)->ArgName("indexed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllRoomsFillRoomByRoom)->ArgName("indexed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Each fill against the room-by-room statements on the same file, and the
// delivered file's fill against the room-by-room statements on a file
// without the indexes, as a file made before them is.
void printRatios(const bench::RatioReporter& reporter)
{
    for (const std::string fill : {"BM_PageFill", "BM_AllRoomsFill"}) {
        for (const auto& [fast, slow] : {std::pair{"/indexed:1", "/indexed:1"}, std::pair{"/indexed:0", "/indexed:0"},
                                         std::pair{"/indexed:1", "/indexed:0"}})
            reporter.printRatio(fill, fill + fast, std::string("set-based") + fast, fill + "RoomByRoom" + slow,
                                std::string("room by room") + slow);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::printf("Generating %d stays and %d bookings...\n", kStays, kBookings);
    largeFolder().printCounts();
    return bench::runWithRatios(printRatios);
}

// Lookups in the document tables on the shared large database (see
// bench/support/large_database.h), each against the same file without the
// added indexes: the stock on hand of a product and a lot, the next number
// of a series, the highest number left in a series (the counter rewrite) and
// a purchase document's lines with their totals; and, on a copy of the file,
// a first save's numbering: the next number and the counter written, in one
// write transaction.
// Run: build/bench_document_tables

#include "documents/document_numbering.h"
#include "large_database.h"
#include "platform/database.h"
#include "purchasing/purchase_math.h"
#include "ratio_reporter.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using bench::largeDatabase;

// Runs `lookup` on a read-only connection to the file of the benchmark's
// argument: 1 the delivered file, 0 the copy without the added indexes.
template <typename Lookup>
void measure(benchmark::State& state, Lookup lookup)
{
    bench::LargeDatabaseReader db(state.range(0) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(lookup(db));
}

void BM_BalanceStock(benchmark::State& state)
{
    measure(state, [](platform::Connection& db) { return cInstock::BALANCE_STOCK(db, "P00007", "").raw(); });
}

void BM_NextNumber(benchmark::State& state)
{
    measure(state, [](platform::Connection& db) { return documents::GET_RUN_BILL2(db, 2, "INVV"); });
}

void BM_HighestNumberOfASeries(benchmark::State& state)
{
    measure(state, [](platform::Connection& db) {
        return db.scalar(QStringLiteral("select inv_no from order0 where substr(inv_no,1,5) = :head_bill "
                                        "order by inv_no desc limit 1"),
                         {{QStringLiteral(":head_bill"), QStringLiteral("ORDN3")}});
    });
}

void BM_PurchaseTotals(benchmark::State& state)
{
    measure(state, [](platform::Connection& db) {
        return cInstock::TOTAL_PRICE({4, "0", {}, cInstock::readLines(db, "ORDV4007500")}).MGRANDTOTAL.raw();
    });
}

void BM_IssueNumber(benchmark::State& state)
{
    QTemporaryDir dir;
    bench::makeLargeProgramFolder(dir.path(), state.range(0) != 0);
    platform::Connection db;
    db.setDatabaseName(dir.filePath(QStringLiteral("dat_hotel.s3db")));
    for (auto _ : state) {
        db.transaction([&db] {
            const QString number = documents::GET_RUN_BILL2(db, 3, "ORDN");
            documents::writeCounter(db, documents::NumberingScreen::Purchase, 3, number);
        });
    }
}

BENCHMARK(BM_BalanceStock)->ArgName("indexed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextNumber)->ArgName("indexed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HighestNumberOfASeries)->ArgName("indexed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PurchaseTotals)->ArgName("indexed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IssueNumber)->ArgName("indexed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void printCounts()
{
    bench::LargeDatabaseReader db;
    const auto count = [&](const char* table) {
        return db.scalar(QStringLiteral("select count(*) from ") + QLatin1String(table)).toLongLong();
    };
    std::printf("%s: %lld products, %lld rooms, %lld bookings, %lld stays with %lld lines, "
                "%lld purchases with %lld lines\n",
                qPrintable(largeDatabase().folder), count("product"), count("accessory"),
                count("h_booking_detail"), count("invoice"), count("invoice1"), count("order0"), count("order1"));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    printCounts();
    return bench::runWithRatios();
}

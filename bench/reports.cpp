// How long each period report's Process takes, from the click to the totals
// (statement, rows with their calculated fields, discount statement,
// totals), on the shared large database (bench/support/large_database.h),
// over one month and over the whole three years, each against the same file
// without the added indexes. Run: build/bench_reports

#include "core/myVar.h"
#include "large_database.h"
#include "ratio_reporter.h"
#include "reports/crbuy_sale_lod_sn.h"
#include "reports/crbuy_sale_name.h"
#include "reports/crbuy_sale_room.h"
#include "reports/croom_history.h"
#include "reports/croom_history_book.h"

#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

using bench::largeDatabase;

// Opens a report screen on the file of the benchmark's "indexed" argument,
// set up as its first activation sets it up, over one month ("whole" 0) or
// the whole generated period, and measures its Process.
template <class Screen>
void measure(benchmark::State& state)
{
    const bool whole = state.range(0) != 0;
    const bool indexed = state.range(1) != 0;
    myVar::MPROVIDER = bench::largeDatabaseFile(indexed);
    myVar::M_PATH = largeDatabase().folder;
    myVar::M_LANGQUE = QStringLiteral("0");
    myVar::MHAVE_VAT = QStringLiteral("0");
    myVar::MTYPE_VAT = QStringLiteral("0");
    auto screen = std::make_unique<Screen>();
    screen->FormActivate();
    screen->DT_Picker1->setDate(whole ? QDate(2024, 1, 1) : QDate(2025, 3, 1));
    screen->DT_Picker2->setDate(whole ? QDate(2026, 12, 31) : QDate(2025, 3, 31));
    int rows = 0;
    for (auto _ : state) {
        screen->PROCESS_SERVICE();
        rows = screen->rows().count();
    }
    state.counters["rows"] = rows;
}

// The same for a report opened in a mode.
template <class Screen>
void measure(benchmark::State& state, const char* mode, QString& modeGlobal)
{
    modeGlobal = QString::fromLatin1(mode);
    measure<Screen>(state);
}

void BM_LineListingPurchases(benchmark::State& state)
{
    measure<crbuy_sale_lod_sn::Trbuy_sale_lod_sn>(state, "0", myVar::M_RBUY_SALE_SN);
}

void BM_LineListingSales(benchmark::State& state)
{
    measure<crbuy_sale_lod_sn::Trbuy_sale_lod_sn>(state, "1", myVar::M_RBUY_SALE_SN);
}

void BM_SalesByDateAndTime(benchmark::State& state)
{
    measure<crbuy_sale_name::Trbuy_sale_name>(state, "1", myVar::M_RBUY_SALE_NAME);
}

void BM_RoomIncome(benchmark::State& state)
{
    measure<crbuy_sale_room::Trbuy_sale_room>(state);
}

void BM_RoomUse(benchmark::State& state)
{
    measure<croom_history::Troom_history>(state);
}

// Every booking's nights are compared with the period: all of them are read.
void BM_BookingHistory(benchmark::State& state)
{
    measure<croom_history_book::Troom_history_book>(state);
}

// One month, then the whole period (hundreds of thousands of rows, one
// iteration is enough to time it).
void periods(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"whole", "indexed"})->Unit(benchmark::kMillisecond);
    b->Args({0, 1})->Args({0, 0})->Args({1, 1})->Args({1, 0});
}

BENCHMARK(BM_LineListingPurchases)->Apply(periods);
BENCHMARK(BM_LineListingSales)->Apply(periods);
BENCHMARK(BM_SalesByDateAndTime)->Apply(periods);
BENCHMARK(BM_RoomIncome)->Apply(periods);
BENCHMARK(BM_RoomUse)->Apply(periods);
BENCHMARK(BM_BookingHistory)->Apply(periods);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::printf("%s\n", qPrintable(largeDatabase().folder));
    bench::runWithRatios();
    return 0;
}

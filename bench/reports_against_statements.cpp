// Each report against the plain statements it is meant to read, on the shared
// large database (bench/support/large_database.h), in the same run: the
// whole-file sales and purchase line listings and the customer register
// report, each from the click to the grid on screen, against those
// statements as written for this report (the lines in document order, the
// header discounts; every customer by name) read through SQLite's C API
// alone; and the first Process of a month in a window just opened and shown
// (sales by date and time, the sales line listing) against a later Process
// in the same window and against the month's statements.
// Run: build/bench_reports_against_statements

#include "core/myVar.h"
#include "every_value.h"
#include "large_database.h"
#include "platform/date_field.h"
#include "no_boxes.h"
#include "ratio_reporter.h"
#include "reports/crbuy_sale_lod_sn.h"
#include "reports/crbuy_sale_name.h"
#include "reports/crepcust.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using bench::largeDatabase;

// A statement with its values, bound by name.
struct Bare {
    const char* sql;
    std::vector<std::pair<const char*, std::string>> values;
};

// The listing's lines of a family in document order and the header discounts
// of the period, as the listing is meant to read them; %1 the header table,
// %2 the line table.
const char* const LISTING_LINES =
    " select %1.inv_no, %1.inv_date, %1.ref_order, %1.of_no, %1.cust_name, %1.cust_disc, "
    " %2.inv_no, %2.pro_no, %2.pro_name, %2.attrib, %2.attrib2 ,%2.pro_qty, %2.pro_unit, "
    "%2.unit_price, %2.discount, %2.price,%2.tax_rate, %2.tax, %2.total, %2.stk_post,  %2.type_price "
    " from  %1 , %2 where %1.inv_no = %2.inv_no "
    " and substr(%1.Inv_date,7,4) || substr(%1.Inv_date,4,2) || substr(%1.Inv_date,1,2) "
    " between :pfrom and :pto and substr(%1.Inv_No,5,1)=:pkind  order by %1.inv_no ";
const char* const LISTING_DISCOUNTS =
    " select discount  from  %1  where substr(%1.Inv_date,7,4)|| substr(%1.Inv_date,4,2)|| "
    " substr(%1.Inv_date,1,2)  between :pfrom and :pto  and substr(%1.Inv_No,5,1)=:pkind ";

// Sales by date and time of a Thai screen as it opens: every customer with a
// code, sorted by product name.
const char* const SALES_BY_DATE_LINES =
    " select invoice.inv_no, invoice.inv_date, invoice.inv_time, invoice.ref_order, invoice.of_no, "
    "invoice.cust_no, invoice.cust_name, invoice.sale_no, invoice.sale_name, invoice.cust_disc,"
    "invoice.total, invoice.discount, invoice.tax, invoice.sum_total,  invoice1.inv_no, "
    "invoice1.pro_no, invoice1.pro_name, invoice1.attrib, invoice1.attrib2 ,invoice1.pro_qty, "
    "invoice1.pro_unit, invoice1.unit_price, invoice1.discount, invoice1.price, invoice1.tax_rate, "
    "invoice1.tax, invoice1.total, invoice1.stk_post,  invoice1.type_price "
    " from  invoice , invoice1 where invoice.inv_no = invoice1.inv_no "
    " and substr(invoice.Inv_date,7,4)||  substr(invoice.Inv_date,4,2)||  substr(invoice.Inv_date,1,2)||  "
    "invoice.Inv_Time  between :pfrom and :pto  and substr(invoice.Inv_No,5,1)=:pkind "
    " and invoice.cust_no <> 'q4er89123' order by invoice1.pro_name ";
const char* const SALES_BY_DATE_DISCOUNTS =
    " select discount  from  invoice  where substr(invoice.Inv_date,7,4)||  "
    "substr(invoice.Inv_date,4,2)||  substr(invoice.Inv_date,1,2)||  invoice.Inv_Time "
    " between :pfrom and :pto  and substr(invoice.Inv_No,5,1)=:pkind  and invoice.cust_no <> 'q4er89123' ";

const char* const CUSTOMERS = " select * from customer  order by  Cust_Name ";

// The periods: the whole generated file and one month of it.
struct Period {
    QDate from, to;
    std::string fromKey() const { return from.toString(QStringLiteral("yyyyMMdd")).toStdString(); }
    std::string toKey() const { return to.toString(QStringLiteral("yyyyMMdd")).toStdString(); }
};
const Period WHOLE = {QDate(2024, 1, 1), QDate(2026, 12, 31)};
const Period MONTH = {QDate(2025, 3, 1), QDate(2025, 3, 31)};

std::string tables(const char* sql, bool purchases)
{
    return QString::fromLatin1(sql)
        .replace(QLatin1String("%1"), QLatin1String(purchases ? "order0" : "invoice"))
        .replace(QLatin1String("%2"), QLatin1String(purchases ? "order1" : "invoice1"))
        .toStdString();
}

sqlite3* openReadOnly()
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(bench::largeDatabaseFile(true).toUtf8().constData(), &db, SQLITE_OPEN_READONLY,
                        nullptr)
        != SQLITE_OK)
        throw std::runtime_error("cannot open the large database");
    return db;
}

// Every value of every row of a statement, each taken as the type it is
// stored with.
long long readBare(sqlite3* db, const std::string& sql,
                   const std::vector<std::pair<const char*, std::string>>& values)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    for (const auto& [name, value] : values) {
        const int index = sqlite3_bind_parameter_index(stmt, name);
        if (index > 0)
            sqlite3_bind_text(stmt, index, value.c_str(), int(value.size()), SQLITE_TRANSIENT);
    }
    const long long touched = bench::readEveryValue(stmt);
    sqlite3_finalize(stmt);
    return touched;
}

// The statements of a report, read in one transaction as the report reads
// them.
void measureStatements(benchmark::State& state, const std::vector<std::string>& sqls,
                       const std::vector<std::pair<const char*, std::string>>& values)
{
    sqlite3* db = openReadOnly();
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const std::string& sql : sqls)
            benchmark::DoNotOptimize(readBare(db, sql, values));
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close_v2(db);
}

// The kind of the settings row's tax system, as the reports pick it.
std::string kindOf(bool purchases)
{
    sqlite3* db = openReadOnly();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, " select have_vat from zelvosys", -1, &stmt, nullptr);
    std::string haveVat = "0";
    if (sqlite3_step(stmt) == SQLITE_ROW)
        haveVat = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    return purchases ? (haveVat == "1" ? "4" : "3") : (haveVat == "1" ? "2" : "1");
}

std::vector<std::pair<const char*, std::string>> periodValues(const Period& period, bool purchases)
{
    return {{":pfrom", period.fromKey()}, {":pto", period.toKey()}, {":pkind", kindOf(purchases)}};
}

void BM_Statements_Listing(benchmark::State& state)
{
    const bool purchases = state.range(0) == 0;
    measureStatements(state, {tables(LISTING_LINES, purchases), tables(LISTING_DISCOUNTS, purchases)},
                      periodValues(state.range(1) != 0 ? WHOLE : MONTH, purchases));
}

void BM_Statements_SalesByDateMonth(benchmark::State& state)
{
    std::vector<std::pair<const char*, std::string>> values = periodValues(MONTH, false);
    values[0].second += "00:00:00";
    values[1].second += "23:59:59";
    measureStatements(state, {SALES_BY_DATE_LINES, SALES_BY_DATE_DISCOUNTS}, values);
}

void BM_Statements_Customers(benchmark::State& state)
{
    measureStatements(state, {CUSTOMERS}, {});
}

// A report window as its menu item opens it: created, shown, activated and
// painted, on a Thai screen without VAT.
template <class Screen>
std::unique_ptr<Screen> openWindow()
{
    myVar::MPROVIDER = bench::largeDatabaseFile(true);
    myVar::M_PATH = largeDatabase().folder;
    myVar::M_LANGQUE = QStringLiteral("0");
    myVar::MHAVE_VAT = QStringLiteral("0");
    myVar::MTYPE_VAT = QStringLiteral("0");
    auto screen = std::make_unique<Screen>();
    screen->show();
    QApplication::processEvents();
    return screen;
}

// Process, then everything the window does until it is on screen.
void processAndShow(reports::ReportScreen& screen, const Period& period)
{
    screen.DT_Picker1->setDate(period.from);
    screen.DT_Picker2->setDate(period.to);
    screen.PROCESS_SERVICE();
    QApplication::processEvents();
}

// The listing's mode: 0 purchases, 1 sales.
std::unique_ptr<reports::ReportScreen> openListing(const benchmark::State& state)
{
    myVar::M_RBUY_SALE_SN = QString::number(state.range(0));
    return openWindow<crbuy_sale_lod_sn::Trbuy_sale_lod_sn>();
}

std::unique_ptr<reports::ReportScreen> openSalesByDate(const benchmark::State&)
{
    myVar::M_RBUY_SALE_NAME = QStringLiteral("1");
    return openWindow<crbuy_sale_name::Trbuy_sale_name>();
}

using Opener = std::function<std::unique_ptr<reports::ReportScreen>(const benchmark::State&)>;

// A later Process in one window.
void measureWarm(benchmark::State& state, const Opener& open, const Period& period)
{
    auto screen = open(state);
    processAndShow(*screen, period);
    for (auto _ : state)
        processAndShow(*screen, period);
    state.counters["rows"] = screen->rows().count();
}

// The first Process of each window, opened and shown before the clock starts.
void measureFirst(benchmark::State& state, const Opener& open, const Period& period)
{
    for (auto _ : state) {
        auto screen = open(state);
        QElapsedTimer clock;
        clock.start();
        processAndShow(*screen, period);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        screen.reset();
        QApplication::processEvents();
    }
}

void BM_Process_Listing(benchmark::State& state)
{
    measureWarm(state, openListing, state.range(1) != 0 ? WHOLE : MONTH);
}

void BM_FirstProcess_ListingMonth(benchmark::State& state)
{
    measureFirst(state, openListing, MONTH);
}

void BM_Process_SalesByDateMonth(benchmark::State& state)
{
    measureWarm(state, openSalesByDate, MONTH);
}

void BM_FirstProcess_SalesByDateMonth(benchmark::State& state)
{
    measureFirst(state, openSalesByDate, MONTH);
}

// The customer register report's Process, with every customer by name as the
// Thai window opens.
void BM_Process_Customers(benchmark::State& state)
{
    myVar::MPROVIDER = bench::largeDatabaseFile(true);
    myVar::M_LANGQUE = QStringLiteral("0");
    crepcust::Trepcust screen;
    screen.show();
    QApplication::processEvents();
    for (auto _ : state) {
        screen.OPEN_MASTER();
        QApplication::processEvents();
    }
    state.counters["rows"] = screen.rows().count();
}

BENCHMARK(BM_Statements_Listing)->ArgNames({"sales", "whole"})->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Process_Listing)->ArgNames({"sales", "whole"})->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstProcess_ListingMonth)->ArgName("sales")->Arg(1)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Statements_SalesByDateMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Process_SalesByDateMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstProcess_SalesByDateMonth)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Statements_Customers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Process_Customers)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    bench::drawOffscreen();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::failOnAnyBox();
    std::printf("%s\n", qPrintable(largeDatabase().folder));
    return bench::runWithRatios([](const bench::RatioReporter& reporter) {
        for (const char* family : {"0", "1"})
            for (const char* whole : {"0", "1"}) {
                const std::string args = std::string("/sales:") + family + "/whole:" + whole;
                reporter.printRatio(std::string(*family == '1' ? "Sales" : "Purchase") + " line listing"
                                        + (*whole == '1' ? ", whole file" : ", one month"),
                                    "BM_Statements_Listing" + args, "statements",
                                    "BM_Process_Listing" + args, "Process");
            }
        reporter.printRatio("Customer register report", "BM_Statements_Customers", "statement",
                            "BM_Process_Customers", "Process");
        reporter.printRatio("Sales by date and time, one month", "BM_Statements_SalesByDateMonth",
                            "statements", "BM_Process_SalesByDateMonth", "later Process");
        // A month's first Process in a window just opened, against the
        // statements and against a later Process.
        const struct {
            const char* label;
            std::string statements, later, first;
        } months[] = {
            {"Sales by date and time, one month", "BM_Statements_SalesByDateMonth",
             "BM_Process_SalesByDateMonth", "BM_FirstProcess_SalesByDateMonth/iterations:20/manual_time"},
            {"Sales line listing, one month", "BM_Statements_Listing/sales:1/whole:0",
             "BM_Process_Listing/sales:1/whole:0",
             "BM_FirstProcess_ListingMonth/sales:1/iterations:20/manual_time"},
        };
        for (const auto& m : months) {
            reporter.printRatio(m.label, m.statements, "statements", m.first, "first Process");
            reporter.printRatio(m.label, m.later, "later Process", m.first, "first Process");
        }
    });
}

// The product, best-seller and sales-against-purchases reports on the shared
// large database (see bench/support/large_database.h): the product list with
// every product's stock in one statement, against two statements per product
// (its purchases, its sales) run on the same file; one product's lot grid;
// the best-selling products of a month and of the whole file; and sales
// against purchases over a month. Each is also run on the copy without the
// added indexes, except the statements per product, which would read every
// line twice per product there.
// Run: build/bench_reports_registers

#include "large_database.h"
#include "platform/database.h"
#include "ratio_reporter.h"
#include "reports/best_report.h"
#include "reports/product_report.h"
#include "reports/profit_report.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

using bench::largeDatabase;

const QString kProduct = QStringLiteral("P00007");

bool indexed(const benchmark::State& state)
{
    return state.range(0) != 0;
}

// Reads every row of a statement as the report does.
template <size_t N>
int readAll(platform::Connection& db, const reports::Statement& s,
            const std::array<reports::Field, N>& fields, const reports::Calculate& calculate = {})
{
    reports::ReadTransaction moment(db);
    reports::ReportRows rows = moment.rows(s, fields);
    moment.end();
    reports::calculateRows(rows, calculate);
    return rows.count();
}

void BM_ProductList(benchmark::State& state)
{
    bench::LargeDatabaseReader db(indexed(state));
    const reports::Statement s = cexport_product::productStatement(
        cexport_product::Choice::All, cexport_product::Sort::Name, QString());
    for (auto _ : state)
        benchmark::DoNotOptimize(readAll(db, s, cexport_product::FIELDS));
}

// The same rows, each product's stock summed row by row from its purchases
// and its sales: `prepared` 0 builds and prepares both statements anew for
// every product, as the screen's text-built statements do; 1 prepares each
// once and binds it again for every product.
void BM_ProductListProductByProduct(benchmark::State& state)
{
    bench::LargeDatabaseReader db;
    const bool prepared = state.range(0) != 0;
    const reports::Statement list{QStringLiteral(
        " select 0.0 as m_pro_total, null as m_price_in, product.* from product "
        " order by  Pro_Name "), {}};
    const QString bought = QStringLiteral(
        " select Pro_Qty from Order1  where pro_No = :code  and stk_post = 2.00 ");
    const QString sold = QStringLiteral(
        " select Pro_Qty from invoice1  where pro_No = :code  and stk_post = 1.00 ");
    const auto sum = [&db, prepared](const QString& sql, const QVariant& code) {
        const QVariantMap params{{QStringLiteral(":code"), code}};
        QSqlQuery once;
        QSqlQuery& q = prepared ? db.execPrepared(sql, params) : (once = db.exec(sql, params));
        double total = 0;
        while (q.next())
            total += q.value(0).toDouble();
        return total;
    };
    const reports::Calculate stock = [&](reports::CalcRow& row) {
        const QVariant code = row.value(QStringLiteral("PRO_NO"));
        row.set(QStringLiteral("m_pro_total"),
                row.number(QStringLiteral("PRO_TOTAL")) + sum(bought, code) - sum(sold, code));
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(readAll(db, list, cexport_product::FIELDS, stock));
}

void BM_LotGrid(benchmark::State& state)
{
    bench::LargeDatabaseReader db(indexed(state));
    const reports::Statement s = cexport_product::lotStatement(kProduct);
    for (auto _ : state)
        benchmark::DoNotOptimize(readAll(db, s, cexport_product::LOT_FIELDS));
}

void bestSelling(benchmark::State& state, const char* from, const char* to)
{
    bench::LargeDatabaseReader db(indexed(state));
    const reports::Statement s = cBest_Buy::rankingStatement(
        cBest_Buy::Mode::BestSelling, QString::fromLatin1(from), QString::fromLatin1(to),
        QStringLiteral("1"), cBest_Buy::Sort::Quantity);
    for (auto _ : state)
        benchmark::DoNotOptimize(readAll(db, s, cBest_Buy::FIELDS, cBest_Buy::calculate));
}

void BM_BestSellingMonth(benchmark::State& state)
{
    bestSelling(state, "20260301", "20260331");
}

void BM_BestSellingWholeFile(benchmark::State& state)
{
    bestSelling(state, "20240101", "20261231");
}

void BM_SalesAgainstPurchasesMonth(benchmark::State& state)
{
    bench::LargeDatabaseReader db(indexed(state));
    for (auto _ : state) {
        reports::ReadTransaction moment(db);
        const cProfit::HeaderTotals headers =
            cProfit::readHeaderTotals(moment, "20260301", "20260331", QString());
        moment.end();
        benchmark::DoNotOptimize(cProfit::salesAgainstPurchases(headers).MSUMTOTAL.raw());
    }
}

BENCHMARK(BM_ProductList)->ArgName("indexed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProductListProductByProduct)
    ->ArgName("prepared")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LotGrid)->ArgName("indexed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BestSellingMonth)->ArgName("indexed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BestSellingWholeFile)->ArgName("indexed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalesAgainstPurchasesMonth)->ArgName("indexed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Each benchmark runs for three seconds unless the command line says
    // otherwise, so that the slowest run several times and the first run's
    // cold page cache does not make a figure.
    std::vector<char*> args(argv, argv + argc);
    char minTime[] = "--benchmark_min_time=3";
    args.insert(args.begin() + 1, minTime);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    std::printf("%s\n", qPrintable(largeDatabase().folder));
    return bench::runWithRatios([](const bench::RatioReporter& reporter) {
        reporter.printRatio("Product list of 10,000 products", "BM_ProductList/indexed:1",
                            "one statement", "BM_ProductListProductByProduct/prepared:0",
                            "two statements per product");
        reporter.printRatio("Product list of 10,000 products", "BM_ProductList/indexed:1",
                            "one statement", "BM_ProductListProductByProduct/prepared:1",
                            "two statements per product, each prepared once");
    });
}

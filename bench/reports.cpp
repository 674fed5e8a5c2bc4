// How long each period report's Process takes, from the click to the totals
// and the grid on screen, on the shared large database
// (bench/support/large_database.h), over one month and over the whole three
// years, each against its floor measured in the same run: the same rows of
// the same statements (the lines and, where the report has them, the header
// discounts) read through SQLite's C API alone. Month runs are also
// measured on the file without the added indexes. Then the memory of a
// whole-file sales line listing (resident size and peak after each of three
// Processes, and what is left after the window closes), how long a stay
// save from a second process waits while each whole-file Process reads, and
// the read transaction of each whole-file Process alone against its bare
// statement. The booking history is also measured against the bookings
// read by one scan of the table in the file's order, with no order clause.
// Run: build/bench_reports

#include "core/myVar.h"
#include "every_value.h"
#include "large_database.h"
#include "no_boxes.h"
#include "platform/date_field.h"
#include "program_folder.h"
#include "ratio_reporter.h"
#include "reports/crbuy_sale_lod_sn.h"
#include "reports/crbuy_sale_name.h"
#include "reports/crbuy_sale_room.h"
#include "reports/croom_history.h"
#include "reports/croom_history_book.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using bench::largeDatabase;

// A report screen whose line statement the benchmark may read.
template <class Screen>
class Measured : public Screen {
public:
    using Screen::discountStatement;
    using Screen::lineStatement;
    using Screen::setup;
    using Screen::Database1;
};

struct Report {
    const char* name;
    QString* modeGlobal;  // null: the report has no mode
    const char* mode;
    std::function<std::unique_ptr<reports::ReportScreen>()> open;
    // The statements Process reads: the lines and the header discounts.
    std::function<std::vector<reports::Statement>(const reports::ReportScreen&)> statements;
    // What Process reads inside its read transaction, and nothing else.
    std::function<void(reports::ReportScreen&)> read;
};

template <class Screen>
Report report(const char* name, QString* modeGlobal = nullptr, const char* mode = "")
{
    return {name, modeGlobal, mode, [] { return std::make_unique<Measured<Screen>>(); },
            [](const reports::ReportScreen& screen) {
                const auto& measured = static_cast<const Measured<Screen>&>(screen);
                std::vector<reports::Statement> statements = {measured.lineStatement()};
                if (const auto discount = measured.discountStatement())
                    statements.push_back(*discount);
                return statements;
            },
            [](reports::ReportScreen& screen) {
                auto& measured = static_cast<Measured<Screen>&>(screen);
                reports::ReadTransaction moment(measured.Database1);
                const reports::ReportRows rows = moment.rows(measured.lineStatement(), measured.setup().fields);
                if (const auto discount = measured.discountStatement())
                    benchmark::DoNotOptimize(moment.firstColumn(*discount));
                moment.end();
                benchmark::DoNotOptimize(rows.count());
            }};
}

const std::vector<Report>& allReports()
{
    static const std::vector<Report> reports = {
        report<crbuy_sale_lod_sn::Trbuy_sale_lod_sn>("LineListingPurchases", &myVar::M_RBUY_SALE_SN, "0"),
        report<crbuy_sale_lod_sn::Trbuy_sale_lod_sn>("LineListingSales", &myVar::M_RBUY_SALE_SN, "1"),
        report<crbuy_sale_name::Trbuy_sale_name>("SalesByDateAndTime", &myVar::M_RBUY_SALE_NAME, "1"),
        report<crbuy_sale_room::Trbuy_sale_room>("RoomIncome"),
        report<croom_history::Troom_history>("RoomUse"),
        // Every booking's nights are compared with the period.
        report<croom_history_book::Troom_history_book>("BookingHistory"),
    };
    return reports;
}

// Opens a report as its menu item does, on `file`, its first activation
// done and its period set: one month or the whole generated period.
std::unique_ptr<reports::ReportScreen> openReport(const Report& r, const QString& file, bool whole)
{
    myVar::MPROVIDER = file;
    myVar::M_PATH = largeDatabase().folder;
    myVar::M_LANGQUE = QStringLiteral("0");
    myVar::MHAVE_VAT = QStringLiteral("0");
    myVar::MTYPE_VAT = QStringLiteral("0");
    if (r.modeGlobal)
        *r.modeGlobal = QString::fromLatin1(r.mode);
    auto screen = r.open();
    screen->show();
    screen->FormActivate();
    screen->DT_Picker1->setDate(whole ? QDate(2024, 1, 1) : QDate(2025, 3, 1));
    screen->DT_Picker2->setDate(whole ? QDate(2026, 12, 31) : QDate(2025, 3, 31));
    return screen;
}

// Process, then everything the window does until it is on screen.
void processAndShow(reports::ReportScreen& screen)
{
    screen.PROCESS_SERVICE();
    QApplication::processEvents();
}

void measureProcess(benchmark::State& state, const Report& r)
{
    const bool whole = state.range(0) != 0;
    const bool indexed = state.range(1) != 0;
    auto screen = openReport(r, bench::largeDatabaseFile(indexed), whole);
    for (auto _ : state)
        processAndShow(*screen);
    state.counters["rows"] = screen->rows().count();
}

// The statement's rows read through the engine alone: each value taken as
// the type it is stored with.
long long readBare(sqlite3* db, const reports::Statement& statement)
{
    sqlite3_stmt* stmt = nullptr;
    const QByteArray sql = statement.sql.toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    for (auto it = statement.params.cbegin(); it != statement.params.cend(); ++it) {
        const int index = sqlite3_bind_parameter_index(stmt, it.key().toUtf8().constData());
        const QByteArray value = it.value().toString().toUtf8();
        if (index > 0)
            sqlite3_bind_text(stmt, index, value.constData(), int(value.size()), SQLITE_TRANSIENT);
    }
    const long long touched = bench::readEveryValue(stmt);
    sqlite3_finalize(stmt);
    return touched;
}

// The statements a report's Process runs for that period.
std::vector<reports::Statement> statementsOf(const Report& r, const QString& file, bool whole)
{
    auto screen = openReport(r, file, whole);
    screen->PROCESS_SERVICE();
    return r.statements(*screen);
}

// Every statement read through the engine alone.
long long readBare(sqlite3* db, const std::vector<reports::Statement>& statements)
{
    long long touched = 0;
    for (const reports::Statement& statement : statements)
        touched += readBare(db, statement);
    return touched;
}

sqlite3* openReadOnly(const QString& file)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    return db;
}

void measureBare(benchmark::State& state, const Report& r)
{
    const bool whole = state.range(0) != 0;
    const QString file = bench::largeDatabaseFile(true);
    const std::vector<reports::Statement> statements = statementsOf(r, file, whole);
    sqlite3* db = openReadOnly(file);
    for (auto _ : state)
        benchmark::DoNotOptimize(readBare(db, statements));
    sqlite3_close_v2(db);
}

// The booking history's floor: the bookings whose nights meet the period,
// the overlap written as the three ways nights meet it (one scan of the
// table reads it, no index serves it), in the file's own order, with no
// order clause; the periods are those of openReport.
reports::Statement unorderedBookings(bool whole)
{
    const QString key = QStringLiteral("substr(%1,7,4)||substr(%1,4,2)||substr(%1,1,2)");
    const QString beg = key.arg(QStringLiteral("book_beg"));
    const QString end = key.arg(QStringLiteral("book_end"));
    return {QStringLiteral(" select book_id , room_no, mem_no, book_date, book_beg , book_end , "
                           "broker_no , broker_name , fg_book , mem_name , mem_add1, mem_add2 , "
                           "mem_add4 , mem_zip , mem_tel , mem_fax , mem_email , mem_cre , mem_com , "
                           "book_earn , book_rem from h_booking_detail "
                           " where (( :mpBegin1 between %1 and %2 ) and ( :mpEnd1 between %1 and %2 ) "
                           " or (%1 between :mpBegin and :mpEnd or %2 between :mpBegin and :mpEnd)) ")
                .arg(beg, end),
            {{QStringLiteral(":mpBegin1"), whole ? "20240101" : "20250301"},
             {QStringLiteral(":mpBegin"), whole ? "20240101" : "20250301"},
             {QStringLiteral(":mpEnd1"), whole ? "20261231" : "20250331"},
             {QStringLiteral(":mpEnd"), whole ? "20261231" : "20250331"}}};
}

void BM_BareUnordered_BookingHistory(benchmark::State& state)
{
    const reports::Statement statement = unorderedBookings(state.range(0) != 0);
    sqlite3* db = openReadOnly(bench::largeDatabaseFile(true));
    for (auto _ : state)
        benchmark::DoNotOptimize(readBare(db, statement));
    sqlite3_close_v2(db);
}

// Process's read transaction alone: what the other desk waits for.
void measureRead(benchmark::State& state, const Report& r)
{
    auto screen = openReport(r, bench::largeDatabaseFile(true), state.range(0) != 0);
    // The statements are those of the period a Process has taken.
    screen->PROCESS_SERVICE();
    for (auto _ : state)
        r.read(*screen);
}

// A figure of this process's memory from /proc/self/status, in MB.
double statusMb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// The resident size after one, two and three whole-file Processes of the
// sales line listing in one window, the peak of each, and the resident size
// once the window is closed, against the size before it opened.
void BM_WholeFileListingMemory(benchmark::State& state)
{
    const Report& listing = allReports()[1];
    const auto resetPeak = [] {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
    };
    double before = 0, after = 0;
    double rss[3] = {}, peak[3] = {};
    int rows = 0;
    for (auto _ : state) {
        before = statusMb("VmRSS:");
        {
            auto screen = openReport(listing, bench::largeDatabaseFile(true), true);
            for (int run = 0; run < 3; ++run) {
                resetPeak();
                processAndShow(*screen);
                peak[run] = statusMb("VmHWM:");
                rss[run] = statusMb("VmRSS:");
            }
            rows = screen->rows().count();
            screen->close();
        }
        // The window's deferred deletion, then what it leaves for the loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        QApplication::processEvents();
        after = statusMb("VmRSS:");
    }
    state.counters["rows"] = rows;
    state.counters["rss_before_MB"] = before;
    for (int run = 0; run < 3; ++run) {
        state.counters["rss_after_" + std::to_string(run + 1) + "_MB"] = rss[run];
        state.counters["peak_" + std::to_string(run + 1) + "_MB"] = peak[run];
    }
    state.counters["rss_after_close_MB"] = after;
    state.counters["kept_after_close_MB"] = after - before;
}

// The argument that makes this program the other desk of
// measureSaveDuringProcess: otherDeskSave(go, result, file, number).
constexpr const char* OTHER_DESK = "--other-desk-save";

// The other desk: nothing of Qt, only the engine. Waits for the go byte on
// `goFd`, saves a stay 50 ms later and writes how long the save took (-1 when
// it failed) to `resultFd`, where a byte first tells it has started.
int otherDeskSave(int goFd, int resultFd, const char* file, const std::string& number)
{
    char byte = 1;
    if (::write(resultFd, &byte, 1) != 1 || ::read(goFd, &byte, 1) != 1)
        return 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    sqlite3* db = nullptr;
    sqlite3_open_v2(file, &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 10000);
    const std::string save =
        "BEGIN IMMEDIATE; insert into invoice (inv_no, inv_date, of_no) values ('" + number
        + "', '01/03/2025', '000'); insert into invoice1 (inv_no, pro_no, price) values ('"
        + number + "', 'P00001', 100); COMMIT;";
    const auto start = std::chrono::steady_clock::now();
    const int rc = sqlite3_exec(db, save.c_str(), nullptr, nullptr, nullptr);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    sqlite3_close_v2(db);
    const double sent = rc == SQLITE_OK ? ms : -1;
    return ::write(resultFd, &sent, sizeof sent) == sizeof sent ? 0 : 1;
}

// How long a stay save (BEGIN IMMEDIATE, header and line, COMMIT) takes in a
// second process that starts it 50 ms into a whole-file Process, beside the
// report's bare statements on the same file: the save waits for the read
// only, so it should take no longer than the statements.
void measureSaveDuringProcess(benchmark::State& state, const Report& r)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    bench::makeLargeProgramFolder(folder);
    const QString file = folder + QStringLiteral("dat_hotel.s3db");
    const std::vector<reports::Statement> statements = statementsOf(r, file, true);
    // Each run's figures; the median run is reported, as one run on a busy
    // machine may wait for anything.
    struct Run {
        double saveMs = 0, statementMs = 0, processMs = 0;
    };
    std::vector<Run> runs;
    int n = 0;
    for (auto _ : state) {
        double saveMs = 0, statementMs = 0, processMs = 0;
        {
            sqlite3* db = openReadOnly(file);
            QElapsedTimer bare;
            bare.start();
            benchmark::DoNotOptimize(readBare(db, statements));
            statementMs = double(bare.nsecsElapsed()) / 1e6;
            sqlite3_close_v2(db);
        }
        auto screen = openReport(r, file, true);
        int go[2], result[2];
        if (pipe(go) != 0 || pipe(result) != 0)
            throw std::runtime_error("no pipe");
        const std::string number = "BNCH" + std::to_string(++n) + "_" + std::to_string(getpid());
        // The other desk is a program of its own, as a second front-desk
        // computer is: a forked copy would share this process's pages, and
        // every page the Process writes would be copied first.
        const std::string self = QCoreApplication::applicationFilePath().toStdString();
        const std::string goFd = std::to_string(go[0]), resultFd = std::to_string(result[1]);
        const std::string path = file.toStdString();
        const pid_t desk = fork();
        if (desk == 0) {
            execl(self.c_str(), self.c_str(), OTHER_DESK, goFd.c_str(), resultFd.c_str(), path.c_str(),
                  number.c_str(), static_cast<char*>(nullptr));
            _exit(1);
        }
        // Only the other desk writes the results and reads the go: a desk
        // that fails ends the read below.
        ::close(go[0]);
        ::close(result[1]);
        char started = 0;
        if (::read(result[0], &started, 1) != 1)
            throw std::runtime_error("the other desk did not start");
        QElapsedTimer process;
        process.start();
        const char byte = 1;
        if (::write(go[1], &byte, 1) != 1)
            throw std::runtime_error("the other desk did not start");
        processAndShow(*screen);
        processMs = double(process.nsecsElapsed()) / 1e6;
        if (::read(result[0], &saveMs, sizeof saveMs) != sizeof saveMs)
            saveMs = -1;
        waitpid(desk, nullptr, 0);
        for (int fd : {go[1], result[0]})
            ::close(fd);
        if (saveMs < 0) {
            state.SkipWithError("the other desk's stay save failed or never came");
            break;
        }
        runs.push_back({saveMs, statementMs, processMs});
    }
    if (runs.empty())
        return;
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
        return a.saveMs / a.statementMs < b.saveMs / b.statementMs;
    });
    const Run& median = runs[runs.size() / 2];
    state.counters["save_ms"] = median.saveMs;
    state.counters["bare_statement_ms"] = median.statementMs;
    state.counters["process_ms"] = median.processMs;
    state.counters["save_vs_bare"] = median.saveMs / median.statementMs;
}

void registerAll()
{
    for (const Report& r : allReports()) {
        benchmark::RegisterBenchmark((std::string("BM_Process_") + r.name).c_str(),
                                     [&r](benchmark::State& s) { measureProcess(s, r); })
            ->ArgNames({"whole", "indexed"})
            ->Args({0, 1})
            ->Args({0, 0})
            ->Args({1, 1})
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_Read_") + r.name).c_str(),
                                     [&r](benchmark::State& s) { measureRead(s, r); })
            ->ArgNames({"whole"})
            ->Arg(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_Bare_") + r.name).c_str(),
                                     [&r](benchmark::State& s) { measureBare(s, r); })
            ->ArgNames({"whole"})
            ->Arg(0)
            ->Arg(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_BareUnordered_BookingHistory", BM_BareUnordered_BookingHistory)
        ->ArgNames({"whole"})
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_WholeFileListingMemory", BM_WholeFileListingMemory)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    for (const Report& r : allReports())
        benchmark::RegisterBenchmark((std::string("BM_StaySaveDuringWholeFileProcess_") + r.name).c_str(),
                                     [&r](benchmark::State& s) { measureSaveDuringProcess(s, r); })
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 6 && std::strcmp(argv[1], OTHER_DESK) == 0)
        return otherDeskSave(std::atoi(argv[2]), std::atoi(argv[3]), argv[4], argv[5]);
    bench::drawOffscreen();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::failOnAnyBox();
    std::printf("%s\n", qPrintable(largeDatabase().folder));
    registerAll();
    return bench::runWithRatios([](const bench::RatioReporter& reporter) {
        // Each Process against its bare statement: how many times slower.
        for (const Report& r : allReports())
            reporter.printRatio(std::string(r.name) + "/whole:1 bare statement vs the read of Process",
                                std::string("BM_Bare_") + r.name + "/whole:1", "bare statement",
                                std::string("BM_Read_") + r.name + "/whole:1", "read");
        for (const Report& r : allReports())
            for (const char* period : {"/whole:0", "/whole:1"})
                reporter.printRatio(std::string(r.name) + period + " bare statement vs Process",
                                    std::string("BM_Bare_") + r.name + period, "bare statement",
                                    std::string("BM_Process_") + r.name + period + "/indexed:1",
                                    "Process");
        // The booking history against the bookings read by one scan in the
        // file's order, whatever form its statement takes.
        for (const char* period : {"/whole:0", "/whole:1"})
            reporter.printRatio(std::string("BookingHistory") + period + " unordered scan vs Process",
                                std::string("BM_BareUnordered_BookingHistory") + period,
                                "unordered scan",
                                std::string("BM_Process_BookingHistory") + period + "/indexed:1",
                                "Process");
    });
}

// How the period reports read: each line's own VAT mode, one read
// transaction per Process that the other desk's save waits for only while it
// reads, the lock message, and a period that ends before it starts.

#include "core/myVar.h"
#include "platform/database.h"
#include "report_fixture.h"
#include "reports/crbuy_sale_lod_sn.h"
#include "reports/crbuy_sale_name.h"
#include "reports/crbuy_sale_room.h"
#include "reports/croom_history.h"
#include "reports/croom_history_book.h"
#include "second_desk.h"

#include <QDir>
#include <tuple>

using reports::ReportScreen;

namespace {

// Runs several reports over the same documents and compares what they list and add up, in some
// tests while a second connection, the Desk, writes to the file or locks it. stay() and purchase()
// store the documents, lineReports() names the screens and opening() creates one on March 2024.
// Language, mode and VAT setting are myVar globals, so a test sets them before it opens a screen.
// Footers are compared as line sum, discount, sum after discount, VAT and grand total. A lock must
// be rolled back before the next pass of a loop opens its screen.
class ReportReadingTest;

// A report screen and how the test opens it, on March 2024.
struct LineReport {
    const char* name;
    // A member pointer lets a plain table hold instantiations of opened<>() without a fixture
    // object; the forward declaration above is enough to name its type.
    ReportScreen* (ReportReadingTest::*open)();
};

class ReportReadingTest : public ReportTest {
protected:
    // setHaveVat() writes the settings row as well as the global and needs the folder, so it
    // follows the base SetUp.
    void SetUp() override
    {
        ReportTest::SetUp();
        convert::setToday(QDate(2024, 3, 5));
        myVar::M_LANGQUE = QStringLiteral("1");
        myVar::M_LANG_BILL = QStringLiteral("1");
        // The line listing takes the tax system from the settings row.
        setHaveVat("1");
        myVar::MTYPE_VAT = QStringLiteral("0");
        myVar::M_RBUY_SALE_SN = QStringLiteral("1");
        myVar::M_RBUY_SALE_NAME = QStringLiteral("1");
    }

    template <class Screen>
    ReportScreen* opened()
    {
        // Returned as the base type, which gives the instantiations for different screens one
        // signature and lets them share a table.
        Screen* screen = open<Screen>();
        setPeriod(screen, QDate(2024, 3, 1), QDate(2024, 3, 31));
        return screen;
    }

    // The four reports that list document lines.
    static std::vector<LineReport> lineReports()
    {
        return {
            {"line listing", &ReportReadingTest::opened<crbuy_sale_lod_sn::Trbuy_sale_lod_sn>},
            {"sales by date", &ReportReadingTest::opened<crbuy_sale_name::Trbuy_sale_name>},
            {"room income", &ReportReadingTest::opened<crbuy_sale_room::Trbuy_sale_room>},
            {"room use", &ReportReadingTest::opened<croom_history::Troom_history>},
        };
    }
    // Calls the stored instantiation on this fixture, so the new screen is also kept for TearDown
    // to close.
    ReportScreen* opening(const LineReport& report) { return (this->*report.open)(); }

    // A stay of one room-charge line, posted with the VAT mode `vStatus`.
    void stay(const QString& invNo, const QString& room, double price, double tax, double total,
              const QVariant& vStatus, double discount = 0) const
    {
        // Starts from the builder's complete stay and replaces the fields the reports look at. The
        // amounts go in as passed, with no check that they agree, which lets a test store lines
        // that fit no VAT mode.
        testdocs::Header h = testdocs::stay(invNo);
        h.inv_date = h.time_begin = h.time_end = QStringLiteral("05/03/2024");
        h.accessory_no = room;
        h.cust_no = QStringLiteral("C01");
        h.sale_no = QStringLiteral("S01");
        h.sale_name = QStringLiteral("Malee");
        h.broker_no = QStringLiteral("");
        h.total = price;
        // The discount is stored on the header alone; the line below always has 0. A report has to
        // read the headers to find it.
        h.discount = discount;
        h.tax = tax;
        h.sum_total = total;
        testdocs::addHeader(*folder, testdocs::Book::Sales, h);
        testdocs::addLine(*folder, testdocs::Book::Sales,
                          {.inv_no = invNo,
                           .of_no = QStringLiteral("000"),
                           .pro_no = room,
                           .pro_name = QStringLiteral("Room ") + room,
                           .pro_type = 0,
                           .pro_qty = 1,
                           .pro_unit = QStringLiteral("night"),
                           .unit_price = total,
                           .discount = 0,
                           .v_status = vStatus,
                           .price = price,
                           .tax = tax,
                           .total = total,
                           .type_price = QStringLiteral("1")});
    }

    // A purchase of one line as the purchase screen stores it: "0" in
    // v_status whatever the mode, the mode shown by the amounts alone.
    void purchase(const QString& invNo, double price, double tax, double total) const
    {
        testdocs::addHeader(*folder, testdocs::Book::Purchases,
                            {.inv_no = invNo,
                             .inv_date = QStringLiteral("05/03/2024"),
                             .cust_no = QStringLiteral("V01"),
                             .cust_name = QStringLiteral("Supplier"),
                             .total = price,
                             .tax = tax,
                             .sum_total = total});
        // The price goes in as given, so it equals the total when VAT is inside and falls short of
        // it by the tax when VAT is on top.
        testdocs::addLine(*folder, testdocs::Book::Purchases,
                          {.inv_no = invNo,
                           .of_no = QStringLiteral("000"),
                           .pro_no = QStringLiteral("P01"),
                           .pro_name = QStringLiteral("Soap"),
                           .pro_type = 1,
                           .pro_qty = 1,
                           .pro_unit = QStringLiteral("box"),
                           .unit_price = price,
                           .discount = 0,
                           .v_status = QStringLiteral("0"),
                           .price = price,
                           .tax = tax,
                           .total = total,
                           .type_price = QStringLiteral("1")});
    }

    // Two VAT stays the customers paid 107.00 each: one posted with VAT
    // included, one with VAT on top.
    void mixedPair() const
    {
        // The price already holds the tax: 107 - 7 leaves 100 net. In the second stay the price is
        // the net 100 and 100 + 7 makes the 107. Read in the wrong mode, either line would give
        // other totals.
        stay("INVV2000001", "101", 107, 7, 107, QStringLiteral("1"));
        stay("INVV2000002", "102", 100, 7, 107, QStringLiteral("0"));
    }
};

TEST_F(ReportReadingTest, EachLineKeepsTheVatModeItWasPostedWithWhateverTheSettingSaysNow)
{
    mixedPair();
    // Both settings must give the same result, so a report that applied the present setting to the
    // stored lines would fail in one of the two passes.
    for (const char* typeVat : {"0", "1"}) {
        myVar::MTYPE_VAT = QString::fromLatin1(typeVat);
        for (const LineReport& report : lineReports()) {
            ReportScreen* screen = opening(report);
            ASSERT_TRUE(process(screen)) << report.name;
            ASSERT_EQ(screen->rows().count(), 2) << report.name;
            // Net 100 + 100 = 200.00, no discount, VAT 7 + 7 = 14.00, together 214.00. Adding the
            // raw prices would give 207.00.
            EXPECT_EQ(footer(screen), QStringList({"200.00", "0.00", "200.00", "14.00", "214.00"}))
                << report.name << " under setting " << typeVat;
            EXPECT_EQ(screen->totals().MGRAND_TOTAL, 214) << report.name << " " << typeVat;
            // indexOf() gives -1 for a name that is not in the list; the mode is used for counting
            // but is no field of the rows.
            EXPECT_EQ(screen->rows().fields().indexOf("V_STATUS"), -1)
                << report.name << ": the mode is in no CSV file";
        }
    }
    // The line listing's line total is what each line was stored at.
    for (const char* typeVat : {"0", "1"}) {
        myVar::MTYPE_VAT = QString::fromLatin1(typeVat);
        ReportScreen* listing = opening(lineReports()[0]);
        ASSERT_TRUE(process(listing));
        // The rows hold plain numbers as text; two decimals appear in the footer, not here.
        EXPECT_EQ(column(listing, "TOTAL"), QStringList({"107", "107"})) << typeVat;
    }
}

TEST_F(ReportReadingTest, APurchaseLineIsCountedByTheModeItsAmountsShow)
{
    // Both paid 107.00: VAT inside the 107, VAT on top of the 100. The
    // v_status of both says "on top".
    purchase("ORDV4000001", 107, 7, 107);
    purchase("ORDV4000002", 100, 7, 107);
    // Turns the line listing to purchases; it has to happen before opening() creates the screen.
    myVar::M_RBUY_SALE_SN = QStringLiteral("0");
    for (const char* typeVat : {"0", "1"}) {
        myVar::MTYPE_VAT = QString::fromLatin1(typeVat);
        ReportScreen* listing = opening(lineReports()[0]);
        ASSERT_TRUE(process(listing));
        ASSERT_EQ(column(listing, "INV_NO"), QStringList({"ORDV4000001", "ORDV4000002"}));
        // Price 107 equals the total 107, so the VAT of the first is inside; 100 + 7 = 107 puts
        // that of the second on top. Trusting v_status would count the first as 107 + 7 = 114.
        EXPECT_EQ(column(listing, "TOTAL"), QStringList({"107", "107"})) << typeVat;
        EXPECT_EQ(footer(listing), QStringList({"200.00", "0.00", "200.00", "14.00", "214.00"}))
            << "under setting " << typeVat;
    }
}

// Lines stored without a mode (as older files hold them) tell it by their
// amounts, as purchase lines do: the pair of 107.00 each, whatever the
// setting; only a line whose amounts tell nothing follows the setting.
TEST_F(ReportReadingTest, ALineStoredWithoutAModeIsCountedByWhatItsAmountsShow)
{
    // A null QVariant leaves the line without a mode, while the amounts are those of mixedPair(),
    // so the same totals are expected.
    stay("INVV2000001", "101", 107, 7, 107, QVariant());
    stay("INVV2000002", "102", 100, 7, 107, QVariant());
    for (const char* typeVat : {"0", "1"}) {
        myVar::MTYPE_VAT = QString::fromLatin1(typeVat);
        for (const LineReport& report : lineReports()) {
            ReportScreen* screen = opening(report);
            ASSERT_TRUE(process(screen)) << report.name;
            EXPECT_EQ(footer(screen), QStringList({"200.00", "0.00", "200.00", "14.00", "214.00"}))
                << report.name << " under setting " << typeVat;
        }
    }
    // Stored with a VAT that matches neither mode: the setting decides.
    folder->exec("delete from invoice1 where inv_no = 'INVV2000002'");
    // With price 107 and tax 7 a total of 150 fits neither test: 107 is not 150, and 107 + 7 = 114
    // is not 150.
    folder->exec("update invoice1 set total = 150");
    // The grand total comes from price and tax, not from the stored 150: with VAT on top 107 + 7 =
    // 114.00, with VAT included 107.00.
    for (const auto& [typeVat, grand] : {std::pair{"0", "114.00"}, std::pair{"1", "107.00"}}) {
        myVar::MTYPE_VAT = QString::fromLatin1(typeVat);
        ReportScreen* screen = opening(lineReports()[1]);
        ASSERT_TRUE(process(screen));
        EXPECT_QSTRING_EQ(grand, footer(screen).last()) << typeVat;
    }
}

TEST_F(ReportReadingTest, APeriodThatEndsBeforeItStartsListsNothingInEveryReport)
{
    setHaveVat("0");
    // The discount of 10 is there for the last check of the loop: a reversed period must not pick
    // up the header's discount either.
    stay("INVN1000001", "101", 100, 0, 100, QStringLiteral("0"), 10);
    // The booking runs from the 1st to the 10th and so covers both ends of the reversed period. A
    // bare overlap test would still accept it: the 1st is not after the 5th, and the 10th is not
    // before the 6th.
    folder->insert("h_booking_detail", {{"room_no", QStringLiteral("101")},
                                        {"mem_name", QStringLiteral("Somchai")},
                                        {"book_beg", QStringLiteral("01/03/2024")},
                                        {"book_end", QStringLiteral("10/03/2024")},
                                        {"broker_no", QStringLiteral("")},
                                        {"fg_book", QStringLiteral("1")}});
    std::vector<LineReport> reports = lineReports();
    // Added here and not in lineReports(), because this screen lists bookings instead of document
    // lines and the VAT tests would not fit it.
    reports.push_back(
        {"booking history", &ReportReadingTest::opened<croom_history_book::Troom_history_book>});
    for (const LineReport& report : reports) {
        ReportScreen* screen = opening(report);
        // The right way round the stay (or the booking) is listed.
        setPeriod(screen, QDate(2024, 3, 5), QDate(2024, 3, 6));
        ASSERT_TRUE(process(screen)) << report.name;
        // Also proves that the data can be found, without which an empty list for the reversed
        // period would mean nothing.
        ASSERT_EQ(screen->rows().count(), 1) << report.name;
        // The 6th to the 5th: nothing, even where the nights cover both days.
        setPeriod(screen, QDate(2024, 3, 6), QDate(2024, 3, 5));
        ASSERT_TRUE(process(screen)) << report.name;
        EXPECT_EQ(screen->rows().count(), 0) << report.name;
        EXPECT_FALSE(rowButtonsEnabled(screen)) << report.name;
        EXPECT_EQ(screen->totals().MDISC, 0) << report.name;
    }
}

// Uses the reading classes directly, without a screen, so that the other desk can act between the
// two statements of one read.
TEST_F(ReportReadingTest, TheOtherDeskCommitsOnlyWhenTheReadHasEnded)
{
    setHaveVat("0");
    stay("INVN1000001", "101", 100, 0, 100, QStringLiteral("0"), 10);
    stay("INVN1000002", "102", 200, 0, 200, QStringLiteral("0"), 20);
    platform::Connection connection(platform::Connection::Mode::ReadOnly);
    connection.setDatabaseName(myVar::MPROVIDER);
    Desk desk(folder->databaseFile());
    const reports::Field fields[] = {{"inv_no"}, {"price"}};
    const reports::Statement lines{"select inv_no, price from invoice1 order by inv_no", {}};
    const reports::Statement discounts{"select discount from invoice order by inv_no", {}};

    reports::ReadTransaction read(connection);
    // This first statement fixes the moment of the read; what the desk does from here on must not
    // show in the second one.
    const reports::ReportRows rows = read.rows(lines, fields);
    // Between the lines and the discounts the other desk changes both.
    desk.run("BEGIN IMMEDIATE");
    desk.run("update invoice set discount = 99");
    desk.run("delete from invoice1 where inv_no = 'INVN1000002'");
    // Kept for later, so that the discounts are read while the refused save is still pending.
    const int refused = desk.run("COMMIT");
    const std::vector<double> headerDiscounts = read.firstColumn(discounts);
    // The low byte is SQLite's primary result code; masking makes an extended form of the busy
    // code count as well.
    EXPECT_EQ(refused & 0xff, SQLITE_BUSY) << "the save waits while the report reads";
    read.end();
    EXPECT_EQ(rows.count(), 2);
    // Still 10 and 20, not the 99 the desk has written: lines and discounts belong to the same
    // state of the file.
    EXPECT_EQ(headerDiscounts, std::vector<double>({10, 20})) << "the lines' moment";
    // A COMMIT refused as busy leaves its transaction open, so the desk can simply repeat it
    // without running the changes again.
    EXPECT_EQ(desk.run("COMMIT"), SQLITE_OK) << "the file is free once the read ends";
    EXPECT_EQ(folder->count("invoice1"), 1);
}

TEST_F(ReportReadingTest, ALockHeldPastTheWaitGivesTheScreensLockMessageAndKeepsTheLastRun)
{
    // A named object, so that it lasts to the end of the test; a temporary would be gone after
    // this statement.
    const ShortLockWait wait;
    mixedPair();
    for (const auto& [language, message] :
         {std::pair{"1", "Another user is locking the data. Please wait a moment and try again."},
          std::pair{"0", "ยังไม่สามารถอ่านข้อมูลได้ตอนนี้ USER อื่น กำลัง LOCK ข้อมูลอยู่ รอสักครู่ แล้วลองใหม่อีกครั้ง"}}) {
        myVar::M_LANGQUE = QString::fromLatin1(language);
        ReportScreen* screen = opening(lineReports()[1]);
        // The good run has to come before the lock, or there would be no rows to keep.
        ASSERT_TRUE(process(screen));
        ASSERT_EQ(screen->rows().count(), 2);
        dialogs->clear();

        Desk desk(folder->databaseFile());
        // An exclusive transaction keeps other connections from reading, so the next Process
        // cannot start its read.
        ASSERT_EQ(desk.run("BEGIN EXCLUSIVE"), SQLITE_OK);
        // Returns true although nothing was read: the screen handles the lock itself with one
        // message, whereas a missing table ends in the general error box.
        EXPECT_TRUE(process(screen));
        ASSERT_EQ(dialogs->texts(), QStringList({QString::fromUtf8(message)})) << language;
        EXPECT_EQ(screen->rows().count(), 2) << "the last good run stays";
        EXPECT_TRUE(rowButtonsEnabled(screen));
        // Frees the file for the next pass, which opens a new screen and needs a good run of its
        // own.
        desk.run("ROLLBACK");
    }
}

TEST_F(ReportReadingTest, AWindowOpenedUnderALockSaysSoInItsLanguageAndReadsItsOfficesAtProcess)
{
    const ShortLockWait wait;
    mixedPair();
    for (const auto& [language, message, all] :
         {std::tuple{"1", "Another user is locking the data. Please wait a moment and try again.", "All"},
          std::tuple{"0", "ยังไม่สามารถอ่านข้อมูลได้ตอนนี้ USER อื่น กำลัง LOCK ข้อมูลอยู่ รอสักครู่ แล้วลองใหม่อีกครั้ง",
                     "ทั้งหมด"}}) {
        myVar::M_LANGQUE = QString::fromLatin1(language);
        // Done before the screen is created, because here the opening itself is what shows the
        // message.
        dialogs->clear();
        Desk desk(folder->databaseFile());
        ASSERT_EQ(desk.run("BEGIN EXCLUSIVE"), SQLITE_OK);
        // The listing reads the tax system and its offices as it opens.
        auto* screen = static_cast<crbuy_sale_lod_sn::Trbuy_sale_lod_sn*>(opening(lineReports()[0]));
        // One box in all, although the opening has more than one thing to read.
        EXPECT_EQ(dialogs->texts(), QStringList({QString::fromUtf8(message)})) << language;
        // The word for all offices needs no reading, so the list is not empty even when the
        // offices could not be fetched.
        EXPECT_EQ(comboItems(screen->ComboBox2), QStringList({QString::fromUtf8(all)}));
        desk.run("ROLLBACK");

        dialogs->clear();
        ASSERT_TRUE(process(screen));
        EXPECT_TRUE(dialogs->shown().empty());
        // Process has fetched the office missed on opening. The choice still stands on all
        // offices, so both documents are listed.
        EXPECT_EQ(comboItems(screen->ComboBox2), QStringList({QString::fromUtf8(all), "000"}));
        // The tax system is made up for in the same way: the value is the one stored in the
        // settings row.
        EXPECT_QSTRING_EQ("1", screen->MHAVE_VAT_SETTING);
        EXPECT_EQ(column(screen, "INV_NO"), QStringList({"INVV2000001", "INVV2000002"})) << language;
    }
}

TEST_F(ReportReadingTest, AProcessLetsTheLastRowsGoOnceItHoldsTheFileAndKeepsThemUnderALock)
{
    // A listing that looks at what it shows while its next read runs.
    class Watched : public crbuy_sale_lod_sn::Trbuy_sale_lod_sn {
    public:
        // Mutable because the hook that fills it is const.
        mutable std::vector<int> shownDuringRead;

    protected:
        std::optional<reports::Statement> discountStatement() const override
        {
            // This hook is called in the middle of a Process, after the lines are read and before
            // the new rows are on show, so the count tells whether the old ones are still held.
            shownDuringRead.push_back(rows().count());
            return Trbuy_sale_lod_sn::discountStatement();
        }
    };
    const ShortLockWait wait;
    setHaveVat("0");
    stay("INVN1000001", "101", 100, 0, 100, QStringLiteral("0"), 10);
    stay("INVN1000002", "102", 200, 0, 200, QStringLiteral("0"), 20);
    // Opened by its real type, not through opened<>(), since the test reads the recorded counts.
    auto* screen = open<Watched>();
    setPeriod(screen, QDate(2024, 3, 1), QDate(2024, 3, 31));
    ASSERT_TRUE(process(screen));
    // The second run is the one that matters: the first had nothing to let go, so its 0 would come
    // out either way.
    ASSERT_TRUE(process(screen));
    // The discounts are read after the lines, in the same read: by then the
    // first run's two rows were gone.
    EXPECT_EQ(screen->shownDuringRead, std::vector<int>({0, 0}));
    EXPECT_EQ(screen->rows().count(), 2);
    // 100 + 200 = 300.00, discounts 10 + 20 = 30.00, leaving 270.00 with no VAT.
    EXPECT_EQ(footer(screen), QStringList({"300.00", "30.00", "270.00", "0.00", "270.00"}));

    Desk desk(folder->databaseFile());
    ASSERT_EQ(desk.run("BEGIN EXCLUSIVE"), SQLITE_OK);
    dialogs->clear();
    // The old rows may go only after the read has the file. Dropping them sooner would leave the
    // screen empty here, with nothing read to replace them.
    EXPECT_TRUE(process(screen));
    EXPECT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(screen->rows().count(), 2) << "a lock lets nothing go";
    EXPECT_EQ(footer(screen), QStringList({"300.00", "30.00", "270.00", "0.00", "270.00"}));
    EXPECT_TRUE(rowButtonsEnabled(screen));
    desk.run("ROLLBACK");
}

// What the grid shows in a column of a field, row by row.
QStringList gridColumn(const ReportScreen* screen, const char* field)
{
    // Gives the columns in grid order, which need not be the order of the rows' fields.
    const auto* model = qobject_cast<const reports::ReportModel*>(screen->DBGrid1->model());
    QStringList texts;
    for (int c = 0; c < int(model->columns().size()); ++c) {
        // Compares case and all, so "INV_NO" and "inv_no" are different fields. A field without a
        // column gives an empty list, and one with two columns gives its rows twice.
        if (qstrcmp(model->columns()[size_t(c)].field, field) != 0)
            continue;
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->data(model->index(row, c), Qt::DisplayRole).toString();
    }
    return texts;
}

TEST_F(ReportReadingTest, TheGridThePrintOutAndTheCsvFileShowTheSameRows)
{
    mixedPair();
    // Room 103 is used by neither stay, so finding it shows that the row came from the booking.
    folder->insert("h_booking_detail", {{"room_no", QStringLiteral("103")},
                                        {"mem_name", QStringLiteral("Somchai")},
                                        {"book_beg", QStringLiteral("01/03/2024")},
                                        {"book_end", QStringLiteral("10/03/2024")},
                                        {"broker_no", QStringLiteral("")},
                                        {"fg_book", QStringLiteral("1")}});
    struct Output {
        LineReport report;
        const char* key;  // a field that the grid, the print-out and the file all show
        QStringList keys;
    };
    const QStringList documents = {"INVV2000001", "INVV2000002"};
    std::vector<Output> outputs;
    for (const LineReport& report : lineReports())
        outputs.push_back({report, "INV_NO", documents});
    outputs.push_back({{"booking history", &ReportReadingTest::opened<croom_history_book::Troom_history_book>},
                       "room_no",
                       {"103"}});
    const QString csvFolder = folder->path() + QStringLiteral("CSV/");
    for (const Output& o : outputs) {
        SCOPED_TRACE(o.report.name);
        ReportScreen* screen = opening(o.report);
        ASSERT_TRUE(process(screen));
        // The grid.
        EXPECT_EQ(gridColumn(screen, o.key), o.keys);
        // The print-out: each row's key in the detail band, in order.
        ASSERT_FALSE(screen->rowButtons().empty());
        // The front button is the print one; the click leaves its output in the captured reports.
        screen->rowButtons().front()->click();
        QStringList printed;
        // The band holds the texts of the other fields too. Keeping just the keys, in the order
        // printed, still shows a row that is missing, repeated or out of place.
        for (const QString& text : reports->last().capture.texts(report::Section::Detail))
            if (o.keys.contains(text))
                printed << text;
        EXPECT_EQ(printed, o.keys);
        // The file: a line of field names, then each row with every field.
        QDir(csvFolder).removeRecursively();
        // A new, empty folder per report means that the single file found is this report's,
        // whatever its name; it must exist, as the export does not create it.
        QDir().mkpath(csvFolder);
        screen->csvButton->click();
        const QStringList files = QDir(csvFolder).entryList(QDir::Files);
        ASSERT_EQ(files.size(), 1);
        const QStringList lines = csvLines(csvText(files[0]));
        ASSERT_EQ(lines.size(), o.keys.size() + 1);
        // The position is taken from the rows' fields, not from the grid, because the file writes
        // all the fields, shown or not.
        const int column = screen->rows().fields().indexOf(QString::fromLatin1(o.key));
        ASSERT_GE(column, 0);
        for (int row = 0; row < o.keys.size(); ++row) {
            // Splitting at commas works as long as no value contains one, which holds for the data
            // stored here; the count of cells would show it otherwise.
            const QStringList cells = lines[row + 1].split(',');
            EXPECT_EQ(cells.size(), screen->rows().fields().size());
            // Values are written between single quotes, as in 'INVV2000001'. value() gives an
            // empty text for a cell that is not there, so a short line fails the comparison
            // instead of stopping the run.
            EXPECT_EQ(cells.value(column), "'" + o.keys[row] + "'");
        }
    }
}

}  // namespace

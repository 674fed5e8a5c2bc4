// The period report pattern, driven through the line listing in its sales
// mode: period, office choice, totals, the buttons that follow the rows, a
// failing statement and the CSV export's languages.

#include "app/cmain.h"
#include "core/myVar.h"
#include "report_fixture.h"
#include "reports/crbuy_sale_lod_sn.h"
#include "reports/crbuy_sale_name.h"

#include <QDir>
#include <QSqlDatabase>

using crbuy_sale_lod_sn::Trbuy_sale_lod_sn;

namespace {

// Drives a listing through its own widgets and reads back what the user would see: rows, footer,
// buttons, combo entries and the recorded boxes. SetUp stores three sales, listing() opens a
// screen on March 2024, and exported() goes on to Process and the CSV button. Language, mode and
// tax system travel in the myVar globals, so a test sets them before it opens a screen. Tests that
// need other documents add them before Process.
class ReportPatternTest : public ReportTest {
protected:
    // The amounts 40, 50 and 60 give a different sum for each choice of sales (90, 100, 110, 150),
    // so the first footer value tells which lines were counted. The fixed date is what a newly
    // opened screen shows as its period; TearDown takes it back with a null date.
    void SetUp() override
    {
        ReportTest::SetUp();
        convert::setToday(QDate(2024, 3, 5));
        myVar::M_RBUY_SALE_SN = QStringLiteral("1");
        myVar::MHAVE_VAT = QStringLiteral("0");
        folder->exec("update zelvosys set have_vat = '0'");
        // Three sales on the 4th, 5th and 6th, one line each; two offices.
        addSale({.inv_no = "SALE1000001", .inv_date = "04/03/2024"});
        addSaleLine({.inv_no = "SALE1000001", .price = 40, .total = 40});
        addSale({.inv_no = "SALE1000002", .inv_date = "05/03/2024", .of_no = "002"});
        addSaleLine({.inv_no = "SALE1000002", .price = 50, .total = 50, .of_no = "002"});
        addSale({.inv_no = "SALE1000003", .inv_date = "06/03/2024"});
        addSaleLine({.inv_no = "SALE1000003", .price = 60, .total = 60});
    }

    Trbuy_sale_lod_sn* listing()
    {
        Trbuy_sale_lod_sn* screen = open<Trbuy_sale_lod_sn>();
        setPeriod(screen, QDate(2024, 3, 1), QDate(2024, 3, 31));
        return screen;
    }

    // A new listing in a screen language, its March processed, then exported;
    // the boxes shown are the export's alone.
    Trbuy_sale_lod_sn* exported(const char* language)
    {
        // The language has to be in place before listing() creates the screen, whose texts and
        // office list depend on it.
        myVar::M_LANGQUE = QString::fromLatin1(language);
        Trbuy_sale_lod_sn* screen = listing();
        EXPECT_TRUE(process(screen));
        // Drops whatever opening and Process may have shown, so a test can compare the whole list
        // of boxes with the one it expects of the export.
        dialogs->clear();
        screen->csvButton->click();
        return screen;
    }
};

TEST_F(ReportPatternTest, OpensWithTodaysPeriodZeroTotalsAndTheRowButtonsOff)
{
    Trbuy_sale_lod_sn* screen = open<Trbuy_sale_lod_sn>();
    EXPECT_EQ(screen->DT_Picker1->date(), QDate(2024, 3, 5));
    EXPECT_EQ(screen->DT_Picker2->date(), QDate(2024, 3, 5));
    EXPECT_EQ(footer(screen), QStringList(5, "0.00"));
    EXPECT_FALSE(rowButtonsEnabled(screen));
    EXPECT_TRUE(screen->SpeedButton3->isEnabled());
    // A window of fixed size: minimised and closed, never resized or maximised.
    EXPECT_EQ(screen->minimumSize(), screen->maximumSize());
    EXPECT_TRUE(screen->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(screen->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(screen->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// The good run comes first so that rows, totals and buttons have something to lose; on a new
// screen the empty state would prove nothing.
TEST_F(ReportPatternTest, AReversedPeriodFindsNothingAndTurnsTheButtonsOffAgain)
{
    Trbuy_sale_lod_sn* screen = listing();
    ASSERT_TRUE(process(screen));
    EXPECT_EQ(screen->rows().count(), 3);
    EXPECT_TRUE(rowButtonsEnabled(screen));
    ASSERT_FALSE(footer(screen).isEmpty());
    EXPECT_EQ(footer(screen).first(), "150.00");

    // The sales of the 4th, 5th and 6th all lie between these two dates, so a report that swapped
    // the ends would list three rows instead of none.
    setPeriod(screen, QDate(2024, 3, 6), QDate(2024, 3, 4));
    ASSERT_TRUE(process(screen));
    EXPECT_EQ(screen->rows().count(), 0);
    EXPECT_EQ(screen->DBGrid1->model()->rowCount(), 0);
    EXPECT_EQ(footer(screen), QStringList(5, "0.00"));
    EXPECT_FALSE(rowButtonsEnabled(screen));
}

TEST_F(ReportPatternTest, APeriodOfOneDayListsThatDayOnly)
{
    Trbuy_sale_lod_sn* screen = listing();
    setPeriod(screen, QDate(2024, 3, 5), QDate(2024, 3, 5));
    ASSERT_TRUE(process(screen));
    EXPECT_EQ(column(screen, "INV_NO"), QStringList{"SALE1000002"});
    // The screen keeps the two dates as day/month/year text, the form in which the documents store
    // theirs.
    EXPECT_QSTRING_EQ("05/03/2024", screen->MPICKER1);
    EXPECT_QSTRING_EQ("05/03/2024", screen->MPICKER2);
}

TEST_F(ReportPatternTest, EachGridColumnWidensToWhatTheProcessFound)
{
    const QString name = QStringLiteral("บริษัท ท่องเที่ยวและโรงแรมนานาชาติ จำกัด (มหาชน)");
    addSale({.inv_no = "SALE1000004", .inv_date = "07/03/2024", .cust_name = name});
    addSaleLine({.inv_no = "SALE1000004"});
    Trbuy_sale_lod_sn* screen = listing();
    // Position of the customer name in the grid, counted from 0.
    const int customer = 3;
    ASSERT_TRUE(process(screen));
    // Strictly greater, because a column exactly as wide as the text would leave no room for the
    // cell's margins.
    EXPECT_GT(screen->DBGrid1->columnWidth(customer),
              screen->DBGrid1->fontMetrics().horizontalAdvance(name));
}

TEST_F(ReportPatternTest, TheOfficeChoiceFiltersOnlyByACode)
{
    Trbuy_sale_lod_sn* screen = listing();
    EXPECT_EQ(comboItems(screen->ComboBox2), QStringList({"ทั้งหมด", "000", "002"}));
    EXPECT_EQ(screen->ComboBox2->currentIndex(), 0);
    struct Case {
        const char* text;
        const char* branch;
        QStringList found;
    } cases[] = {
        {"ทั้งหมด", "", {"SALE1000001", "SALE1000002", "SALE1000003"}},
        {"All", "", {"SALE1000001", "SALE1000002", "SALE1000003"}},
        // Trimmed to "All", a code no office has.
        {" All", "All", {}},
        {" 002 ", "002", {"SALE1000002"}},
        {"000", "000", {"SALE1000001", "SALE1000003"}},
    };
    // One screen serves all the cases, so a later case also shows that the filter of the one
    // before is gone. The words for all offices are compared with the text as typed and leave
    // M_BRANCH empty; other text is trimmed and becomes the code, so " 002 " finds office 002.
    for (const Case& c : cases) {
        screen->ComboBox2->setEditText(QString::fromUtf8(c.text));
        ASSERT_TRUE(process(screen)) << c.text;
        EXPECT_QSTRING_EQ(c.branch, myVar::M_BRANCH) << c.text;
        EXPECT_EQ(column(screen, "INV_NO"), c.found) << c.text;
    }
}

// The quote would end a string literal early if the code were pasted into the statement as it is;
// Process would then fail with a box instead of finding the row.
TEST_F(ReportPatternTest, AnOfficeCodeWithAQuoteFindsItsRows)
{
    addSale({.inv_no = "SALE1000004", .inv_date = "05/03/2024", .of_no = "0'1"});
    addSaleLine({.inv_no = "SALE1000004", .of_no = "0'1"});
    Trbuy_sale_lod_sn* screen = listing();
    screen->ComboBox2->setEditText("0'1");
    ASSERT_TRUE(process(screen));
    EXPECT_EQ(column(screen, "INV_NO"), QStringList{"SALE1000004"});
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(ReportPatternTest, EachLanguageHasItsAllWordAndLaoStartsOnTheFirstOffice)
{
    struct Case {
        const char* language;
        QStringList items;
    } cases[] = {
        {"0", {"ทั้งหมด", "000", "002"}},
        {"1", {"All", "000", "002"}},
        {"2", {"000", "002"}},
    };
    for (const Case& c : cases) {
        myVar::M_LANGQUE = c.language;
        Trbuy_sale_lod_sn* screen = listing();
        EXPECT_EQ(comboItems(screen->ComboBox2), c.items) << c.language;
        // The first entry is the one selected on opening: the word for all offices in Thai and
        // English, but office 000 in Lao, whose list has no such word.
        EXPECT_QSTRING_EQ(c.items.first(), screen->ComboBox2->currentText()) << c.language;
    }
    // On the Lao screen the typed words still choose every office.
    myVar::M_LANGQUE = "2";
    Trbuy_sale_lod_sn* screen = listing();
    ASSERT_TRUE(process(screen));
    // Office 000 is preselected, so SALE1000002 of office 002 is left out.
    EXPECT_EQ(screen->rows().count(), 2);
    for (const char* all : {"All", "ทั้งหมด"}) {
        screen->ComboBox2->setEditText(QString::fromUtf8(all));
        ASSERT_TRUE(process(screen));
        EXPECT_EQ(screen->rows().count(), 3) << all;
    }
}

TEST_F(ReportPatternTest, AHeaderDiscountCountsEvenWithoutListedLines)
{
    // A document of the period without lines, and one whose only line is of
    // another office than the one chosen.
    addSale({.inv_no = "SALE1000005", .inv_date = "05/03/2024", .discount = 7});
    // The header keeps the default office 000 while its line belongs to 002, so choosing 000 hides
    // the line but still counts the discount.
    addSale({.inv_no = "SALE1000006", .inv_date = "05/03/2024", .discount = 3});
    addSaleLine({.inv_no = "SALE1000006", .price = 30, .total = 30, .of_no = "002"});
    // Outside the period: not counted.
    addSale({.inv_no = "SALE1000007", .inv_date = "05/04/2024", .discount = 100});
    Trbuy_sale_lod_sn* screen = listing();
    screen->ComboBox2->setEditText("000");
    ASSERT_TRUE(process(screen));
    EXPECT_EQ(column(screen, "INV_NO"), QStringList({"SALE1000001", "SALE1000003"}));
    EXPECT_EQ(footer(screen), QStringList({"100.00", "10.00", "90.00", "0.00", "90.00"}));
}

// Unlike a period that finds nothing, a failed read must not touch what the last good Process left
// on the screen.
TEST_F(ReportPatternTest, AFailingStatementKeepsTheLastRowsTotalsAndButtons)
{
    Trbuy_sale_lod_sn* screen = listing();
    ASSERT_TRUE(process(screen));
    const QStringList before = footer(screen);

    // The lines are gone from under the screen.
    folder->exec("drop table invoice1");
    // A read of this one day would give a single row, so the three rows found below can only be
    // those of the first run.
    setPeriod(screen, QDate(2024, 3, 5), QDate(2024, 3, 5));
    // The answer is queued first, since the error box comes up inside the process() call.
    dialogs->answer(dialogs::mrOk);
    EXPECT_FALSE(process(screen));

    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].kind, dialogs::Kind::Error);
    EXPECT_TRUE(dialogs->lastText().contains("invoice1")) << dialogs->lastText().toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(screen->rows().count(), 3);
    EXPECT_EQ(screen->DBGrid1->model()->rowCount(), 3);
    EXPECT_EQ(footer(screen), before);
    EXPECT_TRUE(rowButtonsEnabled(screen));
}

TEST_F(ReportPatternTest, CsvGoesUnderTheCsvFolderExceptOnLaoScreens)
{
    struct Case {
        const char* language;
        const char* file;
        const char* message;
    } cases[] = {
        {"0", "รายการขาย.csv", "บันทึกลงแฟ้ม  %1 สำเร็จ..."},
        {"1", "Report_Sale.csv", "Save  %1 OK..."},
    };
    for (const Case& c : cases) {
        exported(c.language);
        const QString name = QString::fromUtf8(c.file);
        // One line of field names and three rows; csvLines() has already dropped the empty piece
        // after the last line break.
        EXPECT_EQ(csvLines(csvText(name)).size(), 4) << c.language;
        EXPECT_EQ(dialogs->texts(),
                  QStringList{QString::fromUtf8(c.message).arg(folder->path() + "CSV/" + name)});
    }

    // Clears away the Thai and English files, so that a file found after the Lao export could only
    // be its own.
    QDir csv(folder->path() + "CSV");
    for (const QString& file : csv.entryList(QDir::Files))
        csv.remove(file);
    // The button is enabled, so the click does reach the export, which then writes nothing and
    // shows nothing.
    EXPECT_TRUE(exported("2")->csvButton->isEnabled());
    EXPECT_TRUE(csv.entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(ReportPatternTest, AnExportThatCannotBeWrittenSaysSoAndKeepsTheRows)
{
    // The folder the file goes into is gone.
    ASSERT_TRUE(QDir(folder->path() + "CSV").removeRecursively());
    struct Case {
        const char* language;
        const char* message;
    } cases[] = {{"0", "ไม่สามารถดำเนิการได้..."}, {"1", " File not save..."}};
    for (const Case& c : cases) {
        Trbuy_sale_lod_sn* screen = exported(c.language);
        EXPECT_EQ(dialogs->texts(), QStringList{QString::fromUtf8(c.message)}) << c.language;
        EXPECT_EQ(screen->rows().count(), 3);
        ASSERT_FALSE(footer(screen).isEmpty());
        EXPECT_EQ(footer(screen).first(), "150.00");
        EXPECT_TRUE(rowButtonsEnabled(screen));
        // The export reports the failure; it does not create the folder again to get round it.
        EXPECT_FALSE(QDir(folder->path() + "CSV").exists());
    }
}

TEST_F(ReportPatternTest, ExitClosesTheScreenAndFreesIt)
{
    const QPointer<Trbuy_sale_lod_sn> screen = listing();
    ASSERT_TRUE(process(screen));
    // The click hides the screen at once but leaves its deletion to a posted event. That is why
    // the visibility is checked before the event is sent and the QPointer, which turns null on
    // deletion, after it.
    screen->SpeedButton2->click();
    EXPECT_FALSE(screen->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(screen);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ReportPatternTest, TheMenuItemsOpenANewWindowOfTheirModeEachTime)
{
    using crbuy_sale_lod_sn::rbuy_sale_lod_sn;
    cmain::Tmain window;
    window.mms_rep_instockClick();
    // The next menu item puts its own window into the same global, so the pointer is copied here
    // to keep hold of the first one.
    const QPointer<Trbuy_sale_lod_sn> purchases = rbuy_sale_lod_sn;
    ASSERT_TRUE(purchases);
    EXPECT_TRUE(purchases->isVisible());
    // SetUp left the global mode at sales, yet this window opens for purchases: the menu item
    // decides the mode.
    EXPECT_EQ(purchases->Tag, 0);

    window.mms_rep_outstockClick();
    const QPointer<Trbuy_sale_lod_sn> sales = rbuy_sale_lod_sn;
    ASSERT_TRUE(sales);
    EXPECT_NE(sales, purchases);
    EXPECT_EQ(sales->Tag, 1);
    // The mode belongs to the window; opening the sales listing does not turn the earlier one.
    EXPECT_EQ(purchases->Tag, 0);

    window.mms_rep_outstock_on_dateClick();
    const QPointer<crbuy_sale_name::Trbuy_sale_name> byDate = crbuy_sale_name::rbuy_sale_name;
    ASSERT_TRUE(byDate);
    EXPECT_TRUE(byDate->isVisible());
    EXPECT_EQ(byDate->Tag, 1);

    // Each frees itself when closed.
    for (QWidget* screen : std::initializer_list<QWidget*>{purchases, sales, byDate})
        screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(purchases);
    EXPECT_FALSE(sales);
    EXPECT_FALSE(byDate);
}

}  // namespace

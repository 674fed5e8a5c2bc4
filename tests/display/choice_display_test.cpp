// The radio groups of the screens whose choice does its work at once, on a
// real display with a window manager: an arrow does what a click on the
// item does (the stay search re-listed, the day board re-ordered, the sales
// report's code field shown), and the focus stays in the group for the next
// arrow.

#include "display_support.h"
#include "test_support.h"

#include "app/cmain.h"
#include "core/cpasswd_full.h"
#include "core/myVar.h"
#include "documents/cmobile_fixture.h"
#include "reports/crbuy_sale_name.h"
#include "reports/report_fixture.h"
#include "rooms/croom_status_type.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTest>
#include <memory>

namespace {

// The item `index` of a group.
QWidget* choiceItem(const platform::RadioGroup* group, int index)
{
    return group->findChild<QWidget*>(group->objectName() + QLatin1Char('_') + QString::number(index));
}

// One arrow in a group: the item chosen and the focus on it.
void expectArrowChooses(const platform::RadioGroup* group, Qt::Key key, int chosen)
{
    QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_TRUE(QTest::qWaitFor([&] { return display::hasFocus(choiceItem(group, chosen)); }))
        << "focus on " << display::nameOf(QApplication::focusWidget()).toStdString();
    EXPECT_EQ(chosen, group->itemIndex());
}

class StaySearchChoiceDisplayTest : public StayScreenTest {};

// The status choice lists the documents it says as soon as an arrow chooses
// it, and the field choice re-orders the list under its own prompt.
TEST_F(StaySearchChoiceDisplayTest, AnArrowInTheSearchChoicesListsAgain)
{
    addDocument({.inv_no = QStringLiteral("INVN1000001"), .fg_clear = QStringLiteral("0")});
    addDocument({.inv_no = QStringLiteral("INVN1000002"), .room = QStringLiteral("0002")});
    myVar::M_PARA = QStringLiteral("0");
    myVar::M_LANGQUE = QStringLiteral("0");
    auto* w = new Tmobile;
    windows.push_back(w);
    ASSERT_TRUE(display::showActive(w));
    display::clickOn(w->SpeedButton5);
    ASSERT_TRUE(display::focusComesTo(w->Edit15));
    const auto listed = [w] {
        QStringList numbers;
        for (int row = 0; row < w->Query_Search.rowCount(); ++row)
            numbers << w->Query_Search.record(row).value(QStringLiteral("inv_no")).toString();
        return numbers;
    };
    ASSERT_EQ(2, w->RadioGroup4->itemIndex());
    ASSERT_EQ(2, listed().size());

    ASSERT_EQ(choiceItem(w->RadioGroup4, 2), display::tabUntilIn(w->RadioGroup4, Qt::Key_Tab));
    const struct {
        Qt::Key key;
        int chosen;
        QStringList listed;
    } steps[] = {{Qt::Key_Up, 1, {"INVN1000002"}},
                 {Qt::Key_Left, 0, {"INVN1000001"}},
                 {Qt::Key_Down, 1, {"INVN1000002"}},
                 {Qt::Key_Right, 2, {"INVN1000001", "INVN1000002"}}};
    for (const auto& step : steps) {
        expectArrowChooses(w->RadioGroup4, step.key, step.chosen);
        EXPECT_EQ(step.listed, listed());
    }

    // The field choice: its prompt follows, the list read again.
    ASSERT_NE(nullptr, display::tabUntilIn(w->RadioGroup3, Qt::Key_Backtab));
    const int from = w->RadioGroup3->itemIndex();
    const int to = from > 0 ? from - 1 : from + 1;
    expectArrowChooses(w->RadioGroup3, from > 0 ? Qt::Key_Up : Qt::Key_Down, to);
    const QStringList prompts = {"ค้นหาเลขใบสำคัญ", "ค้นหาวันที่ใบสำคัญ", "ค้นหาชื่อลูกค้า", "ค้นหาหมายเลข"};
    EXPECT_EQ(prompts[to], w->Label13->text());
    EXPECT_EQ(2, listed().size());
}

class DayBoardChoiceDisplayTest : public ProgramTest {
protected:
    void TearDown() override
    {
        convert::setToday(QDate());
        ProgramTest::TearDown();
    }
};

// Each order chosen with the arrows re-orders the board at once: the first
// cell captions what the order sorts by.
TEST_F(DayBoardChoiceDisplayTest, AnArrowInTheOrderReordersTheBoard)
{
    convert::setToday(QDate(2026, 12, 5));
    folder->exec("delete from accessory");
    folder->exec("insert into accessory (acc_index, accessory_no, accessory_name, accessory_type, fg_use) "
                 "values (1, '0002', 'B', 'STD', '0'), (2, '0001', 'A', 'DLX', '0')");
    auto board = std::make_unique<Troom_status_type>();
    ASSERT_TRUE(display::showActive(board.get()));
    display::clickOn(choiceItem(board->RadioGroup2, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return board->Labels[0]->text() == QStringLiteral("1"); }));
    const struct {
        Qt::Key key;
        int chosen;
        const char* firstCell;
    } steps[] = {{Qt::Key_Down, 1, "0001"}, {Qt::Key_Right, 2, "A"}, {Qt::Key_Down, 3, "DLX"},
                 {Qt::Key_Up, 2, "A"},     {Qt::Key_Left, 1, "0001"}, {Qt::Key_Up, 0, "1"}};
    for (const auto& step : steps) {
        expectArrowChooses(board->RadioGroup2, step.key, step.chosen);
        EXPECT_EQ(QString::fromUtf8(step.firstCell), board->Labels[0]->text());
    }
}

class SalesChoiceDisplayTest : public ReportTest {};

// "By code" chosen with the arrows shows the code field, which Tab reaches
// and Process reads; the type and sort choices do their clicks' work too.
TEST_F(SalesChoiceDisplayTest, AnArrowToByCodeShowsTheCodeFieldThatProcessReads)
{
    convert::setToday(QDate(2024, 3, 5));
    setHaveVat("0");
    addSale({.inv_no = QStringLiteral("INVN1000001"), .inv_date = QStringLiteral("05/03/2024")});
    addSaleLine({.inv_no = QStringLiteral("INVN1000001")});
    addSale({.inv_no = QStringLiteral("INVN1000002"), .inv_date = QStringLiteral("05/03/2024"),
             .sale_no = QStringLiteral("S02"), .sale_name = QStringLiteral("Wichai")});
    addSaleLine({.inv_no = QStringLiteral("INVN1000002")});
    myVar::M_LANGQUE = QStringLiteral("1");
    myVar::M_RBUY_SALE_NAME = QStringLiteral("0");
    auto* s = open<crbuy_sale_name::Trbuy_sale_name>();
    ASSERT_TRUE(display::showActive(s));
    ASSERT_EQ(2, s->RadioGroup1->itemIndex());
    ASSERT_FALSE(s->Edit1->isVisible());

    // The type: the window and the search-by caption follow it.
    choiceItem(s->RadioGroup2, 0)->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(display::focusComesTo(choiceItem(s->RadioGroup2, 0)));
    const QString staffTitle = s->windowTitle();
    expectArrowChooses(s->RadioGroup2, Qt::Key_Down, 1);
    EXPECT_NE(staffTitle, s->windowTitle());
    expectArrowChooses(s->RadioGroup2, Qt::Key_Up, 0);
    EXPECT_EQ(staffTitle, s->windowTitle());

    // Search by: name, then code, the field shown for both.
    choiceItem(s->RadioGroup1, 2)->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(display::focusComesTo(choiceItem(s->RadioGroup1, 2)));
    expectArrowChooses(s->RadioGroup1, Qt::Key_Up, 1);
    EXPECT_TRUE(s->Edit1->isVisible());
    expectArrowChooses(s->RadioGroup1, Qt::Key_Up, 0);
    EXPECT_TRUE(s->Edit1->isVisible());
    EXPECT_TRUE(display::seenAtItsPlace(s->Edit1));
    // Tab goes on from the choice into the code field.
    ASSERT_EQ(s->Edit1, display::tabUntilIn(s->Edit1, Qt::Key_Tab));
    display::typeHere(QStringLiteral("S02"));

    // A sort chosen with an arrow empties the search text, as its click does.
    ASSERT_NE(nullptr, display::tabUntilIn(s->RadioGroup3, Qt::Key_Tab));
    const int sort = s->RadioGroup3->itemIndex();
    expectArrowChooses(s->RadioGroup3, Qt::Key_Up, sort - 1);
    EXPECT_EQ(QString(), s->Edit1->text());

    display::clickOn(s->Edit1);
    display::typeHere(QStringLiteral("S02"));
    display::clickOn(s->SpeedButton3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return s->rows().count() == 1; })) << s->rows().count();
    EXPECT_EQ(QStringLiteral("S02"), s->rows().text(0, QStringLiteral("SALE_NO")));
}

// The login window's staff search: an arrow between code and name empties
// the search text as the click does, and the focus stays on the kind chosen;
// the level of the user being edited moves by the arrows as by a click.
class LoginChoiceDisplayTest : public ProgramTest {
protected:
    void TearDown() override
    {
        delete window.data();
        cmain::main = nullptr;
        cmain::MPASS = 0;
        ProgramTest::TearDown();
    }
    cmain::Tmain mainWindow;
    QPointer<cpasswd_full::Tpasswd_full> window;
};

TEST_F(LoginChoiceDisplayTest, AnArrowChoosesTheSearchKindAsItsClickAndKeepsTheFocus)
{
    cmain::MPASS = 0;
    cmain::main = &mainWindow;
    ASSERT_TRUE(mainWindow.FormCreate());
    myVar::M_LANGQUE = QStringLiteral("0");
    window = new cpasswd_full::Tpasswd_full;
    ASSERT_TRUE(display::showActive(window));
    window->FormActivate();
    window->Edit1->setText(QStringLiteral("admin"));
    window->Edit2->setText(QStringLiteral("1234"));
    window->button1Click();
    ASSERT_TRUE(window->Panel2->isVisible());
    display::clickOn(window->Button5);

    display::clickOn(window->Button8);
    ASSERT_TRUE(display::waitFor([&] { return window->Panel4->isVisible(); }));
    ASSERT_TRUE(window->RadioGroup1Code->isChecked());
    display::clickOn(window->Edit8);
    display::typeHere(QStringLiteral("00"));
    window->RadioGroup1Code->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(display::focusComesTo(window->RadioGroup1Code));

    const struct {
        Qt::Key key;
        QRadioButton* chosen;
    } steps[] = {{Qt::Key_Right, window->RadioGroup1Name},
                 {Qt::Key_Down, window->RadioGroup1Name},
                 {Qt::Key_Left, window->RadioGroup1Code}};
    for (const auto& step : steps) {
        SCOPED_TRACE(display::nameOf(step.chosen).toStdString());
        window->Edit8->setText(QStringLiteral("00"));
        QTest::keyClick(QApplication::focusWidget(), step.key);
        EXPECT_TRUE(display::focusComesTo(step.chosen))
            << "focus on " << display::nameOf(QApplication::focusWidget()).toStdString();
        EXPECT_TRUE(step.chosen->isChecked());
        // The click's work: the search text emptied for the other kind. At
        // the end of the group the choice stays and nothing is done.
        EXPECT_EQ(step.key == Qt::Key_Down ? QStringLiteral("00") : QString(), window->Edit8->text());
    }

    // A click (on the item's mark: the item is wider than its text) still
    // sends the focus on into the search text.
    QTest::mouseClick(window->RadioGroup1Name, Qt::LeftButton, {},
                      QPoint(6, window->RadioGroup1Name->height() / 2));
    EXPECT_TRUE(display::focusComesTo(window->Edit8));
    EXPECT_TRUE(window->RadioGroup1Name->isChecked());

    display::clickOn(window->Button9);
    QAbstractButton* level1 = window->DBRadioGroup1Items->button(1);
    ASSERT_TRUE(level1->isChecked());
    level1->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(display::focusComesTo(level1));
    QTest::keyClick(level1, Qt::Key_Right);
    EXPECT_TRUE(display::focusComesTo(window->DBRadioGroup1Items->button(2)));
    EXPECT_EQ(2, window->DBRadioGroup1Items->checkedId());
}

}  // namespace

// The purchase screen on a real display with a window manager, each test on
// the screen's first opening in a fresh process: the header and the line
// panel reached whole by Tab and Shift+Tab and nothing hidden, Esc closing
// the line panel, the permission handing the focus back to the step that
// asked for it, the search tab closed without a choice, and the window
// staying on the desk with its panels open.

#include "display_support.h"
#include "purchasing/purchase_fixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTest>

namespace {

class PurchaseDisplayTest : public PurchaseTest {
protected:
    Tinstock* openFirst()
    {
        myVar::M_LANGQUE = QStringLiteral("0");
        cmain::MPARAMETER = 3;
        auto* screen = new Tinstock;
        screens.push_back(screen);
        EXPECT_TRUE(display::showActive(screen));
        return screen;
    }
};

TEST_F(PurchaseDisplayTest, FirstOpeningTakesTabAndClicksOnTheHeader)
{
    Tinstock* s = openFirst();
    display::clickOn(s->SpeedButton1);
    ASSERT_EQ(Mode::Add, s->MYMODE);
    const QList<QWidget*> header = {s->Edit2, s->DBEdit1, s->ComboBox3, s->DBEdit3, s->DBEdit6};
    for (QWidget* field : header) {
        display::clickOn(field);
        EXPECT_TRUE(display::hasFocus(field)) << "a click did not give " << display::nameOf(field).toStdString()
                                     << " the focus";
    }
    s->Edit2->setFocus(Qt::OtherFocusReason);
    display::expectWholeTabOrder(header);
}

// The credit term, an editable list, reached by Enter from the date or by
// Tab, has its text typed over as a field's is (with a number no item of
// the list begins with, so that nothing is completed).
TEST_F(PurchaseDisplayTest, TheTermReachedByEnterOrTabIsTypedOver)
{
    Tinstock* s = openFirst();
    display::clickOn(s->SpeedButton1);
    ASSERT_EQ(Mode::Add, s->MYMODE);
    s->ComboBox1->setEditText(QStringLiteral("30"));
    s->DBEdit1->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(display::focusComesTo(s->DBEdit1));
    QTest::keyClick(s->DBEdit1, Qt::Key_Return);
    ASSERT_TRUE(display::focusComesTo(s->ComboBox1)) << display::nameOf(QApplication::focusWidget()).toStdString();
    display::typeHere(QStringLiteral("99"));
    EXPECT_EQ(QStringLiteral("99"), s->ComboBox1->currentText());

    ASSERT_TRUE(display::tabInto(s->ComboBox1)) << display::nameOf(QApplication::focusWidget()).toStdString();
    display::typeHere(QStringLiteral("98"));
    EXPECT_EQ(QStringLiteral("98"), s->ComboBox1->currentText());
}

TEST_F(PurchaseDisplayTest, TheLinePanelsFirstOpeningHidesNoTabStopAndEscClosesIt)
{
    addProduct("P001", "Coffee", "1");
    Tinstock* s = openFirst();
    startDocument(s);
    dialogs->type(std::nullopt);  // the series' first number: the one offered
    display::clickOn(s->Button88);
    ASSERT_EQ(Mode::Normal, s->MYMODE);
    display::clickOn(s->BitBtn1);
    ASSERT_TRUE(s->Panel8->isVisible());
    ASSERT_TRUE(display::focusComesTo(s->MaskEdit1));

    // Shift+Tab from the code field never reaches a button under the panel.
    display::expectBacktabInView(3);
    s->MaskEdit1->setFocus(Qt::OtherFocusReason);
    display::expectWholeTabOrder({s->MaskEdit1, s->Edit5, s->Edit10, s->Edit6, s->Button2, s->Button1});
    display::expectOnTheDesk(s, "line panel open");

    // The grid of lines stays readable beside the open panel, whichever
    // list the panel shows: the name wide enough to read, the amount in
    // view, and the grid's width steady.
    const int width = s->DBGrid2->width();
    for (QPushButton* toggle : {static_cast<QPushButton*>(nullptr), s->Button12, s->Button23}) {
        QTableView* grid = s->DBGrid2;
        const int name = static_cast<QSqlQueryModel*>(grid->model())->record().indexOf(QStringLiteral("pro_name"));
        const int amount = grid->model()->columnCount() - 1;
        if (toggle != nullptr) {
            display::clickOn(toggle);
            // The grid laid out again beside the other list.
            display::waitFor([&] {
                return grid->columnWidth(name) >= 120 && width == grid->width()
                       && grid->columnViewportPosition(amount) + grid->columnWidth(amount)
                              <= grid->viewport()->width();
            });
        }
        SCOPED_TRACE(toggle ? toggle->objectName().toStdString() : "product list");
        EXPECT_GE(grid->columnWidth(name), 120) << "the name is squeezed";
        EXPECT_LE(grid->columnViewportPosition(amount) + grid->columnWidth(amount), grid->viewport()->width())
            << "the amount is out of view";
        EXPECT_EQ(width, grid->width()) << "the grid's width jumps";
    }

    s->Edit5->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(display::focusComesTo(s->Edit5));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(display::waitFor([s] { return !s->Panel8->isVisible(); })) << "Esc left the line panel open";
    EXPECT_TRUE(display::focusComesTo(s->DBGrid2));
    EXPECT_TRUE(s->BitBtn1->isVisible());
}

TEST_F(PurchaseDisplayTest, ThePermissionGivenSendsTheFocusBackToTheStepThatAskedForIt)
{
    addProduct("P001", "Coffee", "1");
    addHeader("PURN3000001");
    addLine("order1", "PURN3000001", "P001", 1, "", 2);
    folder->exec("insert into market (usrname, passwd, ac1) values ('boss', 'pw', 3)");
    Tinstock* s = openFirst();
    s->BitBtn3->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(display::focusComesTo(s->BitBtn3));
    QTest::keyClick(s->BitBtn3, Qt::Key_Return);
    ASSERT_TRUE(display::waitFor([s] { return s->Panel17->isVisible(); }));
    ASSERT_TRUE(display::focusComesTo(s->Edit18));
    display::expectOnTheDesk(s, "permission panel open");
    QTest::keyClicks(s->Edit18, QStringLiteral("boss"));
    QTest::keyClick(s->Edit18, Qt::Key_Return);
    QTest::keyClicks(s->Edit19, QStringLiteral("pw"));
    QTest::keyClick(s->Edit19, Qt::Key_Return);
    ASSERT_TRUE(display::focusComesTo(s->Button16));  // log in
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(display::waitFor([] { return myVar::MPASS_EDIT; }));
    EXPECT_TRUE(display::focusComesTo(s->BitBtn3)) << "focus on " << display::nameOf(QApplication::focusWidget()).toStdString();

    // Enter goes on with the step: the line panel opens, the permission kept.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(display::waitFor([s] { return s->Panel8->isVisible(); }));
    EXPECT_TRUE(myVar::MPASS_EDIT);

    // The window came back to its height once the permission panel went.
    display::clickOn(s->Button1);
    ASSERT_TRUE(s->Button15->isVisible());
    display::clickOn(s->Button15);
    display::waitFor([s] { return display::deskArea.contains(display::frameOf(s)); });
    display::expectOnTheDesk(s, "permission panel closed");
}

TEST_F(PurchaseDisplayTest, BackWithNoRowChosenKeepsTheDocumentShown)
{
    addHeader("PURN3000001");
    addHeader("PURN3000002");
    Tinstock* s = openFirst();
    const QString shown = s->DBEdit2->text();
    ASSERT_FALSE(shown.isEmpty());
    display::clickOn(s->SpeedButton5);
    ASSERT_TRUE(display::hasFocus(s->Edit15));
    QTest::keyClick(s->Edit15, Qt::Key_Return);  // lists the whole series
    ASSERT_TRUE(display::waitFor([s] { return s->DBGrid4->model()->rowCount() == 2; }))
        << s->DBGrid4->model()->rowCount() << " documents listed";
    display::clickOn(s->Button6);
    EXPECT_EQ(shown, s->DBEdit2->text());

    // Esc in the search text closes the tab as Back does.
    display::clickOn(s->SpeedButton5);
    QTest::keyClick(s->Edit15, Qt::Key_Return);
    ASSERT_TRUE(display::waitFor([s] { return s->DBGrid4->model()->rowCount() == 2; }));
    s->Edit15->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(display::focusComesTo(s->Edit15));
    QTest::keyClick(s->Edit15, Qt::Key_Escape);
    EXPECT_TRUE(display::waitFor([s] { return s->PageControl1->currentWidget() == s->TabSheet1; }));
    EXPECT_EQ(shown, s->DBEdit2->text());
}

TEST_F(PurchaseDisplayTest, ShiftTabWalksBackPastTheTermWhileBrowsing)
{
    addHeader("PURN3000001");
    Tinstock* s = openFirst();
    ASSERT_EQ(Mode::Normal, s->MYMODE);
    s->DBEdit4->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(display::focusComesTo(s->DBEdit4));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(display::waitFor([s] { return !display::hasFocus(s->DBEdit4); })) << "Shift+Tab trapped at the due date";
    EXPECT_FALSE(display::hasFocus(s->ComboBox1));
}

}  // namespace

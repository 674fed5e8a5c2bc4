// The purchase screen on a real display with a window manager, each test on
// the screen's first opening in a fresh process: the header and the line
// panel reached whole by Tab and Shift+Tab and nothing hidden, Esc closing
// the line panel, the permission handing the focus back to the step that
// asked for it, the search tab closed without a choice, and the window
// staying on the desk with its panels open; a number the line post refused
// typed again in its own field, the lines grid beside the open panel
// choosing the line Edit opens, and the header keeping its width while the
// permission panel is open.

#include "display_support.h"
#include "platform/dialogs.h"
#include "purchasing/purchase_fixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTest>
#include <QTimer>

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

// The line panel's and the permission panel's tests: a purchase with lines,
// keys pressed and boxes answered as the clerk does.
class PurchasePanelDisplayTest : public PurchaseDisplayTest {
protected:
    // The stored purchase PURN3000001 with a line of each product, shown on
    // a screen met on its first opening.
    Tinstock* documentWithLines(const std::vector<const char*>& products)
    {
        addHeader("PURN3000001");
        for (const char* product : products) {
            addProduct(product, product, "1");
            addLine("order1", "PURN3000001", product, 1, "", 2);
        }
        return openFirst();
    }

    // Enter pressed in each control in turn, the focus waited for on the
    // next.
    static void enterAlong(const QList<QWidget*>& path)
    {
        for (qsizetype i = 0; i + 1 < path.size(); ++i) {
            QTest::keyClick(path[i], Qt::Key_Return);
            ASSERT_TRUE(QTest::qWaitFor([&] { return display::hasFocus(path[i + 1]); }))
                << "Enter in " << display::nameOf(path[i]).toStdString() << " reached "
                << display::nameOf(QApplication::focusWidget()).toStdString();
        }
    }

    // Reads the next message box once it is shown and active, then presses
    // Enter on it as the clerk does; to be called before what opens it.
    static void answerTheNextBoxWithEnter(QString& said, int triesLeft = 250)
    {
        QTimer::singleShot(20, qApp, [&said, triesLeft] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr && box->isActiveWindow() && QApplication::focusWidget() != nullptr) {
                said = box->text();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            } else if (triesLeft > 0) {
                answerTheNextBoxWithEnter(said, triesLeft - 1);
            } else {
                ADD_FAILURE() << "no message box came up";
            }
        });
    }

    double storedQuantity(const char* product) const
    {
        return folder->scalar("select pro_qty from order1 where pro_no = :p", {{":p", QString::fromLatin1(product)}})
            .toDouble();
    }
};

// The clerk answers the refusal with Enter and types again at once: what is
// typed replaces the refused number in its own field, and the next Enter
// posts it.
TEST_F(PurchasePanelDisplayTest, ANumberRefusedAtThePostIsTypedAgainInItsField)
{
    Tinstock* s = documentWithLines({"P001"});
    addProduct("P002", "Sugar", "1");
    struct Case {
        QLineEdit* Tinstock::*field;
        const char* refused;
        const char* named;
        const char* retyped;
    };
    const Case cases[] = {
        {&Tinstock::Edit5, "1x", "จำนวน", "10"},
        {&Tinstock::Edit10, "1e20", "ราคาซื้อ/หน่วย", "12"},
    };
    dialogs::setHandler(nullptr);
    for (const Case& c : cases) {
        QLineEdit* field = s->*c.field;
        SCOPED_TRACE(display::nameOf(field).toStdString());
        display::clickOn(s->BitBtn1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return display::hasFocus(s->MaskEdit1); }));
        display::typeHere(QStringLiteral("P002"));
        enterAlong({s->MaskEdit1, s->DBEdit17, s->DBEdit18, s->Edit5});
        field->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->selectedText() == field->text(); }));
        display::typeHere(QString::fromLatin1(c.refused));
        s->Button2->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return display::hasFocus(s->Button2); }));

        QString said;
        answerTheNextBoxWithEnter(said);
        QTest::keyClick(s->Button2, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitForWindowActive(s));
        EXPECT_EQ(QStringLiteral("ตัวเลข...ไม่ถูกต้อง ") + QString::fromUtf8(c.named), said);
        EXPECT_EQ(0, folder->count("order1", "pro_no = 'P002'"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return display::hasFocus(field); }))
            << "focus on " << display::nameOf(QApplication::focusWidget()).toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->selectedText() == field->text(); }));
        display::typeHere(QString::fromLatin1(c.retyped));
        EXPECT_EQ(QString::fromLatin1(c.retyped), field->text());

        // The next Enter posts what was typed.
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return folder->count("order1", "pro_no = 'P002'") == 1; }));
        const QString column = c.field == &Tinstock::Edit5 ? QStringLiteral("pro_qty") : QStringLiteral("unit_price");
        EXPECT_DOUBLE_EQ(QString::fromLatin1(c.retyped).toDouble(),
                         folder->scalar("select " + column + " from order1 where pro_no = 'P002'").toDouble());
        display::clickOn(s->Button1);
        folder->exec("delete from order1 where pro_no = 'P002'");
    }
}

// Up and Down in the lines grid beside the open panel choose the line the
// Edit button opens; until then OK writes the line the panel shows, never
// the product or the figures of the row the grid moved to.
TEST_F(PurchasePanelDisplayTest, TheLinesGridBesideTheOpenPanelChoosesTheLineEditOpens)
{
    myVar::MPASS_EDIT = true;
    Tinstock* s = documentWithLines({"P001", "P002", "P003"});
    addProduct("P004", "P004", "1");
    QTableView* grid = s->DBGrid2;
    const auto arrows = [&](std::initializer_list<Qt::Key> keys, int row) {
        int column = 0;
        while (grid->isColumnHidden(column))
            ++column;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                          grid->visualRect(grid->model()->index(0, column)).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return display::hasFocus(grid) && grid->currentIndex().row() == 0; }))
            << "focus on " << display::nameOf(QApplication::focusWidget()).toStdString();
        for (Qt::Key key : keys)
            QTest::keyClick(QApplication::focusWidget(), key);
        ASSERT_TRUE(QTest::qWaitFor([&] { return grid->currentIndex().row() == row; }))
            << "the grid stands on row " << grid->currentIndex().row();
    };

    // A new line of P004: the grid moved to P002 before OK.
    display::clickOn(s->BitBtn1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return display::hasFocus(s->MaskEdit1); }));
    display::typeHere(QStringLiteral("P004"));
    QTest::keyClick(s->MaskEdit1, Qt::Key_Return);
    s->Edit5->setText(QStringLiteral("9"));
    arrows({Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, 1);
    display::clickOn(s->Button2);
    EXPECT_DOUBLE_EQ(9, storedQuantity("P004"));
    EXPECT_DOUBLE_EQ(1, storedQuantity("P002"));
    EXPECT_EQ(4, folder->count("order1"));

    // P001 opened by Edit, the grid moved to P003: OK still changes P001.
    arrows({}, 0);
    display::clickOn(s->BitBtn3);
    ASSERT_EQ(Mode::Edit, s->MYMODE2);
    ASSERT_EQ(QStringLiteral("P001"), s->MaskEdit1->text());
    arrows({Qt::Key_Down, Qt::Key_Down}, 2);
    s->Edit5->setText(QStringLiteral("5"));
    display::clickOn(s->Button2);
    EXPECT_DOUBLE_EQ(5, storedQuantity("P001"));
    EXPECT_DOUBLE_EQ(1, storedQuantity("P003"));

    // Edit pressed on the row the grid shows opens that line.
    arrows({Qt::Key_Down, Qt::Key_Down}, 2);
    display::clickOn(s->BitBtn3);
    EXPECT_EQ(QStringLiteral("P003"), s->MaskEdit1->text());
    s->Edit5->setText(QStringLiteral("7"));
    display::clickOn(s->Button2);
    EXPECT_DOUBLE_EQ(7, storedQuantity("P003"));
    EXPECT_DOUBLE_EQ(5, storedQuantity("P001"));
    EXPECT_DOUBLE_EQ(1, storedQuantity("P002"));
}

// The permission panel opens in the totals' row, not beside the header:
// every header field keeps its place and size while it asks and once the
// permission is given, and the window stays on the desk.
TEST_F(PurchasePanelDisplayTest, TheHeaderKeepsItsWidthWhileThePermissionPanelIsOpen)
{
    folder->exec("insert into market (usrname, passwd, ac1) values ('boss', 'pw', 3)");
    Tinstock* s = documentWithLines({"P001"});
    const QList<QWidget*> header = {s->Edit2, s->Edit3, s->Edit4, s->Edit9, s->DBEdit2, s->DBEdit1,
                                    s->ComboBox1, s->DBEdit4, s->DBEdit3, s->ComboBox3};
    // Where a field stands in the window, and its size.
    const auto placeOf = [s](const QWidget* field) {
        const QRect r(field->mapTo(s, QPoint(0, 0)), field->size());
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    };
    const auto expectHeaderAsBefore = [&](const std::vector<std::string>& before, const char* when) {
        SCOPED_TRACE(when);
        for (qsizetype i = 0; i < header.size(); ++i) {
            EXPECT_EQ(before[size_t(i)], placeOf(header[i])) << display::nameOf(header[i]).toStdString();
            EXPECT_TRUE(display::seenAtItsPlace(header[i])) << display::nameOf(header[i]).toStdString();
        }
        display::expectOnTheDesk(s, when);
    };
    ASSERT_TRUE(display::waitFor([&] { return display::seenAtItsPlace(header.last()); }));
    std::vector<std::string> before;
    for (QWidget* field : header)
        before.push_back(placeOf(field));

    display::clickOn(s->BitBtn3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return s->Panel17->isVisible() && display::hasFocus(s->Edit18); }));
    // The panel's fields stand where they are seen once the layout is done.
    ASSERT_TRUE(display::waitFor([&] { return display::seenAtItsPlace(s->Button16); }));
    expectHeaderAsBefore(before, "asking");
    EXPECT_TRUE(display::seenAtItsPlace(s->Edit18));
    EXPECT_TRUE(display::seenAtItsPlace(s->Button16));

    display::typeHere(QStringLiteral("boss"));
    QTest::keyClick(s->Edit18, Qt::Key_Return);
    display::typeHere(QStringLiteral("pw"));
    display::clickOn(s->Button16);
    ASSERT_TRUE(display::waitFor([&] { return display::seenAtItsPlace(s->Button15); }));
    expectHeaderAsBefore(before, "given");
    EXPECT_TRUE(display::seenAtItsPlace(s->Button15));
}

}  // namespace

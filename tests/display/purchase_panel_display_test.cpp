// The purchase line panel on a real display with a window manager, each test
// on the screen's first opening in a fresh process: a number the post refused
// is typed again in its own field, the lines grid beside the open panel
// takes the arrows for the line Edit opens, and the header keeps its width
// while the permission panel is open.

#include "display_support.h"
#include "platform/dialogs.h"
#include "purchasing/purchase_fixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QTest>

namespace {

class PurchasePanelDisplayTest : public PurchaseTest {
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
// typed replaces the refused number in its own field, and the post goes
// through with it.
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

        // Enter goes on from the field to OK, and OK posts what was typed.
        const QList<QWidget*> path = {s->Edit5, s->Edit10, s->Edit6, s->Edit16, s->Edit17,
                                      s->Edit20, s->Edit21, s->Edit22, s->Button2};
        enterAlong(path.mid(path.indexOf(field)));
        QTest::keyClick(s->Button2, Qt::Key_Return);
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
    display::settle(100);
    std::vector<std::string> before;
    for (QWidget* field : header)
        before.push_back(placeOf(field));

    display::clickOn(s->BitBtn3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return s->Panel17->isVisible() && display::hasFocus(s->Edit18); }));
    display::settle(100);
    expectHeaderAsBefore(before, "asking");
    EXPECT_TRUE(display::seenAtItsPlace(s->Edit18));
    EXPECT_TRUE(display::seenAtItsPlace(s->Button16));

    display::typeHere(QStringLiteral("boss"));
    QTest::keyClick(s->Edit18, Qt::Key_Return);
    display::typeHere(QStringLiteral("pw"));
    display::clickOn(s->Button16);
    ASSERT_TRUE(QTest::qWaitFor([&] { return s->Button15->isVisible(); }));
    display::settle(100);
    expectHeaderAsBefore(before, "given");
    EXPECT_TRUE(display::seenAtItsPlace(s->Button15));
}

}  // namespace

// Room income on a real display with a window manager, on its first opening
// in a fresh process (a Thai screen, then an English one): the arrows in its
// choices only move the choice, so the room typed stays and the keyboard
// stays in the group.

#include "core/myVar.h"
#include "display_support.h"
#include "platform/controls.h"
#include "reports/crbuy_sale_room.h"
#include "reports/report_fixture.h"

#include <QApplication>
#include <algorithm>
#include <QLineEdit>
#include <QTest>

namespace {

using crbuy_sale_room::Trbuy_sale_room;

class RoomIncomeDisplayTest : public ReportTest {
protected:
    Trbuy_sale_room* openFirst(const char* langque)
    {
        myVar::M_LANGQUE = QString::fromLatin1(langque);
        auto* s = open<Trbuy_sale_room>();
        EXPECT_TRUE(display::showActive(s));
        return s;
    }

    // The item `index` of a group.
    static QWidget* item(const platform::RadioGroup* group, int index)
    {
        return group->findChild<QWidget*>(group->objectName() + QLatin1Char('_') + QString::number(index));
    }
};

TEST_F(RoomIncomeDisplayTest, TheArrowsInItsChoicesActAsTheirClicksWithTheFocusKeptInTheGroup)
{
    convert::setToday(QDate(2024, 3, 5));
    setHaveVat("0");
    for (const char* room : {"0101", "0202"}) {
        const QString invNo = QStringLiteral("INVN100") + QString::fromLatin1(room);
        addSale({.inv_no = invNo, .inv_date = QStringLiteral("05/03/2024")});
        addSaleLine({.inv_no = invNo, .pro_no = QString::fromLatin1(room), .pro_type = 0});
        folder->exec("update invoice set accessory_no = :room where inv_no = :inv",
                     {{":room", QString::fromLatin1(room)}, {":inv", invNo}});
    }
    for (const char* langque : {"0", "1"}) {
        SCOPED_TRACE(langque);
        Trbuy_sale_room* s = openFirst(langque);
        // Down to one room shows the room field, empty, as the click does;
        // the focus stays on the item.
        display::clickOn(item(s->RadioGroup1, 0));
        ASSERT_EQ(0, s->RadioGroup1->itemIndex());
        ASSERT_FALSE(s->Edit1->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_TRUE(QTest::qWaitFor([&] { return display::hasFocus(item(s->RadioGroup1, 1)); }))
            << "focus on " << display::nameOf(QApplication::focusWidget()).toStdString();
        EXPECT_EQ(1, s->RadioGroup1->itemIndex());
        EXPECT_TRUE(s->Edit1->isVisible());
        EXPECT_TRUE(display::seenAtItsPlace(s->Edit1));

        // The room typed, then Tab on into the sort choice, which it enters
        // on the item chosen: each arrow is a sort click, which empties the
        // room typed as the click does, the focus staying in the group.
        display::clickOn(s->Edit1);
        display::typeHere(QStringLiteral("0101"));
        QWidget* entered = display::tabUntilIn(s->RadioGroup3, Qt::Key_Tab);
        ASSERT_NE(nullptr, entered);
        // Tab enters on the item chosen, the first when none is.
        int chosen = std::max(0, s->RadioGroup3->itemIndex());
        ASSERT_EQ(item(s->RadioGroup3, chosen), entered);
        const struct {
            Qt::Key key;
            int step;
        } steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 1}, {Qt::Key_Right, 1}, {Qt::Key_Up, -1}};
        for (const auto& step : steps) {
            chosen += step.step;
            QTest::keyClick(QApplication::focusWidget(), step.key);
            EXPECT_TRUE(QTest::qWaitFor([&] { return display::hasFocus(item(s->RadioGroup3, chosen)); }))
                << "focus on " << display::nameOf(QApplication::focusWidget()).toStdString();
            EXPECT_EQ(chosen, s->RadioGroup3->itemIndex());
            EXPECT_EQ(QString(), s->Edit1->text());
            EXPECT_TRUE(s->Edit1->isVisible());
        }

        // One room typed again, Process lists that room only.
        display::clickOn(s->Edit1);
        display::typeHere(QStringLiteral("0101"));
        display::clickOn(s->SpeedButton3);
        EXPECT_TRUE(QTest::qWaitFor([&] { return s->rows().count() == 1; })) << s->rows().count();
        EXPECT_EQ(QStringLiteral("0101"), s->rows().text(0, QStringLiteral("ACCESSORY_NO")));

        // Up, back to all rooms: the room field hidden, Process lists both.
        item(s->RadioGroup1, 1)->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return display::hasFocus(item(s->RadioGroup1, 1)); }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        EXPECT_TRUE(QTest::qWaitFor([&] { return display::hasFocus(item(s->RadioGroup1, 0)); }));
        EXPECT_EQ(0, s->RadioGroup1->itemIndex());
        EXPECT_FALSE(s->Edit1->isVisible());
        display::clickOn(s->SpeedButton3);
        EXPECT_TRUE(QTest::qWaitFor([&] { return s->rows().count() == 2; })) << s->rows().count();
        s->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace

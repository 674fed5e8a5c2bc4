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

TEST_F(RoomIncomeDisplayTest, AnArrowInSortByMovesTheChoiceOnlyAndKeepsTheRoomTyped)
{
    for (const char* langque : {"0", "1"}) {
        SCOPED_TRACE(langque);
        Trbuy_sale_room* s = openFirst(langque);
        // Sorted by the first item, one room chosen and its code typed, then
        // Tab on into the sort choice, which it enters on the item chosen.
        display::clickOn(item(s->RadioGroup3, 0));
        ASSERT_EQ(0, s->RadioGroup3->itemIndex());
        display::clickOn(item(s->RadioGroup1, 1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return display::hasFocus(s->Edit1); }));
        display::typeHere(QStringLiteral("0101"));
        ASSERT_EQ(item(s->RadioGroup3, 0), display::tabUntilIn(s->RadioGroup3, Qt::Key_Tab));
        const struct {
            Qt::Key key;
            int chosen;
        } steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Right, 3}, {Qt::Key_Up, 2}};
        for (const auto& step : steps) {
            QTest::keyClick(QApplication::focusWidget(), step.key);
            EXPECT_TRUE(QTest::qWaitFor([&] { return display::hasFocus(item(s->RadioGroup3, step.chosen)); }))
                << "focus on " << display::nameOf(QApplication::focusWidget()).toStdString();
            EXPECT_EQ(step.chosen, s->RadioGroup3->itemIndex());
            EXPECT_EQ(QStringLiteral("0101"), s->Edit1->text());
            EXPECT_TRUE(s->Edit1->isVisible());
        }

        // The same in the room choice: back to all rooms with the arrow, the
        // code kept for when one room is chosen again.
        item(s->RadioGroup1, 1)->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return display::hasFocus(item(s->RadioGroup1, 1)); }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        EXPECT_TRUE(QTest::qWaitFor([&] { return display::hasFocus(item(s->RadioGroup1, 0)); }));
        EXPECT_EQ(0, s->RadioGroup1->itemIndex());
        EXPECT_EQ(QStringLiteral("0101"), s->Edit1->text());
        s->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace

// Both document screens deleted while shown (as a test's tear-down or the
// program's end may do, where the desk's Exit hides the window first), the
// clerk in a grid with a list open: the window goes away without reading
// what it has already freed. A read of freed memory shows here only under
// valgrind or AddressSanitizer; run this file under one of them after a
// change to a screen's members or destructor.

#include "cmobile_fixture.h"
#include "purchasing/cInstock.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace {

class ShownScreenTest : public StayScreenTest {};

template <typename Screen>
void deleteShown(Screen* screen, QWidget* focused, QComboBox* list)
{
    screen->show();
    screen->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(screen->isVisible());
    // The clerk stands in a grid, a list open.
    focused->setFocus();
    list->showPopup();
    QCoreApplication::processEvents();
    ASSERT_TRUE(list->view()->isVisible());
    QPointer<Screen> guard(screen);
    delete screen;
    EXPECT_TRUE(guard.isNull());
}

}  // namespace

TEST_F(ShownScreenTest, AStayScreenShownCanBeDeleted)
{
    addDocument({"INVN1000001", "0005"});
    addLine("INVN1000001", "P1", 1, 100);
    addLine("INVN1000001", "P2", 2, 50);
    Tmobile* w = open("0");
    ASSERT_QSTRING_EQ("INVN1000001", w->T.TINV_NO);
    ASSERT_TRUE(w->DBGrid2->currentIndex().isValid());
    deleteShown(w, w->ComboBox3, w->ComboBox3);
}

TEST_F(ShownScreenTest, APurchaseScreenShownCanBeDeleted)
{
    myVar::M_PARA = QStringLiteral("0");
    auto* s = new Tinstock;
    s->FormActivate();
    deleteShown(s, s->DBGrid2, s->ComboBox1);
}

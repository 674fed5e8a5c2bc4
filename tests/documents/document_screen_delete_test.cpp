// Both document screens deleted while shown (as a test's tear-down or the
// program's end may do, where the desk's Exit hides the window first): the
// window goes away without reading what it has already freed, whether the
// clerk stands in a grid with a list open or in the document date with a
// date typed, whose exit handler writes into the screen's header. Such a
// read shows only under AddressSanitizer: test.sh runs this file once more
// in a build of its own with it (tests_shown_screen).

#include "cmobile_fixture.h"
#include "purchasing/cInstock.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace {

class ShownScreenTest : public StayScreenTest {};

// Deletes `screen` shown, the focus in `focused`, `list` (where one is
// given) open.
template <typename Screen>
void deleteShown(Screen* screen, QWidget* focused, QComboBox* list)
{
    screen->show();
    screen->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(screen->isVisible());
    focused->setFocus();
    QCoreApplication::processEvents();
    if (list != nullptr) {
        list->showPopup();
        QCoreApplication::processEvents();
        ASSERT_TRUE(list->view()->isVisible());
    } else {
        // The field still holds the focus as the window goes.
        ASSERT_TRUE(focused->hasFocus());
    }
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

TEST_F(ShownScreenTest, AStayScreenShownCanBeDeletedWithADateTyped)
{
    addDocument({"INVN1000001", "0005"});
    Tmobile* w = open("0");
    ASSERT_QSTRING_EQ("INVN1000001", w->T.TINV_NO);
    w->MPASS_EDIT = true;
    w->SpeedButton4Click();
    ASSERT_EQ(Mode::Edit, w->MYMODE);
    w->DBEdit1->setText(QStringLiteral("14/03/2026"));
    deleteShown(w, w->DBEdit1, nullptr);
}

TEST_F(ShownScreenTest, APurchaseScreenShownCanBeDeleted)
{
    myVar::M_PARA = QStringLiteral("0");
    auto* s = new Tinstock;
    s->FormActivate();
    deleteShown(s, s->DBGrid2, s->ComboBox1);
}

TEST_F(ShownScreenTest, APurchaseScreenShownCanBeDeletedWithADateTyped)
{
    myVar::M_PARA = QStringLiteral("0");
    auto* s = new Tinstock;
    s->FormActivate();
    s->SpeedButton1Click();
    ASSERT_EQ(Mode::Add, s->MYMODE);
    s->DBEdit1->setText(QStringLiteral("14/03/2026"));
    deleteShown(s, s->DBEdit1, nullptr);
}

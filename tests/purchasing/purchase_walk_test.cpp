// The road of one purchase as a user walks it, in each screen language: the
// screen opened from the menu, Add, the vendor chosen in the vendor register,
// Save, two lines (one of a product that counts stock), a line deleted under
// the edit permission, the document deleted. Buttons are clicked, so each
// must be wired to its handler.

#include "purchase_fixture.h"

#include "app/cmain.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QPixmap>

namespace {

struct Walk {
    const char* langque;
    const char* name;
};

// Printed as its language, so the test's name is the same in every build.
void PrintTo(const Walk& w, std::ostream* os)
{
    *os << w.name;
}

class PurchaseWalkTest : public PurchaseTest, public ::testing::WithParamInterface<Walk> {
protected:
    void grab(Tinstock* screen, const char* step)
    {
        const QString dir = qEnvironmentVariable("PURCHASE_GRABS");
        if (dir.isEmpty())
            return;
        QApplication::processEvents();
        screen->grab().save(QDir(dir).filePath(QStringLiteral("%1-%2.png").arg(QString::fromLatin1(GetParam().name),
                                                                             QString::fromLatin1(step))));
    }
    // The code typed into the line panel's code field and Enter pressed.
    void pick(Tinstock* screen, const char* code)
    {
        screen->MaskEdit1Enter();
        screen->MaskEdit1->setText(QString::fromLatin1(code));
        screen->MaskEdit1KeyPress();
    }
    double product(const char* column, const char* code) const
    {
        return folder->scalar(QStringLiteral("select %1 from product where pro_no = :p").arg(QString::fromLatin1(column)),
                              {{":p", QString::fromLatin1(code)}})
            .toDouble();
    }
};

TEST_P(PurchaseWalkTest, APurchaseFromAddToDelete)
{
    addProduct("P001", "กาแฟคั่ว 500 กรัม", "1", 5, 120);
    addProduct("P002", "กระดาษเช็ดปาก", "0", 0, 35);
    folder->exec("insert into market (usrname, passwd, ac1) values ('boss', 'pw', 3)");
    myVar::M_LANGQUE = QString::fromLatin1(GetParam().langque);
    cmain::MPARAMETER = 3;
    cmain::Tmain window;
    window.mminstockClick();
    QPointer<Tinstock> opened = cInstock::instock;
    ASSERT_TRUE(opened);
    screens.push_back(opened);
    Tinstock* screen = opened;
    screen->resize(1280, 700);
    grab(screen, "1-opened");

    screen->SpeedButton1->click();
    pickFirstVendor(screen);
    EXPECT_QSTRING_EQ("V001", screen->Edit2->text());
    EXPECT_EQ(5, screen->ComboBox1->currentIndex());  // "30 ว." in the register, in every language
    EXPECT_QSTRING_EQ("attn V001", screen->Edit23->text());
    grab(screen, "2-vendor");

    dialogs->type("000001");
    screen->Button88->click();
    ASSERT_QSTRING_EQ("PURN3000001", screen->DBEdit2->text()) << dialogs->lastText().toStdString();
    EXPECT_FALSE(screen->Panel9->isHidden());

    screen->BitBtn1->click();
    pick(screen, "P001");
    EXPECT_QSTRING_EQ("5", screen->Edit1->text());  // the opening quantity, nothing bought yet
    screen->Edit5->setText("10");
    screen->Edit10->setText("125");
    screen->DBEdit17->setText("L1");
    screen->Edit16->setText("190");
    screen->Button2->click();
    EXPECT_DOUBLE_EQ(125.0, product("pro_bprice", "P001"));
    EXPECT_DOUBLE_EQ(190.0, product("pro_sprice", "P001"));
    pick(screen, "P001");
    EXPECT_QSTRING_EQ("15", screen->Edit1->text());

    pick(screen, "P002");
    screen->Edit5->setText("3");
    screen->Edit10->setText("36");
    screen->Button2->click();
    EXPECT_DOUBLE_EQ(35.0, product("pro_bprice", "P002"));
    EXPECT_EQ(2, folder->count("order1"));
    EXPECT_QSTRING_EQ("1,308.00", screen->Panel3->text());  // less the vendor's bill discount of 50
    grab(screen, "3-lines");
    screen->Button1->click();

    screen->BitBtn2->click();
    EXPECT_FALSE(screen->Panel17->isHidden());
    screen->Edit18->setText("boss");
    screen->Edit19->setText("pw");
    grab(screen, "4-permission");
    screen->Button16->click();
    ASSERT_TRUE(myVar::MPASS_EDIT);
    screen->BitBtn3->click();
    EXPECT_EQ(Mode::Edit, screen->MYMODE2);
    EXPECT_FALSE(screen->Panel8->isHidden());
    screen->Button1->click();
    EXPECT_TRUE(screen->Panel8->isHidden());
    screen->SpeedButton4->click();
    EXPECT_EQ(Mode::Edit, screen->MYMODE);
    screen->SpeedButton6->click();
    EXPECT_EQ(Mode::Normal, screen->MYMODE);
    screen->SpeedButton5->click();
    EXPECT_EQ(screen->Inv_Seek, screen->PageControl1->currentWidget());
    screen->Button6Click();
    for (int left = 2; left > 0; --left) {
        dialogs->answer(dialogs::mrYes);
        screen->BitBtn2->click();
        EXPECT_EQ(left - 1, folder->count("order1"));
    }
    grab(screen, "5-no-lines");

    dialogs->answer(dialogs::mrYes).answer(dialogs::mrYes);
    screen->SpeedButton3->click();
    EXPECT_EQ(0, folder->count("order0"));
    EXPECT_QSTRING_EQ("", screen->DBEdit2->text());
    grab(screen, "6-deleted");

    screen->SpeedButton2->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(opened.isNull());
}

INSTANTIATE_TEST_SUITE_P(Languages, PurchaseWalkTest,
                         ::testing::Values(Walk{"0", "thai"}, Walk{"1", "english"}, Walk{"2", "lao"}),
                         [](const ::testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

}  // namespace

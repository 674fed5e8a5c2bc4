// The about box: the name and version, the SQL dialect, the network
// addresses and the Test button.

#include "test_support.h"
#include "screen_support.h"

#include "core/cAboutMe.h"
#include "core/myVar.h"

#include <QHostAddress>
#include <QLayout>
#include <QNetworkInterface>

namespace {

// Holds at most one box through a QPointer, which turns null if the box deletes itself, so
// TearDown can delete it whatever the test did.
class AboutTest : public ProgramTest {
protected:
    void TearDown() override
    {
        delete box;
        ProgramTest::TearDown();
    }

    TAboutMe* open()
    {
        box = new TAboutMe;
        box->show();
        return box;
    }

    QPointer<TAboutMe> box;
};

}  // namespace

TEST_F(AboutTest, NamesTheProgramAndItsVersion)
{
    open();
    EXPECT_QSTRING_EQ("RuravEVIRA", box->Label5->text());
    EXPECT_QSTRING_EQ("โปรแกรมบริหารโรงแรม รีสอร์ท", box->Label3->text());
    EXPECT_QSTRING_EQ("VER 7.9", box->Label7->text());
    EXPECT_QSTRING_EQ("Test", box->Button1->text());
    EXPECT_QSTRING_EQ("เลิก... ครับ", box->Image2->toolTip());
    EXPECT_FALSE(box->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(QSize(548, 502), box->size());
}

TEST_F(AboutTest, TheDialectLabelShowsOneToFourAndOneOtherwise)
{
    // The dialect is compared as exact text: " 3" with its leading blank falls back to 1, just as
    // "5" and the empty text do.
    const struct {
        const char* dialect;
        const char* shown;
    } cases[] = {{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "1"}, {"", "1"}, {" 3", "1"}};
    for (const auto& c : cases) {
        // Set before the box is built, since this box is never shown and its label must be right
        // after construction alone.
        myVar::M_SELECT_DATABASE = c.dialect;
        TAboutMe about;
        EXPECT_QSTRING_EQ(c.shown, about.Label11->text()) << c.dialect;
    }
}

TEST_F(AboutTest, TheAddressLabelListsEveryAddressOnALineOfItsOwn)
{
    // The last address ends with CR LF too, and an empty list leaves the bare prefix.
    EXPECT_QSTRING_EQ("IP 192.168.1.5\r\n10.0.0.7\r\n",
                      cAboutMe::addressLabel({"192.168.1.5", "10.0.0.7"}));
    EXPECT_QSTRING_EQ("IP ", cAboutMe::addressLabel({}));
}

TEST_F(AboutTest, TheAddressesAreLookedUpOnTheFirstActivationOnly)
{
    // Built without open(), because showing the box would replace the placeholder before it can be
    // checked.
    box = new TAboutMe;
    EXPECT_QSTRING_EQ("IP xxx.xxx.xxx.xxx", box->Label12->text());
    EXPECT_TRUE(box->MFIRST_SHOW);
    box->show();
    const QStringList addresses = TAboutMe::GETIPS();
    for (const QString& a : addresses)
        EXPECT_EQ(4, a.split('.').size()) << a.toStdString();
    // The machine's IPv4 addresses as the system lists them, the loopback last.
    QString expected = QStringLiteral("IP ");
    // Loopback addresses are gathered apart and appended at the end, so the expected text does not
    // depend on where the system lists them.
    QString loopback;
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            (a.isLoopback() ? loopback : expected) += a.toString() + QStringLiteral("\r\n");
    }
    EXPECT_QSTRING_EQ(expected + loopback, box->Label12->text());
    EXPECT_FALSE(box->MFIRST_SHOW);

    // A marker text reveals a second look-up: neither a direct FormActivate() nor hiding and
    // showing again may overwrite it once MFIRST_SHOW is false.
    box->Label12->setText("kept");
    box->FormActivate();
    box->hide();
    box->show();
    EXPECT_QSTRING_EQ("kept", box->Label12->text());
}

TEST_F(AboutTest, TestShowsTheDatabaseFile)
{
    open();
    box->Button1->click();
    EXPECT_EQ(QStringList{folder->path() + "dat_hotel.s3db"}, dialogs->texts());
}

TEST_F(AboutTest, TheClosePictureHidesTheBox)
{
    open();
    clickOn(box->Image2);
    // A deleteLater() would take effect only here, so the null check after it proves that the box
    // was hidden and not destroyed.
    runDeferredDeletes();
    ASSERT_FALSE(box.isNull());
    EXPECT_FALSE(box->isVisible());
}

TEST_F(AboutTest, EveryAddressListedIsSeenWhole)
{
    open();
    const QStringList addresses{"192.168.1.5", "10.0.0.7", "172.16.0.9", "100.64.1.2"};
    box->Label12->setText(cAboutMe::addressLabel(addresses));
    // Layouts are otherwise recomputed later by the event loop. The outer one goes first because
    // it gives Panel1 the size within which the panel places its own children.
    box->layout()->activate();
    box->Panel1->layout()->activate();
    const QFontMetrics metrics(box->Label12->font());
    // With a line height of 15 pixels, the four addresses need a label at least 60 high.
    EXPECT_GE(box->Label12->height(), int(addresses.size()) * metrics.height());
    EXPECT_TRUE(box->Panel1->rect().contains(box->Label12->geometry()));
    EXPECT_FALSE(box->Label12->geometry().intersects(box->Button1->geometry()));
}

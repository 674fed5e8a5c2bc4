// The stay screen's frame: first activation per mode and kind, captions per
// language, Add and Cancel.

#include "cmobile_fixture.h"
#include "registries/cRef_Cust_Sql.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>

namespace {

using FrameTest = StayScreenTest;

// One row of the activation table: para is handed to open() and haveVat goes into
// myVar::MHAVE_VAT, and the five flags are what the shown window must then report. discountShown
// is checked on both DBEdit6 and Label19.
struct ActivationCase {
    const char* para;
    const char* haveVat;
    bool addShown;
    bool addEnabled;
    bool navigatorShown;
    bool receiptShown;
    bool discountShown;
};

TEST_F(FrameTest, FirstActivationSetsTheButtonsByModeAndKind)
{
    // The four rows cover both modes with both kinds. Add is enabled for para "1" only but also
    // shown for a VAT screen, the navigator and Button5 follow para "0", and the discount depends
    // on the kind alone.
    const ActivationCase cases[] = {
        {"1", "0", true, true, false, false, true},
        {"0", "0", false, false, true, true, true},
        {"1", "1", true, true, false, false, false},
        // A VAT screen opened to edit shows Add but never enables it.
        {"0", "1", true, false, true, true, false},
    };
    for (const ActivationCase& c : cases) {
        SCOPED_TRACE(std::string(c.para) + " / " + c.haveVat);
        // The kind has to be in place before open(), since the window takes it over while being
        // set up.
        myVar::MHAVE_VAT = QString::fromLatin1(c.haveVat);
        // "0" gives kind 1 and a document numbered INVN1000001; "1" gives kind 2 and INVV2000001,
        // so the stay on file is of the kind the screen works with.
        const int kind = c.haveVat[0] == '0' ? 1 : 2;
        addDocument({kind == 1 ? "INVN1000001" : "INVV2000001"});
        Tmobile* w = open(c.para);
        // Qt reports a child as visible only once its window is shown, so without this each
        // expectation of true below would fail.
        w->show();
        EXPECT_EQ(kind, w->HMPARAMETER);
        // The global must follow the window's own kind; the third row proves it by moving both
        // from 1 to 2.
        EXPECT_EQ(kind, cmain::MPARAMETER);
        EXPECT_EQ(c.addShown, w->SpeedButton1->isVisible());
        EXPECT_EQ(c.addEnabled, w->SpeedButton1->isEnabled());
        EXPECT_EQ(c.navigatorShown, w->DBNavigator1->isVisible());
        EXPECT_EQ(c.receiptShown, w->Button5->isVisible());
        EXPECT_EQ(c.discountShown, w->DBEdit6->isVisible());
        EXPECT_EQ(c.discountShown, w->Label19->isVisible());
        // The tax total and its captions belong to a VAT stay only.
        for (QLabel* l : {w->Label60, w->Label16, w->Label62})
            EXPECT_EQ(kind == 2, l->isVisible()) << l->objectName().toStdString();
        EXPECT_EQ(Mode::Normal, w->MYMODE);
        EXPECT_QSTRING_EQ("yellow", lampColour(w->Shape2));
        // The open stay of room 0001 is listed in either mode.
        EXPECT_QSTRING_EQ("0001", w->Combobox2->currentText());
        EXPECT_TRUE(w->SpeedButton4->isEnabled());
        EXPECT_TRUE(w->SpeedButton3->isEnabled());
        EXPECT_FALSE(w->Button88->isEnabled());
        EXPECT_FALSE(w->SpeedButton6->isEnabled());
        EXPECT_QSTRING_EQ("ผู้ดูแลระบบ", w->ComboBox3->currentText());
        // The set-up's busy pointer is gone once the screen is up.
        EXPECT_EQ(nullptr, QApplication::overrideCursor());
        w->close();
        // Two rows share each document number, so the stay is removed before the next pass adds it
        // again and each window opens on exactly one stay.
        folder->exec("delete from invoice");
    }
}

TEST_F(FrameTest, EditPermissionFollowsTheUserLevelAtActivation)
{
    for (int level : {1, 3, 4, 5}) {
        // The level is set before the window opens because the permission is worked out then:
        // levels 1 and 3 may edit, 4 and 5 may not, which puts the limit between 3 and 4.
        cmain::MPASS = level;
        EXPECT_EQ(level <= 3, open()->MPASS_EDIT) << level;
    }
}

TEST_F(FrameTest, MissingPicturesLeaveTheImagesEmpty)
{
    // The pictures have to be gone before open(), which is when they would be loaded. A missing
    // one must neither raise a dialog nor stop the set-up.
    QFile::remove(folder->file("refresh.jpg"));
    QFile::remove(folder->file("brand.jpg"));
    Tmobile* w = open();
    EXPECT_TRUE(w->Image1->pixmap().isNull());
    EXPECT_TRUE(w->Image3->pixmap().isNull());
    EXPECT_TRUE(dialogs->texts().isEmpty());
    // The set-up went on to the lists.
    EXPECT_GT(w->ComboBox3->count(), 0);
}

// One language's captions: langque is the second argument of open(), the other fields are UTF-8
// texts compared exactly. Leading and trailing spaces count, and so does the "&" that marks a
// shortcut key in the Thai button texts.
struct CaptionCase {
    const char* langque;
    const char* add;
    const char* save;
    const char* between;
    const char* province;
    const char* roomLabel;
    const char* firstTerm;
    const char* lineColumn0;
    const char* windowTitle;
};

TEST_F(FrameTest, CaptionsFollowTheScreenLanguage)
{
    const CaptionCase cases[] = {
        {"0", "เ&พิ่ม", "บัน&ทึก", "ถึง", "   จังหวัด", "ห้อง No.", "สด", "รหัสสินค้า",
         " การเข้าพัก - บริการ "},
        {"1", "Add", "Save", "To", "Province", "Room No.", "CASH", "Id.", " Room Service "},
        // Lao: no caption between the nights nor for the province, the Thai
        // credit terms, English where the Lao screen has no text.
        {"2", "ເພຶ່ມບຶລ", "Save", " ", " ", "ເລກຫ້ອງ", "สด", "ລະຫັດສຶນຄ້າ", "ການເຂ້າພັກ"},
    };
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(c.langque);
        Tmobile* w = open("1", c.langque);
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.add), w->SpeedButton1->text());
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.save), w->Button88->text());
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.between), w->Label83->text());
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.province), w->Label32->text());
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.roomLabel), w->Label63->text());
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.windowTitle), w->windowTitle());
        // An assertion rather than an expectation, because the last entry is read by its index
        // below. "M" must stay at 24 in each language; the focus tests select it by that number
        // too.
        ASSERT_EQ(25, w->ComboBox1->count());
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.firstTerm), w->ComboBox1->itemText(0));
        EXPECT_QSTRING_EQ("M", w->ComboBox1->itemText(24));
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.lineColumn0),
                          w->DBGrid2->model()->headerData(0, Qt::Horizontal).toString());
    }
}

TEST_F(FrameTest, AddStartsANewDocumentWithTheRoomListShown)
{
    Tmobile* w = open();
    w->show();
    w->SpeedButton1Click();

    EXPECT_EQ(Mode::Add, w->MYMODE);
    EXPECT_QSTRING_EQ("blue", lampColour(w->Shape2));
    // A new document carries a provisional number, and the field and T.TINV_NO must hold the same
    // one.
    EXPECT_TRUE(w->DBEdit2->text().startsWith("TEMP"));
    EXPECT_QSTRING_EQ(w->DBEdit2->text(), w->T.TINV_NO);
    EXPECT_QSTRING_EQ("10/03/2026", w->DBEdit1->text());
    EXPECT_QSTRING_EQ("ผู้ดูแลระบบ", w->ComboBox3->currentText());
    EXPECT_EQ(0, w->ComboBox1->currentIndex());
    EXPECT_QSTRING_EQ("0", w->DBEdit6->text());
    EXPECT_TRUE(w->Panel26->isVisible());
    // While the room-name list is open the rest of the entry is locked; taking a room is what
    // enables Panel17 again further down.
    EXPECT_FALSE(w->Panel17->isEnabled());
    EXPECT_FALSE(w->Edit2->isEnabled());
    EXPECT_FALSE(w->PageControl2->isEnabled());
    // Save and Cancel open up exactly when Add, the payment button and the line buttons close, so
    // no second document, payment or line can be started on an unsaved stay.
    EXPECT_TRUE(w->Button88->isEnabled());
    EXPECT_TRUE(w->SpeedButton6->isEnabled());
    EXPECT_FALSE(w->SpeedButton1->isEnabled());
    EXPECT_FALSE(w->Button20->isEnabled());
    EXPECT_FALSE(w->BitBtn1->isVisible());

    // Cancel does nothing while the room-name list is open.
    w->SpeedButton6Click();
    // Still adding: this is why the tests here that cancel an Add take a room first.
    EXPECT_EQ(Mode::Add, w->MYMODE);

    chooseRoom(w, "0007");
    EXPECT_QSTRING_EQ("0007", w->Combobox2->currentText());
    EXPECT_QSTRING_EQ("ห้อง 0007", w->Label48->text());
    EXPECT_QSTRING_EQ("ห้องดีลักซ์", w->lblRoomType->text());
    // The index comes with the room taken: "0007" leaves 7, where Add alone leaves 0.
    EXPECT_EQ(7, w->T.TACC_INDEX);
    EXPECT_FALSE(w->Panel26->isVisible());
    EXPECT_TRUE(w->Panel17->isEnabled());
    EXPECT_TRUE(w->Button23->isEnabled());
}

TEST_F(FrameTest, CancelShowsTheLastDocumentOfTheRoomAndOneNight)
{
    // Two stays in one room tell the last from the first, and the new document is given room 0003
    // so that coming back to 0001 shows the abandoned choice is dropped.
    addDocument({"INVN1000001", "0001"});
    addDocument({"INVN1000002", "0001"});
    Tmobile* w = open();
    w->SpeedButton1Click();
    chooseRoom(w, "0003");
    w->SpeedButton6Click();

    EXPECT_EQ(Mode::Normal, w->MYMODE);
    EXPECT_QSTRING_EQ("0001", w->Combobox2->currentText());
    EXPECT_QSTRING_EQ("INVN1000002", w->DBEdit2->text());
    // The night count falls back to one whatever was entered for the cancelled stay.
    EXPECT_QSTRING_EQ("จำนวน 1 คืน ", w->Label75->text());
    EXPECT_FALSE(w->Button88->isEnabled());
    EXPECT_TRUE(w->SpeedButton1->isEnabled());
    EXPECT_TRUE(w->Button20->isEnabled());
}

TEST_F(FrameTest, AddAfterAFullDocumentCarriesNothingOver)
{
    // The customer, booking, agent and discount are all filled in so that each has something to
    // carry over.
    addCustomer("0000001", "Alpha", "5", 3, 10);
    Doc d{"INVN1000001", "0001"};
    d.book_id = 12;
    d.broker_no = "A01";
    d.cust_disc = 3;
    addDocument(d);
    Tmobile* w = open();
    // Without these assertions the test could pass on a window that never loaded the stay, as its
    // fields would be empty from the start.
    ASSERT_QSTRING_EQ("INVN1000001", w->T.TINV_NO);
    ASSERT_QSTRING_EQ("0000001", w->cust.MCUST_NO);
    ASSERT_EQ(12, w->T.TBOOK_ID);
    // MBOOK_ID is kept apart from T.TBOOK_ID, so it gets its own value here and its own check for
    // zero below.
    w->MBOOK_ID = 12;

    w->SpeedButton1Click();
    EXPECT_TRUE(w->cust.MCUST_NO.isEmpty());
    EXPECT_TRUE(w->cust.MCUST_NAME.isEmpty());
    EXPECT_TRUE(w->cust.MCUST_CARD.isEmpty());
    EXPECT_EQ(0, w->T.TBOOK_ID);
    EXPECT_EQ(0, w->MBOOK_ID);
    EXPECT_TRUE(w->T.TBROKER_NO.isEmpty());
    EXPECT_EQ(0.0, w->T.TCUST_COM);
    EXPECT_EQ(0, w->T.TACC_INDEX);
    EXPECT_EQ(0.0, w->T.TCASH);
    // Zero belongs to the screen without VAT; a VAT screen starts the same Add with 7.
    EXPECT_EQ(0.0, w->T.TTAX_RATE);
    // The element type is spelled out so that each field is taken as a QLineEdit pointer, whatever
    // its own class.
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{w->Edit2, w->Edit3, w->Edit4, w->Edit9, w->Edit11,
                                                          w->Edit12, w->Edit13, w->Edit14, w->Edit24, w->DBEdit3,
                                                          w->DBEdit4})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    EXPECT_TRUE(w->Memo2->toPlainText().isEmpty());
    EXPECT_EQ(0, w->DBGrid2->model()->rowCount());
}

TEST_F(FrameTest, EnterInTheLineGridWalksTheFirstSixColumnsRound)
{
    addDocument({"INVN1000001", "0001"});
    addLine("INVN1000001", "P1", 1, 10);
    Tmobile* w = open();
    QAbstractItemModel* lines = w->DBGrid2->model();
    // Pairs of starting column and column after Enter: 0 moves to 1, 4 to 5, 5 wraps to 0, and 7,
    // outside the first six, stays put.
    const std::pair<int, int> steps[] = {{0, 1}, {4, 5}, {5, 0}, {7, 7}};
    for (auto [from, to] : steps) {
        w->DBGrid2->setCurrentIndex(lines->index(0, from));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent delivers at once and straight to the grid, so the window needs neither showing
        // nor focus. It does not take ownership, which lets the event live on the stack.
        QCoreApplication::sendEvent(w->DBGrid2, &enter);
        EXPECT_EQ(to, w->DBGrid2->currentIndex().column()) << from;
    }
}

TEST_F(FrameTest, AVatScreenAddsWithTheVatRate)
{
    myVar::MHAVE_VAT = "1";
    Tmobile* w = open();
    w->SpeedButton1Click();
    // The rate and the type "2" both come from the kind set before open().
    EXPECT_EQ(7.0, w->T.TTAX_RATE);
    EXPECT_QSTRING_EQ("2", w->T.TINV_TYPE);
}

// Each button runs its step when the user clicks it: Edit, Save and Discard,
// the lines' buttons and the line panel's, Search, Delete, Exit, Add and the
// customer picker.
TEST_F(FrameTest, EachButtonRunsItsStepWhenClicked)
{
    addCustomer("0000001", "Alpha");
    addDocument({"INVN1000001", "0005"});
    addLine("INVN1000001", "P1", 1, 100);
    addLine("INVN1000001", "P2", 2, 50);
    // A QPointer turns null when the window is destroyed, which is how the Exit step is checked.
    QPointer<Tmobile> w = open("0");
    w->show();
    ASSERT_QSTRING_EQ("INVN1000001", w->T.TINV_NO);

    // click() does nothing on a disabled button, so each step also proves that its button was
    // enabled in the state the step before left.
    w->SpeedButton4->click();
    EXPECT_EQ(Mode::Edit, w->MYMODE);
    w->DBEdit3->setText("group B");
    w->Button88->click();
    EXPECT_EQ(Mode::Normal, w->MYMODE);
    EXPECT_QSTRING_EQ("group B", header("ref_order"));

    w->SpeedButton4->click();
    w->DBEdit3->setText("not kept");
    w->SpeedButton6->click();
    EXPECT_EQ(Mode::Normal, w->MYMODE);
    // header() reads the stored stay, so the discarded text is shown not to have reached the
    // database.
    EXPECT_QSTRING_EQ("group B", header("ref_order"));

    w->BitBtn3->click();
    // MYMODE2 is the line panel's mode, apart from the stay's own MYMODE, which is back to Normal
    // here.
    EXPECT_EQ(Mode::Edit, w->MYMODE2);
    EXPECT_TRUE(w->Panel8->isVisible());
    w->Button1->click();
    EXPECT_FALSE(w->Panel8->isVisible());
    w->BitBtn1->click();
    EXPECT_EQ(Mode::Add, w->MYMODE2);
    EXPECT_TRUE(w->Panel8->isVisible());
    // Emptied before each counted step, so that the one dialog expected is the one this click
    // raised.
    dialogs->clear();
    w->Button2->click();  // OK on an empty line names no product
    EXPECT_EQ(1u, dialogs->shown().size());
    EXPECT_EQ(2, folder->count("invoice1"));
    w->Button1->click();

    dialogs->clear();
    // The answer is queued before the click because the question is asked and answered inside it.
    dialogs->answer(dialogs::mrNo);
    w->BitBtn2->click();  // the line delete asks first; No keeps the line
    EXPECT_EQ(1u, dialogs->shown().size());
    EXPECT_EQ(2, folder->count("invoice1"));

    w->SpeedButton5->click();
    EXPECT_EQ(w->Inv_Seek, w->PageControl1->currentWidget());
    w->Button6Click();

    dialogs->clear();
    dialogs->answer(dialogs::mrNo);
    w->SpeedButton3->click();  // the delete asks first; No keeps the stay
    EXPECT_EQ(1u, dialogs->shown().size());
    EXPECT_EQ(1, folder->count("invoice"));

    w->SpeedButton2->click();
    // Deferred deletes normally wait for the event loop, which a test body does not run; this
    // delivers them now, so the pointer can be checked at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());

    // Add is for the add menu's screen.
    w = open("1");
    w->show();
    w->SpeedButton1->click();
    EXPECT_EQ(Mode::Add, w->MYMODE);
    // The room has to be taken first, as that enables Button23, whose booking check comes before
    // the customer is chosen.
    chooseRoom(w, "0007");
    w->Button23Click();
    w->Button10->click();
    // The picker is reached through its global pointer; that it is set shows the click opened the
    // window. It is closed before the stay is cancelled.
    QPointer<TRef_Cust_Sql> picker = cRef_Cust_Sql::Ref_Cust_Sql;
    ASSERT_FALSE(picker.isNull());
    picker->close();
    w->SpeedButton6->click();
    EXPECT_EQ(Mode::Normal, w->MYMODE);
}

}  // namespace

// Add hides the line buttons beside the lines caption; the caption and the
// grid stay where they were, and so they do when the buttons come back.
TEST_F(FrameTest, TheLineButtonsHiddenOrShownLeaveTheGridWhereItIs)
{
    addDocument({"INVN1000001", "0005"});
    Tmobile* w = openShown("1");
    const auto places = [w] {
        // Showing or hiding a widget only schedules a new layout, so pending events are run before
        // the positions are read. Both are taken relative to the window, which catches a shift in
        // any parent between.
        QCoreApplication::processEvents();
        return std::pair{w->Label29->mapTo(w, QPoint()), w->DBGrid2->mapTo(w, QPoint())};
    };
    const auto browsing = places();
    ASSERT_TRUE(w->BitBtn1->isVisible());
    w->SpeedButton1Click();
    ASSERT_FALSE(w->BitBtn1->isVisible());
    // Equal positions with the buttons hidden mean their space is not given up to the caption or
    // the grid.
    EXPECT_EQ(browsing, places());
    chooseRoom(w, "0001");
    w->SpeedButton6Click();
    ASSERT_TRUE(w->BitBtn1->isVisible());
    EXPECT_EQ(browsing, places());
}

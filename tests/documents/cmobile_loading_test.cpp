// The stay screen's loading of a document, the search tab and the customer:
// the code field, the customer list and the customer register as a picker.

#include "cmobile_fixture.h"

#include "registries/cRef_Cust_Sql.h"

namespace {

using LoadingTest = StayScreenTest;

// The fixture rows give the stored total, the lines and the register different values, so each
// expectation shows which source a field was filled from. They go in before the window opens,
// because opening is what loads the document.
TEST_F(LoadingTest, LoadsAnOpenDocumentWithItsCustomerLinesAndTotals)
{
    addCustomer("0000001", "Alpha Register Name");
    folder->exec("insert into broker (broker_no, broker_name) values ('A01', 'Travel Co')");
    Doc d{"INVN1000001", "0004"};
    d.broker_no = "A01";
    // Deliberately not the sum of the lines, 2 x 100 + 3 x 800 = 2,600, so that the stored total
    // and the calculated one can be told apart below.
    d.sum_total = 1234.5;
    d.cust_cre = "5";
    d.book_id = 7;
    addDocument(d);
    addLine("INVN1000001", "P1", 2, 100);
    // Added after P1 yet expected above it in the grid, so an order that merely followed insertion
    // would fail.
    addLine("INVN1000001", "0004", 3, 800, 0);
    Tmobile* w = open();

    EXPECT_QSTRING_EQ("INVN1000001", w->DBEdit2->text());
    EXPECT_QSTRING_EQ("0004", w->Combobox2->currentText());
    EXPECT_QSTRING_EQ("red", lampColour(w->Shape6));
    EXPECT_FALSE(w->Button13->isEnabled());
    // The customer comes from the register, the term from the document.
    EXPECT_QSTRING_EQ("Alpha Register Name", w->Edit3->text());
    EXPECT_QSTRING_EQ("Province 0000001", w->Edit11->text());
    EXPECT_QSTRING_EQ("CARD-0000001", w->cust.MCUST_CARD);
    EXPECT_EQ(5, w->ComboBox1->currentIndex());
    EXPECT_QSTRING_EQ("Travel Co", w->Edit24->text());
    EXPECT_QSTRING_EQ("REF-INVN1000001", w->DBEdit3->text());
    EXPECT_QSTRING_EQ("remark INVN1000001", w->Memo2->toPlainText());
    EXPECT_EQ(7, w->T.TBOOK_ID);
    EXPECT_EQ(QDate(2026, 3, 10), w->DateTimePicker1->date());
    EXPECT_EQ(QDate(2026, 3, 12), w->DateTimePicker2->date());
    // Three agrees with 10, 11 and 12 March counted inclusively, and with the quantity on the room
    // line.
    EXPECT_QSTRING_EQ("จำนวน 3 คืน ", w->Label75->text());
    // Room charge first, then the other lines.
    EXPECT_EQ((QStringList{"0004", "P1"}), column(w->DBGrid2, 0));
    // The panel shows the header's stored total, while MGRANDTOTAL is worked out from the lines.
    EXPECT_QSTRING_EQ("1,234.50", w->Panel3->text());
    EXPECT_DOUBLE_EQ(2600.0, w->MGRANDTOTAL);
    EXPECT_TRUE(w->BitBtn1->isEnabled());
}

// Add shows every total blank, none of the stay shown before.
TEST_F(LoadingTest, AddBlanksTheTotalsOfTheDocumentShownBefore)
{
    Doc d{"INVN1000001", "0004"};
    d.sum_total = 1234.5;
    addDocument(d);
    Tmobile* w = open();
    // These must hold before Add is pressed; on labels that were blank from the start, the loop
    // below would prove nothing.
    ASSERT_QSTRING_EQ("1,234.50", w->Label55->text());
    ASSERT_QSTRING_EQ("0.00", w->Label19->text());
    ASSERT_QSTRING_EQ("1,234.50", w->Panel3->text());

    w->SpeedButton1Click();
    for (QLabel* total : {w->Label55, w->Label19, w->Label16, w->Panel3})
        EXPECT_QSTRING_EQ("", total->text()) << total->objectName().toStdString();
}

// A register row that no longer exists must not stop the load: the document still appears, with
// its customer fields empty.
TEST_F(LoadingTest, LoadsAClosedDocumentAndOneWhoseCustomerIsGone)
{
    Doc d{"INVN1000001", "0004", "0"};
    // No customer is added under this number, so the lookup finds nothing.
    d.cust_no = "0000404";
    addDocument(d);
    Tmobile* w = open("0");
    EXPECT_QSTRING_EQ("INVN1000001", w->T.TINV_NO);
    EXPECT_QSTRING_EQ("green", lampColour(w->Shape6));
    EXPECT_TRUE(w->Button13->isEnabled());
    for (QLineEdit* e : {w->Edit2, w->Edit3, w->Edit4, w->Edit11, w->Edit13})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    // The number held by the document, 0000404, is not carried into the customer record when the
    // register lacks it.
    EXPECT_TRUE(w->cust.MCUST_NO.isEmpty());
}

TEST_F(LoadingTest, NightsThatAreNotDatesAreReportedAndLeaveThePickers)
{
    Doc d{"INVN1000001", "0004"};
    d.end = "xx/03/2026";
    addDocument(d);
    Tmobile* w = open();
    EXPECT_QSTRING_EQ("INVN1000001", w->T.TINV_NO);
    // Comparing the whole list also proves that the bad date is reported once and that no other
    // box appears.
    EXPECT_EQ(QStringList{"ข้อมูล คืนวันที่ ไม่ถูกต้อง ..."}, dialogs->texts());
    // The load goes on past the bad date, and the picker does not move to the 12 March of an
    // ordinary fixture document.
    EXPECT_EQ(QDate(2026, 3, 10), w->DateTimePicker2->date());
}

TEST_F(LoadingTest, TwoWindowsKeepTheirOwnDocuments)
{
    addCustomer("0000001", "Alpha");
    addCustomer("0000002", "Bravo");
    addDocument({"INVN1000001", "0001", "1", "0000001", "Alpha"});
    addDocument({"INVN1000002", "0002", "1", "0000002", "Bravo"});
    Tmobile* first = open();
    Tmobile* second = open();
    // Setting the text does not close a popup, so the handler that loads the room's document is
    // called directly.
    second->Combobox2->setCurrentText("0002");
    second->Combobox2CloseUp();
    EXPECT_QSTRING_EQ("INVN1000001", first->T.TINV_NO);
    EXPECT_QSTRING_EQ("Alpha", first->cust.MCUST_NAME);
    EXPECT_QSTRING_EQ("INVN1000002", second->T.TINV_NO);
    EXPECT_QSTRING_EQ("Bravo", second->cust.MCUST_NAME);

    // Adding in one window leaves the other's document alone.
    second->SpeedButton1Click();
    EXPECT_QSTRING_EQ("INVN1000001", first->T.TINV_NO);
    EXPECT_QSTRING_EQ("Alpha", first->Edit3->text());
    EXPECT_QSTRING_EQ("0000001", first->cust.MCUST_NO);
}

TEST_F(LoadingTest, SearchListsTheSeriesAndLoadsTheChosenDocument)
{
    addDocument({"INVN1000001", "0010", "0", "0000001", "Charlie"});
    addDocument({"INVN1000002", "0101", "1", "0000001", "Alpha"});
    addDocument({"INVN1000003", "0102", "1", "0000001", "Bravo"});
    // Open, but numbered in another series, so neither count below may include it.
    addDocument({"INVV2000001", "0103", "1", "0000001", "Other series"});

    // An add screen lists the open documents only, with no status choice.
    Tmobile* adding = open("1");
    adding->SpeedButton5Click();
    EXPECT_EQ(adding->Inv_Seek, adding->PageControl1->currentWidget());
    EXPECT_FALSE(adding->RadioGroup4->isVisibleTo(adding));
    // INVN1000002 and INVN1000003; the closed INVN1000001 is left out here and makes the third row
    // on the edit screen.
    EXPECT_EQ(2, adding->Query_Search.rowCount());

    Tmobile* w = open("0");
    w->SpeedButton5Click();
    EXPECT_TRUE(w->RadioGroup4->isVisibleTo(w));
    EXPECT_EQ(3, w->Query_Search.rowCount());
    // By room: "01" moves to the first room code beginning with it.
    w->RadioGroup3->setItemIndex(3);
    w->GROUP_SEARCH();
    EXPECT_QSTRING_EQ("ค้นหาหมายเลข", w->Label13->text());
    // Room 0010 begins with "00" and is passed over, so the search stops at 0101 and writes the
    // full code back into the field.
    w->Edit15->setText("01");
    w->Edit15KeyPress();
    EXPECT_QSTRING_EQ("0101", w->Edit15->text());
    // By name, case as typed.
    w->RadioGroup3->setItemIndex(2);
    w->GROUP_SEARCH();
    w->Edit15->setText("Br");
    w->Edit15KeyPress();
    EXPECT_QSTRING_EQ("Bravo", w->Edit15->text());
    // Without a match the row stays where it was and the field returns to that row's name. The
    // choice below therefore still loads Bravo's document.
    w->Edit15->setText("zz");
    w->Edit15KeyPress();
    EXPECT_QSTRING_EQ("Bravo", w->Edit15->text());

    w->Button6Click();
    EXPECT_EQ(w->TabSheet1, w->PageControl1->currentWidget());
    EXPECT_QSTRING_EQ("INVN1000003", w->T.TINV_NO);
    EXPECT_QSTRING_EQ("0102", w->Combobox2->currentText());
    // The main query now holds the chosen document alone, not the whole series.
    EXPECT_EQ(1, w->q_master.rowCount());
}

TEST_F(LoadingTest, CustomerByCodeWhileAdding)
{
    addCustomer("0000001", "Alpha", "30 ว.", 5, 2);
    Tmobile* w = open();
    // Browsing: Enter does nothing.
    w->Edit2->setText("0000001");
    w->Edit2KeyPress();
    EXPECT_TRUE(w->cust.MCUST_NO.isEmpty());

    w->SpeedButton1Click();
    chooseRoom(w, "0005");
    w->Button23Click();
    // An unknown code is reported and the field cleared, after which a valid code can be entered
    // on the same new stay.
    w->Edit2->setText("0000404");
    w->Edit2KeyPress();
    EXPECT_QSTRING_EQ("ไม่พบ รหัสลูกค้านี้..", dialogs->lastText());
    EXPECT_TRUE(w->Edit2->text().isEmpty());

    w->Edit2->setText("0000001");
    w->Edit2KeyPress();
    EXPECT_QSTRING_EQ("Alpha", w->Edit3->text());
    EXPECT_QSTRING_EQ("053-0000001", w->Edit13->text());
    // A term may be stored as text or as a position: "30 ว." selects entry 5 here, and "3" selects
    // entry 3 in the list test.
    EXPECT_EQ(5, w->ComboBox1->currentIndex());
    EXPECT_DOUBLE_EQ(5.0, w->T.TCUST_DISC);
    EXPECT_DOUBLE_EQ(2.0, w->T.TCUST_COM);
    // Thirty days after 10/03/2026.
    EXPECT_QSTRING_EQ("09/04/2026", w->DBEdit4->text());
}

TEST_F(LoadingTest, CustomerFromTheList)
{
    addCustomer("0000002", "Bravo");
    addCustomer("0000001", "Alpha", "3");
    Tmobile* w = open();
    w->SpeedButton1Click();
    chooseRoom(w, "0005");
    w->Button23Click();
    // Filled in beforehand so that the last check can show that taking a customer from the list
    // clears the reference.
    w->DBEdit3->setText("reference");
    // Enter on an empty code opens the customer list instead of reporting an unknown customer.
    w->Edit2->clear();
    w->Edit2KeyPress();
    EXPECT_EQ(w->fine_cust_mobile, w->PageControl1->currentWidget());
    EXPECT_EQ(2, w->list_cust.rowCount());

    w->Edit26->setText("0000002");
    w->Edit26KeyPress();
    EXPECT_QSTRING_EQ("0000002", w->Edit26->text());
    // By name.
    w->RadioGroup2->setItemIndex(1);
    w->RadioGroup2Click();
    w->Edit26->setText("Al");
    w->Edit26KeyPress();
    EXPECT_QSTRING_EQ("Alpha", w->Edit26->text());
    // Takes the row on which the last search stopped, so the name search decides the customer, not
    // the earlier search by code.
    w->Button7Click();
    EXPECT_EQ(w->TabSheet1, w->PageControl1->currentWidget());
    EXPECT_QSTRING_EQ("0000001", w->Edit2->text());
    EXPECT_QSTRING_EQ("Alpha", w->cust.MCUST_NAME);
    EXPECT_EQ(3, w->ComboBox1->currentIndex());
    EXPECT_TRUE(w->DBEdit3->text().isEmpty());
}

TEST_F(LoadingTest, ThePickerWritesIntoTheWindowThatOpenedItOnly)
{
    addCustomer("0000001", "Alpha", "30 ว.", 4, 6);
    // Stays open without a customer while the picker works, to show that the shared picker pointer
    // and flag do not lead the result into the wrong window.
    Tmobile* other = open();
    Tmobile* w = open();
    w->SpeedButton1Click();
    chooseRoom(w, "0005");
    w->Button23Click();
    w->Button10Click();
    EXPECT_QSTRING_EQ("1", myVar::M_CUST_ADD);
    // A QPointer turns null if the form is deleted, so the check and the close never use a
    // dangling pointer.
    QPointer<TRef_Cust_Sql> picker = cRef_Cust_Sql::Ref_Cust_Sql;
    ASSERT_FALSE(picker.isNull());
    // Closing hands the customer back. The test selects no row; the register holds just this one
    // customer.
    picker->close();

    EXPECT_QSTRING_EQ("0000001", w->cust.MCUST_NO);
    EXPECT_QSTRING_EQ("Alpha", w->Edit3->text());
    EXPECT_QSTRING_EQ("Province 0000001", w->Edit11->text());
    EXPECT_DOUBLE_EQ(6.0, w->T.TCUST_COM);
    EXPECT_EQ(5, w->ComboBox1->currentIndex());
    // The discount of 4 and the commission of 6 differ, so swapping the two would be noticed.
    EXPECT_QSTRING_EQ("4", w->DBEdit6->text());
    EXPECT_QSTRING_EQ("09/04/2026", w->DBEdit4->text());
    EXPECT_TRUE(other->cust.MCUST_NO.isEmpty());
    EXPECT_TRUE(other->Edit3->text().isEmpty());
}

}  // namespace

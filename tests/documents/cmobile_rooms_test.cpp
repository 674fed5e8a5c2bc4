// The stay screen's rooms and nights: the room lists, the booking check and
// its tab, the take-over of a booking, back without it, the agent list.

#include "cmobile_fixture.h"

namespace {

using RoomsTest = StayScreenTest;

// The two lists draw on different sources: the drop-down reads rooms from documents, so only a
// room with a past document can appear there, while the room-name list reads the register. That is
// why 0002 is expected in both and 0001 only in the second.
TEST_F(RoomsTest, AddListsTheFreeRooms)
{
    addDocument({"INVN1000001", "0002", "0"});  // paid: room 0002 free again
    addDocument({"INVN1000002", "0003", "1"});  // room 0003 occupied
    Tmobile* w = open();
    // Browsing an add screen lists the rooms of open stays only.
    EXPECT_EQ(QStringList{"0003"}, items(w->Combobox2));

    w->SpeedButton1Click();
    // The drop-down: rooms found on documents whose room is free again.
    EXPECT_EQ(QStringList{"0002"}, items(w->Combobox2));
    // The room-name list: the free rooms of the register.
    const QStringList names = column(w->DBGrid5, w->ListRoomName.record().indexOf("accessory_no"));
    // The count covers the list as a whole: a free room left out or listed twice would pass the
    // two contains checks but not this one.
    EXPECT_EQ(499, names.size());
    EXPECT_FALSE(names.contains("0003"));
    EXPECT_TRUE(names.contains("0002"));
    // first() on an empty list is not allowed, so the test has to stop here instead of going on
    // with a failed expectation.
    ASSERT_FALSE(names.isEmpty());
    EXPECT_QSTRING_EQ("0001", names.first());
}

TEST_F(RoomsTest, ChoosingARoomLoadsItsDocumentsAndButtons)
{
    addDocument({"INVN1000001", "0002", "0"});
    addDocument({"INVN1000002", "0003", "0"});
    // Room 0003 gets a closed and an open document, so the test can tell which one is shown first
    // and still has one to step back to.
    addDocument({"INVN1000003", "0003", "1"});
    Tmobile* w = open("0");
    w->Combobox2->setCurrentText("0002");
    w->Combobox2CloseUp();
    EXPECT_QSTRING_EQ("INVN1000001", w->T.TINV_NO);
    EXPECT_QSTRING_EQ("ห้อง 0002", w->Label48->text());
    EXPECT_TRUE(w->SpeedButton4->isEnabled());

    w->Combobox2->setCurrentText("0003");
    w->Combobox2CloseUp();
    // The screen opens on the room's latest document, here the open stay, not on the first one
    // stored.
    EXPECT_QSTRING_EQ("INVN1000003", w->T.TINV_NO);
    // The navigator steps back through the room's documents.
    w->DBNavigatorPrior->click();
    EXPECT_QSTRING_EQ("INVN1000002", w->T.TINV_NO);
    EXPECT_QSTRING_EQ("INVN1000002", w->DBEdit2->text());

    // A room whose documents are all closed lists nothing on an add screen.
    Tmobile* adding = open("1");
    adding->Combobox2->setCurrentText("0002");
    adding->Combobox2CloseUp();
    EXPECT_EQ(0, adding->q_master.rowCount());
    EXPECT_FALSE(adding->SpeedButton4->isEnabled());
    EXPECT_FALSE(adding->SpeedButton3->isEnabled());
}

struct CheckCase {
    const char* name;
    std::vector<std::tuple<const char*, const char*, const char*, const char*>> bookings;  // room, first, last, fg_book
    bool found;
    // It is -1 where nothing is found; the loop reads it only when found is true, so it never
    // reaches ids.at().
    int firstFound;  // index into bookings of the booking MBOOK_ID names
    int rowsFound;
};

TEST_F(RoomsTest, BookingCheckFindsBookingsSharingANightWithTheStay)
{
    // The stay is 10 to 12 March and both ends count as nights. A booking matches when it starts
    // by the 12th and ends on the 10th or later: 12 to 15 shares the night of the 12th, 13 to 15
    // shares none. The room must also be the same and fg_book "1".
    const CheckCase cases[] = {
        {"ends inside", {{"0005", "12/03/2026", "15/03/2026", "1"}}, true, 0, 1},
        {"covers the stay", {{"0005", "08/03/2026", "20/03/2026", "1"}}, true, 0, 1},
        {"after the stay", {{"0005", "13/03/2026", "15/03/2026", "1"}}, false, -1, 0},
        {"ended", {{"0005", "10/03/2026", "12/03/2026", "0"}}, false, -1, 0},
        {"other room", {{"0006", "10/03/2026", "12/03/2026", "1"}}, false, -1, 0},
        {"two", {{"0005", "11/03/2026", "11/03/2026", "1"}, {"0005", "12/03/2026", "14/03/2026", "1"}},
         true, 0, 2},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Bookings of the case before would otherwise be found too. The new ids are collected as
        // they are given, so no case relies on their numbers.
        folder->exec("delete from h_booking_detail");
        std::vector<int> ids;
        for (const auto& [room, first, last, active] : c.bookings)
            ids.push_back(addBooking(room, first, last, active));
        Tmobile* w = open();
        w->SpeedButton1Click();
        chooseRoom(w, "0005");
        setNights(w, "10/03/2026", "12/03/2026");
        // A made-up id left from an earlier check: the cases that find nothing must bring it back
        // to 0, not just leave it alone.
        w->MBOOK_ID = 99;
        dialogs->clear();
        w->Button23Click();
        ASSERT_EQ(1u, dialogs->shown().size());
        EXPECT_QSTRING_EQ(c.found ? "จอง " : "ว่าง", dialogs->lastText());
        EXPECT_EQ(c.rowsFound, w->Query_Booking.rowCount());
        // With two bookings found, the one kept is the first, although Query_Booking holds both.
        EXPECT_EQ(c.found ? ids.at(c.firstFound) : 0, w->MBOOK_ID);
        EXPECT_EQ(c.found, w->PageControl1->currentWidget() == w->status);
        EXPECT_EQ(!c.found, w->Panel2->isVisibleTo(w));
        EXPECT_TRUE(w->Edit2->isEnabled());
        EXPECT_TRUE(w->Button10->isEnabled());
        if (c.found) {
            const QStringList detail = w->Memo3->toPlainText().split('\n');
            // The lines are read by index below, so a shorter text must end the test here.
            ASSERT_EQ(6, detail.size());
            EXPECT_QSTRING_EQ("Room NO 0005 ถูกจอง", detail[0]);
            EXPECT_QSTRING_EQ(" ใบจองเลขที่ = " + QString::number(ids.at(c.firstFound)), detail[2]);
            EXPECT_TRUE(detail[3].startsWith("รหัสลูกค้า : 0000009  ชื่อลูกค้า : Booker "));
            EXPECT_QSTRING_EQ("หมายเหตุ   booked by phone", detail[5]);
        }
        w->close();
    }
}

TEST_F(RoomsTest, ABookingWithAnAgentSetsTheAgent)
{
    addBooking("0005", "10/03/2026", "11/03/2026", "1", "สด", "Travel Co");
    Tmobile* w = open();
    w->SpeedButton1Click();
    chooseRoom(w, "0005");
    setNights(w, "10/03/2026", "12/03/2026");
    w->Button23Click();
    // The agent is set by the check itself; Button18, which takes the booking over, has not been
    // clicked.
    EXPECT_QSTRING_EQ("A01", w->T.TBROKER_NO);
    EXPECT_QSTRING_EQ("Travel Co", w->Edit24->text());
    EXPECT_TRUE(w->Memo3->toPlainText().startsWith("Room NO 0005 ถูกจอง โดย  A01   Travel Co"));
}

TEST_F(RoomsTest, ATermBookedOnAThaiScreenIsTakenOverOnAnEnglishOne)
{
    // The term is stored as Thai text but must select the same entry on the English screen,
    // position 5, shown there as "30 d.".
    const int id = addBooking("0005", "11/03/2026", "14/03/2026", "1", "30 ว.");
    Tmobile* w = open("1", "1");
    w->SpeedButton1Click();
    chooseRoom(w, "0005");
    setNights(w, "10/03/2026", "10/03/2026");
    // 10 to 10 shares no night with 11 to 14.
    w->Button23Click();
    EXPECT_QSTRING_EQ("Avilable", dialogs->lastText());
    setNights(w, "11/03/2026", "11/03/2026");
    w->Button23Click();
    EXPECT_QSTRING_EQ("Reserved ", dialogs->lastText());
    EXPECT_QSTRING_EQ("Use / Back", w->Button18->text());

    w->Button18Click();
    EXPECT_EQ(w->TabSheet1, w->PageControl1->currentWidget());
    EXPECT_EQ(5, w->ComboBox1->currentIndex());
    EXPECT_QSTRING_EQ("30 d.", w->ComboBox1->currentText());
    EXPECT_QSTRING_EQ("0000009", w->Edit2->text());
    EXPECT_QSTRING_EQ("Booker 11/03/2026", w->Edit3->text());
    EXPECT_QSTRING_EQ("Addr 1", w->Edit4->text());
    EXPECT_QSTRING_EQ("02-222", w->Edit14->text());
    EXPECT_QSTRING_EQ("0000009", w->cust.MCUST_NO);
    EXPECT_EQ(QDate(2026, 3, 11), w->DateTimePicker1->date());
    // The stay was entered as the single night of the 11th; the take-over replaces it with the
    // booking's own nights.
    EXPECT_EQ(QDate(2026, 3, 14), w->DateTimePicker2->date());
    EXPECT_QSTRING_EQ(QString::number(id), w->DBEdit3->text());
    EXPECT_EQ(id, w->T.TBOOK_ID);
    EXPECT_EQ(id, w->MBOOK_ID);
    EXPECT_QSTRING_EQ("booked by phone", w->Memo2->toPlainText());
    // Both ends count: 11, 12, 13 and 14 March make 4 nights.
    EXPECT_EQ(4.0, w->T.TTIME_ALL);
    EXPECT_QSTRING_EQ(" total 4 night ", w->Label75->text());
}

TEST_F(RoomsTest, ABookingWithoutDatesIsNotTakenOver)
{
    addBooking("0005", "10/03/2026", "xx/03/2026");
    Tmobile* w = open();
    w->SpeedButton1Click();
    chooseRoom(w, "0005");
    setNights(w, "10/03/2026", "12/03/2026");
    w->Button23Click();
    // The check still finds a booking whose last night is unreadable; only the take-over refuses
    // it. Without this the refusal below would not be reached from the booking tab.
    ASSERT_EQ(w->status, w->PageControl1->currentWidget());
    dialogs->clear();
    w->Button18Click();
    EXPECT_EQ(QStringList{"ข้อมูล คืนวันที่ ไม่ถูกต้อง ..."}, dialogs->texts());
    // The refusal comes before anything is copied: no customer, no booking number, and the last
    // night stays as entered.
    EXPECT_TRUE(w->Edit2->text().isEmpty());
    EXPECT_EQ(0, w->T.TBOOK_ID);
    EXPECT_EQ(QDate(2026, 3, 12), w->DateTimePicker2->date());
}

TEST_F(RoomsTest, BackWithoutTakingOverEmptiesTheCustomerAndKeepsTheFind)
{
    const int id = addBooking("0005", "10/03/2026", "12/03/2026");
    Tmobile* w = open();
    w->SpeedButton1Click();
    chooseRoom(w, "0005");
    setNights(w, "10/03/2026", "12/03/2026");
    // A name and a term are set first so that the emptying after Button28 can be seen.
    w->Edit3->setText("typed");
    w->ComboBox1->setCurrentIndex(3);
    w->Button23Click();
    w->Button28Click();
    EXPECT_EQ(w->TabSheet1, w->PageControl1->currentWidget());
    EXPECT_TRUE(w->Edit3->text().isEmpty());
    EXPECT_EQ(0, w->ComboBox1->currentIndex());
    EXPECT_FALSE(w->Edit2->isEnabled());
    EXPECT_TRUE(w->Button10->isEnabled());
    // MBOOK_ID names the booking the check found and outlives going back; TBOOK_ID is filled only
    // by a take-over, so it stays 0.
    EXPECT_EQ(id, w->MBOOK_ID);
    EXPECT_EQ(0, w->T.TBOOK_ID);
    EXPECT_QSTRING_EQ("จำนวน 1 วัน ", w->Label75->text());

    // A check that finds none afterwards forgets the booking found before.
    setNights(w, "20/03/2026", "21/03/2026");
    w->Button23Click();
    EXPECT_EQ(0, w->MBOOK_ID);
}

TEST_F(RoomsTest, TheAgentListWorksOnlyWhileAddingOrEditing)
{
    // B02 is inserted before B01, so finding it on row 1 below shows the list is sorted and not in
    // the order of entry.
    folder->exec("insert into broker (broker_no, broker_name) values ('B02', 'Zeta Tours'), "
                 "('B01', 'Alpha Tours')");
    Tmobile* w = open();
    w->Button31Click();
    EXPECT_FALSE(w->Panel27->isVisibleTo(w));

    w->SpeedButton1Click();
    chooseRoom(w, "0005");
    w->Button31Click();
    EXPECT_TRUE(w->Panel27->isVisibleTo(w));
    EXPECT_EQ(2, w->ListBroker.rowCount());
    w->DBGrid7->setCurrentIndex(w->ListBroker.index(1, 1));
    w->Button32Click();
    EXPECT_QSTRING_EQ("B02", w->T.TBROKER_NO);
    EXPECT_QSTRING_EQ("Zeta Tours", w->Edit24->text());
    EXPECT_FALSE(w->Panel27->isVisibleTo(w));
}

TEST_F(RoomsTest, ChangingANightShowsOneNight)
{
    Tmobile* w = open("1", "1");
    setNights(w, "10/03/2026", "15/03/2026");
    // 10 to 15 March is six nights, yet moving a picker puts the count at 1. The full count comes
    // from other steps, such as the take-over, which gives 4 for 11 to 14.
    EXPECT_EQ(1.0, w->T.TTIME_ALL);
    EXPECT_QSTRING_EQ("Nights 1 night ", w->Label75->text());
}

}  // namespace

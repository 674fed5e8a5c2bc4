// Reading a stay document, the lists the stay screen steps through and
// searches, and its lookups, on a program folder without a window.

#include "stay_fixture.h"

using namespace cmobile;

namespace {

// Adds nothing to StayTest; it only gives these tests a suite name of their own.
class StayDocumentTest : public StayTest {};

}  // namespace

// Kind 1 is the stay without VAT and carries rate 0, kind 2 the one with VAT at 7 %. The kind
// numbers passed around in the other tests rest on this mapping.
TEST_F(StayDocumentTest, KindFollowsTheTaxSystem)
{
    EXPECT_EQ(1, stayKind("0"));
    EXPECT_EQ(2, stayKind("1"));
    EXPECT_DOUBLE_EQ(0, kindTaxRate(1));
    EXPECT_DOUBLE_EQ(7, kindTaxRate(2));
}

// Stores a header, reads it back, and turns both into insert statements, so that one comparison of
// their parameters covers all the columns the insert writes. A column added to Header needs a
// value here that differs from its default, or a reader that drops it would still pass.
TEST_F(StayDocumentTest, EveryColumnWrittenIsReadBack)
{
    Header h;
    h.TINV_NO = "INVV2000007";
    h.TOF_NO = "000";
    h.TP_BILL = "026042C001";
    h.TINV_TYPE = "2";
    h.TINV_DATE = "10/03/2026";
    h.TINV_TIME = "09:05:00";
    h.TACCESSORY_NO = "0003";
    h.TACC_INDEX = 3;
    h.TBOOK_ID = 12;
    h.TTIME_BEGIN = "10/03/2026";
    h.TTIME_ALL = 3;
    h.TTIME_END = "12/03/2026";
    h.TCUST_NO = "C001";
    h.TCUST_NAME = "O'Neil";
    h.TCUST_CARD = "3100";
    h.TCUST_BIRTH = "01/02/1980";
    h.TCUST_COM = 2.5;
    h.TSALE_NO = "00001";
    h.TSALE_NAME = QString::fromUtf8("ผู้ดูแลระบบ");
    h.TBROKER_NO = "A01";
    h.TREF_ORDER = "ref";
    h.TTAX_RATE = 7;
    h.TTOTAL = 200;
    h.TDISCOUNT = 1.5;
    h.TTAX = 14;
    h.TSUM_TOTAL = 214;
    h.TCASH = 300;
    h.TDUE_DATE = "09/04/2026";
    h.TFG_BILL = 0;
    h.TFG_OK = 1;
    h.TCUST_CRE = "5";
    h.TCUST_DISC = 4;
    h.TEARN = 0;
    h.TFG_CLEAR = "1";
    h.TFG_TIME = "1";
    h.TTIMER = "0";
    h.TPAY_TYPE = "9";  // only the payment writes these two
    h.TCARD_NO = "x";
    h.TFG_USE = "1";
    h.TREM = QString::fromUtf8("ຫມາຍເຫຈູ");
    const Statement insert = headerInsert(h);
    db.exec(insert.sql, insert.params);

    std::optional<Header> read = readHeader(db, "INVV2000007");
    ASSERT_TRUE(read);
    // The payment type and card number set above are not stored by the insert, so the header read
    // back must have them blank.
    Header expected = h;
    expected.TPAY_TYPE.clear();
    expected.TCARD_NO.clear();
    const Statement a = headerInsert(expected);
    const Statement b = headerInsert(*read);
    EXPECT_EQ(a.params, b.params);
    // Both counts in this test move when headerInsert gains a column. The update has as many
    // parameters as the insert because the number, though not rewritten, is still bound to find
    // the row.
    EXPECT_EQ(49, a.params.size());
    EXPECT_QSTRING_EQ("", text("select pay_type from invoice"));

    // The update names the same columns but the number, and finds the row by it.
    h.TCUST_NAME = "Changed";
    // Given a value on purpose: the last check shows that the update leaves the stored payment
    // type alone too.
    h.TPAY_TYPE = "1";
    const Statement update = headerUpdate(h);
    EXPECT_EQ(49, update.params.size());
    EXPECT_EQ(1, db.exec(update.sql, update.params).numRowsAffected());
    EXPECT_QSTRING_EQ("Changed", readHeader(db, "INVV2000007")->TCUST_NAME);
    EXPECT_QSTRING_EQ("", readHeader(db, "INVV2000007")->TPAY_TYPE);
}

// A line is rewritten by its key, on the document it was posted to.
TEST_F(StayDocumentTest, ALineUpdateKeepsItsDocument)
{
    Line line;
    line.M1INV_NO = "INVN1000001";
    line.M1PRO_NO = "P001";
    line.M1PRO_QTY = 2;
    const Statement insert = lineInsert(line);
    // The key comes from the database, and without it the update below would have no row to find.
    line.M1AUTO = db.exec(insert.sql, insert.params).lastInsertId().toInt();
    // No line was posted to this number. If the update wrote it, the line would leave INVN1000001
    // and both reads below would fail.
    line.M1INV_NO = "INVN1000999";
    line.M1PRO_QTY = 3;
    line.M1PRO_NAME = "O'Neil's tea";
    const Statement update = lineUpdate(line);
    EXPECT_EQ(1, db.exec(update.sql, update.params).numRowsAffected());
    const QVector<Line> lines = OPEN_DETAIL(db, "INVN1000001");
    ASSERT_EQ(1, lines.size());
    EXPECT_EQ(line.M1AUTO, lines[0].M1AUTO);
    EXPECT_DOUBLE_EQ(3, lines[0].M1PRO_QTY);
    EXPECT_QSTRING_EQ("O'Neil's tea", lines[0].M1PRO_NAME);
    EXPECT_TRUE(OPEN_DETAIL(db, "INVN1000999").isEmpty());

    // A line deleted meanwhile is named, not taken as changed.
    db.exec("delete from invoice1");
    // An update that matches no row is no SQL error, so the caller learns of the lost line only
    // because execChanging turns zero changed rows into an exception.
    EXPECT_THROW(execChanging(db, lineUpdate(line), "Line"), platform::DbError);
}

// The lines go in as water, room, juice and must come out as room, water, juice: the room charge
// first, the others in the order of their keys.
TEST_F(StayDocumentTest, DocumentIsReadWithRoomChargeLinesFirst)
{
    addStay({"INVN1000001"});
    const int water = addLine("INVN1000001", "P1", 1, 20);
    // The last argument is the line type, and 0 marks a room charge; addLine gives 1 when it is
    // left out.
    const int room = addLine("INVN1000001", "0003", 3, 800, 0);
    const int juice = addLine("INVN1000001", "P2", 2, 30);
    // A line with no header. It must not show up among the lines of INVN1000001, and it does not
    // make INVN1000002 a document: the read at the end still finds none.
    addLine("INVN1000002", "P9", 1, 1);

    std::optional<Document> doc = readDocument(db, "INVN1000001");
    ASSERT_TRUE(doc);
    EXPECT_QSTRING_EQ("0003", doc->header.TACCESSORY_NO);
    EXPECT_DOUBLE_EQ(3, doc->header.TTIME_ALL);
    ASSERT_EQ(3, doc->lines.size());
    EXPECT_EQ(room, doc->lines[0].M1AUTO);
    EXPECT_EQ(water, doc->lines[1].M1AUTO);
    EXPECT_EQ(juice, doc->lines[2].M1AUTO);
    EXPECT_DOUBLE_EQ(2, doc->lines[2].M1PRO_QTY);
    EXPECT_FALSE(readDocument(db, "INVN1000002"));
}

// The last argument "1" narrows the list to open documents, while "0" gives open and closed ones
// together, not just the closed. The stays in room 0004 and under INVV2 check that the room and
// the number prefix both filter.
TEST_F(StayDocumentTest, RoomDocumentListsOpenOnesToAddAndAllToEdit)
{
    addStay({"INVN1000001", "0003", "0"});
    addStay({"INVN1000002", "0003", "1"});
    addStay({"INVN1000003", "0004", "1"});
    addStay({"INVV2000001", "0003", "1"});
    EXPECT_EQ(QStringList({"INVN1000002"}), firstColumn(roomDocumentsStatement("INVN1", "0003", "1")));
    EXPECT_EQ(QStringList({"INVN1000001", "INVN1000002"}),
              firstColumn(roomDocumentsStatement("INVN1", "0003", "0")));
    EXPECT_EQ(QStringList({"INVV2000001"}), firstColumn(oneDocumentStatement("INVV2000001")));
}

// Two lists that look alike but differ in source: the codes come out only for rooms that have a
// stay, the names for all 500 rooms. A single blank asks for either list without a filter on use.
TEST_F(StayDocumentTest, RoomListsByUse)
{
    addStay({"INVN1000001", "0003", "0"});
    addStay({"INVN1000002", "0010", "1"});
    EXPECT_EQ(QStringList({"0003"}), firstColumn(roomCodesStatement("0")));
    EXPECT_EQ(QStringList({"0010"}), firstColumn(roomCodesStatement("1")));
    EXPECT_EQ(QStringList({"0003", "0010"}), firstColumn(roomCodesStatement(" ")));

    QSqlQuery occupied = db.exec(roomNamesStatement("1").sql, roomNamesStatement("1").params);
    ASSERT_TRUE(occupied.next());
    EXPECT_QSTRING_EQ("0010", occupied.value("accessory_no").toString());
    // addStay stores index 3 in each header whatever the room, so 10 can only be the index kept
    // with the room itself.
    EXPECT_EQ(10, occupied.value("acc_index").toInt());
    EXPECT_FALSE(occupied.next());
    // 500 rooms less the occupied 0010. Room 0003 counts as free because its stay was added with
    // flag "0", which addStay also writes to the room.
    EXPECT_EQ(499, firstColumn(roomNamesStatement("0")).size());
    EXPECT_EQ(500, firstColumn(roomNamesStatement(" ")).size());
}

// The stay asked for runs from the 10th to the 12th, both included. A booking from the 12th to the
// 15th shares the 12th and is found, one from the 8th to the 20th encloses the stay and is found,
// and one starting on the 13th is not.
TEST_F(StayDocumentTest, BookingCheckFindsEveryBookingSharingANight)
{
    const int ends12 = addBooking("0003", "12/03/2026", "15/03/2026");
    const int around = addBooking("0003", "08/03/2026", "20/03/2026");
    addBooking("0003", "13/03/2026", "15/03/2026");
    // Lies within the stay asked for, but its flag "0" makes it inactive, so it must not block the
    // room.
    addBooking("0003", "11/03/2026", "11/03/2026", "0");
    addBooking("0004", "10/03/2026", "12/03/2026");
    // The blank after the room code is deliberate: the check has to find the bookings of 0003 all
    // the same.
    const Statement check = bookingCheckStatement("0003 ", QDate(2026, 3, 10), QDate(2026, 3, 12));
    QSqlQuery found = db.exec(check.sql, check.params);
    QList<int> ids;
    while (found.next())
        ids << found.value("book_id").toInt();
    // Sorted because the order of the found rows is not part of what is tested. The expected list
    // is in ascending order since the later booking has the higher key.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(QList<int>({ends12, around}), ids);
}

// Each case compares the whole list, so it checks the filter and the order together.
TEST_F(StayDocumentTest, SearchFiltersByStatusAndOrdersByColumn)
{
    // Rooms run against the numbers: by room the order is 0003, 0007, 0010, which is the second,
    // third and first document.
    Stay a{"INVN1000001", "0010", "0"};
    Stay b{"INVN1000002", "0003", "1"};
    Stay c{"INVN1000003", "0007", "1"};
    addStay(a);
    addStay(b);
    addStay(c);
    // Its room 0001 would head the list ordered by room if the number prefix did not keep it out.
    addStay({"INVV2000001", "0001", "1"});
    // With 10/03/2026 left on the second stay, the text order is 01/04, 10/03, 15/02, the exact
    // reverse of the calendar order, so the date case can tell the two apart.
    folder->exec("update invoice set inv_date = '01/04/2026' where inv_no = 'INVN1000001'");
    folder->exec("update invoice set inv_date = '15/02/2026', cust_name = 'Anna' "
                 "where inv_no = 'INVN1000003'");
    struct Case {
        SearchStatus status;
        SearchColumn column;
        QStringList numbers;
    } const cases[] = {
        {SearchStatus::Closed, SearchColumn::Number, {"INVN1000001"}},
        {SearchStatus::Open, SearchColumn::Number, {"INVN1000002", "INVN1000003"}},
        {SearchStatus::All, SearchColumn::Room, {"INVN1000002", "INVN1000003", "INVN1000001"}},
        // Dates order as their text, day first.
        {SearchStatus::All, SearchColumn::Date, {"INVN1000001", "INVN1000002", "INVN1000003"}},
        {SearchStatus::All, SearchColumn::Name, {"INVN1000003", "INVN1000001", "INVN1000002"}},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(cs.status) << "/"
                                        << static_cast<int>(cs.column));
        EXPECT_EQ(cs.numbers, firstColumn(searchStatement("INVN1", cs.status, cs.column)));
    }
}

// A code must match in full and in case, so "c001" and "C00" find nobody. A name ignores case and
// takes % as a wildcard, yet without one it must match whole: "Som" does not find Somchai.
TEST_F(StayDocumentTest, CustomerByCodeAndByName)
{
    addCustomer("C001", "Somchai", 5, 3);
    addCustomer("C'02", "O'Neil", 8, 1);
    std::optional<Customer> c = customerByCode(db, "C001", 1);
    ASSERT_TRUE(c);
    EXPECT_QSTRING_EQ("Somchai", c->MCUST_NAME);
    EXPECT_QSTRING_EQ("3100", c->MCUST_CARD);
    EXPECT_QSTRING_EQ("01/02/1980", c->MCUST_BIRTH);
    EXPECT_QSTRING_EQ("A", c->MGROUP);
    EXPECT_QSTRING_EQ(QString::fromUtf8("30 ว."), c->MCUST_CRE);
    EXPECT_QSTRING_EQ("Surat", c->MCUST_ADD4);
    EXPECT_DOUBLE_EQ(5, c->MCUST_DISC);
    EXPECT_DOUBLE_EQ(3, c->TCUST_COM);
    // The same customer has a stored discount of 5, but under kind 2 the lookup hands out 0.
    EXPECT_DOUBLE_EQ(0, customerByCode(db, "C001", 2)->MCUST_DISC);
    EXPECT_FALSE(customerByCode(db, "c001", 1));
    EXPECT_FALSE(customerByCode(db, "C00", 1));
    EXPECT_QSTRING_EQ("O'Neil", customerByCode(db, "C'02", 1)->MCUST_NAME);

    EXPECT_QSTRING_EQ("C001", customerByName(db, "somchai", 1)->MCUST_NO);
    EXPECT_FALSE(customerByName(db, "Som", 1));
    EXPECT_QSTRING_EQ("C'02", customerByName(db, "O'N%", 1)->MCUST_NO);
    addCustomer("B003", "Zed");
    // True orders by name: O'Neil, Somchai, Zed. False orders by code, where the apostrophe sorts
    // before the digit and puts C'02 ahead of C001.
    EXPECT_EQ(QStringList({"C'02", "C001", "B003"}), firstColumn(customerListStatement(true)));
    EXPECT_EQ(QStringList({"B003", "C'02", "C001"}), firstColumn(customerListStatement(false)));
}

// What a miss looks like differs by lookup, and callers depend on it: empty text for rooms and
// agents, "0" for staff, an empty optional for products, a found flag for room prices, and an
// exception for the price levels.
TEST_F(StayDocumentTest, RoomStaffAgentAndProductLookups)
{
    EXPECT_QSTRING_EQ(QString::fromUtf8("ห้อง 0002"), DECODE_ACCESSORY_NAME(db, "0002"));
    EXPECT_QSTRING_EQ(QString::fromUtf8("ห้องซูพีเรีย"), DECODE_ACCESSORY_TYPE(db, "0002"));
    EXPECT_QSTRING_EQ("", DECODE_ACCESSORY_NAME(db, "9999"));
    EXPECT_QSTRING_EQ("", DECODE_ACCESSORY_TYPE(db, "9999"));
    EXPECT_QSTRING_EQ("", DECODE_ACCESSORY_NAME(db, ""));

    folder->exec("insert into sale (sale_no, sale_name) values ('00002', 'Mali')");
    EXPECT_QSTRING_EQ("00002", DECODE_SALE_NO(db, "MALI"));
    EXPECT_QSTRING_EQ("0", DECODE_SALE_NO(db, "Nobody"));

    // The doubled quote is SQL escaping; the stored code is A'1, which the lookup must cope with
    // unescaped.
    folder->exec("insert into broker (broker_no, broker_name) values ('A''1', 'Tour Co')");
    EXPECT_QSTRING_EQ("Tour Co", DECODEBROKERNAME(db, "A'1"));
    EXPECT_QSTRING_EQ("", DECODEBROKERNAME(db, "A2"));

    addProduct("P1", "Water", "1", 7, 4, QString::fromUtf8("7 ว."));
    std::optional<Product> p = productByName(db, "Water");
    ASSERT_TRUE(p);
    EXPECT_QSTRING_EQ("P1", p->pro_no);
    EXPECT_QSTRING_EQ("L1", p->lot_default);
    EXPECT_DOUBLE_EQ(4, p->pro_total);
    EXPECT_DOUBLE_EQ(60, p->pro_sp5);
    EXPECT_FALSE(productByCode(db, "P2"));

    const PriceLevels levels = readPriceLevels(db);
    EXPECT_DOUBLE_EQ(1, levels.SCALE1);
    EXPECT_DOUBLE_EQ(500, levels.SCALE5);
    // Without the row of levels there is nothing sensible to price by, so the read throws instead
    // of returning zeros.
    folder->exec("delete from scale");
    EXPECT_THROW(readPriceLevels(db), platform::DbError);

    EXPECT_FALSE(readRoomPrices(db, "9999").found);
    EXPECT_EQ(2, readRoomPrices(db, "0002").acc_index);
}

// The stay document's header save, payment, reopening and deleting, each one
// write transaction, on a program folder without a window.

#include "core/Nuvikfunc.h"
#include "documents/document_numbering.h"
#include "documents/stay_save.h"
#include "other_desk.h"
#include "stay_fixture.h"

using namespace cmobile;

namespace {

class StaySaveTest : public StayTest {
protected:
    void SetUp() override
    {
        StayTest::SetUp();
        addCustomer("C001", "Somchai", 5, 3);
        addCustomer("C002", "Mali", 0, 9);
    }

    // What the screen passes for a new stay of room 0003 from 10 to 12 March.
    HeaderInput newStay(int kind = KIND_NO_VAT)
    {
        HeaderInput in;
        in.add = true;
        in.kind = kind;
        in.prefix = kind == KIND_VAT ? "INVV" : "INVN";
        in.NEW_NO = "000001";
        in.header.TOF_NO = "000";
        in.header.TTIMER = "0";
        in.header.TACC_INDEX = 3;
        in.dateText = "10/03/2026";
        in.creditText = QString::fromUtf8("สด");
        in.creditIndex = 0;
        in.staffText = QString::fromUtf8("ผู้ดูแลระบบ");
        in.customerCode = "C001";
        in.customer = *customerByCode(db, "C001", kind);
        in.room = "0003 ";
        in.firstNight = QDate(2026, 3, 10);
        in.lastNight = QDate(2026, 3, 12);
        in.refOrder = "ref 1";
        in.rem = "late";
        // The customer's standing discount goes in with the header, before
        // any line.
        in.discountText = "5";
        in.typeVat = "0";
        in.timeOfDay = "09:05:00";
        return in;
    }

    // The stored header of `invNo`. One that is not there (its save was
    // refused) fails the case here, as a fatal failure the caller passes on
    // with ASSERT_NO_FATAL_FAILURE, instead of reading a header that is not.
    void storedHeader(const QString& invNo, Header& header)
    {
        const std::optional<Header> stored = readHeader(db, invNo);
        ASSERT_TRUE(stored.has_value()) << qPrintable(invNo) << " is not stored";
        header = *stored;
    }

    // What the screen passes to save document `invNo` as it was loaded.
    void editOf(const QString& invNo, HeaderInput& in)
    {
        in = newStay();
        in.add = false;
        in.NEW_NO.clear();
        ASSERT_NO_FATAL_FAILURE(storedHeader(invNo, in.header));
        in.loaded = in.header;
        in.room = in.header.TACCESSORY_NO;  // the room field, closed while editing
        in.discountText = convert::FloatToStr(in.header.TCUST_DISC);
    }

    QString counter(const char* column = "que_inv_n") const
    {
        return text(QStringLiteral("select %1 from que").arg(QLatin1String(column)));
    }
    QString header(const char* column, const QString& invNo = "INVN1000001") const
    {
        return text(QStringLiteral("select %1 from invoice where inv_no = :i").arg(QLatin1String(column)),
                    {{":i", invNo}});
    }
    QString booking(int id) const
    {
        return text("select fg_book from h_booking_detail where book_id = :b", {{":b", id}});
    }
};

}  // namespace

TEST_F(StaySaveTest, AddSaveNumbersWritesTheHeaderOccupiesTheRoomAndEndsTheBooking)
{
    const int found = addBooking("0003", "12/03/2026", "15/03/2026");
    HeaderInput in = newStay();
    in.MBOOK_ID = found;
    in.header.TBOOK_ID = found;
    in.header.TBROKER_NO = "A01";
    const SaveResult r = POST_MASTER(db, in);

    ASSERT_EQ(SaveCheck::Passed, r.check);
    EXPECT_QSTRING_EQ("INVN1000001", r.saved.TINV_NO);
    EXPECT_QSTRING_EQ("INVN1000001", counter());
    EXPECT_EQ(found, r.endedBookId);
    EXPECT_QSTRING_EQ("0", booking(found));
    EXPECT_QSTRING_EQ("1", roomUse("0003"));

    const struct {
        const char* column;
        QString value;
    } expected[] = {
        {"of_no", "000"},          {"inv_type", "1"},
        {"inv_date", "10/03/2026"}, {"inv_time", "09:05:00"},
        {"accessory_no", "0003"},   {"acc_index", "3"},
        {"book_id", QString::number(found)},
        {"time_begin", "10/03/2026"}, {"time_end", "12/03/2026"},
        {"time_all", "3"},        {"cust_no", "C001"},
        {"cust_name", "Somchai"},   {"cust_card", "3100"},
        {"cust_birth", "01/02/1980"}, {"cust_com", "3"},
        {"sale_no", "00001"},       {"sale_name", QString::fromUtf8("ผู้ดูแลระบบ")},
        {"broker_no", "A01"},       {"ref_order", "ref 1"},
        {"tax_rate", "0"},        {"total", "0"},
        {"discount", "5"},        {"sum_total", "-5"},
        {"cash", "0"},            {"due_date", "10/03/2026"},
        {"p_bill", "026031C001"},   {"fg_bill", "0"},
        {"fg_ok", "1"},             {"cust_cre", "0"},
        {"cust_disc", "5"},       {"earn", "0"},
        {"fg_clear", "1"},          {"fg_time", "1"},
        {"fg_use", "1"},            {"timer", "0"},
        {"rem", "late"},
    };
    for (const auto& e : expected)
        EXPECT_QSTRING_EQ(e.value, header(e.column)) << e.column;

    // The next document of the series continues it without a first number.
    HeaderInput next = newStay();
    next.NEW_NO.clear();
    next.room = "0004";
    EXPECT_QSTRING_EQ("INVN1000002", POST_MASTER(db, next).saved.TINV_NO);
    EXPECT_QSTRING_EQ("INVN1000002", counter());

    // A later save with the same booking found reports nothing ended.
    next.MBOOK_ID = found;
    EXPECT_EQ(0, POST_MASTER(db, next).endedBookId);
    EXPECT_QSTRING_EQ("0", booking(found));
}

TEST_F(StaySaveTest, VatKindTakesItsSeriesAndRate)
{
    HeaderInput in = newStay(KIND_VAT);
    const SaveResult r = POST_MASTER(db, in);
    EXPECT_QSTRING_EQ("INVV2000001", r.saved.TINV_NO);
    EXPECT_QSTRING_EQ("INVV2000001", counter("que_inv_v"));
    EXPECT_QSTRING_EQ("", counter("que_inv_n"));
    EXPECT_QSTRING_EQ("7", header("tax_rate", "INVV2000001"));
    // The bill discount typed is kept but takes nothing off a VAT document.
    EXPECT_QSTRING_EQ("5", header("cust_disc", "INVV2000001"));
    EXPECT_QSTRING_EQ("0", header("discount", "INVV2000001"));
    EXPECT_QSTRING_EQ("0", header("sum_total", "INVV2000001"));
}

TEST_F(StaySaveTest, ChecksRunInOrderAndTheFirstFailureWritesNothing)
{
    const int found = addBooking("0003", "12/03/2026", "15/03/2026");
    struct Case {
        const char* name;
        void (*change)(HeaderInput&);
        SaveCheck check;
    } const cases[] = {
        {"bad date before empty staff",
         [](HeaderInput& in) { in.dateText = "31/02/2026"; in.staffText.clear(); },
         SaveCheck::BadDate},
        {"no credit term", [](HeaderInput& in) { in.creditText = " "; }, SaveCheck::NoCreditTerm},
        {"staff before customer",
         [](HeaderInput& in) { in.staffText.clear(); in.customerCode.clear(); }, SaveCheck::NoStaff},
        {"no customer", [](HeaderInput& in) { in.customerCode = "  "; }, SaveCheck::NoCustomer},
        {"last night before first",
         [](HeaderInput& in) { in.lastNight = in.firstNight.addDays(-1); },
         SaveCheck::LastBeforeFirst},
        {"a due date typed by hand that is no date",
         [](HeaderInput& in) { in.creditIndex = TERM_TYPED; in.creditText = "M"; in.dueDateText = "29/02/2100"; },
         SaveCheck::BadDueDate},
        {"an empty due date typed by hand",
         [](HeaderInput& in) { in.creditIndex = TERM_TYPED; in.creditText = "M"; in.dueDateText.clear(); },
         SaveCheck::BadDueDate},
        {"a bill discount that is no number", [](HeaderInput& in) { in.discountText = "abc"; },
         SaveCheck::BadDiscount},
        {"a bill discount below zero", [](HeaderInput& in) { in.discountText = "-1"; }, SaveCheck::BadDiscount},
        {"a bill discount beyond the money range", [](HeaderInput& in) { in.discountText = "1e20"; },
         SaveCheck::BadDiscount},
        {"a deposit that is no number", [](HeaderInput& in) { in.depositText = "x"; }, SaveCheck::BadDeposit},
        {"a deposit below zero", [](HeaderInput& in) { in.depositText = "-1"; }, SaveCheck::BadDeposit},
        {"a deposit beyond the money range", [](HeaderInput& in) { in.depositText = "922337203685477.5807"; },
         SaveCheck::BadDeposit},
        {"unknown customer code", [](HeaderInput& in) { in.customerCode = "C999"; },
         SaveCheck::UnknownCustomer},
        {"no room", [](HeaderInput& in) { in.room = "  "; }, SaveCheck::UnknownRoom},
        {"a room that does not exist", [](HeaderInput& in) { in.room = "9999"; },
         SaveCheck::UnknownRoom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeaderInput in = newStay();
        in.MBOOK_ID = found;
        c.change(in);
        EXPECT_EQ(c.check, POST_MASTER(db, in).check);
        EXPECT_EQ(0, folder->count("invoice"));
        EXPECT_QSTRING_EQ("", counter());
        EXPECT_QSTRING_EQ("1", booking(found));
        EXPECT_QSTRING_EQ("0", roomUse("0003"));
    }
    // One night: first and last on the same day.
    HeaderInput in = newStay();
    in.lastNight = in.firstNight;
    POST_MASTER(db, in);
    EXPECT_QSTRING_EQ("1", header("time_all"));
}

TEST_F(StaySaveTest, ARoomAnotherOpenStayHoldsIsSharedOnlyWhenTheUserAgreed)
{
    addStay({"INVN1000001", "0003", "0"});  // paid: the room is free again
    addStay({"INVN1000002", "0003", "1"});
    folder->exec("update que set que_inv_n = 'INVN1000003'");
    const int found = addBooking("0003", "12/03/2026", "15/03/2026");
    HeaderInput in = newStay();
    in.MBOOK_ID = found;
    in.header.TACC_INDEX = 7;  // left from the room picked before
    SaveResult r = POST_MASTER(db, in);
    EXPECT_EQ(SaveCheck::RoomOccupied, r.check);
    EXPECT_QSTRING_EQ("INVN1000002", r.occupiedBy);
    EXPECT_EQ(2, folder->count("invoice"));
    EXPECT_QSTRING_EQ("INVN1000003", counter());
    EXPECT_QSTRING_EQ("1", booking(found));

    // Agreed for that stay, but a third one moved in meanwhile: asked again.
    addStay({"INVN1000003", "0003", "1"});
    in.roomSharedWith = "INVN1000002";
    r = POST_MASTER(db, in);
    EXPECT_EQ(SaveCheck::RoomOccupied, r.check);
    EXPECT_QSTRING_EQ("INVN1000003", r.occupiedBy);
    folder->exec("delete from invoice where inv_no = 'INVN1000003'");

    r = POST_MASTER(db, in);
    ASSERT_EQ(SaveCheck::Passed, r.check);
    EXPECT_QSTRING_EQ("INVN1000004", r.saved.TINV_NO);
    EXPECT_QSTRING_EQ("3", header("acc_index", "INVN1000004"));

    // Saving an open stay again in its own room asks nothing.
    ASSERT_NO_FATAL_FAILURE(editOf("INVN1000004", in));
    EXPECT_EQ(SaveCheck::Passed, POST_MASTER(db, in).check);
}

TEST_F(StaySaveTest, AnEditKeepsTheRemarkAPaymentWroteUnlessTheUserChangedIt)
{
    addStay({"INVN1000001"});
    HeaderInput in;
    ASSERT_NO_FATAL_FAILURE(editOf("INVN1000001", in));
    in.rem = in.header.TREM;
    POST_CASH(db, "INVN1000001", 0, PayType::Card, "VISA 4111");
    POST_MASTER(db, in);
    EXPECT_QSTRING_EQ("VISA 4111", header("rem"));
    EXPECT_QSTRING_EQ("VISA 4111", header("card_no"));

    ASSERT_NO_FATAL_FAILURE(storedHeader("INVN1000001", in.loaded));  // shown again after the save
    in.rem = "quiet room";
    POST_MASTER(db, in);
    EXPECT_QSTRING_EQ("quiet room", header("rem"));
    EXPECT_QSTRING_EQ("VISA 4111", header("card_no"));
}

// An edit saves only over the header it was loaded from. What another desk
// changed in it meanwhile refuses the save with nothing written; what other
// writes keep (a line's totals, a payment, a remark the user left alone) lets
// it through, and stays.
TEST_F(StaySaveTest, AnEditIsRefusedWhenAnotherDeskChangedTheHeaderSinceItWasLoaded)
{
    const QString lineAt350 = "insert into invoice1 (inv_no, pro_no, pro_type, pro_qty, unit_price, discount, "
                              "tax_rate, stk_post) values ('INVN1000001', 'P1', 1, 1, 350, 0, 0, 1)";
    // After a save that passed: the remark, the state and the grand total.
    struct Kept {
        const char* remark;
        const char* fgClear;
        const char* sumTotal;
    };
    const struct {
        const char* name;
        QStringList otherDesk;
        bool remarkTyped;
        std::optional<Kept> kept;  // none: refused
    } cases[] = {
        {"reference", {"update invoice set ref_order = 'other desk'"}, false, {}},
        {"bill discount", {"update invoice set cust_disc = 40"}, false, {}},
        {"customer", {"update invoice set cust_no = 'C002', cust_name = 'Mali'"}, false, {}},
        {"last night", {"update invoice set time_end = '14/03/2026', time_all = 5"}, false, {}},
        {"agent", {"update invoice set broker_no = 'A07'"}, false, {}},
        {"remark typed on both desks", {"update invoice set rem = 'other desk'"}, true, {}},
        {"remark typed at the other desk only", {"update invoice set rem = 'other desk'"}, false,
         Kept{"other desk", "1", "0"}},
        {"a line posted", {lineAt350, "update invoice set total = 350, sum_total = 350"}, false,
         Kept{"", "1", "350"}},
        {"paid", {"update invoice set pay_type = '1', card_no = 'VISA', fg_clear = '0', fg_use = '0', rem = 'VISA'"},
         false, Kept{"VISA", "0", "0"}},
        {"paid, remark typed here", {"update invoice set pay_type = '1', fg_clear = '0', fg_use = '0'"}, true,
         Kept{"typed here", "0", "0"}},
    };
    const QString shown = "select ref_order || '|' || cust_disc || '|' || cust_no || '|' || time_end || '|' || "
                          "ifnull(broker_no, '') || '|' || ifnull(rem, '') from invoice";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder->exec("delete from invoice");
        folder->exec("delete from invoice1");
        addStay({"INVN1000001"});
        const int found = addBooking("0003", "12/03/2026", "15/03/2026");
        HeaderInput in;
        ASSERT_NO_FATAL_FAILURE(editOf("INVN1000001", in));
        in.refOrder = "typed here";
        in.rem = c.remarkTyped ? QStringLiteral("typed here") : in.loaded.TREM;
        in.discountText = "0";
        in.MBOOK_ID = found;
        for (const QString& statement : c.otherDesk)
            folder->exec(statement);
        const QString otherDesk = text(shown);
        if (!c.kept) {
            try {
                POST_MASTER(db, in);
                ADD_FAILURE() << "saved over another desk's change";
            } catch (const platform::Error& e) {
                EXPECT_EQ(platform::Fault::ChangedElsewhere, e.fault());
            }
            EXPECT_QSTRING_EQ(otherDesk, text(shown));
            EXPECT_QSTRING_EQ("1", booking(found));
            continue;
        }
        EXPECT_EQ(SaveCheck::Passed, POST_MASTER(db, in).check);
        EXPECT_QSTRING_EQ("typed here", header("ref_order"));
        EXPECT_QSTRING_EQ(c.kept->remark, header("rem"));
        EXPECT_QSTRING_EQ(c.kept->fgClear, header("fg_clear"));
        EXPECT_QSTRING_EQ(c.kept->sumTotal, header("sum_total"));
        EXPECT_QSTRING_EQ("0", booking(found));
    }
}

TEST_F(StaySaveTest, RefusedNumberOrFailedWriteLeavesTheFileUnchanged)
{
    const int found = addBooking("0003", "12/03/2026", "15/03/2026");
    HeaderInput in = newStay();
    in.MBOOK_ID = found;
    in.NEW_NO = "12345";
    EXPECT_THROW(POST_MASTER(db, in), documents::NumberingError);
    EXPECT_EQ(0, folder->count("invoice"));
    EXPECT_QSTRING_EQ("", counter());

    // The header insert fails after the counter and the booking were written.
    folder->exec("create trigger refuse before insert on invoice "
                 "begin select raise(abort, 'database is locked'); end");
    in.NEW_NO = "000001";
    EXPECT_THROW(POST_MASTER(db, in), platform::DbError);
    EXPECT_QSTRING_EQ("", counter());
    EXPECT_QSTRING_EQ("1", booking(found));
    EXPECT_QSTRING_EQ("0", roomUse("0003"));
}

TEST_F(StaySaveTest, CustomerSavedIsTheOneTheCodeFieldShows)
{
    HeaderInput in = newStay();
    in.customerCode = "C002";  // typed over the picked customer without Enter
    POST_MASTER(db, in);
    EXPECT_QSTRING_EQ("C002", header("cust_no"));
    EXPECT_QSTRING_EQ("Mali", header("cust_name"));
    EXPECT_QSTRING_EQ("9", header("cust_com"));
    EXPECT_QSTRING_EQ("026031C002", header("p_bill"));

    // The customer the window holds for the code keeps its take-over values.
    HeaderInput edit;
    ASSERT_NO_FATAL_FAILURE(editOf("INVN1000001", edit));
    edit.customerCode = "C001";
    edit.customer.MCUST_NAME = "Somchai (booked)";
    POST_MASTER(db, edit);
    EXPECT_QSTRING_EQ("Somchai (booked)", header("cust_name"));
}

TEST_F(StaySaveTest, DueDateFromTheTermUnlessTypedByHand)
{
    HeaderInput in = newStay();
    in.creditIndex = 5;  // 30 days
    in.creditText = QString::fromUtf8("30 ว.");
    POST_MASTER(db, in);
    EXPECT_QSTRING_EQ("09/04/2026", header("due_date"));
    EXPECT_QSTRING_EQ("0", header("fg_ok"));
    EXPECT_QSTRING_EQ("5", header("cust_cre"));
    EXPECT_QSTRING_EQ("026041C001", header("p_bill"));

    HeaderInput typed;

    ASSERT_NO_FATAL_FAILURE(editOf("INVN1000001", typed));
    typed.creditIndex = TERM_TYPED;
    typed.creditText = "M";
    typed.dueDateText = "01/05/2026";
    POST_MASTER(db, typed);
    EXPECT_QSTRING_EQ("01/05/2026", header("due_date"));
    // Nor does an edit store what is no date.
    typed.dueDateText = "NaN";
    EXPECT_EQ(SaveCheck::BadDueDate, POST_MASTER(db, typed).check);
    EXPECT_QSTRING_EQ("01/05/2026", header("due_date"));
    EXPECT_QSTRING_EQ("026051C001", header("p_bill"));
    EXPECT_QSTRING_EQ(Nuvikfunc::DUEDATE("10/03/2026", "17"), documents::dueDate("10/03/2026", "17", {}));
    EXPECT_QSTRING_EQ("31/03/2026", documents::dueDate("10/03/2026", "17", {}));
}

TEST_F(StaySaveTest, EditOfAClosedStayFreesTheRoomOnlyWhenNoOtherOpenStayHoldsIt)
{
    Stay paid{"INVN1000001", "0003", "0"};
    paid.cash = 300;
    addStay(paid);
    addStay({"INVN1000002", "0003", "1"});

    HeaderInput in;

    ASSERT_NO_FATAL_FAILURE(editOf("INVN1000001", in));
    in.header.TFG_CLEAR = "1";  // reopened here, paid again at another desk since
    folder->exec("update invoice set fg_clear = '0' where inv_no = 'INVN1000001'");
    const SaveResult r = POST_MASTER(db, in);
    EXPECT_QSTRING_EQ("INVN1000001", r.saved.TINV_NO);
    EXPECT_QSTRING_EQ("0", header("fg_clear"));
    EXPECT_QSTRING_EQ("0", header("fg_use"));
    EXPECT_QSTRING_EQ("1", roomUse("0003"));
    EXPECT_QSTRING_EQ("300", header("cash"));  // not another document's amount

    folder->exec("delete from invoice where inv_no = 'INVN1000002'");
    ASSERT_NO_FATAL_FAILURE(storedHeader("INVN1000001", in.loaded));  // shown again after the save
    in.cashReceived = 500;
    POST_MASTER(db, in);
    EXPECT_QSTRING_EQ("0", roomUse("0003"));
    EXPECT_QSTRING_EQ("500", header("cash"));
    EXPECT_EQ(1, folder->count("invoice"));
}

TEST_F(StaySaveTest, EditOfAVanishedDocumentWritesNothing)
{
    addStay({"INVN1000001"});
    const int found = addBooking("0003", "12/03/2026", "15/03/2026");
    HeaderInput in;
    ASSERT_NO_FATAL_FAILURE(editOf("INVN1000001", in));
    in.MBOOK_ID = found;
    folder->exec("delete from invoice");
    folder->exec("update accessory set fg_use = '0'");
    EXPECT_THROW(POST_MASTER(db, in), platform::DbError);
    EXPECT_QSTRING_EQ("1", booking(found));
    EXPECT_QSTRING_EQ("0", roomUse("0003"));
    EXPECT_EQ(0, folder->count("invoice"));
}

TEST(StayPayment, AmountReceivedAndChange)
{
    struct Case {
        const char* text;
        double total;
        bool accepted;
        const char* change;
    } const cases[] = {
        {"300", 228.98, true, "71.02"}, {"500", 750, true, "-250.00"},
        {"214", 214, true, "0.00"},     {"-1", 100, false, ""},
        // Rounded to the satang, as the amount due is shown, whatever the
        // floating-point difference gives.
        {"5800", 5732.05, true, "67.95"}, {"5300", 5245.30, true, "54.70"},
        // What is no number, or an amount the money type cannot hold, is
        // refused as a negative amount is.
        {"3OO", 1, false, ""},          {"1e20", 1, false, ""},
        {"NaN", 1, false, ""},          {"1000000000000000", 1, false, ""},
        {"99999999999999", 1, true, "99999999999998.00"},
        // The change of what the tab shows: 1 x 11.4229 less 12.5 % is due
        // 9.9950375, shown 10.00; 10 received leaves no change.
        {"10", 9.9950375, true, "0.00"}, {"10.01", 9.9950375, true, "0.01"},
        {"922337203685477", 1, true, "922337203685476.00"},
        // Read from its digits: through a double it read ...547.80.
        {"92233720368547.75", 0, true, "92233720368547.75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Received r = amountReceived(QString::fromLatin1(c.text), c.total);
        EXPECT_EQ(c.accepted, r.accepted);
        EXPECT_FALSE(r.dueBelowZero);
        EXPECT_QSTRING_EQ(c.change, r.changeText);
    }
    // Nothing is taken for an amount due below zero, as the tab shows it.
    const Received belowZero = amountReceived("100", -0.005);
    EXPECT_FALSE(belowZero.accepted);
    EXPECT_TRUE(belowZero.dueBelowZero);
    EXPECT_TRUE(amountReceived("0", -0.004).accepted);
    // An amount due the money type cannot hold (a file of an earlier build)
    // is refused as an amount too large.
    try {
        amountReceived("10", 2.8e15);
        ADD_FAILURE() << "taken";
    } catch (const platform::Error& e) {
        EXPECT_EQ(platform::Fault::AmountTooLarge, e.fault());
    }
}

TEST_F(StaySaveTest, PaymentClosesTheDocumentAndFreesItsRoom)
{
    struct Case {
        PayType type;
        const char* detail;
        const char* payType;
    } const cases[] = {
        {PayType::Cash, "", "0"},
        {PayType::Card, " 4111-1111 ", "1"},
        {PayType::Cheque, "BKK 0042", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payType);
        folder->exec("delete from invoice");
        addStay({"INVN1000001", "0003", "1"});
        const PaymentResult r = POST_CASH(db, "INVN1000001", 0, c.type, QString::fromLatin1(c.detail));
        EXPECT_TRUE(r.paid);
        EXPECT_TRUE(r.roomFreed);
        EXPECT_QSTRING_EQ(c.payType, header("pay_type"));
        EXPECT_QSTRING_EQ(c.detail, header("card_no"));
        EXPECT_QSTRING_EQ(QString::fromLatin1(c.detail).trimmed(), header("rem"));
        EXPECT_QSTRING_EQ("0", header("fg_clear"));
        EXPECT_QSTRING_EQ("0", header("fg_use"));
        EXPECT_QSTRING_EQ("0", roomUse("0003"));
    }
}

TEST_F(StaySaveTest, PaymentKeepsARoomAnotherOpenStayHoldsAndNeedsItsDocument)
{
    addStay({"INVN1000001", "0003", "1"});
    addStay({"INVN1000002", "0003", "1"});
    PaymentResult r = POST_CASH(db, "INVN1000001", 0, PayType::Cash, "");
    EXPECT_TRUE(r.paid);
    EXPECT_FALSE(r.roomFreed);
    EXPECT_QSTRING_EQ("1", roomUse("0003"));

    r = POST_CASH(db, "INVN1000009", 0, PayType::Card, "4111");
    EXPECT_FALSE(r.paid);
    EXPECT_QSTRING_EQ("1", roomUse("0003"));
    EXPECT_EQ(0, folder->count("invoice", "card_no = '4111'"));
}

// The total the cash tab read is checked against the stored total inside
// the payment: a line posted at another desk since refuses it, with nothing
// written.
TEST_F(StaySaveTest, APaymentIsTakenOnlyForTheTotalStoredNow)
{
    addStay({"INVN1000001", "0003", "1"});
    folder->exec("update invoice set sum_total = 2150");
    PaymentResult r = POST_CASH(db, "INVN1000001", 1800, PayType::Card, "VISA 4111");
    EXPECT_FALSE(r.paid);
    EXPECT_TRUE(r.totalChanged);
    EXPECT_QSTRING_EQ("1", header("fg_clear"));
    EXPECT_QSTRING_EQ("", header("card_no"));
    EXPECT_QSTRING_EQ("1", roomUse("0003"));

    r = POST_CASH(db, "INVN1000001", 2150, PayType::Card, "VISA 4111");
    EXPECT_TRUE(r.paid);
    EXPECT_FALSE(r.totalChanged);
    EXPECT_QSTRING_EQ("0", header("fg_clear"));
    EXPECT_QSTRING_EQ("VISA 4111", header("card_no"));
    EXPECT_QSTRING_EQ("0", roomUse("0003"));
}

TEST_F(StaySaveTest, ReopenMakesAClosedDocumentOpenAgain)
{
    addStay({"INVN1000001", "0003", "0"});
    addStay({"INVN1000002", "0004", "1"});
    EXPECT_EQ(ReopenOutcome::Reopened, reopenDocument(db, "INVN1000001").outcome);
    EXPECT_QSTRING_EQ("1", header("fg_clear"));
    EXPECT_QSTRING_EQ("1", header("fg_use"));
    EXPECT_QSTRING_EQ("1", roomUse("0003"));
    EXPECT_EQ(ReopenOutcome::StillOpen, reopenDocument(db, "INVN1000002").outcome);
    EXPECT_EQ(ReopenOutcome::NoDocument, reopenDocument(db, "INVN1000009").outcome);
}

// A paid stay's room took a new guest (saved at another desk while the
// reopen waited for the file): the reopen asks first, as a new stay's save
// does, and writes nothing until the user agrees to share the room.
TEST_F(StaySaveTest, AReopenIntoARoomAnotherOpenStayHoldsIsRefusedUntilTheUserAgrees)
{
    addStay({"INVN1000001", "0003", "0"});
    OtherDesk desk(folder->databaseFile());
    desk.holdWriteLock({"insert into invoice (inv_no, accessory_no, fg_clear, fg_use) values "
                        "('INVN1000002', '0003', '1', '1')",
                        "update accessory set fg_use = '1' where accessory_no = '0003'"});
    desk.commitWhenWaiting(db);
    Reopen r = reopenDocument(db, "INVN1000001");
    ASSERT_TRUE(desk.committed());
    EXPECT_EQ(ReopenOutcome::RoomOccupied, r.outcome);
    EXPECT_QSTRING_EQ("INVN1000002", r.occupiedBy);
    EXPECT_QSTRING_EQ("0", header("fg_clear"));
    EXPECT_QSTRING_EQ("0", header("fg_use"));

    // Agreed for that stay, but a third one moved in meanwhile: asked again.
    addStay({"INVN1000003", "0003", "1"});
    r = reopenDocument(db, "INVN1000001", "INVN1000002");
    EXPECT_EQ(ReopenOutcome::RoomOccupied, r.outcome);
    EXPECT_QSTRING_EQ("INVN1000003", r.occupiedBy);
    EXPECT_QSTRING_EQ("0", header("fg_clear"));

    // A paid stay in the room does not hold it.
    folder->exec("update invoice set fg_clear = '0', fg_use = '0' where inv_no = 'INVN1000003'");
    r = reopenDocument(db, "INVN1000001", "INVN1000002");
    EXPECT_EQ(ReopenOutcome::Reopened, r.outcome);
    EXPECT_QSTRING_EQ("1", header("fg_clear"));
    EXPECT_QSTRING_EQ("1", header("fg_use"));
    EXPECT_QSTRING_EQ("1", roomUse("0003"));
}

// The bill discount of a stay takes off at most the net total of the lines
// stored when the save runs, whatever the window showed.
TEST_F(StaySaveTest, ABillDiscountAboveTheStoredTotalIsRefused)
{
    addStay({"INVN1000001", "0003", "1"});
    addLine("INVN1000001", "P1", 2, 50, 1, {}, 0);     // 100
    addLine("INVN1000001", "P2", 1, 0.5, 1, {}, 0, 0);  // 0.5
    const struct {
        const char* discount;
        SaveCheck check;
        const char* sumTotal;  // stored after the save
    } cases[] = {
        {"100.51", SaveCheck::BadDiscount, "0"},
        {"100.5", SaveCheck::Passed, "0"},
        {"50", SaveCheck::Passed, "50.5"},
        {"0", SaveCheck::Passed, "100.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.discount);
        HeaderInput in;
        ASSERT_NO_FATAL_FAILURE(editOf("INVN1000001", in));
        in.discountText = c.discount;
        EXPECT_EQ(c.check, POST_MASTER(db, in).check);
        EXPECT_QSTRING_EQ(c.sumTotal, header("sum_total"));
    }

    // A line deleted at the other desk while the save waits for the file:
    // the discount is measured against what is left.
    HeaderInput in;
    ASSERT_NO_FATAL_FAILURE(editOf("INVN1000001", in));
    in.discountText = "60";
    OtherDesk desk(folder->databaseFile());
    desk.holdWriteLock({"delete from invoice1 where pro_no = 'P1'"});
    desk.commitWhenWaiting(db);
    EXPECT_EQ(SaveCheck::BadDiscount, POST_MASTER(db, in).check);
    ASSERT_TRUE(desk.committed());
    EXPECT_QSTRING_EQ("0", header("cust_disc"));
}

// The deposit comes off the stay's total as the bill discount does: from
// none to what the lines left after the discount, in the money range. A stay
// without lines takes both, its total below zero until the lines come, as
// long as that total is one the money type holds; a VAT stay's take nothing
// off.
TEST_F(StaySaveTest, TheDepositIsCheckedAsTheBillDiscount)
{
    addStay({"INVN1000001", "0003", "1"});
    addLine("INVN1000001", "P1", 1, 100, 1, {}, 0);
    addLine("INVN1000001", "P2", 1, 50, 1, {}, 0);
    addStay({"INVN1000002", "0004", "1"});  // no lines yet
    Stay vat{"INVV2000001", "0005"};
    vat.tax_rate = 7;
    addStay(vat);
    addLine("INVV2000001", "P1", 1, 100);
    const struct {
        const char* invNo;
        const char* discount;
        const char* deposit;
        SaveCheck check;
        const char* sumTotal;  // stored after the save
    } cases[] = {
        {"INVN1000001", "100", "50", SaveCheck::Passed, "0"},
        {"INVN1000001", "150", "0.01", SaveCheck::BadDeposit, "0"},
        {"INVN1000001", "0", "150.01", SaveCheck::BadDeposit, "0"},
        {"INVN1000001", "150.01", "0", SaveCheck::BadDiscount, "0"},
        {"INVN1000001", "0", "-1", SaveCheck::BadDeposit, "0"},
        {"INVN1000001", "0", "922337203685477.5807", SaveCheck::BadDeposit, "0"},
        {"INVN1000001", "0", "20", SaveCheck::Passed, "130"},
        {"INVN1000002", "100", "50", SaveCheck::Passed, "-150"},
        {"INVN1000002", "900000000000000", "900000000000000", SaveCheck::BadDeposit, "-150"},
        {"INVV2000001", "0", "-1", SaveCheck::BadDeposit, "0"},
        {"INVV2000001", "500", "500", SaveCheck::Passed, "107"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.invNo << " " << c.discount << " " << c.deposit);
        HeaderInput in;
        ASSERT_NO_FATAL_FAILURE(editOf(c.invNo, in));
        if (QString::fromLatin1(c.invNo).startsWith("INVV")) {
            in.kind = KIND_VAT;
            in.prefix = "INVV";
        }
        in.discountText = c.discount;
        in.depositText = c.deposit;
        EXPECT_EQ(c.check, POST_MASTER(db, in).check);
        EXPECT_QSTRING_EQ(c.sumTotal, header("sum_total", c.invNo));
    }
}

// A discount agreed at check-in, or a customer's standing one, is saved with
// the header before the room charge exists: the total is below zero until
// the lines come, and nothing below zero is paid. Lines may be deleted below
// the discount; the payment is what waits.
TEST_F(StaySaveTest, ADiscountGoesInBeforeTheLinesAndNothingBelowZeroIsPaid)
{
    HeaderInput in = newStay();
    in.discountText = "100";
    const SaveResult saved = POST_MASTER(db, in);
    ASSERT_EQ(SaveCheck::Passed, saved.check);
    EXPECT_QSTRING_EQ("-100", header("sum_total"));

    const Received early = amountReceived("0", -100);
    EXPECT_FALSE(early.accepted);
    EXPECT_TRUE(early.dueBelowZero);
    PaymentResult paid = POST_CASH(db, "INVN1000001", -100, PayType::Cash, "");
    EXPECT_FALSE(paid.paid);
    EXPECT_TRUE(paid.dueBelowZero);
    EXPECT_QSTRING_EQ("1", header("fg_clear"));
    EXPECT_QSTRING_EQ("1", roomUse("0003"));

    // The room charge for the three nights, then the discount comes off it.
    const RoomCharge charge = roomChargeLine(db, saved.saved, "0");
    ASSERT_EQ(3, charge.line.M1PRO_QTY);
    const double due = 3 * charge.line.M1UNIT_PRICE - 100;
    ASSERT_GT(due, 0);
    const PostResult posted = POSTINVOICE(db, {false, charge.line, {}, {}}, {"INVN1000001", KIND_NO_VAT, "0", "000"});
    EXPECT_DOUBLE_EQ(due, posted.totals.MGRANDTOTAL);
    EXPECT_TRUE(amountReceived(convert::FloatToStr(due), due).accepted);

    // Lines 100 and 50 beside it, a discount of all of them, then the 100 line
    // deleted: the delete stands, the payment waits for a discount that fits.
    const int hundred = addLine("INVN1000001", "P1", 1, 100, 1, {}, 0);
    addLine("INVN1000001", "P2", 1, 50, 1, {}, 0);
    HeaderInput edit;
    ASSERT_NO_FATAL_FAILURE(editOf("INVN1000001", edit));
    edit.discountText = convert::FloatToStr(3 * charge.line.M1UNIT_PRICE + 150);
    ASSERT_EQ(SaveCheck::Passed, POST_MASTER(db, edit).check);
    EXPECT_DOUBLE_EQ(-100, deleteLine(db, "INVN1000001", hundred, KIND_NO_VAT, "0").totals.MGRANDTOTAL);
    paid = POST_CASH(db, "INVN1000001", -100, PayType::Card, "VISA 4111");
    EXPECT_TRUE(paid.dueBelowZero);
    EXPECT_QSTRING_EQ("1", header("fg_clear"));
    EXPECT_QSTRING_EQ("", header("card_no"));

    ASSERT_NO_FATAL_FAILURE(editOf("INVN1000001", edit));
    edit.discountText = "100";
    ASSERT_EQ(SaveCheck::Passed, POST_MASTER(db, edit).check);
    const double rest = 3 * charge.line.M1UNIT_PRICE - 50;
    paid = POST_CASH(db, "INVN1000001", rest, PayType::Card, "VISA 4111");
    EXPECT_TRUE(paid.paid);
    EXPECT_FALSE(paid.dueBelowZero);
    EXPECT_QSTRING_EQ("0", header("fg_clear"));
}

// A stay whose lines fill most of the money range is saved again and paid:
// its totals, the amount received and the change are all held.
TEST_F(StaySaveTest, AStayNearTheEdgeOfTheMoneyRangeSavesAgainAndIsPaid)
{
    addStay({"INVN1000001", "0003", "1"});
    addLine("INVN1000001", "P1", 1, 900000000000000, 1, {}, 0);
    addLine("INVN1000001", "P2", 1, 22337203685477, 1, {}, 0);
    HeaderInput in;
    ASSERT_NO_FATAL_FAILURE(editOf("INVN1000001", in));
    in.discountText = "1";
    ASSERT_EQ(SaveCheck::Passed, POST_MASTER(db, in).check);
    Header saved;
    ASSERT_NO_FATAL_FAILURE(storedHeader("INVN1000001", saved));
    const double total = saved.TSUM_TOTAL;
    EXPECT_DOUBLE_EQ(922337203685476, total);
    const Received received = amountReceived("922337203685477", total);
    EXPECT_TRUE(received.accepted);
    EXPECT_QSTRING_EQ("1.00", received.changeText);
    EXPECT_TRUE(POST_CASH(db, "INVN1000001", total, PayType::Cash, "").paid);
}

TEST_F(StaySaveTest, DeleteIsRefusedForAnOpenDocumentOrOneWithLines)
{
    addStay({"INVN1000001", "0003", "1"});
    addStay({"INVN1000002", "0004", "0"});
    addLine("INVN1000002", "P1", 1, 10);
    EXPECT_EQ(DeleteRefusal::NotClosed, deleteRefusal(db, "INVN1000001"));
    EXPECT_EQ(DeleteRefusal::NotClosed, CANCELPRODUCT(db, "INVN1000001"));
    EXPECT_EQ(DeleteRefusal::HasLines, CANCELPRODUCT(db, "INVN1000002"));
    EXPECT_EQ(DeleteRefusal::NoDocument, CANCELPRODUCT(db, "INVN1000009"));
    EXPECT_EQ(2, folder->count("invoice"));
    folder->exec("delete from invoice1");
    EXPECT_EQ(DeleteRefusal::None, deleteRefusal(db, "INVN1000002"));
    EXPECT_EQ(2, folder->count("invoice"));
}

TEST_F(StaySaveTest, DeleteFreesTheRoomEndsTheBookingAndRewritesTheCounters)
{
    const int taken = addBooking("0005", "10/03/2026", "12/03/2026", "1");
    addStay({"INVN1000001", "0003", "0"});
    addStay({"INVN1000002", "0004", "0"});
    Stay tookBooking{"INVN1000003", "0005", "0"};
    tookBooking.book_id = taken;
    addStay(tookBooking);
    addStay({"INVN1000004", "0006", "0"});
    addStay({"INVV2000001", "0004", "1"});  // an open stay now holds room 0004
    folder->exec("update accessory set fg_use = '1' where accessory_no in ('0003', '0005', '0006')");
    folder->exec("insert into order0 (inv_no) values ('ORDN3000007'), ('ORDN3000002'), "
                 "('ORDV4000003')");
    folder->exec("update que set que_inv_n = 'INVN1000004', que_inv_v = 'INVV2000001', "
                 "que_ord_n = 'ORDN3000007', que_ord_v = 'ORDV4000003', que_srv_n = '', "
                 "que_srv_v = ''");

    // The newest: its number comes back; the other series keep their highest.
    ASSERT_EQ(DeleteRefusal::None, CANCELPRODUCT(db, "INVN1000004"));
    EXPECT_QSTRING_EQ("INVN1000003", counter());
    EXPECT_QSTRING_EQ("INVV2000001", counter("que_inv_v"));
    EXPECT_QSTRING_EQ("ORDN3000007", counter("que_ord_n"));
    EXPECT_QSTRING_EQ("ORDV4000003", counter("que_ord_v"));
    EXPECT_QSTRING_EQ("0", counter("que_srv_n"));
    EXPECT_QSTRING_EQ("0", counter("que_srv_v"));
    EXPECT_QSTRING_EQ("0", roomUse("0006"));

    // A stay that took over a booking: the booking is ended, the room freed.
    folder->exec("update h_booking_detail set fg_book = '1'");
    ASSERT_EQ(DeleteRefusal::None, CANCELPRODUCT(db, "INVN1000003"));
    EXPECT_QSTRING_EQ("0", booking(taken));
    EXPECT_QSTRING_EQ("0", roomUse("0005"));
    EXPECT_QSTRING_EQ("INVN1000002", counter());

    // An older one leaves a gap; a room another open stay holds stays occupied.
    ASSERT_EQ(DeleteRefusal::None, CANCELPRODUCT(db, "INVN1000001"));
    EXPECT_QSTRING_EQ("INVN1000002", counter());
    EXPECT_QSTRING_EQ("0", roomUse("0003"));
    ASSERT_EQ(DeleteRefusal::None, CANCELPRODUCT(db, "INVN1000002"));
    EXPECT_QSTRING_EQ("1", roomUse("0004"));

    // The last one of the series empties its counter.
    EXPECT_QSTRING_EQ("", counter());
    EXPECT_EQ(1, folder->count("invoice"));
}

// A customer's standing discount of 5,000 goes in with a one-night stay at
// 2,500: the total stays below zero until the nights reach the room charge,
// which happens only after the header save that extends the stay. That save
// leaves the discount as it was and is not refused for it; one that raises
// the discount above the lines is.
TEST_F(StaySaveTest, AStayWithAStandingDiscountAboveItsLinesIsExtended)
{
    folder->exec("update accessory set acc_price1 = 2500 where accessory_no = '0003'");
    HeaderInput in = newStay();
    in.discountText = "5000";
    in.lastNight = in.firstNight;
    const SaveResult checkIn = POST_MASTER(db, in);
    ASSERT_EQ(SaveCheck::Passed, checkIn.check);
    const PostContext context{checkIn.saved.TINV_NO, KIND_NO_VAT, "0", "000"};
    const PostResult night = POSTINVOICE(db, {false, roomChargeLine(db, checkIn.saved, "0").line, {}, {}}, context);
    EXPECT_DOUBLE_EQ(-2500, night.totals.MGRANDTOTAL);

    HeaderInput extend;
    ASSERT_NO_FATAL_FAILURE(editOf(checkIn.saved.TINV_NO, extend));
    extend.lastNight = extend.firstNight.addDays(1);
    const SaveResult extended = POST_MASTER(db, extend);
    ASSERT_EQ(SaveCheck::Passed, extended.check);
    EXPECT_QSTRING_EQ("2", header("time_all"));
    EXPECT_QSTRING_EQ("5000", header("cust_disc"));

    LineEntry nights{true, roomChargeLine(db, extended.saved, "0").line, {}, {}};
    nights.line.M1AUTO = night.posted.M1AUTO;
    EXPECT_DOUBLE_EQ(0, POSTINVOICE(db, nights, context).totals.MGRANDTOTAL);
    EXPECT_TRUE(POST_CASH(db, checkIn.saved.TINV_NO, 0, PayType::Cash, "").paid);

    // The same stay with the discount raised above its two nights.
    folder->exec("update invoice set fg_clear = '1', fg_use = '1'");
    HeaderInput raised;
    ASSERT_NO_FATAL_FAILURE(editOf(checkIn.saved.TINV_NO, raised));
    raised.discountText = "5000.01";
    EXPECT_EQ(SaveCheck::BadDiscount, POST_MASTER(db, raised).check);
    EXPECT_QSTRING_EQ("5000", header("cust_disc"));
}

// A saved stay keeps its room: an edit naming another is refused with
// nothing written, so neither room is left flagged without its stay.
TEST_F(StaySaveTest, AnEditNamingAnotherRoomIsRefused)
{
    addStay({"INVN1000001", "0003", "1"});
    HeaderInput in;
    ASSERT_NO_FATAL_FAILURE(editOf("INVN1000001", in));
    in.room = "0004";
    in.refOrder = "moved";
    EXPECT_EQ(SaveCheck::RoomChanged, POST_MASTER(db, in).check);
    EXPECT_QSTRING_EQ("0003", header("accessory_no"));
    EXPECT_EQ(0, folder->count("invoice", "ref_order = 'moved'"));
    EXPECT_QSTRING_EQ("1", roomUse("0003"));
    EXPECT_QSTRING_EQ("0", roomUse("0004"));

    in.room = "0003";
    EXPECT_EQ(SaveCheck::Passed, POST_MASTER(db, in).check);
    EXPECT_EQ(1, folder->count("invoice", "ref_order = 'moved'"));
}

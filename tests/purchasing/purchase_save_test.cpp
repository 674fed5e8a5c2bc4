// The purchase screen's saves without a window: the header save with its
// numbering, the line post with the totals from the stored header, the line
// delete with its stock check and the document delete with the counter
// rewrite; each one transaction that leaves the file as it was when a write
// fails.

#include "purchase_fixture.h"

#include "core/Nuvikfunc.h"
#include "documents/document_numbering.h"
#include "documents/document_rules.h"
#include "platform/errors.h"
#include "other_desk.h"
#include "purchasing/purchase_save.h"
#include "registries/product_stock.h"

#include <QSqlQuery>

using namespace cInstock;
using platform::Currency;

namespace {

Currency currency(double v)
{
    return Currency::fromDouble(v);
}

class PurchaseSaveTest : public PurchaseTest {
protected:
    void SetUp() override
    {
        PurchaseTest::SetUp();
        db.setDatabaseName(folder->databaseFile());
    }
    void TearDown() override
    {
        db.close();
        PurchaseTest::TearDown();
    }

    // A new document of a kind (3 without VAT, 4 with) for vendor V002 on the
    // credit term `term`, its fields as the screen hands them over.
    HeaderInput newDocument(int term = 0, int kind = 3) const
    {
        HeaderInput in;
        in.kind = kind;
        in.prefix = kind == 4 ? QStringLiteral("PURV") : QStringLiteral("PURN");
        in.MTYPE_VAT = QStringLiteral("0");
        in.header.TINV_TYPE = QString::number(kind);
        in.header.TOF_NO = QStringLiteral("000");
        in.header.TCUST_NAME = QStringLiteral("Lao Trading");
        in.fields = {.dateText = QStringLiteral("15/01/2025"),
                     .creditText = Nuvikfunc::creditTermList(QStringLiteral("0")).at(term),
                     .creditListed = true,
                     .term = term,
                     .staffText = QStringLiteral("ผู้ดูแลระบบ"),
                     .vendorCode = QStringLiteral("V002"),
                     .vendorShown = QStringLiteral("V002"),
                     .dueDateText = QString(),
                     .discountText = QStringLiteral("0")};
        in.timeOfDay = QStringLiteral("09:05:07");
        return in;
    }

    // An edit of the stored document `invNo`, its fields showing the stored
    // header as the screen shows it.
    HeaderInput editOf(const QString& invNo)
    {
        const PurchaseHeader stored = storedHeader(invNo);
        HeaderInput in = newDocument(stored.TCUST_CRE.toInt(), stored.TINV_TYPE.toInt());
        in.add = false;
        in.header = in.loaded = stored;
        in.fields.dateText = stored.TINV_DATE;
        in.fields.staffText = stored.TSALE_NAME;
        in.fields.vendorCode = in.fields.vendorShown = stored.TCUST_NO;
        in.fields.discountText = convert::FloatToStr(stored.TCUST_DISC.toDouble());
        return in;
    }

    // The stored header of a number, as an edit starts from it.
    PurchaseHeader storedHeader(const QString& invNo)
    {
        QSqlQuery row = db.exec(QStringLiteral("select * from order0 where inv_no = :n"), {{":n", invNo}});
        EXPECT_TRUE(row.next());
        return readHeader(row.record());
    }

    LineRecord storedLine(const QString& where)
    {
        QSqlQuery row = db.exec(QStringLiteral("select * from order1 where ") + where);
        EXPECT_TRUE(row.next());
        return readLine(row.record());
    }

    // The first document of a new series, saved as the first number is
    // given; returns its number.
    QString firstDocument(HeaderInput in)
    {
        in.NEW_NO = QStringLiteral("000001");
        return POST_MASTER(db, in).saved.TINV_NO;
    }

    // A line of P001 on PURN3000001 as the line panel computes it.
    static LineRecord newLine(double qty, double price, const char* lot, const char* cutStock = "1")
    {
        LineRecord line;
        line.M1INV_NO = QStringLiteral("PURN3000001");
        line.M1CUST_NO = QStringLiteral("V002");
        line.M1PRO_NO = QStringLiteral("P001");
        line.M1PRO_NAME = QStringLiteral("Coffee");
        line.M1ATTRIB = QString::fromUtf8(lot);
        line.M1PRO_QTY = currency(qty);
        line.M1UNIT_PRICE = currency(price);
        line.M1TAX_RATE = currency(7);
        line.M1TYPE_PRICE = QStringLiteral("1");
        line.M1PRO_SPRICE = currency(25);
        line.M1PRO_SP2 = currency(24);
        line.M1STK_POST = currency(2);
        line.M1CUT_STOCK = QString::fromLatin1(cutStock);
        priceLine(line);
        return line;
    }

    // The line's price, VAT and total as the line panel computes them on a
    // document of the kind and VAT mode.
    static void priceLine(LineRecord& line, int kind = 3, const char* vatMode = "0")
    {
        const LineAmounts amounts = lineAmounts(kind, QString::fromLatin1(vatMode),
                                                {line.M1PRO_QTY, line.M1UNIT_PRICE, line.M1DISCOUNT, line.M1TAX_RATE});
        line.M1PRICE = amounts.price;
        line.M1TAX = amounts.tax;
        line.M1TOTAL = amounts.total;
    }

    double header(const char* column, const char* invNo = "PURN3000001") const
    {
        return folder->scalar(QStringLiteral("select %1 from order0 where inv_no = :n").arg(QLatin1String(column)),
                              {{":n", QString::fromLatin1(invNo)}})
            .toDouble();
    }

    platform::Connection db;
};

// The header checks in the order the save runs them: the first that fails
// is the one the user is told.
TEST(PurchaseHeaderCheck, TheFirstFailingCheckEndsTheSave)
{
    const SaveFields valid{.dateText = QStringLiteral("15/01/2025"),
                             .creditText = QStringLiteral("30 ว."),
                             .creditListed = true,
                             .term = 5,
                             .staffText = QStringLiteral("ผู้ดูแลระบบ"),
                             .vendorCode = QStringLiteral("V001"),
                             .vendorShown = QStringLiteral("V001"),
                             .dueDateText = QStringLiteral("14/02/2025"),
                             .discountText = QStringLiteral("0")};
    const struct {
        const char* name;
        void (*spoil)(SaveFields&);
        SaveCheck check;
    } cases[] = {
        {"all well", [](SaveFields&) {}, SaveCheck::Passed},
        {"no date", [](SaveFields& f) { f.dateText = "31/02/2024"; }, SaveCheck::BadDate},
        {"date before everything else",
         [](SaveFields& f) {
             f.dateText = "1/1/2025";
             f.staffText.clear();
             f.vendorCode.clear();
         },
         SaveCheck::BadDate},
        {"no term", [](SaveFields& f) { f.creditText.clear(); f.creditListed = false; }, SaveCheck::NoCreditTerm},
        {"no staff before no vendor", [](SaveFields& f) { f.staffText.clear(); f.vendorCode.clear(); },
         SaveCheck::NoStaff},
        {"a code typed without Enter", [](SaveFields& f) { f.vendorCode = "V002"; }, SaveCheck::VendorTyped},
        {"a code typed over no vendor", [](SaveFields& f) { f.vendorShown.clear(); }, SaveCheck::VendorTyped},
        {"no code", [](SaveFields& f) { f.vendorCode.clear(); }, SaveCheck::NoVendor},
        {"a blank vendor", [](SaveFields& f) { f.vendorCode = f.vendorShown = " "; }, SaveCheck::NoVendor},
        {"a term not in the list", [](SaveFields& f) { f.creditText = "8 ว."; f.creditListed = false; },
         SaveCheck::BadCreditTerm},
        {"no vendor before an unlisted term",
         [](SaveFields& f) {
             f.vendorCode.clear();
             f.creditListed = false;
         },
         SaveCheck::NoVendor},
        {"term M without a due date",
         [](SaveFields& f) {
             f.creditText = "M";
             f.term = documents::TERM_TYPED;
             f.dueDateText = "31/02/2025";
         },
         SaveCheck::BadDueDate},
        {"term M with a due date",
         [](SaveFields& f) {
             f.creditText = "M";
             f.term = documents::TERM_TYPED;
             f.dueDateText = "28/02/2025";
         },
         SaveCheck::Passed},
        {"a due date left by another term", [](SaveFields& f) { f.dueDateText = "no date"; }, SaveCheck::Passed},
        {"a bill discount below none", [](SaveFields& f) { f.discountText = "-1"; }, SaveCheck::BadDiscount},
        {"a bill discount beyond the money range", [](SaveFields& f) { f.discountText = "1e15"; },
         SaveCheck::BadDiscount},
        {"no vendor before a bill discount below none",
         [](SaveFields& f) {
             f.vendorCode.clear();
             f.discountText = "-1";
         },
         SaveCheck::NoVendor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFields fields = valid;
        c.spoil(fields);
        EXPECT_EQ(c.check, headerCheck(fields));
    }
}

// The save runs the checks itself and answers the first that fails with
// nothing written; a new series is not numbered, nor its first number asked,
// before the checks have passed.
TEST_F(PurchaseSaveTest, ASaveRefusedByACheckWritesNothingAndAsksNoFirstNumber)
{
    addHeader("PURN3000001", "V002");
    const struct {
        const char* name;
        bool add;
        void (*spoil)(HeaderInput&);
        SaveCheck check;
    } cases[] = {
        {"no date", true, [](HeaderInput& in) { in.fields.dateText = "31/02/2025"; }, SaveCheck::BadDate},
        {"no staff", false, [](HeaderInput& in) { in.fields.staffText.clear(); }, SaveCheck::NoStaff},
        {"a code typed without Enter", true, [](HeaderInput& in) { in.fields.vendorCode = "V001"; },
         SaveCheck::VendorTyped},
        {"a discount that is no number", true, [](HeaderInput& in) { in.fields.discountText = "1,5"; },
         SaveCheck::BadDiscount},
        {"a discount beyond the money range", false, [](HeaderInput& in) { in.fields.discountText = "1e20"; },
         SaveCheck::BadDiscount},
        // The date comes before the discount, as the user is told.
        {"no date and no discount", false,
         [](HeaderInput& in) {
             in.fields.dateText = "1/1/2025";
             in.fields.discountText = "abc";
         },
         SaveCheck::BadDate},
        {"a vendor no longer in the file", true,
         [](HeaderInput& in) { in.fields.vendorCode = in.fields.vendorShown = "V009"; }, SaveCheck::UnknownVendor},
        {"an edit whose vendor is gone", false,
         [](HeaderInput& in) { in.fields.vendorCode = in.fields.vendorShown = "V009"; }, SaveCheck::UnknownVendor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new document of a kind whose series is new: NEW_NO stays null.
        HeaderInput in = c.add ? newDocument(0, 4) : editOf("PURN3000001");
        in.header.TREF_ORDER = QStringLiteral("typed here");
        c.spoil(in);
        SaveResult result;
        ASSERT_NO_THROW(result = POST_MASTER(db, in));
        EXPECT_EQ(c.check, result.check);
        EXPECT_EQ(1, folder->count("order0"));
        EXPECT_EQ(0, folder->count("order0", "ref_order = 'typed here'"));
        EXPECT_QSTRING_EQ("", stored("select que_ord_v from que"));
    }
}

// The fields are checked before the save waits for the file: a slip is told
// at once while another desk holds it.
TEST_F(PurchaseSaveTest, AFieldRefusedIsToldWhileAnotherDeskHoldsTheFile)
{
    platform::Connection::setBusyTimeout(100);
    OtherDesk other(folder->databaseFile());
    other.holdWriteLock();
    HeaderInput in = newDocument();
    in.fields.dateText = QStringLiteral("31/02/2025");
    SaveResult result;
    ASSERT_NO_THROW(result = POST_MASTER(db, in));
    EXPECT_EQ(SaveCheck::BadDate, result.check);
    other.commitAfter(std::chrono::milliseconds(0));
    ASSERT_TRUE(other.committed());
    EXPECT_EQ(0, folder->count("order0"));
}

// The vendor is looked up inside the save's transaction: one that another
// desk deletes while this save waits for the file is refused, nothing
// written; had it been looked up before, the header would name a vendor
// that no longer exists.
TEST_F(PurchaseSaveTest, AVendorDeletedAtAnotherDeskWhileTheSaveWaitsIsRefused)
{
    addHeader("PURN3000001", "V002");
    folder->exec("update que set que_ord_n = 'PURN3000001'");
    for (const bool add : {true, false}) {
        SCOPED_TRACE(add ? "new document" : "edit");
        // The window took V002 when it loaded the document or looked the
        // code up.
        HeaderInput in = add ? newDocument() : editOf("PURN3000001");
        in.header.TREF_ORDER = QStringLiteral("typed here");
        OtherDesk other(folder->databaseFile());
        other.holdWriteLock({"delete from supply where cust_no = 'V002'"});
        other.commitWhenWaiting(db);

        const SaveResult result = POST_MASTER(db, in);

        ASSERT_TRUE(other.committed());
        EXPECT_EQ(SaveCheck::UnknownVendor, result.check);
        EXPECT_EQ(1, folder->count("order0"));
        EXPECT_EQ(0, folder->count("order0", "ref_order = 'typed here'"));
        EXPECT_QSTRING_EQ("PURN3000001", stored("select que_ord_n from que"));
        addVendor("V002", "Lao Trading", "Cash", 0);
    }
}

TEST_F(PurchaseSaveTest, ANewSeriesWantsItsFirstNumberThenTheSeriesContinues)
{
    HeaderInput in = newDocument(5);  // "30 ว."
    try {
        POST_MASTER(db, in);
        FAIL() << "a new series was numbered without its first number";
    } catch (const documents::NumberingError& e) {
        EXPECT_EQ(documents::NumberingError::Reason::NoFirstNumber, e.reason());
    }
    EXPECT_EQ(0, folder->count("order0"));
    EXPECT_QSTRING_EQ("", stored("select que_ord_n from que"));

    in.NEW_NO = QStringLiteral("000001");
    const PurchaseHeader saved = POST_MASTER(db, in).saved;
    EXPECT_QSTRING_EQ("PURN3000001", saved.TINV_NO);
    EXPECT_QSTRING_EQ("PURN3000001", stored("select que_ord_n from que"));
    EXPECT_QSTRING_EQ("PURN3000001", stored("select inv_no from order0"));
    EXPECT_QSTRING_EQ("14/02/2025", stored("select due_date from order0"));
    EXPECT_QSTRING_EQ("025023V002", stored("select p_bill from order0"));
    EXPECT_QSTRING_EQ("09:05:07", stored("select inv_time from order0"));
    EXPECT_QSTRING_EQ("Lao Trading", stored("select cust_name from order0"));
    EXPECT_QSTRING_EQ("5", stored("select cust_cre from order0"));
    // An empty text is stored as the empty text.
    EXPECT_EQ(1, folder->count("order0", "ref_order = ''"));

    const PurchaseHeader next = POST_MASTER(db, newDocument()).saved;
    EXPECT_QSTRING_EQ("PURN3000002", next.TINV_NO);
    EXPECT_QSTRING_EQ("PURN3000002", stored("select que_ord_n from que"));
    EXPECT_QSTRING_EQ("15/01/2025", stored("select due_date from order0 where inv_no = 'PURN3000002'"));
    EXPECT_EQ(2, folder->count("order0"));
}

// The header takes its totals from the stored lines and its own bill
// discount; an edit keeps the number and issues none.
TEST_F(PurchaseSaveTest, AnEditRewritesTheHeaderWithTheTotalsOfItsStoredLines)
{
    addHeader("PURN3000001", "V002");
    addLine("order1", "PURN3000001", "P001", 2, "", 2, 50);
    addLine("order1", "PURN3000002", "P001", 9, "", 2, 99);
    folder->exec("update que set que_ord_n = 'PURN3000007'");

    HeaderInput in = editOf("PURN3000001");
    in.fields.discountText = QStringLiteral("5");
    in.header.TREF_ORDER = QStringLiteral("PO-'; drop table order0; --");
    in.fields.term = documents::TERM_TYPED;
    in.fields.creditText = QStringLiteral("M");
    in.fields.dueDateText = QStringLiteral("31/03/2025");
    const PurchaseHeader saved = POST_MASTER(db, in).saved;

    EXPECT_QSTRING_EQ("PURN3000001", saved.TINV_NO);
    EXPECT_EQ(1, folder->count("order0"));
    EXPECT_QSTRING_EQ("PURN3000007", stored("select que_ord_n from que"));
    EXPECT_DOUBLE_EQ(100.0, header("total"));
    EXPECT_DOUBLE_EQ(5.0, header("discount"));
    EXPECT_DOUBLE_EQ(95.0, header("sum_total"));
    EXPECT_DOUBLE_EQ(0.0, header("tax"));
    EXPECT_QSTRING_EQ("31/03/2025", stored("select due_date from order0"));
    EXPECT_QSTRING_EQ("025033V002", stored("select p_bill from order0"));
    EXPECT_QSTRING_EQ(in.header.TREF_ORDER, stored("select ref_order from order0"));
    // The time of an edit stays the stored one.
    EXPECT_QSTRING_EQ(in.header.TINV_TIME, saved.TINV_TIME);
}

TEST_F(PurchaseSaveTest, AFailedSaveLeavesTheCounterAndTheHeadersAsTheyWere)
{
    folder->exec("update que set que_ord_n = 'PURN3000004'");
    // The counter is written before the header: a refused header insert
    // takes the counter back with it.
    folder->exec("create trigger refuse before insert on order0 begin select raise(abort, 'refused'); end");
    EXPECT_THROW(POST_MASTER(db, newDocument()), platform::DbError);
    EXPECT_QSTRING_EQ("PURN3000004", stored("select que_ord_n from que"));
    EXPECT_EQ(0, folder->count("order0"));
    folder->exec("drop trigger refuse");

    // A due date the calendar cannot give stops the save with nothing used.
    HeaderInput late = newDocument(5);
    late.fields.dateText = QStringLiteral("20/12/9999");
    EXPECT_THROW(POST_MASTER(db, late), platform::Error);
    EXPECT_QSTRING_EQ("PURN3000004", stored("select que_ord_n from que"));
    EXPECT_EQ(0, folder->count("order0"));

    // An edit of a document deleted at another desk writes nothing.
    HeaderInput gone = newDocument();
    gone.add = false;
    gone.header.TINV_NO = QStringLiteral("PURN3000002");
    try {
        POST_MASTER(db, gone);
        FAIL() << "the edit of a deleted document was taken as saved";
    } catch (const platform::Error& e) {
        EXPECT_EQ(platform::Fault::DocumentGone, e.fault());
    }
    EXPECT_EQ(0, folder->count("order0"));

    EXPECT_QSTRING_EQ("PURN3000005", POST_MASTER(db, newDocument()).saved.TINV_NO);
    EXPECT_QSTRING_EQ("PURN3000005", stored("select que_ord_n from que"));
}

// A first save refused by the file leaves the series new: the retry with the
// same first number gives it.
TEST_F(PurchaseSaveTest, ARefusedFirstSaveLeavesTheSeriesNewForTheRetry)
{
    folder->exec("create trigger refuse before insert on order0 begin select raise(abort, 'refused'); end");
    HeaderInput in = newDocument();
    in.NEW_NO = QStringLiteral("000001");
    EXPECT_THROW(POST_MASTER(db, in), platform::DbError);
    EXPECT_QSTRING_EQ("", stored("select que_ord_n from que"));
    EXPECT_EQ(0, folder->count("order0"));

    folder->exec("drop trigger refuse");
    EXPECT_QSTRING_EQ("PURN3000001", POST_MASTER(db, in).saved.TINV_NO);
    EXPECT_QSTRING_EQ("PURN3000001", stored("select inv_no from order0"));
}

// A document's header comes before its lines: a new document without VAT
// takes its bill discount (the vendor's standing 50 among them), its grand
// total below zero until the lines come; one below none is refused with
// nothing written and no number taken; a VAT document takes none, whatever
// the field holds.
TEST_F(PurchaseSaveTest, ANewDocumentTakesItsBillDiscountBeforeItsLines)
{
    const struct {
        int kind;
        const char* discount;
        SaveCheck check;
        double stored, grand;
    } cases[] = {
        {3, "50", SaveCheck::Passed, 50, -50},
        {3, "0.01", SaveCheck::Passed, 0.01, -0.01},
        {3, "0", SaveCheck::Passed, 0, 0},
        {3, "-1", SaveCheck::BadDiscount, 0, 0},
        {3, "922337203685477.5807", SaveCheck::BadDiscount, 0, 0},
        {4, "50", SaveCheck::Passed, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.discount);
        folder->exec("delete from order0");
        folder->exec("update que set que_ord_n = '', que_ord_v = ''");
        HeaderInput in = newDocument(0, c.kind);
        in.fields.discountText = QString::fromLatin1(c.discount);
        in.NEW_NO = QStringLiteral("000001");
        EXPECT_EQ(c.check, POST_MASTER(db, in).check);
        if (c.check == SaveCheck::Passed) {
            ASSERT_EQ(1, folder->count("order0"));
            const QString number = stored("select inv_no from order0");
            EXPECT_DOUBLE_EQ(c.stored, header("cust_disc", qPrintable(number)));
            EXPECT_DOUBLE_EQ(c.stored, header("discount", qPrintable(number)));
            EXPECT_DOUBLE_EQ(0.0, header("total", qPrintable(number)));
            EXPECT_DOUBLE_EQ(c.grand, header("sum_total", qPrintable(number)));
        } else {
            EXPECT_EQ(0, folder->count("order0"));
            EXPECT_QSTRING_EQ("", stored("select que_ord_n from que"));
        }
    }
}

TEST_F(PurchaseSaveTest, ALinePostStoresTheLineThePricesAndTheTotalsOfTheStoredHeader)
{
    addProduct("P001", "Coffee", "1");
    addHeader("PURN3000001", "V002");
    // Saved meanwhile by another window: the post takes the header's discount.
    folder->exec("update order0 set cust_disc = 10");

    EXPECT_EQ(LineRefusal::None, POSTINVOICE(db, 3, "0", true, newLine(2, 50, "L1")).refusal);
    EXPECT_EQ(1, folder->count("order1"));
    EXPECT_DOUBLE_EQ(100.0, header("total"));
    EXPECT_DOUBLE_EQ(10.0, header("discount"));
    EXPECT_DOUBLE_EQ(90.0, header("sum_total"));
    EXPECT_DOUBLE_EQ(50.0, folder->scalar("select pro_bprice from product").toDouble());
    EXPECT_DOUBLE_EQ(25.0, folder->scalar("select pro_sprice from product").toDouble());
    EXPECT_QSTRING_EQ("1", stored("select type_price from product"));
    EXPECT_QSTRING_EQ("LOT0", stored("select lot_default from product"));

    // The same lot again is refused on a new line, with nothing written.
    EXPECT_EQ(LineRefusal::DuplicateLot, POSTINVOICE(db, 3, "0", true, newLine(1, 70, "L1")).refusal);
    EXPECT_EQ(1, folder->count("order1"));
    EXPECT_DOUBLE_EQ(90.0, header("sum_total"));

    // An edit keeps its lot and its document, and counts again.
    LineRecord edited = newLine(3, 50, "L1");
    edited.M1AUTO = storedLine("attrib = 'L1'").M1AUTO;
    EXPECT_EQ(LineRefusal::None, POSTINVOICE(db, 3, "0", false, edited).refusal);
    EXPECT_EQ(1, folder->count("order1"));
    EXPECT_DOUBLE_EQ(3.0, folder->scalar("select pro_qty from order1").toDouble());
    EXPECT_DOUBLE_EQ(140.0, header("sum_total"));

    // A line that does not count stock leaves the product's prices.
    EXPECT_EQ(LineRefusal::None, POSTINVOICE(db, 3, "0", true, newLine(1, 99, "", "0")).refusal);
    EXPECT_DOUBLE_EQ(50.0, folder->scalar("select pro_bprice from product").toDouble());
    EXPECT_DOUBLE_EQ(249.0, header("total"));
}

// 3 x 10.00 less 10 % on a VAT document with VAT on top and VAT included, and
// 1 x 100.00 under a bill discount of 5 on a document without VAT.
TEST_F(PurchaseSaveTest, ALinePostStoresTheDocumentsTotalsByKindAndVatMode)
{
    const struct {
        const char* name;
        int kind;
        const char* vatMode;
        double billDiscount, qty, price, lineDiscount;
        double net, vat, grand, discount;
    } cases[] = {
        {"vat on top", 4, "0", 0, 3, 10, 10, 27.00, 1.89, 28.89, 0},
        {"vat included", 4, "1", 0, 3, 10, 10, 25.23, 1.77, 27.00, 0},
        {"bill discount", 3, "0", 5, 1, 100, 0, 100, 0, 95, 5},
    };
    addProduct("P001", "Coffee", "1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder->exec("delete from order0");
        folder->exec("delete from order1");
        folder->exec("update que set que_ord_n = '', que_ord_v = ''");
        HeaderInput in = newDocument(0, c.kind);
        in.MTYPE_VAT = QString::fromLatin1(c.vatMode);
        const QString number = firstDocument(in);
        // Saved by another window, as a new document takes none.
        folder->exec("update order0 set cust_disc = :d", {{":d", c.billDiscount}});

        LineRecord line = newLine(c.qty, c.price, "");
        line.M1INV_NO = number;
        line.M1DISCOUNT = Currency::fromDouble(c.lineDiscount);
        priceLine(line, c.kind, c.vatMode);
        EXPECT_EQ(LineRefusal::None, POSTINVOICE(db, c.kind, in.MTYPE_VAT, true, line).refusal);
        EXPECT_EQ(1, folder->count("order1"));
        EXPECT_DOUBLE_EQ(c.net, header("total", qPrintable(number)));
        EXPECT_DOUBLE_EQ(c.vat, header("tax", qPrintable(number)));
        EXPECT_DOUBLE_EQ(c.grand, header("sum_total", qPrintable(number)));
        EXPECT_DOUBLE_EQ(c.discount, header("discount", qPrintable(number)));
    }
}

// A window that read the header before another one saved a bill discount
// posts a line: the header keeps the discount it holds.
TEST_F(PurchaseSaveTest, ALinePostTakesTheBillDiscountTheHeaderHolds)
{
    addProduct("P001", "Coffee", "1");
    ASSERT_QSTRING_EQ("PURN3000001", firstDocument(newDocument()));
    // Saved by the other window once the document had lines to take it.
    folder->exec("update order0 set cust_disc = 50");
    ASSERT_DOUBLE_EQ(50.0, header("cust_disc"));

    EXPECT_EQ(LineRefusal::None, POSTINVOICE(db, 3, "0", true, newLine(1, 100, "")).refusal);
    EXPECT_EQ(1, folder->count("order1"));
    EXPECT_DOUBLE_EQ(100.0, header("total"));
    EXPECT_DOUBLE_EQ(50.0, header("discount"));
    EXPECT_DOUBLE_EQ(50.0, header("sum_total"));
    EXPECT_DOUBLE_EQ(50.0, header("cust_disc"));
}

// An edit saves only over the header it was loaded from: a change another
// desk saved meanwhile refuses it with nothing written; a line posted there
// (the totals) does not.
TEST_F(PurchaseSaveTest, AnEditIsRefusedWhenAnotherDeskChangedTheHeaderSinceItWasLoaded)
{
    addProduct("P001", "Coffee", "1");
    const struct {
        const char* name;
        const char* otherDesk;
        bool refused;
    } cases[] = {
        {"reference", "update order0 set ref_order = 'other desk'", true},
        {"bill discount", "update order0 set cust_disc = 10", true},
        {"vendor", "update order0 set cust_no = 'V001', cust_name = 'Siam Supply'", true},
        {"date", "update order0 set inv_date = '20/01/2025'", true},
        {"credit term", "update order0 set cust_cre = '5', due_date = '14/02/2025'", true},
        {"totals of a line posted", "update order0 set total = 100, sum_total = 100", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder->exec("delete from order0");
        folder->exec("update que set que_ord_n = ''");
        ASSERT_QSTRING_EQ("PURN3000001", firstDocument(newDocument()));
        HeaderInput edit = editOf("PURN3000001");
        edit.header.TREF_ORDER = QStringLiteral("typed here");
        folder->exec(c.otherDesk);
        const PurchaseHeader otherDesk = storedHeader("PURN3000001");
        if (c.refused) {
            try {
                POST_MASTER(db, edit);
                ADD_FAILURE() << "saved over another desk's change";
            } catch (const platform::Error& e) {
                EXPECT_EQ(platform::Fault::ChangedElsewhere, e.fault());
            }
            const PurchaseHeader after = storedHeader("PURN3000001");
            EXPECT_QSTRING_EQ(otherDesk.TREF_ORDER, after.TREF_ORDER);
            EXPECT_QSTRING_EQ(otherDesk.TCUST_NO, after.TCUST_NO);
            EXPECT_QSTRING_EQ(otherDesk.TINV_DATE, after.TINV_DATE);
            EXPECT_QSTRING_EQ(otherDesk.TCUST_CRE, after.TCUST_CRE);
            EXPECT_EQ(otherDesk.TCUST_DISC, after.TCUST_DISC);
        } else {
            POST_MASTER(db, edit);
            EXPECT_QSTRING_EQ("typed here", stored("select ref_order from order0"));
            // The totals are those of the stored lines (none), not of the
            // other desk's figures.
            EXPECT_DOUBLE_EQ(0.0, header("sum_total"));
        }
    }
}

// A line posted from a window that showed the document before another
// window moved it to another vendor and date belongs to the document as
// stored: its vendor, date and time are the stored header's.
TEST_F(PurchaseSaveTest, ALinePostTakesTheVendorDateAndTimeOfTheStoredHeader)
{
    addProduct("P001", "Coffee", "1");
    addHeader("PURN3000001", "V001", "15/01/2025");
    folder->exec("update order0 set inv_time = '09:00:00', of_no = '007'");
    LineRecord line = newLine(2, 50, "L1");
    line.M1CUST_NO = QStringLiteral("V001");
    line.M1INV_DATE = QStringLiteral("15/01/2025");
    line.M1INV_TIME = QStringLiteral("09:00:00");
    line.M1OF_NO = QStringLiteral("000");
    folder->exec("update order0 set cust_no = 'V002', inv_date = '20/01/2025', inv_time = '10:30:00'");

    EXPECT_EQ(LineRefusal::None, POSTINVOICE(db, 3, "0", true, line).refusal);
    const LineRecord added = storedLine("attrib = 'L1'");
    EXPECT_QSTRING_EQ("V002", added.M1CUST_NO);
    EXPECT_QSTRING_EQ("20/01/2025", added.M1INV_DATE);
    EXPECT_QSTRING_EQ("10:30:00", added.M1INV_TIME);
    EXPECT_QSTRING_EQ("000", added.M1OF_NO);  // a new line: this desk's establishment

    // An edited line is stored under the document's own establishment code.
    folder->exec("update order0 set cust_no = 'V001', inv_date = '21/01/2025'");
    LineRecord edited = line;
    edited.M1AUTO = added.M1AUTO;
    edited.M1PRO_QTY = currency(3);
    priceLine(edited);
    EXPECT_EQ(LineRefusal::None, POSTINVOICE(db, 3, "0", false, edited).refusal);
    const LineRecord after = storedLine("attrib = 'L1'");
    EXPECT_QSTRING_EQ("V001", after.M1CUST_NO);
    EXPECT_QSTRING_EQ("21/01/2025", after.M1INV_DATE);
    EXPECT_QSTRING_EQ("007", after.M1OF_NO);
    EXPECT_DOUBLE_EQ(150.0, header("total"));
}

TEST_F(PurchaseSaveTest, OnlyALineThatCountsStockGivesItsProductThePricesOfItsLastPost)
{
    addProduct("P001", "Coffee", "1", 0, 10);
    addProduct("P002", "Napkins", "0", 0, 10);
    addHeader("PURN3000001", "V002");
    auto product = [&](const char* column, const char* code) {
        return folder->scalar(QStringLiteral("select %1 from product where pro_no = :p").arg(QLatin1String(column)),
                              {{":p", QString::fromLatin1(code)}})
            .toDouble();
    };

    LineRecord first = newLine(1, 12, "");
    for (Currency* selling : {&first.M1PRO_SPRICE, &first.M1PRO_SP2, &first.M1PRO_SP3, &first.M1PRO_SP4,
                              &first.M1PRO_SP5})
        *selling = currency(30);
    EXPECT_EQ(LineRefusal::None, POSTINVOICE(db, 3, "0", true, first).refusal);
    EXPECT_DOUBLE_EQ(12.0, product("pro_bprice", "P001"));
    EXPECT_DOUBLE_EQ(30.0, product("pro_sp5", "P001"));
    EXPECT_QSTRING_EQ("LOT0", stored("select lot_default from product where pro_no = 'P001'"));

    EXPECT_EQ(LineRefusal::None, POSTINVOICE(db, 3, "0", true, newLine(1, 15, "")).refusal);
    EXPECT_DOUBLE_EQ(15.0, product("pro_bprice", "P001"));

    LineRecord napkins = newLine(1, 99, "", "0");
    napkins.M1PRO_NO = QStringLiteral("P002");
    EXPECT_EQ(LineRefusal::None, POSTINVOICE(db, 3, "0", true, napkins).refusal);
    EXPECT_DOUBLE_EQ(10.0, product("pro_bprice", "P002"));
    EXPECT_DOUBLE_EQ(20.0, product("pro_sprice", "P002"));

    // Posting the older line again makes its price the product's.
    LineRecord older = storedLine("unit_price = 12");
    older.M1UNIT_PRICE = currency(13);
    priceLine(older);
    EXPECT_EQ(LineRefusal::None, POSTINVOICE(db, 3, "0", false, older).refusal);
    EXPECT_DOUBLE_EQ(13.0, product("pro_bprice", "P001"));
    EXPECT_EQ(3, folder->count("order1"));
}

// Only a new line with a lot is checked: lines without a lot never clash, and
// an edit may take a lot another line has.
TEST_F(PurchaseSaveTest, OnlyANewLineWithALotIsCheckedForADuplicate)
{
    addProduct("P001", "Coffee", "1");
    addHeader("PURN3000001", "V002");
    EXPECT_EQ(LineRefusal::None, POSTINVOICE(db, 3, "0", true, newLine(1, 10, "L1")).refusal);
    EXPECT_EQ(LineRefusal::DuplicateLot, POSTINVOICE(db, 3, "0", true, newLine(1, 10, "L1")).refusal);
    EXPECT_EQ(1, folder->count("order1"));
    EXPECT_EQ(LineRefusal::None, POSTINVOICE(db, 3, "0", true, newLine(1, 10, "")).refusal);
    EXPECT_EQ(LineRefusal::None, POSTINVOICE(db, 3, "0", true, newLine(1, 10, "")).refusal);
    EXPECT_EQ(3, folder->count("order1"));

    LineRecord edited = storedLine("attrib = ''");
    edited.M1ATTRIB = QStringLiteral("L1");
    EXPECT_EQ(LineRefusal::None, POSTINVOICE(db, 3, "0", false, edited).refusal);
    EXPECT_EQ(2, folder->count("order1", "attrib = 'L1'"));
}

TEST_F(PurchaseSaveTest, ALinePostToADeletedDocumentStoresNothing)
{
    addProduct("P001", "Coffee", "1");
    addHeader("PURN3000002", "V002");
    try {
        POSTINVOICE(db, 3, "0", true, newLine(2, 50, "L1"));
        FAIL() << "a line was posted to no document";
    } catch (const platform::Error& e) {
        EXPECT_EQ(platform::Fault::DocumentGone, e.fault());
    }
    EXPECT_EQ(0, folder->count("order1"));
    EXPECT_DOUBLE_EQ(10.0, folder->scalar("select pro_bprice from product").toDouble());
}

TEST_F(PurchaseSaveTest, ALineDeleteChecksTheLotsStockAndStoresTheTotals)
{
    // Nothing but the line itself covers what was sold of its lot.
    addProduct("P001", "Coffee", "1");
    addHeader("PURN3000001", "V002");
    folder->exec("update order0 set cust_disc = 5");
    addLine("order1", "PURN3000001", "P001", 10, "L1", 2, 10);
    addLine("order1", "PURN3000001", "P002", 1, "", 2, 20);
    addLine("order1", "PURN3000002", "P002", 5, "", 2);
    addLine("invoice1", "INVN1000001", "P001", 3, "L1", 1);
    const LineRecord sold = storedLine("pro_no = 'P001'");
    const LineRecord other = storedLine("pro_no = 'P002' and inv_no = 'PURN3000001'");

    EXPECT_FALSE(lineMayBeDeleted(db, sold));
    EXPECT_EQ(LineRefusal::NotEnoughStock, DELETE_LINE(db, 3, "0", "PURN3000001", sold));
    EXPECT_EQ(2, folder->count("order1", "inv_no = 'PURN3000001'"));

    EXPECT_TRUE(lineMayBeDeleted(db, other));
    EXPECT_EQ(LineRefusal::None, DELETE_LINE(db, 3, "0", "PURN3000001", other));
    EXPECT_EQ(1, folder->count("order1", "inv_no = 'PURN3000001'"));
    EXPECT_DOUBLE_EQ(100.0, header("total"));
    EXPECT_DOUBLE_EQ(95.0, header("sum_total"));

    // Once the sale is gone the last line goes, and the bill discount stays.
    folder->exec("delete from invoice1");
    EXPECT_EQ(LineRefusal::None, DELETE_LINE(db, 3, "0", "PURN3000001", sold));
    EXPECT_EQ(0, folder->count("order1", "inv_no = 'PURN3000001'"));
    EXPECT_DOUBLE_EQ(0.0, header("total"));
    EXPECT_DOUBLE_EQ(-5.0, header("sum_total"));

    // A line deleted meanwhile at another desk is named, not taken as
    // deleted (its product's other purchases pass the stock check).
    try {
        DELETE_LINE(db, 3, "0", "PURN3000001", other);
        FAIL() << "a line that is gone was taken as deleted";
    } catch (const platform::Error& e) {
        EXPECT_EQ(platform::Fault::DocumentGone, e.fault());
    }
}

// Purchases of 10 and 5 of the empty lot, sales of 4 stored without a lot (as
// files of earlier builds hold it) and 3 of the empty lot: 8 on hand, so the
// line of 10 cannot go.
TEST_F(PurchaseSaveTest, ASaleStoredWithoutALotKeepsThePurchaseLineItWasSoldFrom)
{
    addProduct("P001", "Coffee", "1");
    addHeader("PURN3000001", "V002");
    addLine("order1", "PURN3000001", "P001", 10, "", 2);
    addLine("order1", "PURN3000001", "P001", 5, "", 2);
    addLine("invoice1", "INVN1000001", "P001", 4, "", 1);
    addLine("invoice1", "INVN1000001", "P001", 3, "", 1);
    folder->exec("update invoice1 set attrib = null where pro_qty = 4");
    const LineRecord ten = storedLine("pro_qty = 10");

    EXPECT_EQ(currency(8), stockOnHand(db, "P001", ""));
    EXPECT_FALSE(lineMayBeDeleted(db, ten));
    EXPECT_EQ(LineRefusal::NotEnoughStock, DELETE_LINE(db, 3, "0", "PURN3000001", ten));
    EXPECT_EQ(2, folder->count("order1"));
}

// Opening stock 2 and a purchase line of 10: the line panel shows 12. While
// the edit lowering the line to 1 waits for the file, another desk sells 9:
// the edit, checked inside its transaction, is refused with the stock as it
// stands then (3), nothing written; lowering it to 7 then passes.
TEST_F(PurchaseSaveTest, AnEditLoweringALineIsCheckedAgainstTheStockInsideItsTransaction)
{
    addProduct("P001", "Coffee", "1", 2);
    addHeader("PURN3000001", "V002");
    addLine("order1", "PURN3000001", "P001", 10, "", 2);
    LineRecord edited = storedLine("pro_no = 'P001'");
    ASSERT_EQ(currency(12), stockOnHand(db, "P001", edited.M1ATTRIB));
    edited.M1PRO_QTY = currency(1);
    priceLine(edited);

    OtherDesk other(folder->databaseFile());
    other.holdWriteLock({"insert into invoice1 (inv_no, pro_no, attrib, pro_qty, stk_post) "
                         "values ('INVN1000001', 'P001', '', 9, 1)"});
    other.commitWhenWaiting(db);
    const LinePost refused = POSTINVOICE(db, 3, "0", false, edited);
    ASSERT_TRUE(other.committed());
    EXPECT_EQ(LineRefusal::NotEnoughStock, refused.refusal);
    EXPECT_EQ(currency(3), refused.available);
    EXPECT_DOUBLE_EQ(10.0, folder->scalar("select pro_qty from order1").toDouble());
    EXPECT_DOUBLE_EQ(0.0, header("total"));

    edited.M1PRO_QTY = currency(7);
    const LinePost posted = POSTINVOICE(db, 3, "0", false, edited);
    EXPECT_EQ(LineRefusal::None, posted.refusal);
    EXPECT_EQ(currency(70), posted.posted.M1PRICE);
    EXPECT_DOUBLE_EQ(7.0, folder->scalar("select pro_qty from order1").toDouble());
    EXPECT_DOUBLE_EQ(70.0, header("total"));
}

// Purchases count into every lot, sales come out of their own: lots "" and
// "A" bought 40 each and 36 of lot "" sold leave lot "" 44 and lot "A" 80.
// A change that lowers the product's purchases lowers every lot at once, so
// it is checked against the lot sold most (lot "" here), whatever the lot of
// the line changed; one that raises them never is.
TEST_F(PurchaseSaveTest, APurchaseChangeIsRefusedWhenItWouldLeaveAnyLotBelowZero)
{
    addProduct("P001", "Coffee", "1");
    addHeader("PURN3000001", "V002");
    addLine("order1", "PURN3000001", "P001", 40, "", 2);
    addLine("order1", "PURN3000001", "P001", 40, "A", 2);
    addLine("invoice1", "INVN1000001", "P001", 36, "", 1);
    const LineRecord lotEmpty = storedLine("attrib = ''");
    const LineRecord lotA = storedLine("attrib = 'A'");
    const auto loweredTo = [](LineRecord line, double qty) {
        line.M1PRO_QTY = currency(qty);
        priceLine(line);
        return line;
    };
    const auto quantityOf = [this](const char* lot) {
        return folder->scalar("select pro_qty from order1 where attrib = :lot", {{":lot", lot}}).toDouble();
    };

    // Lot "" lowered to 10 keeps 14 in lot "".
    EXPECT_EQ(LineRefusal::None, POSTINVOICE(db, 3, "0", false, loweredTo(lotEmpty, 10)).refusal);
    // Lot "A" lowered to 0, or deleted, would leave lot "" at -26.
    const LinePost refused = POSTINVOICE(db, 3, "0", false, loweredTo(lotA, 0));
    EXPECT_EQ(LineRefusal::NotEnoughStock, refused.refusal);
    EXPECT_EQ(currency(50), refused.available);  // the line's own lot "A"
    EXPECT_FALSE(lineMayBeDeleted(db, lotA));
    EXPECT_EQ(LineRefusal::NotEnoughStock, DELETE_LINE(db, 3, "0", "PURN3000001", lotA));
    EXPECT_DOUBLE_EQ(40.0, quantityOf("A"));
    EXPECT_DOUBLE_EQ(500.0, header("total"));
    // Lowered by what lot "" has left, it passes: lot "" is at 0.
    EXPECT_EQ(LineRefusal::None, POSTINVOICE(db, 3, "0", false, loweredTo(lotA, 26)).refusal);
    EXPECT_DOUBLE_EQ(26.0, quantityOf("A"));
    EXPECT_EQ(currency(0), stockOnHand(db, "P001", ""));

    // A new correction line of another lot takes from lot "" too.
    EXPECT_EQ(LineRefusal::NotEnoughStock, POSTINVOICE(db, 3, "0", true, newLine(-1, 10, "B")).refusal);
    EXPECT_EQ(2, folder->count("order1"));
    // A purchase raises every lot; the correction then passes.
    EXPECT_EQ(LineRefusal::None, POSTINVOICE(db, 3, "0", true, newLine(5, 10, "C")).refusal);
    EXPECT_EQ(LineRefusal::None, POSTINVOICE(db, 3, "0", true, newLine(-1, 10, "B")).refusal);
    EXPECT_EQ(currency(4), stockOnHand(db, "P001", ""));

    // A document is deleted only once its lines are, each checked as above.
    EXPECT_EQ(DocumentDelete::HasLines, CANCELPRODUCT(db, "PURN3000001"));
    EXPECT_EQ(4, folder->count("order1"));
    EXPECT_EQ(currency(4), stockOnHand(db, "P001", ""));
}

// A new line below zero takes from every lot: refused beyond the stock of a
// product never bought or sold; its opening quantity counts; a line that
// does not go into stock moves none.
TEST_F(PurchaseSaveTest, ANegativeNewLineIsRefusedBeyondTheStock)
{
    addProduct("P001", "Coffee", "1");
    addProduct("P002", "Sugar", "1", 5);
    addHeader("PURN3000001", "V002");
    const struct {
        const char* product;
        double qty;
        double stkPost;
        bool refused;
    } cases[] = {
        {"P001", -5, 2, true},
        {"P001", -5, 0, false},
        {"P002", -5.0001, 2, true},
        {"P002", -5, 2, false},
    };
    int stored = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.product << " " << c.qty << " stk_post " << c.stkPost);
        LineRecord line = newLine(c.qty, 10, "");
        line.M1PRO_NO = QString::fromLatin1(c.product);
        line.M1STK_POST = currency(c.stkPost);
        const LinePost post = POSTINVOICE(db, 3, "0", true, line);
        EXPECT_EQ(c.refused ? LineRefusal::NotEnoughStock : LineRefusal::None, post.refusal);
        stored += c.refused ? 0 : 1;
        EXPECT_EQ(stored, folder->count("order1"));
    }
    EXPECT_EQ(currency(0), stockOnHand(db, "P001", ""));
    EXPECT_EQ(currency(0), stockOnHand(db, "P002", ""));
}

// The opening quantity is in every lot: a line whose lot was sold beyond it
// may go while the opening quantity still covers the sale.
TEST_F(PurchaseSaveTest, TheOpeningQuantityCoversADeleteAsItCoversASale)
{
    addProduct("P001", "Coffee", "1", 20);
    addHeader("PURN3000001", "V002");
    addLine("order1", "PURN3000001", "P001", 10, "L1", 2);
    addLine("order1", "PURN3000001", "P001", 10, "L2", 2);
    addLine("invoice1", "INVN1000001", "P001", 25, "L1", 1);
    const LineRecord first = storedLine("attrib = 'L1'");
    const LineRecord second = storedLine("attrib = 'L2'");
    // Lot L1 holds 20 + 20 - 25 = 15: one line goes, the second would leave -5.
    EXPECT_EQ(LineRefusal::None, DELETE_LINE(db, 3, "0", "PURN3000001", first));
    EXPECT_FALSE(lineMayBeDeleted(db, second));
    EXPECT_EQ(LineRefusal::NotEnoughStock, DELETE_LINE(db, 3, "0", "PURN3000001", second));
    EXPECT_EQ(1, folder->count("order1"));
}

// The line post computes the amounts it stores from the line's figures and
// refuses a discount outside 0 to 100 % or an amount beyond the money range
// before anything is written, whoever calls it.
TEST_F(PurchaseSaveTest, ALinePostRefusesADiscountOrAnAmountOutOfRange)
{
    addProduct("P001", "Coffee", "1");
    addHeader("PURN3000001", "V002");
    const struct {
        double qty, price, discount;
        platform::Fault fault;
    } cases[] = {
        {3, 20, -10, platform::Fault::Other},
        {3, 20, 100.5, platform::Fault::Other},
        {99999999999999, 12.5, 0, platform::Fault::AmountTooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.qty << " x " << c.price << " less " << c.discount);
        LineRecord line = newLine(1, 1, "");
        line.M1PRO_QTY = currency(c.qty);
        line.M1UNIT_PRICE = currency(c.price);
        line.M1DISCOUNT = currency(c.discount);
        try {
            POSTINVOICE(db, 3, "0", true, line);
            ADD_FAILURE() << "posted";
        } catch (const platform::Error& e) {
            EXPECT_EQ(c.fault, e.fault());
        }
        EXPECT_EQ(0, folder->count("order1"));
    }
    // Amounts the caller left out are the line's own.
    LineRecord line = newLine(3, 10, "");
    line.M1DISCOUNT = currency(10);
    line.M1PRICE = line.M1TOTAL = Currency();
    EXPECT_EQ(LineRefusal::None, POSTINVOICE(db, 3, "0", true, line).refusal);
    EXPECT_DOUBLE_EQ(27.0, folder->scalar("select price from order1").toDouble());
    EXPECT_DOUBLE_EQ(27.0, folder->scalar("select total from order1").toDouble());
}

// An edit's bill discount is checked against the document's lines as stored
// inside the save's transaction: a line deleted at another desk meanwhile
// leaves 30 where the window showed 130, so 50 is refused with nothing
// written; the discount up to the total passes.
TEST_F(PurchaseSaveTest, AnEditsBillDiscountAboveTheStoredTotalIsRefused)
{
    addProduct("P001", "Coffee", "1");
    ASSERT_QSTRING_EQ("PURN3000001", firstDocument(newDocument()));
    addLine("order1", "PURN3000001", "P001", 3, "", 2, 10);
    addLine("order1", "PURN3000001", "P001", 1, "", 2, 100);
    HeaderInput edit = editOf("PURN3000001");
    edit.fields.discountText = QStringLiteral("50");
    edit.header.TREF_ORDER = QStringLiteral("typed here");

    OtherDesk other(folder->databaseFile());
    other.holdWriteLock({"delete from order1 where unit_price = 100"});
    other.commitWhenWaiting(db);
    EXPECT_EQ(SaveCheck::BadDiscount, POST_MASTER(db, edit).check);
    ASSERT_TRUE(other.committed());
    EXPECT_DOUBLE_EQ(0.0, header("cust_disc"));
    EXPECT_EQ(0, folder->count("order0", "ref_order = 'typed here'"));

    edit.fields.discountText = QStringLiteral("30");
    EXPECT_EQ(SaveCheck::Passed, POST_MASTER(db, edit).check);
    EXPECT_DOUBLE_EQ(30.0, header("cust_disc"));
    EXPECT_DOUBLE_EQ(0.0, header("sum_total"));
}

TEST_F(PurchaseSaveTest, ADocumentDeleteRewritesTheCountersFromWhatRemains)
{
    addHeader("PURN3000001");
    addHeader("PURN3000002");
    addHeader("PURN3000003");
    addLine("order1", "PURN3000002", "P001", 1, "", 2);
    folder->exec("insert into invoice (inv_no) values ('INVN1000007')");
    folder->exec("update que set que_ord_n = 'PURN3000009', que_srv_n = 'x', que_inv_n = 'stale'");

    // With lines nothing changes, the counters neither.
    EXPECT_EQ(DocumentDelete::HasLines, CANCELPRODUCT(db, "PURN3000002"));
    EXPECT_EQ(3, folder->count("order0"));
    EXPECT_QSTRING_EQ("PURN3000009", stored("select que_ord_n from que"));
    EXPECT_QSTRING_EQ("x", stored("select que_srv_n from que"));

    EXPECT_EQ(DocumentDelete::Deleted, CANCELPRODUCT(db, "PURN3000003"));
    EXPECT_EQ(0, folder->count("order0", "inv_no = 'PURN3000003'"));
    EXPECT_QSTRING_EQ("PURN3000002", stored("select que_ord_n from que"));
    EXPECT_QSTRING_EQ("INVN1000007", stored("select que_inv_n from que"));
    EXPECT_QSTRING_EQ("", stored("select que_srv_n from que"));

    // No document chosen: only the counters are rewritten.
    folder->exec("update que set que_ord_n = 'PURN3000009'");
    EXPECT_EQ(DocumentDelete::NothingChosen, CANCELPRODUCT(db, QString()));
    EXPECT_EQ(2, folder->count("order0"));
    EXPECT_QSTRING_EQ("PURN3000002", stored("select que_ord_n from que"));
}

// The counter follows the newest document left: deleting the newest gives it
// the one before, deleting an older one keeps it, deleting the last empties it.
TEST_F(PurchaseSaveTest, EachDocumentDeleteRewritesTheCountersFromWhatRemains)
{
    folder->exec("insert into invoice (inv_no) values ('INVN1000007')");
    addHeader("PURN3000001");
    addHeader("PURN3000002");
    addHeader("PURN3000003");
    const struct {
        const char* deleted;
        const char* counter;
    } steps[] = {
        {"PURN3000003", "PURN3000002"},
        {"PURN3000001", "PURN3000002"},
        {"PURN3000002", ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.deleted);
        folder->exec("update que set que_srv_n = 'x', que_inv_n = 'stale'");
        EXPECT_EQ(DocumentDelete::Deleted, CANCELPRODUCT(db, QString::fromLatin1(step.deleted)));
        EXPECT_EQ(0, folder->count("order0", "inv_no = :n", {{":n", QString::fromLatin1(step.deleted)}}));
        EXPECT_QSTRING_EQ(step.counter, stored("select que_ord_n from que"));
        EXPECT_QSTRING_EQ("INVN1000007", stored("select que_inv_n from que"));
        EXPECT_QSTRING_EQ("", stored("select que_srv_n from que"));
    }
    EXPECT_EQ(0, folder->count("order0"));
}

TEST_F(PurchaseSaveTest, ADocumentDeleteThatFailsAfterTheDeleteLeavesTheFileUnchanged)
{
    addHeader("PURN3000001");
    addHeader("PURN3000002");
    folder->exec("update que set que_ord_n = 'PURN3000002'");

    // The counter rewrite comes after the header delete and takes it back.
    folder->exec("create trigger refuse before update on que begin select raise(abort, 'refused'); end");
    EXPECT_THROW(CANCELPRODUCT(db, "PURN3000002"), platform::DbError);
    EXPECT_EQ(2, folder->count("order0"));
    EXPECT_QSTRING_EQ("PURN3000002", stored("select que_ord_n from que"));
    folder->exec("drop trigger refuse");

    // A document deleted meanwhile at another desk: named, counters kept.
    folder->exec("update que set que_ord_n = 'PURN3000009'");
    try {
        CANCELPRODUCT(db, "PURN3000005");
        FAIL() << "a document that is gone was taken as deleted";
    } catch (const platform::Error& e) {
        EXPECT_EQ(platform::Fault::DocumentGone, e.fault());
    }
    EXPECT_QSTRING_EQ("PURN3000009", stored("select que_ord_n from que"));
}

}  // namespace

// Purchases that each fit may sum beyond what the money type holds in the
// stock of their product (a price of 0 keeps every amount small): the write
// that would put a lot there is refused inside its transaction, whatever it
// is (a new line, a raised line, a deleted correction); one within the range
// passes.
TEST_F(PurchaseSaveTest, APurchaseChangeIsRefusedWhenItWouldPutTheStockBeyondTheMoneyRange)
{
    addProduct("P001", "Coffee", "1", 2e14);
    addHeader("PURN3000001", "V002");
    addLine("order1", "PURN3000001", "P001", 4e14, "", 2, 0);
    addLine("order1", "PURN3000001", "P001", -1e14, "B", 2, 0);
    const LineRecord correction = storedLine("attrib = 'B'");
    const auto expectTooLarge = [this](const std::function<void()>& write, const char* what) {
        SCOPED_TRACE(what);
        const QString before = folder->scalar("select group_concat(pro_qty) from order1").toString();
        try {
            write();
            ADD_FAILURE() << "no refusal";
        } catch (const platform::Error& e) {
            EXPECT_EQ(platform::Fault::AmountTooLarge, e.fault()) << e.message().toStdString();
        }
        EXPECT_EQ(before, folder->scalar("select group_concat(pro_qty) from order1").toString());
    };
    // Every lot never sold holds 2e14 + 4e14 - 1e14 = 5e14.
    expectTooLarge([&] { POSTINVOICE(db, 3, "0", true, newLine(4.5e14, 0, "C")); }, "a new line");
    LineRecord raised = storedLine("attrib = ''");
    raised.M1PRO_QTY = currency(8.5e14);
    priceLine(raised);
    expectTooLarge([&] { POSTINVOICE(db, 3, "0", false, raised); }, "a raised line");
    EXPECT_EQ(LineRefusal::None, POSTINVOICE(db, 3, "0", true, newLine(4e14, 0, "C")).refusal);
    EXPECT_EQ(currency(9e14), stockOnHand(db, "P001", "C"));
    expectTooLarge([&] { DELETE_LINE(db, 3, "0", "PURN3000001", correction); }, "a deleted correction");
}

// Every correction of a purchase, of goods that count stock and of a service
// that counts none: a line of 10 and sales of 8 (the goods) or 12 (the
// service, sold freely beyond its purchases). The goods' corrections that
// would take the stock below zero are refused; the service's never are, and
// its document is deleted once its lines are.
TEST_F(PurchaseSaveTest, EveryCorrectionOfGoodsThatCountNoStockGoesThrough)
{
    const struct {
        const char* cutStock;
        double sold;
        bool lowerTo5, minusOneLine, deleteLines;
    } cases[] = {
        {"1", 8, false, true, false},
        {"0", 12, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cut_stock " << c.cutStock);
        folder->exec("delete from product");
        folder->exec("delete from order0");
        folder->exec("delete from order1");
        folder->exec("delete from invoice1");
        addProduct("P001", "Coffee", c.cutStock);
        addHeader("PURN3000001", "V002");
        addLine("order1", "PURN3000001", "P001", 10, "", 2);
        addLine("invoice1", "INVN1000001", "P001", c.sold, "", 1);
        const auto refusal = [](bool allowed) { return allowed ? LineRefusal::None : LineRefusal::NotEnoughStock; };

        LineRecord line = storedLine("pro_no = 'P001'");
        line.M1PRO_QTY = currency(5);
        priceLine(line);
        EXPECT_EQ(refusal(c.lowerTo5), POSTINVOICE(db, 3, "0", false, line).refusal);
        const LinePost correction = POSTINVOICE(db, 3, "0", true, newLine(-1, 10, "", c.cutStock));
        EXPECT_EQ(refusal(c.minusOneLine), correction.refusal);

        // The correction gives back what it took; then the line itself.
        ASSERT_EQ(LineRefusal::None, DELETE_LINE(db, 3, "0", "PURN3000001", correction.posted));
        const LineRecord bought = storedLine("pro_no = 'P001'");
        EXPECT_EQ(c.deleteLines, lineMayBeDeleted(db, bought));
        EXPECT_EQ(refusal(c.deleteLines), DELETE_LINE(db, 3, "0", "PURN3000001", bought));
        EXPECT_EQ(c.deleteLines ? DocumentDelete::Deleted : DocumentDelete::HasLines,
                  CANCELPRODUCT(db, "PURN3000001"));
        EXPECT_EQ(c.deleteLines ? 0 : 1, folder->count("order0"));
    }
}

// Another desk raised the window's line from 5 to 20 and sold 22 from it;
// with a second purchase of 10 the product holds 8. The delete is checked
// against the line as stored (20: refused), not as the window read it (5,
// which 8 would cover).
TEST_F(PurchaseSaveTest, ALineDeleteIsCheckedAgainstTheLineAsStored)
{
    addProduct("P001", "Coffee", "1");
    addHeader("PURN3000001", "V002");
    addLine("order1", "PURN3000001", "P001", 5, "L1", 2);
    addLine("order1", "PURN3000002", "P001", 10, "", 2);
    const LineRecord shown = storedLine("attrib = 'L1'");

    OtherDesk other(folder->databaseFile());
    other.holdWriteLock({"update order1 set pro_qty = 20 where attrib = 'L1'",
                         "insert into invoice1 (inv_no, pro_no, attrib, pro_qty, stk_post) "
                         "values ('INVN1000001', 'P001', 'L1', 22, 1)"});
    other.commitWhenWaiting(db);
    EXPECT_EQ(LineRefusal::NotEnoughStock, DELETE_LINE(db, 3, "0", "PURN3000001", shown));
    ASSERT_TRUE(other.committed());
    EXPECT_EQ(2, folder->count("order1"));
    EXPECT_EQ(currency(8), stock::productStock(db, "P001").whole());
}

// A vendor's standing discount of 50 went in with the header; the first line
// is 15. Saving the header again with the discount as it was (the reference
// changed) is no fault of this save's; a discount changed above the lines is.
TEST_F(PurchaseSaveTest, AHeaderSaveChecksTheBillDiscountOnlyWhenItChangesIt)
{
    addProduct("P001", "Coffee", "1");
    HeaderInput in = newDocument();
    in.fields.discountText = QStringLiteral("50");
    ASSERT_QSTRING_EQ("PURN3000001", firstDocument(in));
    ASSERT_EQ(LineRefusal::None, POSTINVOICE(db, 3, "0", true, newLine(1.5, 10, "")).refusal);
    EXPECT_DOUBLE_EQ(-35.0, header("sum_total"));

    HeaderInput edit = editOf("PURN3000001");
    edit.header.TREF_ORDER = QStringLiteral("second delivery");
    ASSERT_EQ(SaveCheck::Passed, POST_MASTER(db, edit).check);
    EXPECT_EQ(1, folder->count("order0", "ref_order = 'second delivery'"));
    EXPECT_DOUBLE_EQ(50.0, header("cust_disc"));

    edit = editOf("PURN3000001");
    edit.fields.discountText = QStringLiteral("50.01");
    EXPECT_EQ(SaveCheck::BadDiscount, POST_MASTER(db, edit).check);
    edit.fields.discountText = QStringLiteral("15");
    EXPECT_EQ(SaveCheck::Passed, POST_MASTER(db, edit).check);
    EXPECT_DOUBLE_EQ(0.0, header("sum_total"));
}

// A typed bill discount from 1e11 up keeps its last decimals: read through a
// double at 15 digits 92233720368547.75 was stored as ...547.8.
TEST_F(PurchaseSaveTest, ATypedBillDiscountIsStoredToItsLastDecimal)
{
    HeaderInput in = newDocument();
    in.fields.discountText = QStringLiteral("92233720368547.75");
    ASSERT_QSTRING_EQ("PURN3000001", firstDocument(in));
    EXPECT_EQ(92233720368547.75, header("cust_disc"));
    EXPECT_EQ(-92233720368547.75, header("sum_total"));
}

// The purchase screen's saves without a window: the header save with its
// numbering, the line post with the totals from the stored header, the line
// delete with its stock check and the document delete with the counter
// rewrite; each one transaction that leaves the file as it was when a write
// fails.

#include "purchase_fixture.h"

#include "documents/document_numbering.h"
#include "platform/errors.h"
#include "purchasing/purchase_save.h"

#include <QSqlQuery>

using namespace cInstock;
using pascal::Currency;

namespace {

Currency c(double v)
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

    // A new document of kind 3 for vendor V002 on the credit term `term`, as
    // the screen hands it over once its field checks have passed.
    HeaderInput newDocument(int term = 0) const
    {
        HeaderInput in;
        in.kind = 3;
        in.prefix = QStringLiteral("PURN");
        in.MTYPE_VAT = QStringLiteral("0");
        in.header.TINV_TYPE = QStringLiteral("3");
        in.header.TOF_NO = QStringLiteral("000");
        in.header.TINV_DATE = QStringLiteral("15/01/2025");
        in.header.TCUST_NO = QStringLiteral("V002");
        in.header.TCUST_NAME = QStringLiteral("Lao Trading");
        in.header.TSALE_NAME = QStringLiteral("ผู้ดูแลระบบ");
        in.header.TCUST_CRE = QString::number(term);
        in.term = term;
        in.timeOfDay = QStringLiteral("09:05:07");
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

    // A line of P001 on PURN3000001 as the line panel computes it.
    static LineRecord newLine(double qty, double price, const char* lot, const char* cutStock = "1")
    {
        LineRecord line;
        line.M1INV_NO = QStringLiteral("PURN3000001");
        line.M1CUST_NO = QStringLiteral("V002");
        line.M1PRO_NO = QStringLiteral("P001");
        line.M1PRO_NAME = QStringLiteral("Coffee");
        line.M1ATTRIB = QString::fromUtf8(lot);
        line.M1PRO_QTY = c(qty);
        line.M1UNIT_PRICE = c(price);
        line.M1TAX_RATE = c(7);
        line.M1TYPE_PRICE = QStringLiteral("1");
        line.M1PRO_SPRICE = c(25);
        line.M1PRO_SP2 = c(24);
        line.M1STK_POST = c(2);
        line.M1CUT_STOCK = QString::fromLatin1(cutStock);
        const LineAmounts amounts = lineAmounts(3, QStringLiteral("0"),
                                                {line.M1PRO_QTY, line.M1UNIT_PRICE, line.M1DISCOUNT, line.M1TAX_RATE});
        line.M1PRICE = amounts.price;
        line.M1TAX = amounts.tax;
        line.M1TOTAL = amounts.total;
        return line;
    }

    double header(const char* column, const char* invNo = "PURN3000001") const
    {
        return folder->scalar(QStringLiteral("select %1 from order0 where inv_no = :n").arg(QLatin1String(column)),
                              {{":n", QString::fromLatin1(invNo)}})
            .toDouble();
    }

    platform::Connection db;
};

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
    const PurchaseHeader saved = POST_MASTER(db, in);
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

    const PurchaseHeader next = POST_MASTER(db, newDocument());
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

    HeaderInput in = newDocument();
    in.add = false;
    in.header = storedHeader("PURN3000001");
    in.header.TCUST_DISC = c(5);
    in.header.TREF_ORDER = QStringLiteral("PO-'; drop table order0; --");
    in.typedDueDate = true;
    in.dueDateText = QStringLiteral("31/03/2025");
    const PurchaseHeader saved = POST_MASTER(db, in);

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
    late.header.TINV_DATE = QStringLiteral("20/12/9999");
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

    EXPECT_QSTRING_EQ("PURN3000005", POST_MASTER(db, newDocument()).TINV_NO);
    EXPECT_QSTRING_EQ("PURN3000005", stored("select que_ord_n from que"));
}

TEST_F(PurchaseSaveTest, ALinePostStoresTheLineThePricesAndTheTotalsOfTheStoredHeader)
{
    addProduct("P001", "Coffee", "1");
    addHeader("PURN3000001", "V002");
    // Saved meanwhile by another window: the post takes the header's discount.
    folder->exec("update order0 set cust_disc = 10");

    EXPECT_EQ(LineRefusal::None, POSTINVOICE(db, 3, "0", true, newLine(2, 50, "L1")));
    EXPECT_EQ(1, folder->count("order1"));
    EXPECT_DOUBLE_EQ(100.0, header("total"));
    EXPECT_DOUBLE_EQ(10.0, header("discount"));
    EXPECT_DOUBLE_EQ(90.0, header("sum_total"));
    EXPECT_DOUBLE_EQ(50.0, folder->scalar("select pro_bprice from product").toDouble());
    EXPECT_DOUBLE_EQ(25.0, folder->scalar("select pro_sprice from product").toDouble());
    EXPECT_QSTRING_EQ("1", stored("select type_price from product"));
    EXPECT_QSTRING_EQ("LOT0", stored("select lot_default from product"));

    // The same lot again is refused on a new line, with nothing written.
    EXPECT_EQ(LineRefusal::DuplicateLot, POSTINVOICE(db, 3, "0", true, newLine(1, 70, "L1")));
    EXPECT_EQ(1, folder->count("order1"));
    EXPECT_DOUBLE_EQ(90.0, header("sum_total"));

    // An edit keeps its lot and its document, and counts again.
    LineRecord edited = newLine(3, 50, "L1");
    edited.M1AUTO = storedLine("attrib = 'L1'").M1AUTO;
    EXPECT_EQ(LineRefusal::None, POSTINVOICE(db, 3, "0", false, edited));
    EXPECT_EQ(1, folder->count("order1"));
    EXPECT_DOUBLE_EQ(3.0, folder->scalar("select pro_qty from order1").toDouble());
    EXPECT_DOUBLE_EQ(140.0, header("sum_total"));

    // A line that does not count stock leaves the product's prices.
    EXPECT_EQ(LineRefusal::None, POSTINVOICE(db, 3, "0", true, newLine(1, 99, "", "0")));
    EXPECT_DOUBLE_EQ(50.0, folder->scalar("select pro_bprice from product").toDouble());
    EXPECT_DOUBLE_EQ(249.0, header("total"));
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

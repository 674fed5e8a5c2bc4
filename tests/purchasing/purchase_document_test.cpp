// The purchase document's reads and writes without a window: the header
// written and read back column for column, and writes that must find their
// row.

#include "purchasing/purchase_document.h"
#include "test_support.h"

#include "documents/document_rules.h"

#include "platform/errors.h"

#include <QSqlQuery>

using namespace cInstock;
using platform::Currency;

namespace {

// Gives each test its own connection to the folder's database file, so what the purchase functions
// write through db can be checked separately through folder. The connection is closed before the
// base class tears down.
class PurchaseDocumentTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        db.setDatabaseName(folder->databaseFile());
    }
    void TearDown() override
    {
        db.close();
        ProgramTest::TearDown();
    }
    platform::Connection db;
};

TEST_F(PurchaseDocumentTest, AHeaderIsWrittenAndReadBackColumnForColumn)
{
    PurchaseHeader h;
    h.TINV_NO = "PURV4000001";
    h.TOF_NO = "000";
    h.TP_BILL = documents::billingGroupKey("28/02/2025", h.TINV_NO, "V001");
    h.TINV_TYPE = "4";
    h.TINV_DATE = "15/01/2025";
    h.TINV_TIME = "09:05:07";
    h.TCUST_NO = "V001";
    h.TCUST_NAME = "O'Brien & Sons";
    h.TSALE_NO = "00001";
    // The quotes here and in the vendor name would end an SQL literal if pasted into the
    // statement; both texts must come back unchanged.
    h.TREF_ORDER = "ref '; drop table order0; --";
    h.TTAX_RATE = Currency::fromDouble(7);
    h.TTOTAL = Currency::fromDouble(250.5);
    h.TTAX = Currency::fromDouble(17.54);
    // 7% of 250.50 is 17.535, stored as 17.54, and 250.50 + 17.54 gives 268.04.
    h.TSUM_TOTAL = Currency::fromDouble(268.04);
    h.TDUE_DATE = "28/02/2025";
    h.TFG_OK = 1;
    h.TCUST_CRE = "6";
    h.TCUST_DISC = Currency::fromDouble(5);
    db.transaction([&] { insertHeader(db, h); });

    EXPECT_QSTRING_EQ("025024V001", h.TP_BILL);
    QSqlQuery row = db.exec("select * from order0");
    ASSERT_TRUE(row.next());
    const PurchaseHeader back = readHeader(row.record());
    EXPECT_QSTRING_EQ(h.TCUST_NAME, back.TCUST_NAME);
    EXPECT_QSTRING_EQ(h.TREF_ORDER, back.TREF_ORDER);
    EXPECT_QSTRING_EQ(h.TINV_TIME, back.TINV_TIME);
    EXPECT_EQ(h.TSUM_TOTAL, back.TSUM_TOTAL);
    EXPECT_EQ(h.TCUST_DISC, back.TCUST_DISC);
    EXPECT_EQ(1, back.TFG_OK);
    EXPECT_QSTRING_EQ("6", back.TCUST_CRE);
    // The columns no screen gives a value are empty texts, not null.
    EXPECT_EQ(1, folder->count("order0", "ret_no = '' and fp = '' and fg_bye = '' and get_bill = ''"));
    // A null is not equal to 0 in SQL, so a column left null would bring this count to 0.
    EXPECT_EQ(1, folder->count("order0", "fg_money = 0 and earn = 0"));
}

TEST_F(PurchaseDocumentTest, AWriteThatFindsNoRowFails)
{
    PurchaseHeader h;
    h.TINV_NO = "PURN3000404";
    LineRecord line;
    line.M1AUTO = 404;
    // No header or line has been inserted, so number and key 404 match nothing. Each write must
    // throw, and the error must pass out through the transaction instead of ending as a silent
    // update of no rows.
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"update header", [&] { updateHeader(db, h); }},
        {"delete header", [&] { deleteHeader(db, h.TINV_NO); }},
        {"update line", [&] { updateLine(db, line); }},
        {"delete line", [&] { deleteLine(db, line.M1AUTO); }},
        {"totals", [&] { storeTotals(db, h.TINV_NO, {}, {}, {}, {}); }},
    };
    for (const auto& [what, write] : writes) {
        SCOPED_TRACE(what);
        EXPECT_THROW(db.transaction(write), platform::DbError);
    }
}

TEST_F(PurchaseDocumentTest, ALineUpdateKeepsItsDocument)
{
    LineRecord line;
    line.M1INV_NO = "PURN3000001";
    line.M1PRO_NO = "P001";
    line.M1PRO_QTY = Currency::fromDouble(2);
    // The key insertLine returns is kept in M1AUTO, by which updateLine finds the row again.
    db.transaction([&] { line.M1AUTO = insertLine(db, line); });
    // Only the quantity may change: the row must still be under PURN3000001, now with 3, although
    // the record names another document.
    line.M1INV_NO = "PURN3000999";
    line.M1PRO_QTY = Currency::fromDouble(3);
    db.transaction([&] { updateLine(db, line); });
    EXPECT_EQ(1, folder->count("order1", "inv_no = 'PURN3000001' and pro_qty = 3 and attrib = ''"));
}

}  // namespace

namespace {

TEST(PurchaseCreditTerm, AStoredTermFindsItsEntryInEitherLanguage)
{
    // The result is the entry's index, or -1 for no match. Text matches whole, so "45 D." and its
    // Thai form both give 6, with letter case and a trailing space making no difference for Cash
    // and one day. A bare number is itself the index, up to 24: "7" gives 7, "25" gives -1. "8 ว."
    // gives -1, as its leading digit is not taken for an index.
    const std::pair<const char*, int> cases[] = {
        {"สด", 0},    {"Cash", 0},   {"CASH", 0},   {"1 ว. ", 1},  {"1 ว.", 1}, {"1 D.", 1},
        {"45 D.", 6}, {"45 ว.", 6},  {"6 M.", 23},  {"M", 24},     {"7", 7},   {"24", 24},
        {"25", -1},   {"-1", -1},    {"8 ว.", -1},  {"", -1},
    };
    for (const auto& [term, index] : cases) {
        SCOPED_TRACE(term);
        EXPECT_EQ(index, creditTermIndex(QString::fromUtf8(term)));
    }
}

}  // namespace

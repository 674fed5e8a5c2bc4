// The report rows without a window: fields found by name (a repeated name
// with "_1"), calculated fields, the line VAT split and the office word.

#include "core/myVar.h"
#include "platform/database.h"
#include "reports/report_rows.h"
#include "test_support.h"

using namespace reports;

namespace {

class ReportRowsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        db.setDatabaseName(myVar::MPROVIDER);
    }
    platform::Connection db;
};

TEST_F(ReportRowsTest, ColumnsFillTheirFieldsByNameAndCalculatedFieldsFollow)
{
    // The statement's order differs from the fields'; "b" comes twice.
    const Field fields[] = {{"sum", true}, {"B"}, {"A"}, {"B_1"}};
    QSqlQuery query = db.exec("select 2 as a, 3 as b, 4 as b union all select 5, 6, 7");
    const ReportRows rows = readRows(query, fields, [](CalcRow& row) {
        row.set("sum", row.number("a") + row.number("b") + row.number("b_1"));
    });
    EXPECT_EQ(rows.fields(), QStringList({"sum", "B", "A", "B_1"}));
    ASSERT_EQ(rows.count(), 2);
    EXPECT_EQ(rows.values()[0], QVariantList({9.0, 3, 2, 4}));
    EXPECT_EQ(rows.values()[1], QVariantList({18.0, 6, 5, 7}));
    EXPECT_EQ(rows.printRows()[1].value("B_1"), 7);
}

TEST_F(ReportRowsTest, AStatementThatDoesNotMatchItsFieldsIsAnError)
{
    const Field fields[] = {{"a"}, {"b"}};
    QSqlQuery missing = db.exec("select 1 as a");
    EXPECT_THROW(readRows(missing, fields, {}), platform::Error);
    QSqlQuery extra = db.exec("select 1 as a, 2 as b, 3 as c");
    EXPECT_THROW(readRows(extra, fields, {}), platform::Error);
    const Field calculatedB[] = {{"a"}, {"b", true}};
    QSqlQuery calculated = db.exec("select 1 as a, 2 as b");
    EXPECT_THROW(readRows(calculated, calculatedB, {}), platform::Error);
}

TEST(LineSplit, ByTaxSystemAndVatMode)
{
    struct Case {
        const char* haveVat;
        const char* typeVat;
        double total_price;
        double total_rate_vat;
        double total_all;
    } cases[] = {
        // qty 3 x 9, amount 27.00, VAT 1.7663 stored, total 28.7663
        {"0", "0", 27, 0, 27},
        {"0", "1", 27, 0, 27},
        {"1", "0", 27, 1.77, 28.77},
        {"1", "1", 25.23, 1.77, 28.7663},
        {"", "1", 27, 0, 27},
    };
    for (const Case& c : cases) {
        const LineSplit split = splitLine(3, 9, 27, 1.7663, 28.7663, c.haveVat, c.typeVat);
        EXPECT_DOUBLE_EQ(split.tt_price, 27) << c.haveVat << c.typeVat;
        EXPECT_NEAR(split.total_price, c.total_price, 1e-9) << c.haveVat << c.typeVat;
        EXPECT_DOUBLE_EQ(split.total_rate_vat, c.total_rate_vat) << c.haveVat << c.typeVat;
        EXPECT_NEAR(split.total_all, c.total_all, 1e-9) << c.haveVat << c.typeVat;
    }
    // Half a satang rounds away from zero.
    EXPECT_DOUBLE_EQ(splitLine(1, 1, 1, 0.125, 1.125, "1", "0").total_rate_vat, 0.13);
}

TEST(OfficeChoice, OnlyTheExactAllWordsMeanEveryOffice)
{
    EXPECT_QSTRING_EQ("", TRACK_BRANCH_NO("ทั้งหมด"));
    EXPECT_QSTRING_EQ("", TRACK_BRANCH_NO("All"));
    EXPECT_QSTRING_EQ("All", TRACK_BRANCH_NO(" All"));
    EXPECT_QSTRING_EQ("ทั้งหมด", TRACK_BRANCH_NO("ทั้งหมด "));
    EXPECT_QSTRING_EQ("all", TRACK_BRANCH_NO("all"));
    EXPECT_QSTRING_EQ("001", TRACK_BRANCH_NO("\t001 "));
}

}  // namespace

// The report rows without a window: fields found by name (a repeated name
// with "_1"), calculated fields, the line VAT split and the office word.

#include "core/myVar.h"
#include "platform/database.h"
#include "reports/report_rows.h"
#include "platform/conversions.h"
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

    // The rows of a statement, read in a transaction of their own.
    ReportRows read(const char* sql, std::span<const Field> fields) { return read(QString::fromUtf8(sql), fields); }
    ReportRows read(const QString& sql, std::span<const Field> fields)
    {
        ReadTransaction moment(db);
        ReportRows rows = moment.rows(Statement{sql, {}}, fields);
        moment.end();
        return rows;
    }
};

// The exported values of a row, in field order.
QVariantList exported(const ReportRows& rows, int row)
{
    QVariantList values;
    for (int field = 0; field < rows.fields().size(); ++field)
        values << rows.exportedValue(row, field);
    return values;
}

TEST_F(ReportRowsTest, ColumnsFillTheirFieldsByNameAndCalculatedFieldsFollow)
{
    // The statement's order differs from the fields'; "b" comes twice.
    const Field fields[] = {{"sum", true}, {"B"}, {"A"}, {"B_1"}};
    ReportRows rows = read("select 2 as a, 3 as b, 4 as b union all select 5, 6, 7", fields);
    calculateRows(rows, [](CalcRow& row) {
        row.set("sum", row.number("a") + row.number("b") + row.number("b_1"));
    });
    EXPECT_EQ(rows.fields(), QStringList({"sum", "B", "A", "B_1"}));
    ASSERT_EQ(rows.count(), 2);
    EXPECT_EQ(exported(rows, 0), QVariantList({9.0, 3, 2, 4}));
    EXPECT_EQ(exported(rows, 1), QVariantList({18.0, 6, 5, 7}));
    ASSERT_EQ(rows.printRows({"b_1", "A"}).size(), 2u);
    EXPECT_EQ(rows.printRows({"b_1", "A"})[1], report::Row({{"B_1", 7}, {"A", 5}}));
}

TEST_F(ReportRowsTest, AStatementThatDoesNotMatchItsFieldsIsAnError)
{
    const Field fields[] = {{"a"}, {"b"}};
    EXPECT_THROW(read("select 1 as a", fields), platform::Error);
    EXPECT_THROW(read("select 1 as a, 2 as b, 3 as c", fields), platform::Error);
    const Field calculatedB[] = {{"a"}, {"b", true}};
    EXPECT_THROW(read("select 1 as a, 2 as b", calculatedB), platform::Error);
}

TEST_F(ReportRowsTest, EveryCellReadsBackAsTheStatementGaveIt)
{
    // Whole and real numbers, texts that repeat, nulls, and a column whose
    // texts come after numbers; a field that is not exported is read but is
    // in no CSV row.
    const Field fields[] = {{"n"}, {"r"}, {"t"}, {"m"}, {"hidden", false, false}};
    const ReportRows rows = read("select 1 as n, 2.5 as r, 'ก' as t, null as m, 'x' as hidden "
                                 "union all select null, 3, 'ก', 7, 'y' "
                                 "union all select 3, null, null, 'seven', 'z'",
                                 fields);
    const std::vector<QVariantList> expected = {
        {1, 2.5, "ก", QVariant()},
        {QVariant(), 3.0, "ก", "7"},
        {3, QVariant(), QVariant(), "seven"},
    };
    EXPECT_EQ(rows.fields(), QStringList({"n", "r", "t", "m"}));
    ASSERT_EQ(rows.count(), int(expected.size()));
    for (size_t row = 0; row < expected.size(); ++row) {
        const QVariantList values = exported(rows, int(row));
        ASSERT_EQ(values.size(), 4);
        for (int column = 0; column < 4; ++column) {
            const QVariant& cell = values[column];
            const QVariant& want = expected[row][column];
            EXPECT_EQ(cell.isNull(), want.isNull()) << row << "," << column;
            EXPECT_EQ(cell.toString(), want.toString()) << row << "," << column;
        }
    }
    EXPECT_EQ(rows.value(1, "r").typeId(), QMetaType::Double);
    EXPECT_EQ(rows.value(0, "n").typeId(), QMetaType::LongLong);
    EXPECT_QSTRING_EQ("y", rows.text(1, "HIDDEN"));
    EXPECT_DOUBLE_EQ(rows.number(1, "n"), 0);
    EXPECT_FALSE(rows.exportedValue(0, 4).isValid()) << "the hidden field is in no CSV row";
}

TEST_F(ReportRowsTest, ManyRowsReadBackInTheirOrder)
{
    // Enough rows for the columns to grow many times; a text column that a
    // number turns into texts once it has grown.
    const Field fields[] = {{"n"}, {"t"}, {"m"}};
    const ReportRows rows = read("with recursive s(i) as (select 0 union all select i + 1 from s "
                                 "where i < 99999) select i as n, 'row ' || i as t, "
                                 "case when i = 70000 then 'text' else i end as m from s",
                                 fields);
    ASSERT_EQ(rows.count(), 100000);
    for (int row : {0, 255, 256, 511, 512, 767, 768, 1023, 1024, 1791, 1792, 65279, 65280,
                    65535, 65536, 70000, 99999}) {
        EXPECT_EQ(rows.value(row, 0), QVariant(qlonglong(row))) << row;
        EXPECT_QSTRING_EQ(QStringLiteral("row %1").arg(row), rows.text(row, 1));
        EXPECT_QSTRING_EQ(row == 70000 ? QStringLiteral("text") : QString::number(row),
                          rows.text(row, 2));
    }
}

// Sorted after the read, the rows come in the order the engine's ORDER BY
// gives: nulls first, texts by their bytes (Latin before Thai, a prefix
// before what it begins), numbers by value; ties keep the order they were
// read in, and every column moves with its row.
TEST_F(ReportRowsTest, SortedAfterTheReadTheRowsComeAsTheEngineOrdersThem)
{
    const Field fields[] = {{"id"}, {"name"}, {"qty"}};
    const QString values = QStringLiteral(
        "values (1, 'ข้าว', 2.5), (2, 'b', null), (3, null, -1), (4, 'ab', 10), (5, 'a', 0.5), "
        "(6, '', 3), (7, 'ข้าว', -7), (8, 'B', 2.5), (9, null, 1e9), (10, 'a', 4)");
    const QString select = QStringLiteral("select column1 as id, column2 as name, column3 as qty from (%1)");
    for (const auto& [field, column] : {std::pair{"name", 1}, std::pair{"qty", 2}}) {
        SCOPED_TRACE(field);
        ReportRows sorted = read(select.arg(values), fields);
        sorted.sortBy(column);
        // The engine's own order, ties broken by the order of reading.
        const ReportRows engine =
            read(select.arg(values) + QStringLiteral(" order by %1, id").arg(QLatin1String(field)), fields);
        ASSERT_EQ(engine.count(), sorted.count());
        for (int row = 0; row < engine.count(); ++row)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(engine.value(row, c), sorted.value(row, c)) << row << "," << c;
    }
}

TEST(ReportMoney, RoundsAsTheFixedPointDoesWithoutText)
{
    // Halves of the fourth decimal, values just beside them, negatives,
    // amounts past the fast range and the float noise of sums.
    std::vector<double> values = {0,       0.00005, -0.00005, 1.23455,  1.234549999, 2.675,
                                  107,     -107.0049, 0.1 + 0.2, 1e8 + 0.00005, 123456789.12345,
                                  1e-9,    99999999.99995};
    for (int i = -20000; i <= 20000; ++i)
        values.push_back(i * 0.00013 + i * 1.1);
    for (double v : values)
        EXPECT_EQ(money(v).raw(), platform::Currency::fromDouble(v).raw()) << v;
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

// The footer adds what the rows show, each to the satang as its column
// shows it: nets of 1.0049, 1.0049, 2.0049 and 0.125 show 1.00, 1.00, 2.00
// and 0.13, so the Sum is 4.13 (their exact sum, 4.1397, would show 4.14);
// VATs of 0.0749 show 0.07 each. The discount comes off that Sum and the Tax
// goes on, so the footer adds up as it is read.
TEST(ReportTotals, TheFooterIsTheSumOfTheRowsAsShown)
{
    const Field fields[] = {{"net"}, {"vat"}};
    ReportRows rows(fields);
    const double lines[][2] = {{1.0049, 0.0749}, {1.0049, 0.0749}, {2.0049, 0.0749}, {0.125, 0}};
    for (const auto& line : lines) {
        rows.appendRow();
        rows.setNumber(rows.count() - 1, 0, line[0], false);
        rows.setNumber(rows.count() - 1, 1, line[1], false);
    }
    rows.finish();
    TotalsRule rule;
    rule.amountField = "net";
    rule.vatField = "vat";
    const Totals totals = computeTotals(rows, rule, {0.5, 0.004});
    EXPECT_EQ(totalTexts(totals, QStringLiteral("#,##0.00")),
              QStringList({"4.13", "0.50", "3.63", "0.21", "3.84"}));
    EXPECT_DOUBLE_EQ(totals.MSUM, 4.13);
    EXPECT_DOUBLE_EQ(totals.MTAX, 0.21);
    EXPECT_DOUBLE_EQ(totals.MGRAND_TOTAL, 3.84);
}

// Each row counts to the satang as the decimal text rounds it, halves away
// from zero, however the sum gets there: halves of the second decimal,
// values beside them, negatives, amounts past the fast range and the float
// noise of sums.
TEST(ReportTotals, EachRowCountsToTheSatangAsTheDecimalTextRoundsIt)
{
    std::vector<double> values = {0,    0.005, -0.005, 1.005,       2.675,         0.125, -0.125, 1.0049,
                                  0.1 + 0.2, 1e8 + 0.005, 99999999.995, 123456789.125, 1e-9};
    for (int i = -5000; i <= 5000; ++i)
        values.push_back(i * 0.0013 + i * 1.1);
    const Field fields[] = {{"net"}};
    TotalsRule rule;
    rule.amountField = "net";
    for (double v : values) {
        ReportRows rows(fields);
        rows.appendRow();
        rows.setNumber(0, 0, v, false);
        rows.finish();
        const double expected =
            platform::Currency::fromRaw(convert::scaledDecimal(v, 2, convert::Halves::AwayFromZero) * 100)
                .toDouble();
        EXPECT_EQ(computeTotals(rows, rule, {}).MSUM, expected) << v;
    }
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

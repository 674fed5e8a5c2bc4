// A list print-out prints its text columns whole: a long name or address
// goes on further lines of its row, an amount stays on its line.

#include "platform/report_capture.h"
#include "reports/report_print.h"
#include "test_support.h"

namespace {

TEST(ListPrintWrapTest, TextColumnsGrowAndAmountsKeepToTheirLine)
{
    const QString address = QStringLiteral(
        "99/9 หมู่ 1 ถนนเลียบชายหาด ตำบลบ่อผุด อำเภอเกาะสมุย จังหวัดสุราษฎร์ธานี 84320");
    reports::ListPrintout p;
    p.columns = {{0, 20, "cust_no", "รหัส", "", report::Align::Left},
                 {22, 40, "address", "ที่อยู่", "", report::Align::Left},
                 {64, 20, "credit", "วงเงิน", "#,##0.00", report::Align::Right}};
    const reports::Field fields[] = {{"cust_no"}, {"address"}, {"credit"}};
    reports::ReportRows rows(fields);
    for (const QVariantList& row : {QVariantList{"0000001", address, 123456789.5},
                                    QVariantList{"0000002", "1 Road", 5}}) {
        rows.appendRow();
        for (int column = 0; column < row.size(); ++column)
            rows.set(rows.count() - 1, column, row[column]);
    }
    const report::Report r = reports::listReport(p, rows);
    const report::Capture c = report::capture(r);

    const report::DrawnText* printed = c.find(address);
    ASSERT_TRUE(printed);
    EXPECT_GT(printed->lines.size(), 1);
    EXPECT_QSTRING_EQ(QString(address).remove(' '), printed->lines.join("").remove(' '));
    const report::DrawnText* next = c.find("0000002");
    ASSERT_TRUE(next);
    EXPECT_GE(next->box.top() + 1e-6, printed->box.bottom());
    const report::DrawnText* credit = c.find("123,456,789.50");
    ASSERT_TRUE(credit);
    EXPECT_EQ(1, credit->lines.size());
}

}  // namespace

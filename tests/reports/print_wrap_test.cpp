// A list print-out prints its texts and amounts whole: a long name, address
// or detail text goes on further lines of its row, an amount stays on its
// line in the size that fits it, on every report's print-outs.

#include "core/myVar.h"
#include "platform/report_capture.h"
#include "report_fixture.h"
#include "reports/crbuy_sale_lod_sn.h"
#include "reports/crbuy_sale_name.h"
#include "reports/crbuy_sale_room.h"
#include "reports/croom_history.h"
#include "reports/report_print.h"
#include "test_support.h"
#include "whole_amounts.h"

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

// ---- every report's print-outs on the program's own figures ---------------

// One stay with one room-charge line of a given amount, on the 5th of March.
class WholeFiguresTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        convert::setToday(QDate(2024, 3, 5));
        setHaveVat("0");
        myVar::MTYPE_VAT = QStringLiteral("0");
        myVar::M_RBUY_SALE_SN = QStringLiteral("1");
        myVar::M_RBUY_SALE_NAME = QStringLiteral("1");
    }

    void stayOf(double amount, const QString& detail) const
    {
        folder->exec("delete from invoice");
        folder->exec("delete from invoice1");
        testdocs::Header h = testdocs::stay(QStringLiteral("INVN1000001"));
        h.inv_date = QStringLiteral("05/03/2024");
        h.accessory_no = QStringLiteral("101");
        h.time_begin = QStringLiteral("01/03/2024");
        h.time_end = QStringLiteral("04/03/2024");
        h.total = amount;
        h.discount = 0;
        h.tax = 0;
        h.sum_total = amount;
        testdocs::addHeader(*folder, testdocs::Book::Sales, h);
        addSaleLine({.inv_no = "INVN1000001", .pro_no = "101", .pro_name = "Deluxe 101",
                     .pro_qty = 4, .unit_price = amount / 4, .price = amount, .total = amount,
                     .attrib2 = detail, .pro_type = 0, .pro_unit = "night"});
    }

    // Each print-out of each report over the rows of a Process, in the bill
    // language (room reports) or the screen language.
    std::vector<std::pair<QString, report::Capture>> printOuts()
    {
        std::vector<std::pair<QString, report::Capture>> result;
        auto print = [&](const char* name, reports::ReportScreen* screen, const char* button) {
            setPeriod(screen, QDate(2024, 3, 1), QDate(2024, 3, 31));
            EXPECT_TRUE(process(screen)) << name;
            screen->findChild<QPushButton*>(QString::fromLatin1(button))->click();
            result.emplace_back(QString::fromLatin1(name), reports->last().capture);
        };
        print("room income", open<crbuy_sale_room::Trbuy_sale_room>(), "SpeedButton4");
        print("room use", open<croom_history::Troom_history>(), "SpeedButton4");
        print("sales by date", open<crbuy_sale_name::Trbuy_sale_name>(), "SpeedButton4");
        auto* listing = open<crbuy_sale_lod_sn::Trbuy_sale_lod_sn>();
        print("listing", listing, "SpeedButton4");
        print("listing S/N", listing, "SpeedButton5");
        return result;
    }
};

// Room income (and room use, which shares its print-out), sales by date and
// the line listing's two print-outs print a line's amount and the totals
// whole, from a month of one room to nine thousand billion.
TEST_F(WholeFiguresTest, EveryPrintOutPrintsItsAmountsWhole)
{
    for (const char* language : {"0", "1", "2"}) {
        myVar::M_LANGQUE = QString::fromLatin1(language);
        myVar::M_LANG_BILL = QString::fromLatin1(language);
        for (const wholeamounts::Amount& c : wholeamounts::AMOUNTS) {
            stayOf(c.value, QString());
            for (const auto& [name, printed] : printOuts()) {
                SCOPED_TRACE(name.toStdString() + " " + language + " " + c.printed);
                // The line's amount, the sum and the grand total at least.
                EXPECT_GE(wholeamounts::countWhole(printed, c.printed, 5), 3);
            }
        }
    }
}

// The listing's S/N print-out prints a line's detail text whole under the
// product name, on further lines, and the next row below its last line.
TEST_F(WholeFiguresTest, TheDetailTextWrapsUnderTheProductName)
{
    const QString detail = QStringLiteral(
        "SN 4410-8812-7730, 4410-8812-7731, 4410-8812-7732 ชุดผ้าปูที่นอนและปลอกหมอน ສີຂາວ");
    stayOf(1000, detail);
    addSaleLine({.inv_no = "INVN1000001", .pro_name = "Laundry", .attrib2 = "short"});
    auto* listing = open<crbuy_sale_lod_sn::Trbuy_sale_lod_sn>();
    setPeriod(listing, QDate(2024, 3, 1), QDate(2024, 3, 31));
    ASSERT_TRUE(process(listing));
    listing->findChild<QPushButton*>(QStringLiteral("SpeedButton5"))->click();
    const report::Capture& printed = reports->last().capture;

    const report::DrawnText* wrapped = printed.find(detail);
    const report::DrawnText* name = printed.find("Deluxe 101");
    const report::DrawnText* next = printed.find("Laundry");
    ASSERT_TRUE(wrapped && name && next);
    EXPECT_GT(wrapped->lines.size(), 1);
    EXPECT_QSTRING_EQ(QString(detail).remove(' '), wrapped->lines.join("").remove(' '));
    for (const QString& line : wrapped->lines)
        EXPECT_FALSE(line.contains(QChar(0x2026))) << line.toStdString();
    EXPECT_EQ(wrapped->box.left(), name->box.left());
    EXPECT_GE(wrapped->box.top() + 1e-6, name->box.bottom());
    EXPECT_GE(next->box.top() + 1e-6, wrapped->box.bottom());
    // A short one keeps to its line.
    EXPECT_EQ(printed.find("short")->lines, QStringList("short"));
}

}  // namespace

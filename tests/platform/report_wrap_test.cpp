// A text column that grows: a long name or address prints whole on further
// lines of its row, what stands under it moves down, the next row follows
// the grown one, and the pages break between rows as before.

#include "test_support.h"

#include "platform/report.h"
#include "platform/report_capture.h"

namespace {

using report::Section;

const QString LONG_ADDRESS = QStringLiteral(
    "99/9 หมู่ 1 ถนนเลียบชายหาด ตำบลบ่อผุด อำเภอเกาะสมุย จังหวัดสุราษฎร์ธานี 84320 ประเทศไทย");

// Rows of a customer list: a code, an address in a narrow column that grows,
// a remark under the address, an amount kept to one line.
report::Report customerList(const QStringList& addresses)
{
    report::Report r;
    r.paper = {210, 297};
    for (int i = 0; i < addresses.size(); ++i)
        r.rows.push_back({{"code", QString::number(i + 1)},
                          {"address", addresses[i]},
                          {"remark", QStringLiteral("remark %1").arg(i + 1)},
                          {"credit", QStringLiteral("1,250.00")}});
    r.detail.height = 11;
    r.detail.field({0, 0, 15, 5}, report::column("code"))
        .field({16, 0, 40, 5}, report::column("address"), {.size = 9, .fit = report::Fit::Grow})
        .field({16, 5.5, 40, 5}, report::column("remark"))
        .field({60, 0, 18, 5}, report::column("credit"), {.align = report::Align::Right});
    return r;
}

TEST(ReportWrapTest, ALongTextPrintsWholeAndPushesWhatFollowsDown)
{
    const report::Capture c = report::capture(customerList({LONG_ADDRESS, "1 Road", LONG_ADDRESS}));
    const report::DrawnText* longOne = c.find(LONG_ADDRESS);
    const report::DrawnText* shortOne = c.find("1 Road");
    ASSERT_TRUE(longOne && shortOne);

    // Every word of the address is printed, on lines of their own, none cut.
    ASSERT_GT(longOne->lines.size(), 1);
    EXPECT_QSTRING_EQ(QString(LONG_ADDRESS).remove(' '), longOne->lines.join("").remove(' '));
    for (const QString& line : longOne->lines)
        EXPECT_FALSE(line.contains(QChar(0x2026))) << line.toStdString();
    EXPECT_GT(longOne->box.height(), 5);
    EXPECT_EQ(1, shortOne->lines.size());
    EXPECT_DOUBLE_EQ(5, shortOne->box.height());

    // The remark under the address stands below its last line; the next
    // row starts below the remark; a short row keeps the band's height.
    const report::DrawnText* remark1 = c.find("remark 1");
    const report::DrawnText* remark2 = c.find("remark 2");
    const report::DrawnText* code2 = c.find("2");
    const report::DrawnText* code3 = c.find("3");
    ASSERT_TRUE(remark1 && remark2 && code2 && code3);
    EXPECT_GE(remark1->box.top() + 1e-6, longOne->box.bottom());
    EXPECT_GE(code2->box.top() + 1e-6, remark1->box.bottom());
    EXPECT_NEAR(11, code3->box.top() - code2->box.top(), 1e-6);
    EXPECT_NEAR(longOne->box.height() - 5, remark1->box.top() - 5.5 - c.find("1")->box.top(), 1e-6);

    // The amount keeps to its line.
    const report::DrawnText* credit = c.find("1,250.00");
    ASSERT_TRUE(credit);
    EXPECT_EQ(1, credit->lines.size());
    EXPECT_DOUBLE_EQ(5, credit->box.height());
}

TEST(ReportWrapTest, GrownRowsBreakThePageBetweenRows)
{
    const report::Report r = customerList(QStringList(40, LONG_ADDRESS));
    const report::Capture c = report::capture(r);
    EXPECT_GT(c.pageCount(), 1);
    const double bottom = r.paper.height() - r.margins.bottom();
    for (const report::DrawnText& t : c.drawn()) {
        EXPECT_LE(t.box.bottom(), bottom + 1e-6) << t.text.toStdString() << " on page " << t.page;
        if (t.text != LONG_ADDRESS) {
            EXPECT_EQ(1, t.lines.size()) << t.text.toStdString();
        }
    }
    // A row's address and remark stand on one page.
    for (int i = 1; i <= 40; ++i) {
        int page = 0;
        for (const report::DrawnText& t : c.drawn())
            if (t.text == QString::number(i) || t.text == QStringLiteral("remark %1").arg(i))
                page = page == 0 || page == t.page ? t.page : -1;
        EXPECT_GT(page, 0) << i;
    }
}

}  // namespace

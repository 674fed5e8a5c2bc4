// The booking list and the booking slip, rendered into a capture.

#include "platform/report_capture.h"
#include "rooms/booking_print.h"
#include "test_support.h"

using namespace croom_booking;
using report::Section;

namespace {

// Builds the one sample booking the tests share; the rows differ only in book_id. The empty
// mem_fax shows that an absent part adds nothing to the address line. The fg_book value "0" equals
// no other value here, so a text "0" on the slip could come only from the status.
report::Row booking(int id)
{
    return {{"book_id", id},
            {"room_no", "0101"},
            {"book_date", "05/03/2026"},
            {"book_beg", "10/03/2026"},
            {"book_end", "12/03/2026"},
            {"mem_name", "สมชาย ใจดี"},
            {"mem_add1", "1 หมู่ 2"},
            {"mem_add2", "ต.ช้างเผือก"},
            {"mem_add4", "เชียงใหม่"},
            {"mem_zip", "50300"},
            {"mem_tel", "053-111111"},
            {"mem_fax", ""},
            {"broker_name", "Travel Co"},
            {"fg_book", "0"}};
}

TEST(BookingSlip, SaysTheBookingWithItsTextsInEachBillLanguage)
{
    // Title, booking number, date, room, first and last night, booker,
    // address, agent, then the booker's and the staff member's signatures.
    const QStringList thai = {"ใบจองห้องพัก", "เลขใบสำคัญ", "วันที่", "เลขห้องพัก",
                              "จองตั้งแต่คืนวันที่", "ถึงคืนวันที่", "ชื่อผู้จอง", "ที่อยู่",
                              "ตัวแทน", "ผู้จอง", "เจ้าหน้าที่"};
    // The order of texts matters: entries 0 to 8 belong to the body and entries 9 and 10 are the
    // two signature labels, which the footer check picks out by position. The language "9" stands
    // for a code without texts of its own and must give the Thai slip.
    struct Case {
        const char* lang;
        QStringList texts;
    } cases[] = {
        {"0", thai},
        {"1", {"Room reservation", "Bill No", "Date", "Room No", "Start Night", "End Night",
               "Booking Name", "Address", "Agency", "Booking Name", "Staff"}},
        {"2", {"ລາຍງານການຈອງ", "ເລກບິລ", "ວັນທີ່", "ເລກຫ້ອງ", "ກາງຄືນ", "ເຖິງກາງຄືນ",
               "ຊື່ຜຼ້ຈອງ", "ທີ່ຍຼ່", "ຊື່ຕົວແທນ", "ຜຼ້ຈອງ", "ພະນັກງານ"}},
        {"9", thai},
    };
    for (const Case& c : cases) {
        const report::Report slip = RLReport2(booking(12), c.lang);
        EXPECT_EQ(slip.paper, QSizeF(210, 137));
        const report::Capture drawn = report::capture(slip);
        EXPECT_EQ(drawn.pageCount(), 1);
        const QStringList texts = drawn.texts();
        for (const QString& text : c.texts)
            EXPECT_TRUE(texts.contains(text)) << c.lang << " " << text.toStdString();
        // contains compares whole drawn texts, so "12" must be drawn by itself as the booking
        // number and is not satisfied by "12/03/2026".
        for (const char* value : {"12", "05/03/2026", "0101", "10/03/2026", "12/03/2026",
                                  "สมชาย ใจดี", "1 หมู่ 2 ต.ช้างเผือก",
                                  "เชียงใหม่ 50300 053-111111", "Travel Co"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(value))) << c.lang << " " << value;
        // No status on the slip.
        EXPECT_FALSE(texts.contains("0"));
        // Two signature places, each a label and a dotted line.
        const QStringList footer = drawn.texts(Section::PageFooter);
        // mid(9) leaves the last two of the eleven texts, so the footer must hold these two labels
        // and no further text, in this order.
        EXPECT_EQ(footer, c.texts.mid(9));
        int dotted = 0;
        for (const report::DrawnShape& shape : drawn.shapes())
            dotted += shape.section == Section::PageFooter && shape.line == report::LineStyle::Dotted;
        EXPECT_EQ(dotted, 2);
    }
}

// Each case gives six parts and the two lines expected of them. Missing parts leave no double or
// trailing blanks: without town and zip the second line is just "054-1". An empty mem_add1 still
// leaves the blank before mem_add2, hence " Soi 2". With no parts there are still two lines, both
// empty.
TEST(BookingSlip, AddressLinesLeaveOutEmptyParts)
{
    struct Case {
        const char* add1;
        const char* add2;
        const char* add4;
        const char* zip;
        const char* tel;
        const char* fax;
        const char* first;
        const char* second;
    } cases[] = {
        {"1 Road", "", "Lampang", "52000", "054-1", "054-2", "1 Road", "Lampang 52000 054-1 054-2"},
        {"1 Road", "Soi 2", "", "", "054-1", "", "1 Road Soi 2", "054-1"},
        {"", "Soi 2", "Lampang", "", "054-1", "", " Soi 2", "Lampang 054-1"},
        {"", "", "", "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        const report::Row row = {{"mem_add1", c.add1}, {"mem_add2", c.add2}, {"mem_add4", c.add4},
                                 {"mem_zip", c.zip},   {"mem_tel", c.tel},   {"mem_fax", c.fax}};
        EXPECT_EQ(slipAddressLines(row), (QStringList{c.first, c.second}))
            << c.add1 << "|" << c.add2 << "|" << c.add4;
    }
}

TEST(BookingList, HasItsHeadingOnEveryPageInTheBillLanguage)
{
    report::Rows rows;
    // A hundred bookings are more than one page holds, so the repeated heading can be checked.
    // Their numbers 1 to 100 also show the row order.
    for (int id = 1; id <= 100; ++id)
        rows.push_back(booking(id));

    // The Thai list has an empty title, yet the title is still expected as a drawn text: the
    // header then starts with an empty string before its six headings.
    struct Case {
        const char* lang;
        const char* title;
        QStringList headings;
    } cases[] = {
        {"0", "", {"เลขใบจอง", "เลขห้อง", "ลูกค้า", "คืนวันที่", "ถึงคืนวันที่", "ตัวแทน"}},
        {"1", "Report Room reservation",
         {"Bill No.", "Room No", "Customer Name", "Start Night", "End Night", "Agency"}},
        {"2", "ລາຍງານການຈອງ", {"ເລກບຶລ", "ເລກຫ້ອງ", "ລຼກຄ້າ", "ກາງຄືນ", "ເຖິງກາງຄືນ", "ຊື່ຕົວແທນ"}},
    };
    for (const Case& c : cases) {
        const report::Report list = RLReport1(rows, c.lang);
        EXPECT_EQ(list.paper, QSizeF(210, 297));
        const report::Capture drawn = report::capture(list);
        ASSERT_GE(drawn.pageCount(), 2) << c.lang;
        for (int page = 1; page <= drawn.pageCount(); ++page) {
            QStringList header;
            for (const report::DrawnText& text : drawn.drawn())
                if (text.page == page && text.section == Section::PageHeader)
                    header << text.text;
            EXPECT_EQ(header, QStringList{QString::fromUtf8(c.title)} + c.headings)
                << c.lang << " page " << page;
        }
        const QStringList details = drawn.texts(Section::Detail);
        // 100 rows of six columns give 600 texts. The check stops the test on another size,
        // because the last row is read at a fixed place: 99 rows times 6 is 594, where the number
        // of booking 100 stands.
        ASSERT_EQ(details.size(), 600);
        EXPECT_EQ(details.mid(0, 6), (QStringList{"1", "0101", "สมชาย ใจดี", "10/03/2026",
                                                   "12/03/2026", "Travel Co"}));
        EXPECT_QSTRING_EQ("100", details.at(594));
    }
}

// No rows must still give one page with the heading and no detail text, rather than an empty
// report.
TEST(BookingList, WithoutRowsPrintsOnlyItsHeading)
{
    const report::Capture drawn = report::capture(RLReport1({}, "1"));
    EXPECT_EQ(drawn.pageCount(), 1);
    EXPECT_TRUE(drawn.texts(Section::Detail).isEmpty());
    EXPECT_TRUE(drawn.texts().contains("Report Room reservation"));
}

}  // namespace

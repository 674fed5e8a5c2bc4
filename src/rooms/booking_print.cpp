/*
 * Builds the booking list and the booking slip as report descriptions: paper, margins, bands and
 * placed items, all measured in mm. Both builders take the bill language for the printed captions
 * but name the report in the screen language from myVar, the one shared state read here. The list
 * passes its rows through and lays out one detail band from the column table, which also gives the
 * headings. The slip carries a single row, puts its content in the title band and the signature
 * places in the page footer, and gets its address as finished text from slipAddressLines.
 */
#include "rooms/booking_print.h"

#include "core/captions.h"
#include "core/myVar.h"

#include <QPainter>
#include <QPainterPath>

namespace croom_booking {

namespace {

// The printed texts in Thai, English and Lao; captions::caption picks English
// for the bill language "1", Lao for "2" and Thai for any other value.

// The names of the two print-outs in their preview, in the screen language.
const captions::Texts LIST_NAME = {"รายการจองห้องพัก", "Room reservations", "ລາຍການຈອງຫ້ອງພັກ"};
const captions::Texts SLIP_NAME = {"ใบจองห้องพัก", "Room reservation", "ໃບຈອງຫ້ອງພັກ"};

// Headings of the booking list.
const captions::Texts LIST_TITLE = {"", "Report Room reservation", "ລາຍງານການຈອງ"};
const captions::Texts LIST_BOOK_ID = {"เลขใบจอง", "Bill No.", "ເລກບຶລ"};
const captions::Texts LIST_ROOM = {"เลขห้อง", "Room No", "ເລກຫ້ອງ"};
const captions::Texts LIST_BOOKER = {"ลูกค้า", "Customer Name", "ລຼກຄ້າ"};
const captions::Texts LIST_FIRST_NIGHT = {"คืนวันที่", "Start Night", "ກາງຄືນ"};
const captions::Texts LIST_LAST_NIGHT = {"ถึงคืนวันที่", "End Night", "ເຖິງກາງຄືນ"};
const captions::Texts LIST_AGENT = {"ตัวแทน", "Agency", "ຊື່ຕົວແທນ"};

// Texts of the booking slip.
const captions::Texts SLIP_TITLE = {"ใบจองห้องพัก", "Room reservation", "ລາຍງານການຈອງ"};
// The slip keeps its own texts even where the list has a similar heading, since the wording
// differs, as in the Thai for the booking number. A change to one does not reach the other.
const captions::Texts SLIP_BOOK_ID = {"เลขใบสำคัญ", "Bill No", "ເລກບິລ"};
const captions::Texts SLIP_DATE = {"วันที่", "Date", "ວັນທີ່"};
const captions::Texts SLIP_ROOM = {"เลขห้องพัก", "Room No", "ເລກຫ້ອງ"};
const captions::Texts SLIP_FIRST_NIGHT = {"จองตั้งแต่คืนวันที่", "Start Night", "ກາງຄືນ"};
const captions::Texts SLIP_LAST_NIGHT = {"ถึงคืนวันที่", "End Night", "ເຖິງກາງຄືນ"};
const captions::Texts SLIP_BOOKER = {"ชื่อผู้จอง", "Booking Name", "ຊື່ຜຼ້ຈອງ"};
const captions::Texts SLIP_ADDRESS = {"ที่อยู่", "Address", "ທີ່ຍຼ່"};
const captions::Texts SLIP_AGENT = {"ตัวแทน", "Agency", "ຊື່ຕົວແທນ"};
const captions::Texts SLIP_BOOKER_SIGN = {"ผู้จอง", "Booking Name", "ຜຼ້ຈອງ"};
const captions::Texts SLIP_STAFF_SIGN = {"เจ้าหน้าที่", "Staff", "ພະນັກງານ"};

// The booking list's columns: left edge and width in mm, the row's field.
struct ListColumn {
    double left;
    double width;
    // Must match a column name of the rows handed to RLReport1, in plain Latin-1, as it is
    // converted with fromLatin1.
    const char* field;
    // Points to all the languages, not to one chosen text, so the bill language is applied each
    // time a report is built.
    const captions::Texts* heading;
};

// Each column starts 1 mm after the previous one ends: 1 + 18 = 19, so the next begins at 20. The
// last ends at 151 + 38 = 189, inside the 190 mm between the margins. Widening one column means
// moving those to its right.
const ListColumn LIST_COLUMNS[] = {
    {1, 18, "book_id", &LIST_BOOK_ID},
    {20, 18, "room_no", &LIST_ROOM},
    {39, 61, "mem_name", &LIST_BOOKER},
    {101, 24, "book_beg", &LIST_FIRST_NIGHT},
    {126, 24, "book_end", &LIST_LAST_NIGHT},
    {151, 38, "broker_name", &LIST_AGENT},
};

// The picture at the slip's top left: a small drawn hotel front, part of the
// layout rather than a file of the program folder.
QImage slipPicture()
{
    // 280 x 200 pixels has the proportions of the slip's 28 x 20 mm picture box, 10 pixels to the
    // mm, so the 8-pixel pen comes to 0.8 mm. A new QImage holds undefined pixels, hence the white
    // fill before painting.
    QImage image(280, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x1f, 0x4e, 0x79), 8));
    p.setBrush(QColor(0xdd, 0xe8, 0xf3));
    QPainterPath roof;
    roof.moveTo(30, 80);
    roof.lineTo(140, 14);
    roof.lineTo(250, 80);
    roof.closeSubpath();
    p.drawPath(roof);
    p.drawRect(50, 80, 180, 106);
    p.setBrush(QColor(0x1f, 0x4e, 0x79));
    // The drawing is symmetric about x = 140: the windows span 72 to 102 and 178 to 208, the door
    // 122 to 158. The door's foot, 130 + 56 = 186, meets the base of the wall at 80 + 106.
    for (int x : {72, 178})
        p.drawRect(x, 102, 30, 28);
    p.drawRect(122, 130, 36, 56);
    return image;
}

}  // namespace

report::Report RLReport1(const report::Rows& bookings, const QString& langBill)
{
    report::Report r;
    // The name follows the screen language because it is shown in the preview; the captions below
    // follow langBill, which may differ.
    r.name = captions::caption(LIST_NAME, myVar::M_LANGQUE);
    // A4 less the 10 mm margins leaves 190 mm, the width used by the title and the frame. Item
    // positions count from the margin, not from the paper's edge.
    r.paper = {210, 297};
    r.margins = {10, 10, 10, 10};
    r.rows = bookings;

    const report::Style bold{.size = 10, .bold = true};
    r.pageHeader.height = 20;
    r.pageHeader.text({0, 0, 190, 8}, captions::caption(LIST_TITLE, langBill),
                      {.size = 14, .bold = true, .align = report::Align::Center});
    r.pageHeader.frame({0, 10, 190, 8});
    r.detail.height = 6;
    // Heading and field take their left edge and width from the same entry, so they stay aligned
    // when the table changes.
    for (const ListColumn& c : LIST_COLUMNS) {
        r.pageHeader.text({c.left, 11, c.width, 6}, captions::caption(*c.heading, langBill), bold);
        // Names print whole, on further lines of their row.
        r.detail.field({c.left, 0.5, c.width, 5}, report::column(QString::fromLatin1(c.field)),
                       {.size = 10, .fit = report::Fit::Grow});
    }
    return r;
}

QStringList slipAddressLines(const report::Row& booking)
{
    // A null column reads as the empty text and so counts as an absent part.
    auto value = [&](const char* field) { return booking.value(QString::fromLatin1(field)).toString(); };
    auto joined = [](const QStringList& parts) {
        QStringList filled;
        for (const QString& part : parts)
            if (!part.isEmpty())
                filled << part;
        return filled.join(QLatin1Char(' '));
    };
    // Address line 1 leads its line even when empty; the other parts are
    // added only when they hold something.
    QString first = value("mem_add1");
    // With "12 Main" and an empty second part the line is "12 Main", without a trailing space.
    // With the first part empty and "Ban A" second it is " Ban A", keeping the separating space.
    if (!value("mem_add2").isEmpty())
        first += QLatin1Char(' ') + value("mem_add2");
    // Two entries are returned even when both are empty, and RLReport2 reads them by position. A
    // province "Vientiane" and a telephone "021", with post code and fax empty, give "Vientiane
    // 021".
    return {first, joined({value("mem_add4"), value("mem_zip"), value("mem_tel"), value("mem_fax")})};
}

report::Report RLReport2(const report::Row& booking, const QString& langBill)
{
    report::Report r;
    r.name = captions::caption(SLIP_NAME, myVar::M_LANGQUE);
    // The 3 mm margins leave 204 x 131 mm. The title band (79) and the footer (22) take 101 of
    // that height, so either can grow only within the remaining 30.
    r.paper = {210, 137};
    r.margins = {3, 3, 3, 3};
    r.rows = {booking};

    const report::Style label{.size = 10};
    const report::Style value{.size = 10};
    auto field = [](const char* name) { return report::column(QString::fromLatin1(name)); };
    const QStringList address = slipAddressLines(booking);

    // A reference, so that the items go into the report itself; a copy would leave the title band
    // empty.
    report::Band& header = r.title;
    header.height = 79;
    header.picture({2, 2, 28, 20}, slipPicture());
    header.text({32, 4, 140, 10}, captions::caption(SLIP_TITLE, langBill),
                {.size = 18, .bold = true, .align = report::Align::Center});
    header.text({132, 16, 32, 6}, captions::caption(SLIP_BOOK_ID, langBill), label)
        .field({165, 16, 38, 6}, field("book_id"), value)
        .text({132, 22, 32, 6}, captions::caption(SLIP_DATE, langBill), label)
        .field({165, 22, 38, 6}, field("book_date"), value)
        // Set lower than the others so that it shares the larger room
        // number's baseline.
        .text({132, 29.5, 32, 6}, captions::caption(SLIP_ROOM, langBill), label)
        .field({165, 28, 38, 8}, field("room_no"), {.size = 14, .bold = true});
    // The frame runs from 38 to 47, and the 6 mm texts at 39.5 leave 1.5 mm above and below.
    header.frame({0, 38, 204, 9})
        .text({2, 39.5, 42, 6}, captions::caption(SLIP_FIRST_NIGHT, langBill), label)
        .field({45, 39.5, 40, 6}, field("book_beg"), value)
        .text({104, 39.5, 36, 6}, captions::caption(SLIP_LAST_NIGHT, langBill), label)
        .field({141, 39.5, 40, 6}, field("book_end"), value);
    header.text({2, 50, 28, 6}, captions::caption(SLIP_BOOKER, langBill), label)
        .field({31, 50, 172, 6}, field("mem_name"), value)
        .text({2, 57, 28, 6}, captions::caption(SLIP_ADDRESS, langBill), label)
        .text({31, 57, 172, 6}, address.value(0), value)
        .text({31, 63, 172, 6}, address.value(1), value)
        .text({2, 70, 28, 6}, captions::caption(SLIP_AGENT, langBill), label)
        .field({31, 70, 172, 6}, field("broker_name"), value);
    // Closes the band 1 mm above its lower edge; a taller band needs this line moved too.
    header.line({0, 78}, {204, 78});

    r.pageFooter.height = 22;
    r.pageFooter.text({8, 8, 28, 6}, captions::caption(SLIP_BOOKER_SIGN, langBill), label)
        .line({37, 13}, {95, 13}, report::LineStyle::Dotted)
        .text({108, 8, 28, 6}, captions::caption(SLIP_STAFF_SIGN, langBill), label)
        .line({137, 13}, {198, 13}, report::LineStyle::Dotted);
    return r;
}

}  // namespace croom_booking

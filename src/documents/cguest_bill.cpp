/*
 * Builds the check-in slip as a report in memory and hands it to the preview or the printer.
 * printSlip() reads the stay into a snapshot and moves it into a new Tguest_bill, whose
 * constructor fills the report once: paper first, then page header and page footer. The band
 * methods work from that snapshot alone, so drawing needs no further database read. Captions
 * follow the snapshot's M_LANG_BILL, while the report's name follows myVar::M_LANGQUE.
 */
#include "documents/cguest_bill.h"

#include "core/captions.h"
#include "core/myVar.h"
#include "documents/print_form.h"

namespace cguest_bill {

// Keeps the form and its report alive after printSlip() has returned, until the next printed slip
// takes its place.
std::unique_ptr<Tguest_bill> guest_bill;

namespace {

using captions::Texts;
using print_form::pxBox;
using report::px;

const Texts TITLE = {"ใบเข้าพัก", "Check In", "ໃບເຂ້າພັກ"};
const Texts BILL_NO = {"เลขที่บิล", "Bill No.", "ເລຂໃບເຂ້າພັກ"};
const Texts DATE = {"วันที่", "Date", "ວັນທີ່"};
const Texts ROOM_NO = {"เลขห้องพัก", "Room No.", "ເລຂຫ້ອງ"};
const Texts ARRIVAL = {"เข้าพักตั้งแต่คืนวันที่", "Arrival", "ຄືນວັນທີ່"};
const Texts DEPARTURE = {"ถึงคืนวันที่", "Departure", "ເຖິງຄືນວັນທີ່"};
const Texts GUEST_SIGN = {"ผู้เข้าพัก", "Guest", "ຜຼ້ເຂ້າພັກ"};
const Texts STAFF_SIGN = {"พนักงาน", "Staff.", "ພະນັກງານ"};
const Texts NAME = {"ชื่อ", "Guest", "Guest"};
const Texts CARD = {"ID./Passport", "ID./Passport", "ID./Passport"};
const Texts ADDRESS = {"ที่อยู่", "Address", "ທີ່ຍຼ່"};
const Texts NATIONALITY = {"สัญชาติ", "Nationality", "Nationality"};

const report::Style LABEL{.size = 10};
const report::Style LABEL_RIGHT{.size = 10, .align = report::Align::Right};

}  // namespace

// The argument is moved into snapshot_ before the body runs, so the body and the band methods must
// read snapshot_; the parameter no longer holds the stay.
Tguest_bill::Tguest_bill(cmobile::BillSnapshot snapshot) : snapshot_(std::move(snapshot))
{
    // The preview names the slip in the screen's language.
    report_.name = captions::caption(TITLE, myVar::M_LANGQUE) + QLatin1Char(' ') + snapshot_.headerText("inv_no");
    // No data of its own: one empty detail band between header and footer.
    report_.rows = {report::Row()};
    report_.detail.height = px(18);
    RLReport1BeforePrint();
    RLBand7BeforePrint();
    RLBand9BeforePrint();
}

void Tguest_bill::RLReport1BeforePrint()
{
    print_form::setPaperAndMargins(report_, snapshot_, 3);
}

// Boxes are left, top, width and height in design pixels, counted within the band. The lowest mark
// is the rule at 326, inside the band height of 340; anything added below it needs a taller band.
void Tguest_bill::RLBand7BeforePrint()
{
    const cmobile::BillSnapshot& s = snapshot_;
    auto caption = [&](const Texts& texts) { return captions::caption(texts, s.M_LANG_BILL); };

    report::Band& band = report_.pageHeader;
    band.height = px(340);
    band.text(pxBox(236, 3, 278, 36), caption(TITLE),
              {.size = 16, .bold = true, .align = report::Align::Center});
    // The logo goes first because its result is the left edge at which both office lines start.
    const double officeLeft = print_form::placeLogo(band, s, pxBox(32, 41, 62, 78), 104, 32);
    band.text(pxBox(officeLeft, 41, 413, 27), s.M_OF_ADD_SUM1, {.size = 11, .bold = true})
        .text(pxBox(officeLeft, 70, 414, 24), s.M_OF_ADD_SUM2, LABEL);

    // Captions are right-aligned and end at 506 + 110 = 616; the values start at 625, which leaves
    // a gap of 9 between the two columns.
    band.text(pxBox(506, 32, 110, 24), caption(BILL_NO), LABEL_RIGHT)
        .text(pxBox(625, 32, 150, 24), s.headerText("inv_no"), LABEL)
        .text(pxBox(506, 65, 110, 24), caption(DATE), LABEL_RIGHT)
        .text(pxBox(625, 65, 150, 24), s.headerText("inv_date"), LABEL)
        // Set lower than the others so that it shares the larger room
        // number's baseline.
        .text(pxBox(506, 100, 110, 24), caption(ROOM_NO), LABEL_RIGHT)
        .text(pxBox(625, 95, 150, 30), s.headerText("accessory_no"), {.size = 13, .bold = true});

    // The frame runs from 128 down to 167, and the night texts from 139 to 163, so they stay
    // inside it.
    band.frame(pxBox(34, 128, 695, 39))
        .text(pxBox(38, 139, 176, 24), caption(ARRIVAL), LABEL_RIGHT)
        .text(pxBox(221, 139, 104, 24), s.headerText("time_begin"), LABEL)
        .text(pxBox(334, 139, 170, 24), caption(DEPARTURE), LABEL_RIGHT)
        .text(pxBox(513, 139, 104, 24), s.headerText("time_end"), LABEL);

    // The guest: name and address as the preparation built them, the card
    // and the nationality from the register row.
    band.text(pxBox(34, 180, 136, 24), caption(NAME), LABEL_RIGHT)
        .text(pxBox(178, 180, 540, 24), s.M_CUST_ADD_SUM1, LABEL)
        .text(pxBox(34, 213, 136, 24), caption(CARD), LABEL_RIGHT)
        .text(pxBox(180, 213, 300, 24), s.customerText("cust_card"), LABEL)
        .text(pxBox(34, 244, 136, 24), caption(ADDRESS), LABEL_RIGHT)
        .text(pxBox(178, 244, 540, 50), s.M_CUST_ADD_SUM2,
              {.size = 10, .fit = report::Fit::Wrap})
        .text(pxBox(34, 300, 136, 24), caption(NATIONALITY), LABEL_RIGHT)
        .text(pxBox(180, 300, 300, 24), s.customerText("cust_add3"), LABEL);
    // Same left edge and width as the frame above, 34 to 729, so the two line up.
    band.line({px(34), px(326)}, {px(34 + 695), px(326)});
}

void Tguest_bill::RLBand9BeforePrint()
{
    const QString& lang = snapshot_.M_LANG_BILL;
    report::Band& band = report_.pageFooter;
    band.height = px(96);
    band.text(pxBox(35, 36, 140, 24), captions::caption(GUEST_SIGN, lang), LABEL_RIGHT)
        .line({px(181), px(51)}, {px(181 + 96), px(51)}, report::LineStyle::Dotted)
        .text(pxBox(401, 36, 140, 24), captions::caption(STAFF_SIGN, lang), LABEL_RIGHT)
        .line({px(545), px(51)}, {px(545 + 96), px(51)}, report::LineStyle::Dotted);
}

bool printSlip(platform::Connection& db, const QString& invNo, const QString& line5,
               const QString& view1, QWidget* parent)
{
    // The document is read before line5 is looked at, so a database error can be thrown even for a
    // layout that prints nothing.
    cmobile::BillSnapshot snapshot = cmobile::GET_ADDR(db, invNo);
    // Returning here leaves the slip printed before in guest_bill untouched.
    if (line5 != QLatin1String("0") || snapshot.header.isEmpty())
        return false;
    guest_bill = std::make_unique<Tguest_bill>(std::move(snapshot));
    return print_form::output(guest_bill->RLReport1(), view1, false, parent);
}

}  // namespace cguest_bill

#pragma once
// What the bill and the check-in slip print, read in one go when printing:
// the document's header and lines as stored, its customer's register row, the
// establishment and the print settings of the settings row, and the print
// options the stay screen's print paths set. The forms print this value only,
// so a print-out says what the file held at that moment, whatever a screen
// shows or another window changes afterwards.

#include "platform/report.h"

#include <QString>

namespace platform {
class Connection;
}

namespace cmobile {

struct BillSnapshot {
    report::Row header;    // the invoice row
    report::Rows lines;    // its invoice1 rows, room charge first (pro_type, auto)
    report::Row customer;  // the customer row of the header's cust_no; empty when gone

    // The printed document's tax system: "0" for a number of kind 1, else "1".
    // The shared setting of that name is left alone, so that printing a VAT
    // document does not turn later documents and reports to VAT.
    QString MHAVE_VAT;

    // The print globals, as GET_ADDR leaves them.
    QString M_OF_ADD_SUM1;    // establishment name
    QString M_OF_ADD_SUM2;    // establishment address
    QString M_CUST_ADD_SUM1;  // guest name
    QString M_CUST_ADD_SUM2;  // guest address line, each part after a blank
    QString MCREDIT;          // credit term as printed
    QString MFORM;            // "0" pre-printed stationery, "1" plain paper
    QString MPRINT_LOGO;      // "1" print logo.bmp
    QString MPRINT_ITEM;      // "0" product code first, "1" line number first
    double M_PRN_TOP = 0;     // extra margins, mm
    double M_PRN_LEFT = 0;
    int MTYPE_BILL = 0;       // 1 invoice, 2 receipt, 0 neither
    QString MINV_NOTE;        // "1" invoice note, "0" after the cash tab, else neither

    QString M_LANG_BILL;  // the language the form prints in
    QString M_PATH;       // the program folder, where logo.bmp lies

    // A column of the header or of the customer row as text ("" when absent).
    QString headerText(const char* column) const;
    QString customerText(const char* column) const;
};

// The print preparation for document `invNo`: reads the header by its number
// (no row: an empty header), its lines, its customer and the settings row on
// `db`, writes the print globals of myVar (all but MHAVE_VAT) and gives them
// with the document as one value. MTYPE_BILL and MINV_NOTE are taken as the
// print path has set them. When the print settings cannot be read, the
// layout globals keep their values. Throws platform::DbError when the
// document cannot be read.
BillSnapshot GET_ADDR(platform::Connection& db, const QString& invNo);

// The guest address line: " " + text for each of cust_add2, cust_add4,
// cust_zip and cust_tel that is not empty.
QString guestAddressLine(const report::Row& customer);

}  // namespace cmobile

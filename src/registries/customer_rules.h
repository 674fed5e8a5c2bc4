#pragma once
// The customer register's work that is not about widgets: the running code,
// the customer handed to the stay screen by the picker, and the content of
// the printed customer sheet.

#include "platform/database.h"
#include "platform/report.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>

namespace cRef_Cust_Sql {

// The most characters the register keeps of each of these columns: its
// fields take no more, nor does any screen that writes a customer.
namespace columnLength {
inline constexpr int name = 80;     // cust_name
inline constexpr int address = 80;  // cust_add1 to cust_add4
inline constexpr int zip = 5;       // cust_zip
inline constexpr int phone = 25;    // cust_tel
inline constexpr int fax = 25;      // cust_fax
inline constexpr int email = 25;    // cust_email
}  // namespace columnLength

// The next customer code: the last code in text order plus one, left-filled
// with zeros to 7 characters (never cut: 9999999 gives 10000000); "0000001"
// for an empty table. Throws platform::ConvertError when the last code is
// no number, platform::DbError when the lookup fails or a customer already
// has the code (after "10000000", which text order puts before "9999999").
QString GEN_LAST_CUST_NO(platform::Connection& db);

// The customer that the picker hands to the stay screen, from a `customer`
// row. creditIndex is the position of the row's stored term in the list
// that the register shows (-1 when the term is not an entry of it).
struct PickedCustomer {
    QString cust_no;
    QString cust_name;
    QString cust_birth;
    QString cust_card;
    double cust_com = 0;
    QString cust_add1;
    QString cust_add2;
    QString cust_add4;
    QString cust_zip;
    QString cust_tel;
    QString cust_fax;
    int creditIndex = -1;
    QString cust_disc;  // as text, for the bill-discount field
};
PickedCustomer pickCustomer(const QSqlRecord& row, const QStringList& creditEntries);

// The printed customer sheet of one customer in a screen language.
struct CustomerSheet {
    QString title;  // "ข้อมูลลูกค้า" in every language
    QString cardHeading;
    QString card;
    struct Line {
        QString label;
        QString value;
    };
    Line name, address1, address2, tel, email, nation;
    // The photo file (M_PATH + "picture\<code>.jpg" or "picture\temp.jpg"),
    // as the screens name files (paths::nativePath turns it into a path).
    QString photo;
};
// Throws platform::FileError when neither the customer's photo nor
// temp.jpg can be read.
CustomerSheet customerSheet(const QSqlRecord& row, const QString& langque, const QString& mPath);

// The sheet laid out on one A4 page: the title, the photo with the ID card
// beside it, the name, address, telephone, e-mail and nationality rows, and
// a line at the foot of the page.
report::Report customerSheetReport(const CustomerSheet& sheet);

}  // namespace cRef_Cust_Sql

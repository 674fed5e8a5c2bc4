#pragma once
// The establishment's identity and address in the settings row (zelvosys):
// what the establishment screen shows and writes back.

#include <QString>

namespace platform {
class Connection;
}

namespace officeRecord {

struct Office {
    QString of_no;  // the establishment code, written back unchanged
    QString of_name;
    QString of_taxid;
    QString of_add1;  // street address
    QString of_add2;  // sub-district and district
    QString of_add4;  // province
    QString of_zip;
    QString of_tel;
    QString of_fax;
    QString of_email;
};

// The first row of the settings table; an empty record when there is none.
Office read(platform::Connection& db);

// Writes `edited` into the settings row (of_id 1) in one write transaction,
// the name trimmed of leading and trailing blanks, every other text as given.
// A field the user left as the screen loaded it (`loaded`) takes what the row
// holds as the save runs, so a change saved meanwhile in another window is
// not written over. Throws platform::DbError when the statement fails or
// finds no row.
void save(platform::Connection& db, const Office& edited, const Office& loaded);

}  // namespace officeRecord

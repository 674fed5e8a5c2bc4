#pragma once
// The system settings in the settings row (zelvosys) and the cash-drawer file
// App_Cash.txt: what the settings screen reads, checks and writes back.

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <array>

namespace platform {
class Connection;
}

namespace systemSettings {

// The settings row, column name -> value; empty when the table has no row.
using Row = QVariantMap;
Row read(platform::Connection& db);

// What the user can change on the settings screen, as the controls hold it.
struct Values {
    std::array<QString, 6> prefixes;  // prefix1 .. prefix6, as typed
    QString prn_top;                  // margins as typed, millimetres
    QString prn_left;
    QString com_port;                 // the cash-drawer port, as typed
    // The choices, each the value to store (see choiceValue()).
    QVariant line5, line1, view1, pos_print, line4, have_vat, langque, lang_bill;
};

// Why a save is refused.
enum class Fault {
    None,
    Prefix,      // one of prefix1..prefix4 is not exactly 4 bytes
    TopMargin,   // not a number from 0 to 50
    LeftMargin,  // not a number from 0 to 30
    Port,        // not one digit
};
Fault check(const Values& values);

// The series prefixes of document kinds 1 to 4 are exactly 4 bytes (UTF-8):
// four ASCII characters; a Thai letter takes 3 bytes.
bool isPrefix(const QString& text);

// The item a stored choice selects: its trimmed text as the number of one of
// `itemCount` items; -1 (none) for any other value.
int choiceIndex(const QVariant& stored, int itemCount);
// The value a choice stores: the chosen item's number as text, or the stored
// value itself when no item is chosen, so a value the screen cannot show (a
// Lao screen language, say) survives a save.
QVariant choiceValue(int itemIndex, const QVariant& stored);

// The cash-drawer port as the settings screen shows it: the trimmed text of
// the file `cashFile` when there is one, else the row's com_port.
QString shownPort(const Row& row, const QString& cashFile);

// Writes the checked values `edited` into the settings row of establishment
// `of_no` in one write transaction. A value the user left as the screen
// loaded it (`loaded`) takes what the row (for the port, the cash-drawer
// file `cashFile`) holds as the save runs, and so do the settings the screen
// does not show: a change saved meanwhile in another window is not written
// over. Returns the shown settings as stored, by column. Throws
// platform::Error when the statement fails or finds no row.
Row save(platform::Connection& db, const QString& of_no, const Values& edited,
         const Values& loaded, const QString& cashFile);

// Writes the port as the only line of the cash-drawer file, replacing it
// whole, never half-written; the cash drawer reads it, so it follows the row
// once the row is stored. Throws platform::FileError when it cannot.
void writeCashFile(const QString& cashFile, const QString& port);

}  // namespace systemSettings

#pragma once
// A stored document line's VAT mode, decided in one place for every report
// and every document total: "0" the VAT is added on top of the amount, "1"
// it is inside it.
//
// A stay line carries the mode it was posted under in `v_status`; older files
// hold stay lines without one. A purchase line does not: the purchase screen
// stores "0" there whatever the mode. Such lines tell it by their amounts: a
// total equal to the amount holds the VAT, a total equal to the amount plus
// the VAT has it on top.

#include <QString>

namespace vat {

inline constexpr const char* ON_TOP = "0";
inline constexpr const char* INCLUDED = "1";

// The table a line is stored in: a stay's (invoice1) or a purchase's (order1).
enum class LineTable { Stay, Purchase };

// What a line holds that its mode is read from.
struct StoredLine {
    QString v_status;
    double price = 0;  // the amount
    double tax = 0;
    double total = 0;
};

// The line's mode, "0" or "1": a stay line's stored mode, else what its
// amounts show; a purchase line's amounts, else its stored mode. `typeVat`
// (the setting in force) decides only for a line that tells nothing: no
// stored mode and no VAT, or amounts that match neither mode.
QString lineMode(LineTable table, const StoredLine& line, const QString& typeVat);

// What a line's amounts show: "1" or "0", or "" when they tell nothing (no
// VAT, or amounts that match neither mode). The stay computes its amounts
// unrounded, so "on top" allows the ten-thousandth that rounding the amount
// and the VAT apart may leave.
QString amountsMode(const StoredLine& line);

inline bool included(LineTable table, const StoredLine& line, const QString& typeVat)
{
    return lineMode(table, line, typeVat) == QLatin1String(INCLUDED);
}

}  // namespace vat

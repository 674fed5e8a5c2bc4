#pragma once
// What the stay and the purchase documents both follow, without a widget: the
// due date of a credit term and the lot a line is stored under.

#include <QString>

namespace documents {

// The credit-term index whose due date is typed by hand ("M").
inline constexpr int TERM_TYPED = 24;

// A header may be saved with this due date: on the term typed by hand the
// text typed must be a date ("DD/MM/YYYY" of a real calendar day); every
// other term computes its own.
bool dueDateAccepted(int term, const QString& typedDue);

// The lot as the lines store it and the stock counts it: no lot is the empty
// text, never null.
QString lotText(const QString& lot);

}  // namespace documents

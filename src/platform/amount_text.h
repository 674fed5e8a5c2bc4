#pragma once
// An amount typed as text, read straight into the money type.

#include "platform/currency.h"

#include <QString>
#include <optional>

namespace platform {

// The texts convert::StrToFloat takes ("92233720368547.75", " -1.5e3 "),
// rounded half away from zero at four decimals from the digits typed: a
// double keeps 15 significant digits, so from 1e11 up it would lose the last
// decimals. Empty for any other text and for an amount beyond the range.
std::optional<Currency> amountFromText(const QString& text);

}  // namespace platform

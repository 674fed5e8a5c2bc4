#include "platform/amount_text.h"

#include "platform/conversions.h"

#include <limits>

namespace platform {

std::optional<Currency> amountFromText(const QString& text)
{
    double read = 0;
    if (!convert::TryStrToFloat(text, read))
        return std::nullopt;
    if (read == 0)  // a zero, or too small for the double: no count either
        return Currency();
    // The text has the form sign? digits ("." digits)? (e sign? digits)?:
    // the count is its digits with the point moved by the exponent and four
    // places more, rounded at the first digit left out.
    QString t = convert::Trim(text);
    const bool negative = t.startsWith(u'-');
    if (negative || t.startsWith(u'+'))
        t.remove(0, 1);
    const qsizetype exponentAt = t.indexOf(u'e', 0, Qt::CaseInsensitive);
    long long exponent = 0;
    if (exponentAt >= 0) {
        bool ok = false;
        exponent = t.mid(exponentAt + 1).toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        t.truncate(exponentAt);
    }
    const qsizetype point = t.indexOf(u'.');
    long long whole = point < 0 ? t.size() : point;
    if (point >= 0)
        t.remove(point, 1);
    while (t.startsWith(u'0')) {
        t.remove(0, 1);
        --whole;
    }
    const long long kept = whole + exponent + 4;
    if (kept > 19)  // ten to the 19th ten-thousandths and more
        return std::nullopt;
    __int128 count = 0;
    for (long long i = 0; i < kept; ++i)
        count = count * 10 + (i < t.size() ? t[i].digitValue() : 0);
    if (kept >= 0 && kept < t.size() && t[kept].digitValue() >= 5)
        ++count;
    if (count > std::numeric_limits<int64_t>::max())
        return std::nullopt;
    return Currency::fromRaw(static_cast<int64_t>(negative ? -count : count));
}

}  // namespace platform

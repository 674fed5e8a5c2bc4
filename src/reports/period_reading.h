#pragma once
// How a report reads a period's documents: through the date index, or the
// whole table in the order the report lists it.

#include <QDate>
#include <QString>

namespace reports {

// Whether a period ("YYYYMMDD" keys) is read through its date index: up to a
// quarter, on a file of a few years, lists few enough documents that finding
// them through the index and sorting them costs less than reading the whole
// table in the order the report wants; a longer one lists so many that the
// table read in that order (through its own index, nothing sorted) is the
// cheaper way.
inline bool readsThroughDateIndex(const QString& fromKey, const QString& toKey)
{
    constexpr qint64 INDEXED_PERIOD_DAYS = 92;
    const QString format = QStringLiteral("yyyyMMdd");
    const QDate from = QDate::fromString(fromKey, format);
    const QDate to = QDate::fromString(toKey, format);
    return from.isValid() && to.isValid() && from.daysTo(to) < INDEXED_PERIOD_DAYS;
}

}  // namespace reports

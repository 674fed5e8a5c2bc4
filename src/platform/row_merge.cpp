/*
 * Merges an edited row with the stored one, column by column, using the row as loaded to tell what
 * changed.
 */
#include "platform/row_merge.h"

#include "platform/database.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace rowMerge {

QVariantMap merge(const QVariantMap& edited, const QVariantMap& loaded, const QVariantMap& stored)
{
    return merge(edited, loaded, stored, edited);
}

QVariantMap merge(const QVariantMap& edited, const QVariantMap& loaded, const QVariantMap& stored,
                  const QVariantMap& written)
{
    QVariantMap merged;
    for (auto it = edited.cbegin(); it != edited.cend(); ++it) {
        // With 3 loaded and 4 stored, an edited 5 takes written's value, an edited 3 becomes 4.
        const bool changed = it.value() != loaded.value(it.key());
        // A key missing from the chosen map still goes in, as an invalid QVariant.
        merged.insert(it.key(), (changed ? written : stored).value(it.key()));
    }
    return merged;
}

// No match gives an empty map; rows after the first are ignored.
QVariantMap readRow(platform::Connection& db, const QString& sql, const QVariantMap& params)
{
    QSqlQuery query = db.exec(sql, params);
    QVariantMap row;
    if (!query.next())
        return row;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        row.insert(record.fieldName(i), query.value(i));
    return row;
}

}  // namespace rowMerge

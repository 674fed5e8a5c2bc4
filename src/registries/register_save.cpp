/*
 * Saves one register entry, as a new row or as a change to a stored one. saveRow first checks the
 * numbers, then tests the code and writes within one transaction, through the caller's own writer
 * if there is one and otherwise through writeRow. For an edit, rowParams reads the stored row
 * again and merges it with the entered values before the update. Refusals are returned in
 * SavedRow, while database failures come as exceptions.
 */
#include "registries/register_save.h"

#include "core/Nuvikfunc.h"
#include "platform/errors.h"
#include "platform/conversions.h"
#include "platform/row_merge.h"
#include "registries/register_rules.h"

#include <QSqlQuery>

namespace registers {

SavedRow saveRow(platform::Connection& db, const RegisterTable& table, const RegisterEntry& entry,
                 const RowWrite& write)
{
    SavedRow saved;
    // Done before the transaction because it needs only the entry; a refusal here touches no
    // table.
    saved.column = badNumberColumn(entry);
    if (!saved.column.isEmpty()) {
        saved.refusal = SaveRefusal::BadNumber;
        return saved;
    }
    // Tested inside the save's write transaction: no other desk can store the
    // code between the test and the write.
    db.transaction([&] {
        // An edit that keeps its code skips the lookup, which would find the row being edited and
        // refuse it as a duplicate.
        const bool ownCode = entry.mode == Mode::Edit && entry.code == entry.oldCode;
        if (!ownCode && codeTaken(db, table, entry.code)) {
            saved.refusal = SaveRefusal::DuplicateCode;
            // Leaves only the transaction's body, with nothing written; the caller learns of it
            // from `refusal`, and `code` stays unset.
            return;
        }
        saved.code = write ? write(db, entry) : writeRow(db, table, entry);
    });
    return saved;
}

QString badNumberColumn(const RegisterEntry& entry)
{
    for (const EnteredValue& v : entry.values) {
        // An empty NumberOrZero passes because rowParams stores it as 0; an empty field of a plain
        // number kind is still tested.
        if (v.kind == ValueKind::Text || (v.kind == ValueKind::NumberOrZero && v.text.isEmpty()))
            continue;
        if (!Nuvikfunc::holdsAmount(v.text))
            return v.column;
    }
    return QString();
}

QString writeRow(platform::Connection& db, const RegisterTable& table, const RegisterEntry& entry)
{
    QVariantMap params = rowParams(db, table, entry);
    if (entry.mode == Mode::Add) {
        const QString code = table.newCode ? table.newCode(db) : entry.code;
        // Inserted after rowParams so that it replaces any code value already there. The code is
        // returned because a generated one can differ from entry.code.
        params.insert(QStringLiteral(":p") + table.codeColumn, code);
        db.exec(table.insertSql, params);
        return code;
    }
    // The row is found by the code it had when loaded, as the entered code may have been changed.
    params.insert(table.oldKeyParam, entry.oldCode);
    updateOneRow(db, table.updateSql, params);
    return entry.oldCode;
}

QVariantMap rowParams(platform::Connection& db, const RegisterTable& table, const RegisterEntry& entry)
{
    // `shown` keeps the texts as entered and `written` the typed values for the database; the
    // merge takes both. The conversion relies on badNumberColumn having passed the entry.
    QVariantMap shown, written;
    for (const EnteredValue& v : entry.values) {
        const QString text = v.kind == ValueKind::NumberOrZero && v.text.isEmpty()
                                 ? QStringLiteral("0")
                                 : v.text;
        shown.insert(v.column, text);
        written.insert(v.column,
                       v.kind == ValueKind::Text ? QVariant(text) : QVariant(convert::StrToFloat(text)));
    }
    const QSqlRecord row =
        entry.mode == Mode::Edit ? storedRow(db, table, entry.oldCode) : QSqlRecord();
    // With no stored row, as for a new entry, the entered values stand. If an edited row has
    // vanished, updateOneRow then finds nothing to change and throws.
    if (!row.isEmpty()) {
        QVariantMap stored;
        for (const QString& column : shown.keys())
            stored.insert(column, row.value(column));
        written = rowMerge::merge(shown, entry.loaded, stored, written);
    }
    // Later inserts replace earlier ones: fixed values, then columns, then copies, then
    // `unmerged`. Copies are taken after the merge so they carry the merged value.
    QVariantMap params = table.fixedParams;
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        params.insert(QStringLiteral(":p") + it.key(), it.value());
    for (const auto& [to, from] : table.copiedParams)
        params.insert(to, params.value(from));
    params.insert(entry.unmerged);
    return params;
}

bool codeTaken(platform::Connection& db, const RegisterTable& table, const QString& code)
{
    // A register without a lookup statement has no duplicate test.
    if (table.codeLookupSql.isEmpty())
        return false;
    return db.exec(table.codeLookupSql, {{table.codeLookupParam, code}}).next();
}

QSqlRecord storedRow(platform::Connection& db, const RegisterTable& table, const QString& code)
{
    QSqlQuery rows = db.exec(table.listSql);
    while (rows.next()) {
        // Compares the code as a field shows it, since entry.code and oldCode are texts while the
        // column may hold a number.
        if (displayText(rows.value(table.codeColumn)) == code)
            return rows.record();
    }
    return QSqlRecord();
}

void updateOneRow(platform::Connection& db, const QString& sql, const QVariantMap& params)
{
    // Zero rows is no SQL error, so without this test a lost edit would pass as saved. Qt's -1 for
    // an unknown count throws as well.
    if (db.exec(sql, params).numRowsAffected() < 1)
        throw platform::DbError(QStringLiteral("The row to update is no longer there."));
}

}  // namespace registers

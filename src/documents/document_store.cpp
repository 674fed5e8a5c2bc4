/*
 * Builds insert and update statements with bound values from a list of column names, and runs
 * writes that must reach a row. Both builders copy from the full value map only the placeholders
 * their text names, so text and parameters stay matched.
 */
#include "documents/document_store.h"

#include "platform/errors.h"

#include <QSqlQuery>

namespace document_store {

QString placeholder(const QString& column)
{
    return QStringLiteral(":p") + column;
}

Statement insertStatement(const char* table, const QStringList& columns, const QVariantMap& all)
{
    QStringList values;
    Statement statement;
    for (const QString& column : columns) {
        const QString value = placeholder(column);
        values << value;
        statement.params.insert(value, all.value(value));
    }
    statement.sql = QStringLiteral(" insert into %1 (%2) values (%3) ")
                        .arg(QLatin1String(table), columns.join(QLatin1Char(',')),
                             values.join(QLatin1Char(',')));
    return statement;
}

Statement updateStatement(const char* table, const char* key, const QStringList& columns,
                          const QVariantMap& all)
{
    const QString keyName = QLatin1String(key);
    const QString keyValue = placeholder(keyName);
    QStringList sets;
    Statement statement;
    // The key is bound even when it is not a written column, which is why the map also carries the
    // unwritten ones.
    statement.params.insert(keyValue, all.value(keyValue));
    for (const QString& column : columns) {
        // The key is already bound for the where clause. Columns id, inv_no and qty with key id
        // give "set qty=:pqty where id =:pid".
        if (column == keyName || column == QLatin1String("inv_no"))
            continue;
        const QString value = placeholder(column);
        sets << column + QLatin1Char('=') + value;
        statement.params.insert(value, all.value(value));
    }
    statement.sql = QStringLiteral(" update %1 set %2 where %3 =%4 ")
                        .arg(QLatin1String(table), sets.join(QLatin1Char(',')), keyName, keyValue);
    return statement;
}

void execChanging(platform::Connection& db, const Statement& statement, const QString& what)
{
    // numRowsAffected gives -1 when the count is unknown, so that throws as well as 0.
    if (db.exec(statement.sql, statement.params).numRowsAffected() < 1)
        throw platform::DbError(QStringLiteral("%1 is no longer there: nothing was changed.").arg(what),
                                platform::Fault::DocumentGone);
}

}  // namespace document_store

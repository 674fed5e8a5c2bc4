#pragma once
// The column machinery of the two document models (the stay document and the
// purchase document): each table's columns are declared once, as a list of
// column names and the members that hold them, and that one list serves the
// read of a row, the insert and the update. Every value is bound.

#include "platform/currency.h"
#include "platform/database.h"
#include "platform/errors.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <algorithm>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

namespace document_store {

using platform::Currency;
using platform::Statement;

// One column of a table and the member that holds it.
template <class Record>
struct Column {
    const char* name;
    std::variant<QString Record::*, int Record::*, double Record::*, Currency Record::*> member;
    bool written = true;  // named by the insert and the update (the key is not)
};

// How an empty text member is bound: as null (the stay document) or as the
// empty text (the purchase document).
enum class EmptyText { Null, Text };

// A table, its key column and its declared columns.
template <class Record>
struct Table {
    const char* name;
    const char* key;
    std::span<const Column<Record>> columns;
    EmptyText emptyText = EmptyText::Null;
};

// The record of a row; a column missing or null reads as the empty text or 0.
template <class Record>
Record readRow(const QSqlRecord& row, const Table<Record>& table)
{
    Record record;
    for (const Column<Record>& column : table.columns) {
        const QVariant value = row.value(QString::fromLatin1(column.name));
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<T, QString>)
                    record.*member = value.toString();
                else if constexpr (std::is_same_v<T, int>)
                    record.*member = value.toInt();
                else if constexpr (std::is_same_v<T, Currency>)
                    record.*member = Currency::fromDouble(value.toDouble());
                else
                    record.*member = value.toDouble();
            },
            column.member);
    }
    return record;
}

// The placeholder of a column: ":p" and its name.
QString placeholder(const QString& column);

// Every column's value under its placeholder, the unwritten ones included.
template <class Record>
QVariantMap bindRow(const Record& record, const Table<Record>& table)
{
    QVariantMap params;
    for (const Column<Record>& column : table.columns)
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(record.*member)>;
                QVariant value;
                if constexpr (std::is_same_v<T, Currency>)
                    value = (record.*member).toDouble();
                else if constexpr (std::is_same_v<T, QString>)
                    value = (record.*member).isNull() && table.emptyText == EmptyText::Text
                                ? QStringLiteral("")
                                : record.*member;
                else
                    value = record.*member;
                params.insert(placeholder(QString::fromLatin1(column.name)), value);
            },
            column.member);
    return params;
}

// The names of the written columns, in their declared order.
template <class Record>
QStringList writtenColumns(const Table<Record>& table)
{
    QStringList names;
    for (const Column<Record>& column : table.columns)
        if (column.written)
            names << QString::fromLatin1(column.name);
    return names;
}

// The statements, from the written column names, the table, its key and
// every bound value.
Statement insertStatement(const char* table, const QStringList& columns, const QVariantMap& all);
Statement updateStatement(const char* table, const char* key, const QStringList& columns,
                          const QVariantMap& all);

// The insert of every written column.
template <class Record>
Statement insertOf(const Record& record, const Table<Record>& table)
{
    return insertStatement(table.name, writtenColumns(table), bindRow(record, table));
}

// The update, by the table's key, of every written column but the document
// number inv_no (a line never moves to another document).
template <class Record>
Statement updateOf(const Record& record, const Table<Record>& table)
{
    return updateStatement(table.name, table.key, writtenColumns(table), bindRow(record, table));
}

// A header save writes only while the stored header is still the one the
// window loaded: throws platform::DbError of kind ChangedElsewhere, naming
// `what` and the columns, when `stored` differs from `loaded` in a column of
// `table` other than `others` (the columns other writes keep, which the save
// takes from the stored row or computes again). Runs inside the save's
// transaction, so no other desk writes between the comparison and the save.
template <class Record>
void requireAsLoaded(const Record& loaded, const Record& stored, const Table<Record>& table,
                     std::span<const std::string_view> others, const QString& what)
{
    QStringList changed;
    for (const Column<Record>& column : table.columns) {
        if (std::find(others.begin(), others.end(), std::string_view(column.name)) != others.end())
            continue;
        if (!std::visit([&](auto member) { return loaded.*member == stored.*member; }, column.member))
            changed << QString::fromLatin1(column.name);
    }
    if (!changed.isEmpty())
        throw platform::DbError(QStringLiteral("%1 was changed at another desk since it was shown (%2): "
                                               "nothing was saved.")
                                    .arg(what, changed.join(QStringLiteral(", "))),
                                platform::Fault::ChangedElsewhere);
}

// A line belongs to its document as stored: it takes the number, date, time
// and party of the stored header, never a window's memory of them (another
// desk may have changed the header since the window showed it).
template <class Line, class Header>
void takeStoredHeader(Line& line, const Header& stored)
{
    line.M1INV_NO = stored.TINV_NO;
    line.M1INV_DATE = stored.TINV_DATE;
    line.M1INV_TIME = stored.TINV_TIME;
    line.M1CUST_NO = stored.TCUST_NO;
}

// Runs a write that must change at least one row; when it changes none (the
// row is gone), throws platform::DbError of kind DocumentGone saying `what`
// is no longer there, so the caller's transaction rolls back.
void execChanging(platform::Connection& db, const Statement& statement, const QString& what);

}  // namespace document_store

/*
 * Reads and writes the establishment's fields of the settings row. One table pairs each struct
 * member with its column, and both conversions walk it, turning a record into a map of column
 * values and back. A new field therefore needs an entry there and a place in the update statement.
 */
#include "core/officeRecord.h"

#include "platform/database.h"
#include "platform/conversions.h"
#include "platform/row_merge.h"

#include <utility>

namespace officeRecord {
namespace {

const QString selectRow = QStringLiteral(" select * from zelvosys ");

const QString updateRow = QStringLiteral(
    " update zelvosys \n"
    " set \n"
    " of_name=:pof_name, of_no=:pof_no, of_taxid=:pof_taxid, \n"
    " of_add1=:pof_add1, of_add2=:pof_add2, \n"
    " of_add4=:pof_add4,of_zip=:pof_zip,of_tel=:pof_tel, \n"
    " of_fax=:pof_fax,of_email=:pof_email \n"
    " where of_id =:pof_id ");

// The one settings row.
constexpr int settingsRowId = 1;

// Each field with its column, for the read, the merge and the update.
const std::pair<QString Office::*, const char*> columns[] = {
    {&Office::of_no, "of_no"},       {&Office::of_name, "of_name"},
    {&Office::of_taxid, "of_taxid"}, {&Office::of_add1, "of_add1"},
    {&Office::of_add2, "of_add2"},   {&Office::of_add4, "of_add4"},
    {&Office::of_zip, "of_zip"},     {&Office::of_tel, "of_tel"},
    {&Office::of_fax, "of_fax"},     {&Office::of_email, "of_email"},
};

QVariantMap columnsOf(const Office& o)
{
    QVariantMap values;
    for (const auto& [field, column] : columns)
        values.insert(QLatin1String(column), o.*field);
    return values;
}

// A column missing from the map leaves its field empty, which is how an empty table becomes an
// empty record.
Office officeOf(const QVariantMap& row)
{
    Office o;
    for (const auto& [field, column] : columns)
        o.*field = row.value(QLatin1String(column)).toString();
    return o;
}

}  // namespace

Office read(platform::Connection& db)
{
    return officeOf(rowMerge::readRow(db, selectRow));
}

void save(platform::Connection& db, const Office& edited, const Office& loaded)
{
    db.transaction([&] {
        // Going through Office turns the stored values into text, so all three sides of the merge
        // hold the same type.
        const QVariantMap stored = columnsOf(read(db));
        const QVariantMap written = rowMerge::merge(columnsOf(edited), columnsOf(loaded), stored);
        QVariantMap params = {{":pof_id", settingsRowId}};
        for (auto it = written.cbegin(); it != written.cend(); ++it)
            params.insert(QStringLiteral(":p") + it.key(), it.value());
        // Replaces the name the loop has just bound, so it has to come after the loop.
        params.insert(QStringLiteral(":pof_name"), convert::Trim(written.value("of_name").toString()));
        // An update that matches no row is not an SQL error; only the count reveals it.
        if (db.exec(updateRow, params).numRowsAffected() < 1)
            throw platform::DbError(QStringLiteral("The settings row was not found"));
    });
}

}  // namespace officeRecord

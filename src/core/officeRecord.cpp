#include "core/officeRecord.h"

#include "platform/database.h"
#include "platform/pascal.h"

#include <QSqlQuery>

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

}  // namespace

Office read(platform::Connection& db)
{
    QSqlQuery q = db.exec(selectRow);
    Office o;
    if (!q.next())
        return o;
    const auto text = [&q](const char* column) { return q.value(QLatin1String(column)).toString(); };
    o.of_no = text("of_no");
    o.of_name = text("of_name");
    o.of_taxid = text("of_taxid");
    o.of_add1 = text("of_add1");
    o.of_add2 = text("of_add2");
    o.of_add4 = text("of_add4");
    o.of_zip = text("of_zip");
    o.of_tel = text("of_tel");
    o.of_fax = text("of_fax");
    o.of_email = text("of_email");
    return o;
}

void save(platform::Connection& db, const Office& o)
{
    db.transaction([&] {
        QSqlQuery q = db.exec(updateRow, {
                                             {":pof_name", pascal::Trim(o.of_name)},
                                             {":pof_no", o.of_no},
                                             {":pof_taxid", o.of_taxid},
                                             {":pof_add1", o.of_add1},
                                             {":pof_add2", o.of_add2},
                                             {":pof_add4", o.of_add4},
                                             {":pof_zip", o.of_zip},
                                             {":pof_tel", o.of_tel},
                                             {":pof_fax", o.of_fax},
                                             {":pof_email", o.of_email},
                                             {":pof_id", settingsRowId},
                                         });
        if (q.numRowsAffected() < 1)
            throw platform::DbError(QStringLiteral("The settings row was not found"));
    });
}

}  // namespace officeRecord

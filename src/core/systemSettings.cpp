#include "core/systemSettings.h"

#include "platform/database.h"
#include "platform/paths.h"
#include "platform/pascal.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <optional>

namespace systemSettings {
namespace {

const QString selectRow = QStringLiteral(" select * from zelvosys ");

const QString updateRow = QStringLiteral(
    " update zelvosys \n"
    " set \n"
    " accessory_name=:paccessory_name,prefix1=:pprefix1, prefix2=:pprefix2, prefix3=:pprefix3, \n"
    " prefix4=:pprefix4,prefix5=:pprefix5,prefix6=:pprefix6, line1=:pline1, \n"
    " line4=:pline4,line5=:pline5,line6=:pline6,view1=:pview1, \n"
    " prn_top=:pprn_top,prn_left=:pprn_left, \n"
    " com_port=:pcom_port,type_vat=:ptype_vat,pos_chk_stk=:ppos_chk_stk,pos_print=:ppos_print,"
    "have_vat=:phave_vat,hide_date=:phide_date,langque=:plangque,lang_bill=:plang_bill,"
    "fg_control=:pfg_control,timmer=:ptimmer,relay_port=:prelay_port,skin_business=:pskin_business \n"
    " where of_no =:pof_no ");

// The settings the screen does not show; a save writes back what the row
// holds at that moment.
const char* const hiddenColumns[] = {"accessory_name", "type_vat", "pos_chk_stk", "line6",
                                     "hide_date",      "fg_control", "timmer",    "relay_port",
                                     "skin_business"};

constexpr double maxTopMargin = 50.0;
constexpr double maxLeftMargin = 30.0;

bool isMargin(const QString& text, double max)
{
    double value = 0;
    return pascal::TryStrToFloat(text, value) && value >= 0.0 && value <= max;
}

// Puts the file back as it was when the row could not follow it.
void restoreFile(const QString& fileName, const std::optional<QString>& before)
{
    try {
        if (before)
            paths::saveText(fileName, *before);
        else
            QFile::remove(paths::nativePath(fileName));
    } catch (const platform::Error&) {
        // The error being reported already tells the user the save failed.
    }
}

}  // namespace

Row read(platform::Connection& db)
{
    QSqlQuery q = db.exec(selectRow);
    Row row;
    if (!q.next())
        return row;
    const QSqlRecord record = q.record();
    for (int i = 0; i < record.count(); ++i)
        row.insert(record.fieldName(i), q.value(i));
    return row;
}

bool isPrefix(const QString& text)
{
    return text.toUtf8().size() == 4;
}

Fault check(const Values& v)
{
    for (int i = 0; i < 4; ++i) {
        if (!isPrefix(v.prefixes[i]))
            return Fault::Prefix;
    }
    if (!isMargin(v.prn_top, maxTopMargin))
        return Fault::TopMargin;
    if (!isMargin(v.prn_left, maxLeftMargin))
        return Fault::LeftMargin;
    if (v.com_port.size() != 1 || v.com_port[0] < QLatin1Char('0') || v.com_port[0] > QLatin1Char('9'))
        return Fault::Port;
    return Fault::None;
}

int choiceIndex(const QVariant& stored, int itemCount)
{
    int index = -1;
    if (!pascal::TryStrToInt(pascal::Trim(stored.toString()), index) || index < 0
        || index >= itemCount)
        return -1;
    return index;
}

QVariant choiceValue(int itemIndex, const QVariant& stored)
{
    return itemIndex < 0 ? stored : QVariant(pascal::IntToStr(itemIndex));
}

void save(platform::Connection& db, const QString& of_no, const Values& v,
          const QString& cashFile)
{
    QVariantMap params = {
        {":pof_no", of_no},
        {":pprefix1", v.prefixes[0]},
        {":pprefix2", v.prefixes[1]},
        {":pprefix3", v.prefixes[2]},
        {":pprefix4", v.prefixes[3]},
        {":pprefix5", v.prefixes[4]},
        {":pprefix6", v.prefixes[5]},
        {":pprn_top", pascal::StrToFloat(v.prn_top)},
        {":pprn_left", pascal::StrToFloat(v.prn_left)},
        {":pcom_port", v.com_port},
        {":pline1", v.line1},
        {":pline4", v.line4},
        {":pline5", v.line5},
        {":pview1", v.view1},
        {":ppos_print", v.pos_print},
        {":phave_vat", v.have_vat},
        {":plangque", v.langque},
        {":plang_bill", v.lang_bill},
    };
    std::optional<QString> before;
    if (paths::fileExists(cashFile))
        before = paths::loadText(cashFile);
    bool fileWritten = false;
    try {
        db.transaction([&] {
            // Read within the save, not when the window opened: another
            // program or window may have changed them since.
            const Row row = read(db);
            for (const char* column : hiddenColumns)
                params.insert(QStringLiteral(":p") + QLatin1String(column),
                              row.value(QLatin1String(column)));
            if (db.exec(updateRow, params).numRowsAffected() < 1)
                throw platform::DbError(
                    QStringLiteral("The settings row of establishment \"%1\" was not found")
                        .arg(of_no));
            paths::saveText(cashFile, v.com_port + QLatin1Char('\n'));
            fileWritten = true;
        });
    } catch (...) {
        if (fileWritten)
            restoreFile(cashFile, before);
        throw;
    }
}

}  // namespace systemSettings

/*
 * Reads, checks and saves the settings that a screen edits. A save rereads the row inside its
 * transaction, merges the edited values into it and binds the result together with the columns the
 * screen does not show. It does not call check, so a caller that wants bad input refused has to
 * run that first. The cash file is not written by the save either; that takes a separate call to
 * writeCashFile.
 */
#include "core/systemSettings.h"

#include "platform/database.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/conversions.h"
#include "platform/row_merge.h"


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

// Both ends are allowed: with a maximum of 30, "0" and "30" pass, while "31", "-1" and text that
// is not a number fail.
bool isMargin(const QString& text, double max)
{
    double value = 0;
    return convert::TryStrToFloat(text, value) && value >= 0.0 && value <= max;
}

// The columns the update writes from what the screen holds, each as it is
// bound.
QVariantMap columnsOf(const Values& v)
{
    QVariantMap columns = {
        {"prn_top", convert::StrToFloat(v.prn_top)},
        {"prn_left", convert::StrToFloat(v.prn_left)},
        {"com_port", v.com_port},
        {"line1", v.line1},
        {"line4", v.line4},
        {"line5", v.line5},
        {"view1", v.view1},
        {"pos_print", v.pos_print},
        {"have_vat", v.have_vat},
        {"langque", v.langque},
        {"lang_bill", v.lang_bill},
    };
    // The array counts from 0 and the columns from 1, so index 0 fills prefix1 and index 5 fills
    // prefix6.
    for (int i = 0; i < 6; ++i)
        columns.insert(QStringLiteral("prefix%1").arg(i + 1), v.prefixes[i]);
    return columns;
}

}  // namespace

Row read(platform::Connection& db)
{
    return rowMerge::readRow(db, selectRow);
}

QString shownPort(const Row& row, const QString& cashFile)
{
    // An existing cash file wins over the row, even when the file is empty; com_port is used only
    // when there is no file.
    return paths::fileExists(cashFile) ? convert::Trim(paths::loadText(cashFile))
                                       : convert::Trim(row.value(QStringLiteral("com_port")).toString());
}

bool isPrefix(const QString& text)
{
    // Counts UTF-8 bytes, not characters: "AB12" is 4 bytes long, but a Thai letter takes 3 bytes
    // by itself.
    return text.toUtf8().size() == 4;
}

Fault check(const Values& v)
{
    // The first fault found is the one returned, so the order of the tests decides what is
    // reported; prefixes 5 and 6 are not tested.
    for (int i = 0; i < 4; ++i) {
        if (!isPrefix(v.prefixes[i]))
            return Fault::Prefix;
    }
    if (!isMargin(v.prn_top, maxTopMargin))
        return Fault::TopMargin;
    if (!isMargin(v.prn_left, maxLeftMargin))
        return Fault::LeftMargin;
    // The length is tested first, so an empty text never reaches the character access.
    if (v.com_port.size() != 1 || v.com_port[0] < QLatin1Char('0') || v.com_port[0] > QLatin1Char('9'))
        return Fault::Port;
    return Fault::None;
}

int choiceIndex(const QVariant& stored, int itemCount)
{
    int index = -1;
    // With 3 items, a stored " 2 " gives 2, while "3" and "-1" are out of range and give -1, no
    // choice.
    if (!convert::TryStrToInt(convert::Trim(stored.toString()), index) || index < 0
        || index >= itemCount)
        return -1;
    return index;
}

QVariant choiceValue(int itemIndex, const QVariant& stored)
{
    // With nothing chosen, the stored value goes back as it was, so a value that choiceIndex could
    // not match is not lost; index 2 becomes "2".
    return itemIndex < 0 ? stored : QVariant(convert::IntToStr(itemIndex));
}

Row save(platform::Connection& db, const QString& of_no, const Values& edited,
         const Values& loaded, const QString& cashFile)
{
    Row written;
    db.transaction([&] {
        // Read within the save, not when the window opened: another program
        // or window may have changed the row since.
        Row stored = read(db);
        // Puts the cash file's port in place of the row's before the merge, so a digit changed in
        // the file counts as the stored value.
        stored.insert(QStringLiteral("com_port"), shownPort(stored, cashFile));
        written = rowMerge::merge(columnsOf(edited), columnsOf(loaded), stored);
        QVariantMap params = {{":pof_no", of_no}};
        for (auto it = written.cbegin(); it != written.cend(); ++it)
            params.insert(QStringLiteral(":p") + it.key(), it.value());
        // The update statement names these columns too, so each needs a bound value; taking it
        // from the row just read leaves them unchanged.
        for (const char* column : hiddenColumns)
            params.insert(QStringLiteral(":p") + QLatin1String(column),
                          stored.value(QLatin1String(column)));
        if (db.exec(updateRow, params).numRowsAffected() < 1)
            throw platform::DbError(
                QStringLiteral("The settings row of establishment \"%1\" was not found")
                    .arg(of_no));
    });
    // This can differ from `edited` where the merge kept a stored value.
    return written;
}

void writeCashFile(const QString& cashFile, const QString& port)
{
    // The line end added here is trimmed off again when shownPort reads the file.
    files::writeFileAtomically(cashFile, (port + QLatin1Char('\n')).toUtf8());
}

}  // namespace systemSettings

/*
 * Turns a stored room row into the texts the register's fields show, and writes an edited room
 * back. A save reads the row afresh by its old code, merges the edited, loaded and stored values
 * column by column, and hands the result to one parameterised update. The three sides are keyed
 * through the same field-to-column table, so they meet under the same names. A missing row, or a
 * code or price that does not convert, throws before the update runs.
 */
#include "rooms/room_rules.h"

#include "platform/conversions.h"
#include "platform/row_merge.h"
#include "registries/register_rules.h"

#include <QRegularExpression>

namespace cRef_Accessory {
namespace {

const QString ROOM_ROW =
    QStringLiteral(" select * from accessory where accessory_no =:paccessory_no ");

// Each text of an entry with its column, for the merge of a save.
const std::pair<QString RoomEntry::*, const char*> textColumns[] = {
    {&RoomEntry::name, "accessory_name"},
    {&RoomEntry::type, "accessory_type"},
    {&RoomEntry::detail, "accessory_detail"},
    {&RoomEntry::link, "accessory_link"},
};

// Prices count from 0 in RoomEntry and from 1 in the table: i = 0 gives acc_price1.
QString priceColumn(int i)
{
    return QStringLiteral("acc_price%1").arg(i + 1);
}

// The code is left out because it is the key: saveRoom() carries it over from the edited entry
// instead of merging it.
QVariantMap columnsOf(const RoomEntry& room)
{
    QVariantMap columns;
    for (const auto& [field, column] : textColumns)
        columns.insert(QLatin1String(column), room.*field);
    for (int i = 0; i < 5; ++i)
        columns.insert(priceColumn(i), room.prices[i]);
    return columns;
}

}  // namespace

QString DECODE_ACCESSORY_TYPE_NAME(platform::Connection& db, const QString& code)
{
    if (code.isEmpty())
        return QString();
    return db.scalar(QStringLiteral(" select accessory_type_name from accessory_type \n"
                                    " where accessory_type =:paccessory_type "),
                     {{QStringLiteral(":paccessory_type"), code}})
        .toString();
}

int roomSlot(const QString& code)
{
    // StrToInt alone would also take "$1F" or "0x1F" as numbers.
    static const QRegularExpression decimal(QStringLiteral("^[ \\t]*[+-]?[0-9]+$"));
    // Leading blanks and a sign pass, trailing blanks do not: " 12" and "-5" match, "12 " throws.
    // The digit count has no limit here, so the range is left to StrToInt.
    if (!decimal.match(code).hasMatch())
        throw platform::ConvertError(QStringLiteral("\"%1\" is an invalid integer").arg(code));
    return convert::StrToInt(code);
}

const QString UPDATE_ROOM = QStringLiteral(
    " update accessory \n"
    " set \n"
    " acc_index=:pacc_index,accessory_name=:paccessory_name,accessory_type=:paccessory_type, \n"
    " accessory_detail=:paccessory_detail,accessory_link=:paccessory_link, \n"
    " acc_price1=:pacc_price1,acc_price2=:pacc_price2, \n"
    " acc_price3=:pacc_price3,acc_price4=:pacc_price4,acc_price5=:pacc_price5 \n"
    " where accessory_no =:pold_accessory_no ");

RoomEntry shownRoom(const QVariantMap& row)
{
    RoomEntry room;
    room.code = registers::displayText(row.value(QStringLiteral("accessory_no")));
    for (const auto& [field, column] : textColumns)
        room.*field = registers::displayText(row.value(QLatin1String(column)));
    for (int i = 0; i < 5; ++i)
        room.prices[i] = registers::displayText(row.value(priceColumn(i)));
    return room;
}

void saveRoom(platform::Connection& db, const QString& oldCode, const RoomEntry& edited,
              const RoomEntry& loaded)
{
    const QVariantMap row = rowMerge::readRow(db, ROOM_ROW, {{QStringLiteral(":paccessory_no"), oldCode}});
    if (row.isEmpty())
        throw platform::DbError(QStringLiteral("The room to update is no longer there."));
    // The stored row goes through shownRoom() first, so that display text is compared with display
    // text; a raw number could differ from a field the user never touched.
    const QVariantMap written =
        rowMerge::merge(columnsOf(edited), columnsOf(loaded), columnsOf(shownRoom(row)));
    RoomEntry room;
    room.code = edited.code;
    for (const auto& [field, column] : textColumns)
        room.*field = written.value(QLatin1String(column)).toString();
    for (int i = 0; i < 5; ++i)
        room.prices[i] = written.value(priceColumn(i)).toString();
    // roomParams() is evaluated before exec() is entered, so a conversion error leaves the row as
    // it was.
    db.exec(UPDATE_ROOM, roomParams(oldCode, room));
}

QVariantMap roomParams(const QString& oldCode, const RoomEntry& room)
{
    QVariantMap params{
        {QStringLiteral(":pold_accessory_no"), oldCode},
        {QStringLiteral(":pacc_index"), roomSlot(room.code)},
        {QStringLiteral(":paccessory_name"), room.name},
        {QStringLiteral(":paccessory_type"), room.type},
        {QStringLiteral(":paccessory_detail"), room.detail},
        {QStringLiteral(":paccessory_link"), room.link},
    };
    // After a merge a price may be the row's own text, and it must convert too: one empty price
    // among the five stops the whole save.
    for (int i = 0; i < 5; ++i)
        params.insert(QStringLiteral(":pacc_price%1").arg(i + 1), convert::StrToFloat(room.prices[i]));
    return params;
}

}  // namespace cRef_Accessory

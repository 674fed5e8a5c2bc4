#include "rooms/room_rules.h"

#include "platform/pascal.h"

#include <QRegularExpression>

namespace cRef_Accessory {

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
    if (!decimal.match(code).hasMatch())
        throw platform::ConvertError(QStringLiteral("\"%1\" is an invalid integer").arg(code));
    return pascal::StrToInt(code);
}

const QString UPDATE_ROOM = QStringLiteral(
    " update accessory \n"
    " set \n"
    " acc_index=:pacc_index,accessory_name=:paccessory_name,accessory_type=:paccessory_type, \n"
    " accessory_detail=:paccessory_detail,accessory_link=:paccessory_link, \n"
    " acc_price1=:pacc_price1,acc_price2=:pacc_price2, \n"
    " acc_price3=:pacc_price3,acc_price4=:pacc_price4,acc_price5=:pacc_price5 \n"
    " where accessory_no =:pold_accessory_no ");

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
    for (int i = 0; i < 5; ++i)
        params.insert(QStringLiteral(":pacc_price%1").arg(i + 1), pascal::StrToFloat(room.prices[i]));
    return params;
}

}  // namespace cRef_Accessory

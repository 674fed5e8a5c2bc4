#include "rooms/room_rules.h"

namespace cref_room_type {

bool typeCodeExists(platform::Connection& db, const QString& code)
{
    return db.exec(QStringLiteral(" Select accessory_type from accessory_type \n"
                                  " where accessory_type =:paccessory_type "),
                   {{QStringLiteral(":paccessory_type"), code}})
        .next();
}

}  // namespace cref_room_type

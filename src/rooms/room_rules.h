#pragma once
// The room register's work that is not about widgets: the type name of a
// room, the slot number a room's code gives and the values a room save
// writes.

#include "platform/database.h"

#include <QString>
#include <QVariantMap>

namespace cRef_Accessory {

// The name of the room type `code`; empty for an empty code and for a code
// that names no type.
QString DECODE_ACCESSORY_TYPE_NAME(platform::Connection& db, const QString& code);

// The slot number (acc_index) of a room: its code read as a decimal whole
// number ("0105" is 105). Throws platform::ConvertError for a code that is
// not one (a letter, a hexadecimal "$1F", an empty code).
int roomSlot(const QString& code);

// What the room register's Save writes, as the fields hold it.
struct RoomEntry {
    QString code;  // the code shown (read-only while editing)
    QString name;
    QString type;  // the type code: the row's, or the type picker's choice
    QString detail;
    QString link;
    QString prices[5];
};

// The update of one room, keyed by the code the room had when Edit was
// pressed. It writes only what the register edits: never the code, and never
// the occupation flag fg_use, which the stay screen owns.
extern const QString UPDATE_ROOM;

// A stored room (column name -> value) as the register's fields show it.
RoomEntry shownRoom(const QVariantMap& row);

// Saves the room that had the code `oldCode` when Edit was pressed. A value
// the user left as the fields showed the room then (`loaded`) takes what the
// row holds as the save runs, so a change saved meanwhile in another window
// is not written over. Runs inside the caller's write transaction. Throws
// platform::DbError when no room has that code any more, and
// platform::ConvertError as roomParams().
void saveRoom(platform::Connection& db, const QString& oldCode, const RoomEntry& edited,
              const RoomEntry& loaded);

// The parameters of UPDATE_ROOM. Throws platform::ConvertError, before
// anything is written, when the code is no whole number or a price is no
// number (an empty price included).
QVariantMap roomParams(const QString& oldCode, const RoomEntry& room);

}  // namespace cRef_Accessory

#pragma once
// The room types screen's work that is not about widgets: the duplicate
// test of a type code.

#include "platform/database.h"

#include <QString>

namespace cref_room_type {

// True when a room type of exactly this code (case and blanks included) is
// stored.
bool typeCodeExists(platform::Connection& db, const QString& code);

}  // namespace cref_room_type

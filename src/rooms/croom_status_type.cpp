/*
 * Defines the guarded pointer to the day board, null once that window is destroyed.
 */
#include "rooms/croom_status_type.h"

namespace croom_status_type {
QPointer<Troom_status_type> room_status_type;
}

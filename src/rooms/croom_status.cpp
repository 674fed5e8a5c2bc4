/*
 * Defines the guarded pointer to the range board, null once that window is destroyed.
 */
#include "rooms/croom_status.h"

namespace croom_status {
QPointer<Troom_status> room_status;
}

#pragma once
// The range board: the status of every room for a range of dates.

#include "rooms/room_board_screen.h"

#include <QPointer>

class Troom_status : public RoomBoardScreen {
    Q_OBJECT
public:
    explicit Troom_status(QWidget* parent = nullptr) : RoomBoardScreen(Kind::Range, parent) {}
};

namespace croom_status {
extern QPointer<Troom_status> room_status;
}

#pragma once
// The day board: the status of every room for one day.

#include "rooms/room_board_screen.h"

#include <QPointer>

class Troom_status_type : public RoomBoardScreen {
    Q_OBJECT
public:
    explicit Troom_status_type(QWidget* parent = nullptr) : RoomBoardScreen(Kind::Day, parent) {}
};

namespace croom_status_type {
extern QPointer<Troom_status_type> room_status_type;
}

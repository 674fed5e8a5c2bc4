#pragma once
// Booking history: every booking whose nights meet a period, active or
// ended, of all rooms or one, of all agents, one agent by name or none, with
// a print-out in the bill language and a CSV file. The room report screen
// (RoomScreen.h) configured for it.

#include "reports/RoomScreen.h"

#include <QPointer>

namespace croom_history_book {

class Troom_history_book : public reports::RoomScreen {
    Q_OBJECT
public:
    explicit Troom_history_book(QWidget* parent = nullptr);
};

extern QPointer<Troom_history_book> room_history_book;

}  // namespace croom_history_book

#pragma once
// Room use history: the room-charge lines of the stays of a period, of all
// rooms or one, with the stay's first and last night, sorted as chosen, with
// the report totals, the room income print-out and a CSV file. The room
// report screen (RoomScreen.h) configured for it, without agent choice.

#include "reports/RoomScreen.h"

#include <QPointer>

namespace croom_history {

class Troom_history : public reports::RoomScreen {
    Q_OBJECT
public:
    explicit Troom_history(QWidget* parent = nullptr);
};

extern QPointer<Troom_history> room_history;

}  // namespace croom_history

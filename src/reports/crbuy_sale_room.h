#pragma once
// Room income: the room-charge lines of the stays of a period, of all rooms
// or one, with their agent (all, one or none), sorted as chosen, with the
// report totals, a print-out in the bill language and a CSV file. The room
// report screen (RoomScreen.h) configured for it.

#include "reports/RoomScreen.h"

#include <QPointer>

namespace crbuy_sale_room {

class Trbuy_sale_room : public reports::RoomScreen {
    Q_OBJECT
public:
    explicit Trbuy_sale_room(QWidget* parent = nullptr);
};

extern QPointer<Trbuy_sale_room> rbuy_sale_room;

}  // namespace crbuy_sale_room

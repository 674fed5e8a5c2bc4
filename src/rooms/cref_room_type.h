#pragma once
// The room types screen: the room types (table `accessory_type`, a code and a
// name each) on the register base, browsed with the navigator alone.
//
// Opened from the main menu as a window of its own:
//     cref_room_type::ref_room_type = new Tref_room_type;
//     cref_room_type::ref_room_type->show();
//
// A new code is tested for duplicates when the code field is left in "add"
// mode (and again by Save). Edit shows the code read-only: the update
// changes only the name of the row whose stored code was shown when Edit was
// pressed (the base's M_NO), found by that code exactly, so a rename can
// never miss its row unnoticed. Nothing cascades to the rooms: a room whose
// type is deleted shows an empty type name.

#include "registries/RegisterScreen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

class Tref_room_type : public RegisterScreen {
    Q_OBJECT
public:
    explicit Tref_room_type(QWidget* parent = nullptr);

    // Leaving the code field: in "add" mode a code that exists shows
    // "รหัสข้อมูลซ้ำ ...", takes the focus back and turns Save off; a free
    // code turns Save on.
    void DBEdit1Exit();
    // Re-reads the rows and stays at the list position.
    void SpeedButton11Click() override;

    QLineEdit* DBEdit1;  // code
    QLabel* Label1;      // note beside the code
    QLineEdit* DBEdit2;  // name

protected:
    bool validate() override;
    void addStarted() override;
    void editStarted() override;
};

namespace cref_room_type {
// The newest room types window.
extern QPointer<Tref_room_type> ref_room_type;
}  // namespace cref_room_type

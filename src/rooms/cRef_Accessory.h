#pragma once
// The room register: edits the delivered rooms (table `accessory`) on the
// register base. It never adds or deletes a room (Add and Delete are
// hidden, Refresh does nothing) and the code stays read-only.
//
// Opened from the main menu as a window of its own:
//     cRef_Accessory::Ref_Accessory = new TRef_Accessory;
//     cRef_Accessory::Ref_Accessory->show();
//
// What differs from the base:
//   - no search panel: Panel3 is the room finder, whose grid DBGrid1 shares
//     the list's current row (clicking a room shows it) and whose Button2
//     hides it; RadioGroup1 on the page chooses the list order (by code, by
//     name) and shows the first room of it;
//   - the room type is picked in the type picker Panel2, not typed;
//   - Save is one update keyed by the code shown when Edit was pressed (the
//     base's M_NO). It writes acc_index from the code (a code that is no
//     decimal whole number is refused and nothing is written) and writes
//     only what the screen edits, never the stay screen's fg_use. The list
//     then stands in slot order (acc_index) on the saved room;
//   - while editing nothing can move the list: the navigator, the finder
//     and the order choice are off, so the save cannot carry one room's
//     values onto another;
//   - the row display adds the type name and the room's picture
//     ("picture\<code>.jpg", or temp.jpg and the label "ไม่พบรูป ...");
//   - Image1 is the room's picture on this screen; the help picture, which
//     opens the help video, is Image2 (the base's help button).

#include "registries/RegisterScreen.h"
#include "rooms/room_rules.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSqlQueryModel>
#include <QTableView>

class TRef_Accessory : public RegisterScreen {
    Q_OBJECT
public:
    explicit TRef_Accessory(QWidget* parent = nullptr);
    ~TRef_Accessory() override;

    // The type code Save writes: the shown room's, or the type picker's.
    QString MACCESSORY_TYPE;

    // Handlers.
    void Button1Click();  // open the room finder ("normal" only)
    void Button2Click();  // close the room finder
    void Button3Click();  // open the type picker ("edit" only)
    void DBGrid2CellClick(const QModelIndex& index);
    void DBGrid2DblClick(const QModelIndex& index) { DBGrid2CellClick(index); }
    void Image2Click() { RegisterScreen::Image1Click(); }  // the help video
    void RadioGroup1Click();               // the list order
    void SpeedButton11Click() override {}  // Refresh has no job here

    // Routines.
    void OPEN_MAIN();
    QString DECODE_ACCESSORY_TYPE_NAME(const QString& code);
    void SWAP_EDIT() override;
    void SHOWBUTTON() override;
    void STAGEINSERT() override;  // the editing button set

    // Controls.
    // The fields; their labels are Label8, Label2, Label11, Label1, Label9
    // and Label3 .. Label7.
    QLineEdit* Edit1;  // code
    QPushButton* Button1;
    QLineEdit* Edit2;  // name
    QLineEdit* Edit8;  // type name (read-only)
    QPushButton* Button3;
    QPlainTextEdit* Memo1;  // description
    QLineEdit* Edit9;  // web link
    QLineEdit* Edit3;  // prices 1 to 5
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QLineEdit* Edit7;
    // The room's picture; the base's Image1 member is the help picture,
    // named Image2 on this screen.
    QLabel* Image1;
    QLabel* Label10;  // the picture's file name
    QToolButton* Image2;
    // The room finder is the base's Panel3 with DBGrid1, and Button2.
    QPushButton* Button2;
    QFrame* Panel2;        // the type picker
    QTableView* DBGrid2;

    // The type picker's list, on the read-write connection.
    QSqlQueryModel ListType;

protected:
    bool validate() override;
    QString writeRow(const registers::RegisterEntry& entry) override;
    void editStarted() override;
    void positionAfterCancel() override;

private:
    void showPicture();

    cRef_Accessory::RoomEntry loadedRoom;
    void openPanel(QFrame* panel, const QWidget* beside);
};

namespace cRef_Accessory {
// The newest room register window.
extern QPointer<TRef_Accessory> Ref_Accessory;
}  // namespace cRef_Accessory

#pragma once
// The screen both room boards share: the range board (croom_status) and the
// day board (croom_status_type) are this screen with their own captions and
// date pickers. Read-only: it shows the rooms of a page of 50 as a text grid
// and as a picture board of 10 x 5 cells, in one of four orders.

#include "platform/controls.h"
#include "platform/date_field.h"
#include "platform/database.h"
#include "rooms/room_board.h"

#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>
#include <array>

class RoomBoardScreen : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Range, Day };

    // Controls, by their given names.
    QTabWidget* PageControl1;
    QWidget* Text;
    QWidget* Graphic;
    QTableView* DBGrid1;
    QStandardItemModel* Query1;  // the rooms of the shown page, as the grid shows them
    platform::DateField* DateTimePicker1;
    platform::DateField* DateTimePicker2 = nullptr;  // range board only
    QLabel* Label55;
    QLabel* Label56 = nullptr;  // range board only
    QLabel* Label51;
    QComboBox* ComboBox1;
    platform::RadioGroup* RadioGroup2;
    std::array<QLabel*, room_board::kPageSize> Images;  // Image1 .. Image50
    std::array<QLabel*, room_board::kPageSize> Labels;  // Label1 .. Label50
    QLabel* Image51;
    QLabel* Image52;
    QLabel* Image53;
    QLabel* Label52;
    QLabel* Label53;
    QLabel* Label54;
    QPushButton* Button1;           // Exit
    QPushButton* Button2 = nullptr;  // Print, day board only
    QPushButton* Button3 = nullptr;  // Process, range board only

    // Handlers.
    void FormCreate();
    void OPEN_MAIN();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void RadioGroup2Click();
    void ComboBox1Change();
    void PageControl1Change();
    void DateTimePicker1CloseUp();

    // The rooms the last fill read, in the order shown.
    const QVector<room_board::Room>& rooms() const { return rooms_; }

protected:
    explicit RoomBoardScreen(Kind kind, QWidget* parent = nullptr);

private:
    void buildControls();
    void applyCaptions();
    room_board::Order selectedOrder() const;
    QString rangeBeginText() const;
    QString rangeEndText() const;
    void fillGrid();
    void fillPictureBoard();
    QPixmap picture(const QString& name);

    Kind kind_;
    platform::Connection Database1;
    QVector<room_board::Room> rooms_;
    QHash<QString, QPixmap> pictures_;
};

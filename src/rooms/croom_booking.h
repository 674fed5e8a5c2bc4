#pragma once
// The booking screen: the list of bookings with its filters and order, the
// entry page of one booking with its own customer picker panel, and the room
// list page. Check and Save guard a booking with the routines of
// booking_checks.h; the booking list and the booking slip are printed through
// the report layer (booking_print.h).

#include "core/mode.h"
#include "platform/database.h"
#include "rooms/booking_checks.h"

#include <QDate>
#include <QPointer>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QWidget>
#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QToolButton;

namespace platform {
class DateField;
class RadioGroup;
}

class Troom_booking : public QWidget {
    Q_OBJECT
public:
    explicit Troom_booking(QWidget* parent = nullptr);
    ~Troom_booking() override;

    // State of the screen. Each window keeps its own, so two booking screens
    // open at once never change each other's mode or booker.
    Mode MPROCESS = Mode::Normal;  // Mode::Delete while a delete is asked
    bool MFIRSTSHOW = true;
    std::optional<int> MBOOKMARK;  // book_id of the row current when Edit was last pressed
    double MCUST_COM = 0;          // commission of the booker on the entry page
    QDate MDATETIMEPICKER1;        // the nights loaded by Edit
    QDate MDATETIMEPICKER2;
    bool GRANT_POST = false;       // Check found the edited booking's nights unchanged

    // Handlers.
    void FormCreate();
    void FormActivate();
    void FormClose();
    void Edit1KeyPress();
    void Button12Click();
    void Button13Click();
    void Button2Click();
    void Button1Click();
    void Button3Click();
    void DBGrid2CellClick();
    void DataSource2DataChange();
    void Button19Click();
    void SpeedButton8Click();
    void SpeedButton2Click();
    void Image1Click();
    void Button6Click();
    void Button5Click();
    void Button4Click();
    void Button8Click();
    void Button18Click();
    void Button11Click();
    void Edit15KeyPress();
    void edit18CloseUp();
    void Edit2KeyPress();
    void Edit7KeyPress();
    void Edit8KeyPress();
    void Edit9KeyPress();
    void Edit10KeyPress();
    void Edit11KeyPress();
    void Edit12KeyPress();
    void DateTimePicker2KeyPress();
    void Edit13KeyPress();
    void DBGrid1CellClick();
    void Button16Click();
    void Button17Click();

    // Reloads the booking list for the room search text and the filters.
    void SHOW_DETAIL(const QString& searchText);

    // The page control (its tabs are not shown) and its pages.
    QStackedWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* find;

    // List page.
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* Button13;
    platform::RadioGroup* RadioGroup5;
    platform::RadioGroup* RadioGroup3;
    platform::RadioGroup* RadioGroup2;
    QPushButton* Button12;
    QPushButton* Button2;
    QPushButton* Button1;
    QPushButton* Button3;
    QPushButton* Button19;
    QToolButton* SpeedButton8;
    QToolButton* SpeedButton2;
    QToolButton* Image1;
    QTableView* DBGrid2;
    QLabel* Label20;
    QPlainTextEdit* Memo2;

    // Entry page.
    QLabel* Label6;
    QLineEdit* Edit3;
    QLabel* Label7;
    QLineEdit* Edit4;
    QLabel* Label2;
    QLineEdit* Edit6;
    QLabel* Label8;
    QLineEdit* Edit5;
    QLabel* Label3;
    QLineEdit* Edit2;
    QPushButton* Button8;
    QLabel* Label10;
    QLineEdit* Edit7;
    QLineEdit* Edit8;
    QLabel* Label11;
    QLineEdit* Edit9;
    QLabel* Label12;
    QLineEdit* Edit10;
    QLabel* Label13;
    QLineEdit* Edit11;
    QLabel* Label14;
    QLineEdit* Edit12;
    QLabel* Label21;
    QLineEdit* Edit16;
    QLabel* Label27;
    QLineEdit* Edit19;
    QLabel* Label28;
    QComboBox* edit18;
    QLabel* Label4;
    platform::DateField* DateTimePicker1;
    QLabel* Label18;
    QLabel* Label5;
    platform::DateField* DateTimePicker2;
    platform::RadioGroup* RadioGroup1;
    QPushButton* Button6;
    QLabel* Label22;
    QPlainTextEdit* Memo1;
    QPushButton* Button4;
    QPushButton* Button5;
    QLineEdit* Edit17;

    // Customer picker panel of the entry page.
    QFrame* Panel2;
    QLabel* Label9;
    QLineEdit* Edit15;
    QTableView* DBGrid4;
    QPushButton* Button18;
    QPushButton* Button11;

    // Room list page.
    QLabel* Label19;
    QLineEdit* Edit13;
    QTableView* DBGrid1;
    QPushButton* Button16;
    QPushButton* Button17;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildListPage();
    void buildEntryPage();
    void buildPickerPanel();
    void buildRoomPage();

    void showEntryPage();
    void showListPage();
    void clearEntryFields();
    croom_booking::Nights nights() const;
    int editedBookId() const;
    croom_booking::Booking entryBooking() const;
    QSqlRecord currentBooking() const;
    void locateBooking(int bookId);

    // The booking as Edit loaded it: what the user leaves so is not written
    // over a change made elsewhere meanwhile.
    croom_booking::Booking loaded_;

public:
    // Connections first, so the models that use them are destroyed before.
    platform::Connection Database1{platform::Connection::Mode::ReadWrite};
    platform::Connection Database2{platform::Connection::Mode::ReadOnly};
    QSqlQueryModel Query2;       // the booking list
    QSqlQueryModel list_member;  // the customers of the picker panel
    QSqlQueryModel list_room;    // the rooms of the room list page
};

namespace croom_booking {

extern QPointer<Troom_booking> room_booking;

}  // namespace croom_booking

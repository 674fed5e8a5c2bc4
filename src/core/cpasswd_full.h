#pragma once
// The login screen: signs a user in (the level that decides the main menu's
// rights) and out, publishes the signed-in user's staff member as the working
// user, and gives administrators a panel to keep the users.

#include "core/mode.h"
#include "core/users.h"
#include "platform/database.h"

#include <QPointer>
#include <QSqlQueryModel>
#include <QWidget>
#include <optional>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;

namespace cpasswd_full {

class Tpasswd_full;

// The login window opened last.
extern QPointer<Tpasswd_full> passwd_full;

class Tpasswd_full : public QWidget {
    Q_OBJECT
public:
    explicit Tpasswd_full(QWidget* parent = nullptr);

    void FormCreate();
    // Acts on the first activation of the window only.
    void FormActivate();
    void FormClose();

    void button1Click();  // login
    void Button2Click();  // go to work
    void Button3Click();  // logout
    void Button4Click();  // add a user
    void Button5Click();  // edit the user
    void Button6Click();  // save
    void Button7Click();  // cancel
    void Button8Click();  // open the staff search
    void Button9Click();  // close it, taking the chosen staff member
    void Edit8KeyPress();  // Enter in the search text
    void RadioGroup1Click();
    void DBGrid1CellClick(int row);
    void Image2Click();
    // Fills the user panel from the current user row.
    void DataSource1DataChange();

    QString DECODE_PER_NAME(const QString& code);

    void HIDE_BUTTON();
    void SHOW_BUTTON();
    void INIT_BUTTON();
    void HIDE_BUTTON_DETAIL();

    // The user panel's mode: normal, add or edit.
    Mode MPROCESS = Mode::Normal;

    // Login panel.
    QFrame* Panel1;
    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label2;
    QLineEdit* Edit2;
    QPushButton* button1;
    QLabel* Label9;
    QLabel* Label14;
    QPushButton* Button2;
    QPushButton* Button3;
    QToolButton* Image2;

    // User panel.
    QFrame* Panel2;
    QFrame* Panel3;
    QPushButton* Button4;
    QPushButton* Button5;
    QWidget* DBNavigator1;
    QToolButton* DBNavigator1Prior;
    QToolButton* DBNavigator1Next;
    QPushButton* Button6;
    QPushButton* Button7;
    QLabel* Label11;
    QLineEdit* Edit7;
    QPushButton* Button8;
    QLabel* Label10;
    QLineEdit* Edit9;
    QLineEdit* Edit3;
    QLabel* Label3;
    QGroupBox* DBRadioGroup1;
    QButtonGroup* DBRadioGroup1Items;  // ids 1 to 5: the level
    QLabel* Label4;
    QLineEdit* Edit4;
    QLabel* Label5;
    QLineEdit* Edit5;
    QLabel* Label13;
    QLabel* Label8;
    QLabel* Label7;

    // Staff search panel.
    QFrame* Panel4;
    QGroupBox* RadioGroup1;
    QRadioButton* RadioGroup1Code;
    QRadioButton* RadioGroup1Name;
    QButtonGroup* RadioGroup1Items;
    QLabel* Label12;
    QLineEdit* Edit8;
    QTableView* DBGrid1;
    QPushButton* Button9;

    // The user list and its current row.
    QList<users::User> Table1;
    int Table1Row = -1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The window's panels, one a function, and what their controls do.
    void buildControls();
    void buildLoginPanel();   // Panel1: name, password, Login
    void buildUserPanel();    // Panel2: the user list's toolbar and fields
    void buildSearchPanel();  // Panel4: the staff search
    void fitStaffListToScreen();
    void connectControls();
    // A login ends with a logout or with the next attempt, in any window:
    // every login window then drops what belonged to the login it made (the
    // user panel with the users' passwords, go-to-work).
    void endEveryLogin();
    void endLogin();
    void applyMenuRights();
    void setButtons(const int (&state)[6]);
    void openUserList(const QList<users::User>& rows);
    void moveUser(int step);
    void openStaffList();
    int searchColumn() const;
    const users::User* currentUser() const;

    void setLevel(int level);
    void setHeight(int height);

    platform::Connection Database1;
    platform::Connection Database2{platform::Connection::Mode::ReadOnly};
    // The staff list of the search panel (declared after the connections, so
    // it goes first).
    QSqlQueryModel query_per;

    bool M_FIRST = false;
    // The user who signed in and whose staff member was found: the one that
    // goes to work, whichever row the user panel shows.
    std::optional<users::User> signedIn;
    // The user Edit took from the list, as the panel loaded it.
    std::optional<users::User> editedUser;
};

}  // namespace cpasswd_full

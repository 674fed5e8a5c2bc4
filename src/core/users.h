#pragma once
// The users of the program (table market), their staff members (table sale)
// and the menu rights of each user level: what the login screen works with,
// apart from its widgets.

#include "platform/database.h"

#include <QList>
#include <QObject>
#include <QString>
#include <optional>
#include <span>

namespace users {

struct User {
    QString usrname;  // login name, the key
    QString passwd;
    QString name;     // the user's own name, for the greeting
    int ac1 = 0;      // level: 1 Admin, 2 Manager, 3 Supervisor, 4 Office, 5 Counter
    QString per_no;   // staff code (sale.sale_no)
};

struct Staff {
    QString sale_no;
    QString sale_name;
};

// Every user, in table order.
QList<User> allUsers(platform::Connection& db);

// The users whose login name and password are the given texts with their
// surrounding blanks removed, compared exactly (letter case included).
QList<User> findUsers(platform::Connection& db, const QString& name, const QString& password);

// A supervisor's consent on a document screen's permission panel: true when
// a user has exactly this login name and password, blanks included, and a
// level of 1 to 3.
bool grantsEditPermission(platform::Connection& db, const QString& name, const QString& password);

// The staff member of a staff code, if there is one.
std::optional<Staff> findStaff(platform::Connection& db, const QString& code);

// The staff name of a staff code; "" when no staff member has it.
QString staffName(platform::Connection& db, const QString& code);

// Whether a new login name is refused: some user's name begins with it
// (exact case), so "ad" is refused while "admin" exists.
bool newNameTaken(platform::Connection& db, const QString& name);

// Whether another user than `oldName` already has exactly this login name.
bool nameOfAnotherUser(platform::Connection& db, const QString& name, const QString& oldName);

// Whether a password is refused: empty, or blanks only (a login trims it).
bool isBlankPassword(const QString& password);

// What a save of the user panel did. NotAllowed: no administrator is
// signed in now (cmain::MPASS is not 1), so nothing is stored, whatever a
// panel left open from an earlier login shows. LastAdministrator: the save
// would leave no user of level 1, and only editing the file could bring one
// back; nothing is stored.
enum class Saved { Yes, NameTaken, NotAllowed, LastAdministrator };

// Stores a new user, unless its name is taken (newNameTaken) or no
// administrator is signed in. The check and the insert are one write
// transaction. Throws platform::DbError when the database refuses.
Saved insertUser(platform::Connection& db, const User& user);

// Stores the changes of the user that was named `oldName` when the panel
// loaded it as `loaded`: a value the user left as loaded takes what the row
// holds as the save runs, so a change saved meanwhile in another window is
// not written over. Refused when the name stored would be another user's,
// when it takes level 1 from the only user who has it, and when no
// administrator is signed in.
// The read, the check and the update are one write transaction. Throws
// platform::DbError when the database refuses or no user is named `oldName`
// any more.
Saved updateUser(platform::Connection& db, const User& edited, const User& loaded,
                 const QString& oldName);

// Ends the login: no level (cmain::MPASS 0), no working staff member and no
// purchase permission lent by a supervisor, so a stay or purchase is saved
// only after the next go-to-work; the open screens are told (loggedOut).
void logOut();

// What the open screens hear of the login, wherever it happens: a login
// window sends it, the document screens follow it.
class LoginEvents : public QObject {
    Q_OBJECT
signals:
    // A Logout: nobody works at the desk until the next login and Entrance.
    void loggedOut();
    // A login that set the level (`level`; 0 for a password refused): what
    // the user before was lent ends with it.
    void signedIn(int level);
    // Entrance: the signed-in user's staff member is the working one now.
    void wentToWork();
};
LoginEvents& loginEvents();

// Which main-menu items a level may use. Levels outside 1 to 5 (0 after a
// logout or a refused password) have the rights of column 0. Items not in the
// table keep their state.
struct MenuRight {
    const char* item;  // the main menu's item or menu name
    bool on[6];        // by level 0, 1, 2, 3, 4, 5
};
std::span<const MenuRight> menuRights();
bool isOn(const MenuRight& right, int level);

// What a logout switches: the start and help menus on, the work menus and
// their items off. Items not listed keep their state.
struct MenuSwitch {
    const char* item;
    bool on;
};
std::span<const MenuSwitch> logoutMenu();

}  // namespace users

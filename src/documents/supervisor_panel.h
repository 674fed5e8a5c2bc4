#pragma once
// The supervisor panel of a document screen: a supervisor's name and
// password give the window the edit permission that changing a saved
// document needs; closing the panel withdraws it again. The screen builds
// the panel's controls in its own layout and hands them here; this part
// does what the panel's fields and buttons do.

#include "platform/database.h"

#include <QList>

class QAbstractButton;
class QLineEdit;
class QWidget;

class SupervisorPanel {
public:
    struct Controls {
        QWidget* panel = nullptr;
        QLineEdit* user = nullptr;
        QLineEdit* password = nullptr;
        QAbstractButton* withdraw = nullptr;  // shown once the permission is given
        QList<QWidget*> asking;               // shown while asking, hidden once given
        QList<QWidget*> hiddenWhenGiven;      // further controls the given permission hides
        QAbstractButton* logIn = nullptr;    // checks the name and password
        QAbstractButton* quit = nullptr;     // closes the panel
    };

    // `permission` is the flag the screen asks before an edit or a delete.
    // Both fields hide what is typed; Enter in the name goes to the password
    // and Enter there to Log in. The screen connects the buttons to its
    // handlers.
    SupervisorPanel(Controls controls, platform::Connection& db, bool& permission);

    bool given() const { return permission_; }

    // Shows the panel asking for a name and password.
    void open();
    // Checks the name and password typed: gives the permission, or says no
    // such supervisor is known and asks again.
    void check();
    // Closes the panel and withdraws the permission.
    void close();
    // The login at the desk changed: what a supervisor lent ends with the
    // login it was lent to, and the permission is `levelGives`, what the new
    // user's own level gives.
    void loginChanged(bool levelGives);

private:
    Controls c_;
    platform::Connection& db_;
    bool& permission_;
};

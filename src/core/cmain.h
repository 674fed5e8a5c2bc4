#pragma once
// What every screen shares with the main window: the user level, the kind of
// the document screen opened last, and the main window itself, whose menu
// items the login screen switches by name. The window is built in app/, the
// top floor; the screens below know it only as a main window with named
// menu items.

#include <QMainWindow>
#include <QPointer>

class QAction;

namespace cmain {

// User level of the signed-in user, 1 (Admin) to 5 (Counter); 0 logged out.
extern int MPASS;
// Document kind of the document screen opened last.
extern int MPARAMETER;
// The main window; the login screen switches its menu items through it.
extern QPointer<QMainWindow> main;

// A menu item or a menu (its entry in the menu bar or in its parent menu) of
// `window` by name, or nullptr.
QAction* menuItem(const QMainWindow& window, const QString& name);

}  // namespace cmain

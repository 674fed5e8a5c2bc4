/*
 * Defines the state the screens share and finds menu entries by name, trying menus before plain
 * actions.
 */
#include "core/cmain.h"

#include <QAction>
#include <QMenu>

namespace cmain {

int MPASS = 0;
int MPARAMETER = 0;
QPointer<QMainWindow> main;

QAction* menuItem(const QMainWindow& window, const QString& name)
{
    if (auto* menu = window.findChild<QMenu*>(name))
        return menu->menuAction();
    return window.findChild<QAction*>(name);
}

}  // namespace cmain

/*
 * Lends a document screen edit permission through one shared flag: open() asks, check() sets the
 * flag, and close() and loginChanged() reset it.
 */
#include "documents/supervisor_panel.h"

#include "core/users.h"
#include "platform/dialogs.h"
#include "platform/keyboard.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>

// Both references are kept, so the connection and the flag must outlive the panel.
SupervisorPanel::SupervisorPanel(Controls controls, platform::Connection& db, bool& permission)
    : c_(std::move(controls)), db_(db), permission_(permission)
{
    for (QLineEdit* e : {c_.user, c_.password})
        e->setEchoMode(QLineEdit::Password);
    platform::enterMovesTo(c_.user, c_.password);
    platform::enterMovesTo(c_.password, c_.logIn);
}

void SupervisorPanel::open()
{
    c_.panel->show();
    for (QWidget* w : c_.asking)
        w->show();
    c_.user->clear();
    c_.password->clear();
    c_.withdraw->hide();
    c_.user->setFocus();
}

void SupervisorPanel::check()
{
    if (users::grantsEditPermission(db_, c_.user->text(), c_.password->text())) {
        permission_ = true;
        // The sum is a temporary list; both stored lists stay unchanged.
        for (QWidget* w : c_.asking + c_.hiddenWhenGiven)
            w->hide();
        c_.withdraw->show();
        return;
    }
    dialogs::showMessage(QStringLiteral("ไม่พบข้อมูลผู้มีอำนาจนี้..."));
    // A failed check leaves the typed texts and the flag as they were.
    c_.user->setFocus();
}

void SupervisorPanel::close()
{
    permission_ = false;
    c_.panel->hide();
}

void SupervisorPanel::loginChanged(bool levelGives)
{
    close();
    // Must follow close(), which clears the flag.
    permission_ = levelGives;
}

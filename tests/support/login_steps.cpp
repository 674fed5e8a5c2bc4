/*
 * Performs each login step on a new window by calling its handlers directly, and frees the window
 * before returning.
 */
#include "login_steps.h"

#include "core/cpasswd_full.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>

namespace loginSteps {
namespace {

QPointer<cpasswd_full::Tpasswd_full> openLoginWindow()
{
    auto* window = new cpasswd_full::Tpasswd_full;
    window->show();
    window->FormActivate();
    return window;
}

void closeAndFree(QPointer<cpasswd_full::Tpasswd_full> window)
{
    // The pointer turns null if the step has already deleted the window.
    if (window)
        window->close();
    // Runs the pending deleteLater calls of all objects now, without waiting for an event loop to
    // do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

void signInAsAdministrator(bool goToWork)
{
    const QPointer<cpasswd_full::Tpasswd_full> window = openLoginWindow();
    window->Edit1->setText(QStringLiteral("admin"));
    window->Edit2->setText(QStringLiteral("1234"));
    window->button1Click();
    if (goToWork)
        window->Button2Click();
    closeAndFree(window);
}

void logOut()
{
    const QPointer<cpasswd_full::Tpasswd_full> window = openLoginWindow();
    window->Button3Click();
    closeAndFree(window);
}

}  // namespace loginSteps

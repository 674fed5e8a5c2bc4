#pragma once
// Small helpers for tests that drive a screen offscreen.

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMouseEvent>
#include <QWidget>

// Runs the deletions that closed windows asked for (WA_DeleteOnClose).
inline void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An empty help video of that name where the help pictures look for it
// (help_deraruvudar under the working folder). False when it cannot be made.
inline bool makeHelpVideo(const QString& name)
{
    QDir().mkpath(QStringLiteral("help_deraruvudar"));
    QFile video(QStringLiteral("help_deraruvudar/") + name);
    return video.open(QIODevice::WriteOnly);
}

// A left click on a control, as the mouse gives it.
inline void clickOn(QWidget* control)
{
    const QPointF at(control->width() / 2.0, control->height() / 2.0);
    const QPointF global = control->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(control, &press);
    QApplication::sendEvent(control, &release);
}

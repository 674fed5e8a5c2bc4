#pragma once
// Walks a screen's keyboard order with real key events: each step presses a
// key on the widget that has the focus and says where the focus must be
// after it. The window must be shown and active.

#include <QWidget>
#include <vector>

struct KeyStep {
    QWidget* from;     // where the focus is before the key
    int key;           // the key pressed on the focus widget (Qt::Key_Return...)
    QWidget* to;       // where the focus is after it
};

// Gives `widget` the focus as Tab would (or for another reason) and lets
// the handlers that react to it run.
void giveFocus(QWidget* widget, Qt::FocusReason reason = Qt::TabFocusReason);

// True when `widget` or one of its children has the focus.
bool hasFocusWithin(const QWidget* widget);

// Presses each step's key in turn, checking the focus before and after;
// stops at the first step that went wrong (the rest would only echo it).
void walkKeys(const std::vector<KeyStep>& steps);

#pragma once
// What the user sees of a window, as lines of text a test compares: each
// named field's text and whether it can be typed in, each named button's
// state, each list's length, and which of them are greyed or hidden.

#include <QStringList>

class QWidget;

QStringList pictureOfWindow(const QWidget* window);

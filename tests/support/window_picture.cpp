/*
 * Walks a window's named child widgets and writes one line for each kind it knows, with its state
 * and any greyed or hidden mark.
 */
#include "window_picture.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableView>

QStringList pictureOfWindow(const QWidget* window)
{
    QStringList picture;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        // Qt names its inner parts qt_, such as the line edit inside a date field; they would
        // repeat their owner.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString state;
        if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            state = edit->text() + (edit->isReadOnly() ? QStringLiteral(" read-only") : QString());
        else if (const auto* date = qobject_cast<const QDateEdit*>(w))
            state = date->text();
        else if (const auto* box = qobject_cast<const QComboBox*>(w))
            state = box->currentText() + QStringLiteral(" of %1").arg(box->count());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            state = button->isChecked() ? QStringLiteral("checked") : QString();
        else if (const auto* grid = qobject_cast<const QTableView*>(w))
            state = QStringLiteral("%1 rows").arg(grid->model() ? grid->model()->rowCount() : 0);
        else
            continue;
        // A read-only, disabled line edit Edit1 holding V1 gives "Edit1: V1 read-only greyed".
        // isVisibleTo judges against the window, so a window not yet shown does not make every
        // field hidden.
        picture << w->objectName() + QStringLiteral(": ") + state
                       + (w->isEnabled() ? QString() : QStringLiteral(" greyed"))
                       + (w->isVisibleTo(window) ? QString() : QStringLiteral(" hidden"));
    }
    return picture;
}

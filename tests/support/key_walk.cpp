/*
 * Moves the focus, presses keys on whichever widget holds it, and names the widgets in the message
 * when it is not where a step expects it.
 */
#include "key_walk.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString nameOf(const QWidget* widget)
{
    if (widget == nullptr)
        return QStringLiteral("(none)");
    // Climbs to the nearest ancestor with a name of its own. Names starting with "qt_" belong to
    // Qt's inner parts, such as the line edit in a spin box, so the spin box is reported instead.
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    }
    return QString::fromLatin1(widget->metaObject()->className());
}

}  // namespace

void giveFocus(QWidget* widget, Qt::FocusReason reason)
{
    widget->setFocus(reason);
    QApplication::processEvents();
}

bool hasFocusWithin(const QWidget* widget)
{
    const QWidget* focus = QApplication::focusWidget();
    // A child counts too, because a composite widget often hands the focus to an inner editor.
    return focus != nullptr && (focus == widget || widget->isAncestorOf(focus));
}

void walkKeys(const std::vector<KeyStep>& steps)
{
    for (size_t i = 0; i < steps.size(); ++i) {
        const KeyStep& step = steps[i];
        QApplication::processEvents();
        ASSERT_TRUE(hasFocusWithin(step.from))
            << "step " << i << ": focus on " << nameOf(QApplication::focusWidget()).toStdString()
            << ", expected " << nameOf(step.from).toStdString();
        // Sent to the real focus widget, which may be a child of step.from.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(step.key));
        QApplication::processEvents();
        ASSERT_TRUE(hasFocusWithin(step.to))
            << "step " << i << " (" << nameOf(step.from).toStdString() << "): focus on "
            << nameOf(QApplication::focusWidget()).toStdString() << ", expected "
            << nameOf(step.to).toStdString();
    }
}

/*
 * Drives real widgets with QTest input and reads back where the focus, the window frame and the
 * visible controls ended up. The application's focus widget is the state the keyboard functions
 * share: they send keys to it, let the event loop run with settle(), then read it again. That
 * works only for an active window, so showActive() comes before them. The expect functions build
 * on these steps and report through gtest, naming widgets with nameOf().
 */
#include "display_support.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <gtest/gtest.h>

namespace display {

bool showActive(QWidget* window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    window->activateWindow();
    window->raise();
    // The activation result is kept here because the waits below do not alter it: a frame that
    // fails to come within the default 5000 ms still leaves this value to be returned.
    const bool active = QTest::qWaitForWindowActive(window);
    // Framed by the window manager: the window has learnt where its frame is.
    waitFor([window] { return frameOf(window) != window->geometry(); });
    settle();
    return active;
}

void settle()
{
    bool ran = false;
    QTimer::singleShot(0, qApp, [&ran] { ran = true; });
    QTest::qWaitFor([&ran] { return ran; });
}

bool waitFor(const std::function<bool()>& condition, int ms)
{
    return QTest::qWaitFor(condition, ms);
}

bool focusComesTo(const QWidget* widget, int ms)
{
    return waitFor([widget] { return hasFocus(widget); }, ms);
}

// With fields A, B, C and the focus on A, Tab gives B, C, A. No focus at the start gives an empty
// list. A focus lost on the way is appended as nullptr and ends the walk, so callers must check
// the entries.
QList<QWidget*> tabCycle(Qt::Key key, int limit)
{
    QList<QWidget*> reached;
    QWidget* start = QApplication::focusWidget();
    for (int i = 0; i < limit && start != nullptr; ++i) {
        QTest::keyClick(QApplication::focusWidget(), key,
                        key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        settle();
        QWidget* focus = QApplication::focusWidget();
        reached.append(focus);
        if (focus == start || focus == nullptr)
            break;
    }
    return reached;
}

bool seenAtItsPlace(const QWidget* widget)
{
    if (!widget->isVisible())
        return false;
    const QWidget* window = widget->window();
    // A 150x30 field at 10,10 has its centre at 74,14, which maps to 84,24 in the window; a
    // sibling panel lying over that point is found instead of the field. childAt() does not return
    // the window itself, so a bare spot gives nullptr.
    const QWidget* at = window->childAt(widget->mapTo(window, widget->rect().center()));
    return at != nullptr && (at == widget || widget->isAncestorOf(at) || at->isAncestorOf(widget));
}

void clickOn(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    settle();
}

namespace {

void pressEnterOnBox(int triesLeft, QString* text)
{
    // A timer is used because the box's own event loop runs it while the caller is blocked. Each
    // look that finds no ready box queues the next one, so `text` must stay valid until a box is
    // answered or the tries run out.
    QTimer::singleShot(20, qApp, [triesLeft, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box->isActiveWindow() && QApplication::focusWidget() != nullptr) {
            // Read before the key press, which closes the box and may end its life.
            if (text != nullptr)
                *text = box->text();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            return;
        }
        if (triesLeft > 0)
            pressEnterOnBox(triesLeft - 1, text);
        else
            ADD_FAILURE() << "no message box came up";
    });
}

}  // namespace

void pressEnterOnTheNextBox(QString* text)
{
    // One look and 250 repeats, 20 ms apart: at least 251 x 20 = 5020 ms before the failure is
    // reported.
    pressEnterOnBox(250, text);
}

BoxesAnswered::BoxesAnswered()
{
    qApp->installEventFilter(this);
}

BoxesAnswered::~BoxesAnswered()
{
    qApp->removeEventFilter(this);
}

bool BoxesAnswered::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QMessageBox*>(watched);
    // A box can be activated more than once; the list keeps it from being recorded and answered
    // again.
    if (event->type() != QEvent::WindowActivate || box == nullptr || answered_.contains(box))
        return false;
    answered_.append(box);
    texts.append(box->text());
    // The filter runs before the box has handled its own activation, so the key is queued until
    // after it. With the box as context, the call is dropped if the box is destroyed first.
    QTimer::singleShot(0, box, [box] {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr && box->isAncestorOf(focus) ? focus : box, Qt::Key_Return);
    });
    return false;
}

bool tabInto(QWidget* field)
{
    // The mouse reason keeps this first focus from counting as an arrival by Tab, which makes a
    // line edit select its text; the last key press below gives that arrival.
    field->setFocus(Qt::MouseFocusReason);
    settle();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    settle();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return focusComesTo(field);
}

QWidget* tabUntilIn(const QWidget* area, Qt::Key key, int limit)
{
    for (int i = 0; i < limit; ++i) {
        QWidget* from = QApplication::focusWidget();
        if (from == nullptr)
            return nullptr;
        QTest::keyClick(from, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        settle();
        // Checked only after a press, so a focus already inside `area` still moves once.
        // isAncestorOf() excludes the widget itself: focus on `area` alone does not count.
        if (QWidget* at = QApplication::focusWidget(); at != nullptr && area->isAncestorOf(at))
            return at;
    }
    return nullptr;
}

void typeHere(const QString& text)
{
    QWidget* focus = QApplication::focusWidget();
    // A fatal assertion leaves only this function; the calling test runs on.
    ASSERT_NE(nullptr, focus) << "nothing has the focus";
    QTest::keyClicks(focus, text);
}

QString nameOf(const QWidget* widget)
{
    // Names starting with "qt_" are those Qt gives its internal children, such as a spin box's
    // line edit, so the walk goes on to the parent.
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    }
    return widget == nullptr ? QStringLiteral("(none)") : QString::fromLatin1(widget->metaObject()->className());
}

QRect frameOf(const QWidget* window)
{
    // The window's own account of its frame: a widget keeps the frame it
    // was told of with its last move, and a window the manager frames where
    // it stands (a fixed window placed by the program) gets no move after it.
    const QWindow* handle = window->windowHandle();
    return handle != nullptr ? handle->frameGeometry() : window->frameGeometry();
}

bool hasFocus(const QWidget* widget)
{
    const QWidget* f = QApplication::focusWidget();
    return f != nullptr && (f == widget || widget->isAncestorOf(f));
}

namespace {

QStringList namesOf(const QList<QWidget*>& widgets)
{
    QStringList list;
    for (const QWidget* w : widgets)
        list << nameOf(w);
    return list;
}

// The cycle Shift+Tab walks from the start of a Tab cycle: the same
// controls in the reverse order, back to the start.
QList<QWidget*> reversed(const QList<QWidget*>& forward)
{
    // Forward B, C, A becomes C, B, A: the start, last in the list, is skipped and put back at the
    // end. The list must not be empty.
    QList<QWidget*> backward(forward.rbegin() + 1, forward.rend());
    backward.append(forward.last());
    return backward;
}

}  // namespace

void expectWholeTabOrder(const QList<QWidget*>& fields)
{
    const QList<QWidget*> forward = tabCycle(Qt::Key_Tab);
    // Starts where the Tab walk ended, which is the same start only when that walk came full
    // circle.
    const QList<QWidget*> backward = tabCycle(Qt::Key_Backtab);
    ASSERT_FALSE(forward.isEmpty());
    for (QWidget* reached : forward) {
        ASSERT_NE(nullptr, reached);
        EXPECT_TRUE(seenAtItsPlace(reached)) << "Tab reached " << nameOf(reached).toStdString()
                                             << ", hidden from the user";
        EXPECT_TRUE(reached->isEnabled()) << nameOf(reached).toStdString();
    }
    EXPECT_EQ(namesOf(reversed(forward)).join(u' ').toStdString(), namesOf(backward).join(u' ').toStdString())
        << "Shift+Tab does not walk the Tab order backwards";
    for (QWidget* field : fields) {
        // A compound control counts as reached when the focus lands on one of its children.
        EXPECT_TRUE(std::any_of(forward.begin(), forward.end(),
                                [field](QWidget* w) { return w == field || field->isAncestorOf(w); }))
            << "Tab never reached " << nameOf(field).toStdString();
    }
}

void expectBacktabInView(int presses)
{
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        settle();
        const QWidget* f = QApplication::focusWidget();
        ASSERT_NE(nullptr, f);
        EXPECT_TRUE(seenAtItsPlace(f)) << "Shift+Tab reached the hidden " << nameOf(f).toStdString();
    }
}

void expectClicksFocus(const QList<QWidget*>& fields)
{
    for (QWidget* field : fields) {
        clickOn(field);
        EXPECT_TRUE(hasFocus(field)) << "a click did not give " << nameOf(field).toStdString()
                                     << " the focus; it is on " << nameOf(QApplication::focusWidget()).toStdString();
    }
}

void expectOnTheDesk(const QWidget* window, const char* what)
{
    const QRect frame = frameOf(window);
    EXPECT_NE(frame, window->geometry()) << what << ": no frame from the window manager";
    // The whole frame must fit: a 700 high frame at y 28 ends on row 727, the last one allowed,
    // and at y 29 it fails.
    EXPECT_TRUE(deskArea.contains(frame)) << what << ": frame " << frame.x() << "," << frame.y() << " "
                                          << frame.width() << "x" << frame.height()
                                          << " leaves 1366 x 728";
    EXPECT_GE(frame.top(), 0) << what << ": title bar off the screen";
}

}  // namespace display

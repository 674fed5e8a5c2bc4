#include "platform/date_field.h"

#include "platform/conversions.h"
#include "platform/dialogs.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace platform {

namespace {

// Keys that are no part of a date are refused as they are typed; a text on
// its way to a date is let through, and only a whole date is acceptable, or
// the text the program set while the clerk has not typed over it.
class TypedDateValidator : public QValidator {
public:
    explicit TypedDateValidator(DateField* field) : QValidator(field), field_(field) {}

    State validate(QString& input, int&) const override
    {
        if (!field_->isModified() && input == field_->text())
            return Acceptable;
        if (input.isEmpty() && field_->emptyAllowed())
            return Acceptable;
        const bool dateKeys = input.size() <= 10 && std::all_of(input.begin(), input.end(), [](QChar c) {
                                  return (c >= u'0' && c <= u'9') || c == u'/';
                              });
        if (!dateKeys)
            return Invalid;
        return convert::typedDate(input) ? Acceptable : Intermediate;
    }

private:
    const DateField* field_;
};

// The field is left with a text that is no date: the refusal comes once the
// focus has settled, but the click that took the focus away (on a button,
// say) would end first and run the button's handler on the date held, not
// the one shown. So until the refusal, the rest of a click and any key typed
// ahead reach no control; the window's own handling of them goes on.
class HeldInput : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Taken as the focus's own key, so it runs no shortcut either.
            event->accept();
            return true;
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
            return true;
        default:
            return false;
        }
    }
};

// While the field has the focus it watches its window's shortcuts: a
// shortcut leaves the field without the focus moving, so with a text that is
// no date it runs nothing, and the refusal comes instead.
class ShortcutWatch : public QObject {
public:
    ShortcutWatch(DateField* field, std::function<void()> refuse)
        : QObject(field), field_(field), refuse_(std::move(refuse))
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut || !field_->hasFocus() || field_->isReadOnly()
            || field_->hasAcceptableInput())
            return false;
        refuse_();
        return true;
    }

private:
    DateField* field_;
    std::function<void()> refuse_;
};

bool isEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

DateField::DateField(QWidget* parent, QString refusal)
    : QLineEdit(parent),
      date_(convert::Date()),
      refusal_(std::move(refusal)),
      popup_(new QFrame(this, Qt::Popup)),
      calendar_(new QCalendarWidget(popup_)),
      arrow_(addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition))
{
    setValidator(new TypedDateValidator(this));
    setText(convert::DateToStr(date_));
    connect(this, &QLineEdit::textChanged, this, &DateField::takeTyped);
    connect(arrow_, &QAction::triggered, this, &DateField::showCalendar);
    popup_->setFrameShape(QFrame::Box);
    auto* layout = new QVBoxLayout(popup_);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(calendar_);
    calendar_->setGridVisible(true);
    connect(calendar_, &QCalendarWidget::clicked, this, &DateField::pick);
    connect(calendar_, &QCalendarWidget::activated, this, &DateField::pick);
    popup_->installEventFilter(this);
}

void DateField::setDate(const QDate& date)
{
    if (!date.isValid())
        return;
    setText(convert::DateToStr(date));
    if (date == date_)
        return;
    date_ = date;
    emit dateChanged(date_);
}

void DateField::takeTyped()
{
    if (const std::optional<QDate> typed = convert::typedDate(text()); typed && *typed != date_) {
        date_ = *typed;
        emit dateChanged(date_);
    }
}

QString DateField::enteredText() const
{
    if (const std::optional<QDate> typed = convert::typedDate(text()); typed && isModified())
        return convert::DateToStr(*typed);
    return text();
}

void DateField::showTyped()
{
    if (isModified() && !isReadOnly())
        setText(enteredText());
}

void DateField::refuse()
{
    delete heldInput_;
    heldInput_ = nullptr;
    if (hasAcceptableInput())
        return;
    // A field the program has taken away (the window closing, the screen
    // leaving its mode) shows the date it holds again, without a box.
    if (!isVisible() || !isEnabled()) {
        setText(convert::DateToStr(date_));
        return;
    }
    // The focus is the field's before the box, so it comes back here when
    // the window is active again.
    setFocus(Qt::OtherFocusReason);
    dialogs::showMessage(refusal_);
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void DateField::pick(QDate date)
{
    setDate(date);
    popup_->hide();
}

void DateField::showCalendar()
{
    if (isReadOnly())
        return;
    calendar_->setSelectedDate(date_);
    popup_->adjustSize();
    // Under the field, moved in as far as needed to stay on its screen.
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - popup_->width())));
        if (at.y() + popup_->height() > area.bottom())
            at.setY(std::max(area.top(), mapToGlobal(QPoint(0, 0)).y() - popup_->height()));
    }
    popup_->move(at);
    popup_->show();
    calendar_->setFocus(Qt::PopupFocusReason);
}

QSize DateField::sizeHint() const
{
    // A line edit is made some 17 characters wide; a date needs its own
    // ten, with one to spare.
    QSize size = QLineEdit::sizeHint();
    const QFontMetrics metrics(font());
    size.setWidth(size.width() - metrics.horizontalAdvance(u'x') * 17
                  + metrics.horizontalAdvance(QStringLiteral("00/00/00000")));
    return size;
}

QSize DateField::minimumSizeHint() const
{
    return sizeHint();
}

void DateField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4
        || (event->key() == Qt::Key_Down && event->modifiers().testFlag(Qt::AltModifier))) {
        showCalendar();
        return;
    }
    if (isEnter(event) && !hasAcceptableInput()) {
        refuse();
        return;
    }
    if (isEnter(event))
        showTyped();
    QLineEdit::keyPressEvent(event);
}

void DateField::focusOutEvent(QFocusEvent* event)
{
    // The calendar dropping down, a menu or another window is not leaving.
    const Qt::FocusReason reason = event->reason();
    const bool leaving = reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
    // Written whole before the leaving is told (editingFinished), so that
    // its handlers read the date as every date is written.
    if (leaving && hasAcceptableInput())
        showTyped();
    QLineEdit::focusOutEvent(event);
    if (leaving)
        qApp->removeEventFilter(shortcutWatch_);
    if (!leaving || hasAcceptableInput() || isReadOnly())
        return;
    // Once the focus has settled where the clerk sent it; a handler of the
    // field's own leaving may move it on.
    refuseSoon();
}

void DateField::focusInEvent(QFocusEvent* event)
{
    if (shortcutWatch_ == nullptr)
        shortcutWatch_ = new ShortcutWatch(this, [this] { refuseSoon(); });
    qApp->installEventFilter(shortcutWatch_);
    QLineEdit::focusInEvent(event);
}

void DateField::refuseSoon()
{
    if (heldInput_ == nullptr) {
        heldInput_ = new HeldInput(this);
        qApp->installEventFilter(heldInput_);
    }
    QTimer::singleShot(0, this, &DateField::refuse);
}

void DateField::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    // A click, whether it brought the focus or found it here, offers the
    // whole date for typing over; a drag keeps the part it chose.
    if (!hasSelectedText())
        selectAll();
}

void DateField::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ReadOnlyChange)
        arrow_->setVisible(!isReadOnly());
    QLineEdit::changeEvent(event);
}

bool DateField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == popup_ && event->type() == QEvent::Hide)
        emit calendarClosed();
    return QLineEdit::eventFilter(watched, event);
}

}  // namespace platform

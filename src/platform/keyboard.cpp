#include "platform/keyboard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace platform {

namespace {

bool isEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

bool pressesOnEnter(QObject* watched)
{
    if (auto* push = qobject_cast<QPushButton*>(watched))
        // A dialog's buttons already answer Enter themselves.
        return !push->autoDefault() && !push->isDefault();
    return qobject_cast<QToolButton*>(watched) != nullptr;
}

// The text field a focus event is for: a line edit, or the text of an
// editable combo box, which takes the focus for it.
QLineEdit* textFieldOf(QObject* watched)
{
    if (auto* edit = qobject_cast<QLineEdit*>(watched))
        return edit;
    if (auto* combo = qobject_cast<QComboBox*>(watched); combo != nullptr && combo->isEditable())
        return combo->lineEdit();
    return nullptr;
}

// The field whose text waits to be offered for typing over.
QPointer<QLineEdit>& fieldAwaitingSelection()
{
    static QPointer<QLineEdit> field;
    return field;
}

void selectNow(QLineEdit* edit)
{
    fieldAwaitingSelection() = nullptr;
    if (edit->hasFocus())
        edit->selectAll();
}

// Selects the field's text once the handler under way is done with it: a
// handler that moves the focus often sets the text after. A key that reaches
// the field before then (a clerk or a scanner typing ahead of the handler)
// takes the selection first, so it types over the text as a slower key would.
void selectAllLater(QLineEdit* edit)
{
    fieldAwaitingSelection() = edit;
    QTimer::singleShot(0, edit, [edit] {
        if (fieldAwaitingSelection() == edit)
            selectNow(edit);
    });
}

// Watches a refused field for its next Enter; gone once used or once the
// focus leaves the field.
class RetryFilter : public QObject {
public:
    static constexpr const char* name = "enterRetries";

    RetryFilter(QLineEdit* field, std::function<void()> retry) : QObject(field), retry_(std::move(retry))
    {
        setObjectName(QString::fromLatin1(name));
        field->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != parent())
            return false;
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                forget();
            return false;
        }
        if (event->type() != QEvent::KeyPress || !isEnter(static_cast<QKeyEvent*>(event)))
            return false;
        const std::function<void()> retry = std::move(retry_);
        forget();
        // What Enter does in the field comes first (the focus moved on, a
        // price taken for the quantity typed), then the step again.
        QCoreApplication::sendEvent(watched, event);
        retry();
        return true;
    }

    void forget()
    {
        setObjectName(QString());
        parent()->removeEventFilter(this);
        deleteLater();
    }

private:
    std::function<void()> retry_;
};

class ChoiceListFilter : public QObject {
public:
    ChoiceListFilter(QTableView* grid, std::function<void()> take, std::function<void()> close)
        : QObject(grid), take_(std::move(take)), close_(std::move(close))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != parent() || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isEnter(key)) {
            take_();
            return true;
        }
        if (key->key() == Qt::Key_Escape && close_) {
            close_();
            return true;
        }
        return false;
    }

private:
    std::function<void()> take_;
    std::function<void()> close_;
};

// Serves the arrows on the items of one radio group.
class ArrowChoice : public QObject {
public:
    static constexpr const char* name = "arrowsChooseAsClick";

    explicit ArrowChoice(QButtonGroup* items) : QObject(items), items_(items)
    {
        setObjectName(QString::fromLatin1(name));
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        int step = 0;
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left)
            step = -1;
        else if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right)
            step = 1;
        const QList<QAbstractButton*> items = items_->buttons();
        const qsizetype from = items.indexOf(qobject_cast<QAbstractButton*>(watched));
        if (step == 0 || from < 0)
            return false;
        for (qsizetype i = from + step; i >= 0 && i < items.size(); i += step) {
            if (items[i]->isEnabled() && items[i]->isVisible()) {
                choose(items[i]);
                break;
            }
        }
        return true;
    }

private:
    static void choose(QAbstractButton* item)
    {
        // The focus first, so that the click finds it where it would after a
        // mouse press, then the click itself.
        const QPointer<QAbstractButton> chosen(item);
        item->setFocus(Qt::TabFocusReason);
        item->click();
        if (!chosen || chosen->hasFocus() || !chosen->isVisible() || !chosen->isEnabled())
            return;
        // The click sent the focus on (to a field it showed, say): the
        // keyboard stays in the group. A window the click opened keeps it.
        const QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr || focus->window() == chosen->window())
            chosen->setFocus(Qt::TabFocusReason);
    }

    QButtonGroup* items_;
};

class FocusOnShowFilter : public QObject {
public:
    FocusOnShowFilter(QFrame* panel, QTableView* grid) : QObject(panel), grid_(grid) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The handler that opens the panel often fills the list after
        // showing it: the focus is given once it has done so.
        if (watched == parent() && event->type() == QEvent::Show && grid_)
            QTimer::singleShot(0, grid_, [this] { focusCurrentRow(); });
        return false;
    }

private:
    void focusCurrentRow()
    {
        if (!grid_ || !static_cast<QWidget*>(parent())->isVisible())
            return;
        QAbstractItemModel* model = grid_->model();
        if (model != nullptr && !grid_->currentIndex().isValid() && model->rowCount() > 0)
            grid_->setCurrentIndex(model->index(0, 0));
        if (grid_->currentIndex().isValid())
            grid_->selectRow(grid_->currentIndex().row());
        grid_->setFocus(Qt::OtherFocusReason);
    }

    QPointer<QTableView> grid_;
};

// Esc that no control of the area took for itself (a list inside it closing
// only itself) reaches the area and closes it.
class EscapeFilter : public QObject {
public:
    EscapeFilter(QWidget* area, std::function<void()> close) : QObject(area), close_(std::move(close)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != parent() || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
            return false;
        close_();
        return true;
    }

private:
    std::function<void()> close_;
};

// The focus policy a covered field had is kept on the field itself with the
// number of panels covering it, so two panels over one field give it back
// only when both have moved off it.
const char* const coveredPolicy = "coveredFocusPolicy";
const char* const coveredCount = "coveredCount";

// Measures what a panel covers whenever the panel or the page under it is
// shown, moved, resized or laid out again, and once more after the layout
// has settled: a window's first opening places its fields only after the
// panel's first show, and a panel is often shown, then moved into place.
class CoverFilter : public QObject {
public:
    explicit CoverFilter(QFrame* panel) : QObject(panel), panel_(panel)
    {
        panel->installEventFilter(this);
        if (QWidget* page = panel->parentWidget()) {
            page->installEventFilter(this);
            if (page->window() != page)
                page->window()->installEventFilter(this);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Hide:
            if (watched == panel_)
                measure();
            break;
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::LayoutRequest:
            if (watched == panel_ || event->type() != QEvent::Move) {
                measure();
                measureLater();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void measureLater()
    {
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            measure();
        });
    }

    // The fields of the page that the shown panel lies over now.
    QList<QWidget*> fieldsUnder() const
    {
        QList<QWidget*> under;
        QWidget* page = panel_->parentWidget();
        if (page == nullptr || !panel_->isVisible())
            return under;
        const QRect area = panel_->geometry();
        for (QWidget* field : page->findChildren<QWidget*>()) {
            if (field == panel_ || panel_->isAncestorOf(field) || !field->isVisible()
                || (field->focusPolicy() == Qt::NoFocus && field->property(coveredCount).toInt() == 0))
                continue;
            if (QRect(field->mapTo(page, QPoint(0, 0)), field->size()).intersects(area))
                under.append(field);
        }
        return under;
    }

    void measure()
    {
        const QList<QWidget*> under = fieldsUnder();
        for (qsizetype i = covered_.size() - 1; i >= 0; --i) {
            QWidget* field = covered_[i];
            if (field != nullptr && under.contains(field))
                continue;
            covered_.removeAt(i);
            if (field != nullptr)
                uncover(field);
        }
        for (QWidget* field : under) {
            if (covered_.contains(field))
                continue;
            const int count = field->property(coveredCount).toInt();
            if (count == 0)
                field->setProperty(coveredPolicy, static_cast<int>(field->focusPolicy()));
            field->setProperty(coveredCount, count + 1);
            field->setFocusPolicy(Qt::NoFocus);
            covered_.append(field);
        }
    }

    static void uncover(QWidget* field)
    {
        const int count = field->property(coveredCount).toInt() - 1;
        if (count > 0) {
            field->setProperty(coveredCount, count);
            return;
        }
        field->setFocusPolicy(static_cast<Qt::FocusPolicy>(field->property(coveredPolicy).toInt()));
        field->setProperty(coveredCount, QVariant());
        field->setProperty(coveredPolicy, QVariant());
    }

    QFrame* panel_;
    QList<QPointer<QWidget>> covered_;
    bool pending_ = false;
};

}  // namespace

bool KeyboardFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // However the focus comes to a field (the keyboard, a handler, the
        // window's activation when a box closes), it offers its whole text
        // for replacing: the "1" in a quantity is typed over, not typed
        // after. A click places the cursor instead, and a closing list or
        // menu gives the focus back as it was.
        if (QLineEdit* edit = textFieldOf(watched);
            edit != nullptr && reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason)
            selectAllLater(edit);
        return false;
    }
    if (event->type() == QEvent::Polish) {
        if (auto* memo = qobject_cast<QPlainTextEdit*>(watched))
            memo->setTabChangesFocus(true);
        else if (auto* memo = qobject_cast<QTextEdit*>(watched))
            memo->setTabChangesFocus(true);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    if (QLineEdit* waiting = fieldAwaitingSelection(); waiting != nullptr && textFieldOf(watched) == waiting)
        selectNow(waiting);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!isEnter(key) || !pressesOnEnter(watched))
        return false;
    auto* button = static_cast<QAbstractButton*>(watched);
    if (button->isEnabled() && button->isVisible())
        button->click();
    return true;
}

void selectFocusedField()
{
    if (QLineEdit* edit = textFieldOf(QApplication::focusWidget()))
        selectAllLater(edit);
}

void enterRetries(QLineEdit* field, std::function<void()> retry)
{
    // Only a RetryFilter takes that name, and only while it waits.
    if (QObject* armed = field->findChild<QObject*>(QString::fromLatin1(RetryFilter::name),
                                                    Qt::FindDirectChildrenOnly))
        static_cast<RetryFilter*>(armed)->forget();
    new RetryFilter(field, std::move(retry));
}

void choiceList(QTableView* grid, std::function<void()> take, std::function<void()> close)
{
    grid->setTabKeyNavigation(false);
    grid->installEventFilter(new ChoiceListFilter(grid, std::move(take), std::move(close)));
}

void enterMovesTo(QLineEdit* from, QWidget* to)
{
    QObject::connect(from, &QLineEdit::returnPressed, to, [to] { to->setFocus(); });
}

void enterMovesAlong(const QList<QLineEdit*>& fields)
{
    for (qsizetype i = 0; i + 1 < fields.size(); ++i)
        enterMovesTo(fields[i], fields[i + 1]);
}

void choicePanel(QFrame* panel, QTableView* grid, std::function<void()> take,
                 std::function<void()> close)
{
    choiceList(grid, std::move(take), std::move(close));
    panel->installEventFilter(new FocusOnShowFilter(panel, grid));
}

void escapeCloses(QWidget* area, std::function<void()> close)
{
    area->installEventFilter(new EscapeFilter(area, std::move(close)));
}

void arrowsChooseAsClick(QButtonGroup* items)
{
    // Only an ArrowChoice takes that name.
    QObject* arrows = items->findChild<QObject*>(QString::fromLatin1(ArrowChoice::name),
                                                 Qt::FindDirectChildrenOnly);
    if (arrows == nullptr)
        arrows = new ArrowChoice(items);
    // Installed again on an item that has it, it is still there once.
    for (QAbstractButton* item : items->buttons())
        item->installEventFilter(arrows);
}

void handFocusOn(QWidget* control, QWidget* next, Qt::FocusReason reason)
{
    if (reason != Qt::BacktabFocusReason) {
        next->setFocus(reason == Qt::TabFocusReason ? reason : Qt::OtherFocusReason);
        return;
    }
    // The control's own parts (a list's text) are passed over with it.
    for (QWidget* w = control->previousInFocusChain(); w != nullptr && w != control;
         w = w->previousInFocusChain()) {
        if (control->isAncestorOf(w) || w->focusProxy() != nullptr)
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()
            && w->window() == control->window()) {
            w->setFocus(Qt::BacktabFocusReason);
            return;
        }
    }
}

void keepCoveredFieldsOutOfTabOrder(QFrame* panel)
{
    new CoverFilter(panel);
}

}  // namespace platform

#include "platform/keyboard.h"

#include <QAbstractItemView>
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

// The focus policy a covered field had is kept on the field itself with the
// number of panels covering it, so two panels over one field give it back
// only when both have closed.
const char* const coveredPolicy = "coveredFocusPolicy";
const char* const coveredCount = "coveredCount";

class CoverFilter : public QObject {
public:
    explicit CoverFilter(QFrame* panel) : QObject(panel), panel_(panel) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != panel_)
            return false;
        if (event->type() == QEvent::Show)
            cover();
        else if (event->type() == QEvent::Hide)
            uncover();
        return false;
    }

private:
    void cover()
    {
        QWidget* page = panel_->parentWidget();
        if (page == nullptr)
            return;
        const QRect area = panel_->geometry();
        for (QWidget* field : page->findChildren<QWidget*>()) {
            const int count = field->property(coveredCount).toInt();
            if (field == panel_ || panel_->isAncestorOf(field) || field->isHidden()
                || (field->focusPolicy() == Qt::NoFocus && count == 0))
                continue;
            const QRect place(field->mapTo(page, QPoint(0, 0)), field->size());
            if (!place.intersects(area))
                continue;
            if (count == 0)
                field->setProperty(coveredPolicy, static_cast<int>(field->focusPolicy()));
            field->setProperty(coveredCount, count + 1);
            field->setFocusPolicy(Qt::NoFocus);
            covered_.append(field);
        }
    }

    void uncover()
    {
        for (const QPointer<QWidget>& field : std::as_const(covered_)) {
            if (!field)
                continue;
            const int count = field->property(coveredCount).toInt() - 1;
            if (count > 0) {
                field->setProperty(coveredCount, count);
                continue;
            }
            field->setFocusPolicy(static_cast<Qt::FocusPolicy>(field->property(coveredPolicy).toInt()));
            field->setProperty(coveredCount, QVariant());
            field->setProperty(coveredPolicy, QVariant());
        }
        covered_.clear();
    }

    QFrame* panel_;
    QList<QPointer<QWidget>> covered_;
};

}  // namespace

bool KeyboardFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Polish) {
        if (auto* memo = qobject_cast<QPlainTextEdit*>(watched))
            memo->setTabChangesFocus(true);
        else if (auto* memo = qobject_cast<QTextEdit*>(watched))
            memo->setTabChangesFocus(true);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!isEnter(key) || !pressesOnEnter(watched))
        return false;
    auto* button = static_cast<QAbstractButton*>(watched);
    if (button->isEnabled() && button->isVisible())
        button->click();
    return true;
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

void keepCoveredFieldsOutOfTabOrder(QFrame* panel)
{
    panel->installEventFilter(new CoverFilter(panel));
}

}  // namespace platform

#include "platform/controls.h"

#include "platform/keyboard.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>
#include <QHeaderView>
#include <QMouseEvent>
#include <QGridLayout>
#include <algorithm>
#include <QRadioButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTextCursor>
#include <QValidator>

namespace platform {

RadioGroup::RadioGroup(QWidget* parent, CodeChoice codeChoice)
    : QGroupBox(parent), codeChoice_(codeChoice)
{
    auto* grid = new QGridLayout(this);
    grid->setAlignment(Qt::AlignTop);
    connect(&buttons_, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
    connect(&buttons_, &QButtonGroup::idToggled, this, [this] { keepTabStopOnChoice(); });
}

void RadioGroup::keepTabStopOnChoice()
{
    QAbstractButton* stop = buttons_.checkedButton();
    if (stop == nullptr)
        stop = buttons_.button(0);
    for (QAbstractButton* button : buttons_.buttons()) {
        const Qt::FocusPolicy policy = button->focusPolicy();
        button->setFocusPolicy(button == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                              : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

void RadioGroup::setColumns(int columns)
{
    columns_ = qMax(1, columns);
    layOut();
}

void RadioGroup::layOut()
{
    auto* grid = static_cast<QGridLayout*>(layout());
    for (int i = 0; i < count(); ++i) {
        grid->removeWidget(buttons_.button(i));
        grid->addWidget(buttons_.button(i), i / columns_, i % columns_);
    }
}

void RadioGroup::setItems(const QStringList& items)
{
    const int chosen = itemIndex();
    for (QAbstractButton* button : buttons_.buttons()) {
        buttons_.removeButton(button);
        delete button;
    }
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        button->setObjectName(objectName() + QLatin1Char('_') + QString::number(i));
        buttons_.addButton(button, i);
        button->installEventFilter(this);
        // A child made after its parent was shown stays hidden until shown.
        button->show();
    }
    arrowsChooseAsClick(&buttons_);
    layOut();
    checkItem(chosen);
    keepTabStopOnChoice();
}

QStringList RadioGroup::items() const
{
    QStringList list;
    for (int i = 0; i < count(); ++i)
        list << buttons_.button(i)->text();
    return list;
}

void RadioGroup::setItemText(int index, const QString& text)
{
    if (QAbstractButton* button = buttons_.button(index))
        button->setText(text);
}

QString RadioGroup::itemText(int index) const
{
    const QAbstractButton* button = buttons_.button(index);
    return button ? button->text() : QString();
}

void RadioGroup::setItemIndex(int index)
{
    if (codeChoice_ == CodeChoice::Silent) {
        checkItem(index);
        return;
    }
    if (index == itemIndex() || !buttons_.button(index))
        return;
    checkItem(index);
    emit clicked(index);
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    // An item that had the focus keeps the group's tab stop (the buttons'
    // own rule); once the focus has left the group, the stop goes back to
    // the chosen item.
    if (event->type() == QEvent::FocusOut)
        keepTabStopOnChoice();
    return QGroupBox::eventFilter(watched, event);
}

void RadioGroup::checkItem(int index)
{
    if (QAbstractButton* button = buttons_.button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group never unchecks its last checked button on its own.
    buttons_.setExclusive(false);
    for (QAbstractButton* b : buttons_.buttons())
        b->setChecked(false);
    buttons_.setExclusive(true);
}

Image::Image(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

void Image::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

namespace {

qsizetype codePoints(const QString& text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    return count;
}

// The text up to its last whole character within the limit.
QString firstCharacters(const QString& text, int characters)
{
    qsizetype end = 0;
    for (int n = 0; n < characters && end < text.size(); ++n) {
        end += text.at(end).isHighSurrogate() && end + 1 < text.size()
                       && text.at(end + 1).isLowSurrogate()
                   ? 2
                   : 1;
    }
    return text.left(end);
}

class CharacterLimit : public QValidator {
public:
    CharacterLimit(int characters, QObject* parent) : QValidator(parent), characters_(characters) {}
    State validate(QString& input, int& pos) const override
    {
        if (codePoints(input) <= characters_)
            return Acceptable;
        // What was typed or pasted ends at the cursor: the text after it
        // stays, what comes before it is cut where the field is full.
        const QString rest = firstCharacters(input.mid(pos), characters_);
        const QString before = firstCharacters(input.left(pos), characters_ - static_cast<int>(codePoints(rest)));
        input = before + rest;
        pos = static_cast<int>(before.size());
        return Acceptable;
    }

private:
    int characters_;
};

}  // namespace

void limitLength(QLineEdit* edit, int characters)
{
    // Room for as many characters outside the Basic Multilingual Plane,
    // two units each; the characters themselves are counted below.
    edit->setMaxLength(2 * characters);
    edit->setValidator(new CharacterLimit(characters, edit));
}

void limitLength(QPlainTextEdit* memo, int characters)
{
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, characters] {
        const QString text = memo->toPlainText();
        if (codePoints(text) <= characters)
            return;
        // Cutting the document's tail keeps the cursor and the undo history.
        QTextCursor cursor(memo->document());
        cursor.setPosition(static_cast<int>(firstCharacters(text, characters).size()));
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    });
}

QString buddyCaption(const QWidget* field)
{
    for (const QLabel* label : field->window()->findChildren<QLabel*>()) {
        if (label->buddy() == field && !label->text().trimmed().isEmpty())
            return label->text().trimmed();
    }
    return QString();
}

QTableView* listGrid(QWidget* parent, const char* name)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    // Tab leaves a list: walking its cells one by one helps nobody.
    grid->setTabKeyNavigation(false);
    return grid;
}

QTableView* spaciousListGrid(QWidget* parent, const char* name)
{
    QTableView* grid = listGrid(parent, name);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 8);
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

void setCurrentRow(QTableView* grid, int row)
{
    if (row >= 0 && row < grid->model()->rowCount())
        grid->setCurrentIndex(grid->model()->index(row, 0));
}

bool locateRow(QTableView* grid, QSqlQueryModel& model, const QString& field,
               const std::function<bool(const QString&)>& match)
{
    const int column = model.record().indexOf(field);
    for (int row = 0; row < model.rowCount(); ++row) {
        if (match(model.data(model.index(row, column)).toString())) {
            grid->setCurrentIndex(model.index(row, column));
            return true;
        }
    }
    return false;
}

void showCurrentField(QTableView* grid, QSqlQueryModel& model, const QString& field, QLineEdit* edit)
{
    const int row = grid->currentIndex().row();
    if (row >= 0)
        edit->setText(model.record(row).value(field).toString());
}

void sizeColumnsFromRowsOnScreen(QTableView* grid)
{
    grid->horizontalHeader()->setResizeContentsPrecision(0);
    grid->verticalHeader()->setResizeContentsPrecision(0);
}

void fitColumns(QTableView* grid, int wideColumn)
{
    QHeaderView* header = grid->horizontalHeader();
    // A document of a hundred lines refreshes as fast as one of a single line.
    sizeColumnsFromRowsOnScreen(grid);
    header->setStretchLastSection(false);
    grid->resizeColumnsToContents();
    if (wideColumn >= 0 && wideColumn < header->count())
        header->setSectionResizeMode(wideColumn, QHeaderView::Stretch);
}

QFrame* floatingPanel(QWidget* page, const char* name)
{
    auto* panel = new QFrame(page);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    keepCoveredFieldsOutOfTabOrder(panel);
    return panel;
}

namespace {

class ActivationFilter : public QObject {
public:
    ActivationFilter(QWidget* form, std::function<void()> activate)
        : QObject(form), activate_(std::move(activate))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent()
            && (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate))
            activate_();
        return false;
    }

private:
    std::function<void()> activate_;
};

// Where a window's frame goes to stand at `frameTopLeft`, moved in as far as
// needed to keep the whole frame on the screen's available area. A window
// larger than the area keeps its top left corner (and so its title bar) in
// it.
QPoint frameOnScreen(const QWidget* window, QPoint frameTopLeft)
{
    const QWindow* handle = window->windowHandle();
    // The window's own frame margins: the widget may learn them later.
    const QSize frameSize = window->size().grownBy(handle->frameMargins());
    QPoint at = frameTopLeft;
    if (const QScreen* screen = handle->screen()) {
        const QRect area = screen->availableGeometry();
        at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - frameSize.width())));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - frameSize.height())));
    }
    return at;
}

void moveFrameTo(QWidget* window, QPoint frameTopLeft)
{
    QWindow* handle = window->windowHandle();
    if (!handle)
        return;
    const QMargins frame = handle->frameMargins();
    if (handle->framePosition() != frameTopLeft)
        handle->setPosition(frameTopLeft + QPoint(frame.left(), frame.top()));
}

class PlacementFilter : public QObject {
public:
    PlacementFilter(QWidget* window, QPoint frameTopLeft)
        : QObject(window), window_(window), frameTopLeft_(frameTopLeft)
    {
        waitForFrame_.setInterval(frameWaitStep);
        connect(&waitForFrame_, &QTimer::timeout, this, [this] { placeWhenFramed(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show) {
            window_->removeEventFilter(this);
            shown_.start();
            place();
            placeWhenFramed();
        }
        return false;
    }

private:
    // A desktop frames a window only after it is shown, and may put the
    // frame around the window's place rather than at it (the title bar then
    // stands above the place), or pass over a move asked for while it is
    // still framing the window: the window is placed again by its frame
    // until the frame stands where asked, and after that it is the user's to
    // move. A desktop that gives no frame within the wait never has it
    // placed again. The wait is measured on the clock: on a busy computer
    // the desktop frames a window late. The window takes a move as done when
    // it asks for it, before the desktop answers, so the frame must stand
    // where asked for a while before the window is left to the user: a move
    // the desktop passed over shows as the window's place coming back.
    void placeWhenFramed()
    {
        const QWindow* handle = window_->windowHandle();
        const bool framed = handle && !handle->frameMargins().isNull();
        const bool placed = framed && handle->framePosition() == target();
        if (framed && !placed)
            place();
        if (!placed)
            placedFor_.invalidate();
        else if (!placedFor_.isValid())
            placedFor_.start();
        const bool settled = placed && placedFor_.hasExpired(settledAfter);
        if (!settled && !shown_.hasExpired(frameWaitLimit)) {
            waitForFrame_.start();
            return;
        }
        waitForFrame_.stop();
        deleteLater();
    }

    // Where the frame goes: the place asked for, kept on the screen.
    QPoint target() const { return frameOnScreen(window_, frameTopLeft_); }

    void place() { moveFrameTo(window_, target()); }

    static constexpr int frameWaitStep = 25;       // milliseconds
    static constexpr int frameWaitLimit = 10'000;  // milliseconds
    static constexpr int settledAfter = 300;       // milliseconds

    QWidget* window_;
    QPoint frameTopLeft_;
    QTimer waitForFrame_;
    QElapsedTimer shown_;
    QElapsedTimer placedFor_;
};

}  // namespace

void placeWindow(QWidget* window, QPoint frameTopLeft)
{
    window->installEventFilter(new PlacementFilter(window, frameTopLeft));
}

void keepWholeOnScreen(QWidget* window)
{
    if (!window->isVisible() || !window->windowHandle())
        return;
    moveFrameTo(window, frameOnScreen(window, window->windowHandle()->framePosition()));
}

void setFixedWindowSize(QWidget* window, QSize size)
{
    window->setFixedSize(size);
    Qt::WindowFlags flags = window->windowFlags();
    // Without the customize hint the desktop gives every button back.
    if (!flags.testFlag(Qt::CustomizeWindowHint))
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                 | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    window->setWindowFlags(flags & ~Qt::WindowMaximizeButtonHint);
}

void onActivate(QWidget* form, std::function<void()> activate)
{
    form->installEventFilter(new ActivationFilter(form, std::move(activate)));
}

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

}  // namespace platform

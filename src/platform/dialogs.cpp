#include "platform/dialogs.h"

#include "platform/errors.h"
#include "platform/keyboard.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QStyle>
#include <QInputDialog>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>

Q_LOGGING_CATEGORY(lcDialogs, "ruravevira.dialogs")

namespace dialogs {
namespace {

std::function<QString()> amountTooLargeText;
std::function<QString(platform::Fault)> databaseFailureLead;

QMessageBox::Icon iconOf(Kind kind)
{
    switch (kind) {
    case Kind::Information: return QMessageBox::Information;
    case Kind::Confirmation: return QMessageBox::Question;
    case Kind::Warning: return QMessageBox::Warning;
    case Kind::Error: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

Result resultOf(int button)
{
    switch (button) {
    case QMessageBox::Ok: return mrOk;
    case QMessageBox::Cancel: return mrCancel;
    case QMessageBox::Yes: return mrYes;
    case QMessageBox::No: return mrNo;
    default: return mrNone;
    }
}

// A box as wide as its text and buttons need would cut a short text's title
// to "R... A" in the title bar: the box is kept wide enough for its title
// beside the title bar's icon and buttons.
void keepTitleWhole(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    QFont bold = box.font();
    bold.setBold(true);
    const int title = QFontMetrics(bold).horizontalAdvance(box.windowTitle());
    const int iconAndButtons = 4 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    grid->addItem(new QSpacerItem(title + iconAndButtons, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// The window a box is asked over, active again once the box is answered:
// which window the desktop activates when a box closes is its own choice,
// and a desk whose window is left inactive types into nothing.
class AskingWindow {
public:
    AskingWindow() : window_(QApplication::activeWindow()) {}
    ~AskingWindow()
    {
        if (window_ != nullptr && window_->isVisible())
            window_->activateWindow();
    }
    AskingWindow(const AskingWindow&) = delete;
    AskingWindow& operator=(const AskingWindow&) = delete;

    QWidget* get() const { return window_; }

private:
    QPointer<QWidget> window_;
};

class RealHandler : public Handler {
public:
    Result ask(const Box& box) override
    {
        const AskingWindow asking;
        QMessageBox mb(iconOf(box.kind),
                       box.caption.isEmpty() ? QApplication::applicationName() : box.caption,
                       box.text, buttonsOf(box.buttons), asking.get());
        keepTitleWhole(mb);
        return resultOf(mb.exec());
    }

    std::optional<QString> input(const Input& in) override
    {
        const AskingWindow asking;
        bool ok = false;
        const QString text = QInputDialog::getText(asking.get(), in.caption,
                                                   in.prompt, QLineEdit::Normal, in.value, &ok);
        if (!ok)
            return std::nullopt;
        return text;
    }
};

RealHandler realHandler;
Handler* current = &realHandler;

// After a box the clerk types into the field that has the focus: a refused
// value is typed over, whether the focus came back with the window's
// activation or the handler gave it back to the field that kept it.
Result answered(const Box& box)
{
    const Result result = current->ask(box);
    platform::selectFocusedField();
    return result;
}

}  // namespace

void setHandler(Handler* handler)
{
    current = handler ? handler : &realHandler;
}

void showMessage(const QString& text)
{
    answered({Kind::Information, Buttons::Ok, QString(), text});
}

Result messageDlg(const QString& text, Kind kind, Buttons buttons)
{
    return answered({kind, buttons, QString(), text});
}

bool confirm(const QString& text)
{
    return messageDlg(text, Kind::Confirmation, Buttons::YesNo) == mrYes;
}

void showError(const QString& text)
{
    messageDlg(text, Kind::Error, Buttons::Ok);
}

std::optional<QString> inputQuery(const QString& caption, const QString& prompt,
                                  const QString& value)
{
    std::optional<QString> typed = current->input({caption, prompt, value});
    platform::selectFocusedField();
    return typed;
}

void showException(const std::exception& e)
{
    const auto* error = dynamic_cast<const platform::Error*>(&e);
    if (error && error->fault() == platform::Fault::AmountTooLarge && amountTooLargeText) {
        qCWarning(lcDialogs) << "A handler stopped:" << error->message();
        showError(amountTooLargeText());
        return;
    }
    if (const auto* failure = dynamic_cast<const platform::DbError*>(&e)) {
        showError(databaseFailureText(*failure));
        return;
    }
    showError(QString::fromUtf8(e.what()));
}

void setAmountTooLargeText(std::function<QString()> text)
{
    amountTooLargeText = std::move(text);
}

void setDatabaseFailureText(std::function<QString(platform::Fault)> text)
{
    databaseFailureLead = std::move(text);
}

QString databaseFailureText(const platform::DbError& error)
{
    const QString lead = databaseFailureLead ? databaseFailureLead(error.fault()) : QString();
    return lead.isEmpty() ? error.message() : lead + u'\n' + error.message();
}

bool runGuarded(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        showException(e);
    } catch (...) {
        showError(QStringLiteral("Unknown error"));
    }
    return false;
}

}  // namespace dialogs

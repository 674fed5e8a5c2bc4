/*
 * Runs the behaviour the document screens have in common: switching between browsing and entering,
 * the line panel, the toolbar, the supervisor's permission, deleting and the header's dates.
 * MYMODE tells the state of the document and MYMODE2 that of the line panel, and many handlers
 * branch on one of them, so they are set before the steps that read them. Buttons are wired in
 * FormCreate, and the handlers do the common steps and call hooks such as postLine,
 * startNewDocument or undoEntering for the rest. The product picker and the supervisor panel are
 * held as optionals, so their set-up methods have to run before a handler uses them. At the end
 * stand two helpers that turn numbering and failure texts into dialogs.
 */
#include "documents/document_screen.h"

#include "core/Nuvikfunc.h"
#include "core/captions.h"
#include "core/cmain.h"
#include "core/myVar.h"
#include "core/users.h"
#include "documents/document_rules.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/keyboard.h"
#include "platform/conversions.h"
#include "registries/register_rules.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QTimer>

#include <optional>
#include <utility>

Q_LOGGING_CATEGORY(lcDocumentScreen, "ruravevira.documents")

DocumentScreen::DocumentScreen(documents::NumberingScreen screen, int kind, QWidget* parent)
    : QWidget(parent, Qt::Window), HMPARAMETER(kind), numbering_(screen)
{
    platform::onActivate(this, [this] { FormActivate(); });
}

void DocumentScreen::FormActivate()
{
    if (!FIRSTACTIVE)
        return;
    // Cleared before the work starts, so an activation that arrives while firstActivation still
    // runs, for instance after a dialog closes, returns at the check above.
    FIRSTACTIVE = false;
    const platform::WaitCursor wait;
    LOCK1();
    firstActivation();
}

void DocumentScreen::SHOW_STAGE_MAIN(Mode mode)
{
    MYMODE = mode;
    showMode(mode);
}

void DocumentScreen::beginEntering(Mode mode)
{
    SHOW_STAGE_MAIN(mode);
    FREE1();
    STATEBUTTON(1);
}

void DocumentScreen::leaveEntering()
{
    LOCK1();
    SHOW_STAGE_MAIN(Mode::Normal);
}

void DocumentScreen::showTemporaryNumber()
{
    MRANDOM_INV_NO = documents::temporaryNumber();
    headerFields_.number->setText(MRANDOM_INV_NO);
}

void DocumentScreen::SpeedButton6Click()
{
    if (!mayDiscard())
        return;
    stopEntering();
    showAfterDiscard();
}

// undoEntering comes first, while MYMODE and MRANDOM_INV_NO still describe the document being
// entered; the next steps drop both. Unlike SpeedButton6Click this asks nothing, so a caller that
// needs the clerk's consent gets it beforehand.
void DocumentScreen::stopEntering()
{
    undoEntering();
    leaveEntering();
    MRANDOM_INV_NO.clear();
    STATEBUTTON(4);
}

void DocumentScreen::showChangedDocument()
{
    stopEntering();
    showStoredDocument();
}

// Any kind other than 1 to 3 takes the fourth prefix. The prefixes are those readSettingsRow
// stored last, so the settings must be read before seriesKey is used.
QString DocumentScreen::kindPrefix(int kind) const
{
    switch (kind) {
    case 1: return MPREFIX1;
    case 2: return MPREFIX2;
    case 3: return MPREFIX3;
    default: return MPREFIX4;
    }
}

QString DocumentScreen::seriesKey() const
{
    return documents::seriesKey(kindPrefix(HMPARAMETER), HMPARAMETER);
}

// Returns the whole row as well, so a caller can take further settings from the same read.
systemSettings::Row DocumentScreen::readSettingsRow()
{
    const systemSettings::Row row = systemSettings::read(Database2);
    MPREFIX1 = settingText(row, "prefix1");
    MPREFIX2 = settingText(row, "prefix2");
    MPREFIX3 = settingText(row, "prefix3");
    MPREFIX4 = settingText(row, "prefix4");
    return row;
}

QString DocumentScreen::settingText(const systemSettings::Row& row, const char* column)
{
    return row.value(QString::fromLatin1(column)).toString();
}

QString DocumentScreen::language() const
{
    return myVar::M_LANGQUE;
}

void DocumentScreen::LOCK1()
{
    for (QLineEdit* e : headerFields_.all)
        e->setReadOnly(true);
}

// Runs at every start of entering, hence the unique connection: plain ones would pile up and call
// dueFollowsTerm once for each earlier entry. The call at the end settles the due date field for
// the term already shown, which sends no change signal.
void DocumentScreen::FREE1()
{
    for (QLineEdit* e : headerFields_.typed)
        e->setReadOnly(false);
    for (QLineEdit* e : headerFields_.computed)
        e->setReadOnly(true);
    // However the term changes while the document is entered (chosen from
    // the list, typed, set by the party picked), the due date follows it.
    if (header_.term)
        connect(header_.term, &QComboBox::currentTextChanged, this, &DocumentScreen::dueFollowsTerm,
                Qt::UniqueConnection);
    dueFollowsTerm();
}

void DocumentScreen::dueFollowsTerm()
{
    if (!header_.term || !header_.due)
        return;
    // The due date can be typed under the term "M" while entering; in other cases it is read-only.
    header_.due->setReadOnly(!entering() || header_.term->currentText() != QLatin1String("M"));
}

// State 1 means entering; any other value, such as the 4 of stopEntering and the 5 of browseSaved,
// counts as browsing here. refineButtons comes last so that it can override what the lists have
// set.
void DocumentScreen::STATEBUTTON(int state)
{
    const bool entering = state == 1;
    for (QWidget* w : buttons_.whileEntering)
        w->setEnabled(entering);
    for (QWidget* w : buttons_.whileBrowsing)
        w->setEnabled(!entering);
    for (QWidget* w : buttons_.shownBrowsing)
        w->setVisible(!entering);
    refineButtons(entering);
}

QString DocumentScreen::inScreenLanguage(const captions::Texts& texts) const
{
    return captions::message(texts, language());
}

bool DocumentScreen::acceptsLineDiscount(double discount, QLineEdit* field)
{
    static const captions::Texts OUT_OF_RANGE = {"ส่วนลดต้องอยู่ระหว่าง 0 ถึง 100 % ...",
                                                 "The discount must be from 0 to 100 % ...",
                                                 "ສ່ວນຫຼຸດຕ້ອງຢູ່ລະຫວ່າງ 0 ຫາ 100 % ..."};
    if (documents::lineDiscountAllowed(discount))
        return true;
    refuseLineField(field, inScreenLanguage(OUT_OF_RANGE));
    return false;
}

// The message comes first and the focus after it, because closing a dialog moves the focus itself;
// selectFocusedField then works on the field that has it. With Retry::Ok the whole OK step,
// Button2Click, is handed over to be repeated from this field, so its checks start again from the
// first.
void DocumentScreen::refuseLineField(QLineEdit* field, const QString& message, Retry retry)
{
    dialogs::showMessage(message);
    field->setFocus();
    platform::selectFocusedField();
    if (retry == Retry::Ok)
        platform::enterRetries(field, [this] { Button2Click(); });
}

bool DocumentScreen::lineNumberHeld(QLineEdit* number, Retry retry)
{
    if (Nuvikfunc::holdsAmount(number->text()))
        return true;
    refuseLineField(number, registers::badNumberMessage(platform::buddyCaption(number)), retry);
    return false;
}

// Language 2 is given the text of language 1, and anything but 1 and 2 the text of 0, so a set
// used here needs no third text.
QString DocumentScreen::thaiOrEnglish(const captions::Texts& texts) const
{
    const QString lang = language();
    return captions::message(texts, lang == QLatin1String("1") || lang == QLatin1String("2")
                                        ? QStringLiteral("1")
                                        : QStringLiteral("0"));
}

void DocumentScreen::say(const captions::Texts& texts) const
{
    captions::say(texts, language());
}

const captions::Texts DocumentScreen::BILL_DISCOUNT_REFUSED = {"ข้อมูล ส่วนลดรวม ไม่ถูกต้อง ...",
                                                               "Total Discount Error ...", ""};

// A set may leave a language empty, as BILL_DISCOUNT_REFUSED does with its third text; the message
// of language 1 then stands in, so the clerk does not get an empty box.
QString DocumentScreen::refusalText(const captions::Texts& text) const
{
    const QString shown = inScreenLanguage(text);
    return shown.isEmpty() ? captions::message(text, QStringLiteral("1")) : shown;
}

void DocumentScreen::showRefusal(const captions::Texts& text, QWidget* field) const
{
    dialogs::showMessage(refusalText(text));
    if (field)
        field->setFocus();
}

void DocumentScreen::showSavedNotice()
{
    if (savedNotice_.text) {
        if (const QString text = inScreenLanguage(*savedNotice_.text); !text.isEmpty())
            savedNotice_.label->setText(text);
    }
    savedNotice_.label->show();
    savedNotice_.label->raise();
    // Remembered so that savedNoticeEnded can tell whether the clerk has gone on to another code
    // while the notice was up.
    codeAtNotice_ = linePanel_.codeField->text();
    savedNotice_.timer->start();
}

// Empties the code field if it still holds what it held when the notice appeared. With A100 at
// that moment, an A100 still there is cleared, while a B2 typed meanwhile stays. productTakenSince
// covers the case the texts cannot show: the same code taken again for the next line.
void DocumentScreen::savedNoticeEnded(bool productTakenSince)
{
    savedNotice_.label->hide();
    savedNotice_.timer->stop();
    if (!productTakenSince && linePanel_.codeField->text() == codeAtNotice_)
        linePanel_.codeField->clear();
}

void DocumentScreen::showFailure(const char* action, const platform::Error& error, const QString& lockText) const
{
    documents::showFailure(numbering_, language(), action, error, lockText);
}

bool DocumentScreen::confirmed(const QString& question) const
{
    return dialogs::confirm(question);
}

void DocumentScreen::BitBtn1Click()
{
    // Set before the two calls, since both INIT_ADD and FINDNAMEPRODUCT test for Mode::Add and
    // would skip the new line otherwise.
    MYMODE2 = Mode::Add;
    INIT_ADD();
    FINDNAMEPRODUCT(2);
}

void DocumentScreen::BitBtn3Click()
{
    if (!mayChangeLines())
        return;
    if (!hasLines()) {
        say(*linePanel_.noLineToEdit);
        return;
    }
    // Loads the chosen row explicitly. With the panel already open, moving in the grid does not
    // load a row, because the handler in connectButtons acts in Mode::Normal alone; without this
    // call the panel would edit the line shown before.
    DataSource4DataChange();
    MYMODE2 = Mode::Edit;
    closeAroundLinePanel(true);
    showLineMode();
    FINDNAMEPRODUCT(1);
}

void DocumentScreen::INIT_ADD()
{
    if (MYMODE2 == Mode::Add) {
        closeAroundLinePanel(true);
        linePanel_.panel->show();
        linePanel_.panel->raise();
    }
    showLineMode();
    if (MYMODE2 != Mode::Add)
        return;
    emptyWorkingLine();
    linePanel_.codeField->setFocus();
}

// Rows alone are not enough: one of them must be the current row, as Edit and Delete work on that
// one. A grid without a model counts as empty.
bool DocumentScreen::hasLines() const
{
    const QAbstractItemModel* lines = linePanel_.lines->model();
    return lines && lines->rowCount() > 0 && linePanel_.lines->currentIndex().isValid();
}

// The mode goes back to Normal first, so showLineMode shows the browsing state and moves in the
// grid load lines again.
void DocumentScreen::closeLinePanel()
{
    MYMODE2 = Mode::Normal;
    showLineMode();
    closeAroundLinePanel(false);
    enableToolbar(true);
    linePanelClosed();
    linePanel_.panel->hide();
}

void DocumentScreen::Button1Click()
{
    closeLinePanel();
    linePanel_.lines->setFocus();
}

void DocumentScreen::closeAroundLinePanel(bool closed)
{
    linePanel_.header->setEnabled(!closed);
    for (QWidget* w : linePanel_.closedWhileOpen)
        w->setEnabled(!closed);
}

void DocumentScreen::FormClose()
{
    Database1.close();
    Database2.close();
}

void DocumentScreen::showTotalAmounts(const TotalAmounts& amounts)
{
    // A screen may lack the net, discount or tax label; a null one is skipped. With this format
    // 1234.5 is shown as 1,234.50.
    const auto show = [](QLabel* label, double amount) {
        if (label)
            label->setText(convert::FormatFloat(QStringLiteral("##,###,##0.00"), amount));
    };
    show(totals_.net, amounts.net);
    show(totals_.discount, amounts.discount);
    show(totals_.tax, amounts.tax);
    for (QLabel* grand : totals_.grand)
        show(grand, amounts.grand);
    // Only kinds 2 and 4 show the tax widgets. The tax label is filled for the other kinds too, so
    // its text alone does not tell that tax applies.
    const bool withTax = HMPARAMETER == 2 || HMPARAMETER == 4;
    for (QWidget* w : totals_.taxOnly)
        w->setVisible(withTax);
}

// Missing single labels are left out, but those in totals_.grand are taken as they are and must
// not be null: SpeedButton1Click calls clear() on every label returned.
QList<QLabel*> DocumentScreen::totalAmountLabels() const
{
    QList<QLabel*> labels = totals_.grand;
    for (QLabel* label : {totals_.net, totals_.discount, totals_.tax}) {
        if (label)
            labels << label;
    }
    return labels;
}

void DocumentScreen::closeEvent(QCloseEvent* e)
{
    FormClose();
    e->accept();
}

// Meant to be called while the screen's own members still exist. Qt deletes child widgets in the
// base destructor, after the members of the derived classes are gone, and a signal a child sends
// then would run a handler on destroyed members. Connections among the children themselves are
// left in place.
void DocumentScreen::hideBeforeDestruction()
{
    hide();
    for (QObject* control : findChildren<QObject*>())
        disconnect(control, nullptr, this, nullptr);
}

// ---------------------------------------------------------------------------
// The line panel's product list, the line post and delete

void DocumentScreen::FINDNAMEPRODUCT(int mode)
{
    showProductList();
    enableToolbar(false);
    // Mode 1 opens the panel on a stored line. Any other mode prepares a new one, and when MYMODE2
    // is not Add it returns early, after the product list is shown and the toolbar disabled but
    // without moving the focus.
    if (mode == 1) {
        showEditedLine();
    } else {
        if (MYMODE2 != Mode::Add)
            return;
        lineFields_.post->setEnabled(true);
        for (QLineEdit* e : lineFields_.emptiedForNewLine)
            e->clear();
        // The starting figures go in after the emptying, so they remain even if one of these
        // fields is also in emptiedForNewLine.
        lineFields_.quantity->setText(QStringLiteral("1"));
        lineFields_.price->setText(QStringLiteral("0"));
        lineFields_.discount->setText(QStringLiteral("0"));
        startNewLine();
    }
    linePanel_.codeField->setFocus();
}

void DocumentScreen::Button11Click()
{
    picker_->reload();
}

void DocumentScreen::RadioGroup1Click()
{
    // The change of search field is taken up before the reload, so that the list is not filled by
    // the previous choice.
    searchByChanged();
    picker_->reload();
    linePanel_.codeField->setFocus();
}

void DocumentScreen::MaskEdit1Enter()
{
    for (QWidget* w : lineFields_.shownWithCode)
        w->show();
    countStock();
    picker_->enableList();
}

// The language is passed as a function instead of a text, so the picker can ask for the current
// one whenever it needs it. The handlers capture this screen, so the picker must not outlive it;
// as a member it does not. A second call replaces the first picker.
void DocumentScreen::setUpProductPicker(const ProductPicker::Controls& controls, ProductPicker::Config config)
{
    picker_.emplace(controls, Database2, [this] { return language(); }, std::move(config),
                    ProductPicker::Handlers{[this] { RadioGroup1Click(); }, [this] { MaskEdit1KeyPress(); },
                                            [this] { DBGrid3CellClick(); }, [this] { DBGrid3KeyPress(); },
                                            [this] { Button11Click(); }});
}

// The checks run from product to figures to stock, and the first refusal ends the step with
// nothing posted. The number check has to precede the discount check, because StrToFloat needs a
// text already known to be a number. takeStoredHeader is reached only after postLine has returned,
// so an exception from the post skips it.
void DocumentScreen::Button2Click()
{
    if (!takeLineProduct())
        return;
    // A number that is no amount within the money range is named by its
    // label, as a refused header field is.
    for (QLineEdit* number : lineFields_.numbers) {
        if (!lineNumberHeld(number))
            return;
    }
    // Negative quantities and prices correct a line; a discount beyond the
    // whole amount, or below none, corrects nothing.
    if (!acceptsLineDiscount(convert::StrToFloat(lineFields_.discount->text()), lineFields_.discount))
        return;
    if (!lineStockAllows())
        return;
    postLine();
    takeStoredHeader();
}

void DocumentScreen::BitBtn2Click()
{
    if (!mayChangeLines())
        return;
    if (!hasLines()) {
        dialogs::showMessage(thaiOrEnglish(*lineFields_.noLineToDelete));
        return;
    }
    deleteChosenLine();
    takeStoredHeader();
}

void DocumentScreen::backToBrowsing()
{
    openForBrowsing();
    leaveEntering();
}

QString DocumentScreen::timeOfDay()
{
    return Nuvikfunc::STRING_TIME(convert::TimeToStr(convert::Time()));
}

// leaveEntering locks the fields and resets the mode but does not touch the buttons, so they are
// set to browsing here.
void DocumentScreen::browseSaved()
{
    STATEBUTTON(5);
    backToBrowsing();
}

// ---------------------------------------------------------------------------
// The document shown: creation, toolbar, header, search tab and permission

void DocumentScreen::FormCreate()
{
    FIRSTACTIVE = true;
    platform::placeWindow(this, {2, 1});
    platform::escapeCloses(linePanel_.panel, [this] { Button1Click(); });
    for (QWidget* w : hiddenUntilActive_)
        w->hide();
    Database1.setDatabaseName(myVar::MPROVIDER);
    Database2.setDatabaseName(myVar::MPROVIDER);
    connectButtons();
    followLogins();
    formCreated();
    // The saved notice's timer runs once as the screen opens.
    if (savedNotice_.timer) {
        // The interval is set here once; showSavedNotice starts the timer without one and so
        // relies on these 500 ms.
        savedNotice_.timer->setInterval(500);
        savedNotice_.timer->start();
    }
}

// The grid's selection model is connected as it is at this moment. Qt makes a new one with each
// setModel, so the lines grid needs its model beforehand, and a model set later would leave this
// connection behind on the old one.
void DocumentScreen::connectButtons()
{
    const std::pair<QAbstractButton*, void (DocumentScreen::*)()> handlers[] = {
        {toolbar_.add, &DocumentScreen::SpeedButton1Click},
        {toolbar_.edit, &DocumentScreen::SpeedButton4Click},
        {toolbar_.remove, &DocumentScreen::SpeedButton3Click},
        {toolbar_.search, &DocumentScreen::SpeedButton5Click},
        {toolbar_.exit, &DocumentScreen::SpeedButton2Click},
        {toolbar_.discard, &DocumentScreen::SpeedButton6Click},
        {toolbar_.save, &DocumentScreen::Button88Click},
        {header_.partyPicker, &DocumentScreen::Button10Click},
        {linePanel_.buttons.add, &DocumentScreen::BitBtn1Click},
        {linePanel_.buttons.edit, &DocumentScreen::BitBtn3Click},
        {linePanel_.buttons.remove, &DocumentScreen::BitBtn2Click},
        {linePanel_.buttons.close, &DocumentScreen::Button1Click},
        {lineFields_.post, &DocumentScreen::Button2Click},
    };
    // A screen that lacks one of these buttons leaves its pointer null, and the entry is passed
    // over.
    for (const auto& [button, handler] : handlers) {
        if (button)
            connect(button, &QAbstractButton::clicked, this, handler);
    }
    // While a line is entered, the lines grid beside the panel only chooses
    // the line Edit opens next: the line the panel shows is the one its OK
    // writes, never the product or the figures of the row the grid moved to.
    connect(linePanel_.lines->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (MYMODE2 == Mode::Normal)
            DataSource4DataChange();
    });
}

void DocumentScreen::SpeedButton2Click()
{
    close();
}

// Turning the toolbar on does not by itself bring Add back: that button also needs mayAdd().
// Turning it off disables all five.
void DocumentScreen::enableToolbar(bool on)
{
    for (QAbstractButton* b : {toolbar_.add, toolbar_.edit, toolbar_.remove, toolbar_.search, toolbar_.exit}) {
        if (b)
            b->setEnabled(on && (b != toolbar_.add || mayAdd()));
    }
}

void DocumentScreen::SpeedButton4Click()
{
    if (!mayEdit())
        return;
    beginEntering(Mode::Edit);
    editBegun();
}

void DocumentScreen::SpeedButton3Click()
{
    if (documentDelete_.askPermission && !permitted())
        return;
    CANCELPRODUCT();
}

// The clerk is asked twice, with the check for refusal in between, so a document that cannot be
// deleted never reaches the second question. A no to that one does not stop the delete here: the
// answer goes to d.remove, which decides what it means. The wait cursor starts after the question,
// so it does not cover the dialog. d.shown hears of a failure through the callback and of other
// results through the returned outcome; with no outcome nothing more is shown.
void DocumentScreen::CANCELPRODUCT()
{
    // Asked in Thai on every screen.
    static const QString CONFIRM_DELETE_AGAIN = QStringLiteral("ยืนยันการลบใบสำคัญ .. ");
    const DeleteSteps& d = documentDelete_;
    const std::optional<DeleteOutcome> outcome = commitConfirmed(
        thaiOrEnglish(*d.question), "delete",
        [&] {
            if (d.refused())
                return DeleteOutcome::Refused;
            const bool confirmedAgain = confirmed(CONFIRM_DELETE_AGAIN);
            const platform::WaitCursor wait;
            return d.remove(confirmedAgain);
        },
        d.lockText, [&](const platform::Error&) { d.shown(DeleteOutcome::Failed); });
    if (outcome)
        d.shown(*outcome);
}

const QString DocumentScreen::DOCUMENT_HAS_LINES = QStringLiteral("มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน...");

// Returns true in all cases, so a check for refusal can show its reason and refuse in one return
// statement.
bool DocumentScreen::deleteRefused(const QString& why)
{
    dialogs::showMessage(why);
    return true;
}

void DocumentScreen::SpeedButton5Click()
{
    search_->open();
    searchOpened();
}

void DocumentScreen::DBGrid4CellClick()
{
    search_->showChosen();
}

void DocumentScreen::Button6Click()
{
    search_->close();
}

void DocumentScreen::setUpSupervisorPanel(SupervisorPanel::Controls controls, bool& permission, bool levelGives)
{
    levelGivesPermission_ = levelGives;
    connect(controls.logIn, &QAbstractButton::clicked, this, &DocumentScreen::Button16Click);
    connect(controls.withdraw, &QAbstractButton::clicked, this, &DocumentScreen::Button15Click);
    connect(controls.quit, &QAbstractButton::clicked, this, &DocumentScreen::Button17Click);
    supervisor_.emplace(std::move(controls), Database1, permission);
}

// Ties the permission and the staff field to the program's logins. A logout withdraws the
// permission; a sign-in gives it for levels 1 to 3 where levelGivesPermission_ is set, so level 2
// gives it and level 4 takes it away. loggedOutSince_ stays set from a logout until somebody goes
// to work or staffPicked accepts a name, and nobodyAtWork refuses in between.
void DocumentScreen::followLogins()
{
    users::LoginEvents& events = users::loginEvents();
    connect(&events, &users::LoginEvents::loggedOut, this, [this] {
        loggedOutSince_ = true;
        if (supervisor_)
            supervisor_->loginChanged(false);
    });
    connect(&events, &users::LoginEvents::signedIn, this, [this](int level) {
        if (supervisor_)
            supervisor_->loginChanged(levelGivesPermission_ && level >= 1 && level <= 3);
    });
    connect(&events, &users::LoginEvents::wentToWork, this, [this] {
        // The exchange stands first so that the flag is reset in every mode. With the test of
        // MYMODE in front, a screen that is browsing would keep the flag, and nobodyAtWork would
        // go on refusing although a clerk is at work again.
        if (!std::exchange(loggedOutSince_, false) || MYMODE != Mode::Add)
            return;
        // The document being added goes under the clerk at work now, as
        // its Add would have put it.
        if (auto* list = qobject_cast<QComboBox*>(header_.staff))
            list->setEditText(myVar::M_USER_NAME);
        else if (auto* field = qobject_cast<QLineEdit*>(header_.staff))
            field->setText(myVar::M_USER_NAME);
    });
    // A name the clerk picks or types in the staff field.
    QLineEdit* typed = qobject_cast<QLineEdit*>(header_.staff);
    // An editable list needs both signals: activated for a choice from the list, textEdited for
    // typing. Neither is sent when the program sets the text, so the name put in by the handler
    // above does not count as picked. For a list that is not editable lineEdit() is null, and the
    // check below skips it.
    if (auto* list = qobject_cast<QComboBox*>(header_.staff)) {
        connect(list, &QComboBox::activated, this, &DocumentScreen::staffPicked);
        typed = list->lineEdit();
    }
    if (typed)
        connect(typed, &QLineEdit::textEdited, this, &DocumentScreen::staffPicked);
}

// With MPASS outside 1 to 5 a name in the staff field changes nothing, and nobodyAtWork keeps
// refusing.
void DocumentScreen::staffPicked()
{
    if (cmain::MPASS >= 1 && cmain::MPASS <= 5)
        loggedOutSince_ = false;
}

// Returns true even where the screen has no text for it, so the caller must stop without relying
// on a message having been shown.
bool DocumentScreen::nobodyAtWork() const
{
    if (!loggedOutSince_)
        return false;
    if (noStaffText_)
        showRefusal(*noStaffText_, header_.staff);
    return true;
}

// Does not wait for the supervisor: it opens the panel and returns false, so the step that asked
// ends and the clerk has to repeat it once permission is given. The focused widget is noted before
// the panel opens, as opening it may move the focus; Button16Click returns there.
bool DocumentScreen::permitted()
{
    if (supervisor_->given())
        return true;
    askedFrom_ = QApplication::focusWidget();
    supervisor_->open();
    return false;
}

bool DocumentScreen::mayChangeLines()
{
    return permitted();
}

void DocumentScreen::Button16Click()
{
    supervisor_->check();
    if (!supervisor_->given())
        return;
    // Granted, the clerk goes on where the permission was asked: the next
    // Enter repeats that step instead of withdrawing the permission.
    if (askedFrom_ && askedFrom_->isVisible() && askedFrom_->isEnabled())
        askedFrom_->setFocus();
    else
        linePanel_.lines->setFocus();
}

void DocumentScreen::Button15Click()
{
    supervisor_->close();
}

void DocumentScreen::Button17Click()
{
    supervisor_->close();
}

QString DocumentScreen::DECODE_SALE_NO(const QString& name)
{
    return documents::DECODE_SALE_NO(Database2, name);
}

void DocumentScreen::SpeedButton1Click()
{
    // A new document reads the file through both connections (the lists it
    // offers, the working staff member's code). The file is taken before
    // anything of the screen changes: when another program holds it past
    // the busy wait, the Add fails here and the screen stays as it was.
    std::optional<platform::ReadHold> reading;
    try {
        // Held in an optional outside the try block so that it lasts to the end of the method and
        // covers startNewDocument, not just the opening.
        reading.emplace(std::initializer_list<platform::Connection*>{&Database1, &Database2});
    } catch (const platform::DbError& e) {
        showFailure("add", e, QString());
        return;
    }
    beginEntering(Mode::Add);
    for (QLineEdit* e : headerFields_.all)
        e->clear();
    // Set after the loop above, which would otherwise empty the discount again.
    header_.discount->setText(QStringLiteral("0"));
    header_.term->setCurrentIndex(0);
    showTemporaryNumber();
    startNewDocument(convert::DateToStr(convert::Date()));
    for (QLabel* l : totalAmountLabels())
        l->clear();
}

// Under "M" the typed date stays as it is, and that early return is why an empty typed date can be
// passed below. An invalid document date also leaves the due date unchanged, where
// documents::dueDate could throw. The term goes as its index, so the fourth entry is "3"; a text
// matching no entry has index -1 and is passed as the text itself.
void DocumentScreen::CALCDUEDATE()
{
    dueFollowsTerm();
    if (header_.term->currentText() == QLatin1String("M"))
        return;
    if (!Nuvikfunc::VALIDTHAIDATE(*header_.dateValue))
        return;
    const int term = header_.term->currentIndex();
    *header_.dueValue = documents::dueDate(
        *header_.dateValue, term >= 0 ? QString::number(term) : header_.term->currentText(), QString());
    header_.due->setText(*header_.dueValue);
}

// The field is copied to dateValue first, because CALCDUEDATE computes from that value and not
// from the field.
void DocumentScreen::DBEdit1Exit()
{
    if (!entering())
        return;
    *header_.dateValue = header_.date->text();
    CALCDUEDATE();
}

void DocumentScreen::ComboBox1CloseUp()
{
    // A document shown while browsing keeps its due date.
    if (!entering())
        return;
    CALCDUEDATE();
    termChosen();
}

void DocumentScreen::Button10Click()
{
    header_.staff->setFocus();
    openPartyPicker();
}

void DocumentScreen::Edit2KeyPress()
{
    if (!entering())
        return;
    const QString code = header_.party->text();
    // A lone "+" is left alone: it is neither looked up as a code nor treated as empty.
    if (code.isEmpty())
        partyCodeEmpty();
    else if (code != QLatin1String("+"))
        lookUpPartyCode();
}

// The texts are matched to partyFields by position, so that list must hold eight fields in this
// same order, with address4 directly after address2.
void DocumentScreen::showParty(const PartyTexts& party)
{
    const std::array<QString, 8> texts = {party.code, party.name, party.address1, party.address2,
                                          party.address4, party.zip, party.phone, party.fax};
    for (std::size_t i = 0; i < texts.size(); ++i)
        header_.partyFields[i]->setText(texts[i]);
}

void DocumentScreen::refuseUnknownParty()
{
    dialogs::showMessage(QStringLiteral("ไม่พบ รหัสลูกค้านี้.."));
    header_.party->clear();
    header_.party->setFocus();
}

// While browsing, focus that reaches the term list is passed on to the due date, along with its
// reason. The list's inner line edit is tested too, because in an editable combo box that is the
// widget which can receive the event. The event still goes to the base class and is not swallowed.
bool DocumentScreen::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FocusIn && MYMODE == Mode::Normal
        && (watched == header_.term || watched == header_.term->lineEdit()))
        platform::handFocusOn(header_.term, header_.due, static_cast<QFocusEvent*>(e)->reason());
    return QWidget::eventFilter(watched, e);
}

void DocumentScreen::showHeaderTexts(const HeaderTexts& texts)
{
    headerFields_.number->setText(texts.number);
    header_.date->setText(texts.date);
    header_.due->setText(texts.due);
    header_.reference->setText(texts.reference);
    header_.discount->setText(texts.discount);
    // A text that is no number, or an index outside the list, selects the first entry: with 25
    // entries both "30" and "-1" give 0.
    const int term = convert::StrToIntDef(texts.term, 0);
    header_.term->setCurrentIndex(term >= 0 && term < header_.term->count() ? term : 0);
}

namespace documents {

// Cancelling the box counts as taking the default answer, so a number comes back either way. The
// warnings of CHKNEW_NO inform and do not block: the number is returned even when some were shown,
// and the question is not repeated.
QString askFirstNumber(NumberingScreen screen, const QString& language)
{
    const FirstNumberBox box = firstNumberBox(screen, language);
    const QString NEW_NO =
        dialogs::inputQuery(box.title, box.prompt, box.defaultAnswer).value_or(box.defaultAnswer);
    for (const QString& warning : CHKNEW_NO(NEW_NO))
        dialogs::showMessage(warning);
    return NEW_NO;
}

// The error's own message goes to the log, while the clerk sees the texts chosen by screen,
// language and kind of fault, one dialog after another.
void showFailure(NumberingScreen screen, const QString& language, const char* action,
                 const platform::Error& error, const QString& lockText)
{
    qCWarning(lcDocumentScreen).noquote() << action << "failed:" << error.message();
    for (const QString& text : failureMessages(screen, language, error.fault(), lockText))
        dialogs::showMessage(text);
}

}  // namespace documents

#pragma once
// The base of the two document screens: the stay screen (kinds 1 and 2) and
// the purchase screen (kinds 3 and 4). Both hold one document at a time, a
// header typed in fields and lines entered one by one in a line panel; what
// they share lives here once: the two connections, the modes of the
// document and of the line panel, the kind and its series, the lock and free
// of the header fields and the button states from the screen's own tables,
// the screen language, the line panel's open and close, and the write
// skeleton: the numbering protocol of a header save, the question before a
// delete, and the failure path (log the cause, show the screen's text).
//
// The screens fill their tables (headerFields_, buttons_, linePanel_,
// lineFields_) as they build their controls; the base never names a control
// of its own.

#include "core/mode.h"
#include "core/systemSettings.h"
#include "documents/document_numbering.h"
#include "documents/product_picker.h"
#include "documents/search_tab.h"
#include "documents/supervisor_panel.h"
#include "platform/database.h"
#include "platform/errors.h"

#include <QPointer>
#include <QList>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <type_traits>

class QAbstractButton;
class QAbstractItemView;
class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;

namespace captions {
struct Texts;
}

namespace documents {

// Asks for the first running number of a new series in the screen's box and
// shows the CHKNEW_NO warnings about the answer, one message each. A box
// closed without OK answers the default. The answer is returned as typed:
// GET_RUN_BILL2 refuses one that is not six ASCII digits.
QString askFirstNumber(NumberingScreen screen, const QString& language);

// What a document screen does with a failure it caught: logs it with its
// cause (`action` says what was being done) and shows the screen's message.
// A refused number shows the numbering's failure text, then the save's
// refusal; a lock shows `lockText` where the action has a lock text of its
// own, else the screen's.
void showFailure(NumberingScreen screen, const QString& language, const char* action,
                 const platform::Error& error, const QString& lockText = QString());

}  // namespace documents

class DocumentScreen : public QWidget {
    Q_OBJECT

public:
    // Connections first, so the models of the screens that read through
    // them go before them.
    platform::Connection Database1{platform::Connection::Mode::ReadWrite};
    platform::Connection Database2{platform::Connection::Mode::ReadOnly};

    Mode MYMODE = Mode::Normal;   // the open document
    Mode MYMODE2 = Mode::Normal;  // the line panel
    int HMPARAMETER;              // the kind
    bool FIRSTACTIVE = true;
    QString MPREFIX1, MPREFIX2, MPREFIX3, MPREFIX4;  // the settings row's prefixes of kinds 1..4
    QString MRANDOM_INV_NO;  // the temporary number of the document being added

    // A document is being added or edited.
    bool entering() const { return MYMODE == Mode::Add || MYMODE == Mode::Edit; }

    // The prefix of a kind 1..4, and the series key of this screen's kind.
    QString kindPrefix(int kind) const;
    QString seriesKey() const;

    // The screen language: "0" Thai, "1" English, "2" Lao.
    QString language() const;

    // Every header field read-only (browsing); the typed ones open, the
    // computed ones (number, due date) kept read-only (Add, Edit), the due
    // date typeable only under the term "M" (dueFollowsTerm).
    void LOCK1();
    void FREE1();
    // The due date is typed only under the term "M", while the document is
    // entered; under any other term the term computes it, and it is
    // read-only.
    void dueFollowsTerm();

    // The toolbar and buttons for a document being entered (state 1: Add,
    // Edit) or browsed (any other state).
    void STATEBUTTON(int state);

    // The document's mode changes: each screen shows it its own way
    // (showMode).
    void SHOW_STAGE_MAIN(Mode mode);

    // Add or Edit begins: the mode shown, the typed header fields opened and
    // the toolbar for a document being entered.
    void beginEntering(Mode mode);
    // Add or Edit ends (saved or discarded): every header field read-only
    // and the mode shown as browsing. The toolbar follows with STATEBUTTON,
    // after what the screen must do first.
    void leaveEntering();
    // A document being added goes under a new temporary number until its
    // save gives it the series' next one; the number field shows it.
    void showTemporaryNumber();
    // Discard: the document being added or edited is left unsaved, its
    // temporary number forgotten, the screen back to browsing and showing
    // the document it showed before.
    void SpeedButton6Click();

    // The first activation reads the settings and fills the screen; later
    // ones change nothing.
    void FormActivate();
    void FormClose();

    // The line panel, where the lines are added and edited one at a time.
    void BitBtn1Click();  // add lines
    void BitBtn3Click();  // edit the line chosen in the grid
    // A new line in Add: the working line emptied and the code field
    // focused for the next product.
    void INIT_ADD();
    void Button1Click();  // close the panel, back to the lines grid

    // The product list of the line panel, opened for a new line (2) or the
    // edited one (1).
    void FINDNAMEPRODUCT(int mode);

protected:
    DocumentScreen(documents::NumberingScreen screen, int kind, QWidget* parent);

    // The header fields, by what Add and Edit do with them.
    struct HeaderFields {
        QList<QLineEdit*> all;       // every field LOCK1 makes read-only
        QList<QLineEdit*> typed;     // opened for typing by FREE1
        QList<QLineEdit*> computed;  // kept read-only by FREE1
        QLineEdit* number = nullptr; // the document's number
    };
    HeaderFields headerFields_;

    // The toolbar and button states: what a document being entered enables
    // and what it takes away. Browsing is the reverse; what depends on more
    // than the mode the screen sets in refineButtons, after the table.
    struct ButtonStates {
        QList<QWidget*> whileEntering;  // enabled only while a document is entered
        QList<QWidget*> whileBrowsing;  // enabled only while browsing
        QList<QWidget*> shownBrowsing;  // hidden while a document is entered
    };
    ButtonStates buttons_;
    virtual void refineButtons(bool entering) = 0;
    virtual void firstActivation() = 0;
    virtual void showMode(Mode mode) = 0;

    // The settings row (empty when the table has none), read at the first
    // activation; the prefixes of kinds 1..4 are taken from it here, the
    // rest by each screen.
    systemSettings::Row readSettingsRow();
    static QString settingText(const systemSettings::Row& row, const char* column);
    // The saved notice: a label shown for a moment after a save, its text
    // in the screen language (the label keeps its caption where the
    // language has none, or where the screen gives no text), hidden when
    // the timer runs out; the screen connects the timer to its handler.
    struct SavedNotice {
        QLabel* label = nullptr;
        QTimer* timer = nullptr;
        const captions::Texts* text = nullptr;
    };
    SavedNotice savedNotice_;
    void showSavedNotice();
    // The notice's time is up (its timer also runs once as the screen
    // opens): it is hidden, and the code field loses the code it showed when
    // the notice came up, the posted line's; a code typed since, or a product
    // taken since (`productTakenSince`), stays for its OK.
    void savedNoticeEnded(bool productTakenSince);

    // A text in the screen language; empty where the language has none.
    QString inScreenLanguage(const captions::Texts& texts) const;
    // A question or refusal given in Thai and English only: a Lao screen
    // gets the English text.
    QString thaiOrEnglish(const captions::Texts& texts) const;
    // A message in the screen language; nothing where the language has none.
    void say(const captions::Texts& texts) const;

    // A line discount is a percentage of the line from 0 to 100: outside it
    // the screen says so and the field is refused (refuseLineField).
    bool acceptsLineDiscount(double discount, QLineEdit* field);
    // A field of the line panel refused: `message` said, the focus back on
    // the field with its text offered for typing over. Refused by OK, the
    // next Enter there, once it is typed again, is OK again; refused by its
    // own Enter, that Enter simply runs again.
    enum class Retry { Ok, OwnEnter };
    void refuseLineField(QLineEdit* field, const QString& message, Retry retry = Retry::Ok);
    // A number of the line panel holds an amount within the money range;
    // otherwise it is refused, named by its label (the field's buddy).
    bool lineNumberHeld(QLineEdit* number, Retry retry = Retry::Ok);

    // A failure caught by a handler: logged with its cause (`action` says
    // what was being done), and named to the user in the screen's text.
    void showFailure(const char* action, const platform::Error& error,
                     const QString& lockText = QString()) const;

    // What a screen puts back after a failed write, before the message.
    using FailureHook = std::function<void(const platform::Error&)>;

    // Every write a screen runs goes through here: `step` runs the screen's
    // widget-free routine (one transaction); a failure is logged and shown,
    // `afterFailure` having run first, and nothing is returned. The screen
    // does its after-commit steps with what is returned.
    template <typename Step>
    auto commit(const char* action, Step&& step, const QString& lockText = QString(),
                const FailureHook& afterFailure = {}) const -> std::optional<std::invoke_result_t<Step&>>
    {
        if (nobodyAtWork())
            return std::nullopt;
        try {
            return step();
        } catch (const platform::Error& e) {
            if (afterFailure)
                afterFailure(e);
            showFailure(action, e, lockText);
            return std::nullopt;
        }
    }

    // A header save: `save(in)` checks and writes the header. A new series
    // asks for its first number only once the checks have passed, then the
    // save runs again with it in `in.NEW_NO`. An edit refused because
    // another desk changed the document meanwhile shows it as stored now.
    template <typename Input, typename Save>
    auto saveHeader(Input& in, Save&& save, const FailureHook& afterFailure = {})
    {
        bool changedElsewhere = false;
        auto saved = commit(
            "header save",
            [&] {
                try {
                    return save(in);
                } catch (const documents::NumberingError& e) {
                    if (e.reason() != documents::NumberingError::Reason::NoFirstNumber)
                        throw;
                    in.NEW_NO = documents::askFirstNumber(numbering_, language());
                    return save(in);
                }
            },
            QString(), [&](const platform::Error& e) {
                changedElsewhere = e.fault() == platform::Fault::ChangedElsewhere;
                if (afterFailure)
                    afterFailure(e);
            });
        if (changedElsewhere)
            showChangedDocument();
        return saved;
    }
    // The document being edited was changed at another desk: the edit is
    // left (the clerk makes the change again) and the document shown as
    // stored now.
    void showChangedDocument();

    // A delete of the document or of a line: the screen's question (No
    // writes nothing and returns nothing), then the write as commit runs it.
    template <typename Step>
    auto commitConfirmed(const QString& question, const char* action, Step&& step,
                         const QString& lockText = QString(), const FailureHook& afterFailure = {}) const
        -> std::optional<std::invoke_result_t<Step&>>
    {
        if (nobodyAtWork() || !confirmed(question))
            return std::nullopt;
        return commit(action, step, lockText, afterFailure);
    }

    // The line panel's controls: what the screen closes while a line is
    // entered, where a new line starts, where the panel returns to.
    struct LinePanel {
        QWidget* panel = nullptr;
        QWidget* header = nullptr;
        QList<QWidget*> closedWhileOpen;  // more of the screen, beside the header
        QLineEdit* codeField = nullptr;
        QAbstractItemView* lines = nullptr;
        const captions::Texts* noLineToEdit = nullptr;
        // The buttons that add lines, edit the chosen one, delete it, and
        // close the panel: BitBtn1Click, BitBtn3Click, BitBtn2Click,
        // Button1Click.
        struct {
            QAbstractButton* add = nullptr;
            QAbstractButton* edit = nullptr;
            QAbstractButton* remove = nullptr;
            QAbstractButton* close = nullptr;
        } buttons;
    };
    LinePanel linePanel_;
    // The panel closes, the screen back to browsing its lines.
    void closeLinePanel();
    // Lines may change: the user's permission; without it the permission
    // panel opens and false is returned.
    virtual bool mayChangeLines();
    // A line to edit or delete: the lines grid stands on one.
    bool hasLines() const;
    // The working line as a new line starts.
    virtual void emptyWorkingLine() = 0;
    // The toolbar, closed while a line is entered: its buttons, the Add
    // only where the screen allows adding.
    virtual void enableToolbar(bool on);
    // The line panel's mode changed (MYMODE2).
    virtual void showLineMode() {}
    // What else the screen puts back when the panel closes.
    virtual void linePanelClosed() {}

    // Discard's own steps of each screen: whether it may run now (no
    // leaves everything as it is), what the screen puts back while the
    // document is still entered, and how it shows its document again once
    // the toolbar is back for browsing.
    virtual bool mayDiscard() const { return true; }
    virtual void undoEntering() = 0;
    virtual void showAfterDiscard() = 0;
    // The document just edited, read again and shown as it is stored now;
    // where the screen has no better way, as Discard shows it.
    virtual void showStoredDocument() { showAfterDiscard(); }

    // The totals under the lines grid: the labels of the net, the discount
    // (none where the screen shows no discount total), the tax and the grand
    // total (on each of its labels); and the labels that only mean something
    // on a document with tax. A new document shows the amounts blank.
    struct TotalLabels {
        QLabel* net = nullptr;
        QLabel* discount = nullptr;
        QLabel* tax = nullptr;
        QList<QLabel*> grand;
        QList<QWidget*> taxOnly;
    };
    TotalLabels totals_;
    struct TotalAmounts {
        double net = 0, discount = 0, tax = 0, grand = 0;
    };
    // Each amount in the money mask on its labels; the tax labels shown on
    // the kinds that carry VAT (2 and 4).
    void showTotalAmounts(const TotalAmounts& amounts);

    // ---- The document shown: creation, toolbar, header, search tab and
    // permission. The screens fill the tables below as they build their
    // controls and give their own steps.
public:
    // The window is created: placed, its connections named, what its first
    // activation shows hidden until then; then the screen's own steps.
    void FormCreate();
    void SpeedButton2Click();  // Exit
    // Save: the screen reads its fields, saves them through saveHeader and
    // shows what came of it.
    virtual void Button88Click() = 0;
    // Edit: the screen's checks, then the document entered as it stands.
    void SpeedButton4Click();
    // Delete: the permission where the screen asks it, then CANCELPRODUCT.
    void SpeedButton3Click();
    // Deletes the document shown: the screen's question (No deletes
    // nothing), its check of what may not be deleted, the second question,
    // its widget-free delete in one commit, then what is left shown.
    void CANCELPRODUCT();

    // The search tab opens, then the screen fills its own choices.
    void SpeedButton5Click();
    void DBGrid4CellClick();  // the clicked row's field shown in the text
    void Button6Click();      // back to the document, loading the chosen one

    // The supervisor panel.
    void Button16Click();  // log in
    void Button15Click();  // withdraw the permission given
    void Button17Click();  // quit, withdrawing it too

    // The staff code of a staff name ("0" for none).
    QString DECODE_SALE_NO(const QString& name);

    // Add: a new document, its header empty, dated today under a temporary
    // number, its totals blank.
    void SpeedButton1Click();
    // The due date from the term and the document date. The term "M" leaves
    // it to be typed by hand, never overwritten; a date that is no date
    // leaves it as it is (the save refuses the date).
    void CALCDUEDATE();
    void DBEdit1Exit();       // the document date typed
    void ComboBox1CloseUp();  // a term chosen
    // The party's register (customers, vendors) opened as a picker, the
    // staff field next.
    void Button10Click();
    // The party code typed, while the document is entered: an empty code is
    // the screen's to answer, "+" is left alone, any other is looked up.
    void Edit2KeyPress();

protected:
    // The header's controls beyond the field lists, and the header value's
    // dates they show.
    struct HeaderControls {
        QLineEdit* date = nullptr;
        QComboBox* term = nullptr;
        QLineEdit* due = nullptr;
        QLineEdit* reference = nullptr;
        QLineEdit* discount = nullptr;  // the bill discount
        QLineEdit* party = nullptr;     // the customer's or vendor's code
        QWidget* staff = nullptr;
        QString* dateValue = nullptr;
        QString* dueValue = nullptr;
        QAbstractButton* partyPicker = nullptr;  // runs Button10Click
        // The party's code, name, address lines 1, 2 and 4, zip, phone, fax.
        std::array<QLineEdit*, 8> partyFields{};
    };
    HeaderControls header_;
    // Add's own steps, once the header fields are empty and the temporary
    // number shown: the screen's header value started again, dated `today`.
    virtual void startNewDocument(const QString& /*today*/) {}
    // A term chosen while the document is entered, after its due date.
    virtual void termChosen() {}
    // The party's register opened as this window's picker; an empty party
    // code; a party code to look up and take.
    virtual void openPartyPicker() {}
    virtual void partyCodeEmpty() {}
    virtual void lookUpPartyCode() {}
    // A party code no register entry has: said, emptied and typed again.
    void refuseUnknownParty();
    // The party's texts, shown in header_.partyFields.
    struct PartyTexts {
        QString code, name, address1, address2, address4, zip, phone, fax;
    };
    void showParty(const PartyTexts& party);
    // The header value's own texts, shown in the fields of the table.
    struct HeaderTexts {
        QString number, date, due, reference, term, discount;
    };
    void showHeaderTexts(const HeaderTexts& texts);

    // Hidden while the window is created, shown by its first activation.
    QList<QWidget*> hiddenUntilActive_;
    virtual void formCreated() {}

    // The toolbar: Add, Edit, Delete, Search and Exit are closed while a
    // line is entered, Add open only where mayAdd; Discard and Save stand
    // where the screen puts them. Each runs its handler from the window's
    // creation on.
    struct Toolbar {
        QAbstractButton* add = nullptr;
        QAbstractButton* edit = nullptr;
        QAbstractButton* remove = nullptr;
        QAbstractButton* search = nullptr;
        QAbstractButton* exit = nullptr;
        QAbstractButton* discard = nullptr;
        QAbstractButton* save = nullptr;
    };
    Toolbar toolbar_;
    virtual bool mayAdd() const { return true; }

    // Edit of the document shown: what the screen checks first (false
    // leaves everything as it is), and what it does once the document is
    // entered for editing.
    virtual bool mayEdit() { return true; }
    virtual void editBegun() {}

    // The delete of the document shown, as the screen runs it.
    enum class DeleteOutcome { Deleted, NotDeleted, Refused, Failed };
    struct DeleteSteps {
        bool askPermission = false;                 // the permission comes first
        const captions::Texts* question = nullptr;  // in Thai, or in English on other screens
        QString lockText;                           // a lock's own text; none: the screen's
        std::function<bool()> refused;              // says why the document may not go
        // The widget-free delete, told whether the second question was
        // answered Yes.
        std::function<DeleteOutcome(bool confirmedAgain)> remove;
        std::function<void(DeleteOutcome)> shown;   // what is left, shown after
    };
    DeleteSteps documentDelete_;
    // A delete refused: `why` is said, in Thai on every screen, and true
    // returned (what DeleteSteps::refused answers).
    static bool deleteRefused(const QString& why);
    // Why a document that has lines may not be deleted.
    static const QString DOCUMENT_HAS_LINES;

    // The term is for adding and editing: while browsing, the focus it gets
    // goes on to the due date.
    bool eventFilter(QObject* watched, QEvent* e) override;

    std::optional<documents::SearchTab> search_;
    // The search tab is open: the screen sets its choices and fills it.
    virtual void searchOpened() {}

    // The supervisor panel: connected to the handlers above; `permission`
    // is the flag it gives and withdraws. `levelGives`: a user of level 1 to
    // 3 has the permission from the login on, without the panel.
    void setUpSupervisorPanel(SupervisorPanel::Controls controls, bool& permission, bool levelGives = false);

    // After a Logout nobody works at the desk: the window writes nothing
    // until a login and Entrance, or a staff name picked by a signed-in
    // clerk (staffPicked). Until then every step through commit (the
    // writes, and the payment's and the line's steps before them) is
    // refused with the screen's message for a save without a staff member
    // (noStaffText_), the focus on the staff field, and true is returned.
    bool nobodyAtWork() const;
    const captions::Texts* noStaffText_ = nullptr;
    // A staff name picked in the staff field.
    void staffPicked();
    // The edit permission is given; without it the panel opens and false is
    // returned.
    bool permitted();

    void closeEvent(QCloseEvent* e) override;

    // First in each screen's destructor, while its models and working values
    // still live: a screen deleted while shown (at the program's end, in a
    // test) is hidden, which moves the focus and closes an open list, and no
    // control's signal reaches it any more, so nothing that goes with its
    // members or its controls calls back into what is already freed. The
    // base's own destructor runs too late for that: after the screen's
    // members are gone.
    void hideBeforeDestruction();

private:
    // The buttons of the tables above connected to the base's handlers.
    void connectButtons();
    // The labels of totals_ that show an amount.
    QList<QLabel*> totalAmountLabels() const;
    void closeAroundLinePanel(bool closed);
    // Add or Edit left unsaved: the screen back to browsing.
    void stopEntering();

    bool confirmed(const QString& question) const;

    // The window follows the logins at the desk (users::loginEvents).
    void followLogins();
    // A Logout came since the staff field was filled.
    bool loggedOutSince_ = false;
    bool levelGivesPermission_ = false;

    documents::NumberingScreen numbering_;
    std::optional<SupervisorPanel> supervisor_;
    QString codeAtNotice_;  // the code field's text as the saved notice came up
    // Where the focus was when the permission was asked: it goes back there
    // once given.
    QPointer<QWidget> askedFrom_;

    // ---- The line panel's product list, the line post and delete, and the
    // way back to browsing after a header save.
public:
    // The grid's chosen line becomes the working line (as Edit begins, the
    // line is read again, whatever an abandoned new line left in it). The
    // base runs it as the grid's row changes while the line panel is closed.
    virtual void DataSource4DataChange() = 0;

    void Button11Click();     // read the product list again
    void RadioGroup1Click();  // the list ordered and searched by another column
    // The code field entered: what a product line shows beside it appears,
    // the line counts into stock and the list may be used.
    void MaskEdit1Enter();
    // A product taken from what is typed in the code field, from the row
    // clicked in the list, from Enter in the list.
    virtual void MaskEdit1KeyPress() = 0;
    virtual void DBGrid3CellClick() = 0;
    virtual void DBGrid3KeyPress() = 0;

    // OK: the working line checked and posted. The screen names its
    // product, then its typed numbers and the discount are checked here, then
    // the screen's own stock rule, then its post. A number refused is named
    // by its label (the field's buddy) and gets the focus back.
    void Button2Click();
    // The chosen line deleted, with the edit permission, on a document that
    // has lines.
    void BitBtn2Click();

protected:
    std::optional<ProductPicker> picker_;  // the line panel's product list and lookup
    // The picker set up on the read-only connection, in the screen's
    // language, its controls tied to the handlers above.
    void setUpProductPicker(const ProductPicker::Controls& controls, ProductPicker::Config config);

    // The line panel's fields the base fills, checks and shows.
    struct LineFields {
        QLineEdit* quantity = nullptr;
        QLineEdit* price = nullptr;
        QLineEdit* discount = nullptr;             // the line discount, a percentage
        QList<QLineEdit*> numbers;                 // each must hold a number before a post
        // What a new line starts without: nothing of another product, or of
        // the line before, its code, unit and warranty among them.
        QList<QLineEdit*> emptiedForNewLine;
        QList<QWidget*> shownWithCode;             // shown once the code field is entered
        QAbstractButton* post = nullptr;           // OK, running Button2Click
        const captions::Texts* noLineToDelete = nullptr;  // said in Thai or English
    };
    LineFields lineFields_;

    // The product list opens: the screen shows its panel, reads or locates
    // its list and opens its own fields.
    virtual void showProductList() = 0;
    // The edited line's values shown in the panel.
    virtual void showEditedLine() = 0;
    // A new line starts with no product, though the list stands on its
    // first row for Enter: once emptiedForNewLine is emptied, the screen
    // puts back what else it shows of a product (its stock, its picture).
    virtual void startNewLine() = 0;

    // The switch of the product list turned: what the screen changes beside
    // the list, read again after it.
    virtual void searchByChanged() = 0;
    // The line being entered counts into stock: the screen's flag and lamp.
    virtual void countStock() = 0;
    // The line's product, taken from what the panel names; false, the user
    // told why, when there is none to post.
    virtual bool takeLineProduct() = 0;
    // The screen's stock rule for the quantity typed; false, the user told
    // why, when the stock does not allow it.
    virtual bool lineStockAllows() = 0;
    // The working line posted through commit, and the screen shown after it.
    virtual void postLine() = 0;
    // After a line post or delete of the window's own: the header as stored
    // now (the totals it wrote, and what another desk saved meanwhile)
    // becomes the one the window holds, shows in its fields and compares an
    // edit with. A screen whose line writes load the stored document again
    // has nothing more to do.
    virtual void takeStoredHeader() {}
    // The chosen line deleted: the screen's question and its write, through
    // commitConfirmed, and the lines and totals shown again.
    virtual void deleteChosenLine() = 0;

    // Entering ends with the document written: the screen's own controls
    // back for browsing, then every header field read-only and the mode
    // shown as browsing.
    void backToBrowsing();
    virtual void openForBrowsing() = 0;
    // What every header save takes from the screen itself, beside the
    // fields: a new document or the shown one, the kind and its series
    // prefix, and the time of day of the save.
    template <typename Input>
    void describeSave(Input& in) const
    {
        in.add = MYMODE == Mode::Add;
        in.kind = HMPARAMETER;
        in.prefix = kindPrefix(HMPARAMETER);
        in.timeOfDay = timeOfDay();
    }
    static QString timeOfDay();
    // A header saved: the toolbar and the screen back to browsing, before
    // the screen shows the saved document.
    void browseSaved();

    // A header save its checks refused: each check's message and the field
    // the focus goes to, so that the user mends it.
    template <typename Check>
    struct Refusal {
        Check check;
        const captions::Texts* text;
        QWidget* focus = nullptr;
    };
    // False when `check` passed; else the refusal the screen's table gives
    // it is shown (the table's last row answers a check it does not name)
    // and true is returned.
    template <typename Check>
    bool refusedSave(Check check, std::initializer_list<Refusal<Check>> table) const
    {
        if (check == Check::Passed || table.size() == 0)
            return false;
        const Refusal<Check>* shown = std::prev(table.end());
        for (const Refusal<Check>& r : table) {
            if (r.check == check) {
                shown = &r;
                break;
            }
        }
        showRefusal(*shown->text, shown->focus);
        return true;
    }
    // A refusal's message in the screen language, in English where the
    // language has none; then the focus on `field`.
    void showRefusal(const captions::Texts& text, QWidget* field) const;
    QString refusalText(const captions::Texts& text) const;
    // The refusal of a bill discount below zero, above the document's total
    // or no amount: both screens name the field by its caption.
    static const captions::Texts BILL_DISCOUNT_REFUSED;
};

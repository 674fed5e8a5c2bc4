#pragma once
// The register screen: the one pattern that every register (customers,
// vendors, staff, agents, products, room types, rooms) is made of, written
// once. A register is a subclass that CONFIGURES this base; it never copies
// a handler of it.
//
// What the base carries
//   - the toolbar: Image1 (help), SpeedButton1 Add, SpeedButton3 Edit,
//     SpeedButton4 Delete, SpeedButton11 Refresh, DBNavigator1 (First, Prior,
//     Next, Last), SpeedButton6 Cancel, Button8 Save, SpeedButton9 Print
//     (hidden unless RegisterSetup::showPrint), SpeedButton7 (hidden; a
//     register may show it and give it a job) and SpeedButton2 Exit;
//   - the page control RefSheet with the register's page (RefPage, named by
//     RegisterSetup::pageName); the register lays its entry fields out on it;
//   - the browse list Table1: a read-only QSqlQueryModel on the read-only
//     connection Database2, with DataSource1, the current row that the
//     navigator, the search grid and the entry fields share. The list never
//     writes; Database1 (read-write) does;
//   - the modes MPROCESS "normal" / "add" / "edit" and the button states of
//     each (SHOWBUTTON, STAGEINSERT), the Enter sequence, Save with the
//     register's validations, Delete with its question, Refresh, Cancel;
//   - the search panel Panel3 (RadioGroup1 by code / by name, Label45,
//     Edit101, DBGrid1, a close button) opened by BitBtn1, the "?" that the
//     register places beside its name field;
//   - the help video, the captions of the screen language, the credit-term
//     list, and picker mode.
//
// How a register configures it
//   1. Build a RegisterSetup (below) and pass it to the constructor: the
//      list, save and delete statements, where the list opens, the window size, the
//      caption table (Thai, English, Lao; LaoFallback for rows without Lao),
//      the Exit captions, the help video, the picker flag, the search panel.
//   2. In its own constructor: state its entry fields once, as a table of
//      Field rows given to declareFields() (one row per field: the member and
//      its given name, its maximum length, its label, its column, how Save
//      reads it, what stands beside it, its lock rule, whether Enter passes
//      through it). That creates the fields on the page, lays them out in
//      rows of label, field and note, binds them to their columns, makes the
//      first row the code field and a QComboBox row the credit-term list (the
//      25 terms of the screen language, exact match), and walks Enter along
//      the rows in order. A register whose page is not a plain column of rows
//      lays out its own controls (FieldGrid of register_widgets.h) and calls
//      bindField(), setCodeField(), setCreditField() and setEnterSequence()
//      itself. setEnterStep() adds a side way in. Call FormCreate() last.
//      Show or hide toolbar buttons it has or lacks (SpeedButton7 Add copy,
//      SpeedButton1/4 on an edit-only register).
//      A register whose codes are typed (not running) sets
//      RegisterSetup::codeLookupSql and wires its handler for leaving the
//      code field with onLeave(): the handler calls newCodeLeft() (or
//      CHECK_DUB itself when it tests more). onLeave()/onEnter() serve any
//      other field handler of that kind.
//   3. Override what differs, calling the base where it adds to it:
//        readEntry()           what Save reads (register_save.h): every
//                              bound field's text with its column and how it
//                              is bound (Value), an edit's row as Edit
//                              showed it; add the screen's values that are
//                              no bound field after the base. The table's
//                              own parts (a running code by
//                              RegisterTable::newCode, a parameter every
//                              save binds, tier prices copied from the sale
//                              price) are RegisterSetup entries instead;
//        writeRow()            the writes of Save, inside its transaction
//                              after the duplicate test; returns the code
//                              the list finds again. Default: the setup's
//                              insert or update (registers::writeRow).
//                              Throw to fail;
//        validate()            Save's checks in the register's order, each
//                              `return refuse(field, message);`
//        addStarted()          Add's defaults ("AUTO", "0") and focus;
//        editStarted()         Edit's focus (M_NO and MBOOKMARK are set);
//        positionAfterSave()   runs while MPROCESS is still "add"/"edit";
//                              default: the row whose code is M_NO (ignoring
//                              case), or after an update MBOOKMARK when
//                              RegisterSetup::editReturnsToPlace;
//        positionAfterCancel() default: the last row;
//        SWAP_EDIT / CLEAR_EDIT / LOCK_CONTROL / FREE_CONTROL: default from
//                              the bindings; override to show more (a
//                              picture, a stock figure) after the base;
//        SHOWBUTTON / STAGEINSERT: call the base, then the register's own
//                              buttons (Add copy, a type picker);
//        SWITCH_LANGQUE        call the base, then lists of the register;
//        SpeedButton11Click    Refresh, where a register's differs;
//        pickerHandOver()      what closing in picker mode hands over, to
//                              dynamic_cast<ItsReceiver*>(opener()) when
//                              that is not null;
//        SpeedButton9Click()   the print-out.
//   4. Handlers a register has that the pattern lacks (a duplicate test on
//      leaving the code field, a type picker, its own finder) are methods of
//      the register; moveTo(), moveToCode(), openList(), currentValue() and
//      currentRecord() give them the list.
//
// Behaviour the registers share (and rely on)
//   - Save: validate(); then readEntry() and registers::saveRow() with
//     writeRow(), one transaction of Database1; the list re-read in code
//     order and positionAfterSave(), mode "normal". Any failure of the save
//     shows SAVE_FAILED and keeps the mode with the add/edit buttons; the
//     navigator stays off until a save succeeds or Cancel, so a failed save
//     can never carry one row's values onto another. Once the row is written
//     the mode is "normal" again, even when re-reading the list fails (the
//     standard error box says so), and the focus goes where the next step
//     is: in picker mode to Exit ("Use selected"), which hands the saved row
//     over; after an add to Add (the next new row; Edit on a register
//     without Add); after an edit to the navigator's Next.
//   - Save refuses a number field that holds no number, or one beyond the
//     money range (registers::badNumberColumn), before anything is written:
//     badNumberMessage() names the field by its label's caption and the
//     focus goes to it; the mode stays.
//   - Typed codes (codeLookupSql set): Save also refuses, with
//     DUPLICATE_CODE, a code that another row has, whether typed by Add or
//     changed by Edit, so that two rows can never share a code. The test
//     runs inside Save's write transaction, so two desks saving one code at
//     once store it once.
//   - Add and Edit close the search panel: its grid moves the list, and a
//     moved list would refill the row being typed.
//   - Delete asks deleteQuestion() (a Lao screen asks in English), then binds
//     the code field's text to RegisterSetup::deleteSql; a database error
//     goes to the application's standard error box; the list goes to its last
//     row.
//   - Closing (Exit, the close box, any way) runs FormClose: in picker mode
//     (the flag "1") pickerHandOver() runs; the flag goes back to "0" when
//     RegisterSetup::pickerFlagResets. The window frees itself.
//   - The opener of a picker is held through a QPointer (setOpener): when that
//     window has closed, opener() is null and nothing is handed over.
//   - Every state (MPROCESS, M_NO, FIRSTRUN, MBOOKMARK) belongs to its
//     window, so two windows of one register never disturb each other.

#include "core/mode.h"
#include "platform/database.h"
#include "registries/register_rules.h"
#include "registries/register_save.h"
#include "registries/register_widgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <variant>
#include <vector>

// A column of the search grid and its width in pixels (0: as it comes).
struct GridColumn {
    QString column;
    int width = 0;
};

// What a register configures: its table as Save writes it (the list in code
// order and its key column, the insert and update, the lookup of a typed
// code; register_save.h), and the screen.
struct RegisterSetup : registers::RegisterTable {
    QString nameColumn;           // searched by name
    bool startOnLastRow = false;  // where the first activation leaves the list
    // After an update the list returns to the place of the row at which Edit
    // was pressed (MBOOKMARK), which holds another row when a changed code
    // sorts elsewhere; false: to the row whose code is M_NO.
    bool editReturnsToPlace = false;
    // Set: choosing the search by name re-reads the list in this order (and
    // the search by code in listSql's).
    QString listByNameSql;
    // Set: Save re-reads the list in this order instead of listSql's (the
    // room register's slot order).
    QString listAfterSaveSql;

    // Delete: the statement, the parameter bound to the code field's text,
    // and the question of English (and Lao) screens.
    QString deleteSql;
    QString deleteParam;
    QString deleteQuestionEnglish = QStringLiteral("Confirm Delete Yes or No ?");

    // The window.
    QSize fixedSize;  // empty: the window can be resized
    QString pageName = QStringLiteral("Customer");
    registers::LaoFallback laoFallback = registers::LaoFallback::Thai;
    registers::CaptionTable captions;  // applied when the window is created
    // SpeedButton2 in register and in picker mode (their `control` is not
    // read); left empty, the captions table captions SpeedButton2.
    registers::Caption exitCaption;
    registers::Caption pickerExitCaption;

    bool showPrint = false;  // SpeedButton9
    // The help video, relative to the starting folder
    // ("help_deraruvudar\\yv_ref_cust.mp4"); empty: the picture opens nothing.
    QString helpVideo;
    // The help picture's objectName ("Image2" where Image1 shows a record's
    // picture); the member stays Image1.
    QString helpName = QStringLiteral("Image1");

    // Picker mode: the shared flag ("1" while a picker is wanted); null for a
    // register without picker mode. pickerFlagResets: Cancel and closing set
    // it back to "0".
    QString* pickerFlag = nullptr;
    bool pickerFlagResets = true;

    // The search panel. Without it (searchPanel false) BitBtn1, Panel3,
    // RadioGroup1, Label45, Edit101, DBGrid1 and SearchClose are null, and
    // the register may build its own controls of those names.
    bool searchPanel = true;
    QPoint searchPanelAt;                        // on the page
    QString searchCloseName = QStringLiteral("BitBtn4");
    bool searchClosesOnEnter = false;            // Enter searches and hides the panel
    registers::Caption searchByCodePrompt;       // Label45 for the search by code
    registers::Caption searchByNamePrompt;       // Label45 for the search by name
    std::vector<GridColumn> gridColumns;         // empty: every column of the list
};

class RegisterScreen : public QWidget {
    Q_OBJECT
public:
    // Field lock rules of LOCK_CONTROL / FREE_CONTROL.
    enum class Lock {
        InNormal,  // read-only in "normal", editable in "add" and "edit"
        Always,    // never editable (a running code)
        Never,     // always editable; what is typed in "normal" is not saved
    };
    // How Save reads a bound field; an empty NumberOrZero field shows "0"
    // once saved.
    using Value = registers::ValueKind;
    // One entry field of a register's table (declareFields()).
    struct Field {
        std::variant<QLineEdit**, QComboBox**> member;  // a combo box is the credit-term list
        const char* name;   // the member's given name, its objectName
        int maxLength;      // characters; 0: no limit
        // The objectName of its label; "" a row without label (a second
        // address line); nullptr: not laid out, hidden.
        const char* label;
        const char* column;
        Value value = Value::Text;
        // What stands beside it: the control of that name (BitBtn1), or else
        // a note label of that name.
        const char* beside = nullptr;
        Lock lock = Lock::InNormal;
        bool onEnterSequence = true;
    };

    explicit RegisterScreen(RegisterSetup setup, QWidget* parent = nullptr);
    ~RegisterScreen() override;

    // Screen state.
    Mode MPROCESS = Mode::Normal;
    QString M_NO;          // the code found again after a save / the old key
    bool FIRSTRUN = true;  // until the first activation has run the set-up
    int MBOOKMARK = -1;    // the list row when Edit was pressed

    // The window that opened this register as a picker; null once it closed.
    void setOpener(QWidget* opener) { opener_ = opener; }
    QWidget* opener() const { return opener_.data(); }
    // True while the picker flag is "1".
    bool isPicker() const;

    // Handlers.
    void FormActivate();
    void FormClose();
    void SpeedButton1Click();   // Add
    void SpeedButton3Click();   // Edit
    void SpeedButton4Click();   // Delete
    virtual void SpeedButton11Click();  // Refresh
    void SpeedButton6Click();   // Cancel
    void Button8Click();        // Save
    void SpeedButton2Click();   // Exit
    virtual void SpeedButton9Click() {}  // Print
    void BitBtn1Click();        // open the search panel
    void Edit101KeyPress(int key);
    void RadioGroup1Click();
    void DBGrid1CellClick(const QModelIndex& index);
    void SearchCloseClick();    // the search panel's close button
    void Image1Click();
    void DataSource1DataChange();

    // Routines.
    virtual void SWITCH_LANGQUE();
    virtual void SWAP_EDIT();
    virtual void CLEAR_EDIT();
    virtual void LOCK_CONTROL();
    virtual void FREE_CONTROL();
    virtual void SHOWBUTTON();
    virtual void STAGEINSERT();
    void BUTTONSEEKSHOW();
    // Typed codes: true, after showing DUPLICATE_CODE, when a row has `code`.
    bool CHECK_DUB(const QString& code);

    // The list's current row (-1 when the list is empty) and its values.
    int currentRow() const;
    QSqlRecord currentRecord() const;
    QVariant currentValue(const QString& column) const;
    // The current row's code as the fields show it.
    QString currentCode() const;
    // The entries of the credit-term list as the screen shows them.
    QStringList creditEntries() const;

    // Controls.
    QToolButton* Image1;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton11;
    DBNavigator* DBNavigator1;
    QToolButton* SpeedButton6;
    QPushButton* Button8;
    QToolButton* SpeedButton9;
    QToolButton* SpeedButton7;
    QToolButton* SpeedButton2;
    QStackedWidget* RefSheet;
    QWidget* RefPage;
    // The search panel (null without one).
    QToolButton* BitBtn1 = nullptr;
    QFrame* Panel3 = nullptr;
    platform::RadioGroup* RadioGroup1 = nullptr;
    QLabel* Label45 = nullptr;
    QLineEdit* Edit101 = nullptr;
    QTableView* DBGrid1 = nullptr;
    QPushButton* SearchClose = nullptr;  // objectName RegisterSetup::searchCloseName

protected:
    // The creation steps; the register's constructor calls it last.
    void FormCreate();

    // Configuration calls of the register's constructor.
    // Creates, lays out on `page`, binds and walks Enter through `fields`;
    // the first row is the code field.
    void declareFields(QWidget* page, const std::vector<Field>& fields);
    void bindField(QWidget* field, const QString& column, Lock lock = Lock::InNormal,
                   Value value = Value::Text);
    void setCodeField(QLineEdit* field) { codeField_ = field; }
    void setCreditField(QComboBox* field);
    // Enter moves along `fields`; from the last one to Save while adding or
    // editing, and in "normal" to `lastInNormal` (null: the focus stays).
    void setEnterSequence(const QList<QWidget*>& fields, QWidget* lastInNormal = nullptr);
    // One more step: Enter in `from` moves to `to`.
    void setEnterStep(QWidget* from, QWidget* to);

    // The hooks (see the header comment).
    virtual registers::RegisterEntry readEntry();
    virtual QString writeRow(const registers::RegisterEntry& entry);
    virtual bool validate() { return true; }
    virtual void addStarted() {}
    virtual void editStarted() {}
    virtual void positionAfterSave();
    virtual void positionAfterCancel();
    virtual void pickerHandOver() {}

    // Helpers for the hooks.
    const RegisterSetup& setup() const { return setup_; }
    QLineEdit* codeField() const { return codeField_; }
    // True when the credit-term field's text is an entry of the shown list,
    // compared exactly.
    bool creditTermListed() const;
    // Shows `message`, puts the focus on `field`; returns false for validate().
    bool refuse(QWidget* field, const QString& message);
    // Re-reads the list with `sql`; the list stands on no row until moved.
    void openList(const QString& sql);
    // Makes `row` current (clamped; none on an empty list) and shows it.
    void moveTo(int row);
    void moveToLast();
    // The row whose code equals `code` without regard to case; false (and
    // the row `otherwise`) when there is none.
    bool moveToCode(const QString& code, int otherwise = 0);
    // The rule for leaving the code field of a typed code: in mode "add" a
    // code that a row has (CHECK_DUB) sends the focus back to the code field
    // and disables Save, a free code enables Save. False for a taken code.
    bool newCodeLeft();
    // Runs `handler` when `field` loses (onLeave) or takes (onEnter, with
    // how the focus came) the focus within the window, by keyboard, mouse or
    // code; not when the window itself is deactivated or closing, nor on
    // leaving a field that could not be typed into (read-only), whose text
    // the user did not change.
    void onLeave(QWidget* field, std::function<void()> handler);
    void onEnter(QWidget* field, std::function<void(Qt::FocusReason)> handler);

    // The text of a bound field (edits, combos, memos) and setting it.
    static QString fieldText(const QWidget* field);
    static void setFieldText(QWidget* field, const QString& text);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    // Declared before the models, so that the models die first.
    platform::Connection Database1{platform::Connection::Mode::ReadWrite};
    platform::Connection Database2{platform::Connection::Mode::ReadOnly};
    QSqlQueryModel Table1;
    QItemSelectionModel DataSource1{&Table1};

private:
    struct Binding {
        QWidget* field;
        QString column;
        Lock lock;
        Value value;
    };

    void buildToolbar(QHBoxLayout* layout);
    void buildSearchPanel();
    void applyCaption(const registers::Caption& caption);
    void applyGridColumns();
    void setToolbarNormal(bool normal);
    void search();
    // Add and Edit: the toolbar of entering, the fields open in `mode`.
    void beginEntering(Mode mode);
    // Back to browsing after a save or Cancel.
    void leaveEntering();
    // Cancel and closing end picker mode, where the register's flag resets.
    void endPicking();
    // Re-reads the list with `sql` and finds the current code again.
    void reopenListAtCurrentCode(const QString& sql);
    // After a save of `saved` ("add" or "edit"): the focus where the next
    // step is.
    void focusAfterSave(Mode saved);
    int column(const QString& name) const;
    registers::Language language() const;
    // The field bound to `column`.
    QWidget* boundField(const QString& column) const;
    // What the window calls `field`: its label's caption, else `otherwise`.
    QString fieldCaption(const QWidget* field, const QString& otherwise) const;

    RegisterSetup setup_;
    QPointer<QWidget> opener_;
    std::vector<Binding> bindings_;
    QLineEdit* codeField_ = nullptr;
    QComboBox* creditField_ = nullptr;
    QWidget* lastInNormal_ = nullptr;
    QHash<QObject*, QWidget*> enterSteps_;
    QHash<QObject*, std::function<void()>> leaveHandlers_;
    QHash<QObject*, std::function<void(Qt::FocusReason)>> enterHandlers_;
    QSqlRecord editedRow_;  // the row as the list showed it when Edit was pressed
    bool closed_ = false;
};

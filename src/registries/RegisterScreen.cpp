/*
 * Runs one register window: a toolbar, a page of entry fields and, when the setup asks for it, a
 * floating search panel, all standing on one list read from the database. The current row in
 * DataSource1 drives the fields: a move by navigator, grid or code ends in SWAP_EDIT, which
 * refills them from the list. Add and Edit unlock the fields and set MPROCESS; Save hands their
 * texts to registers::saveRow, reads the list again and picks a row, while Cancel only returns to
 * the list. FormCreate has to run before the first show, because FormActivate then reads the list
 * through the connection named there.
 */
#include "registries/RegisterScreen.h"

#include "core/Nuvikfunc.h"
#include "core/captions.h"
#include "core/myVar.h"
#include "platform/controls.h"
#include "platform/text_entry.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/keyboard.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

// The toolbar is built first because it creates DBNavigator1, which is tied to DataSource1 at the
// end. Without `searchPanel` in the setup, Panel3, DBGrid1 and the panel's other controls are not
// made, so code shared by all registers tests them for null.
RegisterScreen::RegisterScreen(RegisterSetup setup, QWidget* parent)
    : QWidget(parent, Qt::Window), setup_(std::move(setup))
{
    // The window deletes itself once a close is accepted, so it must live on the heap and no
    // pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // A size with either side at zero or less counts as empty and leaves the window resizable.
    if (!setup_.fixedSize.isEmpty())
        platform::setFixedWindowSize(this, setup_.fixedSize);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* toolbar = new QFrame(this);
    toolbar->setObjectName(QStringLiteral("ToolPanel"));
    toolbar->setFrameShape(QFrame::StyledPanel);
    buildToolbar(new QHBoxLayout(toolbar));
    layout->addWidget(toolbar);

    // A stack even for a single page: FormActivate brings RefPage to the front, whatever other
    // pages have been added by then.
    RefSheet = new QStackedWidget(this);
    RefSheet->setObjectName(QStringLiteral("RefSheet"));
    RefPage = new QWidget(RefSheet);
    RefPage->setObjectName(setup_.pageName);
    RefSheet->addWidget(RefPage);
    layout->addWidget(RefSheet, 1);

    if (setup_.searchPanel) {
        BitBtn1 = new QToolButton(RefPage);
        BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
        BitBtn1->setText(QStringLiteral("?"));
        connect(BitBtn1, &QToolButton::clicked, this, &RegisterScreen::BitBtn1Click);
        buildSearchPanel();
    }

    // The navigator and the search grid share this one selection model, so a move in either
    // arrives at the same slot and both show the same row.
    DBNavigator1->setDataSource(&DataSource1);
    connect(&DataSource1, &QItemSelectionModel::currentRowChanged, this,
            &RegisterScreen::DataSource1DataChange);
}

// Child widgets are deleted by the QWidget base, after this class's own members, the list among
// them, are already destroyed.
RegisterScreen::~RegisterScreen()
{
    // The grid must let go of the list before the list and its connection go.
    if (DBGrid1)
        DBGrid1->setModel(nullptr);
}

void RegisterScreen::buildToolbar(QHBoxLayout* layout)
{
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    // Names are plain Latin-1, but hints hold Thai and must be read as UTF-8. Buttons appear in
    // the order of the calls, so the calls below also fix the layout from left to right.
    auto tool = [&](const char* name, QStyle::StandardPixmap icon, const char* hint) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(style()->standardIcon(icon));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        // The hints stay Thai in every screen language.
        button->setToolTip(QString::fromUtf8(hint));
        layout->addWidget(button);
        return button;
    };
    Image1 = tool("Image1", QStyle::SP_MediaPlay, "");
    // Replaces the name given a line earlier: a lookup by object name finds this button under the
    // setup's `helpName`, not under "Image1".
    Image1->setObjectName(setup_.helpName);
    Image1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    SpeedButton1 = tool("SpeedButton1", QStyle::SP_FileDialogNewFolder, "เพิ่มข้อมูล");
    SpeedButton3 = tool("SpeedButton3", QStyle::SP_FileDialogDetailedView, "แก้ไข");
    SpeedButton4 = tool("SpeedButton4", QStyle::SP_TrashIcon, "ลบ");
    SpeedButton11 = tool("SpeedButton11", QStyle::SP_BrowserReload, "Refresh");
    DBNavigator1 = new DBNavigator(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    layout->addWidget(DBNavigator1);
    SpeedButton6 = tool("SpeedButton6", QStyle::SP_DialogCancelButton, "ยกเลิก");
    Button8 = new QPushButton(this);
    Button8->setObjectName(QStringLiteral("Button8"));
    Button8->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    layout->addWidget(Button8);
    SpeedButton9 = tool("SpeedButton9", QStyle::SP_FileIcon, "พิมพ์ซอง");
    SpeedButton9->setVisible(setup_.showPrint);
    SpeedButton7 = tool("SpeedButton7", QStyle::SP_FileDialogContentsView, "");
    SpeedButton7->setVisible(false);
    layout->addStretch(1);
    SpeedButton2 = tool("SpeedButton2", QStyle::SP_DialogCloseButton, "เลิกการทำงาน");

    connect(Image1, &QToolButton::clicked, this, &RegisterScreen::Image1Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &RegisterScreen::SpeedButton1Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &RegisterScreen::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &RegisterScreen::SpeedButton4Click);
    connect(SpeedButton11, &QToolButton::clicked, this, &RegisterScreen::SpeedButton11Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &RegisterScreen::SpeedButton6Click);
    connect(Button8, &QPushButton::clicked, this, &RegisterScreen::Button8Click);
    connect(SpeedButton9, &QToolButton::clicked, this, [this] { SpeedButton9Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, &RegisterScreen::SpeedButton2Click);
}

// The panel has no list of its own. Its grid shows Table1 itself, so picking a row here moves the
// whole window to that row and refills the entry fields behind the panel.
void RegisterScreen::buildSearchPanel()
{
    Panel3 = platform::floatingPanel(RefPage, "Panel3");
    auto* layout = new QVBoxLayout(Panel3);

    RadioGroup1 = registerRadioGroup(Panel3, "RadioGroup1", 2);
    layout->addWidget(RadioGroup1);
    Label45 = new QLabel(Panel3);
    Label45->setObjectName(QStringLiteral("Label45"));
    layout->addWidget(Label45);
    Edit101 = new QLineEdit(Panel3);
    Edit101->setObjectName(QStringLiteral("Edit101"));
    layout->addWidget(Edit101);
    DBGrid1 = platform::listGrid(Panel3, "DBGrid1");
    DBGrid1->setModel(&Table1);
    // Must follow setModel, which gives the view a fresh selection model of its own; in the other
    // order the grid would stop sharing the window's current row.
    DBGrid1->setSelectionModel(&DataSource1);
    layout->addWidget(DBGrid1, 1);
    SearchClose = new QPushButton(Panel3);
    SearchClose->setObjectName(setup_.searchCloseName);
    layout->addWidget(SearchClose, 0, Qt::AlignRight);

    Panel3->hide();

    connect(RadioGroup1, &platform::RadioGroup::clicked, this, &RegisterScreen::RadioGroup1Click);
    // returnPressed comes for the main Enter key and the keypad's alike, so one key code stands
    // for both.
    connect(Edit101, &QLineEdit::returnPressed, this, [this] { Edit101KeyPress(Qt::Key_Return); });
    connect(DBGrid1, &QTableView::clicked, this, &RegisterScreen::DBGrid1CellClick);
    connect(SearchClose, &QPushButton::clicked, this, &RegisterScreen::SearchCloseClick);
    // Enter takes the row the arrows reached, as a click on it then the
    // close button would.
    platform::choiceList(
        DBGrid1,
        [this] {
            DBGrid1CellClick(DBGrid1->currentIndex());
            SearchCloseClick();
        },
        [this] { SearchCloseClick(); });
    // Escape takes the same way as the close button, so the text in Edit101 is still searched for
    // and the list may move before the panel hides.
    platform::escapeCloses(Panel3, [this] { SearchCloseClick(); });
}

// ---------------------------------------------------------------------------
// Configuration

void RegisterScreen::declareFields(QWidget* page, const std::vector<Field>& fields)
{
    // Each entry makes one widget, writes its pointer back through `member` into the register's
    // own variable, and binds it to its column. The order of `fields` sets the rows on the page,
    // the order of the saved values and the path of the Enter key.
    FieldGrid grid(page);
    QList<QWidget*> sequence;
    for (const Field& f : fields) {
        QWidget* field = nullptr;
        if (const auto* member = std::get_if<QLineEdit**>(&f.member)) {
            QLineEdit* edit = grid.edit(f.name, f.maxLength);
            **member = edit;
            field = edit;
            // The first line edit declared becomes the code field, the one that duplicate checks,
            // Save and Delete read. A register must therefore list its code before its other line
            // edits.
            if (!codeField_)
                codeField_ = edit;
        } else {
            auto* combo = new QComboBox(page);
            combo->setObjectName(QString::fromLatin1(f.name));
            *std::get<QComboBox**>(f.member) = combo;
            // creditField_ holds a single pointer, so of several combo boxes the last declared is
            // the one SWITCH_LANGQUE fills with credit terms.
            setCreditField(combo);
            field = combo;
        }
        if (f.label) {
            QWidget* beside = nullptr;
            if (f.beside) {
                // `beside` is first taken as the name of a widget already in this window, which
                // must exist by now; when none has that name, it is handed to the grid to make a
                // label.
                beside = findChild<QWidget*>(QString::fromLatin1(f.beside));
                if (!beside)
                    beside = grid.label(f.beside);
            }
            grid.addRow(field, f.label, beside);
        } else {
            // A field without a label is hidden but still bound below, so its column is loaded and
            // saved with the others.
            field->hide();
        }
        bindField(field, QString::fromLatin1(f.column), f.lock, f.value);
        if (f.onEnterSequence)
            sequence << field;
    }
    grid.finish();
    setEnterSequence(sequence);
}

void RegisterScreen::bindField(QWidget* field, const QString& column, Lock lock, Value value)
{
    // This table drives loading, clearing, locking and reading of the fields. An empty column
    // keeps a field out of loading and saving, while clearing and locking still reach it.
    bindings_.push_back({field, column, lock, value});
}

void RegisterScreen::setCreditField(QComboBox* field)
{
    creditField_ = field;
    // What is typed stays typed: no entry is added and nothing is completed,
    // so Save sees exactly the text the user left there.
    field->setEditable(true);
    field->setInsertPolicy(QComboBox::NoInsert);
    // A completer belongs to the line edit that setEditable creates, so this has to come after it.
    field->setCompleter(nullptr);
}

// Chains the fields for the Enter key, with the Save button after the last one. A combo box also
// moves on when the user picks an entry; `activated` is not sent for a choice made by code, so
// refilling the fields does not move the focus.
void RegisterScreen::setEnterSequence(const QList<QWidget*>& fields, QWidget* lastInNormal)
{
    lastInNormal_ = lastInNormal;
    for (int i = 0; i < fields.size(); ++i) {
        QWidget* field = fields.at(i);
        // With fields A, B and C the steps are A to B, B to C and C to Button8; eventFilter
        // replaces that last step outside add and edit.
        QWidget* next = i + 1 < fields.size() ? fields.at(i + 1) : Button8;
        setEnterStep(field, next);
        // Choosing an entry from an open list moves on as Enter does.
        if (auto* combo = qobject_cast<QComboBox*>(field))
            connect(combo, &QComboBox::activated, this, [next] { next->setFocus(); });
    }
}

// An editable combo box is entered under both itself and its inner line edit, so Enter is caught
// whichever of them gets the key. The box must be editable before this call. A second call for the
// same field replaces its step, and the filter still runs once.
void RegisterScreen::setEnterStep(QWidget* from, QWidget* to)
{
    enterSteps_.insert(from, to);
    from->installEventFilter(this);
    if (auto* combo = qobject_cast<QComboBox*>(from); combo && combo->lineEdit()) {
        enterSteps_.insert(combo->lineEdit(), to);
        combo->lineEdit()->installEventFilter(this);
    }
}

// A field holds one leave handler; a later call replaces it. The handler runs from eventFilter,
// and not while a line edit is read-only.
void RegisterScreen::onLeave(QWidget* field, std::function<void()> handler)
{
    leaveHandlers_.insert(field, std::move(handler));
    field->installEventFilter(this);
}

// The handler gets the focus reason, so it can tell a field reached by Tab from one clicked.
// Unlike a leave handler it also runs for a read-only field.
void RegisterScreen::onEnter(QWidget* field, std::function<void(Qt::FocusReason)> handler)
{
    enterHandlers_.insert(field, std::move(handler));
    field->installEventFilter(this);
}

namespace {

// A field the user could not type into: leaving it changed nothing.
bool readOnlyField(const QObject* field)
{
    // Looks at line edits alone; a memo or a combo box yields false, so its leave handler runs
    // even while it is locked.
    const auto* edit = qobject_cast<const QLineEdit*>(field);
    return edit != nullptr && edit->isReadOnly();
}

}  // namespace

// Serves three tables from one filter: enter handlers, leave handlers and Enter-key steps. Focus
// events are passed on after their handler, so the widget still draws its focus; an Enter key with
// a step is consumed here.
bool RegisterScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut || event->type() == QEvent::FocusIn) {
        // A box shown over the window, or the window losing or closing, moves
        // no focus within it.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (!closed_ && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (event->type() == QEvent::FocusIn) {
                if (const auto handler = enterHandlers_.constFind(watched); handler != enterHandlers_.cend())
                    handler.value()(reason);
            } else if (const auto handler = leaveHandlers_.constFind(watched);
                       handler != leaveHandlers_.cend() && !readOnlyField(watched)) {
                handler.value()();
            }
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const auto step = enterSteps_.constFind(watched);
        // Modifiers are not looked at, and a memo given a step gets no line break from Enter,
        // since the key never reaches it.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && step != enterSteps_.cend()) {
            QWidget* next = step.value();
            // The last field leads to Save only while adding or editing.
            if (next == Button8 && MPROCESS == Mode::Normal)
                next = lastInNormal_;
            // `next` is null here when the last field is left in normal mode and no lastInNormal_
            // was set: the focus then stays, and the key is swallowed all the same.
            if (next)
                next->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Creation, activation, closing

void RegisterScreen::FormCreate()
{
    // Showing the window can happen more than once; this flag lets centring and FormActivate do
    // their work on the first show alone.
    FIRSTRUN = true;
    // Two connections to the same database: Database1 carries the writes and the check for taken
    // codes, Database2 reads the browse list.
    Database1.setDatabaseName(myVar::MPROVIDER);
    Database2.setDatabaseName(myVar::MPROVIDER);
    SWITCH_LANGQUE();
}

void RegisterScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Must come before FormActivate, which clears FIRSTRUN. On a free area of 1920 by 1040 at the
    // origin, a window of 800 by 600 goes to (959, 519) minus (399, 299), that is (560, 220).
    if (!setup_.fixedSize.isEmpty() && FIRSTRUN) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    FormActivate();
}

void RegisterScreen::FormActivate()
{
    if (!FIRSTRUN)
        return;
    SHOWBUTTON();
    LOCK_CONTROL();
    RefSheet->setCurrentWidget(RefPage);
    openList(setup_.listSql);
    if (setup_.startOnLastRow)
        moveToLast();
    else
        moveTo(0);
    // Cleared only after the list is open and a row chosen: if an exception leaves this method
    // earlier, the next show starts over.
    FIRSTRUN = false;
    DBNavigator1->setEnabled(true);
}

void RegisterScreen::closeEvent(QCloseEvent* event)
{
    if (!closed_) {
        // Set before FormClose, so a second close event does not hand over the picked row again,
        // and eventFilter already ignores the focus changes that closing causes.
        closed_ = true;
        FormClose();
    }
    QWidget::closeEvent(event);
}

void RegisterScreen::FormClose()
{
    // What is handed over must not keep the window from closing.
    if (isPicker())
        dialogs::runGuarded([this] { pickerHandOver(); });
    FIRSTRUN = false;
    // Comes after the hand-over, because isPicker reads the very flag that this may reset.
    endPicking();
}

// The flag is a string outside this object, reached by pointer: "1" means the window was opened to
// pick a row, and a null pointer means the register is not used that way.
bool RegisterScreen::isPicker() const
{
    return setup_.pickerFlag && *setup_.pickerFlag == QLatin1String("1");
}

void RegisterScreen::endPicking()
{
    // A setup without `pickerFlagResets` keeps its flag as it is, and the code that owns the flag
    // has to change it.
    if (setup_.pickerFlag && setup_.pickerFlagResets)
        *setup_.pickerFlag = QStringLiteral("0");
}

void RegisterScreen::SpeedButton2Click()
{
    // Goes through closeEvent, so this button and the window frame's own close do the same work.
    close();
}

// ---------------------------------------------------------------------------
// Captions

registers::Language RegisterScreen::language() const
{
    return registers::screenLanguage(myVar::M_LANGQUE);
}

void RegisterScreen::SWITCH_LANGQUE()
{
    for (const registers::Caption& caption : setup_.captions)
        applyCaption(caption);
    // Applied after the general captions so that it wins over one given for the same button; with
    // no Thai text the button keeps what it has.
    const registers::Caption& exit = isPicker() ? setup_.pickerExitCaption : setup_.exitCaption;
    if (!exit.th.isEmpty())
        SpeedButton2->setText(registers::captionText(exit, language(), setup_.laoFallback));
    if (Label45)
        Label45->setText(registers::captionText(setup_.searchByNamePrompt, language(),
                                                setup_.laoFallback));
    if (creditField_) {
        // Refilling drops the chosen term and selects the first entry. When this runs from
        // FormCreate that does no harm, as the first move to a row sets that row's own term.
        creditField_->clear();
        creditField_->addItems(Nuvikfunc::creditTermList(myVar::M_LANGQUE));
        creditField_->setCurrentIndex(0);
    }
}

void RegisterScreen::applyCaption(const registers::Caption& caption)
{
    const QString text = registers::captionText(caption, language(), setup_.laoFallback);
    // "DBGrid1#i" names the i-th shown column when the register names the
    // search grid's columns, not the i-th of the list's.
    static const QString searchGridItem = QStringLiteral("DBGrid1#");
    if (DBGrid1 && !setup_.gridColumns.empty() && caption.control.startsWith(searchGridItem)) {
        // For "DBGrid1#2" the number is 2, so the title goes to the list column named by
        // gridColumns[2], wherever the query put it. A number past the end, or a name the query
        // lacks, gives -1 and the caption is dropped.
        const int item = caption.control.mid(searchGridItem.size()).toInt();
        const int c = item < static_cast<int>(setup_.gridColumns.size())
                          ? column(setup_.gridColumns.at(item).column)
                          : -1;
        if (c >= 0)
            captions::setItemCaption(DBGrid1, c, text);
        return;
    }
    // A row for a control that this register lacks (a search panel it does
    // not have) is passed over.
    captions::apply(this, caption.control, text);
}

// ---------------------------------------------------------------------------
// The browse list

int RegisterScreen::column(const QString& name) const
{
    // Gives -1 when the query has no such column; letter case in the name does not matter.
    return Table1.record().indexOf(name);
}

void RegisterScreen::openList(const QString& sql)
{
    // A new query resets the model and with it the current row, so callers choose a row
    // afterwards; until then the fields still show the old one.
    Table1.setQuery(Database2.exec(sql));
    // A Qt query model may hold only the first block of rows until more are asked for. moveToLast
    // and the searches by code or name work on the loaded rows, so all must be in.
    platform::fetchAll(Table1);
    applyGridColumns();
}

void RegisterScreen::applyGridColumns()
{
    if (!DBGrid1)
        return;
    // The titles are captions; a re-read list forgets them.
    for (const registers::Caption& caption : setup_.captions) {
        if (caption.control.startsWith(QLatin1String("DBGrid1#")))
            applyCaption(caption);
    }
    if (setup_.gridColumns.empty())
        return;
    // Hides everything first, then shows the columns the setup names; a column the query returns
    // but the setup does not name stays hidden yet readable for the fields.
    for (int c = 0; c < Table1.columnCount(); ++c)
        DBGrid1->setColumnHidden(c, true);
    for (size_t i = 0; i < setup_.gridColumns.size(); ++i) {
        const GridColumn& shown = setup_.gridColumns.at(i);
        const int c = column(shown.column);
        if (c < 0)
            continue;
        DBGrid1->setColumnHidden(c, false);
        // moveSection wants positions on screen, which earlier rounds may have shifted, hence
        // visualIndex. For query columns A, B, C and a setup of B, A: B moves from 1 to 0, after
        // which A already stands at 1.
        DBGrid1->horizontalHeader()->moveSection(DBGrid1->horizontalHeader()->visualIndex(c),
                                                 static_cast<int>(i));
        if (shown.width > 0)
            DBGrid1->setColumnWidth(c, shown.width);
    }
}

int RegisterScreen::currentRow() const
{
    // An invalid index has row -1, and an index past the end of a shorter list is treated the
    // same, so callers test for a negative row alone.
    const int row = DataSource1.currentIndex().row();
    return row >= 0 && row < Table1.rowCount() ? row : -1;
}

QSqlRecord RegisterScreen::currentRecord() const
{
    const int row = currentRow();
    // Without a current row this still returns a record with the list's column names, its values
    // empty, so lookups by name keep working.
    return row < 0 ? Table1.record() : Table1.record(row);
}

QVariant RegisterScreen::currentValue(const QString& column) const
{
    const int row = currentRow();
    return row < 0 ? QVariant() : Table1.record(row).value(column);
}

QString RegisterScreen::currentCode() const
{
    return registers::displayText(currentValue(setup_.codeColumn));
}

void RegisterScreen::moveTo(int row)
{
    // Clamps to the last row: in a list of 5, row 9 becomes 4. A negative row, or any row of an
    // empty list, ends at -1 or below and clears the selection, which blanks the bound fields.
    row = std::min(row, Table1.rowCount() - 1);
    {
        // One refill per move, also when the row number did not change.
        const QSignalBlocker blocker(&DataSource1);
        if (row < 0)
            DataSource1.clear();
        else
            DataSource1.setCurrentIndex(Table1.index(std::max(row, 0), 0),
                                        QItemSelectionModel::ClearAndSelect
                                            | QItemSelectionModel::Rows);
    }
    // The blocked signals also kept the grid from hearing of the move, so it has to be repainted
    // by hand.
    if (DBGrid1)
        DBGrid1->viewport()->update();
    DataSource1DataChange();
}

void RegisterScreen::reopenListAtCurrentCode(const QString& sql)
{
    // Read before openList, which loses the current row.
    const QString code = currentCode();
    openList(sql);
    moveToCode(code);
}

void RegisterScreen::moveToLast()
{
    moveTo(Table1.rowCount() - 1);
}

// Answers whether the code was found, but moves either way: a code that is not in the list leads
// to row `otherwise`, limited by moveTo.
bool RegisterScreen::moveToCode(const QString& code, int otherwise)
{
    const int row = registers::locateExact(Table1, column(setup_.codeColumn), code);
    moveTo(row < 0 ? otherwise : row);
    return row >= 0;
}

// Reached by signal when the navigator or the grid moves, and by direct call from moveTo, whose
// signals are blocked.
void RegisterScreen::DataSource1DataChange()
{
    SWAP_EDIT();
}

// ---------------------------------------------------------------------------
// Entry fields

namespace {

QStringList entriesOf(const QComboBox* combo)
{
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    return entries;
}

}  // namespace

QString RegisterScreen::fieldText(const QWidget* field)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(field))
        return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(field))
        return combo->currentText();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(field))
        return platform::memoText(memo);
    if (auto* text = qobject_cast<const QTextEdit*>(field))
        return platform::memoText(text);
    if (auto* label = qobject_cast<const QLabel*>(field))
        return label->text();
    // A null text for a widget of a kind not handled above, so a new kind of field must be added
    // both here and in setFieldText.
    return QString();
}

void RegisterScreen::setFieldText(QWidget* field, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        edit->setText(text);
        // setText leaves the cursor at the end; moving it to the front shows the beginning of a
        // text wider than its field.
        edit->setCursorPosition(0);
    } else if (auto* combo = qobject_cast<QComboBox*>(field)) {
        // The stored text selects its entry, or none when it is not one.
        const int index = registers::entryIndex(entriesOf(combo), text);
        // Has to come before setEditText, since changing the index rewrites the edit text. With -1
        // no entry is selected, and the stored text is then put in as it is.
        combo->setCurrentIndex(index);
        if (index < 0)
            combo->setEditText(text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) {
        memo->setPlainText(text);
    } else if (auto* rich = qobject_cast<QTextEdit*>(field)) {
        rich->setPlainText(text);
    } else if (auto* label = qobject_cast<QLabel*>(field)) {
        label->setText(text);
    }
}

// Tells whether the text in the credit field, typed or chosen, is an entry of its list; false when
// the register has no such field.
bool RegisterScreen::creditTermListed() const
{
    return creditField_
           && registers::entryIndex(creditEntries(), creditField_->currentText()) >= 0;
}

QStringList RegisterScreen::creditEntries() const
{
    return creditField_ ? entriesOf(creditField_) : QStringList();
}

// Reads the list row in memory and sends no query, so the list's SQL must select each bound column
// for its field to show a value. Without a current row the bound fields are blanked; fields with
// no column are left alone.
void RegisterScreen::SWAP_EDIT()
{
    const QSqlRecord row = Table1.record(std::max(currentRow(), 0));
    const bool empty = currentRow() < 0;
    for (const Binding& b : bindings_) {
        if (!b.column.isEmpty())
            setFieldText(b.field, empty ? QString() : registers::displayText(row.value(b.column)));
    }
}

// Unlike SWAP_EDIT this also clears fields bound to no column. A combo box with entries goes to
// its first entry instead of to an empty text.
void RegisterScreen::CLEAR_EDIT()
{
    for (const Binding& b : bindings_) {
        if (auto* combo = qobject_cast<QComboBox*>(b.field); combo && combo->count() > 0)
            combo->setCurrentIndex(0);
        else
            setFieldText(b.field, QString());
    }
}

namespace {

// Text fields become read-only rather than disabled, so their content can still be selected and
// copied; other widgets have no such state and are disabled. readOnlyField relies on this for line
// edits.
void setLocked(QWidget* field, bool locked)
{
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->setReadOnly(locked);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(field))
        memo->setReadOnly(locked);
    else if (auto* text = qobject_cast<QTextEdit*>(field))
        text->setReadOnly(locked);
    else
        field->setEnabled(!locked);
}

}  // namespace

void RegisterScreen::LOCK_CONTROL()
{
    for (const Binding& b : bindings_) {
        if (b.lock != Lock::Never)
            setLocked(b.field, true);
    }
}

void RegisterScreen::FREE_CONTROL()
{
    // Frees InNormal fields only. A field with Lock::Never is touched by neither method, and one
    // with another lock value stays locked in add and edit too.
    for (const Binding& b : bindings_) {
        if (b.lock == Lock::InNormal)
            setLocked(b.field, false);
    }
}

// ---------------------------------------------------------------------------
// Button states

void RegisterScreen::setToolbarNormal(bool normal)
{
    // While a row is being typed only Cancel and Save stay on, and even the exit button is off.
    // The navigator is not in this list, so callers switch it themselves. BitBtn1 is null in a
    // register without a search panel.
    for (QWidget* w : {static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(SpeedButton3),
                       static_cast<QWidget*>(SpeedButton4), static_cast<QWidget*>(SpeedButton11),
                       static_cast<QWidget*>(SpeedButton2), static_cast<QWidget*>(SpeedButton9),
                       static_cast<QWidget*>(BitBtn1)}) {
        if (w)
            w->setEnabled(normal);
    }
    SpeedButton6->setEnabled(!normal);
    Button8->setEnabled(!normal);
}

void RegisterScreen::SHOWBUTTON()
{
    setToolbarNormal(true);
}

void RegisterScreen::STAGEINSERT()
{
    setToolbarNormal(false);
    // The panel's grid moves the list, and a moved list refills the fields:
    // a row being typed must not take another row's values that way.
    if (Panel3)
        Panel3->hide();
}

void RegisterScreen::BUTTONSEEKSHOW()
{
    // Called when a search ends, which is in normal mode: STAGEINSERT hides the panel and disables
    // the button that opens it before any typing starts.
    DBNavigator1->setEnabled(true);
    SHOWBUTTON();
}

// ---------------------------------------------------------------------------
// Add, Edit, Save, Delete, Refresh, Cancel

void RegisterScreen::SpeedButton1Click()
{
    // The fields are unlocked and cleared before addStarted runs, so values it fills in are not
    // wiped.
    beginEntering(Mode::Add);
    CLEAR_EDIT();
    addStarted();
}

void RegisterScreen::SpeedButton3Click()
{
    // The row number, the whole row and its code are kept before typing starts: the number for
    // positionAfterSave, the row and the code for readEntry, which still sends the old code when
    // the user types a new one.
    MBOOKMARK = currentRow();
    editedRow_ = currentRecord();
    M_NO = currentCode();
    beginEntering(Mode::Edit);
    editStarted();
}

void RegisterScreen::beginEntering(Mode mode)
{
    // Off because a move of the list would refill the fields over what is being typed.
    DBNavigator1->setEnabled(false);
    STAGEINSERT();
    MPROCESS = mode;
    FREE_CONTROL();
}

// Restores modes, locks and buttons but not the field texts; these change when the caller moves to
// a row.
void RegisterScreen::leaveEntering()
{
    MPROCESS = Mode::Normal;
    LOCK_CONTROL();
    SHOWBUTTON();
    DBNavigator1->setEnabled(true);
}

// Returns false in each case, so a check can show its message, set the focus and fail in one
// return statement. `field` must not be null.
bool RegisterScreen::refuse(QWidget* field, const QString& message)
{
    dialogs::showMessage(message);
    field->setFocus();
    return false;
}

void RegisterScreen::Button8Click()
{
    // A failed check, an exception or a refusal returns early with MPROCESS untouched, so the
    // typed text stays and Save can be pressed again. Only a written row goes on to re-read the
    // list.
    if (!validate())
        return;
    registers::SavedRow saved;
    try {
        saved = registers::saveRow(
            Database1, setup_, readEntry(),
            [this](platform::Connection&, const registers::RegisterEntry& entry) {
                return writeRow(entry);
            });
    } catch (const std::exception&) {
        dialogs::showMessage(registers::SAVE_FAILED);
        return;
    }
    if (saved.refusal == registers::SaveRefusal::DuplicateCode) {
        dialogs::showMessage(registers::DUPLICATE_CODE);
        codeField_->setFocus();
        return;
    }
    if (saved.refusal == registers::SaveRefusal::BadNumber) {
        QWidget* field = boundField(saved.column);
        refuse(field, registers::badNumberMessage(fieldCaption(field, saved.column)));
        return;
    }
    // Takes the code the save reports, not the one typed, so positionAfterSave looks for the row
    // under its stored code.
    M_NO = saved.code;
    // The row is written: the screen leaves "add"/"edit" even when the list
    // cannot be read again (that error goes to the standard error box), so a
    // second Save can never write the row twice.
    const Mode mode = MPROCESS;
    // Runs on leaving the method, also by an exception. It needs its own copy of the mode, as
    // leaveEntering sets MPROCESS to Normal before focusAfterSave asks; positionAfterSave, run
    // earlier, still sees the real mode.
    const auto written = qScopeGuard([this, mode] {
        leaveEntering();
        focusAfterSave(mode);
    });
    openList(setup_.listAfterSaveSql.isEmpty() ? setup_.listSql : setup_.listAfterSaveSql);
    positionAfterSave();
}

// Must run after leaveEntering: the buttons it chooses from are disabled during entry, and a
// disabled widget does not take the focus.
void RegisterScreen::focusAfterSave(Mode saved)
{
    // A picker was opened to take a row: the one just saved is handed over
    // by Exit. Else a new row is often followed by another, and an edited
    // one by the next row to look at.
    QWidget* next = DBNavigator1->nextButton();
    // The picker case is tested first and wins over the mode. After an add, a register that hides
    // its Add button gives the focus to Edit instead.
    if (isPicker())
        next = SpeedButton2;
    else if (saved == Mode::Add)
        next = SpeedButton1->isHidden() ? SpeedButton3 : SpeedButton1;
    // Shown as a focus moved by the keyboard: a tool button shows that it
    // has the focus only then.
    setAttribute(Qt::WA_KeyboardFocusChange);
    next->setFocus();
}

// Collects what the save needs, and may also change the screen: an empty NumberOrZero field is set
// to "0" before it is read.
registers::RegisterEntry RegisterScreen::readEntry()
{
    registers::RegisterEntry entry;
    entry.mode = MPROCESS;
    entry.code = fieldText(codeField_);
    entry.oldCode = M_NO;
    for (const Binding& b : bindings_) {
        if (b.column.isEmpty())
            continue;
        // The field shows what is saved for it.
        if (b.value == Value::NumberOrZero && fieldText(b.field).isEmpty())
            setFieldText(b.field, QStringLiteral("0"));
        entry.values.push_back({b.column, fieldText(b.field), b.value});
    }
    // For an edit the row as it stood when Edit was pressed goes along, column by column as text,
    // including columns bound to no field.
    if (MPROCESS == Mode::Edit) {
        for (int i = 0; i < editedRow_.count(); ++i)
            entry.loaded.insert(editedRow_.fieldName(i), registers::displayText(editedRow_.value(i)));
    }
    return entry;
}

// The first field bound to the column, or null when none is.
QWidget* RegisterScreen::boundField(const QString& column) const
{
    for (const Binding& b : bindings_) {
        if (b.column == column)
            return b.field;
    }
    return nullptr;
}

QString RegisterScreen::fieldCaption(const QWidget* field, const QString& otherwise) const
{
    // The label of a row names its field as its buddy (FieldGrid::addRow).
    const QString caption = field ? platform::buddyCaption(field) : QString();
    return caption.isEmpty() ? otherwise : caption;
}

QString RegisterScreen::writeRow(const registers::RegisterEntry& entry)
{
    return registers::writeRow(Database1, setup_, entry);
}

// True means the code is taken and the user has already been told, so callers show no second
// message.
bool RegisterScreen::CHECK_DUB(const QString& code)
{
    if (!registers::codeTaken(Database1, setup_, code))
        return false;
    dialogs::showMessage(registers::DUPLICATE_CODE);
    return true;
}

bool RegisterScreen::newCodeLeft()
{
    // Checked for new rows only: in an edit the row's own stored code would count as taken.
    if (MPROCESS != Mode::Add)
        return true;
    const bool taken = CHECK_DUB(fieldText(codeField_));
    // Save stays off while the code is taken and comes back on when a later call finds a free one.
    Button8->setEnabled(!taken);
    if (taken)
        codeField_->setFocus();
    return !taken;
}

void RegisterScreen::positionAfterSave()
{
    // MBOOKMARK is a row number, not a code, so this choice suits a list whose order the edit does
    // not change. MPROCESS must still hold the mode here, hence the call before leaveEntering.
    if (setup_.editReturnsToPlace && MPROCESS == Mode::Edit)
        moveTo(MBOOKMARK);
    else
        moveToCode(M_NO);
}

void RegisterScreen::SpeedButton4Click()
{
    // Deletes by the text in the code field, which SWAP_EDIT filled from the current row, and
    // passes it as a query parameter. If the delete throws, the list is not read again and the row
    // stays on screen.
    if (!dialogs::confirm(registers::deleteQuestion(myVar::M_LANGQUE,
                                                    setup_.deleteQuestionEnglish)))
        return;
    // As every write, in a write transaction that waits its turn.
    Database1.transaction(
        [&] { Database1.exec(setup_.deleteSql, {{setup_.deleteParam, fieldText(codeField_)}}); });
    openList(setup_.listSql);
    moveToLast();
}

void RegisterScreen::SpeedButton11Click()
{
    reopenListAtCurrentCode(setup_.listSql);
}

void RegisterScreen::SpeedButton6Click()
{
    const QString notice = registers::cancelNotice(myVar::M_LANGQUE);
    if (!notice.isEmpty())
        dialogs::showMessage(notice);
    // Cancelling also ends picking where the setup resets the flag, so closing the window
    // afterwards hands no row over.
    endPicking();
    leaveEntering();
    positionAfterCancel();
}

void RegisterScreen::positionAfterCancel()
{
    // Nothing was stored, so the list is not read again; the move itself refills the fields and
    // drops what was typed.
    moveToLast();
}

// ---------------------------------------------------------------------------
// The search panel

void RegisterScreen::BitBtn1Click()
{
    if (!Panel3)
        return;
    // As wide as the grid's columns, and no larger than the page leaves room
    // for (a wide grid scrolls).
    int width = 40;
    // Columns of width 100 and 0 give 40 + 100 + 120 = 260, which the resize below raises to 300,
    // unless the page leaves less room than that.
    for (const GridColumn& c : setup_.gridColumns)
        width += c.width > 0 ? c.width : 120;
    const QSize room = RefPage->size() - QSize(setup_.searchPanelAt.x(), setup_.searchPanelAt.y());
    Panel3->resize(QSize(std::max(width, 300), 330).boundedTo(room));
    Panel3->move(setup_.searchPanelAt);
    Panel3->show();
    Panel3->raise();
    RadioGroup1->setItemIndex(1);
    Edit101->setFocus();
    Edit101->clear();
}

void RegisterScreen::RadioGroup1Click()
{
    const bool byCode = RadioGroup1->itemIndex() == 0;
    Label45->setText(registers::captionText(
        byCode ? setup_.searchByCodePrompt : setup_.searchByNamePrompt, language(),
        setup_.laoFallback));
    // A register with a separate query by name reads its list again on each choice and returns to
    // the same code; one without it keeps its list and changes the prompt only.
    if (!setup_.listByNameSql.isEmpty()) {
        reopenListAtCurrentCode(byCode ? setup_.listSql : setup_.listByNameSql);
    }
    Edit101->setFocus();
}

// A code has to match whole, a name by its beginning. With no match the current row stays where it
// is.
void RegisterScreen::search()
{
    const bool byCode = RadioGroup1->itemIndex() == 0;
    const QString text = Edit101->text();
    const int row = byCode ? registers::locateExact(Table1, column(setup_.codeColumn), text)
                           : registers::locatePrefix(Table1, column(setup_.nameColumn), text);
    if (row >= 0)
        moveTo(row);
}

void RegisterScreen::Edit101KeyPress(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    search();
    BUTTONSEEKSHOW();
    if (setup_.searchClosesOnEnter) {
        Panel3->hide();
        return;
    }
    // A code names one row, so the next step is the close button; a name's beginning may fit
    // several, so the grid takes the focus and the arrows can go on from the first match.
    if (RadioGroup1->itemIndex() == 0)
        SearchClose->setFocus();
    else
        DBGrid1->setFocus();
}

void RegisterScreen::DBGrid1CellClick(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QString shown = RadioGroup1->itemIndex() == 0 ? setup_.codeColumn : setup_.nameColumn;
    // SearchCloseClick searches for this box's text once more, so the box must hold the clicked
    // row's value, or closing would move to whatever was typed before.
    Edit101->setText(registers::displayText(Table1.record(index.row()).value(shown)));
}

void RegisterScreen::SearchCloseClick()
{
    search();
    BUTTONSEEKSHOW();
    Panel3->hide();
}

// ---------------------------------------------------------------------------
// Help

void RegisterScreen::Image1Click()
{
    // Whether a program opened the video is not reported.
    if (!setup_.helpVideo.isEmpty())
        files::openDocument(setup_.helpVideo);
}

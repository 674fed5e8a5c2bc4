/*
 * Runs the common course of a period report: settings and offices are read at the first
 * activation, then each PROCESS_SERVICE() reads, orders, computes and totals the rows before
 * showing them. ReportModel holds the finished rows as a shared const block, which the grid, the
 * footer, the print-outs and the CSV export work from. Reads go through readAtOneMoment(), which
 * turns a lock into a false result, and computations through figuresHeld(), which does the same
 * for amounts that are too large; callers stop on false. The free functions take their window,
 * layout or connection as parameters, so a screen that is no ReportScreen can use them too.
 */
#include "reports/ReportScreen.h"

#include "core/Nuvikfunc.h"
#include "core/myVar.h"
#include "platform/controls.h"
#include "platform/date_field.h"
#include "platform/dialogs.h"
#include "platform/memory.h"
#include "platform/conversions.h"
#include "platform/paths.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

Q_LOGGING_CATEGORY(lcReportScreen, "ruravevira.reports.screen")

namespace reports {

// ---------------------------------------------------------------------------
// The grid's model

ReportModel::ReportModel(std::span<const GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(columns), rows_(std::make_shared<ReportRows>())
{
    // One title per column from the start, in Thai; setHeaderData() relies on the two lists having
    // the same length.
    for (const GridColumn& column : columns_)
        titles_ << QString::fromUtf8(column.title.thai);
}

void ReportModel::setRows(std::shared_ptr<const ReportRows> rows)
{
    // The reset makes views drop their current index and selection, and its modelReset signal is
    // what reportGrid() uses to fit the column widths.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int ReportModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent has none.
    return parent.isValid() ? 0 : rows_->count();
}

int ReportModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant ReportModel::data(const QModelIndex& index, int role) const
{
    // The grid asks every role of every cell it paints or measures; only the
    // text and its alignment come from the rows.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::TextAlignmentRole))
        return {};
    const GridColumn& column = columns_[size_t(index.column())];
    // Cells are found by field name, not by position: the grid's columns may differ in order and
    // number from the fields read.
    const QVariant value = rows_->value(index.row(), QString::fromLatin1(column.field));
    const bool number = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int
                        || value.typeId() == QMetaType::LongLong;
    if (role == Qt::TextAlignmentRole) {
        // An alignment given for the column wins over the type of the value. Without one, numbers
        // go to the right and other values get the view's default.
        if (column.alignment)
            return QVariant(column.alignment | Qt::AlignVCenter);
        return number ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    }
    if (role != Qt::DisplayRole || value.isNull())
        return {};
    // A mask applies to numbers only. An empty mask sends a Double on to FloatToStr() and an
    // integer to plain toString().
    if (number && *column.mask)
        return convert::FormatFloat(QString::fromLatin1(column.mask), value.toDouble());
    if (value.typeId() == QMetaType::Double)
        return convert::FloatToStr(value.toDouble());
    return value.toString();
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // value() gives an empty title for a section outside the list instead of failing.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return titles_.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void ReportModel::setTitles(const QString& language)
{
    // Goes through setHeaderData() so that each title announces its change to the view.
    for (int i = 0; i < int(columns_.size()); ++i)
        setHeaderData(i, Qt::Horizontal, captions::caption(columns_[size_t(i)].title, language),
                      Qt::DisplayRole);
}

bool ReportModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                                int role)
{
    // Refuses vertical headers, other roles and sections without a title, so that titles_ can be
    // indexed below.
    if (orientation != Qt::Horizontal || section < 0 || section >= titles_.size()
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    titles_[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

// ---------------------------------------------------------------------------
// Pieces of the pattern

bool readAtOneMoment(platform::Connection& connection,
                     const std::function<void(ReadTransaction&)>& read, OnLock onLock)
{
    // The whole read, its end included, lies inside the try: a lock met at any of these steps
    // gives false. Other exceptions pass through to the caller. What `read` stored before the lock
    // may be incomplete and must not be used.
    try {
        ReadTransaction moment(connection);
        read(moment);
        moment.end();
    } catch (const ReadLocked&) {
        // With any other OnLock value the caller learns of the lock from the result alone.
        if (onLock == OnLock::Say)
            dialogs::showMessage(lockMessage(myVar::M_LANGQUE));
        return false;
    }
    return true;
}

bool figuresHeld(const std::function<void()>& compute)
{
    try {
        compute();
    } catch (const platform::Error& e) {
        // Only an amount beyond the money range becomes a message and a false result; any other
        // error is rethrown unchanged, with its own type.
        if (e.fault() != platform::Fault::AmountTooLarge)
            throw;
        qCWarning(lcReportScreen) << "A report's figures are beyond the money range:" << e.message();
        dialogs::showMessage(tooLargeMessage(myVar::M_LANGQUE));
        return false;
    }
    return true;
}

std::optional<ReportRows> readReportRows(platform::Connection& connection,
                                         const Statement& statement,
                                         std::span<const Field> fields)
{
    ReportRows rows;
    // `rows` is filled from inside the transaction and returned after it has ended. An empty
    // optional means a lock, whereas a query without matches gives an engaged optional with no
    // rows.
    if (!readAtOneMoment(connection,
                         [&](ReadTransaction& moment) { rows = moment.rows(statement, fields); }))
        return std::nullopt;
    return rows;
}

void exportCsv(const QString& name, const ReportRows& rows)
{
    // The saved message names the file as this system writes its path.
    const QString path = paths::nativePath(myVar::M_PATH + QStringLiteral("CSV\\") + name);
    // Cells are fetched by row and field number through the callback, and they are the rows'
    // fields, hidden grid columns included, not the grid's formatted texts.
    Nuvikfunc::EXPORTTOCSV(path, rows.fields(), rows.count(), [&rows](int row, int field) {
        return rows.exportedValue(row, field);
    });
}

void setUpReportWindow(QWidget* window, QSize size, QPoint at)
{
    platform::placeWindow(window, at);
    // Closing deletes the window, so a report screen must be created with new and not used after
    // close().
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The rows of a whole file go back to the system with the window.
    platform::returnMemoryWhenGone(window);
    // CustomizeWindowHint drops the default decorations, leaving just those named here; there is
    // no maximize button, in keeping with the fixed size below.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->setFixedSize(size);
}

report::Report titledAs(report::Report printout, const QWidget* window, const QString& part)
{
    printout.name = window->windowTitle().trimmed();
    // The part is a button's text, whose "&" marks the shortcut key: title "Sales" and part
    // "&Print" give "Sales - Print".
    if (!part.isEmpty())
        printout.name += QStringLiteral(" - ") + QString(part).remove(QLatin1Char('&')).trimmed();
    return printout;
}

platform::DateField* periodPicker(QWidget* parent, const char* name)
{
    // The error text is taken at creation; a later change of language does not reach this field.
    return platform::named(new platform::DateField(parent, Nuvikfunc::dateError(myVar::M_LANGQUE)), name);
}

bool readFirst(platform::Connection& connection,
               const std::function<void(ReadTransaction&)>& settings, QComboBox* offices,
               const QString& officesSql, const QString& language, OnLock onLock)
{
    // The codes are collected inside the transaction and put into the combo box after it, so the
    // widgets are not filled while the file is held.
    QStringList codes;
    const bool read = readAtOneMoment(
        connection,
        [&](ReadTransaction& moment) {
            // Settings come first, in the same transaction as the offices, so both are of one
            // moment.
            if (settings)
                settings(moment);
            if (offices)
                codes = moment.firstTexts({officesSql, {}});
        },
        onLock);
    // Filled after a lock as well: `codes` is then empty and the list holds at most the word for
    // all offices. With that word and 2 codes there are 3 entries, the word selected; with no
    // entry at all the index is -1.
    if (offices) {
        offices->clear();
        const QString all = allOfficesWord(language);
        if (!all.isEmpty())
            offices->addItem(all);
        offices->addItems(codes);
        offices->setCurrentIndex(offices->count() > 0 ? 0 : -1);
    }
    return read;
}

QTableView* reportGrid(QWidget* parent, const char* name, ReportModel* model)
{
    QTableView* grid = platform::listGrid(parent, name);
    grid->setModel(model);
    // Hidden columns remain in the model, so column numbers are the same in the grid and in the
    // model.
    for (int i = 0; i < int(model->columns().size()); ++i)
        grid->setColumnHidden(i, !model->columns()[size_t(i)].shown);
    grid->horizontalHeader()->setStretchLastSection(true);
    // Each column as wide as what it shows after a Process, so that long
    // names are read whole and the amounts at the right end stay in sight;
    // measured over the rows on screen only, never over thousands of rows.
    platform::sizeColumnsFromRowsOnScreen(grid);
    // Every setRows() ends in modelReset, so the widths are fitted anew after each run and also
    // when the rows are cleared.
    QObject::connect(model, &QAbstractItemModel::modelReset, grid,
                     &QTableView::resizeColumnsToContents);
    return grid;
}

QVBoxLayout* searchRow(QBoxLayout* layout, QWidget* choices, QWidget* sorts, QLabel* prompt,
                       QLineEdit* text)
{
    auto* row = new QHBoxLayout;
    row->addWidget(choices, 0, Qt::AlignTop);
    row->addWidget(sorts, 0, Qt::AlignTop);
    auto* search = new QVBoxLayout;
    search->addWidget(prompt);
    search->addWidget(text);
    row->addLayout(search, 1);
    layout->addLayout(row);
    // Returned so that the caller can add its buttons below the search field.
    return search;
}

// ---------------------------------------------------------------------------
// The screen

namespace {

QLabel* label(QWidget* parent, const char* name)
{
    return platform::named(new QLabel(parent), name);
}

QPushButton* button(QWidget* parent, const char* name)
{
    return platform::named(new QPushButton(parent), name);
}

// The footer: caption label and value label of the five totals.
struct FooterLabel {
    const char* caption;
    const char* value;
};
// The order matters: the value labels enter totalLabels_ in this order, and showTotals() pairs
// them by position with the texts of footerTexts().
constexpr FooterLabel FOOTER[] = {
    {"Label11", "Label12"},  // sum
    {"Label9", "Label10"},   // discount
    {"Label4", "Label7"},    // after discount
    {"Label3", "Label6"},    // tax
    {"Label5", "Label8"},    // grand total
};

}  // namespace

// Builds every part whatever the setup says and then hides what the report lacks, so members such
// as DT_Picker1 and ComboBox2 are never null. Captions, tab order and the first read wait for
// FormActivate(), when a derived report has added its own filters and buttons.
ReportScreen::ReportScreen(ReportSetup setup, QWidget* parent)
    : QWidget(parent, Qt::Window), setup_(std::move(setup))
{
    setUpReportWindow(this, setup_.size, setup_.at);
    Database1.setDatabaseName(myVar::MPROVIDER);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);

    filterRow_ = new QHBoxLayout;
    periodGrid_ = new QGridLayout;
    Label1 = label(this, "Label1");
    DT_Picker1 = periodPicker(this, "DT_Picker1");
    Label2 = label(this, "Label2");
    DT_Picker2 = periodPicker(this, "DT_Picker2");
    periodGrid_->addWidget(Label1, 0, 0);
    periodGrid_->addWidget(DT_Picker1, 0, 1);
    periodGrid_->addWidget(Label2, 1, 0);
    periodGrid_->addWidget(DT_Picker2, 1, 1);
    Label31 = label(this, "Label31");
    ComboBox2 = platform::named(new QComboBox(this), "ComboBox2");
    ComboBox2->setEditable(true);
    // An office may be typed, but typing does not add it to the list.
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    periodGrid_->addWidget(Label31, 2, 0);
    periodGrid_->addWidget(ComboBox2, 2, 1);
    periodGrid_->setAlignment(Qt::AlignTop);
    filterRow_->addLayout(periodGrid_);
    layout->addLayout(filterRow_);

    buttonBar_ = new QHBoxLayout;
    SpeedButton3 = button(this, "SpeedButton3");
    buttonBar_->addWidget(SpeedButton3);
    csvButton = button(this, setup_.csvButton);
    buttonBar_->addWidget(csvButton);
    // addButton() counts on this stretch standing directly before Exit.
    buttonBar_->addStretch(1);
    SpeedButton2 = button(this, setup_.exitButton);
    buttonBar_->addWidget(SpeedButton2);
    layout->addLayout(buttonBar_);

    model_ = new ReportModel(setup_.columns, this);
    DBGrid1 = reportGrid(this, "DBGrid1", model_);
    layout->addWidget(DBGrid1, 1);

    // Each total under its caption.
    auto* footer = new QGridLayout;
    int column = 0;
    for (const FooterLabel& f : FOOTER) {
        footer->addWidget(label(this, f.caption), 0, column, Qt::AlignRight);
        QLabel* value = label(this, f.value);
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setText(QStringLiteral("0.00"));
        totalLabels_.push_back(value);
        footer->addWidget(value, 1, column++);
    }
    layout->addLayout(footer);

    for (QWidget* part : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(DT_Picker1),
                          static_cast<QWidget*>(Label2), static_cast<QWidget*>(DT_Picker2)})
        part->setVisible(setup_.hasPeriod);
    Label31->setVisible(setup_.hasOffices);
    ComboBox2->setVisible(setup_.hasOffices);
    // Every item of this layout is a label, so widget() is not null here.
    for (int i = 0; i < footer->count(); ++i)
        footer->itemAt(i)->widget()->setVisible(setup_.hasFooter);

    connect(SpeedButton3, &QPushButton::clicked, this, &ReportScreen::SpeedButton3Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &ReportScreen::SpeedButton2Click);
    connect(csvButton, &QPushButton::clicked, this, &ReportScreen::csvButtonClick);
    connect(DBGrid1, &QTableView::clicked, this, [this] { DBGrid1CellClick(); });
    platform::onActivate(this, [this] { FormActivate(); });
}

ReportScreen::~ReportScreen()
{
    // The model is a child that goes with the base destructor, after this class's members; the
    // grid is detached from it before that begins.
    DBGrid1->setModel(nullptr);
}

QPushButton* ReportScreen::addButton(const char* name)
{
    QPushButton* added = button(this, name);
    // Exit's index less one is the stretch, so the button lands before it. With Process 0, CSV 1,
    // stretch 2 and Exit 3 it is inserted at 2; a second one goes in at 3, after the first.
    buttonBar_->insertWidget(buttonBar_->indexOf(SpeedButton2) - 1, added);
    return added;
}

QPushButton* ReportScreen::addPrintButton(const char* name, std::function<report::Report()> build)
{
    QPushButton* added = button(this, name);
    // Inserted at the CSV button's own index, so print buttons stand before it in the order they
    // were added.
    buttonBar_->insertWidget(buttonBar_->indexOf(csvButton), added);
    printButtons_.emplace_back(added, std::move(build));
    connect(added, &QPushButton::clicked, this,
            [this, added] { report::preview(printout(added->objectName()), this); });
    return added;
}

void ReportScreen::processOnEnter(QLineEdit* edit)
{
    connect(edit, &QLineEdit::returnPressed, this, &ReportScreen::PROCESS_SERVICE);
}

void ReportScreen::FormActivate()
{
    if (!MFIRSTRUN)
        return;
    // The global is read now, not at construction; a text that is no number gives 0.
    Tag = setup_.modeGlobal ? convert::StrToIntDef(*setup_.modeGlobal, 0) : setup_.fixedTag;
    const QString& language = myVar::M_LANGQUE;
    captions::apply(this, setup_.captions, language);
    model_->setTitles(language);
    // Nothing has been read yet, so printing and exporting stay off until a run finds rows.
    enableRowButtons(false);
    orderTabs();
    // The report's filters stand left, next to the period.
    filterRow_->addStretch(1);
    // Runs after the captions and titles are set, so texts a report changes here are not
    // overwritten.
    firstActivation();
    // Cleared before the read, which can show a lock message: if closing that message activates
    // the window again, this function returns at once.
    MFIRSTRUN = false;
    readSettingsAndOffices();
}

void ReportScreen::orderTabs()
{
    // The work's order: the period and the report's choices, then the bar
    // as it stands (Process, the print buttons, Export CSV, the report's own
    // buttons, Exit), then the grid. The order of creation would put the
    // buttons and choices a report adds after the base's bar and grid.
    std::vector<QWidget*> work;
    // The stretch has no widget and is left out.
    for (int i = 0; i < buttonBar_->count(); ++i)
        if (QWidget* widget = buttonBar_->itemAt(i)->widget())
            work.push_back(widget);
    work.push_back(DBGrid1);
    const auto inWork = [&work](const QWidget* widget) {
        return std::any_of(work.begin(), work.end(), [widget](const QWidget* w) {
            return w == widget || w->isAncestorOf(widget);
        });
    };
    // Every item of a choice counts, not only those Tab stops at now: a radio
    // group's chosen item, the one Tab takes, may change as the report opens.
    QWidget* lastChoice = nullptr;
    // The focus chain is a ring, so the walk ends when it is back at the window. The last widget
    // that takes focus and is outside the bar and the grid becomes the anchor.
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus && !inWork(w))
            lastChoice = w;
    QWidget* before = lastChoice;
    // Links the chain pair by pair: last choice to Process, Process to the next button and so on,
    // up to Exit and the grid. Without any choice the first pair is skipped.
    for (QWidget* widget : work) {
        if (before)
            setTabOrder(before, widget);
        before = widget;
    }
}

bool ReportScreen::readSettingsAndOffices()
{
    // The result is kept because PROCESS_SERVICE() repeats this read when a lock stopped it.
    firstReadDone_ = readFirst(
        Database1, [this](ReadTransaction& moment) { readSettings(moment); },
        setup_.hasOffices ? ComboBox2 : nullptr, officeListSql(), myVar::M_LANGQUE);
    return firstReadDone_;
}

QString ReportScreen::officeListSql() const
{
    return QString::fromLatin1(SALES_OFFICES);
}

QString ReportScreen::fromKey() const
{
    // Taken from the text PROCESS_SERVICE() stored, not from the picker: the key stays that of the
    // last run while the user changes the date.
    return convert::dateKey(MPICKER1);
}

QString ReportScreen::toKey() const
{
    return convert::dateKey(MPICKER2);
}

void ReportScreen::PROCESS_SERVICE()
{
    if (setup_.hasOffices)
        myVar::M_BRANCH = TRACK_BRANCH_NO(ComboBox2->currentText());
    // A lock stopped the first read: the query needs the settings, so they
    // are read first (the office chosen or typed stays the filter).
    if (!MFIRSTRUN && !firstReadDone_) {
        // The repeated read refills the box and selects its first entry, so the text is saved here
        // and put back afterwards.
        const QString chosen = ComboBox2->currentText();
        if (!readSettingsAndOffices())
            return;
        ComboBox2->setEditText(chosen);
    }
    // Must come before fromKey(), toKey() and the statements, which depend on the stored period.
    MPICKER1 = convert::DateToStr(DT_Picker1->date());
    MPICKER2 = convert::DateToStr(DT_Picker2->date());

    const platform::WaitCursor wait;

    // Everything is read, inside one read transaction, before anything is
    // shown: the rows and the discounts are of one moment, the file is free
    // for the other desk while the grid is filled, and a failing statement
    // leaves the grid, the totals and the buttons of the last good run. A
    // period that ends before it starts holds nothing.
    std::shared_ptr<const ReportRows> rows;
    std::vector<double> discounts;
    if (setup_.hasPeriod && fromKey() > toKey()) {
        // Built with the report's fields, so that an empty result still has its columns; totals
        // and buttons then follow the same path as for any run.
        rows = std::make_shared<const ReportRows>(setup_.fields);
    } else {
        ReportRows read;
        const bool wasRead = readAtOneMoment(Database1, [&](ReadTransaction& moment) {
            // The last run's rows go as soon as no lock can stop this one, so
            // that two runs of a whole file are never held at once.
            moment.onceReading([this] { clearRows(); });
            read = moment.rows(lineStatement(), setup_.fields);
            // A report without a discount statement leaves `discounts` empty.
            if (const std::optional<Statement> discount = discountStatement())
                discounts = moment.firstColumn(*discount);
        });
        if (!wasRead)
            return;
        // Ordered once the file is free for the other desk.
        if (const QString order = rowOrder(); !order.isEmpty())
            read.sortBy(read.indexOf(order));
        // The last run's rows went with the read: nothing of this one is
        // shown unless all its figures are held.
        if (!figuresHeld([&] { calculateRows(read, [this](CalcRow& row) { calculate(row); }); }))
            return;
        // The rows are completed while still changeable; from the next line on they are const and
        // shared.
        read.finish();
        rows = std::make_shared<const ReportRows>(std::move(read));
    }
    Totals totals;
    // Totals can pass the money range even when each row is within it, so they have their own
    // check before anything is shown.
    if (!figuresHeld([&] { totals = computeTotals(*rows, setup_.totals, discounts); }))
        return;

    model_->setRows(rows);
    totals_ = totals;
    // Only reports set up for it write the global totals; the others leave the values there
    // untouched.
    if (setup_.sharedTotals) {
        myVar::MSUM = totals.MSUM;
        myVar::MDISC = totals.MDISC;
        myVar::MAFTER_DISC = totals.MAFTER_DISC;
        myVar::MTAX = totals.MTAX;
        myVar::MAFTER_TAX = totals.MAFTER_TAX;
        myVar::MGRAND_TOTAL = totals.MGRAND_TOTAL;
    }
    showTotals();
    enableRowButtons(!rows->isEmpty());
}

void ReportScreen::clearRows()
{
    // Empty rows of the same fields, never a null pointer: rowCount() and data() use rows_ without
    // a test.
    model_->setRows(std::make_shared<const ReportRows>(setup_.fields));
    totals_ = {};
    showTotals();
    enableRowButtons(false);
}

QStringList ReportScreen::footerTexts() const
{
    return totalTexts(totals_, QString::fromLatin1(setup_.totalsMask));
}

void ReportScreen::showTotals()
{
    const QStringList texts = footerTexts();
    // value() gives an empty text if there are fewer texts than labels.
    for (size_t i = 0; i < totalLabels_.size(); ++i)
        totalLabels_[i]->setText(texts.value(int(i)));
}

std::vector<QPushButton*> ReportScreen::rowButtons() const
{
    std::vector<QPushButton*> buttons;
    // The buttons that need rows: every print button, then the CSV export.
    for (const auto& [printButton, build] : printButtons_)
        buttons.push_back(printButton);
    buttons.push_back(csvButton);
    return buttons;
}

void ReportScreen::enableRowButtons(bool enabled)
{
    for (QPushButton* rowButton : rowButtons())
        rowButton->setEnabled(enabled);
}

report::Report ReportScreen::printout(const QString& name) const
{
    for (const auto& [printButton, build] : printButtons_)
        if (printButton->objectName() == name)
            return titledAs(build(), this, printButtons_.size() > 1 ? printButton->text() : QString());
    // Reached when the name belongs to no button added with addPrintButton().
    throw platform::Error(QStringLiteral("No print-out '%1'").arg(name));
}

QString ReportScreen::csvFileName() const
{
    return captions::message(setup_.csvFiles, myVar::M_LANGQUE);
}

void ReportScreen::csvButtonClick()
{
    const QString name = csvFileName();
    // No file name for this language means that nothing is exported and no message appears.
    if (name.isEmpty())
        return;
    try {
        exportCsv(name, rows());
    } catch (const std::exception&) {
        dialogs::showMessage(captions::caption(setup_.csvFailure, myVar::M_LANGQUE));
    }
}

QString ReportScreen::currentText(const QString& field) const
{
    const QModelIndex current = DBGrid1->currentIndex();
    // Without a current cell, as after new rows were set, the text is empty.
    return current.isValid() ? rows().text(current.row(), field) : QString();
}

void ReportScreen::setColumnTitle(int column, const QString& title)
{
    // FormActivate() sets all titles from the column table, so a title given before the first
    // activation is lost; firstActivation() is the earliest place for it.
    model_->setHeaderData(column, Qt::Horizontal, title, Qt::DisplayRole);
}

void ReportScreen::SpeedButton2Click()
{
    close();
}

}  // namespace reports

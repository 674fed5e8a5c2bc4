#pragma once
// The period report screen: the one pattern that every period report (line
// listing, sales by date and time, room income, room use, booking history,
// and the pieces the product, best-seller and sales-against-purchases reports
// take) is made of, written once. A report is a subclass that CONFIGURES this
// base; it never copies a handler of it.
//
// What the base carries
//   - a window of fixed size (minimise and close only) that frees itself
//     when closed, and its own read-only connection Database1 to MPROVIDER
//     (a report never writes);
//   - the period: Label1 + DT_Picker1 (from), Label2 + DT_Picker2 (to), both
//     today at creation, in periodGrid() rows 0 and 1, columns 0 and 1
//     (columns 2 on are the report's: time fields);
//   - the office choice: Label31 + ComboBox2 (editable), filled at the first
//     activation with the "all" word of the screen language (none in Lao)
//     and the codes of officeListSql(), the first item chosen;
//   - the button bar: SpeedButton3 Process, the print buttons the report adds
//     with addPrintButton(), the CSV button (ReportSetup::csvButton), the
//     report's own buttons (addButton()), SpeedButton2 Exit; Tab takes them
//     in that order after the period and the report's choices, then the
//     grid;
//   - the grid DBGrid1 over the rows of the last Process, its columns as
//     ReportSetup::columns states (field, titles, mask, shown), whole rows
//     selected; the footer Label11/Label12 sum, Label9/Label10 discount,
//     Label4/Label7 after discount, Label3/Label6 tax, Label5/Label8 grand
//     total, values "0.00" until the first Process;
//   - PROCESS_SERVICE: M_BRANCH from the office choice, MPICKER1/MPICKER2
//     from the pickers, the wait cursor, the line statement run ONCE into
//     ReportRows and the discount statement, both in one read transaction
//     (report_rows.h ReadTransaction) that ends before the calculated
//     fields, the totals (report_rows.h computeTotals), the footer and the
//     grid are made; the print and CSV buttons enabled exactly when rows
//     were found. A period that ends before it starts reads nothing. A lock
//     held past the connection's wait shows the report's lock message in the
//     screen language; any other failing statement throws (the
//     application's error box shows it): the cursor comes back, and the
//     grid, the totals and the buttons keep the last good run. Figures
//     beyond the money range (figuresHeld) say so and leave the grid and
//     the totals empty, the buttons disabled;
//   - the CSV export of those same rows through Nuvikfunc::EXPORTTOCSV, its
//     file M_PATH + "CSV\" + csvFileName() (its saved message shows the
//     path with this system's separators), nothing when that is empty (Lao),
//     a failure escaping it shown as ReportSetup::csvFailure (by default
//     "ไม่สามารถดำเนินการได้..." / "Cannot process...");
//   - the first activation (once): Tag from the mode global, captions, print
//     and CSV buttons disabled, the report's firstActivation(), then its
//     settings and the office list in one read (readFirst); a lock there
//     shows the lock message and the next Process reads them first.
//   - memory: a Process lets the last run's rows go as soon as its own read
//     holds the file, and the memory goes back to the system once the window
//     is gone (platform/memory.h).
//
// How a report configures it
//   1. Pass a ReportSetup to the constructor:
//        size          the fixed window size;
//        captions      one caption table (captions.h) for the window, the
//                      buttons (SpeedButton3, SpeedButton2, print buttons,
//                      CSV button), Label1, Label2, Label31, the footer
//                      captions Label11, Label9, Label4, Label3, Label5 and
//                      the report's own controls; Thai = the form's texts;
//        fields        the row fields in order (report_rows.h Field):
//                      statement columns (found by name; a name given twice
//                      is NAME_1 the second time) and calculated fields
//                      where they stand; this is the CSV file's column order;
//        columns       the grid columns (GridColumn: field, titles, mask,
//                      shown); titles are set at the first activation;
//        totals        the net amount and VAT fields the footer sums;
//        totalsMask    the footer's display mask;
//        sharedTotals  true: Process also writes myVar::MSUM .. MGRAND_TOTAL;
//        modeGlobal    the mode global read as Tag at the first activation
//                      (nullptr: Tag := fixedTag);
//        csvButton, csvFiles   the CSV button's name and the file names
//                      (Thai, English, Lao; "" writes nothing);
//        hasPeriod, hasOffices, hasFooter   false for a report that takes
//                      the pattern without its period, office choice (no
//                      office list, M_BRANCH left alone) or totals footer;
//        exitButton    the Exit button's name.
//   2. In its own constructor: add its controls to periodGrid() and
//      filterRow() (beside the period), its buttons with addButton();
//      addPrintButton(name, builder) for each print-out (the
//      builder makes the report::Report from rows(), totals() and
//      footerTexts(), usually through report_print.h listReport);
//      processOnEnter(edit) for fields whose Enter runs Process.
//   3. Override:
//        lineStatement()      the line query of the current choices (bound
//                             values; fromKey()/toKey() give the period keys);
//        discountStatement()  the header discounts, std::nullopt when none
//                             count (report_rows.h discountKind());
//        rowOrder()           the field the rows are put in order by after
//                             the read, where the line query leaves the
//                             order to the screen; default none;
//        calculate(row)       the calculated fields of one row;
//        officeListSql()      default SALES_OFFICES;
//        csvFileName()        default ReportSetup::csvFiles by language;
//        firstActivation()    the report's own set-up (captions by Tag, ...);
//        readSettings(moment) the settings row's values the report keeps,
//                             read with the office list;
//        DBGrid1CellClick()   what a click on a row does;
//        PROCESS_SERVICE()    only to wrap the base's (a report that keeps
//                             its own failures to itself).
//   Handlers for the report's own controls are methods of the report;
//   currentText(field) reads the grid's current row.

#include "core/captions.h"
#include "platform/database.h"
#include "reports/report_rows.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QComboBox;
namespace platform {
class DateField;
}
class QGridLayout;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QVBoxLayout;

namespace reports {

struct GridColumn {
    const char* field;     // "" for a column with no field (it shows nothing)
    captions::Texts title;
    const char* mask = "";  // FormatFloat mask for numbers; "" shows them plainly
    bool shown = true;
    // Where the cells stand; none: numbers to the right, texts to the left.
    Qt::Alignment alignment = {};
};

struct ReportSetup {
    QSize size{1000, 640};
    QPoint at{2, 5};  // where the window's frame opens
    std::span<const captions::Row> captions;
    std::span<const Field> fields;
    std::span<const GridColumn> columns;
    TotalsRule totals;
    const char* totalsMask = "###,###,##0.00";
    bool sharedTotals = true;
    const QString* modeGlobal = nullptr;
    int fixedTag = 1;
    const char* csvButton = "Button_CSV";
    captions::Texts csvFiles;
    // Shown when the export fails in a way it does not report itself.
    captions::Texts csvFailure = {"ไม่สามารถดำเนินการได้...", "Cannot process...", ""};
    bool hasPeriod = true;
    bool hasOffices = true;
    bool hasFooter = true;
    const char* exitButton = "SpeedButton2";
};

// The grid's rows: the columns of a report's ReportRows, formatted.
class ReportModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ReportModel(std::span<const GridColumn> columns, QObject* parent);

    void setRows(std::shared_ptr<const ReportRows> rows);
    // The column titles in a screen language.
    void setTitles(const QString& language);
    const ReportRows& rows() const { return *rows_; }
    std::span<const GridColumn> columns() const { return columns_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role) override;

private:
    std::span<const GridColumn> columns_;
    QStringList titles_;
    std::shared_ptr<const ReportRows> rows_;
};

class ReportScreen : public QWidget {
    Q_OBJECT
public:
    explicit ReportScreen(ReportSetup setup, QWidget* parent = nullptr);
    ~ReportScreen() override;

    // State of the screen.
    int Tag = 0;
    bool MFIRSTRUN = true;
    QString MPICKER1;  // the period of the last Process, "DD/MM/YYYY"
    QString MPICKER2;

    // Controls of the pattern.
    QLabel* Label1 = nullptr;
    platform::DateField* DT_Picker1 = nullptr;
    QLabel* Label2 = nullptr;
    platform::DateField* DT_Picker2 = nullptr;
    QLabel* Label31 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QPushButton* SpeedButton3 = nullptr;  // Process
    QPushButton* SpeedButton2 = nullptr;  // Exit
    QPushButton* csvButton = nullptr;
    QTableView* DBGrid1 = nullptr;

    // Handlers.
    void FormActivate();
    void SpeedButton3Click() { PROCESS_SERVICE(); }
    void SpeedButton2Click();
    void csvButtonClick();
    virtual void DBGrid1CellClick() {}
    virtual void PROCESS_SERVICE();

    // The rows and totals of the last Process (none before the first).
    const ReportRows& rows() const { return model_->rows(); }
    const Totals& totals() const { return totals_; }
    // The five totals as the footer shows them.
    QStringList footerTexts() const;
    // The print-out a print button previews, as it would be shown now.
    report::Report printout(const QString& button) const;
    // The buttons that act on the rows: the print buttons and the CSV button.
    std::vector<QPushButton*> rowButtons() const;

protected:
    virtual Statement lineStatement() const = 0;
    virtual std::optional<Statement> discountStatement() const = 0;
    virtual QString rowOrder() const { return {}; }
    virtual void calculate(CalcRow&) const {}
    virtual QString officeListSql() const;
    virtual QString csvFileName() const;
    virtual void firstActivation() {}
    // The settings the report keeps, read with the office list at the first
    // activation (readFirst) and again at the next Process when a lock
    // stopped that read.
    virtual void readSettings(ReadTransaction&) {}

    // The period keys of the last Process ("YYYYMMDD").
    QString fromKey() const;
    QString toKey() const;

    QGridLayout* periodGrid() const { return periodGrid_; }
    QHBoxLayout* filterRow() const { return filterRow_; }
    QPushButton* addPrintButton(const char* name, std::function<report::Report()> build);
    QPushButton* addButton(const char* name);  // a button of the report's own, in the bar
    void processOnEnter(QLineEdit* edit);
    // The grid's current row's value of a field ("" without a current row).
    QString currentText(const QString& field) const;
    void setColumnTitle(int column, const QString& title);
    const ReportSetup& setup() const { return setup_; }
    platform::Connection Database1{platform::Connection::Mode::ReadOnly};

private:
    void orderTabs();
    bool readSettingsAndOffices();
    void clearRows();
    void showTotals();
    void enableRowButtons(bool enabled);

    ReportSetup setup_;
    ReportModel* model_ = nullptr;
    Totals totals_;
    bool firstReadDone_ = false;
    QGridLayout* periodGrid_ = nullptr;
    QHBoxLayout* filterRow_ = nullptr;
    QHBoxLayout* buttonBar_ = nullptr;
    std::vector<std::pair<QPushButton*, std::function<report::Report()>>> printButtons_;
    std::vector<QLabel*> totalLabels_;
};

// The pieces of the pattern for the report screens that take only some of it
// (the register and product reports, sales against purchases).

// What a read stopped by a lock does: say the report's lock message, or keep
// quiet where the window has said it already.
enum class OnLock { Say, KeepQuiet };

// Runs `read` inside one read transaction on `connection` (report_rows.h
// ReadTransaction), ended before this returns, so that what is shown after is
// of one moment and the other desk waits only while it reads. A lock held
// past the connection's wait shows the report's lock message in the screen
// language (unless `onLock` keeps quiet) and gives false; any other failure
// throws.
bool readAtOneMoment(platform::Connection& connection,
                     const std::function<void(ReadTransaction&)>& read,
                     OnLock onLock = OnLock::Say);
// Runs `compute`, a report's figures made from what it read: an amount
// beyond the money range (platform::Fault::AmountTooLarge) ends in the
// report's message that its figures are too large, in the screen language,
// logged, and gives false, so the report shows none of it; any other failure
// throws.
bool figuresHeld(const std::function<void()>& compute);
// The rows of one statement, read at one moment (readAtOneMoment) with
// their calculated fields left null; nothing when a lock stopped the read
// (its message shown).
std::optional<ReportRows> readReportRows(platform::Connection& connection,
                                         const Statement& statement,
                                         std::span<const Field> fields);
// Writes the rows' exported fields to the CSV file `name` in the program
// folder's CSV folder (Nuvikfunc::EXPORTTOCSV), straight from where the rows
// are kept.
void exportCsv(const QString& name, const ReportRows& rows);
// The report window: fixed size, minimise and close only, freed when closed,
// its frame placed at `at` when it is first shown (and left where the user
// moves it after that).
void setUpReportWindow(QWidget* window, QSize size, QPoint at);
// A report window's print-out named as its preview shows it: the window's
// title (the report, in the screen language), then `part` when the window
// prints more than one.
report::Report titledAs(report::Report printout, const QWidget* window, const QString& part = {});
// A period picker holding today, refusing what is no date with the date
// message of the screen language.
platform::DateField* periodPicker(QWidget* parent, const char* name);
// A report window's first reads: `settings` (the settings row's values the
// report keeps) and, with an office choice, the office codes `officesSql`
// gives, in one read transaction that waits for a lock as Process does.
// The office choice gets the "all" word of the language (none in Lao), then
// the codes, the first item chosen. A lock held past the wait shows the
// report's lock message in the screen language (unless `onLock` keeps
// quiet), leaves the choice with its "all" word and gives false, so that the
// window reads again later.
bool readFirst(platform::Connection& connection,
               const std::function<void(ReadTransaction&)>& settings, QComboBox* offices,
               const QString& officesSql, const QString& language, OnLock onLock = OnLock::Say);
// The grid `name` showing the rows of a model over `columns` (hidden columns
// hidden, whole rows selected).
QTableView* reportGrid(QWidget* parent, const char* name, ReportModel* model);
// The search row of the register and product reports, added to `layout`:
// the search choice and the sort choice side by side, then the prompt over
// the search text. Returns the column under the search text, for what the
// report adds there.
QVBoxLayout* searchRow(QBoxLayout* layout, QWidget* choices, QWidget* sorts, QLabel* prompt,
                       QLineEdit* text);

}  // namespace reports

#pragma once
// The rows of a period report and what is computed from them, with no widget:
// a report's statement is run once, every row gets its calculated fields as
// it is read, and the result (ReportRows) feeds the grid, the totals, the
// print-outs and the CSV file alike. The report screens (ReportScreen.h) call
// these; the tests call them without a window.

#include "core/line_vat.h"
#include "platform/currency.h"
#include "platform/database.h"
#include "platform/errors.h"
#include "platform/memory.h"
#include "platform/report.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <string>
#include <QVariantList>
#include <QVariantMap>
#include <bit>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;

namespace reports {

// Keys, office codes and search texts are always bound, never written into
// the text.
using platform::Statement;

// A money amount as the four-decimal fixed point reads it
// (platform::Currency::fromDouble), without going through decimal text for the
// amounts a report meets.
platform::Currency money(double value);

// One field of a report's rows, in the order of the rows (and of the CSV
// file): a column of the statement, found by its name (a name the statement
// gives twice is the second time its name + "_1": INV_NO, INV_NO_1), or a
// field the report calculates for every row. A field that is not exported is
// read for the report's own use (a line's VAT mode) and is in no CSV file.
struct Field {
    const char* name;
    bool calculated = false;
    bool exported = true;
};

// A report's rows, kept by column and compactly, because a whole file's
// lines must fit in a front-desk computer's memory: a column of numbers is
// an array of doubles, a column of texts an array of references into one
// store of UTF-8 bytes (a text that repeats the row before's is kept once),
// each array in blocks that never move. A cell is read back as the value the statement
// gave (whole numbers as whole numbers) or as null. Field names are matched
// without regard to case, as data sets match them.
class ReportRows {
public:
    ReportRows() = default;
    explicit ReportRows(std::span<const Field> fields);

    // The exported fields and a value of a row by its exported field's
    // position (the CSV file).
    const QStringList& fields() const { return exported_; }
    QVariant exportedValue(int row, int field) const;
    int count() const { return count_; }
    bool isEmpty() const { return count_ == 0; }

    // The position of a field, -1 when there is none.
    int indexOf(const QString& field) const;
    // A value of a row; invalid for a row or field that does not exist.
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString& field) const { return value(row, indexOf(field)); }
    QString text(int row, int column) const;
    QString text(int row, const QString& field) const { return text(row, indexOf(field)); }
    // The cell's text appended to `utf8` as UTF-8 bytes; nothing for null.
    // A text cell's bytes are copied as stored, with no conversion.
    void appendText(int row, int column, std::string& utf8) const;
    // A number of a row; 0 for null.
    double number(int row, int column) const;
    double number(int row, const QString& field) const { return number(row, indexOf(field)); }

    // The rows as the report layer prints them (field name -> value), with
    // only the fields a print-out reads: the report layer keeps its own copy.
    report::Rows printRows(const QStringList& printed) const;

    // Building: a new last row of nulls, then the cells of a row.
    void appendRow();
    void set(int row, int column, const QVariant& value);
    void setNumber(int row, int column, double value, bool whole);
    void setText(int row, int column, std::string_view utf8);
    // Puts the rows in the order of one column as the engine's ORDER BY puts
    // them: nulls first, then numbers by value, then texts by their bytes;
    // rows that tie keep the order they were read in. A report whose
    // statement would sort every row it reads in the engine sorts them here,
    // after the read, more cheaply.
    void sortBy(int column);
    // Drops what only building needs.
    void finish();

private:
    // The read fills the rows straight from the statement, a row at a time.
    friend class ReadTransaction;
    enum class Kind : unsigned char { Empty, Number, Text };

    // A column's cells in blocks that never move: the first holds FIRST
    // cells and each next one as many as all before it, so growing while the
    // file is held only takes a new block and copies nothing, and no more
    // than half of the last block goes unused.
    template <class T>
    class Cells {
    public:
        Cells() = default;
        Cells(Cells&& other) noexcept { *this = std::move(other); }
        Cells& operator=(Cells&& other) noexcept
        {
            blocks_ = std::exchange(other.blocks_, {});
            next_ = std::exchange(other.next_, nullptr);
            end_ = std::exchange(other.end_, nullptr);
            size_ = std::exchange(other.size_, 0);
            return *this;
        }

        size_t size() const { return size_; }
        T& operator[](size_t index) { return *cell(index); }
        const T& operator[](size_t index) const { return *cell(index); }
        void push_back(T value)
        {
            if (next_ == end_)
                grow();
            *next_++ = value;
            ++size_;
        }
        void assign(size_t count, T value)
        {
            *this = {};
            for (size_t i = 0; i < count; ++i)
                push_back(value);
        }

    private:
        static constexpr int FIRST_BITS = 8;
        static constexpr size_t FIRST = size_t(1) << FIRST_BITS;
        T* cell(size_t index) const
        {
            const auto block = size_t(std::bit_width(index >> FIRST_BITS));
            const size_t start = block == 0 ? 0 : FIRST << (block - 1);
            return blocks_[block].get() + (index - start);
        }
        void grow()
        {
            const size_t cells = blocks_.empty() ? FIRST : FIRST << (blocks_.size() - 1);
            blocks_.push_back(platform::readyArray<T>(cells));
            next_ = blocks_.back().get();
            end_ = next_ + cells;
        }
        std::vector<platform::ReadyArray<T>> blocks_;
        T* next_ = nullptr;
        T* end_ = nullptr;
        size_t size_ = 0;
    };

    struct Column {
        Kind kind = Kind::Empty;
        bool whole = true;        // every number read was a whole number
        Cells<double> numbers;    // NaN: null
        Cells<quint32> texts;     // 0: null, else a text of the store
        quint32 last = 0;         // the last text set: a document's lines repeat its header's
    };
    void makeNumber(Column& column);
    void makeText(Column& column);
    // A value read for the row being added (count() is its position), into
    // a column of another kind than the value's.
    void addNumber(Column& column, double value, bool whole);
    void addText(Column& column, std::string_view utf8);
    void addNull(Column& column);
    // The texts' store: their UTF-8 bytes, each behind its length, one after
    // the other in blocks that never move.
    quint32 store(std::string_view utf8);
    std::string_view stored(quint32 text) const;
    QString textOf(quint32 text) const;

    std::vector<QString> names_;
    QStringList exported_;
    std::vector<int> exportedColumns_;
    QHash<QString, int> exact_;  // name -> position
    QHash<QString, int> index_;  // lower-case name -> position
    std::vector<Column> columns_;
    std::vector<platform::ReadyArray<char>> blocks_;
    size_t used_ = 0;  // bytes used of the last block
    int count_ = 0;
};

// One row while its calculated fields are computed: reads any field of the
// row, sets the calculated ones.
class CalcRow {
public:
    CalcRow(ReportRows& rows, int row) : rows_(rows), row_(row) {}
    QVariant value(const QString& field) const { return rows_.value(row_, field); }
    double number(const QString& field) const { return rows_.number(row_, field); }
    QString text(const QString& field) const { return rows_.text(row_, field); }
    platform::Currency money(const QString& field) const { return reports::money(number(field)); }
    void set(const QString& field, const QVariant& value);
    void set(const QString& field, platform::Currency value) { set(field, value.toDouble()); }

private:
    ReportRows& rows_;
    int row_;
};

using Calculate = std::function<void(CalcRow&)>;

// Fills the calculated fields of every row (and may replace a value in it).
void calculateRows(ReportRows& rows, const Calculate& calculate);

// A lock another desk held longer than the connection's wait.
class ReadLocked : public platform::DbError {
public:
    using DbError::DbError;
};

// One read transaction on a connection: everything read through it is of one
// moment, and the file is free for the other desk as soon as it ends, so
// only reading happens inside it (the calculated fields are filled after,
// calculateRows). The rows are read through the engine's own interface,
// straight into the compact rows. Each statement is logged with the engine's message when it
// fails; a lock held past the wait throws ReadLocked, any other failure
// platform::DbError.
class ReadTransaction {
public:
    explicit ReadTransaction(platform::Connection& connection);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

    // The statement's rows; the calculated fields are left null.
    ReportRows rows(const Statement& statement, std::span<const Field> fields);
    std::vector<double> firstColumn(const Statement& statement);
    // The first column's values as texts (null as "").
    QStringList firstTexts(const Statement& statement);
    // Ends the transaction; the reads are kept.
    void end();

    // Runs `reading` once, as soon as a statement has taken the file for this
    // transaction: from then on no lock can stop the read, so what the new
    // rows replace may go before they are built.
    void onceReading(std::function<void()> reading) { reading_ = std::move(reading); }

private:
    // After a statement's first step: the file is held.
    void holdingFile();

    sqlite3* db_ = nullptr;
    bool open_ = false;
    std::function<void()> reading_;
};

// The report's message for a lock, in a screen language.
QString lockMessage(const QString& language);
// The report's message for figures beyond the money range, in a screen
// language.
QString tooLargeMessage(const QString& language);

// ---------------------------------------------------------------------------
// Office choice and document families

// The office filter of the office choice's text: empty (all offices) for
// exactly "ทั้งหมด" or "All", else the text trimmed.
QString TRACK_BRANCH_NO(const QString& text);

// The office lists of the office choice.
inline constexpr const char* SALES_OFFICES = " select distinct(of_no) from invoice order by of_no ";
inline constexpr const char* PURCHASE_OFFICES = " select distinct(of_no) from order0 order by of_no ";

// The office choice's "all" word in a screen language; Lao has none.
QString allOfficesWord(const QString& language);

enum class Family { Sales, Purchases };

// The kind digit (fifth character of inv_no) a report keeps for a VAT
// registration value: sales 1 ("0") or 2 ("1"), purchases 3 or 4; the empty
// text (no kind clause) for any other value.
QString kindDigit(Family family, const QString& haveVat);

// The kind whose header discounts count in MDISC: only documents without VAT
// carry a discount to subtract, so with VAT registration "1" none counts
// (std::nullopt); otherwise the family's kind without VAT.
std::optional<QString> discountKind(Family family, const QString& haveVat);

// ---------------------------------------------------------------------------
// Line VAT split and totals

// A line's calculated amounts (sales-by-date and room reports).
struct LineSplit {
    double tt_price = 0;        // quantity x unit price
    double total_price = 0;     // amount without VAT
    double total_rate_vat = 0;  // VAT rounded to two decimals
    double total_all = 0;       // amount with VAT
};

// The split of a line from its quantity, unit price, amount, VAT and total,
// under the tax system `haveVat` ("1" VAT) and the line's VAT mode
// `lineVat` ("0" on top, "1" included).
LineSplit splitLine(double qty, double unitPrice, double price, double tax, double total,
                    const QString& haveVat, const QString& lineVat);

// The field that holds a line's v_status as read.
inline constexpr const char* LINE_VAT = "V_STATUS";

// A row's VAT mode ("0" on top, "1" included) by vat::lineMode, from its
// LINE_VAT, PRICE and the line's VAT and total fields (`taxField`,
// `totalField`: a statement that selects the header's first names them
// TAX_1, TOTAL_1). `typeVat` decides only for a line that tells nothing
// itself.
QString rowVatMode(const CalcRow& row, vat::LineTable table, const QString& taxField,
                  const QString& totalField, const QString& typeVat);

// The report totals of the last Process.
struct Totals {
    double MSUM = 0;
    double MDISC = 0;
    double MAFTER_DISC = 0;
    double MTAX = 0;
    double MAFTER_TAX = 0;  // never computed
    double MGRAND_TOTAL = 0;
};

// How a report totals its rows: the field of each line's net amount (its
// VAT out, whatever its VAT mode) summed into MSUM, the field of its VAT
// summed into MTAX ("" sums nothing).
struct TotalsRule {
    const char* amountField = "";
    const char* vatField = "";
};

// The totals of the rows as the user reads them: each row's net and VAT to
// the satang as its column shows it, summed into MSUM and MTAX; MDISC the
// header discounts to the satang; MAFTER_DISC = MSUM - MDISC and
// MGRAND_TOTAL = MAFTER_DISC + MTAX, so the footer is the sum of the rows it
// shows and adds up as shown.
Totals computeTotals(const ReportRows& rows, const TotalsRule& rule,
                     const std::vector<double>& discounts);

// The five shown totals (MSUM, MDISC, MAFTER_DISC, MTAX, MGRAND_TOTAL)
// formatted with a mask.
QStringList totalTexts(const Totals& totals, const QString& mask);

}  // namespace reports

/*
 * Reads SQLite statements inside one transaction into rows stored by column, then calculates,
 * sorts and totals those rows for the reports. A column holds either doubles, with NaN for null,
 * or references to UTF-8 texts kept in shared blocks, with 0 for null; it takes its kind from the
 * first value that arrives and turns to text when a text comes among numbers. ReadTransaction
 * appends cells directly to those columns, and calculateRows, sortBy and computeTotals then work
 * on the rows in memory, without the database. Amounts are rounded and added in fixed point, so
 * the printed totals agree with the printed lines.
 */
#include "reports/report_rows.h"

#include "core/captions.h"
#include "platform/database.h"
#include "platform/errors.h"
#include "platform/conversions.h"

#include <QLoggingCategory>
#include <QSet>
#include <QSqlDriver>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <sqlite3.h>
#include <numeric>
#include <optional>
#include <utility>

Q_LOGGING_CATEGORY(lcReports, "ruravevira.reports")

namespace reports {

namespace {

// A value scaled by `scale` (10000, 100) and rounded to a whole number, where
// that needs no decimal text: below a hundred million the product is exact to
// far better than a hundredth of the last place, so unless it lies near a
// half the nearest whole number is what rounding the decimal text gives.
// Halves, huge values and NaN are left to the decimal way (nullopt).
std::optional<int64_t> scaledNearest(double value, double scale)
{
    // Written as a negated "less than" so that NaN, which fails every comparison, leaves here too.
    if (!(std::fabs(value) < 1e8))
        return std::nullopt;
    const double scaled = std::fabs(value) * scale;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    // 1.00005 scaled by 10000 lies at about 10000.5, where the binary error could tip it either
    // way, so it is refused. 12.34567 gives 123456.7 and goes on to become 123457.
    if (std::fabs(fraction - 0.5) <= 0.01)
        return std::nullopt;
    const auto raw = static_cast<int64_t>(fraction > 0.5 ? whole + 1 : whole);
    // The rounding was done on the absolute value, so -12.34567 gives -123457, the mirror of the
    // positive case.
    return value < 0 ? -raw : raw;
}

}  // namespace

// The raw value of a Currency counts ten-thousandths, hence the scale of 10000. The decimal
// conversion is kept for the values scaledNearest refuses.
platform::Currency money(double value)
{
    if (const std::optional<int64_t> raw = scaledNearest(value, 10000.0))
        return platform::Currency::fromRaw(*raw);
    return platform::Currency::fromDouble(value);
}

// A field's place in the span becomes its column number, and fieldsOfColumns relies on that to
// index the same span. Each name is entered twice, as written and in lower case, for the two
// lookups of indexOf.
ReportRows::ReportRows(std::span<const Field> fields)
{
    for (const Field& field : fields) {
        const QString name = QString::fromLatin1(field.name);
        const int position = int(names_.size());
        exact_.insert(name, position);
        index_.insert(name.toLower(), position);
        names_.push_back(name);
        // Exported fields are numbered on their own: exportedColumns_ maps that number back to the
        // column.
        if (field.exported) {
            exported_ << name;
            exportedColumns_.push_back(position);
        }
    }
    columns_.resize(names_.size());
}

int ReportRows::indexOf(const QString& field) const
{
    // Most names are asked for as the report states them; the rest ignore case.
    const auto exact = exact_.constFind(field);
    // Gives -1 for an unknown name, which value, text, number and appendText accept as a column
    // with nothing in it.
    return exact != exact_.constEnd() ? exact.value() : index_.value(field.toLower(), -1);
}

// A row or column out of range gives the same invalid QVariant as a null cell, so callers can pass
// on the -1 of indexOf unchecked.
QVariant ReportRows::value(int row, int column) const
{
    if (row < 0 || row >= count_ || column < 0 || column >= int(columns_.size()))
        return {};
    const Column& c = columns_[size_t(column)];
    switch (c.kind) {
    case Kind::Number: {
        const double number = c.numbers[size_t(row)];
        if (std::isnan(number))
            return {};
        // Wholeness belongs to the column, not the cell: in a column of 1, 2 and 3.5 the first two
        // also come out as doubles.
        return c.whole ? QVariant(qlonglong(number)) : QVariant(number);
    }
    case Kind::Text: {
        const quint32 text = c.texts[size_t(row)];
        return text == 0 ? QVariant() : QVariant(textOf(text));
    }
    case Kind::Empty:
        break;
    }
    return {};
}

// A text cell is decoded directly, without a QVariant in between. A null gives an empty string, so
// use value where null and empty must be told apart.
QString ReportRows::text(int row, int column) const
{
    if (column >= 0 && row >= 0 && row < count_ && columns_[size_t(column)].kind == Kind::Text) {
        const quint32 text = columns_[size_t(column)].texts[size_t(row)];
        return textOf(text);
    }
    return value(row, column).toString();
}

// Copies the stored UTF-8 bytes as they are, which spares the way through QString and back for
// each part of a joined text. The caller's buffer is added to, not cleared.
void ReportRows::appendText(int row, int column, std::string& utf8) const
{
    if (column >= 0 && row >= 0 && row < count_ && columns_[size_t(column)].kind == Kind::Text) {
        if (const quint32 text = columns_[size_t(column)].texts[size_t(row)])
            utf8 += stored(text);
        return;
    }
    utf8 += text(row, column).toStdString();
}

// A null counts as 0, which lets sums run over a column without testing its cells. In a text
// column the text is converted, and one that is no number gives 0.
double ReportRows::number(int row, int column) const
{
    if (column >= 0 && row >= 0 && row < count_ && columns_[size_t(column)].kind == Kind::Number) {
        const double number = columns_[size_t(column)].numbers[size_t(row)];
        return std::isnan(number) ? 0.0 : number;
    }
    return value(row, column).toDouble();
}

QVariant ReportRows::exportedValue(int row, int field) const
{
    if (field < 0 || field >= int(exportedColumns_.size()))
        return {};
    return value(row, exportedColumns_[size_t(field)]);
}

report::Rows ReportRows::printRows(const QStringList& printed) const
{
    std::vector<int> columns;
    for (const QString& field : printed) {
        // Unknown names are passed over and a field asked for twice is copied once, so the list
        // may be put together from several sources.
        const int column = indexOf(field);
        if (column >= 0 && std::find(columns.begin(), columns.end(), column) == columns.end())
            columns.push_back(column);
    }
    report::Rows rows;
    rows.reserve(size_t(count_));
    for (int r = 0; r < count_; ++r) {
        report::Row row;
        // The key is the name as the report declares it, even where the caller asked for it in
        // another case.
        for (int column : columns)
            row.insert(names_[size_t(column)], value(r, column));
        rows.push_back(std::move(row));
    }
    return rows;
}

// An Empty column has no cells at all, so there the new row is recorded by count_ alone.
// makeNumber and makeText add the missing nulls when a first value comes.
void ReportRows::appendRow()
{
    ++count_;
    for (Column& c : columns_) {
        if (c.kind == Kind::Number)
            c.numbers.push_back(std::nan(""));
        else if (c.kind == Kind::Text)
            c.texts.push_back(0);
    }
}

// The type of the variant decides how the cell is kept: numbers as doubles, other types as their
// text. Row and column must exist; the row may come from appendRow or from a read.
void ReportRows::set(int row, int column, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        setNumber(row, column, value.toDouble(), false);
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        setNumber(row, column, value.toDouble(), true);
        return;
    default:
        break;
    }
    Column& c = columns_[size_t(column)];
    // A null does not give an Empty column a kind, so the first real value still chooses it.
    if (!value.isValid() || value.isNull()) {
        if (c.kind == Kind::Number)
            c.numbers[size_t(row)] = std::nan("");
        else if (c.kind == Kind::Text)
            c.texts[size_t(row)] = 0;
        return;
    }
    setText(row, column, value.toString().toUtf8().toStdString());
}

void ReportRows::setNumber(int row, int column, double value, bool whole)
{
    Column& c = columns_[size_t(column)];
    if (c.kind == Kind::Empty)
        makeNumber(c);
    if (c.kind == Kind::Text) {
        // A column of texts keeps a number that comes among them as its text.
        const QVariant number = whole ? QVariant(qlonglong(value)) : QVariant(value);
        // Stored without going through c.last, which keeps pointing at the last text given to
        // setText or addText.
        c.texts[size_t(row)] = store(number.toString().toUtf8().toStdString());
        return;
    }
    // Once a fraction has come, the column stays fractional, even if that cell is later
    // overwritten with a whole number.
    c.whole = c.whole && whole;
    c.numbers[size_t(row)] = value;
}

void ReportRows::setText(int row, int column, std::string_view utf8)
{
    Column& c = columns_[size_t(column)];
    if (c.kind != Kind::Text)
        makeText(c);
    // A text equal to the one before shares its stored copy, which saves space where a value
    // repeats down the rows. Only the last text is compared: "A", "A", "B", "A" stores three
    // texts.
    if (c.last == 0 || utf8 != stored(c.last))
        c.last = store(utf8);
    c.texts[size_t(row)] = c.last;
}

// Appends the cell of the row being read, whose index is still count_ because the row has not been
// counted yet. The column must be an element of columns_, as its number is worked out from its
// address.
void ReportRows::addNumber(Column& c, double value, bool whole)
{
    if (c.kind == Kind::Empty)
        makeNumber(c);
    if (c.kind == Kind::Text) {
        // A null makes room for the cell first; setNumber then replaces it with the number's text.
        c.texts.push_back(0);
        setNumber(count_, int(&c - columns_.data()), value, whole);
        return;
    }
    c.whole = c.whole && whole;
    c.numbers.push_back(value);
}

// A first text among numbers converts the finished cells before its own is added, so the column
// stays one cell per row.
void ReportRows::addText(Column& c, std::string_view utf8)
{
    if (c.kind != Kind::Text)
        makeText(c);
    if (c.last == 0 || utf8 != stored(c.last))
        c.last = store(utf8);
    c.texts.push_back(c.last);
}

// An Empty column gets no cell here. When its first value comes, the nulls passed over are made up
// from count_.
void ReportRows::addNull(Column& c)
{
    if (c.kind == Kind::Number)
        c.numbers.push_back(std::nan(""));
    else if (c.kind == Kind::Text)
        c.texts.push_back(0);
}

void ReportRows::makeNumber(Column& c)
{
    c.kind = Kind::Number;
    // One null for each row counted so far. While a statement is read this leaves out the current
    // row, whose cell addNumber appends next.
    c.numbers.assign(size_t(count_), std::nan(""));
}

// Turns the column into texts, with the numbers already there written out as their text and nulls
// kept as 0. The change is one way: makeNumber is called for Empty columns alone.
void ReportRows::makeText(Column& c)
{
    Cells<quint32> texts;
    texts.assign(size_t(count_), 0);
    if (c.kind == Kind::Number) {
        for (size_t row = 0; row < c.numbers.size(); ++row) {
            const double number = c.numbers[row];
            if (std::isnan(number))
                continue;
            const QVariant value = c.whole ? QVariant(qlonglong(number)) : QVariant(number);
            texts[row] = store(value.toString().toUtf8().toStdString());
        }
    }
    // The doubles are no longer read once the kind is Text, so their memory is given back.
    c.numbers = {};
    c.texts = std::move(texts);
    c.kind = Kind::Text;
}

namespace {

// A text's reference: its block (the high bits) and its place in the block,
// plus one, so that 0 stays null.
constexpr int PLACE_BITS = 20;
// 2^20 is 1,048,576 bytes, and the 12 bits left of a 32-bit reference number the blocks.
constexpr size_t BLOCK = size_t(1) << PLACE_BITS;

}  // namespace

// Writes the text's length and then its bytes at the end of the last block, and returns the
// reference. With the first block still empty, "abc" takes bytes 0 to 6 and gets reference 1; the
// next text starts at 7 and gets 8. An empty text takes four bytes for its length and so has a
// reference of its own, distinct from null.
quint32 ReportRows::store(std::string_view utf8)
{
    const size_t need = sizeof(quint32) + utf8.size();
    // A text is not split over two blocks; what is left at the end of the old block stays unused.
    if (blocks_.empty() || used_ + need > BLOCK) {
        // A text longer than a block has a block of its own.
        blocks_.push_back(platform::readyArray<char>(std::max(BLOCK, need)));
        used_ = 0;
    }
    // Stops before block number 4095 is used. The last place in that block, plus one, would wrap
    // round to 0 and read as null.
    if (blocks_.size() >= (size_t(1) << (32 - PLACE_BITS)))
        throw platform::Error(QStringLiteral("The report has too many rows"));
    char* at = blocks_.back().get() + used_;
    const auto size = quint32(utf8.size());
    // Copied bytewise because the texts are packed end to end, so a length may lie at an address
    // not aligned for quint32.
    std::memcpy(at, &size, sizeof size);
    std::memcpy(at + sizeof size, utf8.data(), utf8.size());
    const auto text = quint32(((blocks_.size() - 1) << PLACE_BITS) | used_) + 1;
    used_ += need;
    // With used_ at BLOCK, the next text needs at least its four length bytes and therefore opens
    // a new block.
    if (used_ > BLOCK)  // a block of its own is full
        used_ = BLOCK;
    return text;
}

// Undoes store: reference 8 less one is 7, that is block 0, place 7. The reference must not be 0.
// The view points into the block, so it is good for as long as these rows keep their blocks.
std::string_view ReportRows::stored(quint32 text) const
{
    const quint32 reference = text - 1;
    const char* at = blocks_[reference >> PLACE_BITS].get() + (reference & (BLOCK - 1));
    quint32 size = 0;
    std::memcpy(&size, at, sizeof size);
    return {at + sizeof size, size};
}

// Keeps the null reference away from stored, which cannot take it.
QString ReportRows::textOf(quint32 text) const
{
    if (text == 0)
        return {};
    const std::string_view bytes = stored(text);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// Sorts a list of row numbers first and moves the cells afterwards, so the key column stays
// unchanged while it is compared. Rows with equal keys keep their order, so sorting by a minor key
// and then by a major one orders by both. Row numbers taken before the call point at other rows
// after it.
void ReportRows::sortBy(int column)
{
    if (column < 0 || column >= int(columns_.size()) || count_ < 2)
        return;
    std::vector<int> order(static_cast<size_t>(count_));
    std::iota(order.begin(), order.end(), 0);
    const Column& key = columns_[size_t(column)];
    if (key.kind == Kind::Number) {
        // NaN is a null: before every number.
        std::stable_sort(order.begin(), order.end(), [&key](int a, int b) {
            const double x = key.numbers[size_t(a)];
            const double y = key.numbers[size_t(b)];
            return std::isnan(x) ? !std::isnan(y) : !std::isnan(y) && x < y;
        });
    } else if (key.kind == Kind::Text) {
        // 0 is a null: before every text.
        std::stable_sort(order.begin(), order.end(), [this, &key](int a, int b) {
            const quint32 x = key.texts[size_t(a)];
            const quint32 y = key.texts[size_t(b)];
            // Equal references are the same text, so their bytes need no comparing. The order is
            // that of the UTF-8 bytes, not of a language: "B" comes before "a".
            return x == 0 ? y != 0 : y != 0 && x != y && stored(x) < stored(y);
        });
    } else {
        return;  // every cell null: nothing to order
    }
    // Every column that has cells is rebuilt with the same order, which keeps the cells of a row
    // together. Empty columns have none to move.
    for (Column& c : columns_) {
        if (c.kind == Kind::Number) {
            Cells<double> ordered;
            for (const int row : order)
                ordered.push_back(c.numbers[size_t(row)]);
            c.numbers = std::move(ordered);
        } else if (c.kind == Kind::Text) {
            Cells<quint32> ordered;
            for (const int row : order)
                ordered.push_back(c.texts[size_t(row)]);
            c.texts = std::move(ordered);
        }
    }
}

// Forgets the last text of each column. Texts set afterwards still work; the first one in a column
// is simply stored anew, even if it equals the one before.
void ReportRows::finish()
{
    for (Column& c : columns_)
        c.last = 0;
}

void CalcRow::set(const QString& field, const QVariant& value)
{
    const int column = rows_.indexOf(field);
    // Reading an unknown field gives an empty value, but writing to one throws, so a mistyped name
    // in a calculation shows at once.
    if (column < 0)
        throw platform::Error(QStringLiteral("Field '%1' not found").arg(field));
    rows_.set(row_, column, value);
}

namespace {

// The field of each statement column, by name; a name the statement gives
// twice takes "_1" the second time. Every field that is not calculated must
// be given.
std::vector<int> fieldsOfColumns(const ReportRows& rows, std::span<const Field> fields,
                                 const QStringList& columnNames)
{
    // Holds one entry per statement column, in the statement's order, so the reader can go from
    // column c to its field without a name.
    std::vector<int> fieldOf;
    QSet<QString> seen;
    for (QString name : columnNames) {
        name = name.toLower();
        // A join that gives "id" and "ID" fills the fields "id" and "id_1"; names are compared in
        // lower case.
        if (seen.contains(name))
            name += QStringLiteral("_1");
        seen.insert(name);
        const int field = rows.indexOf(name);
        // A calculated field may not come from the statement, since its value is made after the
        // read.
        if (field < 0 || fields[size_t(field)].calculated)
            throw platform::Error(QStringLiteral("The report has no field for column '%1'").arg(name));
        fieldOf.push_back(field);
    }
    for (size_t f = 0; f < fields.size(); ++f)
        if (!fields[f].calculated && std::find(fieldOf.begin(), fieldOf.end(), int(f)) == fieldOf.end())
            throw platform::Error(
                QStringLiteral("The statement gives no column '%1'").arg(QString::fromLatin1(fields[f].name)));
    return fieldOf;
}

}  // namespace

// Goes through the rows from top to bottom, one CalcRow each, so a calculation that carries a
// value from row to row depends on any sort made before. With no calculation set the rows stay as
// they are.
void calculateRows(ReportRows& rows, const Calculate& calculate)
{
    if (!calculate)
        return;
    for (int r = 0; r < rows.count(); ++r) {
        CalcRow row(rows, r);
        calculate(row);
    }
}

// ---------------------------------------------------------------------------
// The read transaction

namespace {

// SQLite's extended codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and
// 517 & 0xff is 5, SQLITE_BUSY.
bool isLock(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// The message is fetched first, because the next call on the connection may replace it. A lock
// gets its own exception type, so a caller can ask the user to try again instead of reporting a
// broken statement.
[[noreturn]] void fail(sqlite3* db, const QString& sql, int code)
{
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    qCWarning(lcReports).noquote() << "statement failed:" << sql << "--" << message;
    if (isLock(code))
        throw ReadLocked(message);
    throw platform::DbError(message);
}

void run(sqlite3* db, const char* sql)
{
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        fail(db, QString::fromLatin1(sql), rc);
}

// A prepared statement with its values bound, finalized when it goes.
class Prepared {
public:
    Prepared(sqlite3* db, const Statement& statement) : db_(db), sql_(statement.sql)
    {
        const QByteArray text = statement.sql.toUtf8();
        const int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt_, nullptr);
        // On failure SQLite leaves stmt_ null, so there is nothing to finalize although the
        // destructor will not run.
        if (rc != SQLITE_OK)
            fail(db, sql_, rc);
        for (auto it = statement.params.cbegin(); it != statement.params.cend(); ++it) {
            // A parameter may be named with or without its colon; SQLite knows it with the colon.
            const QString key = it.key().startsWith(QLatin1Char(':')) ? it.key()
                                                                       : QLatin1Char(':') + it.key();
            const int index = sqlite3_bind_parameter_index(stmt_, key.toUtf8().constData());
            // Index 0 means the statement has no such parameter, and the value is passed over. A
            // parameter of the statement that is given no value stays NULL.
            if (index > 0)
                bind(index, it.value());
        }
    }
    ~Prepared() { sqlite3_finalize(stmt_); }
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;

    // The next row; false at the end. Throws when stepping fails.
    bool next()
    {
        // Do not call again after false: SQLite would start the statement over from its first row.
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            fail(db_, sql_, rc);
        return false;
    }
    sqlite3_stmt* get() const { return stmt_; }

private:
    void bind(int index, const QVariant& value)
    {
        int rc = SQLITE_OK;
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::Bool:
            rc = sqlite3_bind_int64(stmt_, index, value.toLongLong());
            break;
        case QMetaType::Double:
            rc = sqlite3_bind_double(stmt_, index, value.toDouble());
            break;
        default:
            if (value.isNull()) {
                rc = sqlite3_bind_null(stmt_, index);
            } else {
                const QByteArray text = value.toString().toUtf8();
                // SQLITE_TRANSIENT makes SQLite take its own copy, as text is gone before the
                // statement is stepped.
                rc = sqlite3_bind_text(stmt_, index, text.constData(), int(text.size()),
                                       SQLITE_TRANSIENT);
            }
        }
        if (rc != SQLITE_OK)
            fail(db_, sql_, rc);
    }

    // Borrowed from the connection, for the error message of a failed step or bind.
    sqlite3* db_;
    QString sql_;
    sqlite3_stmt* stmt_ = nullptr;
};

sqlite3* nativeHandle(platform::Connection& connection)
{
    const QVariant handle = connection.database().driver()->handle();
    // The type name is checked before the cast, because another driver's handle would be read as a
    // wrong pointer.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw platform::DbError(QStringLiteral("The connection is not an SQLite database"));
    return *static_cast<sqlite3* const*>(handle.constData());
}

}  // namespace

// A plain BEGIN is deferred in SQLite: the lock and the snapshot come with the first row read, not
// here. Statements run through this object before end() then see the data of that one moment. The
// connection must outlive the object, which keeps its raw handle.
ReadTransaction::ReadTransaction(platform::Connection& connection)
    : db_(nativeHandle(connection))
{
    run(db_, "BEGIN");
    open_ = true;
}

ReadTransaction::~ReadTransaction()
{
    // Reached when an exception or an early return skips end(). The result is ignored, since a
    // destructor must not throw.
    if (open_)
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void ReadTransaction::end()
{
    // A second call does nothing.
    if (!open_)
        return;
    open_ = false;
    run(db_, "COMMIT");
}

// Calls reading_ at a point where the first step has returned and the transaction holds its read
// lock. It is moved out before the call, so it runs once, however many statements follow.
void ReadTransaction::holdingFile()
{
    if (reading_)
        std::exchange(reading_, {})();
}

// Matches the statement's columns to the fields before the first step, so a mismatch throws
// without a row being read. The rows come back in the statement's order, with the calculated
// fields still null.
ReportRows ReadTransaction::rows(const Statement& statement, std::span<const Field> fields)
{
    Prepared query(db_, statement);
    ReportRows rows(fields);
    QStringList names;
    for (int c = 0; c < sqlite3_column_count(query.get()); ++c)
        names << QString::fromUtf8(sqlite3_column_name(query.get(), c));
    const std::vector<int> fieldOf = fieldsOfColumns(rows, fields, names);
    sqlite3_stmt* stmt = query.get();
    // Each statement column straight onto the end of its field's column:
    // only what the statement gives is touched while the file is held, the
    // calculated fields are made after.
    std::vector<ReportRows::Column*> columnOf;
    for (const int field : fieldOf)
        columnOf.push_back(&rows.columns_[size_t(field)]);
    using Kind = ReportRows::Kind;
    // The first step stands outside the loop so that holdingFile runs right after it, also when
    // the result is empty.
    bool more = query.next();
    holdingFile();
    for (; more; more = query.next()) {
        for (int c = 0; c < int(columnOf.size()); ++c) {
            ReportRows::Column& column = *columnOf[size_t(c)];
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER: {
                // Kept as a double like every number here, exact for whole numbers up to 2^53. The
                // whole flag brings it back as an integer.
                const auto value = double(sqlite3_column_int64(stmt, c));
                // The usual case, a column already numeric, is appended in place; addNumber deals
                // with the Empty and Text kinds.
                if (column.kind == Kind::Number)
                    column.numbers.push_back(value);
                else
                    rows.addNumber(column, value, true);
                break;
            }
            case SQLITE_FLOAT:
                if (column.kind == Kind::Number) {
                    column.whole = false;
                    column.numbers.push_back(sqlite3_column_double(stmt, c));
                } else {
                    rows.addNumber(column, sqlite3_column_double(stmt, c), false);
                }
                break;
            case SQLITE_NULL:
                rows.addNull(column);
                break;
            default: {
                // The text is fetched before its length, because sqlite3_column_text may convert
                // the value and sqlite3_column_bytes then counts the converted bytes.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                rows.addText(column, std::string_view(text, size_t(sqlite3_column_bytes(stmt, c))));
            }
            }
        }
        // Counted after all its cells are in: addNumber, makeNumber and makeText take count_ as
        // the number of finished rows.
        ++rows.count_;
    }
    return rows;
}

// SQLite gives 0.0 for a NULL, so the list has one number for each row.
std::vector<double> ReadTransaction::firstColumn(const Statement& statement)
{
    Prepared query(db_, statement);
    std::vector<double> values;
    bool more = query.next();
    holdingFile();
    for (; more; more = query.next())
        values.push_back(sqlite3_column_double(query.get(), 0));
    return values;
}

QStringList ReadTransaction::firstTexts(const Statement& statement)
{
    Prepared query(db_, statement);
    QStringList values;
    bool more = query.next();
    holdingFile();
    for (; more; more = query.next()) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0));
        // A NULL becomes an empty entry instead of being left out, which keeps one entry per row.
        values << QString::fromUtf8(text, text ? sqlite3_column_bytes(query.get(), 0) : 0);
    }
    return values;
}

QString lockMessage(const QString& language)
{
    static const captions::Texts LOCKED = {
        "ยังไม่สามารถอ่านข้อมูลได้ตอนนี้ USER อื่น กำลัง LOCK ข้อมูลอยู่ รอสักครู่ แล้วลองใหม่อีกครั้ง",
        "Another user is locking the data. Please wait a moment and try again.",
        "ຍັງບໍ່ສາມາດອ່ານຂໍ້ມູນໄດ້ ຜູ້ໃຊ້ອື່ນກຳລັງລັອກຂໍ້ມູນຢູ່ ລໍຖ້າຈັກໜ້ອຍ ແລ້ວລອງໃໝ່ອີກຄັ້ງ"};
    return captions::caption(LOCKED, language);
}

QString tooLargeMessage(const QString& language)
{
    static const captions::Texts TOO_LARGE = {
        "ยอดเงินในรายงานมากเกินไป ไม่สามารถแสดงได้ ... กรุณาเลือกช่วงวันที่ให้สั้นลง",
        "The amounts of this report are too large to show ... Please choose a shorter period.",
        "ຍອດເງິນໃນລາຍງານຫຼາຍເກີນໄປ ບໍ່ສາມາດສະແດງໄດ້ ... ກະລຸນາເລືອກຊ່ວງວັນທີໃຫ້ສັ້ນລົງ"};
    return captions::caption(TOO_LARGE, language);
}

// Turns the office shown on the screen into a filter key: the word for all offices, Thai or
// English, becomes the empty key and other text is trimmed.
QString TRACK_BRANCH_NO(const QString& text)
{
    if (text == QStringLiteral("ทั้งหมด") || text == QLatin1String("All"))
        return QString();
    return convert::Trim(text);
}

QString allOfficesWord(const QString& language)
{
    if (language == QLatin1String("0"))
        return QStringLiteral("ทั้งหมด");
    if (language == QLatin1String("1"))
        return QStringLiteral("All");
    // Other languages have no word here. The empty text passes through TRACK_BRANCH_NO as the
    // empty key, like the two words.
    return QString();
}

// Sales use "1" without VAT and "2" with it, purchases "3" and "4". Any other haveVat gives "",
// which names no single kind.
QString kindDigit(Family family, const QString& haveVat)
{
    const bool sales = family == Family::Sales;
    if (haveVat == QLatin1String("0"))
        return sales ? QStringLiteral("1") : QStringLiteral("3");
    if (haveVat == QLatin1String("1"))
        return sales ? QStringLiteral("2") : QStringLiteral("4");
    return QString();
}

// Only "1" gives nullopt. Any other haveVat, the empty one included, gives the digit without VAT:
// "1" for sales, "3" for purchases.
std::optional<QString> discountKind(Family family, const QString& haveVat)
{
    if (haveVat == QLatin1String("1"))
        return std::nullopt;
    return kindDigit(family, QStringLiteral("0"));
}

// Splits a line into the amount before VAT, the VAT and the amount with it. With haveVat "1" and
// lineVat "1", a price of 107, tax 7 and total 107 give 100, 7 and 107. With another lineVat the
// VAT comes on top: price 100 and tax 7 give 100, 7 and 107.
LineSplit splitLine(double qty, double unitPrice, double price, double tax, double total,
                    const QString& haveVat, const QString& lineVat)
{
    LineSplit split;
    split.tt_price = qty * unitPrice;
    split.total_price = price;
    if (haveVat == QLatin1String("1")) {
        // Rounded to two decimals before it is used, so the amount taken off or added is the VAT
        // the row shows.
        const platform::Currency vat = money(tax).roundedTo2();
        split.total_rate_vat = vat.toDouble();
        if (lineVat == QLatin1String("1")) {
            split.total_price = price - split.total_rate_vat;
            split.total_all = total;
        } else {
            split.total_all = (money(price) + vat).toDouble();
        }
        return split;
    }
    // Without VAT the price is already the full amount, and tax and total are not looked at.
    split.total_all = split.total_price;
    return split;
}

// Gathers the four values of a row that vat::lineMode decides from. The names of the tax and total
// fields are parameters, while the other two are fixed.
QString rowVatMode(const CalcRow& row, vat::LineTable table, const QString& taxField,
                   const QString& totalField, const QString& typeVat)
{
    return vat::lineMode(table,
                         {row.text(QString::fromLatin1(LINE_VAT)), row.number(QStringLiteral("PRICE")),
                          row.number(taxField), row.number(totalField)},
                         typeVat);
}

namespace {

// An amount as a row or the footer shows it: to the satang, rounded as the
// display masks round (convert::FormatFloat).
platform::Currency satang(double amount)
{
    // A whole report's rows are summed through this: the decimal way only
    // where it decides.
    const std::optional<int64_t> cents = scaledNearest(amount, 100.0);
    // A hundredth is a hundred of Currency's raw units: 12.346 gives 1235, then 123500. The test
    // is whether cents has a value, so a result of 0 counts as found.
    return platform::Currency::fromRaw(
        (cents ? *cents : convert::scaledDecimal(amount, 2, convert::Halves::AwayFromZero)) * 100);
}

}  // namespace

Totals computeTotals(const ReportRows& rows, const TotalsRule& rule,
                     const std::vector<double>& discounts)
{
    // An empty or unknown field name gives -1, and its total stays 0.
    const int amount = *rule.amountField ? rows.indexOf(QString::fromLatin1(rule.amountField)) : -1;
    const int vat = *rule.vatField ? rows.indexOf(QString::fromLatin1(rule.vatField)) : -1;
    // Each row counts as its column shows it, to the satang: the footer is
    // the sum of the rows the user reads, and adds up as it is read.
    platform::Currency sum, tax, disc;
    for (int row = 0; row < rows.count(); ++row) {
        // Rounded row by row: two rows of 10.004 print as 10.00 each and add up to 20.00, where
        // the unrounded sum would print as 20.01.
        if (amount >= 0)
            sum += satang(rows.number(row, amount));
        if (vat >= 0)
            tax += satang(rows.number(row, vat));
    }
    // Discounts have no rows on the list, so they are added with four decimals and rounded once:
    // 0.004 twice gives 0.008, then 0.01.
    for (double d : discounts)
        disc += money(d);
    disc = satang(disc.toDouble());
    Totals totals;
    totals.MSUM = sum.toDouble();
    totals.MDISC = disc.toDouble();
    // Worked out from the rounded figures in fixed point, so the footer agrees with itself: 100.00
    // less 10.00 is 90.00, and 7.00 tax makes 97.00.
    totals.MAFTER_DISC = (sum - disc).toDouble();
    totals.MTAX = tax.toDouble();
    totals.MGRAND_TOTAL = (sum - disc + tax).toDouble();
    return totals;
}

// The order must match the footer captions of the print-out, which pairs caption and value by
// position.
QStringList totalTexts(const Totals& totals, const QString& mask)
{
    QStringList texts;
    for (double value : {totals.MSUM, totals.MDISC, totals.MAFTER_DISC, totals.MTAX,
                         totals.MGRAND_TOTAL})
        texts << convert::FormatFloat(mask, value);
    return texts;
}

}  // namespace reports

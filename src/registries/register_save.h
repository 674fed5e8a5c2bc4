#pragma once
// A register's Save without a widget: what the screen's fields hold goes in
// as a value (RegisterEntry), the register's statements as another
// (RegisterTable), and the row is inserted or updated in one write
// transaction whose duplicate test of a typed code runs inside it. The
// register base (RegisterScreen.h) reads its fields into the entry, calls
// saveRow() and shows the outcome; the tests call it without a window.

#include "core/mode.h"
#include "platform/database.h"

#include <QSqlRecord>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <utility>
#include <vector>

namespace registers {

// How Save binds a field's text.
enum class ValueKind {
    Text,          // as typed
    Number,        // a number the money type holds; any other text (empty too) is refused
    NumberOrZero,  // the same, but an empty text is 0
};

// One entry field as Save reads it: the column it shows and saves, its text.
struct EnteredValue {
    QString column;
    QString text;
    ValueKind kind = ValueKind::Text;
};

// What the screen holds when Save is pressed, after its own checks passed.
struct RegisterEntry {
    Mode mode = Mode::Add;  // Add, or Edit of the row whose code was oldCode
    QString code;           // the code field's text
    QString oldCode;        // Edit: the code the row had when Edit was pressed
    std::vector<EnteredValue> values;
    // Edit: each column as the fields showed it when Edit was pressed. A
    // value still showing that text keeps what the row holds as the save
    // runs: another desk may have changed it since, and that change must not
    // be written over.
    QVariantMap loaded;
    // Parameters bound as given, whatever the row holds (a value of the
    // screen that is no field of the row).
    QVariantMap unmerged;
};

// A register's table as Save writes it.
struct RegisterTable {
    // The browse list, in code order, and its key column: an edit reads the
    // row as stored now from it.
    QString listSql;
    QString codeColumn;
    // The insert and the update, each value bound as ":p" + its column, and
    // the update's parameter of the old key (" where cust_no =:pocust_no ").
    QString insertSql;
    QString updateSql;
    QString oldKeyParam;
    // Typed codes: the lookup of a code, with its one parameter, that returns
    // a row when a row has the code; empty for a running code.
    QString codeLookupSql;
    QString codeLookupParam;
    // The code of a new row, taken inside the save's transaction; unset: the
    // code field's text.
    std::function<QString(platform::Connection&)> newCode;
    // Parameters bound on every save whatever the fields hold.
    QVariantMap fixedParams;
    // Parameters bound as a copy of another, after the merge (to, from).
    std::vector<std::pair<QString, QString>> copiedParams;
};

// What keeps a save from writing, told to the user by the screen.
enum class SaveRefusal {
    None,
    DuplicateCode,  // another row has the typed code
    BadNumber,      // a number field holds no number the money type holds
};

struct SavedRow {
    SaveRefusal refusal = SaveRefusal::None;
    // The code under which the list finds the row again: a new row's code,
    // or the code an edited row had when Edit was pressed.
    QString code;
    // BadNumber: the column of the field refused.
    QString column;
};

// A register's own writes in place of the table's insert or update; returns
// the code the list finds again. Runs inside the save's transaction.
using RowWrite = std::function<QString(platform::Connection&, const RegisterEntry&)>;

// Save: refuses a number field that badNumberColumn() names; then, in one
// write transaction, refuses a typed code that another row has (an edited
// row keeps its own) and writes the entry with `write`, by default the
// table's insert or update (writeRow). Throws platform::DbError when a
// statement fails or an update finds no row; nothing is written then.
SavedRow saveRow(platform::Connection& db, const RegisterTable& table, const RegisterEntry& entry,
                 const RowWrite& write = {});

// The column of the first number field whose text is no number, or a number
// beyond the money range (a register's prices and rates are amounts the
// documents take up and add); an empty NumberOrZero field is 0. Empty when
// every number field holds one.
QString badNumberColumn(const RegisterEntry& entry);

// The table's insert (Add: the new code bound to the code column) or update
// (Edit: the old code bound to the old key), inside the caller's transaction.
QString writeRow(platform::Connection& db, const RegisterTable& table, const RegisterEntry& entry);

// The values the insert or update binds: every entered value as ":p" + its
// column (numbers converted, each in any case, so that a field that is no
// number fails the save), an edit's untouched values as the row holds them
// now, then the table's fixed and copied parameters and the entry's unmerged
// ones.
QVariantMap rowParams(platform::Connection& db, const RegisterTable& table, const RegisterEntry& entry);

// True when a row has `code` (the table's code lookup; false without one).
bool codeTaken(platform::Connection& db, const RegisterTable& table, const QString& code);

// The row whose code shows as `code`, as the list reads it; empty when there
// is none.
QSqlRecord storedRow(platform::Connection& db, const RegisterTable& table, const QString& code);

// Runs an update that must change a row; throws platform::DbError when it
// changed none.
void updateOneRow(platform::Connection& db, const QString& sql, const QVariantMap& params);

}  // namespace registers

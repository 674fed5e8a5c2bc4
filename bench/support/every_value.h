#pragma once
// A statement's rows read through SQLite's C API alone, the floor a report's
// read is measured against.

struct sqlite3_stmt;

namespace bench {

// Steps a prepared statement to its end, taking every value of every row as
// the type it is stored with; a figure of what it took, so that nothing is
// left unread.
long long readEveryValue(sqlite3_stmt* stmt);

}  // namespace bench

/*
 * Steps one statement to its end and adds its integers, floats and text lengths, each read in its
 * stored type, into one sum.
 */
#include "every_value.h"

#include <sqlite3.h>

namespace bench {

long long readEveryValue(sqlite3_stmt* stmt)
{
    long long touched = 0;
    const int columns = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER:
                touched += sqlite3_column_int64(stmt, c);
                break;
            case SQLITE_FLOAT:
                touched += static_cast<long long>(sqlite3_column_double(stmt, c));
                break;
            case SQLITE_TEXT:
                // The byte length plus one for a non-null pointer: "abc" adds 4, and an empty
                // string still adds 1.
                touched += sqlite3_column_bytes(stmt, c) + (sqlite3_column_text(stmt, c) != nullptr);
                break;
            default:
                break;
            }
        }
    }
    return touched;
}

}  // namespace bench

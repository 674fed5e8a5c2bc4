#pragma once
// Saving an edit without losing what another window saved meanwhile.
//
// A screen fills its fields from a row; while the user edits some of them,
// another window or desk may save a change to the same row. The screen's
// Save writes every column, so a column the user left as it was loaded takes
// what the row holds when the save runs (read inside the save's write
// transaction), and only the user's own changes are written over it.
//
// Values are by column name, each in one form for all three maps (as the
// fields show it), so that "left as loaded" is a plain comparison.

#include <QString>
#include <QVariantMap>

namespace platform {
class Connection;
}

namespace rowMerge {

// What the save writes: for each column of `edited`, its edited value where
// the user changed it (it differs from `loaded`), else what `stored` holds.
QVariantMap merge(const QVariantMap& edited, const QVariantMap& loaded, const QVariantMap& stored);

// The same where the save binds a changed column in another form than the
// field shows it (a number typed as text): `edited` and `loaded` are
// compared as shown, a changed column writes its value from `written`, and a
// column left alone writes what `stored` holds, as the row holds it.
QVariantMap merge(const QVariantMap& edited, const QVariantMap& loaded, const QVariantMap& stored,
                  const QVariantMap& written);

// The first row that `sql` finds, column name -> value; empty when it finds
// none.
QVariantMap readRow(platform::Connection& db, const QString& sql, const QVariantMap& params = {});

}  // namespace rowMerge

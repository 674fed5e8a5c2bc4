#pragma once
// File names. The program folder myVar::M_PATH ends with a separator and the
// screens build names with backslashes ("picture\" + code + ".jpg").
// nativePath() is the one place that turns such a name into a path of this
// system; nothing else touches separators.

#include <QString>

namespace paths {

// Turns backslashes into "/" and matches each component that does not exist
// as written against the names in its folder without regard to case, so
// "App_Cash.txt", "app_cash.txt" and "APP_CASH.txt" name one file. A
// component that matches nothing is kept as written (for a file to be
// created).
QString nativePath(const QString& name);

// True when the file exists (after nativePath).
bool fileExists(const QString& name);

// The whole text of a file (UTF-8), untrimmed. Throws platform::FileError
// "Unable to open file \"<name>\"" when it cannot be read.
QString loadText(const QString& name);

}  // namespace paths

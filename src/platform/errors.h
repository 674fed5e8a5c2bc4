#pragma once
// The exceptions our routines raise. A handler lets them escape; the
// application (or dialogs::runGuarded) shows their text in the standard error
// box.
//
// The text says what went wrong for the log. What a screen tells its user
// comes from the kind: each screen maps it to its own message in its language,
// so a user is told "another desk is working" only when one is.

#include <QString>
#include <stdexcept>

namespace platform {

enum class Fault {
    Other,           // none of the kinds below: a damaged file, a full disk, a fault of ours
    Lock,            // another connection holds the file (SQLITE_BUSY, SQLITE_LOCKED)
    ReadOnly,        // the file could not be written through this connection (SQLITE_READONLY)
    DocumentGone,    // the document was deleted at another desk meanwhile
    ChangedElsewhere,  // the row was changed at another desk since it was shown
    RowMissing,      // the settings, counter or price-level row is not there
    DateOutOfRange,  // a date that no calendar day or a year past 9999 would be
    AmountTooLarge,  // an amount beyond the money range
    NumberRefused,   // no document number can be issued
};

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message, Fault fault = Fault::Other)
        : std::runtime_error(message.toStdString()), fault_(fault)
    {
    }
    QString message() const { return QString::fromUtf8(what()); }
    Fault fault() const { return fault_; }

private:
    Fault fault_;
};

// A text that is no number or no date (the library's EConvertError).
class ConvertError : public Error {
public:
    using Error::Error;
};

// A database file that cannot be opened or a statement that fails.
class DbError : public Error {
public:
    using Error::Error;
};

// A file that is missing or cannot be read or written.
class FileError : public Error {
public:
    using Error::Error;
};

}  // namespace platform

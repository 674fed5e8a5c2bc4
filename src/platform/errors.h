#pragma once
// The exceptions our routines raise. A handler lets them escape; the
// application (or dialogs::runGuarded) shows their text in the standard error
// box, as the component library did.

#include <QString>
#include <stdexcept>

namespace platform {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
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

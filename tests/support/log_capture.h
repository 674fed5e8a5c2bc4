#pragma once
// Records the warnings the program logs while the object lives, so a test can
// assert that a failure was logged with what a user's report needs.

#include <QStringList>
#include <QtGlobal>

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Each warning as "category: message".
    QStringList warnings() const;

private:
    QtMessageHandler previous_;
};

#pragma once
// Another program holding the whole database file (an exclusive lock: no
// other connection reads or writes it) from construction until release()
// or the end of the object.

#include "platform/database.h"

class FileLockedElsewhere {
public:
    explicit FileLockedElsewhere(const QString& databaseFile);
    ~FileLockedElsewhere();
    FileLockedElsewhere(const FileLockedElsewhere&) = delete;
    FileLockedElsewhere& operator=(const FileLockedElsewhere&) = delete;

    void release();

private:
    platform::Connection other_;
    bool held_ = false;
};

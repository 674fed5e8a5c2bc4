/*
 * Takes the lock with an exclusive transaction on its own connection and ends it by rollback, once
 * only thanks to held_.
 */
#include "file_lock.h"

FileLockedElsewhere::FileLockedElsewhere(const QString& databaseFile)
{
    other_.setDatabaseName(databaseFile);
    other_.exec(QStringLiteral("begin exclusive"));
    held_ = true;
}

FileLockedElsewhere::~FileLockedElsewhere()
{
    release();
}

void FileLockedElsewhere::release()
{
    if (held_)
        other_.exec(QStringLiteral("rollback"));
    held_ = false;
}

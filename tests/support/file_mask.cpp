/*
 * Swaps the process umask for an object's lifetime, and reads or sets permission bits through stat
 * and chmod.
 */
#include "file_mask.h"

#include <QFile>

#include <sys/stat.h>

FileMask::FileMask(mode_t mask) : previous_(::umask(mask)) {}

FileMask::~FileMask()
{
    ::umask(previous_);
}

int permissionBits(const QString& fileName)
{
    struct stat info;
    if (::stat(QFile::encodeName(fileName).constData(), &info) != 0)
        return -1;
    // Drops the file-type bits: 0100640 becomes 0640.
    return static_cast<int>(info.st_mode & 07777);
}

bool setPermissionBits(const QString& fileName, mode_t bits)
{
    return ::chmod(QFile::encodeName(fileName).constData(), bits) == 0;
}

#pragma once
// The process's file-creation mask set to a given value for as long as the
// object lives, as a program started from another shell would have it, and
// the permission bits of a file as the disk holds them.

#include <QString>

#include <sys/types.h>

class FileMask {
public:
    explicit FileMask(mode_t mask);
    ~FileMask();
    FileMask(const FileMask&) = delete;
    FileMask& operator=(const FileMask&) = delete;

private:
    mode_t previous_;
};

// The file's permission bits (0640), or -1 when it cannot be read.
int permissionBits(const QString& fileName);
// Sets them; false when it cannot.
bool setPermissionBits(const QString& fileName, mode_t bits);

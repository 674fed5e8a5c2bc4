/*
 * Takes write access to a file away on construction and gives it back once, through release() or
 * the destructor.
 */
#include "read_only_file.h"

#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Sets or clears the immutable flag; false when the file system or the
// user's rights do not allow it.
bool setImmutable(const QString& fileName, bool on)
{
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool set = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (set) {
        // The flags were read first so that only the immutable bit changes.
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        set = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return set;
}

}  // namespace

ReadOnlyFile::ReadOnlyFile(const QString& fileName) : fileName_(fileName)
{
    QFile::setPermissions(fileName_, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    if (::geteuid() == 0)
        immutable_ = setImmutable(fileName_, true);
    // Asks the system for the outcome, so a step that had no effect shows up as false.
    holds_ = ::access(QFile::encodeName(fileName_).constData(), W_OK) != 0;
}

ReadOnlyFile::~ReadOnlyFile()
{
    release();
}

void ReadOnlyFile::release()
{
    if (released_)
        return;
    released_ = true;
    // The immutable flag goes first, since an immutable file refuses a change of permissions, even
    // from root.
    if (immutable_)
        setImmutable(fileName_, false);
    QFile::setPermissions(fileName_, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

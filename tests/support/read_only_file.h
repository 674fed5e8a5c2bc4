#pragma once
// A file the program cannot write for as long as the object lives, as on a
// read-only file system: a connection opened meanwhile gets it read-only.
// Its permissions say so, and for root, who may write whatever they say, it
// is made immutable as well.

#include <QString>

class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& fileName);
    ~ReadOnlyFile();  // writable again
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // False when the file system gives no way to keep this user from
    // writing the file: the test cannot show the fault there.
    bool holds() const { return holds_; }
    // Makes the file writable again before the object goes.
    void release();

private:
    QString fileName_;
    bool immutable_ = false;
    bool holds_ = false;
    bool released_ = false;
};

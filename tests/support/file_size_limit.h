#pragma once
// A disk that takes only so many bytes of any one file, for as long as the
// object lives: a write past the limit fails part-way, as on a full disk.

#include <sys/resource.h>

#include <functional>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// How a child process ended: its exit code, or the signal that killed it.
struct ChildEnd {
    bool exited = false;
    int code = -1;
    int signal = 0;
};

// Runs `work` in a child process (a fork of the test) under a limit of
// `bytes` for any one file, as `ulimit -f` gives a program started from a
// shell; the child keeps what the program did with SIGXFSZ and exits with
// what `work` returns. A write past the limit there is a write past the
// limit in the program.
ChildEnd runUnderFileSizeLimit(rlim_t bytes, const std::function<int()>& work);

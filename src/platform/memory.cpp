/*
 * Takes and releases blocks by size: on Linux those of 64 KiB and more are mapped directly, and
 * the rest come from malloc. The release repeats the size test to choose between munmap and free,
 * so it must be given the byte count the block was taken with.
 */
#include "platform/memory.h"

#include <QObject>
#include <QTimer>
#include <cstdlib>
#include <new>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace platform {

namespace {

// Below this a block shares the allocator's pages, most of them in place
// already.
constexpr std::size_t FROM_THE_SYSTEM = std::size_t(64) << 10;

}  // namespace

void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void returnMemoryWhenGone(QObject* object)
{
    // destroyed is emitted before the object's children are deleted, so the trim waits for the
    // event loop.
    QObject::connect(object, &QObject::destroyed, [] {
        QTimer::singleShot(0, [] { returnFreedMemory(); });
    });
}

void* takeReadyMemory(std::size_t bytes)
{
#if defined(__linux__)
    if (bytes >= FROM_THE_SYSTEM) {
        void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE,
                            -1, 0);
        if (memory == MAP_FAILED)
            throw std::bad_alloc();
        return memory;
    }
#endif
    // malloc(0) may return null, which would pass for a failure.
    void* memory = std::malloc(bytes == 0 ? 1 : bytes);
    if (memory == nullptr)
        throw std::bad_alloc();
    return memory;
}

void releaseReadyMemory(void* memory, std::size_t bytes)
{
    if (memory == nullptr)
        return;
#if defined(__linux__)
    if (bytes >= FROM_THE_SYSTEM) {
        munmap(memory, bytes);
        return;
    }
#endif
    std::free(memory);
}

}  // namespace platform

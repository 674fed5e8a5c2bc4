#pragma once
// Memory a report fills while another desk waits, and giving memory back to
// the system. A window that held many rows frees them when it goes, but the
// allocator keeps what was freed for the process; on glibc it hands it back
// only when asked.

#include <cstddef>
#include <memory>
#include <type_traits>

class QObject;

namespace platform {

// Hands the memory the process has freed back to the system, where the
// allocator can (glibc); nothing elsewhere.
void returnFreedMemory();

// Calls returnFreedMemory once `object` is destroyed, from the event loop,
// when everything it owned is gone too.
void returnMemoryWhenGone(QObject* object);

// Memory whose pages are all in place when it is taken. Memory fresh from
// the system is otherwise put in place a page at a time, each on the first
// write to it, and that trap is dear (dearer still on a virtual machine): a
// read that fills a whole file's rows would spend a tenth of its time there
// while the other desk waits for the file. Large blocks come straight from
// the system and go straight back to it when released; small ones from the
// allocator.
void* takeReadyMemory(std::size_t bytes);
void releaseReadyMemory(void* memory, std::size_t bytes);

struct ReadyMemoryRelease {
    std::size_t bytes = 0;
    void operator()(void* memory) const { releaseReadyMemory(memory, bytes); }
};

// An array of `count` cells of ready memory, their values unset.
template <class T>
using ReadyArray = std::unique_ptr<T[], ReadyMemoryRelease>;

template <class T>
ReadyArray<T> readyArray(std::size_t count)
{
    static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_destructible_v<T>);
    const std::size_t bytes = count * sizeof(T);
    return ReadyArray<T>(static_cast<T*>(takeReadyMemory(bytes)), ReadyMemoryRelease{bytes});
}

}  // namespace platform

#pragma once
// Giving memory back to the system. A window that held many rows frees them
// when it goes, but the allocator keeps what was freed for the process; on
// glibc it hands it back only when asked.

class QObject;

namespace platform {

// Hands the memory the process has freed back to the system, where the
// allocator can (glibc); nothing elsewhere.
void returnFreedMemory();

// Calls returnFreedMemory once `object` is destroyed, from the event loop,
// when everything it owned is gone too.
void returnMemoryWhenGone(QObject* object);

}  // namespace platform

#include "platform/memory.h"

#include <QObject>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void returnMemoryWhenGone(QObject* object)
{
    QObject::connect(object, &QObject::destroyed, [] {
        QTimer::singleShot(0, [] { returnFreedMemory(); });
    });
}

}  // namespace platform

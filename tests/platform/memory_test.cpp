/*
 * Takes arrays from platform::readyArray and checks them from outside: the process's resident size
 * must rise as soon as a large one is taken and fall once it leaves scope, while small and empty
 * ones must be usable as they come.
 */
#include "platform/memory.h"

#include <QFile>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// The process's resident memory in KiB, from /proc.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

TEST(ReadyMemory, ALargeBlockIsInPlaceBeforeItsFirstWriteAndGoesBackWhenReleased)
{
    constexpr std::size_t mb = std::size_t(1) << 20;
    const long before = residentKb();
    ASSERT_GT(before, 0);
    {
        const platform::ReadyArray<double> cells = platform::readyArray<double>(2 * mb);  // 16 MB
        const long taken = residentKb();
        // 2 * 2^20 doubles of 8 bytes make 16384 KiB; asking for 15360 leaves slack for pages
        // released elsewhere. Nothing may be written to the array before this reading, since
        // writing would itself bring pages in.
        EXPECT_GE(taken - before, 15 * 1024) << "the pages were not in place when taken";
        cells[0] = 1.5;
        cells[2 * mb - 1] = 2.5;
        EXPECT_EQ(1.5, cells[0]);
        EXPECT_EQ(2.5, cells[2 * mb - 1]);
    }
    EXPECT_LT(residentKb() - before, 1024) << "the block stayed with the process";
}

TEST(ReadyMemory, SmallAndEmptyArraysHoldWhatIsWritten)
{
    for (const std::size_t count : {std::size_t(0), std::size_t(1), std::size_t(1000), std::size_t(100000)}) {
        SCOPED_TRACE(count);
        platform::ReadyArray<char> bytes = platform::readyArray<char>(count);
        // A count of zero still yields a non-null pointer.
        ASSERT_NE(nullptr, bytes.get());
        if (count > 0) {
            std::memset(bytes.get(), 'x', count);
            EXPECT_EQ('x', bytes[count - 1]);
        }
    }
}

}  // namespace

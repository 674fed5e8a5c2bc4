#pragma once
// Amounts a print-out must print whole, from a month of one room to the edge
// of the money range, and how a test finds them printed.

#include "platform/report_capture.h"

#include <gtest/gtest.h>

namespace wholeamounts {

struct Amount {
    double value;
    const char* printed;
};

inline const Amount AMOUNTS[] = {
    {1000000, "1,000,000.00"},
    {10000000, "10,000,000.00"},
    {100000000, "100,000,000.00"},
    {3000000000.0, "3,000,000,000.00"},
    {3234567890.12, "3,234,567,890.12"},
    // Amounts are stored as floating point and print to fifteen figures:
    // beyond this a stored amount loses its cents, and near the money
    // range's edge a sum with its tax leaves the range (which a report says).
    {9000000000000.25, "9,000,000,000,000.25"},
};

// How many times `printed` is drawn, each whole on one line in `leastSize`
// points or more.
inline int countWhole(const report::Capture& capture, const QString& printed, double leastSize)
{
    int found = 0;
    for (const report::DrawnText& text : capture.drawn()) {
        if (text.text != printed)
            continue;
        ++found;
        EXPECT_EQ(text.lines, QStringList(text.text));
        EXPECT_GE(text.size, leastSize);
    }
    return found;
}

}  // namespace wholeamounts

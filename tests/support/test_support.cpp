/*
 * Builds and dismantles what each test runs in, and prints modes and amounts for failed
 * comparisons.
 */
#include "test_support.h"

#include "core/myVar.h"
#include "platform/currency.h"
#include "platform/database.h"
#include "platform/files.h"

#include <cstdio>

void ProgramTest::SetUp()
{
    folder = std::make_unique<ProgramFolder>();
    dialogs = std::make_unique<DialogScript>();
    reports = std::make_unique<ReportCapture>();
    // No test may start a desktop program.
    files::setDocumentOpener([this](const QString& name) {
        openedDocuments << name;
        return documentsOpen;
    });
}

void ProgramTest::TearDown()
{
    // Has to be read before the dialog script is destroyed below.
    EXPECT_EQ(dialogs->unusedAnswers(), 0u) << "scripted answers that no box used";
    files::setDocumentOpener({});
    // The timeout is shared by the class, so one test's setting would carry into the next.
    platform::Connection::setBusyTimeout(platform::Connection::DEFAULT_BUSY_TIMEOUT_MS);
    reports.reset();
    dialogs.reset();
    folder.reset();
}

void DatabaseTest::SetUp()
{
    ProgramTest::SetUp();
    // The base SetUp must have run, as it sets MPROVIDER to this test's database.
    db.setDatabaseName(myVar::MPROVIDER);
}

void DatabaseTest::TearDown()
{
    db.close();
    ProgramTest::TearDown();
}

void PrintTo(Mode mode, std::ostream* os)
{
    static const char* const names[] = {"normal", "add", "edit", "delete"};
    *os << names[static_cast<int>(mode)];
}

void platform::PrintTo(const Currency& amount, std::ostream* os)
{
    // The magnitude in an unsigned count, so the lowest amount has one too.
    const int64_t raw = amount.raw();
    const uint64_t magnitude = raw < 0 ? 0 - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
    char decimals[5];
    // Padding keeps small fractions right: a raw -125 prints as -0.0125.
    std::snprintf(decimals, sizeof decimals, "%04u", static_cast<unsigned>(magnitude % 10000));
    *os << (raw < 0 ? "-" : "") << magnitude / 10000 << '.' << decimals;
}

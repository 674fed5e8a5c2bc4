#include "test_support.h"

#include "core/myVar.h"
#include "platform/database.h"
#include "platform/files.h"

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
    EXPECT_EQ(dialogs->unusedAnswers(), 0u) << "scripted answers that no box used";
    files::setDocumentOpener({});
    platform::Connection::setBusyTimeout(platform::Connection::DEFAULT_BUSY_TIMEOUT_MS);
    reports.reset();
    dialogs.reset();
    folder.reset();
}

void DatabaseTest::SetUp()
{
    ProgramTest::SetUp();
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

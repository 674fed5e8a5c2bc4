#pragma once
// What every test file includes: readable QString assertions and the fixture
// that gives each test a fresh program folder and a dialog script.

#include "core/mode.h"
#include "dialog_script.h"
#include "platform/database.h"
#include "program_folder.h"
#include "report_capture.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// gtest prints QStrings as text, so a failing comparison shows both values.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

// A screen's mode prints as its name ("add"), so a failing comparison reads.
void PrintTo(Mode mode, std::ostream* os);

// An amount of money prints as the amount with its four decimals
// ("-12.5000"), not as the bytes that hold it.
namespace platform {
class Currency;
void PrintTo(const Currency& amount, std::ostream* os);
}  // namespace platform

#define EXPECT_QSTRING_EQ(expected, actual) EXPECT_EQ(QString(expected), QString(actual))
#define ASSERT_QSTRING_EQ(expected, actual) ASSERT_EQ(QString(expected), QString(actual))

// A fresh program folder (globals set as a good start-up sets them, nobody
// logged in), a dialog script and a report capture for every test. A
// scripted answer that no box used fails the test; no print-out opens a
// preview window or reaches a printer.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<DialogScript> dialogs;
    std::unique_ptr<ReportCapture> reports;
    // The documents (help videos) the program asked the desktop to open, and
    // whether the desktop says it opened them. No desktop program starts.
    QStringList openedDocuments;
    bool documentsOpen = true;
};

// A ProgramTest with a read-write connection `db` to the folder's database,
// as a screen's routines get one; it closes before the folder goes.
class DatabaseTest : public ProgramTest {
protected:
    void SetUp() override;
    void TearDown() override;

    platform::Connection db;
};

// The tests' dialog script: a failure box that a test did not script fails
// it, so a save that failed cannot pass for one that worked.

#include "test_support.h"

#include <gtest/gtest-spi.h>

using DialogScriptTest = ProgramTest;

TEST_F(DialogScriptTest, AnUnscriptedErrorOrWarningBoxFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(dialogs::showError("the save failed"), "did not expect: the save failed");
    EXPECT_NONFATAL_FAILURE(dialogs::messageDlg("careful", dialogs::Kind::Warning, dialogs::Buttons::Ok),
                            "did not expect: careful");
}

TEST_F(DialogScriptTest, AScriptedErrorBoxAndAnInformationBoxPass)
{
    dialogs->answer(dialogs::mrOk);
    dialogs::showError("expected failure");
    dialogs::showMessage("saved");
    EXPECT_EQ(QStringList({"expected failure", "saved"}), dialogs->texts());
    ASSERT_EQ(2u, dialogs->shown().size());
    EXPECT_EQ(dialogs::Kind::Error, dialogs->shown().front().kind);
}

// The write skeleton both document screens run their saves, posts and
// deletes through: the first number of a new series asked once and only for
// a new series, the question before a delete, and the failure path, on a
// bare screen whose writes are scripted; and the Discard, Edit and Delete of
// a document, the screen's own steps recorded.

#include "core/myVar.h"
#include "documents/document_screen.h"
#include "test_support.h"

#include <QLineEdit>
#include <QToolButton>

#include <vector>

using namespace documents;
using Reason = NumberingError::Reason;

namespace {

const captions::Texts DELETE_QUESTION = {"ลบ ?", "Delete ?", ""};

class BareScreen : public DocumentScreen {
public:
    BareScreen() : DocumentScreen(NumberingScreen::Purchase, 3, nullptr)
    {
        headerFields_ = {{number, vendor}, {vendor}, {number}, number};
        buttons_ = {{save}, {add}, {}};
        toolbar_ = {.add = add, .exit = exit};
        documentDelete_ = {false,
                           &DELETE_QUESTION,
                           QStringLiteral("the delete's own lock text"),
                           [this] {
                               steps.push_back(QStringLiteral("refused?"));
                               return refuseDelete;
                           },
                           [this](bool confirmedAgain) {
                               steps.push_back(QStringLiteral("remove %1").arg(confirmedAgain));
                               if (failDelete)
                                   throw platform::DbError(QStringLiteral("database is locked"),
                                                           platform::Fault::Lock);
                               return confirmedAgain ? DeleteOutcome::Deleted : DeleteOutcome::NotDeleted;
                           },
                           [this](DeleteOutcome outcome) {
                               steps.push_back(QStringLiteral("shown %1 after %2 boxes")
                                                   .arg(static_cast<int>(outcome))
                                                   .arg(boxesShown ? boxesShown() : -1));
                           }};
    }
    using DocumentScreen::DeleteOutcome;
    using DocumentScreen::enableToolbar;
    using DocumentScreen::FailureHook;
    using DocumentScreen::commitConfirmed;
    using DocumentScreen::saveHeader;
    using DocumentScreen::browseSaved;

    void Button88Click() override {}

protected:
    void refineButtons(bool) override {}
    void firstActivation() override {}
    void showMode(Mode) override {}
    bool mayChangeLines() override { return true; }
    void emptyWorkingLine() override {}
    void DataSource4DataChange() override {}
    void MaskEdit1KeyPress() override {}
    void DBGrid3CellClick() override {}
    void DBGrid3KeyPress() override {}
    void showProductList() override {}
    void showEditedLine() override {}
    void startNewLine() override {}
    void searchByChanged() override {}
    void countStock() override {}
    bool takeLineProduct() override { return true; }
    bool lineStockAllows() override { return true; }
    void postLine() override {}
    void deleteChosenLine() override {}
    void openForBrowsing() override { steps.push_back(QStringLiteral("open ") + state()); }
    bool mayDiscard() const override { return discardAllowed; }
    bool mayAdd() const override { return addAllowed; }
    bool mayEdit() override
    {
        steps.push_back(QStringLiteral("may edit"));
        return editAllowed;
    }
    void editBegun() override
    {
        steps.push_back(QStringLiteral("edit %1 %2").arg(static_cast<int>(MYMODE)).arg(vendor->isReadOnly()
                                                                                          ? QStringLiteral("locked")
                                                                                          : QStringLiteral("open")));
    }
    void undoEntering() override { steps.push_back(QStringLiteral("undo %1").arg(static_cast<int>(MYMODE))); }
    void showAfterDiscard() override { steps.push_back(QStringLiteral("show ") + state()); }
    // The mode, the vendor field and the toolbar as a step saw them.
    QString state() const
    {
        return QStringLiteral("%1 %2 %3")
            .arg(static_cast<int>(MYMODE))
            .arg(vendor->isReadOnly() ? QStringLiteral("locked") : QStringLiteral("open"))
            .arg(add->isEnabled() ? QStringLiteral("browsing") : QStringLiteral("entering"));
    }

public:
    QLineEdit* number = new QLineEdit(this);
    QLineEdit* vendor = new QLineEdit(this);
    QToolButton* save = new QToolButton(this);
    QToolButton* add = new QToolButton(this);
    QToolButton* exit = new QToolButton(this);
    bool discardAllowed = true;
    bool addAllowed = true;
    bool editAllowed = true;
    bool refuseDelete = false;
    bool failDelete = false;
    std::function<int()> boxesShown;  // the boxes shown so far
    // What the screen's own steps saw, in order: for a Discard "undo
    // <mode>", then "show <mode> <vendor field> <toolbar>"; for an Edit "may
    // edit", then "edit <mode> <vendor field>"; for a Delete "refused?",
    // "remove <second answer>", "shown <outcome> after <boxes> boxes"; and
    // "open <...>" as it gave its controls back for browsing.
    std::vector<QString> steps;
};

struct Input {
    QString NEW_NO;
};

class DocumentScreenTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        myVar::M_LANGQUE = QStringLiteral("1");
    }

    BareScreen screen;
    std::vector<QString> numbersSaved;  // NEW_NO of every run of the save
    int boxesAtFailure = -1;            // boxes shown when the screen's failure step ran

    // The purchase screen's first-number box in English.
    static QString firstNumberPrompt() { return QStringLiteral("Numeric 6 Digit Etc 001007  Default value = 000001"); }

    BareScreen::FailureHook noteFailure()
    {
        return [this](const platform::Error&) { boxesAtFailure = static_cast<int>(dialogs->shown().size()); };
    }
};

TEST_F(DocumentScreenTest, ANewSeriesAsksItsFirstNumberOnceAndSavesAgainWithIt)
{
    dialogs->type(QStringLiteral("001007"));
    Input in;
    const std::optional<QString> saved = screen.saveHeader(
        in,
        [this](const Input& input) {
            numbersSaved.push_back(input.NEW_NO);
            if (input.NEW_NO.isEmpty())
                throw NumberingError(Reason::NoFirstNumber, QStringLiteral("new series"));
            return QStringLiteral("ORDN1") + input.NEW_NO;
        },
        noteFailure());
    ASSERT_TRUE(saved.has_value());
    EXPECT_QSTRING_EQ("ORDN1001007", *saved);
    EXPECT_EQ((std::vector<QString>{QString(), QStringLiteral("001007")}), numbersSaved);
    EXPECT_EQ(-1, boxesAtFailure);
    EXPECT_EQ(QStringList{firstNumberPrompt()}, dialogs->texts());
}

// A number refused after the first number was asked, or refused for any
// other reason, is a failure: never a second question, the screen's failure
// step before the numbering's text and the refusal; nothing returned.
TEST_F(DocumentScreenTest, ARefusedNumberIsAFailureAndNeverAsksTwice)
{
    const struct {
        Reason reason;
        int runs;
        bool asked;
    } cases[] = {
        {Reason::NoFirstNumber, 2, true},
        {Reason::NumberUsed, 1, false},
        {Reason::SeriesFull, 1, false},
    };
    for (const auto& c : cases) {
        numbersSaved.clear();
        dialogs->clear();
        boxesAtFailure = -1;
        if (c.asked)
            dialogs->type(QStringLiteral("000001"));
        Input in;
        const std::optional<QString> saved = screen.saveHeader(
            in,
            [&](const Input& input) -> QString {
                numbersSaved.push_back(input.NEW_NO);
                throw NumberingError(c.reason, QStringLiteral("refused"));
            },
            noteFailure());
        EXPECT_FALSE(saved.has_value());
        EXPECT_EQ(c.runs, static_cast<int>(numbersSaved.size())) << static_cast<int>(c.reason);
        QStringList boxes = {QStringLiteral(" Cannot Process Now.. Do it again..."),
                             QStringLiteral("ไม่สามารถบันทึกข้อมูลได้...")};
        if (c.asked)
            boxes.prepend(firstNumberPrompt());
        EXPECT_EQ(c.asked ? 1 : 0, boxesAtFailure);
        EXPECT_EQ(boxes, dialogs->texts());
    }
}

TEST_F(DocumentScreenTest, NoToTheQuestionWritesNothingAndAFailedWriteShowsTheActionsLockText)
{
    int runs = 0;
    dialogs->answer(dialogs::mrNo);
    EXPECT_FALSE(screen.commitConfirmed(QStringLiteral("Delete?"), "delete", [&] { return ++runs; },
                                        QString(), noteFailure()));
    EXPECT_EQ(0, runs);
    EXPECT_EQ(-1, boxesAtFailure);
    EXPECT_EQ(QStringList{QStringLiteral("Delete?")}, dialogs->texts());

    dialogs->clear();
    dialogs->answer(dialogs::mrYes);
    const QString lockText = QStringLiteral("the delete's own lock text");
    const std::optional<int> done = screen.commitConfirmed(
        QStringLiteral("Delete?"), "delete",
        [&]() -> int {
            ++runs;
            throw platform::DbError(QStringLiteral("database is locked"), platform::Fault::Lock);
        },
        lockText, noteFailure());
    EXPECT_FALSE(done.has_value());
    EXPECT_EQ(1, runs);
    EXPECT_EQ(1, boxesAtFailure);
    EXPECT_EQ((QStringList{QStringLiteral("Delete?"), lockText}), dialogs->texts());

    dialogs->clear();
    dialogs->answer(dialogs::mrYes);
    EXPECT_EQ(std::optional<int>(2), screen.commitConfirmed(QStringLiteral("Delete?"), "delete", [&] { return ++runs; }));
}

// The screen puts its own state back while the document is still entered
// (the purchase screen's record pointer needs to know it was an Add), then
// the header is locked, the temporary number forgotten and the toolbar back
// for browsing before the screen shows its document again.
TEST_F(DocumentScreenTest, DiscardUndoesTheEnteringBeforeLeavingItAndShowsTheDocumentWithTheToolbarBack)
{
    const struct {
        Mode mode;
        bool newDocument;
    } cases[] = {{Mode::Add, true}, {Mode::Edit, false}};
    for (const auto& c : cases) {
        screen.steps.clear();
        screen.beginEntering(c.mode);
        if (c.newDocument)
            screen.showTemporaryNumber();
        ASSERT_FALSE(screen.vendor->isReadOnly());
        ASSERT_FALSE(screen.add->isEnabled());

        screen.SpeedButton6Click();
        const std::vector<QString> expected{QStringLiteral("undo %1").arg(static_cast<int>(c.mode)),
                                            QStringLiteral("show 0 locked browsing")};
        EXPECT_EQ(expected, screen.steps) << static_cast<int>(c.mode);
        EXPECT_EQ(Mode::Normal, screen.MYMODE);
        EXPECT_TRUE(screen.MRANDOM_INV_NO.isEmpty());
        EXPECT_FALSE(screen.save->isEnabled());
    }
}

TEST_F(DocumentScreenTest, ADiscardTheScreenHoldsBackLeavesTheDocumentBeingEntered)
{
    screen.beginEntering(Mode::Add);
    screen.showTemporaryNumber();
    const QString temporary = screen.MRANDOM_INV_NO;
    screen.discardAllowed = false;

    screen.SpeedButton6Click();
    EXPECT_TRUE(screen.steps.empty());
    EXPECT_EQ(Mode::Add, screen.MYMODE);
    EXPECT_FALSE(temporary.isEmpty());
    EXPECT_QSTRING_EQ(temporary, screen.MRANDOM_INV_NO);
    EXPECT_FALSE(screen.vendor->isReadOnly());
    EXPECT_TRUE(screen.save->isEnabled());
}

// After a save the toolbar is back for browsing before the screen gives its
// own controls back; the header fields are locked and the mode shown as
// browsing only after them, for a document of either mode.
TEST_F(DocumentScreenTest, ASavedDocumentIsBrowsedWithTheToolbarFirstAndTheFieldsLockedLast)
{
    for (const Mode mode : {Mode::Add, Mode::Edit}) {
        screen.steps.clear();
        screen.beginEntering(mode);
        screen.browseSaved();
        const std::vector<QString> expected{QStringLiteral("open %1 open browsing").arg(static_cast<int>(mode))};
        EXPECT_EQ(expected, screen.steps) << static_cast<int>(mode);
        EXPECT_EQ(Mode::Normal, screen.MYMODE);
        EXPECT_TRUE(screen.vendor->isReadOnly());
        EXPECT_TRUE(screen.add->isEnabled());
        EXPECT_FALSE(screen.save->isEnabled());
    }
}

// Delete: the screen's question, its check, the second question, its
// delete, then what is left shown; No to the first question does nothing,
// and a failed delete is shown before its lock text.
TEST_F(DocumentScreenTest, DeleteRunsTheScreensStepsBetweenItsTwoQuestions)
{
    using Outcome = BareScreen::DeleteOutcome;
    const QString question = QStringLiteral("Delete ?");
    const QString again = QStringLiteral("ยืนยันการลบใบสำคัญ .. ");
    const QString lockText = QStringLiteral("the delete's own lock text");
    auto shown = [](Outcome outcome, int boxes) {
        return QStringLiteral("shown %1 after %2 boxes").arg(static_cast<int>(outcome)).arg(boxes);
    };
    const struct {
        const char* name;
        std::vector<dialogs::Result> answers;
        bool refuse;
        bool fail;
        std::vector<QString> steps;
        QStringList boxes;
    } cases[] = {
        {"no", {dialogs::mrNo}, false, false, {}, {question}},
        {"refused", {dialogs::mrYes}, true, false, {"refused?", shown(Outcome::Refused, 1)}, {question}},
        {"no again",
         {dialogs::mrYes, dialogs::mrNo},
         false,
         false,
         {"refused?", "remove 0", shown(Outcome::NotDeleted, 2)},
         {question, again}},
        {"deleted",
         {dialogs::mrYes, dialogs::mrYes},
         false,
         false,
         {"refused?", "remove 1", shown(Outcome::Deleted, 2)},
         {question, again}},
        {"failed",
         {dialogs::mrYes, dialogs::mrYes},
         false,
         true,
         {"refused?", "remove 1", shown(Outcome::Failed, 2)},
         {question, again, lockText}},
    };
    screen.boxesShown = [this] { return static_cast<int>(dialogs->shown().size()); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screen.steps.clear();
        dialogs->clear();
        for (dialogs::Result answer : c.answers)
            dialogs->answer(answer);
        screen.refuseDelete = c.refuse;
        screen.failDelete = c.fail;
        screen.SpeedButton3Click();
        EXPECT_EQ(c.steps, screen.steps);
        EXPECT_EQ(c.boxes, dialogs->texts());
    }
}

// Edit: nothing where the screen refuses it; else the document is entered
// for editing, its fields open, before the screen's own step.
TEST_F(DocumentScreenTest, EditEntersTheDocumentOnlyWhereTheScreenAllowsIt)
{
    screen.editAllowed = false;
    screen.SpeedButton4Click();
    EXPECT_EQ(std::vector<QString>{QStringLiteral("may edit")}, screen.steps);
    EXPECT_EQ(Mode::Normal, screen.MYMODE);
    EXPECT_TRUE(screen.add->isEnabled());

    screen.steps.clear();
    screen.editAllowed = true;
    screen.SpeedButton4Click();
    EXPECT_EQ((std::vector<QString>{QStringLiteral("may edit"),
                                    QStringLiteral("edit %1 open").arg(static_cast<int>(Mode::Edit))}),
              screen.steps);
    EXPECT_EQ(Mode::Edit, screen.MYMODE);
    EXPECT_TRUE(screen.save->isEnabled());
    EXPECT_FALSE(screen.add->isEnabled());
}

// The toolbar a line panel closes comes back whole, its Add only where the
// screen allows adding.
TEST_F(DocumentScreenTest, TheToolbarComesBackWithAddOnlyWhereAllowed)
{
    for (bool addAllowed : {true, false}) {
        screen.addAllowed = addAllowed;
        screen.enableToolbar(false);
        EXPECT_FALSE(screen.add->isEnabled());
        EXPECT_FALSE(screen.exit->isEnabled());
        screen.enableToolbar(true);
        EXPECT_EQ(addAllowed, screen.add->isEnabled());
        EXPECT_TRUE(screen.exit->isEnabled());
    }
}

}  // namespace

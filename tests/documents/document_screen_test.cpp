// The write skeleton both document screens run their saves, posts and
// deletes through: the first number of a new series asked once and only for
// a new series, the question before a delete, and the failure path, on a
// bare screen whose writes are scripted; and the Discard of a document
// being entered, the screen's own steps recorded.

#include "core/myVar.h"
#include "documents/document_screen.h"
#include "test_support.h"

#include <QLineEdit>
#include <QToolButton>

#include <vector>

using namespace documents;
using Reason = NumberingError::Reason;

namespace {

class BareScreen : public DocumentScreen {
public:
    BareScreen() : DocumentScreen(NumberingScreen::Purchase, 3, nullptr)
    {
        headerFields_ = {{number, vendor}, {vendor}, {number}, number};
        buttons_ = {{save}, {add}, {}};
    }
    using DocumentScreen::FailureHook;
    using DocumentScreen::commitConfirmed;
    using DocumentScreen::saveHeader;
    using DocumentScreen::browseSaved;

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
    void enableToolbar(bool) override {}
    bool mayDiscard() const override { return discardAllowed; }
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
    bool discardAllowed = true;
    // What the screen's own Discard steps saw: "undo <mode>", then
    // "show <mode> <vendor field> <toolbar>"; and "open <...>" as it gave its
    // controls back for browsing.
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

    static QString firstNumberPrompt()
    {
        return firstNumberBox(NumberingScreen::Purchase, QStringLiteral("1")).prompt;
    }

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
        QStringList boxes =
            failureMessages(NumberingScreen::Purchase, QStringLiteral("1"), platform::Fault::NumberRefused);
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

}  // namespace

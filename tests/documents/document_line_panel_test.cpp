// The line panel's open and close as both document screens run it: what Add
// and Edit close and focus, what Edit refuses, and what Close gives back, on
// a bare screen whose own steps are recorded.

#include "core/captions.h"
#include "core/myVar.h"
#include "documents/document_screen.h"
#include "test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

#include <vector>

namespace {

const captions::Texts NO_LINE = {"ไม่มีรายการ", "No line", ""};

class LineScreen : public DocumentScreen {
public:
    LineScreen() : DocumentScreen(documents::NumberingScreen::Purchase, 3, nullptr)
    {
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{header, toolbarButton, extra, panel, lines})
            layout->addWidget(w);
        codeField = new QLineEdit(panel);
        linePanel_ = {panel, header, {extra}, codeField, lines, &NO_LINE};
    }

    QWidget* header = new QWidget;
    QWidget* toolbarButton = new QWidget;
    QWidget* extra = new QWidget;
    QWidget* panel = new QWidget;
    QTableView* lines = new QTableView;
    QLineEdit* codeField = nullptr;

    bool permitted = true;
    bool withLines = true;
    // What the screen's own steps saw, in order: "list 2", "empty",
    // "chosen", "closed", "mode Add"...
    std::vector<QString> steps;

protected:
    void refineButtons(bool) override {}
    void firstActivation() override {}
    void showMode(Mode) override {}
    void FINDNAMEPRODUCT(int mode) override
    {
        steps.push_back(QStringLiteral("list %1").arg(mode));
        // The screen's list opens with the toolbar closed.
        enableToolbar(false);
    }
    bool mayChangeLines() override { return permitted; }
    bool hasLines() const override { return withLines; }
    void emptyWorkingLine() override { steps.push_back(QStringLiteral("empty")); }
    void enableToolbar(bool on) override { toolbarButton->setEnabled(on); }
    void showLineMode() override { steps.push_back(QStringLiteral("mode %1").arg(static_cast<int>(MYMODE2))); }
    void takeChosenLine() override { steps.push_back(QStringLiteral("chosen")); }
    void linePanelClosed() override { steps.push_back(QStringLiteral("closed")); }
    void undoEntering() override {}
    void showAfterDiscard() override {}
};

QString modeStep(Mode mode)
{
    return QStringLiteral("mode %1").arg(static_cast<int>(mode));
}

class DocumentLinePanelTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        myVar::M_LANGQUE = QStringLiteral("1");
        screen.panel->hide();
        screen.show();
        screen.activateWindow();
        QApplication::processEvents();
    }

    void expectOpen(bool open)
    {
        EXPECT_EQ(!open, screen.header->isEnabled());
        EXPECT_EQ(!open, screen.extra->isEnabled());
        EXPECT_EQ(open, screen.panel->isVisible());
    }

    LineScreen screen;
};

TEST_F(DocumentLinePanelTest, AddOpensAnEmptyLineAtTheCodeAndCloseGivesTheScreenBack)
{
    screen.BitBtn1Click();
    EXPECT_EQ(Mode::Add, screen.MYMODE2);
    expectOpen(true);
    EXPECT_FALSE(screen.toolbarButton->isEnabled());
    EXPECT_EQ(screen.codeField, QApplication::focusWidget());
    // The line is emptied before the product list opens on it.
    EXPECT_EQ((std::vector<QString>{modeStep(Mode::Add), QStringLiteral("empty"), QStringLiteral("list 2")}),
              screen.steps);

    // A posted line in Add: the next one starts empty, the panel stays.
    screen.steps.clear();
    screen.INIT_ADD();
    expectOpen(true);
    EXPECT_EQ((std::vector<QString>{modeStep(Mode::Add), QStringLiteral("empty")}), screen.steps);

    screen.steps.clear();
    screen.Button1Click();
    EXPECT_EQ(Mode::Normal, screen.MYMODE2);
    expectOpen(false);
    EXPECT_TRUE(screen.toolbarButton->isEnabled());
    EXPECT_EQ(screen.lines, QApplication::focusWidget());
    EXPECT_EQ((std::vector<QString>{modeStep(Mode::Normal), QStringLiteral("closed")}), screen.steps);
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(DocumentLinePanelTest, EditTakesTheChosenLineAndKeepsIt)
{
    screen.BitBtn3Click();
    EXPECT_EQ(Mode::Edit, screen.MYMODE2);
    EXPECT_FALSE(screen.header->isEnabled());
    EXPECT_FALSE(screen.extra->isEnabled());
    // The chosen line is read before the mode changes, and never emptied.
    EXPECT_EQ((std::vector<QString>{QStringLiteral("chosen"), modeStep(Mode::Edit), QStringLiteral("list 1")}),
              screen.steps);

    // INIT_ADD outside Add leaves the edited line alone.
    screen.steps.clear();
    screen.INIT_ADD();
    EXPECT_EQ((std::vector<QString>{modeStep(Mode::Edit)}), screen.steps);
}

// Edit without the permission, or with no line, opens nothing; only the
// missing line is said, in the screen language.
TEST_F(DocumentLinePanelTest, EditIsRefusedWithoutPermissionOrLines)
{
    struct Case {
        bool permitted;
        bool withLines;
        QStringList said;
    };
    const Case cases[] = {
        {false, true, {}},
        {false, false, {}},
        {true, false, {QStringLiteral("No line")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "permitted " << c.permitted << ", lines " << c.withLines);
        screen.permitted = c.permitted;
        screen.withLines = c.withLines;
        screen.steps.clear();
        dialogs->clear();
        screen.BitBtn3Click();
        EXPECT_EQ(c.said, dialogs->texts());
        EXPECT_EQ(Mode::Normal, screen.MYMODE2);
        expectOpen(false);
        EXPECT_TRUE(screen.steps.empty());
    }
}

}  // namespace

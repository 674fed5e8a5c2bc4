// The line panel as both document screens run it: what Add and Edit close
// and focus, what Edit refuses, and what Close gives back; the checks of OK
// before the screen posts, and what a line delete asks first; on a bare
// screen whose own steps are recorded.

#include "core/captions.h"
#include "core/myVar.h"
#include "documents/document_screen.h"
#include "test_support.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <vector>

namespace {

const captions::Texts NO_LINE = {"ไม่มีรายการ", "No line", ""};
const captions::Texts NO_LINE_TO_DELETE = {"ไม่มีรายการลบ", "No line to delete", ""};

class LineScreen : public DocumentScreen {
public:
    LineScreen() : DocumentScreen(documents::NumberingScreen::Purchase, 3, nullptr)
    {
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{header, toolbarButton, extra, panel, lines})
            layout->addWidget(w);
        codeField = new QLineEdit(panel);
        quantity = new QLineEdit(panel);
        price = new QLineEdit(panel);
        discount = new QLineEdit(panel);
        lot = new QLineEdit(panel);
        post = new QPushButton(panel);
        linePanel_ = {panel, header, {extra}, codeField, lines, &NO_LINE, {}};
        lineFields_ = {quantity, price, discount, {quantity, discount}, {codeField, lot}, {}, post, &NO_LINE_TO_DELETE};
        lines->setModel(&lineRows);
        showLines(1);
    }

    // The lines grid holds `rows` lines and stands on the first, or on none.
    void showLines(int rows, bool chosen = true)
    {
        lineRows.setRowCount(rows);
        lineRows.setColumnCount(1);
        lines->setCurrentIndex(rows > 0 && chosen ? lineRows.index(0, 0) : QModelIndex());
    }

    QWidget* header = new QWidget;
    QWidget* toolbarButton = new QWidget;
    QWidget* extra = new QWidget;
    QWidget* panel = new QWidget;
    QTableView* lines = new QTableView;
    QStandardItemModel lineRows;
    QLineEdit* codeField = nullptr;
    QLineEdit* quantity = nullptr;
    QLineEdit* price = nullptr;
    QLineEdit* discount = nullptr;
    QLineEdit* lot = nullptr;
    QPushButton* post = nullptr;

    bool permitted = true;
    bool productNamed = true;
    bool stockAllows = true;
    // What the screen's own steps saw, in order: "list", "new", "edited",
    // "empty", "chosen", "closed", "mode Add", "product", "stock", "post",
    // "delete"...
    std::vector<QString> steps;

    void Button88Click() override {}

protected:
    void refineButtons(bool) override {}
    void firstActivation() override {}
    void showMode(Mode) override {}
    void showProductList() override { steps.push_back(QStringLiteral("list")); }
    void showEditedLine() override { steps.push_back(QStringLiteral("edited")); }
    void startNewLine() override { steps.push_back(QStringLiteral("new")); }
    bool mayChangeLines() override { return permitted; }
    void emptyWorkingLine() override { steps.push_back(QStringLiteral("empty")); }
    void enableToolbar(bool on) override { toolbarButton->setEnabled(on); }
    void showLineMode() override { steps.push_back(QStringLiteral("mode %1").arg(static_cast<int>(MYMODE2))); }
    void DataSource4DataChange() override { steps.push_back(QStringLiteral("chosen")); }
    void linePanelClosed() override { steps.push_back(QStringLiteral("closed")); }
    void undoEntering() override {}
    void showAfterDiscard() override {}
    void MaskEdit1KeyPress() override {}
    void DBGrid3CellClick() override {}
    void DBGrid3KeyPress() override {}
    void searchByChanged() override {}
    void countStock() override {}
    bool takeLineProduct() override
    {
        steps.push_back(QStringLiteral("product"));
        return productNamed;
    }
    bool lineStockAllows() override
    {
        steps.push_back(QStringLiteral("stock"));
        return stockAllows;
    }
    void postLine() override { steps.push_back(QStringLiteral("post")); }
    void deleteChosenLine() override { steps.push_back(QStringLiteral("delete")); }
    void openForBrowsing() override {}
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
    // What the last line left in the panel.
    for (QLineEdit* e : {screen.codeField, screen.lot, screen.quantity, screen.price, screen.discount})
        e->setText(QStringLiteral("7"));
    screen.post->setEnabled(false);

    screen.BitBtn1Click();
    EXPECT_EQ(Mode::Add, screen.MYMODE2);
    expectOpen(true);
    EXPECT_FALSE(screen.toolbarButton->isEnabled());
    EXPECT_EQ(screen.codeField, QApplication::focusWidget());
    // The line is emptied before the product list opens on it; the new line
    // starts on the list's product once its fields are set.
    EXPECT_EQ((std::vector<QString>{modeStep(Mode::Add), QStringLiteral("empty"), QStringLiteral("list"),
                                    QStringLiteral("new")}),
              screen.steps);
    EXPECT_QSTRING_EQ("", screen.codeField->text());
    EXPECT_QSTRING_EQ("", screen.lot->text());
    EXPECT_QSTRING_EQ("1", screen.quantity->text());
    EXPECT_QSTRING_EQ("0", screen.price->text());
    EXPECT_QSTRING_EQ("0", screen.discount->text());
    EXPECT_TRUE(screen.post->isEnabled());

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
    screen.quantity->setText(QStringLiteral("7"));
    screen.BitBtn3Click();
    EXPECT_EQ(Mode::Edit, screen.MYMODE2);
    EXPECT_FALSE(screen.header->isEnabled());
    EXPECT_FALSE(screen.extra->isEnabled());
    EXPECT_FALSE(screen.toolbarButton->isEnabled());
    EXPECT_EQ(screen.codeField, QApplication::focusWidget());
    // The chosen line is read before the mode changes, and never emptied.
    EXPECT_EQ((std::vector<QString>{QStringLiteral("chosen"), modeStep(Mode::Edit), QStringLiteral("list"),
                                    QStringLiteral("edited")}),
              screen.steps);
    EXPECT_QSTRING_EQ("7", screen.quantity->text());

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
        screen.showLines(c.withLines ? 1 : 0);
        screen.steps.clear();
        dialogs->clear();
        screen.BitBtn3Click();
        EXPECT_EQ(c.said, dialogs->texts());
        EXPECT_EQ(Mode::Normal, screen.MYMODE2);
        expectOpen(false);
        EXPECT_TRUE(screen.steps.empty());
    }
}

// OK posts only a line whose product the screen names, whose typed numbers
// are numbers, whose discount is a percentage and whose quantity the
// screen's stock allows; each refusal stops the checks after it.
TEST_F(DocumentLinePanelTest, OkPostsOnlyALineThatPassesEveryCheckInTurn)
{
    const QString post = QStringLiteral("post");
    const QString product = QStringLiteral("product");
    const QString stock = QStringLiteral("stock");
    const QString notANumber = QStringLiteral("ตัวเลข...ไม่ถูกต้อง ");
    const QString outOfRange = QStringLiteral("The discount must be from 0 to 100 % ...");
    struct Case {
        const char* name;
        bool productNamed;
        const char* quantity;
        const char* discount;
        bool stockAllows;
        std::vector<QString> steps;
        QStringList said;
    };
    const Case cases[] = {
        {"passes", true, "-2", "100", true, {product, stock, post}, {}},
        {"no product", false, "2", "10", true, {product}, {}},
        {"quantity no number", true, "two", "10", true, {product}, {notANumber}},
        {"discount no number", true, "2", "", true, {product}, {notANumber}},
        {"discount above", true, "2", "100.5", true, {product}, {outOfRange}},
        {"discount below", true, "2", "-1", true, {product}, {outOfRange}},
        {"stock refuses", true, "2", "0", false, {product, stock}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.productNamed = c.productNamed;
        screen.stockAllows = c.stockAllows;
        screen.quantity->setText(QString::fromUtf8(c.quantity));
        screen.discount->setText(QString::fromUtf8(c.discount));
        screen.steps.clear();
        dialogs->clear();
        screen.Button2Click();
        EXPECT_EQ(c.steps, screen.steps);
        EXPECT_EQ(c.said, dialogs->texts());
    }
}

// A number OK refuses is named by its label, in the program's number
// message, and the focus goes back to it so that what is typed replaces it
// and Enter there is OK again.
TEST_F(DocumentLinePanelTest, ARefusedNumberIsNamedByItsLabelAndGetsTheFocusBack)
{
    auto* caption = new QLabel(QStringLiteral("Qty "), screen.panel);
    caption->setBuddy(screen.quantity);
    screen.BitBtn1Click();
    for (const char* typed : {"1x", "1e20", ""}) {
        SCOPED_TRACE(typed);
        screen.quantity->setText(QString::fromLatin1(typed));
        screen.post->setFocus();
        screen.steps.clear();
        dialogs->clear();
        screen.Button2Click();
        EXPECT_EQ(QStringList{QStringLiteral("ตัวเลข...ไม่ถูกต้อง Qty")}, dialogs->texts());
        EXPECT_EQ(screen.quantity, QApplication::focusWidget());
        EXPECT_EQ(std::vector<QString>{QStringLiteral("product")}, screen.steps);
    }
    // Typed again, Enter there is OK again; a discount beyond the range
    // likewise.
    screen.quantity->setText(QStringLiteral("10"));
    screen.steps.clear();
    QTest::keyClick(screen.quantity, Qt::Key_Return);
    EXPECT_EQ((std::vector<QString>{QStringLiteral("product"), QStringLiteral("stock"), QStringLiteral("post")}),
              screen.steps);
    screen.discount->setText(QStringLiteral("101"));
    screen.Button2Click();
    EXPECT_EQ(screen.discount, QApplication::focusWidget());
    screen.discount->setText(QStringLiteral("5"));
    screen.steps.clear();
    QTest::keyClick(screen.discount, Qt::Key_Return);
    EXPECT_EQ((std::vector<QString>{QStringLiteral("product"), QStringLiteral("stock"), QStringLiteral("post")}),
              screen.steps);
}

// While a line is entered, moving the grid's row only chooses the line Edit
// opens: the working line stays the one the panel shows.
TEST_F(DocumentLinePanelTest, TheGridsRowIsTakenAsTheWorkingLineOnlyWhileThePanelIsClosed)
{
    screen.FormCreate();
    screen.showLines(3);
    for (Mode mode : {Mode::Add, Mode::Edit, Mode::Normal}) {
        SCOPED_TRACE(static_cast<int>(mode));
        if (mode == Mode::Add)
            screen.BitBtn1Click();
        else if (mode == Mode::Edit)
            screen.BitBtn3Click();
        else
            screen.Button1Click();
        ASSERT_EQ(mode, screen.MYMODE2);
        screen.steps.clear();
        screen.lines->setCurrentIndex(screen.lineRows.index(screen.lines->currentIndex().row() == 1 ? 2 : 1, 0));
        const std::vector<QString> taken = {QStringLiteral("chosen")};
        EXPECT_EQ(mode == Mode::Normal ? taken : std::vector<QString>{}, screen.steps);
    }
}

// A line delete needs the permission, then a line the grid stands on; the
// missing line is said in Thai, or in English on any other screen language.
TEST_F(DocumentLinePanelTest, DeleteNeedsThePermissionAndAChosenLine)
{
    const QStringList thai = {QStringLiteral("ไม่มีรายการลบ")};
    const QStringList english = {QStringLiteral("No line to delete")};
    struct Case {
        bool permitted;
        int rows;
        bool chosen;
        const char* language;
        QStringList said;
        std::vector<QString> steps;
    };
    const Case cases[] = {
        {false, 1, true, "1", {}, {}},
        {false, 0, false, "1", {}, {}},
        {true, 0, false, "0", thai, {}},
        {true, 0, false, "2", english, {}},
        {true, 2, false, "1", english, {}},
        {true, 2, true, "1", {}, {QStringLiteral("delete")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "permitted " << c.permitted << ", rows " << c.rows << ", chosen "
                                        << c.chosen << ", language " << c.language);
        myVar::M_LANGQUE = QString::fromLatin1(c.language);
        screen.permitted = c.permitted;
        screen.showLines(c.rows, c.chosen);
        screen.steps.clear();
        dialogs->clear();
        screen.BitBtn2Click();
        EXPECT_EQ(c.said, dialogs->texts());
        EXPECT_EQ(c.steps, screen.steps);
    }
}

}  // namespace

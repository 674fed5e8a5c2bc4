// What the stay screen shows is the document its buttons act on: the search
// tab left without a choice, a screen opened with no document of its kind,
// the price levels beside the fields they fill, and the lines grid.

#include "cmobile_fixture.h"

#include <QHeaderView>

namespace {

// Tests that the screen and the stored document agree. The helpers read the expected room texts
// from the database and the tests compare them with the labels, so a label left over from another
// document fails even when it looks plausible.
class DisplayTest : public StayScreenTest {
protected:
    QString roomName(const QString& room) const
    {
        // Read from the stored room instead of written into the test, so the expected text follows
        // whatever rooms the test database holds.
        return folder->stored("accessory", "accessory_name", "accessory_no", room).toString();
    }
    QString roomTypeName(const QString& room) const
    {
        // The room row holds only the code of its type, so the join fetches the name. It is an
        // inner join: a type code without a row in accessory_type gives no result.
        return folder
            ->scalar("select t.accessory_type_name from accessory a join accessory_type t "
                     "on t.accessory_type = a.accessory_type where a.accessory_no = :room",
                     {{":room", room}})
            .toString();
    }

    // What the main tab and the cash tab say of the document shown.
    void expectShown(Tmobile* w, const QString& invNo, const QString& room, const char* cash)
    {
        // The current tab is checked first, because the cash amount can only be read after
        // Button20Click has moved on to paying.
        EXPECT_EQ(w->TabSheet1, w->PageControl1->currentWidget());
        EXPECT_QSTRING_EQ(invNo, w->T.TINV_NO);
        EXPECT_QSTRING_EQ(invNo, w->DBEdit2->text());
        EXPECT_QSTRING_EQ(room, w->Combobox2->currentText());
        EXPECT_QSTRING_EQ(roomName(room), w->Label48->text());
        EXPECT_QSTRING_EQ(roomTypeName(room), w->lblRoomType->text());
        // The amount is the one part taken from the document's lines, so it shows whether the
        // lines changed along with the number and the room. Button30Click then leaves the cash
        // tab, so that callers go on from the main tab.
        w->Button20Click();
        EXPECT_QSTRING_EQ(cash, w->Edit22->text());
        w->Button30Click();
    }

    // Finds the row by document number, so the tests do not depend on the list's order. When the
    // number is missing the test is marked failed but still runs on, with row 0 as a usable index.
    int searchRow(Tmobile* w, const QString& invNo) const
    {
        // The column is looked up by name, which keeps this working if the query's columns are
        // reordered.
        const int column = w->Query_Search.record().indexOf("inv_no");
        for (int row = 0; row < w->Query_Search.rowCount(); ++row) {
            if (w->Query_Search.index(row, column).data().toString() == invNo)
                return row;
        }
        ADD_FAILURE() << "not in the search list: " << invNo.toStdString();
        return 0;
    }

    // The add screen showing the open stay of room 0012, the search list
    // holding the open stay of room 0002 before it.
    Tmobile* twoOpenStays()
    {
        // The two stays differ in number, room and amount, so a mix of both cannot pass
        // expectShown: 2 x 1920 gives 3,840.00 for room 0002 and 3 x 2620 gives 7,860.00 for room
        // 0012.
        addDocument({"INVN1000002", "0002", "1"});
        addLine("INVN1000002", "P1", 2, 1920);
        addDocument({"INVN1000004", "0012", "1"});
        addLine("INVN1000004", "P1", 3, 2620);
        Tmobile* w = open("1");
        w->Combobox2->setCurrentText("0012");
        w->Combobox2CloseUp();
        expectShown(w, "INVN1000004", "0012", "7,860.00");
        return w;
    }
};

// Opening the search list and closing it again must not move the screen to the row the list
// happens to start on.
TEST_F(DisplayTest, TheSearchTabClosedWithoutAChoiceLeavesTheDocumentShown)
{
    Tmobile* w = twoOpenStays();
    w->SpeedButton5Click();
    ASSERT_EQ(2, w->Query_Search.rowCount());
    // The other stay has to be in the first row. If the shown stay stood there, a list that
    // silently took its first row would still pass the check below.
    ASSERT_EQ(0, searchRow(w, "INVN1000002"));
    w->Button6Click();
    expectShown(w, "INVN1000004", "0012", "7,860.00");

    // Leaving the typed text unsent is no choice either.
    w->SpeedButton5Click();
    // Only the text is set. Edit15KeyPress, which sends it, is deliberately not called; the next
    // test does call it and expects the document to change.
    w->Edit15->setText("INVN1000002");
    w->Button6Click();
    expectShown(w, "INVN1000004", "0012", "7,860.00");
}

TEST_F(DisplayTest, ARowChosenOnTheSearchTabIsShownWhole)
{
    // One way of choosing a row: a label for the failure trace and the action, which gets the
    // window and the row wanted.
    struct Choice {
        const char* how;
        std::function<void(Tmobile*, int)> choose;
    };
    const Choice choices[] = {
        {"clicked", [](Tmobile* w, int row) {
             // The row is made current first, then the click handler is called directly, as no
             // real mouse event is sent here.
             w->DBGrid4->setCurrentIndex(w->Query_Search.index(row, 0));
             w->DBGrid4CellClick();
         }},
        {"moved to with the keys", [](Tmobile* w, int row) {
             // Goes to the other row first, because a view reports no change when the index set is
             // already the current one. For row 0 the path is 1, then 0. No click handler follows,
             // so the move alone has to choose the document.
             w->DBGrid4->setCurrentIndex(w->Query_Search.index(row == 0 ? 1 : 0, 0));
             w->DBGrid4->setCurrentIndex(w->Query_Search.index(row, 0));
         }},
        {"found by its number", [](Tmobile* w, int) {
             // The row is ignored here: the typed number alone has to find the document.
             w->Edit15->setText("INVN1000002");
             w->Edit15KeyPress();
         }},
    };
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.how);
        // twoOpenStays stores the same two numbers on every pass, so the headers and lines of the
        // previous pass are removed first.
        folder->exec("delete from invoice");
        folder->exec("delete from invoice1");
        Tmobile* w = twoOpenStays();
        w->SpeedButton5Click();
        c.choose(w, searchRow(w, "INVN1000002"));
        w->Button6Click();
        expectShown(w, "INVN1000002", "0002", "3,840.00");
    }
}

TEST_F(DisplayTest, AScreenWithNoDocumentOfItsKindShowsNoRoom)
{
    // Room 0002 holds a stay without VAT; the VAT screen has nothing to show.
    addDocument({"INVN1000002", "0002", "1"});
    // This setting is global and outlives the window, so its value is kept and put back before the
    // second screen is opened.
    const QString haveVat = myVar::MHAVE_VAT;
    myVar::MHAVE_VAT = QStringLiteral("1");
    Tmobile* w = open("1");
    // Confirms that the VAT kind was opened; otherwise the empty fields below would prove nothing
    // about a document of the other kind being left out.
    ASSERT_EQ(2, w->HMPARAMETER);
    EXPECT_TRUE(w->T.TINV_NO.isEmpty());
    EXPECT_TRUE(w->Combobox2->currentText().isEmpty());
    EXPECT_TRUE(w->Label48->text().isEmpty());
    EXPECT_TRUE(w->lblRoomType->text().isEmpty());
    EXPECT_FALSE(w->SpeedButton4->isEnabled());
    EXPECT_FALSE(w->SpeedButton3->isEnabled());

    // A room without documents chosen after one with: its labels go too.
    myVar::MHAVE_VAT = haveVat;
    Tmobile* e = open("1");
    e->Combobox2->setCurrentText("0002");
    e->Combobox2CloseUp();
    ASSERT_QSTRING_EQ("INVN1000002", e->T.TINV_NO);
    // Shows that the label was filled for room 0002, so its being empty after room 0005 is a real
    // clearing.
    EXPECT_QSTRING_EQ(roomName("0002"), e->Label48->text());
    e->Combobox2->setCurrentText("0005");
    e->Combobox2CloseUp();
    EXPECT_TRUE(e->T.TINV_NO.isEmpty());
    EXPECT_TRUE(e->Label48->text().isEmpty());
    EXPECT_TRUE(e->lblRoomType->text().isEmpty());
}

TEST_F(DisplayTest, ThePriceLevelsStandWholeBesideTheFieldsTheyFill)
{
    // Five different prices, so the value that lands in Edit10 tells which level was taken.
    folder->exec("update accessory set acc_price1 = 1800, acc_price2 = 2250, acc_price3 = 2700, "
                 "acc_price4 = 1620, acc_price5 = 1440 where accessory_no = '0003'");
    addDocument({"INVN1000001", "0003", "1"});
    // The captions change with the screen language, and so may the space they need; the layout is
    // therefore checked in each of the three.
    for (const char* langque : {"0", "1", "2"}) {
        SCOPED_TRACE(langque);
        Tmobile* w = open("1", langque);
        // The size is fixed before the window is shown, and the events are then processed so that
        // the layout is done before any rectangle is measured.
        w->resize(1366, 700);
        w->show();
        QCoreApplication::processEvents();
        ASSERT_QSTRING_EQ("INVN1000001", w->T.TINV_NO);
        w->BitBtn1Click();
        w->Button21Click();
        QCoreApplication::processEvents();
        ASSERT_TRUE(w->Panel18->isVisible());

        // A widget's geometry is relative to its own parent. Mapping everything to the window
        // gives one coordinate system in which widgets with different parents can be compared.
        auto inWindow = [w](const QWidget* c) { return QRect(c->mapTo(w, QPoint(0, 0)), c->size()); };
        const QRect panel = inWindow(w->Panel18);
        EXPECT_TRUE(inWindow(w->Panel8).contains(panel));
        EXPECT_TRUE(w->rect().contains(panel));
        // findChildren also returns nested widgets. Hidden ones are skipped, since their position
        // does not matter to the user.
        for (const QWidget* child : w->Panel18->findChildren<QWidget*>()) {
            if (child->isVisible()) {
                EXPECT_TRUE(panel.contains(inWindow(child))) << child->objectName().toStdString();
            }
        }
        for (const QWidget* field : std::initializer_list<const QWidget*>{
                 w->MaskEdit1, w->Edit8, w->DBEdit17, w->DBEdit18, w->Edit5, w->Edit7, w->Edit10,
                 w->Edit6, w->DBEdit19, w->Button2, w->Button1})
            EXPECT_FALSE(panel.intersects(inWindow(field))) << field->objectName().toStdString();

        // A level taken: the panel goes, the product picture's place is back.
        w->findChild<QPushButton*>("Button26")->click();
        // Button26 gives acc_price4, which the update above set to 1620.
        EXPECT_QSTRING_EQ("1620", w->Edit10->text());
        EXPECT_FALSE(w->Panel18->isVisible());
        EXPECT_TRUE(w->Image2->isVisible());
        w->Button1Click();
    }
}

TEST_F(DisplayTest, TheLinesGridGivesTheNameItsRoomAndRightAlignsTheAmounts)
{
    addDocument({"INVN1000001", "0003", "1"});
    addLine("INVN1000001", "P1", 2, 350);
    folder->exec("update invoice1 set pro_name = 'อาหารเช้าบุฟเฟ่ต์ พร้อมเครื่องดื่มสำหรับสองท่าน'");
    Tmobile* w = open("1");
    w->resize(1366, 700);
    w->show();
    QCoreApplication::processEvents();
    ASSERT_EQ(1, w->Table4.rowCount());

    QHeaderView* header = w->DBGrid2->horizontalHeader();
    // The width of the cell's text in the grid's own font. The comparisons below are strict,
    // because a column exactly as wide as its text would leave nothing for the cell's margins.
    auto needs = [w](int column) {
        return w->DBGrid2->fontMetrics().horizontalAdvance(w->Table4.index(0, column).data().toString());
    };
    EXPECT_GT(header->sectionSize(1), needs(1));
    for (int column : {3, 5, 6, 7}) {
        // The alignment is asked of the model, which is where the view takes it from when it
        // paints a cell.
        EXPECT_EQ(Qt::AlignRight | Qt::AlignVCenter,
                  w->Table4.index(0, column).data(Qt::TextAlignmentRole).toInt())
            << column;
        // An amount column is as wide as it needs, narrower than the name.
        EXPECT_GT(header->sectionSize(column), needs(column)) << column;
        EXPECT_LT(header->sectionSize(column), header->sectionSize(1)) << column;
    }
    // Equal lengths mean that the columns fill the grid exactly, with neither an empty strip at
    // the right nor a part to scroll to.
    EXPECT_EQ(w->DBGrid2->viewport()->width(), header->length());
}

TEST_F(DisplayTest, PreviewsAreTitledInTheScreenLanguageWithTheirDocument)
{
    addDocument({"INVN1000001", "0003", "1"});
    addLine("INVN1000001", "P1", 1, 500);
    // Long enough to need more than one printed line, with spaces that the comparison further down
    // has to allow for.
    const QString LONG_NAME = QStringLiteral("อาหารเช้าบุฟเฟ่ต์นานาชาติ พร้อมเครื่องดื่ม ผลไม้ตามฤดูกาล และของหวานสำหรับสองท่าน");
    folder->exec("update invoice1 set pro_name = :name", {{":name", LONG_NAME}});
    const struct {
        const char* langque;
        const char* invoice;
        const char* slip;
    } cases[] = {
        {"0", "ใบแจ้งหนี้ INVN1000001", "ใบเข้าพัก INVN1000001"},
        {"1", "INVOICE INVN1000001", "Check In INVN1000001"},
        {"2", "ໃບແຈ້ງຫນີ້ INVN1000001", "ໃບເຂ້າພັກ INVN1000001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.langque);
        Tmobile* w = open("0", c.langque);
        ASSERT_QSTRING_EQ("INVN1000001", w->T.TINV_NO);
        w->Button14Click();
        // The count goes 1, then 2, and is cleared at the end of each pass, so each button is
        // shown to make exactly one report in every language.
        ASSERT_EQ(1u, reports->count());
        EXPECT_QSTRING_EQ(c.invoice, reports->last().report.name);
        // The product's long name is printed whole, on lines of its own.
        const report::DrawnText* name = reports->last().capture.find(LONG_NAME);
        ASSERT_TRUE(name);
        EXPECT_GT(name->lines.size(), 1);
        // Wrapping may drop or keep a space where a line breaks, so both sides are compared
        // without spaces. The name is copied first because remove changes the string it is called
        // on.
        EXPECT_QSTRING_EQ(QString(LONG_NAME).remove(' '), name->lines.join("").remove(' '));
        w->Button33Click();
        ASSERT_EQ(2u, reports->count());
        EXPECT_QSTRING_EQ(c.slip, reports->last().report.name);
        reports->clear();
    }
}

}  // namespace

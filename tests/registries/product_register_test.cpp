// The product register: the code and tax-rate rules, the tier prices, stock
// on hand and the lots, Add copy, a changed code, a refused number, the
// picture, the captions and the product's own search panel.

#include "core/myVar.h"
#include "document_builder.h"
#include "platform/conversions.h"
#include "register_fixture.h"
#include "registries/cRef_Part_Sql.h"
#include "registries/product_rules.h"
#include "registries/product_stock.h"

#include <QApplication>
#include <QFile>
#include <QTest>

namespace {

// The tests compare this text in full, so a change to the screen's wording has to be made here
// too.
const QString SHORT_CODE = QStringLiteral("จำนวนหลักต้องอยู่ระหว่าง 4 ถึง 13 หลัก เท่านั้น...");
const QString BAD_TAX = QStringLiteral("อัตราภาษีผิด...");

// Tests write rows straight into the database, open the screen on them, press its buttons by
// calling the handlers, then check the fields, the boxes and the stored row. Rows added after
// open() are not on the screen until it reads them again, and some tests rely on that.
class ProductRegisterTest : public RegisterTest<TRef_Part_Sql> {
protected:
    // Several tests expect these fixed figures: buy price 80, sale price 100, tiers 95, 90, 85 and
    // 80, reorder quantity 2, tax 7. The tiers differ from the sale price so that a save that
    // copies it shows.
    void addProduct(const QString& no, const QString& name, const QString& cutStock = "1",
                    double total = 0, const QString& lot = QString())
    {
        folder->exec("insert into product (pro_no, pro_name, pro_unit, pro_group, tax_rate, "
                     "cut_stock, pro_bprice, pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5, "
                     "pro_rorder, warn_term, lot_default, pro_total) values (:no, :name, 'ea', "
                     "'G1', 7, :cut, 80, 100, 95, 90, 85, 80, 2, '1 ป.', :lot, :total)",
                     {{":no", no}, {":name", name}, {":cut", cutStock}, {":total", total},
                      {":lot", lot}});
    }
    // The line is posted with stk_post 2, which counts into stock; a purchase line with 0 does
    // not.
    void purchase(const QString& no, double qty, const QString& lot = QString())
    {
        testdocs::addLine(*folder, testdocs::Book::Purchases,
                          {.pro_no = no, .attrib = lot, .pro_qty = qty, .stk_post = 2});
    }
    // stk_post is left to the builder's default, which counts as taken from stock; a sale that
    // must not count has to set 0 itself.
    void sell(const QString& no, double qty)
    {
        testdocs::addLine(*folder, testdocs::Book::Sales, {.pro_no = no, .pro_qty = qty});
    }
    // Reads the stored row, not the screen. The column name becomes part of the SQL text, since a
    // name cannot be bound, so pass only literal column names; the code is bound.
    QVariant column(const QString& no, const QString& col) const
    {
        return folder->scalar("select " + col + " from product where pro_no = :no", {{":no", no}});
    }
    // Fills the fields of a new product that Save accepts.
    void fillNew(const QString& code)
    {
        // Fills only the code and the name. The other fields keep what Add put there, so Add must
        // have been pressed first.
        screen->DBEdit6->setText(code);
        screen->DBEdit7->setText("New product");
    }
};

// Four bytes is the least that passes. A Thai letter takes three bytes in UTF-8, so two of them
// are enough where three Latin letters are not.
TEST(ProductRules, CodeLengthIsCountedInBytes)
{
    EXPECT_FALSE(cRef_Part_Sql::codeLongEnough(""));
    EXPECT_FALSE(cRef_Part_Sql::codeLongEnough("A10"));
    EXPECT_TRUE(cRef_Part_Sql::codeLongEnough("A105"));
    EXPECT_TRUE(cRef_Part_Sql::codeLongEnough("กข"));  // 6 bytes
    EXPECT_FALSE(cRef_Part_Sql::codeLongEnough("ก"));  // 3 bytes
}

// Stock on hand from a table of purchase and sale lines.
TEST_F(ProductRegisterTest, StockOnHandCountsPurchasesAndSalesOfStockProducts)
{
    struct Case {
        const char* what;
        QString code, cutStock;
        double total;
        std::vector<double> bought, sold;
        double expected;
    };
    // With the flag exactly "1" the figure is total + bought - sold: 5 + 10 + 3 - 4 = 14 in the
    // first case, and it may fall below zero, 0 + 1 - 3.5 = -2.5. With any other flag, even " 1"
    // with a blank, the lines are ignored and the total comes back as it is.
    const std::vector<Case> cases = {
        {"counts stock", "P001", "1", 5, {10, 3}, {4}, 14},
        {"does not count stock", "P002", "0", 5, {10, 3}, {4}, 5},
        {"flag other than 1", "P003", " 1", 5, {10}, {}, 5},
        {"no lines", "P004", "1", 2.5, {}, {}, 2.5},
        {"sold below zero", "P005", "1", 0, {1}, {3.5}, -2.5},
        {"a quote in the code", "O'NE", "1", 0, {6}, {1}, 5},
    };
    // The lines of all cases are stored before the first figure is taken, so each code is counted
    // with the others' lines beside it.
    for (const Case& c : cases) {
        for (double q : c.bought)
            purchase(c.code, q);
        for (double q : c.sold)
            sell(c.code, q);
    }
    // Lines of a code that only begins like another count for neither.
    purchase("P0011", 100);
    sell("P00", 100);
    // The count runs on its own read-only connection, so it needs neither a screen nor the right
    // to write.
    platform::Connection db(platform::Connection::Mode::ReadOnly);
    db.setDatabaseName(folder->databaseFile());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No product row exists in this test; the stored total and the flag reach the function
        // only as arguments.
        EXPECT_DOUBLE_EQ(c.expected, cRef_Part_Sql::stockOnHand(db, c.code, c.total, c.cutStock));
    }
}

// Only the lines that move stock count, as on the stay and the purchase: a
// purchase of 10 into stock, one of 5 posted "not into stock", a sale of 2
// and a line of 4 that was never taken from stock leave 8.
TEST_F(ProductRegisterTest, TheStockLabelCountsOnlyTheLinesThatMoveStock)
{
    addProduct("P001", "Water", "1");
    purchase("P001", 10);
    testdocs::addLine(*folder, testdocs::Book::Purchases, {.pro_no = "P001", .pro_qty = 5, .stk_post = 0});
    sell("P001", 2);
    testdocs::addLine(*folder, testdocs::Book::Sales, {.pro_no = "P001", .pro_qty = 4, .stk_post = 0});
    open();
    EXPECT_QSTRING_EQ("8", screen->Label7->text());
    // The figure the stay and the purchase count for the lot sold from.
    const stock::StockMoves moves = stock::stockMoves(screen->Database1, "P001", "");
    // The two counts must print the same figure. The moves leave out the product's stored total,
    // so they agree with the label only because addProduct() stored 0 here.
    EXPECT_QSTRING_EQ(convert::FloatToStr(stock::sum(moves.purchased) - stock::sum(moves.sold)),
                      screen->Label7->text());
}

// P001 starts at 5, buys 10 + 3 + 1 and sells 4, which gives 15. P002 does not count stock and
// shows its stored 5.
TEST_F(ProductRegisterTest, RowShowsStockLotsAndThreshold)
{
    addProduct("P001", "Water", "1", 5, "B");
    addProduct("P002", "Room service", "0", 5);
    purchase("P001", 10, "A");
    purchase("P001", 3, "A");
    purchase("P001", 1, "B");
    sell("P001", 4);
    open();

    // The list opens on its last product.
    EXPECT_QSTRING_EQ("P002", screen->DBEdit6->text());
    EXPECT_QSTRING_EQ("5", screen->Label7->text());
    EXPECT_EQ(0, screen->ComboBox1->count());
    screen->DBNavigator1->first();
    EXPECT_QSTRING_EQ("15", screen->Label7->text());
    QStringList lots;
    for (int i = 0; i < screen->ComboBox1->count(); ++i)
        lots << screen->ComboBox1->itemText(i);
    // The box has one entry for each purchase line, so lot A, bought twice, is listed twice.
    EXPECT_EQ((QStringList{"A", "A", "B"}), lots);
    // The text shown is the product's lot_default, not the first entry of the list.
    EXPECT_QSTRING_EQ("B", screen->ComboBox1->currentText());
    EXPECT_QSTRING_EQ("1", screen->Edit1->text());
    EXPECT_QSTRING_EQ("7", screen->DBEdit1->text());
    EXPECT_QSTRING_EQ("ea", screen->Label5->text());
    EXPECT_QSTRING_EQ("x 1", screen->Label15->text());

    // The screen is closed and opened again so that it reads the emptied scale table; without a
    // row there, the label keeps only its "x ".
    delete screen.data();
    folder->exec("delete from scale");
    open();
    EXPECT_QSTRING_EQ("x ", screen->Label15->text());
}

TEST_F(ProductRegisterTest, CodeLengthIsTestedOnLeavingTheFieldAndAtSave)
{
    struct Case {
        QString code;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"A10", false}, {"A105", true}, {"1234567890123", true}, {"กข", true}, {"ก", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        // An empty table lets every case expect a count of 0 or 1, and keeps an accepted code from
        // clashing with an earlier one.
        folder->exec("delete from product");
        open();
        screen->SpeedButton1Click();
        // Boxes shown before this point are dropped, so exactly one box, or none, must come from
        // leaving the field.
        dialogs->clear();
        typeAndLeave(screen->DBEdit6, c.code, screen->DBEdit7);
        EXPECT_EQ(c.accepted ? QStringList{} : QStringList{SHORT_CODE}, dialogs->texts());
        // A refused code keeps the focus in its own field.
        EXPECT_QSTRING_EQ(c.accepted ? "DBEdit7" : "DBEdit6", focused());
        // The code is set again and saved directly, because Save must apply the rule itself and
        // not rely on the field having been left.
        screen->DBEdit6->setText(c.code);
        screen->Button8Click();
        EXPECT_EQ(c.accepted ? 1 : 0, folder->count("product"));
        delete screen.data();
    }
    // The field takes no 14th character.
    open();
    screen->SpeedButton1Click();
    // QLineEdit cuts a text set by code to its maximum length as well, so no typing is needed to
    // test the limit.
    screen->DBEdit6->setText("12345678901234");
    EXPECT_QSTRING_EQ("1234567890123", screen->DBEdit6->text());
}

TEST_F(ProductRegisterTest, TaxRateMustReadZeroOrSeven)
{
    struct Case {
        QString tax;
        bool accepted;
    };
    // The rule looks at the text and not at its value: "7.0" and " 7" both mean seven and are
    // still refused.
    const std::vector<Case> cases = {{"7", true},    {"0", true},   {"7.0", false},
                                     {" 7", false},  {"10", false}, {"", false}};
    int saved = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(("[" + c.tax + "]").toStdString());
        open();
        screen->SpeedButton1Click();
        // The code moves on only after a successful save: "7" is stored as T100, "0" as T101, and
        // the refused rates all try T102. That keeps a duplicate code from being the reason for a
        // refusal.
        fillNew(QString("T%1").arg(saved + 100));
        screen->DBEdit1->setText(c.tax);
        dialogs->clear();
        screen->Button8Click();
        if (c.accepted) {
            ++saved;
            EXPECT_TRUE(dialogs->texts().isEmpty());
            // After a save the list stands on its last product. The codes rise, so that is the one
            // just added and the code field names the right row.
            EXPECT_EQ(c.tax.toDouble(), column(screen->DBEdit6->text(), "tax_rate").toDouble());
        } else {
            EXPECT_EQ(QStringList{BAD_TAX}, dialogs->texts());
            // A refusal leaves the screen adding, with the typed values still there.
            EXPECT_EQ(Mode::Add, screen->MPROCESS);
        }
        EXPECT_EQ(saved, folder->count("product"));
        delete screen.data();
    }
}

// Every save writes the sale price into the four tier prices, replacing
// those a purchase wrote; the warranty term goes through unchanged.
TEST_F(ProductRegisterTest, SaveCopiesTheSalePriceIntoTheTierPrices)
{
    addProduct("P001", "Water");
    open();
    screen->SpeedButton3Click();
    screen->DBEdit4->setText("120");
    screen->Button8Click();
    // addProduct() stored 100, 95, 90, 85 and 80 here, so each column has to change to reach 120.
    for (const char* tier : {"pro_sprice", "pro_sp2", "pro_sp3", "pro_sp4", "pro_sp5"}) {
        SCOPED_TRACE(tier);
        EXPECT_EQ(120.0, column("P001", tier).toDouble());
    }
    EXPECT_QSTRING_EQ("1 ป.", column("P001", "warn_term").toString());

    screen->SpeedButton1Click();
    fillNew("P002");
    screen->DBEdit4->setText("35.5");
    screen->Button8Click();
    EXPECT_EQ(35.5, column("P002", "pro_sp5").toDouble());
    // fillNew() types neither the warranty term nor the stock flag, so both must come from the
    // screen's own handling of a new product.
    EXPECT_QSTRING_EQ("1 ป.", column("P002", "warn_term").toString());
    EXPECT_QSTRING_EQ("1", column("P002", "cut_stock").toString());
}

TEST_F(ProductRegisterTest, EditKeepsAWarrantyTermChangedSinceTheListWasRead)
{
    addProduct("P001", "Water");
    open();
    // The change goes past the screen, which still holds the old term. Saving must not write that
    // old value back over it.
    folder->exec("update product set warn_term = '6 ด.'");
    screen->SpeedButton3Click();
    screen->DBEdit7->setText("Still water");
    screen->Button8Click();
    EXPECT_QSTRING_EQ("Still water", column("P001", "pro_name").toString());
    EXPECT_QSTRING_EQ("6 ด.", column("P001", "warn_term").toString());
}

// A number the edit left alone is written as the row holds it, not as the
// field shows it: the field's fifteen digits would round a cost that a
// purchase computed.
TEST_F(ProductRegisterTest, AnEditKeepsAnUntouchedCostToTheLastDigit)
{
    // A third of 100 has no exact form in fifteen digits, so writing the field's text back would
    // change the stored number.
    const double cost = 100.0 / 3;
    addProduct("P001", "Water");
    folder->exec("update product set pro_bprice = :cost", {{":cost", cost}});
    open();
    // If the field showed more digits than this, the test would pass without proving anything, so
    // it stops here.
    ASSERT_QSTRING_EQ("33.3333333333333", screen->DBEdit11->text());
    screen->SpeedButton3Click();
    screen->DBEdit7->setText("Still water");
    screen->Button8Click();

    EXPECT_QSTRING_EQ("Still water", column("P001", "pro_name").toString());
    // Compared exactly and not within a tolerance, because the last digit is the point.
    EXPECT_EQ(cost, column("P001", "pro_bprice").toDouble());
}

TEST_F(ProductRegisterTest, AddStartsFromDefaultsAndAddCopyFromTheCurrentProduct)
{
    addProduct("P001", "Water", "1", 0, "L1");
    open();
    screen->SpeedButton1Click();
    EXPECT_QSTRING_EQ("", screen->DBEdit6->text());
    EXPECT_QSTRING_EQ("7", screen->DBEdit1->text());
    EXPECT_QSTRING_EQ("0", screen->DBEdit4->text());
    EXPECT_QSTRING_EQ("", screen->ComboBox1->currentText());
    EXPECT_QSTRING_EQ("1", screen->Edit1->text());
    EXPECT_TRUE(screen->RadioGroup2->isVisible());
    // Add copy is off while a row is being added, so the test cancels before it presses the
    // button.
    EXPECT_FALSE(screen->SpeedButton7->isEnabled());
    screen->SpeedButton6Click();
    EXPECT_FALSE(screen->RadioGroup2->isVisible());

    // The copy takes the code, name, prices and reorder quantity of P001, but not its lot L1 or a
    // stock figure.
    screen->SpeedButton7Click();
    EXPECT_EQ(Mode::Add, screen->MPROCESS);
    EXPECT_QSTRING_EQ("P001", screen->DBEdit6->text());
    EXPECT_QSTRING_EQ("Water", screen->DBEdit7->text());
    EXPECT_QSTRING_EQ("100", screen->DBEdit4->text());
    EXPECT_QSTRING_EQ("80", screen->DBEdit11->text());
    EXPECT_QSTRING_EQ("2", screen->DBEdit3->text());
    EXPECT_QSTRING_EQ("", screen->ComboBox1->currentText());
    EXPECT_QSTRING_EQ("", screen->Label7->text());

    // The copy's unchanged code is taken: leaving the field refuses it.
    dialogs->clear();
    // Nothing is typed here; entering the code field and leaving it is enough to run the check.
    screen->DBEdit6->setFocus(Qt::TabFocusReason);
    screen->DBEdit7->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QStringList{QStringLiteral("รหัสข้อมูลซ้ำ ...")}, dialogs->texts());
    // Save stays off until the field is left with a free code, as P001B then shows.
    EXPECT_FALSE(screen->Button8->isEnabled());
    typeAndLeave(screen->DBEdit6, "P001B", screen->DBEdit7);
    EXPECT_TRUE(screen->Button8->isEnabled());
    EXPECT_QSTRING_EQ("DBEdit7", focused());
    screen->Button8Click();
    EXPECT_QSTRING_EQ("Water", column("P001B", "pro_name").toString());
    // The source product has 90 in this tier; the copy gets 100 because its save writes the sale
    // price into every tier.
    EXPECT_EQ(100.0, column("P001B", "pro_sp3").toDouble());
}

TEST_F(ProductRegisterTest, AfterAnInsertTheListStandsOnItsLastProduct)
{
    addProduct("P005", "Echo");
    addProduct("P009", "India");
    open();
    screen->SpeedButton1Click();
    // A001 sorts before both other codes, so the new product and the last one differ. A list that
    // went to the new row would show A001 and fail.
    fillNew("A001");
    screen->Button8Click();
    EXPECT_EQ(1, folder->count("product", "pro_no = 'A001'"));
    EXPECT_QSTRING_EQ("P009", screen->DBEdit6->text());
}

TEST_F(ProductRegisterTest, EditChangesTheCodeAndRefusesATakenOne)
{
    addProduct("P001", "Alpha");
    addProduct("P005", "Echo");
    addProduct("P009", "India");
    purchase("P005", 4);
    open();
    // The list opens on P009, its last product; one step back is P005, which has neighbours on
    // both sides.
    screen->DBNavigator1->prior();
    ASSERT_QSTRING_EQ("P005", screen->DBEdit6->text());
    ASSERT_QSTRING_EQ("4", screen->Label7->text());

    screen->SpeedButton3Click();
    EXPECT_FALSE(screen->DBEdit6->isReadOnly());
    screen->DBEdit6->setText("P009");
    screen->Button8Click();
    EXPECT_EQ(QStringList{QStringLiteral("รหัสข้อมูลซ้ำ ...")}, dialogs->texts());
    // The refused save must neither overwrite the owner of the code nor remove the edited product.
    EXPECT_QSTRING_EQ("India", column("P009", "pro_name").toString());
    EXPECT_EQ(1, folder->count("product", "pro_no = 'P005'"));

    dialogs->clear();
    // The refusal left the edit open, so another code can be typed without pressing Edit again.
    screen->DBEdit6->setText("P007");
    screen->Button8Click();
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_QSTRING_EQ("Echo", column("P007", "pro_name").toString());
    EXPECT_EQ(0, folder->count("product", "pro_no = 'P005'"));
    // Back at the edited product's place; its purchase kept the old code.
    EXPECT_QSTRING_EQ("P007", screen->DBEdit6->text());
    // The purchase of 4 still stands under P005, so nothing is counted for P007.
    EXPECT_QSTRING_EQ("0", screen->Label7->text());
}

// A number field that is no number, or beyond the money range, is refused
// by name with the focus on it; nothing is written, the typed row stays, and
// Cancel returns.
TEST_F(ProductRegisterTest, ANumberThatIsNoAmountIsRefusedByItsField)
{
    addProduct("P001", "Alpha");
    addProduct("P005", "Echo");
    open();
    // Starting from the first product makes the return after Cancel visible: it must be P001
    // again, not P005, where the list opens.
    screen->DBNavigator1->first();
    struct Case {
        const char* field;
        QLineEdit* TRef_Part_Sql::*member;
        QString text, message;
    };
    // An empty field is refused like "abc" and is not read as zero. "1e20" is a valid number but
    // too large for an amount.
    const std::vector<Case> cases = {
        {"buy price", &TRef_Part_Sql::DBEdit11, "abc", "ตัวเลข...ไม่ถูกต้อง ราคาซื้อ"},
        {"buy price", &TRef_Part_Sql::DBEdit11, "", "ตัวเลข...ไม่ถูกต้อง ราคาซื้อ"},
        {"sale price", &TRef_Part_Sql::DBEdit4, "1e20", "ตัวเลข...ไม่ถูกต้อง ราคาขาย/เช่า"},
        {"sale price", &TRef_Part_Sql::DBEdit4, "", "ตัวเลข...ไม่ถูกต้อง ราคาขาย/เช่า"},
        {"reorder quantity", &TRef_Part_Sql::DBEdit3, "",
         "ตัวเลข...ไม่ถูกต้อง จำนวนต่ำสุดที่ต้องสั่งซื้อ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " [" + c.text.toStdString() + "]");
        screen->SpeedButton1Click();
        fillNew("P003");
        typeAndLeave(screen->*c.member, c.text, screen->Button8);
        // Cleared after the field is left, so that only the box from Save is compared.
        dialogs->clear();
        screen->Button8Click();
        EXPECT_EQ(QStringList{c.message}, dialogs->texts());
        EXPECT_EQ((screen->*c.member), screen->focusWidget());
        EXPECT_EQ(2, folder->count("product"));
        EXPECT_EQ(Mode::Add, screen->MPROCESS);
        EXPECT_QSTRING_EQ("P003", screen->DBEdit6->text());
        // The navigator is off while adding, so moving to another product cannot discard the typed
        // row.
        EXPECT_FALSE(screen->DBNavigator1->isEnabled());
        screen->SpeedButton6Click();
        EXPECT_EQ(Mode::Normal, screen->MPROCESS);
        EXPECT_QSTRING_EQ("P001", screen->DBEdit6->text());
    }

    // An edit: the stored prices stay, the price can be put right and saved.
    screen->SpeedButton3Click();
    screen->DBEdit4->setText("1e20");
    dialogs->clear();
    screen->Button8Click();
    EXPECT_EQ(QStringList{"ตัวเลข...ไม่ถูกต้อง ราคาขาย/เช่า"}, dialogs->texts());
    // The sale price and its tiers are written by the same save, so both are checked for a partly
    // stored row.
    EXPECT_EQ(100.0, column("P001", "pro_sprice").toDouble());
    EXPECT_EQ(95.0, column("P001", "pro_sp2").toDouble());
    EXPECT_EQ(Mode::Edit, screen->MPROCESS);
    // The same edit goes on: correcting the price is enough for the next Save to succeed.
    screen->DBEdit4->setText("120");
    dialogs->clear();
    screen->Button8Click();
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(120.0, column("P001", "pro_sprice").toDouble());
}

TEST_F(ProductRegisterTest, PictureFallsBackToTempJpg)
{
    // Only P001 gets a picture file, and the list opens on P002, so the fallback is seen first.
    addProduct("P001", "Alpha");
    addProduct("P002", "Bravo");
    writePicture(folder->file("picture/P001.jpg"), "red");
    open();
    EXPECT_QSTRING_EQ("ไม่พบรูป ...", screen->Label21->text());
    // The image is filled from temp.jpg although the label says that no picture was found.
    EXPECT_FALSE(screen->Image1->pixmap().isNull());
    screen->DBNavigator1->first();
    EXPECT_QSTRING_EQ("P001.jpg", screen->Label21->text());
    EXPECT_FALSE(screen->Image1->pixmap().isNull());
    EXPECT_TRUE(dialogs->texts().isEmpty());

    // Without temp.jpg the missing picture is reported; the row is shown.
    ASSERT_TRUE(QFile::remove(folder->file("picture/temp.jpg")));
    // The answer is set before the move, because the box comes up while the row is being shown.
    dialogs->answer(dialogs::mrOk);
    screen->DBNavigator1->last();
    ASSERT_EQ(1, dialogs->texts().size());
    EXPECT_TRUE(dialogs->texts().front().contains("temp.jpg"));
    EXPECT_QSTRING_EQ("Bravo", screen->DBEdit7->text());
    // The picture of P001 must not stay on the screen beside the data of P002.
    EXPECT_TRUE(screen->Image1->pixmap().isNull());
    EXPECT_QSTRING_EQ("ไม่พบรูป ...", screen->Label21->text());
}

TEST_F(ProductRegisterTest, LaoScreenShowsEnglishWithAThaiSearchKind)
{
    struct Case {
        QString langque, title, save, kind, firstItem, gridTitle, label10;
    };
    // The last row is the mixed one: with "2" the title, the button and the grid heading are
    // English, while the search kind and its first item stay Thai.
    const std::vector<Case> cases = {
        {"0", " ทะเบียนสินค้า  และค่าบริการ", "บัน&ทึก", "ค้นหาโดย", "รหัส", "รหัส",
         "พิมพ์รายการที่ค้นหา"},
        {"1", "Product Registration", "&Post", " Search By ", "Product No", "Product No",
         "Search By"},
        {"2", "Product Registration", "&Post", "ค้นหาโดย", "รหัส", "Product No", "Search"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.langque.toStdString());
        // Set before the screen opens, since every case checks the captions of a newly built
        // screen.
        myVar::M_LANGQUE = c.langque;
        open();
        EXPECT_QSTRING_EQ(c.title, screen->windowTitle());
        EXPECT_QSTRING_EQ(c.save, screen->Button8->text());
        screen->SpeedButton5Click();
        EXPECT_QSTRING_EQ(c.kind, screen->RadioGroup1->title());
        EXPECT_QSTRING_EQ(c.firstItem, screen->RadioGroup1->itemText(0));
        EXPECT_QSTRING_EQ(c.gridTitle, screen->list_part.headerData(0, Qt::Horizontal).toString());
        EXPECT_QSTRING_EQ(c.label10, screen->Label10->text());
        // Only an English screen chooses the search kind on opening.
        EXPECT_EQ(c.langque == "1" ? 0 : -1, screen->RadioGroup1->itemIndex());
        delete screen.data();
    }
}

// Enter in the search text moves the panel's own list; OK moves the browse
// list and closes the panel.
TEST_F(ProductRegisterTest, SearchPanelFindsByTheBeginningOfCodeOrName)
{
    addProduct("P001", "Water");
    addProduct("P002", "Beer");
    addProduct("P003", "Bed linen");
    open();
    screen->SpeedButton5Click();
    EXPECT_TRUE(screen->Panel7->isVisible());
    screen->Edit5->setText("Be");
    screen->Edit5KeyPress(Qt::Key_Return);  // no kind chosen: nothing moves
    EXPECT_QSTRING_EQ("Be", screen->Edit5->text());

    // Choosing the name as the kind sorts the panel's list by name: Bed linen, Beer, Water.
    screen->RadioGroup1->setItemIndex(1);
    EXPECT_QSTRING_EQ("Bed linen", screen->list_part.index(0, 1).data().toString());
    // "Bee" passes over Bed linen and stops at Beer in row 1; the found name then replaces the
    // typed text.
    screen->Edit5->setText("Bee");
    screen->Edit5KeyPress(Qt::Key_Return);
    EXPECT_QSTRING_EQ("Beer", screen->Edit5->text());
    EXPECT_EQ(1, screen->DBGrid4->currentIndex().row());
    EXPECT_QSTRING_EQ("P003", screen->DBEdit6->text());  // the browse list stays
    screen->Button12Click();
    EXPECT_FALSE(screen->Panel7->isVisible());
    EXPECT_QSTRING_EQ("P002", screen->DBEdit6->text());

    // By code, with regard to case; a text that begins nothing stays.
    screen->SpeedButton5Click();
    screen->RadioGroup1->setItemIndex(0);
    // The codes begin with a capital P, so this finds nothing and the text is left as typed.
    screen->Edit5->setText("p00");
    screen->Edit5KeyPress(Qt::Key_Return);
    EXPECT_QSTRING_EQ("p00", screen->Edit5->text());
    // The click lands on the name column of the third row, yet the text becomes the code, because
    // the search kind decides which value is taken.
    screen->DBGrid4CellClick(screen->list_part.index(2, 1));
    EXPECT_QSTRING_EQ("P003", screen->Edit5->text());
    screen->Button12Click();
    EXPECT_QSTRING_EQ("P003", screen->DBEdit6->text());
}

// Its OK button moves the browse list, which refills the fields: adding or
// editing closes the panel.
TEST_F(ProductRegisterTest, AddAndEditCloseTheSearchPanel)
{
    addProduct("P001", "Water");
    open();
    using Start = void (TRef_Part_Sql::*)();
    // Add, Add copy and Edit are called through one member pointer type, so all three must meet
    // the same expectation.
    for (Start start : {Start(&TRef_Part_Sql::SpeedButton1Click), Start(&TRef_Part_Sql::SpeedButton7Click),
                        Start(&TRef_Part_Sql::SpeedButton3Click)}) {
        screen->SpeedButton5Click();
        ASSERT_TRUE(screen->Panel7->isVisible());
        (screen->*start)();
        EXPECT_FALSE(screen->Panel7->isVisible());
        // Cancel brings the screen back to browsing before the next round opens the panel.
        screen->SpeedButton6Click();
    }
}

TEST_F(ProductRegisterTest, RefreshStaysOnTheProductOrGoesToTheLast)
{
    addProduct("P001", "Alpha");
    addProduct("P005", "Echo");
    addProduct("P009", "India");
    open();
    screen->DBNavigator1->prior();
    // Written straight to the database, so the new name can reach the field only through the
    // refresh.
    folder->exec("update product set pro_name = 'Echo Bar' where pro_no = 'P005'");
    screen->SpeedButton11Click();
    EXPECT_QSTRING_EQ("Echo Bar", screen->DBEdit7->text());
    // Deleted meanwhile by another window: the last product.
    folder->exec("delete from product where pro_no = 'P005'");
    // The product the screen stood on is gone, so there is no place to return to and the list goes
    // to its end.
    screen->SpeedButton11Click();
    EXPECT_QSTRING_EQ("P009", screen->DBEdit6->text());
}

// Browsing, Tab walks on through the fields and never comes back: past the
// lot field, which hands the focus on, and out of the read-only code field
// of an empty register with no box; Shift+Tab goes back past the lot field.
TEST_F(ProductRegisterTest, TabWhileBrowsingGoesOnWithNoBox)
{
    // The control a key press from `from` takes the focus to.
    const auto press = [](QWidget* from, Qt::Key key) {
        // The field is entered as by a mouse click, so only the key sent below counts as a move by
        // Tab. Pending events run first, to let a field that hands the focus on finish doing so.
        from->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        // The key goes to whichever control holds the focus by now, which need not be `from`.
        // Shift+Tab is sent as Backtab with the Shift modifier.
        QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QApplication::processEvents();
        return QApplication::focusWidget();
    };
    addProduct("P001", "Water");
    open();
    ASSERT_EQ(Mode::Normal, screen->MPROCESS);
    dialogs->clear();
    QWidget* pastLot = press(screen->DBEdit3, Qt::Key_Tab);
    ASSERT_NE(nullptr, pastLot);
    EXPECT_NE(screen->DBEdit3, pastLot) << "Tab from the reorder quantity came back to it";
    // The focus may also sit on a child of the combo box, such as its edit line, so the children
    // are ruled out too.
    EXPECT_FALSE(pastLot == screen->ComboBox1 || screen->ComboBox1->isAncestorOf(pastLot));
    // Starts from wherever Tab ended, so the way back crosses the lot field in the other
    // direction.
    EXPECT_EQ(screen->DBEdit3, press(pastLot, Qt::Key_Backtab)) << "Shift+Tab does not go back past the lot field";
    delete screen.data();

    folder->exec("delete from product");
    open();
    // Row -1 means that the list has no current product, the state in which the code field is
    // empty.
    ASSERT_EQ(-1, screen->currentRow());
    // The field is left twice, since a box or a held focus might appear only on the second time.
    for (int leaving = 0; leaving < 2; ++leaving) {
        dialogs->clear();
        EXPECT_NE(screen->DBEdit6, press(screen->DBEdit6, Qt::Key_Tab)) << "the empty code field kept the focus";
        EXPECT_EQ(QStringList{}, dialogs->texts()) << "a box for leaving a field that takes no typing";
    }
}

TEST_F(ProductRegisterTest, LotFieldIsForAddingAndEditingOnly)
{
    addProduct("P001", "Water");
    open();
    screen->ComboBox1->setFocus(Qt::MouseFocusReason);
    // While browsing, the lot field passes the focus to the reorder quantity, even when it is
    // clicked.
    EXPECT_QSTRING_EQ("DBEdit3", focused());
    screen->SpeedButton3Click();
    screen->ComboBox1->setFocus(Qt::MouseFocusReason);
    EXPECT_QSTRING_EQ("ComboBox1", focused());
    // No purchase has this lot, so the field must accept free text as well as the lots it lists.
    screen->ComboBox1->setEditText("LOT-7");
    screen->Button8Click();
    EXPECT_QSTRING_EQ("LOT-7", column("P001", "lot_default").toString());
}

}  // namespace

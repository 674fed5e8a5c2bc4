// The product report: stock per product and per lot from the document lines,
// the search choices, the buttons, the print-out by language and the two CSV
// files.

#include "app/cmain.h"
#include "core/myVar.h"
#include "platform/controls.h"
#include "register_data.h"
#include "reports/cexport_product.h"

#include <QLineEdit>

using cexport_product::Texport_product;

namespace {

// Drives the product screen through its own widgets and checks what comes out in the grids, the
// CSV files, the print-out and the dialogs. A test first writes products and purchase or sale
// lines into the fixture's database, then opens a screen, since the figures are read when Process
// is clicked. find() does the opening, choosing and clicking in one step, and codes(), stock() and
// lots() read the resulting lists back. The language is a global that has to be set before the
// screen is opened.
class ProductReportTest : public RegisterDataTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the delete below goes through its folder.
        RegisterDataTest::SetUp();
        // The tests compare whole lists of codes, so a product left in the table would break them.
        folder->exec("delete from product");
    }

    // Opens the screen, chooses and types, and clicks Process.
    Texport_product* find(int choice, const QString& text = QString(), int sort = 1)
    {
        // A new screen is opened on each call, so a test that searches several times never carries
        // over the choices of the search before.
        Texport_product* screen = open<Texport_product>();
        screen->RadioGroup1->setItemIndex(choice);
        // The default sort, 1, is by code, which is why expected lists without a sort argument
        // stand in code order.
        screen->RadioGroup2->setItemIndex(sort);
        screen->Edit1->setText(text);
        // A failed click is recorded without stopping, because gtest's ASSERT macros cannot be
        // used in a method that returns a value.
        EXPECT_TRUE(dialogs::runGuarded([screen] { screen->Button3->click(); }));
        return screen;
    }

    // Keeps the order of the rows, so comparing the result checks the sorting as well as the
    // search.
    static QStringList codes(const Texport_product* screen)
    {
        QStringList values;
        for (int row = 0; row < screen->rows().count(); ++row)
            values << screen->rows().text(row, "PRO_NO");
        return values;
    }

    // Looks the product up by its exact code, so callers need not know on which row the sort has
    // put it.
    static double stock(const Texport_product* screen, const QString& code)
    {
        for (int row = 0; row < screen->rows().count(); ++row)
            if (screen->rows().text(row, "PRO_NO") == code)
                return screen->rows().number(row, "m_pro_total");
        // The recorded failure keeps a missing product from passing as one whose expected stock is
        // 0.
        ADD_FAILURE() << "no product " << code.toStdString();
        return 0;
    }

    // Makes a product the current one and returns its lots' (lot, stock).
    static QStringList lots(Texport_product* screen, int row)
    {
        // The lot list follows the current row of the product grid, so the row must be made
        // current before lots() is read. The row is a position in the sorted list, not a code.
        screen->DBGrid2->setCurrentIndex(screen->DBGrid2->model()->index(row, 0));
        QStringList values;
        for (int r = 0; r < screen->lots().count(); ++r)
            values << screen->lots().text(r, "ATTRIB") + "=" + screen->lots().text(r, "m_pro_total");
        return values;
    }
};

TEST_F(ProductReportTest, StockIsTheOpeningQuantityPlusPurchasesLessSales)
{
    addProduct("P01", "Soap", 10);
    bought({.inv_no = "ORDN3000001", .pro_no = "P01", .pro_qty = 5.0, .stk_post = 2, .attrib = "A"});
    bought({.inv_no = "ORDN3000002", .pro_no = "P01", .pro_qty = 3.0, .stk_post = 2, .attrib = "B"});
    sold({.inv_no = "INVN1000001", .pro_no = "P01", .pro_qty = 4.0, .stk_post = 1, .attrib = "C"});
    // Lines that do not count: a purchase not into stock, a line of another
    // product, an empty quantity.
    bought({.inv_no = "ORDN3000003", .pro_no = "P01", .pro_qty = 100.0, .stk_post = 0});
    sold({.inv_no = "INVN1000002", .pro_no = "P02", .pro_qty = 7.0, .stk_post = 1});
    sold({.inv_no = "INVN1000003", .pro_no = "P01", .pro_qty = QVariant(), .stk_post = 1});
    addProduct("P02", "Massage", 0);  // a service: sold without purchases
    addProduct("P03", "Towel", 6);    // no lines at all
    // A null opening quantity has to count as 0 and not make the whole sum null.
    addProduct("P04", "Nothing", QVariant());
    Texport_product* screen = find(5);
    EXPECT_EQ(codes(screen), QStringList({"P01", "P02", "P03", "P04"}));
    // 10 opening + 5 + 3 bought - 4 sold = 14. The sale from lot C counts although nothing was
    // bought in that lot; the 100 with stk_post 0 does not.
    EXPECT_DOUBLE_EQ(stock(screen, "P01"), 14);
    // 0 - 7 = -7: stock may go below zero and is not cut off there.
    EXPECT_DOUBLE_EQ(stock(screen, "P02"), -7);
    EXPECT_DOUBLE_EQ(stock(screen, "P03"), 6);
    EXPECT_DOUBLE_EQ(stock(screen, "P04"), 0);
    // Row 1 is P02 in code order; the grid's text has two decimals and keeps the minus sign.
    const QModelIndex shown = screen->DBGrid2->model()->index(1, 5);
    EXPECT_QSTRING_EQ("-7.00", shown.data().toString());
}

TEST_F(ProductReportTest, EachPurchaseLineShowsItsLotsStockWithoutTheOpeningQuantity)
{
    addProduct("P01", "Soap", 20);
    bought({.inv_no = "ORDN3000001", .pro_no = "P01", .pro_qty = 3.0, .stk_post = 2, .attrib = "A"});
    bought({.inv_no = "ORDN3000002", .pro_no = "P01", .pro_qty = 2.0, .stk_post = 2, .attrib = "A"});
    bought({.inv_no = "ORDN3000003", .pro_no = "P01", .pro_qty = 6.0, .stk_post = 2, .attrib = "B"});
    sold({.inv_no = "INVN1000001", .pro_no = "P01", .pro_qty = 4.0, .attrib = "A"});
    // A lot sold but never bought: no row, though it lowers the product.
    sold({.inv_no = "INVN1000002", .pro_no = "P01", .pro_qty = 1.0, .attrib = "Z"});
    // The apostrophes in this code and in its lot check that such values get through the queries
    // for both lists.
    addProduct("P'2", "Quote", 0);
    bought({.inv_no = "ORDN3000004", .pro_no = "P'2", .pro_qty = 2.0, .stk_post = 2,
            .attrib = "L'1"});
    sold({.inv_no = "INVN1000003", .pro_no = "P'2", .pro_qty = 0.5, .attrib = "L'1"});
    Texport_product* screen = find(5);
    // The opening 20, plus 3 + 2 + 6 bought, less 4 + 1 sold, gives 26.
    EXPECT_DOUBLE_EQ(stock(screen, "P01"), 20 + 11 - 5);
    // The list opens on its first product.
    EXPECT_EQ(screen->lots().count(), 1) << "P'2 sorts first";
    // Lot A has 3 + 2 - 4 = 1 and shows it on both of its purchase lines; lot B has its 6. The
    // opening 20 appears in neither. P01 is on row 1 because the apostrophe in P'2 sorts before a
    // digit.
    EXPECT_EQ(lots(screen, 1), QStringList({"A=1", "A=1", "B=6"}));
    // 2 bought - 0.5 sold = 1.5.
    EXPECT_EQ(lots(screen, 0), QStringList({"L'1=1.5"}));
    EXPECT_TRUE(dialogs->shown().empty());
}

// A line stored without a lot (null, as files of earlier builds hold it) is
// of the empty lot, on the purchase side as on the sale side.
TEST_F(ProductReportTest, ALotlessLineCountsTheLinesWithAnEmptyLot)
{
    addProduct("P01", "Soap", 0);
    bought({.inv_no = "ORDN3000001", .pro_no = "P01", .pro_qty = 5.0, .stk_post = 2,
            .attrib = QVariant()});
    bought({.inv_no = "ORDN3000002", .pro_no = "P01", .pro_qty = 4.0, .stk_post = 2, .attrib = ""});
    sold({.inv_no = "INVN1000001", .pro_no = "P01", .pro_qty = 1.0, .attrib = ""});
    Texport_product* screen = find(5);
    // 5 + 4 - 1 = 8, shown on both lines. Were null and empty separate lots, the two lines would
    // differ. Nothing stands before the equals sign because the lot has no text.
    EXPECT_EQ(lots(screen, 0), QStringList({"=8", "=8"}));
}

// Purchases of 10 and 5 of the empty lot, sales of 4 without a lot and 3 of
// the empty lot: 8 on hand for the product and for its lot, as the stay and
// the purchase screens count it.
TEST_F(ProductReportTest, SalesWithoutALotBelongToTheEmptyLot)
{
    addProduct("P01", "Soap", 0);
    bought({.inv_no = "ORDN3000001", .pro_no = "P01", .pro_qty = 10.0, .stk_post = 2, .attrib = ""});
    bought({.inv_no = "ORDN3000002", .pro_no = "P01", .pro_qty = 5.0, .stk_post = 2, .attrib = ""});
    sold({.inv_no = "INVN1000001", .pro_no = "P01", .pro_qty = 4.0, .attrib = QVariant()});
    sold({.inv_no = "INVN1000002", .pro_no = "P01", .pro_qty = 3.0, .attrib = ""});
    Texport_product* screen = find(5);
    // 10 + 5 - 4 - 3 = 8; a null lot on the sale side must not drop the 4 from either figure.
    EXPECT_DOUBLE_EQ(stock(screen, "P01"), 8);
    EXPECT_EQ(lots(screen, 0), QStringList({"=8", "=8"}));
}

TEST_F(ProductReportTest, PartOfCodeIsAPrefixAndPartOfNameIsAnywhere)
{
    addProduct("AB1", "Green tea", 0, "D");
    addProduct("XAB", "Tea cup", 0, "D");
    addProduct("ab2", "Teapot", 0, "K");
    addProduct("C1", "Coffee", 0, "d");
    // The choice is the index in RadioGroup1: 0 whole name, 1 part of name, 2 whole code, 3 part
    // of code, 4 group, 5 all. Choice 4 compares case, so D leaves out C1 with its group d, and
    // choice 5 ignores the text. Capitals sort before small letters, which puts ab2 last.
    struct Case {
        int choice;
        const char* text;
        QStringList found;
    } cases[] = {
        {0, "Teapot", {"ab2"}},
        {0, "teapot", {}},        // the whole name compares exactly
        {0, "Teapot ", {}},       // and is not trimmed
        {1, "tea", {"AB1", "XAB", "ab2"}},
        {2, "AB1", {"AB1"}},
        {3, "AB", {"AB1", "ab2"}},  // a prefix, ASCII case aside
        {4, "D", {"AB1", "XAB"}},
        {5, "anything", {"AB1", "C1", "XAB", "ab2"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codes(find(c.choice, QString::fromLatin1(c.text))), c.found) << c.choice << c.text;
}

TEST_F(ProductReportTest, TheSortChoicesOrderTheList)
{
    // Names, codes and groups each run in a different order, so no two sort choices can give the
    // same list.
    addProduct("P1", "Cee", 0, "B");
    addProduct("P2", "Aye", 0, "C");
    addProduct("P3", "Bee", 0, "A");
    // 0 sorts by name (Aye, Bee, Cee), 1 by code and 2 by group (A, B, C).
    EXPECT_EQ(codes(find(5, "", 0)), QStringList({"P2", "P3", "P1"}));
    EXPECT_EQ(codes(find(5, "", 1)), QStringList({"P1", "P2", "P3"}));
    EXPECT_EQ(codes(find(5, "", 2)), QStringList({"P3", "P1", "P2"}));
}

TEST_F(ProductReportTest, TheButtonsFollowTheLastProcessAndClicksFillTheSearch)
{
    addProduct("P01", "Soap", 0, "G7");
    Texport_product* screen = open<Texport_product>();
    EXPECT_EQ(screen->rows().count(), 0) << "nothing runs before Process";
    for (QPushButton* b : {screen->SpeedButton8, screen->Button1, screen->Button2})
        EXPECT_FALSE(b->isEnabled());
    screen->Button3->click();
    for (QPushButton* b : {screen->SpeedButton8, screen->Button1, screen->Button2})
        EXPECT_TRUE(b->isEnabled());

    screen->RadioGroup1->setItemIndex(4);
    EXPECT_QSTRING_EQ("กลุ่มสินค้า ที่ต้องการค้นหา", screen->Label1->text());
    // The handler is called directly, without a mouse event. It copies the column that fits the
    // search choice: the group for 4, and the name for 0 below.
    screen->DBGrid2CellClick();
    EXPECT_QSTRING_EQ("G7", screen->Edit1->text());
    screen->RadioGroup1->setItemIndex(0);
    screen->DBGrid2->doubleClicked(screen->DBGrid2->currentIndex());
    EXPECT_QSTRING_EQ("Soap", screen->Edit1->text());
    EXPECT_EQ(codes(screen), QStringList{"P01"});

    // The choice is still 0, the whole name, so this text finds no product; that turns the three
    // buttons off again and empties the lot list.
    screen->Edit1->setText("nothing");
    screen->Button3->click();
    for (QPushButton* b : {screen->SpeedButton8, screen->Button1, screen->Button2})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(screen->lots().count(), 0);
}

TEST_F(ProductReportTest, TheProductFileHoldsEveryFieldAndTheBarcodeFileTheCurrentChoices)
{
    addProduct("P01", "Soap", 10, "A");
    addProduct("P02", "Salt", 0, "B");
    bought({.inv_no = "ORDN3000001", .pro_no = "P01", .pro_qty = 2.5, .stk_post = 2});
    Texport_product* screen = find(5);
    screen->Button1->click();
    const QStringList product = csvLines(csvText("รายการทะเบียนสินค้า.csv"));
    // A heading and two products; stopping here keeps the indexes below within the list.
    ASSERT_EQ(product.size(), 3);
    EXPECT_EQ(product[0].split(',').size(), 51);
    EXPECT_TRUE(product[0].startsWith("'m_pro_total','m_price_in','PRO_NO','PRO_NAME','ATTRIB'"));
    EXPECT_TRUE(product[0].endsWith("'PRICE5_MIX','TYPE_PRICE'"));
    // 10 + 2.5 = 12.5 is the stock; m_price_in is empty for this product and is written as an
    // empty pair of quotes.
    EXPECT_TRUE(product[1].startsWith("'12.5','','P01','Soap',")) << product[1].toStdString();

    // The barcode file follows the choices as they stand now, not the last
    // Process.
    screen->RadioGroup1->setItemIndex(4);
    screen->Edit1->setText("B");
    screen->Button2->click();
    EXPECT_EQ(csvLines(csvText("พิมพ์บาร์โค๊ด.csv")), QStringList({"'pro_no','pro_name'",
                                                                  "'P02','Salt'"}));
    // The grid still holds both products, so writing the barcode file did not run the list again.
    EXPECT_EQ(screen->rows().count(), 2);

    // Set before find(), which opens the screen in this language; the names of both files depend
    // on it.
    myVar::M_LANGQUE = "1";
    Texport_product* english = find(5);
    // Drops the messages of the Thai files, so that the texts compared at the end come from the
    // two English ones.
    dialogs->clear();
    english->Button1->click();
    english->Button2->click();
    EXPECT_EQ(csvLines(csvText("Report_Product.csv")).size(), 3);
    EXPECT_EQ(csvLines(csvText("Report_Barcode.csv")).size(), 3);
    // The saved messages name each file with this system's separators.
    EXPECT_EQ(dialogs->texts(),
              QStringList({"Save  " + folder->path() + "CSV/Report_Product.csv OK...",
                           "Save  " + folder->path() + "CSV/Report_Barcode.csv OK..."}));
}

TEST_F(ProductReportTest, ALaoScreenWritesNoFile)
{
    addProduct("P01", "Soap", 10);
    myVar::M_LANGQUE = "2";
    Texport_product* screen = find(5);
    // The buttons are on, so the missing files are not the result of clicks on disabled buttons.
    EXPECT_TRUE(screen->Button1->isEnabled());
    dialogs->clear();
    screen->Button1->click();
    screen->Button2->click();
    // QDir also gives an empty list for a folder that does not exist, so the test holds whether or
    // not CSV was created.
    EXPECT_TRUE(QDir(folder->path() + "CSV").entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(ProductReportTest, ThePrintOutIsTitledAndHeadedInTheScreenLanguage)
{
    addProduct("P01", "Soap", 10, "A");
    // The head is the title followed by six column headings, compared letter for letter.
    struct Case {
        const char* language;
        QStringList head;
    } cases[] = {
        {"0", {"รายงานทะเบียนสินค้า", "รหัสสินค้า", "ชื่อสินค้า", "กลุ่ม", "หน่วยนับ", "จำนวนต่ำสุด",
               "จำนวนที่มี"}},
        {"1", {"Report Product", "Product_ID.", "Product_NAME", "Group", "UNUT", "Reorder", "TOTAL"}},
        {"2", {"ຮາຍງານທະເບີຍນສຶນຄ້າ", "ຮຫິສສຶນຕ້າ", "ໍື່ອສຶນຕ້າ", "ກລູ່ມ", "ຫນ່ວຍນິບ", "ຂຳນວນຈ່ຳສູດ",
               "ຂຳນວນທີ່ມີ"}},
    };
    for (const Case& c : cases) {
        myVar::M_LANGQUE = c.language;
        Texport_product* screen = find(5);
        screen->SpeedButton8->click();
        // After the head comes the product row: code, name, group, then the unit pcs and the
        // reorder level 2.00 that addProduct() writes, and the stock, which is the opening 10.00
        // as there are no lines.
        EXPECT_EQ(reports->texts(),
                  c.head + QStringList({"P01", "Soap", "A", "pcs", "2.00", "10.00"}))
            << c.language;
    }
}

TEST_F(ProductReportTest, EnterMovesToProcessWithoutRunningTheList)
{
    addProduct("P01", "Soap", 10);
    cmain::Tmain menu;
    // Goes through the menu, which leaves the screen it opened in the global read below.
    menu.mms_rep_productClick();
    Texport_product* screen = cexport_product::export_product;
    ASSERT_NE(screen, nullptr);
    screen->activateWindow();
    screen->Edit1->setText("Soap");
    // Only the signal is sent, so the test does not depend on real key events.
    emit screen->Edit1->returnPressed();
    EXPECT_EQ(screen->rows().count(), 0);
    // QWidget::focusWidget() names the child that would take the focus, even when the window
    // itself is not active.
    EXPECT_EQ(screen->focusWidget(), screen->Button3);
    // The menu opened this screen, not open(), so the test closes it itself.
    screen->close();
}

TEST_F(ProductReportTest, EnglishCaptionsAndTitles)
{
    myVar::M_LANGQUE = "1";
    Texport_product* screen = open<Texport_product>();
    EXPECT_QSTRING_EQ(" Report Product", screen->windowTitle());
    EXPECT_QSTRING_EQ("Type Price 0=by Volume  1=by Customer Grade", screen->Label2->text());
    EXPECT_QSTRING_EQ("&Print1", screen->SpeedButton8->text());
    EXPECT_QSTRING_EQ("Ex&port to Print Barcode", screen->Button2->text());
    EXPECT_EQ(screen->RadioGroup1->items(),
              QStringList({"Name", "Part of Name", "No", "Part of No", "Group", "All"}));
    // The screen starts on All, so clicking Process without typing lists every product.
    EXPECT_EQ(screen->RadioGroup1->itemIndex(), 5);
    EXPECT_QSTRING_EQ("Search for...", screen->Label1->text());
    EXPECT_QSTRING_EQ("Point to Buy",
                      screen->DBGrid2->model()->headerData(4, Qt::Horizontal).toString());
    EXPECT_QSTRING_EQ("Stock", screen->DBGrid1->model()->headerData(7, Qt::Horizontal).toString());
}

}  // namespace

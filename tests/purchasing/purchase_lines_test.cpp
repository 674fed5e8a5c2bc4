// The purchase screen's line panel: product lookup, posting with the price
// refresh and the header totals, the stock checks, line edit and delete under
// the shared edit permission, earlier prices and the lot list.

#include "purchase_fixture.h"

#include <QApplication>
#include <QTest>

#include "other_desk.h"
#include "platform/controls.h"

#include <QFrame>

namespace {

class PurchaseLinesTest : public PurchaseTest {
protected:
    // A saved document (vendor V002, cash) with the line panel opened by the
    // add-product button.
    Tinstock* documentWithPanel(const char* haveVat = "0", const char* typeVat = "0",
                                const char* vendor = "V002")
    {
        folder->exec("update zelvosys set type_vat = :t", {{":t", QString::fromLatin1(typeVat)}});
        Tinstock* screen = open("0", haveVat);
        startDocument(screen, vendor, 0);
        save(screen, "000001");
        screen->BitBtn1Click();
        return screen;
    }

    // Two lines posted (P001 1 × 10, P002 2 × 20), the panel closed and the
    // edit permission granted.
    Tinstock* coffeeAndSugarPosted()
    {
        addProduct("P001", "Coffee", "1");
        addProduct("P002", "Sugar", "1");
        Tinstock* screen = documentWithPanel();
        post(screen, "P001", "1", "10");
        post(screen, "P002", "2", "20");
        screen->Button1Click();
        grantPermission();
        return screen;
    }

    // A product picked by its code with Enter, the panel filled, posted.
    void post(Tinstock* screen, const char* code, const char* qty, const char* price,
              const char* discount = "0", const char* lot = "")
    {
        screen->MaskEdit1Enter();
        screen->MaskEdit1->setText(QString::fromUtf8(code));
        screen->MaskEdit1KeyPress();
        screen->Edit5->setText(QString::fromLatin1(qty));
        screen->Edit10->setText(QString::fromLatin1(price));
        screen->Edit6->setText(QString::fromLatin1(discount));
        screen->DBEdit17->setText(QString::fromUtf8(lot));
        screen->Button2Click();
    }

    double line(const char* column, const char* where = "1") const
    {
        return folder->scalar(QStringLiteral("select %1 from order1 where %2 order by auto limit 1")
                                  .arg(QString::fromLatin1(column), QString::fromLatin1(where)))
            .toDouble();
    }
    double header(const char* column) const
    {
        return folder->scalar(QStringLiteral("select %1 from order0").arg(QString::fromLatin1(column))).toDouble();
    }

    void grantPermission()
    {
        folder->exec("insert into market (usrname, passwd, ac1) values ('boss', 'pw', 3)");
        myVar::MPASS_EDIT = true;
    }

    // Moves the lines grid to the first line of that product.
    void chooseLine(Tinstock* screen, const char* product)
    {
        auto* model = static_cast<QSqlQueryModel*>(screen->DBGrid2->model());
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->record(row).value("pro_no").toString() == QString::fromUtf8(product)) {
                screen->DBGrid2->setCurrentIndex(model->index(row, 0));
                return;
            }
        }
        FAIL() << "no line of " << product;
    }
};

TEST_F(PurchaseLinesTest, WorkedLineOnAVatDocumentWithVatOnTopAndIncluded)
{
    struct Case {
        const char* typeVat;
        double lineTax, lineTotal, vat;
        const char* shownNet;
        const char* shownVat;
        const char* shownGrand;
    };
    const Case cases[] = {
        {"0", 1.89, 28.89, 1.89, "27.00", "1.89", "28.89"},
        {"1", 1.7664, 27.00, 1.77, "25.23", "1.77", "27.00"},
    };
    addProduct("P001", "Coffee", "1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeVat);
        folder->exec("delete from order0");
        folder->exec("delete from order1");
        folder->exec("update que set que_ord_v = ''");
        Tinstock* screen = documentWithPanel("1", c.typeVat);
        post(screen, "P001", "3", "10", "10");
        EXPECT_DOUBLE_EQ(27.0, line("price"));
        EXPECT_DOUBLE_EQ(c.lineTax, line("tax"));
        EXPECT_DOUBLE_EQ(c.lineTotal, line("total"));
        EXPECT_DOUBLE_EQ(7.0, line("tax_rate"));
        EXPECT_DOUBLE_EQ(2.0, line("stk_post"));
        // The post is told the document's kind and VAT mode.
        EXPECT_DOUBLE_EQ(c.vat, header("tax"));
        EXPECT_QSTRING_EQ(c.shownNet, screen->Label55->text());
        EXPECT_QSTRING_EQ(c.shownVat, screen->Label16->text());
        EXPECT_QSTRING_EQ(c.shownGrand, screen->Panel3->text());
        // The panel stays open in its mode with code and lot emptied.
        EXPECT_FALSE(screen->Panel8->isHidden());
        EXPECT_EQ(Mode::Add, screen->MYMODE2);
        EXPECT_QSTRING_EQ("", screen->MaskEdit1->text());
        screen->close();
    }
}

TEST_F(PurchaseLinesTest, APostShowsThePostedDocumentAtItsPlaceInTheSeries)
{
    addProduct("P001", "Coffee", "1");
    Tinstock* screen = documentWithPanel();
    const QString number = screen->DBEdit2->text();
    // Meanwhile another desk adds a document before it and one after it.
    QString before = number, after = number;
    before.chop(1);
    after.chop(1);
    addHeader(qPrintable(before + "0"));
    addHeader(qPrintable(after + "2"));

    post(screen, "P001", "3", "10");
    EXPECT_QSTRING_EQ(number, screen->DBEdit2->text());
    EXPECT_QSTRING_EQ("30.00", screen->Panel3->text());
    EXPECT_EQ(1, screen->DBGrid2->model()->rowCount());
    EXPECT_EQ(3, screen->MSUM_RECCORD);
    EXPECT_EQ(1, screen->MPOINTER_RECCORD);
    // "<" and ">" go on from there.
    screen->Button1Click();
    screen->Button19Click();
    EXPECT_QSTRING_EQ(after + "2", screen->DBEdit2->text());
    screen->Button18Click();
    screen->Button18Click();
    EXPECT_QSTRING_EQ(before + "0", screen->DBEdit2->text());
}

// The grand total stands on both its labels; Add shows every total blank,
// none of the document shown before.
TEST_F(PurchaseLinesTest, TheGrandTotalShowsOnBothItsLabelsAndAddBlanksEveryTotal)
{
    addProduct("P001", "Coffee", "1");
    Tinstock* screen = documentWithPanel("1", "0");
    post(screen, "P001", "2", "50");
    screen->Button1Click();
    EXPECT_QSTRING_EQ("100.00", screen->Label55->text());
    EXPECT_QSTRING_EQ("7.00", screen->Label16->text());
    EXPECT_QSTRING_EQ("107.00", screen->LabelGrandTotal->text());
    EXPECT_QSTRING_EQ("107.00", screen->Panel3->text());

    screen->SpeedButton1Click();
    for (QLabel* total : {screen->Label55, screen->Label16, screen->LabelGrandTotal, screen->Panel3})
        EXPECT_QSTRING_EQ("", total->text()) << total->objectName().toStdString();
}

TEST_F(PurchaseLinesTest, KindThreeBillDiscountStaysWhenTheLastLineIsDeleted)
{
    addProduct("P001", "Coffee", "1");
    Tinstock* screen = open("0", "0");
    startDocument(screen, "V002", 0);
    screen->DBEdit6->setText("5");
    save(screen, "000001");
    screen->BitBtn1Click();
    post(screen, "P001", "1", "100");
    EXPECT_DOUBLE_EQ(0.0, line("tax"));
    EXPECT_QSTRING_EQ("95.00", screen->Panel3->text());
    EXPECT_TRUE(screen->Label16->isHidden());
    screen->Button1Click();

    grantPermission();
    dialogs->answer(dialogs::mrYes);
    screen->BitBtn2Click();
    EXPECT_QSTRING_EQ("ลบรายการแล้ว...", dialogs->lastText());
    EXPECT_EQ(0, folder->count("order1"));
    EXPECT_DOUBLE_EQ(-5.0, header("sum_total"));
    EXPECT_QSTRING_EQ("-5.00", screen->Panel3->text());
}

// A line posted to a document deleted at the other desk meanwhile stores
// nothing and says so, never that another desk is locking.
TEST_F(PurchaseLinesTest, ALinePostToADeletedDocumentIsNamedAndStoresNothing)
{
    addProduct("P001", "Coffee", "1");
    Tinstock* screen = documentWithPanel();
    folder->exec("delete from order0");
    dialogs->clear();
    post(screen, "P001", "1", "100");
    EXPECT_EQ(QStringList{"ไม่พบใบสำคัญนี้แล้ว อาจถูกลบจากเครื่องอื่น ... ไม่มีการเปลี่ยนแปลงข้อมูล"}, dialogs->texts());
    EXPECT_EQ(0, folder->count("order1"));
}

// A window that showed the document before another window moved it to
// vendor V001 and 20/01 posts a line and deletes one: the line is stored
// under the vendor and date the header holds, and the totals take its bill
// discount.
TEST_F(PurchaseLinesTest, ALinePostedFromAWindowOpenedEarlierTakesTheStoredHeader)
{
    addProduct("P001", "Coffee", "1");
    Tinstock* posting = documentWithPanel();
    ASSERT_QSTRING_EQ("V002", posting->MCUST_NO);
    Tinstock* editing = open();
    editing->SpeedButton4Click();
    editing->Edit2->setText("V001");
    editing->Edit2KeyPress();
    editing->DBEdit1->setText("20/01/2025");
    editing->DBEdit1Exit();
    editing->DBEdit6->setText("5");
    save(editing);
    ASSERT_QSTRING_EQ("V001", stored("select cust_no from order0"));

    post(posting, "P001", "2", "10");
    post(posting, "P001", "1", "10");
    ASSERT_EQ(2, folder->count("order1"));
    EXPECT_EQ(2, folder->count("order1", "cust_no = 'V001' and inv_date = '20/01/2025'"));
    EXPECT_DOUBLE_EQ(30.0, header("total"));
    EXPECT_DOUBLE_EQ(25.0, header("sum_total"));

    // The delete too takes the bill discount the header holds.
    folder->exec("update order0 set cust_disc = 7");
    posting->Button1Click();
    grantPermission();
    platform::setCurrentRow(posting->DBGrid2, 0);
    dialogs->answer(dialogs::mrYes);
    posting->BitBtn2Click();
    ASSERT_EQ(1, folder->count("order1"));
    EXPECT_DOUBLE_EQ(10.0, header("total"));
    EXPECT_DOUBLE_EQ(7.0, header("discount"));
    EXPECT_DOUBLE_EQ(3.0, header("sum_total"));
}

// Desk B saves a bill discount of 10 on a purchase of 30 that desk A loaded
// with none. Desk A posts a line, or deletes one: its discount field, its
// totals and the header it compares an edit with are those stored, so its
// Edit then Save goes through, the discount kept.
TEST_F(PurchaseLinesTest, AfterItsOwnLinePostOrDeleteTheWindowHoldsTheStoredHeader)
{
    addProduct("P001", "Coffee", "1");
    grantPermission();
    const struct {
        const char* write;
        std::function<void(Tinstock*)> run;
    } writes[] = {
        {"line post",
         [this](Tinstock* a) {
             a->BitBtn1Click();
             post(a, "P001", "1", "10");
             a->Button1Click();
         }},
        {"line delete",
         [this](Tinstock* a) {
             platform::setCurrentRow(a->DBGrid2, 0);
             dialogs->answer(dialogs::mrYes);
             a->BitBtn2Click();
         }},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.write);
        folder->exec("delete from order0");
        folder->exec("delete from order1");
        addHeader("PURN3000001", "V002");
        addLine("order1", "PURN3000001", "P001", 2, "", 2);
        addLine("order1", "PURN3000001", "P001", 1, "", 2);
        Tinstock* a = open();
        ASSERT_QSTRING_EQ("0", a->DBEdit6->text());

        OtherDesk b(folder->databaseFile());
        b.holdWriteLock({"update order0 set cust_disc = 10, discount = 10, sum_total = total - 10"});
        b.commitAfter(std::chrono::milliseconds(0));
        ASSERT_TRUE(b.committed());

        dialogs->clear();
        w.run(a);
        EXPECT_QSTRING_EQ("10", a->DBEdit6->text());
        EXPECT_QSTRING_EQ(convert::FormatFloat(QStringLiteral("##,###,##0.00"), header("sum_total")), a->Panel3->text());

        a->SpeedButton4Click();
        a->DBEdit3->setText("typed at A");
        dialogs->clear();
        save(a);
        EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
        EXPECT_QSTRING_EQ("typed at A", stored("select ref_order from order0"));
        EXPECT_DOUBLE_EQ(10.0, header("cust_disc"));
        EXPECT_EQ(Mode::Normal, a->MYMODE);
        a->close();
    }
}

TEST_F(PurchaseLinesTest, OnlyAProductThatCountsStockTakesThePricesOfItsLastPost)
{
    addProduct("P001", "Coffee", "1", 0, 10);
    addProduct("P002", "Napkins", "0", 0, 10);
    Tinstock* screen = documentWithPanel();
    auto sellAt = [&](const char* price) {
        for (QLineEdit* field : {screen->Edit16, screen->Edit17, screen->Edit20, screen->Edit21, screen->Edit22})
            field->setText(QString::fromLatin1(price));
    };
    screen->MaskEdit1Enter();
    screen->MaskEdit1->setText("P001");
    screen->MaskEdit1KeyPress();
    screen->Edit10->setText("12");
    sellAt("30");
    screen->Button2Click();
    // The selling prices typed reach the product.
    EXPECT_DOUBLE_EQ(30.0, folder->scalar("select pro_sp5 from product where pro_no = 'P001'").toDouble());

    post(screen, "P001", "1", "15");
    // The line of a product that does not count stock is posted as such.
    post(screen, "P002", "1", "99");
    EXPECT_DOUBLE_EQ(10.0, folder->scalar("select pro_bprice from product where pro_no = 'P002'").toDouble());
    screen->Button1Click();

    // Editing the older line posts it again: its price becomes the product's.
    grantPermission();
    chooseLine(screen, "P001");
    screen->BitBtn3Click();
    ASSERT_EQ(Mode::Edit, screen->MYMODE2);
    EXPECT_QSTRING_EQ("12.00", screen->Edit10->text());
    screen->Edit10->setText("13");
    screen->Button2Click();
    EXPECT_DOUBLE_EQ(13.0, folder->scalar("select pro_bprice from product where pro_no = 'P001'").toDouble());
    EXPECT_EQ(3, folder->count("order1"));
}

TEST_F(PurchaseLinesTest, ADuplicateLotIsRefusedWithItsProductAndLotNamed)
{
    addProduct("P001", "Coffee", "1");
    Tinstock* screen = documentWithPanel();
    post(screen, "P001", "1", "10", "0", "L1");
    post(screen, "P001", "1", "10", "0", "L1");
    EXPECT_QSTRING_EQ("รหัสสินค้า และ Lot-NO. หรือ SN ซ้ำ P001  L1 ไม่สามารถบันทึกได้ ตรวจสอบด้วย... ",
                      dialogs->lastText());
    EXPECT_EQ(1, folder->count("order1"));
}

TEST_F(PurchaseLinesTest, DuplicateLotMessageOnAnEnglishScreen)
{
    addProduct("P001", "Coffee", "1");
    addHeader("PURN3000001");
    addLine("order1", "PURN3000001", "P001", 1, "L1", 2);
    Tinstock* screen = open("1");
    screen->BitBtn1Click();
    post(screen, "P001", "1", "10", "0", "L1");
    EXPECT_QSTRING_EQ("Duplicate Lot-NO. or SN : P001  L1 Cannot save... ", dialogs->lastText());
}

TEST_F(PurchaseLinesTest, StockAfterTheAddButtonAndAfterAPick)
{
    addProduct("P001", "Coffee", "1", 20);
    addHeader("PURN3000009");
    addLine("order1", "PURN3000009", "P001", 6, "A", 2);
    addLine("order1", "PURN3000009", "P001", 4, "000", 2);
    addLine("order1", "PURN3000009", "P001", 7, "B", 0);
    addLine("invoice1", "INVN1000001", "P001", 5, "A", 1);
    addLine("invoice1", "INVN1000001", "P001", 1, "000", 1);
    addLine("invoice1", "INVN1000001", "P001", 2, "", 1);
    Tinstock* screen = documentWithPanel();
    // No product is picked yet: none of the first row's stock is shown.
    EXPECT_QSTRING_EQ("0", screen->Edit1->text());
    screen->MaskEdit1Enter();
    screen->MaskEdit1->setText("P0");
    screen->MaskEdit1KeyPress();
    // The opening quantity plus the balance for the empty lot.
    EXPECT_QSTRING_EQ("28", screen->Edit1->text());
    EXPECT_QSTRING_EQ("P001", screen->MaskEdit1->text());
    EXPECT_QSTRING_EQ("<Update Stock>", screen->Label25->text());
}

TEST_F(PurchaseLinesTest, EditOfALineIsRefusedWhenItWouldLeaveTheShownStockBelowZero)
{
    addProduct("P001", "Coffee", "1");
    addHeader("PURN3000001");
    addLine("order1", "PURN3000001", "P001", 10, "A", 2);
    addLine("invoice1", "INVN1000001", "P001", 6, "A", 1);
    grantPermission();
    Tinstock* screen = openShown();
    screen->BitBtn3Click();
    EXPECT_QSTRING_EQ("4", screen->Edit1->text());
    screen->Edit5->setText("5.99");
    screen->Button2Click();
    EXPECT_QSTRING_EQ("จำนวนไม่พอ...", dialogs->lastText());
    EXPECT_DOUBLE_EQ(10.0, line("pro_qty"));
    // The quantity is offered for typing over.
    EXPECT_EQ(screen->Edit5, QApplication::focusWidget());
    EXPECT_TRUE(QTest::qWaitFor([screen] { return screen->Edit5->selectedText() == QLatin1String("5.99"); }));
    screen->Edit5->setText("6");
    screen->Button2Click();
    EXPECT_DOUBLE_EQ(6.0, line("pro_qty"));
}

// Opening stock 2 and a purchase line of 10: the edit shows 12. Another desk
// sells 9 while the post waits for the file; lowering the line to 1 is
// refused in the screen's words with the fresh figure shown, nothing
// written.
TEST_F(PurchaseLinesTest, AnEditIsRefusedWhenAnotherDeskSoldSinceThePanelShowedTheStock)
{
    addProduct("P001", "Coffee", "1", 2);
    addHeader("PURN3000001");
    addLine("order1", "PURN3000001", "P001", 10, "", 2);
    grantPermission();
    Tinstock* screen = open();
    screen->BitBtn3Click();
    ASSERT_QSTRING_EQ("12", screen->Edit1->text());
    screen->Edit5->setText("1");

    OtherDesk other(folder->databaseFile());
    other.holdWriteLock({"insert into invoice1 (inv_no, pro_no, attrib, pro_qty, stk_post) "
                         "values ('INVN1000001', 'P001', '', 9, 1)"});
    other.commitWhenWaiting(screen->Database1);
    dialogs->clear();
    screen->Button2Click();
    ASSERT_TRUE(other.committed());
    EXPECT_EQ(QStringList{"จำนวนไม่พอ..."}, dialogs->texts());
    EXPECT_QSTRING_EQ("3", screen->Edit1->text());
    EXPECT_DOUBLE_EQ(10.0, line("pro_qty"));
    EXPECT_FALSE(screen->Panel8->isHidden());

    screen->Edit5->setText("7");
    screen->Button2Click();
    EXPECT_DOUBLE_EQ(7.0, line("pro_qty"));
}

// A new line below zero takes from every lot: -5 of a product with no stock
// is refused in the screen's words, nothing written; -2 of one bought 3
// passes.
TEST_F(PurchaseLinesTest, ANewLineBelowTheStockIsRefused)
{
    addProduct("P001", "Coffee", "1");
    addProduct("P002", "Sugar", "1", 3);
    Tinstock* screen = documentWithPanel();
    dialogs->clear();
    post(screen, "P001", "-5", "10");
    EXPECT_EQ(QStringList{"จำนวนไม่พอ..."}, dialogs->texts());
    EXPECT_QSTRING_EQ("0", screen->Edit1->text());
    EXPECT_EQ(0, folder->count("order1"));
    post(screen, "P002", "-2", "10");
    EXPECT_EQ(1, folder->count("order1"));
}

// Lots "A" and "" bought 40 each: the edit of the lot "A" line shows 80.
// While lowering it to 10 waits for the file, another desk sells 60 of lot
// "": that would leave lot "" at -10, so the edit is refused inside its
// write in the screen's words, the line's own lot "A" shown (80), nothing
// written.
TEST_F(PurchaseLinesTest, AnotherDesksSaleFromOneLotStopsLoweringAPurchaseOfAnother)
{
    addProduct("P001", "Coffee", "1");
    addHeader("PURN3000001");
    addLine("order1", "PURN3000001", "P001", 40, "A", 2);
    addLine("order1", "PURN3000001", "P001", 40, "", 2);
    grantPermission();
    Tinstock* screen = open();
    screen->BitBtn3Click();
    ASSERT_QSTRING_EQ("A", screen->DBEdit17->text());
    ASSERT_QSTRING_EQ("80", screen->Edit1->text());
    screen->Edit5->setText("10");

    OtherDesk other(folder->databaseFile());
    other.holdWriteLock({"insert into invoice1 (inv_no, pro_no, attrib, pro_qty, stk_post) "
                         "values ('INVN1000001', 'P001', '', 60, 1)"});
    other.commitWhenWaiting(screen->Database1);
    dialogs->clear();
    screen->Button2Click();
    ASSERT_TRUE(other.committed());
    EXPECT_EQ(QStringList{"จำนวนไม่พอ..."}, dialogs->texts());
    EXPECT_QSTRING_EQ("80", screen->Edit1->text());
    EXPECT_DOUBLE_EQ(40.0, line("pro_qty", "attrib = 'A'"));
    EXPECT_FALSE(screen->Panel8->isHidden());

    // Lowered by what lot "" has left, it passes.
    screen->Edit5->setText("20");
    screen->Button2Click();
    EXPECT_DOUBLE_EQ(20.0, line("pro_qty", "attrib = 'A'"));
}

// Lot A holds the opening 5 plus the line's 10 less the 10 sold: without
// the line it would be at -5.
TEST_F(PurchaseLinesTest, DeleteOfALineIsRefusedWhenItWouldLeaveItsLotBelowZero)
{
    addProduct("P001", "Coffee", "1", 5);
    addHeader("PURN3000001");
    addLine("order1", "PURN3000001", "P001", 10, "A", 2);
    addLine("invoice1", "INVN1000001", "P001", 10, "A", 1);
    grantPermission();
    Tinstock* screen = open();
    screen->BitBtn2Click();
    EXPECT_QSTRING_EQ("Product not enought ไม่สามารถลบได้ จำนวนที่เหลือไม่พอ... ", dialogs->lastText());
    EXPECT_EQ(1, folder->count("order1"));

    folder->exec("delete from invoice1");
    dialogs->answer(dialogs::mrNo);
    screen->BitBtn2Click();
    EXPECT_EQ(1, folder->count("order1"));
    dialogs->answer(dialogs::mrYes);
    screen->BitBtn2Click();
    EXPECT_EQ(0, folder->count("order1"));
}

TEST_F(PurchaseLinesTest, TheClickedRowIsTheProductEvenWhenTwoShareAName)
{
    addProduct("T1", "Tea", "1", 0, 5);
    addProduct("T2", "Tea", "1", 0, 9, "1");
    Tinstock* screen = documentWithPanel();
    screen->RadioGroup1->setItemIndex(1);
    screen->RadioGroup1Click();
    auto* model = screen->DBGrid3->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() == "T2")
            screen->DBGrid3->setCurrentIndex(model->index(row, 0));
    }
    screen->DBGrid3CellClick();
    EXPECT_QSTRING_EQ("T2", screen->M1.M1PRO_NO);
    EXPECT_QSTRING_EQ("Tea", screen->MaskEdit1->text());
    EXPECT_QSTRING_EQ("9.00", screen->Edit10->text());
    // Price type "1": grade captions over the selling prices.
    EXPECT_QSTRING_EQ("เกรด A", screen->Label59->text());
    EXPECT_QSTRING_EQ("เกรด E", screen->Label66->text());
    screen->Button2Click();
    EXPECT_QSTRING_EQ("T2", stored("select pro_no from order1"));
}

TEST_F(PurchaseLinesTest, EnterInTheProductListTakesTheHighlightedProductByCode)
{
    addProduct("P001", "Zeta", "1", 0, 5, "0", "G2");
    addProduct("P002", "Alpha", "1", 0, 9, "0", "G1");
    Tinstock* screen = documentWithPanel();
    EXPECT_QSTRING_EQ("x 10", screen->Label61->text());
    screen->RadioGroup1->setItemIndex(2);
    screen->RadioGroup1Click();
    screen->MaskEdit1->setText("G2");
    screen->MaskEdit1KeyPress();
    EXPECT_QSTRING_EQ("P001", screen->M1.M1PRO_NO);

    // By name, Enter reorders the list by code and takes its first product.
    screen->RadioGroup1->setItemIndex(1);
    screen->RadioGroup1Click();
    screen->DBGrid3KeyPress();
    EXPECT_QSTRING_EQ("Enter Exit", dialogs->lastText());
    EXPECT_EQ(0, screen->RadioGroup1->itemIndex());
    EXPECT_QSTRING_EQ("P001", screen->M1.M1PRO_NO);
}

// A line discount is a percentage from 0 to 100: -10 % would store a line
// above what the header counts, 99999999999999 % a negative one. Negative
// quantities and prices still correct a line.
TEST_F(PurchaseLinesTest, ALineDiscountOutsideZeroToHundredIsRefused)
{
    addProduct("P001", "Coffee", "1");
    struct Case {
        const char* langque;
        const char* discount;
        const char* message;
    };
    const Case cases[] = {
        {"0", "-10", "ส่วนลดต้องอยู่ระหว่าง 0 ถึง 100 % ..."},
        {"1", "99999999999999", "The discount must be from 0 to 100 % ..."},
        {"2", "100.01", "ສ່ວນຫຼຸດຕ້ອງຢູ່ລະຫວ່າງ 0 ຫາ 100 % ..."},
    };
    Tinstock* screen = documentWithPanel();
    for (const Case& c : cases) {
        myVar::M_LANGQUE = QString::fromLatin1(c.langque);
        dialogs->clear();
        post(screen, "P001", "3", "20", c.discount);
        EXPECT_EQ(QStringList{QString::fromUtf8(c.message)}, dialogs->texts()) << c.discount;
        EXPECT_EQ(0, folder->count("order1")) << c.discount;
    }
    myVar::M_LANGQUE = QStringLiteral("0");
    post(screen, "P001", "3", "20", "100");
    post(screen, "P001", "-1", "20", "0");
    EXPECT_EQ(2, folder->count("order1"));
    EXPECT_DOUBLE_EQ(-20.0, header("total"));
}

// A line whose amount is beyond the money range is named as such in the
// screen's language and stores nothing.
TEST_F(PurchaseLinesTest, ALineBeyondTheMoneyRangeIsNamed)
{
    addProduct("P001", "Coffee", "1");
    Tinstock* screen = documentWithPanel();
    myVar::M_LANGQUE = QStringLiteral("1");
    dialogs->clear();
    post(screen, "P001", "900000000", "900000000");
    EXPECT_EQ(QStringList{"The amount is too large. Nothing was changed ..."}, dialogs->texts());
    EXPECT_EQ(0, folder->count("order1"));
    EXPECT_DOUBLE_EQ(0.0, header("total"));

    // A quantity the money type cannot hold is refused as a number, never
    // in the program's own words.
    dialogs->clear();
    post(screen, "P001", "950000000000000", "1");
    EXPECT_EQ(1, dialogs->texts().size());
    EXPECT_FALSE(dialogs->texts().join('|').contains("overflow", Qt::CaseInsensitive));
    EXPECT_EQ(0, folder->count("order1"));

    // Lines that each fit but together pass the range: the second is refused
    // as too large, and the document of the first is saved again.
    dialogs->clear();
    post(screen, "P001", "1", "900000000000000");
    post(screen, "P001", "1", "100000000000000");
    EXPECT_EQ(QStringList{"The amount is too large. Nothing was changed ..."}, dialogs->texts());
    EXPECT_EQ(1, folder->count("order1"));
    EXPECT_DOUBLE_EQ(900000000000000.0, header("sum_total"));
    screen->Button1Click();
    screen->SpeedButton4Click();
    dialogs->clear();
    screen->Button88Click();
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    EXPECT_EQ(Mode::Normal, screen->MYMODE);
    EXPECT_DOUBLE_EQ(900000000000000.0, header("sum_total"));
}

// Purchases of a price of 0 keep every amount small while their quantities
// sum beyond what the money type holds: the post that would put the stock
// there is refused in the program's words; a file that holds such purchases
// already tells it when the product is picked, takes nothing, and the panel
// goes on with another product.
TEST_F(PurchaseLinesTest, AStockBeyondTheMoneyRangeIsRefusedAndToldWhenPicked)
{
    addProduct("P001", "Coffee", "1");
    addProduct("P002", "Sugar", "1");
    Tinstock* screen = documentWithPanel();
    myVar::M_LANGQUE = QStringLiteral("1");
    const QStringList tooLarge{"The amount is too large. Nothing was changed ..."};
    post(screen, "P001", "500000000000000", "0");
    ASSERT_EQ(1, folder->count("order1"));
    dialogs->clear();
    post(screen, "P001", "500000000000000", "0");
    EXPECT_EQ(tooLarge, dialogs->texts());
    EXPECT_EQ(1, folder->count("order1"));

    addHeader("PURN3000009");
    addLine("order1", "PURN3000009", "P001", 5e14, "", 2, 0);
    dialogs->clear();
    // The panel's handler tells it, not the application's last resort.
    EXPECT_TRUE(dialogs::runGuarded([screen] {
        screen->MaskEdit1->setText("P001");
        screen->MaskEdit1KeyPress();
    }));
    EXPECT_EQ(tooLarge, dialogs->texts());

    dialogs->clear();
    post(screen, "P002", "3", "10");
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    EXPECT_EQ(3, folder->count("order1"));
    EXPECT_DOUBLE_EQ(30.0, header("sum_total"));
}

// A selling price beyond the money range is named by its label in the
// screen's number message, as OK names a refused field, never in the
// program's own words, and becomes 0 as a price that is no number does; the
// line posts with what the fields then hold.
TEST_F(PurchaseLinesTest, ASellingPriceBeyondTheMoneyRangeIsRefusedInTheScreensWords)
{
    addProduct("P001", "Coffee", "1");
    for (const char* langque : {"0", "1", "2"}) {
        SCOPED_TRACE(langque);
        Tinstock* screen = documentWithPanel();
        myVar::M_LANGQUE = QString::fromLatin1(langque);
        screen->MaskEdit1->setText("P001");
        screen->MaskEdit1KeyPress();
        screen->Edit16->setText("1e20");
        dialogs->clear();
        screen->sellingPriceExit(0);
        EXPECT_EQ(QStringList{"ตัวเลข...ไม่ถูกต้อง x 1"}, dialogs->texts());
        EXPECT_QSTRING_EQ("0", screen->Edit16->text());
        struct Case {
            const char* typed;
            const char* shown;
            QStringList messages;
        } const cases[] = {
            {"1e20", "0", {"ตัวเลข...ไม่ถูกต้อง x 10"}},
            {"-1e20", "0", {}},
            {"abc", "0", {}},
            {"25.5", "25.5", {}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            dialogs->clear();
            screen->Edit17->setText(QString::fromLatin1(c.typed));
            screen->sellingPriceExit(1);
            EXPECT_EQ(c.messages, dialogs->texts());
            EXPECT_QSTRING_EQ(c.shown, screen->Edit17->text());
        }
        screen->Button2Click();
        EXPECT_DOUBLE_EQ(25.5, line("pro_sp2", "pro_sp2 <> 0"));
        screen->close();
        folder->exec("delete from order1");
        folder->exec("delete from order0");
        folder->exec("update que set que_ord_n = ''");
    }
}

TEST_F(PurchaseLinesTest, APostNeedsAProductLookedUpAndStillShown)
{
    addProduct("P001", "Coffee", "1");
    Tinstock* screen = documentWithPanel();
    screen->MaskEdit1->setText("P001");
    screen->Button2Click();
    EXPECT_QSTRING_EQ("ยังไม่ได้ใส่รายการสินค้า....", dialogs->lastText());
    screen->MaskEdit1KeyPress();
    screen->MaskEdit1->setText("P00");
    screen->Button2Click();
    EXPECT_QSTRING_EQ("ยังไม่ได้ใส่รายการสินค้า....", dialogs->lastText());
    EXPECT_EQ(0, folder->count("order1"));
    // After a post the product must be picked again.
    post(screen, "P001", "1", "10");
    screen->MaskEdit1->setText("P001");
    screen->Button2Click();
    EXPECT_EQ(1, folder->count("order1"));
}

// Each number field that holds no amount within the money range stops the
// post before anything is written, named by its caption after the program's
// number message; a selling price by the level over it.
TEST_F(PurchaseLinesTest, EveryNumberFieldIsCheckedBeforeAnythingIsWritten)
{
    addProduct("P001", "Coffee", "1");
    folder->exec("update scale set scale5 = 500");
    Tinstock* screen = documentWithPanel();
    struct Case {
        QLineEdit* Tinstock::*field;
        const char* typed;
        const char* said;
    };
    const Case cases[] = {
        {&Tinstock::Edit5, "1,5", "ตัวเลข...ไม่ถูกต้อง จำนวน"},
        {&Tinstock::Edit5, "1x", "ตัวเลข...ไม่ถูกต้อง จำนวน"},
        {&Tinstock::Edit5, "1e20", "ตัวเลข...ไม่ถูกต้อง จำนวน"},
        {&Tinstock::Edit6, "1,5", "ตัวเลข...ไม่ถูกต้อง ลด%"},
        {&Tinstock::Edit10, "1,5", "ตัวเลข...ไม่ถูกต้อง ราคาซื้อ/หน่วย"},
        {&Tinstock::Edit10, "1e20", "ตัวเลข...ไม่ถูกต้อง ราคาซื้อ/หน่วย"},
        {&Tinstock::Edit10, "", "ตัวเลข...ไม่ถูกต้อง ราคาซื้อ/หน่วย"},
        {&Tinstock::Edit22, "1,5", "ตัวเลข...ไม่ถูกต้อง x 500"},
    };
    for (const Case& c : cases) {
        QLineEdit* field = screen->*c.field;
        SCOPED_TRACE(field->objectName().toStdString() + " " + c.typed);
        screen->MaskEdit1->setText("P001");
        screen->MaskEdit1KeyPress();
        field->setText(QString::fromLatin1(c.typed));
        dialogs->clear();
        screen->Button2Click();
        EXPECT_EQ(QStringList{QString::fromUtf8(c.said)}, dialogs->texts());
        EXPECT_EQ(0, folder->count("order1"));
    }
}

TEST_F(PurchaseLinesTest, PostingTwiceInEditChangesTheEditedLineAgain)
{
    Tinstock* screen = coffeeAndSugarPosted();
    chooseLine(screen, "P002");
    screen->BitBtn3Click();
    screen->Edit5->setText("3");
    screen->Button2Click();
    screen->MaskEdit1->setText("P002");
    screen->MaskEdit1KeyPress();
    screen->Edit5->setText("4");
    screen->Button2Click();
    EXPECT_DOUBLE_EQ(1.0, line("pro_qty", "pro_no = 'P001'"));
    EXPECT_DOUBLE_EQ(4.0, line("pro_qty", "pro_no = 'P002'"));
    EXPECT_DOUBLE_EQ(90.0, header("total"));
}

TEST_F(PurchaseLinesTest, ANewLineNeverTakesTheValuesOfTheLineTheListStandsOn)
{
    addProduct("P001", "Coffee", "1");
    addHeader("PURN3000001");
    addLine("order1", "PURN3000001", "P001", 1, "", 2);
    folder->exec("update order1 set earn = 5, v_status = '1', fg_bill = 3, p_bill = 'PB', of_no = '999'");
    Tinstock* screen = open();
    screen->BitBtn1Click();
    post(screen, "P001", "2", "10");
    const QString where = "auto = (select max(auto) from order1)";
    EXPECT_DOUBLE_EQ(1.0, line("earn", where.toLatin1()));
    EXPECT_QSTRING_EQ("0", stored("select v_status from order1 where " + where));
    EXPECT_DOUBLE_EQ(0.0, line("fg_bill", where.toLatin1()));
    EXPECT_QSTRING_EQ("", stored("select p_bill from order1 where " + where));
    EXPECT_QSTRING_EQ("000", stored("select of_no from order1 where " + where));
    EXPECT_QSTRING_EQ("PURN3000001", stored("select inv_no from order1 where " + where));
    EXPECT_QSTRING_EQ("V001", stored("select cust_no from order1 where " + where));
    EXPECT_QSTRING_EQ("10/01/2025", stored("select inv_date from order1 where " + where));
    // An empty lot is stored as the empty text, which the lot queries match.
    EXPECT_EQ(1, folder->count("order1", "attrib = '' and " + where));
}

TEST_F(PurchaseLinesTest, EnterInAnEmptyCodeFieldPostsALineThatDoesNotCount)
{
    addProduct("P001", "Coffee", "1");
    Tinstock* screen = documentWithPanel();
    screen->MaskEdit1->clear();
    screen->MaskEdit1KeyPress();
    EXPECT_QSTRING_EQ("0", screen->MUPSTOCK);
    EXPECT_QSTRING_EQ("<Not Update Stock>", screen->Label25->text());
    EXPECT_TRUE(screen->Edit1->isHidden());
    screen->MaskEdit1->setText("P001");
    screen->MaskEdit1KeyPress();
    screen->Edit5->setText("7");
    screen->Button2Click();
    EXPECT_DOUBLE_EQ(0.0, line("stk_post"));
    EXPECT_DOUBLE_EQ(7.0, line("pro_qty"));
    EXPECT_QSTRING_EQ("7", screen->Edit1->text());
}

TEST_F(PurchaseLinesTest, PermissionIsGrantedToLevelThreeSharedAndReleased)
{
    addProduct("P001", "Coffee", "1");
    addHeader("PURN3000001");
    addLine("order1", "PURN3000001", "P001", 1, "", 2);
    folder->exec("insert into market (usrname, passwd, ac1) values ('boss', 'pw', 3), ('clerk', 'pw', 4)");
    Tinstock* screen = open();
    screen->BitBtn2Click();
    ASSERT_FALSE(screen->Panel17->isHidden());

    struct Attempt {
        const char* user;
        const char* password;
    };
    for (const Attempt& a : {Attempt{"boss", "wrong"}, Attempt{"clerk", "pw"}, Attempt{"boss ", "pw"},
                             Attempt{"boss' --", "x"}, Attempt{"x' or '1'='1", "x' or '1'='1"}}) {
        SCOPED_TRACE(a.user);
        screen->Edit18->setText(QString::fromLatin1(a.user));
        screen->Edit19->setText(QString::fromLatin1(a.password));
        screen->Button16Click();
        EXPECT_QSTRING_EQ("ไม่พบข้อมูลผู้มีอำนาจนี้...", dialogs->lastText());
        EXPECT_FALSE(myVar::MPASS_EDIT);
    }
    screen->Edit18->setText("boss");
    screen->Edit19->setText("pw");
    screen->Button16Click();
    EXPECT_TRUE(myVar::MPASS_EDIT);
    EXPECT_FALSE(screen->Button15->isHidden());
    EXPECT_TRUE(screen->Edit18->isHidden());

    // A window opened later has the permission: its line buttons work.
    Tinstock* later = open();
    EXPECT_TRUE(later->Panel17->isHidden());
    dialogs->answer(dialogs::mrNo);
    later->BitBtn2Click();
    EXPECT_QSTRING_EQ("ต้องการลบข้อมูลนี้ ?", dialogs->lastText());

    screen->Button15Click();
    EXPECT_FALSE(myVar::MPASS_EDIT);
    EXPECT_TRUE(screen->Panel17->isHidden());
    later->BitBtn3Click();
    EXPECT_FALSE(later->Panel17->isHidden());
}

TEST_F(PurchaseLinesTest, EarlierPricesAreTheVendorsDistinctPrices)
{
    addProduct("P001", "Coffee", "1");
    addHeader("PURN3000001", "V001");
    addLine("order1", "PURN3000001", "P001", 1, "", 2, 10);
    addLine("order1", "PURN3000001", "P001", 1, "", 2, 12.5);
    addLine("order1", "PURN3000001", "P001", 1, "", 0, 10);
    addLine("order1", "PURN3000001", "P001", 1, "", 2, 99, "V002");
    Tinstock* screen = open();
    screen->BitBtn1Click();
    screen->Button12Click();
    EXPECT_FALSE(screen->Panel18->isHidden());
    QStringList prices;
    for (int row = 0; row < screen->DBGrid5->model()->rowCount(); ++row)
        prices << screen->DBGrid5->model()->index(row, 0).data().toString();
    prices.sort();
    EXPECT_EQ(QStringList({"10", "12.5"}), prices);
    EXPECT_TRUE(screen->Button14->isEnabled());
    for (int row = 0; row < screen->DBGrid5->model()->rowCount(); ++row) {
        if (screen->DBGrid5->model()->index(row, 0).data().toDouble() == 12.5)
            screen->DBGrid5->setCurrentIndex(screen->DBGrid5->model()->index(row, 0));
    }
    screen->Button14Click();
    EXPECT_QSTRING_EQ("12.5", screen->Edit10->text());
    EXPECT_TRUE(screen->Panel18->isHidden());

    // The lot list and the earlier prices exclude each other.
    screen->Button12Click();
    screen->Button23Click();
    EXPECT_TRUE(screen->Panel18->isHidden());
}

TEST_F(PurchaseLinesTest, LotListTogglesAndListsEveryLotOfTheProduct)
{
    addProduct("P001", "Coffee", "1");
    addHeader("PURN3000001");
    addLine("order1", "PURN3000001", "P001", 1, "B", 2);
    addLine("order1", "PURN3000001", "P001", 1, "A", 0);
    addLine("order1", "PURN3000001", "P001", 1, "B", 2);
    addLine("order1", "PURN3000001", "P002", 1, "C", 2);
    Tinstock* screen = open();
    screen->BitBtn1Click();
    EXPECT_TRUE(screen->DBGrid6->isHidden());
    screen->Button23Click();
    EXPECT_FALSE(screen->DBGrid6->isHidden());
    EXPECT_QSTRING_EQ("ปิด Lot-S/N", screen->Button23->text());
    QStringList lots;
    for (int row = 0; row < screen->DBGrid6->model()->rowCount(); ++row)
        lots << screen->DBGrid6->model()->index(row, 0).data().toString();
    EXPECT_EQ(QStringList({"A", "B"}), lots);
    screen->Button23Click();
    EXPECT_TRUE(screen->DBGrid6->isHidden());
    EXPECT_QSTRING_EQ("เปิด Lot-S/N", screen->Button23->text());
}

TEST_F(PurchaseLinesTest, FinishClosesThePanelAndFreesTheToolbar)
{
    addProduct("P001", "Coffee", "1");
    Tinstock* screen = documentWithPanel();
    EXPECT_FALSE(screen->Panel2->isEnabled());
    EXPECT_FALSE(screen->SpeedButton1->isEnabled());
    screen->Button1Click();
    EXPECT_TRUE(screen->Panel8->isHidden());
    EXPECT_TRUE(screen->Panel2->isEnabled());
    EXPECT_TRUE(screen->SpeedButton1->isEnabled());
    EXPECT_EQ(Mode::Normal, screen->MYMODE2);
    EXPECT_EQ(0, folder->count("order1"));
}

// A new line starts with no product: the list stands on its first row for
// Enter, but nothing of that product (its unit, warranty and stock) nor of
// the line posted before the panel closed is left in its fields.
TEST_F(PurchaseLinesTest, ANewLineShowsNothingOfAnotherProduct)
{
    addProduct("P001", "Coffee", "1");
    folder->exec("update product set warn_term = '1 year'");
    Tinstock* screen = documentWithPanel();
    const auto expectNothing = [screen](const char* when) {
        SCOPED_TRACE(when);
        for (QLineEdit* field : {screen->MaskEdit1, screen->Edit7, screen->DBEdit19, screen->DBEdit17, screen->DBEdit18})
            EXPECT_QSTRING_EQ("", field->text()) << field->objectName().toStdString();
        EXPECT_QSTRING_EQ("0", screen->Edit1->text());
        EXPECT_EQ(0, screen->DBGrid3->currentIndex().row());
    };
    expectNothing("first opening");

    screen->MaskEdit1Enter();
    screen->MaskEdit1->setText("P001");
    screen->MaskEdit1KeyPress();
    ASSERT_QSTRING_EQ("box", screen->Edit7->text());
    ASSERT_QSTRING_EQ("1 year", screen->DBEdit19->text());
    screen->DBEdit18->setText("second detail");
    screen->Edit5->setText("4");
    screen->Button2Click();
    ASSERT_EQ(1, folder->count("order1"));
    screen->Button1Click();
    screen->BitBtn1Click();
    expectNothing("opened again");
}

TEST_F(PurchaseLinesTest, EditAfterAnAbandonedNewLineEditsTheLineTheListStandsOn)
{
    Tinstock* screen = coffeeAndSugarPosted();
    chooseLine(screen, "P001");
    screen->BitBtn1Click();
    screen->MaskEdit1->setText("P002");
    screen->Button1Click();
    screen->BitBtn3Click();
    EXPECT_QSTRING_EQ("P001", screen->MaskEdit1->text());
    screen->Edit5->setText("5");
    screen->Button2Click();
    EXPECT_DOUBLE_EQ(5.0, line("pro_qty", "pro_no = 'P001'"));
    EXPECT_DOUBLE_EQ(2.0, line("pro_qty", "pro_no = 'P002'"));
    EXPECT_EQ(2, folder->count("order1", "inv_no = 'PURN3000001'"));
}

}  // namespace

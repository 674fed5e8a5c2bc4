// The stay screen's product picker: the list ordered and searched by code or
// by name, what a typed code or name finds, and the row the user picks.

#include "cmobile_fixture.h"

namespace {

const char* const NOT_FOUND = "ไม่พบรายการที่ค้นหา....";

class PickerTest : public StayScreenTest {
protected:
    void SetUp() override
    {
        StayScreenTest::SetUp();
        addCustomer("0000001", "Alpha", "0", 0, 5);
        // Two products of one name, the second listed after the first.
        addProduct("T1", "Tea", "cup", 5);
        addProduct("T2", "Tea", "pot", 9);
        addProduct("A9", "Water", "btl", 20);
        addDocument({"INVN1000001", "0005"});
    }

    // The line panel open for a new line, the list searched by `by`.
    Tmobile* panelSearchingBy(int by)
    {
        Tmobile* w = open();
        w->BitBtn1Click();
        w->RadioGroup1->setItemIndex(by);
        w->RadioGroup1Click();
        dialogs->clear();
        return w;
    }

    static QStringList column(Tmobile* w, int column)
    {
        QStringList values;
        const QAbstractItemModel* model = w->DBGrid3->model();
        for (int row = 0; row < model->rowCount(); ++row)
            values << model->index(row, column).data().toString();
        return values;
    }

    QString posted(const char* column)
    {
        return folder->scalar(QStringLiteral("select %1 from invoice1 order by auto desc limit 1")
                                  .arg(QLatin1String(column)))
            .toString();
    }
};

TEST_F(PickerTest, TheSwitchOrdersTheListAndNamesTheCodeField)
{
    Tmobile* w = panelSearchingBy(0);
    EXPECT_EQ(QStringList({"A9", "T1", "T2"}), column(w, 0));
    EXPECT_QSTRING_EQ("รหัสสินค้า ", w->Label36->text());

    w->RadioGroup1->setItemIndex(1);
    w->RadioGroup1Click();
    EXPECT_EQ(QStringList({"Tea", "Tea", "Water"}), column(w, 1));
    EXPECT_QSTRING_EQ("ชื่อสินค้า ", w->Label36->text());
}

// By code the whole code is typed, in any letter case; by name its beginning.
TEST_F(PickerTest, WhatIsTypedFindsAWholeCodeOrTheBeginningOfAName)
{
    struct Case {
        int by;
        const char* typed;
        const char* shown;  // the code field after Enter; nothing taken when empty
        const char* name;
    };
    const Case cases[] = {
        {0, "t2", "T2", "Tea"},
        {0, "A9", "A9", "Water"},
        {0, "T", "", ""},
        {1, "Wat", "Water", "Water"},
        {1, "Coffee", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Tmobile* w = panelSearchingBy(c.by);
        w->MaskEdit1->setText(QString::fromUtf8(c.typed));
        w->MaskEdit1KeyPress();
        if (*c.shown) {
            EXPECT_QSTRING_EQ(c.shown, w->MaskEdit1->text());
            EXPECT_QSTRING_EQ(c.name, w->Edit8->text());
            EXPECT_QSTRING_EQ("", dialogs->lastText());
        } else {
            EXPECT_QSTRING_EQ(NOT_FOUND, dialogs->lastText());
            EXPECT_QSTRING_EQ("", w->Edit8->text());
        }
    }
}

// Listed by name, two products of one name are two rows: the row clicked, or
// taken with Enter, is the product posted.
TEST_F(PickerTest, ThePickedRowIsTheProductEvenWhenTwoShareAName)
{
    const std::function<void(Tmobile*)> takes[] = {
        [](Tmobile* w) { w->DBGrid3CellClick(); },
        [](Tmobile* w) { w->DBGrid3KeyPress(); },
    };
    int posts = 0;
    for (const auto& take : takes) {
        Tmobile* w = panelSearchingBy(1);
        platform::setCurrentRow(w->DBGrid3, static_cast<int>(column(w, 0).indexOf("T2")));
        take(w);
        EXPECT_QSTRING_EQ("Tea", w->MaskEdit1->text());
        EXPECT_QSTRING_EQ("pot", w->Edit7->text());
        EXPECT_QSTRING_EQ("9", w->Edit10->text());
        w->Button2Click();
        ASSERT_EQ(++posts, folder->count("invoice1"));
        EXPECT_QSTRING_EQ("T2", posted("pro_no"));
        EXPECT_QSTRING_EQ("9", posted("unit_price"));
    }
}

// The list read again, by the switch or by Refresh, stands on its first
// row: Enter takes that product without a click first.
TEST_F(PickerTest, EnterTakesTheFirstRowOfTheListJustRead)
{
    const std::function<void(Tmobile*)> rereads[] = {
        [](Tmobile* w) { w->RadioGroup1Click(); },
        [](Tmobile* w) { w->Button11Click(); },
    };
    for (const auto& reread : rereads) {
        Tmobile* w = panelSearchingBy(0);
        platform::setCurrentRow(w->DBGrid3, 2);
        reread(w);
        w->DBGrid3KeyPress();
        EXPECT_QSTRING_EQ("A9", w->MaskEdit1->text());
        EXPECT_QSTRING_EQ("Water", w->Edit8->text());
        EXPECT_QSTRING_EQ("btl", w->Edit7->text());
    }
}

// A new line starts with no product: the list stands on its first row for
// Enter, but nothing of that product (its unit "btl") nor of the line posted
// before the panel closed is left in its fields.
TEST_F(PickerTest, ANewLineShowsNothingOfAnotherProduct)
{
    folder->exec("update product set warn_term = '1 year'");
    Tmobile* w = open();
    const auto expectEmpty = [w](const char* when) {
        SCOPED_TRACE(when);
        for (QLineEdit* field : {w->MaskEdit1, w->Edit8, w->Edit7, w->DBEdit19, w->DBEdit17, w->DBEdit18})
            EXPECT_QSTRING_EQ("", field->text()) << field->objectName().toStdString();
        EXPECT_EQ(0, w->DBGrid3->currentIndex().row());
    };
    w->BitBtn1Click();
    expectEmpty("first opening");

    w->MaskEdit1->setText("T2");
    w->MaskEdit1KeyPress();
    ASSERT_QSTRING_EQ("pot", w->Edit7->text());
    w->Button2Click();
    ASSERT_EQ(1, folder->count("invoice1"));
    w->Button1Click();
    w->BitBtn1Click();
    expectEmpty("opened again");
}

}  // namespace

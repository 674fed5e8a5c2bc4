// The printed customer sheet, captured through the report layer in place of
// the preview window (the fixture's `reports`).

#include "core/myVar.h"
#include "platform/dialogs.h"
#include "registries/cRef_Cust_Sql.h"
#include "test_support.h"

#include <QFile>
#include <QPointer>

namespace {

// Each test starts from two customers: the first fills every field the sheet prints, the second
// has only a code and a name. print() works the screen through its handlers, then the tests read
// the sheet back from `reports` and the message boxes from `dialogs`.
class CustomerSheetTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        folder->exec(
            "insert into customer (cust_no, cust_name, cust_card, cust_add1, cust_add2, cust_add4, "
            "cust_tel, cust_email, cust_add3) values ('0000001', 'สมชาย ใจดี', '3100500123456', "
            "'12 ถนนนิมมานเหมินท์', 'ตำบลสุเทพ', 'เชียงใหม่', '053-222333', 'somchai@example.com', "
            "'ไทย')");
        folder->exec("insert into customer (cust_no, cust_name) values ('0000002', 'No Province')");
    }
    void TearDown() override
    {
        // A screen that a test has already deleted leaves the pointer null, and deleting null does
        // nothing.
        delete screen.data();
        ProgramTest::TearDown();
    }
    void print(const QString& code)
    {
        // The pointer is simply replaced here, so a test that prints twice must delete the earlier
        // screen first or TearDown() will miss it.
        screen = new TRef_Cust_Sql();
        screen->show();
        screen->BitBtn1Click();
        screen->RadioGroup1->setItemIndex(0);
        screen->Edit101->setText(code);
        screen->Button4Click();
        dialogs::runGuarded([&] { screen->SpeedButton9Click(); });
    }
    // The colour in the middle of the sheet's picture.
    QColor photoColour() const
    {
        // Takes the first picture of the last report, so a report must have been captured before
        // this is called.
        for (const auto& shape : reports->last().capture.shapes())
            if (shape.kind == report::Element::Kind::Picture)
                return shape.image.pixelColor(shape.image.width() / 2, shape.image.height() / 2);
        // The failure does not stop the test; the caller goes on with an invalid colour.
        ADD_FAILURE() << "no picture on the sheet";
        return {};
    }

    QPointer<TRef_Cust_Sql> screen;
};

TEST_F(CustomerSheetTest, ShowsTheCustomerWithItsPhotoInTheModalPreview)
{
    // The photo is found by the customer's code. JPEG does not keep colours exactly, hence the
    // limits of 200 and 80 below instead of an exact red.
    writePicture(folder->file("picture/0000001.jpg"), "red");
    print("0000001");

    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join("|").toStdString();
    ASSERT_EQ(1u, reports->count());
    EXPECT_EQ(report::Output::ModalPreview, reports->last().output);
    const report::Capture& sheet = reports->last().capture;
    EXPECT_EQ(1, sheet.pageCount());
    // The whole list is compared, so an extra, missing or reordered text fails. The province from
    // cust_add4 is joined to cust_add2 with one blank, while cust_add3 prints as the nationality.
    EXPECT_EQ((QStringList{"ข้อมูลลูกค้า", "เลขบัตรประชาชน / Passport / Id", "3100500123456",
                           "ชื่อผู้เข้าพัก", "สมชาย ใจดี", "ที่อยู่", "12 ถนนนิมมานเหมินท์",
                           "ตำบลสุเทพ เชียงใหม่", "Tel.", "053-222333", "Email.",
                           "somchai@example.com", "สัญชาติ", "ไทย"}),
              sheet.texts());
    // The label ends where its value begins, one line for each row.
    const report::DrawnText* label = sheet.find("ชื่อผู้เข้าพัก");
    const report::DrawnText* value = sheet.find("สมชาย ใจดี");
    // Both are dereferenced below, so a missing text has to end the test here.
    ASSERT_TRUE(label && value);
    EXPECT_EQ(report::Align::Right, label->style.align);
    EXPECT_NEAR(label->box.top(), value->box.top(), 0.01);
    EXPECT_LT(label->box.right(), value->box.left());
    EXPECT_GT(photoColour().red(), 200);
    EXPECT_LT(photoColour().green(), 80);
    // A page of A4 with a line at its foot.
    EXPECT_EQ(QSizeF(210, 297), reports->last().report.paper);
    bool footLine = false;
    for (const auto& shape : sheet.shapes())
        footLine |= shape.kind == report::Element::Kind::Line && shape.section == report::Section::PageFooter;
    EXPECT_TRUE(footLine);
}

TEST_F(CustomerSheetTest, LabelsFollowTheScreenLanguage)
{
    struct Case {
        QString langque;
        QStringList labels;
    };
    // With "2" only the first three labels are in Lao; the email and nationality labels stay
    // English.
    const std::vector<Case> cases = {
        {"1", {"Guest", "Address", "Tel.", "Email", "Nationality"}},
        {"2", {"ຊື່", "ທີ່ຍຼ່", "ໂທ", "Email", "Nationality"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.langque.toStdString());
        myVar::M_LANGQUE = c.langque;
        print("0000001");
        const QStringList texts = reports->texts();
        // The title stays Thai in both languages and is the first text drawn.
        EXPECT_QSTRING_EQ("ข้อมูลลูกค้า", texts.value(0));
        // A label must match a whole text of the sheet, not just a part of one.
        for (const QString& label : c.labels)
            EXPECT_TRUE(texts.contains(label)) << label.toStdString();
        delete screen.data();
    }
}

TEST_F(CustomerSheetTest, AMissingPhotoShowsTempAndNoProvinceAddsNoBlank)
{
    // Customer 0000002 has no picture of its own, so a blue middle can only come from temp.jpg.
    writePicture(folder->file("picture/temp.jpg"), "blue");
    print("0000002");
    ASSERT_EQ(1u, reports->count());
    EXPECT_TRUE(reports->texts().contains("No Province"));
    // Joining an empty second address line and an empty province would leave a text of a single
    // blank.
    EXPECT_FALSE(reports->texts().contains(" "));
    EXPECT_GT(photoColour().blue(), 200);
    EXPECT_LT(photoColour().red(), 80);
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(CustomerSheetTest, WithoutAnyPhotoTheErrorIsShownAndNoSheet)
{
    QFile::remove(folder->file("picture/temp.jpg"));
    // The answer has to be ready before print(), because the box comes up inside that call.
    dialogs->answer(dialogs::mrOk);
    print("0000002");
    // The error comes before anything reaches the report layer, so no half-drawn sheet is
    // captured.
    EXPECT_EQ(0u, reports->count());
    ASSERT_EQ(1u, dialogs->shown().size());
    EXPECT_EQ(dialogs::Kind::Error, dialogs->shown()[0].kind);
    EXPECT_TRUE(dialogs->lastText().contains("temp.jpg")) << dialogs->lastText().toStdString();
}

}  // namespace

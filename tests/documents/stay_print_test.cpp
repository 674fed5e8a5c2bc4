// The stay documents' print-outs: the snapshot the bill and the check-in slip
// print from, the bill with its titles, words, frame, logo and first column,
// the three ways the stay screen prints it, and the check-in slip.

#include "test_support.h"

#include "app/cmain.h"
#include "core/Nuvikfunc.h"
#include "core/myVar.h"
#include "document_builder.h"
#include "documents/bill_snapshot.h"
#include "documents/cfprndo4s.h"
#include "documents/cguest_bill.h"
#include "platform/database.h"
#include "platform/report_capture.h"
#include "whole_amounts.h"

#include <QFile>
#include <algorithm>

using cfprndo4s::BillPrint;
using report::Section;

namespace {

// Two documents of one guest in room 0101: kind 1 (no VAT) and kind 2 (VAT).
const char* const KIND1 = "INVN1000007";
// Only the number tells the two apart for tax: reading KIND2 yields MHAVE_VAT "1" and reading
// KIND1 yields "0", whatever the shared setting says. Tests print both in turn to show that
// nothing carries over from one to the other.
const char* const KIND2 = "INVV2000003";

// Fixture with one guest and two stored documents. Rows are written through folder and read back
// through db, a separate read-only connection, so a print sees what is stored and not what the
// test holds in memory. Tests steer a print through settings() and the myVar globals, then check
// the captured texts and shapes. Some look up Thai captions without setting M_LANG_BILL, so they
// depend on it being "0" when they start.
class StayPrintTest : public ProgramTest {
protected:
    void SetUp() override
    {
        // Must come first: the inserts below already use folder, and the last line of the set-up
        // reads MPROVIDER.
        ProgramTest::SetUp();
        // Each column holds a different text, so a test can tell which ones reach the paper. The
        // guest's address line leaves out cust_add1 and cust_add3; the slip prints cust_add3 as
        // the nationality.
        folder->exec("insert into customer (cust_no, cust_name, cust_card, cust_add1, cust_add2, "
                     "cust_add3, cust_add4, cust_zip, cust_tel) values ('C0001', 'สมชาย ใจดี', "
                     "'3100500123456', '1 หมู่ 2', 'ต.ช้างเผือก', 'ไทย', 'เชียงใหม่', '50300', "
                     "'053-111111')");
        // Needs two thousands separators and has satang, so it exercises both the number format
        // and the amount in words.
        addHeader(KIND1, 3456767.89);
        // Deliberately unlike the sum of the lines, which is 2,222.10 + 1,600.00 + 150.00 =
        // 3,972.10. A print that added up the lines instead of reading sum_total would show the
        // wrong figure.
        addHeader(KIND2, 980);
        // Entered as a service first and the room charge after it: the room
        // charge still prints first.
        addLine(KIND2, 1, "P001", "น้ำดื่ม", 2, "ขวด", 1234.5, 10, 2222.1);
        // Product type 0 marks the room charge and 1 a service. The snapshot returns this line
        // first although it was inserted second.
        addLine(KIND2, 0, "0101", "ห้อง 0101", 2, "คืน", 800, 0, 1600);
        addLine(KIND2, 1, "P002", "ອາຫານເຊົ້າ", 1, "ชุด", 150, 0, 150);
        // KIND1 has this single line, which the long bill test counts on when it expects 21 lines
        // after adding 20.
        addLine(KIND1, 0, "0101", "ห้อง 0101", 1, "คืน", 800, 0, 800);
        // The connection gets its database name here and not where it is declared, because
        // MPROVIDER has to be read after the base set-up has run.
        db.setDatabaseName(myVar::MPROVIDER);
    }

    // Both documents share guest, room and dates; only number and total differ. A test that needs
    // another guest or a discount updates the stored row afterwards.
    void addHeader(const QString& invNo, double sumTotal)
    {
        // Branch and discount stay empty: the print-outs show them so.
        testdocs::Header h = testdocs::stay(invNo);
        h.of_no = h.discount = {};
        h.inv_date = QStringLiteral("28/02/2026");
        h.accessory_no = QStringLiteral("0101");
        h.time_begin = QStringLiteral("01/03/2026");
        h.time_end = QStringLiteral("03/03/2026");
        // Links the header to the customer row. The name is stored in the header as well, but the
        // snapshot takes the guest's name from the customer row, so deleting that row or changing
        // cust_no changes what is printed.
        h.cust_no = QStringLiteral("C0001");
        h.cust_name = QStringLiteral("สมชาย ใจดี");
        h.sum_total = sumTotal;
        h.due_date = QStringLiteral("31/03/2026");
        // A credit code, not a text: the print shows what DECODE_CREDIT makes of "5".
        h.cust_cre = QStringLiteral("5");
        testdocs::addHeader(*folder, testdocs::Book::Sales, h);
    }

    void addLine(const QString& invNo, int proType, const QString& proNo, const QString& name,
                 double qty, const QString& unit, double unitPrice, double discount, double price)
    {
        // Every line carries the same second detail in attrib2, so one search of the printed texts
        // shows whether it leaked onto the bill. The price is stored as given and not worked out
        // from quantity, unit price and discount, so callers must pass figures that agree.
        testdocs::addLine(*folder, testdocs::Book::Sales,
                          {.inv_no = invNo,
                           .pro_no = proNo,
                           .pro_name = name,
                           .pro_type = proType,
                           .attrib2 = QStringLiteral("hidden detail"),
                           .pro_qty = qty,
                           .pro_unit = unit,
                           .unit_price = unitPrice,
                           .discount = discount,
                           .price = price,
                           .stk_post = {}});
    }

    // The text goes straight into the SQL, so string values need their own quotes. There is no
    // where clause: every row of zelvosys changes. Columns not named keep their value, including
    // those set by an earlier call in the same test. A bill printed afterwards sees the change,
    // because each print takes a new snapshot.
    void settings(const QString& assignments)
    {
        folder->exec("update zelvosys set " + assignments);
    }

    // The bill of a document as a print path leaves the globals.
    report::Capture bill(const QString& invNo, int billType, const QString& invNote)
    {
        // Both globals have to be set before GET_ADDR runs, because the snapshot copies them and
        // the title depends on them. The bill language is no parameter: the caller sets
        // M_LANG_BILL beforehand.
        myVar::MTYPE_BILL = billType;
        myVar::MINV_NOTE = invNote;
        // Reads the database anew on each call, so two calls around a settings() change give two
        // captures to compare.
        return report::capture(cfprndo4s::TfprnDO4s(cmobile::GET_ADDR(db, invNo)).RLReport1());
    }

    platform::Connection db{platform::Connection::Mode::ReadOnly};
};

// The title is the first text drawn in the page header. Without any header text this gives an
// empty string, so the comparison fails with a message instead of reading past the list.
QString titleOf(const report::Capture& c)
{
    const QStringList header = c.texts(Section::PageHeader);
    return header.isEmpty() ? QString() : header.front();
}

// Stops the test with the missing text in the message, since there would be no box to measure. The
// reference comes from the pointer that find() returns, so callers keep the capture in a variable
// for as long as they use the result.
const report::DrawnText& drawn(const report::Capture& c, const QString& text)
{
    const report::DrawnText* found = c.find(text);
    if (!found)
        throw std::runtime_error("not printed: " + text.toStdString());
    return *found;
}

int count(const report::Capture& c, report::Element::Kind kind)
{
    return int(std::count_if(c.shapes().begin(), c.shapes().end(),
                             [&](const report::DrawnShape& s) { return s.kind == kind; }));
}

// ---- the snapshot ---------------------------------------------------------

TEST_F(StayPrintTest, SnapshotReadsTheDocumentItsGuestAndThePrintSettings)
{
    // The columns feed the snapshot as follows: line1 becomes MFORM, line4 MPRINT_LOGO, view2
    // MPRINT_ITEM, and prn_top and prn_left the margins. The blanks around the name are there to
    // be trimmed.
    settings("line1 = '0', line4 = '1', view2 = '1', prn_top = 4.5, prn_left = 2, of_name = "
             "'  ชายหาดทองรีสอร์ท  '");
    myVar::M_LANG_BILL = "2";
    myVar::MTYPE_BILL = 2;
    myVar::MINV_NOTE = "0";
    // Set against the document on purpose: KIND2 carries VAT, so a "1" in the snapshot can only
    // come from the document, and the global must still read "0" at the end.
    myVar::MHAVE_VAT = "0";

    const cmobile::BillSnapshot s = cmobile::GET_ADDR(db, KIND2);

    EXPECT_QSTRING_EQ(KIND2, s.header.value("inv_no").toString());
    EXPECT_DOUBLE_EQ(980, s.header.value("sum_total").toDouble());
    // An assertion and not an expectation, because the next lines index into the list.
    ASSERT_EQ(s.lines.size(), 3u);
    // Room charge first, then the services in the order they were entered.
    EXPECT_QSTRING_EQ("0101", s.lines[0].value("pro_no").toString());
    EXPECT_QSTRING_EQ("P001", s.lines[1].value("pro_no").toString());
    EXPECT_QSTRING_EQ("P002", s.lines[2].value("pro_no").toString());
    EXPECT_QSTRING_EQ("ไทย", s.customer.value("cust_add3").toString());

    EXPECT_QSTRING_EQ("1", s.MHAVE_VAT);
    EXPECT_QSTRING_EQ("ชายหาดทองรีสอร์ท", s.M_OF_ADD_SUM1);
    EXPECT_QSTRING_EQ("99/9 หมู่ 1 ถนนเลียบชายหาด ต.บ่อผุด อ.เกาะสมุย", s.M_OF_ADD_SUM2);
    EXPECT_QSTRING_EQ("สมชาย ใจดี", s.M_CUST_ADD_SUM1);
    // The leading blank belongs to the result: every part is put in after a blank, the first one
    // too.
    EXPECT_QSTRING_EQ(" ต.ช้างเผือก เชียงใหม่ 50300 053-111111", s.M_CUST_ADD_SUM2);
    EXPECT_QSTRING_EQ(Nuvikfunc::DECODE_CREDIT("5"), s.MCREDIT);
    // The line above compares the function with itself and would also pass if both sides were
    // empty. This one makes sure that code 5 has a text.
    EXPECT_FALSE(s.MCREDIT.isEmpty());
    EXPECT_QSTRING_EQ("0", s.MFORM);
    EXPECT_QSTRING_EQ("1", s.MPRINT_LOGO);
    EXPECT_QSTRING_EQ("1", s.MPRINT_ITEM);
    EXPECT_DOUBLE_EQ(4.5, s.M_PRN_TOP);
    EXPECT_DOUBLE_EQ(2, s.M_PRN_LEFT);
    EXPECT_EQ(2, s.MTYPE_BILL);
    EXPECT_QSTRING_EQ("0", s.MINV_NOTE);
    EXPECT_QSTRING_EQ("2", s.M_LANG_BILL);
    // The logo is looked for in this folder, as the logo test shows by deleting logo.bmp there.
    EXPECT_QSTRING_EQ(folder->path(), s.M_PATH);

    // The print globals hold what was printed, for the slip and the next
    // print; the shared tax system stays the setting.
    EXPECT_QSTRING_EQ(s.M_CUST_ADD_SUM2, myVar::M_CUST_ADD_SUM2);
    // The globals get the trimmed and joined texts, not the raw columns.
    EXPECT_QSTRING_EQ(s.M_OF_ADD_SUM1, myVar::M_OF_ADD_SUM1);
    EXPECT_QSTRING_EQ("0", myVar::MFORM);
    EXPECT_DOUBLE_EQ(4.5, myVar::M_PRN_TOP);
    EXPECT_QSTRING_EQ("0", myVar::MHAVE_VAT);

    // Read after KIND2, so a tax state left over from the document before would show here.
    EXPECT_QSTRING_EQ("0", cmobile::GET_ADDR(db, KIND1).MHAVE_VAT);
}

TEST_F(StayPrintTest, SnapshotWithoutSettingsRowOrCustomerKeepsWhatItCannotRead)
{
    // With no settings row to read, the snapshot falls back on what the print globals already
    // hold. The values are mixed, "1", "0", "1" and 7, so that a common default could not satisfy
    // all four checks.
    myVar::MFORM = "1";
    myVar::MPRINT_LOGO = "0";
    myVar::MPRINT_ITEM = "1";
    myVar::M_PRN_TOP = 7;
    folder->exec("delete from zelvosys");
    folder->exec("delete from customer");

    const cmobile::BillSnapshot s = cmobile::GET_ADDR(db, KIND1);
    EXPECT_QSTRING_EQ("1", s.MFORM);
    EXPECT_QSTRING_EQ("0", s.MPRINT_LOGO);
    EXPECT_QSTRING_EQ("1", s.MPRINT_ITEM);
    EXPECT_DOUBLE_EQ(7, s.M_PRN_TOP);
    EXPECT_TRUE(s.customer.isEmpty());
    // Empty although the header still stores the guest's name: the snapshot does not fall back on
    // it.
    EXPECT_QSTRING_EQ("", s.M_CUST_ADD_SUM1);
    EXPECT_QSTRING_EQ("", s.M_CUST_ADD_SUM2);
    EXPECT_QSTRING_EQ(KIND1, s.header.value("inv_no").toString());

    // An unknown number is no error: it gives a snapshot with an empty header and no lines. That
    // is how a caller can tell that there is nothing to print.
    const cmobile::BillSnapshot none = cmobile::GET_ADDR(db, "INVN1999999");
    EXPECT_TRUE(none.header.isEmpty());
    EXPECT_TRUE(none.lines.empty());
}

// Needs no fixture, since the function works on a row alone. Empty parts add neither text nor
// blank: "Soi 2" and "054-1" with nothing between them give " Soi 2 054-1", and four empty parts
// give an empty line.
TEST(GuestAddressLine, EachFilledPartFollowsABlank)
{
    struct Case {
        const char* add2;
        const char* add4;
        const char* zip;
        const char* tel;
        const char* line;
    } cases[] = {
        {"Soi 2", "", "", "054-1", " Soi 2 054-1"},
        {"Soi 2", "Lampang", "52000", "054-1", " Soi 2 Lampang 52000 054-1"},
        {"", "", "52000", "", " 52000"},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        // cust_add1 and cust_fax are filled in every case and must not turn up in any result.
        const report::Row row = {{"cust_add1", "ignored"}, {"cust_add2", c.add2},
                                 {"cust_add4", c.add4},    {"cust_zip", c.zip},
                                 {"cust_tel", c.tel},      {"cust_fax", "ignored too"}};
        EXPECT_QSTRING_EQ(c.line, cmobile::guestAddressLine(row));
    }
}

// ---- the bill -------------------------------------------------------------

TEST_F(StayPrintTest, BillTitleFollowsTaxSystemInvoiceNoteAndBillTypeInEachLanguage)
{
    // Each row is one mix of document, note and bill type. For KIND2 note "1" gives the invoice
    // title under all three types, while type 2 with note "0" gives the delivery title and with
    // any other note the receipt title. For KIND1 type 1 gives the invoice and type 2 the receipt,
    // with type 0 and note "1" apart. Titles are compared letter for letter, so a change of
    // wording in the form has to be made here too.
    struct Case {
        const char* invNo;
        // The empty note and "x" lead to the same title for KIND2 with type 2: only "0" and "1"
        // are told apart from the rest there.
        const char* note;
        int billType;
        const char* thai;
        const char* english;
        const char* lao;
    } cases[] = {
        {KIND1, "1", 1, "ใบแจ้งหนี้", "INVOICE", "ໃບແຈ້ງຫນີ້"},
        {KIND1, "0", 1, "ใบแจ้งหนี้", "INVOICE", "ໃບແຈ້ງຫນີ້"},
        {KIND1, "0", 2, "ใบเสร็จรับเงิน", "Receipt", "ໃບເສັດຮັບເງິນ"},
        {KIND1, "", 2, "ใบเสร็จรับเงิน", "Receipt", "ໃບເສັດຮັບເງິນ"},
        {KIND1, "1", 0, "ใบกำกับภาษี", "Tax Invoice", "ໃບກຳກັບພາສີ"},
        {KIND2, "1", 1, "ใบแจ้งหนี้", "Reciept Note", "ໃບແຈ້ງຫນີ້"},
        {KIND2, "1", 0, "ใบแจ้งหนี้", "Reciept Note", "ໃບແຈ້ງຫນີ້"},
        {KIND2, "1", 2, "ใบแจ้งหนี้", "Reciept Note", "ໃບແຂ້ງຫນີ້"},
        {KIND2, "0", 2, "ใบส่งสินค้า/ใบกำกับภาษี", "Reciept Tax Invoice",
         "ໃບສ່ົງສຶນຄ້າ/ໃບກຳກັບພາສີ"},
        {KIND2, "", 2, "ใบเสร็จรับเงิน/ใบกำกับภาษี", "Tax Invoice", "ໃບເສັດຮັບເງິນ/ໃບກຳກັບພາສີ"},
        {KIND2, "x", 2, "ใบเสร็จรับเงิน/ใบกำกับภาษี", "Tax Invoice", "ໃບເສັດຮັບເງິນ/ໃບກຳກັບພາສີ"},
        {KIND2, "", 0, "เอกสารชุด", "SUIT TAX", "ເອກສານຊູດ"},
        // No row of the table: the form's own title.
        {KIND2, "0", 1, "ໃບສ່ງສຶນຄ້າ", "ໃບສ່ງສຶນຄ້າ", "ໃບສ່ງສຶນຄ້າ"},
        {KIND2, "", 1, "ໃບສ່ງສຶນຄ້າ", "ໃບສ່ງສຶນຄ້າ", "ໃບສ່ງສຶນຄ້າ"},
        {KIND2, "0", 0, "ໃບສ່ງສຶນຄ້າ", "ໃບສ່ງສຶນຄ້າ", "ໃບສ່ງສຶນຄ້າ"},
    };
    for (const Case& c : cases)
        for (const auto& [lang, title] : {std::pair{"0", c.thai}, {"1", c.english}, {"2", c.lao}}) {
            // Must be set before bill(), which takes its snapshot with the language of that
            // moment.
            myVar::M_LANG_BILL = lang;
            EXPECT_QSTRING_EQ(title, titleOf(bill(c.invNo, c.billType, c.note)))
                << c.invNo << " note '" << c.note << "' type " << c.billType << " lang " << lang;
        }
    // A language outside "0" to "2" falls back on the form's own title, even for a mix that has a
    // row in the table.
    myVar::M_LANG_BILL = "7";
    EXPECT_QSTRING_EQ("ໃບສ່ງສຶນຄ້າ", titleOf(bill(KIND1, 1, "1")));
}

TEST_F(StayPrintTest, BillSaysTheDocumentWithItsCaptionsAndTotalInWordsInEachLanguage)
{
    struct Case {
        const char* lang;
        // The order matters: 6 header captions, 7 column heads and 3 footer captions. The footer
        // check takes everything from index 13 on, so a caption added further up moves that index.
        QStringList captions;  // header, column heads, then footer
        // The function that the bill should have used for the words, so the expected text follows
        // any change to it. One literal sentence is checked at the end of the test.
        QString (*words)(const QString&);
    } cases[] = {
        {"0",
         {"ลูกค้า", "ที่อยู่", "เลขที่บิล", "วันที่", "กำหนดชำระ", "วันครบกำหนด", "ลำดับ/รหัส",
          "รายการ", "จำนวน", "หน่วย", "ราคา", "ลด %", "เป็นเงิน", "รวมทั้งสิ้น", "ผู้เข้าพัก",
          "พนักงาน"},
         Nuvikfunc::SAY_NUM},
        {"1",
         {"Guest", "Address", "Bill No.", "Date", "Credit", "Duedate", "Code/Item", "Description",
          "QTY", "Unit", "Unit Price", "Disc%", "Amount", "GrandTotal", "Guest", "Staff"},
         Nuvikfunc::NUMTOLETTERS},
        {"2",
         {"ລູກຄ້າ", "ທີ່ຍູ່", "ເລກບຶນ", "ວັນທີ່", "ກຳຫນດຂາຍ", "ວັນຄຮບກຳຫນົດ", "ລະຫັດ/ລຳດັບ", "ລາຍການ",
          "ຈຳນວນ", "ຫັວຫນ່ວຍ", "ລາຄາ", "ຫລຸດ%", "ລວມ", "ລວມສຸດທິ", "ຜຼ້ເຂ້າພັກ", "ພະນັກງານ"},
         Nuvikfunc::SAY_NUM_LAOS},
    };
    for (const Case& c : cases) {
        myVar::M_LANG_BILL = c.lang;
        const report::Capture big = bill(KIND1, 2, "0");
        // Printed after the other one, so the print globals read further down are those of KIND2.
        const report::Capture small = bill(KIND2, 2, "0");
        EXPECT_EQ(small.pageCount(), 1);

        const QStringList texts = small.texts();
        for (const QString& caption : c.captions)
            EXPECT_TRUE(texts.contains(caption)) << c.lang << " " << caption.toStdString();
        // The first two footer texts are the total and its words, checked separately below. What
        // follows must be exactly the three footer captions, in order.
        EXPECT_EQ(small.texts(Section::PageFooter).mid(2), c.captions.mid(13)) << c.lang;
        for (const char* value : {KIND2, "28/02/2026", "31/03/2026", "สมชาย ใจดี",
                                  " ต.ช้างเผือก เชียงใหม่ 50300 053-111111", "ชายหาดทองรีสอร์ท",
                                  "99/9 หมู่ 1 ถนนเลียบชายหาด ต.บ่อผุด อ.เกาะสมุย"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(value))) << c.lang << " " << value;
        // Taken from the global that the last print filled, so this ties the bill to the decoded
        // credit text and not to its code "5".
        EXPECT_TRUE(texts.contains(myVar::MCREDIT)) << c.lang;

        // The grand total, then its words: amounts are read with two
        // decimals and no separators.
        EXPECT_EQ(big.texts(Section::PageFooter).mid(0, 2),
                  (QStringList{"3,456,767.89", c.words("3456767.89")}))
            << c.lang;
        EXPECT_EQ(small.texts(Section::PageFooter).mid(0, 2),
                  (QStringList{"980.00", c.words("980.00")}))
            << c.lang;
        // Guards the comparison above, which would also hold if the function gave nothing for any
        // amount.
        EXPECT_FALSE(c.words("980.00").isEmpty());
    }
    // Another bill language keeps the form's own Lao captions and prints no words.
    myVar::M_LANG_BILL = "7";
    // The Lao captions of language "2" serve as the expected texts here, because the form's own
    // captions are the same. The words still take up their place in the footer, as an empty text.
    const report::Capture other = bill(KIND2, 2, "0");
    for (const QString& caption : cases[2].captions)
        EXPECT_TRUE(other.texts().contains(caption)) << caption.toStdString();
    EXPECT_EQ(other.texts(Section::PageFooter).mid(0, 2), (QStringList{"980.00", ""}));

    myVar::M_LANG_BILL = "1";
    // Written out in full, so that a change in NUMTOLETTERS itself is noticed: 3,456,767 baht and
    // 89 satang. value(1) gives an empty string if the footer is too short, and the comparison
    // then fails without a crash.
    EXPECT_QSTRING_EQ("ThreeMillionFourHundredfifty-sixThousandSevenHundredsixty-sevenBaht and "
                      "eighty-nineStang",
                      bill(KIND1, 2, "0").texts(Section::PageFooter).value(1));
}

TEST_F(StayPrintTest, BillPrintsEachLineWithAmountsInThousands)
{
    // The water line stands for all the columns: 2 bottles at 1,234.50 make 2,469.00, less 10
    // percent 2,222.10. Quantities and discounts get two decimals as well. Seven texts a line and
    // three lines give the 21 texts expected.
    const report::Capture c = bill(KIND2, 2, "0");
    // Code, description, quantity, unit, unit price, discount, amount; the
    // room charge first; the second detail is never printed.
    EXPECT_EQ(c.texts(Section::Detail),
              (QStringList{"0101", "ห้อง 0101", "2.00", "คืน", "800.00", "0.00", "1,600.00",
                           "P001", "น้ำดื่ม", "2.00", "ขวด", "1,234.50", "10.00", "2,222.10",
                           "P002", "ອາຫານເຊົ້າ", "1.00", "ชุด", "150.00", "0.00", "150.00"}));
    EXPECT_FALSE(c.texts().contains("hidden detail"));
    // Numbers stand right-aligned under their heads.
    const report::DrawnText& amount = drawn(c, "1,600.00");
    // A matching right edge is not enough without this: the text has to be aligned to that edge
    // within its box.
    EXPECT_EQ(amount.style.align, report::Align::Right);
    EXPECT_NEAR(amount.box.right(), drawn(c, "เป็นเงิน").box.right(), 0.01);
    EXPECT_NEAR(drawn(c, "1,234.50").box.right(), drawn(c, "ราคา").box.right(), 0.01);
}

TEST_F(StayPrintTest, BillFirstColumnCountsTheLinesWhenItemNumbersAreSet)
{
    settings("view2 = '1'");
    const report::Capture items = bill(KIND2, 2, "0");
    const QStringList details = items.texts(Section::Detail);
    // 3 lines of 7 texts. The indexes 0, 7 and 14 below are the first columns of the three lines,
    // and index 1 is the first description.
    ASSERT_EQ(details.size(), 21);
    EXPECT_EQ((QStringList{details[0], details[1], details[7], details[14]}),
              (QStringList{"1", "ห้อง 0101", "2", "3"}));
    // The number replaces the code instead of standing beside it.
    EXPECT_FALSE(details.contains("P001"));

    settings("view2 = '0'");
    // The description stands at 52 pixels after a number and at 81 after a code, so the same text
    // moves right by 29. Comparing two prints with equal margins cancels the margins out.
    const report::Capture codes = bill(KIND2, 2, "0");
    // The description starts further right after a code than after a number.
    EXPECT_NEAR(drawn(codes, "น้ำดื่ม").box.left() - drawn(items, "น้ำดื่ม").box.left(),
                report::px(81 - 52), 0.01);
}

TEST_F(StayPrintTest, PrePrintedFormGetsTheDataAlone)
{
    // A line1 of "0" stands for paper that already has captions and rules on it, so printing them
    // again would double them.
    settings("line1 = '0'");
    myVar::M_LANG_BILL = "0";
    const report::Capture c = bill(KIND2, 2, "0");
    for (const char* caption : {"ลูกค้า", "ที่อยู่", "เลขที่บิล", "วันที่", "กำหนดชำระ", "วันครบกำหนด",
                                "ลำดับ/รหัส", "รายการ", "จำนวน", "หน่วย", "ราคา", "ลด %", "เป็นเงิน",
                                "รวมทั้งสิ้น", "ผู้เข้าพัก", "พนักงาน"})
        EXPECT_FALSE(c.texts().contains(QString::fromUtf8(caption))) << caption;
    EXPECT_EQ(count(c, report::Element::Kind::Line), 0);
    EXPECT_EQ(count(c, report::Element::Kind::Frame), 0);
    // The title counts as data, since it changes with the document and the note, and so does the
    // name of the establishment.
    for (const char* value : {"ใบส่งสินค้า/ใบกำกับภาษี", KIND2, "28/02/2026", "สมชาย ใจดี", "1,600.00",
                              "980.00", "ชายหาดทองรีสอร์ท"})
        EXPECT_TRUE(c.texts().contains(QString::fromUtf8(value))) << value;

    // Turns the captions and rules back on, to show that the zero counts above come from the
    // setting.
    settings("line1 = '1'");
    // Two lines around the column heads, two across the footer, two to sign on.
    EXPECT_EQ(count(bill(KIND2, 2, "0"), report::Element::Kind::Line), 6);
}

TEST_F(StayPrintTest, LogoMovesTheEstablishmentLinesAndMarginsFollowTheSettings)
{
    settings("line4 = '1', prn_top = 5, prn_left = 3");
    const report::Capture withLogo = bill(KIND2, 2, "0");
    EXPECT_EQ(count(withLogo, report::Element::Kind::Picture), 1);
    const report::DrawnText& office = drawn(withLogo, "ชายหาดทองรีสอร์ท");
    // A position is made up of the margin setting, a fixed 1 and the place on the form in pixels:
    // here 3 + 1 + px(63). The top edge below works the same way with prn_top.
    EXPECT_NEAR(office.box.left(), 3 + 1 + report::px(63), 0.01);
    EXPECT_NEAR(office.box.top(), 5 + 1 + report::px(40), 0.01);
    // The document number follows the margin but sits clear of the logo.
    EXPECT_NEAR(drawn(withLogo, KIND2).box.left(), 3 + 1 + report::px(626), 0.01);

    settings("line4 = '0', prn_top = 0, prn_left = 0");
    const report::Capture without = bill(KIND2, 2, "0");
    EXPECT_EQ(count(without, report::Element::Kind::Picture), 0);
    // Without a logo the name moves left from 63 to 7 pixels. With both margins at 0 the fixed 1
    // remains.
    EXPECT_NEAR(drawn(without, "ชายหาดทองรีสอร์ท").box.left(), 1 + report::px(7), 0.01);

    // A logo that cannot be read prints nothing in its place.
    settings("line4 = '1'");
    // Comes last because the file is gone for the rest of the test. It is asserted, since the
    // check below proves nothing while the file is still there.
    ASSERT_TRUE(QFile::remove(folder->file("logo.bmp")));
    const report::Capture missing = bill(KIND2, 2, "0");
    EXPECT_EQ(count(missing, report::Element::Kind::Picture), 0);
    // The name keeps its place beside the logo at 63 pixels: the layout goes by the setting and
    // not by whether the picture could be loaded.
    EXPECT_NEAR(drawn(missing, "ชายหาดทองรีสอร์ท").box.left(), 1 + report::px(63), 0.01);
}

TEST_F(StayPrintTest, LongBillRepeatsItsHeaderAndTotalOnEveryPage)
{
    // Adds the codes S000 to S019, which makes 21 lines with the room charge, enough to run past
    // the first page.
    for (int i = 0; i < 20; ++i)
        addLine(KIND1, 1, QString("S%1").arg(i, 3, 10, QChar('0')), "บริการ", 1, "ครั้ง", 10, 0, 10);
    const report::Capture c = bill(KIND1, 2, "0");
    ASSERT_GE(c.pageCount(), 2);
    for (int page = 1; page <= c.pageCount(); ++page) {
        const QStringList texts = c.textsOnPage(page);
        EXPECT_TRUE(texts.contains(KIND1)) << page;
        // The total of the whole document stands on each page, not a subtotal for the page.
        EXPECT_TRUE(texts.contains("3,456,767.89")) << page;
    }
    // 21 lines of 7 texts make 147, so no line is lost or printed twice where the page breaks.
    EXPECT_EQ(c.texts(Section::Detail).size(), 21 * 7);
}

TEST_F(StayPrintTest, NegativeGrandTotalPrintsTheSharedWords)
{
    // The amount is printed as -120.50, and that same string, minus sign included, is what the
    // words are made from.
    folder->exec("update invoice set sum_total = -120.5 where inv_no = :no", {{"no", KIND1}});
    struct Case {
        const char* lang;
        QString (*words)(const QString&);
    } cases[] = {{"0", Nuvikfunc::SAY_NUM}, {"1", Nuvikfunc::NUMTOLETTERS}, {"2", Nuvikfunc::SAY_NUM_LAOS}};
    for (const Case& c : cases) {
        myVar::M_LANG_BILL = c.lang;
        EXPECT_EQ(bill(KIND1, 2, "0").texts(Section::PageFooter).mid(0, 2),
                  (QStringList{"-120.50", c.words("-120.50")}))
            << c.lang;
    }
}

// The bill discount stands above the grand total, so that the lines less
// the discount add up to it; a bill without one prints as it always did.
TEST_F(StayPrintTest, BillPrintsItsDiscountAboveTheGrandTotal)
{
    // The figures agree: 3,750 less 100 is 3,650. The three amounts differ, so each can be found
    // on the bill by its text.
    folder->exec("update invoice set total = 3750, discount = 100, sum_total = 3650 "
                 "where inv_no = :no", {{"no", KIND1}});
    // The document's single line has a quantity of 1, so unit price and amount are both 3,750.
    folder->exec("update invoice1 set unit_price = 3750, price = 3750 where inv_no = :no",
                 {{"no", KIND1}});
    // The Lao bill prints the English word for the discount but the Lao one for the grand total.
    const struct {
        const char* lang;
        const char* discount;
        const char* grandTotal;
    } cases[] = {{"0", "ลดรวม", "รวมทั้งสิ้น"}, {"1", "Discount", "GrandTotal"},
                 {"2", "Discount", "ລວມສຸດທິ"}};
    for (const auto& c : cases) {
        myVar::M_LANG_BILL = c.lang;
        // The first pair prints the invoice and the second the receipt; the discount must show on
        // both.
        for (const auto& [billType, note] : {std::pair{1, "1"}, std::pair{2, "0"}}) {
            SCOPED_TRACE(std::string(c.lang) + " bill type " + std::to_string(billType));
            const report::Capture printed = bill(KIND1, billType, note);
            EXPECT_TRUE(printed.texts(Section::Detail).contains("3,750.00"));
            const report::DrawnText& caption = drawn(printed, QString::fromUtf8(c.discount));
            const report::DrawnText& amount = drawn(printed, "100.00");
            const report::DrawnText& totalCaption = drawn(printed, QString::fromUtf8(c.grandTotal));
            const report::DrawnText& total = drawn(printed, "3,650.00");
            EXPECT_EQ(amount.section, Section::PageFooter);
            // Caption beside its amount, the discount's row over the grand
            // total's, the amounts right-aligned in one column.
            EXPECT_DOUBLE_EQ(caption.box.top(), amount.box.top());
            EXPECT_DOUBLE_EQ(totalCaption.box.top(), total.box.top());
            // The boxes may touch, so the tiny allowance only absorbs rounding.
            EXPECT_LE(amount.box.bottom(), total.box.top() + 1e-6);
            EXPECT_LE(caption.box.right(), amount.box.left());
            EXPECT_DOUBLE_EQ(amount.box.right(), total.box.right());
            // Above the line that closes the totals.
            double closing = 1e9;
            // Finds the uppermost shape in the footer that lies below the top of the discount row.
            // The start value is larger than any place on the page, so the first such shape
            // replaces it.
            for (const report::DrawnShape& shape : printed.shapes())
                if (shape.section == Section::PageFooter && shape.box.top() > amount.box.top())
                    closing = std::min(closing, shape.box.top());
            EXPECT_LE(total.box.bottom(), closing + 1e-6);
        }
    }

    // Pre-printed stationery: the amount alone.
    settings("line1 = '0'");
    // The loop above left the language at Lao, while the caption looked for below is the Thai one.
    myVar::M_LANG_BILL = "0";
    const report::Capture preprinted = bill(KIND1, 2, "0");
    EXPECT_TRUE(preprinted.texts(Section::PageFooter).contains("100.00"));
    EXPECT_FALSE(preprinted.texts().contains("ลดรวม"));

    // No discount, no line for it.
    settings("line1 = '1'");
    folder->exec("update invoice set discount = 0 where inv_no = :no", {{"no", KIND1}});
    const report::Capture none = bill(KIND1, 2, "0");
    EXPECT_FALSE(none.texts().contains("ลดรวม"));
    // Total, words and three captions: neither the discount nor an empty text in its place is
    // printed.
    EXPECT_EQ(none.texts(Section::PageFooter).size(), 5);
    // Without a discount the grand total moves up into the row that the discount had. The earlier
    // print can serve as the measure because leaving out the captions does not move the amounts.
    EXPECT_NEAR(drawn(none, "3,650.00").box.top(), drawn(preprinted, "100.00").box.top(), 1e-6);
}

// Every amount of the bill and the receipt prints whole, from a million to
// nine thousand billion, in a smaller size where its box is narrow.
TEST_F(StayPrintTest, BillAndReceiptPrintEveryAmountWhole)
{
    myVar::M_LANG_BILL = "1";
    for (const wholeamounts::Amount& c : wholeamounts::AMOUNTS) {
        // The same value goes into every amount column, so the document does not add up. Here only
        // the printing of the figures counts, and one text can then be searched for in all its
        // places.
        folder->exec("update invoice set total = :t, sum_total = :s, discount = :d "
                     "where inv_no = :no",
                     {{"t", c.value}, {"s", c.value}, {"d", c.value}, {"no", KIND1}});
        folder->exec("update invoice1 set unit_price = :u, price = :p where inv_no = :no",
                     {{"u", c.value}, {"p", c.value}, {"no", KIND1}});
        for (const auto& [billType, note] : {std::pair{1, "1"}, std::pair{2, "0"}}) {
            SCOPED_TRACE(std::string(c.printed) + " bill type " + std::to_string(billType));
            // Unit price and amount, the discount and the grand total; the
            // edge of the range still for reading in the narrow amount column.
            const report::Capture printed = bill(KIND1, billType, note);
            // Four places: unit price and amount in the line, discount and grand total in the
            // footer. On failure the message lists every printed text, which shows how an amount
            // was cut.
            EXPECT_EQ(wholeamounts::countWhole(printed, c.printed, 5.5), 4)
                << printed.texts().join('|').toStdString();
        }
    }
}

// ---- the print paths ------------------------------------------------------

TEST_F(StayPrintTest, EachPrintPathTitlesTheDocumentItPrints)
{
    myVar::M_LANG_BILL = "0";
    // The opposite of what KIND2 needs, so its titles are right only if the document decides. The
    // value must be unchanged after all the prints.
    myVar::MHAVE_VAT = "0";
    // The order of the steps is part of the test. KIND2's receipt is printed after an invoice and
    // again after a payment, and KIND1 follows KIND2, so a note, type or tax state left behind by
    // one print would spoil a later title.
    struct Step {
        BillPrint path;
        const char* invNo;
        report::Output output;
        const char* title;
    } steps[] = {
        {BillPrint::Invoice, KIND2, report::Output::Preview, "ใบแจ้งหนี้"},
        // The receipt of a VAT document says the same whatever came before.
        {BillPrint::Receipt, KIND2, report::Output::ModalPreview, "ใบเสร็จรับเงิน/ใบกำกับภาษี"},
        {BillPrint::AfterPayment, KIND2, report::Output::ModalPreview, "ใบส่งสินค้า/ใบกำกับภาษี"},
        {BillPrint::Receipt, KIND2, report::Output::ModalPreview, "ใบเสร็จรับเงิน/ใบกำกับภาษี"},
        // A document without VAT after one with: its own number decides.
        {BillPrint::Invoice, KIND1, report::Output::Preview, "ใบแจ้งหนี้"},
        {BillPrint::AfterPayment, KIND1, report::Output::ModalPreview, "ใบเสร็จรับเงิน"},
        {BillPrint::Receipt, KIND1, report::Output::ModalPreview, "ใบเสร็จรับเงิน"},
    };
    for (const Step& step : steps) {
        // Cleared for each step, so that the count of 1 and last() refer to the print just made.
        reports->clear();
        // The note and the bill type are not set here: each path has to choose its own. The last
        // two arguments are the layout and view settings; "0" and "0" mean the one printable
        // layout, shown on screen.
        EXPECT_TRUE(cfprndo4s::printBill(step.path, db, step.invNo, "0", "0"));
        ASSERT_EQ(reports->count(), 1u);
        EXPECT_EQ(reports->last().output, step.output) << step.title;
        EXPECT_QSTRING_EQ(step.title, titleOf(reports->last().capture));
        EXPECT_TRUE(reports->texts().contains(step.invNo));
        ASSERT_TRUE(cfprndo4s::fprnDO4s);
        // The form stays in the global after the print, with the snapshot of the document it
        // printed last.
        EXPECT_QSTRING_EQ(step.invNo, cfprndo4s::fprnDO4s->snapshot().header.value("inv_no").toString());
    }
    EXPECT_QSTRING_EQ("0", myVar::MHAVE_VAT);
    EXPECT_TRUE(dialogs->shown().empty());

    myVar::M_LANG_BILL = "1";
    cfprndo4s::printBill(BillPrint::Invoice, db, KIND2, "0", "0");
    EXPECT_QSTRING_EQ("Reciept Note", titleOf(reports->last().capture));
    cfprndo4s::printBill(BillPrint::AfterPayment, db, KIND2, "0", "0");
    EXPECT_QSTRING_EQ("Reciept Tax Invoice", titleOf(reports->last().capture));
    cfprndo4s::printBill(BillPrint::Receipt, db, KIND2, "0", "0");
    EXPECT_QSTRING_EQ("Tax Invoice", titleOf(reports->last().capture));
}

TEST_F(StayPrintTest, PrintPathsFollowLayoutAndViewSettings)
{
    // Only layout "0" prints. With it, view "1" goes to the printer, and "2" or an empty view does
    // nothing. With another layout nothing prints, and only the receipt path says so, for "1" and
    // "2" but not for "3".
    struct Case {
        BillPrint path;
        const char* line5;
        const char* view1;
        bool printed;
        report::Output output;
        // A null pointer means that no dialog may appear.
        const char* message;
    } cases[] = {
        {BillPrint::Receipt, "0", "1", true, report::Output::Printer, nullptr},
        {BillPrint::Invoice, "0", "1", true, report::Output::Printer, nullptr},
        {BillPrint::AfterPayment, "0", "1", true, report::Output::Printer, nullptr},
        {BillPrint::Receipt, "0", "2", false, {}, nullptr},
        {BillPrint::Invoice, "0", "2", false, {}, nullptr},
        {BillPrint::AfterPayment, "0", "", false, {}, nullptr},
        {BillPrint::Receipt, "1", "0", false, {}, "ไม่มีรูปแบบนี้"},
        {BillPrint::Receipt, "2", "0", false, {}, "ไม่มีรูปแบบนี้"},
        {BillPrint::Receipt, "3", "0", false, {}, nullptr},
        {BillPrint::Invoice, "1", "0", false, {}, nullptr},
        {BillPrint::AfterPayment, "2", "0", false, {}, nullptr},
    };
    for (const Case& c : cases) {
        reports->clear();
        dialogs->clear();
        myVar::M_LANGQUE = "1";  // the message is Thai on every screen
        EXPECT_EQ(cfprndo4s::printBill(c.path, db, KIND2, c.line5, c.view1), c.printed)
            << c.line5 << c.view1;
        ASSERT_EQ(reports->count(), c.printed ? 1u : 0u) << c.line5 << c.view1;
        // last() is asked only after a print, since the list is empty otherwise.
        if (c.printed) {
            EXPECT_EQ(reports->last().output, c.output);
        }
        // Compares the whole list, so a second or unexpected dialog fails as well.
        EXPECT_EQ(dialogs->texts(), c.message ? QStringList{c.message} : QStringList())
            << c.line5 << c.view1;
    }
}

TEST_F(StayPrintTest, NumberOfNoDocumentPrintsNothing)
{
    // An empty number returns false on all three paths, without a dialog and without an empty
    // page.
    for (BillPrint path : {BillPrint::Receipt, BillPrint::Invoice, BillPrint::AfterPayment})
        EXPECT_FALSE(cfprndo4s::printBill(path, db, "", "0", "0"));
    EXPECT_FALSE(cguest_bill::printSlip(db, "INVN1999999", "0", "0"));
    EXPECT_EQ(reports->count(), 0u);
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(StayPrintTest, PrintsTheStoredTotalsOfTheDocument)
{
    // A line posted since the screen loaded the document: the print reads the
    // header again.
    cfprndo4s::printBill(BillPrint::Invoice, db, KIND2, "0", "0");
    EXPECT_TRUE(reports->texts().contains("980.00"));
    // 980 plus the new service of 150 makes 1,130. The header is updated by hand, because adding a
    // line here does not change the stored total.
    folder->exec("update invoice set sum_total = 1130 where inv_no = :no", {{"no", KIND2}});
    addLine(KIND2, 1, "P003", "ซักรีด", 1, "ครั้ง", 150, 0, 150);
    cfprndo4s::printBill(BillPrint::AfterPayment, db, KIND2, "0", "0");
    EXPECT_TRUE(reports->texts().contains("1,130.00"));
    EXPECT_TRUE(reports->texts().contains("ซักรีด"));
}

// ---- the check-in slip ----------------------------------------------------

TEST_F(StayPrintTest, SlipSaysTheStayAndTheGuestInEachLanguage)
{
    struct Case {
        const char* lang;
        // The checks below use positions in this list: the title first, arrival at index 4 and
        // departure at index 5. A caption added before them moves those numbers.
        QStringList captions;  // title, number, date, room, nights, name, card, address, nationality
        QStringList footer;
    } cases[] = {
        {"0",
         {"ใบเข้าพัก", "เลขที่บิล", "วันที่", "เลขห้องพัก", "เข้าพักตั้งแต่คืนวันที่", "ถึงคืนวันที่", "ชื่อ",
          "ID./Passport", "ที่อยู่", "สัญชาติ"},
         {"ผู้เข้าพัก", "พนักงาน"}},
        {"1",
         {"Check In", "Bill No.", "Date", "Room No.", "Arrival", "Departure", "Guest",
          "ID./Passport", "Address", "Nationality"},
         {"Guest", "Staff."}},
        {"2",
         {"ໃບເຂ້າພັກ", "ເລຂໃບເຂ້າພັກ", "ວັນທີ່", "ເລຂຫ້ອງ", "ຄືນວັນທີ່", "ເຖິງຄືນວັນທີ່", "Guest",
          "ID./Passport", "ທີ່ຍຼ່", "Nationality"},
         {"ຜຼ້ເຂ້າພັກ", "ພະນັກງານ"}},
    };
    for (const Case& c : cases) {
        myVar::M_LANG_BILL = c.lang;
        reports->clear();
        EXPECT_TRUE(cguest_bill::printSlip(db, KIND2, "0", "0"));
        ASSERT_EQ(reports->count(), 1u);
        const report::Capture& slip = reports->last().capture;
        EXPECT_EQ(reports->last().output, report::Output::Preview);
        // The slip has its own paper, 210 by 137, and has to fit on one page of it.
        EXPECT_EQ(reports->last().report.paper, QSizeF(210, 137));
        EXPECT_EQ(slip.pageCount(), 1);
        const QStringList texts = slip.texts();
        for (const QString& caption : c.captions)
            EXPECT_TRUE(texts.contains(caption)) << c.lang << " " << caption.toStdString();
        ASSERT_FALSE(texts.isEmpty()) << c.lang;
        // The title must be the very first text drawn, not merely present somewhere.
        EXPECT_QSTRING_EQ(c.captions.front(), texts.front());
        EXPECT_EQ(slip.texts(Section::PageFooter), c.footer) << c.lang;

        // The first and the last night as stored, each after its caption.
        const report::DrawnText& arrival = drawn(slip, c.captions[4]);
        const report::DrawnText& first = drawn(slip, "01/03/2026");
        const report::DrawnText& last = drawn(slip, "03/03/2026");
        EXPECT_NEAR(first.box.top(), arrival.box.top(), 0.01);
        // Together with the two checks below this fixes the order along the row: arrival caption,
        // first night, departure caption, last night, with no overlap.
        EXPECT_GT(first.box.left(), arrival.box.right());
        EXPECT_GT(drawn(slip, c.captions[5]).box.left(), first.box.right());
        EXPECT_GT(last.box.left(), drawn(slip, c.captions[5]).box.right());

        for (const char* value : {KIND2, "28/02/2026", "0101", "สมชาย ใจดี", "3100500123456",
                                  " ต.ช้างเผือก เชียงใหม่ 50300 053-111111", "ไทย",
                                  "ชายหาดทองรีสอร์ท", "99/9 หมู่ 1 ถนนเลียบชายหาด ต.บ่อผุด อ.เกาะสมุย"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(value))) << c.lang << " " << value;
        // Two signature lines, dotted.
        int dotted = 0;
        // Each comparison adds 1 when it holds. Dotted lines outside the footer are not counted.
        for (const report::DrawnShape& shape : slip.shapes())
            dotted += shape.section == Section::PageFooter && shape.line == report::LineStyle::Dotted;
        EXPECT_EQ(dotted, 2);
    }
}

TEST_F(StayPrintTest, SlipFollowsLogoMarginsAndTheViewSetting)
{
    settings("line4 = '1', prn_top = 2, prn_left = 6");
    // View "1" sends the slip straight to the printer, while "0" further down shows it on screen,
    // as with the bills.
    ASSERT_TRUE(cguest_bill::printSlip(db, KIND1, "0", "1"));
    EXPECT_EQ(reports->last().output, report::Output::Printer);
    const report::Capture& logo = reports->last().capture;
    EXPECT_EQ(count(logo, report::Element::Kind::Picture), 1);
    EXPECT_NEAR(drawn(logo, "ชายหาดทองรีสอร์ท").box.left(), 6 + 1 + report::px(104), 0.01);
    EXPECT_NEAR(drawn(logo, "ชายหาดทองรีสอร์ท").box.top(), 2 + 1 + report::px(41), 0.01);

    // Only the logo changes; the margins of 2 and 6 set above stay in force, so the name moves
    // from 104 to 32 pixels behind the same 6 + 1.
    settings("line4 = '0'");
    ASSERT_TRUE(cguest_bill::printSlip(db, KIND1, "0", "0"));
    const report::Capture& plain = reports->last().capture;
    EXPECT_EQ(count(plain, report::Element::Kind::Picture), 0);
    EXPECT_NEAR(drawn(plain, "ชายหาดทองรีสอร์ท").box.left(), 6 + 1 + report::px(32), 0.01);

    reports->clear();
    // A layout other than "0", or a view other than "0" and "1", prints nothing and returns false.
    // Unlike the receipt, the slip shows no message for layouts "1" and "2".
    for (const auto& [line5, view1] : {std::pair{"1", "0"}, {"2", "1"}, {"0", "2"}, {"0", ""}})
        EXPECT_FALSE(cguest_bill::printSlip(db, KIND1, line5, view1)) << line5 << view1;
    EXPECT_EQ(reports->count(), 0u);
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(StayPrintTest, SlipAfterAnotherBillShowsItsOwnGuest)
{
    // This guest has no address, postcode or telephone, so anything of that kind on the slip would
    // belong to someone else.
    folder->exec("insert into customer (cust_no, cust_name, cust_card, cust_add3) values "
                 "('C0002', 'John Smith', 'P1234567', 'British')");
    // Only the link changes; the header still stores the first guest's name. The slip must
    // therefore take the name from the customer row.
    folder->exec("update invoice set cust_no = 'C0002' where inv_no = :no", {{"no", KIND1}});
    // Fills the print globals with the first guest just before the slip is made, so any text left
    // in them would show up on it.
    cfprndo4s::printBill(BillPrint::Invoice, db, KIND2, "0", "0");
    cguest_bill::printSlip(db, KIND1, "0", "0");
    // Holds the texts of the last print only; the bill before it did contain the first guest's
    // name.
    const QStringList texts = reports->texts();
    for (const char* value : {"John Smith", "P1234567", "British"})
        EXPECT_TRUE(texts.contains(value)) << value;
    EXPECT_FALSE(texts.contains("สมชาย ใจดี"));

    // A guest no longer in the register: the guest fields print empty.
    folder->exec("delete from customer where cust_no = 'C0002'");
    // The globals now hold the second guest from the slip before, so this also shows that a
    // missing customer row clears them for the print and does not leave them standing.
    cguest_bill::printSlip(db, KIND1, "0", "0");
    EXPECT_FALSE(reports->texts().contains("P1234567"));
    EXPECT_FALSE(reports->texts().contains("John Smith"));
}

TEST_F(StayPrintTest, StartUpMakesACheckInSlipForm)
{
    // Removes any form made earlier, so the one found below must come from constructing the main
    // window.
    cguest_bill::guest_bill.reset();
    cmain::Tmain window;
    ASSERT_TRUE(cguest_bill::guest_bill);
    // The form exists before any document has been chosen, so its snapshot is empty, yet its paper
    // size is already set.
    EXPECT_TRUE(cguest_bill::guest_bill->snapshot().header.isEmpty());
    EXPECT_EQ(cguest_bill::guest_bill->RLReport1().paper, QSizeF(210, 137));
}

}  // namespace

/*
 * Extends the shared period report with times of day, a staff or customer search and a sort choice
 * for sales lines. The radio groups drive the captions and the search field through their click
 * handlers, which also run when code sets an item. query() then reads the controls into one
 * SalesQuery, and the line statement, the discount statement and the row order are all derived
 * from it. The handlers must be connected before an item is first set, and the order of the
 * settings in firstActivation decides what the user finds on opening.
 */
#include "reports/crbuy_sale_name.h"

#include "core/myVar.h"
#include "platform/controls.h"
#include "platform/conversions.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace crbuy_sale_name {

QPointer<Trbuy_sale_name> rbuy_sale_name;

namespace {

using captions::Texts;

// Keys are control names; a name followed by # and a number is an item of that radio group,
// counted from 0, and RadioGroup2 or RadioGroup3 alone is the group's title. RadioGroup1 has no
// title row because RadioGroup2Click sets its title by search type.
const captions::Row CAPTIONS[] = {
    {"SpeedButton4", {"รายงาน 1", "Report &1", "ຮາຍງານ &1"}},
    {"Button_CSV", {"Export  CSV", "Export CSV", "Export CSV"}},
    {"SpeedButton3", {"&ประมวลผล", "&Process", "&Process"}},
    {"SpeedButton2", {"เ&ลิก", "E&xit", "E&xit"}},
    {"Label1", {"ตั้งแต่วันที่", "Begin Date", "ຕັ້ງແຕ່ວັນທີ່"}},
    {"Label14", {"เวลา", "Time", "ເວລາ"}},
    {"Label2", {"ถึงวันที่", "End Date", "ສິ້ນສຸດວັນທີ່"}},
    {"Label15", {"เวลา", "Time", "ເວລາ"}},
    {"Label31", {"สนง / สาขา", "Office/Branch", "ສນງ./ສາຂາ"}},
    {"Label13", {"", "Search...", "Search..."}},
    {"RadioGroup1#0", {"รหัส", "Code", "ລະຫັດ"}},
    {"RadioGroup1#1", {"ชื่อ", "Name", "ຊື່"}},
    {"RadioGroup1#2", {"ทั้งหมด", "All", "ທິ້ງຫມດ"}},
    {"RadioGroup2", {"  ประเภทค้นหา     ", " Type Search ", " ການຕ້ນຫາ "}},
    {"RadioGroup2#0", {"พนักงาน", "Sale", "ພະນັກງານ"}},
    {"RadioGroup2#1", {"ลูกค้า", "Customer", "ລຼກຄ້າ"}},
    {"RadioGroup3", {"จัดเรียงโดย  ", " Order By ", " ຈັດຮຽງໂດຍ "}},
    {"RadioGroup3#0", {"ใบสำคัญ", "Bill No.", "ເລກບຶລ"}},
    {"RadioGroup3#1", {"วันที่", "Date", "ວັນທີ່"}},
    {"RadioGroup3#2", {"เวลา", "Time", "ເວລາ"}},
    {"RadioGroup3#3", {"พนักงาน", "Sale", "ພະນັກງານ"}},
    {"RadioGroup3#4", {"ลูกค้า", "Customer", "ລຼກຄ້າ"}},
    {"RadioGroup3#5", {"รหัสสินค้า", "Product Id.", "ລະຫັດສຶນຄ້າ"}},
    {"RadioGroup3#6", {"ชื่อสินค้า", "Product Name", "ຊື່ສຶນຄ້າ"}},
    {"Label11", {"รวม", "Sum", "ລວມ"}},
    {"Label9", {"ส่วนลดรวม/บาท", "Disc Bath", "ລົດລວມ"}},
    {"Label4", {"หลังหักส่วนลด", "After Disc", "ຫລິງລົດລວມ"}},
    {"Label3", {"ภาษี", "Tax", "ພາສີ"}},
    {"Label5", {"รวมสุทธิ", "Grand Total", "ລວມສູດທິ"}},
};

// The window caption and the search-by caption by search type: staff,
// customer.
const Texts WINDOW[] = {
    {"  รายงานการขายตามวันที่ - เวลา และพนักงาน", " Report Sell By Date Time and Sale ",
     " ຮາຍງານຂາຍຕາມວັນທີ່ ເວລາ ແລະພະນັກງານ"},
    {"  รายงานการขายตามวันที่ - เวลา และลูกค้า", " Report Sell By Date Time and Customer ",
     " ຮາຍງານຂາຍຕາມວັນທີ່ ເວລາ ແລະລຼກຄ້າ"},
};
// Indexed like WINDOW by search type, 0 for staff and 1 for customer, so the two tables must keep
// the same order.
const Texts SEARCH_BY[] = {
    {"กำหนดพนักงานโดย", "Group Sale By", "ກຳຫນົດພະນັກງານໂດຍ"},
    {"กำหนดลูกค้าโดย", "Group Customer By", "ກຳຫນົດລຼກຄ້າໂດຍ"},
};

constexpr const char* MONEY = "###,###,##0.00";

const reports::GridColumn COLUMNS[] = {
    {"INV_NO", {"เลขใบสำคัญ", "Bill No", "ເລກບຶລ"}},
    {"INV_DATE", {"วันที่", "Date", "ວັນທີ່"}},
    {"INV_TIME", {"เวลา", "Time", "ເວລາ"}},
    {"CUST_NO", {"รหัสลูกค้า", "Cust ID.", "ລະຫັດລຼກຄ້າ"}, "", false},
    {"CUST_NAME", {"ชื่อลูกค้า", "Cust Name", "ຊື່ລຼກຄ້າ"}},
    {"SALE_NO", {"รหัสพนักงาน", "Sale ID.", "ລະຫັດ ພນງ."}, "", false},
    {"SALE_NAME", {"ชื่อพนักงาน", "Sale Name", "ຊື່ ພນງ."}},
    {"PRO_NO", {"รหัสสินค้า", "Product Id.", "ລະຫັດສິນຄ້າ"}},
    {"PRO_NAME", {"รายการสินค้า", "Product Name", "ຮາຍການສິນຄ້າ"}},
    {"PRO_QTY", {"จำนวน", "Qty", "ຈຳນວນ"}},
    {"UNIT_PRICE", {"ราคา@หน่วย", "Unit Price", "ລາຄາ/ຫນ່ວຍ"}},
    {"Tt_price", {"เป็นเงิน", "Price", "ເປັນເງິນ"}, MONEY},
    {"DISCOUNT_1", {"ลด%", "Disc%", "ລົດ %"}},
    {"Total_price", {"รวม", "Sub Total", "ລວມ"}, MONEY, false},
    {"", {"Commiss %", "Com %", ""}, "", false},
    {"Total_rate_vat", {"ภาษี", "Tax", ""}, MONEY, false},
    {"PRICE", {"รวมสุทธิ", "Total", ""}},
    {"PRO_UNIT", {"หน่วยนับ", "Unit", ""}, "", false},
};

// One file name serves both search types, so it goes into the setup and csvFileName needs no
// override.
const Texts CSV_FILES = {"สรุปการขายตามวันที่-เวลา และพนักงาน.csv",
                         "Product_out_stock_by_Date_Time_Sale.csv", ""};

reports::ReportSetup screenSetup()
{
    reports::ReportSetup s;
    s.size = {1060, 660};
    s.captions = CAPTIONS;
    s.fields = FIELDS;
    s.columns = COLUMNS;
    s.totals = {"Total_price", "Total_rate_vat"};
    s.modeGlobal = &myVar::M_RBUY_SALE_NAME;
    s.csvFiles = CSV_FILES;
    return s;
}

platform::RadioGroup* group(QWidget* parent, const char* name, const QStringList& items)
{
    // Choosing an item in code acts as a click, as the screen's own choices do.
    auto* made = platform::named(
        new platform::RadioGroup(parent, platform::RadioGroup::CodeChoice::AsClick), name);
    made->setItems(items);
    return made;
}

QLineEdit* edit(QWidget* parent, const char* name, const QString& text = QString())
{
    return platform::named(new QLineEdit(text, parent), name);
}

}  // namespace

Trbuy_sale_name::Trbuy_sale_name(QWidget* parent) : ReportScreen(screenSetup(), parent)
{
    Label14 = platform::named(new QLabel(this), "Label14");
    Label15 = platform::named(new QLabel(this), "Label15");
    // With these defaults the period covers whole days. query() appends the text to the date key
    // as typed, so the hh:mm:ss form matters.
    Edit2 = edit(this, "Edit2", QStringLiteral("00:00:00"));
    Edit3 = edit(this, "Edit3", QStringLiteral("23:59:59"));
    periodGrid()->addWidget(Label14, 0, 2);
    periodGrid()->addWidget(Edit2, 0, 3);
    periodGrid()->addWidget(Label15, 1, 2);
    periodGrid()->addWidget(Edit3, 1, 3);

    // Staff must stay first: the handlers and query() test for index 0 and take any other index as
    // customer.
    RadioGroup2 = group(this, "RadioGroup2", {QStringLiteral("พนักงาน"), QStringLiteral("ลูกค้า")});
    // The order is fixed by query(), which reads index 0 as code, 1 as name and the rest as all.
    RadioGroup1 = group(this, "RadioGroup1",
                        {QStringLiteral("รหัส"), QStringLiteral("ชื่อ"), QStringLiteral("ทั้งหมด")});
    Label13 = platform::named(new QLabel(this), "Label13");
    Edit1 = edit(this, "Edit1");
    auto* search = new QVBoxLayout;
    search->addWidget(RadioGroup1);
    search->addWidget(Label13);
    search->addWidget(Edit1);
    search->addStretch(1);
    // The item positions must match the values of Sort, because firstActivation converts a Sort
    // value to an index and query() passes the index on unchanged.
    RadioGroup3 = group(this, "RadioGroup3",
                        {QStringLiteral("ใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("เวลา"),
                         QStringLiteral("พนักงาน"), QStringLiteral("ลูกค้า"),
                         QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า")});
    RadioGroup3->setColumns(2);
    filterRow()->addWidget(RadioGroup2, 0, Qt::AlignTop);
    filterRow()->addLayout(search);
    filterRow()->addWidget(RadioGroup3, 0, Qt::AlignTop);
    filterRow()->addStretch(1);

    SpeedButton4 = addPrintButton("SpeedButton4", [this] {
        return RLReport1(rows(), myVar::M_LANGQUE, footerTexts());
    });

    // Connected before the first setItemIndex below, as that call counts as a click; connected
    // later, the handler would miss it and the titles would not follow the starting type.
    connect(RadioGroup2, &platform::RadioGroup::clicked, this, &Trbuy_sale_name::RadioGroup2Click);
    connect(RadioGroup1, &platform::RadioGroup::clicked, this, &Trbuy_sale_name::RadioGroup1Click);
    connect(RadioGroup3, &platform::RadioGroup::clicked, this, &Trbuy_sale_name::RadioGroup3Click);
    for (QLineEdit* field : {Edit1, Edit2, Edit3})
        processOnEnter(field);

    // The search type starts at the mode the menu gave.
    RadioGroup2->setItemIndex(convert::StrToIntDef(myVar::M_RBUY_SALE_NAME, 0));
}

void Trbuy_sale_name::firstActivation()
{
    const QString& language = myVar::M_LANGQUE;
    // The direct call sets the titles for the current type even when no choice changes.
    if (Tag == 1) {
        RadioGroup2Click();
        RadioGroup3->setItemIndex(int(Sort::ProductName));
    }
    if (language == QLatin1String("1") || language == QLatin1String("2")) {
        // The groups start again at their first items, so English and Lao
        // screens open on the staff.
        RadioGroup2->setItemIndex(0);
        RadioGroup1->setItemIndex(0);
        RadioGroup3->setItemIndex(0);
    }
    // Comes after the language block, which resets the sort to its first item, so every language
    // opens sorted by product name.
    RadioGroup3->setItemIndex(int(Sort::ProductName));
    // Has to follow the resets above: item 0 is a code search and shows the search field, while
    // this choice runs RadioGroup1Click again and hides it. With mode 1, a Thai screen opens on
    // customer and all, an English one on staff and all.
    RadioGroup1->setItemIndex(int(SearchBy::All));
}

void Trbuy_sale_name::RadioGroup2Click()
{
    const int type = RadioGroup2->itemIndex() == 0 ? 0 : 1;
    const QString& language = myVar::M_LANGQUE;
    setWindowTitle(captions::caption(WINDOW[type], language));
    RadioGroup1->setTitle(captions::caption(SEARCH_BY[type], language));
}

// Also runs through RadioGroup3Click, so a new sort choice during a code or name search empties
// the search text and moves the focus there too.
void Trbuy_sale_name::RadioGroup1Click()
{
    const bool all = RadioGroup1->itemIndex() == int(SearchBy::All);
    Edit1->setVisible(!all);
    Label13->setVisible(!all);
    // Returns before the text is cleared, so an earlier text can stay in the hidden field; query()
    // still copies it, but with a search by all.
    if (all)
        return;
    // Language 0 is Thai, whose label is left blank here just as in CAPTIONS.
    Label13->setText(myVar::M_LANGQUE == QLatin1String("0") ? QString()
                                                             : QStringLiteral("Search..."));
    Edit1->clear();
    Edit1->setFocus();
}

// Copies the clicked row's code or name into the search field, so the next Process can be narrowed
// to that person. With customer (1) and name (1) chosen, FIELD[1][1] gives CUST_NAME.
void Trbuy_sale_name::DBGrid1CellClick()
{
    static const char* const FIELD[2][2] = {{"SALE_NO", "SALE_NAME"}, {"CUST_NO", "CUST_NAME"}};
    const int by = RadioGroup1->itemIndex();
    // Doubles as the bounds check for FIELD, whose second index has room for 0 and 1; Code and
    // Name must keep those values.
    if (by != int(SearchBy::Code) && by != int(SearchBy::Name)) {
        Edit1->clear();
        return;
    }
    const int type = RadioGroup2->itemIndex() == 0 ? 0 : 1;
    Edit1->setText(currentText(QString::fromLatin1(FIELD[type][by])));
}

SalesQuery Trbuy_sale_name::query() const
{
    SalesQuery q;
    // Date and time join into one key, so the period is a single span: from day 1 at 22:00:00 to
    // day 2 at 06:00:00 takes in the whole night, not those hours of each day.
    q.fromKey = fromKey() + Edit2->text();
    q.toKey = toKey() + Edit3->text();
    q.branch = myVar::M_BRANCH;
    q.haveVat = myVar::MHAVE_VAT;
    q.type = RadioGroup2->itemIndex() == 0 ? SearchType::Staff : SearchType::Customer;
    const int by = RadioGroup1->itemIndex();
    // A group without a chosen item falls through to all, so the search text then sets no limit by
    // code or name.
    q.by = by == 0 ? SearchBy::Code : by == 1 ? SearchBy::Name : SearchBy::All;
    q.text = Edit1->text();
    q.sort = RadioGroup3->itemIndex();
    return q;
}

reports::Statement Trbuy_sale_name::lineStatement() const
{
    return crbuy_sale_name::lineStatement(query());
}

std::optional<reports::Statement> Trbuy_sale_name::discountStatement() const
{
    return crbuy_sale_name::discountStatement(query());
}

QString Trbuy_sale_name::rowOrder() const
{
    // Built from the same query as the statements, so the order follows the sort chosen at the
    // time of the call.
    return crbuy_sale_name::rowOrder(query());
}

void Trbuy_sale_name::calculate(reports::CalcRow& row) const
{
    crbuy_sale_name::calculate(row, myVar::MHAVE_VAT, myVar::MTYPE_VAT);
}

}  // namespace crbuy_sale_name

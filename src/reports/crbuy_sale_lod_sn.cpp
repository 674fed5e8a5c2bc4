/*
 * Turns the shared period report into a listing of purchase or sale lines, with the screen's Tag
 * choosing between them. modeOf reduces Tag to an index of 0 or 1, which picks the captions, the
 * office list, the document family and the CSV name. query() gathers the period, the branch and
 * the VAT setting, and the line and discount statements are both built from it, so the two cover
 * the same selection. Tag and the VAT setting must be in place before those statements are asked
 * for.
 */
#include "reports/crbuy_sale_lod_sn.h"

#include "core/myVar.h"

#include <QPushButton>
#include <QTableView>

namespace crbuy_sale_lod_sn {

QPointer<Trbuy_sale_lod_sn> rbuy_sale_lod_sn;

namespace {

using captions::Texts;

const captions::Row CAPTIONS[] = {
    {"SpeedButton4", {"รายงาน 1", "Report&1", "ຮາຍງານ"}},
    {"SpeedButton5", {"รายงาน (S/N)", "Report(S/N)", "ຮາຍງານ(S/N)"}},
    {"SpeedButton8", {"Export CSV", "Export CSV", "Export CSV"}},
    {"SpeedButton3", {"&ประมวลผล", "&Process", "&Process"}},
    {"SpeedButton2", {"เ&ลิก", "E&xit", "E&xit"}},
    {"Button1", {"S-H S/n", "S-H S/n", "S-H S/n"}},
    {"Button2", {"S-H Attrib", "S-H Attrib", "S-H Attrib"}},
    {"Label1", {"ตั้งแต่วันที่", "Begin Date", "ຕັ້ງແຕ່ວັນທີ່"}},
    {"Label2", {"ถึงวันที่", "End Date", "ສິ້ນສຸດວັນທີ່"}},
    {"Label31", {"ต้องการดู สนง / สาขา", "Office/Branch", "ສນງ./ສາຂາ"}},
    {"Label11", {"รวม", "Sum", "ລວມ"}},
    {"Label9", {"ส่วนลดรวมบาท", "Disc Bath", "ສ່ວນລົດ"}},
    {"Label4", {"หลังหักส่วนลดรวมบาท", "After Disc", "ຫລັງສ່ວນລົດ"}},
    {"Label3", {"ภาษี", "Tax", "ພາສີ"}},
    {"Label5", {"รวมสุทธิ", "Grand Total", "ລວມສູດທິ"}},
};

// The window caption by mode: purchases, sales.
const Texts WINDOW[] = {
    {"รายการซื้อ- โดยนำเข้า โดย S/N ", "In stock by S/N", "ຊື້ By S/N"},
    {"รายการขาย-จำหน่ายโดย S/N  ", "Out stock", "ຂາຍ By S/N"},
};

// Grid column 3 shows the counterparty: the vendor or the customer.
constexpr int COUNTERPARTY_COLUMN = 3;
const Texts COUNTERPARTY[] = {
    {"ผู้ขาย", "Supp.", "ຜຼ້ຂາຍ"},
    {"ลูกค้า", "Cust.", "ລຼກຄ້າ"},
};
// Zero-based positions in COLUMNS: ATTRIB is entry 5 and ATTRIB2 entry 6. A column inserted before
// them shifts these numbers, and the toggle buttons would then act on the wrong columns.
constexpr int SERIAL_COLUMN = 5;
constexpr int DETAIL_COLUMN = 6;

const reports::GridColumn COLUMNS[] = {
    {"OF_NO", {"สนง", "Off.", "ສນງ."}},
    {"INV_NO", {"เลขใบสำคัญ", "Bill No", "ເລກທີ່"}},
    {"INV_DATE", {"วันที่", "Date", "ວັນທີ່"}},
    {"CUST_NAME", {"ผู้ขาย", "Supp.", "ຜຼ້ຂາຍ"}},
    {"PRO_NAME", {"รายการสินค้า", "Descript", "ຮາຍການສິນຄ້າ"}},
    {"ATTRIB", {"S/N", "S/N", "Lot-S/N"}},
    {"ATTRIB2", {"รายละเอียด", "รายละเอียด", "Rem."}},
    {"PRO_QTY", {"จำนวน", "Qty", "ຈຳນວນ"}, "#,##0.00"},
    {"tt_price", {"เป็นเงิน", "Price", "ເປ໊ນເງຶນ"}, "#,##0.00"},
    {"DISCOUNT", {"ลด%", "disc%", "ລົດ%"}},
    {"Total_price", {"รวม", "Sub Total", "ລວມ"}, "#,##0.00"},
    {"Total_rate_vat", {"มูลค่าภาษี", "Tax", "ພາສີ"}, "#,##0.00"},
    {"TOTAL", {"รวมสุทธิ", "Total", "รวมสุทธิ"}, "#,##0.00"},
    {"REF_ORDER", {"อ้างถึง", "Reference", "อ้างถึง"}},
    {"PRO_UNIT", {"หน่วยนับ", "", ""}, "", false},
};

// The CSV file by mode.
const Texts CSV_FILES[] = {
    {"รายการซื้อ.csv", "Report_Buy.csv", ""},
    {"รายการขาย.csv", "Report_Sale.csv", ""},
};

// Mode 0 lists purchases; any other sales.
int modeOf(int tag)
{
    // A Tag of 2 or -1 also gives 1, so the result can index the two-entry text tables without a
    // range check.
    return tag == 0 ? 0 : 1;
}

reports::ReportSetup screenSetup()
{
    reports::ReportSetup s;
    s.size = {1000, 620};
    s.captions = CAPTIONS;
    s.fields = FIELDS;
    s.columns = COLUMNS;
    s.totals = {"Total_price", "Total_rate_vat"};
    s.totalsMask = "#,##0.00";
    // The listing keeps its totals to itself.
    s.sharedTotals = false;
    s.modeGlobal = &myVar::M_RBUY_SALE_SN;
    s.csvButton = "SpeedButton8";
    return s;
}

}  // namespace

Trbuy_sale_lod_sn::Trbuy_sale_lod_sn(QWidget* parent) : ReportScreen(screenSetup(), parent)
{
    // The function captures the screen and not its data, so the rows, Tag and language are those
    // of the moment it runs.
    SpeedButton4 = addPrintButton("SpeedButton4", [this] {
        return RLReport1(rows(), Tag, myVar::M_LANGQUE, footerTexts());
    });
    SpeedButton5 = addPrintButton("SpeedButton5", [this] {
        return RLReport2(rows(), Tag, myVar::M_LANGQUE, footerTexts());
    });
    Button1 = addButton("Button1");
    Button2 = addButton("Button2");
    connect(Button1, &QPushButton::clicked, this, &Trbuy_sale_lod_sn::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Trbuy_sale_lod_sn::Button2Click);
}

void Trbuy_sale_lod_sn::firstActivation()
{
    const QString& language = myVar::M_LANGQUE;
    const int mode = modeOf(Tag);
    setWindowTitle(captions::caption(WINDOW[mode], language));
    // COLUMNS starts with the vendor title in column 3; in mode 1 this replaces it with the
    // customer title.
    setColumnTitle(COUNTERPARTY_COLUMN, captions::caption(COUNTERPARTY[mode], language));
}

void Trbuy_sale_lod_sn::readSettings(reports::ReadTransaction& moment)
{
    // value(0) gives an empty string when there is no first text, and query() then passes that on.
    MHAVE_VAT_SETTING =
        moment.firstTexts({QStringLiteral(" select have_vat from zelvosys"), {}}).value(0);
}

QString Trbuy_sale_lod_sn::officeListSql() const
{
    return QString::fromLatin1(modeOf(Tag) == 0 ? reports::PURCHASE_OFFICES
                                                : reports::SALES_OFFICES);
}

LineQuery Trbuy_sale_lod_sn::query() const
{
    return {modeOf(Tag) == 0 ? reports::Family::Purchases : reports::Family::Sales, fromKey(),
            toKey(), myVar::M_BRANCH, MHAVE_VAT_SETTING};
}

reports::Statement Trbuy_sale_lod_sn::lineStatement() const
{
    // The namespace qualifier is needed: inside the class the bare name finds this member, which
    // takes no argument, and the call would not compile.
    return crbuy_sale_lod_sn::lineStatement(query());
}

std::optional<reports::Statement> Trbuy_sale_lod_sn::discountStatement() const
{
    return crbuy_sale_lod_sn::discountStatement(query());
}

void Trbuy_sale_lod_sn::calculate(reports::CalcRow& row) const
{
    // The amounts use the global VAT values, while the selection in query() uses the value of the
    // settings row. Here query() serves just to supply the family.
    crbuy_sale_lod_sn::calculate(row, query().family, myVar::MHAVE_VAT, myVar::MTYPE_VAT);
}

QString Trbuy_sale_lod_sn::csvFileName() const
{
    return captions::message(CSV_FILES[modeOf(Tag)], myVar::M_LANGQUE);
}

void Trbuy_sale_lod_sn::Button1Click()
{
    toggleColumn(SERIAL_COLUMN);
}

void Trbuy_sale_lod_sn::Button2Click()
{
    toggleColumn(DETAIL_COLUMN);
}

void Trbuy_sale_lod_sn::toggleColumn(int column)
{
    // Flips the grid's own state, so no separate flag has to be kept in step: one press hides a
    // shown column 5 and the next shows it again.
    DBGrid1->setColumnHidden(column, !DBGrid1->isColumnHidden(column));
}

}  // namespace crbuy_sale_lod_sn

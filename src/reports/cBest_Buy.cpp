/*
 * Sets up the shared period report as a ranking of products, adding a sort choice and a print
 * button. screenSetup reads the menu's M_BEST, the constructor keeps it in Tag, and mode() derives
 * from it the window title, the statement and the CSV name. The sort choice is read only when
 * lineStatement runs, so changing it affects the next statement built, not rows already read.
 */
#include "reports/cBest_Buy.h"

#include "core/myVar.h"
#include "platform/controls.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace cBest_Buy {

QPointer<TBest_Buy> Best_Buy;

namespace {

const captions::Row CAPTIONS[] = {
    {"SpeedButton3", {"ประมวลผล", "&Process", "&ປຮະມວລຜລ"}},
    {"SpeedButton2", {"รายงาน", "&Report", "&ຮາຍງານ"}},
    {"Button_CSV", {"Export CSV", "&Export to CSV", "&Export to CSV"}},
    {"SpeedButton1", {"เลิก", "&Exit", "&Exit"}},
    {"RadioGroup1", {" จัดเรียงโดย ", " Order By ", " ຈັດເຮຽງໂດຍ "}},
    {"RadioGroup1#0", {"จำนวน", "Quantity", "ຂຳນວນ"}},
    {"RadioGroup1#1", {"ราคา", "Price", "ຮາຄາ"}},
    {"Label1", {"ตั้งแต่วันที่", "Begin Date...", "ວິນເລີ່ມຕົ້ນ"}},
    {"Label2", {"ถึงวันที่", "End Date...", "ວັນສຶ້ນສູດ..."}},
};

// The window's caption by mode: most bought, best selling.
const captions::Texts WINDOW[] = {
    {" สินค้าที่ซื้อมาก", " Report Best buy", " ສຶນຄ້າທີ່ຊື້ມາກ"},
    {" สินค้าที่ขายดี", " Report Best Sale", " ສຶນຄ້າທີ່ຂາຍດີ"},
};

// The last two columns show the fields that calculate fills, not the raw sums sqty and st.
const reports::GridColumn COLUMNS[] = {
    {"PRO_NO", {"รหัสสินค้า", "Product No", "ລະຫັດສິນຄ້າ"}},
    {"PRO_NAME", {"ชื่อสินค้า", "Product Name", "ຊື່ອສຶນຄ້າ"}},
    {"msum_pro_qty", {"จำนวน", "QTY", "ຈຳນວນ"}, "#,##0.00"},
    {"msum_total", {"เป็นเงิน", "Amount", "ລາຄາ"}, "#,##0.00"},
};

reports::ReportSetup screenSetup()
{
    reports::ReportSetup s;
    s.size = {900, 620};
    s.at = {2, 15};
    s.captions = CAPTIONS;
    s.fields = FIELDS;
    s.columns = COLUMNS;
    s.sharedTotals = false;
    s.fixedTag = myVar::M_BEST;
    s.hasOffices = false;
    s.hasFooter = false;
    s.exitButton = "SpeedButton1";
    // This report tells an unforeseen export failure in Thai on every screen.
    s.csvFailure = {"ไม่สามารถดำเนินการได้...", "ไม่สามารถดำเนินการได้...", "ไม่สามารถดำเนินการได้..."};
    return s;
}

}  // namespace

TBest_Buy::TBest_Buy(QWidget* parent) : ReportScreen(screenSetup(), parent)
{
    // The mode is the menu's at creation, whatever M_BEST becomes later.
    Tag = setup().fixedTag;
    // The base's Exit button is reached by its qualified name because this class's own
    // SpeedButton2, still null here, hides it.
    SpeedButton1 = ReportScreen::SpeedButton2;
    RadioGroup1 = platform::named(new platform::RadioGroup(this), "RadioGroup1");
    RadioGroup1->setItems({QStringLiteral("จำนวน"), QStringLiteral("ราคา")});
    RadioGroup1->setItemIndex(int(Sort::Quantity));
    filterRow()->addWidget(RadioGroup1, 0, Qt::AlignTop);
    // The lambda runs at print time, so it takes the rows, title and language of that moment. The
    // print-out is titled with the window's title, which firstActivation sets by mode.
    SpeedButton2 = addPrintButton("SpeedButton2", [this] {
        return RLReport1(rows(), windowTitle(), myVar::M_LANGQUE);
    });
}

void TBest_Buy::firstActivation()
{
    setWindowTitle(captions::caption(WINDOW[int(mode())], myVar::M_LANGQUE));
}

reports::Statement TBest_Buy::lineStatement() const
{
    // Anything but the Amount item, even no selection (-1), sorts by quantity.
    return rankingStatement(mode(), fromKey(), toKey(), myVar::MHAVE_VAT,
                            RadioGroup1->itemIndex() == int(Sort::Amount) ? Sort::Amount
                                                                          : Sort::Quantity);
}

QString TBest_Buy::csvFileName() const
{
    return cBest_Buy::csvFileName(mode(), myVar::M_LANGQUE);
}

}  // namespace cBest_Buy

/*
 * Searches the products, lists them in one grid and shows the lots of the current product in a
 * second one, with a print-out and two CSV exports. Process runs FIND_ONE, which reads the
 * products by search choice, sort and text. Making a row current then triggers
 * DataSource1DataChange, which reads that product's lots. The print-out and the full CSV file use
 * the rows already in the grid, while the barcode export reads the database again with the choices
 * set at that moment.
 */
#include "reports/cexport_product.h"

#include "core/Nuvikfunc.h"
#include "core/myVar.h"
#include "platform/controls.h"
#include "platform/keyboard.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cexport_product {

QPointer<Texport_product> export_product;

namespace {

// A key such as "RadioGroup1#4" captions item 4 of that group, counted from 0. The numbers have to
// follow the item order given in the constructor, which is also the order of Choice and Sort.
const captions::Row CAPTIONS[] = {
    {"", {"ทะเบียนสินค้า", " Report Product", ""}},
    {"Label2",
     {"***  กำหนดราคาโดย  0 = สินค้าแบบมีจำนวน    1 = เกรดของลูกค้า",
      "Type Price 0=by Volume  1=by Customer Grade", ""}},
    {"SpeedButton8", {"รายงาน 1", "&Print1", ""}},
    {"Button1", {"Export CSV ข้อมูลสินค้าทั้งหมด", "&Export to CSV", ""}},
    {"Button2", {"Export ข้อมูลไปพิมพ์บาร์โค๊ด", "Ex&port to Print Barcode", ""}},
    {"Button3", {"ประมวลผล", "&Process", ""}},
    {"SpeedButton2", {"เลิก", "&Exit", ""}},
    {"RadioGroup1", {" ค้นหาโดย ", " Search By ", ""}},
    {"RadioGroup1#0", {"ชื่อ", "Name", ""}},
    {"RadioGroup1#1", {"ส่วนของชื่อ", "Part of Name", ""}},
    {"RadioGroup1#2", {"รหัส", "No", ""}},
    {"RadioGroup1#3", {"ส่วนของรหัส", "Part of No", ""}},
    {"RadioGroup1#4", {"กลุ่ม", "Group", ""}},
    {"RadioGroup1#5", {"ทั้งหมด", "All", ""}},
    {"RadioGroup2", {" จัด เรียงโดย  ", " Order by By ", ""}},
    {"RadioGroup2#0", {"ชื่อ", "Name", ""}},
    {"RadioGroup2#1", {"รหัส", "No", ""}},
    {"RadioGroup2#2", {"กลุ่ม", "Group", ""}},
};

// The prompt of each search choice on a Thai screen.
const char* const PROMPTS[] = {
    "ชื่อสินค้า ที่ต้องการค้นหา", "ส่วนหนึ่งของชื่อสินค้า ที่ต้องการค้นหา",
    "รหัสสินค้า ที่ต้องการค้นหา", "ส่วนหนึ่งของรหัสสินค้า ที่ต้องการค้นหา",
    "กลุ่มสินค้า ที่ต้องการค้นหา", "สินค้าทั้งหมด",
};

const char* const STOCK = "#,##0.00";
const char* const MONEY = "###,###,##0.00";

const reports::GridColumn PRODUCT_COLUMNS[] = {
    {"PRO_NO", {"รหัสสินค้า", "Product No"}},
    {"PRO_NAME", {"ชื่อสินค้า", "Product Name"}},
    {"PRO_GROUP", {"กลุ่ม", "Group"}, "", true, Qt::AlignHCenter},
    {"PRO_UNIT", {"หน่วยนับ", "Unit"}, "", true, Qt::AlignHCenter},
    {"PRO_RORDER", {"จำนวนต่ำสุดที่ต้องสั่งซื้อ", "Point to Buy"}},
    {"m_pro_total", {"จำนวนที่มี", "Total"}, STOCK},
    {"PRO_BRAND", {"ยี่ห้อ", "Brand"}, "", false},
    {"PRO_BPRICE", {"ราคาทุน", "Cost"}, MONEY, false},
    {"PRO_SPRICE", {"ราคาขาย(1)", "Price1"}, MONEY, false},
    {"PRO_SP2", {"ราคาขาย(2)", "Price2"}, MONEY, false},
    {"PRO_SP3", {"ราคาขาย(3)", "Price3"}, MONEY, false},
    {"PRO_SP4", {"ราคาขาย(4)", "Price4"}, MONEY, false},
    {"PRO_SP5", {"ราคาขาย(5)", "Price5"}, MONEY, false},
    {"WARN_TERM", {"รับประกัน", "Warranty"}, "", false},
    {"TYPE_PRICE", {"กำหนดราคาโดย", "Type Price"}, "", false},
};

const reports::GridColumn LOT_COLUMNS[] = {
    {"ATTRIB", {"Lot NO. - S/N", "Lot NO. - S/N"}},
    {"UNIT_PRICE", {"ราคาทุน", "Cost"}, MONEY},
    {"PRO_SPRICE", {"ราคาขาย(1)", "Price1"}, MONEY},
    {"PRO_SP2", {"ราคาขาย(2)", "Price2"}, MONEY},
    {"PRO_SP3", {"ราคาขาย(3)", "Price3"}, MONEY},
    {"PRO_SP4", {"ราคาขาย(4)", "Price4"}, MONEY},
    {"PRO_SP5", {"ราคาขาย(5)", "Price5"}, MONEY},
    {"m_pro_total", {"จำนวนที่มี", "Stock"}, MONEY},
    {"PRO_NO", {"รหัสสินค้า", "Product No"}, "", false},
    {"PRO_NAME", {"ชื่อสินค้า", "Product Name"}, "", false},
};

// A language other than "0" and "1" is neither Thai nor English here: it keeps the Thai captions
// of the constructor, but RadioGroup1Click gives it the English prompt.
bool thai() { return myVar::M_LANGQUE == QLatin1String("0"); }
bool english() { return myVar::M_LANGQUE == QLatin1String("1"); }

// Items go in before the choice, since an index can only select an item that exists.
platform::RadioGroup* group(QWidget* parent, const char* name, const QStringList& items,
                            int chosen)
{
    auto* made = platform::named(
        new platform::RadioGroup(parent, platform::RadioGroup::CodeChoice::AsClick), name);
    made->setItems(items);
    made->setItemIndex(chosen);
    return made;
}

QPushButton* button(QWidget* parent, const char* name)
{
    return platform::named(new QPushButton(parent), name);
}

}  // namespace

Texport_product::Texport_product(QWidget* parent) : QWidget(parent, Qt::Window)
{
    reports::setUpReportWindow(this, {1000, 680}, {15, 5});
    Database1.setDatabaseName(myVar::MPROVIDER);

    RadioGroup1 = group(this, "RadioGroup1",
                        {QStringLiteral("ชื่อ"), QStringLiteral("ส่วนของชื่อ"), QStringLiteral("รหัส"),
                         QStringLiteral("ส่วนของรหัส"), QStringLiteral("กลุ่ม"),
                         QStringLiteral("ทั้งหมด")},
                        int(Choice::All));
    RadioGroup1->setColumns(2);
    RadioGroup2 = group(this, "RadioGroup2",
                        {QStringLiteral("ชื่อ"), QStringLiteral("รหัส"), QStringLiteral("กลุ่ม")},
                        int(Sort::Name));
    Label1 = platform::named(new QLabel(QString::fromUtf8(PROMPTS[int(Choice::All)]), this),
                             "Label1");
    Edit1 = platform::named(new QLineEdit(this), "Edit1");
    Label2 = platform::named(new QLabel(this), "Label2");
    Button3 = button(this, "Button3");
    SpeedButton8 = button(this, "SpeedButton8");
    Button1 = button(this, "Button1");
    Button2 = button(this, "Button2");
    SpeedButton2 = button(this, "SpeedButton2");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    // searchRow returns the layout that holds the search controls, so the price note can be added
    // under them.
    QVBoxLayout* search = reports::searchRow(layout, RadioGroup1, RadioGroup2, Label1, Edit1);
    search->addWidget(Label2);
    search->addStretch(1);
    auto* bar = new QHBoxLayout;
    for (QPushButton* b : {Button3, SpeedButton8, Button1, Button2})
        bar->addWidget(b);
    bar->addStretch(1);
    bar->addWidget(SpeedButton2);
    layout->addLayout(bar);
    // The model is made before its grid because reportGrid takes it. FIND_ONE and
    // DataSource1DataChange later replace the rows inside the model, and the grid keeps the same
    // model while the window is in use.
    products_ = new reports::ReportModel(PRODUCT_COLUMNS, this);
    DBGrid2 = reports::reportGrid(this, "DBGrid2", products_);
    // Room for the reorder quantity's long title.
    DBGrid2->setColumnWidth(4, 180);
    layout->addWidget(DBGrid2, 3);
    lots_ = new reports::ReportModel(LOT_COLUMNS, this);
    DBGrid1 = reports::reportGrid(this, "DBGrid1", lots_);
    layout->addWidget(DBGrid1, 1);
    captions::apply(this, CAPTIONS, QStringLiteral("0"));

    connect(Button3, &QPushButton::clicked, this, &Texport_product::Button3Click);
    platform::enterMovesTo(Edit1, Button3);
    // Connected only now because RadioGroup1Click uses Label1 and Edit1, which did not exist when
    // the group got its first choice.
    connect(RadioGroup1, &platform::RadioGroup::clicked, this, &Texport_product::RadioGroup1Click);
    // Both grids share the two handlers, and these read the current row of DBGrid2. A click on a
    // lot therefore takes over the product that the lot belongs to.
    for (QTableView* grid : {DBGrid2, DBGrid1}) {
        connect(grid, &QTableView::clicked, this, &Texport_product::DBGrid2CellClick);
        connect(grid, &QTableView::doubleClicked, this, &Texport_product::DBGrid2DblClick);
    }
    // A view gets a new selection model whenever its model is set, so this connection has to
    // follow the creation of the grid and would be lost if DBGrid2 were given another model.
    connect(DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Texport_product::DataSource1DataChange);
    connect(SpeedButton8, &QPushButton::clicked, this, &Texport_product::SpeedButton8Click);
    connect(Button1, &QPushButton::clicked, this, &Texport_product::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Texport_product::Button2Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Texport_product::SpeedButton2Click);
    platform::onActivate(this, [this] { FormActivate(); });
}

// The grids and their models are children of the window and are deleted later, by the base class.
// Detaching the models first means no view still refers to a model while the children are deleted
// one after another.
Texport_product::~Texport_product()
{
    DBGrid2->setModel(nullptr);
    DBGrid1->setModel(nullptr);
}

void Texport_product::FormActivate()
{
    if (english()) {
        // The English captions on every activation; the choices start on
        // "All" and the first sort only once, so that coming back to the
        // window keeps what the user chose.
        captions::apply(this, CAPTIONS, myVar::M_LANGQUE);
        Label1->setText(QStringLiteral("Search for..."));
        products_->setTitles(myVar::M_LANGQUE);
        lots_->setTitles(myVar::M_LANGQUE);
    }
    if (!MFIRSTSHOW)
        return;
    Edit1->setFocus();
    // Printing and exporting wait for a Process that finds products; Button3Click enables the
    // buttons.
    for (QPushButton* b : {SpeedButton8, Button1, Button2})
        b->setEnabled(false);
    MFIRSTSHOW = false;
}

// Reads a statement and puts its rows into one of the two grids. On failure it returns false and
// leaves that grid's rows as they were.
bool Texport_product::showRows(reports::ReportModel* grid, const reports::Statement& statement,
                               std::span<const reports::Field> fields)
{
    std::optional<reports::ReportRows> read = reports::readReportRows(Database1, statement, fields);
    if (!read)
        return false;
    // finish needs rows that can still be changed, so it comes before they are moved into the
    // shared const object that the model holds.
    read->finish();
    grid->setRows(std::make_shared<const reports::ReportRows>(std::move(*read)));
    return true;
}

// Turns the radio index into a Choice. An index outside the items, such as -1 for no selection,
// counts as All, so callers can use the result to index a table with one entry per choice.
Choice Texport_product::choice() const
{
    const int chosen = RadioGroup1->itemIndex();
    return chosen >= 0 && chosen <= int(Choice::All) ? Choice(chosen) : Choice::All;
}

// Works like choice(), but falls back to sorting by name.
Sort Texport_product::sort() const
{
    const int chosen = RadioGroup2->itemIndex();
    return chosen >= 0 && chosen <= int(Sort::Group) ? Sort(chosen) : Sort::Name;
}

// Reads the product list and then brings the lot grid in line with it. If the product read fails,
// both grids stay as they are.
void Texport_product::FIND_ONE()
{
    // The wait cursor lasts until this object goes out of scope, so it also covers the lot read
    // that follows from choosing the first row.
    const platform::WaitCursor wait;
    const reports::Statement s = productStatement(choice(), sort(), Edit1->text());
    if (!showRows(products_, s, FIELDS))
        return;
    // The list opens on its first product, whose lines the lot grid shows.
    if (rows().isEmpty())
        DataSource1DataChange();
    else
        DBGrid2->setCurrentIndex(products_->index(0, 0));
}

void Texport_product::Button3Click()
{
    FIND_ONE();
    // Judged by the rows in the grid, not by whether the read worked: after a failed read the
    // earlier list is still there and can still be printed.
    const bool found = !rows().isEmpty();
    for (QPushButton* b : {SpeedButton8, Button1, Button2})
        b->setEnabled(found);
}

// Loads the lots of the current product. It runs on each change of the current row in DBGrid2, and
// FIND_ONE calls it directly for an empty list.
void Texport_product::DataSource1DataChange()
{
    const QModelIndex current = DBGrid2->currentIndex();
    // Without a current product the lot grid gets an empty row set, so no lots of an earlier
    // product stay on screen. It is built with LOT_FIELDS, as a real read would be.
    if (!current.isValid()) {
        lots_->setRows(std::make_shared<const reports::ReportRows>(LOT_FIELDS));
        return;
    }
    // The grid's row number is used directly as the position in rows(), so the grid has to show
    // the rows in the order they were read. Sorting inside the view would pick another product's
    // lots.
    const reports::Statement s = lotStatement(rows().text(current.row(), QStringLiteral("PRO_NO")));
    showRows(lots_, s, LOT_FIELDS);
}

void Texport_product::RadioGroup1Click()
{
    const int chosen = RadioGroup1->itemIndex();
    // Only Thai has a prompt for each choice. With item 4 chosen, a Thai screen shows PROMPTS[4],
    // the group prompt, and other languages show the same text for every item.
    if (!thai())
        Label1->setText(QStringLiteral("Search for..."));
    else if (chosen >= 0 && chosen < int(std::size(PROMPTS)))
        Label1->setText(QString::fromUtf8(PROMPTS[chosen]));
    Edit1->setFocus();
}

// Returns a field of the current product, or an empty string when no row is current, in which case
// the click handlers empty Edit1.
QString Texport_product::currentProduct(const char* field) const
{
    const QModelIndex current = DBGrid2->currentIndex();
    return current.isValid() ? rows().text(current.row(), QString::fromLatin1(field)) : QString();
}

void Texport_product::DBGrid2CellClick()
{
    // The field to copy, by Choice: both name searches take the name, both code searches the code,
    // the group search the group, and All the code. A new Choice needs an entry here and in
    // PROMPTS.
    static const char* const FIELD[] = {"PRO_NAME", "PRO_NAME", "PRO_NO",
                                        "PRO_NO",   "PRO_GROUP", "PRO_NO"};
    Edit1->setText(currentProduct(FIELD[int(choice())]));
    Edit1->setFocus();
}

void Texport_product::DBGrid2DblClick()
{
    // The first click of a double click has already run DBGrid2CellClick, so its text is replaced
    // by the name before FIND_ONE reads Edit1.
    Edit1->setText(currentProduct("PRO_NAME"));
    Edit1->setFocus();
    FIND_ONE();
}

// Prints the rows already in the grid without reading again, so choices changed since the last
// search have no effect on it.
report::Report Texport_product::printout() const
{
    return reports::titledAs(RLReport1(rows(), myVar::M_LANGQUE), this);
}

void Texport_product::SpeedButton8Click()
{
    report::preview(printout(), this);
}

void Texport_product::Button1Click()
{
    // An empty file name means there is nothing to write to, and the export ends without a message
    // from here.
    const QString name = productCsvName(myVar::M_LANGQUE);
    if (name.isEmpty())
        return;
    reports::exportCsv(name, rows());
}

void Texport_product::Button2Click()
{
    const QString name = barcodeCsvName(myVar::M_LANGQUE);
    if (name.isEmpty())
        return;
    const platform::WaitCursor wait;
    // Built from the choices and text as they stand now, so an edit made after the last Process
    // changes this file, though not the grid. The fields differ too: BARCODE_FIELDS instead of
    // FIELDS.
    const reports::Statement s = barcodeStatement(choice(), sort(), Edit1->text());
    // If the read fails, exportCsv is not called.
    if (const std::optional<reports::ReportRows> read =
            reports::readReportRows(Database1, s, BARCODE_FIELDS))
        reports::exportCsv(name, *read);
}

}  // namespace cexport_product

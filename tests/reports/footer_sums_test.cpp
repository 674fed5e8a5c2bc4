// Every line report adds up in both VAT modes: on each row the net (Sub
// Total) and the Tax make the Total, the footer's Sum and Tax are the sums
// of the rows as shown, and its Sum less the Discount plus the Tax makes the
// Grand Total, on screen, on paper and in the CSV file.

#include "core/myVar.h"
#include "documents/stay_lines.h"
#include "platform/conversions.h"
#include "purchasing/purchase_math.h"
#include "report_fixture.h"
#include "reports/crbuy_sale_lod_sn.h"
#include "reports/crbuy_sale_name.h"
#include "reports/crbuy_sale_room.h"
#include "reports/croom_history.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QTableView>
#include <algorithm>
#include <cmath>
#include <functional>

using platform::Currency;
using report::Section;
using reports::ReportScreen;

namespace {

// A line as the clerk typed it, posted with VAT included or on top.
struct TypedLine {
    double qty;
    double unitPrice;
    double discount;  // percent
    bool included;
};

// Amounts that end below the satang once their VAT is taken out, a line
// discount, and lines of both modes side by side.
const TypedLine TYPED_LINES[] = {
    {1, 2000, 0, true},   {1, 1000, 0, false},   {3, 111.11, 0, true}, {2, 5.35, 0, false},
    {1, 111.10, 10, true}, {7, 14.29, 0, false}, {1, 0.33, 0, true},
};

// What one stored line is, as the screen stored it.
struct StoredLine {
    double price;
    double tax;
    double total;
    bool included;
};

// How a report shows the lines: its three row fields, the grid columns of
// Sub Total, Tax and Total (none: the grid shows no such three), the field of
// the amount its grid shows above the Sum, its print buttons, its CSV file,
// and the VAT it counts of a line (the stored one, or rounded to the satang).
struct SummedReport {
    const char* name;
    std::function<ReportScreen*()> open;
    const char* net;
    const char* tax;
    const char* total;
    std::vector<int> gridColumns;
    const char* gridAmount;
    std::vector<const char*> printButtons;
    const char* csvFile;
    bool vatRoundedPerLine;
    bool purchases = false;
};

// A shown amount in satang ("1,869.16" is 186916).
long long satangOf(const QString& shown)
{
    return std::llround(QString(shown).remove(QLatin1Char(',')).toDouble() * 100);
}

long long satangOf(Currency amount)
{
    return amount.roundedTo2().raw() / 100;
}

// The sum of a grid's shown column of `field`, as the cells read.
long long shownColumnSum(const ReportScreen* screen, const char* field)
{
    const auto* model = static_cast<const reports::ReportModel*>(screen->DBGrid1->model());
    for (int c = 0; c < int(model->columns().size()); ++c) {
        if (qstrcmp(model->columns()[size_t(c)].field, field) != 0 || screen->DBGrid1->isColumnHidden(c))
            continue;
        long long sum = 0;
        for (int row = 0; row < model->rowCount(); ++row)
            sum += satangOf(model->index(row, c).data().toString());
        return sum;
    }
    ADD_FAILURE() << "the grid shows no column of " << field;
    return -1;
}

// The sum of a print-out's amount column: its detail texts at the right end.
long long printedAmountSum(const report::Capture& drawn)
{
    double right = -1;
    for (const report::DrawnText& t : drawn.drawn())
        if (t.section == Section::Detail)
            right = std::max(right, t.box.left());
    long long sum = 0;
    for (const report::DrawnText& t : drawn.drawn())
        if (t.section == Section::Detail && t.box.left() == right)
            sum += satangOf(t.text);
    return sum;
}

class FooterSumsTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        convert::setToday(QDate(2024, 3, 5));
        myVar::M_LANGQUE = QStringLiteral("1");
        myVar::M_LANG_BILL = QStringLiteral("1");
        // Each line tells its own mode: the setting must not matter.
        myVar::MTYPE_VAT = QStringLiteral("0");
    }

    // Every typed line as a stay of its own and as a purchase of its own, of
    // the kinds of the tax system, the first document of each with a bill
    // discount of 15.00 (which counts only without VAT).
    void storeLines(bool vat)
    {
        const int stayKind = vat ? 2 : 1;
        const int purchaseKind = vat ? 4 : 3;
        for (size_t i = 0; i < std::size(TYPED_LINES); ++i) {
            const TypedLine& t = TYPED_LINES[i];
            const QString mode = t.included ? QStringLiteral("1") : QStringLiteral("0");
            const double discount = i == 0 ? 15 : 0;

            const QString stayNo = QStringLiteral("INV%1%2%3")
                                       .arg(QLatin1String(vat ? "V" : "N"))
                                       .arg(stayKind)
                                       .arg(i + 1, 6, 10, QChar('0'));
            const cmobile::LineAmounts s =
                cmobile::lineAmounts(t.qty, t.unitPrice, t.discount, 7, stayKind, mode);
            testdocs::Header h = testdocs::stay(stayNo);
            h.inv_date = h.time_begin = h.time_end = QStringLiteral("05/03/2024");
            h.inv_time = QStringLiteral("10:00:00");
            h.accessory_no = QStringLiteral("101");
            h.discount = discount;
            testdocs::addHeader(*folder, testdocs::Book::Sales, h);
            testdocs::addLine(*folder, testdocs::Book::Sales,
                              {.inv_no = stayNo, .of_no = QStringLiteral("000"),
                               .pro_no = QStringLiteral("101"), .pro_name = QStringLiteral("Room 101"),
                               .pro_type = 0, .pro_qty = t.qty, .pro_unit = QStringLiteral("night"),
                               .unit_price = t.unitPrice, .discount = t.discount, .v_status = mode,
                               .price = s.price, .tax_rate = 7, .tax = s.tax, .total = s.total,
                               .type_price = QStringLiteral("1")});
            stays[stayNo] = {s.price, s.tax, s.total, t.included};

            // The purchase screen stores "0" in v_status whatever the mode.
            const QString purchaseNo = QStringLiteral("ORD%1%2%3")
                                           .arg(QLatin1String(vat ? "V" : "N"))
                                           .arg(purchaseKind)
                                           .arg(i + 1, 6, 10, QChar('0'));
            const cInstock::LineAmounts p = cInstock::lineAmounts(
                purchaseKind, mode,
                {Currency::fromDouble(t.qty), Currency::fromDouble(t.unitPrice),
                 Currency::fromDouble(t.discount), Currency::fromDouble(7)});
            testdocs::addHeader(*folder, testdocs::Book::Purchases,
                                {.inv_no = purchaseNo, .inv_date = QStringLiteral("05/03/2024"),
                                 .cust_no = QStringLiteral("V01"),
                                 .cust_name = QStringLiteral("Supplier"), .discount = discount});
            testdocs::addLine(*folder, testdocs::Book::Purchases,
                              {.inv_no = purchaseNo, .of_no = QStringLiteral("000"),
                               .pro_no = QStringLiteral("P01"), .pro_name = QStringLiteral("Soap"),
                               .pro_type = 1, .pro_qty = t.qty, .pro_unit = QStringLiteral("box"),
                               .unit_price = t.unitPrice, .discount = t.discount,
                               .v_status = QStringLiteral("0"), .price = p.price.toDouble(),
                               .tax_rate = 7, .tax = p.tax.toDouble(), .total = p.total.toDouble(),
                               .stk_post = 2, .type_price = QStringLiteral("1")});
            purchases[purchaseNo] = {p.price.toDouble(), p.tax.toDouble(), p.total.toDouble(),
                                     t.included};
        }
    }

    template <class Screen>
    ReportScreen* opened()
    {
        Screen* screen = open<Screen>();
        setPeriod(screen, QDate(2024, 3, 1), QDate(2024, 3, 31));
        return screen;
    }

    std::vector<SummedReport> summedReports()
    {
        const auto listing = [this](const char* mode) {
            return [this, mode] {
                myVar::M_RBUY_SALE_SN = QString::fromLatin1(mode);
                return opened<crbuy_sale_lod_sn::Trbuy_sale_lod_sn>();
            };
        };
        const char* const sharedFile = "Product_out_stock_by_Date_Time_Sale.csv";
        return {
            {"purchase listing", listing("0"), "Total_price", "Total_rate_vat", "TOTAL",
             {10, 11, 12}, "Total_price", {"SpeedButton4", "SpeedButton5"}, "Report_Buy.csv", false,
             true},
            {"sales listing", listing("1"), "Total_price", "Total_rate_vat", "TOTAL",
             {10, 11, 12}, "Total_price", {"SpeedButton4", "SpeedButton5"}, "Report_Sale.csv", false},
            {"sales by date",
             [this] {
                 myVar::M_RBUY_SALE_NAME = QStringLiteral("1");
                 return opened<crbuy_sale_name::Trbuy_sale_name>();
             },
             "Total_price", "Total_rate_vat", "total_all", {}, "PRICE", {"SpeedButton4"}, sharedFile,
             true},
            {"room income", [this] { return opened<crbuy_sale_room::Trbuy_sale_room>(); },
             "total_price", "total_rate_vat", "total_all", {}, "PRICE", {"SpeedButton4"}, sharedFile,
             true},
            {"room use", [this] { return opened<croom_history::Troom_history>(); }, "total_price",
             "total_rate_vat", "total_all", {}, "PRICE", {"SpeedButton4"}, sharedFile, true},
        };
    }

    // Checks one report over the stored lines under the tax system.
    void check(const SummedReport& r, bool vat)
    {
        SCOPED_TRACE(std::string(r.name) + (vat ? " with VAT" : " without VAT"));
        ReportScreen* screen = r.open();
        ASSERT_TRUE(process(screen));
        const reports::ReportRows& rows = screen->rows();
        const QHash<QString, StoredLine>& stored = r.purchases ? purchases : stays;
        ASSERT_EQ(rows.count(), int(stored.size()));

        // What the lines cost and their net, from the stored amounts alone,
        // and the rows' net and VAT as their columns show them.
        Currency cost, net, tax;
        long long shownNets = 0, shownTaxes = 0;
        for (int row = 0; row < rows.count(); ++row) {
            const StoredLine line = stored.value(rows.text(row, "INV_NO"));
            Currency lineVat = vat ? Currency::fromDouble(line.tax) : Currency();
            if (r.vatRoundedPerLine)
                lineVat = lineVat.roundedTo2();
            const Currency price = Currency::fromDouble(line.price);
            const Currency lineNet = line.included ? price - lineVat : price;
            cost += lineNet + lineVat;
            net += lineNet;
            tax += lineVat;

            const double shownNet = rows.number(row, r.net);
            EXPECT_NEAR(shownNet, lineNet.toDouble(), 1e-9) << "row " << row;
            shownNets += satangOf(convert::FormatFloat(QStringLiteral("#,##0.00"), shownNet));
            shownTaxes += satangOf(convert::FormatFloat(QStringLiteral("#,##0.00"), rows.number(row, r.tax)));
            EXPECT_NEAR(shownNet + rows.number(row, r.tax), rows.number(row, r.total), 1e-9)
                << "row " << row;
            if (!r.gridColumns.empty()) {
                QAbstractItemModel* grid = screen->DBGrid1->model();
                const auto cell = [&](int c) {
                    return satangOf(grid->index(row, r.gridColumns[size_t(c)]).data().toString());
                };
                EXPECT_EQ(cell(0) + cell(1), cell(2)) << "grid row " << row;
            }
        }
        const Currency disc = vat ? Currency() : Currency::fromDouble(15);

        const QStringList shown = footer(screen);
        ASSERT_EQ(shown.size(), 5);
        const long long sum = satangOf(shown[0]), discount = satangOf(shown[1]),
                        afterDisc = satangOf(shown[2]), footerTax = satangOf(shown[3]),
                        grand = satangOf(shown[4]);
        EXPECT_EQ(sum - discount + footerTax, grand) << shown.join(" | ").toStdString();
        EXPECT_EQ(afterDisc, sum - discount);
        EXPECT_EQ(grand, satangOf(cost - disc)) << "the grand total is what the lines cost";
        EXPECT_EQ(footerTax, satangOf(tax));
        EXPECT_EQ(discount, satangOf(disc));
        EXPECT_LE(std::llabs(sum - satangOf(net)), 1) << "the sum is the lines' net";
        EXPECT_EQ(sum, shownNets) << "the sum is the sum of the rows shown";
        EXPECT_EQ(footerTax, shownTaxes) << "the tax is the sum of the rows shown";
        EXPECT_EQ(shownColumnSum(screen, r.gridAmount), sum) << "the grid's amounts add up to the sum";

        for (const char* button : r.printButtons) {
            screen->findChild<QPushButton*>(QString::fromLatin1(button))->click();
            const report::Capture& drawn = reports->last().capture;
            QStringList band = drawn.texts(Section::Summary);
            if (band.isEmpty())
                band = drawn.texts(Section::PageFooter);
            QStringList values;
            for (int i = 1; i < band.size(); i += 2)
                values << band[i];
            EXPECT_EQ(values, shown) << button;
            EXPECT_EQ(printedAmountSum(drawn), sum) << button << ": the printed amounts add up to the sum";
        }

        screen->csvButton->click();
        const QStringList lines = csvLines(csvText(QString::fromLatin1(r.csvFile)));
        ASSERT_EQ(lines.size(), rows.count() + 1);
        const QStringList names = lines[0].mid(1, lines[0].size() - 2).split("','");
        const int netAt = int(names.indexOf(r.net)), taxAt = int(names.indexOf(r.tax)),
                  totalAt = int(names.indexOf(r.total));
        const int amountAt = int(names.indexOf("PRICE"));
        ASSERT_GE(std::min({netAt, taxAt, totalAt, amountAt}), 0) << lines[0].toStdString();
        long long csvAmounts = 0;
        for (int line = 1; line < lines.size(); ++line) {
            const QStringList values = lines[line].mid(1, lines[line].size() - 2).split("','");
            EXPECT_NEAR(values[netAt].toDouble() + values[taxAt].toDouble(),
                        values[totalAt].toDouble(), 1e-9)
                << lines[line].toStdString();
            csvAmounts += satangOf(values[amountAt]);
        }
        EXPECT_EQ(csvAmounts, sum) << "the file's amounts add up to the sum";
        dialogs->clear();
    }

    QHash<QString, StoredLine> stays;
    QHash<QString, StoredLine> purchases;
};

TEST_F(FooterSumsTest, EveryRowAndFooterAddsUpWithVatIncludedOrOnTop)
{
    setHaveVat("1");
    storeLines(true);
    for (const SummedReport& r : summedReports())
        check(r, true);
}

TEST_F(FooterSumsTest, EveryRowAndFooterAddsUpWithoutVatWithTheBillDiscount)
{
    setHaveVat("0");
    storeLines(false);
    for (const SummedReport& r : summedReports())
        check(r, false);
}

}  // namespace

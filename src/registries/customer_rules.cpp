/*
 * Produces customer codes and turns `customer` rows into the values that the stay screen and the
 * printed sheet use. The sheet is made in two steps: customerSheet settles the texts, the labels
 * of the screen language and the photo's file name, then customerSheetReport places them on the
 * page without touching the database. The picker's customer and the sheet both read columns
 * through registers::displayText, so a NULL column comes out as empty text. Apart from the
 * connection passed for the code lookup, the functions share no state.
 */
#include "registries/customer_rules.h"

#include "core/Nuvikfunc.h"
#include "platform/errors.h"
#include "platform/conversions.h"
#include "platform/paths.h"
#include "registries/register_rules.h"

namespace cRef_Cust_Sql {

QString GEN_LAST_CUST_NO(platform::Connection& db)
{
    // The order is by text, which agrees with number order only while the codes have equal length;
    // that is why the new code is padded to 7 characters. A last code of "0000041" gives 42 and
    // then "0000042".
    QSqlQuery query = db.exec(QStringLiteral("select cust_no from customer order by cust_no "));
    if (!query.last())
        return QStringLiteral("0000001");
    const int next = convert::StrToInt(query.value(0).toString()) + 1;
    const QString code = Nuvikfunc::LEADZERO(QString::number(next), 7);
    // Text order keeps "9999999" after "10000000", so past seven digits the
    // same code would come again; the table has no key to refuse it.
    if (db.exec(QStringLiteral("select cust_no from customer where cust_no = :code"),
                {{QStringLiteral(":code"), code}})
            .next())
        throw platform::DbError(QStringLiteral("The customer code %1 is taken.").arg(code));
    return code;
}

// Reads columns by name, so the row must come from a query that selects the columns named here.
PickedCustomer pickCustomer(const QSqlRecord& row, const QStringList& creditEntries)
{
    auto text = [&](const char* column) {
        return registers::displayText(row.value(QString::fromLatin1(column)));
    };
    PickedCustomer c;
    c.cust_no = text("cust_no");
    c.cust_name = text("cust_name");
    c.cust_birth = text("cust_birth");
    c.cust_card = text("cust_card");
    c.cust_com = row.value(QStringLiteral("cust_com")).toDouble();
    c.cust_add1 = text("cust_add1");
    c.cust_add2 = text("cust_add2");
    c.cust_add4 = text("cust_add4");
    c.cust_zip = text("cust_zip");
    c.cust_tel = text("cust_tel");
    c.cust_fax = text("cust_fax");
    // The match is exact, so a stored term that differs from its entry by a blank or by case gives
    // -1.
    c.creditIndex = registers::entryIndex(creditEntries, text("cust_cre"));
    c.cust_disc = text("cust_disc");
    return c;
}

namespace {

struct SheetLabels {
    const char* name;
    const char* address;
    const char* tel;
    const char* email;
    const char* nation;
};

// Thai for "0" and any other value, English for "1", Lao for "2".
const SheetLabels THAI_LABELS{"ชื่อผู้เข้าพัก", "ที่อยู่", "Tel.", "Email.", "สัญชาติ"};
const SheetLabels ENGLISH_LABELS{"Guest", "Address", "Tel.", "Email", "Nationality"};
const SheetLabels LAO_LABELS{"ຊື່", "ທີ່ຍຼ່", "ໂທ", "Email", "Nationality"};

}  // namespace

CustomerSheet customerSheet(const QSqlRecord& row, const QString& langque, const QString& mPath)
{
    auto text = [&](const char* column) {
        return registers::displayText(row.value(QString::fromLatin1(column)));
    };
    // Starts on Thai, so the Thai case has nothing to assign and the pointer is never null.
    const SheetLabels* labels = &THAI_LABELS;
    switch (registers::screenLanguage(langque)) {
    case registers::Language::English: labels = &ENGLISH_LABELS; break;
    case registers::Language::Lao: labels = &LAO_LABELS; break;
    case registers::Language::Thai: break;
    }
    auto label = [](const char* s) { return QString::fromUtf8(s); };

    CustomerSheet sheet;
    sheet.title = QStringLiteral("ข้อมูลลูกค้า");
    sheet.cardHeading = QStringLiteral("เลขบัตรประชาชน / Passport / Id");
    sheet.card = text("cust_card");
    QString address2 = text("cust_add2");
    // cust_add4 shares the second address line, after a blank; the test keeps a trailing blank off
    // the line when that column is empty.
    if (!text("cust_add4").isEmpty())
        address2 += QLatin1Char(' ') + text("cust_add4");
    sheet.name = {label(labels->name), text("cust_name")};
    sheet.address1 = {label(labels->address), text("cust_add1")};
    // The empty label marks a continuation of the address; customerSheetReport prints no label for
    // such a line.
    sheet.address2 = {QString(), address2};
    sheet.tel = {label(labels->tel), text("cust_tel")};
    sheet.email = {label(labels->email), text("cust_email")};
    // The nationality is read from cust_add3, which is why the address lines above pass over that
    // column.
    sheet.nation = {label(labels->nation), text("cust_add3")};

    sheet.photo = registers::recordPicture(mPath, text("cust_no")).file;
    return sheet;
}

report::Report customerSheetReport(const CustomerSheet& sheet)
{
    using report::px;
    report::Report r;
    r.name = sheet.title;
    r.paper = QSizeF(210, 297);
    r.margins = QMarginsF(5, 10, 5, 5);

    // Positions are those of the designed band, in report pixels.
    auto box = [](double left, double top, double width, double height) {
        return QRectF(px(left), px(top), px(width), px(height));
    };
    const report::Style titleStyle{20, true, report::Align::Center};
    const report::Style labelStyle{11, false, report::Align::Right};
    const report::Style valueStyle{11};

    report::Band& band = r.pageHeader;
    // The height must hold the lowest row: the nationality starts at 496 and is 24 high, so it
    // ends at 520, within 529. The photo ends at 70 + 255 = 325, above the first row at 343.
    band.height = px(529);
    band.text(box(0, 8, 756, 40), sheet.title, titleStyle);
    band.picture(box(286, 70, 187, 255), QImage(paths::nativePath(sheet.photo)));
    band.text(box(516, 53, 240, 24), sheet.cardHeading, valueStyle);
    band.text(box(516, 80, 240, 24), sheet.card, valueStyle);
    // Pairs each row's top with a pointer into `sheet`, which outlives the loop. Labels end at 93
    // and values run from 101 to 756, the right edge of the title.
    const std::pair<double, const CustomerSheet::Line*> lines[] = {
        {343, &sheet.name}, {373, &sheet.address1}, {401, &sheet.address2},
        {429, &sheet.tel},  {457, &sheet.email},    {496, &sheet.nation},
    };
    for (const auto& [top, line] : lines) {
        if (!line->label.isEmpty())
            band.text(box(0, top, 93, 24), line->label, labelStyle);
        band.text(box(101, top, 655, 24), line->value, valueStyle);
    }

    r.pageFooter.height = px(20);
    r.pageFooter.line(QPointF(px(38), px(10)), QPointF(px(704), px(10)));
    return r;
}

}  // namespace cRef_Cust_Sql

#include "registries/customer_rules.h"

#include "core/Nuvikfunc.h"
#include "platform/pascal.h"
#include "registries/register_rules.h"

namespace cRef_Cust_Sql {

QString GEN_LAST_CUST_NO(platform::Connection& db)
{
    QSqlQuery query = db.exec(QStringLiteral("select cust_no from customer order by cust_no "));
    if (!query.last())
        return QStringLiteral("0000001");
    const int next = pascal::StrToInt(query.value(0).toString()) + 1;
    return Nuvikfunc::LEADZERO(QString::number(next), 7);
}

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
    if (!text("cust_add4").isEmpty())
        address2 += QLatin1Char(' ') + text("cust_add4");
    sheet.name = {label(labels->name), text("cust_name")};
    sheet.address1 = {label(labels->address), text("cust_add1")};
    sheet.address2 = {QString(), address2};
    sheet.tel = {label(labels->tel), text("cust_tel")};
    sheet.email = {label(labels->email), text("cust_email")};
    sheet.nation = {label(labels->nation), text("cust_add3")};

    sheet.photo = registers::recordPicture(mPath, text("cust_no")).file;
    return sheet;
}

}  // namespace cRef_Cust_Sql

/*
 * Turns the Header and Line structs into inserts on a program folder, choosing the table by book.
 * Both add functions pass their fields through written(), which drops the unset ones, so a test
 * controls exactly which columns a row names. Values are stored as given: no total, tax or date is
 * worked out or checked here. Tests usually start from stay(), change some fields and hand the
 * result to addHeader().
 */
#include "document_builder.h"

namespace testdocs {

namespace {

// Must agree with lineTable(): a book's headers and lines are stored in separate tables, and both
// functions treat whatever is not Sales as purchases.
QString headerTable(Book book)
{
    return book == Book::Sales ? QStringLiteral("invoice") : QStringLiteral("order0");
}

QString lineTable(Book book)
{
    return book == Book::Sales ? QStringLiteral("invoice1") : QStringLiteral("order1");
}

// The columns that were set; the others are left out of the statement.
QVariantMap written(std::initializer_list<std::pair<const char*, const QVariant&>> columns)
{
    // Only a QVariant that was never given a value is invalid. A 0 or an empty string is valid and
    // is written, so cust_com = 0 stores 0 while an unset ref_bill is left out. The list holds
    // references to the caller's fields, which therefore have to outlive the call.
    QVariantMap row;
    for (const auto& [name, value] : columns)
        if (value.isValid())
            row.insert(QString::fromLatin1(name), value);
    return row;
}

}  // namespace

Header stay(const QString& invNo)
{
    // Designated initializers must follow the order in which Header declares its fields. Those not
    // named keep the struct's defaults: of_no stays "000", while ref_bill, broker_no and ref_order
    // stay unset and are not written. The kind is the fifth character, so "INVN1" gives "1".
    // time_all counts both end days: 10, 11 and 12 March make 3, and a test that changes one of
    // these three values has to change the others itself.
    return {.inv_no = invNo,
            .inv_type = invNo.mid(4, 1),
            .inv_date = QStringLiteral("10/03/2026"),
            .inv_time = QStringLiteral("10:00:00"),
            .accessory_no = QStringLiteral("0001"),
            .acc_index = 1,
            .book_id = 0,
            .time_begin = QStringLiteral("10/03/2026"),
            .time_all = 3,
            .time_end = QStringLiteral("12/03/2026"),
            .cust_no = QStringLiteral("C001"),
            .cust_name = QStringLiteral("Somchai"),
            .cust_com = 0,
            .sale_no = QStringLiteral("00001"),
            .sale_name = QStringLiteral("ผู้ดูแลระบบ"),
            .tax_rate = 0,
            .total = 0,
            .discount = 0,
            .tax = 0,
            .sum_total = 0,
            .cash = 0,
            .due_date = QStringLiteral("10/03/2026"),
            .fg_bill = 0,
            .fg_ok = 1,
            .cust_cre = QStringLiteral("0"),
            .cust_disc = 0,
            .earn = 0,
            .fg_clear = QStringLiteral("1"),
            .fg_time = QStringLiteral("1"),
            .timer = QStringLiteral("0"),
            .pay_type = QStringLiteral(""),
            .card_no = QStringLiteral(""),
            .fg_use = QStringLiteral("1"),
            .rem = QStringLiteral("")};
}

void addHeader(const ProgramFolder& folder, Book book, const Header& h)
{
    // A field added to Header reaches the file only when it is also listed here under its column
    // name; one that is forgotten is silently left out of the insert.
    folder.insert(headerTable(book),
                  written({{"inv_no", h.inv_no},         {"of_no", h.of_no},
                           {"ref_bill", h.ref_bill},     {"inv_type", h.inv_type},
                           {"inv_date", h.inv_date},     {"inv_time", h.inv_time},
                           {"accessory_no", h.accessory_no}, {"acc_index", h.acc_index},
                           {"book_id", h.book_id},       {"time_begin", h.time_begin},
                           {"time_all", h.time_all},     {"time_end", h.time_end},
                           {"cust_no", h.cust_no},       {"cust_name", h.cust_name},
                           {"cust_com", h.cust_com},     {"sale_no", h.sale_no},
                           {"sale_name", h.sale_name},   {"broker_no", h.broker_no},
                           {"ref_order", h.ref_order},   {"tax_rate", h.tax_rate},
                           {"total", h.total},           {"discount", h.discount},
                           {"tax", h.tax},               {"sum_total", h.sum_total},
                           {"cash", h.cash},             {"due_date", h.due_date},
                           {"fg_bill", h.fg_bill},       {"fg_ok", h.fg_ok},
                           {"cust_cre", h.cust_cre},     {"cust_disc", h.cust_disc},
                           {"earn", h.earn},             {"fg_clear", h.fg_clear},
                           {"fg_time", h.fg_time},       {"timer", h.timer},
                           {"pay_type", h.pay_type},     {"card_no", h.card_no},
                           {"fg_use", h.fg_use},         {"rem", h.rem}}));
}

int addLine(const ProgramFolder& folder, Book book, const Line& l)
{
    const QString table = lineTable(book);
    // Unlike Header, Line has no default for of_no or discount, so a test that needs them sets
    // them itself. stk_post defaults to 1 and is therefore written unless the caller resets it to
    // an empty QVariant.
    folder.insert(table, written({{"inv_no", l.inv_no},         {"of_no", l.of_no},
                                  {"cust_no", l.cust_no},       {"pro_no", l.pro_no},
                                  {"pro_name", l.pro_name},     {"pro_type", l.pro_type},
                                  {"attrib", l.attrib},         {"attrib2", l.attrib2},
                                  {"pro_qty", l.pro_qty},       {"pro_unit", l.pro_unit},
                                  {"unit_price", l.unit_price}, {"discount", l.discount},
                                  {"v_status", l.v_status},     {"price", l.price},
                                  {"tax_rate", l.tax_rate},     {"tax", l.tax},
                                  {"total", l.total},           {"cut_stock", l.cut_stock},
                                  {"stk_post", l.stk_post},     {"type_price", l.type_price}}));
    return folder.scalar(QStringLiteral("select max(auto) from ") + table).toInt();
}

}  // namespace testdocs

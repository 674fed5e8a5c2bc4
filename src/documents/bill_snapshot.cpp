/*
 * Collects what a bill prints into one BillSnapshot and copies the print values to the myVar
 * globals. GET_ADDR reads the header first, because the customer lookup, the tax system and the
 * credit term come from it. Layout options start from the globals, are replaced by the settings
 * row where it can be read, and are published again, so the next print starts from them.
 */
#include "documents/bill_snapshot.h"

#include "core/Nuvikfunc.h"
#include "core/myVar.h"
#include "platform/database.h"
#include "platform/conversions.h"

#include <QSqlQuery>

namespace cmobile {

namespace {

const char* const headerQuery = "select * from invoice where inv_no =:p_inv_no";
const char* const linesQuery =
    " select * from invoice1  where inv_no =:m_inv_no  order by pro_type,auto ";
const char* const customerQuery = "Select * from Customer where Cust_No =:m_Cust_No";
const char* const establishmentQuery = "select of_name, of_add1, of_add2 from zelvosys";
const char* const printSettingsQuery =
    "select view1,line1,hide_date,line4,view2,fg_sn,line2, prn_top, prn_left from zelvosys";

QString text(const report::Row& row, const char* column)
{
    return row.value(QString::fromLatin1(column)).toString();
}

// The first row of a statement, or an empty row.
report::Row firstRow(platform::Connection& db, const char* sql, const QVariantMap& params = {})
{
    QSqlQuery query = db.exec(QString::fromLatin1(sql), params);
    report::Rows rows = report::rowsOf(query);
    return rows.empty() ? report::Row() : rows.front();
}

// The layout options of the settings row. A row that cannot be read leaves
// them as they were: the print goes on as the last one was laid out.
void readPrintSettings(platform::Connection& db, BillSnapshot& s)
{
    report::Row settings;
    try {
        settings = firstRow(db, printSettingsQuery);
    } catch (const platform::DbError&) {
        // Nothing has been assigned to the snapshot yet, so the options stay a consistent set.
        return;  // the connection has logged the statement and its error
    }
    if (settings.isEmpty())
        return;
    // Column names and field names do not correspond here, so check the pairs when changing
    // either. An empty margin column reads as 0.
    s.MFORM = text(settings, "line1");
    s.MPRINT_LOGO = text(settings, "line4");
    s.MPRINT_ITEM = text(settings, "view2");
    s.M_PRN_TOP = settings.value(QStringLiteral("prn_top")).toDouble();
    s.M_PRN_LEFT = settings.value(QStringLiteral("prn_left")).toDouble();
}

// The print type, note flag, bill language and path are missing here because GET_ADDR only copies
// them from the globals.
void publish(const BillSnapshot& s)
{
    myVar::M_OF_ADD_SUM1 = s.M_OF_ADD_SUM1;
    myVar::M_OF_ADD_SUM2 = s.M_OF_ADD_SUM2;
    myVar::M_CUST_ADD_SUM1 = s.M_CUST_ADD_SUM1;
    myVar::M_CUST_ADD_SUM2 = s.M_CUST_ADD_SUM2;
    myVar::MCREDIT = s.MCREDIT;
    myVar::MFORM = s.MFORM;
    myVar::MPRINT_LOGO = s.MPRINT_LOGO;
    myVar::MPRINT_ITEM = s.MPRINT_ITEM;
    myVar::M_PRN_TOP = s.M_PRN_TOP;
    myVar::M_PRN_LEFT = s.M_PRN_LEFT;
}

}  // namespace

QString BillSnapshot::headerText(const char* column) const
{
    return text(header, column);
}

QString BillSnapshot::customerText(const char* column) const
{
    return text(customer, column);
}

QString guestAddressLine(const report::Row& customer)
{
    QString line;
    for (const char* column : {"cust_add2", "cust_add4", "cust_zip", "cust_tel"}) {
        const QString part = text(customer, column);
        // Skipping empty parts avoids double blanks: "Road 1", an empty cust_add4 and zip "10100"
        // give " Road 1 10100", with the leading blank kept.
        if (!part.isEmpty())
            line += QLatin1Char(' ') + part;
    }
    return line;
}

BillSnapshot GET_ADDR(platform::Connection& db, const QString& invNo)
{
    BillSnapshot s;
    s.header = firstRow(db, headerQuery, {{QStringLiteral("p_inv_no"), invNo}});
    {
        QSqlQuery lines =
            db.exec(QString::fromLatin1(linesQuery), {{QStringLiteral("m_inv_no"), invNo}});
        s.lines = report::rowsOf(lines);
    }
    // Without a header there is no customer number to look up. The rest is still filled in, and
    // printBill recognises the missing document by the empty header.
    if (!s.header.isEmpty())
        s.customer = firstRow(db, customerQuery,
                              {{QStringLiteral("m_Cust_No"), s.headerText("cust_no")}});

    // The kind digit follows the 4-character prefix.
    s.MHAVE_VAT = s.headerText("inv_no").mid(4, 1) == QLatin1String("1") ? QStringLiteral("0")
                                                                           : QStringLiteral("1");

    const report::Row office = firstRow(db, establishmentQuery);
    s.M_OF_ADD_SUM1 = convert::Trim(text(office, "of_name"));
    s.M_OF_ADD_SUM2 = text(office, "of_add1");
    if (!text(office, "of_add2").isEmpty())
        s.M_OF_ADD_SUM2 += QLatin1Char(' ') + text(office, "of_add2");
    s.M_CUST_ADD_SUM1 = s.customerText("cust_name");
    s.M_CUST_ADD_SUM2 = guestAddressLine(s.customer);
    s.MCREDIT = Nuvikfunc::DECODE_CREDIT(s.headerText("cust_cre"));

    // These copies must come before readPrintSettings, which leaves the fields untouched when the
    // row is missing or unreadable; a new snapshot would otherwise keep empty options and zero
    // margins.
    s.MFORM = myVar::MFORM;
    s.MPRINT_LOGO = myVar::MPRINT_LOGO;
    s.MPRINT_ITEM = myVar::MPRINT_ITEM;
    s.M_PRN_TOP = myVar::M_PRN_TOP;
    s.M_PRN_LEFT = myVar::M_PRN_LEFT;
    readPrintSettings(db, s);

    // printBill sets the first two globals before it calls this function, and they select the
    // bill's title.
    s.MTYPE_BILL = myVar::MTYPE_BILL;
    s.MINV_NOTE = myVar::MINV_NOTE;
    s.M_LANG_BILL = myVar::M_LANG_BILL;
    s.M_PATH = myVar::M_PATH;
    // Publishing comes after all the reads, so a DbError thrown by one of them leaves the globals
    // as the last print set them.
    publish(s);
    return s;
}

}  // namespace cmobile

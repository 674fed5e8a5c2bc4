#include "reports/register_reports.h"

namespace reports {

Statement registerStatement(const RegisterKind& kind, int choice, int sort,
                            const QString& searchText)
{
    Statement s{QString::fromLatin1(kind.select), {}};
    if (choice >= 0 && choice < int(kind.choices.size())) {
        const SearchChoice& c = kind.choices[size_t(choice)];
        if (c.match != Match::All) {
            const QString text = searchText.trimmed();
            s.sql += QStringLiteral(" where %1 like :psearch ").arg(QString::fromLatin1(c.column));
            s.params.insert(QStringLiteral(":psearch"),
                            c.match == Match::Part ? QLatin1Char('%') + text + QLatin1Char('%')
                                                   : text);
        }
    }
    if (sort >= 0 && sort < int(kind.sorts.size()))
        s.sql += QString::fromLatin1(kind.sorts[size_t(sort)].order);
    return s;
}

QString addressText(const CalcRow& row, const AddressColumns& address)
{
    QString text = row.text(QString::fromLatin1(address.line1));
    const auto add = [&](const char* before, const char* column) {
        if (!*column)
            return;
        const QString value = row.text(QString::fromLatin1(column));
        if (!value.isEmpty())
            text += QString::fromUtf8(before) + value;
    };
    add(" ", address.line2);
    add(" ", address.province);
    add(" ", address.zip);
    add(" Tel. ", address.tel);
    add(" Fax. ", address.fax);
    return text;
}

report::Report registerList(const RegisterKind& kind, const ReportRows& rows)
{
    ListPrintout p;
    p.name = QString::fromLatin1(kind.printName);
    // The headings are the Thai ones whatever the screen language.
    p.columns = printColumns(kind.printColumns, QStringLiteral("0"));
    return listReport(p, rows);
}

}  // namespace reports

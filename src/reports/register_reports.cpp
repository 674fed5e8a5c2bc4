/*
 * Turns a register's RegisterKind into an SQL statement, completes the rows read with it and hands
 * them to the shared list print-out. The functions keep no state between them: the kind and the
 * rows are all that passes from step to step. The addresses have to be filled before the list is
 * made, since the print-out copies the cell values at that moment.
 */
#include "reports/register_reports.h"

namespace reports {

Statement registerStatement(const RegisterKind& kind, int choice, int sort,
                            const QString& searchText)
{
    Statement s{QString::fromLatin1(kind.select), {}};
    // A choice outside the table, such as -1, adds no condition, just as Match::All does.
    if (choice >= 0 && choice < int(kind.choices.size())) {
        const SearchChoice& c = kind.choices[size_t(choice)];
        if (c.match != Match::All) {
            const QString text = searchText.trimmed();
            s.sql += QStringLiteral(" where %1 like :psearch ").arg(QString::fromLatin1(c.column));
            // Bound rather than joined into the SQL, so a quote typed in the text stays part of
            // the value. With Match::Part, " som " is trimmed and bound as "%som%".
            s.params.insert(QStringLiteral(":psearch"),
                            c.match == Match::Part ? QLatin1Char('%') + text + QLatin1Char('%')
                                                   : text);
        }
    }
    // The order clause has to follow the where clause, so it is appended last.
    if (sort >= 0 && sort < int(kind.sorts.size()))
        s.sql += QString::fromLatin1(kind.sorts[size_t(sort)].order);
    return s;
}

void fillAddresses(ReportRows& rows, const AddressColumns& address)
{
    const auto column = [&rows](const char* name) {
        return *name ? rows.indexOf(QString::fromLatin1(name)) : -1;
    };
    const int line1 = column(address.line1);
    const struct {
        const char* before;
        int column;
    } parts[] = {{" ", column(address.line2)},
                 {" ", column(address.province)},
                 {" ", column(address.zip)},
                 {" Tel. ", column(address.tel)},
                 {" Fax. ", column(address.fax)}};
    const int target = rows.indexOf(QString::fromLatin1(ADDRESS_FIELD));
    if (target < 0)
        throw platform::Error(QStringLiteral("Field '%1' not found").arg(QString::fromLatin1(ADDRESS_FIELD)));
    std::string text;
    std::string value;
    for (int row = 0; row < rows.count(); ++row) {
        text.clear();
        rows.appendText(row, line1, text);
        for (const auto& part : parts) {
            if (part.column < 0)
                continue;
            value.clear();
            rows.appendText(row, part.column, value);
            // The separator goes in with its value, so an empty telephone leaves no stray " Tel.
            // ".
            if (!value.empty())
                text.append(part.before).append(value);
        }
        rows.setText(row, target, text);
    }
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

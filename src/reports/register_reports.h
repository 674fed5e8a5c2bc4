#pragma once
// What the register reports (customers, staff, agents) compute, with no
// widget: the statement of a search choice and a sort choice, the address
// text of a row and the printed list. Each register is one RegisterKind;
// the screen template (RegisterReport.h) shows it.

#include "core/captions.h"
#include "reports/report_print.h"
#include "reports/report_rows.h"

#include <QString>
#include <span>

namespace reports {

// How a search choice compares its column with the search text.
enum class Match {
    Whole,  // the column like the text: equal, ASCII case aside, wildcards typed kept
    Part,   // the column like "%" + text + "%"
    All,    // no condition
};

struct SearchChoice {
    const char* column;  // "" for All
    Match match;
    captions::Texts item;    // the choice's text (no Lao: Lao keeps Thai)
    const char* prompt;      // the prompt label on a Thai screen
};

struct SortChoice {
    const char* order;  // the order clause; "" adds none
    captions::Texts item;
};

// The columns the address text is made of; fax "" where the register has none.
struct AddressColumns {
    const char* line1;
    const char* line2;
    const char* province;
    const char* zip;
    const char* tel;
    const char* fax;
};

// The calculated field holding a row's address text, in every register.
inline constexpr const char* ADDRESS_FIELD = "m_sum_cust_add1";

struct RegisterKind {
    const char* select;  // " select * from customer "
    std::span<const Field> fields;  // the table's columns, then ADDRESS_FIELD
    std::span<const SearchChoice> choices;
    std::span<const SortChoice> sorts;
    AddressColumns address;
    std::span<const ColumnText> printColumns;  // the printed list, Thai headings
    const char* printName;
};

// The statement of a search choice, a sort choice and the search text (as
// typed; it is trimmed), its value bound.
Statement registerStatement(const RegisterKind& kind, int choice, int sort,
                            const QString& searchText);

// Fills ADDRESS_FIELD of every row with its address text: line 1, then
// " " + line 2, " " + province, " " + post code, " Tel. " + telephone and
// " Fax. " + fax, each only when it is not empty. A whole register's rows
// are filled at once, their texts joined as stored, so a report of every
// customer costs little more than reading them.
void fillAddresses(ReportRows& rows, const AddressColumns& address);

// The printed list over the rows: the headings and one line per row.
report::Report registerList(const RegisterKind& kind, const ReportRows& rows);

}  // namespace reports

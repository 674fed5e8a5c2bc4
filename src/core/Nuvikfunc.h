#pragma once
// The shared utility routines that every screen calls: credit terms and due
// dates, date texts, codes, amounts in words and the CSV export. Apart from
// the two routines that tell the user something (VALIDFLOAT, EXPORTTOCSV)
// they touch no screen, database or setting.

#include <QString>
#include <QStringList>
#include <array>

namespace Nuvikfunc {

// ---------------------------------------------------------------------------
// Credit terms

// How a credit term sets the due date of a document.
enum class DueRule {
    DocumentDate,  // cash, and the term "M" whose due date is typed by hand
    Days,          // the document date plus `count` days
    MonthEnd,      // the last day of the month `count` months after the document's
};

// One payment term. Its position in CREDIT_TERMS is the credit-term index
// ("0".."24") that documents store and the drop-down lists select; the
// registers store the entry text of the screen language.
struct CreditTerm {
    const char* thai;            // drop-down entry on Thai and Lao screens
    const char* english;         // drop-down entry on English screens
    const char* printedThai;     // on the bill; also the Thai form DUEDATE reads
    const char* printedEnglish;  // on the bill in English
    const char* dueEnglish;      // the English form DUEDATE reads
    DueRule rule;
    int count;                   // days or months of the rule
};

inline constexpr int CREDIT_TERM_COUNT = 25;
extern const std::array<CreditTerm, CREDIT_TERM_COUNT> CREDIT_TERMS;

// The 25 drop-down entries in index order for a screen language: English for
// "1", Thai for any other ("0" Thai and "2" Lao screens show the Thai ones).
QStringList creditTermList(const QString& langque);

// ---------------------------------------------------------------------------
// Codes

// CODE trimmed and left-filled with zeros to SIZE characters; never cut; an
// empty (or blank) code gives the empty text.
QString LEADZERO(const QString& CODE, int SIZE);

}  // namespace Nuvikfunc

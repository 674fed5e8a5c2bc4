#include "core/Nuvikfunc.h"

#include "platform/pascal.h"

namespace Nuvikfunc {

// The order is fixed: documents store the position. The 1-day entries end
// with a blank, as the registers have always stored them.
const std::array<CreditTerm, CREDIT_TERM_COUNT> CREDIT_TERMS = {{
    {"สด", "CASH", "สด", "Cash", "Cash", DueRule::DocumentDate, 0},
    {"1 ว. ", "1 d. ", "1 ว.", "1 d.", "1 D.", DueRule::Days, 1},
    {"3 ว.", "3 d.", "3 ว.", "3 d.", "3 D.", DueRule::Days, 3},
    {"7 ว.", "7 d.", "7 ว.", "7 d.", "7 D.", DueRule::Days, 7},
    {"15 ว.", "15 d.", "15 ว.", "15 d.", "15 D.", DueRule::Days, 15},
    {"30 ว.", "30 d.", "30 ว.", "30 d.", "30 D.", DueRule::Days, 30},
    {"45 ว.", "45 d.", "45 ว.", "45 d.", "45 D.", DueRule::Days, 45},
    {"60 ว.", "60 d.", "60 ว.", "60 d.", "60 D.", DueRule::Days, 60},
    {"90 ว.", "90 d.", "90 ว.", "90 d.", "90 D.", DueRule::Days, 90},
    {"120 ว.", "120 d.", "120 ว.", "120 d.", "120 D.", DueRule::Days, 120},
    {"150 ว.", "150 d.", "150 ว.", "150 d.", "150 D.", DueRule::Days, 150},
    {"180 ว.", "180 d.", "180 ว.", "180 d.", "180 D.", DueRule::Days, 180},
    {"210 ว.", "210 d.", "210 ว.", "210 d.", "210 D.", DueRule::Days, 210},
    {"270 ว.", "270 d.", "270 ว.", "270 d.", "270 D.", DueRule::Days, 270},
    {"300 ว.", "300 d.", "300 ว.", "300 d.", "300 D.", DueRule::Days, 300},
    {"330 ว.", "330 d.", "330 ว.", "330 d.", "330 D.", DueRule::Days, 330},
    {"365 ว.", "365 d.", "365 ว.", "365 d.", "365 D.", DueRule::Days, 365},
    {"0 ด.", "0 m.", "0 ด.", "0 m.", "0 M.", DueRule::MonthEnd, 0},
    {"1 ด.", "1 m.", "1 ด.", "1 m.", "1 M.", DueRule::MonthEnd, 1},
    {"2 ด.", "2 m.", "2 ด.", "2 m.", "2 M.", DueRule::MonthEnd, 2},
    {"3 ด.", "3 m.", "3 ด.", "3 m.", "3 M.", DueRule::MonthEnd, 3},
    {"4 ด.", "4 m.", "4 ด.", "4 m.", "4 M.", DueRule::MonthEnd, 4},
    {"5 ด.", "5 m.", "5 ด.", "5 m.", "5 M.", DueRule::MonthEnd, 5},
    {"6 ด.", "6 m.", "6 ด.", "6 m.", "6 M.", DueRule::MonthEnd, 6},
    {"M", "M", "M", "M", "M", DueRule::DocumentDate, 0},
}};

QStringList creditTermList(const QString& langque)
{
    const bool english = langque == QLatin1String("1");
    QStringList list;
    list.reserve(CREDIT_TERM_COUNT);
    for (const CreditTerm& term : CREDIT_TERMS)
        list << QString::fromUtf8(english ? term.english : term.thai);
    return list;
}

QString LEADZERO(const QString& CODE, int SIZE)
{
    const QString code = pascal::Trim(CODE);
    if (code.isEmpty())
        return QString();
    return code.rightJustified(SIZE, QLatin1Char('0'));
}

}  // namespace Nuvikfunc

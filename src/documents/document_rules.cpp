#include "documents/document_rules.h"

#include "core/Nuvikfunc.h"

namespace documents {

bool dueDateAccepted(int term, const QString& typedDue)
{
    return term != TERM_TYPED || Nuvikfunc::VALIDTHAIDATE(typedDue);
}

QString lotText(const QString& lot)
{
    return lot.isNull() ? QStringLiteral("") : lot;
}

}  // namespace documents

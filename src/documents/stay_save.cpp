#include "documents/stay_save.h"

#include "core/Nuvikfunc.h"
#include "platform/pascal.h"

namespace cmobile {

QString CALCDUEDATE(const QString& TINV_DATE, int creditIndex)
{
    return Nuvikfunc::DUEDATE(TINV_DATE, pascal::IntToStr(creditIndex));
}

// The writes below arrive with the shared numbering; until then they refuse.
SaveResult POST_MASTER(platform::Connection&, const HeaderInput&)
{
    throw platform::Error(QStringLiteral("The header save is not available yet."));
}

Received amountReceived(const QString& text, double MGRANDTOTAL)
{
    Received received;
    const double amount = pascal::StrToFloat(text);
    if (amount < 0)
        return received;
    received.accepted = true;
    received.MCASH = amount;
    received.MCHANGE = amount - MGRANDTOTAL;
    received.changeText = pascal::FloatToStr(received.MCHANGE);
    return received;
}

PaymentResult POST_CASH(platform::Connection&, const QString&, PayType, const QString&)
{
    throw platform::Error(QStringLiteral("The payment is not available yet."));
}

ReopenOutcome reopenDocument(platform::Connection&, const QString&)
{
    throw platform::Error(QStringLiteral("Reopening is not available yet."));
}

DeleteRefusal deleteRefusal(platform::Connection&, const QString&)
{
    throw platform::Error(QStringLiteral("Deleting is not available yet."));
}

DeleteRefusal CANCELPRODUCT(platform::Connection&, const QString&)
{
    throw platform::Error(QStringLiteral("Deleting is not available yet."));
}

}  // namespace cmobile

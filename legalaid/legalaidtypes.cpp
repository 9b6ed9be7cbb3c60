#include "legalaid/legalaidtypes.h"

#include "core/framework/moneyhelpers.h"

QString LegalAidMoneyStr(Currency Amount)
{
    return Amount == Currency() ? QString() : Amount.ToFixedText(2);
}

bool LegalAidReadMoney(const QString& Text, Currency& Amount)
{
    return TryStrToTypedNumber(Text, TTypedNumberKind::Money, Amount);
}

QString LegalAidNumbersOnlyMessage() { return QStringLiteral("Numbers only please."); }

/*
 * Turns legal-aid amounts into text and typed text back into amounts; a zero amount is blank in
 * one text form and 0.00 in the other.
 */
#include "legalaid/legalaidtypes.h"

#include "core/framework/formatpatterns.h"
#include "core/framework/moneyhelpers.h"

QString LegalAidMoneyStr(Currency Amount)
{
    return Amount == Currency() ? QString() : Amount.ToFixedText(2);
}

QString CasePlanMoneyText(Currency Amount) { return FormatMoneyPattern(Amount, QStringLiteral("zxx.oo"), 0); }

bool LegalAidReadMoney(const QString& Text, Currency& Amount)
{
    return TryStrToTypedNumber(Text, TTypedNumberKind::Money, Amount);
}

QString LegalAidNumbersOnlyMessage() { return QStringLiteral("Numbers only please."); }

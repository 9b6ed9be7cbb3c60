/*
 * Keeps the rate of one class and converts it between an hourly rate, a price per item and
 * minutes. An amount set through SetAmount is stored and then announced to the columns and totals,
 * while AutoAmount, AssignValues, SetUpCalc and the loading methods write the fields directly and
 * leave any refresh to their caller. Arithmetic on Raw relies on money being held in
 * ten-thousandths of a pound. Rates are saved in a transfer form and a presets form with different
 * field names, and an older binary form is read as well.
 */
#include "core/model/rateclass.h"

#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "core/framework/krstream.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/transfer.h"
#include "core/framework/ui.h"
#include "core/model/rates.h"

#include <QtCore/QLocale>

#include <cmath>
#include <limits>

namespace {

struct TRateClassDefaults
{
    const char* Name;
    TRateClassCalc Calc;
    int64_t Divisor;
    int64_t EquivalentDivisor;
};

// Classes without a case, the four user ones among them, get an empty name and hourly calculation.
// For letters in, the divisor -1 is AutoCompleteSetsZero and not a number to divide by, while the
// 20 still gives them time: 60 / 20 = 3 minutes a letter.
TRateClassDefaults RateClassDefaultsOf(TRateClass RC)
{
    switch (RC) {
    case rcPreparation:
        return {"Preparation", rccHourly, 0, 0};
    case rcAdvocacy:
        return {"Advocacy", rccHourly, 0, 0};
    case rcCounsel:
        return {"Counsel", rccHourly, 0, 0};
    case rcTW:
        return {"Travelling & Waiting", rccHourly, 0, 0};
    case rcTC:
        return {"Telephone Call", rccUnitary, 10, 10};
    case rcLO:
        return {"Letter Out", rccUnitary, 10, 10};
    case rcLI:
        return {"Letter In", rccUnitary, -1, 20};
    case rcRLO:
        return {"COP Routine Letter", rccUnitary, 20, 20};
    case rcEmail:
        return {"Email Out", rccUnitary, 10, 10};
    default:
        return {"", rccHourly, 0, 0};
    }
}

// The user classes have no column. What is returned with Found false is a filler that callers must
// not use.
TkrGridCol RateClassColumn(TRateClass RC, bool& Found)
{
    Found = true;
    switch (RC) {
    case rcPreparation:
        return cgcRatePreparation;
    case rcAdvocacy:
        return cgcRateAdvocacy;
    case rcCounsel:
        return cgcRateCounsel;
    case rcTW:
        return cgcRateTW;
    case rcTC:
        return cgcRateTC;
    case rcLO:
        return cgcRateLO;
    case rcLI:
        return cgcRateLI;
    case rcRLO:
        return cgcRateRLO;
    case rcEmail:
        return cgcRateEmail;
    default:
        Found = false;
        return cgcRatePreparation;
    }
}

// The shortest text that reads back as the same double, with a decimal point whatever the locale.
QString RateClassFloatText(Currency Value)
{
    return QString::number(Value.ToDouble(), 'g', QLocale::FloatingPointShortest);
}

Currency RateClassReadFloat(TXmlNode Node, const char* Name)
{
    const TXmlNode Child = Node.FindChild(Name);
    if (!Child)
        return Currency();
    bool Ok = false;
    const double Value = Child.Text().trimmed().toDouble(&Ok);
    // An amount beyond what money holds reads as 0, like one that is no
    // number (never as the largest amount).
    constexpr double MoneyLimit = 9223372036854775808.0 / 10000.0;
    // The limit is 2^63 ten-thousandths, one past the largest 64-bit count, hence >= and not >.
    // NaN would pass both comparisons, so it needs the test for finite values.
    if (!Ok || !std::isfinite(Value) || Value >= MoneyLimit || Value <= -MoneyLimit)
        return Currency();
    return Currency::FromDouble(Value);
}

int RateClassReadInt(TXmlNode Node, const char* Name)
{
    const TXmlNode Child = Node.FindChild(Name);
    // A missing node and text that is no whole number both read as 0.
    return Child ? Child.Text().trimmed().toInt() : 0;
}

} // namespace

const TkrClassInfo& TRatesClassUnit::StaticClass()
{
    return kr::ClassInfoFor<TRatesClassUnit, TKRPersistent>("TRatesClassUnit");
}
const TkrClassInfo& TRatesClassUnit::ClassType() const { return StaticClass(); }

TRatesClassUnit::TRatesClassUnit(TGridObject* aParent, TRateClass RClassType)
    : TKRPersistent(aParent), FRType(RClassType)
{
    const TRateClassDefaults Defaults = RateClassDefaultsOf(RClassType);
    FName = QString::fromLatin1(Defaults.Name);
    FCalcType = Defaults.Calc;
    FDivisor = Currency::FromPounds(Defaults.Divisor);
    FEquivalentDivisor = Currency::FromPounds(Defaults.EquivalentDivisor);
}

void TRatesClassUnit::SetAmount(Currency Value)
{
    // An amount that SetField does not take as a change causes no redraw and no new totals.
    if (SetField(FAmount, Value))
        NotifyAmountChanged();
}

void TRatesClassUnit::SetName(const QString& Value)
{
    SetField(FName, Value);
}

void TRatesClassUnit::SetRType(TRateClass Value)
{
    SetField(FRType, Value);
}

void TRatesClassUnit::SetCalcType(TRateClassCalc Value)
{
    SetField(FCalcType, Value);
}

void TRatesClassUnit::SetDivisor(Currency Value)
{
    SetField(FDivisor, Value);
}

void TRatesClassUnit::SetEquivalentDivisor(Currency Value)
{
    SetField(FEquivalentDivisor, Value);
}

// The parent decides which column is redrawn: the class's own for a unit in a TRates, the
// enhancement column for one in a TEnhancementItem that lies in no attendance. The totals are
// refreshed whatever the parent is.
void TRatesClassUnit::NotifyAmountChanged()
{
    if (dynamic_cast<TRates*>(Parent())) {
        bool Found = false;
        const TkrGridCol Column = RateClassColumn(FRType, Found);
        if (Found)
            UI->UpdateVisibleColumn(Column);
    } else if (Parent() && Parent()->ClassName() == QLatin1String("TEnhancementItem")
               && !Parent()->FindOwner(u"TAttendance")) {
        UI->UpdateVisibleColumn(cgcEnhancement);
    }
    RatesUI->UpdateTotals(false);
}

QString TRatesClassUnit::AmountStr() const
{
    if (Karvell->Options().RoundRates())
        return FAmount.ToFixedText(2);
    QString Text = FAmount.ToPlainText(0);
    // Counts the digits after the point: "12.5" has 4 - 2 - 1 = 1 and gets one 0, while two or
    // more decimals stay as they are.
    const qsizetype Point = Text.indexOf(QLatin1Char('.'));
    if (Point < 0)
        Text += QStringLiteral(".00");
    else if (Text.size() - Point - 1 == 1)
        Text += QLatin1Char('0');
    return Text;
}

QString TRatesClassUnit::AmountCurrStr() const
{
    return MoneyToCurrencyStr(FAmount);
}

QString TRatesClassUnit::SimpleAmountStr() const
{
    return FAmount.IsZero() ? QStringLiteral("0") : FAmount.ToPlainText(0);
}

void TRatesClassUnit::SetAmountStr(const QString& Value)
{
    SetAmount(StrToMoney(Value));
    // These two columns are redrawn even when the amount has not changed.
    UI->UpdateVisibleColumn(cgcEnhancement);
    UI->UpdateVisibleColumn(cgcCounselRate);
}

bool TRatesClassUnit::SetTypedAmountStr(const QString& Value)
{
    // A rate is money, an enhancement's unit a percentage: the set says which.
    const auto* Set = dynamic_cast<const TRatesClass*>(Parent());
    Currency Amount;
    // Refused text returns before anything is stored. A unit whose parent is no rate set goes by
    // the money rule.
    if (!ReadTypedNumber(Value, Set ? Set->TypedAmountRule() : kr::MoneyRule, Amount))
        return false;
    SetAmountStr(Amount.ToPlainText(0));
    return true;
}

// 600000 is 10000 times 60 minutes: £120 an hour has Raw 1200000 and gives 2.0 a minute, while a
// £12 item gives 12.0.
double TRatesClassUnit::CalcAmount() const
{
    if (FCalcType == rccUnitary)
        return static_cast<double>(FAmount.Raw()) / 10000.0;
    return static_cast<double>(FAmount.Raw()) / 600000.0;
}

Currency TRatesClassUnit::EquivalentHourlyRate() const
{
    // £12 a call with divisor 10 makes £120 an hour; a zero divisor makes 0.
    if (FCalcType == rccUnitary)
        return FAmount * FEquivalentDivisor;
    return FAmount;
}

int32_t TRatesClassUnit::UnitaryTime(int32_t Units)
{
    if (FCalcType != rccUnitary)
        return Units;
    // XMLTransfer can leave the divisor at zero, so the class default is filled in on first need;
    // that is why this method is not const.
    if (FEquivalentDivisor.IsZero())
        SetDefaultEquivalentDivisor();
    // No divisor (or a negative one) gives no time, never a division by 0.
    if (FEquivalentDivisor.Raw() <= 0)
        return 0;
    // M is the minutes per item in ten-thousandths: 60 x 10000 x 10000 over the raw divisor.
    // Divisor 10 has Raw 100000, so M is 60000 and 3 items give (180000 + 5000) / 10000 = 18
    // minutes; the 5000 rounds a positive count to the nearest minute. A tiny divisor with many
    // units goes beyond 64 bits, hence the wide type and the limits below.
    const __int128 M = static_cast<__int128>(6000000000LL) / FEquivalentDivisor.Raw();
    const __int128 Minutes = (M * Units + 5000) / 10000;
    if (Minutes > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (Minutes < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(Minutes);
}

// Fills a zero divisor and leaves a stored one alone; hourly and user classes stay at zero. It
// goes by FRType, so the loading methods call it after the class has been read.
void TRatesClassUnit::SetDefaultEquivalentDivisor()
{
    if (!FEquivalentDivisor.IsZero())
        return;
    if (FRType == rcTC || FRType == rcLO || FRType == rcEmail)
        FEquivalentDivisor = Currency::FromPounds(10);
    else if (FRType == rcLI || FRType == rcRLO)
        FEquivalentDivisor = Currency::FromPounds(20);
}

// The two special divisors must be tested before the division, or -1 would turn £120 into -£120. A
// zero divisor copies the hourly amount, and 10 makes £12 of £120. Nothing is notified:
// AutoComplete does that once for the whole set.
void TRatesClassUnit::AutoAmount(Currency Amt)
{
    if (FDivisor == AutoCompleteLeavesAlone)
        return;
    if (FDivisor == AutoCompleteSetsZero) {
        FAmount = Currency();
        return;
    }
    if (FDivisor.IsZero()) {
        FAmount = Amt;
        return;
    }
    FAmount = Currency::FromDouble(Amt / FDivisor);
    if (Karvell->Options().RoundRates())
        FAmount = RoundMoney(FAmount);
}

// Ids are not compared, so sets with equal values but different ids can share one entry of the
// rate table.
bool TRatesClassUnit::IsDifferentFrom(const TRatesClassUnit* RCU) const
{
    if (!RCU)
        return true;
    // The numbers before the name: they settle most comparisons.
    return FAmount != RCU->FAmount || FRType != RCU->FRType || FCalcType != RCU->FCalcType
        || FDivisor != RCU->FDivisor || FEquivalentDivisor != RCU->FEquivalentDivisor || FName != RCU->FName;
}

// A source of another class gives its base part and no rate fields.
void TRatesClassUnit::Assign(const TGridItem* Source)
{
    TKRPersistent::Assign(Source);
    if (const auto* Other = dynamic_cast<const TRatesClassUnit*>(Source))
        AssignValues(*Other);
}

void TRatesClassUnit::AssignValues(const TRatesClassUnit& Source)
{
    FAmount = Source.FAmount;
    FName = Source.FName;
    FRType = Source.FRType;
    FCalcType = Source.FCalcType;
    FDivisor = Source.FDivisor;
    FEquivalentDivisor = Source.FEquivalentDivisor;
}

void TRatesClassUnit::SetUpCalc(TRateClassCalc CalcType, Currency Divisor)
{
    FCalcType = CalcType;
    FDivisor = Divisor;
}

// An amount already here wins; a zero one takes the other's. Name, class and divisors are not
// merged.
void TRatesClassUnit::Merge(TGridItem* Ob)
{
    TKRPersistent::Merge(Ob);
    if (const auto* Other = dynamic_cast<const TRatesClassUnit*>(Ob))
        if (FAmount.IsZero())
            FAmount = Other->FAmount;
}

void TRatesClassUnit::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRPersistent::XMLTransfer(ToXML, Node);
    TransferCurrency(ToXML, Node, "Amount", FAmount);
    // The binary stream holds no name, so a unit read from it keeps the name it had. Reading and
    // writing must skip it alike, or the fields after it would shift.
    if (!UI->Streaming_MS())
        TransferString(ToXML, Node, "Name", FName);
    TransferByte(ToXML, Node, "RType", FRType);
    TransferByte(ToXML, Node, "CalcType", FCalcType);
    TransferCurrency(ToXML, Node, "Divisor", FDivisor);
    TransferCurrency(ToXML, Node, "EquivalentDivisor", FEquivalentDivisor);
}

void TRatesClassUnit::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRPersistent::LoadFromStream(FS, Version);
    FAmount = StreamReadCurrency(FS);
    FName = StreamReadString(FS, true);
    // Cut to the low byte, the size of both enumerations.
    FRType = static_cast<TRateClass>(StreamReadInteger(FS) & 0xFF);
    FCalcType = static_cast<TRateClassCalc>(StreamReadInteger(FS) & 0xFF);
    FDivisor = StreamReadCurrency(FS);
    // Letters in once had the divisor of letters out; they take no rate of
    // their own.
    if (FRType == rcLI && FDivisor == Currency::FromPounds(10))
        FDivisor = AutoCompleteSetsZero;
    // Earlier files lack this field, and reading it would consume the data that follows.
    if (Version >= 91)
        FEquivalentDivisor = StreamReadCurrency(FS);
    SetDefaultEquivalentDivisor();
}

// The field names must match those in LoadSettings. The class is "RateType" here but "RType" in
// XMLTransfer, so neither form can be read as the other.
void TRatesClassUnit::SaveSettings(TXmlNode ParentNode) const
{
    WriteNodeString(ParentNode, "Amount", RateClassFloatText(FAmount));
    WriteNodeString(ParentNode, "Name", FName);
    WriteNodeString(ParentNode, "RateType", QString::number(int(FRType)));
    WriteNodeString(ParentNode, "CalcType", QString::number(int(FCalcType)));
    WriteNodeString(ParentNode, "Divisor", RateClassFloatText(FDivisor));
    WriteNodeString(ParentNode, "EquivalentDivisor", RateClassFloatText(FEquivalentDivisor));
}

void TRatesClassUnit::LoadSettings(TXmlNode ParentNode)
{
    FAmount = RateClassReadFloat(ParentNode, "Amount");
    const TXmlNode Name = ParentNode.FindChild("Name");
    FName = Name ? Name.Text() : QString();
    // A class or calculation outside its type reads as a missing one does.
    const int32_t RType = RateClassReadInt(ParentNode, "RateType");
    // Tested as a whole number before the cast: 257 cut to a byte would become 1, advocacy.
    FRType = RType >= rcPreparation && RType <= rcEmail ? static_cast<TRateClass>(RType) : rcPreparation;
    const int32_t Calc = RateClassReadInt(ParentNode, "CalcType");
    FCalcType = Calc == rccUnitary ? rccUnitary : rccHourly;
    FDivisor = RateClassReadFloat(ParentNode, "Divisor");
    FEquivalentDivisor = RateClassReadFloat(ParentNode, "EquivalentDivisor");
    SetDefaultEquivalentDivisor();
}

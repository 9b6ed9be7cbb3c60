/*
 * Applies a limit, made of an amount, a type and a bill kind, to a costs figure, and converts the
 * limit to and from text. Typed text goes through SetAmountStr, which sets the type first and the
 * amount after it. A costs figure passes from IsLimited through Limits to kr::LimitAmount, which
 * does the arithmetic; IsLimited then keeps the factor in the object, while Limits changes no
 * field. The name tables are indexed by enum value, so names and numbers convert correctly only
 * while both keep the same order.
 */
#include "core/work/limitation.h"

#include "core/framework/krstream.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/transfer.h"

#include <iterator>

namespace {

// Entry i names the TLimitBills value i, so entry 5 must stay the text of lbCasePlan.
// SetLimitBillStr turns a matching position straight back into the enum.
const char* const LimitationBillNames[] = {
    "All Bills",
    "Bills for Court Assessment",
    "CLAIM1",
    "Breakdowns of Costs",
    "Summary Assessment Schedules",
    "Case Plans",
    "Electronic Bills",
    "Costs Budgets",
};
const char* const LimitationTypeNames[] = {"Maximum", "Minimum", "Percentage", "Fixed"};

// The first number in typed text: a run of digits and points that starts at
// a digit (or a point before one); commas are ignored. 0 when there is none.
Currency LimitationFirstNumber(const QString& Text)
{
    QString Clean = Text;
    // With the commas gone "5,000.50" is one run and reads as 5000.50 instead of stopping at 5.
    Clean.remove(QLatin1Char(','));
    const auto IsDigit = [&Clean](qsizetype i) { return i < Clean.size() && Clean[i].isDigit(); };
    qsizetype Start = 0;
    // A point starts the number only with a digit behind it: in "max. 500" the point is passed
    // over and the run starts at the 5, while ".5" starts at its point.
    while (Start < Clean.size() && !IsDigit(Start) && !(Clean[Start] == u'.' && IsDigit(Start + 1)))
        ++Start;
    qsizetype End = Start;
    while (End < Clean.size() && (IsDigit(End) || Clean[End] == u'.'))
        ++End;
    Currency Value;
    if (End == Start || !Currency::TryParsePlain(QStringView(Clean).mid(Start, End - Start), Value))
        return Currency();
    return Value;
}

} // namespace

QString kr::LimitBillStr(int Kind)
{
    // LoadFromStream accepts any byte as a kind, so the range is tested before the table is
    // indexed.
    if (Kind < 0 || Kind >= static_cast<int>(std::size(LimitationBillNames)))
        return QStringLiteral("Unknown");
    return QString::fromLatin1(LimitationBillNames[Kind]);
}

QString kr::LimitTypeStr(int Type)
{
    if (Type < 0 || Type >= static_cast<int>(std::size(LimitationTypeNames)))
        return QStringLiteral("Unknown");
    return QString::fromLatin1(LimitationTypeNames[Type]);
}

const TkrClassInfo& TLimitation::StaticClass()
{
    return kr::ClassInfoFor<TLimitation, TKRWork>("TLimitation");
}
const TkrClassInfo& TLimitation::ClassType() const { return StaticClass(); }

TLimitation::TLimitation(TGridObject* aParent) : TKRWork(aParent)
{
    // The default description is no change of the open file: a part (and so
    // every part read from a file) creates two limitations.
    StoreDescription(QStringLiteral("Limited to"));
}

void TLimitation::SetAmount(Currency Value)
{
    if (!SetField(FAmount, Value))
        return;
    // Nothing here tells whether this is the part's legal-aid or its inter-partes limitation, so
    // the columns of both are refreshed.
    if (auto* Owner = dynamic_cast<TkrObj*>(Parent())) {
        Owner->FieldUpdated(cgcCLSLtdAmount);
        Owner->FieldUpdated(cgcIPLtdAmount);
    }
}

void TLimitation::SetLimitType(TLimitationType Value)
{
    SetField(FLimitType, Value);
}

void TLimitation::SetLimitBill(TLimitBills Value)
{
    SetField(FLimitBill, Value);
}

QString TLimitation::AmountStr() const
{
    return FAmount.ToFixedText(2);
}

void TLimitation::SetAmountStr(const QString& Value)
{
    if (FUpdating)
        return;
    // The first mark found in this order wins, and text without a mark keeps the present type:
    // "250" typed over a percentage stays a percentage. The type is in place before SetAmount
    // informs the owner.
    if (Value.contains(QLatin1Char('%')))
        FLimitType = ltPercentage;
    else if (Value.contains(QLatin1String("min")))
        FLimitType = ltMinimum;
    else if (Value.contains(QLatin1String("fix")))
        FLimitType = ltFixed;
    else if (Value.contains(QLatin1String("max")))
        FLimitType = ltMaximum;
    // The destructor clears the flag on an exception too; left set, it would make later typed text
    // be ignored.
    struct Guard
    {
        bool& Flag;
        explicit Guard(bool& F) : Flag(F) { Flag = true; }
        ~Guard() { Flag = false; }
    } Updating(FUpdating);
    SetAmount(LimitationFirstNumber(Value));
}

QString TLimitation::AmountCurrStr() const
{
    QString Text = FLimitType == ltPercentage ? FAmount.ToPlainText() + QLatin1Char('%')
                                              : MoneyToCurrencyStr(FAmount);
    if (FLimitType == ltMinimum)
        Text += QLatin1String(" (min)");
    else if (FLimitType == ltFixed)
        Text += QLatin1String(" (fix)");
    return Text;
}

void TLimitation::SetLimitTypeStr(const QString& Value)
{
    for (int i = 0; i < static_cast<int>(std::size(LimitationTypeNames)); ++i)
        if (Value == QLatin1String(LimitationTypeNames[i])) {
            SetLimitType(static_cast<TLimitationType>(i));
            return;
        }
}

void TLimitation::SetLimitBillStr(const QString& Value)
{
    // Every kind the reading side names can be chosen, the electronic bill
    // and the costs budget included.
    for (int i = 0; i < static_cast<int>(std::size(LimitationBillNames)); ++i)
        if (Value == QLatin1String(LimitationBillNames[i])) {
            SetLimitBill(static_cast<TLimitBills>(i));
            return;
        }
}

bool TLimitation::HasLimitation() const
{
    // Zero stands for no limitation, so a maximum or a fixed sum of 0 limits nothing.
    return FAmount > Currency();
}

bool TLimitation::HasLimitation(TLimitBills Kind) const
{
    return HasLimitation() && (FLimitBill == lbAll || FLimitBill == Kind);
}

bool TLimitation::IsLimited(Currency& Amount, TLimitBills Kind)
{
    // Limits overwrites Amount, so the divisor for the factor is kept here. It is not zero when
    // used, because Limits returns false for a zero amount.
    const Currency Before = Amount;
    if (!Limits(Amount, Kind))
        return false;
    // A maximum of 5,000 on 8,000 gives 0.625; a percentage of 75 gives 0.75 from the limit
    // itself.
    FLimitFactor = FLimitType == ltPercentage ? FAmount.ToDouble() / 100.0 : FAmount / Before;
    return true;
}

bool TLimitation::Limits(Currency& Amount, TLimitBills Kind) const
{
    if (Amount.IsZero() || !HasLimitation(Kind))
        return false;
    return kr::LimitAmount(FLimitType, FAmount, Amount);
}

bool kr::LimitAmount(TLimitationType Type, Currency Limit, Currency& Amount)
{
    if (Amount.IsZero())
        return false;
    switch (Type) {
    case ltMaximum:
    case ltMinimum:
        // An amount equal to the limit counts as not limited. With a limit of 500, a maximum turns
        // 600 into 500 and a minimum turns 400 into 500.
        if (Type == ltMaximum ? Amount > Limit : Amount < Limit) {
            Amount = Limit;
            return true;
        }
        return false;
    case ltPercentage:
        Amount = kr::VatAtRate(Amount, Limit);
        return true;
    case ltFixed:
        Amount = Limit;
        return true;
    }
    return false;
}

void TLimitation::Aggregate(const TLimitation& Other)
{
    if (FAmount <= Currency()) {
        Assign(&Other);
        return;
    }
    // Maxima of 1,000 and 500 become one of 1,500. When the types differ, this limitation stays as
    // it was.
    if (FLimitType == Other.FLimitType && FLimitType != ltPercentage)
        SetAmount(FAmount + Other.FAmount);
}

void TLimitation::Assign(const TGridItem* Source)
{
    TKRWork::Assign(Source);
    const auto* Other = dynamic_cast<const TLimitation*>(Source);
    if (!Other)
        return;
    SetAmount(Other->FAmount);
    SetLimitType(Other->FLimitType);
    SetLimitBill(Other->FLimitBill);
}

void TLimitation::Merge(TGridItem* Ob)
{
    TKRWork::Merge(Ob);
    const auto* Other = dynamic_cast<const TLimitation*>(Ob);
    if (Other && Other->FLimitBill != FLimitBill)
        SetLimitBill(lbAll);
}

void TLimitation::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRWork::XMLTransfer(ToXML, Node);
    TransferCurrency(ToXML, Node, "Amount", FAmount);
    TransferByte(ToXML, Node, "LimitType", FLimitType);
    TransferByte(ToXML, Node, "LimitBill", FLimitBill);
}

void TLimitation::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRWork::LoadFromStream(FS, Version);
    if (Version < 13)
        return;
    FAmount = StreamReadCurrency(FS);
    FLimitType = static_cast<TLimitationType>(StreamReadInteger(FS) & 0xFF);
    FLimitBill = static_cast<TLimitBills>(StreamReadInteger(FS) & 0xFF);
    // Still read, so that whatever follows in the stream starts at the right place.
    StreamReadInteger(FS); // a field no longer used
}

/*
 * Holds enhancement percentages per rate class together with an exclusion setting, and adds them
 * up into totals. Typed text and numeric values meet in ApplySingleEnh, which spreads one
 * percentage over several units and asks before it overwrites differing ones. CumulativeValue and
 * CumulativeValueEx are called item by item and pass running amounts and flags along, so the
 * caller must keep those between calls. Values read from XML or a stream have their exclusion
 * setting checked before use.
 */
#include "core/model/enhancement.h"

#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "core/framework/krstream.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/prompt.h"
#include "core/framework/transfer.h"
#include "core/framework/ui.h"
#include "core/model/global.h"

namespace {

// Files before this version had no e-mail and routine-letter percentages of
// their own: those units were priced per item.
constexpr uint16_t EnhancementHourlyRoutineVersion = 57;

// The stored exclusion setting; an unknown value reads as a normal one.
TExcludeEnh EnhancementExcludeOf(int Value)
{
    // Relies on eeNo and eeAlways being the lowest and highest values; an enumerator added outside
    // them would be read back as eeNo.
    return Value >= eeNo && Value <= eeAlways ? static_cast<TExcludeEnh>(Value) : eeNo;
}

} // namespace

namespace kr {
QString GeneralAmountStr(Currency Value)
{
    // Whole amounts are printed from the integer, others with up to 15 significant digits and no
    // trailing zeros: 25 gives "25" and 12.5 gives "12.5".
    if (Value.Raw() % Currency::Scale == 0)
        return QString::number(Value.Raw() / Currency::Scale);
    return QString::number(Value.ToDouble(), 'g', 15);
}
} // namespace kr

// TEnhancementItem

const TkrClassInfo& TEnhancementItem::StaticClass()
{
    return kr::ClassInfoFor<TEnhancementItem, TRatesClass>("TEnhancementItem");
}
const TkrClassInfo& TEnhancementItem::ClassType() const { return StaticClass(); }

TEnhancementItem::TEnhancementItem(TGridObject* aParent) : TRatesClass(aParent)
{
    // A percentage applies as it is to the routine items too.
    for (TRatesClassUnit* Unit : {TC(), LO(), LI(), RLO(), Email()})
        Unit->SetUpCalc(rccHourly, Currency());
}

void TEnhancementItem::SetActualValue(TRateClass RateClass, Currency Value)
{
    if (TRatesClassUnit* Unit = RatesClassUnit(RateClass))
        Unit->SetAmount(Value);
}

void TEnhancementItem::SetExclude(TExcludeEnh Value)
{
    if (Value == FExclude)
        return;
    SetField(FExclude, Value);
    UI->UpdateVisibleColumn(cgcEnhancement);
}

QString TEnhancementItem::ExcludeStr() const
{
    switch (FExclude) {
    case eeAlways: return QStringLiteral("0");
    case eeYes: return QStringLiteral("Excluded");
    case eeNever: return QStringLiteral("Exclude Never");
    case eeNo: break;
    }
    return GetSingleStr();
}

QString TEnhancementItem::ActiveExcludeStr() const
{
    switch (FExclude) {
    case eeYes: return QStringLiteral("Yes");
    case eeNever: return QStringLiteral("Never");
    case eeAlways: return QStringLiteral("Always");
    case eeNo: break;
    }
    return QStringLiteral("No");
}

void TEnhancementItem::SetActiveExcludeStr(const QString& Value)
{
    // Text that matches none of the four words keeps the current setting, though the change is
    // still announced below.
    TExcludeEnh New = FExclude;
    if (Value.compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0)
        New = eeYes;
    else if (Value.compare(QLatin1String("No"), Qt::CaseInsensitive) == 0)
        New = eeNo;
    else if (Value.compare(QLatin1String("Always"), Qt::CaseInsensitive) == 0)
        New = eeAlways;
    else if (Value.compare(QLatin1String("Never"), Qt::CaseInsensitive) == 0)
        New = eeNever;
    // The calculation is stopped before the field is written, so the totals are not being worked
    // out from it at the same moment.
    UI->StopCalcThread();
    FExclude = New;
    DataChanged();
    UI->UpdateVisibleColumn(cgcEnhancement);
}

QString TEnhancementItem::SingleEnhStr() const
{
    if (FExclude == eeYes || FExclude == eeAlways)
        return QStringLiteral("Excluded");
    return GetSingleStr();
}

TRateClass TEnhancementItem::OwnerRateClass(bool& OwnerIsAttendance) const
{
    // Without a TKRGlobal parent, or with a negative class number, there is no owning class. The
    // returned 0 is then just a filler, so callers must test OwnerIsAttendance before they use it.
    auto* Owner = dynamic_cast<TKRGlobal*>(Parent());
    const int OwnerClassNumber = Owner ? Owner->EnhancementRateClass() : -1;
    OwnerIsAttendance = OwnerClassNumber >= 0;
    return static_cast<TRateClass>(OwnerIsAttendance ? OwnerClassNumber : 0);
}

bool TEnhancementItem::SameAsSingleText(const QString& Value) const
{
    // Compares with the text as shown, so confirming an unchanged value neither overwrites
    // differing unit amounts nor raises the question.
    bool OwnerIsAttendance = false;
    const TRateClass OwnerClass = OwnerRateClass(OwnerIsAttendance);
    return Value == (OwnerIsAttendance ? RoundedMoneyToStr(ActualValue(OwnerClass)) : SingleEnhStr());
}

void TEnhancementItem::SetSingleEnhStr(const QString& Value)
{
    if (SameAsSingleText(Value))
        return;
    if (Value == QLatin1String("x") || Value == QLatin1String("X")) {
        // SetExclude returns early when the setting is unchanged, so the column is refreshed again
        // here in either case.
        SetExclude(Karvell->Options().EnhancementExcludeAlways() ? eeAlways : eeYes);
        UI->UpdateVisibleColumn(cgcEnhancement);
        return;
    }
    // Read first: text that is no percentage is refused before any question
    // (an empty text clears).
    Currency Typed;
    if (ReadTypedNumber(Value, TypedAmountRule(), Typed))
        ApplySingleEnh(Typed, Value);
}

void TEnhancementItem::SetSingleEnhValue(Currency Value)
{
    const QString Text = Value.ToPlainText(0);
    if (!SameAsSingleText(Text))
        ApplySingleEnh(Value, Text);
}

void TEnhancementItem::ApplySingleEnh(Currency Value, const QString& Shown)
{
    bool OwnerIsAttendance = false;
    const TRateClass OwnerClass = OwnerRateClass(OwnerIsAttendance);
    const auto* Owner = dynamic_cast<const TKRGlobal*>(Parent());
    const QString Question =
        QStringLiteral("Do you want to overwrite the different enhancement values with the single value ") +
        Shown + QStringLiteral("?");
    auto Confirmed = [&Question] {
        return Prompt().Ask(Question, TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No},
                            TPromptAnswer::No) == TPromptAnswer::Yes;
    };
    // The units are given the number as read.
    const QString Amount = Value.ToPlainText(0);
    if (OwnerIsAttendance || (Owner && Owner->ClassName() == QLatin1String("TCategory"))) {
        // A 0 entered where the owner's class already stands at 0 is ignored, which leaves the
        // amounts of the other classes alone.
        const bool ZeroAlready = OwnerIsAttendance && Value.IsZero() && RatesClassUnit(OwnerClass) &&
                                 ActualValue(OwnerClass) == Currency();
        if (!ZeroAlready && (!DifferingAmounts(true) || Confirmed()))
            AutoComplete(Amount, rcPreparation);
    } else if (Preparation()->Amount() == Advocacy()->Amount() || Confirmed()) {
        // For other owners just these two units are written. Equal amounts, say 10 and 10, are
        // replaced without a question; 10 and 20 are replaced only after a Yes.
        Preparation()->SetAmountStr(Amount);
        Advocacy()->SetAmountStr(Amount);
    }
    UI->UpdateVisibleColumn(cgcEnhancement);
}

TTypedNumberRule TEnhancementItem::TypedAmountRule() const
{
    // The limits are percentages, 0 and 200, although the upper one is built with FromPounds.
    return {TTypedNumberKind::Percentage, Currency(), Currency::FromPounds(200)};
}

QString TEnhancementItem::Composition(TRateClass RateClass) const
{
    switch (FExclude) {
    case eeYes: return QStringLiteral("Excluded");
    case eeNever: return QStringLiteral("Exclude Never");
    case eeAlways: return QStringLiteral("Exclude Always");
    case eeNo: break;
    }
    // A zero percentage gives an empty text instead of "0%".
    return ActualValue(RateClass) > Currency() ? ActualValueStr(RateClass) : QString();
}

QString TEnhancementItem::ActualValueStr(TRateClass RateClass) const
{
    return kr::GeneralAmountStr(ActualValue(RateClass)) + QLatin1Char('%');
}

bool TEnhancementItem::IsDifferentFrom(const TEnhancementItem& E) const
{
    return FExclude != E.FExclude || TRatesClass::IsDifferentFrom(&E);
}

bool TEnhancementItem::CumulativeValue(TRateClass RateClass, Currency& NormalAmount, Currency& OverriddenAmount,
                                       bool& OverriddenOnly) const
{
    // The result depends on the order of the items. With eeNo 10, eeNever 20, eeYes 5 and eeNo 8,
    // NormalAmount goes 10, 30, 0 and stays 0, as OverriddenOnly is now set, while
    // OverriddenAmount ends at 20. An eeAlways clears both and returns false; it sets no flag, so
    // a further call would start adding again.
    const Currency P = ActualValue(RateClass);
    switch (FExclude) {
    case eeNo:
        if (!OverriddenOnly)
            NormalAmount += P;
        return true;
    case eeYes:
        OverriddenOnly = true;
        NormalAmount = Currency();
        return true;
    case eeNever:
        OverriddenAmount += P;
        if (!OverriddenOnly)
            NormalAmount += P;
        return true;
    case eeAlways:
        NormalAmount = Currency();
        OverriddenAmount = Currency();
        return false;
    }
    return true;
}

bool TEnhancementItem::CumulativeValueEx(TRateClass RateClass, TEnhancementBreakdown& EBT, bool& OverriddenOnly,
                                         bool& ExcludedAll) const
{
    // The theoretical amount counts all items, excluded or not. Unlike CumulativeValue, an
    // eeAlways is remembered in ExcludedAll and the result is true throughout, so the caller can
    // go on to the end: eeNo 10, eeAlways 20 and eeNever 5 give a theoretical 35 with normal and
    // overridden both 0.
    const Currency P = ActualValue(RateClass);
    EBT.SetTheoretical(EBT.Theoretical() + P);
    EBT.SetMixedRateClass(DifferingAmounts(false));
    switch (FExclude) {
    case eeYes:
        OverriddenOnly = true;
        EBT.SetNormal(Currency());
        return true;
    case eeAlways:
        EBT.SetNormal(Currency());
        EBT.SetOverridden(Currency());
        ExcludedAll = true;
        return true;
    case eeNever:
        if (ExcludedAll)
            return true;
        EBT.SetOverridden(EBT.Overridden() + P);
        break;
    case eeNo:
        if (ExcludedAll)
            return true;
        break;
    }
    if (!OverriddenOnly)
        EBT.SetNormal(EBT.Normal() + P);
    return true;
}

void TEnhancementItem::Assign(const TGridItem* Source)
{
    TRatesClass::Assign(Source);
    if (const auto* E = dynamic_cast<const TEnhancementItem*>(Source)) {
        // A source of another class gets as far as the base Assign, and the exclusion setting here
        // is then left as it was.
        FExclude = E->FExclude;
        FNewIdx = E->FNewIdx;
    }
}

void TEnhancementItem::AssignValues(const TEnhancementItem& Source)
{
    AssignUnits(Source);
    FExclude = Source.FExclude;
    FNewIdx = Source.FNewIdx;
}

void TEnhancementItem::Merge(TGridItem* Ob)
{
    TRatesClass::Merge(Ob);
    // eeNo < eeYes < eeNever < eeAlways, the ordinal order.
    if (const auto* E = dynamic_cast<const TEnhancementItem*>(Ob); E && E->FExclude > FExclude)
        FExclude = E->FExclude;
}

void TEnhancementItem::ExploreDetails(TKRExplorationList& MyList)
{
    TRatesClass::ExploreDetails(MyList);
    MyList.push_back({false, ExcludeStr(), QStringLiteral("Exclude Enhancement")});
}

void TEnhancementItem::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TRatesClass::XMLTransfer(ToXML, Node);
    TransferByte(ToXML, Node, u"EnhancementExclude", FExclude);
    // Only a read may correct the value: a save runs beside the totals
    // thread and must not write the model.
    if (!ToXML)
        FExclude = EnhancementExcludeOf(FExclude);
    // RefCount is left out at streaming version 243 and below, for reading and writing alike.
    if (UI->StreamingVersion() > 243)
        TransferInteger(ToXML, Node, u"RefCount", FRefCount);
}

void TEnhancementItem::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TRatesClass::LoadFromStream(FS, Version);
    // Done after the base load, so that whatever it set for these two units is replaced by the
    // same hourly, zero setup the constructor gives.
    if (Version < EnhancementHourlyRoutineVersion)
        for (TRatesClassUnit* Unit : {Email(), RLO()})
            Unit->SetUpCalc(rccHourly, Currency());
    // Only the low byte carries the setting; the mask drops the higher bits before the range
    // check.
    FExclude = EnhancementExcludeOf(StreamReadInteger(FS) & 0xFF);
}

// TEnhancementBreakdown

const TkrClassInfo& TEnhancementBreakdown::StaticClass()
{
    return kr::ClassInfoFor<TEnhancementBreakdown, TkrObj>("TEnhancementBreakdown");
}
const TkrClassInfo& TEnhancementBreakdown::ClassType() const { return StaticClass(); }

// Serves as the running total that CumulativeValueEx reads and updates through its getters and
// setters.
TEnhancementBreakdown::TEnhancementBreakdown(TGridObject* aParent) : TkrObj(aParent) {}

#include "core/model/enhancement.h"

#include "core/casefile/kroptions.h"
#include "core/framework/karvell.h"
#include "core/framework/krstream.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/prompt.h"
#include "core/framework/transfer.h"
#include "core/framework/ui.h"
#include "core/model/global.h"

namespace {

// The rate classes in their fixed order, and their slots.
constexpr int EnhancementClassOrder[9] = {0, 1, 2, 3, 4, 5, 6, 7, 12};
constexpr int EnhancementEmailClass = 12;

int EnhancementSlot(int RateClass)
{
    if (RateClass >= 0 && RateClass <= 7)
        return RateClass;
    if (RateClass == EnhancementEmailClass)
        return 8;
    return -1;
}

// The child names of the units, in transfer order.
constexpr const char* EnhancementUnitNames[9] = {"Preparation", "Advocacy", "Counsel", "TW", "TC",
                                                 "LO",          "LI",       "RLO",     "EM"};

} // namespace

namespace kr {
QString GeneralAmountStr(Currency Value)
{
    if (Value.Raw() % Currency::Scale == 0)
        return QString::number(Value.Raw() / Currency::Scale);
    return QString::number(Value.ToDouble(), 'g', 15);
}
} // namespace kr

// TEnhancementItem

const TkrClassInfo& TEnhancementItem::StaticClass()
{
    return kr::ClassInfoFor<TEnhancementItem, TkrListItem>("TEnhancementItem");
}
const TkrClassInfo& TEnhancementItem::ClassType() const { return StaticClass(); }

TEnhancementItem::TEnhancementItem(TGridObject* aParent) : TkrListItem(aParent) {}

Currency TEnhancementItem::ActualValue(int RateClass) const
{
    const int Slot = EnhancementSlot(RateClass);
    return Slot < 0 ? Currency() : FUnits[static_cast<size_t>(Slot)];
}

void TEnhancementItem::SetActualValue(int RateClass, Currency Value)
{
    const int Slot = EnhancementSlot(RateClass);
    if (Slot >= 0)
        SetField(FUnits[static_cast<size_t>(Slot)], Value, cgcEnhancement);
}

void TEnhancementItem::AutoComplete(Currency Value)
{
    for (int RC : EnhancementClassOrder)
        SetActualValue(RC, Value);
}

bool TEnhancementItem::AllSameRates(Currency& Value) const
{
    Value = FUnits[0];
    for (Currency Unit : FUnits)
        if (Unit != Value)
            return false;
    return true;
}

bool TEnhancementItem::DifferingAmounts(bool IgnoreZero) const
{
    if (!IgnoreZero) {
        Currency Same;
        return !AllSameRates(Same);
    }
    const Currency Reference = SingleAmount();
    for (Currency Unit : FUnits)
        if (Unit > Currency() && Unit != Reference)
            return true;
    return false;
}

Currency TEnhancementItem::SingleAmount() const
{
    for (Currency Unit : FUnits)
        if (Unit > Currency())
            return Unit;
    return Currency();
}

QString TEnhancementItem::GetSingleStr() const
{
    const Currency Amount = SingleAmount();
    return Amount > Currency() ? kr::GeneralAmountStr(Amount) : QStringLiteral("0.00");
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
    TExcludeEnh New = FExclude;
    if (Value.compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0)
        New = eeYes;
    else if (Value.compare(QLatin1String("No"), Qt::CaseInsensitive) == 0)
        New = eeNo;
    else if (Value.compare(QLatin1String("Always"), Qt::CaseInsensitive) == 0)
        New = eeAlways;
    else if (Value.compare(QLatin1String("Never"), Qt::CaseInsensitive) == 0)
        New = eeNever;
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

void TEnhancementItem::SetSingleEnhStr(const QString& Value)
{
    auto* Owner = dynamic_cast<TKRGlobal*>(Parent());
    const int OwnerClass = Owner ? Owner->EnhancementRateClass() : -1;
    const bool OwnerIsAttendance = OwnerClass >= 0;
    const QString Current = OwnerIsAttendance ? RoundedMoneyToStr(ActualValue(OwnerClass)) : SingleEnhStr();
    if (Value == Current)
        return;
    const QString Question =
        QStringLiteral("Do you want to overwrite the different enhancement values with the single value ") +
        Value + QStringLiteral("?");
    auto Confirmed = [&Question] {
        return Prompt().Ask(Question, TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No},
                            TPromptAnswer::No) == TPromptAnswer::Yes;
    };
    if (Value == QLatin1String("x") || Value == QLatin1String("X")) {
        SetExclude(Karvell->Options().EnhancementExcludeAlways() ? eeAlways : eeYes);
    } else if (OwnerIsAttendance || (Owner && Owner->ClassName() == QLatin1String("TCategory"))) {
        const bool ZeroAlready = OwnerIsAttendance && Value == QLatin1String("0") &&
                                 EnhancementSlot(OwnerClass) >= 0 && ActualValue(OwnerClass) == Currency();
        if (!ZeroAlready && (!DifferingAmounts(true) || Confirmed()))
            AutoComplete(StrToMoney(Value));
    } else if (ActualValue(0) == ActualValue(1) || Confirmed()) {
        SetActualValue(0, StrToMoney(Value));
        SetActualValue(1, StrToMoney(Value));
    }
    UI->UpdateVisibleColumn(cgcEnhancement);
}

QString TEnhancementItem::Composition(int RateClass) const
{
    switch (FExclude) {
    case eeYes: return QStringLiteral("Excluded");
    case eeNever: return QStringLiteral("Exclude Never");
    case eeAlways: return QStringLiteral("Exclude Always");
    case eeNo: break;
    }
    return ActualValue(RateClass) > Currency() ? ActualValueStr(RateClass) : QString();
}

QString TEnhancementItem::ActualValueStr(int RateClass) const
{
    return kr::GeneralAmountStr(ActualValue(RateClass)) + QLatin1Char('%');
}

bool TEnhancementItem::IsDifferentFrom(const TEnhancementItem& E) const
{
    return FExclude != E.FExclude || FUnits != E.FUnits;
}

bool TEnhancementItem::CumulativeValue(int RateClass, Currency& NormalAmount, Currency& OverriddenAmount,
                                       bool& OverriddenOnly) const
{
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

bool TEnhancementItem::CumulativeValueEx(int RateClass, TEnhancementBreakdown& EBT, bool& OverriddenOnly,
                                         bool& ExcludedAll) const
{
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
    TkrListItem::Assign(Source);
    if (const auto* E = dynamic_cast<const TEnhancementItem*>(Source))
        AssignValues(*E);
}

void TEnhancementItem::AssignValues(const TEnhancementItem& Source)
{
    FUnits = Source.FUnits;
    FExclude = Source.FExclude;
    FNewIdx = Source.FNewIdx;
}

void TEnhancementItem::Merge(TGridItem* Ob)
{
    TkrListItem::Merge(Ob);
    // eeNo < eeYes < eeNever < eeAlways, the ordinal order.
    if (const auto* E = dynamic_cast<const TEnhancementItem*>(Ob); E && E->FExclude > FExclude)
        FExclude = E->FExclude;
}

void TEnhancementItem::ExploreDetails(TKRExplorationList& MyList)
{
    TkrListItem::ExploreDetails(MyList);
    MyList.push_back({false, ExcludeStr(), QStringLiteral("Exclude Enhancement")});
}

void TEnhancementItem::TransferUnits(bool ToXML, TXmlNode Node)
{
    for (size_t i = 0; i < FUnits.size(); ++i) {
        TXmlNode UnitNode = FindTransferNode(Node, QLatin1String(EnhancementUnitNames[i]), -1);
        TransferCurrency(ToXML, UnitNode, u"Amount", FUnits[i]);
    }
}

void TEnhancementItem::XMLTransfer(bool ToXML, TXmlNode Node)
{
    // The inherited recorded-item fields travel in XML only, as a rate set's do.
    if (!UI->Streaming_MS())
        TkrListItem::XMLTransfer(ToXML, Node);
    TransferUnits(ToXML, Node);
    TransferByte(ToXML, Node, u"EnhancementExclude", FExclude);
    if (FExclude > eeAlways)
        FExclude = eeNo;
    if (UI->StreamingVersion() > 243)
        TransferInteger(ToXML, Node, u"RefCount", FRefCount);
}

void TEnhancementItem::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TkrListItem::LoadFromStream(FS, Version);
    for (Currency& Unit : FUnits)
        Unit = StreamReadCurrency(FS);
    const int32_t Exclude = StreamReadInteger(FS);
    FExclude = static_cast<TExcludeEnh>(Exclude & 0xFF);
    if (FExclude > eeAlways)
        FExclude = eeNo;
}

// TEnhancementBreakdown

const TkrClassInfo& TEnhancementBreakdown::StaticClass()
{
    return kr::ClassInfoFor<TEnhancementBreakdown, TkrObj>("TEnhancementBreakdown");
}
const TkrClassInfo& TEnhancementBreakdown::ClassType() const { return StaticClass(); }

TEnhancementBreakdown::TEnhancementBreakdown(TGridObject* aParent) : TkrObj(aParent) {}

/*
 * Holds a VAT rate with an on/off switch, works out VAT on net amounts and splits totals that
 * include it. Amount, VatOn and SplitVat first ask EffectivelyEnabled, which needs this record's
 * switch on and, for a VAT below a part, that of the bill above the part as well. Switching off
 * leaves the stored rate in place. The setters tell the display of changes, while loading and XML
 * transfer write the fields directly.
 */
#include "core/work/vat.h"

#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "core/framework/krstream.h"
#include "core/framework/ownercast.h"
#include "core/framework/transfer.h"
#include "core/framework/ui.h"

#include <cmath>

const TkrClassInfo& TVAT::StaticClass()
{
    return kr::ClassInfoFor<TVAT, TkrAssessment>("TVAT");
}
const TkrClassInfo& TVAT::ClassType() const { return StaticClass(); }

// The default rate comes through the global Karvell, which must exist before a TVAT is built.
TVAT::TVAT(TGridObject* aParent)
    : TkrAssessment(aParent), FAmount(Karvell->Options().DefaultVATRate())
{
}

void TVAT::SetEnabled(bool Value)
{
    if (!SetField(FEnabled, Value))
        return;
    // The switch shows in the owner's row and decides every VAT column.
    if (dynamic_cast<TkrObj*>(Parent())) {
        UI->UpdateVisibleColumn(cgcProperties);
        UI->UpdateVisibleColumn(cgcVatRate);
    }
    UI->UpdateVisibleColumn(cgcDisbs);
}

Currency TVAT::Amount() const
{
    return EffectivelyEnabled() ? FAmount : Currency();
}

void TVAT::SetAmount(Currency Value)
{
    if (!SetField(FAmount, Value))
        return;
    if (auto* Owner = dynamic_cast<TkrObj*>(Parent()))
        Owner->FieldUpdated(cgcVatRate);
}

QString TVAT::AmountStr() const
{
    return Amount().ToPlainText();
}

void TVAT::SetAmountStr(const QString& Value)
{
    SetAmount(StrToMoney(Value));
}

QString TVAT::AmountCurrStr() const
{
    return FEnabled ? FAmount.ToPlainText() + QLatin1Char('%') : QStringLiteral("Disabled");
}

QString TVAT::ActualAmountStr() const
{
    return FAmount.ToPlainText();
}

namespace {

enum class TVatOwnerKind : uint8_t { Other, Part, Bill };

// Whether an owner of a VAT is a part, a bill or neither, by its class name
// (ignoring case, as owners are found by name), remembered per class record:
// every priced line asks for its part's VAT and the bill's above it.
TVatOwnerKind VatOwnerKind(const TGridObject& Obj)
{
    struct TEntry
    {
        const TkrClassInfo* Class = nullptr;
        TVatOwnerKind Kind = TVatOwnerKind::Other;
    };
    constexpr int Slots = 8;
    // One ring per thread, so lookups need no lock. Other is remembered too, which spares the name
    // comparison for owners that are neither. After slot 7 Next returns to 0, so a ninth class
    // replaces the first one stored, which is compared by name again when next met. Entries are
    // matched by the address of the class record.
    thread_local TEntry Cache[Slots];
    thread_local int Next = 0;
    const TkrClassInfo* Class = &Obj.ClassType();
    for (const TEntry& E : Cache)
        if (E.Class == Class)
            return E.Kind;
    const QLatin1StringView Name(Class->Name);
    TVatOwnerKind Kind = TVatOwnerKind::Other;
    if (Name.compare(u"TPart", Qt::CaseInsensitive) == 0)
        Kind = TVatOwnerKind::Part;
    else if (Name.compare(u"TBill", Qt::CaseInsensitive) == 0)
        Kind = TVatOwnerKind::Bill;
    Cache[Next] = {Class, Kind};
    Next = (Next + 1) % Slots;
    return Kind;
}

// The nearest owner of Kind above Obj; null when there is none.
TGridObject* VatOwnerAbove(const TGridObject* Obj, TVatOwnerKind Kind)
{
    for (TGridObject* Up = Obj->ParentObject(); Up; Up = Up->ParentObject())
        if (VatOwnerKind(*Up) == Kind)
            return Up;
    return nullptr;
}

} // namespace

const TVAT* TVAT::EnclosingBillVAT() const
{
    TGridObject* Part = VatOwnerAbove(this, TVatOwnerKind::Part);
    // A VAT with no part above it follows its own switch alone.
    if (!Part)
        return nullptr;
    auto* Bill = kr::OwnerCast<TVATOwner>(VatOwnerAbove(Part, TVatOwnerKind::Bill));
    // Without the second test, a VAT that is itself the bill's would make EffectivelyEnabled call
    // itself without end.
    if (!Bill || Bill->VAT() == this)
        return nullptr;
    return Bill->VAT();
}

bool TVAT::EffectivelyEnabled() const
{
    if (!FEnabled)
        return false;
    const TVAT* BillVAT = EnclosingBillVAT();
    // With a part's rate at 20 and its switch on but the bill's off, this gives false: Amount
    // answers 0 while FAmount stays 20.
    return BillVAT ? BillVAT->EffectivelyEnabled() : true;
}

Currency TVAT::VatOn(Currency Net) const
{
    if (!EffectivelyEnabled())
        return Currency();
    return kr::VatAtRate(Net, FAmount);
}

QString TVAT::VatOnStr(const QString& Net) const
{
    return VatOn(StrToMoney(Net)).ToFixedText(2);
}

void TVAT::SplitVat(Currency Total, Currency& Net, Currency& Vat) const
{
    if (!EffectivelyEnabled()) {
        // Without VAT the whole total is net, so the two still add up.
        Net = Total;
        Vat = Currency();
        return;
    }
    // total ÷ (1 + rate ÷ 100), worked on the total's integer representation
    // as total ÷ (rate × 100 + 10000) × 10000.
    const double Divisor = FAmount.ToDouble() * 100.0 + 10000.0;
    const double Raw = static_cast<double>(Total.Raw()) / Divisor * 10000.0;
    // Rounds to the nearest raw unit; the cast alone would cut the fraction off.
    Net = Currency::FromRaw(static_cast<int64_t>(std::nearbyint(Raw)));
    Vat = VatOn(Net);
}

bool TVAT::SplitVatStr(const QString& Total, QString& Net, QString& Vat) const
{
    Currency Amount;
    // Text that is no amount empties both results, so a caller's earlier strings do not linger.
    if (!TryStrToMoney(Total, Amount)) {
        Net.clear();
        Vat.clear();
        return false;
    }
    Currency NetAmount;
    Currency VatAmount;
    SplitVat(Amount, NetAmount, VatAmount);
    Net = NetAmount.ToFixedText(2);
    Vat = VatAmount.ToFixedText(2);
    return true;
}

void TVAT::Assign(const TGridItem* Source)
{
    TkrAssessment::Assign(Source);
    const auto* Other = dynamic_cast<const TVAT*>(Source);
    if (!Other)
        return;
    SetEnabled(Other->FEnabled);
    SetAmount(Other->Amount());
}

void TVAT::Merge(TGridItem* Ob)
{
    TkrAssessment::Merge(Ob);
    const auto* Other = dynamic_cast<const TVAT*>(Ob);
    // A VAT already switched on keeps its own rate; one that is off takes the other's stored rate,
    // even when the other is off too.
    if (!Other || FEnabled)
        return;
    SetEnabled(Other->FEnabled);
    SetAmount(Other->FAmount);
}

bool TVAT::IsSameAs(const TVAT& Other) const
{
    return FEnabled == Other.FEnabled && FAmount == Other.FAmount;
}

void TVAT::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TkrAssessment::XMLTransfer(ToXML, Node);
    TransferBoolean(ToXML, Node, "Enabled", FEnabled, false);
    TransferCurrency(ToXML, Node, "Amount", FAmount);
}

void TVAT::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TkrAssessment::LoadFromStream(FS, Version);
    FEnabled = StreamReadBoolean(FS);
    FAmount = StreamReadCurrency(FS);
}

/*
 * Models one success fee as a grid row: it holds a percentage, an optional cap, a placement and a
 * VAT rate, and owns a list of disbursements. Grid edits arrive as text in SaveCellData, pass
 * through the Str setters to the typed setters and come back as text through DataString. Whether
 * the fee is in use or excluded is not stored but asked of the owning bill, using the fee's
 * position in its parent list. Copying and merging go through the setters, while loading writes
 * the fields directly, with defaults for what older streams lack. Two free functions settle which
 * VAT rate a fee or a part's share is charged at.
 */
#include "core/work/successfee.h"

#include "core/framework/karvell.h"
#include "core/framework/krstream.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/transfer.h"
#include "core/framework/kroptions.h"
#include "core/work/disbursementlist.h"
#include "core/work/vat.h"

namespace {
// Indexed by TSuccessFeeLocation, so the order must follow the enum. SetLocationStr matches the
// same texts on the way back.
const char* const SuccessFeeLocationNames[] = {"End of Bill", "End of each relevant Part", "End of last relevant Part"};
}

const TkrClassInfo& TSuccessFee::StaticClass()
{
    return kr::ClassInfoFor<TSuccessFee, TKRWork>("TSuccessFee");
}
const TkrClassInfo& TSuccessFee::ClassType() const { return StaticClass(); }

TSuccessFee::TSuccessFee(TGridObject* aParent)
    : TKRWork(aParent), FDisbursements(std::make_unique<TDisbursementList>(this, dtSuccessFeeDisbs, true))
{
    SetUnique(true);
    // The default description is no change of the open file.
    StoreDescription(QStringLiteral("Success Fee"));
}

TSuccessFee::~TSuccessFee()
{
    // The list was built with this fee as its parent, so it is released first, while the fee's
    // other members still exist.
    FDisbursements.reset();
}

// Fields

void TSuccessFee::ReportLimitColumns()
{
    // Both columns go blank or fill together when the limit is switched, so a change to any of the
    // three limit fields reports the pair.
    FieldUpdated(cgcSFLimitPercentage);
    FieldUpdated(cgcSFDamages);
}

void TSuccessFee::SetDamages(Currency Value)
{
    if (SetField(FDamages, Value))
        ReportLimitColumns();
}

void TSuccessFee::SetLimit(bool Value)
{
    if (SetField(FLimit, Value))
        ReportLimitColumns();
}

void TSuccessFee::SetLimitPercentage(Currency Value)
{
    if (SetField(FLimitPercentage, Value))
        ReportLimitColumns();
}

void TSuccessFee::SetPercentage(Currency Value) { SetField(FPercentage, Value, cgcSuccessFeePercentage); }
void TSuccessFee::SetLocation(TSuccessFeeLocation Value) { SetField(FLocation, Value, cgcSFLocation); }
void TSuccessFee::SetVatRate(Currency Value) { SetField(FVatRate, Value); }

void TSuccessFee::SetDescription(const QString& Value)
{
    TKRWork::SetDescription(Value);
    UI->UpdateVisibleColumn(cgcSuccessFeeAssignment);
}

// Texts

QString TSuccessFee::DamagesStr() const { return FLimit ? FDamages.ToFixedText(2) : QString(); }
// The amount is stored even while the limit is off. DamagesStr then still shows nothing, and the
// amount appears once the limit is switched on; the limit percentage works the same way.
void TSuccessFee::SetDamagesStr(const QString& Value) { SetDamages(StrToMoney(Value)); }
QString TSuccessFee::LimitPercentageStr() const { return FLimit ? FLimitPercentage.ToFixedText(2) : QString(); }
void TSuccessFee::SetLimitPercentageStr(const QString& Value) { SetLimitPercentage(StrToMoney(Value)); }
// Unlike DamagesStr and LimitPercentageStr, these texts show the stored values whether or not the
// limit is on.
QString TSuccessFee::DamagesCurrStr() const { return MoneyToCurrencyStr(FDamages); }
QString TSuccessFee::LimitPercentageCurrStr() const { return MoneyToCurrencyStr(FLimitPercentage); }
QString TSuccessFee::PercentageCurrStr() const { return MoneyToCurrencyStr(FPercentage); }
void TSuccessFee::SetPercentageStr(const QString& Value) { SetPercentage(StrToMoney(Value)); }

QString TSuccessFee::LocationStr() const
{
    // The test keeps the index within the three names; a value beyond them gives an empty text.
    return FLocation <= sflLastPart ? QString::fromLatin1(SuccessFeeLocationNames[FLocation]) : QString();
}

// The first two names must match exactly, including case. Any other text, even an empty one,
// selects the last part.
void TSuccessFee::SetLocationStr(const QString& Value)
{
    if (Value == QLatin1String(SuccessFeeLocationNames[0]))
        SetLocation(sflEndOfBill);
    else if (Value == QLatin1String(SuccessFeeLocationNames[1]))
        SetLocation(sflEachPart);
    else
        SetLocation(sflLastPart);
}

QString TSuccessFee::VatRateStr() const
{
    // Every negative rate reads as "As Part", not only the -1 that SetVatRateStr stores. Zero is a
    // real rate and shows as a number.
    return FVatRate.IsNegative() ? QStringLiteral("As Part") : FVatRate.ToPlainText(0);
}

void TSuccessFee::SetVatRateStr(const QString& Value)
{
    // Tested before the conversion to money, as "As Part" is no number. "as part" is accepted too
    // and reads back as "As Part".
    if (Value.compare(QLatin1String("As Part"), Qt::CaseInsensitive) == 0)
        SetVatRate(Currency::FromPounds(-1));
    else
        SetVatRate(StrToMoney(Value));
}

QString TSuccessFee::TotalDisbsStr() const
{
    const Currency Total = FDisbursements->TotalAmount(ctAll, vtPrincipal, false);
    // With no positive total the cell stays empty, and any VAT is not shown either.
    if (Total <= Currency())
        return QString();
    QString Text = Total.ToFixedText(2);
    // A total of 120 with VAT of 24 gives "120.00 (24.00)"; without VAT the brackets are left out.
    if (const Currency Vat = FDisbursements->TotalVat(ctAll, false); Vat > Currency())
        Text += QStringLiteral(" (") + Vat.ToFixedText(2) + QLatin1Char(')');
    return Text;
}

QString TSuccessFee::RawDisbsStr() const { return FDisbursements->RawAmountStr(); }

// Queries

int TSuccessFee::Position() const
{
    // Parts refer to the fee by this index, so it must be looked up afresh: it changes when fees
    // before this one are added, removed or moved. Without a parent list it is -1, which IsUsed
    // and GetExcluded answer with false.
    const TGridList* List = ParentContainer();
    return List ? List->IndexOf(this) : -1;
}

bool TSuccessFee::IsUsed() const
{
    const TDisbursementBill* Bill = kr::NearestOwner<TDisbursementBill>(this);
    const int Pos = Position();
    if (!Bill || Pos < 0)
        return false;
    int Count = 0;
    int Excluded = 0;
    Bill->SuccessFeeParts(Pos, Count, Excluded);
    return Count > 0;
}

// VatAtRate serves here as a plain percentage calculation. With damages of 10000 and a limit of 25
// the cap is 2500; if 2000 is already claimed, 500 is left, so an amount of 1000 at 80 percent
// earns 500 instead of 800.
Currency TSuccessFee::SuccessFeeOn(Currency Amount, Currency Claimed) const
{
    const Currency Fee = RoundMoney(kr::VatAtRate(Amount, FPercentage));
    if (FLimit) {
        Currency Cap = kr::VatAtRate(FDamages, FLimitPercentage) - Claimed;
        // Other lines may have claimed more than the cap, for instance 3000 of 2500. The remainder
        // then counts as zero, so the fee does not turn negative.
        if (Cap < Currency())
            Cap = Currency();
        if (Cap < Fee)
            return Cap;
    }
    return Fee;
}

// The VAT rate, the description and the disbursements are not compared, so fees that differ only
// in those count as the same.
bool TSuccessFee::IsSameAs(const TSuccessFee& Other) const
{
    return FLimit == Other.FLimit && FDamages == Other.FDamages && FPercentage == Other.FPercentage
        && FLimitPercentage == Other.FLimitPercentage && FLocation == Other.FLocation;
}

bool TSuccessFee::GetExcluded() const
{
    const TDisbursementBill* Bill = kr::NearestOwner<TDisbursementBill>(this);
    const int Pos = Position();
    if (!Bill || Pos < 0)
        return false;
    int Count = 0;
    int Excluded = 0;
    Bill->SuccessFeeParts(Pos, Count, Excluded);
    // Count must be positive, as an unused fee would otherwise pass with 0 equal to 0. With three
    // parts using the fee and two of them excluded, the fee is not excluded.
    return Count > 0 && Excluded == Count;
}

// Empty because GetExcluded works the state out from the parts and there is no field to set.
void TSuccessFee::SetExcluded(bool) {}

bool TSuccessFee::DisbursementsExcluded() const
{
    // True when the fee is excluded or when no part uses it. IsUsed has to be asked as well, since
    // GetExcluded reports an unused fee as not excluded.
    return !(!Excluded() && IsUsed());
}

// Data checks

void TSuccessFee::SearchForBlankDisbs(QList<TDisbursement*>& Result, const QString& Location) const
{
    FDisbursements->SearchForBlankDisbs(Result, Location + QStringLiteral(" - Disbursements"));
}
void TSuccessFee::SearchForExcludedDisbs(QList<TDisbursement*>& Result, const QString& Location) const
{
    FDisbursements->SearchForExcludedDisbs(Result, Location + QStringLiteral(" - Disbursements"));
}
void TSuccessFee::SearchForUnassignedPhaseDisbs(QList<TDisbursement*>& Result, const QString& Location) const
{
    FDisbursements->SearchForUnassignedPhaseDisbs(Result, Location + QStringLiteral(" - Disbursements"));
}
void TSuccessFee::SearchForUnassignedExpenseDisbs(QList<TDisbursement*>& Result, const QString& Location) const
{
    FDisbursements->SearchForUnassignedExpenseDisbs(Result, Location + QStringLiteral(" - Disbursements"));
}
void TSuccessFee::SearchForUnassignedTaskDisbs(QList<TDisbursement*>& Result, const QString& Location) const
{
    FDisbursements->SearchForUnassignedTaskDisbs(Result, Location + QStringLiteral(" - Disbursements"));
}

// Grid row

QString TSuccessFee::DataString(int ColType, bool IsActive, bool Raw)
{
    switch (ColType) {
    case cgcDisbs: return Raw ? RawDisbsStr() : TotalDisbsStr();
    case cgcSFLimitPercentage: return LimitPercentageStr();
    case cgcSFDamages: return DamagesStr();
    case cgcSFLocation: return LocationStr();
    case cgcSuccessFeePercentage: return PercentageStr();
    case cgcSFVatRate: return VatRateStr();
    default: return TKRWork::DataString(ColType, IsActive, Raw);
    }
}

void TSuccessFee::SaveCellData(int ColType, const QString& Value)
{
    switch (ColType) {
    // The disbursement text is computed from the list, so an edit of this cell is dropped here and
    // does not reach the base class.
    case cgcDisbs: break;
    case cgcSFLimitPercentage: SetLimitPercentageStr(Value); break;
    case cgcSFDamages: SetDamagesStr(Value); break;
    case cgcSFLocation: SetLocationStr(Value); break;
    case cgcSuccessFeePercentage: SetPercentageStr(Value); break;
    case cgcSFVatRate: SetVatRateStr(Value); break;
    default: TKRWork::SaveCellData(ColType, Value); break;
    }
}

void TSuccessFee::PropertyIndices(TPropertyIndexArray& ImageArray)
{
    TKRWork::PropertyIndices(ImageArray);
    // At most one of the two images is added, and an active limit takes precedence over the
    // option.
    if (FLimit)
        ImageArray.append(51);
    else if (Karvell->Options().PropertiesInColumns())
        ImageArray.append(43);
}

void TSuccessFee::ScanStr()
{
    // Leaves before the base class and the list are scanned, so a skipped fee skips its
    // disbursements too.
    if (SkipScan())
        return;
    TKRWork::ScanStr();
    FDisbursements->ScanStr();
}

void TSuccessFee::ItemAdded()
{
    TKRWork::ItemAdded();
    FDisbursements->ItemAdded();
}

// Copying

void TSuccessFee::Assign(const TGridItem* Source)
{
    TKRWork::Assign(Source);
    const auto* Other = dynamic_cast<const TSuccessFee*>(Source);
    // Ends here for a source of another type, a null source, or the fee itself, whose list would
    // otherwise be assigned to itself.
    if (!Other || Other == this)
        return;
    SetLimit(Other->FLimit);
    SetDamages(Other->FDamages);
    SetPercentage(Other->FPercentage);
    SetLimitPercentage(Other->FLimitPercentage);
    FDisbursements->Assign(Other->FDisbursements.get(), alCopy);
    SetLocation(Other->FLocation);
    SetVatRate(Other->FVatRate);
}

// This fee's own values win and the other's only fill zeros: damages of 5000 here and 8000 there
// stay 5000. The limit is on if either had it on. Placement and VAT rate stay as they are here,
// while the disbursement lists are merged.
void TSuccessFee::Merge(TGridItem* Ob)
{
    TKRWork::Merge(Ob);
    auto* Other = dynamic_cast<TSuccessFee*>(Ob);
    if (!Other || Other == this)
        return;
    SetLimit(FLimit || Other->FLimit);
    if (FDamages.IsZero())
        SetDamages(Other->FDamages);
    if (FPercentage.IsZero())
        SetPercentage(Other->FPercentage);
    if (FLimitPercentage.IsZero())
        SetLimitPercentage(Other->FLimitPercentage);
    FDisbursements->Merge(Other->FDisbursements.get());
}

// Persistence

void TSuccessFee::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRWork::XMLTransfer(ToXML, Node);
    TransferBoolean(ToXML, Node, "Limit", FLimit);
    TransferCurrency(ToXML, Node, "Damages", FDamages);
    TransferCurrency(ToXML, Node, "Percentage", FPercentage);
    TransferCurrency(ToXML, Node, "LimitPercentage", FLimitPercentage);
    FDisbursements->XMLTransfer(ToXML, Node);
    TransferByte(ToXML, Node, "Location", FLocation);
    TransferCurrency(ToXML, Node, "VatRate", FVatRate);
}

// The reads must keep the order in which the values lie in the stream, the disbursement list
// included.
void TSuccessFee::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRWork::LoadFromStream(FS, Version);
    FLimit = StreamReadBoolean(FS);
    FDamages = StreamReadCurrency(FS);
    FPercentage = StreamReadCurrency(FS);
    FLimitPercentage = StreamReadCurrency(FS);
    StreamReadObject(FS, FDisbursements.get(), Version);
    // Set before the version test, so streams up to version 93 end with this placement whatever
    // the object held before. The VAT rate below is handled likewise, with "As Part" up to version
    // 141.
    FLocation = sflLastPart;
    if (Version > 93) {
        const int32_t Location = StreamReadInteger(FS);
        // A value no placement has keeps the default placement.
        if (Location >= sflEndOfBill && Location <= sflLastPart)
            FLocation = static_cast<TSuccessFeeLocation>(Location);
    }
    FVatRate = Currency::FromPounds(-1);
    if (Version > 141)
        FVatRate = StreamReadCurrency(FS);
}

// With the bill's VAT off, 20 becomes 0 but -1 stays -1; with no bill, 20 stays 20.
Currency kr::ChargedOwnSFVatRate(const TVAT* BillVAT, Currency Rate)
{
    return BillVAT && !BillVAT->Enabled() && !Rate.IsNegative() ? Currency() : Rate;
}

Currency kr::SuccessFeeShareVatRate(const TVAT* BillVAT, Currency FeeRate, Currency PartRate)
{
    // The sign is tested first, so "As Part" never reaches ChargedOwnSFVatRate and its -1 is not
    // charged as a rate. A fee rate of -1 with a part rate of 20 gives 20.
    return FeeRate.IsNegative() ? PartRate : ChargedOwnSFVatRate(BillVAT, FeeRate);
}

void RegisterDisbursementClasses()
{
    kr::RegisterClass(TDisbursement::StaticClass());
    kr::RegisterClass(TSuccessFee::StaticClass());
}

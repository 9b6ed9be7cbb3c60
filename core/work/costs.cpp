/*
 * Changes, copies, merges and streams the costs of assessment and works out the draftsman's fee
 * from a profit amount. TCosts owns one TCDFee and two lists and hands copying, merging and
 * streaming down to them, while each class lets its base do its share before its own fields. For
 * the export, ApplyExportParts fixes the range of parts, and CDFeeOn passes the fee's settings to
 * DraftsmanFeeOn, which needs no object. Stream reads must keep the stored order, with version
 * tests around fields that older files lack.
 */
#include "core/work/costs.h"

#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/transfer.h"
#include "core/model/krdate.h"
#include "core/work/attlist.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"

#include <QtCore/QLocale>

// Costs items

const TkrClassInfo& TCostsOb::StaticClass()
{
    return kr::ClassInfoFor<TCostsOb, TKRWork>("TCostsOb");
}
const TkrClassInfo& TCostsOb::ClassType() const { return StaticClass(); }

TCostsOb::TCostsOb(TGridObject* aParent) : TKRWork(aParent) {}

void TCostsOb::SetEnabled(bool Value)
{
    // An unchanged value returns at once, so enabling an item that is already enabled does not
    // overwrite flags the user has set.
    if (Value == FEnabled)
        return;
    // The calculation thread is stopped before the first field changes, because several are
    // written directly here.
    UI->StopCalcThread();
    FEnabled = Value;
    if (Value)
        if (auto* Bill = dynamic_cast<TDisbursementBill*>(FindOwner(u"TBill"))) {
            const uint8_t View = Bill->ShowCLSIP();
            // A view of btCLS gives CLS alone, btCOP gives inter partes alone, and btAll gives
            // both. A view not named here clears both. Disabling, or having no bill as owner,
            // leaves the flags as they were.
            FCLS = View == btAll || View == btCLS;
            FInterPartes = View == btAll || View == btIP || View == btCOP || View == btCrim;
        }
    DataChanged();
}

void TCostsOb::SetInterPartes(bool Value) { SetField(FInterPartes, Value); }
void TCostsOb::SetCLS(bool Value) { SetField(FCLS, Value); }
void TCostsOb::SetAmount(Currency Value) { SetField(FAmount, Value); }
QString TCostsOb::AmountStr() const { return FAmount.ToFixedText(2); }
void TCostsOb::SetAmountStr(const QString& Value) { SetAmount(StrToMoney(Value)); }

QString TCostsOb::AmountCurrStr() const { return MoneyToCurrencyStr(FAmount); }

void TCostsOb::Assign(const TGridItem* Source)
{
    TKRWork::Assign(Source);
    const auto* Other = dynamic_cast<const TCostsOb*>(Source);
    if (!Other)
        throw EkrException(QStringLiteral("Invalid class typecast"),
                           QStringLiteral("TCostsOb.Assign from ")
                               + (Source ? dynamic_cast<const TGridObject*>(Source)->ClassName() : QStringLiteral("nil")));
    // SetEnabled has to come first. Switching from disabled to enabled takes the flags from the
    // bill's display, and the next two calls then put the source's flags in place; in the other
    // order the copy could end up with flags that differ from the source.
    SetEnabled(Other->FEnabled);
    SetInterPartes(Other->FInterPartes);
    SetCLS(Other->FCLS);
    SetAmount(Other->FAmount);
}

void TCostsOb::Merge(TGridItem* Ob)
{
    TKRWork::Merge(Ob);
    const auto* Other = dynamic_cast<const TCostsOb*>(Ob);
    if (!Other)
        return;
    // A flag set in either item stays set, and the larger amount wins rather than the sum: 10 and
    // 12.5 give 12.5. Enabled goes through SetField, not SetEnabled, so the merge does not take
    // the funding flags from the bill's display.
    SetField(FEnabled, FEnabled || Other->FEnabled);
    SetField(FInterPartes, FInterPartes || Other->FInterPartes);
    SetField(FCLS, FCLS || Other->FCLS);
    SetField(FAmount, std::max(FAmount, Other->FAmount));
}

void TCostsOb::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRWork::XMLTransfer(ToXML, Node);
    TransferBoolean(ToXML, Node, "Enabled", FEnabled);
    TransferBoolean(ToXML, Node, "InterPartes", FInterPartes);
    TransferBoolean(ToXML, Node, "CLS", FCLS);
    TransferCurrency(ToXML, Node, "Amount", FAmount);
}

void TCostsOb::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRWork::LoadFromStream(FS, Version);
    FEnabled = StreamReadBoolean(FS);
    FInterPartes = StreamReadBoolean(FS);
    FCLS = StreamReadBoolean(FS);
    // Files before version 68 always get CLS; the stored byte is still read to keep the position
    // in the stream. From 68 to 100, an item with neither flag gets both. Later files are taken as
    // they are.
    if (Version < 68)
        FCLS = true;
    else if (Version <= 100 && !FInterPartes && !FCLS)
        FInterPartes = FCLS = true;
    FAmount = StreamReadCurrency(FS);
}

// The costs draftsman's fee

const TkrClassInfo& TCDFee::StaticClass()
{
    return kr::ClassInfoFor<TCDFee, TCostsOb>("TCDFee");
}
const TkrClassInfo& TCDFee::ClassType() const { return StaticClass(); }

TCDFee::TCDFee(TGridObject* aParent) : TCostsOb(aParent), FDate(std::make_unique<TkrDate>(this))
{
    SetLAActivity(QStringLiteral("DBL"));
    SetCLS(true);
    SetInterPartes(true);
}

// The date has the fee as its parent and is freed first, while the fee's other members still
// exist.
TCDFee::~TCDFee() { FDate.reset(); }

// Zero-based position of the fee's part among its siblings, or -1 when there is no part or its
// parent is not a list.
int TCDFee::OwnPartPosition() const
{
    TGridObject* Part = const_cast<TCDFee*>(this)->FindOwner(u"TPart");
    auto* Parts = Part ? dynamic_cast<TGridList*>(Part->Parent()) : nullptr;
    return Parts ? Parts->IndexOf(dynamic_cast<TGridItem*>(Part)) : -1;
}

// Anything below -1 becomes -1, so "this part only" has a single stored value.
void TCDFee::SetPartStart(int32_t Value) { SetField(FPartStart, std::max<int32_t>(Value, -1)); }

// Positions are stored from 0 and shown from 1: a stored 2 reads "Part 3". SetPartStartStr turns
// it back.
QString TCDFee::PartStartStr() const
{
    return FPartStart == -1 ? QStringLiteral("This part only") : QStringLiteral("Part ") + QString::number(FPartStart + 1);
}

void TCDFee::SetPartStartStr(const QString& Value)
{
    if (Value == QLatin1String("This part only")) {
        SetPartStart(-1);
        return;
    }
    bool Ok = false;
    // Skips the five characters of "Part ", so "Part 3" gives 3 and is stored as 2. Text without a
    // readable number falls back to this part only.
    const int Number = Value.mid(5).toInt(&Ok);
    SetPartStart(Ok ? Number - 1 : -1);
}

void TCDFee::GetPartNames(QStringList& Names) const
{
    Names.clear();
    Names << QStringLiteral("This part only");
    // The own position counts from 0 and so equals the number of parts before this one: at
    // position 2 the choices are Part 1 and Part 2. The first part, or a fee outside a part, gets
    // only the first entry.
    for (int n = 1; n <= OwnPartPosition(); ++n)
        Names << QStringLiteral("Part ") + QString::number(n);
}

void TCDFee::SetHourlyRate(Currency Value) { SetField(FHourlyRate, Value); }
QString TCDFee::HourlyRateStr() const { return FHourlyRate.ToFixedText(2); }
void TCDFee::SetHourlyRateStr(const QString& Value) { SetHourlyRate(StrToMoney(Value)); }
void TCDFee::SetFeeType(TCDFeeType Value) { SetField(FFeeType, Value); }
void TCDFee::SetInitials(const QString& Value) { SetField(FInitials, Value); }

void TCDFee::SetDate(const TkrDate* Value)
{
    // The fee keeps its own date: the new one is copied, so the caller's
    // object stays the caller's and nothing is left pointing at it.
    if (!Value || Value == FDate.get())
        return;
    // The date is changed in place, so stopping the thread and reporting the change are done by
    // hand.
    UI->StopCalcThread();
    FDate->Assign(Value);
    DataChanged();
}

void TCDFee::ApplyExportParts()
{
    const int Own = OwnPartPosition();
    // Without a part there is no range to set, and the export values stay as they were.
    if (Own < 0)
        return;
    // The range always ends with the own part. At position 2, a start of -1 gives 2 to 2 and a
    // start of 0 gives 0 to 2.
    FExportPartStart = FPartStart == -1 ? Own : FPartStart;
    FExportPartEnd = Own;
}

Currency TCDFee::CDFeeOn(Currency Profit) const
{
    // Amount() is passed as the percentage, not as a sum of money.
    return kr::DraftsmanFeeOn(FFeeType, Amount(), FHourlyRate, Profit);
}

Currency kr::DraftsmanFeeOn(TCDFeeType Type, Currency Percentage, Currency HourlyRate, Currency Profit,
                            int64_t* Minutes)
{
    // Cleared first, so the kinds that are not hourly and the early return for a missing rate
    // report zero minutes.
    if (Minutes)
        *Minutes = 0;
    const Currency Fee = (Profit * Percentage).DividedBy(100);
    if (Type != cfHourlyProfit)
        return Fee;
    // Also keeps the division below from dividing by zero.
    if (HourlyRate <= Currency())
        return Currency();
    // Whole minutes in fixed point: a fee of 123.00 at 60.00 an hour is 123
    // minutes, which a floating-point quotient can make 122.
    const __int128 Whole = static_cast<__int128>(Fee.Raw()) * 60 / HourlyRate.Raw();
    if (Whole > INT32_MAX || Whole < INT32_MIN)
        throw EkrException(QStringLiteral("Range check error"),
                           QStringLiteral("TCDFee.CDFeeOn: ") + Fee.ToPlainText() + QStringLiteral(" at ")
                               + HourlyRate.ToPlainText());
    if (Minutes)
        *Minutes = static_cast<int64_t>(Whole);
    // The fee is worked out again from the whole minutes so that time and rate agree with it: 83
    // minutes at 90.00 give 124.50, not the original 125.00.
    return (HourlyRate * static_cast<int64_t>(Whole)).DividedBy(60);
}

void TCDFee::Assign(const TGridItem* Source)
{
    TCostsOb::Assign(Source);
    const auto* Other = dynamic_cast<const TCDFee*>(Source);
    // A plain TCostsOb passes the base class's check and has been copied by then; the draftsman's
    // own fields stay as they are.
    if (!Other)
        return;
    SetPartStart(Other->FPartStart);
    SetField(FAsDisbursement, Other->FAsDisbursement);
    SetHourlyRate(Other->FHourlyRate);
    SetFeeType(Other->FFeeType);
    SetInitials(Other->FInitials);
    FDate->Assign(Other->FDate.get());
}

void TCDFee::Merge(TGridItem* Ob)
{
    TCostsOb::Merge(Ob);
    auto* Other = dynamic_cast<TCDFee*>(Ob);
    if (!Other)
        return;
    // The earlier start wins, and since -1 is the lowest value, "this part only" on either side
    // wins over any numbered part. The hourly rate is taken over only where this fee has none.
    SetPartStart(std::min(FPartStart, Other->FPartStart));
    if (FHourlyRate == Currency())
        SetHourlyRate(Other->FHourlyRate);
    FDate->Merge(Other->FDate.get());
    // Two different sets of initials are joined, so AB and CD become "AB / CD". Equal ones are not
    // repeated.
    if (!FInitials.isEmpty() && !Other->FInitials.isEmpty() && FInitials != Other->FInitials)
        SetInitials(FInitials + QStringLiteral(" / ") + Other->FInitials);
}

void TCDFee::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TCostsOb::XMLTransfer(ToXML, Node);
    TransferInteger(ToXML, Node, "PartStart", FPartStart);
    TransferBoolean(ToXML, Node, "AsDisbursement", FAsDisbursement);
    TransferCurrency(ToXML, Node, "HourlyRate", FHourlyRate);
    TransferByte(ToXML, Node, "FeeType", FFeeType);
    // The byte comes straight from the file and may not be a known type, so any higher value is
    // read as a disbursement.
    if (!ToXML && FFeeType > cfHourlyProfit)
        FFeeType = cfDisbursement;
    TransferString(ToXML, Node, "Initials", FInitials);
    QString OldCode;
    if (UI->Streaming_MS() || !ToXML)
        TransferString(ToXML, Node, "Code", OldCode);
    // The older "Code" element supplies the activity only for versions below 239, and only if it
    // holds something; otherwise the activity already present stays.
    if (!ToXML && UI->StreamingVersion() < 239 && !OldCode.isEmpty())
        SetLAActivity(OldCode);
    FDate->XMLTransfer(ToXML, UI->Streaming_MS() ? TXmlNode() : FindTransferNode(Node, "Date", -1));
    // Fills the separate field that SecondLAActivity returns, not the activity set through
    // SetLAActivity.
    TransferString(ToXML, Node, "LAActivity", FLAActivity);
}

void TCDFee::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TCostsOb::LoadFromStream(FS, Version);
    FPartStart = StreamReadInteger(FS);
    FAsDisbursement = StreamReadBoolean(FS);
    if (Version >= 14) {
        FHourlyRate = StreamReadCurrency(FS);
        // The type is stored as a whole integer but only its low byte counts. Values above
        // cfHourlyProfit become a disbursement, as in XMLTransfer. Before version 14 neither rate
        // nor type is stored, and both keep their present values.
        const uint8_t Type = static_cast<uint8_t>(StreamReadInteger(FS) & 0xFF);
        FFeeType = Type <= cfHourlyProfit ? static_cast<TCDFeeType>(Type) : cfDisbursement;
    }
    if (Version >= 40) {
        FInitials = StreamReadString(FS, true);
        const QString Activity = StreamReadString(FS, true);
        // An empty entry must not wipe out the activity set in the constructor.
        if (!Activity.isEmpty())
            SetLAActivity(Activity);
        StreamReadObject(FS, FDate.get(), Version);
    }
    if (Version >= 41) {
        // Read for every version from 41 on, because the byte is in the stream, but used only
        // below 107.
        const bool Info = StreamReadBoolean(FS);
        if (Version < 107)
            SetAdditionalInfo(Info);
    }
    if (Version >= 161)
        FLAActivity = StreamReadString(FS, true);
}

// The costs of assessment

const TkrClassInfo& TCosts::StaticClass()
{
    return kr::ClassInfoFor<TCosts, TkrAssessment>("TCosts");
}
const TkrClassInfo& TCosts::ClassType() const { return StaticClass(); }

TCosts::TCosts(TGridObject* aParent)
    : TkrAssessment(aParent), FCDFee(std::make_unique<TCDFee>(this)),
      FCostsList(std::make_unique<TAttendanceList>(this, dtCostsAtts, true)),
      FCostsDisbursements(std::make_unique<TDisbursementList>(this, dtCostsDisbs, true))
{
}

// The fee and the lists have this object as parent, so they are freed here, before its remaining
// members and its base class go.
TCosts::~TCosts()
{
    FCDFee.reset();
    FCostsList.reset();
    FCostsDisbursements.reset();
}

void TCosts::SetAttendingAssessment(bool Value) { SetField(FAttendingAssessment, Value); }

// Marks the file changed like the other two switches: a change that is not
// saved would be lost without warning.
void TCosts::SetScheduleCostsAtPrescribedRates(bool Value) { SetField(FScheduleCostsAtPrescribedRates, Value); }

void TCosts::SetClaimCasePlanCostsAsSeparateStage(bool Value) { SetField(FClaimCasePlanCostsAsSeparateStage, Value); }

bool TCosts::HasWork(bool ExportOnly) const
{
    // An enabled fee counts as work even when ExportOnly is set; the restriction applies only to
    // the two lists.
    return FCDFee->Enabled() || FCostsList->HasWork(ExportOnly, QString()) || FCostsDisbursements->HasWork(ExportOnly);
}

void TCosts::Assign(const TGridItem* Source)
{
    TkrAssessment::Assign(Source);
    const auto* Other = dynamic_cast<const TCosts*>(Source);
    if (!Other)
        return;
    FCDFee->Assign(Other->FCDFee.get());
    FCostsList->Assign(Other->FCostsList.get(), alCopy);
    FCostsDisbursements->Assign(Other->FCostsDisbursements.get(), alCopy);
    // All three switches: a copy that left the third as it was would not
    // be a copy.
    SetAttendingAssessment(Other->FAttendingAssessment);
    SetScheduleCostsAtPrescribedRates(Other->FScheduleCostsAtPrescribedRates);
    SetClaimCasePlanCostsAsSeparateStage(Other->FClaimCasePlanCostsAsSeparateStage);
}

// Copies the same things as Assign, but lets the lists create contingent phases on request. A
// field added to one of the two methods has to be added to the other. A null source changes
// nothing.
void TCosts::AssignEx(const TCosts* Source, bool CreateContingentPhases)
{
    if (!Source)
        return;
    TkrAssessment::Assign(Source);
    FCDFee->Assign(Source->FCDFee.get());
    FCostsList->AssignEx(Source->FCostsList.get(), CreateContingentPhases);
    FCostsDisbursements->AssignEx(Source->FCostsDisbursements.get(), CreateContingentPhases);
    SetAttendingAssessment(Source->FAttendingAssessment);
    SetScheduleCostsAtPrescribedRates(Source->FScheduleCostsAtPrescribedRates);
    SetClaimCasePlanCostsAsSeparateStage(Source->FClaimCasePlanCostsAsSeparateStage);
}

void TCosts::Merge(TGridItem* Ob)
{
    TkrAssessment::Merge(Ob);
    auto* Other = dynamic_cast<TCosts*>(Ob);
    if (!Other)
        return;
    // A switch that is on in either object stays on.
    SetAttendingAssessment(FAttendingAssessment || Other->FAttendingAssessment);
    SetScheduleCostsAtPrescribedRates(FScheduleCostsAtPrescribedRates || Other->FScheduleCostsAtPrescribedRates);
    SetClaimCasePlanCostsAsSeparateStage(FClaimCasePlanCostsAsSeparateStage
                                         || Other->FClaimCasePlanCostsAsSeparateStage);
    FCDFee->Merge(Other->FCDFee.get());
    FCostsList->Merge(Other->FCostsList.get());
    FCostsDisbursements->Merge(Other->FCostsDisbursements.get());
}

void TCosts::ScanStr()
{
    TkrAssessment::ScanStr();
    FCostsList->ScanStr();
    FCostsDisbursements->ScanStr();
}

void TCosts::ItemAdded()
{
    TkrAssessment::ItemAdded();
    FCDFee->ItemAdded();
    FCostsList->ItemAdded();
    FCostsDisbursements->ItemAdded();
}

void TCosts::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TkrAssessment::XMLTransfer(ToXML, Node);
    TransferBoolean(ToXML, Node, "AttendingAssessment", FAttendingAssessment);
    // The fee and the lists are handed the same node that holds the switches; no child node is
    // made for them here.
    FCDFee->XMLTransfer(ToXML, Node);
    TransferBoolean(ToXML, Node, "ScheduleCostsAtPrescribedRates", FScheduleCostsAtPrescribedRates);
    FCostsList->XMLTransfer(ToXML, Node);
    FCostsDisbursements->XMLTransfer(ToXML, Node);
    TransferBoolean(ToXML, Node, "ClaimCasePlanCostsAsSeparateStage", FClaimCasePlanCostsAsSeparateStage);
}

void TCosts::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TkrAssessment::LoadFromStream(FS, Version);
    FAttendingAssessment = StreamReadBoolean(FS);
    StreamReadObject(FS, FCDFee.get(), Version);
    FScheduleCostsAtPrescribedRates = StreamReadBoolean(FS);
    StreamReadObject(FS, FCostsList.get(), Version);
    StreamReadObject(FS, FCostsDisbursements.get(), Version);
    // Files before version 18 end earlier, and the switch keeps its present value, which is false
    // in a new object.
    if (Version >= 18)
        FClaimCasePlanCostsAsSeparateStage = StreamReadBoolean(FS);
}

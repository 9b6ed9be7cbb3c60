/*
 * Implements a procedural step as a dated attendance that owns its attendances and disbursements,
 * an advocacy fee object, summary assessment details and an event. The event is made by class name
 * and may be absent, so code reaches it through Events or StepEvent and tests for null. Copying,
 * merging, scanning and storing run the inherited part first and then the owned objects. The step
 * type governs the advocacy fee: after a change of type or a load from a stream, CheckFAS switches
 * the fee off if the type is not advocacy.
 */
#include "core/bill/part.h"

#include "core/bill/bill.h"

#include "core/calc/fas.h"
#include "core/framework/classinfo.h"
#include "core/framework/karvell.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"
#include "core/framework/ui.h"
#include "core/model/casedetails.h"
#include "core/model/claim1olderdata.h"
#include "core/work/disbursementlist.h"
#include "core/work/summaryassessment.h"

#include <iterator>

namespace {

// Indexed by the step type's value, so the order has to follow the enumeration. The same texts are
// matched when a type is typed in, so rewording one also changes which input is recognised.
const char* const ProcStepTypeTexts[] = {
    "No Attendance",
    "Hearing (Solicitor Advocate)",
    "Hearing (Counsel Advocate)",
    "Conference Without Counsel",
    "Conference With Counsel",
    "Advocates' Meeting",
    "Other Attendance",
};

// Files before this version numbered the types without the advocates'
// meeting: their 5 is today's "Other Attendance".
constexpr int ProcStepRenumberedTypesVersion = 29;
// From each of these versions on the stream holds something more. LoadFromStream has to leave out
// the read for older files, or each read after it would start at the wrong byte.
constexpr int ProcStepFASVersion = 77;
constexpr int ProcStepSummaryVersion = 92;
constexpr int ProcStepAttendedFlagsVersion = 129;
constexpr int ProcStepEventsVersion = 147;

std::unique_ptr<TGridObject> ProcStepEventFor(TGridObject* Step)
{
    // Looking the class up by name spares this code a dependency on it. The result is null when no
    // such class is registered or it cannot be constructed; otherwise the caller owns the new
    // object.
    if (TkrObjClass Class = kr::FindClass(QStringLiteral("TProcStepEvent")); Class && Class->Construct)
        return Class->Construct(Step);
    return nullptr;
}

} // namespace

const TkrClassInfo& TProceduralStep::StaticClass()
{
    return kr::ClassInfoFor<TProceduralStep, TKRDateAttendance>("TProceduralStep");
}
const TkrClassInfo& TProceduralStep::ClassType() const { return StaticClass(); }

TProceduralStep::TProceduralStep(TGridObject* aParent)
    : TKRDateAttendance(aParent), FFAS(std::make_unique<TFAS>(this)),
      FSummaryAssessmentDetails(std::make_unique<TSummaryAssessmentDetails>(this))
{
    // The lists get the step as their owner, which is how their items can find the step, part and
    // bill above them.
    FDisbursements = std::make_unique<TDisbursementList>(this, dtProcStepDisbs, true);
    FAttendances = std::make_unique<TAttendanceList>(this, dtProcStepAtts, true);
    FEvents = ProcStepEventFor(this);
}

TProceduralStep::~TProceduralStep()
{
    // Owned objects are released in the body, while the step they point back to still has its
    // members. The lists go after the summary details, so a question about the details during
    // their release meets a null pointer.
    FFAS.reset();
    FSummaryAssessmentDetails.reset();
    FDisbursements.reset();
    FAttendances.reset();
    FEvents.reset();
}

// Events and StepEvent are two views of the one object: the first for copying and storing, the
// second for what a step asks of it. Either is null when there is no object or it lacks that base.
TKRPersistent* TProceduralStep::Events() const { return dynamic_cast<TKRPersistent*>(FEvents.get()); }
TStepEvent* TProceduralStep::StepEvent() const { return dynamic_cast<TStepEvent*>(FEvents.get()); }

bool TProceduralStep::DisbursementsExcluded() const { return FSummaryAssessmentDetails->Enabled(); }

bool TProceduralStep::SummaryAssessmentEnabled() const
{
    // The null test lets this answer false once the destructor has released the details.
    return FSummaryAssessmentDetails && FSummaryAssessmentDetails->Enabled();
}

// Type and texts

QString TProceduralStep::StepTypeText(int Value)
{
    // A stored type can lie outside the table, since loading keeps any value from 0 to 255; a type
    // 9 simply has no text.
    if (Value < 0 || Value >= static_cast<int>(std::size(ProcStepTypeTexts)))
        return QString();
    return QString::fromLatin1(ProcStepTypeTexts[Value]);
}

QString TProceduralStep::ProcTypeStr() const { return StepTypeText(FProcType); }

void TProceduralStep::SetProcTypeStr(const QString& Value)
{
    // Text that matches no entry exactly, case included, ends up as no attendance. "Conference
    // With Counsel" is found at 4.
    TStepType Type = stNoAttendance;
    for (int i = stHearingWithoutCounsel; i <= stOtherAttendance; ++i)
        if (Value == QLatin1String(ProcStepTypeTexts[i]))
            Type = static_cast<TStepType>(i);
    SetProcType(Type);
}

void TProceduralStep::SetProcType(TStepType Value)
{
    if (Value == FProcType)
        return;
    // The calculation is stopped before the type changes under it. CheckFAS needs the new type in
    // place, and it runs before the change is announced so that listeners see type and fee in
    // agreement.
    UI->StopCalcThread();
    FProcType = Value;
    CheckFAS();
    DataChanged();
    FieldUpdated(cgcProcType);
}

void TProceduralStep::CheckFAS()
{
    // Works one way only: going back to an advocacy type does not switch the fee on again.
    if (FFAS->Enabled() && !IsAdvocacy())
        FFAS->SetEnabled(false);
}

void TProceduralStep::SetBriefDescription(const QString& Value)
{
    // The typed text is compared before expansion, so saving an unchanged description does not
    // expand it a second time.
    if (Value != FBriefDescription)
        SetField(FBriefDescription, Karvell->ExpandString(Value, this), cgcSchDesc);
}

QString TProceduralStep::ShortDescription() const
{
    if (!FBriefDescription.isEmpty())
        return FBriefDescription;
    // Without a brief description the full one is cut at its first stop or line break: "Directions
    // hearing, by telephone" gives "Directions hearing". Text with no stop is returned whole, and
    // text that begins with one gives an empty result.
    const QString Text = Description();
    static const QString Stops = QStringLiteral("\n\r,.:;?");
    for (int i = 0; i < Text.size(); ++i)
        if (Stops.contains(Text[i]))
            return Text.left(i);
    return Text;
}

void TProceduralStep::SetCounselFGF(bool Value)
{
    SetField(FCounselFGF, Value, cgcProperties);
}

// Work of the step

bool TProceduralStep::HasWork(bool Exporting) const
{
    // Not exporting, the mere presence of items counts, and this is the form the phase and task
    // setters use. Exporting, the lists judge their own items and an enabled event counts as work
    // by itself.
    if (!Exporting)
        return FAttendances->Count() > 0 || FDisbursements->Count() > 0;
    if (FAttendances->HasWork(true, QString()) || FDisbursements->HasWork(true))
        return true;
    const TStepEvent* Event = StepEvent();
    return Event && Event->StepEventEnabled();
}

bool TProceduralStep::HasWork(int WA, bool Exporting) const
{
    // A negative index stands for no assignment, so nothing can have been done under it.
    if (WA < 0)
        return false;
    if (FAttendances->HasWorkForAssignment(WA, Exporting))
        return true;
    const TStepEvent* Event = StepEvent();
    return Event && Event->StepSolicitorHasWork(WA);
}

bool TProceduralStep::HasFASFees() const { return FFAS->Enabled(); }

void TProceduralStep::StepClaimSwitched()
{
    // The bill caches which work exists, and switching a claim can make that out of date. A step
    // outside a bill has nothing to reset.
    if (auto* Bill = dynamic_cast<TBill*>(FindOwner(u"TBill")))
        Bill->ResetHasWorkCaches();
}

namespace {

// The natures of proceedings of the 2010 family fee schemes: care, public
// law, children, finance and domestic abuse.
bool ProcStepFamilySchemeNature(uint8_t Nature) { return Nature >= 2 && Nature <= 6; }

} // namespace

bool TProceduralStep::FASActive() const
{
    // The cast is there because FindOwner is not const; this method changes nothing. A bill is
    // looked for only through a part, so once Bill is known to be set, Part can be used below
    // without a test.
    auto* Self = const_cast<TProceduralStep*>(this);
    auto* Part = dynamic_cast<TPart*>(Self->FindOwner(u"TPart"));
    auto* Bill = Part ? dynamic_cast<TBill*>(Part->FindOwner(u"TBill")) : nullptr;
    if (!Bill || !FFAS->Enabled() || !IsAdvocacy())
        return false;
    // A high cost case claim rules the scheme out even with the fee enabled and an advocacy type.
    // Case details of another kind do not block it.
    if (const auto* Claim = dynamic_cast<const TClaim1SchemeData*>(Bill->CaseDetails()->CLAIM1());
        Claim && Claim->HighCostCaseClaim())
        return false;
    return ProcStepFamilySchemeNature(Part->NatureOfProceedings());
}

void TProceduralStep::UpdateFASFixedFee(uint8_t)
{
    // The scheme's fixed fee is worked out by the calculation whenever the
    // claim is totalled; the step has nothing to keep.
}

TkrDataList* TProceduralStep::FindList(const QString& ListName) const
{
    // Names are compared without regard to case. The list returned still belongs to the step, and
    // null means that neither list has that name.
    for (TkrDataList* List : {static_cast<TkrDataList*>(FAttendances.get()),
                              static_cast<TkrDataList*>(FDisbursements.get())})
        if (List->ListName().compare(ListName, Qt::CaseInsensitive) == 0)
            return List;
    return nullptr;
}

void TProceduralStep::ProcEventValidation(TProcEventBill* Bill)
{
    if (TStepEvent* Event = StepEvent())
        Event->ProcEventValidation(Bill);
}

void TProceduralStep::RateIndexDeleted(int FEType, int Id)
{
    if (TStepEvent* Event = StepEvent())
        Event->StepRateIndexDeleted(FEType, Id);
}

void TProceduralStep::RateIndexesMerged(const TCasePlanCounselEvents& Plan)
{
    if (TStepEvent* Event = StepEvent())
        Event->StepRateIndexesMerged(Plan);
}

void TProceduralStep::ConvertCounselFees() { FDisbursements->ConvertCounselFees(); }

// Copying and merging

void TProceduralStep::AssignStepFields(const TProceduralStep& From)
{
    // Shared by Assign and AssignEx, which differ only in how they copy the two lists, so the
    // lists are left to them. Fields are written directly, with no change announced, and the event
    // is copied only when both steps have one.
    FBriefDescription = From.FBriefDescription;
    FProcType = From.FProcType;
    FFAS->Assign(From.FFAS.get());
    FSummaryAssessmentDetails->Assign(From.FSummaryAssessmentDetails.get());
    if (TKRPersistent* Own = Events(); Own && From.Events())
        Own->Assign(From.Events());
    FCounselFGF = From.FCounselFGF;
}

void TProceduralStep::Assign(const TGridItem* Source)
{
    TKRDateAttendance::Assign(Source);
    const auto* From = dynamic_cast<const TProceduralStep*>(Source);
    if (!From || From == this)
        return;
    // alCopy makes the lists follow the source's instead of adding to what is here.
    FDisbursements->Assign(From->FDisbursements.get(), alCopy);
    FAttendances->Assign(From->FAttendances.get(), alCopy);
    AssignStepFields(*From);
}

void TProceduralStep::AssignEx(const TProceduralStep* Source, bool CreateContingentPhases)
{
    TKRDateAttendance::Assign(Source);
    if (!Source || Source == this)
        return;
    // The lists are told whether they may create contingent phases for the items they copy;
    // otherwise this matches Assign.
    FDisbursements->AssignEx(Source->FDisbursements.get(), CreateContingentPhases);
    FAttendances->AssignEx(Source->FAttendances.get(), CreateContingentPhases);
    AssignStepFields(*Source);
}

void TProceduralStep::Merge(TGridItem* Ob)
{
    TKRDateAttendance::Merge(Ob);
    auto* Other = dynamic_cast<TProceduralStep*>(Ob);
    if (!Other || Other == this)
        return;
    FFAS->Merge(Other->FFAS.get());
    FSummaryAssessmentDetails->Merge(Other->FSummaryAssessmentDetails.get());
    FDisbursements->Merge(Other->FDisbursements.get());
    FAttendances->Merge(Other->FAttendances.get());
    AppendPhrase(FBriefDescription, Other->FBriefDescription, psPlus);
    // What this step already has wins: the other's type is taken only when this one has no
    // attendance type. The counsel flag ends up set if either step had it.
    if (FProcType == stNoAttendance)
        FProcType = Other->FProcType;
    if (TKRPersistent* Own = Events(); Own && Other->Events())
        Own->Merge(Other->Events());
    if (!FCounselFGF)
        FCounselFGF = Other->FCounselFGF;
}

// Grid row

QString TProceduralStep::DataString(int ColType, bool IsActive, bool Raw)
{
    switch (ColType) {
    case cgcSchDesc: return FBriefDescription;
    case cgcProcType: return ProcTypeStr();
    // Raw asks for the plain amount and otherwise the formatted total is shown; the disbursements
    // column follows the same pattern.
    case cgcAtts: return Raw ? FAttendances->RawAmountStr() : FAttendances->TotalRecordedStr(false);
    case cgcDisbs: return Raw ? FDisbursements->RawAmountStr() : FDisbursements->CombinedAmountStr();
    case cgcSAS: return FSummaryAssessmentDetails->CombinedStr();
    case cgcFAS: return QString();
    case cgcProcEvent: {
        TKRPersistent* Event = Events();
        return Event ? Event->DataString(cgcProcEvent, IsActive, Raw) : QString();
    }
    default: return TKRDateAttendance::DataString(ColType, IsActive, Raw);
    }
}

void TProceduralStep::SaveCellData(int ColType, const QString& Value)
{
    switch (ColType) {
    case cgcSchDesc: SetBriefDescription(Value); break;
    case cgcProcType:
        // The texts are compared first because a type outside the table shows as empty. Saving
        // that cell untouched keeps the type, where SetProcTypeStr would turn it into no
        // attendance.
        if (Value != ProcTypeStr())
            SetProcTypeStr(Value);
        break;
    default: TKRDateAttendance::SaveCellData(ColType, Value);
    }
}

void TProceduralStep::PropertyIndices(TPropertyIndexArray& ImageArray)
{
    TKRDateAttendance::PropertyIndices(ImageArray);
    const auto* Bill = dynamic_cast<TBill*>(FindOwner(u"TBill"));
    // Bill is null for a step outside a bill, and then no image is added.
    if (FCounselFGF && Bill && (Bill->ShowCLSIP() == btAll || Bill->ShowCLSIP() == btCLS))
        ImageArray.push_back(45);
}

bool TProceduralStep::GetChildDrawAttention() const
{
    if (TKRDateAttendance::GetChildDrawAttention())
        return true;
    // The lists are of different classes and are walked through their common base. Items that are
    // not recorded items are skipped, and the first one wanting attention ends the search.
    for (const TkrList* List : {static_cast<const TkrList*>(FAttendances.get()),
                                static_cast<const TkrList*>(FDisbursements.get())})
        for (int i = 0; i < List->Count(); ++i)
            if (const auto* Item = dynamic_cast<const TkrRecordedItem*>(List->GetItem(i));
                Item && Item->ChildDrawAttention())
                return true;
    return false;
}

void TProceduralStep::ScanStr()
{
    if (SkipScan())
        return;
    TKRDateAttendance::ScanStr();
    UI->ScanStrGridItem(this, cgcSchDesc);
    FAttendances->ScanStr();
    FDisbursements->ScanStr();
    FFAS->ScanStr();
    if (TKRPersistent* Event = Events())
        Event->ScanStr();
}

void TProceduralStep::FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options)
{
    if (Options.Aborting)
        return;
    TKRDateAttendance::FindReplace(Find, Replace, Options);
    FAttendances->FindReplace(Find, Replace, Options);
    FDisbursements->FindReplace(Find, Replace, Options);
    // The replacement is done on a copy, so that SetField can compare the old text with the new
    // and report the column only for a real change.
    QString Brief = FBriefDescription;
    ReplaceWithOptions(Brief, Find, Replace, Options);
    SetField(FBriefDescription, Brief, cgcSchDesc);
}

void TProceduralStep::ItemAdded()
{
    TKRDateAttendance::ItemAdded();
    FDisbursements->ItemAdded();
    FAttendances->ItemAdded();
}

// Stored form

void TProceduralStep::XMLTransfer(bool ToXML, TXmlNode Node)
{
    // One routine serves both directions. In the nameless body form the order of these transfers
    // is the layout itself, so a field that is moved or added in between would shift everything
    // after it.
    TKRDateAttendance::XMLTransfer(ToXML, Node);
    TransferString(ToXML, Node, u"BriefDescription", FBriefDescription);
    TransferByte(ToXML, Node, u"ProcType", FProcType);
    FAttendances->XMLTransfer(ToXML, Node);
    FDisbursements->XMLTransfer(ToXML, Node);
    FFAS->XMLTransfer(ToXML, FindTransferNode(Node, u"FAS", -1));
    FSummaryAssessmentDetails->XMLTransfer(ToXML, FindTransferNode(Node, u"SummAssess", -1));
    TransferBoolean(ToXML, Node, u"CounselFGF", FCounselFGF, false);
    TKRPersistent* Event = Events();
    // The body has no names to step over the event by.
    if (!Event && kr::Streaming().Streaming_MS())
        throw EkrStreamReadError(
            QStringLiteral("procedural step: the event cannot be transferred: its class is not available"));
    // In the form with names a missing event is simply left out.
    if (Event)
        Event->XMLTransfer(ToXML, Node);
}

void TProceduralStep::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRDateAttendance::LoadFromStream(FS, Version);
    FBriefDescription = StreamReadString(FS, true);
    int32_t Type = StreamReadInteger(FS);
    // A 5 from a version 28 file becomes "Other Attendance", while a 5 from version 29 on stays
    // the advocates' meeting.
    if (Version < ProcStepRenumberedTypesVersion && Type == stAdvocatesMeeting)
        Type = stOtherAttendance;
    // Only the low byte is kept, so a stored 261 would load as 5.
    FProcType = static_cast<TStepType>(Type & 0xFF);
    StreamReadObject(FS, FAttendances.get(), Version);
    StreamReadObject(FS, FDisbursements.get(), Version);
    if (Version >= ProcStepFASVersion)
        StreamReadObject(FS, FFAS.get(), Version);
    if (Version >= ProcStepSummaryVersion)
        StreamReadObject(FS, FSummaryAssessmentDetails.get(), Version);
    if (Version >= ProcStepAttendedFlagsVersion) {
        // The three flags are read even when nothing uses them, to keep the stream in step. They
        // are handed to the event only for versions 129 to 146; from 147 on the event is stored
        // itself and read below.
        const bool Solicitor = StreamReadBoolean(FS);
        const bool Junior = StreamReadBoolean(FS);
        const bool Leader = StreamReadBoolean(FS);
        if (Version < ProcStepEventsVersion)
            if (TStepEvent* Event = StepEvent())
                Event->StepMarkAttended(Solicitor, Junior, Leader);
        FCounselFGF = StreamReadBoolean(FS);
    }
    if (Version >= ProcStepEventsVersion) {
        TKRPersistent* Event = Events();
        // Without an object to read into, the length of the stored event is unknown and it cannot
        // be stepped over, so the load has to fail here.
        if (!Event)
            throw EkrStreamReadError(
                QStringLiteral("procedural step: the event cannot be read: its class is not available"));
        StreamReadObject(FS, Event, Version);
    }
    // Comes last because it needs both the type and the fee object loaded: an enabled fee on a
    // step that is not advocacy is switched off.
    CheckFAS();
}

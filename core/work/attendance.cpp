/*
 * Implements the attendance: a timed work item that can own a list of disbursements and a few
 * rarely used texts. The list is made on first demand, so code that only inspects or forwards
 * tests FDisbursements first, while code that needs a list calls Disbursements(). Most overrides
 * run the timed base first and then pass the change to the disbursements, which keeps coding,
 * merging, scanning and loading in step. Exclusion also depends on the owning step or party, and
 * the rate class together with the parent list decides the implied Court of Protection activity.
 */
#include "core/work/attendance.h"

#include "core/calc/fas.h"
#include "core/framework/classinfo.h"
#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/ownercast.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"
#include "core/model/krdate.h"
#include "core/model/notes.h"
#include "core/work/attendanceui.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/routine.h"

#include <algorithm>
#include <iterator>

const TkrClassInfo& TAttendance::StaticClass()
{
    return kr::ClassInfoFor<TAttendance, TKRTimedAttendance>("TAttendance");
}
const TkrClassInfo& TAttendance::ClassType() const { return StaticClass(); }

TAttendance::TAttendance(TGridObject* aParent)
    : TKRTimedAttendance(aParent)
{
    AttsUI->UpdatePartAtts();
}

TAttendance::~TAttendance()
{
    // The window must let go of this attendance while it is still whole, otherwise its current
    // pointer would dangle.
    if (AttsUI->CurrentAttendance() == this)
        AttsUI->SetCurrentAttendance(nullptr);
    // Released here, not with the members, so the disbursements go while their owner still exists
    // and before the window is told to update.
    FDisbursements.reset();
    AttsUI->UpdatePartAtts();
}

std::unique_ptr<TDisbursementList> TAttendance::MakeDisbursements() const
{
    // The list needs a writable owner, yet it has to be creatable from const readers such as
    // TotDisbsStr.
    return std::make_unique<TDisbursementList>(const_cast<TAttendance*>(this), dtEmbeddedDisbs, true);
}

TDisbursementList* TAttendance::Disbursements() const
{
    if (!FDisbursements)
        FDisbursements = MakeDisbursements();
    return FDisbursements.get();
}

// Counts without making the list, so loops bounded by it may use FDisbursements directly: a count
// above 0 proves the pointer is set.
int TAttendance::DisbursementCount() const { return FDisbursements ? FDisbursements->Count() : 0; }

QString TAttendance::TotDisbsStr() const { return Disbursements()->CombinedAmountStr(); }
QString TAttendance::RawDisbsStr() const { return Disbursements()->RawAmountStr(); }

void TAttendance::SetLocation(const QString& Value)
{
    FExtras.Store(&TAttendanceExtras::Location, TruncateWithEllipsis(Value, 100));
}
void TAttendance::SetCMSCategory(const QString& Value)
{
    // An unchanged text leaves before the calculation is stopped and before writable extras are
    // requested.
    if (Value == CMSCategory())
        return;
    // The calculation for this item has to be halted before the field changes under it.
    UI->StopCalcThreadFor(this);
    SetField(FExtras.Edit().CMSCategory, Value, cgcCMSCategory);
}

void TAttendance::SetCMSHourlyRate(const QString& Value)
{
    if (Value == CMSHourlyRate())
        return;
    UI->StopCalcThreadFor(this);
    SetField(FExtras.Edit().CMSHourlyRate, Value, cgcCMSHourlyRate);
}

TkrList* TAttendance::FindList(const QString& ListName) const
{
    return kr::DataTypeListName(dtEmbeddedDisbs).compare(ListName, Qt::CaseInsensitive) == 0 ? Disbursements()
                                                                                              : nullptr;
}

bool TAttendance::HasCLSDisbursements(bool Exporting) const
{
    // The first argument picks the test: true asks for CLS, false for IP. Without a list the
    // answer is false.
    return FDisbursements && FDisbursements->HasCLSorIP(true, Exporting);
}
bool TAttendance::HasIPDisbursements(bool Exporting) const
{
    return FDisbursements && FDisbursements->HasCLSorIP(false, Exporting);
}
bool TAttendance::DisbsAreAtVatRateOf(Currency Rate) const
{
    // Without a list there is nothing at another rate, so the answer is true, the opposite default
    // to the CLS and IP tests.
    return !FDisbursements || FDisbursements->DisbsAreAtVatRateOf(Rate);
}
bool TAttendance::CounselFeesAreAtVatRateOf(Currency Rate) const
{
    return !FDisbursements || FDisbursements->CounselFeesAreAtVatRateOf(Rate);
}

void TAttendance::SearchForBlankDisbs(QList<TDisbursement*>& Result, const QString& Location) const
{
    // Outside a step the attendance's date is added to the location, to tell apart blanks found
    // under the same heading.
    if (FDisbursements)
        FDisbursements->SearchForBlankDisbs(Result, OwningStep() ? Location : Location + QLatin1Char(' ') + Date());
}

// Builds the text from date, description and time, then category and rate class where they add
// something. A routine item described as "Letters" with a time of 12 reads "Letters 12"; any other
// item reads "Description: " followed by the long time.
QString TAttendance::ExportDescription(TkrDataType DT, TRateClass DefaultRC, const QString& MainCategory) const
{
    QString Result;
    if (DT != dtProcStepAtts && !DateF()->IsEmptyDate())
        Result = Date() + QStringLiteral(" - ");
    if (!IsRoutine())
        Result += Description() + QStringLiteral(": ") + LongTimeStr();
    else if (!Description().isEmpty())
        Result += Description() + QLatin1Char(' ') + QString::number(Time());
    else
        Result += LongTimeStr();
    // A lump sum ends the text here, so neither category nor rate class is appended.
    if (HasLumpSum())
        return Result;
    static constexpr TkrDataType NoCategory[] = {dtProcStepAtts,    dtPartyWorkAtts,   dtPartyWorkLongTCs,
                                                 dtPartyWorkMisc,   dtPartyWorkLongLOs, dtPartyWorkLongEOs,
                                                 dtPartyWorkLongLIs, dtPartyWorkPrep};
    const bool InSet = std::find(std::begin(NoCategory), std::end(NoCategory), DT) != std::end(NoCategory);
    // Lists outside the array print the category. Those inside omit it, except that a procedural
    // step's attendance still prints one differing from MainCategory.
    if (!InSet || (DT == dtProcStepAtts && CategoryName() != MainCategory))
        Result += QStringLiteral(" (") + CategoryName() + QLatin1Char(')');
    if (RateClass() != DefaultRC && !IsRoutine())
        Result += QStringLiteral(" (") + RateClassName() + QLatin1Char(')');
    return Result;
}

// Blank means that nothing here would be lost by leaving the item out; Exporting relies on this.
// One disbursement, a note or a set flag is enough to make it count as filled.
bool TAttendance::GetIsBlank() const
{
    if (!Description().isEmpty() || Time() != 0 || HasLumpSum() || DisbursementCount() > 0
        || (HasNoteList() && Notes()->HasNotes()) || DrawAttention() || Estimated() || PrintOut())
        return false;
    // A date counts as content only outside a step; within one, a dated but otherwise empty
    // attendance is still blank.
    if (!OwningStep() && !DateF()->IsEmptyDate())
        return false;
    return true;
}

bool TAttendance::Exporting() const { return TKRTimedAttendance::Exporting() && !IsBlank(); }

bool TAttendance::GetExcluded() const { return TKRTimedAttendance::GetExcluded() || StepOrPartyExcludes(); }

// Asks ParentExcluded instead of the inherited GetExcluded, to answer for the owners alone.
bool TAttendance::OwnersExclude() const { return ParentExcluded() || StepOrPartyExcludes(); }

// A step excludes its attendances when its FAS is enabled or it is summarily assessed; the FAS may
// be null. A step that does neither falls through to the party test, which counts only if a party
// is set.
bool TAttendance::StepOrPartyExcludes() const
{
    if (TAttendanceStep* Step = OwningStep()) {
        TFAS* FAS = Step->StepFAS();
        if ((FAS && FAS->GetFASEnabled()) || Step->SummaryAssessmentEnabled())
            return true;
    }
    if (TAttendancePartyWork* PW = OwningPartyWork(); PW && PW->HasParty())
        return PW->PartyExcluded();
    return false;
}

void TAttendance::SetDescription(const QString& Value)
{
    const QString Old = Description();
    TKRTimedAttendance::SetDescription(Value);
    // Compares the stored text, not Value, because the base may expand abbreviations while
    // storing. The disbursements window is refreshed only if the text really changed and there are
    // disbursements to show.
    if (Description() != Old && DisbursementCount() > 0)
        AttsUI->PostRefresh(TAttsWindow::PartDisbursements);
}

void TAttendance::SetTaskCode(const QString& Value)
{
    // The code is then imposed on each disbursement, replacing whatever it had. UpdatePTA differs
    // in handing the From filters on to the list.
    TKRTimedAttendance::SetTaskCode(Value);
    for (int I = 0; I < DisbursementCount(); ++I)
        FDisbursements->Disbursement(I)->SetTaskCode(Value);
}

void TAttendance::SetActualPhase(int32_t Value)
{
    TKRTimedAttendance::SetActualPhase(Value);
    for (int I = 0; I < DisbursementCount(); ++I)
        FDisbursements->Disbursement(I)->SetActualPhase(Value);
}

void TAttendance::UpdatePTA(bool DoPhase, bool DoTask, bool DoActivity, int32_t FromPhase, int32_t ToPhase,
                            const QString& FromTask, const QString& ToTask, const QString& FromActivity,
                            const QString& ToActivity)
{
    TKRTimedAttendance::UpdatePTA(DoPhase, DoTask, DoActivity, FromPhase, ToPhase, FromTask, ToTask, FromActivity,
                                  ToActivity);
    if (FDisbursements)
        FDisbursements->UpdatePTA(DoPhase, DoTask, DoActivity, FromPhase, ToPhase, FromTask, ToTask, FromActivity,
                              ToActivity);
}

void TAttendance::ReassignWorkAssignment(int OldIndex, int NewIndex, bool Counsel, bool Decrement)
{
    TKRTimedAttendance::ReassignWorkAssignment(OldIndex, NewIndex, Counsel, Decrement);
    // The disbursements are involved only when counsel are renumbered; other assignments stop at
    // the base.
    if (Counsel && FDisbursements)
        FDisbursements->ReassignCounselAssignment(OldIndex, NewIndex, Decrement);
}

void TAttendance::Assign(const TGridItem* Source)
{
    // The base copy comes first, since the party's activity set at the end must replace the one
    // copied from the source: an attendance pasted under another party takes that party's
    // activity.
    TKRTimedAttendance::Assign(Source);
    if (const auto* From = kr::OwnerCast<TAttendance>(Source)) {
        // Nothing to copy into a list not yet made from one not made.
        if (FDisbursements || From->FDisbursements)
            Disbursements()->Assign(From->Disbursements(), alCopy);
        FExtras.Store(&TAttendanceExtras::CMSCategory, From->CMSCategory());
        FExtras.Store(&TAttendanceExtras::CMSHourlyRate, From->CMSHourlyRate());
        FExtras.Store(&TAttendanceExtras::Location, From->Location());
        if (TAttendancePartyWork* PW = OwningPartyWork(); PW && PW->HasParty())
            SetLAActivity(PW->PartyLAActivity());
    }
}

void TAttendance::Merge(TGridItem* Ob)
{
    TKRTimedAttendance::Merge(Ob);
    if (auto* Other = dynamic_cast<TAttendance*>(Ob)) {
        if (Other->FDisbursements)
            Disbursements()->Merge(Other->FDisbursements.get());
        // Each text is joined in a local copy and stored through its setter, so a merge that adds
        // nothing leaves the field alone and a real change stops the calculation first.
        QString Category = CMSCategory();
        AppendPhrase(Category, Other->CMSCategory(), psSentence);
        SetCMSCategory(Category);
        QString Rate = CMSHourlyRate();
        AppendPhrase(Rate, Other->CMSHourlyRate(), psSentence);
        SetCMSHourlyRate(Rate);
    }
}

QString TAttendance::DataString(int ColType, bool IsActive, bool Raw)
{
    switch (ColType) {
    case cgcDisbs:
        return Raw ? RawDisbsStr() : TotDisbsStr();
    case cgcLocation:
        return Location();
    case cgcCMSHourlyRate:
        return CMSHourlyRate();
    case cgcCMSCategory:
        return CMSCategory();
    default:
        return TKRTimedAttendance::DataString(ColType, IsActive, Raw);
    }
}

void TAttendance::SaveCellData(int ColType, const QString& Value)
{
    // Only the two CMS columns are written here. Disbursement totals and location are answered by
    // DataString, but edits to them go to the base.
    if (ColType == cgcCMSHourlyRate)
        SetCMSHourlyRate(Value);
    else if (ColType == cgcCMSCategory)
        SetCMSCategory(Value);
    else
        TKRTimedAttendance::SaveCellData(ColType, Value);
}

void TAttendance::ScanStr()
{
    // Leaving this early also passes over the disbursements of a skipped attendance.
    if (SkipScan())
        return;
    TKRTimedAttendance::ScanStr();
    if (AttsUI->BudgetMode()) {
        UI->ScanStrGridItem(this, cgcCMSCategory);
        UI->ScanStrGridItem(this, cgcCMSHourlyRate);
    }
    if (FDisbursements)
        FDisbursements->ScanStr();
}

void TAttendance::ItemAdded()
{
    TKRTimedAttendance::ItemAdded();
    if (FDisbursements)
        FDisbursements->ItemAdded();
}

void TAttendance::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRTimedAttendance::XMLTransfer(ToXML, Node);
    kr::TransferOnDemandList(FDisbursements, [this] { return MakeDisbursements(); }, ToXML, Node);
    kr::TransferOnDemandText(ToXML, Node, "CMSCategory", FExtras, &TAttendanceExtras::CMSCategory);
    kr::TransferOnDemandText(ToXML, Node, "CMSHourlyRate", FExtras, &TAttendanceExtras::CMSHourlyRate);
}

void TAttendance::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRTimedAttendance::LoadFromStream(FS, Version);
    // The stream holds a disbursement list for every attendance, so one is made even if it turns
    // out empty. The reading order is fixed: base, list, then the two texts.
    StreamReadObject(FS, Disbursements(), Version);
    // Bodies before version 191 lack these texts; reading them anyway would consume the bytes of
    // whatever follows.
    if (Version >= 191) {
        FExtras.Store(&TAttendanceExtras::CMSCategory, StreamReadString(FS, true));
        FExtras.Store(&TAttendanceExtras::CMSHourlyRate, StreamReadString(FS, true));
    }
}

void RegisterAttendanceClasses()
{
    kr::RegisterClass(TKRDateAttendance::StaticClass());
    kr::RegisterClass(TKRTimedAttendance::StaticClass());
    kr::RegisterClass(TAttendance::StaticClass());
    kr::RegisterClass(TRoutine::StaticClass());
}

// Court of Protection activities implied by the rate class and the list

bool TAttendance::ImpliedCOPActivity(QString& Code, QString& Description) const
{
    const auto* List = dynamic_cast<const TkrList*>(Parent());
    // The -1 never reaches a list comparison below, because the two rate classes that look at the
    // list return early without one.
    const int ListType = List ? List->ListType() : -1;
    // Preparation and counsel are told apart by the list; outside one they
    // imply nothing.
    if (!List && (RateClass() == rcPreparation || RateClass() == rcCounsel))
        return false;
    auto Take = [&](const char* C, const char* D) {
        Code = QString::fromLatin1(C);
        Description = QString::fromLatin1(D);
        return true;
    };
    // Returning false leaves both outputs untouched, as for rcLI. Preparation depends on the list:
    // in dtPartyWorkLongLOs it gives C04, in an unlisted one C09. Advocacy gives C08 wherever it
    // stands.
    switch (RateClass()) {
    case rcPreparation:
        switch (ListType) {
        case dtProcStepAtts: return Take("C08", "Hearing Attendances");
        case dtPartyWorkAtts: return Take("C01", "Personal Attendances");
        case dtPartyWorkLongTCs: return Take("C02", "Timed Telephone Calls");
        case dtTWAtts: return Take("C07", "Billable travel and waiting time");
        case dtCostsAtts: return Take("C12", "Bill of costs");
        // Shares C09 with the default below but carries its own description, so the code alone
        // does not identify the text.
        case dtPendingAtts: return Take("C09", "Implied from final location");
        case dtPartyWorkLongLOs:
        case dtPartyWorkLongEOs: return Take("C04", "Timed Letters/Emails Out");
        default: return Take("C09", "Plan, Prepare, Draft, Review");
        }
    case rcAdvocacy: return Take("C08", "Hearing Attendances");
    case rcCounsel:
        return ListType == dtProcStepAtts ? Take("C08", "Hearing Attendances") : Take("C01", "Personal Attendances");
    case rcTW: return Take("C07", "Billable travel and waiting time");
    case rcTC: return Take("C03", "Telephone Calls");
    case rcLO:
    case rcEmail: return Take("C05", "Letters/Emails Out");
    case rcRLO: return Take("C06", "Enclosure Letters/Emails Out");
    default: return false;
    }
}

/*
 * Gives an item of work on a bill its shared behaviour: editing, phase and activity codes, grid
 * text, copying, merging and reading from XML or the binary stream. An edit from the grid enters
 * through SaveCellData, goes to the setter for its column and comes back out through DataString.
 * The phase shown in each mode is worked out on request from FPhase and FTaskCode, so those two
 * have to be changed with each other in mind. Some texts sit in FExtras, read through Extras() and
 * written through Edit(), Store() or TakeFrom(). Setters stop the calculation thread or go through
 * SetField, while loading and Assign write the members directly.
 */
#include "core/model/work.h"

#include "core/framework/appversion.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/assigntaking.h"
#include "core/framework/ownercast.h"
#include "core/framework/prompt.h"
#include "core/framework/readingitem.h"
#include "core/framework/scan.h"
#include "core/framework/kroptions.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"
#include "core/framework/ui.h"
#include "core/model/autocoding.h"
#include "core/model/workhub.h"
#include "reference/codetables/codelookup.h"
#include "reference/codetables/laactivities.h"
#include "reference/codetables/phasetaskactivity.h"

namespace {

// Matches by inheritance, so a descendant of the named class counts too. Comparing ClassName()
// with a string, as some methods below do, matches the exact name only.
bool WorkIs(const TKRWork* Item, const char* ClassName)
{
    return Item->ClassType().InheritsFrom(QString::fromLatin1(ClassName));
}

// The position plus one is the stored enum value: "Preparation" at index 1 is stored as 2. The
// texts serve both for showing and for parsing, so their order and wording must stay in step with
// the enum.
const char* const WorkClaim1Names[] = {"Attendances", "Preparation", "Hearings", "Travelling", "Waiting"};

// The builds (4.3.12.2836 and 4.3.16.2935) that stored a legal-aid code
// without its description in the older tagged form.
constexpr int WorkCodeOnlyBuild179 = kr::PackVersion(4, 3, 12, 2836);
// The number at the end of each constant's name is the stream version it is tested together with
// in LoadFromStream.
constexpr int WorkCodeOnlyBuild184 = kr::PackVersion(4, 3, 16, 2935);

} // namespace

namespace kr {

// WorkOrder gives every type listed here location 3. A party-work type left out of the list would
// sort with location 0 instead.
bool IsPartyWorkType(TkrDataType Type)
{
    switch (Type) {
    case dtPartyWorkAtts: case dtPartyWorkLongTCs: case dtPartyWorkMisc: case dtPartyWorkROutines:
    case dtPartyWorkDisbs: case dtPartyWorkTC: case dtPartyWorkLO: case dtPartyWorkEO: case dtPartyWorkLI:
    case dtPartyWorkrLO: case dtPartyWorkLongLOs: case dtPartyWorkLongEOs: case dtPartyWorkLongRLOs:
    case dtPartyWorkLongLIs: case dtPartyWorkPrep: case dtPartyWorkStandardTCs: case dtPartyWorkStandardLOs:
    case dtPartyWorkStandardEOs: case dtPartyWorkStandardRLOs: case dtPartyWorkStandardLIs:
        return true;
    default:
        return false;
    }
}

// A subset of the party-work types: routine, standard and the short forms count, while
// attendances, long items, preparation, misc and disbursements do not.
bool IsRoutineType(TkrDataType Type)
{
    switch (Type) {
    case dtPartyWorkROutines: case dtPartyWorkTC: case dtPartyWorkLO: case dtPartyWorkEO: case dtPartyWorkLI:
    case dtPartyWorkrLO: case dtPartyWorkStandardTCs: case dtPartyWorkStandardLOs: case dtPartyWorkStandardEOs:
    case dtPartyWorkStandardRLOs: case dtPartyWorkStandardLIs:
        return true;
    default:
        return false;
    }
}

} // namespace kr

const TkrClassInfo& TKRWork::StaticClass()
{
    return kr::ClassInfoFor<TKRWork, TkrListItem>("TKRWork");
}
const TkrClassInfo& TKRWork::ClassType() const { return StaticClass(); }

TKRWork::TKRWork(TGridObject* aParent) : TkrListItem(aParent) {}

// Writes one text of the extras block, chosen by pointer to member. An unchanged value returns
// before Edit() is reached, so setting an empty text on an item that has none leaves the block
// alone.
void TKRWork::SetExtraField(QString TWorkExtras::*Field, const QString& Value, TkrGridCol ColType)
{
    if (Value == Extras().*Field)
        return;
    // The block may be made here: nothing may read the item meanwhile.
    UI->StopCalcThreadFor(this);
    SetField(FExtras.Edit().*Field, Value, ColType);
}

// Description

void TKRWork::SetDescription(const QString& Value)
{
    // An import keeps the text as received: nothing is trimmed, expanded, numbered or auto-coded,
    // and a second copy goes to OriginalImportDescription.
    if (WorkUI->CMSImportInProgress()) {
        UI->StopCalcThread();
        FDescription = Value;
        FExtras.Store(&TWorkExtras::OriginalImportDescription, Value);
        DataChanged();
        return;
    }
    // Trailing line breaks go before the comparison, so "Call" followed by two line breaks equals
    // a stored "Call" and the method ends without expanding or recoding anything.
    QString Text = Value;
    while (Text.size() >= 2 && Text.endsWith(QLatin1String("\r\n")))
        Text.chop(2);
    if (Text == FDescription)
        return;
    QString LACode;
    // The expansion can also hand back a legal-aid code in LACode, which is used further down for
    // attendances.
    const QString Expanded = Karvell->ExpandString(Text, this, LACode);
    UI->StopCalcThread();
    FDescription = Expanded;
    // During undo or redo the text has to come back as it was, and numbering could alter it.
    if (FUnique && !WorkUI->UndoRedoInProgress())
        MakeDescriptionUnique();
    const bool Attendance = WorkIs(this, "TAttendance");
    bool NewCode = false;
    bool NewInfo = false;
    // A code found by the expansion takes the place of auto coding, but only for attendances. In
    // the other cases ApplyAutoCode runs and its two flags decide which columns are redrawn at the
    // end.
    if (Attendance && !LACode.isEmpty()) {
        SetLAActivity(LACodeToActivityDescription(LACode));
        NewCode = true;
    } else {
        ApplyAutoCode(*this, rcBlank, NewCode, NewInfo);
    }
    if (Attendance || WorkIs(this, "TDisbursement")) {
        // SavePTA has to run before ApplyAutoPTA, or the codes kept as the previous ones would
        // already be the new ones.
        SavePTA();
        if (WorkUI->CurrentPTAMode() != kr::ptaCOP)
            ApplyAutoPTA(*this, rcBlank, true);
    }
    DataChanged();
    FieldUpdated(cgcDesc);
    // Without a text of its own the export description follows the description, so that column has
    // just changed as well.
    if (Extras().ExportDescription.isEmpty()) {
        ClearDataInternal(cgcExportDesc);
        UI->UpdateVisibleColumn(cgcExportDesc);
    }
    if (NewCode)
        UI->UpdateVisibleColumn(cgcLAActivity);
    if (NewInfo)
        UI->UpdateVisibleColumn(cgcProperties);
}

QString TKRWork::ExportDescription() const
{
    const QString& Own = Extras().ExportDescription;
    return Own.isEmpty() ? FDescription : Own;
}

void TKRWork::SetExportDescription(const QString& Value)
{
    if (Value == Extras().ExportDescription)
        return;
    UI->StopCalcThreadFor(this);
    // A text equal to the description is stored as empty, so the export text goes on following it.
    // With "Call" in both, setting "Call" stores nothing, and changing the description to "Long
    // call" later changes both columns.
    SetField(FExtras.Edit().ExportDescription, Value == FDescription ? QString() : Value);
    UI->UpdateVisibleColumn(cgcExportDesc);
}

// Raises or adds a number until no other work item in the parent list has the same text, ignoring
// case. The member is written without marking a change or redrawing, which is left to the caller.
// An item whose parent is no TkrList is left as it is.
void TKRWork::MakeDescriptionUnique()
{
    auto* List = dynamic_cast<TkrList*>(Parent());
    if (!List)
        return;
    QString Prefix;
    QString Suffix;
    int N = SplitTrailingNumber(FDescription, Prefix, Suffix);
    // Without a usable number, or with one of 1000 or more, the whole text becomes the prefix and
    // counting starts after 1: a second "Letter" becomes "Letter 2". A text split into "Letter "
    // and 7 is tried next as "Letter 8".
    if (N < 0 || N >= 1000) {
        Prefix = FDescription + QLatin1Char(' ');
        Suffix.clear();
        N = 1;
    }
    // The item itself is skipped, otherwise its own text would always count as taken. Each
    // candidate walks the whole list again.
    auto Taken = [&](const QString& Candidate) {
        for (int i = 0; i < List->Count(); ++i) {
            auto* Other = dynamic_cast<TKRWork*>(List->GetItem(i));
            if (Other && Other != this && Other->FDescription.compare(Candidate, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    // The unchanged text is tried first, so a description that is already unique stays and
    // UniqueNumberAssigned is not called.
    QString Candidate = FDescription;
    while (Taken(Candidate)) {
        ++N;
        Candidate = Prefix + QString::number(N) + Suffix;
    }
    if (Candidate != FDescription) {
        FDescription = Candidate;
        UniqueNumberAssigned(N);
    }
}

// Does nothing at this level. It receives the number only when MakeDescriptionUnique has really
// changed the text.
void TKRWork::UniqueNumberAssigned(int) {}

// Flags

bool TKRWork::GetExcluded() const
{
    // The item's own flag stays apart from what it inherits. Clearing the flag on an owner
    // therefore brings back its items except those that were excluded themselves.
    return FExclude || ParentExcluded();
}

bool TKRWork::ParentExcluded() const
{
    // Lists hold work but are never work themselves.
    for (TGridObject* Owner = ParentObject(); Owner; Owner = Owner->ParentObject())
        if (auto* Work = Owner->IsList() ? nullptr : kr::OwnerCast<TKRWork>(Owner))
            return Work->Excluded();
    return false;
}

void TKRWork::SetExcluded(bool Value)
{
    // Changes only the item's own flag: with false, an item under an excluded owner still counts
    // as excluded.
    SetField(FExclude, Value, cgcProperties);
}

void TKRWork::SetEstimated(bool Value) { SetField(FEstimated, Value, cgcProperties); }
void TKRWork::SetPreAgreed(bool Value) { SetField(FPreAgreed, Value, cgcProperties); }
bool TKRWork::GetAdditionalInfo() const { return FAdditionalInfo; }
void TKRWork::SetAdditionalInfo(bool Value) { SetField(FAdditionalInfo, Value, cgcProperties); }

bool TKRWork::Exporting() const { return !Excluded(); }

void TKRWork::ExcludeEstimated()
{
    // Works in one direction only: an item that is not estimated keeps the flag it has, and
    // nothing is included again.
    if (FEstimated)
        SetExcluded(true);
}

// Legal-aid activity

void TKRWork::SetLAActivity(const QString& Value)
{
    if (Value == FLAActivity)
        return;
    // Kept for LAActivityChanged, which runs after the member has been replaced.
    const QString OldActivity = FLAActivity;
    UI->StopCalcThread();
    // Three characters are read as a code, any other length as a description. Either way one of
    // the two is looked up from the other, so code and description are replaced together and a
    // three-letter description cannot be entered as such.
    if (Value.size() == 3) {
        FCode = Value;
        FLAActivity = LACodeToActivityDescription(FCode);
    } else {
        FLAActivity = CanonicalLAActivity(Value);
        FCode = LAActivityDescriptionToCode(FLAActivity);
    }
    SetDefaultClaim1Column();
    if (WorkIs(this, "TAttendance") && ApplyAdditionalInfo(*this))
        UI->UpdateVisibleColumn(cgcProperties);
    // The hook runs before DataChanged and FieldUpdated, so whatever it alters on the item is
    // covered by the same notices.
    LAActivityChanged(OldActivity);
    DataChanged();
    FieldUpdated(cgcLAActivity);
}

void TKRWork::LAActivityChanged(const QString& /*OldActivity*/) {}

// SetBudgetPhaseStr reaches the owning bill through this class, by dynamic_cast, when an unknown
// phase name is to be added to the budget.
TContingentPhaseBill::~TContingentPhaseBill() = default;

// Numbers

void TKRWork::SetWorkIndex(int32_t Value) { SetField(FWorkIndex, Value, cgcIndex); }
void TKRWork::SetWorkIndexStr(const QString& Value)
{
    // Text that is not a whole number in the 32-bit range, empty text included, leaves the old
    // index in place.
    bool Ok = false;
    const int32_t N = Value.trimmed().toInt(&Ok);
    if (Ok)
        SetWorkIndex(N);
}

void TKRWork::SetClaim1Column(TClaim1AttsType Value) { SetField(FClaim1Column, Value, cgcClaim1Column); }

QString TKRWork::Claim1ColumnStr() const
{
    // Keeps the array index in range: catNone and anything beyond catWtg give an empty text.
    if (FClaim1Column >= catAtts && FClaim1Column <= catWtg)
        return QLatin1String(WorkClaim1Names[FClaim1Column - 1]);
    return QString();
}

void TKRWork::SetClaim1ColumnStr(const QString& Value)
{
    // Only the exact wording matches. An unknown text, an empty one included, changes nothing, yet
    // the field is still updated after the loop.
    for (int i = 0; i < 5; ++i)
        if (Value == QLatin1String(WorkClaim1Names[i]))
            SetClaim1Column(static_cast<TClaim1AttsType>(i + 1));
    FieldUpdated(cgcClaim1Column);
}

void TKRWork::SetDefaultClaim1Column()
{
    // Fills only an unset column, so one already chosen survives a change of legal-aid activity.
    if (FClaim1Column == catNone)
        FClaim1Column = catPrep;
    UI->UpdateVisibleColumn(cgcClaim1Column);
}

void TKRWork::SetRecoverability(int32_t Value)
{
    if (SetField(FRecoverability, Value))
        UI->UpdateVisibleColumn(cgcRecoverability);
}

// The sign carries the meaning: a recoverability of -1 or lower counts as solicitor-client work, 0
// does not.
bool TKRWork::IsSolicitorClient() const { return FRecoverability < 0; }
bool TKRWork::IsLegalAidWork() const { return false; }

void TKRWork::SetEntryNo(int64_t Value)
{
    // WorkUI is told of the stored number. Assign, Merge and AfterReading write or rely on the
    // member directly and therefore make the same call themselves.
    if (SetField(FEntryNo, Value, cgcEntryNo))
        WorkUI->SetLastEntryNo(Value);
}

void TKRWork::SetEntryNoStr(const QString& Value)
{
    bool Ok = false;
    const qlonglong N = Value.trimmed().toLongLong(&Ok);
    if (Ok)
        SetEntryNo(N);
}

void TKRWork::SetDocRef(const QString& Value) { SetExtraField(&TWorkExtras::DocRef, Value, cgcDocRef); }
void TKRWork::SetCMSActivity(const QString& Value)
{
    SetExtraField(&TWorkExtras::CMSActivity, Value, cgcCMSActivity);
}

// Codes

void TKRWork::SetActualPhase(int32_t Value) { SetField(FPhase, Value, cgcPhase); }

void TKRWork::SetTaskCode(const QString& Value)
{
    // The phase column is redrawn too, because UserPhase prefers the phase implied by the task
    // over the stored one.
    if (SetField(FTaskCode, Value, cgcTask))
        UI->UpdateVisibleColumn(cgcPhase);
}

void TKRWork::SetActivityCode(const QString& Value) { SetField(FActivityCode, Value, cgcActivity); }

void TKRWork::SetPhaseAndTask(int32_t Ph, const QString& TC)
{
    // The phase goes first, so that the redraw of the phase column triggered by SetTaskCode finds
    // both new values in place.
    SetActualPhase(Ph);
    SetTaskCode(TC);
}

void TKRWork::SavePTA()
{
    // A snapshot of the three codes, overwritten on each call. It must be taken while the codes
    // are still the old ones.
    FPrevPhase = FPhase;
    FExtras.Store(&TWorkExtras::PrevTaskCode, FTaskCode);
    FExtras.Store(&TWorkExtras::PrevActivityCode, FActivityCode);
}

// Replaces codes that match a filter. For a task or activity "-" matches anything, for a phase -2
// does; any other From value must equal the item's own code.
void TKRWork::UpdatePTA(bool DoPhase, bool DoTask, bool DoActivity, int32_t FromPhase, int32_t ToPhase,
                        const QString& FromTask, const QString& ToTask, const QString& FromActivity,
                        const QString& ToActivity)
{
    // Each code goes through the one setter path: the totals stop, the code
    // is stored, the file is marked changed and the cell redrawn.
    if (DoPhase && DoTask) {
        // When phase and task are replaced together, a given FromTask decides alone and FromPhase
        // is ignored. With FromTask "JS10" and FromPhase 20, an item with task "JS10" changes even
        // if its phase is 30. Only an empty FromTask leaves the choice to the phase.
        const bool ByTask = !FromTask.isEmpty() && (FromTask == QLatin1String("-") || FromTask == FTaskCode);
        const bool ByPhase = FromTask.isEmpty() && (FromPhase == -2 || FromPhase == FPhase);
        if (ByTask || ByPhase) {
            SetField(FPhase, ToPhase, cgcPhase);
            SetField(FTaskCode, ToTask, cgcTask);
        }
    } else if (DoPhase) {
        if (FromPhase == -2 || FromPhase == FPhase)
            SetField(FPhase, ToPhase, cgcPhase);
    } else if (DoTask) {
        // Here an empty FromTask matches items that have no task, unlike in the joint case above,
        // where it hands the decision to the phase.
        if (FromTask == QLatin1String("-") || FromTask == FTaskCode)
            SetField(FTaskCode, ToTask, cgcTask);
    }
    // The activity is tested apart from the other two, so one call can replace all three codes or
    // just this one. An empty FromActivity matches items without an activity.
    if (DoActivity && (FromActivity == QLatin1String("-") || FromActivity == FActivityCode))
        SetField(FActivityCode, ToActivity, cgcActivity);
}

// Zero means no default, which makes SetDefaultPhaseAndTask go on from the part to the bill.
int32_t TKRWork::GetDefaultPhase() const { return 0; }

void TKRWork::SetDefaultPhaseAndTask()
{
    // An item made by a list to be read takes its phase and task from the
    // file.
    if (kr::MakingItemToRead(static_cast<const TGridObject*>(Parent())))
        return;
    // Looks outwards for codes: the procedural step, the party of the party work, the part's
    // default and last the bill's. A later source is asked only while neither a phase nor a task
    // has been found, so a step with a task but phase 0 ends the search with phase 0.
    int32_t Phase = 0;
    QString Task;
    auto* Self = const_cast<TKRWork*>(this);
    // A procedural step is not its own source of defaults.
    if (ClassName() != QLatin1String("TProceduralStep")) {
        if (auto* Step = kr::OwnerCast<TKRWork>(Self->FindOwner(u"TProceduralStep"))) {
            Phase = Step->FPhase;
            Task = Step->FTaskCode;
        }
    }
    if (Phase <= 0 && Task.isEmpty()) {
        if (auto* PW = kr::OwnerCast<TkrListItem>(Self->FindOwner(u"TPartyWork"))) {
            // Party work has no codes of its own to give here; they come from the party it belongs
            // to, if there is one.
            if (TKRWork* Party = PW->WorkParty()) {
                Phase = Party->FPhase;
                Task = Party->FTaskCode;
            }
        }
    }
    if (Phase <= 0 && Task.isEmpty()) {
        if (auto* Part = kr::OwnerCast<TKRWork>(Self->FindOwner(u"TPart")))
            Phase = Part->GetDefaultPhase();
        if (Phase <= 0)
            if (auto* Bill = kr::OwnerCast<TKRWork>(Self->FindOwner(u"TBill")))
                Phase = Bill->GetDefaultPhase();
    }
    // The task must be stored before the conversion below, which is handed FPhase and FTaskCode
    // and can replace both.
    FTaskCode = Task;
    if (WorkUI->UsingBudgetPhases() && Phase > 0)
        kr::CBPhaseToBillPhaseTask(Phase, FPhase, FTaskCode);
    else
        FPhase = Phase;
}

void TKRWork::ReassignEmissionsPhases(bool)
{
    // Each item gets one replacement at most, which matters because the numbers chain: 130 becomes
    // 20 while 20 becomes 140. As separate tests in the wrong order, a 130 would run on to 140.
    switch (FPhase) {
    case 20: FPhase = 140; break;
    case 130: FPhase = 20; break;
    case 1001: FPhase = 91; break;
    case 1002: FPhase = 93; break;
    case 1003: FPhase = 94; break;
    default: break;
    }
}

// Phase views

int32_t TKRWork::TaskPhase(const QString& TaskCode)
{
    // Returns 0 for "no phase implied": when the code is not four characters long, and when it
    // names a phase itself rather than a task within one.
    if (TaskCode.size() != 4 || TCodeLookup::IsPhaseCode(TaskCode.toUpper()))
        return 0;
    return TCodeLookup::GetPhaseIndexFromTaskCode(TaskCode);
}

namespace {
// 92 ("JI" tasks) as the new-bill numbering splits it.
int32_t WorkNewBillJI(int32_t Phase, const QString& Task)
{
    // Task JI20 gives 100 and JI30 gives 135. Any other task with phase 92, a missing one
    // included, gives 50; other phases pass through unchanged.
    if (Phase != 92)
        return Phase;
    if (Task.compare(QLatin1String("JI20"), Qt::CaseInsensitive) == 0)
        return 100;
    if (Task.compare(QLatin1String("JI30"), Qt::CaseInsensitive) == 0)
        return 135;
    return 50;
}
} // namespace

int32_t TKRWork::JCodePhase() const
{
    // The task decides where it implies a phase, and the stored phase is only the fallback. Stored
    // numbers from 1000 up are named by the budget routines elsewhere and have no J-Code phase,
    // hence 0.
    const int32_t P = TaskPhase(FTaskCode);
    if (P != 0)
        return P;
    return FPhase < 1000 ? FPhase : 0;
}

int32_t TKRWork::NewBillPhase() const { return WorkNewBillJI(JCodePhase(), FTaskCode); }

int32_t TKRWork::UserPhase() const
{
    // A phase from 1000 up stands whatever the task says. Below that the task wins: a stored 20
    // with a task that implies 30 gives 30.
    if (FPhase >= 1000)
        return FPhase;
    int32_t P = TaskPhase(FTaskCode);
    if (WorkUI->CurrentPTAMode() == kr::ptaNewBill)
        P = WorkNewBillJI(P, FTaskCode);
    return P == 0 ? FPhase : P;
}

bool TKRWork::HasImpliedPhase() const
{
    // Takes the same steps as UserPhase and must be kept in line with it, since UserPhaseStr puts
    // brackets round that value on the strength of this answer.
    if (WorkUI->UsingBudgetPhases() || FPhase >= 1000)
        return false;
    int32_t P = TaskPhase(FTaskCode);
    if (WorkUI->CurrentPTAMode() == kr::ptaNewBill)
        P = WorkNewBillJI(P, FTaskCode);
    return P != 0 && P != FPhase;
}

int32_t TKRWork::BudgetPhase() const
{
    // An unset phase (-1) goes into the conversion as 0, so that the task alone can decide.
    return kr::BillPhaseTaskToCBPhase(FPhase < 0 ? 0 : FPhase, FTaskCode);
}

bool TKRWork::PhaseHasNoBudgetPhase() const
{
    // Tests the phase implied by the task, or else the stored one, whatever mode is on. Where JI30
    // comes out as 92 it is tested as 135 and gives true; the other JI tasks stay at 92 and give
    // false.
    int32_t P = FPhase;
    if (FPhase < 1000) {
        P = TaskPhase(FTaskCode);
        if (P == 92 && FTaskCode.compare(QLatin1String("JI30"), Qt::CaseInsensitive) == 0)
            P = 135;
        if (P == 0)
            P = FPhase;
    }
    return P == 10 || P == 15 || P == 95 || P == 135 || P == 140;
}

bool TKRWork::PhaseIsHiddenDueToBudget() const
{
    return WorkUI->UsingBudgetPhases() && PhaseHasNoBudgetPhase();
}

int32_t TKRWork::PhaseForMode(int Mode) const
{
    switch (Mode) {
    case 0: return BudgetPhase();
    case 1: return NewBillPhase();
    case 2: return JCodePhase();
    default: return 0;
    }
}

bool TKRWork::HasSamePhase(const TKRWork& Other, int Mode) const
{
    // A mode outside 0 to 2 compares nothing, so any two items count as having the same phase.
    if (Mode < 0 || Mode > 2)
        return true;
    return PhaseForMode(Mode) == Other.PhaseForMode(Mode);
}

QString TKRWork::ActualPhaseStr() const { return kr::PhaseStr(FPhase, WorkUI->CodingBill()); }
QString TKRWork::JCodePhaseStr() const { return kr::PhaseStr(JCodePhase(), WorkUI->CodingBill(), kr::ptaJCodes); }
QString TKRWork::NewBillPhaseStr() const
{
    // The mode is passed along, so the wording is that of the new bill even while WorkUI is in
    // another mode.
    return kr::PhaseStr(NewBillPhase(), WorkUI->CodingBill(), kr::ptaNewBill);
}

QString TKRWork::UserPhaseStr() const
{
    const int32_t P = UserPhase();
    // Numbers from 1000 up need the budget names. Brackets round the result mark a phase that
    // comes from the task and differs from the stored one.
    QString Text = P < 1000 ? kr::PhaseStr(P, WorkUI->CodingBill())
                            : kr::CBPhaseStr(P, false, WorkUI->CodingBill());
    if (HasImpliedPhase())
        Text = QLatin1Char('(') + Text + QLatin1Char(')');
    return Text;
}

QString TKRWork::BudgetPhaseStr() const
{
    // SetBudgetPhaseStr compares the incoming text with this one to tell an untouched cell from an
    // edit, and builds the same "N/A (...)" label itself. The two forms must be changed together.
    if (PhaseHasNoBudgetPhase())
        return QStringLiteral("N/A (") + NewBillPhaseStr() + QLatin1Char(')');
    return kr::CBPhaseStr(BudgetPhase(), false, WorkUI->CodingBill());
}

QString TKRWork::BudgetPhaseStrEx() const
{
    if (PhaseHasNoBudgetPhase())
        return NewBillPhaseStr();
    return kr::CBPhaseStr(BudgetPhase(), false, WorkUI->CodingBill());
}

void TKRWork::SetActualPhaseStr(const QString& Text)
{
    const int32_t I = kr::PhaseIndex(Text, WorkUI->CodingBill());
    // The text may merely repeat what the task implies. With -1 stored, a task that implies 30 and
    // a text naming 30, the phase stays unset and goes on following the task.
    if (FPhase == -1 && I != 0 && I == TaskPhase(FTaskCode))
        return;
    SetActualPhase(I);
}

void TKRWork::SetBudgetPhaseStr(const QString& Text)
{
    // Text the cell already shows is no edit, and must not lead to the question below.
    if (Text == BudgetPhaseStr())
        return;
    int32_t P = 0;
    // Starts as the present task, because the conversion takes phase and task together and can
    // replace either.
    QString T = FTaskCode;
    kr::CBPhaseToBillPhaseTask(kr::PhaseIndex(Text, WorkUI->CodingBill()), P, T);
    // Asks before a phase without a budget equivalent is overwritten, since the user cannot see it
    // in budget mode. A stored 95 that moves to a phase above 1000 goes through without a
    // question. Any answer but Yes leaves both codes as they were.
    if (PhaseHasNoBudgetPhase() && (FPhase != 95 || P <= 1000)) {
        const QString NotApplicable = QStringLiteral("N/A (") + NewBillPhaseStr() + QLatin1Char(')');
        if (Text != NotApplicable &&
            Prompt().Ask(QStringLiteral("You are about to overwrite a J-Code or New Bill phase (") + ActualPhaseStr() +
                             QStringLiteral(") that is hidden due to the option to show Budget Phases. ") +
                             QStringLiteral("Do you want to do this?"),
                         TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No},
                         TPromptAnswer::No) != TPromptAnswer::Yes)
            return;
    } else if (P == -1 && T.isEmpty() && WorkUI->UsingBudgetPhases()) {
        // An unknown name may become a contingent phase of the bill's
        // budget; declined, the phase is left unset (-1).
        auto* Bill = dynamic_cast<TContingentPhaseBill*>(FindOwner(u"TBill"));
        if (Bill && Prompt().Ask(QStringLiteral("Do you want to create a contingent phase called \"") + Text +
                                     QStringLiteral("\"?"),
                                 TPromptKind::Information, {TPromptAnswer::Yes, TPromptAnswer::No},
                                 TPromptAnswer::No) == TPromptAnswer::Yes)
            P = Bill->AddContingentPhase(Text);
    }
    // Both are stored, because the conversion may have changed the task along with the phase.
    SetPhaseAndTask(P, T);
}

QString TKRWork::GetImpliedPhaseStrFromTaskDesc(int32_t ph, const QString& desc)
{
    if (WorkUI->UsingBudgetPhases() || ph >= 1000)
        return QString();
    const QString Task = TCodeLookup::TaskCode(desc);
    int32_t P = TaskPhase(Task);
    // Phase and task come from the arguments, so the item's own codes play no part. The split of
    // 92 applies in every mode here, whereas HasImpliedPhase makes it only for the new bill.
    P = WorkNewBillJI(P, Task);
    if (P != 0 && P != ph)
        return QLatin1Char('(') + kr::PhaseStr(P, WorkUI->CodingBill()) + QLatin1Char(')');
    return QString();
}

// Code views

QString TKRWork::PCode() const
{
    // An item without a task falls back on the four-character code of its phase.
    const QString C = FTaskCode.isEmpty() ? TCodeLookup::GetPhaseCodeFromIndex(FPhase, 2) : FTaskCode;
    if (C.size() != 4)
        return QString();
    const QString U = C.toUpper();
    // The last two characters are replaced to get the phase: "js15" is looked up as "JS00". The JI
    // tasks belong to three different new-bill phases, so they are mapped one by one below, and a
    // JI code not listed there gives an empty text.
    if (!U.startsWith(QLatin1String("JI")))
        return TCodeLookup::JCodeToNewBillCode(U.left(2) + QLatin1String("00"));
    if (U == QLatin1String("JI10")) return QStringLiteral("P3");
    if (U == QLatin1String("JI20")) return QStringLiteral("P7");
    if (U == QLatin1String("JI30")) return QStringLiteral("P14");
    return QString();
}

QString TKRWork::TCode() const
{
    return FTaskCode.isEmpty() ? QString() : TCodeLookup::JCodeToNewBillCode(FTaskCode);
}

QString TKRWork::ACode() const
{
    // The first letter sorts the activity codes: those with A come out here, those with X in XCode
    // and DCode. A code of the other kind gives an empty text, not an error.
    return FActivityCode.startsWith(QLatin1Char('A'), Qt::CaseInsensitive)
               ? TCodeLookup::JCodeToNewBillCode(FActivityCode) : QString();
}

QString TKRWork::XCode() const
{
    return FActivityCode.startsWith(QLatin1Char('X'), Qt::CaseInsensitive)
               ? TCodeLookup::JCodeToNewBillCode(FActivityCode) : QString();
}

QString TKRWork::DCode() const
{
    return FActivityCode.startsWith(QLatin1Char('X'), Qt::CaseInsensitive)
               ? TCodeLookup::JCodeToCOPCode(FActivityCode) : QString();
}

QString TKRWork::CCode() const
{
    QString Code = FActivityCode.startsWith(QLatin1Char('A'), Qt::CaseInsensitive)
                       ? TCodeLookup::JCodeToCOPCode(FActivityCode) : QString();
    QString Implied;
    QString Description;
    // C14 gives way to an implied activity just as a missing code does. If nothing is implied, the
    // code found above stays, empty or not.
    if ((Code.isEmpty() || Code == QLatin1String("C14")) && ImpliedCOPActivity(Implied, Description))
        Code = Implied;
    return Code;
}

bool TKRWork::HasImpliedActivity() const
{
    if (WorkUI->CurrentPTAMode() != kr::ptaCOP)
        return false;
    // Looks at the stored code only and does not ask ImpliedCOPActivity whether it has an answer.
    const QString Code = TCodeLookup::JCodeToCOPCode(FActivityCode);
    return Code.isEmpty() || Code == QLatin1String("C14");
}

// The two arguments are outputs, the code first and then its description. False tells the callers
// to keep what they have, and the arguments then stay untouched.
bool TKRWork::ImpliedCOPActivity(QString&, QString&) const { return false; }

QString TKRWork::TaskDesc() const { return kr::TaskDescription(FTaskCode, WorkUI->CodingBill()); }

void TKRWork::SetTaskDesc(const QString& Text)
{
    SetTaskCode(kr::TaskCode(Text.trimmed().toUpper()));
}

QString TKRWork::ActivityDesc() const
{
    const QString Text = kr::ActivityDescription(FActivityCode, kr::ptaCurrentMode, WorkUI->CodingBill());
    // An implied activity replaces the text only in this one mode, and only where the text is
    // empty or one of the two names that say nothing definite.
    if (WorkUI->CurrentPTAMode() != kr::ptaCOP
        || !(Text.isEmpty() || Text == QLatin1String("Other Activity") || Text == QLatin1String("Unassigned")))
        return Text;
    QString Code;
    QString Implied;
    return ImpliedCOPActivity(Code, Implied) ? Implied : Text;
}

void TKRWork::SetActivityDesc(const QString& Text)
{
    // DataString offers "Other Activity" in the edited cell while the activity is implied. Getting
    // it back means no choice was made, so the stored code has to stay.
    if (WorkUI->CurrentPTAMode() == kr::ptaCOP && Text == QLatin1String("Other Activity"))
        return;
    const QString Upper = Text.toUpper().trimmed();
    if (WorkIs(this, "TDisbursement") && Upper == QLatin1String("OTHER"))
        return;
    SetActivityCode(kr::ActivityCode(Upper));
}

// Work order


int64_t TKRWork::WorkOrder() const
{
    // Adds up weighted positions into one sort key. Part 2, location 3, owner 4, sublist 1 and
    // item position 5 give 20000000000000 + 3000000000000 + 40000000 + 1000000 + 5 =
    // 23000041000005.
    auto* Self = const_cast<TKRWork*>(this);
    int64_t Part = 0;
    // A part is not counted as its own owner, and a negative position counts as 0, as it does for
    // the item itself at the end.
    if (auto* P = dynamic_cast<TGridItem*>(Self->FindOwner(u"TPart")); P && P != this)
        Part = std::max(0, P->ListIndex());
    const TkrDataType Type = DataType();
    int64_t Location = 0;
    // The procedural-step lists sort before party work, with documents, miscellaneous
    // disbursements and costs after it. A type that is not listed keeps 0 and comes first within
    // its part.
    if (kr::IsPartyWorkType(Type)) {
        Location = 3;
    } else {
        switch (Type) {
        case dtProcStepAtts: Location = 1; break;
        case dtProcStepDisbs: Location = 2; break;
        case dtDocuments: Location = 4; break;
        case dtTWAtts: Location = 5; break;
        case dtMiscDisbs: Location = 6; break;
        case dtCostsAtts: Location = 7; break;
        case dtCostsDisbs: Location = 8; break;
        default: break;
        }
    }
    int64_t Owner = 0;
    int64_t SubList = 0;
    if (auto* Step = dynamic_cast<TGridItem*>(Self->FindOwner(u"TProceduralStep")); Step && Step != this) {
        Owner = Step->ListIndex();
        SubList = WorkIs(this, "TDisbursement") ? 2 : 1;
    } else if (auto* PW = dynamic_cast<TkrListItem*>(Self->FindOwner(u"TPartyWork")); PW && PW != this) {
        // The position used is that of the party, not of its party-work object. Without a party
        // both owner and sublist stay 0.
        if (TKRWork* Party = PW->WorkParty()) {
            Owner = Party->ListIndex();
            switch (Type) {
            case dtPartyWorkAtts: SubList = 1; break;
            case dtPartyWorkStandardTCs: SubList = 2; break;
            case dtPartyWorkStandardLOs: SubList = 3; break;
            case dtPartyWorkStandardEOs: SubList = 4; break;
            case dtPartyWorkStandardLIs: SubList = 5; break;
            case dtPartyWorkLongTCs: SubList = 6; break;
            case dtPartyWorkLongLOs: SubList = 7; break;
            case dtPartyWorkLongEOs: SubList = 8; break;
            case dtPartyWorkLongLIs: SubList = 9; break;
            case dtPartyWorkPrep: SubList = 10; break;
            case dtPartyWorkDisbs: SubList = 11; break;
            default: break;
            }
        }
    }
    return Part * 10000000000000LL + Location * 1000000000000LL + Owner * 10000000LL + SubList * 1000000LL +
           std::max(0, ListIndex());
}

// What lists ask

bool TKRWork::IsWorkItem() const { return true; }

bool TKRWork::HasWorkProperty(TPropertyType PropertyType) const
{
    // The switch has no default, so a compiler that checks enums can point out a property added
    // later. The return after it covers values outside the enum.
    switch (PropertyType) {
    case ptEstimated: return FEstimated;
    case ptPrintOut: return PrintOutFlag();
    case ptDrawAttention: return DrawAttention();
    case ptReceipt: return ReceiptFlag();
    case ptInvoice: return false;
    }
    return false;
}

bool TKRWork::PrintOutFlag() const { return false; }
bool TKRWork::ReceiptFlag() const { return false; }

// Row

QString TKRWork::DataString(int ColType, bool IsActive, bool Raw)
{
    switch (ColType) {
    case cgcDesc: return FDescription;
    case cgcLAActivity: return FLAActivity;
    case cgcClaim1Column: return Claim1ColumnStr();
    case cgcIndex: return QString::number(FWorkIndex);
    case cgcPhase:
        if (WorkUI->UsingBudgetPhases())
            return BudgetPhaseStr();
        // The active cell shows the stored phase without brackets, so that the text handed back to
        // SaveCellData names a plain phase. Other cells show the phase the task implies.
        return IsActive ? ActualPhaseStr() : UserPhaseStr();
    case cgcTask: return TaskDesc();
    case cgcActivity:
        if (!HasImpliedActivity())
            return ActivityDesc();
        // The implied activity shows in brackets; the cell being edited
        // offers the catch-all activity, or none.
        if (!IsActive)
            return QLatin1Char('(') + ActivityDesc() + QLatin1Char(')');
        return FActivityCode.isEmpty() ? QStringLiteral("Unassigned") : QStringLiteral("Other Activity");
    case cgcCMSActivity: return Extras().CMSActivity;
    case cgcExportDesc: return ExportDescription();
    case cgcRecoverability: return QString::number(FRecoverability);
    case cgcEntryNo: return QString::number(FEntryNo);
    case cgcDocRef: return Extras().DocRef;
    default: break;
    }
    return TkrListItem::DataString(ColType, IsActive, Raw);
}

void TKRWork::SaveCellData(int ColType, const QString& Value)
{
    // Mirrors DataString: a column shown there needs its case here, or its edit goes to the base
    // class. Ok is set by the number columns, where text that does not parse is dropped and the
    // old value stays.
    bool Ok = false;
    switch (ColType) {
    case cgcDesc: SetDescription(Value); return;
    case cgcLAActivity: SetLAActivity(Value); return;
    case cgcClaim1Column: SetClaim1ColumnStr(Value); return;
    case cgcIndex:
        if (const int32_t N = Value.trimmed().toInt(&Ok); Ok)
            SetWorkIndex(N);
        return;
    case cgcPhase:
        if (WorkUI->UsingBudgetPhases())
            SetBudgetPhaseStr(Value);
        else
            SetActualPhaseStr(Value);
        return;
    case cgcTask: SetTaskDesc(Value); return;
    case cgcActivity: SetActivityDesc(Value); return;
    case cgcCMSActivity: SetCMSActivity(Value); return;
    case cgcExportDesc: SetExportDescription(Value); return;
    case cgcRecoverability:
        // A text that is no whole number stores 0.
        SetRecoverability(Value.trimmed().toInt());
        FieldUpdated(cgcRecoverability);
        FieldUpdated(cgcProperties);
        return;
    case cgcEntryNo:
        if (const int64_t N = Value.trimmed().toLongLong(&Ok); Ok)
            SetEntryNo(N);
        return;
    case cgcDocRef: SetDocRef(Value); return;
    default: break;
    }
    TkrListItem::SaveCellData(ColType, Value);
}

void TKRWork::ExploreDetails(TKRExplorationList& MyList)
{
    TkrListItem::ExploreDetails(MyList);
    auto YesNo = [](bool B) { return B ? QStringLiteral("Yes") : QStringLiteral("No"); };
    MyList.push_back({false, YesNo(FEstimated), QStringLiteral("Estimated")});
    // Shows the item's own flag: one that is excluded only through its owner reads "No".
    MyList.push_back({false, YesNo(FExclude), QStringLiteral("Excluded")});
    MyList.push_back({false, FDescription, QStringLiteral("Description")});
}

void TKRWork::FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options)
{
    if (Options.Aborting)
        return;
    TkrListItem::FindReplace(Find, Replace, Options);
    // The replacement works on a copy, so an unchanged text causes no notice. It goes to SetField
    // and not SetDescription, which would expand, number and recode the result.
    QString Text = FDescription;
    ReplaceWithOptions(Text, Find, Replace, Options);
    if (Text != FDescription)
        SetField(FDescription, Text, cgcDesc);
    // Takes the stored text and not ExportDescription(), so an item whose export text follows the
    // description is not given a fixed copy of it.
    Text = Extras().ExportDescription;
    ReplaceWithOptions(Text, Find, Replace, Options);
    SetExtraField(&TWorkExtras::ExportDescription, Text, cgcExportDesc);
}

bool TKRWork::SkipScan() const
{
    // Only a spell check passes over items, and only excluded ones, whether by their own flag or
    // an owner's, unless the options include them. With no scan running nothing is skipped.
    const TScanString* Scan = UI->Scan();
    return Scan && Scan->Operation() == scsopSpellCheck && Excluded() && !Karvell->Options().SpellExcluded();
}

void TKRWork::ScanStr()
{
    if (SkipScan())
        return;
    TkrListItem::ScanStr();
    UI->ScanStrGridItem(this, cgcDesc);
    UI->ScanStrGridItem(this, cgcCMSActivity);
    if (ClassName() == QLatin1String("TCounsel"))
        UI->ScanStrGridItem(this, cgcExportDesc);
}

void TKRWork::PropertyIndices(TPropertyIndexArray& ImageArray)
{
    TkrListItem::PropertyIndices(ImageArray);
    // With properties in columns, each property has to add exactly one image to keep its place, so
    // 43 fills in for one that is off. Otherwise such a property adds nothing. Own exclusion shows
    // 4 and inherited exclusion 41.
    const bool Columns = Karvell->Options().PropertiesInColumns();
    if (FExclude)
        ImageArray.append(4);
    else if (ParentExcluded())
        ImageArray.append(41);
    else if (Columns)
        ImageArray.append(43);
    if (FEstimated)
        ImageArray.append(22);
    else if (Columns)
        ImageArray.append(43);
    // The legal-aid and pre-agreed icons belong to the attendance,
    // disbursement and procedural-step classes, which know the bill's view.
}

// Copying and merging

void TKRWork::Assign(const TGridItem* Source)
{
    TkrListItem::Assign(Source);
    // A source that is not work passes on only what the base class has copied.
    const auto* Other = kr::OwnerCast<TKRWork>(Source);
    if (!Other)
        return;
    // A source freed straight after gives up its texts.
    auto* Expiring = kr::AssignTakesFrom(Source) ? const_cast<TKRWork*>(Other) : nullptr;
    // Moves or copies one text, so a single list of fields below serves both cases. After a move
    // the source's text can no longer be relied on, so each field may be taken from Other only
    // once.
    const auto Text = [Expiring](QString& To, QString TKRWork::*Field, const TKRWork& From) {
        if (Expiring)
            To = std::move(Expiring->*Field);
        else
            To = From.*Field;
    };
    const auto ExtraText = [this, Expiring, Other](QString TWorkExtras::*Field) {
        if (Expiring)
            FExtras.TakeFrom(Field, Expiring->FExtras);
        else
            FExtras.Store(Field, Other->Extras().*Field);
    };
    FExclude = Other->FExclude;
    FEstimated = Other->FEstimated;
    Text(FDescription, &TKRWork::FDescription, *Other);
    ExtraText(&TWorkExtras::OriginalImportDescription);
    ExtraText(&TWorkExtras::ExportDescription);
    Text(FCode, &TKRWork::FCode, *Other);
    Text(FLAActivity, &TKRWork::FLAActivity, *Other);
    ExtraText(&TWorkExtras::CMSActivity);
    FAdditionalInfo = Other->FAdditionalInfo;
    FPreAgreed = Other->FPreAgreed;
    FClaim1Column = Other->FClaim1Column;
    FWorkIndex = Other->FWorkIndex;
    FPhase = Other->FPhase;
    Text(FTaskCode, &TKRWork::FTaskCode, *Other);
    Text(FActivityCode, &TKRWork::FActivityCode, *Other);
    FRecoverability = Other->FRecoverability;
    FEntryNo = Other->FEntryNo;
    WorkUI->SetLastEntryNo(FEntryNo);
    ExtraText(&TWorkExtras::DocRef);
    // Runs after the description has arrived. FUnique is not copied, so the receiving item's own
    // setting decides: a copy of "Letter" placed beside the original becomes "Letter 2".
    if (FUnique)
        MakeDescriptionUnique();
}

void TKRWork::Merge(TGridItem* Ob)
{
    TkrListItem::Merge(Ob);
    const auto* Other = dynamic_cast<const TKRWork*>(Ob);
    if (!Other)
        return;
    // The members below are written directly, so the thread is stopped here once and DataChanged
    // follows once at the end.
    UI->StopCalcThread();
    FExclude = FExclude || Other->FExclude;
    FEstimated = FEstimated || Other->FEstimated;
    FAdditionalInfo = FAdditionalInfo || Other->FAdditionalInfo;
    FPreAgreed = FPreAgreed || Other->FPreAgreed;
    AppendPhrase(FDescription, Other->FDescription, psSentence);
    const auto AppendExtra = [this, Other](QString TWorkExtras::*Field, int Kind) {
        // The test comes first so that Edit() is not called, and no block made, just to append an
        // empty text.
        if (!(Other->Extras().*Field).isEmpty())
            AppendPhrase(FExtras.Edit().*Field, Other->Extras().*Field, Kind);
    };
    AppendExtra(&TWorkExtras::ExportDescription, psSentence);
    AppendExtra(&TWorkExtras::CMSActivity, psSentence);
    AppendPhrase(FCode, Other->FCode, psBackslash);
    // From here on, values that cannot be joined keep this item's own and take the other's only to
    // fill a gap. What counts as a gap differs: empty text, 0 for the index and entry number, 100
    // for recoverability.
    if (FLAActivity.isEmpty())
        FLAActivity = Other->FLAActivity;
    if (FUnique)
        MakeDescriptionUnique();
    if (FWorkIndex == 0)
        FWorkIndex = Other->FWorkIndex;
    // Phase and task are taken as a pair, and only when both are unset, so that the phase of one
    // item never ends up beside the task of the other.
    if (FPhase == -1 && FTaskCode.isEmpty()) {
        FPhase = Other->FPhase;
        FTaskCode = Other->FTaskCode;
    }
    if (FActivityCode.isEmpty())
        FActivityCode = Other->FActivityCode;
    // 100 counts as untouched: merged with an item at 60 the result is 60, while an 80 here stays
    // 80.
    if (FRecoverability == 100)
        FRecoverability = Other->FRecoverability;
    if (FEntryNo == 0) {
        FEntryNo = Other->FEntryNo;
        WorkUI->SetLastEntryNo(FEntryNo);
    }
    AppendExtra(&TWorkExtras::DocRef, psComma);
    DataChanged();
}

// Persistence

void TKRWork::XMLTransfer(bool ToXML, TXmlNode Node)
{
    // One routine reads and writes, with ToXML giving the direction, so each node name stands only
    // once. Renaming a node would cut off the values in existing files.
    TkrListItem::XMLTransfer(ToXML, Node);
    const int Version = UI->StreamingVersion();
    TransferString(ToXML, Node, u"Code", FCode);
    TransferBoolean(ToXML, Node, u"Exclude", FExclude);
    // The node stays in the format, but it is written as false and what is read is dropped.
    // FUnique is not touched.
    bool UniquePlaceholder = false;
    TransferBoolean(ToXML, Node, u"Unique", UniquePlaceholder);
    TransferString(ToXML, Node, u"Description", FDescription);
    TransferBoolean(ToXML, Node, u"AdditionalInfo", FAdditionalInfo);
    TransferBoolean(ToXML, Node, u"Estimated", FEstimated);
    TransferByte(ToXML, Node, u"Claim1Column", FClaim1Column);
    // A byte can hold more than the enum does. Anything above catWtg becomes catNone, so later
    // code finds only known columns.
    if (FClaim1Column > catWtg)
        FClaim1Column = catNone;
    TransferInteger(ToXML, Node, u"WorkIndex", FWorkIndex);
    TransferInteger(ToXML, Node, u"Phase", FPhase);
    kr::TransferOnDemandText(ToXML, Node, u"ExportDescription", FExtras, &TWorkExtras::ExportDescription);
    TransferInteger(ToXML, Node, u"FRecoverability", FRecoverability);
    TransferString(ToXML, Node, u"FTaskCode", FTaskCode);
    TransferString(ToXML, Node, u"FActivityCode", FActivityCode);
    TransferBoolean(ToXML, Node, u"PreAgreed", FPreAgreed);
    TransferString(ToXML, Node, u"LAActivity", FLAActivity);
    kr::TransferOnDemandText(ToXML, Node, u"CMSActivity", FExtras, &TWorkExtras::CMSActivity);
    int64_t EntryNo = FEntryNo;
    TransferInt64(ToXML, Node, u"EntryNo", EntryNo);
    // Entry numbers are taken over from version 204 on. From an older file the value is read but
    // the member keeps what it had.
    if (!ToXML && Version > 203)
        FEntryNo = EntryNo;
    // Written as 100 each time and ignored on reading, for the item itself stores no allocation.
    Currency Allocation = Currency::FromPounds(100);
    TransferCurrency(ToXML, Node, u"AllocationPercentage", Allocation);
    if (Version >= 256)
        kr::TransferOnDemandText(ToXML, Node, u"DocRef", FExtras, &TWorkExtras::DocRef);
    if (Version >= 274)
        kr::TransferOnDemandText(ToXML, Node, u"OriginalImportDescription", FExtras,
                                 &TWorkExtras::OriginalImportDescription);
    // Comes after all the fields, because AfterReading corrects the task and phase and reports the
    // entry number.
    if (!ToXML)
        AfterReading();
}

void TKRWork::AfterReading()
{
    WorkUI->SetLastEntryNo(FEntryNo);
    // Only a code of four letters can be one of the two renamed ones (most
    // items have none).
    if (FTaskCode.size() == 4) {
        if (FTaskCode.compare(QLatin1String("JH01"), Qt::CaseInsensitive) == 0)
            FTaskCode = QStringLiteral("JI10");
        else if (FTaskCode.compare(QLatin1String("JH02"), Qt::CaseInsensitive) == 0)
            FTaskCode = QStringLiteral("JI20");
    }
    // A stored 25 is turned into 130, as LoadFromStream does for its own format.
    if (FPhase == 25)
        FPhase = 130;
}

void TKRWork::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    // The stream carries no field names, so the reads must keep exactly this order and number.
    // Reads whose result is dropped step over values the item does not keep; taking one out would
    // shift every field after it.
    TkrListItem::LoadFromStream(FS, Version);
    FCode = StreamReadString(FS, true);
    // The field can hold a description in place of a code. It is replaced only when the lookup
    // finds a code, so an unknown text is kept as read.
    if (FCode.size() > 3) {
        const QString Code = LAActivityDescriptionToCode(FCode);
        if (!Code.isEmpty())
            FCode = Code;
    }
    FExclude = StreamReadBoolean(FS);
    StreamReadBoolean(FS);
    FDescription = StreamReadString(FS, true);
    FAdditionalInfo = StreamReadBoolean(FS);
    if (Version >= 17)
        FEstimated = StreamReadBoolean(FS);
    if (Version < 51) {
        // These versions hold no column, so an unset one gets the same default as in
        // SetDefaultClaim1Column, without a redraw.
        if (FClaim1Column == catNone)
            FClaim1Column = catPrep;
    } else {
        // Only the low byte counts, so 258 is read as 2. Values above catWtg become catNone.
        const int32_t Column = StreamReadInteger(FS) & 0xFF;
        FClaim1Column = Column <= catWtg ? static_cast<TClaim1AttsType>(Column) : catNone;
        FWorkIndex = StreamReadInteger(FS);
        FPhase = StreamReadInteger(FS);
        // An unset phase becomes 0 in this format, whereas XML reading keeps the -1.
        if (FPhase == -1)
            FPhase = 0;
        StreamReadInteger(FS);
        StreamReadInteger(FS);
    }
    if (Version >= 95)
        FExtras.Store(&TWorkExtras::ExportDescription, StreamReadString(FS, true));
    if (Version >= 105)
        FRecoverability = StreamReadInteger(FS);
    if (Version >= 142) {
        FTaskCode = StreamReadString(FS, true);
        FActivityCode = StreamReadString(FS, true);
        StreamReadString(FS, true);
        StreamReadString(FS, true);
        if (FTaskCode.compare(QLatin1String("JH01"), Qt::CaseInsensitive) == 0)
            FTaskCode = QStringLiteral("JI10");
        else if (FTaskCode.compare(QLatin1String("JH02"), Qt::CaseInsensitive) == 0)
            FTaskCode = QStringLiteral("JI20");
    }
    if (Version >= 148)
        FPreAgreed = StreamReadBoolean(FS);
    // Has to wait until the task is read, because the conversion can replace phase and task
    // together. 50 and 100 are converted, 25 becomes 130 and other phases stay.
    if (FPhase == 50 || FPhase == 100)
        kr::CBPhaseToBillPhaseTask(FPhase, FPhase, FTaskCode);
    else if (FPhase == 25)
        FPhase = 130;
    if (Version >= 152)
        FLAActivity = StreamReadString(FS, true);
    // Files up to 178 held the code alone; two builds went on writing a code
    // without its description at 179 and 184.
    if (!FCode.isEmpty()) {
        // Up to version 178 the description is rebuilt from the code even if one was read above.
        // Later it is rebuilt only when it is missing and both stream version and build match one
        // of the two pairs. Without a code the text read stays as it is.
        const bool NoDescription = FLAActivity.isEmpty();
        const int Writer = FS.WriterAppVersion();
        if (Version <= 178 || (NoDescription && Version == 184 && Writer == WorkCodeOnlyBuild184) ||
            (NoDescription && Version == 179 && Writer == WorkCodeOnlyBuild179))
            FLAActivity = LACodeToActivityDescription(FCode);
    }
    if (Version >= 187)
        FExtras.Store(&TWorkExtras::CMSActivity, StreamReadString(FS, true));
    // Two more values are stepped over; FEntryNo is not filled from this format.
    if (Version >= 190) {
        StreamReadInt64(FS);
        StreamReadCurrency(FS);
    }
}

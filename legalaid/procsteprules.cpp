// What the events of procedural steps show and ask: the event-type texts,
// the advocate by name (with the question whether to create one), the
// advocate's texts, the fee earner's work cache, the event's price and the
// scan of the advocates' travel.
#include "legalaid/procstepevents.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/undohub.h"
#include "core/framework/krlist.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/prompt.h"
#include "core/framework/scan.h"
#include "core/framework/ui.h"
#include "core/framework/windowtypes.h"
#include "core/model/casedetails.h"
#include "core/work/counsel.h"
#include "core/work/feeearner.h"
#include "legalaid/caseplan.h"
#include "legalaid/legalaidui.h"

namespace {

// Walks up the owners to the bill the event belongs to. FindOwner is called on a non-const object,
// hence the cast. The result is null when the owner found is no TBill, so callers test it before
// use.
TBill* StepEventBill(const TGridObject* Ob)
{
    return dynamic_cast<TBill*>(const_cast<TGridObject*>(Ob)->FindOwner(u"TBill"));
}

// Null as soon as one link is absent: the bill, its case details, or a case plan of class
// TCasePlan.
const TCasePlan* StepEventPlan(const TGridObject* Ob)
{
    const TBill* Bill = StepEventBill(Ob);
    return Bill && Bill->CaseDetails() ? dynamic_cast<const TCasePlan*>(Bill->CaseDetails()->CasePlan()) : nullptr;
}

// Without a plan the answer is false, so the event texts fall back to the plain wording.
bool StepEventSolicitorAdvocatePlan(const TGridObject* Ob)
{
    const TCasePlan* Plan = StepEventPlan(Ob);
    return Plan && Plan->IsSolicitorAdvocate();
}

} // namespace

// TAdvocateEvent

void TAdvocateEvent::SetEventType(TEventType Value)
{
    // Setting the type it already has stops no calculation and marks no change.
    if (Value == FEventType)
        return;
    // The totals thread reads the events without locks, so it has to be stopped before FEventType
    // is written.
    UI->StopCalcThreadFor(this);
    FEventType = Value;
    // Asked after the new type is in place. Only 1 or -1 is passed here, and counsel are skipped
    // inside.
    UpdateFeeEarnerWork(Enabled() ? 1 : -1);
    DataChanged();
}

// Outside a solicitor-advocate plan etAttendance and etWithCounsel both read "Event", in line with
// Total, which prices a solicitor's two types alike there.
QString TAdvocateEvent::EventTypeStr() const
{
    const bool Advocate = StepEventSolicitorAdvocatePlan(this);
    switch (FEventType) {
    case etNone: return QStringLiteral("None");
    case etAttendance: return Advocate ? QStringLiteral("Advocacy") : QStringLiteral("Event");
    case etWithCounsel: return Advocate ? QStringLiteral("With Counsel") : QStringLiteral("Event");
    case etNoAttendance: return QStringLiteral("No Attendance");
    }
    return QString();
}

// Accepts the texts of either plan kind, whatever the current plan is. Blanks at the ends and case
// don't matter: " with counsel " gives etWithCounsel. Empty or unknown text gives etNone and no
// error.
void TAdvocateEvent::SetEventTypeStr(const QString& Value)
{
    const QString Text = Value.trimmed();
    auto Is = [&Text](const char* Name) { return Text.compare(QLatin1String(Name), Qt::CaseInsensitive) == 0; };
    TEventType Type = etNone;
    if (Is("Event") || Is("Advocacy"))
        Type = etAttendance;
    else if (Is("With Counsel"))
        Type = etWithCounsel;
    else if (Is("No Attendance"))
        Type = etNoAttendance;
    // Goes through the setter so that stopping the totals, the work cache and the change mark are
    // handled in one place.
    SetEventType(Type);
}

// The counsel's wording doesn't depend on the plan. It depends on the step: with its CounselFGF
// flag set, etNone reads "None/FAS", while etNoAttendance stays "None".
QString TAdvocateEvent::EventTypeStrCounsel() const
{
    switch (FEventType) {
    case etNone: return StepHasCounselFGF() ? QStringLiteral("None/FAS") : QStringLiteral("None");
    case etAttendance: return QStringLiteral("Event");
    case etWithCounsel: return QString();
    case etNoAttendance: return QStringLiteral("None");
    }
    return QString();
}

// False as well when the event has no TProceduralStep above it.
bool TAdvocateEvent::StepHasCounselFGF() const
{
    const auto* Step = dynamic_cast<const TProceduralStep*>(const_cast<TAdvocateEvent*>(this)->FindOwner(u"TProceduralStep"));
    return Step && Step->CounselFGF();
}

TKRWork* TAdvocateEvent::GetAdvocate() const { return GetAdvocate(StepEventBill(this)); }

// FIsCounsel chooses the list that FAssignmentIndex counts in, so the same number names different
// people for counsel and for fee earners. A negative index means nobody is assigned. This overload
// resolves the index against the bill given, not the owning one.
TKRWork* TAdvocateEvent::GetAdvocate(const TBill* Bill) const
{
    if (!Bill || FAssignmentIndex < 0)
        return nullptr;
    if (FIsCounsel)
        return Bill->CounselFromCA(FAssignmentIndex);
    return Bill->FeeEarnerFromWA(FAssignmentIndex);
}

QString TAdvocateEvent::Name() const
{
    const TKRWork* Person = GetAdvocate();
    return Person ? Person->Description() : QString();
}

namespace {

// A null Person passes both casts as null and ends as an empty text, so callers need not test for
// an unassigned event.
QString AdvocateInitials(const TKRWork* Person)
{
    if (const auto* Counsel = dynamic_cast<const TCounsel*>(Person))
        return Counsel->Initials();
    if (const auto* FeeEarner = dynamic_cast<const TFeeEarner*>(Person))
        return FeeEarner->Initials();
    return QString();
}

QString InitialsOrX(const QString& Text) { return Text.isEmpty() ? QStringLiteral("X") : Text; }

} // namespace

QString TAdvocateEvent::Initials() const { return AdvocateInitials(GetAdvocate()); }
QString TAdvocateEvent::InitialsEx() const { return InitialsOrX(Initials()); }
QString TAdvocateEvent::InitialsEx(const TBill* Bill) const { return InitialsOrX(AdvocateInitials(GetAdvocate(Bill))); }

// Empty for a fee earner as well as for nobody, since the cast succeeds for TCounsel alone.
QString TAdvocateEvent::AccountNo() const
{
    const auto* Counsel = dynamic_cast<const TCounsel*>(GetAdvocate());
    return Counsel ? Counsel->AccountNumber() : QString();
}

QString TAdvocateEvent::TravelNetStr() const { return LegalAidMoneyStr(FTravelNet); }
QString TAdvocateEvent::TravelVatStr() const { return LegalAidMoneyStr(FTravelVat); }
void TAdvocateEvent::SetTravelNetStr(const QString& Value) { SetTravelNet(StrToMoney(Value)); }
void TAdvocateEvent::SetTravelVatStr(const QString& Value) { SetTravelVat(StrToMoney(Value)); }

// Records State on the fee earner assigned at the moment of the call, and tells the UI only when
// the recorded value really changes.
void TAdvocateEvent::UpdateFeeEarnerWork(int State)
{
    if (FIsCounsel)
        return;
    auto* FeeEarner = dynamic_cast<TFeeEarner*>(GetAdvocate());
    if (!FeeEarner || FeeEarner->HasWorkCache(false) == State)
        return;
    FeeEarner->SetHasWorkCache(false, State);
    LegalAidUI->FeeEarnerWorkChanged(FeeEarner);
}

// Turns a name into an assignment: look it up, offer to create the person if unknown, then store
// the index found. Does nothing without a bill.
void TAdvocateEvent::SetName(const QString& Value)
{
    TBill* Bill = StepEventBill(this);
    if (!Bill)
        return;
    // Run twice, before and after a person is added, because the index of a new person is known
    // only from the list.
    auto Lookup = [&] { return FIsCounsel ? Bill->FindCAIndex(Value) : Bill->FindWAIndex(Value); };
    int Index = Lookup();
    // An empty name and "Unassigned" in any case mean nobody, so neither leads to a question or a
    // new person.
    if (Index == -1 && !Value.isEmpty() && Value.compare(QStringLiteral("Unassigned"), Qt::CaseInsensitive) != 0) {
        // While an undo or redo is running the user is not asked, and the person is created
        // straight away.
        if (!UndoUI->GetUndoRedoInProgress()) {
            const QString Question = (FIsCounsel ? QStringLiteral("Do you want to create the counsel \"")
                                                 : QStringLiteral("Do you want to create the fee earner \"")) +
                                     Value + QStringLiteral("\"?");
            // Any answer but Yes leaves the event with nobody: the advocate it had before is not
            // kept.
            if (Prompt().Ask(Question, TPromptKind::Information, {TPromptAnswer::Yes, TPromptAnswer::No},
                             TPromptAnswer::No) != TPromptAnswer::Yes) {
                SetAssignmentIndex(-1);
                return;
            }
        }
        // Comes before the list is touched, so the addition follows the user edit that names it.
        UndoUI->CreateUserEdit(FIsCounsel ? udAutoCreateCounsel : udAutoCreateFE, QString(), Value, wtFiles);
        if (FIsCounsel) {
            if (auto* Counsel = dynamic_cast<TCounsel*>(Bill->Counsel()->Add(nullptr, -1))) {
                Counsel->SetDescription(Value);
                Counsel->SetCLS(true);
                // Counsel created from the leader's event is marked as leader from the start.
                if (IsLeader())
                    Counsel->SetLeader(true);
            }
        } else if (auto* FeeEarner = dynamic_cast<TFeeEarner*>(Bill->FeeEarners()->Add(nullptr, -1))) {
            FeeEarner->SetDescription(Value);
        }
        LegalAidUI->PeopleListGrew(FIsCounsel);
        // If the new person is still not found, Index stays -1 and the event ends up unassigned.
        Index = Lookup();
    }
    // A new advocate is a change to the file: it must not be lost on close.
    const bool Changed = Index != FAssignmentIndex;
    // Changed is worked out before this call, while the former index is still there to compare
    // with.
    SetAssignmentIndex(Index);
    if (Changed)
        DataChanged();
}

// Index tells the step's three advocates apart, and the travel destination is handed over together
// with the owning step. Outside a step only the base scan runs.
void TAdvocateEvent::DoScanStr(int Index)
{
    TkrAssessment::ScanStr();
    auto* Step = dynamic_cast<TkrObj*>(FindOwner(u"TProceduralStep"));
    if (Step)
        UI->ScanStrNonGridItem(FTravelDestination, wtEditProcEvents, Index, Step);
}

// TProcStepEvent

Currency TProcStepEvent::Total() const
{
    // No bill or no plan gives a zero price, which TotalStr shows as an empty text.
    if (!StepEventBill(this))
        return Currency();
    const TCasePlan* Plan = StepEventPlan(this);
    if (!Plan)
        return Currency();
    const bool Advocate = Plan->IsSolicitorAdvocate();
    Currency Sum;
    // Kind selects the plan's list of rate sets, and each share's RateIndex is a position in that
    // list. Rates of 100, 50 and 0 make a total of 150.
    const std::pair<const TAdvocateEvent*, TEventFEType> Shares[] = {
        {FSolicitor.get(), ertSolicitor}, {FJuniorCounsel.get(), ertJunior}, {FLeadingCounsel.get(), ertLeader}};
    for (const auto& [Share, Kind] : Shares) {
        // A local copy, so the substitution below affects the price and leaves the event's own
        // type alone.
        TEventType Type = Share->EventType();
        // Outside a solicitor-advocate plan a solicitor with counsel is
        // paid the plain event.
        if (Kind == ertSolicitor && !Advocate && Type == etWithCounsel)
            Type = etAttendance;
        Sum += Plan->EventRates(Share->RateIndex(), Kind, Type, FProcEventType);
    }
    return Sum;
}

// Zero and negative amounts give an empty text, not "0.00".
QString TProcStepEvent::TotalStr() const
{
    const Currency Amount = Total();
    return Amount > Currency() ? MoneyToCurrencyStr(Amount) : QString();
}

// Only the price column is answered here, and for it IsActive and Raw make no difference.
QString TProcStepEvent::DataString(int ColType, bool IsActive, bool Raw)
{
    if (ColType == cgcProcEvent)
        return TotalStr();
    return TkrAssessment::DataString(ColType, IsActive, Raw);
}

// EndScan is called only after StartScan has agreed, so the early return must stay ahead of the
// three scans.
void TProcStepEvent::ScanStr()
{
    TkrAssessment::ScanStr();
    if (!UI->StartScan(ssProcStepEvents))
        return;
    FSolicitor->DoScanStr(0);
    FJuniorCounsel->DoScanStr(1);
    FLeadingCounsel->DoScanStr(2);
    UI->EndScan();
}

#include "core/bill/part.h"

#include "core/bill/bill.h"
#include "core/framework/prompt.h"
#include "core/framework/ui.h"
#include "core/model/workhub.h"
#include "reference/codetables/phasetaskactivity.h"
#include "core/work/costs.h"
#include "core/work/disbursementlist.h"
#include "core/work/partywork.h"
#include "core/work/limitation.h"
#include "core/work/summaryassessment.h"

const TkrClassInfo& TPart::StaticClass()
{
    return kr::ClassInfoFor<TPart, TKRGlobal>("TPart");
}
const TkrClassInfo& TPart::ClassType() const { return StaticClass(); }

TPart::TPart(TGridObject* aParent)
    : TKRGlobal(aParent), FPartyWork(std::make_unique<TPartyWorkList>(this, dtPartyWork, true)),
      FProceduralSteps(std::make_unique<TkrDataList>(this, dtProcSteps, true)),
      FVAT(std::make_unique<TVAT>(this)), FOptions(std::make_unique<TPartOptions>(this)),
      FCLSLimitation(std::make_unique<TLimitation>(this)), FIPLimitation(std::make_unique<TLimitation>(this)),
      FRates(std::make_unique<TkrDataList>(this, dtPartRates, true))
{
    FMiscDisbs = std::make_unique<TDisbursementList>(this, dtMiscDisbs, true);
    FCosts = std::make_unique<TCosts>(this);
}

TPartyWork* TPart::PartyWorkAt(int PartyIndex) const { return FPartyWork->PartyWork(PartyIndex); }

TGridItem* TPart::AddAdvocacyStep(const QString& Description)
{
    auto* Step = dynamic_cast<TProceduralStep*>(FProceduralSteps->Add(nullptr, -1));
    if (Step) {
        Step->SetDescription(Description);
        Step->SetProcType(stHearingWithoutCounsel);
    }
    return Step;
}

TAttendanceList* TPart::StepAttendances(TGridItem* Step) const
{
    auto* S = dynamic_cast<TProceduralStep*>(Step);
    return S ? S->Attendances() : nullptr;
}

TDisbursementList* TPart::StepDisbursements(TGridItem* Step) const
{
    auto* S = dynamic_cast<TProceduralStep*>(Step);
    return S ? S->Disbursements() : nullptr;
}

void TPart::DeleteStep(TGridItem* Step) { FProceduralSteps->Delete(Step, true); }

int32_t TPart::TotalTime() const
{
    int32_t Sum = 0;
    for (int i = 0; i < FPartyWork->Count(); ++i)
        if (const TPartyWork* PW = FPartyWork->PartyWork(i))
            Sum = kr::CheckedAdd32(Sum, PW->TotalTime(), QStringLiteral("TPart.TotalTime"));
    return Sum;
}

TPart::~TPart()
{
    FCosts.reset();
    FMiscDisbs.reset();
    FPartyWork.reset();
    FProceduralSteps.reset();
    FVAT.reset();
    FOptions.reset();
    FCLSLimitation.reset();
    FIPLimitation.reset();
    FRates.reset();
}

int TPart::PartPosition() const
{
    auto* Bill = dynamic_cast<TBill*>(const_cast<TPart*>(this)->FindOwner(u"TBill"));
    return Bill ? Bill->Parts()->IndexOf(this) : -1;
}

TPart* TPart::PartAt(int Position) const
{
    auto* Bill = dynamic_cast<TBill*>(const_cast<TPart*>(this)->FindOwner(u"TBill"));
    if (!Bill || !Bill->Parts()->IndexInRange(Position))
        return nullptr;
    return dynamic_cast<TPart*>(Bill->Parts()->GetItem(Position));
}

TkrDataList* TPart::UsingRates() const
{
    if (PartPosition() < 0)
        return nullptr;
    const TPart* Part = this;
    // A chain longer than the parts list would be a loop: stop at the part
    // reached then.
    for (int Steps = 0; Part->UsesRatesFromAnotherPart(); ++Steps) {
        const TPart* Next = PartAt(Part->FUseRatesFromPart);
        if (!Next || Steps > 1000)
            break;
        Part = Next;
    }
    return Part->FRates.get();
}

int TPart::GetUseRatesFromPart() const
{
    return FUseRatesFromPart == -1 ? PartPosition() : FUseRatesFromPart;
}

void TPart::SetUseRatesFromPart(int Value)
{
    const int Own = PartPosition();
    const int Stored = Value == Own ? -1 : Value;
    if (Stored == FUseRatesFromPart)
        return;
    // Following the chain from the new source must not come back here.
    int Position = Stored;
    for (int Steps = 0; Position != -1 && Steps <= 1000; ++Steps) {
        if (Position == Own) {
            ShowMessage(QStringLiteral("You cannot set this part to use rates from part ") + QString::number(Value + 1)
                        + QStringLiteral(" because that would cause an infinite loop in the chain of parts using "
                                         "rates from other parts."));
            return;
        }
        const TPart* Next = PartAt(Position);
        Position = Next ? Next->FUseRatesFromPart : -1;
    }
    SetField(FUseRatesFromPart, Stored);
    UI->UpdateList(dtPartRates);
}

QString TPart::GetUseRatesFromPartStr() const
{
    const int Position = GetUseRatesFromPart();
    return Position == -1 ? QStringLiteral("Error") : QStringLiteral("Part ") + QString::number(Position + 1);
}

void TPart::SetUseRatesFromPartStr(const QString& Value)
{
    QString Text = Value.trimmed();
    if (Text.startsWith(QLatin1String("Part "), Qt::CaseInsensitive))
        Text = Text.mid(5).trimmed();
    bool Ok = false;
    const int Number = Text.toInt(&Ok);
    if (Ok)
        SetUseRatesFromPart(Number - 1);
}

void TPart::StoreLinkedRatesSource(int32_t Value)
{
    SetField(FUseRatesFromPart, Value);
}

void TPart::SetSuccessFeeAssignment(int32_t Value)
{
    if (SetField(FSuccessFeeAssignment, Value, cgcSuccessFeeAssignment))
        UI->UpdateList(dtSuccessFees);
}

void TPart::DeleteByWorkAssignment(int Index, bool FreeMem)
{
    for (int i = 0; i < FPartyWork->Count(); ++i)
        if (TPartyWork* PW = FPartyWork->PartyWork(i))
            PW->DeleteByWorkAssignment(Index, FreeMem);
    for (int i = 0; i < FProceduralSteps->Count(); ++i)
        if (auto* Step = dynamic_cast<TProceduralStep*>(FProceduralSteps->GetItem(i)))
            Step->DeleteByWorkAssignment(Index, FreeMem);
}

void TPart::DeleteByCounselAssignment(int Index, bool FreeMem)
{
    FMiscDisbs->DeleteByCounselAssignment(Index, FreeMem);
    for (int i = 0; i < FPartyWork->Count(); ++i)
        if (TPartyWork* PW = FPartyWork->PartyWork(i))
            PW->DeleteByCounselAssignment(Index, FreeMem);
    for (int i = 0; i < FProceduralSteps->Count(); ++i)
        if (auto* Step = dynamic_cast<TProceduralStep*>(FProceduralSteps->GetItem(i)))
            Step->DeleteByCounselAssignment(Index, FreeMem);
}

void TPart::ReassignWorkAssignment(int OldIndex, int NewIndex, bool Counsel, bool Decrement)
{
    if (Counsel)
        FMiscDisbs->ReassignCounselAssignment(OldIndex, NewIndex, Decrement);
    auto Reassigned = [&](int32_t Link) {
        if (Link == OldIndex)
            Link = NewIndex;
        return Decrement && Link > OldIndex ? Link - 1 : Link;
    };
    for (int i = 0; i < FProceduralSteps->Count(); ++i) {
        auto* Step = dynamic_cast<TProceduralStep*>(FProceduralSteps->GetItem(i));
        if (!Step)
            continue;
        TSummaryAssessmentDetails* D = Step->SummaryAssessmentDetails();
        if (Counsel)
            Step->Disbursements()->ReassignCounselAssignment(OldIndex, NewIndex, Decrement);
        if (Counsel)
            D->SetCounselAssignmentIndex(Reassigned(D->CounselAssignmentIndex()));
        else
            D->SetWorkAssignmentIndex(Reassigned(D->WorkAssignmentIndex()));
    }
}

// Parts hold no attendances yet; counsel has work through the
// disbursements linked to its assignment.
bool TPart::WorkAssignmentHasWork(int Index, bool ExportOnly, bool Counsel) const
{
    if (!Counsel || Index < 0)
        return false;
    const auto Linked = [&](const TDisbursementList& L) {
        for (int i = 0; i < L.Count(); ++i)
            if (const TDisbursement* D = L.Disbursement(i);
                D && D->CounselAssignmentIndex() == Index && (!ExportOnly || !D->Excluded()))
                return true;
        return false;
    };
    if (Linked(*FMiscDisbs))
        return true;
    for (int i = 0; i < FProceduralSteps->Count(); ++i)
        if (const auto* Step = dynamic_cast<TProceduralStep*>(FProceduralSteps->GetItem(i));
            Step && Linked(*Step->Disbursements()))
            return true;
    return false;
}

bool TPart::CategoryHasWorkInUsingPartsRC(const QString&, TRateClass, bool, bool) const
{
    return false;
}

int32_t TPart::GetDefaultPhase() const
{
    return WorkUI->UsingBudgetPhases() ? FDefaultBudgetPhase : FDefaultJCodePhase;
}

void TPart::SetDefaultPhase(int32_t Value)
{
    if (!kr::StoreDefaultPhase(Value, FDefaultBudgetPhase, FDefaultJCodePhase))
        return;
    ResetRoutinePhase(-1);
    DataChanged();
    UI->UpdateVisibleColumn(cgcDefaultPhase);
    BudgetUI->UpdatePartyDetails();
}

QString TPart::DefaultPhaseStr() const { return kr::DefaultPhaseText(GetDefaultPhase()); }

void TPart::SetDefaultPhaseStr(const QString& Value)
{
    SetDefaultPhase(kr::PhaseIndex(Value, WorkUI->CodingBill()));
}

void TPart::ResetRoutinePhase(int PartyIndex)
{
    for (int i = 0; i < FPartyWork->Count(); ++i)
        if (PartyIndex < 0 || i == PartyIndex)
            if (TPartyWork* PW = FPartyWork->PartyWork(i))
                PW->ResetRoutinePhase();
}

bool TPart::UsesRatesFromAnotherPart() const
{
    return FUseRatesFromPart != -1 && FUseRatesFromPart != PartPosition();
}

const TkrClassInfo& TProceduralStep::StaticClass()
{
    return kr::ClassInfoFor<TProceduralStep, TKRGlobal>("TProceduralStep");
}
const TkrClassInfo& TProceduralStep::ClassType() const { return StaticClass(); }

TProceduralStep::TProceduralStep(TGridObject* aParent)
    : TKRGlobal(aParent), FAttendances(std::make_unique<TAttendanceList>(this, dtProcStepAtts, true)),
      FDisbursements(std::make_unique<TDisbursementList>(this, dtProcStepDisbs, true)),
      FSummaryAssessmentDetails(std::make_unique<TSummaryAssessmentDetails>(this))
{
}

TProceduralStep::~TProceduralStep()
{
    FAttendances.reset();
    FDisbursements.reset();
    FSummaryAssessmentDetails.reset();
}

bool TProceduralStep::DisbursementsExcluded() const
{
    return FSummaryAssessmentDetails->Enabled();
}

void TProceduralStep::DeleteByCounselAssignment(int Index, bool FreeMem)
{
    FDisbursements->DeleteByCounselAssignment(Index, FreeMem);
    FSummaryAssessmentDetails->DeleteByCounselAssignment(Index, FreeMem);
}

void TProceduralStep::DeleteByWorkAssignment(int Index, bool FreeMem)
{
    FSummaryAssessmentDetails->DeleteByWorkAssignment(Index, FreeMem);
}

void TProceduralStep::SetProcType(TStepType Value)
{
    SetField(FProcType, Value, cgcProcType);
}

TRatesClass* TPart::AttendanceRates(int CategoryIndex) const
{
    TkrDataList* Rates = UsingRates();
    if (!Rates || !Rates->IndexInRange(CategoryIndex))
        return nullptr;
    return dynamic_cast<TRatesClass*>(Rates->GetItem(CategoryIndex));
}

bool TProceduralStep::SummaryAssessmentEnabled() const
{
    return FSummaryAssessmentDetails && FSummaryAssessmentDetails->Enabled();
}

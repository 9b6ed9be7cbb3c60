// Feeding the bill into export documents: which parts, steps, party work and
// lists go into a document's schedules, in which order and under which
// conditions, and the exported part numbers committed before the work goes.

#include "core/bill/bill.h"
#include "core/bill/assignmentlookup.h"
#include "core/bill/billfeed.h"
#include "core/bill/billfeedopening.h"
#include "core/bill/breakdownfeed.h"
#include "core/bill/caseplanfeed.h"
#include "core/bill/claim1feed.h"
#include "core/bill/billlists.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/bill/partwalk.h"
#include "core/bill/reportfeed.h"
#include "core/calc/fas.h"
#include "core/model/casedetails.h"
#include "core/model/notes.h"
#include "core/work/attendance.h"
#include "core/work/costs.h"
#include "core/work/counsel.h"
#include "core/work/workassignment.h"
#include "core/work/limitation.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "core/work/tw.h"

namespace {

bool IsBillKind(uint8_t Doc) { return Doc == bekBill || Doc == bekCLSSchedule; }

bool HasNotes(const TkrRecordedItem& Item) { return Item.HasNoteList() && Item.Notes()->HasNotes(); }

// The document of a kind among the case details' documents.
TCaseDocument CaseDocumentOf(uint8_t Doc)
{
    switch (Doc) {
    case bekCLAIM1: return TCaseDocument::Claim1;
    case bekCasePlan: return TCaseDocument::CasePlan;
    case bekBreakdown: return TCaseDocument::Breakdown;
    case bekReport: return TCaseDocument::Report;
    case bekCostsBudget: return TCaseDocument::CostsBudget;
    case bekJBill:
    case bekJBillSchedule: return TCaseDocument::JBill;
    default: return TCaseDocument::ExportingBill;
    }
}

// The part's export type, chosen part and committed part for a kind. Kinds
// without assignments of their own answer "not exported" and 0.
TExportType ExportTypeOf(const TPartExportSettings& S, uint8_t Doc, bool CCMSClaim)
{
    switch (Doc) {
    case bekBill:
    case bekCLSSchedule: return S.BillExport();
    case bekCLAIM1: return CCMSClaim ? etSpecificPart : S.CLAIM1Export();
    case bekCasePlan: return S.CasePlanExport();
    case bekBreakdown: return S.BreakdownExport();
    case bekCostsBudget: return S.CostsBudgetExport();
    case bekJBill:
    case bekJBillSchedule: return S.JBillExport();
    default: return etNotExported;
    }
}

int32_t ChosenPartOf(const TPartExportSettings& S, uint8_t Doc)
{
    switch (Doc) {
    case bekBill:
    case bekCLSSchedule: return S.BillExportPart();
    case bekCLAIM1: return S.CLAIM1ExportPart();
    case bekCasePlan: return S.CasePlanExportPart();
    case bekBreakdown: return S.BreakdownExportPart();
    case bekCostsBudget: return S.CostsBudgetExportPart();
    case bekJBill:
    case bekJBillSchedule: return S.JBillExportPart();
    default: return 0;
    }
}

void SetChosenPartOf(TPartExportSettings& S, uint8_t Doc, int32_t Value)
{
    switch (Doc) {
    case bekBill:
    case bekCLSSchedule: S.SetBillExportPart(Value); break;
    case bekCLAIM1: S.SetCLAIM1ExportPart(Value); break;
    case bekCasePlan: S.SetCasePlanExportPart(Value); break;
    case bekBreakdown: S.SetBreakdownExportPart(Value); break;
    case bekCostsBudget: S.SetCostsBudgetExportPart(Value); break;
    case bekJBill:
    case bekJBillSchedule: S.SetJBillExportPart(Value); break;
    default: break;
    }
}

int32_t* CommittedPartOf(TPartExportSettings& S, uint8_t Doc)
{
    TPartExportSettings::TCommitted& C = S.Committed();
    switch (Doc) {
    case bekBill:
    case bekCLSSchedule: return &C.BillActualExportPart;
    case bekCLAIM1: return &C.CLAIM1ActualExportPart;
    case bekCasePlan: return &C.CasePlanActualExportPart;
    case bekBreakdown: return &C.BreakdownActualExportPart;
    case bekCostsBudget: return &C.CostsBudgetActualExportPart;
    case bekJBill:
    case bekJBillSchedule: return &C.JBillActualExportPart;
    default: return nullptr;
    }
}

TPartExportSettings& SettingsOf(const TPart* Part) { return *Part->Options()->ExportSettings(); }

// The part's own export type for the schedules being fed; "exported" for
// kinds whose parts carry no such choice.
TExportType FeedExportType(const TPart& Part, TFeedSchedulesKind Kind)
{
    const TPartExportSettings& S = SettingsOf(&Part);
    switch (Kind) {
    case TFeedSchedulesKind::Bill: return S.BillExport();
    case TFeedSchedulesKind::JBill: return S.JBillExport();
    case TFeedSchedulesKind::Breakdown: return S.BreakdownExport();
    case TFeedSchedulesKind::CasePlan: return S.CasePlanExport();
    case TFeedSchedulesKind::Claim1: return S.CLAIM1Export();
    default: return etNextAvailablePart;
    }
}

bool Feeds(TkrDataType DT, std::initializer_list<TkrDataType> Kinds)
{
    for (TkrDataType K : Kinds)
        if (DT == K)
            return true;
    return false;
}

} // namespace

// The bill of costs

void TBill::AddWorkToBill(bool& NotClaimed, TkrDataType DT)
{
    if (Excluded())
        return;
    // Every line fed, built into summaries and calculated asks for its
    // assignment's fee earner.
    TBillAssignmentLookup Assignments(this);
    TKRPersistent* Held = FCaseDetails ? FCaseDetails->ExportingBill() : nullptr;
    auto* Doc = dynamic_cast<TBillFeedDocument*>(Held);
    auto* BillDoc = dynamic_cast<TBillOfCostsFeed*>(Held);
    TBillFeedSchedules* Schedules = BillDoc ? BillDoc->FeedSchedules() : nullptr;
    if (!Doc || !Schedules)
        return;
    FeedNotesAndCaseParties(*Doc, *this, DT);
    if (Schedules->GroupsByBillPhase())
        Schedules->CreatePhaseSummary();
    if (BillDoc->WantsFeeEarners())
        BillDoc->AddFeeEarners(this);
    AddExportingParts(Schedules, DT, NotClaimed);
    Schedules->CreateEnhAndSummaries();
    Schedules->Sort();
    Schedules->Calculate(true, DT);
}

void TBill::AddExportingParts(TBillFeedSchedules* Schedules, TkrDataType DT, bool& NotClaimed,
                              uint8_t NatureOfProceedings)
{
    const TFundingAnswersKept Kept(*this);
    if (DT == dtFiles) {
        for (TPart* Part : kr::PartsOf(*FParts))
            Part->AddExportingWork(Schedules, DT, NotClaimed, NatureOfProceedings);
        return;
    }
    TBillListsCurrent* Current = kr::BillListsCurrent();
    TPart* Part = Current ? Current->CurrentPart() : nullptr;
    if (Part && FParts->IndexOf(Part) >= 0)
        Part->AddExportingWork(Schedules, DT, NotClaimed, NatureOfProceedings);
}

// The breakdown

TBreakdownFeed::~TBreakdownFeed() = default;

void TBill::AddWorkToBreakdown(bool& NotClaimed, TkrDataType DT)
{
    if (Excluded())
        return;
    TBillAssignmentLookup Assignments(this);
    TKRPersistent* Held = FCaseDetails ? FCaseDetails->Breakdown() : nullptr;
    auto* Doc = dynamic_cast<TBillFeedDocument*>(Held);
    auto* Breakdown = dynamic_cast<TBreakdownFeed*>(Held);
    TBillFeedSchedules* Schedules = Breakdown ? Breakdown->BreakdownFeedSchedules() : nullptr;
    if (!Doc || !Schedules)
        return;
    FeedNotesAndCaseParties(*Doc, *this, DT);
    if (Breakdown->FeedsN260Categories())
        Breakdown->CreateN260Categories();
    AddExportingParts(Schedules, DT, NotClaimed);
    if (DT == dtFiles && Breakdown->FeedsFixedCosts())
        Breakdown->AddFixedCosts();
    Schedules->Sort();
    Schedules->Calculate(true, dtFiles);
}

// The disbursement report

TReportFeed::~TReportFeed() = default;

void TBill::AddWorkToReport(bool& NotClaimed, TkrDataType DT)
{
    if (Excluded())
        return;
    TBillAssignmentLookup Assignments(this);
    auto* Report = dynamic_cast<TReportFeed*>(FCaseDetails ? FCaseDetails->Report() : nullptr);
    TBillFeedSchedules* Schedules = Report ? Report->ReportFeedSchedules() : nullptr;
    if (!Schedules)
        return;
    {
        const TFundingAnswersKept Kept(*this);
        for (TPart* Part : kr::PartsOf(*FParts))
            Part->AddExportingWork(Schedules, DT, NotClaimed, 0);
    }
    if (DT == dtFiles || DT == dtSuccessFees)
        for (int i = 0; i < FSuccessFees->Count(); ++i)
            if (auto* Fee = dynamic_cast<TSuccessFee*>(FSuccessFees->GetItem(i)))
                Report->AddReportSuccessFeeDisbs(Fee->Disbursements());
    Schedules->Calculate(true, dtFiles);
}

// The legal-aid claim

TClaim1FeedSchedules::~TClaim1FeedSchedules() = default;
TClaim1Feed::~TClaim1Feed() = default;

void TBill::AddWorkToCLAIM1(bool& NotClaimed, TkrDataType DT)
{
    if (Excluded())
        return;
    TBillAssignmentLookup Assignments(this);
    TKRPersistent* Held = FCaseDetails ? FCaseDetails->CLAIM1() : nullptr;
    auto* Doc = dynamic_cast<TBillFeedDocument*>(Held);
    auto* Claim = dynamic_cast<TClaim1Feed*>(Held);
    TBillFeedSchedules* Schedules = Claim ? Claim->Claim1FeedSchedules() : nullptr;
    TClaim1FeedSchedules* Additions = Claim ? Claim->Claim1Additions() : nullptr;
    if (!Doc || !Schedules || !Additions)
        return;
    if (DT == dtFiles && HasNotes(*this))
        Doc->AddNotes(*this);
    if (Claim->FeedsAssessedGrid()) {
        Additions->AddAssessedCosts();
        if (Claim->FeedsAssessedCounselAuto())
            CalcAssessedCounsel();
    }
    for (int C = 0; C < FCounsel->Count(); ++C) {
        auto* Counsel = dynamic_cast<TCounsel*>(FCounsel->GetItem(C));
        if (!Counsel || !Counsel->CLS())
            continue;
        for (int A = 0; A < FCounselAssignments->Count(); ++A) {
            auto* Assignment = dynamic_cast<TCounselAssignment*>(FCounselAssignments->GetItem(A));
            if (Assignment && Assignment->COunselIndex() == C) {
                Additions->AddCounsel(Counsel, A, dtCounsel);
                break;
            }
        }
    }
    Additions->AddJointExperts(Claim->FeedJointExperts());
    AddExportingParts(Schedules, DT, NotClaimed, Schedules->NatureOfProceedings());
    Schedules->Calculate(true, dtFiles);
}

// The case plan

TCasePlanFeedSchedules::~TCasePlanFeedSchedules() = default;
TCasePlanFeed::~TCasePlanFeed() = default;

void TBill::AddWorkToCasePlan(bool& NotClaimed, TkrDataType DT)
{
    if (Excluded())
        return;
    TBillAssignmentLookup Assignments(this);
    TKRPersistent* Held = FCaseDetails ? FCaseDetails->CasePlan() : nullptr;
    auto* Doc = dynamic_cast<TBillFeedDocument*>(Held);
    auto* Plan = dynamic_cast<TCasePlanFeed*>(Held);
    TBillFeedSchedules* Schedules = Plan ? Plan->CasePlanFeedSchedules() : nullptr;
    TCasePlanFeedSchedules* Additions = Plan ? Plan->CasePlanAdditions() : nullptr;
    if (!Doc || !Schedules || !Additions)
        return;
    if (DT == dtFiles && HasNotes(*this))
        Doc->AddNotes(*this);
    // The experts are recorded once, on the legal-aid claim.
    if (auto* Claim = dynamic_cast<TClaim1Feed*>(FCaseDetails->CLAIM1()))
        Additions->AddJointExperts(Claim->FeedJointExperts());
    AddExportingParts(Schedules, DT, NotClaimed);
    for (TPart* Part : kr::PartsOf(*FParts))
        Additions->AddPrevSol(Part);
    Schedules->Calculate(true, dtFiles);
}

void TBill::AddCasePartiesToBill()
{
    if (Excluded() || !FCaseDetails)
        return;
    if (auto* Doc = dynamic_cast<TBillFeedDocument*>(FCaseDetails->ExportingBill()))
        Doc->AddCaseParties(this);
}

TPart* TBill::LastExportingPart() const
{
    const std::vector<TPart*> Parts = kr::PartsOf(*FParts);
    for (auto It = Parts.rbegin(); It != Parts.rend(); ++It)
        if (!(*It)->Excluded())
            return *It;
    return nullptr;
}

void TBill::UpdateCasePlanParts(int32_t PartNo, uint8_t Kind)
{
    for (TPart* Part : kr::PartsOf(*FParts)) {
        TPartExportSettings& S = SettingsOf(Part);
        if (S.CasePlanExport() == etSpecificPart && S.CasePlanExportPart() == PartNo)
            S.SetCasePlanPart(static_cast<TCasePlanPartType>(Kind));
    }
}

// Committing the exported part numbers

void TBill::CommitExportParts(uint8_t Doc, bool SplitCLSIP, bool CCMSClaim, bool FixedCostsStatement)
{
    const bool Assigned = IsBillKind(Doc) || Doc == bekCLAIM1 || Doc == bekCasePlan || Doc == bekBreakdown ||
                          Doc == bekCostsBudget || Doc == bekJBill || Doc == bekJBillSchedule;
    if (!Assigned)
        return;
    for (TPart* Part : kr::PartsOf(*FParts)) {
        if (Part->Excluded())
            continue;
        TPartExportSettings& S = SettingsOf(Part);
        const bool KeepChosen = ExportTypeOf(S, Doc, false) == etSpecificPart ||
                                (Doc == bekBreakdown && FixedCostsStatement);
        if (!KeepChosen)
            SetChosenPartOf(S, Doc, 0);
        *CommittedPartOf(S, Doc) = 0;
        if (IsBillKind(Doc)) {
            S.SetBillSecondExportPart(0);
            S.Committed().BillSplitAdjustment = false;
        }
    }
    if (IsBillKind(Doc))
        SetNextAvailablePartNos(Doc, SplitCLSIP, false);
    else if (Doc == bekJBillSchedule)
        SetNextAvailablePartNos(bekJBill, false, false);
    else
        SetNextAvailablePartNos(Doc, false, CCMSClaim);
}

void TBill::SetNextAvailablePartNos(uint8_t Doc, bool Split, bool CCMSClaim)
{
    // The numbering asks each part's funding several times; it changes no work.
    const TFundingAnswersKept Kept(*this);
    const bool CCMS = Doc == bekCLAIM1 && CCMSClaim;
    const bool SplitBill = Split && IsBillKind(Doc);
    auto* Document =
        FCaseDetails ? dynamic_cast<TBillFeedDocument*>(FCaseDetails->Document(CaseDocumentOf(Doc))) : nullptr;
    std::vector<TPart*> Eligible;
    for (TPart* Part : kr::PartsOf(*FParts))
        if (!Part->Excluded() && Part->WantedForExport(Document))
            Eligible.push_back(Part);
    const std::vector<TPart*> All = kr::PartsOf(*FParts);

    // Parts the user put into a part of their choosing.
    for (TPart* Part : Eligible) {
        TPartExportSettings& S = SettingsOf(Part);
        if (ExportTypeOf(S, Doc, CCMS) == etSpecificPart)
            *CommittedPartOf(S, Doc) = CCMS ? 0 : ChosenPartOf(S, Doc);
    }

    // The legal-aid halves of mixed parts in chosen parts: one legal-aid
    // part per chosen part, shared by the mixed parts there.
    bool Adjust = false;
    if (SplitBill)
        for (TPart* Part : Eligible) {
            TPartExportSettings& S = SettingsOf(Part);
            if (S.BillExport() != etSpecificPart)
                continue;
            const TClaimType CT = Part->WorkClaimType();
            if (CT == ctAll) {
                int32_t Second = 0;
                for (TPart* Other : All) {
                    const TPartExportSettings& O = SettingsOf(Other);
                    if (Other != Part && !Other->Excluded() && O.BillExport() == etSpecificPart &&
                        O.BillExportPart() == S.BillExportPart() && O.BillSecondExportPart() > 0 &&
                        Other->WorkClaimType() == ctAll) {
                        Second = O.BillSecondExportPart();
                        break;
                    }
                }
                S.SetBillSecondExportPart(Second > 0 ? Second : NextExportPart(S.BillExportPart(), Doc, CCMS));
            } else if (CT == ctCLS) {
                S.Committed().BillSplitAdjustment = true;
                Adjust = true;
            }
        }

    // The next free numbers, in list order.
    int32_t Running = 1;
    for (TPart* Part : Eligible) {
        TPartExportSettings& S = SettingsOf(Part);
        if (ExportTypeOf(S, Doc, CCMS) != etNextAvailablePart)
            continue;
        Running = NextExportPart(Running, Doc, CCMS);
        *CommittedPartOf(S, Doc) = Running;
        if (SplitBill && Part->WorkClaimType() == ctAll) {
            Running = NextExportPart(Running, Doc, CCMS);
            S.SetBillSecondExportPart(Running);
        }
    }

    // Legal-aid-only parts in a chosen part join the legal-aid part of the
    // mixed work there.
    if (!Adjust)
        return;
    for (TPart* Part : Eligible) {
        TPartExportSettings& S = SettingsOf(Part);
        if (!S.Committed().BillSplitAdjustment)
            continue;
        for (TPart* Other : All) {
            const TPartExportSettings& O = SettingsOf(Other);
            if (Other == Part || Other->Excluded() || O.BillExport() != etSpecificPart ||
                O.BillExportPart() != S.BillExportPart())
                continue;
            const TClaimType OCT = Other->WorkClaimType();
            if (OCT == ctAll || (OCT == ctCLS && O.BillSecondExportPart() > 0)) {
                S.SetBillSecondExportPart(O.BillSecondExportPart());
                if (Part->WorkClaimType() == ctCLS)
                    S.Committed().BillActualExportPart = O.BillSecondExportPart();
                break;
            }
        }
    }
}

int32_t TBill::NextExportPart(int32_t Start, uint8_t Doc, bool CCMSClaim) const
{
    const bool CCMS = Doc == bekCLAIM1 && CCMSClaim;
    const std::vector<TPart*> Parts = kr::PartsOf(*FParts);
    for (int32_t n = Start;; ++n) {
        bool Taken = false;
        for (TPart* Part : Parts) {
            if (Part->Excluded())
                continue;
            TPartExportSettings& S = SettingsOf(Part);
            if (ExportTypeOf(S, Doc, CCMS) == etNotExported)
                continue;
            const int32_t* Committed = CommittedPartOf(S, Doc);
            const int32_t Own = CCMS ? 0 : (Committed ? *Committed : 0);
            if ((Committed && Own == n) || (IsBillKind(Doc) && S.BillSecondExportPart() == n)) {
                Taken = true;
                break;
            }
        }
        if (!Taken)
            return n;
    }
}

// One part

bool TPart::WantedForExport(const TBillFeedDocument* Document) const
{
    if (!Document)
        return true;
    const TClaimType CT = Document->TakesPartAsCLS(this) ? ctCLS : WorkClaimType();
    if (CT == ctIP)
        return Document->WantIP();
    if (CT == ctCLS)
        return Document->WantCLS();
    return true;
}

void TPart::AddExportingWork(TBillFeedSchedules* Schedules, TkrDataType DT, bool& NotClaimed,
                             uint8_t NatureOfProceedings)
{
    if (!Schedules)
        return;
    const TFeedSchedulesKind Kind = Schedules->FeedKind();
    if (Excluded() && !Schedules->WantExcluded())
        return;
    if (FeedExportType(*this, Kind) == etNotExported)
        return;
    SetExportingClaimType(WorkClaimType());
    if (NatureOfProceedings != 0 && NatureOfProceedings != FNatureOfProceedings)
        return;
    Schedules->SetNatureOfProceedings(FNatureOfProceedings);
    if (Schedules->FeedAssessedGridPart(this))
        return;
    if (Schedules->SkipsBudgetPart(this))
        return;
    if (!kr::NearestOwner<TBill>(this))
        return;
    SetUseSpecialExportPart(false);
    Schedules->AddSASItem(this);
    TBillFeedDocument* Doc = Schedules->FeedDocument();
    if (!Doc || !WantedForExport(Doc))
        return;

    const bool Split = Doc->WantCLS() && Doc->WantIP() && Doc->SplitCLSIP() && WorkClaimType() == ctAll;
    if ((Doc->WantCLS() && !Doc->WantIP() && PartHasIPWork(true)) ||
        (Doc->WantIP() && !Doc->WantCLS() && PartHasCLSWork(true)))
        NotClaimed = true;

    auto FeedPass = [&]() {
        if (Kind == TFeedSchedulesKind::Bill || Kind == TFeedSchedulesKind::CasePlan)
            Schedules->AddDefaultCategory(this);
        Schedules->AddPartDetails(this);
        Schedules->AddPartDates(this);
        if (DT == dtFiles) {
            if (HasNotes(*this))
                Schedules->AddPartNotes(this);
            if (FCLSLimitation && FCLSLimitation->HasLimitation())
                Schedules->AddCLSPartLimitation(this);
            if (FIPLimitation && FIPLimitation->HasLimitation())
                Schedules->AddIPPartLimitation(this);
        }
        if (Feeds(DT, {dtFiles, dtBills, dtProcSteps}))
            for (TProceduralStep* Step : kr::StepsOf(*this))
                Step->AddExportingWork(Schedules);
        if (Schedules->StopsAfterFAS())
            return;
        Schedules->AddPartHearingCount(this);
        if (Feeds(DT, {dtFiles, dtBills, dtPartyWork}))
            for (TPartyWork* PW : kr::PartyWorksOf(*this))
                PW->AddExportingWork(Schedules);
        if (Feeds(DT, {dtFiles, dtBills, dtDocuments}))
            Schedules->AddWork(static_cast<TGridList*>(Documents()));
        if (Feeds(DT, {dtFiles, dtBills, dtTWAtts}))
            if (TTW* TW = kr::TWOf(*this))
                Schedules->AddWork(static_cast<TGridList*>(TW->Attendances()));
        if (Feeds(DT, {dtFiles, dtBills, dtMiscDisbs}))
            Schedules->AddWork(static_cast<TGridList*>(MiscDisbs()));
        if (Feeds(DT, {dtFiles, dtBills, dtCostsAtts, dtCostsDisbs}))
            if (TCosts* C = Costs()) {
                Schedules->AddWork(static_cast<TGridList*>(C->Attendances()));
                Schedules->AddWork(static_cast<TGridList*>(C->Disbursements()));
                if (C->CDFee() && C->CDFee()->Enabled())
                    Schedules->AddCDFee(this);
                if (C->AttendingAssessment())
                    Schedules->AddAssessment(this);
            }
    };

    if (!Split) {
        FeedPass();
        return;
    }
    // A mixed part in a document that splits: the inter-partes work, then
    // the legal-aid work into the part's second export part. The funding
    // switches are set back whatever a pass throws.
    struct TRestore
    {
        TBillFeedDocument* Doc;
        ~TRestore()
        {
            Doc->SetWantCLS(true);
            Doc->SetWantIP(true);
        }
    } Restore{Doc};
    if (PartHasIPWork(true)) {
        Doc->SetWantCLS(false);
        Doc->SetWantIP(true);
        SetExportingClaimType(ctIP);
        SetUseSpecialExportPart(false);
        FeedPass();
    }
    if (PartHasCLSWork(true)) {
        Doc->SetWantCLS(true);
        Doc->SetWantIP(false);
        SetExportingClaimType(ctCLS);
        SetUseSpecialExportPart(true);
        FeedPass();
    }
}

// One procedural step

void TProceduralStep::AddExportingWork(TBillFeedSchedules* Schedules)
{
    if (!Schedules)
        return;
    if (Excluded() && !Schedules->WantExcluded())
        return;
    const TFeedSchedulesKind Kind = Schedules->FeedKind();
    const bool SAS = SummaryAssessmentEnabled();
    if (Kind == TFeedSchedulesKind::Bill && SAS) {
        const TBillFeedDocument* Doc = Schedules->FeedDocument();
        if (Doc && !Doc->WantIP())
            return;
    }
    if (Kind != TFeedSchedulesKind::Report && !Schedules->AddProc(this))
        return;
    bool FASOn = false;
    if (!SAS && kr::NearestOwner<TPart>(this)) {
        FASOn = FFAS && FFAS->GetFASEnabled();
        if (FASOn)
            Schedules->AddFAS(this);
    }
    if (Schedules->StopsAfterFAS())
        return;
    const bool AttsWanted = !(FASOn || (Schedules->FASApplies() && !FASValidation()));
    if (SAS)
        return;
    if (AttsWanted && Schedules->StepAttendancesWanted(this)) {
        Schedules->AddWork(static_cast<TGridList*>(FAttendances.get()));
    } else if (AttsWanted) {
        // Paid by its event: the attendances stay out, their own
        // disbursements do not.
        for (int i = 0; i < FAttendances->Count(); ++i)
            if (auto* A = dynamic_cast<TAttendance*>(FAttendances->GetItem(i)); A && A->HasDisbursementList())
                Schedules->AddWork(static_cast<TGridList*>(A->Disbursements()));
    }
    Schedules->AddWork(static_cast<TGridList*>(FDisbursements.get()));
}

// Bill-wide experts of a costs budget

void TBill::AddGlobalExperts(TDisbCostsBudgetTarget* Target) const
{
    for (TPart* Part : kr::PartsOf(*FParts))
        Part->AddGlobalExperts(Target);
}

void TPart::AddGlobalExperts(TDisbCostsBudgetTarget* Target) const
{
    for (TProceduralStep* Step : kr::StepsOf(*this))
        Step->AddGlobalExperts(Target);
    for (TPartyWork* PW : kr::PartyWorksOf(*this))
        PW->AddGlobalExperts(Target);
    MiscDisbs()->AddGlobalExperts(Target);
    Documents()->AddGlobalExperts(Target);
    if (TTW* TW = kr::TWOf(*this))
        TW->Attendances()->AddGlobalExperts(Target);
    if (TCosts* C = Costs()) {
        C->Disbursements()->AddGlobalExperts(Target);
        C->Attendances()->AddGlobalExperts(Target);
    }
}

void TProceduralStep::AddGlobalExperts(TDisbCostsBudgetTarget* Target) const
{
    FAttendances->AddGlobalExperts(Target);
    FDisbursements->AddGlobalExperts(Target);
}

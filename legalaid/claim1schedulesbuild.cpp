// Building the claim's schedules: where each record of the bill goes, the
// counsel lines, the jointly instructed experts, the events of the steps on
// an events claim, the advocacy scheme hearings and the assessed costs.
#include "legalaid/claim1schedules.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/calc/fas.h"
#include "core/casefile/current.h"
#include "core/framework/classinfo.h"
#include "core/framework/ownercast.h"
#include "core/model/casedetails.h"
#include "core/work/attendance.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/routine.h"
#include "core/work/vat.h"
#include "export/options/claim1exportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "legalaid/caseplan.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1settings.h"
#include "legalaid/eventrates.h"
#include "legalaid/jointexperts.h"
#include "legalaid/legalaidtypes.h"
#include "legalaid/procstepevents.h"

namespace {

// TargetList has a case for each of these five classes. A class added here but not there would
// fall into its default and get no list.
bool IsRoutineClass(TRateClass RC)
{
    return RC == rcTC || RC == rcLO || RC == rcLI || RC == rcRLO || RC == rcEmail;
}

// The ×1.05 of an uplifted event: a money product, exact to the fourth
// place with ties to even.
Currency Uplifted(Currency Amount, bool Uplift)
{
    // The raw value counts ten-thousandths, so 10500 is 1.05 and a fee of 200.00 becomes 210.00.
    // Without the uplift the amount passes through untouched.
    return Uplift ? Amount * Currency::FromRaw(10500) : Amount;
}

// Falls back to the current bill when the caller has none to give. The result is null when there
// is no bill, no case details or no plan of this class, so callers test it before reading rates.
TCasePlan* CasePlanOf(TBill* Bill)
{
    if (!Bill)
        Bill = Current->Bill();
    return Bill && Bill->CaseDetails() ? kr::OwnerCast<TCasePlan>(Bill->CaseDetails()->CasePlan()) : nullptr;
}

} // namespace

// ---- Construction ----------------------------------------------------------------

const TkrClassInfo& TClaim1Schedules::StaticClass()
{
    return kr::ClassInfoFor<TClaim1Schedules, TExportingSchedules>("TClaim1Schedules");
}
const TkrClassInfo& TClaim1Schedules::ClassType() const { return StaticClass(); }

// The four lists are made once and owned here for the life of the schedules. Other methods hand
// out or store raw pointers to them, so they are emptied by Clear and not replaced.
TClaim1Schedules::TClaim1Schedules(TGridObject* aParent)
    : TExportingSchedules(aParent), FCounselList(std::make_unique<TExportingList>(this)),
      FCounselFeeList(std::make_unique<TExportingList>(this)), FVatBreakdown(std::make_unique<TExportingList>(this)),
      FJointExperts(std::make_unique<TExportingList>(this))
{
}

TClaim1Schedules::~TClaim1Schedules() = default;

// Null when the parent is not a claim of this class; the methods below test for that before using
// it.
TClaim1* TClaim1Schedules::Claim() const { return kr::OwnerCast<TClaim1>(Parent()); }

TCLAIM1Part* TClaim1Schedules::ClaimPart(int Index) const { return kr::OwnerCast<TCLAIM1Part>(Part(Index)); }

void TClaim1Schedules::SetNatureOfProceedings(uint8_t Value)
{
    TExportingSchedules::SetNatureOfProceedings(Value);
    const TClaim1* C = Claim();
    // Without a claim the nature is still recorded by the base, but the settings pointer stays as
    // it was.
    if (!C)
        return;
    switch (Value) {
    case cnpCare2007: FClaim1ASettings = C->Care2007Settings(); break;
    case cnpCare2010: FClaim1ASettings = C->Care2010Settings(); break;
    case cnpPublicLaw2010: FClaim1ASettings = C->OtherPublicLaw2010Settings(); break;
    case cnpChildren2010: FClaim1ASettings = C->Children2010Settings(); break;
    case cnpFinance2010: FClaim1ASettings = C->Finance2010Settings(); break;
    case cnpDomesticAbuse2010: FClaim1ASettings = C->DomesticAbuse2010Settings(); break;
    // Any other nature clears the pointer, so settings chosen for an earlier nature do not linger.
    default: FClaim1ASettings = nullptr; break;
    }
}

// Deliberately empty: these schedules add no category of their own at this point.
void TClaim1Schedules::AddDefaultCategory(TGridItem*) {}

std::unique_ptr<TExportingPart> TClaim1Schedules::CreatePart(TGridItem* Pt)
{
    auto New = std::make_unique<TCLAIM1Part>(this);
    // The narrative assignment comes from the bill part's export settings. An item that is not a
    // bill part leaves the new part with its own default.
    if (auto* BillPart = kr::OwnerCast<TPart>(Pt))
        New->SetPartNarrativeAssignment(BillPart->Options()->ExportSettings()->CLAIM1PartNarrativeAssignment());
    return New;
}

std::unique_ptr<TExportingSchItem> TClaim1Schedules::CreateLine(TGridObject* Parent, int32_t NaturalOrder,
                                                                TGridList* ParentList, TkrDataType DT)
{
    return std::make_unique<TCLAIM1SchItem>(Parent, NaturalOrder, ParentList, DT);
}

int32_t TClaim1Schedules::ExportPartNo(TPart* Pt)
{
    // Reads the committed settings, and gives 0 when there is no bill part.
    return Pt ? Pt->Options()->ExportSettings()->Committed().CLAIM1ActualExportPart : 0;
}

TkrExportOptions* TClaim1Schedules::DocumentExportOptions() { return ApplicationExportOptions().CLAIM1EP(); }

// ---- Routing -----------------------------------------------------------------------

TGridList* TClaim1Schedules::TargetList(TExportingPart* EP, TkrDataType DT, TGridItem* Work, TRateClass RC,
                                        TGridObject*& EP2)
{
    // Set before any return, so the caller has a part even on the paths that end in a null list or
    // go to the base class.
    EP2 = EP;
    auto* Part = kr::OwnerCast<TCLAIM1Part>(EP);
    if (!Part)
        return TExportingSchedules::TargetList(EP, DT, Work, RC, EP2);
    // Tested before the attendance branch, so an attendance with a routine rate class goes to the
    // routine lists even if it would also pass a later test. A routine item whose class is not one
    // of the five gets no list.
    if (kr::OwnerCast<TRoutine>(Work) || IsRoutineClass(RC)) {
        switch (RC) {
        case rcTC: return Part->TCList();
        case rcLO:
        case rcRLO:
        case rcEmail: return Part->LOList();
        case rcLI: return Part->LIList();
        default: return nullptr;
        }
    }
    if (auto* A = kr::OwnerCast<TAttendance>(Work)) {
        // Counsel goes to the one list shared by the whole schedules, not to a list of the part.
        // The order matters: counsel is taken out first, then scheme work, and what remains is an
        // ordinary item.
        if (A->IsCounsel())
            return FCounselList.get();
        if (ObIsFAS(Work, DT))
            return Part->FASList();
        return Part->Items();
    }
    if (auto* D = kr::OwnerCast<TDisbursement>(Work)) {
        if (D->Counsel())
            return FCounselList.get();
        const TClaim1* C = Claim();
        // Must come before the next test, which could otherwise take an expert's fee into the
        // general disbursements list.
        if (C && C->Version13() && D->ExpertFees())
            return Part->ExpertsList();
        // When Version12() holds, VAT no longer splits the disbursements. One without VAT then
        // goes to the general list; otherwise it goes to the list for items without VAT.
        if ((C && C->Version12()) || D->AttractsVAT())
            return Part->DisbsList();
        return Part->DisbNoVatList();
    }
    return TExportingSchedules::TargetList(EP, DT, Work, RC, EP2);
}

// Asks for combining on the counsel, routine and scheme work that TargetList sends to special
// lists. Everything else is left to the base class.
bool TClaim1Schedules::WantsCombine(TPart* Pt, TkrDataType DT, TGridItem* Work)
{
    if (auto* D = kr::OwnerCast<TDisbursement>(Work); D && D->Counsel())
        return true;
    if (auto* A = kr::OwnerCast<TAttendance>(Work)) {
        if (A->IsCounsel() || A->IsRoutine() || IsRoutineClass(A->RateClass()) || ObIsFAS(Work, DT))
            return true;
    }
    return TExportingSchedules::WantsCombine(Pt, DT, Work);
}

bool TClaim1Schedules::WantedForExport(TGridItem* Ob, TkrDataType DT)
{
    const bool Wanted = TExportingSchedules::WantedForExport(Ob, DT);
    const TClaim1* C = Claim();
    if (!Wanted || !C)
        return Wanted;
    auto* D = kr::OwnerCast<TDisbursement>(Ob);
    // When costs come from the assessed grid, a disbursement assessed at zero is dropped. Other
    // kinds of work are not affected, and a refusal by the base class is never overturned.
    return !(D && C->WantCostsFromAssessedGrid() && D->AssessedAmount().IsZero());
}

// ---- Counsel and experts -------------------------------------------------------------

void TClaim1Schedules::AddCounsel(TkrObj* Ob, int32_t AssignmentIndex, TkrDataType DT)
{
    auto* Counsel = kr::OwnerCast<TCounsel>(Ob);
    if (!Counsel)
        return;
    TExportingDocument* D = Document();
    auto Line = std::make_unique<TCLAIM1SchItem>(this, D ? D->NextConsecutiveNumber() : 0, FCounselList.get(), DT);
    Line->SetWorkType(ewtCounselDisb);
    Line->SetDescription(Counsel->ExportDescription());
    Line->SetCategoryName(Counsel->AccountNumber());
    // This is the key by which AddCounselEventFee finds the line again, so event fees for the same
    // assignment are added to it and do not start a second line.
    Line->SetCategoryOrder(AssignmentIndex);
    Line->AddNotes(Counsel, true);
    Line->SetCLS(true);
    // Amounts are filled in here only on an assessed claim. Otherwise the line is appended without
    // them.
    if (const TClaim1* C = Claim(); C && C->ASsessedCosts()) {
        Line->SetCounsel(Counsel->AssessedClaim1Costs());
        Line->SetVATAmount(Counsel->AssessedClaim1Vat());
    }
    FCounselList->Append(std::move(Line));
}

void kr::claim1::AppendJointExperts(TGridObject* Owner, TExportingDocument* D, TExportingList* List,
                                    const QString& Text)
{
    // The text becomes one flat run of cells, cut into records of JointExpertCells each. With five
    // cells to a record, cell 7 would be field 2 of the second expert, as 7 % 5 is 2.
    const QStringList Cells = kr::SplitJointExperts(Text);
    TClaim1JointExpert* Expert = nullptr;
    for (qsizetype I = 0; I < Cells.size(); ++I) {
        const QString& Field = Cells[I];
        const int FieldNo = int(I % kr::JointExpertCells);
        // Cell 0 always lands here, so Expert is set before any other field is written. The list
        // owns the record and Expert only points at it. A short last record keeps its remaining
        // fields unset.
        if (FieldNo == 0) {
            auto New = std::make_unique<TClaim1JointExpert>(Owner, D ? D->NextConsecutiveNumber() : 0, List, dtFiles);
            Expert = static_cast<TClaim1JointExpert*>(List->Append(std::move(New)));
        }
        switch (FieldNo) {
        case 0: Expert->SetExpertType(Field); break;
        case 1: Expert->SetPartyName(Field); break;
        case 2: Expert->SetSolicitor(Field); break;
        case 3: Expert->SetCertificateRef(Field); break;
        case 4: Expert->SetApportionment(Field); break;
        }
    }
}

void TClaim1Schedules::AddJointExperts(const QString& Text)
{
    kr::claim1::AppendJointExperts(this, Document(), FJointExperts.get(), Text);
}

// ---- Procedural-step events ------------------------------------------------------------

bool TClaim1Schedules::AddProc(TGridItem* Ob)
{
    // The base class runs first for every item and its result is not used; the answer is worked
    // out below.
    TExportingSchedules::AddProc(Ob);
    auto* Step = kr::OwnerCast<TProceduralStep>(Ob);
    if (!Step)
        return false;
    auto* Event = kr::OwnerCast<TProcStepEvent>(Step->Events());
    const TClaim1* C = Claim();
    // A step that is not claimed as an event gets no event lines, and the answer is true.
    // StepAttendancesWanted tests the same event conditions and must stay in agreement.
    if (!Event || !Event->Enabled() || !C || !C->HCCEvents())
        return true;
    auto* BillPart = kr::OwnerCast<TPart>(Step->FindOwner(u"TPart"));
    if (!BillPart)
        return false;
    auto* EP = kr::OwnerCast<TCLAIM1Part>(FindPart(BillPart, dtFiles, false, true));
    TCasePlan* Plan = CasePlanOf(kr::OwnerCast<TBill>(BillPart->FindOwner(u"TBill")));
    const TProcEventType Kind = Event->ProcEventType();
    // The line needs a part, a plan, an enabled solicitor and a rate at the chosen index. If one
    // is absent no solicitor line is made, but counsel are still looked at below.
    if (EP && Plan && Event->Solicitor()->Enabled())
        if (const TSolicitorEventRate* Rate = Plan->SolicitorEventRate(Event->Solicitor()->RateIndex())) {
            TExportingDocument* D = Document();
            auto Line = std::make_unique<TCLAIM1SchItem>(EP, D ? D->NextConsecutiveNumber() : 0, EP->Items(),
                                                         dtProcSteps);
            TAdvocateEvent* Sol = Event->Solicitor();
            Line->SetFeeEarnerName(Sol->Name());
            Line->SetInitials(Sol->Initials());
            Line->SetCLS(true);
            Line->Date()->Assign(Step->DateF());
            Line->SetDescription(Step->BriefDescription().isEmpty() ? Step->Description() : Step->BriefDescription());
            // Outside a solicitor-advocate plan the windows offer a solicitor
            // only "Event": a with-counsel answer left from another plan is
            // priced as the event it shows.
            const TEventType SolType =
                Sol->EventType() == etWithCounsel && !Plan->IsSolicitorAdvocate() ? etAttendance : Sol->EventType();
            Line->SetLumpSum(Uplifted(Rate->EventRate(SolType, Kind), Plan->SolicitorEventsUplift()));
            EP->Items()->Append(std::move(Line));
        }
    // VAT is worked out on the uplifted amount. A fee of 1000.00 with uplift becomes 1050.00, and
    // at a 20 per cent rate its VAT is 210.00, not 200.00.
    auto CounselFee = [&](TAdvocateEvent* Adv, const TCounselEventRate* Rate, bool Uplift, bool Junior) {
        if (!Adv->Enabled() || !Rate)
            return;
        const Currency Amount = Uplifted(Rate->EventRate(Adv->EventType(), Kind), Uplift);
        AddCounselEventFee(Adv->AssignmentIndex(), Amount, BillPart->VAT()->VatOn(Amount), true, Junior);
    };
    // Counsel fees need the plan but not the export part, because their lines go to the list of
    // the whole schedules. Junior goes first, so a new junior line precedes a new leader line.
    if (Plan) {
        CounselFee(Event->JuniorCounsel(), Plan->JuniorEventRate(Event->JuniorCounsel()->RateIndex()),
                   Plan->JuniorCounselEventsUplift(), true);
        CounselFee(Event->LeadingCounsel(), Plan->LeaderEventRate(Event->LeadingCounsel()->RateIndex()),
                   Plan->LeadingCounselEventsUplift(), false);
    }
    const bool HasDisbs = Step->Disbursements() && Step->Disbursements()->Count() > 0;
    // For an event step the answer is true only if something besides the event fees may remain: a
    // claim of the events and scheme type, the step's CounselFGF flag, or disbursements.
    return C->ClaimType() == cctHCCEventsFAS || Step->CounselFGF() || HasDisbs;
}

// False only for a step with an enabled event on an events claim, where AddProc prices the work by
// event. Anything that is not a step answers true.
bool TClaim1Schedules::StepAttendancesWanted(TGridItem* Ob)
{
    auto* Step = kr::OwnerCast<TProceduralStep>(Ob);
    const TClaim1* C = Claim();
    auto* Event = Step ? kr::OwnerCast<TProcStepEvent>(Step->Events()) : nullptr;
    return !(C && C->HCCEvents() && Event && Event->Enabled());
}

bool TClaim1Schedules::AddCounselEventFee(int32_t AssignmentIndex, Currency Amount, Currency Vat, bool Create,
                                          bool Junior)
{
    const QString Name = Junior ? QStringLiteral("Junior Counsel") : QStringLiteral("Leading Counsel");
    for (int I = 0; I < FCounselList->Count(); ++I) {
        auto* Line = kr::OwnerCast<TCLAIM1SchItem>(FCounselList->GetItem(I));
        if (!Line || Line->CategoryOrder() != AssignmentIndex)
            continue;
        // A negative index does not identify anyone, so the description must match as well. Junior
        // and leader both at -1 therefore keep separate lines.
        if (AssignmentIndex < 0 && Line->Description().compare(Name, Qt::CaseInsensitive) != 0)
            continue;
        // Several events for one counsel build up on a single line: 500.00 followed by 300.00
        // shows 800.00, and the VAT is summed alongside.
        Line->SetCounsel(Line->Counsel() + Amount);
        Line->SetVATAmount(Line->VATAmount() + Vat);
        return true;
    }
    // With Create off nothing is changed, and false tells the caller that no line matched.
    if (!Create)
        return false;
    TExportingDocument* D = Document();
    auto Line = std::make_unique<TCLAIM1SchItem>(this, D ? D->NextConsecutiveNumber() : 0, FCounselList.get(), dtCounsel);
    Line->SetWorkType(ewtCounselDisb);
    // The label is also what a later call with a negative index compares against, so the two must
    // stay the same text.
    Line->SetDescription(Name);
    Line->SetCategoryOrder(AssignmentIndex);
    Line->SetCounsel(Amount);
    Line->SetVATAmount(Vat);
    Line->SetLeader(!Junior);
    Line->SetCLS(true);
    FCounselList->Append(std::move(Line));
    return true;
}

// ---- The advocacy scheme ------------------------------------------------------------------

void TClaim1Schedules::AddFAS(TGridItem* Ob)
{
    const TClaim1* C = Claim();
    auto* Step = kr::OwnerCast<TProceduralStep>(Ob);
    TFAS* FAS = Step ? Step->FAS() : nullptr;
    auto* BillPart = Step ? kr::OwnerCast<TPart>(Step->FindOwner(u"TPart")) : nullptr;
    // The plain events claim type gets no scheme hearings, while cctHCCEventsFAS passes this test.
    if (!C || C->ClaimType() == cctHCCEvents || !FAS || !FAS->GetFASEnabled() || !BillPart)
        return;
    auto* EP = kr::OwnerCast<TCLAIM1Part>(FindPart(BillPart, dtFiles, false, true));
    if (!EP)
        return;
    TExportingDocument* D = Document();
    auto Next = [D] { return D ? D->NextConsecutiveNumber() : 0; };
    auto Hearing = std::make_unique<TClaim1FASSchItem>(EP, Next(), EP->FASList(), dtProcSteps);
    // A negative rate on the export part means none is set, and the bill part's rate is used. Zero
    // is a real rate and is kept.
    Hearing->SetVATRate(EP->VatRate() < Currency() ? BillPart->VAT()->Amount() : EP->VatRate());
    Hearing->Date()->Assign(Step->DateF());
    Hearing->SetCourtLevel(FAS->CourtLevel());
    Hearing->SetHearingType(FAS->HearingType());
    Hearing->SetHearingUnits(FAS->HearingUnits());
    Hearing->SetBoltOnPercentage(FAS->BoltOnPercentage());
    Hearing->SetBoltOnCost(FAS->BoltOnCost());
    Hearing->SetBundleCost(FAS->BundleCost());
    Hearing->SetTime(FAS->ActualTimeSpent());
    Hearing->SetRate(FAS->Rate());
    Hearing->SetHearingClaim(FAS->Cost());
    // The fee counts only when its flag is on; a cost held with the flag off is exported as zero.
    Hearing->SetSettlementFee(FAS->SettlementFee() ? FAS->SettlementFeeCost() : Currency());
    Hearing->SetTravelFee(FAS->TravelCost());
    Hearing->SetCLS(true);
    EP->FASList()->Append(std::move(Hearing));
    // Called after the hearing is appended, so the bolt-on lines take later consecutive numbers
    // than their hearing.
    kr::claim1::AppendBoltOnLines(EP, D, *Step, EP->BoltOnList(), EP->TravelBoltOnList());
}

void kr::claim1::AppendBoltOnLines(TGridObject* Owner, TExportingDocument* D, const TProceduralStep& Step,
                                   TExportingList* BoltOnList, TExportingList* TravelList)
{
    // The step must have scheme details, as they are read without a test; AddFAS has already
    // checked this.
    const TFAS* FAS = Step.FAS();
    auto Next = [D] { return D ? D->NextConsecutiveNumber() : 0; };
    const std::pair<bool, const char*> BoltOns[] = {
        {FAS->BoltOnAllegationsOfHarm(), "B1 - Allegations of Harm"},
        {FAS->BoltOnLackOfUnderstanding(), "B2 - Lack of Understanding"},
        {FAS->BoltOnExpertCrossExamined(), "B3 - Expert Cross Examined"},
    };
    // The table order is the order of the lines and their numbers. With only the first and third
    // set, B1 is followed directly by B3.
    for (const auto& [On, Text] : BoltOns) {
        if (!On)
            continue;
        auto BoltOn = std::make_unique<TClaim1BoltOnSchItem>(Owner, Next(), BoltOnList, dtProcSteps);
        BoltOn->Date()->Assign(Step.DateF());
        BoltOn->SetDescription(QString::fromLatin1(Text));
        BoltOnList->Append(std::move(BoltOn));
    }
    // Travel has its own list because it carries a distance, and its description is the reasons
    // given and not a fixed label.
    if (FAS->BoltOnTravel()) {
        auto Travel = std::make_unique<TClaim1BoltOnSchItem>(Owner, Next(), TravelList, dtProcSteps);
        Travel->Date()->Assign(Step.DateF());
        Travel->SetTravelDistance(FAS->BoltOnTravelDistance());
        Travel->SetDescription(FAS->BoltOnTravelReasons());
        TravelList->Append(std::move(Travel));
    }
}

// ---- Assessed costs -------------------------------------------------------------------------

void TClaim1Schedules::AddAssessedCosts()
{
    TClaim1* C = Claim();
    if (!C)
        return;
    TCLAIM1Part* Found = nullptr;
    // The first part with the assessed nature of proceedings is used; a new one is made only when
    // none matches.
    for (int I = 0; I < PartCount() && !Found; ++I)
        if (TCLAIM1Part* P = ClaimPart(I); P && P->NatureOfProceedings() == C->AssessedNatureOfProceedings())
            Found = P;
    if (!Found)
        Found = CreateNewPartForAssCosts();
    // The claim's update must come before the hook, which receives the part that was found or
    // made.
    C->UpdateAssDisbs(false, true);
    AfterAssDisbsCalc(Found);
}

void TClaim1Schedules::AfterAssDisbsCalc(TCLAIM1Part*) {}

TCLAIM1Part* TClaim1Schedules::CreateNewPartForAssCosts()
{
    const TClaim1* C = Claim();
    if (!C)
        return nullptr;
    auto New = std::make_unique<TCLAIM1Part>(this);
    New->SetNatureOfProceedings(C->AssessedNatureOfProceedings());
    // Taken before the append, so the new part is numbered last: with two parts present it becomes
    // 3.
    New->SetPartNo(PartCount() + 1);
    return static_cast<TCLAIM1Part*>(Parts()->Append(std::move(New)));
}

// ---- After building ----------------------------------------------------------------------

void TClaim1Schedules::SetRoutineParts()
{
    const int Count = PartCount();
    // A lone part gets 0, while several are numbered from 1: three parts get 1, 2 and 3. A part of
    // another class is skipped but still uses up its number.
    for (int I = 0; I < Count; ++I)
        if (TCLAIM1Part* P = ClaimPart(I))
            P->SetRoutineParts(Count == 1 ? 0 : I + 1);
}

bool TClaim1Schedules::HasAddendum() const
{
    // Tested ahead of the assessed costs, so a counsel addendum counts on an assessed claim too.
    // None of the other addenda do.
    if (CounselAddendum())
        return true;
    if (const TClaim1* C = Claim(); C && C->ASsessedCosts())
        return false;
    return FNarrativeAddendum || FEnhAddendum || FCounselFPCAddendum || RoutineAddendum() || VATAddendum()
        || LimitedAddendum() || FLimitedParts;
}

bool TClaim1Schedules::IsExportingScheduleOfWork(bool FixedFeeCase) const
{
    // One part that exports a schedule of work is enough; with no parts the answer is false.
    for (int I = 0; I < PartCount(); ++I)
        if (TCLAIM1Part* P = ClaimPart(I); P && P->IsExportingScheduleOfWork(FixedFeeCase))
            return true;
    return false;
}

void TClaim1Schedules::Clear()
{
    // The base class clears its own content first, then the four lists are emptied but kept, ready
    // for the next build.
    TExportingSchedules::Clear();
    FCounselList->Clear();
    FCounselFeeList->Clear();
    FVatBreakdown->Clear();
    FJointExperts->Clear();
}

void TClaim1Schedules::RTFExport(TExportingTemplate* T) { TExportingSchedules::RTFExport(T); }

// Building the case plan's schedules: which exported part and which list a
// bill part's work goes into, the lines of procedural steps and of the
// family advocacy scheme, joint experts and previous solicitors.
#include "legalaid/caseplanschedules.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/calc/fas.h"
#include "core/framework/classinfo.h"
#include "core/framework/datatypenames.h"
#include "core/framework/ownercast.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/costs.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/vat.h"
#include "export/model/exportingdocument.h"
#include "legalaid/caseplan.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/procstepevents.h"

namespace {

// Climbs the owners of a grid object to the bill part that holds it. A null object gives null, and
// callers test the result before they ask for the part's kind. The const is cast away only for the
// owner search; the object is not changed here.
TPart* CPBPartOf(const TGridObject* Ob)
{
    return Ob ? kr::OwnerCast<TPart>(const_cast<TGridObject*>(Ob)->FindOwner(u"TPart")) : nullptr;
}

// The kind set in the bill part's export settings steers nearly all the routing in these
// schedules. The part must not be null, as it is followed without a test.
TCasePlanPartType CPBKindOf(const TPart* Part) { return Part->Options()->ExportSettings()->CasePlanPart(); }

// The step's line text: its brief description, else its description.
QString CPBStepText(const TProceduralStep* Step)
{
    return Step->BriefDescription().isEmpty() ? Step->Description() : Step->BriefDescription();
}

// The work types that belong to the costs of the claim itself. FindPart uses this to tell which
// work may move to the separate costs stage.
bool CPBIsCostsList(TkrDataType DT) { return DT == dtCostsAtts || DT == dtCostsDisbs || DT == dtCDFees; }

} // namespace

// Null when the parent is not a case plan. AddEventsLine and AddEventsFASLines use the result
// untested, because AddProc has already turned back without a plan.
TCasePlan* TCasePlanSchedules::OwningCasePlan() const { return dynamic_cast<TCasePlan*>(Parent()); }

// Without a plan the answer is false, so the routing then follows the rules of a staged plan.
bool TCasePlanSchedules::IsEvents() const
{
    const TCasePlan* Plan = OwningCasePlan();
    return Plan && Plan->IsEventsTemplate();
}

// ---- Finding the part ------------------------------------------------------------------

TGridList* TCasePlanSchedules::PartsList(TGridItem* Pt)
{
    auto* BillPart = dynamic_cast<TPart*>(Pt);
    if (!BillPart)
        return nullptr;
    // An events plan keeps its parts in one list whatever their kind, so this test has to come
    // before the switch, which sorts the parts of a staged plan into three lists.
    if (IsEvents())
        return Parts();
    switch (CPBKindOf(BillPart)) {
    case cppPreCasePlan: return FPreCPSections.get();
    case cppPostCasePlanDone: return FPostCPSections.get();
    case cppPostCasePlanFuture: return FFutureStages.get();
    // These two kinds have no list in a staged plan, so they leave the switch and end at null.
    case cppEventsPrevSol:
    case cppEventsEscaped: break;
    }
    return nullptr;
}

// Puts two diversions in front of the base search: costs work to the costs stage, escaped work to
// the escaped part. The caller's two flags are ignored and the base is asked with false and true,
// so a lookup here may make a part. ExportedPartOf and AddPartHearingCount call the base directly
// to avoid that.
TExportingPart* TCasePlanSchedules::FindPart(TGridItem* Pt, TkrDataType DT, bool, bool)
{
    auto* BillPart = dynamic_cast<TPart*>(Pt);
    if (!BillPart)
        return nullptr;
    const TCasePlanPartType Kind = CPBKindOf(BillPart);
    const bool Events = IsEvents();
    // Only a future stage gives up its costs work, and only when its costs are claimed as a
    // separate stage. The same setting on a pre-plan or completed part changes nothing here.
    if (!Events && CPBIsCostsList(DT) && Kind == cppPostCasePlanFuture && BillPart->Costs()
        && BillPart->Costs()->ClaimCasePlanCostsAsSeparateStage())
        return FCostsPart.get();
    // The escaped bill parts of an events plan share this one exported part, so amounts and counts
    // put on it must be added, not set.
    if (Events && Kind == cppEventsEscaped)
        return FEscapedPart.get();
    return TExportingSchedules::FindPart(Pt, DT, false, true);
}

TExportingPart* TCasePlanSchedules::FindEscapedOriginalPart(TGridItem* Pt, TkrDataType DT)
{
    // Calls the base search directly, so an escaped bill part gets its ordinary exported part
    // instead of the shared one.
    return TExportingSchedules::FindPart(Pt, DT, false, true);
}

int TCasePlanSchedules::CurrentSolicitorPartsCount() const
{
    // Counts the case plan parts in the list that are not a previous solicitor's; with four such
    // parts, one of them cptPrevSol, the answer is 3. Parts of another type are passed over.
    int N = 0;
    for (int i = 0; i < PartCount(); ++i)
        if (auto* P = dynamic_cast<TCasePlanPart*>(Part(i)); P && P->PartType() != cptPrevSol)
            ++N;
    return N;
}

bool TCasePlanSchedules::HasPrevSolParts() const
{
    // Stops at the first previous solicitor's part, so an empty list gives false.
    for (int i = 0; i < PartCount(); ++i)
        if (auto* P = dynamic_cast<TCasePlanPart*>(Part(i)); P && P->PartType() == cptPrevSol)
            return true;
    return false;
}

// ---- Procedural steps --------------------------------------------------------------------

bool TCasePlanSchedules::AddProc(TGridItem* Ob)
{
    // The base sees the object first, even one that turns out not to be a procedural step.
    TExportingSchedules::AddProc(Ob);
    auto* Step = dynamic_cast<TProceduralStep*>(Ob);
    if (!Step)
        return false;
    // A staged plan gets no line for the step here. Its advocacy scheme lines come from AddFAS,
    // which in turn does nothing for an events plan.
    if (!IsEvents())
        return true;
    TPart* BillPart = CPBPartOf(Step);
    auto* EP = BillPart ? dynamic_cast<TCasePlanPart*>(FindPart(BillPart, dtFiles, false, true)) : nullptr;
    TCasePlan* Plan = OwningCasePlan();
    if (!EP || !Plan)
        return false;
    // Null when the step's events are of another type. EventsOn guards the uses below, and both
    // AddPrevSolHearing and AddEventsLine accept a null pointer.
    auto* Events = dynamic_cast<TProcStepEvent*>(Step->Events());
    const bool EventsOn = Events && Events->Enabled();
    // In a CCFS events plan this flag alone earns the step a line, even when it has no enabled
    // events.
    const bool CCFSFGF = Plan->IsCCFSEventsTemplate() && Step->CounselFGF();
    TFAS* FAS = Step->FAS();
    const bool FASOn = Plan->WantFAS() && FAS && FAS->GetFASEnabled();
    // This comes before the event tests so that a previous solicitor's hearing is listed even
    // without enabled events. Steps of the two types named are left out. The result is false
    // either way, and no events or scheme lines follow.
    if (EP->PartType() == cptPrevSol) {
        if (Step->ProcType() != stNoAttendance && Step->ProcType() != stOtherAttendance)
            AddPrevSolHearing(Step, Events, EP);
        return false;
    }
    // The step has nothing to list of its own. It still counts as wanted when it has a counsel FGF
    // or disbursements, or when it lies in the escaped part.
    if (!EventsOn && !FASOn && !CCFSFGF) {
        const bool HasDisbs = Step->Disbursements() && Step->Disbursements()->Count() > 0;
        return Step->CounselFGF() || HasDisbs || EP->PartType() == cptEscaped;
    }
    if (EventsOn || CCFSFGF) {
        // EventsOn is tested before the events are followed, as they may be null when only CCFSFGF
        // brought the step here. With solicitor and leader enabled in a plan without leaders the
        // step is wanted, and AddEventsLine drops the leader; with the leader alone it is not
        // wanted, and the early return skips the scheme lines too.
        const bool Wanted = Plan->IsLeadingCounselEventsTemplate() || CCFSFGF
                            || (EventsOn && (Events->Solicitor()->Enabled() || Events->JuniorCounsel()->Enabled()));
        if (!Wanted) {
            // A leader's event alone in a plan without leaders: nothing of
            // the step goes in, and the writer asks whether to go on.
            if (EventsOn && Events->LeadingCounsel()->Enabled())
                FLeadingCounselWarning = true;
            return false;
        }
        AddEventsLine(Step, Events, EP, BillPart, CCFSFGF);
    }
    // Not an alternative to the events line: a step with both enabled gets its events line in the
    // part's items and its scheme lines in the part's scheme lists.
    if (FASOn)
        AddEventsFASLines(Step, EP, BillPart);
    return true;
}

void TCasePlanSchedules::AddPrevSolHearing(TProceduralStep* Step, TProcStepEvent* Events, TCasePlanPart* EP)
{
    TExportingDocument* D = Document();
    // The number is taken from the document's running count, or is 0 without a document. Being
    // given the list here does not put the line into it; the Append at the end does.
    auto Line = std::make_unique<TCasePlanSchItem>(EP, D ? D->NextConsecutiveNumber() : 0,
                                                   EP->EventsPrevSolHearings(), dtProcSteps);
    Line->SetCLS(true);
    Line->Date()->Assign(Step->DateF());
    Line->SetDescription(CPBStepText(Step));
    // Enabled events decide who took part, with junior and leader sharing one counsel mark.
    if (Events && Events->Enabled()) {
        Line->SetEventsPrevSolSolicitor(Events->Solicitor()->Enabled());
        Line->SetEventsPrevSolCounsel(Events->JuniorCounsel()->Enabled() || Events->LeadingCounsel()->Enabled());
    } else {
        // Without enabled events the marks are inferred from the recorded work: the solicitor from
        // at least one exported attendance, counsel from a non-zero counsel amount in the
        // attendances or at least one counsel disbursement. A step with only a counsel
        // disbursement is thus marked for counsel and not for the solicitor.
        TAttendanceList* Atts = Step->Attendances();
        TDisbursementList* Disbs = Step->Disbursements();
        Line->SetEventsPrevSolSolicitor(Atts && Atts->ExportCount() > 0);
        Line->SetEventsPrevSolCounsel((Atts && !Atts->CounselAmount().IsZero())
                                      || (Disbs && Disbs->CounselCount(ctAll, colAll, vtIgnore) > 0));
    }
    EP->EventsPrevSolHearings()->Append(std::move(Line));
}

// Events may be null here, when the step comes in through CCFSFGF alone. The line then keeps the
// events it was made with, and the adjustments below run on those.
void TCasePlanSchedules::AddEventsLine(TProceduralStep* Step, TProcStepEvent* Events, TCasePlanPart* EP,
                                       TPart* BillPart, bool CCFSFGF)
{
    const TCasePlan* Plan = OwningCasePlan();
    TExportingDocument* D = Document();
    auto Line = std::make_unique<TCasePlanSchItem>(EP, D ? D->NextConsecutiveNumber() : 0, EP->Items(), dtProcSteps);
    Line->SetCLS(true);
    Line->Date()->Assign(Step->DateF());
    const bool EventsOn = Events && Events->Enabled();
    QString Text = CPBStepText(Step);
    // The name of the event type is the last resort, after the brief and the full description, and
    // only enabled events supply it.
    if (Text.isEmpty() && EventsOn)
        Text = Events->ProcEventTypeStr();
    Line->SetDescription(Text);
    // The line's own events object. The adjustments below are made to it, so the step in the bill
    // keeps what was entered.
    TProcStepEvent* Copy = Line->Events();
    if (Events)
        Copy->Assign(Events);
    // Attendance with counsel stays a distinct event only in a solicitor advocate's plan;
    // elsewhere it is listed as a plain attendance.
    if (Copy->Solicitor()->EventType() == etWithCounsel && !Plan->IsSolicitorAdvocate())
        Copy->Solicitor()->SetEventType(etAttendance);
    // Reached when the leader's event shares the step with a wanted one. The line stays, the
    // leader is taken off it, and the warning is raised as it is for a leader alone.
    if (!Plan->IsLeadingCounselEventsTemplate() && Copy->LeadingCounsel()->Enabled()) {
        Copy->LeadingCounsel()->SetEventType(etNone);
        // The dropped leader's travel goes with the event: the plan neither
        // lists it nor may count it in its totals.
        Copy->LeadingCounsel()->SetHasTravel(false);
        FLeadingCounselWarning = true;
    }
    // A counsel without an event type has no row in the plan's travel
    // table: the copy drops that travel, as the dropped leader's above, so
    // that the plan's totals hold only what it lists.
    for (TAdvocateEvent* Counsel : {Copy->JuniorCounsel(), Copy->LeadingCounsel()})
        if (!Counsel->Enabled() && Counsel->HasTravel())
            Counsel->SetHasTravel(false);
    // A part without a VAT object counts as VAT off. The counsel's travel then keeps its net
    // amount and loses only its VAT.
    const bool VatOn = BillPart->VAT() && BillPart->VAT()->EffectivelyEnabled();
    for (TAdvocateEvent* Counsel : {Copy->JuniorCounsel(), Copy->LeadingCounsel()})
        if (Counsel->HasTravel() && !VatOn)
            Counsel->SetTravelVat(Currency());
    Line->SetPreAgreed(Step->PreAgreed());
    if (CCFSFGF)
        Line->SetEventsCounselFAS(true);
    // The line is moved into the list here, so neither Line nor its events should be touched
    // through these variables afterwards.
    EP->Items()->Append(std::move(Line));
}

// Two independent settings shape the result: WantDetailedFAS chooses a full hearing line or a
// single sum, and WantCombinedBoltOns chooses one bolt-on line or separate ones. The plan and the
// step's FAS must exist, which AddProc has checked.
void TCasePlanSchedules::AddEventsFASLines(TProceduralStep* Step, TCasePlanPart* EP, TPart* BillPart)
{
    const TCasePlan* Plan = OwningCasePlan();
    TFAS* FAS = Step->FAS();
    TExportingDocument* D = Document();
    // Each call takes a fresh number, so it must be called once for each line made, in the order
    // the lines are to be numbered.
    auto Next = [D] { return D ? D->NextConsecutiveNumber() : 0; };
    if (!Plan->WantDetailedFAS()) {
        auto Line = std::make_unique<TCasePlanSchItem>(EP, Next(), EP->EventsFAS(), dtProcSteps);
        Line->SetCLS(true);
        Line->Date()->Assign(Step->DateF());
        Line->SetDescription(CPBStepText(Step));
        // The whole claim for the step goes in as one sum, so this form shows no rate, time or fee
        // breakdown.
        Line->SetLumpSum(FAS->GetTotal());
        EP->EventsFAS()->Append(std::move(Line));
    } else {
        auto Hearing = std::make_unique<TClaim1FASSchItem>(EP, Next(), EP->EventsFAS(), dtProcSteps);
        Hearing->SetCLS(true);
        // A rate below zero means the exported part has none yet, and the bill part's VAT amount
        // is used. A rate of zero is a real rate and is kept.
        Hearing->SetVATRate(EP->VatRate() < Currency() ? BillPart->VAT()->Amount() : EP->VatRate());
        Hearing->Date()->Assign(Step->DateF());
        Hearing->SetCourtLevel(FAS->CourtLevel());
        Hearing->SetHearingType(FAS->HearingType());
        Hearing->SetHearingUnits(FAS->HearingUnits());
        Hearing->SetTime(FAS->ActualTimeSpent());
        Hearing->SetRate(FAS->Rate());
        Hearing->SetHearingClaim(FAS->Cost());
        // The fee's cost is passed on only when the fee is claimed; otherwise the line gets zero.
        Hearing->SetSettlementFee(FAS->SettlementFee() ? FAS->SettlementFeeCost() : Currency());
        Hearing->SetBoltOnPercentage(FAS->BoltOnPercentage());
        Hearing->SetBoltOnCost(FAS->BoltOnCost());
        Hearing->SetBundleCost(FAS->BundleCost());
        Hearing->SetTravelFee(FAS->TravelCost());
        // Runs after the setters, so that it works from the complete line, and before the line is
        // moved into the list.
        Hearing->Calculate();
        EP->EventsFAS()->Append(std::move(Hearing));
    }
    // The separate form is left to the routine shared with the claim schedules, which gets one
    // list for bolt-ons and another for travel. The combined form puts travel on the bolt-on line
    // instead.
    if (!Plan->WantCombinedBoltOns()) {
        kr::claim1::AppendBoltOnLines(EP, D, *Step, EP->EventsBoltOns(), EP->EventsTravelBoltOns());
        return;
    }
    // One line naming the bolt-ons claimed, with the travel.
    QStringList Codes;
    // Collects the codes in a fixed order. Harm and a cross-examined expert give "B1, B3" as the
    // line's description.
    for (auto [On, Code] : {std::pair{FAS->BoltOnAllegationsOfHarm(), "B1"}, {FAS->BoltOnLackOfUnderstanding(), "B2"},
                            {FAS->BoltOnExpertCrossExamined(), "B3"}})
        if (On)
            Codes << QString::fromLatin1(Code);
    // With neither a code nor travel there is no line. Travel alone still makes one, with an empty
    // description.
    if (Codes.isEmpty() && !FAS->BoltOnTravel())
        return;
    auto BoltOn = std::make_unique<TClaim1BoltOnSchItem>(EP, Next(), EP->EventsBoltOns(), dtProcSteps);
    BoltOn->Date()->Assign(Step->DateF());
    BoltOn->SetDescription(Codes.join(QStringLiteral(", ")));
    if (FAS->BoltOnTravel()) {
        BoltOn->SetTravelDistance(FAS->BoltOnTravelDistance());
        BoltOn->SetTravelDestination(FAS->BoltOnTravelReasons());
    }
    EP->EventsBoltOns()->Append(std::move(BoltOn));
}

// ---- The advocacy scheme of a staged plan -------------------------------------------------

void TCasePlanSchedules::AddFAS(TGridItem* Ob)
{
    auto* Step = dynamic_cast<TProceduralStep*>(Ob);
    TFAS* FAS = Step ? Step->FAS() : nullptr;
    // Only for a staged plan and an enabled scheme. A null or foreign object has no FAS and leaves
    // here too.
    if (IsEvents() || !FAS || !FAS->GetFASEnabled())
        return;
    TPart* BillPart = CPBPartOf(Step);
    auto* EP = BillPart ? dynamic_cast<TCasePlanPart*>(FindPart(BillPart, dtFiles, false, true)) : nullptr;
    if (!EP)
        return;
    TExportingDocument* D = Document();
    auto Next = [D] { return D ? D->NextConsecutiveNumber() : 0; };
    // Pre-plan and completed work shows the scheme as one running sum for the exported part; a
    // future stage gets itemised lines for each step.
    if (CPBKindOf(BillPart) != cppPostCasePlanFuture) {
        // Looks for the sum line left by an earlier step. It is known by its IsFAS mark, not by
        // its wording, so the mark must be set whenever the line is made.
        TCasePlanSchItem* Line = nullptr;
        for (int i = 0; i < EP->Items()->Count() && !Line; ++i)
            if (auto* L = dynamic_cast<TCasePlanSchItem*>(EP->Items()->GetItem(i)); L && L->IsFAS())
                Line = L;
        if (!Line) {
            auto New = std::make_unique<TCasePlanSchItem>(EP, Next(), EP->Items(), dtProcSteps);
            New->SetRateClass(rcAdvocacy);
            New->SetDescription(QStringLiteral("Costs under FAS"));
            New->SetIsFAS(true);
            // New is empty after the move, so the pointer that Append hands back is used from here
            // on.
            Line = static_cast<TCasePlanSchItem*>(EP->Items()->Append(std::move(New)));
        }
        // Adds to what is there: steps worth 200 and 350 in the same part leave a single line of
        // 550.
        Line->SetLumpSum(Line->LumpSum() + FAS->GetTotal());
        return;
    }
    // With a brief description, the full description becomes the header and the brief one the
    // event. Without it the header is empty and the full description is the event.
    const bool Brief = !Step->BriefDescription().isEmpty();
    // Makes and appends a line with everything the step's lines have in common, then returns it so
    // that the caller can fill in its own figures. The list owns the line. A step gives from one
    // to five lines: claim, settlement fee, bolt-ons, bundle and travel.
    auto Add = [&](const QString& Description) {
        auto Line = std::make_unique<TCasePlanFASSchItem>(EP, Next(), EP->Items(), dtProcSteps);
        Line->SetVATRate(EP->VatRate() < Currency() ? BillPart->VAT()->Amount() : EP->VatRate());
        Line->Date()->Assign(Step->DateF());
        Line->SetCourtLevel(FAS->CourtLevel());
        Line->SetHearingType(FAS->HearingType());
        Line->SetMiscType(cpmProc);
        Line->SetHeader(Brief ? Step->Description() : QString());
        Line->SetEvent(Brief ? Step->BriefDescription() : Step->Description());
        Line->SetDescription(Description);
        return static_cast<TCasePlanFASSchItem*>(EP->Items()->Append(std::move(Line)));
    };
    // The one line that is added for every enabled scheme, whatever else is claimed.
    TCasePlanFASSchItem* Claim = Add(QStringLiteral("Costs claimed under FAS \\par"));
    Claim->SetHearingUnits(FAS->HearingUnits());
    Claim->SetTime(FAS->ActualTimeSpent());
    Claim->SetRate(FAS->Rate());
    Claim->SetHearingClaim(FAS->Cost());
    // The fee must be both claimed and available for the bill part's nature of proceedings. A fee
    // ticked for proceedings that do not allow it gives no line.
    if (FAS->SettlementFee() && FAS->SettlementFeeAvailable(BillPart->NatureOfProceedings()))
        Add(QStringLiteral("Settlement Fee"))->SetSettlementFee(FAS->SettlementFeeCost());
    // The three bolt-ons share one line with one percentage and one cost; the marks tell which of
    // them it stands for.
    if (FAS->BoltOnAllegationsOfHarm() || FAS->BoltOnLackOfUnderstanding() || FAS->BoltOnExpertCrossExamined()) {
        TCasePlanFASSchItem* B = Add(QStringLiteral("Bolt-Ons"));
        B->SetBoltOnAllegationsOfHarm(FAS->BoltOnAllegationsOfHarm());
        B->SetBoltOnLackOfUnderstanding(FAS->BoltOnLackOfUnderstanding());
        B->SetBoltOnExpertCrossExamined(FAS->BoltOnExpertCrossExamined());
        B->SetBoltOnPercentage(FAS->BoltOnPercentage());
        B->SetBoltOnCost(FAS->BoltOnCost());
    }
    // The bundle has a line of its own, described by its type, so its cost is kept out of the
    // bolt-on line above.
    if (FAS->BoltOnBundle()) {
        TCasePlanFASSchItem* B = Add(FAS->BoltOnBundleTypeStr());
        B->SetBundle(true);
        B->SetBundleType(FAS->BoltOnBundleType());
        B->SetBundleCost(FAS->BundleCost());
    }
    if (FAS->BoltOnTravel()) {
        TCasePlanFASSchItem* T = Add(QStringLiteral("Travel"));
        T->SetTravel(true);
        T->SetTravelDistance(FAS->BoltOnTravelDistance());
        T->SetTravelReasons(FAS->BoltOnTravelReasons());
        T->SetTravelDays(FAS->TravelDays());
        T->SetTravelFee(FAS->TravelCost());
    }
}

// ---- Joint experts and previous solicitors --------------------------------------------------

void TCasePlanSchedules::AddJointExperts(const QString& Text)
{
    kr::claim1::AppendJointExperts(this, Document(), FJointExperts.get(), Text);
}

void TCasePlanSchedules::AddPrevSol(TGridItem* Ob)
{
    auto* BillPart = dynamic_cast<TPart*>(Ob);
    // Other kinds of bill part are passed over silently, so this may be called for each part of a
    // bill.
    if (!BillPart || CPBKindOf(BillPart) != cppEventsPrevSol)
        return;
    auto* EP = dynamic_cast<TCasePlanPart*>(FindPart(BillPart, dtFiles, false, true));
    if (!EP)
        return;
    // Added rather than set, since more than one bill part can lead to the same exported part:
    // profits of 400 and 250 make 650.
    EP->SetPrevSolProfit(EP->PrevSolProfit() + BillPart->PrevSolProfit());
    EP->SetPrevSolDisbs(EP->PrevSolDisbs() + BillPart->PrevSolDisbs());
    EP->SetPrevSolCounsel(EP->PrevSolCounsel() + BillPart->PrevSolCounsel());
    // With VAT off, or no VAT object, the net amounts above still count and the VAT sums stay as
    // they were.
    if (BillPart->VAT() && BillPart->VAT()->EffectivelyEnabled()) {
        EP->SetPrevSolVatProfit(EP->PrevSolVatProfit() + BillPart->PrevSolProfitVat());
        EP->SetPrevSolVatDisbs(EP->PrevSolVatDisbs() + BillPart->PrevSolDisbsVat());
        EP->SetPrevSolVatCounsel(EP->PrevSolVatCounsel() + BillPart->PrevSolCounselVat());
    }
}

TCasePlanPart* TCasePlanSchedules::ExportedPartOf(TPart* BillPart)
{
    // Mirrors the escaped diversion in FindPart. The null test comes first because CPBKindOf
    // follows the pointer.
    if (BillPart && IsEvents() && CPBKindOf(BillPart) == cppEventsEscaped)
        return FEscapedPart.get();
    // The last flag is false, so the part is looked up and not made; null means it has no exported
    // part of this type.
    return dynamic_cast<TCasePlanPart*>(TExportingSchedules::FindPart(BillPart, dtFiles, false, false));
}

void TCasePlanSchedules::AddPartHearingCount(TPart* Part)
{
    // Found, never made: a part the feed made no exported part for has no
    // stage to count on.
    TExportingPart* Found = IsEvents() && CPBKindOf(Part) == cppEventsEscaped
                                ? FEscapedPart.get()
                                : TExportingSchedules::FindPart(Part, dtParts, false, false);
    // Counts add up where bill parts share an exported part: 2 hearings and 3 hearings make 5.
    if (auto* EP = dynamic_cast<TCasePlanPart*>(Found))
        EP->SetHearingCount(EP->HearingCount() + Part->HearingCount());
}

// ---- Where work goes --------------------------------------------------------------------------

TGridList* TCasePlanSchedules::TargetList(TExportingPart* EP, TkrDataType DT, TGridItem* Work, TRateClass RC,
                                          TGridObject*& EP2)
{
    // The part the work ends in starts as the one given. It is passed on by reference, so the base
    // may replace it.
    EP2 = EP;
    auto* CP = dynamic_cast<TCasePlanPart*>(EP);
    if (!CP)
        return TExportingSchedules::TargetList(EP, DT, Work, RC, EP2);
    if (IsEvents()) {
        // The escaped part keeps all its work, of whatever type, in its one list of items.
        if (CP->PartType() == cptEscaped)
            return CP->Items();
        // The other parts of an events plan list disbursements only. Attendances get null here,
        // meaning no list, since their claim is made through the events lines.
        if (kr::IsDisbursementType(DT) && dynamic_cast<TDisbursement*>(Work))
            return CP->DisbsList();
        return nullptr;
    }
    if (kr::IsDisbursementType(DT)) {
        if (auto* Disb = dynamic_cast<TDisbursement*>(Work)) {
            TPart* BillPart = CPBPartOf(Disb);
            if (!BillPart)
                return nullptr;
            const TCasePlan* Plan = OwningCasePlan();
            // A future stage keeps its disbursements among its items unless the plan separates
            // them. Counsel's disbursements stay there even then, and a missing plan counts as not
            // separating.
            if (CPBKindOf(BillPart) == cppPostCasePlanFuture
                && (!Plan || !Plan->SeparateFutureDisbs() || Disb->Counsel()))
                return CP->Items();
            return TExportingSchedules::TargetList(EP, DT, Work, RC, EP2);
        }
    }
    if (kr::IsAttendanceType(DT)) {
        if (auto* Att = dynamic_cast<TAttendance*>(Work)) {
            TPart* BillPart = CPBPartOf(Att);
            if (!BillPart)
                return nullptr;
            // Counsel's attendances in a future stage join the items as counsel's disbursements
            // do, so counsel's work stays together however it was recorded.
            if (Att->IsCounsel() && CPBKindOf(BillPart) == cppPostCasePlanFuture)
                return CP->Items();
        }
    }
    return TExportingSchedules::TargetList(EP, DT, Work, RC, EP2);
}

bool TCasePlanSchedules::WantsCombine(TPart* Pt, TkrDataType DT, TGridItem*)
{
    if (!Pt)
        return false;
    const TCasePlanPartType Kind = CPBKindOf(Pt);
    // Pre-plan and completed parts combine every type of work. The other kinds combine all but
    // disbursements, step attendances and costs attendances, which stay as separate lines.
    if (Kind == cppPreCasePlan || Kind == cppPostCasePlanDone)
        return true;
    return !kr::IsDisbursementType(DT) && DT != dtProcStepAtts && DT != dtCostsAtts;
}

bool TCasePlanSchedules::WantedForSubItemsOnly(TGridItem* Ob)
{
    // The base decides first; the rules below can only add to the objects it names.
    if (TExportingSchedules::WantedForSubItemsOnly(Ob))
        return true;
    const TCasePlan* Plan = OwningCasePlan();
    if (!Plan || !Plan->IsEventsTemplate() || !dynamic_cast<TAttendance*>(Ob))
        return false;
    // In an events plan that is not a CCFS one, each attendance is wanted for its sub-items only.
    if (!Plan->IsCCFSEventsTemplate())
        return true;
    TPart* BillPart = CPBPartOf(Ob);
    // In a CCFS plan the attendances of an escaped part count in their own right. One without a
    // bill part is treated like those outside the escaped part.
    return !(BillPart && CPBKindOf(BillPart) == cppEventsEscaped);
}

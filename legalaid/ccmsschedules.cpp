// The CCMS claim's schedules: one part per nature of proceedings, the
// events lines of an events claim, the assessed-costs lines, the claim's
// calculation from its parts, and the checks run before a CCMS export.
#include "legalaid/ccmsschedules.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/framework/classinfo.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/prompt.h"
#include "core/model/casedetails.h"
#include "core/work/attendance.h"
#include "core/work/costs.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/partywork.h"
#include "core/work/vat.h"
#include "legalaid/caseplan.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1ass.h"
#include "legalaid/claim1settings.h"
#include "legalaid/eventrates.h"
#include "legalaid/procstepevents.h"

namespace {

// Falls back to the current bill when given null. The result is null if there is no bill, no case
// details, or a case plan of another type, so callers must test it before use.
TCasePlan* CurrentCasePlan(TBill* Bill)
{
    if (!Bill)
        Bill = Current->Bill();
    return Bill && Bill->CaseDetails() ? dynamic_cast<TCasePlan*>(Bill->CaseDetails()->CasePlan()) : nullptr;
}

QString Numbered(int Index) { return QString::number(Index); }

} // namespace

const TkrClassInfo& TCCMSSchedules::StaticClass()
{
    return kr::ClassInfoFor<TCCMSSchedules, TClaim1Schedules>("TCCMSSchedules");
}
const TkrClassInfo& TCCMSSchedules::ClassType() const { return StaticClass(); }

TCCMSSchedules::TCCMSSchedules(TGridObject* aParent) : TClaim1Schedules(aParent) {}

// Yields null when the part at this index is of another kind, which is why the loops below test
// the pointer as well as the index.
TCCMSPart* TCCMSSchedules::CCMSPart(int Index) const { return dynamic_cast<TCCMSPart*>(Part(Index)); }

// With no claim attached the answer is false, so HasFixedFees then rests on the PFLRS and CPGFS
// flags alone.
bool TCCMSSchedules::OmitFixedFee() const
{
    const TClaim1* C = Claim();
    return C && C->OmitFixedFee();
}

bool TCCMSSchedules::HasFixedFees() const { return !OmitFixedFee() && (HasPFLRS() || HasCPGFS()); }

// Differs from HasFixedFees in that omitting the fixed fee alone does not drop its attributes;
// both omit settings must be on for that. Unlike HasFixedFees it also needs a claim.
// ValidateAspectSettings uses it to decide whether there is anything to check.
bool TCCMSSchedules::WantFixedFeeAttributes() const
{
    const TClaim1* C = Claim();
    return C && !(C->OmitFixedFee() && C->OmitFixedFeeAttributes()) && (HasPFLRS() || HasCPGFS());
}

// ---- Building ------------------------------------------------------------------

std::unique_ptr<TExportingPart> TCCMSSchedules::CreatePart(TGridItem* Pt)
{
    auto New = std::make_unique<TCCMSPart>(this);
    // The narrative assignment comes from the bill part's own export settings. An item that is not
    // a TPart leaves the new part with its default.
    if (auto* BillPart = dynamic_cast<TPart*>(Pt))
        New->SetPartNarrativeAssignment(BillPart->Options()->ExportSettings()->CLAIM1PartNarrativeAssignment());
    return New;
}

std::unique_ptr<TExportingSchItem> TCCMSSchedules::CreateLine(TGridObject* Parent, int32_t NaturalOrder,
                                                              TGridList* ParentList, TkrDataType DT)
{
    return std::make_unique<TCCMSSchItem>(Parent, NaturalOrder, ParentList, DT);
}

// Makes a part that has no bill part behind it, as CreateNewPartForAssCosts needs. The list takes
// ownership and the returned pointer is borrowed.
TCCMSPart* TCCMSSchedules::NewPart(uint8_t Nature)
{
    auto* P = static_cast<TCCMSPart*>(Parts()->Append(std::make_unique<TCCMSPart>(this)));
    P->SetNatureOfProceedings(Nature);
    // Set after the append, so part numbers count from 1: the first part added finds a count of 1.
    P->SetPartNo(PartCount());
    return P;
}

// Matches on nature of proceedings alone, so bill parts of the same nature share one claim part.
// The data type and the first flag play no role here. Null comes back for an item that is not a
// TPart, or when nothing matches and creation was not asked for.
TExportingPart* TCCMSSchedules::FindPart(TGridItem* Pt, TkrDataType, bool, bool CreateIfNotFound)
{
    auto* B = dynamic_cast<TPart*>(Pt);
    if (!B)
        return nullptr;
    for (int I = 0; I < PartCount(); ++I)
        if (TCCMSPart* P = CCMSPart(I); P && P->NatureOfProceedings() == B->NatureOfProceedings())
            return P;
    if (!CreateIfNotFound)
        return nullptr;
    std::unique_ptr<TExportingPart> New = CreatePart(B);
    auto* P = static_cast<TCCMSPart*>(Parts()->Append(std::move(New)));
    P->SetNatureOfProceedings(B->NatureOfProceedings());
    P->SetPartNo(PartCount());
    // The court type is taken from the bill part that first caused the claim part to be made.
    // Later bill parts of the same nature return earlier, through the loop, and leave it as it is.
    P->SetLACourtType(B->LACourtType());
    P->SetLACourtTypeStr(B->LACourtTypeCCMSStr());
    return P;
}

// The requested nature is ignored and cnpAny passed on, because one set of schedules holds a part
// for each nature and cannot be tied to a single one.
void TCCMSSchedules::SetNatureOfProceedings(uint8_t) { TClaim1Schedules::SetNatureOfProceedings(cnpAny); }

void TCCMSSchedules::AddPartDetails(TGridItem* Ob)
{
    TClaim1Schedules::AddPartDetails(Ob);
    auto* B = dynamic_cast<TPart*>(Ob);
    if (!B)
        return;
    const uint8_t N = B->NatureOfProceedings();
    // The comparison with cnpMentalHealth relies on the order of the nature constants. A nature
    // added after it would be left out of the court details until this test is changed.
    if (N == cnpAny || N == cnpTribunals || N > cnpMentalHealth)
        return;
    // Each qualifying part overwrites the court type, so the last one fed wins, whereas the lower
    // and higher court flags accumulate and may both be true.
    FLACourtType = B->LACourtTypeCCMSStr();
    switch (B->LACourtType()) {
    case lctCountyCourt:
    case lctMagistratesCourt:
    case lctFamilyCJ:
    case lctFamilyOJ: FHasLowerCourts = true; break;
    // Any court type not named above counts as a higher court, including one added to the
    // enumeration later.
    default: FHasHigherCourts = true; break;
    }
}

// Disbursements other than counsel's are split here between the experts list and the ordinary
// disbursements list of the same part. Counsel's fees, other work and parts that are not
// TCLAIM1Part follow the base class's routing.
TGridList* TCCMSSchedules::TargetList(TExportingPart* EP, TkrDataType DT, TGridItem* Work, TRateClass RC,
                                      TGridObject*& EP2)
{
    if (auto* D = dynamic_cast<TDisbursement*>(Work); D && !D->Counsel())
        if (auto* P = dynamic_cast<TCLAIM1Part*>(EP)) {
            // The out parameter has to be set on this early return too, since the base class call
            // that would otherwise deal with it is skipped.
            EP2 = EP;
            return D->ExpertFees() ? P->ExpertsList() : P->DisbsList();
        }
    return TClaim1Schedules::TargetList(EP, DT, Work, RC, EP2);
}

// The base class can veto first; this override only narrows its answer. Items that are not
// attendances, and attendances without a lump sum, pass without looking at the claim.
bool TCCMSSchedules::WantedForExport(TGridItem* Ob, TkrDataType DT)
{
    if (!TClaim1Schedules::WantedForExport(Ob, DT))
        return false;
    // CCMS takes lump sums only on a high-cost case.
    auto* A = dynamic_cast<TAttendance*>(Ob);
    if (!A || !A->HasLumpSum())
        return true;
    const TClaim1* C = Claim();
    return C && C->HCCCosts();
}

// A missing fee counts as wanted. The lump sum type refused here is the one ValidateCDFees warns
// the user about before the export.
bool TCCMSSchedules::WantCDFee(TCDFee* Fee) { return !Fee || Fee->FeeType() != cfLumpSumProfit; }

bool TCCMSSchedules::FASApplies() const
{
    // A pre-HCC bill rules FAS out unless its BillForPreHCCFF setting is on as well. In every
    // other case the base class decides.
    if (const TClaim1* C = Claim(); C && C->BillForPreHCC() && !C->BillForPreHCCFF())
        return false;
    return TClaim1Schedules::FASApplies();
}

// Two separate results: the part's details are added only if its nature is the assessed one, while
// the return value depends on the claim type alone. A part of another nature can therefore return
// true with nothing added.
bool TCCMSSchedules::FeedAssessedGridPart(TPart* Part)
{
    const TClaim1* C = Claim();
    if (!C || !Part || !C->WantCostsFromAssessedGrid())
        return false;
    if (Part->NatureOfProceedings() == C->AssessedNatureOfProceedings())
        AddPartDetails(Part);
    return C->ClaimType() == cctCourt || C->ClaimType() == cctCourtBillSummary;
}

bool TCCMSSchedules::StopsAfterFAS() const
{
    const TClaim1* C = Claim();
    return C && (C->ClaimType() == cctCourtWithFAS || C->ClaimType() == cctCourtBillSummaryFAS);
}

// ---- Events ----------------------------------------------------------------------

bool TCCMSSchedules::AddProc(TGridItem* Ob)
{
    auto* Step = dynamic_cast<TProceduralStep*>(Ob);
    if (!Step)
        return false;
    auto* Events = dynamic_cast<TProcStepEvent*>(Step->Events());
    TClaim1* C = Claim();
    if (!Events || !Events->Enabled() || !C || !C->HCCEvents())
        return true;
    auto* B = dynamic_cast<TPart*>(Step->FindOwner(u"TPart"));
    if (!B)
        return false;
    // The part is created on demand, before the plan is known, so a bill without a case plan can
    // still gain a part here although no event line follows.
    auto* P = static_cast<TCCMSPart*>(FindPart(B, dtProcSteps, false, true));
    TCasePlan* Plan = CurrentCasePlan(dynamic_cast<TBill*>(B->FindOwner(u"TBill")));
    // Zero unless VAT is effectively enabled on the bill part. Worked out once, as the lines of
    // one step share it.
    const Currency VatRate = B->VAT()->EffectivelyEnabled() ? B->VAT()->Amount() : Currency();
    auto AddLine = [&](TAdvocateEvent* Adv, const TEventRate* Rate, bool Uplift) {
        // Tested before the line is built, so an advocate without a rate uses up no consecutive
        // number and leaves the VHCC flags alone.
        if (!Rate)
            return;
        auto Made = std::make_unique<TCCMSSchItem>(P, C->NextConsecutiveNumber(), P->Items(), dtProcSteps);
        // The part's list owns the line from here on; Line is a borrowed pointer used to fill it
        // in.
        auto* Line = static_cast<TCCMSSchItem*>(P->Items()->Append(std::move(Made)));
        FFlags.HasVHCC = true;
        P->Flags().HasVHCC = true;
        Line->SetFeeScheme(cfsVHCC);
        Line->SetFeeEarnerName(Adv->Name());
        Line->SetFeeEarnerInitials(Adv->Initials());
        Line->SetCLS(true);
        Line->Date()->Assign(Step->DateF());
        Line->SetActivity(Events->Activity());
        Line->SetDescription(Step->BriefDescription().isEmpty() ? Step->Description() : Step->BriefDescription());
        Line->SetVATRate(VatRate);
        // Both numbers are list positions as ListIndex gives them, not the claim's part number. A
        // bill part at index 0 and a step at index 2 give "Events, Pt:0, Prc:2".
        Line->SetLineRef(QStringLiteral("Events, Pt:") + Numbered(B->ListIndex()) + QStringLiteral(", Prc:")
                         + Numbered(Step->ListIndex()));
        // Outside a solicitor-advocate plan "with counsel" is priced as the
        // attendance it is shown as.
        const TEventType Kind =
            Adv->EventType() == etWithCounsel && !Plan->IsSolicitorAdvocate() ? etAttendance : Adv->EventType();
        // The price depends on the kind of attendance chosen above and the type of event. The
        // lambda reads Plan without a test, so it may be called only inside the check on P and
        // Plan below.
        Currency Amount = Rate->EventRate(Kind, Events->ProcEventType());
        if (Uplift)
            Amount = Amount * Currency::FromRaw(10500);
        Line->SetRate(Amount);
        Line->SetTime(60);
    };
    if (P && Plan) {
        // The solicitor needs only to be enabled, while junior and leading counsel also need the
        // plan to say that their events are billed as the solicitor's. The call order sets the
        // order and the numbering of the lines.
        if (TAdvocateEvent* Sol = Events->Solicitor(); Sol->Enabled())
            AddLine(Sol, Plan->SolicitorEventRate(Sol->RateIndex()), Plan->SolicitorEventsUplift());
        if (TAdvocateEvent* Jun = Events->JuniorCounsel(); Jun->Enabled() && Plan->JuniorCounselEventsBillAsSolicitor())
            AddLine(Jun, Plan->JuniorEventRate(Jun->RateIndex()), Plan->JuniorCounselEventsUplift());
        if (TAdvocateEvent* Lead = Events->LeadingCounsel();
            Lead->Enabled() && Plan->LeadingCounselEventsBillAsSolicitor())
            AddLine(Lead, Plan->LeaderEventRate(Lead->RateIndex()), Plan->LeadingCounselEventsUplift());
    }
    // Disbursements on the step make the result true even if its events were fully turned into
    // lines above.
    const bool HasDisbs = Step->Disbursements() && Step->Disbursements()->Count() > 0;
    return C->ClaimType() == cctHCCEventsFAS || Step->CounselFGF() || HasDisbs;
}

// ---- Assessed costs ----------------------------------------------------------------

void TCCMSSchedules::AddAssessedCosts()
{
    TClaim1Schedules::AddAssessedCosts();
    const TClaim1* C = Claim();
    if (!C)
        return;
    const uint8_t N = C->AssessedNatureOfProceedings();
    if (N < cnpCare2007 || N > cnpDomesticAbuse2010)
        return;
    // If all three assessed figures are zero the parts keep what they have, rather than being
    // overwritten with zeros.
    if (C->AssNetProfitLessAdv().IsZero() && C->AssNetEnh().IsZero() && C->AssCosts().IsZero())
        return;
    for (int I = 0; I < PartCount(); ++I)
        if (TCCMSPart* P = CCMSPart(I); P && P->NatureOfProceedings() == N) {
            P->SetNetProfitLessAdv(C->AssNetProfitLessAdv());
            P->SetNetProfitLessAdvEnh(C->AssNetProfitLessAdv());
        }
}

// The new part takes the assessed nature, so the search by nature in AddAssessedCosts can find it.
// Null without a claim.
TCLAIM1Part* TCCMSSchedules::CreateNewPartForAssCosts()
{
    const TClaim1* C = Claim();
    return C ? NewPart(C->AssessedNatureOfProceedings()) : nullptr;
}

// Writes each assessed item as a summary line in the part's assessed costs list. Profit, advocacy
// and enhancement go out in disbursement form too, with the net in the disbursement field and the
// DISB fee scheme. Category and flag depend on the claim's assessed nature, so they are settled
// once before the loop.
void TCCMSSchedules::AfterAssDisbsCalc(TCLAIM1Part* Part)
{
    TClaim1* C = Claim();
    auto* P = dynamic_cast<TCCMSPart*>(Part);
    if (!C || !P)
        return;
    QString Category;
    // Points to the scheme flag to raise, and stays null for natures that have none. It is applied
    // inside the loop, so a claim with no assessed items raises no scheme flag.
    bool TCCMSSchemeFlags::*Flag = nullptr;
    switch (C->AssessedNatureOfProceedings()) {
    case cnpCare2007:
    case cnpCare2010: Category = QStringLiteral("Public Law Children"); break;
    case cnpPublicLaw2010:
        if (C->OtherPublicLaw2010Settings() && C->OtherPublicLaw2010Settings()->FamilyRates()) {
            Category = QStringLiteral("Prescribed Hourly Rates");
            Flag = &TCCMSSchemeFlags::HasPrescHR;
        } else {
            Category = QStringLiteral("Care Remuneration Hourly Rates");
            Flag = &TCCMSSchemeFlags::HasCareHR;
        }
        break;
    case cnpChildren2010: Category = QStringLiteral("Private Law Children"); break;
    case cnpFinance2010: Category = QStringLiteral("Finance"); break;
    case cnpDomesticAbuse2010: Category = QStringLiteral("Domestic Abuse"); break;
    case cnpPrivatelaw:
        Category = QStringLiteral("Prescribed Hourly Rates");
        Flag = &TCCMSSchemeFlags::HasPrescHR;
        break;
    case cnpNonFamily: Flag = &TCCMSSchemeFlags::HasNonFamHR; break;
    case cnpTribunals: Flag = &TCCMSSchemeFlags::HasFTT; break;
    case cnpImmigration: Flag = &TCCMSSchemeFlags::HasImmigration; break;
    case cnpMentalHealth: Flag = &TCCMSSchemeFlags::HasMentalHealth; break;
    default: break;
    }
    // The non-family natures each have their own flag from the switch but share this category. The
    // range test depends on cnpNonFamily to cnpMentalHealth being consecutive constants.
    if (C->AssessedNatureOfProceedings() >= cnpNonFamily && C->AssessedNatureOfProceedings() <= cnpMentalHealth)
        Category = QStringLiteral("Non Family Hourly Rates");
    TkrList* Items = C->AssItems();
    for (int I = 0; Items && I < Items->Count(); ++I) {
        auto* A = dynamic_cast<TClaim1Ass*>(Items->GetItem(I));
        if (!A)
            continue;
        // The number is the item's place in the claim's list, not a count of lines written. With
        // profit, advocacy and expert items at 0, 1 and 2 on a cctCourtWithFAS claim, the
        // references are "Assessed Profit (0)" and "Assessed Expert (2)".
        const QString No = QStringLiteral(" (") + Numbered(I) + QLatin1Char(')');
        QString Ref;
        QString Activity;
        switch (A->WorkType()) {
        case awtProfit:
            Ref = QStringLiteral("Assessed Profit") + No;
            Activity = QStringLiteral("Profit Costs (Summary)");
            break;
        case awtAdv:
            // This continue moves on to the next item of the loop, not out of the switch, and
            // comes before a consecutive number is drawn, so the skipped advocacy leaves no gap in
            // the line numbers.
            if (C->ClaimType() == cctCourtWithFAS)
                continue;
            Ref = QStringLiteral("Assessed Advocacy") + No;
            Activity = QStringLiteral("Advocacy Costs (Summary)");
            break;
        case awtEnh:
            Ref = QStringLiteral("Assessed Enhancement") + No;
            Activity = QStringLiteral("Profit Costs (Summary)");
            break;
        case awtCofA:
            Ref = QStringLiteral("Costs of Assessment") + No;
            Activity = QStringLiteral("Court Assess Cost LA");
            break;
        case awtExpert:
            Ref = QStringLiteral("Assessed Expert") + No;
            Activity = QStringLiteral("Disbursements (Summary)");
            break;
        case awtOtherDisbs:
            Ref = QStringLiteral("Assessed Disbs") + No;
            Activity = QStringLiteral("Disbursements (Summary)");
            break;
        }
        auto Made = std::make_unique<TCCMSSchItem>(P, C->NextConsecutiveNumber(), P->AssessedCosts(), dtFiles);
        auto* Line = static_cast<TCCMSSchItem*>(P->AssessedCosts()->Append(std::move(Made)));
        Line->SetLineRef(Ref);
        Line->SetActivity(Activity);
        Line->SetDisbursement(A->Net());
        Line->SetVATAmount(A->Vat());
        Line->SetFeeScheme(cfsDISB);
        Line->SetFeeEarnerInitials(C->RoutineFEEx());
        Line->Date()->SetDate(C->RoutineDateEx());
        Line->SetWorkType(ewtDisb);
        // The item stores amounts and no rate, so the rate is worked back from net and VAT.
        Line->SetVATRate(DeduceVatRate(A->Net(), A->Vat(), std::nullopt));
        FFlags.HasDisbs = true;
        Line->SetCategoryOfWork(Category);
        if (Flag)
            FFlags.*Flag = true;
    }
}

// ---- Calculation ---------------------------------------------------------------------

void TCCMSSchedules::Calculate(bool CalcCDFees, TkrDataType DT)
{
    // The claim's totals are the sums of its parts (AfterCalculatePart);
    // none of the paper claim's columns, counsel lines, assessed figures or
    // claim-level fixed fee take part.
    SetClaimTotals(Currency(), Currency(), Currency(), Currency());
    TExportingSchedules::Calculate(CalcCDFees, DT);
}

// Adds one calculated part to the claim's running totals and notes which natures, fixed fees and
// FAS work are present. It must run once per part in a calculation, as a repeat would count the
// part twice.
void TCCMSSchedules::AfterCalculatePart(TExportingPart* Pt)
{
    TClaim1Schedules::AfterCalculatePart(Pt);
    auto* P = dynamic_cast<TCCMSPart*>(Pt);
    if (!P)
        return;
    SetClaimTotals(NetProfit() + P->NetProfit(), NetDisbs() + P->NetTotalDisbs(), ProfitVat() + P->ProfitVat(),
                   DisbsVat() + P->TotalDisbsVat());
    P->Flags().OrInto(FFlags);
    // The notes below are only ever switched on here, so several parts of one nature combine with
    // "or". Clear switches them off again; Calculate resets the totals but not these.
    const bool FixedFee = P->FixedFeeCase();
    const bool FAS = P->HasFAS();
    switch (P->NatureOfProceedings()) {
    case cnpCare2007:
        FHasCare2007 = true;
        FHasCare2007FixedFees = FHasCare2007FixedFees || FixedFee;
        break;
    case cnpCare2010:
        FHasCare2010 = true;
        FHasCare2010FixedFees = FHasCare2010FixedFees || FixedFee;
        FHasFASCare2010 = FHasFASCare2010 || FAS;
        break;
    // For this nature only FAS is noted, and ValidateAspectSettings has no row for it.
    case cnpPublicLaw2010: FHasFASPublicLaw2010 = FHasFASPublicLaw2010 || FAS; break;
    case cnpChildren2010:
        FHasChildren2010 = true;
        FHasChildren2010FixedFees = FHasChildren2010FixedFees || FixedFee;
        FHasFASChildren2010 = FHasFASChildren2010 || FAS;
        break;
    case cnpFinance2010:
        FHasFinance2010 = true;
        FHasFinance2010FixedFees = FHasFinance2010FixedFees || FixedFee;
        FHasFASFinance2010 = FHasFASFinance2010 || FAS;
        break;
    case cnpDomesticAbuse2010:
        FHasDomesticAbuse2010 = true;
        FHasDomesticAbuse2010FixedFees = FHasDomesticAbuse2010FixedFees || FixedFee;
        FHasFASDomesticAbuse2010 = FHasFASDomesticAbuse2010 || FAS;
        break;
    default: break;
    }
}

// Finds the cache entry shared by the records of one list, which LineRef and WorkOrderOf use to
// avoid working out the same values for each neighbour. Null means the record must be handled on
// its own.
TCCMSSchedules::TListPlace* TCCMSSchedules::PlaceOf(TGridObject* Record)
{
    TGridObject* Up = Record ? Record->Parent() : nullptr;
    if (!Up || !Up->IsList())
        return nullptr;
    // A part, step or party work is its own owner in a reference, so it
    // shares nothing with its neighbours.
    const TkrClassInfo* Class = &Record->ClassType();
    if (Class == &TPart::StaticClass() || Class == &TProceduralStep::StaticClass()
        || Class == &TPartyWork::StaticClass())
        return nullptr;
    auto* List = static_cast<TGridList*>(Up);
    if (List != FLastPlaceList) {
        // Remembers the last list's entry to save a lookup. The pointer reaches into FPlaces, so
        // it relies on entries staying put as others are added, and must be dropped whenever
        // FPlaces is cleared.
        FLastPlace = &FPlaces[List];
        FLastPlaceList = List;
    }
    return FLastPlace;
}

// Gives the record's index in its parent list, or -1 if it has no list or is not found there.
int TCCMSSchedules::RecordPosition(TGridObject* Record)
{
    TGridObject* Up = Record ? Record->Parent() : nullptr;
    if (!Up || !Up->IsList())
        return -1;
    auto* List = static_cast<TGridList*>(Up);
    // The bill is fed in order: the record asked for is mostly the last one
    // again or the one after it.
    if (List == FLastList) {
        // After a hit at 7, positions 7 and 8 are tried before any search. After a failed search
        // the remembered position is -1, so the lower bound test skips it and index 0 is tried.
        for (int At : {FLastPosition, FLastPosition + 1})
            if (At >= 0 && At < List->Count() && List->GetItem(At) == Record) {
                FLastPosition = At;
                return At;
            }
    }
    FLastList = List;
    FLastPosition = SearchedPosition(List, Record);
    return FLastPosition;
}

int TCCMSSchedules::SearchedPosition(TGridList* List, TGridObject* Record)
{
    // What a list holds is a list item. A short list is quicker searched
    // than remembered.
    constexpr int Searched = 64;
    if (List->Count() < Searched)
        return List->IndexOf(static_cast<TGridItem*>(Record));
    auto& Positions = FPlaces[List].Positions;
    // The index is rebuilt when the number of items changes. A reordering or a swap that keeps the
    // count is not noticed, so a long list must keep its order until Clear.
    if (int(Positions.size()) != List->Count()) {
        Positions.clear();
        Positions.reserve(size_t(List->Count()));
        for (int I = 0; I < List->Count(); ++I)
            Positions.emplace(List->GetItem(I), I);
    }
    const auto At = Positions.find(Record);
    return At == Positions.end() ? -1 : At->second;
}

// The text common to a list is built once per data type, then the record's position is added: the
// third record of a list ends in ", ID:2". Records without a shared place get their whole
// reference from CCMSLineRef.
QString TCCMSSchedules::LineRef(TkrDataType DT, TGridObject* Record)
{
    TListPlace* Place = PlaceOf(Record);
    if (!Place)
        return kr::CCMSLineRef(DT, Record, true, this);
    auto [Found, Made] = Place->Refs.try_emplace(int(DT));
    if (Made)
        Found->second = kr::CCMSLineRef(DT, Record, false, this);
    return Found->second + QStringLiteral(", ID:") + QString::number(RecordPosition(Record));
}

int64_t TCCMSSchedules::WorkOrderOf(TKRWork* Record)
{
    TListPlace* Place = PlaceOf(Record);
    if (!Place)
        return Record->WorkOrder();
    // A record's work order differs from its list neighbours' only by its
    // position in the list.
    if (!Place->HasOrder) {
        // Subtracting the position gives the order of the list's start. A record at position 3
        // with order 1203 gives a base of 1200, and the one at position 5 then gets 1205 without
        // being asked. A record that is not found counts as position 0.
        Place->OrderBase = Record->WorkOrder() - std::max(0, RecordPosition(Record));
        Place->HasOrder = true;
    }
    return Place->OrderBase + std::max(0, RecordPosition(Record));
}

// Keeps one prepared date and copies it to each line, building it again only when the claim's
// routine date changes or Clear has dropped it.
void TCCMSSchedules::AssignRoutineDate(TCCMSSchItem* Line, const TClaim1* C)
{
    const double Value = C->RoutineDateEx();
    if (!FRoutineDate || FRoutineDateValue != Value) {
        // Read as the line's own date would be; afterwards only copied.
        FRoutineDate = std::make_unique<TExportDate>(Line);
        FRoutineDate->SetDate(Value);
        FRoutineDateValue = Value;
    }
    Line->Date()->Assign(FRoutineDate.get());
}

void TCCMSSchedules::Clear()
{
    TClaim1Schedules::Clear();
    // The cache is keyed by list and record addresses. Kept beyond a clear, it could answer for a
    // new list that happens to be allocated at an old address. The remembered pointers and
    // position go with it for the same reason.
    FPlaces.clear();
    FLastPlaceList = nullptr;
    FLastPlace = nullptr;
    FLastList = nullptr;
    FLastPosition = -1;
    FRoutineDate.reset();
    // The court type and the common settings stay for the writer.
    const QString Court = FLACourtType;
    TClaim12010Settings* Common = FCommonSettings;
    FFlags = TCCMSSchemeFlags();
    FHasCare2007 = FHasDomesticAbuse2010 = FHasChildren2010 = FHasFinance2010 = FHasCare2010 = false;
    FHasFASFinance2010 = FHasFASCare2010 = FHasFASDomesticAbuse2010 = FHasFASChildren2010 = FHasFASPublicLaw2010 =
        false;
    FHasChildren2010FixedFees = FHasFinance2010FixedFees = FHasCare2010FixedFees = FHasDomesticAbuse2010FixedFees =
        FHasCare2007FixedFees = false;
    FHasLowerCourts = FHasHigherCourts = false;
    FLACourtType = Court;
    FCommonSettings = Common;
}

// ---- Checks before an export -------------------------------------------------------

bool TCCMSSchedules::DisbsOnly() const
{
    const TCCMSSchemeFlags& F = FFlags;
    return F.HasDisbs
        && !(F.HasNonFamHR || F.HasMentalHealth || F.HasImmigration || F.HasFTT || F.HasVHCC || F.HasFAS
             || F.HasCareHR || F.HasCPGFS || F.HasPrescHR || F.HasPFLRS);
}

// Looks at the ordinary disbursements lists alone; experts' fees and assessed costs sit in lists
// of their own and do not count.
bool TCCMSSchedules::HasDisbsInList() const
{
    for (int I = 0; I < PartCount(); ++I)
        if (TCCMSPart* P = CCMSPart(I); P && P->DisbsList()->Count() > 0)
            return true;
    return false;
}

// Chooses the common settings for the claim and checks that the natures with fixed fees agree on
// them. It reads the notes made by AfterCalculatePart, so the parts must be calculated first.
// FCommonSettings is set even when the check fails, and stays null when fixed fee attributes are
// not wanted.
bool TCCMSSchedules::ValidateAspectSettings()
{
    FCommonSettings = nullptr;
    TClaim1* C = Claim();
    if (!C || !WantFixedFeeAttributes())
        return true;
    struct TNature
    {
        TClaim12010Settings* Settings;
        bool FixedFees;
        bool Present;
        uint8_t Nature;
    };
    // The order matters: the first row with fixed fees supplies the common settings and is the one
    // the others are compared with.
    const TNature Natures[] = {
        {C->Care2007Settings(), FHasCare2007FixedFees, FHasCare2007, cnpCare2007},
        {C->Care2010Settings(), FHasCare2010FixedFees, FHasCare2010, cnpCare2010},
        {C->Children2010Settings(), FHasChildren2010FixedFees, FHasChildren2010, cnpChildren2010},
        {C->Finance2010Settings(), FHasFinance2010FixedFees, FHasFinance2010, cnpFinance2010},
        {C->DomesticAbuse2010Settings(), FHasDomesticAbuse2010FixedFees, FHasDomesticAbuse2010, cnpDomesticAbuse2010},
    };
    std::vector<TClaim12010Settings*> Compared;
    TClaim12010Settings* Fallback = nullptr;
    for (const TNature& N : Natures) {
        if (N.FixedFees) {
            Compared.push_back(N.Settings);
            if (!FCommonSettings)
                FCommonSettings = N.Settings;
        } else if (N.Present) {
            // A later row that is present replaces an earlier fallback, while an assessed nature
            // fills it only if still empty. With Care 2010 and Finance 2010 present and no fixed
            // fees, the fallback is Finance 2010.
            Fallback = N.Settings;
        } else if (C->ASsessedCosts() && C->AssessedNatureOfProceedings() == N.Nature && !Fallback) {
            Fallback = N.Settings;
        }
    }
    if (!FCommonSettings)
        FCommonSettings = Fallback;
    if (Compared.size() < 2)
        return true;
    bool Differs[4] = {};
    const TClaim12010Settings* First = Compared.front();
    // The finishing court is compared only when care or prescribed hourly rates are in the claim;
    // otherwise a difference in it does not stop the export.
    const bool CompareFinished = HasCareHR() || HasPrescHR();
    // Comparing each with the first is enough, since settings that all equal the first also equal
    // one another.
    for (size_t I = 1; I < Compared.size(); ++I) {
        const TClaim12010Settings* S = Compared[I];
        Differs[0] = Differs[0] || S->OtherProvidersActed() != First->OtherProvidersActed();
        Differs[1] = Differs[1] || S->NoOfClientsAtStart() != First->NoOfClientsAtStart();
        Differs[2] = Differs[2] || S->NoOfClientsRetained() != First->NoOfClientsRetained();
        Differs[3] = Differs[3] || (CompareFinished && S->Finished() != First->Finished());
    }
    // Indexed in step with Differs, so the two must keep the same order and length.
    static const char* const Names[] = {"Other Providers Acted", "No of Clients at Start", "No of Clients Retained",
                                        "Court in which the matter finished"};
    QString Lines;
    for (int I = 0; I < 4; ++I)
        if (Differs[I])
            Lines += QLatin1String(Names[I]) + QStringLiteral("\r\n");
    if (Lines.isEmpty())
        return true;
    Prompt().ShowMessage(
        QStringLiteral("The export cannot proceed because the program has detected that you are exporting work with "
                       "multiple apects but the settings for the aspects are inconsistent and may result in an "
                       "incorrect claim. The inconsistent values are:")
            + QStringLiteral("\r\n\r\n") + Lines + QStringLiteral("\r\n")
            + QStringLiteral("You should prepare separate CCMS claims where these settings differ."),
        TPromptKind::Information);
    return false;
}

// Asks for confirmation if any part's costs draftsman's fee is a lump sum, and returns false if
// the user declines. One such fee is enough, and the question is put once however many there are.
bool TCCMSSchedules::ValidateCDFees()
{
    bool LumpSumFee = false;
    for (const TCDFeeEntry& Entry : CDFees())
        if (Entry.Part && Entry.Part->Costs() && Entry.Part->Costs()->CDFee()
            && Entry.Part->Costs()->CDFee()->FeeType() == cfLumpSumProfit)
            LumpSumFee = true;
    if (!LumpSumFee)
        return true;
    const QString Text =
        QStringLiteral("The program has detected that you are exporting a CCMS file with a costs draftsman's fee "
                       "calculated as a lump sum profit cost. Because of the limitations in the structure of the "
                       "uploaded CCMS file, it is not possible to claim a costs draftsman's fee in this manner in a "
                       "CCMS file and this costs draftsman's fee will not be included.")
        + QStringLiteral("\r\n\r\n") + QStringLiteral("Do you want to continue?");
    return Prompt().Ask(Text, TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::Yes)
        == TPromptAnswer::Yes;
}

// One stage of a case plan's export: its events tally, the summary lines of
// a summarised future stage, the order of its lines, its counts and its
// RTF summary; and the small totals record of the staged templates.
#include "legalaid/caseplanschedules.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/classinfo.h"
#include "core/framework/ownercast.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/moneyhelpers.h"
#include "core/work/counsel.h"
#include "core/framework/tokenservices.h"
#include "export/model/exportingdocument.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanevents.h"
#include "legalaid/eventrates.h"
#include "legalaid/legalaidtypes.h"
#include "legalaid/procstepevents.h"
#include "writers/rtftypes.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

QString CPPMoney(Currency Amount) { return FormatMoneyPattern(Amount, QString(), 0); }

// The result is squeezed to -1, 0 or 1 because callers pass differences wider than the int a
// comparison returns; the sign of a wide difference could be lost if it were simply narrowed.
int CPPSign(int64_t Difference) { return Difference < 0 ? -1 : (Difference > 0 ? 1 : 0); }

// The cast is not checked at run time, so it belongs where the list's entries really are
// TCasePlanSchItem. Code that has to cope with other line types uses dynamic_cast and tests the
// result.
TCasePlanSchItem* CPPLine(TGridItem* Item) { return static_cast<TCasePlanSchItem*>(Item); }

// Misc type, then (both non-zero) category, then (both steps, sorted by
// date) date, then natural order.
int CPPEscapedOrder(TExportingSchItem* A, TExportingSchItem* B, bool ByDate, bool Top)
{
    // A line of another class, or a null one, counts as misc type 0 and so shares a place in the
    // order with ordinary lines of type 0 instead of being dropped.
    auto* LA = dynamic_cast<TCasePlanSchItem*>(A);
    auto* LB = dynamic_cast<TCasePlanSchItem*>(B);
    const int MA = LA ? LA->MiscType() : 0;
    const int MB = LB ? LB->MiscType() : 0;
    if (int R = CPPSign(MA - MB))
        return R;
    // Past the first test both types are equal, so this asks whether the pair is non-zero at all.
    // Lines of type 0 skip the category and go straight to their natural order.
    if (MA != 0 && MB != 0)
        if (int R = TExportingPart::CompareItemCategory(A, B))
            return R;
    if (MA == cpmProc && MB == cpmProc && ByDate)
        if (int R = TExportingPart::CompareItemDate(A, B, Top))
            return R;
    return TExportingPart::CompareItemNaturalOrder(A, B);
}

} // namespace

// ---- Summary lines ----------------------------------------------------------------------

const TkrClassInfo& TCasePlanTotalsItem::StaticClass()
{
    return kr::ClassInfoFor<TCasePlanTotalsItem, TExportingSchItem>("TCasePlanTotalsItem");
}
const TkrClassInfo& TCasePlanTotalsItem::ClassType() const { return StaticClass(); }

// Rounding comes first and the pence afterwards, so the carried pence land on a figure already in
// whole pence. A fee of 250.004 with a carried penny becomes 250.00 and then 250.01. Lump sums
// take no pence, matching the choice of line in CalculateItems, which passes lump sums over for
// counsel.
void TCasePlanTotalsItem::CalculateBasic()
{
    TExportingSchItem::CalculateBasic();
    if (WorkType() == ewtCounselAtts && !HasLumpSum())
        SetCounsel(RoundMoney(Counsel()) + FEnginePence);
}

// The same order as for counsel: the base result is rounded, then the pence are added. Rounding
// applies whatever the work type, but the pence reach the figure on profit lines alone, so a
// counsel line holding pence does not show them a second time as profit.
void TCasePlanTotalsItem::CalculateProfit()
{
    TExportingSchItem::CalculateProfit();
    FProfit = RoundMoney(FProfit);
    if (WorkType() == ewtProfit)
        FProfit += FEnginePence;
}

TExportingPart* TCasePlanTotalsItem::ExportingPart() const { return OwningPart(); }

// The const_cast is there so that a const line can call FindOwner; nothing is changed through it.
TCasePlanPart* TCasePlanTotalsItem::OwningPart() const
{
    return kr::OwnerCast<TCasePlanPart>(const_cast<TCasePlanTotalsItem*>(this)->FindOwner(u"TCasePlanPart"));
}

// ---- The part ----------------------------------------------------------------------------

TCasePlan* TCasePlanPart::OwningCasePlan() const
{
    return kr::OwnerCast<TCasePlan>(const_cast<TCasePlanPart*>(this)->FindOwner(u"TCasePlan"));
}

QString TCasePlanPart::PrevSolProfitStr() const { return CasePlanMoneyText(FPrevSolProfit); }
QString TCasePlanPart::PrevSolDisbsStr() const { return CasePlanMoneyText(FPrevSolDisbs); }
QString TCasePlanPart::PrevSolCounselStr() const { return CasePlanMoneyText(FPrevSolCounsel); }
QString TCasePlanPart::PrevSolTotalStr() const { return CasePlanMoneyText(PrevSolTotal()); }
QString TCasePlanPart::PrevSolVatProfitStr() const { return CasePlanMoneyText(FPrevSolVatProfit); }
QString TCasePlanPart::PrevSolVatDisbsStr() const { return CasePlanMoneyText(FPrevSolVatDisbs); }
QString TCasePlanPart::PrevSolVatCounselStr() const { return CasePlanMoneyText(FPrevSolVatCounsel); }
QString TCasePlanPart::PrevSolVatTotalStr() const { return CasePlanMoneyText(PrevSolVatTotal()); }

// Generates a const counter that walks Items() and counts the case plan lines whose event answers
// true to the named test. Other line classes fail the cast and are passed over. A line adds at
// most one to a counter, whatever number of tests it satisfies elsewhere.
#define KR_CP_PART_COUNT(Name, Test)                                                                                  \
    int32_t TCasePlanPart::Name() const                                                                               \
    {                                                                                                                 \
        int32_t N = 0;                                                                                                \
        for (int i = 0; i < Items()->Count(); ++i)                                                                    \
            if (auto* L = dynamic_cast<TCasePlanSchItem*>(Items()->GetItem(i)); L && L->Events()->Test())             \
                ++N;                                                                                                  \
        return N;                                                                                                     \
    }
// The header's list is expanded with the macro above, so a name and test added to that list get
// their body here. The helper macro is undefined straight after, to keep it out of the rest of the
// file.
KR_CASEPLAN_PART_COUNTS(KR_CP_PART_COUNT)
#undef KR_CP_PART_COUNT

namespace {
// Serves the counts whose test has to reach into one person's section of the event, which the
// single member call in the macro above cannot express. The test receives the whole event by
// reference.
template <class Test> int32_t CPPCountLines(const TExportingList* Items, Test T)
{
    int32_t N = 0;
    for (int i = 0; i < Items->Count(); ++i)
        if (auto* L = dynamic_cast<TCasePlanSchItem*>(Items->GetItem(i)); L && T(*L->Events()))
            ++N;
    return N;
}
} // namespace

int32_t TCasePlanPart::TotalSolicitorOverallEvents() const
{
    return CPPCountLines(Items(), [](const TProcStepEvent& E) { return E.Solicitor()->Enabled(); });
}
int32_t TCasePlanPart::TotalCounselJuniorOverallEvents() const
{
    return CPPCountLines(Items(), [](const TProcStepEvent& E) { return E.JuniorCounsel()->Enabled(); });
}
int32_t TCasePlanPart::TotalCounselLeaderOverallEvents() const
{
    return CPPCountLines(Items(), [](const TProcStepEvent& E) { return E.LeadingCounsel()->Enabled(); });
}
// Tests attendance, where the overall solicitor count tests whether the section is enabled, so the
// two totals can differ for the same lines.
int32_t TCasePlanPart::TotalSolicitorAttendanceEvents() const
{
    return CPPCountLines(Items(), [](const TProcStepEvent& E) { return E.Solicitor()->Attended(); });
}

// Adds the number of routine lines to the number of distinct category names in the list. Starting
// from an empty list, five routine lines spread over two categories give 5 + 2 = 7. With a list
// passed in, the caller also gets the names, and names already there count towards the result.
int32_t TCasePlanPart::RoutineCount(QStringList* Categories) const
{
    QStringList Own;
    QStringList& List = Categories ? *Categories : Own;
    int32_t N = 0;
    for (int i = 0; i < Items()->Count(); ++i) {
        auto* L = dynamic_cast<TExportingSchItem*>(Items()->GetItem(i));
        if (!L)
            continue;
        const TRateClass RC = L->RateClass();
        // The rate class alone decides what is routine; work type and amount play no part.
        if (RC != rcTC && RC != rcLO && RC != rcLI && RC != rcRLO && RC != rcEmail)
            continue;
        ++N;
        // The comparison is case sensitive, so names that differ in capitals count as two
        // categories.
        if (!List.contains(L->CategoryName(), Qt::CaseSensitive))
            List << L->CategoryName();
    }
    return N + int32_t(List.size());
}

// Empties the summary and event lists along with the base class's own contents. The two summary
// pence go too: they belong to the lines just removed, and if left they would be carried into the
// next set of summary lines by CalculateItems.
void TCasePlanPart::Clear()
{
    TExportingPart::Clear();
    for (TExportingList* List : {FSolicitorTotals.get(), FCounselTotals.get(), FEventsPrevSolHearings.get(),
                                 FEventsFAS.get(), FEventsBoltOns.get(), FEventsTravelBoltOns.get()})
        List->Clear();
    FHearingCount = 0;
    FSummaryProfitPence = Currency();
    FSummaryCounselPence = Currency();
}

// A bill part whose case plan export is switched off is refused before the general rules are
// asked. Anything that is not a TPart goes straight to the base class.
bool TCasePlanPart::IsExporting(TkrObj* Pt) const
{
    if (auto* BillPart = dynamic_cast<TPart*>(Pt);
        BillPart && BillPart->Options()->ExportSettings()->CasePlanExport() == etNotExported)
        return false;
    return TExportingPart::IsExporting(Pt);
}

// Tells whether another part of the same bill is sent to the same numbered case plan part while
// drawing its rates from a different source. Parts 1 and 2 both sent to part 3, with part 2
// borrowing rates and the two ultimate sources differing, give true.
bool TCasePlanPart::SharesPartWithOtherRates(TGridObject* Pt) const
{
    auto* BillPart = dynamic_cast<TPart*>(Pt);
    if (!BillPart || BillPart->Options()->ExportSettings()->CasePlanExport() != etSpecificPart)
        return false;
    auto* Bill = kr::OwnerCast<TBill>(BillPart->FindOwner(u"TBill"));
    if (!Bill)
        return false;
    const int32_t No = BillPart->Options()->ExportSettings()->Committed().CasePlanActualExportPart;
    for (int i = 0; i < Bill->Parts()->Count(); ++i) {
        auto* Other = dynamic_cast<TPart*>(Bill->Parts()->GetItem(i));
        if (!Other || Other == BillPart)
            continue;
        // Two parts that both use their own rates are not reported; at least one of the pair has
        // to borrow its rates.
        if (!(Other->UsesRatesFromAnotherPart() || BillPart->UsesRatesFromAnotherPart()))
            continue;
        const TPartExportSettings* S = Other->Options()->ExportSettings();
        if (Other->UltimateUseRatesFromPart() != BillPart->UltimateUseRatesFromPart()
            && S->CasePlanExport() == etSpecificPart && S->Committed().CasePlanActualExportPart == No)
            return true;
    }
    return false;
}

// Chooses the list that receives the line when the bill part is set to post case plan future work.
// Disbursements go to their own list if the plan separates future disbursements; other lines, and
// all lines when there is no plan, go to Items(). Every other bill part setting is left to the
// base class.
TGridList* TCasePlanPart::CDFeeList(TGridObject* Ob, TGridObject* Pt) const
{
    auto* BillPart = dynamic_cast<TPart*>(Pt);
    if (!BillPart || BillPart->Options()->ExportSettings()->CasePlanPart() != cppPostCasePlanFuture)
        return TExportingPart::CDFeeList(Ob, Pt);
    const TCasePlan* Plan = OwningCasePlan();
    auto* Line = dynamic_cast<TCasePlanSchItem*>(Ob);
    if (Line && Line->WorkType() == ewtDisb && Plan && Plan->SeparateFutureDisbs())
        return DisbsList();
    return Items();
}

// ---- The events tally ----------------------------------------------------------------------

void TCasePlanPart::CalculateEvents()
{
    // The tally runs in three passes: event lines into the tallies by rate, disbursement lines
    // into the fee, expense, expert and disbursement sums, then the FAS lines. It needs both an
    // owning plan and an owning bill; without the plan nothing is touched.
    TCasePlan* Plan = OwningCasePlan();
    if (!Plan)
        return;
    FBlankEscapedJuniorCounsel = FBlankEscapedLeadingCounsel = false;
    FBlankJuniorCounselExpenses = FBlankLeadingCounselExpenses = false;
    FBlankEscapedDisbs = false;
    FJuniorCounselTravelEvents = FJuniorCounselVatTravelEvents = Currency();
    FLeadingCounselTravelEvents = FLeadingCounselVatTravelEvents = Currency();
    auto* Bill = kr::OwnerCast<TBill>(FindOwner(u"TBill"));
    if (!Bill)
        return;
    // Builds one tally for each rate in the order of the plan's rates. That shared order is what
    // lets a line's rate index serve as the index into the tally list as well, so neither list may
    // be filtered or sorted on its own.
    auto Rebuild = [this](std::vector<std::unique_ptr<TCasePlanEvents>>& List, const auto& Rates, bool Uplift) {
        List.clear();
        for (const auto& Rate : Rates) {
            auto E = std::make_unique<TCasePlanEvents>(this);
            E->SetDescription(Rate->Description());
            E->SetUplift(Uplift);
            E->AddRates(Rate.get());
            List.push_back(std::move(E));
        }
    };
    Rebuild(FSolicitorEvents, Plan->SolicitorEventsRates(), Plan->SolicitorEventsUplift());
    Rebuild(FJuniorEvents, Plan->JuniorEventsRates(), Plan->JuniorCounselEventsUplift());
    Rebuild(FLeaderEvents, Plan->LeaderEventsRates(), Plan->LeadingCounselEventsUplift());
    // The negative test has to come first: an index of -1, converted to size_t, would become a
    // huge number. The upper bound is tested against the tally list itself, separately from the
    // plan's lookup of the rate.
    auto Valid = [](const auto& List, int Index) { return Index >= 0 && size_t(Index) < List.size(); };
    // Gives the account number of the counsel assigned to the event, or an empty string when the
    // bill has no counsel for that assignment.
    auto AccountOf = [Bill](const TAdvocateEvent* Adv) {
        const TCounsel* C = Bill->CounselFromCA(Adv->AssignmentIndex());
        return C ? C->AccountNumber() : QString();
    };
    for (int i = 0; i < Items()->Count(); ++i) {
        auto* Line = dynamic_cast<TCasePlanSchItem*>(Items()->GetItem(i));
        if (!Line)
            continue;
        // One line can feed three tallies, since solicitor, junior and leader each have their own
        // rate index. An index with no matching rate leaves out that person's share without
        // affecting the other two.
        const TProcStepEvent* E = Line->Events();
        const int SI = E->Solicitor()->RateIndex();
        if (const TSolicitorEventRate* R = Plan->SolicitorEventRate(SI); R && Valid(FSolicitorEvents, SI))
            FSolicitorEvents[size_t(SI)]->AddSolicitorEvent(Line, R, FPartType);
        const int JI = E->JuniorCounsel()->RateIndex();
        if (const TCounselEventRate* R = Plan->JuniorEventRate(JI); R && Valid(FJuniorEvents, JI))
            FJuniorEvents[size_t(JI)]->AddJuniorEvent(Line, R, FPartType, this, AccountOf(E->JuniorCounsel()), Plan);
        const int LI = E->LeadingCounsel()->RateIndex();
        if (const TCounselEventRate* R = Plan->LeaderEventRate(LI); R && Valid(FLeaderEvents, LI))
            FLeaderEvents[size_t(LI)]->AddLeaderEvent(Line, R, FPartType, this, AccountOf(E->LeadingCounsel()), Plan);
    }
    // Uplift and VAT are worked out once all lines are in, because they apply to the finished sums
    // of a tally and not to the single events.
    for (auto* List : {&FSolicitorEvents, &FJuniorEvents, &FLeaderEvents})
        for (auto& E : *List)
            E->CalculateUpliftAndVAT(VatRate());
    // Everything summed below starts afresh, so that a second calculation
    // gives the same figures as the first.
    SetTotalOtherDisbsCLS(Currency());
    SetTotalOtherDisbsCLSVat(Currency());
    SetTotalExpertCLS(Currency());
    SetTotalExpertCLSVat(Currency());
    for (Currency* Amount :
         {&FLeadingCounselFGFEvents, &FLeadingCounselVatFGFEvents, &FJuniorCounselFGFEvents,
          &FJuniorCounselVatFGFEvents, &FLeadingCounselExpensesEvents, &FLeadingCounselVatExpensesEvents,
          &FJuniorCounselExpensesEvents, &FJuniorCounselVatExpensesEvents, &FEventsFASNet, &FEventsFASVat,
          &FTotalExpertSubjectToVat, &FTotalExpertNotSubjectToVat, &FTotalOtherDisbsSubjectToVat,
          &FTotalOtherDisbsNotSubjectToVat})
        *Amount = Currency();
    FHasJuniorCounselFGFEvents = FHasLeadingCounselFGFEvents = false;
    FHasJuniorCounselExpensesEvents = FHasLeadingCounselExpensesEvents = false;
    FHasEventsFAS = false;
    // On an escaped stage a missing counsel fee is recorded in different flags from those used on
    // other stages.
    const bool Escaped = FPartType == cptEscaped;
    for (int i = 0; i < DisbsList()->Count(); ++i) {
        auto* Line = dynamic_cast<TExportingSchItem*>(DisbsList()->GetItem(i));
        if (!Line)
            continue;
        // Read once for all the cases below. The VAT amount is also what sorts expert fees and
        // disbursements into the subject and not subject totals.
        const Currency Vat = Line->VATAmount();
        const Currency Fee = Line->Counsel();
        const bool Leading = Line->Leader();
        auto* CPLine = dynamic_cast<TCasePlanSchItem*>(Line);
        switch (Line->WorkType()) {
        case ewtCounselDisb:
            // Counsel's disbursement lines divide twice: into expenses or other fees, and then
            // into leading or junior. A line that is not a TCasePlanSchItem cannot be marked as
            // expenses and so falls among the other fees. The has-flags are set even for a zero
            // fee, so a blank entry still counts as present.
            if (CPLine && CPLine->CounselExpenses()) {
                (Leading ? FLeadingCounselExpensesEvents : FJuniorCounselExpensesEvents) += Fee;
                (Leading ? FLeadingCounselVatExpensesEvents : FJuniorCounselVatExpensesEvents) += Vat;
                (Leading ? FHasLeadingCounselExpensesEvents : FHasJuniorCounselExpensesEvents) = true;
                if (Fee.IsZero()) {
                    if (Escaped)
                        (Leading ? FBlankEscapedLeadingCounsel : FBlankEscapedJuniorCounsel) = true;
                    else
                        (Leading ? FBlankLeadingCounselExpenses : FBlankJuniorCounselExpenses) = true;
                }
            } else {
                (Leading ? FLeadingCounselFGFEvents : FJuniorCounselFGFEvents) += Fee;
                (Leading ? FLeadingCounselVatFGFEvents : FJuniorCounselVatFGFEvents) += Vat;
                (Leading ? FHasLeadingCounselFGFEvents : FHasJuniorCounselFGFEvents) = true;
                if (Fee.IsZero() && Escaped)
                    (Leading ? FBlankLeadingCounselExpenses : FBlankJuniorCounselExpenses) = true;
            }
            break;
        // An amount is treated as not subject to VAT when its VAT comes to zero, whatever the
        // reason. Fees of 200 with VAT of 40 and 100 with none give 200 subject, 100 not subject,
        // and an overall total of 300 with VAT of 40.
        case ewtExpert:
            (Vat.IsZero() ? FTotalExpertNotSubjectToVat : FTotalExpertSubjectToVat) += Line->Expert();
            SetTotalExpertCLS(TotalExpertCLS() + Line->Expert());
            SetTotalExpertCLSVat(TotalExpertCLSVat() + Vat);
            if (Line->Expert().IsZero())
                Line->CLS() ? SetBlankTotalExpertCLS(true) : SetBlankTotalExpertIP(true);
            break;
        // Disbursements follow the same split as experts, into their own totals. A zero amount
        // sets a blank flag, chosen by whether the line is a CLS one, so that an entry not yet
        // priced can be told from no entry at all.
        case ewtDisb:
            (Vat.IsZero() ? FTotalOtherDisbsNotSubjectToVat : FTotalOtherDisbsSubjectToVat) += Line->Disbursement();
            SetTotalOtherDisbsCLS(TotalOtherDisbsCLS() + Line->Disbursement());
            SetTotalOtherDisbsCLSVat(TotalOtherDisbsCLSVat() + Vat);
            if (Line->Disbursement().IsZero())
                Line->CLS() ? SetBlankOtherDisbsCLS(true) : SetBlankOtherDisbsIP(true);
            break;
        default: break;
        }
    }
    for (int i = 0; i < FEventsFAS->Count(); ++i) {
        auto* Line = dynamic_cast<TExportingSchItem*>(FEventsFAS->GetItem(i));
        if (!Line)
            continue;
        // In the detailed form a line is calculated here first, because its profit and VAT are
        // read straight afterwards. In the short form the lump sum is the whole amount and the VAT
        // total stays at the zero set above.
        if (Plan->WantDetailedFAS()) {
            Line->Calculate();
            FEventsFASNet += Line->Profit();
            FEventsFASVat += Line->VATAmount();
        } else {
            FEventsFASNet += Line->LumpSum();
        }
        FHasEventsFAS = true;
    }
}

// ---- Calculating the lines ---------------------------------------------------------------------

void TCasePlanPart::CalculateItems()
{
    // The base class goes first, because both branches below work on its results: one adds VAT to
    // its totals, the other replaces its profit total.
    TExportingPart::CalculateItems();
    const TCasePlan* Plan = OwningCasePlan();
    // For this template the VAT of the lines is gathered by kind of work. Leaders are tested
    // before the plain counsel case, so what reaches the last branch is junior work. The return
    // means such a plan gets no summary lines, even if it is set to summarise future work.
    if (Plan && Plan->IsCCFSEventsTemplate()) {
        for (int i = 0; i < Items()->Count(); ++i) {
            auto* Line = dynamic_cast<TExportingSchItem*>(Items()->GetItem(i));
            if (!Line)
                continue;
            if (Line->WorkType() == ewtProfit)
                SetTotalProfitCLSVat(TotalProfitCLSVat() + Line->VATAmount());
            else if (Line->WorkType() == ewtCounselAtts && Line->Leader())
                SetTotalLeadingCounselCLSVat(TotalLeadingCounselCLSVat() + Line->VATAmount());
            else if (Line->WorkType() == ewtCounselAtts)
                SetTotalJuniorCounselCLSVat(TotalJuniorCounselCLSVat() + Line->VATAmount());
        }
        return;
    }
    // The plan's own switch decides, not the current bill's: a plan of
    // another bill is exported as it is set.
    if (FPartType != cptFuture || !Plan || !Plan->SummariseFutureWork())
        return;
    // The total is set again further down from the summary lines, so that the stage's total agrees
    // with the lines it prints.
    SetTotalProfitCLS(Currency());
    // Both lists are rebuilt from the detail lines. Without clearing them, a second calculation
    // would find the earlier summary lines and add the same time to them again.
    FSolicitorTotals->Clear();
    FCounselTotals->Clear();
    // Experts and disbursements are not summarised; PartSummary prints them singly from the
    // disbursements list.
    for (int i = 0; i < Items()->Count(); ++i)
        if (auto* Line = dynamic_cast<TExportingSchItem*>(Items()->GetItem(i));
            Line && Line->WorkType() != ewtExpert && Line->WorkType() != ewtDisb)
            AddToSummaryLines(Line);
    // Sorting waits until the merging is over. The keys are those that tell one profit summary
    // line from another, category first, and the stable sort leaves full ties in the order in
    // which they were first met.
    FSolicitorTotals->StableSort([](TGridItem* GA, TGridItem* GB) {
        auto* A = static_cast<TExportingSchItem*>(GA);
        auto* B = static_cast<TExportingSchItem*>(GB);
        if (int R = CompareItemCategory(A, B))
            return R;
        if (int R = CompareItemRateClass(A, B))
            return R;
        if (int R = CompareItemRate(A, B))
            return R;
        if (int R = CompareItemEnhRate(A, B))
            return R;
        return CompareItemLumpSum(A, B);
    });
    // Counsel's lines have no category key. Work type comes first, then seniority, rate class and
    // rate, so lines for the same kind of counsel stand together.
    FCounselTotals->StableSort([](TGridItem* GA, TGridItem* GB) {
        auto* A = static_cast<TExportingSchItem*>(GA);
        auto* B = static_cast<TExportingSchItem*>(GB);
        if (int R = CompareItemWorkType(A, B))
            return R;
        if (int R = CompareItemLeader(A, B))
            return R;
        if (int R = CompareItemRateClass(A, B))
            return R;
        if (int R = CompareItemRate(A, B))
            return R;
        return CompareItemLumpSum(A, B);
    });
    // Each list's largest summary line of timed work carries the pence the
    // bill's figure of the stage leaves from the lines (the first of equals).
    const auto Carry = [](TExportingList* List, Currency Pence, bool Profit) {
        TCasePlanTotalsItem* Into = nullptr;
        for (int i = 0; i < List->Count(); ++i)
            if (auto* Line = dynamic_cast<TCasePlanTotalsItem*>(List->GetItem(i))) {
                // Pence from an earlier run are taken off and the line recalculated before it is
                // compared, so that the choice rests on the plain amounts. Comparing the raw size
                // without its sign lets a large negative line qualify too.
                Line->SetEnginePence(Currency());
                Line->Calculate();
                const bool Timed = Profit ? Line->WorkType() == ewtProfit
                                          : Line->WorkType() == ewtCounselAtts && !Line->HasLumpSum();
                const auto Amount = [Profit](const TCasePlanTotalsItem* L) {
                    return std::abs((Profit ? L->Profit() : L->Counsel()).Raw());
                };
                if (Timed && (!Into || Amount(Line) > Amount(Into)))
                    Into = Line;
            }
        // With lines of 100.00 and 250.00 and one penny to place, the second becomes 250.01. If
        // the list has no timed line, the pence are not placed.
        if (Into && !Pence.IsZero()) {
            Into->SetEnginePence(Pence);
            Into->Calculate();
        }
    };
    Carry(FSolicitorTotals.get(), FSummaryProfitPence, true);
    Carry(FCounselTotals.get(), FSummaryCounselPence, false);
    // Summed after the pence are placed, so the total includes them.
    Currency Profit;
    for (int i = 0; i < FSolicitorTotals->Count(); ++i)
        if (auto* Line = dynamic_cast<TExportingSchItem*>(FSolicitorTotals->GetItem(i)))
            Profit += Line->Profit();
    SetTotalProfitCLS(Profit);
    // The total keeps the full sum while the limitation works on a separate figure. PartSummary
    // compares the two to decide whether to print the limited amount as well.
    Currency Actual = Profit;
    CLSLimitation()->IsLimited(Actual, lbCasePlan);
    SetActualProfitCLS(Actual);
}

namespace {

// The lines of one kind of work a part prints: their sum as rounded, their
// number and the largest, which carries the pence the bill's figure leaves
// from that sum.
struct TCPPTake
{
    Currency Lines;
    int64_t Count = 0;
    TExportingSchItem* Into = nullptr;
    Currency Largest;

    // Keeps the sum, the count and the largest line in one pass. The strict comparison means the
    // first of several equally large lines is kept, so the same input picks the same line again.
    void Add(TExportingSchItem* Line, Currency Amount)
    {
        Lines += Amount;
        ++Count;
        if (!Into || std::abs(Amount.Raw()) > std::abs(Largest.Raw())) {
            Into = Line;
            Largest = Amount;
        }
    }

    // The pence to carry, none where the bill's figure is not within half
    // a penny of each line and of each of the bill's rows.
    std::optional<Currency> Gap(Currency Engine, int64_t BillRows) const
    {
        // The tolerance is half a penny for each line and each bill row, plus one more half. Three
        // lines and two rows allow 6 halves, or 3p: a gap of 2p is returned and one of 4p gives no
        // value. A gap of zero with no lines is a valid result, whereas a non-zero gap with no
        // line to carry it is not.
        const Currency G = Engine - Lines;
        if (std::abs(G.Raw()) > (Count + BillRows + 1) * Currency::FromPence(1).Raw() / 2 || (!Into && !G.IsZero()))
            return std::nullopt;
        return G;
    }
};

} // namespace

// Fits the stage to the bill's own profit and counsel figures by placing small rounding
// differences on the largest lines. True means that the differences were within tolerance, or that
// there were none. False means at least one figure was left alone, though another may still have
// been adjusted.
bool TCasePlanPart::TakeEngineFigures(Currency Profit, Currency CounselAtts, int64_t BillRows)
{
    const TCasePlan* Plan = OwningCasePlan();
    const bool Events = Plan && Plan->IsEventsTemplate();
    // On an events plan just the escaped stage can take the bill's figures; the other stages
    // return before any line is touched.
    if (!Plan || (Events && FPartType != cptEscaped))
        return false;
    // The lines as rounded, without pence of an earlier take; the costs
    // draftsman's fee is the plan's own, not the bill's work. An events
    // plan's counsel's lines add to the accounts' fees each time they are
    // calculated: they are left to the schedules' own calculation.
    TCPPTake Work, Atts;
    for (TExportingList* List : {Items(), DisbsList()})
        for (int i = 0; i < List->Count(); ++i) {
            auto* Line = dynamic_cast<TCasePlanSchItem*>(List->GetItem(i));
            if (!Line || !Line->CLS() || Line->DataType() == dtCDFees || (Events && Line->WorkType() != ewtProfit))
                continue;
            // The earlier pence have to come off and the line be recalculated before it is
            // measured. Otherwise a second take would see the gap already closed, place zero pence
            // and lose the correction.
            Line->SetEnginePence(Currency());
            Line->Calculate();
            if (Line->WorkType() == ewtProfit)
                Work.Add(Line, Line->Profit());
            else if (Line->WorkType() == ewtCounselAtts && !Line->HasLumpSum())
                Atts.Add(Line, Line->Counsel());
        }
    // Profit and counsel's attendances are measured apart, each against its own number of lines,
    // so a failure in one does not stop the other from being carried.
    const auto ProfitGap = Work.Gap(Profit, BillRows);
    const auto AttsGap = Events ? std::optional<Currency>() : Atts.Gap(CounselAtts, BillRows);
    const auto Carry = [](const TCPPTake& K, const std::optional<Currency>& Gap) {
        // Into can be cast back without a test because the loop above adds nothing but
        // TCasePlanSchItem lines. With no gap to carry, the line keeps the zero pence it was given
        // before measuring.
        if (Gap && K.Into)
            static_cast<TCasePlanSchItem*>(K.Into)->SetEnginePence(*Gap);
    };
    Carry(Work, ProfitGap);
    // The one line that received pence is recalculated on its own, and the stage as a whole is
    // not, so counsel's lines are not calculated again here.
    if (Events) {
        if (ProfitGap && Work.Into)
            Work.Into->Calculate();
        return ProfitGap.has_value();
    }
    Carry(Atts, AttsGap);
    bool Same = ProfitGap && AttsGap;
    if (FPartType == cptFuture && Plan->SummariseFutureWork()) {
        // The stage prints its summary lines, each its time at its rate:
        // they carry the pence the bill's figure leaves from them.
        FSummaryProfitPence = Currency();
        FSummaryCounselPence = Currency();
        // The summary is first calculated with no pence, to learn what its lines come to by
        // themselves. The pence just put on the detail lines do not pass into them, since timed
        // lines are merged by time and rate and not by amount. Merging also changes the rounding:
        // the gap here can differ from that of the detail lines.
        Calculate();
        TCPPTake SumWork, SumAtts;
        for (int i = 0; i < FSolicitorTotals->Count(); ++i)
            if (auto* Line = dynamic_cast<TExportingSchItem*>(FSolicitorTotals->GetItem(i)))
                SumWork.Add(Line, Line->Profit());
        for (int i = 0; i < FCounselTotals->Count(); ++i)
            if (auto* Line = dynamic_cast<TExportingSchItem*>(FCounselTotals->GetItem(i));
                Line && Line->WorkType() == ewtCounselAtts && !Line->HasLumpSum())
                SumAtts.Add(Line, Line->Counsel());
        const auto SumProfitGap = SumWork.Gap(Profit, BillRows);
        const auto SumAttsGap = SumAtts.Gap(CounselAtts, BillRows);
        // A gap outside the tolerance is stored as zero, which leaves the summary lines at their
        // own rounded amounts, and the result below becomes false.
        FSummaryProfitPence = SumProfitGap.value_or(Currency());
        FSummaryCounselPence = SumAttsGap.value_or(Currency());
        Same = Same && SumProfitGap && SumAttsGap;
    }
    // Needed after the pence are set: it brings them into the lines and totals, and on a
    // summarised stage it rebuilds the summary lines with the pence just stored.
    Calculate();
    return Same;
}

// Merges one detail line into the summary line with the same terms, or starts a new one. Profit
// goes to the solicitor list and everything else to counsel's, so the caller has to hold back
// experts and disbursements.
void TCasePlanPart::AddToSummaryLines(TExportingSchItem* Source)
{
    const bool Profit = Source->WorkType() == ewtProfit;
    TExportingList* List = Profit ? FSolicitorTotals.get() : FCounselTotals.get();
    const bool Lump = Source->HasLumpSum();
    auto Matches = [&](const TExportingSchItem* S) {
        const TExportWorkType W = Source->WorkType();
        if (W == ewtCounselDisb || (W == ewtCounselAtts && Lump))
            return S->HasLumpSum() && S->WorkType() == ewtCounselDisb && S->Leader() == Source->Leader();
        // Timed counsel work merges when seniority, rate and rate class all agree. Two hours and
        // three hours at 150 in one class become a single line of five hours; an hour at 160
        // starts another line.
        if (W == ewtCounselAtts)
            return !S->HasLumpSum() && S->WorkType() == ewtCounselAtts && S->Leader() == Source->Leader()
                   && S->Rate() == Source->Rate() && S->RateClass() == Source->RateClass();
        if (W == ewtProfit && Lump)
            return S->HasLumpSum() && S->WorkType() == ewtProfit && S->CategoryName() == Source->CategoryName();
        // Timed profit needs the category and the enhanced rate to agree as well, because the
        // printed line shows them. Merging across different rates would leave no single rate at
        // which the added time could be priced.
        if (W == ewtProfit)
            return !S->HasLumpSum() && S->WorkType() == ewtProfit && S->CategoryName() == Source->CategoryName()
                   && S->Rate() == Source->Rate() && S->EnhRate() == Source->EnhRate()
                   && S->RateClass() == Source->RateClass();
        return false;
    };
    TExportingSchItem* Into = nullptr;
    for (int i = 0; i < List->Count() && !Into; ++i)
        if (auto* S = dynamic_cast<TExportingSchItem*>(List->GetItem(i)); S && Matches(S))
            Into = S;
    if (!Into) {
        // Without a document there is no running number to draw from, and the new line is numbered
        // 0.
        TExportingDocument* D = ExportingDocument();
        auto New = std::make_unique<TCasePlanTotalsItem>(this, D ? D->NextConsecutiveNumber() : 0, List, dtUnknown);
        // The terms that Matches compares are copied, so that later detail lines can find this
        // one. No amount is copied here: the step below adds it for new and existing lines alike,
        // which keeps the first source from being counted twice.
        New->SetRate(Source->Rate());
        New->SetEnhRate(Source->EnhRate());
        New->SetRateClass(Source->RateClass());
        New->SetWorkType(Source->WorkType());
        New->SetCategoryOrder(Source->CategoryOrder());
        New->SetCategoryName(Source->CategoryName());
        New->SetLeader(Source->Leader());
        // The list takes over ownership, leaving New empty, so from here the line is reached
        // through the pointer that Append returns.
        Into = static_cast<TExportingSchItem*>(List->Append(std::move(New)));
    }
    // Counsel's disbursements give their counsel fee and other lump lines their lump sum. Timed
    // lines add up time and not money, so the amount is worked out once, from the total time at
    // the rate.
    if (Source->WorkType() == ewtCounselDisb)
        Into->SetLumpSum(Into->LumpSum() + Source->Counsel());
    else if (Lump)
        Into->SetLumpSum(Into->LumpSum() + Source->LumpSum());
    else
        Into->SetTime(Into->Time() + Source->Time());
}

// ---- Sorting -------------------------------------------------------------------------------------

void TCasePlanPart::Sort()
{
    const TCasePlan* Plan = OwningCasePlan();
    if (!Plan)
        return;
    // Worked out ahead of the sorting, because the comparisons by date below depend on it.
    CalculateSortDates(Items(), true);
    TExportingDocument* Doc = ExportingDocument();
    const bool Top = Doc && Doc->BlankDatesToTop();
    const bool ByDate = ExportWizardOptions().SortByDate();
    auto Escaped = [ByDate, Top](TGridItem* A, TGridItem* B) {
        return CPPEscapedOrder(CPPLine(A), CPPLine(B), ByDate, Top);
    };
    if (Plan->IsEventsTemplate()) {
        if (FPartType == cptEscaped) {
            Items()->StableSort(Escaped);
            return;
        }
        // The other stages of an events plan go by date whether or not the wizard's sort by date
        // option is set; that option affects the misc type order alone. Lines of the same date
        // fall back to their natural order.
        Items()->StableSort([Top](TGridItem* A, TGridItem* B) {
            if (int R = CompareItemDate(CPPLine(A), CPPLine(B), Top))
                return R;
            return CompareItemNaturalOrder(CPPLine(A), CPPLine(B));
        });
        return;
    }
    switch (FPartType) {
    case cptPre:
    case cptPost:
        // There is no last key here. Lines equal in category, rate and enhanced rate keep their
        // present order because the sort is stable.
        Items()->StableSort([](TGridItem* A, TGridItem* B) {
            if (int R = CompareItemCategory(CPPLine(A), CPPLine(B)))
                return R;
            if (int R = CompareItemRate(CPPLine(A), CPPLine(B)))
                return R;
            return CompareItemEnhRate(CPPLine(A), CPPLine(B));
        });
        break;
    case cptFuture:
    case cptEscaped: Items()->StableSort(Escaped); break;
    case cptCosts:
        Items()->StableSort([](TGridItem* A, TGridItem* B) {
            auto* LA = dynamic_cast<TCasePlanSchItem*>(A);
            auto* LB = dynamic_cast<TCasePlanSchItem*>(B);
            // The first number is widened before the subtraction so that two distant part numbers
            // cannot overflow. Lines from part 2 come before those from part 5, and lines of the
            // same part keep their natural order.
            if (int R = CPPSign(int64_t(LA ? LA->OriginalPart() : 0) - (LB ? LB->OriginalPart() : 0)))
                return R;
            return CompareItemNaturalOrder(CPPLine(A), CPPLine(B));
        });
        break;
    // The previous solicitor's lines stay in the order in which they were added.
    case cptPrevSol: break;
    }
}

// ---- The summary ------------------------------------------------------------------------------

QString TCasePlanPart::PartSummary() const
{
    // The summary is RTF: names and descriptions typed by the user go in as
    // data text, so that a brace or backslash in them stays text.
    auto Plain = [](const QString& Text) { return TRTFText::Plain(Text).Rtf(); };
    const QString NL = QStringLiteral("\r\n");
    const QString TAB = QStringLiteral("\t");
    QString S = NL;
    std::vector<TExportingSchItem*> Disbs;
    // Counsel's own disbursements are left out because they already appear among counsel's summary
    // lines.
    for (int i = 0; i < DisbsList()->Count(); ++i)
        if (auto* L = dynamic_cast<TExportingSchItem*>(DisbsList()->GetItem(i));
            L && (L->WorkType() == ewtExpert || L->WorkType() == ewtDisb))
            Disbs.push_back(L);
    auto Lines = [](const TExportingList* List) {
        std::vector<TExportingSchItem*> V;
        for (int i = 0; i < List->Count(); ++i)
            if (auto* L = dynamic_cast<TExportingSchItem*>(List->GetItem(i)))
                V.push_back(L);
        return V;
    };
    // The vectors hold plain pointers to lines the lists still own, so the lists must not change
    // while the text is built.
    const std::vector<TExportingSchItem*> Sol = Lines(FSolicitorTotals.get());
    const std::vector<TExportingSchItem*> Counsel = Lines(FCounselTotals.get());
    if (!Sol.empty()) {
        S += QStringLiteral("{\\b\\ul Solicitor}") + NL + NL;
        for (size_t i = 0; i < Sol.size(); ++i) {
            const TExportingSchItem* L = Sol[i];
            const bool Last = i + 1 == Sol.size();
            S += L->CategoryName().isEmpty() ? QStringLiteral("Other work:") : Plain(L->CategoryName());
            // A lump sum has no time or rate to show, so it goes straight from the category to the
            // amount.
            if (!L->HasLumpSum()) {
                if (const QString RC = L->RateClassStr(); !RC.isEmpty())
                    S += QStringLiteral(" (") + Plain(RC) + QLatin1Char(')');
                S += QStringLiteral(" - ") + L->TimeStr() + QStringLiteral(" @ \u00A3") + L->RateStr();
                if (!L->EnhRate().IsZero())
                    S += QStringLiteral(" + ") + L->EnhRateStr();
            }
            // The blank after the control word is part of the RTF: it ends the word, so that the
            // amount is not read as belonging to it. The last amount is underlined as well as
            // bold, to rule off the column above the total.
            S += QStringLiteral("    ") + TAB + QStringLiteral("{\\b") + (Last ? QStringLiteral("\\ul") : QString())
                 + QLatin1Char(' ') + L->ProfitStr() + QLatin1Char('}') + NL;
            if (!Last)
                S += NL;
        }
        // With no limitation biting, one total is enough. Otherwise the full total is printed in
        // brackets and italics and the limited one below it: profit of 1,200 limited to 1,000
        // shows both figures.
        if (TotalProfit() == ActualProfit())
            S += TAB + QStringLiteral("{\\b ") + CPPMoney(ActualProfit()) + QLatin1Char('}');
        else
            S += TAB + QStringLiteral("{\\b\\i (") + CPPMoney(TotalProfit()) + QStringLiteral(")}") + NL
                 + QStringLiteral("{\\b Limited to}") + TAB + QStringLiteral("{\\b ") + CPPMoney(ActualProfit())
                 + QLatin1Char('}');
        // The spacing is added just when another section follows, so the text does not end in
        // blank lines.
        if (!Counsel.empty() || !Disbs.empty())
            S += NL + NL;
    }
    if (!Counsel.empty()) {
        S += QStringLiteral("{\\b\\ul Counsel}") + NL + NL;
        for (size_t i = 0; i < Counsel.size(); ++i) {
            const TExportingSchItem* L = Counsel[i];
            const bool Last = i + 1 == Counsel.size();
            S += L->Leader() ? QStringLiteral("Leading Counsel") : QStringLiteral("Junior Counsel");
            if (L->HasLumpSum())
                S += QStringLiteral(" Other Fees");
            else
                S += QLatin1Char(' ') + Plain(L->RateClassStr()) + QStringLiteral(" - ") + L->TimeStr()
                     + QStringLiteral(" @ \u00A3") + L->RateStr();
            // A lump line shows its lump sum and a timed one the calculated fee, matching how the
            // two kinds were added up in AddToSummaryLines.
            S += QStringLiteral("    ") + TAB + QStringLiteral("{\\b") + (Last ? QStringLiteral("\\ul") : QString())
                 + QLatin1Char(' ') + (L->HasLumpSum() ? L->LumpSumStr() : L->CounselStr()) + QLatin1Char('}') + NL;
            if (!Last)
                S += NL;
        }
        S += TAB + QStringLiteral("{\\b ") + CPPMoney(TotalCounsel()) + QLatin1Char('}');
        if (!Disbs.empty())
            S += NL + NL;
    }
    if (!Disbs.empty()) {
        S += QStringLiteral("{\\b\\ul Disbursements}") + NL + NL;
        const TGridItem* LastOfList =
            DisbsList()->Count() > 0 ? DisbsList()->GetItem(DisbsList()->Count() - 1) : nullptr;
        for (TExportingSchItem* L : Disbs) {
            S += Plain(L->Description());
            // The percentage is held as a Currency, so 100 pounds stands for the whole amount and
            // needs no note. When half of a 200 disbursement is claimed, the line says 50% of the
            // original 200 and gives the claimed amount in the column.
            if (L->Percentage() != Currency::FromPounds(100))
                S += QStringLiteral(" (") + FormatMoneyPattern(L->Percentage(), QStringLiteral("xx.o"), 0)
                     + QStringLiteral("% of ")
                     + FormatMoneyPattern(L->OriginalDisbursement(), QStringLiteral("\u00A3txx.oo"), 0)
                     + QStringLiteral(" claimed)");
            S += TAB + QStringLiteral("{\\b") + (L == LastOfList ? QStringLiteral("\\ul") : QString())
                 + QLatin1Char(' ') + (L->WorkType() == ewtExpert ? L->ExpertStr() : L->DisbursementStr())
                 + QStringLiteral("}\\line ");
        }
        S += TAB + QStringLiteral("{\\b ") + CPPMoney(TotalNonCounselDisbs()) + QLatin1Char('}');
    }
    return S;
}

// ---- The staged templates' totals ------------------------------------------------------------

void TCPSchTotals::Clear()
{
    Profit = RecordedProfit = Counsel = Expert = Disb = Currency();
}

// Adds a stage to the running totals, so a caller can go through several stages in turn; a null
// stage adds nothing. Recorded profit is the figure before limitation and Profit the one after it:
// stages of 1,200 limited to 1,000 and of 500 unlimited give 1,700 and 1,500.
void TCPSchTotals::AddPartTotals(const TCasePlanPart* CP)
{
    if (!CP)
        return;
    RecordedProfit += CP->TotalProfit();
    Profit += CP->ActualProfit();
    Counsel += CP->TotalCounsel();
    Expert += CP->TotalExpert();
    Disb += CP->TotalOtherDisbs();
    // The blank flags are joined with what is already there, so one stage with a missing amount
    // marks the whole total and a later complete stage does not take the mark away.
    BlankCounsel = BlankCounsel || CP->BlankJuniorCounselCLS() || CP->BlankLeadingCounselCLS();
    BlankExpert = BlankExpert || CP->BlankTotalExpertCLS();
    BlankDisb = BlankDisb || CP->BlankOtherDisbsCLS();
}

/*
 * Builds a bill's summary of costs by phase, adds it up, and answers template fields with the
 * resulting amounts. CreatePhaseSummary makes the rows, costs are then put on them, and
 * CalculatePhaseSummaryTotals sums them into the totals that TranslateDataObj formats. Blank marks
 * travel with the amounts from row to total and can replace the figure in the text. One switch,
 * FCLSSchedule, turns part lookup and numbering over to the legal-aid schedule. TCLSScheduleScope
 * sets it for its lifetime and afterwards puts the bill's own phase figures back.
 */
#include "export/billmodel/exportingbillschedules.h"

#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/classinfo.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/krxml.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/ownercast.h"
#include "core/model/krdate.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "export/billmodel/exportingbill.h"
#include "export/model/exportingschitem.h"
#include "export/options/billexportoptions.h"

#include <QtCore/QLocale>

#include <cmath>

namespace {

// The phases of the two fixed groupings: identifier, name, sort order.
struct TFixedPhase
{
    int32_t ID;
    const char* Name;
    int32_t SortOrder;
};

// The position in the table carries no meaning, since Sort() arranges the rows by the third value.
// Unassigned has the highest one, 15, and so comes last.
constexpr TFixedPhase NewBillPhases[] = {
    {0, "Unassigned", 15},
    {20, "Initial and Pre-action protocol work", 0},
    {30, "Issue / Statements of Case", 1},
    {50, "Case Management Conference", 2},
    {70, "Disclosure", 3},
    {80, "Witness Statements", 4},
    {90, "Expert Reports", 5},
    {100, "Pre-Trial Review", 6},
    {110, "Trial Preparation", 7},
    {120, "Trial", 8},
    {130, "ADR / Settlement", 9},
    {95, "Interim Applications and Hearings (Interlocutory Applications)", 10},
    {10, "Funding", 11},
    {15, "Budgeting incl. costs estimates", 12},
    {135, "Costs Management Conference", 13},
    {140, "Costs Assessment", 14},
};

// Shares most identifiers with the table above but orders them differently: 10 comes first here
// and twelfth there. Identifier 92 exists only here, and 50, 100 and 135 only there, so rows of
// one grouping cannot be assumed in the other.
constexpr TFixedPhase JCodePhases[] = {
    {0, "Unassigned", 13},
    {10, "Funding", 0},
    {15, "Budgeting incl. costs estimates", 1},
    {20, "Initial and Pre-action protocol work", 2},
    {130, "ADR / Settlement", 3},
    {30, "Issue / Statements of Case", 4},
    {70, "Disclosure", 5},
    {80, "Witness Statements", 6},
    {90, "Expert Reports", 7},
    {92, "Case and Costs Management Hearings", 8},
    {95, "Interim Applications and Hearings (Interlocutory Applications)", 9},
    {110, "Trial Preparation", 10},
    {120, "Trial", 11},
    {140, "Costs Assessment", 12},
};

// The budget a fixed list gives: none.
const Currency NoBudget = Currency::FromPounds(-1);

QString BlankOrMoney(const TExportingBill* Bill, Currency Amount, bool Blank, const QString& Format)
{
    // All three conditions are needed for the mark: a bill, its wish for marks, and a blank
    // disbursement behind the amount. Otherwise the amount is printed, even if it is incomplete.
    if (Bill && Bill->BlankDisbMark() && Blank)
        return kr::exportmodel::BlankDisbMarkText;
    return FormatMoneyPattern(Amount, Format, 0);
}

} // namespace

// Phase-summary rows

const TkrClassInfo& TBillPhaseSummaryItem::StaticClass()
{
    return kr::ClassInfoFor<TBillPhaseSummaryItem, TkrObj>("TBillPhaseSummaryItem");
}
const TkrClassInfo& TBillPhaseSummaryItem::ClassType() const { return StaticClass(); }

TBillPhaseSummaryItem::TBillPhaseSummaryItem(TGridObject* aParent) : TkrObj(aParent) {}

// Positive when the costs exceed the budget. With 100 before the budget, 300 after it and a budget
// of 350, the all-costs mode gives 50 and the other mode gives -50. Without an owning bill only
// the later costs count, and non-budget costs are left out in both modes.
Currency TBillPhaseSummaryItem::Difference() const
{
    const TBill* Bill = kr::NearestOwner<TBill>(this);
    if (Bill && Bill->BudgetCalcMode() == bcmAllCosts)
        return FPreBudgetCosts + FPostBudgetCosts - FBudget;
    return FPostBudgetCosts - FBudget;
}

QString TBillPhaseSummaryItem::DifferenceStr() const
{
    // The UK locale groups thousands with commas, which are taken out again: 1234.5 becomes
    // 1234.50.
    return QLocale(QLocale::English, QLocale::UnitedKingdom).toString(Difference().ToDouble(), 'f', 2).remove(u',');
}

// Resets the costs, marks and sort order only. The phase's identifier, name and budget stay on the
// row.
void TBillPhaseSummaryItem::Clear()
{
    FPreBudgetCosts = FPostBudgetCosts = FNonBudgetCosts = Currency();
    FHasBlankDisbsPreBudget = FHasBlankDisbsPostBudget = FHasBlankDisbsNonBudget = false;
    FSortOrder = 0;
}

// A mark can only be switched on here. Passing false leaves an earlier mark standing, so the calls
// for several lines can come in any order.
void TBillPhaseSummaryItem::MarkBlankDisbs(bool PreBudget, bool PostBudget, bool NonBudget)
{
    FHasBlankDisbsPreBudget = FHasBlankDisbsPreBudget || PreBudget;
    FHasBlankDisbsPostBudget = FHasBlankDisbsPostBudget || PostBudget;
    FHasBlankDisbsNonBudget = FHasBlankDisbsNonBudget || NonBudget;
}

TBillPhaseSummaryItem::TFigures TBillPhaseSummaryItem::Figures() const
{
    // The values are matched by position, so their order must follow the members of TFigures.
    return {FPreBudgetCosts,         FPostBudgetCosts,         FNonBudgetCosts,
            FHasBlankDisbsPreBudget, FHasBlankDisbsPostBudget, FHasBlankDisbsNonBudget};
}

// Overwrites the marks as well, so it can switch one off, unlike MarkBlankDisbs. The budget and
// sort order are not part of the figures and stay as they are.
void TBillPhaseSummaryItem::SetFigures(const TFigures& Value)
{
    FPreBudgetCosts = Value.PreBudgetCosts;
    FPostBudgetCosts = Value.PostBudgetCosts;
    FNonBudgetCosts = Value.NonBudgetCosts;
    FHasBlankDisbsPreBudget = Value.BlankPreBudget;
    FHasBlankDisbsPostBudget = Value.BlankPostBudget;
    FHasBlankDisbsNonBudget = Value.BlankNonBudget;
}

QString TBillPhaseSummaryItem::MarkedMoney(Currency Amount, bool Blank, const QString& Format) const
{
    return BlankOrMoney(kr::NearestOwner<TExportingBill>(this), Amount, Blank, Format);
}

QString TBillPhaseSummaryItem::PreBudgetCostsStrF(const QString& Format) const
{
    return MarkedMoney(FPreBudgetCosts, FHasBlankDisbsPreBudget, Format);
}
QString TBillPhaseSummaryItem::PostBudgetCostsStrF(const QString& Format) const
{
    return MarkedMoney(FPostBudgetCosts, FHasBlankDisbsPostBudget, Format);
}
QString TBillPhaseSummaryItem::TotalCostsStrF(const QString& Format) const
{
    // A blank disbursement on either side of the budget makes the total incomplete too, so either
    // mark is enough.
    return MarkedMoney(TotalCosts(), FHasBlankDisbsPreBudget || FHasBlankDisbsPostBudget, Format);
}

// Field names must match exactly, in capitals. A name ending in NOMARKER prints the amount even
// where its plain counterpart would show the blank mark, and names not known here go on to the
// base class.
TDataAnswer TBillPhaseSummaryItem::TranslateDataObj(TExportingTemplate* T, const QString& PreText,
                                                    const QString& PostText, const QString& Obj, const QString& Field,
                                                    const QString& Format)
{
    auto Money = [&](Currency Amount) { return TDataAnswer::RTF(FormatMoneyPattern(Amount, Format, 0)); };
    if (Field == u"BUDGET")
        return Money(FBudget);
    if (Field == u"POSTBUDGETCOSTS")
        return TDataAnswer::RTF(PostBudgetCostsStrF(Format));
    if (Field == u"POSTBUDGETCOSTSNOMARKER")
        return Money(FPostBudgetCosts);
    if (Field == u"PREBUDGETCOSTS")
        return TDataAnswer::RTF(PreBudgetCostsStrF(Format));
    if (Field == u"PREBUDGETCOSTSNOMARKER")
        return Money(FPreBudgetCosts);
    if (Field == u"TOTALBUDGETCOSTS")
        return TDataAnswer::RTF(TotalCostsStrF(Format));
    if (Field == u"TOTALBUDGETCOSTSNOMARKER")
        return Money(TotalCosts());
    return TkrObj::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

// The bill schedules

const TkrClassInfo& TExportingBillSchedules::StaticClass()
{
    return kr::ClassInfoFor<TExportingBillSchedules, TExportingSchedules>("TExportingBillSchedules");
}
const TkrClassInfo& TExportingBillSchedules::ClassType() const { return StaticClass(); }

TExportingBillSchedules::TExportingBillSchedules(TGridObject* aParent)
    : TExportingSchedules(aParent), FCLSScheduleParts(std::make_unique<TExportingList>(this)),
      FPhaseSummary(std::make_unique<TExportingList>(this)), FChronology(std::make_unique<TExportingList>(this))
{
}

TExportingBillSchedules::~TExportingBillSchedules()
{
    // The parts and lines refer to the rows and the chronology copies to
    // their parts: the lists go before the base frees the parts.
    FChronology->Clear();
    FCLSScheduleParts->Clear();
    FParts->Clear();
    FPhaseSummary->Clear();
}

// Null when the parent is not an exporting bill, so callers have to check before using it.
TExportingBill* TExportingBillSchedules::Bill() const { return kr::OwnerCast<TExportingBill>(Parent()); }

int TExportingBillSchedules::PhaseSummaryCount() const { return FPhaseSummary->Count(); }

// Null for an index out of range as well as for an item of another kind, so a loop over the count
// still has to test each row.
TBillPhaseSummaryItem* TExportingBillSchedules::PhaseSummaryRow(int Index) const
{
    return FPhaseSummary->IndexInRange(Index) ? kr::OwnerCast<TBillPhaseSummaryItem>(FPhaseSummary->GetItem(Index))
                                              : nullptr;
}

// Money texts with a blank mark

QString TExportingBillSchedules::MarkedMoney(Currency Amount, bool Blank, const QString& Format) const
{
    return BlankOrMoney(Bill(), Amount, Blank, Format);
}
QString TExportingBillSchedules::PreBudgetCostsStrF(const QString& Format) const
{
    return MarkedMoney(FPreBudgetCosts, FHasBlankDisbsPreBudget, Format);
}
QString TExportingBillSchedules::PostBudgetCostsStrF(const QString& Format) const
{
    return MarkedMoney(FPostBudgetCosts, FHasBlankDisbsPostBudget, Format);
}
QString TExportingBillSchedules::NonBudgetCostsStrF(const QString& Format) const
{
    return MarkedMoney(FNonBudgetCosts, FHasBlankDisbsNonBudget, Format);
}
QString TExportingBillSchedules::TotalBudgetedCostsStrF(const QString& Format) const
{
    // This total and the next one take their mark from the same two flags. A blank non-budget
    // disbursement affects neither.
    return MarkedMoney(TotalBudgetedCosts(), FHasBlankDisbsPreBudget || FHasBlankDisbsPostBudget, Format);
}
QString TExportingBillSchedules::TotalPrePostBudgetCostsStrF(const QString& Format) const
{
    return MarkedMoney(TotalPrePostBudgetCosts(), FHasBlankDisbsPreBudget || FHasBlankDisbsPostBudget, Format);
}

// The phase summary

void TExportingBillSchedules::CreatePhaseSummary()
{
    // Starting from an empty list means a second call replaces the rows instead of doubling them.
    // Row pointers taken earlier are no longer valid after this.
    FPhaseSummary->Clear();
    const TBill* Owner = kr::NearestOwner<TBill>(this);
    if (!Owner)
        return;
    auto AddRow = [this](int32_t ID, const QString& Name, int32_t SortOrder, Currency Budget) {
        auto Row = std::make_unique<TBillPhaseSummaryItem>(this);
        Row->SetPhaseID(ID);
        Row->SetPhaseName(Name);
        Row->SetSortOrder(SortOrder);
        // NoBudget is -1, so a budget of 0 is still set as a real one. Rows from the fixed tables
        // pass NoBudget itself and keep the row's initial value.
        if (Budget > NoBudget)
            Row->SetBudget(Budget);
        FPhaseSummary->Append(std::move(Row));
    };
    const TExportingBill* Doc = Bill();
    // Without an exporting bill the grouping counts as 0, which leads to the bill's own list of
    // phases.
    switch (Doc ? Doc->EffectivePhaseSummaryGrouping() : 0) {
    case 1:
        for (const TFixedPhase& P : NewBillPhases)
            AddRow(P.ID, QString::fromLatin1(P.Name), P.SortOrder, NoBudget);
        break;
    case 2:
        for (const TFixedPhase& P : JCodePhases)
            AddRow(P.ID, QString::fromLatin1(P.Name), P.SortOrder, NoBudget);
        break;
    default: {
        const TkrDataList* Phases = Owner->CostsBudgetPhases();
        // The position in the bill's list becomes the sort order. An item of another kind is
        // passed over and leaves a gap in the numbers, which does not disturb the order.
        for (int i = 0; Phases && i < Phases->Count(); ++i)
            if (const auto* Phase = dynamic_cast<const TCostsBudgetPhase*>(Phases->GetItem(i)))
                AddRow(Phase->PhaseID(), Phase->PhaseName(), i, Phase->Budget());
        break;
    }
    }
}

// The sums start again from zero on each call, so it can be repeated after rows change. The blank
// marks are only added to, and those set earlier stay until Clear().
void TExportingBillSchedules::CalculatePhaseSummaryTotals()
{
    FBudgetTotal = FPreBudgetCosts = FPostBudgetCosts = FNonBudgetCosts = Currency();
    for (int i = 0; i < PhaseSummaryCount(); ++i) {
        const TBillPhaseSummaryItem* Row = PhaseSummaryRow(i);
        if (!Row)
            continue;
        FBudgetTotal += Row->Budget();
        FPreBudgetCosts += Row->PreBudgetCosts();
        FPostBudgetCosts += Row->PostBudgetCosts();
        FNonBudgetCosts += Row->NonBudgetCosts();
        FHasBlankDisbsPreBudget = FHasBlankDisbsPreBudget || Row->HasBlankDisbsPreBudget();
        FHasBlankDisbsPostBudget = FHasBlankDisbsPostBudget || Row->HasBlankDisbsPostBudget();
        FHasBlankDisbsNonBudget = FHasBlankDisbsNonBudget || Row->HasBlankDisbsNonBudget();
    }
}

// The amounts go on the unassigned row as non-budget costs, so the rows must exist first and the
// totals must be calculated afterwards. Each call adds again. Without an unassigned row nothing is
// added.
void TExportingBillSchedules::AddSFDisbsToPhaseSummary(TDisbursementList* Disbursements)
{
    TBillPhaseSummaryItem* Unassigned = UnassignedRow();
    if (!Unassigned || !Disbursements)
        return;
    for (int i = 0; i < Disbursements->Count(); ++i) {
        const auto* D = dynamic_cast<const TDisbursement*>(Disbursements->GetItem(i));
        // Blank disbursements and those not being exported add nothing, and a blank one sets no
        // mark here either.
        if (D && !D->GetIsBlank() && D->Exporting())
            Unassigned->SetNonBudgetCosts(Unassigned->NonBudgetCosts() + D->Amount());
    }
}

// Building

int32_t TExportingBillSchedules::ExportPartNo(TPart* Pt)
{
    if (!Pt)
        return 0;
    const TPartExportSettings* S = Pt->Options()->ExportSettings();
    // The second part number applies only to a legal-aid part with a special export part, and only
    // while the bill itself is built. Inside the legal-aid schedule the same part goes by its
    // actual number.
    if (Pt->UseSpecialExportPart() && Pt->ExportingClaimType() == ctCLS && !FCLSSchedule)
        return S->BillSecondExportPart();
    return S->Committed().BillActualExportPart;
}

TkrExportOptions* TExportingBillSchedules::DocumentExportOptions()
{
    // Const is cast away only to fit the return type. The pointer leads to the object
    // BillExportOptions() returns and not to a copy, so a change made through it would reach other
    // readers.
    return const_cast<TBillExportOptions*>(&BillExportOptions());
}

TGridList* TExportingBillSchedules::PartsList(TGridItem* Pt)
{
    // While the switch is on, parts come from the schedule's own list whatever Pt is, which keeps
    // them apart from the bill's parts.
    return FCLSSchedule ? FCLSScheduleParts.get() : TExportingSchedules::PartsList(Pt);
}

bool TExportingBillSchedules::WantsCombine(TPart* Pt, TkrDataType DT, TGridItem* Work)
{
    // In a bill by phase the data type alone decides, and just these five standard party work
    // types are combined. The part and the work item matter only to the base class's rule.
    if (PartsByPhase() == pbpBill)
        return DT == dtPartyWorkStandardTCs || DT == dtPartyWorkStandardLOs || DT == dtPartyWorkStandardEOs ||
               DT == dtPartyWorkStandardRLOs || DT == dtPartyWorkStandardLIs;
    return TExportingSchedules::WantsCombine(Pt, DT, Work);
}

int32_t TExportingBillSchedules::CDFeeActualExportPart(TPart* Pt) const
{
    // Takes the committed number whether or not the legal-aid switch is on. A missing part gives
    // -1, where ExportPartNo gives 0.
    return Pt ? Pt->Options()->ExportSettings()->Committed().BillActualExportPart : -1;
}

void TExportingBillSchedules::AddDefaultCategory(TGridItem* Ob)
{
    auto* BillPart = kr::OwnerCast<TPart>(Ob);
    if (!BillPart)
        return;
    TExportingPart* EP = FindPart(BillPart, dtFiles, false, true);
    // Only an empty category is filled, so when several bill parts lead to one exporting part, the
    // first category found for it stays.
    if (EP && EP->DefaultCategory().isEmpty())
        EP->SetDefaultCategory(BillPart->Options()->ExportSettings()->BillDefaultCategory());
}

void TExportingBillSchedules::AddPartDetails(TGridItem* Ob)
{
    // The base class adds its details before the part is looked up for its rates.
    TExportingSchedules::AddPartDetails(Ob);
    auto* BillPart = kr::OwnerCast<TPart>(Ob);
    if (!BillPart)
        return;
    if (TExportingPart* EP = FindPart(BillPart, dtFiles, false, true))
        EP->AddRates(BillPart, false);
}

// Finishing

void TExportingBillSchedules::Clear()
{
    // The order follows the destructor: the chronology and schedule parts go before the base class
    // clears the parts, and the phase rows go last because parts and lines refer to them.
    FChronology->Clear();
    FCLSScheduleParts->Clear();
    TExportingSchedules::Clear();
    FHasBlankDisbsPreBudget = FHasBlankDisbsPostBudget = FHasBlankDisbsNonBudget = false;
    FPhaseSummary->Clear();
    // The legal-aid schedule is never left switched on by a clear.
    FCLSSchedule = false;
}

void TExportingBillSchedules::Sort()
{
    TExportingSchedules::Sort();
    // The phase's sort identifier decides between rows with equal sort orders. The casts are
    // unchecked, so the list must hold phase rows only.
    FPhaseSummary->StableSort([](TGridItem* A, TGridItem* B) {
        const auto* RA = static_cast<TBillPhaseSummaryItem*>(A);
        const auto* RB = static_cast<TBillPhaseSummaryItem*>(B);
        if (RA->SortOrder() != RB->SortOrder())
            return RA->SortOrder() < RB->SortOrder() ? -1 : 1;
        if (RA->PhaseSortID() != RB->PhaseSortID())
            return RA->PhaseSortID() < RB->PhaseSortID() ? -1 : 1;
        return 0;
    });
    // The comparisons below read the sort dates, so these have to be worked out first.
    SetChronologySortDates();
    const TExportingBill* Doc = Bill();
    // Real dates are positive and far below 999999, so a line without a date sorts first with 0
    // and last with 999999.
    const double Blank = Doc && Doc->BlankDatesToTop() ? 0 : 999999;
    auto Day1 = [Blank](const TExportingSchItem* L) {
        const double D = L->Date() ? L->Date()->SortDate() : 0;
        // Dropping the fraction makes the time of day irrelevant: 45000.75 and 45000.25 both count
        // as day 45000.
        return D > 0 ? std::floor(D) : Blank;
    };
    FChronology->StableSort([&](TGridItem* A, TGridItem* B) {
        const auto* LA = static_cast<TExportingSchItem*>(A);
        const auto* LB = static_cast<TExportingSchItem*>(B);
        double DA = Day1(LA);
        double DB = Day1(LB);
        if (DA != DB)
            return DA < DB ? -1 : 1;
        // The first days are equal here, and the second date decides. A line without one keeps its
        // first day: with both starting on 45000, that line compares as 45000 and comes before one
        // whose second date is 45003.
        const double SA = LA->Date() ? LA->Date()->SortDate2() : 0;
        const double SB = LB->Date() ? LB->Date()->SortDate2() : 0;
        if (SA > 0)
            DA = std::floor(SA);
        if (SB > 0)
            DB = std::floor(SB);
        if (DA != DB)
            return DA < DB ? -1 : 1;
        // The work index settles lines that cover the same days.
        if (LA->WorkIndex() != LB->WorkIndex())
            return LA->WorkIndex() < LB->WorkIndex() ? -1 : 1;
        return 0;
    });
}

// Each line's date is worked out by itself, with a fixed -1 where the part's sorting passes a date
// carried from the line before.
void TExportingBillSchedules::SetChronologySortDates()
{
    for (int i = 0; i < FChronology->Count(); ++i)
        if (auto* Line = kr::OwnerCast<TExportingSchItem>(FChronology->GetItem(i)); Line && Line->Date())
            Line->Date()->CalculateSortDate(-1);
}

// BUDGET and the cost fields give the sums over the phases here, while the same names asked of a
// single row give that phase's figures. The plain cost names can show the blank mark, and the
// NOMARKER ones print the amount.
TDataAnswer TExportingBillSchedules::TranslateDataObj(TExportingTemplate* T, const QString& PreText,
                                                      const QString& PostText, const QString& Obj,
                                                      const QString& Field, const QString& Format)
{
    auto Money = [&](Currency Amount) { return TDataAnswer::RTF(FormatMoneyPattern(Amount, Format, 0)); };
    auto Text = [](const QString& S) { return TDataAnswer::RTF(S); };
    if (Field == u"ADVOCACYVAT")
        return Money(FAdvVat);
    if (Field == u"BUDGET")
        return Money(FBudgetTotal);
    if (Field == u"COREVAT")
        return Money(FCoreVat);
    if (Field == u"ENHVAT")
        return Money(FEnhVat);
    if (Field == u"FAS")
        return Money(FFAS);
    if (Field == u"FIXEDFEE")
        return Money(FFixedFee);
    if (Field == u"NONBUDGETCOSTS")
        return Text(NonBudgetCostsStrF(Format));
    if (Field == u"NONBUDGETCOSTSNOMARKER")
        return Money(FNonBudgetCosts);
    if (Field == u"POSTBUDGETCOSTS")
        return Text(PostBudgetCostsStrF(Format));
    if (Field == u"POSTBUDGETCOSTSNOMARKER")
        return Money(FPostBudgetCosts);
    if (Field == u"PREBUDGETCOSTS")
        return Text(PreBudgetCostsStrF(Format));
    if (Field == u"PREBUDGETCOSTSNOMARKER")
        return Money(FPreBudgetCosts);
    if (Field == u"TOTALBUDGETCOSTS")
        return Text(TotalBudgetedCostsStrF(Format));
    if (Field == u"TOTALBUDGETCOSTSNOMARKER")
        return Money(TotalBudgetedCosts());
    if (Field == u"TOTALPREPOSTBUDGETCOSTS")
        return Text(TotalPrePostBudgetCostsStrF(Format));
    if (Field == u"TOTALPREPOSTBUDGETCOSTSNOMARKER")
        return Money(TotalPrePostBudgetCosts());
    if (Field == u"TOTALADVOCACY")
        return Money(FTotalAdv);
    if (Field == u"TOTALCORE")
        return Money(FTotalCore);
    if (Field == u"TOTALENH")
        return Money(FTotalEnh);
    return TExportingSchedules::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

void TExportingBillSchedules::WriteNamedTotals(TXmlNode Node, bool IP, bool CLS)
{
    TExportingSchedules::WriteNamedTotals(Node, IP, CLS);
    // The amounts below belong to legal aid only, so other calls end with what the base class has
    // written.
    if (!CLS)
        return;
    const std::pair<const char*, Currency> Totals[] = {
        {"TotalProfitCoreCLSNet", FTotalCore}, {"TotalProfitCoreCLSVat", FCoreVat},
        {"TotalProfitEnhCLSNet", FTotalEnh},   {"TotalProfitEnhCLSVat", FEnhVat},
        {"TotalProfitAdvCLSNet", FTotalAdv},   {"TotalProfitAdvCLSVat", FAdvVat},
        {"TotalFASCLS", FFAS},                 {"TotalFixedFeesCLS", FFixedFee},
    };
    // Each pair becomes one child element, written even when the amount is zero, so a reader finds
    // the full set in the order of the table.
    for (const auto& [Name, Value] : Totals)
        Node.AppendChild(QLatin1String(Name)).SetText(RoundedMoneyToStr(Value));
}

// The legal-aid schedule's switch

TCLSScheduleScope::TCLSScheduleScope(TExportingBillSchedules* Schedules) : FSchedules(Schedules)
{
    if (!FSchedules)
        return;
    // Part lookup changes over from this line on. The figures saved next are still the bill's,
    // because nothing has been calculated for the schedule yet.
    FSchedules->SetCLSSchedule(true);
    for (int i = 0; i < FSchedules->PhaseSummaryCount(); ++i)
        if (const TBillPhaseSummaryItem* Row = FSchedules->PhaseSummaryRow(i))
            FPhaseFigures.push_back(Row->Figures());
}

// Runs however the scope is left, including by an exception, so the switch does not stay on.
TCLSScheduleScope::~TCLSScheduleScope()
{
    if (!FSchedules)
        return;
    // The switch has to be off before the totals are calculated, or part lookup would still lead
    // to the schedule's parts.
    FSchedules->SetCLSSchedule(false);
    // The schedule's calculation left its own totals and phase figures; the
    // bill's parts still hold theirs.
    FSchedules->CalculateScheduleTotals();
    // The saved figures are matched to rows by position alone. If the number of rows has changed,
    // they could land on the wrong phases, so none are put back.
    if (FSchedules->PhaseSummaryCount() != int(FPhaseFigures.size()))
        return;
    for (int i = 0; i < FSchedules->PhaseSummaryCount(); ++i)
        if (TBillPhaseSummaryItem* Row = FSchedules->PhaseSummaryRow(i))
            Row->SetFigures(FPhaseFigures[size_t(i)]);
    // The sums are taken from the rows, so this must follow the loop that restores them.
    if (FSchedules->PartsByPhase() == pbpBill)
        FSchedules->CalculatePhaseSummaryTotals();
}

// The case plan's calculation, its costs draftsman's fees, its figures and
// its exported totals.
#include "legalaid/caseplanschedules.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/tokens.h"
#include "core/framework/krxml.h"
#include "core/framework/ownercast.h"
#include "core/work/costs.h"
#include "core/work/vat.h"
#include "export/model/exportingdocument.h"
#include "export/model/exportingtemplate.h"
#include "export/options/caseplanexportoptions.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanevents.h"
#include "legalaid/eventrates.h"
#include "legalaid/legalaidtypes.h"

#include <map>
#include <optional>

namespace {

// The costs draftsman's lines sort after every category.
constexpr int32_t CPCDraftsmanCategoryOrder = 0x7FFFFFFD;

// Gathers the case plan parts of a list and skips items of other types. The pointers are borrowed,
// so they hold only as long as the list keeps its items.
std::vector<TCasePlanPart*> CPCPartsOf(const TExportingList* List)
{
    std::vector<TCasePlanPart*> V;
    for (int i = 0; i < List->Count(); ++i)
        if (auto* P = dynamic_cast<TCasePlanPart*>(List->GetItem(i)))
            V.push_back(P);
    return V;
}

} // namespace

// Gives the stages in the order pre-plan, completed, future, then the costs part and the escaped
// part. Those two belong to none of the three lists and are added even when they hold no work, so
// the result is never empty.
std::vector<TCasePlanPart*> TCasePlanSchedules::StagedParts() const
{
    std::vector<TCasePlanPart*> V;
    for (const TExportingList* List : {FPreCPSections.get(), FPostCPSections.get(), FFutureStages.get()})
        for (TCasePlanPart* P : CPCPartsOf(List))
            V.push_back(P);
    V.push_back(FCostsPart.get());
    V.push_back(FEscapedPart.get());
    return V;
}

// ---- The figures ----------------------------------------------------------------------------

Currency TCasePlanSchedules::SumEvents(const std::vector<std::unique_ptr<TCasePlanEvents>>& List, bool Vat)
{
    // Starts at zero, so an empty list sums to zero. The flag picks VAT or net; the two are never
    // mixed in one sum.
    Currency Sum;
    for (const auto& E : List)
        Sum += Vat ? E->VATAmount() : E->NetAmount();
    return Sum;
}

// The mark replaces the figure only when the plan asks for blank marks and the figure's own flag
// is set. Without a plan the money text is given.
QString TCasePlanSchedules::BlankAware(bool Flags, Currency Value) const
{
    const TCasePlan* Plan = OwningCasePlan();
    if (Plan && Plan->BlankDisbMark() && Flags)
        return BlankFigureMark();
    return CasePlanMoneyText(Value);
}

// Each row of the figure list becomes two methods: one works out the value, the other formats it.
// Expr is evaluated on each call, so a figure follows the fields as they stand and is only as
// current as the last calculation.
#define KR_CP_FIGURE(Value, Text, Expr)                                                                               \
    Currency TCasePlanSchedules::Value() const { return Expr; }                                                       \
    QString TCasePlanSchedules::Text##Str() const { return CasePlanMoneyText(Value()); }
// A blankable row gets the same two methods and two more: one tells whether the figure is blank,
// the other gives the text with the blank mark where it applies. It uses KR_CP_FIGURE, so that
// macro must still be defined when these rows are expanded.
#define KR_CP_BLANKABLE(Value, Text, Expr, Flags)                                                                     \
    KR_CP_FIGURE(Value, Text, Expr)                                                                                   \
    bool TCasePlanSchedules::Text##Blank() const { return Flags; }                                                   \
    QString TCasePlanSchedules::Text##StrEx() const { return BlankAware(Text##Blank(), Value()); }
// Defines the methods for both lists. The helper macros are dropped afterwards because Figures
// defines the same names again, to turn the same rows into table entries.
KR_CASEPLAN_FIGURES(KR_CP_FIGURE)
KR_CASEPLAN_BLANKABLE_FIGURES(KR_CP_BLANKABLE)
#undef KR_CP_BLANKABLE
#undef KR_CP_FIGURE

#define KR_CP_COUNT(Name, PartCount, Taken)                                                                           \
    int32_t TCasePlanSchedules::Name() const                                                                          \
    {                                                                                                                 \
        int32_t N = 0;                                                                                                \
        for (TCasePlanPart* P : CPCPartsOf(Parts())) {                                                                \
            const TCPType K = P->PartType();                                                                          \
            const bool All = true;                                                                                    \
            const bool Actual = K == cptPre || K == cptPost;                                                          \
            const bool Anticipated = K == cptFuture;                                                                  \
            (void)All, (void)Actual, (void)Anticipated;                                                               \
            if (Taken)                                                                                                \
                N += P->PartCount();                                                                                  \
        }                                                                                                             \
        return N;                                                                                                     \
    }
KR_CASEPLAN_COUNTS(KR_CP_COUNT)
#undef KR_CP_COUNT

const std::vector<TCasePlanSchedules::TFigure>& TCasePlanSchedules::Figures()
{
    // Built once, on first use, from the same rows that define the methods, so a row added to a
    // list appears in both. The entries hold pointers to members, not amounts, and one table
    // therefore serves every plan. Plain figures carry null for the blank-aware text and the blank
    // test, so a caller must check those two before using them.
    static const std::vector<TFigure> Table = {
#define KR_CP_FIGURE(Value, Text, Expr)                                                                               \
    {#Text, &TCasePlanSchedules::Value, &TCasePlanSchedules::Text##Str, nullptr, nullptr},
#define KR_CP_BLANKABLE(Value, Text, Expr, Flags)                                                                     \
    {#Text, &TCasePlanSchedules::Value, &TCasePlanSchedules::Text##Str, &TCasePlanSchedules::Text##StrEx,             \
     &TCasePlanSchedules::Text##Blank},
        KR_CASEPLAN_FIGURES(KR_CP_FIGURE) KR_CASEPLAN_BLANKABLE_FIGURES(KR_CP_BLANKABLE)
#undef KR_CP_BLANKABLE
#undef KR_CP_FIGURE
    };
    return Table;
}

// The count methods above walk the parts, and the Taken column of each row says which kinds count.
// In that macro PartCount is a parameter, so the method called on each part is the one the row
// names. With 2 on a pre-plan part, 3 on a completed one and 4 on a future one, Actual gives 5,
// Anticipated 4 and All 9.
const std::vector<TCasePlanSchedules::TCountFigure>& TCasePlanSchedules::CountFigures()
{
    // Pairs each count's name with its number and its text, from the same rows as the methods,
    // again as pointers to members.
    static const std::vector<TCountFigure> Table = {
#define KR_CP_COUNT(Name, PartCount, Taken) {#Name, &TCasePlanSchedules::Name, &TCasePlanSchedules::Name##Str},
        KR_CASEPLAN_COUNTS(KR_CP_COUNT)
#undef KR_CP_COUNT
    };
    return Table;
}

bool TCasePlanSchedules::HasEventsFAS() const
{
    const TCasePlan* Plan = OwningCasePlan();
    // The flag gathered from the parts is overruled by a plan that does not want the scheme.
    // Without a plan the flag stands alone.
    return FHasEventsFAS && !(Plan && !Plan->WantFAS());
}

// ---- Queries over the stages ------------------------------------------------------------------

bool TCasePlanSchedules::GetVaryingVatRate() const
{
    std::optional<Currency> Running;
    for (const TCasePlanPart* P : StagedParts()) {
        // A part whose own lines differ in rate settles the question, whatever the other parts
        // hold.
        if (P->VaryingVatRate())
            return true;
        if (!Running) {
            if (P->VatRate() != kr::exportmodel::VatRateNotSet)
                Running = P->VatRate();
        } else if (P->VatRate() != *Running) {
            return true;
        }
    }
    return false;
}

bool TCasePlanSchedules::HasProperty(TPropertyType PropertyType) const
{
    // Asks the costs and escaped parts as well as the staged ones, and stops at the first that has
    // the property.
    for (const TCasePlanPart* P : StagedParts())
        if (P->HasProperty(PropertyType))
            return true;
    return false;
}

bool TCasePlanSchedules::HasCategory(const QString& CatName) const
{
    // Searches the same set of parts, so a category used only in the costs part is found too.
    for (const TCasePlanPart* P : StagedParts())
        if (P->HasCategory(CatName))
            return true;
    return false;
}

// ---- Sorting ------------------------------------------------------------------------------------

void TCasePlanSchedules::Sort()
{
    TExportingSchedules::Sort();
    for (TExportingList* List : {FPreCPSections.get(), FPostCPSections.get(), FFutureStages.get()}) {
        // Orders the parts by part number. The sort is stable, so parts with equal numbers keep
        // the order they had. The numbers are compared rather than subtracted, which could
        // overflow.
        List->StableSort([](TGridItem* A, TGridItem* B) {
            const int32_t NA = static_cast<TExportingPart*>(A)->PartNo();
            const int32_t NB = static_cast<TExportingPart*>(B)->PartNo();
            return NA < NB ? -1 : (NA > NB ? 1 : 0);
        });
        // Puts the lines inside each part in order, apart from the order of the parts themselves.
        for (TCasePlanPart* P : CPCPartsOf(List))
            P->Sort();
    }
    // These two lie outside the three lists, so the loop above does not reach them.
    FCostsPart->Sort();
    FEscapedPart->Sort();
}

// ---- Calculation ----------------------------------------------------------------------------------

void TCasePlanSchedules::Calculate(bool CalcCDFees, TkrDataType)
{
    const TCasePlan* Plan = OwningCasePlan();
    // Without a plan the kind of calculation is not known, and the figures are left as they were.
    if (!Plan)
        return;
    // An events plan is calculated apart from the stages and returns early, so CalculateCDFees is
    // not reached for it.
    if (Plan->IsEventsTemplate()) {
        InitialiseValues();
        // Comes after InitialiseValues, so that the totals it sets are the ones that remain.
        CalculateEventsTotals();
        if (Plan->IsCCFSEventsTemplate()) {
            // The escaped work takes the bill's figures before the part's
            // totals are worked from its lines.
            if (CalcCDFees && FEngineFigures)
                FEngineFigures(*this);
            // The escaped part is calculated by name, ahead of the parts in the list, once it has
            // its figures.
            FEscapedPart->Calculate();
            for (TCasePlanPart* P : CPCPartsOf(Parts()))
                P->Calculate();
        }
        return;
    }
    // The completed stages come first, then the costs part, then the future stages. All of them
    // must be done before the steps below, because the draftsman's fees are worked from the profit
    // the parts report.
    for (TExportingList* List : {FPreCPSections.get(), FPostCPSections.get()})
        for (TCasePlanPart* P : CPCPartsOf(List))
            P->Calculate();
    FCostsPart->Calculate();
    for (TCasePlanPart* P : CPCPartsOf(FFutureStages.get()))
        P->Calculate();
    // An optional hook, skipped when none is set. It runs only on the pass that also works out the
    // fees, so the second pass started by CalculateCDFees does not call it again.
    if (CalcCDFees && FEngineFigures)
        FEngineFigures(*this);
    // This leads back into Calculate with the flag false, so the recursion goes one level deep and
    // ends.
    if (CalcCDFees)
        CalculateCDFees();
}

// Kind 0 takes the solicitor's rates, 1 the junior's, and any other value the leader's. One tally
// is made for each rate, in the order of the rates; CalculateEventsTotals matches tallies by
// position, so that order must agree with the one in the parts.
void TCasePlanSchedules::RebuildEvents(std::vector<std::unique_ptr<TCasePlanEvents>>& List, TGridObject* Owner,
                                       const TCasePlan* Plan, int Kind)
{
    // Destroys the earlier tallies, so pointers to them must not be kept across a calculation.
    List.clear();
    auto Add = [&](const auto& Rates) {
        for (const auto& Rate : Rates) {
            auto E = std::make_unique<TCasePlanEvents>(Owner);
            E->SetDescription(Rate->Description());
            E->AddRates(Rate.get());
            List.push_back(std::move(E));
        }
    };
    if (Kind == 0)
        Add(Plan->SolicitorEventsRates());
    else if (Kind == 1)
        Add(Plan->JuniorEventsRates());
    else
        Add(Plan->LeaderEventsRates());
}

// Works out the plan-wide figures of an events template: everything is cleared, each part is
// calculated and added in, and the overall totals are set last because they depend on the finished
// sums.
void TCasePlanSchedules::CalculateEventsTotals()
{
    const TCasePlan* Plan = OwningCasePlan();
    SetTotalOtherDisbsCLS(Currency());
    SetTotalOtherDisbsCLSVat(Currency());
    SetTotalExpertCLS(Currency());
    SetTotalExpertCLSVat(Currency());
    // The loop over the parts only adds to these fields, so each has to start at zero. An amount
    // added to that loop must be listed here too, or a second calculation would double it: 100
    // would become 200.
    for (Currency* Amount :
         {&FPrevSolProfitEventsAmount, &FPrevSolDisbsEventsAmount, &FPrevSolCounselEventsAmount, &FPrevSolEventsAmount,
          &FPrevSolProfitVatEventsAmount, &FPrevSolDisbsVatEventsAmount, &FPrevSolCounselVatEventsAmount,
          &FPrevSolEventsVatAmount, &FLeadingCounselFGFEventsAmount, &FLeadingCounselFGFEventsVatAmount,
          &FJuniorCounselFGFEventsAmount, &FJuniorCounselFGFEventsVatAmount, &FLeadingCounselExpensesEventsAmount,
          &FLeadingCounselExpensesEventsVatAmount, &FJuniorCounselExpensesEventsAmount,
          &FJuniorCounselExpensesEventsVatAmount, &FLeadingCounselTravelEventsAmount,
          &FLeadingCounselTravelEventsVatAmount, &FJuniorCounselTravelEventsAmount,
          &FJuniorCounselTravelEventsVatAmount, &FEventsFASnetAmount, &FEventsFASVatAmount,
          &FExpertEventsSubjectToVatAmount, &FExpertEventsNotSubjectToVatAmount,
          &FOtherDisbsEventsSubjectToVatAmount, &FOtherDisbsEventsNotSubjectToVatAmount,
          &FOtherDisbsEventsVatAmount, &FExpertEventsVatAmount, &FSolicitorUplift, &FLeadingCounselUplift,
          &FJuniorCounselUplift, &FSolicitorUpliftVat, &FLeadingCounselUpliftVat, &FJuniorCounselUpliftVat})
        *Amount = Currency();
    // The loop can only turn these on. Without the reset, a flag would stay set after the work
    // that caused it had gone.
    for (bool* Flag : {&FHasPrevSolEvents, &FHasEventsFAS, &FHasJuniorCounselFGFEvents, &FHasLeadingCounselFGFEvents,
                       &FHasJuniorCounselExpensesEvents, &FHasLeadingCounselExpensesEvents, &FBlankOtherDisbsEvents,
                       &FBlankExpertEvents, &FBlankJuniorCounselFGFEvents, &FBlankLeadingCounselFGFEvents,
                       &FBlankJuniorCounselExpensesEvents, &FBlankLeadingCounselExpensesEvents})
        *Flag = false;
    // Fresh tallies at zero for each role, one for each of the plan's rates, ready to take in the
    // parts' tallies.
    RebuildEvents(FSolicitorEvents, this, Plan, 0);
    RebuildEvents(FJuniorEvents, this, Plan, 1);
    RebuildEvents(FLeaderEvents, this, Plan, 2);
    // The previous solicitors' amounts, held apart so that they survive the
    // parts after them; the totals are set once all parts are in.
    Currency PrevSolProfit;
    Currency PrevSolDisbs;
    Currency PrevSolCounsel;
    // Adds a part's tallies to the plan's position by position and stops at the shorter list, so
    // lists of unequal length do not run over. The uplift is gathered in the same pass, from the
    // part's tally and not from the running one; taking it from the running one would count
    // earlier parts again.
    auto AddTallies = [](auto& Into, const auto& From, Currency& Uplift, Currency& UpliftVat) {
        for (size_t i = 0; i < Into.size() && i < From.size(); ++i) {
            Into[i]->AddValues(*From[i]);
            From[i]->AddUpliftValues(Uplift, UpliftVat);
        }
    };
    for (TCasePlanPart* P : CPCPartsOf(Parts())) {
        // Must come first in the loop, since the amounts and flags read below are the part's
        // calculated results.
        P->CalculateEvents();
        // A previous solicitor's part gives only these amounts. The continue keeps it out of the
        // tallies, disbursements, counsel and scheme sums below.
        if (P->PartType() == cptPrevSol) {
            FPrevSolProfitEventsAmount += P->PrevSolProfit();
            FPrevSolDisbsEventsAmount += P->PrevSolDisbs();
            FPrevSolCounselEventsAmount += P->PrevSolCounsel();
            FPrevSolEventsAmount += P->PrevSolTotal();
            FPrevSolProfitVatEventsAmount += P->PrevSolVatProfit();
            FPrevSolDisbsVatEventsAmount += P->PrevSolVatDisbs();
            FPrevSolCounselVatEventsAmount += P->PrevSolVatCounsel();
            FPrevSolEventsVatAmount += P->PrevSolVatTotal();
            // Local copies of the three net amounts, used for the overall totals after the loop.
            PrevSolProfit += P->PrevSolProfit();
            PrevSolDisbs += P->PrevSolDisbs();
            PrevSolCounsel += P->PrevSolCounsel();
            FHasPrevSolEvents = true;
            continue;
        }
        // Each role has its own tallies and its own pair of uplift sums; crossing them would move
        // uplift from one role to another.
        AddTallies(FSolicitorEvents, P->SolicitorEvents(), FSolicitorUplift, FSolicitorUpliftVat);
        AddTallies(FJuniorEvents, P->JuniorEvents(), FJuniorCounselUplift, FJuniorCounselUpliftVat);
        AddTallies(FLeaderEvents, P->LeaderEvents(), FLeadingCounselUplift, FLeadingCounselUpliftVat);
        FOtherDisbsEventsSubjectToVatAmount += P->TotalOtherDisbsSubjectToVat();
        FOtherDisbsEventsNotSubjectToVatAmount += P->TotalOtherDisbsNotSubjectToVat();
        FOtherDisbsEventsVatAmount += P->TotalOtherDisbsCLSVat();
        FExpertEventsSubjectToVatAmount += P->TotalExpertSubjectToVat();
        FExpertEventsNotSubjectToVatAmount += P->TotalExpertNotSubjectToVat();
        FExpertEventsVatAmount += P->TotalExpertCLSVat();
        FJuniorCounselFGFEventsAmount += P->JuniorCounselFGFEvents();
        FJuniorCounselFGFEventsVatAmount += P->JuniorCounselVatFGFEvents();
        FLeadingCounselFGFEventsAmount += P->LeadingCounselFGFEvents();
        FLeadingCounselFGFEventsVatAmount += P->LeadingCounselVatFGFEvents();
        FJuniorCounselExpensesEventsAmount += P->JuniorCounselExpensesEvents();
        FJuniorCounselExpensesEventsVatAmount += P->JuniorCounselVatExpensesEvents();
        FLeadingCounselExpensesEventsAmount += P->LeadingCounselExpensesEvents();
        FLeadingCounselExpensesEventsVatAmount += P->LeadingCounselVatExpensesEvents();
        FJuniorCounselTravelEventsAmount += P->JuniorCounselTravelEvents();
        FJuniorCounselTravelEventsVatAmount += P->JuniorCounselVatTravelEvents();
        FLeadingCounselTravelEventsAmount += P->LeadingCounselTravelEvents();
        FLeadingCounselTravelEventsVatAmount += P->LeadingCounselVatTravelEvents();
        FEventsFASnetAmount += P->EventsFASNet();
        FEventsFASVatAmount += P->EventsFASVat();
        // Once a part has set a flag, later parts cannot clear it, so the result does not depend
        // on the order of the parts.
        FHasJuniorCounselFGFEvents = FHasJuniorCounselFGFEvents || P->HasJuniorCounselFGFEvents();
        FHasLeadingCounselFGFEvents = FHasLeadingCounselFGFEvents || P->HasLeadingCounselFGFEvents();
        FHasJuniorCounselExpensesEvents = FHasJuniorCounselExpensesEvents || P->HasJuniorCounselExpensesEvents();
        FHasLeadingCounselExpensesEvents = FHasLeadingCounselExpensesEvents || P->HasLeadingCounselExpensesEvents();
        FHasEventsFAS = FHasEventsFAS || P->HasEventsFAS();
        FBlankExpertEvents = FBlankExpertEvents || P->BlankTotalExpertCLS();
        // Only a blank other disbursement blanks the other disbursements: a
        // blank expert or counsel has flags of its own.
        FBlankOtherDisbsEvents = FBlankOtherDisbsEvents || P->BlankOtherDisbsCLS();
        // A part with blank counsel sets one of two flags: the expenses flag when the blank lies
        // in the expenses, otherwise the FGF flag. The conditional picks the field itself, and the
        // assignment then writes to it.
        if (P->BlankJuniorCounselCLS())
            (P->BlankJuniorCounselExpenses() ? FBlankJuniorCounselExpensesEvents : FBlankJuniorCounselFGFEvents) = true;
        if (P->BlankLeadingCounselCLS())
            (P->BlankLeadingCounselExpenses() ? FBlankLeadingCounselExpensesEvents : FBlankLeadingCounselFGFEvents) =
                true;
    }
    // The overall events amount holds the scheme's net once; the previous
    // solicitors' profit, counsel and disbursements are added to it, and
    // the counsel's fees and expenses once.
    SetTotalProfitCLS(SolicitorOverallEventsAmount() + PrevSolProfit);
    // Previous counsel is counted with the junior, as the part gives one counsel amount without a
    // grade. An overall amount of 500, previous counsel of 200, FGF of 100 and expenses of 50 make
    // 850.
    SetTotalJuniorCounselCLS(CounselJuniorOverallEventsAmount() + PrevSolCounsel + FJuniorCounselFGFEventsAmount
                             + FJuniorCounselExpensesEventsAmount);
    // Built like the junior's total but without a previous solicitor's share, which is already in
    // the junior's.
    SetTotalLeadingCounselCLS(CounselLeaderOverallEventsAmount() + FLeadingCounselFGFEventsAmount
                              + FLeadingCounselExpensesEventsAmount);
    SetTotalOtherDisbsCLS(PrevSolDisbs + OtherDisbsEventsNetAmount());
    SetTotalOtherDisbsCLSVat(FOtherDisbsEventsVatAmount);
    SetTotalExpertCLS(ExpertEventsNetAmount());
    SetTotalExpertCLSVat(FExpertEventsVatAmount);
}

// ---- Costs draftsman's fees ---------------------------------------------------------------------

void TCasePlanSchedules::CalculateCDFees()
{
    // Takes the bill from the first fee entry whose part leads to one; the others are taken to
    // belong to the same bill. If none is found the list of bill parts stays empty.
    TBill* Bill = nullptr;
    for (const TCDFeeEntry& Entry : CDFees())
        if (Entry.Part && (Bill = kr::OwnerCast<TBill>(Entry.Part->FindOwner(u"TBill"))))
            break;
    std::vector<TPart*> BillParts;
    // An item that is not a bill part goes in as null rather than being left out. Positions must
    // match those in the bill, because AddCDFeeLine takes a fee's starting part as an index into
    // this list.
    if (Bill)
        for (int i = 0; i < Bill->Parts()->Count(); ++i)
            BillParts.push_back(dynamic_cast<TPart*>(Bill->Parts()->GetItem(i)));
    // AddCDFeeLine adds each fee to these totals, so they are cleared before the first one.
    SetCDFeeTotals(Currency(), Currency());
    bool Any = false;
    for (const TCDFeeEntry& Entry : CDFees()) {
        if (!Entry.Part)
            continue;
        Any = true;
        const auto It = std::find(BillParts.begin(), BillParts.end(), Entry.Part);
        // The index is -1 for a part not found in the bill. The range in AddCDFeeLine is then
        // empty, and only a fee on the part's own profit finds anything to work from.
        AddCDFeeLine(Entry.Part, It == BillParts.end() ? -1 : int(It - BillParts.begin()), BillParts);
    }
    // The new lines change the parts, so the stages are calculated once more, after all fees are
    // in and only if there was an entry with a part. Passing false keeps this pass from working
    // out the fees again.
    if (Any)
        Calculate(false, dtFiles);
}

// Works out one fee in three steps: the profit it is based on, the amount due on that profit, and
// a line of the right type carrying the amount. The line may go to a different part from the one
// that supplied the profit.
void TCasePlanSchedules::AddCDFeeLine(TPart* BillPart, int BillPartIndex, const std::vector<TPart*>& BillParts)
{
    TCosts* Costs = BillPart->Costs();
    // Without costs or a fee on them there is no line, and the running totals are left alone.
    TCDFee* Fee = Costs ? Costs->CDFee() : nullptr;
    if (!Fee)
        return;
    const TCasePlanPartType K = BillPart->Options()->ExportSettings()->CasePlanPart();
    // Where the line is written. For a future stage that claims its costs separately, FindPart
    // answers with the costs part.
    auto* FeePart = dynamic_cast<TCasePlanPart*>(FindPart(BillPart, dtCDFees, false, true));
    if (!FeePart)
        return;
    const bool Separate = Costs->ClaimCasePlanCostsAsSeparateStage();
    // Where the profit comes from. With a separate costs stage FeePart may be the costs part,
    // which is not the work the fee is charged on, so the original part is looked up instead.
    auto* BasePart = Separate ? dynamic_cast<TCasePlanPart*>(FindCostsOriginalPart(BillPart, dtCDFees)) : FeePart;
    if (!BasePart)
        return;
    Currency Profit;
    // A start of -1 means the fee rests on the profit of its own part alone.
    if (Fee->PartStart() == -1) {
        Profit = BasePart->ActualProfit();
    } else {
        // Slots by part number: a part reached through several bill parts
        // counts once, whatever its number.
        std::map<int32_t, TExportingPart*> Slots;
        // Pre-plan work is kept apart from all other kinds: a fee on a pre-plan part draws only on
        // pre-plan parts, and any other fee only on the rest.
        const bool Pre = K == cppPreCasePlan;
        // Runs from the starting part up to and including the fee's own, counting from zero: a
        // start of 2 and an index of 4 take in bill parts 2, 3 and 4. Other negative starts are
        // raised to 0, and the second bound keeps the index inside the list.
        for (int i = std::max(Fee->PartStart(), 0); i <= BillPartIndex && i < int(BillParts.size()); ++i) {
            TPart* Other = BillParts[size_t(i)];
            // Null entries, excluded parts and parts not exported add nothing, though they still
            // hold their place in the numbering.
            if (!Other || Other->Excluded()
                || Other->Options()->ExportSettings()->CasePlanExport() == etNotExported)
                continue;
            if ((Other->Options()->ExportSettings()->CasePlanPart() == cppPreCasePlan) != Pre)
                continue;
            // Uses the same choice as BasePart, so that with a separate costs stage the profit of
            // each part in the range is read from its original part.
            TExportingPart* Found =
                Separate ? FindCostsOriginalPart(Other, dtCDFees) : FindPart(Other, dtCDFees, false, true);
            // Numbers below 1 are ignored. If two bill parts lead to exported part 3 with a profit
            // of 1000, the second only overwrites the slot, and 1000 is counted, not 2000.
            if (Found && Found->PartNo() >= 1)
                Slots[Found->PartNo()] = Found;
        }
        for (const auto& [No, Found] : Slots)
            Profit += Found->ActualProfit();
    }
    const Currency Amount = Fee->CDFeeOn(Profit);
    // The setter replaces both totals, so the amounts so far are read back and added. That is how
    // they build up over several fees.
    SetCDFeeTotals(TotalCDFees() + Amount, TotalProfitForCDFees() + Profit);
    TExportingDocument* D = Document();
    // Made without a list, because AddCDFeeItem places it at the end. Until then Made owns it, and
    // Line is a plain pointer for filling it in.
    auto Made = std::make_unique<TCasePlanSchItem>(FeePart, D ? D->NextConsecutiveNumber() : 0, nullptr, dtCDFees);
    TCasePlanSchItem* Line = Made.get();
    // Records which part the fee was worked from, since the line itself may sit in the costs part.
    Line->SetOriginalPart(BasePart->PartNo());
    Line->SetEnhRate(Currency());
    Line->SetCLS(true);
    // Null when the document's options are of another type. The fee is then still claimed, with an
    // empty description.
    auto* Options = dynamic_cast<TCasePlanExportOptions*>(DocumentExportOptions());
    // The phrase is evaluated with this line as the source of its tokens, so a field set after the
    // call could not appear in the text. A null phrase gives an empty string.
    auto Phrase = [&](TExportPhrase* P) {
        if (!P)
            return QString();
        TkrObjTokenData Data(Line);
        return EvaluatePhrasePlain(nullptr, P, &Data);
    };
    // Gives the line the look of a costs entry in the plan. Both profit types use it for every
    // kind of part, the disbursement type for a future stage only.
    auto Costed = [Line] {
        Line->SetMiscType(cpmCosts);
        Line->SetHeader(QString());
        Line->SetEvent(QStringLiteral("Costs of Preparing Case Plan"));
    };
    // Bill parts of these two kinds get no phrase for a profit fee, so such a line has an empty
    // description.
    const bool Events = K == cppEventsPrevSol || K == cppEventsEscaped;
    TExportPhrase* Description = nullptr;
    switch (Fee->FeeType()) {
    // The fee is claimed as a disbursement, so the rate is zero and the amount goes in the
    // disbursement field. A future stage uses its own phrase; every other kind, pre-plan included,
    // shares the second one.
    case cfDisbursement:
        Line->SetWorkType(ewtDisb);
        Line->SetRate(Currency());
        Line->SetCategoryName(QString());
        Line->SetDisbursement(Amount);
        if (K == cppPostCasePlanFuture) {
            Costed();
            Description = Options ? Options->CDFeeDisb() : nullptr;
        } else {
            Description = Options ? Options->CDFeeDisbPost() : nullptr;
        }
        break;
    // The whole amount goes in as a sum without a rate. The category order puts the line after the
    // other categories, and the phrase depends on whether the part is pre-plan, completed or
    // neither.
    case cfLumpSumProfit:
        Line->SetWorkType(ewtProfit);
        Line->SetRate(Currency());
        Line->SetCategoryName(QString());
        Line->SetCategoryOrder(CPCDraftsmanCategoryOrder);
        Costed();
        Line->SetLumpSum(Amount);
        if (Options && !Events)
            Description = K == cppPreCasePlan        ? Options->CDFeeLumpSumPre()
                          : K == cppPostCasePlanDone ? Options->CDFeeLumpSumPost()
                                                     : Options->CDFeeLumpSum();
        break;
    case cfHourlyProfit: {
        Line->SetWorkType(ewtProfit);
        Line->SetRate(Fee->HourlyRate());
        // Minutes at the rate, cut toward zero; no time without a rate.
        int64_t Minutes = 0;
        // The two raw values share a scale, which cancels out, leaving amount times 60 over the
        // hourly rate. An amount of 250 at 120 an hour gives 125 minutes; 100 at 70 gives 85.7,
        // cut to 85. The product is taken in 128 bits so that multiplying by 60 cannot overflow.
        if (!Fee->HourlyRate().IsZero())
            Minutes = (static_cast<__int128>(Amount.Raw()) * 60) / Fee->HourlyRate().Raw();
        Line->SetTime(int32_t(Minutes));
        Costed();
        Line->SetCategoryOrder(CPCDraftsmanCategoryOrder);
        // The category name is cleared for completed and future work only; for the other kinds the
        // line keeps the one it was made with.
        if (K == cppPostCasePlanDone || K == cppPostCasePlanFuture)
            Line->SetCategoryName(QString());
        if (Options && !Events)
            Description = K == cppPreCasePlan        ? Options->CDFeeHourlyPre()
                          : K == cppPostCasePlanDone ? Options->CDFeeHourlyPost()
                                                     : Options->CDFeeHourly();
        break;
    }
    }
    // Done last, when rate, time, amount and header are all in place for the phrase's tokens.
    Line->SetDescription(Phrase(Description));
    // Ownership passes to the part here, together with the bill part the fee came from.
    FeePart->AddCDFeeItem(Made.release(), BillPart);
}

// ---- Exported totals --------------------------------------------------------------------------

void TCasePlanSchedules::WriteNamedTotals(TXmlNode Node, bool, bool)
{
    // The names and amounts are gathered first and written by one loop at the end, so both kinds
    // of plan share the same form of output. The order here is the order in the exported document.
    std::vector<std::pair<const char*, Currency>> Totals;
    const TCasePlan* Plan = OwningCasePlan();
    if (Plan && Plan->IsEventsTemplate()) {
        // The names become element names in the export, so changing one changes the format for
        // whoever reads it. Current costs are the total less the previous solicitors' share: 1000
        // in all with 300 of theirs gives 700.
        Totals = {
            {"SolicitorEventsNet", SolicitorEventsAmount()},
            {"SolicitorEventsWithCounselNet", SolicitorEventsWithCounselAmount()},
            {"SolicitorEventsNoAttendanceNet", SolicitorNoAttendancesAmount()},
            {"SolicitorEventsOverrunNet", SolicitorOverrunAmount()},
            {"SolicitorEventsOverrunWithCounselNet", SolicitorOverRunWithCounselAmount()},
            {"SolicitorEventsUnderrunNet", SolicitorUnderRunAmount()},
            {"SolicitorEventsUnderrunWithCounselNet", SolicitorUnderRunWithCounselAmount()},
            {"SolicitorEventsUpliftNet", SolicitorUplift()},
            {"SolicitorEventsFASNet", EventsFASNetAmount()},
            {"SolicitorEventsOverallNet", SolicitorOverallEventsAmount()},
            {"JuniorCounselEventsNet", CounselJuniorEventsAmount()},
            {"JuniorCounselEventsOverrunNet", CounselJuniorOverrunAmount()},
            {"JuniorCounselEventsUnderrunNet", CounselJuniorUnderRunAmount()},
            {"JuniorCounselEventsUpliftNet", JuniorCounselUplift()},
            {"JuniorCounselEventsOverallNet", CounselJuniorOverallEventsAmount()},
            {"LeadingCounselEventsNet", CounselLeaderEventsAmount()},
            {"LeadingCounselEventsOverrunNet", CounselLeaderOverrunAmount()},
            {"LeadingCounselEventsUnderrunNet", CounselLeaderUnderRunAmount()},
            {"LeadingCounselEventsUpliftNet", LeadingCounselUplift()},
            {"LeadingCounselEventsOverallNet", CounselLeaderOverallEventsAmount()},
            {"ExpertEventsSubjVatNet", ExpertEventsSubjectToVatAmount()},
            {"ExpertEventsNotSubjVatNet", ExpertEventsNotSubjectToVatAmount()},
            {"ExpertEventsNet", ExpertEventsNetAmount()},
            {"ExpertEventsVat", ExpertEventsVatAmount()},
            {"TotalExpertNet", TotalExpert()},
            {"OtherDisbsEventsSubjVatNet", OtherDisbsEventsSubjectToVatAmount()},
            {"OtherDisbsEventsNotSubjVatNet", OtherDisbsEventsNotSubjectToVatAmount()},
            {"OtherDisbsEventsNet", OtherDisbsEventsNetAmount()},
            {"OtherDisbsEventsVat", OtherDisbsEventsVatAmount()},
            {"TotalOtherDisbsNet", TotalOtherDisbs()},
            {"PreviousSolicitorProfitNet", FPrevSolProfitEventsAmount},
            {"PreviousSolicitorCounselNet", FPrevSolCounselEventsAmount},
            {"PreviousSolicitorDisbsNet", FPrevSolDisbsEventsAmount},
            {"PreviousSolicitorNet", PrevSolEventsAmount()},
            {"JuniorCounselEventsFASFGFNet", JuniorCounselFGFEventsAmount()},
            {"LeadingCounselEventsFASFGFNet", LeadingCounselFGFEventsAmount()},
            {"TotalCounselEventsFASFGFNet", CounselFGFEventsAmount()},
            {"JuniorCounselEventsExpensesNet", JuniorCounselExpensesEventsAmount()},
            {"LeadingCounselEventsExpensesNet", LeadingCounselExpensesEventsAmount()},
            {"TotalCounselEventsExpensesNet", CounselExpensesEventsAmount()},
            {"ActualProfitNet", TotalProfitCLS()},
            {"CurrentCostsNet", TotalEventsAmount() - PrevSolEventsAmount()},
            {"TotalNetCosts", TotalEventsAmount()},
        };
    } else {
        // Also reached when there is no plan. Both sets of totals are followed without a test, so
        // they must exist by then.
        const TCPSchTotals& Pre = *FPreTots;
        const TCPSchTotals& Post = *FPostTots;
        // The unmarked names are the sum of the pre-plan and completed stages: a profit of 600
        // before and 400 after gives 1000, followed by the two amounts on their own. The future
        // stages are not part of these sums.
        Totals = {
            {"TotalCDFees", TotalCDFees()},
            {"ProfitForCDFees", TotalProfitForCDFees()},
            {"RecordedProfitNet", Pre.RecordedProfit + Post.RecordedProfit},
            {"ActualProfitNet", Pre.Profit + Post.Profit},
            {"TotalCounselNet", Pre.Counsel + Post.Counsel},
            {"TotalExpertNet", Pre.Expert + Post.Expert},
            {"TotalOtherDisbsNet", Pre.Disb + Post.Disb},
            {"RecordedProfitNetPre", Pre.RecordedProfit},
            {"ActualProfitNetPre", Pre.Profit},
            {"TotalCounselNetPre", Pre.Counsel},
            {"TotalExpertNetPre", Pre.Expert},
            {"TotalOtherDisbsNetPre", Pre.Disb},
            {"RecordedProfitNetPost", Post.RecordedProfit},
            {"ActualProfitNetPost", Post.Profit},
            {"TotalCounselNetPost", Post.Counsel},
            {"TotalExpertNetPost", Post.Expert},
            {"TotalOtherDisbsNetPost", Post.Disb},
        };
    }
    // Writes one child element for each entry, zero amounts included, so a reader finds the same
    // set of names for every plan of the same kind. Rounding happens only here, after the sums
    // have been made.
    for (const auto& [Name, Value] : Totals)
        Node.AppendChild(QLatin1String(Name)).SetText(RoundedMoneyToStr(Value));
}

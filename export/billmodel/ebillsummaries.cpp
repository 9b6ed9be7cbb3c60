// The summaries of an electronic bill: built from the lines, rolled up,
// sorted, and their totals as texts for the templates.
#include "export/billmodel/ebillschedules.h"

#include "core/framework/formatpatterns.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/prompt.h"
#include "export/billmodel/ebilllines.h"
#include "export/billmodel/ebillpart.h"
#include "export/billmodel/enginetotals.h"
#include "export/billmodel/jbill.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Groups a bill's lines into trees of summary rows, sorts them and rolls them up into totals that
// templates read as text. CreateSummaries empties the previous results, passes the lines one by
// one to the AddTo methods and then calls SortSummaries. Those methods put a line's amounts on the
// lowest row of its branch only, so the rows above carry no sums until RollUpSummaries adds them
// from the bottom up. IsCOP chooses between two sets of summaries, and the same choice has to hold
// through building, sorting and rolling up. TotalStr and the fractional hours read the total
// fields, so their answers are current only after RollUpSummaries has run.
bool SummarySameText(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; }
// Compares instead of subtracting: a difference of 4294967296 narrowed to int would become 0 and
// make two different keys look equal.
int SummaryOrder(int64_t A, int64_t B) { return A < B ? -1 : (A > B ? 1 : 0); }

// The cast is unchecked, so List must hold summary rows and nothing else, and Index must lie below
// Count().
TJBillSummaryItem* Row(TExportingList* List, int Index) { return static_cast<TJBillSummaryItem*>(List->GetItem(Index)); }

// The row of List that Match accepts, or a new one appended to it.
TJBillSummaryItem* FindOrAdd(TGridObject* Parent, TExportingList* List, int32_t NaturalOrder,
                             const std::function<bool(TJBillSummaryItem*)>& Match,
                             const std::function<void(TJBillSummaryItem*)>& Fill, bool& Made)
{
    // Reset on every call, so a caller can use one flag for several levels in turn.
    Made = false;
    // A linear search in which the first match wins. Fill therefore has to set the fields that
    // Match compares, or the next line with the same key would get a second row.
    for (int I = 0; I < List->Count(); ++I)
        if (Match(Row(List, I)))
            return Row(List, I);
    // The list takes ownership of the row. The pointer handed back is only borrowed and must not
    // be kept past a Clear() of the list. NaturalOrder is used for a new row only, but the
    // caller's argument is worked out even when a row is found.
    auto* New = List->Append(std::make_unique<TJBillSummaryItem>(Parent, NaturalOrder, List, dtFiles));
    Fill(New);
    Made = true;
    return New;
}

// Minutes as hours to the ten-thousandth, ties to even.
Currency HoursOf(Currency Minutes) { return Minutes.DividedBy(60); }

// The sort is stable: rows that compare equal stay in the order in which their first lines were
// met. Compare answers below, at or above zero.
void SortRows(TExportingList* List, const std::function<int(TJBillSummaryItem*, TJBillSummaryItem*)>& Compare)
{
    List->StableSort([&Compare](TGridItem* A, TGridItem* B) {
        return Compare(static_cast<TJBillSummaryItem*>(A), static_cast<TJBillSummaryItem*>(B));
    });
}

} // namespace

// ---- Building -----------------------------------------------------------------------

void TJBillSchedules::CreateSummaries()
{
    // All four summaries are emptied whichever kind of bill this is, though each kind fills only
    // some of them. A rebuild would otherwise add the same lines a second time, or leave rows of
    // the other kind standing.
    FPhaseSummary->Clear();
    // The budget phases themselves are kept and only their sums go back to zero, because
    // AddToBudgetSummary looks phases up and never creates them.
    for (int I = 0; I < FBudgetPhases->Count(); ++I)
        if (auto* Phase = dynamic_cast<TJBillBudgetPhase*>(FBudgetPhases->GetItem(I))) {
            Phase->SetPreBudgetProfit(Currency());
            Phase->SetPreBudgetDisbs(Currency());
            Phase->SetPostBudget(Currency());
        }
    // Part references are likewise kept and zeroed; AddToPartSummary expects to find one for the
    // part number of the line.
    for (int I = 0; I < FPartRefs->Count(); ++I)
        PartRef(I)->ClearPartRefSums();
    FCommsSummary->Clear();
    FActivitySummary->Clear();
    FFESummary->Clear();
    const bool COP = IsCOP();
    // Lines are taken part by part in their stored order. That order decides when a row is first
    // made, and so how rows with equal sort keys end up.
    for (int P = 0; P < PartCount(); ++P)
        for (int I = 0; I < Part(P)->Items()->Count(); ++I) {
            // A part's list may hold items of other types; these are passed over.
            auto* Line = dynamic_cast<TJBillSchItem*>(Part(P)->Items()->GetItem(I));
            if (!Line)
                continue;
            if (!COP) {
                AddToPhaseSummary(Line);
                AddToBudgetSummary(Line);
                AddToPartSummary(Line, false);
                AddToCommsSummary(Line);
            } else {
                // The activity and grade summaries are of the fee earners'
                // profit costs: a disbursement, counsel's fees or the note
                // of a part's limit claims none and would stand as a row of
                // nothing.
                const bool FeeEarnersWork = Line->WorkType() == ewtProfit && !Line->IsCOPLimitation();
                AddToPartSummary(Line, false);
                if (FeeEarnersWork)
                    AddToActivitySummary(Line);
                // Not held to fee earners' work as its neighbours are: here the activity code of
                // the line alone decides, inside the method.
                AddToCOPCommsSummary(Line);
                if (FeeEarnersWork)
                    AddToFESummary(Line);
            }
        }
    // Done once all lines are in. The lookups in AddToPartSummary go by part number and not by
    // position, so the order does not matter to them.
    FPartRefs->StableSort([](TGridItem* A, TGridItem* B) {
        return SummaryOrder(static_cast<TJBillPart*>(A)->PartNo(), static_cast<TJBillPart*>(B)->PartNo());
    });
    SortSummaries();
}

// Finds or makes a path of four rows, phase, task, activity or expense, and grade, and adds the
// line's amounts to the last. Each level is searched only among the children of the row above, so
// the same task code under two phases gives two task rows.
void TJBillSchedules::AddToPhaseSummary(TJBillSchItem* L)
{
    bool Made = false;
    TJBillSummaryItem* R1 = FindOrAdd(
        this, FPhaseSummary.get(), 0, [L](TJBillSummaryItem* R) { return SummarySameText(R->PhaseCode(), L->PhaseCode()); },
        [L](TJBillSummaryItem* R) {
            R->SetPhaseCode(L->PhaseCode());
            R->SetTaskCodeJCode(L->TaskCodeJCode());
        },
        Made);
    // The number is drawn here and not in the call above, where NextNumber() would run for every
    // line and use up numbers for rows that already exist.
    if (Made)
        R1->SetNaturalOrder(NextNumber());
    TJBillSummaryItem* R2 = FindOrAdd(
        R1, R1->Items(), 0, [L](TJBillSummaryItem* R) { return SummarySameText(R->TaskCode(), L->TaskCode()); },
        [L](TJBillSummaryItem* R) {
            // Switched off before the task code is set, so that the flag is already down when the
            // code arrives; the phase comes from the parent row, which was matched on the line's
            // own phase code.
            R->SetAutoSetPhaseFromTask(false);
            R->SetTaskCode(L->TaskCode());
        },
        Made);
    if (Made)
        R2->SetNaturalOrder(NextNumber());
    // A line with an activity code is grouped by it, and its expense code is then ignored. Only a
    // line without one is grouped by expense code.
    const bool ByActivity = !L->ActivityCode().isEmpty();
    TJBillSummaryItem* R3 = FindOrAdd(
        R2, R2->Items(), 0,
        [L, ByActivity](TJBillSummaryItem* R) {
            return ByActivity ? SummarySameText(R->ActivityCode(), L->ActivityCode())
                              : SummarySameText(R->ExpenseCode(), L->ExpenseCode());
        },
        [L, ByActivity](TJBillSummaryItem* R) {
            if (ByActivity)
                R->SetActivityCode(L->ActivityCode());
            else
                R->SetExpenseCode(L->ExpenseCode());
        },
        Made);
    if (Made)
        R3->SetNaturalOrder(NextNumber());
    // Rows at this level are matched on the category name alone. Category order and rate come from
    // the line that made the row, so later lines of the same name at another rate are added to it
    // without changing the rate shown.
    TJBillSummaryItem* R4 = FindOrAdd(
        R3, R3->Items(), 0, [L](TJBillSummaryItem* R) { return SummarySameText(R->CategoryName(), L->CategoryName()); },
        [L](TJBillSummaryItem* R) {
            R->SetCategoryName(L->CategoryName());
            // Experts and disbursements get the largest 32-bit number, so no category order can be
            // higher than theirs.
            R->SetCategoryOrder(L->WorkType() == ewtExpert || L->WorkType() == ewtDisb ? 2147483647
                                                                                       : L->CategoryOrder());
            R->SetRate(L->Rate());
        },
        Made);
    if (Made)
        R4->SetNaturalOrder(NextNumber());
    // The amounts go in unrounded. TakePhasePence turns them into whole pence later, when all
    // lines are known and the difference can be settled once.
    R4->SetPhaseSummaryTime(R4->PhaseSummaryTime() + L->Time());
    R4->SetPhaseSummaryProfit(R4->PhaseSummaryProfit() + L->BasePC());
    R4->SetPhaseSummaryCounsel(R4->PhaseSummaryCounsel() + L->Counsel());
    R4->SetPhaseSummaryOtherDisbs(R4->PhaseSummaryOtherDisbs() + L->Disbursement());
    R4->SetPhaseSummarySolSF(R4->PhaseSummarySolSF() + L->SFOnBasePC());
    R4->SetPhaseSummaryCslSF(R4->PhaseSummaryCslSF() + L->CounselSF());
    // One figure gathers the VAT on five amounts: profit costs, their success fee, counsel's base
    // fees, counsel's success fee and other disbursements.
    R4->SetPhaseSummaryVat(R4->PhaseSummaryVat() + L->VatOnBasePC() + L->VatOnSFOnBasePC()
                           + L->VatOnBaseCounselFees() + L->VatOnCounselSF() + L->VatOnOtherDisbs());
    R4->SetPhaseSummaryATEIPremium(R4->PhaseSummaryATEIPremium() + L->ATEPremium());
}

// Adds a line to the sums of its budget phase. Work before the budget is split into profit and
// disbursements, while later work goes into a single figure.
void TJBillSchedules::AddToBudgetSummary(TJBillSchItem* L)
{
    if (L->BudgetType() == btNonBudgeted)
        return;
    TJBillBudgetPhase* Phase = nullptr;
    // Stops at the first phase whose description equals the line's budget phase, ignoring case.
    // Entries that are not budget phases are skipped.
    for (int I = 0; I < FBudgetPhases->Count() && !Phase; ++I) {
        auto* P = dynamic_cast<TJBillBudgetPhase*>(FBudgetPhases->GetItem(I));
        if (P && SummarySameText(P->Description(), L->BudgetPhase()))
            Phase = P;
    }
    // Without a matching phase the user is told and the line is left out of the budget sums; its
    // other summaries are still built. The message comes once for each such line.
    if (!Phase) {
        ShowMessage(QStringLiteral("No budget phase found for item in BudgetPhases [AddToBudgetSummary]"));
        return;
    }
    // The work type picks the figure here: a profit line adds its base profit costs only, and a
    // line of another type adds counsel and disbursement only.
    if (L->BudgetType() == btPreBudget) {
        if (L->WorkType() == ewtProfit)
            Phase->SetPreBudgetProfit(Phase->PreBudgetProfit() + L->BasePC());
        else
            Phase->SetPreBudgetDisbs(Phase->PreBudgetDisbs() + L->Counsel() + L->Disbursement());
        return;
    }
    // Reached by budgeted lines that are not pre-budget. A line with 100 of base profit costs and
    // 20 of disbursement raises this one figure by 120.
    Phase->SetPostBudget(Phase->PostBudget() + L->BasePC() + L->Counsel() + L->Disbursement());
}

// Adds a line to the sums of its part. With PreLimitation set, only the profit before limitation
// is raised, by PC() and not BasePC(), and the other sums stay untouched.
void TJBillSchedules::AddToPartSummary(TJBillSchItem* L, bool PreLimitation)
{
    TJBillPart* Ref = nullptr;
    for (int I = 0; I < FPartRefs->Count() && !Ref; ++I)
        if (PartRef(I)->PartNo() == L->PartNo())
            Ref = PartRef(I);
    // Part references are not created here, so a line whose part number has none is reported and
    // left out of the part sums.
    if (!Ref) {
        ShowMessage(QStringLiteral("No part found for item in PartRefs [AddToPartSummary]"));
        return;
    }
    if (PreLimitation) {
        Ref->SetPartRefProfitPreLimitation(Ref->PartRefProfitPreLimitation() + L->PC());
        return;
    }
    // Net amounts and their VAT are kept in separate sums, so each can be totalled by itself.
    Ref->SetPartRefProfit(Ref->PartRefProfit() + L->BasePC());
    Ref->SetPartRefProfitVat(Ref->PartRefProfitVat() + L->VatOnBasePC());
    Ref->SetPartRefCounsel(Ref->PartRefCounsel() + L->Counsel());
    Ref->SetPartRefCounselVat(Ref->PartRefCounselVat() + L->VatOnBaseCounselFees());
    Ref->SetATEIPremium(Ref->ATEIPremium() + L->ATEPremium());
    Ref->SetPartRefDisbs(Ref->PartRefDisbs() + L->Disbursement());
    Ref->SetPartRefDisbsVat(Ref->PartRefDisbsVat() + L->VatOnOtherDisbs());
    Ref->SetPartRefSolSF(Ref->PartRefSolSF() + L->SFOnBasePC());
    Ref->SetPartRefSolSFVat(Ref->PartRefSolSFVat() + L->VatOnSFOnBasePC());
    Ref->SetPartRefCounselSF(Ref->PartRefCounselSF() + L->CounselSF());
    Ref->SetPartRefCounselSFVat(Ref->PartRefCounselSFVat() + L->VatOnCounselSF());
    // The part's further totals are kept only when switched on, and only for lines for which the
    // part finds a totals item.
    if (FTarnwickTotals)
        if (TJBillTotalsItem* T = Ref->FindTarnwickTotalsEx(L))
            T->AddItem(L);
}

// Groups communications by three keys whose nesting depends on the bill: party, method, task when
// AltCommsSummary() is set, and otherwise task, party, method. SortSummaries tests the same
// setting to pick its sort keys, so the two must be changed together.
void TJBillSchedules::AddToCommsSummary(TJBillSchItem* L)
{
    // The method is what marks a line as a communication; without one it makes no row.
    if (L->CommunicationMethod().isEmpty())
        return;
    const TJBill* Doc = JBill();
    bool Made = false;
    const auto ByParty = [L](TJBillSummaryItem* R) { return SummarySameText(R->Description(), L->PartyName()); };
    const auto NewParty = [L](TJBillSummaryItem* R) {
        R->SetDescription(L->PartyName());
        R->SetPartyOrder(L->PartyOrder());
    };
    const auto ByMethod = [L](TJBillSummaryItem* R) { return SummarySameText(R->Description(), L->CommunicationMethod()); };
    const auto NewMethod = [L](TJBillSummaryItem* R) {
        R->SetDescription(L->CommunicationMethod());
        R->SetCommMethodOrder(L->CommMethodOrder());
    };
    const auto ByTask = [L](TJBillSummaryItem* R) { return SummarySameText(R->TaskCode(), L->TaskCode()); };
    const auto NewTask = [L](TJBillSummaryItem* R) {
        R->SetAutoSetPhaseFromTask(false);
        R->SetTaskCode(L->TaskCode());
    };
    TJBillSummaryItem* R3 = nullptr;
    // With no bill document the ordinary nesting is used. NextNumber() is an argument here, so a
    // number is drawn for each level of each line, even when the row exists; natural orders in
    // this summary can therefore have gaps.
    if (Doc && Doc->AltCommsSummary()) {
        TJBillSummaryItem* R1 = FindOrAdd(this, FCommsSummary.get(), NextNumber(), ByParty, NewParty, Made);
        TJBillSummaryItem* R2 = FindOrAdd(R1, R1->Items(), NextNumber(), ByMethod, NewMethod, Made);
        R3 = FindOrAdd(R2, R2->Items(), NextNumber(), ByTask, NewTask, Made);
    } else {
        TJBillSummaryItem* R1 = FindOrAdd(this, FCommsSummary.get(), NextNumber(), ByTask, NewTask, Made);
        TJBillSummaryItem* R2 = FindOrAdd(R1, R1->Items(), NextNumber(), ByParty, NewParty, Made);
        R3 = FindOrAdd(R2, R2->Items(), NextNumber(), ByMethod, NewMethod, Made);
    }
    // Only the lowest row is raised, whichever key it stands for. SumCommsRow later fills the two
    // levels above.
    R3->SetCommsSummaryTime(R3->CommsSummaryTime() + L->Time());
    R3->SetCommsSummaryProfit(R3->CommsSummaryProfit() + L->BasePC());
    R3->SetCommsSummaryDisbs(R3->CommsSummaryDisbs() + L->DisbTotal());
}

// Groups profit costs by activity and then by category. CreateSummaries passes in only profit
// lines that are not a limitation note, and no such test is made here.
void TJBillSchedules::AddToActivitySummary(TJBillSchItem* L)
{
    bool Made = false;
    TJBillSummaryItem* R1 = FindOrAdd(
        this, FActivitySummary.get(), NextNumber(),
        [L](TJBillSummaryItem* R) { return SummarySameText(R->ActivityCode(), L->ActivityCode()); },
        [L](TJBillSummaryItem* R) { R->SetActivityCode(L->ActivityCode()); }, Made);
    TJBillSummaryItem* R2 = FindOrAdd(
        R1, R1->Items(), NextNumber(),
        [L](TJBillSummaryItem* R) { return SummarySameText(R->CategoryName(), L->CategoryName()); },
        [L](TJBillSummaryItem* R) { R->SetCategoryName(L->CategoryName()); }, Made);
    R2->SetActivitySummaryProfit(R2->ActivitySummaryProfit() + L->BasePC());
    R2->SetActivitySummaryProfitVAT(R2->ActivitySummaryProfitVAT() + L->VatOnBasePC());
}

// In this kind of bill a communication is known by its activity code and not by its method, and
// the rows are two deep: party, then activity.
void TJBillSchedules::AddToCOPCommsSummary(TJBillSchItem* L)
{
    static const QStringList Codes = {QStringLiteral("C01"), QStringLiteral("C02"), QStringLiteral("C03"),
                                      QStringLiteral("C04"), QStringLiteral("C05"), QStringLiteral("C06")};
    // Case is ignored, so "c01" counts as well. A line with any other code, or with none, leaves
    // the summary unchanged.
    if (!Codes.contains(L->ActivityCode(), Qt::CaseInsensitive))
        return;
    bool Made = false;
    TJBillSummaryItem* R1 = FindOrAdd(
        this, FCommsSummary.get(), NextNumber(),
        [L](TJBillSummaryItem* R) { return SummarySameText(R->Description(), L->PartyName()); },
        [L](TJBillSummaryItem* R) {
            R->SetDescription(L->PartyName());
            R->SetPartyOrder(L->PartyOrder());
        },
        Made);
    TJBillSummaryItem* R2 = FindOrAdd(
        R1, R1->Items(), NextNumber(),
        [L](TJBillSummaryItem* R) { return SummarySameText(R->ActivityCode(), L->ActivityCode()); },
        [L](TJBillSummaryItem* R) { R->SetActivityCode(L->ActivityCode()); }, Made);
    // Time and profit only. No disbursements are gathered, which is why RollUpSummaries calls
    // SumCommsRow with false for these rows.
    R2->SetCommsSummaryTime(R2->CommsSummaryTime() + L->Time());
    R2->SetCommsSummaryProfit(R2->CommsSummaryProfit() + L->BasePC());
}

// A flat list with one row for each pair of category and rate: the same category at 200 and at 250
// gives two rows. The phase summary differs here, as it matches on the category name alone.
void TJBillSchedules::AddToFESummary(TJBillSchItem* L)
{
    bool Made = false;
    TJBillSummaryItem* R = FindOrAdd(
        this, FFESummary.get(), NextNumber(),
        [L](TJBillSummaryItem* Row) { return SummarySameText(Row->Description(), L->CategoryName()) && Row->Rate() == L->Rate(); },
        [L](TJBillSummaryItem* Row) {
            Row->SetDescription(L->CategoryName());
            Row->SetRate(L->Rate());
        },
        Made);
    R->SetFESummaryTime(R->FESummaryTime() + L->Time());
    R->SetFESummaryProfit(R->FESummaryProfit() + L->BasePC());
}

// ---- Order --------------------------------------------------------------------------

void TJBillSchedules::SortSummaries()
{
    const auto ActivityOrder = [](TJBillSummaryItem* A, TJBillSummaryItem* B) {
        return SummaryOrder(A->ActivityExpenseSortSeq(), B->ActivityExpenseSortSeq());
    };
    const auto PartyOrder = [](TJBillSummaryItem* A, TJBillSummaryItem* B) {
        return SummaryOrder(A->PartyOrder(), B->PartyOrder());
    };
    const auto TaskOrder = [](TJBillSummaryItem* A, TJBillSummaryItem* B) {
        return SummaryOrder(A->TaskSortSeq(), B->TaskSortSeq());
    };
    const auto MethodOrder = [](TJBillSummaryItem* A, TJBillSummaryItem* B) {
        return SummaryOrder(A->CommMethodOrder(), B->CommMethodOrder());
    };
    if (!IsCOP()) {
        SortRows(FPhaseSummary.get(), [](TJBillSummaryItem* A, TJBillSummaryItem* B) {
            return SummaryOrder(A->PhaseSortSeq(), B->PhaseSortSeq());
        });
        for (int I = 0; I < FPhaseSummary->Count(); ++I) {
            TJBillSummaryItem* R1 = Row(FPhaseSummary.get(), I);
            // Each level is sorted before its children are visited by index, since sorting changes
            // which row stands at which index.
            SortRows(R1->Items(), TaskOrder);
            for (int J = 0; J < R1->Items()->Count(); ++J) {
                TJBillSummaryItem* R2 = Row(R1->Items(), J);
                SortRows(R2->Items(), ActivityOrder);
                for (int K = 0; K < R2->Items()->Count(); ++K)
                    SortRows(Row(R2->Items(), K)->Items(), [](TJBillSummaryItem* A, TJBillSummaryItem* B) {
                        return TExportingPart::CompareItemCategory(A, B);
                    });
            }
        }
        const bool PartyFirst = JBill() && JBill()->AltCommsSummary();
        // Neither lambda captures anything, so both convert to the same function pointer type, and
        // that lets the conditional choose between them. Adding a capture to one would stop this
        // from compiling.
        SortRows(FCommsSummary.get(), PartyFirst ? PartyOrder : TaskOrder);
        for (int I = 0; I < FCommsSummary->Count(); ++I) {
            TJBillSummaryItem* R1 = Row(FCommsSummary.get(), I);
            SortRows(R1->Items(), PartyFirst ? MethodOrder : PartyOrder);
            for (int J = 0; J < R1->Items()->Count(); ++J)
                SortRows(Row(R1->Items(), J)->Items(), PartyFirst ? TaskOrder : MethodOrder);
        }
        return;
    }
    // From here on the bill is of the other kind, where the phase summary was left empty and needs
    // no sorting.
    SortRows(FActivitySummary.get(), ActivityOrder);
    for (int I = 0; I < FActivitySummary->Count(); ++I)
        SortRows(Row(FActivitySummary.get(), I)->Items(), [](TJBillSummaryItem* A, TJBillSummaryItem* B) {
            return A->CategoryName().compare(B->CategoryName(), Qt::CaseInsensitive);
        });
    SortRows(FCommsSummary.get(), PartyOrder);
    for (int I = 0; I < FCommsSummary->Count(); ++I)
        SortRows(Row(FCommsSummary.get(), I)->Items(), ActivityOrder);
    // By category in the order of the user's locale, then by rate with the lowest first.
    SortRows(FFESummary.get(), [](TJBillSummaryItem* A, TJBillSummaryItem* B) {
        if (const int R = QString::localeAwareCompare(A->Description(), B->Description()); R != 0)
            return R;
        // The division drops the last two digits of the raw rate: 2015050 and 2015099 both give
        // 20150, count as equal and keep the order in which they were added.
        return SummaryOrder(A->Rate().Raw() / 100, B->Rate().Raw() / 100);
    });
}

// ---- Roll-ups -------------------------------------------------------------------------

namespace {

// The phase figures of a row made the sum of its children's.
void SumPhaseRow(TJBillSummaryItem* R)
{
    int32_t Time = 0;
    Currency Profit, Counsel, Other, SolSF, CslSF, Vat, ATE;
    for (int I = 0; I < R->Items()->Count(); ++I) {
        TJBillSummaryItem* C = Row(R->Items(), I);
        Time += C->PhaseSummaryTime();
        Profit += C->PhaseSummaryProfit();
        Counsel += C->PhaseSummaryCounsel();
        Other += C->PhaseSummaryOtherDisbs();
        SolSF += C->PhaseSummarySolSF();
        CslSF += C->PhaseSummaryCslSF();
        Vat += C->PhaseSummaryVat();
        ATE += C->PhaseSummaryATEIPremium();
    }
    R->SetPhaseSummaryTime(Time);
    R->SetPhaseSummaryProfit(Profit);
    R->SetPhaseSummaryCounsel(Counsel);
    R->SetPhaseSummaryOtherDisbs(Other);
    R->SetPhaseSummarySolSF(SolSF);
    R->SetPhaseSummaryCslSF(CslSF);
    R->SetPhaseSummaryVat(Vat);
    R->SetPhaseSummaryATEIPremium(ATE);
}

// The phase summaries print every row to the penny and their grand total
// as the sum of the lines: the rows of grades, from which every printed row
// above them is summed, are made whole pence, each figure's pence left by
// that rounding going into its largest row, so that every printed row and
// total is the sum of the rows under it and the grand total stays the sum
// of the lines.
void TakePhasePence(TExportingList* Phases)
{
    // Gathers the grade rows of the whole summary into one list, so the pence are settled once
    // across all phases and not phase by phase. The pointers stay good because no row is added or
    // removed meanwhile.
    std::vector<TJBillSummaryItem*> Grades;
    for (int I = 0; I < Phases->Count(); ++I)
        for (int J = 0; J < Row(Phases, I)->Items()->Count(); ++J) {
            TJBillSummaryItem* Task = Row(Row(Phases, I)->Items(), J);
            for (int K = 0; K < Task->Items()->Count(); ++K) {
                TJBillSummaryItem* Activity = Row(Task->Items(), K);
                for (int G = 0; G < Activity->Items()->Count(); ++G)
                    Grades.push_back(Row(Activity->Items(), G));
            }
        }
    if (Grades.empty())
        return;
    using TGet = Currency (TExportingSummaryItem::*)() const;
    using TSet = void (TExportingSummaryItem::*)(Currency);
    // Getter and setter pairs let one loop treat all the money figures alike. Time is a whole
    // number and needs no rounding. A new money figure belongs here as well as in
    // AddToPhaseSummary and SumPhaseRow.
    static const std::pair<TGet, TSet> Figures[] = {
        {&TExportingSummaryItem::PhaseSummaryProfit, &TExportingSummaryItem::SetPhaseSummaryProfit},
        {&TExportingSummaryItem::PhaseSummaryCounsel, &TExportingSummaryItem::SetPhaseSummaryCounsel},
        {&TExportingSummaryItem::PhaseSummaryOtherDisbs, &TExportingSummaryItem::SetPhaseSummaryOtherDisbs},
        {&TExportingSummaryItem::PhaseSummarySolSF, &TExportingSummaryItem::SetPhaseSummarySolSF},
        {&TExportingSummaryItem::PhaseSummaryCslSF, &TExportingSummaryItem::SetPhaseSummaryCslSF},
        {&TExportingSummaryItem::PhaseSummaryVat, &TExportingSummaryItem::SetPhaseSummaryVat},
        {&TExportingSummaryItem::PhaseSummaryATEIPremium, &TExportingSummaryItem::SetPhaseSummaryATEIPremium}};
    for (const auto& [Get, Set] : Figures) {
        Currency Exact, Rounded;
        std::vector<kr::TPenceRow> Rows;
        for (TJBillSummaryItem* G : Grades) {
            // Read before the setter replaces it, since Exact needs the unrounded amount.
            const Currency Own = (G->*Get)();
            Exact += Own;
            Rounded += RoundMoney(Own);
            // Pushed once for each grade, so an index into Rows is also the index into Grades.
            Rows.push_back({RoundMoney(Own)});
            (G->*Set)(RoundMoney(Own));
        }
        // Three rows of 10.004 add up to 30.012, which rounds to 30.01, while the rounded rows
        // give 30.00, so 0.01 is left. Three rows of 10.006 round to 30.03 against 30.02, and
        // -0.01 is left.
        const Currency Left = RoundMoney(Exact) - Rounded;
        if (Left.IsZero())
            continue;
        // One row takes the whole difference. A negative index means that no row was chosen, and
        // the figure then stays as rounded.
        if (const int Into = kr::RowForEnginePence(Rows, false); Into >= 0)
            (Grades[size_t(Into)]->*Set)((Grades[size_t(Into)]->*Get)() + Left);
    }
}

// Replaces the row's figures with the sums of its children. Without WithDisbs, the row's
// disbursements are left as they were.
void SumCommsRow(TJBillSummaryItem* R, bool WithDisbs)
{
    int32_t Time = 0;
    Currency Profit, Disbs;
    for (int I = 0; I < R->Items()->Count(); ++I) {
        TJBillSummaryItem* C = Row(R->Items(), I);
        Time += C->CommsSummaryTime();
        Profit += C->CommsSummaryProfit();
        Disbs += C->CommsSummaryDisbs();
    }
    R->SetCommsSummaryTime(Time);
    R->SetCommsSummaryProfit(Profit);
    if (WithDisbs)
        R->SetCommsSummaryDisbs(Disbs);
}

} // namespace

// Fills the upper rows and the grand totals from the lowest rows. Totals are set to zero first and
// row sums are overwritten, so a second run gives the same result and not a doubled one.
void TJBillSchedules::RollUpSummaries()
{
    if (!IsCOP()) {
        FMainSummaryCount = FPhaseSummary->Count();
        FBaseSummaryCount = 0;
        FPhaseSummaryTotalCounsel = FPhaseSummaryTotalProfit = FPhaseSummaryTotalOtherDisbs = Currency();
        FPhaseSummaryTotalTime = FPhaseSummaryTotalSolSF = FPhaseSummaryTotalCslSF = Currency();
        FPhaseSummaryTotalVat = FPhaseSummaryTotalATEIPremium = Currency();
        // Has to come before any SumPhaseRow: the rows above are sums of the grade rows, and would
        // keep the unrounded amounts if they were added up first.
        TakePhasePence(FPhaseSummary.get());
        for (int I = 0; I < FPhaseSummary->Count(); ++I) {
            TJBillSummaryItem* R1 = Row(FPhaseSummary.get(), I);
            for (int J = 0; J < R1->Items()->Count(); ++J) {
                TJBillSummaryItem* R2 = Row(R1->Items(), J);
                // A task wants a summary line when it has more than one activity, or an activity
                // with more than one grade. With a single activity of a single grade, the sum
                // would only repeat that one row.
                bool Want = R2->Items()->Count() > 1;
                for (int K = 0; K < R2->Items()->Count(); ++K) {
                    TJBillSummaryItem* R3 = Row(R2->Items(), K);
                    SumPhaseRow(R3);
                    Want = Want || R3->Items()->Count() > 1;
                }
                SumPhaseRow(R2);
                R2->SetWantSummary(Want);
            }
            SumPhaseRow(R1);
            // Minutes are held as a Currency of the same number, so 150 minutes becomes 150. This
            // lets time totals go through HoursOf and the table in TotalStr like the money totals.
            FPhaseSummaryTotalTime += Currency::FromPounds(R1->PhaseSummaryTime());
            FPhaseSummaryTotalProfit += R1->PhaseSummaryProfit();
            FPhaseSummaryTotalCounsel += R1->PhaseSummaryCounsel();
            FPhaseSummaryTotalOtherDisbs += R1->PhaseSummaryOtherDisbs();
            FPhaseSummaryTotalSolSF += R1->PhaseSummarySolSF();
            FPhaseSummaryTotalCslSF += R1->PhaseSummaryCslSF();
            FPhaseSummaryTotalVat += R1->PhaseSummaryVat();
            FPhaseSummaryTotalATEIPremium += R1->PhaseSummaryATEIPremium();
        }
        // These totals come from the part references and not from the phase rows. The parts'
        // amounts are added as they stand, without the settling of pence done for the phases.
        FPartRefTotalOtherDisbs = FPartRefTotalCounsel = FPartRefTotalCounselSF = Currency();
        FPartRefTotalCounselSFVAT = FPartRefTotalProfit = FPartRefTotalSolSF = Currency();
        FPartRefATEIPremium = FPartRefVATTotal = Currency();
        for (int I = 0; I < FPartRefs->Count(); ++I) {
            const TJBillPart* Ref = PartRef(I);
            FPartRefTotalProfit += Ref->PartRefProfit();
            FPartRefTotalCounsel += Ref->PartRefCounsel();
            FPartRefTotalOtherDisbs += Ref->PartRefDisbs();
            FPartRefTotalSolSF += Ref->PartRefSolSF();
            FPartRefTotalCounselSF += Ref->PartRefCounselSF();
            FPartRefTotalCounselSFVAT += Ref->PartRefCounselSFVat();
            FPartRefATEIPremium += Ref->ATEIPremium();
            FPartRefVATTotal += Ref->PartRefVat();
        }
        FCommsSummaryTotalTime = FCommsSummaryTotalProfit = FCommsSummaryTotalDisbs = Currency();
        for (int I = 0; I < FCommsSummary->Count(); ++I) {
            TJBillSummaryItem* R1 = Row(FCommsSummary.get(), I);
            bool Want = R1->Items()->Count() > 1;
            for (int J = 0; J < R1->Items()->Count(); ++J) {
                TJBillSummaryItem* R2 = Row(R1->Items(), J);
                // The middle rows are summed before the top row, which adds up what they hold.
                SumCommsRow(R2, true);
                Want = Want || R2->Items()->Count() > 1;
            }
            SumCommsRow(R1, true);
            R1->SetWantSummary(Want);
            FCommsSummaryTotalTime += Currency::FromPounds(R1->CommsSummaryTime());
            FCommsSummaryTotalProfit += R1->CommsSummaryProfit();
            FCommsSummaryTotalDisbs += R1->CommsSummaryDisbs();
        }
        return;
    }
    FMainSummaryCount = FActivitySummary->Count();
    FBaseSummaryCount = 0;
    FActivitySummaryTotalProfit = FActivitySummaryTotalProfitVat = Currency();
    for (int I = 0; I < FActivitySummary->Count(); ++I) {
        TJBillSummaryItem* R1 = Row(FActivitySummary.get(), I);
        // Kept in locals because the sums are used twice, for the activity row and for the grand
        // totals.
        Currency Profit, Vat;
        for (int J = 0; J < R1->Items()->Count(); ++J) {
            Profit += Row(R1->Items(), J)->ActivitySummaryProfit();
            Vat += Row(R1->Items(), J)->ActivitySummaryProfitVAT();
        }
        R1->SetActivitySummaryProfit(Profit);
        R1->SetActivitySummaryProfitVAT(Vat);
        R1->SetWantSummary(R1->Items()->Count() > 1);
        FActivitySummaryTotalProfit += Profit;
        FActivitySummaryTotalProfitVat += Vat;
    }
    FCommsSummaryTotalProfit = FCommsSummaryTotalTime = Currency();
    for (int I = 0; I < FCommsSummary->Count(); ++I) {
        TJBillSummaryItem* R1 = Row(FCommsSummary.get(), I);
        SumCommsRow(R1, false);
        R1->SetWantSummary(R1->Items()->Count() > 1);
        FCommsSummaryTotalTime += Currency::FromPounds(R1->CommsSummaryTime());
        FCommsSummaryTotalProfit += R1->CommsSummaryProfit();
    }
    // This summary has no levels, so its rows go straight into the totals.
    FFESummaryTotalProfit = FFESummaryTotalTime = Currency();
    for (int I = 0; I < FFESummary->Count(); ++I) {
        FFESummaryTotalTime += Currency::FromPounds(Row(FFESummary.get(), I)->FESummaryTime());
        FFESummaryTotalProfit += Row(FFESummary.get(), I)->FESummaryProfit();
    }
}

// ---- Totals as texts ------------------------------------------------------------------

Currency TJBillSchedules::PhaseSummaryTotalTimeFractionalHours() const { return HoursOf(FPhaseSummaryTotalTime); }
// The hours come from the total minutes and not from rounded rows: three rows of 10 minutes give
// 0.5, whereas adding 0.1667 three times would give 0.5001.
Currency TJBillSchedules::CommsSummaryTotalTimeFractionalHours() const { return HoursOf(FCommsSummaryTotalTime); }
Currency TJBillSchedules::FESummaryTotalTimeFractionalHours() const { return HoursOf(FFESummaryTotalTime); }

TDataAnswer TJBillSchedules::TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                              const QString& Obj, const QString& Field, const QString& Format)
{
    // This one field is answered here with the bill's total as marked money, whatever Obj is and
    // without using PreText or PostText. The comparison is case-sensitive; other fields go to the
    // base class.
    if (Field == u"GRANDTOTALIP")
        return TDataAnswer::RTF(MarkedMoney(TotalBill(), false, Format, 0));
    return TExportingSchedules::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

// Looks a total up by name, ignoring case, and returns it as text. A zero total and an unknown
// name both give an empty text, so the caller cannot tell them apart.
QString TJBillSchedules::TotalStr(const QString& Name) const
{
    struct TEntry
    {
        const char* Name;
        Currency Value;
        // Chooses plain number text over the money pattern. Only the two time totals of the phase
        // summary set it; the times of the other summaries go through the money pattern.
        bool Plain;
    };
    // Built anew on each call, because the entries copy the current values. A static table would
    // keep the totals of the first call.
    const TEntry Entries[] = {
        {"ActivitySummaryTotalProfitStr", FActivitySummaryTotalProfit, false},
        {"ActivitySummaryTotalProfitVatStr", FActivitySummaryTotalProfitVat, false},
        {"CommsSummaryTotalDisbsStr", FCommsSummaryTotalDisbs, false},
        {"CommsSummaryTotalProfitStr", FCommsSummaryTotalProfit, false},
        {"CommsSummaryTotalTimeStr", FCommsSummaryTotalTime, false},
        {"CommsSummaryTotalTimeFractionalHoursStr", CommsSummaryTotalTimeFractionalHours(), false},
        {"FESummaryTotalProfitStr", FFESummaryTotalProfit, false},
        {"FESummaryTotalTimeStr", FFESummaryTotalTime, false},
        {"FESummaryTotalTimeFractionalHoursStr", FESummaryTotalTimeFractionalHours(), false},
        {"PartRefATEIPremiumStr", FPartRefATEIPremium, false},
        {"PartRefGrandTotalStr", PartRefGrandTotal(), false},
        {"PartRefTotalBaseCostsStr", PartRefTotalBaseCosts(), false},
        {"PartRefTotalBillStr", PartRefTotalBill(), false},
        {"PartRefTotalCounselSFStr", FPartRefTotalCounselSF, false},
        {"PartRefTotalCounselSFVATStr", FPartRefTotalCounselSFVAT, false},
        {"PartRefTotalCounselStr", FPartRefTotalCounsel, false},
        {"PartRefTotalOtherDisbsStr", FPartRefTotalOtherDisbs, false},
        {"PartRefTotalProfitStr", FPartRefTotalProfit, false},
        {"PartRefTotalSolSFStr", FPartRefTotalSolSF, false},
        {"PartRefVATTotalStr", FPartRefVATTotal, false},
        {"PhaseSummaryTotalATEIPremiumStr", FPhaseSummaryTotalATEIPremium, false},
        {"PhaseSummaryTotalBaseCostsStr", PhaseSummaryTotalBaseCosts(), false},
        {"PhaseSummaryTotalBillStr", PhaseSummaryTotalBill(), false},
        {"PhaseSummaryTotalCostsStr", PhaseSummaryTotalCosts(), false},
        {"PhaseSummaryTotalCounselStr", FPhaseSummaryTotalCounsel, false},
        {"PhaseSummaryTotalCslSFStr", FPhaseSummaryTotalCslSF, false},
        {"PhaseSummaryTotalOtherDisbsStr", FPhaseSummaryTotalOtherDisbs, false},
        {"PhaseSummaryTotalProfitStr", FPhaseSummaryTotalProfit, false},
        {"PhaseSummaryTotalSolSFStr", FPhaseSummaryTotalSolSF, false},
        {"PhaseSummaryTotalTimeStr", FPhaseSummaryTotalTime, true},
        {"PhaseSummaryTotalTimeFractionalHoursStr", PhaseSummaryTotalTimeFractionalHours(), true},
        {"PhaseSummaryTotalVatStr", FPhaseSummaryTotalVat, false},
        {"SACCounselStr", FSACCounsel, false},
        {"SACCslSFStr", FSACCslSF, false},
        {"SACDisbsStr", FSACDisbs, false},
        {"SACProfitStr", FSACProfit, false},
        {"SACSolSFStr", FSACSolSF, false},
        {"SACTotalSFStr", FSACTotalSF, false},
        {"SACVatOnCslSFStr", FSACVatOnCslSF, false},
        {"SACVatOnSolSFStr", FSACVatOnSolSF, false},
    };
    for (const TEntry& E : Entries) {
        if (Name.compare(QLatin1String(E.Name), Qt::CaseInsensitive) != 0)
            continue;
        // Tested before formatting, so that a zero prints as nothing in either style.
        if (E.Value.IsZero())
            return {};
        return E.Plain ? E.Value.ToPlainText(0) : FormatMoneyPattern(E.Value, QString(), 0);
    }
    return {};
}

// The document figures test's readers of the costs budgets, their
// variations and discussion reports, and of the Court of Protection
// e-bill's summary; included by documentfigures_test.cpp after its reading
// helpers (TLines, TCheck and the finders), whose names it uses.
#pragma once

#include "core/bill/budgetphase.h"
#include "core/bill/cbcalc.h"
#include "core/casefile/current.h"
#include "core/framework/moneyhelpers.h"
#include "core/work/attendance.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/limitation.h"

#include <algorithm>
#include <array>
#include <functional>
#include <set>

namespace kr::test {
namespace {

// With KARVELL_DOCUMENT_FIGURES_DUMP set, each document read is printed
// line by line, its cells apart, for a reader's author.
void DumpIfAsked(const QString& Document, const TLines& L)
{
    if (!qEnvironmentVariableIsSet("KARVELL_DOCUMENT_FIGURES_DUMP"))
        return;
    std::printf("===== %s\n", qPrintable(Document));
    for (int i = 0; i < L.size(); ++i)
        std::printf("%d: %s\n", i, qPrintable(L[i].Text()));
}

// --- The budgets ---------------------------------------------------------------------

// Whether a line is a total of the rows above it.
bool IsTotalLabel(const QString& Label)
{
    return Label.startsWith(u"GRAND TOTAL") || Label == u"TOTAL" || Label == u"Total" || Label == u"Sub Totals" ||
           Label == u"Sub total" || Label.startsWith(u"Total expert fees") || Label == u"Total budgeted costs";
}

// The amount in cell c of a line (none: no amount there, which is 0).
TPence CellAt(const TLine& L, qsizetype c) { return PrintedPence(L.Cells.value(c)).value_or(0); }

qsizetype LabelCell(const TLine& L)
{
    const QString Label = L.Label();
    return Label.isEmpty() ? -1 : L.Cells.indexOf(Label);
}

int NonEmptyCells(const TLine& L) { return int(L.Cells.size() - L.Cells.count(QString())); }

// The rows a total row totals: the rows above it with figures, back to
// the table's heading (a line of several texts and no figures) or the
// total before; a row of a phase with no figures (its name alone) is
// passed over.
QList<int> RowsAbove(const TLines& L, int Total)
{
    QList<int> Rows;
    // The simplified discussion workbook heads its total row's columns
    // again just above it.
    const bool HeadedTotal = L[Total].Label() == u"Total budgeted costs";
    for (int j = Total - 1; j >= 0; --j) {
        const TLine& Line = L[j];
        if (IsTotalLabel(Line.Label()))
            break;
        if (HeadedTotal && j == Total - 1 && Line.Amounts().isEmpty())
            continue;
        if (!Line.Amounts().isEmpty()) {
            // Work of no phase stands apart from the totals.
            if (!Line.Label().isEmpty() && !Line.Label().startsWith(u"Unassigned"))
                Rows.prepend(j);
            continue;
        }
        if (NonEmptyCells(Line) == 1)
            continue;
        break;
    }
    return Rows;
}

// Each figure of the total row against the figures in the same cell of
// the rows above it.
void ColumnsAddUp(const TLines& L, int Total, const QList<int>& Rows, const QString& What, TCheck& C)
{
    const TLine& T = L[Total];
    for (qsizetype c = 0; c < T.Cells.size(); ++c) {
        const auto Printed = PrintedPence(T.Cells[c]);
        if (!Printed)
            continue;
        QList<TPence> Col;
        for (int r : Rows)
            Col.append(CellAt(L[r], c));
        C.Adds(QStringLiteral("%1 \"%2\" column %3").arg(What, T.Label()).arg(c), Col, Printed);
    }
}

// A row whose last figure is the sum of its others.
void RowAddsUp(const TLine& Line, const QString& What, TCheck& C)
{
    QList<TPence> A = Line.Amounts();
    if (A.size() < 2)
        return;
    const TPence Printed = A.takeLast();
    C.Adds(QStringLiteral("%1 row \"%2\"").arg(What, Line.Label()), A, Printed);
}

// The rows of a budget's phase pages are numbered; a row "Time Value (1
// to 3)" sums the rows numbered 1 to 3, "Total (5 + 12)" rows 5 and 12,
// cell by cell.
void NumberedTotalsAddUp(const TLines& L, TCheck& C)
{
    static const QRegularExpression Range(QStringLiteral("\\((\\d+) to (\\d+)\\)")),
        Pair(QStringLiteral("\\((\\d+) \\+ (\\d+)\\)"));
    std::map<int, int> Numbered;
    int Page = 0;
    for (int i = 0; i < L.size(); ++i) {
        const TLine& Line = L[i];
        bool Ok = false;
        const qsizetype First = Line.Cells.indexOf(Line.Label());
        const int No = int(Line.Label().toDouble(&Ok));
        if (!Ok || First < 0)
            continue;
        if (No == 1) {
            Numbered.clear();
            ++Page;
        }
        Numbered[No] = i;
        const QString Words = Line.Cells.value(First + 1);
        const QStringList& Cells = Line.Cells;
        QList<int> From;
        if (const auto M = Range.match(Words); M.hasMatch())
            for (int n = M.captured(1).toInt(); n <= M.captured(2).toInt(); ++n)
                From.append(n);
        else if (const auto P = Pair.match(Words); P.hasMatch())
            From = {P.captured(1).toInt(), P.captured(2).toInt()};
        else
            continue;
        QList<int> Rows;
        for (int n : From)
            if (Numbered.count(n))
                Rows.append(Numbered[n]);
        // The hours of a total of totals are left blank: only its money.
        for (qsizetype c = First + 2; c < Cells.size(); ++c) {
            const auto Printed = PrintedPence(Cells[c]);
            if (!Printed)
                continue;
            QList<TPence> Col;
            for (int r : Rows)
                Col.append(CellAt(L[r], c));
            C.Adds(QStringLiteral("page %1 \"%2\" cell %3").arg(Page).arg(Words).arg(c), Col, Printed);
        }
    }
}

// The open case's budget phases as a document exports them (the unassigned
// phase left out): the bill's work phase by phase as the costs budget
// window counts it (each phase's profit costs and counsel's fees of a stage
// in pence, as the budget's lines are), but a part limited for budgets (the
// indemnity principle) states its incurred profit costs held to its limit,
// as every budget document states them; the window's own figures are the
// work in full. Each part is counted alone to see whether its own incurred
// profit costs meet its limit.
struct TModelPhases
{
    TPence Incurred = 0, Anticipated = 0, Variation = 0, Budget = 0;
    // Each exported phase's incurred and anticipated figures, in order.
    std::vector<std::pair<TPence, TPence>> Phases;
};

TModelPhases ModelPhases()
{
    TModelPhases M;
    TBill* Bill = Current->Bill();
    if (!Bill)
        return M;
    TkrDataList* Phases = Bill->CostsBudgetPhases();
    std::vector<TCostsBudgetPhase*> Exported;
    for (int i = 0; Phases && i < Phases->Count(); ++i)
        if (auto* P = dynamic_cast<TCostsBudgetPhase*>(Phases->GetItem(i)); P && P->Exportable())
            Exported.push_back(P);
    // What the limits take off each phase's incurred profit costs and
    // counsel's fees.
    std::vector<Currency> HeldProfit(Exported.size()), HeldCounsel(Exported.size());
    for (int p = 0; p < Bill->Parts()->Count(); ++p) {
        const auto* Part = dynamic_cast<const TPart*>(Bill->Parts()->ItemAt(p));
        TLimitation* Limit = Part ? Part->IPLimitation() : nullptr;
        if (!Limit || !Limit->HasLimitation(lbBudget))
            continue;
        for (int i = 0; Phases && i < Phases->Count(); ++i)
            if (auto* P = dynamic_cast<TCostsBudgetPhase*>(Phases->GetItem(i)))
                P->InitialiseCalc();
        Part->CBCalculate(*Bill);
        Currency Profit;
        for (TCostsBudgetPhase* P : Exported) {
            P->Calculate();
            Profit += P->Calc()->GetIncurredProfit();
        }
        if (Currency Limited = Profit; !Limit->IsLimited(Limited, lbBudget))
            continue;
        const double Factor = Limit->LimitFactor();
        const auto Held = [Factor](Currency Own) { return Own - Currency::FromDouble(Own.ToDouble() * Factor); };
        for (size_t i = 0; i < Exported.size(); ++i) {
            HeldProfit[i] += Held(Exported[i]->Calc()->ProfitCosts(pwtIncurred));
            HeldCounsel[i] += Held(Exported[i]->Calc()->CounselFees(pwtIncurred));
        }
    }
    // The phases hold the whole bill's figures again, as the window has them.
    kr::RecalculateBudget(*Bill);
    for (size_t i = 0; i < Exported.size(); ++i) {
        // The limited profit costs and counsel's fees are each in pence,
        // held to the limit before they are rounded.
        const TCBCalc& Calc = *Exported[i]->Calc();
        const Currency Limited =
            RoundMoney(Calc.ProfitCosts(pwtIncurred) - HeldProfit[i]) + RoundMoney(Calc.CounselFees(pwtIncurred) - HeldCounsel[i]);
        const TPence Incurred =
            ToPence(Exported[i]->Incurred() - RoundMoney(Calc.ProfitCosts(pwtIncurred)) -
                    RoundMoney(Calc.CounselFees(pwtIncurred)) + Limited);
        const TPence Anticipated = ToPence(Exported[i]->Anticipated());
        M.Phases.emplace_back(Incurred, Anticipated);
        M.Incurred += Incurred;
        M.Anticipated += Anticipated;
        M.Variation += ToPence(Exported[i]->Variation());
        M.Budget += ToPence(Exported[i]->Budget());
    }
    return M;
}

// Rows that stand for several phases: the simplified forms' interim
// applications and contingencies.
bool IsGroupedPhasesRow(const QString& Label) { return Label == u"Interim Applications" || Label == u"Contingencies"; }

// A budget's rows of its phases from First, each its incurred and
// estimated figures (Figures gives them; none: the row is not a phase's),
// against the model's phases in order; the rows for several phases against
// the rest of the model's together; and the total row Total against the
// model's totals.
void PhaseRowsAgainstModel(const TLines& L, int First, int Total,
                           const std::function<std::optional<std::pair<TPence, TPence>>(const TLine&)>& Figures,
                           const QString& What, TCheck& C)
{
    const int End = Total;
    const TModelPhases M = ModelPhases();
    size_t Phase = 0;
    std::pair<TPence, TPence> Grouped{0, 0};
    bool AnyGrouped = false;
    for (int i = std::max(First, 0); i < End; ++i) {
        const std::optional<std::pair<TPence, TPence>> F = Figures(L[i]);
        if (!F)
            continue;
        if (IsGroupedPhasesRow(L[i].Label())) {
            Grouped.first += F->first;
            Grouped.second += F->second;
            AnyGrouped = true;
            continue;
        }
        // Phases that only another party's budget has: no figures here.
        if (Phase >= M.Phases.size() && F->first == 0 && F->second == 0)
            continue;
        if (Phase >= M.Phases.size()) {
            C.Missing(QStringLiteral("%1: the budget's phase of row \"%2\"").arg(What, L[i].Label()));
            return;
        }
        const QString Row = QStringLiteral("%1 phase %2 \"%3\"").arg(What).arg(Phase + 1).arg(L[i].Label());
        C.Same(Row + QStringLiteral(" incurred against the budget's"), M.Phases[Phase].first, F->first);
        C.Same(Row + QStringLiteral(" estimated against the budget's"), M.Phases[Phase].second, F->second);
        ++Phase;
    }
    std::pair<TPence, TPence> Rest{0, 0};
    for (size_t p = Phase; p < M.Phases.size(); ++p) {
        Rest.first += M.Phases[p].first;
        Rest.second += M.Phases[p].second;
    }
    if (!AnyGrouped && Phase < M.Phases.size()) {
        C.Missing(QStringLiteral("%1: a row of the budget's phase %2").arg(What).arg(Phase + 1));
        return;
    }
    C.Same(What + QStringLiteral(" grouped phases incurred against the budget's"), Rest.first, Grouped.first);
    C.Same(What + QStringLiteral(" grouped phases estimated against the budget's"), Rest.second, Grouped.second);
    const auto T = Figures(L[Total]);
    C.Same(What + QStringLiteral(" total incurred against the budget's"), M.Incurred, T ? T->first : 0);
    C.Same(What + QStringLiteral(" total estimated against the budget's"), M.Anticipated, T ? T->second : 0);
}

// The figure cells of a row in order, empty cells as none (0).
QList<TPence> FigureCells(const TLine& L, qsizetype From)
{
    QList<TPence> Out;
    for (qsizetype c = From; c < L.Cells.size(); ++c)
        Out.append(PrintedPence(L.Cells[c]).value_or(0));
    return Out;
}

// A budget's tables: every total row against the rows it totals, every
// row whose last figure is its total (the budget's summary, its
// comparison) against its figures, and the phase pages' numbered totals.
// False when the document has no total row (one without figures counts).
bool ReadBudgetTables(const TLines& L, TCheck& C, bool RowTotals)
{
    int Totals = 0;
    bool Found = false;
    for (int i = 0; i < L.size(); ++i) {
        if (!IsTotalLabel(L[i].Label()))
            continue;
        // A heading "Total" stands among other headings.
        Found |= !L[i].Amounts().isEmpty() || NonEmptyCells(L[i]) == 1;
        const QList<int> Rows = RowsAbove(L, i);
        if (Rows.isEmpty())
            continue;
        ++Totals;
        ColumnsAddUp(L, i, Rows, QStringLiteral("table %1").arg(Totals), C);
        // The summary's rows end in their total; a second table's (a
        // report of the budget against the costs) in other figures.
        if (!RowTotals || !(L[i].Label().startsWith(u"GRAND TOTAL") || L[i].Label() == u"TOTAL"))
            continue;
        for (int r : Rows)
            RowAddsUp(L[r], QStringLiteral("table %1").arg(Totals), C);
        RowAddsUp(L[i], QStringLiteral("table %1").arg(Totals), C);
    }
    // The workbook's phase sheets: the print version runs a total row's
    // words over the cells beside them, which leaves its columns apart.
    if (!L.isEmpty() && L.first().Cells.value(0).isEmpty())
        NumberedTotalsAddUp(L, C);
    return Found;
}

// The index of the first cell of Line equal to Text; -1 when none.
qsizetype CellIndex(const TLine& Line, const QString& Text) { return Line.Cells.indexOf(Text); }

// Each piece of a counsel's work in the parts of one period, in pence, as
// the budget's addendum states it: an attendance at counsel's rate for its
// class times its time, or its lump sum, incurred work held to its part's
// limitation factor; a fee note at its amount.
QList<TPence> CounselWorkings(const TBill& Bill, const TCounsel& Counsel, TPartWorkType Period)
{
    QList<TPence> Workings;
    for (const TPart* Part : kr::PartsOf(*Bill.Parts())) {
        if (Part->Options()->PartWorkType() != Period)
            continue;
        const double Factor = Period == pwtIncurred ? Part->ExportLimitationFactor() : 1.0;
        std::vector<const TAttendanceList*> Atts;
        std::vector<const TDisbursementList*> Disbs;
        for (const TProceduralStep* Step : kr::StepsOf(*Part)) {
            Atts.push_back(Step->Attendances());
            Disbs.push_back(Step->Disbursements());
        }
        for (const TPartyWork* Work : kr::PartyWorksOf(*Part)) {
            Atts.insert(Atts.end(), {Work->Attendances(), Work->MiscellaneousAttendances()});
            Disbs.push_back(Work->Disbursements());
        }
        for (const TAttendanceList* List : kr::OtherAttsOf(*Part))
            Atts.push_back(List);
        for (const TDisbursementList* List : kr::OtherDisbsOf(*Part))
            Disbs.push_back(List);
        for (const TAttendanceList* List : Atts)
            for (const TAttendance* A : kr::ItemsOf<TAttendance>(List)) {
                if (!A->IsCounsel() || Bill.CounselFromCA(A->CounselAssignmentIndex()) != &Counsel)
                    continue;
                const Currency Rate = Counsel.Rates() ? Counsel.Rates()->EquivalentValue(A->RateClass()) : Currency();
                const double Value = A->HasLumpSum() ? A->LumpSum().ToDouble()
                                                     : double(A->TimeEquivalent()) * (Rate.ToDouble() / 60.0);
                Workings.append(ToPence(Currency::FromDouble(Factor == 1.0 ? Value : Value * Factor)));
            }
        for (const TDisbursementList* List : Disbs)
            for (const TDisbursement* D : kr::ItemsOf<TDisbursement>(List))
                if (D->Counsel() && !D->ExpertFees() && Bill.CounselFromCA(D->CounselAssignmentIndex()) == &Counsel)
                    Workings.append(ToPence(D->Amount()));
    }
    return Workings;
}

// One row of a counsel's in the addendum: the phase block it stands in
// (the addendum heads each phase's rows again) and its amount.
struct TAddendumRow
{
    int Block = 0;
    TPence Amount = 0;
};

// The addendum's rows of a counsel in one column against the counsel's
// workings: each row states a working of its own, to the penny. Of each
// phase, the counsel's line may carry pence into one of its rows: what the rounding of the line's own rows leaves from the line's
// figure (half a penny a row of the line at most) and what the line took
// for the rounding of its list's other lines (half a penny each, Lines of
// the phase in all). Block gives the phase's number of counsel lines.
void CounselRowsAgainstWorkings(const QString& What, QList<TAddendumRow> Rows, QList<TPence> Workings,
                                const std::function<int(int)>& Lines, TCheck& C)
{
    std::map<int, int> OfBlock;
    for (const TAddendumRow& R : Rows)
        ++OfBlock[R.Block];
    for (qsizetype r = Rows.size() - 1; r >= 0; --r)
        if (const qsizetype w = Workings.indexOf(Rows[r].Amount); w >= 0) {
            Workings.removeAt(w);
            Rows.removeAt(r);
        }
    std::sort(Rows.begin(), Rows.end(), [](const TAddendumRow& A, const TAddendumRow& B) { return A.Amount < B.Amount; });
    std::sort(Workings.begin(), Workings.end());
    std::map<int, int> Carrying;
    for (qsizetype r = 0; r < Rows.size(); ++r) {
        const std::optional<TPence> Working =
            r < Workings.size() ? std::optional<TPence>(Workings[r]) : std::nullopt;
        const int Bound = OfBlock[Rows[r].Block] + Lines(Rows[r].Block) - 1;
        if (!Working || 2 * std::abs(Rows[r].Amount - *Working) > Bound || ++Carrying[Rows[r].Block] > 1)
            C.Findings.push_back({What + QStringLiteral(" a row"),
                                  Working ? Pounds(*Working) : QStringLiteral("no working"), Pounds(Rows[r].Amount)});
    }
}

// Precedent H's addendum of disbursements against its phase pages: what
// the addendum lists under "Counsel's Fees" for each counsel, incurred
// and anticipated, is what the phase pages' rows of that counsel state,
// and each row a piece of that counsel's work.
void AddendumAgainstPhasePages(const TLines& L, TCheck& C)
{
    const int Addendum = [&L] {
        for (int i = 0; i < L.size(); ++i)
            if (L[i].Label().startsWith(u"ADDENDUM") && L[i].Label().endsWith(u"DISBURSEMENTS"))
                return i;
        return -1;
    }();
    TBill* Bill = Current->Bill();
    if (Addendum < 0 || !Bill)
        return;
    // Of each counsel, the addendum's incurred and anticipated rows.
    std::vector<std::pair<const TCounsel*, std::array<QList<TAddendumRow>, 2>>> Counsels;
    for (int c = 0; c < Bill->Counsel()->Count(); ++c) {
        const auto* Person = static_cast<const TCounsel*>(Bill->Counsel()->ItemAt(c));
        const QString Name = Person->Description();
        // The phase pages: each phase's incurred and estimated pounds stand
        // either side of its hours column.
        TPence PageIncurred = 0, PageEstimated = 0;
        QList<qsizetype> Hours;
        bool Counsel = false;
        for (int i = 0; i < Addendum; ++i) {
            const TLine& Line = L[i];
            if (Line.Cells.contains(QStringLiteral("Hours"))) {
                Hours.clear();
                for (qsizetype k = 0; k < Line.Cells.size(); ++k)
                    if (Line.Cells[k] == u"Hours")
                        Hours.append(k);
            }
            if (CellIndex(Line, QStringLiteral("Counsel's fees")) >= 0)
                Counsel = true;
            else if (CellIndex(Line, QStringLiteral("Court fees")) >= 0)
                Counsel = false;
            if (!Counsel || CellIndex(Line, Name) < 0)
                continue;
            for (qsizetype h : Hours) {
                PageIncurred += CellAt(Line, h - 1);
                PageEstimated += CellAt(Line, h + 1);
            }
        }
        // The addendum: after the description the rate (where the heading
        // shows one), the incurred and the anticipated amounts.
        QList<TAddendumRow> IncurredRows, AnticipatedRows;
        bool Rate = false, Group = false;
        int Block = 0;
        for (int i = Addendum + 1; i < L.size(); ++i) {
            const TLine& Line = L[i];
            if (CellIndex(Line, QStringLiteral("Incurred")) >= 0 && CellIndex(Line, QStringLiteral("Anticipated")) >= 0) {
                Rate = CellIndex(Line, QStringLiteral("Rate")) >= 0;
                Group = false;
                ++Block;
                continue;
            }
            if (Line.Amounts().isEmpty() && NonEmptyCells(Line) == 1) {
                Group = Line.Label() == u"Counsel's Fees";
                continue;
            }
            qsizetype d = -1;
            for (qsizetype k = 0; k < Line.Cells.size() && d < 0; ++k)
                if (Line.Cells[k].contains(Name))
                    d = k;
            if (!Group || d < 0)
                continue;
            const qsizetype First = d + 1 + (Rate ? 1 : 0);
            for (auto [Rows, Cell] : {std::pair{&IncurredRows, First}, std::pair{&AnticipatedRows, First + 1}})
                if (const TPence P = CellAt(Line, Cell); P != 0)
                    Rows->append({Block, P});
        }
        const auto Sum = [](const QList<TAddendumRow>& Rows) {
            TPence S = 0;
            for (const TAddendumRow& R : Rows)
                S += R.Amount;
            return S;
        };
        C.Same(QStringLiteral("the addendum's incurred fees of %1 against the phase pages'").arg(Name), PageIncurred,
               Sum(IncurredRows));
        C.Same(QStringLiteral("the addendum's anticipated fees of %1 against the phase pages'").arg(Name),
               PageEstimated, Sum(AnticipatedRows));
        Counsels.push_back({Person, {IncurredRows, AnticipatedRows}});
    }
    for (size_t Column = 0; Column < 2; ++Column) {
        // Of each phase, the counsel with rows in the column: its lines.
        std::map<int, std::set<const TCounsel*>> InBlock;
        for (const auto& [Counsel, Rows] : Counsels)
            for (const TAddendumRow& R : Rows[Column])
                InBlock[R.Block].insert(Counsel);
        const auto Lines = [&InBlock](int Block) { return int(InBlock[Block].size()); };
        const TPartWorkType Period = Column == 0 ? pwtIncurred : pwtAnticipated;
        for (const auto& [Counsel, Rows] : Counsels)
            CounselRowsAgainstWorkings(QStringLiteral("the addendum's %1 fees of %2:")
                                           .arg(Column == 0 ? "incurred" : "anticipated", Counsel->Description()),
                                       Rows[Column], CounselWorkings(*Bill, *Counsel, Period), Lines, C);
    }
}

// A budget's summary (Precedent H, its alternative and the simplified
// budget): each phase's row, its incurred and its estimated figures, and
// the grand total against the budget's phases. The figures end a row: the
// incurred ones, as many estimated ones, then the row's total.
void SummaryAgainstModel(const TLines& L, TCheck& C)
{
    int Head = -1;
    for (int i = 0; i < L.size() && Head < 0; ++i)
        if (CellIndex(L[i], QStringLiteral("Work done / to be done")) >= 0)
            Head = i;
    const int Grand = FindStarting(L, QStringLiteral("GRAND TOTAL"), Head + 1);
    if (Head < 0 || Grand < 0) {
        C.Missing(QStringLiteral("the budget's summary"));
        return;
    }
    const qsizetype Figures = FigureCells(L[Grand], LabelCell(L[Grand]) + 1).size();
    const qsizetype Half = (Figures - 1) / 2;
    const auto Stages = [Figures, Half](const TLine& Line) -> std::optional<std::pair<TPence, TPence>> {
        if (Line.Label().isEmpty() || (Line.Amounts().isEmpty() && NonEmptyCells(Line) != 1))
            return std::nullopt;
        QList<TPence> F = FigureCells(Line, LabelCell(Line) + 1);
        while (F.size() < Figures)
            F.prepend(0);
        F = F.mid(F.size() - Figures);
        std::pair<TPence, TPence> S{0, 0};
        for (qsizetype k = 0; k < Half; ++k) {
            S.first += F[k];
            S.second += F[Half + k];
        }
        return S;
    };
    PhaseRowsAgainstModel(L, Head + 1, Grand, Stages, QStringLiteral("the summary's"), C);
}

// A discussion report (Precedent R, RZ) or the report of the budget
// against the costs: the first report's phase rows and their total, whose
// first figures are the incurred and the claimed estimated costs, against
// the budget's phases (the own budget's report comes first).
void DiscussionAgainstModel(const TLines& L, TCheck& C)
{
    int Head = -1;
    for (int i = 0; i < L.size() && Head < 0; ++i)
        if (L[i].Label() == u"Phase" || L[i].Label() == u"Description")
            Head = i;
    // The first total row: with figures, or its label alone (a heading's
    // "Total" stands among other headings).
    const int Total = [&L, Head] {
        for (int i = Head + 1; Head >= 0 && i < L.size(); ++i)
            if ((L[i].Label() == u"Total" || L[i].Label() == u"Total budgeted costs") &&
                (!L[i].Amounts().isEmpty() || NonEmptyCells(L[i]) == 1))
                return i;
        return -1;
    }();
    if (Head < 0 || Total < 0) {
        C.Missing(QStringLiteral("the report's phases and total"));
        return;
    }
    const auto Stages = [](const TLine& Line) -> std::optional<std::pair<TPence, TPence>> {
        if (Line.Label().isEmpty() || Line.Label().startsWith(u"Unassigned") || Line.Label() == u"General Points" ||
            Line.Label() == u"General points" || (Line.Amounts().isEmpty() && NonEmptyCells(Line) != 1))
            return std::nullopt;
        const qsizetype b = LabelCell(Line);
        return std::pair<TPence, TPence>{CellAt(Line, b + 1), CellAt(Line, b + 2)};
    };
    PhaseRowsAgainstModel(L, Head + 1, Total, Stages, QStringLiteral("the report's"), C);
}

// A budget (Precedent H, its alternative, the simplified budget): its
// tables add up, its summary states the budget's phases, and Precedent H's
// addendum its phase pages' counsel.
void ReadBudget(const TLines& L, TCheck& C)
{
    if (!ReadBudgetTables(L, C, true) && !L.isEmpty())
        C.Missing(QStringLiteral("a total row"));
    SummaryAgainstModel(L, C);
    AddendumAgainstPhasePages(L, C);
}
// The supporting documentation: a phase's work by fee earner and item,
// each heading stating its sum, and no total row.
void ReadSupportingDocumentation(const TLines& L, TCheck& C) { ReadBudgetTables(L, C, true); }
// A discussion report or the report of the budget against the costs: the
// rows' figures are claimed and offered apart.
// A case without discussions gives the discussion reports no page.
void ReadBudgetDiscussion(const TLines& L, TCheck& C)
{
    const bool Totals = ReadBudgetTables(L, C, false);
    if (L.isEmpty())
        return;
    if (!Totals)
        C.Missing(QStringLiteral("a total row"));
    DiscussionAgainstModel(L, C);
}

// The comparison: each phase's row of the budget and a row of each
// opponent's under it, named in the party column; the totals a row each
// party.
void ReadComparison(const TLines& L, TCheck& C)
{
    int Head = -1;
    qsizetype Party = -1;
    for (int i = 0; i < L.size() && Head < 0; ++i)
        for (const char* Name : {"Party", "Party Name"})
            if (const qsizetype p = L[i].Cells.indexOf(QLatin1String(Name)); p >= 0) {
                Head = i;
                Party = p;
            }
    const int Total = FindStarting(L, QStringLiteral("TOTAL"), Head + 1);
    if (Head < 0 || Total < 0) {
        C.Missing(QStringLiteral("the comparison's totals"));
        return;
    }
    // An assumption of several lines runs its row over as many lines: the
    // row is the lines joined.
    TLines Joined = L;
    for (int i = Head + 1; i < Total; ++i)
        if (!Joined[i].Amounts().isEmpty() && Joined[i].Cells.size() < Joined[Head].Cells.size() &&
            Joined[i - 1].Amounts().isEmpty() && i - 1 > Head) {
            QStringList Cells = Joined[i - 1].Cells;
            Cells.last() += u' ' + Joined[i].Cells.first();
            Cells << Joined[i].Cells.mid(1);
            Joined[i].Cells = Cells;
            Joined[i - 1].Cells.clear();
        }
    std::map<QString, QList<int>> Rows;
    for (int i = Head + 1; i < Total; ++i)
        if (!Joined[i].Amounts().isEmpty())
            Rows[Joined[i].Cells.value(Party)].append(i);
    for (int i = Total; i < L.size() && !L[i].Amounts().isEmpty(); ++i) {
        const QString Name = L[i].Cells.value(Party);
        ColumnsAddUp(Joined, i, Rows[Name], QStringLiteral("party \"%1\"").arg(Name), C);
        for (int r : Rows[Name] << i)
            RowAddsUp(Joined[r], QStringLiteral("party \"%1\"").arg(Name), C);
    }
    // The own budget's rows come first: its phases, each incurred (two
    // figures) and estimated (two), then the row's total; and its total.
    // A row names its phase: where the parties have no names, the
    // workbook's second heading row (the figures' headings) has an empty
    // party cell as the own budget's rows do, and no phase.
    const QString Own = L[Total].Cells.value(Party);
    const qsizetype Work = L[Head].Cells.indexOf(QStringLiteral("Work done / to be done"));
    const auto Stages = [&](const TLine& Line) -> std::optional<std::pair<TPence, TPence>> {
        if (Line.Cells.value(Party) != Own || (Work >= 0 && Line.Cells.value(Work).trimmed().isEmpty()))
            return std::nullopt;
        QList<TPence> F = FigureCells(Line, Party + 1);
        while (F.size() < 5)
            F.prepend(0);
        F = F.mid(F.size() - 5);
        return std::pair<TPence, TPence>{F[0] + F[1], F[2] + F[3]};
    };
    PhaseRowsAgainstModel(Joined, Head + 1, Total, Stages, QStringLiteral("the comparison's"), C);
}

// A variation (Precedent T or TZ): the summary's rows of incurred,
// estimated, variation and the estimate after it (estimated plus
// variation); their sub totals; the grand totals (incurred and estimated,
// incurred and after variation); the particulars' rows of time, disbursements
// and their total, and the total of the variations; the experts' summary.
void ReadVariation(const TLines& L, TCheck& C)
{
    const int Head = FindStarting(L, QStringLiteral("Work done / to be done"));
    const int Sub = Find(L, QStringLiteral("Sub Totals"), Head + 1);
    const int Grand = FindStarting(L, QStringLiteral("GRAND TOTAL"), Sub + 1);
    if (Head < 0 || Sub < 0 || Grand < 0) {
        C.Missing(QStringLiteral("the variation's summary"));
        return;
    }
    const auto Figures = [&L](int i) {
        const qsizetype b = LabelCell(L[i]);
        return std::array<TPence, 4>{CellAt(L[i], b + 1), CellAt(L[i], b + 2), CellAt(L[i], b + 3),
                                     CellAt(L[i], b + 4)};
    };
    std::array<QList<TPence>, 4> Cols;
    for (int i = Head + 1; i < Sub; ++i) {
        if (L[i].Amounts().isEmpty() && NonEmptyCells(L[i]) != 1)
            continue;
        if (L[i].Label().startsWith(u"Total ") || L[i].Label().isEmpty())
            continue;
        const auto F = Figures(i);
        C.Adds(QStringLiteral("the summary's row \"%1\" after variation").arg(L[i].Label()), {F[1], F[2]}, F[3]);
        for (size_t k = 0; k < 4; ++k)
            Cols[k].append(F[k]);
    }
    const auto S = Figures(Sub);
    static const char* const Names[] = {"incurred", "estimated", "variation", "after variation"};
    for (size_t k = 0; k < 4; ++k)
        C.Adds(QStringLiteral("the summary's %1").arg(QLatin1String(Names[k])), Cols[k], S[k]);
    const QList<TPence> G = L[Grand].Amounts();
    C.Adds(QStringLiteral("the grand total"), {S[0], S[1]}, G.value(0));
    C.Same(QStringLiteral("the grand total after variation"), S[0] + S[3],
           G.contains(S[0] + S[3]) ? S[0] + S[3] : G.value(1));
    // The model's figures, phase by phase summed.
    const TModelPhases M = ModelPhases();
    C.Same(QStringLiteral("the summary's incurred against the budget's phases"), M.Incurred, S[0]);
    C.Same(QStringLiteral("the summary's variation against the budget's phases"), M.Variation, S[2]);

    // The particulars: time (A), disbursements (B), their total.
    const int Part = FindStarting(L, QStringLiteral("Time £ (A)"), Grand + 1);
    const int PartHead = Part >= 0 ? Part : [&] {
        for (int i = Grand + 1; i < L.size(); ++i)
            if (L[i].Cells.contains(QStringLiteral("Time £ (A)")))
                return i;
        return -1;
    }();
    int PartTotal = -1;
    for (int i = PartHead + 1; PartHead >= 0 && i < L.size(); ++i)
        if (L[i].Cells.contains(QStringLiteral("Total"))) {
            PartTotal = i;
            break;
        }
    if (PartHead < 0 || PartTotal < 0) {
        C.Missing(QStringLiteral("the variation's particulars"));
        return;
    }
    // Time, disbursements (and in the simplified form counsel apart), each
    // headed "... £ (A)" and on.
    const int Parts = int(std::count_if(L[PartHead].Cells.cbegin(), L[PartHead].Cells.cend(),
                                        [](const QString& H) { return H.contains(QStringLiteral(" £ (")); }));
    QList<TPence> Totals;
    for (int i = PartHead + 1; i < PartTotal; ++i) {
        if (L[i].Label().isEmpty())
            continue;
        const qsizetype b = LabelCell(L[i]);
        QList<TPence> Row;
        for (int k = 1; k <= Parts; ++k)
            Row.append(CellAt(L[i], b + k));
        C.Adds(QStringLiteral("the particulars' row \"%1\"").arg(L[i].Label()), Row, CellAt(L[i], b + Parts + 1));
        Totals.append(CellAt(L[i], b + Parts + 1));
    }
    // The total stands in the first cell with a figure after its label.
    const QStringList& TotalCells = L[PartTotal].Cells;
    std::optional<TPence> Printed;
    for (qsizetype c = TotalCells.indexOf(QStringLiteral("Total")) + 1; c < TotalCells.size() && !Printed; ++c)
        Printed = PrintedPence(TotalCells[c]);
    C.Adds(QStringLiteral("the particulars' variations"), Totals, Printed);
    C.Same(QStringLiteral("the particulars' total against the summary's variation"), S[2], Printed);

    // The experts' summary: report, conference, joint statement, total.
    const int Experts = FindStarting(L, QStringLiteral("Total expert fees"), PartTotal + 1);
    const int ExpertHead = Find(L, QStringLiteral("Type"), PartTotal + 1);
    if (Experts >= 0 && ExpertHead >= 0 && ExpertHead < Experts) {
        ColumnsAddUp(L, Experts, RowsAbove(L, Experts), QStringLiteral("the experts' summary"), C);
        // Report, conference and joint statement by their headings' cells.
        const QStringList& H = L[ExpertHead].Cells;
        const qsizetype Cols[] = {H.indexOf(QStringLiteral("report")), H.indexOf(QStringLiteral("conference")),
                                  H.indexOf(QStringLiteral("joint stms")), H.indexOf(QStringLiteral("Total"))};
        for (int r : RowsAbove(L, Experts))
            C.Adds(QStringLiteral("the experts' summary row \"%1\"").arg(L[r].Label()),
                   {CellAt(L[r], Cols[0]), CellAt(L[r], Cols[1]), CellAt(L[r], Cols[2])}, CellAt(L[r], Cols[3]));
    }
}

// --- The Court of Protection e-bill's summary --------------------------------------

// The bill summary as the print version and the workbook's "7. Bill
// Summary" state it, claimed column: profit costs, VAT, disbursements,
// their total, the assessment fee and the grand total.
struct TCOPSummary
{
    std::array<TPence, 6> Claimed{};
};

const char* const COPSummaryLabels[] = {"Profit Costs", "VAT", "Disbursements", "Total", "Assessment Fee",
                                        "Grand Total"};

std::optional<TCOPSummary> ReadCOPSummaryRows(const TLines& L)
{
    for (int i = 0; i + 5 < L.size(); ++i) {
        bool Block = true;
        for (int k = 0; k < 6 && Block; ++k)
            Block = L[i + k].Label() == QLatin1String(COPSummaryLabels[k]);
        if (!Block)
            continue;
        TCOPSummary S;
        for (int k = 0; k < 6; ++k)
            S.Claimed[size_t(k)] = L[i + k].Amounts().value(0);
        return S;
    }
    return std::nullopt;
}

// The print version's summary of the template last read, for its
// workbook's, which the test reads after it.
std::optional<TCOPSummary>& PrintedCOPSummary()
{
    static std::optional<TCOPSummary> Printed;
    return Printed;
}

// The print version's summary of communications, each outside party's
// claimed profit costs (its subtotal, or its one row), for its workbook's
// bill detail, whose lines they sum.
std::map<QString, TPence>& PrintedCOPComms()
{
    static std::map<QString, TPence> Printed;
    return Printed;
}

// The summary of communications as printed, from its title to the next
// summary's: a party's name opens its rows, "<party> Total" closes them
// where it has more than one, and the grand total is a row without labels.
// Each total is the sum of the rows it closes.
void ReadCOPComms(const TLines& L, TCheck& C)
{
    PrintedCOPComms().clear();
    const int Title = Find(L, QStringLiteral("SUMMARY OF COMMUNICATIONS"));
    if (Title < 0) {
        C.Missing(QStringLiteral("the summary of communications"));
        return;
    }
    QString Party;
    QList<TPence> Rows, Parties;
    const auto Close = [&](std::optional<TPence> Total) {
        if (Party.isEmpty())
            return;
        if (Total)
            C.Adds(QStringLiteral("the summary of communications' \"%1 Total\"").arg(Party), Rows, Total);
        TPence Figure = Total.value_or(0);
        for (const TPence P : Total ? QList<TPence>() : Rows)
            Figure += P;
        PrintedCOPComms()[Party] = Figure;
        Parties.append(Figure);
        Party.clear();
        Rows.clear();
    };
    for (int i = Title + 1; i < L.size(); ++i) {
        const TLine& Line = L[i];
        if (Line.Label().startsWith(u"SUMMARY "))
            break;
        const std::optional<TPence> Profit = Line.Last();
        if (!Profit)
            continue;
        const QString First = Line.Cells.value(0);
        if (!Party.isEmpty() && First == Party + QStringLiteral(" Total")) {
            Close(Profit);
        } else if (!First.isEmpty()) {
            Close(std::nullopt);
            Party = First;
            Rows = {*Profit};
        } else if (Line.Label().isEmpty()) {
            Close(std::nullopt);
            C.Adds(QStringLiteral("the summary of communications' grand total"), Parties, Profit);
            return;
        } else if (Party.isEmpty()) {
            // The short form's rows, whose lines group no party's work.
            Parties.append(*Profit);
        } else {
            Rows.append(*Profit);
        }
    }
    // A bill without communications prints its grand total blank.
    if (!Parties.isEmpty() || !Party.isEmpty())
        C.Missing(QStringLiteral("the summary of communications' grand total"));
}

// The workbook's bill detail: each disbursement's and counsel's fee's line
// claims the VAT its part charges on it (the VAT recorded on it, none where
// the bill's VAT is off), each part's lines add up to the part's
// claimed profit costs and VAT, and each party's communications to what
// the print version's summary of communications states. A costs
// draftsman's fee is the rule's claim for a Court of Protection bill (on
// its run's work unlimited, without success fees): among its part's profit
// costs, or its own disbursement line ("D02"), its VAT at its part's rate.
void ReadCOPBillDetail(const TLines& L, TCheck& C)
{
    int Head = -1;
    for (int i = 0; i < L.size() && Head < 0; ++i)
        if (L[i].Cells.contains(QStringLiteral("Item No")) && L[i].Cells.contains(QStringLiteral("VAT Claimed")))
            Head = i;
    const TCasePlanDocument& D = CasePlanDocument;
    if (Head < 0 || !D.Bill || !D.Totals || !D.Totals->Bill(0)) {
        C.Missing(QStringLiteral("the bill detail"));
        return;
    }
    const QStringList& H = L[Head].Cells;
    const auto Col = [&H](const char* Name) { return H.indexOf(QLatin1String(Name)); };
    const qsizetype No = Col("Item No"), PartID = Col("Part ID"), Text = Col("Description"), Party = Col("Party"), Grade = Col("Grade"),
                    Activity = Col("Activity Code"), Expense = Col("Expense Code"),
                    Profit = Col("Profit Costs Claimed"), Disbs = Col("Disbursements Claimed"), Vat = Col("VAT Claimed");
    const auto Pence = [](const TLine& R, qsizetype c) { return PrintedPence(R.Cells.value(c)).value_or(0); };
    static const QRegularExpression Communication(QStringLiteral("^C0[1-6]$"));
    const int Parts = D.Bill->Parts()->Count();
    const bool BillVatOn = D.Bill->VAT() && D.Bill->VAT()->Enabled();
    std::vector<std::pair<TPence, TPence>> PartSums(static_cast<size_t>(Parts), {0, 0});
    std::map<QString, TPence> Comms;
    // The draftsman's fees by part, where the bill has any.
    std::map<int, kr::rule::TDraftsmanClaim> Draftsman;
    bool AnyDraftsman = false;
    for (int p = 0; p < Parts; ++p)
        if (const TCDFee* Fee = static_cast<const TPart*>(D.Bill->Parts()->ItemAt(p))->Costs()->CDFee();
            Fee->Enabled() && Fee->InterPartes())
            AnyDraftsman = true;
    if (AnyDraftsman)
        for (const kr::rule::TDraftsmanClaim& F : RuleDraftsmanFees(*D.Bill, TRuleClaims{false, false, false}))
            Draftsman[F.Part] = F;
    const auto DraftsmanPence = [](kr::rule::TMoney M) { return ToPence(Currency::FromRaw(M)); };
    for (int i = Head + 1; i < L.size(); ++i) {
        const TLine& R = L[i];
        bool Numbered = false;
        const int Item = int(R.Cells.value(No).toDouble(&Numbered));
        if (!Numbered)
            break;
        // "Part n", the bill's nth part.
        const int p = R.Cells.value(PartID).section(u' ', 1).toInt() - 1;
        if (p < 0 || p >= Parts) {
            C.Missing(QStringLiteral("the part of the bill detail's line %1").arg(Item));
            continue;
        }
        PartSums[size_t(p)].first += Pence(R, Profit);
        PartSums[size_t(p)].second += Pence(R, Vat);
        if (Communication.match(R.Cells.value(Activity)).hasMatch())
            Comms[R.Cells.value(Party)] += Pence(R, Profit);
        if (Pence(R, Disbs) == 0)
            continue;
        if (R.Cells.value(Expense) == QLatin1String("D02")) {
            const auto Fee = Draftsman.find(p);
            if (Fee == Draftsman.end() || Fee->second.Kind != kr::rule::TDraftsmanKind::Disbursement) {
                C.Missing(QStringLiteral("part %1's costs draftsman's fee as a disbursement").arg(p + 1));
                continue;
            }
            C.Same(QStringLiteral("part %1's costs draftsman's fee as a disbursement").arg(p + 1),
                   DraftsmanPence(Fee->second.Fee), Pence(R, Disbs));
            C.Same(QStringLiteral("the VAT of part %1's costs draftsman's fee").arg(p + 1),
                   DraftsmanPence(Fee->second.Vat), Pence(R, Vat));
            continue;
        }
        std::optional<TPence> Recorded;
        TDisbursementList* Own = static_cast<const TPart*>(D.Bill->Parts()->ItemAt(p))->MiscDisbs();
        for (int d = 0; d < Own->Count() && !Recorded; ++d)
            if (const auto* Disb = static_cast<const TDisbursement*>(Own->ItemAt(d));
                Disb->ExportDescription() == R.Cells.value(Text) && ToPence(Disb->Amount()) == Pence(R, Disbs))
                Recorded = ToPence(Disb->VAT());
        // Counsel's attendances are claimed among the disbursements (the
        // short form's one row of a counsel's grade, without description);
        // their VAT is the part's and is held to it in the part's sums below.
        const bool CounselRow = R.Cells.value(Text).isEmpty() &&
                                QStringList{QStringLiteral("JC"), QStringLiteral("LC")}.contains(R.Cells.value(Grade));
        bool CounselAttendance = false;
        for (const TProceduralStep* Step : StepsOf(*static_cast<const TPart*>(D.Bill->Parts()->ItemAt(p))))
            for (const TAttendance* A : ItemsOf<TAttendance>(Step->Attendances()))
                CounselAttendance = CounselAttendance ||
                                    (A->IsCounsel() && (CounselRow || R.Cells.value(Text).endsWith(A->Description())));
        if (CounselAttendance)
            continue;
        // The part charges the VAT recorded on the disbursement, and none
        // where the bill's VAT is off.
        if (!Recorded)
            C.Missing(QStringLiteral("the disbursement of the bill detail's line %1").arg(Item));
        else
            C.Same(QStringLiteral("the VAT recorded on the bill detail's line %1").arg(Item), BillVatOn ? *Recorded : 0,
                   Pence(R, Vat));
    }
    for (int p = 0; p < Parts; ++p) {
        const TMoney M = COPMoney(D.Totals->Bill(0)->Part(p)->Totals);
        TPence FeeProfit = 0, FeeVat = 0;
        if (const auto Fee = Draftsman.find(p); Fee != Draftsman.end()) {
            if (Fee->second.Kind != kr::rule::TDraftsmanKind::Disbursement)
                FeeProfit = DraftsmanPence(Fee->second.Fee);
            FeeVat = DraftsmanPence(Fee->second.Vat);
        }
        C.Same(QStringLiteral("part %1's claimed profit costs in the bill detail").arg(p + 1),
               M.Profit - M.CounselAtts + FeeProfit, PartSums[size_t(p)].first);
        C.Same(QStringLiteral("part %1's claimed VAT in the bill detail").arg(p + 1), M.VAT + FeeVat,
               PartSums[size_t(p)].second);
    }
    for (const auto& [Name, Printed] : PrintedCOPComms())
        C.Same(QStringLiteral("the bill detail's communications with \"%1\" against the print version's summary")
                   .arg(Name),
               Comms[Name], Printed);
    PrintedCOPComms().clear();
}

// The front sheet's row for the costs officer (the print version), and the
// bill summary, which adds up, states the bill's money and in the workbook
// the print version's figures.
void ReadCOPEBill(const TLines& L, TCheck& C)
{
    // The e-bill claims counsel's attendances as counsel's fees, among the
    // disbursements.
    C.CounselApart();
    const bool Workbook = Find(L, QStringLiteral("Amount of Original Bill")) < 0;
    if (!Workbook) {
        ReadCOPFrontSheet(L, C);
        ReadCOPComms(L, C);
    } else {
        ReadCOPBillDetail(L, C);
    }
    const std::optional<TCOPSummary> S = ReadCOPSummaryRows(L);
    if (!S) {
        C.Missing(QStringLiteral("the bill summary"));
        return;
    }
    const auto& A = S->Claimed;
    C.Adds(QStringLiteral("the bill summary's total"), {A[0], A[1], A[2]}, A[3]);
    C.Adds(QStringLiteral("the bill summary's grand total"), {A[3], A[4]}, A[5]);
    if (!Workbook) {
        PrintedCOPSummary() = S;
        return;
    }
    // The workbook's summary against the print version's and the bill's.
    C.Figure(TFigure::Profit, A[0]);
    C.Figure(TFigure::VAT, A[1]);
    C.Figure(TFigure::Total, A[3]);
    const std::optional<TCOPSummary> P = PrintedCOPSummary();
    if (!P) {
        C.Missing(QStringLiteral("the print version's bill summary"));
        return;
    }
    for (int k = 0; k < 6; ++k)
        C.Same(QStringLiteral("the print version's bill summary \"%1\"").arg(QLatin1String(COPSummaryLabels[k])),
               P->Claimed[size_t(k)], A[size_t(k)]);
    PrintedCOPSummary().reset();
}

} // namespace
} // namespace kr::test

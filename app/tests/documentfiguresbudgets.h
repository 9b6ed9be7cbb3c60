// The document figures test's readers of the costs budgets, their
// variations and discussion reports, and of the Court of Protection
// e-bill's summary; included by documentfigures_test.cpp after its reading
// helpers (TLines, TCheck and the finders), whose names it uses.
#pragma once

#include "core/bill/budgetphase.h"
#include "core/bill/cbcalc.h"
#include "core/casefile/current.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/limitation.h"

namespace kr::test {
namespace {

// With KARVELL_DOCUMENT_FIGURES_DUMP set, each budget document read is
// printed line by line, its cells apart, for a reader's author.
void DumpIfAsked(const TLines& L)
{
    if (!qEnvironmentVariableIsSet("KARVELL_DOCUMENT_FIGURES_DUMP"))
        return;
    std::printf("=====\n");
    for (int i = 0; i < L.size(); ++i)
        std::printf("%d: %s\n", i, qPrintable(L[i].Text()));
}

// --- The budgets ---------------------------------------------------------------------

// Whether a line is a total of the rows above it.
bool IsTotalLabel(const QString& Label)
{
    return Label.startsWith(u"GRAND TOTAL") || Label == u"TOTAL" || Label == u"Total" || Label == u"Sub Totals" ||
           Label == u"Sub total" || Label.startsWith(u"Total expert fees");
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
    for (int j = Total - 1; j >= 0; --j) {
        const TLine& Line = L[j];
        if (IsTotalLabel(Line.Label()))
            break;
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
// window counts it, but a part limited for budgets (the indemnity
// principle) states its incurred profit costs held to its limit, as every
// budget document states them; the window's own figures are the work in
// full. Each part is counted alone, so that its own incurred profit costs
// meet its limit.
struct TModelPhases
{
    TPence Incurred = 0, Anticipated = 0, Variation = 0, Budget = 0;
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
    std::vector<Currency> Incurred(Exported.size()), Anticipated(Exported.size()), Variation(Exported.size());
    for (int p = 0; p < Bill->Parts()->Count(); ++p) {
        const auto* Part = dynamic_cast<const TPart*>(Bill->Parts()->ItemAt(p));
        if (!Part)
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
        double Factor = 1.0;
        if (TLimitation* Limit = Part->IPLimitation(); Limit && Limit->HasLimitation(lbBudget))
            if (Currency Limited = Profit; Limit->IsLimited(Limited, lbBudget))
                Factor = Limit->LimitFactor();
        for (size_t i = 0; i < Exported.size(); ++i) {
            const Currency OwnProfit = Exported[i]->Calc()->GetIncurredProfit();
            Incurred[i] += Exported[i]->Incurred() - OwnProfit + Currency::FromDouble(OwnProfit.ToDouble() * Factor);
            Anticipated[i] += Exported[i]->Anticipated();
            Variation[i] += Exported[i]->Variation();
        }
    }
    // The phases hold the whole bill's figures again, as the window has them.
    kr::RecalculateBudget(*Bill);
    for (size_t i = 0; i < Exported.size(); ++i) {
        M.Incurred += ToPence(Incurred[i]);
        M.Anticipated += ToPence(Anticipated[i]);
        M.Variation += ToPence(Variation[i]);
        M.Budget += ToPence(Exported[i]->Budget());
    }
    return M;
}

// A budget's tables: every total row against the rows it totals, every
// row whose last figure is its total (the budget's summary, its
// comparison) against its figures, and the phase pages' numbered totals.
void ReadBudgetTables(const TLines& L, TCheck& C, bool RowTotals)
{
    DumpIfAsked(L);
    int Totals = 0;
    for (int i = 0; i < L.size(); ++i) {
        if (!IsTotalLabel(L[i].Label()))
            continue;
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
}

// A budget, its comparison, report or supporting documentation: the
// summary's rows end in their total.
void ReadBudget(const TLines& L, TCheck& C) { ReadBudgetTables(L, C, true); }
// A discussion report: the rows' figures are claimed and offered apart.
void ReadBudgetDiscussion(const TLines& L, TCheck& C) { ReadBudgetTables(L, C, false); }

// The comparison: each phase's row of the budget and a row of each
// opponent's under it, named in the party column; the totals a row each
// party.
void ReadComparison(const TLines& L, TCheck& C)
{
    DumpIfAsked(L);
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
}

// A variation (Precedent T or TZ): the summary's rows of incurred,
// estimated, variation and the estimate after it (estimated plus
// variation); their sub totals; the grand totals (incurred and estimated,
// incurred and after variation); the particulars' rows of time, disbursements
// and their total, and the total of the variations; the experts' summary.
void ReadVariation(const TLines& L, TCheck& C)
{
    DumpIfAsked(L);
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
// claims the VAT recorded on it, each part's lines add up to the part's
// claimed profit costs and VAT, and each party's communications to what
// the print version's summary of communications states.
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
    const qsizetype No = Col("Item No"), PartID = Col("Part ID"), Text = Col("Description"), Party = Col("Party"),
                    Activity = Col("Activity Code"), Profit = Col("Profit Costs Claimed"),
                    Disbs = Col("Disbursements Claimed"), Vat = Col("VAT Claimed");
    const auto Pence = [](const TLine& R, qsizetype c) { return PrintedPence(R.Cells.value(c)).value_or(0); };
    static const QRegularExpression Communication(QStringLiteral("^C0[1-6]$"));
    const int Parts = D.Bill->Parts()->Count();
    std::vector<std::pair<TPence, TPence>> PartSums(static_cast<size_t>(Parts), {0, 0});
    std::map<QString, TPence> Comms;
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
        std::optional<TPence> Recorded;
        TDisbursementList* Own = static_cast<const TPart*>(D.Bill->Parts()->ItemAt(p))->MiscDisbs();
        for (int d = 0; d < Own->Count() && !Recorded; ++d)
            if (const auto* Disb = static_cast<const TDisbursement*>(Own->ItemAt(d));
                Disb->ExportDescription() == R.Cells.value(Text) && ToPence(Disb->Amount()) == Pence(R, Disbs))
                Recorded = ToPence(Disb->VAT());
        if (!Recorded)
            C.Missing(QStringLiteral("the disbursement of the bill detail's line %1").arg(Item));
        else
            C.Same(QStringLiteral("the VAT recorded on the bill detail's line %1").arg(Item), *Recorded, Pence(R, Vat));
    }
    for (int p = 0; p < Parts; ++p) {
        const TMoney M = COPMoney(D.Totals->Bill(0)->Part(p)->Totals);
        C.Same(QStringLiteral("part %1's claimed profit costs in the bill detail").arg(p + 1), M.Profit - M.CounselAtts,
               PartSums[size_t(p)].first);
        C.Same(QStringLiteral("part %1's claimed VAT in the bill detail").arg(p + 1), M.VAT,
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

// The RTF phase page of the Precedent H budget: the heading block, the four
// heading rows, the fee-earner grades, time value, experts, counsel, court
// fees, other disbursements, the totals and the assumptions, one block of
// columns per phase, and on the Expert Reports page the expert fee summary
// running down the right-hand side.
//
// Every edge comes from the template's layout hooks, every colour from its
// scheme, every figure from a one-token phrase evaluated on the row's
// object, and every text from the case is escaped where it is written.
#include "budget/cbtemplatev3.h"

#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "budget/costsbudgetschitem.h"
#include "core/framework/tokens.h"
#include "export/model/notelines.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "writers/rtfengine.h"

#include <array>

namespace {

// Builds one RTF page row by row: a row method defines its cells from left to right, writes one
// content for each cell defined, then ends the row. The template holds the moving state (current
// part, item number, expert summary index), so rows must be written in the order Write() gives.
// Phase follows the current part; it is rewound before a pass over the blocks and stepped once per
// block. A block with no phase still gets its cells, left empty. On the expert page the rows also
// carry the fee summary, whose entries advance with the rows and not with the costs beside them.
constexpr TColor PageWhite = 0xFFFFFF;
constexpr int32_t PageHeavy = 30;
constexpr int32_t PageThin = 0; // the writer's thin 15-twip line
// Zero still draws the thin line, so a border is left out with -1, not with 0.
constexpr int32_t PageNone = -1;

// Single, first and second line of a two-line row.
enum class TLineKind { Single, First, Second };

// First opens a vertical merge and Second continues it, so a cell defined with both reads as one
// tall cell. Single stays unmerged.
TMergeType MergeOf(TLineKind K)
{
    return K == TLineKind::First ? mtFirst : K == TLineKind::Second ? mtMerge : mtNone;
}
TVerticalAlignment AlignOf(TLineKind K) { return K == TLineKind::Single ? vaTop : vaCentre; }

// One page of the template, written from its hooks.
class TPhasePageWriter
{
public:
    // The three references are kept, not copied, so the template, budget and engine must outlive
    // the writer. Scratch is built from the same template, which lets phrases be evaluated against
    // it.
    TPhasePageWriter(TCostsBudgetTemplatev3& T, TCostsBudget& Budget, TkrRTFEngine& RTF)
        : T(T), Budget(Budget), RTF(RTF), Scratch(T)
    {
    }
    void Write();

private:
    // --- Phases
    void SelectPart()
    {
        // Phase becomes null when the current part is outside the list, or when the part is not a
        // TCostsBudgetPart. With 5 parts, index 4 gives the last one and index 5 gives null, which
        // is how a page with more blocks than remaining phases ends in empty blocks.
        TCostsBudgetSchedules* S = Budget.Schedules();
        const int i = T.CurrPart();
        Phase = i >= 0 && i < S->PartCount() ? dynamic_cast<TCostsBudgetPart*>(S->Part(i)) : nullptr;
    }
    void FirstPhase()
    {
        // Rewinds to the page's first phase. A pass over the blocks leaves Phase beyond the last
        // block, so a new pass that reads Phase has to start here.
        T.SetPageFirstPart();
        SelectPart();
    }
    void NextPhase()
    {
        // Moves the template's own current part, not a local index, so anything that reads
        // CurrPart() sees the step too.
        T.SetCurrPart(T.CurrPart() + 1);
        SelectPart();
    }

    // --- The grid
    int Blocks() const { return T.PhasesOnPage(); }
    // Only the two-phase section has filler columns. Cell definitions and contents both test this,
    // and the two must agree or the later cells of the row shift.
    bool Fillers() const { return T.SectionType() == rst2Phase; }
    bool ExpertPage() const { return T.SectionType() == rstExpert; }
    // The block's incurred, hours, estimated, total and filler edges.
    std::array<int32_t, 5> Edges(int Block) const
    {
        // Callers index the result: 0 incurred, 1 hours, 2 estimated, 3 total, 4 filler. The third
        // block has no filler edge; its 0 is only a placeholder and must not reach Cell(), which
        // holds as long as the two-phase section has no third block.
        switch (Block) {
        case 0:
            return {T.Phase1IncurredEdge(), T.Phase1HoursEdge(), T.Phase1EstimatedEdge(), T.Phase1TotalEdge(),
                    T.Phase1FillerEdge()};
        case 1:
            return {T.Phase2IncurredEdge(), T.Phase2HoursEdge(), T.Phase2EstimatedEdge(), T.Phase2TotalEdge(),
                    T.Phase2FillerEdge()};
        default:
            return {T.Phase3IncurredEdge(), T.Phase3HoursEdge(), T.Phase3EstimatedEdge(), T.Phase3TotalEdge(), 0};
        }
    }
    // L, R, Top and B are border widths, not positions; Edge alone places the cell. Leaving out an
    // edge widens the next cell, which is how the spanning cells on this page are made.
    void Cell(int32_t Edge, int32_t L, int32_t R, int32_t Top, int32_t B, TColor BG = PageWhite,
              TVerticalAlignment V = vaTop, TMergeType M = mtNone, int32_t Shading = 100)
    {
        RTF.CellDef(Edge, L, R, Top, B, M, V, 0, -1, BG, Shading);
    }
    void Text(const QString& Rtf, TParagraphAlignment A = paLeft, const TRTFLines* Notes = nullptr)
    {
        // The string goes in as ready RTF and nothing is escaped here. Text from the case must
        // pass through Plain() first; the fixed labels passed directly hold no RTF control
        // characters, while the pound sign does go through Plain().
        RTF.CellContents(TRTFText::Fragment(Rtf), pkNone, A, Notes);
    }
    void Empty(int Count = 1)
    {
        // An empty cell still needs its own contents call, otherwise the figures after it would
        // land one column too far left.
        for (int i = 0; i < Count; ++i)
            RTF.CellContents(TRTFText(), pkNone, paLeft);
    }
    void EndRow() { RTF.MakeRow(0, 0, false, pkNone, -1); }
    static QString Plain(const QString& s) { return TRTFText::Plain(s).Rtf(); }
    // The braces confine the bold to this text. The argument must already be escaped, since
    // escaping the result would turn the bold markup into visible text.
    static QString BoldText(const QString& Rtf) { return QStringLiteral("{\\b ") + Rtf + u'}'; }

    // --- Values
    QString Money(const char* Field, TkrObj* On, bool Bold = false)
    {
        // The field name becomes a data token, which is evaluated on the given object. Bold is
        // wrapped round the token before evaluation, so the markup is part of the phrase and the
        // figure comes out inside the group.
        const QString Token = T.AmountDataToken(QString::fromLatin1(Field));
        return Scratch.Evaluate(Bold ? BoldText(Token) : Token, On);
    }
    QString Time(const char* Field, TkrObj* On, bool Bold = false)
    {
        const QString Token = T.TimeDataToken(QString::fromLatin1(Field));
        return Scratch.Evaluate(Bold ? BoldText(Token) : Token, On);
    }
    void Value(const QString& Rtf) { Text(Rtf, paRight); }
    // One block's four figures of the current phase, or four empty cells.
    void PhaseFigures(const char* Incurred, const char* Hours, const char* Estimated, const char* Total, bool Bold)
    {
        // Writes four cells whether or not there is a phase, matching the four edges that
        // DefinePhaseCells() lays down for a block.
        if (!Phase) {
            Empty(4);
            return;
        }
        Value(Money(Incurred, Phase, Bold));
        // Null Hours means the row has no time figure. The hours cell is still written, empty, to
        // keep the estimated and total figures in their columns.
        if (Hours)
            Value(Time(Hours, Phase, Bold));
        else
            Empty();
        Value(Money(Estimated, Phase, Bold));
        Value(Money(Total, Phase, Bold));
    }
    // Every block's figures, the filler after each, from the first phase.
    void AllPhaseFigures(const char* Incurred, const char* Hours, const char* Estimated, const char* Total, bool Bold)
    {
        // Rewinds by itself, so callers need not, but it leaves Phase one step beyond the last
        // block. Whatever is written after it in the same row must not rely on Phase.
        FirstPhase();
        for (int b = 0; b < Blocks(); ++b) {
            PhaseFigures(Incurred, Hours, Estimated, Total, Bold);
            if (Fillers())
                Empty();
            NextPhase();
        }
    }

    // --- Rows
    void HeadingBlock();
    void PhaseNameRow();
    void ColumnHeadingRow();
    void UnitsRow();
    // A section heading: Label in the description, the rest shaded.
    void SectionHeadingRow(const QString& Label, bool FeeEarners);
    // The current phase's colours (of phase 0 without a phase).
    struct TPhaseColours
    {
        TColor Incurred, Estimate, Total, Filler;
    };
    TPhaseColours PickPhaseColours() const
    {
        // Without a phase the ID falls back to 0, so an unused block is still coloured. The total
        // and filler colours do not depend on the phase at all.
        const int32_t ID = Phase ? Phase->Phase() : 0;
        return {T.IncurredColour(ID), T.EstimatedColour(ID), T.HighlightColour(), T.PanelShading()};
    }
    void DefinePhaseCells(TLineKind K, int32_t Inner, int32_t Summary);
    // The number and label cells of a figures row: the label spans the
    // description and rate columns.
    void FiguresLabelCells();
    // A grade's or (Counsel) a counsel's row, or one of its two lines.
    void WriteTwoLineRow(TCostsBudgetSchItem& Line, TLineKind K, bool Counsel);
    void WriteFeeEarnerRow(TCostsBudgetSchItem& Line, TLineKind K) { WriteTwoLineRow(Line, K, false); }
    void WriteCounselRow(TCostsBudgetSchItem& Line, TLineKind K) { WriteTwoLineRow(Line, K, true); }
    void WriteExpertRow(TCostsBudgetSchItem& Line);
    void WriteBlankRow();
    void WriteExpertSummaryCells(bool Addendum);
    void SummaryIfExpertPage(bool Addendum = false)
    {
        if (ExpertPage())
            WriteExpertSummaryCells(Addendum);
    }
    void SubtotalRow(const QString& Label, const char* Incurred, const char* Hours, const char* Estimated,
                     const char* Total);
    void DisbursementRow(const QString& Label, const char* Incurred, const char* Estimated, const char* Total,
                         bool Addendum);
    void TotalDisbursementsRow(int F, int L);
    void TotalRow(int A, int B);
    void AssumptionsRow();

    TCostsBudgetTemplatev3& T;
    TCostsBudget& Budget;
    TkrRTFEngine& RTF;
    TCBScratchPhrase Scratch;
    TCostsBudgetPart* Phase = nullptr;
};

void TPhasePageWriter::HeadingBlock()
{
    // Court and claim number are phrases from the export options, evaluated on the budget, while
    // the parties come straight from the budget and are escaped here. All three values are worked
    // out before the first row is begun.
    const TCostsBudgetExportOptions& P = *T.ExportOptions()->CostsBudgetEP();
    TkrObjTokenData Data(&Budget);
    const QString Parties = Budget.ShowAllParties() ? Budget.FullParties() : Budget.ShortParties();
    const std::pair<const char*, QString> Rows[] = {
        {"In the:", EvaluatePhrase(&T, P.Court(), &Data)},
        {"Parties:", Plain(Parties)},
        {"Claim number:", EvaluatePhrase(&T, P.CaseNo(), &Data)},
    };
    for (const auto& [Label, Value] : Rows) {
        // Two borderless cells per row: the label takes the width up to the rate edge and the
        // value runs on to the right edge of the page.
        Cell(T.RateEdge(), PageNone, PageNone, PageNone, PageNone, T.HighlightColour());
        Cell(T.PageRightEdge(), PageNone, PageNone, PageNone, PageNone, T.HighlightColour());
        Text(Plain(QString::fromLatin1(Label)));
        Text(Value);
        EndRow();
    }
}

void TPhasePageWriter::PhaseNameRow()
{
    Cell(T.NumberEdge(), PageThin, PageThin, PageThin, PageThin);
    Cell(T.DescriptionEdge(), PageThin, PageThin, PageThin, PageThin);
    Cell(T.RateEdge(), PageThin, PageHeavy, PageThin, PageThin);
    for (int b = 0; b < Blocks(); ++b) {
        // Only the total edge is used, so one cell covers the block's four columns and the phase
        // name is centred over all of them.
        Cell(Edges(b)[3], PageHeavy, PageHeavy, PageHeavy, PageHeavy);
        if (Fillers())
            Cell(Edges(b)[4], PageHeavy, PageHeavy, PageHeavy, PageNone);
    }
    // One cell up to the last summary edge spans the six summary columns. Its single contents call
    // comes after the blocks, in the same order as the cells.
    if (ExpertPage())
        Cell(T.ExpertTotalEdge(), PageHeavy, PageHeavy, PageHeavy, PageHeavy);
    Empty(3);
    FirstPhase();
    for (int b = 0; b < Blocks(); ++b) {
        if (Phase)
            Text(BoldText(Plain(Phase->PhaseStr())), paCentre);
        else
            Empty();
        if (Fillers())
            Empty();
        NextPhase();
    }
    if (ExpertPage())
        Text(BoldText(QStringLiteral("Expert Report Fee Summary")), paCentre);
    EndRow();
}

void TPhasePageWriter::ColumnHeadingRow()
{
    // These three cells have no top or bottom line, so with the units row below, which has no top
    // line either, they look like one tall heading box.
    Cell(T.NumberEdge(), PageThin, PageThin, PageNone, PageNone);
    Cell(T.DescriptionEdge(), PageThin, PageThin, PageNone, PageNone);
    Cell(T.RateEdge(), PageThin, PageHeavy, PageNone, PageNone);
    for (int b = 0; b < Blocks(); ++b) {
        const auto E = Edges(b);
        // "Estimated Costs" spans the hours and estimated columns.
        Cell(E[0], PageHeavy, PageThin, PageHeavy, PageThin);
        Cell(E[2], PageThin, PageThin, PageHeavy, PageThin);
        Cell(E[3], PageThin, PageHeavy, PageHeavy, PageThin);
        if (Fillers())
            Cell(E[4], PageHeavy, PageHeavy, PageNone, PageNone);
    }
    if (ExpertPage())
        Cell(T.ExpertTotalEdge(), PageHeavy, PageHeavy, PageHeavy, PageHeavy);
    Empty(2);
    Text(QStringLiteral("RATE (per hour)"), paCentre);
    for (int b = 0; b < Blocks(); ++b) {
        Text(QStringLiteral("Incurred Costs"), paCentre);
        Text(QStringLiteral("Estimated Costs"), paCentre);
        Text(QStringLiteral("Total"), paCentre);
        if (Fillers())
            Empty();
    }
    if (ExpertPage())
        Empty();
    EndRow();
}

void TPhasePageWriter::UnitsRow()
{
    const TCBStyle& S = T.Style();
    for (int32_t Edge : {T.NumberEdge(), T.DescriptionEdge()})
        Cell(Edge, PageThin, PageThin, PageNone, PageThin, S.HeaderColour(), vaCentre, mtNone, S.HeaderShading());
    Cell(T.RateEdge(), PageThin, PageHeavy, PageNone, PageThin, S.HeaderColour(), vaCentre, mtNone,
         S.HeaderShading());
    for (int b = 0; b < Blocks(); ++b) {
        const auto E = Edges(b);
        Cell(E[0], PageHeavy, PageThin, PageThin, PageHeavy);
        Cell(E[1], PageThin, PageThin, PageThin, PageHeavy);
        Cell(E[2], PageThin, PageThin, PageThin, PageHeavy);
        Cell(E[3], PageThin, PageHeavy, PageThin, PageHeavy);
        if (Fillers())
            Cell(E[4], PageHeavy, PageHeavy, PageNone, PageHeavy);
    }
    if (ExpertPage()) {
        Cell(T.ExpertTypeEdge(), PageHeavy, PageHeavy, PageHeavy, PageHeavy);
        Cell(T.ExpertIncurredEdge(), PageHeavy, PageHeavy, PageHeavy, PageHeavy, T.IncurredColour(0), vaCentre);
        for (int32_t Edge : {T.ExpertReportEdge(), T.ExpertConferenceEdge(), T.ExpertStatementEdge()})
            Cell(Edge, PageHeavy, PageHeavy, PageHeavy, PageHeavy, T.EstimatedColour(0), vaCentre);
        // No line below, and text set at the bottom: the fee-earner heading row carries on this
        // cell with no line above. "Total" here and "estimated" there read as one two-line
        // heading.
        Cell(T.ExpertTotalEdge(), PageHeavy, PageHeavy, PageHeavy, PageNone, T.EstimatedColour(0), vaBottom);
    }
    Empty(3);
    for (int b = 0; b < Blocks(); ++b) {
        Text(Plain(QStringLiteral("£")), paCentre);
        Text(QStringLiteral("Hours"), paCentre);
        Text(Plain(QStringLiteral("£")), paCentre);
        Empty();
        if (Fillers())
            Empty();
    }
    if (ExpertPage()) {
        Empty();
        Text(BoldText(QStringLiteral("incurred")), paCentre);
        for (int i = 0; i < 3; ++i)
            Text(BoldText(QStringLiteral("estimated")), paCentre);
        Text(BoldText(QStringLiteral("Total")), paCentre);
    }
    EndRow();
}

void TPhasePageWriter::SectionHeadingRow(const QString& Label, bool FeeEarners)
{
    Cell(T.NumberEdge(), PageThin, PageNone, PageThin, PageThin, T.LightShading());
    // The description and rate columns are joined by skipping the description edge, giving the
    // label the full width. Each block is likewise a single cell up to its total edge.
    Cell(T.RateEdge(), PageNone, PageHeavy, PageThin, PageThin, T.LightShading());
    for (int b = 0; b < Blocks(); ++b) {
        const auto E = Edges(b);
        Cell(E[3], PageHeavy, PageHeavy, PageHeavy, ExpertPage() ? PageHeavy : PageThin, T.LightShading(),
             FeeEarners ? vaCentre : vaTop);
        if (Fillers())
            Cell(E[4], PageHeavy, PageHeavy, PageNone, PageNone, T.PanelShading(), FeeEarners ? vaCentre : vaTop);
    }
    if (ExpertPage()) {
        // The fee-earner heading sits directly under the units row, so on the expert page it
        // supplies the summary's second line of column headings. The later section headings carry
        // a summary entry instead, and their cells are ruled like data rows.
        if (FeeEarners) {
            Cell(T.ExpertTypeEdge(), PageHeavy, PageHeavy, PageHeavy, PageHeavy);
            Cell(T.ExpertIncurredEdge(), PageHeavy, PageHeavy, PageHeavy, PageHeavy, T.IncurredColour(0), vaCentre);
            for (int32_t Edge : {T.ExpertReportEdge(), T.ExpertConferenceEdge(), T.ExpertStatementEdge()})
                Cell(Edge, PageHeavy, PageHeavy, PageHeavy, PageHeavy, T.EstimatedColour(0), vaCentre);
            Cell(T.ExpertTotalEdge(), PageHeavy, PageHeavy, PageNone, PageHeavy, T.EstimatedColour(0));
        } else {
            Cell(T.ExpertTypeEdge(), PageHeavy, PageThin, PageThin, PageThin);
            Cell(T.ExpertIncurredEdge(), PageThin, PageThin, PageThin, PageThin, T.IncurredColour(0));
            for (int32_t Edge : {T.ExpertReportEdge(), T.ExpertConferenceEdge(), T.ExpertStatementEdge()})
                Cell(Edge, PageThin, PageThin, PageThin, PageThin, T.EstimatedColour(0));
            Cell(T.ExpertTotalEdge(), PageThin, PageHeavy, PageThin, PageThin, T.EstimatedColour(0));
        }
    }
    Empty();
    Text(BoldText(Label));
    for (int b = 0; b < Blocks(); ++b) {
        Empty();
        if (Fillers())
            Empty();
    }
    if (ExpertPage()) {
        if (FeeEarners) {
            Text(BoldText(QStringLiteral("Type")), paCentre);
            Empty();
            for (const char* Word : {"report", "conference", "joint stms", "estimated"})
                Text(BoldText(QString::fromLatin1(Word)), paCentre);
        } else {
            // This moves the summary on by one entry, so adding or removing a section heading
            // changes how many entries fit on the page.
            WriteExpertSummaryCells(false);
        }
    }
    EndRow();
}

void TPhasePageWriter::DefinePhaseCells(TLineKind K, int32_t Inner, int32_t Summary)
{
    // Lays down the cells to the right of the label columns. Inner rules the phase blocks and
    // Summary the expert columns: a subtotal passes heavy and thin, so only its phase figures
    // stand out. The outer sides of a block stay heavy either way.
    FirstPhase();
    for (int b = 0; b < Blocks(); ++b) {
        const TPhaseColours C = PickPhaseColours();
        const auto E = Edges(b);
        Cell(E[0], PageHeavy, Inner, Inner, Inner, C.Incurred, AlignOf(K), MergeOf(K));
        // Hours and estimated are left unmerged, because the second line of a two-line row prints
        // its own estimated figure. Incurred and total merge, having one value for both lines.
        Cell(E[1], Inner, Inner, Inner, Inner, C.Estimate);
        Cell(E[2], Inner, Inner, Inner, Inner, C.Estimate);
        Cell(E[3], Inner, PageHeavy, Inner, Inner, C.Total, AlignOf(K), MergeOf(K));
        if (Fillers())
            Cell(E[4], PageHeavy, PageHeavy, PageNone, PageNone, C.Filler);
        NextPhase();
    }
    if (ExpertPage()) {
        const TVerticalAlignment V = AlignOf(K);
        Cell(T.ExpertTypeEdge(), PageHeavy, Summary, Summary, Summary);
        Cell(T.ExpertIncurredEdge(), Summary, Summary, Summary, Summary, T.IncurredColour(0), V);
        for (int32_t Edge : {T.ExpertReportEdge(), T.ExpertConferenceEdge(), T.ExpertStatementEdge()})
            Cell(Edge, Summary, Summary, Summary, Summary, T.EstimatedColour(0), V);
        Cell(T.ExpertTotalEdge(), Summary, PageHeavy, Summary, Summary, T.EstimatedColour(0), V);
    }
    // Choosing the colours has used up the phases, so they are rewound for callers that go
    // straight on to write contents with their own loop.
    FirstPhase();
}

void TPhasePageWriter::FiguresLabelCells()
{
    Cell(T.NumberEdge(), PageThin, PageThin, PageThin, PageThin);
    Cell(T.RateEdge(), PageThin, PageThin, PageThin, PageHeavy);
}

void TPhasePageWriter::WriteTwoLineRow(TCostsBudgetSchItem& Line, TLineKind K, bool Counsel)
{
    Cell(T.NumberEdge(), PageThin, PageThin, PageThin, PageThin, PageWhite, AlignOf(K), MergeOf(K));
    Cell(T.DescriptionEdge(), PageThin, PageThin, PageThin, PageThin, PageWhite, AlignOf(K), MergeOf(K));
    // A grade's rate is highlighted and ruled heavy on the right; counsel's
    // is white, ruled heavy below.
    if (Counsel)
        Cell(T.RateEdge(), PageThin, PageThin, PageThin, PageHeavy, PageWhite, AlignOf(K), MergeOf(K));
    else
        Cell(T.RateEdge(), PageThin, PageHeavy, PageThin, PageThin, T.HighlightColour(), AlignOf(K), MergeOf(K));
    DefinePhaseCells(K, PageThin, PageThin);
    if (K == TLineKind::Second) {
        // Number, description and rate are merged with the line above, so they stay empty here. No
        // item number is taken either: a two-line item counts as one in the numbering.
        Empty(3);
    } else {
        T.NextItemNo();
        Text(T.ItemNoStr());
        const TRTFLines Notes = kr::NoteLinesRTF(Line.Notes());
        Text(Plain(Counsel ? Line.Description() : Line.CategoryName()), paLeft, &Notes);
        // The rate comes from the budget-wide line, whereas the amounts below come from the
        // matching item within each phase.
        Value(Money("Rate", &Line));
    }
    for (int b = 0; b < Blocks(); ++b) {
        // Line belongs to the budget's own list, and each phase is asked for its counterpart. A
        // phase without one, or a block without a phase, gets four empty cells.
        TCostsBudgetSchItem* Own = !Phase ? nullptr
                                   : Counsel ? Phase->PartCounselFromSchCounsel(&Line)
                                             : Phase->PartCatFromSchCat(&Line);
        if (!Own) {
            Empty(4);
        } else if (K == TLineKind::Second) {
            // The second line prints only the second estimated figure. The two empties before it
            // are incurred and hours, and the one after it is the total.
            Empty(2);
            Value(Money(Counsel ? "AnticipatedCounsel2" : "AnticipatedAmount2", Own));
            Empty();
        } else {
            Value(Money(Counsel ? "CounselAmount" : "Amount", Own));
            Value(Time("AnticipatedTime", Own));
            Value(Money(Counsel ? "AnticipatedCounsel" : "AnticipatedAmount", Own));
            Value(Money("TotalAmount", Own));
        }
        if (Fillers())
            Empty();
        NextPhase();
    }
    // Runs for both lines of a two-line row, so such an item uses up two summary entries.
    SummaryIfExpertPage();
    EndRow();
}

void TPhasePageWriter::WriteExpertRow(TCostsBudgetSchItem& Line)
{
    Cell(T.NumberEdge(), PageThin, PageThin, PageThin, PageThin);
    Cell(T.DescriptionEdge(), PageThin, PageThin, PageThin, PageThin);
    Cell(T.RateEdge(), PageThin, PageHeavy, PageThin, PageThin);
    // Experts are written as single lines only, so nothing is merged, and the name shown is the
    // payee.
    DefinePhaseCells(TLineKind::Single, PageThin, PageThin);
    T.NextItemNo();
    Text(T.ItemNoStr());
    Text(Plain(Line.Payee()));
    Value(Money("Rate", &Line));
    for (int b = 0; b < Blocks(); ++b) {
        TCostsBudgetSchItem* Own = Phase ? Phase->PartExpertFromSchExpert(&Line) : nullptr;
        if (!Own) {
            Empty(4);
        } else {
            Value(Money("ExpertAmount", Own));
            Value(Time("AnticipatedTime", Own));
            Value(Money("AnticipatedExpert", Own));
            Value(Money("TotalAmount", Own));
        }
        if (Fillers())
            Empty();
        NextPhase();
    }
    SummaryIfExpertPage();
    EndRow();
}

void TPhasePageWriter::WriteBlankRow()
{
    Cell(T.NumberEdge(), PageThin, PageThin, PageThin, PageThin);
    Cell(T.DescriptionEdge(), PageThin, PageThin, PageNone, PageThin);
    Cell(T.RateEdge(), PageThin, PageThin, PageNone, PageThin);
    DefinePhaseCells(TLineKind::Single, PageThin, PageThin);
    // A padding row takes an item number like a real one, so the numbers printed further down, and
    // the totals that quote them, count it too.
    T.NextItemNo();
    Text(T.ItemNoStr());
    Empty(2);
    // The phases are not stepped here because no figure is read; the colours were already chosen
    // when the cells were defined.
    for (int b = 0; b < Blocks(); ++b) {
        Empty(4);
        if (Fillers())
            Empty();
    }
    SummaryIfExpertPage();
    EndRow();
}

void TPhasePageWriter::WriteExpertSummaryCells(bool Addendum)
{
    TExportingList* List = T.ExpertSummaryList();
    const int i = T.CurrExpertSummary();
    // An index outside the list, or an entry of another type, gives null and six empty cells.
    auto* Line = List && i >= 0 && i < List->Count() ? dynamic_cast<TCostsBudgetSchItem*>(List->GetItem(i)) : nullptr;
    // True only when more than this one entry is still to come. With 14 entries and index 12, 12 <
    // 13 holds and the message replaces the last two; with 13 entries, 12 < 12 fails and the last
    // one is printed in the row.
    if (Addendum && List && i < List->Count() - 1) {
        Text(QStringLiteral("Please see the addendum for the full list of expert fees"));
        Empty(5);
    } else if (Line) {
        Text(Plain(Line->ExpertType()));
        for (const char* Field : {"ExpertIncurredAmount", "ExpertReportAmount", "ExpertConferenceAmount",
                                  "ExpertStatementAmount", "ExpertFutureAmount"})
            Value(Money(Field, Line));
    } else {
        Empty(6);
    }
    // Advances even past the end of the list, so the index counts rows written. Nothing in this
    // writer sets it back, so its starting value must be in place before Write() runs.
    T.SetCurrExpertSummary(i + 1);
}

void TPhasePageWriter::SubtotalRow(const QString& Label, const char* Incurred, const char* Hours,
                                   const char* Estimated, const char* Total)
{
    FiguresLabelCells();
    // Heavy inner lines box the subtotal's phase figures, while the summary columns beside it
    // belong to an unrelated entry and keep thin lines.
    DefinePhaseCells(TLineKind::Single, PageHeavy, PageThin);
    T.NextItemNo();
    Text(T.ItemNoStr());
    Text(Plain(Label));
    AllPhaseFigures(Incurred, Hours, Estimated, Total, false);
    SummaryIfExpertPage();
    EndRow();
}

void TPhasePageWriter::DisbursementRow(const QString& Label, const char* Incurred, const char* Estimated,
                                       const char* Total, bool Addendum)
{
    FiguresLabelCells();
    DefinePhaseCells(TLineKind::Single, PageThin, PageThin);
    T.NextItemNo();
    Text(T.ItemNoStr());
    Text(Plain(Label));
    // Null for the hours leaves that column empty, since these costs have no time figure.
    AllPhaseFigures(Incurred, nullptr, Estimated, Total, false);
    SummaryIfExpertPage(Addendum);
    EndRow();
}

void TPhasePageWriter::TotalDisbursementsRow(int F, int L)
{
    FiguresLabelCells();
    DefinePhaseCells(TLineKind::Single, PageThin, PageThin);
    T.NextItemNo();
    Text(BoldText(T.ItemNoStr()));
    Text(BoldText(QStringLiteral("Total Disbursements (%1 to %2)").arg(F).arg(L)));
    AllPhaseFigures("IncurredDisbs", nullptr, "AnticipatedDisbs", "TotalDisbs", true);
    // The summary's own subtotal goes here in place of a list entry, so the index is not advanced.
    // That makes the row above the last one able to show an entry, which is why the addendum
    // message belongs there.
    if (ExpertPage()) {
        if (TCostsBudgetSchItem* Item = T.ExpertItem()) {
            Text(BoldText(QStringLiteral("Sub total")));
            for (const char* Field : {"ExpertIncurredAmount", "ExpertReportAmount", "ExpertConferenceAmount",
                                      "ExpertStatementAmount", "ExpertFutureAmount"})
                Value(Money(Field, Item));
        } else {
            Empty(6);
        }
    }
    EndRow();
}

void TPhasePageWriter::TotalRow(int A, int B)
{
    FiguresLabelCells();
    // The expert page needs its own cells: the block's four, one spanning the summary from type to
    // statement, and one for the sum. This fits the contents below only while the expert page has
    // a single block.
    if (ExpertPage()) {
        for (int32_t Edge : {T.Phase1IncurredEdge(), T.Phase1HoursEdge(), T.Phase1EstimatedEdge(),
                             T.Phase1TotalEdge(), T.ExpertStatementEdge(), T.ExpertTotalEdge()})
            Cell(Edge, PageHeavy, PageHeavy, PageHeavy, PageHeavy, T.HighlightColour());
    } else {
        DefinePhaseCells(TLineKind::Single, PageThin, PageThin);
    }
    T.NextItemNo();
    Text(BoldText(T.ItemNoStr()));
    // Quotes the item numbers of the two rows being added, so 5 and 12 give "Total (5 + 12)".
    Text(QStringLiteral("{\\b\\ul Total (%1 + %2)}").arg(A).arg(B));
    AllPhaseFigures("IncurredTotal", nullptr, "AnticipatedTotal", "NetTotal", true);
    if (ExpertPage()) {
        Text(BoldText(QStringLiteral("Total Expert Report fees (incurred and estimated)")));
        if (TCostsBudgetSchItem* Item = T.ExpertItem())
            Value(Plain(Item->ExpertTotalAmtStr()));
        else
            Empty();
    }
    EndRow();
}

void TPhasePageWriter::AssumptionsRow()
{
    Cell(T.RateEdge(), PageThin, PageThin, PageThin, PageHeavy);
    for (int b = 0; b < Blocks(); ++b) {
        Cell(Edges(b)[3], PageHeavy, PageHeavy, PageHeavy, PageHeavy);
        if (Fillers())
            Cell(Edges(b)[4], PageHeavy, PageHeavy, PageNone, PageNone, T.PanelShading());
    }
    if (ExpertPage())
        Cell(T.ExpertTotalEdge(), PageHeavy, PageHeavy, PageHeavy, PageHeavy, T.PanelShading());
    Empty();
    FirstPhase();
    for (int b = 0; b < Blocks(); ++b) {
        // A phase with ID 20 gets an empty cell here, the same as a missing phase.
        if (Phase && Phase->Phase() != 20) {
            const int32_t ID = Phase->Phase();
            // IDs 80 and 90 use fixed wording in place of the phase's own name. The choice affects
            // only this row; the name row at the top still prints PhaseStr().
            const QString Name = ID == 80   ? QStringLiteral("Witness evidence")
                                 : ID == 90 ? QStringLiteral("Expert evidence")
                                            : Phase->PhaseStr();
            QString s = BoldText(QStringLiteral("Assumptions: ") + Plain(Name));
            // Without assumptions the heading stands alone, with no pointer to the addendum.
            // Otherwise the two paragraph breaks leave a blank line before the text.
            if (!Phase->Assumptions().isEmpty())
                s += QStringLiteral("\\par\\par ")
                     + (Budget.AssumptionsAreInAddendum() ? QStringLiteral("Please see addendum")
                                                          : Plain(Phase->Assumptions()));
            Text(s);
        } else {
            Empty();
        }
        if (Fillers())
            Empty();
        NextPhase();
    }
    if (ExpertPage())
        Empty();
    EndRow();
}

void TPhasePageWriter::Write()
{
    // Numbering restarts with the page, so the ranges quoted in the total rows refer to rows on
    // this page.
    T.ResetItemNo();
    RTF.NewPage();
    HeadingBlock();
    FirstPhase();
    PhaseNameRow();
    ColumnHeadingRow();
    UnitsRow();
    SectionHeadingRow(QStringLiteral("Fee Earner time"), true);

    TCostsBudgetSchedules* S = Budget.Schedules();
    // Entries of another type are dropped here, so the padding below is worked out from the lines
    // really written and not from the list's count.
    const auto Lines = [](TExportingList* List) {
        std::vector<TCostsBudgetSchItem*> Out;
        for (int i = 0; i < List->Count(); ++i)
            if (auto* L = dynamic_cast<TCostsBudgetSchItem*>(List->GetItem(i)))
                Out.push_back(L);
        return Out;
    };
    // A section's lines, a two-line one as two rows, then blank rows up to
    // Least.
    const auto Section = [&](TExportingList* List, bool Counsel, size_t Least) {
        const auto All = Lines(List);
        const auto Row = [&](TCostsBudgetSchItem& Line, TLineKind K) {
            if (Counsel)
                WriteCounselRow(Line, K);
            else
                WriteFeeEarnerRow(Line, K);
        };
        for (TCostsBudgetSchItem* Line : All) {
            FirstPhase();
            // The flag differs by section: counsel lines are doubled by DoubleCounsel() and grades
            // by DoubleProfit().
            if (Counsel ? Line->DoubleCounsel() : Line->DoubleProfit()) {
                Row(*Line, TLineKind::First);
                FirstPhase();
                Row(*Line, TLineKind::Second);
            } else {
                Row(*Line, TLineKind::Single);
            }
        }
        // Least counts items, not printed rows. Three grades of which two are doubled print five
        // rows and still get one blank row to reach four.
        for (size_t i = All.size(); i < Least; ++i)
            WriteBlankRow();
    };
    Section(S->Categories(), false, 4);

    // The time value: its number is A.
    FiguresLabelCells();
    DefinePhaseCells(TLineKind::Single, PageHeavy, PageThin);
    T.NextItemNo();
    // Must be read after NextItemNo() and before another row takes a number. If numbering starts
    // at 1, four or fewer grades make this 5, the blank rows included. toInt() gives 0 for text
    // that is not a plain number, so the item number has to stay one.
    const int A = T.ItemNoStr().toInt();
    Text(BoldText(T.ItemNoStr()));
    Text(BoldText(QStringLiteral("Time Value (1 to %1)").arg(S->Categories()->Count())));
    AllPhaseFigures("IncurredProfit", "AnticipatedTime", "AnticipatedProfit", "TotalProfit", true);
    SummaryIfExpertPage();
    EndRow();

    // Experts and counsel, from F.
    const int F = A + 1;
    // Section headings take no item number, so the first expert row really is F. A numbered row
    // put in between would make the quoted range wrong.
    SectionHeadingRow(QStringLiteral("Expert's costs"), false);
    const auto Experts = Lines(S->Experts());
    for (TCostsBudgetSchItem* Line : Experts) {
        FirstPhase();
        WriteExpertRow(*Line);
    }
    for (size_t i = Experts.size(); i < 2; ++i)
        WriteBlankRow();
    // An optional subtotal takes a number of its own and pushes the later rows down, which is why
    // L is read back and not calculated.
    if (Budget.ExpertSubTotals())
        SubtotalRow(QStringLiteral("Total Expert's Costs"), "IncurredExpert", "AnticipatedExpertTime",
                    "AnticipatedExpert", "TotalExpert");
    SectionHeadingRow(QStringLiteral("Counsel's fees"), false);
    Section(S->Counsel(), true, 2);
    if (Budget.CounselSubTotals())
        SubtotalRow(QStringLiteral("Total Counsel's Fees"), "IncurredCounsel", "AnticipatedCounselTime",
                    "AnticipatedCounsel", "TotalCounsel");
    DisbursementRow(QStringLiteral("Court fees"), "IncurredCourtFees", "AnticipatedCourtFees", "TotalCourtFees",
                    false);
    DisbursementRow(QStringLiteral("Other Disbursements"), "IncurredOtherDisbs", "AnticipatedOtherDisbs",
                    "TotalOtherDisbs", true);
    // No NextItemNo() here: this is the number the Other Disbursements row has just used. With A
    // at 5, two expert rows, two counsel rows and no subtotals, F is 6 and L is 11.
    const int L = T.ItemNoStr().toInt();
    TotalDisbursementsRow(F, L);
    // Relies on the total disbursements row taking exactly one number. Continuing the example,
    // that row is 12 and the final row reads "Total (5 + 12)".
    const int B = L + 1;
    TotalRow(A, B);
    AssumptionsRow();
}

} // namespace

void TCostsBudgetTemplatev3::WritePhasePage(TCostsBudget* Budget)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    // Without a budget or a writer, or in the wide expert section, it returns before a new page is
    // begun, so nothing is written and no numbering changes.
    if (!Budget || !RTF || FSectionType == rstExpertWide)
        return;
    TPhasePageWriter(*this, *Budget, *RTF).Write();
}

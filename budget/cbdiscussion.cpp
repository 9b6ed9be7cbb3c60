// The Precedent R budget discussion reports of the version 4 and version 5
// Precedent H templates: one report for one budget, the own budget (no
// opponent) or an opponent's, on a page or a sheet of its own.
//
// A report lists the phases of the budget it is about: the opponent's
// phase lines with the opponent's totals line, or the schedules' parts with
// the schedules. Every phase is an ordinary row in list order, whatever its
// kind (interim applications and contingencies included). Data text (phase
// names, discussions, names, parties, general points) goes in as typed; the
// amounts of the RTF reports are the budget's data tokens, so they follow
// the budget's amount format.
#include "budget/cbrows.h"
#include "budget/cbtemplatev3.h"

#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "budget/costsbudgetschitem.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/texthelpers.h"
#include "core/framework/tokens.h"
#include "core/model/krdate.h"
#include "export/billmodel/ebilltemplates.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "writers/rtfengine.h"
#include "writers/xlsengine.h"

#include <algorithm>
#include <memory>
#include <vector>

using namespace kr::cbrows;

namespace {

constexpr TColor White = MakeColour(255, 255, 255);
constexpr int32_t PageEdge = 15850;
// Twice the width of the thin line. Unlike Line in the comparison template, Thin is 0 here and
// leaves the width to the writer, so 0 does not mean a missing line; NoLine does.
constexpr int32_t Heavy = 30;
constexpr int32_t Thin = 0; // the writer's thin 15-twip line
constexpr int32_t NoLine = -1;
// How many of a discussion report's last phases go with its totals.
constexpr size_t PhasesKeptWithTotals = 2;

// One phase of the budget under discussion: the object its figures are
// read from (a data-token source), its name and the discussion of it.
struct TDiscussedPhase
{
    // Not owned: it points into the budget, so a list of phases must not outlive the budget it was
    // made from.
    TkrObj* Source;
    QString Description, Discussion;
};

// The budget a report is about: its phases in list order and the object
// of its totals.
struct TDiscussedBudget
{
    std::vector<TDiscussedPhase> Phases;
    TkrObj* Totals = nullptr;
    QString Whose;
};

// Brings the two kinds of report to one shape, so the writers below need not ask where a phase
// comes from. For an opponent, the same object gives the totals and holds the phase lines. List
// entries of another class are left out, and the pointers stored still belong to the budget.
TDiscussedBudget Discussed(TCostsBudget& Budget, TCostsBudgetOpponentBudget* Opponent)
{
    TDiscussedBudget D;
    if (Opponent) {
        D.Totals = Opponent;
        D.Whose = Opponent->Description();
        for (TCostsBudgetSchItem* Line : Lines(Opponent->Phases()))
            if (auto* E = dynamic_cast<TCostsBudgetOpponentBudget*>(Line))
                D.Phases.push_back({E, E->Description(), E->Discussion()});
    } else {
        TCostsBudgetSchedules* S = Budget.Schedules();
        D.Totals = S;
        D.Whose = Budget.MainClientStatus();
        for (int i = 0; i < S->PartCount(); ++i)
            if (auto* P = dynamic_cast<TCostsBudgetPart*>(S->Part(i)))
                D.Phases.push_back({P, P->Description(), P->Discussion()});
    }
    return D;
}

// The figures of a phase or totals source the sheet writes as numbers.
struct TClaimedOffered
{
    Currency Claimed, Offered;
};

// Tries the three classes in turn, because the same figures are read from phases and from totals,
// and the schedules give their offer under another name, TotalOffered. A null or unknown source
// falls through to empty figures.
TClaimedOffered Figures(TkrObj* Source)
{
    if (auto* O = dynamic_cast<TCostsBudgetOpponentBudget*>(Source))
        return {O->AnticipatedTotal(), O->Offered()};
    if (auto* P = dynamic_cast<TCostsBudgetPart*>(Source))
        return {P->AnticipatedTotal(), P->Offered()};
    if (auto* S = dynamic_cast<TCostsBudgetSchedules*>(Source))
        return {S->AnticipatedTotal(), S->TotalOffered()};
    return {};
}

// The seven figures of a phase row of the revised sheet.
struct TPhaseFigures
{
    Currency Incurred, Claimed, ClaimedTime, ClaimedDisbs, Offered, OfferedTime, OfferedDisbs;
};

// A template, because the two phase classes are read through getters of the same names. The values
// are matched to the fields by position and are all Currency, so the compiler would not notice two
// of them exchanged.
template <class TSource>
TPhaseFigures FiguresOf(const TSource& S)
{
    return {S.IncurredTotal(), S.AnticipatedTotal(), S.AnticipatedProfit(), S.AnticipatedDisbs(),
            S.Offered(),       S.OfferedProfit(),    S.OfferedDisbs()};
}

// Takes phases only. The schedules are not among the classes tried, so passing a totals object of
// the own budget would give empty figures.
TPhaseFigures PhaseFigures(TkrObj* Source)
{
    if (auto* O = dynamic_cast<TCostsBudgetOpponentBudget*>(Source))
        return FiguresOf(*O);
    if (auto* P = dynamic_cast<TCostsBudgetPart*>(Source))
        return FiguresOf(*P);
    return {};
}

QString Parties(const TCostsBudget& Budget)
{
    return Budget.ShowAllParties() ? Budget.FullParties() : Budget.ShortParties();
}

// The RTF rows of a report: a cell by its right edge, borders (left,
// right, top, bottom), vertical merge and fill; then its texts.
class TReportRows
{
public:
    // Holds references to the template, the writer and the options, so it must be gone before any
    // of them. The discussed budget is taken by value and moved in, which makes the report its
    // owner.
    TReportRows(TCostsBudgetTemplatev3& T, TkrRTFEngine& RTF, TDiscussedBudget D)
        : T(T), RTF(RTF), Scratch(T), D(std::move(D)), P(*T.ExportOptions()->CostsBudgetEP())
    {
    }

    // Defines a cell only. A row needs all its Cell calls first, then one Text or Empty for each
    // cell in the same order, then EndRow; a missing content would shift the later texts to the
    // left.
    void Cell(int32_t Edge, int32_t L, int32_t R, int32_t Top, int32_t B, TColor Fill = White,
              TMergeType Merge = mtNone, TVerticalAlignment V = vaTop)
    {
        RTF.CellDef(Edge, L, R, Top, B, Merge, V, 0, -1, Fill, 100);
    }
    // Expects RTF. Typed data has to pass through PlainRtf before it comes here, or its braces and
    // backslashes would act as markup.
    void Text(const QString& Rtf, TParagraphAlignment A = paLeft)
    {
        RTF.CellContents(TRTFText::Fragment(Rtf), pkNone, A);
    }
    void Empty() { RTF.EmptyCell(); }
    void EndRow(int32_t Height = 0) { RTF.MakeRow(0, Height, false, pkNone, -1); }
    // The amount of Field on On through the budget's amount format.
    QString Amount(const char* Field, TkrObj* On)
    {
        return Scratch.Evaluate(T.AmountDataToken(QString::fromLatin1(Field)), On);
    }
    // The token data needs to last only for the evaluation, so it is made anew for each phrase.
    QString Phrase(const TExportPhrase* Of, TCostsBudget& Budget)
    {
        TkrObjTokenData Data(&Budget);
        return EvaluatePhrase(&T, Of, &Data);
    }

    TCostsBudgetTemplatev3& T;
    TkrRTFEngine& RTF;
    TCBScratchPhrase Scratch;
    const TDiscussedBudget D;
    const TCostsBudgetExportOptions& P;
};

QString SpaceIfEmpty(const QString& Rtf) { return Rtf.isEmpty() ? QStringLiteral(" ") : Rtf; }

// The rows of one RTF report begun on a page of its own, with the budget
// discussed and the template's phrases; none without a writer or budget.
std::unique_ptr<TReportRows> StartReport(TCostsBudgetTemplatev3& T, TCostsBudget* Budget,
                                         TCostsBudgetOpponentBudget* Opponent)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    // Tested before NewPage, so a call without a writer or a budget leaves no empty page behind.
    if (!RTF || !Budget)
        return nullptr;
    auto Rows = std::make_unique<TReportRows>(T, *RTF, Discussed(*Budget, Opponent));
    RTF->NewPage();
    return Rows;
}

} // namespace

// ---- Classes ------------------------------------------------------------------------

const TkrClassInfo& TCostsBudgetTemplatev4::StaticClass()
{
    static const TkrClassInfo Info{"TCostsBudgetTemplatev4", &TCostsBudgetTemplatev3::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCostsBudgetTemplatev4::ClassType() const { return StaticClass(); }

const TkrClassInfo& TCostsBudgetTemplatev5::StaticClass()
{
    // The parent is the version 3 template, not version 4, so a class test for version 4 does not
    // take this one in.
    static const TkrClassInfo Info{"TCostsBudgetTemplatev5", &TCostsBudgetTemplatev3::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCostsBudgetTemplatev5::ClassType() const { return StaticClass(); }

// ---- Version 4: Precedent R, RTF ----------------------------------------------------

void TCostsBudgetTemplatev4::RTFBudgetDiscussion(TCostsBudget* Budget, TCostsBudgetOpponentBudget* OpponentBudget,
                                                 int)
{
    // The report object owns what D and P refer to below, so it has to stay alive until the last
    // row is written.
    const std::unique_ptr<TReportRows> Report = StartReport(*this, Budget, OpponentBudget);
    if (!Report)
        return;
    TReportRows& Rows = *Report;
    const TDiscussedBudget& D = Report->D;
    const TCostsBudgetExportOptions& P = Report->P;

    // Both halves of a pair are RTF by the time they are stored, through BoldRtf, PlainRtf or the
    // evaluated phrase, so the loop can write them unchanged.
    std::vector<std::pair<QString, QString>> Head{
        {QStringLiteral("Precedent R"), QString()},
        {BoldRtf(QStringLiteral("Costs budget for the")), PlainRtf(D.Whose)},
        {BoldRtf(QStringLiteral("In the")), Rows.Phrase(P.Court(), *Budget)},
        {BoldRtf(QStringLiteral("Case Number")), Rows.Phrase(P.CaseNo(), *Budget)}};
    // The parties are named only in a report on an opponent's budget.
    if (OpponentBudget)
        Head.emplace_back(BoldRtf(QStringLiteral("Parties")), PlainRtf(Parties(*Budget)));
    for (const auto& [Label, Value] : Head) {
        Rows.Cell(2170, NoLine, NoLine, NoLine, NoLine);
        Rows.Cell(PageEdge, NoLine, NoLine, NoLine, NoLine);
        Rows.Text(Label);
        Rows.Text(Value);
        Rows.EndRow();
    }
    Rows.Cell(PageEdge, NoLine, NoLine, NoLine, NoLine, DiscussionShading(), mtNone, vaCentre);
    Rows.Text(BoldRtf(QStringLiteral("Budget discussion report")), paCentre);
    Rows.EndRow(500);

    // The same five edges serve the heading, the phases and the totals, which keeps the columns in
    // line. The figure columns and the last one are 1183 wide, and the note column takes the 10131
    // between them.
    const int32_t Edges[] = {2170, 3353, 4536, 14667, PageEdge};
    for (int32_t Edge : Edges)
        Rows.Cell(Edge, Heavy, Heavy, Heavy, Heavy);
    for (const char* Title : {"Phase", "Claimed", "Offered", "Note: include only budgeted costs", "Budgeted Costs"})
        Rows.Text(BoldRtf(QString::fromLatin1(Title)));
    Rows.EndRow();

    // One fill for each column, in the order of Edges. The phase rows and the total row share
    // them; the heading row stays white.
    const TColor Fills[] = {White, HighlightColour(), OfferedColour(), White, JudgeColour()};
    // An opponent's empty cells hold a space; the own budget's stay empty.
    const auto Shown = [&](const QString& Rtf) { return OpponentBudget ? SpaceIfEmpty(Rtf) : Rtf; };
    for (const TDiscussedPhase& Phase : D.Phases) {
        // Phase rows have only the outer upright lines. The boxes of the heading above and of the
        // total below close the table at top and bottom.
        Rows.Cell(Edges[0], Heavy, NoLine, NoLine, NoLine, Fills[0]);
        for (int c = 1; c < 4; ++c)
            Rows.Cell(Edges[c], NoLine, NoLine, NoLine, NoLine, Fills[c]);
        Rows.Cell(Edges[4], NoLine, Heavy, NoLine, NoLine, Fills[4]);
        Rows.Text(PlainRtf(Phase.Description));
        Rows.Text(Shown(Rows.Amount("AnticipatedTotal", Phase.Source)), paRight);
        Rows.Text(Shown(Rows.Amount("Offered", Phase.Source)), paRight);
        Rows.Text(Shown(PlainRtf(Phase.Discussion)));
        if (OpponentBudget)
            Rows.Text(QStringLiteral(" "));
        else
            Rows.Empty();
        Rows.EndRow(500);
    }
    for (int c = 0; c < 5; ++c)
        Rows.Cell(Edges[c], Heavy, Heavy, Heavy, Heavy, Fills[c]);
    Rows.Text(BoldRtf(QStringLiteral("Total")));
    // The totals are read from the totals object, not added up from the rows above, so they follow
    // the budget's own rules on what counts.
    Rows.Text(Rows.Amount("AnticipatedTotal", D.Totals), paRight);
    Rows.Text(Rows.Amount("Offered", D.Totals), paRight);
    Rows.Empty();
    Rows.Empty();
    Rows.EndRow();
}

// ---- Version 4: Precedent R, the sheet ----------------------------------------------

void TCostsBudgetTemplatev4::XLSBudgetDiscussion(TCostsBudget* Budget, TCostsBudgetOpponentBudget* OpponentBudget,
                                                 int)
{
    TkrXLSEngine* XLS = kr::ExportXLSWriter();
    // A null sheet ends the method here. The code below uses the writer and the budget without
    // testing them, so it relies on StartDiscussionSheet returning a sheet only when both are
    // there.
    kr::TWorksheet* Discussion =
        StartDiscussionSheet(XLS, Budget, OpponentBudget ? OpponentBudget->DiscussionSheetNo() : FDiscussionSheetNo);
    if (!Discussion)
        return;
    TSheetCells Sheet(*XLS);
    const TDiscussedBudget D = Discussed(*Budget, OpponentBudget);

    XLS->HMerge(1, 1, 5);
    Sheet.Put(1, 1, QStringLiteral("Precedent R"), Look(xhaRight, xvaTop, No, No, No, No));
    const THeadTexts Head = HeadTexts(*this, *Budget);
    std::vector<std::pair<QString, QString>> Pairs{{QStringLiteral("Costs Budget for the"), D.Whose},
                                                   {QStringLiteral("In the:"), Head.Court},
                                                   {QStringLiteral("Claim number:"), Head.CaseNo}};
    if (OpponentBudget)
        Pairs.emplace_back(QStringLiteral("Parties:"), Head.Parties);
    // The pairs start at row 2. The own budget has three, which puts the title in row 5 and the
    // first phase in row 7; an opponent's fourth pair moves these to 6 and 8.
    int r = 2;
    for (const auto& [Label, Value] : Pairs) {
        TLook LabelLook = Look(xhaLeft, xvaTop, No, No, No, No, HighlightColour(), {}, true);
        LabelLook.Wrap = false;
        // The value is merged over columns 2 to 5. HMerge takes the row first, while Put takes the
        // column first.
        XLS->HMerge(r, 2, 5);
        Sheet.Put(1, r, Label, LabelLook);
        Sheet.Put(2, r, Value, Look(xhaLeft, xvaTop, No, No, No, No, HighlightColour()));
        ++r;
    }
    // Row 5 is the parties' row, the fourth pair, and exists only for an opponent. More than 90
    // characters are given the greater height.
    if (OpponentBudget && Head.Parties.size() > 90)
        XLS->RowHeight(5, 500);

    const int Title = r;
    XLS->HMerge(Title, 1, 5);
    Sheet.Put(1, Title, QStringLiteral("Budget discussion report"),
              Look(xhaCentre, xvaCentre, No, No, No, No, DiscussionShading(), {}, true));
    // The cells under the merged title get the same shading, so that the band is filled over its
    // whole width.
    for (int c = 2; c <= 5; ++c)
        Sheet.Put(c, Title, QString(), Look(xhaLeft, xvaCentre, No, No, No, No, DiscussionShading()));
    XLS->RowHeight(Title + 1, 585);
    const char* const Headings[] = {"Phase", "Claimed", "Offered", "Note: include only budgeted costs",
                                    "Budgeted costs"};
    for (int c = 1; c <= 5; ++c)
        Sheet.Put(c, Title + 1, QString::fromLatin1(Headings[c - 1]), Box(xhaLeft, xvaTop, Md));

    std::vector<TDiscussionSheetRow> Rows;
    // The sheet needs numbers it can add, so the figures come from Figures as Currency and not, as
    // in the RTF report, as formatted text.
    for (const TDiscussedPhase& Phase : D.Phases) {
        const TClaimedOffered F = Figures(Phase.Source);
        Rows.push_back({Phase.Description, Phase.Discussion, F.Claimed, F.Offered});
    }
    // The sums start at row 7 whatever the heading takes. An own budget
    // without parts has its total row there: it gets zeros, not sums that
    // would take in their own cells.
    const int Total = DiscussionSheetTable(Sheet, Title + 2, Rows, HighlightColour(), OfferedColour(), JudgeColour());
    // Printed at its scale, as version 3's sheet is, rather than fitted.
    DiscussionSheetPrintSetup(*Discussion, Total);
}

// ---- Version 5: colours -------------------------------------------------------------

TColor TCostsBudgetTemplatev5::DiscussionShading() const
{
    // One value for each colour scheme, the last being plain white. OrderedColour returns the same
    // three, so the title boxes and the column of ordered costs match in every scheme.
    return kr::ByColourScheme(FColourType, MakeColour(217, 217, 217), MakeColour(192, 192, 192), White);
}
TColor TCostsBudgetTemplatev5::ClaimedColour() const
{
    // Only the first scheme tints the claimed and offered columns. In the others they are white
    // and are told apart by their headings.
    return kr::ByColourScheme(FColourType, MakeColour(255, 255, 153), White, White);
}
TColor TCostsBudgetTemplatev5::OfferedColour() const
{
    return kr::ByColourScheme(FColourType, MakeColour(255, 230, 153), White, White);
}
TColor TCostsBudgetTemplatev5::OrderedColour() const
{
    return kr::ByColourScheme(FColourType, MakeColour(217, 217, 217), MakeColour(192, 192, 192), White);
}

// ---- Version 5: the revised report, RTF ---------------------------------------------

void TCostsBudgetTemplatev5::RTFBudgetDiscussion(TCostsBudget* Budget, TCostsBudgetOpponentBudget* OpponentBudget,
                                                 int)
{
    const TColor Title = DiscussionShading(), Claimed = ClaimedColour(), Offered = OfferedColour(),
                 Ordered = OrderedColour();
    const std::unique_ptr<TReportRows> Report = StartReport(*this, Budget, OpponentBudget);
    if (!Report)
        return;
    TReportRows& Rows = *Report;
    const TDiscussedBudget& D = Report->D;
    const TCostsBudgetExportOptions& P = Report->P;
    // The heading block.
    Rows.Cell(PageEdge, NoLine, NoLine, NoLine, NoLine);
    Rows.Text(QStringLiteral("{\\b Precedent R - Budget discussion report: budgeted costs only.}"), paCentre);
    Rows.EndRow(300);
    // A box in the title shading with thin lines, used for the labels and values of the heading
    // block.
    const auto Boxed = [&](int32_t Edge) { Rows.Cell(Edge, Thin, Thin, Thin, Thin, Title); };
    Boxed(2170);
    Boxed(9268);
    // An unlined gap between the party on the left and the date on the right. It is a cell like
    // the others and needs its own Empty below.
    Rows.Cell(10451, NoLine, NoLine, NoLine, NoLine);
    Boxed(14667);
    Boxed(PageEdge);
    Rows.Text(QStringLiteral("{\\b Party:}"));
    Rows.Text(PlainRtf(D.Whose));
    Rows.Empty();
    Rows.Text(QStringLiteral("{\\b CCMC Date:}"));
    // A budget without a date gets an empty box rather than a failed read.
    Rows.Text(PlainRtf(Budget->CMCDate() ? Budget->CMCDate()->DateStr() : QString()));
    Rows.EndRow();
    std::vector<std::pair<QString, QString>> Pairs{{QStringLiteral("{\\b Court:}"), Rows.Phrase(P.Court(), *Budget)},
                                                   {QStringLiteral("{\\b Case Number}"),
                                                    Rows.Phrase(P.CaseNo(), *Budget)}};
    if (OpponentBudget)
        Pairs.emplace_back(QStringLiteral("{\\b Parties}"), PlainRtf(Parties(*Budget)));
    for (const auto& [Label, Value] : Pairs) {
        Boxed(2170);
        Boxed(9268);
        // Fills the row out to the page edge without lines, so all rows of the block end at the
        // same place.
        Rows.Cell(PageEdge, NoLine, NoLine, NoLine, NoLine);
        Rows.Text(Label);
        Rows.Text(Value);
        Rows.Empty();
        Rows.EndRow();
    }
    Rows.Cell(PageEdge, NoLine, NoLine, NoLine, NoLine);
    Rows.Text(QStringLiteral("{\\fs12}"));
    Rows.EndRow(100);

    // The two heading rows of the table.
    Rows.Cell(2170, Heavy, Thin, Heavy, NoLine, White, mtFirst);
    // The phase and incurred headings start a vertical merge here and leave out the bottom line;
    // the second heading row continues the merge and draws it.
    Rows.Cell(3353, Thin, Thin, Heavy, NoLine, White, mtFirst);
    // One cell over the three claimed columns, 3353 to 6902. The next one covers the three offered
    // columns up to 10451.
    Rows.Cell(6902, Thin, Thin, Heavy, Thin, Claimed);
    Rows.Cell(10451, Thin, Thin, Heavy, Thin, Offered);
    Rows.Cell(14667, Thin, Thin, Heavy, Thin, Offered, mtFirst);
    Rows.Cell(PageEdge, Thin, Heavy, Heavy, Thin, Ordered, mtFirst);
    Rows.Text(QStringLiteral("{\\b Phase}"));
    Rows.Text(QStringLiteral("{\\b Incurred Costs}"));
    Rows.Text(QStringLiteral("{\\b Budgeted costs claimed}"), paCentre);
    Rows.Text(QStringLiteral("{\\b Budgeted costs offered}"), paCentre);
    Rows.Text(QStringLiteral("{\\b Paying party comments on offers made}"));
    Rows.Text(QStringLiteral("{\\b Budgeted costs ordered}"), paCentre);
    Rows.EndRow();

    // The ten columns: right edge and fill.
    const std::pair<int32_t, TColor> Columns[] = {{2170, White},  {3353, White},  {4536, Claimed}, {5719, White},
                                                  {6902, White},  {8085, Offered}, {9268, White},  {10451, White},
                                                  {14667, White}, {PageEdge, Ordered}};
    Rows.Cell(2170, Heavy, Thin, Thin, Heavy, White, mtMerge);
    Rows.Cell(3353, Thin, Thin, Thin, Heavy, White, mtMerge);
    // The fill is chosen by group and not taken from Columns, because the heading tints all three
    // columns of a group while the rows below tint only the group's total.
    for (int c = 2; c < 8; ++c)
        Rows.Cell(Columns[c].first, Thin, Thin, Thin, Heavy, c < 5 ? Claimed : Offered);
    Rows.Cell(14667, Thin, Thin, Thin, Heavy, Offered, mtMerge);
    Rows.Cell(PageEdge, Thin, Heavy, Thin, Heavy, Ordered, mtMerge);
    // Merged cells still need a content each, here an empty one, or the subheadings would start in
    // the first column.
    Rows.Empty();
    Rows.Empty();
    // The pound sign is spelt as its two UTF-8 bytes, so the text has to be read with fromUtf8;
    // read as Latin-1 it would come out as two characters.
    for (const char* Sub : {"Total", "Time \xc2\xa3", "Disbs \xc2\xa3", "Total", "Time \xc2\xa3", "Disbs \xc2\xa3"})
        Rows.Text(BoldRtf(PlainRtf(QString::fromUtf8(Sub))));
    Rows.Empty();
    Rows.Empty();
    Rows.EndRow();

    // The general points an opponent's budget is given.
    if (OpponentBudget && OpponentBudget->ShowPreliminaryPoints()) {
        // Three cells instead of ten: the points run from 2170 to 14667 across all the figure and
        // comment columns, and the ordered column stays apart on the right.
        Rows.Cell(2170, Heavy, Thin, Thin, Thin);
        Rows.Cell(14667, Thin, Thin, Thin, Thin);
        Rows.Cell(PageEdge, Thin, Heavy, Thin, Thin, Ordered);
        Rows.Text(QStringLiteral("General Points"));
        Rows.Text(PlainRtf(OpponentBudget->PreliminaryPoints()));
        Rows.Text(QStringLiteral(" "));
        Rows.EndRow(500);
    }

    // A row a phase, then the totals: the cells of the ten columns with
    // their lines (top and bottom as given, the outer verticals heavy).
    const auto TableCells = [&](int32_t TopBottom) {
        for (int c = 0; c < 10; ++c)
            Rows.Cell(Columns[c].first, c == 0 ? Heavy : Thin, c == 9 ? Heavy : Thin, TopBottom, TopBottom,
                      Columns[c].second);
    };
    static constexpr const char* Fields[] = {"IncurredTotal", "AnticipatedTotal", "AnticipatedProfit",
                                             "AnticipatedDisbs", "Offered", "OfferedProfit", "OfferedDisbs"};
    // The last phases, the totals and the post-CCMC summary under them on
    // one page: a summary that does not fit takes its rows with it.
    TRTFKeepWithNext Keep(&Rows.RTF, false);
    // The smaller of the two numbers is subtracted because the sizes are unsigned: with one phase,
    // 1 - 2 would wrap to a huge index. Five phases give 3, so phases 3 and 4 are kept with the
    // totals; one phase or none gives 0.
    const size_t KeptFrom = D.Phases.size() - std::min(D.Phases.size(), PhasesKeptWithTotals);
    // Runs one step past the last phase, so that keeping is switched on at index 0 even when there
    // are no phases. The break below stops that extra step before Phases is read out of range.
    for (size_t i = 0; i <= D.Phases.size(); ++i) {
        if (i == KeptFrom) {
            // The kept rows begin a table of their own before keeping is switched on, so the rows
            // written earlier are not part of the block that moves together.
            Rows.RTF.StartTableForKeptRows();
            Rows.RTF.SetKeepWithNext(true);
        }
        if (i == D.Phases.size())
            break;
        const TDiscussedPhase& Phase = D.Phases[i];
        TableCells(Thin);
        Rows.Text(PlainRtf(Phase.Description));
        // Seven amounts between the phase name and the comment; with the empty ordered cell they
        // make up the ten cells TableCells has defined.
        for (const char* Field : Fields)
            Rows.Text(SpaceIfEmpty(Rows.Amount(Field, Phase.Source)), paRight);
        Rows.Text(SpaceIfEmpty(PlainRtf(Phase.Discussion)));
        Rows.Text(QStringLiteral(" "));
        Rows.EndRow(500);
    }
    TableCells(Heavy);
    Rows.Text(QStringLiteral("{\\b Total}"));
    // The formatted totals are kept because the summary below repeats three of them, and the same
    // amounts then read alike in both places.
    QString Kept[7];
    for (int i = 0; i < 7; ++i) {
        Kept[i] = Rows.Amount(Fields[i], D.Totals);
        Rows.Text(Kept[i], paRight);
    }
    Rows.Empty();
    Rows.Empty();
    Rows.EndRow();
    // Positions in Fields: 0 is incurred, 1 claimed, 4 offered. A change in the order of Fields
    // has to be followed here.
    const QString& Ti = Kept[0];
    const QString& Tc = Kept[1];
    const QString& To = Kept[4];

    // The post-CCMC summary; its grand totals straight from the totals.
    Currency Incurred, ClaimedTotal, OfferedTotal;
    // The kept texts cannot be added, so the grand totals go back to the Currency values. The
    // schedules give their offer as TotalOffered, which is why the two cases are written out.
    if (OpponentBudget) {
        Incurred = OpponentBudget->IncurredTotal();
        ClaimedTotal = OpponentBudget->AnticipatedTotal();
        OfferedTotal = OpponentBudget->Offered();
    } else {
        TCostsBudgetSchedules* S = Budget->Schedules();
        Incurred = S->IncurredTotal();
        ClaimedTotal = S->AnticipatedTotal();
        OfferedTotal = S->TotalOffered();
    }
    const QString Money = QStringLiteral("xx.oo");
    // Incurred costs belong to both grand totals. With 100 incurred, 250 claimed and 200 offered
    // the summary shows 350 and 300.
    const QString ClaimedGrand = PlainRtf(FormatMoneyPattern(Incurred + ClaimedTotal, Money, 0));
    const QString OfferedGrand = PlainRtf(FormatMoneyPattern(Incurred + OfferedTotal, Money, 0));

    // The post-CCMC costs summary, still kept, up to its total row.
    Rows.Cell(PageEdge, NoLine, NoLine, NoLine, NoLine);
    Rows.Empty();
    Rows.EndRow();
    Rows.Cell(2170, NoLine, NoLine, NoLine, NoLine);
    Rows.Cell(10451, NoLine, NoLine, NoLine, NoLine);
    Rows.Cell(PageEdge, NoLine, NoLine, NoLine, NoLine);
    Rows.Empty();
    Rows.Text(QStringLiteral("{\\b Total of budgeted and incurred costs}"), paCentre);
    Rows.Empty();
    Rows.EndRow();
    // The cells beside a box repeat its line on the side where they meet, thin next to the figures
    // and heavy next to the costs summary, so neighbouring cells agree on the shared border.
    Rows.Cell(3353, NoLine, Thin, NoLine, NoLine);
    Rows.Cell(4536, Thin, Thin, Thin, Thin, Claimed);
    Rows.Cell(6902, Thin, Thin, NoLine, NoLine);
    Rows.Cell(8085, Thin, Thin, Thin, Thin, Offered);
    Rows.Cell(10451, Thin, Heavy, NoLine, NoLine);
    Rows.Cell(PageEdge, Heavy, Heavy, Heavy, Heavy);
    Rows.Empty();
    Rows.Text(QStringLiteral("{\\b Claimed}"), paCentre);
    Rows.Empty();
    Rows.Text(QStringLiteral("{\\b Offered}"), paCentre);
    Rows.Empty();
    Rows.Text(QStringLiteral("{\\b Post CCMC costs summary}"), paCentre);
    Rows.EndRow();
    struct TSummaryRow
    {
        const char* Label;
        QString ClaimedText, OfferedText;
        const char* OrderedLabel;
        int32_t FigureBox;
    };
    // Incurred costs are not subject to an offer, so the claimed and the offered column show the
    // same amount in the first row. The last row has heavy boxes round its figures.
    const TSummaryRow Summary[] = {{"Incurred", Ti, Ti, "Incurred", Thin},
                                   {"Budgeted", Tc, To, "Budgeted sum ordered", Thin},
                                   {"Total", ClaimedGrand, OfferedGrand, "Total", Heavy}};
    for (const TSummaryRow& S : Summary) {
        // Keeping is switched off before the total row is written, so that row ends the block and
        // is not tied to what comes after the report. The test compares addresses, so S must stay
        // a reference into Summary; a copy would never match.
        if (&S == &Summary[std::size(Summary) - 1])
            Rows.RTF.SetKeepWithNext(false);
        const int32_t B = S.FigureBox;
        Rows.Cell(2170, NoLine, NoLine, NoLine, NoLine);
        Rows.Cell(3353, NoLine, Thin, NoLine, NoLine);
        Rows.Cell(4536, B, B, B, B, Claimed);
        Rows.Cell(6902, Thin, Thin, NoLine, NoLine);
        Rows.Cell(8085, B, B, B, B, Offered);
        Rows.Cell(10451, Thin, Heavy, NoLine, NoLine);
        Rows.Cell(14667, Heavy, Heavy, Heavy, Heavy);
        Rows.Cell(PageEdge, Heavy, Heavy, Heavy, Heavy, Ordered);
        Rows.Text(BoldRtf(QString::fromLatin1(S.Label)), paRight);
        Rows.Empty();
        Rows.Text(S.ClaimedText, paRight);
        Rows.Empty();
        Rows.Text(S.OfferedText, paRight);
        Rows.Empty();
        Rows.Text(BoldRtf(QString::fromLatin1(S.OrderedLabel)), paRight);
        // The ordered amounts are left empty in all three rows, as the budget has no figure for
        // them here.
        Rows.Empty();
        Rows.EndRow();
    }
}

// ---- Version 5: the revised report, the sheet ---------------------------------------

void TCostsBudgetTemplatev5::XLSBudgetDiscussion(TCostsBudget* Budget, TCostsBudgetOpponentBudget* OpponentBudget,
                                                 int Index)
{
    TkrXLSEngine* XLS = kr::ExportXLSWriter();
    // As in version 4, a sheet returned here is taken to mean that the writer and the budget
    // exist. An opponent brings its own sheet number; the own budget uses the template's.
    kr::TWorksheet* Ws =
        StartDiscussionSheet(XLS, Budget, OpponentBudget ? OpponentBudget->DiscussionSheetNo() : FDiscussionSheetNo);
    if (!Ws)
        return;
    // One width for each of the twelve columns A to L; the array counts from 0 and the columns
    // from 1.
    const int32_t Widths[] = {6100, 3220, 3220, 3220, 3220, 3220, 3220, 3220, 11000, 3220, 6100, 6100};
    for (int c = 1; c <= 12; ++c)
        XLS->ColWidth(c, Widths[c - 1]);
    TSheetCells Sheet(*XLS);
    const TDiscussedBudget D = Discussed(*Budget, OpponentBudget);
    const THeadTexts Head = HeadTexts(*this, *Budget);
    const TColor Title = DiscussionShading(), Claimed = ClaimedColour(), Offered = OfferedColour(),
                 Ordered = OrderedColour();
    const QString AmountFmt = GetXLSAmountFormat();
    constexpr TXLSLineType Tk = xltThick;
    // A white cell without lines, for the parts of the sheet that belong to no table.
    const auto Plain = [](TXLSHorizontalAlignment H, bool Wrap, bool Bold = false) {
        TLook K = Look(H, xvaTop, No, No, No, No, SheetWhite, {}, Bold);
        K.Wrap = Wrap;
        return K;
    };
    const auto Empty = [&](int Col, int Row, const TLook& K) { Sheet.Put(Col, Row, QString(), K); };

    // The heading block.
    XLS->RowHeight(1, 400);
    XLS->HMerge(1, 1, 12);
    TLook TitleLook = Look(xhaCentre, xvaTop, No, No, No, No);
    TitleLook.FontSize = 12;
    Sheet.Put(1, 1, QStringLiteral("Precedent R: Budget discussion report"), TitleLook);
    // The title is merged over all twelve columns, and the covered cells are given a plain look of
    // their own.
    for (int c = 2; c <= 12; ++c)
        Empty(c, 1, Plain(xhaLeft, true));
    TLook Label = Box(xhaLeft, xvaTop, Th, Title, {}, true);
    Label.Wrap = false;
    const TLook Value = Box(xhaLeft, xvaTop, Th, Title);
    const TLook Unlined = Plain(xhaLeft, true);
    XLS->HMerge(2, 2, 7);
    Sheet.Put(1, 2, QStringLiteral("Party:"), Label);
    Sheet.Put(2, 2, D.Whose, Value);
    // The covered cells of a merged value get the box look too, so its lines and shading run on to
    // column 7.
    for (int c = 3; c <= 7; ++c)
        Empty(c, 2, Value);
    Empty(8, 2, Unlined);
    Sheet.Put(9, 2, QStringLiteral("CMC Date:"), Value);
    Sheet.Put(10, 2, Budget->CMCDate() ? Budget->CMCDate()->DateStr() : QString(), Value);
    Empty(11, 2, Unlined);
    Empty(12, 2, Unlined);
    std::vector<std::pair<QString, QString>> Pairs{{QStringLiteral("Court:"), Head.Court},
                                                   {QStringLiteral("Case number:"), Head.CaseNo}};
    // A report appended to the budget (index -1) leaves the parties out.
    if (Index >= 0)
        Pairs.emplace_back(QStringLiteral("Parties:"), Head.Parties);
    // With the parties the pairs fill rows 3 to 5, the spacer is row 6, the headings are 7 and 8
    // and the first table row is 9. Without them everything from the spacer on stands one row
    // higher.
    int r = 3;
    for (const auto& [Text, Shown] : Pairs) {
        XLS->HMerge(r, 2, 7);
        Sheet.Put(1, r, Text, Label);
        Sheet.Put(2, r, Shown, Value);
        for (int c = 3; c <= 7; ++c)
            Empty(c, r, Box(xhaLeft, xvaTop, Th));
        for (int c = 8; c <= 12; ++c)
            Empty(c, r, Unlined);
        ++r;
    }
    // The loop has already moved past the last pair, so r - 1 is the parties' row. The condition
    // on Index must match the one that added the pair, or the height would go to the case number.
    if (Index >= 0 && Head.Parties.size() > 76)
        XLS->RowHeight(r - 1, 500);
    XLS->HMerge(r, 1, 12);
    Empty(1, r, Plain(xhaLeft, false));
    ++r;

    // The two heading rows of the table.
    const int H1 = r, H2 = r + 1;
    XLS->HMerge(H1, 3, 5);
    XLS->HMerge(H1, 6, 8);
    XLS->HMerge(H1, 11, 12);
    // These four headings have no subheading and stand over both rows. The claimed, offered and
    // judge's headings are merged sideways instead, over the columns of their subheadings.
    for (int c : {1, 2, 9, 10})
        XLS->VMerge(c, H1, H2);
    // The first heading row has a thick top and a thin bottom line, and Head2 the reverse, so the
    // two rows together get a thick frame with a thin line between them.
    const auto Head1 = [&](TXLSLineType L, TXLSLineType R, TColor Fill, bool Bold,
                           TXLSVerticalAlignment V = xvaCentre) {
        return Look(xhaCentre, V, L, R, Tk, Th, Fill, {}, Bold);
    };
    const auto Head2 = [&](TXLSLineType L, TXLSLineType R, TColor Fill, bool Bold) {
        return Look(xhaCentre, xvaTop, L, R, Th, Tk, Fill, {}, Bold);
    };
    Sheet.Put(1, H1, QStringLiteral("Phase"), Head1(Tk, Th, SheetWhite, true));
    Sheet.Put(2, H1, QStringLiteral("Incurred Costs"), Head1(Th, Th, SheetWhite, true));
    Sheet.Put(3, H1, QStringLiteral("Budgeted Costs Claimed"), Head1(Th, Th, Claimed, true));
    Empty(4, H1, Head1(Th, Th, Claimed, false));
    Empty(5, H1, Head1(Th, Th, Claimed, false));
    Sheet.Put(6, H1, QStringLiteral("Budgeted Costs Offered"), Head1(Th, Th, Offered, true));
    Empty(7, H1, Head1(Th, Th, Offered, false));
    Empty(8, H1, Head1(Th, Th, Offered, false));
    Sheet.Put(9, H1, QStringLiteral("Paying party comments on offers made"),
              Head1(Th, Th, Offered, true, xvaTop));
    Sheet.Put(10, H1, QStringLiteral("Budgeted Costs Ordered"), Head1(Th, Th, Ordered, true));
    Sheet.Put(11, H1, QStringLiteral("Judge's comments / sums allowed"), Head1(Th, Th, Ordered, true));
    Empty(12, H1, Head1(Th, Tk, Ordered, false));
    Empty(1, H2, Look(xhaCentre, xvaTop, Tk, Th, Th, Tk));
    Empty(2, H2, Head2(Th, Th, Claimed, false));
    const QString Sub[] = {QStringLiteral("Total"), QStringLiteral("Time \u00a3"), QStringLiteral("Disbs \u00a3")};
    for (int i = 0; i < 3; ++i) {
        Sheet.Put(3 + i, H2, Sub[i], Head2(Th, Th, Claimed, true));
        Sheet.Put(6 + i, H2, Sub[i], Head2(Th, Th, Offered, true));
    }
    Empty(9, H2, Head2(Th, Th, Offered, false));
    Empty(10, H2, Head2(Th, Th, Ordered, false));
    Sheet.Put(11, H2, Sub[1], Head2(Th, Th, Ordered, true));
    Sheet.Put(12, H2, Sub[2], Head2(Th, Tk, Ordered, true));
    // The totals sum from this row on. A row of general points takes it when there is one, and the
    // phases then start a row lower.
    const int FirstRow = H2 + 1;
    r = FirstRow;

    // The general points an opponent's budget is given.
    if (OpponentBudget && OpponentBudget->ShowPreliminaryPoints()) {
        const QString& Points = OpponentBudget->PreliminaryPoints();
        // The height is worked out because a spreadsheet does not fit a row to the text of merged
        // cells. Three counted lines give (3 + 2) * 250 = 1250, which leaves two lines to spare.
        XLS->RowHeight(r, (CountTextLines(Points, 150) + 2) * 250);
        XLS->HMerge(r, 2, 9);
        Sheet.Put(1, r, QStringLiteral("General Points"), Look(xhaLeft, xvaTop, Tk, Th, Th, Th));
        Sheet.Put(2, r, Points, Box(xhaLeft, xvaTop, Th));
        const std::pair<TXLSHorizontalAlignment, TColor> Zeros[] = {
            {xhaRight, Claimed}, {xhaRight, SheetWhite}, {xhaRight, SheetWhite}, {xhaRight, Offered},
            {xhaRight, SheetWhite}, {xhaRight, SheetWhite}, {xhaLeft, SheetWhite}};
        // Columns 3 to 9 lie under the merged points. They hold zeros, which add nothing to the
        // totals that take this row in.
        for (int c = 3; c <= 9; ++c)
            Sheet.Put(c, r, 0, Box(Zeros[c - 3].first, xvaTop, Th, Zeros[c - 3].second));
        Sheet.Put(10, r, 0, Look(xhaRight, xvaTop, Th, Tk, Th, Th, Ordered));
        Sheet.Put(11, r, 0, Box(xhaRight, xvaTop, Th));
        Sheet.Put(12, r, 0, Look(xhaRight, xvaTop, Th, Tk, Th, Th, SheetWhite, AmountFmt));
        ++r;
    }

    // A row a phase. C sums its split unless there is none; F keeps an
    // offer entered only as a total, and sums a split offer.
    const auto Amount = [&](TColor Fill, TXLSLineType L = Th, TXLSLineType R = Th) {
        // The look shared by the amount cells of a phase row. The line arguments let the last
        // column of a block have a thick right edge.
        return Look(xhaRight, xvaTop, L, R, Th, Th, Fill, AmountFmt);
    };
    for (const TDiscussedPhase& Phase : D.Phases) {
        const TPhaseFigures F = PhaseFigures(Phase.Source);
        Sheet.Put(1, r, Phase.Description, Look(xhaLeft, xvaTop, Tk, Th, Th, Th));
        Sheet.Put(2, r, Money(F.Incurred), Amount(SheetWhite));
        Sheet.Put(4, r, Money(F.ClaimedTime), Amount(SheetWhite));
        Sheet.Put(5, r, Money(F.ClaimedDisbs), Amount(SheetWhite));
        // With a split of 300 and 50 the total is a formula over columns D and E and shows 350, so
        // it follows later changes to either. With both at zero a formula would show 0 and lose a
        // claim entered only as a total, so that number is written instead.
        if (!F.ClaimedTime.IsZero() || !F.ClaimedDisbs.IsZero())
            Sheet.Put(3, r, TSheetCells::Plus({Sheet.Ref(4, r), Sheet.Ref(5, r)}), Amount(Claimed));
        else
            Sheet.Put(3, r, Money(F.Claimed), Amount(Claimed));
        Sheet.Put(7, r, Money(F.OfferedTime), Amount(SheetWhite));
        Sheet.Put(8, r, Money(F.OfferedDisbs), Amount(SheetWhite));
        const bool NoSplit = F.OfferedTime.IsZero() && F.OfferedDisbs.IsZero();
        // An opponent's phase with no offer at all still gets the formula over G and H: it shows 0
        // now and picks up a split typed in later. The own budget's phase without a split gets the
        // plain number, even when it is zero.
        if (NoSplit && (!OpponentBudget || !F.Offered.IsZero()))
            Sheet.Put(6, r, Money(F.Offered), Amount(Offered));
        else
            Sheet.Put(6, r, TSheetCells::Plus({Sheet.Ref(7, r), Sheet.Ref(8, r)}), Amount(Offered));
        Sheet.Put(9, r, Phase.Discussion, Box(xhaLeft, xvaTop, Th));
        // The columns for the court start at zero, so they can be filled in on the sheet; column
        // 10 then flows into its total and the summary.
        Sheet.Put(10, r, 0, Amount(Ordered, Th, Tk));
        Sheet.Put(11, r, 0, Amount(SheetWhite));
        Sheet.Put(12, r, 0, Amount(SheetWhite, Th, Tk));
        ++r;
    }

    // The total row; the judge's sums allowed have none. A report without
    // rows totals 0 rather than summing its own cells.
    const int T = r;
    Sheet.Put(1, T, QStringLiteral("Total"), Box(xhaLeft, xvaTop, Tk, SheetWhite, {}, true));
    // Changes only the spelling of the function name in the sum's text, by replacing its first
    // three characters. A sum over no rows has an empty text and must keep it, or a bare name
    // without arguments would be left as a formula.
    const auto Total = [&](int Col) {
        TFx F = Sheet.Sum(Col, FirstRow, T - 1);
        if (!F.Text.isEmpty())
            F.Text = QStringLiteral("Sum") + F.Text.mid(3);
        return F;
    };
    // With the first row at 9 and four phases the total row is 13 and each sum covers rows 9 to
    // 12. The two group totals keep the tint they have in the rows above.
    for (int c = 2; c <= 8; ++c)
        Sheet.Put(c, T, Total(c), Box(xhaRight, xvaTop, Tk, c == 3 ? Claimed : c == 6 ? Offered : SheetWhite,
                                      AmountFmt));
    Empty(9, T, Box(xhaLeft, xvaTop, Tk));
    Sheet.Put(10, T, Total(10), Box(xhaRight, xvaTop, Tk, Ordered, AmountFmt));
    // The last two columns have no total; their cells only draw the thick line that closes the
    // table.
    Empty(11, T, Look(xhaLeft, xvaTop, Tk, No, Tk, No));
    Empty(12, T, Look(xhaLeft, xvaTop, No, No, Tk, No));

    // The post-CCMC costs summary.
    XLS->HMerge(T + 1, 2, 12);
    Empty(1, T + 1, Plain(xhaLeft, false));
    Empty(2, T + 1, Plain(xhaLeft, false));
    XLS->HMerge(T + 2, 2, 8);
    Empty(1, T + 2, Plain(xhaLeft, false));
    Sheet.Put(2, T + 2, QStringLiteral("Total of budgeted and incurred costs"), Plain(xhaLeft, false, true));
    // The summary hangs on the total row: headings in T + 3 and its three rows in T + 4 to T + 6,
    // so it moves down with the number of phases.
    const int S = T + 3;
    XLS->HMerge(S, 9, 10);
    Empty(1, S, Plain(xhaLeft, true));
    for (int c : {2, 4, 5, 7, 8, 11, 12})
        Empty(c, S, Plain(xhaLeft, false));
    Sheet.Put(3, S, QStringLiteral("Claimed"), Box(xhaCentre, xvaTop, Th, Claimed, {}, true));
    Sheet.Put(6, S, QStringLiteral("Offered"), Box(xhaCentre, xvaTop, Th, Offered, {}, true));
    Sheet.Put(9, S, QStringLiteral("Post CCMC Costs Summary"), Box(xhaCentre, xvaTop, Tk, SheetWhite, {}, true));
    Empty(10, S, Box(xhaCentre, xvaTop, Tk));
    struct TSummaryRow
    {
        const char* Label;
        TFx Claim, Offer, Order;
        const char* OrderedLabel;
    };
    const auto Ref = [&](int Col, int Row) { return Sheet.Ref(Col, Row); };
    for (int i = 0; i < 3; ++i) {
        const int Row = S + 1 + i;
        // The first two rows refer to cells of the total row instead of repeating amounts, so the
        // summary follows changes in the table. Incurred costs are the same cell in all three
        // columns.
        const TSummaryRow Lines[] = {
            {"Incurred", Ref(2, T), Ref(2, T), Ref(2, T), "Incurred"},
            {"Claimed", Ref(3, T), Ref(6, T), Ref(10, T), "Budgeted Sum Ordered"},
            {"Total", {}, {}, {}, "Total"}};
        TSummaryRow L = Lines[i];
        // The total row adds the two summary rows above it. With T = 13 the headings are in row
        // 16, and C19 is C17 plus C18.
        if (i == 2) {
            L.Claim = TSheetCells::Plus({Ref(3, S + 1), Ref(3, S + 2)});
            L.Offer = TSheetCells::Plus({Ref(6, S + 1), Ref(6, S + 2)});
            L.Order = TSheetCells::Plus({Ref(10, S + 1), Ref(10, S + 2)});
        }
        XLS->HMerge(Row, 4, 5);
        Sheet.Put(1, Row, QString::fromLatin1(L.Label), Plain(xhaRight, false, true));
        Empty(2, Row, Plain(xhaRight, true));
        Sheet.Put(3, Row, L.Claim, Box(xhaRight, xvaTop, Th, Claimed, AmountFmt));
        Empty(4, Row, Plain(xhaRight, true));
        Sheet.Put(6, Row, L.Offer, Box(xhaRight, xvaTop, Th, Offered, AmountFmt));
        Sheet.Put(9, Row, QString::fromLatin1(L.OrderedLabel), Box(xhaRight, xvaTop, Tk));
        Sheet.Put(10, Row, L.Order, Box(xhaRight, xvaTop, Tk, Ordered, AmountFmt));
        for (int c : {5, 7, 8, 11, 12})
            Empty(c, Row, Plain(xhaRight, false));
    }

    // Print and view: column A and the headings stay in view when the
    // budget asks; one page wide to column J, the court's columns unprinted.
    const int n = T + 7;
    // The panes are fixed by the first row and column that scroll: FirstRow leaves the headings in
    // place above, and 2 leaves column A in place at the left.
    if (Budget->XLSFreezeDetailCols())
        Ws->FreezePanes(FirstRow, 2);
    Ws->SetHideGridLines(true);
    // The summary ends at T + 6, so n takes in one empty row after it. The breaks lie just outside
    // the print area, below row n and after column 10.
    Ws->AddRowBreak(n + 1);
    Ws->AddColumnBreak(11);
    kr::TXLPageSetup& PS = Ws->PageSetup();
    PS.Landscape = true;
    PS.PaperSize = 9;
    PS.PrintArea = {1, 1, n, 10};
    PS.FitToPage = true;
    PS.PagesWide = 1;
    // A height of 0 sets no limit on the number of pages down, so a long report is fitted to the
    // width alone.
    PS.PagesTall = 0;
    PS.PrintScale = 100;
}

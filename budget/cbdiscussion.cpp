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
#include "core/framework/tokens.h"
#include "core/model/krdate.h"
#include "export/billmodel/ebilltemplates.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "writers/rtfengine.h"
#include "writers/xlsengine.h"

#include <memory>
#include <vector>

using namespace kr::cbrows;

namespace {

constexpr TColor White = MakeColour(255, 255, 255);
constexpr int32_t PageEdge = 15850;
constexpr int32_t Heavy = 30;
constexpr int32_t Thin = 0; // the writer's thin 15-twip line
constexpr int32_t NoLine = -1;

// One phase of the budget under discussion: the object its figures are
// read from (a data-token source), its name and the discussion of it.
struct TDiscussedPhase
{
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

QString Parties(const TCostsBudget& Budget)
{
    return Budget.ShowAllParties() ? Budget.FullParties() : Budget.ShortParties();
}

// The RTF rows of a report: a cell by its right edge, borders (left,
// right, top, bottom), vertical merge and fill; then its texts.
class TReportRows
{
public:
    TReportRows(TCostsBudgetTemplatev3& T, TkrRTFEngine& RTF, TDiscussedBudget D)
        : T(T), RTF(RTF), Scratch(T), D(std::move(D)), P(*T.ExportOptions()->CostsBudgetEP())
    {
    }

    void Cell(int32_t Edge, int32_t L, int32_t R, int32_t Top, int32_t B, TColor Fill = White,
              TMergeType Merge = mtNone, TVerticalAlignment V = vaTop)
    {
        RTF.CellDef(Edge, L, R, Top, B, Merge, V, 0, -1, Fill, 100);
    }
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
    static const TkrClassInfo Info{"TCostsBudgetTemplatev5", &TCostsBudgetTemplatev3::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCostsBudgetTemplatev5::ClassType() const { return StaticClass(); }

// ---- Version 4: Precedent R, RTF ----------------------------------------------------

void TCostsBudgetTemplatev4::RTFBudgetDiscussion(TCostsBudget* Budget, TCostsBudgetOpponentBudget* OpponentBudget,
                                                 int)
{
    const std::unique_ptr<TReportRows> Report = StartReport(*this, Budget, OpponentBudget);
    if (!Report)
        return;
    TReportRows& Rows = *Report;
    const TDiscussedBudget& D = Report->D;
    const TCostsBudgetExportOptions& P = Report->P;

    std::vector<std::pair<QString, QString>> Head{
        {QStringLiteral("Precedent R"), QString()},
        {BoldRtf(QStringLiteral("Costs budget for the")), PlainRtf(D.Whose)},
        {BoldRtf(QStringLiteral("In the")), Rows.Phrase(P.Court(), *Budget)},
        {BoldRtf(QStringLiteral("Case Number")), Rows.Phrase(P.CaseNo(), *Budget)}};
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

    const int32_t Edges[] = {2170, 3353, 4536, 14667, PageEdge};
    for (int32_t Edge : Edges)
        Rows.Cell(Edge, Heavy, Heavy, Heavy, Heavy);
    for (const char* Title : {"Phase", "Claimed", "Offered", "Note: include only budgeted costs", "Budgeted Costs"})
        Rows.Text(BoldRtf(QString::fromLatin1(Title)));
    Rows.EndRow();

    const TColor Fills[] = {White, HighlightColour(), OfferedColour(), White, JudgeColour()};
    // An opponent's empty cells hold a space; the own budget's stay empty.
    const auto Shown = [&](const QString& Rtf) { return OpponentBudget ? SpaceIfEmpty(Rtf) : Rtf; };
    for (const TDiscussedPhase& Phase : D.Phases) {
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
    int r = 2;
    for (const auto& [Label, Value] : Pairs) {
        TLook LabelLook = Look(xhaLeft, xvaTop, No, No, No, No, HighlightColour(), {}, true);
        LabelLook.Wrap = false;
        XLS->HMerge(r, 2, 5);
        Sheet.Put(1, r, Label, LabelLook);
        Sheet.Put(2, r, Value, Look(xhaLeft, xvaTop, No, No, No, No, HighlightColour()));
        ++r;
    }
    if (OpponentBudget && Head.Parties.size() > 90)
        XLS->RowHeight(5, 500);

    const int Title = r;
    XLS->HMerge(Title, 1, 5);
    Sheet.Put(1, Title, QStringLiteral("Budget discussion report"),
              Look(xhaCentre, xvaCentre, No, No, No, No, DiscussionShading(), {}, true));
    for (int c = 2; c <= 5; ++c)
        Sheet.Put(c, Title, QString(), Look(xhaLeft, xvaCentre, No, No, No, No, DiscussionShading()));
    XLS->RowHeight(Title + 1, 585);
    const char* const Headings[] = {"Phase", "Claimed", "Offered", "Note: include only budgeted costs",
                                    "Budgeted costs"};
    for (int c = 1; c <= 5; ++c)
        Sheet.Put(c, Title + 1, QString::fromLatin1(Headings[c - 1]), Box(xhaLeft, xvaTop, Md));

    std::vector<TDiscussionSheetRow> Rows;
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
    return kr::ByColourScheme(FColourType, MakeColour(217, 217, 217), MakeColour(192, 192, 192), White);
}
TColor TCostsBudgetTemplatev5::ClaimedColour() const
{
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
    const auto Boxed = [&](int32_t Edge) { Rows.Cell(Edge, Thin, Thin, Thin, Thin, Title); };
    Boxed(2170);
    Boxed(9268);
    Rows.Cell(10451, NoLine, NoLine, NoLine, NoLine);
    Boxed(14667);
    Boxed(PageEdge);
    Rows.Text(QStringLiteral("{\\b Party:}"));
    Rows.Text(PlainRtf(D.Whose));
    Rows.Empty();
    Rows.Text(QStringLiteral("{\\b CCMC Date:}"));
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
    Rows.Cell(3353, Thin, Thin, Heavy, NoLine, White, mtFirst);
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
    for (int c = 2; c < 8; ++c)
        Rows.Cell(Columns[c].first, Thin, Thin, Thin, Heavy, c < 5 ? Claimed : Offered);
    Rows.Cell(14667, Thin, Thin, Thin, Heavy, Offered, mtMerge);
    Rows.Cell(PageEdge, Thin, Heavy, Thin, Heavy, Ordered, mtMerge);
    Rows.Empty();
    Rows.Empty();
    for (const char* Sub : {"Total", "Time \xc2\xa3", "Disbs \xc2\xa3", "Total", "Time \xc2\xa3", "Disbs \xc2\xa3"})
        Rows.Text(BoldRtf(PlainRtf(QString::fromUtf8(Sub))));
    Rows.Empty();
    Rows.Empty();
    Rows.EndRow();

    // The general points an opponent's budget is given.
    if (OpponentBudget && OpponentBudget->ShowPreliminaryPoints()) {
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
    for (const TDiscussedPhase& Phase : D.Phases) {
        TableCells(Thin);
        Rows.Text(PlainRtf(Phase.Description));
        for (const char* Field : Fields)
            Rows.Text(SpaceIfEmpty(Rows.Amount(Field, Phase.Source)), paRight);
        Rows.Text(SpaceIfEmpty(PlainRtf(Phase.Discussion)));
        Rows.Text(QStringLiteral(" "));
        Rows.EndRow(500);
    }
    TableCells(Heavy);
    Rows.Text(QStringLiteral("{\\b Total}"));
    QString Kept[7];
    for (int i = 0; i < 7; ++i) {
        Kept[i] = Rows.Amount(Fields[i], D.Totals);
        Rows.Text(Kept[i], paRight);
    }
    Rows.Empty();
    Rows.Empty();
    Rows.EndRow();
    const QString& Ti = Kept[0];
    const QString& Tc = Kept[1];
    const QString& To = Kept[4];

    // The post-CCMC summary; its grand totals straight from the totals.
    Currency Incurred, ClaimedTotal, OfferedTotal;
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
    const QString ClaimedGrand = PlainRtf(FormatMoneyPattern(Incurred + ClaimedTotal, Money, 0));
    const QString OfferedGrand = PlainRtf(FormatMoneyPattern(Incurred + OfferedTotal, Money, 0));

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
    const TSummaryRow Summary[] = {{"Incurred", Ti, Ti, "Incurred", Thin},
                                   {"Budgeted", Tc, To, "Budgeted sum ordered", Thin},
                                   {"Total", ClaimedGrand, OfferedGrand, "Total", Heavy}};
    for (const TSummaryRow& S : Summary) {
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
        Rows.Empty();
        Rows.EndRow();
    }
}

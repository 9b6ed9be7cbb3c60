/*
 * Writes the costs budget comparison in two forms, an RTF table and a worksheet, from one
 * TCostsBudget. SetTemplateVariables first asks the budget for the opponents' figures, which both
 * exports later read from its parts and schedules. Both walk the parts in list order, write the
 * own row and then the opponents' rows, and end with the totals rows. The counsel setting fixes
 * the number of columns, so ColumnEdges, FigureFields, RowFigures and the headings must agree in
 * count and order. The table prints amounts as formatted text, while the sheet holds numbers in
 * the phase rows and formulas in the totals.
 */
#include "budget/cbcomparisontemplate.h"

#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "budget/costsbudgetschitem.h"
#include "core/framework/appnames.h"
#include "core/framework/tokens.h"
#include "export/billmodel/ebilltemplates.h"
#include "export/model/notelines.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "writers/rtfengine.h"
#include "writers/xlsengine.h"

#include <array>
#include <utility>

namespace {

constexpr int32_t Line = 15;
constexpr int32_t NoLine = -1;
constexpr int32_t TableRight = 15850;
constexpr int32_t TitleRight = 14740;
constexpr TColor White = 0xFFFFFF;

// Red goes into the low byte and blue into the high one, so Rgb(217, 217, 255) gives 0xFFD9D9.
// White reads the same in either order and cannot show a mix-up.
constexpr TColor Rgb(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }

// Both pointers are followed without a test, so the template must have its export options, with
// their costs budget part, before a title, table or sheet is written.
const TCostsBudgetExportOptions& Phrases(const TExportingTemplate& T) { return *T.ExportOptions()->CostsBudgetEP(); }

void EndRow(TkrRTFEngine& RTF) { RTF.MakeRow(0, 0, false, pkNone, -1); }

// The text must already be RTF, because it is put into the group as it stands. The braces end the
// bold with the text, so nothing after it in the cell is affected.
TRTFText Bold(const QString& Rtf) { return TRTFText::Fragment(QStringLiteral("{\\b ") + Rtf + u'}'); }

// The right edges of the table's columns: work done, party, assumptions,
// the figure columns, the total.
std::vector<int32_t> ColumnEdges(bool CounselSeparately)
{
    // Edges are measured from the left of the table, not from the previous cell. With counsel
    // apart there are ten: three text columns, six figure columns of 1044 each (8482 to 9526 and
    // so on) and the total. Otherwise there are eight. The count must be three more than
    // FigureFields returns, since ExportTable fills the cells from that list.
    if (CounselSeparately)
        return {2767, 5046, 8482, 9526, 10570, 11614, 12658, 13702, 14746, TableRight};
    return {3180, 5800, 9760, 10950, 12150, 13350, 14550, TableRight};
}

// The edges of one cell: bordered or not.
struct TEdges
{
    // The order is left, right, top, bottom, and the values are given by position. An empty
    // initialiser leaves all four false, which is how the title rows and the closing rows get
    // cells without lines.
    bool L, R, T, B;
};

// Defines one cell and writes no text. A row is built by defining its cells from left to right,
// then giving as many contents in the same order, then calling EndRow.
void CellDef(TkrRTFEngine& RTF, int32_t Edge, TEdges E, TMergeType Merge, TVerticalAlignment VA, TColor Back,
             int Shading)
{
    const auto W = [](bool On) { return On ? Line : NoLine; };
    RTF.CellDef(Edge, W(E.L), W(E.R), W(E.T), W(E.B), Merge, VA, 0, -1, Back, Shading);
}

// A row's figures as the workbook holds them, by the counsel setting: the
// incurred group, the estimated group.
template <class T>
std::vector<Currency> RowFigures(const T& X, bool CounselSeparately)
{
    // The order is that of FigureFields without its last entry, NetTotal: the sheet works out the
    // row total itself with a SUM formula. Figures are placed by position from column D on, so a
    // change of order here moves amounts under other headings.
    if (CounselSeparately)
        return {X.IncurredCounsel(),   X.IncurredNonCounselDisbs(),   X.IncurredProfit(),
                X.AnticipatedCounsel(), X.AnticipatedNonCounselDisbs(), X.AnticipatedProfit()};
    return {X.IncurredDisbs(), X.IncurredProfit(), X.AnticipatedDisbs(), X.AnticipatedProfit()};
}

// Adds as Currency and converts once at the end, so rounding of the single amounts as binary
// fractions does not build up in the total.
double Sum(const std::vector<Currency>& Figures)
{
    Currency Total;
    for (Currency C : Figures)
        Total += C;
    return Total.ToDouble();
}

// Asks for the cell in row 1 and strips the digit, so column 4 gives D1 and then D. It has to be
// row 1, as the digits of another row would stay in the text.
QString ColumnLetter(int Col) { return kr::CellReference(1, Col).remove(u'1'); }

} // namespace

const TkrClassInfo& TCostsBudgetComparisonTemplate::StaticClass()
{
    // Built on the first call and kept. Taking the base's info through its own StaticClass
    // function means the base is ready by then, whatever order the source files are initialised
    // in.
    static const TkrClassInfo Info{"TCostsBudgetComparisonTemplate", &TCBTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCostsBudgetComparisonTemplate::ClassType() const { return StaticClass(); }

TCostsBudgetComparisonTemplate::TCostsBudgetComparisonTemplate(const QString& TemplateName, const QString& Group,
                                                               const QString& Location, bool CLS, bool IP,
                                                               bool SplitCLSIP, bool COP, bool Crim,
                                                               const QString& PreviewTemplate, TGridObject* aParent)
    : TCBTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    SetCanDoXLS(true);
}

TColor TCostsBudgetComparisonTemplate::PartyColour(int Index)
{
    static constexpr std::array<TColor, 6> Colours{Rgb(217, 255, 217), Rgb(255, 255, 217), Rgb(217, 217, 255),
                                                   Rgb(255, 217, 217), Rgb(217, 255, 255), Rgb(255, 217, 255)};
    // The shift by one puts the own budget, -1, on the first colour and opponent 0 on the second.
    // Six colours go round: opponent 5 gives (5 + 1) % 6 = 0 and shares the own budget's colour.
    // In C++ the remainder of a negative number is negative or zero, so -2 gives -1, and the next
    // line lifts it to 5.
    const int i = (Index + 1) % 6;
    return Colours[size_t(i < 0 ? i + 6 : i)];
}

// The names are looked up as data tokens on parts, opponents' budgets and the schedules alike, so
// a name added here has to be known to all three. They are string literals, so the returned
// pointers stay valid.
std::vector<const char*> TCostsBudgetComparisonTemplate::FigureFields(bool CounselSeparately)
{
    if (CounselSeparately)
        return {"IncurredCounsel",   "IncurredNonCounselDisbs",   "IncurredProfit",
                "AnticipatedCounsel", "AnticipatedNonCounselDisbs", "AnticipatedProfit", "NetTotal"};
    return {"IncurredDisbs", "IncurredProfit", "AnticipatedDisbs", "AnticipatedProfit", "NetTotal"};
}

QString TCostsBudgetComparisonTemplate::FormulaText(const QString& P)
{
    QString s = P;
    // Inner quotes are doubled before the outer ones are added; the other way round the enclosing
    // quotes would be doubled too. For example, A "B" C becomes "A ""B"" C".
    s.replace(u'"', QStringLiteral("\"\""));
    return u'"' + s + u'"';
}

void TCostsBudgetComparisonTemplate::SetTemplateVariables(TExportingDocument* Doc)
{
    // The base runs first, so the settings below stand over whatever it chooses. A null document
    // gets no further than this call, since the cast of a null pointer is null as well.
    TCBTemplate::SetTemplateVariables(Doc);
    if (Doc)
        Doc->SetWantXMLTotals(false);
    if (auto* Budget = dynamic_cast<TCostsBudget*>(Doc)) {
        Budget->SetWantOpponentBudget(true);
        Budget->SetWantOpponentPhases(true);
    }
}

// ---- RTF ----------------------------------------------------------------------------

void TCostsBudgetComparisonTemplate::RTFExport(TExportingDocument* Doc)
{
    // The guard is declared here, outside StartBudgetSection, so that the section stays open while
    // the title and table are written. Leaving the function destroys it, on the early return too.
    std::optional<TCBSectionGuard> Section;
    TCostsBudget* Budget = StartBudgetSection(Doc, Section);
    if (!Budget)
        return;
    TkrRTFEngine& RTF = *kr::ExportRTFWriter();
    ExportTitle(Budget, RTF);
    ExportTable(Budget, RTF);
}

// Writes four rows without lines: court, parties, claim number beside the report's title, and an
// empty row that keeps the table apart.
void TCostsBudgetComparisonTemplate::ExportTitle(TCostsBudget* Budget, TkrRTFEngine& RTF)
{
    const TCostsBudgetExportOptions& P = Phrases(*this);
    TkrObjTokenData Data(Budget);
    const auto Plain = [&](int32_t Edge) { CellDef(RTF, Edge, {}, mtNone, vaTop, White, 100); };
    Plain(TitleRight);
    RTF.CellContents(TRTFText::Fragment(QStringLiteral("In the ") + EvaluatePhrase(this, P.Court(), &Data)), pkNone,
                     paLeft);
    EndRow(RTF);
    Plain(TitleRight);
    // Party names are data and go in through Plain, which turns them into RTF, whereas an
    // evaluated phrase is RTF already and goes in as a fragment. As a fragment, a brace or
    // backslash in a name would be read as markup.
    RTF.CellContents(
        TRTFText::Plain(QStringLiteral("Parties: ")
                        + (Budget->ShowAllParties() ? Budget->FullParties() : Budget->ShortParties())),
        pkNone, paLeft);
    EndRow(RTF);
    Plain(6200);
    Plain(TitleRight);
    RTF.CellContents(TRTFText::Fragment(QStringLiteral("Claim number: ") + EvaluatePhrase(this, P.CaseNo(), &Data)),
                     pkNone, paLeft);
    // RTF counts font sizes in half points, so fs36 is 18 points, the size the sheet's title is
    // given.
    RTF.CellContents(TRTFText::Fragment(QStringLiteral("{\\b\\fs36 Costs Budget Comparison}")), pkNone, paLeft);
    EndRow(RTF);
    Plain(TitleRight);
    RTF.CellContents(TRTFText(), pkNone, paLeft);
    EndRow(RTF);
}

// Row is the one place where a party's row is built; the loops below only choose its lines,
// colour, texts and the object its figures are read from. The phase cell spans a phase's rows by
// starting a vertical merge on the own row and continuing it on the opponents' rows.
void TCostsBudgetComparisonTemplate::ExportTable(TCostsBudget* Budget, TkrRTFEngine& RTF)
{
    const TCostsBudgetExportOptions& P = Phrases(*this);
    const bool Counsel = Budget->ComparisonShowCounselSeparately();
    const std::vector<int32_t> Edges = ColumnEdges(Counsel);
    const std::vector<const char*> Fields = FigureFields(Counsel);
    const size_t Group = Counsel ? 3 : 2;
    const TColor Header = FStyle.HeaderColour();
    const int Shading = FStyle.HeaderShading();

    // The first heading row: the incurred and estimated groups.
    const TEdges Open{true, true, true, false}, All{true, true, true, true};
    for (size_t c = 0; c < 3; ++c)
        CellDef(RTF, Edges[c], Open, mtNone, vaTop, Header, Shading);
    // One wide cell stands over each group, reaching to the right edge of the group's last column.
    // With counsel apart these are Edges[5] = 11614 and Edges[8] = 14746, otherwise Edges[4] =
    // 12150 and Edges[6] = 14550.
    CellDef(RTF, Edges[2 + Group], All, mtNone, vaTop, Header, Shading);
    CellDef(RTF, Edges[2 + 2 * Group], All, mtNone, vaTop, Header, Shading);
    CellDef(RTF, TableRight, Open, mtNone, vaTop, Header, Shading);
    RTF.EmptyTextCells(3, pkNone, paCentre);
    RTF.CellContents(QStringLiteral("Incurred"), pkNone, paCentre);
    RTF.CellContents(QStringLiteral("Estimated"), pkNone, paCentre);
    RTF.CellContents(QString(), pkNone, paCentre);
    EndRow(RTF);

    // The second: one heading per column.
    QStringList Headings{QStringLiteral("Work done / to be done"), QStringLiteral("Party"),
                         QStringLiteral("Assumptions [to be completed as appropriate]")};
    for (int g = 0; g < 2; ++g) {
        if (Counsel)
            Headings << QStringLiteral("Counsel (£)") << QStringLiteral("Other Disbs (£)");
        else
            Headings << QStringLiteral("Disbs (£)");
        Headings << QStringLiteral("Time Costs (£)");
    }
    Headings << QStringLiteral("Total");
    for (size_t c = 0; c < Edges.size(); ++c) {
        // The figure columns have a full box under their group heading. The three text columns and
        // the total leave out the top line here, as the row above left out their bottom line, so
        // each pair reads as one tall cell.
        const bool Figure = c >= 3 && c + 1 < Edges.size();
        CellDef(RTF, Edges[c], Figure ? All : TEdges{true, true, false, true}, mtNone, vaCentre, Header, Shading);
    }
    for (const QString& Heading : Headings)
        RTF.CellContents(Heading, pkNone, paCentre);
    EndRow(RTF);

    TCBScratchPhrase Scratch(*this);
    // A party's row: the first cell white (merged down the phase), the
    // others in the party's colour; figures from Data, bold when asked.
    const auto Row = [&](TMergeType Merge, const TRTFText& First, const TRTFLines* Notes, bool FirstBottom,
                         TEdges E, TColor Colour, const TRTFText& Party, const TRTFText& Assumptions, TkrObj* Data,
                         bool BoldFigures) {
        // The bottom line of the first cell is passed apart from the others', because it belongs
        // at the end of the whole merged cell rather than under each party.
        CellDef(RTF, Edges[0], {E.L, E.R, E.T, FirstBottom}, Merge, vaCentre, White, 100);
        for (size_t c = 1; c < Edges.size(); ++c)
            CellDef(RTF, Edges[c], E, mtNone, vaCentre, Colour, 100);
        RTF.CellContents(First, pkNone, paLeft, Notes);
        RTF.CellContents(Party, pkNone, paLeft);
        RTF.CellContents(Assumptions, pkNone, paLeft);
        for (const char* Field : Fields) {
            const QString Amount = Scratch.Evaluate(AmountDataToken(QString::fromLatin1(Field)), Data);
            RTF.CellContents(BoldFigures ? Bold(Amount) : TRTFText::Fragment(Amount), pkNone, paRight);
        }
        EndRow(RTF);
    };
    const TRTFText Own = TRTFText::Plain(Budget->ReceivingPartiesBrief());
    TCostsBudgetSchedules* S = Budget->Schedules();
    for (int i = 0; i < S->PartCount(); ++i) {
        auto* Part = dynamic_cast<TCostsBudgetPart*>(S->Part(i));
        if (!Part)
            continue;
        TkrObjTokenData PartData(Part);
        const TRTFLines Notes = kr::NoteLinesRTF(Part->Notes());
        // The own row has no bottom line. The last opponent's row draws it, or, for a phase
        // without opponents, the top line of the row that follows. Notes is passed by address and
        // lives until the end of this pass, after the row is finished.
        Row(mtFirst, TRTFText::Fragment(EvaluatePhrase(this, P.PartPhase(), &PartData)), &Notes, false, Open,
            PartyColour(-1), Own, TRTFText::Fragment(EvaluatePhrase(this, P.Assumptions(), &PartData)), Part, false);
        TExportingList* Lines = Part->OpponentBudgets();
        for (int j = 0; j < Lines->Count(); ++j) {
            auto* L = dynamic_cast<TCostsBudgetOpponentBudget*>(Lines->GetItem(j));
            if (!L)
                continue;
            const bool Last = j == Lines->Count() - 1;
            TkrObjTokenData LineData(L);
            // The colour follows the position in the list. An opponent keeps one colour down the
            // table only as long as every phase and the totals list hold the opponents in the same
            // order.
            Row(mtMerge, TRTFText(), nullptr, Last, {true, true, false, Last}, PartyColour(j),
                TRTFText::Plain(L->Description()),
                TRTFText::Fragment(EvaluatePhrase(this, P.Assumptions(), &LineData)), L, false);
        }
    }

    TExportingList* Totals = S->OpponentBudgetTotals();
    // The schedules object supplies the own totals under the same field names as a phase. With no
    // opponents' totals to follow, this row has to draw the bottom line of the table itself.
    Row(mtFirst, Bold(QStringLiteral("TOTAL")), nullptr, true, {true, true, true, Totals->Count() == 0},
        PartyColour(-1), Own, TRTFText(), S, true);
    for (int j = 0; j < Totals->Count(); ++j) {
        auto* L = dynamic_cast<TCostsBudgetOpponentBudget*>(Totals->GetItem(j));
        if (!L)
            continue;
        const bool Last = j == Totals->Count() - 1;
        Row(mtMerge, TRTFText(), nullptr, Last, {true, true, false, Last}, PartyColour(j),
            TRTFText::Plain(L->Description()), TRTFText(), L, true);
    }

    CellDef(RTF, TableRight, {}, mtNone, vaTop, White, 100);
    RTF.CellContents(TRTFText(), pkNone, paLeft);
    EndRow(RTF);
    CellDef(RTF, TableRight, {}, mtNone, vaTop, White, 100);
    // The application text is turned into RTF first and then set inside a group of 8 points.
    RTF.CellContents(TRTFText::Fragment(QStringLiteral("{\\fs16 ") + TRTFText::Plain(kr::AppID()).Rtf() + u'}'),
                     pkNone, paLeft);
    EndRow(RTF);
}

// ---- Workbook -----------------------------------------------------------------------

void TCostsBudgetComparisonTemplate::XLSExport(TExportingDocument* Doc, bool)
{
    // The base's styles and page settings only: the inherited workbook
    // export would run this template's RTF document.
    TCBTemplate::RTFExport(Doc);
    auto* Budget = dynamic_cast<TCostsBudget*>(Doc);
    TkrXLSEngine* XLS = kr::ExportXLSWriter();
    // For a document that is not a budget, or without a workbook writer, only the base call above
    // has run and no new workbook is started.
    if (!Budget || !XLS)
        return;
    XLS->Workbook().NewFile(1);
    SetupXLSPage(*XLS);
    XLS->SetDefaultFontSize(Budget->XLSFontSize());
    XLSSheet(Budget, *XLS);
    XLS->SetActiveSheet(1);
}

// Fills the active sheet: heading in rows 1 to 4, column headings in 5 and 6, phases from 7, then
// the totals and a closing line. Cell takes the column before the row, HMerge the row and then two
// columns, VMerge the column and then two rows.
void TCostsBudgetComparisonTemplate::XLSSheet(TCostsBudget* Budget, TkrXLSEngine& XLS)
{
    const TCostsBudgetExportOptions& P = Phrases(*this);
    const bool Counsel = Budget->ComparisonShowCounselSeparately();
    const int Group = Counsel ? 3 : 2;
    constexpr int A = 1, B = 2, C = 3, D = 4;
    // Column 10 (J) with counsel apart, column 8 (H) without.
    const int T = D + 2 * Group; // the total column
    const QString Amount = GetXLSAmountFormat();
    constexpr TXLSLineType Thin = xltThin, None = xltNone;
    const auto Edge = [](bool On) { return On ? xltThin : xltNone; };

    kr::TWorksheet& Sheet = XLS.Workbook().Active();
    Sheet.SetHideZeros(Budget->XLSHideZeroes());
    XLS.DefaultColWidth(2340);
    XLS.ColWidth(A, 9618);
    XLS.ColWidth(B, 7109);
    XLS.ColWidth(C, 10664);
    for (int Col = D; Col <= T; ++Col)
        XLS.ColWidth(Col, 2742);

    // The heading.
    TkrObjTokenData Data(Budget);
    XLS.HMerge(1, A, T);
    const auto Heading = [&](int Row, const QString& Text) {
        XLS.Cell(A, Row, Text, QString(), true, xhaLeft, xvaTop, Thin, White, QString(), 0, false, false);
    };
    Heading(2, QStringLiteral("In the ") + EvaluatePhrasePlain(this, P.Court(), &Data));
    XLS.HMerge(2, A, B);
    const QString Parties =
        QStringLiteral("Parties: ") + (Budget->ShowAllParties() ? Budget->FullParties() : Budget->ShortParties());
    Heading(3, Parties);
    // The height is set by hand for long texts, one step of 250 for each 110 characters begun: 110
    // characters give 250 * 2 = 500, and 250 characters give 250 * 3 = 750.
    if (Parties.size() >= 110)
        XLS.RowHeight(3, int32_t(250 * (Parties.size() / 110 + 1)));
    XLS.HMerge(3, A, C);
    XLS.RowHeight(4, 465);
    XLS.RowHeight(5, 465);
    XLS.RowHeight(6, 750);
    Heading(4, QStringLiteral("Claim number: ") + EvaluatePhrasePlain(this, P.CaseNo(), &Data));
    XLS.Cell(C, 4, QStringLiteral("Costs Budget Comparison"), QString(), true, xhaCentre, xvaCentre, None, White,
             QString(), 18, true, false);
    XLS.HMerge(4, C, 6);
    const auto HeadCell = [&](int Col, int Row, const QString& Text) {
        XLS.Cell(Col, Row, Text, QString(), true, xhaCentre, xvaCentre, Thin, GetXLSHeaderColour(), QString(), 0,
                 true, false);
    };
    // Both heading rows are filled with blank formatted cells first, so cells that later disappear
    // into a merge still have lines and fill. The texts must follow, or the blanks would overwrite
    // them.
    for (int Col = A; Col <= T; ++Col) {
        HeadCell(Col, 5, QString());
        HeadCell(Col, 6, QString());
    }
    HeadCell(A, 5, QStringLiteral("Work done / to be done"));
    HeadCell(B, 5, QStringLiteral("Party Name"));
    HeadCell(C, 5, QStringLiteral("Assumptions"));
    HeadCell(D, 5, QStringLiteral("Incurred"));
    HeadCell(D + Group, 5, QStringLiteral("Estimated"));
    HeadCell(T, 5, QStringLiteral("Total (£)"));
    for (int g = 0; g < 2; ++g) {
        // The groups start at D and G with counsel apart, at D and F without. The increments below
        // leave Col on the group's last column for the time costs.
        int Col = D + g * Group;
        if (Counsel) {
            HeadCell(Col++, 6, QStringLiteral("Counsel (£)"));
            HeadCell(Col++, 6, QStringLiteral("Other Disbs. (£)"));
        } else {
            HeadCell(Col++, 6, QStringLiteral("Disbursements (£)"));
        }
        HeadCell(Col, 6, QStringLiteral("Time costs (£)"));
    }
    for (int Col : {A, B, C, T})
        XLS.VMerge(Col, 5, 6);
    XLS.HMerge(5, D, D + Group - 1);
    XLS.HMerge(5, D + Group, D + 2 * Group - 1);

    // The blocks of rows the party totals add: every phase row but the own
    // row of a phase outside the totals.
    std::vector<std::pair<int, int>> Blocks;
    // Joins neighbouring rows into one range to keep the formulas short: rows 7, 8, 9 and 11
    // become 7 to 9 and 11 to 11. Only the last range is compared, so rows must be reported in
    // ascending order.
    const auto Counted = [&](int Row) {
        if (!Blocks.empty() && Blocks.back().second == Row - 1)
            Blocks.back().second = Row;
        else
            Blocks.emplace_back(Row, Row);
    };
    struct TPartyRow
    {
        int Row;
        bool Top, Bottom;
        TColor Colour;
        bool Total;
        QString Party, Assumptions, Notes;
        std::vector<Currency> Figures;
    };
    // Columns B to the total of a party's row. On a total row each figure
    // adds the party's phase rows of its column, the party's text compared
    // exactly (no wildcard or operator in a name changes what it matches),
    // with the model's total as its value.
    const auto PartyCells = [&](const TPartyRow& R) {
        XLS.Cell(B, R.Row, R.Party, QString(), true, xhaLeft, xvaTop, Thin, Thin, Edge(R.Top), Edge(R.Bottom),
                 R.Colour, QString(), 0, R.Total, false);
        XLS.Cell(C, R.Row, R.Assumptions, QString(), true, xhaLeft, xvaTop, Thin, Thin, Edge(R.Top), Edge(R.Bottom),
                 R.Colour, QString(), 0, false, false);
        // The total formulas find a party's rows by the text in column B alone, so the party text
        // on a total row has to match the one on its phase rows to the letter, case included.
        const QString Criterion = FormulaText(R.Party);
        for (int k = 0; k < int(R.Figures.size()); ++k) {
            const int Col = D + k;
            const double Value = R.Figures[size_t(k)].ToDouble();
            if (!R.Total) {
                XLS.Cell(Col, R.Row, Value, Amount, false, xhaRight, xvaBottom, Thin, Thin, Edge(R.Top),
                         Edge(R.Bottom), R.Colour, QString(), 0, false, false);
                continue;
            }
            const QString X = ColumnLetter(Col);
            QStringList Terms;
            // Blocks must be complete by now, which is why the totals are written after the last
            // phase. For rows 7 to 9 the term is SUMPRODUCT(EXACT($B$7:$B$9,name)*D7:D9). All four
            // arguments go into one arg call, so a percent sign and digit inside a party's name is
            // not taken for a placeholder.
            for (const auto& [First, Last] : Blocks)
                Terms << QStringLiteral("SUMPRODUCT(EXACT($B$%1:$B$%2,%3)*%4%1:%4%2)")
                             .arg(QString::number(First), QString::number(Last), Criterion, X);
            // With no rows to add the formula is =0. The value passed beside it is the model's
            // figure, for a reader that shows stored values without recalculating.
            XLS.Formula(Col, R.Row, u'=' + (Terms.isEmpty() ? QStringLiteral("0") : Terms.join(u'+')), Value,
                        Amount, false, xhaRight, xvaBottom, Thin, Thin, Edge(R.Top), Edge(R.Bottom), R.Colour,
                        QString(), 0, true, false);
        }
        // Sums from D to the column before the total, so row 7 with counsel apart has =SUM(D7:I7).
        XLS.Formula(T, R.Row, QStringLiteral("=SUM(D%1:%2%1)").arg(QString::number(R.Row), ColumnLetter(T - 1)), Sum(R.Figures),
                    Amount, false, xhaRight, xvaBottom, Thin, Thin, Edge(R.Top), Edge(R.Bottom), R.Colour, QString(),
                    0, R.Total, false);
    };

    // The phase rows from row 7.
    const QString Own = Budget->ReceivingPartiesBrief();
    TCostsBudgetSchedules* S = Budget->Schedules();
    int Row = 7;
    for (int i = 0; i < S->PartCount(); ++i) {
        auto* Part = dynamic_cast<TCostsBudgetPart*>(S->Part(i));
        if (!Part)
            continue;
        TkrObjTokenData PartData(Part);
        const int First = Row;
        // Only the own row depends on this setting; the opponents' rows below are counted in any
        // case.
        if (Part->IncludeInTotals())
            Counted(Row);
        XLS.Cell(A, Row, EvaluatePhrasePlain(this, P.PartPhase(), &PartData), QString(), true, xhaLeft, xvaCentre,
                 Thin, Thin, Thin, None, White, QString(), 0, true, false, Part->Notes().join(u'\n'));
        PartyCells({Row, true, false, PartyColour(-1), false, Own,
                    EvaluatePhrasePlain(this, P.Assumptions(), &PartData), QString(), RowFigures(*Part, Counsel)});
        TExportingList* Lines = Part->OpponentBudgets();
        for (int j = 0; j < Lines->Count(); ++j) {
            auto* L = dynamic_cast<TCostsBudgetOpponentBudget*>(Lines->GetItem(j));
            if (!L)
                continue;
            const bool Last = j == Lines->Count() - 1;
            TkrObjTokenData LineData(L);
            // Row stands on the last row written while a phase is in progress, so it moves on
            // before each opponent and once more after the phase.
            Counted(++Row);
            XLS.Cell(A, Row, QString(), QString(), true, xhaLeft, xvaCentre, Thin, Thin, None, Edge(Last), White,
                     QString(), 0, true, false);
            PartyCells({Row, false, Last, PartyColour(j), false, L->Description(),
                        EvaluatePhrasePlain(this, P.Assumptions(), &LineData), QString(), RowFigures(*L, Counsel)});
        }
        // A phase without opponents has a single row and nothing to merge.
        if (Row > First)
            XLS.VMerge(A, First, Row);
        ++Row;
    }

    // The own total row, then one per opponent.
    TExportingList* Totals = S->OpponentBudgetTotals();
    const int OwnTotal = Row;
    XLS.Cell(A, Row, QStringLiteral("TOTAL"), QString(), true, xhaLeft, xvaCentre, Thin, Thin, Thin, None, White,
             QString(), 0, true, false);
    PartyCells({Row, true, false, PartyColour(-1), true, Own, QString(), QString(), RowFigures(*S, Counsel)});
    // Totals have no assumptions, so the party's name takes both columns.
    XLS.HMerge(Row, B, C);
    for (int j = 0; j < Totals->Count(); ++j) {
        auto* L = dynamic_cast<TCostsBudgetOpponentBudget*>(Totals->GetItem(j));
        if (!L)
            continue;
        ++Row;
        XLS.Cell(A, Row, QString(), QString(), true, xhaLeft, xvaTop, Thin, White, QString(), 0, false, false);
        PartyCells({Row, false, j == Totals->Count() - 1, PartyColour(j), true, L->Description(), QString(),
                    QString(), RowFigures(*L, Counsel)});
        XLS.HMerge(Row, B, C);
    }
    if (Row > OwnTotal)
        XLS.VMerge(A, OwnTotal, Row);
    ++Row;
    XLS.Cell(A, Row, kr::AppID(), QString(), true, xhaLeft, xvaTop, None, White, QString(), 0, false, false);
    XLS.HMerge(Row, A, 7);

    kr::TXLPageSetup& Page = Sheet.PageSetup();
    // These settings come after SetupXLSPage, which XLSExport calls before this method, and so
    // they are the ones that stand.
    Page.Landscape = true;
    Page.PaperSize = 9;
    // A new page left of column I and below the last row.
    Page.ColumnBreaks = {9};
    Page.RowBreaks = {Row + 1};
    Page.FitToPage = true;
    Page.PagesWide = 1;
    Page.PagesTall = 1;
    Page.PrintScale = Budget->XLSPrintScalingSummary();
}

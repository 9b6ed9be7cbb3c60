/*
 * Writes the simplified costs budget and its list of assumptions, either as RTF tables or as a
 * workbook of two sheets. Each export first lets the base take the budget's colour scheme, because
 * the fills used throughout depend on it, and then runs one writer for the budget and one for the
 * assumptions. PhaseRows supplies the phases to all four writers, so their rows agree in choice
 * and order. The RTF reads its amounts and totals through named data fields, while the workbook
 * adds up its own and writes formulas beside them, so a change to the figures has to be made on
 * both sides.
 */
#include "budget/cbsimplifiedbudget.h"

#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "core/framework/appnames.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/textconvert.h"
#include "core/framework/tokens.h"
#include "export/billmodel/ebilltemplates.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "writers/rtfengine.h"
#include "writers/xlsengine.h"

#include <array>
#include <tuple>

namespace {

// Edge values for CellDef. A ruled edge is 0 and an open one is negative, so neither can be tested
// as a plain true or false.
constexpr int32_t Ruled = 0;
constexpr int32_t Open = -1;
constexpr int32_t TableRight = 15850;
constexpr TColor White = 0xFFFFFF;

// The title block's right edges, and the amount grid's: the label column,
// then the seven amount columns.
constexpr std::array<int32_t, 6> TitleGrid{2000, 8810, 10570, 12330, 14090, TableRight};
// These are positions from the left, not widths: the label column is 3530 wide and each amount
// column 1760 (5290 - 3530). Entries 3 and 6 close the incurred and estimated groups. TitleGrid
// repeats the positions from 8810 on, so the two blocks line up; move them together.
constexpr std::array<int32_t, 8> AmountGrid{3530, 5290, 7050, 8810, 10570, 12330, 14090, TableRight};

// Printed once under each group, so the order has to match both halves of FigureNames: counsel,
// other disbursements, then profit costs under the time heading.
constexpr const char* HeadingTexts[] = {"Counsel Fees (£)", "Other Disbs (£)", "Time Costs (£)"};
constexpr const char* GrandTotalLabel = "GRAND TOTAL (including both incurred costs and estimated costs)";
constexpr const char* StatementText = "This budget is a fair and accurate statement of incurred and estimated costs "
                                      "which it would be reasonable and proportionate for my client to incur in "
                                      "this litigation.";

// The six figures of a row, by the field names the data tokens use and the
// names of the interim-application and contingency sums, then the total.
constexpr std::array<const char*, 6> FigureNames{"IncurredCounsel",    "IncurredNonCounselDisbs",
                                                 "IncurredProfit",     "AnticipatedCounsel",
                                                 "AnticipatedNonCounselDisbs", "AnticipatedProfit"};

// The template must have costs-budget export options, as the pointer is dereferenced here for
// every caller.
const TCostsBudgetExportOptions& Phrases(const TExportingTemplate& T) { return *T.ExportOptions()->CostsBudgetEP(); }

// The literals are read as UTF-8 because some hold a pound sign, which takes two bytes there and
// would come out as two characters if read as Latin-1.
QString Q(const char* Text) { return QString::fromUtf8(Text); }

// The braces form an RTF group, so the bold ends with the text and does not run into the next
// cell. Text must already be RTF; BoldPlain is for raw strings, which it escapes first.
TRTFText Bold(const TRTFText& Text) { return TRTFText::Fragment(QStringLiteral("{\\b ") + Text.Rtf() + u'}'); }
TRTFText BoldPlain(const QString& Text) { return Bold(TRTFText::Plain(Text)); }

void EndRow(TkrRTFEngine& RTF) { RTF.MakeRow(0, 0, false, pkNone, -1); }

struct TEdges
{
    // The order is left, right, top, bottom, and the brace lists further down rely on it.
    int32_t L, R, T, B;
};
constexpr TEdges AllRuled{Ruled, Ruled, Ruled, Ruled};
constexpr TEdges AllOpen{Open, Open, Open, Open};

// Edge is the position of the cell's right side. A row is built in three steps: one Def for each
// cell from left to right, then one CellContents for each cell in the same order, empty ones
// included, then EndRow. The two counts must match or texts land in the wrong columns.
void Def(TkrRTFEngine& RTF, int32_t Edge, TEdges E, TColor Fill = White, TVerticalAlignment VA = vaTop,
         TMergeType Merge = mtNone)
{
    RTF.CellDef(Edge, E.L, E.R, E.T, E.B, Merge, VA, 0, -1, Fill, 100);
}

// A row of one cell across the table.
void WideRow(TkrRTFEngine& RTF, TEdges E, const TRTFText& Text, TParagraphAlignment Align = paLeft,
             TColor Fill = White)
{
    Def(RTF, TableRight, E, Fill);
    RTF.CellContents(Text, pkNone, Align);
    EndRow(RTF);
}

// Line breaks of a data text as a workbook cell keeps them.
QString CellText(QString Text) { return Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// The part's notes, gathered as RTF, as the plain text of a cell comment.
QString PlainNotes(const TCostsBudgetPart& Part)
{
    // Each note is converted by itself and the line breaks are evened out after joining. A part
    // with no notes gives an empty string.
    QStringList Lines;
    for (const QString& Note : Part.Notes())
        Lines << RTFToHTML(Note, false);
    return CellText(Lines.join(u'\n'));
}

// The adding is done in Currency; conversion to double waits until a cell is written.
Currency Sum(const std::array<Currency, 6>& Figures)
{
    Currency Total;
    for (Currency C : Figures)
        Total += C;
    return Total;
}

// Columns count from 1, so 2 gives B and 8 gives H. It holds up to 26 (Z), as there are no
// two-letter names.
QString ColumnLetter(int Col) { return QString(QChar(u'A' + Col - 1)); }

} // namespace

const TkrClassInfo& TSimplifiedCostsBudgetTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TSimplifiedCostsBudgetTemplate", &TSimplifiedCBTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TSimplifiedCostsBudgetTemplate::ClassType() const { return StaticClass(); }

// Interim applications and contingencies are left out because the writers show each kind as one
// summed row after the phases. Parts that are not costs-budget parts are skipped too. The pointers
// still belong to the schedules.
std::vector<TCostsBudgetPart*> TSimplifiedCostsBudgetTemplate::PhaseRows(TCostsBudget* Budget)
{
    std::vector<TCostsBudgetPart*> Out;
    TCostsBudgetSchedules* S = Budget->Schedules();
    for (int i = 0; i < S->PartCount(); ++i)
        if (auto* Part = dynamic_cast<TCostsBudgetPart*>(S->Part(i)); Part && !Part->IsContingentOrInterim())
            Out.push_back(Part);
    return Out;
}

// ---- RTF ----------------------------------------------------------------------------

void TSimplifiedCostsBudgetTemplate::RTFExport(TExportingDocument* Doc)
{
    // The base comes first: it sets the font and takes the colour scheme that the fills below
    // read. It returns nothing, so the document's type is tested again here.
    TSimplifiedCBTemplate::RTFExport(Doc);
    auto* Budget = dynamic_cast<TCostsBudget*>(Doc);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!Budget || !RTF)
        return;
    RTF->StartSection(true);
    // Lives to the end of the function, so it spans both the budget and the assumptions.
    const TCBSectionGuard Section(RTF);
    WriteBudgetRTF(Budget, *RTF);
    WriteAssumptionsRTF(Budget, *RTF);
}

void TSimplifiedCostsBudgetTemplate::WriteBudgetRTF(TCostsBudget* Budget, TkrRTFEngine& RTF)
{
    const TCostsBudgetExportOptions& P = Phrases(*this);
    TkrObjTokenData Data(Budget);
    const auto Phrase = [&](const TExportPhrase* Ph) { return TRTFText::Fragment(EvaluatePhrase(this, Ph, &Data)); };

    // RTF sizes are in half points, so fs28 is 14 point, the size the workbook's title is given
    // too.
    WideRow(RTF, AllOpen, TRTFText::Fragment(QStringLiteral("{\\b\\fs28 Simplified Costs Budget (Precedent Z)}")),
            paCentre);
    WideRow(RTF, AllOpen,
            Bold(TRTFText::Plain(QStringLiteral("Simplified Costs Budget of ")) + Phrase(P.PartyFiling())
                 + TRTFText::Plain(QStringLiteral(" dated ")) + Phrase(P.EstimateDate())),
            paLeft, SilverColour());

    // The title block: court, parties and claim number beside the values
    // of the claim, counterclaim and additional claim.
    const TRTFText Parties =
        TRTFText::Plain(Budget->ShowAllParties() ? Budget->FullParties() : Budget->ShortParties());
    const struct
    {
        const char* Label;
        TRTFText Text;
        const char* Value;
        QString Amount;
    } Title[] = {{"In the:", Phrase(P.Court()), "Claim", Budget->ValueOfClaimStr()},
                 {"Parties:", Parties, "Counterclaim", Budget->ValueOfCounterClaimStr()},
                 {"Claim number:", Phrase(P.CaseNo()), "Additional Claim", Budget->ValueOfAdditionalClaimStr()}};
    for (size_t r = 0; r < std::size(Title); ++r) {
        Def(RTF, TitleGrid[0], AllOpen, LabelColour());
        Def(RTF, TitleGrid[1], AllOpen);
        // The third column is one cell merged down three rows: the first row opens the merge and
        // the next two continue it. The caption is therefore written in row 0, and the other rows
        // pass an empty text to keep six contents for six definitions.
        Def(RTF, TitleGrid[2], AllOpen, LabelColour(), vaCentre, r == 0 ? mtFirst : mtMerge);
        for (size_t c = 3; c < TitleGrid.size(); ++c)
            Def(RTF, TitleGrid[c], AllOpen);
        RTF.CellContents(BoldPlain(Q(Title[r].Label)), pkNone, paLeft);
        RTF.CellContents(Title[r].Text, pkNone, paLeft);
        RTF.CellContents(r == 0 ? BoldPlain(QStringLiteral("Value of Claim")) : TRTFText(), pkNone, paLeft);
        RTF.CellContents(BoldPlain(Q(Title[r].Value)), pkNone, paLeft);
        RTF.CellContents(TRTFText::Plain(Title[r].Amount), pkNone, paRight);
        RTF.CellContents(TRTFText(), pkNone, paLeft);
        EndRow(RTF);
    }

    // The two heading rows.
    Def(RTF, AmountGrid[0], {Ruled, Ruled, Ruled, Open}, SilverColour(), vaCentre, mtFirst);
    // The first heading row has four cells, not eight. The cell ending at AmountGrid[3] covers
    // three amount columns simply by being wide, as does the one ending at AmountGrid[6]. The
    // outer two have an open bottom, since they are merged with the cells below.
    Def(RTF, AmountGrid[3], {Open, Ruled, Ruled, Ruled}, AmberColour());
    Def(RTF, AmountGrid[6], {Open, Ruled, Ruled, Ruled}, PaleYellowColour());
    Def(RTF, TableRight, {Ruled, Ruled, Ruled, Open}, LabelColour(), vaCentre, mtFirst);
    for (const char* Heading : {"Work done / to be done", "Incurred", "Estimated", "Total (£)"})
        RTF.CellContents(BoldPlain(Q(Heading)), pkNone, paCentre);
    EndRow(RTF);
    Def(RTF, AmountGrid[0], AllRuled, SilverColour(), vaCentre, mtMerge);
    // The second heading row has the full eight cells: columns 1 to 3 take the incurred fill, 4 to
    // 6 the estimated one. The contents follow as one empty, two sets of three headings and one
    // empty.
    for (size_t c = 1; c <= 6; ++c)
        Def(RTF, AmountGrid[c], AllRuled, c <= 3 ? AmberColour() : PaleYellowColour());
    Def(RTF, TableRight, AllRuled, LabelColour(), vaCentre, mtMerge);
    RTF.CellContents(TRTFText(), pkNone, paCentre);
    for (int g = 0; g < 2; ++g)
        for (const char* Heading : HeadingTexts)
            RTF.CellContents(BoldPlain(Q(Heading)), pkNone, paCentre);
    RTF.CellContents(TRTFText(), pkNone, paCentre);
    EndRow(RTF);

    // A figures row: the label, then the seven amounts of Data, the field
    // names after Prefix, and Total the last one's name.
    TCBScratchPhrase Scratch(*this);
    // Figures must offer the fields asked for by name: a part for a phase row, the schedules for
    // the summed rows. Notes go with the label cell and may be null.
    const auto FiguresRow = [&](const TRTFText& Label, const TRTFLines* Notes, TkrObj* Figures, const QString& Prefix,
                                const QString& Total, bool BoldFigures) {
        Def(RTF, AmountGrid[0], AllRuled);
        for (size_t c = 1; c < AmountGrid.size(); ++c)
            Def(RTF, AmountGrid[c], AllRuled, White, vaBottom);
        RTF.CellContents(Label, pkNone, paLeft, Notes);
        // The loop runs one past the six names, and the seventh turn takes Total. With the prefix
        // InterimApp the fields are InterimAppIncurredCounsel and so on, ending in
        // InterimAppTotal; a phase has no prefix and ends in NetTotal.
        for (size_t k = 0; k <= FigureNames.size(); ++k) {
            const QString Field = Prefix + (k < FigureNames.size() ? Q(FigureNames[k]) : Total);
            const TRTFText Amount = TRTFText::Fragment(Scratch.Evaluate(AmountDataToken(Field), Figures));
            RTF.CellContents(BoldFigures ? Bold(Amount) : Amount, pkNone, paRight);
        }
        EndRow(RTF);
    };
    for (TCostsBudgetPart* Part : PhaseRows(Budget)) {
        TkrObjTokenData PartData(Part);
        // The part's notes were escaped for RTF as they were gathered.
        TRTFLines Notes;
        for (const QString& Note : Part->Notes())
            Notes.append(TRTFText::Fragment(Note));
        FiguresRow(Bold(TRTFText::Fragment(EvaluatePhrase(this, P.PartPhase(), &PartData))), &Notes, Part, QString(),
                   QStringLiteral("NetTotal"), false);
    }
    TCostsBudgetSchedules* S = Budget->Schedules();
    WideRow(RTF, AllRuled, TRTFText());
    FiguresRow(BoldPlain(QStringLiteral("Interim Applications")), nullptr, S, QStringLiteral("InterimApp"),
               QStringLiteral("Total"), false);
    FiguresRow(BoldPlain(QStringLiteral("Contingencies")), nullptr, S, QStringLiteral("Contingency"),
               QStringLiteral("Total"), false);
    WideRow(RTF, AllRuled, TRTFText());
    // Nothing is added up here: without a prefix, the schedules' own fields supply the grand
    // totals. The workbook, by contrast, accumulates its rows.
    FiguresRow(BoldPlain(Q(GrandTotalLabel) + u':'), nullptr, S, QString(), QStringLiteral("NetTotal"), true);
    WideRow(RTF, AllRuled, TRTFText::Fragment(ExclusionsSentence(Budget)));

    // The approved budget, the budget costs and their total, the figures
    // left to be written in by hand unless the budget includes its costs.
    const TRTFText Pound = BoldPlain(QStringLiteral("£"));
    // Seven silver cells and a white one for the amount. The contents match them as one label, six
    // empty cells and the pound sign.
    for (size_t c = 0; c < AmountGrid.size(); ++c)
        Def(RTF, AmountGrid[c], AllRuled, c + 1 < AmountGrid.size() ? SilverColour() : White, vaBottom);
    RTF.CellContents(BoldPlain(QStringLiteral("Approved budget")), pkNone, paLeft);
    RTF.EmptyTextCells(6, pkNone, paLeft);
    RTF.CellContents(Pound, pkNone, paLeft);
    EndRow(RTF);
    // The two kinds of budget costs are shown as one amount. The Total row below keeps a bare
    // pound sign either way, because it also depends on the approved budget, which is filled in by
    // hand.
    const TRTFText Costs =
        Budget->IncludeBudgetPercentageCosts()
            ? BoldPlain(MoneyToCurrencyStr(S->BudgetCosts() + S->BudgetProcedureCosts()))
            : Pound;
    // Each of these rows has three cells: the label column, one wide cell across the six figure
    // columns, and the amount. An empty label or caption becomes an empty cell, which keeps the
    // count.
    for (const auto& [Label, Caption, Figure] :
         {std::tuple{QStringLiteral("Budget costs"), QString(), Costs},
          std::tuple{QString(), QStringLiteral("Total"), Pound}}) {
        Def(RTF, AmountGrid[0], AllRuled, SilverColour(), vaBottom);
        Def(RTF, AmountGrid[6], AllRuled, SilverColour(), vaBottom);
        Def(RTF, TableRight, AllRuled, White, vaBottom);
        RTF.CellContents(Label.isEmpty() ? TRTFText() : BoldPlain(Label), pkNone, paLeft);
        RTF.CellContents(Caption.isEmpty() ? TRTFText() : BoldPlain(Caption), pkNone, paLeft);
        RTF.CellContents(Figure, pkNone, paLeft);
        EndRow(RTF);
    }

    // The statement of truth, kept on one page with its signature block.
    TRTFKeepWithNext Keep(&RTF);
    WideRow(RTF, AllOpen, TRTFText());
    Def(RTF, AmountGrid[2], AllOpen);
    Def(RTF, TableRight, AllOpen);
    RTF.CellContents(BoldPlain(QStringLiteral("Statement of Truth")), pkNone, paLeft);
    RTF.CellContents(BoldPlain(QStringLiteral("dated")), pkNone, paLeft);
    EndRow(RTF);
    // StatementText goes into the RTF unescaped. That works while it is plain ASCII without
    // backslashes or braces; other wording would have to pass through TRTFText::Plain.
    WideRow(RTF, AllOpen, TRTFText::Fragment(QStringLiteral("{\\i ") + Q(StatementText) + u'}'));
    // The paragraph mark leaves an empty line in the cell as room for the signature.
    WideRow(RTF, AllOpen, TRTFText::Fragment(QStringLiteral("Signed \\par ")));
    // Switched off before the last row, which would otherwise be tied to whatever follows the
    // signature block.
    RTF.SetKeepWithNext(false);
    WideRow(RTF, AllOpen, TRTFText::Fragment(QStringLiteral("Position \\par ")));
}

void TSimplifiedCostsBudgetTemplate::WriteAssumptionsRTF(TCostsBudget* Budget, TkrRTFEngine& RTF)
{
    RTF.NewPage();
    WideRow(RTF, AllOpen, TRTFText::Fragment(QStringLiteral("{\\b\\fs28 Assumptions}")), paCentre, SilverColour());
    // The label arrives as finished RTF because phase names come from evaluated phrases, while the
    // assumptions are raw text and are escaped here. The label column has the same width as in the
    // budget table.
    const auto Entry = [&](const TRTFText& Label, const QString& Text) {
        Def(RTF, AmountGrid[0], AllRuled);
        Def(RTF, TableRight, AllRuled);
        RTF.CellContents(Label, pkNone, paLeft);
        RTF.CellContents(TRTFText::Plain(Text), pkNone, paLeft);
        EndRow(RTF);
    };
    const TCostsBudgetExportOptions& P = Phrases(*this);
    Entry(TRTFText::Plain(QStringLiteral("Hourly Rates (Solicitor & Counsel)")), Budget->HourlyRateAssumptions());
    // The same selection as the budget table, so every phase row there has its assumptions here,
    // in the same order, even when the text is empty.
    for (TCostsBudgetPart* Part : PhaseRows(Budget)) {
        TkrObjTokenData PartData(Part);
        Entry(TRTFText::Fragment(EvaluatePhrase(this, P.PartPhase(), &PartData)), Part->Assumptions());
    }
    TCostsBudgetSchedules* S = Budget->Schedules();
    Entry(TRTFText::Plain(QStringLiteral("Interim Applications")), S->InterimAppAssumptions());
    Entry(TRTFText::Plain(QStringLiteral("Contingencies")), S->ContingencyAssumptions());
    WideRow(RTF, AllOpen, TRTFText());
    WideRow(RTF, AllOpen, TRTFText::Plain(kr::AppID()));
}

// ---- Workbook -----------------------------------------------------------------------

void TSimplifiedCostsBudgetTemplate::XLSExport(TExportingDocument* Doc, bool Preview)
{
    auto* Budget = dynamic_cast<TCostsBudget*>(Doc);
    TkrXLSEngine* XLS = kr::ExportXLSWriter();
    if (!Budget || !XLS)
        return;
    // Needed before any cell is written, since it takes the colour scheme. The tests stand ahead
    // of it, so a document that is not a budget, or a missing writer, leaves the workbook
    // untouched.
    TSimplifiedCBTemplate::XLSExport(Doc, Preview);
    kr::TWorkbook& Book = XLS->Workbook();
    Book.NewFile(2);
    // Sheets are numbered from 1, and the two writers below select them by these same numbers.
    for (const auto& [No, Name] : {std::pair{1, BudgetSheetName()}, std::pair{2, AssumptionsSheetName()}}) {
        kr::TWorksheet& Sheet = Book.Sheet(No);
        Sheet.SetName(Name);
        kr::TXLPageSetup& Page = Sheet.PageSetup();
        Page.Header = QStringLiteral("    ");
        Page.View = Budget->ViewType();
        Page.Zoom = Page.ZoomNormal = Page.ZoomPageLayout = Page.ZoomPageBreak = 100;
    }
    // The budget page prints as every budget sheet does; the assumptions
    // keep the plain header and no footer.
    XLS->SetActiveSheet(1);
    // No sheet is passed, so the budget sheet has to be the active one at this point.
    // WriteBudgetSheet changes some of the page settings afterwards and must stay after this call.
    SetupXLSPage(*XLS);
    XLS->SetDefaultFontSize(Budget->XLSFontSize());
    WriteBudgetSheet(Budget, *XLS);
    WriteAssumptionsSheet(Budget, *XLS);
    // The assumptions writer leaves sheet 2 active; this brings the budget back to the front.
    XLS->SetActiveSheet(1);
}

void TSimplifiedCostsBudgetTemplate::WriteBudgetSheet(TCostsBudget* Budget, TkrXLSEngine& XLS)
{
    constexpr int A = 1, B = 2, C = 3, D = 4, E = 5, F = 6, G = 7, H = 8;
    constexpr TXLSLineType Thin = xltThin, None = xltNone;
    const QString Amount = GetXLSAmountFormat();
    // An Excel format of four parts: positive, negative, zero and text. A zero shows as a pound
    // sign and a dash, unless the sheet hides zeroes.
    const QString Pounds = QStringLiteral("_-£* #,##0.00_-;-£* #,##0.00_-;_-£* \"-\"??_-;_-@_-");
    const TCostsBudgetExportOptions& P = Phrases(*this);
    TkrObjTokenData Data(Budget);
    // Evaluates to plain text, as a cell would show RTF codes literally.
    const auto Phrase = [&](const TExportPhrase* Ph) { return EvaluatePhrasePlain(this, Ph, &Data); };

    XLS.SetActiveSheet(1);
    kr::TWorksheet& Sheet = XLS.Workbook().Active();
    Sheet.SetHideGridLines(true);
    if (Budget->XLSHideZeroes())
        Sheet.SetHideZeros(true);
    XLS.DefaultColWidth(2340);
    XLS.ColWidth(A, 8384);
    for (int Col = B; Col <= H; ++Col)
        XLS.ColWidth(Col, 5056);
    // Mind the argument order: HMerge takes the row and then two columns, VMerge takes the column
    // and then two rows. Cell takes the column before the row.
    XLS.HMerge(1, A, H);
    XLS.HMerge(2, A, H);
    // Rows 3 to 5 are the title texts; row 6 is the Incurred heading, which spans the same three
    // columns.
    for (int Row = 3; Row <= 6; ++Row)
        XLS.HMerge(Row, B, D);
    XLS.HMerge(6, E, G);
    XLS.VMerge(A, 6, 7);
    XLS.VMerge(E, 3, 5);
    XLS.VMerge(H, 6, 7);

    XLS.Cell(A, 1, QStringLiteral("Simplified Costs Budget (Precedent Z)"), QString(), true, xhaCentre, xvaTop, None,
             White, QString(), 14, true, false);
    XLS.RowHeight(1, 450);
    XLS.Cell(A, 2,
             QStringLiteral("Simplified Costs Budget of ") + Phrase(P.PartyFiling()) + QStringLiteral(" dated ")
                 + Phrase(P.EstimateDate()),
             QString(), true, xhaCentre, xvaTop, None, SilverColour(), QString(), 0, true, false);

    // The title block.
    const struct
    {
        // Unlike the RTF title block, the amounts stay Currency and not strings, so the cells hold
        // numbers.
        const char* Label;
        QString Text;
        const char* Value;
        Currency Amount;
    } Title[] = {{"In the:", Phrase(P.Court()), "Claim", Budget->ValueOfClaim()},
                 {"Parties:", Budget->ShowAllParties() ? Budget->FullParties() : Budget->ShortParties(), "Counterclaim",
                  Budget->ValueOfCounterClaim()},
                 {"Claim number:", Phrase(P.CaseNo()), "Additional Claim", Budget->ValueOfAdditionalClaim()}};
    for (int r = 0; r < 3; ++r) {
        const int Row = 3 + r;
        XLS.Cell(A, Row, Q(Title[r].Label), QString(), false, xhaLeft, xvaTop, None, LabelColour(), QString(), 0, true,
                 false);
        XLS.Cell(B, Row, Title[r].Text, QString(), true, xhaLeft, xvaTop, None, White, QString(), 0, false, false);
        // A merged range shows its top-left cell, so the caption goes in row 3, and rows 4 and 5
        // get the fill without text.
        XLS.Cell(E, Row, r == 0 ? QStringLiteral("Value of Claim") : QString(), QString(), false, xhaLeft, xvaCentre,
                 None, LabelColour(), QString(), 0, r == 0, false);
        XLS.Cell(F, Row, Q(Title[r].Value), QString(), false, xhaLeft, xvaTop, None, White, QString(), 0, true, false);
        XLS.Cell(G, Row, Title[r].Amount.ToDouble(), Amount, false, xhaRight, xvaTop, None, White, QString(), 0, false,
                 false);
        // Allows 300 for each started run of 60 characters: 59 give 300, 60 give 600 and 130 give
        // 900. An empty text still gets one line. The height is worked out here because Excel does
        // not fit rows to merged cells.
        XLS.RowHeight(Row, int32_t(300 * (Title[r].Text.size() / 60 + 1)));
    }

    // The heading rows, shaded by column group.
    const auto GroupFill = [&](int Col) {
        return Col == A ? SilverColour() : Col <= D ? AmberColour() : Col <= G ? PaleYellowColour() : LabelColour();
    };
    const auto Edge = [](bool On) { return On ? xltThin : xltNone; };
    // Indexed by Col - 1. The empty entries are the cells covered by the Incurred and Estimated
    // merges; they are still written for their fill and borders.
    const QString Heads6[] = {QStringLiteral("Work done / to be done"), QStringLiteral("Incurred"), QString(),
                              QString(),
                              QStringLiteral("Estimated"), QString(), QString(), QStringLiteral("Total (£)")};
    for (int Col = A; Col <= H; ++Col) {
        // Each group is boxed: the outer columns ruled at their own sides.
        const bool Left = Col == A || Col == B || Col == E || Col == H;
        const bool Right = Col == A || Col == D || Col == G || Col == H;
        // Columns A and H run on into row 7 as one merged cell, so a line under row 6 would cut
        // through them.
        const bool Bottom = Col != A && Col != H;
        XLS.Cell(Col, 6, Heads6[Col - 1], QString(), true, xhaCentre, xvaCentre, Edge(Left), Edge(Right), Thin,
                 Edge(Bottom), GroupFill(Col), QString(), 0, !Heads6[Col - 1].isEmpty(), false);
        // Maps B, C, D to headings 0, 1, 2 and E, F, G to the same again. A must be ruled out
        // first, because its index would be -1.
        const QString Head7 = Col == A || Col == H ? QString() : Q(HeadingTexts[(Col - B) % 3]);
        XLS.Cell(Col, 7, Head7, QString(), true, xhaCentre, xvaCentre, Thin, GroupFill(Col), QString(), 0,
                 Col != A && Col != H, false);
    }

    // A figures row: the label, the six figures, their sum.
    const auto FiguresRow = [&](int Row, const QString& Label, const std::array<Currency, 6>& Figures,
                                const QString& Notes) {
        XLS.Cell(A, Row, Label, QString(), true, xhaLeft, xvaTop, Thin, White, QString(), 0, true, false, Notes);
        for (int k = 0; k < 6; ++k)
            XLS.Cell(B + k, Row, Figures[size_t(k)].ToDouble(), Amount, true, xhaRight, xvaBottom, Thin, White,
                     QString(), 0, false, false);
        // Row 8 gets =SUM(B8:G8). The sum worked out here is handed over with the formula, so the
        // two must cover the same figures.
        XLS.Formula(H, Row, QStringLiteral("=SUM(B%1:G%1)").arg(Row), Sum(Figures).ToDouble(), Amount, true,
                    xhaRight, xvaTop, Thin, White, QString(), 0, false, false);
    };
    // Rows 1 to 7 are the titles and headings. The number is kept because the grand total's range
    // starts from it.
    FFirstPhaseRow = 8;
    int Row = FFirstPhaseRow;
    // Six figures and, at index 6, the row totals. Column B reads index 0 and column H index 6.
    std::array<Currency, 7> Grand{};
    const auto AddToGrand = [&](const std::array<Currency, 6>& Figures) {
        for (size_t k = 0; k < 6; ++k)
            Grand[k] += Figures[k];
        Grand[6] += Sum(Figures);
    };
    for (TCostsBudgetPart* Part : PhaseRows(Budget)) {
        TkrObjTokenData PartData(Part);
        // The order has to follow FigureNames: these values are placed by position under the same
        // headings, and the two summed rows below are fetched by those names.
        const std::array<Currency, 6> Figures{Part->IncurredCounsel(),   Part->IncurredNonCounselDisbs(),
                                              Part->IncurredProfit(),    Part->AnticipatedCounsel(),
                                              Part->AnticipatedNonCounselDisbs(), Part->AnticipatedProfit()};
        FiguresRow(Row++, EvaluatePhrasePlain(this, P.PartPhase(), &PartData), Figures,
                   PlainNotes(*Part));
        AddToGrand(Figures);
    }
    // An empty row between the blocks. It falls inside the grand total's range but adds nothing to
    // it.
    XLS.HMerge(Row++, A, H);
    TCostsBudgetSchedules* S = Budget->Schedules();
    for (const auto& [Label, Kind] : {std::pair{QStringLiteral("Interim Applications"), bptInterimApp},
                                      std::pair{QStringLiteral("Contingencies"), bptContingent}}) {
        std::array<Currency, 6> Figures;
        for (size_t k = 0; k < 6; ++k)
            Figures[k] = S->PhaseKindFigure(Kind, QString::fromLatin1(FigureNames[k]));
        FiguresRow(Row++, Label, Figures, QString());
        AddToGrand(Figures);
    }
    XLS.HMerge(Row++, A, H);
    const int GrandRow = Row++;
    XLS.Cell(A, GrandRow, Q(GrandTotalLabel), QString(), true, xhaLeft, xvaTop, Thin, White, QString(), 0, true, false);
    for (int Col = B; Col <= H; ++Col) {
        const QString X = ColumnLetter(Col);
        // With ten phases the rows are 8 to 17, a gap at 18, interim applications at 19,
        // contingencies at 20, a gap at 21 and the grand total at 22, so column B gets
        // =SUM(B8:B21). Without phases the range is still valid: the total is at row 12 and sums
        // rows 8 to 11. Column H adds up the row totals.
        XLS.Formula(Col, GrandRow, QStringLiteral("=SUM(%1%2:%1%3)").arg(X).arg(FFirstPhaseRow).arg(GrandRow - 1),
                    Grand[size_t(Col - B)].ToDouble(), Amount, true, xhaRight, xvaBottom, Thin, White, QString(), 0,
                    true, false);
    }
    const int Exclusions = Row++;
    // The sentence is built as RTF for the other export, so it is turned into plain text here.
    XLS.Cell(A, Exclusions, RTFToHTML(ExclusionsSentence(Budget), false), QString(), true, xhaLeft, xvaTop, None,
             White, QString(), 0, false, false);
    XLS.HMerge(Exclusions, A, H);
    XLS.RowHeight(Exclusions, 585);

    // The approved budget (typed in by hand), the budget costs and the total.
    const int Approved = Row++, Costs = Row++, Total = Row++;
    const auto Label = [&](int At, const QString& Text) {
        XLS.Cell(A, At, Text, QString(), true, xhaLeft, xvaTop, Thin, SilverColour(), QString(), 0, false, false);
    };
    Label(Approved, QStringLiteral("Approved budget"));
    for (int Col = B; Col <= G; ++Col)
        XLS.Cell(Col, Approved, QString(), QString(), true, xhaLeft, xvaTop, Thin, SilverColour(), QString(), 0, false,
                 false);
    // A zero stands in the cell until a figure is typed, so the two formulas below have a number
    // to work on.
    XLS.Cell(H, Approved, 0.0, Pounds, true, xhaLeft, xvaTop, Thin, White, QString(), 0, false, false);
    // Stays 0 when the costs are a formula, which agrees with an approved budget of zero; the
    // Total row hands this value over with its own formula.
    double CostsValue = 0;
    for (const auto& [At, Text] :
         {std::pair{Costs, QStringLiteral("Budget costs")}, std::pair{Total, QStringLiteral("Total")}}) {
        Label(At, Text);
        // Columns B to G are merged into one cell, so the left line belongs to B, the right one to
        // G, and none is drawn between.
        for (int Col = B; Col <= G; ++Col)
            XLS.Cell(Col, At, QString(), QString(), true, xhaLeft, xvaTop, Edge(Col == B), Edge(Col == G), Thin, Thin,
                     SilverColour(), QString(), 0, false, false);
        XLS.HMerge(At, B, G);
    }
    if (Budget->IncludeBudgetPercentageCosts()) {
        CostsValue = (S->BudgetCosts() + S->BudgetProcedureCosts()).ToDouble();
        XLS.Cell(H, Costs, CostsValue, Pounds, true, xhaLeft, xvaTop, Thin, White, QString(), 0, false, false);
    } else {
        // Nothing while no approved budget is typed in; then the larger of
        // 1 % of it and 1,000, plus 2 % of it.
        const QString a = QString::number(Approved);
        // An approved 150,000 gives 1,500 + 3,000 = 4,500. For 50,000 the 1 % is just 500, so the
        // minimum applies: 1,000 + 1,000 = 2,000. The value handed over is 0.0 because the
        // approved cell starts at zero.
        XLS.Formula(H, Costs,
                    QStringLiteral("=(IF(H%1>0,Max(H%1*0.01, 1000),0))+(H%1*0.02)").arg(a), 0.0, Pounds, true,
                    xhaLeft, xvaTop, Thin, White, QString(), 0, false, false);
    }
    // In the ten-phase case the approved budget is row 24 and the costs row 25, giving
    // =Sum(H24:H25). The range relies on those two rows being next to each other.
    XLS.Formula(H, Total, QStringLiteral("=Sum(H%1:H%2)").arg(Approved).arg(Costs), CostsValue, Pounds, true,
                xhaLeft, xvaTop, Thin, White, QString(), 0, false, false);

    // The statement of truth.
    const auto Text = [&](int At, const QString& T, bool Bold, bool Italic) {
        XLS.Cell(A, At, T, QString(), true, xhaLeft, xvaTop, None, White, QString(), 0, Bold, Italic);
    };
    const int Statement = Row++;
    Text(Statement, QStringLiteral("Statement of Truth"), true, false);
    // Stops at C, because D holds the word "dated" in the same row.
    XLS.HMerge(Statement, A, C);
    XLS.Cell(D, Statement, QStringLiteral("dated"), QString(), true, xhaLeft, xvaTop, None, White, QString(), 0, true,
             false);
    const int Truth = Row++;
    Text(Truth, Q(StatementText), false, true);
    XLS.HMerge(Truth, A, H);
    const int Signed = Row++;
    Text(Signed, QStringLiteral("Signed"), false, false);
    XLS.HMerge(Signed, A, H);
    XLS.RowHeight(Signed, 585);
    const int Position = Row++;
    Text(Position, QStringLiteral("Position:"), false, false);
    XLS.RowHeight(Position, 585);
    // Leaves three empty rows between the signature block and the program's line.
    const int Produced = Position + 4;
    Text(Produced, kr::AppID(), false, false);
    XLS.HMerge(Produced, A, H);

    kr::TXLPageSetup& Page = Sheet.PageSetup();
    Sheet.SetHideGridLines(true);
    Page.Landscape = true;
    Page.PaperSize = 9;
    // At the budget page's scale of 76 % columns A to H are wider than A4
    // landscape and column H would print on a page of its own: the sheet
    // is fitted one page wide, as its page break after column H means.
    Page.FitToPage = true;
    Page.PagesWide = 1;
    // Zero leaves the number of pages down open, so a long budget runs on to further pages and is
    // not shrunk to fit one.
    Page.PagesTall = 0;
    // Breaks are given by the first column or row beyond the printed area: column 9 here, and the
    // row after the program's line below.
    Sheet.AddColumnBreak(H + 1);
    Sheet.AddRowBreak(Produced + 1);
}

void TSimplifiedCostsBudgetTemplate::WriteAssumptionsSheet(TCostsBudget* Budget, TkrXLSEngine& XLS)
{
    constexpr int A = 1, B = 2;
    const TCostsBudgetExportOptions& P = Phrases(*this);
    // Cells go to the active sheet, so this has to come before the first of them.
    XLS.SetActiveSheet(2);
    kr::TWorksheet& Sheet = XLS.Workbook().Active();
    if (Budget->XLSHideZeroes())
        Sheet.SetHideZeros(true);
    XLS.DefaultColWidth(2340);
    XLS.ColWidth(A, 6336);
    XLS.ColWidth(B, 25792);
    XLS.HMerge(1, A, B);
    XLS.Cell(A, 1, QStringLiteral("Assumptions"), QString(), true, xhaCentre, xvaTop, xltNone, SilverColour(),
             QString(), 18, true, false);
    XLS.RowHeight(1, 600);
    int Row = 2;
    // Row is shared by reference and moves on with each entry, so it always names the next free
    // row. Line breaks are evened out in the assumptions text, not in the label.
    const auto Entry = [&](const QString& Label, const QString& Text) {
        XLS.Cell(A, Row, Label, QString(), true, xhaLeft, xvaTop, xltThin, White, QString(), 0, true, false);
        XLS.Cell(B, Row, CellText(Text), QString(), true, xhaLeft, xvaTop, xltThin, White, QString(), 0, false, false);
        ++Row;
    };
    Entry(QStringLiteral("Hourly Rates (Solicitor & Counsel)"), Budget->HourlyRateAssumptions());
    for (TCostsBudgetPart* Part : PhaseRows(Budget)) {
        TkrObjTokenData PartData(Part);
        Entry(EvaluatePhrasePlain(this, P.PartPhase(), &PartData), Part->Assumptions());
    }
    TCostsBudgetSchedules* S = Budget->Schedules();
    Entry(QStringLiteral("Interim Applications"), S->InterimAppAssumptions());
    Entry(QStringLiteral("Contingencies"), S->ContingencyAssumptions());

    kr::TXLPageSetup& Page = Sheet.PageSetup();
    Sheet.SetHideGridLines(true);
    Page.Landscape = true;
    Page.PaperSize = 9;
    Sheet.AddColumnBreak(B + 1);
    // Row is now the first one after the entries: with ten phases the last entry is in row 14 and
    // the break is set at 15.
    Sheet.AddRowBreak(Row);
}

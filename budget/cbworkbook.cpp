// The sheets of the Precedent H workbook: "Breakdown" (one block of four
// columns per phase, label columns at the left of each printed page, the
// expert report fee summary beside the Expert Reports phase), the summary
// sheet ("Summary" over the breakdown, or "Precedent H" with the figures
// themselves), the "Addendum" sheet and the pass over the discussion
// sheets.
//
// Every formula carries as its cached result what the sheet itself would
// compute: the writers read the values already on the sheet rather than
// the model's rounded figures, so a viewer that does not recalculate shows
// what one that does would. A range that would hold no row is written as
// the number 0, so no formula of the workbook takes in its own cell.
#include "budget/cbrows.h"
#include "budget/cbtemplatev3.h"

#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "budget/costsbudgetschitem.h"
#include "core/framework/appnames.h"
#include "core/framework/cells.h"
#include "core/framework/textconvert.h"
#include "core/framework/tokens.h"
#include "export/billmodel/ebilltemplates.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "writers/xlsengine.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace kr::cbrows;

namespace {

const QString AmountFmt = QStringLiteral("#,##0.00");
const QString HoursFmt = QStringLiteral("0.00");
// The sections between semicolons format positive, negative, zero and text values in turn. A zero
// shows as a pound sign and a dash rather than 0.00, unless the sheet hides its zeros.
const QString CurrencyFmt = QStringLiteral("_-£* #,##0.00_-;-£* #,##0.00_-;_-£* \"-\"??_-;_-@_-");

// Writes the Breakdown sheet from left to right, one block per TCostsBudgetPart, keeping its place
// in Col and Row. The rows of a block come from the schedules' shared lists and the budget's
// options, not from the part, so a given line sits in the same row in every block. Repeated
// labels, rate references to column C and shared row heights depend on that. Formulas take their
// cached results from cells already written, so inputs go in before totals. Col and LineNo are not
// reset, so one object serves one Write().
class TBreakdownWriter
{
public:
    // Budget.Schedules() is dereferenced here without a test, so the budget must already have its
    // schedules. The writer keeps references to the template and the budget, and both must outlive
    // it.
    TBreakdownWriter(TCostsBudgetTemplatev3& T, TCostsBudget& Budget, TkrXLSEngine& XLS, bool StandAloneSummary)
        : T(T), Budget(Budget), S(*Budget.Schedules()), Sheet(XLS), StandAloneSummary(StandAloneSummary)
    {
    }
    void Write();

private:
    // --- Columns of the current block
    int Inc() const { return Col; }
    int Hrs() const { return Col + 1; }
    int Est() const { return Col + 2; }
    int Tot() const { return Col + 3; }
    // Col starts at 1 and moves on 3 for label columns, so it is 4 with Labels set only when the
    // very first block has labels. Later blocks start further right. Line numbers are given out,
    // and label values written, in that block alone.
    bool FirstLabels() const { return Labels && Col == 4; }

    // --- Label cells: values in the first label block, "=A"/"=B"/"=C" of
    // the row in a repeated one.
    void Label(int Which, int Row, const kr::TXLValue& Value, const TLook& K, const QString& Notes = QString())
    {
        // Without label columns the three cells left of Col belong to the previous block, so
        // nothing may be written there.
        if (!Labels)
            return;
        // Which runs from 0 to 2 for number, description and rate. With Col at 15 the three labels
        // go in columns 12, 13 and 14.
        const int At = Col - 3 + Which;
        if (FirstLabels()) {
            Sheet.Put(At, Row, Value, K, Notes);
            return;
        }
        static const char* const Letters[] = {"A", "B", "C"};
        const int First = 1 + Which;
        // The formula refers to the first label block and its cached result is read from there, so
        // that block must have written this row already. A description changed in column B then
        // shows on the later pages too.
        Sheet.PutText(At, Row, u'=' + QString::fromLatin1(Letters[Which]) + QString::number(Row),
                      Sheet.Echo(First, Row), K);
    }
    // The line number for a numbered row (0 outside the first label
    // block, where numbers are not counted).
    int Number(bool Advance = true)
    {
        // Repeated labels refer to column A, so the 0 returned here is not shown. Counting again
        // for them would push the numbers quoted in the total rows out of step.
        if (!FirstLabels())
            return 0;
        const int n = LineNo;
        if (Advance)
            ++LineNo;
        return n;
    }
    // Joins the description and rate cells of a row that has no rate. It does not test Labels
    // itself, so call it only where Labels is set; otherwise it would merge cells of the block
    // before.
    void MergeLabels(int Row) { Sheet.XLS.HMerge(Row, Col - 2, Col - 1); }

    void PageHeading(int32_t Key);
    void Block();
    void ColumnHeadings();
    void SectionHeading(const QString& Title);
    void FeeEarnerRow(TCostsBudgetSchItem* L);
    void ExpertRow(TCostsBudgetSchItem& L);
    void CounselRow(TCostsBudgetSchItem* L);
    void SubtotalRow(const QString& Title, int First, int Last, int& Marker);
    void SubtotalCells(int Row, int First, int Last);
    // Court fees or other disbursements; NumberMarker keeps its line
    // number in the first label block.
    void FeeRow(const QString& Title, Currency Incurred, Currency Anticipated, int& Marker, int* NumberMarker);
    void TotalDisbursementsRow();
    void TotalDisbursementsCells();
    void TotalRow();
    void TotalCells();
    void AssumptionRows();
    void Filler();
    void ExpertSummary();
    // inc + est into tot of the row.
    void RowTotal(int Row)
    {
        // Both cells must be written before this runs, because the sum's cached result is taken
        // from them. Whoever changes either cell later must call RowTotal again.
        Sheet.Put(Tot(), Row, TSheetCells::Plus({Sheet.Ref(Inc(), Row), Sheet.Ref(Est(), Row)}), TotalCell());
    }
    TLook IncurredCell() const
    {
        // The Md line on the left marks the edge of the block, as the one on the right does in
        // TotalCell(). Phase chooses the fill, so it must be set before a row is written.
        return Look(xhaRight, T.CellVAlign(), Md, Th, Th, Th, T.IncurredColour(Phase), AmountFmt);
    }
    TLook TotalCell() const { return Look(xhaRight, T.CellVAlign(), Th, Md, Th, Th, T.HighlightColour(), AmountFmt); }
    TLook EstimateCell(const QString& Format = AmountFmt) const
    {
        return Box(xhaRight, T.CellVAlign(), Th, T.EstimatedColour(Phase), Format);
    }
    TLook RateLabel() const { return Look(xhaLeft, xvaTop, Th, Md, Th, Th); }

    TCostsBudgetTemplatev3& T;
    TCostsBudget& Budget;
    TCostsBudgetSchedules& S;
    TSheetCells Sheet;
    // When true the expert summary has its own page heading and a page break after it; when false
    // it follows the phase's block with neither.
    const bool StandAloneSummary;
    // Filled once by Write(). PageHeading() uses these texts as the cached results of its
    // references to the Summary sheet.
    THeadTexts Head;

    // --- Writer state
    int Col = 1;
    // The next row to write. Rows 1 to 4 hold the page heading, so a block starts at row 5.
    int Row = 5;
    int LineNo = 1;
    // How many parts with a phase of 1000 or more have been met so far, the current one included.
    // The layout hooks get it as their index, so the first such part has index 1.
    int Contingent = 0;
    bool Labels = false;
    // The last column of each printed page, in the order the pages are laid out. Write() turns
    // them into breaks at the end.
    std::vector<int> Breaks;
    // Height of the assumptions text row, or -1 to leave the row's height alone.
    int AssumptionsHeight = -1;
    TCostsBudgetPart* Part = nullptr;
    int32_t Phase = 0;
    // Row markers of the current block.
    int FirstFee = 0, LastFee = 0, TimeRow = 0, FirstExpert = 0, LastExpert = 0, ExpertSub = 0;
    int FirstCounsel = 0, LastCounsel = 0, CounselSub = 0, CourtRow = 0, OtherRow = 0, DisbsRow = 0;
    // These markers are overwritten by each block. ExpertSummary() reads them for the block just
    // written, so it has to run before the next Block().
    int TotalRowNo = 0, AssumptionsRow = 0;
    // Line-number markers of the first label block.
    int TimeNo = 0, FirstExpertNo = 0, OtherNo = 0, DisbsNo = 0;
    // The Expert Reports block's first expert row.
    bool AnchorSet = false;
    // Where the expert summary feeds its sub totals back: the row, and the incurred and estimated
    // columns. They mean something only while AnchorSet is true.
    int AnchorRow = 0, AnchorInc = 0, AnchorEst = 0;
};

// Writes rows 1 to 4 at the top of a printed page. Key selects the width and the label through the
// template's hooks, and 91 stands for the expert summary page rather than a phase. In the wide
// layouts 91 gives 6 columns, the width of the summary, and other keys give 8, which is two phases
// of 4.
void TBreakdownWriter::PageHeading(int32_t Key)
{
    // The label columns get their widths here, not in ColumnHeadings(), so a block with labels
    // relies on being the first on its page to have them set.
    if (Labels) {
        Sheet.XLS.ColWidth(Col - 3, T.DetailNumberWidth());
        Sheet.XLS.ColWidth(Col - 2, T.DetailDescriptionWidth());
        Sheet.XLS.ColWidth(Col - 1, T.DetailRateWidth());
        const char* const Texts[] = {"", "Court:", "Parties:", "Claim number:"};
        for (int r = 1; r <= 4; ++r) {
            Sheet.XLS.HMerge(r, Col - 3, Col - 1);
            if (r > 1)
                Sheet.Put(Col - 3, r, QString::fromLatin1(Texts[r - 1]),
                          Look(xhaLeft, xvaTop, No, No, No, No, T.HighlightColour()));
        }
    }
    // With Col at 4 and 8 heading columns, the merge runs from column 4 to column 11.
    const int Last = Col + T.PageHeadingColumns(Key) - 1;
    for (int r = 1; r <= 4; ++r)
        Sheet.XLS.HMerge(r, Col, Last);
    Sheet.Put(Col, 1, T.PageLabel(Key, Contingent), Look(xhaRight, xvaTop, No, No, No, No));
    const QString* Texts[] = {&Head.Court, &Head.Parties, &Head.CaseNo};
    // A reference to an empty cell gives 0.
    for (int r = 2; r <= 4; ++r)
        Sheet.PutText(Col, r, QStringLiteral("='Summary'!B") + QString::number(r),
                      Texts[r - 2]->isEmpty() ? kr::TXLValue(0) : kr::TXLValue(*Texts[r - 2]),
                      Look(xhaLeft, xvaTop, No, No, No, No, T.HighlightColour()));
}

// Writes the three heading rows and leaves Row on the first row under them, which is row 8 for a
// block started at row 5.
void TBreakdownWriter::ColumnHeadings()
{
    const int r = Row;
    Sheet.XLS.ColWidth(Inc(), T.IncurredWidth());
    Sheet.XLS.ColWidth(Hrs(), T.HoursWidth());
    Sheet.XLS.ColWidth(Est(), T.EstimatedWidth());
    Sheet.XLS.ColWidth(Tot(), T.TotalWidth());
    if (Labels) {
        // A row's height applies across the whole sheet, so it is enough to set it with the first
        // label block.
        if (FirstLabels()) {
            Sheet.XLS.RowHeight(r, 585);
            Sheet.XLS.RowHeight(r + 1, 585);
        }
        const TLook Blank = Box(xhaLeft, xvaTop, Th);
        const TLook Rate = Look(xhaCentre, xvaCentre, Th, Md, Th, Th);
        for (int i = 0; i < 3; ++i) {
            Label(0, r + i, QString(), Blank);
            Label(1, r + i, QString(), Blank);
            Label(2, r + i, i == 0 ? QStringLiteral("RATE (per hour)") : QString(), Rate);
        }
        Sheet.XLS.VMerge(Col - 3, r, r + 1);
        Sheet.XLS.VMerge(Col - 2, r, r + 1);
        Sheet.XLS.VMerge(Col - 1, r, r + 2);
    }
    const auto H = [&](int C, int At, const QString& Text, TXLSLineType L, TXLSLineType R, TXLSLineType Tp,
                       TXLSLineType B) { Sheet.Put(C, At, Text, Look(xhaCentre, xvaCentre, L, R, Tp, B, SheetWhite, {}, true)); };
    // The phase name goes in the first cell of the merge and the other three are still written,
    // because each cell under a merge carries its own part of the border. The same holds for the
    // two-cell merges below.
    H(Inc(), r, Part->PhaseStr(), Md, No, Md, Md);
    H(Hrs(), r, QString(), No, No, Md, Md);
    H(Est(), r, QString(), No, No, Md, Md);
    H(Tot(), r, QString(), No, Md, Md, Md);
    H(Inc(), r + 1, QStringLiteral("Incurred Costs"), Md, Th, Md, Th);
    H(Hrs(), r + 1, QStringLiteral("Estimated Costs"), Th, No, Md, Th);
    H(Est(), r + 1, QString(), No, Th, Md, Th);
    H(Tot(), r + 1, QStringLiteral("TOTAL"), Th, Md, Md, No);
    H(Inc(), r + 2, QStringLiteral("£"), Md, Th, Th, Md);
    H(Hrs(), r + 2, QStringLiteral("Hours"), Th, Th, Th, Md);
    H(Est(), r + 2, QStringLiteral("£"), Th, Th, Th, Md);
    H(Tot(), r + 2, QString(), Th, Md, No, Md);
    Sheet.XLS.HMerge(r, Inc(), Tot());
    Sheet.XLS.HMerge(r + 1, Hrs(), Est());
    Sheet.XLS.VMerge(Tot(), r + 1, r + 2);
    Row += 3;
}

void TBreakdownWriter::SectionHeading(const QString& Title)
{
    const TColor Light = T.LightShading();
    if (Labels) {
        Label(0, Row, QString(), Box(xhaLeft, xvaTop, Th, Light));
        TLook Desc = Box(xhaLeft, xvaBottom, Th, Light, {}, true);
        // A long section title stays on one line instead of wrapping and making the row taller.
        Desc.Wrap = false;
        Label(1, Row, Title, Desc);
        Label(2, Row, QString(), Look(xhaLeft, xvaTop, Th, Md, Th, Th, Light));
        MergeLabels(Row);
    }
    Sheet.Put(Inc(), Row, QString(), Look(xhaLeft, xvaTop, Md, No, Th, Th, Light));
    Sheet.Put(Hrs(), Row, QString(), Look(xhaLeft, xvaTop, No, No, Th, Th, Light));
    Sheet.Put(Est(), Row, QString(), Look(xhaLeft, xvaTop, No, No, Th, Th, Light));
    Sheet.Put(Tot(), Row, QString(), Look(xhaLeft, xvaTop, No, Md, Th, Th, Light));
    ++Row;
}

// Writes one fee earner category, or a blank row when L is null. A category with both hourly work
// and lump sums takes two rows, hours first and lump sum under them. That choice is made from the
// schedules and not from this part, so a phase without such work still uses two rows and stays
// level with the other blocks.
void TBreakdownWriter::FeeEarnerRow(TCostsBudgetSchItem* L)
{
    const int r = Row;
    const bool TwoRow = L && S.CategoryHasAnticipatedLumpSumsAndHourlyInPart(L);
    // Null when this phase has no line for the category. The incurred and hours cells are then
    // left empty, but the row and its formulas are still written.
    TCostsBudgetSchItem* P = L ? Part->PartCatFromSchCat(L) : nullptr;
    const TLook Rate = Look(xhaRight, xvaTop, Th, Md, Th, Th, T.EditableCellColour(), AmountFmt);
    if (Labels) {
        Label(0, r, Number(), Box(xhaCentre, xvaTop, Th));
        Label(1, r, L ? L->CategoryName() : QString(), Box(xhaLeft, xvaTop, Th), L ? L->Notes().join(u'\n') : QString());
        Label(2, r, L ? kr::TXLValue(Money(L->Rate())) : kr::TXLValue(QString()), Rate);
    }
    const TLook HoursLook = Box(xhaRight, T.CellVAlign(), Th, T.EstimatedColour(Phase), HoursFmt);
    Sheet.Put(Inc(), r, P ? kr::TXLValue(Money(P->Profit())) : kr::TXLValue(), IncurredCell());
    // A category whose work in this phase is a lump sum alone has no hours to multiply, so the sum
    // is written as a plain figure. Two-row categories are left out because their lump sum goes in
    // the second row.
    const bool LumpSum = !TwoRow && P && P->HasAnticipatedLumpSums();
    if (LumpSum) {
        Sheet.Put(Hrs(), r, QString(), HoursLook);
        Sheet.Put(Est(), r, Money(P->AnticipatedLumpSum()), EstimateCell(HoursFmt));
    } else {
        Sheet.Put(Hrs(), r, P ? kr::TXLValue(P->AnticipatedHours()) : kr::TXLValue(), HoursLook);
        // The rate comes from column C of the first label block whichever block this is, and the
        // hours from the cell written just above. Both must be on the sheet before the product is
        // worked out.
        const TFx Rate = Sheet.Ref(3, r), Hours = Sheet.Ref(Hrs(), r);
        // The hours at the rate rounded to the penny, as the line's amount
        // is; the line that carries the pence its phase's rounding leaves
        // states its amount.
        const double Product = Rate.Value * Hours.Value;
        // std::round takes halves away from zero. For example, 185.50 at 2.25 hours is 417.375, or
        // 41737.5 pence, which becomes 41738 and so 417.38.
        const double Rounded = std::round(Product * 100.0) / 100.0;
        // Compared as Currency, so binary fractions cannot make equal amounts look different. If
        // the model holds 417.37 where the product rounds to 417.38, the cell states 417.37 and
        // the sheet agrees with the model, but that cell no longer follows a change of hours or
        // rate.
        if (P && Currency::FromDouble(Rounded) != P->AnticipatedAmount())
            Sheet.Put(Est(), r, Money(P->AnticipatedAmount()), EstimateCell());
        else
            Sheet.Put(Est(), r, TFx{QStringLiteral("ROUND(%1*%2,2)").arg(Rate.Text, Hours.Text), Rounded},
                      EstimateCell());
    }
    RowTotal(r);
    ++Row;
    if (!TwoRow)
        return;
    // The second row holds the lump sum alone. Its label cells are blank and are merged with those
    // above, so the category shows one number, one name and one rate.
    const int r2 = Row;
    if (Labels) {
        Label(0, r2, QString(), Box(xhaLeft, xvaTop, Th));
        Label(1, r2, QString(), Box(xhaLeft, xvaTop, Th));
        Label(2, r2, QString(), Rate);
        for (int i = 0; i < 3; ++i)
            Sheet.XLS.VMerge(Col - 3 + i, r, r2);
    }
    Sheet.Put(Inc(), r2, kr::TXLValue(), IncurredCell());
    Sheet.Put(Hrs(), r2, kr::TXLValue(), HoursLook);
    Sheet.Put(Est(), r2, P ? kr::TXLValue(Money(P->AnticipatedLumpSum())) : kr::TXLValue(), EstimateCell(HoursFmt));
    RowTotal(r2);
    ++Row;
}

// Writes one expert line of the schedules. A phase with no matching line gets empty amounts, and
// the row still takes its place.
void TBreakdownWriter::ExpertRow(TCostsBudgetSchItem& L)
{
    const int r = Row;
    TCostsBudgetSchItem* P = Part->PartExpertFromSchExpert(&L);
    if (Labels) {
        Label(0, r, Number(), Box(xhaCentre, xvaTop, Th));
        Label(1, r, L.Payee(), Box(xhaLeft, xvaTop, Th));
        Label(2, r, QString(), Look(xhaRight, T.CellVAlign(), Th, Md, Th, Th, T.EditableCellColour(), AmountFmt));
    }
    Sheet.Put(Inc(), r, P ? kr::TXLValue(Money(P->Expert())) : kr::TXLValue(), IncurredCell());
    Sheet.Put(Hrs(), r, kr::TXLValue(), Box(xhaRight, T.CellVAlign(), Th, T.EstimatedColour(Phase), HoursFmt));
    Sheet.Put(Est(), r, P ? kr::TXLValue(Money(P->AnticipatedExpert())) : kr::TXLValue(), EstimateCell());
    RowTotal(r);
    // Remembers the first expert row of phase 90, whose amounts ExpertSummary() later replaces
    // with references to its sub totals. Further expert rows keep the figures written here.
    if (Phase == 90 && !AnchorSet) {
        AnchorSet = true;
        AnchorRow = r;
        AnchorInc = Inc();
        AnchorEst = Est();
    }
    ++Row;
}

// Writes one counsel line. A null L gives a blank row, which Block() uses to fill the section up
// to its least size; that row still takes a line number.
void TBreakdownWriter::CounselRow(TCostsBudgetSchItem* L)
{
    const int r = Row;
    TCostsBudgetSchItem* P = L ? Part->PartCounselFromSchCounsel(L) : nullptr;
    if (Labels) {
        Label(0, r, Number(), Box(xhaCentre, xvaTop, Th));
        Label(1, r, L ? L->Description() : QString(), Box(xhaLeft, xvaTop, Th), L ? L->Notes().join(u'\n') : QString());
        Label(2, r, L ? kr::TXLValue(Money(L->Rate())) : kr::TXLValue(QString()),
              Look(xhaRight, T.CellVAlign(), Th, Md, Th, Th, T.EditableCellColour(), AmountFmt));
    }
    Sheet.Put(Inc(), r, P ? kr::TXLValue(Money(P->Counsel())) : kr::TXLValue(), IncurredCell());
    Sheet.Put(Hrs(), r, kr::TXLValue(), Box(xhaRight, T.CellVAlign(), Th, T.EstimatedColour(Phase), HoursFmt));
    // A counsel line split into time and fixed fees has one row here: both
    // halves go in it.
    Sheet.Put(Est(), r,
              P ? kr::TXLValue(Money(P->AnticipatedCounsel() + P->AnticipatedCounsel2())) : kr::TXLValue(),
              EstimateCell());
    RowTotal(r);
    ++Row;
}

// Writes the figures of a sub total row without touching Row or the labels, so ExpertSummary() can
// call it again for a row already written. The columns come from Col, which must be the block's
// own. When Last is below First, as with no experts, the sums become the number 0.
void TBreakdownWriter::SubtotalCells(int At, int First, int Last)
{
    Sheet.Put(Inc(), At, Sheet.Sum(Inc(), First, Last),
              Look(xhaRight, xvaBottom, Md, Th, Th, Th, T.IncurredColour(Phase), AmountFmt, true));
    Sheet.Put(Hrs(), At, QString(), Box(xhaLeft, xvaTop, Th, T.EstimatedColour(Phase)));
    Sheet.Put(Est(), At, Sheet.Sum(Est(), First, Last),
              Box(xhaRight, xvaBottom, Th, T.EstimatedColour(Phase), AmountFmt, true));
    Sheet.Put(Tot(), At, Sheet.Sum(Tot(), First, Last),
              Look(xhaRight, xvaBottom, Th, Md, Th, Th, T.HighlightColour(), AmountFmt, true));
}

void TBreakdownWriter::SubtotalRow(const QString& Title, int First, int Last, int& Marker)
{
    // Keeps the row in the caller's marker before Row moves on. TotalDisbursementsCells() then
    // refers to that row instead of adding up the lines again.
    Marker = Row;
    if (Labels) {
        Label(0, Row, Number(), Box(xhaCentre, xvaTop, Th));
        Label(1, Row, Title, Box(xhaLeft, xvaTop, Th, SheetWhite, {}, true));
        Label(2, Row, QString(), RateLabel());
        MergeLabels(Row);
    }
    SubtotalCells(Row, First, Last);
    ++Row;
}

void TBreakdownWriter::FeeRow(const QString& Title, Currency Incurred, Currency Anticipated, int& Marker,
                              int* NumberMarker)
{
    Marker = Row;
    if (Labels) {
        const int n = Number();
        // Kept from the first label block alone, since Number() gives 0 elsewhere and would wipe
        // out the number the Total Disbursements label quotes.
        if (NumberMarker && FirstLabels())
            *NumberMarker = n;
        Label(0, Row, n, Box(xhaCentre, xvaTop, Th));
        Label(1, Row, Title, Box(xhaLeft, xvaTop, Th, SheetWhite, {}, true));
        Label(2, Row, QString(), RateLabel());
    }
    Sheet.Put(Inc(), Row, Money(Incurred), IncurredCell());
    Sheet.Put(Hrs(), Row, QString(), Box(xhaLeft, xvaTop, Th, T.EstimatedColour(Phase)));
    Sheet.Put(Est(), Row, Money(Anticipated), EstimateCell());
    RowTotal(Row);
    ++Row;
}

// Adds experts, counsel and the two fee rows for the incurred, estimated and total columns. It
// uses only markers and Col, so it can be run again once the expert summary has changed the cells
// above.
void TBreakdownWriter::TotalDisbursementsCells()
{
    const bool ES = Budget.ExpertSubTotals(), CS = Budget.CounselSubTotals();
    const TColor Fills[] = {T.IncurredColour(Phase), T.EstimatedColour(Phase), T.HighlightColour()};
    const int Cols[] = {Inc(), Est(), Tot()};
    for (int i = 0; i < 3; ++i) {
        const int X = Cols[i];
        const TFx Fees = Sheet.Sum(X, CourtRow, OtherRow);
        const TFx Experts = ES ? Sheet.Ref(X, ExpertSub) : Sheet.Sum(X, FirstExpert, LastExpert);
        const TFx Counsel = CS ? Sheet.Ref(X, CounselSub) : Sheet.Sum(X, FirstCounsel, LastCounsel);
        // Without sub totals one range from the first expert row to Other Disbursements covers
        // everything, and the blank amounts in the counsel heading row add nothing. With a sub
        // total row inside that range its lines would count twice: experts of 300 and 200 with
        // their 500 would give 1,000. The parts are then added separately, taking the sub total
        // row where there is one and the lines where there is none.
        const TFx F = !ES && !CS ? Sheet.Sum(X, FirstExpert, OtherRow) : TSheetCells::Plus({Experts, Counsel, Fees});
        Sheet.Put(X, DisbsRow, F, Box(xhaRight, xvaBottom, Md, Fills[i], AmountFmt, true));
    }
    Sheet.Put(Hrs(), DisbsRow, QString(), Box(xhaLeft, xvaTop, Md, T.EstimatedColour(Phase), {}, true));
}

void TBreakdownWriter::TotalDisbursementsRow()
{
    DisbsRow = Row;
    if (Labels) {
        const int n = Number();
        if (FirstLabels())
            DisbsNo = n;
        Label(0, Row, n, Box(xhaCentre, xvaTop, Th));
        Label(1, Row,
              QStringLiteral("Total Disbursements (%1 to %2)").arg(FirstExpertNo).arg(OtherNo),
              Box(xhaLeft, xvaCentre, Th, SheetWhite, {}, true));
        Label(2, Row, QString(), RateLabel());
        MergeLabels(Row);
    }
    TotalDisbursementsCells();
    const QString Name = TCBTemplate::SheetReference(Sheet.XLS.Workbook().Active().Name());
    // Leaves the addresses in the part for XLSSummarySheet(), which links to them. The breakdown
    // therefore has to be written before the summary sheet; a part with no address gets its plain
    // figure there.
    Part->SetIncurredDisbsCell(Name + CellReference(DisbsRow, Inc()));
    Part->SetAnticipatedDisbsCell(Name + CellReference(DisbsRow, Est()));
    ++Row;
}

// Adds the time value row to the total disbursements row, so both must be up to date. The hours
// column has no total here, as the hours are summed in the time value row.
void TBreakdownWriter::TotalCells()
{
    const TColor Fills[] = {T.IncurredColour(Phase), T.EstimatedColour(Phase), T.HighlightColour()};
    const int Cols[] = {Inc(), Est(), Tot()};
    for (int i = 0; i < 3; ++i)
        Sheet.Put(Cols[i], TotalRowNo, TSheetCells::Plus({Sheet.Ref(Cols[i], TimeRow), Sheet.Ref(Cols[i], DisbsRow)}),
                  Box(xhaRight, xvaBottom, Md, Fills[i], AmountFmt, true));
    Sheet.Put(Hrs(), TotalRowNo, QString(), Box(xhaLeft, xvaTop, Md, T.EstimatedColour(Phase)));
}

void TBreakdownWriter::TotalRow()
{
    TotalRowNo = Row;
    if (Labels) {
        Label(0, Row, Number(false), Box(xhaCentre, xvaTop, Th));
        Label(1, Row, QStringLiteral("Total (%1 + %2)").arg(TimeNo).arg(DisbsNo),
              Box(xhaLeft, xvaTop, Th, SheetWhite, {}, true));
        Label(2, Row, QString(), RateLabel());
        MergeLabels(Row);
    }
    TotalCells();
    ++Row;
}

// Writes a heading row and a text row, both merged across the four figure columns. The label cells
// are blank, so they are put directly and not through Label(), which would make references of them
// on later pages.
void TBreakdownWriter::AssumptionRows()
{
    const int r = Row;
    AssumptionsRow = r;
    if (Labels) {
        // The number cell spans both rows and the description and rate
        // the first: the same look as one merge over all three, without
        // overlapping merges.
        Sheet.Put(Col - 3, r, QString(), Box(xhaLeft, xvaTop, Th));
        Sheet.Put(Col - 2, r, QString(), Box(xhaLeft, xvaTop, Th, T.LightShading(), {}, true));
        Sheet.Put(Col - 1, r, QString(), Look(xhaLeft, xvaTop, Th, Md, Th, Th, T.LightShading()));
        Sheet.XLS.VMerge(Col - 3, r, r + 1);
        Sheet.XLS.HMerge(r, Col - 2, Col - 1);
    }
    QString Heading, Text;
    // Phase 20 keeps both rows, to hold its block level with the others, but leaves them empty.
    if (Phase != 20) {
        Heading = QStringLiteral("Assumptions: ")
                  + (Phase == 80   ? QStringLiteral("Witness evidence")
                     : Phase == 90 ? QStringLiteral("Expert evidence")
                                   : Part->PhaseStr());
        // A phase with no assumptions shows its heading over an empty box, even when the others
        // point to the addendum.
        if (!Part->Assumptions().isEmpty())
            Text = Budget.AssumptionsAreInAddendum() ? QStringLiteral("Please see addendum") : Part->Assumptions();
    }
    const TLook Top[] = {Look(xhaLeft, xvaTop, Md, No, Md, No, SheetWhite, {}, true),
                         Look(xhaLeft, xvaTop, No, No, Md, No, SheetWhite, {}, true),
                         Look(xhaLeft, xvaTop, No, No, Md, No, SheetWhite, {}, true),
                         Look(xhaLeft, xvaTop, No, Md, Md, No, SheetWhite, {}, true)};
    const TLook Bottom[] = {Look(xhaLeft, xvaTop, Md, No, No, Md), Look(xhaLeft, xvaTop, No, No, No, Md),
                            Look(xhaLeft, xvaTop, No, No, No, Md), Look(xhaLeft, xvaTop, No, Md, No, Md)};
    for (int i = 0; i < 4; ++i) {
        Sheet.Put(Inc() + i, r, i == 0 ? Heading : QString(), Top[i]);
        Sheet.Put(Inc() + i, r + 1, i == 0 ? Text : QString(), Bottom[i]);
    }
    Sheet.XLS.HMerge(r, Inc(), Tot());
    Sheet.XLS.HMerge(r + 1, Inc(), Tot());
    // The text row is the same sheet row in every block, so one height, worked out from the
    // longest text, has to serve them all.
    if (AssumptionsHeight >= 0)
        Sheet.XLS.RowHeight(r + 1, AssumptionsHeight);
    ++Row;
}

// Writes a whole phase block downwards from row 5. The order is fixed: each section records its
// first and last rows for the totals under it. With five one-row categories, one expert and no sub
// totals, the lines fall in rows 9 to 13, time value in 14, the expert in 16, counsel in 18 and
// 19, fees in 20 and 21, total disbursements in 22 and the total in 23.
void TBreakdownWriter::Block()
{
    // Drops an anchor left by an earlier phase 90 block before starting another, so the expert
    // summary feeds the block it stands beside.
    AnchorSet = AnchorSet && Phase != 90;
    ColumnHeadings();
    SectionHeading(QStringLiteral("Fee Earner time"));

    FirstFee = Row;
    for (TCostsBudgetSchItem* L : Lines(S.Categories()))
        FeeEarnerRow(L);
    // Fills the section with blank rows up to five. Two one-row categories get three blank rows;
    // five or more rows get none.
    while (Row - FirstFee <= 4)
        FeeEarnerRow(nullptr);
    LastFee = Row - 1;

    // Time value.
    TimeRow = Row;
    if (Labels) {
        const int n = Number();
        if (FirstLabels())
            TimeNo = n;
        Label(0, Row, n, Box(xhaCentre, xvaTop, Th));
        Label(1, Row, QStringLiteral("Time value (1 to %1)").arg(S.Categories()->Count()),
              Box(xhaLeft, xvaTop, Th, SheetWhite, {}, true));
        Label(2, Row, QString(), RateLabel());
        MergeLabels(Row);
    }
    const TColor Fills[] = {T.IncurredColour(Phase), T.EstimatedColour(Phase), T.EstimatedColour(Phase),
                            T.HighlightColour()};
    // All four columns are summed, hours among them, unlike the totals further down.
    for (int i = 0; i < 4; ++i)
        Sheet.Put(Inc() + i, Row, Sheet.Sum(Inc() + i, FirstFee, LastFee),
                  Box(xhaRight, xvaBottom, Md, Fills[i], AmountFmt, true));
    const QString Name = TCBTemplate::SheetReference(Sheet.XLS.Workbook().Active().Name());
    Part->SetIncurredProfitCell(Name + CellReference(TimeRow, Inc()));
    Part->SetAnticipatedProfitCell(Name + CellReference(TimeRow, Est()));
    ++Row;

    SectionHeading(QStringLiteral("Expert's costs"));
    FirstExpert = Row;
    // The number the next numbered row will take. With no expert lines and no expert sub total
    // that is the first counsel row, so the range quoted for total disbursements still starts at a
    // real line.
    if (FirstLabels())
        FirstExpertNo = LineNo;
    for (TCostsBudgetSchItem* L : Lines(S.Experts()))
        ExpertRow(*L);
    // With no experts this is one less than FirstExpert, which the sums take as an empty range.
    LastExpert = Row - 1;
    ExpertSub = 0;
    if (Budget.ExpertSubTotals())
        SubtotalRow(QStringLiteral("Total Expert's Costs"), FirstExpert, LastExpert, ExpertSub);

    SectionHeading(QStringLiteral("Counsel's fees"));
    FirstCounsel = Row;
    const auto Counsel = Lines(S.Counsel());
    for (TCostsBudgetSchItem* L : Counsel)
        CounselRow(L);
    // Makes up at least two counsel rows: one line gets one blank row, none gets two. The size is
    // read from the list fetched above, so the blank rows do not affect it.
    for (size_t i = Counsel.size() + 1; i <= 2; ++i)
        CounselRow(nullptr);
    LastCounsel = Row - 1;
    CounselSub = 0;
    if (Budget.CounselSubTotals())
        SubtotalRow(QStringLiteral("Total Counsel's Fees"), FirstCounsel, LastCounsel, CounselSub);

    FeeRow(QStringLiteral("Court fees"), Part->IncurredCourtFees(), Part->AnticipatedCourtFees(), CourtRow,
           nullptr);
    FeeRow(QStringLiteral("Other Disbursements"), Part->IncurredOtherDisbs(), Part->AnticipatedOtherDisbs(),
           OtherRow, &OtherNo);
    TotalDisbursementsRow();
    TotalRow();
    AssumptionRows();
}

// Shades a single column beside the block, merged from row 5 to the assumptions heading. It needs
// AssumptionsRow from the block just written.
void TBreakdownWriter::Filler()
{
    Sheet.XLS.ColWidth(Col, T.FillerWidth());
    Sheet.Put(Col, 5, QString(), Box(xhaLeft, xvaTop, Md, T.PanelShading()));
    Sheet.XLS.VMerge(Col, 5, AssumptionsRow);
}

// Writes the six-column fee summary to the right of the phase 90 block, then makes that block's
// first expert row refer to the sub totals. Column c holds the type, c+1 the incurred fees, c+2 to
// c+4 the three estimated kinds and c+5 their sum. It relies on Part and the row markers still
// being those of the block just written.
void TBreakdownWriter::ExpertSummary()
{
    const int c = Col;
    if (StandAloneSummary)
        PageHeading(91);
    Sheet.XLS.ColWidth(c, T.ExpertTypeWidth());
    for (int i = 1; i <= 5; ++i)
        Sheet.XLS.ColWidth(c + i, T.ExpertAmountWidth());
    const TColor IncFill = T.IncurredColour(0), EstFill = T.EstimatedColour(0);

    // Title and note.
    Sheet.Put(c, 5, QStringLiteral("Expert Report Fee Summary"), Look(xhaCentre, xvaCentre, Md, No, Md, Md, SheetWhite, {}, true));
    for (int i = 1; i <= 4; ++i)
        Sheet.Put(c + i, 5, QString(), Look(xhaCentre, xvaTop, No, No, Md, Md));
    Sheet.Put(c + 5, 5, QString(), Look(xhaCentre, xvaTop, No, Md, Md, Md));
    Sheet.XLS.HMerge(5, c, c + 5);
    Sheet.Put(c, 6, QStringLiteral("Drafting note: Completing this summary will populate totals for fees in table on left."),
              Look(xhaLeft, xvaBottom, Md, No, Md, Md));
    for (int i = 1; i <= 4; ++i)
        Sheet.Put(c + i, 6, QString(), Look(xhaLeft, xvaBottom, No, No, Md, Md));
    Sheet.Put(c + 5, 6, QString(), Look(xhaLeft, xvaBottom, No, Md, Md, Md));
    Sheet.XLS.HMerge(6, c, c + 5);

    // Headings.
    const auto Head = [&](int i, int At, const char* Text, TColor Fill) {
        Sheet.Put(c + i, At, QString::fromLatin1(Text), Box(xhaCentre, xvaCentre, Md, Fill));
    };
    Head(0, 7, "", SheetWhite);
    Head(1, 7, "incurred", IncFill);
    for (int i = 2; i <= 4; ++i)
        Head(i, 7, "estimated", EstFill);
    Sheet.Put(c + 5, 7, QStringLiteral("Total"), Look(xhaCentre, xvaBottom, Md, Md, Md, No, EstFill));
    Head(0, 8, "Type", SheetWhite);
    Head(1, 8, "", IncFill);
    Head(2, 8, "report", EstFill);
    Head(3, 8, "conference", EstFill);
    Head(4, 8, "joint stms", EstFill);
    Sheet.Put(c + 5, 8, QStringLiteral("estimated"), Look(xhaCentre, xvaTop, Md, Md, No, Md, EstFill));

    // Entries, then blank rows down to the Other Disbursements row.
    std::vector<TCostsBudgetSchItem*> Entries;
    // The entries hang from the first expert line of the part. A part with no expert fees leaves
    // the table with blank rows only.
    if (TCostsBudgetSchItem* First = Part->ExpertFees()->Count() > 0 ? LineAt(Part->ExpertFees(), 0) : nullptr)
        Entries = Lines(First->ExpertSummary());
    constexpr int FirstData = 9;
    int r = FirstData;
    const auto RowSum = [&](int At) {
        // The row's total takes in the three estimated columns and leaves out the incurred one,
        // which is added in the last row of the table.
        Sheet.Put(c + 5, At, Sheet.RowSum(At, c + 2, c + 4), Box(xhaRight, xvaTop, Th, EstFill, AmountFmt));
    };
    for (TCostsBudgetSchItem* E : Entries) {
        Sheet.Put(c, r, E->ExpertType(), Box(xhaLeft, xvaTop, Th));
        Sheet.Put(c + 1, r, Money(E->ExpertIncurredAmt()), Box(xhaRight, xvaTop, Th, IncFill, AmountFmt));
        Sheet.Put(c + 2, r, Money(E->ExpertAnticipatedReportAmt()), Box(xhaRight, xvaTop, Th, EstFill, AmountFmt));
        Sheet.Put(c + 3, r, Money(E->ExpertAnticipatedConferenceAmt()), Box(xhaRight, xvaTop, Th, EstFill, AmountFmt));
        Sheet.Put(c + 4, r, Money(E->ExpertAnticipatedStatementAmt()), Box(xhaRight, xvaTop, Th, EstFill, AmountFmt));
        RowSum(r);
        ++r;
    }
    // Blank rows bring the table down level with the block. With Other Disbursements in row 21
    // there is room for 13 entries in rows 9 to 21, and the sub total falls in row 22 beside Total
    // Disbursements. With more entries the loop does nothing and the sub total moves lower.
    for (; r <= OtherRow; ++r) {
        Sheet.Put(c, r, QString(), Box(xhaLeft, xvaTop, Th));
        Sheet.Put(c + 1, r, QString(), Box(xhaLeft, xvaTop, Th, IncFill, AmountFmt));
        for (int i = 2; i <= 4; ++i)
            Sheet.Put(c + i, r, QString(), Box(xhaLeft, xvaTop, Th, EstFill, AmountFmt));
        RowSum(r);
    }

    // Sub total, the phase fed from it, the total.
    const int Sub = r;
    Sheet.Put(c, Sub, QStringLiteral("Sub total"), Box(xhaLeft, xvaTop, Md));
    for (int i = 1; i <= 5; ++i)
        Sheet.Put(c + i, Sub, Sheet.Sum(c + i, FirstData, Sub - 1), Box(xhaLeft, xvaTop, Md, i == 1 ? IncFill : EstFill, AmountFmt));
    // Without an expert row in the block there is nothing to feed, and the summary stands by
    // itself.
    if (AnchorSet) {
        Sheet.Put(AnchorInc, AnchorRow, Sheet.Ref(c + 1, Sub),
                  Look(xhaRight, T.CellVAlign(), Md, Th, Th, Th, IncFill, AmountFmt));
        Sheet.Put(AnchorEst, AnchorRow, Sheet.Ref(c + 5, Sub), Box(xhaRight, T.CellVAlign(), Th, EstFill, AmountFmt));
        // The block's own totals again, so their cached values follow the
        // fed cells.
        const int Saved = Col;
        // The cell helpers work out their columns from Col, which already stands at the summary,
        // so it goes back to the phase's block for the rewrite. The order follows the sums: row
        // total, expert sub total, total disbursements, then the phase total. Taking them in
        // another order would leave an old cached figure in one of them.
        Col = AnchorInc;
        RowTotal(AnchorRow);
        if (ExpertSub)
            SubtotalCells(ExpertSub, FirstExpert, LastExpert);
        TotalDisbursementsCells();
        TotalCells();
        Col = Saved;
    }
    const TColor High = T.HighlightColour();
    Sheet.Put(c, Sub + 1, QStringLiteral("Total Expert Report fees (incurred and estimated)"), Box(xhaLeft, xvaTop, Md, High));
    for (int i = 1; i <= 4; ++i)
        Sheet.Put(c + i, Sub + 1, QString(), Box(xhaLeft, xvaTop, Md, High));
    // Incurred sub total plus estimated sub total. With 400 incurred and 1,100 estimated the cell
    // shows 1,500.
    Sheet.Put(c + 5, Sub + 1, TSheetCells::Plus({Sheet.Ref(c + 1, Sub), Sheet.Ref(c + 5, Sub)}),
              Box(xhaLeft, xvaTop, Md, High, AmountFmt));
    Sheet.XLS.HMerge(Sub + 1, c, c + 4);
    Col += 6;
    // Col is already past the summary here, so the page ends at the column before it.
    if (StandAloneSummary)
        Breaks.push_back(Col - 1);
}

// Lays out the blocks in the order of the schedules' parts, then sets the breaks and the page.
// Labels, Contingent, Part and Phase must be set before the hooks and Block() are called, as the
// helpers read them from the object.
void TBreakdownWriter::Write()
{
    kr::TWorksheet& Ws = Sheet.XLS.Workbook().Active();
    Ws.SetHideZeros(Budget.XLSHideZeroes());
    const QString Parties = Budget.ShowAllParties() ? Budget.FullParties() : Budget.ShortParties();
    if (Parties.size() > T.LongPartiesLength())
        Sheet.XLS.RowHeight(3, 500);
    Head = HeadTexts(T, Budget);
    if (Budget.AssumptionsAreInAddendum()) {
        AssumptionsHeight = -1;
    } else {
        qsizetype Longest = 0;
        for (int i = 0; i < S.PartCount(); ++i)
            if (auto* P = dynamic_cast<TCostsBudgetPart*>(S.Part(i)))
                Longest = std::max(Longest, P->Assumptions().size());
        // Whole steps of 60 characters: a longest text of 130 characters gives 130 / 60 = 2, so
        // the height is 500 + 500 = 1,000.
        AssumptionsHeight = int(500 + 250 * (Longest / 60));
    }

    for (int i = 0; i < S.PartCount(); ++i) {
        Part = dynamic_cast<TCostsBudgetPart*>(S.Part(i));
        // Parts of another type take no columns and do not count towards the index.
        if (!Part)
            continue;
        Phase = Part->Phase();
        if (Phase >= 1000)
            ++Contingent;
        Labels = T.RepeatDetailColumns(&Budget, Phase, Contingent);
        // Moves past the three label columns, so that Col is the first figure column from here on.
        if (Labels)
            Col += 3;
        // Worked out before the block moves Col. In the wide layouts a page's first phase starts
        // at column 4 and its second at 8, so the page ends at 8 + 4 - 1 = 11.
        if (T.IsLastPhaseOnPage(Phase, Contingent))
            Breaks.push_back(Col + T.PhaseBlockColumns(Phase) - 1);
        if (T.IsFirstPhaseOnPage(Phase, Contingent))
            PageHeading(StandAloneSummary && Phase == 90 ? 91 : Phase);
        Row = 5;
        Block();
        Col += 4;
        if (T.HasFillerColumn(Phase)) {
            Filler();
            ++Col;
        }
        if (Phase == 90) {
            // The summary has no label columns of its own. If Labels stayed set, its page heading
            // would write over the three columns to its left.
            Labels = false;
            Row = 5;
            ExpertSummary();
        }
    }

    if (Budget.XLSFreezeDetailCols())
        Ws.FreezePanes(1, 4);
    kr::TXLPageSetup& P = Ws.PageSetup();
    P.Landscape = true;
    P.PaperSize = 9;
    Ws.SetHideGridLines(true);
    // A page ends after each recorded column: the next starts right of it.
    for (int After : Breaks)
        Ws.AddColumnBreak(After + 1);
    // If the labels are not repeated on the sheet itself, columns 1 to 3 are printed at the left
    // of each page instead. Doing both would print them twice.
    if (!Budget.XLSRepeatDetailCols()) {
        P.PrintTitleFirstColumn = 1;
        P.PrintTitleLastColumn = 3;
    }
    // Fitting to the page has to be off for the print scale set next to take effect.
    P.FitToPage = false;
    P.PrintScale = T.BreakdownPrintScale();
}

// ---- The addendum sheet -------------------------------------------------------------

class TAddendumSheet
{
public:
    TAddendumSheet(TCostsBudgetTemplatev3& T, TkrXLSEngine& XLS) : T(T), Sheet(XLS) {}

    int Last() const { return T.AddendumLastColumn(); }
    int IncCol() const { return T.AddendumIncurredColumn(); }

    // The numbered heading of a section at Row, then Row two below it.
    void SectionHeading(int& Row, const QString& Title)
    {
        Sheet.XLS.RowHeight(Row, 750);
        // Row + 2 is the first row under the heading, where the first group heading goes;
        // GroupHeading() then sets its own height for that row.
        Sheet.XLS.RowHeight(Row + 2, 492);
        Sheet.XLS.HMerge(Row, 1, Last());
        Sheet.XLS.HMerge(Row + 1, 1, Last());
        TLook K = Look(xhaCentre, xvaBottom, No, No, No, No);
        K.FontSize = 24;
        Sheet.Put(1, Row, T.AddendumTitle(Title), K);
        Row += 2;
        // Numbering starts afresh with each section and runs on through its groups, as
        // GroupHeading() and CategoryHeading() leave the count alone.
        T.ResetItemNo();
    }
    void GroupHeading(int& Row, const QString& Name)
    {
        Sheet.XLS.RowHeight(Row, 300);
        Sheet.XLS.HMerge(Row, 1, 2);
        const TColor Grey = T.HeadingGrey();
        Sheet.Put(1, Row, Name, Box(xhaLeft, xvaBottom, Th, Grey, {}, true));
        Sheet.Put(2, Row, QString(), Box(xhaLeft, xvaBottom, Th, Grey, {}, true));
        if (T.ShowRateColumn())
            Sheet.Put(3, Row, QStringLiteral("Rate"), Box(xhaCentre, xvaBottom, Th, Grey, {}, true));
        Sheet.Put(IncCol(), Row, QStringLiteral("Incurred"), Box(xhaCentre, xvaBottom, Th, Grey, {}, true));
        Sheet.Put(Last(), Row, QStringLiteral("Anticipated"), Box(xhaCentre, xvaBottom, Th, Grey, {}, true));
        ++Row;
    }
    void CategoryHeading(int& Row, const QString& Title)
    {
        Sheet.XLS.HMerge(Row, 2, Last());
        for (int c = 1; c <= Last(); ++c)
            Sheet.Put(c, Row, c == 2 ? Title : QString(), Box(xhaLeft, xvaTop, Th, T.LightShading(), {}, c == 2));
        ++Row;
    }
    void Item(int& Row, TCostsBudgetSchItem& Line, bool WithSuffix)
    {
        // The count moves on before it is read, so ItemNoStr() gives this item's number and not
        // the last one's.
        T.NextItemNo();
        Sheet.Put(1, Row, T.ItemNoStr().toInt(), Box(xhaLeft, xvaTop, Th));
        QString Text = Line.Description();
        if (WithSuffix) {
            // Adds the expert type unless the text already has it, ignoring case, and otherwise
            // tries the payee. "Report" of type "Surgeon" becomes "Report (Surgeon)", while
            // "Surgeon report" falls through to the payee and may become "Surgeon report
            // (Clinic)". At most one suffix is added.
            if (!Line.ExpertType().isEmpty() && !Text.contains(Line.ExpertType(), Qt::CaseInsensitive))
                Text += QStringLiteral(" (") + Line.ExpertType() + u')';
            else if (!Line.Payee().isEmpty() && !Text.contains(Line.Payee(), Qt::CaseInsensitive))
                Text += QStringLiteral(" (") + Line.Payee() + u')';
        }
        Sheet.Put(2, Row, Text, Box(xhaLeft, xvaTop, Th), Line.Notes().join(u'\n'));
        if (T.ShowRateColumn())
            Sheet.Put(3, Row, Money(Line.Rate()), Box(xhaRight, xvaBottom, Th, SheetWhite, AmountFmt));
        Sheet.Put(IncCol(), Row, Money(Line.Disbursement()), Box(xhaRight, xvaBottom, Th, T.IncurredColour(0), AmountFmt));
        Sheet.Put(Last(), Row, Money(Line.AnticipatedDisbursement()),
                  Box(xhaRight, xvaBottom, Th, T.EstimatedColour(0), AmountFmt));
        ++Row;
    }
    void PrintSetup()
    {
        kr::TWorksheet& Ws = Sheet.XLS.Workbook().Active();
        kr::TXLPageSetup& P = Ws.PageSetup();
        // One page wide, as many tall as the sections need: a long list
        // of disbursements is not shrunk onto one page.
        P.FitToPage = true;
        P.PagesWide = 1;
        P.PagesTall = 0;
        P.PrintScale = 100;
        P.PaperSize = 9;
        Ws.SetHideGridLines(true);
    }

    TCostsBudgetTemplatev3& T;
    TSheetCells Sheet;
};

} // namespace

void TCostsBudgetTemplatev3::XLSBreakdown(TCostsBudget* Budget)
{
    TkrXLSEngine* XLS = kr::ExportXLSWriter();
    // A sheet number of -1 means the workbook has no breakdown sheet. The parts then get no cell
    // addresses, and the summary sheet falls back to plain figures.
    if (!XLS || !Budget || FDetailSheetNo == -1)
        return;
    XLS->SetActiveSheet(FDetailSheetNo);
    TBreakdownWriter(*this, *Budget, *XLS, FStandAloneExpertSummary).Write();
}

void TCostsBudgetTemplatev3::XLSBudgetDiscussions(TCostsBudget* Budget)
{
    ForEachDiscussion(Budget, [&](TCostsBudgetOpponentBudget* O, int i) { XLSBudgetDiscussion(Budget, O, i); });
}

// Writes the front sheet: head rows, a row per part from row 7, the grand total and the closing
// lines, placed by their distance from the total row. It must come after XLSBreakdown(), because
// it reads that sheet's addresses and cached values.
void TCostsBudgetTemplatev3::XLSSummarySheet(TCostsBudget* Budget)
{
    TkrXLSEngine* XLS = kr::ExportXLSWriter();
    if (!XLS || !Budget)
        return;
    XLS->SetActiveSheet(1);
    TSheetCells Sheet(*XLS);
    kr::TWorksheet& Ws = XLS->Workbook().Active();
    const bool Single = Budget->SinglePageBudget();
    const TCostsBudgetExportOptions& P = *ExportOptions()->CostsBudgetEP();
    TCostsBudgetSchedules* S = Budget->Schedules();
    TkrObjTokenData Data(Budget);

    Ws.SetHideZeros(Budget->XLSHideZeroes());
    XLS->DefaultColWidth(2340);
    XLS->ColWidth(1, 9884);
    for (int c = 2; c <= 6; ++c)
        XLS->ColWidth(c, 4288);
    for (int r = 1; r <= 4; ++r)
        XLS->HMerge(r, r == 1 ? 1 : 2, 6);
    XLS->VMerge(1, 5, 6);
    XLS->HMerge(5, 2, 3);
    XLS->HMerge(5, 4, 5);
    XLS->VMerge(6, 5, 6);

    // Head rows.
    Sheet.Put(1, 1,
              QStringLiteral("Costs budget of ") + EvaluatePhrasePlain(this, P.PartyFiling(), &Data)
                  + QStringLiteral(" dated ") + EvaluatePhrasePlain(this, P.EstimateDate(), &Data),
              Look(xhaCentre, xvaTop, No, No, No, No, SheetWhite, {}, true));
    const THeadTexts Head = HeadTexts(*this, *Budget);
    const std::pair<const char*, const QString*> HeadRows[] = {
        {"In the:", &Head.Court}, {"Parties:", &Head.Parties}, {"Claim number:", &Head.CaseNo}};
    for (int i = 0; i < 3; ++i) {
        TLook K = Look(xhaLeft, xvaTop, No, No, No, No, HighlightColour());
        K.Wrap = false;
        Sheet.Put(1, 2 + i, QString::fromLatin1(HeadRows[i].first), K);
        for (int c = 2; c <= 6; ++c)
            Sheet.Put(c, 2 + i, c == 2 ? *HeadRows[i].second : QString(),
                      Look(xhaLeft, xvaTop, No, No, No, No, HighlightColour()));
    }
    if (Head.Parties.size() > 100)
        XLS->RowHeight(3, 500);
    XLS->RowHeight(4, 465);
    XLS->RowHeight(5, 465);
    XLS->RowHeight(6, 750);

    // Column headings.
    const auto H = [&](int C, int R, const char* Text, TXLSLineType L, TXLSLineType Rt, TXLSLineType T,
                       TXLSLineType B) { Sheet.Put(C, R, QString::fromUtf8(Text), Look(xhaCentre, xvaCentre, L, Rt, T, B)); };
    H(1, 5, "Work done / to be done", Md, Md, Md, No);
    H(1, 6, "", Md, Md, No, Md);
    H(2, 5, "Incurred", Md, No, Md, Th);
    H(3, 5, "", No, Md, Md, Th);
    H(4, 5, "Estimated", Md, No, Md, Th);
    H(5, 5, "", No, Md, Md, Th);
    H(6, 5, "Total (£)", Md, Md, Md, No);
    H(6, 6, "", Md, Md, No, Md);
    H(2, 6, "Disbs (£)", Md, Th, Th, Md);
    H(3, 6, "Time costs (£)", Th, Md, Th, Md);
    H(4, 6, "Disbs (£)", Md, Th, Th, Md);
    H(5, 6, "Time costs", Th, Md, Th, Md);

    // A row per part, from row 7.
    const kr::TWorksheet* Detail = FDetailSheetNo > 0 ? &XLS->Workbook().Sheet(FDetailSheetNo) : nullptr;
    const auto Linked = [&](const QString& Address) {
        // "'Breakdown'!D14": the cell's cached value on the breakdown sheet.
        const qsizetype Bang = Address.lastIndexOf(u'!');
        // The last exclamation mark is used, as the sheet name before it could contain one. For
        // "'Breakdown'!D14" the letters give column 4 and the digits row 14. An address with no
        // mark is read whole, since lastIndexOf() then gives -1 and mid() starts at 0.
        const QString Cell = Address.mid(Bang + 1);
        qsizetype Digits = 0;
        while (Digits < Cell.size() && Cell.at(Digits).isLetter())
            ++Digits;
        const int Col = LettersToNumber(Cell.left(Digits));
        const int Row = Cell.mid(Digits).toInt();
        // The cached number comes from the breakdown sheet, so it includes what the expert summary
        // fed into phase 90. Without that sheet it is 0.
        return TFx{Address, Detail ? TSheetCells::NumberOn(*Detail, Col, Row) : 0.0};
    };
    int r = 7;
    for (int i = 0; i < S->PartCount(); ++i, ++r) {
        auto* Part = dynamic_cast<TCostsBudgetPart*>(S->Part(i));
        if (!Part) {
            // Cancels the step the loop is about to make, so a skipped part leaves no empty row in
            // the table.
            --r;
            continue;
        }
        const int32_t Ph = Part->Phase();
        TkrObjTokenData PartData(Part);
        Sheet.Put(1, r, EvaluatePhrasePlain(this, P.PartPhase(), &PartData), Look(xhaLeft, xvaTop, Md, Md, Th, Th, SheetWhite, {}, true),
                  Part->Notes().join(u'\n'));
        const TColor Fills[] = {IncurredColour(Ph), IncurredColour(Ph), EstimatedColour(Ph), EstimatedColour(Ph)};
        const Currency Figures[] = {Part->IncurredDisbs(), Part->IncurredProfit(), Part->AnticipatedDisbs(),
                                    Part->AnticipatedProfit()};
        // Same order as Figures and as columns 2 to 5: disbursements then time, incurred then
        // estimated. All three must be changed together.
        const QString Cells[] = {Part->IncurredDisbsCell(), Part->IncurredProfitCell(), Part->AnticipatedDisbsCell(),
                                 Part->AnticipatedProfitCell()};
        for (int k = 0; k < 4; ++k) {
            const TLook K = Look(xhaRight, xvaBottom, k % 2 ? Th : Md, k % 2 ? Md : Th, Th, Th, Fills[k], AmountFmt, Single);
            // A single-page budget states the figures themselves, in bold. Otherwise each cell
            // links to the breakdown, or takes the figure if the part has no address for it.
            if (Single || Cells[k].isEmpty())
                Sheet.Put(2 + k, r, Money(Figures[k]), K);
            else
                Sheet.Put(2 + k, r, Linked(Cells[k]), K);
        }
        Sheet.Put(6, r, Sheet.RowSum(r, 2, 5),
                  Look(xhaRight, Single ? xvaTop : xvaBottom, Md, Md, Th, Th, HighlightColour(), AmountFmt));
    }

    // The grand total: zeros when there is no part to add.
    const int g = r;
    Sheet.Put(1, g, QStringLiteral("GRAND TOTAL (including both incurred costs and estimated costs)"),
              Box(xhaLeft, xvaTop, Md, SheetWhite, {}, true));
    const TColor TotalFills[] = {IncurredColour(0), IncurredColour(0), EstimatedColour(0), EstimatedColour(0),
                                 HighlightColour()};
    for (int c = 2; c <= 6; ++c)
        Sheet.Put(c, g, Sheet.Sum(c, 7, g - 1), Box(xhaRight, xvaBottom, Md, TotalFills[c - 2], AmountFmt, true));

    XLS->HMerge(g + 1, 1, 6);
    XLS->RowHeight(g + 1, 585);
    Sheet.Put(1, g + 1, RTFToHTML(ExclusionsSentence(Budget), false), Look(xhaLeft, xvaTop, No, No, No, No));

    // The approved budget and its percentages.
    const TColor Light = LightShading();
    const TLook Boxed = Box(xhaLeft, xvaTop, Md, SheetWhite, CurrencyFmt);
    const auto BudgetRow = [&](int At, const QString& A, const QString& B) {
        Sheet.Put(1, At, A, Look(xhaLeft, xvaTop, Md, No, Md, Md, Light));
        Sheet.Put(2, At, B, Look(xhaLeft, xvaTop, No, Md, Md, Md, Light));
        for (int c = 3; c <= 5; ++c)
            Sheet.Put(c, At, QString(), Look(xhaLeft, xvaTop, No, No, Md, Md, Light));
        XLS->HMerge(At, 2, 5);
    };
    BudgetRow(g + 2, QStringLiteral("Approved budget"), QString());
    // Starts at 0 for the user to fill in. It must be written before the two formulas below, which
    // take their cached results from it.
    Sheet.Put(6, g + 2, 0, Boxed);
    BudgetRow(g + 3, QStringLiteral("Budget drafting"), QStringLiteral("1% of approved budget or £1,000"));
    BudgetRow(g + 4, QStringLiteral("Budget process"), QStringLiteral("2%"));
    if (Budget->IncludeBudgetPercentageCosts()) {
        Sheet.Put(6, g + 3, Money(S->BudgetCosts()), Boxed);
        Sheet.Put(6, g + 4, Money(S->BudgetProcedureCosts()), Boxed);
    } else {
        // The drafting cost is 1% with a least figure of 1,000, and 0 until a budget is entered.
        // For 60,000 it gives 1,000 because 1% is only 600; for 250,000 it gives 2,500. The
        // process cost is a plain 2%, so 1,200 on 60,000.
        const QString Approved = QStringLiteral("F") + QString::number(g + 2);
        const double A = Sheet.Number(6, g + 2);
        Sheet.Put(6, g + 3,
                  TFx{QStringLiteral("IF(") + Approved + QStringLiteral(">0,Max(") + Approved + QStringLiteral("*0.01, 1000),0)"),
                      A > 0 ? std::max(A * 0.01, 1000.0) : 0.0},
                  Boxed);
        Sheet.Put(6, g + 4, TFx{Approved + QStringLiteral("*0.02"), A * 0.02}, Boxed);
    }

    // The statement of truth and the signature lines.
    XLS->RowHeight(g + 5, 585);
    Sheet.Put(1, g + 5, QStringLiteral("Statement of Truth"), Box(xhaLeft, xvaTop, Th, SheetWhite, {}, true));
    XLS->HMerge(g + 6, 1, 6);
    XLS->RowHeight(g + 6, 585);
    Sheet.Put(1, g + 6, EvaluatePhrasePlain(this, P.StatementOfTruth(), &Data), Look(xhaLeft, xvaTop, No, No, No, No));
    XLS->RowHeight(g + 7, 585);
    Sheet.Put(1, g + 7, QStringLiteral("Signed"), Look(xhaLeft, xvaTop, No, No, No, No));
    XLS->RowHeight(g + 8, 585);
    Sheet.Put(1, g + 8, QStringLiteral("Position:"), Look(xhaLeft, xvaTop, No, No, No, No));
    Sheet.Put(3, g + 8, QStringLiteral("Date:"), Look(xhaLeft, xvaTop, No, No, No, No));
    XLS->HMerge(g + 11, 1, 6);
    Sheet.Put(1, g + 11, kr::AppID(), Look(xhaLeft, xvaTop, No, No, No, No));

    kr::TXLPageSetup& PS = Ws.PageSetup();
    PS.FitToPage = true;
    PS.PaperSize = 9;
    Ws.AddColumnBreak(7);
    // The page ends with the "Produced by" line.
    Ws.AddRowBreak(g + 12);
    Ws.SetHideGridLines(true);
}

// Puts up to three sections one under another on the addendum sheet. Row goes through them by
// reference, so each starts where the one before stopped, and a section that is not wanted takes
// no rows.
void TCostsBudgetTemplatev3::XLSAddendum(TCostsBudget* Budget)
{
    TkrXLSEngine* XLS = kr::ExportXLSWriter();
    if (!XLS || !Budget || FAddendumSheetNo == -1)
        return;
    XLS->SetActiveSheet(FAddendumSheetNo);
    kr::TWorksheet& Ws = XLS->Workbook().Active();
    Ws.SetHideZeros(Budget->XLSHideZeroes());
    XLS->DefaultColWidth(2340);
    if (ShowRateColumn()) {
        // The description and rate widths add up to 22,900, the width the description has without
        // a rate column, so the sheet is equally wide either way.
        XLS->ColWidth(2, 19400);
        XLS->ColWidth(3, 3500);
    } else {
        XLS->ColWidth(2, 22900);
    }
    XLS->ColWidth(AddendumIncurredColumn(), 4000);
    XLS->ColWidth(AddendumLastColumn(), 4000);
    int Row = 1;
    if (Budget->AssumptionsAreInAddendum())
        XLSAssumptionsAddendum(Budget, Row);
    if (Budget->Schedules()->NeedsDisbursementAddendum())
        XLSDisbursementsAddendum(Budget, Row);
    if (Budget->ShowExpertFeeSummary())
        XLSExpertFeesSchedule(Budget, Row);
    Ws.AddColumnBreak(AddendumLastColumn() + 1);
}

void TCostsBudgetTemplatev3::XLSAssumptionsAddendum(TCostsBudget* Budget, int& Row)
{
    TkrXLSEngine* XLS = kr::ExportXLSWriter();
    if (!XLS || !Budget)
        return;
    TAddendumSheet A(*this, *XLS);
    const int L = AddendumLastColumn();
    XLS->RowHeight(Row, 750);
    XLS->HMerge(Row, 1, L);
    XLS->HMerge(Row + 1, 1, L);
    TLook Title = Look(xhaCentre, xvaBottom, No, No, No, No);
    Title.FontSize = 24;
    A.Sheet.Put(1, Row, AddendumTitle(QStringLiteral("ASSUMPTIONS")), Title);
    Row += 2;
    TCostsBudgetSchedules* S = Budget->Schedules();
    for (int i = 0; i < S->PartCount(); ++i) {
        auto* Part = dynamic_cast<TCostsBudgetPart*>(S->Part(i));
        if (!Part || Part->Assumptions().isEmpty())
            continue;
        for (int k = 0; k < 2; ++k) {
            const TColor Fill = k == 0 ? HeadingGrey() : SheetWhite;
            // Excel does not fit a row's height to text in merged cells, so the height is
            // estimated from the length. A text of 400 characters gives (400 / 170 + 2) * 250 =
            // 1,000, whole division first.
            if (k == 1)
                XLS->RowHeight(Row, int32_t((Part->Assumptions().size() / 170 + 2) * 250));
            XLS->HMerge(Row, 1, L);
            A.Sheet.Put(1, Row, k == 0 ? Part->PhaseStr() : Part->Assumptions(),
                        Look(xhaLeft, xvaTop, Th, k == 1 ? Th : No, Th, Th, Fill));
            // The cells between the first and the last get only top and bottom lines, so the
            // merged row shows a single frame round it.
            for (int c = 2; c < L; ++c)
                A.Sheet.Put(c, Row, QString(), Look(xhaLeft, xvaTop, No, No, Th, Th, Fill));
            A.Sheet.Put(L, Row, QString(), Look(xhaLeft, xvaTop, No, Th, Th, Th, Fill));
            ++Row;
        }
    }
    // Leaves an empty row before the next section.
    ++Row;
}

// Lists the itemised disbursements phase by phase: experts, counsel, court fees, then the rest.
// Item numbers run on from one phase to the next, because they are reset only by the section
// heading.
void TCostsBudgetTemplatev3::XLSDisbursementsAddendum(TCostsBudget* Budget, int& Row)
{
    TkrXLSEngine* XLS = kr::ExportXLSWriter();
    if (!XLS || !Budget)
        return;
    TAddendumSheet A(*this, *XLS);
    A.SectionHeading(Row, QStringLiteral("DISBURSEMENTS"));
    TCostsBudgetSchedules* S = Budget->Schedules();
    for (int i = 0; i < S->PartCount(); ++i) {
        auto* Part = dynamic_cast<TCostsBudgetPart*>(S->Part(i));
        if (!Part || !Part->NeedsDisbursementAddendum())
            continue;
        A.GroupHeading(Row, Part->PhaseStr());
        if (Part->HasExpertFees()) {
            for (TCostsBudgetSchItem* Line : Lines(Part->ExpertFees())) {
                // An expert line without items gets no heading, so no heading stands over an empty
                // list. Lines with items have one each, whereas counsel's lines share one.
                if (Line->AddendumItems()->Count() == 0)
                    continue;
                A.CategoryHeading(Row, Line->Payee() == QLatin1String("Disbursements")
                                           ? QStringLiteral("Expert Disbursements")
                                           : QStringLiteral("Expert Fees"));
                for (TCostsBudgetSchItem* Item : Lines(Line->AddendumItems()))
                    A.Item(Row, *Item, true);
            }
        }
        if (Part->HasCounselFees()) {
            A.CategoryHeading(Row, QStringLiteral("Counsel's Fees"));
            for (TCostsBudgetSchItem* Line : Lines(Part->CounselFees()))
                for (TCostsBudgetSchItem* Item : Lines(Line->AddendumItems()))
                    A.Item(Row, *Item, true);
        }
        const std::pair<const char*, TExportingList*> Lists[] = {{"Court fees", Part->CourtFees()},
                                                                 {"Other Disbursements", Part->DisbsList()}};
        for (const auto& [Title, List] : Lists) {
            // Either list may be missing as well as empty; both cases are passed over.
            if (!List || List->Count() == 0)
                continue;
            A.CategoryHeading(Row, QString::fromLatin1(Title));
            for (TCostsBudgetSchItem* Item : Lines(List))
                A.Item(Row, *Item, true);
        }
    }
    ++Row;
    A.PrintSetup();
}

// Groups the lines of FExpertSummaryList under their expert type. The items are written without a
// suffix, since the group heading already gives the type.
void TCostsBudgetTemplatev3::XLSExpertFeesSchedule(TCostsBudget* Budget, int& Row)
{
    TkrXLSEngine* XLS = kr::ExportXLSWriter();
    if (!XLS || !Budget || !Budget->ShowExpertFeeSummary())
        return;
    TAddendumSheet A(*this, *XLS);
    A.SectionHeading(Row, QStringLiteral("Schedule of Experts' Fees"));
    for (TCostsBudgetSchItem* Entry : Lines(FExpertSummaryList)) {
        A.GroupHeading(Row, Entry->ExpertType());
        for (TCostsBudgetSchItem* Line : Lines(Entry->ExpertSummary()))
            A.Item(Row, *Line, false);
    }
    A.PrintSetup();
}

// Writes one discussion sheet. A null OpponentBudget means the budget itself: the sheet number,
// the description and the phases then come from the template and the budget instead of the
// opponent's record.
void TCostsBudgetTemplatev3::XLSBudgetDiscussion(TCostsBudget* Budget, TCostsBudgetOpponentBudget* OpponentBudget,
                                                 int)
{
    TkrXLSEngine* XLS = kr::ExportXLSWriter();
    kr::TWorksheet* Discussion =
        StartDiscussionSheet(XLS, Budget, OpponentBudget ? OpponentBudget->DiscussionSheetNo() : FDiscussionSheetNo);
    if (!Discussion)
        return;
    TSheetCells Sheet(*XLS);
    XLS->HMerge(1, 1, 5);
    for (int r = 2; r <= 4; ++r) {
        XLS->HMerge(r, 1, 2);
        XLS->HMerge(r, 3, 5);
    }
    XLS->HMerge(5, 1, 5);
    for (int c = 1; c <= 5; ++c)
        Sheet.Put(c, 1, QString(), Look(c == 1 ? xhaRight : xhaLeft, xvaTop, No, No, No, No));

    // The heading; row 4 holds the claim number and whose budget this is,
    // each pair on two lines of its merged cells.
    const THeadTexts Head = HeadTexts(*this, *Budget);
    const QString Whose = OpponentBudget ? OpponentBudget->Description() : Budget->MainClientStatus();
    const std::pair<QString, QString> Rows[] = {
        {QStringLiteral("In the:"), Head.Court},
        {QStringLiteral("Parties:"), Head.Parties},
        {QStringLiteral("Claim number:\nConcerning the Budget for:"), Head.CaseNo + u'\n' + Whose}};
    for (int i = 0; i < 3; ++i) {
        TLook Label = Look(xhaLeft, xvaTop, No, No, No, No, HighlightColour());
        // The last label holds a line break, which Excel shows as two lines only when the cell
        // wraps. Row 4 is made taller below for the same reason.
        Label.Wrap = i == 2;
        Sheet.Put(1, 2 + i, Rows[i].first, Label);
        Sheet.Put(3, 2 + i, Rows[i].second, Look(xhaLeft, xvaTop, No, No, No, No, HighlightColour()));
    }
    if (Head.Parties.size() > 90)
        XLS->RowHeight(3, 500);
    XLS->RowHeight(4, 500);

    XLS->RowHeight(5, 585);
    Sheet.Put(1, 5, QStringLiteral("Budget discussion report"),
              Look(xhaCentre, xvaCentre, No, No, No, No, DiscussionShading(), {}, true));
    for (int c = 2; c <= 5; ++c)
        Sheet.Put(c, 5, QString(), Look(xhaLeft, xvaCentre, No, No, No, No, DiscussionShading()));
    const char* const Headings[] = {"Phase", "Claimed", "Offered", "", "Judge"};
    for (int c = 1; c <= 5; ++c)
        Sheet.Put(c, 6, QString::fromLatin1(Headings[c - 1]), Box(xhaLeft, xvaTop, Md));

    // A row per phase: the opponent's phases, or the budget's parts.
    std::vector<TDiscussionSheetRow> Phases;
    if (OpponentBudget) {
        // The opponent's claimed figure is its net total, while the budget's own phases below give
        // their grand total. Lines of another type are left out.
        for (TCostsBudgetSchItem* Line : Lines(OpponentBudget->Phases()))
            if (auto* E = dynamic_cast<TCostsBudgetOpponentBudget*>(Line))
                Phases.push_back({E->Description(), E->Discussion(), E->NetTotal(), E->Offered()});
    } else {
        TCostsBudgetSchedules* S = Budget->Schedules();
        for (int i = 0; i < S->PartCount(); ++i)
            if (auto* P = dynamic_cast<TCostsBudgetPart*>(S->Part(i)))
                Phases.push_back({P->Description(), P->Discussion(), P->GrandTotal(), P->Offered()});
    }
    // The totals; with no phase, zeros rather than sums over no row.
    const int r = DiscussionSheetTable(Sheet, 7, Phases, HighlightColour(), OfferedColour(), JudgeColour());
    DiscussionSheetPrintSetup(*Discussion, r);
    Discussion->SetHideGridLines(true);
}

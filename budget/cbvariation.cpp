/*
 * Writes a costs budget's variation forms (summary sheet, particulars by phase and expert fee
 * summary) as an RTF document or a two-sheet workbook. The free functions draw the blocks that
 * need no template state; the template's methods call them with its colours, wording and expert
 * data, and draw the phase rows themselves. RTF figures come mostly from amount tokens evaluated
 * against the budget's objects, with the summary first. In the workbook the particulars go first,
 * because the summary's links need the row numbers and totals they record. Workbook formulas are
 * written with a result worked out here, so formula and result must change together.
 */
#include "budget/cbvariation.h"

#include "budget/cbvariationcells.h"
#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "budget/costsbudgetschitem.h"
#include "core/framework/appnames.h"
#include "core/framework/textconvert.h"
#include "core/framework/tokens.h"
#include "export/billmodel/ebilltemplates.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "writers/rtfengine.h"
#include "writers/xlsengine.h"

#include <algorithm>

using namespace kr::cbvariation::cells;

// ---- Shared rules -------------------------------------------------------------------

namespace kr::cbvariation {

// A part is left out of the particulars in one case: it is the pre-action phase and its variation
// total is zero. The RTF table, the workbook table and the summary's row arithmetic all rely on
// this same test, so a change here moves rows in all of them together.
bool HasParticularsRow(const TCostsBudgetPart& Part)
{
    return !(Part.Phase() == PreActionPhase && Part.VariationTotal().IsZero());
}

// The three colours passed on are the choices for the colour type. Headings and the court's column
// are grey under the first two and white under the third. The variation, expert and offer colours
// below show under the first alone and are white otherwise.
TColor TVariationColours::Heading() const { return ByColourScheme(Type, Grey, Grey, White); }
TColor TVariationColours::CourtColumn() const { return ByColourScheme(Type, Grey, Grey, White); }
TColor TVariationColours::Variation() const { return ByColourScheme(Type, Rgb(255, 255, 0), White, White); }
TColor TVariationColours::ExpertSummary() const { return ByColourScheme(Type, Rgb(255, 255, 153), White, White); }
TColor TVariationColours::Offer() const { return ByColourScheme(Type, Rgb(250, 191, 143), White, White); }
// Static because it does not depend on the colour type: this grey stays the same under every
// scheme.
TColor TVariationColours::PhaseHeading() { return Rgb(128, 128, 128); }

// Builds the formula that makes the disbursements cell follow the expert summary's total, plus any
// disbursements the lines do not account for. With column E, row 30, a summary total of 500, phase
// disbursements of 620.50 and lines of 500, the result is "=E30+120.50" with the value 620.50. If
// the disbursements were 450, it would be "=E30-50.00" with the value 450.
TExpertLink ExpertLinkFormula(char16_t TotalsColumn, int TotalsRow, bool HasLines, Currency VariationDisbs, Currency LinesVariation,
                              Currency SummaryTotal)
{
    // Starts as a bare reference such as "=E30" worth the summary total; it stays like that when
    // there is nothing to add.
    TExpertLink Link{QStringLiteral("=") + QChar(TotalsColumn) + QString::number(TotalsRow), SummaryTotal};
    const Currency Difference = VariationDisbs - LinesVariation;
    // Without lines a negative figure is not carried (the summary then
    // holds nothing to take it from); with lines every difference is, so
    // that the row always shows the phase's disbursements.
    const bool Add = HasLines ? !Difference.IsZero() : Difference > Currency();
    if (Add) {
        // Two decimals, a point and no grouping whatever the locale.
        const QString Pounds = Difference.ToFixedText(2);
        // A negative figure brings its own minus sign, so the plus is added for the others only.
        // Without this the formula would read "+-50.00", or run the figure into the row number.
        Link.Formula += (Difference.IsNegative() ? QString() : QStringLiteral("+")) + Pounds;
        // What the formula adds: the figure as written, in pennies.
        Currency Written;
        // The text is read back instead of adding Difference itself, so that the stored value
        // matches what the formula gives. A difference of 10.004 is written as 10.00 and must add
        // 10.00.
        Currency::TryParsePlain(Pounds, Written);
        Link.Value += Written;
    }
    return Link;
}

// Returns the first expert reports part that also has a row in the particulars, or null when there
// is none, so callers have to test the result. The budget must have schedules, since they are
// dereferenced at once.
TCostsBudgetPart* ExpertReportsPart(TCostsBudget& Budget)
{
    TCostsBudgetSchedules& S = *Budget.Schedules();
    for (int i = 0; i < S.PartCount(); ++i)
        if (TCostsBudgetPart* Part = PartAt(S, i);
            Part && Part->Phase() == ExpertReportsPhase && HasParticularsRow(*Part))
            return Part;
    return nullptr;
}

// Writes the title, the three detail rows and the two-row column heading. Each table row follows
// one pattern: Def declares the cells from left to right by their right edge, the same number of
// cells is then filled in that order, and EndRow closes the row. Adding a Def without its Put, or
// the reverse, shifts the contents of the row.
void SummaryHeadRTF(TCBTemplate& T, TCostsBudget& Budget, TkrRTFEngine& RTF, TVariationColours C,
                    const TSummaryForm& Form)
{
    const TCostsBudgetExportOptions& P = Phrases(T);
    TkrObjTokenData Data(&Budget);
    const TColor Heading = C.Heading(), Variation = C.Variation(), Court = C.CourtColumn();
    // Evaluated phrases are already RTF and go in through Fragment. Ordinary text, such as the
    // names of the parties, goes through Plain, which turns it into RTF first. Swapping the two
    // would show control words as text or let plain text be read as control words.
    const auto Phrase = [&](TExportPhrase* Ph) { return TRTFText::Fragment(EvaluatePhrase(&T, Ph, &Data)); };

    Def(RTF, 13465, NoEdges, White);
    Def(RTF, 15850, NoEdges, White);
    Put(RTF, Bold(Form.Title), paCentre);
    Put(RTF, TRTFText::Plain(QStringLiteral("Page 1")), paRight);
    EndRow(RTF);

    const struct
    {
        const char* Label;
        TRTFText Value;
        const char* Label2;
        TExportPhrase* Value2;
    } Details[] = {{"Court:", Phrase(P.Court()), "Current Budget Date:", P.EstimateDate()},
                   {"Parties:", TRTFText::Plain(Parties(Budget)), "Date Precedent T Served:", P.PrecTDate()},
                   {"Claim number:", Phrase(P.CaseNo()), "Costs budget for:", P.PartyFiling()}};
    for (const auto& Row : Details) {
        Def(RTF, 3925, Box, Heading, true);
        Def(RTF, 8695, Box, White);
        Def(RTF, 11080, Box, Heading, true);
        Def(RTF, 13465, Box, White);
        // An empty cell under the court's column, so that the detail rows run to the same right
        // edge as the rest of the table. Edges are listed as left, right, top, bottom, so this one
        // has a left line and no others.
        Def(RTF, 15850, {Thin, No, No, No}, White);
        Put(RTF, Bold(QString::fromLatin1(Row.Label)));
        Put(RTF, Row.Value);
        Put(RTF, Bold(QString::fromLatin1(Row.Label2)));
        Put(RTF, Phrase(Row.Value2));
        Put(RTF, TRTFText());
        EndRow(RTF);
    }

    // First of two heading rows. The cells marked mtFirst here are continued by the mtMerge cells
    // below, which have the same right edges, 3925 and 13465. The current budget cell ends at 8695
    // and stands over two cells in the next row, split at 6310.
    Def(RTF, 3925, {Thin, Thin, No, Thin}, Heading, true, mtFirst);
    Def(RTF, 8695, Box, Heading, true);
    Def(RTF, 11080, Box, Variation, true);
    Def(RTF, 13465, Box, Variation, true, mtFirst);
    Def(RTF, 15850, {Wide, Wide, Wide, Thin}, Court, true);
    Put(RTF, Bold(QStringLiteral("Work done / to be done")));
    Put(RTF, Bold(QStringLiteral("Current Budget Costs (prior to variation)")));
    Put(RTF, Bold(QStringLiteral("Variations (+ or -)")));
    Put(RTF, Bold(QStringLiteral("Total estimated costs after variation (£)")));
    Put(RTF, Bold(QStringLiteral("Completion by the Court:")));
    EndRow(RTF);
    Def(RTF, 3925, Box, Heading, true, mtMerge);
    Def(RTF, 6310, Box, Heading, true);
    Def(RTF, 8695, Box, Heading, true);
    Def(RTF, 11080, Box, Variation, true);
    Def(RTF, 13465, Box, Variation, true, mtMerge);
    Def(RTF, 15850, {Wide, Wide, Thin, Thin}, Court, true);
    // A cell that continues a vertical merge still has to be filled, if only with empty text, or
    // the captions after it would each land one column too far left.
    Put(RTF, TRTFText());
    Put(RTF, Bold(QStringLiteral("Incurred (£)")));
    Put(RTF, Bold(QStringLiteral("Estimated (£)")));
    Put(RTF, Bold(QStringLiteral("Variation in estimate (see explanation sheet for details)")));
    Put(RTF, TRTFText());
    Put(RTF, Bold(QStringLiteral("Estimated costs allowed or agreed after variation")));
    EndRow(RTF);
}

// Writes everything below the phase rows: captions, sub totals, grand total, exclusions sentence,
// approval, certificate, signature lines and the closing identification line. It expects the phase
// rows to have been written just before, with the same column edges.
void SummaryCloseRTF(TCBTemplate& T, TCostsBudget& Budget, TkrRTFEngine& RTF, TVariationColours C,
                     const TSummaryForm& Form)
{
    TCBScratchPhrase Scratch(T);
    TCostsBudgetSchedules& S = *Budget.Schedules();
    const TColor Heading = C.Heading(), Variation = C.Variation(), Court = C.CourtColumn();
    // Evaluates a named amount field against the object given. The sub totals and grand totals
    // below pass the schedules, so they are the budget's own totals and not sums of the rows
    // printed above.
    const auto Amount = [&](const char* Field, TkrObj* Of) {
        return TRTFText::Fragment(Scratch.Evaluate(T.AmountDataToken(QString::fromLatin1(Field)), Of));
    };
    constexpr TRTFEdges CourtEdges{Wide, Wide, Thin, Thin};
    const auto TotalsDefs = [&] {
        for (int32_t Right : {3925, 6310, 8695, 11080, 13465})
            Def(RTF, Right, Box, White);
        Def(RTF, 15850, CourtEdges, White);
    };
    TotalsDefs();
    Put(RTF, TRTFText());
    for (const char* Caption :
         {"Total incurred", "Total estimated", "Variation", "Total estimated costs after variation (£)"})
        Put(RTF, TRTFText::Plain(QString::fromUtf8(Caption)), paCentre);
    Put(RTF, TRTFText());
    EndRow(RTF);
    for (int32_t Right : {3925, 6310, 8695})
        Def(RTF, Right, Box, White);
    // The form decides whether the two variation columns are shaded in this row; the incurred and
    // estimated cells before them stay white.
    for (int32_t Right : {11080, 13465})
        Def(RTF, Right, Box, Form.SubTotalsShaded ? Variation : White);
    Def(RTF, 15850, CourtEdges, White);
    Put(RTF, Bold(QStringLiteral("Sub Totals")));
    for (const char* Field : {"IncurredTotal", "AnticipatedBudget", "VariationTotal", "BudgetPlusVarTotal"})
        Put(RTF, Amount(Field, &S), paRight);
    Put(RTF, TRTFText());
    EndRow(RTF);

    // The grand total row has five cells, not six: the second runs from 3925 to 8695 and holds
    // incurred plus estimated as one figure. The variation cell is left empty, and the next shows
    // the net total after variation.
    Def(RTF, 3925, Box, White);
    Def(RTF, 8695, Box, White);
    Def(RTF, 11080, Box, Heading);
    Def(RTF, 13465, Box, Variation);
    Def(RTF, 15850, CourtEdges, Court);
    Put(RTF, Bold(QStringLiteral("GRAND TOTAL (including both incurred costs and estimated costs)")));
    Put(RTF, Amount("IncPlusBudgetTotal", &S), paRight);
    Put(RTF, TRTFText());
    Put(RTF, Amount("NetTotalVar", &S), paRight);
    Put(RTF, TRTFText());
    EndRow(RTF);

    Def(RTF, 15850, CourtEdges, White);
    Put(RTF, TRTFText::Fragment(T.ExclusionsSentence(&Budget)));
    EndRow(RTF);

    // The court's approval, the certificate and its signature block stay
    // on one page with the "Produced by" line under them.
    TRTFKeepWithNext Keep(&RTF);
    Def(RTF, 13465, {Wide, Wide, Wide, Wide}, Court);
    Def(RTF, 15850, {Wide, Wide, Wide, Wide}, Court);
    Put(RTF, Bold(QStringLiteral("Approved budget after variation")));
    Put(RTF, TRTFText());
    EndRow(RTF);
    Def(RTF, 13465, {No, No, Wide, No}, White);
    Def(RTF, 15850, {No, No, Wide, No}, Court);
    Put(RTF, Bold(Form.Certification));
    Put(RTF, TRTFText());
    EndRow(RTF);
    Def(RTF, 13465, NoEdges, White);
    Def(RTF, 15850, NoEdges, Court);
    Put(RTF, TRTFText::Plain(Form.Certificate));
    Put(RTF, TRTFText());
    EndRow(RTF);
    for (const char* Label : {"Signed", "Name (printed)", "Position", "Dated"}) {
        Def(RTF, 3925, NoEdges, White);
        Def(RTF, 11080, Box, White);
        Def(RTF, 13465, NoEdges, White);
        Def(RTF, 15850, NoEdges, Court);
        // The line break after the label makes the row two lines high, which leaves room to write
        // in the box beside it.
        Put(RTF, Bold(QString::fromLatin1(Label)) + TRTFText::Fragment(QStringLiteral("\\line ")));
        RTF.EmptyTextCells(3, pkNone, paLeft);
        EndRow(RTF);
    }
    Def(RTF, 15850, NoEdges, White);
    Put(RTF, TRTFText());
    EndRow(RTF);
    // The blank row above is already held to the row that follows, so the last row is written
    // without the setting. Keeping it on would also tie this row to whatever is written after the
    // sheet.
    RTF.SetKeepWithNext(false);
    Def(RTF, 15850, NoEdges, White);
    // The size control word counts half-points, so 16 gives 8 point text. The opening and closing
    // braces confine the size to this line.
    Put(RTF, TRTFText::Fragment(QStringLiteral("{\\fs16 ") + TRTFText::Plain(kr::AppID()).Rtf() + u'}'));
    EndRow(RTF);
}

// Workbook counterpart of the RTF heading, filling rows 1 to 6 of sheet 1. It also makes that
// sheet active, which the phase rows and the closing block depend on, since they write to
// whichever sheet is active. The phase rows are expected to start at row 7.
void SummaryHeadXLS(TCBTemplate& T, TCostsBudget& Budget, TkrXLSEngine& XLS, TVariationColours Colours,
                    const TSummaryForm& Form)
{
    const TCostsBudgetExportOptions& P = Phrases(T);
    TkrObjTokenData Data(&Budget);
    const TColor Heading = Colours.Heading(), Variation = Colours.Variation(), Court = Colours.CourtColumn();
    constexpr int A = 1, B = 2, C = 3, D = 4, E = 5, F = 6;
    const auto L = [&](int Col, int Row, const QString& V, TXLEdges Ed, TColor Fill, bool IsBold = false) {
        Text(XLS, Col, Row, V, xhaLeft, xvaTop, Ed, Fill, IsBold);
    };

    XLS.SetActiveSheet(1);
    kr::TWorksheet& Sheet = XLS.Workbook().Active();
    // Cells written as zero, such as those of the court's column, are shown or hidden by this
    // budget setting rather than being left out.
    Sheet.SetHideZeros(Budget.XLSHideZeroes());
    XLS.DefaultColWidth(2340);
    XLS.ColWidth(A, Form.ColumnAWidth);
    for (int Col = B; Col <= F; ++Col)
        XLS.ColWidth(Col, 7872);
    // The title spans A to E, leaving F1 for the page number. In rows 2 to 5 columns B and C act
    // as one cell, which in row 5 is the heading over Incurred and Estimated. A and E each join
    // their two heading rows, as in the RTF table.
    XLS.HMerge(1, A, E);
    for (int Row = 2; Row <= 5; ++Row)
        XLS.HMerge(Row, B, C);
    XLS.VMerge(A, 5, 6);
    XLS.VMerge(E, 5, 6);

    Text(XLS, A, 1, Form.Title, xhaCentre, xvaTop, NoBox, White, true);
    Text(XLS, F, 1, QStringLiteral("Page 1"), xhaRight, xvaTop, NoBox, White, false);
    const QString PartiesText = Parties(Budget);
    const struct
    {
        const char* Label;
        QString Value;
        const char* Label2;
        TExportPhrase* Value2;
    } Details[] = {{"Court:", EvaluatePhrasePlain(&T, P.Court(), &Data), "Current Budget Date:", P.EstimateDate()},
                   {"Parties:", PartiesText, "Date Precedent T Served:", P.PrecTDate()},
                   {"Claim number:", EvaluatePhrasePlain(&T, P.CaseNo(), &Data), "Costs budget for:",
                    P.PartyFiling()}};
    for (int k = 0; k < 3; ++k) {
        const int Row = 2 + k;
        L(A, Row, QString::fromLatin1(Details[k].Label), ThinBox, Heading, true);
        // Both halves of a merged pair are written, the left one without a right edge and the
        // right one without a left edge. Together they draw one border around the merge, with no
        // line through the middle.
        L(B, Row, Details[k].Value, {T1, N, T1, T1}, White);
        L(C, Row, QString(), {N, T1, T1, T1}, White);
        L(D, Row, QString::fromLatin1(Details[k].Label2), ThinBox, Heading, true);
        L(E, Row, EvaluatePhrasePlain(&T, Details[k].Value2, &Data), ThinBox, White);
    }
    // Makes room for wrapped names, at 250 for each 65 characters begun. Text of 64 characters
    // keeps the default height, 65 gives 500 and 130 gives 750. The row number is that of the
    // "Parties:" line.
    if (PartiesText.size() >= 65)
        XLS.RowHeight(3, int32_t(250 * (PartiesText.size() / 65 + 1)));

    L(A, 5, QStringLiteral("Work done / to be done"), {T1, T1, T1, N}, Heading, true);
    L(B, 5, QStringLiteral("Current Budget Costs (prior to variation)"), {T1, N, T1, T1}, Heading, true);
    L(C, 5, QString(), {N, T1, T1, T1}, White);
    L(D, 5, QStringLiteral("Variations (+ or -)"), ThinBox, Variation, true);
    L(E, 5, QStringLiteral("Total estimated costs after variation (£)"), ThinBox, Variation, true);
    // F is not merged like A and E, because rows 5 and 6 hold different captions. Leaving out the
    // bottom edge here and the top edge in row 6 makes the two cells look like one box.
    L(F, 5, QStringLiteral("Completion by the Court:"), {M, M, M, N}, Court, true);
    L(A, 6, QString(), {T1, T1, N, T1}, Heading, true);
    L(B, 6, QStringLiteral("Incurred (£)"), ThinBox, Heading, true);
    L(C, 6, QStringLiteral("Estimated (£)"), ThinBox, Heading, true);
    L(D, 6, QStringLiteral("Variation in estimate (see explanation sheet for details)"), ThinBox, Variation, true);
    L(E, 6, QString(), {T1, T1, N, T1}, Variation, true);
    L(F, 6, QStringLiteral("Estimated costs allowed or agreed after variation"), {M, M, N, T1}, Court, true);
}

// Writes the closing block from row R, the first row after the phase rows. With 12 phases in rows
// 7 to 18, R is 19, the sub totals are in row 20 and the grand total is in row 21. Sums holds the
// column results for B to F in that order: incurred, estimated, variation, total after variation
// and the court's column.
void SummaryCloseXLS(TCBTemplate& T, TCostsBudget& Budget, TkrXLSEngine& XLS, TVariationColours Colours,
                     const TSummaryForm& Form, int R, const Currency (&Sums)[5])
{
    kr::TWorksheet& Sheet = XLS.Workbook().Active();
    const TColor Heading = Colours.Heading(), Variation = Colours.Variation(), Court = Colours.CourtColumn();
    constexpr int A = 1, B = 2, C = 3, D = 4, E = 5, F = 6;
    const auto L = [&](int Col, int Row, const QString& V, TXLEdges Ed, TColor Fill, bool IsBold = false) {
        Text(XLS, Col, Row, V, xhaLeft, xvaTop, Ed, Fill, IsBold);
    };

    L(A, R, QString(), ThinBox, White, true);
    const char* const Captions[] = {"Total incurred", "Total estimated", "Variation",
                                    "Total estimated costs after variation (£)"};
    for (int Col = B; Col <= E; ++Col)
        Text(XLS, Col, R, QString::fromUtf8(Captions[Col - B]), xhaCentre, xvaCentre, ThinBox, White, false);
    Text(XLS, F, R, QString(), xhaCentre, xvaCentre, {T1, T1, M, D2}, White, false);

    const int Sub = R + 1;
    L(A, Sub, QStringLiteral("Sub Totals"), ThinBox, White, true);
    const TColor SubFill[] = {White, White, Variation, Variation, Court};
    // Adds the phase rows from row 7 down to the one above the captions. Sums is indexed from
    // column B, so the result stored with each formula belongs to its own column; E and F are
    // bold.
    for (int Col = B; Col <= F; ++Col)
        Formula(XLS, Col, Sub, SumOf(Col, 7, R - 1), Sums[Col - B], {T1, T1, D2, D2}, SubFill[Col - B], Col >= E);

    const int Grand = R + 2;
    const QString s = QString::number(Sub);
    L(A, Grand, QStringLiteral("GRAND TOTAL (including both incurred costs and estimated costs)"), ThinBox, White,
      true);
    XLS.HMerge(Grand, B, C);
    // Incurred plus estimated, taken from the sub totals row: with that in row 20 the formula is
    // "=B20+C20". The cell is merged with C, and C is still written below for its right-hand
    // border.
    Formula(XLS, B, Grand, QStringLiteral("=B") + s + QStringLiteral("+C") + s, Sums[0] + Sums[1], {T1, N, D2, D2},
            White, true);
    Number(XLS, C, Grand, Currency(), {N, T1, D2, D2}, White, true);
    L(D, Grand, QString(), {T1, T1, D2, T1}, Heading);
    // Column E already holds estimated costs plus variation, so adding the incurred sub total
    // gives the whole budget after variation. The court's figure beside it is built the same way
    // from column F.
    Formula(XLS, E, Grand, QStringLiteral("=B") + s + QStringLiteral("+E") + s, Sums[0] + Sums[3], {T1, T1, D2, D2},
            Variation, true);
    Formula(XLS, F, Grand, QStringLiteral("=B") + s + QStringLiteral("+F") + s, Sums[0] + Sums[4], {T1, T1, D2, D2},
            Court, true);

    // The sentence is RTF, as its use in the RTF sheet shows, so it is converted before it goes
    // into a cell.
    const QString Exclusions = RTFToHTML(T.ExclusionsSentence(&Budget), false);
    XLS.HMerge(R + 3, A, E);
    L(A, R + 3, Exclusions, ThinBox, White);
    // Allows 300 for each 175 characters begun, by whole-number division: 174 characters give 300
    // and 350 give 900. The certificate row below uses the same rule.
    XLS.RowHeight(R + 3, int32_t(300 * (Exclusions.size() / 175 + 1)));

    XLS.HMerge(R + 4, B, E);
    L(A, R + 4, QStringLiteral("Approved budget after variation"), {M, N, M, M}, Heading, true);
    L(B, R + 4, QStringLiteral("(incurred and estimated)"), {N, M, M, M}, Heading, true);
    // Repeats the court's grand total by reference, so a figure entered in the court's column
    // reaches the approved budget through the sub total and grand total.
    Formula(XLS, F, R + 4, QStringLiteral("=F") + QString::number(Grand), Sums[0] + Sums[4], {M, M, M, M}, Court,
            true);

    XLS.HMerge(R + 5, A, E);
    L(A, R + 5, Form.Certification, {T1, N, M, N}, White,
      true);
    for (int Col = B; Col <= D; ++Col)
        L(Col, R + 5, QString(), {N, N, M, N}, White);
    L(E, R + 5, QString(), {N, T1, M, N}, White);
    L(F, R + 5, QString(), {T1, N, M, N}, Court);

    const QString& Certificate = Form.Certificate;
    XLS.HMerge(R + 6, A, E);
    L(A, R + 6, Certificate, NoBox, White);
    for (int Col = B; Col <= D; ++Col)
        L(Col, R + 6, QString(), NoBox, White);
    L(E, R + 6, QString(), {N, T1, N, N}, White);
    L(F, R + 6, QString(), {T1, N, N, N}, Court);
    XLS.RowHeight(R + 6, int32_t(300 * (Certificate.size() / 175 + 1)));

    const char* const Signatures[] = {"Signed", "Name (printed)", "Position", "Dated"};
    for (int k = 0; k < 4; ++k) {
        const int Row = R + 7 + k;
        XLS.HMerge(Row, B, D);
        L(A, Row, QString::fromLatin1(Signatures[k]), {N, T1, N, N}, White, true);
        L(B, Row, QString(), {T1, N, T1, T1}, White);
        L(C, Row, QString(), {N, N, T1, T1}, White);
        L(D, Row, QString(), {N, N, T1, T1}, White);
        L(E, Row, QString(), {T1, T1, N, N}, White);
        L(F, Row, QString(), {T1, N, N, N}, Court);
        XLS.RowHeight(Row, 585);
    }
    // The signature rows are R + 7 to R + 10; R + 11 stays empty as a gap, and the identification
    // line spans all six columns below it.
    XLS.HMerge(R + 12, A, F);
    L(A, R + 12, kr::AppID(), NoBox, White);

    kr::TXLPageSetup& Page = Sheet.PageSetup();
    Page.Landscape = true;
    Page.PaperSize = 9;
    Page.ColumnBreaks = {F + 1};
    FitToPageWidth(Page);
    Sheet.AddRowBreak(R + 13);
}

// Writes the expert table on a new page: one row for each line in the list, blank rows up to the
// minimum number, then the totals. Item and List may each be null, in which case the form is still
// printed, with empty cells where the figures would be.
void ExpertSummaryRTF(TCBTemplate& T, TkrRTFEngine& RTF, TVariationColours C, TCostsBudgetSchItem* Item,
                      TExportingList* List)
{
    TCBScratchPhrase Scratch(T);
    const TColor Summary = C.ExpertSummary(), Court = C.CourtColumn(), Variation = C.Variation();
    constexpr int32_t Edges[] = {4850, 7050, 9250, 11450, 13650, 15850};
    constexpr const char* Fields[] = {"ExpertVarReportAmount", "ExpertVarConferenceAmount",
                                      "ExpertVarStatementAmount", "ExpertVarTotalAmount"};
    constexpr TRTFEdges All30{Wide, Wide, Wide, Wide};

    RTF.NewPage();
    Def(RTF, 15850, NoEdges, White);
    Put(RTF, Bold(QStringLiteral("Expert fee summary : variation +/- disbursements only")), paCentre);
    EndRow(RTF);

    Def(RTF, 4850, All30, White);
    for (int c = 1; c <= 4; ++c)
        Def(RTF, Edges[c], All30, Summary, true);
    Def(RTF, 15850, All30, Court, true, mtFirst);
    Put(RTF, TRTFText());
    for (int c = 1; c <= 3; ++c)
        Put(RTF, Bold(QStringLiteral("estimated")), paCentre);
    // The total column has no caption in this row; its "Total" stands in the row below, beside
    // report, conference and joint stms.
    Put(RTF, TRTFText());
    Put(RTF, Bold(QStringLiteral("Previous budgeted total figure")), paCentre);
    EndRow(RTF);

    Def(RTF, 4850, All30, White);
    for (int c = 1; c <= 4; ++c)
        Def(RTF, Edges[c], All30, Summary, true);
    Def(RTF, 15850, All30, Court, true, mtMerge);
    for (const char* Label : {"Type", "report", "conference", "joint stms", "Total"})
        Put(RTF, Bold(QString::fromLatin1(Label)), paCentre);
    Put(RTF, TRTFText());
    EndRow(RTF);

    const auto LineDefs = [&] {
        Def(RTF, 4850, {Wide, Thin, Thin, Thin}, White);
        for (int c = 1; c <= 4; ++c)
            Def(RTF, Edges[c], Box, Summary, true);
        Def(RTF, 15850, {Thin, Wide, Thin, Thin}, Court, true);
    };
    int Rows = 0;
    for (int i = 0; List && i < List->Count(); ++i) {
        auto* Line = dynamic_cast<TCostsBudgetSchItem*>(List->GetItem(i));
        // Entries of another type are passed over without being counted in Rows, so they neither
        // leave a gap nor use up one of the blank rows.
        if (!Line)
            continue;
        LineDefs();
        Put(RTF, TRTFText::Plain(Line->ExpertType()));
        for (const char* Field : Fields)
            Put(RTF, TRTFText::Fragment(Scratch.Evaluate(T.AmountDataToken(QString::fromLatin1(Field)), Line)),
                paRight);
        Put(RTF, TRTFText::Fragment(Scratch.Evaluate(T.AmountDataToken(QStringLiteral("ExpertFutureAmount")), Line)),
            paRight);
        EndRow(RTF);
        ++Rows;
    }
    // Fills the table up to ExpertSummaryRows. That number is a minimum and not a limit: a longer
    // list is printed in full and this loop then does nothing. The six empty cells are the type
    // and the five figures.
    for (; Rows < ExpertSummaryRows; ++Rows) {
        LineDefs();
        RTF.EmptyTextCells(6, pkNone, paLeft);
        EndRow(RTF);
    }

    Def(RTF, 4850, All30, Variation, true);
    for (int c = 1; c <= 4; ++c)
        Def(RTF, Edges[c], All30, Summary, true);
    Def(RTF, 15850, All30, Court, true);
    Put(RTF, TRTFText::Plain(QStringLiteral("Total expert fees: estimated")));
    // The totals are evaluated on the combined item itself and not added up from the lines above.
    // Without an item five empty cells still have to be written to match the cells declared for
    // the row.
    if (Item) {
        for (const char* Field : Fields)
            Put(RTF, TRTFText::Fragment(Scratch.Evaluate(T.AmountDataToken(QString::fromLatin1(Field)), Item)),
                paRight);
        Put(RTF,
            TRTFText::Fragment(Scratch.Evaluate(T.AmountDataToken(QStringLiteral("ExpertFutureAmount")), Item)),
            paRight);
    } else {
        RTF.EmptyTextCells(5, pkNone, paRight);
    }
    EndRow(RTF);
    Def(RTF, 15850, NoEdges, White);
    Put(RTF, TRTFText());
    EndRow(RTF);
}

// Changes settings on the budget itself, not on a copy: variation costs and combined experts are
// switched on, and the standalone discussion is switched off.
void PrepareVariationBudget(TCostsBudget& Budget)
{
    Budget.SetWantVariationCosts(true);
    Budget.SetWantCombinedExperts(true);
    Budget.SetWantDiscussionStandalone(false);
}

// Creates the workbook with two sheets, numbered from 1: the front sheet, whose name the caller
// chooses, and the particulars. The second name has to come from the same constant the summary
// uses to build its references, or the links between the sheets would break.
void StartVariationWorkbook(TCBTemplate& T, TkrXLSEngine& XLS, TCostsBudget& Budget, const QString& FrontSheet)
{
    kr::TWorkbook& Book = XLS.Workbook();
    Book.NewFile(2);
    Book.Sheet(1).SetName(FrontSheet);
    Book.Sheet(2).SetName(QString::fromUtf16(ParticularsSheetName));
    SetView(Book.Sheet(1), Budget.ViewType());
    SetView(Book.Sheet(2), Budget.ViewType());
    XLS.SetActiveSheet(2);
    T.SetupXLSPage(XLS);
    XLS.SetDefaultFontSize(Budget.XLSFontSize());
}

// Draws the expert summary from row Start and reports back what the caller needs to link to it:
// the totals row, the total, whether there were lines, and the sum of their variations. Start is
// the title row, the two heading rows follow, and the lines begin at Start + 3. ExpertPart may be
// null, which gives a table of zeros.
TExpertBlock ExpertSummaryXLS(TkrXLSEngine& XLS, TVariationColours Colours, int Start, TCostsBudgetPart* ExpertPart,
                              bool CourtColumn)
{
    const TColor Summary = Colours.ExpertSummary(), Court = Colours.CourtColumn(), Variation = Colours.Variation();
    constexpr int A = 1, B = 2, C = 3, D = 4, E = 5;
    // The figure columns: report, conference, joint statements, their
    // total and the previous budget; with the court's column, from D on.
    const int Shift = CourtColumn ? 1 : 0;
    // The columns used for the five figures. Without the court's column they are B, C, D, E and F.
    // With it C is kept free and they become B, D, E, F and G. Anything that links to the total
    // must therefore use E in the first layout and F in the second.
    const int Figures[] = {B, C + Shift, D + Shift, E + Shift, E + Shift + 1};
    const int Previous = Figures[4];
    const TColor PreviousFill = CourtColumn ? Court : Summary;

    XLS.HMerge(Start, B, E);
    Text(XLS, B, Start, QStringLiteral("Expert fee summary : variation +/- disbursements only"), xhaCentre, xvaTop,
         NoBox, White, false);
    const int H1 = Start + 1, H2 = Start + 2;
    const auto Head = [&](int Col, int Row, const QString& V, TXLEdges Ed, TColor Fill) {
        Text(XLS, Col, Row, V, xhaCentre, xvaTop, Ed, Fill, true);
    };
    Head(A, H1, QString(), {M, T1, M, N}, White);
    for (int k = 0; k < 4; ++k)
        Head(Figures[k], H1, k == 3 ? QString() : QStringLiteral("estimated"), {T1, T1, M, T1}, Summary);
    Head(Previous, H1, QStringLiteral("Previous budgeted total figure"), {T1, M, M, N}, Court);
    XLS.VMerge(Previous, H1, H2);
    Head(A, H2, QStringLiteral("Type"), {M, T1, N, M}, White);
    const char* const Labels[] = {"report", "conference", "joint stms", "Total"};
    for (int k = 0; k < 4; ++k)
        Head(Figures[k], H2, QString::fromLatin1(Labels[k]), {T1, T1, T1, M}, Summary);
    Head(Previous, H2, QString(), {T1, M, N, M}, Court);

    TExportingList* List = nullptr;
    // The lines are taken from the first expert fee item alone, which supplies the summary list.
    // If there is no part, no fee or an item of another type, List stays null and the line loop is
    // skipped.
    if (ExpertPart && ExpertPart->ExpertFees()->Count() > 0)
        if (auto* First = dynamic_cast<TCostsBudgetSchItem*>(ExpertPart->ExpertFees()->GetItem(0)))
            List = First->ExpertSummary();

    TExpertBlock Block;
    const int First = H2 + 1;
    int Row = First;
    Currency Sums[5];
    // Writes one row and adds it to the running sums. V holds report, conference, joint statements
    // and previous budget. The first three make up the row total, while the previous budget is
    // kept apart: 100, 50, 25 and 900 give a total of 175, with 900 in the last column.
    const auto LineRow = [&](const QString& Type, const Currency (&V)[4]) {
        Text(XLS, A, Row, Type, xhaLeft, xvaTop, {M, T1, T1, T1}, White, false);
        for (int k = 0; k < 3; ++k)
            Number(XLS, Figures[k], Row, V[k], ThinBox, Summary);
        // With the court's column in between, the cells to add are not adjacent, so they are named
        // singly, as in "=B12+D12+E12". Otherwise a range does, as in "=SUM(B12:D12)".
        const QString RowTotal = CourtColumn ? QStringLiteral("=B%1+D%1+E%1").arg(Row)
                                             : QStringLiteral("=SUM(B%1:D%1)").arg(Row);
        Formula(XLS, Figures[3], Row, RowTotal, V[0] + V[1] + V[2], ThinBox, Summary);
        Number(XLS, Previous, Row, V[3], {T1, M, T1, T1}, PreviousFill);
        for (int k = 0; k < 3; ++k)
            Sums[k] += V[k];
        Sums[3] += V[0] + V[1] + V[2];
        Sums[4] += V[3];
        ++Row;
    };
    for (int i = 0; List && i < List->Count(); ++i) {
        auto* Line = dynamic_cast<TCostsBudgetSchItem*>(List->GetItem(i));
        if (!Line)
            continue;
        Block.HasLines = true;
        // Kept apart from the sums of the three figure columns, because the caller compares this
        // amount with the phase's disbursements to find what the lines do not cover.
        Block.LinesVariation += Line->ExpertVariationAmt();
        LineRow(Line->ExpertType(), {Line->ExpertVariationReportAmt(), Line->ExpertVariationConferenceAmt(),
                                     Line->ExpertVariationStatementAmt(), Line->ExpertAnticipatedAmt()});
    }
    // Blank rows are written as zeros with their formulas in place, so an amount typed in later is
    // picked up by the row total and the totals row. As in the RTF table, the row count is a
    // minimum and longer lists are kept whole.
    while (Row - First < ExpertSummaryRows)
        LineRow(QString(), {});

    // Row has already moved past the last line, so it is now the totals row. It is the last row of
    // the block, and the caller puts what follows beneath it.
    Block.Totals = Row;
    Block.Total = Sums[3];
    const TXLEdges MedBox{M, M, M, M};
    Text(XLS, A, Row, QStringLiteral("Total expert fees: estimated"), xhaLeft, xvaTop, MedBox, Variation, false);
    for (int k = 0; k < 5; ++k)
        Formula(XLS, Figures[k], Row, SumOf(Figures[k], First, Row - 1), Sums[k], MedBox,
                k == 4 ? PreviousFill : Summary);
    if (CourtColumn) {
        // The court's column over the line rows, its note set vertically.
        XLS.Cell(C, First, QStringLiteral("Please Leave Blank"), QString(), true, xhaCentre, xvaCentre, T1, T1, T1,
                 T1, White, QString(), 0, false, false);
        XLS.VMerge(C, First, Row - 1);
        kr::TWorksheet& Sheet = XLS.Workbook().Active();
        // The existing format is read, changed and put back, so the rotation is added without
        // losing the cell's borders and alignment.
        kr::TXLCellFormat Upwards = Sheet.Format(First, C);
        Upwards.Rotation = 90;
        Sheet.SetFormat(First, C, Upwards);
    }
    return Block;
}

// Writes the four detail rows above the particulars table. The caller passes the two inner column
// edges so that they line up with its own table; the right edge is fixed at 15850. Top and Bottom
// make the first row's upper line and the last row's lower line wide, which frames the four rows
// as one block.
void ParticularsDetailsRTF(TCBTemplate& T, TCostsBudget& Budget, TkrRTFEngine& RTF, TVariationColours C,
                           int32_t LabelRight, int32_t ValueRight)
{
    const TCostsBudgetExportOptions& P = Phrases(T);
    TkrObjTokenData Data(&Budget);
    const struct
    {
        const char* Label;
        TRTFText Value;
        int32_t Top, Bottom;
    } Details[] = {
        {"Court:", TRTFText::Fragment(EvaluatePhrase(&T, P.Court(), &Data)), Wide, Thin},
        {"Parties:", TRTFText::Plain(Parties(Budget)), Thin, Thin},
        {"Claim number:", TRTFText::Fragment(EvaluatePhrase(&T, P.CaseNo(), &Data)), Thin, Thin},
        {"Costs budget for:", TRTFText::Fragment(EvaluatePhrase(&T, P.PartyFiling(), &Data)), Thin, Wide}};
    for (const auto& Row : Details) {
        Def(RTF, LabelRight, {Wide, Thin, Row.Top, Row.Bottom}, C.Heading(), true);
        Def(RTF, ValueRight, {Thin, Thin, Row.Top, Row.Bottom}, White);
        Def(RTF, 15850, {Thin, Wide, Row.Top, Row.Bottom}, C.CourtColumn(), true);
        Put(RTF, Bold(QString::fromLatin1(Row.Label)));
        Put(RTF, Row.Value);
        Put(RTF, TRTFText());
        EndRow(RTF);
    }
}

// Fills rows 2 to 5, with the last two columns up to LastCol given to the court. With LastCol 7
// the label is in A, the value covers B to E and the court has F and G. The value cells are given
// borders as one box but are not merged here, so the caller has to merge them.
void ParticularsDetailsXLS(TCBTemplate& T, TCostsBudget& Budget, TkrXLSEngine& XLS, TVariationColours C, int LastCol)
{
    const TCostsBudgetExportOptions& P = Phrases(T);
    TkrObjTokenData Data(&Budget);
    constexpr int A = 1, B = 2;
    const int CourtFirst = LastCol - 1;
    const auto L = [&](int Col, int Row, const QString& V, TXLEdges Ed, TColor Fill, bool IsBold = false) {
        Text(XLS, Col, Row, V, xhaLeft, xvaTop, Ed, Fill, IsBold);
    };
    const QString PartiesText = Parties(Budget);
    const struct
    {
        const char* Label;
        QString Value;
    } Details[] = {{"Court:", EvaluatePhrasePlain(&T, P.Court(), &Data)},
                   {"Parties:", PartiesText},
                   {"Claim number:", EvaluatePhrasePlain(&T, P.CaseNo(), &Data)},
                   {"Costs budget for:", EvaluatePhrasePlain(&T, P.PartyFiling(), &Data)}};
    for (int k = 0; k < 4; ++k) {
        const int Row = 2 + k;
        const TXLSLineType Top = Row == 2 ? M : T1, Bottom = Row == 5 ? M : T1;
        const TXLSLineType CourtTop = Row == 2 ? M : N, CourtBottom = Row == 5 ? M : N;
        L(A, Row, QString::fromLatin1(Details[k].Label), {M, T1, M, T1}, C.Heading(), true);
        L(B, Row, Details[k].Value, {T1, N, Top, Bottom}, White);
        // Covers the inner cells of the value box, C and D when LastCol is 7. The cell after them
        // is written separately because it carries the right edge.
        for (int Col = B + 1; Col < CourtFirst - 1; ++Col)
            L(Col, Row, QString(), {N, N, Top, Bottom}, White);
        L(CourtFirst - 1, Row, QString(), {N, T1, Top, Bottom}, White);
        L(CourtFirst, Row, QString(), {T1, N, CourtTop, CourtBottom}, C.CourtColumn());
        L(LastCol, Row, QString(), {T1, M, CourtTop, CourtBottom}, C.CourtColumn());
    }
    // One line for each 110 characters begun: 109 characters leave the row height alone, and 110
    // count as two lines and set it to 500.
    const qsizetype Lines = PartiesText.size() / 110 + 1;
    if (Lines > 1)
        XLS.RowHeight(3, int32_t(Lines * 250));
}

} // namespace kr::cbvariation

using namespace kr::cbvariation;

// ---- The template -------------------------------------------------------------------

const TkrClassInfo& TCostsBudgetVariationTemplate::StaticClass()
{
    // Built on the first call and then shared, so the reference returned stays valid. It names the
    // base template's record as the parent.
    static const TkrClassInfo Info{"TCostsBudgetVariationTemplate", &TCBTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCostsBudgetVariationTemplate::ClassType() const { return StaticClass(); }

// Wording and options that set this form apart, read by the heading and closing functions of both
// outputs. The values are given by position: title, certification heading, certificate text, sub
// totals shading and width of column A. The shading flag affects the RTF sheet; the workbook's Sub
// Totals row does not look at it.
TSummaryForm TCostsBudgetVariationTemplate::SummaryForm()
{
    return {QStringLiteral("Precedent T Summary Sheet"),
            QStringLiteral("Variation certification pursuant to Part 3.15 (A) 3(c)"),
            QStringLiteral("I certify that the costs and disbursements included in this variation are not included in "
                           "any previous budgeted costs or variation (including any contingency), whether agreed or "
                           "approved by the court."),
            false, 9590};
}

TCostsBudgetVariationTemplate::TCostsBudgetVariationTemplate(const QString& TemplateName, const QString& Group,
                                                             const QString& Location, bool CLS, bool IP,
                                                             bool SplitCLSIP, bool COP, bool Crim,
                                                             const QString& PreviewTemplate, TGridObject* aParent)
    : TCBTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    SetCanDoXLS(true);
}

void TCostsBudgetVariationTemplate::SetTemplateVariables(TExportingDocument* Doc)
{
    TCBTemplate::SetTemplateVariables(Doc);
    // Runs after the base has set its own variables, so that the base cannot replace these
    // settings. A document that is not a costs budget is left as the base prepared it.
    if (auto* Budget = dynamic_cast<TCostsBudget*>(Doc))
        PrepareVariationBudget(*Budget);
}

// Looks up the combined expert item and its lines for the RTF expert summary. Both fields are set
// on every call, to null if there is no item, so nothing is carried over from an earlier export.
// The workbook export does not use them and takes its lines from the expert part.
void TCostsBudgetVariationTemplate::FindExpertItem(TCostsBudget* Budget)
{
    FExpertItem = CombinedExpertItem(Budget);
    FExpertSummaryList = FExpertItem ? FExpertItem->ExpertSummary() : nullptr;
}

// Sets the colour type and the expert fields before anything is drawn, because the drawing methods
// read them from the object. The section guard lives in this function, so it lasts until both the
// summary and the particulars are written. Nothing is written when no budget comes back.
void TCostsBudgetVariationTemplate::RTFExport(TExportingDocument* Doc)
{
    std::optional<TCBSectionGuard> Section;
    TCostsBudget* Budget = StartBudgetSection(Doc, Section);
    if (!Budget)
        return;
    FColourType = Budget->ColourType();
    FindExpertItem(Budget);
    TkrRTFEngine& RTF = *kr::ExportRTFWriter();
    ExportSummarySheetRTF(Budget, RTF);
    ExportParticularsRTF(Budget, RTF);
}

void TCostsBudgetVariationTemplate::ExportParticularsRTF(TCostsBudget* Budget, TkrRTFEngine& RTF)
{
    ExportVariationParticularsRTF(Budget, RTF);
    ExportExpertSummaryRTF(RTF);
}

void TCostsBudgetVariationTemplate::XLSExport(TExportingDocument* Doc, bool)
{
    // The base's styles and page settings only: the inherited workbook
    // export would run this template's RTF document.
    TCBTemplate::RTFExport(Doc);
    auto* Budget = dynamic_cast<TCostsBudget*>(Doc);
    TkrXLSEngine* XLS = kr::ExportXLSWriter();
    if (!Budget || !XLS)
        return;
    FColourType = Budget->ColourType();
    StartVariationWorkbook(*this, *XLS, *Budget, QString::fromUtf16(FrontSheetName));
    // This has to come before the summary sheet. It fills FFirstDetailPhaseRow and FDetailTotals,
    // from which the summary works out its references and the values stored with them.
    ExportParticularsXLS(Budget, *XLS);
    ExportSummarySheetXLS(Budget, *XLS);
    XLS->SetActiveSheet(1);
}

// ---- Summary sheet, RTF -----------------------------------------------------------

void TCostsBudgetVariationTemplate::ExportSummarySheetRTF(TCostsBudget* Budget, TkrRTFEngine& RTF)
{
    const TCostsBudgetExportOptions& P = Phrases(*this);
    TCBScratchPhrase Scratch(*this);
    TCostsBudgetSchedules& S = *Budget->Schedules();
    const TColor Heading = HeadingColour(), Variation = VariationColour(), Court = CourtColumnColour();
    const auto Amount = [&](const char* Field, TkrObj* Of) {
        return TRTFText::Fragment(Scratch.Evaluate(AmountDataToken(QString::fromLatin1(Field)), Of));
    };

    SummaryHeadRTF(*this, *Budget, RTF, Colours(), SummaryForm());

    constexpr TRTFEdges CourtEdges{Wide, Wide, Thin, Thin};
    for (int i = 0; i < S.PartCount(); ++i) {
        TCostsBudgetPart* Part = PartAt(S, i);
        if (!Part)
            continue;
        const bool PreAction = Part->Phase() == PreActionPhase;
        TkrObjTokenData PartData(Part);
        Def(RTF, 3925, Box, White);
        Def(RTF, 6310, Box, White);
        // For the pre-action phase the estimated, variation and total cells take the heading
        // colour, which sets them apart from the cells of the other phases. Their amounts are
        // still written.
        Def(RTF, 8695, Box, PreAction ? Heading : White);
        Def(RTF, 11080, Box, PreAction ? Heading : Variation);
        Def(RTF, 13465, Box, PreAction ? Heading : Variation);
        Def(RTF, 15850, CourtEdges, Court);
        Put(RTF, BoldRtf(EvaluatePhrase(this, P.PartPhase(), &PartData)));
        Put(RTF, Amount("IncurredTotal", Part), paRight);
        Put(RTF, Amount("AnticipatedBudget", Part), paRight);
        Put(RTF, Amount("VariationTotal", Part), paRight);
        Put(RTF, Amount("BudgetPlusVarTotal", Part), paRight);
        Put(RTF, TRTFText());
        EndRow(RTF);
    }

    SummaryCloseRTF(*this, *Budget, RTF, Colours(), SummaryForm());
}

// ---- Particulars, RTF -------------------------------------------------------------

void TCostsBudgetVariationTemplate::ExportVariationParticularsRTF(TCostsBudget* Budget, TkrRTFEngine& RTF)
{
    const TCostsBudgetExportOptions& P = Phrases(*this);
    TkrObjTokenData Data(Budget);
    TCBScratchPhrase Scratch(*this);
    TCostsBudgetSchedules& S = *Budget->Schedules();
    const TColor Heading = HeadingColour(), Variation = VariationColour(), Court = CourtColumnColour(),
                 Offer = OfferColour();
    const auto Amount = [&](const char* Field, TkrObj* Of) {
        return TRTFText::Fragment(Scratch.Evaluate(AmountDataToken(QString::fromLatin1(Field)), Of));
    };

    RTF.NewPage();
    Def(RTF, 15850, NoEdges, White);
    Put(RTF, Bold(QStringLiteral("Precedent T Particulars")), paCentre);
    EndRow(RTF);

    ParticularsDetailsRTF(*this, *Budget, RTF, Colours(), 3020, 10680);

    // The heading takes three rows. Phase and the offer are merged down all three, and "Total (A +
    // B)" down the last two. A merged cell keeps the same right edge in each row, so an edge such
    // as 3020, 6015 or 11700 has to be changed in every row where it occurs.
    Def(RTF, 3020, {Wide, Thin, Wide, Thin}, Heading, true, mtFirst);
    Def(RTF, 6015, {Thin, Thin, Wide, Thin}, Variation, true);
    Def(RTF, 10680, {Thin, Thin, Wide, Thin}, Variation, true);
    Def(RTF, 11700, {Thin, Thin, Wide, Thin}, Offer, true, mtFirst);
    Def(RTF, 15850, {Thin, Wide, Wide, Thin}, Court, true);
    for (const char* Label :
         {"Phase", "Variation", "Significant Development", "Paying Party's Offer", "Opposing Party's Comments"})
        Put(RTF, Bold(QString::fromLatin1(Label)), paCentre);
    EndRow(RTF);

    Def(RTF, 3020, {Wide, Thin, Thin, Thin}, Heading, true, mtMerge);
    Def(RTF, 5050, Box, Variation, true);
    Def(RTF, 6015, Box, Variation, true, mtFirst);
    Def(RTF, 10680, Box, White);
    Def(RTF, 11700, Box, Offer, true, mtMerge);
    Def(RTF, 15850, {Thin, Wide, Thin, Thin}, White);
    Put(RTF, TRTFText());
    Put(RTF, Bold(QStringLiteral("Variation (+ or -)")), paCentre);
    Put(RTF, Bold(QStringLiteral("Total (A + B)")), paCentre);
    // The development and the other party's response belong to the whole budget and stand inside
    // the heading; the explanations further down belong to single phases.
    Put(RTF, TRTFText::Plain(Budget->VariationDesc()));
    Put(RTF, TRTFText());
    Put(RTF, TRTFText::Plain(Budget->VariationResponse()));
    EndRow(RTF);

    Def(RTF, 3020, {Wide, Thin, Thin, Wide}, Heading, true, mtMerge);
    Def(RTF, 3975, {Thin, Thin, Thin, Wide}, Variation, true);
    Def(RTF, 5050, {Thin, Thin, Thin, Wide}, Variation, true);
    Def(RTF, 6015, {Thin, Thin, Thin, Wide}, Variation, true, mtMerge);
    Def(RTF, 10680, {Thin, Thin, Thin, Wide}, Variation, true);
    Def(RTF, 11700, {Thin, Thin, Thin, Wide}, Offer, true, mtMerge);
    Def(RTF, 15850, {Thin, Wide, Thin, Wide}, Offer, true);
    Put(RTF, TRTFText());
    Put(RTF, Bold(QStringLiteral("Time £ (A)")), paCentre);
    Put(RTF, Bold(QStringLiteral("Disbs £ (B)")), paCentre);
    Put(RTF, TRTFText());
    Put(RTF, TRTFText::Plain(QStringLiteral("Explanation for particular phase (where variation in any phase "
                                            "exceeds £10k)")),
        paCentre);
    Put(RTF, TRTFText());
    Put(RTF, TRTFText::Plain(QStringLiteral("Brief explanation if not agreed by the opposing party")), paCentre);
    EndRow(RTF);

    for (int i = 0; i < S.PartCount(); ++i) {
        TCostsBudgetPart* Part = PartAt(S, i);
        if (!Part || !HasParticularsRow(*Part))
            continue;
        TkrObjTokenData PartData(Part);
        Def(RTF, 3020, Box, White);
        Def(RTF, 3975, Box, White);
        Def(RTF, 5050, Box, White);
        Def(RTF, 6015, Box, Variation, true);
        Def(RTF, 10680, Box, White);
        Def(RTF, 11700, Box, Offer, true);
        Def(RTF, 15850, Box, White);
        Put(RTF, TRTFText::Fragment(EvaluatePhrase(this, P.PartPhase(), &PartData)));
        Put(RTF, Amount("VariationProfit", Part), paRight);
        Put(RTF, Amount("VariationDisbs", Part), paRight);
        Put(RTF, Amount("VariationTotal", Part), paRight);
        Put(RTF, TRTFText::Plain(Part->VariationExplanation()));
        // The offer and the opposing party's comments are left empty in this table, while the
        // workbook writes the phase's offer in its column.
        RTF.EmptyTextCells(2, pkNone, paLeft);
        EndRow(RTF);
    }

    // The first cell covers the phase, time and disbursements columns, which puts "Total" directly
    // left of the figure. The figure is the schedules' own variation total. A phase left out above
    // has a zero variation, so the rows lack nothing that would count towards it.
    Def(RTF, 5050, {No, No, Thin, No}, White);
    Def(RTF, 6015, {No, No, Thin, Thin}, White);
    Def(RTF, 10680, {No, No, Thin, No}, White);
    Def(RTF, 11700, {No, No, Thin, Thin}, White);
    Def(RTF, 15850, {No, No, Thin, No}, White);
    Put(RTF, TRTFText::Plain(QStringLiteral("Total")), paRight);
    Put(RTF, Amount("VariationTotal", &S), paRight);
    RTF.EmptyTextCells(3, pkNone, paLeft);
    EndRow(RTF);
    Def(RTF, 15850, NoEdges, White);
    Put(RTF, TRTFText());
    EndRow(RTF);
}

// ---- Expert fee summary, RTF ------------------------------------------------------

void TCostsBudgetVariationTemplate::ExportExpertSummaryRTF(TkrRTFEngine& RTF)
{
    ExpertSummaryRTF(*this, RTF, Colours(), FExpertItem, FExpertSummaryList);
}

// ---- Particulars and expert summary, workbook -------------------------------------

void TCostsBudgetVariationTemplate::ExportParticularsXLS(TCostsBudget* Budget, TkrXLSEngine& XLS)
{
    const TCostsBudgetExportOptions& P = Phrases(*this);
    TkrObjTokenData Data(Budget);
    TCostsBudgetSchedules& S = *Budget->Schedules();
    const TColor Variation = VariationColour(), Offer = OfferColour(), PhaseGrey = TVariationColours::PhaseHeading();
    constexpr int A = 1, B = 2, C = 3, D = 4, E = 5, F = 6, G = 7;

    XLS.SetActiveSheet(2);
    kr::TWorksheet& Sheet = XLS.Workbook().Active();
    Sheet.SetHideZeros(Budget->XLSHideZeroes());
    XLS.DefaultColWidth(2340);
    const int32_t Widths[] = {9590, 4032, 4032, 4032, 15550, 4032, 15550};
    for (int Col = A; Col <= G; ++Col)
        XLS.ColWidth(Col, Widths[Col - 1]);
    for (int Row = 1; Row <= 5; ++Row)
        XLS.HMerge(Row, B, E);
    XLS.HMerge(6, B, D);
    XLS.HMerge(7, B, C);
    XLS.VMerge(A, 6, 8);
    XLS.VMerge(D, 7, 8);
    XLS.VMerge(F, 6, 8);

    const auto L = [&](int Col, int Row, const QString& V, TXLEdges Ed, TColor Fill, bool IsBold = false) {
        Text(XLS, Col, Row, V, xhaLeft, xvaTop, Ed, Fill, IsBold);
    };
    const auto Ctr = [&](int Col, int Row, const QString& V, TXLEdges Ed, TColor Fill, bool IsBold = true) {
        Text(XLS, Col, Row, V, xhaCentre, xvaTop, Ed, Fill, IsBold);
    };

    Ctr(B, 1, QStringLiteral("Precedent T Particulars"), NoBox, White);
    ParticularsDetailsXLS(*this, *Budget, XLS, Colours(), G);

    Ctr(A, 6, QStringLiteral("Phase"), {M, T1, M, N}, PhaseGrey);
    Ctr(B, 6, QStringLiteral("Variation"), {T1, N, M, T1}, Variation);
    Ctr(C, 6, QString(), {N, N, M, T1}, Variation);
    Ctr(D, 6, QString(), {N, T1, M, T1}, Variation);
    Ctr(E, 6, QStringLiteral("Significant Development"), {T1, T1, M, T1}, Variation);
    Ctr(F, 6, QStringLiteral("Paying Party's Offer"), {T1, T1, M, N}, Offer);
    Ctr(G, 6, QStringLiteral("Opposing Party's Comments"), {T1, M, M, N}, Offer);
    Ctr(A, 7, QString(), {M, T1, N, N}, PhaseGrey);
    Ctr(B, 7, QStringLiteral("Variation (+ or -)"), {T1, N, T1, T1}, Variation);
    Ctr(C, 7, QString(), {N, T1, T1, T1}, Variation);
    Ctr(D, 7, QStringLiteral("Total (A + B)"), {T1, T1, T1, N}, Variation);
    L(E, 7, Budget->VariationDesc(), ThinBox, White);
    Ctr(F, 7, QString(), {T1, T1, N, N}, Offer);
    L(G, 7, Budget->VariationResponse(), {T1, M, T1, T1}, White);
    Ctr(A, 8, QString(), {M, T1, N, T1}, PhaseGrey);
    Ctr(B, 8, QStringLiteral("Time £ (A)"), ThinBox, Variation);
    Ctr(C, 8, QStringLiteral("Disbs £ (B)"), ThinBox, Variation);
    Ctr(D, 8, QString(), {T1, T1, N, T1}, Variation);
    Ctr(E, 8, QStringLiteral("Explanation for particular phase (where variation in any phase exceeds £10k)"),
        ThinBox, White, false);
    Ctr(F, 8, QString(), {T1, T1, N, T1}, Offer);
    Ctr(G, 8, QStringLiteral("Brief explanation if not agreed by the opposing party"), {T1, M, T1, T1}, White,
        false);

    // The object may export more than once, so the state of an earlier run is cleared. Old entries
    // would otherwise be added into the total, and an old expert row would be linked again.
    FExpertDetailRow = 0;
    FFirstDetailPhaseRow = kr::cbvariation::FirstDetailPhaseRow;
    FDetailTotals.clear();
    TCostsBudgetPart* ExpertPart = nullptr;
    int Row = FFirstDetailPhaseRow;
    Currency OfferTotal;
    for (int i = 0; i < S.PartCount(); ++i) {
        TCostsBudgetPart* Part = PartAt(S, i);
        if (!Part || !HasParticularsRow(*Part))
            continue;
        // Only the first expert reports row is remembered, as there is one expert block to link
        // to. A later part of the same phase keeps its plain disbursements figure.
        if (Part->Phase() == ExpertReportsPhase && !ExpertPart) {
            FExpertDetailRow = Row;
            ExpertPart = Part;
        }
        TkrObjTokenData PartData(Part);
        L(A, Row, EvaluatePhrasePlain(this, P.PartPhase(), &PartData), {M, T1, T1, T1}, White, true);
        Number(XLS, B, Row, Part->VariationProfit(), ThinBox, White);
        // For the expert reports phase this number is provisional: once the expert block is drawn
        // the cell is written again with the link.
        Number(XLS, C, Row, Part->VariationDisbs(), ThinBox, White);
        const QString R = QString::number(Row);
        Formula(XLS, D, Row, QStringLiteral("=B") + R + QStringLiteral("+C") + R, Part->VariationTotal(), ThinBox,
                Variation);
        // Keyed by worksheet row, so that the expert link can correct its own entry and the
        // summary can find the value its reference will show.
        FDetailTotals[Row] = Part->VariationTotal();
        L(E, Row, Part->VariationExplanation(), ThinBox, White);
        Number(XLS, F, Row, Part->VariationOffer(), ThinBox, Offer);
        OfferTotal += Part->VariationOffer();
        L(G, Row, QString(), {T1, T1, T1, M}, White);
        ++Row;
    }

    // The total row. With no phase listed, the totals are plain zeros: a
    // sum over the rows above its own would refer to itself.
    const int Total = Row;
    Text(XLS, C, Total, QStringLiteral("Total"), xhaRight, xvaBottom, {N, N, T1, N}, White, false);
    const TXLEdges TotalEdges{N, N, D2, D2};
    Sheet.AddRowBreak(Total + 2);
    // The block links the Expert Reports row first: the total adds what
    // that row then shows.
    const int Totals = ExportExpertSummaryXLS(XLS, Total + 2, ExpertPart);
    if (Total > FFirstDetailPhaseRow) {
        Currency Sum;
        // Added up from the map after the link is made, not inside the phase loop. If the expert
        // row went from 600 to 620 through the link, the map holds 620 and the sum follows. The
        // offers are not affected by the link, so OfferTotal could be gathered in the loop.
        for (const auto& [R, V] : FDetailTotals)
            Sum += V;
        Formula(XLS, D, Total, SumOf(D, FFirstDetailPhaseRow, Total - 1), Sum, TotalEdges, White);
        Formula(XLS, F, Total, SumOf(F, FFirstDetailPhaseRow, Total - 1), OfferTotal, TotalEdges, White);
    } else {
        Number(XLS, D, Total, Currency(), TotalEdges, White);
        Number(XLS, F, Total, Currency(), TotalEdges, White);
    }
    const int Last = Totals + 1;
    XLS.HMerge(Last, A, F);
    Text(XLS, A, Last, QString(), xhaLeft, xvaTop, NoBox, White, false);

    kr::TXLPageSetup& Page = Sheet.PageSetup();
    Page.Landscape = true;
    Page.PaperSize = 9;
    Page.ColumnBreaks = {G + 1};
    FitToPageWidth(Page);
    Sheet.AddRowBreak(Last + 1);
}

// Draws the expert block without the court's column, then ties the expert reports row to it. When
// no such row was listed the block is still drawn, but nothing is linked. Returns the block's
// totals row in both cases.
int TCostsBudgetVariationTemplate::ExportExpertSummaryXLS(TkrXLSEngine& XLS, int Start, TCostsBudgetPart* ExpertPart)
{
    const TExpertBlock Block = ExpertSummaryXLS(XLS, Colours(), Start, ExpertPart, false);
    if (FExpertDetailRow > 0 && ExpertPart) {
        // The total stands in column E because the block was asked for without the court's column.
        // A change to that argument has to change this letter as well.
        const TExpertLink Link = ExpertLinkFormula(u'E', Block.Totals, Block.HasLines, ExpertPart->VariationDisbs(),
                                                   Block.LinesVariation, Block.Total);
        Formula(XLS, 3, FExpertDetailRow, Link.Formula, Link.Value, ThinBox, White);
        // Column D adds the linked figure.
        const Currency RowTotal = ExpertPart->VariationProfit() + Link.Value;
        // Replaces the provisional total from the phase loop. With a time variation of 200 and a
        // linked figure of 620.50, the row shows 820.50, and the total row and summary sheet take
        // that figure from here.
        FDetailTotals[FExpertDetailRow] = RowTotal;
        const QString R = QString::number(FExpertDetailRow);
        Formula(XLS, 4, FExpertDetailRow, QStringLiteral("=B") + R + QStringLiteral("+C") + R, RowTotal, ThinBox,
                VariationColour());
    }
    return Block.Totals;
}

// ---- Summary sheet, workbook ------------------------------------------------------

void TCostsBudgetVariationTemplate::ExportSummarySheetXLS(TCostsBudget* Budget, TkrXLSEngine& XLS)
{
    const TCostsBudgetExportOptions& P = Phrases(*this);
    TCostsBudgetSchedules& S = *Budget->Schedules();
    const TColor Heading = HeadingColour(), Variation = VariationColour(), Court = CourtColumnColour();
    constexpr int A = 1, B = 2, C = 3, D = 4, E = 5, F = 6;
    const auto L = [&](int Col, int Row, const QString& V, TXLEdges Ed, TColor Fill, bool IsBold = false) {
        Text(XLS, Col, Row, V, xhaLeft, xvaTop, Ed, Fill, IsBold);
    };

    SummaryHeadXLS(*this, *Budget, XLS, Colours(), SummaryForm());

    // The phase rows: every part, in order; the variation cells refer to
    // the particulars, which leave out a pre-action phase without one.
    const int Count = S.PartCount();
    // First row after the phase rows. Each part keeps its row by position, and a null part leaves
    // its row unwritten, so R depends on the count alone.
    const int R = 7 + Count;
    const QString Reference = SheetReference(QString::fromUtf16(ParticularsSheetName));
    int Skipped = 0;
    Currency Sums[5];
    for (int j = 0; j < Count; ++j) {
        const int Row = 7 + j;
        TCostsBudgetPart* Part = PartAt(S, j);
        if (!Part)
            continue;
        const bool PreAction = Part->Phase() == PreActionPhase;
        const TColor Fill = PreAction ? Heading : Variation;
        TkrObjTokenData PartData(Part);
        L(A, Row, EvaluatePhrasePlain(this, P.PartPhase(), &PartData), {M, T1, T1, T1}, White, true);
        Number(XLS, B, Row, Part->IncurredTotal(), ThinBox, White);
        Number(XLS, C, Row, Part->AnticipatedBudget(), ThinBox, PreAction ? Heading : White);
        Currency Var;
        if (!HasParticularsRow(*Part)) {
            Skipped = 1;
            // The cell stays empty because there is no particulars row to refer to, but it gets
            // the amount format and borders of its neighbours. Column E's formula counts the empty
            // cell as zero, and Var stays zero to match.
            XLS.Cell(D, Row, QString(), GetXLSAmountFormat(), true, xhaRight, xvaBottom, T1, T1, T1, T1, Fill,
                     QString(), 0, false, false);
        } else {
            // Turns the part's position into its row in the particulars. If the pre-action phase
            // is part 0 and was left out, part 1 is in the first detail row: first + 1 - 1. If it
            // was not left out, part 1 is one row further down. This holds as long as both loops
            // take the parts in the same order.
            const int n = FFirstDetailPhaseRow + j - Skipped;
            const auto It = FDetailTotals.find(n);
            // The recorded total is preferred because for the expert reports row it includes the
            // link's figure, which can differ from the part's own total. The part's total is the
            // fallback when no row was recorded.
            Var = It != FDetailTotals.end() ? It->second : Part->VariationTotal();
            Formula(XLS, D, Row, u'=' + Reference + u'D' + QString::number(n), Var, ThinBox, Fill);
        }
        const QString r = QString::number(Row);
        Formula(XLS, E, Row, QStringLiteral("=C") + r + QStringLiteral("+D") + r, Part->AnticipatedBudget() + Var,
                ThinBox, Fill, false, xvaTop);
        // The court's cell starts at zero and is meant to be filled in by hand, so nothing is
        // added to Sums[4]. It stays zero and serves as the starting result of the court's sub
        // total.
        Number(XLS, F, Row, Currency(), {M, M, T1, T1}, Court);
        Sums[0] += Part->IncurredTotal();
        Sums[1] += Part->AnticipatedBudget();
        Sums[2] += Var;
        Sums[3] += Part->AnticipatedBudget() + Var;
    }

    SummaryCloseXLS(*this, *Budget, XLS, Colours(), SummaryForm(), R, Sums);
}

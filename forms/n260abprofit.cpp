// The profit costs of an N260A/N260B statement: the profit summary's lines
// grouped by activity (and communication method) or by phase and activity,
// each with grade, rate, hours, base profit costs, VAT and total, a subtotal
// per group and the grand total; as an RTF page and as the "Profit Costs"
// sheet, whose rates are looked up in "Legal_Team" and whose figures are
// formulas. The sheet's grand-total cells are recorded for the summary.
#include "core/framework/currency.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "forms/n260ab.h"
#include "forms/n260abpart.h"
#include "writers/rtfengine.h"
#include "writers/rtftext.h"
#include "writers/xlsengine.h"

#include <vector>

namespace {

// The row of the profit costs a bill part's limit leaves claimed.
QString LimitedLabel() { return QStringLiteral("Profit costs limited to"); }

// One row of the table as the walk of the summary gives it.
struct TProfitRow
{
    // The flag decides which fields count: a subtotal uses Item and Label, a line uses Item, Name1
    // and Name2.
    bool Subtotal = false;
    // Borrowed from the schedules' summary tree, so a row is good only until the summaries are
    // next rebuilt. For a subtotal it is the phase or activity node itself, for a line the node
    // below the last grouping.
    const TN260ABSummaryItem* Item = nullptr;
    QString Name1, Name2; // a line's name texts, shown on a group's first line only
    QString Label;        // a subtotal's
};

// The cast is unchecked: it may be used only on the lists of the profit summary tree, whose nodes
// are all made as TN260ABSummaryItem.
const TN260ABSummaryItem* ProfitNode(const TExportingList* List, int i)
{
    return static_cast<const TN260ABSummaryItem*>(List->GetItem(i));
}

// The rows of the profit summary: by phase and activity, or by activity and
// (with the communication method) method. The documents activity is left
// out when SkipDocuments.
std::vector<TProfitRow> ProfitRowsOf(const TBreakdown* Doc, bool SkipDocuments)
{
    std::vector<TProfitRow> Rows;
    const TBreakdownSchedules* S = Doc->Schedules();
    const TExportingList* Top = S->N260ABProfitSummary();
    QString Name1, Name2;
    // Takes the pending names by reference and clears them after the first row, so that a name
    // shows once. A phase P with activity A of two grades and activity B of one gives the name
    // pairs (P, A), (blank, blank), (blank, B): Name1 stays clear across the activities of a phase
    // while Name2 is set again for each.
    const auto Lines = [&](const TN260ABSummaryItem* Group) {
        for (int i = 0; i < Group->Items()->Count(); ++i) {
            Rows.push_back({false, ProfitNode(Group->Items(), i), Name1, Name2, QString()});
            Name1.clear();
            Name2.clear();
        }
    };
    // The tree is one level deeper with phases, so this branch walks phase, activity, line and
    // gives one subtotal per phase, none per activity.
    if (S->N260ABWantProfitPhase()) {
        for (int p = 0; p < Top->Count(); ++p) {
            const TN260ABSummaryItem* Phase = ProfitNode(Top, p);
            // The same text serves the first line and the subtotal's label, so the two agree
            // whichever phase mode the document has.
            const QString PhaseText = Doc->N260ABPhaseMode() != 0 ? Phase->PhaseName() : Phase->BudgetPhase();
            Name1 = PhaseText;
            for (int a = 0; a < Phase->Items()->Count(); ++a) {
                const TN260ABSummaryItem* Activity = ProfitNode(Phase->Items(), a);
                Name2 = Activity->ActivityName();
                Lines(Activity);
            }
            Name1.clear();
            Name2.clear();
            Rows.push_back({true, Phase, QString(), QString(), PhaseText + QStringLiteral(" Total")});
        }
        return Rows;
    }
    for (int a = 0; a < Top->Count(); ++a) {
        const TN260ABSummaryItem* Activity = ProfitNode(Top, a);
        // Leaves out the activity's subtotal together with its lines. The sheet's grand total adds
        // subtotal rows, so a subtotal kept here would count the documents a second time beside
        // the fee-earner block.
        if (SkipDocuments && Activity->ActivityCode() == u"A10")
            continue;
        Name1 = Activity->ActivityName();
        if (S->N260ABWantProfitCommMethod()) {
            for (int c = 0; c < Activity->Items()->Count(); ++c) {
                const TN260ABSummaryItem* Method = ProfitNode(Activity->Items(), c);
                Name2 = Method->CommunicationMethod();
                Lines(Method);
            }
        } else {
            Lines(Activity);
        }
        Name1.clear();
        Name2.clear();
        Rows.push_back({true, Activity, QString(), QString(), Activity->ActivityName() + QStringLiteral(" Total")});
    }
    return Rows;
}

// A VAT rate in per cent as the fraction a formula multiplies by: two
// decimals, or more where the rate needs them ("0.20", "0.05", "0.175").
QString VatFraction(Currency Rate)
{
    // Per cent to four places is a fraction to six.
    const int64_t Millionths = Rate.Raw();
    // The sign is taken off first, because the remainder of a negative number is negative and
    // would put a minus sign among the padded decimals.
    const bool Negative = Millionths < 0;
    const int64_t Abs = Negative ? -Millionths : Millionths;
    // Padding to six digits keeps the leading zeros: 5 per cent is raw 50000, which gives "050000"
    // and, trimmed, "05". 17.5 per cent is raw 175000, which trims to "175". Trimming stops at two
    // digits, so 20 per cent stays "20" and a zero rate "00".
    QString Decimals = QStringLiteral("%1").arg(Abs % 1000000, 6, 10, QLatin1Char('0'));
    while (Decimals.size() > 2 && Decimals.endsWith(u'0'))
        Decimals.chop(1);
    // Put together from whole numbers and a literal point, so the text has neither the user's
    // decimal comma nor the stray digits of a binary fraction, either of which would spoil the
    // formula.
    return (Negative ? QStringLiteral("-") : QString()) + QString::number(Abs / 1000000) + u'.' + Decimals;
}

// The totals engine's pence a row takes, as the term its formula adds:
// "+0.17", "-0.03", "+0.0125"; empty for none.
QString EngineTerm(Currency Adjustment)
{
    // Most formulas need no such term; an empty text leaves them as the bare rounded product.
    if (Adjustment.IsZero())
        return {};
    const int64_t Raw = Adjustment.Raw();
    const int64_t Abs = Raw < 0 ? -Raw : Raw;
    // Raw 1700 pads to "1700" and trims to "17"; raw 125 pads to "0125" and keeps all four digits,
    // since it does not end in a nought.
    QString Decimals = QStringLiteral("%1").arg(Abs % Currency::Scale, 4, 10, QLatin1Char('0'));
    while (Decimals.size() > 2 && Decimals.endsWith(u'0'))
        Decimals.chop(1);
    // The sign is written for positive amounts too, because callers append the term straight after
    // a finished formula.
    return (Raw < 0 ? QStringLiteral("-") : QStringLiteral("+")) + QString::number(Abs / Currency::Scale) + u'.'
           + Decimals;
}

} // namespace

// Prints texts the schedules have already worked out and does no sums of its own, so the summaries
// must be calculated and totalled first. Each row follows one pattern: define the cells, fill them
// in the same order, end the row. The number of contents must match the number of cells defined.
void TN260AB::ExportProfitCostsRTF(TBreakdown* Doc)
{
    TkrRTFEngine* Writer = RTF();
    TBreakdownSchedules* S = Doc ? Doc->Schedules() : nullptr;
    if (!Writer || !S)
        return;
    const bool Trial = S->N260ABType() == nabTrial;
    const bool Varying = S->VaryingVatRate();
    const bool Split = S->N260ABWantProfitPhase() || S->N260ABWantProfitCommMethod();
    // The VAT rate column takes its 970 out of the names, so the table's right edge stays put.
    // Without it the edges run 730 + 7700 + 4140 + 2960 = 15530; with it 730 + 6730 + 4140 + 970 +
    // 2960 = 15530.
    const int32_t W = 7700 - (Varying ? 970 : 0);
    std::vector<int32_t> Edges;
    int32_t At = 730;
    if (Split) {
        Edges.push_back(At += W / 2);
        Edges.push_back(At += W / 2);
    } else {
        Edges.push_back(At += W);
    }
    // Read before the figure columns are added, so it is the number of name columns, one or two.
    // Define relies on it to find the last of them.
    const size_t Names = Edges.size();
    for (int32_t Step : {850, 850, 960, 1480})
        Edges.push_back(At += Step);
    if (Varying)
        Edges.push_back(At += 970);
    Edges.push_back(At += 1480);
    Edges.push_back(At += 1480);
    const int32_t Right = Edges.back();

    Writer->NewPage();
    PageHeadingRTF(Doc, 730, Right);
    RTFCell(Right, false, false, false, false, false);
    // The title is passed as a ready RTF fragment, so its text has to be escaped here; the bold
    // and size codes around it must not be.
    Writer->CellContents(
        TRTFText::Fragment(QStringLiteral("{\\b\\fs24 ") + kr::RTFEscapePlain(ProfitCostsTitle()) + u'}'), pkNone,
        paLeft);
    RTFRow();
    RTFCell(Right, false, false, false, false, false);
    Writer->EmptyCell();
    RTFRow();

    // Edges holds right-hand edges only, so leaving out the first name edge makes the next cell
    // reach back to the left margin. That is how a totals label spans both name columns: of eight
    // edges, seven cells are then defined.
    const auto Define = [&](bool Silver, bool Top, bool Bottom, bool SpanNames) {
        for (size_t c = SpanNames ? Names - 1 : 0; c < Edges.size(); ++c)
            RTFCell(Edges[c], c == 0 || (SpanNames && c == Names - 1), c + 1 == Edges.size(), Top, Bottom, Silver);
    };
    // Everything written up to the next RTFRow fills these cells from left to right, so the
    // conditions on the headings must be the ones that built Edges.
    Define(true, true, false, false);
    Writer->CellContents(BoldRTF(Trial ? QStringLiteral("Phase Name") : QStringLiteral("Activity Name")), pkNone,
                         paLeft);
    if (Split)
        Writer->CellContents(BoldRTF(Trial ? QStringLiteral("Activity Name") : QStringLiteral("Communication Method")),
                             pkNone, paLeft);
    std::vector<QString> Figures{QStringLiteral("LTM Grade"), QStringLiteral("LTM Rate"), QStringLiteral("Time"),
                                 QStringLiteral("Base Profit Costs")};
    if (Varying)
        Figures.push_back(QStringLiteral("VAT Rate"));
    Figures.push_back(QStringLiteral("VAT on Base Profit Costs"));
    Figures.push_back(QStringLiteral("Total Profit Costs"));
    for (const QString& F : Figures)
        Writer->CellContents(BoldRTF(F), pkNone, paCentre);
    RTFRow();

    // Writes a label, two blanks for grade and rate, and four figures, with one more blank where
    // VAT rates vary. That is seven or eight contents, matching the cells Define gives with the
    // names spanned.
    const auto Totals = [&](const QString& Label, const QString& Time, const QString& Base, const QString& Vat,
                            const QString& Total, bool Bottom) {
        Define(true, false, Bottom, true);
        Writer->CellContents(BoldRTF(Label), pkNone, paLeft);
        Writer->EmptyCell();
        Writer->EmptyCell();
        Writer->CellContents(BoldRTF(Time), pkNone, paRight);
        Writer->CellContents(BoldRTF(Base), pkNone, paRight);
        if (Varying)
            Writer->EmptyCell();
        Writer->CellContents(BoldRTF(Vat), pkNone, paRight);
        Writer->CellContents(BoldRTF(Total), pkNone, paRight);
        RTFRow();
    };
    // The documents activity stays in as ordinary rows here; only the sheet swaps it for the
    // fee-earner totals.
    for (const TProfitRow& R : ProfitRowsOf(Doc, false)) {
        const TN260ABSummaryItem* L = R.Item;
        if (R.Subtotal) {
            // A group's figures come from its own node and are not added up from the rows printed
            // above.
            Totals(R.Label, L->PhaseSummaryTimeFractionalHoursStr(), L->PhaseSummaryProfitStr(),
                   L->PhaseSummaryVatStr(), L->PhaseSummaryTotalCostsStr(), false);
            continue;
        }
        Define(false, false, false, false);
        // Data texts: the writer escapes them once.
        Writer->CellContents(R.Name1, pkNone, paLeft);
        if (Split)
            Writer->CellContents(R.Name2, pkNone, paLeft);
        Writer->CellContents(L->CategoryName(), pkNone, paCentre);
        // A lump sum is not a product of rate and hours, so both cells stay blank, but they must
        // still be written to keep the later figures in their columns.
        Writer->CellContents(L->IsLumpSum() ? QString() : L->RateStr(), pkNone, paRight);
        Writer->CellContents(L->IsLumpSum() ? QString() : L->PhaseSummaryTimeFractionalHoursStr(), pkNone, paRight);
        Writer->CellContents(L->PhaseSummaryProfitStr(), pkNone, paRight);
        if (Varying)
            Writer->CellContents(L->VatRateStr(), pkNone, paRight);
        Writer->CellContents(L->PhaseSummaryVatStr(), pkNone, paRight);
        Writer->CellContents(L->PhaseSummaryTotalCostsStr(), pkNone, paRight);
        RTFRow();
    }
    Define(false, false, false, false);
    // One blank for each edge, so the row above must be defined without spanned names.
    Writer->EmptyTextCells(int(Edges.size()), pkNone, paLeft);
    RTFRow();
    Totals(QStringLiteral("Total Profit Costs"), S->N260ABProfitSummaryTimeFractionalHoursStr(),
           S->N260ABProfitSummaryProfitStr(), S->N260ABProfitSummaryVATStr(), S->N260ABProfitSummaryTotalCostsStr(),
           true);
    // The limit is on money, so the row has no time. It follows the full total and does not
    // replace it.
    if (S->N260ABProfitLimited())
        Totals(LimitedLabel(), QString(), S->N260ABProfitClaimedStr(), S->N260ABProfitClaimedVATStr(),
               S->N260ABProfitClaimedTotalStr(), true);
}

// Fills the sheet downwards with Row as the cursor that the local helpers share. Each formula is
// stored with a result worked out here by the same steps, so a change to a formula needs the same
// change to its value. Lines come first, then their subtotal, then the grand total, because each
// stage refers to rows already written.
void TN260AB::ExportProfitCostsXLS(TBreakdown* Doc)
{
    TkrXLSEngine* Writer = XLS();
    TBreakdownSchedules* S = Doc ? Doc->Schedules() : nullptr;
    if (!Writer || !S)
        return;
    Writer->SetActiveSheet(3);
    SheetOptions(Doc);
    int Col = 1;
    // Col starts at 1 and comes back one past the last column, which makes N the width for the
    // merged heading rows.
    ProfitCostsColumnWidths(Doc, Col);
    const int N = Col - 1;
    int Row = 1;
    SheetHeadingXLS(Doc, Row);

    const bool Phase = S->N260ABWantProfitPhase();
    const bool Method = S->N260ABWantProfitCommMethod();
    const bool Split = Phase || Method;
    const bool Varying = S->VaryingVatRate();
    // All later cells go by these numbers. With one name column and one VAT rate they run grade 2,
    // rate 3, time 4, base 5, VAT 6, total 7; with two names and varying rates grade 3, rate 4,
    // time 5, base 6, VAT rate 7, VAT 8, total 9.
    const int GradeCol = Split ? 3 : 2;
    const int RateCol = GradeCol + 1, TimeCol = GradeCol + 2, BaseCol = GradeCol + 3;
    // Zero means there is no such column; each use has to be guarded by Varying.
    const int VatRateCol = Varying ? BaseCol + 1 : 0;
    const int VatCol = BaseCol + (Varying ? 2 : 1), TotalCol = VatCol + 1;

    TN260ABCellStyle Title;
    Title.Bold = true;
    Title.Size = 12;
    XLSCell(1, Row, ProfitCostsTitle(), Title);
    Writer->HMerge(Row++, 1, N);
    XLSCell(1, Row, QString(), TN260ABCellStyle());
    Writer->HMerge(Row++, 1, N);

    // The header.
    Writer->RowHeight(Row, 700);
    {
        // A heading's place in this list is its column, so the order and conditions must agree
        // with the column numbers above.
        std::vector<std::pair<QString, bool>> Headings; // text, a name heading
        if (Phase)
            Headings.push_back({QStringLiteral("Phase Name"), true});
        Headings.push_back({QStringLiteral("Activity Name"), true});
        if (Method)
            Headings.push_back({QStringLiteral("Communication Method"), true});
        for (const char* H : {"LTM Grade", "LTM Rate", "Time", "Base Profit Costs"})
            Headings.push_back({QString::fromLatin1(H), false});
        if (Varying)
            Headings.push_back({QStringLiteral("VAT Rate"), false});
        Headings.push_back({QStringLiteral("VAT on Base Profit Costs"), false});
        Headings.push_back({QStringLiteral("Total Profit Costs"), false});
        for (size_t c = 0; c < Headings.size(); ++c) {
            TN260ABCellStyle Cell;
            Cell.Wrap = Cell.Bold = Cell.Silver = Cell.Top = true;
            Cell.HAlign = Headings[c].second ? xhaLeft : xhaCentre;
            Cell.Left = c == 0;
            Cell.Right = c + 1 == Headings.size();
            XLSCell(int(c) + 1, Row, Headings[c].first, Cell);
        }
    }
    ++Row;

    // The single rate of a statement whose work is all at one rate: the
    // part's own (none set, or no part, is no VAT).
    Currency LastVatRate;
    // Only a starting value: the lines below replace it with their own rate. It counts when the
    // statement has documents but no other line to take a rate from.
    if (S->PartCount() > 0 && !S->Part(0)->VaryingVatRate() && S->Part(0)->VatRate().Raw() > 0)
        LastVatRate = S->Part(0)->VatRate();

    std::vector<int> SubtotalRows;
    int GroupStart = Row;
    TN260ABCellStyle Plain;
    Plain.Wrap = true;
    TN260ABCellStyle Figure = Plain;
    Figure.HAlign = xhaRight;
    // Works on a copy, so the shared Figure style keeps no money format from one cell to the next.
    const auto Money = [&](TN260ABCellStyle S2) {
        S2.Format = MoneyFormat();
        return S2;
    };
    const auto Ref = [](int R, int C) { return kr::CellReference(R, C); };

    // The label and the empty grade and rate cells of a silver totals row;
    // the style of its figures.
    const auto TotalsRow = [&](const QString& Label, bool Bottom) {
        TN260ABCellStyle Cell;
        Cell.Wrap = Cell.Bold = Cell.Silver = true;
        Cell.Bottom = Bottom;
        TN260ABCellStyle First = Cell;
        First.Left = true;
        XLSCell(1, Row, Label, First);
        if (Split)
            XLSCell(2, Row, QString(), Cell);
        XLSCell(GradeCol, Row, QString(), Cell);
        TN260ABCellStyle Num = Cell;
        Num.HAlign = xhaRight;
        XLSCell(RateCol, Row, QString(), Money(Num));
        return Num;
    };
    // Sums from GroupStart to the row above, so a group's lines must all be in place first. With
    // lines in rows 6 to 8 the subtotal goes in row 9 over 6 to 8, row 9 is noted for the grand
    // total, and the next group starts at row 10.
    const auto Subtotal = [&](const QString& Label) {
        const TN260ABCellStyle Num = TotalsRow(Label, false);
        const auto Sum = [&](int C, const QString& Format, bool Right) {
            TN260ABCellStyle F = Num;
            F.Format = Format;
            F.Right = Right;
            XLSFormula(C, Row, QStringLiteral("=SUM(%1:%2)").arg(Ref(GroupStart, C), Ref(Row - 1, C)),
                       CachedSum(C, GroupStart, Row - 1), F);
        };
        Sum(TimeCol, TwoDecimalsFormat(), false);
        Sum(BaseCol, MoneyFormat(), false);
        if (Varying) {
            TN260ABCellStyle P = Num;
            P.HAlign = xhaCentre;
            P.Format = PercentFormat();
            XLSCell(VatRateCol, Row, QString(), P);
        }
        Sum(VatCol, MoneyFormat(), false);
        Sum(TotalCol, MoneyFormat(), true);
        SubtotalRows.push_back(Row++);
        GroupStart = Row;
    };

    const bool Docs = S->N260ABWantDocsScheduleSummary();
    for (const TProfitRow& R : ProfitRowsOf(Doc, Docs)) {
        if (R.Subtotal) {
            Subtotal(R.Label);
            continue;
        }
        const TN260ABSummaryItem* L = R.Item;
        int C = 1;
        TN260ABCellStyle First = Plain;
        First.Left = true;
        XLSCell(C++, Row, R.Name1, First);
        if (Split)
            XLSCell(C++, Row, R.Name2, Plain);
        TN260ABCellStyle Grade = Plain;
        Grade.HAlign = xhaCentre;
        XLSCell(C++, Row, L->CategoryName(), Grade);
        double Base = 0;
        // With no rate and hours to multiply, the base is a plain number rather than a formula.
        if (L->IsLumpSum()) {
            XLSCell(RateCol, Row, QString(), Money(Figure));
            TN260ABCellStyle T = Figure;
            T.Format = TwoDecimalsFormat();
            XLSCell(TimeCol, Row, QString(), T);
            Base = L->PhaseSummaryProfit().ToDouble();
            XLSCell(BaseCol, Row, Base, Money(Figure));
        } else {
            const double Rate = L->Rate().ToDouble();
            const double Hours = SheetHours(L);
            // The stored result must be what the look-up would show: the rate, or an empty text
            // where the row has no grade to look up.
            XLSFormula(RateCol, Row, RateLookUp(Row, GradeCol),
                       L->CategoryName().isEmpty() ? kr::TXLValue(QString()) : kr::TXLValue(Rate), Money(Figure));
            TN260ABCellStyle T = Figure;
            T.Format = TwoDecimalsFormat();
            XLSCell(TimeCol, Row, Hours, T);
            // The row that takes the totals engine's pence keeps its
            // product and adds them.
            Base = RoundedResult(Rate * Hours) + L->EngineProfitAdjustment().ToDouble();
            XLSFormula(BaseCol, Row,
                       RoundedFormula(Ref(Row, RateCol) + u'*' + Ref(Row, TimeCol))
                           + EngineTerm(L->EngineProfitAdjustment()),
                       Base, Money(Figure));
        }
        double Vat = 0;
        const QString VatTerm = EngineTerm(L->EngineVatAdjustment());
        if (Varying) {
            TN260ABCellStyle P = Figure;
            P.HAlign = xhaCentre;
            P.Format = PercentFormat();
            // The rate is held in per cent while a percent-formatted cell wants a fraction: 20
            // becomes 0.2 and shows as 20%.
            const double Rate = L->VATRate().ToDouble() / 100;
            XLSCell(VatRateCol, Row, Rate, P);
            Vat = RoundedResult(Base * Rate) + L->EngineVatAdjustment().ToDouble();
            XLSFormula(VatCol, Row, RoundedFormula(Ref(Row, BaseCol) + u'*' + Ref(Row, VatRateCol)) + VatTerm, Vat,
                       Money(Figure));
        } else {
            // VAT is charged on the base with its pence already in, as TakeEngineN260ABProfit
            // does, so the VAT adjustment is only what is still lacking after that. On 311.54 at
            // 20 per cent, 62.308 rounds to 62.31.
            Vat = RoundedResult(Base * (L->VATRate().ToDouble() / 100)) + L->EngineVatAdjustment().ToDouble();
            // There is no rate column to refer to in this layout, so the rate goes into the
            // formula as a constant.
            XLSFormula(VatCol, Row,
                       RoundedFormula(Ref(Row, BaseCol) + u'*' + VatFraction(L->VATRate())) + VatTerm, Vat,
                       Money(Figure));
            // Kept for the documents block below, which has no rate cell of its own when rates do
            // not vary.
            LastVatRate = L->VATRate();
        }
        TN260ABCellStyle Total = Money(Figure);
        Total.Right = true;
        XLSFormula(TotalCol, Row, QStringLiteral("=%1+%2").arg(Ref(Row, BaseCol), Ref(Row, VatCol)), Base + Vat,
                   Total);
        ++Row;
    }

    // The documents schedule's totals by fee earner, in place of its
    // activity; the block has the one name column of the layout that
    // asks for it.
    if (Docs && FDocsSummaryFEStart >= 1 && FDocsSummaryFEEnd >= FDocsSummaryFEStart) {
        // The quotation marks let the sheet's name contain spaces in a reference.
        const QString Sheet = QStringLiteral("'") + DocumentScheduleSheetName() + QStringLiteral("'!");
        // The figures are read back from the documents schedule's sheet, which must therefore be
        // filled before this one.
        const kr::TWorksheet& Schedule = Writer->Workbook().Sheet(5);
        const auto Shown = [&](int R, int C) {
            // A formula cell gives its stored result, so that the copy here holds a value and not
            // another formula.
            const kr::TXLValue V = Schedule.Value(R, C);
            return V.Kind() == kr::TXLValueKind::Formula ? V.Result() : V;
        };
        const auto Number = [&](int R, int C) {
            const kr::TXLValue V = Shown(R, C);
            // A blank or text cell counts as nought.
            return V.Kind() == kr::TXLValueKind::Number ? V.Number() : 0.0;
        };
        GroupStart = Row;
        const TExportingList* FEList = S->N260ABDocsScheduleFESummary();
        // k is the row on the documents schedule and Row the row on this sheet; the two move
        // together.
        for (int k = FDocsSummaryFEStart; k <= FDocsSummaryFEEnd; ++k, ++Row) {
            TN260ABCellStyle First = Plain;
            First.Left = true;
            XLSCell(1, Row, k == FDocsSummaryFEStart ? QStringLiteral("Plan, Prepare, Draft, Review (see Documents Schedule)")
                                                     : QString(),
                    First);
            TN260ABCellStyle Grade = Figure;
            Grade.HAlign = xhaCentre;
            XLSFormula(2, Row, QLatin1Char('=') + Sheet + Ref(k, 3), Shown(k, 3), Grade);
            XLSFormula(3, Row, QLatin1Char('=') + Sheet + Ref(k, 4), Shown(k, 4), Money(Figure));
            TN260ABCellStyle T = Figure;
            T.Format = TwoDecimalsFormat();
            XLSFormula(4, Row, QLatin1Char('=') + Sheet + Ref(k, 5), Number(k, 5), T);
            // A fee earner's documents are a row of the profit costs like
            // any other: its base rounded to the penny once (where the
            // schedule has its own VAT column the row takes its figures as
            // they are).
            // The row of the fee-earner totals may take the totals
            // engine's pence for the statement's documents row it stands
            // for.
            const auto* FE = !Varying && FEList && k - FDocsSummaryFEStart < FEList->Count()
                                 ? dynamic_cast<const TN260ABSummaryItem*>(FEList->GetItem(k - FDocsSummaryFEStart))
                                 : nullptr;
            // The list item is found by position, k less the first row, so the schedule must show
            // the fee earners in the list's order. With varying rates, or past the list's end,
            // there is no item and no pence.
            const Currency ProfitPence = FE ? FE->EngineProfitAdjustment() : Currency();
            const Currency VatPence = FE ? FE->EngineVatAdjustment() : Currency();
            const double Base =
                Varying ? Number(k, 6) : RoundedResult(Number(k, 6)) + ProfitPence.ToDouble();
            // The schedule's sum may run to four decimals, so it is rounded here once, as a row;
            // with varying rates it is a bare reference, to agree with the VAT that is copied
            // beside it.
            XLSFormula(5, Row,
                       Varying ? QLatin1Char('=') + Sheet + Ref(k, 6)
                               : RoundedFormula(Sheet + Ref(k, 6)) + EngineTerm(ProfitPence),
                       Base, Money(Figure));
            TN260ABCellStyle Total = Money(Figure);
            Total.Right = true;
            if (Varying) {
                TN260ABCellStyle P = Figure;
                P.Format = PercentFormat();
                XLSFormula(6, Row, QLatin1Char('=') + Sheet + Ref(k, 7), Number(k, 7), P);
                const double Vat = Number(k, 8);
                XLSFormula(7, Row, QLatin1Char('=') + Sheet + Ref(k, 8), Vat, Money(Figure));
                XLSFormula(8, Row, QStringLiteral("=%1+%2").arg(Ref(Row, 5), Ref(Row, 7)), Base + Vat, Total);
            } else {
                const double Vat = RoundedResult(Base * (LastVatRate.ToDouble() / 100)) + VatPence.ToDouble();
                XLSFormula(6, Row,
                           RoundedFormula(Ref(Row, 5) + u'*' + VatFraction(LastVatRate)) + EngineTerm(VatPence), Vat,
                           Money(Figure));
                XLSFormula(7, Row, QStringLiteral("=%1+%2").arg(Ref(Row, 5), Ref(Row, 6)), Base + Vat, Total);
            }
        }
        // Goes through the same helper as the other groups, which also puts the block into the
        // grand total.
        Subtotal(QStringLiteral("Plan, Prepare, Draft, Review Total"));
    }

    // The closing row.
    {
        // A blank row between the last subtotal and the grand total. Its cells are still written,
        // for their formats and the table's side borders, and it is not noted as a subtotal.
        TN260ABCellStyle Cell;
        Cell.Wrap = Cell.Bold = true;
        TN260ABCellStyle First = Cell;
        First.Left = true;
        XLSCell(1, Row, QString(), First);
        if (Split)
            XLSCell(2, Row, QString(), Cell);
        XLSCell(GradeCol, Row, QString(), Cell);
        const auto Empty = [&](int C, const QString& Format) {
            TN260ABCellStyle F = Cell;
            F.Format = Format;
            F.Right = C == TotalCol;
            XLSCell(C, Row, QString(), F);
        };
        Empty(RateCol, MoneyFormat());
        Empty(TimeCol, TwoDecimalsFormat());
        Empty(BaseCol, MoneyFormat());
        if (Varying)
            Empty(VatRateCol, PercentFormat());
        Empty(VatCol, MoneyFormat());
        Empty(TotalCol, MoneyFormat());
        ++Row;
    }

    // The grand total, from the subtotal rows.
    const TN260ABCellStyle Num = TotalsRow(QStringLiteral("Total Profit Costs"), true);
    const QList<int> Subtotals(SubtotalRows.begin(), SubtotalRows.end());
    // Adds the subtotal cells one by one. A sum down the whole column would take in both lines and
    // subtotals: groups of 100 and 50 would come to 300 instead of 150.
    const auto Grand = [&](int C, const QString& Format, bool Right) {
        TN260ABCellStyle F = Num;
        F.Format = Format;
        F.Right = Right;
        double Sum = 0;
        for (int R : SubtotalRows)
            Sum += CachedNumber(R, C);
        XLSFormula(C, Row, SumCellsFormula(Subtotals, C), Sum, F);
    };
    Grand(TimeCol, TwoDecimalsFormat(), false);
    Grand(BaseCol, MoneyFormat(), false);
    // Holds the full total for now; a limit further down points it at the claimed row instead.
    FProfitBaseCell = Ref(Row, BaseCol);
    // A totals row has no VAT rate of its own.
    const auto NoVatRate = [&](const TN260ABCellStyle& Style) {
        if (!Varying)
            return;
        TN260ABCellStyle P = Style;
        P.HAlign = xhaLeft;
        P.Format = PercentFormat();
        XLSCell(VatRateCol, Row, QString(), P);
    };
    NoVatRate(Num);
    Grand(VatCol, MoneyFormat(), false);
    FProfitVATCell = Ref(Row, VatCol);
    Grand(TotalCol, MoneyFormat(), true);
    // A bill part's limit: the profit costs claimed, which the summary
    // takes.
    if (S->N260ABProfitLimited()) {
        // The grand total left the cursor on its own row, so it has to move before the claimed row
        // is written.
        ++Row;
        const TN260ABCellStyle Claimed = TotalsRow(LimitedLabel(), true);
        TN260ABCellStyle F = Claimed;
        F.Format = MoneyFormat();
        XLSCell(TimeCol, Row, QString(), F);
        // The limit is worked out by the schedules from the bill and not from cells here, so base
        // and VAT are fixed numbers and only their total is a formula.
        const double Base = S->N260ABProfitClaimed().ToDouble();
        const double Vat = S->N260ABProfitClaimedVAT().ToDouble();
        XLSCell(BaseCol, Row, Base, F);
        // Both recorded cells must move to this row together, or the summary would set a limited
        // base beside unlimited VAT.
        FProfitBaseCell = Ref(Row, BaseCol);
        NoVatRate(Claimed);
        XLSCell(VatCol, Row, Vat, F);
        FProfitVATCell = Ref(Row, VatCol);
        F.Right = true;
        XLSFormula(TotalCol, Row, QStringLiteral("=%1+%2").arg(Ref(Row, BaseCol), Ref(Row, VatCol)), Base + Vat, F);
    }
    kr::TXLPageSetup& P = Writer->Workbook().Active().PageSetup();
    P.Landscape = true;
    P.PaperSize = 9;
}

// The version-2 Precedent S template's own sheets: the print order, and
// the synopsis, chronology, legal team, summarily assessed costs and
// detailed bill on both workbook routes.
//
// The spreadsheet writer's route fills the shipped workbook's tables and
// leaves the calculated columns to the formulas of its prepared rows; each
// copied formula is given the model's figure as its cached result, so that
// a reader that does not recalculate shows the line's own figures; a line
// whose figures are not its formulas' (a lump sum, the line carrying its
// part's pence of the bill) states them as values. The
// filler's route writes every cell, the formulas from the same table
// description the generator writes the shipped workbook from.
#include "core/framework/textconvert.h"
#include "export/billmodel/ebilllines.h"
#include "export/billmodel/ebillpart.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/jbill.h"
#include "export/ebills/jbdetail.h"
#include "export/ebills/jbilltemplates.h"
#include "export/ebills/jbpages.h"
#include "export/ebills/workbooks/v2tables.h"
#include "export/model/exportdate.h"
#include "export/model/exporttypes.h"
#include "writers/workbook.h"
#include "writers/xlsengine.h"
#include "writers/xlsx/xlsxinjector.h"
#include "writers/xlsx/xlsxsheets.h"
#include "writers/xlsx/xlsxstyles.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace kr::ebills;
using kr::TXLValue;

// Named, as a unity batch joins this file's helpers with its neighbours'.
namespace jbv2 {

// Splits the narrative at CR LF pairs, so a blank line in the text stays in the list as an empty
// string and later takes a row of its own. The empty narrative is answered first because split
// would give one empty string for it, and both narrative exports would then write a blank cell.
QStringList V2NarrativeLines(TJBill* Doc)
{
    const QString Text = Doc->Narrative();
    if (Text.isEmpty())
        return {};
    return Text.split(QStringLiteral("\r\n"));
}

// A line cut into the pieces a cell takes; an empty line is one empty piece.
QStringList Pieces(const QString& Line)
{
    QStringList Out;
    // The cut is by character count, not at word ends, and mid returns whatever is left for the
    // last piece. A line one character longer than twice the limit gives three pieces, the last of
    // a single character; joined up they are the line again.
    for (qsizetype At = 0; At < Line.size(); At += TJBTemplatev2::NarrativePieceLength)
        Out << Line.mid(At, TJBTemplatev2::NarrativePieceLength);
    // The loop does not run for an empty line. Without this piece the callers would not advance
    // their row, and paragraphs set apart by a blank line would close up.
    if (Out.isEmpty())
        Out << QString();
    return Out;
}

// A date with one whole day: a spreadsheet date; anything else (blank,
// partial, a range) stays its text.
bool IsWholeDay(const TExportDate& D)
{
    // Both ends are floored, so times within one day do not matter: 45000.25 to 45000.75 counts as
    // one whole day, while 45000 to 45001 does not. A serial of zero or below is refused even when
    // the date is not marked blank.
    return !D.IsBlankDate() && D.Count() == 1 && D.EarliestDate() > 0 &&
           std::floor(D.EarliestDate()) == std::floor(D.LatestDate());
}

double Money(Currency Value) { return Value.ToDouble(); }

// The counsel success fee as the writer route keeps it: a fraction
// rounded as a currency value is (four places).
double CurrencyFraction(Currency Percentage) { return std::round(Fraction(Percentage) * 10000.0) / 10000.0; }

bool IsDisbursementKind(const TJBillSchItem& Line)
{
    // Such lines have no VAT rate of their own in column 34; both detailed bill routes ask this
    // before they look at HasOwnVATRate.
    return Line.WorkType() == ewtExpert || Line.WorkType() == ewtDisb;
}

// A line at another VAT rate than its row of the funding table states
// (a part of the e-bill that merges bill parts at different rates).
bool HasOwnVATRate(const TJBillSchItem& Line)
{
    // The part the line refers to comes before the part that holds it, since lines of several
    // parts can stand together in one exported part.
    const TJBillPart* Ref = PartRefOf(Line) ? PartRefOf(Line) : Line.OwnerPart();
    // With no part to compare with, the rate counts as the line's own. Both routes then write it
    // as a value and do not rely on a formula.
    return !Ref || Line.VATRate() != Ref->VatRate();
}

// The success-fee percentage both routes write: none for a line marked
// as taking no success fee.
double SuccessFeeFraction(const TJBillSchItem& Line) { return Line.NoSF() ? 0.0 : Fraction(Line.SFPercent()); }

} // namespace jbv2

using namespace jbv2;

namespace kr::ebills {

kr::TXLValue DateValue(const TExportDate& D)
{
    // The floor drops any time of day, so that the cell holds a whole day number: 45000.5 is
    // written as 45000. Other dates go in with the wording DateStr gives them.
    if (IsWholeDay(D))
        return kr::TXLValue::DateSerial(std::floor(D.EarliestDate()));
    return kr::TXLValue(D.DateStr());
}

QString NotesText(const QStringList& Notes) { return Notes.join(QLatin1Char('\n')); }

// Gives a formula cell its result while keeping the formula's text. A cell holding anything else
// is left alone, so callers can run this over a whole range of columns after replacing some
// formulas by values.
void CacheResult(kr::TWorksheet& Sheet, int Row, int Col, const kr::TXLValue& Result)
{
    kr::TXLCell& Cell = Sheet.CellAt(Row, Col);
    if (Cell.Value.Kind() == kr::TXLValueKind::Formula)
        Cell.Value = kr::TXLValue::Formula(Cell.Value.Text(), Result);
}

// The figure of a column of the detailed bill for a line, as the
// spreadsheet writer holds it: the input columns' values, and the
// calculated columns' results. Columns 52 to 55 have none in the model.
TXLValue DetailValue(const TJBillSchItem& L, int Col)
{
    // The kind of value returned matters as much as the figure: the filler's route picks its way
    // of writing a cell from it. Blank values and columns without a case come back empty and are
    // treated there as text.
    switch (Col) {
    case 1: return TXLValue(double(L.ItemNo()));
    // A large entry number is handed over as text, so it does not pass through a double; ordinary
    // ones are numbers.
    case 2: return L.HasLargeEntryNo() ? TXLValue(L.EntryNoStr()) : TXLValue(double(L.EntryNo()));
    case 3: return TXLValue(L.PartID());
    case 4: return DateValue(*L.Date());
    case 5: return TXLValue(TRTFText::Fragment(L.DescriptionRTF()));
    case 6: return TXLValue(L.FeeEarner());
    // A lump sum has no hours, and no rate in column 31 either. Both are left empty, not zero, so
    // the line does not read as work done in no time.
    case 7: return L.HasLumpSum() ? TXLValue() : TXLValue(L.Time_FractionalHours());
    case 8: return TXLValue(L.EstimatedStr());
    case 9: return Money(L.Counsel());
    case 10: return Money(L.Disbursement());
    case 11: return Money(L.DisbVatAmount());
    case 12: return Money(L.ATEPremium());
    case 13: return TXLValue(L.BudgetTypeStr());
    case 14: return TXLValue(L.PhaseCode());
    case 15: return TXLValue(L.TaskCode());
    case 16: return TXLValue(L.ActivityCode());
    case 17: return TXLValue(L.ExpenseCode());
    case 18: return TXLValue(L.BudgetPhase());
    case 19: return Fraction(L.EntryAllocPercentage());
    case 20: return TXLValue(L.PartyName());
    case 21: return TXLValue(L.CommunicationMethod());
    case 22: return Money(L.BasePC());
    case 23: return Money(L.DisbTotal());
    case 24: return TXLValue(L.PartName());
    case 25: return TXLValue(L.PhaseName());
    case 26: return TXLValue(L.Taskname());
    case 27: return TXLValue(L.ActivityName());
    case 28: return TXLValue(L.ExpenseName());
    case 29: return TXLValue(L.LTMStatus());
    case 30: return TXLValue(L.CategoryName());
    case 31: return L.HasLumpSum() ? TXLValue() : TXLValue(Money(L.Rate()));
    // The model holds this as a percentage and the sheet as a fraction: 80 becomes 0.8.
    case 32: return L.FundingPercentAllowed() / 100.0;
    case 33: return SuccessFeeFraction(L);
    case 34: return IsDisbursementKind(L) ? TXLValue() : TXLValue(Fraction(L.VATRate()));
    case 35: return Money(L.PC());
    case 36: return Money(L.BasePC());
    case 37: return Money(L.VatOnBasePC());
    case 38: return Money(L.SFOnBasePC());
    case 39: return Money(L.VatOnSFOnBasePC());
    case 40: return Money(L.TotalProfitCosts());
    case 41: return Money(L.VatOnBaseCounselFees());
    case 42: return Money(L.CounselSF());
    case 43: return Money(L.VatOnCounselSF());
    case 44: return Money(L.TotalCounselFees());
    case 45: return Money(L.TotalOtherDisbs());
    case 46: return Money(L.DisbTotal());
    case 47: return Money(L.TotalBaseCosts());
    case 48: return Money(L.TotalPC());
    case 49: return Money(L.TotalDisbs());
    case 50: return Money(L.TotalVAT());
    case 51: return Money(L.TotalCosts());
    // A number here, as the writer route wants it; the filler's route puts the party order's text
    // in its place.
    case 56: return TXLValue(double(L.PartyOrder()));
    default: return {};
    }
}

} // namespace kr::ebills

// ---- Print version ------------------------------------------------------------

// The funding and summarily assessed costs tables come up behind the
// legal team.
void TJBTemplatev2::ExportPrintVersion(TJBill* Doc)
{
    ExportFrontSheetRTF(Doc);
    ExportCertificatesRTF(Doc);
    ExportNarrativeRTF(Doc);
    ExportChronologyRTF(Doc);
    ExportLTMRTF(Doc);
    ExportFundingTableRTF(Doc);
    ExportSACRTF(Doc);
    ExportSummaryByPhaseRTF(Doc);
    ExportSummaryByTaskRTF(Doc);
    ExportBudgetComparisonRTF(Doc);
    ExportSummaryByPartRTF(Doc);
    ExportCommsSummaryRTF(Doc);
    ExportDetailedBillRTF(Doc);
}

// ---- The spreadsheet writer's route ---------------------------------------------

void TJBTemplatev2::ExportNarrativeXLS(TJBill* Doc)
{
    TkrXLSEngine* XLS = SelectSheet(*this, lsSynopsis);
    if (!XLS)
        return;
    TkrXLSFormat F;
    F.SetFontSize(14);
    F.SetWrapText(true);
    // The row runs on through the lines and their pieces, and is not worked out from the line's
    // index, because one line may take several rows. The filler's route starts at the same row.
    int Row = 3;
    // The escaped piece goes in as RTF, so the cell shows the text as
    // typed.
    for (const QString& Line : V2NarrativeLines(Doc))
        for (const QString& Piece : Pieces(Line)) {
            const QString Rtf = RTFEscape(Piece);
            // An empty piece is written as an empty value but still takes the format and uses up
            // its row. The lines "a", "" and "b" therefore land in rows 3, 4 and 5 of column 2.
            XLS->Cell(2, Row++, Rtf.isEmpty() ? TXLValue() : TXLValue(TRTFText::Fragment(Rtf)), &F);
        }
}

void TJBTemplatev2::ExportChronologyXLS(TJBill* Doc)
{
    TkrXLSEngine* XLS = SelectSheet(*this, lsChronology);
    if (!XLS)
        return;
    TkrXLSFormat Text;
    Text.SetWrapText(true);
    Text.SetFontSize(14);
    Text.SetHAlignment(xhaLeft);
    Text.SetVAlignment(xvaTop);
    // Copied after the font and alignment are set, so that the date column matches the text beside
    // it; a later change to Text would not reach Date.
    TkrXLSFormat Date = Text;
    Date.SetFormat(QStringLiteral("dd/mm/yyyy"));
    Date.SetWrapText(false);
    TExportingList* List = Doc->Schedules()->Chronology();
    for (int i = 0; i < List->Count(); ++i) {
        auto* Line = static_cast<TJBillSchItem*>(List->GetItem(i));
        // Entries stand on alternate rows, 5, 7, 9 and so on, leaving an empty row between two of
        // them. The filler's route uses the same sum, and the two must stay in step.
        const int Row = 5 + 2 * i;
        XLS->Cell(2, Row, DateValue(*Line->Date()), &Date);
        XLS->Cell(3, Row, TXLValue(TRTFText::Fragment(Line->DescriptionRTF())), &Text, NotesText(Line->Notes()));
    }
}

void TJBTemplatev2::ExportLTMXLS(TJBill* Doc)
{
    if (TkrXLSEngine* XLS = SelectSheet(*this, lsLegalTeam))
        WriteLTMRows(*XLS, Doc, true);
}

// Writes one row for each member of the legal team from row 3 down. BudgetedRate must match the
// sheet's own columns: with it the row has nine cells, without it eight, and a wrong choice puts
// the last two under the wrong headings.
void kr::ebills::WriteLTMRows(TkrXLSEngine& XLS, TJBill* Doc, bool BudgetedRate)
{
    TExportingList* List = Doc->Schedules()->LTM();
    const int n = List->Count();
    // The table comes with two prepared rows, 3 and 4, so five members ask for three more. With
    // one member or none the number passed is negative. The range is set before any row is filled.
    XLS.ExpandTableRange(3, n - 2);
    // The columns after the rate move on by one where the budgeted rate
    // stands beside it.
    const int After = BudgetedRate ? 1 : 0;
    for (int i = 0; i < n; ++i) {
        auto* M = static_cast<TJBillLTMItem*>(List->GetItem(i));
        const int r = 3 + i;
        XLS.Cell(1, r, TXLValue(M->ID()), nullptr, NotesText(M->Notes()));
        XLS.Cell(2, r, TXLValue(M->Name()), nullptr);
        XLS.Cell(3, r, TXLValue(M->Status()), nullptr);
        XLS.Cell(4, r, TXLValue(M->Grade()), nullptr);
        XLS.Cell(5, r, TXLValue(M->FurtherInfo()), nullptr);
        XLS.Cell(6, r, TXLValue(Money(M->Rate())), nullptr);
        // The model's budgeted rate is its rate.
        if (BudgetedRate)
            XLS.Cell(7, r, TXLValue(Money(M->Rate())), nullptr);
        // With the budgeted rate in column 7 this goes to column 8 and the success fee to 9;
        // without it they go to 7 and 8.
        XLS.Cell(7 + After, r, TXLValue(M->RateFrom()), nullptr);
        // The rounding shows where the percentage has decimals of its own: a fraction of 0.123456
        // is written as 0.1235.
        XLS.Cell(8 + After, r, TXLValue(CurrencyFraction(M->CounselSF())), nullptr);
    }
}

void TJBTemplatev2::ExportSACXLS(TJBill* Doc)
{
    // No formulas are passed, because this workbook's prepared rows carry them already;
    // WriteSACRows then adds just the inputs, the cached results and the values that replace a
    // formula.
    if (TkrXLSEngine* XLS = SelectSheet(*this, lsSAC))
        WriteSACRows(*XLS, Doc, nullptr);
}

void TJBTemplatev2::ExportDetailedBillXLS(TJBill* Doc)
{
    if (TkrXLSEngine* XLS = SelectSheet(*this, lsDetailedBill))
        WriteDetailLines(*XLS, Doc, WantPartyOrderColumn(), nullptr);
}

namespace {

// A calculated column's formula written into a row of a table whose
// prepared rows carry none.
void WriteFormulas(kr::TWorksheet& Sheet, int Row, const QList<TTableColumn>* Formulas)
{
    // A null list means that the formulas already in the row are to stay as they are.
    if (!Formulas)
        return;
    // Columns count from 1 and the list from 0. The descriptions hold their formulas without the
    // equals sign, so it is put in front here. The result is left empty for CacheResult to fill,
    // which is why this has to run before it.
    for (int c = 1; c <= int(Formulas->size()); ++c)
        if (const QString& F = Formulas->at(c - 1).Formula; !F.isEmpty())
            Sheet.SetValue(Row, c, TXLValue::Formula(u'=' + F, TXLValue()));
}

} // namespace

// Fills one row for each summarily assessed item. The order within a row matters: formulas first,
// then inputs and cached results, then the figures that override a formula. Were WriteFormulas run
// last, it would put the formulas back over those figures.
void kr::ebills::WriteSACRows(TkrXLSEngine& XLS, TJBill* Doc, const QList<TTableColumn>* Formulas)
{
    TExportingList* List = Doc->Schedules()->SAC();
    const int n = List->Count();
    XLS.ExpandTableRange(3, n - 2);
    kr::TWorksheet& Sheet = XLS.Workbook().Active();
    for (int i = 0; i < n; ++i) {
        auto* L = static_cast<TJBillSACItem*>(List->GetItem(i));
        const int r = 3 + i;
        WriteFormulas(Sheet, r, Formulas);
        XLS.Cell(1, r, TXLValue(L->PartID()), nullptr);
        XLS.Cell(2, r, DateValue(*L->Date()), nullptr);
        XLS.Cell(3, r, TXLValue(L->Description()), nullptr);
        XLS.Cell(4, r, TXLValue(L->CounselInitials()), nullptr);
        XLS.Cell(5, r, TXLValue(Money(L->LumpSum())), nullptr);
        XLS.Cell(6, r, TXLValue(Money(L->Counsel())), nullptr);
        XLS.Cell(7, r, TXLValue(Money(L->Disbursement())), nullptr);
        // The eight results belong to columns 8 to 15 in order, so the index is the column less 8:
        // Results[4] is column 12 and Results[6] is column 14.
        const std::array<double, 8> Results = SACResults(*L);
        for (int c = 8; c <= 15; ++c)
            CacheResult(Sheet, r, c, TXLValue(Results[size_t(c - 8)]));
        // The row's success fees at their own VAT rates, as the bill
        // charges them.
        if (SACStatesOwnVatRate(*L))
            Sheet.SetValue(r, 12, TXLValue(Results[4]));
        // The fees in column 10 are fixed together with the percentage in column 8. Both lose
        // their formulas, so a recalculation cannot bring back a figure the model does not have.
        if (SACStatesOwnSF(*L)) {
            Sheet.SetValue(r, 8, TXLValue(Results[0]));
            Sheet.SetValue(r, 10, TXLValue(Results[2]));
        }
        if (SACStatesOwnCounselSFVat(*L))
            Sheet.SetValue(r, 14, TXLValue(Results[6]));
    }
}

// Fills the detailed bill from the first export part, a row for each line starting at row 3.
// Inputs go into columns 1 to 21; from there on the row's formulas stand, unless one of the tests
// below says that the line's figure differs from what its formula gives, and then the value
// replaces the formula.
void kr::ebills::WriteDetailLines(TkrXLSEngine& XLS, TJBill* Doc, bool PartyOrder,
                                  const QList<TTableColumn>* Formulas)
{
    TJBillSchedules* S = Doc->Schedules();
    TJBillPart* Part = S->FirstExportPart();
    // Without a part nothing is touched, not even the size of the table.
    if (!Part)
        return;
    TExportingList* Lines = Part->Items();
    const int n = Lines->Count();
    XLS.ExpandTableRange(3, n - 2);
    kr::TWorksheet& Sheet = XLS.Workbook().Active();
    for (int i = 0; i < n; ++i) {
        const auto& L = *static_cast<TJBillSchItem*>(Lines->GetItem(i));
        const int r = 3 + i;
        const bool Lump = L.HasLumpSum();
        WriteFormulas(Sheet, r, Formulas);
        // Two of these cells take a note as well: the item number carries the line's notes, and
        // the description in column 5 its document reference.
        for (int c = 1; c <= 21; ++c) {
            const QString Notes = c == 1 ? NotesText(L.Notes()) : c == 5 ? L.DocRef() : QString();
            XLS.Cell(c, r, DetailValue(L, c), nullptr, Notes);
        }
        // Emptying the cells also removes any formula in them, so that the caching loop passes
        // over column 31 and a recalculation does not bring a rate back.
        if (Lump) {
            Sheet.SetValue(r, 7, TXLValue());
            Sheet.SetValue(r, 31, TXLValue());
        }
        // Columns 35 and 36 change together under one test, while the VAT and success fee that
        // follow each have their own. A line can thus keep the formula for one figure and state
        // another as a value.
        if (StatesOwnProfit(L)) {
            Sheet.SetValue(r, 35, TXLValue(Money(L.PC())));
            Sheet.SetValue(r, 36, TXLValue(Money(L.BasePC())));
        }
        if (StatesOwnVat(L))
            Sheet.SetValue(r, 37, TXLValue(Money(L.VatOnBasePC())));
        if (StatesOwnSF(L))
            Sheet.SetValue(r, 38, TXLValue(Money(L.SFOnBasePC())));
        if (StatesOwnSFVat(L))
            Sheet.SetValue(r, 39, TXLValue(Money(L.VatOnSFOnBasePC())));
        if (StatesOwnCounselSF(L))
            Sheet.SetValue(r, 42, TXLValue(Money(L.CounselSF())));
        // The mark for no success fee is tested first and wins over a percentage of the line's
        // own, giving a fixed 0.
        if (L.NoSF())
            Sheet.SetValue(r, 33, TXLValue(0.0));
        else if (StatesOwnSFPercent(L))
            Sheet.SetValue(r, 33, TXLValue(Fraction(L.SFPercent())));
        if (StatesOwnFunding(L))
            Sheet.SetValue(r, 32, TXLValue(L.FundingPercentAllowed() / 100.0));
        // Expert and disbursement lines get an empty cell whatever their rate, so this has to come
        // before the comparison with the part's rate.
        if (IsDisbursementKind(L))
            Sheet.SetValue(r, 34, TXLValue());
        else if (HasOwnVATRate(L))
            Sheet.SetValue(r, 34, TXLValue(Fraction(L.VATRate())));
        if (StatesOwnCounselSFVat(L))
            Sheet.SetValue(r, 43, TXLValue(Money(L.VatOnCounselSF())));
        // Cells that were turned into values above are no longer formulas and are skipped; the
        // others receive the model's figure as their result. It must follow WriteFormulas, which
        // leaves the results empty.
        for (int c = 22; c <= 51; ++c)
            CacheResult(Sheet, r, c, DetailValue(L, c));
        // Column 56 lies beyond the cached range and is written directly, when the template wants
        // it.
        if (PartyOrder)
            Sheet.SetValue(r, 56, TXLValue(double(L.PartyOrder())));
    }
    // The second prepared row's lookups need a part to find: with one
    // line it is the line's; with none, the first part's (nothing else
    // names a part there). Rows without prepared formulas need none.
    if (Formulas)
        return;
    // Lines fill the table from row 3, so with one line prepared row 4 is free, and with none both
    // 3 and 4 are. Two or more lines cover both and need nothing here.
    if (n == 1)
        XLS.Cell(3, 4, TXLValue(static_cast<TJBillSchItem*>(Lines->GetItem(0))->PartID()), nullptr);
    else if (n == 0 && S->PartRefs()->Count() > 0)
        for (int r = 3; r <= 4; ++r)
            XLS.Cell(3, r, TXLValue(S->PartRef(0)->PartNoStr()), nullptr);
}

// ---- The filler's route -----------------------------------------------------------

void TJBTemplatev2::ExportNarrativeXLSXi(TJBill* Doc)
{
    TXLSXInjector* Filler = kr::ExportXLSXInjector();
    TXLSXiWorksheet* Sheet = Filler ? Filler->FindWorksheet(NarrativeSheetName()) : nullptr;
    if (!Sheet)
        return;
    TXLSXiStyle Text(Filler);
    StyleTextCell(Text, false);
    SetStyleFont(Text, 14);
    // Same starting cell as the writer route, column 2 of row 3, and again a row for each piece,
    // empty ones included.
    int Row = 3;
    for (const QString& Line : V2NarrativeLines(Doc))
        for (const QString& Piece : Pieces(Line))
            Sheet->AddString(RTFEscape(Piece), 2, Row++, Text, -1);
}

void TJBTemplatev2::ExportChronologyXLSXi(TJBill* Doc)
{
    TXLSXInjector* Filler = kr::ExportXLSXInjector();
    TXLSXiWorksheet* Sheet = Filler ? Filler->FindWorksheet(ChronologySheetName()) : nullptr;
    if (!Sheet)
        return;
    TXLSXiStyle Text(Filler);
    StyleTextCell(Text, false);
    SetStyleFont(Text, 14);
    Text.SetHAlignment(TXLSXiHAlignment::xhaLeft);
    TXLSXiStyle Date = Text;
    SetShortDateFormat(Date);
    Date.SetWrapText(false);
    Date.SetApplyNumberFormat(true);
    TExportingList* List = Doc->Schedules()->Chronology();
    for (int i = 0; i < List->Count(); ++i) {
        auto* Line = static_cast<TJBillSchItem*>(List->GetItem(i));
        const int Row = 5 + 2 * i;
        // Plain text is escaped before it goes in. The description on the next line is RTF already
        // and must not be, or its control words would show as text.
        Sheet->AddString(Escaped(Line->Date()->DateStr()), 2, Row, Date, -1);
        Sheet->AddString(Line->DescriptionRTF(), 3, Row, Text, -1);
    }
}

void TJBTemplatev2::ExportLTMXLSXi(TJBill* Doc)
{
    TXLSXInjector* Filler = kr::ExportXLSXInjector();
    TXLSXiTable* Table = Filler ? Filler->FindTable(LTMTableName()) : nullptr;
    if (!Table)
        return;
    TXLSXiStyle Text(Filler), MoneyStyle(Filler), Percent(Filler);
    StyleTextCell(Text, true);
    StyleNumberCell(MoneyStyle);
    MoneyStyle.SetApplyNumberFormat(true);
    StylePercentCell(Percent);
    // Columns 6 and 7 are the two rates and 9 the success fee; the rest are text. The loop for an
    // empty team relies on this to give its blank cells the same look as filled ones.
    auto StyleOf = [&](int c) -> const TXLSXiStyle& { return c == 6 || c == 7 ? MoneyStyle : c == 9 ? Percent : Text; };
    TExportingList* List = Doc->Schedules()->LTM();
    // With no members one row of empty, styled cells is written at row 3, so the table still has a
    // row beneath its heading.
    if (List->Count() == 0) {
        for (int c = 1; c <= 9; ++c)
            Table->AddString(QString(), c, 3, StyleOf(c));
        return;
    }
    for (int i = 0; i < List->Count(); ++i) {
        auto* M = static_cast<TJBillLTMItem*>(List->GetItem(i));
        const int r = 3 + i;
        Table->AddString(Escaped(M->ID()), 1, r, Text);
        Table->AddString(Escaped(M->Name()), 2, r, Text);
        Table->AddString(Escaped(M->Status()), 3, r, Text);
        Table->AddString(Escaped(M->Grade()), 4, r, Text);
        Table->AddString(Escaped(M->FurtherInfo()), 5, r, Text);
        Table->AddFloat(Money(M->Rate()), 6, r, MoneyStyle);
        Table->AddFloat(Money(M->Rate()), 7, r, MoneyStyle);
        Table->AddString(Escaped(M->RateFrom()), 8, r, Text);
        // The fraction goes in unrounded here, whereas WriteLTMRows rounds it to four places.
        Table->AddFloat(Fraction(M->CounselSF()), 9, r, Percent);
    }
}

void TJBTemplatev2::ExportSACXLSXi(TJBill* Doc)
{
    TXLSXInjector* Filler = kr::ExportXLSXInjector();
    TXLSXiTable* Table = Filler ? Filler->FindTable(SACTableName()) : nullptr;
    if (!Table)
        return;
    TXLSXiStyle Text(Filler), MoneyStyle(Filler), CalcPercent(Filler);
    StyleTextCell(Text, true);
    TXLSXiStyle Date = Text;
    SetShortDateFormat(Date);
    Date.SetWrapText(false);
    Date.SetApplyNumberFormat(true);
    StyleNumberCell(MoneyStyle);
    MoneyStyle.SetApplyNumberFormat(true);
    StylePercentCell(CalcPercent);
    ApplyCalculatedFill(Doc, CalcPercent, tkSAC);
    // The copy is taken before the fill is applied, so MoneyStyle stays plain for the input
    // columns 5 to 7 and the calculated money columns alone are shaded.
    TXLSXiStyle CalcMoney = MoneyStyle;
    ApplyCalculatedFill(Doc, CalcMoney, tkSAC);
    auto CalcStyle = [&](int c) -> const TXLSXiStyle& { return c == 8 || c == 9 || c == 12 ? CalcPercent : CalcMoney; };
    const QList<TTableColumn>& Cols = Version2SACColumns();
    TJBillSchedules* S = Doc->Schedules();
    TExportingList* List = S->SAC();
    // Raised before each row is written, so that after the loop it names the last row used. Two
    // items fill rows 3 and 4 and the total goes to 5; with none, the blank row sets it to 3 and
    // the total goes to 4.
    int r = 2;
    // The formulas carry the model's figures, as the writer route's do.
    for (int i = 0; i < List->Count(); ++i) {
        auto* L = static_cast<TJBillSACItem*>(List->GetItem(i));
        ++r;
        AddSACInputs(*Table, *L, r, Text, Date, MoneyStyle);
        const std::array<double, 8> Results = SACResults(*L);
        for (int c = 8; c <= 15; ++c)
            Table->AddFloat(Results[size_t(c - 8)], c, r, CalcStyle(c),
                            SACFormula(*L, c, Cols.at(c - 1).Formula));
    }
    // The blank row keeps the formulas in columns 8 to 15, with 0 as their result. They come
    // straight from the column descriptions, as there is no item to pass to SACFormula.
    if (List->Count() == 0) {
        r = 3;
        Table->AddString(QString(), 1, r, Text);
        Table->AddString(QString(), 2, r, Date);
        for (int c = 3; c <= 4; ++c)
            Table->AddString(QString(), c, r, Text);
        for (int c = 5; c <= 7; ++c)
            Table->AddString(QString(), c, r, MoneyStyle);
        for (int c = 8; c <= 15; ++c)
            Table->AddFloat(0, c, r, CalcStyle(c), Cols.at(c - 1).Formula);
    }
    ++r;
    Table->AddString(QStringLiteral("Total"), 1, r, Text);
    Table->AddString(QString(), 2, r, Date);
    for (int c = 3; c <= 4; ++c)
        Table->AddString(QString(), c, r, Text);
    // Writes a total at the current row, with the schedule's own total as the cached result.
    // SUBTOTAL with 109 leaves hidden and filtered rows out when recalculated. An apostrophe is
    // the escape character in a table reference, so one in a column name has to be doubled.
    auto Sum = [&](int c, Currency Value, const TXLSXiStyle& Style) {
        Table->AddFloat(Money(Value), c, r, Style,
                        QStringLiteral("SUBTOTAL(109,[%1])").arg(QString(Cols.at(c - 1).Name).replace(
                            QLatin1Char('\''), QStringLiteral("''"))));
    };
    Sum(5, S->SACProfit(), MoneyStyle);
    Sum(6, S->SACCounsel(), MoneyStyle);
    Sum(7, S->SACDisbs(), MoneyStyle);
    // Percentages do not add up to anything, so these cells hold a plain 0 and no sum.
    for (int c : {8, 9, 12})
        Table->AddFloat(0, c, r, CalcPercent);
    Sum(10, S->SACSolSF(), CalcMoney);
    Sum(11, S->SACCslSF(), CalcMoney);
    Sum(13, S->SACVatOnSolSF(), CalcMoney);
    Sum(14, S->SACVatOnCslSF(), CalcMoney);
    Sum(15, S->SACTotalSF(), CalcMoney);
}

void TJBTemplatev2::ExportDetailedBillXLSXi(TJBill* Doc)
{
    TXLSXInjector* Filler = kr::ExportXLSXInjector();
    TXLSXiTable* Table = Filler ? Filler->FindTable(DetailTableName()) : nullptr;
    if (!Table)
        return;
    std::array<TXLSXiStyle, dsCount> St;
    MakeDetailStyles(*this, Doc, Filler, St);
    const auto& Styles = DetailColumns();
    const QList<TTableColumn>& Cols = Version2DetailColumns();
    // Columns count from 1 and the descriptions from 0. Each description names its style by index
    // into St, which MakeDetailStyles must have filled before this is used.
    auto Style = [&](int Col) -> const TXLSXiStyle& { return St[Styles[size_t(Col - 1)].Style]; };
    auto FormulaOf = [&](int Col) -> const QString& { return Cols.at(Col - 1).Formula; };
    const bool PartyOrder = WantPartyOrderColumn();
    // This limit also sizes Totals and decides how far Cols is read, so the column descriptions
    // must reach at least as far as the last column.
    const int LastCol = PartyOrder ? 56 : 55;

    TJBillSchedules* S = Doc->Schedules();
    TJBillPart* Part = S->FirstExportPart();
    // With no part the filler rows start at row 3 and the work ends there: neither the total row
    // nor the validation below is written by this method.
    if (!Part) {
        AddDetailedBillFillerRows(Doc, 3);
        return;
    }
    TExportingList* Lines = Part->Items();
    const int n = Lines->Count();
    // The total row's cached results: the sums of the lines' figures.
    std::vector<double> Totals(size_t(LastCol) + 1, 0.0);
    for (int i = 0; i < n; ++i) {
        const auto& L = *static_cast<TJBillSchItem*>(Lines->GetItem(i));
        const int r = 3 + i;
        const bool Lump = L.HasLumpSum();
        for (int c = 1; c <= LastCol; ++c) {
            TXLValue V = DetailValue(L, c);
            QString F = FormulaOf(c);
            const TXLSXiStyle* Sx = &Style(c);
            // Clearing the formula leaves the model's figure to be written as a plain value. These
            // tests match those in WriteDetailLines and have to change with them, or the two
            // routes would give different workbooks.
            if ((c == 35 || c == 36) && StatesOwnProfit(L))
                F.clear();
            if (c == 37 && StatesOwnVat(L))
                F.clear();
            if (c == 38 && StatesOwnSF(L))
                F.clear();
            if (c == 39 && StatesOwnSFVat(L))
                F.clear();
            if (c == 42 && StatesOwnCounselSF(L))
                F.clear();
            // Left to the switch below, the empty rate would be written along with the column's
            // formula, which could then work out a rate for the lump sum. Leaving early avoids
            // that.
            if (c == 31 && Lump) {
                Table->AddString(QString(), c, r, St[dsCalcText]);
                continue;
            }
            if (c == 7 && Lump) {
                Table->AddString(QString(), c, r, St[dsText]);
                continue;
            }
            if (c == 34) {
                // DetailValue is empty for these lines, so the switch would write it as text with
                // the formula still attached. A plain 0 without a formula is written instead.
                if (IsDisbursementKind(L)) {
                    Table->AddFloat(0, c, r, *Sx);
                    continue;
                }
                if (HasOwnVATRate(L))
                    F.clear();
            }
            if (c == 43 && StatesOwnCounselSFVat(L))
                F.clear();
            if ((c == 32 && StatesOwnFunding(L)) || (c == 33 && StatesOwnSFPercent(L)))
                F.clear();
            if (c == 33 && L.NoSF()) {
                // As the writer route gives it: a fixed 0, which no
                // recalculation turns back into the part's fee.
                Table->AddFloat(0, c, r, *Sx);
                continue;
            }
            if (c == 4) {
                TXLSXiDate Date;
                Date.Blank = L.Date()->IsBlankDate();
                // This asks less than IsWholeDay does: a range with a positive first day passes
                // too. The date's own wording goes along in Text.
                Date.Valid = !Date.Blank && L.Date()->EarliestDate() > 0;
                Date.Earliest = L.Date()->EarliestDate();
                Date.Text = Escaped(L.Date()->DateStr());
                Table->AddDate(Date, c, r, *Sx);
                continue;
            }
            // As text it takes the default branch below and stays out of the totals.
            if (c == 56)
                V = TXLValue(L.PartyOrderStr());
            switch (V.Kind()) {
            case kr::TXLValueKind::Number:
            case kr::TXLValueKind::Date:
                // Item numbers and ordinary entry numbers go in as integers; other figures keep
                // their decimals.
                if (c == 1 || (c == 2 && !L.HasLargeEntryNo()))
                    Table->AddInteger(int64_t(V.Number()), c, r, *Sx, F);
                else
                    Table->AddFloat(V.Number(), c, r, *Sx, F);
                // Adds up numeric columns without asking whether a total makes sense, item numbers
                // included; the total row reads just those listed in Summed. Lines that left the
                // loop early for a column add nothing to it.
                Totals[size_t(c)] += V.Number();
                break;
            case kr::TXLValueKind::Rtf: Table->AddString(V.Text(), c, r, *Sx, F); break;
            default:
                // Text standing alone is escaped, while text that is the result of a formula is
                // passed as it is.
                if (F.isEmpty()) {
                    Table->AddString(Escaped(V.Text()), c, r, *Sx);
                } else {
                    Table->AddString(V.Text(), c, r, *Sx, F);
                }
            }
        }
    }
    if (n < 3)
        AddDetailedBillFillerRows(Doc, 3 + n);
    // At least three rows, 3 to 5, are kept above the total. One line has filler rows from row 4
    // and its total in row 6; three lines also give row 6, and five give row 8.
    const int TotalRow = std::max(3 + n, 6);
    static constexpr int Summed[] = {7,  9,  10, 11, 12, 22, 23, 35, 36, 37, 38, 39,
                                     40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51};
    const TXLSXiStyle& Label = St[dsText];
    for (int c = 1; c <= LastCol; ++c) {
        // The rate column has no total and takes an empty string, so its cell gets a text style in
        // place of its usual one.
        const TXLSXiStyle& Sx = c == 31 ? St[dsCalcText] : Style(c);
        if (c == 1) {
            Table->AddString(QStringLiteral("Total"), c, TotalRow, Label);
        } else if (std::find(std::begin(Summed), std::end(Summed), c) != std::end(Summed)) {
            const QString Name = QString(Cols.at(c - 1).Name).replace(QLatin1Char('\''), QStringLiteral("''"));
            const QString F = c == 51 ? QStringLiteral("SUBTOTAL(109,BillDetail_List[%1])").arg(Name)
                                      : QStringLiteral("SUBTOTAL(109,[%1])").arg(Name);
            Table->AddFloat(Totals[size_t(c)], c, TotalRow, Sx, F);
        } else if (c == 19 || c == 32 || c == 33 || c == 34) {
            Table->AddFloat(0, c, TotalRow, Sx);
        } else {
            Table->AddString(QString(), c, TotalRow, Sx);
        }
    }
    // A part without lines gives a range ending above its start: the
    // validation then stands on no row.
    if (n > 0 && Table->Worksheet())
        Table->Worksheet()->AddDataValidation(
            TXLSXIValidationType::xvtList, QStringLiteral("M3:M%1").arg(2 + n),
            QStringLiteral("'Data Validation Source'!$A$1:$A$3"), DetailValidationPrompt(), QString(),
            DetailValidationError(), QStringLiteral("Incorrect Value"), true, true, true);
}

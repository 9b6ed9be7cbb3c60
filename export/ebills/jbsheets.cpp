// The workbook sheets every Precedent S template shares, on both routes:
// the front sheet and certificates, the summary of communications and the
// budget comparison through the spreadsheet writer; the front sheet,
// certificates, chronology, budget comparison and detailed bill through the
// filler.
//
// The filler reads every text it is given as RTF (its formatted runs), so
// a data text goes in escaped and a phrase or a line's RTF description as
// it stands. Formula cells carry the model's figure as their cached value.
#include "core/framework/appnames.h"
#include "core/framework/tokens.h"
#include "export/billmodel/ebilllines.h"
#include "export/billmodel/ebillpart.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/jbill.h"
#include "export/ebills/jbpages.h"
#include "export/model/exportdate.h"
#include "export/model/exportingcasepartyitem.h"
#include "export/model/exportingsummaryitem.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/exportphrase.h"
#include "writers/workbook.h"
#include "writers/xlsengine.h"
#include "writers/xlsx/xlsxinjector.h"
#include "writers/xlsx/xlsxsheets.h"
#include "writers/xlsx/xlsxstyles.h"

#include <QtCore/QStringList>

#include <algorithm>

using namespace kr::ebills;

// Fills workbook sheets of a bill by two routes: the spreadsheet writer, which puts cells into
// whichever sheet is active, and the filler, which looks its sheets and tables up by name. An
// export whose sheet or table can't be found returns without writing. The front sheet and the
// certificates are laid out once by shared helpers that decide rows and style numbers, and each
// route maps those numbers to its own formats. The chronology is written by the filler and the
// communications summary by the writer, while the budget comparison has separate code for both. On
// the writer's route the sheet must be selected first, since every later cell call depends on that
// state.
TkrXLSEngine* kr::ebills::SelectSheet(const TJBTemplate& T, int32_t Logical)
{
    return SelectSheet(T.SheetNumber(Logical, T.Preview()));
}

TkrXLSEngine* kr::ebills::SelectSheet(int Sheet)
{
    TkrXLSEngine* XLS = kr::ExportXLSWriter();
    // Sheet numbers run from 1 to the count inclusive, so 0 or a negative number gives null here
    // and leaves the active sheet as it was.
    if (!XLS || Sheet < 1 || Sheet > XLS->Workbook().SheetCount())
        return nullptr;
    // Activation comes first because the zero hiding below is set through Active(), and would
    // otherwise land on the sheet selected before.
    XLS->SetActiveSheet(Sheet);
    XLS->Workbook().Active().SetHideZeros(true);
    XLS->DefaultColWidth(2340);
    return XLS;
}

namespace {

// Builds a writer format with black, wrapped text. The certificates use it too; it takes no italic
// argument, so a caller wanting italics sets them on the result.
TkrXLSFormat FrontFormat(int32_t Size, bool Bold, TXLSHorizontalAlignment Align)
{
    TkrXLSFormat F;
    F.SetFontSize(Size);
    F.SetBold(Bold);
    F.SetFontColour(0);
    F.SetWrapText(true);
    F.SetHAlignment(Align);
    return F;
}

// The filler's counterpart of FrontFormat. SetStyleFont runs first so that the bold, italic and
// underline settings made here have the last word, and the two apply flags mark the font and the
// alignment as belonging to the style.
void FontStyle(TXLSXiStyle& S, double Size, bool Bold, bool Italic, TXLSXiHAlignment Align)
{
    TJBTemplate::SetStyleFont(S, Size);
    S.Font().SetBold(Bold);
    S.Font().SetItalic(Italic);
    S.Font().SetUnderline(false);
    S.SetWrapText(true);
    S.SetHAlignment(Align);
    S.SetApplyFont(true);
    S.SetApplyAlignment(true);
}

} // namespace

// ---- Front sheet -------------------------------------------------------------

namespace {

// The front sheet's cells in order, for both routes: column, row, text
// and style (0 main, 1 centred, 2 right, 3 small, 4 the workbook's own).
struct TFrontCell
{
    int Col;
    int Row;
    TRTFText Text;
    // An index into the caller's format array. The writer's route also uses 5, the 8 point line at
    // the foot; the filler has styles 0 to 3 alone, so 4 and 5 must not be produced for it.
    int Style;
};

// Lays the page out top to bottom with r as the next free row, so optional lines move all that
// follows. The result is empty when the template has no bill export options. WriterRoute changes
// two things: the description's style and the closing line.
QList<TFrontCell> FrontSheetCells(TJBTemplate* T, TJBill* Doc, bool WriterRoute)
{
    QList<TFrontCell> Cells;
    const TJBillExportOptions* EP = T->ExportOptions() ? T->ExportOptions()->JBillEP() : nullptr;
    if (!EP)
        return Cells;
    int r = 1;
    if (const QString Version = T->VersionText(); !Version.isEmpty()) {
        Cells.append({1, 1, TRTFText::Plain(Version), 3});
        r = 2;
    }
    Cells.append({1, r, TRTFText::Plain(QStringLiteral("VAT NUMBER")), 2});
    // The label above uses r and this cell advances it, which keeps the pair on one row: row 1
    // without a version text, row 2 with one.
    Cells.append({2, r++, PhraseRTF(T, EP->FSVatNo(), Doc), 0});
    QStringList Court;
    Doc->CourtTitleLines(Court);
    for (const QString& Line : Court)
        Cells.append({1, r++, TRTFText::Plain(Line), 0});
    if (const TRTFText MatterOf = PhraseRTF(T, EP->FSMatterOf(), Doc); !IsBlankRTF(MatterOf))
        Cells.append({1, r++, MatterOf, 0});
    Cells.append({1, r, TRTFText::Plain(QStringLiteral("Claim No.")), 2});
    Cells.append({2, r, PhraseRTF(T, EP->FSCaseNo(), Doc), 0});
    // Steps of two leave an empty row between. With no version, two court lines and no matter
    // text, the claim number is on row 4, the "between" text on row 6 and the first party on row
    // 8.
    r += 2;
    Cells.append({1, r, PhraseRTF(T, EP->FSBetween(), Doc), 0});
    r += 2;
    const int Parties = Doc->CasePartyCount();
    for (int i = 0; i < Parties; ++i) {
        TExportingCasePartyItem* Party = Doc->CasePartyLine(i);
        Cells.append({1, r, PhraseRTF(T, EP->FSCasePartyName(), Party), 1});
        Cells.append({2, r, PhraseRTF(T, EP->FSCasePartyStatus(), Party), 0});
        r += 2;
        // The conjunction stands between parties and not after the last. Two parties from row 8
        // take rows 8 and 12 with the conjunction on row 10; r is then 14, which puts the
        // description on row 17 and the solicitor's block at row 20.
        if (i + 1 < Parties) {
            Cells.append({1, r, PhraseRTF(T, EP->FSCasePartyConjunction(), Party), 1});
            r += 2;
        }
    }
    r += 3;
    Cells.append({1, r, PhraseRTF(T, EP->FSDescription(), Doc), WriterRoute ? 4 : 0});
    r += 3;
    // Appends a line of the solicitor's block. A blank text takes no row, so missing address lines
    // or numbers leave no gap; r is captured by reference and carries on from call to call.
    auto Line = [&](const TRTFText& Text, bool Advance = true) {
        if (IsBlankRTF(Text))
            return;
        Cells.append({1, r, Text, 0});
        if (Advance)
            ++r;
    };
    Line(PhraseRTF(T, EP->FSSolicitorName(), Doc));
    for (const QString& Address : {Doc->SolicitorAddress1(), Doc->SolicitorAddress2(), Doc->SolicitorAddress3(),
                                   Doc->SolicitorAddress4(), Doc->SolicitorPostCode()})
        Line(TRTFText::Plain(Address));
    for (TExportPhrase* P : {EP->FSSolicitorDX(), EP->FSSolicitorTel(), EP->FSSolicitorFax(), EP->FSSolicitorEmail(),
                             EP->FSSolicitorWeb(), EP->FSSolicitorRef()})
        Line(PhraseRTF(T, P, Doc));
    // Not advancing here puts the closing line on the same row whether or not this reference is
    // blank: with r at 30 it goes to row 34 in both cases.
    Line(PhraseRTF(T, EP->FSDraftsmanRef(), Doc), false);
    if (WriterRoute) {
        r += 4;
        Cells.append({1, r, TRTFText::Plain(kr::AppID()), 5});
    }
    return Cells;
}

} // namespace

void TJBTemplate::ExportFrontSheetXLS(TJBill* Doc)
{
    TkrXLSEngine* XLS = SelectSheet(*this, lsFrontSheet);
    if (!XLS)
        return;
    // The order must match the style numbers of TFrontCell. Entry 4 is an unused filler that keeps
    // the 8 point format at index 5; cells of style 4 are given a null format instead.
    const TkrXLSFormat Formats[] = {FrontFormat(14, true, xhaLeft), FrontFormat(14, true, xhaCentre),
                                    FrontFormat(14, true, xhaRight), FrontFormat(10, false, xhaLeft),
                                    TkrXLSFormat(), FrontFormat(8, false, xhaLeft)};
    for (const TFrontCell& C : FrontSheetCells(this, Doc, true))
        XLS->Cell(C.Col, C.Row, kr::TXLValue(C.Text), C.Style == 4 ? nullptr : &Formats[C.Style]);
}

void TJBTemplate::ExportFrontSheetXLSXi(TJBill* Doc)
{
    TXLSXInjector* Filler = kr::ExportXLSXInjector();
    TXLSXiWorksheet* Sheet = Filler ? Filler->FindWorksheet(FrontSheetName()) : nullptr;
    if (!Sheet)
        return;
    // Four styles are enough because passing false for WriterRoute gives the description style 0
    // and omits the closing line.
    TXLSXiStyle Styles[4] = {TXLSXiStyle(Filler), TXLSXiStyle(Filler), TXLSXiStyle(Filler), TXLSXiStyle(Filler)};
    FontStyle(Styles[0], 14, true, false, TXLSXiHAlignment::xhaLeft);
    FontStyle(Styles[1], 14, true, false, TXLSXiHAlignment::xhaCentre);
    FontStyle(Styles[2], 14, true, false, TXLSXiHAlignment::xhaRight);
    FontStyle(Styles[3], 10, false, false, TXLSXiHAlignment::xhaLeft);
    // Each row sizes itself to its wrapped text.
    for (const TFrontCell& C : FrontSheetCells(this, Doc, false))
        Sheet->AddString(C.Text.Rtf(), C.Col, C.Row, Styles[C.Style], 0);
}

// ---- Certificates -----------------------------------------------------------

namespace {
// A certificate's row as high as its text: its paragraphs wrapped at the
// characters of 14 point that a line of column B holds, 375 twips a
// line. A spreadsheet program opening the file does not fit the rows to
// their texts, so a taller text would otherwise show its first line only.
constexpr int CertificateLineChars = 95;
// Estimates the height by counting characters, rounding each paragraph up to whole lines: 190
// characters make 2 lines and 191 make 3. The text passed in should be free of RTF codes, which
// would be counted as characters.
int32_t CertificateRowHeight(const QString& Text)
{
    int32_t Lines = 0;
    // An empty paragraph still counts as one line. Paragraphs of 200, 0 and 10 characters give 3 +
    // 1 + 1 = 5 lines, or 1875 twips.
    for (const QString& Paragraph : Text.split(u'\n'))
        Lines += std::max<int32_t>(1, int32_t((Paragraph.size() + CertificateLineChars - 1) / CertificateLineChars));
    return Lines * 375;
}

// The certificates sheet's texts: column B from row 3, two rows apart; an
// empty text takes no row. Style 0 normal, 1 bold, 2 bold italic.
template <class TWrite>
void WriteCertificateCells(TJBTemplate* T, TJBill* Doc, TWrite Write)
{
    int r = 3;
    for (const TCertificateLine& Line : CertificateLines(T, Doc)) {
        // The signature block's blank lines take no row on the sheet, whereas a pass gap does move
        // the next text down.
        if (Line.Kind == TCertificateLine::clBlank)
            continue;
        if (Line.Kind == TCertificateLine::clPassGap) {
            // Added to the step already made after the previous text, this sets the passes four
            // rows apart: a text on row 5 is followed by the next pass on row 9.
            r += 2;
            continue;
        }
        if (IsBlankRTF(Line.Text))
            continue;
        // Both callers index a three-entry array with this style number, so a new kind of line
        // needs a matching entry in each.
        Write(r, Line.Text,
              Line.Kind == TCertificateLine::clHeading ? 1 : Line.Kind == TCertificateLine::clConjunction ? 2 : 0);
        r += 2;
    }
}
} // namespace

void TJBTemplate::ExportCertificatesXLS(TJBill* Doc)
{
    // Tested before the sheet is selected, so a bill without certificates does not change the
    // writer's active sheet.
    if (!Doc->WantCertificates())
        return;
    TkrXLSEngine* XLS = SelectSheet(*this, lsCertificates);
    if (!XLS)
        return;
    TkrXLSFormat Formats[3] = {FrontFormat(14, false, xhaLeft), FrontFormat(14, true, xhaLeft),
                               FrontFormat(14, true, xhaLeft)};
    Formats[2].SetItalic(true);
    WriteCertificateCells(this, Doc, [&](int Row, const TRTFText& Text, int Style) {
        XLS->Cell(2, Row, kr::TXLValue(Text), &Formats[Style]);
        // The height is measured on the value read back from the cell, so the cell has to be
        // written first. Cell takes the column before the row, but Value takes the row before the
        // column.
        XLS->RowHeight(Row, CertificateRowHeight(XLS->Workbook().Active().Value(Row, 2).AsText()));
    });
}

void TJBTemplate::ExportCertificatesXLSXi(TJBill* Doc)
{
    if (!Doc->WantCertificates())
        return;
    TXLSXInjector* Filler = kr::ExportXLSXInjector();
    TXLSXiWorksheet* Sheet = Filler ? Filler->FindWorksheet(CertificatesSheetName()) : nullptr;
    if (!Sheet)
        return;
    TXLSXiStyle Styles[3] = {TXLSXiStyle(Filler), TXLSXiStyle(Filler), TXLSXiStyle(Filler)};
    FontStyle(Styles[0], 14, false, false, TXLSXiHAlignment::xhaLeft);
    FontStyle(Styles[1], 14, true, false, TXLSXiHAlignment::xhaLeft);
    FontStyle(Styles[2], 14, true, true, TXLSXiHAlignment::xhaLeft);
    WriteCertificateCells(this, Doc, [&](int Row, const TRTFText& Text, int Style) {
        Sheet->AddString(Text.Rtf(), 2, Row, Styles[Style], 0);
    });
}

// ---- Master chronology --------------------------------------------------------

void TJBTemplate::ExportChronologyXLSXi(TJBill* Doc)
{
    TXLSXInjector* Filler = kr::ExportXLSXInjector();
    TXLSXiWorksheet* Sheet = Filler ? Filler->FindWorksheet(ChronologySheetName()) : nullptr;
    if (!Sheet)
        return;
    TXLSXiStyle Text(Filler);
    StyleTextCell(Text, true);
    SetStyleFont(Text, 14);
    Text.SetHAlignment(TXLSXiHAlignment::xhaLeft);
    // Copied once the font and alignment are set, so dates share them; the changes below affect
    // the copy alone.
    TXLSXiStyle Date = Text;
    SetShortDateFormat(Date);
    Date.SetWrapText(false);
    Date.SetApplyNumberFormat(true);
    TExportingList* List = Doc->Schedules()->Chronology();
    // The row is raised before each write, so the first entry lands on row 4. An entry takes two
    // rows, its own and an empty one: entry i, counted from 0, is on row 4 + 2i.
    int r = 3;
    for (int i = 0; i < List->Count(); ++i) {
        auto* Line = static_cast<TJBillSchItem*>(List->GetItem(i));
        ++r;
        // The date is data text and is escaped for the filler, while the description below is
        // already RTF and would show its codes if escaped.
        Sheet->AddString(Escaped(Line->Date()->DateStr()), 1, r, Date, -1);
        Sheet->AddString(Line->DescriptionRTF(), 2, r, Text, -1);
        ++r;
        // The empty row is written as styled empty cells so that it carries the same cell
        // formatting as the entry above it.
        Sheet->AddString(QString(), 1, r, Date, -1);
        Sheet->AddString(QString(), 2, r, Text, -1);
    }
}

// ---- Summary of communications ------------------------------------------------

void TJBTemplate::ExportCommsSummaryXLS(TJBill* Doc)
{
    if (!Doc->WantXLSSummaries())
        return;
    TkrXLSEngine* XLS = SelectSheet(*this, lsCommsSummary);
    if (!XLS)
        return;
    TJBillSchedules* S = Doc->Schedules();
    TExportingList* Tasks = S->CommsSummary();
    // Counts the rows the walk below will write, before the grand total: one for a method and one
    // for a task that wants a summary. It must stay in step with the row increments in the two
    // callbacks, or the table is expanded by the wrong number of rows.
    int n = 0;
    for (int t = 0; t < Tasks->Count(); ++t) {
        auto* Task = static_cast<TExportingSummaryItem*>(Tasks->GetItem(t));
        for (int p = 0; p < Task->Items()->Count(); ++p)
            n += static_cast<TExportingSummaryItem*>(Task->Items()->GetItem(p))->Items()->Count();
        if (Task->WantSummary())
            ++n;
    }
    // The workbook's table holds two prepared rows.
    if (n - 2 > 0)
        XLS->ExpandTableRange(4, n - 2);
    auto Bold = [](std::initializer_list<int> Cols, int Row) {
        for (const int Col : Cols)
            ApplyCellFormatFlag(Col, Row);
    };
    // Shared by reference between both callbacks and the grand total, which therefore follows
    // directly on the last row written.
    int r = 3;
    WalkCommsSummary(
        Tasks,
        [&](const TCommsRow& R) {
            ++r;
            // The task and party names appear on their first row only. The later rows get an empty
            // text rather than being skipped, which overwrites whatever the prepared row held.
            XLS->Cell(1, r, kr::TXLValue(R.FirstOfTask ? R.Task->Taskname() : QString()), nullptr);
            XLS->Cell(2, r, kr::TXLValue(R.FirstOfParty ? R.Party->Description() : QString()), nullptr);
            XLS->Cell(3, r, kr::TXLValue(R.Method->Description()), nullptr);
            XLS->Cell(4, r, kr::TXLValue(R.Method->CommsSummaryTimeFractionalHours().ToDouble()), nullptr);
            XLS->Cell(5, r, kr::TXLValue(R.Method->CommsSummaryProfit().ToDouble()), nullptr);
            // A task without a summary has no total row of its own, so its method rows are
            // emphasised instead.
            if (!R.Task->WantSummary())
                Bold({1, 2, 3, 4, 5}, r);
        },
        [&](TExportingSummaryItem* Task) {
            if (!Task->WantSummary())
                return;
            ++r;
            XLS->Cell(1, r, kr::TXLValue(Task->Taskname() + QStringLiteral(" Total")), nullptr);
            XLS->Cell(2, r, kr::TXLValue(QString()), nullptr);
            XLS->Cell(3, r, kr::TXLValue(QString()), nullptr);
            XLS->Cell(4, r, kr::TXLValue(Task->CommsSummaryTimeFractionalHours().ToDouble()), nullptr);
            XLS->Cell(5, r, kr::TXLValue(Task->CommsSummaryProfit().ToDouble()), nullptr);
            Bold({1, 4, 5}, r);
        });
    ++r;
    XLS->Cell(1, r, kr::TXLValue(QStringLiteral("Grand Total")), nullptr);
    // The totals come from the schedules and are not added up from the rows written here.
    XLS->Cell(4, r, kr::TXLValue(S->CommsSummaryTotalTimeFractionalHours().ToDouble()), nullptr);
    XLS->Cell(5, r, kr::TXLValue(S->CommsSummaryTotalProfit().ToDouble()), nullptr);
    Bold({1, 4, 5}, r);
}

// ---- Budget comparison --------------------------------------------------------

namespace {
// The departure when all costs count against the budget. With 100 incurred before the budget, 250
// after it and a budget of 300, this gives 50, where BudgetDeparture gives -50.
const QString& AllCostsDeparture()
{
    static const QString Text = QStringLiteral(
        "SumCosts[Incurred Pre-Budget]+SumCosts[Incurred Post-Budget]-SumCosts[Last Approved Budget / Agreed Budget "
        "Figure]");
    return Text;
}
const QString& BudgetDeparture()
{
    static const QString Text =
        QStringLiteral("SumCosts[Incurred Post-Budget]-SumCosts[Last Approved Budget / Agreed Budget Figure]");
    return Text;
}
// Sums the base costs of the detailed bill's lines that have this row's phase and the given budget
// type. RowFormula later ties the SumCosts column to the current row; the BillDetail_List columns
// stay whole, as SUMIFS needs.
QString IncurredFormula(const char* BudgetType)
{
    return QStringLiteral("SUMIFS(BillDetail_List[Total Base Costs],BillDetail_List[Precedent H Phase],"
                          "SumCosts[Precedent H Phase],BillDetail_List[Pre, Post or Non Budget],\"%1\")")
        .arg(QLatin1String(BudgetType));
}
} // namespace

void TJBTemplate::ExportBudgetComparisonXLS(TJBill* Doc)
{
    TkrXLSEngine* XLS = SelectSheet(*this, lsBudgetComparison);
    if (!XLS)
        return;
    TJBillSchedules* S = Doc->Schedules();
    TExportingList* Phases = S->BudgetPhases();
    const int n = Phases->Count();
    if (n - 2 > 0)
        XLS->ExpandTableRange(3, n - 2);
    const bool Set = S->BudgetHasBeenSet();
    const bool AllCosts = S->BudgetCalcMode() == bcmAllCosts;
    for (int i = 0; i < n; ++i) {
        auto* Phase = static_cast<TJBillBudgetPhase*>(Phases->GetItem(i));
        const int r = 3 + i;
        // Without a set budget the phase rows remain, but their description and amount are written
        // as empty texts.
        XLS->Cell(1, r, Set ? kr::TXLValue(TRTFText::Fragment(Phase->DescriptionRTF())) : kr::TXLValue(QString()),
                  nullptr);
        XLS->Cell(3, r, Set ? kr::TXLValue(Phase->BudgetAmount().ToDouble()) : kr::TXLValue(QString()), nullptr);
        // The prepared rows' formulas carry the model's figures, as the
        // filler's do.
        if (Set) {
            kr::TWorksheet& Sheet = XLS->Workbook().Active();
            // Indexed by column less 2, so columns 2, 4 and 5 read entries 0, 2 and 3. The 0 holds
            // the place of column 3, the budget amount, which is written above as a plain value.
            const double Results[] = {Phase->PreBudget().ToDouble(), 0, Phase->PostBudget().ToDouble(),
                                      Phase->Departure().ToDouble()};
            for (int c : {2, 4, 5}) {
                kr::TXLCell& Cell = Sheet.CellAt(r, c);
                // Replaces the cached result and keeps the formula's text. A cell that holds no
                // formula is left alone, so none is turned into a number.
                if (Cell.Value.Kind() == kr::TXLValueKind::Formula)
                    Cell.Value = kr::TXLValue::Formula(Cell.Value.Text(), kr::TXLValue(Results[c - 2]));
            }
        }
        // In this mode the departure formula is replaced, whether or not a budget is set;
        // otherwise column 5 keeps the workbook's own. RowFormula turns "[Incurred Pre-Budget]"
        // into "SumCosts[[#This Row],[Incurred Pre-Budget]]".
        if (AllCosts)
            XLS->Formula(5, r,
                         u'=' + RowFormula(QStringLiteral("SumCosts"),
                                           QStringLiteral("[Incurred Pre-Budget]+[Incurred Post-Budget]-[Last "
                                                          "Approved Budget / Agreed Budget Figure]")),
                         kr::TXLValue(Phase->Departure().ToDouble()), nullptr);
    }
}

void TJBTemplate::ExportBudgetComparisonXLSXi(TJBill* Doc)
{
    TXLSXInjector* Filler = kr::ExportXLSXInjector();
    TXLSXiTable* Table = Filler ? Filler->FindTable(BudgetTableName()) : nullptr;
    if (!Table)
        return;
    TXLSXiStyle Text(Filler), Money(Filler);
    StyleTextCell(Text, true);
    StyleNumberCell(Money);
    Money.SetApplyNumberFormat(true);
    // The styles build on one another by copy: the money style, then the calculated fill, then the
    // signed number format. A setting meant for all three has to be made before this copy.
    TXLSXiStyle Calculated = Money;
    ApplyCalculatedFill(Doc, Calculated, tkBudgetComparison);
    TXLSXiStyle Departure = Calculated;
    SetStyleSignedNumberFormat(Departure, true);
    TJBillSchedules* S = Doc->Schedules();
    const bool Set = S->BudgetHasBeenSet();
    // The formulas refer to the current row by structured reference, so one text serves all rows
    // and is built once outside the loop.
    const QString DepartureFormula =
        RowFormula(Table->DisplayName(), S->BudgetCalcMode() == bcmAllCosts ? AllCostsDeparture() : BudgetDeparture());
    const QString Pre = RowFormula(Table->DisplayName(), IncurredFormula("Pre-Budget"));
    // The detailed bill marks costs after the budget as "Budgeted", and the criterion must match
    // that text rather than the column's heading.
    const QString Post = RowFormula(Table->DisplayName(), IncurredFormula("Budgeted"));
    TExportingList* Phases = S->BudgetPhases();
    // With no phases one row is still written, so the table keeps its styles and formulas; Phase
    // is null for that row and the empty branch handles it.
    const int Rows = std::max(1, int(Phases->Count()));
    for (int i = 0; i < Rows; ++i) {
        auto* Phase = i < Phases->Count() ? static_cast<TJBillBudgetPhase*>(Phases->GetItem(i)) : nullptr;
        const int r = 3 + i;
        if (Phase && Set) {
            // The model's figures as the cached results, so a reader that
            // does not recalculate shows them.
            Table->AddString(Phase->DescriptionRTF(), 1, r, Text);
            Table->AddFloat(Phase->PreBudget().ToDouble(), 2, r, Calculated, Pre);
            Table->AddFloat(Phase->BudgetAmount().ToDouble(), 3, r, Money);
            Table->AddFloat(Phase->PostBudget().ToDouble(), 4, r, Calculated, Post);
            Table->AddFloat(Phase->Departure().ToDouble(), 5, r, Departure, DepartureFormula);
        } else {
            Table->AddString(QString(), 1, r, Text);
            // The formulas stay in place with an empty text as their cached result, so a reader
            // that does not recalculate shows blanks instead of zeros.
            Table->AddString(QString(), 2, r, Calculated, Pre);
            Table->AddString(QString(), 3, r, Money);
            Table->AddString(QString(), 4, r, Calculated, Post);
            Table->AddString(QString(), 5, r, Departure, DepartureFormula);
        }
    }
}

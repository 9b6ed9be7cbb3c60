/*
 * Drives the export of a statement of costs from a breakdown, as one RTF section or a workbook of
 * five sheets. SetTemplateVariables puts the schedules into N260 mode, after which RTFExport or
 * XLSExport calls the virtual sheet writers in a fixed order. In the workbook the writers depend
 * on each other through the Legal_Team name, the recorded fee-earner rows and the stored total
 * cells, so their order matters there. The remaining helpers give those writers common cell
 * styles, formulas with cached results and column geometry.
 */
#include "forms/n260ab.h"

#include "export/billmodel/ebilltemplates.h"
#include "export/model/exportingdocument.h"
#include "export/model/exportingsummaryitem.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "forms/n260abpart.h"
#include "writers/rtfengine.h"
#include "writers/rtftext.h"
#include "writers/xlsengine.h"

#include <QtCore/QStringList>

#include <cmath>

namespace {

constexpr TColor White = 0xFFFFFF;

} // namespace

const TkrClassInfo& TN260AB::StaticClass()
{
    // A function-local static is built on the first call, after the base record it points to, so
    // the order in which source files are initialised does not matter.
    static const TkrClassInfo Info{"TN260AB", &TBreakdownCommonTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TN260AB::ClassType() const { return StaticClass(); }

TN260AB::TN260AB(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                 bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate, TGridObject* aParent)
    : TBreakdownCommonTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate,
                               aParent)
{
    FDocTypes = ExportDocumentBit(edBreakdown);
    SetCanDoXLS(true);
    FCanPreviewExcel = true;
}

void TN260AB::DefaultValues()
{
    TBreakdownCommonTemplate::DefaultValues();
    FDocTypes = ExportDocumentBit(edBreakdown);
    SetDefaultFontName(QStringLiteral("Calibri"));
    // Half-points again: 22 is 11 points. The workbook takes its size in whole points and is given
    // 11 separately in XLSExport.
    SetDefaultFontSize(22);
    SetPaperHeight(11907);
    SetPaperWidth(16834);
}

void TN260AB::SetTemplateVariables(TExportingDocument* Doc)
{
    // The base preparation has to come first, as the schedule settings below are meant to stand
    // over its own.
    TBreakdownCommonTemplate::SetTemplateVariables(Doc);
    if (auto* B = dynamic_cast<TBreakdown*>(Doc); B && B->Schedules()) {
        TBreakdownSchedules* S = B->Schedules();
        S->SetPartsByPhase(pbpNone);
        S->SetIsN260(true);
        S->SetN260Type(n260Electronic);
        S->SetN260ABWantLTMStatus(true);
    }
    // The base made the template and the document inter partes only.
    FLegalTeamLookupCol = 4;
}

TkrXLSEngine* TN260AB::XLS() { return kr::ExportXLSWriter(); }

// ---- RTF ----------------------------------------------------------------

void TN260AB::RTFExport(TExportingDocument* Doc)
{
    // The base export runs even if the document is no breakdown; the statement's section is opened
    // only once both the breakdown and a writer are known to exist.
    TBreakdownCommonTemplate::RTFExport(Doc);
    auto* B = dynamic_cast<TBreakdown*>(Doc);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!B || !RTF)
        return;
    RTF->StartSection(true);
    // The section is closed on every path, so the document stays whole.
    struct TSectionEnd
    {
        TkrRTFEngine* RTF;
        ~TSectionEnd() { RTF->EndSection(false); }
    } const End{RTF};
    // The RTF is written in reading order. It needs no cell references between its parts, unlike
    // the workbook, whose front sheet is written last.
    ExportFrontSheetRTF(B);
    ExportLegalTeamRTF(B);
    ExportProfitCostsRTF(B);
    ExportCounselAndDisbsRTF(B);
    ExportDocumentsScheduleRTF(B);
}

// ---- Workbook -------------------------------------------------------------

void TN260AB::XLSExport(TExportingDocument* Doc, bool)
{
    // The styles and page settings of the template base, without its RTF.
    TExportingTemplate::RTFExport(Doc);
    auto* B = dynamic_cast<TBreakdown*>(Doc);
    TkrXLSEngine* Writer = XLS();
    if (!B || !Writer)
        return;
    // Only page layout and page break views are passed on; whatever else the document holds
    // becomes the normal view.
    const TXLSViewType View =
        B->N260ABViewType() == xvtPageLayout || B->N260ABViewType() == xvtPageBreak ? B->N260ABViewType() : xvtNormal;
    // The cells a previous export recorded are of another workbook.
    for (QString* Cell : {&FProfitBaseCell, &FProfitVATCell, &FCounselBaseCell, &FCounselVATCell, &FDisbsBaseCell,
                          &FDisbsVATCell})
        Cell->clear();
    kr::TWorkbook& Book = Writer->Workbook();
    // The sheet count here, the five names and the loop's limit must agree. Sheets are numbered
    // from 1 and the names from 0, hence n - 1 below.
    Book.NewFile(5);
    const QString Names[] = {FrontSheetName(), LegalTeamSheetName(), ProfitCostsSheetName(), CounselDisbsSheetName(),
                             DocumentScheduleSheetName()};
    for (int n = 1; n <= 5; ++n) {
        Writer->SetActiveSheet(n);
        kr::TWorksheet& Sheet = Book.Active();
        Sheet.SetName(Names[n - 1]);
        kr::TXLPageSetup& P = Sheet.PageSetup();
        P.Header = QStringLiteral("    ");
        P.View = View;
        P.ShowRuler = P.ShowWhiteSpace = true;
        P.Zoom = P.ZoomNormal = P.ZoomPageLayout = P.ZoomPageBreak = 100;
    }
    ApplyWorkbookPageSetup();
    Writer->SetDefaultFontSize(11);
    // The legal team defines the name the later sheets look rates up in;
    // the documents schedule records its fee-earner rows before the profit
    // costs read them; the costs sheets record the totals the front sheet
    // refers to.
    ExportLegalTeamXLS(B);
    ExportDocumentsScheduleXLS(B);
    ExportProfitCostsXLS(B);
    ExportCounselAndDisbsXLS(B);
    ExportFrontSheetXLS(B);
    // Makes the front sheet the active one, whichever sheet was selected last.
    Writer->SetActiveSheet(1);
}

void TN260AB::ApplyWorkbookPageSetup()
{
    TkrXLSEngine* Writer = XLS();
    if (!Writer)
        return;
    // Pictures are compressed by the file format itself.
    DefineWorkbookStyles();
    kr::ApplyStatementPageSetup(Writer->Workbook().Active().PageSetup());
}

void TN260AB::DefineWorkbookStyles()
{
    if (TkrXLSEngine* Writer = XLS())
        Writer->Workbook().RedefineBuiltInStyles(kr::StatementBuiltInStyles());
}

// ---- Slots ------------------------------------------------------------------

QString TN260AB::SumCellsFormula(const QList<int>& Rows, int Col) const
{
    // No rows gives an empty formula, which XLSFormula turns into a formatted blank cell. Two rows
    // give one equals sign and two references joined by a single plus.
    if (Rows.isEmpty())
        return {};
    QStringList Cells;
    for (int Row : Rows)
        Cells << kr::CellReference(Row, Col);
    return QLatin1Char('=') + Cells.join(QLatin1Char('+'));
}

void TN260AB::LegalTeamColumnWidths()
{
    if (TkrXLSEngine* Writer = XLS()) {
        const int32_t Widths[] = {7104, 13834, 7104, 4160};
        for (int c = 0; c < 4; ++c)
            Writer->ColWidth(c + 1, Widths[c]);
    }
}

// Sets the widths so that the table is equally wide in each layout. The description takes 17060,
// or 14894 when VAT rates vary, and the extra rate column of 2166 makes up the difference. Col
// ends at 8 for the plain layout and at 10 with phases and varying rates. Without schedules or a
// writer, Col is left unchanged.
void TN260AB::ProfitCostsColumnWidths(TBreakdown* Doc, int& Col)
{
    TBreakdownSchedules* S = Doc ? Doc->Schedules() : nullptr;
    TkrXLSEngine* Writer = XLS();
    if (!S || !Writer)
        return;
    const bool Varying = S->VaryingVatRate();
    const int32_t W = Varying ? 14894 : 17060;
    Col = 1;
    // Phase is tested first, so if both options are on, the phase layout is used and the
    // communication method gets no column. Either way the two columns together make up W.
    if (S->N260ABWantProfitPhase()) {
        Writer->ColWidth(Col++, W / 2);
        Writer->ColWidth(Col++, W / 2);
    } else if (S->N260ABWantProfitCommMethod()) {
        Writer->ColWidth(Col++, W - 4250);
        Writer->ColWidth(Col++, 4250);
    } else {
        Writer->ColWidth(Col++, W);
    }
    for (int32_t Width : {1940, 1984, 2204, 3338})
        Writer->ColWidth(Col++, Width);
    if (Varying)
        Writer->ColWidth(Col++, 2166);
    for (int32_t Width : {3446, 3666})
        Writer->ColWidth(Col++, Width);
}

QString TN260AB::CounselFeesTitle(TN260ABType Type) const
{
    switch (Type) {
    case nabInterim: return QStringLiteral("Counsel's Fees");
    case nabTrial: return QStringLiteral("Counsel's Fees by Phase and Task");
    }
    return {};
}

QString TN260AB::OtherDisbsTitle(TN260ABType Type) const
{
    switch (Type) {
    case nabInterim: return QStringLiteral("Other Disbursements");
    case nabTrial: return QStringLiteral("Other Disbursements by Phase and Expense");
    }
    return {};
}

// Writes the heading downwards and leaves Row on the first free row. From row 1, three title lines
// and a matter fill rows 1 to 4, two blank rows follow, and Row ends at 7.
void TN260AB::ExportFrontSheetHeadingXLS(TBreakdown* Doc, int& Row)
{
    TkrXLSEngine* Writer = XLS();
    if (!Doc || !Writer)
        return;
    const QString Font = DefaultFontName();
    const auto Put = [&](int Col, const kr::TXLValue& Value, bool Wrap, TXLSHorizontalAlignment Align) {
        Writer->Cell(Col, Row, Value, QString(), Wrap, Align, xvaTop, xltNone, White, Font, 12, true, false);
    };
    QStringList Lines;
    Doc->CourtTitleLines(Lines);
    for (int i = 0; i < Lines.size(); ++i, ++Row) {
        Put(1, Lines.at(i), false, xhaLeft);
        Writer->HMerge(Row, 1, 10);
        // The claim number shares the row of the first title line; columns 11 to 14 are free there
        // because the title is merged over 1 to 10 only.
        if (i == 0) {
            Put(11, QStringLiteral("Claim No:"), false, xhaRight);
            Writer->HMerge(Row, 11, 12);
            Put(13, Doc->CaseNo(), false, xhaLeft);
            Writer->HMerge(Row, 13, 14);
        }
    }
    if (const QString Matter = Doc->MatterOf(); !Matter.isEmpty()) {
        Put(1, Matter, true, xhaLeft);
        Writer->HMerge(Row, 1, 14);
        ++Row;
    }
    // Two merged blank rows separate the heading from what follows; they are formatted like the
    // rest so that the block looks uniform.
    for (int i = 0; i < 2; ++i, ++Row) {
        Put(1, kr::TXLValue(), true, xhaLeft);
        Writer->HMerge(Row, 1, 14);
    }
}

// ---- Helpers the sheet writers share ---------------------------------------

TkrRTFEngine* TN260AB::RTF() { return kr::ExportRTFWriter(); }

// For each border, 0 asks for the default width and -1 for no border. Edge is the cell's right
// edge on the page, not its width, so cells have to be defined from left to right.
void TN260AB::RTFCell(int32_t Edge, bool Left, bool Right, bool Top, bool Bottom, bool Silver) const
{
    if (TkrRTFEngine* Writer = RTF())
        Writer->CellDef(Edge, Left ? 0 : -1, Right ? 0 : -1, Top ? 0 : -1, Bottom ? 0 : -1, mtNone, vaTop,
                        DefaultLineColour(), CellPadding(), Silver ? 0xC0C0C0 : White, Silver ? 100 : 0);
}

void TN260AB::RTFRow()
{
    if (TkrRTFEngine* Writer = RTF())
        Writer->MakeRow(730, 0, false, pkNone, -1);
}

// The text is escaped before it goes into the bold group, so a brace or backslash in the data
// cannot end the group or start a control word.
TRTFText TN260AB::BoldRTF(const QString& Text)
{
    return TRTFText::Fragment(QStringLiteral("{\\b ") + kr::RTFEscapePlain(Text) + u'}');
}

void TN260AB::XLSCell(int Col, int Row, const kr::TXLValue& Value, const TN260ABCellStyle& S) const
{
    if (TkrXLSEngine* Writer = XLS())
        Writer->Cell(Col, Row, Value, S.Format, S.Wrap, S.HAlign, S.VAlign, S.Left ? xltThin : xltNone,
                     S.Right ? xltThin : xltNone, S.Top ? xltThin : xltNone, S.Bottom ? xltThin : xltNone,
                     S.Silver ? TColor(0xC0C0C0) : White, QString(), S.Size, S.Bold, false);
}

// The caller supplies the result as well as the formula. CachedNumber reads that result back for
// later sums, so it must be what the formula itself would give.
void TN260AB::XLSFormula(int Col, int Row, const QString& Formula, const kr::TXLValue& Result,
                         const TN260ABCellStyle& S) const
{
    TkrXLSEngine* Writer = XLS();
    if (!Writer)
        return;
    // An empty formula formats the cell and writes nothing into it.
    if (Formula.isEmpty()) {
        XLSCell(Col, Row, kr::TXLValue(), S);
        return;
    }
    Writer->Formula(Col, Row, Formula, Result, S.Format, S.Wrap, S.HAlign, S.VAlign, S.Left ? xltThin : xltNone,
                    S.Right ? xltThin : xltNone, S.Top ? xltThin : xltNone, S.Bottom ? xltThin : xltNone,
                    S.Silver ? TColor(0xC0C0C0) : White, QString(), S.Size, S.Bold, false);
}

// Turns the line's minutes into hours, preferring the hours its profit pays for. Six items of 10
// minutes at 161.00 are 26.8333 each, 160.9998 together, so the paid hours are 0.999999 rather
// than 1; both show as 1.00 and the paid figure is used. With a 10% uplift the paid figure would
// be 1.10, so the true 1.00 is kept.
double TN260AB::SheetHours(const TExportingSummaryItem* Line)
{
    if (!Line)
        return 0.0;
    const double Hours = static_cast<double>(Line->PhaseSummaryTime()) / 60.0;
    // The totals add each item's profit to four decimals, so a row of many
    // items can be a fraction of a penny from rate times hours, and the
    // sheet's totals a penny from the statement's. The hours the row's
    // profit pays for close that gap; they are used only where they show
    // as the same hours (an uplift, say, keeps the true time).
    const double Rate = Line->Rate().ToDouble();
    // A rate of zero would mean dividing by zero below, so such a line keeps its recorded time.
    if (Rate > 0) {
        // (Without the totals engine's pence a row may take on top.)
        const auto* Row = dynamic_cast<const TN260ABSummaryItem*>(Line);
        // Only a TN260ABSummaryItem carries an adjustment; for another class of line nothing is
        // taken off.
        const Currency Own = Line->PhaseSummaryProfit() - (Row ? Row->EngineProfitAdjustment() : Currency());
        const double Paid = Own.ToDouble() / Rate;
        if (std::llround(Paid * 100) == std::llround(Hours * 100))
            return Paid;
    }
    return Hours;
}

QString TN260AB::RoundedFormula(const QString& Product) { return QStringLiteral("=ROUND(%1,2)").arg(Product); }

double TN260AB::RoundedResult(double Product) { return std::round(Product * 100) / 100; }

// Takes the row first, whereas XLSCell, XLSFormula and CachedSum take the column first; swapped
// arguments would compile and read another cell.
double TN260AB::CachedNumber(int Row, int Col)
{
    TkrXLSEngine* Writer = XLS();
    if (!Writer)
        return 0;
    const kr::TXLValue V = Writer->Workbook().Active().Value(Row, Col);
    // A formula cell is judged by its cached result. Text and blanks count as 0, so a sum can run
    // over rows without a figure.
    const kr::TXLValue& Shown = V.Kind() == kr::TXLValueKind::Formula ? V.Result() : V;
    return Shown.Kind() == kr::TXLValueKind::Number ? Shown.Number() : 0;
}

// Both end rows are included, and a range whose From is beyond To gives 0. The cells must already
// be written on the active sheet.
double TN260AB::CachedSum(int Col, int From, int To)
{
    double Sum = 0;
    for (int r = From; r <= To; ++r)
        Sum += CachedNumber(r, Col);
    return Sum;
}

// A blank grade cell gives blank text instead of a lookup error. FALSE asks for an exact match, so
// the legal team need not be sorted. Legal_Team must be defined in the workbook for the formula to
// work, which is why that sheet is written first.
QString TN260AB::RateLookUp(int GradeRow, int GradeCol) const
{
    const QString G = kr::CellReference(GradeRow, GradeCol);
    return QStringLiteral("=IF(%1=\"\",\"\",VLOOKUP(%1,Legal_Team,%2,FALSE))").arg(G).arg(FLegalTeamLookupCol);
}

void TN260AB::SheetOptions(TBreakdown* Doc)
{
    TkrXLSEngine* Writer = XLS();
    if (!Writer)
        return;
    kr::TWorksheet& Sheet = Writer->Workbook().Active();
    Sheet.SetHideZeros(Doc && Doc->XLSHideZeroes());
    Sheet.SetHideGridLines(true);
    Writer->DefaultColWidth(2340);
}

// Adds up the column widths from the left edge at 730 and stores each right edge. The last edge is
// 15310 in all four layouts, because the description gives up what the optional columns need: 3000
// for the phase and 2720 for the VAT rate and VAT together.
TN260ABDocsEdges TN260AB::DocumentsScheduleColumnEdges(bool Trial, bool WithVat)
{
    TN260ABDocsEdges E;
    int32_t At = 730;
    if (Trial)
        At = E.Phase = 3730;
    // For a trial with VAT the description is 5390 - 2720 = 2670 wide, running from 5210 to 7880.
    // Without either option it is 8390 wide, from 2210 to 10600. A change to an optional column's
    // width must be matched here.
    const int32_t W = (Trial ? 5390 : 8390) - (WithVat ? 2720 : 0);
    E.Date = At += 1480;
    E.Description = At += W;
    E.Grade = At += 960;
    E.Rate = At += 1020;
    E.Time = At += 970;
    E.Base = At += 1760;
    if (WithVat) {
        E.VatRate = At += 960;
        E.Vat = At += 1760;
    }
    return E;
}

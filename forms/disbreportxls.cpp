// The disbursement report as a workbook: one sheet per enabled section, a
// title and heading, the column headings, one row per line and a totals row
// of SUM formulas under the money columns.
#include "core/framework/prompt.h"
#include "export/billmodel/ebilltemplates.h"
#include "forms/disbreport.h"
#include "writers/xlsengine.h"

namespace {

const QString ReportMoneyFormat = QStringLiteral("#,##0.00");
const QString ReportDateFormat = QStringLiteral("dd/mm/yyyy");

struct TReportSheetSection
{
    TExportWorkType Section;
    const char* Name;
    const char* Missing;
    void (TCustomDisbursementReport::*Write)(TExportingDocument*);
};

const TReportSheetSection ReportSheetSections[] = {
    {ewtCounselDisb, "Counsel Fees", "Error - No Report Counsel Settings.", &TCustomDisbursementReport::XLSCounsel},
    {ewtExpert, "Expert Fees", "Error - No Report Expert Settings.", &TCustomDisbursementReport::XLSExpert},
    {ewtDisb, "Other Disbs", "Error - No Report Other Disbs Settings.", &TCustomDisbursementReport::XLSOtherDisbs},
};

} // namespace

void TCustomDisbursementReport::XLSExport(TExportingDocument* Doc, bool)
{
    if (!FindReportSettings()) {
        ShowMessage(QStringLiteral("Error - Report not set up"));
        return;
    }
    // Styles and page settings, without the RTF document.
    TExportingTemplate::RTFExport(Doc);
    if (!FReport) {
        ShowMessage(QStringLiteral("Error - No Report Settings."));
        return;
    }
    TkrXLSEngine* XLS = kr::ExportXLSWriter();
    if (!XLS)
        return;
    std::vector<const TReportSheetSection*> Enabled;
    for (const TReportSheetSection& S : ReportSheetSections) {
        TDisbFields* Set = FReport->FieldsFor(S.Section);
        if (!Set)
            ShowMessage(QString::fromLatin1(S.Missing));
        else if (Set->Enabled())
            Enabled.push_back(&S);
    }
    if (Enabled.empty())
        return;
    XLS->Workbook().NewFile(int(Enabled.size()));
    PrepareWorkbook();
    for (size_t i = 0; i < Enabled.size(); ++i)
        PrepareSheet(QString::fromLatin1(Enabled[i]->Name), int(i) + 1,
                     FReport->FieldsFor(Enabled[i]->Section)->VisibleColumnXLSWidth(this, Enabled[i]->Section, Doc));
    for (size_t i = 0; i < Enabled.size(); ++i) {
        XLS->SetActiveSheet(int(i) + 1);
        (this->*Enabled[i]->Write)(Doc);
    }
    XLS->SetActiveSheet(1);
}

void TCustomDisbursementReport::PrepareWorkbook()
{
    // Pictures are compressed by the file format itself.
    SetupWorkbookStyles();
}

void TCustomDisbursementReport::SetupWorkbookStyles()
{
    if (TkrXLSEngine* XLS = kr::ExportXLSWriter())
        XLS->Workbook().RedefineBuiltInStyles(kr::StandardBuiltInStyles());
}

void TCustomDisbursementReport::PrepareSheet(const QString& Name, int Number, int32_t Width)
{
    TkrXLSEngine* XLS = kr::ExportXLSWriter();
    if (!XLS)
        return;
    XLS->SetActiveSheet(Number);
    kr::TWorksheet& Sheet = XLS->Workbook().Active();
    Sheet.SetName(Name);
    Sheet.PageSetup().View = xvtNormal;
    Sheet.PageSetup().Zoom = 100;
    SetSheetPrintOptions(Width < 44000);
}

void TCustomDisbursementReport::SetSheetPrintOptions(bool Narrow)
{
    TkrXLSEngine* XLS = kr::ExportXLSWriter();
    if (!XLS)
        return;
    // The statements' page, but for the header's alignment and, when wide,
    // A3 paper.
    kr::TXLPageSetup& P = XLS->Workbook().Active().PageSetup();
    kr::ApplyStatementPageSetup(P);
    P.HeaderFooterScaleWithDoc = true;
    P.HeaderFooterAlignWithMargins = false;
    P.PaperSize = Narrow ? 9 : 8;
}

void TCustomDisbursementReport::XLSCell(int Col, int Row, const kr::TXLValue& Value, const QString& Format,
                                        TXLSHorizontalAlignment HAlign, bool Bold, TXLSLineType Border,
                                        const QString& Notes)
{
    if (TkrXLSEngine* XLS = kr::ExportXLSWriter())
        XLS->Cell(Col, Row, Value, Format, true, HAlign, xvaTop, Border, 0xFFFFFF, QString(), 0, Bold, false, Notes);
}

void TCustomDisbursementReport::XLSSectionHeading(TExportingDocument* Doc, TExportWorkType Section, int& Row)
{
    TDisbFields* Set = SectionFields(Section);
    TkrXLSEngine* XLS = kr::ExportXLSWriter();
    if (!Set || !XLS)
        return;
    // A merge needs two columns at least: one would be a single cell, none
    // an empty range, and the file format refuses both.
    const int MergeWidth = Set->FieldCount();
    const auto Merge = [&](int AtRow) {
        if (MergeWidth >= 2)
            XLS->HMerge(AtRow, 1, MergeWidth);
    };
    const QString Title = ReportTitle(Doc);
    if (!Title.isEmpty()) {
        XLSCell(1, Row, kr::TXLValue(TRTFText::Fragment(Title)), QString(), xhaCentre, true, xltNone);
        Merge(Row);
        XLS->RowHeight(Row, 500);
        Row += 2;
    }
    const QString Heading = Evaluate(SectionPhrase(Section), Doc);
    XLSCell(1, Row, kr::TXLValue(TRTFText::Fragment(Heading)), QString(), xhaLeft, true, xltNone);
    Merge(Row);
    XLS->RowHeight(Row, 500);
    ++Row;
    int Col = 0;
    for (TDisbReportFieldType Field : kr::DisbReportColumnOrder) {
        TFieldItem* Column = Set->Field(Field);
        if (!FieldEnabled(Doc, Column, Section))
            continue;
        ++Col;
        XLS->ColWidth(Col, Column->XLSWidth());
        XLSCell(Col, Row, kr::TXLValue(Column->Header()), QString(), xhaLeft, true, xltThin);
    }
}

void TCustomDisbursementReport::XLSLine(TExportingDocument* Doc, TExportingSchItem* Line, TExportWorkType Section,
                                        int& Row)
{
    TDisbFields* Set = SectionFields(Section);
    TkrXLSEngine* XLS = kr::ExportXLSWriter();
    if (!Set || !XLS || !Line)
        return;
    const int AmountCol = FieldEnabled(Doc, Set->Field(drftAmount), Section) ? XLSColumnOf(drftAmount, Doc, Section) : 0;
    const int VatCol = FieldEnabled(Doc, Set->Field(drftVAT), Section) ? XLSColumnOf(drftVAT, Doc, Section) : 0;
    int Col = 0;
    for (TDisbReportFieldType Field : kr::DisbReportColumnOrder) {
        TFieldItem* Column = Set->Field(Field);
        if (!FieldEnabled(Doc, Column, Section))
            continue;
        ++Col;
        switch (Field) {
        case drftItemNo:
            XLSCell(Col, Row, FieldValue(Field, Section, Line), QString(), xhaRight, false, xltThin);
            break;
        case drftDate:
        case drftInvoiceDate:
        case drftDatePaid:
            XLSCell(Col, Row, FieldValue(Field, Section, Line), ReportDateFormat, xhaLeft, false, xltThin);
            break;
        case drftDescription:
            XLSCell(Col, Row, FieldValue(Field, Section, Line), QString(), xhaLeft, false, xltThin,
                    Line->Notes().join(QLatin1Char('\n')));
            break;
        case drftTotalFormula:
            if (AmountCol > 0 && VatCol > 0) {
                // The cached result is the total the template gives the
                // line, which for a subclass need not be the line's own.
                XLS->Formula(Col, Row,
                             QStringLiteral("=") + kr::CellReference(Row, AmountCol) + QStringLiteral("+")
                                 + kr::CellReference(Row, VatCol),
                             FieldValue(drftTotal, Section, Line), ReportMoneyFormat, true, xhaRight, xvaTop, xltThin,
                             0xFFFFFF, QString(), 0, false, false);
                break;
            }
            XLSCell(Col, Row, FieldValue(drftTotal, Section, Line), ReportMoneyFormat, xhaRight, false, xltThin);
            break;
        case drftAmount:
        case drftVAT:
        case drftTotal:
        case drftCounselSF:
        case drftCounselSFVAT:
            XLSCell(Col, Row, FieldValue(Field, Section, Line), ReportMoneyFormat, xhaRight, false, xltThin);
            break;
        case drftExcluded:
        case drftEstimated:
        case drftDrawAttention:
        case drftPaid:
        case drftInvoice:
        case drftReceipt:
            XLSCell(Col, Row, FieldValue(Field, Section, Line), QString(), xhaCentre, false, xltThin);
            break;
        default:
            XLSCell(Col, Row, FieldValue(Field, Section, Line), QString(), xhaLeft, false, xltThin);
            break;
        }
    }
}

void TCustomDisbursementReport::XLSTotals(TExportingDocument* Doc, TExportWorkType Section, int& Row,
                                          int FirstLineRow)
{
    TDisbFields* Set = SectionFields(Section);
    TkrXLSEngine* XLS = kr::ExportXLSWriter();
    if (!Set || !XLS || FirstLineRow < 0)
        return;
    int Col = 1;
    for (TDisbReportFieldType Field : {drftItemNo, drftDate, drftDescription})
        if (FieldEnabled(Doc, Set->Field(Field), Section))
            ++Col;
    const kr::TWorksheet& Sheet = XLS->Workbook().Active();
    for (TDisbReportFieldType Field :
         {drftAmount, drftVAT, drftTotal, drftTotalFormula, drftCounselSF, drftCounselSFVAT}) {
        if (!FieldEnabled(Doc, Set->Field(Field), Section))
            continue;
        // The cached result: the sum of what the rows above hold.
        double Sum = 0;
        const auto& Cells = Sheet.Cells();
        for (int R = FirstLineRow; R < Row; ++R) {
            const auto It = Cells.find({R, Col});
            if (It == Cells.end())
                continue;
            const kr::TXLValue& V = It->second.Value;
            Sum += V.Kind() == kr::TXLValueKind::Formula ? V.Result().Number() : V.Number();
        }
        // Money has four decimals; the adding of doubles leaves a tail
        // (88 read back as 87.99999999999999).
        Sum = Currency::FromDouble(Sum).ToDouble();
        XLS->Formula(Col, Row,
                     QStringLiteral("=SUM(") + kr::CellReference(FirstLineRow, Col) + QStringLiteral(":")
                         + kr::CellReference(Row - 1, Col) + QStringLiteral(")"),
                     kr::TXLValue(Sum), ReportMoneyFormat, true, xhaRight, xvaTop, xltThin, 0xFFFFFF, QString(), 0, true,
                     false);
        ++Col;
    }
}

int TCustomDisbursementReport::XLSColumnOf(TDisbReportFieldType Field, TExportingDocument* Doc,
                                           TExportWorkType Section)
{
    TDisbFields* Set = SectionFields(Section);
    if (!Set)
        return 0;
    int Col = 0;
    for (TDisbReportFieldType F : kr::DisbReportColumnOrder) {
        if (FieldEnabled(Doc, Set->Field(F), Section))
            ++Col;
        if (F == Field)
            return Col;
    }
    return 0;
}

// The disbursement report templates: page frame, column layout, cell texts
// and the RTF rows; the workbook rows are in disbreportxls.cpp.
#include "export/model/notelines.h"
#include "forms/disbreport.h"

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/framework/appnames.h"
#include "core/framework/classinfo.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/prompt.h"
#include "core/framework/tokens.h"
#include "core/model/casedetails.h"
#include "export/model/exportdate.h"
#include "export/model/exportingschitem.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/generalexportoptions.h"
#include "forms/reportschedules.h"
#include "writers/rtfengine.h"

namespace {

// Ends the section on every way out.
struct TReportSectionGuard
{
    // The writer is borrowed, not owned, and null makes the destructor do nothing.
    TkrRTFEngine* RTF;
    ~TReportSectionGuard()
    {
        if (RTF)
            RTF->EndSection(false);
    }
};

// Money goes right and tick columns go to the centre. The invoice number and the dates are text
// and fall to the left with the rest, unlike drftInvoice, which is a tick.
TParagraphAlignment ReportLineAlignment(TDisbReportFieldType Field)
{
    switch (Field) {
    case drftAmount:
    case drftVAT:
    case drftTotal:
    case drftTotalFormula:
    case drftCounselSF:
    case drftCounselSFVAT: return paRight;
    case drftExcluded:
    case drftEstimated:
    case drftDrawAttention:
    case drftPaid:
    case drftInvoice:
    case drftReceipt: return paCentre;
    default: return paLeft;
    }
}

// A missing date gives an empty text, so the cell is still written but stays blank.
QString ReportDateText(const TExportDate* Date) { return Date ? Date->DateStr() : QString(); }

// The description, with what share of the disbursement is claimed.
QString ReportDescriptionText(TExportingSchItem* Line)
{
    QString Text = Line->Description();
    // A disbursement of 200 pounds claimed at half gets a suffix with the percentage and the
    // original 200 pounds; one claimed at 100 percent keeps its plain description.
    if (Line->Percentage() != Currency::FromPounds(100))
        Text += QStringLiteral(" (") + Line->PercentageStr(QStringLiteral("xx.o"), false) + QStringLiteral("% of ")
                + FormatMoneyPattern(Line->OriginalDisbursement(), QStringLiteral("£txx.oo"), 0)
                + QStringLiteral(" claimed)");
    return Text;
}

// A line keeps its net amount in a different field for each section. The choice has to match the
// one FieldText makes for drftAmount, or the workbook and the RTF would show different figures.
Currency ReportSectionAmount(TExportingSchItem* Line, TExportWorkType Section)
{
    switch (Section) {
    case ewtCounselDisb: return Line->Counsel();
    case ewtExpert: return Line->Expert();
    default: return Line->Disbursement();
    }
}

} // namespace

// TCustomDisbursementReport

const TkrClassInfo& TCustomDisbursementReport::StaticClass()
{
    static const TkrClassInfo Info{"TCustomDisbursementReport", &TExportingTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCustomDisbursementReport::ClassType() const { return StaticClass(); }

TCustomDisbursementReport::TCustomDisbursementReport(const QString& TemplateName, const QString& Group,
                                                     const QString& Location, bool CLS, bool IP, bool SplitCLSIP,
                                                     bool COP, bool Crim, const QString& PreviewTemplate,
                                                     TGridObject* aParent)
    : TExportingTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    FDocTypes = ExportDocumentBit(edReport);
    SetIsForm(false);
    SetIsColumnedBill(false);
    SetCanDoXLS(true);
    FCanPreviewExcel = true;
}

TExportTemplateKind TCustomDisbursementReport::ExportTemplateKind() const { return etkReport; }

void TCustomDisbursementReport::DefaultValues()
{
    TExportingTemplate::DefaultValues();
    // The base's defaults clear the document kinds the constructor set.
    FDocTypes = ExportDocumentBit(edReport);
    SetDefaultFontName(QStringLiteral("Arial"));
    SetDefaultFontSize(20);
    SetPaperWidth(16834);
    SetPaperHeight(11907);
    // One loop gives the four margins and the header and footer distances the same value through
    // pointers to their setters.
    for (auto Set : {&TExportingTemplate::SetLeftMargin, &TExportingTemplate::SetRightMargin,
                     &TExportingTemplate::SetTopMargin, &TExportingTemplate::SetBottomMargin,
                     &TExportingTemplate::SetHeaderMargin, &TExportingTemplate::SetFooterMargin})
        (this->*Set)(283);
    SetHeaderText(QString());
    SetFooterText(QString());
    SetIsForm(false);
    SetFormProtection(false);
    SetFormShading(false);
    SetIsColumnedBill(false);
    SetCellPadding(100);
}

// A null phrase gives an empty text. Without a document the phrase is still evaluated, but with no
// token data; Data lives on the stack and has to last until the call returns.
QString TCustomDisbursementReport::Evaluate(const TExportPhrase* Phrase, TExportingDocument* Doc)
{
    if (!Phrase)
        return {};
    TkrObjTokenData Data(Doc);
    return EvaluatePhrase(this, Phrase, Doc ? &Data : nullptr);
}

void TCustomDisbursementReport::ApplyPageSettings(TExportingDocument* Doc)
{
    const TReportExportOptions* Phrases = ExportOptions()->ReportEP();
    const QString Header = Phrases ? Evaluate(Phrases->Header(), Doc) : QString();
    const QString Footer = Phrases ? Evaluate(Phrases->Footer(), Doc) : QString();
    // Worked out again on every export: not a change of the settings.
    const bool Changed = HasChanged();
    SetHeaderText(Header);
    SetFooterText(Footer);
    SetHasChanged(Changed);
    // The base comes last here, so that it finds the header and footer texts of this export
    // already set.
    TExportingTemplate::ApplyPageSettings(Doc);
}

void TCustomDisbursementReport::SetTemplateVariables(TExportingDocument* Doc)
{
    TExportingTemplate::SetTemplateVariables(Doc);
    TBill* Bill = nullptr;
    // Climbs from the document's parent to the nearest bill. A null document skips the loop, so
    // finding a bill also proves that Doc may be used below.
    for (TGridObject* P = Doc ? Doc->Parent() : nullptr; P && !Bill; P = P->Parent())
        Bill = dynamic_cast<TBill*>(P);
    if (!Bill)
        return;
    // The template's flags follow the kinds of work the bill really has, while the document's are
    // both switched on whatever the bill holds.
    SetISCLS(Bill->HasCLSWork(true));
    SetISIP(Bill->HasIPWork(true));
    Doc->SetWantCLS(true);
    Doc->SetWantIP(true);
    // The parts are not split by phase. TDisbursementReport::SectionList depends on a single part
    // and gives no list otherwise.
    if (auto* Report = dynamic_cast<TReport*>(Doc))
        Report->Schedules()->SetPartsByPhase(pbpNone);
}

// False means there is no bill to report on. True can still leave FReport null, when the case
// details or their report are missing, so callers must test FReport as well.
bool TCustomDisbursementReport::FindReportSettings()
{
    // The file is tested before the bill is asked for. FReport is looked up afresh and points at
    // an object the case details hold.
    TBill* Bill = Current->MyFile() ? Current->Bill() : nullptr;
    if (!Bill) {
        FReport = nullptr;
        return false;
    }
    FReport = Bill->CaseDetails() ? dynamic_cast<TReport*>(Bill->CaseDetails()->Report()) : nullptr;
    return true;
}

// Null until FindReportSettings has found a report, so the row methods test the result before
// using it.
TDisbFields* TCustomDisbursementReport::SectionFields(TExportWorkType Section) const
{
    return FReport ? FReport->FieldsFor(Section) : nullptr;
}

// Gives null for other kinds of work, and Evaluate turns that into an empty heading.
TExportPhrase* TCustomDisbursementReport::SectionPhrase(TExportWorkType Section) const
{
    const TReportExportOptions* Phrases = ExportOptions()->ReportEP();
    if (!Phrases)
        return nullptr;
    switch (Section) {
    case ewtCounselDisb: return Phrases->DisbursementCounsel();
    case ewtExpert: return Phrases->DisbursementExpert();
    case ewtDisb: return Phrases->DisbursementOther();
    default: return nullptr;
    }
}

// Zero and empty defaults for reports without success-fee columns or a title; a descendant that
// has them overrides these.
Currency TCustomDisbursementReport::CounselSFTotal(TExportingDocument*) { return Currency(); }
Currency TCustomDisbursementReport::CounselSFVATTotal(TExportingDocument*) { return Currency(); }
QString TCustomDisbursementReport::ReportTitle(TExportingDocument*) { return {}; }

// The two success-fee columns are off here even if the settings enable them. A descendant that
// shows them must override this method as well as the two totals.
bool TCustomDisbursementReport::FieldEnabled(TExportingDocument*, const TFieldItem* Column, TExportWorkType)
{
    if (!Column || Column->FieldType() == drftCounselSF || Column->FieldType() == drftCounselSFVAT)
        return false;
    return Column->Enabled();
}

QString TCustomDisbursementReport::CheckMarkStr(bool Flag) { return Flag ? QStringLiteral("X") : QString(); }

// Fields the base does not know, such as drftExcluded and drftDrawAttention, give an empty text. A
// descendant answers its own fields first and passes the rest on.
QString TCustomDisbursementReport::FieldText(TDisbReportFieldType Field, TExportWorkType Section,
                                             TExportingSchItem* Line)
{
    if (!Line)
        return {};
    switch (Field) {
    case drftDate: return Line->DateStrEx();
    case drftDescription: return ReportDescriptionText(Line);
    case drftAmount:
        switch (Section) {
        case ewtCounselDisb: return Line->CounselStr();
        case ewtExpert: return Line->ExpertStr();
        default: return Line->DisbursementStr();
        }
    case drftVAT: return Line->VatAmountStr();
    case drftPayee: return Line->Payee();
    case drftInvoiceNo: return Line->InvoiceNo();
    case drftInvoiceDate: return ReportDateText(Line->InvoiceDate());
    case drftDatePaid: return ReportDateText(Line->DatePaid());
    case drftEstimated: return CheckMarkStr(Line->Estimated());
    case drftPaid: return CheckMarkStr(Line->Paid());
    case drftInvoice: return CheckMarkStr(Line->Invoice());
    case drftReceipt: return CheckMarkStr(Line->Receipt());
    case drftPhase: return Line->PhaseName();
    case drftTask: return Line->Taskname();
    case drftExpense: return Line->ExpenseName();
    case drftTotal:
    case drftTotalFormula:
        // The total is worked out just before it is read, so it reflects the line's present
        // figures; this changes the line.
        Line->CalculateTotal();
        return Line->TotalStr();
    default: return {};
    }
}

// Money is passed as a number, so that the workbook can calculate with it, and the other known
// fields as text.
kr::TXLValue TCustomDisbursementReport::FieldValue(TDisbReportFieldType Field, TExportWorkType Section,
                                                   TExportingSchItem* Line)
{
    if (!Line)
        return {};
    switch (Field) {
    case drftAmount: return ReportSectionAmount(Line, Section).ToDouble();
    case drftVAT: return Line->VATAmount().ToDouble();
    case drftTotal:
    case drftTotalFormula:
        Line->CalculateTotal();
        return Line->Total().ToDouble();
    case drftDate:
    case drftDescription:
    case drftPayee:
    case drftInvoiceNo:
    case drftInvoiceDate:
    case drftDatePaid:
    case drftEstimated:
    case drftPaid:
    case drftInvoice:
    case drftReceipt:
    case drftPhase:
    case drftTask:
    // The qualified name bypasses overrides: a descendant that changes the text of one of these
    // fields in FieldText must change FieldValue too, or the workbook keeps the base's text.
    case drftExpense: return kr::TXLValue(TCustomDisbursementReport::FieldText(Field, Section, Line));
    default: return {};
    }
}

void TCustomDisbursementReport::RTFExport(TExportingDocument* Doc)
{
    // Checked before the base export starts, so without a bill the user gets a message and nothing
    // is written.
    if (!FindReportSettings()) {
        ShowMessage(QStringLiteral("Error - Report not set up"));
        return;
    }
    TExportingTemplate::RTFExport(Doc);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    RTF->StartSection(true);
    // From here on each return ends the section, including the one below for missing settings.
    const TReportSectionGuard Guard{RTF};
    const QString Title = ReportTitle(Doc);
    if (!Title.isEmpty()) {
        RTF->Para(TRTFText::Fragment(Title), pkNone, paCentre);
        RTF->Para(QString(), pkNone, paLeft);
    }
    // A bill without a report gets this far. The check must stay ahead of the table, which reads
    // its three field sets through FReport.
    if (!FReport) {
        ShowMessage(QStringLiteral("Error - No Report Settings."));
        return;
    }
    // One row for each section: its settings, the message if they are missing, and the method that
    // writes it. The methods are called through member pointers, which still reach a descendant's
    // overrides.
    struct TSection
    {
        TDisbFields* Set;
        const char* Missing;
        void (TCustomDisbursementReport::*Write)(TExportingDocument*);
    };
    const TSection Sections[] = {
        {FReport->Counsel(), "Error - No Report Counsel Settings.", &TCustomDisbursementReport::RTFCounsel},
        {FReport->Expert(), "Error - No Report Expert Settings.", &TCustomDisbursementReport::RTFExpert},
        {FReport->OtherDisbs(), "Error - No Report Other Disbs Settings.", &TCustomDisbursementReport::RTFOtherDisbs},
    };
    for (const TSection& S : Sections) {
        // Missing settings are reported and the next section is still tried, while a section that
        // is switched off is passed over silently.
        if (!S.Set)
            ShowMessage(QString::fromLatin1(S.Missing));
        else if (S.Set->Enabled())
            (this->*S.Write)(Doc);
    }
    // The group opened in the first fragment is closed by the last. The text between goes in as
    // plain text, so a brace or backslash in it cannot upset that balance.
    RTF->Para(TRTFText::Fragment(QStringLiteral("\\par\\par\\par {\\fs16 ")) + TRTFText::Plain(kr::AppID())
                  + TRTFText::Fragment(QStringLiteral("}")),
              pkNone, paLeft);
}

void TCustomDisbursementReport::EndRow()
{
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
        RTF->MakeRow(100, 0, false, pkNone, CellPadding());
}

// RowKind 2 is the totals row; the other rows pass 0. In the totals row the figure columns keep 0
// on all sides, and the others take -1 at left, right and bottom, except the description's right
// and the payee's left. The top stays 0 throughout.
void TCustomDisbursementReport::DefineColumnCells(TExportingDocument* Doc, TExportWorkType Section, int RowKind)
{
    TDisbFields* Set = SectionFields(Section);
    if (!Set)
        return;
    // Each row starts again from the left edge; without the reset the columns would carry on from
    // the end of the row before.
    FLastPos = 0;
    for (TDisbReportFieldType Field : kr::DisbReportColumnOrder) {
        int32_t L = 0, R = 0, T = 0, B = 0;
        if (RowKind == 2) {
            L = R = B = -1;
            switch (Field) {
            case drftDescription: R = 0; break;
            case drftAmount:
            case drftVAT:
            case drftTotal:
            case drftTotalFormula:
            case drftCounselSF:
            case drftCounselSFVAT: L = R = B = 0; break;
            case drftPayee: L = 0; break;
            default: break;
            }
        }
        DefineColumnCell(Doc, Set->Field(Field), L, R, T, B, Section);
    }
}

// Adds one cell to the row being defined and records in the column whether it got one. The loops
// that write contents read that flag, so it must be set on each path past the null check.
void TCustomDisbursementReport::DefineColumnCell(TExportingDocument* Doc, TFieldItem* Column, int32_t Left,
                                                 int32_t Right, int32_t Top, int32_t Bottom, TExportWorkType Section)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!Column)
        return;
    // A column given no cell is not placed either: its flag from an earlier
    // row or export would put its text in a cell that is not there.
    if (!FieldEnabled(Doc, Column, Section)) {
        Column->SetRTFExporting(false);
        return;
    }
    const int32_t Width = Column->DisplayWidth(this, UsableWidth, Section, Doc);
    if (Width <= 0) {
        Column->SetRTFExporting(false);
        return;
    }
    // FLastPos is the right edge of the latest cell: widths of 3000 and 2000 give edges at 3000
    // and 5000.
    FLastPos += Width;
    // The width stays added when a column does not fit, so the columns after it are dropped too.
    // With 10000 usable and 9000 taken, a width of 2000 reaches 11000 and is left out, and a
    // following 500 reaches 11500 and is left out as well.
    if (FLastPos > UsableWidth) {
        Column->SetRTFExporting(false);
        return;
    }
    if (RTF)
        RTF->CellDefEx(FLastPos, Left, Right, Top, Bottom, DefaultLineColour(), DefaultLineColour(),
                       DefaultLineColour(), DefaultLineColour(), pbsSingle, pbsSingle, pbsSingle, pbsSingle, mtNone,
                       vaTop, CellPadding(), 0xFFFFFF, 0);
    Column->SetRTFExporting(true);
}

void TCustomDisbursementReport::RTFSectionHeading(TExportingDocument* Doc, TExportWorkType Section)
{
    TDisbFields* Set = SectionFields(Section);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!Set || !RTF)
        return;
    const QString Heading = Evaluate(SectionPhrase(Section), Doc);
    // The heading is a row of its own with one cell across the usable width. It has to be ended
    // before the column cells are defined, or they would join the same row.
    if (!Heading.isEmpty()) {
        RTF->CellDef(UsableWidth, -1, -1, -1, -1, mtNone, vaTop, DefaultLineColour(), CellPadding(), 0xFFFFFF, 0);
        RTF->CellContents(TRTFText::Fragment(Heading), pkNone, paLeft);
        EndRow();
    }
    DefineColumnCells(Doc, Section, 0);
    for (TDisbReportFieldType Field : kr::DisbReportColumnOrder) {
        TFieldItem* Column = Set->Field(Field);
        // The same test and column order as in DefineColumnCells, so each cell defined gets
        // exactly one content and the headers stay above their columns.
        if (FieldEnabled(Doc, Column, Section) && Column->RTFExporting())
            RTF->CellContents(TRTFText::Fragment(QStringLiteral("{\\b ")) + TRTFText::Plain(Column->Header())
                                  + TRTFText::Fragment(QStringLiteral("}")),
                              pkNone, paCentre);
    }
    EndRow();
}

void TCustomDisbursementReport::RTFLine(TExportingDocument* Doc, TExportWorkType Section, TExportingSchItem* Line)
{
    TDisbFields* Set = SectionFields(Section);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    // A null line, such as a list item of another type that failed the caller's cast, writes no
    // row.
    if (!Set || !RTF || !Line)
        return;
    // The cells are defined again for each row, which also refreshes the flags tested below.
    DefineColumnCells(Doc, Section, 0);
    // Kept in a local because the description cell is given its address; it has to outlive the
    // loop.
    const TRTFLines Notes = kr::NoteLinesRTF(Line->Notes());
    for (TDisbReportFieldType Field : kr::DisbReportColumnOrder) {
        TFieldItem* Column = Set->Field(Field);
        if (!FieldEnabled(Doc, Column, Section) || !Column->RTFExporting())
            continue;
        // RTF has no formulas, so the formula column prints the plain total, and overrides of
        // FieldText see drftTotal here.
        const QString Text = FieldText(Field == drftTotalFormula ? drftTotal : Field, Section, Line);
        // Data text: the writer escapes it.
        RTF->CellContents(Text, pkNone, ReportLineAlignment(Field),
                          Field == drftDescription && !Notes.isEmpty() ? &Notes : nullptr);
    }
    EndRow();
}

void TCustomDisbursementReport::RTFTotals(TExportingDocument* Doc, TExportWorkType Section)
{
    TDisbFields* Set = SectionFields(Section);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!Set || !RTF)
        return;
    // The sums start at zero, and SF and SFVat stay there outside counsel's section. The figures
    // come from the virtual totals, not from adding up the printed lines.
    Currency Amount, Vat, Gross, SF, SFVat;
    switch (Section) {
    case ewtCounselDisb:
        Amount = CounselTotal(Doc);
        Vat = CounselVATTotal(Doc);
        Gross = CounselGrossTotal(Doc);
        SF = CounselSFTotal(Doc);
        SFVat = CounselSFVATTotal(Doc);
        break;
    case ewtExpert:
        Amount = ExpertTotal(Doc);
        Vat = ExpertVATTotal(Doc);
        Gross = ExpertGrossTotal(Doc);
        break;
    default:
        Amount = OtherDisbsTotal(Doc);
        Vat = OtherDisbsVATTotal(Doc);
        Gross = OtherDisbsGrossTotal(Doc);
        break;
    }
    const auto Money = [](Currency C) { return FormatMoneyPattern(C, QString(), 0); };
    const bool Counsel = Section == ewtCounselDisb;
    DefineColumnCells(Doc, Section, 2);
    for (TDisbReportFieldType Field : kr::DisbReportColumnOrder) {
        TFieldItem* Column = Set->Field(Field);
        if (!FieldEnabled(Doc, Column, Section) || !Column->RTFExporting())
            continue;
        QString Text;
        // Columns without a total still get an empty cell; skipping them would shift the later
        // figures to the left.
        bool Figure = true;
        switch (Field) {
        case drftAmount: Text = Money(Amount); break;
        case drftVAT: Text = Money(Vat); break;
        // Outside counsel's section a success-fee column is left blank instead of showing a zero.
        case drftCounselSF: Text = Counsel ? Money(SF) : QString(); break;
        case drftCounselSFVAT: Text = Counsel ? Money(SFVat) : QString(); break;
        case drftTotal:
        case drftTotalFormula: Text = Money(Gross); break;
        default: Figure = false; break;
        }
        if (Figure)
            RTF->CellContents(TRTFText::Fragment(QStringLiteral("{\\b ")) + TRTFText::Plain(Text)
                                  + TRTFText::Fragment(QStringLiteral("}")),
                              pkNone, paRight);
        else
            RTF->CellContents(QString(), pkNone, paLeft);
    }
    EndRow();
}

// TDisbursementReport

const TkrClassInfo& TDisbursementReport::StaticClass()
{
    // Made by the template registry, with its constructor's arguments.
    static const TkrClassInfo Info{"TDisbursementReport", &TCustomDisbursementReport::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TDisbursementReport::ClassType() const { return StaticClass(); }

TDisbursementReport::TDisbursementReport(const QString& TemplateName, const QString& Group, const QString& Location,
                                         bool CLS, bool IP, bool SplitCLSIP, bool COP, bool Crim,
                                         const QString& PreviewTemplate, TGridObject* aParent)
    : TCustomDisbursementReport(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate,
                                aParent)
{
    FDocTypes = ExportDocumentBit(edReport);
}

// Works with exactly one part. With none or several, or with a document that is not a report,
// there is no list, so RTFSection writes nothing and XLSSection stops after its heading.
TExportingList* TDisbursementReport::SectionList(TExportingDocument* Doc, TExportWorkType Section) const
{
    auto* Report = dynamic_cast<TReport*>(Doc);
    if (!Report || Report->Schedules()->PartCount() != 1)
        return nullptr;
    auto* Part = dynamic_cast<TReportPart*>(Report->Schedules()->Part(0));
    if (!Part)
        return nullptr;
    switch (Section) {
    case ewtCounselDisb: return Part->CounselFees();
    case ewtExpert: return Part->ExpertFees();
    case ewtDisb: return Part->DisbsList();
    default: return nullptr;
    }
}

void TDisbursementReport::RTFSection(TExportingDocument* Doc, TExportWorkType Section)
{
    TExportingList* List = SectionList(Doc, Section);
    // An empty section leaves no trace in the RTF: no heading, no totals row and no blank
    // paragraph.
    if (!List || List->Count() == 0)
        return;
    RTFSectionHeading(Doc, Section);
    for (int I = 0; I < List->Count(); ++I)
        RTFLine(Doc, Section, dynamic_cast<TExportingSchItem*>(List->GetItem(I)));
    RTFTotals(Doc, Section);
    // The blank paragraph keeps this section's table apart from the next one.
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
        RTF->Para(QString(), pkNone, paLeft);
}

void TDisbursementReport::XLSSection(TExportingDocument* Doc, TExportWorkType Section)
{
    if (!dynamic_cast<TReport*>(Doc))
        return;
    int Row = 1;
    // Unlike the RTF, the workbook gets its heading before the list is looked up, so an empty
    // section still shows its columns.
    XLSSectionHeading(Doc, Section, Row);
    TExportingList* List = SectionList(Doc, Section);
    if (!List)
        return;
    ++Row;
    // Stays -1 if there are no lines, and XLSTotals is then given that value. If the heading and
    // the lines leave Row as it is, three lines stand in rows 2 to 4, FirstLineRow is 2 and the
    // totals get row 5.
    int FirstLineRow = -1;
    for (int I = 0; I < List->Count(); ++I) {
        if (FirstLineRow == -1)
            FirstLineRow = Row;
        XLSLine(Doc, dynamic_cast<TExportingSchItem*>(List->GetItem(I)), Section, Row);
        ++Row;
    }
    XLSTotals(Doc, Section, Row, FirstLineRow);
}

// RTFExport reaches the RTF methods of these pairs through its table of sections. Each names its
// kind of work and leaves the rest to the shared section method.
void TDisbursementReport::RTFCounsel(TExportingDocument* Doc) { RTFSection(Doc, ewtCounselDisb); }
void TDisbursementReport::XLSCounsel(TExportingDocument* Doc) { XLSSection(Doc, ewtCounselDisb); }
void TDisbursementReport::RTFExpert(TExportingDocument* Doc) { RTFSection(Doc, ewtExpert); }
void TDisbursementReport::XLSExpert(TExportingDocument* Doc) { XLSSection(Doc, ewtExpert); }
void TDisbursementReport::RTFOtherDisbs(TExportingDocument* Doc) { RTFSection(Doc, ewtDisb); }
void TDisbursementReport::XLSOtherDisbs(TExportingDocument* Doc) { XLSSection(Doc, ewtDisb); }

namespace {

// Gives null for a document that is not a report, which the totals below turn into zero.
TReportSchedules* ReportSchedulesOf(TExportingDocument* Doc)
{
    auto* Report = dynamic_cast<TReport*>(Doc);
    return Report ? Report->Schedules() : nullptr;
}

} // namespace

Currency TDisbursementReport::CounselTotal(TExportingDocument* Doc)
{
    TReportSchedules* S = ReportSchedulesOf(Doc);
    return S ? S->TotalCounsel() : Currency();
}

Currency TDisbursementReport::CounselVATTotal(TExportingDocument* Doc)
{
    TReportSchedules* S = ReportSchedulesOf(Doc);
    return S ? S->TotalCounselVat() : Currency();
}

// Net and VAT without counsel's success fees, which have totals of their own: 500 net with 100 VAT
// gives 600.
Currency TDisbursementReport::CounselGrossTotal(TExportingDocument* Doc)
{
    return CounselTotal(Doc) + CounselVATTotal(Doc);
}

Currency TDisbursementReport::ExpertTotal(TExportingDocument* Doc)
{
    TReportSchedules* S = ReportSchedulesOf(Doc);
    return S ? S->TotalExpert() : Currency();
}

Currency TDisbursementReport::ExpertVATTotal(TExportingDocument* Doc)
{
    TReportSchedules* S = ReportSchedulesOf(Doc);
    return S ? S->TotalExpertVat() : Currency();
}

Currency TDisbursementReport::ExpertGrossTotal(TExportingDocument* Doc) { return ExpertTotal(Doc) + ExpertVATTotal(Doc); }

Currency TDisbursementReport::OtherDisbsTotal(TExportingDocument* Doc)
{
    TReportSchedules* S = ReportSchedulesOf(Doc);
    return S ? S->TotalOtherDisbs() : Currency();
}

// The net and VAT totals are read separately from the schedules, so the gross below is the sum of
// exactly the two figures shown in the totals row.
Currency TDisbursementReport::OtherDisbsVATTotal(TExportingDocument* Doc)
{
    TReportSchedules* S = ReportSchedulesOf(Doc);
    return S ? S->TotalOtherDisbsVat() : Currency();
}

Currency TDisbursementReport::OtherDisbsGrossTotal(TExportingDocument* Doc)
{
    return OtherDisbsTotal(Doc) + OtherDisbsVATTotal(Doc);
}

QString TDisbursementReport::FieldText(TDisbReportFieldType Field, TExportWorkType Section, TExportingSchItem* Line)
{
    // The excluded and draw-attention marks exist on the report's own kind of line. For another
    // kind, or null, the base answers and gives an empty text.
    if (auto* Item = dynamic_cast<TReportSchItem*>(Line)) {
        if (Field == drftExcluded)
            return CheckMarkStr(Item->Excluded());
        if (Field == drftDrawAttention)
            return CheckMarkStr(Item->DrawAttention());
    }
    return TCustomDisbursementReport::FieldText(Field, Section, Line);
}

kr::TXLValue TDisbursementReport::FieldValue(TDisbReportFieldType Field, TExportWorkType Section,
                                             TExportingSchItem* Line)
{
    // The two marks have to be handled again here, because the base gives an empty value for these
    // fields and does not ask this class's FieldText.
    if (auto* Item = dynamic_cast<TReportSchItem*>(Line)) {
        if (Field == drftExcluded)
            return kr::TXLValue(CheckMarkStr(Item->Excluded()));
        if (Field == drftDrawAttention)
            return kr::TXLValue(CheckMarkStr(Item->DrawAttention()));
    }
    return TCustomDisbursementReport::FieldValue(Field, Section, Line);
}

QString TDisbursementReport::ReportTitle(TExportingDocument* Doc)
{
    const TReportExportOptions* Phrases = ExportOptions()->ReportEP();
    // An empty result makes RTFExport leave out the title and the blank line after it.
    return Phrases ? Evaluate(Phrases->DisbursementHeading(), Doc) : QString();
}

bool TDisbursementReport::FieldEnabled(TExportingDocument* Doc, const TFieldItem* Column, TExportWorkType Section)
{
    // Takes out the item number column as well, then lets the base remove the success-fee columns
    // and apply the user's setting. A column refused here gets no cell and no text in the RTF.
    if (!Column || Column->FieldType() == drftItemNo)
        return false;
    return TCustomDisbursementReport::FieldEnabled(Doc, Column, Section);
}

void kr::RegisterDisbursementReportClasses()
{
    // The registered name equals the one in StaticClass. The registry can make this template by
    // name once this has run.
    kr::RegisterTemplateClass(QStringLiteral("TDisbursementReport"), &kr::MakeTemplate<TDisbursementReport>);
}

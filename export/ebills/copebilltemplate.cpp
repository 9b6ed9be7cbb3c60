/*
 * Drives the production of one bill in two forms, a filled workbook and an RTF print version, and
 * leaves the cells and pages to the Export methods it calls in a fixed order. Both paths run the
 * inherited export step first and go no further unless the document is a TJBill. The workbook path
 * passes through the RTF export too, so FInXLSExport is held set meanwhile to keep the print pages
 * from being written. SetTemplateVariables fixes the document's switches for this bill; the short
 * form changes one grouping switch on top of that and inherits the rest.
 */
#include "export/ebills/copebilltemplate.h"

#include "core/framework/appnames.h"
#include "core/framework/classinfo.h"
#include "core/framework/tokens.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/jbill.h"
#include "export/ebills/jbtemplate.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/exportphrase.h"
#include "writers/rtfengine.h"
#include "writers/xlsengine.h"
#include "writers/xlsx/xlsxworkbookreader.h"

#include <QtCore/QDir>

#include <utility>

const TkrClassInfo& TCOPEBillTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TCOPEBillTemplate", &TXLSXTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCOPEBillTemplate::ClassType() const { return StaticClass(); }

TCOPEBillTemplate::TCOPEBillTemplate(const QString& TemplateName, const QString& Group, const QString& Location,
                                     bool CLS, bool IP, bool SplitCLSIP, bool COP, bool Crim,
                                     const QString& PreviewTemplate, TGridObject* aParent)
    : TXLSXTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    SetWantEBillExport(true);
    SetIsForm(false);
    SetIsColumnedBill(false);
    FDocTypes = ExportDocumentBit(edJBill);
    SetISCLS(false);
    SetISIP(true);
    SetCanDoXLS(true);
    SetCanDoEBill(true);
    FCanPreviewExcel = true;
}

TCOPEBillTemplate::~TCOPEBillTemplate() = default;

void TCOPEBillTemplate::DefaultValues()
{
    // The inherited defaults run first, so that the values set below them are the ones that stand.
    TXLSXTemplate::DefaultValues();
    FDocTypes = ExportDocumentBit(edJBill);
    kr::ebills::SetEBillPageDefaults(*this);
    // The bill goes to the court as a workbook or in print; it has no XML
    // form.
    SetWantEBillExport(false);
}

void TCOPEBillTemplate::ApplyPageSettings(TExportingDocument* Doc)
{
    kr::ebills::SetEBillHeaderFooter(*this, Doc);
    TXLSXTemplate::ApplyPageSettings(Doc);
}

void TCOPEBillTemplate::SetTemplateVariables(TExportingDocument* Doc)
{
    TXLSXTemplate::SetTemplateVariables(Doc);
    auto* JB = dynamic_cast<TJBill*>(Doc);
    if (!JB)
        return;
    // The shared e-bill switches come before the four settings below, which therefore have the
    // last word; in the other order the shared step could overwrite them.
    kr::ebills::SetEBillSwitches(*this, *JB);
    JB->SetGroupByPhases(false);
    JB->SetJBillType(jbtCOP);
    JB->SetWantLimitation(false);
    JB->SetWantCounselLTM(false);
}

void TCOPEBillTemplate::BuildEBill(TExportingDocument* Doc, bool Preview, bool WantVisual)
{
    // The call names TEBillXMLTemplate, so an override in the direct base, TXLSXTemplate, would be
    // passed over.
    TEBillXMLTemplate::BuildEBill(Doc, Preview, WantVisual);
}

QList<double> TCOPEBillTemplate::PreviewInfo() const
{
    QList<double> Zoom(16, 1.0);
    // Sheet numbers count from one and the list from zero: csBillDetail is 6, so index 5 gets 1.5
    // and the other fifteen entries stay at 1.0.
    Zoom[csBillDetail - 1] = 1.5;
    return Zoom;
}

QString TCOPEBillTemplate::XLSXTemplateName(TExportingDocument*, bool Preview)
{
    return Preview ? QStringLiteral("COP-E Template-P.xlsx") : QStringLiteral("COP-E Template.xlsx");
}

TColor TCOPEBillTemplate::HeaderShading(TJBill*, int32_t) const { return 0xFFFFFF; }
TColor TCOPEBillTemplate::PartiesHeaderShading(TJBill*) const { return 0xFFFFFF; }
// Orange (red E9, green A6, blue 4D), as colours are held blue first.
TColor TCOPEBillTemplate::LimitationShading(TJBill*) const { return 0x4DA6E9; }

void TCOPEBillTemplate::SetAllowedFill(TkrXLSFormat& F)
{
    F.SetThemeID(8);
    F.SetThemeTint(0.8);
}

// ---- Workbook --------------------------------------------------------------

void TCOPEBillTemplate::XLSExport(TExportingDocument* Doc, bool Preview)
{
    // The inherited step applies the styles and page settings through the
    // RTF export, which must not write the print version here.
    kr::ebills::WithFlagSet(FInXLSExport, [&] { TXLSXTemplate::XLSExport(Doc, Preview); });
    auto* JB = dynamic_cast<TJBill*>(Doc);
    if (!JB)
        return;
    TkrXLSEngine* XLS = kr::ExportXLSWriter();
    if (XLS)
        kr::OpenWorkbookFile(*XLS, QDir(kr::XLSXTemplatesPath()).filePath(XLSXTemplateName(Doc, this->Preview())));
    // The matter sheet comes first because it records the front sheet's cell addresses, such as
    // "D5", which the final certificate's links need further down.
    ExportMatterXLS(JB);
    ExportBackgroundXLS(JB);
    ExportPartiesXLS(JB);
    ExportFeeEarnersXLS(JB);
    ExportPartsXLS(JB);
    ExportBillDetailXLS(JB);
    ExportBillSummaryXLS(JB);
    ExportCertificatesXLS(JB);
    ExportFinalCertificateXLS(JB);
    // A saved workbook keeps the shipped summaries, which compute from the
    // bill detail; the preview shows the program's own.
    if (JB->WantXLSSummaries()) {
        ExportActivitySummaryXLS(JB);
        ExportCommsSummaryXLS(JB);
        ExportGradeSummaryXLS(JB);
    }
    // Each writer leaves its own sheet active, so the front sheet is chosen last for the workbook
    // to open on. The count test passes over a workbook that has no sheets.
    if (XLS && XLS->Workbook().SheetCount() >= csFrontSheet)
        XLS->SetActiveSheet(csFrontSheet);
}

// ---- Print version ---------------------------------------------------------

void TCOPEBillTemplate::RTFExport(TExportingDocument* Doc)
{
    TXLSXTemplate::RTFExport(Doc);
    auto* JB = dynamic_cast<TJBill*>(Doc);
    if (!JB || FInXLSExport)
        return;
    // BuildRTFBill closes and opens sections inside this one, always in pairs, so one section is
    // still open when WriteInSection comes to close it.
    kr::ebills::WriteInSection([&] { BuildRTFBill(JB); });
}

void TCOPEBillTemplate::BuildRTFBill(TJBill* Doc)
{
    ExportMatterRTF(Doc);
    ExportBackgroundRTF(Doc);
    ExportPartiesRTF(Doc);
    ExportFeeEarnersRTF(Doc);
    ExportPartsRTF(Doc);
    ExportBillDetailRTF(Doc);
    ExportBillSummaryRTF(Doc);
    ExportActivitySummaryRTF(Doc);
    ExportCommsSummaryRTF(Doc);
    ExportGradeSummaryRTF(Doc);
    ExportCertificatesRTF(Doc);
    ExportFrontSheetRTF(Doc);
    // The final costs certificate is signed on a portrait page.
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter()) {
        RTF->EndSection(false);
        RTF->StartSection(true);
        // The width is kept before the next line overwrites it: a page of 16838 by 11906 becomes
        // 11906 by 16838.
        const int32_t Width = RTF->PaperWidth();
        RTF->SetPaperWidth(RTF->PaperHeight());
        RTF->SetPaperHeight(Width);
        // Word processors take a section's paper from its first paragraph;
        // a section that opens with a table would keep the landscape page.
        RTF->Para(QString(), pkNone, paLeft);
    }
    ExportFinalCertificateRTF(Doc);
}

// ---- Short form ------------------------------------------------------------

const TkrClassInfo& TCOPEShortFormTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TCOPEShortFormTemplate", &TCOPEBillTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCOPEShortFormTemplate::ClassType() const { return StaticClass(); }

void TCOPEShortFormTemplate::SetTemplateVariables(TExportingDocument* Doc)
{
    TCOPEBillTemplate::SetTemplateVariables(Doc);
    if (auto* JB = dynamic_cast<TJBill*>(Doc))
        JB->Schedules()->SetGroupByActivity(true);
}

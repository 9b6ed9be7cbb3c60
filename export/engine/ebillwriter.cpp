// The electronic bill: a workbook bill writes its XML and fills its shipped
// workbook itself; any other writes a spreadsheet or the RTF.
#include "export/engine/ebillwriter.h"

#include "core/bill/bill.h"
#include "core/framework/appnames.h"
#include "core/framework/prompt.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/ebilltemplates.h"
#include "export/billmodel/jbill.h"
#include "export/billmodel/jbillsort.h"
#include "export/engine/enginewriters.h"
#include "export/engine/exportengine.h"
#include "export/engine/exportwizardoptions.h"
#include "core/model/casedetails.h"

#include <QtCore/QFileInfo>

// Null when the case has no electronic bill or holds one of another type; Prepare then stops
// without a message.
TJBill* TEBillFeedWriter::JBill(const TDocumentCall& Call) { return dynamic_cast<TJBill*>(Call.Details.JBill()); }

bool TEBillFeedWriter::Prepare(TDocumentCall& Call)
{
    const TExportFileRequest& R = Call.Request;
    TJBill* Doc = JBill(Call);
    if (!Doc)
        return false;
    // Clearing comes before the checks below, so an export refused by one of them still leaves the
    // electronic bill cleared.
    Doc->Clear();
    TExportingTemplate* T = UseTemplate(Call);
    if (!T)
        return false;
    Call.Document = Doc;
    // Only the bill saved as RTF is held to the template's own sort. With FBill, ptNone and
    // edtRTF, any sort but jbsTemplateDefault is refused; the same sort passes in a preview, in a
    // spreadsheet or for the schedule.
    if (FBill && R.Preview == ptNone && R.FileType == edtRTF && Doc->JBillSort()->SortType() != jbsTemplateDefault) {
        ShowMessage(kr::WordProcessorSortText());
        return false;
    }
    if (RefusesSpreadsheetPreview(Call, T))
        return false;
    // Set to true or false on each bill export, so a spreadsheet preview's setting does not carry
    // over to a later save.
    if (FBill)
        Doc->SetWantXLSSummaries(R.Preview == ptXLSX);
    T->SetTemplateVariables(Doc);
    // The template is told its file name, draft state and preview type here because Write does not
    // pass them on. A template of another type, or the schedule's, is left alone.
    if (auto* EBill = dynamic_cast<TEBillTemplate*>(T); EBill && FBill) {
        EBill->SetFilename(R.FName);
        EBill->SetDraft(Call.Engine.WizardOptions().Draft());
        EBill->SetPreviewType(R.Preview);
    }
    // Order matters: the parts are committed with this template's split, the schedules learn which
    // totals to keep, and only then is the work fed. The feed sets PartWorkNotClaimed for the
    // question below.
    Call.Bill.CommitExportParts(bekJBill, T->SplitCLSIP());
    Doc->Schedules()->SetTarnwickTotals(TExportTemplateRegistry::TarnwickTotals());
    Call.Bill.AddWorkToJBill(Call.PartWorkNotClaimed, R.DT);
    // The schedule is ready at once. The bill puts the inter partes question, and suppressed
    // messages silence it.
    return !FBill || FundingMixAnswer(Call, false, false);
}

namespace {

class TEBillWriter final : public TEBillFeedWriter
{
public:
    TEBillWriter() : TEBillFeedWriter(true) {}
    bool AppliesFontSettings(const TDocumentCall& Call) const override
    {
        // Reads the template that Prepare stored in the call, so it gives a useful answer only
        // after Prepare.
        return !dynamic_cast<TXLSXTemplate*>(Call.Template);
    }
    bool Write(TDocumentCall& Call) override;
};

// Takes one of two routes by template type. A plain template writes a spreadsheet or RTF and is
// done; a workbook template first writes its XML if wanted, then stops, writes RTF or fills the
// shipped workbook.
bool TEBillWriter::Write(TDocumentCall& Call)
{
    const TExportFileRequest& R = Call.Request;
    TExportingTemplate* Template = Call.Template;
    TJBill* Doc = JBill(Call);
    auto* Workbook = dynamic_cast<TXLSXTemplate*>(Template);
    if (!Workbook) {
        if (R.FileType == edtXLS)
            Template->XLSExport(Doc, R.Preview == ptXLSX);
        else
            Template->RTFExport(Doc);
        return true;
    }
    // The print version is written below for the RTF kinds, so the XML
    // build never writes it (it would stand twice in the file).
    if (Workbook->WantEBillExport() && R.WantEBill)
        Workbook->EBillExport(Doc, Call.Previewing, false);
    // An XML-only request ends here, before either RTF or a workbook is begun.
    if (R.XMLOnly)
        return true;
    if (R.FileType != edtXLS && R.FileType != edtXLSX) {
        Template->RTFExport(Doc);
        return true;
    }
    // The shipped file's name is asked of the template for this document and preview, so a preview
    // may use a different file from a save.
    const QString Shipped =
        kr::XLSXTemplatesPath() + QLatin1Char('/') + Workbook->XLSXTemplateName(Doc, R.Preview == ptXLSX);
    if (!QFileInfo::exists(Shipped)) {
        Prompt().Ask(QStringLiteral("Could not find the following XLSX Template:\n\n") + Shipped
                         + QStringLiteral("\n\nPlease ensure the file exists. If it does not you may need "
                                          "to run the installer and select Repair."),
                     TPromptKind::Error, {TPromptAnswer::Ok}, TPromptAnswer::Ok);
        return false;
    }
    // Only edtXLSX starts from the shipped file, and the engine must have it open before XLSExport
    // runs; edtXLS goes straight to the export. The call state's destructor frees it.
    if (R.FileType == edtXLSX)
        Call.Engine.CreateXLSXi(Shipped, R.FName);
    Workbook->XLSExport(Doc, R.Preview == ptXLSX);
    return true;
}

} // namespace

std::unique_ptr<TDocumentWriter> kr::enginewriters::MakeEBillWriter() { return std::make_unique<TEBillWriter>(); }

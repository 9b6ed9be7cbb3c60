/*
 * Keeps one writer for each document kind and supplies the steps those writers share. The table is
 * built on first use and can then be changed by registering or unregistering a kind. The shared
 * steps pass their results through TDocumentCall: finding a template sets Call.Template and tells
 * the call's state, the exporting bill becomes Call.Document, and the feed sets
 * PartWorkNotClaimed, which the funding question reads afterwards. Write uses that template and
 * document without checking them, so Prepare must have succeeded first.
 */
#include "export/engine/documentwriter.h"

#include "core/bill/bill.h"
#include "core/bill/billfeed.h"
#include "core/framework/appnames.h"
#include "core/framework/prompt.h"
#include "core/framework/ui.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/engine/enginewriters.h"
#include "export/engine/exportcallstate.h"
#include "export/engine/exportengine.h"
#include "export/options/billexportchoices.h"
#include "core/model/casedetails.h"

#include <map>

namespace {

const QString LegalAidQuestion = QStringLiteral(
    "The program has detected that you are exporting a Legal Aid only document but one or more parts contain "
    "inter partes work. Do you want to continue?");
const QString InterPartesQuestion = QStringLiteral(
    "The program has detected that you are exporting an inter partes only document but one or more parts contain "
    "Legal Aid work. Do you want to continue?");

bool AskYesNoQuestion(const QString& Text)
{
    return Prompt().Ask(Text, TPromptKind::Confirmation, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::Yes)
           == TPromptAnswer::Yes;
}

// The writers by kind; the engine's own kinds from the start.
struct TWriterTable
{
    TWriterTable()
    {
        using namespace kr::enginewriters;
        // The map owns its writers through unique_ptr, so the bill and the legal-aid schedule each
        // get an instance of their own.
        Writers[edBill] = MakeBillWriter();
        Writers[edCLSSchedule] = MakeBillWriter();
        Writers[edMisc] = MakeMiscWriter();
        Writers[edFrontSheet] = MakeFrontSheetWriter();
        Writers[edSchedule] = MakeScheduleWriter();
        Writers[edNOC] = MakeNoticeWriter();
        Writers[edJBill] = MakeEBillWriter();
        Writers[edJBillSchedule] = MakeEBillScheduleWriter();
        Writers[edBreakdown] = MakeBreakdownWriter();
    }
    std::map<TExportDocuments, std::unique_ptr<TDocumentWriter>> Writers;
};

TWriterTable& Table()
{
    // Built inside the function, so a registration made while other files' statics are still being
    // set up finds the engine's writers already in place and can replace them.
    static TWriterTable Made;
    return Made;
}

} // namespace

void kr::RegisterDocumentWriter(TExportDocuments Kind, std::unique_ptr<TDocumentWriter> Writer)
{
    // The assignment destroys the writer it replaces, so a pointer DocumentWriter gave earlier for
    // this kind must not be used again.
    Table().Writers[Kind] = std::move(Writer);
}

TDocumentWriter* kr::DocumentWriter(TExportDocuments Kind)
{
    // find is used because operator[] would add a null entry for a kind that has no writer.
    const auto It = Table().Writers.find(Kind);
    return It == Table().Writers.end() ? nullptr : It->second.get();
}

void kr::UnregisterDocumentWriter(TExportDocuments Kind) { Table().Writers.erase(Kind); }

bool TDocumentWriter::Write(TDocumentCall& Call)
{
    // The default ignores the requested file type; a kind that can also write a workbook overrides
    // this.
    Call.Template->RTFExport(Call.Document);
    return true;
}

bool TDocumentWriter::WriteWorkbookOrRTF(TDocumentCall& Call, TExportingDocument* Doc)
{
    const TExportFileRequest& R = Call.Request;
    // The file type alone picks the format, and the preview only sets a flag: edtXLS with ptNone
    // calls XLSExport(Doc, false), while edtRTF goes to RTFExport whatever the preview.
    if (R.FileType == edtXLS)
        Call.Template->XLSExport(Doc, R.Preview == ptXLSX);
    else
        Call.Template->RTFExport(Doc);
    return true;
}

bool TDocumentWriter::RefusesSpreadsheetPreview(const TDocumentCall& Call, const TExportingTemplate* T)
{
    if (Call.Request.Preview != ptXLSX || T->CanPreviewExcel())
        return false;
    ShowMessage(kr::TooOldForSpreadsheetPreviewText(T->Name()));
    return true;
}

TExportingTemplate* TDocumentWriter::UseTemplate(TDocumentCall& Call, bool Load)
{
    TExportingTemplate* T = Call.Engine.FindTemplate(Call.Request.Template, Load);
    if (!T) {
        ShowMessage(kr::TemplateNotCreatedText(Call.Request.Template));
        return nullptr;
    }
    // Reached only with a real template, so a failed search leaves Call.Template and the call's
    // state as they were.
    Found(Call, T);
    return T;
}

TExportingTemplate* TDocumentWriter::UseTemplateOnBill(TDocumentCall& Call, bool Rebuild)
{
    TExportingBill* Bill = ExportingBill(Call);
    if (Rebuild) {
        if (!Bill)
            return nullptr;
        // The bill is reset and cleared before the template is looked for, so this has happened
        // even when the search fails and null is returned.
        Bill->Reset();
        Bill->Clear();
    }
    TExportingTemplate* T = UseTemplate(Call);
    if (!T)
        return nullptr;
    Call.Document = Bill;
    T->SetTemplateVariables(Bill);
    return T;
}

void TDocumentWriter::Found(TDocumentCall& Call, TExportingTemplate* T)
{
    Call.Template = T;
    Call.State.SetTemplate(T);
    // Recorded here, ahead of CommitAndFeed, so that the state's destructor calls
    // RestoreCLSIPState on the template however the call ends.
    Call.State.Funding(T);
}

void TDocumentWriter::CommitAndFeed(TDocumentCall& Call, TExportingTemplate* On)
{
    // Numbering the parts and feeding their work ask each part's funding
    // the same questions, and neither changes the work.
    const TFundingAnswersKept Kept(Call.Bill);
    // The parts are committed before their work is fed. On supplies the split and need not be
    // Call.Template. The feed fills PartWorkNotClaimed, so FundingMixAnswer means something only
    // after this.
    Call.Bill.CommitExportParts(bekBill, On->SplitCLSIP());
    Call.Bill.AddWorkToBill(Call.PartWorkNotClaimed, Call.Request.DT);
}

void TDocumentWriter::SortBill(TExportingBill* Bill)
{
    // A null bill, one that is not a TBillOfCostsFeed, or a feed without schedules is passed over
    // quietly.
    if (auto* Feed = dynamic_cast<TBillOfCostsFeed*>(Bill); Feed && Feed->FeedSchedules())
        Feed->FeedSchedules()->Sort();
}

bool TDocumentWriter::FundingMixAnswer(const TDocumentCall& Call, bool LegalAidOnly, bool EvenWhenSuppressed)
{
    const TExportFileRequest& R = Call.Request;
    // A preview never asks. With messages suppressed the question is still put when
    // EvenWhenSuppressed is true; otherwise the answer is taken as yes and the export goes on.
    if (!Call.PartWorkNotClaimed || R.Preview != ptNone || (R.SuppressMessages && !EvenWhenSuppressed))
        return true;
    return AskYesNoQuestion(LegalAidOnly ? LegalAidQuestion : InterPartesQuestion);
}

QStringList TDocumentWriter::ChosenBills(const TDocumentCall& Call)
{
    QStringList L;
    if (Call.Choices)
        Call.Choices->BillTemplates(L);
    return L;
}

TExportingBill* TDocumentWriter::ExportingBill(const TDocumentCall& Call)
{
    // The cast also gives null when the case's exporting bill is of another type, so callers test
    // the result.
    return dynamic_cast<TExportingBill*>(Call.Details.ExportingBill());
}

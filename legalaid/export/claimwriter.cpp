// The claim: cleared and set up, the CCMS questions before the feed and its
// checks after, the bill's work fed to the claim, the funding question,
// and the claim sorted with its routine parts marked.
#include "legalaid/export/claimwriter.h"

#include "core/bill/bill.h"
#include "core/model/casedetails.h"
#include "export/billmodel/ebilltemplates.h"
#include "legalaid/export/ccmsexportchecks.h"
#include "export/engine/documentwriter.h"
#include "export/engine/exportengine.h"
#include "export/engine/templateregistry.h"
#include "legalaid/ccmsschedules.h"
#include "legalaid/claim1.h"
#include "writers/rtfengine.h"

namespace {

class TClaimWriter final : public TDocumentWriter
{
public:
    bool Prepare(TDocumentCall& Call) override;
    // An electronic-bill template writes itself: no font settings first.
    bool AppliesFontSettings(const TDocumentCall& Call) const override
    {
        return !dynamic_cast<TEBillTemplate*>(Call.Template);
    }
    bool Write(TDocumentCall& Call) override;
};

bool TClaimWriter::Prepare(TDocumentCall& Call)
{
    auto* Claim = dynamic_cast<TClaim1*>(Call.Details.CLAIM1());
    if (!Claim || !Claim->Schedules())
        return false;
    Claim->Reset();
    Claim->Clear();
    TExportingTemplate* T = UseTemplate(Call);
    if (!T)
        return false;
    Call.Document = Claim;
    T->SetTemplateVariables(Claim);
    if (auto* EBill = dynamic_cast<TEBillTemplate*>(T)) {
        EBill->SetFilename(Call.Request.FName);
        EBill->SetPreviewType(Call.Request.Preview);
    }
    auto* CCMS = TExportTemplateRegistry::TemplateIsCCMS(T) ? dynamic_cast<TCCMSSchedules*>(Claim->Schedules())
                                                             : nullptr;
    if (CCMS && !kr::CCMSQuestionsBeforeFeed(Call.Bill, *Claim))
        return false;
    if (Claim->FormType() != cftCCMS)
        Call.Bill.CommitExportParts(bekCLAIM1, T->SplitCLSIP());
    Call.Bill.AddWorkToCLAIM1(Call.PartWorkNotClaimed, Call.Request.DT);
    if (CCMS && !kr::CCMSChecksAfterFeed(Call.Bill, *Claim, *CCMS))
        return false;
    if (!FundingMixAnswer(Call, true, false))
        return false;
    Claim->Schedules()->Sort();
    Claim->Schedules()->SetRoutineParts();
    return true;
}

// An electronic-bill template builds its file and its visual equivalent
// (the RTF) in one pass; a file it would not save writes nothing else. The
// CCMS file is long: the visual equivalent, when it is to be saved as a
// word-processor file, is written beside it while it is checked, and put in
// place only once the file is saved (the later save then has nothing left
// to do).
bool TClaimWriter::Write(TDocumentCall& Call)
{
    auto* EBill = dynamic_cast<TEBillTemplate*>(Call.Template);
    if (!EBill)
        return TDocumentWriter::Write(Call);
    const TExportFileRequest& R = Call.Request;
    TkrRTFEngine* Rtf = Call.Engine.RTF();
    if (Rtf && !Call.Previewing && !R.DoneRTF && !R.MoreToFollow && !R.XMLOnly
        && (R.FileType == edtRTF || R.FileType == edtDOCX) && TExportTemplateRegistry::TemplateIsCCMS(EBill))
        EBill->SetSaveBeside([Rtf](const std::function<bool()>& Verdict) { Rtf->SaveToFileWhen(Verdict); });
    EBill->EBillExport(Call.Document, Call.Previewing, !Call.Request.DoneRTF);
    return Call.Previewing || !EBill->SaveFailed();
}

} // namespace

std::unique_ptr<TDocumentWriter> MakeClaimWriter() { return std::make_unique<TClaimWriter>(); }

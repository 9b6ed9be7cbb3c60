// The notices. A notice of commencement states the bill's inter-partes
// totals, so it is written from a host bill's document that holds the
// bill's work: the electronic bill for an electronic-bill host, else the
// exporting bill. The requests print case data only and are written from
// the exporting bill as it stands.
#include "core/bill/bill.h"
#include "core/framework/prompt.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/billmodel/jbill.h"
#include "export/engine/enginewriters.h"
#include "export/engine/exportcallstate.h"
#include "export/engine/exportengine.h"
#include "export/options/billexportchoices.h"
#include "core/model/casedetails.h"
#include "forms/noctemplate.h"

kr::TNOCHostChoice kr::NOCHost(bool EBillChosen, const QStringList& ChosenEBills, bool BillChosen,
                               const QStringList& ChosenBills, const TTemplateLookup& Find)
{
    const auto IP = [](TExportingTemplate* T) { return T->ISIP(); };
    const auto Chosen = [&](const QStringList& Names) -> TNOCHostChoice {
        TExportingTemplate* T = FirstInstalled(Names, Find, IP);
        return {T ? T->Name() : QString(), T};
    };
    const auto Named = [&](const char* Name) -> TNOCHostChoice {
        const QString N = QString::fromLatin1(Name);
        return {N, Find(N)};
    };
    const char* EBillFallback = "Precedent S v2";
    if (EBillChosen) {
        TNOCHostChoice C = Chosen(ChosenEBills);
        return C.Template ? C : Named(EBillFallback);
    }
    if (BillChosen) {
        TNOCHostChoice C = Chosen(ChosenBills);
        return C.Template ? C : Named("3 Column IP Bill");
    }
    for (const QStringList* Names : {&ChosenEBills, &ChosenBills})
        if (TNOCHostChoice C = Chosen(*Names); C.Template)
            return C;
    return Named(EBillFallback);
}

namespace {

class TNoticeWriter final : public TDocumentWriter
{
public:
    bool Prepare(TDocumentCall& Call) override
    {
        // The requests read case data only: nothing the exporting bill's
        // work holds reaches them.
        TExportingTemplate* Form = Call.Find(Call.Request.Template);
        if (!dynamic_cast<TN252*>(Form))
            return UseTemplateOnBill(Call, false) != nullptr;
        return PrepareOnHost(Call);
    }

private:
    static bool PrepareOnHost(TDocumentCall& Call);
};

bool TNoticeWriter::PrepareOnHost(TDocumentCall& Call)
{
    QStringList EBills;
    if (Call.Choices)
        Call.Choices->JBillTemplates(EBills);
    const kr::TNOCHostChoice Host = kr::NOCHost(Call.Choices && Call.Choices->JBill(), EBills,
                                                Call.Choices && Call.Choices->Bill(), ChosenBills(Call), Call.Find);
    if (!Host.Template) {
        // A host that is not installed writes no notice, as for any template
        // that is not.
        ShowMessage(kr::TemplateNotCreatedText(Host.Name));
        return false;
    }
    const bool OnEBill = Host.Template->IsEBillTemplate();
    TExportingDocument* Doc = nullptr;
    if (OnEBill)
        Doc = dynamic_cast<TJBill*>(Call.Details.JBill());
    else
        Doc = ExportingBill(Call);
    if (!Doc)
        return false;
    Doc->Reset();
    Doc->Clear();
    // The host is looked up again after the form: every look-up puts a
    // template's settings back, and the form and host may share nothing but
    // the lookup.
    TExportingTemplate* Form = UseTemplate(Call);
    if (!Form)
        return false;
    TExportingTemplate* HostT = Call.Find(Host.Name);
    if (!HostT) {
        ShowMessage(kr::TemplateNotCreatedText(Host.Name));
        return false;
    }
    Call.State.Funding(HostT);
    Call.Document = Doc;
    Form->SetTemplateVariables(Doc);
    HostT->SetTemplateVariables(Doc);
    if (auto* JBill = dynamic_cast<TJBill*>(Doc)) {
        Call.Bill.CommitExportParts(bekJBill, HostT->SplitCLSIP());
        JBill->Schedules()->SetTarnwickTotals(TExportTemplateRegistry::TarnwickTotals());
        Call.Bill.AddWorkToJBill(Call.PartWorkNotClaimed, Call.Request.DT);
        return true;
    }
    auto* Bill = static_cast<TExportingBill*>(Doc);
    if (Bill->Schedules())
        Bill->Schedules()->SetTarnwickTotals(TExportTemplateRegistry::TarnwickTotals());
    CommitAndFeed(Call, HostT);
    SortBill(Bill);
    return true;
}

} // namespace

std::unique_ptr<TDocumentWriter> kr::enginewriters::MakeNoticeWriter() { return std::make_unique<TNoticeWriter>(); }

// The documents schedule written alone: on a host column bill when the
// schedule needs one (the bill's work fed, asked about and sorted, then
// written by the host with the schedule only), else by the schedule
// itself.
#include "export/billmodel/columnbill.h"
#include "export/billmodel/exportingbill.h"
#include "export/engine/enginewriters.h"
#include "export/engine/exportcallstate.h"
#include "export/engine/exportengine.h"
#include "forms/billcompanions.h"

namespace {

class TScheduleWriter final : public TDocumentWriter
{
public:
    bool Prepare(TDocumentCall& Call) override;
    bool Write(TDocumentCall& Call) override;
};

// The rest of the feed waits for the host bill, when the document is
// written.
bool TScheduleWriter::Prepare(TDocumentCall& Call) { return UseTemplateOnBill(Call, true) != nullptr; }

bool TScheduleWriter::Write(TDocumentCall& Call)
{
    TExportingTemplate* Template = Call.Template;
    TExportingBill* Bill = ExportingBill(Call);
    TColumnBill* Host = nullptr;
    if (Template->NeedsHostBill()) {
        auto* Sch = dynamic_cast<TSchTemplate*>(Template);
        Host = dynamic_cast<TColumnBill*>(
            kr::ScheduleHost(ChosenBills(Call), Sch ? Sch->HostBill() : QString(),
                             Call.Engine.TemplateQueries().DefaultTemplateFor(QString(), edBill), Call.Find));
    }
    if (Host) {
        Call.State.Borrowing(Host);
        Call.State.Funding(Host);
        Host->SetSchTemplate(Template);
        Host->SchedulesOnly = true;
        Host->SetTemplateVariables(Bill);
        CommitAndFeed(Call, Host);
        if (!FundingMixAnswer(Call, Bill->WantCLS() && !Bill->WantIP(), true))
            return false;
        SortBill(Bill);
        Template->ApplyStyles();
        Host->RTFExport(Bill);
    } else {
        CommitAndFeed(Call, Template);
        Template->ApplyStyles();
        Template->RTFExport(Bill);
    }
    return true;
}

} // namespace

std::unique_ptr<TDocumentWriter> kr::enginewriters::MakeScheduleWriter()
{
    return std::make_unique<TScheduleWriter>();
}

// The documents schedule written alone: on a host column bill when the
// schedule needs one (the bill's work fed, asked about and sorted, then
// written by the host with the schedule only), else by the schedule
// itself. A schedule with nothing to show writes no file: the user is told
// which setting gives it its content.
#include "export/billmodel/columnbill.h"
#include "export/billmodel/exportingbill.h"
#include "export/engine/enginewriters.h"
#include "export/engine/exportcallstate.h"
#include "export/engine/exportengine.h"
#include "core/framework/prompt.h"
#include "forms/billcompanions.h"

namespace {

// Why the schedule of fee earners is not written: the bill's fee-earner
// information goes elsewhere (or nowhere), so the schedule has no rows.
QString NoFeeEarnerScheduleText(const QString& Name)
{
    return QLatin1Char('"') + Name
           + QStringLiteral("\" was not written: the bill's fee-earner information is not set to go in a schedule. "
                            "To give it its rows, choose \"As a table in a separate schedule\" (or \"As a table in a "
                            "schedule when fee earners exceed\" a number below the bill's fee earners) under \"Add Fee "
                            "Earner information to the Bill\" in the Bill Sections window, page \"Rates & Narrative\".");
}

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
        if (dynamic_cast<TFEScheduleTemplate*>(Template) && !Bill->FeeEarnerInfoInSchedule()) {
            Prompt().ShowMessage(NoFeeEarnerScheduleText(Template->Name()), TPromptKind::Information);
            return false;
        }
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

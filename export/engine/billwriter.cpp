// The bill, and the legal-aid schedule written on a host bill: the
// exporting bill set up and cleared, the schedules, fee-earner schedule,
// front and back sheets the bill writes with it lent to the column bill,
// and the bill's work fed, asked about and sorted.
#include "core/bill/bill.h"
#include "export/billmodel/columnbill.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/engine/enginewriters.h"
#include "export/engine/exportcallstate.h"
#include "export/engine/exportengine.h"
#include "export/options/billexportchoices.h"
#include "forms/billcompanions.h"

namespace {

// Prepares the bill and the legal-aid schedule: the exporting bill is emptied, its template found
// and lent the schedules and sheets that go with it, and then the work is fed and sorted. Prepare
// returns false as soon as a step cannot go on.
class TBillWriter final : public TDocumentWriter
{
public:
    bool Prepare(TDocumentCall& Call) override;
    bool WantsFooter(const TDocumentCall& Call) const override { return Call.Request.Doc == edBill; }

private:
    // The schedules and fee-earner schedule chosen with the bill, lent to
    // Column.
    static void LendSchedules(TDocumentCall& Call, TColumnBill* Column);
    // The front and back sheets written with the bill, lent to Column, or
    // none.
    static void LendSheets(TDocumentCall& Call, TColumnBill* Column);
};

bool TBillWriter::Prepare(TDocumentCall& Call)
{
    const TExportFileRequest& R = Call.Request;
    TExportingBill* Bill = ExportingBill(Call);
    if (!Bill)
        return false;
    Bill->Reset();
    Bill->Clear();
    TExportingTemplate* T = UseTemplate(Call, Call.Previewing || R.FileType == edtPDF);
    if (!T)
        return false;
    Call.Document = Bill;
    Bill->SetFFF(T->IsFFF());
    auto* Column = dynamic_cast<TColumnBill*>(T);
    Call.State.Borrowing(Column);
    if (Column)
        Column->SchedulesOnly = false;
    LendSchedules(Call, Column);
    LendSheets(Call, Column);
    // On is the template that gets the variables and the work. It is the call's own unless a
    // legal-aid schedule finds a host bill, which then takes over whatever its kind; the two are
    // linked to each other only if both are column bills.
    TExportingTemplate* On = T;
    if (R.Doc == edCLSSchedule) {
        TExportingTemplate* HostT = kr::CLSScheduleHost(ChosenBills(Call), Call.Find);
        if (auto* HostColumn = dynamic_cast<TColumnBill*>(HostT); HostColumn && Column) {
            Column->SetHostBillForCLSSchedule(HostColumn);
            Call.State.Borrowing(HostColumn);
        }
        if (HostT) {
            On = HostT;
            Call.State.Funding(HostT);
        }
    }
    On->SetTemplateVariables(Bill);
    if (Bill->Schedules())
        Bill->Schedules()->SetTarnwickTotals(TExportTemplateRegistry::TarnwickTotals());
    CommitAndFeed(Call, On);
    // The funding question is put for a bill that does not want both CLS and IP, and not for the
    // legal-aid schedule. A refusal ends the preparation with the work fed but not sorted.
    if (R.Doc == edBill && !(Bill->WantCLS() && Bill->WantIP())
        && !FundingMixAnswer(Call, Bill->WantCLS(), false))
        return false;
    SortBill(Bill);
    return true;
}

void TBillWriter::LendSchedules(TDocumentCall& Call, TColumnBill* Column)
{
    QStringList Schedules;
    if (Call.Choices)
        Call.Choices->ScheduleTemplates(Schedules);
    TExportingTemplate* Sch = kr::FirstInstalled(Schedules, Call.Find, [](TExportingTemplate* S) {
        return dynamic_cast<TScheduleTemplate*>(S) != nullptr;
    });
    // With no schedule among the chosen templates the default one is used. The fee-earner schedule
    // below has no such fallback and may stay null.
    if (!Sch)
        Sch = Call.Find(Call.Engine.TemplateQueries().DefaultTemplateFor(QString(), edSchedule));
    if (Sch)
        Sch->ApplyStyles();
    TExportingTemplate* FE = kr::FirstInstalled(Schedules, Call.Find, [](TExportingTemplate* S) {
        return dynamic_cast<TFEScheduleTemplate*>(S) != nullptr;
    });
    if (FE)
        FE->ApplyStyles();
    Call.State.Funding(Sch);
    Call.State.Funding(FE);
    if (Column) {
        // Set even when null, so that a template given to the column bill earlier does not stay on
        // it.
        Column->SetSchTemplate(Sch);
        Column->SetFETemplate(FE);
    }
}

void TBillWriter::LendSheets(TDocumentCall& Call, TColumnBill* Column)
{
    krBillExportOptions::TBillExportOptions* Choices = Call.Choices;
    // The sheets go with the bill itself, not the legal-aid schedule, and only if the front sheet
    // is both chosen and to be written with the bill. In the other cases a column bill has both
    // cleared.
    if (Choices && Choices->FrontSheet() && Choices->FrontSheetWithBill() && Call.Request.Doc == edBill) {
        QStringList Sheets;
        Choices->FrontSheetTemplates(Sheets);
        TExportingTemplate* FS = kr::BillFrontSheet(
            Sheets, Call.Engine.TemplateQueries().DefaultTemplateFor(QString(), edFrontSheet), Call.Find);
        TExportingTemplate* BS = kr::FirstInstalled(Sheets, Call.Find, [](TExportingTemplate* S) {
            return dynamic_cast<TBackSheetTemplate*>(S) != nullptr;
        });
        Call.State.Funding(FS);
        Call.State.Funding(BS);
        if (Column) {
            Column->SetFSTemplate(FS);
            Column->SetBSTemplate(BS);
        }
        if (auto* Sheet = dynamic_cast<TFrontSheetTemplate*>(FS)) {
            Call.State.Borrowing(Sheet);
            // The link runs both ways: the column bill holds the sheet and the sheet the column
            // bill, or null where the bill's template is of another kind.
            Sheet->SetBillTemplate(Column);
            Sheet->ApplyStyles();
        }
        if (BS)
            BS->ApplyStyles();
    } else if (Column) {
        Column->SetFSTemplate(nullptr);
        Column->SetBSTemplate(nullptr);
    }
}

} // namespace

std::unique_ptr<TDocumentWriter> kr::enginewriters::MakeBillWriter() { return std::make_unique<TBillWriter>(); }

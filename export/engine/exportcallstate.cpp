/*
 * Remembers what one export call borrows or changes and undoes it when the call ends. During the
 * call the writers report templates, column bills, front sheets and a switched-on kind; the
 * destructor then works through these lists, so an early return needs no clean-up of its own. It
 * also frees the engine's RTF and workbook writers and restores the data-changed flag taken at the
 * start. The two switch functions map a document kind to its setting in the bill's choices.
 */
#include "export/engine/exportcallstate.h"

#include "core/framework/ui.h"
#include "export/billmodel/columnbill.h"
#include "export/engine/exportengine.h"
#include "export/engine/viewerlaunch.h"
#include "export/options/billexportchoices.h"
#include "forms/billcompanions.h"

#include <algorithm>

using TBillChoices = krBillExportOptions::TBillExportOptions;

// There is no default case; a kind that is not listed reads as switched off, and SetKindSwitch
// leaves it untouched.
bool kr::KindSwitch(const TBillChoices& O, TExportDocuments Doc)
{
    switch (Doc) {
    case edBill: return O.Bill();
    case edCLAIM1: return O.CLAIM1();
    case edCasePlan: return O.CasePlan();
    case edBreakdown: return O.Breakdown();
    case edNOC: return O.NOC();
    case edReport: return O.Report();
    case edMisc: return O.Misc();
    case edFrontSheet: return O.FrontSheet();
    case edSchedule: return O.Schedule();
    case edCLSSchedule: return O.CLSSchedule();
    case edCostsBudget: return O.CostsBudget();
    case edJBill: return O.JBill();
    case edJBillSchedule: return O.JBillSchedule();
    }
    return false;
}

void kr::SetKindSwitch(TBillChoices& O, TExportDocuments Doc, bool Value)
{
    switch (Doc) {
    case edBill: O.SetBill(Value); break;
    case edCLAIM1: O.SetCLAIM1(Value); break;
    case edCasePlan: O.SetCasePlan(Value); break;
    case edBreakdown: O.SetBreakdown(Value); break;
    case edNOC: O.SetNOC(Value); break;
    case edReport: O.SetReport(Value); break;
    case edMisc: O.SetMisc(Value); break;
    case edFrontSheet: O.SetFrontSheet(Value); break;
    case edSchedule: O.SetSchedule(Value); break;
    case edCLSSchedule: O.SetCLSSchedule(Value); break;
    case edCostsBudget: O.SetCostsBudget(Value); break;
    case edJBill: O.SetJBill(Value); break;
    case edJBillSchedule: O.SetJBillSchedule(Value); break;
    }
}

TExportCallState::TExportCallState(TExportEngine& Engine, const TExportFileRequest& R) : FEngine(Engine), FRequest(R)
{
    // Taken before the call does any work, so the destructor can put back the state the user's
    // data had beforehand.
    FDataChanged = UI->DataChangedFlag();
}

TExportCallState::~TExportCallState()
{
    // The links are set to null, not to earlier values: a column bill holds these templates and
    // its host bill only for the length of a call.
    for (TColumnBill* Bill : FColumnBills) {
        Bill->SetSchTemplate(nullptr);
        Bill->SetFETemplate(nullptr);
        Bill->SetFSTemplate(nullptr);
        Bill->SetBSTemplate(nullptr);
        Bill->SchedulesOnly = false;
        Bill->SetHostBillForCLSSchedule(nullptr);
    }
    for (TFrontSheetTemplate* Sheet : FFrontSheets)
        Sheet->SetBillTemplate(nullptr);
    for (TExportingTemplate* T : FFunding)
        T->RestoreCLSIPState();
    // With more documents to follow, the RTF writer is kept for the next call; the workbook
    // writers below are freed after each call.
    if (!FRequest.MoreToFollow)
        FEngine.FreeRTF();
    FEngine.FreeXLS();
    FEngine.FreeXLSXi();
    // A call that wrote nothing (a save given up, a workbook never
    // filled) must not say it finished: the run reports it as failed.
    if (FTemplate && FWritten)
        ExportUI().ShowStatus(QStringLiteral("Finished exporting ") + FTemplate->Name());
    // Only a switch this call turned on is turned off. After SwitchedOn for edNOC, for instance,
    // this calls SetNOC(false); a kind the user had already chosen stays chosen.
    if (FSwitchedOn && FChoices)
        kr::SetKindSwitch(*FChoices, FRequest.Doc, false);
    // Stands last so that a change flagged by the steps above is undone as well.
    UI->SetDataChangedFlag(FDataChanged);
}

void TExportCallState::Funding(TExportingTemplate* T)
{
    // Null is ignored and a template is listed once, so one reported twice still has its state
    // restored a single time.
    if (T && std::find(FFunding.begin(), FFunding.end(), T) == FFunding.end())
        FFunding.push_back(T);
}

void TExportCallState::Borrowing(TColumnBill* Bill)
{
    if (Bill && std::find(FColumnBills.begin(), FColumnBills.end(), Bill) == FColumnBills.end())
        FColumnBills.push_back(Bill);
}

void TExportCallState::Borrowing(TFrontSheetTemplate* Sheet)
{
    if (Sheet && std::find(FFrontSheets.begin(), FFrontSheets.end(), Sheet) == FFrontSheets.end())
        FFrontSheets.push_back(Sheet);
}

void TExportCallState::SwitchedOn(TBillChoices* Choices)
{
    // This only notes the choices and sets no switch itself. Null is accepted, and the destructor
    // then has nothing to turn off.
    FChoices = Choices;
    FSwitchedOn = true;
}

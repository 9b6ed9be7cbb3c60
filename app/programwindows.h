// Every window the program opens through the hub's opener table, registered
// at start-up in one place, so that a test can open each of them as the
// program would.
#pragma once

#include "grid/gridwindows/gridwindows.h"
#include "windows/editors/records/recordwindows.h"
#include "windows/editors/pending/pendingwindows.h"
#include "windows/case/rateswindows.h"
#include "windows/editors/party/partywindows.h"

#include <memory>

class TBillSectionsForm;
class TCasePlanForm;
class TClaim1Form;
class TCostsBudgetForm;
class TCostsBudgetSettingsForm;
class TCaseDetailsForm;
class TCaseScanWindows;
class TCertificatesForm;
class TJBillSettingsForm;
class TFRCForm;
class TkrSearchDA;
class TNarrativeForm;
class TRedactForm;
class TReportSettingsForm;
class TBreakdownSettingsForm;
class TSolicitorFirmForm;
class TScratchPadForm;
class TTotalsForm;
class TUI;

// The program's single-instance windows while they are open.
class TProgramImportUI;
class TProgramImportFileDialogs;

struct TProgramWindows
{
    TProgramWindows();
    ~TProgramWindows();
    TProgramWindows(const TProgramWindows&) = delete;
    TProgramWindows& operator=(const TProgramWindows&) = delete;

    // The fee earners, counsel and procedural steps.
    TGridWindows GridWindows;
    // The parties and the current party's details.
    TPartyWindows PartyWindows;
    // The Control Centre.
    TTotalsForm* TotalsForm = nullptr;
    // Find and replace, and the windows that show what a scan finds.
    std::unique_ptr<TCaseScanWindows> ScanWindows;
    TkrSearchDA* SearchDA = nullptr;
    TScratchPadForm* ScratchPad = nullptr;
    // Redaction, the narrative texts and the instructing solicitor.
    TRedactForm* Redact = nullptr;
    TNarrativeForm* Narrative = nullptr;
    TSolicitorFirmForm* SolicitorFirm = nullptr;
    // The case party and certificate windows, the costs of assessment, the
    // change history and the time recording.
    TRecordWindows RecordWindows;
    // Pending work, moving work to pending, the work lists and the notes.
    TPendingWindows PendingWindows;
    // The bill certificates and their groups.
    TCertificatesForm* Certificates = nullptr;
    // The case details, the fixed recoverable costs and the rates.
    TCaseDetailsForm* CaseDetails = nullptr;
    TFRCForm* FRC = nullptr;
    TRatesWindows Rates;
    // The bill's export layout.
    TBillSectionsForm* BillSections = nullptr;
    // The electronic bill's settings.
    TJBillSettingsForm* JBillSettings = nullptr;
    // The disbursement report's settings.
    TReportSettingsForm* ReportSettings = nullptr;
    // How the breakdown is printed.
    TBreakdownSettingsForm* BreakdownSettings = nullptr;
    // The legal-aid case plan and claim.
    TCasePlanForm* CasePlan = nullptr;
    TClaim1Form* Claim1 = nullptr;
    // The costs budget.
    TCostsBudgetForm* CostsBudget = nullptr;
    TCostsBudgetSettingsForm* CostsBudgetSettings = nullptr;
    // What an import run asks of these windows, installed while they live.
    std::unique_ptr<TProgramImportUI> ImportUI;
    // The hub's file dialogs, for the import windows.
    std::unique_ptr<TProgramImportFileDialogs> ImportFileDialogs;
};

// The openers of every window the program has, over the hub; the windows
// must outlive the hub's use of them.
void RegisterProgramWindows(TUI& Hub, TProgramWindows& Windows);

#include "app/programwindows.h"

#include "app/importwindows.h"
#include "import/windows/importwindows.h"

#include <QtWidgets/QApplication>

#include "app/localsettingsform.h"
#include "app/profilesform.h"
#include "app/totalsform.h"
#include "app/uihub.h"
#include "budget/windows/costsbudgetform.h"
#include "budget/windows/costsbudgetsettingsform.h"
#include "export/wizard/billsectionsform.h"
#include "forms/windows/breakdownsettingsform.h"
#include "forms/windows/reportsettingsform.h"
#include "legalaid/windows/caseplanform.h"
#include "legalaid/windows/claim1form.h"
#include "legalaid/windows/editproceventform.h"
#include "reference/windows/abbreviationsform.h"
#include "export/wizard/exportphrasesform.h"
#include "export/wizard/exporttemplatesform.h"
#include "export/wizard/jbillsettingsform.h"
#include "reference/windows/certificatesform.h"
#include "reference/windows/presetsform.h"
#include "windows/case/casedetailsform.h"
#include "windows/case/colourpickform.h"
#include "windows/case/fasform.h"
#include "windows/case/frcform.h"
#include "windows/case/listform.h"
#include "windows/case/narrativeform.h"
#include "windows/case/redactform.h"
#include "windows/case/scratchpadform.h"
#include "windows/case/searchdaform.h"
#include "windows/case/searchform.h"
#include "windows/case/solicitorfirmform.h"
#include "windows/editors/items/itemeditors.h"
#include "windows/editors/work/editpending.h"

TProgramWindows::TProgramWindows() = default;
TProgramWindows::~TProgramWindows() = default;

void RegisterProgramWindows(TUI& Hub, TProgramWindows& Windows)
{
    RegisterGridWindows(Hub, Windows.GridWindows);
    RegisterTotalsWindow(Hub, Windows.TotalsForm);
    // The record edit windows of parts and bills and their value editors.
    kr::RegisterItemEditors(Hub);
    // The party edit window, the parties window and the party details.
    kr::RegisterPartyWindows(Hub, Windows.PartyWindows);
    // "Preview" shows the current bill; the action is enabled only with one.
    Hub.RegisterOpener(wtPreview, [&Hub] { Hub.PreviewBill(); });
    Windows.ScanWindows = std::make_unique<TCaseScanWindows>(Hub);
    RegisterSearchWindow(Hub, *Windows.ScanWindows);
    Windows.ScanWindows->Checker().SetSpellerSource([&Hub] { return Hub.Speller(); });
    RegisterSearchDAWindow(Hub, Windows.SearchDA);
    RegisterScratchPadWindow(Hub, Windows.ScratchPad);
    RegisterRedactWindow(Hub, Windows.Redact);
    RegisterNarrativeWindow(Hub, Windows.Narrative);
    RegisterSolicitorFirmWindow(Hub, Windows.SolicitorFirm);
    RegisterColourPicker(Hub);
    // The Options menu's own windows: local settings, profiles, toolbars.
    RegisterLocalSettingsWindow(Hub);
    RegisterProfilesWindows(Hub);
    kr::RegisterRecordWindows(Hub, Windows.RecordWindows);
    RegisterPendingWindows(Hub, Windows.PendingWindows);
    Windows.ImportUI = std::make_unique<TProgramImportUI>(Hub, Windows);
    Windows.ImportFileDialogs = std::make_unique<TProgramImportFileDialogs>(Hub);
    RegisterImportWindows(Hub);
    // The attendance and disbursement editors, pending ones with the split.
    kr::RegisterWorkEditors(Hub);
    // The presets window (modal, made each time) and the certificates window.
    RegisterPresetsWindow(Hub);
    RegisterCertificatesWindow(Hub, Windows.Certificates);
    // The abbreviations window (modal, made each time).
    RegisterAbbreviationsWindow(Hub);
    RegisterCaseDetailsWindow(Hub, Windows.CaseDetails);
    RegisterFRCWindow(Hub, Windows.FRC);
    RegisterRatesWindows(Hub, Windows.Rates);
    RegisterFASWindow(Hub);
    RegisterBillSectionsWindow(Hub, Windows.BillSections);
    // The case plan and the legal-aid claim (modeless, one each) and the
    // events of procedural steps (modal over the steps).
    RegisterCasePlanWindow(Hub, Windows.CasePlan);
    RegisterClaim1Window(Hub, Windows.Claim1);
    RegisterEditEventsWindow(Hub);
    // The costs budget window (modeless, one).
    RegisterCostsBudgetWindow(Hub, Windows.CostsBudget);
    RegisterCostsBudgetSettingsWindow(Hub, Windows.CostsBudgetSettings);
    // "Export Phrases" of the Options menu, and the export templates' phrases.
    kr::RegisterExportPhrasesWindow(Hub);
    // "Export Templates" of the Options menu, over the engine's templates.
    kr::RegisterExportTemplatesWindow(Hub, Hub.ExportEngine());
    kr::RegisterJBillSettingsWindow(Hub, Windows.JBillSettings);
    kr::RegisterReportSettingsWindow(Hub, Windows.ReportSettings);
    kr::RegisterBreakdownSettingsWindow(Hub, Windows.BreakdownSettings);
    // Where copied or moved items go is asked in the list window.
    Hub.SetChooser([](const QString& Caption, const QStringList& Items) {
        return TkrListForm::Choose(Caption, Items, QStringLiteral("Copying_and_Moving_Items"),
                                   QApplication::activeWindow());
    });
}

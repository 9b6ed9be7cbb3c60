/*
 * Holds a constant table with one row per command and turns it into the main form's QActions,
 * whose text, icon, shortcut, visibility and enabled state derive from the rows. A triggered
 * action goes through TActionList::Run, which calls the row's handler or opens its window and then
 * refreshes the states. Execute and ProcessShortcut reach the same path by id or by key. The
 * functions in namespace kr give other code the table, the menu and toolbar order and the icons.
 * Rows, actions and toolbar entries are joined by TActionId, so an id used in a toolbar needs a
 * row here.
 */
#include "app/actionlist.h"

#include "app/mainform.h"
#include "app/uihub.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/framework/karvell.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krlist.h"
#include "core/framework/prompt.h"
#include "core/framework/registry.h"
#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtGui/QKeySequence>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include <array>

namespace {

using A = TActionId;
using R = TActionRule;
using S = TActionShow;
using M = TMainForm;

// clang-format off
const TActionRow ActionRows[] = {
    // File
    {.Id = A::New, .Name = "aNew", .Caption = "&New", .Hint = "Start a new case file", .Menu = "&File",
     .Shortcut = "Ctrl+N", .Icon = "document-new", .Button = "NewBtn", .Handler = &M::aNewExecute},
    {.Id = A::Open, .Name = "aOpen", .Caption = "&Open...", .Hint = "Open a case file", .Menu = "&File",
     .Shortcut = "Ctrl+O", .Icon = "document-open", .Button = "OpenBtn", .Handler = &M::aOpenExecute},
    {.Id = A::ReOpen, .Name = "aReOpen", .Caption = "&Reopen", .Hint = "Open a file used recently", .Menu = "&File",
     .Icon = "document-open-recent", .Button = "ReOpenBtn", .Handler = &M::aReOpenExecute},
    {.Id = A::NewFromTemplate, .Name = "aNewFromTemplate", .Caption = "New from &Template...",
     .Hint = "Start a new case file from a template", .Menu = "&File", .Icon = "x-office-document-template",
     .Button = "NewFromTemplateBtn", .Handler = &M::aNewFromTemplateExecute},
    {.Id = A::Save, .Name = "aSave", .Caption = "&Save", .Hint = "Save the case file", .Menu = "&File",
     .Shortcut = "Ctrl+S", .Icon = "document-save", .Button = "SaveBtn", .SeparatorBefore = true,
     .Handler = &M::aSaveExecute},
    {.Id = A::SaveAs, .Name = "aSaveAs", .Caption = "Save &As...", .Hint = "Save the case file under another name",
     .Menu = "&File", .Shortcut = "Ctrl+Shift+S", .Icon = "document-save-as", .Button = "SaveAsBtn",
     .Handler = &M::aSaveAsExecute},
    {.Id = A::SaveAsTemplate, .Name = "aSaveAsTemplate", .Caption = "Save as Te&mplate...",
     .Hint = "Save the case file as a template for new files", .Menu = "&File", .Icon = "",
     .Button = "SaveAsTemplateBtn", .Handler = &M::aSaveAsTemplateExecute},
    {.Id = A::Export, .Name = "aExport", .Caption = "Create &Bill", .Hint = "Export the bill's documents",
     .Menu = "&File", .Shortcut = "Ctrl+E", .Icon = "x-office-document", .Button = "ExportBtn",
     .Rule = R::Bill, .SeparatorBefore = true, .Handler = &M::aExportExecute},
    {.Id = A::Preview, .Name = "aPreview", .Caption = "Pre&view", .Hint = "Preview a document of the bill",
     .Menu = "&File", .Icon = "document-print-preview", .Button = "PreviewBtn", .Rule = R::OpenerBill,
     .Window = wtPreview},
    {.Id = A::CreateBasicBill, .Name = "aCreateBasicBill", .Caption = "Cr&eate Basic Bill",
     .Hint = "Export the basic bill of the current bill", .Menu = "&File", .Rule = R::Bill, .Show = S::BasicBill,
     .Handler = &M::aCreateBasicBillExecute},
    {.Id = A::ImportXML, .Name = "aImportXML", .Caption = "&Import Work...", .Hint = "Import work from a file",
     .Menu = "&File", .Icon = "go-down", .Button = "ImportXMLBtn", .Rule = R::Opener, .Window = wtXMLImportWizard},
    {.Id = A::OutputXML, .Name = "aOutputXML", .Caption = "O&utput Work...", .Hint = "Write work out to a file",
     .Menu = "&File", .Icon = "go-up", .Button = "OutputXMLBtn", .Rule = R::Opener, .Window = wtXMLOutputWizard},
    {.Id = A::History, .Name = "aHistory", .Caption = "&History", .Hint = "Show the change history of the file",
     .Menu = "&File", .Icon = "appointment", .Button = "UserEditBtn", .Rule = R::Opener, .Window = wtUserEdit,
     .SeparatorBefore = true},
    {.Id = A::RedactFile, .Name = "aRedactFile", .Caption = "Re&dact File", .Hint = "Redact names in the file",
     .Menu = "&File", .Rule = R::Opener, .Window = wtRedact},
    {.Id = A::ScratchPad, .Name = "aScratchPad", .Caption = "Scratch &Pad", .Hint = "Show the scratch pad",
     .Menu = "&File", .Icon = "accessories-text-editor", .Button = "ScratchPadBtn", .Rule = R::Opener,
     .Window = wtScratchPad},
    {.Id = A::InstructingSolicitor, .Name = "aInstructingSolicitor", .Caption = "Instructing So&licitor",
     .Hint = "Show the instructing solicitor's details", .Menu = "&File", .Icon = "system-users",
     .Button = "InstructingSolicitorBtn", .Rule = R::Opener, .Window = wtSolicitorFirm},
    {.Id = A::ViewTotals, .Name = "aViewTotals", .Caption = "&Control Centre", .Hint = "Show the Control Centre",
     .Menu = "&File", .Shortcut = "Ctrl+Alt+C", .Icon = "utilities-system-monitor", .Button = "ViewTotalsBtn",
     .Handler = &M::aViewTotalsExecute},
    {.Id = A::Exit, .Name = "aExit", .Caption = "E&xit", .Hint = "Close the program", .Menu = "&File",
     .Shortcut = "Ctrl+Q", .Icon = "system-log-out", .Button = "ExitBtn", .SeparatorBefore = true,
     .Handler = &M::aExitExecute},
    // Edit
    {.Id = A::Undo, .Name = "aUndo", .Caption = "&Undo", .Hint = "Undo the last change", .Menu = "&Edit",
     .Shortcut = "Ctrl+Z", .Icon = "edit-undo", .Rule = R::Undo, .Handler = &M::aUndoExecute},
    {.Id = A::Redo, .Name = "aRedo", .Caption = "&Redo", .Hint = "Make the change undone last again",
     .Menu = "&Edit", .Shortcut = "Ctrl+Y", .Icon = "edit-redo", .Rule = R::Redo, .Handler = &M::aRedoExecute},
    // Bill
    {.Id = A::Bills, .Name = "aBills", .Caption = "&Bills", .Hint = "Show the bills of the file", .Menu = "&Bill",
     .Icon = "x-office-spreadsheet", .Button = "BillsBtn", .Editions = aeDrafting, .Rule = R::Opener,
     .Window = wtBills},
    {.Id = A::CaseDetails, .Name = "aCaseDetails", .Caption = "&Case Details", .Hint = "Show the case details",
     .Menu = "&Bill", .Icon = "x-office-address-book", .Button = "CaseDetailsDropBtn", .Rule = R::OpenerBill,
     .Window = wtCaseDetails},
    {.Id = A::CaseDetailsBudget, .Name = "aCaseDetailsBudget", .Caption = "Budget Case &Details",
     .Hint = "Show the case details of the budget", .Menu = "&Bill", .Icon = "x-office-address-book",
     .Button = "CaseDetailsBudgetBtn", .Editions = aeBudgeting, .Rule = R::OpenerBill, .Window = wtCaseDetails},
    {.Id = A::Narrative, .Name = "aNarrative", .Caption = "&Narrative", .Hint = "Show the bill's narrative",
     .Menu = "&Bill", .Icon = "text-x-generic", .Button = "NarrativeBtn", .Editions = aeDrafting,
     .Rule = R::OpenerBill, .Window = wtNarrative},
    {.Id = A::CostsBudget, .Name = "aCostsBudget", .Caption = "Costs B&udget", .Hint = "Show the costs budget",
     .Menu = "&Bill", .Icon = "x-office-calendar", .Button = "CostsBudgetBtn", .Rule = R::OpenerBill,
     .Window = wtCostsBudget},
    {.Id = A::BudgetSettings, .Name = "aBudgetSettings", .Caption = "Costs Budget Sett&ings",
     .Hint = "Show the settings of the costs budget", .Menu = "&Bill", .Icon = "", .Button = "BudgetSettingsBtn",
     .Rule = R::OpenerBill, .Window = wtCostsBudgetSettings},
    {.Id = A::FeeEarners, .Name = "aFeeEarners", .Caption = "&Fee Earners", .Hint = "Show the fee earners",
     .Menu = "&Bill", .Icon = "system-users", .Button = "FeeEarnersBtn", .Rule = R::OpenerBill,
     .Window = wtFeeEarners, .SeparatorBefore = true},
    {.Id = A::Categories, .Name = "aCategories", .Caption = "Cate&gories", .Hint = "Show the fee-earner categories",
     .Menu = "&Bill", .BudgetCaption = "&Grades && Rates", .BudgetHint = "Show the grades and their rates",
     .Icon = "", .Button = "CategoriesBtn", .Rule = R::OpenerBill, .Window = wtCategories},
    {.Id = A::Rates, .Name = "aRates", .Caption = "&Rates", .Hint = "Show the bill's rates", .Menu = "&Bill",
     .Icon = "", .Button = "RatesBtn", .Editions = aeDrafting, .Rule = R::OpenerBill, .Window = wtRates},
    {.Id = A::Counsel, .Name = "aCounsel", .Caption = "C&ounsel", .Hint = "Show counsel", .Menu = "&Bill",
     .Icon = "", .Button = "CounselBtn", .Rule = R::OpenerBill, .Window = wtCounsel},
    {.Id = A::Enhancement, .Name = "aEnhancement", .Caption = "En&hancement", .Hint = "Show the enhancements",
     .Menu = "&Bill", .Icon = "", .Button = "EnhancementBtn", .Editions = aeDrafting, .Rule = R::OpenerBill,
     .Window = wtPeriodicEnhancement},
    {.Id = A::Parties, .Name = "aParties", .Caption = "Par&ties", .Hint = "Show the parties", .Menu = "&Bill",
     .Icon = "", .Button = "PartiesBtn", .Editions = aeDrafting, .Rule = R::OpenerBill, .Window = wtParties},
    {.Id = A::SuccessFees, .Name = "aSuccessFees", .Caption = "&Success Fees", .Hint = "Show the success fees",
     .Menu = "&Bill", .Icon = "", .Button = "SuccessFeesBtn", .Editions = aeDrafting, .Rule = R::OpenerBill,
     .Window = wtSuccessFees},
    {.Id = A::Parts, .Name = "aParts", .Caption = "&Parts", .Hint = "Show the parts of the bill", .Menu = "&Bill",
     .Icon = "", .Button = "PartsBtn", .Rule = R::OpenerBill, .Window = wtParts},
    {.Id = A::PendingWork, .Name = "aPendingWork", .Caption = "Pending &Work", .Hint = "Show the pending work",
     .Menu = "&Bill", .Icon = "", .Button = "PendingWorkBtn", .Editions = aeDrafting, .Rule = R::OpenerBill,
     .Window = wtPendingWork},
    {.Id = A::BreakdownSettings, .Name = "aBreakdownSettings", .Caption = "Brea&kdown/Statement/FRC Settings",
     .Hint = "Open the Breakdown Settings window (ctrl + alt + W)", .Menu = "&Bill",
     .BudgetCaption = "&N260 Settings", .BudgetHint = "Show the N260 Settings window (ctrl + alt + W)",
     .Shortcut = "Ctrl+Alt+W", .Rule = R::OpenerBill, .Show = S::IPOrCOP, .Window = wtBreakdownSettings,
     .SeparatorBefore = true},
    {.Id = A::FixedRecoverableCosts, .Name = "aFixedRecoverableCosts", .Caption = "Fi&xed Recoverable Costs",
     .Hint = "Show the fixed recoverable costs of the claim", .Menu = "&Bill", .Editions = aeDrafting,
     .Rule = R::OpenerBill, .Show = S::IPOrCOP, .Window = wtFRC},
    {.Id = A::ReportSettings, .Name = "aReportSettings", .Caption = "R&eport Settings",
     .Hint = "Show the report settings", .Menu = "&Bill", .Rule = R::OpenerBill, .Window = wtReportSettings},
    {.Id = A::JBillSettings, .Name = "aJBillSettings", .Caption = "Electronic Bill Settings",
     .Hint = "Show the Electronic Bill Settings window (ctrl + alt + Z)", .Menu = "&Bill", .Shortcut = "Ctrl+Alt+Z",
     .Editions = aeDrafting, .Rule = R::OpenerBill, .Window = wtJBillSettings},
    {.Id = A::ExportXMLEBill, .Name = "aExportXMLEBill", .Caption = "Export X&ML E Bill...",
     .Hint = "Write the bill as an XML electronic bill", .Menu = "&Bill", .Editions = aeDrafting, .Rule = R::Bill,
     .Handler = &M::aExportXMLEBillExecute},
    {.Id = A::PreviewJBillXLS, .Name = "aPreviewJBillXLS", .Caption = "Pre&view Electronic Bill Spreadsheet",
     .Hint = "Preview the electronic bill as a spreadsheet", .Menu = "&Bill", .Editions = aeDrafting,
     .Rule = R::Bill, .Handler = &M::aPreviewJBillXLSExecute},
    {.Id = A::BillSections, .Name = "aBillSections", .Caption = "Bill Sections", .Hint = "Show the bill's sections",
     .Menu = "&Bill", .Editions = aeDrafting, .Rule = R::OpenerBill, .Window = wtBillSections},
    {.Id = A::AssessmentInstruments, .Name = "aAssessmentInstruments", .Caption = "Assessment Instruments",
     .Hint = "Show the assessment instruments", .Menu = "&Bill", .Editions = aeDrafting, .Rule = R::OpenerBill,
     .Window = wtAssessmentInstruments},
    {.Id = A::Certificates, .Name = "aCertificates", .Caption = "Certific&ates",
     .Hint = "Show the funding certificates", .Menu = "&Bill", .Editions = aeDrafting, .Rule = R::OpenerBill,
     .Window = wtCertificates},
    {.Id = A::CasePlan, .Name = "aCasePlan", .Caption = "Case Plan Settings", .Hint = "Show the case plan settings",
     .Menu = "&Bill", .Editions = aeDrafting, .Rule = R::OpenerBill, .Window = wtCasePlan},
    {.Id = A::Claim1, .Name = "aClaim1", .Caption = "&Legal Aid Claim Settings",
     .Hint = "Show the legal aid claim settings", .Menu = "&Bill", .Editions = aeDrafting, .Rule = R::OpenerBill,
     .Window = wtClaim1},
    {.Id = A::ListOfPartiesRTF, .Name = "aListOfPartiesRTF", .Caption = "Generate List Of Parties",
     .Hint = "Write the list of parties as a document", .Menu = "&Bill", .Editions = aeDrafting, .Rule = R::Bill,
     .SeparatorBefore = true, .Handler = &M::aListOfPartiesRTFExecute},
    {.Id = A::ListOfPartiesPDF, .Name = "aListOfPartiesPDF", .Caption = "Generate List Of Parties (P&DF)",
     .Hint = "Write the list of parties as a PDF", .Menu = "&Bill", .Editions = aeDrafting, .Rule = R::Bill,
     .Handler = &M::aListOfPartiesPDFExecute},
    // Work
    {.Id = A::PartRates, .Name = "aPartRates", .Caption = "Part &Rates", .Hint = "Show the rates of the part",
     .Menu = "&Work", .Icon = "", .Button = "PartRatesBtn", .Editions = aeDrafting, .Rule = R::OpenerBill,
     .Window = wtPartRates},
    {.Id = A::ProcSteps, .Name = "aProcSteps", .Caption = "&Procedural Steps", .Hint = "Show the procedural steps",
     .Menu = "&Work", .Icon = "", .Button = "ProcStepsBtn", .Editions = aeDrafting, .Rule = R::OpenerBill,
     .Window = wtProcSteps},
    {.Id = A::PartyWork, .Name = "aPartyWork", .Caption = "Party &Work", .Hint = "Show the work of the parties",
     .Menu = "&Work", .Icon = "", .Button = "PartyWorkBtn", .Editions = aeDrafting, .Rule = R::OpenerBill,
     .Window = wtPartyWork},
    {.Id = A::Documents, .Name = "aDocuments", .Caption = "&Documents", .Hint = "Show the documents work",
     .Menu = "&Work", .Icon = "", .Button = "DocumentsBtn", .Rule = R::OpenerBill, .Window = wtDocuments,
     .Handler = &M::aDocumentsExecute},
    {.Id = A::TW, .Name = "aTW", .Caption = "&Travel && Waiting", .Hint = "Show the travelling and waiting",
     .Menu = "&Work", .Icon = "", .Button = "TWBtn", .Editions = aeDrafting, .Rule = R::OpenerBill,
     .Window = wtTW},
    {.Id = A::MiscDisbs, .Name = "aMiscDisbs", .Caption = "&Miscellaneous Disbursements",
     .Hint = "Show the miscellaneous disbursements", .Menu = "&Work", .Icon = "", .Button = "MiscDisbsBtn",
     .Rule = R::OpenerBill, .Window = wtMiscDisbs, .Handler = &M::aMiscDisbsExecute},
    {.Id = A::Costs, .Name = "aCosts", .Caption = "&Costs of Assessment", .Hint = "Show the costs of assessment",
     .Menu = "&Work", .Icon = "", .Button = "CostsBtn", .Editions = aeDrafting, .Rule = R::OpenerBill,
     .Window = wtCosts},
    {.Id = A::PartAtts, .Name = "aPartAtts", .Caption = "Part &Attendances", .Hint = "Show all attendances of the part",
     .Menu = "&Work", .Icon = "", .Button = "PartAttsBtn", .Editions = aeDrafting, .Rule = R::OpenerBill,
     .Window = wtPartAtts},
    {.Id = A::PartDisbs, .Name = "aPartDisbs", .Caption = "Part D&isbursements",
     .Hint = "Show all disbursements of the part", .Menu = "&Work", .Icon = "", .Button = "PartDisbsBtn",
     .Editions = aeDrafting, .Rule = R::OpenerBill, .Window = wtPartDisbs},
    // Options
    {.Id = A::LocalSettings, .Name = "aLocalSettings", .Caption = "&Local Settings", .Hint = "Show the local settings",
     .Menu = "&Options", .Icon = "preferences-system", .Button = "LocalSettingsBtn", .Rule = R::Opener,
     .Window = wtLocalSettings},
    {.Id = A::Abbreviations, .Name = "aAbbreviations", .Caption = "&Abbreviations and Legal Aid Codes",
     .Hint = "Show the abbreviations", .Menu = "&Options", .Icon = "accessories-character-map",
     .Button = "AbbreviationsBtn", .Rule = R::Opener, .Window = wtAbbreviations},
    {.Id = A::Presets, .Name = "aPresets", .Caption = "&Presets && Fixed Fees", .Hint = "Show the presets",
     .Menu = "&Options", .Icon = "", .Button = "PresetsBtn", .Rule = R::Opener, .Window = wtPresets},
    {.Id = A::ExportPhrases, .Name = "aExportPhrases", .Caption = "Export P&hrases", .Hint = "Show the export phrases",
     .Menu = "&Options", .Icon = "", .Button = "ExportPhrasesBtn", .Rule = R::Opener, .Window = wtExportPhrases},
    {.Id = A::ExportTemplates, .Name = "aExportTemplates", .Caption = "Export &Templates",
     .Hint = "Show the export templates", .Menu = "&Options", .Icon = "x-office-document-template",
     .Button = "ExportTemplatesBtn", .Rule = R::Opener, .Window = wtExportTemplates},
    {.Id = A::Profiles, .Name = "aProfiles", .Caption = "P&rofiles", .Hint = "Choose the settings profile",
     .Menu = "&Options", .Icon = "system-users", .Button = "ProfilesBtn", .Rule = R::Opener, .Window = wtProfiles},
    {.Id = A::ToolbarSettings, .Name = "aToolbarSettings", .Caption = "Tool&bars", .Hint = "Arrange the toolbars",
     .Menu = "&Options", .Icon = "preferences-desktop", .Button = "ToolBarBtn", .Rule = R::Opener,
     .Window = wtToolbarSettings},
    // Tools
    {.Id = A::SearchAndReplace, .Name = "aSearchAndReplace", .Caption = "&Search and Replace",
     .Hint = "Search the file for a text", .Menu = "&Tools", .Icon = "edit-find-replace",
     .Button = "SearchAndReplaceBtn", .Rule = R::Opener, .Window = wtSearch},
    {.Id = A::SearchDrawAttention, .Name = "aSearchForDrawAttention", .Caption = "Search for Draw Attention",
     .Hint = "List the items marked for attention", .Menu = "&Tools", .Rule = R::OpenerBill, .Window = wtSearchDA},
    {.Id = A::BlankTimeSearch, .Name = "aBlankTimeSearch", .Caption = "Blank Time Search",
     .Hint = "Find attendances without time", .Menu = "&Tools", .Icon = "", .Button = "BlankTimeSearchBtn",
     .Rule = R::Bill, .SeparatorBefore = true, .Handler = &M::aBlankTimeSearchExecute},
    {.Id = A::BlankDisbsSearch, .Name = "aBlankDisbsSearch", .Caption = "Blank Disbursements Search",
     .Hint = "Find disbursements without an amount", .Menu = "&Tools", .Icon = "", .Button = "BlankDisbsSearchBtn",
     .Rule = R::Bill, .Handler = &M::aBlankDisbsSearchExecute},
    {.Id = A::EstimatedTimeSearch, .Name = "aEstimatedTimeSearch", .Caption = "Estimated Time Search",
     .Hint = "Find estimated attendances", .Menu = "&Tools", .Icon = "", .Button = "EstimatedTimeSearchBtn",
     .Rule = R::Bill, .Handler = &M::aEstimatedTimeSearchExecute},
    {.Id = A::ExcludedAttsSearch, .Name = "aExcludedAttsSearch", .Caption = "Excluded Attendances Search",
     .Hint = "Find excluded attendances", .Menu = "&Tools", .Icon = "", .Button = "ExcludedAttsSearchBtn",
     .Rule = R::Bill, .Handler = &M::aExcludedAttsSearchExecute},
    {.Id = A::ExcludedDisbsSearch, .Name = "aExcludedDisbsSearch", .Caption = "Excluded Disbursements Search",
     .Hint = "Find excluded disbursements", .Menu = "&Tools", .Icon = "", .Button = "ExcludedDisbsSearchBtn",
     .Rule = R::Bill, .Handler = &M::aExcludedDisbsSearchExecute},
    {.Id = A::UnassignedPhaseAttsSearch, .Name = "aUnassignedPhaseAttsSearch",
     .Caption = "Unassigned Phase Attendances Search", .Hint = "Find attendances without a phase", .Menu = "&Tools",
     .Icon = "", .Button = "UnassignedPhaseAttsSearchBtn", .Rule = R::Bill, .Handler = &M::aUnassignedPhaseAttsSearchExecute},
    {.Id = A::UnassignedPhaseDisbsSearch, .Name = "aUnassignedPhaseDisbsSearch",
     .Caption = "Unassigned Phase Disbursements Search", .Hint = "Find disbursements without a phase",
     .Menu = "&Tools", .Icon = "", .Button = "UnassignedPhaseDisbsSearchBtn", .Rule = R::Bill, .Handler = &M::aUnassignedPhaseDisbsSearchExecute},
    {.Id = A::UnassignedTaskAttsSearch, .Name = "aUnassignedTaskAttsSearch",
     .Caption = "Unassigned Task Attendances Search", .Hint = "Find attendances without a task", .Menu = "&Tools",
     .Icon = "", .Button = "UnassignedTaskAttsSearchBtn", .Rule = R::Bill, .Handler = &M::aUnassignedTaskAttsSearchExecute},
    {.Id = A::UnassignedTaskDisbsSearch, .Name = "aUnassignedTaskDisbsSearch",
     .Caption = "Unassigned Task Disbursements Search", .Hint = "Find disbursements without a task",
     .Menu = "&Tools", .Icon = "", .Button = "UnassignedTaskDisbsSearchBtn", .Rule = R::Bill, .Handler = &M::aUnassignedTaskDisbsSearchExecute},
    {.Id = A::UnassignedActivityAttsSearch, .Name = "aUnassignedActivityAttsSearch",
     .Caption = "Unassigned Activity Attendances Search", .Hint = "Find attendances without an activity",
     .Menu = "&Tools", .Icon = "", .Button = "UnassignedActivityAttsSearchbtn", .Rule = R::Bill, .Handler = &M::aUnassignedActivityAttsSearchExecute},
    {.Id = A::UnassignedActivityDisbsSearch, .Name = "aUnassignedActivityDisbsSearch",
     .Caption = "Unassigned Activity Disbursements Search", .Hint = "Find disbursements without an activity",
     .Menu = "&Tools", .Icon = "", .Button = "UnassignedActivityDisbsSearchBtn", .Rule = R::Bill, .Handler = &M::aUnassignedActivityDisbsSearchExecute},
    {.Id = A::VerifyCounselSearch, .Name = "aVerifyCounselSearch", .Caption = "Verify Counsel Search",
     .Hint = "Check the work assigned to counsel", .Menu = "&Tools", .Icon = "", .Button = "VerifyCounselSearchBtn",
     .Editions = aeDrafting, .Rule = R::Bill, .Handler = &M::aVerifyCounselSearchExecute},
    {.Id = A::SortAtts, .Name = "aSortAtts", .Caption = "Sort Work by Date", .Hint = "Sort the work by date",
     .Menu = "&Tools", .Icon = "view-refresh", .Button = "SortAttsBtn", .Rule = R::Later, .SeparatorBefore = true},
    {.Id = A::MarkEstimatedAsExcluded, .Name = "aMarkEstimatedAsExcluded", .Caption = "Mark Estimated as Excluded",
     .Hint = "Exclude every estimated item of the bill", .Menu = "&Tools", .Rule = R::Bill,
     .Handler = &M::aMarkEstimatedAsExcludedExecute},
    {.Id = A::MarkDisbsAssessed, .Name = "aMarkDisbsAssessed", .Caption = "Mark Disbursements Assessed As Drawn",
     .Hint = "Set the assessed amounts of the disbursements to the amounts claimed", .Menu = "&Tools", .Icon = "",
     .Button = "MarkDisbsAssessedBtn", .Editions = aeDrafting, .Rule = R::Bill,
     .Handler = &M::aMarkDisbsAssessedExecute},
    {.Id = A::FixUSDates, .Name = "aFixUSDates", .Caption = "Fix US Dates",
     .Hint = "Turn round the month-first dates of the pending attendances", .Menu = "&Tools", .Rule = R::Bill,
     .Handler = &M::aFixUSDatesExecute},
    {.Id = A::SpellCheck, .Name = "aCheckSpelling", .Caption = "Check S&pelling", .Hint = "Check the spelling",
     .Menu = "&Tools", .Icon = "", .Button = "SpellCheckBtn", .Handler = &M::aCheckSpellingExecute},
    {.Id = A::TimeRec, .Name = "aTimeRecording", .Caption = "Time &Recording", .Hint = "Show the time recording",
     .Menu = "&Tools", .Shortcut = "Ctrl+Alt+T", .Icon = "appointment-new", .Button = "TimeRecBtn",
     .Rule = R::Opener, .Window = wtTimeRecording, .SeparatorBefore = true},
    {.Id = A::Calc, .Name = "aCalc", .Caption = "&Calculator", .Hint = "Open a calculator", .Menu = "&Tools",
     .Icon = "accessories-calculator", .Button = "CalcBtn", .Rule = R::Later},
    {.Id = A::BackupSettings, .Name = "aBackupSettings", .Caption = "&Backup Settings",
     .Hint = "Keep a copy of the settings", .Menu = "&Tools", .Icon = "", .Button = "BackupSettingsBtn",
     .Rule = R::Later},
    // The outside totals processor
    {.Id = A::TarnwickSend, .Name = "aTarnwickSend", .Caption = "Send Last Exported Costs Totals to Processor",
     .Hint = "Copy the totals files of the last export to the processor's folders", .Menu = "Tar&nwick",
     .Editions = aeDrafting, .Show = S::Tarnwick, .Handler = &M::aTarnwickSendExecute},
    // Debug
    {.Id = A::WorkAssignmentCheck, .Name = "aWorkAssignmentCheck", .Caption = "Work Assignment Check",
     .Hint = "Show the bill's work assignments", .Menu = "&Debug", .Rule = R::Bill,
     .Handler = &M::aWorkAssignmentCheckExecute},
    {.Id = A::CheckIDs, .Name = "aCheckIDs", .Caption = "Check IDs", .Hint = "Check the IDs of the file's items",
     .Menu = "&Debug", .Handler = &M::aCheckIDsExecute},
    // Help
    {.Id = A::Help, .Name = "aHelp", .Caption = "&Help", .Hint = "Show the help", .Menu = "&Help",
     .Icon = "help-browser", .Button = "HelpBtn", .Rule = R::Later},
    {.Id = A::UserGuide, .Name = "aUserGuide", .Caption = "&User Guide", .Hint = "Show the user guide",
     .Menu = "&Help", .Icon = "x-office-presentation", .Button = "UserGuideBtn", .Rule = R::Later},
    {.Id = A::TipOfTheDay, .Name = "aTipOfTheDay", .Caption = "&Tip of the Day", .Hint = "Show a tip",
     .Menu = "&Help", .Icon = "dialog-information", .Button = "TipOfTheDayBtn", .Rule = R::Later},
    {.Id = A::CheckForUpdates, .Name = "aCheckForUpdates", .Caption = "Check for Up&dates",
     .Hint = "Look for a newer version", .Menu = "&Help", .Icon = "system-software-update",
     .Button = "CheckForUpdatesBtn", .Rule = R::Later, .SeparatorBefore = true},
    {.Id = A::ConfigureUpdates, .Name = "aConfigureUpdates", .Caption = "&Configure Updates",
     .Hint = "Set when to look for updates", .Menu = "&Help", .Icon = "update-manager",
     .Button = "ConfigureUpdatesBtn", .Rule = R::Later},
    {.Id = A::EmailSupport, .Name = "aEmailSupport", .Caption = "&E-mail Support", .Hint = "Write to support",
     .Menu = "&Help", .Icon = "internet-mail", .Button = "EmailSupportBtn", .Rule = R::Later},
    {.Id = A::SupportHomePage, .Name = "aSupportHomePage", .Caption = "&Support Home Page",
     .Hint = "Open the support pages", .Menu = "&Help", .Icon = "internet-web-browser",
     .Button = "SupportHomePageBtn", .Rule = R::Later},
    {.Id = A::HomePage, .Name = "aHomePage", .Caption = "Home Pa&ge", .Hint = "Open the program's home page",
     .Menu = "&Help", .Icon = "go-home", .Button = "HomePageBtn", .Rule = R::Later},
    {.Id = A::About, .Name = "aAbout", .Caption = "&About", .Hint = "About the program", .Menu = "&Help",
     .Icon = "", .Button = "AboutBtn", .SeparatorBefore = true, .Handler = &M::aAboutExecute},
};
// clang-format on

// The toolbars' buttons in the order they are laid out.
struct TToolbarButtons
{
    // Matched by exact text in ToolbarButtons and handed out by MainToolbarNames, so both sides
    // use this one spelling.
    const char* Toolbar;
    // The size is that of the longest bar, MainToolsBar with 19 ids. A bar with a twentieth button
    // needs a larger array before it compiles.
    std::array<A, 19> Buttons;
    // How many ids of Buttons are in use. A shorter bar leaves the rest of the array
    // value-initialised, and such a slot holds the id with value 0, not an empty mark. MainWorkBar
    // lists 9 ids, so its last 10 slots mean nothing and the loop in ToolbarButtons must stop at
    // 9. The number has to be changed together with the list: too low drops the last buttons, too
    // high adds the button of id 0.
    int Count;
};

// The order of the rows is the order of the toolbars, and the order inside a row is the order of
// its buttons. It is independent of the order in ActionRows: History stands sixth on MainFileBar
// but well after the export commands in the File menu rows.
const TToolbarButtons ToolbarRows[] = {
    {"MainFileBar",
     {A::New, A::Open, A::ReOpen, A::Save, A::SaveAs, A::History, A::NewFromTemplate, A::SaveAsTemplate, A::Export,
      A::Preview, A::ImportXML, A::OutputXML, A::ScratchPad, A::InstructingSolicitor, A::ViewTotals, A::Exit},
     16},
    {"MainBillBar",
     {A::Bills, A::CaseDetails, A::CaseDetailsBudget, A::BudgetSettings, A::Narrative, A::CostsBudget,
      A::FeeEarners, A::Categories, A::Rates, A::Counsel, A::Enhancement, A::Parties, A::SuccessFees, A::Parts,
      A::PendingWork},
     15},
    {"MainWorkBar",
     {A::PartRates, A::ProcSteps, A::PartyWork, A::Documents, A::TW, A::MiscDisbs, A::Costs, A::PartAtts,
      A::PartDisbs},
     9},
    {"MainOptionsBar",
     {A::LocalSettings, A::Abbreviations, A::Presets, A::ExportPhrases, A::ExportTemplates, A::Profiles,
      A::ToolbarSettings},
     7},
    {"MainToolsBar",
     {A::SearchAndReplace, A::BlankTimeSearch, A::BlankDisbsSearch, A::EstimatedTimeSearch, A::ExcludedAttsSearch,
      A::ExcludedDisbsSearch, A::UnassignedPhaseAttsSearch, A::UnassignedPhaseDisbsSearch,
      A::UnassignedTaskAttsSearch, A::UnassignedTaskDisbsSearch, A::UnassignedActivityAttsSearch,
      A::UnassignedActivityDisbsSearch, A::SortAtts, A::MarkDisbsAssessed, A::SpellCheck, A::VerifyCounselSearch,
      A::TimeRec, A::Calc, A::BackupSettings},
     19},
    {"MainHelpBar",
     {A::Help, A::UserGuide, A::TipOfTheDay, A::CheckForUpdates, A::ConfigureUpdates, A::EmailSupport,
      A::SupportHomePage, A::HomePage, A::About},
     9},
};

// The rows by id, made once.
const std::array<const TActionRow*, static_cast<size_t>(A::Count)>& RowsById()
{
    // A function-local static, so the index is built on the first call and reused after that. It
    // stores pointers into ActionRows, which stay valid because that table is a constant that
    // lives as long as the program.
    static const auto Rows = [] {
        // The braces set all entries to null first. An id below Count that has no row keeps its
        // null entry, and if two rows shared an id the later one would win.
        std::array<const TActionRow*, static_cast<size_t>(A::Count)> Result{};
        for (const TActionRow& Row : ActionRows)
            Result[static_cast<size_t>(Row.Id)] = &Row;
        return Result;
    }();
    return Rows;
}

// A row may leave a text unset; a null pointer then gives a null QString, which counts as empty,
// instead of being passed on for conversion. The table's texts are read as UTF-8.
QString Text(const char* Value) { return Value ? QString::fromUtf8(Value) : QString(); }

// The outside totals processor's machine key names its folders.
bool TarnwickInstalled()
{
    // Only tests whether the key can be opened for reading; no value is read here. UpdateActions
    // uses the answer to show or hide the rows with the Tarnwick condition.
    kr::TRegistry Reg(kr::TRegistryRoot::LocalMachine);
    return Reg.OpenKeyReadOnly(QStringLiteral("\\Software\\Karvell\\Tarnwick"));
}

// A key sequence for a virtual-key code and the modifier state.
QKeySequence SequenceOf(int Key, int ShiftState)
{
    // Zero means the virtual key has no Qt counterpart. The result is then an empty sequence,
    // which ProcessShortcut takes as "no command".
    const int QtKey = kr::QtKeyFromVirtualKey(Key);
    if (QtKey == 0)
        return {};
    // The left and right Shift and Ctrl keys have flags of their own in the state but one modifier
    // in Qt, so either side sets it. For the S key with ssRightCtrl and ssShift the result is
    // Ctrl+Shift+S, which equals the sequence the table gives to Save As.
    Qt::KeyboardModifiers Mods;
    if (ShiftState & (kr::ssShift | kr::ssRightShift))
        Mods |= Qt::ShiftModifier;
    if (ShiftState & (kr::ssCtrl | kr::ssRightCtrl))
        Mods |= Qt::ControlModifier;
    if (ShiftState & kr::ssAlt)
        Mods |= Qt::AltModifier;
    // Modifiers and key are joined into a single chord, the form that a table text such as
    // "Ctrl+Alt+W" has after parsing, so the two can be compared with ==.
    return QKeySequence(QKeyCombination(Mods, static_cast<Qt::Key>(QtKey)));
}

} // namespace

namespace kr {

// A view of the constant table, not a copy, in table order. It remains valid for the whole run,
// and pointers to its rows may be kept.
std::span<const TActionRow> ActionTable() { return ActionRows; }

// Looks the row up by index in constant time. The id must be below Count and have a row in
// ActionRows, because the entry is dereferenced without a test.
const TActionRow& ActionRow(TActionId Id) { return *RowsById()[static_cast<size_t>(Id)]; }

// The menus from left to right. The texts must equal the Menu texts of the rows character for
// character, ampersand included, for a comparison between the two to match. A row with a new Menu
// text therefore needs an entry here too. ActionIcon uses the same texts as keys for its tile
// colours.
QStringList ActionMenus()
{
    return {QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&Bill"), QStringLiteral("&Work"),
            QStringLiteral("&Options"), QStringLiteral("&Tools"), QStringLiteral("Tar&nwick"),
            QStringLiteral("&Debug"), QStringLiteral("&Help")};
}

// The toolbar names in the order of ToolbarRows. Each of them is a valid argument for
// ToolbarButtons.
QStringList MainToolbarNames()
{
    QStringList Names;
    for (const TToolbarButtons& Bar : ToolbarRows)
        Names << QString::fromLatin1(Bar.Toolbar);
    return Names;
}

// Gives the button names of one toolbar in layout order. The toolbar is found by a case-sensitive
// comparison, and an unknown name gives an empty list rather than an error. The names come from
// the Button field of the rows, not from the ids, and the two can differ: History on MainFileBar
// yields "UserEditBtn", and CaseDetails on MainBillBar yields "CaseDetailsDropBtn".
QStringList ToolbarButtons(const QString& Toolbar)
{
    QStringList Names;
    for (const TToolbarButtons& Bar : ToolbarRows)
        if (Toolbar == QLatin1String(Bar.Toolbar))
            for (int I = 0; I < Bar.Count; ++I)
                Names << Text(ActionRow(Bar.Buttons[static_cast<size_t>(I)]).Button);
    return Names;
}

// Maps the size setting to pixels: 0 gives 16, 2 gives 32, and 1 as well as any value out of range
// gives the middle size of 24, so a bad setting still leaves usable buttons.
int ToolbarIconPixels(int IconSize)
{
    switch (IconSize) {
    case 0:
        return 16;
    case 2:
        return 32;
    default:
        return 24;
    }
}

// Has to run before a TActionList is built. The constructor asks ActionIcon for each picture once,
// and ActionIcon decides at that moment between the theme's picture and a drawn tile. An action
// that got a tile keeps it even if the theme can be found later. The application object must exist
// as well, since the program's directory is asked of it.
void InstallIconTheme()
{
    // The installed theme first, then one beside the program (a private
    // install).
    QStringList Paths = QIcon::themeSearchPaths();
    // Relative to the directory of the executable: for a program in /opt/app/bin this is
    // /opt/app/bin/../share/icons. The path is not normalised, so the check for duplicates below
    // compares it in just this form.
    const QString Beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/icons"));
    for (const QString& Path : {QStringLiteral("/usr/share/icons"), Beside})
        if (!Paths.contains(Path))
            Paths << Path;
    // The paths Qt already had keep their places in front and the two extra ones are appended if
    // absent. Calling the function again therefore does not make the list grow.
    QIcon::setThemeSearchPaths(Paths);
    QIcon::setThemeName(QStringLiteral("Tango"));
}

// Tries the icon theme first and otherwise draws a tile, so an action gets a picture even where no
// theme is installed. Size matters only for the tile, and there only when it differs from 16, 24
// and 32. Drawing needs pixmaps, so a GUI application object must exist before the call.
QIcon ActionIcon(const TActionRow& Row, int Size)
{
    // An unset icon and an empty one are treated alike: both go straight to the tile. A name that
    // the theme does not know yields a null icon and ends there too.
    if (Row.Icon && *Row.Icon) {
        QIcon Themed = QIcon::fromTheme(QString::fromLatin1(Row.Icon));
        if (!Themed.isNull())
            return Themed;
    }
    // No fitting picture: the initials of the caption on a tile whose colour
    // follows the menu, so buttons of one toolbar look alike.
    QString Initials;
    // The ampersands go first, as they are mnemonic marks or an escaped "&" and not part of the
    // words. "&Travel && Waiting" becomes two words with two spaces between them, the empty part
    // is skipped, and the result is "TW". A word that does not start with a letter adds nothing,
    // and collecting stops at two letters, so "Costs Budget Sett&ings" gives "CB" and "&Rates"
    // gives just "R".
    for (const QString& Word : Text(Row.Caption).remove(QLatin1Char('&')).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (Word.front().isLetter() && Initials.size() < 2)
            Initials += Word.front().toUpper();
    // Made once and keyed by the Menu text with its ampersand. Menus without an entry, such as
    // "&Edit" or "&Debug", get the grey given as the default value in setBrush below.
    static const QHash<QString, QColor> Colours = {
        {QStringLiteral("&File"), QColor(52, 101, 164)},   {QStringLiteral("&Bill"), QColor(78, 154, 6)},
        {QStringLiteral("&Work"), QColor(206, 92, 0)},     {QStringLiteral("&Options"), QColor(117, 80, 123)},
        {QStringLiteral("&Tools"), QColor(143, 89, 2)},    {QStringLiteral("&Help"), QColor(32, 74, 135)},
    };
    QIcon Icon;
    // One tile is drawn for each common toolbar size, so that the icon has a sharp picture at 16,
    // 24 and 32 pixels instead of scaling a single one.
    for (const int Pixels : {16, 24, 32, Size}) {
        QPixmap Tile(Pixels, Pixels);
        // A new pixmap has undefined content. Filling it first keeps the corners outside the
        // rounded rectangle transparent.
        Tile.fill(Qt::transparent);
        QPainter Paint(&Tile);
        Paint.setRenderHint(QPainter::Antialiasing);
        Paint.setBrush(Colours.value(Text(Row.Menu), QColor(85, 87, 83)));
        Paint.setPen(Qt::NoPen);
        // The half-pixel inset on each side keeps the smoothed edge inside the pixmap. The corner
        // radius grows with the tile: 4.8 at 24 pixels, 6.4 at 32.
        Paint.drawRoundedRect(QRectF(0.5, 0.5, Pixels - 1.0, Pixels - 1.0), Pixels / 5.0, Pixels / 5.0);
        QFont Font = Paint.font();
        Font.setBold(true);
        // Two letters get two fifths of the tile and one letter three fifths, in whole pixels. At
        // 24 pixels that is 9 for "TW" and 14 for "R"; at 16 pixels it is 6 and 9. The floor of 6
        // takes effect only for tiles smaller than 15 pixels, where the letters could no longer be
        // read.
        Font.setPixelSize(std::max(6, Pixels * (Initials.size() > 1 ? 2 : 3) / 5));
        Paint.setFont(Font);
        Paint.setPen(Qt::white);
        Paint.drawText(Tile.rect(), Qt::AlignCenter, Initials);
        // The painter is closed before the tile is copied into the icon, because a pixmap should
        // not be copied while a painter is still active on it.
        Paint.end();
        Icon.addPixmap(Tile);
    }
    return Icon;
}

} // namespace kr

// TActionList -------------------------------------------------------------------

TActionList::TActionList(TMainForm& Form, bool BudgetEdition)
    : FForm(Form), FBudgetEdition(BudgetEdition)
{
    // The edition is fixed for the life of the list: captions and hints are chosen in this loop
    // and not touched by UpdateActions, which changes visibility and enabled state alone.
    for (const TActionRow& Row : ActionRows) {
        // The form is the parent and so owns the actions and deletes them. FActions holds plain
        // pointers to them.
        auto* Action = new QAction(&Form);
        Action->setObjectName(Text(Row.Name));
        // Caption and hint are replaced independently, each only if the row has a budget text of
        // its own. In the budgeting edition Categories reads "&Grades && Rates", while a row
        // without budget texts keeps its normal ones.
        const bool Budget = FBudgetEdition && Row.BudgetCaption;
        Action->setText(Budget ? Text(Row.BudgetCaption) : Text(Row.Caption));
        const QString Hint = FBudgetEdition && Row.BudgetHint ? Text(Row.BudgetHint) : Text(Row.Hint);
        Action->setToolTip(Hint);
        Action->setStatusTip(Hint);
        // The first character is read without a null test, so a row without a shortcut must hold
        // an empty string and not a null pointer. PortableText makes "Ctrl+S" parse the same way
        // whatever the language of the desktop.
        if (*Row.Shortcut)
            Action->setShortcut(QKeySequence(QString::fromLatin1(Row.Shortcut), QKeySequence::PortableText));
        Action->setIcon(kr::ActionIcon(Row, 24));
        // The same number that serves as the key in FActions, so code that is handed just the
        // QAction can find its way back to the row.
        Action->setData(static_cast<int>(Row.Id));
        // The lambda outlives this loop, so it keeps a pointer to the row in the constant table.
        // With this list as the context object, Qt drops the connection when the list is
        // destroyed, even if the form's actions live on.
        const TActionRow* Held = &Row;
        connect(Action, &QAction::triggered, this, [this, Held] { Run(*Held); });
        FActions.insert(static_cast<int>(Row.Id), Action);
    }
    // Comes after the loop because UpdateActions looks up and dereferences the action of every
    // row. It also reads Current, which therefore has to be usable before the list is constructed.
    // The form's hub may still be null at this point; the actions then start out disabled.
    UpdateActions();
}

// Searches by object name, which is the Name of the row, with exact case. The name does not always
// follow the id: SpellCheck is found as "aCheckSpelling" and TimeRec as "aTimeRecording". Returns
// null if no action has the name.
QAction* TActionList::FindByName(const QString& Name) const
{
    for (QAction* Action : FActions)
        if (Action->objectName() == Name)
            return Action;
    return nullptr;
}

// Works out the visibility and enabled state of all actions anew from the hub, the current bill,
// the edit history and the registry, keeping nothing from the previous pass. Run calls it after a
// command and ProcessShortcut before one. Code that changes this state in some other way must call
// it itself, or menus and buttons show the old state until then.
void TActionList::UpdateActions()
{
    TUI* Hub = FForm.Hub();
    const TBill* Bill = Current->Bill();
    // Asked once per pass and not per row, since it opens a registry key.
    const bool Tarnwick = TarnwickInstalled();
    // A single bit, tested against the mask in Row.Editions. A row marked aeDrafting is hidden in
    // the budgeting edition whatever its other conditions say.
    const uint8_t Edition = FBudgetEdition ? aeBudgeting : aeDrafting;
    for (const TActionRow& Row : ActionRows) {
        QAction* Action = FActions.value(static_cast<int>(Row.Id));
        bool Shown = (Row.Editions & Edition) != 0;
        // The conditions can only narrow what the edition allows: each case combines its test with
        // the value of Shown so far, so none of them brings back a row hidden by its edition. Each
        // test also guards against a null hub or bill before using it.
        switch (Row.Show) {
        case TActionShow::Always:
            break;
        case TActionShow::BasicBill:
            Shown = Shown && Hub && Hub->BasicBill();
            break;
        case TActionShow::IPOrCOP:
            // Only where the bill shows inter partes or Court of Protection
            // costs (no bill: shown, disabled).
            Shown = Shown && (!Bill || Bill->ShowCLSIP() == btAll || Bill->ShowCLSIP() == btIP ||
                              Bill->ShowCLSIP() == btCOP);
            break;
        case TActionShow::Tarnwick:
            Shown = Shown && Tarnwick;
            break;
        }
        // Without a hub no rule can enable an action, not even Always. The opener rules below
        // replace this value instead of adding to it, which is sound because HasOpener is already
        // false when there is no hub.
        bool Enabled = Hub != nullptr;
        // Asked for all rows but used by the two opener rules alone. It lets an action stay grey
        // as long as the hub knows no way to open the row's window.
        const bool HasOpener = Hub && Hub->HasOpener(Row.Window);
        switch (Row.Rule) {
        case TActionRule::Always:
            break;
        case TActionRule::Bill:
            Enabled = Enabled && Bill;
            break;
        case TActionRule::Opener:
            Enabled = HasOpener;
            break;
        // Needs both a way to open the window and a current bill, as the window shows data of that
        // bill. File-wide windows such as the history use the Opener rule and work without a bill.
        case TActionRule::OpenerBill:
            Enabled = HasOpener && Bill;
            break;
        // Undo and Redo read LastUserEditIndex as the number of edits already undone, counted back
        // from the newest. With 3 edits and index 1, both are enabled: 3 > 1 and 1 > 0. With index
        // 3 nothing is left to undo, with index 0 nothing can be redone, and an empty history
        // disables both. The hub test comes first, so Karvell is not touched while there is no
        // hub.
        case TActionRule::Undo:
            Enabled = Enabled && Karvell->UserEdits().Count() > Karvell->LastUserEditIndex();
            break;
        case TActionRule::Redo:
            Enabled = Enabled && Karvell->LastUserEditIndex() > 0;
            break;
        case TActionRule::Later:
            Enabled = false;
            break;
        }
        // The two states are set separately, so a command can be visible but grey. That is what
        // happens to the breakdown settings with no bill open: its Show condition passes and its
        // rule fails.
        Action->setVisible(Shown);
        Action->setEnabled(Enabled);
    }
}

// The slot behind the triggered signal, and so the one place where a command is carried out,
// whether it came from a menu, a button, a key or Execute. It does not test the rules again; it
// relies on the action having been enabled.
void TActionList::Run(const TActionRow& Row)
{
    // The command boundary: a failure of the program's own is shown and the
    // program goes on; anything else is a fault the crash handler reports.
    try {
        // A handler takes precedence over a window. Documents and MiscDisbs have both: their
        // handler runs, and their window serves only the OpenerBill rule in UpdateActions. A row
        // with a window alone is opened through the hub, and the message appears if there is no
        // hub or OpenWindow returns false. A row with neither does nothing but refresh the states.
        if (Row.Handler)
            (FForm.*Row.Handler)();
        else if (Row.Window != wtNone && (!FForm.Hub() || !FForm.Hub()->OpenWindow(Row.Window)))
            Prompt().ShowMessage(QStringLiteral("This window is not available."), TPromptKind::Information);
    } catch (const EkrException& E) {
        Prompt().ShowMessage(E.Message(), TPromptKind::Error);
    }
    // Reached after success and after a failure shown above, because a command that stopped
    // halfway may still have changed the bill or the history. An exception of another type leaves
    // the method before this line, so the states are then not refreshed.
    UpdateActions();
}

// Runs a command as if the user had chosen it. It goes by the states from the last UpdateActions
// and does not refresh them first, which ProcessShortcut does for itself. True means that the
// action was triggered, not that the command succeeded: Run shows a failure to the user and does
// not pass it back.
bool TActionList::Execute(TActionId Id)
{
    // The "this->" is needed: the local variable has the same name as the method and already hides
    // it within its own initialiser.
    QAction* Action = this->Action(Id);
    // Qt's trigger() does nothing on a disabled action and reports nothing, so the test is made
    // here to give the caller a truthful false.
    if (!Action || !Action->isEnabled() || !Action->isVisible())
        return false;
    Action->trigger();
    return true;
}

// Translates a key press into a command for callers that get raw virtual keys. False means that
// nothing was run, either because no command has the keys or because the command is hidden or
// disabled at present, so the caller can treat the key as unused.
bool TActionList::ProcessShortcut(int Key, int ShiftState)
{
    // Built once and compared with all actions. An unmapped key ends the search here.
    const QKeySequence Sequence = SequenceOf(Key, ShiftState);
    if (Sequence.isEmpty())
        return false;
    for (const TActionRow& Row : ActionRows) {
        QAction* Action = FActions.value(static_cast<int>(Row.Id));
        // Compares with the shortcut the action holds now and not with the table text, so a
        // shortcut changed on the QAction later is honoured. Actions without a shortcut are
        // skipped.
        if (Action->shortcut().isEmpty() || Action->shortcut() != Sequence)
            continue;
        // The bill or the history may have changed since the last command, so the states are
        // brought up to date before Execute tests them. Otherwise Ctrl+Z, for example, could be
        // refused although an edit has just been made.
        UpdateActions();
        // The first row in table order with the sequence decides. If its action is disabled the
        // result is false and the search does not go on, so two rows should not share a shortcut.
        return Execute(Row.Id);
    }
    return false;
}

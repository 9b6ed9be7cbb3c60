// The program's commands, declared once: one table row per command with its
// caption, hint, menu, shortcut, icon, toolbar button, editions, enabling
// rule and handler. The menus, the toolbars and the program-wide shortcut
// keys of every window are all built from it, so a command is spelt in one
// place.
//
// A command whose window belongs to a later part of the program opens
// through the hub's opener table and is disabled while no opener is
// registered; the commands the program does not offer yet (updates, help,
// support mail, spelling) are shown disabled.
#pragma once

#include "core/framework/windowtypes.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <cstdint>
#include <span>

class QAction;
class QIcon;
class TMainForm;

enum class TActionId : int {
    // The file toolbar
    New, Open, ReOpen, Save, SaveAs, History, NewFromTemplate, SaveAsTemplate, Export, Preview, ImportXML,
    OutputXML, ScratchPad, InstructingSolicitor, ViewTotals, Exit,
    // The bill toolbar
    Bills, CaseDetails, CaseDetailsBudget, BudgetSettings, Narrative, CostsBudget, FeeEarners, Categories, Rates,
    Counsel, Enhancement, Parties, SuccessFees, Parts, PendingWork,
    // The work toolbar
    PartRates, ProcSteps, PartyWork, Documents, TW, MiscDisbs, Costs, PartAtts, PartDisbs,
    // The options toolbar
    LocalSettings, Abbreviations, Presets, ExportPhrases, ExportTemplates, Profiles, ToolbarSettings,
    // The tools toolbar
    SearchAndReplace, BlankTimeSearch, BlankDisbsSearch, EstimatedTimeSearch, ExcludedAttsSearch, ExcludedDisbsSearch,
    UnassignedPhaseAttsSearch, UnassignedPhaseDisbsSearch, UnassignedTaskAttsSearch, UnassignedTaskDisbsSearch,
    UnassignedActivityAttsSearch, UnassignedActivityDisbsSearch, SortAtts, MarkDisbsAssessed, SpellCheck,
    VerifyCounselSearch, TimeRec, Calc, BackupSettings,
    // The help toolbar
    Help, UserGuide, TipOfTheDay, CheckForUpdates, ConfigureUpdates, EmailSupport, SupportHomePage, HomePage, About,
    // Menu commands without a button
    Undo, Redo, CreateBasicBill, FixUSDates, ListOfPartiesRTF, ListOfPartiesPDF, MarkEstimatedAsExcluded,
    BreakdownSettings, ReportSettings, AssessmentInstruments, RedactFile, JBillSettings, ExportXMLEBill, PreviewJBillXLS, BillSections, Certificates,
    CasePlan, Claim1, SearchDrawAttention, TarnwickSend, WorkAssignmentCheck, CheckIDs,
    FixedRecoverableCosts,
    Count
};

// The editions a command is offered in.
enum TActionEditions : uint8_t { aeDrafting = 1, aeBudgeting = 2, aeBoth = 3 };

// When a command may run.
enum class TActionRule : uint8_t {
    Always,
    Bill,        // a bill is open
    Opener,      // its window's opener is registered
    OpenerBill,  // both
    Undo,        // the journal has an entry to undo
    Redo,        // ... or one to redo
    Later,       // not offered yet: always disabled
};

// When a command is shown at all (beside its editions).
enum class TActionShow : uint8_t {
    Always,
    BasicBill,   // the command line's "/BASICBILL"
    IPOrCOP,     // the bill shows inter partes or Court of Protection costs
    Tarnwick,    // the outside totals processor is installed
};

struct TActionRow
{
    TActionId Id;
    const char* Name;                    // the action's object name ("aNew")
    const char* Caption;                 // menu text, with its accelerator
    const char* Hint;
    const char* Menu;                    // the menu it is listed in
    const char* BudgetCaption = nullptr; // the budgeting edition's text; null: the same
    const char* BudgetHint = nullptr;    // null: the same
    const char* Shortcut = "";           // portable key sequence text; empty: none
    const char* Icon = "";               // icon theme name; empty: a drawn one
    const char* Button = nullptr;        // the toolbar button's name; null: none
    uint8_t Editions = aeBoth;
    TActionRule Rule = TActionRule::Always;
    TActionShow Show = TActionShow::Always;
    TkrWindowType Window = wtNone;       // the window an opener command opens
    bool SeparatorBefore = false;
    // Null for an opener command (Window) or one not offered yet.
    void (TMainForm::*Handler)() = nullptr;
};

namespace kr {

// Every row, in menu order.
std::span<const TActionRow> ActionTable();
const TActionRow& ActionRow(TActionId Id);
// The menus in the order of the menu bar.
QStringList ActionMenus();
// The six toolbars and their buttons in the order they are laid out.
QStringList MainToolbarNames();
QStringList ToolbarButtons(const QString& Toolbar);
// The icon of a row: the theme's, else one drawn from the caption; Size in
// pixels.
QIcon ActionIcon(const TActionRow& Row, int Size);
// Sets the icon theme the program's icons come from, and where to find it.
void InstallIconTheme();
// 16, 24 or 32 pixels for the toolbar icon size setting.
int ToolbarIconPixels(int IconSize);

} // namespace kr

// The commands as actions of the main window.
class TActionList : public QObject
{
    Q_OBJECT

public:
    TActionList(TMainForm& Form, bool BudgetEdition);

    QAction* Action(TActionId Id) const { return FActions.value(static_cast<int>(Id)); }
    QAction* FindByName(const QString& Name) const;
    bool BudgetEdition() const { return FBudgetEdition; }

    // The enabled and shown states from the open file, the hub and the
    // settings (called when the file, the bill or the windows change).
    void UpdateActions();

    // The program-wide shortcut keys: a key (virtual-key code) with the
    // modifier state that names an enabled, shown command runs it. True when
    // one ran.
    bool ProcessShortcut(int Key, int ShiftState);
    // Runs a command as its menu item would (if it is enabled and shown).
    bool Execute(TActionId Id);

private:
    void Run(const TActionRow& Row);

    TMainForm& FForm;
    bool FBudgetEdition;
    QHash<int, QAction*> FActions;
};

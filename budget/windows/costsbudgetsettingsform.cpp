/*
 * Shows and edits the settings of the current bill's costs budget, with a section list on the left
 * that picks one of a stack of pages. While the pages are built, small helpers create each
 * setting's control and put it on record with a closure that loads its value. UpdateCurrentPage
 * later runs those closures for the page on show, and the controls' handlers write a change
 * straight back to the budget, or to the selected phase's supporting documentation. FUpdating is
 * set while values are loaded, and the handlers store nothing during that time. After loading, and
 * after clicks that matter to them, the rule methods read the controls and enable or disable the
 * ones that depend on them, so a rule has to run after the load.
 */
#include "budget/windows/costsbudgetsettingsform.h"

#include "budget/costsbudget.h"
#include "budget/windows/costsbudgetform.h"
#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/casefile/current.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "export/model/exportingtemplate.h"
#include "export/options/billexportchoices.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "grid/wrappers/krcheckbox.h"
#include "grid/wrappers/kredit.h"
#include "hub/commandhub.h"
#include "windows/base/mnemonics.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QSignalBlocker>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

// Looked up again at each use instead of being kept, so a handler works on the budget that is
// current when it runs. The result can be null, and callers test it before they store.
TCostsBudget* Budget() { return TCostsBudgetForm::CurrentBudget(); }

// The position of an item is the number that BuildHeaderFooter casts to THeaderFooterType, so the
// order here has to follow that enumeration. The list is built once and shared by the rows of the
// page.
const QStringList& HeaderFooterChoices()
{
    static const QStringList Items{QStringLiteral("None"), QStringLiteral("Include in header"),
                                   QStringLiteral("Include in footer")};
    return Items;
}

// The application's defaults that new costs budgets start from.
TCostsBudgetExportOptions& Defaults() { return *ApplicationExportOptions().CostsBudgetEP(); }

// Changes the choice with the group's Qt signals held back, because it serves loading and rules,
// not clicks by the user. The blocker puts the former signal state back on return.
void SetRadio(TkrRadioGroup* Box, int Index)
{
    const QSignalBlocker Block(Box);
    Box->SetItemIndex(Index);
}

} // namespace

// Builds the pages in the order of their page constants, since a constant serves as index into the
// stack, FPages and FPageRows alike. Calling the builders in another order would put controls on
// the wrong page.
TCostsBudgetSettingsForm::TCostsBudgetSettingsForm(QWidget* Parent) : TkrModeless(Parent)
{
    setObjectName(QStringLiteral("CostsBudgetSettingsForm"));
    auto* Row = new QHBoxLayout(ClientArea());
    FSectionsBox = new QListWidget(ClientArea());
    FSectionsBox->setObjectName(QStringLiteral("SectionsBox"));
    FSectionsBox->setFixedWidth(200);
    Row->addWidget(FSectionsBox);
    FPageControl = new QStackedWidget(ClientArea());
    FPageControl->setObjectName(QStringLiteral("PageControl"));
    Row->addWidget(FPageControl, 1);
    // Has to come before the builders: the AddBudget helpers index this by page and append to the
    // list they find there.
    FBudgetControls.resize(pgBlank + 1);
    BuildGeneral();
    BuildComparison();
    BuildHeaderFooter();
    BuildSpreadsheet();
    BuildPhase();
    QWidget* Blank = MakePage("BlankPage", QString());
    PageLayout(pgBlank)->addWidget(new QLabel(QStringLiteral("Please select an item from the list on the left."), Blank),
                                   FPageRows[pgBlank]++, 0);
    for (size_t i = 0; i < FPages.size(); ++i) {
        // FPageRows holds the next free row, so the stretch goes to the empty row below the last
        // control and keeps the controls together at the top.
        PageLayout(int(i))->setRowStretch(FPageRows[i], 1);
        // Alt and a letter reaches each switch and labelled box of the page.
        kr::GiveMnemonics(FPages[i]);
    }
    connect(FSectionsBox, &QListWidget::currentRowChanged, this, [this] { SectionsBoxClick(); });
    setMinimumSize(830, 552);
    resize(1000, 700);
    // Cleared once the pages are complete; the handlers return early for as long as it is set.
    FUpdating = false;
}

TCostsBudgetSettingsForm::~TCostsBudgetSettingsForm() = default;

// Appends the page to the stack, to FPages and to FPageRows together, so that one index fits all
// three. A heading takes row 0 across both columns and the first control then lands in row 1;
// without a heading row 0 stays free for the caller.
QWidget* TCostsBudgetSettingsForm::MakePage(const char* Name, const QString& Heading)
{
    auto* Page = new QWidget(FPageControl);
    Page->setObjectName(QLatin1String(Name));
    auto* G = new QGridLayout(Page);
    FPageControl->addWidget(Page);
    FPages.push_back(Page);
    FPageRows.push_back(0);
    if (!Heading.isEmpty()) {
        auto* H = new QLabel(Heading, Page);
        QFont F = H->font();
        F.setBold(true);
        H->setFont(F);
        G->addWidget(H, FPageRows.back()++, 0, 1, 2);
    }
    return Page;
}

// The cast holds because MakePage gives each page a QGridLayout. Page has to be a page that is
// already built, as the index isn't checked.
QGridLayout* TCostsBudgetSettingsForm::PageLayout(int Page) const
{
    return static_cast<QGridLayout*>(FPages[size_t(Page)]->layout());
}

// Searches the whole window by object name and returns null when no child has it. The rule methods
// cast and use the result untested, so a control renamed in a builder has to be renamed in the
// rules too.
QWidget* TCostsBudgetSettingsForm::Control(const QString& Name) const { return findChild<QWidget*>(Name); }

// Adds a check box tied to a getter and setter of the budget. OnlyWhenDifferent skips the setter
// when the budget already has the value, ShowAgain loads the box back after storing, and After
// runs at the end of each click that gets past the guard, whether or not something was stored.
void TCostsBudgetSettingsForm::AddBudgetCheck(int Page, const char* Name, const QString& Caption,
                                              bool (TCostsBudget::*Get)() const, void (TCostsBudget::*Set)(bool),
                                              bool OnlyWhenDifferent, bool ShowAgain, std::function<void()> After)
{
    auto* Box = new TkrCheckBox(Caption, FPages[size_t(Page)]);
    Box->setObjectName(QLatin1String(Name));
    PageLayout(Page)->addWidget(Box, FPageRows[size_t(Page)]++, 0, 1, 2);
    Box->OnClick = [this, Box, Get, Set, OnlyWhenDifferent, ShowAgain, After] {
        TCostsBudget* B = Budget();
        if (!B || FUpdating)
            return;
        if (!OnlyWhenDifferent || Box->isChecked() != (B->*Get)())
            (B->*Set)(Box->isChecked());
        // Reads the value back from the budget, so the box shows what the setter kept rather than
        // what was clicked. The signals are blocked so that this correction doesn't count as
        // another click.
        if (ShowAgain) {
            const QSignalBlocker Block(Box);
            Box->setChecked((B->*Get)());
        }
        if (After)
            After();
    };
    // The budget is passed in at load time, not captured, so the same closure serves whichever
    // budget is current.
    FBudgetControls[size_t(Page)].push_back({Box, [Box, Get](const TCostsBudget& B) {
                                                 const QSignalBlocker Block(Box);
                                                 Box->setChecked((B.*Get)());
                                             }});
}

// Works as AddBudgetCheck does for a choice of several items, with functions in place of member
// pointers so that a caller can convert between item index and enumeration. On the general page
// the group goes into FGeneralChoices, which therefore has to exist before the first call.
void TCostsBudgetSettingsForm::AddBudgetRadio(int Page, const char* Name, const QString& Caption,
                                              const QStringList& Items, std::function<int(const TCostsBudget&)> Get,
                                              std::function<void(TCostsBudget&, int)> Set, std::function<void()> After)
{
    auto* Box = new TkrRadioGroup(Caption, FPages[size_t(Page)]);
    Box->setObjectName(QLatin1String(Name));
    Box->SetItems(Items);
    // The general page's choices stand in a column of their own beside its
    // switches, so that the page fits the window.
    if (Page == pgGeneral)
        FGeneralChoices->addWidget(Box);
    else
        PageLayout(Page)->addWidget(Box, FPageRows[size_t(Page)]++, 0, 1, 2);
    // An index below zero means that nothing is chosen and is never stored. Choosing the current
    // item again skips Set but still runs After.
    Box->OnClick = [this, Box, Get, Set, After] {
        TCostsBudget* B = Budget();
        if (!B || FUpdating || Box->ItemIndex() < 0)
            return;
        if (Box->ItemIndex() != Get(*B))
            Set(*B, Box->ItemIndex());
        if (After)
            After();
    };
    FBudgetControls[size_t(Page)].push_back({Box, [Box, Get](const TCostsBudget& B) { SetRadio(Box, Get(B)); }});
}

// Adds an edit that stores when it is left, not at each keystroke. Without a caption there is no
// label, but the box stays in column 1 in line with the others. The box is returned so that the
// caller can go on to change it, as the spreadsheet page does to hide some.
TkrEdit* TCostsBudgetSettingsForm::AddBudgetEdit(int Page, const char* Name, const QString& Caption,
                                                 QString (TCostsBudget::*Get)() const,
                                                 void (TCostsBudget::*Set)(const QString&))
{
    auto* Box = new TkrEdit(FPages[size_t(Page)]);
    Box->setObjectName(QLatin1String(Name));
    const int Row = FPageRows[size_t(Page)]++;
    if (!Caption.isEmpty())
        PageLayout(Page)->addWidget(new QLabel(Caption, FPages[size_t(Page)]), Row, 0);
    PageLayout(Page)->addWidget(Box, Row, 1);
    Box->OnExit = [this, Box, Get, Set] {
        TCostsBudget* B = Budget();
        if (!B || FUpdating)
            return;
        (B->*Set)(Box->text());
        // Shows the budget's own text for the value, so an entry the setter refused or rewrote
        // appears as it was kept.
        Box->SetTextRemembered((B->*Get)());
    };
    FBudgetControls[size_t(Page)].push_back(
        {Box, [Box, Get](const TCostsBudget& B) { Box->SetTextRemembered((B.*Get)()); }});
    return Box;
}

// Pages ----------------------------------------------------------------------------

void TCostsBudgetSettingsForm::BuildGeneral()
{
    QWidget* Page = MakePage("GeneralPage", QStringLiteral("General"));
    auto* Choices = new QWidget(Page);
    Choices->setObjectName(QStringLiteral("GeneralChoices"));
    FGeneralChoices = new QVBoxLayout(Choices);
    FGeneralChoices->setContentsMargins(0, 0, 0, 0);
    // The column of choices starts in row 1, beside the first switch, and spans rows 1 to 30. The
    // left column ends with the preview button in row 12, so the tall radio groups are spread over
    // many rows and don't push two neighbouring switches apart.
    PageLayout(pgGeneral)->addWidget(Choices, 1, 2, 30, 1, Qt::AlignTop);
    AddBudgetCheck(pgGeneral, "ShowAllPartiesBox", QStringLiteral("Show All Parties in Title"),
                   &TCostsBudget::ShowAllParties, &TCostsBudget::SetShowAllParties, true, false);
    AddBudgetEdit(pgGeneral, "PhasesPerPageBox", QStringLiteral("Contingent Phases Per Page:"),
                  &TCostsBudget::PhasesPerPageStr, &TCostsBudget::SetPhasesPerPageStr);
    AddBudgetCheck(pgGeneral, "SinglePageBudgetBox", QStringLiteral("Single Page Budget"),
                   &TCostsBudget::SinglePageBudget, &TCostsBudget::SetSinglePageBudget, true, false);
    AddBudgetCheck(pgGeneral, "IncludeBudgetDiscussionsBox", QStringLiteral("Include Budget Discussions"),
                   &TCostsBudget::IncludeBudgetDiscussions, &TCostsBudget::SetIncludeBudgetDiscussions, true, false);
    AddBudgetCheck(pgGeneral, "ShowRateColInAddendumBox", QStringLiteral("Show Rate Column in Addendum"),
                   &TCostsBudget::ShowRateColInAddendum, &TCostsBudget::SetShowRateColInAddendum, false, false);
    // The item index is cast straight to TAssumptionsInAddendum, so items and enumeration have to
    // keep the same order. The closing function refreshes the threshold box, which is added just
    // after this; that is in time, because it runs on a click and not while the page is built.
    AddBudgetRadio(
        pgGeneral, "AssumptionsInAddendumBox", QStringLiteral("Show Assumptions In Addendum"),
        {QStringLiteral("Never"), QStringLiteral("Always"),
         QStringLiteral("When any one has more characters than the threshold"),
         QStringLiteral("When all combined have more characters than the threshold")},
        [](const TCostsBudget& B) { return int(B.AssumptionsInAddendum()); },
        [](TCostsBudget& B, int V) { B.SetAssumptionsInAddendum(TAssumptionsInAddendum(V)); },
        [this] { ApplyThresholdRule(); });
    AddBudgetEdit(pgGeneral, "AssumptionsInAddendumThresholdBox", QStringLiteral("Threshold"),
                  &TCostsBudget::AssumptionsInAddendumThresholdStr, &TCostsBudget::SetAssumptionsInAddendumThresholdStr);
    PageLayout(pgGeneral)->addWidget(
        new QLabel(QStringLiteral("(Applies only to the original style of Precedent H:)"), FPages[pgGeneral]),
        FPageRows[pgGeneral]++, 0, 1, 2);
    AddBudgetRadio(
        pgGeneral, "StyleBox", QStringLiteral("Shading"),
        {QStringLiteral("Colour"), QStringLiteral("Grey"), QStringLiteral("None")},
        [](const TCostsBudget& B) { return int(B.ColourType()); },
        [](TCostsBudget& B, int V) { B.SetColourType(TCostsBudgetColourType(V)); });
    AddBudgetCheck(pgGeneral, "CounselSubTotalBox", QStringLiteral("Show Counsel Sub-Total"),
                   &TCostsBudget::CounselSubTotals, &TCostsBudget::SetCounselSubTotals, true, false);
    AddBudgetCheck(pgGeneral, "ExpertSubTotalBox", QStringLiteral("Show Expert Sub-Total"),
                   &TCostsBudget::ExpertSubTotals, &TCostsBudget::SetExpertSubTotals, true, false);
    AddBudgetRadio(
        pgGeneral, "CounselGroupingBox", QStringLiteral("Group Counsel Fees By"),
        {QStringLiteral("Name / Rate"), QStringLiteral("Leader or Junior / Rate"), QStringLiteral("Leader or Junior"),
         QStringLiteral("All")},
        [](const TCostsBudget& B) { return int(B.CounselGrouping()); },
        [](TCostsBudget& B, int V) { B.SetCounselGrouping(TCBCounselGrouping(V)); });
    AddBudgetRadio(
        pgGeneral, "ExpertGroupingBox", QStringLiteral("Group Expert Fees By"),
        {QStringLiteral("Payee / Rate"), QStringLiteral("Rate"), QStringLiteral("All")},
        [](const TCostsBudget& B) { return int(B.ExpertGrouping()); },
        [](TCostsBudget& B, int V) { B.SetExpertGrouping(TCBExpertGrouping(V)); });
    AddBudgetCheck(pgGeneral, "ExpertFeeSummaryBox", QStringLiteral("Show Summary of Experts in Addendum"),
                   &TCostsBudget::ShowExpertFeeSummary, &TCostsBudget::SetShowExpertFeeSummary, false, false);

    // Sits on the general page in all editions; UpdateCurrentPage shows it just for the budgeting
    // edition with a budget present.
    FBudgetModePanel = new QWidget(FPages[pgGeneral]);
    FBudgetModePanel->setObjectName(QStringLiteral("BudgetModePanel"));
    auto* P = new QHBoxLayout(FBudgetModePanel);
    P->addWidget(new QLabel(QStringLiteral("Default Phase"), FBudgetModePanel));
    FDefaultPhaseBox = new QComboBox(FBudgetModePanel);
    FDefaultPhaseBox->setObjectName(QStringLiteral("DefaultPhaseBox"));
    FDefaultPhaseBox->setEditable(true);
    P->addWidget(FDefaultPhaseBox, 1);
    PageLayout(pgGeneral)->addWidget(FBudgetModePanel, FPageRows[pgGeneral]++, 0, 1, 2);
    // The box is editable, so this runs for a picked item and also for each change of the typed
    // text. The text goes to the bill, not to the costs budget, and the hub is then asked to
    // update the totals.
    connect(FDefaultPhaseBox, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        if (TBill* Bill = Current->Bill(); Bill && !FUpdating) {
            Bill->SetDefaultPhaseStr(Text);
            if (TCommandHub* H = InstalledHub())
                H->UpdateTotals(false);
        }
    });
    FPreviewBtn = new QPushButton(QStringLiteral("Preview"), FPages[pgGeneral]);
    FPreviewBtn->setObjectName(QStringLiteral("PreviewBtn"));
    PageLayout(pgGeneral)->addWidget(FPreviewBtn, FPageRows[pgGeneral]++, 0);
    connect(FPreviewBtn, &QPushButton::clicked, this, [this] { PreviewBtnClick(); });
}

void TCostsBudgetSettingsForm::BuildComparison()
{
    MakePage("ComparisonPage", QStringLiteral("Budget Comparison"));
    AddBudgetCheck(pgComparison, "ComparisonShowCounselSeparatelyBox",
                   QStringLiteral("Show Counsel Fees separately from other disbursements"),
                   &TCostsBudget::ComparisonShowCounselSeparately, &TCostsBudget::SetComparisonShowCounselSeparately,
                   true, false);
}

void TCostsBudgetSettingsForm::BuildHeaderFooter()
{
    MakePage("HeaderFooterPage", QStringLiteral("Header && Footer"));
    using TGet = THeaderFooterType (TExportingDocument::*)() const;
    using TSet = void (TExportingDocument::*)(THeaderFooterType);
    using TSetDefault = void (TkrExportOptions::*)(THeaderFooterType);
    // One row of the page: the caption with the document's getter and setter and the matching
    // setter of the application's defaults. The member pointers name the base classes but are
    // applied to the costs budget and its export options.
    struct TRow
    {
        const char* Name;
        const char* Caption;
        TGet Get;
        TSet Set;
        TSetDefault SetDefault;
    };
    static const TRow Rows[] = {
        {"HeaderFooterPageNoBox", "Page Number", &TExportingDocument::HeaderFooterPageNo,
         &TExportingDocument::SetHeaderFooterPageNo, &TkrExportOptions::SetDefaultHeaderFooterPageNo},
        {"HeaderFooterDateBox", "Date", &TExportingDocument::HeaderFooterDate, &TExportingDocument::SetHeaderFooterDate,
         &TkrExportOptions::SetDefaultHeaderFooterDate},
        {"HeaderFooterCoNameBox", "Company Name", &TExportingDocument::HeaderFooterCoName,
         &TExportingDocument::SetHeaderFooterCoName, &TkrExportOptions::SetDefaultHeaderFooterCoName},
        {"HeaderFooterFilenameBox", "Filename", &TExportingDocument::HeaderFooterFilename,
         &TExportingDocument::SetHeaderFooterFilename, &TkrExportOptions::SetDefaultHeaderFooterFilename},
        {"HeaderFooterRefBox", "Reference", &TExportingDocument::HeaderFooterRef,
         &TExportingDocument::SetHeaderFooterRef, &TkrExportOptions::SetDefaultHeaderFooterRef},
    };
    // A new choice is stored twice: in this budget, and as the default for budgets made later.
    // AddBudgetRadio calls the setter just when the choice differs from the budget's, so clicking
    // "Include in footer" on a budget that already has it leaves the default as it was, even if
    // that is "None". The closures copy the member pointers out of the row.
    for (const TRow& R : Rows)
        AddBudgetRadio(
            pgHeaderFooter, R.Name, QString::fromLatin1(R.Caption), HeaderFooterChoices(),
            [Get = R.Get](const TCostsBudget& B) { return int((B.*Get)()); },
            [Set = R.Set, SetDefault = R.SetDefault](TCostsBudget& B, int V) {
                (B.*Set)(THeaderFooterType(V));
                (Defaults().*SetDefault)(THeaderFooterType(V));
            });
}

void TCostsBudgetSettingsForm::BuildSpreadsheet()
{
    MakePage("SpreadsheetPage", QStringLiteral("Spreadsheet"));
    AddBudgetEdit(pgSpreadsheet, "XLSFontSizeBox", QStringLiteral("Font Size"), &TCostsBudget::XLSFontSizeStr,
                  &TCostsBudget::SetXLSFontSizeStr);
    // The last two arguments mean that the spreadsheet switches store on each click without
    // comparing first, and are then loaded back from the budget.
    AddBudgetCheck(pgSpreadsheet, "XLSHideZeroesBox", QStringLiteral("Hide Zero Values"), &TCostsBudget::XLSHideZeroes,
                   &TCostsBudget::SetXLSHideZeroes, false, true);
    AddBudgetCheck(pgSpreadsheet, "XLSColourEditableCellsBox",
                   QStringLiteral("Colour Editable Cells (original format Precedent H only)"),
                   &TCostsBudget::XLSColourEditableCells, &TCostsBudget::SetXLSColourEditableCells, false, true);
    // This switch and the next restrict each other and the worksheet views, so both run the same
    // rule after a click.
    AddBudgetCheck(pgSpreadsheet, "XLSFreezeDetailColsBox", QStringLiteral("Freeze Breakdown Columns"),
                   &TCostsBudget::XLSFreezeDetailCols, &TCostsBudget::SetXLSFreezeDetailCols, false, true,
                   [this] { ApplyBreakdownColumnsRule(); });
    AddBudgetCheck(pgSpreadsheet, "XLSRepeatDetailColsBox", QStringLiteral("Repeat Breakdown Columns"),
                   &TCostsBudget::XLSRepeatDetailCols, &TCostsBudget::SetXLSRepeatDetailCols, false, true,
                   [this] { ApplyBreakdownColumnsRule(); });
    // ApplyBreakdownColumnsRule reaches the buttons of this group through TXLSViewType values, so
    // the items have to stay in that enumeration's order.
    AddBudgetRadio(
        pgSpreadsheet, "ViewTypeBox", QStringLiteral("Worksheet View"),
        {QStringLiteral("Normal"), QStringLiteral("Page View"), QStringLiteral("Page Break Preview")},
        [](const TCostsBudget& B) { return int(B.ViewType()); },
        [](TCostsBudget& B, int V) { B.SetViewType(TXLSViewType(V)); });
    // The print scaling of the three sheets: kept, never shown.
    for (auto [Name, Get, Set] :
         {std::tuple{"XLSPrintScalingSummaryBox", &TCostsBudget::XLSPrintScalingSummaryStr,
                     &TCostsBudget::SetXLSPrintScalingSummaryStr},
          std::tuple{"XLSPrintScalingBreakdownBox", &TCostsBudget::XLSPrintScalingBreakdownStr,
                     &TCostsBudget::SetXLSPrintScalingBreakdownStr},
          std::tuple{"XLSPrintScalingAddendumBox", &TCostsBudget::XLSPrintScalingAddendumStr,
                     &TCostsBudget::SetXLSPrintScalingAddendumStr}})
        AddBudgetEdit(pgSpreadsheet, Name, QString(), Get, Set)->hide();
}

// Adds a check box for one setting of a phase's supporting documentation. Loading and storing are
// separate closures that take the documentation as an argument, which lets PhaseControlClick store
// one box's state into several phases. Rule tells whether ApplyPhaseRule has to run after a click.
void TCostsBudgetSettingsForm::AddPhaseCheck(const char* Name, const QString& Caption,
                                             bool (TCBSupportingDocumentation::*Get)() const,
                                             void (TCBSupportingDocumentation::*Set)(bool), bool Rule)
{
    auto* Box = new TkrCheckBox(Caption, FPages[pgPhase]);
    Box->setObjectName(QLatin1String(Name));
    PageLayout(pgPhase)->addWidget(Box, FPageRows[pgPhase]++, 0, 1, 2);
    FPhaseControls.push_back({Box,
                              [Box, Get](const TCBSupportingDocumentation& D) {
                                  const QSignalBlocker Block(Box);
                                  Box->setChecked((D.*Get)());
                              },
                              [Box, Set](TCBSupportingDocumentation& D) { (D.*Set)(Box->isChecked()); }, Rule});
    // The handler keeps the position and not a reference, because the list can move its elements
    // when later controls are added, and a reference taken now would then dangle.
    const size_t At = FPhaseControls.size() - 1;
    Box->OnClick = [this, At] { PhaseControlClick(FPhaseControls[At]); };
}

// The counterpart of AddPhaseCheck for a choice of several items. It always asks for the rule,
// because other controls depend on which grouping is chosen.
void TCostsBudgetSettingsForm::AddPhaseRadio(const char* Name, const QString& Caption, const QStringList& Items,
                                             std::function<int(const TCBSupportingDocumentation&)> Get,
                                             std::function<void(TCBSupportingDocumentation&, int)> Set)
{
    auto* Box = new TkrRadioGroup(Caption, FPages[pgPhase]);
    Box->setObjectName(QLatin1String(Name));
    Box->SetItems(Items);
    PageLayout(pgPhase)->addWidget(Box, FPageRows[pgPhase]++, 0, 1, 2);
    FPhaseControls.push_back({Box, [Box, Get](const TCBSupportingDocumentation& D) { SetRadio(Box, Get(D)); },
                              [Box, Set](TCBSupportingDocumentation& D) {
                                  // With nothing chosen the phase keeps the grouping it has.
                                  if (Box->ItemIndex() >= 0)
                                      Set(D, Box->ItemIndex());
                              },
                              true});
    const size_t At = FPhaseControls.size() - 1;
    Box->OnClick = [this, At] { PhaseControlClick(FPhaseControls[At]); };
}

void TCostsBudgetSettingsForm::BuildPhase()
{
    QWidget* Page = MakePage("PhasePage", QString());
    // Takes the place of the heading: the page is shared by all phases, and UpdateCurrentPage
    // writes the name of the selected one here.
    FPhaseNameLabel = new QLabel(Page);
    FPhaseNameLabel->setObjectName(QStringLiteral("PhaseNameLabel"));
    QFont F = FPhaseNameLabel->font();
    F.setBold(true);
    FPhaseNameLabel->setFont(F);
    PageLayout(pgPhase)->addWidget(FPhaseNameLabel, FPageRows[pgPhase]++, 0, 1, 2);
    using D = TCBSupportingDocumentation;
    // The last argument is true here because ApplyPhaseRule reads this box to enable the others.
    // The two boxes below pass false, as no other control depends on them.
    AddPhaseCheck("EnabledBox", QStringLiteral("Include in Supporting Documentation"), &D::Enabled, &D::SetEnabled, true);
    AddPhaseCheck("IncurredBox", QStringLiteral("Incurred Costs"), &D::Incurred, &D::SetIncurred, false);
    AddPhaseCheck("AnticipatedBox", QStringLiteral("Anticipated Costs"), &D::Anticipated, &D::SetAnticipated, false);
    // The getter changes just what is shown: in the budgeting edition a stored sdgLocation appears
    // as "Tasks" and loading doesn't overwrite it. ApplyPhaseRule looks at the shown choice,
    // though, so where tasks aren't allowed either, such a phase ends up stored as "None".
    AddPhaseRadio(
        "ProfitGroupingBox", QStringLiteral("Group By"),
        {QStringLiteral("None"), QStringLiteral("Tasks"), QStringLiteral("Locations")},
        [](const D& S) {
            // The budgeting edition has no locations: such a phase shows tasks.
            return Karvell->BudgetEdition() && S.ProfitGrouping() == sdgLocation ? int(sdgTask) : int(S.ProfitGrouping());
        },
        [](D& S, int V) { S.SetProfitGrouping(TCBSupportingDocumentationGrouping(V)); });
    AddPhaseCheck("ProfitActivitiesBox", QStringLiteral("Also group By Activities"), &D::ProfitActivities,
                  &D::SetProfitActivities, false);
    AddPhaseCheck("ProfitPartiesBox", QStringLiteral("Also group By Parties"), &D::ProfitParties, &D::SetProfitParties,
                  false);
    AddPhaseCheck("ProfitItemsBox", QStringLiteral("Show individual attendances"), &D::ProfitItems, &D::SetProfitItems,
                  false);
    AddPhaseCheck("ProfitAmountsBox", QStringLiteral("Show amounts"), &D::ProfitAmounts, &D::SetProfitAmounts, false);
    AddPhaseCheck("DisbsEnabledBox", QStringLiteral("Include Disbursements"), &D::DisbsEnabled, &D::SetDisbsEnabled,
                  true);
    // Shares its enumeration with the profit grouping but offers just the first two values, so the
    // items have to match sdgNone and sdgTask.
    AddPhaseRadio(
        "DisbsGroupingBox", QStringLiteral("Group Disbursements by"), {QStringLiteral("None"), QStringLiteral("Tasks")},
        [](const D& S) { return int(S.DisbsGrouping()); },
        [](D& S, int V) { S.SetDisbsGrouping(TCBSupportingDocumentationGrouping(V)); });
    AddPhaseCheck("DisbsActivitiesBox", QStringLiteral("Also group by Expense"), &D::DisbsActivities,
                  &D::SetDisbsActivities, true);
    AddPhaseCheck("DisbsItemsBox", QStringLiteral("Show Individual Disbursements"), &D::DisbsItems, &D::SetDisbsItems,
                  true);
    AddPhaseCheck("SuppressDisbsBox", QStringLiteral("Suppress Expenses for Counsel, Experts and Court Fees"),
                  &D::SuppressDisbs, &D::SetSuppressDisbs, true);
    for (const char* Note : {"Holding down the Ctrl key whilst clicking applies that value to all subsequent phases.",
                             "Holding down the Shift key whilst clicking applies that value to all phases."})
        PageLayout(pgPhase)->addWidget(new QLabel(QLatin1String(Note), Page), FPageRows[pgPhase]++, 0, 1, 2);
}

// Sections and pages ---------------------------------------------------------------

void TCostsBudgetSettingsForm::FormShow()
{
    SetCommonName(QStringLiteral("Costs Budget Settings Window"));
    TkrModeless::FormShow();
    UpdateControls();
    // UpdateControls tries to keep an earlier selection, but a newly shown window starts on the
    // general page. Without a bill the list is empty and this page still appears, with its budget
    // controls disabled by UpdateCurrentPage.
    FPageControl->setCurrentIndex(pgGeneral);
    if (FSectionsBox->count() > 0) {
        // Blocked so that SectionsBoxClick doesn't run for this; the page is loaded once, by the
        // call below.
        const QSignalBlocker Block(FSectionsBox);
        FSectionsBox->setCurrentRow(0);
    }
    UpdateCurrentPage();
}

// Rebuilds the section list from the current bill, finds the former selection again and reloads
// the page. The order matters: the selected text has to be read before the list is cleared.
void TCostsBudgetSettingsForm::UpdateControls()
{
    TkrModeless::UpdateControls();
    FUpdating = true;
    const auto Done = qScopeGuard([this] { FUpdating = false; });
    const int WasRow = FSectionsBox->currentRow();
    const QString WasText = WasRow >= 0 && FSectionsBox->currentItem() ? FSectionsBox->currentItem()->text() : QString();
    // Clearing and filling the list moves its current row, which would otherwise switch pages
    // halfway through the rebuild.
    const QSignalBlocker Block(FSectionsBox);
    FSectionsBox->clear();
    if (TBill* Bill = Current->Bill()) {
        // These four rows have to match the first four page constants, because a row number is
        // used directly as a page number. The phases follow from row 4, which is pgPhase.
        FSectionsBox->addItems({QStringLiteral("General"), QStringLiteral("Comparison"),
                                QStringLiteral("Header & Footer"), QStringLiteral("Spreadsheet")});
        TkrDataList* Phases = Bill->CostsBudgetPhases();
        for (int i = 0; Phases && i < Phases->Count(); ++i)
            if (auto* P = dynamic_cast<TCostsBudgetPhase*>(Phases->GetItem(i)); P && P->Exportable()) {
                auto* Item = new QListWidgetItem(P->PhaseName(), FSectionsBox);
                // The item holds a plain pointer and doesn't own the phase. The list therefore has
                // to be rebuilt when phases are added or deleted, before a row is used again.
                Item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(P)));
            }
    }
    // Looks for the former section by its text first, then by its row, and otherwise selects
    // nothing. If row 6 was selected and its phase has been renamed, row 6 stays selected as long
    // as the list has at least 7 rows; with 5 rows the blank page appears. Of two phases with the
    // same name the first is taken. If nothing was selected before, nothing is now.
    int Row = -1;
    if (WasRow >= 0) {
        for (int i = 0; i < FSectionsBox->count() && Row < 0; ++i)
            if (FSectionsBox->item(i)->text() == WasText)
                Row = i;
        if (Row < 0 && WasRow < FSectionsBox->count())
            Row = WasRow;
    }
    FSectionsBox->setCurrentRow(Row);
    const int R = FSectionsBox->currentRow();
    // All phases share one page, so row 4 and each row after it give page 4, while rows 0 to 3
    // give their own page. No row gives the blank page.
    FPageControl->setCurrentIndex(R < 0 ? pgBlank : std::min(R, int(pgPhase)));
    UpdateCurrentPage();
}

void TCostsBudgetSettingsForm::SectionsBoxClick()
{
    if (FUpdating)
        return;
    const int R = FSectionsBox->currentRow();
    FPageControl->setCurrentIndex(R < 0 ? pgBlank : std::min(R, int(pgPhase)));
    UpdateCurrentPage();
}

// Null when a fixed section or no row is selected, since -1 is also below pgPhase, and null
// without a bill.
TCostsBudgetPhase* TCostsBudgetSettingsForm::SelectedPhase() const
{
    const int R = FSectionsBox->currentRow();
    if (R < pgPhase || !Current->Bill())
        return nullptr;
    // Has to cast back to exactly the type that UpdateControls stored, as a void pointer carries
    // no type to check against.
    return static_cast<TCostsBudgetPhase*>(FSectionsBox->item(R)->data(Qt::UserRole).value<void*>());
}

// Loads just the page on show, so each change of page has to be followed by a call. Without a
// budget or phase the page's setting controls are disabled and nothing is loaded into them.
void TCostsBudgetSettingsForm::UpdateCurrentPage()
{
    const int Page = FPageControl->currentIndex();
    TCostsBudget* B = Budget();
    // The former value is put back instead of false, because UpdateControls calls this with the
    // flag already set and still needs it afterwards.
    const bool Was = FUpdating;
    FUpdating = true;
    const auto Done = qScopeGuard([this, Was] { FUpdating = Was; });
    if (Page < pgPhase) {
        for (const TBudgetControl& C : FBudgetControls[size_t(Page)]) {
            C.Widget->setEnabled(B != nullptr);
            if (B)
                C.Load(*B);
        }
        if (Page == pgGeneral) {
            FBudgetModePanel->setVisible(Karvell->BudgetEdition() && B);
            // Asks whether the panel would show once the window does. Plain visibility would be
            // false while the window itself is still hidden, and the list of phases would not be
            // filled.
            if (FBudgetModePanel->isVisibleTo(this))
                UpdateDefaultPhase();
            // Comes after the loop, which has just enabled all the page's controls and loaded the
            // choice that the rule reads. It also runs without a budget and then keeps the
            // threshold disabled.
            ApplyThresholdRule();
        } else if (Page == pgSpreadsheet && B) {
            ApplyBreakdownColumnsRule();
        }
        return;
    }
    // The blank page has nothing to load.
    if (Page != pgPhase)
        return;
    TCostsBudgetPhase* P = SelectedPhase();
    for (const TPhaseControl& C : FPhaseControls) {
        C.Widget->setEnabled(P != nullptr);
        if (P)
            C.Load(*P->SupportingDocumentation());
    }
    FPhaseNameLabel->setText(P ? P->PhaseName() : QString());
    if (P)
        ApplyPhaseRule();
}

// Refills the pick list from the hub and shows the bill's default phase in it.
void TCostsBudgetSettingsForm::UpdateDefaultPhase()
{
    TBill* Bill = Current->Bill();
    TCommandHub* H = InstalledHub();
    if (!Bill || !H)
        return;
    kr::PickList Phases;
    H->GetPhases(Phases, true, false);
    // Clearing and filling the box changes its text, and the handler would take that for input and
    // overwrite the bill's default phase, which is read just below.
    const QSignalBlocker Block(FDefaultPhaseBox);
    FDefaultPhaseBox->clear();
    for (const kr::PickItem& Item : Phases)
        FDefaultPhaseBox->addItem(Item.Text);
    const QString Text = Bill->DefaultPhaseStr();
    // The match is exact. A default phase that is not in the list is still shown, as typed text,
    // instead of being replaced by a listed one.
    const int At = FDefaultPhaseBox->findText(Text);
    if (At >= 0)
        FDefaultPhaseBox->setCurrentIndex(At);
    else
        FDefaultPhaseBox->setEditText(Text);
}

// Previews with the first costs budget template that the bill's export options give. When they
// give none, the template name passed on is empty.
void TCostsBudgetSettingsForm::PreviewBtnClick()
{
    TBill* Bill = Current->Bill();
    TCommandHub* H = InstalledHub();
    if (!Bill || !H)
        return;
    QStringList Templates;
    if (auto* Options = dynamic_cast<krBillExportOptions::TBillExportOptions*>(Bill->ExportOptions()))
        Options->CostsBudgetTemplates(Templates);
    H->PreviewSection(edCostsBudget, Templates.isEmpty() ? QString() : Templates.first(), dtBills);
}

// Rules ------------------------------------------------------------------------------

void TCostsBudgetSettingsForm::ApplyThresholdRule()
{
    // Reads the choice from the control and not from the budget, so the control has to be loaded
    // first. The threshold can be edited just for the two choices that compare lengths; "Never"
    // and "Always" disable it.
    auto* Box = static_cast<TkrRadioGroup*>(Control(QStringLiteral("AssumptionsInAddendumBox")));
    const int I = Box->ItemIndex();
    Control(QStringLiteral("AssumptionsInAddendumThresholdBox"))
        ->setEnabled(Budget() && (I == aiaIndividualThreshold || I == aiaCumulativeThreshold));
}

// Freezing and repeating the breakdown columns rule each other out, and the two page views need
// both to be off. With "Freeze" ticked, "Repeat", "Page View" and "Page Break Preview" are
// disabled and "Normal" stays available; clearing it enables them again.
void TCostsBudgetSettingsForm::ApplyBreakdownColumnsRule()
{
    auto* Freeze = static_cast<TkrCheckBox*>(Control(QStringLiteral("XLSFreezeDetailColsBox")));
    auto* Repeat = static_cast<TkrCheckBox*>(Control(QStringLiteral("XLSRepeatDetailColsBox")));
    auto* View = static_cast<TkrRadioGroup*>(Control(QStringLiteral("ViewTypeBox")));
    Repeat->setEnabled(!Freeze->isChecked());
    Freeze->setEnabled(!Repeat->isChecked());
    const bool Views = !Freeze->isChecked() && !Repeat->isChecked();
    View->Button(xvtPageLayout)->setEnabled(Views);
    View->Button(xvtPageBreak)->setEnabled(Views);
}

// Stores a clicked control into the selected phase, and with a key held into others as well. With
// phases A, B, C and D and C selected, Ctrl also stores into D, and Shift into A, B and D.
void TCostsBudgetSettingsForm::PhaseControlClick(const TPhaseControl& C)
{
    TCostsBudgetPhase* P = SelectedPhase();
    TBill* Bill = Current->Bill();
    if (!P || !Bill || FUpdating)
        return;
    C.Store(*P->SupportingDocumentation());
    // HeldModifiers, when set, replaces the keyboard state, so a caller can supply the keys
    // itself.
    const Qt::KeyboardModifiers Keys = HeldModifiers ? HeldModifiers() : QGuiApplication::keyboardModifiers();
    const bool All = Keys.testFlag(Qt::ShiftModifier);
    // Shift wins when both keys are held.
    const bool After = !All && Keys.testFlag(Qt::ControlModifier);
    if (All || After) {
        TkrDataList* Phases = Bill->CostsBudgetPhases();
        bool Past = false;
        for (int i = 0; Phases && i < Phases->Count(); ++i) {
            auto* Other = dynamic_cast<TCostsBudgetPhase*>(Phases->GetItem(i));
            if (!Other)
                continue;
            if (Other == P) {
                // The selected phase already has the value. From here on the phases count as
                // subsequent, in the order of the bill's list.
                Past = true;
                continue;
            }
            // Phases that can't be exported are passed over, as they are in the section list. The
            // others receive the control's plain value here; the rules are applied to them when
            // they are selected.
            if (Other->Exportable() && (All || Past))
                C.Store(*Other->SupportingDocumentation());
        }
    }
    if (C.Rule)
        ApplyPhaseRule();
}

// Brings the phase page in line with the choices on it, the bill's mode and the edition. It reads
// the controls, so they have to show this phase already. It can also write: a grouping that is no
// longer allowed is set to "None" in the phase itself, even when the phase is merely being shown.
void TCostsBudgetSettingsForm::ApplyPhaseRule()
{
    TCostsBudgetPhase* P = SelectedPhase();
    TBill* Bill = Current->Bill();
    if (!P || !Bill)
        return;
    TCBSupportingDocumentation& D = *P->SupportingDocumentation();
    const bool ByPhases = Bill->BudgetPhases();
    const bool Budgeting = Karvell->BudgetEdition();
    const auto Check = [this](const char* Name) { return static_cast<TkrCheckBox*>(Control(QLatin1String(Name))); };
    auto* Profit = static_cast<TkrRadioGroup*>(Control(QStringLiteral("ProfitGroupingBox")));
    auto* Disbs = static_cast<TkrRadioGroup*>(Control(QStringLiteral("DisbsGroupingBox")));
    const bool On = Check("EnabledBox")->isChecked();
    Check("IncurredBox")->setEnabled(On);
    Check("AnticipatedBox")->setEnabled(On);
    Profit->setEnabled(On);
    // A choice a rule takes away becomes "None", stored as the user's.
    const auto ToNone = [](TkrRadioGroup* Box, auto Store) {
        SetRadio(Box, sdgNone);
        Store();
    };
    // Grouping by tasks needs the phase switched on and a bill that is not kept by budget phases.
    // If "Tasks" is chosen when either fails, the choice falls back to "None" and is stored so.
    const bool Tasks = On && !ByPhases;
    Profit->Button(sdgTask)->setEnabled(Tasks);
    if (!Tasks && Profit->ItemIndex() == sdgTask)
        ToNone(Profit, [&D] { D.SetProfitGrouping(sdgNone); });
    Profit->Button(sdgLocation)->setVisible(!Budgeting);
    if (Budgeting && Profit->ItemIndex() == sdgLocation)
        ToNone(Profit, [&D] { D.SetProfitGrouping(sdgNone); });
    // Has to follow the corrections above, because it depends on the choice they leave. In a bill
    // kept by phases with "Tasks" chosen, the group has become "None" by now, so this box is
    // disabled.
    Check("ProfitActivitiesBox")->setEnabled(On && Profit->ItemIndex() == sdgTask);
    Check("ProfitPartiesBox")->setVisible(!Budgeting);
    Check("ProfitPartiesBox")->setEnabled(On && Profit->ItemIndex() == sdgLocation);
    Check("ProfitItemsBox")->setEnabled(On);
    Check("ProfitAmountsBox")->setEnabled(On);
    Check("DisbsEnabledBox")->setEnabled(On);
    const bool DisbsOn = Check("DisbsEnabledBox")->isChecked();
    Disbs->setEnabled(DisbsOn && !ByPhases);
    // The same fallback for disbursements, again before the line that reads the choice. Here it
    // depends on the bill's mode alone, not on whether disbursements are included.
    if (ByPhases && Disbs->ItemIndex() == sdgTask)
        ToNone(Disbs, [&D] { D.SetDisbsGrouping(sdgNone); });
    Check("DisbsActivitiesBox")->setEnabled(DisbsOn && Disbs->ItemIndex() == sdgTask && !ByPhases);
    Check("SuppressDisbsBox")->setEnabled(DisbsOn && !ByPhases);
    Check("DisbsItemsBox")->setEnabled(DisbsOn);
}

// The opener keeps a reference to Slot, so that variable has to live for as long as the hub can
// call the opener.
void RegisterCostsBudgetSettingsWindow(TCommandHub& Hub, TCostsBudgetSettingsForm*& Slot)
{
    Hub.RegisterOpener(wtCostsBudgetSettings,
                       [&Slot] { TkrModeless::CreateSingleInstance(Slot, wtCostsBudgetSettings); });
}

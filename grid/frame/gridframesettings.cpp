// Bringing a frame's stored settings to the grid and back: initialising it
// for its window, applying and rescaling, the column set-up, the action set
// of the list, resetting, saving and the toolbar images.

#include "grid/frame/krgrid.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/framework/kroptions.h"
#include "core/framework/windowoptions.h"
#include "core/framework/appversion.h"
#include "core/framework/datatypenames.h"
#include "core/framework/karvell.h"
#include "core/work/disbursementlist.h"
#include "grid/control/objectgrid.h"
#include "windows/base/krform.h"
#include "grid/frame/gridframeutil.h"
#include "grid/frame/gridimages.h"
#include "grid/frame/gridsettingsforms.h"
#include "core/framework/prompt.h"
#include "grid/settings/columnsetup.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QAction>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QToolBar>

#include <algorithm>
#include <stdexcept>

// Covers the same types as ToggleOf, so a type that yields a toolbar here also has a toggle there.
// ApplyToolbarState relies on this and checks only the toolbar for null; a new type must be added
// to both.
QToolBar* TkrGrid::ToolbarOf(TGridToolbarType Type) const
{
    switch (Type) {
    case gtMain: return GridMainToolbar;
    case gtState: return GridStateToolbar;
    case gtProperties: return GridPropertiesToolbar;
    }
    return nullptr;
}

QAction* TkrGrid::ToggleOf(TGridToolbarType Type) const
{
    switch (Type) {
    case gtMain: return aMainToolbarToggle;
    case gtState: return aStatesToolbarToggle;
    case gtProperties: return aPropertiesToolbarToggle;
    }
    return nullptr;
}

// Settles what kind of list the frame shows and which actions go with it. Without an owning window
// it returns early and FActionsSettled stays as it was.
void TkrGrid::Initialise(TWindowOptions*)
{
    TkrForm* O = Owner();
    if (!O)
        return;
    BeginUpdate();
    // The guard ends the update on every way out, including an exception.
    const auto Finally = qScopeGuard([this] { EndUpdate(); });
    InitialiseLiveSpelling();
    if (TCommandHub* H = Hub())
        FListDataType = H->GetListDataType(O->WindowType(), objectName(), true);
    // Must follow the assignment of FListDataType, from which the visible actions are chosen.
    UpdateActionVisibility();
    FActionsSettled = true;
}

// Takes the window's stored settings for this frame, or creates defaults and stores them, then
// brings the grid into line with them. The order matters: widths are rescaled and temporary
// columns cleared before the columns are set up, and the columns are bound to the grid last.
void TkrGrid::ApplySettings()
{
    // The editor is hidden while columns change under it. The guard restores its earlier state
    // before updating resumes, also when the window has no options.
    const bool WasShowing = FGrid->EditorShowing();
    FGrid->HideEditor();
    BeginUpdate();
    const auto Finally = qScopeGuard([this, WasShowing] {
        ShowEditor(WasShowing);
        EndUpdate();
    });
    TkrForm* O = Owner();
    TWindowOptions* Options = O ? O->FormSettings() : nullptr;
    if (!O || !Options)
        return;
    // The columns are set up for the list the window shows, also on the
    // first show, before the window's grid initialisation has run.
    if (TCommandHub* H = Hub())
        FListDataType = H->GetListDataType(O->WindowType(), objectName(), false);
    auto* Stored = dynamic_cast<TGridSettings*>(Options->GetGridOptions(objectName()));
    // Stored settings belong to the window's options and the frame keeps a plain pointer to them.
    // Own settings left from an earlier default are freed once stored ones take their place.
    if (Stored) {
        if (Stored != FGridSettings)
            FOwnSettings.reset();
        FGridSettings = Stored;
    } else {
        CreateDefaultSettings();
        // Ownership moves to the window's options here. FOwnSettings is empty afterwards, and
        // FGridSettings points to the object the options now hold.
        FGridSettings = static_cast<TGridSettings*>(Options->AddGridOptions(std::move(FOwnSettings)));
    }
    // The widths follow a changed screen density. The window stores the new
    // density once all its frames have applied theirs, so a second frame of
    // the same window is rescaled too. A stored density of 0 or below
    // cannot be scaled from.
    const int Density = O->logicalDpiX();
    // A width too large to rescale is reported; the rest of the settings
    // still apply and the window opens.
    if (Density > 0 && Options->DPI() > 0 && Density != Options->DPI()) {
        try {
            ScaleColumnWidths(&FGridSettings->Columns(), Density, Options->DPI());
        } catch (const std::overflow_error&) {
            Prompt().ShowMessage(
                QStringLiteral("Integer overflow while rescaling the columns of %1.").arg(objectName()),
                TPromptKind::Error);
        }
    }
    // Columns shown for the time being do not outlast a fresh application of the settings, so the
    // action that would reset them has nothing to do and is disabled and hidden.
    FGridSettings->ResetTempVisibleColumns();
    aResetTempVisibleColumns->setEnabled(false);
    aResetTempVisibleColumns->setVisible(false);
    SetupColumns();
    FGridSettings->SetVersion(kr::AppFullVersion());
    ApplyFontAndColours();
    ApplyGridStates();
    ApplyToolbarState();
    BindColumns();
}

void TkrGrid::ApplyToolbarState()
{
    if (!FGridSettings)
        return;
    for (const auto& T : FGridSettings->Toolbars()) {
        QToolBar* Bar = ToolbarOf(T->ToolbarType());
        if (!Bar)
            continue;
        // setChecked brings the toggle into step without firing its triggered signal, so the bar
        // is shown directly first. Hiding goes the other way: the action is triggered and its
        // handler does the work, which is why a bar already hidden must be skipped or it would be
        // toggled again.
        if (T->visible()) {
            Bar->setVisible(true);
            ToggleOf(T->ToolbarType())->setChecked(true);
        } else if (!Bar->isHidden()) {
            ToggleOf(T->ToolbarType())->trigger();
        }
    }
    // Main, then State, then Properties, side by side; the dock's layout
    // places them in that order and hidden ones take no room.
}

// Lets the shared set-up add or adjust columns for the list type, then widens those that were not
// there before. The columns known beforehand are remembered by address, which is how new ones are
// told apart.
void TkrGrid::SetupColumns()
{
    if (!FGridSettings)
        return;
    std::vector<const TGridColItem*> Before;
    for (const auto& Col : FGridSettings->Columns())
        Before.push_back(Col.get());
    ::SetupColumns(*FGridSettings, FListDataType, Karvell->BudgetEdition());
    // A column new to the settings opens wide enough for each word of its
    // header at the grid's font (the header wraps between words, but clips
    // a word too long for it); a width the user chose is kept.
    const QFontMetrics Metrics(FGridSettings->FontAndColoursEnabled() ? kr::ToQFont(FGridSettings->Font())
                                                                      : kr::ToQFont(kr::FrameOptions().GridFont()));
    for (const auto& Col : FGridSettings->Columns()) {
        // Column types 0 and 1 and below are left at their given width, as are columns that
        // existed before.
        if (std::find(Before.begin(), Before.end(), Col.get()) != Before.end() || Col->ColType() <= 1)
            continue;
        int Widest = 0;
        for (const QString& Word : ColumnHeader(Col.get()).split(u' ', Qt::SkipEmptyParts))
            Widest = std::max(Widest, Metrics.horizontalAdvance(Word));
        // Padding on both sides plus 2 pixels. With a widest word of 60 and a padding of 3 this is
        // 68: a new column of 50 grows to 68, one of 80 stays, and one of width 0 or less is not
        // touched.
        const int Wanted = Widest + 2 * FGrid->CellPadding() + 2;
        if (Col->Width() > 0 && Col->Width() < Wanted)
            Col->SetWidth(Wanted);
    }
}

// Chooses the actions by list type and by the kind of work the window shows. Everything specific
// to a type is hidden first, so nothing remains from a previous type; four general actions are
// shown, and the code below then adds or removes. An action added for one type must also go into
// the hiding list, or it stays visible after a change of type.
void TkrGrid::UpdateActionVisibility()
{
    TkrForm* O = Owner();
    const bool CLS = O && O->CLS();
    const bool IP = O && O->IP();
    const bool Budgeting = Karvell->BudgetEdition();
    const TkrDataType T = FListDataType;
    // These four are switched together: shown for inter partes work on attendances and
    // disbursements, and not in the budget edition.
    QAction* const Recoverability[] = {aRecoverabilityGreen, aRecoverabilityYellow, aRecoverabilityRed,
                                       aRecoverabilitySC};
    for (QAction* A :
         {aCLS, aCounsel, aLeadingCounsel, aCounselFGF, aEventsCounselFGF, aSFLimit, aExpertFees,
          aExpertRateAuthorised, aPaid, aInvoice, aReceipt, aCourtFees, aEstimated, aPartAnticipated, aPartBudgeted,
          aPartVariation, aPartNonBudgeted, aPartIncurred, aPartPreBudget, aPrintout, aPrivate, aVatEnabled,
          aAdditionalInfo, aClient, aFullDetails, aRecoverabilityGreen, aRecoverabilityYellow, aRecoverabilityRed,
          aRecoverabilitySC, aPreAgreed, aAdditionalPhase, aInterimAppPhase, aContingencyPhase})
        A->setVisible(false);
    for (QAction* A : {aDrawAttention, aNotes, aExclude, aExportGrid})
        A->setVisible(true);
    // Attendance and disbursement types are recognised by a test covering several types, so they
    // are handled before the switch and return without reaching it.
    if (kr::IsAttendanceType(T)) {
        aEstimated->setVisible(true);
        aPrintout->setVisible(true);
        if (!Budgeting) {
            aAdditionalInfo->setVisible(CLS);
            for (QAction* A : Recoverability)
                A->setVisible(IP);
        }
        return;
    }
    if (kr::IsDisbursementType(T)) {
        aEstimated->setVisible(true);
        // Success fee disbursements count as disbursements here but do not get this action.
        aCLS->setVisible(CLS && T != dtSuccessFeeDisbs);
        aExpertFees->setVisible(true);
        aExpertRateAuthorised->setVisible(CLS);
        for (QAction* A : {aPaid, aInvoice, aReceipt, aCourtFees})
            A->setVisible(true);
        aPreAgreed->setVisible(CLS);
        if (!Budgeting)
            for (QAction* A : Recoverability)
                A->setVisible(IP);
        return;
    }
    switch (T) {
    case dtBills: aVatEnabled->setVisible(true); break;
    case dtCategories: aCLS->setVisible(CLS); break;
    case dtParts: {
        aVatEnabled->setVisible(true);
        TBill* Bill = Current->Bill();
        if (IP) {
            // No current bill counts as a budget not set. The four actions then form two pairs:
            // pre-budget and budgeted once it is set, incurred and anticipated until then.
            const bool Set = Bill && Bill->BudgetHasBeenSet();
            aPartPreBudget->setVisible(Set);
            aPartBudgeted->setVisible(Set);
            aPartIncurred->setVisible(!Set);
            aPartAnticipated->setVisible(!Set);
        } else if (CLS) {
            // Reached only when the window is not inter partes, so a window answering yes to both
            // is treated as inter partes.
            aPartIncurred->setVisible(true);
            aPartAnticipated->setVisible(true);
        }
        aPartVariation->setVisible(IP);
        aPartNonBudgeted->setVisible(IP);
        aMerge->setVisible(!Budgeting);
        break;
    }
    case dtPeriodicEnh:
    case dtPartyWork:
    case dtPartyWorkROutines:
    // These types share one rule: of the general actions shown above, only exclusion is taken
    // away.
    case dtAssessmentInstruments: aExclude->setVisible(false); break;
    case dtRates:
    case dtPartRates:
        aDrawAttention->setVisible(false);
        aExclude->setVisible(false);
        break;
    case dtProcSteps:
    case dtBillProcs:
        aEventsCounselFGF->setVisible(CLS);
        aPreAgreed->setVisible(CLS);
        break;
    case dtSuccessFees:
        aSFLimit->setVisible(true);
        aExclude->setVisible(false);
        break;
    case dtNotes:
        aPrivate->setVisible(true);
        for (QAction* A : {aNotes, aExclude, aDrawAttention})
            A->setVisible(false);
        break;
    case dtCaseParty:
        aClient->setVisible(true);
        for (QAction* A : {aExclude, aDrawAttention, aNotes})
            A->setVisible(false);
        break;
    case dtCLSFundingItems: aFullDetails->setVisible(true); break;
    case dtCounsel:
        aExclude->setVisible(false);
        aLeadingCounsel->setVisible(true);
        aCounselFGF->setVisible(CLS);
        aCLS->setVisible(CLS);
        break;
    case dtUserEdits:
        for (QAction* A : {aNotes, aExclude, aDrawAttention})
            A->setVisible(false);
        break;
    case dtCostsBudgetPhases:
    case dtOpponentBudgetPhases:
        for (QAction* A : {aExclude, aMerge, aSplit})
            A->setVisible(false);
        aInterimAppPhase->setVisible(true);
        aContingencyPhase->setVisible(true);
        break;
    default: break;
    }
}

// Replaces this grid's settings with fresh defaults once the user agrees; any answer other than
// Yes changes nothing.
void TkrGrid::ResetGrid()
{
    const QString Question = QStringLiteral(
        "This will delete all changes you have made to this grid and reinitialise the grid with its default values. "
        "Are you sure you want to do this?");
    if (Prompt().Ask(Question, TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No},
                     TPromptAnswer::Yes) != TPromptAnswer::Yes)
        return;
    // The hub is fetched once and kept, so that the object whose update was begun is the one whose
    // update is ended.
    TCommandHub* H = Hub();
    if (H)
        H->BeginUpdate();
    BeginUpdate();
    const bool WasShowing = FGrid->EditorShowing();
    FGrid->HideEditor();
    // Runs on every way out from here: the list is rebuilt while updates are still held back, then
    // the editor returns, and the updates end in the reverse order of their beginning.
    const auto Finally = qScopeGuard([this, H, WasShowing] {
        ResetGridList();
        ShowEditor(WasShowing);
        EndUpdate();
        if (H)
            H->EndUpdate();
    });
    TkrForm* O = Owner();
    TWindowOptions* Options = O ? O->FormSettings() : nullptr;
    if (!O || !Options)
        return;
    // The grid lets go of the old columns before they are freed.
    FGrid->SetColumns(nullptr);
    FColumnList.reset();
    // The old address is kept so that the options can be told which entry the defaults replace.
    // FGridSettings is cleared meanwhile and does not point to settings about to go.
    const TGridSettings* Old = FGridSettings;
    FGridSettings = nullptr;
    CreateDefaultSettings();
    FGridSettings = static_cast<TGridSettings*>(Options->ReplaceGridOptions(Old, std::move(FOwnSettings)));
    // An open settings window holds the old settings until this call, so it has to be given the
    // new ones.
    if (FGridSettingsForm)
        FGridSettingsForm->SetGridSettings(FGridSettings);
    // From here on the steps are those of ApplySettings without the rescaling, as the defaults
    // were not stored at another density.
    SetupColumns();
    FGridSettings->SetVersion(kr::AppFullVersion());
    ApplyFontAndColours();
    ApplyGridStates();
    ApplyToolbarState();
}

void TkrGrid::ResetGridSettings1Click()
{
    ResetGrid();
    // The column widths may have changed with the defaults, so the window is fitted after the
    // reset.
    SetFormWidth();
}

// Copies the grid's present state into the settings object; it writes nothing to disk itself.
// Column order is brought over first, then colours, modes and toolbars.
void TkrGrid::SaveSettings()
{
    if (!FGridSettings)
        return;
    SyncColumnOrder();
    FGridSettings->SetFontAndColoursEnabled(FUseLocalFontAndColours);
    // Colours and font are stored only when the frame uses its own. Otherwise the grid is showing
    // the program's general ones, which would be saved as if chosen for this grid.
    if (FUseLocalFontAndColours) {
        FGridSettings->SetBandColour(FGrid->BandColour());
        FGridSettings->SetSelectionColour(FGrid->SelectionColour());
        FGridSettings->SetGridColour(FGrid->BackgroundColour());
        // A QFont has no colour, so the stored font's colour is carried over.
        FGridSettings->Font() = kr::FromQFont(FGrid->font(), FGridSettings->Font().Color);
    }
    FGridSettings->SetMultiSelect(FGrid->MultiSelectMode());
    FGridSettings->SetShowBands(FGrid->ShowBands());
    FGridSettings->SetExpanded(FGrid->Expanded());
    for (const auto& T : FGridSettings->Toolbars())
        if (QToolBar* Bar = ToolbarOf(T->ToolbarType()))
            T->Setvisible(!Bar->isHidden());
}

void TkrGrid::SetToolbarSize(int Density)
{
    // The 32-pixel pictures from 120 pixels per inch on (logical density:
    // Qt's own high-density scaling is not applied twice).
    const int Size = Density < 120 ? 16 : 32;
    for (QToolBar* Bar : {GridMainToolbar, GridStateToolbar, GridPropertiesToolbar}) {
        Bar->setIconSize(QSize(Size, Size));
        Bar->update();
    }
    // Uses the same limit as the icon size above, so grid and toolbar pictures change together: 96
    // gives the small set, 120 the large one.
    FGrid->SetImages(Density < 120 ? &kr::GridImages() : &kr::GridImages32());
}

void TkrGrid::SelectRow(TGridRowItem* RowObject)
{
    // The old selection is cleared first, so that it does not remain beside the row loaded next.
    FGrid->ClearSelection(false);
    FGrid->ReloadRowObject(RowObject);
}

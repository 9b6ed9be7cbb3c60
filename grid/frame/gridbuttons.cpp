// Keeping the frame's actions in step with the list it shows and the rows
// selected, and preparing the pop-up menu.

#include "grid/frame/krgrid.h"
#include "grid/frame/gridsettingsforms.h"

#include "app/hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/casefile/current.h"
#include "core/framework/datatypenames.h"
#include "core/framework/karvell.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/timedattendance.h"
#include "grid/control/objectgrid.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>

namespace {

bool IsBillWide(TkrDataType T)
{
    return (T >= dtPartAtts && T <= dtBillCostsDisbs) || (T >= dtAssortedAtts && T <= dtBillPartyRoutine) ||
           T == dtBillPartyLongLOs || T == dtBillPartyLongEOs || T == dtBillPartyLongLIs || T == dtBillPartyPrep ||
           (T >= dtBillPartyStandardTCs && T <= dtBillPartyStandardLIs) || T == dtBillPartyRoutines;
}

bool IsBudgetPhaseList(TkrDataType T)
{
    return T == dtCostsBudgetPhases || T == dtOpponentBudgetPhases;
}

} // namespace

void TkrGrid::RefreshButtons()
{
    const TkrDataType T = FListDataType;
    TGridList* Rows = FGrid->Rows();
    TCommandHub* H = Hub();
    if (!Rows) {
        EnableMainActions(false);
        EnableStateActions(false);
        EnablePropertyActions(false);
    } else {
        EnableMainActions(true);
        EnableStateActions(true);
        const bool Empty = Rows->Count() == 0;
        EnablePropertyActions(!Empty);
        for (QAction* A : {aMoveUp, aMoveDown, aEditItem, aDeleteItem, aStreamSize, aCharMap})
            A->setEnabled(!Empty);
        aSplit->setEnabled(!Empty && (T == dtParts || kr::IsAttendanceType(T)));
        for (QAction* A : {aMerge, aNotes, aExportGrid, aSelectAll, aEnhancementComposition})
            A->setEnabled(!Empty);
    }
    const bool NoEdit = T == dtRates || T == dtPartRates || T == dtPartyWork || T == dtPartyWorkROutines ||
                        T == dtUserEdits;
    if (NoEdit) {
        for (QAction* A : {aAddItem, aInsertitem, aDeleteItem, aMoveUp, aMoveDown, aCharMap, aMerge, aShowFilter})
            A->setEnabled(false);
        if (T != dtPartyWork)
            aEditItem->setEnabled(false);
    }
    if (T == dtRates || T == dtPartRates || T == dtPartyWork || T == dtPartyWorkROutines) {
        FGrid->SetMultiSelectMode(false);
        aMultiSelect->setChecked(false);
        aMultiSelect->setEnabled(false);
        aSelectAll->setEnabled(false);
    }
    if (T == dtUserEdits) {
        FGrid->SetMultiSelectMode(true);
        aMultiSelect->setChecked(true);
        aMultiSelect->setEnabled(false);
        aSelectAll->setEnabled(false);
    }
    aOpenParentWindow->setEnabled(T <= dtEmbeddedDisbs || T == dtPartAtts || T == dtPartDisbs || T == dtCounsel);
    const bool Multi = FGrid->MultiSelectMode();
    if (T == dtPartAtts || T == dtPartDisbs) {
        for (QAction* A : {aCut, aCopy, aPaste})
            A->setEnabled(!Multi);
        aOpenOriginalWindow->setEnabled(true);
    } else if (T == dtRates || T == dtPartRates || T == dtUserEdits) {
        for (QAction* A : {aCut, aCopy, aPaste, aOpenOriginalWindow})
            A->setEnabled(false);
    } else {
        aOpenOriginalWindow->setEnabled(false);
        if (Multi) {
            if (H && H->GetWorkForAllParts()) {
                for (QAction* A : {aCut, aCopy, aPaste})
                    A->setEnabled(false);
            } else {
                aCut->setEnabled(!(T == dtFeeEarners || T == dtPartyWork || T == dtCounsel) &&
                                 FGrid->RowCountD() > 2);
                aCopy->setEnabled(T != dtPartyWork);
                aPaste->setEnabled(H && H->ClipboardHasItems());
            }
            aCharMap->setEnabled(false);
        } else {
            for (QAction* A : {aCut, aCopy, aPaste})
                A->setEnabled(T != dtPartyWork);
            aMerge->setEnabled(false);
        }
    }
    aMultiSelect->setChecked(FGrid->MultiSelectMode());
    aExpand->setChecked(FGrid->Expanded());
    if (kr::IsAttendanceType(T))
        RefreshAttendanceButtons();
    else if (kr::IsDisbursementType(T))
        RefreshDisbursementButtons();
    else if (T == dtBills)
        aMerge->setEnabled(false);
    else if (T == dtParts && Karvell->BudgetEdition())
        aMerge->setEnabled(false);
    if (T == dtSuccessFeeDisbs)
        aCLS->setEnabled(false);
    if (IsBudgetPhaseList(T))
        RefreshBudgetPhaseButtons();
    if (!kr::IsAttendanceType(T))
        aEnhancementComposition->setEnabled(false);
    if (IsBillWide(T)) {
        for (QAction* A : {aAddItem, aInsertitem, aDeleteItem, aMerge})
            A->setEnabled(false);
        if (T != dtPartAtts) {
            aMoveUp->setEnabled(false);
            aMoveDown->setEnabled(false);
        }
    }
    aShowBands->setChecked(FGrid->ShowBands());
    aExpand->setChecked(FGrid->Expanded());
    aExpandContract->setChecked(FGrid->Expanded());
    aMultiSelect->setChecked(FGrid->MultiSelectMode());
    aShowFilter->setChecked(FGrid->ShowFilter());
    UpdateOnStatusChanged();
}

void TkrGrid::RefreshAttendanceButtons()
{
    QAction* const Recoverability[] = {aRecoverabilityGreen, aRecoverabilityYellow, aRecoverabilityRed,
                                       aRecoverabilitySC};
    aAdditionalInfo->setEnabled(false);
    for (QAction* A : Recoverability)
        A->setEnabled(false);
    bool SeenCLS = false, SeenOther = false;
    for (TGridRowItem* Row : FGrid->SelectedObjects()) {
        auto* Att = dynamic_cast<TKRTimedAttendance*>(Row);
        if (!Att)
            continue;
        if (Att->IsCLS() && !SeenCLS) {
            SeenCLS = true;
            aAdditionalInfo->setEnabled(true);
        } else if (!Att->IsCLS() && !SeenOther) {
            SeenOther = true;
            for (QAction* A : Recoverability)
                A->setEnabled(true);
        }
        if (SeenCLS && SeenOther)
            break;
    }
}

void TkrGrid::RefreshDisbursementButtons()
{
    QAction* const Recoverability[] = {aRecoverabilityGreen, aRecoverabilityYellow, aRecoverabilityRed,
                                       aRecoverabilitySC};
    aCLS->setEnabled(false);
    for (QAction* A : Recoverability)
        A->setEnabled(false);
    bool SeenNotCounsel = false, SeenNotCLS = false;
    for (TGridRowItem* Row : FGrid->SelectedObjects()) {
        auto* Disb = dynamic_cast<TDisbursement*>(Row);
        if (!Disb)
            continue;
        if (!Disb->Counsel() && !SeenNotCounsel) {
            SeenNotCounsel = true;
            aCLS->setEnabled(true);
        }
        if (!Disb->CLS() && !SeenNotCLS) {
            SeenNotCLS = true;
            for (QAction* A : Recoverability)
                A->setEnabled(true);
        }
        if (SeenNotCounsel && SeenNotCLS)
            break;
    }
}

void TkrGrid::RefreshBudgetPhaseButtons()
{
    for (QAction* A : {aDeleteItem, aCut, aCopy, aInterimAppPhase, aContingencyPhase, aAdditionalPhase})
        A->setEnabled(true);
    for (TGridRowItem* Row : FGrid->SelectedObjects())
        if (auto* Phase = dynamic_cast<TCostsBudgetPhase*>(Row); Phase && !Phase->Removeable()) {
            aDeleteItem->setEnabled(false);
            if (FGrid->MultiSelectMode()) {
                aCut->setEnabled(false);
                aCopy->setEnabled(false);
            }
            for (QAction* A : {aInterimAppPhase, aContingencyPhase, aAdditionalPhase})
                A->setEnabled(false);
            break;
        }
}

void TkrGrid::GridPopUpMenuPopup()
{
    const TkrDataType T = FListDataType;
    VersionMenu->setText(QStringLiteral("Grid Version ") + TObjectGrid::Version());
    if (FGrid->SelectedCount() > 1 &&
        (T == dtPartAtts || T == dtPartDisbs || T == dtAssortedAtts || T == dtAssortedDisbs)) {
        aOpenOriginalWindow->setEnabled(false);
        aOpenParentWindow->setEnabled(false);
    } else {
        aOpenOriginalWindow->setEnabled(T == dtPartAtts || T == dtPartDisbs);
        aOpenParentWindow->setEnabled(!(T == dtCaseParty || T == dtAssessmentInstruments || T == dtAssortedAtts ||
                                        T == dtAssortedDisbs || IsBudgetPhaseList(T)));
    }
    SetDateIndexMenu->setVisible(kr::IsAttendanceType(T) && !Karvell->BudgetEdition());
    const uint8_t View = Current->Bill() ? Current->Bill()->ShowCLSIP() : 0;
    MarkAssessedAsDrawnMenu->setVisible(kr::IsDisbursementType(T) && (View == 0 || View == 2));
    // The copy and move targets are the row commands' own; without them the
    // two submenus stay hidden.
    CopyToMenu->menuAction()->setVisible(false);
    MoveToMenu->menuAction()->setVisible(false);
    CopyMoveDivider->setVisible(false);
}

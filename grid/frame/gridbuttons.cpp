// Keeping the frame's actions in step with the list it shows and the rows
// selected, and preparing the pop-up menu.

#include "grid/frame/krgrid.h"
#include "grid/frame/gridsettingsforms.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/casefile/current.h"
#include "core/framework/datatypenames.h"
#include "core/framework/karvell.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/timedattendance.h"
#include "core/bill/part.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/gridcommandset.h"
#include "grid/frame/gridimages.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>

namespace {

// Depends on the declaration order of TkrDataType: the ranges include both ends, so a value added
// between dtPartAtts and dtBillCostsDisbs counts as bill-wide without any change here.
// RefreshButtons withholds adding, inserting, deleting and merging from these lists.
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

// A target of the Copy To and Move To menus: the list data type in the
// attendance and disbursement menus (dtFiles: not offered there).
struct TCopyTarget
{
    // Plain Latin-1 text, since the menu code converts it with fromLatin1.
    const char* Caption;
    TkrDataType Attendances;
    TkrDataType Disbursements;
    // An index into kr::GridImages(), so it has to follow any reordering of those images.
    int Image;
};

// Menu entries appear in this order, less the rows holding dtFiles in the column being read. An
// attendance list is offered twelve of these rows and a disbursement list five; Procedural Step,
// Costs of Assessment and Pending Work serve both.
const TCopyTarget CopyTargets[] = {
    {"Procedural Step...", dtProcStepAtts, dtProcStepDisbs, 64},
    {"Party Attendances...", dtPartyWorkAtts, dtFiles, 62},
    {"Party Long Telephone Calls...", dtPartyWorkLongTCs, dtFiles, 62},
    {"Party Long Letters Out...", dtPartyWorkLongLOs, dtFiles, 62},
    {"Party Long Emails...", dtPartyWorkLongEOs, dtFiles, 62},
    {"Party Long Letters In...", dtPartyWorkLongLIs, dtFiles, 62},
    {"Party Preparation...", dtPartyWorkPrep, dtFiles, 62},
    {"Party Miscellaneous Attendances...", dtPartyWorkMisc, dtFiles, 62},
    {"Party Disbursements...", dtFiles, dtPartyWorkDisbs, 62},
    {"Documents", dtDocuments, dtFiles, 60},
    {"Travelling & Waiting", dtTWAtts, dtFiles, 58},
    {"Miscellaneous Disbursements", dtFiles, dtMiscDisbs, 61},
    {"Costs of Assessment", dtCostsAtts, dtCostsDisbs, 59},
    {"Pending Work", dtPendingAtts, dtPendingDisbs, 71},
};

// The part that owns the object; null when none does.
const TPart* OwningPart(const TGridObject* Ob)
{
    // The walk starts at the object itself, so a selected part counts as its own owner; a null
    // argument simply skips the loop.
    for (; Ob; Ob = Ob->Parent())
        if (auto* Part = dynamic_cast<const TPart*>(Ob))
            return Part;
    return nullptr;
}

} // namespace

// Works from general rules to particular ones, and a later setEnabled overrides an earlier one, so
// the order of the blocks matters. Whole groups are switched first, then the rules for each list
// type, then the rules for the selection, and last the check marks that mirror the grid.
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
        // The groups were just switched on whole, so an empty list now has to switch off the
        // actions that need a row to work on. aAddItem is not among them.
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
        // The party work list forbids adding and deleting but leaves editing as the rules above
        // set it.
        if (T != dtPartyWork)
            aEditItem->setEnabled(false);
    }
    // These lists allow one selected row at a time, so the mode itself is forced off in the grid,
    // not just the action. The user edits list below is the reverse: multi-select is forced on and
    // cannot be switched off.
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
    // Read only now because the two blocks above may have changed the mode; an earlier reading
    // could apply the wrong clipboard rules.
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
            // While work for all parts is shown, multi-select allows no clipboard action. Without
            // a hub the other branch runs: cut and copy follow the list type, and paste stays off
            // because nothing can confirm that the clipboard holds items.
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
    // Has to follow the disbursement pass, which can switch aCLS on for a selected row.
    if (T == dtSuccessFeeDisbs)
        aCLS->setEnabled(false);
    if (IsBudgetPhaseList(T))
        RefreshBudgetPhaseButtons();
    if (!kr::IsAttendanceType(T))
        aEnhancementComposition->setEnabled(false);
    // Comes after the type passes so that its refusals win over anything they enabled. Part
    // attendances keep their move actions as set earlier; the other bill-wide lists lose them.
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

// Switches the actions off, then on again if at least one selected attendance qualifies:
// aAdditionalInfo needs a CLS one, the recoverability colours one that is not. A mixed selection
// enables both, and an empty one leaves both off.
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
        // Further rows can change nothing once both kinds are found. With CLS, non-CLS, CLS
        // selected, the loop stops at the second row.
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
    // Unlike for attendances, the two tests are independent, so one row can pass both. A single
    // disbursement with no Counsel that is already CLS enables aCLS but leaves the recoverability
    // actions off.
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

// Here one row is enough to forbid: everything is switched on first, then a single selected phase
// that is not removeable takes deletion and the phase type actions away, however many others are
// removeable.
void TkrGrid::RefreshBudgetPhaseButtons()
{
    for (QAction* A : {aDeleteItem, aCut, aCopy, aInterimAppPhase, aContingencyPhase, aAdditionalPhase})
        A->setEnabled(true);
    for (TGridRowItem* Row : FGrid->SelectedObjects())
        if (auto* Phase = dynamic_cast<TCostsBudgetPhase*>(Row); Phase && !Phase->Removeable()) {
            aDeleteItem->setEnabled(false);
            // With single selection, cut and copy stay enabled even on a phase that cannot be
            // removed.
            if (FGrid->MultiSelectMode()) {
                aCut->setEnabled(false);
                aCopy->setEnabled(false);
            }
            for (QAction* A : {aInterimAppPhase, aContingencyPhase, aAdditionalPhase})
                A->setEnabled(false);
            break;
        }
}

void TkrGrid::FGridSelectCell()
{
    if (kr::IsAttendanceType(FListDataType))
        RefreshAttendanceButtons();
    else if (kr::IsDisbursementType(FListDataType))
        RefreshDisbursementButtons();
    else if (FListDataType == dtUserEdits) {
        if (TCommandHub* H = Hub())
            H->UpdateUserEditForm();
    }
    // Budget phases go through the full refresh, which reaches RefreshBudgetPhaseButtons and also
    // renews the check marks and the status.
    if (IsBudgetPhaseList(FListDataType))
        RefreshButtons();
}

void TkrGrid::FGridSelectRow()
{
    if (kr::IsAttendanceType(FListDataType))
        RefreshAttendanceButtons();
    else if (kr::IsDisbursementType(FListDataType))
        RefreshDisbursementButtons();
    // The work windows that check their "Resolve Negative Time" button
    // against the selection (the pending work, and the budgeting edition's
    // imported attendances and disbursements) hear of it while they are
    // open.
    TkrWindowType Told = wtFiles; // none
    switch (FListDataType) {
    case dtPendingAtts: Told = wtPendingWork; break;
    case dtDocuments: Told = wtImportedAtts; break;
    case dtMiscDisbs: Told = wtImportedDisbs; break;
    default: break;
    }
    // Nothing is posted unless a window of that type is found, and the filter keeps the message
    // from windows of other types. Told is captured by value, so the filter does not rely on this
    // function's local variable.
    if (TCommandHub* H = Hub(); H && Told != wtFiles && H->Dispatch().FindWindow(Told))
        H->Dispatch().Post(TkrMessage::SelectionChanged, 0, 0,
                           [Told](THubWindow& W) { return W.HubWindowType() == Told; });
    if (IsBudgetPhaseList(FListDataType))
        RefreshButtons();
}

void TkrGrid::GridPopUpMenuPopup()
{
    const TkrDataType T = FListDataType;
    VersionMenu->setText(QStringLiteral("Grid Version ") + TObjectGrid::Version());
    // With several rows selected in these lists there is no single original or parent to open. One
    // selected row in dtPartAtts falls to the other branch and gets both commands.
    if (FGrid->SelectedCount() > 1 &&
        (T == dtPartAtts || T == dtPartDisbs || T == dtAssortedAtts || T == dtAssortedDisbs)) {
        OpenOriginalWindow1->setEnabled(false);
        OpenParentWindow1->setEnabled(false);
    } else {
        OpenOriginalWindow1->setEnabled(T == dtPartAtts || T == dtPartDisbs);
        OpenParentWindow1->setEnabled(!(T == dtCaseParty || T == dtAssessmentInstruments || T == dtAssortedAtts ||
                                        T == dtAssortedDisbs || IsBudgetPhaseList(T)));
    }
    SetDateIndexMenu->setVisible(kr::IsAttendanceType(T) && !Karvell->BudgetEdition());
    // Without a bill the view counts as 0, so a disbursement list still shows the
    // assessed-as-drawn menu.
    const uint8_t View = Current->Bill() ? Current->Bill()->ShowCLSIP() : 0;
    MarkAssessedAsDrawnMenu->setVisible(kr::IsDisbursementType(T) && (View == 0 || View == 2));
    FillCopyMoveMenus();
}

// Builds both menus afresh each time the pop-up opens, because the parts, the selection and the
// list type may have changed since.
void TkrGrid::FillCopyMoveMenus()
{
    const TkrDataType T = FListDataType;
    TBill* Bill = Current->Bill();
    TCommandHub* H = Hub();
    const bool Atts = kr::IsAttendanceType(T);
    const bool Disbs = kr::IsDisbursementType(T);
    const bool Budgeting = Karvell->BudgetEdition();
    // Also guards what follows: Bill is used below without another null check, and the clicks need
    // the command set that Of() finds.
    const bool Offered = (Atts || Disbs || T == dtProcSteps || T == dtBillProcs) && Bill &&
                         !(T == dtPartAtts || T == dtPartDisbs || T == dtAssortedAtts || T == dtPendingAtts ||
                           T == dtPendingDisbs || T == dtSuccessFeeDisbs) &&
                         !FGrid->SelectedObjects().isEmpty() && !(H && H->GetWorkForAllParts()) &&
                         !(Budgeting && T == dtEmbeddedDisbs) && TkrGridCommands::Of(*this);
    CopyToMenu->menuAction()->setVisible(Offered);
    MoveToMenu->menuAction()->setVisible(Offered);
    CopyMoveDivider->setVisible(Offered);
    // Cleared before the early return, so entries from an earlier pop-up do not linger when
    // nothing is offered.
    CopyToMenu->clear();
    MoveToMenu->clear();
    if (!Offered)
        return;
    // The parts that hold a selected object: nothing moves into its own part.
    QList<const TPart*> Holding;
    for (TGridRowItem* Row : FGrid->SelectedObjects())
        if (const TPart* P = OwningPart(Row); P && !Holding.contains(P))
            Holding << P;
    for (QMenu* Menu : {CopyToMenu, MoveToMenu}) {
        const bool Copy = Menu == CopyToMenu;
        if (T != dtEmbeddedDisbs) {
            QMenu* Parts = Menu->addMenu(QIcon(kr::GridImages()[63]), QStringLiteral("Part"));
            TkrDataList* List = Bill->Parts();
            for (int i = 0; i < List->Count(); ++i) {
                // The caption counts from 1 but the data and the click use the list index: "Part
                // 1" carries 0.
                QAction* Item = Parts->addAction(QStringLiteral("Part %1").arg(i + 1));
                Item->setData(i);
                // Only moving is barred. If the selection spans the first and third parts, both
                // are greyed under Move To, while Copy To leaves them enabled.
                if (!Copy && Holding.contains(dynamic_cast<const TPart*>(List->GetItem(i))))
                    Item->setEnabled(false);
                // The index and the copy flag are captured by value because the loop has moved on
                // by the time of the click. The command set is looked up again then, and a null
                // result does nothing.
                connect(Item, &QAction::triggered, this, [this, i, Copy] {
                    if (TkrGridCommands* C = TkrGridCommands::Of(*this))
                        Copy ? C->CopyToPartClick(i) : C->MoveToPartClick(i);
                });
            }
        }
        // Uses continue, not return, so that the Move To menu still gets its parts after Copy To
        // is done. Procedural steps can go only to parts.
        if (Budgeting || T == dtProcSteps || T == dtBillProcs)
            continue;
        Menu->addSeparator();
        for (const TCopyTarget& Target : CopyTargets) {
            // Procedural step lists have already been skipped, so a list that is not attendances
            // must be disbursements here.
            const TkrDataType Location = Atts ? Target.Attendances : Target.Disbursements;
            if (Location == dtFiles)
                continue;
            QAction* Item = Menu->addAction(QIcon(kr::GridImages()[Target.Image]), QString::fromLatin1(Target.Caption));
            Item->setData(int(Location));
            connect(Item, &QAction::triggered, this, [this, Location, Copy] {
                if (TkrGridCommands* C = TkrGridCommands::Of(*this))
                    Copy ? C->CopyToLocationClick(Location) : C->MoveToLocationClick(Location);
            });
        }
    }
}

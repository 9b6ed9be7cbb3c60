// The frame's answers to the grid that decide editing and dropping: which
// cells may be edited, whether dragged rows may land here, the combo cells'
// hints and close-ups, the cell buttons, and a new party's shortcut.

#include "grid/frame/gridcommandset.h"
#include "reference/codetables/phasetaskactivity.h"
#include "reference/codetables/codelookup.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/framework/kroptions.h"
#include "core/casefile/undohub.h"
#include "core/model/party.h"
#include "core/model/rates.h"
#include "core/work/disbursement.h"
#include "core/work/feeearner.h"
#include "core/work/successfee.h"
#include "core/work/timedattendance.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/gridframeutil.h"
#include "grid/frame/gridsettingsforms.h"
#include "grid/frame/krgrid.h"
#include "grid/settings/gridcolitem.h"
#include "reference/codetables/codelookup.h"
#include "reference/codetables/phasetaskactivity.h"

#include <QtGui/QCursor>
#include <QtWidgets/QApplication>

#include <climits>

namespace {

bool CellRulesIsRoutineList(TkrDataType T)
{
    return TCommandHub::IsRoutineType(T);
}

// The natures of proceedings with a court type: all but "any" (0) and
// tribunals (9).
bool CellRulesNatureHasCourtType(uint8_t Nature)
{
    // Accepts 1 to 8, 10 and 11. The upper bound refuses values from 12 on, so a nature added
    // later counts as having no court type until the bound is raised.
    return Nature != 0 && Nature != 9 && Nature <= 11;
}

} // namespace

// Installs the callbacks on the grid. Those that capture this hold a plain pointer, so the command
// set must live for as long as the grid can call them.
void TkrGridCommands::ConnectCellRules()
{
    TObjectGrid* G = F.Grid();
    G->OnCanEditCell = [this](TObjectGrid*, TGridColItem* Col, TGridRowItem* Row, bool& CanEdit) {
        FGridCanEditCell(Col, Row, CanEdit);
    };
    G->OnCheckDrop = [this](TObjectGrid*, const QList<TGridRowItem*>& Dragged) { return FGridCheckDrop(Dragged); };
    G->OnDragOver = [this](TObjectGrid*, TObjectGrid* Source, bool& Accept) { FGridDragOver(Source, Accept); };
    G->OnDragDrop = [this](TObjectGrid*, TObjectGrid* Source) {
        F.RefreshButtons();
        // A drop within the same grid has been dealt with by the refresh above. For a drop from
        // elsewhere the source's frame is refreshed too, provided the source sits directly in a
        // TkrGrid.
        if (Source && Source != F.Grid())
            if (auto* Other = qobject_cast<TkrGrid*>(Source->parentWidget()))
                Other->RefreshButtons();
    };
    G->OnEndDrag = [](TObjectGrid*) { QApplication::restoreOverrideCursor(); };
    G->OnGetComboDropDownHint = [](TObjectGrid*, TGridColItem* Col, bool& AllowHints) {
        // The returned number and AllowHints are set independently. An LA activity column returns
        // 3 with hints off, while the coded columns allow hints even when the shortcut option is
        // off and the number is 0.
        const int T = Col ? Col->ColType() : -1;
        const bool Coded = T == cgcPhase || T == cgcTask || T == cgcActivity || T == cgcDefaultPhase;
        AllowHints = Coded;
        if (T == cgcLAActivity)
            return 3;
        if (Coded)
            return kr::FrameOptions().PTAPresetShortcuts() ? INT_MAX : 0;
        return T == cgcProposedLocation ? 1 : 0;
    };
    // The full description of a hovered phase, task or activity.
    G->OnGetComboItemDescription = [this](TObjectGrid*, int ColType, const QString& Item) {
        TCommandHub* H = Hub();
        QString Code;
        switch (ColType) {
        case cgcPhase:
        case cgcDefaultPhase: {
            const int ID = kr::PhaseIndex(Item, H ? H->CodingBill() : nullptr);
            // The code is reached in two steps, from the item to a phase index and from the index
            // to the code; the bill phase and task that come with it are not used. An index of 0
            // or less leaves the code empty, which gives an empty description.
            if (ID > 0) {
                int BillPhase = 0;
                QString Task;
                kr::CBPhaseToBillPhaseTask(ID, BillPhase, Task, Code);
            }
            break;
        }
        case cgcTask: Code = kr::TaskCode(Item); break;
        case cgcActivity:
        case cgcDefaultActivity: Code = kr::ActivityCode(Item); break;
        default: break;
        }
        return Code.isEmpty() ? QString() : TCodeLookup::GetFullDescription(Code);
    };
    G->OnComboCloseUp = [this](QObject*, TGridColItem* Col, TGridRowItem*, int Index, const QString& Value,
                               bool& ValidateNow) { FGridComboCloseUp(Col, Index, Value, ValidateNow); };
    const auto Button = [this](QObject*, int, int, TGridColItem* Col) {
        if (Saving() || !Col)
            return;
        OpenColumnWindow(static_cast<TkrGridCol>(Col->ColType()));
    };
    G->OnButtonClick = Button;
    G->OnEditButtonClick = Button;
    G->OnItemAdded = [](TObjectGrid*, TGridRowItem* Row, int) {
        if (auto* Party = dynamic_cast<TParty*>(Row))
            Party->GetNextShortcut();
    };
}

// CanEdit arrives with the caller's answer, and a path that sets nothing leaves it alone. The
// rules for routine work and disbursements come first and return, so the list's own case is not
// reached after them. In the switch, a row that is not of the class its case casts to mostly keeps
// the caller's answer.
void TkrGridCommands::FGridCanEditCell(TGridColItem* Col, TGridRowItem* Row, bool& CanEdit)
{
    if (!Col || !Row)
        return;
    const int C = Col->ColType();
    const TkrDataType T = F.ListDataType();
    if (CellRulesIsRoutineList(T) && (C == cgcLumpSum || C == cgcRatesClass || C == cgcDisbs)) {
        CanEdit = false;
        return;
    }
    // An expert's rates, costs, time and kind belong to a disbursement
    // marked as expert fees; on another its cells only show.
    if (TUndoUIService::IsDisbursementType(T)
        && ((C >= cgcExpertPrepRate && C <= cgcExpertOtherCosts) || C == cgcExpertTime || C == cgcExpertWorkType)) {
        // The test above relies on the column order: whatever is declared between
        // cgcExpertPrepRate and cgcExpertOtherCosts falls under this rule. A row that is not a
        // disbursement is refused here.
        const auto* Disb = dynamic_cast<TDisbursement*>(Row);
        CanEdit = Disb && Disb->ExpertFees();
        return;
    }
    if (TUndoUIService::IsDisbursementType(T) && C == cgcCounselN260Type) {
        const auto* Disb = dynamic_cast<TDisbursement*>(Row);
        CanEdit = Disb && Disb->Counsel();
        return;
    }
    switch (T) {
    case dtFeeEarners:
        // Only the schedule category can be locked, and only where IsCLS is true. The other
        // columns of a fee earner are opened whatever the caller passed in.
        if (const auto* FE = dynamic_cast<TFeeEarner*>(Row))
            CanEdit = !(C == cgcScheduleCategory && FE->IsCLS());
        break;
    case dtParts:
        if (const auto* Part = dynamic_cast<TPart*>(Row))
            CanEdit = C != cgcLACourtType || CellRulesNatureHasCourtType(Part->NatureOfProceedings());
        break;
    case dtRates:
    case dtPartRates:
        // Rates taken from another part are locked except for the column that governs this, so the
        // user can still change or end the link.
        if (const auto* Rates = dynamic_cast<TRates*>(Row))
            CanEdit = !Rates->UsesRatesFromAnotherPart() || C == cgcRateFromPart;
        break;
    case dtProcSteps:
    case dtBillProcs:
        if (const auto* Step = dynamic_cast<TProceduralStep*>(Row)) {
            // Summary assessment closes both columns, an active FAS only the attendances. With FAS
            // active and no summary assessment, cgcAtts is closed and cgcDisbs open.
            if (C == cgcAtts)
                CanEdit = !Step->SummaryAssessmentEnabled() && !Step->FASActive();
            else if (C == cgcDisbs)
                CanEdit = !Step->SummaryAssessmentEnabled();
        }
        break;
    case dtSuccessFees:
        // These two cells open only when the fee's Limit is set; its other columns are open either
        // way.
        if (const auto* Fee = dynamic_cast<TSuccessFee*>(Row))
            CanEdit = !((C == cgcSFLimitPercentage || C == cgcSFDamages) && !Fee->Limit());
        break;
    case dtPartAtts:
        if (C == cgcRatesClass) {
            auto* Att = dynamic_cast<TKRTimedAttendance*>(Row);
            // The list on show holds a part's attendances, but a row's own container may be a list
            // of another type, and that is what decides. Held by a routine list, its rates class
            // is locked; with no container it is open.
            TGridList* Holder = Att ? Att->ParentContainer() : nullptr;
            const auto* Held = dynamic_cast<const TkrList*>(Holder);
            CanEdit = !(Held && CellRulesIsRoutineList(Held->ListType()));
        } else {
            CanEdit = true;
        }
        break;
    case dtCostsBudgetPhases:
        // A phase that is not exportable is closed altogether. On the others the name opens only
        // if the phase is removeable, and the four amounts below stay closed.
        if (const auto* Phase = dynamic_cast<TCostsBudgetPhase*>(Row))
            CanEdit = Phase->Exportable() && !(C == cgcPhaseName && !Phase->Removeable())
                      && C != cgcIncurredAmount && C != cgcAnticipatedAmount && C != cgcTotalAmount
                      && C != cgcBudgetVariationAmount;
        break;
    case dtOpponentBudgetPhases:
        // Unlike the case above, only the total is closed among the amounts, so an opponent's
        // incurred or anticipated amount can be typed.
        if (const auto* Phase = dynamic_cast<TCostsBudgetPhase*>(Row))
            CanEdit = Phase->Exportable() && !(C == cgcPhaseName && !Phase->Removeable()) && C != cgcTotalAmount;
        break;
    default:
        break;
    }
}

// The first row's class decides whether the rows are checked at all. If it is a pending
// attendance, one row with negative time refuses the whole drop: of three rows with only the
// second negative, none is accepted. A pending list as the target takes them regardless, and an
// empty drag is accepted unless a save is running.
bool TkrGridCommands::FGridCheckDrop(const QList<TGridRowItem*>& Dragged)
{
    if (Saving())
        return false;
    if (Dragged.isEmpty() || F.ListDataType() == dtPendingAtts)
        return true;
    if (!Dragged.first()->ClassType().InheritsFrom(u"TPendingAttendance"))
        return true;
    for (TGridRowItem* Row : Dragged)
        if (const auto* Att = dynamic_cast<TKRTimedAttendance*>(Row); Att && Att->NegativeTime())
            return false;
    return true;
}

void TkrGridCommands::FGridDragOver(TObjectGrid* Source, bool& Accept)
{
    // Accept starts as false and turns true only if no save is running, this grid has a row list,
    // the source sits directly in a TkrGrid and its data type can be assigned to this one.
    Accept = false;
    TCommandHub* H = Hub();
    if (!(H && H->FileIsSaving(false)) && F.GridRows() && Source)
        if (auto* From = qobject_cast<TkrGrid*>(Source->parentWidget()))
            Accept = TCommandHub::DataIsAssignable(From->ListDataType(), F.ListDataType());
    if (!Accept)
        QApplication::setOverrideCursor(Qt::ForbiddenCursor);
}

// ValidateNow is only ever raised here; for columns not named below it keeps the caller's value.
// During a save nothing is touched.
void TkrGridCommands::FGridComboCloseUp(TGridColItem* Col, int Index, const QString& Value, bool& ValidateNow)
{
    TCommandHub* H = Hub();
    if ((H && H->FileIsSaving(false)) || !Col)
        return;
    const int C = Col->ColType();
    if (C == cgcFE || C == cgcCounsel || C == cgcProcType || C == cgcRateFromPart) {
        ValidateNow = true;
    } else if (C == cgcCategory || C == cgcScheduleCategory || C == cgcBudgetCategory) {
        ValidateNow = true;
        TBill* Bill = Current->Bill();
        // The first three positions never add a category: index 2 is passed over, while index 3
        // adds its preset if the bill lacks it. The -1 test keeps a category already on the bill
        // from being added twice.
        if (Bill && Index > 2 && Bill->CategoryIndex(Value) == -1)
            Bill->AddCategoryFromPreset(Value);
    }
}

// The frame's answers that decide what the user sees without editing
// anything: hidden columns, blank zeros, colours, cell hints and the mapping
// between grid rows and list rows.

#include "grid/frame/krgrid.h"
#include "grid/frame/gridsettingsforms.h"

#include "hub/celledit.h"
#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/calc/fas.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/kroptions.h"
#include "core/casefile/useredit.h"
#include "core/framework/datatypenames.h"
#include "core/framework/karvell.h"
#include "core/framework/spelling/speller.h"
#include "core/model/notes.h"
#include "core/model/party.h"
#include "core/work/attendance.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "core/work/vat.h"
#include "core/work/workassignment.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/gridframeutil.h"
#include "grid/frame/virlist.h"
#include "grid/settings/columnrules.h"
#include "windows/editors/pendingwork.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QMenu>

namespace {

// The colours hold red in the lowest byte and blue in the highest, the reverse of the usual web
// order: red is 0x0000FF and blue 0xFF0000.
constexpr TColor clRed = 0x0000FF;
constexpr TColor clGreen = 0x008000;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clPurple = 0x800080;
constexpr TColor clOlive = 0x008080;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clTeal = 0x808000;
constexpr TColor clBlack = 0x000000;

// The phase column of a work item.
bool PhaseColour(TKRWork* Work, TColor& Colour)
{
    if (!Work)
        return false;
    if (Work->HasImpliedPhase()) {
        Colour = clBlue;
        return true;
    }
    if (Work->PhaseIsHiddenDueToBudget()) {
        Colour = clRed;
        return true;
    }
    // Two different strings are tested: the actual phase must have at least five characters and
    // the user phase must begin with ERROR. An item whose actual phase is empty is therefore not
    // marked by this rule.
    if (Work->ActualPhaseStr().size() >= 5 && Work->UserPhaseStr().left(5) == QLatin1String("ERROR")) {
        Colour = clRed;
        return true;
    }
    return false;
}

// The bill a budget phase belongs to.
TBill* PhaseBill(const TCostsBudgetPhase* Phase)
{
    for (TGridObject* Up = Phase ? Phase->Parent() : nullptr; Up; Up = Up->Parent())
        if (auto* Bill = dynamic_cast<TBill*>(Up))
            return Bill;
    return nullptr;
}

} // namespace

// Connects the grid's display questions and navigation events to this frame. The lambdas hold a
// bare this pointer, so the grid must not raise these events once the frame is gone.
void TkrGrid::ConnectGridEvents()
{
    TObjectGrid* G = FGrid;
    G->OnIsColumnHidden = [this](TObjectGrid*, TGridColItem* Col, bool& Hidden) { FGridIsColumnHidden(Col, Hidden); };
    G->OnGetBlankZeros = [this](TObjectGrid*, int ColType) { return FGridGetBlankZeros(ColType); };
    G->OnGetTextColour = [this](TObjectGrid*, TGridColItem* Col, TGridRowItem* Row, TColor& C) {
        FGridGetTextColour(Col, Row, C);
    };
    G->OnGetCellColour = [this](TObjectGrid*, TGridColItem* Col, TGridRowItem* Row, TColor& C, int& P) {
        FGridGetCellColour(Col, Row, C, P);
    };
    G->OnGetCellHint = [this](TObjectGrid*, TGridColItem* Col, TGridRowItem* Row, QString& H) {
        FGridGetCellHint(Col, Row, H);
    };
    G->OnGetRowObject = [this](TObjectGrid*, int& R) { FGridGetRowObject(R); };
    // The unfiltered list is offered only while the grid is actually showing FVList; in other
    // cases the answer is null.
    G->OnGetMemberList = [this](TObjectGrid* Sender) -> const TGridList* {
        return FVList && Sender->Rows() == FVList.get() ? FVList->OriginalList() : nullptr;
    };
    G->OnGetRowFromObject = [this](TObjectGrid*, int& R) { FGridGetRowFromObject(R); };
    G->OnGetRowCurrentItem = [this](TObjectGrid*, int& I) { FGridGetRowCurrentItem(I); };
    G->OnGetRowIndex = [this](TObjectGrid*, int DRow, QString& V) { FGridGetRowIndex(DRow, V); };
    G->OnGetDTCCacheSize = [](TObjectGrid*, int& Value) { Value = 500; };
    G->OnGetPropertyMenu = [this](TObjectGrid*, TGridRowItem* Row, QMenu*& Menu) {
        if (TGridFrameServices* S = kr::GridFrameServices())
            S->GetPropertiesMenu(*this, Menu, FListDataType, dynamic_cast<TkrObj*>(Row));
    };
    G->OnGetColumnHeader = [this](TObjectGrid*, TGridColItem* Col) { return ColumnHeader(Col); };
    G->OnGetColumnHint = [this](TObjectGrid*, TGridColItem* Col, QString& H) { FGridGetColumnHint(Col, H); };
    G->OnGetComboItems = [this](TObjectGrid* Sender, TGridColItem* Col, QStringList& Items) {
        FGridGetComboItems(Sender, Col, Items);
    };
    G->OnGetEditItems = [this](TObjectGrid*, TGridColItem* Col, QStringList& Items) { FGridGetEditItems(Col, Items); };
    G->OnGetFilterString = [this](TObjectGrid*, TGridColItem* Col) { return FGridGetFilterString(Col); };
    G->OnGetFilterProperties = [this](TObjectGrid*, TPropertyIndexArray& I) { FGridGetFilterProperties(I); };
    G->OnSetFilterString = [this](TObjectGrid*, TGridColItem* Col, const QString& Text) { SetFilterString(Col, Text); };
    G->OnShowFilter = [this](TObjectGrid*, bool Value) {
        // aShowFilterExecute flips the state rather than setting it, so it must run only when the
        // wanted state differs. Without the test, asking to show a visible filter would hide it.
        if (Value != FGrid->ShowFilter())
            aShowFilterExecute();
    };
    // Only the first column of the status row reacts; it opens the settings at page 3, column 0.
    G->OnStatusRowClick = [this](TObjectGrid*, int Col) {
        if (Col == 0)
            OpenGridSettings(3, 0);
    };
    G->OnColumnIsWanted = [](TObjectGrid*, TGridColItem* Col, bool& Wanted) {
        Wanted = TCommandHub::ColTypeIsWanted(static_cast<TkrGridCol>(Col->ColType()));
    };
    G->OnColumnWidthChanged = [this](TObjectGrid*, TGridColItem*, int&, bool&) { SetFormWidth(); };
    G->OnColumnMoved = [this](TObjectGrid*, int, int) { SyncColumnOrder(); };
    G->OnColumnGuideClick = [this](TObjectGrid*, int Index) { HandleColumnGuideClick(Index); };
    G->OnSelectCell = [this](TObjectGrid*, int, int, bool&) { FGridSelectCell(); };
    G->OnSelectRow = [this](TObjectGrid*) { FGridSelectRow(); };
    G->OnCurrentItemChanged = [this](TObjectGrid*, TGridRowItem* Item) {
        // Moving onto an undo entry or a note leaves the hub's current object as it was. Any other
        // row that is not a recorded item sets it to null.
        if (dynamic_cast<TUserEdit*>(Item) || dynamic_cast<TkrNoteItem*>(Item))
            return;
        if (TCommandHub* H = Hub()) {
            H->SetCurrentObject(dynamic_cast<TkrRecordedItem*>(Item));
            if (kr::IsAttendanceType(FListDataType))
                RefreshAttendanceButtons();
            else if (kr::IsDisbursementType(FListDataType))
                RefreshDisbursementButtons();
            // Comes after SetCurrentObject, so the notes are updated with the new current object
            // already in place.
            H->UpdateNotes();
        }
    };
    G->OnExpandRow = [this](TObjectGrid*, TGridRowItem*) {
        if (QWidget* W = OwnerWindow())
            QCoreApplication::postEvent(W, new TkrMessageEvent(TkrMessage::UpdateControls));
    };
    // Sorting is refused for these five list types and allowed for the others, whatever the
    // column.
    G->OnCanSortColumn = [this](TObjectGrid*, TGridColItem*, bool& CanSort) {
        CanSort = !(FListDataType == dtRates || FListDataType == dtPartRates || FListDataType == dtPartyWork ||
                    FListDataType == dtPartyWorkROutines || FListDataType == dtUserEdits);
    };
    // The first group of columns is read-only in every list, the second only in the dtPartyWork
    // list. Columns in neither group can be edited as far as this answer goes.
    G->OnGetEditReadOnly = [this](TObjectGrid*, TGridColItem* Col) {
        switch (Col ? Col->ColType() : 0) {
        case cgcAtts:
        case cgcDisbs:
        case cgcPartyWorkTC:
        case cgcPartyWorkLO:
        case cgcPartyWorkLI:
        case cgcSAS:
        case cgcPartyWorkEmail:
        case cgcPartyWorkrLO:
        case cgcFAS:
        case cgcProcEvent: return true;
        case cgcLongTCs:
        case cgcMiscAtts:
        case cgcLongLOs:
        case cgcPartyPrep:
        case cgcLongEOs:
        case cgcLongRLOs:
        case cgcLongLIs: return FListDataType == dtPartyWork;
        default: return false;
        }
    };
    // For these columns a choice from the drop-down is to be validated at once rather than when
    // the editor closes. Other columns leave ValidateNow as the grid passed it.
    G->OnComboCloseUp = [](QObject*, TGridColItem* Col, TGridRowItem*, int ItemIndex, const QString& Value,
                           bool& ValidateNow) {
        if (!Col)
            return;
        switch (Col->ColType()) {
        case cgcFE:
        case cgcCounsel:
        case cgcProcType:
        case cgcRateFromPart: ValidateNow = true; break;
        case cgcCategory:
        case cgcScheduleCategory:
        case cgcBudgetCategory:
            ValidateNow = true;
            // A preset category chosen from below the bill's own joins the
            // bill.
            if (TBill* Bill = Current->Bill(); Bill && ItemIndex > 2 && Bill->CategoryIndex(Value) == -1)
                Bill->AddCategoryFromPreset(Value);
            break;
        default: break;
        }
    };
    G->OnDoubleClickCells = [this](TObjectGrid*, int, int DRow) {
        // Row 0 is the header, so a double click there does not edit. Going through the action
        // runs the same handler as the menu or toolbar.
        if (DRow > 0 && aEditItem->isEnabled())
            aEditItem->trigger();
    };
}

// --- Hidden columns and blank zeros ------------------------------------------

void TkrGrid::FGridIsColumnHidden(TGridColItem* Col, bool& Hidden) const
{
    if (!Col)
        return;
    if (!Hidden)
        Hidden = !TCommandHub::ColTypeIsWanted(static_cast<TkrGridCol>(Col->ColType()));
    if (!Hidden)
        Hidden = ColumnHiddenReason(Col) != chrNotHidden;
}

// Gathers the facts about the current bill, file and hub into a context and leaves the decision to
// the free function of the same name. Without a bill or a column nothing is hidden for a reason.
TColHiddenReason TkrGrid::ColumnHiddenReason(const TGridColItem* Col) const
{
    TBill* Bill = Current->Bill();
    if (!Col || !Bill)
        return chrNotHidden;
    TColumnHidingContext Context;
    Context.HasBill = true;
    Context.BillType = static_cast<TBillType>(Bill->ShowCLSIP());
    Context.ShowFormColumns = Bill->ShowFormColumns();
    Context.PhaseCodingMode = Bill->PTAMode();
    if (TFile* File = Current->MyFile()) {
        // HasFile and BillCount are set together; without a file both keep the context's initial
        // values.
        Context.HasFile = true;
        Context.BillCount = File->Bills()->Count();
    }
    Context.PartCount = Bill->Parts()->Count();
    TCommandHub* H = Hub();
    Context.WorkForAllParts = H && H->GetWorkForAllParts();
    Context.HasVariationPart = Bill->HasVariationPart();
    Context.HasOpponentBudget = Bill->HasOpponentBudget();
    // The leading :: is needed, since inside the class the plain name would find this member
    // instead of the free function.
    return ::ColumnHiddenReason(Col->ColType(), Context);
}

// Zeros are blanked only when there is a hub, the option is on and the column is one of those the
// rule names. If any of these fails, zeros are shown.
bool TkrGrid::FGridGetBlankZeros(int ColType) const
{
    return Hub() && kr::FrameOptions().BlankGridZeros() && IsBlankZeroColumn(ColType);
}

// --- Colours -----------------------------------------------------------------

void TkrGrid::FGridGetTextColour(TGridColItem* Col, TGridRowItem* Row, TColor& Colour) const
{
    if (!Row)
        return;
    const int ColType = Col ? Col->ColType() : -1;
    if (kr::IsAttendanceType(FListDataType)) {
        auto* Att = dynamic_cast<TAttendance*>(Row);
        if (!Att || !Col)
            return;
        // Returns at once so that red survives; the lump sum rule below would otherwise turn the
        // same cell silver.
        if (ColType == cgcTime && Att->NegativeTime()) {
            Colour = clRed;
            return;
        }
        // Colours the whole row, before the column rules. A routine with a lump sum shows green in
        // most cells but silver in its time and enhancement cells, because the next rule runs
        // later.
        if (IsStandardRoutineList() && Att->IsRoutine())
            Colour = clGreen;
        if ((ColType == cgcTime || ColType == cgcEnhancement) && !Att->LumpSum().IsZero())
            Colour = clSilver;
        if (ColType == cgcEnhancement && Att->CounselAssignmentIndex() >= 0)
            Colour = clSilver;
        if (ColType == cgcPhase)
            PhaseColour(Att, Colour);
        if (ColType == cgcProposedLocation)
            if (auto* Pending = dynamic_cast<TPendingAttendance*>(Att)) {
                TBill* Bill = Current->Bill();
                // The proposed location is marked red only for bill types other than btAll and
                // btCOP, and only when it is the standard RLO list.
                if (Bill && Bill->ShowCLSIP() != btAll && Bill->ShowCLSIP() != btCOP &&
                    Pending->ProposedLocation() == dtPartyWorkStandardRLOs)
                    Colour = clRed;
            }
        return;
    }
    if (kr::IsDisbursementType(FListDataType)) {
        if (ColType == cgcPhase)
            PhaseColour(dynamic_cast<TDisbursement*>(Row), Colour);
        // Disbursements have only the phase rule; returning here keeps them out of the switch on
        // list types.
        return;
    }
    const TkrOptions& Options = kr::FrameOptions();
    switch (FListDataType) {
    case dtFeeEarners:
        // With the option on, entries for which HasWork(false) is false stand out in blue. Counsel
        // below follow the same rule and the same option.
        if (auto* FE = dynamic_cast<TFeeEarner*>(Row); FE && Options.ColourFE() && !FE->HasWork(false))
            Colour = clBlue;
        break;
    case dtCounsel:
        if (auto* C = dynamic_cast<TCounsel*>(Row); C && Options.ColourFE() && !C->HasWork(false))
            Colour = clBlue;
        break;
    case dtParties:
        if (auto* P = dynamic_cast<TParty*>(Row); P && ColType == cgcPhase && P->HasImpliedPhase())
            Colour = clBlue;
        break;
    case dtParts:
        if (auto* P = dynamic_cast<TPart*>(Row);
            P && ColType == cgcVatRate && P->VAT() && !P->VAT()->EffectivelyEnabled())
            Colour = clSilver;
        break;
    case dtProcSteps:
    case dtBillProcs: {
        auto* Step = dynamic_cast<TProceduralStep*>(Row);
        if (!Step)
            break;
        // Colours the whole row by the kind of step, if the option is on. The column rules below
        // run afterwards and replace this colour in their own cells.
        if (Options.ColourProc()) {
            switch (Step->ProcType()) {
            case stHearingWithoutCounsel: Colour = clGreen; break;
            case stHearingWithCounsel: Colour = clPurple; break;
            case stConferenceWithoutCounsel: Colour = clOlive; break;
            case stConferenceWithCounsel: Colour = clMaroon; break;
            case stAdvocatesMeeting: Colour = clNavy; break;
            case stOtherAttendance: Colour = clTeal; break;
            case stNoAttendance: break;
            }
        }
        // A step without summary assessment details counts as off. When it is on, the attendance
        // and disbursement cells go silver and the cgcSAS cell keeps its colour; when off, the
        // cgcSAS cell is silver instead. An active FAS also greys the attendances, but not the
        // disbursements.
        const bool SAOn = Step->SummaryAssessmentDetails() && Step->SummaryAssessmentDetails()->Enabled();
        if (ColType == cgcAtts && (Step->FASActive() || SAOn))
            Colour = clSilver;
        else if (ColType == cgcDisbs && SAOn)
            Colour = clSilver;
        else if (ColType == cgcSAS && !SAOn)
            Colour = clSilver;
        else if (ColType == cgcPhase && Step->HasImpliedPhase())
            Colour = clBlue;
        else if (ColType == cgcFAS && Step->FAS() && !Step->FAS()->GetFASEnabled())
            Colour = clSilver;
        break;
    }
    case dtSuccessFees:
        if (auto* SF = dynamic_cast<TSuccessFee*>(Row); SF && !SF->IsUsed())
            Colour = clBlue;
        break;
    case dtUserEdits: {
        // Entries before the last edit index are silver and the rest black. With an index of 3,
        // positions 0 to 2 are silver and position 3 onwards black. An entry not found has
        // position -1 and is black. This case always sets a colour, even for the default.
        const int Position = Karvell->UserEdits().IndexOf(Row);
        Colour = Position >= 0 && Position < Karvell->LastUserEditIndex() ? clSilver : clBlack;
        break;
    }
    default: break;
    }
}

// Colours budget amounts, and only in rows that are phases with a non-zero identifier on a bill
// whose budget has been set. The calculation mode decides which column is coloured: anticipated
// amounts in bcmBudget, totals in bcmAllCosts.
void TkrGrid::FGridGetCellColour(TGridColItem* Col, TGridRowItem* Row, TColor& Colour, int&) const
{
    auto* Phase = dynamic_cast<TCostsBudgetPhase*>(Row);
    if (!Col || !Phase || Phase->PhaseID() == 0)
        return;
    TBill* Bill = PhaseBill(Phase);
    if (!Bill || !Bill->BudgetHasBeenSet())
        return;
    if (Col->ColType() == cgcAnticipatedAmount && Bill->BudgetCalcMode() == bcmBudget)
        Colour = Phase->AnticipatedBudgetColour();
    else if (Col->ColType() == cgcTotalAmount && Bill->BudgetCalcMode() == bcmAllCosts)
        Colour = Phase->TotalBudgetColour();
}

void TkrGrid::FGridGetCellHint(TGridColItem* Col, TGridRowItem* Row, QString& HintStr) const
{
    if (!Col || !Row)
        return;
    // The enhancement column is finished here whether or not a text was found, so the budget hints
    // below never apply to it. An empty make-up leaves the hint the grid supplied.
    if (Col->ColType() == cgcEnhancement) {
        if (auto* Att = dynamic_cast<TKRTimedAttendance*>(Row)) {
            const QString Text = Att->EnhancementComposition();
            if (!Text.isEmpty())
                HintStr = Text;
        }
        return;
    }
    // PhaseBill accepts the null left by a failed cast, so one test afterwards covers both a row
    // that is not a phase and a phase without a bill.
    auto* Phase = dynamic_cast<TCostsBudgetPhase*>(Row);
    TBill* Bill = PhaseBill(Phase);
    if (!Phase || !Bill)
        return;
    if (Col->ColType() == cgcAnticipatedAmount && Bill->BudgetCalcMode() == bcmBudget)
        HintStr = Phase->AnticipatedBudgetPercentageStr();
    else if (Col->ColType() == cgcTotalAmount && Bill->BudgetCalcMode() == bcmAllCosts)
        HintStr = Phase->TotalBudgetPercentageStr();
}

// --- Row mapping -------------------------------------------------------------

int TkrGrid::RowIndexToGridIndex(TkrDataType DataType, int Index) const
{
    return kr::RowIndexToGridIndex(DataType, Index);
}

int TkrGrid::GridIndexToRowIndex(TkrDataType DataType, int Index) const
{
    return kr::GridIndexToRowIndex(DataType, Index);
}

// Turns a grid row into a list index in place. With a virtual list, a row outside its range, or
// one whose item is no longer in the original list, becomes -1, meaning no row. The range is
// tested first because GetItem needs a valid index.
void TkrGrid::FGridGetRowObject(int& RRow) const
{
    RRow = GridIndexToRowIndex(FListDataType, RRow);
    if (FVList) {
        // Runs for every painted cell: the check is constant time.
        if (!FVList->IndexInRange(RRow) || !FVList->InOriginalList(FVList->GetItem(RRow)))
            RRow = -1;
    }
}

// Only the routines list needs a translation, from a work assignment index to a fee earner index.
// Other lists, and a missing bill, leave the number unchanged.
void TkrGrid::FGridGetRowFromObject(int& RRow) const
{
    if (FListDataType == dtPartyWorkROutines)
        if (TBill* Bill = Current->Bill())
            RRow = Bill->FeeEarnerIndexFromWA(RRow);
}

void TkrGrid::FGridGetRowCurrentItem(int& Idx) const
{
    FGridGetRowFromObject(Idx);
}

// The header row has no number. The two lists named here number their rows by grid position, so
// the first row under the header is 1; other lists keep the value passed in.
void TkrGrid::FGridGetRowIndex(int DRow, QString& Value) const
{
    if (DRow == 0)
        Value.clear();
    else if (FListDataType == dtRates || FListDataType == dtPartyWorkROutines)
        Value = QString::number(DRow);
}

// A positive result means the cell was reached, possibly by showing columns temporarily, so the
// reset action is offered. aResetTempVisibleColumnsExecute takes those columns away and withdraws
// the action again.
int TkrGrid::SelectCellForHighlight(int ItemIdx, TkrGridCol ColType)
{
    const int Result = FGrid->SelectCellForHighlight(ItemIdx, ColType);
    if (Result > 0) {
        aResetTempVisibleColumns->setEnabled(true);
        aResetTempVisibleColumns->setVisible(true);
    }
    return Result;
}

// --- Headers and spelling -------------------------------------------------------

QString TkrGrid::ColumnHeader(TGridColItem* Col) const
{
    if (!Col)
        return QString();
    if (Col->ColType() == cgcDesc && FListDataType == dtCategories)
        return QStringLiteral("Description 1");
    if (Col->ColType() == cgcIncurredAmount || Col->ColType() == cgcAnticipatedAmount) {
        TBill* Bill = Current->Bill();
        if (Hub() && Bill && Bill->AnyCostsBudget())
            return Col->ColType() == cgcIncurredAmount ? QStringLiteral("Pre-Budget") : QStringLiteral("Budgeted");
    }
    return Col->Name();
}

// Passes the grid a null speller when the frame services are missing or the option is off, then
// repaints so that the cells reflect the change.
void TkrGrid::InitialiseLiveSpelling()
{
    TGridFrameServices* S = kr::GridFrameServices();
    FGrid->SetSpeller(S && kr::FrameOptions().LiveSpelling() ? S->Speller() : nullptr);
    FGrid->UpdateGrid();
}

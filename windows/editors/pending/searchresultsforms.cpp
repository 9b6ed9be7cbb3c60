/*
 * Fills a results window from a check over the current bill, and lets that window run the same
 * check again from inside itself. A check with no window open makes one, fills it and runs it
 * modally; a check started while its window is open, as Refresh does, finds that window and
 * refills it in place. The window's list only refers to the bill's items, so it is emptied, never
 * used to delete them, and the hub is told of the list while the window lives. The search type is
 * the link between the two directions: a check gives a type for the caption, and the type gives
 * the check back for Refresh.
 */
#include "windows/editors/pending/searchresultsforms.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/datachecks.h"
#include "core/casefile/current.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/timeentry.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/disbursementlist.h"
#include "grid/frame/krgrid.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

// Guarded pointers, so a destroyed window reads as null here and the next search makes a new one.
// There is one for each kind, so an attendance search never refills a disbursements window.
QPointer<TAssortedResultsForm> OpenAtts;
QPointer<TAssortedResultsForm> OpenDisbs;

struct TSearchRow
{
    // The check itself, then the window type that gives the caption, then whether Refresh may run
    // the check again.
    TDataCheck Check;
    TSearchType Type;
    bool Repeats;
};

// Which window type each check's results take, and whether Refresh runs
// it again (the counsel check's list is only emptied).
TSearchRow SearchRowOf(TDataCheck Check)
{
    switch (Check) {
    case TDataCheck::BlankTime: return {Check, stBlankTime, true};
    case TDataCheck::BlankDisbs: return {Check, stBlankDisbs, true};
    case TDataCheck::EstimatedTime: return {Check, stEstimatedTime, true};
    case TDataCheck::UnassignedPhaseAtts: return {Check, stUnassignedPhaseAtts, true};
    case TDataCheck::UnassignedPhaseDisbs: return {Check, stUnassignedPhaseDisbs, true};
    case TDataCheck::UnassignedTaskAtts: return {Check, stUnassignedTaskAtts, true};
    // With budget phases in use this result can be shown but not rerun: Refresh only empties the
    // list, and SetSearch leaves the title to the window itself. The unassigned expense check
    // follows the same rule.
    case TDataCheck::UnassignedTaskDisbs: return {Check, stUnassignedTaskDisbs, !WorkUI->UsingBudgetPhases()};
    case TDataCheck::UnassignedActivityAtts: return {Check, stUnassignedActivityAtts, true};
    case TDataCheck::UnassignedExpenseDisbs: return {Check, stUnassignedExpenseDisbs, !WorkUI->UsingBudgetPhases()};
    case TDataCheck::ExcludedAtts: return {Check, stExcludedAtts, true};
    case TDataCheck::ExcludedDisbs: return {Check, stExcludedDisbs, true};
    case TDataCheck::LAActivities: return {Check, stConflictingLAActivities, true};
    case TDataCheck::CounselsFees:
    case TDataCheck::SpellCheck: break;
    }
    // These two checks have no type of their own. The type here only fills the field; Repeats
    // being false keeps its caption and its search from being used.
    return {Check, stEstimatedTime, false};
}

// The reverse of SearchRowOf, found by trying each command's row. The counsel and spelling checks
// are passed over because their row also carries stEstimatedTime and could be taken for the
// estimated time search. SpellCheck stands for "no check found", and callers must test for it.
TDataCheck CheckOfSearch(TSearchType Type)
{
    for (const kr::TDataCheckCommand& C : kr::DataCheckCommands())
        if (C.Check != TDataCheck::CounselsFees && C.Check != TDataCheck::SpellCheck
            && SearchRowOf(C.Check).Type == Type)
            return C.Check;
    return TDataCheck::SpellCheck;
}

} // namespace

QString SearchCaption(TSearchType Type)
{
    switch (Type) {
    case stEstimatedTime: return QStringLiteral("Search for estimated time: ");
    case stBlankTime: return QStringLiteral("Search for blank time: ");
    case stExcludedAtts: return QStringLiteral("Search for excluded attendances: ");
    case stUnassignedPhaseAtts: return QStringLiteral("Search for attendances with unassigned phases: ");
    case stUnassignedTaskAtts: return QStringLiteral("Search for attendances with unassigned tasks: ");
    case stUnassignedActivityAtts: return QStringLiteral("Search for attendances with unassigned activities: ");
    case stConflictingLAActivities:
        return QStringLiteral("Search for attendances where the LA Activity conflicts with the Rate Type: ");
    case stBlankDisbs: return QStringLiteral("Search for blank disbursements:");
    case stExcludedDisbs: return QStringLiteral("Search for excluded disbursements: ");
    case stUnassignedPhaseDisbs: return QStringLiteral("Search for disbursements with unassigned phases:");
    case stUnassignedTaskDisbs: return QStringLiteral("Search for disbursements with unassigned tasks:");
    case stUnassignedExpenseDisbs: return QStringLiteral("Search for disbursements with unassigned expenses:");
    }
    // Reached only by a value outside the enumeration; SetSearch then keeps the window's own
    // title.
    return QString();
}

TAssortedResultsForm::TAssortedResultsForm(QWidget* Parent, bool Disbursements)
    : TkrModal(Parent), FDisbursements(Disbursements)
{
    // Only the list of this window's kind is made; the other pointer stays null for the window's
    // life, and List() chooses by the same flag.
    if (Disbursements)
        FAssortedDisbsList = std::make_unique<TDisbursementList>(nullptr, dtAssortedDisbs, false);
    else
        FAssortedAttsList = std::make_unique<TAttendanceList>(nullptr, dtAssortedAtts, false);
    if (TCommandHub* H = InstalledHub())
        H->SetAssortedList(Disbursements ? dtAssortedDisbs : dtAssortedAtts, List());
    auto* Layout = new QVBoxLayout(ClientArea());
    Layout->setContentsMargins(0, 0, 0, 0);
    FGrid = new TkrGrid(ClientArea(), Disbursements ? QStringLiteral("DisbsGrid") : QStringLiteral("AttsGrid"));
    Layout->addWidget(FGrid, 1);
    FSummary = new QWidget(ClientArea());
    FSummary->setObjectName(QStringLiteral("SummaryPanel"));
    auto* Summary = new QHBoxLayout(FSummary);
    FFirst = new QLabel(FSummary);
    FFirst->setObjectName(Disbursements ? QStringLiteral("AmountLabel") : QStringLiteral("TimeLabel"));
    FSecond = new QLabel(FSummary);
    FSecond->setObjectName(Disbursements ? QStringLiteral("VATLabel") : QStringLiteral("ValueLabel"));
    Summary->addWidget(FFirst);
    Summary->addSpacing(24);
    Summary->addWidget(FSecond);
    Summary->addStretch(1);
    FSummary->hide();
    Layout->addWidget(FSummary);
    // The base class's buttons get new meanings here: Cancel is Refresh, which is why both its
    // click and reject are overridden.
    OKBtn()->setText(QStringLiteral("Close"));
    CancelBtn()->setText(QStringLiteral("Refresh"));
    // A modal window is shown at its hint's size, which would leave the grid two rows high.
    setMinimumSize(640, 320);
    resize(900, 450);
    (Disbursements ? OpenDisbs : OpenAtts) = this;
}

// The hub must drop its pointer before the list member is destroyed, or it would keep the address
// of a freed list.
TAssortedResultsForm::~TAssortedResultsForm()
{
    if (TCommandHub* H = InstalledHub())
        H->SetAssortedList(FDisbursements ? dtAssortedDisbs : dtAssortedAtts, nullptr);
    // The list lets its items go; they are the bill's.
    if (TkrList* L = List())
        L->Clear();
}

TkrList* TAssortedResultsForm::List() const
{
    return FDisbursements ? static_cast<TkrList*>(FAssortedDisbsList.get()) : static_cast<TkrList*>(FAssortedAttsList.get());
}

// UpdateCaption comes first so that the window's own title is the fallback. The search's caption
// replaces it only for a repeatable search: the counsel check arrives as stEstimatedTime with
// Repeats false, and so is not titled as a search for estimated time.
void TAssortedResultsForm::SetSearch(TSearchType Type, bool Repeats)
{
    FSearchType = Type;
    FRepeats = Repeats;
    UpdateCaption();
    const QString Caption = SearchCaption(Type);
    if (!Caption.isEmpty() && Repeats)
        setWindowTitle(Caption);
}

void TAssortedResultsForm::FormShow()
{
    SetCommonName(FDisbursements ? QStringLiteral("Assorted Disbursements Window")
                                 : QStringLiteral("Assorted Attendances Window"));
    TkrModal::FormShow();
    // Applied after the base class has shown the window, so the search's title is the last one
    // set. WindowUpdateEx keeps the same order.
    SetSearch(FSearchType, FRepeats);
    FGrid->Initialise();
    FGrid->ResetGridList();
    FGrid->SetFirstColumn();
}

void TAssortedResultsForm::WindowUpdateEx()
{
    TkrModal::WindowUpdateEx();
    SetSearch(FSearchType, FRepeats);
}

void TAssortedResultsForm::Reload()
{
    TkrList* L = List();
    if (FDisbursements) {
        Currency Amount, Vat;
        // Items of another type are passed over and add nothing to the totals.
        for (int i = 0; i < L->Count(); ++i)
            if (auto* D = dynamic_cast<TDisbursement*>(L->GetItem(i))) {
                Amount = Amount + D->Amount();
                Vat = Vat + D->VAT();
            }
        FFirst->setText(QStringLiteral("Total Amount: ") + MoneyToCurrencyStr(Amount));
        FSecond->setText(QStringLiteral("Total VAT: ") + MoneyToCurrencyStr(Vat));
    } else {
        // A routine item's Time is a count, not minutes, so the two are added up apart. Items of
        // 30 and 12 minutes with a routine item of 3 give 42 minutes and a label ending in " +3";
        // without routine items the suffix is left out.
        int32_t Minutes = 0, Routines = 0;
        Currency Value;
        for (int i = 0; i < L->Count(); ++i)
            if (auto* A = dynamic_cast<TKRTimedAttendance*>(L->GetItem(i))) {
                (A->IsRoutine() ? Routines : Minutes) += A->Time();
                Value = Value + A->Amount();
            }
        FFirst->setText(QStringLiteral("Total Time: ") + UnitsToHMM(Minutes)
                        + (Routines > 0 ? QStringLiteral(" +") + QString::number(Routines) : QString()));
        FSecond->setText(QStringLiteral("Approximate Value: ") + MoneyToCurrencyStr(Value));
    }
    FSummary->show();
    // On a first run the summary is filled before the window is shown; FormShow then sets up the
    // grid from the filled list.
    if (isVisible())
        FGrid->ReloadModalGrid();
    update();
}

void TAssortedResultsForm::CancelBtnClick()
{
    // Clearing the result keeps the click from closing the dialog. The cell editor is hidden
    // before the list is emptied, since its row is about to go.
    SetModalResult(mrNone);
    FGrid->HideEditor();
    List()->Clear();
    if (isVisible())
        FGrid->ReloadModalGrid();
    TCommandHub* H = InstalledHub();
    // RunSearchCommand finds this same window through OpenResultsWindow and refills it, so no
    // second window is opened.
    if (FRepeats && H && Current->Bill()) {
        const TDataCheck Check = CheckOfSearch(FSearchType);
        if (Check != TDataCheck::SpellCheck)
            kr::RunSearchCommand(*H, Check);
    }
}

// Ends the dialog directly, without going through CancelBtnClick, which would run the search
// again.
void TAssortedResultsForm::reject() { done(mrCancel); }

namespace kr {

TAssortedResultsForm* OpenResultsWindow(bool Disbursements) { return Disbursements ? OpenDisbs : OpenAtts; }

void RunSearchCommand(TCommandHub& Hub, TDataCheck Check)
{
    TBill* Bill = Current->Bill();
    if (!Bill || Check == TDataCheck::SpellCheck)
        return;
    const bool Disbs = DataCheckCommand(Check).Disbursements;
    QList<TAttendance*> Atts;
    QList<TDisbursement*> Found;
    // An open window's list is emptied before the check runs, so no row of the earlier result
    // remains whatever the check finds.
    TAssortedResultsForm* Open = OpenResultsWindow(Disbs);
    if (Open)
        Open->List()->Clear();
    // With nothing to show, an open window is reloaded to an empty grid and zero totals, and no
    // new window is made.
    if (!RunDataCheckCommand(*Bill, Check, Atts, Found)) {
        if (Open)
            Open->Reload();
        return;
    }
    // Owns the window only when this call made it. It stays null for a window already open, which
    // belongs to the outer call still waiting in exec.
    std::unique_ptr<TAssortedResultsForm> Made;
    TAssortedResultsForm* Window = Open;
    if (!Window) {
        if (Disbs)
            Made = std::make_unique<TAssortedDisbsForm>(nullptr);
        else
            Made = std::make_unique<TAssortedAttsForm>(nullptr);
        Made->SetWindowType(Disbs ? wtAssortedDisbs : wtAssortedAtts);
        Window = Made.get();
    }
    const TSearchRow Row = SearchRowOf(Check);
    Window->SetSearch(Row.Type, Row.Repeats);
    TkrList* List = Window->List();
    if (Disbs)
        for (TDisbursement* D : Found)
            List->Add(D, -1);
    else
        for (TAttendance* A : Atts)
            List->Add(A, -1);
    // The summary is filled before exec, which returns only when the window is closed. A Refresh
    // meanwhile enters this function again and takes the path below. The open windows are updated
    // afterwards, and the new window is destroyed on return.
    if (Made) {
        Window->Reload();
        Made->exec();
        Hub.UpdateOpenWindows();
        return;
    }
    Window->Reload();
}

void RegisterSearchWindows(TCommandHub& Hub)
{
    // The hub is captured by reference, so the runner must not be called once the hub is gone.
    Hub.SetSearchRunner([&Hub](TDataCheck Check) { RunSearchCommand(Hub, Check); });
}

} // namespace kr

/*
 * Stands in for fourteen of the program's interface services at once and turns calls made on them
 * into messages to the open windows. Install keeps the pointers it replaces and Uninstall puts
 * them back. While an update bracket is open, many refreshes are dropped and requests for totals
 * are remembered; the outermost close then looks up the current part, party and work again,
 * refreshes the windows and runs the waiting totals. Sends that a worker may ask for go through
 * RunOnMainThread. The rest answers questions from the current bill and the options, and counts
 * export numbers.
 */
#include "hub/commandhub.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/openbillcoding.h"
#include "core/framework/kroptions.h"
#include "core/casefile/useredit.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/matter.h"
#include "core/model/notes.h"
#include "core/model/party.h"
#include "core/work/partywork.h"
#include "core/work/timedattendance.h"
#include "export/billmodel/exportingbill.h"
#include "reference/codetables/phasetaskactivity.h"

#include <QtCore/QCoreApplication>

// What the hub replaced when it was installed.
struct TCommandHub::TPrevious
{
    // Null until Install fills them in. A service that was null before is put back as null.
    TUIService* UI = nullptr;
    TWorkUIService* Work = nullptr;
    TRatesUIService* Rates = nullptr;
    TLinkedListUIService* Linked = nullptr;
    TPartyUIService* Party = nullptr;
    TCasePartyWindows* CaseParty = nullptr;
    TAttendanceUIService* Atts = nullptr;
    TDisbUIService* Disb = nullptr;
    TPeopleUIService* People = nullptr;
    TBudgetUIService* Budget = nullptr;
    TUndoUIService* Undo = nullptr;
    TFileUIService* File = nullptr;
    TExportNumberService* Numbers = nullptr;
    TLegalAidUIService* LegalAid = nullptr;
};

TCommandHub::TCommandHub()
    : FCoding(std::make_unique<TOpenBillCoding>()), FScanEngine(std::make_unique<THubScan>(*this)),
      FPrevious(std::make_unique<TPrevious>())
{
    // The scan is handed on as a bare pointer; the hub keeps the ownership. The services
    // themselves change hands only in Install.
    SetScan(FScanEngine.get());
}

TCommandHub::~TCommandHub()
{
    // Puts the earlier services back while the hub's members still exist, so that no call reaches
    // a hub that is gone.
    Uninstall();
}

void TCommandHub::Install()
{
    // A second pass would record the hub as its own predecessor, and Uninstall would then put the
    // hub back in place of the real services.
    if (FInstalled)
        return;
    FInstalled = true;
    TPrevious& P = *FPrevious;
    // Each install call returns the service it replaced, which is what Uninstall needs later.
    P.UI = InstallUIService(this);
    P.Work = InstallWorkUIService(this);
    P.Rates = InstallRatesUIService(this);
    P.Linked = InstallLinkedListUIService(this);
    P.Party = InstallPartyUIService(this);
    P.CaseParty = InstallCasePartyWindows(this);
    P.Atts = InstallAttendanceUIService(this);
    P.Disb = InstallDisbUIService(this);
    P.People = InstallPeopleUIService(this);
    P.Budget = InstallBudgetUIService(this);
    P.Undo = InstallUndoUIService(this);
    P.File = InstallFileUIService(this);
    P.Numbers = InstallExportNumberService(this);
    P.LegalAid = InstallLegalAidUIService(this);
}

void TCommandHub::Uninstall()
{
    // Without an Install the saved pointers are all null, and putting them back would wipe out
    // services the hub never replaced.
    if (!FInstalled)
        return;
    FInstalled = false;
    const TPrevious& P = *FPrevious;
    // Goes through the services in the reverse order of Install. Where hubs are nested, the last
    // one installed must be the first one uninstalled, or an inner hub would put back an outer one
    // that has already left.
    InstallLegalAidUIService(P.LegalAid);
    InstallExportNumberService(P.Numbers);
    InstallFileUIService(P.File);
    InstallUndoUIService(P.Undo);
    InstallBudgetUIService(P.Budget);
    InstallPeopleUIService(P.People);
    InstallDisbUIService(P.Disb);
    InstallAttendanceUIService(P.Atts);
    InstallCasePartyWindows(P.CaseParty);
    InstallPartyUIService(P.Party);
    InstallLinkedListUIService(P.Linked);
    InstallRatesUIService(P.Rates);
    InstallWorkUIService(P.Work);
    InstallUIService(P.UI);
}

// The update bracket ---------------------------------------------------------

void TCommandHub::BeginUpdate()
{
    ++FUpdateCount;
}

void TCommandHub::EndUpdate()
{
    // A close without an open is ignored, so the count cannot drop below zero.
    if (FUpdateCount == 0)
        return;
    // Only the outermost close does the work. After two opens the first close leaves 1 and
    // returns; the second reaches 0 and goes on.
    if (--FUpdateCount > 0)
        return;
    // Kept for the comparison below and never dereferenced, since the part may have been replaced
    // by the lookup that follows.
    const TPart* WasPart = Current->Part();
    InitialiseObjects();
    // A grid over a list of the current part (procedural steps, the part's
    // work) finds its list again when the bracket changed the part: a
    // window opened before the file had any part shows the first part added.
    if (FGridListsReplaced || Current->Part() != WasPart) {
        // Cleared before the message goes out, so that a request raised while the windows handle
        // it is kept for the next close.
        FGridListsReplaced = false;
        FDispatch.RunOnMainThread([this] { FDispatch.Send(TkrMessage::ResetGridList); });
    }
    // Comes before the totals, so the windows have been told about the new current objects when
    // the recalculation is asked for.
    RefreshAfterUpdate();
    if (FTotalsWaiting) {
        // The flags are copied and cleared first: a request made during the calculation then
        // counts as a new one instead of being wiped out afterwards.
        const bool Full = FTotalsWaitingFull;
        FTotalsWaiting = false;
        FTotalsWaitingFull = false;
        DoUpdateTotals(Full);
    }
}

void TCommandHub::RefreshAfterUpdate()
{
    UpdateOpenWindows();
}
// The argument makes no difference here: a full and a partial request reach the window through the
// same call.
void TCommandHub::DoUpdateTotals(bool)
{
    // The costs budget window recalculates too, unless a saved file is
    // being verified (inside the bracket the request waits for its close).
    if (TCostsBudgetCalcWindow* W = FCBCalc.Window(); W && !VerifyingFile())
        W->UpdateTotals();
}

// Flags ----------------------------------------------------------------------

bool TCommandHub::BudgetMode() const
{
    return Karvell->BudgetEdition();
}

void TCommandHub::SetBudgetMode(bool Value)
{
    Karvell->SetBudgetEdition(Value);
}

// The edit history mirrors its flags into the work items' service, which is
// this hub again: the mirror is ignored once the value is the history's.
void TCommandHub::SetSaveBillInProgress(bool Value)
{
    if (TUndoUIService::SaveBillInProgress() != Value)
        TUndoUIService::SetSaveBillInProgress(Value);
}

void TCommandHub::UndoRedoStarting()
{
    // The results windows hold items the undo or redo is about to replace.
    for (TkrList* Assorted : std::as_const(FAssortedLists))
        Assorted->Clear();
}

void TCommandHub::SetUndoRedoInProgress(bool Value)
{
    if (GetUndoRedoInProgress() == Value)
        return;
    // One value arrives for two flags. Starting raises the undo flag, and ending lowers both,
    // because the value does not tell which of the two was running.
    if (Value)
        TUndoUIService::SetUndoInProgress(true);
    else {
        TUndoUIService::SetUndoInProgress(false);
        TUndoUIService::SetRedoInProgress(false);
    }
}

bool TCommandHub::EnableHistory() const
{
    return Karvell->Options().EnableHistory();
}

// Changes and totals ---------------------------------------------------------

void TCommandHub::ChangeData()
{
    // The base class records the change before the totals are asked for. Inside a bracket any
    // number of changes leads to one request for totals at its close.
    TUIService::ChangeData();
    UpdateTotals(false);
}

void TCommandHub::UpdateTotals(bool Full)
{
    if (IsUpdating()) {
        FTotalsWaiting = true;
        // Once full, a waiting request stays full: UpdateTotals(true) followed by
        // UpdateTotals(false) ends in a single full request.
        FTotalsWaitingFull = FTotalsWaitingFull || Full;
        return;
    }
    DoUpdateTotals(Full);
}

void TCommandHub::InitialiseObjects()
{
    // During a load the current objects stay as they are, so a bracket closed in that time does
    // not look into lists that are still being filled.
    if (LoadingFile())
        return;
    // All three are cleared before the lookups, so that each early return below leaves null and
    // not a pointer to an object of an earlier state.
    Current->SetPart(nullptr);
    Current->SetParty(nullptr);
    Current->SetPartyWork(nullptr);
    TBill* Bill = Current->Bill();
    if (!Bill)
        return;
    TkrDataList* Parties = Bill->Parties();
    // The list's own current index decides which party is meant. An index outside the list, as in
    // an empty one, leaves the party null.
    if (Parties && Parties->IndexInRange(Parties->CurrentItemIndex()))
        Current->SetParty(dynamic_cast<TParty*>(Parties->GetItem(Parties->CurrentItemIndex())));
    TkrDataList* Parts = Bill->Parts();
    if (!Parts || !Parts->IndexInRange(Parts->CurrentItemIndex()))
        return;
    auto* Part = dynamic_cast<TPart*>(Parts->GetItem(Parts->CurrentItemIndex()));
    Current->SetPart(Part);
    if (!Part)
        return;
    // The work is looked up inside the part just found, so without a part there is no current work
    // either.
    TkrDataList* Works = Part->PartyWork();
    if (Works && Works->IndexInRange(Works->CurrentItemIndex()))
        Current->SetPartyWork(dynamic_cast<TPartyWork*>(Works->GetItem(Works->CurrentItemIndex())));
}

void TCommandHub::SetCurrentObject(TkrObj* Value)
{
    // Notes are shown beside what they belong to; they never become current.
    if (dynamic_cast<TkrNoteItem*>(Value))
        return;
    // Null is accepted and goes to the base class too; the class tests below then all fail.
    TUIService::SetCurrentObject(Value);
    if (auto* Att = dynamic_cast<TKRTimedAttendance*>(Value))
        SetCurrentAttendance(Att);
    // With the work of all parts shown, the object's part becomes current.
    if (FWorkForAllParts && Value)
        if (auto* Part = dynamic_cast<TPart*>(Value->FindOwner(u"TPart")); Part && Part != Current->Part())
            if (TBill* Bill = Current->Bill(); Bill && Bill->Parts()->IndexOf(Part) >= 0)
                ChangeParts(Bill->Parts()->IndexOf(Part));
    // The message is posted with the party's ID, not its pointer, because the party may be gone
    // when the window gets to it.
    if (auto* Party = dynamic_cast<TCaseParty*>(Value))
        FDispatch.Post(TkrMessage::CasePartyChanged, 0, Party->krID(),
                       [](THubWindow& W) { return W.HubWindowType() == wtFundingCertificate; });
}

void TCommandHub::ChangeParts(int PartIndex)
{
    // The part must have changed before the grids reload, since they would otherwise read the rows
    // of the old one.
    TUndoUIService::ChangeParts(PartIndex);
    ReloadAllGrids();
}

void TCommandHub::ReloadAllGrids()
{
    FDispatch.RunOnMainThread([this] { FDispatch.Send(TkrMessage::ReloadGrids); });
}

void TCommandHub::ShowCurrentObject()
{
    FDispatch.RunOnMainThread([this] { FDispatch.Send(TkrMessage::ShowCurrentObject); });
}

void TCommandHub::UpdateOnStatusChanged()
{
    UpdateOpenWindows();
}

void TCommandHub::UpdateUserEditForm()
{
    FDispatch.Post(TkrMessage::UpdateControls, 0, 0, [](THubWindow& W) { return W.HubWindowType() == wtUserEdit; });
}

void TCommandHub::UpdateNotes()
{
    FDispatch.Post(TkrMessage::UpdateControls, 0, 0, [](THubWindow& W) { return W.HubWindowType() == wtNotes; });
}

// Refreshes ------------------------------------------------------------------

THubDispatch::TWindowFilter TCommandHub::ShowingList(TkrDataType DataType) const
{
    // Collects window types and not windows, so another window of the same type passes the filter
    // as well. If no grid shows the list, the filter lets nothing through.
    QList<TkrWindowType> Types;
    for (THubGrid* Grid : FDispatch.Grids())
        if (Grid->HubListDataType() == DataType)
            Types.append(Grid->HubWindowType());
    // The types are captured by copy, which lets a posted message use the filter after this method
    // has returned.
    return [Types](THubWindow& W) { return Types.contains(W.HubWindowType()); };
}

void TCommandHub::UpdateVisibleCell(TGridRowItem* RowItem, TkrGridCol ColType, bool bImmediate)
{
    // The ID is taken at once, on the calling thread: the row may no longer exist when the message
    // is handled.
    const uint32_t ID = THubDispatch::ObjectIDOf(RowItem);
    if (!THubDispatch::OnMainThread()) {
        // A worker's request is always posted, whatever bImmediate says. The bracket and the
        // verification are tested when the step runs on the main thread, not when the worker
        // asked.
        FDispatch.RunOnMainThread([this, ID, ColType] {
            if (!IsUpdating() && !VerifyingFile())
                FDispatch.Post(TkrMessage::UpdateCell, ColType, ID);
        });
        return;
    }
    // An immediate update goes out even inside a bracket or during verification. Others are
    // dropped then, not queued; the close of the bracket refreshes the windows as a whole.
    if (bImmediate)
        FDispatch.Send(TkrMessage::UpdateCell, ColType, ID);
    else if (!IsUpdating() && !VerifyingFile())
        FDispatch.Post(TkrMessage::UpdateCell, ColType, ID);
}

void TCommandHub::UpdateVisibleColumn(TkrGridCol ColType)
{
    FDispatch.RunOnMainThread([this, ColType] {
        // Tested inside the step, so that a request from a worker is judged by the state at the
        // time it runs.
        if (!IsUpdating() && !VerifyingFile())
            FDispatch.Send(TkrMessage::UpdateColumn, ColType);
    });
}

void TCommandHub::UpdateList(TkrDataType dType)
{
    FDispatch.RunOnMainThread([this, dType] {
        if (!IsUpdating() && !VerifyingFile())
            FDispatch.Send(TkrMessage::UpdateList, dType);
    });
}

void TCommandHub::UpdateRoutineLists(TkrDataType dType)
{
    // The filter names the window types itself instead of asking ShowingList, so these windows are
    // told whichever list their grids hold at the moment.
    FDispatch.Post(TkrMessage::ReloadRows, dType, 0, [](THubWindow& W) {
        switch (W.HubWindowType()) {
        case wtPartyRateStandardTCs:
        case wtPartyRateStandardLOs:
        case wtPartyRateStandardEOs:
        case wtPartyRateStandardRLOs:
        case wtPartyRateStandardLIs:
        case wtFeeEarners: return true;
        default: return false;
        }
    });
}

void TCommandHub::DetachListFromGrids(TGridList* GridList)
{
    FDispatch.DetachListFromGrids(GridList);
}

void TCommandHub::UpdateOpenWindows()
{
    FDispatch.RunOnMainThread([this] { FDispatch.Send(TkrMessage::UpdateControls); });
}

void TCommandHub::UpdateWindowsEx()
{
    FDispatch.RunOnMainThread([this] {
        // The active window is left out; UpdateOpenWindows is the call that reaches it too.
        FDispatch.Send(TkrMessage::UpdateControls, 0, 0, [](THubWindow& W) { return !W.IsActiveWindow(); });
    });
}

void TCommandHub::UpdateFilteredGrids()
{
    FDispatch.RunOnMainThread([this] { FDispatch.Send(TkrMessage::ResetFilteredGrids); });
}

void TCommandHub::UpdateAttsColType(TkrGridCol ColType)
{
    // The grids are looked through inside the step, which keeps reading the dispatcher's grid list
    // on the main thread.
    FDispatch.RunOnMainThread([this, ColType] {
        if (IsUpdating() || VerifyingFile())
            return;
        const auto Part = ShowingList(dtPartAtts);
        const auto Assorted = ShowingList(dtAssortedAtts);
        // The filter borrows Part and Assorted by reference and must not outlive this block. A
        // posted message would need copies of them.
        FDispatch.Send(TkrMessage::UpdateColumn, ColType, 0,
                       [&](THubWindow& W) { return Part(W) || Assorted(W); });
    });
}

void TCommandHub::UpdateDisbsColType(TkrGridCol ColType)
{
    FDispatch.RunOnMainThread([this, ColType] {
        if (IsUpdating() || VerifyingFile())
            return;
        // Both lists can hold the same disbursement, so a change of column has to reach the part's
        // windows and the results windows alike.
        const auto Part = ShowingList(dtPartDisbs);
        const auto Assorted = ShowingList(dtAssortedDisbs);
        FDispatch.Send(TkrMessage::UpdateColumn, ColType, 0,
                       [&](THubWindow& W) { return Part(W) || Assorted(W); });
    });
}

void TCommandHub::UpdatePartAtts()
{
    // The filter is built now, but the message is handled later: a window whose type comes to show
    // this list only after the call is not included.
    FDispatch.Post(TkrMessage::ResetGridList, dtPartAtts, 0, ShowingList(dtPartAtts));
}

void TCommandHub::UpdatePartDisbs()
{
    FDispatch.Post(TkrMessage::ResetGridList, dtPartDisbs, 0, ShowingList(dtPartDisbs));
}

void TCommandHub::PostRefresh(TAttsWindow Window)
{
    TkrWindowType Type = wtNone;
    switch (Window) {
    case TAttsWindow::FeeEarners: Type = wtFeeEarners; break;
    case TAttsWindow::Counsel: Type = wtCounsel; break;
    case TAttsWindow::StandardTelephoneCalls: Type = wtPartyRateStandardTCs; break;
    case TAttsWindow::StandardLettersOut: Type = wtPartyRateStandardLOs; break;
    case TAttsWindow::StandardLettersIn: Type = wtPartyRateStandardLIs; break;
    case TAttsWindow::StandardRoutineLettersOut: Type = wtPartyRateStandardRLOs; break;
    case TAttsWindow::StandardEmails: Type = wtPartyRateStandardEOs; break;
    case TAttsWindow::PartDisbursements:
        // The main window brackets an update while the part's
        // disbursements are shown.
        for (THubGrid* Grid : FDispatch.Grids())
            if (Grid->HubListDataType() == dtPartDisbs) {
                // One such grid is enough. The loop ends after the first, so the main window gets
                // one message however many grids show the list.
                FDispatch.Post(TkrMessage::RefreshWindow, 0, 0, [](THubWindow& W) { return W.IsMainWindow(); });
                break;
            }
        return;
    }
    // The counsel window is asked to update its controls, while the others reload their rows. The
    // captured type is a copy, as the message outlasts this call.
    FDispatch.Post(Window == TAttsWindow::Counsel ? TkrMessage::UpdateControls : TkrMessage::ReloadRows, 0, 0,
                   [Type](THubWindow& W) { return W.HubWindowType() == Type; });
}

void TCommandHub::DispatchRowChanged(TGridRowItem* Row)
{
    // Taken before the switch to the main thread, so the step carries a number and does not touch
    // the row.
    const uint32_t ID = THubDispatch::ObjectIDOf(Row);
    FDispatch.RunOnMainThread([this, ID] { FDispatch.Send(TkrMessage::RoutineCellEdited, 0, ID); });
}

// The first parameter is 1 here and 0 when a party becomes current, which lets the window tell the
// two apart. It is sent and not posted, because a later delivery would find the party gone.
void TCommandHub::CasePartyDestroying(TCaseParty* Party)
{
    // Sent while the party still exists: the certificate window lets go.
    if (Party)
        FDispatch.Send(TkrMessage::CasePartyChanged, 1, Party->krID(),
                       [](THubWindow& W) { return W.HubWindowType() == wtFundingCertificate; });
}

void TCommandHub::CheckLargeFileWatchdog()
{
    // Outside a load the normal event loop does the repainting, and posted events may not be
    // delivered from a worker thread.
    if (!LoadingFile() || !THubDispatch::OnMainThread())
        return;
    // The first call only starts the clock, so a load shorter than the interval delivers nothing
    // here.
    if (!FWatchdogClock.isValid()) {
        FWatchdogClock.start();
        return;
    }
    // With an interval of 1000, a call at 999 ms returns and one at 1000 ms goes on to deliver.
    if (FWatchdogClock.elapsed() < FWatchdogIntervalMs)
        return;
    FWatchdogClock.restart();
    // Only the repaints the windows asked for are delivered; every other
    // posted event waits for the load to end.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void TCommandHub::SetCurrentGrid(THubGrid* Grid)
{
    // These two grids show information about the current object. Making one of them current would
    // replace the very object it describes.
    if (Grid && (Grid->HubGridName() == QLatin1String("NotesGrid") ||
                 Grid->HubGridName() == QLatin1String("UserEditGrid")))
        return;
    FDispatch.SetCurrentGrid(Grid);
    // A null grid clears the current grid but leaves the current object as it was.
    if (Grid)
        SetCurrentObject(Grid->HubCurrentRowObject());
    UpdateNotes();
}

// The current bill -----------------------------------------------------------

const kr::CodingBill* TCommandHub::CodingBill() const
{
    // The hub keeps one coding object for its whole life and lends it out only while a bill is
    // open; callers must accept null and must not free it.
    return Current->Bill() ? FCoding.get() : nullptr;
}

TKRWork* TCommandHub::CurrentBill() const
{
    return Current->Bill();
}

namespace {

// The case party of the open bill's matter named so (name ignoring case).
TCaseParty* MatterPartyNamed(const QString& Name)
{
    // The bill, its case details, the matter and its parties may each be missing, and every gap
    // gives the same answer as an unknown name. If two parties share a name, the first in the list
    // is taken.
    TBill* Bill = Current->Bill();
    if (!Bill || Name.isEmpty() || !Bill->CaseDetails())
        return nullptr;
    TMatter* Matter = Bill->CaseDetails()->Matter();
    if (!Matter || !Matter->Parties())
        return nullptr;
    TkrDataList* Parties = Matter->Parties();
    for (int i = 0; i < Parties->Count(); ++i)
        if (auto* Party = dynamic_cast<TCaseParty*>(Parties->GetItem(i));
            Party && Party->PartyName().compare(Name, Qt::CaseInsensitive) == 0)
            return Party;
    return nullptr;
}

} // namespace

bool TCommandHub::PartyIsClient(const QString& Name) const
{
    TCaseParty* Party = MatterPartyNamed(Name);
    return Party && Party->IsClient();
}

bool TCommandHub::PartyIsOpponent(const QString& Name) const
{
    TCaseParty* Party = MatterPartyNamed(Name);
    // Not the plain opposite of PartyIsClient: a name that matches no party answers false to both
    // questions.
    return Party && !Party->IsClient();
}

bool TCommandHub::PartyIsClient(const TKRWork* Party) const
{
    // A work item is matched by its description, so one whose text differs from the party's name
    // by more than case is not found.
    return Party && PartyIsClient(Party->Description());
}

bool TCommandHub::PartyIsOpponent(const TKRWork* Party) const
{
    return Party && PartyIsOpponent(Party->Description());
}

bool TCommandHub::HasCurrentBill() const
{
    return Current->Bill() != nullptr;
}

bool TCommandHub::CurrentBillShowsCLSOnly() const
{
    TBill* Bill = Current->Bill();
    return Bill && Bill->ShowCLSIP() == btCLS;
}

// Edits of the other services ------------------------------------------------

void TCommandHub::CreateUserEdit(TAttsUndoType Type, const QString& NewValue)
{
    // The old value is empty because the entry stands for something newly created. Any type other
    // than AutoCreateFE is recorded as counsel.
    TUndoUIService::CreateUserEdit(Type == TAttsUndoType::AutoCreateFE ? udAutoCreateFE : udAutoCreateCounsel,
                                   QString(), NewValue, wtFiles);
}

void TCommandHub::CreateUserEdit(TPeopleUndoType Type, const QString& OldValue, const QString& NewValue)
{
    // Other types are passed over without an entry.
    if (Type == TPeopleUndoType::EnhancementSettings)
        TUndoUIService::CreateUserEdit(udEnhancementSettings, OldValue, NewValue, wtFiles);
}

void TCommandHub::RecordAutoCreateCounsel(const QString& Name)
{
    TUndoUIService::CreateUserEdit(udAutoCreateCounsel, QString(), Name, wtFiles);
}

// The case file --------------------------------------------------------------

bool TCommandHub::LockFiles() const { return Karvell->Options().LockFiles(); }
// These settings are read from the options at each call and not kept here, so a change applies
// from the next question on.
bool TCommandHub::VerifySavedFiles() const { return Karvell->Options().VerifySavedFiles(); }
int TCommandHub::NoOfBackups() const { return Karvell->Options().NoOfBackups(); }
QString TCommandHub::BackupsPath() const { return Karvell->Options().BackupsPath(); }
TDocsTagType TCommandHub::DocsTagType() const { return Karvell->Options().DocsTagType(); }
QString TCommandHub::DocsTagPhrase() const { return Karvell->Options().DocsTagPhrase(); }

// With the history off the journal stays empty: saves, backups and the
// backups found on opening are not journalled either.
void TCommandHub::UpdateSavedFile(TUpdateSavedFile What, const QString& OldName, double FileDate,
                                  const QString& NewName)
{
    if (EnableHistory())
        TUserEdit::UpdateSavedFile(What, OldName, FileDate, NewName);
}

void TCommandHub::AddFileSaveEntry(const QString& Description, const QString& FileName, double FileDate)
{
    if (EnableHistory())
        TUserEdit::AddFileSaveEntry(Description, FileName, FileDate);
}

void TCommandHub::LoadBackupFiles(const QString& BackupStem, int NoOfBackups)
{
    if (EnableHistory())
        TUserEdit::LoadBackupFiles(BackupStem, NoOfBackups);
}

void TCommandHub::ClearUserEdits()
{
    // The entries and the index of the last one are reset together, since an index left behind
    // would refer to entries that no longer exist. This happens with the history switched off as
    // well.
    kr::UserEdits().Clear();
    Karvell->SetLastUserEditIndex(0);
}

// Export numbers -------------------------------------------------------------

int TCommandHub::NextExportNumber()
{
    // The counter holds the number last given out. It goes up first, so the result is also what
    // CurrentExportNumberStr answers until the next call.
    return ++FExportNumber;
}

QString TCommandHub::NextExportNumberStr()
{
    return QString::number(NextExportNumber());
}

QString TCommandHub::CurrentExportNumberStr() const
{
    // Reading does not use up a number, so repeated calls give the same text.
    return QString::number(FExportNumber);
}

QString TCommandHub::NextExportScheduleNumberStr()
{
    // Schedules count separately from the other export numbers, and ResetExportNumber leaves this
    // counter alone.
    return QString::number(++FExportScheduleNumber);
}

QString TCommandHub::CurrentExportScheduleNumberStr() const
{
    return QString::number(FExportScheduleNumber);
}

void TCommandHub::ResetExportNumber()
{
    // Set first, so that without a bill or an exporting bill the next number is 1.
    FExportNumber = 0;
    TBill* Bill = Current->Bill();
    if (!Bill || !Bill->CaseDetails())
        return;
    if (auto* Exporting = dynamic_cast<TExportingBill*>(Bill->CaseDetails()->ExportingBill()))
        FExportNumber = Exporting->StartNumberingAt() - 1;
}

/*
 * Runs the text search, the spelling check, the ID check and the draw-attention search as walks
 * over the current file, and reports how they ended. Each driver sets the operation and its
 * options in the inherited state, calls ScanStr, then reads CheckState and the counts. The
 * overrides answer the engine's questions about windows through FWindows, with "no" or zero while
 * none is set. BeforeReplace and AfterReplace enclose one text change and share its journal entry
 * through FPending. When a search stops at a hit the state is left uncleared, so that a later call
 * can continue from there.
 */
#include "hub/hubscan.h"

#include "hub/celledit.h"
#include "hub/commandhub.h"
#include "core/framework/kroptions.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/krobj.h"
#include "core/framework/prompt.h"
#include "core/framework/ui.h"
#include "core/work/partywork.h"

namespace {

// The windows whose texts a prompted replacement journals.
bool JournalsNonGridText(TkrWindowType Type)
{
    // BeforeReplace makes no history entry for a window type that isn't listed here.
    switch (Type) {
    case wtPartyRate:
    case wtNarrative:
    case wtCaseDetails:
    case wtSolicitorFirm:
    case wtCasePlan:
    case wtClaim1:
    case wtEditFAS:
    case wtEditProcEvents:
        return true;
    default:
        return false;
    }
}

// Sets a flag for the length of a scope, and clears it however it is left.
struct TReplacementFlag
{
    // The flag is simply set and cleared, with no count or saved value, so these scopes must not
    // be nested: the inner one would clear it for the outer.
    TReplacementFlag() { UndoUI->SetReplacementInProgress(true); }
    ~TReplacementFlag() { UndoUI->SetReplacementInProgress(false); }
    // The destructor of a copy would clear the flag while the first object's scope is still
    // running.
    TReplacementFlag(const TReplacementFlag&) = delete;
    TReplacementFlag& operator=(const TReplacementFlag&) = delete;
};

} // namespace

THubScan::~THubScan() = default;

// What the search window answers -------------------------------------------------

bool THubScan::SearchWindowOpen() const
{
    return FWindows && FWindows->SearchOpen();
}

bool THubScan::SearchSectionTicked(TScanSection Section) const
{
    return FWindows && FWindows->SectionTicked(Section);
}

int THubScan::SearchPartsCount() const
{
    return FWindows ? FWindows->PartsCount() : 0;
}

bool THubScan::SearchPartTicked(int Index) const
{
    return FWindows && FWindows->PartTicked(Index);
}

void THubScan::FocusSearchWindow()
{
    if (FWindows)
        FWindows->FocusSearch();
}

TSpellStop THubScan::SpellCheckText(QString& Text)
{
    return FWindows ? FWindows->CheckSpelling(Text) : TSpellStop{};
}

// Showing a hit -------------------------------------------------------------------

int THubScan::GetObPartIndex(TkrObj* Ob)
{
    // Starts with Ob itself, so a part finds its own index, and climbs through the parents until
    // it meets one. A null Ob, or one outside any part, gives -1.
    for (TGridObject* O = Ob; O; O = O->Parent())
        if (auto* Part = dynamic_cast<TPart*>(O))
            return Part->ListIndex();
    return -1;
}

void THubScan::MakeHitPlaceCurrent()
{
    TBill* Bill = Current->Bill();
    if (!Bill)
        return;
    // A hit outside the parts has index -1 and leaves the current part alone; the upper limit
    // guards against an index beyond the list.
    if (PartIndex >= 0 && PartIndex < Bill->Parts()->Count()) {
        // Compared before ChangeParts, since afterwards the difference would be gone. The spelling
        // check bases its closing warning on this flag.
        if (Bill->Parts()->CurrentItemIndex() != PartIndex || Current->Part() != Bill->Parts()->GetItem(PartIndex))
            bPartHasChanged = true;
        FHub.ChangeParts(PartIndex);
    }
    // Has to follow the change of part, because the index counts within the party work of the part
    // that is now current.
    if (PartyWorkIndex >= 0)
        if (TPart* Part = Current->Part(); Part && PartyWorkIndex < Part->PartyWork()->Count())
            Part->PartyWork()->SetCurrentItemIndex(PartyWorkIndex);
}

void THubScan::ShowItemInForm(bool bNotModal)
{
    // Reset for each hit, so that a modal target from an earlier one isn't carried over.
    ModalTarget = false;
    auto* Ob = dynamic_cast<TkrObj*>(RowItem);
    // The bill's own row is edited in the bills window. The hit keeps its
    // window type, so that Find Next still knows it.
    const bool BillRow = IsGridItem && dynamic_cast<TBill*>(RowItem) != nullptr;
    const TkrWindowType Window = BillRow ? wtEditBill : WindowType;
    // Done before a window is opened, so that it opens on the hit's part. The part changes even
    // when no windows are set.
    MakeHitPlaceCurrent();
    if (!FWindows)
        return;
    if (IsGridItem && !BillRow) {
        FWindows->ShowObjectInGrid(Ob, ColType, StrPos, StrLen);
        return;
    }
    bool Open = true;
    if (Window == wtEditFAS || Window == wtEditProcEvents) {
        // These editors stay closed just for a prompted replacement whose caller doesn't pass
        // bNotModal. With Replace, WithPrompt and bNotModal = false, Open is false and the names
        // below identify the field instead.
        Open = bNotModal || !(Replace && WithPrompt);
        if (!Open) {
            ModalTarget = true;
            const bool FAS = Window == wtEditFAS;
            ModalWindowName = FAS ? QStringLiteral("Procedural Step - FAS") : QStringLiteral("Procedural Step - Events");
            ModalFieldName = FAS ? QStringLiteral("Exceptional Travel Reasons") : QStringLiteral("Initials");
        }
    }
    FWindows->ShowNonGrid(Window, CtrlIdx, StrPos, StrLen, Ob, Open);
}

// The journal of a prompted replacement ------------------------------------------

void THubScan::BeforeReplace(const QString& Old)
{
    // Cleared first, so that after any early return AfterReplace finds no entry and does nothing.
    FPending = nullptr;
    if (!Karvell->Options().EnableHistory())
        return;
    if (IsGridItem) {
        auto* Ob = dynamic_cast<TkrObj*>(RowItem);
        if (!Ob || UndoUI->GetUndoRedoInProgress())
            return;
        auto* List = dynamic_cast<TkrList*>(Ob->ParentContainer());
        const TkrDataType Type = List ? List->ListType() : TkrDataType(255);
        // The same record as a cell edit of the grid, the snapshot taken
        // before the text changes.
        auto Entry = std::make_unique<TUserEdit>(nullptr);
        Entry->SetUndoType(udReplaceGridText);
        Entry->SetCurrentPartIndex(Type, Ob);
        Entry->SetWindowType(WindowType);
        Entry->SetDataType(Type);
        Entry->SetColType(ColType);
        Entry->SetOldValue(Old);
        // The old text stands in as the new value until AfterReplace fills in the real one, so an
        // entry whose replacement doesn't follow records no change.
        Entry->SetNewValue(Old);
        kr::SetCellEditContext(*Entry, Ob, Type, ColType);
        Entry->SetItemNumber(kr::RowIndexToGridIndex(Type, Ob->ListIndex()));
        Entry->SetItemID(Ob);
        Entry->SaveBill();
        FNonGridEntry = false;
        // The journal takes over the entry; FPending merely points at it so that AfterReplace can
        // complete it.
        FPending = UndoUI->AddUserEdit(std::move(Entry), false);
    } else if (JournalsNonGridText(WindowType)) {
        FPending = UndoUI->CreateUserEdit(udReplaceNonGridText, Old, Old, WindowType);
        FNonGridEntry = true;
    }
}

void THubScan::AfterReplace(const QString& Old, const QString& New)
{
    if (!FPending)
        return;
    // An entry for a window's text records the differences between the two texts, while a grid
    // entry takes the whole new value.
    if (FNonGridEntry)
        FPending->ShowStringDifferences(Old, New);
    else
        FPending->SetNewValue(New);
    // Forgotten once complete, so that a later replacement can't write into this entry.
    FPending = nullptr;
}

// Drivers -------------------------------------------------------------------------

void THubScan::FileChanged()
{
    Clear();
    // CheckSpelling offers to resume just when the state is scsFound, so this makes the next check
    // start from the beginning.
    CheckState = scsNormal;
    bPartHasChanged = false;
    IsGridItem = false;
    ItemID = 0;
    PartIndex = -1;
    PartyWorkIndex = -1;
}

THubScan::TSearchResult THubScan::RunSearch(const TSearchOptions& Options, bool bReplaceAll, bool bContinue)
{
    TFile* File = Current->MyFile();
    // Returns before any state is touched, so an earlier hit can still be continued.
    if (Options.Search.isEmpty() || !File || !Current->Bill())
        return TSearchResult::Nothing;
    // Declared outside the braces because the guard inside refers to it and must be destroyed
    // first.
    std::unique_ptr<TUserEdit> Entry;
    {
        // Declared before the guard Add, so it is destroyed after it: the history entry is added
        // while the replacement flag is still set.
        TReplacementFlag Flag;
        // A continued search keeps its place and its running counts; a new one starts from
        // nothing.
        if (!bContinue)
            Clear();
        Op = scsopStringSearch;
        SearchStr = Options.Search;
        if (Options.Replace)
            ReplaceStr = Options.Replacement;
        IgnoreCase = Options.IgnoreCase;
        WholeWord = Options.WholeWords;
        Replace = Options.Replace;
        WithPrompt = Options.Prompt;
        CheckState = bContinue ? scsContinuePrevious : scsNormal;
        ReplaceAll = bReplaceAll;
        ReplaceDates = Options.ReplaceDates;
        // Created before the walk changes any text, but kept out of the journal until it is known
        // that something was replaced.
        if (bReplaceAll && Karvell->Options().EnableHistory())
            Entry = UndoUI->CreateUserEditNotAdded(udReplaceAll, SearchStr, ReplaceStr, wtFiles);
        // A walk that fails still journals what it replaced.
        struct TAddEntry
        {
            THubScan& Scan;
            std::unique_ptr<TUserEdit>& Entry;
            ~TAddEntry()
            {
                // A run without replacements leaves no trace in the history. After three, the
                // entry's field reads "3 replacements".
                if (Entry && Scan.ReplacedCount > 0) {
                    Entry->SetField(QString::number(Scan.ReplacedCount) + QStringLiteral(" replacements"));
                    UndoUI->AddUserEdit(std::move(Entry), false);
                }
                Entry.reset();
            }
        } Add{*this, Entry};
        File->ScanStr();
    }
    if (Options.Replace)
        FocusSearchWindow();
    // Returns without Clear, because the next call with bContinue needs the place and the counts.
    if (CheckState == scsFound)
        return TSearchResult::Found;
    // The outcome and the message are taken before Clear, so the report doesn't depend on what
    // Clear leaves behind. With 5 found and 3 replaced, the text gives both counts and then
    // "Search Completed".
    const bool Cancelled = CheckState == scsCancelled;
    QString Message = QString::number(FoundCount) + QStringLiteral(" items Found.\n");
    if (Options.Replace)
        Message += QString::number(ReplacedCount) + QStringLiteral(" items Replaced\n");
    Message += QStringLiteral("\nSearch ") + (Cancelled ? QStringLiteral("Cancelled") : QStringLiteral("Completed"));
    if (FBeforeReport)
        FBeforeReport();
    Clear();
    ShowMessage(Message);
    return Cancelled ? TSearchResult::Cancelled : TSearchResult::Completed;
}

void THubScan::CheckSpelling()
{
    TFile* File = Current->MyFile();
    if (!File)
        return;
    // The history entry is made before the walk, while the texts are still as they were.
    UndoUI->CreateUserEdit(udCheckSpelling, QString(), QString(), wtFiles);
    // Both tests are needed: a text search can also leave scsFound behind, but its place is no use
    // to the spelling check.
    if (Op == scsopSpellCheck && CheckState == scsFound) {
        const TPromptAnswer Answer =
            Prompt().Ask(QStringLiteral("Do you want to continue the SpellCheck from the previous point?"),
                         TPromptKind::Confirmation, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::Yes);
        CheckState = Answer == TPromptAnswer::Yes ? scsContinuePrevious : scsNormal;
    } else {
        CheckState = scsNormal;
        bPartHasChanged = false;
    }
    // Also reached when the user answers No, which discards the old place; after Yes the state is
    // kept.
    if (CheckState == scsNormal)
        Clear();
    Op = scsopSpellCheck;
    if (FWindows)
        FWindows->StartSpelling();
    // Catching the failure here makes sure that StopSpelling and the window updates below still
    // run.
    try {
        File->ScanStr();
    } catch (const std::exception&) {
        // A failure ends the walk; the check reports as usual.
    }
    if (FWindows)
        FWindows->StopSpelling();
    FHub.UpdateOpenWindows();
    if (CheckState == scsFound) {
        // Cleared before the hit is shown, because showing it may set the flag again. The closing
        // warning then covers part changes since the last hit.
        bPartHasChanged = false;
        // Passing true makes the step editors open as well, since the user is to work in the text
        // itself.
        ShowItemInForm(true);
    } else {
        // Without windows there is no one to count, and the message reports 0 words checked.
        QString Message = FWindows && FWindows->SpellingCancelled()
                              ? QStringLiteral("Spelling check cancelled.")
                              : QStringLiteral("Spelling check complete. ") +
                                    QString::number(FWindows ? FWindows->WordsChecked() : 0) +
                                    QStringLiteral(" words checked.");
        if (bPartHasChanged)
            Message += QStringLiteral("\n\nWARNING: The part may have changed! Check you have the correct part "
                                      "selected before continuing.");
        ShowMessage(Message);
    }
    UI->ChangeData();
    FHub.UpdateOpenWindows();
}

QString THubScan::CheckIDs()
{
    TFile* File = Current->MyFile();
    if (!File)
        return QString();
    Clear();
    CheckState = scsNormal;
    Op = scsopCheckID;
    // IDs left from an earlier run would be counted as duplicates of the same items, so the list
    // is emptied before the walk and again after it.
    ClearIDs();
    QString Message;
    try {
        File->ScanStr();
        if (krIDList.isEmpty()) {
            Message = QStringLiteral("No Items found!");
        } else {
            // Both limits start from the first ID, which the test for an empty list guarantees.
            // For 12, 7 and 30 they end as 7 and 30.
            uint32_t Low = krIDList.first();
            uint32_t High = Low;
            for (uint32_t ID : krIDList) {
                Low = std::min(Low, ID);
                High = std::max(High, ID);
            }
            // The values fill the markers in the order of the calls, so these must stay in step
            // with the text. NextId is one above the current ID: 31 when that is 30.
            Message = QStringLiteral("CheckID completed, %1 items, from %2 to %3. NextId=%4. %5 duplicates found.")
                          .arg(krIDList.size())
                          .arg(Low)
                          .arg(High)
                          .arg(Karvell->CurrentID() + 1)
                          .arg(IDDupCount);
        }
    } catch (const std::exception&) {
        // A failure replaces the whole report; the clean-up below still runs, and the caller gets
        // this text back.
        Message = QStringLiteral("Exception during CheckID operation");
    }
    Clear();
    ClearIDs();
    ShowMessage(Message);
    return Message;
}

bool THubScan::SearchDrawAttention(bool Continue, bool CountOnly)
{
    TFile* File = Current->MyFile();
    if (!File || !Current->Bill())
        return false;
    if (!Continue)
        Clear();
    Op = scsopDrawAttention;
    CheckState = Continue ? scsContinuePrevious : scsNormal;
    // CountOnly travels in the setting that a replace-all search uses, so it has to be set on each
    // call, or the value from an earlier operation would apply.
    ReplaceAll = CountOnly;
    File->ScanStr();
    // As in RunSearch, a hit keeps its state so that a call with Continue can go on from it.
    if (CheckState == scsFound)
        return true;
    const QString Message = QString::number(FoundCount) + QStringLiteral(" items Found.\n\nSearch ") +
                            (CheckState == scsCancelled ? QStringLiteral("Cancelled") : QStringLiteral("Completed"));
    // The hook runs before the message, so that the search window is already up to date while the
    // user reads the totals.
    if (FBeforeReport)
        FBeforeReport();
    Clear();
    ShowMessage(Message);
    return false;
}

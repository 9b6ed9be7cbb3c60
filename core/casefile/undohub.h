// What the edit history needs of the command hub: its undo entry points
// (creating, adding and discarding journal entries, undoing and redoing the
// next one), the undo flags, and the window requests an undo makes.
//
// The application installs its hub (which answers the window requests with
// its windows); until then, and in tests, a headless one answers: it finds
// lists in the open bill and its current part and has no windows. Call
// sites read UndoUI->CreateUserEdit(...), as they read UI->ChangeData().
#pragma once

#include "core/casefile/useredit.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <memory>

class TAttendanceUIService;
class TkrList;
class TkrObj;
class TPeopleUIService;

class TUndoUIService
{
public:
    TUndoUIService();
    virtual ~TUndoUIService();
    TUndoUIService(const TUndoUIService&) = delete;
    TUndoUIService& operator=(const TUndoUIService&) = delete;

    // Flags (mirrored to the work items' hub, whose transfers read them)
    bool SaveBillInProgress() const { return FSaveBillInProgress; }
    void SetSaveBillInProgress(bool Value);
    bool UndoInProgress() const { return FUndoInProgress; }
    void SetUndoInProgress(bool Value);
    bool RedoInProgress() const { return FRedoInProgress; }
    void SetRedoInProgress(bool Value);
    bool GetUndoRedoInProgress() const { return FUndoInProgress || FRedoInProgress; }
    // An undo or redo of an entry is about to restore the bill: windows
    // that hold items of it without owning them let them go.
    virtual void UndoRedoStarting() {}
    // Controls record no history of their own during a replacement.
    bool ReplacementInProgress() const { return FReplacementInProgress; }
    void SetReplacementInProgress(bool Value) { FReplacementInProgress = Value; }
    // Whether changes are journalled at all (the local setting; the
    // headless hub keeps its own flag).
    virtual bool EnableHistory() const { return FEnableHistory; }
    void SetEnableHistory(bool Value) { FEnableHistory = Value; }
    // Inside a BeginUpdate / EndUpdate bracket.
    virtual bool IsUpdating() const { return FUpdateCount > 0; }

    // Lists and names
    // The list of that data type in the open file, its bill or the current
    // part; null when there is none (the application's hub also has a
    // FindList that raises instead).
    virtual TkrList* TryFindList(TkrDataType DataType);
    virtual QString ListName(TkrDataType DataType);
    virtual QString FullWindowName(TkrWindowType WindowType);
    static bool IsAttendanceType(TkrDataType DataType);
    static bool IsDisbursementType(TkrDataType DataType);
    // A grid position to a list position (the same until grids filter).
    virtual int GridIndexToRowIndex(TkrList* List, int GridIndex);
    virtual bool GetWorkForAllParts() { return FWorkForAllParts; }
    virtual void SetWorkForAllParts(bool Value) { FWorkForAllParts = Value; }
    virtual int GetCurrentOpponentBudgetIndex();
    // The tab the costs budget window shows; -1 while it is closed.
    virtual int CostsBudgetTabIndex() const { return -1; }

    // The grid the user works in, as entries record where a change was
    // made. The headless hub has none.
    struct TGridPlace
    {
        TkrWindowType WindowType = wtNone;
        TkrDataType DataType = dtUnknown;
    };
    virtual bool CurrentGridPlace(TGridPlace& Place) const;
    // The object's position among the current grid's rows; -1 when it does
    // not show it.
    virtual int CurrentGridRow(const TkrObj* Object) const;
    // The name of a property as the history shows it (headless: empty).
    virtual QString PropertyFriendlyName(int32_t PropID) const;

    // Window requests (the headless hub makes the part current and counts
    // its batch updates, and has nothing else to show)
    virtual void ChangeParts(int PartIndex);
    virtual void BeginUpdate();
    virtual void EndUpdate();
    virtual void UpdateTotals(bool Force);
    virtual void UpdateOnStatusChanged();
    virtual void ReloadAllGrids();
    virtual void ShowCurrentObject();
    virtual void UpdateUserEditForm();
    virtual void OpenWindowByDataType(TkrDataType DataType);
    virtual void ShowChangeHistory();
    // An undo or redo of the entry has restored the bill and the current
    // objects: the windows that follow them look again.
    virtual void UserEditApplied(const TUserEdit& /*Entry*/) {}
    // An undo or redo read the whole bill back: every object of it is new
    // and the lists the windows showed were freed. The windows bind again to
    // the lists as they now are.
    virtual void BillObjectsReplaced() {}
    virtual void SetListSelection(TkrList* List, int Index);
    virtual void GetListDataType(TkrWindowType WindowType, const QString& GridName);

    // Entry points. Each gives null when history is off or an undo or redo
    // runs; otherwise the entry, its snapshot taken and (unless NotAdded)
    // added to the journal.
    // A text change of one whole text (narratives, imports by file name,
    // automatic fee earners and counsel); not during a work import.
    TUserEdit* CreateUserEdit(TUndoType Kind, const QString& OldText, const QString& NewText,
                              TkrWindowType WindowType);
    // The same entry, its snapshot taken now, left to the caller to add
    // (AddUserEdit) or drop.
    std::unique_ptr<TUserEdit> CreateUserEditNotAdded(TUndoType Kind, const QString& OldText,
                                                      const QString& NewText, TkrWindowType WindowType);
    // Runs Change, a command over the whole file, under one entry of Kind
    // whose snapshot is taken first. The entry is added, and the file counts
    // as changed, only when Change changed something; a command that finds
    // nothing to do leaves the history and the file as they were. True when
    // something changed.
    bool RecordFileCommand(TUndoType Kind, TkrWindowType WindowType, const std::function<void()>& Change);
    // The same for a command over items of one list, whose entry records
    // their positions as CreateUserEdit does.
    bool RecordItemsCommand(TUndoType Kind, TkrDataType DataType, const QList<TkrObj*>& Items,
                            TkrWindowType WindowType, const std::function<void()>& Change);
    // The scratch pad's text changed (journalled as its old and new text).
    virtual TUserEdit* ScratchPadChanged(const QString& OldText, const QString& NewText);
    // A change of a colour: both colours as text.
    TUserEdit* CreateUserEdit(TUndoType Kind, uint32_t OldColour, uint32_t NewColour, const QString& Field,
                              TkrWindowType WindowType);
    // A change of the items of one list (their positions are recorded).
    TUserEdit* CreateUserEdit(TUndoType Kind, TkrDataType DataType, const QList<TkrObj*>& Items,
                              TkrWindowType WindowType);
    TUserEdit* CreateUserEditNotAdded(TUndoType Kind, TkrDataType DataType, const QList<TkrObj*>& Items,
                                      TkrWindowType WindowType);
    // The same for an edit of parts' own settings that leaves their work
    // alone: the snapshot holds those parts without their work lists, so a
    // part of a large bill is journalled at the cost of its settings. Other
    // data types get the entry of CreateUserEditNotAdded.
    TUserEdit* CreateOwnFieldsEditNotAdded(TUndoType Kind, TkrDataType DataType, const QList<TkrObj*>& Items,
                                           TkrWindowType WindowType);
    // True while such an entry takes its snapshot.
    bool OwnFieldsSnapshot() const { return FOwnFieldsSnapshot; }
    // One cell of an object edited in a grid (OldText the cell's text
    // before, NewText after).
    TUserEdit* CreateUserEditForCell(TkrObj* Object, TkrDataType DataType, TkrGridCol Col, const QString& Field,
                                     const QString& OldText, const QString& NewText, TkrWindowType WindowType);
    // A change of one property of an object at its row position.
    TUserEdit* CreateUserEditForPropChange(TkrObj* Object, TkrDataType DataType, int32_t PropID,
                                           const QString& Field, const QString& OldText, const QString& NewText,
                                           TkrWindowType WindowType);
    // A change of one property of an object in the current grid (a note in
    // the notes window, at its position among the current object's notes):
    // none without a current grid, unless the object is a note. The field is
    // the property's name. The NoAdd forms leave the entry to the caller.
    TUserEdit* CreateUserEditForPropChange(TkrObj* Object, int32_t PropID, const QString& OldText,
                                           const QString& NewText);
    TUserEdit* CreateUserEditForPropChangeNoAdd(TkrObj* Object, int32_t PropID, const QString& OldText,
                                                const QString& NewText);
    // A Boolean property: its old value and the inverse, as texts.
    TUserEdit* CreateUserEditForPropChange(TkrObj* Object, int32_t PropID, bool OldValue);
    TUserEdit* CreateUserEditForPropChangeNoAdd(TkrObj* Object, int32_t PropID, bool OldValue);
    // A value changed in a window's control (a text, an option, a number,
    // a grid cell): not while a replacement or a batch update runs.
    TUserEdit* CreateUserEditFromControl(TUndoType Kind, TkrWindowType WindowType, const QString& Field,
                                         const QString& OldValue, const QString& NewValue,
                                         const QString& Section);
    // A change of a property with several values (67 a part's work type,
    // 72 a budget phase's type): the values and their names.
    TUserEdit* CreateUserEditForMVPropChange(TkrObj* Object, TkrDataType DataType, int32_t PropID,
                                             int32_t OldValue, int32_t NewValue, const QString& OldName,
                                             const QString& NewName, TkrWindowType WindowType);
    // Puts the entry at the front of the journal (or merges it into the
    // newest one of the same object, place and kind when allowed) and
    // returns the entry kept. The file's changed flag stays as it was.
    TUserEdit* AddUserEdit(std::unique_ptr<TUserEdit> Entry, bool MergeAllowed);
    // Counts every entry added, undone or redone, so a window holding a
    // prepared entry can tell that the bill moved under it meanwhile.
    uint64_t JournalChanges() const { return FJournalChanges; }
    // Deletes the undone entries except file saves; the undone count is 0.
    void RemoveUndoneEdits();
    // Undoes the newest entry still in effect / redoes the oldest undone
    // one; false when there is none or it failed (then the count stays).
    bool UndoNext();
    bool RedoNext();
    // "LastUserEditIndex = n" and the first 12 entries' reports.
    QString HistoryReport();

private:
    TUserEdit* Finish(std::unique_ptr<TUserEdit> Entry, bool Add);
    // Runs Change; Entry (taken before) is added only when it changed
    // something.
    bool RecordCommand(std::unique_ptr<TUserEdit> Entry, const std::function<void()>& Change);
    TUserEdit* PropChangeEntry(TkrObj* Object, int32_t PropID, const QString& OldText, const QString& NewText,
                               bool Add);

    bool FSaveBillInProgress = false;
    bool FOwnFieldsSnapshot = false;
    bool FUndoInProgress = false;
    bool FRedoInProgress = false;
    bool FReplacementInProgress = false;
    bool FEnableHistory = true;
    bool FWorkForAllParts = false;
    int FUpdateCount = 0;
    uint64_t FJournalChanges = 0;
};

struct TUndoUIAccess
{
    TUndoUIService* operator->() const;
    TUndoUIService& operator*() const { return *operator->(); }
};
inline constexpr TUndoUIAccess UndoUI{};

// Installs Service (not owned) and returns the one it replaces; nullptr
// restores the headless hub.
TUndoUIService* InstallUndoUIService(TUndoUIService* Service);

namespace kr {

// Fee earners, counsel, attendances and the enhancement settings ask their
// own hubs for undo entries (a fee earner or counsel made from a typed
// name, a new enhancement description); while this lives those hubs put
// the entries into the journal through UndoUI. It replaces the attendance
// and people hubs it finds and puts them back when it ends, so it belongs
// next to the undo hub for as long as that is installed.
class TJournalledWorkHubs
{
public:
    TJournalledWorkHubs();
    ~TJournalledWorkHubs();
    TJournalledWorkHubs(const TJournalledWorkHubs&) = delete;
    TJournalledWorkHubs& operator=(const TJournalledWorkHubs&) = delete;

private:
    class TAtts;
    class TPeople;
    std::unique_ptr<TAtts> FAtts;
    std::unique_ptr<TPeople> FPeople;
    TAttendanceUIService* FPreviousAtts = nullptr;
    TPeopleUIService* FPreviousPeople = nullptr;
};

} // namespace kr

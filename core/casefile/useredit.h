// One entry of the edit history, the undo and redo journal.
//
// An entry either carries the old and new value of one field and is undone
// by writing the old value back, or it carries a compressed snapshot of what
// the change could touch and is undone by reading that snapshot back. Sorts
// and row moves keep a small record of the list's order instead. Entries
// find their list and object again by position and identity, never by
// pointer; they live in memory only, in the application's journal (newest
// first), and the journal as a whole is capped at about 8 MB of snapshots.
//
// The bodies are in useredit.cpp (the entry, its texts, the direct kinds)
// and snapshots.cpp (snapshots, list orders, saved files and backups).
#pragma once

#include "core/casefile/savedfiles.h"
#include "core/framework/currency.h"
#include "core/framework/datatypes.h"
#include "core/framework/gridcols.h"
#include "core/framework/krobj.h"
#include "core/framework/windowtypes.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

class TGridList;
class TkrDataList;
class TkrList;
class TkrPreset;

// The kind of a change (stored as a byte; the ordinals are fixed).
enum TUndoType : uint8_t {
    udTextChange = 0, udSort, udRowMoveinGrid, udAddItem, udDeleteItem, udEditWindow, udCopy, udCut,
    udPaste, udRowMove, udRowCopy, udAdvEdit, udOption, udValue, udStrGrid, udFileSave, udPropChange,
    udNarrative, udEnhancementSettings, udFPCCounsel, udValueOfAssets, udImportWork, udApplyToPending,
    udMovePending, udResolveNegTime, udSCPending, udSplitParts, udMerge, udAutoComplete, udReplaceGridText,
    udRatesOp, udApplyPreset, udSetindex, udRemoveBlankItems, udImportFile, udReplaceAll,
    udReplaceNonGridText, udScratchPad, udPTA, udPSDate, udRoutineTask, udPWNarrative, udAutoCreateFE,
    udAutoCreateCounsel, udAutoCreateProcSteps, udControlCentre, udAssessInst, udAddOpponentBudget,
    udDeleteOpponentBudget, udJointExpert, udApplyToImported, udAssessedCosts, udJBillCertificates,
    udSplitRoutines, udRedact, udRedactPresets, udMoveToPending, udColour, udEnhancementIndex,
    udSortWorkByDate, udMarkEstimatedAsExcluded, udMarkDisbsAssessedAsDrawn, udCheckSpelling,
    udApplyLegalAidCodes, udApplyTasksAndActivities, udSplitRoutinesByTask, udEventsRates,
};
inline constexpr int UndoTypeCount = udEventsRates + 1;

// What happened to a saved file or backup on disk.

// The window types the history names (wtNone, wtNarrative, wtFiles) are
// declared with TkrWindowType.

// Snapshots above this many bytes in total are dropped from the older end.
inline constexpr int64_t UndoMemoryCapBytes = 8192000;

// Where the user was when a change was made.
struct TCurrentState
{
    uint8_t ObjectType = 255;
    uint32_t ObjectID = UINT32_MAX;
    int32_t ObjectPartIndex = -1;
    uint8_t AttendanceType = 255;
    int32_t AttendanceIndex = -1;
    int32_t CasePartyIndex = -1;
    int32_t OpponentBudgetIndex = -1;
    // The costs budget window's tab (-1 while the window is closed).
    int32_t CostsBudgetBudgetTabIndex = -1;
    bool ShowOpponentBudget = false;
    uint8_t PTAMode = 1;
    uint8_t ParentObjectType = 255;
    int32_t ParentIndex = -1;
    int32_t PartyWorkIndex = -1;
    int32_t RoutinePhase = -1;
    int32_t RatesByCategoryIndex = -1;
};

class TUserEdit : public TkrObj
{
public:
    explicit TUserEdit(TGridObject* aParent = nullptr);
    ~TUserEdit() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The kind texts of the history window.
    static QString UndoTypeStr(TUndoType Kind, const QString& Field = QString());

    // Properties (each setter does nothing for an unchanged value, else it
    // marks the file changed and has the history grid redraw its cell)
    const QString& OldValue() const { return FOldValue; }
    void SetOldValue(const QString& Value);
    const QString& NewValue() const { return FNewValue; }
    void SetNewValue(const QString& Value);
    const QString& Section() const { return FSection; }
    void SetSection(const QString& Value) { FSection = Value; }
    int32_t PartIndex() const { return FPartIndex; }
    void SetPartIndex(int32_t Value);
    const QString& Location() const { return FLocation; }
    TkrDataType DataType() const { return FDataType; }
    void SetDataType(TkrDataType Value);
    TkrWindowType WindowType() const { return FWindowType; }
    void SetWindowType(TkrWindowType Value);
    TUndoType UndoType() const { return FUndoType; }
    void SetUndoType(TUndoType Value);
    const QString& Field() const { return FField; }
    void SetField(const QString& Value);
    TkrGridCol ColType() const { return FColType; }
    void SetColType(TkrGridCol Value);
    const QString& ExtraInfo() const { return FExtraInfo; }
    void SetExtraInfo(const QString& Value) { FExtraInfo = Value; }
    const QString& ExportDescription() const { return FExportDescription; }
    void SetExportDescription(const QString& Value) { FExportDescription = Value; }
    int32_t Phase() const { return FPhase; }
    void SetPhase(int32_t Value) { FPhase = Value; }
    const QString& TaskCode() const { return FTaskCode; }
    void SetTaskCode(const QString& Value) { FTaskCode = Value; }
    const QString& ActivityCode() const { return FActivityCode; }
    void SetActivityCode(const QString& Value) { FActivityCode = Value; }
    int32_t PropID() const { return FPropID; }
    void SetPropID(int32_t Value) { FPropID = Value; }
    int32_t OldPropValue() const { return FOldPropValue; }
    int32_t NewPropValue() const { return FNewPropValue; }
    void SetPropValues(int32_t Old, int32_t New) { FOldPropValue = Old, FNewPropValue = New; }
    double FileDate() const { return FFileDate; }
    void SetFileDate(double Value) { FFileDate = Value; }
    bool WorkForAllParts() const { return FWorkForAllParts; }
    const TCurrentState* CurrentState() const { return FCurrentState.get(); }
    bool CompactStreaming() const { return FCompactStreaming; }

    // The part that was current (-1: none; parts themselves and pending work
    // have none, pending work takes the part it names).
    void SetCurrentPartIndex(TkrDataType aDataType, TkrObj* Item);

    // A preset applied to a row: the row's values before it, exchanged with
    // the row on undo and again on redo.
    TkrPreset* Preset() const { return FPreset.get(); }
    void SetPreset(std::unique_ptr<TkrPreset> Value);

    // Positions of the edited items
    const QList<int32_t>& ItemNumbers() const { return FItemNumbers; }
    void SetItemNumbers(const QList<int32_t>& Value) { FItemNumbers = Value; }
    void SetItemNumbersLength(int N) { FItemNumbers.resize(std::max(N, 0)); }
    // The first position, -1 when none; a negative value empties the array.
    int32_t ItemNumber() const { return FItemNumbers.isEmpty() ? -1 : FItemNumbers.first(); }
    void SetItemNumber(int32_t Value);
    const QList<int32_t>& ReplaceLocation() const { return FReplaceLocation; }
    void SetReplaceLocationLength(int N) { FReplaceLocation.resize(std::max(N, 0)); }

    // Identity of the edited object
    void SetItemID(const TkrObj* Object);
    void ApplyItemID(TkrObj* Object) const;
    // The object has the stored ID and a creation date within 0.00001 day.
    bool SameItemID(const TkrObj* Object) const;
    uint32_t ItemID() const { return FItemID; }
    double ItemCreationDate() const { return FItemCreationDate; }

    // Two amounts kept as text ("12.50,3.00"), always with a point.
    void SaveExtraCurrencies(Currency Amount1, Currency Amount2);
    std::pair<Currency, Currency> RestoreExtraCurrencies() const;

    // Kinds
    static bool ComplexPropTextChange(TUndoType Kind, TkrDataType aDataType, TkrGridCol Col, int32_t Prop);
    bool ComplexPropTextChange() const;
    // Undone and redone through the bill snapshot rather than its fields.
    bool UsesSnapshot() const;

    // Undo and redo of this one entry; a failure shows "Error " + reason.
    bool Undo();
    bool Redo();

    // Deletes the journal's newer entries made after this one was prepared.
    void RemoveLaterEdits();

    // Memory: the bytes of both snapshots; the journal's sum in KB; the cap.
    int64_t GetMemUsage() const;
    static int64_t GetUndoMemoryUsageInKB();
    static void CheckMaxMemoryUsage();

    // The history window's rows
    QString DataString(int ColType, bool IsActive, bool Raw) override;
    [[noreturn]] void SaveCellData(int ColType, const QString& Value) override;
    QString Report();
    void Assign(const TGridItem* Source) override;

    // Text differences of long texts
    void DoDiff(const QString& OldText, const QString& NewText);
    QString ApplyDiff(const QString& CurrentText) const;
    const QString& ComparedOldText() const { return FComparedOldText; }
    const QString& ComparedNewText() const { return FComparedNewText; }
    int32_t ComparedStart() const { return FComparedStart; }
    int32_t ComparedEnd() const { return FComparedEnd; }
    void ShowStringDifferences(const QString& OldText, const QString& NewText);

    // Where the user was
    void SaveCurrentState();
    void RestoreCurrentState();
    // The object current when the entry was made becomes current again;
    // false when it is not (or no longer) in its list.
    bool RestoreCurrentObject();

    // Finding the list and the object again; the reason when not found.
    TkrList* FindEditedList(QString& Reason);
    TkrObj* FindEditedItem(TkrList*& List, QString& Reason);

    // Snapshots (snapshots.cpp)
    bool SaveBill();
    bool IsBillSave() const { return !FUndoSnapshot.isEmpty(); }
    bool RestoreBill();
    const QByteArray& UndoSnapshot() const { return FUndoSnapshot; }
    const QByteArray& RedoSnapshot() const { return FRedoSnapshot; }
    // For tests and repairs: replaces a snapshot's bytes.
    void SetSnapshots(QByteArray Undo, QByteArray Redo);
    // List orders of sorts and row moves
    bool SaveListState(TGridList* List);
    bool SortOnSavedIDs(TGridList* List);
    bool RestoreListState(TGridList* List);
    // Saved files and backups in the history.
    static void UpdateSavedFile(TUpdateSavedFile What, const QString& OldName, double FileDate,
                                const QString& NewName);
    static void LoadBackupFiles(const QString& BackupStem, int NoOfBackups);
    // A new file-save entry for the file (Field the description, "Backup"
    // or "Prev"), added to the journal.
    static TUserEdit* AddFileSaveEntry(const QString& Description, const QString& FileName, double FileDate);

protected:
    using TkrObj::SetField;

private:
    bool UndoOrRedo(bool Undoing);
    bool ApplyDirect(bool Undoing, QString& Reason);
    bool ApplyCellText(bool Undoing, QString& Reason);
    void ScopeTransfer(bool ToStream, bool Undoing);
    bool CompactTransfer(bool ToStream, bool Undoing);
    bool DecideCompact() const;
    void ReFindCurrentObjects();
    void RedrawCell(TkrGridCol Col);

    QString FOldValue;
    QString FNewValue;
    QString FSection;
    int32_t FPartIndex = -1;
    QString FLocation;
    TkrDataType FDataType = dtFiles;
    TkrWindowType FWindowType = wtNone;
    TUndoType FUndoType = udTextChange;
    QList<int32_t> FItemNumbers;
    QList<int32_t> FReplaceLocation;
    QString FField;
    TkrGridCol FColType = cgcFixed;
    uint32_t FItemID = 0;
    double FItemCreationDate = 0;
    QByteArray FUndoSnapshot;
    std::unique_ptr<TkrPreset> FPreset;
    QByteArray FRedoSnapshot;
    bool FCompactStreaming = false;
    // The snapshot holds the edited parts without their work lists.
    bool FOwnFieldsOnly = false;
    int32_t FParentIndex = -1;
    uint8_t FParentListType = 255;
    bool FWorkForAllParts = false;
    QString FExportDescription;
    QString FExtraInfo;
    int32_t FPropID = 0;
    int32_t FOldPropValue = 0;
    int32_t FNewPropValue = 0;
    int32_t FPhase = 0;
    QString FTaskCode;
    QString FActivityCode;
    std::unique_ptr<TCurrentState> FCurrentState;
    double FFileDate = 0;
    QString FComparedOldText;
    QString FComparedNewText;
    int32_t FComparedStart = 0;
    int32_t FComparedEnd = 0;
};

namespace kr {

// A current cell text matches the stored one: equal texts, or an empty
// stored text against a zero shown as "0", "0.00", the currency symbol and
// "0.00", "0:00" or "0.00 (0.00)".
bool SameCellValue(const QString& Current, const QString& Stored);

// The journal (newest first) and its undone count, held by the application.
TkrDataList& UserEdits();
TUserEdit* UserEditAt(int Index);
// Deletes the entry at Index, keeping the undone count on the same entries.
void DeleteUserEdit(int Index);

// The Deflate form of a snapshot: Compress never fails for memory it has;
// Expand gives nothing unless the whole stream inflates and checks out.
QByteArray CompressSnapshot(const QByteArray& Plain);
std::optional<QByteArray> ExpandSnapshot(const QByteArray& Packed);

} // namespace kr

// Makes the history's entry class known.
void RegisterUserEditClasses();

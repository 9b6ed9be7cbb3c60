// What the model needs of the command hub.
//
// Data objects and lists call up into the hub to mark the file changed, to
// have windows redraw cells, columns and lists, to stop the background totals
// calculation before a change, to set the current object, to feed the
// program-wide scan, and to reach the program clipboard. The model declares
// that here; the application installs the real hub at start-up. Until then,
// and in tests, a headless hub answers: it keeps the flags and the clipboard
// and has no windows to refresh.
//
// Call sites keep the hub's names: UI->ChangeData(), UI->StopCalcThread().
#pragma once

#include "core/framework/datatypes.h"
#include "core/framework/gridcols.h"
#include "core/framework/krxml.h"

#include <QtCore/QString>

#include <atomic>
#include <cstdint>
#include <memory>

class TGridList;
class TGridRowItem;
class TKRPersistent;
class TkrList;
class TkrObj;
class TScanString;
enum TScanSection : uint8_t;

namespace kr {
class ByteStream;
}

// The data type of an empty program clipboard.
inline constexpr int ClipboardTypeNone = 255;

// The window type a scan gives a grid hit.
inline constexpr int32_t ScanGridWindowType = 255;

// The window message that tells the data windows of a new funding display.
inline constexpr int BillTypeChangedMessage = 3031;

class TUIService
{
public:
    TUIService();
    virtual ~TUIService();
    TUIService(const TUIService&) = delete;
    TUIService& operator=(const TUIService&) = delete;

    // Streaming: the binary body being transferred (null while XML is), and
    // the data version of what is read.
    kr::ByteStream* Streaming_MS() const;
    int StreamingVersion() const;

    // Flags of the hub
    bool LoadingFile() const { return FLoadingFile; }
    void SetLoadingFile(bool Value) { FLoadingFile = Value; }
    bool VerifyingFile() const { return FVerifyingFile; }
    void SetVerifyingFile(bool Value) { FVerifyingFile = Value; }
    bool GetImportInProgress() const { return FImportInProgress; }
    void SetImportInProgress(bool Value) { FImportInProgress = Value; }
    // The hub is closing: background calculations stop at the next item.
    bool Closing() const { return FClosing.load(std::memory_order_relaxed); }
    void SetClosing(bool Value) { FClosing.store(Value, std::memory_order_relaxed); }
    // Set when the user abandons a load.
    bool AbortLoad() const { return FAbortLoad; }
    void SetAbortLoad(bool Value) { FAbortLoad = Value; }
    // The open file counts as changed.
    bool DataChangedFlag() const { return FDataChanged; }
    void SetDataChangedFlag(bool Value) { FDataChanged = Value; }
    // Merging categories: while the merged rows are deleted, the fee
    // earners keep the category positions the merge gave them.
    bool DontUpdateFEOnDeleteCategory() const { return FDontUpdateFEOnDeleteCategory; }
    void SetDontUpdateFEOnDeleteCategory(bool Value) { FDontUpdateFEOnDeleteCategory = Value; }

    // Changes and refreshes. The headless hub sets the data-changed flag in
    // ChangeData and does nothing in the others.
    // Marks the file changed and refreshes the totals.
    virtual void ChangeData();
    // Open windows redraw the cell of the row in that column.
    virtual void UpdateVisibleCell(TGridRowItem* RowItem, TkrGridCol ColType, bool bImmediate);
    // Open grid windows redraw the column.
    virtual void UpdateVisibleColumn(TkrGridCol ColType);
    // Open windows reload their lists of that data type.
    virtual void UpdateList(TkrDataType dType);
    // Stops the background calculations; returns when they are stopped.
    virtual void StopCalcThread(bool DontRestart = false);
    // The same before a change to Changed's own fields alone: the totals may
    // then work out again only the section that holds it. Any other stop
    // counts as a change to anything.
    virtual void StopCalcThreadFor(TkrObj* Changed);
    // The open totals window recalculates (Full: every amount worked out
    // again), unless a file is being verified.
    virtual void UpdateTotals(bool Full);
    // Current parts, procedural step, party and party work re-established.
    virtual void InitialiseObjects();
    // Detaches the list from every registered grid, under the registry lock.
    virtual void DetachListFromGrids(TGridList* GridList);
    // The party-details window refreshes its labels and the party-work
    // window its current row.
    virtual void RefreshPartyWorkWindows();
    // The current bill's parts changed (a part was deleted).
    virtual void CurrentBillPartsChanged();
    // A part's description changed: when it is the current part, the main
    // window shows its new status. The headless hub has no window.
    virtual void UpdatePartStatus(TkrObj* Part);
    // Every open data window hears the window message with its parameter
    // (BillTypeChangedMessage: the bill's funding display changed, the
    // parameter its new value). The headless hub has no window.
    virtual void DispatchToTkrForms(int Message, int Param);
    // Called now and then while a large file loads: about once a minute the
    // windows repaint; nothing else runs (no input, timer or posted message,
    // which could change what is being read).
    virtual void CheckLargeFileWatchdog();

    // The current object of the hub (never a note).
    TkrObj* CurrentObject() const { return FCurrentObject; }
    virtual void SetCurrentObject(TkrObj* Value);

    // The running scan, or null.
    TScanString* Scan() const { return FScan; }
    void SetScan(TScanString* Value) { FScan = Value; }
    // Enters a section of the running scan; false skips the whole section.
    virtual bool StartScan(TScanSection Section);
    virtual void EndScan();
    // Feeds the text of a grid column of the object to the running scan.
    virtual void ScanStrGridItem(TGridRowItem* Ob, TkrGridCol ColType);
    // Feeds a text that no grid column shows (field FieldIndex of window
    // WindowType) to the running scan, which may change it in place; a
    // change marks the file changed.
    virtual void ScanStrNonGridItem(QString& Text, int32_t WindowType, int FieldIndex, TkrObj* Ob);
    // The same for a date field given as its text (not in a spelling
    // check): true when the scan changed the text, which the caller then
    // stores back into the date.
    virtual bool ScanStrNonGridDate(QString& DateText, int32_t WindowType, int FieldIndex, TkrObj* Ob);
    // The running scan is a spelling check.
    bool SpellCheckScan() const;

    // The program clipboard: the copied objects (owned) and their data type.
    TGridList& ClipboardList();
    int ClipboardType() const { return FClipboardType; }
    void SetClipboardType(int Value) { FClipboardType = Value; }
    // Empties the list, sets the type to none (255) and clears the name cache.
    virtual void ClipBoardClear();
    // A new empty object of the clipboard's data type, or null. The headless
    // hub creates it from the item class of that data type.
    virtual std::unique_ptr<TKRPersistent> CreateClipboardObject();
    // The names of fee earners, counsel, parts and parties of the copied
    // items; the headless hub keeps none.
    virtual void NameCacheTransfer(bool ToXML, TXmlNode Node);
    // The system clipboard's text; setting it may fail (an exception).
    virtual QString SystemClipboardText();
    virtual void SetSystemClipboardText(const QString& Text);

private:
    bool FLoadingFile = false;
    bool FVerifyingFile = false;
    bool FImportInProgress = false;
    bool FAbortLoad = false;
    // Read by the calculation threads.
    std::atomic<bool> FClosing{false};
    bool FDataChanged = false;
    bool FDontUpdateFEOnDeleteCategory = false;
    TkrObj* FCurrentObject = nullptr;
    TScanString* FScan = nullptr;
    std::unique_ptr<TGridList> FClipboard;
    int FClipboardType = ClipboardTypeNone;
    QString FSystemClipboardText;
};

// The program's one command hub `UI`: call sites read `UI->ChangeData()`.
struct TUIAccess
{
    TUIService* operator->() const;
    TUIService& operator*() const { return *operator->(); }
};
inline constexpr TUIAccess UI{};

// Installs Service (not owned) and returns the one it replaces; nullptr
// restores the headless hub.
TUIService* InstallUIService(TUIService* Service);

namespace kr {

// A service's update bracket (BeginUpdate / EndUpdate) open for the guard's
// lifetime: it closes however the scope is left, so that windows are never
// left waiting for a refresh.
template <class TService>
class TUpdateBracket
{
public:
    explicit TUpdateBracket(TService& Service) : FService(Service) { FService.BeginUpdate(); }
    ~TUpdateBracket() { FService.EndUpdate(); }
    TUpdateBracket(const TUpdateBracket&) = delete;
    TUpdateBracket& operator=(const TUpdateBracket&) = delete;

private:
    TService& FService;
};

} // namespace kr

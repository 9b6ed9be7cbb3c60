/*
 * Supplies the UI service that the core calls when no window system is present. Refresh and
 * notification calls do nothing, while the changed flag, the current object and the clipboard are
 * kept as plain state. Text scans pass to the scan object if one is set. Callers reach the service
 * through TUIAccess, which picks the installed one or a headless fallback at each use.
 */
#include "core/framework/ui.h"

#include "core/framework/scan.h"

#include "core/framework/krlist.h"
#include "core/framework/krobj.h"
#include "core/framework/streaming.h"

#include <atomic>

TUIService::TUIService() = default;

TUIService::~TUIService()
{
    // Frees the clipboard's objects while the service's other members still exist.
    FClipboard.reset();
}

kr::ByteStream* TUIService::Streaming_MS() const
{
    return kr::Streaming().Streaming_MS();
}

int TUIService::StreamingVersion() const
{
    return kr::Streaming().StreamingVersion();
}

void TUIService::ChangeData()
{
    FDataChanged = true;
}

void TUIService::UpdateVisibleCell(TGridRowItem*, TkrGridCol, bool) {}
void TUIService::UpdateVisibleColumn(TkrGridCol) {}
void TUIService::UpdateList(TkrDataType) {}
void TUIService::StopCalcThread(bool) {}
// The object is not looked at: the request becomes a general StopCalcThread(false).
void TUIService::StopCalcThreadFor(TkrObj*) { StopCalcThread(false); }
void TUIService::UpdateTotals(bool) {}
void TUIService::InitialiseObjects() {}
void TUIService::DetachListFromGrids(TGridList*) {}
void TUIService::RefreshPartyWorkWindows() {}
void TUIService::CurrentBillPartsChanged() {}
void TUIService::UpdatePartStatus(TkrObj*) {}
void TUIService::DispatchToTkrForms(int, int) {}
void TUIService::CheckLargeFileWatchdog() {}

void TUIService::SetCurrentObject(TkrObj* Value)
{
    FCurrentObject = Value;
}

bool TUIService::StartScan(TScanSection Section)
{
    return FScan && FScan->StartScan(Section);
}

void TUIService::EndScan()
{
    if (FScan)
        FScan->EndScan();
}

void TUIService::ScanStrGridItem(TGridRowItem* Ob, TkrGridCol ColType)
{
    if (!FScan || FScan->Op == scsopDrawAttention)
        return;
    // DoItem takes its text by reference, so an empty one fills the place; the cell is given by Ob
    // and ColType.
    QString None;
    FScan->DoItem(true, Ob, ColType, None, ScanGridWindowType, 0);
}

void TUIService::ScanStrNonGridItem(QString& Text, int32_t WindowType, int FieldIndex, TkrObj* Ob)
{
    if (!FScan || FScan->Op == scsopDrawAttention)
        return;
    // A text outside the grids is the object's own field: a change marks
    // the file changed here, as no cell edit does it.
    if (FScan->DoItem(false, Ob, TkrGridCol(255), Text, WindowType, FieldIndex))
        ChangeData();
}

bool TUIService::ScanStrNonGridDate(QString& DateText, int32_t WindowType, int FieldIndex, TkrObj* Ob)
{
    // Dates are left out of a spell check as well. The file is not marked changed here; the result
    // goes to the caller instead.
    if (!FScan || FScan->Op == scsopDrawAttention || FScan->Op == scsopSpellCheck)
        return false;
    return FScan->DoItem(false, Ob, cgcDate, DateText, WindowType, FieldIndex);
}

bool TUIService::SpellCheckScan() const
{
    return FScan && FScan->Op == scsopSpellCheck;
}

TGridList& TUIService::ClipboardList()
{
    // Made on first use, so a service whose clipboard is never touched holds no list.
    if (!FClipboard)
        FClipboard = std::make_unique<TGridList>(nullptr, true);
    return *FClipboard;
}

void TUIService::ClipBoardClear()
{
    ClipboardList().Clear();
    FClipboardType = ClipboardTypeNone;
}

std::unique_ptr<TKRPersistent> TUIService::CreateClipboardObject()
{
    TkrObjClass Class = kr::DataTypeClass(FClipboardType);
    // A type without a class or without a constructor function gives null, which callers must
    // expect.
    if (!Class || !Class->Construct)
        return nullptr;
    std::unique_ptr<TGridObject> Made = Class->Construct(nullptr);
    // Made still owns the object during the cast, so one that is not a TKRPersistent is freed on
    // return. Ownership moves only after the cast has succeeded.
    auto* Persistent = dynamic_cast<TKRPersistent*>(Made.get());
    if (!Persistent)
        return nullptr;
    Made.release();
    return std::unique_ptr<TKRPersistent>(Persistent);
}

void TUIService::NameCacheTransfer(bool, TXmlNode) {}

QString TUIService::SystemClipboardText()
{
    // Kept in a member, so a text set here is seen only through this service.
    return FSystemClipboardText;
}

void TUIService::SetSystemClipboardText(const QString& Text)
{
    FSystemClipboardText = Text;
}

namespace {

// Never freed: objects freed at exit still report to it.
TUIService& HeadlessUI()
{
    static TUIService* Instance = new TUIService;
    return *Instance;
}

std::atomic<TUIService*> InstalledUI{nullptr};

} // namespace

TUIService* TUIAccess::operator->() const
{
    // The acquire pairs with the exchange in InstallUIService: a thread that sees the new pointer
    // also sees the service fully built.
    TUIService* Service = InstalledUI.load(std::memory_order_acquire);
    return Service ? Service : &HeadlessUI();
}

TUIService* InstallUIService(TUIService* Service)
{
    // Returns the service installed before, or null if there was none, and frees neither. Passing
    // the result back in restores it; null brings back the headless one.
    return InstalledUI.exchange(Service, std::memory_order_acq_rel);
}

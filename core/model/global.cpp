#include "core/model/global.h"

#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/ownercast.h"
#include "core/framework/transfer.h"
#include "core/framework/ui.h"
#include "core/model/workhub.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

#include <mutex>
#include <vector>

namespace {

using EnhancementEntries = std::vector<std::unique_ptr<TEnhancementItem>>;

// The one table and the foreign table of an import, under one lock. The
// generation changes whenever the entries are replaced, so that counts
// added to an earlier table are never taken from the present one.
struct GlobalEnhancementTable
{
    std::mutex Lock;
    EnhancementEntries Entries;
    std::unique_ptr<EnhancementEntries> Foreign;
    uint64_t Generation = 1;
    // Generations are never reused, so a table put back after a failed
    // load is never taken for the one that load read.
    uint64_t LastGeneration = 1;
    uint64_t NewGeneration()
    {
        ValuesChanged();
        return Generation = ++LastGeneration;
    }

    // Every change to the entries or their values, so that what was found
    // of them is known to still hold.
    uint64_t Changes = 0;
    void ValuesChanged() { ++Changes; }
    // The first entry equal to the plain enhancement (an item without one
    // joins it), found again only after a change: comparing every item of a
    // made or imported file with the plain enhancement costs more than the
    // rest of its joining.
    int32_t PlainIndex = -1;
    uint64_t PlainChecked = ~uint64_t(0);
    TEnhancementItem* FirstPlain(const TEnhancementItem& Plain)
    {
        if (PlainChecked != Changes) {
            PlainIndex = -1;
            for (size_t i = 0; i < Entries.size() && PlainIndex < 0; ++i)
                if (!Entries[i]->IsDifferentFrom(Plain))
                    PlainIndex = static_cast<int32_t>(i);
            PlainChecked = Changes;
        }
        return PlainIndex >= 0 ? Entries[static_cast<size_t>(PlainIndex)].get() : nullptr;
    }
};

GlobalEnhancementTable& EnhancementTable()
{
    static GlobalEnhancementTable Table;
    return Table;
}

bool GlobalOnMainThread()
{
    const QCoreApplication* App = QCoreApplication::instance();
    return !App || QThread::currentThread() == App->thread();
}

// What a background reader sees of an item without an entry.
const TEnhancementItem& GlobalDefaultEnhancement()
{
    static const TEnhancementItem Default;
    return Default;
}

bool GlobalInTable(const EnhancementEntries& Entries, int Index)
{
    return Index >= 0 && static_cast<size_t>(Index) < Entries.size();
}

// Smallest image of one entry in the body: nine amounts and the setting.
constexpr int64_t GlobalMinEntryBytes = 9 * 8 + 1;

int32_t GlobalReadCount(kr::ByteStream& MS)
{
    const int32_t Count = MS.ReadInt32();
    if (Count < 0 || !MS.Holds(int64_t(Count) * GlobalMinEntryBytes))
        throw EkrStreamReadError(QStringLiteral("Enhancement table count %1 cannot be right").arg(Count));
    return Count;
}

} // namespace

const TkrClassInfo& TKRGlobal::StaticClass()
{
    return kr::ClassInfoFor<TKRGlobal, TKRWork>("TKRGlobal");
}
const TkrClassInfo& TKRGlobal::ClassType() const { return StaticClass(); }

TKRGlobal::TKRGlobal(TGridObject* aParent) : TKRWork(aParent) {}

TKRGlobal::~TKRGlobal()
{
    GlobalEnhancementTable& T = EnhancementTable();
    std::lock_guard Guard(T.Lock);
    // Only a count this item added to the table in use is taken back; a
    // tree read before the table was replaced, a verification copy or an
    // item of an import added none. An item freed while a file loads (one
    // a failed read leaves behind) takes back what it added, like any other.
    if (!T.Foreign && FCountedGeneration == T.Generation && GlobalInTable(T.Entries, FEnhancementIndex))
        T.Entries[static_cast<size_t>(FEnhancementIndex)]->DecRefCount();
    // No entry keeps pointing at an owner that is gone.
    for (auto& Entry : T.Entries)
        if (Entry->Parent() == this)
            Entry->SetParent(nullptr);
}

// The shared table

void TKRGlobal::CreateEnhancementCache()
{
    EnhancementTable();
}

void TKRGlobal::ClearEnhancementCache(bool)
{
    UI->StopCalcThread();
    GlobalEnhancementTable& T = EnhancementTable();
    {
        std::lock_guard Guard(T.Lock);
        T.Entries.clear();
        T.NewGeneration();
    }
    WorkUI->UpdateEnhTable();
}

struct TKRGlobal::EnhancementCacheState
{
    EnhancementEntries Entries;
    uint64_t Generation = 0;
};

TKRGlobal::EnhancementCacheStatePtr TKRGlobal::SaveEnhancementCache()
{
    GlobalEnhancementTable& T = EnhancementTable();
    std::lock_guard Guard(T.Lock);
    // The entries themselves are kept aside, so that putting them back
    // restores them exactly; the table goes on with copies of their values.
    EnhancementCacheStatePtr State(new EnhancementCacheState);
    State->Generation = T.Generation;
    State->Entries = std::move(T.Entries);
    T.Entries.clear();
    T.ValuesChanged();
    T.Entries.reserve(State->Entries.size());
    for (auto& Entry : State->Entries) {
        auto Copy = std::make_unique<TEnhancementItem>();
        Copy->AssignValues(*Entry);
        // The open file's body writes the stamp too: a copy is the entry
        // as it was, or a load that fails or is dropped changes that file.
        Copy->SetCreationDate(Entry->CreationDate());
        Copy->SetRefCount(Entry->RefCount());
        Copy->SetParent(Entry->Parent());
        T.Entries.push_back(std::move(Copy));
    }
    return State;
}

void TKRGlobal::RestoreEnhancementCache(EnhancementCacheStatePtr State)
{
    if (!State)
        return;
    UI->StopCalcThread();
    GlobalEnhancementTable& T = EnhancementTable();
    {
        std::lock_guard Guard(T.Lock);
        T.Entries = std::move(State->Entries);
        T.Generation = State->Generation;
        T.ValuesChanged();
    }
    WorkUI->UpdateEnhTable();
}

void TKRGlobal::DeleteEnhancementCacheState::operator()(EnhancementCacheState* State) const { delete State; }

bool TKRGlobal::HasForeignEITable()
{
    GlobalEnhancementTable& T = EnhancementTable();
    std::lock_guard Guard(T.Lock);
    return T.Foreign != nullptr;
}

void TKRGlobal::SetForeignEITable(bool Create)
{
    GlobalEnhancementTable& T = EnhancementTable();
    std::lock_guard Guard(T.Lock);
    if (Create && !T.Foreign)
        T.Foreign = std::make_unique<EnhancementEntries>();
    else if (!Create)
        T.Foreign.reset();
}

int TKRGlobal::EnhancementCount()
{
    GlobalEnhancementTable& T = EnhancementTable();
    std::lock_guard Guard(T.Lock);
    return static_cast<int>(T.Entries.size());
}

int TKRGlobal::EnhancementRefCount(int Index)
{
    GlobalEnhancementTable& T = EnhancementTable();
    std::lock_guard Guard(T.Lock);
    return GlobalInTable(T.Entries, Index) ? T.Entries[static_cast<size_t>(Index)]->RefCount() : 0;
}

void TKRGlobal::StreamEITable(bool ToStream)
{
    kr::ByteStream* MS = UI->Streaming_MS();
    if (!MS)
        return;
    GlobalEnhancementTable& T = EnhancementTable();
    const bool Snapshot = WorkUI->SaveBillInProgress() || WorkUI->UndoRedoInProgress();
    if (ToStream) {
        std::lock_guard Guard(T.Lock);
        if (Snapshot) {
            MS->WriteInt32(static_cast<int32_t>(T.Entries.size()));
            for (auto& Entry : T.Entries)
                Entry->XMLTransfer(true, TXmlNode());
            return;
        }
        // Saving compacts: unused entries go, equal entries become one. The
        // first entry of each kind is written as it is (its own objects and
        // dates), with the count of all the entries it stands for.
        std::vector<TEnhancementItem*> Kept;
        std::vector<int32_t> Counts;
        for (auto& Entry : T.Entries) {
            if (Entry->RefCount() <= 0) {
                Entry->SetNewIdx(-1);
                continue;
            }
            bool Found = false;
            for (size_t j = 0; j < Kept.size() && !Found; ++j) {
                if (!Kept[j]->IsDifferentFrom(*Entry)) {
                    Entry->SetNewIdx(static_cast<int32_t>(j));
                    Counts[j] += Entry->RefCount();
                    Found = true;
                }
            }
            if (!Found) {
                Entry->SetNewIdx(static_cast<int32_t>(Kept.size()));
                Kept.push_back(Entry.get());
                Counts.push_back(Entry->RefCount());
            }
        }
        MS->WriteInt32(static_cast<int32_t>(Kept.size()));
        for (size_t j = 0; j < Kept.size(); ++j) {
            const int32_t Own = Kept[j]->RefCount();
            Kept[j]->SetRefCount(Counts[j]);
            try {
                Kept[j]->XMLTransfer(true, TXmlNode());
            } catch (...) {
                Kept[j]->SetRefCount(Own);
                throw;
            }
            Kept[j]->SetRefCount(Own);
        }
        return;
    }

    const bool Verifying = UI->VerifyingFile();
    bool ReplacedOpenTable = false;
    if (!Verifying && !HasForeignEITable())
        UI->StopCalcThread();
    {
        std::lock_guard Guard(T.Lock);
        const int32_t Count = GlobalReadCount(*MS);
        if (Verifying || T.Foreign) {
            if (T.Foreign) {
                T.Foreign->clear();
                for (int32_t i = 0; i < Count; ++i) {
                    auto Entry = std::make_unique<TEnhancementItem>();
                    Entry->XMLTransfer(false, TXmlNode());
                    T.Foreign->push_back(std::move(Entry));
                }
            } else {
                TEnhancementItem Scratch;
                for (int32_t i = 0; i < Count; ++i)
                    Scratch.XMLTransfer(false, TXmlNode());
            }
        } else {
            // Read everything first: a bad table leaves the open one as it was.
            EnhancementEntries Read;
            for (int32_t i = 0; i < Count; ++i) {
                auto Entry = std::make_unique<TEnhancementItem>();
                Entry->XMLTransfer(false, TXmlNode());
                if (!WorkUI->UndoRedoInProgress())
                    Entry->SetRefCount(0);
                Read.push_back(std::move(Entry));
            }
            T.Entries = std::move(Read);
            T.NewGeneration();
            ReplacedOpenTable = true;
        }
    }
    if (ReplacedOpenTable)
        WorkUI->UpdateEnhTable();
}

QString TKRGlobal::EnhancementDbgStr()
{
    GlobalEnhancementTable& T = EnhancementTable();
    std::lock_guard Guard(T.Lock);
    if (T.Entries.empty())
        return QStringLiteral("()");
    // Advocacy, counsel, travelling, telephone, letter out, e-mail, routine
    // letter, letter in.
    constexpr TRateClass Others[8] = {rcAdvocacy, rcCounsel, rcTW, rcTC, rcLO, rcEmail, rcRLO, rcLI};
    QString Text;
    for (auto& Entry : T.Entries) {
        Text += QLatin1Char('(') + QString::number(Entry->RefCount()) + QLatin1Char(':') +
                kr::GeneralAmountStr(Entry->ActualValue(rcPreparation));
        Currency Same;
        if (Entry->AllSameRates(Same)) {
            Text += QLatin1Char('=');
        } else {
            int Last = 7;
            while (Last >= 0 && Entry->ActualValue(Others[Last]) == Currency())
                --Last;
            for (int i = 0; i <= Last; ++i)
                Text += QLatin1Char(',') + kr::GeneralAmountStr(Entry->ActualValue(Others[i]));
        }
        Text += QLatin1Char(')');
    }
    return Text;
}

// The item's enhancement

TEnhancementItem* TKRGlobal::FindOrAddEnhancement(std::unique_ptr<TEnhancementItem> Item)
{
    EnhancementEntries& Entries = EnhancementTable().Entries;
    size_t Chosen = Entries.size();
    for (size_t i = 0; i < Entries.size() && Chosen == Entries.size(); ++i)
        if (!Entries[i]->IsDifferentFrom(*Item))
            Chosen = i;
    for (size_t i = 0; i < Entries.size() && Chosen == Entries.size(); ++i) {
        if (Entries[i]->RefCount() == 0) {
            Entries[i]->AssignValues(*Item);
            EnhancementTable().ValuesChanged();
            Chosen = i;
        }
    }
    if (Chosen == Entries.size()) {
        // A count read with the values (an inline enhancement) is no user.
        Item->SetRefCount(0);
        Item->SetParent(nullptr);
        Entries.push_back(std::move(Item));
        EnhancementTable().ValuesChanged();
    }
    FEnhancementIndex = static_cast<int32_t>(Chosen);
    Entries[Chosen]->IncRefCount();
    FCountedGeneration = EnhancementTable().Generation;
    return Entries[Chosen].get();
}

void TKRGlobal::CountIn(int Index)
{
    GlobalEnhancementTable& T = EnhancementTable();
    std::lock_guard Guard(T.Lock);
    if (!GlobalInTable(T.Entries, Index))
        return;
    T.Entries[static_cast<size_t>(Index)]->IncRefCount();
    FCountedGeneration = T.Generation;
}

const TEnhancementItem* TKRGlobal::EnhancementR()
{
    GlobalEnhancementTable& T = EnhancementTable();
    const bool MainThread = GlobalOnMainThread();
    if (MainThread) {
        {
            // Nearly always the item has its entry: it is answered at once.
            std::lock_guard Guard(T.Lock);
            if (GlobalInTable(T.Entries, FEnhancementIndex)) {
                TEnhancementItem* Entry = T.Entries[static_cast<size_t>(FEnhancementIndex)].get();
                Entry->SetParent(this);
                return Entry;
            }
        }
        // Adding an entry is a change like any other.
        UI->StopCalcThread();
    }
    TEnhancementItem* Entry = nullptr;
    bool Added = false;
    {
        std::lock_guard Guard(T.Lock);
        if (GlobalInTable(T.Entries, FEnhancementIndex)) {
            Entry = T.Entries[static_cast<size_t>(FEnhancementIndex)].get();
        } else if (!MainThread) {
            return &GlobalDefaultEnhancement();
        } else {
            // Nearly every item joins the table's plain entry: it is found
            // without making a plain item to compare it with (one for every
            // exported line otherwise), and without comparing at all while
            // the table stays as it was when last looked for.
            if (TEnhancementItem* Plain = T.FirstPlain(GlobalDefaultEnhancement())) {
                FEnhancementIndex = T.PlainIndex;
                Plain->IncRefCount();
                FCountedGeneration = T.Generation;
                Entry = Plain;
            } else {
                Entry = FindOrAddEnhancement(std::make_unique<TEnhancementItem>());
            }
            Added = true;
        }
        if (MainThread)
            Entry->SetParent(this);
    }
    if (Added)
        WorkUI->UpdateEnhTable();
    return Entry;
}

TEnhancementItem* TKRGlobal::EnhancementW()
{
    const bool WasChanged = UI->DataChangedFlag();
    TempEnhancement = std::make_unique<TEnhancementItem>(this);
    {
        GlobalEnhancementTable& T = EnhancementTable();
        std::lock_guard Guard(T.Lock);
        if (GlobalInTable(T.Entries, FEnhancementIndex))
            TempEnhancement->AssignValues(*T.Entries[static_cast<size_t>(FEnhancementIndex)]);
    }
    UI->SetDataChangedFlag(WasChanged);
    return TempEnhancement.get();
}

void TKRGlobal::SaveEnhancement()
{
    // A body in table mode carries indexes: the one read stands.
    if (UI->LoadingFile() && UI->Streaming_MS() && WorkUI->Cache_RC() == crcEI) {
        TempEnhancement.reset();
        return;
    }
    if (!TempEnhancement)
        return;
    UI->StopCalcThread();
    std::unique_ptr<TEnhancementItem> Copy = std::move(TempEnhancement);
    {
        GlobalEnhancementTable& T = EnhancementTable();
        std::lock_guard Guard(T.Lock);
        if (GlobalInTable(T.Entries, FEnhancementIndex)) {
            TEnhancementItem& Entry = *T.Entries[static_cast<size_t>(FEnhancementIndex)];
            const bool CountedHere = FCountedGeneration == T.Generation;
            if (!Copy->IsDifferentFrom(Entry)) {
                // Unchanged: nothing to commit.
            } else if (CountedHere && Entry.RefCount() == 1) {
                Entry.AssignValues(*Copy);
                T.ValuesChanged();
            } else {
                FindOrAddEnhancement(std::move(Copy));
                if (CountedHere)
                    Entry.DecRefCount();
            }
        } else {
            FindOrAddEnhancement(std::move(Copy));
        }
    }
    WorkUI->UpdateEnhTable();
}

int TKRGlobal::EnhancementRateClass() const
{
    return -1;
}

// Overrides

void TKRGlobal::Assign(const TGridItem* Source)
{
    TKRWork::Assign(Source);
    auto* Other = kr::OwnerCast<TKRGlobal>(Source);
    if (!Other)
        return;
    if (ShareEnhancementOf(*Other))
        return;
    TEnhancementItem* Copy = EnhancementW();
    bool FromForeign = false;
    {
        GlobalEnhancementTable& T = EnhancementTable();
        std::lock_guard Guard(T.Lock);
        if (T.Foreign) {
            FromForeign = true;
            if (GlobalInTable(*T.Foreign, Other->FEnhancementIndex))
                Copy->AssignValues(*(*T.Foreign)[static_cast<size_t>(Other->FEnhancementIndex)]);
        }
    }
    if (!FromForeign)
        Copy->AssignValues(*Other->EnhancementR());
    SaveEnhancement();
}

bool TKRGlobal::ShareEnhancementOf(TKRGlobal& Other)
{
    if (UI->LoadingFile() && UI->Streaming_MS() && WorkUI->Cache_RC() == crcEI)
        return false;
    if (!GlobalOnMainThread() || HasForeignEITable())
        return false;
    // The source joins the table as reading it for the copy would make it.
    Other.EnhancementR();
    UI->StopCalcThread();
    {
        GlobalEnhancementTable& T = EnhancementTable();
        std::lock_guard Guard(T.Lock);
        if (T.Foreign || !GlobalInTable(T.Entries, Other.FEnhancementIndex))
            return false;
        // What a private copy of the source's entry, committed, would give:
        // this item's own entry when equal, else the entry itself rewritten
        // when this item alone counts in it, else the first equal entry
        // (there is one: the source's).
        TEnhancementItem& Theirs = *T.Entries[static_cast<size_t>(Other.FEnhancementIndex)];
        Theirs.SetParent(&Other);
        const bool Own = GlobalInTable(T.Entries, FEnhancementIndex);
        TEnhancementItem* Mine = Own ? T.Entries[static_cast<size_t>(FEnhancementIndex)].get() : nullptr;
        const bool CountedHere = Own && FCountedGeneration == T.Generation;
        if (Mine && !Mine->IsDifferentFrom(Theirs)) {
            // Unchanged: nothing to commit.
        } else if (Mine && CountedHere && Mine->RefCount() == 1) {
            Mine->AssignValues(Theirs);
            T.ValuesChanged();
        } else {
            size_t Chosen = 0;
            while (T.Entries[Chosen].get() != &Theirs && T.Entries[Chosen]->IsDifferentFrom(Theirs))
                ++Chosen;
            FEnhancementIndex = static_cast<int32_t>(Chosen);
            T.Entries[Chosen]->IncRefCount();
            FCountedGeneration = T.Generation;
            if (CountedHere)
                Mine->DecRefCount();
        }
    }
    WorkUI->UpdateEnhTable();
    return true;
}

void TKRGlobal::Merge(TGridItem* Ob)
{
    TKRWork::Merge(Ob);
    if (auto* Other = dynamic_cast<TKRGlobal*>(Ob)) {
        TEnhancementItem* Copy = EnhancementW();
        TEnhancementItem Theirs;
        Theirs.AssignValues(*Other->EnhancementR());
        Copy->Merge(&Theirs);
        SaveEnhancement();
    }
}

QString TKRGlobal::DataString(int ColType, bool IsActive, bool Raw)
{
    if (ColType == cgcEnhancement)
        return EnhancementR()->SingleEnhStr();
    return TKRWork::DataString(ColType, IsActive, Raw);
}

void TKRGlobal::SaveCellData(int ColType, const QString& Value)
{
    if (ColType == cgcEnhancement) {
        EnhancementW()->SetSingleEnhStr(Value);
        SaveEnhancement();
        return;
    }
    TKRWork::SaveCellData(ColType, Value);
}

void TKRGlobal::ScanStr()
{
    if (SkipScan())
        return;
    TKRWork::ScanStr();
    const_cast<TEnhancementItem*>(EnhancementR())->ScanStr();
}

void TKRGlobal::ExploreDetails(TKRExplorationList& MyList)
{
    TKRWork::ExploreDetails(MyList);
    const_cast<TEnhancementItem*>(EnhancementR())->ExploreDetails(MyList);
}

void TKRGlobal::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRWork::XMLTransfer(ToXML, Node);
    const bool Body = UI->Streaming_MS() != nullptr;
    if (!Body || WorkUI->Cache_RC() != crcEI) {
        TXmlNode Child = FindTransferNode(Node, u"Enhancement", -1);
        if (ToXML) {
            const_cast<TEnhancementItem*>(EnhancementR())->XMLTransfer(true, Child);
        } else {
            EnhancementW()->XMLTransfer(false, Child);
            SaveEnhancement();
        }
        return;
    }
    const bool Snapshot = WorkUI->SaveBillInProgress() || WorkUI->UndoRedoInProgress();
    if (ToXML && !Snapshot) {
        int32_t Index = EnhancementR()->NewIdx();
        TransferInteger(true, Node, u"EnhancementIndex", Index);
        return;
    }
    TransferInteger(ToXML, Node, u"EnhancementIndex", FEnhancementIndex);
    if (ToXML)
        return;
    GlobalEnhancementTable& T = EnhancementTable();
    if (WorkUI->UndoRedoInProgress()) {
        // The snapshot's table brought this item's count with it.
        std::lock_guard Guard(T.Lock);
        FCountedGeneration = GlobalInTable(T.Entries, FEnhancementIndex) ? T.Generation : 0;
    } else if (!UI->VerifyingFile() && !HasForeignEITable()) {
        CountIn(FEnhancementIndex);
    }
}

void TKRGlobal::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRWork::LoadFromStream(FS, Version);
    StreamReadObject(FS, EnhancementW(), Version);
    SaveEnhancement();
}

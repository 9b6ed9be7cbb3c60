// The work items that carry an enhancement (bill, part, category, party, fee
// earner, attendances, procedural steps, periodic enhancements), and the
// shared enhancement table they refer into.
//
// Every distinct enhancement lives once in one process-wide table under one
// lock; an item holds an index and each entry counts the items that use it.
// Reading (EnhancementR) gives the shared entry; editing works on a private
// copy (EnhancementW) that SaveEnhancement commits copy-on-write. The table
// is written once ahead of the case-file body and the items store indexes.
//
// Threads: the totals and budget threads only read. Anything that changes
// the table (a commit, emptying it, reading a file's table) first stops
// those threads through the hub. A read from a background thread of an
// index outside the table gives a default enhancement (0 %, eeNo) without
// touching the table.
//
// Counts: an item lowers only a count it added to the table in use, so
// freeing a verification copy, a tree read before the table was replaced,
// or objects replaced by undo never frees an entry still used.
#pragma once

#include "core/model/enhancement.h"
#include "core/model/work.h"

#include <memory>

class TKRGlobal : public TKRWork
{
public:
    explicit TKRGlobal(TGridObject* aParent = nullptr);
    ~TKRGlobal() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The shared table (class-level)
    static void CreateEnhancementCache();
    // Frees every entry; with FreeList the table itself too (shut-down).
    static void ClearEnhancementCache(bool FreeList);
    // Writes the table to, or reads it from, the hub's body stream.
    static void StreamEITable(bool ToStream);
    // "()" or "(count:prep=)(count:prep,adv,...)" per entry.
    static QString EnhancementDbgStr();
    // The table as it stands, and putting it back: a load that replaced the
    // table and then failed leaves the open file's table as it was. Items
    // read by the failed load added their counts to a table now gone, so
    // freeing them takes nothing from the one put back.
    struct EnhancementCacheState;
    struct DeleteEnhancementCacheState
    {
        void operator()(EnhancementCacheState* State) const;
    };
    using EnhancementCacheStatePtr = std::unique_ptr<EnhancementCacheState, DeleteEnhancementCacheState>;
    static EnhancementCacheStatePtr SaveEnhancementCache();
    static void RestoreEnhancementCache(EnhancementCacheStatePtr State);
    // The table of a file being imported into the open one.
    static bool HasForeignEITable();
    static void SetForeignEITable(bool Create);
    // Entries of the table (main thread, for checks and the status bar).
    static int EnhancementCount();
    static int EnhancementRefCount(int Index);

    // The item's enhancement
    int32_t EnhancementIndex() const { return FEnhancementIndex; }
    // The shared entry, for reading only.
    const TEnhancementItem* EnhancementR();
    // A private copy for editing; SaveEnhancement commits it.
    TEnhancementItem* EnhancementW();
    void SaveEnhancement();
    // The rate class whose percentage the enhancement column shows and
    // edits: attendances answer their own; -1 for every other item.
    virtual int EnhancementRateClass() const;

    // Overrides
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    QString DataString(int ColType, bool IsActive, bool Raw) override;
    void SaveCellData(int ColType, const QString& Value) override;
    void ScanStr() override;
    void ExploreDetails(TKRExplorationList& MyList) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    // With the table's lock held.
    TEnhancementItem* FindOrAddEnhancement(std::unique_ptr<TEnhancementItem> Item);
    void CountIn(int Index);
    // Assign's short way, without a private copy: this item takes the
    // shared entry that committing a copy of Other's would give. False
    // (nothing done) where only the copy does: while a body in table mode is
    // read, off the main thread or during an import.
    bool ShareEnhancementOf(TKRGlobal& Other);

    int32_t FEnhancementIndex = -1;
    std::unique_ptr<TEnhancementItem> TempEnhancement;
    // The generation of the table in which this item added its count; 0
    // when it added none.
    uint64_t FCountedGeneration = 0;
};

// The bill a line or part lies under, found once per walk over the lines.
#pragma once

#include <cstdint>

class TExportingBill;
class TExportingBillContainerItem;
class TGridObject;

namespace kr::billmodel {

// One walk over a bill's lines that writes them out (a document's export).
// A line's fields ask for the line's bill several times each, and finding it
// means climbing the tree; while a walk is open on this thread, a line or
// part finds its bill once and keeps it for the rest of that walk only. No
// line changes bill during a walk: parts made or dropped meanwhile (the
// legal-aid schedule's) are new objects that find theirs afresh. Walks nest;
// each is told apart from every other by a number never used again.
class TOwnerWalk
{
public:
    TOwnerWalk() noexcept;
    ~TOwnerWalk();
    TOwnerWalk(const TOwnerWalk&) = delete;
    TOwnerWalk& operator=(const TOwnerWalk&) = delete;

    // The walk open on this thread; 0 for none.
    static uint64_t Current() noexcept;

private:
    uint64_t FPrevious;
};

// The bill its holder lies under, found by climbing the tree, kept for the
// length of the walk that found it. It belongs to its object: a copy of an
// object finds its own.
class TOwnerBillMemo
{
public:
    TOwnerBillMemo() = default;
    TOwnerBillMemo(const TOwnerBillMemo&) noexcept;
    TOwnerBillMemo& operator=(const TOwnerBillMemo&) noexcept;

    // Holder's bill (Holder being the memo's own object).
    TExportingBill* Of(const TGridObject* Holder) const;
    // Whether the bill is known in the walk open now, and if so which.
    bool Known(TExportingBill*& Bill) const;
    // Bill, found by the holder's own means, kept for the walk open now.
    void Keep(TExportingBill* Bill) const;

private:
    mutable uint64_t FWalk = 0;
    mutable TExportingBill* FBill = nullptr;
};

// The container a line lies in, kept for the length of the walk that found
// it together with the list it was found through (the line's own parent):
// a line put in another list meanwhile finds its container afresh, and no
// answer outlives its walk, so a list freed and another made at its address
// between two walks is never taken for the old one. No container is not
// kept as the answer. Like TOwnerBillMemo it
// belongs to its object: a copy finds its own.
class TOwnerContainerMemo
{
public:
    TOwnerContainerMemo() = default;
    TOwnerContainerMemo(const TOwnerContainerMemo&) noexcept {}
    TOwnerContainerMemo& operator=(const TOwnerContainerMemo&) noexcept
    {
        FWalk = 0;
        return *this;
    }

    // Whether the container is known in the walk open now for a line whose
    // parent is Via, and if so which.
    bool Known(const TGridObject* Via, TExportingBillContainerItem*& Container) const;
    // Container, found through Via, kept for the walk open now.
    void Keep(const TGridObject* Via, TExportingBillContainerItem* Container) const;

private:
    mutable uint64_t FWalk = 0;
    mutable const TGridObject* FVia = nullptr;
    mutable TExportingBillContainerItem* FContainer = nullptr;
};

namespace detail {
// The walk open on this thread (0: none), read inline: every field of every
// line asks.
extern constinit thread_local uint64_t OpenOwnerWalk;
} // namespace detail

inline uint64_t TOwnerWalk::Current() noexcept { return detail::OpenOwnerWalk; }

inline bool TOwnerBillMemo::Known(TExportingBill*& Bill) const
{
    const uint64_t Walk = TOwnerWalk::Current();
    if (Walk == 0 || FWalk != Walk)
        return false;
    Bill = FBill;
    return true;
}

inline void TOwnerBillMemo::Keep(TExportingBill* Bill) const
{
    // An object outside any bill may yet be put in one.
    const uint64_t Walk = TOwnerWalk::Current();
    if (Walk == 0 || !Bill)
        return;
    FWalk = Walk;
    FBill = Bill;
}

inline bool TOwnerContainerMemo::Known(const TGridObject* Via, TExportingBillContainerItem*& Container) const
{
    const uint64_t Walk = TOwnerWalk::Current();
    if (Walk == 0 || FWalk != Walk || FVia != Via)
        return false;
    Container = FContainer;
    return true;
}

inline void TOwnerContainerMemo::Keep(const TGridObject* Via, TExportingBillContainerItem* Container) const
{
    // A line outside any container may yet be put in one.
    const uint64_t Walk = TOwnerWalk::Current();
    if (Walk == 0 || !Container)
        return;
    FWalk = Walk;
    FVia = Via;
    FContainer = Container;
}

inline TOwnerBillMemo::TOwnerBillMemo(const TOwnerBillMemo&) noexcept {}

inline TOwnerBillMemo& TOwnerBillMemo::operator=(const TOwnerBillMemo&) noexcept
{
    FWalk = 0;
    return *this;
}

} // namespace kr::billmodel

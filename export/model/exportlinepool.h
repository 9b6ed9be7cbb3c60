// Memory for the lines of one export.
//
// An export of a big bill makes a line object for nearly every record and
// drops them all together when the document is cleared for the next export.
// One heap allocation and one free per line cost more than the rest of
// making and dropping it, and freshly mapped pages each time cost more
// still. So a document keeps a pool: lines made while it is in use (see
// TLinePool::TUse) come from large blocks one after another, a line that
// goes returns its room to the pool, and once every line of the pool has
// gone the whole room is free again at once for the next export's lines.
// The blocks go back to the heap with the document.
//
// Every line, pooled or not, carries before it a word naming its pool (none
// for a line from the heap), so that whoever deletes a line needs to know
// nothing of where it came from. A pool its document has let go lives on
// until its last line goes.
//
// The texts a line makes for itself (rather than sharing its record's) are
// kept by the pool too: a text no line holds any longer is written over for
// the next line instead of being freed and made again. A line holds such a
// text as any other, shared, so that whatever keeps a copy of it keeps the
// text it copied: only a text nobody else holds is ever written over.
#pragma once

#include <QtCore/QString>

#include <cstddef>
#include <vector>

namespace kr::exportmodel {

class TLinePool
{
public:
    TLinePool() = default;
    TLinePool(const TLinePool&) = delete;
    TLinePool& operator=(const TLinePool&) = delete;

    // The owner lets the pool go: freed now if no line of it is left,
    // otherwise when its last line goes.
    void Abandon() noexcept;

    // Room for an object of Size bytes: from the pool in use on this thread
    // if there is one, else from the heap; Release gives it back.
    static void* Allocate(std::size_t Size);
    static void Release(void* Object, std::size_t Size) noexcept;

    // A text of Size characters to be written in place and then copied
    // into a line, from the pool in use on this thread: one of the pool's
    // that nothing holds any longer where there is one. Null without a
    // pool. Valid until the next call.
    static QString* TextRoom(qsizetype Size);

    // Lines of the pool not yet gone, and the blocks it holds.
    std::size_t LiveCount() const { return FLive; }
    std::size_t BlockCount() const { return FBlocks.size(); }
    // Whether Object, a line, was made from this pool.
    bool Holds(const void* Object) const noexcept;

    // While one is alive, lines made on this thread come from Pool (none:
    // from the heap). They nest.
    class TUse
    {
    public:
        explicit TUse(TLinePool* Pool) noexcept;
        ~TUse();
        TUse(const TUse&) = delete;
        TUse& operator=(const TUse&) = delete;

    private:
        TLinePool* FPrevious;
    };

private:
    ~TLinePool();

    struct TFreeRoom
    {
        TFreeRoom* Next;
    };
    struct TSizeClass
    {
        std::size_t Size;
        TFreeRoom* Head;
    };

    void* Take(std::size_t Room);
    void Give(void* Room, std::size_t Size) noexcept;
    void Restart() noexcept;
    void FreeBlocks() noexcept;
    // A new block to fill, Size bytes; null when there is no memory.
    char* NewBlock(std::size_t Size);

    // The block after the one being filled, made while that one fills:
    // its pages are mapped in on a thread of its own, so that the lines
    // written into it find them there.
    struct TAhead;
    TAhead* FAhead = nullptr;
    void WaitForAhead() noexcept;

    struct TBlock
    {
        char* Data;
        std::size_t Size;
    };
    std::vector<TBlock> FBlocks;
    std::size_t FBlock = 0; // the block being filled
    char* FNext = nullptr;
    char* FEnd = nullptr;
    std::vector<TSizeClass> FFree;
    std::size_t FLive = 0;
    bool FAbandoned = false;
    // The texts, the next to look at, and how many there were when all
    // were last looked through (looked through again once they double).
    std::vector<QString> FTexts;
    std::size_t FTextNext = 0;
    std::size_t FTextsLooked = 0;
};

// What a line owns beside itself (kept apart because few lines have it)
// comes from the same pool as the line: such a part's class derives from
// this.
struct TLinePooled
{
    static void* operator new(std::size_t Size) { return TLinePool::Allocate(Size); }
    static void operator delete(void* Object, std::size_t Size) noexcept { TLinePool::Release(Object, Size); }
};

} // namespace kr::exportmodel

#include "export/model/exportlinepool.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <thread>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace kr::exportmodel {

namespace {

// Room not handed out is marked unusable for the address checker, so that
// a line used after it has gone is caught as it would be from the heap.
void Poison([[maybe_unused]] void* Room, [[maybe_unused]] std::size_t Size)
{
#if defined(__SANITIZE_ADDRESS__)
    ASAN_POISON_MEMORY_REGION(Room, Size);
#endif
}

void Unpoison([[maybe_unused]] void* Room, [[maybe_unused]] std::size_t Size)
{
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(Room, Size);
#endif
}

// The word before each object: its pool, or none for the heap. Two words,
// so that the object keeps the heap's alignment.
struct alignas(16) THeader
{
    TLinePool* Pool;
};
static_assert(sizeof(THeader) == 16);

constexpr std::size_t FirstBlock = std::size_t(64) << 10;
constexpr std::size_t LargestBlock = std::size_t(1) << 20;
// Objects larger than this come from the heap even while a pool is in use.
constexpr std::size_t LargestRoom = std::size_t(16) << 10;

std::size_t RoomFor(std::size_t Size) { return (Size + sizeof(THeader) + 15) & ~std::size_t(15); }

// Has the system map in the pages of Size bytes at Data for writing,
// without changing a byte of them. Only advice: where the system cannot,
// the pages come in as they are first written, as without it.
void MapInForWriting([[maybe_unused]] char* Data, [[maybe_unused]] std::size_t Size) noexcept
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    constexpr uintptr_t Page = 4096;
    const uintptr_t From = (uintptr_t(Data) + Page - 1) & ~(Page - 1);
    const uintptr_t To = (uintptr_t(Data) + Size) & ~(Page - 1);
    if (To > From)
        madvise(reinterpret_cast<void*>(From), To - From, MADV_POPULATE_WRITE);
#endif
}

thread_local TLinePool* CurrentPool = nullptr;

} // namespace

TLinePool::TUse::TUse(TLinePool* Pool) noexcept : FPrevious(CurrentPool) { CurrentPool = Pool; }

TLinePool::TUse::~TUse() { CurrentPool = FPrevious; }

struct TLinePool::TAhead
{
    char* Data = nullptr;
    std::size_t Size = 0;
    std::thread Mapping;
};

TLinePool::~TLinePool() { FreeBlocks(); }

void TLinePool::Abandon() noexcept
{
    if (CurrentPool == this)
        CurrentPool = nullptr;
    if (FLive == 0)
        delete this;
    else
        FAbandoned = true;
}

void* TLinePool::Allocate(std::size_t Size)
{
    const std::size_t Room = RoomFor(Size);
    TLinePool* Pool = CurrentPool;
    void* Memory = (Pool && Room <= LargestRoom) ? Pool->Take(Room) : nullptr;
    if (!Memory) {
        Pool = nullptr;
        Memory = ::operator new(Room);
    }
    auto* Header = static_cast<THeader*>(Memory);
    Header->Pool = Pool;
    return Header + 1;
}

void TLinePool::Release(void* Object, std::size_t Size) noexcept
{
    if (!Object)
        return;
    auto* Header = static_cast<THeader*>(Object) - 1;
    if (TLinePool* Pool = Header->Pool)
        Pool->Give(Header, RoomFor(Size));
    else
        ::operator delete(Header);
}

QString* TLinePool::TextRoom(qsizetype Size)
{
    TLinePool* Pool = CurrentPool;
    if (!Pool)
        return nullptr;
    std::vector<QString>& Texts = Pool->FTexts;
    for (;;) {
        while (Pool->FTextNext < Texts.size()) {
            QString& Text = Texts[Pool->FTextNext++];
            if (Text.isNull() || Text.isDetached()) {
                Text.resize(Size);
                return &Text;
            }
        }
        // Texts passed over while a line held them may be free by now:
        // they are looked at again once there are twice as many, so that
        // a pool whose lines never all go grows no faster than its lines.
        if (Texts.size() < 2 * Pool->FTextsLooked || Texts.empty())
            break;
        Pool->FTextsLooked = Texts.size();
        Pool->FTextNext = 0;
    }
    Texts.emplace_back(Size, Qt::Uninitialized);
    Pool->FTextNext = Texts.size();
    return &Texts.back();
}

bool TLinePool::Holds(const void* Object) const noexcept
{
    return Object && (static_cast<const THeader*>(Object) - 1)->Pool == this;
}

void* TLinePool::Take(std::size_t Room)
{
    for (TSizeClass& C : FFree)
        if (C.Size == Room && C.Head) {
            TFreeRoom* Free = C.Head;
            Unpoison(Free, Room);
            C.Head = Free->Next;
            ++FLive;
            return Free;
        }
    while (std::size_t(FEnd - FNext) < Room) {
        if (FBlock + 1 < FBlocks.size()) {
            ++FBlock;
        } else {
            const std::size_t Size = FBlocks.empty() ? FirstBlock : std::min(FBlocks.back().Size * 2, LargestBlock);
            FBlocks.reserve(FBlocks.size() + 1);
            char* Data = NewBlock(Size);
            if (!Data)
                return nullptr;
            Poison(Data, Size);
            FBlocks.push_back({Data, Size});
            FBlock = FBlocks.size() - 1;
        }
        FNext = FBlocks[FBlock].Data;
        FEnd = FNext + FBlocks[FBlock].Size;
    }
    void* Memory = FNext;
    Unpoison(Memory, Room);
    FNext += Room;
    ++FLive;
    return Memory;
}

void TLinePool::Give(void* Room, std::size_t Size) noexcept
{
    --FLive;
    if (FLive == 0) {
        Poison(Room, Size);
        if (FAbandoned)
            delete this;
        else
            Restart();
        return;
    }
    auto It = std::find_if(FFree.begin(), FFree.end(), [Size](const TSizeClass& C) { return C.Size == Size; });
    if (It == FFree.end()) {
        // Without room for its list the room is only lost until the pool
        // starts again.
        try {
            FFree.push_back({Size, nullptr});
        } catch (...) {
            Poison(Room, Size);
            return;
        }
        It = FFree.end() - 1;
    }
    auto* Free = static_cast<TFreeRoom*>(Room);
    Free->Next = It->Head;
    It->Head = Free;
    Poison(Room, Size);
}

// Every line has gone: the blocks are kept, to be filled again from the
// first by the next export's lines.
void TLinePool::Restart() noexcept
{
    for (const TBlock& B : FBlocks)
        Poison(B.Data, B.Size);
    FFree.clear();
    FTextNext = 0;
    FTextsLooked = FTexts.size();
    FBlock = 0;
    FNext = FBlocks.empty() ? nullptr : FBlocks.front().Data;
    FEnd = FBlocks.empty() ? nullptr : FBlocks.front().Data + FBlocks.front().Size;
}

void TLinePool::WaitForAhead() noexcept
{
    if (FAhead && FAhead->Mapping.joinable())
        FAhead->Mapping.join();
}

// A fresh block's pages are mapped in by the system as each is first
// written, and zeroed: for the first export of a big bill that costs a
// good part of making its lines. So the block after this one is asked for
// now and mapped in beside, while this one fills.
char* TLinePool::NewBlock(std::size_t Size)
{
    char* Data = nullptr;
    if (FAhead) {
        WaitForAhead();
        if (FAhead->Data && FAhead->Size == Size)
            Data = std::exchange(FAhead->Data, nullptr);
    }
    if (!Data)
        Data = static_cast<char*>(std::malloc(Size));
    if (!Data)
        return nullptr;
    const std::size_t Next = std::min(Size * 2, LargestBlock);
    try {
        if (!FAhead)
            FAhead = new TAhead;
        if (FAhead->Data && FAhead->Size != Next)
            std::free(std::exchange(FAhead->Data, nullptr));
        if (!FAhead->Data) {
            FAhead->Data = static_cast<char*>(std::malloc(Next));
            FAhead->Size = Next;
        }
        if (FAhead->Data)
            FAhead->Mapping = std::thread(MapInForWriting, FAhead->Data, FAhead->Size);
    } catch (...) {
        // No room or no thread for it: the next block is made when needed.
    }
    return Data;
}

void TLinePool::FreeBlocks() noexcept
{
    WaitForAhead();
    if (FAhead) {
        std::free(FAhead->Data);
        delete std::exchange(FAhead, nullptr);
    }
    for (const TBlock& B : FBlocks) {
        Unpoison(B.Data, B.Size);
        std::free(B.Data);
    }
    FBlocks.clear();
    FFree.clear();
    FBlock = 0;
    FNext = FEnd = nullptr;
}

} // namespace kr::exportmodel

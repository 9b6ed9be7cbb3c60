// While a list reads its items from a file, each item is made and then read
// at once: what a constructor would work out for the fields the read then
// sets (defaults looked up through the owners, the time of creation) is
// wasted. These tell a constructor so, for the thread doing the reading.
#pragma once

namespace kr {

// True while the list Parent makes and adds an item (owned by it) whose
// every stored field it reads next; false for anything else made meanwhile.
bool MakingItemToRead(const void* Parent) noexcept;

// The creation time an item made now takes: the clock's, or while a file is
// read, the one time taken when the reading began (the stored items take
// their own times from the file).
double CreationTime();

// Marks the making and adding of an item by List that is read next (null
// marks nothing).
class MakingItemToReadScope
{
public:
    explicit MakingItemToReadScope(const void* List) noexcept;
    ~MakingItemToReadScope();
    MakingItemToReadScope(const MakingItemToReadScope&) = delete;
    MakingItemToReadScope& operator=(const MakingItemToReadScope&) = delete;

private:
    const void* FPrevious;
};

// Holds the creation time for the items made while a file is read.
class ReadingFileClockScope
{
public:
    ReadingFileClockScope();
    ~ReadingFileClockScope();
    ReadingFileClockScope(const ReadingFileClockScope&) = delete;
    ReadingFileClockScope& operator=(const ReadingFileClockScope&) = delete;

private:
    double FPrevious;
};

} // namespace kr

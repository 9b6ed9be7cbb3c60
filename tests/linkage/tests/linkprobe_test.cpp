// A shared library's call of an inline member function runs the library's
// own copy, compiled with every check, not the copy of the test file that
// loads it (compiled without the sanitizers): otherwise the checks would be
// lost in the libraries' inline and template code under every test.

#include "tests/linkage/linkprobe.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace kr::linkprobe;

TEST(LibraryInlineCode, RunsTheLibrarysCheckedCopy)
{
    // The test file's own copy, called here so that the program has one.
    const TProbeItem Item;
    EXPECT_EQ(TProbeHolder{&Item}.ItemSeven(), 7);
    // The library's call on a holder with no item: only the library's copy
    // reports the member call on a null pointer (and stops the child).
    EXPECT_DEATH(HolderItemSeven(TProbeHolder{}),
                 "linkprobe\\.h:[0-9]+:[0-9]+: runtime error: member call on null pointer of type .*TProbeItem");
}

TEST(LibraryInlineCode, ChecksTheLoadsOfATestsBuffer)
{
    // A buffer of the test's own, from the sanitizer's allocator like every
    // allocation of the program, and the test file's copy of the member.
    const std::unique_ptr<int[]> Cells(new int[3]{1, 2, 3});
    const TProbeRow Row{Cells.get()};
    EXPECT_EQ(Row.CellAt(2), 3);
    // The library's copy reads past it and is stopped.
    EXPECT_DEATH(RowCellAt(Row, 3), "heap-buffer-overflow");
}

} // namespace

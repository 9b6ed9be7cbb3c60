// A shared library's call of an inline member function runs the library's
// own copy, compiled with every check, not the copy of the test file that
// loads it (compiled without the null-pointer check): otherwise the checks
// would be lost in the libraries' inline and template code under every test.

#include "tests/linkage/linkprobe.h"

#include <gtest/gtest.h>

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

} // namespace

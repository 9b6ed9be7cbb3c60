// A library of two calls, for the test that the libraries of the test build
// run their own copies of inline code: a member function defined in this
// header exists once in the library and once in each test file that calls
// it, and only the library's copy is compiled with the sanitizers' checks.
#pragma once

namespace kr::linkprobe {

struct TProbeItem
{
    // Reads nothing of the item, so that a call on no item goes unnoticed
    // where nothing checks it.
    int Seven() const { return 7; }
};

struct TProbeHolder
{
    const TProbeItem* Item = nullptr;

    // Kept a call of its own in every unit, so that the library's call
    // goes to a copy the dynamic linker could take from the program.
    [[gnu::noinline]] int ItemSeven() const { return Item->Seven(); }
};

// The library's call of the holder's inline member.
int HolderItemSeven(const TProbeHolder& Holder);

struct TProbeRow
{
    const int* Cells = nullptr;

    // As ItemSeven: a call of its own, whose loads only the library's copy checks.
    [[gnu::noinline]] int CellAt(int Index) const { return Cells[Index]; }
};

// The library's call of the row's inline member.
int RowCellAt(const TProbeRow& Row, int Index);

} // namespace kr::linkprobe

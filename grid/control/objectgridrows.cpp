// Sorting, selection, and row insertion, deletion, moves and drops of the
// object grid.
#include "grid/control/grideditors.h"
#include "grid/control/objectgrid.h"

#include "core/framework/ownercast.h"

#include <QtCore/QCollator>
#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

// Row counts at which the row numbers gain or lose a digit.
bool ObjectGridIsPowerOfTen(int N)
{
    // Divides out the zeros, so that 1000 ends at 1 and passes while 120 ends at 12 and fails. 1
    // itself is refused, as the row numbers have one digit from the start.
    if (N < 10)
        return false;
    while (N % 10 == 0)
        N /= 10;
    return N == 1;
}

int ObjectGridDigitCount(int N)
{
    int D = 1;
    while (N >= 10) {
        N /= 10;
        ++D;
    }
    return D;
}

// The sort keys of every row, read once before a column sort into flat
// arrays by the row's position when the sort starts (its slot): each key's
// number (when the text reads as one in en-GB) and the rank of its collation
// key among the column's distinct texts. The comparison is the column comparison
// itself over these: ranks order as the collation keys do.
class ObjectGridSortKeys
{
public:
    // The table size is a power of two, so that FMask can replace a division, and at least twice
    // the row count, so that free places remain and every probe ends. For 100 rows it grows from
    // 16 to 256.
    explicit ObjectGridSortKeys(int Count)
    {
        size_t Size = 16;
        while (Size < size_t(Count) * 2)
            Size <<= 1;
        FItems.assign(Size, nullptr);
        FSlots.assign(Size, 0);
        FMask = Size - 1;
    }

    // A row held twice keeps the slot of its last place; false for it.
    bool AddRow(const TGridItem* Item, int Slot)
    {
        // Starts at the hashed place and walks on, wrapping at the end, until it meets the row
        // itself or a free place. Entries are not removed, so SlotOf can stop at the first free
        // place.
        for (size_t At = Hash(Item);; At = (At + 1) & FMask)
            if (!FItems[At] || FItems[At] == Item) {
                const bool Fresh = !FItems[At];
                FItems[At] = Item;
                FSlots[At] = Slot;
                return Fresh;
            }
    }

    // The position the row had when the sort started, or -1.
    int SlotOf(const TGridItem* Item) const
    {
        for (size_t At = Hash(Item);; At = (At + 1) & FMask) {
            if (FItems[At] == Item)
                return FSlots[At];
            if (!FItems[At])
                return -1;
        }
    }

    // One key of one row: its number, when its text reads as one, and the
    // rank of its text.
    struct TKey
    {
        // Number is meaningful when IsNumber is set. Rank first holds the text's id while
        // SortColumns reads the rows, and gets the real rank once all texts are known.
        double Number = 0;
        int32_t Rank = 0;
        bool IsNumber = false;
    };
    // Per slot, what most comparisons read, together: the first key and
    // the ties' order (the creation date, then the order before the sort,
    // as the list will have set it when it keeps one).
    struct TSlot
    {
        TKey First;
        double Creation = 0;
        int32_t PreSort = 0;
    };
    std::vector<TSlot> Slots;
    // The keys after the first, slot-major.
    std::vector<TKey> Later;
    // One entry per key column, in key order. TieDescending is kept apart because it can come from
    // a sort pair whose column was not found and which has no entry here.
    std::vector<char> Descending;
    bool TieDescending = false;
    int KeyCount = 0;

    TKey& KeyAt(int Slot, int K)
    {
        // The first key sits in the slot itself, and the rest lie row after row in Later. With
        // three keys, key 2 of slot 4 is at 4 * 2 + 1 = 9.
        return K == 0 ? Slots[size_t(Slot)].First : Later[size_t(Slot) * size_t(KeyCount - 1) + size_t(K - 1)];
    }

    int Compare(TGridItem* A, TGridItem* B) const
    {
        const int IA = SlotOf(A);
        const int IB = SlotOf(B);
        if (IA >= 0 && IB >= 0)
            return CompareSlots(IA, IB);
        // A row that was not in the list when the keys were read has no slot. It is compared by
        // its live creation date and pre-sort order, without the column keys.
        int Result = TObjectGrid::CreationSort(A, B);
        if (Result == 0)
            Result = A->PreSortOrder() > B->PreSortOrder() ? 1 : (A->PreSortOrder() < B->PreSortOrder() ? -1 : 0);
        return TieDescending ? -Result : Result;
    }

    // The comparison of the rows that held the positions IA and IB when
    // the sort started (their slots).
    int CompareSlots(int IA, int IB) const
    {
        const TSlot& A = Slots[size_t(IA)];
        const TSlot& B = Slots[size_t(IB)];
        if (KeyCount > 0) {
            if (const int Result = CompareKeys(A.First, B.First))
                return Descending[0] ? -Result : Result;
            for (int K = 1; K < KeyCount; ++K) {
                const size_t Row = size_t(KeyCount - 1);
                if (const int Result = CompareKeys(Later[size_t(IA) * Row + size_t(K - 1)],
                                                   Later[size_t(IB) * Row + size_t(K - 1)]))
                    return Descending[size_t(K)] ? -Result : Result;
            }
        }
        int Result = A.Creation > B.Creation ? 1 : (A.Creation < B.Creation ? -1 : 0);
        if (Result == 0)
            Result = A.PreSort > B.PreSort ? 1 : (A.PreSort < B.PreSort ? -1 : 0);
        return TieDescending ? -Result : Result;
    }

private:
    // Numbers when both are, else the texts' ranks.
    static int CompareKeys(const TKey& A, const TKey& B)
    {
        // A number against a text is compared by rank, so the order can run in a circle: 9 is
        // below 10 as numbers, "10" is below "1a" as texts, and "1a" is below "9". A sort that
        // relies on a consistent order must not be used with this.
        if (A.IsNumber && B.IsNumber)
            return A.Number < B.Number ? -1 : (A.Number > B.Number ? 1 : 0);
        return A.Rank < B.Rank ? -1 : (A.Rank > B.Rank ? 1 : 0);
    }

    size_t Hash(const TGridItem* Item) const
    {
        // Low address bits vary little between objects, so four are dropped. The product spreads
        // the rest, the second shift takes its higher bits, and the mask brings the result into
        // the table.
        return size_t((uint64_t(reinterpret_cast<uintptr_t>(Item)) >> 4) * 0x9E3779B97F4A7C15ull >> 20) & FMask;
    }

    // Parallel to FSlots, with null marking a free place.
    std::vector<const TGridItem*> FItems;
    std::vector<int> FSlots;
    size_t FMask = 0;
};

// The ranks of texts in collation order, equal texts by the collator equal
// in rank; each distinct text's collation key made once.
class ObjectGridTextRanks
{
public:
    // Ids are handed out as 0, 1, 2 and so on in the order texts are first seen. SortColumns
    // relies on this to tell a new text by its id.
    int Id(const QString& Text)
    {
        const auto Found = FIds.constFind(Text);
        if (Found != FIds.constEnd())
            return *Found;
        const int New = int(FTexts.size());
        FIds.insert(Text, New);
        FTexts.push_back(Text);
        return New;
    }

    // Rank by id, after every text was given an id.
    std::vector<int> Ranks(const QCollator& Collator) const
    {
        // Sorts the ids by collation key and then numbers them, stepping up where the key changes.
        // The ids 0 "pear", 1 "apple" and 2 "fig" sort to 1, 2, 0, which gives the ranks 2, 0, 1
        // by id.
        std::vector<QCollatorSortKey> Keys;
        Keys.reserve(FTexts.size());
        for (const QString& Text : FTexts)
            Keys.push_back(Collator.sortKey(Text));
        std::vector<int> Order(FTexts.size());
        for (size_t i = 0; i < Order.size(); ++i)
            Order[i] = int(i);
        std::sort(Order.begin(), Order.end(),
                  [&Keys](int A, int B) { return Keys[size_t(A)].compare(Keys[size_t(B)]) < 0; });
        std::vector<int> Rank(FTexts.size());
        int Current = 0;
        for (size_t i = 0; i < Order.size(); ++i) {
            if (i > 0 && Keys[size_t(Order[i - 1])].compare(Keys[size_t(Order[i])]) != 0)
                ++Current;
            Rank[size_t(Order[i])] = Current;
        }
        return Rank;
    }

private:
    QHash<QString, int> FIds;
    std::vector<QString> FTexts;
};

} // namespace

// --- Sorting -----------------------------------------------------------------------

int TObjectGrid::CreationSort(TGridItem* Item1, TGridItem* Item2)
{
    if (Item1->CreationDate() > Item2->CreationDate())
        return 1;
    if (Item1->CreationDate() < Item2->CreationDate())
        return -1;
    return 0;
}

int TObjectGrid::UndoSort(TGridItem* Item1, TGridItem* Item2)
{
    return Item1->PreSortOrder() - Item2->PreSortOrder();
}

int TObjectGrid::VirtualSort(TGridItem* Item1, TGridItem* Item2)
{
    return Item1->VirtualSortOrder() - Item2->VirtualSortOrder();
}

int TObjectGrid::SortProc(TGridItem* Item1, TGridItem* Item2)
{
    // Compares two items directly, reading their texts on each call; SortColumns applies the same
    // rules to keys read in advance. The sort array holds pairs of display column and descending
    // flag, so {3, 0, 5, 1} means column 3 ascending, then column 5 descending.
    if (!FRows)
        return 0;
    const TSortArray& Sort = FRows->SortArray();
    if (Sort.size() < 2)
        return 0;
    auto* R1 = dynamic_cast<TGridRowItem*>(Item1);
    auto* R2 = dynamic_cast<TGridRowItem*>(Item2);
    static const QLocale UK(QLocale::English, QLocale::UnitedKingdom);
    bool LastDescending = false;
    for (size_t I = 0; I + 1 < Sort.size(); I += 2) {
        TGridColItem* Col = ColumnSettingsD(Sort[I]);
        LastDescending = Sort[I + 1] != 0;
        // A column that cannot be found ends the keys, but its direction has already been taken
        // and still applies to the ties below.
        if (!Col)
            break;
        const QString A = R1 ? SortText(R1, Col) : QString();
        const QString B = R2 ? SortText(R2, Col) : QString();
        bool OkA = false;
        bool OkB = false;
        const double NA = UK.toDouble(A, &OkA);
        const double NB = UK.toDouble(B, &OkB);
        int Result;
        if (OkA && OkB)
            Result = NA < NB ? -1 : (NA > NB ? 1 : 0);
        else {
            static const QCollator Collator(UK);
            Result = Collator.compare(A, B);
        }
        if (Result != 0)
            return LastDescending ? -Result : Result;
    }
    int Result = CreationSort(Item1, Item2);
    if (Result == 0)
        Result = Item1->PreSortOrder() > Item2->PreSortOrder() ? 1 : (Item1->PreSortOrder() < Item2->PreSortOrder() ? -1 : 0);
    return LastDescending ? -Result : Result;
}

void TObjectGrid::ClearSortIndicators()
{
    if (FRows)
        FRows->ClearSortArray();
}

void TObjectGrid::SortColumns(TSortType SortType)
{
    if (!FRows)
        return;
    TListSortCompareEx Compare;
    TListPositionCompare ByPosition;
    switch (SortType) {
    case stColumn: {
        // The texts are read once per row, not once per comparison.
        const TSortArray& Sort = FRows->SortArray();
        std::vector<TGridColItem*> KeyCols;
        std::vector<char> Descending;
        bool TieDescending = false;
        for (size_t I = 0; I + 1 < Sort.size(); I += 2) {
            // Ties go by the direction of the last pair looked at.
            TieDescending = Sort[I + 1] != 0;
            TGridColItem* Col = ColumnSettingsD(Sort[I]);
            if (!Col)
                break;
            Descending.push_back(Sort[I + 1] != 0);
            KeyCols.push_back(Col);
        }
        static const QLocale UK(QLocale::English, QLocale::UnitedKingdom);
        QCollator Collator(UK);
        Collator.setCaseSensitivity(Qt::CaseSensitive);
        const int N = FRows->Count();
        const size_t KeyCount = KeyCols.size();
        // Shared because both comparison functions made below hold on to it after this block ends.
        auto Keys = std::make_shared<ObjectGridSortKeys>(N);
        Keys->TieDescending = TieDescending;
        Keys->Descending = std::move(Descending);
        Keys->KeyCount = int(KeyCount);
        Keys->Slots.resize(size_t(N));
        // The test also covers a sort without any usable column, where KeyCount - 1 would wrap to
        // a huge unsigned value. The rows are then ordered by the ties alone.
        if (KeyCount > 1)
            Keys->Later.resize(size_t(N) * (KeyCount - 1));
        std::vector<ObjectGridTextRanks> Texts(KeyCount);
        // A one-key sort keeps the order it starts from for undoing it, and
        // that order breaks the ties.
        const bool KeepsUndoOrder = FRows->SortArray().size() == 2;
        // Whether each distinct text reads as a number, and which, by its
        // id: a column holds few distinct texts, and reading a number is
        // the dearest part of a row's key.
        std::vector<std::vector<char>> TextIsNumber(KeyCount);
        std::vector<std::vector<double>> TextNumber(KeyCount);
        // Each position's slot: its own, unless the list holds its row again
        // further on (the row's slot is then that of its last place).
        bool HeldTwice = false;
        for (int i = 0; i < N; ++i) {
            TGridItem* Item = FRows->GetItem(i);
            if (!Keys->AddRow(Item, i))
                HeldTwice = true;
            Keys->Slots[size_t(i)].Creation = Item->CreationDate();
            Keys->Slots[size_t(i)].PreSort = KeepsUndoOrder ? int32_t(i) : Item->PreSortOrder();
            auto* Row = kr::OwnerCast<TGridRowItem>(Item);
            for (size_t K = 0; K < KeyCount; ++K) {
                const QString Raw = Row ? SortText(Row, KeyCols[K]) : QString();
                const int Id = Texts[K].Id(Raw);
                // An id equal to the size belongs to a text not seen before, so its number is read
                // now and added at that very index. A column of 10,000 rows with four distinct
                // texts is parsed four times.
                if (size_t(Id) == TextIsNumber[K].size()) {
                    bool Ok = false;
                    const double Value = UK.toDouble(Raw, &Ok);
                    TextIsNumber[K].push_back(Ok);
                    TextNumber[K].push_back(Ok ? Value : 0);
                }
                ObjectGridSortKeys::TKey& Key = Keys->KeyAt(i, int(K));
                Key.IsNumber = TextIsNumber[K][size_t(Id)];
                Key.Number = TextNumber[K][size_t(Id)];
                // Just the id for now; ranks can be worked out once the texts of all rows have
                // been collected.
                Key.Rank = Id;
            }
        }
        std::vector<int32_t> SlotAt;
        // Maps positions to slots when a row is in the list more than once. If positions 2 and 7
        // hold the same row, both lead to slot 7, so the row compares equal to itself.
        if (HeldTwice) {
            SlotAt.resize(size_t(N));
            for (int i = 0; i < N; ++i)
                SlotAt[size_t(i)] = Keys->SlotOf(FRows->GetItem(i));
        }
        for (size_t K = 0; K < KeyCount; ++K) {
            const std::vector<int> Rank = Texts[K].Ranks(Collator);
            for (int i = 0; i < N; ++i) {
                int32_t& Cell = Keys->KeyAt(i, int(K)).Rank;
                Cell = Rank[size_t(Cell)];
            }
        }
        Compare = [Keys](TGridItem* A, TGridItem* B) { return Keys->Compare(A, B); };
        // The same comparison by position, for the list's own quicksort: no
        // look-up of the rows' slots per comparison.
        if (!HeldTwice)
            ByPosition = [Keys](int A, int B) { return Keys->CompareSlots(A, B); };
        else
            ByPosition = [Keys, SlotAt = std::move(SlotAt)](int A, int B) {
                return Keys->CompareSlots(SlotAt[size_t(A)], SlotAt[size_t(B)]);
            };
        break;
    }
    case stUndo:
        Compare = &TObjectGrid::UndoSort;
        break;
    case stCreation:
        Compare = SpecialCreationSort ? SpecialCreationSort : TListSortCompareEx(&TObjectGrid::CreationSort);
        break;
    case stVirtual:
        // Leaves before anything is touched, so the editor and the undo action stay as they are.
        if (!FRows->AllowVirtualSort() || !FRows->VirtualSortOrdered())
            return;
        Compare = &TObjectGrid::VirtualSort;
        break;
    }
    FUndoSortAction->setEnabled(SortType == stColumn);
    HideEditor();
    // Always through the list's own quicksort: the column comparison is not a
    // strict weak ordering.
    FRows->SetPositionCompare(std::move(ByPosition));
    // The flag has the same condition as KeepsUndoOrder above. The two must agree, or the ties
    // would be broken by another order than the one the list records.
    FRows->Sort(Compare, SortType == stColumn && FRows->SortArray().size() == 2);
    // Only for this sort: a list sorting in its own way leaves it unused.
    FRows->SetPositionCompare({});
    MoveCurrentCell(FCurrent.X, FRows->CurrentItemIndex() + 1, true);
    UpdateGrid();
}

void TObjectGrid::HeaderSortClick(int DCol, bool Shift, const QPoint& At)
{
    bool CanSort = true;
    TGridColItem* Col = ColumnSettingsD(DCol);
    if (OnCanSortColumn)
        OnCanSortColumn(this, Col, CanSort);
    if (!CanSort || !FRows)
        return;
    if (DCol == 0) {
        RunMenu(*FSortMenu, viewport()->mapToGlobal(At));
        return;
    }
    // The owner is told before the sort array changes, so that it can still record the earlier
    // state.
    if (OnSaveForUndo)
        OnSaveForUndo(this, gudSortColumn, nullptr, Col, QString(), QString());
    FRows->AddToSortArray(DCol, Shift);
    SortColumns(stColumn);
}

void TObjectGrid::UndoSortCommand()
{
    if (OnSaveForUndo)
        OnSaveForUndo(this, gudSortUndo, nullptr, nullptr, QString(), QString());
    ClearSortIndicators();
    SortColumns(stUndo);
}

void TObjectGrid::NaturalOrderCommand()
{
    if (OnSaveForUndo)
        OnSaveForUndo(this, gudSortCreation, nullptr, nullptr, QString(), QString());
    ClearSortIndicators();
    SortColumns(stCreation);
}

// --- Selection ----------------------------------------------------------------------

bool TObjectGrid::RowSelected(int DRow) const
{
    // FSelectedRows holds display row numbers, counted from 1, in ascending order without
    // duplicates. Code that adds rows has to keep it sorted, or this search gives wrong answers.
    return std::binary_search(FSelectedRows.begin(), FSelectedRows.end(), DRow);
}

void TObjectGrid::SetMultiSelectMode(bool Value)
{
    if (Value == FMultiSelectMode)
        return;
    if (Value) {
        // AddToSelection adds nothing outside multi-select mode, so the flag is set first. On
        // leaving, ClearSelection comes before the flag is dropped, because it repaints the old
        // rows only while the mode is on.
        FMultiSelectMode = true;
        if (RowCountR() > 0) {
            const int D = FCurrent.Y >= 1 && FCurrent.Y <= RowCountR() ? FCurrent.Y : 1;
            AddToSelection(D);
        } else {
            ClearSelection(false);
        }
        HideEditor();
        if (parentWidget() && parentWidget()->isVisible())
            setFocus(Qt::OtherFocusReason);
    } else {
        ClearSelection(false);
        FMultiSelectMode = false;
        ShowEditor();
    }
    FSelectionDelta = 0;
    InvalidateRow(FCurrent.Y);
}

void TObjectGrid::ClearSelection(bool bNoUpdate)
{
    if (bNoUpdate) {
        FSelectedRows.clear();
    } else {
        const std::vector<int> Old = std::move(FSelectedRows);
        // A moved-from vector has no promised content, so it is emptied explicitly.
        FSelectedRows.clear();
        if (FMultiSelectMode) {
            // Runs of consecutive rows.
            size_t I = 0;
            // Finds each run and repaints it in one call: the rows 2, 3, 4 and 8 give the ranges 2
            // to 4 and 8 to 8.
            while (I < Old.size()) {
                size_t J = I;
                while (J + 1 < Old.size() && Old[J + 1] == Old[J] + 1)
                    ++J;
                InvalidateRange(Old[I], Old[J]);
                I = J + 1;
            }
        }
    }
    FSelectionDelta = 0;
    if (OnSelectRow)
        OnSelectRow(this);
}

void TObjectGrid::SelectAll()
{
    if (RowCountR() == 0) {
        ClearSelection(false);
        return;
    }
    const int N = RowCountR();
    const bool WasEmpty = FSelectedRows.empty();
    std::vector<int> All(static_cast<size_t>(N));
    for (int i = 0; i < N; ++i)
        All[static_cast<size_t>(i)] = i + 1;
    // After the swap All holds the former selection. An equal count then means that everything was
    // selected before, and the repaint is left out.
    FSelectedRows.swap(All);
    if (WasEmpty || All.size() != FSelectedRows.size())
        InvalidateGrid();
}

void TObjectGrid::AddToSelection(int DRow)
{
    // A row that is already selected is not added again, but it still becomes FFirstSel, the
    // anchor for a later Shift click. Adding 7 to 2, 5, 9 puts it before the 9.
    if (FMultiSelectMode && !RowSelected(DRow)) {
        FSelectedRows.insert(std::lower_bound(FSelectedRows.begin(), FSelectedRows.end(), DRow), DRow);
        if (OnSelectRow)
            OnSelectRow(this);
    }
    FFirstSel = DRow;
    InvalidateRow(DRow);
}

void TObjectGrid::AddToSelection(TGridRowItem* Ob)
{
    if (!Ob || !FRows)
        return;
    // The rows shown first, the list only when the object is elsewhere.
    const int Last = std::min(LastFullVisibleRow() + 1, RowCountD() - 1);
    // The limit takes in one row beyond the last full one, which may be partly visible, but not
    // past the end of the rows.
    for (int D = FTopLeft.Y; D <= Last; ++D)
        if (RowObjectD(D) == Ob) {
            AddToSelection(D);
            return;
        }
    const int R = FRows->IndexOf(Ob);
    if (R >= 0)
        AddToSelection(R + 1);
}

void TObjectGrid::AddSelectionRange(int FromRow, int ToRow)
{
    if (!FMultiSelectMode)
        return;
    if (FromRow > ToRow)
        std::swap(FromRow, ToRow);
    bool Added = false;
    // Adds to what is selected and takes nothing away. The anchor FFirstSel stays, so that a
    // further Shift click extends from the same row, and OnSelectRow runs once for the whole
    // range.
    for (int D = FromRow; D <= ToRow; ++D)
        if (!RowSelected(D)) {
            FSelectedRows.insert(std::lower_bound(FSelectedRows.begin(), FSelectedRows.end(), D), D);
            Added = true;
        }
    if (Added && OnSelectRow)
        OnSelectRow(this);
    InvalidateRange(FromRow, ToRow);
}

void TObjectGrid::RemoveFromSelection(int DRow)
{
    // Row numbers beyond the present count do not keep the selection alive. With 10 rows and 3 and
    // 12 selected, one valid row is counted, so row 3 cannot be removed.
    int Valid = 0;
    for (int D : FSelectedRows)
        if (D >= 1 && D <= RowCountR())
            ++Valid;
    if (Valid <= 1 || !RowSelected(DRow))
        return;
    FSelectedRows.erase(std::lower_bound(FSelectedRows.begin(), FSelectedRows.end(), DRow));
    ResetSelection();
    if (OnSelectRow)
        OnSelectRow(this);
    InvalidateRow(DRow);
}

void TObjectGrid::ResetSelection()
{
    // Brings the selection and the current row back into agreement after rows or selection
    // changed: an empty selection takes the current row, numbers out of range go, and a current
    // row outside the selection moves to the first selected one.
    if (!FMultiSelectMode || RowCountR() == 0) {
        ClearSelection(true);
        return;
    }
    bool Changed = false;
    if (FSelectedRows.empty() && FCurrent.Y >= 1 && FCurrent.Y <= RowCountR()) {
        FSelectedRows.push_back(FCurrent.Y);
        Changed = true;
    }
    const size_t Before = FSelectedRows.size();
    const int N = RowCountR();
    std::erase_if(FSelectedRows, [N](int D) { return D < 1 || D > N; });
    Changed = Changed || FSelectedRows.size() != Before;
    if (!RowSelected(FCurrent.Y)) {
        int NewRow;
        if (!FSelectedRows.empty()) {
            NewRow = FSelectedRows.front();
        } else {
            FSelectedRows.push_back(1);
            NewRow = 1;
            FFirstSel = 1;
        }
        FCurrent.Y = NewRow;
        // R counts from 0, and OnGetRowObject may map it to another place in the list before it
        // becomes the current item.
        int R = NewRow - 1;
        if (OnGetRowObject)
            OnGetRowObject(this, R);
        if (FRows->IndexInRange(R))
            FRows->SetCurrentItemIndex(R);
        if (OnCurrentItemChanged)
            OnCurrentItemChanged(this, RowObjectD(NewRow));
    }
    if (Changed)
        InvalidateGrid();
}

void TObjectGrid::SetSingleSelection()
{
    ClearSelection(true);
    ResetSelection();
}

void TObjectGrid::UpdateSelection()
{
    if (FMultiSelectMode) {
        for (int D : FSelectedRows)
            InvalidateRow(D);
    } else {
        HideEditor();
        ShowEditor();
    }
}

int TObjectGrid::SelectedCount() const
{
    return FMultiSelectMode ? int(FSelectedRows.size()) : 1;
}

QList<TGridRowItem*> TObjectGrid::SelectedObjects() const
{
    // In multi-select mode the objects come in ascending row order, whatever order they were
    // clicked in. Rows without an object are left out, so the list can be shorter than
    // SelectedCount.
    QList<TGridRowItem*> Result;
    if (FMultiSelectMode) {
        for (int D : FSelectedRows)
            if (TGridRowItem* Row = RowObjectD(D))
                Result.append(Row);
    } else if (TGridRowItem* Row = CurrentRowObject()) {
        Result.append(Row);
    }
    return Result;
}

QList<int> TObjectGrid::SelectedIndices() const
{
    // Asks each object for its place in its list, whereas SelectedIndexes works from the display
    // row numbers. The two can differ when rows are shown in a mapped order.
    QList<int> Result;
    for (TGridRowItem* Row : SelectedObjects())
        Result.append(Row->ListIndex());
    return Result;
}

QList<int> TObjectGrid::SelectedIndexes() const
{
    QList<int> Result;
    if (FMultiSelectMode) {
        for (int D : FSelectedRows)
            Result.append(D - 1);
    } else if (FRows && FRows->IndexInRange(FCurrent.Y - 1)) {
        Result.append(FCurrent.Y - 1);
    }
    return Result;
}

int TObjectGrid::FirstSelectedRowR() const
{
    if (RowCountR() == 0)
        return 0;
    if (!FMultiSelectMode)
        return FCurrent.Y - 1;
    return FSelectedRows.empty() ? 0 : FSelectedRows.front() - 1;
}

// --- Row changes ----------------------------------------------------------------------

void TObjectGrid::InsertRow(int DRow)
{
    if (!FRows)
        return;
    HideEditor();
    // A row of 0 or less, or one past the end, appends. With 5 rows, DRow 6 appends, while DRow 5
    // inserts at index 4, before the present last row.
    const bool Append = DRow <= 0 || DRow - 1 >= FRows->Count();
    TGridItem* Item = FRows->Add(nullptr, Append ? -1 : DRow - 1);
    if (!Item)
        return;
    const int D = Append ? RowCountD() - 1 : DRow;
    auto* Row = dynamic_cast<TGridRowItem*>(Item);
    if (OnItemAdded)
        OnItemAdded(this, Row, D);
    ItemAdded(Row, D);
    // The new row has taken the number of the current one. Stepping to D + 1 first makes the move
    // to D a real change of row.
    if (D == FCurrent.Y && D + 1 <= RowCountD() - 1)
        MoveCurrentCell(1, D + 1, false);
    MoveCurrentCell(1, D, true);
    RecalcScrollRanges();
    // Going from 9 to 10 rows, or from 99 to 100, widens the row numbers and shifts the whole
    // grid, so all of it is updated. Otherwise the rows from D down are enough.
    if (ObjectGridIsPowerOfTen(RowCountR())) {
        FFixedColDigits = 0;
        UpdateGrid();
    } else {
        InvalidateRowsFrom(D);
    }
}

void TObjectGrid::DeleteRow(int DRow, bool ExFlag)
{
    if (!FRows)
        return;
    HideEditor();
    if (!FRows->IndexInRange(DRow - 1))
        return;
    TGridItem* Item = FRows->GetItem(DRow - 1);
    // Called before Delete, while the object still exists.
    ItemDeleted(dynamic_cast<TGridRowItem*>(Item), DRow - 1);
    FRows->Delete(DRow - 1, true, ExFlag);
    RecalcScrollRanges();
    // A current row at or below the deleted one goes to DRow, where the following row, if there
    // was one, now stands.
    if (RowCountR() > 0 && FCurrent.Y >= DRow)
        MoveCurrentCell(FCurrent.X, DRow, true);
    const int N = RowCountR();
    // N + 1 is the count before the deletion: going from 10 rows to 9 tests 10, where the numbers
    // lose a digit.
    if (N == 0 || ObjectGridIsPowerOfTen(N + 1)) {
        FFixedColDigits = 0;
        UpdateGrid();
    } else {
        InvalidateRowsFrom(DRow);
    }
}

void TObjectGrid::DeleteRow(TGridRowItem* Ob, bool ExFlag)
{
    if (!FRows)
        return;
    // For an object that is not in the list, IndexOf gives -1 and the row becomes 0, which the
    // range check in the other overload turns away.
    DeleteRow(FRows->IndexOf(Ob) + 1, ExFlag);
}

void TObjectGrid::DeleteSelection(bool ExFlag)
{
    if (!FRows)
        return;
    if (!FMultiSelectMode) {
        DeleteRow(FCurrent.Y, ExFlag);
        return;
    }
    const int N = int(FSelectedRows.size());
    if (N == 0)
        return;
    HideEditor();
    BeginUpdate();
    const int First = FSelectedRows.front();
    // Works on a copy, in case deleting changes the selection, and from the last row up, so that
    // the remaining indices stay valid. For rows 2 and 5, index 4 goes first and then index 1.
    const std::vector<int> Rows = FSelectedRows;
    for (auto It = Rows.rbegin(); It != Rows.rend(); ++It)
        if (FRows->IndexInRange(*It - 1))
            FRows->Delete(*It - 1, true, ExFlag);
    FSelectedRows.clear();
    RecalcScrollRanges();
    const int Count = RowCountR();
    if (Count == 0) {
        FFixedColDigits = 0;
        UpdateGrid();
    } else {
        MoveCurrentCell(FCurrent.X, std::min(First, RowCountD() - 1), true);
        // Count + N is the count before the deletion. Taking 3 of 12 rows leaves 9, so the numbers
        // shrink from two digits to one and the whole grid is updated.
        if (ObjectGridDigitCount(Count + N) == ObjectGridDigitCount(Count)) {
            InvalidateRowsFrom(std::min(First, RowCountD() - 1));
        } else {
            FFixedColDigits = 0;
            UpdateGrid();
        }
    }
    EndUpdate();
}

void TObjectGrid::MoveRows(int MoveFromD, int MoveToD, bool Copy)
{
    if (!FRows)
        return;
    HideEditor();
    FRows->MoveItem(MoveFromD - 1, MoveToD - 1, Copy);
    if (FCurrent.Y == MoveFromD)
        MoveCurrentCell(FCurrent.X, MoveToD, true);
    else if (FCurrent.Y == MoveToD)
        MoveCurrentCell(FCurrent.X, MoveFromD, true);
    FRows->SetVirtualListOrder();
    ItemMoved(MoveFromD - 1, MoveToD - 1);
    InvalidateRange(MoveFromD, MoveToD);
    ShowEditor();
}

void TObjectGrid::MoveSelectedRowsTo(int ToRowD, bool Copy)
{
    if (!FRows)
        return;
    HideEditor();
    if (OnSaveForUndo)
        OnSaveForUndo(this, Copy ? gudCopy : gudMove, nullptr, nullptr, QString(),
                      QStringLiteral("To ") + QString::number(ToRowD));
    if (!FMultiSelectMode) {
        MoveRows(FCurrent.Y, ToRowD, Copy);
        return;
    }
    if (FSelectedRows.empty())
        return;
    BeginUpdate();
    const int From = std::min(FSelectedRows.front(), ToRowD);
    const int To = std::max(FSelectedRows.back(), ToRowD);
    const QList<TGridRowItem*> Objects = SelectedObjects();
    QList<TGridItem*> Collected;
    int Target = ToRowD - 1;
    for (int I = 0; I < Objects.size(); ++I) {
        // Looked up again on each turn, because the earlier moves have shifted the rows.
        const int Index = FRows->IndexOf(Objects[I]);
        if (Index < 0)
            continue;
        FRows->MoveItem(Index, std::min(Target, FRows->Count() - (Copy ? 0 : 1)), Copy);
        if (FRows->IndexInRange(Target))
            Collected.append(FRows->GetItem(Target));
        // A next row that lies before the target closes up the list when it is taken out, so the
        // target must stay. Moving A and B of A to F to index 4 gives B C D E A F, then C D E A B
        // F. Rows coming from behind need the target to step on: E and F moved to index 1 go to 1
        // and 2.
        const bool NextBefore = !Copy && I + 1 < Objects.size() && FRows->IndexOf(Objects[I + 1]) <= Target;
        if (!NextBefore)
            ++Target;
    }
    if (!Collected.isEmpty()) {
        // The current cell goes to the first moved row before the selection is rebuilt, so that
        // the move has no say in the final selection.
        MoveCurrentCell(FCurrent.X, FRows->IndexOf(Collected.first()) + 1, true);
        ClearSelection(false);
        for (TGridItem* Item : Collected)
            AddToSelection(FRows->IndexOf(Item) + 1);
    }
    FRows->SetVirtualListOrder();
    InvalidateRange(From, To + int(Copy ? Collected.size() : 0));
    EndUpdate();
}

void TObjectGrid::MoveSelectedRowsUp(int MoveBy)
{
    int D = FCurrent.Y;
    if (FMultiSelectMode) {
        if (FSelectedRows.empty())
            return;
        D = FSelectedRows.front();
    }
    // Counted from the first selected row, as the downward move is from the last. Rows 3 and 5
    // moved up by 1 go to row 2; a target of 0 would be the header, so nothing happens.
    if (D - MoveBy > 0)
        MoveSelectedRowsTo(D - MoveBy, false);
}

void TObjectGrid::MoveSelectedRowsDown(int MoveBy)
{
    int D = FCurrent.Y;
    if (FMultiSelectMode) {
        if (FSelectedRows.empty())
            return;
        D = FSelectedRows.back();
    }
    if (D + MoveBy < RowCountD())
        MoveSelectedRowsTo(D + MoveBy, false);
}

void TObjectGrid::MoveColumn(int FromD, int ToD)
{
    if (FromD == ToD || !FColumns)
        return;
    const int FromR = ColumnDToR(FromD);
    const int ToR = ColumnDToR(ToD);
    if (FromR < 0 || ToR < 0)
        return;
    HideEditor();
    FColumns->MoveItem(FromR, ToR, false);
    // The current cell stays with its column. Moving column 2 to 5 shifts columns 3 to 5 one to
    // the left, so a current column 4 becomes 3; a move to the left shifts them the other way.
    if (FCurrent.X == FromD)
        FCurrent.X = ToD;
    else if (FCurrent.X >= std::min(FromD, ToD) && FCurrent.X <= std::max(FromD, ToD))
        FCurrent.X += FromD > ToD ? 1 : -1;
    viewport()->update();
    if (OnColumnMoved)
        OnColumnMoved(this, FromD, ToD);
    RecalcScrollRanges();
    ShowEditor();
}

void TObjectGrid::DragDrop(TObjectGrid* Source, int X, int Y, Qt::KeyboardModifiers Modifiers)
{
    const bool Copy = Modifiers & Qt::ControlModifier;
    if (!FRows) {
        if (OnDragDrop)
            OnDragDrop(this, Source);
        return;
    }
    FMoveTimer.stop();
    FLineDrawn = false;
    if (Source)
        Source->FGridState = gsNormal;
    viewport()->unsetCursor();
    if (Source == this && FMoveIndex == FMovePos)
        return;
    // Brings the drop point to a real row: the header counts as row 1, and a point outside the
    // rows as the last one. In an empty grid the target is 1.
    int Target = MouseCoord(X, Y).Y;
    if (Target == 0)
        Target = 1;
    if (Target < 0 || Target > RowCountD() - 1)
        Target = std::max(1, RowCountD() - 1);
    if (Source && Source != this) {
        const QList<TGridRowItem*> Dragged = Source->SelectedObjects();
        QList<TGridItem*> Added;
        QList<TGridRowItem*> Taken;
        if (!OnCheckDrop || OnCheckDrop(this, Dragged)) {
            if (OnSaveForUndo)
                OnSaveForUndo(this, Copy ? gudCopy : gudMoveFromGrid, nullptr, nullptr, QString(), QString());
            // After the target row, in the order they were selected.
            int Index = Target;
            for (TGridRowItem* Ob : Dragged) {
                // Target counts from 1 and Index from 0, so the same number means the place after
                // the target row. A drop on row 3 inserts at 3, 4 and on; past the end, -1
                // appends.
                TGridItem* New = FRows->Add(nullptr, Index < FRows->Count() ? Index : -1);
                if (New)
                    ++Index;
                if (!New)
                    continue;
                // The new row takes its content from the dragged one, so a move is a copy here
                // followed by a deletion in the source.
                New->Assign(Ob);
                FRows->ForceUpdate();
                Added.append(New);
                Taken.append(Ob);
            }
            if (!Copy) {
                // Only what this list took is removed from the source, each
                // object from the list that owns it; a view that shows it lets
                // it go first.
                TGridList* SourceRows = Source->Rows();
                for (auto It = Taken.rbegin(); It != Taken.rend(); ++It) {
                    TGridRowItem* Ob = *It;
                    // The owner is read while the object certainly still exists. A source list
                    // that does not own the object drops it first, with false; the owner's Delete
                    // with true comes last, and Ob is not used after it.
                    TGridList* Owner = Ob->ParentContainer();
                    if (SourceRows && SourceRows != Owner && SourceRows->IndexOf(Ob) >= 0)
                        SourceRows->Delete(Ob, false);
                    if (Owner && Owner->IndexOf(Ob) >= 0)
                        Owner->Delete(Ob, true);
                    else if (SourceRows && SourceRows->IndexOf(Ob) >= 0)
                        SourceRows->Delete(Ob, true);
                }
                if (Source->RowCountR() > 0) {
                    Source->FSelectedRows.clear();
                    Source->MoveCurrentCell(Source->FCurrent.X, std::min(Source->FCurrent.Y, Source->RowCountR()),
                                            false);
                } else {
                    Source->ClearSelection(true);
                }
            }
        }
        Source->UpdateGrid();
        if (!Added.isEmpty()) {
            MoveCurrentCell(FCurrent.X, FRows->IndexOf(Added.first()) + 1, false);
            for (int I = 1; I < Added.size(); ++I)
                AddToSelection(FRows->IndexOf(Added[I]) + 1);
        }
    } else if (Source == this) {
        // For a copy dragged downwards the target is one row further, so that the copies land
        // after the row dropped on: from row 2 to row 6 they go in at 7.
        if (Copy && FMoveIndex < FMovePos)
            MoveSelectedRowsTo(Target + 1, true);
        else
            MoveSelectedRowsTo(Target, Copy);
    }
    UpdateGrid();
    if (!FMultiSelectMode)
        ShowEditor();
    if (OnDragDrop)
        OnDragDrop(this, Source);
}

// --- Clipboard -------------------------------------------------------------------

void TObjectGrid::CopyText()
{
    if (FEditCtrl == FGridEdit)
        FGridEdit->copy();
}

void TObjectGrid::CutText()
{
    if (FEditCtrl == FGridEdit)
        FGridEdit->cut();
}

void TObjectGrid::PasteText()
{
    if (FEditCtrl)
        FGridEdit->PasteFromClipboardEx();
}

bool TObjectGrid::CanPasteText()
{
    return IsActiveControl() && FEditCtrl && FEditControl == edNormal;
}

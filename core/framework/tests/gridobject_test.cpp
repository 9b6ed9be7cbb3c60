#include "core/framework/gridlist.h"
#include "core/framework/gridobject.h"
#include "core/framework/gridroutines.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A row whose cell texts the test sets.
class TTextRow : public TGridRowItem
{
public:
    using TGridRowItem::TGridRowItem;
    QString Text;
    QString DataString(int, bool IsActive, bool Raw) override
    {
        return IsActive ? QStringLiteral("active ") + Text : Raw ? QStringLiteral("raw ") + Text : Text;
    }
};

// Named classes, for the owner lookup.
class TOwnerA : public TGridItem
{
public:
    using TGridItem::TGridItem;
    static const TkrClassInfo& StaticClass() { return kr::ClassInfoFor<TOwnerA, TGridItem>("TOwnerA"); }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
};

class TOwnerB : public TOwnerA
{
public:
    using TOwnerA::TOwnerA;
    static const TkrClassInfo& StaticClass() { return kr::ClassInfoFor<TOwnerB, TOwnerA>("TOwnerB"); }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
};

} // namespace

TEST(ObjectTree, FindOwnerWalksPastListsToTheExactClass)
{
    TOwnerA Top(nullptr);
    TGridList List(&Top, true);
    auto* Middle = List.Append(std::make_unique<TOwnerB>(nullptr));
    TGridItem Leaf(Middle);

    EXPECT_EQ(Leaf.FindOwner(u"TGridItem"), &Leaf);   // its own class
    EXPECT_EQ(Leaf.FindOwner(u"TOwnerB"), Middle);
    EXPECT_EQ(Leaf.FindOwner(u"townera"), &Top);      // ancestors ignore case, the list is skipped
    EXPECT_EQ(Middle->FindOwner(u"TOwnerA"), &Top);   // a base class name never matches
    EXPECT_EQ(Leaf.FindOwner(u"TGridList"), nullptr); // lists are never the result
    EXPECT_EQ(Leaf.FindOwner(u"TNone"), nullptr);
    // A name is the whole class name: no prefix, no longer name, and the
    // object's own class in its own case only.
    EXPECT_EQ(Leaf.FindOwner(u"TOwner"), nullptr);
    EXPECT_EQ(Leaf.FindOwner(u"TOwnerAB"), nullptr);
    EXPECT_EQ(Leaf.FindOwner(u"TGridIte"), nullptr);
    EXPECT_EQ(Leaf.FindOwner(u"tgriditem"), nullptr);
    EXPECT_EQ(Leaf.FindOwner(u"TOwner\u00C4"), nullptr);
    EXPECT_EQ(Leaf.FindOwner(u""), nullptr);
    EXPECT_EQ(Leaf.ParentContainer(), &List);
    EXPECT_EQ(Leaf.ParentObject(), Middle);
}

TEST(ObjectTree, PositionsOutsideAndInsideAList)
{
    TGridItem Loose(nullptr);
    EXPECT_EQ(Loose.ListIndex(), -1);
    EXPECT_EQ(Loose.ListIndexStr(), QString());
    EXPECT_EQ(Loose.UserIndex(), 0);
    EXPECT_EQ(Loose.UserIndexStr(), QString());
    EXPECT_EQ(Loose.NextSibling(), nullptr);
    EXPECT_EQ(Loose.FirstSibling(), nullptr);
    EXPECT_EQ(Loose.ParentCount(), 0);

    TGridList Outer(nullptr, true);
    auto* Holder = Outer.Append(std::make_unique<TGridItem>(nullptr));
    TGridList Inner(Holder, true);
    EXPECT_EQ(Inner.ParentCount(), 2);
    auto* A = Inner.Append(std::make_unique<TGridItem>(nullptr));
    auto* B = Inner.Append(std::make_unique<TGridItem>(nullptr));
    EXPECT_EQ(B->ListIndex(), 1);
    EXPECT_EQ(B->UserIndexStr(), QStringLiteral("2"));
    EXPECT_EQ(A->NextSibling(), B);
    EXPECT_EQ(B->PreviousSibling(), A);
    EXPECT_EQ(B->FirstSibling(), A);
    EXPECT_EQ(A->LastSibling(), B);
}

TEST(GridRow, ZeroBlanking)
{
    struct Case
    {
        const char16_t* Text;
        bool Blanked;
    };
    const Case Cases[] = {{u"0", true},      {u"0.00", true},      {u"\u00A30.00", true},
                          {u"0:00", true},   {u"0.00 (0.00)", true}, {u"0.0", false},
                          {u"00", false},    {u"0.00 (1.00)", false}, {u"12", false}};
    for (const Case& C : Cases) {
        TTextRow Row(nullptr);
        Row.Text = QString::fromUtf16(C.Text);
        EXPECT_EQ(Row.DataStringZB(3, false, false, true).isEmpty(), C.Blanked) << Row.Text.toStdString();
        EXPECT_EQ(Row.DataStringZB(3, false, false, false), Row.Text);
    }
}

TEST(GridRow, CellCacheAndRowHeight)
{
    TTextRow Row(nullptr);
    QString Value;
    EXPECT_FALSE(Row.GetDataInternal(5, Value, false, false));
    EXPECT_TRUE(Value.isEmpty());

    const int Grid = 0;
    const int OtherGrid = 0;
    Row.Text = QStringLiteral("a");
    Row.SaveDataInternal(5, {3, 7}, false);
    Row.SetRowHeightCache(24, &Grid);
    Row.SaveDataInternal(5, {}, false); // same display text: height kept
    EXPECT_EQ(Row.GetRowHeightCache(&Grid), 24);
    EXPECT_TRUE(Row.GetDataInternal(5, Value, true, false));
    EXPECT_EQ(Value, QStringLiteral("active a"));
    EXPECT_TRUE(Row.GetDataInternal(5, Value, false, true));
    EXPECT_EQ(Value, QStringLiteral("raw a"));

    Row.Text = QStringLiteral("b");
    Row.SaveDataInternal(5, {}, false); // changed text: height reset
    EXPECT_EQ(Row.GetRowHeightCache(&Grid), 0);

    Row.SaveDataInternal(6, {1}, false);
    Row.SetRowHeightCache(24, &Grid);
    Row.ClearDataInternal(-1);
    EXPECT_FALSE(Row.GetDataInternal(5, Value, false, false));
    EXPECT_EQ(Value, QStringLiteral("b")); // texts kept, marked stale
    EXPECT_FALSE(Row.GetDataInternal(6, Value, false, false));
    EXPECT_EQ(Row.GetRowHeightCache(&Grid), -24);
    EXPECT_EQ(Row.GetRowHeightCache(&OtherGrid), 0);
    TSpellingIntArray Words;
    Row.GetMisSpelledWordsIndexArray(6, Words);
    EXPECT_EQ(Words, TSpellingIntArray({1}));
}

TEST(GridRoutines, PilcrowsAndWords)
{
    const QString Lines = QStringLiteral("a\r\nb\r\nc");
    EXPECT_EQ(PilcrowFromLineBreaks(Lines, true), QStringLiteral("a \u00B6 b \u00B6 c"));
    EXPECT_EQ(PilcrowFromLineBreaks(Lines, false), QStringLiteral("a \u00B6 b\r\nc"));
    EXPECT_EQ(LineBreaksFromPilcrow(PilcrowFromLineBreaks(Lines, true), true), Lines);

    QString Word, Space;
    int Pos = 1;
    EXPECT_FALSE(NextWord(QStringLiteral("ab cd"), Pos, Word, Space));
    EXPECT_EQ(Word, QStringLiteral("ab"));
    EXPECT_EQ(Space, QStringLiteral(" "));
    EXPECT_EQ(Pos, 4);
    EXPECT_FALSE(NextWord(QStringLiteral("ab cd"), Pos, Word, Space));
    EXPECT_EQ(Word, QStringLiteral("cd"));
    EXPECT_EQ(Space, QString());
    EXPECT_EQ(Pos, -1);

    Pos = 1;
    EXPECT_TRUE(NextWord(QStringLiteral("ab\r\ncd"), Pos, Word, Space));
    EXPECT_EQ(Word, QStringLiteral("ab"));
    EXPECT_EQ(Space, QStringLiteral("\n"));
    EXPECT_EQ(Pos, 5);

    Pos = 3;
    EXPECT_FALSE(NextWord(QString(), Pos, Word, Space));
    EXPECT_EQ(Pos, -1);
}

TEST(GridRoutines, BlendAndIndexChecks)
{
    EXPECT_EQ(BlendColour(0x000000, 0xFFFFFF, 4, 1), 0x404040u);
    EXPECT_EQ(BlendColour(0x000000, 0xFFFFFF, 4, 9), 0xFFFFFFu);
    EXPECT_EQ(BlendColour(0x102030, 0xFFFFFF, 4, 0), 0x102030u);
    EXPECT_EQ(BlendColour(0xFFFFFF, 0x000000, 4, 1), 0xC0C0C0u); // ceiling towards plus infinity
    EXPECT_FALSE(GridListIndexValid(nullptr, 0));
    const std::vector<int> Three{1, 2, 3};
    EXPECT_FALSE(ListIndexValid(&Three, -1));
    EXPECT_TRUE(ListIndexValid(&Three, 2));
    const QStringList Strings{QStringLiteral("x")};
    EXPECT_FALSE(StringsIndexValid(nullptr, 0));
    EXPECT_TRUE(StringsIndexValid(&Strings, 0));
    EXPECT_EQ(RectWidth(TRect{10, 0, 19, 5}), 10);
}

TEST(GridList, SortArrayClicks)
{
    TGridList List(nullptr, true);
    List.AddToSortArray(4, false);
    EXPECT_EQ(List.SortArray(), TSortArray({4, 0}));
    List.AddToSortArray(4, false);
    EXPECT_EQ(List.SortArray(), TSortArray({4, 1}));
    List.AddToSortArray(7, true);
    EXPECT_EQ(List.SortArray(), TSortArray({4, 1, 7, 0}));
    List.AddToSortArray(9, false);
    EXPECT_EQ(List.SortArray(), TSortArray({9, 0}));
}

TEST(GridList, MovesSwapsAndSortsKeepTheCurrentItem)
{
    TGridList List(nullptr, true);
    std::vector<TGridItem*> Items;
    for (int i = 0; i < 4; ++i)
        Items.push_back(List.Append(std::make_unique<TGridItem>(nullptr)));
    List.SetCurrentItemIndex(1);
    List.MoveItem(3, 0, false);
    EXPECT_EQ(List.CurrentItemIndex(), 2);
    EXPECT_EQ(List.CurrentItem(), Items[1]);
    EXPECT_EQ(List.GetItem(0), Items[3]);

    List.SwapItems(2, 0);
    EXPECT_EQ(List.CurrentItemIndex(), 0);

    // Sort by the creation dates we give: 0, 1, 2, 3 -> 3, 2, 1, 0.
    for (int i = 0; i < 4; ++i)
        Items[static_cast<size_t>(i)]->SetCreationDate(i);
    List.Sort([](TGridItem* A, TGridItem* B) { return A->CreationDate() < B->CreationDate() ? 1 : A->CreationDate() > B->CreationDate() ? -1 : 0; }, true);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(List.GetItem(i), Items[static_cast<size_t>(3 - i)]);
    EXPECT_EQ(Items[1]->PreSortOrder(), 0); // Items[1] stood first before the sort
    EXPECT_EQ(List.CurrentItem(), Items[1]);
}

// Only the rows used most recently keep their texts; the one used longest
// ago loses them first, a use moves a row to the front again, and a row
// freed with its texts leaves the others' as they were.
TEST(GridRow, CachedTextsAreKeptForTheRowsUsedMostRecently)
{
    const int Before = TGridRowItem::SetCachedRowLimit(3);
    std::vector<std::unique_ptr<TTextRow>> Rows;
    for (int i = 0; i < 5; ++i) {
        Rows.push_back(std::make_unique<TTextRow>(nullptr));
        Rows.back()->Text = QString::number(i);
    }
    const int Already = TGridRowItem::CachedRowCount();
    ASSERT_LE(Already, 3);
    QString Value;
    for (int i = 0; i < 3; ++i)
        Rows[size_t(i)]->SaveDataInternal(5, {}, false);
    EXPECT_EQ(TGridRowItem::CachedRowCount(), 3);
    // Row 0 read again: row 1 is now the one used longest ago.
    EXPECT_TRUE(Rows[0]->GetDataInternal(5, Value, false, false));
    Rows[3]->SaveDataInternal(5, {}, false);
    EXPECT_EQ(TGridRowItem::CachedRowCount(), 3);
    EXPECT_FALSE(Rows[1]->HasDataInternal());
    EXPECT_FALSE(Rows[1]->GetDataInternal(5, Value, false, false));
    EXPECT_TRUE(Value.isEmpty());
    for (int i : {0, 2, 3}) {
        EXPECT_TRUE(Rows[size_t(i)]->GetDataInternal(5, Value, false, true)) << i;
        EXPECT_EQ(Value, QStringLiteral("raw %1").arg(i));
    }

    // A row given its texts again after losing them shows them as before.
    Rows[1]->SaveDataInternal(5, {}, false);
    EXPECT_TRUE(Rows[1]->GetDataInternal(5, Value, true, false));
    EXPECT_EQ(Value, QStringLiteral("active 1"));

    Rows[2].reset();
    EXPECT_EQ(TGridRowItem::CachedRowCount(), 2);
    Rows[4]->SaveDataInternal(5, {}, false);
    EXPECT_EQ(TGridRowItem::CachedRowCount(), 3);
    for (int i : {1, 3, 4})
        EXPECT_TRUE(Rows[size_t(i)]->GetDataInternal(5, Value, false, false)) << i;

    // A lower limit drops the oldest at once.
    TGridRowItem::SetCachedRowLimit(1);
    EXPECT_EQ(TGridRowItem::CachedRowCount(), 1);
    EXPECT_TRUE(Rows[4]->HasDataInternal());
    TGridRowItem::SetCachedRowLimit(Before);
}

// A list that does not own its items refuses one it holds already however
// long it is and takes it again once deleted or cleared; positions stay
// right through deletes, inserts and moves.
// Clearing a list that does not own its items never reads them, even those
// already freed by their owner; one that owns them frees each once.
TEST(GridList, ClearingReadsOnlyTheItemsItFrees)
{
    TGridList Owning(nullptr, true);
    TGridList Pointers(nullptr, false);
    {
        std::vector<std::unique_ptr<TGridItem>> Elsewhere;
        for (int i = 0; i < 8; ++i) {
            Elsewhere.push_back(std::make_unique<TGridItem>(nullptr));
            Pointers.Add(Elsewhere.back().get(), -1);
            Pointers.Add(Owning.Append(std::make_unique<TGridItem>(nullptr)), -1);
        }
    }
    ASSERT_EQ(Pointers.Count(), 16);
    Pointers.Clear();
    EXPECT_EQ(Pointers.Count(), 0);
    Owning.Clear();
    EXPECT_EQ(Owning.Count(), 0);
}

TEST(GridList, LongListsRefuseItemsTheyHoldWithoutLosingTheirPlaces)
{
    std::vector<std::unique_ptr<TGridItem>> Owned;
    for (int i = 0; i < 300; ++i)
        Owned.push_back(std::make_unique<TGridItem>(nullptr));
    TGridList List(nullptr, false);
    for (auto& Item : Owned)
        List.Add(Item.get(), -1);
    ASSERT_EQ(List.Count(), 300);
    EXPECT_EQ(List.CurrentItem(), Owned.back().get());

    for (int i : {0, 150, 299}) {
        List.Add(Owned[size_t(i)].get(), -1);
        EXPECT_EQ(List.Count(), 300) << i;
        EXPECT_EQ(List.IndexOf(Owned[size_t(i)].get()), i);
    }
    List.Delete(Owned[150].get(), false);
    EXPECT_EQ(List.IndexOf(Owned[150].get()), -1);
    List.Add(Owned[150].get(), 0);
    EXPECT_EQ(List.Count(), 300);
    EXPECT_EQ(List.IndexOf(Owned[150].get()), 0);
    EXPECT_EQ(List.CurrentItemIndex(), 0);

    List.SetCurrentItem(Owned[299].get());
    EXPECT_EQ(List.CurrentItemIndex(), 299);
    List.SetCurrentItem(Owned[10].get());
    EXPECT_EQ(List.CurrentItemIndex(), 11); // behind the one put first

    // A list given the same pointers refuses them too.
    TGridList Twice(nullptr, false);
    Twice.AssignPointers(&List);
    Twice.Add(Owned[5].get(), -1);
    EXPECT_EQ(Twice.Count(), 300);

    // The set of members follows a clear: everything may be added again.
    List.Clear();
    List.Add(Owned[7].get(), -1);
    EXPECT_EQ(List.Count(), 1);
    EXPECT_EQ(List.IndexOf(Owned[7].get()), 0);

    // An owning list holds each item once; the current and last are found
    // where they are.
    TGridList Owning(nullptr, true);
    std::vector<TGridItem*> Items;
    for (int i = 0; i < 200; ++i)
        Items.push_back(Owning.Append(std::make_unique<TGridItem>(nullptr)));
    EXPECT_EQ(Owning.CurrentItemIndex(), 199);
    Owning.Add(Items[3], -1);
    EXPECT_EQ(Owning.Count(), 200);
    Owning.SetCurrentItem(Items[100]);
    EXPECT_EQ(Owning.CurrentItemIndex(), 100);
    Owning.MoveItem(100, 0, false);
    EXPECT_EQ(Owning.IndexOf(Items[100]), 0);
    EXPECT_EQ(Owning.IndexOf(Items[101]), 101);
    EXPECT_EQ(Owning.IndexOf(Items[0]), 1);
}

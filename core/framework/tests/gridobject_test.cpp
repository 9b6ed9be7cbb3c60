#include "core/framework/gridlist.h"
#include "core/framework/gridobject.h"
#include "core/framework/gridroutines.h"

#include <gtest/gtest.h>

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

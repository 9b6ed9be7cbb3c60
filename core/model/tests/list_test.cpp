// Lists of data objects: placement, display order, moves and swaps, errors,
// exported positions, and the data-type table.

#include "core/framework/krexceptions.h"
#include "core/framework/krlist.h"
#include "core/framework/objectlocation.h"
#include "core/model/modelclasses.h"
#include "core/model/notes.h"
#include "core/model/work.h"
#include "tests/support/recordingui.h"

#include <gtest/gtest.h>

namespace {

// Stand-ins for work-item classes of later folders, under their names so
// that lists of their data types make them.
class TTestRoutine : public TKRWork
{
public:
    using TKRWork::TKRWork;
    static const TkrClassInfo& StaticClass() { return kr::ClassInfoFor<TTestRoutine, TKRWork>("TRoutine"); }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
};

class TTestAttendance : public TKRWork
{
public:
    using TKRWork::TKRWork;
    static const TkrClassInfo& StaticClass()
    {
        return kr::ClassInfoFor<TTestAttendance, TKRWork>("TAttendance");
    }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
};

class Lists : public ::testing::Test
{
protected:
    // Runs before every test of the fixture, so the same classes are registered many times over in
    // one run.
    void SetUp() override
    {
        RegisterModelClasses();
        kr::RegisterClass(TTestRoutine::StaticClass());
        kr::RegisterClass(TTestAttendance::StaticClass());
    }

    // A list of the type with items named A, B, C ... in their descriptions.
    static std::vector<TKRWork*> Fill(TkrList& List, int Count)
    {
        // The returned pointers stay in creation order whatever the list does later, so Items[2]
        // is the item named C even after moves. They become invalid once the list frees the items.
        // The cast is not checked, so the list's data type must be one that makes TKRWork objects.
        std::vector<TKRWork*> Items;
        for (int i = 0; i < Count; ++i) {
            auto* Item = dynamic_cast<TKRWork*>(List.Add(nullptr, -1));
            Item->SetDescription(QString(QChar('A' + i)));
            Items.push_back(Item);
        }
        return Items;
    }

    // Reads by display position through ItemAt, where StoreOrder reads by stored position through
    // GetItem. The two differ only where a list keeps display indexes, which is why tests of such
    // lists compare both.
    static QString DisplayOrder(TkrList& List)
    {
        QString Order;
        for (int i = 0; i < List.Count(); ++i)
            Order += static_cast<TKRWork*>(List.ItemAt(i))->Description();
        return Order;
    }

    static QString StoreOrder(TkrList& List)
    {
        QString Order;
        for (int i = 0; i < List.Count(); ++i)
            Order += static_cast<TKRWork*>(List.GetItem(i))->Description();
        return Order;
    }
};

} // namespace

TEST_F(Lists, DataTypeTableGivesClassNameAndBehaviour)
{
    TkrDataList PartRates(nullptr, dtPartRates, true);
    TkrDataList Rates(nullptr, dtRates, true);
    // Two data types may share one list name, so the name alone does not identify the type.
    EXPECT_EQ(PartRates.ListName(), QStringLiteral("Rates"));
    EXPECT_EQ(Rates.ListName(), QStringLiteral("Rates"));
    TkrDataList NoClass(nullptr, dtBillPartyLongRLOs, true);
    EXPECT_EQ(NoClass.ListName(), QString());
    EXPECT_EQ(NoClass.DataType(), nullptr);
    TkrDataList WithClass(nullptr, dtPartyWorkLongRLOs, true);
    EXPECT_EQ(WithClass.ListName(), QStringLiteral("Party Routine Letters Out"));
    // Compares addresses: the list finds the very class info that SetUp registered under the name
    // TAttendance.
    EXPECT_EQ(WithClass.DataType(), &TTestAttendance::StaticClass());
    TkrDataList Notes(nullptr, dtNotes, true);
    EXPECT_EQ(Notes.ListName(), QStringLiteral("Notes"));
    EXPECT_EQ(Notes.ElementName(), QStringLiteral("Notes"));
    EXPECT_EQ(TkrDataList(nullptr, dtFeeEarners, true).ElementName(), QStringLiteral("Fee_Earners"));
    EXPECT_TRUE(TkrDataList(nullptr, dtWorkAssignments, true).NoReorder());
    EXPECT_TRUE(TkrDataList(nullptr, dtCounselAssignments, true).NoReorder());
    EXPECT_FALSE(Notes.NoReorder());
    EXPECT_EQ(kr::DataTypeListName(dtClaim1Ass), QStringLiteral("Claim1 Assessed Items"));
    EXPECT_EQ(kr::DataTypeListName(dtBillPartyDisbs), QStringLiteral("Bill PArty Disbursements"));
}

TEST_F(Lists, AddCreatesMakesCurrentAndGivesAnID)
{
    TRecordingUI Hub;
    TkrDataList List(nullptr, dtTWAtts, true);
    // The setup function is registered per data type, not per list, and runs on each new item of
    // that type. It is taken away again right after the Add, or later tests using dtTWAtts would
    // also get items tagged 3.
    kr::RegisterNewItemSetup(dtTWAtts, [](TkrList&, TkrObj& Item) { static_cast<TKRWork&>(Item).SetTag(3); });
    TGridItem* Item = List.Add(nullptr, -1);
    kr::RegisterNewItemSetup(dtTWAtts, nullptr);
    ASSERT_NE(Item, nullptr);
    EXPECT_EQ(Item->ClassName(), QStringLiteral("TAttendance"));
    EXPECT_EQ(List.Ob(), Item);
    EXPECT_EQ(List.CurrentItem(), Item);
    EXPECT_EQ(static_cast<TKRWork*>(Item)->Tag(), 3);
    EXPECT_NE(static_cast<TkrObj*>(Item)->krID(), 0u);
    EXPECT_EQ(Hub.Calls.first(), QStringLiteral("StopCalcThread"));

    // Not while a file loads.
    Hub.SetLoadingFile(true);
    // The item is still created and added, but keeps the ID 0 instead of being given one.
    auto* Loaded = static_cast<TkrObj*>(List.Add(nullptr, -1));
    EXPECT_EQ(Loaded->krID(), 0u);
    Hub.SetLoadingFile(false);

    // An object of another class is handed back, not added.
    auto Note = std::make_unique<TkrNoteItem>(nullptr);
    // Getting the same pointer back does not mean it was taken. The count stays at 2, for Item and
    // Loaded, and the parent stays null, so the unique_ptr remains the owner.
    EXPECT_EQ(List.Add(Note.get(), -1), Note.get());
    EXPECT_EQ(List.Count(), 2);
    EXPECT_EQ(Note->Parent(), nullptr);
    // A refused Add also clears the list's Ob, which pointed at the new item after the first Add.
    EXPECT_EQ(List.Ob(), nullptr);
    EXPECT_EQ(List.Add(Item, -1), Item); // never held twice
    EXPECT_EQ(List.Count(), 2);

    // Part lists are not made current ... and parties and parts reload.
    TkrDataList PartAtts(nullptr, dtPartAtts, true);
    PartAtts.Add(nullptr, -1);
    EXPECT_EQ(PartAtts.CurrentItemIndex(), -1);
}

TEST_F(Lists, ListWithoutItemClassCreatesNothing)
{
    // A type that never has a class, and one whose class is not built here.
    for (TkrDataType Type : {dtCDFees, dtFeeEarners}) {
        TkrDataList List(nullptr, Type, true);
        EXPECT_EQ(List.Add(nullptr, -1), nullptr);
        // Asking an empty list for its first or last item gives null here and raises no range
        // error.
        EXPECT_EQ(List.ItemAt(0, sltFirst), nullptr);
        EXPECT_EQ(List.ItemAt(0, sltLast), nullptr);
        EXPECT_EQ(List.NewItem(-1), nullptr);
        EXPECT_EQ(List.First(true), nullptr);
        EXPECT_EQ(List.Count(), 0);
        // A local object, so the owning list must not take it: it would be destroyed twice.
        TTestAttendance Other(nullptr);
        EXPECT_EQ(List.Add(&Other, -1), &Other); // accepts no data object
        EXPECT_EQ(List.Count(), 0);
    }
}

TEST_F(Lists, NoReorderListShowsItemsByDisplayIndex)
{
    TkrDataList List(nullptr, dtPartyWorkROutines, true);
    std::vector<TKRWork*> Items = Fill(List, 3);
    auto D = std::make_unique<TTestRoutine>(nullptr);
    D->SetDescription(QStringLiteral("D"));
    // D is stored last but given display index 1, which pushes B and C from 1 and 2 to 2 and 3.
    // The list takes ownership, and DRaw is kept only to name the item until it is deleted.
    TTestRoutine* DRaw = List.Append(std::move(D), 1);
    EXPECT_EQ(StoreOrder(List), QStringLiteral("ABCD"));
    EXPECT_EQ(DisplayOrder(List), QStringLiteral("ADBC"));
    EXPECT_EQ(List.ItemAt(1), DRaw);
    // Positions, Next and Last all follow the display: D is at 1 although stored at 3, it comes
    // after A, and the last item is C.
    EXPECT_EQ(List.RealPosition(DRaw), 1);
    EXPECT_EQ(List.Next(Items[0]), DRaw);
    EXPECT_EQ(List.Last(), Items[2]);

    // Frees D, so DRaw must not be used after this line.
    List.Delete(DRaw, true);
    EXPECT_EQ(DisplayOrder(List), QStringLiteral("ABC"));

    // A goes from the first place to the third and the others close up, giving BCA; the next move
    // undoes it. The swap then exchanges A and C. Only display indexes change in all three, so the
    // stored order is still ABC.
    List.MoveItem(0, 2, false);
    EXPECT_EQ(DisplayOrder(List), QStringLiteral("BCA"));
    List.MoveItem(2, 0, false);
    EXPECT_EQ(DisplayOrder(List), QStringLiteral("ABC"));
    List.SwapItems(0, 2);
    EXPECT_EQ(DisplayOrder(List), QStringLiteral("CBA"));
    EXPECT_EQ(StoreOrder(List), QStringLiteral("ABC"));

    // A copy takes its own place, the others keep theirs.
    List.MoveItem(0, 1, true);
    // The copy of C is shown at 1 and stored at the end, so the store now reads ABCC.
    EXPECT_EQ(DisplayOrder(List), QStringLiteral("CCBA"));
    QList<int> Indexes;
    for (int i = 0; i < List.Count(); ++i)
        Indexes << static_cast<TkrObj*>(List.GetItem(i))->DisplayIndex();
    // The indexes are gathered in stored order, so they are sorted first. The result must be 0 to
    // 3 with no gap and no duplicate, or two items would claim one place.
    std::sort(Indexes.begin(), Indexes.end());
    EXPECT_EQ(Indexes, QList<int>({0, 1, 2, 3}));

    // The comparison calls the first item of any pair the greater, yet the stored order has to
    // stay as it was: sorting does not rearrange the store of a list that keeps display indexes.
    List.Sort([](TGridItem*, TGridItem*) { return 1; }, true);
    EXPECT_EQ(StoreOrder(List), QStringLiteral("ABCC"));
}

TEST_F(Lists, ReorderingListKeepsItsCurrentItemThroughMoves)
{
    TkrDataList List(nullptr, dtTWAtts, true);
    std::vector<TKRWork*> Items = Fill(List, 4);
    List.SetCurrentItemIndex(1);
    // D moves to the front and pushes B, the current item, from 1 to 2. The current index has to
    // follow the item, not stay at the old number.
    List.MoveItem(3, 0, false);
    EXPECT_EQ(StoreOrder(List), QStringLiteral("DABC"));
    EXPECT_EQ(List.CurrentItemIndex(), 2);
    EXPECT_EQ(List.CurrentItem(), Items[1]);

    // Moving by objects: the moved one takes the place of the other.
    List.MoveItem(Items[2], Items[3], false);
    EXPECT_EQ(StoreOrder(List), QStringLiteral("CDAB"));
}

TEST_F(Lists, PositionErrorsCarryTheirDetails)
{
    TkrDataList List(nullptr, dtTWAtts, true);
    Fill(List, 3);
    // Caught by hand because the text of the error is checked too. FAIL ends the test if the swap
    // returns normally.
    try {
        List.SwapItems(0, 5);
        FAIL() << "no error raised";
    } catch (const EkrListRangeError& E) {
        // The details name index 5, the one outside the range, and not the valid 0.
        EXPECT_TRUE(E.Details().startsWith(QStringLiteral("Procedure TkrList.SwapItems, Index: 5, Count: 3, List: ")))
            << E.Details().toStdString();
        EXPECT_TRUE(E.Details().contains(QStringLiteral("Travelling and Waiting Attendances")));
        // A range error repeats its details in the message after a blank line, while the object
        // error below leaves them out.
        EXPECT_EQ(E.Message(), QStringLiteral("Error accessing item in list - the index given is outside "
                                              "the range of the list!\r\n\r\n")
                                   + E.Details());
    }
    // With three items the last place is 2, so a move to 3 is refused. A copy makes the list one
    // longer, so 3 is then a valid place and the count becomes 4.
    EXPECT_THROW(List.MoveItem(0, 3, false), EkrListRangeError);
    EXPECT_NO_THROW(List.MoveItem(0, 3, true)); // a copy may go to the end
    EXPECT_EQ(List.Count(), 4);

    TTestAttendance Stranger(nullptr);
    try {
        List.RealPositionStr(&Stranger);
        FAIL() << "no error raised";
    } catch (const EkrListObjectError& E) {
        EXPECT_TRUE(E.Details().startsWith(
            QStringLiteral("Procedure TkrList.RealPositionStr, Object Class: TAttendance, List type: ")));
        EXPECT_EQ(E.Message(), QStringLiteral("Error accessing item in list - the item is not in the list!"));
    }
    EXPECT_THROW(List.UserPositionStr(&Stranger), EkrListObjectError);
    // One stranger is enough to refuse the swap, even though the other item is in the list.
    EXPECT_THROW(List.SwapItems(&Stranger, List.GetItem(0)), EkrListObjectError);
    EXPECT_EQ(List.Count(), 4);
}

TEST_F(Lists, ExportPositionsSkipExcludedWork)
{
    TkrDataList List(nullptr, dtTWAtts, true);
    std::vector<TKRWork*> Items = Fill(List, 4);
    // With A excluded, B, C and D export as 1, 2 and 3. Export positions count from 1, which
    // leaves 0 to mean that the item is in the list but not exported.
    Items[0]->SetExcluded(true);
    EXPECT_EQ(List.ExportPosition(Items[2]), 2);
    EXPECT_EQ(List.ExportPosition(Items[0]), 0);
    EXPECT_EQ(List.ExportCount(), 3);
    EXPECT_TRUE(List.IsLAstExportingItem(Items[3]));
    EXPECT_FALSE(List.IsLAstExportingItem(Items[2]));
    TTestAttendance Loose(nullptr);
    // An item in no list gives -1, unlike the 0 of an excluded one.
    EXPECT_EQ(Loose.ExportIndex(), -1);
    EXPECT_FALSE(Loose.IsLastExportingItem());
    EXPECT_EQ(Items[3]->ExportIndexStr(), QStringLiteral("3"));

    Items[1]->SetEstimated(true);
    // The second argument limits the question to exporting items. B counts here, but once it is
    // excluded only the call with false still finds it.
    EXPECT_TRUE(List.HasProperty(ptEstimated, true));
    List.ExcludeEstimated();
    EXPECT_TRUE(Items[1]->Excluded());
    EXPECT_FALSE(List.HasProperty(ptEstimated, true)); // excluded items are not exported
    EXPECT_TRUE(List.HasProperty(ptEstimated, false));

    // Both texts are changed in place. Each holds a singular and a plural form in brackets, and
    // the count picks one: C and D are left to export, so 2 gives "are" and "items".
    QString Pre = QStringLiteral("There [is][are] ");
    QString Post = QStringLiteral(" [item][items]");
    EXPECT_EQ(List.TranslateListField(QStringLiteral("COUNT"), Pre, Post, QString()), QStringLiteral("2"));
    EXPECT_EQ(Pre, QStringLiteral("There are "));
    EXPECT_EQ(Post, QStringLiteral(" items"));
    EXPECT_EQ(List.TranslateListField(QStringLiteral("LISTNAME"), Pre, Post, QString()),
              QStringLiteral("Travelling and Waiting Attendances"));
}

TEST_F(Lists, MergeMovesItemsAndLocationTextNamesTheChain)
{
    TkrDataList Target(nullptr, dtTWAtts, true);
    TkrDataList Source(nullptr, dtTWAtts, true);
    Fill(Target, 1);
    std::vector<TKRWork*> Moved = Fill(Source, 2);
    // Target holds its own A, then receives the A and B of Source at its end. The items themselves
    // move, as their new parent shows, and Source is left empty so that no item has two owners.
    Target.Merge(&Source);
    EXPECT_EQ(StoreOrder(Target), QStringLiteral("AAB"));
    EXPECT_EQ(Source.Count(), 0);
    EXPECT_EQ(Moved[1]->Parent(), &Target);

    TTestAttendance Owner(nullptr);
    // IDs are set by hand because the expected text below spells them out.
    Owner.SetkrID(77);
    TkrDataList Inner(&Owner, dtTWAtts, true);
    std::vector<TKRWork*> Items = Fill(Inner, 2);
    Items[1]->SetkrID(1234);
    // The text runs from the item outwards: the item, its list with a position counted from 1,
    // then the list's owner. Items[1] is therefore "Item No: 2". The closing comma and space
    // belong to the result.
    EXPECT_EQ(ObjectLocationText(Items[1]),
              QStringLiteral("ID: 1234, Class Name: TAttendance, Travelling and Waiting Attendances - "
                             "Item No: 2, ID: 77, Class Name: TAttendance, "));
}

TEST_F(Lists, ChangesStopTheTotalsFirstAndPartiesReload)
{
    TRecordingUI Hub;
    TkrDataList Parties(nullptr, dtParties, true);
    kr::RegisterClass(TTestAttendance::StaticClass());
    TkrDataList Atts(nullptr, dtPartyWorkAtts, true);
    Atts.Add(nullptr, -1);
    // An exact comparison: an Add makes these two calls, in this order, and no others. The delete
    // below is checked less strictly, by its first and last calls and one that must occur
    // somewhere.
    EXPECT_EQ(Hub.Calls, QStringList({QStringLiteral("StopCalcThread"), QStringLiteral("RefreshPartyWorkWindows")}));
    Hub.Calls.clear();
    Atts.Delete(0, true);
    EXPECT_EQ(Hub.Calls.first(), QStringLiteral("StopCalcThread"));
    EXPECT_TRUE(Hub.Calls.contains(QStringLiteral("InitialiseObjects")));
    EXPECT_EQ(Hub.Calls.last(), QStringLiteral("RefreshPartyWorkWindows"));
}

// Deleting a run of items at once leaves what deleting each in turn leaves:
// the order of the rest, the current item, the membership count and the
// hub's current object; items the list does not hold are passed over, and a
// long list's membership table forgets what went.
TEST_F(Lists, DeletingARunAtOnceLeavesWhatDeletingEachLeaves)
{
    struct Case
    {
        const char* Name;
        int Count;
        std::vector<int> Gone; // positions asked for, in this order
        // Index made current before anything is deleted.
        int Current;
    };
    // Positions refer to the list before any deletion. Taking 6, 1 and 3 from A to H leaves A, C,
    // E, F, H. In the long list each item still has a description of one character, so the orders
    // can be compared as strings.
    const Case Cases[] = {
        {"the first few", 6, {0, 1, 2}, 4},
        {"the last few, current past the end", 6, {5, 4, 3}, 5},
        {"scattered, asked out of order, one twice", 8, {6, 1, 3, 1}, 2},
        {"every item", 5, {0, 1, 2, 3, 4}, 0},
        {"a long list's middle", 100, {10, 11, 50, 99}, 60},
    };
    for (const Case& Row : Cases) {
        TRecordingUI Hub;
        // Each is the reference, emptied item by item. AtOnce gets the same items and settings but
        // a single DeleteItems call, and must end up the same.
        TkrDataList Each(nullptr, dtTWAtts, true), AtOnce(nullptr, dtTWAtts, true);
        const std::vector<TKRWork*> EachItems = Fill(Each, Row.Count);
        const std::vector<TKRWork*> AtOnceItems = Fill(AtOnce, Row.Count);
        // A long list builds its membership table at the first added item
        // it is asked whether it holds.
        EXPECT_EQ(Each.Add(EachItems[0], -1), EachItems[0]);
        EXPECT_EQ(AtOnce.Add(AtOnceItems[0], -1), AtOnceItems[0]);
        // Set after all the adding, since adding to a list of this type makes the new item
        // current.
        Each.SetCurrentItemIndex(Row.Current);
        AtOnce.SetCurrentItemIndex(Row.Current);
        // Serves as the starting stamp of both lists, which have been through the same steps up to
        // here.
        const uint64_t Stamp0 = AtOnce.MembershipStamp();
        for (int At : Row.Gone)
            Each.Delete(EachItems[size_t(At)], true);
        const uint64_t EachStamps = Each.MembershipStamp() - Stamp0;

        TkrDataList Other(nullptr, dtTWAtts, true);
        // The first item asked for belongs to another list. It must be passed over without being
        // freed, which the count of Other confirms below.
        QList<TGridItem*> Asked{Other.Add(nullptr, -1)};
        for (int At : Row.Gone)
            Asked << AtOnceItems[size_t(At)];
        // Points the hub at an item about to be freed, so that the null expected afterwards shows
        // that the deletion cleared it.
        UI->SetCurrentObject(AtOnceItems[size_t(Row.Gone.front())]);
        Hub.Calls.clear();
        AtOnce.DeleteItems(Asked, true);
        EXPECT_EQ(StoreOrder(AtOnce), StoreOrder(Each)) << Row.Name;
        EXPECT_EQ(AtOnce.CurrentItemIndex(), Each.CurrentItemIndex()) << Row.Name;
        EXPECT_EQ(AtOnce.MembershipStamp() - Stamp0, EachStamps) << Row.Name;
        EXPECT_EQ(UI->CurrentObject(), nullptr) << Row.Name;
        EXPECT_EQ(Other.Count(), 1) << Row.Name;
        EXPECT_EQ(Hub.Calls.first(), QStringLiteral("StopCalcThread")) << Row.Name;
        // Once for the whole run, however many items went.
        EXPECT_EQ(Hub.Calls.count(QStringLiteral("InitialiseObjects")), 1) << Row.Name;
    }

    // Taken out without freeing: the taker owns them and the list (its
    // membership table too) no longer holds them, so they can come back.
    TkrDataList List(nullptr, dtTWAtts, true);
    const std::vector<TKRWork*> Items = Fill(List, 70);
    EXPECT_EQ(List.Add(Items[0], -1), Items[0]);
    // With false the items are only released, so both pointers stay valid and the test must now
    // see to them.
    List.DeleteItems({Items[1], Items[2]}, false);
    EXPECT_EQ(List.Count(), 68);
    EXPECT_EQ(List.IndexOf(Items[1]), -1);
    EXPECT_EQ(List.Add(Items[2], 0), Items[2]);
    EXPECT_EQ(List.IndexOf(Items[2]), 0);
    EXPECT_EQ(List.Count(), 69);
    // Items[2] went back to the list, which frees it again. Items[1] stayed out, so it is freed
    // here.
    delete Items[1];
}

// Emptying a list into another place: each item in order, the list empty
// from the start with the hub told once, the texts of an item freed after
// its copy taken rather than shared, and what an error leaves unhandled
// back in the list in order.
TEST_F(Lists, TakingEachItemHandsThemOverInOrderAndKeepsWhatAnErrorLeft)
{
    TRecordingUI Hub;
    // Makes a handler that copies an item into Into and then notes what description the original
    // has left. It holds references, so both the list and the string list must outlive it. The
    // order matters: reading the text before Assign would not show whether the copy took it.
    const auto CopyInto = [](TkrList& Into, QStringList& Left) {
        return [&Into, &Left](TGridItem& Item) {
            Into.Add(nullptr, -1)->Assign(&Item);
            Left << static_cast<TKRWork&>(Item).Description();
        };
    };
    {
        TkrDataList List(nullptr, dtTWAtts, true), Into(nullptr, dtTWAtts, true);
        const std::vector<TKRWork*> Items = Fill(List, 5);
        List.SetCurrentItemIndex(3);
        UI->SetCurrentObject(Items[2]);
        const uint64_t Stamp = List.MembershipStamp();
        Hub.Calls.clear();
        QStringList Left;
        // The result is the number of items handed over.
        EXPECT_EQ(List.TakeEach(CopyInto(Into, Left)), 5);
        EXPECT_EQ(StoreOrder(Into), QStringLiteral("ABCDE"));
        EXPECT_EQ(Left, QStringList(5, QString())) << "an owned item gives its texts to its copy";
        EXPECT_EQ(List.Count(), 0);
        EXPECT_EQ(List.CurrentItemIndex(), -1);
        // The stamp rises by one for each item that left, although the list is emptied in one
        // call.
        EXPECT_EQ(List.MembershipStamp() - Stamp, 5u);
        EXPECT_EQ(UI->CurrentObject(), nullptr);
        EXPECT_EQ(Hub.Calls.first(), QStringLiteral("StopCalcThread"));
        EXPECT_EQ(Hub.Calls.count(QStringLiteral("InitialiseObjects")), 1);
    }
    {
        // An error at the third item: the first two went, the rest stay in
        // order, whole, and can be taken again.
        TkrDataList List(nullptr, dtTWAtts, true), Into(nullptr, dtTWAtts, true);
        Fill(List, 5);
        QStringList Left;
        int Seen = 0;
        const auto Copy = CopyInto(Into, Left);
        EXPECT_THROW(List.TakeEach([&](TGridItem& Item) {
            // Thrown before the copy, so C is still untouched when the list takes it back. Two
            // items have gone by then, and the second call below has three to handle.
            if (++Seen == 3)
                throw EkrError(QStringLiteral("full"));
            Copy(Item);
        }),
                     EkrError);
        EXPECT_EQ(StoreOrder(Into), QStringLiteral("AB"));
        EXPECT_EQ(StoreOrder(List), QStringLiteral("CDE"));
        EXPECT_EQ(List.TakeEach(Copy), 3);
        EXPECT_EQ(StoreOrder(Into), QStringLiteral("ABCDE"));
    }
    {
        // A list that does not own its items lets them go whole; one that
        // keeps display order gives each up after its copy.
        TkrDataList Owner(nullptr, dtTWAtts, true), View(nullptr, dtTWAtts, false);
        TkrDataList Ordered(nullptr, dtTWAtts, true), Into(nullptr, dtTWAtts, true);
        // Lists of dtTWAtts reorder their store by default, so display order is switched on by
        // hand.
        Ordered.SetNoReorder(true);
        const std::vector<TKRWork*> Items = Fill(Owner, 3);
        // The same three items are now in both lists, but only Owner frees them.
        for (TKRWork* Item : Items)
            View.Add(Item, -1);
        Fill(Ordered, 2);
        QStringList Left;
        EXPECT_EQ(View.TakeEach(CopyInto(Into, Left)), 3);
        // The descriptions are still there after copying, unlike the empty ones of an owned list:
        // the items live on in Owner, so their texts may not be taken away.
        EXPECT_EQ(Left, QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
        EXPECT_EQ(View.Count(), 0);
        EXPECT_EQ(StoreOrder(Owner), QStringLiteral("ABC"));
        EXPECT_EQ(Ordered.TakeEach(CopyInto(Into, Left)), 2);
        EXPECT_EQ(Ordered.Count(), 0);
        // Into was not cleared between the two calls, so it holds A, B, C from View followed by A,
        // B from Ordered.
        EXPECT_EQ(StoreOrder(Into), QStringLiteral("ABCAB"));
    }
}

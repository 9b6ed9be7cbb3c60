// The shared enhancement table: sharing and copy-on-write, the table ahead
// of the tree in the body with compaction, counts rebuilt on reading, the
// undo-snapshot form, the inline XML form, and counts that stay equal to
// the live items through verification copies and a new file.

#include "core/framework/krexceptions.h"
#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/krxml.h"
#include "core/framework/streaming.h"
#include "core/model/category.h"
#include "core/model/global.h"
#include "core/model/modelclasses.h"
#include "core/model/workhub.h"
#include "tests/support/recordingui.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

Currency Pct(int64_t Percent) { return Currency::FromPounds(Percent); }

void SetPreparation(TKRGlobal& Item, int64_t Percent)
{
    Item.EnhancementW()->SetActualValue(rcPreparation, Pct(Percent));
    Item.SaveEnhancement();
}

class EnhancementTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        TKRGlobal::ClearEnhancementCache(false);
    }
    void TearDown() override
    {
        Hub.SetLoadingFile(false);
        Hub.SetVerifyingFile(false);
        WorkUI->SetSaveBillInProgress(false);
        WorkUI->SetUndoRedoInProgress(false);
        TKRGlobal::ClearEnhancementCache(false);
    }

    // A category list with items at these preparation percentages.
    static std::unique_ptr<TkrDataList> Categories(std::initializer_list<int64_t> Percents)
    {
        auto List = std::make_unique<TkrDataList>(nullptr, dtCategories, true);
        for (int64_t P : Percents)
            SetPreparation(*static_cast<TKRGlobal*>(List->Add(nullptr, -1)), P);
        return List;
    }

    // Table, then tree: the body as the file writes it.
    static QByteArray WriteBody(TkrDataList& List)
    {
        kr::ByteStream Buffer;
        kr::StreamingScope Scope(Buffer);
        TKRGlobal::StreamEITable(true);
        List.XMLTransfer(true, TXmlNode());
        return Buffer.Data();
    }

    std::unique_ptr<TkrDataList> ReadBody(const QByteArray& Bytes)
    {
        auto List = std::make_unique<TkrDataList>(nullptr, dtCategories, true);
        kr::ByteStream Buffer(Bytes);
        kr::StreamingScope Scope(Buffer);
        Hub.SetLoadingFile(true);
        TKRGlobal::StreamEITable(false);
        List->XMLTransfer(false, TXmlNode());
        Hub.SetLoadingFile(false);
        EXPECT_TRUE(Buffer.AtEnd());
        return List;
    }

    // Every entry's count equals the live items that use it.
    static void ExpectCountsMatch(std::initializer_list<const TkrDataList*> Live)
    {
        std::map<int, int> Users;
        for (const TkrDataList* List : Live)
            for (int i = 0; i < List->Count(); ++i)
                ++Users[static_cast<TKRGlobal*>(List->GetItem(i))->EnhancementIndex()];
        for (int i = 0; i < TKRGlobal::EnhancementCount(); ++i)
            EXPECT_EQ(TKRGlobal::EnhancementRefCount(i), Users[i]) << "entry " << i;
    }

    static Currency PrepOf(const TkrDataList& List, int Index)
    {
        return static_cast<TKRGlobal*>(List.GetItem(Index))->EnhancementR()->ActualValue(rcPreparation);
    }

    TRecordingUI Hub;
    TTestKarvell App;
};

} // namespace

TEST_F(EnhancementTable, EqualEnhancementsShareOneEntryAndEditsCopyOnWrite)
{
    TKRGlobal A, B;
    SetPreparation(A, 20);
    SetPreparation(B, 20);
    ASSERT_EQ(A.EnhancementIndex(), B.EnhancementIndex());
    EXPECT_EQ(TKRGlobal::EnhancementRefCount(A.EnhancementIndex()), 2);

    // Editing one of two users moves it; the other keeps the entry alone.
    SetPreparation(B, 30);
    EXPECT_NE(A.EnhancementIndex(), B.EnhancementIndex());
    EXPECT_EQ(TKRGlobal::EnhancementRefCount(A.EnhancementIndex()), 1);
    EXPECT_EQ(A.EnhancementR()->ActualValue(rcPreparation), Pct(20));

    // Editing the only user changes the entry in place.
    const int Count = TKRGlobal::EnhancementCount();
    const int Index = B.EnhancementIndex();
    SetPreparation(B, 40);
    EXPECT_EQ(B.EnhancementIndex(), Index);
    EXPECT_EQ(TKRGlobal::EnhancementCount(), Count);

    // Taking a copy never marks the file changed; committing stops the
    // background calculations first.
    Hub.SetDataChangedFlag(false);
    A.EnhancementW();
    EXPECT_FALSE(Hub.DataChangedFlag());
    Hub.Calls.clear();
    A.EnhancementW()->SetActualValue(rcPreparation, Pct(99));
    A.SaveEnhancement();
    EXPECT_TRUE(Hub.Calls.contains("StopCalcThread"));
}

TEST_F(EnhancementTable, AFirstReadTakesAnEqualThenAFreeThenANewEntry)
{
    auto Owner = std::make_unique<TKRGlobal>();
    SetPreparation(*Owner, 10);
    Owner.reset(); // entry 0 is free now
    TKRGlobal Reader;
    Reader.EnhancementR();
    EXPECT_EQ(Reader.EnhancementIndex(), 0) << "the free entry is reused";
    EXPECT_EQ(Reader.EnhancementR()->ActualValue(rcPreparation), Currency());
    TKRGlobal Second;
    Second.EnhancementR();
    EXPECT_EQ(Second.EnhancementIndex(), 0) << "an equal entry is shared";
    EXPECT_EQ(TKRGlobal::EnhancementCount(), 1);
}

// A copy joins the entry that a committed private copy of its source's
// would: the first equal one for an item without its own, its own rewritten
// when it alone counts in it, the first equal one when it shares, its own
// when equal; a source not yet in the table joins it first.
TEST_F(EnhancementTable, ACopyJoinsTheEntryACommittedCopyWouldJoin)
{
    auto List = Categories({20, 30, 50, 60, 60, 20});
    const auto Item = [&List](int i) { return static_cast<TKRGlobal*>(List->GetItem(i)); };
    SetPreparation(*Item(1), 20); // entries 0 and 1 now equal
    ASSERT_EQ(Item(1)->EnhancementIndex(), 1);
    const int Entries = TKRGlobal::EnhancementCount();

    auto* Fresh = static_cast<TKRGlobal*>(List->Add(nullptr, -1));
    Hub.Calls.clear();
    Fresh->Assign(Item(1));
    EXPECT_EQ(Fresh->EnhancementIndex(), 0);
    EXPECT_TRUE(Hub.Calls.contains("StopCalcThread"));

    Item(2)->Assign(Item(1));
    EXPECT_EQ(Item(2)->EnhancementIndex(), 2) << "its own entry, rewritten";
    EXPECT_EQ(PrepOf(*List, 2), Pct(20));

    const int Shared = Item(3)->EnhancementIndex();
    Item(3)->Assign(Item(1));
    EXPECT_EQ(Item(3)->EnhancementIndex(), 0);
    EXPECT_EQ(TKRGlobal::EnhancementRefCount(Shared), 1);

    Item(5)->Assign(Item(1));
    EXPECT_EQ(Item(5)->EnhancementIndex(), 0);
    EXPECT_EQ(TKRGlobal::EnhancementCount(), Entries);

    auto* Plain = static_cast<TKRGlobal*>(List->Add(nullptr, -1));
    auto* Copy = static_cast<TKRGlobal*>(List->Add(nullptr, -1));
    Copy->Assign(Plain);
    EXPECT_GE(Plain->EnhancementIndex(), 0);
    EXPECT_EQ(Copy->EnhancementIndex(), Plain->EnhancementIndex());
    EXPECT_EQ(PrepOf(*List, List->Count() - 1), Currency());
    ExpectCountsMatch({List.get()});
}

TEST_F(EnhancementTable, SavingCompactsAndLoadingRebuildsTheCounts)
{
    auto List = Categories({20, 20, 35});
    {
        // One unused entry and two equal ones (an in-place edit made them so).
        TKRGlobal Spare;
        SetPreparation(Spare, 77);
    }
    SetPreparation(*static_cast<TKRGlobal*>(List->GetItem(2)), 20);
    EXPECT_EQ(TKRGlobal::EnhancementCount(), 3);

    const QByteArray Body = WriteBody(*List);
    {
        kr::ByteStream Peek(Body);
        EXPECT_EQ(Peek.ReadInt32(), 1) << "one entry after compaction";
    }
    auto Read = ReadBody(Body);
    ASSERT_EQ(Read->Count(), 3);
    EXPECT_EQ(TKRGlobal::EnhancementCount(), 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(static_cast<TKRGlobal*>(Read->GetItem(i))->EnhancementIndex(), 0);
        EXPECT_EQ(PrepOf(*Read, i), Pct(20));
    }
    EXPECT_EQ(TKRGlobal::EnhancementRefCount(0), 3);

    // The tree of before the load goes: it never lowers the new counts.
    List.reset();
    ExpectCountsMatch({Read.get()});
}

TEST_F(EnhancementTable, VerificationCopiesAndANewFileLeaveCountsExact)
{
    auto List = Categories({10, 20, 20});
    const QByteArray Body = WriteBody(*List);
    auto Loaded = ReadBody(Body);
    List.reset();
    ExpectCountsMatch({Loaded.get()});

    // A just-saved file read back to verify it counts nothing and frees
    // nothing, and reads its table into scratch.
    Hub.SetVerifyingFile(true);
    auto Verified = ReadBody(WriteBody(*Loaded));
    Hub.SetVerifyingFile(false);
    EXPECT_EQ(Verified->Count(), 3);
    Verified.reset();
    ExpectCountsMatch({Loaded.get()});
    EXPECT_EQ(PrepOf(*Loaded, 0), Pct(10));

    // A new file empties the table: the old tree freed after it leaves the
    // entries of the new file alone.
    TKRGlobal::ClearEnhancementCache(false);
    auto Fresh = Categories({10});
    Loaded.reset();
    ExpectCountsMatch({Fresh.get()});
    EXPECT_EQ(TKRGlobal::EnhancementRefCount(0), 1);
}

TEST_F(EnhancementTable, UndoSnapshotsKeepIndexesAndCountsExactly)
{
    auto List = Categories({10, 20});
    {
        TKRGlobal Unused;
        SetPreparation(Unused, 30);
    }
    const int Entries = TKRGlobal::EnhancementCount();
    WorkUI->SetSaveBillInProgress(true);
    const QByteArray Snapshot = WriteBody(*List);
    WorkUI->SetSaveBillInProgress(false);

    SetPreparation(*static_cast<TKRGlobal*>(List->GetItem(0)), 55);

    WorkUI->SetUndoRedoInProgress(true);
    auto Restored = ReadBody(Snapshot);
    WorkUI->SetUndoRedoInProgress(false);
    EXPECT_EQ(TKRGlobal::EnhancementCount(), Entries) << "unused entries included";
    EXPECT_EQ(PrepOf(*Restored, 0), Pct(10));
    EXPECT_EQ(PrepOf(*Restored, 1), Pct(20));
    // The objects the undo replaced go without touching the counts.
    List.reset();
    ExpectCountsMatch({Restored.get()});
}

TEST_F(EnhancementTable, XmlCarriesEveryEnhancementInline)
{
    auto List = Categories({25});
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot(u"Categories");
    List->XMLTransfer(true, Root);
    const QString Xml = QString::fromUtf8(Doc.SaveToBytes());
    EXPECT_TRUE(Xml.contains("<Enhancement>"));
    EXPECT_FALSE(Xml.contains("EnhancementIndex"));

    TKRGlobal::ClearEnhancementCache(false);
    TkrDataList Read(nullptr, dtCategories, true);
    Read.XMLTransfer(false, Root);
    ASSERT_EQ(Read.Count(), 1);
    EXPECT_EQ(PrepOf(Read, 0), Pct(25));
    ExpectCountsMatch({&Read});
    List.reset();
    ExpectCountsMatch({&Read});
}

TEST_F(EnhancementTable, ABadTableCountEndsTheLoadAndKeepsTheOpenTable)
{
    TKRGlobal Item;
    SetPreparation(Item, 15);
    kr::ByteStream Buffer;
    Buffer.WriteInt32(1000000);
    kr::ByteStream Bad(Buffer.Data());
    kr::StreamingScope Scope(Bad);
    EXPECT_THROW(TKRGlobal::StreamEITable(false), EkrStreamReadError);
    EXPECT_EQ(Item.EnhancementR()->ActualValue(rcPreparation), Pct(15));
}

TEST_F(EnhancementTable, ItemsFreedWhileAFileLoadsTakeBackTheirCounts)
{
    auto List = Categories({10, 20});
    const QByteArray Body = WriteBody(*List);
    List.reset();
    // The read stops inside the second item: whatever it leaves is freed
    // before the load ends.
    {
        auto Partial = std::make_unique<TkrDataList>(nullptr, dtCategories, true);
        kr::ByteStream Buffer(Body.left(Body.size() - 8));
        kr::StreamingScope Scope(Buffer);
        Hub.SetLoadingFile(true);
        TKRGlobal::StreamEITable(false);
        EXPECT_THROW(Partial->XMLTransfer(false, TXmlNode()), EkrStreamReadError);
        ExpectCountsMatch({Partial.get()});
        Partial.reset();
        Hub.SetLoadingFile(false);
    }
    for (int i = 0; i < TKRGlobal::EnhancementCount(); ++i)
        EXPECT_EQ(TKRGlobal::EnhancementRefCount(i), 0) << i;
}

// An item without an entry joins the first entry equal to the plain
// enhancement as the table stands after any change: never one that has been
// rewritten since an earlier item joined it, and an earlier entry that has
// become plain comes first.
TEST_F(EnhancementTable, AnItemWithoutAnEntryJoinsTheFirstPlainEntryAfterEveryChange)
{
    struct Case
    {
        const char* Change;
        // Makes the change (earlier items join the plain entry first) and
        // answers the entry the next plain reader must join.
        std::function<int(std::vector<std::unique_ptr<TKRGlobal>>&)> Make;
    };
    const auto Reader = [](std::vector<std::unique_ptr<TKRGlobal>>& Keep) {
        Keep.push_back(std::make_unique<TKRGlobal>());
        Keep.back()->EnhancementR();
        return Keep.back().get();
    };
    // A reader of the plain entry, after which another has joined it the
    // short way (and gone again): what was found of the table is fresh.
    const auto Joined = [&Reader](std::vector<std::unique_ptr<TKRGlobal>>& Keep) {
        TKRGlobal* First = Reader(Keep);
        Reader(Keep);
        Keep.pop_back();
        return First;
    };
    const std::vector<Case> Cases = {
        {"its only user edits the plain entry in place",
         [&](auto& Keep) {
             TKRGlobal* P = Joined(Keep);
             SetPreparation(*P, 15);
             EXPECT_EQ(P->EnhancementIndex(), 0);
             return 1;
         }},
        {"an earlier entry becomes plain",
         [&](auto& Keep) {
             Keep.push_back(std::make_unique<TKRGlobal>());
             SetPreparation(*Keep.back(), 10);
             EXPECT_EQ(Joined(Keep)->EnhancementIndex(), 1);
             SetPreparation(*Keep[0], 0);
             return 0;
         }},
        {"a freed plain entry is reused for another enhancement",
         [&](auto& Keep) {
             Joined(Keep);
             Keep.clear();
             Keep.push_back(std::make_unique<TKRGlobal>());
             SetPreparation(*Keep.back(), 25);
             EXPECT_EQ(Keep.back()->EnhancementIndex(), 0);
             return 1;
         }},
        {"the table is emptied",
         [&](auto& Keep) {
             Joined(Keep);
             Keep.clear();
             TKRGlobal::ClearEnhancementCache(false);
             Keep.push_back(std::make_unique<TKRGlobal>());
             SetPreparation(*Keep.back(), 25);
             return 1;
         }},
        {"a copy rewrites the plain entry its only user had",
         [&](auto& Keep) {
             Keep.push_back(std::make_unique<TKRGlobal>());
             TKRGlobal* Source = Keep.back().get();
             SetPreparation(*Source, 35);
             TKRGlobal* P = Joined(Keep);
             P->Assign(Source);
             EXPECT_EQ(P->EnhancementIndex(), 1);
             return 2;
         }},
        {"the table put back after a failed load",
         [&](auto& Keep) {
             Joined(Keep);
             auto Saved = TKRGlobal::SaveEnhancementCache();
             Keep.clear();
             TKRGlobal::ClearEnhancementCache(false);
             Keep.push_back(std::make_unique<TKRGlobal>());
             SetPreparation(*Keep.back(), 45);
             Keep.clear();
             TKRGlobal::RestoreEnhancementCache(std::move(Saved));
             return 0;
         }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Change);
        TKRGlobal::ClearEnhancementCache(false);
        std::vector<std::unique_ptr<TKRGlobal>> Keep;
        const int Expected = C.Make(Keep);
        TKRGlobal* Next = Reader(Keep);
        EXPECT_EQ(Next->EnhancementIndex(), Expected);
        EXPECT_FALSE(Next->EnhancementR()->IsDifferentFrom(TEnhancementItem()));
        Keep.clear();
    }
}

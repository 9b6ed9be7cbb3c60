// Recorded items and their notes: setters, hints, icons, merging, copying,
// clean-up and scans.

#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/scan.h"
#include "core/model/modelclasses.h"
#include "core/model/notes.h"
#include "core/model/work.h"
#include "tests/support/recordingui.h"

#include <gtest/gtest.h>

namespace {

// The option for properties in columns belongs to the global Karvell and is changed by the icon
// test. It is switched off before and after each test so that no test depends on the one before
// it.
class RecordedItems : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        Karvell->Options().SetPropertiesInColumns(false);
    }
    void TearDown() override { Karvell->Options().SetPropertiesInColumns(false); }
};

// The cast is not checked, so the index has to be within the list and the item has to be a note.
TkrNoteItem* Note(TKRNotes& Notes, int Index)
{
    return static_cast<TkrNoteItem*>(Notes.ItemAt(Index));
}

} // namespace

TEST_F(RecordedItems, SettersStopStoreMarkAndRedrawInThatOrder)
{
    TRecordingUI Hub;
    TkrRecordedItem Item(nullptr);
    QList<bool> SeenValue;
    // Reads the item at the moment of each hub call. This shows whether the new value was already
    // stored then, which the list of calls alone cannot tell.
    Hub.OnCall = [&](const QString&) { SeenValue << Item.DrawAttention(); };

    Item.SetDrawAttention(false); // unchanged: nothing at all
    EXPECT_TRUE(Hub.Calls.isEmpty());

    Item.SetDrawAttention(true);
    // The whole list is compared, so an extra call or a changed order fails too. The calculation
    // has to stop before the value changes under it, and the redraw comes after the change so that
    // it shows the new value.
    EXPECT_EQ(Hub.Calls, QStringList({QStringLiteral("StopCalcThread"), QStringLiteral("ChangeData"),
                                      QStringLiteral("UpdateVisibleCell %1").arg(int(cgcProperties))}));
    EXPECT_EQ(SeenValue, QList<bool>({false, true, true})); // stopped before the value was stored
    EXPECT_TRUE(Hub.DataChangedFlag());

    // A setter of a field without a column marks the file changed only.
    Hub.Calls.clear();
    // Text that is not a number is ignored completely: there is no call to the hub and so no
    // change mark.
    Item.SetTagStr(QStringLiteral("abc"));
    EXPECT_TRUE(Hub.Calls.isEmpty());
    Item.SetTagStr(QStringLiteral("12"));
    EXPECT_EQ(Item.Tag(), 12);
    EXPECT_EQ(Hub.Calls, QStringList({QStringLiteral("StopCalcThread"), QStringLiteral("ChangeData")}));

    // The same note text again does not mark the file changed.
    TkrNoteItem Text(nullptr);
    Text.SetNote(QStringLiteral("x"));
    // The first SetNote does change the note, so its calls are cleared before the repeat.
    Hub.Calls.clear();
    Text.SetNote(QStringLiteral("x"));
    EXPECT_TRUE(Hub.Calls.isEmpty());
}

TEST_F(RecordedItems, HintColoursFollowTheNotes)
{
    struct Case
    {
        const char* Name;
        QList<std::pair<QString, bool>> Notes; // text, private
        TColor Colour;
        bool Hint;
    };
    // A blank public note does not count as public text, so it gets the same colour as a private
    // note alone. The hint still appears, because that only needs a note to exist.
    const Case Cases[] = {
        {"none", {}, 16777215, false},
        {"private and public", {{QStringLiteral("a"), true}, {QStringLiteral("b"), false}}, 4958463, true},
        {"public only", {{QStringLiteral("a"), false}}, 65535, true},
        {"private only", {{QStringLiteral("a"), true}}, 255, true},
        {"blank only", {{QString(), false}}, 255, true},
    };
    for (const Case& C : Cases) {
        TkrRecordedItem Item(nullptr);
        for (const auto& [Text, Private] : C.Notes)
            Item.Notes()->AddNote(Text, Private);
        EXPECT_EQ(Item.PropertyHintIndicatorColour(), C.Colour) << C.Name;
        EXPECT_EQ(Item.HasPropertyHint(), C.Hint) << C.Name;
    }
}

TEST_F(RecordedItems, NotesTextsAndCleanUp)
{
    TkrRecordedItem Item(nullptr);
    TKRNotes& Notes = *Item.Notes();
    Notes.AddNote(QStringLiteral("a"), false);
    Notes.AddNote(QString(), false);
    Notes.AddNote(QStringLiteral("b"), true);
    // Private notes are put in brackets. The blank note in the middle adds no text but still takes
    // its own line, hence the two line breaks in a row.
    EXPECT_EQ(Notes.AllNotes(), QStringLiteral("a\r\n\r\n(b)"));
    EXPECT_EQ(Item.PropertyHint(), QStringLiteral("a\r\n\r\n(b)"));

    TKRNotes Other(nullptr, dtNotes, QStringLiteral("Notes"));
    Other.AddNote(QStringLiteral("p"), true);
    Other.AddNote(QStringLiteral("c"), false);
    // The private note adds no text, yet the line break in front of the second note remains.
    EXPECT_EQ(Other.PublicNotes(), QStringLiteral("\r\nc"));

    TKRNotes Blank(nullptr, dtNotes, QStringLiteral("Notes"));
    Blank.AddNote(QString(), false);
    // HasNotes goes by the items in the list, while HasPublicNotes wants public text. One blank
    // note therefore answers yes to the first and no to the second.
    EXPECT_TRUE(Blank.HasNotes());
    EXPECT_FALSE(Blank.HasPublicNotes());

    TKRNotes Tidy(nullptr, dtNotes, QStringLiteral("Notes"));
    // One blank stands between two texts and one at the end, so CleanUp has to cope with the list
    // shrinking while it works, and must keep the order of the rest.
    for (const char* Text : {"x", "", "y", ""})
        Tidy.AddNote(QString::fromLatin1(Text), false);
    Tidy.CleanUp();
    ASSERT_EQ(Tidy.Count(), 2);
    EXPECT_EQ(Note(Tidy, 0)->Note(), QStringLiteral("x"));
    EXPECT_EQ(Note(Tidy, 1)->Note(), QStringLiteral("y"));
}

TEST_F(RecordedItems, FirstNoteAndLastDeletionRedrawTheProperties)
{
    TRecordingUI Hub;
    TKRNotes Notes(nullptr, dtNotes, QStringLiteral("Notes"));
    const QString Redraw = QStringLiteral("UpdateVisibleColumn %1").arg(int(cgcProperties));
    TkrNoteItem* First = Notes.AddNote(QStringLiteral("one"), false);
    // Only the step from no notes to one, and later from one to none, changes whether there is
    // anything to show. The second note and the first deletion leave the count of redraws alone.
    EXPECT_EQ(Hub.Calls.count(Redraw), 1);
    TkrNoteItem* Second = Notes.AddNote(QStringLiteral("two"), false);
    EXPECT_EQ(Hub.Calls.count(Redraw), 1);
    Notes.Delete(Second, true);
    EXPECT_EQ(Hub.Calls.count(Redraw), 1);
    Notes.Delete(First, true);
    EXPECT_EQ(Hub.Calls.count(Redraw), 2);
}

TEST_F(RecordedItems, PropertyIcons)
{
    struct Case
    {
        const char* Name;
        bool DrawAttention;
        bool PrivateNote;
        bool InColumns;
        TPropertyIndexArray Item;
        TPropertyIndexArray NoteIcons;
    };
    // An item has one place for an icon and a note has two, for attention and for privacy. With
    // properties in columns an empty place is filled with 43, so a plain note gives 43 twice.
    // Otherwise empty places are left out, and a private note gives just 15.
    const Case Cases[] = {
        {"attention", true, false, true, {29}, {29, 43}},
        {"plain", false, false, false, {}, {}},
        {"in columns", false, false, true, {43}, {43, 43}},
        {"private note", false, true, false, {}, {15}},
    };
    for (const Case& C : Cases) {
        Karvell->Options().SetPropertiesInColumns(C.InColumns);
        TkrRecordedItem Item(nullptr);
        Item.SetDrawAttention(C.DrawAttention);
        TPropertyIndexArray Icons;
        Item.PropertyIndices(Icons);
        EXPECT_EQ(Icons, C.Item) << C.Name;
        TkrNoteItem NoteItem(nullptr);
        NoteItem.SetDrawAttention(C.DrawAttention);
        NoteItem.SetIsPrivate(C.PrivateNote);
        // Emptied before reuse so that the item's icons cannot end up among the note's.
        Icons.clear();
        NoteItem.PropertyIndices(Icons);
        EXPECT_EQ(Icons, C.NoteIcons) << C.Name;
    }
}

TEST_F(RecordedItems, MergingJoinsNotesAndSentences)
{
    TkrRecordedItem Target(nullptr);
    TkrRecordedItem Source(nullptr);
    Target.Notes()->AddNote(QStringLiteral("t"), false);
    // Several notes are needed to show that all of them move: the source's list empties during the
    // merge, and 1 + 3 = 4 must arrive in the target.
    for (int i = 0; i < 3; ++i)
        Source.Notes()->AddNote(QStringLiteral("s%1").arg(i), false);
    Source.SetDrawAttention(true);
    Target.Merge(&Source);
    EXPECT_EQ(Target.Notes()->Count(), 4);
    EXPECT_EQ(Source.Notes()->Count(), 0);
    EXPECT_TRUE(Target.DrawAttention());

    TkrNoteItem Kept(nullptr);
    Kept.SetNote(QStringLiteral("See letter."));
    TkrNoteItem Added(nullptr);
    Added.SetNote(QStringLiteral("Fee agreed"));
    Added.SetIsPrivate(true);
    Kept.Merge(&Added);
    // The kept text ends in a full stop, so the added sentence follows after two spaces. The
    // private mark of the added note passes to the kept one.
    EXPECT_EQ(Kept.Note(), QStringLiteral("See letter.  Fee agreed"));
    EXPECT_TRUE(Kept.IsPrivate());
    // Containment is exact (the shared append rule); equality ignores case.
    TkrNoteItem Again(nullptr);
    // The kept note already contains this sentence, so merging it must not add it a second time.
    Again.SetNote(QStringLiteral("See letter."));
    Kept.Merge(&Again);
    EXPECT_EQ(Kept.Note(), QStringLiteral("See letter.  Fee agreed"));

    TObjection Open(nullptr);
    TObjection Conceded(nullptr);
    Conceded.SetConceeded(true);
    Conceded.SetDesc(QStringLiteral("Too long"));
    // The open objection has no text of its own and takes over the other's unchanged, along with
    // the conceded mark.
    Open.Merge(&Conceded);
    EXPECT_TRUE(Open.Conceeded());
    EXPECT_EQ(Open.Desc(), QStringLiteral("Too long"));
}

TEST_F(RecordedItems, CopiesGetNewIdsAndKeepTheirPlaceInfo)
{
    TkrRecordedItem Source(nullptr);
    Source.SetkrID(4242);
    Source.SetDisplayIndex(3);
    Source.SetTag(9);
    Source.Notes()->AddNote(QStringLiteral("n"), false);
    TkrRecordedItem First(nullptr);
    TkrRecordedItem Second(nullptr);
    First.Assign(&Source);
    Second.Assign(&Source);
    // Two copies of one source must differ from each other as well as from the source, otherwise
    // the same id would occur twice.
    EXPECT_NE(First.krID(), Second.krID());
    EXPECT_NE(First.krID(), 4242u);
    EXPECT_EQ(First.DisplayIndex(), 3);
    EXPECT_EQ(First.Tag(), 9);
    EXPECT_EQ(First.Notes()->Count(), 1);
    EXPECT_EQ(First.CreationDate(), Source.CreationDate());

    // From a plain grid item: only the sort orders and the date.
    TRecordingUI Hub;
    TGridItem Plain(nullptr);
    Plain.SetPreSortOrder(5);
    TkrRecordedItem Fresh(nullptr);
    Fresh.Assign(&Plain);
    // No new id is given here, unlike in a copy from another recorded item, and the file is not
    // marked changed.
    EXPECT_EQ(Fresh.krID(), 0u);
    EXPECT_EQ(Fresh.PreSortOrder(), 5);
    EXPECT_FALSE(Hub.DataChangedFlag());
    EXPECT_EQ(Fresh.DisplayIndexStr(), QStringLiteral("-1"));
}

TEST_F(RecordedItems, ListItemsKnowTheirListAndScansFindWhatDrawsAttention)
{
    // Outside any list a work item reports its own type, while an item made by a list takes the
    // type of that list, as the note list below shows.
    TKRWork Loose(nullptr);
    EXPECT_EQ(Loose.DataType(), dtFiles);
    TkrDataList Notes(nullptr, dtNotes, true);
    TkrObj* InList = static_cast<TkrObj*>(Notes.Add(nullptr, -1));
    EXPECT_EQ(static_cast<TkrListItem*>(InList)->DataType(), dtNotes);

    TRecordingUI Hub;
    TScanString Scan(scsopDrawAttention);
    // ScanStr takes no scan as an argument. It reports to the one set on the hub, so that has to
    // be in place before the call.
    Hub.SetScan(&Scan);
    TkrRecordedItem Flagged(nullptr);
    Flagged.SetDrawAttention(true);
    Flagged.ScanStr();
    EXPECT_EQ(Scan.DrawAttentionCount(), 1);

    TScanString IDs(scsopCheckID);
    Hub.SetScan(&IDs);
    TkrDataList Twins(nullptr, dtNotes, true);
    for (int i = 0; i < 2; ++i)
        static_cast<TkrObj*>(Twins.Add(nullptr, -1))->SetkrID(55);
    Twins.ScanStr();
    EXPECT_EQ(IDs.DuplicateCount(), 1);
    // The scans are declared after the hub and destroyed before it, so the hub must let go of its
    // pointer first.
    Hub.SetScan(nullptr);

    TKRExplorationList Details;
    Flagged.ExploreDetails(Details);
    ASSERT_EQ(Details.size(), 1);
    EXPECT_EQ(Details[0].FField, QStringLiteral("Draw Attetion"));
    EXPECT_EQ(Details[0].FValue, QStringLiteral("Yes"));
}

TEST_F(RecordedItems, ExploreAddsOneNodePerItem)
{
    struct TRecordingTree final : TExploreTree
    {
        QList<std::pair<Node, TGridObject*>> Added;
        Node AddNode(Node Parent, const QString&, TGridObject* Data) override
        {
            Added.append({Parent, Data});
            // The running count serves as the node, so the first node is 1 and cannot be confused
            // with the null that stands for no parent.
            return reinterpret_cast<Node>(static_cast<quintptr>(Added.size()));
        }
    };
    TRecordingTree Tree;
    TkrRecordedItem Top(nullptr);
    // The item has no parent, so the node 99 passed in must not be used: the tree receives null
    // instead.
    Top.Explore(Tree, reinterpret_cast<TExploreTree::Node>(quintptr(99)));
    // The note is added after its owner has been explored, so the second node can only come from
    // the child's own Explore. The owner has to go first because the child is placed under its
    // RootNode.
    TkrNoteItem* Child = Top.Notes()->AddNote(QStringLiteral("n"), false);
    Child->Explore(Tree, Top.RootNode());
    ASSERT_EQ(Tree.Added.size(), 2);
    EXPECT_EQ(Tree.Added[0].first, nullptr); // no parent: a top-level node
    EXPECT_EQ(Tree.Added[1].first, Top.RootNode());
    EXPECT_EQ(Tree.Added[1].second, Child);
    EXPECT_EQ(Child->DataString(-1, false, false), QStringLiteral("1")); // the row number
}

TEST_F(RecordedItems, ListsAreMadeWhenAskedForAndAnAbsentOneStoresAsAnEmptyOne)
{
    const auto Body = [](TkrAssessment& Item) {
        kr::ByteStream S;
        kr::StreamingScope Scope(S);
        Item.XMLTransfer(true, TXmlNode());
        return S.Data();
    };
    const auto Read = [](const QByteArray& Bytes, TkrAssessment& Item) {
        kr::ByteStream S(Bytes);
        kr::StreamingScope Scope(S);
        Item.XMLTransfer(false, TXmlNode());
        EXPECT_TRUE(S.AtEnd());
    };
    TkrAssessment Plain(nullptr);
    // The Has methods only look and make nothing, whereas Notes(), AssessorNotes() and
    // Objections() make a list that is not there yet.
    EXPECT_FALSE(Plain.HasNoteList() || Plain.HasAssessorNoteList() || Plain.HasObjectionList());
    TkrAssessment Made(nullptr);
    // The sum is zero, but asking for it is what makes the three lists.
    EXPECT_EQ(Made.Notes()->Count() + Made.AssessorNotes()->Count() + Made.Objections()->Count(), 0);
    EXPECT_TRUE(Made.HasNoteList() && Made.HasAssessorNoteList() && Made.HasObjectionList());
    const QByteArray Absent = Body(Plain);
    const QByteArray Empty = Body(Made);
    // Checked again after writing, since storing an item must not make the lists it lacks.
    EXPECT_FALSE(Plain.HasNoteList() || Plain.HasAssessorNoteList() || Plain.HasObjectionList());
    // The same bytes but for the creation date.
    ASSERT_EQ(Absent.size(), Empty.size());
    int Differ = 0;
    for (qsizetype i = 0; i < Absent.size(); ++i)
        Differ += Absent[i] != Empty[i];
    // The creation date is a double of 8 bytes, so up to 8 bytes may differ and any further
    // difference comes from the lists.
    EXPECT_LE(Differ, 8);

    // Empty lists read back make nothing, and write the same bytes again.
    for (const QByteArray* Bytes : {&Absent, &Empty}) {
        TkrAssessment Again(nullptr);
        Read(*Bytes, Again);
        EXPECT_FALSE(Again.HasNoteList() || Again.HasAssessorNoteList() || Again.HasObjectionList());
        // Here the bytes must match completely, because the creation date has been read back as
        // well.
        EXPECT_TRUE(Body(Again) == *Bytes);
    }
    // A list that holds something is made and read.
    TkrAssessment Noted(nullptr);
    // Only the middle one of the three lists holds something, so this also shows that each list is
    // decided separately and that the empty ones around it are read past correctly.
    Noted.AssessorNotes()->AddNote(QStringLiteral("seen"), true);
    TkrAssessment Again(nullptr);
    Read(Body(Noted), Again);
    EXPECT_FALSE(Again.HasNoteList() || Again.HasObjectionList());
    ASSERT_TRUE(Again.HasAssessorNoteList());
    ASSERT_EQ(Again.AssessorNotes()->Count(), 1);
    EXPECT_EQ(Note(*Again.AssessorNotes(), 0)->Note(), QStringLiteral("seen"));

    // Copying and merging from an item without lists makes none.
    TkrAssessment Copy(nullptr);
    // Assign and Merge have to ask whether the source has a list before touching it. Going through
    // the accessors would make empty lists in the copy.
    Copy.Assign(&Plain);
    Copy.Merge(&Plain);
    EXPECT_FALSE(Copy.HasNoteList() || Copy.HasAssessorNoteList() || Copy.HasObjectionList());
}

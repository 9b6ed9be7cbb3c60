// Lists, notes and objections written and read in the binary body, in XML
// and in the older tagged form.

#include "core/framework/karvell.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"
#include "core/model/modelclasses.h"
#include "core/model/notes.h"
#include "tests/support/recordingui.h"
#include "tests/support/taggedform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Shared by all tests here. The static helpers fill an owner with notes and move any persistent
// object through the binary body, so each test states only what it expects to come back.
class Persistence : public ::testing::Test
{
protected:
    void SetUp() override { RegisterModelClasses(); }

    // An owner with three notes: one over two lines with leading blanks, a
    // blank one and one that is a single space; set ids, positions and dates.
    static void FillNotes(TkrRecordedItem& Owner)
    {
        TKRNotes& Notes = *Owner.Notes();
        const QString Texts[] = {QStringLiteral("  See letter\r\nof 3 May"), QString(), QStringLiteral(" ")};
        for (int i = 0; i < 3; ++i) {
            // Only the first note is private, so a reader that gives every note the same flag is
            // caught.
            TkrNoteItem* Note = Notes.AddNote(Texts[i], i == 0);
            Note->SetkrID(2001 + static_cast<uint32_t>(i));
            Note->SetDisplayIndex(10 + i);
            // Each note is a day later than the one before, at a quarter past midnight of the day
            // count, that is 06:00, plus 0.4 seconds. The body must keep that fraction, while XML
            // stores whole seconds.
            Note->SetCreationDate(45475.25 + i + 0.4 / 86400.0); // a fraction of a second past
        }
        Notes.SetCurrentItemIndex(0);
        Owner.SetkrID(2000);
        Owner.SetTag(7);
        Owner.SetCreationDate(45000.5);
    }

    // The empty node sends XMLTransfer to the stream that Scope has made current. The scope has to
    // live for the whole transfer and ends with the function.
    static QByteArray WriteBody(TKRPersistent& Object)
    {
        kr::ByteStream Buffer;
        kr::StreamingScope Scope(Buffer);
        Object.XMLTransfer(true, TXmlNode());
        return Buffer.Data();
    }

    // Each caller also checks that the reader uses up all the bytes, so Bytes must hold exactly
    // one object and nothing after it.
    static void ReadBody(TKRPersistent& Object, const QByteArray& Bytes, int Version = kr::CurrentDataVersion)
    {
        kr::ByteStream Buffer(Bytes);
        kr::StreamingScope Scope(Buffer, Version);
        Object.XMLTransfer(false, TXmlNode());
        EXPECT_TRUE(Buffer.AtEnd());
    }

    // The cast is unchecked: use it only on lists whose items are notes and with an index below
    // the count.
    static TkrNoteItem* NoteAt(TKRNotes& Notes, int Index)
    {
        return static_cast<TkrNoteItem*>(Notes.ItemAt(Index));
    }
};

// Tagged-form writers for hand-built images.
// An empty data list of a type, as a nested object.
void TagEmptyVersionedList(kr::ByteStream& S, TkrDataType Type, int Version)
{
    // The order is fixed. Version 8 alone has an extra integer between the header and the type;
    // leaving it out, or writing it for version 9, would shift every field that follows.
    WriteTag(S, 0, 0); // the object's header
    if (Version == 8)
        TagInt(S, 0);
    TagByte(S, Type);
    TagInt(S, 0);      // count
    TagInt(S, -1);     // current index
}

} // namespace

TEST_F(Persistence, NotesRoundTripInTheBinaryBody)
{
    TkrRecordedItem Owner(nullptr);
    FillNotes(Owner);
    const QByteArray Bytes = WriteBody(Owner);

    // The owner's fixed fields lead: id, display index, date, tag, then the
    // notes' count and the first note's id.
    kr::ByteStream Head(Bytes);
    // Each read moves the position on, so these lines follow the stored order exactly. The -1 is
    // the display index of an owner that was never given one, and 45000.5 can be compared exactly
    // because a double holds it without rounding.
    EXPECT_EQ(Head.ReadCardinal(), 2000u);
    EXPECT_EQ(Head.ReadInt32(), -1);
    EXPECT_EQ(Head.ReadDouble(), 45000.5);
    EXPECT_EQ(Head.ReadInt32(), 7);
    EXPECT_EQ(Head.ReadInt32(), 3); // blank notes are written too
    EXPECT_EQ(Head.ReadCardinal(), 2001u);

    TkrRecordedItem Copy(nullptr);
    ReadBody(Copy, Bytes);
    TKRNotes& Notes = *Copy.Notes();
    ASSERT_EQ(Notes.Count(), 3);
    EXPECT_EQ(Copy.krID(), 2000u);
    EXPECT_EQ(Copy.Tag(), 7);
    EXPECT_EQ(Notes.CurrentItemIndex(), 0);
    for (int i = 0; i < 3; ++i) {
        const TkrNoteItem* Original = NoteAt(*Owner.Notes(), i);
        const TkrNoteItem* Read = NoteAt(Notes, i);
        EXPECT_EQ(Read->Note(), Original->Note());
        EXPECT_EQ(Read->IsPrivate(), Original->IsPrivate());
        EXPECT_EQ(Read->krID(), Original->krID());
        EXPECT_EQ(Read->DisplayIndex(), Original->DisplayIndex());
        // Exact equality is right here, unlike in the XML test: the body stores the whole double,
        // including the 0.4 seconds.
        EXPECT_EQ(Read->CreationDate(), Original->CreationDate());
        // Items must belong to the list that was read, not to the owner that was written.
        EXPECT_EQ(Read->Parent(), &Notes);
    }
    // Writing the copy again must give the same bytes. This catches a lost field that none of the
    // checks above look at.
    EXPECT_EQ(WriteBody(Copy), Bytes);
}

TEST_F(Persistence, NotesRoundTripInXmlSkippingBlankOnes)
{
    TkrRecordedItem Owner(nullptr);
    FillNotes(Owner);
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Item");
    Owner.XMLTransfer(true, Root);

    TXmlNode List = Root.FindChild("Notes");
    ASSERT_TRUE(List);
    QStringList Names;
    for (const TXmlNode& Child : List.Children())
        Names << Child.Name();
    // The blank note is left out but the others keep their positions as names, which leaves a gap
    // at "1". A single space does not count as blank.
    EXPECT_EQ(Names, QStringList({QStringLiteral("0"), QStringLiteral("2")}));
    EXPECT_EQ(List.FindChild("2").FindChild("KRID").Text(), QStringLiteral("2003"));

    // Through the document's bytes, so that what is written is what is read.
    TXmlDocument Again;
    Again.LoadFromBytes(Document.SaveToBytes());
    TkrRecordedItem Copy(nullptr);
    Copy.XMLTransfer(false, Again.Root());
    TKRNotes& Notes = *Copy.Notes();
    // The gap closes on reading: the note written as "2" becomes item 1, still with its id 2003
    // (2001 + 2) and display index 12 (10 + 2).
    ASSERT_EQ(Notes.Count(), 2);
    EXPECT_EQ(NoteAt(Notes, 0)->Note(), QStringLiteral("  See letter\r\nof 3 May"));
    EXPECT_TRUE(NoteAt(Notes, 0)->IsPrivate());
    EXPECT_EQ(NoteAt(Notes, 1)->Note(), QStringLiteral(" "));
    EXPECT_EQ(NoteAt(Notes, 1)->krID(), 2003u);
    EXPECT_EQ(NoteAt(Notes, 1)->DisplayIndex(), 12);
    // Dates come back to the second.
    EXPECT_EQ(std::llround(NoteAt(Notes, 1)->CreationDate() * 86400.0),
              std::llround(std::floor(NoteAt(*Owner.Notes(), 2)->CreationDate() * 86400.0)));
    EXPECT_EQ(Copy.Tag(), 7);
}

TEST_F(Persistence, ReadsHandWrittenXmlAndRaisesTheIdCounter)
{
    TRecordingUI Hub;
    Hub.SetLoadingFile(true); // items read keep the ids of the file
    // Starting below the 5000 in the file makes the raising of the counter visible.
    Karvell->SetCurrentID(1200);
    TXmlDocument Document;
    // The names "notes" and "currentitemindex" are in lower case and must still be found. The
    // child "x" is not a number and is skipped, and the note named 1 stands before the one named 0
    // to show that the names do not sort the items.
    Document.LoadFromBytes(QByteArrayLiteral(
        "<Item><KRID>5000</KRID><CreationDate>2024-01-31T09:05:07Z</CreationDate>"
        "<notes><x>ignored</x><1><KRID>900</KRID><NoteText>b</NoteText><PrivateNote>TRUE</PrivateNote></1>"
        "<0><NoteText>a</NoteText></0></notes><currentitemindex>1</currentitemindex></Item>"));
    TkrRecordedItem Item(nullptr);
    Item.XMLTransfer(false, Document.Root());
    EXPECT_EQ(Karvell->CurrentID(), 5000u);
    ASSERT_EQ(Item.Notes()->Count(), 2);
    EXPECT_EQ(NoteAt(*Item.Notes(), 0)->Note(), QStringLiteral("b")); // document order
    EXPECT_TRUE(NoteAt(*Item.Notes(), 0)->IsPrivate());
    EXPECT_EQ(NoteAt(*Item.Notes(), 0)->krID(), 900u);
    // This note has no KRID element, so its id stays 0.
    EXPECT_EQ(NoteAt(*Item.Notes(), 1)->krID(), 0u);
    EXPECT_EQ(Item.Notes()->CurrentItemIndex(), 1);

    // An id below the counter must leave it alone; lowering it to 900 would let ids already in use
    // be handed out again.
    Karvell->SetCurrentID(1200);
    TXmlDocument Lower;
    Lower.LoadFromBytes(QByteArrayLiteral("<Item><KRID>900</KRID></Item>"));
    Item.XMLTransfer(false, Lower.Root());
    EXPECT_EQ(Karvell->CurrentID(), 1200u);
}

TEST_F(Persistence, OneCurrentItemIndexIsSharedByTheListsOfAnItem)
{
    TkrNoteItem Item(nullptr);
    Item.Notes()->AddNote(QStringLiteral("n1"), false);
    Item.Notes()->AddNote(QStringLiteral("n2"), false);
    // The notes stand at 0 and the objections at 1, so it shows which of the two values survives.
    Item.Notes()->SetCurrentItemIndex(0);
    for (int i = 0; i < 2; ++i)
        Item.Objections()->Add(nullptr, -1);
    Item.Objections()->SetCurrentItemIndex(1);
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Item");
    Item.XMLTransfer(true, Root);

    int Shared = 0;
    for (const TXmlNode& Child : Root.Children())
        if (Child.NameIs("CurrentItemIndex")) {
            // Counted over all children, because a lookup by name would not reveal a second
            // element.
            ++Shared;
            EXPECT_EQ(Child.Text(), QStringLiteral("1")); // the objections' value, written last
        }
    EXPECT_EQ(Shared, 1);

    TkrNoteItem Copy(nullptr);
    Copy.XMLTransfer(false, Root);
    EXPECT_EQ(Copy.Notes()->Count(), 2);
    EXPECT_EQ(Copy.Objections()->Count(), 2);
    // The notes went out at 0 and come back at 1: both lists read the one shared element.
    EXPECT_EQ(Copy.Notes()->CurrentItemIndex(), 1);
    EXPECT_EQ(Copy.Objections()->CurrentItemIndex(), 1);
}

TEST_F(Persistence, ObjectionsRoundTripInBothForms)
{
    TkrAssessment Item(nullptr);
    auto* Objection = static_cast<TObjection*>(Item.Objections()->Add(nullptr, -1));
    // A line break followed by a blank, and a reply that is a single space, are values that
    // trimming would change.
    Objection->SetDesc(QStringLiteral("Excessive time\r\n claimed"));
    Objection->SetReply(QStringLiteral(" "));
    Objection->SetConceeded(true);
    Item.AssessorNotes()->AddNote(QStringLiteral("assessor"), true);

    TkrAssessment FromBody(nullptr);
    // The same item goes through both forms, and the loop below holds both results to the same
    // expectations.
    ReadBody(FromBody, WriteBody(Item));
    TXmlDocument Document;
    Item.XMLTransfer(true, Document.CreateRoot("Item"));
    EXPECT_TRUE(Document.Root().FindChild("Assessor_Notes"));
    TkrAssessment FromXml(nullptr);
    FromXml.XMLTransfer(false, Document.Root());

    for (TkrAssessment* Read : {&FromBody, &FromXml}) {
        ASSERT_EQ(Read->Objections()->Count(), 1);
        auto* Back = static_cast<TObjection*>(Read->Objections()->ItemAt(0));
        EXPECT_EQ(Back->Desc(), Objection->Desc());
        EXPECT_EQ(Back->Reply(), QStringLiteral(" "));
        EXPECT_TRUE(Back->Conceeded());
        EXPECT_EQ(Back->krID(), Objection->krID());
        ASSERT_EQ(Read->AssessorNotes()->Count(), 1);
        EXPECT_EQ(NoteAt(*Read->AssessorNotes(), 0)->Note(), QStringLiteral("assessor"));
    }

    // Copies get new ids.
    TkrAssessment Copy(nullptr);
    // Assigning twice adds a second copy of the objection instead of replacing the first. The two
    // must differ in id from each other and from the original.
    Copy.Assign(&Item);
    Copy.Assign(&Item);
    ASSERT_EQ(Copy.Objections()->Count(), 2);
    const uint32_t First = static_cast<TkrObj*>(Copy.Objections()->ItemAt(0))->krID();
    const uint32_t Second = static_cast<TkrObj*>(Copy.Objections()->ItemAt(1))->krID();
    EXPECT_NE(First, Second);
    EXPECT_NE(First, Objection->krID());
    EXPECT_NE(Copy.krID(), Item.krID());
}

TEST_F(Persistence, RefusedItemsStillConsumeTheirBytes)
{
    TkrRecordedItem Owner(nullptr);
    FillNotes(Owner);
    kr::ByteStream Buffer;
    {
        kr::StreamingScope Scope(Buffer);
        // Only the list is written, without its owner, so the bytes begin with the count of 3.
        Owner.Notes()->XMLTransfer(true, TXmlNode());
        // A marker right behind the list. If the reader skipped the refused notes without reading
        // them, the next integer would come from inside the first note.
        Buffer.WriteInt32(0x12345678);
    }
    TRecordingUI Hub;
    Hub.SetAbortLoad(true); // the load is being abandoned: Add takes nothing
    TKRNotes Notes(nullptr, dtNotes, QStringLiteral("Notes"));
    kr::ByteStream Reading(Buffer.Data());
    kr::StreamingScope Scope(Reading);
    Notes.XMLTransfer(false, TXmlNode());
    EXPECT_EQ(Notes.Count(), 0);
    EXPECT_EQ(Reading.ReadInt32(), 0x12345678);
}

TEST_F(Persistence, UntrustedCountsAndListsWithoutClassEndTheLoad)
{
    struct Case
    {
        const char* Name;
        QByteArray Bytes;
        TkrDataType Type;
    };
    // The count is a 32-bit integer, low byte first. The first case is -1, the second 2147483647
    // with only four bytes behind it. The third asks for a single item and has bytes to spare, so
    // what must stop it is that the type has no class.
    const Case Cases[] = {
        {"negative count", QByteArray::fromHex("ffffffff"), dtNotes},
        {"count beyond the bytes", QByteArray::fromHex("ffffff7f00000000"), dtNotes},
        {"items for a list without class", QByteArray::fromHex("01000000") + QByteArray(16, '\0'), dtCDFees},
    };
    for (const Case& C : Cases) {
        TkrDataList List(nullptr, C.Type, true);
        kr::ByteStream Reading(C.Bytes);
        kr::StreamingScope Scope(Reading);
        EXPECT_THROW(List.XMLTransfer(false, TXmlNode()), EkrException) << C.Name;
        // The failed load must leave nothing half built in the list.
        EXPECT_EQ(List.Count(), 0) << C.Name;
    }

    kr::ByteStream Tagged;
    // The type matches that of the list, so the error comes from the missing class and not from a
    // mismatch of types.
    TagByte(Tagged, dtCDFees);
    TagInt(Tagged, 1);
    TagInt(Tagged, 0);
    Tagged.SetPosition(0);
    TkrDataList NoClass(nullptr, dtCDFees, true);
    EXPECT_THROW(NoClass.LoadFromStream(Tagged, 9), EkrLoadListError);

    // Fee earners are not built yet: a file holding some cannot be read
    // without losing them.
    TXmlDocument Document;
    Document.LoadFromBytes(QByteArrayLiteral("<Bill><Fee_Earners><0><KRID>5</KRID></0></Fee_Earners></Bill>"));
    TkrDataList FeeEarners(nullptr, dtFeeEarners, true);
    EXPECT_THROW(FeeEarners.XMLTransfer(false, Document.Root()), EkrLoadListError);
    TXmlDocument Empty;
    Empty.LoadFromBytes(QByteArrayLiteral("<Bill><Fee_Earners/></Bill>"));
    // An empty element loses nothing and is accepted, so a bill without fee earners still loads.
    // The same list is used again after the exception.
    EXPECT_NO_THROW(FeeEarners.XMLTransfer(false, Empty.Root()));
}

TEST_F(Persistence, ReadsHandBuiltTaggedImages)
{
    struct Case
    {
        int Version;
        int32_t ExpectedDisplayIndex;
    };
    // Version 9 keeps the display index near the front, with a date; version 8 has it later, in
    // the list-item part. The values 4 and 6 differ so that the result tells which field was read.
    for (const Case C : {Case{9, 4}, Case{8, 6}}) {
        kr::ByteStream S;
        if (C.Version == 8)
            TagInt(S, 0);   // the field version 8 carries and nobody reads
        TagByte(S, dtNotes);
        TagInt(S, 1);       // one note
        TagInt(S, 3001);    // id
        if (C.Version >= 9) {
            TagInt(S, 4);   // display index
            TagDate(S, 45000.0);
        }
        TagInt(S, 5);       // tag
        TagEmptyVersionedList(S, dtNotes, C.Version);
        TagByte(S, 1);      // draws attention
        TagEmptyVersionedList(S, dtNotes, C.Version);      // assessor notes
        TagEmptyVersionedList(S, dtObjections, C.Version); // objections
        if (C.Version <= 8)
            TagInt(S, 6);   // display index, in the list-item part
        TagByte(S, 1);      // private
        WriteShortStringChunks(QStringLiteral("Fee agreed"), S, 0, true);
        TagInt(S, 0);       // current index
        S.SetPosition(0);

        TKRNotes Notes(nullptr, dtNotes, QStringLiteral("Notes"));
        Notes.LoadFromStream(S, static_cast<uint16_t>(C.Version));
        // Checked before the values: with any field too many or too few for the version, the
        // reader would not stop exactly here.
        EXPECT_TRUE(S.AtEnd()) << C.Version;
        ASSERT_EQ(Notes.Count(), 1);
        TkrNoteItem* Note = NoteAt(Notes, 0);
        EXPECT_EQ(Note->krID(), 3001u);
        EXPECT_EQ(Note->DisplayIndex(), C.ExpectedDisplayIndex);
        EXPECT_EQ(Note->Tag(), 5);
        EXPECT_TRUE(Note->DrawAttention());
        EXPECT_TRUE(Note->IsPrivate());
        EXPECT_EQ(Note->Note(), QStringLiteral("Fee agreed"));
        EXPECT_EQ(Notes.CurrentItemIndex(), 0);
    }

    // A version-3 file carries no current index.
    kr::ByteStream Old;
    TagByte(Old, dtNotes);
    TagInt(Old, 0);
    Old.SetPosition(0);
    TKRNotes OldNotes(nullptr, dtNotes, QStringLiteral("Notes"));
    // The image ends after the count. The reader must not look for an index, and the list reports
    // -1, meaning no current item.
    OldNotes.LoadFromStream(Old, 3);
    EXPECT_TRUE(Old.AtEnd());
    EXPECT_EQ(OldNotes.CurrentItemIndex(), -1);
}

TEST_F(Persistence, TaggedListOfAnotherTypeIsRefused)
{
    TKRNotes Notes(nullptr, dtNotes, QStringLiteral("Notes"));
    // This note shows that the type is checked before the list is touched: the count must still be
    // 1 after the refusal.
    Notes.AddNote(QStringLiteral("kept"), false);
    kr::ByteStream S;
    TagByte(S, dtObjections);
    TagInt(S, 0);
    S.SetPosition(0);
    // Caught by hand because EXPECT_THROW could not look at the texts. FAIL covers the case where
    // nothing is thrown.
    try {
        Notes.LoadFromStream(S, 9);
        FAIL() << "no error raised";
    } catch (const EkrLoadListError& E) {
        EXPECT_TRUE(E.Details().startsWith(
            QStringLiteral("Procedure TkrList.LoadFromStream; ListName: Notes; ListName in file: Objections")))
            << E.Details().toStdString();
        EXPECT_EQ(E.Message(), QStringLiteral("Error loading list from file. The list name in the file does "
                                              "not match the name of this list."));
    }
    EXPECT_EQ(Notes.Count(), 1);

    // Part rates accept the plain rates type they were once stored as.
    TkrDataList PartRates(nullptr, dtPartRates, true);
    // The one exception shown to the rule above: dtRates in the file is accepted by a list of
    // dtPartRates.
    kr::ByteStream Rates;
    TagByte(Rates, dtRates);
    TagInt(Rates, 0);
    TagInt(Rates, -1);
    Rates.SetPosition(0);
    EXPECT_NO_THROW(PartRates.LoadFromStream(Rates, 9));
}

TEST_F(Persistence, DeeplyNestedListsEndTheLoadInsteadOfTheStack)
{
    // Each level: a note's id, display index, date and tag, then its notes
    // list holding one note. A hundred thousand levels would overflow the
    // stack if followed.
    QByteArray Level(20, '\0');
    // The 20 zero bytes are the fixed fields: 4 for the id, 4 for the display index, 8 for the
    // date and 4 for the tag. The count of 1 then opens the next level, so a level takes 24 bytes.
    Level += QByteArray::fromHex("01000000");
    QByteArray Body = QByteArray(20, '\0') + QByteArray::fromHex("01000000");
    // At every depth reached, plenty of bytes remain for the one note announced, so a check of
    // counts against the bytes left cannot end the load; only a limit on the depth can.
    Body += Level.repeated(100000);
    TkrRecordedItem Item(nullptr);
    kr::ByteStream Reading(Body);
    kr::StreamingScope Scope(Reading);
    try {
        Item.XMLTransfer(false, TXmlNode());
        FAIL() << "no error raised";
    } catch (const EkrStreamReadError& E) {
        // The word in the details tells the depth limit from other read errors of the same class,
        // such as running out of bytes.
        EXPECT_TRUE(E.Details().contains(QStringLiteral("nested"))) << E.Details().toStdString();
    }
}

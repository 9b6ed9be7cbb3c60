// Pending work items: their proposals at creation, the setters, copying,
// the stored forms (the disbursement's version gate on its own fields) and
// the older tagged form with the part and party named by text.

#include "core/framework/classinfo.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krxml.h"
#include "core/framework/streaming.h"
#include "core/framework/ui.h"
#include "core/model/pendingworkbill.h"
#include "core/model/tests/legacyrateset.h"
#include "core/work/partywork.h"
#include "core/work/disbursement.h"
#include "core/work/tests/legacypeople.h"
#include "windows/editors/editorsdataclasses.h"
#include "windows/editors/pendingwork.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// Googletest builds a new fixture for each test, so every test has its own application object.
class PendingWork : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // App is a member and so is already built when the classes are registered. This runs
        // before each test, so registering the same classes repeatedly in one process has to work.
        RegisterWorkClasses();
        RegisterEditorsDataClasses();
    }
    TTestKarvell App;
};

// A bill stand-in with one part and one party to find by text.
class PendingWorkTestBill : public TGridObject, public TPendingWorkBill
{
public:
    // The part text is matched without regard to case, and WithPartNo chooses whether the number
    // belongs to it. An unknown text gives 0, the value of no proposed part.
    int32_t GetPartIDFromStr(const QString& Text, bool WithPartNo) const override
    {
        const QString Part = WithPartNo ? QStringLiteral("Part 2: Trial") : QStringLiteral("Trial");
        return Text.compare(Part, Qt::CaseInsensitive) == 0 ? 502 : 0;
    }
    int32_t GetPartyIDFromStr(const QString& Text) const override
    {
        // The party name is matched exactly, unlike the part text.
        return Text == QStringLiteral("Expert") ? 77 : 0;
    }
    QString PartTextFromID(int32_t ID, bool WithPartNo) const override
    {
        if (ID != 502)
            return QString();
        return WithPartNo ? QStringLiteral("Part 2: Trial") : QStringLiteral("Trial");
    }
    QString PartyTextFromID(int32_t ID) const override { return ID == 77 ? QStringLiteral("Expert") : QString(); }
    int32_t PartyIDLike(const TPendingWorkBill&, int32_t) override { return 0; }
};

// An empty node sends the transfer to the byte stream of the enclosing StreamingScope instead of
// to XML. The scope also sets the data version that the fields are gated on.
QByteArray WriteBody(TKRPersistent& Object, int Version = kr::CurrentDataVersion)
{
    kr::ByteStream Buffer;
    kr::StreamingScope Scope(Buffer, Version);
    Object.XMLTransfer(true, TXmlNode());
    return Buffer.Data();
}

void ReadBody(TKRPersistent& Object, const QByteArray& Bytes, int Version = kr::CurrentDataVersion)
{
    kr::ByteStream Buffer(Bytes);
    kr::StreamingScope Scope(Buffer, Version);
    Object.XMLTransfer(false, TXmlNode());
    // A reader that skips a field would leave bytes behind without raising anything, so the end of
    // the stream is checked as well.
    EXPECT_TRUE(Buffer.AtEnd()) << "left " << Buffer.Remaining() << " bytes";
}

// A template, because both pending classes offer these three setters but are reached here through
// their own types.
template <class T>
void Propose(T& Item, TkrDataType Location, int32_t Part, int32_t Party)
{
    Item.SetProposedLocation(Location);
    Item.SetProposedPartID(Part);
    Item.SetProposedPartyID(Party);
}

template <class T>
void ExpectProposals(const T& Item, TkrDataType Location, int32_t Part, int32_t Party, int Line)
{
    EXPECT_EQ(Item.ProposedLocation(), Location) << "line " << Line;
    EXPECT_EQ(Item.ProposedPartID(), Part) << "line " << Line;
    EXPECT_EQ(Item.ProposedPartyID(), Party) << "line " << Line;
}

TEST_F(PendingWork, NewItemsProposeNothingAndAreKnownByName)
{
    // dtFiles with two zeros is the state of an item that proposes nothing.
    ExpectProposals(TPendingAttendance(), dtFiles, 0, 0, __LINE__);
    ExpectProposals(TPendingDisbursement(), dtFiles, 0, 0, __LINE__);
    for (const char* Name : {"TPendingAttendance", "TPendingDisbursement"}) {
        // The class is looked up by its name and must build an object of that same class, as
        // loading a stored item by name would need.
        TkrObjClass Class = kr::FindClass(QString::fromLatin1(Name));
        ASSERT_NE(Class, nullptr) << Name;
        EXPECT_EQ(Class->Construct(nullptr)->ClassType().ClassName(), QString::fromLatin1(Name));
    }
    EXPECT_TRUE(TPendingAttendance::StaticClass().InheritsFrom(u"TAttendance"));
    EXPECT_TRUE(TPendingDisbursement::StaticClass().InheritsFrom(u"TDisbursement"));
}

TEST_F(PendingWork, SettersMarkOnlyChangesAndCopyingNeedsThePendingClass)
{
    TPendingAttendance A;
    // The flag is cleared after the item is built, so that what follows measures the setters
    // alone. Setting the 0 already held must leave it clear, and 9 must raise it.
    UI->SetDataChangedFlag(false);
    A.SetProposedPartID(0);
    EXPECT_FALSE(UI->DataChangedFlag());
    A.SetProposedPartID(9);
    EXPECT_TRUE(UI->DataChangedFlag());

    TPendingAttendance Source;
    Source.SetDescription(QStringLiteral("Imported call"));
    Propose(Source, dtPartyWorkStandardTCs, 5, 6);
    TPendingAttendance Copy;
    Copy.Assign(&Source);
    EXPECT_EQ(Copy.Description(), QStringLiteral("Imported call"));
    // The target is a pending item too, so Assign carries the proposals across with the inherited
    // description.
    ExpectProposals(Copy, dtPartyWorkStandardTCs, 5, 6, __LINE__);
    TPendingAttendance Merged;
    Propose(Merged, dtDocuments, 1, 0);
    // Merge, unlike Assign, leaves the target's own proposals in place: 1 and 0 stay although the
    // source has 5 and 6.
    Merged.Merge(&Source);
    ExpectProposals(Merged, dtDocuments, 1, 0, __LINE__);

    // A placed attendance brings no proposals; a placed copy keeps none.
    TAttendance Placed;
    Placed.SetDescription(QStringLiteral("Placed"));
    Copy.Assign(&Placed);
    ExpectProposals(Copy, dtPartyWorkStandardTCs, 5, 6, __LINE__);
    TAttendance Moved;
    // The other direction: a plain attendance takes the inherited fields from a pending one and
    // has nowhere to hold the proposals.
    Moved.Assign(&Source);
    EXPECT_EQ(Moved.Description(), QStringLiteral("Imported call"));

    TPendingDisbursement D;
    Propose(D, dtMiscDisbs, 3, 0);
    TPendingDisbursement DCopy;
    DCopy.Assign(&D);
    ExpectProposals(DCopy, dtMiscDisbs, 3, 0, __LINE__);
}

TEST_F(PendingWork, BodyAndXmlKeepTheProposals)
{
    TPendingAttendance A;
    A.SetDescription(QStringLiteral("Call to expert"));
    // The negative party number checks that the sign survives both the stored body and the XML.
    Propose(A, dtPartyWorkLongTCs, 502, -4);
    const QByteArray Body = WriteBody(A);
    TPendingAttendance FromBody;
    ReadBody(FromBody, Body);
    ExpectProposals(FromBody, dtPartyWorkLongTCs, 502, -4, __LINE__);
    EXPECT_EQ(FromBody.Description(), QStringLiteral("Call to expert"));
    // Writing the read copy again must give the same bytes, which also covers the fields that have
    // no check of their own here.
    EXPECT_EQ(WriteBody(FromBody), Body);

    // The proposals follow the attendance's own fields: one byte, two integers.
    TAttendance Plain;
    Plain.Assign(&A);
    // The plain copy holds the same inherited fields, so the difference in size is the proposals
    // alone: 1 + 4 + 4 = 9 bytes.
    EXPECT_EQ(Body.size(), WriteBody(Plain).size() + 1 + 4 + 4);

    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Item");
    A.XMLTransfer(true, Root);
    // The location is kept in XML as the number of its enumerator, so renumbering the enumeration
    // would change the meaning of stored files.
    EXPECT_EQ(Root.FindChild("ProposedLocation").Text(), QString::number(dtPartyWorkLongTCs));
    EXPECT_EQ(Root.FindChild("ProposedPartID").Text(), QStringLiteral("502"));
    TPendingAttendance FromXml;
    FromXml.XMLTransfer(false, Root);
    ExpectProposals(FromXml, dtPartyWorkLongTCs, 502, -4, __LINE__);

    // Nothing proposed writes no proposal keys.
    TPendingDisbursement D;
    TXmlDocument Empty;
    TXmlNode EmptyRoot = Empty.CreateRoot("Item");
    D.XMLTransfer(true, EmptyRoot);
    for (const char* Key : {"ProposedLocation", "ProposedPartyID", "ProposedPartID"})
        EXPECT_FALSE(EmptyRoot.FindChild(Key)) << Key;
}

TEST_F(PendingWork, DisbursementBodiesBefore193HoldOnlyTheProposals)
{
    TPendingDisbursement D;
    D.SetDescription(QStringLiteral("Court fee"));
    Propose(D, dtProcStepDisbs, 8, 0);
    // At 192 the whole body is the 9 bytes of the proposals, with none of the disbursement's own
    // fields.
    EXPECT_EQ(WriteBody(D, 192).size(), 1 + 4 + 4);
    TPendingDisbursement Old;
    ReadBody(Old, WriteBody(D, 192), 192);
    ExpectProposals(Old, dtProcStepDisbs, 8, 0, __LINE__);
    // The description was set on D but is not in a body of 192, so the item read back has none.
    EXPECT_TRUE(Old.Description().isEmpty());

    // From 193 the disbursement's fields come first (read back from a body
    // that holds every later disbursement field).
    EXPECT_GT(WriteBody(D, 193).size(), WriteBody(D, 192).size() + 20);
    // A body of 193 is measured for size above but not read back; reading is checked from 272 on.
    for (int Version : {272, kr::CurrentDataVersion}) {
        TPendingDisbursement Read;
        ReadBody(Read, WriteBody(D, Version), Version);
        ExpectProposals(Read, dtProcStepDisbs, 8, 0, __LINE__);
        EXPECT_EQ(Read.Description(), QStringLiteral("Court fee")) << Version;
    }
}

// The older tagged form of an attendance of a version (as a plain
// attendance reads it), then the pending tail.
void TagPlainAttendance(kr::ByteStream& S, int Version)
{
    // The order of the calls below is the order in which the reader takes the fields. A field
    // added, dropped or moved shifts all that follow.
    TagLegacyWork(S, Version, QStringLiteral("Letter to the court"));
    WriteTag(S, 0, 0); // the enhancement object
    TagLegacyListItemHead(S, 0);
    kr::test::TagLegacySetUnits(S, Currency(), Version);
    TagInt(S, 0);
    TagInt(S, 4);
    TagInt(S, 7);
    WriteTag(S, 0, 0); // the date
    TagLegacyListItemHead(S, 0);
    TagDate(S, 0);
    // Before 120 the date is held as text here. From 120 this text is blank, and a list and a
    // second text follow it.
    TagText(S, Version >= 120 ? QString() : QStringLiteral("12/3/2019"));
    if (Version >= 120) {
        TagEmptyList(S, dtDateItems);
        TagText(S, QString());
    }
    TagInt(S, 95);
    TagBool(S, true);
    TagInt(S, 9);
    TagInt(S, 1);
    TagBool(S, true);
    TagMoney(S, Currency::FromPounds(3));
    TagInt(S, rcAdvocacy);
    TagMoney(S, Currency::FromPence(1250));
    if (Version >= 27)
        TagInt(S, 2);
    if (Version >= 185) {
        TagInt(S, 0);
        TagInt(S, 0);
    }
    // From 188 the attendance's own form holds this flag, written as false, while the pending tail
    // still writes its own as true. The test below can so tell which one was used.
    if (Version >= 188)
        TagBool(S, false);
    TagEmptyList(S, dtEmbeddedDisbs);
    // This rate differs from the 180.00 of the pending tail, again to show which of the two wins.
    if (Version >= 191) {
        TagText(S, QStringLiteral("Partner"));
        TagText(S, QStringLiteral("250.00"));
    }
}

void TagPendingTail(kr::ByteStream& S, int Version, TkrDataType Location, bool Attendance)
{
    // Before 88 there is no tail, and the item ends with its plain form.
    if (Version < 88)
        return;
    // Written in lower case on purpose: the test bill knows "Part 2: Trial", so the part is found
    // just when case is ignored.
    TagText(S, QStringLiteral("part 2: trial"));
    // The reader must take the low byte alone. A location of 5 would be stored as 0x7705 and has
    // to come back as 5.
    TagInt(S, 0x7700 | Location);
    TagText(S, QStringLiteral("Expert"));
    TagText(S, QStringLiteral("Drafting"));
    // A disbursement's tail ends after these four fields; the rate and the flag belong to
    // attendances.
    if (!Attendance)
        return;
    if (Version >= 96)
        TagText(S, QStringLiteral("180.00"));
    if (Version > 125)
        TagBool(S, true);
}

TEST_F(PendingWork, OlderTaggedAttendanceNamesPartAndPartyByText)
{
    // The versions stand on either side of each change of form: 87 and 88 for the tail, 95 and 96
    // for its rate, 125 and 126 for its flag, 186 and 187 for the activity, 187 and 188 for the
    // flag's move, 190 and 191 for the rate's.
    for (int Version : {87, 88, 95, 96, 125, 126, 186, 187, 188, 190, 191}) {
        kr::ByteStream S;
        TagPlainAttendance(S, Version);
        {
            // The plain form is read by a plain attendance first. If that does not use up the
            // bytes, the fault lies in the helper and not in the reading of the tail.
            kr::ByteStream Plain(S.Data());
            TAttendance A;
            A.LoadFromStream(Plain, uint16_t(Version));
            ASSERT_TRUE(Plain.AtEnd()) << "the plain attendance's form at " << Version;
        }
        TagPendingTail(S, Version, dtPartyWorkLI, true);
        PendingWorkTestBill Bill;
        // The bill is passed in because the tail names part and party by text, which it turns into
        // 502 and 77. It is declared first and so outlives the item.
        TPendingAttendance A(&Bill);
        kr::ByteStream In(S.Data());
        A.LoadFromStream(In, uint16_t(Version));
        EXPECT_TRUE(In.AtEnd()) << Version;
        if (Version < 88) {
            ExpectProposals(A, dtFiles, 0, 0, __LINE__);
            continue;
        }
        // The retired routine list is read as its current one.
        ExpectProposals(A, dtPartyWorkStandardLIs, 502, 77, Version);
        // From 187 the activity text is still read from the tail, or the stream would not end
        // cleanly, but it is not kept.
        EXPECT_EQ(A.CMSActivity(), Version < 187 ? QStringLiteral("Drafting") : QString()) << Version;
        // From 191 the attendance's own rate wins over the tail's. From 96 to 190 the tail gives
        // it, and at 88 and 95 there is none.
        EXPECT_EQ(A.CMSHourlyRate(), Version >= 191 ? QStringLiteral("250.00")
                                     : Version >= 96 ? QStringLiteral("180.00")
                                                     : QString())
            << Version;
        // The tail's true counts from 126 to 187. At 188 and later the false in the plain form
        // stands.
        EXPECT_EQ(A.NegativeTime(), Version > 125 && Version < 188) << Version;
    }
}

// The work-item head of a disbursement's older tagged form of a version.
void TagDisbursementWork(kr::ByteStream& S, int Version, const QString& Description)
{
    TagLegacyWork(S, Version, Description, 5000);
}

// A blank date object of a file of version 120 or later.
void TagDisbursementBlankDate(kr::ByteStream& S)
{
    WriteTag(S, 0, 0);
    TagInt(S, 0);
    TagInt(S, 0);
    TagDate(S, 0.0);
    TagInt(S, 0);
    TagEmptyList(S, dtNotes);
    TagBool(S, false);
    TagEmptyList(S, dtNotes);
    TagEmptyList(S, dtObjections);
    TagDate(S, 0.0);
    TagText(S, QString());
    TagEmptyList(S, dtDateItems);
    TagText(S, QString());
}

// The older tagged form of a disbursement of version 120 to 189.
void TagPlainDisbursement(kr::ByteStream& S, int Version)
{
    TagDisbursementWork(S, Version, QStringLiteral("Expert's fee"));
    TagBool(S, true);
    TagBool(S, false);
    TagMoney(S, Currency::FromPounds(12));
    TagMoney(S, Currency::FromPounds(60));
    TagInt(S, 0);
    TagBool(S, true);
    TagBool(S, false);
    TagBool(S, false);
    TagText(S, QStringLiteral("N1"));
    TagText(S, QStringLiteral("Payee"));
    TagDisbursementBlankDate(S);
    TagDisbursementBlankDate(S);
    TagBool(S, false);
    TagBool(S, true);
    TagInt(S, -1);
    TagText(S, QStringLiteral("Medical"));
    TagText(S, QStringLiteral("Radiologist"));
    TagBool(S, false);
    for (int i = 0; i < 6; ++i)
        TagMoney(S, Currency());
    TagMoney(S, Currency::FromPounds(50));
    // In versions 124 to 126 the 11 pound amount follows the flag; in the others it comes before
    // it. The two tests of Late write it once in either case.
    const bool Late = Version >= 124 && Version <= 126;
    TagMoney(S, Currency::FromPounds(55));
    if (!Late)
        TagMoney(S, Currency::FromPounds(11));
    if (Version > 123)
        TagBool(S, false);
    if (Late)
        TagMoney(S, Currency::FromPounds(11));
    if (Version > 135)
        TagInt(S, 45);
    if (Version > 151)
        TagText(S, QStringLiteral("kept"));
}

TEST_F(PendingWork, OlderTaggedDisbursementAndTheRetiredLocations)
{
    // Each pair gives the stored location and the one expected after loading. The last pair shows
    // that a location still in use passes through unchanged.
    const std::pair<TkrDataType, TkrDataType> Locations[] = {
        {dtPartyWorkTC, dtPartyWorkStandardTCs},  {dtPartyWorkLO, dtPartyWorkStandardLOs},
        {dtPartyWorkEO, dtPartyWorkStandardEOs},  {dtPartyWorkLI, dtPartyWorkStandardLIs},
        {dtPartyWorkrLO, dtPartyWorkStandardRLOs}, {dtPartyWorkDisbs, dtPartyWorkDisbs},
    };
    for (int Version : {160, 186, 187}) {
        for (const auto& [Stored, Expected] : Locations) {
            // Every pair needs a stream of its own, since the tail is appended to the plain form.
            kr::ByteStream S;
            TagPlainDisbursement(S, Version);
            {
                kr::ByteStream Plain(S.Data());
                TDisbursement D;
                D.LoadFromStream(Plain, uint16_t(Version));
                ASSERT_TRUE(Plain.AtEnd()) << "the plain disbursement's form at " << Version;
            }
            TagPendingTail(S, Version, Stored, false);
            TPendingDisbursement D; // no bill: the texts name nothing
            kr::ByteStream In(S.Data());
            D.LoadFromStream(In, uint16_t(Version));
            EXPECT_TRUE(In.AtEnd()) << Version;
            // The tail names a part and a party, but without a bill to look them up both stay 0.
            // The location needs no bill and is still converted.
            ExpectProposals(D, Expected, 0, 0, Version);
            EXPECT_EQ(D.CMSActivity(), Version < 187 ? QStringLiteral("Drafting") : QString()) << Version;
            EXPECT_EQ(D.Payee(), QStringLiteral("Payee"));
        }
    }
}

TEST_F(PendingWork, ShortBytesRaiseTheReadError)
{
    kr::ByteStream S;
    TagPlainAttendance(S, 150);
    TagPendingTail(S, 150, dtDocuments, true);
    const QByteArray Whole = S.Data();
    // The cuts fall in the last field, a little further back and in the middle of the form, and
    // each must raise the error and not leave a half-read item unnoticed.
    for (qsizetype Cut : {Whole.size() - 1, Whole.size() - 8, Whole.size() / 2}) {
        kr::ByteStream In(Whole.left(Cut));
        TPendingAttendance A;
        EXPECT_THROW(A.LoadFromStream(In, 150), EkrStreamReadError) << Cut;
    }
    TPendingDisbursement D;
    Propose(D, dtMiscDisbs, 1, 2);
    const QByteArray Body = WriteBody(D);
    TPendingDisbursement Read;
    // The body ends with a four-byte number, so taking two bytes off cuts that number in half.
    kr::ByteStream Buffer(Body.left(Body.size() - 2));
    kr::StreamingScope Scope(Buffer);
    EXPECT_THROW(Read.XMLTransfer(false, TXmlNode()), EkrStreamReadError);
}

} // namespace

// The matter and the assessment instruments: the party queries by side,
// merging and copying, and the stored forms in the body, in XML and in the
// older tagged form.

#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/scan.h"
#include "core/framework/streaming.h"
#include "core/model/caseparty.h"
#include "core/model/court.h"
#include "core/model/funding.h"
#include "core/model/instrument.h"
#include "core/model/krdate.h"
#include "core/model/matter.h"
#include "core/model/modelclasses.h"
#include "core/model/notes.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so App and Prompt carry no state from one test to
// the next. They exist before SetUp registers the model classes, which the lists need to make
// items for a data type.
class Matter : public ::testing::Test
{
protected:
    void SetUp() override { RegisterModelClasses(); }

    TTestKarvell App;
    TScriptedPrompt Prompt;
};

// The list makes the party and keeps it; callers borrow the pointer and never delete it. The cast
// is unchecked and relies on a matter's party list making TCaseParty items. An Id of 0 means that
// no id is set here, so the party keeps whatever it got when it was made.
TCaseParty* AddParty(TMatter& M, const char* Name, const char* Status, uint32_t Id = 0)
{
    auto* Party = static_cast<TCaseParty*>(M.Parties()->Add(nullptr, -1));
    Party->SetPartyName(QString::fromUtf8(Name));
    Party->SetStatus(QString::fromUtf8(Status));
    if (Id)
        Party->SetkrID(Id);
    return Party;
}

TEST_F(Matter, ListsOfEachKindMakeTheirItemsByName)
{
    const std::pair<TkrDataType, const char*> Kinds[] = {
        {dtMatters, "TMatter"}, {dtCaseParty, "TCaseParty"}, {dtAssessmentInstruments, "TAssessmentInstrument"}};
    for (const auto& [Type, Name] : Kinds) {
        TkrDataList List(nullptr, Type, true);
        TGridItem* Item = List.Add(nullptr, -1);
        // An assertion, not an expectation, because the next line dereferences the item.
        ASSERT_NE(Item, nullptr) << Name;
        EXPECT_EQ(Item->ClassName(), QString::fromUtf8(Name));
    }
}

TEST_F(Matter, CountsAndNamesThePartiesBySide)
{
    TMatter Empty;
    EXPECT_EQ(Empty.Parties()->Count(), 0);
    EXPECT_EQ(Empty.Court()->CourtType(), ctUndefined);
    EXPECT_EQ(Empty.ClaimantCount(), 0);
    EXPECT_TRUE(Empty.Claimants().isEmpty());
    EXPECT_TRUE(Empty.Defendant().isEmpty());

    TMatter M;
    // The side comes from the status text. An ordinal does not matter, so "First Claimant" and
    // "Second Claimant" are both claimants. "Respondent" counts as a defendant, while
    // "Co-Respondent" is a side of its own although it contains the same word.
    AddParty(M, "Ann", "First Claimant");
    AddParty(M, "Bob", "Respondent");
    AddParty(M, "Cat", "Co-Respondent");
    AddParty(M, "Dan", "Third Party");
    AddParty(M, "Eve", "Second Claimant");
    struct Case
    {
        TPartyKind Kind;
        int Count;
        // First is the answer when PartyNames is asked for one name, All the answer for every
        // name. All keeps the order of the list with a line break between names, so Ann and Eve
        // are joined although three other parties stand between them.
        const char* First;
        const char* All;
    };
    const Case Cases[] = {
        {TPartyKind::Claimant, 2, "Ann", "Ann\r\nEve"},
        {TPartyKind::Defendant, 1, "Bob", "Bob"},
        {TPartyKind::ThirdParty, 1, "Dan", "Dan"},
        {TPartyKind::CoRespondent, 1, "Cat", "Cat"},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(M.CountParties(C.Kind), C.Count) << C.First;
        EXPECT_EQ(M.PartyNames(C.Kind, true), QString::fromUtf8(C.First));
        EXPECT_EQ(M.PartyNames(C.Kind, false), QString::fromUtf8(C.All));
    }
    // The named getters must agree with the general queries above: the singular gives the first
    // name, the plural gives them all.
    EXPECT_EQ(M.Claimant(), QStringLiteral("Ann"));
    EXPECT_EQ(M.Claimants(), QStringLiteral("Ann\r\nEve"));
    EXPECT_EQ(M.CoRespondent(), QStringLiteral("Cat"));
    EXPECT_EQ(M.ThirdParties(), QStringLiteral("Dan"));
    EXPECT_EQ(M.DefendantCount(), 1);
}

TEST_F(Matter, DrawsAttentionThroughItsPartiesAndTheirCertificates)
{
    TMatter M;
    TCaseParty* Party = AddParty(M, "Ann", "Claimant");
    // Checked before the flag is set, to show that merely having a party does not raise it.
    EXPECT_FALSE(M.ChildDrawAttention());
    auto* Event = static_cast<TCLSFundingItem*>(Party->CLSFundingCertificate()->FundingItems()->Add(nullptr, -1));
    // The flag sits on a funding item of the party's certificate and the matter holds no flag of
    // its own here, so the last check passes only if each level asks the one below.
    Event->SetDrawAttention(true);
    EXPECT_TRUE(Party->ChildDrawAttention());
    EXPECT_TRUE(M.ChildDrawAttention());
}

TEST_F(Matter, MergeAndAssign)
{
    TMatter Own;
    Own.SetCaseType(QStringLiteral("Personal injury"));
    Own.Court()->SetCourtName(QStringLiteral("Leeds"));
    AddParty(Own, "Ann", "Claimant");
    // The two matters differ so that each merge rule shows: both have a case type, only Own has a
    // court name, only Source has a court type.
    TMatter Source;
    Source.SetCaseType(QStringLiteral("Clinical negligence"));
    Source.Court()->SetCourtType(ctCountyCourt);
    AddParty(Source, "Bob", "Defendant");

    // The copy is made before the merge, while Own still holds Ann alone.
    TMatter Copy;
    Copy.Assign(&Own);
    EXPECT_EQ(Copy.CaseType(), QStringLiteral("Personal injury"));
    ASSERT_EQ(Copy.Parties()->Count(), 1);
    EXPECT_NE(Copy.Parties()->ItemAt(0), Own.Parties()->ItemAt(0)); // a copy, not the same party
    EXPECT_EQ(Copy.Claimant(), QStringLiteral("Ann"));
    EXPECT_TRUE(Copy.Court()->CourtName().isEmpty()); // the court is not copied

    // Two case types are joined with a backslash between blanks. The court is merged field by
    // field: the type comes from Source because Own has none, and the empty name in Source does
    // not wipe out "Leeds".
    Own.Merge(&Source);
    EXPECT_EQ(Own.CaseType(), QStringLiteral("Personal injury \\ Clinical negligence"));
    EXPECT_EQ(Own.Parties()->Count(), 2);
    EXPECT_EQ(Own.Defendant(), QStringLiteral("Bob"));
    EXPECT_EQ(Own.Court()->CourtType(), ctCountyCourt);
    EXPECT_EQ(Own.Court()->CourtName(), QStringLiteral("Leeds"));
}

// A matter of two parties, every object with an id of its own.
std::unique_ptr<TMatter> FullMatter()
{
    auto M = std::make_unique<TMatter>();
    M->SetkrID(100);
    M->SetCaseType(QStringLiteral("Personal injury"));
    M->Court()->SetCourtType(ctCountyCourt);
    M->Court()->SetCourtName(QStringLiteral("Leeds"));
    M->Court()->SetCaseNo(QStringLiteral("AB12"));
    TCaseParty* Ann = AddParty(*M, "Ann Smith", "Claimant", 101);
    Ann->SetFirstName(QStringLiteral("Ann"));
    // Typed without leading zeros, day first; ExpectSameMatter looks for the formatted 05/03/1970.
    Ann->SetDateOfBirth(QStringLiteral("5/3/1970"));
    // The date is an object with its own id. The body keeps that 102, but the id check after the
    // XML round trip expects it to be gone.
    Ann->DateOfBirthF()->SetkrID(102);
    Ann->CLSFundingCertificate()->SetCertificateNumber(QStringLiteral("AB1"));
    TCaseParty* Bob = AddParty(*M, "Bob Ltd", "Defendant", 103);
    Bob->SetCasePartyType(cptPaying);
    return M;
}

// Shared by the body and XML checks, so it compares only what both forms keep and leaves out the
// id of the date of birth. Several expected values are literals from FullMatter and must change
// with it. A failed ASSERT returns from this helper only; the calling test goes on.
void ExpectSameMatter(TMatter& Read, const TMatter& Original)
{
    EXPECT_EQ(Read.krID(), Original.krID());
    EXPECT_EQ(Read.CaseType(), Original.CaseType());
    EXPECT_EQ(Read.Court()->CourtType(), ctCountyCourt);
    EXPECT_EQ(Read.Court()->CourtName(), QStringLiteral("Leeds"));
    EXPECT_EQ(Read.Court()->CaseNo(), QStringLiteral("AB12"));
    ASSERT_EQ(Read.Parties()->Count(), 2);
    auto* Ann = static_cast<TCaseParty*>(Read.Parties()->ItemAt(0));
    auto* Bob = static_cast<TCaseParty*>(Read.Parties()->ItemAt(1));
    EXPECT_EQ(Ann->krID(), 101u);
    EXPECT_EQ(Ann->PartyName(), QStringLiteral("Ann Smith"));
    EXPECT_TRUE(Ann->IsClient());
    EXPECT_EQ(Ann->CasePartyType(), cptReceiving);
    EXPECT_EQ(Ann->DateOfBirth(), QStringLiteral("05/03/1970"));
    EXPECT_EQ(Ann->CLSFundingCertificate()->CertificateNumber(), QStringLiteral("AB1"));
    EXPECT_EQ(Bob->krID(), 103u);
    EXPECT_EQ(Bob->CasePartyType(), cptPaying);
    EXPECT_FALSE(Bob->IsClient());
}

TEST_F(Matter, RoundTripsInTheBodyAndInXml)
{
    auto M = FullMatter();
    kr::ByteStream Out;
    {
        // The scope makes Out the stream that XMLTransfer uses, and the empty node selects the
        // body form instead of XML. The braces end this scope before the one for reading opens.
        kr::StreamingScope Scope(Out);
        M->XMLTransfer(true, TXmlNode());
    }
    {
        TMatter Read;
        kr::ByteStream In(Out.Data());
        kr::StreamingScope Scope(In);
        Read.XMLTransfer(false, TXmlNode());
        // Equal fields alone would not show a reader that stops short; the end of the stream shows
        // that it took as much as was written.
        EXPECT_TRUE(In.AtEnd());
        ExpectSameMatter(Read, *M);
        EXPECT_EQ(static_cast<TCaseParty*>(Read.Parties()->ItemAt(0))->DateOfBirthF()->krID(), 102u);
    }

    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Matter");
    M->XMLTransfer(true, Root);
    EXPECT_EQ(Root.FindChild("CaseType").Text(), QStringLiteral("Personal injury"));
    EXPECT_EQ(Root.FindChild("Court").FindChild("CourtName").Text(), QStringLiteral("Leeds"));
    TXmlNode Parties = Root.FindChild("Parties_to_the_action");
    ASSERT_TRUE(Parties);
    // List items are elements named by their position, so "0" is Ann with id 101.
    EXPECT_EQ(Parties.FindChild("0").FindChild("KRID").Text(), QStringLiteral("101"));

    TXmlDocument Again;
    // Going through bytes tests the text a file would hold, not just the tree in memory.
    Again.LoadFromBytes(Document.SaveToBytes());
    TMatter Read;
    Read.XMLTransfer(false, Again.Root());
    ExpectSameMatter(Read, *M);
    TScanString Scan(scsopCheckID);
    Scan.CheckID(&Read);
    for (int i = 0; i < Read.Parties()->Count(); ++i) {
        auto* Party = static_cast<TCaseParty*>(Read.Parties()->ItemAt(i));
        Scan.CheckID(Party);
        // The dates are handed in as well, yet the expected list holds only the matter and its two
        // parties. The dates come back from XML without ids, and that must not count as a
        // duplicate of a party or of each other.
        Scan.CheckID(Party->DateOfBirthF());
    }
    EXPECT_EQ(Scan.DuplicateCount(), 0);
    EXPECT_EQ(Scan.IDs(), (QList<uint32_t>{100, 101, 103}));
}

TEST_F(Matter, ReadsTheTaggedFormOfEachVersion)
{
    // An empty list as a nested object: header tag, item type, a count of 0 and a current index of
    // -1.
    auto EmptyList = [](kr::ByteStream& S, uint8_t Type) {
        WriteTag(S, 0, 0);
        WriteTaggedByte(Type, S, 0);
        WriteTaggedInt32(0, S, 0);
        WriteTaggedInt32(-1, S, 0);
    };
    // The two versions differ by one text at the very end, which only version 6 has. The fields
    // carry no names, so the order of the writes below is the format.
    for (const int Version : {5, 6}) {
        kr::ByteStream S;
        // The list-item fields of files before ids: tag, notes, draw
        // attention, assessor notes, objections, display index.
        WriteTaggedInt32(0, S, 0);
        EmptyList(S, dtNotes);
        WriteTaggedByte(0, S, 0);
        EmptyList(S, dtNotes);
        EmptyList(S, dtObjections);
        WriteTaggedInt32(2, S, 0);
        // The reader must take the first two texts and throw them away; the third becomes the case
        // type. A slip of one field would put "dropped" into CaseType.
        for (const char* Text : {"dropped", "dropped", "Personal injury"})
            WriteShortStringChunks(QString::fromUtf8(Text), S, 0, true);
        // The court: its texts and kinds, as its own reader takes them.
        WriteTag(S, 0, 0);
        for (const char* Text : {"", "AB12", "Leeds"})
            WriteShortStringChunks(QString::fromUtf8(Text), S, 0, true);
        // The court kind carries an extra bit above its low byte, and the test expects plain
        // ctCountyCourt back, so the reader must not take the whole number as the kind.
        for (const int32_t Kind : {0x0100 | ctCountyCourt, int32_t(ctdNone), int32_t(sdNone)})
            WriteTaggedInt32(Kind, S, 0);
        EmptyList(S, dtCaseParty);
        if (Version >= 6)
            WriteShortStringChunks(QStringLiteral("dropped"), S, 0, true);
        // Writing leaves the position at the end, so the stream is rewound before it is read.
        S.SetPosition(0);

        TMatter M;
        M.LoadFromStream(S, static_cast<uint16_t>(Version));
        EXPECT_TRUE(S.AtEnd()) << Version;
        EXPECT_EQ(M.CaseType(), QStringLiteral("Personal injury"));
        EXPECT_EQ(M.Court()->CourtName(), QStringLiteral("Leeds"));
        EXPECT_EQ(M.Court()->CourtType(), ctCountyCourt);
        EXPECT_EQ(M.Parties()->Count(), 0);
    }
}

TEST_F(Matter, Instruments)
{
    TAssessmentInstrument Order;
    Order.SetkrID(300);
    Order.SaveCellData(cgcDesc, QStringLiteral("Order"));
    // The date keeps both the typed text and its value. The last argument of DataString picks
    // between them: false gives 05/03/2019, true gives 5/3/2019.
    Order.SaveCellData(cgcDate, QStringLiteral("5/3/2019"));
    EXPECT_EQ(Order.DataString(cgcDesc, false, false), QStringLiteral("Order"));
    EXPECT_EQ(Order.DataString(cgcDate, false, false), QStringLiteral("05/03/2019"));
    EXPECT_EQ(Order.DataString(cgcDate, false, true), QStringLiteral("5/3/2019")); // as typed
    Order.DateF()->SetkrID(301);

    TAssessmentInstrument Consent;
    Consent.SetName(QStringLiteral("by consent"));
    TAssessmentInstrument Merged;
    Merged.Assign(&Order);
    // Names are joined with a blank. Consent has no date, so the one copied from Order has to
    // survive the merge.
    Merged.Merge(&Consent);
    EXPECT_EQ(Merged.Name(), QStringLiteral("Order by consent"));
    EXPECT_EQ(Merged.Date(), QStringLiteral("05/03/2019"));

    kr::ByteStream Out;
    {
        kr::StreamingScope Scope(Out);
        Order.XMLTransfer(true, TXmlNode());
    }
    {
        TAssessmentInstrument Read;
        kr::ByteStream In(Out.Data());
        kr::StreamingScope Scope(In);
        Read.XMLTransfer(false, TXmlNode());
        EXPECT_TRUE(In.AtEnd());
        EXPECT_EQ(Read.Name(), QStringLiteral("Order"));
        EXPECT_EQ(Read.Date(), QStringLiteral("05/03/2019"));
        // The body stores the date's own id beside the instrument's 300; the XML checks below
        // expect it to be lost.
        EXPECT_EQ(Read.DateF()->krID(), 301u);
    }

    // In XML the date shares the instrument's element; the id is the
    // instrument's, in what this program writes and in what earlier ones did.
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Instrument");
    Order.XMLTransfer(true, Root);
    // If the date wrote its id too, the shared element would hold two KRID children and a reader
    // could take the wrong one.
    EXPECT_EQ(Root.FindChildren("KRID").size(), 1);
    EXPECT_EQ(Root.FindChild("KRID").Text(), QStringLiteral("300"));
    TXmlDocument Earlier;
    // The earlier layout keeps the date in a nested Date_Items element with its own KRID of 302.
    // The instrument must take 301 from its own level.
    Earlier.LoadFromBytes(QByteArrayLiteral(
        "<Instrument><KRID>301</KRID><Name>Order</Name><Date_Items><0><KRID>302</KRID>"
        "<Date>2019-03-05T00:00:00Z</Date><Day>5</Day><Month>3</Month><Year>2019</Year></0></Date_Items>"
        "<RawValue>5/3/2019</RawValue></Instrument>"));
    for (TXmlDocument* Doc : {&Document, &Earlier}) {
        TAssessmentInstrument Read;
        Read.XMLTransfer(false, Doc->Root());
        EXPECT_EQ(Read.Name(), QStringLiteral("Order"));
        EXPECT_EQ(Read.Date(), QStringLiteral("05/03/2019"));
        EXPECT_EQ(Read.krID(), Doc == &Document ? 300u : 301u);
        // Zero for both documents: the date must neither pick up the instrument's id from the
        // shared element nor take the 302 of the nested one.
        EXPECT_EQ(Read.DateF()->krID(), 0u);
    }
}

} // namespace

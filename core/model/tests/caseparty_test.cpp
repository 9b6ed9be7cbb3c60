// Parties to the action: filling client details from a full name, the
// side tests of the status, the type texts, the client mark and its
// question, the grid texts, merging, and the stored forms, including the XML
// layout in which the date of birth and the certificate share the party's
// element.

#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/scan.h"
#include "core/framework/streaming.h"
#include "core/model/caseparty.h"
#include "core/model/funding.h"
#include "core/model/krdate.h"
#include "core/model/modelclasses.h"
#include "core/model/notes.h"
#include "tests/support/recordingui.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

namespace {

// The whole text is compared, so a change to the wording in the model must be made here too.
const QString RemoveClientQuestion = QStringLiteral(
    "You have recorded client details for this party to the action. If you remove the client property these "
    "details will be lost. Do you want to continue?");

class CaseParty : public ::testing::Test
{
protected:
    void SetUp() override { RegisterModelClasses(); }

    TTestKarvell App;
    TScriptedPrompt Prompt;
};

TEST_F(CaseParty, GuessesClientDetailsFromAFullName)
{
    struct Case
    {
        const char* Text;
        bool Result;
        const char* Title;
        const char* First;
        const char* Last;
    };
    // A known title in front is taken off whatever its case, and keeps its spelling, as dr shows;
    // Doctor is not one. Of what is left the last word is the last name and the rest the first
    // name. A single word is the last name after a title, as in Mrs Smith, and the first name
    // without one, as in John.
    const Case Cases[] = {
        {"Mr John Smith", true, "Mr", "John", "Smith"},
        {"John", true, "", "John", ""},
        {"Mrs Smith", true, "Mrs", "", "Smith"},
        {"dr Mary Anne Jones", true, "dr", "Mary Anne", "Jones"},
        {"Mary Anne Jones", true, "", "Mary Anne", "Jones"},
        {"Master", true, "Master", "", ""},
        {"Doctor Who", true, "", "Doctor", "Who"},
        {"   ", false, "Old", "Old", "Old"},
    };
    for (const Case& C : Cases) {
        TCaseParty Party;
        Party.SetCasePartyType(cptPaying);
        // All three start as Old, so a row also shows what is overwritten: John empties the title
        // and last name, while a text of spaces alone returns false and leaves all three.
        Party.SetTitle(QStringLiteral("Old"));
        Party.SetFirstName(QStringLiteral("Old"));
        Party.SetLastName(QStringLiteral("Old"));
        EXPECT_EQ(Party.GuessClientDetailsEx(QString::fromUtf8(C.Text)), C.Result) << C.Text;
        EXPECT_EQ(Party.Title(), QString::fromUtf8(C.Title)) << C.Text;
        EXPECT_EQ(Party.FirstName(), QString::fromUtf8(C.First)) << C.Text;
        EXPECT_EQ(Party.LastName(), QString::fromUtf8(C.Last)) << C.Text;
    }

    // A guess on a party that is not yet the client makes it the client.
    TCaseParty Paying;
    Paying.SetCasePartyType(cptPaying);
    ASSERT_TRUE(Paying.GuessClientDetailsEx(QStringLiteral("Mr Jo Bloggs-Smith")));
    // The last name is split off at the space, so a hyphen does not divide it.
    EXPECT_EQ(Paying.LastName(), QStringLiteral("Bloggs-Smith"));
    EXPECT_TRUE(Paying.IsClient());
    EXPECT_EQ(Paying.CasePartyType(), cptReceiving);
    EXPECT_EQ(Paying.Initials(), QStringLiteral("J"));
}

TEST_F(CaseParty, SideTestsReadTheStatus)
{
    struct Case
    {
        const char* Status;
        bool Claimant, Defendant, ThirdParty, CoRespondent;
    };
    // The word is found after an ordinal and in any case, so second applicant counts as a
    // claimant. Co-respondent contains respondent but must not count as a defendant, in any of its
    // three spellings. Appellant answers to none of the four tests, though the case details put an
    // appellant on the claimants' side.
    const Case Cases[] = {
        {"Claimant", true, false, false, false},
        {"second applicant", true, false, false, false},
        {"Petitioner", true, false, false, false},
        {"Appellant", false, false, false, false},
        {"First Defendant", false, true, false, false},
        {"RESPONDENT", false, true, false, false},
        {"Co-Respondent", false, false, false, true},
        {"co respondent", false, false, false, true},
        {"Corespondent", false, false, false, true},
        {"Third Party", false, false, true, false},
        {"", false, false, false, false},
    };
    for (const Case& C : Cases) {
        TCaseParty Party;
        Party.SetStatus(QString::fromUtf8(C.Status));
        EXPECT_EQ(Party.IsClaimant(), C.Claimant) << C.Status;
        EXPECT_EQ(Party.IsDefendant(), C.Defendant) << C.Status;
        EXPECT_EQ(Party.IsThirdParty(), C.ThirdParty) << C.Status;
        EXPECT_EQ(Party.IsCoRespondent(), C.CoRespondent) << C.Status;
    }
}

TEST_F(CaseParty, TypeTexts)
{
    struct Case
    {
        const char* Text;
        TCasePartyType Type;
    };
    const Case Cases[] = {
        {"Paying party", cptPaying},
        {"Receiving party", cptReceiving},
        {"Protected party", cptProtected},
        {"Neither paying nor receiving", cptNone},
        {"paying party", cptNone},
        {"", cptNone},
    };
    for (const Case& C : Cases) {
        TCaseParty Party;
        // Starting from receiving shows that an unknown text sets the type to none and does not
        // just leave it. The match is exact: paying party with a small p is unknown.
        Party.SetCasePartyType(cptReceiving);
        Party.SetCasePartyTypeStr(QString::fromUtf8(C.Text));
        EXPECT_EQ(Party.CasePartyType(), C.Type) << C.Text;
        // Unknown texts do not come back as given, since the type is then none and has its own
        // text; that text is checked after the loop.
        if (C.Type != cptNone) {
            EXPECT_EQ(Party.CasePartyTypeStr(), QString::fromUtf8(C.Text));
        }
    }
    TCaseParty Party;
    EXPECT_EQ(Party.CasePartyTypeStr(), QStringLiteral("Neither paying nor receiving"));
}

TEST_F(CaseParty, ClientDetailsMakeTheClient)
{
    TCaseParty Paying;
    Paying.SetCasePartyType(cptPaying);
    // A first detail does more than SetIsClient(true): it marks the client and turns a paying
    // party into a receiving one, where the mark alone leaves it paying, as ClientMark shows.
    Paying.SetFirstName(QStringLiteral("Jo"));
    EXPECT_TRUE(Paying.IsClient());
    EXPECT_EQ(Paying.CasePartyType(), cptReceiving);

    // Once the client, a detail leaves the type alone.
    Paying.SetCasePartyType(cptProtected);
    Paying.SetLastName(QStringLiteral("Smith"));
    EXPECT_EQ(Paying.CasePartyType(), cptProtected);

    TCaseParty Dated;
    Dated.SetDateOfBirth(QStringLiteral("5/3/1970"));
    EXPECT_EQ(Dated.DateOfBirth(), QStringLiteral("05/03/1970"));
    EXPECT_TRUE(Dated.IsClient());
    EXPECT_TRUE(Dated.HasClientDetails());

    // An empty value changes nothing about the mark.
    TCaseParty Empty;
    Empty.SetTitle(QString());
    Empty.SetDateOfBirth(QString());
    EXPECT_FALSE(Empty.IsClient());
    EXPECT_FALSE(Empty.HasClientDetails());

    // An unchanged value does nothing at all.
    TRecordingUI Recorder;
    Paying.SetFirstName(QStringLiteral("Jo"));
    Paying.SetPartyName(QString());
    EXPECT_TRUE(Recorder.Calls.isEmpty()) << Recorder.Calls.join(u',').toStdString();
}

TEST_F(CaseParty, ClientMark)
{
    // Setting the mark: a paying party stays paying, a party of no type
    // becomes receiving.
    for (const auto& [Before, After] : {std::pair{cptPaying, cptPaying}, std::pair{cptNone, cptReceiving},
                                        std::pair{cptProtected, cptProtected}}) {
        TCaseParty Party;
        Party.SetCasePartyType(Before);
        Party.SetIsClient(true);
        EXPECT_TRUE(Party.IsClient());
        EXPECT_EQ(Party.CasePartyType(), After);
    }

    // A client with details: No keeps everything, Yes clears the details.
    auto Client = [] {
        // A new client for each answer, because Yes destroys the details that No has to keep. The
        // setters mark it as client by themselves.
        auto Party = std::make_unique<TCaseParty>();
        Party->SetTitle(QStringLiteral("Mr"));
        Party->SetFirstName(QStringLiteral("Jo"));
        Party->SetLastName(QStringLiteral("Smith"));
        Party->SetBirthSurname(QStringLiteral("Brown"));
        Party->SetDateOfBirth(QStringLiteral("5/3/1970"));
        return Party;
    };
    auto Kept = Client();
    // The answer is scripted before the call, because the question is asked inside SetIsClient.
    Prompt.Script({TPromptAnswer::No});
    Kept->SetIsClient(false);
    // Exactly one question in the whole list also shows that filling in the details asked nothing.
    ASSERT_EQ(Prompt.Questions, QStringList{RemoveClientQuestion});
    EXPECT_TRUE(Kept->IsClient());
    EXPECT_EQ(Kept->DateOfBirth(), QStringLiteral("05/03/1970"));
    EXPECT_EQ(Kept->FirstName(), QStringLiteral("Jo"));

    auto Cleared = Client();
    Prompt.Script({TPromptAnswer::Yes});
    Cleared->SetIsClient(false);
    EXPECT_FALSE(Cleared->IsClient());
    EXPECT_FALSE(Cleared->HasClientDetails());
    EXPECT_TRUE(Cleared->DateOfBirth().isEmpty());
    EXPECT_TRUE(Cleared->Title().isEmpty());
    EXPECT_TRUE(Cleared->BirthSurname().isEmpty());

    // Details without the mark, as older files hold them: marking asks
    // nothing and keeps them; a party with no details is unmarked silently.
    Prompt.Questions.clear();
    TXmlDocument Older;
    // The element has no IsClient key. Reading stores the names without marking the party, unlike
    // the setters, so the party holds details and is still no client.
    Older.LoadFromBytes(QByteArrayLiteral("<Party><FirstName>Jo</FirstName><Title>Mr</Title></Party>"));
    TCaseParty Unmarked;
    Unmarked.XMLTransfer(false, Older.Root());
    ASSERT_FALSE(Unmarked.IsClient());
    Unmarked.SetIsClient(true);
    EXPECT_TRUE(Unmarked.IsClient());
    EXPECT_EQ(Unmarked.CasePartyType(), cptReceiving);
    EXPECT_EQ(Unmarked.FirstName(), QStringLiteral("Jo"));
    TCaseParty Bare;
    Bare.SetIsClient(true);
    Bare.SetIsClient(false);
    EXPECT_FALSE(Bare.IsClient());
    EXPECT_TRUE(Prompt.Questions.isEmpty());
}

TEST_F(CaseParty, TellsTheWindowsWhenItGoes)
{
    struct Windows final : TCasePartyWindows
    {
        QList<TCaseParty*> Gone;
        void CasePartyDestroying(TCaseParty* Party) override { Gone << Party; }
    } Recorder;
    // Recorder is local, so the previous receiver goes back in before it ends; otherwise a party
    // destroyed later would be reported to a dead object.
    TCasePartyWindows* Previous = InstallCasePartyWindows(&Recorder);
    auto Party = std::make_unique<TCaseParty>();
    // The address is taken beforehand and later compared as a value; by then the party is gone and
    // must not be used.
    TCaseParty* Address = Party.get();
    Party.reset();
    InstallCasePartyWindows(Previous);
    EXPECT_EQ(Recorder.Gone, QList<TCaseParty*>{Address});
}

TEST_F(CaseParty, GridTexts)
{
    TCaseParty Party;
    Party.SaveCellData(cgcDesc, QStringLiteral("ACME Ltd"));
    Party.SaveCellData(cgcCasePartyStatus, QStringLiteral("Defendant"));
    // Paying at first, but the date of birth on the next line is a client detail and makes the
    // party the receiving client, which is why Receiving party is read back below.
    Party.SaveCellData(cgcCasePartyType, QStringLiteral("Paying party"));
    Party.SaveCellData(cgcBirthDate, QStringLiteral("1/2/1980"));
    EXPECT_EQ(Party.DataString(cgcDesc, false, false), QStringLiteral("ACME Ltd"));
    EXPECT_EQ(Party.DataString(cgcCasePartyStatus, false, false), QStringLiteral("Defendant"));
    EXPECT_EQ(Party.DataString(cgcCasePartyType, false, false), QStringLiteral("Receiving party"));
    EXPECT_EQ(Party.DataString(cgcBirthDate, false, false), QStringLiteral("01/02/1980"));
    EXPECT_FALSE(Party.HasCLSFunding());
    Party.CLSFundingCertificate()->SetCertificateNumber(QStringLiteral("AB1"));
    EXPECT_TRUE(Party.HasCLSFunding());
    // The certificate cell gives edit... when the second argument is true and nothing when it is
    // false; the number set above appears in neither text.
    EXPECT_EQ(Party.DataString(cgcFundingCertificate, true, false), QStringLiteral("edit..."));
    EXPECT_TRUE(Party.DataString(cgcFundingCertificate, false, false).isEmpty());

    TPropertyIndexArray Icons;
    Party.PropertyIndices(Icons);
    EXPECT_TRUE(Icons.contains(35));
    TCaseParty Other;
    Icons.clear();
    Other.PropertyIndices(Icons);
    EXPECT_FALSE(Icons.contains(43));
    // The same party is asked before and after, so the appearance of index 43 comes from the
    // option alone.
    App.Options().SetPropertiesInColumns(true);
    Icons.clear();
    Other.PropertyIndices(Icons);
    EXPECT_TRUE(Icons.contains(43));
    EXPECT_FALSE(Icons.contains(35));
}

TEST_F(CaseParty, MergeAppendsAndFillsTheGaps)
{
    TCaseParty Source;
    Source.SetPartyName(QStringLiteral("Smith"));
    Source.SetStatus(QStringLiteral("Claimant"));
    Source.SetFirstName(QStringLiteral("John"));
    Source.SetLastName(QStringLiteral("Jones"));
    Source.SetTitle(QStringLiteral("Mr"));
    Source.SetDateOfBirth(QStringLiteral("5/3/1970"));
    // Set after the details, because the first of them turns a paying party into a receiving one;
    // a paying type set earlier would have been lost.
    Source.SetCasePartyType(cptPaying);
    Source.CLSFundingCertificate()->SetCertificateNumber(QStringLiteral("CD2"));

    TCaseParty Own;
    Own.SetPartyName(QStringLiteral("John"));
    Own.SetStatus(QStringLiteral("First"));
    Own.CLSFundingCertificate()->SetCertificateNumber(QStringLiteral("AB1"));
    Own.Merge(&Source);
    // Texts are joined in the order own, source: with a space for name and status, with a plus
    // sign for the certificate numbers.
    EXPECT_EQ(Own.PartyName(), QStringLiteral("John Smith"));
    EXPECT_EQ(Own.Status(), QStringLiteral("First Claimant"));
    EXPECT_EQ(Own.CasePartyType(), cptPaying); // the source's: its own was none
    EXPECT_TRUE(Own.IsClient());
    EXPECT_EQ(Own.Title(), QStringLiteral("Mr"));
    EXPECT_EQ(Own.FirstName(), QStringLiteral("John"));
    EXPECT_EQ(Own.LastName(), QStringLiteral("Jones"));
    EXPECT_EQ(Own.DateOfBirth(), QStringLiteral("05/03/1970"));
    EXPECT_EQ(Own.CLSFundingCertificate()->CertificateNumber(), QStringLiteral("AB1 + CD2"));

    // A type and details of its own stay; an empty name takes the source's.
    TCaseParty Typed;
    // Merging works field by field: with a first name of its own and no last name, the result is
    // Ann Jones, a mix of both parties.
    Typed.SetFirstName(QStringLiteral("Ann"));
    Typed.SetCasePartyType(cptProtected);
    Typed.Merge(&Source);
    EXPECT_EQ(Typed.CasePartyType(), cptProtected);
    EXPECT_EQ(Typed.FirstName(), QStringLiteral("Ann"));
    EXPECT_EQ(Typed.LastName(), QStringLiteral("Jones"));
    EXPECT_EQ(Typed.PartyName(), QStringLiteral("Smith"));
}

// A party with everything set, its objects with ids of their own.
std::unique_ptr<TCaseParty> FullParty()
{
    auto Party = std::make_unique<TCaseParty>();
    // The ids 700 to 704 are all different, so after reading it can be told whose id was kept.
    Party->SetkrID(700);
    Party->SetTag(4);
    Party->SetPartyName(QStringLiteral("Jo Smith"));
    Party->SetStatus(QStringLiteral("Claimant"));
    Party->SetFirstName(QStringLiteral("Jo"));
    Party->SetLastName(QStringLiteral("Smith"));
    Party->SetBirthSurname(QStringLiteral("Brown"));
    Party->SetTitle(QStringLiteral("Ms"));
    Party->SetDateOfBirth(QStringLiteral("5/3/1970"));
    Party->SetCasePartyType(cptProtected);
    Party->DateOfBirthF()->SetkrID(701);
    TCLSFundingCertificate* Cert = Party->CLSFundingCertificate();
    Cert->SetkrID(702);
    Cert->SetCertificateNumber(QStringLiteral("AB1"));
    auto* Event = static_cast<TCLSFundingItem*>(Cert->FundingItems()->Add(nullptr, -1));
    Event->SetkrID(703);
    Event->SetItemType(cftDischarge);
    Event->SetDate(QStringLiteral("1/6/2019"));
    auto* Note = static_cast<TkrNoteItem*>(Party->Notes()->Add(nullptr, -1));
    Note->SetkrID(704);
    Note->SetNote(QStringLiteral("a note"));
    return Party;
}

// Leaves out the ids of the date and the certificate, because the body keeps them and the XML form
// does not. The event and the note are compared with fixed values, so Original must come from
// FullParty.
void ExpectSameParty(const TCaseParty& Read, const TCaseParty& Original)
{
    EXPECT_EQ(Read.krID(), Original.krID());
    EXPECT_EQ(Read.Tag(), Original.Tag());
    EXPECT_EQ(Read.PartyName(), Original.PartyName());
    EXPECT_EQ(Read.Status(), Original.Status());
    EXPECT_EQ(Read.CasePartyType(), Original.CasePartyType());
    EXPECT_EQ(Read.IsClient(), Original.IsClient());
    EXPECT_EQ(Read.Title(), Original.Title());
    EXPECT_EQ(Read.FirstName(), Original.FirstName());
    EXPECT_EQ(Read.LastName(), Original.LastName());
    EXPECT_EQ(Read.BirthSurname(), Original.BirthSurname());
    EXPECT_EQ(Read.DateOfBirth(), Original.DateOfBirth());
    EXPECT_EQ(Read.CLSFundingCertificate()->CertificateNumber(),
              Original.CLSFundingCertificate()->CertificateNumber());
    ASSERT_EQ(Read.CLSFundingCertificate()->FundingItems()->Count(), 1);
    auto* Event = static_cast<TCLSFundingItem*>(Read.CLSFundingCertificate()->FundingItems()->ItemAt(0));
    EXPECT_EQ(Event->ItemType(), cftDischarge);
    EXPECT_EQ(Event->Date(), QStringLiteral("01/06/2019"));
    ASSERT_EQ(Read.Notes()->Count(), 1);
    EXPECT_EQ(static_cast<TkrNoteItem*>(Read.Notes()->ItemAt(0))->Note(), QStringLiteral("a note"));
}

// Every id of a party, as the program's id check collects them.
QList<uint32_t> CheckedIds(TCaseParty& Party)
{
    // The objects are passed to the check one by one. The certificate itself is not among them,
    // and an id of 0 is not collected, so for a party read from XML the result has the party, its
    // notes and its funding events.
    TScanString Scan(scsopCheckID);
    Scan.CheckID(&Party);
    Scan.CheckID(Party.DateOfBirthF());
    for (int i = 0; i < Party.Notes()->Count(); ++i)
        Scan.CheckID(static_cast<TkrObj*>(Party.Notes()->ItemAt(i)));
    TkrDataList* Events = Party.CLSFundingCertificate()->FundingItems();
    for (int i = 0; i < Events->Count(); ++i)
        Scan.CheckID(static_cast<TkrObj*>(Events->ItemAt(i)));
    EXPECT_EQ(Scan.DuplicateCount(), 0);
    return Scan.IDs();
}

TEST_F(CaseParty, RoundTripsInTheBody)
{
    auto Party = FullParty();
    kr::ByteStream Out;
    {
        kr::StreamingScope Scope(Out);
        Party->XMLTransfer(true, TXmlNode());
    }
    TCaseParty Read;
    kr::ByteStream In(Out.Data());
    kr::StreamingScope Scope(In);
    Read.XMLTransfer(false, TXmlNode());
    EXPECT_TRUE(In.AtEnd());
    ExpectSameParty(Read, *Party);
    // In the body each object keeps its own id.
    EXPECT_EQ(Read.DateOfBirthF()->krID(), 701u);
    EXPECT_EQ(Read.CLSFundingCertificate()->krID(), 702u);
}

TEST_F(CaseParty, XmlSharesThePartysElementAndKeepsIdsDistinct)
{
    auto Party = FullParty();
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Party");
    Party->XMLTransfer(true, Root);
    // Party, date and certificate write into one element, where a second id would be ambiguous;
    // the ids of the note and the event are inside their lists.
    EXPECT_EQ(Root.FindChildren("KRID").size(), 1);
    EXPECT_EQ(Root.FindChild("KRID").Text(), QStringLiteral("700")); // the party's, not its date's
    // The party type travels under the key NOCCourtFee, here 3 for cptProtected. Stored files
    // depend on that key, and none called CasePartyType is written.
    EXPECT_EQ(Root.FindChild("NOCCourtFee").Text(), QStringLiteral("3"));
    EXPECT_FALSE(Root.FindChild("CasePartyType"));
    EXPECT_TRUE(Root.FindChild("RawValue"));          // the date's keys
    EXPECT_TRUE(Root.FindChild("CertificateNumber")); // the certificate's
    EXPECT_EQ(Root.FindChild("IsClient").Text(), QStringLiteral("true"));

    // Serialised and parsed again so that the reading works on stored text.
    TXmlDocument Again;
    Again.LoadFromBytes(Document.SaveToBytes());
    TCaseParty Read;
    Read.XMLTransfer(false, Again.Root());
    ExpectSameParty(Read, *Party);
    EXPECT_EQ(Read.DateOfBirthF()->Notes()->Count(), 0); // the notes are the party's alone
    EXPECT_EQ(CheckedIds(Read).size(), 3);               // party, note, event

    // A party of no type and no client mark writes neither key.
    TCaseParty Plain;
    TXmlDocument PlainDocument;
    TXmlNode PlainRoot = PlainDocument.CreateRoot("Party");
    Plain.XMLTransfer(true, PlainRoot);
    EXPECT_FALSE(PlainRoot.FindChild("NOCCourtFee"));
    EXPECT_FALSE(PlainRoot.FindChild("IsClient"));
}

TEST_F(CaseParty, ReadsTheLayoutOfEarlierPrograms)
{
    // Written by the earlier program: the date of birth came after the
    // party's own keys, so the element's id is the date's, and the notes
    // list is what the date wrote over the party's.
    TXmlDocument Earlier;
    Earlier.LoadFromBytes(QByteArrayLiteral(
        "<Party><KRID>811</KRID><Tag>2</Tag><Name>Jo Smith</Name><Status>Defendant</Status>"
        "<NOCCourtFee>257</NOCCourtFee><LastName>Smith</LastName><FirstName>Jo</FirstName>"
        "<Date_Items><0><KRID>812</KRID><Date>1970-03-05T00:00:00Z</Date><Day>5</Day><Month>3</Month>"
        "<Year>1970</Year></0></Date_Items><RawValue>5/3/1970</RawValue>"
        "<CertificateNumber>XY9</CertificateNumber><Legal_Aid_Funding_Items><0><KRID>813</KRID>"
        "<ItemType>3</ItemType></0></Legal_Aid_Funding_Items><IsClient>true</IsClient></Party>"));
    TCaseParty Read;
    Read.XMLTransfer(false, Earlier.Root());
    EXPECT_EQ(Read.krID(), 811u);
    EXPECT_EQ(Read.Tag(), 2);
    EXPECT_EQ(Read.PartyName(), QStringLiteral("Jo Smith"));
    // 257 is 0x0101, so the byte that is kept is 1 and gives cptPaying.
    EXPECT_EQ(Read.CasePartyType(), cptPaying); // the low byte
    EXPECT_EQ(Read.DateOfBirth(), QStringLiteral("05/03/1970"));
    EXPECT_EQ(Read.CLSFundingCertificate()->CertificateNumber(), QStringLiteral("XY9"));
    EXPECT_TRUE(Read.IsClient());
    // Status, type and client mark are stored apart and do not correct one another on reading: a
    // defendant who pays can be the client.
    EXPECT_TRUE(Read.IsDefendant());
    // 811 is claimed by the party, so the date gets 0; two objects with one id would be counted as
    // a duplicate. 812 belongs to an entry of the date, which CheckedIds does not pass on.
    EXPECT_EQ(Read.DateOfBirthF()->krID(), 0u);
    EXPECT_EQ(CheckedIds(Read), (QList<uint32_t>{811, 813}));
}

TEST_F(CaseParty, ReadsTheTaggedFormOfEachVersion)
{
    // EmptyList takes this by reference and reads it at each call, so the loop must set it before
    // anything is written.
    int Version = 0;
    // Lists store their current item from version 4 on.
    auto EmptyList = [&Version](kr::ByteStream& S, uint8_t Type) {
        // An empty list is a tag, the item type, a count of 0 and, from version 4, a current item
        // of -1.
        WriteTag(S, 0, 0);
        WriteTaggedByte(Type, S, 0);
        WriteTaggedInt32(0, S, 0);
        if (Version > 3)
            WriteTaggedInt32(-1, S, 0);
    };
    // Ids came with version 8, display indexes and creation dates with 9.
    auto Persistent = [](kr::ByteStream& S, int32_t Id, int Version) {
        if (Version > 7)
            WriteTaggedInt32(Id, S, 0);
        if (Version >= 9) {
            WriteTaggedInt32(-1, S, 0);
            WriteTag(S, 0, 8);
            S.WriteDouble(0);
        }
    };
    auto Assessment = [&](kr::ByteStream& S, int32_t Id, int Version) {
        // The order is the file's: base fields, a number, notes, a byte, notes again, objections.
        // The party and its date of birth both start this way.
        Persistent(S, Id, Version);
        WriteTaggedInt32(0, S, 0);
        EmptyList(S, dtNotes);
        WriteTaggedByte(0, S, 0);
        EmptyList(S, dtNotes);
        EmptyList(S, dtObjections);
    };
    // Each version opens other branches: 1 has a real date of birth and no client mark, 2 has the
    // mark and an unset date, 120 has ids, indexes, date entries and a share.
    for (const int Tested : {1, 2, 120}) {
        Version = Tested;
        kr::ByteStream S;
        Assessment(S, 900, Version);
        // The party's display index stands here up to version 8; from 9 on it is among the base
        // fields, so a party has it in one of the two places and not in both.
        if (Version <= 8)
            WriteTaggedInt32(3, S, 0); // the display index of the oldest files
        for (const char* Text : {"Jo Smith", "Claimant"})
            WriteShortStringChunks(QString::fromUtf8(Text), S, 0, true);
        // 0x0302 has the low byte 2, the receiving type; the 3 above it must be dropped.
        WriteTaggedInt32(0x0302, S, 0);
        // The stored order is last name, birth surname, title, first name. Four different texts
        // show a field read into the wrong place.
        for (const char* Text : {"Smith", "Brown", "Ms", "Jo"})
            WriteShortStringChunks(QString::fromUtf8(Text), S, 0, true);
        // The date of birth: an assessment, the old date and text, and from
        // 120 on the entries.
        WriteTag(S, 0, 0);
        Assessment(S, 901, Version);
        WriteTag(S, 0, 8);
        // Version 2 stores a date of birth not given as day 0.
        S.WriteDouble(Version == 1 ? kr::EncodeDate(1970, 3, 5) : 0);
        WriteShortStringChunks(QString(), S, 0, true);
        if (Version >= 120) {
            EmptyList(S, dtDateItems);
            WriteShortStringChunks(QString(), S, 0, true);
        }
        // The certificate: persistent fields, a number, no events, a share.
        WriteTag(S, 0, 0);
        Persistent(S, 902, Version);
        WriteShortStringChunks(QStringLiteral("AB1"), S, 0, true);
        EmptyList(S, dtCLSFundingItems);
        if (Version >= 24) {
            WriteTag(S, 0, 8);
            S.WriteCurrency(Money("50"));
        }
        // The client mark ends the record from version 2 on. Version 1 has no such byte, and a
        // reader that expected one would run past the end of the stream.
        if (Version >= 2)
            WriteTaggedByte(1, S, 0);
        S.SetPosition(0);

        TCaseParty Party;
        Party.LoadFromStream(S, static_cast<uint16_t>(Version));
        EXPECT_TRUE(S.AtEnd()) << Version;
        // Versions 1 and 2 store no id, so it stays 0.
        EXPECT_EQ(Party.krID(), Version > 7 ? 900u : 0u);
        EXPECT_EQ(Party.PartyName(), QStringLiteral("Jo Smith"));
        EXPECT_EQ(Party.Status(), QStringLiteral("Claimant"));
        EXPECT_EQ(Party.CasePartyType(), cptReceiving);
        EXPECT_EQ(Party.LastName(), QStringLiteral("Smith"));
        EXPECT_EQ(Party.BirthSurname(), QStringLiteral("Brown"));
        EXPECT_EQ(Party.Title(), QStringLiteral("Ms"));
        EXPECT_EQ(Party.FirstName(), QStringLiteral("Jo"));
        EXPECT_EQ(Party.CLSFundingCertificate()->CertificateNumber(), QStringLiteral("AB1"));
        // Version 1 has names but no mark, so the party has details without being the client;
        // reading does not mark it.
        EXPECT_EQ(Party.IsClient(), Version >= 2) << Version;
        EXPECT_EQ(Party.DateOfBirth(), Version == 1 ? QStringLiteral("05/03/1970") : QString()) << Version;
        EXPECT_EQ(Party.HasClientDetails(), true); // the names
    }
}

} // namespace

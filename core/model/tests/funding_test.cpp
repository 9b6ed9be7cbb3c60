// Legal-aid funding certificates: the certificate sentence with its
// sections, the event types, the apportionment and number texts, merging,
// and the stored forms, including the XML layout in which the certificate
// shares its owner's element and each event its date's.

#include "core/framework/krstream.h"
#include "core/framework/scan.h"
#include "core/framework/streaming.h"
#include "core/model/funding.h"
#include "core/model/krdate.h"
#include "core/model/modelclasses.h"
#include "core/model/notes.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

namespace {

// Certificates are built in code, from rows of short event descriptions or as one fixed tree, and
// judged by their sentence, their fields or the ids found in them. The body stream and the XML are
// written and read back into a new certificate; the tagged stream and the earlier XML layout are
// spelled out by hand and only read. One pair of helpers builds the data and another compares what
// was read, so a new stored field needs a value in the tree and a check in the comparison.
class Funding : public ::testing::Test
{
protected:
    void SetUp() override { RegisterModelClasses(); }

    TTestKarvell App;
    TScriptedPrompt Prompt;
};

struct Event
{
    TCLSFundingItemType Type;
    int Month; // the date is the month's first day of 2019
    bool Excluded = false;
    bool Full = false;
    const char* Scope = "";
    const char* Limit = "";
};

// Adds at the end of the list (index -1), so the events keep the order of the rows.
TCLSFundingItem* AddEvent(TCLSFundingCertificate& Cert, const Event& E)
{
    auto* Item = static_cast<TCLSFundingItem*>(Cert.FundingItems()->Add(nullptr, -1));
    // The type goes in before the full details flag, because setting cftPriorAuthority turns that
    // flag on by itself; in the other order a row's Full = false could be lost.
    Item->SetItemType(E.Type);
    Item->DateF()->SetDate(kr::EncodeDate(2019, E.Month, 1));
    Item->SetExcluded(E.Excluded);
    Item->SetFullDetails(E.Full);
    Item->SetScope(QString::fromUtf8(E.Scope));
    Item->SetLimitation(QString::fromUtf8(E.Limit));
    return Item;
}

TEST_F(Funding, CertificateSentence)
{
    struct Case
    {
        const char* What;
        const char* Cert;
        // When both numbers are given this one leads and the other follows in brackets. With
        // neither, the place stays empty, which leaves two spaces before "dated" in the last row.
        const char* CCMS;
        QList<Event> Events;
        const char* Expected;
    };
    // An issue after an emergency is called substantive. Neighbouring events of one kind share a
    // phrase, with commas and an "and" before the last date. An excluded event counts as absent,
    // so a row with nothing but excluded events gives the same empty text as a row with none.
    const Case Cases[] = {
        {"emergency, substantive, amended twice, discharged",
         "AB1",
         "",
         {{cftEmergency, 1}, {cftIssue, 2}, {cftAmendment, 3}, {cftAmendment, 4}, {cftDischarge, 5}},
         "Emergency Legal Aid Funding Certificate No. AB1 dated 01/01/2019, substantive certificate dated "
         "01/02/2019 as amended on 01/03/2019 and 01/04/2019 and discharged on 01/05/2019"},
        {"a number and no events", "AB1", "", {}, ""},
        {"every event excluded", "AB1", "", {{cftIssue, 1, true}, {cftDischarge, 2, true}}, ""},
        {"an excluded issue does not split the amendments",
         "AB1",
         "",
         {{cftIssue, 1, true}, {cftAmendment, 2}, {cftIssue, 3}, {cftAmendment, 4}},
         "Legal Aid Funding Certificate No. AB1 as amended on 01/02/2019 dated 01/03/2019 as amended on "
         "01/04/2019"},
        {"three discharges",
         "",
         "300001",
         {{cftIssue, 1}, {cftDischarge, 2}, {cftDischarge, 3}, {cftDischarge, 4}},
         "Legal Aid Funding Certificate No. 300001 dated 01/01/2019 and discharged on 01/02/2019, 01/03/2019 "
         "and 01/04/2019"},
        {"full details of each kind",
         "AB1",
         "300001",
         {{cftIssue, 1, false, true, "to issue proceedings", "costs of 5,000"},
          {cftPriorAuthority, 2, false, true, "an expert report", "1,000"},
          {cftChangeOfSolicitor, 3, false, true, "from Smith & Co", "to Jones LLP"},
          {cftRevocation, 4, false, false, "not printed", "not printed"}},
         // Revocations come before prior authorities and changes of solicitor.
         "Legal Aid Funding Certificate No. 300001 (AB1) dated 01/01/2019 to issue proceedings limited to costs "
         "of 5,000 and revoked on 01/04/2019, prior authority granted on 01/02/2019 for an expert report in the "
         "sum of 1,000, solicitor changed on 01/03/2019 from Smith & Co to Jones LLP"},
        {"no number at all", "", "", {{cftIssue, 6}}, "Legal Aid Funding Certificate  dated 01/06/2019"},
    };
    for (const Case& C : Cases) {
        TCLSFundingCertificate Cert;
        Cert.SetCertificateNumber(QString::fromUtf8(C.Cert));
        Cert.SetCCMSNumber(QString::fromUtf8(C.CCMS));
        for (const Event& E : C.Events)
            AddEvent(Cert, E);
        // The format puts the day first, so month 2 of a row shows as 01/02/2019.
        EXPECT_EQ(Cert.CertificateDetails(QStringLiteral("dd/mm/yyyy")), QString::fromUtf8(C.Expected)) << C.What;
    }
    // A number alone makes a certificate active, although a number without events gives no
    // sentence above.
    TCLSFundingCertificate Empty;
    EXPECT_FALSE(Empty.IsActive());
    Empty.SetCertificateNumber(QStringLiteral("X"));
    EXPECT_TRUE(Empty.IsActive());
}

TEST_F(Funding, EventTypes)
{
    TCLSFundingItem Item;
    Item.SetItemType(cftPriorAuthority);
    EXPECT_TRUE(Item.FullDetails());
    Item.SetItemType(cftIssue);
    EXPECT_TRUE(Item.FullDetails()); // stays on
    struct Case
    {
        const char* Text;
        TCLSFundingItemType Type;
    };
    for (const Case C : {Case{"Full", cftIssue}, Case{"Revoked", cftRevocation},
                         Case{"Change of Solicitor", cftChangeOfSolicitor}, Case{"full", cftAmendment},
                         Case{"", cftAmendment}}) {
        // Each pass starts from cftEmergency, which no row expects, so an unknown text is seen to
        // set cftAmendment and not just to leave the old type. Case counts: "Full" is an issue,
        // "full" is unknown.
        Item.SetItemType(cftEmergency);
        Item.SetItemTypeStr(QString::fromUtf8(C.Text));
        EXPECT_EQ(Item.ItemType(), C.Type) << C.Text;
    }
    Item.SetItemType(cftDischarge);
    EXPECT_EQ(Item.ItemTypeStr(), QStringLiteral("Discharged"));
    EXPECT_EQ(Item.DataString(cgcFundingItemType, false, false), QStringLiteral("Discharged"));
}

TEST_F(Funding, ApportionmentAndNumberTexts)
{
    struct Case
    {
        const char* Typed;
        const char* Stored;
        // A share of zero or less shows as an empty text, even though -5 is stored as typed.
        const char* Shown;
    };
    for (const Case C : {Case{"12.5%", "12.5", "12.5%"}, Case{"1,250 %", "1250", "1250%"}, Case{"", "33", "33%"},
                         Case{"half", "0", ""}, Case{"-5", "-5", ""}}) {
        TCLSFundingCertificate Cert;
        // The starting 33 tells keeping the old share, as the empty text does, from storing 0, as
        // "half" does.
        Cert.SetApportionment(Money("33"));
        Cert.SetApportionmentStr(QString::fromUtf8(C.Typed));
        EXPECT_EQ(Cert.Apportionment(), Money(C.Stored)) << C.Typed;
        EXPECT_EQ(Cert.ApportionmentStrEx(), QString::fromUtf8(C.Shown)) << C.Typed;
    }
    TCLSFundingCertificate Cert;
    EXPECT_EQ(Cert.CombinedCertCCMSNumber(), QString());
    Cert.SetCertificateNumber(QStringLiteral("AB1"));
    EXPECT_EQ(Cert.CombinedCertCCMSNumber(), QStringLiteral("AB1"));
    Cert.SetCCMSNumber(QStringLiteral("300001"));
    EXPECT_EQ(Cert.CombinedCertCCMSNumber(), QStringLiteral("300001 (AB1)"));
    // The brackets depend on both numbers being set: with this one cleared, the other stands alone
    // without them.
    Cert.SetCertificateNumber(QString());
    EXPECT_EQ(Cert.CombinedCertCCMSNumber(), QStringLiteral("300001"));
}

// A cell closing stores its text again: the date as shown keeps what was
// typed, and another date replaces it.
TEST_F(Funding, AnItemsDateStoredAsShownKeepsTheTypedForm)
{
    TCLSFundingCertificate Cert;
    auto* Item = static_cast<TCLSFundingItem*>(Cert.FundingItems()->Add(nullptr, -1));
    Item->SetDate(QStringLiteral("3/3/2024"));
    const QString Shown = Item->Date();
    // If the shown form equalled the typed one, storing it again would prove nothing, so the test
    // stops here in that case.
    ASSERT_NE(Shown, QStringLiteral("3/3/2024"));
    Item->SetDate(Shown);
    EXPECT_EQ(Item->DateF()->RawValue(), QStringLiteral("3/3/2024"));
    Item->SetDate(QStringLiteral("4/3/2024"));
    EXPECT_EQ(Item->DateF()->RawValue(), QStringLiteral("4/3/2024"));
}

TEST_F(Funding, MergeAppendsNumbersAndKeepsTheLargerShare)
{
    TCLSFundingCertificate Own;
    Own.SetCertificateNumber(QStringLiteral("AB1"));
    Own.SetApportionment(Money("25"));
    AddEvent(Own, {cftIssue, 1});
    TCLSFundingCertificate Other;
    Other.SetCertificateNumber(QStringLiteral("CD2"));
    Other.SetCCMSNumber(QStringLiteral("300001"));
    Other.SetApportionment(Money("50"));
    AddEvent(Other, {cftDischarge, 2});
    // Numbers are joined with " + " only where both sides have one: AB1 and CD2 give AB1 + CD2,
    // while the empty CCMS number becomes plain 300001. Of the shares 25 and 50 the larger stays,
    // and the other's events follow the own ones.
    Own.Merge(&Other);
    EXPECT_EQ(Own.CertificateNumber(), QStringLiteral("AB1 + CD2"));
    EXPECT_EQ(Own.CCMSNumber(), QStringLiteral("300001"));
    EXPECT_EQ(Own.Apportionment(), Money("50"));
    ASSERT_EQ(Own.FundingItems()->Count(), 2);
    EXPECT_EQ(static_cast<TCLSFundingItem*>(Own.FundingItems()->ItemAt(1))->ItemType(), cftDischarge);
}

// A certificate with two events, each with a note, owned by an object in
// whose element it is written.
struct CertificateTree
{
    // Declared before Holder so that it is destroyed after it: the certificate is built with this
    // object's address.
    TkrRecordedItem Owner;
    // Borrowed from Holder and valid only as long as it.
    TCLSFundingCertificate* Cert;
    std::unique_ptr<TCLSFundingCertificate> Holder;

    CertificateTree()
    {
        Holder = std::make_unique<TCLSFundingCertificate>(&Owner);
        Cert = Holder.get();
        Owner.SetkrID(500);
        Owner.SetTag(3);
        Cert->SetkrID(501);
        Cert->SetCertificateNumber(QStringLiteral("AB1"));
        Cert->SetCCMSNumber(QStringLiteral("300001"));
        Cert->SetApportionment(Money("12.5"));
        AddEvent(*Cert, {cftIssue, 1, false, true, "proceedings", "5,000"});
        AddEvent(*Cert, {cftDischarge, 2, true});
        uint32_t Id = 510;
        for (int i = 0; i < 2; ++i) {
            auto* Item = static_cast<TCLSFundingItem*>(Cert->FundingItems()->ItemAt(i));
            // The ids run event, date, note: 510, 511, 512 for the first event and 513, 514, 515
            // for the second. The tests below name 510 and 511, so this order must stay.
            Item->SetkrID(Id++);
            Item->DateF()->SetkrID(Id++);
            Item->SetTag(i + 1);
            Item->Notes()->AddNote(QStringLiteral("note %1").arg(i), false)->SetkrID(Id++);
        }
    }
};

// Works only for copies of CertificateTree, with its two events and its note texts. The ids of the
// certificate and of the dates are not compared, because the XML form does not keep them.
void ExpectSameCertificate(const TCLSFundingCertificate& Read, const TCLSFundingCertificate& Original)
{
    EXPECT_EQ(Read.CertificateNumber(), Original.CertificateNumber());
    EXPECT_EQ(Read.CCMSNumber(), Original.CCMSNumber());
    EXPECT_EQ(Read.Apportionment(), Original.Apportionment());
    // The second event is excluded, so the sentence covers only the first: "Legal Aid Funding
    // Certificate No. 300001 (AB1) dated 01/01/2019 proceedings limited to 5,000". The loop below
    // compares the fields of both.
    EXPECT_EQ(Read.CertificateDetails(QStringLiteral("dd/mm/yyyy")),
              Original.CertificateDetails(QStringLiteral("dd/mm/yyyy")));
    ASSERT_EQ(Read.FundingItems()->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* A = static_cast<TCLSFundingItem*>(Read.FundingItems()->ItemAt(i));
        auto* B = static_cast<TCLSFundingItem*>(Original.FundingItems()->ItemAt(i));
        EXPECT_EQ(A->krID(), B->krID());
        EXPECT_EQ(A->ItemType(), B->ItemType());
        EXPECT_EQ(A->Excluded(), B->Excluded());
        EXPECT_EQ(A->FullDetails(), B->FullDetails());
        EXPECT_EQ(A->Scope(), B->Scope());
        EXPECT_EQ(A->Limitation(), B->Limitation());
        EXPECT_TRUE(A->DateF()->IsSameDate(*B->DateF()));
        EXPECT_EQ(A->Tag(), B->Tag());
        ASSERT_EQ(A->Notes()->Count(), 1);
        EXPECT_EQ(static_cast<TkrNoteItem*>(A->Notes()->ItemAt(0))->Note(), QStringLiteral("note %1").arg(i));
    }
}

// Every id of the tree, as the program's ID check collects them.
QList<uint32_t> CheckedIds(TkrObj& Owner, TCLSFundingCertificate& Cert)
{
    // The certificate and the dates are checked too, although they add no id after an XML read:
    // for the tree eight objects are checked and five ids come out.
    TScanString Scan(scsopCheckID);
    Scan.CheckID(&Owner);
    Scan.CheckID(&Cert);
    for (int i = 0; i < Cert.FundingItems()->Count(); ++i) {
        auto* Item = static_cast<TCLSFundingItem*>(Cert.FundingItems()->ItemAt(i));
        Scan.CheckID(Item);
        Scan.CheckID(Item->DateF());
        for (int n = 0; n < Item->Notes()->Count(); ++n)
            Scan.CheckID(static_cast<TkrObj*>(Item->Notes()->ItemAt(n)));
    }
    EXPECT_EQ(Scan.DuplicateCount(), 0);
    return Scan.IDs();
}

TEST_F(Funding, RoundTripsInTheBody)
{
    CertificateTree Tree;
    kr::ByteStream Out;
    {
        // The inner block ends this scope before the reading scope opens, so the read takes its
        // bytes from In. With an empty node, XMLTransfer works on the scope's stream.
        kr::StreamingScope Scope(Out);
        Tree.Cert->XMLTransfer(true, TXmlNode());
    }
    TCLSFundingCertificate Read;
    kr::ByteStream In(Out.Data());
    kr::StreamingScope Scope(In);
    Read.XMLTransfer(false, TXmlNode());
    // Reading must use up exactly what was written; a field missing on one side would leave bytes
    // over or run short.
    EXPECT_TRUE(In.AtEnd());
    EXPECT_EQ(Read.krID(), 501u);
    ExpectSameCertificate(Read, *Tree.Cert);
    // In the body each object keeps its own id.
    auto* Item = static_cast<TCLSFundingItem*>(Read.FundingItems()->ItemAt(0));
    EXPECT_EQ(Item->DateF()->krID(), 511u);
}

TEST_F(Funding, XmlSharesTheOwnersElementAndKeepsIdsDistinct)
{
    CertificateTree Tree;
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Party");
    // Both objects write into the same element. The certificate's id 501 must neither replace the
    // owner's 500 nor add a second KRID.
    Tree.Owner.XMLTransfer(true, Root);
    Tree.Cert->XMLTransfer(true, Root);
    EXPECT_EQ(Root.FindChildren("KRID").size(), 1);
    EXPECT_EQ(Root.FindChild("KRID").Text(), QStringLiteral("500")); // the owner's
    EXPECT_EQ(Root.FindChild("Apportionment").Text(), QStringLiteral("12.5"));
    TXmlNode Events = Root.FindChild("Legal_Aid_Funding_Items");
    ASSERT_TRUE(Events);
    // List entries are elements named by their index.
    TXmlNode First = Events.FindChild("0");
    EXPECT_EQ(First.FindChildren("KRID").size(), 1);
    EXPECT_EQ(First.FindChild("KRID").Text(), QStringLiteral("510")); // the event's, not its date's
    EXPECT_TRUE(First.FindChild("RawValue"));                        // the date's keys
    EXPECT_EQ(First.FindChild("ItemType").Text(), QStringLiteral("0"));
    // A false flag is left out and a true one is written, so on reading an absent key has to mean
    // false.
    EXPECT_FALSE(First.FindChild("Excluded"));
    EXPECT_EQ(Events.FindChild("1").FindChild("Excluded").Text(), QStringLiteral("true"));

    // Reading goes through the saved bytes and a second document, so the text form is tested as
    // well as the tree in memory.
    TXmlDocument Again;
    Again.LoadFromBytes(Document.SaveToBytes());
    TkrRecordedItem Owner;
    TCLSFundingCertificate Read(&Owner);
    Owner.XMLTransfer(false, Again.Root());
    Read.XMLTransfer(false, Again.Root());
    EXPECT_EQ(Owner.krID(), 500u);
    EXPECT_EQ(Owner.Tag(), 3);
    ExpectSameCertificate(Read, *Tree.Cert);
    auto* Item = static_cast<TCLSFundingItem*>(Read.FundingItems()->ItemAt(0));
    EXPECT_EQ(Item->DateF()->Notes()->Count(), 0); // the event's notes are the event's alone
    EXPECT_EQ(CheckedIds(Owner, Read).size(), 5);  // owner, two events, two notes

    // The layout as written by the earlier program: the last object written
    // holds each shared key, here the date's id in the event's element and
    // the certificate's in the owner's.
    TXmlDocument Earlier;
    Earlier.LoadFromBytes(QByteArrayLiteral(
        "<Party><KRID>601</KRID><CertificateNumber>XY9</CertificateNumber>"
        "<Legal_Aid_Funding_Items><0><KRID>611</KRID><Notes><0><KRID>612</KRID><NoteText>n</NoteText></0>"
        "</Notes><Date_Items><0><KRID>613</KRID><Date>2019-03-05T00:00:00Z</Date><Day>5</Day><Month>3</Month>"
        "<Year>2019</Year></0></Date_Items><RawValue>5/3/2019</RawValue><ItemType>3</ItemType></0>"
        "</Legal_Aid_Funding_Items><Apportionment>50</Apportionment></Party>"));
    TkrRecordedItem EarlierOwner;
    TCLSFundingCertificate FromEarlier(&EarlierOwner);
    EarlierOwner.XMLTransfer(false, Earlier.Root());
    FromEarlier.XMLTransfer(false, Earlier.Root());
    EXPECT_EQ(FromEarlier.CertificateNumber(), QStringLiteral("XY9"));
    EXPECT_EQ(FromEarlier.Apportionment(), Money("50"));
    ASSERT_EQ(FromEarlier.FundingItems()->Count(), 1);
    // The event takes 611 from its element, and 613 belongs to the date's own entry, so neither
    // gives the date an id that repeats the event's.
    auto* Discharge = static_cast<TCLSFundingItem*>(FromEarlier.FundingItems()->ItemAt(0));
    EXPECT_EQ(Discharge->ItemType(), cftDischarge);
    EXPECT_EQ(Discharge->Date(), QStringLiteral("05/03/2019"));
    EXPECT_EQ(Discharge->Notes()->Count(), 1);
    EXPECT_EQ(CheckedIds(EarlierOwner, FromEarlier).size(), 3); // owner, event, note
}

TEST_F(Funding, ReadsTheTaggedFormOfEachVersion)
{
    // A list is a tag, its type, its count, the items and its current index; here no items and -1.
    auto EmptyList = [](kr::ByteStream& S, uint8_t Type) {
        WriteTag(S, 0, 0);
        WriteTaggedByte(Type, S, 0);
        WriteTaggedInt32(0, S, 0);
        WriteTaggedInt32(-1, S, 0);
    };
    // The common start of an event and of its date. WriteDouble puts out no tag of its own, so
    // WriteTag goes before it.
    auto Assessment = [&](kr::ByteStream& S, int32_t Id) {
        WriteTaggedInt32(Id, S, 0);
        WriteTaggedInt32(-1, S, 0);
        WriteTag(S, 0, 8);
        S.WriteDouble(0);
        WriteTaggedInt32(0, S, 0);
        EmptyList(S, dtNotes);
        WriteTaggedByte(0, S, 0);
        EmptyList(S, dtNotes);
        EmptyList(S, dtObjections);
    };
    // The versions stand on both sides of the format changes: 73 has neither flag and 75 has both,
    // 151 adds the date entries but has no CCMS number, and 152 has everything.
    for (const int Version : {73, 75, 151, 152}) {
        kr::ByteStream S;
        WriteTaggedInt32(700, S, 0);
        WriteTaggedInt32(-1, S, 0);
        WriteTag(S, 0, 8);
        S.WriteDouble(0);
        WriteShortStringChunks(QStringLiteral("AB1"), S, 0, true);
        // The events list with one event.
        WriteTag(S, 0, 0);
        WriteTaggedByte(dtCLSFundingItems, S, 0);
        WriteTaggedInt32(1, S, 0);
        Assessment(S, 701);
        // Its date: an assessment, the old date and text, then the entries.
        WriteTag(S, 0, 0);
        Assessment(S, 702);
        WriteTag(S, 0, 8);
        S.WriteDouble(kr::EncodeDate(2019, 3, 5));
        WriteShortStringChunks(QString(), S, 0, true);
        if (Version >= 120) {
            EmptyList(S, dtDateItems);
            WriteShortStringChunks(QString(), S, 0, true);
        }
        WriteShortStringChunks(QStringLiteral("scope"), S, 0, true);
        WriteShortStringChunks(QStringLiteral("limit"), S, 0, true);
        // The value does not fit in one byte, and the load must still give cftRevocation.
        WriteTaggedInt32(0x0104, S, 0);
        if (Version >= 74)
            WriteTaggedByte(1, S, 0);
        if (Version >= 75)
            WriteTaggedByte(1, S, 0);
        WriteTaggedInt32(0, S, 0); // the list's current index
        WriteTag(S, 0, 8);
        S.WriteCurrency(Money("50"));
        if (Version >= 152)
            WriteShortStringChunks(QStringLiteral("300001"), S, 0, true);
        // The same buffer is read from its start.
        S.SetPosition(0);

        TCLSFundingCertificate Cert;
        Cert.LoadFromStream(S, static_cast<uint16_t>(Version));
        // Shows that the reader takes the optional fields of just this version.
        EXPECT_TRUE(S.AtEnd()) << Version;
        EXPECT_EQ(Cert.CertificateNumber(), QStringLiteral("AB1"));
        EXPECT_EQ(Cert.Apportionment(), Money("50"));
        EXPECT_EQ(Cert.CCMSNumber(), Version >= 152 ? QStringLiteral("300001") : QString());
        ASSERT_EQ(Cert.FundingItems()->Count(), 1) << Version;
        auto* Item = static_cast<TCLSFundingItem*>(Cert.FundingItems()->ItemAt(0));
        EXPECT_EQ(Item->ItemType(), cftRevocation);
        EXPECT_EQ(Item->Scope(), QStringLiteral("scope"));
        // Where the stream has no such byte, the flag must come out false.
        EXPECT_EQ(Item->Excluded(), Version >= 74);
        EXPECT_EQ(Item->FullDetails(), Version >= 75);
        // The event's own id, not the 702 of the date nested in it.
        EXPECT_EQ(Item->krID(), 701u);
        // Before 120 the date comes from the old date value alone, as the text beside it is empty.
        // From 120 on an empty list of entries follows, and the date is not checked.
        if (Version < 120) {
            EXPECT_EQ(Item->Date(), QStringLiteral("05/03/2019"));
        }
    }
}

} // namespace

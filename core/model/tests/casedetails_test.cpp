// The case details: what a new object holds, the amounts as text, the party
// texts, merging and copying, the stored forms with their version gates, and
// the conversion of a version-2 file.

#include "core/model/kr2records.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/texthelpers.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/court.h"
#include "core/model/funding.h"
#include "core/model/instrument.h"
#include "core/model/krdate.h"
#include "core/model/matter.h"
#include "core/model/modelclasses.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "core/model/tests/legacycasedetails.h"
#include "tests/support/taggedform.h"

#include <gtest/gtest.h>

namespace {

// The application object and the scripted prompt are members, so both exist before SetUp registers
// the model classes, and each test starts with a fresh pair. A message raised by the model lands
// in Prompt.Messages, where a test can compare it.
class CaseDetails : public ::testing::Test
{
protected:
    void SetUp() override { RegisterModelClasses(); }

    TTestKarvell App;
    TScriptedPrompt Prompt;
};

// Parties stand in the list of D.Matter() in the order of the calls, and the expected texts rely
// on that order. The returned pointer lets a caller chain further settings, such as the party
// type.
TCaseParty* AddParty(TCaseDetails& D, const char* Name, const char* Status)
{
    auto* Party = static_cast<TCaseParty*>(D.Matter()->Parties()->Add(nullptr, -1));
    Party->SetPartyName(QString::fromUtf8(Name));
    Party->SetStatus(QString::fromUtf8(Status));
    return Party;
}


TCaseParty* PartyAt(const TCaseDetails& D, int i)
{
    return static_cast<TCaseParty*>(D.Matter()->Parties()->ItemAt(i));
}

TEST_F(CaseDetails, StartsWithOneEmptyMatterAndNoAmounts)
{
    TCaseDetails D;
    ASSERT_EQ(D.Matters()->Count(), 1);
    ASSERT_NE(D.Matter(), nullptr);
    EXPECT_EQ(D.Matter()->Parties()->Count(), 0);
    EXPECT_EQ(D.Matter()->Court()->CourtType(), ctUndefined);
    EXPECT_EQ(D.Instruments()->Count(), 0);
    EXPECT_EQ(D.AssessmentBasis(), abStandard);
    EXPECT_EQ(D.NOCCourtFee(), Currency());
    EXPECT_EQ(D.OPGEstimate(), Currency());
    EXPECT_TRUE(D.NOCHearingEstimate().isEmpty());
    EXPECT_TRUE(D.SCCORef().isEmpty());
    EXPECT_TRUE(D.NOCCourtFeeStr().isEmpty());
    EXPECT_EQ(D.NOCCourtFeeCurrStr(), QStringLiteral("£0.00"));
    EXPECT_FALSE(D.ISCLSFUnded());
    // The document classes live elsewhere; until they are registered the
    // slots stay empty.
    for (int i = 0; i < CaseDocumentCount; ++i)
        EXPECT_EQ(D.Document(TCaseDocument(i)), nullptr) << TCaseDetails::DocumentKey(TCaseDocument(i));
}

TEST_F(CaseDetails, AmountsAsText)
{
    TCaseDetails D;
    D.SetNOCCourtFeeStr(QStringLiteral("12.5"));
    EXPECT_EQ(D.NOCCourtFee(), Currency::FromPence(1250));
    EXPECT_EQ(D.NOCCourtFeeStr(), QStringLiteral("12.50"));
    EXPECT_EQ(D.NOCCourtFeeCurrStr(), QStringLiteral("£12.50"));
    D.SetNOCCourtFeeStr(QStringLiteral("twelve"));
    EXPECT_EQ(D.NOCCourtFee(), Currency::FromPence(1250));
    EXPECT_EQ(Prompt.Messages, QStringList{QStringLiteral("Sorry, only numbers are permitted.")});
    D.SetOPGEstimateStr(QStringLiteral("-3"));
    EXPECT_EQ(D.OPGEstimate(), Currency::FromPounds(-3));
    EXPECT_TRUE(D.OPGEstimateStr().isEmpty()); // negative amounts show no text
}

TEST_F(CaseDetails, PartyTexts)
{
    TCaseDetails D;
    AddParty(D, "A", "First Claimant");
    AddParty(D, "B", "second claimant");
    AddParty(D, "C", "Defendant");
    EXPECT_EQ(D.ShortParties(), QStringLiteral("A & ors. -v- C"));
    EXPECT_EQ(D.FullParties(), QStringLiteral("A & B -v- C"));
    EXPECT_EQ(D.FirstClaimant(false), QStringLiteral("A"));
    // An appellant joins the claimants' side in SideNames, after the two claimants already there,
    // although TCaseParty::IsClaimant answers false for that status. The side is therefore wider
    // than the party's own claimant test.
    AddParty(D, "E", "Appellant");
    EXPECT_EQ(D.SideNames(true), QStringLiteral("A, B & E"));

    // With nobody on the left the short form drops the -v- and gives the defendant alone, whereas
    // the full form keeps it and starts with a space.
    TCaseDetails NoClaimant;
    AddParty(NoClaimant, "C", "Defendant");
    EXPECT_EQ(NoClaimant.ShortParties(), QStringLiteral("C"));
    EXPECT_EQ(NoClaimant.FullParties(), QStringLiteral(" -v- C"));
}

TEST_F(CaseDetails, PartiesByTypeAndStatus)
{
    TCaseDetails D;
    // The type, not the status, decides which list a party enters: R1 is an Applicant and counts
    // as receiving, while P3 is a Defendant and pays beside two claimants.
    AddParty(D, "P1", "Claimant")->SetCasePartyType(cptPaying);
    AddParty(D, "R1", "Applicant")->SetCasePartyType(cptReceiving);
    AddParty(D, "P2", "claimant")->SetCasePartyType(cptPaying);
    AddParty(D, "P3", "Defendant")->SetCasePartyType(cptPaying);
    EXPECT_EQ(D.PayingPartiesNames(), QStringLiteral("the P1, the P2 and the P3"));
    // Statuses are grouped before they are joined. Claimant and claimant count as one status met
    // twice, so they become a single plural in the first spelling; Defendant occurs once and stays
    // singular.
    EXPECT_EQ(D.PayingPartiesStatus(), QStringLiteral("the ") + PluralOf(QStringLiteral("Claimant")) +
                                           QStringLiteral(" and the Defendant"));
    EXPECT_EQ(D.ReceivingPartiesNames(), QStringLiteral("the R1"));
    EXPECT_EQ(D.ReceivingPartiesStatus(), QStringLiteral("the Applicant"));
    EXPECT_TRUE(D.ProtectedPartiesNames().isEmpty());
    // PayingPartyNames adds to the list it is given, so the entry already there must survive;
    // CourtTypes, by contrast, replaces what the list held.
    QStringList Names{QStringLiteral("kept")};
    D.PayingPartyNames(Names);
    EXPECT_EQ(Names, (QStringList{"kept", "P1", "P2", "P3"}));
}

// Every text the window offers is one the court takes back as it was given.
TEST_F(CaseDetails, PickListsMatchTheCourtTexts)
{
    TCaseDetails D;
    TCourt* Court = D.Matter()->Court();
    QStringList Types{QStringLiteral("stale")};
    TCaseDetails::CourtTypes(Types);
    ASSERT_EQ(Types.size(), 15);
    EXPECT_EQ(Types.first(), QStringLiteral("Unspecified"));
    Court->SetCourtTypeStr(QStringLiteral("Unspecified"));
    EXPECT_EQ(Court->CourtType(), ctUndefined);
    QStringList Divisions, Subs;
    for (const QString& Type : Types.mid(1)) {
        // Back to undefined before each text, so that a text the court does not know cannot pass
        // on the type left by the previous round.
        Court->SetCourtType(ctUndefined);
        Court->SetCourtTypeStr(Type);
        EXPECT_NE(Court->CourtType(), ctUndefined) << Type.toStdString();
        // The divisions on offer follow from the court type just set, and the subdivisions below
        // from the division just set, so the order of the calls must stay type, division,
        // subdivision.
        D.CourtDivisions(Divisions);
        ASSERT_FALSE(Divisions.isEmpty());
        EXPECT_EQ(Divisions.last(), QStringLiteral("None")) << Type.toStdString();
        for (const QString& Division : Divisions) {
            Court->SetDivisionStr(Division);
            EXPECT_EQ(Court->DivisionStr(), Division) << Type.toStdString();
            D.CourtSubDivisions(Subs);
            for (const QString& Sub : Subs) {
                Court->SetSubDivisionStr(Sub);
                EXPECT_EQ(Court->SubDivisionStr(), Sub) << Division.toStdString();
            }
        }
    }
    Court->SetCourtType(ctCrownCourt);
    D.CourtDivisions(Divisions);
    EXPECT_EQ(Divisions, QStringList{QStringLiteral("None")});
    // The division is set directly, although the Crown Court offers nothing but None. The list of
    // subdivisions then follows that division and, unlike the lists of divisions, has no closing
    // None.
    Court->SetDivision(ctdBusinessProperty);
    D.CourtSubDivisions(Subs);
    EXPECT_EQ(Subs.size(), 18);
    EXPECT_FALSE(Subs.contains(QStringLiteral("None")));
}

TEST_F(CaseDetails, MergeAppendsTextsAndFillsOnlyEmptyAmounts)
{
    // Own has all four texts but just one amount, the court fee. The other three amounts are left
    // at zero, which lets one merge show both what is kept and what is filled.
    TCaseDetails Own;
    Own.SetNOCHearingEstimate(QStringLiteral("1 hour"));
    Own.SetSCCORef(QStringLiteral("SC1"));
    Own.SetCOPBillType(QStringLiteral("Deputyship"));
    Own.SetPropertyAddress(QStringLiteral("1 High St"));
    Own.SetNOCCourtFee(Currency::FromPounds(10));
    TCaseDetails Source;
    Source.SetNOCHearingEstimate(QStringLiteral("2 hours"));
    Source.SetSCCORef(QStringLiteral("SC2"));
    Source.SetCOPBillType(QStringLiteral("Property Sale"));
    Source.SetPropertyAddress(QStringLiteral("2 Low Rd"));
    Source.SetNOCCourtFee(Currency::FromPounds(20));
    Source.SetNOCDefCostsCertFee(Currency::FromPounds(30));
    Source.SetNOCDefCostsCertCosts(Currency::FromPounds(40));
    Source.SetOPGEstimate(Currency::FromPounds(50));
    AddParty(Source, "Bob", "Defendant");

    TCaseDetails Copy;
    Copy.Assign(&Source);
    EXPECT_EQ(Copy.SCCORef(), QStringLiteral("SC2"));
    EXPECT_EQ(Copy.OPGEstimate(), Currency::FromPounds(50));
    EXPECT_EQ(Copy.PropertyAddress(), QStringLiteral("2 Low Rd"));
    // Copy began with an empty matter of its own. One matter afterwards, holding one party, means
    // that Assign replaces the list instead of adding to it; the pointer check below shows that
    // the matter is a separate object and not shared with the source.
    ASSERT_EQ(Copy.Matters()->Count(), 1);
    ASSERT_EQ(Copy.Matter()->Parties()->Count(), 1);
    EXPECT_NE(Copy.Matter(), Source.Matter());

    Own.Merge(&Source);
    // Merged texts keep the own part first. The hearing estimate, bill type and address are joined
    // by a line break, the reference by a full stop and two spaces, which keeps it on one line.
    EXPECT_EQ(Own.NOCHearingEstimate(), QStringLiteral("1 hour\r\n2 hours"));
    EXPECT_EQ(Own.SCCORef(), QStringLiteral("SC1.  SC2"));
    EXPECT_EQ(Own.COPBillType(), QStringLiteral("Deputyship\r\nProperty Sale"));
    EXPECT_EQ(Own.PropertyAddress(), QStringLiteral("1 High St\r\n2 Low Rd"));
    EXPECT_EQ(Own.NOCCourtFee(), Currency::FromPounds(10)); // its own value stays
    EXPECT_EQ(Own.NOCDefCostsCertFee(), Currency::FromPounds(30));
    EXPECT_EQ(Own.NOCDefCostsCertCosts(), Currency::FromPounds(40));
    EXPECT_EQ(Own.OPGEstimate(), Currency::FromPounds(50));
}

// Gives the fields that the round trip compares values other than their defaults, so that one lost
// in a stored form shows up. The amounts 10.50, 80, 40 and 900 differ from one another, which
// exposes two that are swapped. Dates are written day first without leading zeros; 5/3/2019 is
// read back as 05/03/2019.
std::unique_ptr<TCaseDetails> FullDetails()
{
    auto D = std::make_unique<TCaseDetails>();
    D->SetAssessmentBasis(abIndemnity);
    D->Matter()->Court()->SetCourtName(QStringLiteral("Leeds"));
    AddParty(*D, "Ann", "Claimant");
    static_cast<TAssessmentInstrument*>(D->Instruments()->Add(nullptr, -1))->SetName(QStringLiteral("Order"));
    D->SetNOCCourtFee(Currency::FromPence(1050));
    D->SetNOCDefCostsCertCosts(Currency::FromPounds(80));
    D->SetNOCDefCostsCertFee(Currency::FromPounds(40));
    D->SetNOCHearingEstimate(QStringLiteral("2 hours"));
    D->NOCServiceDate()->SetDateStr(QStringLiteral("5/3/2019"));
    D->SetSCCORef(QStringLiteral("SC1"));
    D->SetOPGEstimate(Currency::FromPounds(900));
    D->SetCOPBillType(QStringLiteral("Property Sale"));
    D->SetPropertyAddress(QStringLiteral("1 High St"));
    D->GMStartDate()->SetDateStr(QStringLiteral("1/4/2020"));
    D->GMEndDate()->SetDateStr(QStringLiteral("31/3/2021"));
    return D;
}

TEST_F(CaseDetails, RoundTripsWithTheVersionGates)
{
    struct Case
    {
        int Version;
        bool SCCORef, OPGEstimate, COP;
    };
    // The versions lie close to the gates. The bill type, the property address and the two GM
    // dates are stored at 238 but not at 237; the OPG estimate is there at 237 and gone at 235;
    // the SCCO reference is there at 235 and gone at 231.
    const Case Cases[] = {{279, true, true, true}, {238, true, true, true}, {237, true, true, false},
                          {235, true, false, false}, {231, false, false, false}};
    auto D = FullDetails();
    for (const Case& C : Cases) {
        // Both stored forms must give the same result, so one lambda checks either. A failed
        // ASSERT leaves the lambda only, and the trace names the form and version, such as xml
        // 237.
        auto Expect = [&](TCaseDetails& Read, const char* Form) {
            SCOPED_TRACE(testing::Message() << Form << " " << C.Version);
            EXPECT_EQ(Read.AssessmentBasis(), abIndemnity);
            EXPECT_EQ(Read.Instruments()->Count(), 1);
            ASSERT_EQ(Read.Matters()->Count(), 1);
            EXPECT_EQ(Read.Matter()->Court()->CourtName(), QStringLiteral("Leeds"));
            EXPECT_EQ(Read.FirstClaimant(false), QStringLiteral("Ann"));
            EXPECT_EQ(Read.NOCCourtFee(), Currency::FromPence(1050));
            EXPECT_EQ(Read.NOCDefCostsCertCosts(), Currency::FromPounds(80));
            EXPECT_EQ(Read.NOCDefCostsCertFee(), Currency::FromPounds(40));
            EXPECT_EQ(Read.NOCHearingEstimate(), QStringLiteral("2 hours"));
            EXPECT_EQ(Read.NOCServiceDate()->DateStr(), QStringLiteral("05/03/2019"));
            EXPECT_EQ(Read.SCCORef().isEmpty(), !C.SCCORef);
            EXPECT_EQ(Read.OPGEstimate() == Currency::FromPounds(900), C.OPGEstimate);
            EXPECT_EQ(Read.COPBillType().isEmpty(), !C.COP);
            EXPECT_EQ(Read.PropertyAddress().isEmpty(), !C.COP);
            EXPECT_EQ(Read.GMStartDate()->DateStr(), C.COP ? QStringLiteral("01/04/2020") : QString());
            EXPECT_EQ(Read.GMEndDate()->DateStr(), C.COP ? QStringLiteral("31/03/2021") : QString());
        };
        kr::ByteStream Out;
        {
            kr::StreamingScope Scope(Out, C.Version);
            D->XMLTransfer(true, TXmlNode());
        }
        {
            TCaseDetails Read;
            kr::ByteStream In(Out.Data());
            kr::StreamingScope Scope(In, C.Version);
            Read.XMLTransfer(false, TXmlNode());
            // Nothing may be left over. A field gated on one side alone would leave bytes behind
            // or shift all that follows it.
            EXPECT_TRUE(In.AtEnd()) << C.Version;
            Expect(Read, "body");
        }

        TXmlDocument Document;
        TXmlNode Root = Document.CreateRoot("CaseDetails");
        {
            // The scope is still needed for the version, and as it takes a stream it gets an empty
            // one. The stream is then set to null, and the transfer goes to the XML node instead.
            kr::ByteStream None;
            kr::StreamingScope Scope(None, C.Version);
            kr::Streaming().SetStreaming_MS(nullptr);
            D->XMLTransfer(true, Root);
        }
        EXPECT_EQ(bool(Root.FindChild("SCCORef")), C.SCCORef) << C.Version;
        EXPECT_EQ(bool(Root.FindChild("COPBillType")), C.COP) << C.Version;
        EXPECT_TRUE(Root.FindChild("Assessment_Instruments")) << C.Version;
        EXPECT_TRUE(Root.FindChild("Case_Matters")) << C.Version;
        TXmlDocument Again;
        Again.LoadFromBytes(Document.SaveToBytes());
        TCaseDetails Read;
        {
            kr::ByteStream None;
            kr::StreamingScope Scope(None, C.Version);
            kr::Streaming().SetStreaming_MS(nullptr);
            Read.XMLTransfer(false, Again.Root());
        }
        Expect(Read, "xml");
    }
}

TEST_F(CaseDetails, TheTaggedFormStopsClearlyAtADocumentItCannotRead)
{
    kr::ByteStream S;
    // The head is followed by one document, which belongs to the first slot, CasePlan. No class is
    // registered for it here, so there is nothing to read it with, and the error must name its
    // key.
    LegacyCaseDetailsHead(S, 63, 1);
    WriteTag(S, 0, 0);
    TagText(S, QStringLiteral("a case plan"));
    S.SetPosition(0);
    TCaseDetails D;
    try {
        D.LoadFromStream(S, 63);
        ADD_FAILURE() << "read a document it has no class for";
    } catch (const EkrStreamReadError& E) {
        EXPECT_TRUE(E.Details().contains(QStringLiteral("CasePlan"))) << E.what();
    }
}

// A version-2 claim bill for Mrs J Smith, with two further certificates.
BillObj ClaimBill()
{
    BillObj Bill;
    Bill.billtype = 5;
    Tkr2Claim1& C = Bill.Claim1;
    C.FCourtName = QStringLiteral("Leeds County Court");
    C.FCaseNo = QStringLiteral("Case No. LS123");
    C.FCaseType = QStringLiteral("Family");
    C.FTitle = QStringLiteral("Mrs");
    C.FInitials = QStringLiteral("J");
    C.FSurname = QStringLiteral("Smith");
    C.FDateOfBirth = 25569; // 1 January 1970
    C.FCertNo = QStringLiteral("C1");
    C.FApportionment = QStringLiteral("50 / 30 / 20");
    C.FOtherCerts = QStringList{QStringLiteral("C2"), QStringLiteral("C3")};
    return Bill;
}

FrontSheetObj FrontSheet(std::initializer_list<std::pair<const char*, const char*>> Parties)
{
    FrontSheetObj F;
    F.Court = QStringLiteral("Arbitration panel");
    // This field and the next two hold their label and no value. A test that needs a value
    // overwrites the field, as ConvertsAnOrdinaryBill does for all three.
    F.CaseNo = QStringLiteral("Case No. ");
    F.Matter = QStringLiteral("IN THE MATTER OF ");
    F.CertificateDetails = QStringLiteral("CLS Funding Certificate No.  ");
    for (const auto& [Name, Status] : Parties)
        F.PartyList << CasePartyObj{QString::fromUtf8(Name), QString::fromUtf8(Status)};
    F.NOC.CourtFee = Currency::FromPounds(5);
    F.NOC.DefCostsCertFee = Currency::FromPounds(6);
    F.NOC.DefCostsCertCosts = Currency::FromPounds(7);
    return F;
}

TEST_F(CaseDetails, ConvertsAClaimBillWhoseClientIsAParty)
{
    TCaseDetails D;
    QStringList Errors, Warnings;
    D.ConvertKR2File(FrontSheet({{"Acme Ltd", "Defendant"}, {"jane Smith", "Claimant"}}), ClaimBill(), Errors,
                     Warnings);
    EXPECT_TRUE(Errors.isEmpty());
    ASSERT_EQ(Warnings.size(), 2);
    EXPECT_TRUE(Warnings[0].startsWith(QStringLiteral("Warning - The Court type was estimated")));
    EXPECT_EQ(Warnings[1], QStringLiteral("Warning - Client assumed to be jane Smith"));
    // The type comes from Leeds County Court in the bill and not from the sheet's Arbitration
    // panel, from which no type can be told. It is still an estimate made from a name, hence the
    // first warning.
    const TCourt* Court = D.Matter()->Court();
    EXPECT_EQ(Court->CourtType(), ctCountyCourt);
    EXPECT_EQ(Court->CaseNo(), QStringLiteral("LS123"));
    EXPECT_EQ(D.Matter()->CaseType(), QStringLiteral("Family"));
    // Both parties come from the sheet. C2 and C3 of the bill add none here, whereas the next test
    // gets a further party for each.
    ASSERT_EQ(D.Matter()->Parties()->Count(), 2);
    // The second party on the sheet is taken for J Smith of the bill in spite of its small j. The
    // bill's details go into that existing party, which also becomes receiving.
    TCaseParty* Client = PartyAt(D, 1);
    EXPECT_TRUE(Client->IsClient());
    EXPECT_FALSE(PartyAt(D, 0)->IsClient());
    EXPECT_EQ(Client->CasePartyType(), cptReceiving);
    EXPECT_EQ(Client->CLSFundingCertificate()->CertificateNumber(), QStringLiteral("C1"));
    EXPECT_EQ(Client->CLSFundingCertificate()->Apportionment(), Currency::FromPounds(50));
    EXPECT_EQ(Client->LastName(), QStringLiteral("Smith"));
    EXPECT_EQ(Client->DateOfBirth(), QStringLiteral("01/01/1970"));
    EXPECT_EQ(D.NOCCourtFee(), Currency::FromPounds(5));
    EXPECT_EQ(D.NOCDefCostsCertFee(), Currency::FromPounds(6));
    EXPECT_EQ(D.NOCDefCostsCertCosts(), Currency::FromPounds(7));
}

TEST_F(CaseDetails, ConvertsAClaimBillWithoutItsClientAmongTheParties)
{
    // An empty surname is inside every name; it must not make "Jim Brown" the client.
    BillObj NoSurname = ClaimBill();
    NoSurname.Claim1.FSurname.clear();
    NoSurname.Claim1.FDateOfBirth = 0; // no date of birth: blank, not 30/12/1899
    for (const BillObj& Bill : {ClaimBill(), NoSurname}) {
        TCaseDetails D;
        QStringList Errors, Warnings;
        D.ConvertKR2File(FrontSheet({{"Jim Brown", "Defendant"}}), Bill, Errors, Warnings);
        ASSERT_EQ(D.Matter()->Parties()->Count(), 4);
        EXPECT_FALSE(PartyAt(D, 0)->IsClient());
        TCaseParty* Client = PartyAt(D, 1);
        // Initials and surname are joined by a space, which stays when there is no surname: the
        // name is then J and a space.
        EXPECT_EQ(Client->PartyName(), QStringLiteral("J ") + Bill.Claim1.FSurname);
        EXPECT_TRUE(Client->IsClient());
        EXPECT_EQ(Client->CLSFundingCertificate()->CertificateNumber(), QStringLiteral("C1"));
        EXPECT_EQ(Client->DateOfBirth(),
                  Bill.Claim1.FDateOfBirth == 0 ? QString() : QStringLiteral("01/01/1970"));
        ASSERT_EQ(Warnings.size(), 2);
        EXPECT_TRUE(Warnings[1].startsWith(QStringLiteral("Warning - The client could not be located")));
        EXPECT_TRUE(Warnings[1].endsWith(QStringLiteral("extracted from the CLAIM1 fields.")));
        EXPECT_TRUE(Warnings[0].startsWith(QStringLiteral("Warning - The Court type was estimated")));
        for (int i = 0; i < 2; ++i) {
            // The holders follow the client at 2 and 3, in the order of the bill: C2 with the
            // second share of 30, then C3 with the third of 20.
            TCaseParty* Holder = PartyAt(D, 2 + i);
            EXPECT_TRUE(Holder->IsClient());
            EXPECT_EQ(Holder->CLSFundingCertificate()->CertificateNumber(), Bill.Claim1.FOtherCerts[i]);
            EXPECT_EQ(Holder->CLSFundingCertificate()->Apportionment(), Currency::FromPounds(i == 0 ? 30 : 20));
        }
    }
}

TEST_F(CaseDetails, ConvertsAnOrdinaryBill)
{
    TCaseDetails D;
    QStringList Errors, Warnings;
    FrontSheetObj F = FrontSheet({{"Ann", "Claimant"}});
    F.CaseNo = QStringLiteral("  case no.  AB1");
    F.Matter = QStringLiteral("IN THE MATTER OF the estate");
    F.CertificateDetails = QStringLiteral("CLS Funding Certificate No. 99");
    D.ConvertKR2File(F, BillObj{}, Errors, Warnings);
    EXPECT_EQ(Warnings.size(), 2);
    EXPECT_EQ(Warnings[0], QStringLiteral("Warning - The Court type could not be detected. Please set this "
                                          "manually in the case details window."));
    EXPECT_EQ(D.Matter()->Court()->CourtName(), QStringLiteral("Arbitration panel"));
    EXPECT_EQ(D.Matter()->Court()->CaseNo(), QStringLiteral("AB1"));
    // Unlike the case number, the matter keeps its opening words, and so does the certificate text
    // below.
    EXPECT_EQ(D.Matter()->Court()->MatterOf(), QStringLiteral("IN THE MATTER OF the estate"));
    // The sheet gives a certificate but not whose it is, so a second party is made to hold it.
    // Marked as client, it is the one that both counts at the end find.
    ASSERT_EQ(D.Matter()->Parties()->Count(), 2);
    TCaseParty* Holder = PartyAt(D, 1);
    EXPECT_EQ(Holder->PartyName(),
              QStringLiteral("Created by Karvell to hold certificate details from a Karvell 2 file."));
    EXPECT_TRUE(Holder->IsClient());
    EXPECT_EQ(Holder->CLSFundingCertificate()->CertificateNumber(), QStringLiteral("CLS Funding Certificate No. 99"));
    EXPECT_EQ(D.ClientCount(), 1);
    EXPECT_EQ(D.NoOfLACertificates(), 1);
}

} // namespace

// The case plan's stored forms: its initial values, the binary body and XML
// with the rate lists and every version gate, the older tagged form, copying
// and merging with the rate lists.

#include "core/framework/transfer.h"
#include "core/model/krdate.h"
#include "core/model/modelclasses.h"
#include "legalaid/caseplan.h"
#include "legalaid/eventrates.h"
#include "legalaid/legalaidclasses.h"
#include "legalaid/tests/legalaidtesting.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

using namespace kr::test;

// Every stored field set to a value of its own; two solicitor sets, one
// junior set and three leader sets.
void FillPlan(TCasePlan& P)
{
    // Each text carries its field's name, so two fields exchanged in reading show up as the wrong
    // text.
    P.SetUnfavourableFacts(QStringLiteral("UnfavourableFacts text"));
    P.SetObjectives(QStringLiteral("Objectives text"));
    P.SetRatesApplied(QStringLiteral("RatesApplied text"));
    P.SetLegalIssues(QStringLiteral("LegalIssues text"));
    P.SetCaseSummary(QStringLiteral("CaseSummary text"));
    P.SetCaseTheory(QStringLiteral("CaseTheory text"));
    P.SetFundingCodeAssessment(QStringLiteral("FundingCodeAssessment text"));
    P.SetFavourableFacts(QStringLiteral("FavourableFacts text"));
    P.SetTeamPersonnelInternal(QStringLiteral("TeamPersonnelInternal text"));
    // Differs from the CasePlanDate set further down, so that a test can tell the two dates apart.
    P.HighCostDate()->SetDateStr(QStringLiteral("11/05/2020"));
    P.SetQuantum(QStringLiteral("Quantum text"));
    P.SetCostSharing(QStringLiteral("CostSharing text"));
    P.SetLiability(QStringLiteral("Liability text"));
    P.SetCausation(QStringLiteral("Causation text"));
    P.SetCaseAnalysis(QStringLiteral("CaseAnalysis text"));
    P.SetLimitation(QStringLiteral("Limitation text"));
    // Three neighbouring numbers of the same type get different values, so a swap among them is
    // noticed.
    P.SetLimitationSuccess(17);
    P.SetLiabilitySuccess(18);
    P.SetCausationSuccess(19);
    P.SetExperts(QStringLiteral("Experts text"));
    // Flags are flipped, not set to true, so that each differs from its initial value whatever
    // that is. A flag lost on the way would then come back unflipped.
    P.SetIncludeCounsel(!P.IncludeCounsel());
    P.SetIncludeExperts(!P.IncludeExperts());
    P.SetFilterShow(25);
    // The value 1 is cbNo, as the body test expects for PreviousSolsHCC, and so differs from the
    // initial cbUnknown.
    P.SetPreviousCostsIncl(static_cast<TClaim1Bool>(1));
    P.SetPreContractClaim1(!P.PreContractClaim1());
    P.SetPreviousSols(static_cast<TClaim1Bool>(1));
    P.SetPreviousSolsHCC(static_cast<TClaim1Bool>(1));
    P.SetFinalSubmission(!P.FinalSubmission());
    P.CasePlanDate()->SetDateStr(QStringLiteral("05/05/2020"));
    P.SetAutoCasePlanDate(!P.AutoCasePlanDate());
    P.SetCasePlanVersion(QStringLiteral("CasePlanVersion text"));
    P.SetEventsFinalCourtType(static_cast<TEventsFinalCourtType>(1));
    P.SetEventsHearingLengthType(static_cast<TEventsHearingLengthType>(1));
    P.SetEventsCasePlanType(static_cast<TEventsCasePlanType>(1));
    P.SetEventsContractDateType(static_cast<TEventsContractDateType>(1));
    // The money values run on by one penny, from 10.38 to 10.53 pounds, so no two of these fields
    // share an amount.
    P.SetEventsPreContractDisbs(Currency::FromPence(1038));
    P.SetEventsPreContractCounsel(Currency::FromPence(1039));
    P.SetEventsPreContractProfit(Currency::FromPence(1040));
    // From here to the leading counsel's under-run rate these are the single-set rates, which the
    // body does not keep. They are filled so that a test can see them come back as zero.
    P.SetSolicitorEventsRate(Currency::FromPence(1041));
    P.SetSolicitorOverRunRate(Currency::FromPence(1042));
    P.SetSolicitorUnderRunRate(Currency::FromPence(1043));
    P.SetSolicitorEventsWithCounselRate(Currency::FromPence(1044));
    P.SetSolicitorOverRunWithCounselRate(Currency::FromPence(1045));
    P.SetSolicitorUnderRunWithCounselRate(Currency::FromPence(1046));
    P.SetSolicitorNoAttendancesRate(Currency::FromPence(1047));
    P.SetJuniorCounselEventsRate(Currency::FromPence(1048));
    P.SetJuniorCounselOverRunRate(Currency::FromPence(1049));
    P.SetJuniorCounselUnderRunRate(Currency::FromPence(1050));
    P.SetLeadingCounselEventsRate(Currency::FromPence(1051));
    P.SetLeadingCounselOverRunRate(Currency::FromPence(1052));
    P.SetLeadingCounselUnderRunRate(Currency::FromPence(1053));
    P.SetSolicitorEventsUplift(!P.SolicitorEventsUplift());
    P.SetJuniorCounselEventsUplift(!P.JuniorCounselEventsUplift());
    P.SetLeadingCounselEventsUplift(!P.LeadingCounselEventsUplift());
    P.SetDistantCounselJustification(QStringLiteral("DistantCounselJustification text"));
    P.SetSolicitorEventsDescription(QStringLiteral("SolicitorEventsDescription text"));
    P.SetLeadingCounselEventsDescription(QStringLiteral("LeadingCounselEventsDescription text"));
    P.SetJuniorCounselEventsDescription(QStringLiteral("JuniorCounselEventsDescription text"));
    P.SetLeadingCounselEventsBillAsSolicitor(!P.LeadingCounselEventsBillAsSolicitor());
    P.SetJuniorCounselEventsBillAsSolicitor(!P.JuniorCounselEventsBillAsSolicitor());
    // Position 0 exists from the start in each list, so this changes a set where AddEventRate
    // appends one.
    P.SolicitorEventRate(0)->SetEvent(Currency::FromPounds(100));
    P.AddEventRate(ertSolicitor, true)->SetDescription(QStringLiteral("Agent"));
    P.JuniorEventRate(0)->SetOverRun(Currency::FromPounds(30));
    P.AddEventRate(ertLeader, true);
    // With the plan's own set and the one added just before, this is position 2, where the body
    // test looks for the 7 pounds.
    P.AddEventRate(ertLeader, true)->SetUnderRun(Currency::FromPounds(7));
}

// Gives the whole document as bytes, so that two plans can be compared in one expectation over all
// the elements written.
QByteArray XmlOf(TCasePlan& P, int Version = kr::CurrentDataVersion)
{
    TXmlDocument Document;
    WriteXml(P, Document.CreateRoot("CasePlan"), Version);
    return Document.SaveToBytes();
}

// SetUp registers the classes before a test body makes its first plan. App is built earlier still,
// as a member.
class CasePlan : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterLegalAidClasses();
    }
    TTestKarvell App;
};

TEST_F(CasePlan, StartsWithOneSetOfItsOwnInEachList)
{
    // Nothing is set on this plan, so what follows is the state that readers of older versions
    // fall back to.
    TCasePlan P;
    EXPECT_TRUE(P.AutoCasePlanDate());
    EXPECT_EQ(P.PreviousSols(), cbUnknown);
    EXPECT_EQ(P.PreviousCostsIncl(), cbUnknown);
    EXPECT_EQ(P.PreviousSolsHCC(), cbUnknown);
    EXPECT_EQ(P.EventsCasePlanType(), ecpUnknown);
    EXPECT_EQ(P.SolicitorEventsDescription(), QStringLiteral("Solicitor"));
    EXPECT_EQ(P.JuniorCounselEventsDescription(), QStringLiteral("Junior Counsel"));
    EXPECT_EQ(P.LeadingCounselEventsDescription(), QStringLiteral("Leading Counsel"));
    ASSERT_EQ(P.SolicitorEventsRates().size(), 1u);
    ASSERT_EQ(P.JuniorEventsRates().size(), 1u);
    ASSERT_EQ(P.LeaderEventsRates().size(), 1u);
    // The plan's own set is not editable. Sets added with true are, as the body test checks at
    // position 1.
    EXPECT_FALSE(P.SolicitorEventRate(0)->Editable());
    EXPECT_EQ(P.LeaderEventRate(0)->FEType(), ertLeader);
    EXPECT_EQ(P.LeaderEventRate(0)->Description(), QStringLiteral("Leading Counsel"));
    // A position past the end or below zero gives null, so callers can test the result and need no
    // range check first.
    EXPECT_EQ(P.JuniorEventRate(1), nullptr);
    EXPECT_EQ(P.SolicitorEventRate(-1), nullptr);
}

TEST_F(CasePlan, BodyAndXmlKeepEveryStoredValueAndEveryRateSet)
{
    TCasePlan P;
    FillPlan(P);
    const QByteArray Body = WriteBody(P);
    TCasePlan FromBody;
    ReadBody(FromBody, Body);
    // Writing the copy again and comparing bytes covers the stored values at once. It would not
    // notice a value that is neither written nor read, which is why single values are checked as
    // well.
    EXPECT_EQ(WriteBody(FromBody), Body);
    EXPECT_EQ(XmlOf(FromBody), XmlOf(P));
    ASSERT_EQ(FromBody.SolicitorEventsRates().size(), 2u);
    ASSERT_EQ(FromBody.JuniorEventsRates().size(), 1u);
    ASSERT_EQ(FromBody.LeaderEventsRates().size(), 3u);
    EXPECT_EQ(FromBody.SolicitorEventRate(0)->Event(), Currency::FromPounds(100));
    EXPECT_TRUE(FromBody.SolicitorEventRate(1)->Editable());
    EXPECT_EQ(FromBody.SolicitorEventRate(1)->Description(), QStringLiteral("Agent"));
    EXPECT_EQ(FromBody.LeaderEventRate(2)->UnderRun(), Currency::FromPounds(7));
    EXPECT_EQ(FromBody.HighCostDate()->DateStr(), P.HighCostDate()->DateStr());
    EXPECT_EQ(FromBody.CasePlanDate()->DateStr(), P.CasePlanDate()->DateStr());
    // Guards the two checks above: were both dates equal, reading one into the other's place would
    // go unseen.
    EXPECT_NE(FromBody.CasePlanDate()->DateStr(), FromBody.HighCostDate()->DateStr());
    EXPECT_EQ(FromBody.EventsHearingLengthType(), ehlUpTo10Days);
    EXPECT_EQ(FromBody.PreviousSolsHCC(), cbNo);
    // The single-set rates are not stored.
    EXPECT_EQ(FromBody.SolicitorEventsRate(), Currency());

    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("CasePlan");
    WriteXml(P, Root);
    // The counts match FillPlan: two solicitor sets and one junior set.
    EXPECT_EQ(Root.FindChild("SolicitorEventsRates").ChildCount(), 2);
    EXPECT_EQ(Root.FindChild("JuniorEventsRates").ChildCount(), 1);
    EXPECT_TRUE(Root.FindChild("LeaderEventsRates").FindChild("2"));
    // The blank at the end belongs to the key. The version test writes the key with the same
    // spelling.
    EXPECT_FALSE(Root.FindChild("SolicitorEventsRate ")); // the old single rates are written empty
    // XML names are case-sensitive, so the small "h" in the middle is part of the stored format.
    // Tidying it would make a different key.
    EXPECT_TRUE(Root.FindChild("EventshearingLengthType"));
    TCasePlan FromXml;
    ReadXml(FromXml, Root);
    // Compares the XML of both plans, so the rate sets and the plain fields are covered together.
    EXPECT_EQ(XmlOf(FromXml), XmlOf(P));
    EXPECT_EQ(FromXml.CasePlanDate()->DateStr(), P.CasePlanDate()->DateStr());
    EXPECT_EQ(FromXml.HighCostDate()->DateStr(), P.HighCostDate()->DateStr());

    // A plan whose date follows the export writes no flag and reads it back.
    TCasePlan Auto;
    TXmlDocument AutoDocument;
    TXmlNode AutoRoot = AutoDocument.CreateRoot("CasePlan");
    Auto.SetAutoCasePlanDate(false);
    WriteXml(Auto, AutoRoot);
    EXPECT_FALSE(AutoRoot.FindChild("AutoCasePlanDate"));
    // A new plan starts with this flag true, so the false found below can only come from reading a
    // document without the element.
    TCasePlan AutoRead;
    ReadXml(AutoRead, AutoRoot);
    EXPECT_FALSE(AutoRead.AutoCasePlanDate());
}

TEST_F(CasePlan, VersionGatesOfTheLaterKeys)
{
    TCasePlan P;
    FillPlan(P);
    // Two flags-and-text slots at 223, the lists at 252, the flags and
    // descriptions at 253.
    const int Texts = 4 + 2 * int(QStringLiteral("DistantCounselJustification text").size());
    // The text has 32 characters: 4 bytes of length and 64 of characters make 68. The flag adds
    // one, so version 223 is exactly 69 bytes longer than 222.
    EXPECT_EQ(WriteBody(P, 223).size(), WriteBody(P, 222).size() + Texts + 1);
    // More than four bytes for each of the three lists, since FillPlan leaves at least one set in
    // every list.
    EXPECT_GT(WriteBody(P, 252).size(), WriteBody(P, 251).size() + 3 * 4);
    // More than the two flags alone would take, because the descriptions come in at the same
    // version.
    EXPECT_GT(WriteBody(P, 253).size(), WriteBody(P, 252).size() + 2);

    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("CasePlan");
    WriteXml(P, Root);
    // A file of 251 held one set per advocate under the old keys.
    WriteNodeString(Root, "SolicitorEventsRate ", QStringLiteral("100"));
    // The old keys now stand beside the lists in one document, so the version passed to ReadXml
    // alone decides which of them count.
    WriteNodeString(Root, "JuniorCounselOverRunRate", QStringLiteral("30"));
    WriteNodeString(Root, "SolicitorNoAttendancesRate", QStringLiteral("12.5"));
    // Each gate is tried on both sides: 222 and 223, 251 and 252, 252 and 253.
    for (const int Version : {222, 223, 251, 252, 253}) {
        SCOPED_TRACE(Version);
        TCasePlan Read;
        ReadXml(Read, Root, Version);
        // Below the gate the text is ignored although the document holds it.
        EXPECT_EQ(Read.DistantCounselJustification(),
                  Version >= 223 ? QStringLiteral("DistantCounselJustification text") : QString());
        EXPECT_EQ(Read.FinalSubmission(), Version >= 223);
        const bool Lists = Version >= 252;
        // Before 252 the plan keeps just its own first set, filled from the old keys.
        ASSERT_EQ(Read.SolicitorEventsRates().size(), Lists ? 2u : 1u);
        ASSERT_EQ(Read.LeaderEventsRates().size(), Lists ? 3u : 1u);
        // Holds for every version, as the old key and the first set of the list both say 100. The
        // junior over-run of 30 is arranged in the same way.
        EXPECT_EQ(Read.SolicitorEventRate(0)->Event(), Currency::FromPounds(100));
        // Here the sources differ: the list's set has no such rate, the old key says 12.5. Raw
        // money counts ten-thousandths, so 12.5 is 125000.
        EXPECT_EQ(Read.SolicitorEventRate(0)->NoAttendance(), Lists ? Currency() : Currency::FromRaw(125000));
        EXPECT_EQ(Read.JuniorEventRate(0)->OverRun(), Currency::FromPounds(30));
        // A version without the description leaves the plan's initial one in place and does not
        // empty it.
        EXPECT_EQ(Read.SolicitorEventsDescription(),
                  Version >= 253 ? QStringLiteral("SolicitorEventsDescription text") : QStringLiteral("Solicitor"));
        EXPECT_EQ(Read.JuniorCounselEventsBillAsSolicitor(), Version >= 253);
    }
    // At 252 and after the old keys are read and dropped: only the lists count.
    P.SolicitorEventRate(0)->SetEvent(Currency::FromPounds(55));
    TXmlDocument Later;
    TXmlNode LaterRoot = Later.CreateRoot("CasePlan");
    WriteXml(P, LaterRoot);
    // The old key says 100 where the list says 55, so the value read shows which of them won.
    WriteNodeString(LaterRoot, "SolicitorEventsRate ", QStringLiteral("100"));
    TCasePlan Read;
    ReadXml(Read, LaterRoot, 252);
    EXPECT_EQ(Read.SolicitorEventRate(0)->Event(), Currency::FromPounds(55));

    // A list missing from the file is empty.
    LaterRoot.RemoveChild(LaterRoot.FindChild("JuniorEventsRates"));
    TCasePlan Missing;
    // Reading also drops the set a new plan starts with. Code that asks for set 0 must therefore
    // be ready for null.
    ReadXml(Missing, LaterRoot);
    EXPECT_TRUE(Missing.JuniorEventsRates().empty());
    EXPECT_EQ(Missing.JuniorEventRate(0), nullptr);
}

TEST_F(CasePlan, XmlWithThePlanDateInTheHighCostElementStillReads)
{
    TCasePlan P;
    // Only the plan date is set, so a high-cost date found after reading must come from the
    // renamed element.
    P.CasePlanDate()->SetDateStr(QStringLiteral("03/02/2021"));
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("CasePlan");
    WriteXml(P, Root);
    TXmlNode Own = Root.FindChild("CasePlanDate");
    ASSERT_TRUE(Own);
    // The plan's own HighCostDate element goes first, so that the renamed one is the only element
    // of that name.
    Root.RemoveChild(Root.FindChild("HighCostDate"));
    Own.SetName("HighCostDate");
    TCasePlan Read;
    ReadXml(Read, Root);
    // With no CasePlanDate element in the document, the plan date is taken from the high-cost
    // element.
    EXPECT_EQ(Read.CasePlanDate()->DateStr(), QStringLiteral("03/02/2021"));
    EXPECT_EQ(Read.HighCostDate()->DateStr(), QStringLiteral("03/02/2021")); // as the earlier program read it
}

TEST_F(CasePlan, AssignAndMergeTakeTheRateLists)
{
    TCasePlan Source;
    FillPlan(Source);
    // Replaces the cbNo from FillPlan. It too differs from cbUnknown, so the check below shows
    // that the field was left out of the copy.
    Source.SetPreviousSols(cbYes);
    TCasePlan Copy;
    // Gives the copy two junior sets against the source's one, so Assign has to remove a set and
    // not merely add some.
    Copy.AddEventRate(ertJunior, true);
    Copy.Assign(&Source);
    EXPECT_EQ(Copy.CaseSummary(), QStringLiteral("CaseSummary text"));
    // The single rates are copied between plans although the body does not store them.
    EXPECT_EQ(Copy.SolicitorEventsRate(), Source.SolicitorEventsRate());
    EXPECT_EQ(Copy.PreviousSols(), cbUnknown); // not copied
    // The source holds 25 here, and the copy keeps its initial 0.
    EXPECT_EQ(Copy.FilterShow(), 0);
    ASSERT_EQ(Copy.SolicitorEventsRates().size(), 2u);
    EXPECT_EQ(Copy.SolicitorEventRate(0)->Event(), Currency::FromPounds(100));
    EXPECT_TRUE(Copy.SolicitorEventRate(1)->Editable()); // the copy takes the source's flag
    // Steps name sets by position: a copy holds exactly the source's sets.
    EXPECT_EQ(Copy.JuniorEventsRates().size(), 1u);
    EXPECT_EQ(Copy.LeaderEventsRates().size(), 3u);

    TCasePlan Own;
    // The two plans disagree in nearly every field set here, since each field type has its own
    // merge rule.
    Own.SetLiabilitySuccess(80);
    Own.SetEventsPreContractProfit(Currency::FromPounds(50));
    Own.SetObjectives(QStringLiteral("Win"));
    Own.SetSolicitorEventsDescription(QStringLiteral("Solicitor."));
    Own.SetEventsFinalCourtType(efcHigh);
    TCasePlan Other;
    Other.SetLiabilitySuccess(60);
    Other.SetEventsPreContractProfit(Currency::FromPounds(100));
    Other.SetObjectives(QStringLiteral("Settle"));
    Other.SetSolicitorEventsDescription(QStringLiteral("Agent"));
    Other.SetEventsFinalCourtType(efcCounty);
    Other.SetSummariseFutureWork(true);
    Other.SolicitorEventRate(0)->SetEvent(Currency::FromPounds(9));
    Other.AddEventRate(ertSolicitor, true);
    Own.Merge(&Other);
    // 80 and 60 give 60: the figures are neither added nor averaged.
    EXPECT_EQ(Own.LiabilitySuccess(), 60);
    // Money is added: 50 and 100 make 150.
    EXPECT_EQ(Own.EventsPreContractProfit(), Currency::FromPounds(150));
    // Long texts are joined with the plan's own text first and an empty line between.
    EXPECT_EQ(Own.Objectives(), QStringLiteral("Win\r\n\r\nSettle"));
    // Descriptions are joined too, but by a single space, so they stay on one line.
    EXPECT_EQ(Own.SolicitorEventsDescription(), QStringLiteral("Solicitor. Agent"));
    // A court type that is already chosen is not replaced by the other plan's.
    EXPECT_EQ(Own.EventsFinalCourtType(), efcHigh);
    EXPECT_TRUE(Own.SummariseFutureWork());
    EXPECT_EQ(Own.SolicitorEventRate(0)->Event(), Currency::FromPounds(9)); // its zero takes the other's
    // One set merged with two gives two: sets are matched by position, and only the surplus one is
    // added.
    EXPECT_EQ(Own.SolicitorEventsRates().size(), 2u);
}

// The tagged form of a plan of a version: every text names itself, the
// rates are 1 to 13 pounds in the order read.
void TagLegacyPlan(kr::ByteStream& S, int Version)
{
    // The values have no keys, so the reader takes them strictly in the order written here. The
    // 640 is what the test expects back as krID.
    TagDocumentHead(S, Version, 640);
    for (int i = 0; i < 8; ++i)
        TagText(S, QStringLiteral("text %1").arg(i));
    // Each condition has to agree with the reader's own. A block written for the wrong version
    // would shift every value after it.
    if (Version > 0)
        TagText(S, QStringLiteral("team"));
    if (Version > 9)
        TagText(S, QStringLiteral("04/05/2006"));
    // From 43 on the text date is still written just before this object, so both have to be read
    // even though the object decides.
    if (Version > 42)
        TagDateObject(S, Version, 40000);
    if (Version > 14) {
        for (int i = 0; i < 6; ++i)
            TagText(S, QStringLiteral("issue %1").arg(i));
        // The last of the three figures, 60, is the one checked, as CausationSuccess.
        TagInt(S, 40);
        TagInt(S, 50);
        TagInt(S, 60);
    }
    if (Version > 20)
        TagText(S, QStringLiteral("experts"));
    if (Version >= 32)
        TagBool(S, true);
    if (Version > 35)
        TagBool(S, true);
    if (Version > 41)
        TagInt(S, 2);
    // cbNo stands between two cbYes, so an answer read one place off is noticed at
    // PreviousCostsIncl.
    if (Version > 122) {
        TagInt(S, cbYes);
        TagInt(S, cbNo);
        TagInt(S, cbYes);
        TagBool(S, true);
    }
    int Pounds = 0;
    // Counts up by one at each call. The later blocks need ever higher versions, so a given rate
    // has the same amount in every version that holds it.
    auto Rate = [&] { TagMoney(S, Currency::FromPounds(++Pounds)); };
    if (Version > 128) {
        TagDateObject(S, Version);
        TagText(S, QStringLiteral("v2"));
        Rate(); // solicitor event
        Rate(); // junior event
        Rate(); // leader event
    }
    if (Version > 130)
        TagBool(S, false);
    // Written without Rate, so these three amounts don't disturb the numbering of the rates.
    if (Version > 131)
        for (const int P : {100, 200, 300})
            TagMoney(S, Currency::FromPounds(P));
    if (Version > 146) {
        // These are 4 to 9 pounds. The fourth of them, 7, is the junior's under-run.
        for (int i = 0; i < 6; ++i)
            Rate();
        TagInt(S, ecpTwoJunior);
        TagInt(S, ecdPostFeb2012);
        TagInt(S, ehlOver10Days);
        TagInt(S, efcCounty);
    }
    if (Version >= 150) {
        // The tenth rate, so 10 pounds.
        Rate(); // no attendance
        // Three uplift flags with the middle one different: the test expects false for the junior
        // and true for the leader.
        TagBool(S, true);
        TagBool(S, false);
        TagBool(S, true);
    }
    // The last three are 11, 12 and 13 pounds, and 13 is the solicitor's under-run with counsel.
    if (Version > 155)
        for (int i = 0; i < 3; ++i)
            Rate();
}

TEST_F(CasePlan, TheTaggedFormReadsWhatEachVersionHolds)
{
    // Most gates are tried just before and at their first version, such as 9 and 10 or 146 and
    // 147. The last two numbers are the first versions of the final blocks.
    for (const int Version : {9, 10, 14, 15, 42, 43, 122, 128, 129, 146, 147, 150, 156}) {
        SCOPED_TRACE(Version);
        kr::ByteStream S;
        TagLegacyPlan(S, Version);
        TCasePlan P;
        ReadTagged(P, S, Version);
        EXPECT_EQ(P.krID(), 640u);
        // Checks the first and the last of the eight texts, which would both be wrong if one too
        // few or too many were read.
        EXPECT_EQ(P.UnfavourableFacts(), QStringLiteral("text 0"));
        EXPECT_EQ(P.FavourableFacts(), QStringLiteral("text 7"));
        EXPECT_EQ(P.TeamPersonnelInternal(), QStringLiteral("team"));
        // The text form of the date before version 43, the object after
        // (whose old one-value form applies while it is older than 120).
        EXPECT_EQ(P.HighCostDate()->DateStr(), Version > 9 && Version < 43 ? QStringLiteral("04/05/2006")
                                               : Version > 42 && Version < 120 ? QStringLiteral("06/07/2009")
                                                                          : QString());
        EXPECT_EQ(P.Limitation(), Version > 14 ? QStringLiteral("issue 5") : QString());
        EXPECT_EQ(P.CausationSuccess(), Version > 14 ? 60 : 0);
        EXPECT_EQ(P.IncludeExperts(), Version > 35);
        EXPECT_EQ(P.FilterShow(), Version > 41 ? 2 : 0);
        EXPECT_EQ(P.PreviousCostsIncl(), Version > 122 ? cbNo : cbUnknown);
        EXPECT_EQ(P.PreContractClaim1(), Version > 122);
        EXPECT_EQ(P.CasePlanVersion(), Version > 128 ? QStringLiteral("v2") : QString());
        // Up to 130 there is no flag to read and the plan keeps its initial true. Later versions
        // are tagged false.
        EXPECT_EQ(P.AutoCasePlanDate(), Version <= 130);
        EXPECT_EQ(P.EventsPreContractDisbs(), Currency::FromPounds(Version > 131 ? 300 : 0));
        EXPECT_EQ(P.EventsHearingLengthType(), Version > 146 ? ehlOver10Days : ehlUnknown);
        // False for every version: the older ones hold no flag, the newer ones hold a false one.
        EXPECT_EQ(P.JuniorCounselEventsUplift(), false);
        EXPECT_EQ(P.LeadingCounselEventsUplift(), Version >= 150);
        // The single set fills the plan's rates and the first set of each list.
        const Currency One = Currency::FromPounds(Version > 128 ? 1 : 0);
        EXPECT_EQ(P.SolicitorEventsRate(), One);
        EXPECT_EQ(P.SolicitorEventRate(0)->Event(), One);
        EXPECT_EQ(P.LeaderEventRate(0)->Event(), Currency::FromPounds(Version > 128 ? 3 : 0));
        // Zero up to 146, even where the junior's event rate is already present, since the
        // under-run came in with a later block.
        EXPECT_EQ(P.JuniorEventRate(0)->UnderRun(), Currency::FromPounds(Version > 146 ? 7 : 0));
        EXPECT_EQ(P.SolicitorEventRate(0)->NoAttendance(), Currency::FromPounds(Version >= 150 ? 10 : 0));
        EXPECT_EQ(P.SolicitorEventRate(0)->UnderRunWithCounsel(), Currency::FromPounds(Version > 155 ? 13 : 0));
        // The tagged form holds a single set per advocate, so no version may add a second one to
        // the list.
        EXPECT_EQ(P.SolicitorEventsRates().size(), 1u);
    }
}

} // namespace

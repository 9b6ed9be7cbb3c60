// The stored form of the fixed recoverable costs record: every field travels
// in the binary body and in XML, neutral values stay out of XML, a missing
// element reads as the neutral value, and setters mark the file only on a
// change. The texts derived from the choices, typed amounts, scans, and
// which part of the claim each setter works out again.

#include "core/calc/fixedcosts.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"
#include "core/model/krdate.h"
#include "core/model/modelclasses.h"
#include "tests/support/recordingui.h"
#include "tests/support/testkarvell.h"

#include "core/framework/scan.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using kr::FixedCostsItem;
using kr::FixedCostsStageTable;
using kr::FixedCostsSwitch;

// Shared ground for the record tests. Fill and ExpectSame work as a pair: a stored field added to
// the record belongs in both, since one set but not compared, or compared but left at its default,
// could be lost on the way without a test failing.
class FixedCostsTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterModelClasses(); }

    // A record with every field away from its default.
    static void Fill(TFixedCosts& R)
    {
        R.SetProtocol(fcpNIHL);
        R.SetTrack(fctIntermediateTrack);
        R.SetHearingType(fchtDetermination);
        R.SetComplexityBand(fccbFour);
        // Offsetting by the index gives each table a stage of its own, so two stage fields swapped
        // in the transfer would show. Index 1 gets stage 3, which the XML test looks for under
        // StageIT.
        for (int i = 0; i < kr::FixedCostsStageTableCount; ++i)
            R.SetStageOf(FixedCostsStageTable(i), i + 2);
        // The neutral number of defendants is 1, not 0, so a value other than 1 is needed here to
        // count as filled.
        R.SetNoOfDefendants(3);
        R.SetAdditionalClaimants(2);
        R.SetAdditionalFullTrialDays(4);
        R.SetAdditionalHalfTrialDays(1);
        R.SetMonetaryValue(Currency::FromPence(1250000));
        R.SetNonMonetaryValue(Currency::FromPence(99));
        // A negative amount, so the sign has to survive both stored forms as well.
        R.SetCreditForCostsReceived(Currency::FromPence(-500));
        R.HearingDate()->SetDateStr(QStringLiteral("12/03/2024"));
        for (int i = 0; i < kr::FixedCostsSwitchCount; ++i)
            R.SetSwitch(FixedCostsSwitch(i), true);
        // Amounts and explanations carry the index, which ties them to the order of the item
        // enumeration. Index 7 gets 100 * 8 = 800 pence and index 6 the text "why 6"; the XML test
        // expects both under named elements.
        for (int i = 0; i < kr::FixedCostsItemCount; ++i) {
            R.SetClaimed(FixedCostsItem(i), true);
            R.SetItemAmount(FixedCostsItem(i), Currency::FromPence(100 * (i + 1)));
            R.SetItemExplanation(FixedCostsItem(i), QStringLiteral("why %1").arg(i));
        }
        R.SetStageAmount(Currency::FromPence(7500));
        R.SetStageExplanation(QStringLiteral("stage"));
        R.SetStageCalculation(QStringLiteral("£1,000 + 20%"));
        R.SetAdvocacyCalculation(QStringLiteral("advocacy"));
        R.SetAdditionalClaimantsExplanation(QStringLiteral("claimants"));
        R.SetLondonWeightingExplanation(QStringLiteral("London"));
        // Set last, because the amount setters work the total out again and would overwrite it.
        // The stage and item amounts are whole pounds while this total ends in 56 pence, so no sum
        // of them can give it: a total recalculated while reading would be noticed.
        R.SetTotalAmount(Currency::FromPence(123456));
    }

    // Uses EXPECT throughout, so one run reports each field that differs instead of stopping at
    // the first. The index streamed into the loops tells which slot failed.
    static void ExpectSame(const TFixedCosts& A, const TFixedCosts& B)
    {
        EXPECT_EQ(A.Protocol(), B.Protocol());
        EXPECT_EQ(A.Track(), B.Track());
        EXPECT_EQ(A.HearingType(), B.HearingType());
        EXPECT_EQ(A.ComplexityBand(), B.ComplexityBand());
        for (int i = 0; i < kr::FixedCostsStageTableCount; ++i)
            EXPECT_EQ(A.StageOf(FixedCostsStageTable(i)), B.StageOf(FixedCostsStageTable(i))) << i;
        EXPECT_EQ(A.NoOfDefendants(), B.NoOfDefendants());
        EXPECT_EQ(A.AdditionalClaimants(), B.AdditionalClaimants());
        EXPECT_EQ(A.AdditionalFullTrialDays(), B.AdditionalFullTrialDays());
        EXPECT_EQ(A.AdditionalHalfTrialDays(), B.AdditionalHalfTrialDays());
        EXPECT_EQ(A.MonetaryValue(), B.MonetaryValue());
        EXPECT_EQ(A.NonMonetaryValue(), B.NonMonetaryValue());
        EXPECT_EQ(A.CreditForCostsReceived(), B.CreditForCostsReceived());
        EXPECT_EQ(A.HearingDate()->DateStr(), B.HearingDate()->DateStr());
        for (int i = 0; i < kr::FixedCostsSwitchCount; ++i)
            EXPECT_EQ(A.Switch(FixedCostsSwitch(i)), B.Switch(FixedCostsSwitch(i))) << i;
        for (int i = 0; i < kr::FixedCostsItemCount; ++i) {
            EXPECT_EQ(A.Claimed(FixedCostsItem(i)), B.Claimed(FixedCostsItem(i))) << i;
            EXPECT_EQ(A.ItemAmount(FixedCostsItem(i)), B.ItemAmount(FixedCostsItem(i))) << i;
            EXPECT_EQ(A.ItemExplanation(FixedCostsItem(i)), B.ItemExplanation(FixedCostsItem(i))) << i;
        }
        EXPECT_EQ(A.StageAmount(), B.StageAmount());
        EXPECT_EQ(A.StageExplanation(), B.StageExplanation());
        EXPECT_EQ(A.StageCalculation(), B.StageCalculation());
        EXPECT_EQ(A.AdvocacyCalculation(), B.AdvocacyCalculation());
        EXPECT_EQ(A.AdditionalClaimantsExplanation(), B.AdditionalClaimantsExplanation());
        EXPECT_EQ(A.LondonWeightingExplanation(), B.LondonWeightingExplanation());
        EXPECT_EQ(A.TotalAmount(), B.TotalAmount());
    }

    // A member of the base fixture, so it is built before SetUp runs and before the record that
    // the derived fixture holds, and destroyed after that record.
    TTestKarvell App;
};

TEST_F(FixedCostsTest, ANewRecordChoosesNothing)
{
    TFixedCosts R;
    EXPECT_EQ(R.Protocol(), fcpNone);
    // Claims portal together with no protocol is the starting state in which no table applies;
    // tests that need a stage or a total therefore choose a track or protocol first.
    EXPECT_EQ(R.Track(), fctClaimsPortal);
    EXPECT_EQ(R.HearingType(), fchtTrial);
    EXPECT_EQ(R.ComplexityBand(), fccbOne);
    EXPECT_EQ(R.StageOf(FixedCostsStageTable::NIHL), 0);
    EXPECT_EQ(R.NoOfDefendants(), 1);
    EXPECT_EQ(R.HearingDate()->DateStr(), QString());
    EXPECT_FALSE(R.Switch(FixedCostsSwitch::VATSubtotal));
    EXPECT_FALSE(R.Claimed(FixedCostsItem::Advocacy));
    EXPECT_EQ(R.TotalAmount(), Currency());
    EXPECT_EQ(R.ClassType().ClassName(), QStringLiteral("TFixedCosts"));
}

TEST_F(FixedCostsTest, EveryFieldTravelsInTheBodyAndInXml)
{
    TFixedCosts Source;
    Fill(Source);

    kr::ByteStream Out;
    {
        // The scope sends the transfer to the byte stream, with an empty node passed in place of
        // an XML element. It closes with the block, before the reading scope opens.
        kr::StreamingScope Scope(Out);
        Source.XMLTransfer(true, TXmlNode());
    }
    TFixedCosts FromBody;
    {
        kr::ByteStream In(Out.Data());
        kr::StreamingScope Scope(In);
        FromBody.XMLTransfer(false, TXmlNode());
        // Equal fields alone would not reveal a value that is written but never read back.
        // Reaching the end shows that the reader took exactly the bytes the writer produced.
        EXPECT_TRUE(In.AtEnd());
    }
    ExpectSame(FromBody, Source);

    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("FixedCosts");
    Source.XMLTransfer(true, Root);
    // Enumerations are stored as numbers, so renumbering the protocols would change what existing
    // files mean. fcpNIHL is 3.
    EXPECT_EQ(Root.FindChild("Protocol").Text(), QStringLiteral("3"));
    EXPECT_EQ(Root.FindChild("StageIT").Text(), QStringLiteral("3"));
    // 800 pence is written in pounds without trailing zeros, hence "8" and not "8.00".
    EXPECT_EQ(Root.FindChild("ADRMeetingAmount").Text(), QStringLiteral("8"));
    EXPECT_EQ(Root.FindChild("ReservedJudgmentExplanation").Text(), QStringLiteral("why 6"));
    EXPECT_TRUE(Root.FindChild("HearingDate"));
    TFixedCosts FromXml;
    FromXml.XMLTransfer(false, Root);
    ExpectSame(FromXml, Source);
}

TEST_F(FixedCostsTest, NeutralValuesStayOutOfXmlAndMissingOnesReadNeutral)
{
    TFixedCosts Blank;
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("FixedCosts");
    Blank.XMLTransfer(true, Root);
    // NoOfDefendants is left out at 1 and the others at zero, false or empty. For an item, the
    // claim, its amount and its explanation are three separate elements, and each is left out by
    // itself.
    for (const char* Key : {"StageFT", "NoOfDefendants", "AdditionalClaimants", "MonetaryValue", "LondonWeighting",
                            "Advocacy", "AdvocacyAmount", "AdvocacyExplanation", "TotalAmount"})
        EXPECT_FALSE(Root.FindChild(Key)) << Key;
    // The enumerations are always written.
    EXPECT_EQ(Root.FindChild("Track").Text(), QStringLiteral("0"));

    // Reading goes over a record that already holds values. With no elements present, each field
    // must be put back to neutral; a reader that skipped missing elements would leave the old
    // values standing.
    TFixedCosts Filled;
    Fill(Filled);
    TXmlDocument Empty;
    Filled.XMLTransfer(false, Empty.CreateRoot("FixedCosts"));
    ExpectSame(Filled, Blank);
}

// The named setters are checked against element names written out in full, because a name tied to
// the wrong index would still pass a round trip that goes by index alone.
TEST_F(FixedCostsTest, NamedPropertiesReachTheirOwnElements)
{
    TFixedCosts R;
    R.SetVATSubtotal(true);
    R.SetCostsOfLitigationAfterPreliminaryIssue(true);
    R.SetReservedJudgment(true);
    R.SetReservedJudgmentAmount(Currency::FromPence(550));
    R.SetAdviceOnDamagesForChildExplanation(QStringLiteral("a child"));
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("FixedCosts");
    R.XMLTransfer(true, Root);
    EXPECT_EQ(Root.FindChild("VATSubtotal").Text(), QStringLiteral("true"));
    EXPECT_EQ(Root.FindChild("CostsOfLitigationAfterPreliminaryIssue").Text(), QStringLiteral("true"));
    EXPECT_EQ(Root.FindChild("ReservedJudgment").Text(), QStringLiteral("true"));
    // 550 pence is £5.50, stored as "5.5".
    EXPECT_EQ(Root.FindChild("ReservedJudgmentAmount").Text(), QStringLiteral("5.5"));
    EXPECT_EQ(Root.FindChild("AdviceOnDamagesForChildExplanation").Text(), QStringLiteral("a child"));
    // Neither of these was set, so a true here would mean that one of the setters above reached a
    // slot that is not its own.
    EXPECT_FALSE(R.LondonWeightingSubtotal());
    EXPECT_FALSE(R.ADRMeeting());
}

TEST_F(FixedCostsTest, SettersMarkTheFileOnlyOnAChange)
{
    TFixedCosts R;
    TRecordingUI Hub;
    // The three calls repeat what a new record already holds: a switch that is off, one defendant
    // and an empty explanation. None may reach the user interface.
    R.SetSwitch(FixedCostsSwitch::LondonWeightingSubtotal, false);
    R.SetNoOfDefendants(1);
    R.SetItemExplanation(FixedCostsItem::ADRMeeting, QString());
    EXPECT_TRUE(Hub.Calls.isEmpty()) << Hub.Calls.join(u',').toStdString();
    R.SetSwitch(FixedCostsSwitch::LondonWeightingSubtotal, true);
    // Only the presence of ChangeData is required, so a setter may make other calls to the
    // interface on a real change.
    EXPECT_TRUE(Hub.Calls.contains(QStringLiteral("ChangeData")));
    EXPECT_TRUE(R.Switch(FixedCostsSwitch::LondonWeightingSubtotal));
}

TEST_F(FixedCostsTest, ThePageAndTableFollowTheProtocolAndTrack)
{
    struct Case
    {
        TFixedCostsProtocol Protocol;
        TFixedCostsTrack Track;
        TFixedCostsActiveStage Stage;
        TFixedCostsTable Table;
        const char* TableText;
        const char* Band; // with band three
    };
    // A protocol outranks the track: ELPL gives table 11 on the intermediate track and on the
    // claims portal alike. RTA and ELPL share one stage page but have separate tables. Without a
    // protocol the track decides, and only then is there a band text.
    const Case Cases[] = {
        {fcpNone, fctClaimsPortal, fcasNone, fctaNone, "", ""},
        {fcpNone, fctFastTrack, fcasFT, fctaFT, "12", "Band 3"},
        {fcpNone, fctIntermediateTrack, fcasIT, fctaIT, "14", "Band 3"},
        {fcpRTA, fctFastTrack, fcasRTA, fctaRTA, "10", ""},
        {fcpELPL, fctIntermediateTrack, fcasRTA, fctaELPL, "11", ""},
        {fcpELPL, fctClaimsPortal, fcasRTA, fctaELPL, "11", ""},
        {fcpNIHL, fctFastTrack, fcasNIHL, fctaNIHL, "15", ""},
    };
    for (const Case& C : Cases) {
        TFixedCosts R;
        R.SetProtocol(C.Protocol);
        R.SetTrack(C.Track);
        // Set in each case, so an empty band text comes from the protocol or track and not from a
        // band nobody chose.
        R.SetComplexityBand(fccbThree);
        const std::string Where = std::to_string(C.Protocol) + "/" + std::to_string(C.Track);
        EXPECT_EQ(R.ActiveStage(), C.Stage) << Where;
        EXPECT_EQ(R.ActiveTable(), C.Table) << Where;
        EXPECT_EQ(R.TableStr(), QString::fromLatin1(C.TableText)) << Where;
        EXPECT_EQ(R.ComplexityBandStr(), QString::fromLatin1(C.Band)) << Where;
    }

    TFixedCosts R;
    R.SetTrack(fctFastTrack);
    // Claiming the statement of case brings in table 13 beside table 12. It is taken back before
    // post-issue advice is claimed, so each of the two is shown to be enough by itself.
    R.SetStatementOfCase(true);
    EXPECT_EQ(R.TableStr(), QStringLiteral("12 and 13"));
    R.SetStatementOfCase(false);
    R.SetPostIssueAdvice(true);
    EXPECT_EQ(R.TableStr(), QStringLiteral("12 and 13"));
    EXPECT_EQ(R.TrackStr(), QStringLiteral("Fast Track"));
    R.SetTrack(fctIntermediateTrack);
    EXPECT_EQ(R.TrackStr(), QStringLiteral("Intermediate Track"));
    R.SetTrack(fctClaimsPortal);
    EXPECT_EQ(R.TrackStr(), QStringLiteral("Claims Portal"));
    EXPECT_EQ(R.AdditionalCostsStr(), QStringLiteral("No"));
    R.SetAdditionalCosts(true);
    EXPECT_EQ(R.AdditionalCostsStr(), QStringLiteral("Yes"));
}

TEST_F(FixedCostsTest, RulesOfTheStageAndOfAdvocacy)
{
    struct Case
    {
        TFixedCostsProtocol Protocol;
        TFixedCostsTrack Track;
        // Counted from 1, with 0 for no stage chosen. On the fast track both 0 and 6 give no stage
        // rule, while the advocacy rule stays "D" whatever the stage.
        int32_t Stage;
        int32_t ExtraHalfDays;
        const char* StageRule;
        const char* AdvocacyRule;
    };
    // The rule names do not follow from the stage number by a fixed step: on the intermediate
    // track stage 2 is S3 and stage 6 is S8. An extra half day adds S11 to the advocacy rule
    // there.
    const Case Cases[] = {
        {fcpNone, fctFastTrack, 1, 0, "A", "D"},
        {fcpNone, fctFastTrack, 5, 0, "C", "D"},
        {fcpNone, fctFastTrack, 0, 0, "", "D"},
        {fcpNone, fctFastTrack, 6, 0, "", "D"},
        {fcpNone, fctIntermediateTrack, 2, 0, "S3", "S10"},
        {fcpNone, fctIntermediateTrack, 6, 1, "S8", "S10 + S11"},
        {fcpRTA, fctFastTrack, 3, 0, "Stage 3A", "Stage 3B"},
        {fcpELPL, fctFastTrack, 1, 0, "Stage 1", "Stage 3B"},
        {fcpNIHL, fctFastTrack, 2, 0, "2B", "C"},
        {fcpNone, fctClaimsPortal, 1, 0, "", ""},
    };
    for (const Case& C : Cases) {
        TFixedCosts R;
        R.SetProtocol(C.Protocol);
        R.SetTrack(C.Track);
        // The stage goes to the table in force, so protocol and track have to be set before it. On
        // the claims portal without a protocol there is no such table and the stage is not kept.
        R.SetStage(C.Stage);
        R.SetAdditionalHalfTrialDays(C.ExtraHalfDays);
        const std::string Where = std::to_string(C.Protocol) + "/" + std::to_string(C.Track) + "/" +
                                  std::to_string(C.Stage);
        EXPECT_EQ(R.StageRule(), QString::fromLatin1(C.StageRule)) << Where;
        EXPECT_EQ(R.AdvocacyRule(), QString::fromLatin1(C.AdvocacyRule)) << Where;
        // StageAdj counts from 0 and gives -1 for no stage: stage 5 reads as 4, and stage 0 as -1.
        // The portal case reads -1 although stage 1 was set.
        EXPECT_EQ(R.StageAdj(), C.Track == fctClaimsPortal && C.Protocol == fcpNone ? -1 : C.Stage - 1) << Where;
    }

    // Each table keeps its own stage; ELPL shares the road-traffic one.
    TFixedCosts R;
    R.SetTrack(fctFastTrack);
    // Stored as stage 3 of the fast track, one more than the adjusted value.
    R.SetStageAdj(2);
    R.SetProtocol(fcpRTA);
    // The road-traffic table has its own stage, still unset, so the fast track's choice does not
    // show through.
    EXPECT_EQ(R.StageAdj(), -1);
    R.SetStageAdj(1);
    R.SetProtocol(fcpELPL);
    EXPECT_EQ(R.StageAdj(), 1);
    R.SetProtocol(fcpNone);
    // Changing protocol twice has not disturbed the fast track's stage: it comes back as 2, stored
    // as 3.
    EXPECT_EQ(R.StageAdj(), 2);
    EXPECT_EQ(R.StageOf(FixedCostsStageTable::FastTrack), 3);
    EXPECT_EQ(R.StageOf(FixedCostsStageTable::RTA), 2);
}

TEST_F(FixedCostsTest, HearingAndAdditionalClaimants)
{
    TFixedCosts R;
    R.HearingDate()->SetDateStr(QStringLiteral("12/03/2024"));
    // The expected text is built from the date's own DateStr, so the test does not depend on how a
    // date is displayed.
    EXPECT_EQ(R.HearingStr(), QStringLiteral("For hearing on ") + R.HearingDate()->DateStr());
    R.SetHearingType(fchtDetermination);
    // The date is still set, but a determination does not mention it.
    EXPECT_EQ(R.HearingStr(), QStringLiteral("For determination under CPR 45.64"));

    R.SetAdditionalClaimants(1);
    // One additional claimant is not enough on the claims portal; the question arises only on the
    // fast and intermediate tracks.
    EXPECT_FALSE(R.WantAdditionalClaimants());
    for (TFixedCostsTrack Track : {fctFastTrack, fctIntermediateTrack}) {
        R.SetTrack(Track);
        EXPECT_TRUE(R.WantAdditionalClaimants()) << int(Track);
    }
    // The track is still intermediate from the loop, so it is the protocol alone that turns the
    // answer to false.
    R.SetProtocol(fcpRTA);
    EXPECT_FALSE(R.WantAdditionalClaimants());
    R.SetProtocol(fcpNone);
    R.SetAdditionalClaimants(0);
    EXPECT_FALSE(R.WantAdditionalClaimants());
}

TEST_F(FixedCostsTest, TypedAmountsLoseCommasAndLettersReadAsNothing)
{
    struct Case
    {
        const char* Typed;
        const char* Shown;
    };
    // Commas are dropped, not read as decimal points, and so is the percent sign. Half a penny
    // rounds up: 0.005 becomes 0.01. Text without a number gives zero and no error.
    const Case Cases[] = {{"12,500", "12500.00"}, {"letters", "0.00"}, {"", "0.00"}, {"1,234.5", "1234.50"},
                          {"20%", "20.00"},       {"0.005", "0.01"}};
    // One record serves all the cases, so "letters" after "12,500" also shows that unreadable text
    // replaces the earlier amount and does not leave it in place.
    TFixedCosts R;
    for (const Case& C : Cases) {
        const QString Typed = QString::fromLatin1(C.Typed);
        R.SetMonetaryValueStr(Typed);
        R.SetNonMonetaryValueStr(Typed);
        R.SetCreditForCostsReceivedStr(Typed);
        R.SetStageAmountStr(Typed);
        // The item is not claimed and the record is on the claims portal, yet the typed amount is
        // kept; both matter only to the total.
        R.SetItemAmountStr(FixedCostsItem::ADRMeeting, Typed);
        for (const QString& Shown : {R.MonetaryValueStr(), R.NonMonetaryValueStr(), R.CreditForCostsReceivedStr(),
                                     R.StageAmountStr(), R.ItemAmountStr(FixedCostsItem::ADRMeeting)})
            EXPECT_EQ(Shown, QString::fromLatin1(C.Shown)) << C.Typed;
    }
    R.SetMonetaryValueStr(QStringLiteral("12,500"));
    R.SetNonMonetaryValueStr(QStringLiteral("250.5"));
    EXPECT_EQ(R.MonetaryValue(), Currency::FromPounds(12500));
    // 12500 + 250.50 = 12750.50. The credit still stands at 0.01 from the last case, so the sum
    // shows that it takes no part in the total value.
    EXPECT_EQ(R.TotalValueStr(), QStringLiteral("12750.50"));
}

// The figures of an intermediate-track claim up to trial, apart from what
// the user types.
class FixedCostsRecalcTest : public FixedCostsTest
{
protected:
    void SetUp() override
    {
        FixedCostsTest::SetUp();
        // The table enumeration starts with fctaNone, while the figures have no row for it, so a
        // table's row is its value less one.
        const int IT = fctaIT - 1;
        for (int s = 0; s < kr::FixedCostsMaxStages; ++s)
            Figures.StageAmounts[size_t(IT)][size_t(s)] = Pounds(100 * (s + 5)); // stage 6: 1000
        Figures.AdvocacyAmounts[size_t(IT)] = Pounds(500);
        Figures.ItemAmounts[size_t(FixedCostsItem::StatementOfCase)] = Pounds(200);
        Figures.ItemAmounts[size_t(FixedCostsItem::ADRMeeting)] = Pounds(300);
        R.SetFigures(&Figures);
        R.SetTrack(fctIntermediateTrack);
        R.SetStage(6);
        R.SetAdvocacy(true);
        R.SetStatementOfCase(true);
        R.SetADRMeeting(true);
        // Typed figures: each amount sets only the total.
        R.SetStageAmount(Pounds(1));
        // The typed 1, 2, 3 and 4 are far from the figures 1000, 500, 200 and 300, so each amount
        // tells whether it was typed or worked out. They have to follow the choices above, which
        // would replace them.
        R.SetAdvocacyAmount(Pounds(2));
        R.SetStatementOfCaseAmount(Pounds(3));
        R.SetADRMeetingAmount(Pounds(4));
    }

    static Currency Pounds(int64_t P) { return Currency::FromPounds(P); }
    // The stored fields alone, as a file would carry them.
    static void CopyRecord(TFixedCosts& From, TFixedCosts& To)
    {
        // The figures are not part of the stored form, so a copy has none until SetFigures is
        // called on it.
        TXmlDocument Doc;
        TXmlNode Node = Doc.CreateRoot("FixedCosts");
        From.XMLTransfer(true, Node);
        To.XMLTransfer(false, Node);
    }

    // Declared before R, which is given its address, so it is destroyed only after R.
    kr::FixedCostsFigures Figures;
    TFixedCosts R;
};

TEST_F(FixedCostsRecalcTest, EachSetterWorksOutOnlyItsPartAndTheTotal)
{
    // The cases below take the typed amounts as their start: 1 + 2 + 3 + 4. If that does not hold
    // the test stops here, since their failures would say nothing.
    ASSERT_EQ(R.TotalAmount(), Pounds(10));
    // One bit for each part, so a case can name several. Zero means that only the total may be
    // worked out again.
    enum Part { Stage = 1, Adv = 2, SoC = 4, ADR = 8, All = 15 };
    struct Case
    {
        const char* Name;
        std::function<void(TFixedCosts&)> Set;
        int Recalculated;
    };
    // The last case changes protocol twice and ends on the same table. The intermediate stage was
    // kept meanwhile, so the stage figure is again that of stage 6.
    const Case Cases[] = {
        {"ComplexityBand", [](TFixedCosts& F) { F.SetComplexityBand(fccbTwo); }, Stage},
        {"NoOfDefendants", [](TFixedCosts& F) { F.SetNoOfDefendants(2); }, Stage},
        {"CreditForCostsReceived", [](TFixedCosts& F) { F.SetCreditForCostsReceivedStr("75"); }, Stage},
        {"TrialBundle", [](TFixedCosts& F) { F.SetTrialBundle(true); }, Stage},
        {"LiabilityAdmitted", [](TFixedCosts& F) { F.SetLiabilityAdmitted(true); }, Stage},
        {"AdvocacyReduced", [](TFixedCosts& F) { F.SetAdvocacyReduced(true); }, Adv},
        {"AdditionalFullTrialDays", [](TFixedCosts& F) { F.SetAdditionalFullTrialDays(1); }, Adv},
        {"DefenceToCounterclaim", [](TFixedCosts& F) { F.SetDefenceToCounterclaim(true); }, SoC},
        {"ADRCounselFees", [](TFixedCosts& F) { F.SetADRCounselFees(true); }, 0},
        {"LondonWeighting", [](TFixedCosts& F) { F.SetLondonWeighting(true); }, 0},
        {"AdditionalClaimants", [](TFixedCosts& F) { F.SetAdditionalClaimants(2); }, 0},
        {"HearingType", [](TFixedCosts& F) { F.SetHearingType(fchtDetermination); }, 0},
        {"AdditionalCosts", [](TFixedCosts& F) { F.SetAdditionalCosts(true); }, 0},
        {"Explanation", [](TFixedCosts& F) { F.SetStageExplanation("why"); }, 0},
        {"MonetaryValue", [](TFixedCosts& F) { F.SetMonetaryValueStr("12,500"); }, All},
        {"NonMonetaryValue", [](TFixedCosts& F) { F.SetNonMonetaryValue(Pounds(1)); }, All},
        {"Protocol and back", [](TFixedCosts& F) { F.SetProtocol(fcpRTA); F.SetProtocol(fcpNone); }, All},
    };
    for (const Case& C : Cases) {
        TFixedCosts F;
        CopyRecord(R, F);
        // Handing over the figures recalculates nothing by itself: the cases marked 0 still find
        // the typed amounts afterwards.
        F.SetFigures(&Figures);
        C.Set(F);
        // Fails both ways: when a part that should be worked out keeps its typed amount, and when
        // a part that should be left alone is replaced. For DefenceToCounterclaim only the
        // statement of case becomes 200, the rest staying 1, 2 and 4.
        const auto Expect = [&](int Which, Currency Amount, Currency Typed, Currency Figure, const char* What) {
            EXPECT_EQ(Amount, (C.Recalculated & Which) ? Figure : Typed) << C.Name << ": " << What;
        };
        Expect(Stage, F.StageAmount(), Pounds(1), Pounds(1000), "stage");
        Expect(Adv, F.AdvocacyAmount(), Pounds(2), Pounds(500), "advocacy");
        Expect(SoC, F.StatementOfCaseAmount(), Pounds(3), Pounds(200), "statement of case");
        Expect(ADR, F.ADRMeetingAmount(), Pounds(4), Pounds(300), "ADR meeting");
        // Checked in each case, whatever was recalculated. With AdvocacyReduced it is 1 + 500 + 3
        // + 4 = 508.
        EXPECT_EQ(F.TotalAmount(),
                  F.StageAmount() + F.AdvocacyAmount() + F.StatementOfCaseAmount() + F.ADRMeetingAmount())
            << C.Name;
    }
}

TEST_F(FixedCostsRecalcTest, ItemsOffThePageOrUnclaimedAreLeftOutOfTheTotal)
{
    // Unclaiming an item with a figure clears it.
    R.SetADRMeeting(false);
    EXPECT_EQ(R.ADRMeetingAmount(), Currency());
    EXPECT_EQ(R.TotalAmount(), Pounds(1 + 2 + 3));
    // Advice on damages for a child belongs to the road-traffic page.
    R.SetAdviceOnDamagesForChild(true);
    R.SetAdviceOnDamagesForChildAmount(Pounds(40));
    // The item is claimed and has an amount, but the intermediate page does not show it, so the
    // total stays at 6.
    EXPECT_EQ(R.TotalAmount(), Pounds(1 + 2 + 3));
    // Without figures the typed amounts stay through a full recalculation.
    R.SetFigures(nullptr);
    // A real change of stage. With the figures it would have given 100 * (4 + 5) = 900; without
    // them there is nothing to replace the typed 1.
    R.SetStage(5);
    EXPECT_EQ(R.StageAmount(), Pounds(1));
    EXPECT_EQ(R.AdvocacyAmount(), Pounds(2));
    // On the claims portal nothing is claimed.
    R.SetTrack(fctClaimsPortal);
    EXPECT_EQ(R.TotalAmount(), Currency());
    EXPECT_EQ(R.TotalAmountStr(), QStringLiteral("0.00"));
}

TEST_F(FixedCostsRecalcTest, UnchangedSettersMarkNothingAndRecalculateNothing)
{
    // Created after SetUp has run, so the changes made there are not among the recorded calls.
    TRecordingUI Hub;
    const Currency Stage = R.StageAmount();
    R.SetTrack(fctIntermediateTrack);
    R.SetStage(6);
    R.SetComplexityBand(fccbOne);
    R.SetAdvocacy(true);
    R.SetMonetaryValue(Currency());
    R.SetLondonWeighting(false);
    EXPECT_TRUE(Hub.Calls.isEmpty()) << Hub.Calls.join(u',').toStdString();
    // The stage holds the typed 1 while its figure is 1000, so a recalculation that marked nothing
    // would still be caught here.
    EXPECT_EQ(R.StageAmount(), Stage);
}

// A scan that shows each text it is given and may change it.
class FixedCostsScanHub final : public TUIService
{
public:
    // Puts itself in place of the current interface service and makes its scan the active one. The
    // destructor gives the earlier service back, so hubs that overlap must go in the reverse order
    // of their creation.
    FixedCostsScanHub() : FScan(scsopStringSearch)
    {
        FPrevious = InstallUIService(this);
        SetScan(&FScan);
    }
    ~FixedCostsScanHub() override { InstallUIService(FPrevious); }
    void StopCalcThread(bool) override {}
    void ScanStrNonGridItem(QString& Text, int32_t WindowType, int FieldIndex, TkrObj*) override
    {
        // Noted before the replacement, so Seen holds what the record passed in. The text is the
        // last argument filled in, so a percent marker inside it is not taken for a place to fill.
        Seen << QStringLiteral("%1:%2:%3").arg(WindowType).arg(FieldIndex).arg(Text);
        Text.replace(QStringLiteral("old"), QStringLiteral("new"));
    }
    // Goes through the same note and replacement as the texts, and reports whether the date's text
    // was changed.
    bool ScanStrNonGridDate(QString& Text, int32_t WindowType, int FieldIndex, TkrObj* Ob) override
    {
        const QString Before = Text;
        ScanStrNonGridItem(Text, WindowType, FieldIndex, Ob);
        return Text != Before;
    }
    bool StartScan(TScanSection) override { return true; }
    void EndScan() override {}
    QStringList Seen;

private:
    TScanString FScan;
    TUIService* FPrevious = nullptr;
};

TEST_F(FixedCostsTest, ScansReportTheDateAndExplanationsByIndex)
{
    TFixedCosts R;
    R.HearingDate()->SetDateStr(QStringLiteral("12/03/2024"));
    const QString Date = R.HearingDate()->DateStr();
    R.SetAdditionalClaimantsExplanation(QStringLiteral("old 1"));
    R.SetLondonWeightingExplanation(QStringLiteral("old 2"));
    R.SetStageExplanation(QStringLiteral("old 3"));
    // The order in which the scan reports the items: position i has scan index i + 4, after the
    // date at 0 and the three explanations at 1 to 3.
    const FixedCostsItem Order[] = {
        FixedCostsItem::AdviceUnderRTAProtocol, FixedCostsItem::StatementOfCase,
        FixedCostsItem::PostIssueAdvice,        FixedCostsItem::Advocacy,
        FixedCostsItem::AdviceOnDefence,        FixedCostsItem::AttendanceWithCounselAtTrial,
        FixedCostsItem::ReservedJudgment,       FixedCostsItem::ADRMeeting,
        FixedCostsItem::ADRCounselFees,         FixedCostsItem::ApprovalOfSettlement,
        FixedCostsItem::AdviceOnDamagesForChild,
    };
    for (int i = 0; i < 11; ++i)
        R.SetItemExplanation(Order[i], QStringLiteral("old %1").arg(i + 4));

    FixedCostsScanHub Hub;
    R.ScanStr();
    const int Window = kr::FixedCostsWindowType;
    // 1 date, 3 explanations and 11 items. The test stops on any other size, as the lines below
    // index into the list.
    ASSERT_EQ(Hub.Seen.size(), 15);
    EXPECT_EQ(Hub.Seen[0], QStringLiteral("%1:0:%2").arg(Window).arg(Date));
    // The index stands both as the field number and inside the text, so a text reported under
    // another's number fails: index 5 must carry "old 5".
    for (int i = 1; i < 15; ++i)
        EXPECT_EQ(Hub.Seen[i], QStringLiteral("%1:%2:old %2").arg(Window).arg(i)) << i;
    // What the scan changed is stored.
    EXPECT_EQ(R.AdditionalClaimantsExplanation(), QStringLiteral("new 1"));
    EXPECT_EQ(R.StageExplanation(), QStringLiteral("new 3"));
    EXPECT_EQ(R.AdvocacyExplanation(), QStringLiteral("new 7"));
    EXPECT_EQ(R.AdviceOnDamagesForChildExplanation(), QStringLiteral("new 14"));
    // Index 0 is the date, which has no text to point to, and 15 is one past the last explanation.
    EXPECT_EQ(R.ScanText(0), nullptr);
    EXPECT_EQ(R.ScanText(15), nullptr);

    // Replacing all goes over the same texts.
    TFindReplaceOptions Options;
    Options.DoAll = true;
    Options.Operation = frReplace;
    R.FindReplace(QStringLiteral("new"), QStringLiteral("renewed"), Options);
    // "renewed" itself contains "new", so a text that was replaced twice would read "rerenewed"
    // and fail.
    for (int i = 1; i < 15; ++i)
        EXPECT_EQ(*R.ScanText(i), QStringLiteral("renewed %1").arg(i)) << i;
}

} // namespace

// The shipped figures: every entry names its source, none is marked checked
// while it has no figure, and no figure stands without a source.
TEST(PublishedFixedCostsFigures, EveryEntryHasItsSourceAndStatus)
{
    const kr::FixedCostsFigures& F = kr::PublishedFixedCostsFigures();
    using Status = kr::FixedCostsFigureStatus;
    // Generic, because amounts and rule suffixes go through the same check. A value that tests
    // false counts as having no figure and must then be marked unconfirmed.
    const auto Check = [](const auto& Value, const kr::FixedCostsFigureSource& Source, const char* What) {
        // Leaves only this call when it fails: the null source is not read below, and the
        // remaining entries are still checked.
        ASSERT_NE(Source.Source, nullptr) << What;
        EXPECT_TRUE(QByteArray(Source.Source).startsWith("CPR Part 45")) << What;
        if (!Value)
            EXPECT_EQ(Source.Status, Status::Unconfirmed) << What;
    };
    // Goes over all the stage slots of each table, so even a slot for a stage that the table does
    // not use, such as stage 6 on the fast track, needs a source.
    for (int t = 0; t < kr::FixedCostsTableCount; ++t) {
        for (int s = 0; s < kr::FixedCostsMaxStages; ++s)
            Check(F.StageAmounts[size_t(t)][size_t(s)], F.StageSources[size_t(t)][size_t(s)], "stage");
        Check(F.AdvocacyAmounts[size_t(t)], F.AdvocacySources[size_t(t)], "advocacy");
    }
    for (int i = 0; i < kr::FixedCostsItemCount; ++i)
        Check(F.ItemAmounts[size_t(i)], F.ItemSources[size_t(i)], kr::FixedCostsItemName(FixedCostsItem(i)));
    for (size_t n = 0; n < F.NIHLRuleSuffixes.size(); ++n)
        Check(F.NIHLRuleSuffixes[n], F.NIHLRuleSuffixSources[n], "hearing-loss rule");
    // Ties the row to its table: the intermediate row must cite the table number that TableStr
    // gives for that track, so rows shifted by one would be noticed.
    EXPECT_TRUE(QByteArray(F.StageSources[size_t(fctaIT - 1)][0].Source).contains("Table 14"));
}

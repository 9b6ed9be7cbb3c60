// The stored form of the fixed recoverable costs record: every field travels
// in the binary body and in XML, neutral values stay out of XML, a missing
// element reads as the neutral value, and setters mark the file only on a
// change.

#include "core/calc/fixedcosts.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"
#include "core/model/krdate.h"
#include "core/model/modelclasses.h"
#include "tests/support/recordingui.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

using kr::FixedCostsItem;
using kr::FixedCostsStageTable;
using kr::FixedCostsSwitch;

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
        for (int i = 0; i < kr::FixedCostsStageTableCount; ++i)
            R.SetStageOf(FixedCostsStageTable(i), i + 2);
        R.SetNoOfDefendants(3);
        R.SetAdditionalClaimants(2);
        R.SetAdditionalFullTrialDays(4);
        R.SetAdditionalHalfTrialDays(1);
        R.SetMonetaryValue(Currency::FromPence(1250000));
        R.SetNonMonetaryValue(Currency::FromPence(99));
        R.SetCreditForCostsReceived(Currency::FromPence(-500));
        R.HearingDate()->SetDateStr(QStringLiteral("12/03/2024"));
        for (int i = 0; i < kr::FixedCostsSwitchCount; ++i)
            R.SetSwitch(FixedCostsSwitch(i), true);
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
        R.SetTotalAmount(Currency::FromPence(123456));
    }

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

    TTestKarvell App;
};

TEST_F(FixedCostsTest, ANewRecordChoosesNothing)
{
    TFixedCosts R;
    EXPECT_EQ(R.Protocol(), fcpNone);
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
        kr::StreamingScope Scope(Out);
        Source.XMLTransfer(true, TXmlNode());
    }
    TFixedCosts FromBody;
    {
        kr::ByteStream In(Out.Data());
        kr::StreamingScope Scope(In);
        FromBody.XMLTransfer(false, TXmlNode());
        EXPECT_TRUE(In.AtEnd());
    }
    ExpectSame(FromBody, Source);

    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("FixedCosts");
    Source.XMLTransfer(true, Root);
    EXPECT_EQ(Root.FindChild("Protocol").Text(), QStringLiteral("3"));
    EXPECT_EQ(Root.FindChild("StageIT").Text(), QStringLiteral("3"));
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
    for (const char* Key : {"StageFT", "NoOfDefendants", "AdditionalClaimants", "MonetaryValue", "LondonWeighting",
                            "Advocacy", "AdvocacyAmount", "AdvocacyExplanation", "TotalAmount"})
        EXPECT_FALSE(Root.FindChild(Key)) << Key;
    // The enumerations are always written.
    EXPECT_EQ(Root.FindChild("Track").Text(), QStringLiteral("0"));

    TFixedCosts Filled;
    Fill(Filled);
    TXmlDocument Empty;
    Filled.XMLTransfer(false, Empty.CreateRoot("FixedCosts"));
    ExpectSame(Filled, Blank);
}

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
    EXPECT_EQ(Root.FindChild("ReservedJudgmentAmount").Text(), QStringLiteral("5.5"));
    EXPECT_EQ(Root.FindChild("AdviceOnDamagesForChildExplanation").Text(), QStringLiteral("a child"));
    EXPECT_FALSE(R.LondonWeightingSubtotal());
    EXPECT_FALSE(R.ADRMeeting());
}

TEST_F(FixedCostsTest, SettersMarkTheFileOnlyOnAChange)
{
    TFixedCosts R;
    TRecordingUI Hub;
    R.SetSwitch(FixedCostsSwitch::LondonWeightingSubtotal, false);
    R.SetNoOfDefendants(1);
    R.SetItemExplanation(FixedCostsItem::ADRMeeting, QString());
    EXPECT_TRUE(Hub.Calls.isEmpty()) << Hub.Calls.join(u',').toStdString();
    R.SetSwitch(FixedCostsSwitch::LondonWeightingSubtotal, true);
    EXPECT_TRUE(Hub.Calls.contains(QStringLiteral("ChangeData")));
    EXPECT_TRUE(R.Switch(FixedCostsSwitch::LondonWeightingSubtotal));
}

} // namespace

// The claim and the case plan as the case details hold them: made in their
// slots once the classes are registered, and carried by the case details'
// own transfer in the binary body and in XML, and by their copy and merge.

#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/model/casedetails.h"
#include "core/model/modelclasses.h"
#include "legalaid/caseplan.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1settings.h"
#include "legalaid/eventrates.h"
#include "legalaid/legalaidclasses.h"
#include "legalaid/tests/legalaidtesting.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// App is a member, so it is built before SetUp registers the classes and outlives the test body.
class LegalAidCaseDocuments : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must run before a test makes its TCaseDetails, whose claim and plan slots are filled
        // from the registered classes.
        RegisterModelClasses();
        RegisterLegalAidClasses();
    }

    // Neither helper checks its cast, so the slot must hold the right class. The first test
    // asserts this before it calls them.
    static TClaim1& Claim(const TCaseDetails& D) { return *dynamic_cast<TClaim1*>(D.CLAIM1()); }
    static TCasePlan& Plan(const TCaseDetails& D) { return *dynamic_cast<TCasePlan*>(D.CasePlan()); }

    static void Fill(TCaseDetails& D)
    {
        Claim(D).SetDebtorSurname(QStringLiteral("Smith"));
        Claim(D).Children2010Settings()->SetFixedFee(Currency::FromPounds(250));
        Plan(D).SetCaseSummary(QStringLiteral("Summary"));
        // The plan already has one leader set, so the added one stands at position 1.
        Plan(D).AddEventRate(ertLeader, true)->SetEvent(Currency::FromPounds(80));
    }
    static void ExpectFilled(const TCaseDetails& D)
    {
        EXPECT_EQ(Claim(D).DebtorSurname(), QStringLiteral("Smith"));
        EXPECT_EQ(Claim(D).Children2010Settings()->FixedFee(), Currency::FromPounds(250));
        EXPECT_EQ(Plan(D).CaseSummary(), QStringLiteral("Summary"));
        // The assertion leaves this helper before position 1 is read from a list that is too
        // short. The calling test goes on.
        ASSERT_EQ(Plan(D).LeaderEventsRates().size(), 2u);
        EXPECT_EQ(Plan(D).LeaderEventRate(1)->Event(), Currency::FromPounds(80));
    }

    TTestKarvell App;
};

TEST_F(LegalAidCaseDocuments, FillTheirSlotsAndTravelWithTheCaseDetails)
{
    TCaseDetails D;
    ASSERT_NE(dynamic_cast<TClaim1*>(D.CLAIM1()), nullptr);
    ASSERT_NE(dynamic_cast<TCasePlan*>(D.CasePlan()), nullptr);
    EXPECT_EQ(D.CLAIM1()->FindOwner(u"TCaseDetails"), &D);
    EXPECT_EQ(Claim(D).Care2010Settings()->FindOwner(u"TClaim1"), D.CLAIM1());
    Fill(D);

    // A fresh object for each way of transfer, so the values found can only have come through it.
    TCaseDetails FromBody;
    kr::test::ReadBody(FromBody, kr::test::WriteBody(D));
    ExpectFilled(FromBody);

    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("CaseDetails");
    D.XMLTransfer(true, Root);
    EXPECT_EQ(Root.FindChild("Claim1").FindChild("DebtorSurname").Text(), QStringLiteral("Smith"));
    EXPECT_TRUE(Root.FindChild("CasePlan").FindChild("LeaderEventsRates"));
    TXmlDocument Again;
    // Passing through bytes tests the saved text and its parsing, not just the tree in memory.
    Again.LoadFromBytes(Document.SaveToBytes());
    TCaseDetails FromXml;
    FromXml.XMLTransfer(false, Again.Root());
    ExpectFilled(FromXml);
}

TEST_F(LegalAidCaseDocuments, CopyAndMergeWithTheCaseDetails)
{
    TCaseDetails Source;
    Fill(Source);
    TCaseDetails Copy;
    Copy.Assign(&Source);
    ExpectFilled(Copy);

    // Own's surname is set and stays, while its empty summary is filled. One leader set merged
    // with two gives two, not three.
    TCaseDetails Own;
    Claim(Own).SetDebtorSurname(QStringLiteral("Jones"));
    Own.Merge(&Source);
    EXPECT_EQ(Claim(Own).DebtorSurname(), QStringLiteral("Jones"));
    EXPECT_EQ(Plan(Own).CaseSummary(), QStringLiteral("Summary"));
    EXPECT_EQ(Plan(Own).LeaderEventsRates().size(), 2u);
}

} // namespace

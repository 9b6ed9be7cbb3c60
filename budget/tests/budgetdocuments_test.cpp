// The costs budget as a document of the case details: once its class is
// registered, new case details hold it in its slot, and the case details'
// own transfer and copy carry it.

#include "budget/budgetclasses.h"
#include "budget/costsbudget.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/model/casedetails.h"
#include "core/model/modelclasses.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

class BudgetDocuments : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterBudgetClasses();
    }
    TTestKarvell App;
};

TCostsBudget* BudgetOf(const TCaseDetails& D) { return dynamic_cast<TCostsBudget*>(D.CostsBudget()); }

TEST_F(BudgetDocuments, TheCaseDetailsHoldAndCarryTheBudget)
{
    TCaseDetails Source;
    ASSERT_NE(BudgetOf(Source), nullptr);
    EXPECT_EQ(BudgetOf(Source)->FindOwner(u"TCaseDetails"), &Source);
    BudgetOf(Source)->SetValueOfClaim(Currency::FromPounds(80000));
    BudgetOf(Source)->SetComparisonShowCounselSeparately(true);

    kr::ByteStream Out;
    {
        kr::StreamingScope Scope(Out);
        Source.XMLTransfer(true, TXmlNode());
    }
    TCaseDetails FromBody;
    {
        kr::ByteStream In(Out.Data());
        kr::StreamingScope Scope(In);
        FromBody.XMLTransfer(false, TXmlNode());
        EXPECT_TRUE(In.AtEnd());
    }
    EXPECT_EQ(BudgetOf(FromBody)->ValueOfClaim(), Currency::FromPounds(80000));
    EXPECT_TRUE(BudgetOf(FromBody)->ComparisonShowCounselSeparately());

    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("CaseDetails");
    Source.XMLTransfer(true, Root);
    EXPECT_EQ(Root.FindChild("CostsBudget").FindChild("ValueOfClaim").Text(), QStringLiteral("80000"));
    TCaseDetails FromXml;
    FromXml.XMLTransfer(false, Root);
    EXPECT_EQ(BudgetOf(FromXml)->ValueOfClaim(), Currency::FromPounds(80000));
}

// The budget keeps no copy of its own: a copy of the case details copies it
// as a document (the base's blank-line options) only.
TEST_F(BudgetDocuments, ACopyOfTheCaseDetailsCopiesTheBudgetsDocumentOptions)
{
    TCaseDetails Source;
    BudgetOf(Source)->SetBlankDatesToTop(true);
    BudgetOf(Source)->SetPhasesPerPage(6);
    TCaseDetails Copy;
    Copy.Assign(&Source);
    EXPECT_TRUE(BudgetOf(Copy)->BlankDatesToTop());
    EXPECT_EQ(BudgetOf(Copy)->PhasesPerPage(), 3);
}

} // namespace

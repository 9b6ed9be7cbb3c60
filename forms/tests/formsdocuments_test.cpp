// The breakdown and the report as documents of the case details: once their
// classes are registered, new case details hold them in their slots, and the
// case details' own transfer and copy carry them.

#include "core/calc/fixedcosts.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/model/casedetails.h"
#include "core/model/modelclasses.h"
#include "forms/breakdown.h"
#include "forms/formsclasses.h"
#include "forms/report.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

class FormsDocuments : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterFormsClasses();
    }

    static void Fill(TCaseDetails& D)
    {
        auto* B = dynamic_cast<TBreakdown*>(D.Breakdown());
        B->SetShowParties(true);
        B->SetN260ABLTMSort(lstCategory);
        B->FixedCosts()->SetTrack(fctIntermediateTrack);
        auto* R = dynamic_cast<TReport*>(D.Report());
        R->SetShowFGF(true);
        R->Expert()->Field(drftPaid)->SetWidth(1234);
    }

    static void ExpectFilled(const TCaseDetails& D)
    {
        const auto* B = dynamic_cast<const TBreakdown*>(D.Breakdown());
        ASSERT_NE(B, nullptr);
        EXPECT_TRUE(B->ShowParties());
        EXPECT_EQ(B->N260ABLTMSort(), lstCategory);
        EXPECT_EQ(B->FixedCosts()->Track(), fctIntermediateTrack);
        const auto* R = dynamic_cast<const TReport*>(D.Report());
        ASSERT_NE(R, nullptr);
        EXPECT_TRUE(R->ShowFGF());
        EXPECT_EQ(R->Expert()->Field(drftPaid)->Width(), 1234);
    }

    TTestKarvell App;
};

TEST_F(FormsDocuments, TheCaseDetailsHoldThemInTheirSlots)
{
    TCaseDetails D;
    ASSERT_NE(dynamic_cast<TBreakdown*>(D.Breakdown()), nullptr);
    ASSERT_NE(dynamic_cast<TReport*>(D.Report()), nullptr);
    EXPECT_EQ(D.Breakdown()->FindOwner(u"TCaseDetails"), &D);
    EXPECT_EQ(D.Report()->FindOwner(u"TCaseDetails"), &D);
}

TEST_F(FormsDocuments, TheCaseDetailsTransferCarriesThem)
{
    TCaseDetails Source;
    Fill(Source);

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
    ExpectFilled(FromBody);

    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("CaseDetails");
    Source.XMLTransfer(true, Root);
    EXPECT_TRUE(Root.FindChild("Breakdown").FindChild("FixedCosts"));
    EXPECT_TRUE(Root.FindChild("Report").FindChild("Expert"));
    TCaseDetails FromXml;
    FromXml.XMLTransfer(false, Root);
    ExpectFilled(FromXml);
}

// A copy of the case details copies the breakdown as a document (the base's
// blank-line options, not its own settings) and leaves the report, which
// belongs to the bill's own exports.
TEST_F(FormsDocuments, ACopyOfTheCaseDetailsCopiesOnlyTheBreakdownsDocumentOptions)
{
    TCaseDetails Source;
    Fill(Source);
    dynamic_cast<TBreakdown*>(Source.Breakdown())->SetBlankDisbMark(true);
    dynamic_cast<TReport*>(Source.Report())->SetBlankDisbMark(true);
    TCaseDetails Copy;
    Copy.Assign(&Source);
    const auto* B = dynamic_cast<TBreakdown*>(Copy.Breakdown());
    EXPECT_TRUE(B->BlankDisbMark());
    EXPECT_FALSE(B->ShowParties());
    const auto* R = dynamic_cast<TReport*>(Copy.Report());
    EXPECT_FALSE(R->BlankDisbMark());
    EXPECT_FALSE(R->ShowFGF());
}

} // namespace

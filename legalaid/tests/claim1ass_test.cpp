// Assessed-costs lines: automatic lines refuse typed amounts, merging adds,
// and the values are stored from data version 200 on.

#include "core/model/modelclasses.h"
#include "legalaid/claim1ass.h"
#include "legalaid/legalaidclasses.h"
#include "legalaid/tests/legalaidtesting.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

using namespace kr::test;

// App is a member, so it is built before SetUp registers the classes, and each test gets a fresh
// one.
class Claim1AssLine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterLegalAidClasses();
    }
    TTestKarvell App;
};

TEST_F(Claim1AssLine, AutomaticDisbursementLinesKeepTheirAmounts)
{
    for (const TClaim1AssWorkType Type : {awtExpert, awtOtherDisbs, awtProfit}) {
        TClaim1Ass Line;
        Line.SetWorkType(Type);
        // The net must go in before the line turns automatic, because afterwards a disbursement
        // line ignores it. The expert line thus keeps 10 and a VAT of 0, while the profit line
        // takes 99 and 9.
        Line.SetNet(Currency::FromPounds(10));
        Line.SetAuto(true);
        Line.SetNet(Currency::FromPounds(99));
        Line.SetVat(Currency::FromPounds(9));
        const bool Refused = Type != awtProfit;
        EXPECT_EQ(Line.Net(), Currency::FromPounds(Refused ? 10 : 99)) << int(Type);
        EXPECT_EQ(Line.Vat(), Currency::FromPounds(Refused ? 0 : 9)) << int(Type);
    }
}

TEST_F(Claim1AssLine, MergeAddsTheAmounts)
{
    TClaim1Ass Own;
    Own.SetWorkType(awtAdv);
    Own.SetNet(Currency::FromPounds(100));
    Own.SetVat(Currency::FromPounds(20));
    TClaim1Ass Other;
    Other.SetWorkType(awtEnh);
    Other.SetNet(Currency::FromPounds(50));
    Other.SetVat(Currency::FromPounds(10));
    Other.SetAuto(true);
    // Amounts add up, 100 + 50 net and 20 + 10 VAT, although the work types differ. The receiving
    // line keeps its own type but becomes automatic because the other one is.
    Own.Merge(&Other);
    EXPECT_EQ(Own.Net(), Currency::FromPounds(150));
    EXPECT_EQ(Own.Vat(), Currency::FromPounds(30));
    EXPECT_TRUE(Own.Auto());
    EXPECT_EQ(Own.WorkType(), awtAdv);
}

TEST_F(Claim1AssLine, ValuesAreStoredFromVersion200)
{
    TClaim1Ass Line;
    Line.SetkrID(42);
    // Differs from awtProfit, the type a new line starts with, so a value that was not stored can
    // be told from one that was.
    Line.SetWorkType(awtCofA);
    Line.SetNet(Currency::FromPence(12345));
    Line.SetVat(Currency::FromPence(2469));
    Line.SetAuto(true);
    // 199 is the last version without the values and 200 the first with them.
    for (const int Version : {199, 200, kr::CurrentDataVersion}) {
        SCOPED_TRACE(Version);
        const bool WithValues = Version >= 200;
        // Bodies before version 220 hold their texts in the one-byte form,
        // which this program reads but no longer writes.
        if (Version == 199 || Version >= 220) {
            // A new line for each pass, so fields missing from the body show their defaults:
            // awtProfit, zero and not automatic. The id comes back in either case.
            TClaim1Ass Read;
            ReadBody(Read, WriteBody(Line, Version), Version);
            EXPECT_EQ(Read.krID(), 42u);
            EXPECT_EQ(Read.WorkType(), WithValues ? awtCofA : awtProfit);
            EXPECT_EQ(Read.Net(), WithValues ? Line.Net() : Currency());
            EXPECT_EQ(Read.Auto(), WithValues);
        }

        // The XML round trip runs for each version, so it is what covers 200, whose body is
        // skipped above.
        TXmlDocument Document;
        TXmlNode Root = Document.CreateRoot("Line");
        WriteXml(Line, Root, Version);
        // Before 200 the node is left out altogether, not written with a default. Reading must
        // accept its absence, giving a zero VAT in place of 2469 pence.
        EXPECT_EQ(bool(Root.FindChild("WorkType")), WithValues);
        TClaim1Ass FromXml;
        ReadXml(FromXml, Root, Version);
        EXPECT_EQ(FromXml.Vat(), WithValues ? Line.Vat() : Currency());
    }
}

} // namespace

// Event-rate sets: their initial descriptions, copying and merging, and the
// stored form with the two old flag slots.

#include "core/model/modelclasses.h"
#include "legalaid/eventrates.h"
#include "legalaid/legalaidclasses.h"
#include "legalaid/tests/legalaidtesting.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

using namespace kr::test;

class EventRates : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterLegalAidClasses();
    }
    TTestKarvell App;
};

TEST_F(EventRates, StartWithTheirKindsDescription)
{
    EXPECT_EQ(TSolicitorEventRate(ertSolicitor, nullptr, false).Description(), QStringLiteral("Solicitor"));
    EXPECT_EQ(TCounselEventRate(ertJunior, nullptr, true).Description(), QStringLiteral("Junior Counsel"));
    TCounselEventRate Leader(ertLeader, nullptr, true);
    EXPECT_EQ(Leader.Description(), QStringLiteral("Leading Counsel"));
    EXPECT_TRUE(Leader.Editable());
    EXPECT_EQ(Leader.Event(), Currency());
}

TEST_F(EventRates, MergeFillsZeroAmountsAndAppendsAnotherDescription)
{
    TSolicitorEventRate Own(ertSolicitor, nullptr, false);
    Own.SetEvent(Currency::FromPounds(50));
    TSolicitorEventRate Other(ertSolicitor, nullptr, true);
    Other.SetDescription(QStringLiteral("Agent"));
    Other.SetEvent(Currency::FromPounds(70));
    Other.SetOverRun(Currency::FromPounds(30));
    Other.SetNoAttendance(Currency::FromPounds(12));
    Own.Merge(&Other);
    EXPECT_EQ(Own.Event(), Currency::FromPounds(50));
    EXPECT_EQ(Own.OverRun(), Currency::FromPounds(30));
    EXPECT_EQ(Own.NoAttendance(), Currency::FromPounds(12));
    EXPECT_EQ(Own.Description(), QStringLiteral("Solicitor\r\nAgent"));
    EXPECT_FALSE(Own.Editable());

    TSolicitorEventRate Copy(ertSolicitor, nullptr, false);
    Copy.Assign(&Other);
    EXPECT_TRUE(Copy.Editable());
    EXPECT_EQ(Copy.Description(), QStringLiteral("Agent"));
    EXPECT_EQ(Copy.NoAttendance(), Currency::FromPounds(12));
}

TEST_F(EventRates, BodyAndXmlKeepEveryAmount)
{
    TSolicitorEventRate Rate(ertSolicitor, nullptr, true);
    Rate.SetkrID(77);
    Rate.SetDescription(QStringLiteral("Higher"));
    const Currency Amounts[] = {Currency::FromPence(10050), Currency::FromPence(2000), Currency::FromPence(1500),
                                Currency::FromPence(3000),  Currency::FromPence(400),  Currency::FromPence(500),
                                Currency::FromPence(600)};
    Rate.SetEvent(Amounts[0]);
    Rate.SetOverRun(Amounts[1]);
    Rate.SetUnderRun(Amounts[2]);
    Rate.SetEventWithCounsel(Amounts[3]);
    Rate.SetOverRunWithCounsel(Amounts[4]);
    Rate.SetUnderRunWithCounsel(Amounts[5]);
    Rate.SetNoAttendance(Amounts[6]);
    auto ExpectSame = [&](const TSolicitorEventRate& Read) {
        EXPECT_EQ(Read.krID(), 77u);
        EXPECT_EQ(Read.Description(), QStringLiteral("Higher"));
        EXPECT_TRUE(Read.Editable());
        const Currency ReadAmounts[] = {Read.Event(), Read.OverRun(), Read.UnderRun(), Read.EventWithCounsel(),
                                        Read.OverRunWithCounsel(), Read.UnderRunWithCounsel(), Read.NoAttendance()};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(ReadAmounts[i], Amounts[i]) << i;
    };

    const QByteArray Body = WriteBody(Rate);
    TSolicitorEventRate FromBody(ertSolicitor, nullptr, false);
    ReadBody(FromBody, Body);
    ExpectSame(FromBody);
    // The counsel form is the solicitor's without its four amounts.
    TCounselEventRate Counsel(ertJunior, nullptr, false);
    const QByteArray CounselBody = WriteBody(Counsel);
    TCounselEventRate CounselRead(ertLeader, nullptr, true);
    ReadBody(CounselRead, CounselBody);
    EXPECT_EQ(CounselRead.FEType(), ertJunior);
    EXPECT_FALSE(CounselRead.Editable());

    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Rate");
    WriteXml(Rate, Root);
    EXPECT_EQ(Root.FindChild("FEType").Text(), QStringLiteral("0"));
    EXPECT_EQ(Root.FindChild("Event").Text(), QStringLiteral("100.5"));
    EXPECT_FALSE(Root.FindChild("Uplift")); // false flags are not written
    EXPECT_FALSE(Root.FindChild("BillAsSolicitor"));
    TSolicitorEventRate FromXml(ertSolicitor, nullptr, false);
    ReadXml(FromXml, Root);
    ExpectSame(FromXml);
}

TEST_F(EventRates, TheOldFlagSlotsAreReadAndDropped)
{
    TCounselEventRate Rate(ertLeader, nullptr, false);
    Rate.SetDescription(QString());
    QByteArray Body = WriteBody(Rate);
    // Description (empty count), three empty amounts, then the uplift slot.
    const qsizetype UpliftAt = 16 + 4 + 3 * 4;
    ASSERT_EQ(Body.size(), UpliftAt + 4);
    Body[UpliftAt] = 1;
    Body[UpliftAt + 3] = 1;
    TCounselEventRate Read(ertJunior, nullptr, false);
    ReadBody(Read, Body);
    EXPECT_EQ(Read.FEType(), ertLeader);
    EXPECT_FALSE(Read.Editable());
}

} // namespace

// The VAT settings of a bill and its parts: how a part's setting answers to
// its bill's, what a change tells the grids, and how a setting is stored.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/framework/gridcols.h"
#include "core/framework/krstream.h"
#include "core/framework/krxml.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"
#include "tests/support/recordingui.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

namespace {

class VatSetting : public ::testing::Test
{
protected:
    void SetUp() override { RegisterBillClasses(); }

    TTestKarvell App;
};

TEST_F(VatSetting, PartCountsOnlyWhileTheBillIsOn)
{
    TBill Bill;
    auto* Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
    ASSERT_NE(Part, nullptr);
    TVAT& Vat = *Part->VAT();
    Vat.SetAmount(Money("17.5"));
    EXPECT_TRUE(Vat.EffectivelyEnabled());
    EXPECT_EQ(Vat.VatOn(Money("100")), Money("17.5"));

    Bill.VAT()->SetEnabled(false);
    EXPECT_FALSE(Vat.EffectivelyEnabled());
    EXPECT_TRUE(Vat.Enabled());
    EXPECT_EQ(Vat.Amount(), Currency());
    EXPECT_EQ(Vat.AmountStr(), "0");
    EXPECT_EQ(Vat.AmountCurrStr(), "17.5%"); // the part's own switch is on
    EXPECT_EQ(Vat.VatOn(Money("100")), Currency());
    EXPECT_EQ(DeduceVatRate(Money("100"), Money("17.5"), &Vat), Currency());
    EXPECT_EQ(DeduceVatRate(Money("100"), Money("17.5"), nullptr), Money("17.5"));

    Bill.VAT()->SetEnabled(true);
    EXPECT_EQ(DeduceVatRate(Money("100"), Money("17.5"), &Vat), Money("17.5"));
    // The bill's own setting answers to nobody.
    EXPECT_TRUE(Bill.VAT()->EffectivelyEnabled());
    // A part outside any bill counts on its own switch.
    TPart Loose;
    Loose.VAT()->SetAmount(Money("5"));
    EXPECT_EQ(Loose.VAT()->VatOn(Money("100")), Money("5"));
}

TEST_F(VatSetting, ChangesStopTheTotalsAndTellTheGrids)
{
    TPart Part;
    TVAT& Vat = *Part.VAT();
    TRecordingUI Hub;
    Vat.SetAmount(Money("20")); // the default: nothing happens
    Vat.SetEnabled(true);
    EXPECT_TRUE(Hub.Calls.isEmpty());

    Vat.SetAmount(Money("5"));
    ASSERT_GE(Hub.Calls.size(), 2);
    EXPECT_EQ(Hub.Calls.first(), "StopCalcThread");
    EXPECT_TRUE(Hub.Calls.contains("ChangeData"));
    EXPECT_TRUE(Hub.Calls.contains(QStringLiteral("UpdateVisibleCell %1").arg(int(cgcVatRate))))
        << Hub.Calls.join(u", ").toStdString();

    Hub.Calls.clear();
    Vat.SetEnabled(false);
    for (const TkrGridCol Column : {cgcProperties, cgcVatRate, cgcDisbs})
        EXPECT_TRUE(Hub.Calls.contains(QStringLiteral("UpdateVisibleColumn %1").arg(int(Column))))
            << int(Column);
}

TEST_F(VatSetting, RoundTripsInTheBodyAndInXml)
{
    TVAT Original;
    Original.SetEnabled(false);
    Original.SetAmount(Money("17.5"));

    kr::ByteStream Out;
    {
        kr::StreamingScope Scope(Out);
        Original.XMLTransfer(true, TXmlNode());
    }
    TVAT FromBody;
    {
        kr::ByteStream In(Out.Data());
        kr::StreamingScope Scope(In, kr::CurrentDataVersion);
        FromBody.XMLTransfer(false, TXmlNode());
        EXPECT_TRUE(In.AtEnd());
    }
    EXPECT_TRUE(FromBody.IsSameAs(Original));

    // A switched-off setting writes no "Enabled" element: false is the default.
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("VAT");
    Original.XMLTransfer(true, Root);
    EXPECT_FALSE(Root.FindChild("Enabled"));
    EXPECT_EQ(Root.FindChild("Amount").Text(), "17.5");
    TXmlDocument Again;
    Again.LoadFromBytes(Document.SaveToBytes());
    TVAT FromXml;
    FromXml.XMLTransfer(false, Again.Root());
    EXPECT_TRUE(FromXml.IsSameAs(Original));

    // An enabled one writes its switch; a missing rate reads as 0.
    TXmlDocument Hand;
    Hand.LoadFromBytes("<VAT><Enabled>true</Enabled></VAT>");
    TVAT FromHand;
    FromHand.XMLTransfer(false, Hand.Root());
    EXPECT_TRUE(FromHand.Enabled());
    EXPECT_EQ(FromHand.ActualAmount(), Currency());
}

} // namespace

/*
 * Checks a success fee from its sums to its stored forms. The fee is a percentage of an amount,
 * optionally capped by a percentage of the damages, and its texts, exclusion, copying, merging and
 * loading are tested around that. A bill fixture supplies which parts use the fee and which parts
 * are excluded, and the fee derives its own exclusion from those two lists. The storage tests
 * write a fee as a body stream and as XML and read it back, while the older tagged form is built
 * by hand for versions either side of each format change.
 */
#include "core/work/successfee.h"
#include "core/work/tests/disbfixture.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include "core/framework/streaming.h"
#include "core/work/partywork.h"

#include <gtest/gtest.h>

namespace {

class SuccessFees : public ::testing::Test
{
protected:
    void SetUp() override { RegisterWorkClasses(); }

    TTestKarvell App;
    TScriptedPrompt Answers;
};

// One row of the fee table. The figures are texts so that Money parses exact decimals; Damages and
// LimitPercentage only count when Limit is true.
struct FeeCase
{
    const char* Percentage;
    const char* Amount;
    bool Limit;
    const char* Damages;
    const char* LimitPercentage;
    const char* Fee;
};

TEST_F(SuccessFees, FeeOnAnAmountWithItsDamagesCap)
{
    // The lower of fee and cap wins: 25% of 1000 is 250, but 10% of 2000 caps it at 200. The fee
    // itself is rounded to pennies, so 33.33% of 100.01, which is 33.333333, gives 33.33. In the
    // last row the fee would be 100 and the cap of 33.333 comes through with its third decimal.
    const FeeCase Cases[] = {
        {"25", "1000", false, "0", "0", "250"},
        {"25", "1000", true, "2000", "10", "200"},
        {"25", "1000", true, "5000", "10", "250"}, // cap above the fee
        {"33.33", "100.01", false, "0", "0", "33.33"},
        {"10", "1000", true, "333.33", "10", "33.333"}, // the cap is not rounded
    };
    for (const FeeCase& C : Cases) {
        TSuccessFee F;
        F.SetPercentage(Money(C.Percentage));
        F.SetLimit(C.Limit);
        F.SetDamages(Money(C.Damages));
        F.SetLimitPercentage(Money(C.LimitPercentage));
        EXPECT_EQ(F.SuccessFeeOn(Money(C.Amount)), Money(C.Fee)) << C.Percentage << " " << C.Damages;
    }
}

TEST_F(SuccessFees, NewFeeAndItsTexts)
{
    TSuccessFee F;
    EXPECT_EQ(F.Description(), "Success Fee");
    EXPECT_TRUE(F.Unique());
    EXPECT_EQ(F.Location(), sflLastPart);
    EXPECT_EQ(F.VatRateStr(), "As Part");
    EXPECT_EQ(F.Disbursements()->ListType(), dtSuccessFeeDisbs);
    // Zero is a real rate and must stay distinct from "As Part", which is held as -1.
    F.SetVatRateStr(QStringLiteral("0"));
    EXPECT_EQ(F.VatRate(), Currency());
    EXPECT_EQ(F.VatRateStr(), "0");
    F.SetVatRateStr(QStringLiteral("17.5"));
    EXPECT_EQ(F.VatRateStr(), "17.5");
    // This text is matched whatever its case, unlike the location texts below.
    F.SetVatRateStr(QStringLiteral("as part"));
    EXPECT_EQ(F.VatRate(), Money("-1"));

    // All rows act on the same fee, so their order matters. "End of Bill" comes again just before
    // the lower-case text to show that an unmatched text resets the location to sflLastPart and
    // does not keep the previous one.
    for (const auto& [Text, Location] : {std::pair{"End of Bill", sflEndOfBill},
                                         std::pair{"End of each relevant Part", sflEachPart},
                                         std::pair{"End of last relevant Part", sflLastPart},
                                         std::pair{"End of Bill", sflEndOfBill},
                                         std::pair{"end of bill", sflLastPart}}) {
        F.SetLocationStr(QString::fromLatin1(Text));
        EXPECT_EQ(F.Location(), Location) << Text;
    }
    F.SetDamages(Money("2000"));
    EXPECT_EQ(F.DamagesStr(), ""); // only while limited
    // The damages set while the limit was off were kept, and show as soon as it is switched on.
    F.SetLimit(true);
    EXPECT_EQ(F.DamagesStr(), "2000.00");
    EXPECT_EQ(F.DamagesCurrStr(), "\u00A32,000.00");

    // With no disbursements the total is an empty text, not "0.00".
    EXPECT_EQ(F.TotalDisbsStr(), "");
    AddDisb(*F.Disbursements(), Money("100"), Money("20"));
    AddDisb(*F.Disbursements(), Money("23.45"));
    EXPECT_EQ(F.TotalDisbsStr(), "123.45 (20.00)");
    // The raw text is not a decimal number: it joins two amounts in pennies with a dot, 123.45 as
    // 12345 and 20.00 as 2000.
    EXPECT_EQ(F.RawDisbsStr(), "12345.2000");
    EXPECT_EQ(F.DataString(cgcDisbs, false, true), "12345.2000");
    // Disbursements of a success fee are never legal aid when made.
    EXPECT_FALSE(F.Disbursements()->Disbursement(0)->EnteredCLS());
}

TEST_F(SuccessFees, ExclusionFollowsThePartsThatUseIt)
{
    TTestDisbBill Bill;
    TkrDataList Fees(&Bill, dtSuccessFees, true);
    auto* F = dynamic_cast<TSuccessFee*>(Fees.Add(nullptr, -1));
    // Add gives a more general type, so a failed cast has to stop the test here, before F is
    // dereferenced.
    ASSERT_NE(F, nullptr);
    TDisbursement& D = AddDisb(*F->Disbursements(), Money("10"));

    // Used by no part: not excluded, but its disbursements are.
    EXPECT_FALSE(F->IsUsed());
    EXPECT_FALSE(F->Excluded());
    EXPECT_TRUE(D.Excluded());

    // One entry per part, holding the index of the fee it uses: the first two parts use fee 0 and
    // the third uses none. PartExcluded runs parallel to it.
    Bill.SFAssignments = {0, 0, -1};
    // One of the two parts that use the fee is still in the bill, which is enough to keep the fee
    // and its disbursements in.
    Bill.PartExcluded = {true, false, false};
    EXPECT_TRUE(F->IsUsed());
    EXPECT_FALSE(F->Excluded());
    EXPECT_FALSE(D.Excluded());
    // The third part is still included, but it does not use this fee and so cannot keep it in.
    Bill.PartExcluded = {true, true, false};
    EXPECT_TRUE(F->Excluded());
    EXPECT_TRUE(D.Excluded());
    F->SetExcluded(true); // never by hand
    EXPECT_FALSE(F->ActuallyExcluded());

    QList<TDisbursement*> Found;
    // The search relies on the state left above: both using parts are excluded, so the one
    // disbursement is too.
    F->SearchForExcludedDisbs(Found, QStringLiteral("Success Fee"));
    ASSERT_EQ(Found.size(), 1);
    EXPECT_EQ(D.Location(), "Success Fee - Disbursements");
}

TEST_F(SuccessFees, CopyingAndMerging)
{
    TSuccessFee A;
    TSuccessFee B;
    B.SetLimit(true);
    B.SetDamages(Money("5000"));
    B.SetPercentage(Money("40"));
    B.SetLimitPercentage(Money("25"));
    B.SetLocation(sflEachPart);
    // A new fee has -1 here, so finding 20 in A proves that the rate was copied.
    B.SetVatRate(Money("20"));
    AddDisb(*B.Disbursements(), Money("7"));
    A.Assign(&B);
    EXPECT_TRUE(A.IsSameAs(B));
    EXPECT_EQ(A.VatRate(), Money("20"));
    EXPECT_EQ(A.Disbursements()->Count(), 1);

    TSuccessFee C;
    C.SetPercentage(Money("10"));
    AddDisb(*C.Disbursements(), Money("3"));
    // Merging fills gaps and leaves set values alone: C keeps its 10% over B's 40%, but takes the
    // damages of 5000 because its own are zero. The disbursements are moved, not copied, so C goes
    // from 1 to 2 and B ends with none. A had to be compared with B before this.
    C.Merge(&B);
    EXPECT_TRUE(C.Limit());
    EXPECT_EQ(C.Percentage(), Money("10")); // its own, not zero
    EXPECT_EQ(C.Damages(), Money("5000"));
    EXPECT_EQ(C.Disbursements()->Count(), 2);
    EXPECT_EQ(B.Disbursements()->Count(), 0);
}

TEST_F(SuccessFees, RoundTripsInTheBodyAndInXml)
{
    TSuccessFee Original;
    Original.SetLimit(true);
    Original.SetDamages(Money("2000"));
    Original.SetPercentage(Money("25"));
    Original.SetLimitPercentage(Money("10"));
    Original.SetLocation(sflEndOfBill);
    AddDisb(*Original.Disbursements(), Money("12.5"), Money("2.5")).SetPayee(QStringLiteral("Court"));
    // Declared outside the block so that the bytes outlive the buffer and its scope.
    QByteArray Bytes;
    {
        kr::ByteStream Buffer;
        // While this scope lives, XMLTransfer works on the buffer, which is why an empty node is
        // enough. Its first argument chooses writing (true) or reading (false).
        kr::StreamingScope Scope(Buffer);
        Original.XMLTransfer(true, TXmlNode());
        Bytes = Buffer.Data();
    }
    // Shared by both formats, so they must restore the same values. The VAT rate was never set, so
    // its -1 has to survive as well. The ASSERT leaves only this lambda, before the first
    // disbursement is touched.
    const auto Check = [](const TSuccessFee& R) {
        EXPECT_TRUE(R.Limit());
        EXPECT_EQ(R.Damages(), Money("2000"));
        EXPECT_EQ(R.Percentage(), Money("25"));
        EXPECT_EQ(R.LimitPercentage(), Money("10"));
        EXPECT_EQ(R.Location(), sflEndOfBill);
        EXPECT_EQ(R.VatRate(), Money("-1"));
        ASSERT_EQ(R.Disbursements()->Count(), 1);
        EXPECT_EQ(R.Disbursements()->Disbursement(0)->ActiveAmount(), Money("12.5"));
        EXPECT_EQ(R.Disbursements()->Disbursement(0)->Payee(), "Court");
    };
    {
        kr::ByteStream Buffer(Bytes);
        kr::StreamingScope Scope(Buffer);
        TSuccessFee FromBody;
        FromBody.XMLTransfer(false, TXmlNode());
        // The reader must take exactly the bytes the writer made; a field missing on one side
        // would show here.
        EXPECT_TRUE(Buffer.AtEnd());
        Check(FromBody);
    }
    TXmlDocument Document;
    Original.XMLTransfer(true, Document.CreateRoot("SuccessFee"));
    TXmlDocument Again;
    // Saving to bytes and loading into a second document makes the values pass through real XML
    // text, not just through nodes in memory.
    Again.LoadFromBytes(Document.SaveToBytes());
    TSuccessFee FromXml;
    FromXml.XMLTransfer(false, Again.Root());
    Check(FromXml);
}

TEST_F(SuccessFees, ReadsTheOlderTaggedForm)
{
    // Each pair straddles a format change: the location is stored from 94 and the VAT rate from
    // 142.
    for (const uint16_t Version : {uint16_t{93}, uint16_t{94}, uint16_t{141}, uint16_t{142}}) {
        kr::ByteStream S;
        TagWorkItem(S, Version, QStringLiteral("Success Fee"));
        // Values in this form are found by position alone, so they must be written in the order
        // the loader reads them: the limit flag, then the damages, then the percentage.
        TagBool(S, true);
        TagMoney(S, Money("1000"));
        TagMoney(S, Money("30"));
        TagMoney(S, Money("20"));
        TagEmptyList(S, dtSuccessFeeDisbs);
        if (Version > 93)
            TagInt(S, sflEachPart);
        if (Version > 141)
            TagMoney(S, Money("17.5"));
        // Writing leaves the position at the end, so the stream is rewound before loading.
        S.SetPosition(0);
        TSuccessFee F;
        F.LoadFromStream(S, Version);
        EXPECT_TRUE(S.AtEnd()) << Version;
        EXPECT_TRUE(F.Limit());
        EXPECT_EQ(F.Damages(), Money("1000"));
        EXPECT_EQ(F.Percentage(), Money("30"));
        // A field the version does not hold keeps the value of a new fee. Version 94, for example,
        // gives sflEachPart from the stream but still a VAT rate of -1.
        EXPECT_EQ(F.Location(), Version > 93 ? sflEachPart : sflLastPart) << Version;
        EXPECT_EQ(F.VatRate(), Version > 141 ? Money("17.5") : Money("-1")) << Version;
    }
}

} // namespace

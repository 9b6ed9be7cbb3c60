// The 2010 fixed-fee settings: initial values, the private-law store rules,
// copying and merging, and the stored forms with their version gates.

#include "core/bill/bill.h"
#include "core/model/casedetails.h"
#include "core/model/modelclasses.h"
#include "core/work/vat.h"
#include "legalaid/claim1settings.h"
#include "legalaid/legalaidclasses.h"
#include "legalaid/tests/legalaidtesting.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

using namespace kr::test;

class Claim1Settings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterLegalAidClasses();
    }

    static void FillBase(TClaim12010Settings& S)
    {
        S.SetFixedFee(Currency::FromPence(123456));
        S.SetThresholdFee(Currency::FromPence(99900));
        S.SetChangeOfSolicitorHalfFee(true);
        S.SetFinished(ccfFPC);
        S.SetOtherProvidersActed(true);
        S.SetVatRate(Currency::FromRaw(175000));
        S.SetPercentage(Currency::FromPounds(50));
        S.SetFixedFeePresets(ffp2011);
        S.SetNoOfClientsAtStart(ccsTwo);
        S.SetNoOfClientsRetained(clrOne);
    }
    static void FillPublic(TPublicLaw2010& S)
    {
        FillBase(S);
        S.SetActing(puaMulti);
        S.SetRegion(purWales);
        S.SetClient(pucJoined);
        S.SetSolicitorFirstActing(false);
        S.SetFamilyRates(true);
        S.SetSCA(true);
        S.SetSCARepresentingOthers(true);
        S.SetSCAConsideredGuidance(true);
        S.SetSCALinkedCases(true);
    }
    static void FillPrivate(TPrivateLaw2010& S)
    {
        FillBase(S);
        S.SetEnforcement(cbYes);
        S.SetPaymentOnAccount(true);
        S.SetSettlementFee(cbNo);
        S.SetLevel3(cbYes);
        S.SetRegion(cprrNonLondon);
        S.SetLevel4(cbNo);
        S.SetWorkAtAllLevelsReasons(QStringLiteral("Reasons\r\ngiven"));
    }
    static void ExpectSameBase(const TClaim12010Settings& A, const TClaim12010Settings& B)
    {
        EXPECT_EQ(A.FixedFee(), B.FixedFee());
        EXPECT_EQ(A.ThresholdFee(), B.ThresholdFee());
        EXPECT_EQ(A.ChangeOfSolicitorHalfFee(), B.ChangeOfSolicitorHalfFee());
        EXPECT_EQ(A.Finished(), B.Finished());
        EXPECT_EQ(A.OtherProvidersActed(), B.OtherProvidersActed());
        EXPECT_EQ(A.VatRate(), B.VatRate());
        EXPECT_EQ(A.Percentage(), B.Percentage());
        EXPECT_EQ(A.ClaimForCounselPaid(), B.ClaimForCounselPaid());
        EXPECT_EQ(A.FixedFeePresets(), B.FixedFeePresets());
        EXPECT_EQ(A.NoOfClientsAtStart(), B.NoOfClientsAtStart());
        EXPECT_EQ(A.NoOfClientsRetained(), B.NoOfClientsRetained());
    }
    static void ExpectSamePublic(const TPublicLaw2010& A, const TPublicLaw2010& B, bool WithSCA)
    {
        ExpectSameBase(A, B);
        EXPECT_EQ(A.Acting(), B.Acting());
        EXPECT_EQ(A.Region(), B.Region());
        EXPECT_EQ(A.Client(), B.Client());
        EXPECT_EQ(A.SolicitorFirstActing(), B.SolicitorFirstActing());
        EXPECT_EQ(A.FamilyRates(), B.FamilyRates());
        for (auto Get : {&TPublicLaw2010::SCA, &TPublicLaw2010::SCARepresentingOthers,
                         &TPublicLaw2010::SCAConsideredGuidance, &TPublicLaw2010::SCALinkedCases})
            EXPECT_EQ((A.*Get)(), WithSCA && (B.*Get)());
    }
    static void ExpectSamePrivate(const TPrivateLaw2010& A, const TPrivateLaw2010& B)
    {
        ExpectSameBase(A, B);
        EXPECT_EQ(A.Enforcement(), B.Enforcement());
        EXPECT_EQ(A.PaymentOnAccount(), B.PaymentOnAccount());
        EXPECT_EQ(A.SettlementFee(), B.SettlementFee());
        EXPECT_EQ(A.Level3(), B.Level3());
        EXPECT_EQ(A.Region(), B.Region());
        EXPECT_EQ(A.Level4(), B.Level4());
        EXPECT_EQ(A.WorkAtAllLevelsReasons(), B.WorkAtAllLevelsReasons());
    }

    TTestKarvell App;
};

TEST_F(Claim1Settings, StartWithTheirInitialValuesAndTheBillsVatRate)
{
    TPublicLaw2010 Public;
    EXPECT_EQ(Public.VatRate(), Currency::FromPounds(20)); // outside a bill
    EXPECT_EQ(Public.Percentage(), Currency::FromPounds(100));
    EXPECT_EQ(Public.ThresholdMultiplier(), Currency::FromPounds(3));
    EXPECT_EQ(Public.ClaimForCounselPaid(), cbUnknown);
    EXPECT_EQ(Public.FixedFeePresets(), ffp2010);
    EXPECT_TRUE(Public.SolicitorFirstActing());
    EXPECT_EQ(Public.Finished(), ccfNone);

    TPrivateLaw2010 Private(pltFinance);
    EXPECT_EQ(Private.PrivateLawType(), pltFinance);
    EXPECT_EQ(Private.Level3(), cbUnknown);
    EXPECT_EQ(Private.Region(), cprrNone);

    TBill Bill;
    Bill.VAT()->SetEnabled(true);
    Bill.VAT()->SetAmount(Currency::FromRaw(175000));
    TPrivateLaw2010 InBill(pltChildren, Bill.CaseDetails());
    EXPECT_EQ(InBill.VatRate(), Currency::FromRaw(175000));

    // Clear resets every answer but keeps the private-law type and reasons.
    FillPrivate(Private);
    Private.Clear();
    EXPECT_EQ(Private.FixedFee(), Currency());
    EXPECT_EQ(Private.Level3(), cbUnknown);
    EXPECT_FALSE(Private.PaymentOnAccount());
    EXPECT_EQ(Private.PrivateLawType(), pltFinance);
    EXPECT_EQ(Private.WorkAtAllLevelsReasons(), QStringLiteral("Reasons\r\ngiven"));
}

TEST_F(Claim1Settings, TheFixedFeeClaimedAndItsVat)
{
    const struct
    {
        const char* Name;
        int64_t FeePence;
        int64_t PercentRaw;
        bool Half;
        int64_t ClaimedPence;
        int64_t VatPence;
    } Cases[] = {
        {"the whole fee", 100000, 1000000, false, 100000, 20000},
        {"half the fee on a change of solicitor", 100000, 1000000, true, 50000, 10000},
        {"a third of the fee, in pence", 20000, 333333, false, 6667, 1333},
        {"the third in pence, then halved", 30000, 333333, true, 5000, 1000},
    };
    for (const auto& C : Cases) {
        TPublicLaw2010 S;
        S.SetFixedFee(Currency::FromPence(C.FeePence));
        S.SetPercentage(Currency::FromRaw(C.PercentRaw));
        S.SetChangeOfSolicitorHalfFee(C.Half);
        EXPECT_EQ(S.FixedFeeClaimed(), Currency::FromPence(C.ClaimedPence)) << C.Name;
        EXPECT_EQ(S.FIxedFeeVatClaimed(), Currency::FromPence(C.VatPence)) << C.Name;
    }
}

TEST_F(Claim1Settings, PrivateLawStoresWhatItsSchemeKnows)
{
    TPrivateLaw2010 Private(pltChildren);
    Private.SetFixedFeePresets(ffp2014);
    EXPECT_EQ(Private.FixedFeePresets(), ffp2011);
    Private.SetNoOfClientsRetained(clrTwoOrMore);
    EXPECT_EQ(Private.NoOfClientsRetained(), clrOne);
    Private.SetNoOfClientsAtStart(ccsOne);
    EXPECT_EQ(Private.NoOfClientsRetained(), clrNone); // the one client is the one retained

    TPublicLaw2010 Public;
    Public.SetFixedFeePresets(ffp2014);
    Public.SetNoOfClientsRetained(clrTwoOrMore);
    EXPECT_EQ(Public.FixedFeePresets(), ffp2014);
    EXPECT_EQ(Public.NoOfClientsRetained(), clrTwoOrMore);
}

TEST_F(Claim1Settings, AssignAndMerge)
{
    TPrivateLaw2010 Source(pltChildren);
    FillPrivate(Source);
    TPrivateLaw2010 Copy(pltDomesticAbuse);
    Copy.SetWorkAtAllLevelsReasons(QStringLiteral("own"));
    Copy.Assign(&Source);
    EXPECT_EQ(Copy.FixedFee(), Source.FixedFee());
    EXPECT_EQ(Copy.Level3(), cbYes);
    EXPECT_EQ(Copy.Region(), cprrNonLondon);
    EXPECT_EQ(Copy.PrivateLawType(), pltDomesticAbuse);
    EXPECT_EQ(Copy.WorkAtAllLevelsReasons(), QStringLiteral("own"));

    // A public-law source gives a private-law object its base fields only
    // when the classes match: here nothing.
    TPublicLaw2010 Public;
    FillPublic(Public);
    TPrivateLaw2010 Untouched(pltChildren);
    Untouched.Assign(&Public);
    EXPECT_EQ(Untouched.FixedFee(), Currency());

    TPrivateLaw2010 Own(pltChildren);
    Own.SetLevel4(cbNo);
    Own.SetFixedFee(Currency::FromPounds(10));
    TPrivateLaw2010 Other(pltChildren);
    Other.SetEnforcement(cbYes);
    Other.SetLevel4(cbYes);
    Other.SetFixedFee(Currency::FromPounds(99));
    Other.SetPaymentOnAccount(true);
    Other.SetFinished(ccfHigh);
    Own.Merge(&Other);
    EXPECT_EQ(Own.Enforcement(), cbYes);
    EXPECT_EQ(Own.Level4(), cbNo);
    EXPECT_EQ(Own.FixedFee(), Currency::FromPounds(10)); // the fee is never merged
    EXPECT_TRUE(Own.PaymentOnAccount());
    EXPECT_EQ(Own.Finished(), ccfHigh);

    TPublicLaw2010 OwnPublic;
    TPublicLaw2010 OtherPublic;
    OtherPublic.SetSolicitorFirstActing(false);
    OtherPublic.SetRegion(purNorth);
    OtherPublic.SetSCA(true);
    OwnPublic.SetClient(pucChild);
    OtherPublic.SetClient(pucParent);
    OwnPublic.Merge(&OtherPublic);
    EXPECT_FALSE(OwnPublic.SolicitorFirstActing());
    EXPECT_EQ(OwnPublic.Region(), purNorth);
    EXPECT_EQ(OwnPublic.Client(), pucChild);
    EXPECT_TRUE(OwnPublic.SCA());
}

TEST_F(Claim1Settings, BodyAndXmlKeepEveryValueWithTheSpecialChildrenActGate)
{
    TPublicLaw2010 Public;
    FillPublic(Public);
    TPrivateLaw2010 Private(pltFinance);
    FillPrivate(Private);

    for (const int Version : {224, 225, kr::CurrentDataVersion}) {
        SCOPED_TRACE(Version);
        const bool WithSCA = Version > 224;
        const QByteArray PublicBody = WriteBody(Public, Version);
        TPublicLaw2010 PublicRead;
        ReadBody(PublicRead, PublicBody, Version);
        ExpectSamePublic(PublicRead, Public, WithSCA);

        TPrivateLaw2010 PrivateRead(pltFinance);
        ReadBody(PrivateRead, WriteBody(Private, Version), Version);
        ExpectSamePrivate(PrivateRead, Private);

        TXmlDocument Document;
        TXmlNode Root = Document.CreateRoot("Settings");
        WriteXml(Public, Root, Version);
        EXPECT_EQ(bool(Root.FindChild("SCALinkedCases")), WithSCA);
        EXPECT_EQ(Root.FindChild("Region").Text(), QStringLiteral("4"));
        EXPECT_EQ(Root.FindChild("VatRate").Text(), QStringLiteral("17.5"));
        TPublicLaw2010 PublicFromXml;
        ReadXml(PublicFromXml, Root, Version);
        ExpectSamePublic(PublicFromXml, Public, WithSCA);
    }
    // The four answers take four bytes of the body from version 225 on.
    EXPECT_EQ(WriteBody(Public, 225).size(), WriteBody(Public, 224).size() + 4);

    // Enumerations are always written; flags and money only when set.
    TPrivateLaw2010 Blank(pltChildren);
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Settings");
    WriteXml(Blank, Root);
    EXPECT_EQ(Root.FindChild("Level3").Text(), QStringLiteral("2"));
    EXPECT_EQ(Root.FindChild("Finished").Text(), QStringLiteral("0"));
    EXPECT_FALSE(Root.FindChild("FixedFee"));
    EXPECT_FALSE(Root.FindChild("PaymentOnAccount"));
}

TEST_F(Claim1Settings, TheTaggedFormReadsWhatEachVersionHolds)
{
    for (const int Version : {76, 77, 84, 85, 152, 167, 179, 184}) {
        SCOPED_TRACE(Version);
        kr::ByteStream PublicBytes;
        TagSettings(PublicBytes, Version, false);
        TPublicLaw2010 Public;
        ReadTagged(Public, PublicBytes, Version);
        EXPECT_EQ(Public.krID(), 501u);
        if (Version < 77) {
            EXPECT_EQ(Public.FixedFee(), Currency());
            EXPECT_EQ(Public.Acting(), puaNone);
            continue;
        }
        EXPECT_EQ(Public.FixedFee(), Currency::FromPounds(1000));
        EXPECT_EQ(Public.Percentage(), Currency::FromPounds(75));
        EXPECT_TRUE(Public.OtherProvidersActed());
        EXPECT_EQ(Public.Finished(), ccfCounty);
        EXPECT_EQ(Public.ClaimForCounselPaid(), Version >= 80 ? cbNo : cbUnknown);
        EXPECT_EQ(Public.ThresholdFee(), Currency::FromPounds(Version >= 85 ? 1500 : 1000));
        EXPECT_EQ(Public.NoOfClientsRetained(), Version >= 152 ? clrTwoOrMore : clrUnknown);
        EXPECT_EQ(Public.FixedFeePresets(), Version >= 167 ? ffp2011 : ffp2010);
        EXPECT_EQ(Public.Region(), purSouth);
        EXPECT_EQ(Public.SolicitorFirstActing(), Version < 152);
        EXPECT_EQ(Public.FamilyRates(), Version >= 179);

        kr::ByteStream PrivateBytes;
        TagSettings(PrivateBytes, Version, true);
        TPrivateLaw2010 Private(pltChildren);
        ReadTagged(Private, PrivateBytes, Version);
        // Two or more retained is no private-law answer: one.
        EXPECT_EQ(Private.NoOfClientsRetained(), Version >= 152 ? clrOne : clrUnknown);
        EXPECT_EQ(Private.Region(), cprrLondon);
        EXPECT_EQ(Private.Level3(), cbYes);
        EXPECT_EQ(Private.Level4(), cbNo);
        EXPECT_EQ(Private.Enforcement(), cbYes);
        EXPECT_EQ(Private.SettlementFee(), cbNo);
        EXPECT_TRUE(Private.PaymentOnAccount());
        EXPECT_EQ(Private.WorkAtAllLevelsReasons(), Version >= 184 ? QStringLiteral("all levels") : QString());
    }
}

} // namespace

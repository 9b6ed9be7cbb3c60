// The 2010 fixed-fee settings: initial values, the private-law store rules,
// copying and merging, and the stored forms with their version gates.

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/kroptions.h"
#include "core/model/court.h"
#include "core/model/matter.h"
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

// Checks the public-law and private-law fee settings through their public setters and getters: fee
// and VAT arithmetic, answers the private-law class replaces, copying and merging, answer texts,
// and round trips through the body, XML and tagged forms. The Fill helpers load an object with
// values that differ from the initial ones, and the ExpectSame helpers compare a re-read object
// with its source, so a value lost in storage shows up as a difference. Registration runs in SetUp
// before each test body. Two tests reach beyond the settings object itself: one changes the
// application's rounding method and the other the current case file, and both put that state back
// at their end.
class Claim1Settings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterLegalAidClasses();
    }

    // Fills the fields both classes share. The threshold multiplier and the counsel-paid answer
    // are left alone. ExpectSameBase still compares counsel paid, which therefore stays at
    // cbUnknown on both sides, but it does not look at the multiplier.
    static void FillBase(TClaim12010Settings& S)
    {
        S.SetFixedFee(Currency::FromPence(123456));
        S.SetThresholdFee(Currency::FromPence(99900));
        S.SetChangeOfSolicitorHalfFee(true);
        S.SetFinished(ccfFPC);
        S.SetOtherProvidersActed(true);
        // Raw currency units are ten-thousandths, so 175000 is 17.5. It differs from the initial
        // 20, so a reader that skipped the rate would be noticed.
        S.SetVatRate(Currency::FromRaw(175000));
        S.SetPercentage(Currency::FromPounds(50));
        S.SetFixedFeePresets(ffp2011);
        // Two clients at the start let a private-law object keep clrOne on the next line. With
        // ccsOne it would report none retained.
        S.SetNoOfClientsAtStart(ccsTwo);
        S.SetNoOfClientsRetained(clrOne);
    }
    static void FillPublic(TPublicLaw2010& S)
    {
        FillBase(S);
        S.SetActing(puaMulti);
        S.SetRegion(purWales);
        S.SetClient(pucJoined);
        // This flag starts as true, so false is the value that proves it was stored.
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
        // The carriage return and line feed inside the text check that a line break survives being
        // written to the body and read back.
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
    // A is the object read back and B the one written; the order matters because the special flags
    // are judged one way only. With WithSCA false, A must hold false for the four flags even
    // though B holds true.
    static void ExpectSamePublic(const TPublicLaw2010& A, const TPublicLaw2010& B, bool WithSCA)
    {
        ExpectSameBase(A, B);
        EXPECT_EQ(A.Acting(), B.Acting());
        EXPECT_EQ(A.Region(), B.Region());
        EXPECT_EQ(A.Client(), B.Client());
        EXPECT_EQ(A.SolicitorFirstActing(), B.SolicitorFirstActing());
        EXPECT_EQ(A.FamilyRates(), B.FamilyRates());
        // The loop goes through pointers to the four getters, so a further flag behind the same
        // gate needs only its getter added here.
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

    // GoogleTest builds a new fixture object for each test, and members are constructed before
    // SetUp runs, so the application object exists by the time the classes are registered.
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
    // The bill's VAT is enabled and set before the settings are built on its case details. The
    // object then reports 17.5, where one built without case details reports 20.
    TPrivateLaw2010 InBill(pltChildren, Bill.CaseDetails());
    EXPECT_EQ(InBill.VatRate(), Currency::FromRaw(175000));

    // Clear resets every answer but keeps the private-law type and reasons.
    FillPrivate(Private);
    // The fill just before gives Clear something to remove: Level3 goes from cbYes back to
    // cbUnknown and payment on account from true to false.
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
        // A percentage in ten-thousandths: 1000000 is 100%, and 333333 is 33.3333%. In the last
        // row 300.00 at that rate is 99.9999, or 100.00 in pence, and half of it is 50.00.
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

// The private-law class replaces answers its scheme lacks with the nearest one it has, while the
// public-law class keeps the same inputs as given. Code that sets a value on a private-law object
// therefore can't rely on reading the same value back.
TEST_F(Claim1Settings, PrivateLawStoresWhatItsSchemeKnows)
{
    TPrivateLaw2010 Private(pltChildren);
    Private.SetFixedFeePresets(ffp2014);
    EXPECT_EQ(Private.FixedFeePresets(), ffp2011);
    Private.SetNoOfClientsRetained(clrTwoOrMore);
    EXPECT_EQ(Private.NoOfClientsRetained(), clrOne);
    // Changing the number at the start also alters the retained answer given earlier: it was
    // clrOne and becomes clrNone without another call to its setter.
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
    // Assign copies the fee and the answers but leaves the target's private-law type and its
    // reasons text, the same two things Clear keeps. The target is given a different type and its
    // own text beforehand so that an overwrite would show.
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
    // The source is fully filled, so a fee of zero afterwards shows that nothing was copied across
    // the two classes, not even a field they share.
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
    // Merge fills gaps and does not overwrite answers. Enforcement was unknown and takes cbYes,
    // and Finished was ccfNone and takes ccfHigh, but Level4 keeps cbNo, because a no is an answer
    // and not a gap. The payment flag turns true when the other side has it set.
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
    // The first-acting flag merges the opposite way to the other flags: it starts as true, so a
    // false on the other side is the given answer and wins. Region was empty and is taken over,
    // while the client already recorded as pucChild stays.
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

    // 224 and 225 lie on either side of the gate for the four special flags, and the current
    // version checks that today's form still holds them. The same version must go to the writer
    // and the reader, since it decides which fields are in the stream.
    for (const int Version : {224, 225, kr::CurrentDataVersion}) {
        SCOPED_TRACE(Version);
        const bool WithSCA = Version > 224;
        const QByteArray PublicBody = WriteBody(Public, Version);
        TPublicLaw2010 PublicRead;
        ReadBody(PublicRead, PublicBody, Version);
        ExpectSamePublic(PublicRead, Public, WithSCA);

        // The type is passed to the constructor here, and ExpectSamePrivate does not compare it,
        // so this round trip says nothing about whether the type is stored.
        TPrivateLaw2010 PrivateRead(pltFinance);
        ReadBody(PrivateRead, WriteBody(Private, Version), Version);
        ExpectSamePrivate(PrivateRead, Private);

        TXmlDocument Document;
        TXmlNode Root = Document.CreateRoot("Settings");
        WriteXml(Public, Root, Version);
        EXPECT_EQ(bool(Root.FindChild("SCALinkedCases")), WithSCA);
        // XML holds an enumeration as its number, so purWales appears as 4. Renumbering the
        // enumerators would change the meaning of stored files.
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
    // An unanswered yes-or-no question is stored as 2, the number of cbUnknown, whereas an unset
    // Finished is 0. Zero therefore can't be taken as blank for every key.
    EXPECT_EQ(Root.FindChild("Level3").Text(), QStringLiteral("2"));
    EXPECT_EQ(Root.FindChild("Finished").Text(), QStringLiteral("0"));
    EXPECT_FALSE(Root.FindChild("FixedFee"));
    EXPECT_FALSE(Root.FindChild("PaymentOnAccount"));
}

// Fields joined the tagged form at different versions, and the list includes versions on both
// sides of several of these steps. A field absent at a version must keep its initial value, and
// reading it anyway would shift whatever follows in the stream.
TEST_F(Claim1Settings, TheTaggedFormReadsWhatEachVersionHolds)
{
    for (const int Version : {76, 77, 84, 85, 152, 167, 179, 184}) {
        SCOPED_TRACE(Version);
        kr::ByteStream PublicBytes;
        TagSettings(PublicBytes, Version, false);
        TPublicLaw2010 Public;
        ReadTagged(Public, PublicBytes, Version);
        EXPECT_EQ(Public.krID(), 501u);
        // Before version 77 only the ID is expected to arrive; the fee and answers stay initial.
        // The continue also skips the private-law half for that version.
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
        // Before version 85 the expected threshold fee is 1000, the same amount as the fixed fee;
        // from 85 on it has its own value of 1500.
        EXPECT_EQ(Public.ThresholdFee(), Currency::FromPounds(Version >= 85 ? 1500 : 1000));
        EXPECT_EQ(Public.NoOfClientsRetained(), Version >= 152 ? clrTwoOrMore : clrUnknown);
        EXPECT_EQ(Public.FixedFeePresets(), Version >= 167 ? ffp2011 : ffp2010);
        EXPECT_EQ(Public.Region(), purSouth);
        // The flag starts as true and the stream holds false from version 152 on, so the older
        // versions are the ones that expect true.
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

namespace {

TEST_F(Claim1Settings, TheFixedFeeAppliesUpToTheMultipleOfTheThreshold)
{
    const struct
    {
        const char* Name;
        // The multiplier in ten-thousandths: 30000 is three times and 20000 twice, so a threshold
        // of 1,234.56 gives a limit of 2,469.12.
        int64_t MultiplierRaw;
        int64_t ThresholdPence;
        int64_t CorePence;
        bool Applies;
    } Cases[] = {
        {"no multiplier", 0, 100000, 0, false},
        {"a negative multiplier", -30000, 100000, 0, false},
        {"below the threshold", 30000, 100000, 299999, true},
        {"exactly three times the threshold", 30000, 100000, 300000, true},
        {"a penny above it", 30000, 100000, 300001, false},
        {"care: twice the threshold", 20000, 123456, 246912, true},
        {"care: a penny above twice", 20000, 123456, 246913, false},
    };
    for (const auto& C : Cases) {
        TPublicLaw2010 S;
        S.SetThresholdMultiplier(Currency::FromRaw(C.MultiplierRaw));
        S.SetThresholdFee(Currency::FromPence(C.ThresholdPence));
        EXPECT_EQ(S.FixedFeeApplies(Currency::FromPence(C.CorePence)), C.Applies) << C.Name;
    }
}

// Ties show the difference between the methods. Half of 100.01 is 50.005, which common rounding
// takes to 50.01 and bankers rounding to the even penny, 50.00. Five pence at 50% is 2.5p, claimed
// as 3p or 2p; 20% VAT on these is 0.6p or 0.4p, so the VAT becomes 1p or nothing.
TEST_F(Claim1Settings, TheHalfFeeIsRoundedByTheUsersMethod)
{
    const struct
    {
        const char* Name;
        uint8_t Method;
        int64_t FeePence;
        int64_t PercentRaw;
        bool Half;
        int64_t ClaimedPence;
        int64_t VatPence;
    } Cases[] = {
        {"100.01 halved, common", rmCommon, 10001, 1000000, true, 5001, 1000},
        {"100.01 halved, bankers", rmBankers, 10001, 1000000, true, 5000, 1000},
        {"2,000.00 at 50%", rmCommon, 200000, 500000, false, 100000, 20000},
        {"2,000.00 at 50%, halved", rmCommon, 200000, 500000, true, 50000, 10000},
        {"0.05 at 50%: a tie of pence, common", rmCommon, 5, 500000, false, 3, 1},
        {"0.05 at 50%: a tie of pence, bankers", rmBankers, 5, 500000, false, 2, 0},
    };
    for (const auto& C : Cases) {
        // The settings object is not handed the method; it takes it from the application's
        // options, so it has to be set before the fees are asked for.
        App.Options().SetRoundingMethod(C.Method);
        TPrivateLaw2010 S(pltChildren);
        S.SetFixedFee(Currency::FromPence(C.FeePence));
        S.SetPercentage(Currency::FromRaw(C.PercentRaw));
        S.SetChangeOfSolicitorHalfFee(C.Half);
        EXPECT_EQ(S.FixedFeeClaimed(), Currency::FromPence(C.ClaimedPence)) << C.Name;
        EXPECT_EQ(S.FIxedFeeVatClaimed(), Currency::FromPence(C.VatPence)) << C.Name;
    }
    App.Options().SetRoundingMethod(rmCommon);
    TPublicLaw2010 S;
    EXPECT_FALSE(S.HasFixedFeeRecorded());
    // One raw unit is a hundredth of a penny, yet it counts as a recorded fee: the check looks at
    // the exact amount and not at the amount in pence.
    S.SetFixedFee(Currency::FromRaw(1));
    EXPECT_TRUE(S.HasFixedFeeRecorded());
}

// The two classes word the same answers differently: two clients at the start read 2+ in public
// law but 2 in private law. The base class has no wording of its own and returns an empty text.
TEST_F(Claim1Settings, TheTextsOfTheAnswers)
{
    TPublicLaw2010 Public;
    TPrivateLaw2010 Private(pltFinance);
    TClaim12010Settings Base;
    const struct
    {
        TCCMSClientsAtStart Start;
        TCCMSClientsRetained Retained;
        const char* PublicStart;
        const char* PublicRetained;
        const char* PrivateStart;
        const char* PrivateRetained;
    } Clients[] = {
        {ccsUnknown, clrUnknown, "", "", "", ""},
        {ccsOne, clrOne, "1", "1", "1", "0"}, // the one client is the one retained: none
        {ccsTwo, clrOne, "2+", "1", "2", "1"},
        {ccsTwo, clrNone, "2+", "0", "2", "0"},
        {ccsTwo, clrTwoOrMore, "2+", "2+", "2", "1"}, // private law stores one
    };
    for (const auto& C : Clients) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(int(C.Start)).arg(int(C.Retained)).toStdString());
        for (TClaim12010Settings* S : {static_cast<TClaim12010Settings*>(&Public),
                                       static_cast<TClaim12010Settings*>(&Private), &Base}) {
            // The same three objects serve all the rows, so the start is set first to have the
            // retained number judged against this row's start and not the previous one. The calls
            // go through a base pointer, and the private-law rules still take effect.
            S->SetNoOfClientsAtStart(C.Start);
            S->SetNoOfClientsRetained(C.Retained);
        }
        EXPECT_EQ(Public.NoofClientsAtStartStr(), QString::fromLatin1(C.PublicStart));
        EXPECT_EQ(Public.NoofClientsAtRetainedStr(), QString::fromLatin1(C.PublicRetained));
        EXPECT_EQ(Private.NoofClientsAtStartStr(), QString::fromLatin1(C.PrivateStart));
        EXPECT_EQ(Private.NoofClientsAtRetainedStr(), QString::fromLatin1(C.PrivateRetained));
        EXPECT_EQ(Base.NoofClientsAtStartStr(), QString());
        EXPECT_EQ(Base.NoofClientsAtRetainedStr(), QString());
    }
    // The last row asked for clrTwoOrMore, so this confirms that the stored answer itself is one
    // and not only its text.
    EXPECT_EQ(Private.NoOfClientsRetained(), clrOne);

    const std::pair<TClaim1PublicLawRegion, const char*> Regions[] = {
        {purNone, ""}, {purMidlands, "Midlands"}, {purNorth, "North"}, {purSouth, "South"}, {purWales, "Wales"}};
    for (const auto& [Region, Text] : Regions) {
        Public.SetRegion(Region);
        EXPECT_EQ(Public.RegionStr(), QString::fromLatin1(Text));
    }
    const std::pair<TClaim1PublicLawClient, const char*> ClientTexts[] = {
        {pucNone, ""}, {pucChild, "Child"}, {pucParent, "Parent"}, {pucJoined, "Joined Party"}};
    for (const auto& [Client, Text] : ClientTexts) {
        Public.SetClient(Client);
        EXPECT_EQ(Public.ClientStr(), QString::fromLatin1(Text));
    }
    EXPECT_EQ(Public.CCMSActivity(), QStringLiteral("Solicitors Fixed Fee"));
    EXPECT_EQ(Base.CCMSActivity(), QString());
}

// With Level 3 answered yes, a settlement fee decides the name and hides Level 4 and enforcement;
// without it, those two are appended when yes. Without Level 3 a settlement answer is ignored.
// Domestic abuse then counts Level 4 and enforcement as Level 4 fees, so both give 2 x Level 4 and
// either alone gives Level 4. Unknown acts as no.
TEST_F(Claim1Settings, ThePrivateLawActivityByItsAnswers)
{
    constexpr TClaim1Bool Y = cbYes, N = cbNo, U = cbUnknown;
    const struct
    {
        TClaim1Bool Level3, Settlement, Level4, Enforcement;
        const char* Children;
        const char* DomesticAbuse;
    } Cases[] = {
        {Y, Y, Y, Y, "Level 3 & Settlement Fixed Fee", "Level 3 & Settlement Fixed Fee"},
        {Y, N, Y, Y, "Level 3 & Level 4 & Enforcement Fixed Fee", "Level 3 & Level 4 & Enforcement Fixed Fee"},
        {Y, U, Y, N, "Level 3 & Level 4 Fixed Fee", "Level 3 & Level 4 Fixed Fee"},
        {Y, N, N, Y, "Level 3 & Enforcement Fixed Fee", "Level 3 & Enforcement Fixed Fee"},
        {Y, N, U, U, "Level 3 Fixed Fee", "Level 3 Fixed Fee"},
        {N, Y, Y, Y, "Level 4 & Enforcement Fixed Fee", "2 x Level 4 Fixed Fee"},
        {U, N, Y, N, "Level 4 Fixed Fee", "Level 4 Fixed Fee"},
        {N, N, N, Y, "Enforcement Fixed Fee", "Level 4 Fixed Fee"},
        {U, Y, U, U, "", ""},
    };
    for (const auto& C : Cases) {
        for (const auto& [Type, Expected] : {std::pair{pltChildren, C.Children},
                                             std::pair{pltDomesticAbuse, C.DomesticAbuse}}) {
            TPrivateLaw2010 S(Type);
            S.SetLevel3(C.Level3);
            S.SetSettlementFee(C.Settlement);
            S.SetLevel4(C.Level4);
            S.SetEnforcement(C.Enforcement);
            EXPECT_EQ(S.CCMSActivity(), QString::fromLatin1(Expected)) << Expected;
        }
    }
}

// The same stored answer is named by judge or by court depending on the court type: ccfCounty is a
// circuit, district or costs judge for the family court, but the county court when the type is
// ctHighCourt. An undefined type names ccfHigh by its judge.
TEST_F(Claim1Settings, TheCourtFinishedInIsNamedByTheBillsCourtType)
{
    Current->NewFile();
    TCourt* Court = Current->Bill()->CaseDetails()->Matter()->Court();
    const struct
    {
        TCourtType Type;
        TClaim1CourtFinished Finished;
        const char* Text;
    } Cases[] = {
        {ctUndefined, ccfNone, ""},
        {ctUndefined, ccfHigh, "High court judge"},
        {ctFamilyCourt, ccfCounty, "Circuit judge/District judge/Costs judge"},
        {ctFamilyCourt, ccfFPC, "Other judge"},
        {ctHighCourt, ccfHigh, "High court"},
        {ctHighCourt, ccfCounty, "County court"},
        {ctHighCourt, ccfFPC, "Magistrates court"},
        {ctHighCourt, ccfNone, ""},
    };
    for (const auto& C : Cases) {
        Court->SetCourtType(C.Type);
        // No case details are passed in, so the text follows the court of the current file's bill,
        // which was changed just above.
        TPublicLaw2010 S;
        S.SetFinished(C.Finished);
        EXPECT_EQ(S.FinishedStr(), QString::fromLatin1(C.Text)) << C.Text;
    }
    // Clears the current file so that later tests don't start with this bill and its court type.
    Current->SetMyFile(nullptr);
}

// A stored number beyond its enumeration falls back to the initial value and not to the nearest
// valid one: presets of 9 become ffp2010. The tagged stream is built by hand, so its calls must
// follow the reader's field order exactly.
TEST_F(Claim1Settings, AnswersOutsideTheirTypesReadAsUnknown)
{
    // Tagged form: every answer 9, beyond each type.
    kr::ByteStream Bytes;
    TagAssessmentHead(Bytes, 5);
    TagBool(Bytes, false);
    TagMoney(Bytes, Currency());
    TagMoney(Bytes, Currency());
    TagMoney(Bytes, Currency());
    TagBool(Bytes, false);
    TagBool(Bytes, false);
    TagInt(Bytes, 9);  // finished
    TagInt(Bytes, 9);  // counsel paid
    TagBool(Bytes, false); // the dropped pair
    TagMoney(Bytes, Currency());
    TagMoney(Bytes, Currency()); // threshold fee
    TagInt(Bytes, 9); // clients at start
    TagInt(Bytes, 9); // retained
    TagInt(Bytes, 9); // presets
    // Five numbers cover the region, the two levels, enforcement and settlement. At 300 to 304
    // they are also too large for a single byte.
    for (int I = 0; I < 5; ++I)
        TagInt(Bytes, 300 + I); // region, levels, enforcement, settlement
    TagBool(Bytes, false);
    TPrivateLaw2010 Private(pltChildren);
    // Version 170 is late enough for the client counts and presets to be in the stream, but
    // earlier than 184, so no reasons text follows.
    ReadTagged(Private, Bytes, 170);
    EXPECT_EQ(Private.Finished(), ccfNone);
    EXPECT_EQ(Private.ClaimForCounselPaid(), cbUnknown);
    EXPECT_EQ(Private.NoOfClientsAtStart(), ccsUnknown);
    EXPECT_EQ(Private.NoOfClientsRetained(), clrUnknown);
    EXPECT_EQ(Private.FixedFeePresets(), ffp2010);
    EXPECT_EQ(Private.Region(), cprrNone);
    EXPECT_EQ(Private.Level3(), cbUnknown);
    EXPECT_EQ(Private.SettlementFee(), cbUnknown);
    EXPECT_EQ(Private.FinishedStr(), QString());

    // XML: the same for every enumeration key.
    TPublicLaw2010 Public;
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Settings");
    WriteXml(Public, Root);
    for (const char* Key : {"Finished", "ClaimForCounselPaid", "NoOfClientsAtStart", "NoOfClientsRetained",
                            "FixedFeePresets", "Acting", "Region", "Client"}) {
        TXmlNode Child = Root.FindChild(Key);
        // A key the writer left out is added, so the bad number reaches the reader under each
        // listed name.
        if (!Child)
            Child = Root.AppendChild(Key);
        Child.SetText(QStringLiteral("200"));
    }
    TPublicLaw2010 Read;
    ReadXml(Read, Root);
    EXPECT_EQ(Read.Finished(), ccfNone);
    EXPECT_EQ(Read.NoOfClientsRetained(), clrUnknown);
    EXPECT_EQ(Read.FixedFeePresets(), ffp2010);
    EXPECT_EQ(Read.Acting(), puaNone);
    EXPECT_EQ(Read.RegionStr(), QString());
    EXPECT_EQ(Read.ClientStr(), QString());
}

} // namespace

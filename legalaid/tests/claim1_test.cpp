// The legal-aid claim's stored forms: its initial answers, the binary body
// and XML with their version gates, the older tagged form of every era, the
// upgrade of stored totals into assessed-costs lines, copying and merging.

#include "core/bill/bill.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/framework/krlist.h"
#include "core/model/casedetails.h"
#include "core/model/krdate.h"
#include "core/model/modelclasses.h"
#include "export/options/claim1exportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1ass.h"
#include "legalaid/claim1settings.h"
#include "legalaid/legalaidclasses.h"
#include "legalaid/tests/legalaidtesting.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

using namespace kr::test;

// Every stored field set to a value of its own.
void FillClaim(TClaim1& C)
{
    // Form type 1 is cftClaim1A, not the cftClaim1 of a new claim, so the tests can tell a form
    // type that was carried over from one that was kept.
    C.SetFormType(static_cast<TClaim1FormType>(1));
    C.SetPageNosSubmitted(QStringLiteral("PageNosSubmitted text"));
    C.SetClaimType(static_cast<TClaim1ClaimType>(1));
    C.SetCaseType(QStringLiteral("CaseType text"));
    // An answer of 1 is neither cbYes (0) nor cbUnknown (2), the two values a new claim starts
    // with, so a lost answer is noticed.
    C.SetLegalhelp(static_cast<TClaim1Bool>(1));
    C.LegalHelpClaimDate()->SetDateStr(QStringLiteral("07/03/2021"));
    // The amounts differ from field to field, here 10.07 and 10.08 and below 20.55 upwards, so
    // that a reader that mixes up two slots changes the result.
    C.SetLegalHelpCosts(Currency::FromPence(1007));
    C.SetLegalhelpContribution(Currency::FromPence(1008));
    C.SetCostsOfAllSolicitors(static_cast<TClaim1Bool>(1));
    C.SetCostsOfAllSolicitorsReasons(QStringLiteral("CostsOfAllSolicitorsReasons text"));
    C.SetFurtherClaims(static_cast<TClaim1Bool>(1));
    C.SetExceptionalFunding(true);
    C.SetStageNo(QStringLiteral("StageNo text"));
    C.SetInitialAssessment(true);
    C.SetEvidenceGathering(true);
    C.SetCounselInstruction(true);
    C.SetFirstContact(true);
    C.FirstContactDate()->SetDateStr(QStringLiteral("19/03/2021"));
    C.SetIssueOfProceedings(true);
    C.IssueOfProceedingsDate()->SetDateStr(QStringLiteral("21/03/2021"));
    C.SetDirections(true);
    C.SetSetDown(true);
    C.SetAppeal(true);
    C.SetFirstHearing(true);
    C.FirstHearingDate()->SetDateStr(QStringLiteral("26/03/2021"));
    C.SetFinalHearing(true);
    C.FinalHearingDate()->SetDateStr(QStringLiteral("01/03/2021"));
    C.SetFinalWork(true);
    C.FinalWorkDate()->SetDateStr(QStringLiteral("03/03/2021"));
    C.SetSmallClaims(true);
    C.SetFastTrack(true);
    C.SetMultiTrack(true);
    C.SetNoTrack(true);
    C.SetOutcomeStage(static_cast<TClaim1OutcomeStage>(1));
    C.SetOutcomeHow(static_cast<TClaim1OutcomeHow>(1));
    C.SetOutcomeResult(static_cast<TClaim1OutcomeResult>(1));
    C.SetOutcomeADR(static_cast<TClaim1OutcomeADR>(1));
    C.SetOutcomeBenefits(static_cast<TClaim1OutcomeBenefits>(1));
    C.SetCostsAwarded(true);
    C.SetDamagesAwarded(true);
    C.SetPropertyAwarded(true);
    C.SetCostsAgainstClient(true);
    C.SetCostsAgainstCLS(true);
    C.SetWastedCosts(true);
    C.LateSubmissionDate()->SetDateStr(QStringLiteral("19/03/2021"));
    C.SetLateSubmissionReasons(QStringLiteral("LateSubmissionReasons text"));
    C.SetCounselFPC(QStringLiteral("CounselFPC text"));
    C.SetFGFCounselTold(static_cast<TClaim1Bool>(1));
    C.SetFGFCounselClaimsSubmitted(static_cast<TClaim1Bool>(1));
    C.SetFGFCaseEscaped(static_cast<TClaim1Bool>(1));
    // Stored whatever FGFCaseEscaped says; the getter is what hides it. The round trip therefore
    // compares written forms and does not rely on this getter.
    C.SetFGFEscapedLongHearing(true);
    C.SetFGFEscapedHighCostsCase(true);
    C.SetJointExperts(QStringLiteral("JointExperts text"));
    C.SetStoredTotal(TClaim1StoredTotal::AssCosts, Currency::FromPence(2055));
    C.SetStoredTotal(TClaim1StoredTotal::AssCostsVat, Currency::FromPence(2056));
    C.SetStoredTotal(TClaim1StoredTotal::AssDisbsVat, Currency::FromPence(2057));
    C.SetStoredTotal(TClaim1StoredTotal::AssNetProfit, Currency::FromPence(2058));
    C.SetStoredTotal(TClaim1StoredTotal::AssNetAdvocacy, Currency::FromPence(2059));
    C.SetStoredTotal(TClaim1StoredTotal::AssEnhVat, Currency::FromPence(2060));
    C.SetStoredTotal(TClaim1StoredTotal::AssNetDisbs, Currency::FromPence(2061));
    C.SetStoredTotal(TClaim1StoredTotal::AssProfitLessAdvVat, Currency::FromPence(2062));
    C.SetStoredTotal(TClaim1StoredTotal::AssCounselOld, Currency::FromPence(2063));
    C.SetStoredTotal(TClaim1StoredTotal::AssCounselOldVat, Currency::FromPence(2064));
    C.SetStoredTotal(TClaim1StoredTotal::AssProfitVat, Currency::FromPence(2065));
    C.SetStoredTotal(TClaim1StoredTotal::AssNetEnh, Currency::FromPence(2066));
    C.SetStoredTotal(TClaim1StoredTotal::AssNetProfitLessAdv, Currency::FromPence(2067));
    C.SetStoredTotal(TClaim1StoredTotal::AssAdvocacyVat, Currency::FromPence(2068));
    C.SetAssExpertAuto(true);
    C.SetAssDisbsAuto(true);
    C.SetPreCertCosts(QStringLiteral("PreCertCosts text"));
    C.SetDuringCertCostsLSC(QStringLiteral("DuringCertCostsLSC text"));
    C.SetDuringCertCostsMarket(QStringLiteral("DuringCertCostsMarket text"));
    C.SetTotalCostsAwarded(QStringLiteral("TotalCostsAwarded text"));
    // The integer answers get 0, 1 or 2, because -1 stands for an open answer and would look like
    // a value that was never read.
    C.SetLegalHelpCostsInc(1);
    C.SetLegalHelpCostsIncAmount(QStringLiteral("LegalHelpCostsIncAmount text"));
    C.SetInterest(QStringLiteral("Interest text"));
    C.SetInterestDate(QStringLiteral("InterestDate text"));
    C.SetInterestBreakdown(QStringLiteral("InterestBreakdown text"));
    C.SetAmountRecovered(QStringLiteral("AmountRecovered text"));
    C.SetOrderServiceDate(QStringLiteral("OrderServiceDate text"));
    C.SetAddressOfService(QStringLiteral("AddressOfService text"));
    C.SetLeaveRequired(0);
    C.SetMeansDetermination(1);
    C.SetMeansDeterminationAmount(QStringLiteral("MeansDeterminationAmount text"));
    C.SetOfferMade(0);
    C.SetOfferMadeDetails(QStringLiteral("OfferMadeDetails text"));
    C.SetAwardedValue(QStringLiteral("AwardedValue text"));
    C.SetAwardedRecovered(QStringLiteral("AwardedRecovered text"));
    C.SetDebtorTitle(QStringLiteral("DebtorTitle text"));
    C.SetDebtorInitials(QStringLiteral("DebtorInitials text"));
    C.SetDebtorSurname(QStringLiteral("DebtorSurname text"));
    C.SetDebtorFirstName(QStringLiteral("DebtorFirstName text"));
    C.SetDebtorDateOfBirth(QStringLiteral("DebtorDateOfBirth text"));
    C.SetDebtorNationalInsurance(QStringLiteral("DebtorNationalInsurance text"));
    C.SetDebtorAddress(QStringLiteral("DebtorAddress text"));
    C.SetDebtorTown(QStringLiteral("DebtorTown text"));
    C.SetDebtorCounty(QStringLiteral("DebtorCounty text"));
    C.SetDebtorPostCode(QStringLiteral("DebtorPostCode text"));
    C.SetDebtorPhoneNoHome(QStringLiteral("DebtorPhoneNoHome text"));
    C.SetDebtorPhoneNoWork(QStringLiteral("DebtorPhoneNoWork text"));
    C.SetDebtorMobileNo(QStringLiteral("DebtorMobileNo text"));
    C.SetDebtorFaxNo(QStringLiteral("DebtorFaxNo text"));
    C.SetDebtorEmailAddress(QStringLiteral("DebtorEmailAddress text"));
    C.SetDebtorSolicitor(QStringLiteral("DebtorSolicitor text"));
    C.SetDebtorEmployed(2);
    C.SetDebtorJob(QStringLiteral("DebtorJob text"));
    C.SetDebtorEmployer(QStringLiteral("DebtorEmployer text"));
    C.SetDebtorEmployerAddress(QStringLiteral("DebtorEmployerAddress text"));
    C.SetDebtorEmployerTown(QStringLiteral("DebtorEmployerTown text"));
    C.SetDebtorEmployerCounty(QStringLiteral("DebtorEmployerCounty text"));
    C.SetDebtorEmployerPostCode(QStringLiteral("DebtorEmployerPostCode text"));
    C.SetDebtorAssets(QStringLiteral("DebtorAssets text"));
    C.SetDebtorIncome(QStringLiteral("DebtorIncome text"));
    C.SetDebtorLA(2);
    C.SetDebtorCLSRef(QStringLiteral("DebtorCLSRef text"));
    C.SetDebtorFurtherInfo(QStringLiteral("DebtorFurtherInfo text"));
    C.SetFixedFeeCase(true);
    C.SetPanelMemberSFLA(true);
    C.SetPanelMemberChildrenAct(true);
    C.SetCertificationName(QStringLiteral("CertificationName text"));
    C.SetPanelMemberName2(QStringLiteral("PanelMemberName2 text"));
    C.SetPanelMemberName1(QStringLiteral("PanelMemberName1 text"));
    C.SetStoredTotal(TClaim1StoredTotal::AssNetExpert, Currency::FromPence(2132));
    C.SetStoredTotal(TClaim1StoredTotal::AssExpertVat, Currency::FromPence(2133));
    C.SetAssessedNatureOfProceedings(static_cast<TNatureOfProceedings>(1));
    C.LegalHelpSignedDate()->SetDateStr(QStringLiteral("02/03/2021"));
    // Far from the 400 that a new claim takes by default.
    C.SetScheduleRowHeight(2);
    C.SetAssCounselAuto(true);
    C.SetClientResponse(static_cast<TCCMSClientResponse>(1));
    C.DateClientApproval()->SetDateStr(QStringLiteral("06/03/2021"));
    C.SetProviderLocation(static_cast<TClaim1PrivateLawRegion>(1));
    C.SetBillForPreHCC(true);
    C.SetBillForPreHCCFF(true);
    C.SetBillSentToClient(true);
    C.SetCCMSBilLType(static_cast<TCCMSBillType>(1));
    C.DateOfCourtAssessment()->SetDateStr(QStringLiteral("12/03/2021"));
    C.SetBillRefAppeal(QStringLiteral("BillRefAppeal text"));
    C.SetClaimRef(QStringLiteral("ClaimRef text"));
    C.SetSDAttendances(static_cast<TSDAttendances>(1));
    C.SetSDPricingSummary(true);
    C.SetSDColour(true);
    C.SetSDPricing(true);
    C.SetSDExtraInfo(static_cast<TSDExtraInfo>(1));
    C.SetSDDisbursements(static_cast<TSDDisbursements>(1));
    C.SetMOJStandardsJustification(QStringLiteral("MOJStandardsJustification text"));
    C.SetMOJStandards(static_cast<TClaim1Bool>(1));
    C.SetRoutineFE(QStringLiteral("RoutineFE text"));
    C.RoutineDate()->SetDateStr(QStringLiteral("24/03/2021"));
    C.SetSDGeneralInfo(true);
    C.SetSpecialEscape(true);
    C.SetOmitFixedFee(true);
    C.SetOmitFixedFeeAttributes(true);
    // Four of the claim's settings objects get one value each, in a different field, so that a
    // block read into the wrong object shows.
    C.Care2010Settings()->SetFixedFee(Currency::FromPounds(700));
    C.Care2007Settings()->SetRegion(purWales);
    C.Children2010Settings()->SetLevel3(cbYes);
    C.DomesticAbuse2010Settings()->SetWorkAtAllLevelsReasons(QStringLiteral("abuse reasons"));
    // Two lines, for profit and costs of assessment, unrelated to the stored totals above. The
    // type goes into the amount: awtCofA is 3, so its line is 103.00 net.
    for (const TClaim1AssWorkType Type : {awtProfit, awtCofA}) {
        // Add is given no item and returns the one it made, which stays in the claim's list; the
        // list holds TClaim1Ass items, so the static cast fits.
        auto* Line = static_cast<TClaim1Ass*>(C.AssItems()->Add(nullptr, -1));
        Line->SetWorkType(Type);
        Line->SetNet(Currency::FromPounds(100 + int(Type)));
        Line->SetVat(Currency::FromPounds(20));
    }
}

// Turns a claim into XML bytes so that two claims can be compared whole, including fields no test
// reads through a getter. Without a version it writes the current form.
QByteArray XmlOf(TClaim1& C, int Version = kr::CurrentDataVersion)
{
    TXmlDocument Document;
    WriteXml(C, Document.CreateRoot("Claim1"), Version);
    return Document.SaveToBytes();
}

// Gives each test a fresh application and scripted prompt, and registers the classes before the
// test makes or reads a claim.
class Claim1 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // SetUp runs for every test, so these registrations are repeated when tests share a
        // process and must bear being called again.
        RegisterModelClasses();
        RegisterCaseFileClasses();
        RegisterLegalAidClasses();
    }
    TTestKarvell App;
    // Takes the messages the program would show, so a test can compare them without a dialog.
    TScriptedPrompt Prompt;
};

TEST_F(Claim1, StartsAsAnAuthorityClaimWithEveryAnswerOpen)
{
    TClaim1 C;
    EXPECT_EQ(C.FormType(), cftClaim1);
    EXPECT_EQ(C.ClaimType(), cctLSC);
    // The exception among the yes/no answers: it starts at yes, while the ones in the loop below
    // start at unknown.
    EXPECT_EQ(C.FGFCounselTold(), cbYes);
    for (TClaim1Bool Answer : {C.Legalhelp(), C.CostsOfAllSolicitors(), C.FurtherClaims(), C.FGFCaseEscaped(),
                               C.FGFCounselClaimsSubmitted(), C.MOJStandards()})
        EXPECT_EQ(Answer, cbUnknown);
    // Open is -1 for these integers because 0 is a real answer, as FillClaim's 0 for LeaveRequired
    // and OfferMade shows.
    for (int32_t Answer : {C.LegalHelpCostsInc(), C.LeaveRequired(), C.MeansDetermination(), C.OfferMade(),
                           C.DebtorLA(), C.DebtorEmployed()})
        EXPECT_EQ(Answer, -1);
    EXPECT_TRUE(C.SDPricing() && C.SDPricingSummary() && C.SDColour());
    EXPECT_EQ(C.CCMSBilLType(), cbtFinal);
    EXPECT_EQ(C.Care2007Settings()->ThresholdMultiplier(), Currency::FromPounds(2));
    EXPECT_EQ(C.Care2010Settings()->ThresholdMultiplier(), Currency::FromPounds(2));
    EXPECT_EQ(C.OtherPublicLaw2010Settings()->ThresholdMultiplier(), Currency::FromPounds(3));
    EXPECT_EQ(C.DomesticAbuse2010Settings()->PrivateLawType(), pltDomesticAbuse);
    EXPECT_EQ(C.Finance2010Settings()->PrivateLawType(), pltFinance);
    // Partial dates are a matter of the single date: the legal help claim date takes them, the
    // client approval date does not.
    EXPECT_TRUE(C.LegalHelpClaimDate()->AllowPartialDates());
    EXPECT_FALSE(C.DateClientApproval()->AllowPartialDates());
    EXPECT_EQ(C.AssItems()->Count(), 0);

    // The escape reasons show only once the case escaped.
    C.SetFGFCaseEscaped(cbNo);
    // The value is stored although the getter answers false while the case has not escaped.
    C.SetFGFEscapedLongHearing(true);
    EXPECT_FALSE(C.FGFEscapedLongHearing());
    C.SetFGFCaseEscaped(cbYes);
    // No second call to the setter was needed: changing the answer to yes uncovers the reason
    // stored before.
    EXPECT_TRUE(C.FGFEscapedLongHearing());
}

TEST_F(Claim1, ANewClaimTakesTheApplicationsDefaults)
{
    // The row height before this test installs options of its own.
    EXPECT_EQ(TClaim1().ScheduleRowHeight(), 400);
    TExportOptions Options;
    Options.CLAIM1EP()->SetDefaultScheduleRowHeight(567);
    Options.CLAIM1EP()->SetDefaultBlankDisbMark(true);
    Options.CLAIM1EP()->SetDefaultBlankDatesToTop(true);
    // Install hands back the options in force before. They must be put back, since Options is a
    // local and the application would otherwise be left with a pointer to a dead object.
    TExportOptions* Previous = kr::InstallExportOptions(&Options);
    // Constructed while the options are installed. The checks come after they are taken out again,
    // so the claim must have copied the defaults in its constructor.
    TClaim1 C;
    kr::InstallExportOptions(Previous);
    EXPECT_EQ(C.ScheduleRowHeight(), 567);
    EXPECT_TRUE(C.BlankDisbMark());
    EXPECT_TRUE(C.BlankDatesToTop());
    // This default was not set in the options above, so it stays false and shows that the three
    // settings are taken separately.
    EXPECT_FALSE(C.BlankDisbSeparateSummary());
}

// Takes a filled claim through the binary body and through XML. Comparing the rewritten forms
// covers the fields as a whole; the getters then tie some values to their places.
TEST_F(Claim1, BodyAndXmlKeepEveryStoredValue)
{
    TClaim1 C;
    C.SetkrID(900);
    FillClaim(C);
    const QByteArray Body = WriteBody(C);
    TClaim1 FromBody;
    ReadBody(FromBody, Body);
    // Reading and writing again must give the same bytes, so a slot that reader and writer take in
    // different order fails here.
    EXPECT_EQ(WriteBody(FromBody), Body);
    // Catches what the comparison of bodies cannot: a value that the body neither writes nor reads
    // would be equal in both bodies but differ in the XML.
    EXPECT_EQ(XmlOf(FromBody), XmlOf(C));
    // A few values by their getters, to pin their slots.
    EXPECT_EQ(FromBody.StoredTotal(TClaim1StoredTotal::AssCosts), C.StoredTotal(TClaim1StoredTotal::AssCosts));
    EXPECT_EQ(FromBody.StoredTotal(TClaim1StoredTotal::AssCostsVat), C.StoredTotal(TClaim1StoredTotal::AssCostsVat));
    EXPECT_EQ(FromBody.LegalHelpCostsInc(), C.LegalHelpCostsInc());
    EXPECT_EQ(FromBody.DebtorEmployed(), C.DebtorEmployed());
    EXPECT_EQ(FromBody.RoutineDate()->DateStr(), C.RoutineDate()->DateStr());
    EXPECT_EQ(FromBody.DomesticAbuse2010Settings()->WorkAtAllLevelsReasons(), QStringLiteral("abuse reasons"));
    EXPECT_EQ(FromBody.AssItems()->Count(), 2);
    // AssCosts adds up the lines and gives 103.00; the stored total of the same name is 20.55 and
    // plays no part in it.
    EXPECT_EQ(FromBody.AssCosts(), Currency::FromPounds(103));
    EXPECT_EQ(FromBody.FormType(), cftClaim1A);

    // The claim's own values follow the document's.
    TExportingDocument Plain;
    // A bare document writes the part that precedes the claim's own values, so its length is the
    // offset at which they start. The first of them is the debtor employer's post code, as in the
    // older tagged form.
    const QByteArray Head = WriteBody(Plain);
    kr::ByteStream S(Body.mid(Head.size()));
    EXPECT_EQ(S.ReadWideText(), QStringLiteral("DebtorEmployerPostCode text"));

    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Claim1");
    WriteXml(C, Root);
    TClaim1 FromXml;
    ReadXml(FromXml, Root);
    EXPECT_EQ(XmlOf(FromXml), XmlOf(C));
    EXPECT_EQ(FromXml.krID(), 900u);
    EXPECT_EQ(FromXml.FirstHearingDate()->DateStr(), C.FirstHearingDate()->DateStr());
    // The two dates were filled with different days, so this fails if the dates share one element
    // instead of having their own.
    EXPECT_NE(FromXml.FirstHearingDate()->DateStr(), FromXml.FinalHearingDate()->DateStr());
    EXPECT_TRUE(Root.FindChild("Care2007Settings").FindChild("Region"));
    // The closing bracket belongs to the stored key, as it does in "ClaimType)". Looking for the
    // plain name would not find the value, so the key has to stay as it is.
    EXPECT_EQ(Root.FindChild("OutcomeADR)").Text(), QStringLiteral("1"));
}

// Fixes which starting values are written out and which are left out, since a reader takes a
// missing element as the starting value.
TEST_F(Claim1, XmlOfANewClaimCarriesTheByteAnswersAndTheOpenIntegers)
{
    TClaim1 C;
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Claim1");
    WriteXml(C, Root);
    // Unknown is 2 and yes is 0. Both are written although they are what a new claim starts with.
    EXPECT_EQ(Root.FindChild("FGFCaseEscaped").Text(), QStringLiteral("2"));
    EXPECT_EQ(Root.FindChild("FGFCounselTold").Text(), QStringLiteral("0"));
    EXPECT_EQ(Root.FindChild("FormType").Text(), QStringLiteral("0"));
    EXPECT_EQ(Root.FindChild("ClaimType)").Text(), QStringLiteral("1"));
    // The open answers are written as -1 instead of being skipped.
    for (const char* Key : {"LegalHelpCostsInc", "DebtorLA", "OfferMade", "MeansDetermination", "LeaveRequired",
                            "DebtorEmployed"})
        EXPECT_EQ(Root.FindChild(Key).Text(), QStringLiteral("-1")) << Key;
    // An empty text and a flag that is false get no element at all.
    EXPECT_FALSE(Root.FindChild("PageNosSubmitted"));
    EXPECT_FALSE(Root.FindChild("FinalHearing"));
}

// An XML claim written before the dates had elements of their own: every
// date wrote into the claim's element, and every date reads it back; the
// claim keeps its own id.
TEST_F(Claim1, XmlWithTheDatesInTheClaimsElementStillReads)
{
    TClaim1 C;
    C.SetkrID(31);
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Claim1");
    WriteXml(C, Root);
    TkrDate Shared;
    Shared.SetkrID(55);
    Shared.SetDateStr(QStringLiteral("05/04/2019"));
    // Without an element of its own, a date falls back to the claim's element. Three are removed,
    // and the other dates keep theirs.
    for (const char* Key : {"LegalHelpClaimDate", "RoutineDate", "DateOfCourtAssessment"})
        Root.RemoveChild(Root.FindChild(Key));
    // Passing the root itself puts the date's keys beside the claim's own, which is how the older
    // layout held them.
    WriteXml(Shared, Root);
    TClaim1 Read;
    ReadXml(Read, Root);
    EXPECT_EQ(Read.LegalHelpClaimDate()->DateStr(), QStringLiteral("05/04/2019"));
    EXPECT_EQ(Read.RoutineDate()->DateStr(), QStringLiteral("05/04/2019"));
    // Its own element is still there and holds no date, so the shared date in the claim's element
    // must not reach it.
    EXPECT_EQ(Read.FinalWorkDate()->DateStr(), QString());
}

// Checks the version gates from both sides: the size of what the writer puts out, and what the
// reader accepts from a source in which all three flags are set.
TEST_F(Claim1, VersionGatesOfTheLaterKeys)
{
    TClaim1 C;
    C.SetOmitFixedFee(true);
    C.SetOmitFixedFeeAttributes(true);
    C.SetBillForPreHCCFF(true);
    // The writer's gates: one byte for each flag, four for the empty list.
    EXPECT_EQ(WriteBody(C, 199).size(), WriteBody(C, 198).size() + 4);
    // Version 210 brings OmitFixedFee, 231 OmitFixedFeeAttributes and 240 BillForPreHCCFF, one
    // byte for each.
    EXPECT_EQ(WriteBody(C, 210).size(), WriteBody(C, 209).size() + 1);
    EXPECT_EQ(WriteBody(C, 231).size(), WriteBody(C, 230).size() + 1);
    EXPECT_EQ(WriteBody(C, 240).size(), WriteBody(C, 239).size() + 1);

    struct Case
    {
        int Version;
        TCCMSBillType BillType;
        // What each flag is expected to read as; the source has all three set, so false means that
        // the version or the bill type held it back.
        bool OmitRead, AttributesRead, PreHCCFFRead;
    };
    // The rows sit on either side of a gate. In versions 210 to 230 the attributes flag depends on
    // the bill type: it reads as set for a final or an adjustment bill and as clear for an appeal.
    // From 231 an appeal reads it as stored.
    for (const Case& K : {Case{209, cbtFinal, false, false, false}, Case{210, cbtFinal, true, true, false},
                          Case{230, cbtAdjustment, true, true, false}, Case{230, cbtAppeal, true, false, false},
                          Case{231, cbtAppeal, true, true, false}, Case{239, cbtFinal, true, true, false},
                          Case{240, cbtFinal, true, true, true}}) {
        SCOPED_TRACE(K.Version);
        TClaim1 Source;
        Source.SetCCMSBilLType(K.BillType);
        Source.SetOmitFixedFee(true);
        Source.SetOmitFixedFeeAttributes(true);
        Source.SetBillForPreHCCFF(true);
        TXmlDocument Document;
        TXmlNode Root = Document.CreateRoot("Claim1");
        WriteXml(Source, Root); // every key, as this program writes
        TClaim1 Read;
        // The element holds the keys of the current form whatever K.Version says, so a flag that
        // reads as false was refused by the reader and not missing from the XML.
        ReadXml(Read, Root, K.Version);
        EXPECT_EQ(Read.OmitFixedFee(), K.OmitRead);
        EXPECT_EQ(Read.OmitFixedFeeAttributes(), K.AttributesRead);
        EXPECT_EQ(Read.BillForPreHCCFF(), K.PreHCCFFRead);
        // The body is written at the row's own version, so a flag below its gate is not in the
        // bytes at all. At 230 there is no byte for the attributes flag, yet the adjustment bill
        // must still read it as set, which means the reader works it out.
        if (K.Version >= 220) {
            TClaim1 FromBody;
            ReadBody(FromBody, WriteBody(Source, K.Version), K.Version);
            EXPECT_EQ(FromBody.OmitFixedFeeAttributes(), K.AttributesRead);
            EXPECT_EQ(FromBody.BillForPreHCCFF(), K.PreHCCFFRead);
        }
    }
}

// Reads one XML claim at versions 198 and 199. The assessed-costs lines arrive with 199; before
// that they have to be built from the stored totals.
TEST_F(Claim1, FilesBeforeTheLinesGetThemFromTheStoredTotals)
{
    TClaim1 Source;
    // The amounts fit together: 100 of profit less advocacy, 50 of advocacy and 5 of enhancement
    // make up the net profit of 155.
    Source.SetStoredTotal(TClaim1StoredTotal::AssNetProfit, Currency::FromPounds(155));
    Source.SetStoredTotal(TClaim1StoredTotal::AssProfitVat, Currency::FromPounds(31));
    Source.SetStoredTotal(TClaim1StoredTotal::AssNetProfitLessAdv, Currency::FromPounds(100));
    Source.SetStoredTotal(TClaim1StoredTotal::AssNetAdvocacy, Currency::FromPounds(50));
    Source.SetStoredTotal(TClaim1StoredTotal::AssNetEnh, Currency::FromPounds(5));
    Source.SetStoredTotal(TClaim1StoredTotal::AssDisbsVat, Currency::FromPounds(5)); // VAT alone still counts
    // A line that version 198 must pass over and version 199 must read. Its 1.00 would upset the
    // totals below if it were taken along with the built lines.
    auto* Kept = static_cast<TClaim1Ass*>(Source.AssItems()->Add(nullptr, -1));
    Kept->SetNet(Currency::FromPounds(1));
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Claim1");
    WriteXml(Source, Root);

    TClaim1 Old;
    ReadXml(Old, Root, 198);
    // A CLAIM 1 gets one line for the whole profit, 155 with VAT of 31, and one for the
    // disbursements, which have VAT of 5 and no net.
    ASSERT_EQ(Old.AssItems()->Count(), 2);
    EXPECT_EQ(Old.AssNetProfit(), Currency::FromPounds(155));
    EXPECT_EQ(Old.AssProfitVat(), Currency::FromPounds(31));
    EXPECT_EQ(Old.AssDisbsVat(), Currency::FromPounds(5));
    EXPECT_EQ(Old.AssNetDisbs(), Currency());

    TClaim1 FamilyOld;
    FamilyOld.SetFormType(cftClaim1A);
    // The text "1" is cftClaim1A, the form whose profit is split over several lines.
    Root.FindChild("FormType").SetText(QStringLiteral("1"));
    ReadXml(FamilyOld, Root, 198);
    EXPECT_EQ(FamilyOld.AssItems()->Count(), 4); // profit, advocacy, enhancement, disbursements
    EXPECT_EQ(FamilyOld.AssNetProfitLessAdv(), Currency::FromPounds(100));
    EXPECT_EQ(FamilyOld.AssNetAdvocacy(), Currency::FromPounds(50));
    // The same 155 as before, now the sum of three lines: 100 + 50 + 5.
    EXPECT_EQ(FamilyOld.AssNetProfit(), Currency::FromPounds(155));

    TClaim1 Listed;
    ReadXml(Listed, Root, 199);
    // The stored totals are still in the XML, but from 199 the list is taken as it is: the line of
    // 1.00 and nothing built from the totals.
    ASSERT_EQ(Listed.AssItems()->Count(), 1);
    EXPECT_EQ(Listed.AssItems()->GetItem(0)->ClassName(), QStringLiteral("TClaim1Ass"));

    // The upgrade never runs over lines: it says so and changes nothing.
    Listed.UpgradeAssessedCosts();
    EXPECT_EQ(Listed.AssItems()->Count(), 1);
    // The whole message list is compared, so it also shows that the reads above ran without a
    // message of their own.
    EXPECT_EQ(Prompt.Messages, QStringList{QStringLiteral(
                                   "Expected no items in the new Assessed Costs list but 1 were found! Aborting...")});
}

// Assign and Merge treat fields differently. Assign copies over the target apart from certain
// fields that it leaves alone; Merge combines two claims by a rule that depends on the field.
TEST_F(Claim1, AssignKeepsTheFormTypeAndMergeCombines)
{
    TClaim1 Source;
    FillClaim(Source);
    TClaim1 Copy;
    // Set before Assign, to show that this field keeps the target's value and is not merely
    // emptied.
    Copy.SetInterestDate(QStringLiteral("own date"));
    Copy.Assign(&Source);
    EXPECT_EQ(Copy.FormType(), cftClaim1);
    EXPECT_EQ(Copy.InterestDate(), QStringLiteral("own date"));
    // The source has both of these flags set; Assign leaves them as a new claim has them.
    EXPECT_FALSE(Copy.FixedFeeCase());
    EXPECT_FALSE(Copy.AssDisbsAuto());
    EXPECT_EQ(Copy.DebtorSurname(), QStringLiteral("DebtorSurname text"));
    EXPECT_EQ(Copy.StoredTotal(TClaim1StoredTotal::AssCosts), Source.StoredTotal(TClaim1StoredTotal::AssCosts));
    // The stored totals are not treated alike: the costs of assessment were copied above, while
    // the net profit stays at zero although the source holds 20.58.
    EXPECT_EQ(Copy.StoredTotal(TClaim1StoredTotal::AssNetProfit), Currency());
    EXPECT_EQ(Copy.AssItems()->Count(), 2);
    EXPECT_EQ(Copy.Care2010Settings()->FixedFee(), Currency::FromPounds(700));
    EXPECT_EQ(Copy.RoutineDate()->DateStr(), Source.RoutineDate()->DateStr());

    // Own and Other disagree in most fields, so that each result below shows whether the values
    // were joined, added, replaced or kept.
    TClaim1 Own;
    Own.SetJointExperts(QStringLiteral("Dr A"));
    Own.SetDebtorTown(QStringLiteral("Leeds"));
    Own.SetOfferMade(0);
    Own.SetLegalHelpCosts(Currency::FromPounds(10));
    Own.SetCaseType(QStringLiteral("Care"));
    TClaim1 Other;
    Other.SetJointExperts(QStringLiteral("Dr B"));
    Other.SetDebtorAddress(QStringLiteral("1 High St"));
    Other.SetDebtorTown(QStringLiteral("York"));
    Other.SetOfferMade(1);
    Other.SetLegalHelpCosts(Currency::FromPounds(5));
    Other.SetCaseType(QStringLiteral("Contact"));
    Other.SetFurtherClaims(cbNo);
    Other.SetOmitFixedFee(true);
    Other.SetSDExtraInfo(sdeExtra);
    Other.SetFormType(cftCCMS);
    static_cast<TClaim1Ass*>(Other.AssItems()->Add(nullptr, -1))->SetNet(Currency::FromPounds(3));
    Own.Merge(&Other);
    // This text is joined with nothing in between, unlike the case type below, which gets a
    // backslash as separator.
    EXPECT_EQ(Own.JointExperts(), QStringLiteral("Dr ADr B"));
    EXPECT_EQ(Own.DebtorAddress(), QString()); // the town was held: no part of the address is taken
    EXPECT_EQ(Own.DebtorTown(), QStringLiteral("Leeds"));
    // An answer of 0 held by the target gives way to the other claim's 1.
    EXPECT_EQ(Own.OfferMade(), 1);
    // Amounts are added: 10 + 5 = 15.
    EXPECT_EQ(Own.LegalHelpCosts(), Currency::FromPounds(15));
    EXPECT_EQ(Own.CaseType(), QStringLiteral("Care \\ Contact"));
    // The target's answer was still unknown, so the other claim's no fills it.
    EXPECT_EQ(Own.FurtherClaims(), cbNo);
    EXPECT_TRUE(Own.OmitFixedFee());
    EXPECT_FALSE(Own.OmitFixedFeeAttributes());
    // The target's starting choice and the other claim's sdeExtra combine to the choice that
    // covers both.
    EXPECT_EQ(Own.SDExtraInfo(), sdeAll);
    // The other claim is a cftCCMS, but the target keeps its form type, as it does in Assign.
    EXPECT_EQ(Own.FormType(), cftClaim1);
    EXPECT_EQ(Own.AssItems()->Count(), 1);
}

// The tagged form of a claim of a version, with the values the test of it
// expects.
void TagLegacyClaim(kr::ByteStream& S, int Version)
{
    // The tagged form has no names: a value is known by its place. The calls below must follow the
    // reader's order exactly, since one value too many or too few shifts all that follow. The head
    // carries the id 812.
    TagDocumentHead(S, Version, 812);
    // Numbered texts show where a run starts and ends: t0 is the employer's post code and t20 the
    // details of the offer.
    for (int i = 0; i < 21; ++i)
        TagText(S, QStringLiteral("t%1").arg(i));
    TagText(S, QStringLiteral("stage 4"));
    // No test expects this value, but its place has to be filled to keep the later texts in step.
    TagText(S, QStringLiteral("dropped"));
    TagText(S, QStringLiteral("case type"));
    TagText(S, QStringLiteral("clsref"));
    TagText(S, QStringLiteral("dropped"));
    for (int i = 0; i < 6; ++i)
        TagText(S, QStringLiteral("u%1").arg(i));
    TagText(S, QStringLiteral("dropped"));
    for (int i = 0; i < 16; ++i)
        TagText(S, QStringLiteral("v%1").arg(i));
    // Of 23 flags the first and the last are set, so a run that is read one place out loses at
    // least one of them.
    for (int i = 0; i < 23; ++i)
        TagBool(S, i == 0 || i == 22); // final hearing, issue of proceedings
    TagMoney(S, Currency::FromPounds(10)); // legal help costs
    TagMoney(S, Currency::FromPounds(2));  // costs of assessment VAT
    TagMoney(S, Currency::FromPounds(20)); // costs of assessment
    TagMoney(S, Currency::FromPounds(5));  // contribution
    // A date is a count of days from 30 December 1899, and 0 means no date.
    const double March2019 = 43525; // 1 March 2019
    // Version 42 replaces eight plain dates with seven date objects. The order changes as well:
    // the final work date moves from index 3 to index 5.
    if (Version >= 42) {
        for (int i = 0; i < 7; ++i)
            TagDateObject(S, Version, i == 5 ? March2019 : 0); // the final work date
    } else {
        for (int i = 0; i < 8; ++i)
            TagDate(S, i == 3 ? March2019 : 0); // the final work date
    }
    // A second run of plain dates from version 45. Index 6 holds 2 March 2019, one day later than
    // the final work date, so the two cannot be confused.
    if (Version >= 45)
        for (int i = 0; i < 8; ++i)
            TagDate(S, i == 6 ? March2019 + 1 : 0);
    // The last of the six, 2, is whether the debtor is employed.
    for (const int32_t Answer : {0, 1, 0, 1, 0, 2})
        TagInt(S, Answer);
    for (const int32_t Answer : {cbYes, cbNo, cbYes, cbNo, cbYes, cbNo})
        TagInt(S, Answer);
    TagInt(S, cohDSettled);
    TagInt(S, cobPYes);
    TagInt(S, coaDAgreed);
    // Written at every version, but files before version 27 are expected to read as cctLSC.
    TagInt(S, cctHCC);
    TagInt(S, 7); // the older list's stage G
    TagInt(S, corOSettlement);
    // Twelve stored totals, of which the one at index 1 is set; it is the net profit that later
    // becomes a line.
    for (int i = 0; i < 12; ++i)
        TagMoney(S, i == 1 ? Currency::FromPounds(100) : Currency()); // net profit
    // Ends up as the fixed fee of the 2007 care settings when the file comes from an early
    // program.
    TagMoney(S, Currency::FromPounds(500)); // old fixed fee
    // joined, CLAIM 1A, county, parent, Midlands, Wales, two or more, South,
    // one, North, fixed-fee case, High Court, child
    for (const bool Flag : {false, true, true, true, false, true, false, false, true, false, true, false, false})
        TagBool(S, Flag);
    TagText(S, QStringLiteral("interest date"));
    // From here on the blocks are gated by version, and the gates rise in the order in which the
    // values were appended. A block added out of place would put the later ones out of step.
    if (Version >= 38)
        TagBool(S, true);
    if (Version >= 39) {
        TagText(S, QStringLiteral("cert name"));
        TagBool(S, true);
        TagBool(S, false);
        TagText(S, QStringLiteral("panel 1"));
        TagText(S, QStringLiteral("panel 2"));
    }
    if (Version >= 44)
        TagMoney(S, Currency::FromPounds(2000)); // no percentage: read as 100
    // Becomes the VAT rate of the care settings in an early file, where the settings block further
    // down has 20.
    if (Version >= 46)
        TagMoney(S, Currency::FromPounds(15));
    // Net and VAT of the experts. As stored totals they give a claim of version 73 or later one
    // more line.
    if (Version >= 73) {
        TagMoney(S, Currency::FromPounds(30));
        TagMoney(S, Currency::FromPounds(6));
    }
    // The number of counsel names, followed by that many texts. It stands outside the gates and is
    // present at every version.
    TagInt(S, 2);
    TagText(S, QStringLiteral("Counsel A"));
    TagText(S, QStringLiteral("Counsel B"));
    if (Version >= 77) {
        // Five settings blocks, each after a tag of its own: two of the public law layout and then
        // three of the private law layout. The flag tells TagSettings which of the two to write.
        for (const bool PrivateLaw : {false, false, true, true, true}) {
            WriteTag(S, 0, 0);
            TagSettings(S, Version, PrivateLaw);
        }
        TagBool(S, true); // the 2011 fee tables
    }
    // The 2007 care settings follow one version later than the other five, which is why a claim of
    // version 77 has no region there.
    if (Version >= 78) {
        WriteTag(S, 0, 0);
        TagSettings(S, Version, false);
    }
    if (Version >= 86)
        TagInt(S, cnpChildren2010);
    if (Version >= 106)
        TagDateObject(S, Version);
    if (Version >= 115)
        TagInt(S, 300);
    // Automatic experts, then automatic disbursements; the values differ so that a swap shows.
    if (Version >= 119) {
        TagBool(S, true);
        TagBool(S, false);
    }
    if (Version >= 128)
        TagBool(S, true);
    if (Version >= 141)
        TagBool(S, true);
    if (Version >= 152) {
        TagInt(S, cbtInterim);
        TagInt(S, cprrLondon);
        TagDateObject(S, Version);
        TagBool(S, true);
        TagDateObject(S, Version);
        TagInt(S, ccrObjected);
        TagBool(S, true);
        TagBool(S, true);
        TagText(S, QStringLiteral("appeal ref"));
        TagText(S, QStringLiteral("claim ref"));
    }
    // The flag written earlier says CLAIM 1A and this number says cftClaim1, so the form type that
    // comes out tells which of them the reader used.
    if (Version >= 153)
        TagInt(S, cftClaim1);
    if (Version >= 166) {
        TagInt(S, cbNo);
        TagText(S, QStringLiteral("standards"));
    }
    // A second outcome stage and manner, from the later lists. Both differ from the ones written
    // above, so the result shows which pair was taken.
    if (Version >= 170) {
        TagInt(S, cosKInterimChangeSolicitor);
        TagInt(S, cohEDetermined);
    }
    // The false before the true separates the pricing from the pricing summary.
    if (Version >= 174) {
        TagBool(S, false);
        TagBool(S, true);
        TagBool(S, false);
        TagInt(S, sdeExtra);
        TagInt(S, sdaText);
        TagInt(S, sddNone);
    }
    if (Version >= 177)
        TagText(S, QStringLiteral("experts"));
    if (Version >= 178) {
        TagDateObject(S, Version);
        TagText(S, QStringLiteral("routine fe"));
    }
    if (Version >= 192)
        TagBool(S, true);
}

// Reads the tagged claim at versions picked around the gates, such as 41 and 44 for the date
// objects and 76 and 77 for the settings. One fixed set of values is written, and the expected
// results change with the version.
TEST_F(Claim1, TheTaggedFormReadsWhatEachVersionHolds)
{
    for (const int Version : {26, 41, 44, 45, 76, 77, 100, 150, 153, 170, 184, 192}) {
        SCOPED_TRACE(Version);
        kr::ByteStream S;
        TagLegacyClaim(S, Version);
        // A new claim for each version, so nothing read at one version can pass for a value of the
        // next.
        TClaim1 C;
        ReadTagged(C, S, Version);
        EXPECT_EQ(C.krID(), 812u);
        EXPECT_EQ(C.DebtorEmployerPostCode(), QStringLiteral("t0"));
        EXPECT_EQ(C.OfferMadeDetails(), QStringLiteral("t20"));
        // The text is in the stream at every version, but the reader takes it as the stage number
        // from 184 on.
        EXPECT_EQ(C.StageNo(), Version >= 184 ? QStringLiteral("stage 4") : QString());
        EXPECT_EQ(C.CaseType(), QStringLiteral("case type"));
        EXPECT_EQ(C.LegalHelpCostsIncAmount(), QStringLiteral("u5"));
        EXPECT_EQ(C.CostsOfAllSolicitorsReasons(), QStringLiteral("v15"));
        EXPECT_TRUE(C.FinalHearing() && C.IssueOfProceedings());
        EXPECT_FALSE(C.InitialAssessment());
        EXPECT_EQ(C.StoredTotal(TClaim1StoredTotal::AssCosts), Currency::FromPounds(20));
        EXPECT_EQ(C.LegalhelpContribution(), Currency::FromPounds(5));
        // (Dates of version 120 on hold entries, which these empty ones lack.)
        EXPECT_EQ(C.FinalWorkDate()->DateStr(), Version < 120 ? QStringLiteral("01/03/2019") : QString());
        // The streams from version 45 on hold 2 March 2019 in the second run of dates. Of the
        // versions tried, 100 alone is expected to give it: 45, 76 and 77 read as empty, and so do
        // 150 and later.
        EXPECT_EQ(C.LegalHelpSignedDate()->DateStr(), Version == 100 ? QStringLiteral("02/03/2019") : QString());
        EXPECT_EQ(C.DebtorEmployed(), 2);
        EXPECT_EQ(C.ClaimType(), Version < 27 ? cctLSC : cctHCC);
        EXPECT_EQ(C.FGFCounselTold(), cbNo);
        // Stage G of the older list is the later list's G.
        EXPECT_EQ(C.OutcomeStage(), Version < 170 ? cosGJRNoPermissionRenewed : cosKInterimChangeSolicitor);
        EXPECT_EQ(C.OutcomeHow(), Version < 170 ? cohDSettled : cohEDetermined);
        EXPECT_EQ(C.OutcomeResult(), corOSettlement);
        // Up to version 152 the CLAIM 1A flag decides; from 153 the stored number does.
        EXPECT_EQ(C.FormType(), Version < 153 ? cftClaim1A : cftClaim1);
        // The same flag in the stream changes its meaning: from version 154 it is the general
        // information choice, and at 153 it counts for neither.
        EXPECT_EQ(C.SDGeneralInfo(), Version >= 154); // the CLAIM 1A flag before
        EXPECT_TRUE(C.FixedFeeCase());
        EXPECT_EQ(C.InterestDate(), QStringLiteral("interest date"));
        EXPECT_EQ(C.PanelMemberName2(), Version >= 39 ? QStringLiteral("panel 2") : QString());
        EXPECT_EQ(C.StoredTotal(TClaim1StoredTotal::AssNetExpert), Currency::FromPounds(Version >= 73 ? 30 : 0));
        EXPECT_EQ(C.FGFCounselNames(), (QStringList{"Counsel A", "Counsel B"}));
        EXPECT_EQ(C.Children2010Settings()->Level3(), Version >= 77 ? cbYes : cbUnknown);
        // The 2011 tables flag of files before version 167, not in those of 77.
        EXPECT_EQ(C.Finance2010Settings()->FixedFeePresets(), Version > 77 ? ffp2011 : ffp2010);
        EXPECT_EQ(C.Care2007Settings()->Region(), Version >= 78 ? purSouth : purNone);
        EXPECT_EQ(C.AssessedNatureOfProceedings(), Version >= 86 ? cnpChildren2010 : cnpAny);
        // Older files keep the row height a new claim takes from the options.
        EXPECT_EQ(C.ScheduleRowHeight(), Version >= 115 ? 300 : 400);
        EXPECT_EQ(C.CCMSBilLType(), Version >= 152 ? cbtInterim : cbtFinal);
        EXPECT_EQ(C.CostsOfAllSolicitors(), cbYes); // outside a case file nothing moves
        // The stored totals became lines: the profit of 100 (a CLAIM 1A
        // splits it into profit less advocacy, advocacy and enhancement,
        // here all 0), the costs of assessment, the experts from version 73.
        EXPECT_EQ(C.AssItems()->Count(), (Version >= 153 ? 1 : 0) + 1 + (Version >= 73 ? 1 : 0));
        EXPECT_EQ(C.AssCosts(), Currency::FromPounds(20));
        EXPECT_EQ(C.AssCostsVat(), Currency::FromPounds(2));
    }
}

// Version 192 passes every gate in TagLegacyClaim, so the values of the last blocks can be checked
// here without a condition on the version.
TEST_F(Claim1, TheLatestTaggedFormReadsItsCcmsAnswers)
{
    kr::ByteStream S;
    TagLegacyClaim(S, 192);
    TClaim1 C;
    ReadTagged(C, S, 192);
    EXPECT_EQ(C.ScheduleRowHeight(), 300);
    // The stored flag is read here, as the tag writer set it for version 119 and later.
    EXPECT_TRUE(C.StoredAssExpertAuto());
    EXPECT_FALSE(C.AssDisbsAuto());
    EXPECT_TRUE(C.AssCounselAuto());
    EXPECT_TRUE(C.ExceptionalFunding());
    EXPECT_EQ(C.CCMSBilLType(), cbtInterim);
    EXPECT_EQ(C.ProviderLocation(), cprrLondon);
    EXPECT_TRUE(C.BillSentToClient());
    EXPECT_EQ(C.ClientResponse(), ccrObjected);
    EXPECT_TRUE(C.BillForPreHCC());
    EXPECT_EQ(C.BillRefAppeal(), QStringLiteral("appeal ref"));
    EXPECT_EQ(C.ClaimRef(), QStringLiteral("claim ref"));
    EXPECT_EQ(C.MOJStandards(), cbNo);
    EXPECT_EQ(C.MOJStandardsJustification(), QStringLiteral("standards"));
    EXPECT_TRUE(C.SDPricingSummary());
    EXPECT_FALSE(C.SDPricing());
    EXPECT_EQ(C.SDExtraInfo(), sdeExtra);
    EXPECT_EQ(C.SDAttendances(), sdaText);
    EXPECT_EQ(C.SDDisbursements(), sddNone);
    EXPECT_EQ(C.JointExperts(), QStringLiteral("experts"));
    EXPECT_EQ(C.RoutineFE(), QStringLiteral("routine fe"));
    EXPECT_TRUE(C.SpecialEscape());
    // Comes from the flag that marked a CLAIM 1A in older versions.
    EXPECT_TRUE(C.SDGeneralInfo());
}

// A claim in a case file written by an early program: the old care answers
// fill the 2007 care settings, and an early CLAIM 1A is kept as one.
TEST_F(Claim1, OldCareAnswersMoveIntoTheCareSettingsOfAnEarlyFile)
{
    // The program versions lie on the three sides of two limits, 304000000 for the care answers
    // and 403000000 for the form type. The middle one keeps its CLAIM 1A but does not move the
    // answers.
    for (const int32_t AppVersion : {300000000, 400000000, 601145562}) {
        SCOPED_TRACE(AppVersion);
        TFile File;
        // Set before the claim is read, because the upgrade during the read depends on the program
        // version of the file.
        File.DiskFileProperties()->SetAppVersion(AppVersion);
        auto* Bill = dynamic_cast<TBill*>(File.Bills()->GetItem(0));
        ASSERT_NE(Bill, nullptr);
        // The claim has to be the one inside the file's bill. A claim outside a case file, as in
        // the tests above, has no program version to go by and nothing is moved.
        auto* C = dynamic_cast<TClaim1*>(Bill->CaseDetails()->CLAIM1());
        ASSERT_NE(C, nullptr);
        kr::ByteStream S;
        // The data version is 170 in every round, so the differences below come from the program
        // version alone.
        TagLegacyClaim(S, 170);
        ReadTagged(*C, S, 170);
        const bool Moved = AppVersion < 304000000;
        const TPublicLaw2010& Care = *C->Care2007Settings();
        // Wales comes from the old region flags and South from the settings block, so the region
        // shows which source won.
        EXPECT_EQ(Care.Region(), Moved ? purWales : purSouth);
        EXPECT_EQ(Care.Client(), pucParent); // the same answers either way
        EXPECT_EQ(Care.Acting(), puaSingle);
        EXPECT_EQ(Care.Finished(), ccfCounty);
        // Moved answers give the old fixed fee of 500, the 100 per cent read where none was stored
        // and the VAT rate of 15. Otherwise the settings block's own 1000, 75 and 20 stand.
        EXPECT_EQ(Care.FixedFee(), Currency::FromPounds(Moved ? 500 : 1000));
        EXPECT_EQ(Care.Percentage(), Currency::FromPounds(Moved ? 100 : 75));
        EXPECT_EQ(Care.VatRate(), Currency::FromPounds(Moved ? 15 : 20));
        EXPECT_EQ(Care.OtherProvidersActed(), true);
        // The answer is moved and not copied: the claim's own goes back to unknown once the care
        // settings have it.
        EXPECT_EQ(C->CostsOfAllSolicitors(), Moved ? cbUnknown : cbYes);
        // The stream's stored number says cftClaim1. Below 403000000 the CLAIM 1A flag overrules
        // it, so the first two program versions keep the older form.
        EXPECT_EQ(C->FormType(), AppVersion < 403000000 ? cftClaim1A : cftClaim1);
    }
}

} // namespace

// A version-2 file's claim record reaching the legal-aid claim of the bill
// it opens as.

#include "core/bill/bill.h"
#include "core/casefile/file.h"
#include "core/model/kr2records.h"
#include "core/casefile/tests/kr2writer.h"
#include "core/model/casedetails.h"
#include "core/model/krdate.h"
#include "core/work/counsel.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1settings.h"
#include "legalaid/legalaidclasses.h"
#include "tests/support/recordingui.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

class Claim1KR2 : public ::testing::Test
{
protected:
    // The classes of the case file and of legal aid must be registered before a file is loaded, so
    // that the loader can build the legal-aid claim the test casts to.
    void SetUp() override
    {
        RegisterCaseFileClasses();
        RegisterLegalAidClasses();
    }
    // Members are built in this order and destroyed in reverse, so the recording interface exists
    // before the application object and outlasts it.
    TRecordingUI Hub;
    TTestKarvell App;
    TScriptedPrompt Prompts;
};

} // namespace

// Fills a version-2 record, writes it out as bytes and loads those bytes, so the fields pass
// through the real reader and conversion before they are compared.
TEST_F(Claim1KR2, TheClaimTakesTheRecordsFields)
{
    FileObj F;
    BillObj B;
    B.billtype = 5;
    Tkr2Claim1& C = B.Claim1;
    C.FClaimType = Tkr2Claim1ClaimType::cctCourt;
    C.FCaseType = QStringLiteral("Family");
    C.FLegalhelp = Tkr2Claim1Bool::cbNo;
    C.FFirstHearing = true;
    C.FFirstHearingDate = kr::EncodeDate(2009, 4, 1);
    C.FOutcomeStage = Tkr2Claim1OutcomeStage::cosCFinalHearing;
    C.FOutcomeResult = Tkr2Claim1OutcomeResult::corKNonFamilyDamages;
    C.FOfferMade = 1;
    C.FDebtorSurname = QStringLiteral("Debtor");
    // The old record keeps separate flags where the claim has enumerations: this one becomes
    // pucParent, and the three below become ccfFPC, purWales and puaSingle.
    C.FClientParent = true;
    C.FFinishFPC = true;
    C.FRegionWales = true;
    C.FActingOne = true;
    // One stored fee fills two settings, the fixed fee and the threshold fee, both 1500.00.
    C.FFixedFee = Currency::FromPounds(1500);
    // A flag in the record that becomes a form type, cftClaim1A, in the claim.
    C.FCLAIM1A = true;
    C.FAssCosts = Currency::FromPounds(100);
    C.FAssCounsel = Currency::FromPounds(400);
    C.FAssCounselVat = Currency::FromPounds(80);
    // The first counsel of the claim is legal aid: the assessed counsel
    // costs go to it.
    C.FClaim1CounselList << Tkr2Claim1Counsel{Currency(), QStringLiteral("A1"), QStringLiteral("Ms Wig")};
    F.BillList << B;

    auto Doc = std::make_unique<TFile>();
    ASSERT_TRUE(Doc->LoadFromBytes(KR2Writer(153).File(F), false, false));
    auto* Bill = dynamic_cast<TBill*>(Doc->Bills()->GetItem(0));
    auto* Claim = dynamic_cast<TClaim1*>(Bill->CaseDetails()->CLAIM1());
    // Stops here if the bill opened without a legal-aid claim, since everything below reads
    // through this pointer.
    ASSERT_TRUE(Claim);
    EXPECT_EQ(Claim->ClaimType(), cctCourt);
    EXPECT_EQ(Claim->CaseType(), QStringLiteral("Family"));
    EXPECT_EQ(Claim->Legalhelp(), cbNo);
    EXPECT_TRUE(Claim->FirstHearing());
    EXPECT_EQ(Claim->FirstHearingDate()->EarliestDate(), kr::EncodeDate(2009, 4, 1));
    EXPECT_EQ(Claim->OutcomeStage(), cosCFinalHearing);
    EXPECT_EQ(Claim->OutcomeResult(), corKNonFamilyDamages);
    EXPECT_EQ(Claim->OfferMade(), 1);
    // The record leaves this answer unset, and it must arrive as -1, apart from a real answer such
    // as the 1 above.
    EXPECT_EQ(Claim->LeaveRequired(), -1);
    EXPECT_EQ(Claim->DebtorSurname(), QStringLiteral("Debtor"));
    EXPECT_EQ(Claim->FormType(), cftClaim1A);
    TPublicLaw2010* Care = Claim->Care2007Settings();
    EXPECT_EQ(Care->Client(), pucParent);
    EXPECT_EQ(Care->Finished(), ccfFPC);
    EXPECT_EQ(Care->Region(), purWales);
    EXPECT_EQ(Care->Acting(), puaSingle);
    EXPECT_EQ(Care->FixedFee(), Currency::FromPounds(1500));
    EXPECT_EQ(Care->ThresholdFee(), Currency::FromPounds(1500));
    // The stored totals became assessed-costs lines.
    EXPECT_GT(Claim->AssItems()->Count(), 0);

    // The test puts no counsel in the bill's record itself; this one is created from the claim's
    // list.
    ASSERT_EQ(Bill->Counsel()->Count(), 1);
    auto* Counsel = dynamic_cast<TCounsel*>(Bill->Counsel()->GetItem(0));
    EXPECT_EQ(Counsel->Description(), QStringLiteral("Ms Wig"));
    EXPECT_TRUE(Counsel->CLS());
    EXPECT_EQ(Counsel->AssessedClaim1Costs(), Currency::FromPounds(400));
    EXPECT_EQ(Counsel->AssessedClaim1Vat(), Currency::FromPounds(80));
}

// A version-2 file's bill settings reaching the bill's export settings.

#include "core/bill/bill.h"
#include "core/casefile/file.h"
#include "core/model/kr2records.h"
#include "core/casefile/tests/kr2writer.h"
#include "core/model/casedetails.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/billmodel/billsectionproperties.h"
#include "export/billmodel/exportingbill.h"
#include "tests/support/recordingui.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// Writes a small case file to bytes, loads it as the program would, and reads the export settings
// off its first bill. Open does the round trip and keeps the loaded file in Doc, because the
// pointer it hands back is reached through that file. A test fills the records, calls Open once
// and checks the result for null before reading it. Classes are registered in SetUp, ahead of any
// load.
class ExportingBillKR2 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterCaseFileClasses();
        RegisterBillModelClasses();
    }
    // The export settings of the bill F opens as.
    TExportingBill* Open(const FileObj& F)
    {
        Doc = std::make_unique<TFile>();
        if (!Doc->LoadFromBytes(KR2Writer(153).File(F), false, false))
            return nullptr;
        auto* Bill = dynamic_cast<TBill*>(Doc->Bills()->GetItem(0));
        return dynamic_cast<TExportingBill*>(Bill->CaseDetails()->ExportingBill());
    }
    TRecordingUI Hub;
    TTestKarvell App;
    TScriptedPrompt Prompts;
    std::unique_ptr<TFile> Doc;
};

} // namespace

TEST_F(ExportingBillKR2, TheBillsScheduleMarkerAndDescriptionChoicesArrive)
{
    FileObj F;
    BillObj B;
    // Code 1 arrives as bssThreshold, with the 14 below as its threshold, while code 2 for the
    // documents arrives as bssAlways.
    B.AttsSch = 1;
    B.AttsSchNo = 14;
    B.DocsSch = 2;
    B.ClaimEnh = true;
    B.BillEnhancement.ExcludedChar = QStringLiteral("*");
    RatesObj First;
    // Differs from Last on purpose. Indexes count from zero, so Last's 1 must give
    // cdiDescription2; a result of cdiDescription3 would mean this grade had won.
    First.RatesDescIndex = 2;
    RatesObj Last;
    Last.RatesDescIndex = 1;
    Last.PrepDescIndex = 2;
    // 0x0102 has the low byte 2, which stands for cdiDescription3. Taken whole it would be 258,
    // outside the range of descriptions.
    Last.SubDescIndex = 0x0102; // the low byte counts
    Last.DocDescIndex = 7;      // no such description: the first
    B.GlobalRatesList << First << Last;
    F.BillList << B;
    TExportingBill* E = Open(F);
    ASSERT_TRUE(E);
    EXPECT_TRUE(E->WorkDoneSection());
    EXPECT_TRUE(E->MarkExcludedEnh());
    EXPECT_EQ(E->EnhMarker(), QStringLiteral("*"));
    // The last grade's choices remain.
    EXPECT_EQ(E->CategoryDescriptionRates(), cdiDescription2);
    EXPECT_EQ(E->PartyWorkProperties()->CategoryDescriptionItem(), cdiDescription3);
    EXPECT_EQ(E->TWProperties()->CategoryDescriptionItem(), cdiDescription3);
    EXPECT_EQ(E->DocsProperties()->CategoryDescriptionItem(), cdiDescription1);
    EXPECT_EQ(E->CostsProperties()->CategoryDescriptionSummary(), cdiDescription3);
    EXPECT_EQ(E->PartyWorkProperties()->ShowInSchedule(), bssThreshold);
    EXPECT_EQ(E->PartyWorkProperties()->ScheduleThreshold(), 14);
    EXPECT_EQ(E->DocsProperties()->ShowInSchedule(), bssAlways);
    EXPECT_EQ(E->TWProperties()->Numbering(), bitWorkDone);
    EXPECT_EQ(E->DocsProperties()->ClaimType(), bacSummary);
}

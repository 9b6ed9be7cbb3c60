// The case file as a whole: what clearing it empties, and the file-wide
// part of converting a version-2 file (tag, description, recorded time,
// solicitors, and the case details of each bill).

#include "core/bill/bill.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/casefile/fileoptions.h"
#include "core/model/kr2records.h"
#include "core/casefile/timerecording.h"
#include "core/model/casedetails.h"
#include "core/model/court.h"
#include "core/model/matter.h"
#include "core/model/notes.h"
#include "core/model/solicitor.h"
#include "tests/support/recordingui.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

class CaseFile : public ::testing::Test
{
protected:
    void SetUp() override { RegisterCaseFileClasses(); }
    TRecordingUI Hub;
    TTestKarvell App;
};

TCaseDetails* DetailsOf(const TFile& File, int Bill)
{
    return static_cast<TBill*>(File.Bills()->GetItem(Bill))->CaseDetails();
}

FileObj KR2File(int Bills)
{
    FileObj F;
    F.TimeSpent = 90;
    F.FileDesc = QStringLiteral("Smith v Jones");
    F.DocsTag = 7;
    F.FrontSheet.Court = QStringLiteral("In the High Court of Justice");
    F.FrontSheet.CaseNo = QStringLiteral("Case No. HC1");
    F.FrontSheet.Matter = QStringLiteral("IN THE MATTER OF ");
    F.FrontSheet.CertificateDetails = QStringLiteral("CLS Funding Certificate No.  ");
    F.FrontSheet.VATDetails = QStringLiteral("VAT Reg No 123 4567 89");
    F.FrontSheet.PartyList << CasePartyObj{QStringLiteral("Ann Smith"), QStringLiteral("Claimant")};
    F.FrontSheet.Solicitor.Name = QStringLiteral("Smith & Co");
    F.FrontSheet.Solicitor.Address = QStringLiteral("1 High Street\nLeeds\nLS1 1AA");
    for (int i = 0; i < Bills; ++i)
        F.BillList << BillObj{};
    return F;
}

} // namespace

TEST_F(CaseFile, ClearingEmptiesTheFileForTheNextOne)
{
    TFile File;
    QStringList Errors, Warnings;
    FileObj Old = KR2File(2); // a tag, a firm and two bills
    File.ConvertKR2File(Old, Errors, Warnings);
    ASSERT_EQ(File.Bills()->Count(), 2);
    File.DiskFileProperties()->SetFileNameFull(QStringLiteral("/cases/smith.krxd"));
    File.DiskFileProperties()->SetAppVersion(601145562);
    File.LetterNotes()->AddNote(QStringLiteral("Chase the client"), false);
    File.FileOptions()->SetDocsTagType(dttNumeric);
    File.LastDate()->SetDateStr(QStringLiteral("3/4/2020"));
    App.SetCurrentID(5000);
    const TSolicitorFirm* OldFirm = File.Solicitor();

    File.Clear();
    EXPECT_EQ(File.DocsTag(), 0);
    EXPECT_TRUE(File.DiskFileProperties()->FileNameFull().isEmpty());
    EXPECT_EQ(File.DiskFileProperties()->AppVersion(), -1);
    EXPECT_TRUE(File.DiskFileProperties()->Desc().isEmpty());
    EXPECT_EQ(File.LetterNotes()->Count(), 0);
    EXPECT_NE(File.Solicitor(), OldFirm);
    EXPECT_TRUE(File.Solicitor()->Name().isEmpty());
    EXPECT_EQ(File.Solicitor()->Parent(), &File);
    EXPECT_EQ(File.FileOptions()->DocsTagType(), dttRomanLower);
    ASSERT_EQ(File.Bills()->Count(), 1);
    EXPECT_TRUE(DetailsOf(File, 0)->Matter()->Parties()->Count() == 0) << "a new bill";
    EXPECT_EQ(File.LastDate()->Count(), 0);
    EXPECT_TRUE(File.ScratchPad().isEmpty());
    EXPECT_FALSE(File.Redacted());
    EXPECT_TRUE(File.RedactPresets().isEmpty());
    EXPECT_EQ(App.CurrentID(), 1000u);
    // The time recording is the file's own and stays.
    EXPECT_TRUE(File.TimeRecording()->Enabled());
}

TEST_F(CaseFile, AVersion2FileGivesItsTagDescriptionTimeSolicitorsAndCaseDetails)
{
    TFile File;
    QStringList Errors, Warnings;
    FileObj Old = KR2File(1);
    File.ConvertKR2File(Old, Errors, Warnings);
    EXPECT_EQ(File.DocsTag(), 7);
    EXPECT_EQ(File.DiskFileProperties()->Desc(), QStringLiteral("Smith v Jones"));
    ASSERT_EQ(File.TimeRecording()->TimeList()->Count(), 1);
    EXPECT_TRUE(File.TimeRecording()->Enabled());
    EXPECT_EQ(File.TimeRecording()->TotalTime(), 90);
    EXPECT_FALSE(File.TimeRecording()->Recording());

    const TSolicitorFirm* Firm = File.Solicitor();
    EXPECT_EQ(Firm->Name(), QStringLiteral("Smith & Co"));
    EXPECT_EQ(Firm->PostCode(), QStringLiteral("LS1 1AA"));
    EXPECT_EQ(Firm->VATNo(), QStringLiteral("VAT Reg No 123 4567 89"));

    ASSERT_EQ(File.Bills()->Count(), 1);
    const TCaseDetails* Details = DetailsOf(File, 0);
    EXPECT_EQ(Details->Matter()->Court()->CaseNo(), QStringLiteral("HC1"));
    ASSERT_EQ(Details->Matter()->Parties()->Count(), 1);

    EXPECT_TRUE(Errors.isEmpty());
    // The bill's own two messages come before its case details'.
    ASSERT_EQ(Warnings.size(), 5);
    EXPECT_EQ(Warnings[0],
              QStringLiteral("Information - Discarding Solicitor field \"IsFirm\" - not available in this version."));
    EXPECT_EQ(Warnings[1], QStringLiteral("Warning - Solicitor's VAT No may contain extra unnecessary text."));
    EXPECT_EQ(Warnings[2],
              QStringLiteral("Warning - Attempted to distinguish between hearings and conferences for Procedural Steps"));
    EXPECT_EQ(Warnings[3], QStringLiteral("Warning - Party attendances may be out of date order"));
    EXPECT_TRUE(Warnings[4].startsWith(QStringLiteral("Warning - The Court type")));
}

TEST_F(CaseFile, AVersion2FileWithoutRecordedTimeLeavesRecordingOff)
{
    TFile File;
    FileObj F = KR2File(1);
    F.TimeSpent = 0;
    QStringList Errors, Warnings;
    File.ConvertKR2File(F, Errors, Warnings);
    EXPECT_EQ(File.TimeRecording()->TimeList()->Count(), 0);
    EXPECT_FALSE(File.TimeRecording()->Enabled());
}

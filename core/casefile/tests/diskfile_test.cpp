// What is known of a case file on disk: the parts of its name, the kinds of
// file, and the application version from its header.

#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/framework/karvell.h"
#include "tests/support/recordingui.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include <QtCore/QDir>
#include <gtest/gtest.h>

namespace {

class DiskFile : public ::testing::Test
{
protected:
    void SetUp() override { RegisterCaseFileClasses(); }
    void TearDown() override { App.SetBudgetEdition(false); }

    TTestKarvell App;
};

struct NameCase
{
    const char* Full;
    const char* Name;
    const char* Body;
    const char* Ext;
    const char* Path;
    bool Backup;
    const char* SaveAs;
};

TEST_F(DiskFile, NamePartsBackupsAndSaveNames)
{
    const NameCase Cases[] = {
        {"/cases/Smith v Jones.krxd", "Smith v Jones.krxd", "Smith v Jones", ".krxd", "/cases", false,
         "/cases/Smith v Jones.krxd"},
        {"/cases/Smith.c03", "Smith.c03", "Smith", ".c03", "/cases", true, "/cases/Smith.krxd"},
        {"/cases/Smith.C12", "Smith.C12", "Smith", ".C12", "/cases", true, "/cases/Smith.krxd"},
        {"/cases/Smith.c", "Smith.c", "Smith", ".c", "/cases", false, "/cases/Smith.c"},
        {"/cases/Smith.cx1", "Smith.cx1", "Smith", ".cx1", "/cases", false, "/cases/Smith.cx1"},
        {"/cases/Smith.q3", "Smith.q3", "Smith", ".q3", "/cases", false, "/cases/Smith.q3"},
        {"/cases/README", "README", "", "", "/cases", false, "/cases/README"},
        {"/cases.old/README", "README", "", "", "/cases.old", false, "/cases.old/README"},
        {"/a.b.c7", "a.b.c7", "a.b", ".c7", "", true, "/a.b.krxd"},
        {"", "", "", "", "", false, ""},
    };
    for (const NameCase& C : Cases) {
        TDiskFileProperties P;
        P.SetFileNameFull(QString::fromUtf8(C.Full));
        EXPECT_EQ(P.FileName(), C.Name) << C.Full;
        EXPECT_EQ(P.FileNameBody(), C.Body) << C.Full;
        EXPECT_EQ(P.FileNameExt(), C.Ext) << C.Full;
        EXPECT_EQ(P.FilePath(), C.Path) << C.Full;
        EXPECT_EQ(P.IsBackupFile(), C.Backup) << C.Full;
        EXPECT_EQ(P.SaveFileNameFull(), C.SaveAs) << C.Full;
    }
}

TEST_F(DiskFile, EditionDecidesExtensions)
{
    TDiskFileProperties P;
    P.SetFileNameFull(QStringLiteral("/cases/AutoSave.KRXD"));
    EXPECT_TRUE(P.IsAutoSaveFile());
    P.SetFileNameFull(QStringLiteral("/cases/Budget.q12"));
    EXPECT_FALSE(P.IsBackupFile());
    App.SetBudgetEdition(true);
    EXPECT_TRUE(P.IsBackupFile());
    EXPECT_EQ(P.SaveFileNameFull(), "/cases/Budget.krxq");
    P.SetFileNameFull(QStringLiteral("/cases/autosave.krxd"));
    EXPECT_FALSE(P.IsAutoSaveFile());
    P.SetFileNameFull(QStringLiteral("/cases/autosave.krxq"));
    EXPECT_TRUE(P.IsAutoSaveFile());

    // A version-2 file is saved as an ordinary case file beside it.
    App.SetBudgetEdition(false);
    P.SetFileNameFull(QStringLiteral("/old/Case 12.kvd"));
    P.SetIsKR2File(true);
    EXPECT_EQ(P.SaveFileNameFull(), "/old/Case 12.krxd");
}

TEST_F(DiskFile, TempAndBudgetModeFiles)
{
    const QString Temp = QDir::tempPath();
    TDiskFileProperties P;
    P.SetFileNameFull(Temp + QStringLiteral("/mail/Case.krxd"));
    EXPECT_TRUE(P.IsTempFile());
    P.SetFileNameFull(Temp + QStringLiteral("x/Case.krxd")); // a sibling folder
    EXPECT_FALSE(P.IsTempFile());
    P.SetFileNameFull(QStringLiteral("/cases") + Temp + QStringLiteral("/Case.krxd"));
    EXPECT_FALSE(P.IsTempFile());
    P.SetFileNameFull(QString());
    EXPECT_FALSE(P.IsTempFile());

    P.SetAppNAme(QStringLiteral("Karvell Brevane"));
    EXPECT_TRUE(P.IsBudgetModeFile());
    P.SetAppNAme(QStringLiteral("Karvell Pellord"));
    EXPECT_FALSE(P.IsBudgetModeFile());
}

TEST_F(DiskFile, AppVersionText)
{
    struct Case
    {
        int32_t Version;
        bool KR2;
        const char* Text;
    };
    const Case Cases[] = {
        {4 * 100000000 + 1 * 1000000 + 2 * 10000 + 123, false, "4.1.2.123"},
        {601145562, false, "6.1.14.5562"},
        {0, false, "0.0.0.0"},
        {4 * 10000 + 1 * 100 + 2, true, "4.1.2"},
        {0, true, "0.0.0"},
    };
    for (const Case& C : Cases) {
        TDiskFileProperties P;
        P.SetAppVersion(C.Version);
        P.SetIsKR2File(C.KR2);
        EXPECT_EQ(P.AppVersionStr(), C.Text) << C.Version;
    }
}

TEST_F(DiskFile, ClearAndAssignKeepTheNameAndTheFlag)
{
    TRecordingUI Hub;
    TDiskFileProperties P;
    EXPECT_EQ(P.ClassType().ClassName(), "TDiskFileProperties");
    EXPECT_EQ(P.AppVersion(), 0);
    EXPECT_EQ(P.Version(), 0);
    P.SetFileNameFull(QStringLiteral("/cases/A.kvd"));
    P.SetIsKR2File(true);
    P.SetAppNAme(QStringLiteral("Karvell"));
    P.SetAppState(QStringLiteral("Registered"));
    P.SetDesc(QStringLiteral("Smith"));
    P.SetAppVersion(40102);
    P.SetVersion(2);
    EXPECT_TRUE(Hub.Calls.isEmpty()); // the setters notify nobody

    TDiskFileProperties Copy;
    Copy.Assign(&P);
    EXPECT_EQ(Copy.AppVersion(), 40102);
    EXPECT_EQ(Copy.Version(), 2);
    EXPECT_EQ(Copy.AppNAme(), "Karvell");
    EXPECT_EQ(Copy.AppState(), "Registered");
    EXPECT_EQ(Copy.Desc(), "Smith");
    EXPECT_TRUE(Copy.FileNameFull().isEmpty());
    EXPECT_FALSE(Copy.IsKR2File());

    P.Clear();
    EXPECT_EQ(P.AppVersion(), -1);
    EXPECT_EQ(P.Version(), -1);
    EXPECT_TRUE(P.AppNAme().isEmpty());
    EXPECT_TRUE(P.AppState().isEmpty());
    EXPECT_TRUE(P.Desc().isEmpty());
    EXPECT_EQ(P.FileNameFull(), "/cases/A.kvd");
    EXPECT_TRUE(P.IsKR2File());
}

} // namespace

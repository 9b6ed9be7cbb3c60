// The open case as the export run reads it: the file and folder names, the
// parts' assignments swapped for fixed costs without marking the file
// changed, and which kinds have parts to export.

#include "export/engine/currentexportcase.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/casefile/current.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/framework/kroptions.h"
#include "core/framework/ui.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct CurrentCase : ::testing::Test
{
    TTestKarvell App;
    TScriptedPrompt Prompts;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TCurrentExportCase Case;

    void SetUp() override
    {
        RegisterCaseFileClasses();
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
    }
    void TearDown() override { InstallCurrent(Previous); }
    TPartExportSettings* AddPart()
    {
        return static_cast<TPart*>(Cur.Bill()->Parts()->Add(nullptr, -1))->Options()->ExportSettings();
    }
};

} // namespace

TEST_F(CurrentCase, FilesGoToTheBillsFolderOrTheExportedDocumentsFolder)
{
    QTemporaryDir Dir;
    App.Options().SetExportedDocumentsLocation(edlDefinedPath);
    App.Options().SetExportedDocumentsPath(Dir.path());
    EXPECT_TRUE(Case.CaseFileName().isEmpty());
    EXPECT_EQ(Case.ExportFolder(), Dir.path() + QLatin1Char('/')) << "never the root folder";
    Cur.Bill()->SetDefaultFileLocation(QStringLiteral("/bills"));
    EXPECT_EQ(Cur.Bill()->DefaultFileLocation(), QStringLiteral("/bills/"));
    EXPECT_EQ(Case.ExportFolder(), QStringLiteral("/bills/"));
    Cur.MyFile()->DiskFileProperties()->SetFileNameFull(QStringLiteral("/cases/Harbour, Quay.krxd"));
    EXPECT_EQ(Case.CaseFileName(), QStringLiteral("/cases/Harbour, Quay.krxd"));
}

TEST_F(CurrentCase, TheFixedCostsSwapIsUndoneAndNeverMarksTheFileChanged)
{
    TPartExportSettings* First = AddPart();
    TPartExportSettings* Second = AddPart();
    First->SetBreakdownExport(etSpecificPart);
    First->SetFRCExport(etNotExported);
    Second->SetBreakdownExport(etNotExported);
    Second->SetFRCExport(etNextAvailablePart);
    EXPECT_FALSE(Case.NoFRCPartAssigned());
    UI->SetDataChangedFlag(false);
    Case.SwapFRCAssignments();
    EXPECT_EQ(First->BreakdownExport(), etNotExported);
    EXPECT_EQ(Second->BreakdownExport(), etNextAvailablePart);
    Case.RestoreFRCAssignments();
    EXPECT_EQ(First->BreakdownExport(), etSpecificPart);
    EXPECT_EQ(Second->BreakdownExport(), etNotExported);
    EXPECT_FALSE(UI->DataChangedFlag());
}

TEST_F(CurrentCase, PartsToExportByKind)
{
    TPartExportSettings* S = AddPart();
    S->SetCLAIM1Export(etNotExported);
    S->SetJBillExport(etNotExported);
    EXPECT_TRUE(Cur.Bill()->IsExportingParts(edBill));
    EXPECT_FALSE(Cur.Bill()->IsExportingParts(edCLAIM1));
    EXPECT_TRUE(Cur.Bill()->IsExportingParts(edCLAIM1, true)) << "a CCMS claim takes every part";
    EXPECT_FALSE(Cur.Bill()->IsExportingParts(edJBill));
    EXPECT_TRUE(Cur.Bill()->IsExportingParts(edNOC)) << "a kind without assignments";
    static_cast<TPart*>(Cur.Bill()->Parts()->GetItem(0))->SetExcluded(true);
    EXPECT_FALSE(Cur.Bill()->IsExportingParts(edBill));
}

TEST_F(CurrentCase, AnElectronicBillWithoutPartsIsNotExported)
{
    AddPart()->SetJBillExport(etNotExported);
    EXPECT_FALSE(Case.RunDataChecks(edJBill, QStringLiteral("New Bill (Precedent S)")));
    EXPECT_EQ(Prompts.Messages,
              QStringList{QStringLiteral("The electronic bill cannot be exported because there are no parts to export.")});
    EXPECT_TRUE(Case.RunDataChecks(edBill, QStringLiteral("3 Column IP Bill")));
}

// The application's case-file hub answers what saving and opening read from
// the local settings of the application object.

#include "hub/commandhub.h"
#include "core/framework/kroptions.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

TEST(CaseFileHub, AnswersFromTheLocalSettings)
{
    TTestKarvell App;
    TCommandHub Hub;
    // The calls below go through the global FileUI, so they reach the hub as the saving code
    // would.
    TFileUIService* Previous = InstallFileUIService(&Hub);
    TkrOptions& O = App.Options();
    O.SetLockFiles(true);
    O.SetVerifySavedFiles(true);
    O.SetNoOfBackups(3);
    O.SetDocsTagType(dttAlphaUpper);
    O.SetDocsTagPhrase(QStringLiteral(" [^1]"));
    O.SetBackupsPath(QStringLiteral("/srv/backups"));
    EXPECT_TRUE(FileUI->LockFiles());
    EXPECT_TRUE(FileUI->VerifySavedFiles());
    EXPECT_EQ(FileUI->NoOfBackups(), 3);
    EXPECT_EQ(FileUI->DocsTagType(), dttAlphaUpper);
    EXPECT_EQ(FileUI->DocsTagPhrase(), " [^1]");
    EXPECT_EQ(FileUI->BackupsPath(), O.BackupsPath());
    // Changing the settings after the first answers shows that the hub reads them at each call and
    // keeps no copy.
    O.SetLockFiles(false);
    O.SetNoOfBackups(0);
    EXPECT_FALSE(FileUI->LockFiles());
    EXPECT_EQ(FileUI->NoOfBackups(), 0);
    // Hub is a local, so the global must stop pointing at it before the test ends.
    InstallFileUIService(Previous);
}

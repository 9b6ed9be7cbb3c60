// The engine's small template operations for the catalogue: a settings file
// written only when missing, and landscape paper written to it.

#include "export/engine/exportengine.h"

#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

TEST(TemplateOperations, SettingsAreWrittenWhenMissingAndLandscapeIsKept)
{
    TTestKarvell App;
    TScriptedPrompt Prompts;
    QTemporaryDir Dir;
    TExportingTemplate T(QStringLiteral("Front Sheet"), QString(), Dir.path(), false, true, false, false, false,
                         QString());
    const QString File = T.SettingsFilePath();
    ASSERT_TRUE(File.startsWith(Dir.path())) << File.toStdString();
    TExportEngine::SaveTemplateSettingsIfMissing(nullptr);
    TExportEngine::SaveTemplateSettingsIfMissing(&T);
    ASSERT_TRUE(QFileInfo::exists(File));

    // An existing file is left as it is.
    QFile(File).open(QIODevice::WriteOnly | QIODevice::Truncate);
    TExportEngine::SaveTemplateSettingsIfMissing(&T);
    EXPECT_EQ(QFileInfo(File).size(), 0);

    TExportEngine::SetTemplateLandscapeDefaults(&T);
    EXPECT_EQ(T.PaperWidth(), 16834);
    EXPECT_EQ(T.PaperHeight(), 11907);
    EXPECT_GT(QFileInfo(File).size(), 0) << "written to the settings file";
    TExportingTemplate Again(QStringLiteral("Front Sheet"), QString(), Dir.path(), false, true, false, false, false,
                             QString());
    Again.Initialise();
    EXPECT_EQ(Again.PaperWidth(), 16834);
}

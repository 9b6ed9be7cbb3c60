// Exchange files: a template written to a file of the user's choice and
// imported into another installation, the question for templates that are
// there already, the settings-file name on a case-sensitive file system,
// and the names and files an import refuses.

#include "export/engine/exportengine.h"

#include "export/engine/tests/templatefixture.h"

using namespace kr::test;

namespace {

// Adds three temporary folders to the store fixture. FFiles plays the folder the user exports to
// and imports from; FOtherUser and FOtherData hold the second installation's registry and
// settings. FFiles stays put when the installation changes, so a file exported before the move can
// be imported after it.
class TemplateExchange : public TemplateStore
{
protected:
    void SetUp() override
    {
        TemplateStore::SetUp();
        ASSERT_TRUE(FFiles.isValid());
    }
    // Another installation: its own registry and settings folder.
    void MoveToAnotherInstallation()
    {
        ASSERT_TRUE(FOtherUser.isValid() && FOtherData.isValid());
        // Only the current user's root moves; the machine root keeps the folder the base SetUp
        // gave it. The base TearDown puts back the value of XDG_DATA_HOME that it saved before the
        // test, so nothing is undone here.
        kr::TRegistry::SetStorageFolder(kr::TRegistryRoot::CurrentUser, FOtherUser.path());
        qputenv("XDG_DATA_HOME", FOtherData.path().toUtf8());
    }
    QString FilePath(const char* Name) const { return FFiles.filePath(Q(Name)); }
    void WriteFile(const char* Name, const QByteArray& Content) const
    {
        QFile File(FilePath(Name));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Content);
    }
    QTemporaryDir FFiles;
    QTemporaryDir FOtherUser;
    QTemporaryDir FOtherData;
};

TEST_F(TemplateExchange, AnExportedTemplateImportsAsTheSameEntryWithItsSettings)
{
    TExportEngine Source;
    ASSERT_TRUE(Source.CheckExportTemplates());
    TExportingTemplate* Sheet = Source.FindTemplate(Q("Front Sheet"), false);
    Sheet->SetCellPadding(42);
    // Saved at once because a lookup re-initialises the template from its settings file: an
    // unsaved 42 would be gone after the next FindTemplate.
    ASSERT_TRUE(Sheet->SaveUserSettings());

    // Typed with another extension: written as the name with ".xml".
    FUI.SaveAs = FilePath("Front Sheet.txt");
    // Asked for in lower case, yet the name proposed to the dialog has the spelling of the
    // installed entry.
    Source.SaveExportTemplate(Q("front sheet"));
    EXPECT_EQ(FUI.Proposed, QStringList{Q("Front Sheet.xml")});
    EXPECT_FALSE(QFile::exists(FilePath("Front Sheet.txt")));
    ASSERT_TRUE(QFile::exists(FilePath("Front Sheet.xml")));
    EXPECT_EQ(Sheet->SettingsLocation(), QString()) << "its own location is kept";
    // Upper-case extension, as files from other systems come.
    ASSERT_TRUE(QFile::rename(FilePath("Front Sheet.xml"), FilePath("Front Sheet.XML")));

    MoveToAnotherInstallation();
    TExportEngine Target;
    // Reads without running the check. CheckExportTemplates would install the whole catalogue in
    // this empty store, Front Sheet included, and the import would then meet an existing template
    // and ask.
    Target.ReadInstalledTemplates();
    ASSERT_FALSE(Target.TemplateExists(Q("Front Sheet")));
    FUI.ImportFiles = QStringList{FilePath("Front Sheet.XML")};
    ASSERT_TRUE(Target.ImportExportTemplates());
    EXPECT_EQ(FUI.InstallFolders, QStringList{FFiles.path()}) << "the folder box shows the files' folder";
    EXPECT_TRUE(FPrompts.Questions.isEmpty());

    // From here on the values are those of the catalogue's Front Sheet row, so they have travelled
    // inside the exported file: this store had no such entry.
    EXPECT_EQ(ReadString(Q("Front Sheet"), "ClassName"), Q("TFrontSheetTableTemplate"));
    EXPECT_EQ(ReadString(Q("Front Sheet"), "TemplateGroup"), Q("Front & Back Sheets"));
    EXPECT_EQ(ReadInt(Q("Front Sheet"), "StartFrom"), 302000000);
    EXPECT_EQ(ReadInt(Q("Front Sheet"), "EndAt"), -1);
    EXPECT_EQ(ReadInt(Q("Front Sheet"), "CLS"), 1);
    EXPECT_EQ(ReadInt(Q("Front Sheet"), "IP"), 1);
    EXPECT_EQ(ReadInt(Q("Front Sheet"), "SplitCLSIP"), 0);
    EXPECT_EQ(ReadInt(Q("Front Sheet"), "COP"), 1);
    EXPECT_EQ(ReadInt(Q("Front Sheet"), "Crim"), 1);
    // SettingsValue opens exactly "Front Sheet.xml" in the second installation's settings folder.
    // A copy that kept the ".XML" of the imported file would not be found on a case-sensitive file
    // system, and the result would be empty instead of 42.
    EXPECT_EQ(SettingsValue(Q("Front Sheet"), "CellPadding"), Q("42")) << "copied as the name + \".xml\"";
    TExportingTemplate* Imported = Target.FindTemplate(Q("Front Sheet"), false);
    ASSERT_NE(Imported, nullptr);
    EXPECT_EQ(Imported->CellPadding(), 42);
    EXPECT_EQ(Imported->ClassName(), Q("TFrontSheetTableTemplate"));
}

TEST_F(TemplateExchange, TemplatesThatExistAreAskedAboutAndAllAnswersTheRest)
{
    TExportEngine Engine;
    ASSERT_TRUE(Engine.CheckExportTemplates());
    const char* Names[] = {"3 Column IP Bill", "Front Sheet", "Back Sheet"};
    QStringList Files;
    for (const char* Name : Names) {
        // The same content goes into all three files, so the root element names a bill's class
        // even for the two sheets. 55 differs from the catalogue's padding of 100, which shows
        // whether an import took effect.
        WriteFile((std::string(Name) + ".xml").c_str(), "<T3ColTable><CellPadding>55</CellPadding></T3ColTable>");
        Files << FilePath((std::string(Name) + ".xml").c_str());
    }
    FUI.ImportFiles = Files;

    // One answer per file. With all three refused nothing is imported, which the engine reports as
    // false.
    FPrompts.Script({TPromptAnswer::No, TPromptAnswer::No, TPromptAnswer::No});
    EXPECT_FALSE(Engine.ImportExportTemplates());
    EXPECT_EQ(FPrompts.Questions.size(), 3);
    EXPECT_EQ(FPrompts.Questions.first(),
              Q("The Template 3 Column IP Bill already exists on this system. Do you want to alter its settings to "
                "those of the template you are importing?\r\n\r\n Click \"All\" if you want to answer \"Yes\" for "
                "all templates being imported."));
    EXPECT_EQ(Engine.FindTemplate(Q("Front Sheet"), false)->CellPadding(), 100);

    // Cleared so that the next count covers the second import alone.
    FPrompts.Questions.clear();
    // A single answer is scripted for three files: the second and third must go through without a
    // question.
    FPrompts.Script({TPromptAnswer::YesToAll});
    EXPECT_TRUE(Engine.ImportExportTemplates());
    EXPECT_EQ(FPrompts.Questions.size(), 1) << "All answers the rest";
    for (const char* Name : Names)
        EXPECT_EQ(Engine.FindTemplate(Q(Name), false)->CellPadding(), 55) << Name;
    EXPECT_EQ(ReadString(Q("Front Sheet"), "ClassName"), Q("TFrontSheetTableTemplate")) << "the entry stays";
}

TEST_F(TemplateExchange, AnImportRefusesWhatItCannotUseAndGoesOn)
{
    TExportEngine Engine;
    Engine.ReadInstalledTemplates();
    // Four files the import cannot use, followed by a good one: a name with two dots, a class the
    // table does not hold, XML cut short and a file with no bytes. My Bill comes last, so its
    // entry proves that the refusals before it did not end the import.
    WriteFile("Old..Name.xml", "<T3ColTable/>");
    WriteFile("Excel Budget.xml", "<TCBExcelTemplate><CLS>1</CLS></TCBExcelTemplate>");
    WriteFile("Broken.xml", "<T3ColTable><CellPadding>");
    WriteFile("Empty.xml", "");
    WriteFile("My Bill.xml", "<T4ColTable><InterPartes>1</InterPartes><CellPadding>12</CellPadding></T4ColTable>");
    FUI.ImportFiles = QStringList{FilePath("Old..Name.xml"), FilePath("Excel Budget.xml"), FilePath("Broken.xml"),
                                  FilePath("Empty.xml"), FilePath("My Bill.xml")};
    // The trailing slash is there to show that the location is stored unchanged.
    FUI.InstallLocation = FFiles.path() + u'/';
    ASSERT_TRUE(Engine.ImportExportTemplates());
    ASSERT_EQ(FPrompts.Messages.size(), 3) << "an empty file is passed over without a word";
    EXPECT_TRUE(FPrompts.Messages[0].contains(Q("Old..Name")));
    EXPECT_EQ(FPrompts.Messages[1], Q("The Template Excel Budget is not compatible with this version of Karvell. It "
                                      "has been installed but will not be available for use on this system."));
    EXPECT_TRUE(FPrompts.Messages[2].contains(Q("Broken.xml")));
    EXPECT_FALSE(EntryExists(Q("Excel Budget")));
    EXPECT_FALSE(EntryExists(Q("Old..Name")));

    // A template with no funding elements serves nothing; its location is
    // the folder chosen, used as given.
    EXPECT_EQ(ReadString(Q("My Bill"), "Location"), FFiles.path() + u'/');
    // The file holds InterPartes as 1 and has no element for CLS, so IP is written as 1 and CLS as
    // 0.
    EXPECT_EQ(ReadInt(Q("My Bill"), "CLS"), 0);
    EXPECT_EQ(ReadInt(Q("My Bill"), "IP"), 1);
    EXPECT_EQ(Engine.FindTemplate(Q("My Bill"), false)->CellPadding(), 12);

    // The files are still selected; the location dialog alone is refused, and that ends the
    // import.
    FUI.InstallOK = false;
    EXPECT_FALSE(Engine.ImportExportTemplates()) << "the dialog cancelled";
}

} // namespace

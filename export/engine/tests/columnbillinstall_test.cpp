// Installing the built-in column bills where an earlier version left its
// one settings file per bill class: the first template of that class takes
// the file's settings and the file becomes its own; later templates of the
// class start from the defaults.

#include "export/engine/exportengine.h"

#include "export/columnbills/columnbillsclasses.h"
#include "export/engine/tests/templatefixture.h"

using namespace kr::test;

namespace {

// Fixture for installs against a settings folder that may already hold an old per-class file. Each
// test sets up the files on disk first and only then lets an engine install templates, because it
// is the install that takes an old file over.
class ColumnBillInstall : public TemplateStore
{
protected:
    void SetUp() override
    {
        TemplateStore::SetUp();
        // The installs name their classes as text, such as T3ColTable, so the classes have to be
        // registered before a test's engine looks them up.
        RegisterColumnBillClasses();
    }
    // Puts an old settings file in place and must run before the engine installs anything. The
    // folder is made first because QFile creates a file but not its directory. The content is
    // flushed when File goes out of scope, so it is on disk on return. A failed ASSERT_TRUE leaves
    // only this helper; the calling test carries on.
    static void WriteOldFile(const QString& Name, const QByteArray& Content)
    {
        QDir().mkpath(kr::ExportTemplateSettingsDir());
        QFile File(QDir(kr::ExportTemplateSettingsDir()).filePath(Name));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Content);
    }
};

TEST_F(ColumnBillInstall, TheFirstTemplateOfTheClassAdoptsTheEarlierSettingsFile)
{
    const struct
    {
        const char* File;
        const char* Adopter; // the catalogue's first template of the class
        const char* Other;   // a later one of the same class
        const char* Default; // NumberCol of the defaults
    } Cases[] = {
        {"3ColTableTemplate.xml", "3 Column IP Bill", "3 Column LA Bill", "600"},
        {"4ColTableTemplate.xml", "4 Column IP Bill", "4 Column LA Bill", "600"},
    };
    // 700 differs from the default of 600, so a template reading 700 can only have taken it from
    // the old file.
    for (const auto& C : Cases)
        WriteOldFile(Q(C.File), "<Template><NumberCol>700</NumberCol><CellPadding>77</CellPadding></Template>");
    TExportEngine Engine;
    ASSERT_TRUE(Engine.CheckExportTemplates());
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.File);
        TExportingTemplate* T = Engine.FindTemplate(Q(C.Adopter), false);
        ASSERT_NE(T, nullptr);
        EXPECT_EQ(T->TranslateDataObj(Q("NUMBERCOL"), QString()).Text(), Q("700"));
        EXPECT_EQ(T->CellPadding(), 77);
        // The file is the template's own now, under its name.
        EXPECT_FALSE(QFileInfo::exists(QDir(kr::ExportTemplateSettingsDir()).filePath(Q(C.File))));
        EXPECT_EQ(SettingsValue(Q(C.Adopter), "NumberCol"), Q("700"));
        TExportingTemplate* Other = Engine.FindTemplate(Q(C.Other), false);
        ASSERT_NE(Other, nullptr);
        // Still 600 for the later template: 700 here would mean the old file had been applied to
        // the whole class.
        EXPECT_EQ(Other->TranslateDataObj(Q("NUMBERCOL"), QString()).Text(), Q(C.Default));
    }

    // Read again at the next start, the adopted settings stay.
    TExportEngine Again;
    // The old files are gone by now, so a second engine can find 700 only in the settings saved
    // under the template's own name.
    ASSERT_TRUE(Again.CheckExportTemplates());
    TExportingTemplate* T = Again.FindTemplate(Q("3 Column IP Bill"), false);
    ASSERT_NE(T, nullptr);
    EXPECT_EQ(T->TranslateDataObj(Q("NUMBERCOL"), QString()).Text(), Q("700"));
}

TEST_F(ColumnBillInstall, ATemplateWithAFolderOfItsOwnKeepsTheAdoptedFileThere)
{
    WriteOldFile(Q("3ColTableTemplate.xml"), "<Template><NumberCol>700</NumberCol></Template>");
    // Declared before the engine, so the folder outlives it.
    QTemporaryDir Folder;
    TTemplateFunding IP;
    IP.IP = true;
    TExportEngine Engine;
    // The last argument is the template's own folder; the adopted settings are expected there, in
    // a file named after the template.
    ASSERT_NE(Engine.InstallExportTemplate(Q("Firm Bill"), Q("T3ColTable"), Q("Bills"), 0, IP, QString(),
                                           Folder.path()),
              nullptr);
    QFile File(QDir(Folder.path()).filePath(Q("Firm Bill.xml")));
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_TRUE(File.readAll().contains("<NumberCol>700</NumberCol>"));
    EXPECT_FALSE(QFileInfo::exists(QDir(kr::ExportTemplateSettingsDir()).filePath(Q("3ColTableTemplate.xml"))));
}

TEST_F(ColumnBillInstall, TheLandscapeSixColumnBillsAreMadeLandscapeOnce)
{
    TExportEngine Engine;
    ASSERT_TRUE(Engine.CheckExportTemplates());
    const struct
    {
        const char* Name;
        const char* Field;
        const char* Landscape;
        const char* Portrait;
    } Cases[] = {
        {"6 Column IP-LA Bill", "CLSHEADINGCENTRE", "10267", "6690"},
        {"6 Column IP-LA Traditional Bill", "IPPROFITRIGHT", "16067", "11253"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        TExportingTemplate* Wide = Engine.FindTemplate(Q(C.Name) + Q(" (landscape)"), false);
        TExportingTemplate* Tall = Engine.FindTemplate(Q(C.Name), false);
        ASSERT_TRUE(Wide && Tall);
        // The columns move right with the wider page: 6690 to 10267 is 3577 and 11253 to 16067 is
        // 4814, both within the 4927 gained in width (16834 less 11907).
        EXPECT_EQ(Wide->TranslateDataObj(Q(C.Field), QString()).Text(), Q(C.Landscape));
        EXPECT_EQ(Tall->TranslateDataObj(Q(C.Field), QString()).Text(), Q(C.Portrait));
        EXPECT_EQ(Wide->PaperWidth(), 16834);
        EXPECT_EQ(Wide->PaperHeight(), 11907);
        EXPECT_EQ(Tall->PaperWidth(), 11907);
        // The settings file carries the landscape values from then on.
        EXPECT_EQ(SettingsValue(Q(C.Name) + Q(" (landscape)"), "PaperWidth"), Q("16834"));
    }
}

TEST_F(ColumnBillInstall, WithoutTheEarlierFileTheDefaultsAreSaved)
{
    TExportEngine Engine;
    ASSERT_TRUE(Engine.CheckExportTemplates());
    // Read from the file, not the template, to show that installing alone writes the defaults out.
    EXPECT_EQ(SettingsValue(Q("3 Column IP Bill"), "NumberCol"), Q("600"));
    EXPECT_EQ(SettingsRootName(Q("4 Column IP CPR Bill")), Q("T4ColTable"));
    TExportingTemplate* Cpr = Engine.FindTemplate(Q("4 Column IP CPR Bill"), false);
    ASSERT_NE(Cpr, nullptr);
    EXPECT_EQ(Cpr->TranslateDataObj(Q("VATCENTRE"), QString()).Text(), Q("8376"));
}

} // namespace

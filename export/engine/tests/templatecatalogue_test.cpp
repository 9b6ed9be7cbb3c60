// The built-in catalogue over stores older programs left: copies and their
// retirement, the steps a stored version runs, the conditional delete, a
// copy whose new name is taken, the repair command's checks, the budgeting
// edition's copy, and the superseded names.

#include "export/engine/exportengine.h"

#include "core/framework/appversion.h"
#include "export/engine/tests/templatefixture.h"

using namespace kr::test;

namespace {

using TemplateCatalogue = TemplateStore;

// Puts a template's settings file in place as an older program would have left it. The folder is
// made first because opening a file does not create it, and the file is closed on return, before
// an engine reads it. A failed assertion leaves this function but not the calling test.
void WriteSettings(const QString& Name, const QByteArray& Content)
{
    QDir().mkpath(kr::ExportTemplateSettingsDir());
    QFile File(QDir(kr::ExportTemplateSettingsDir()).filePath(Name + Q(".xml")));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Content);
}

// Two steps act on one entry within a single check: the old bill is copied under a new name, and
// the copy is itself given an end later on.
TEST_F(TemplateCatalogue, AnOldColumnBillIsCopiedAndTheCopyRetiredLater)
{
    SeedVersion(306020000);
    Seed(Q("3 Column Bill"), {{"ClassName", Q("T3ColTable")}, {"TemplateGroup", Q("Column Bill Templates")}});
    // The 77 is a mark to recognise: finding it under the copy's name shows that the file was
    // copied along with the entry.
    WriteSettings(Q("3 Column Bill"), "<T3ColTable><CellPadding>77</CellPadding></T3ColTable>");
    TExportEngine Engine;
    ASSERT_TRUE(Engine.CheckExportTemplates());

    const QString Copy = Q("3 Column CLS Bill");
    // The copy starts at 304000000, one after the old entry's end at 303999999, so no version
    // falls into both ranges or between them.
    EXPECT_EQ(ReadInt(Copy, "StartFrom"), 304000000);
    EXPECT_EQ(ReadInt(Copy, "EndAt"), 400120000) << "retired by a later step";
    EXPECT_EQ(ReadString(Copy, "ClassName"), Q("T3ColTable"));
    EXPECT_EQ(ReadInt(Q("3 Column Bill"), "EndAt"), 303999999);
    EXPECT_EQ(SettingsValue(Copy, "CellPadding"), Q("77")) << "the settings file is copied";
    // Read again after the changes: neither is loaded by this version.
    EXPECT_FALSE(Engine.TemplateExists(Q("3 Column Bill")));
    EXPECT_FALSE(Engine.TemplateExists(Copy));
    EXPECT_TRUE(Engine.TemplateExists(Q("3 Column IP Bill")));
    EXPECT_EQ(Version(), kr::AppFullVersion());
}

TEST_F(TemplateCatalogue, AStoredVersionRunsOnlyTheLaterSteps)
{
    // The stored version decides which steps are left to run. The store holds nothing but the
    // entry seeded next, so a template from a skipped step stays absent.
    SeedVersion(306131327);
    // COP and Crim are seeded as 0 so that the later step's change to 1 can be seen.
    Seed(Q("Front Sheet"), {{"ClassName", Q("TFrontSheetTableTemplate")}, {"TemplateGroup", Q("Front & Back Sheets")},
                            {"CLS", 1}, {"IP", 1}, {"SplitCLSIP", 0}, {"COP", 0}, {"Crim", 0}});
    TExportEngine Engine;
    ASSERT_TRUE(Engine.CheckExportTemplates());
    EXPECT_FALSE(EntryExists(Q("3 Column IP Bill"))) << "step 1 does not run";
    EXPECT_FALSE(EntryExists(Q("N258 - General form"))) << "step 3 does not run";
    EXPECT_TRUE(EntryExists(Q("3 Column LA Bill")));
    EXPECT_TRUE(EntryExists(Q("Simplified Costs Budget Variation (Precedent TZ)")));
    EXPECT_EQ(ReadInt(Q("Front Sheet"), "COP"), 1) << "the later COP and Crim step";
    EXPECT_EQ(ReadInt(Q("Front Sheet"), "Crim"), 1);
    EXPECT_TRUE(Engine.FindTemplate(Q("Front Sheet"), false)->ISCrim()) << "read again after the change";
}

// The entry is in the store both times; what differs is whether the engine has loaded it. Its end
// at 400000000 keeps it out at first, and the raised end lets it in.
TEST_F(TemplateCatalogue, TheAlternativeBillIsDeletedOnlyWhenItWasLoaded)
{
    SeedVersion(700000000);
    Seed(Q("New Bill (Alternative)"), {{"ClassName", Q("TJBillTemplateAlt")}, {"EndAt", 400000000}, {"CLS", 0},
                                       {"IP", 1}, {"SplitCLSIP", 0}});
    TExportEngine Engine;
    Engine.ReadInstalledTemplates();
    Engine.ValidateExportTemplates(500400000);
    EXPECT_TRUE(EntryExists(Q("New Bill (Alternative)"))) << "outside its range: never loaded, kept";

    // Gives EndAt alone; the class name and flags seeded above have to remain for the entry to
    // load.
    Seed(Q("New Bill (Alternative)"), {{"EndAt", 2147483647}});
    // The engine goes by what it last read, so without this second read the new end would go
    // unnoticed.
    Engine.ReadInstalledTemplates();
    EXPECT_FALSE(Engine.ValidateExportTemplates(500400000)) << "a change: read again";
    EXPECT_FALSE(EntryExists(Q("New Bill (Alternative)")));
}

// The new name, "Precedent S v2", is installed by its own row in the same check, so the copy from
// the old name finds it taken. The StartFrom of 502000000 tells that entry from the seeded one,
// which starts at 501000000.
TEST_F(TemplateCatalogue, ACopyToANameAlreadyInstalledDoesNothing)
{
    SeedVersion(501000000);
    Seed(Q("New Bill (Precedent S v2)"), {{"ClassName", Q("TJBillTemplatev2")}, {"StartFrom", 501000000},
                                          {"CLS", 0}, {"IP", 1}, {"SplitCLSIP", 0}});
    TExportEngine Engine;
    ASSERT_TRUE(Engine.CheckExportTemplates());
    EXPECT_TRUE(EntryExists(Q("Precedent S v2")));
    EXPECT_EQ(ReadInt(Q("Precedent S v2"), "StartFrom"), 502000000) << "installed by its own row";
    // No EndAt was seeded, so -1 here means that the value is still absent.
    EXPECT_EQ(ReadInt(Q("New Bill (Precedent S v2)"), "EndAt"), -1) << "neither copied nor retired";
}

TEST_F(TemplateCatalogue, TheRepairCommandChecksWhatIsThere)
{
    // The first check fills an empty store, which gives the repair below a complete catalogue to
    // look through.
    TExportEngine Engine;
    ASSERT_TRUE(Engine.CheckExportTemplates());
    const QString Path = QDir(kr::ExportTemplateSettingsDir()).filePath(Q("3 Column IP Bill.xml"));
    ASSERT_TRUE(QFile::remove(Path));
    // Cleared so that the first installation's messages do not count in the checks on Shown below.
    FBusy.Shown.clear();
    // True means nothing has to be read again, although a settings file is rewritten; the deletion
    // test gets false for a changed entry.
    EXPECT_TRUE(Engine.ValidateExportTemplates(0));
    // The store and the engine's loaded list are counted separately, since a second installation
    // could show in either.
    EXPECT_EQ(EntryCount(), 120);
    EXPECT_EQ(Engine.ExportTemplates().size(), 120u) << "nothing installed twice";
    EXPECT_TRUE(QFile::exists(Path)) << "a missing settings file is written again";
    const QString Shown = FBusy.Shown.join(u'\n');
    EXPECT_TRUE(Shown.contains(Q("Validating export template 3 Column IP Bill")));
    EXPECT_FALSE(Shown.contains(Q("Validating export template Precedent S v2")));
    EXPECT_FALSE(Shown.contains(Q("Installing New Export Template")));
}

TEST_F(TemplateCatalogue, TheBudgetingEditionCopiesTheOldDiscussionName)
{
    // Set before the engine is made and checked, so that the steps run for this edition.
    FKarvell.SetBudgetEdition(true);
    SeedVersion(601045000);
    Seed(Q("Simplified Budget Discussion (Precedent RZ)"),
         {{"ClassName", Q("TSimplifiedBudgetDiscussionReportTemplate")}, {"TemplateGroup", Q("Costs Budgets")},
          {"StartFrom", 601040000}, {"CLS", 0}, {"IP", 1}, {"SplitCLSIP", 0}});
    TExportEngine Engine;
    ASSERT_TRUE(Engine.CheckExportTemplates());
    // The old name ends at 601045490 and the new one starts at 601045491, so the two ranges meet
    // without overlapping.
    EXPECT_EQ(ReadInt(Q("Simplified Budget Discussion (Precedent RZ)"), "EndAt"), 601045490);
    EXPECT_EQ(ReadInt(Q("Simplified Costs Budget Discussion (Precedent RZ)"), "StartFrom"), 601045491);
    EXPECT_EQ(ReadInt(Q("Simplified Costs Budget Variation (Precedent TZ)"), "StartFrom"), 601050000);
    EXPECT_FALSE(EntryExists(Q("Costs Budget Report"))) << "the first steps are older than the store";
    EXPECT_TRUE(Engine.TemplateExists(Q("Simplified Costs Budget Discussion (Precedent RZ)")));
    EXPECT_FALSE(Engine.TemplateExists(Q("Simplified Budget Discussion (Precedent RZ)")));
}

// The names are checked through a static function, so no store is seeded and no engine is made.
TEST_F(TemplateCatalogue, SupersededNamesIgnoreCase)
{
    EXPECT_TRUE(TExportEngine::IsSupersededTemplate(Q("claim1 v17")));
    EXPECT_TRUE(TExportEngine::IsSupersededTemplate(Q("Family Case Plan (Extended Format)")));
    // Differs from the superseded name in its number alone, so a match on the beginning of the
    // name would fail here.
    EXPECT_FALSE(TExportEngine::IsSupersededTemplate(Q("CLAIM1 v18")));
    EXPECT_FALSE(TExportEngine::IsSupersededTemplate(Q("N260B v2 - Trial")));
}

} // namespace

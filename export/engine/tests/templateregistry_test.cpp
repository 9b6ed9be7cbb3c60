// The installed templates' registry: the start-up check on an empty store
// and on stores older programs left (version ranges, repairs, old-style
// entries), the version raised only once the catalogue is complete, the
// lookups and group lists, the check left to the first use, and the
// machine-wide totals switch.

#include "export/engine/exportengine.h"

#include "core/framework/appversion.h"
#include "export/engine/tests/templatefixture.h"

#include <functional>
#include <thread>

using namespace kr::test;
using kr::TRegistry;
using kr::TRegistryRoot;

namespace {

using TemplateRegistry = TemplateStore;

TEST_F(TemplateRegistry, AnEmptyStoreGetsTheWholeCatalogueOfItsEdition)
{
    TExportEngine Engine;
    ASSERT_TRUE(Engine.CheckExportTemplates());
    // The registry and the engine's list are counted separately: each row must be written and also
    // pass the version and class tests that decide what is loaded.
    EXPECT_EQ(EntryCount(), 120);
    EXPECT_EQ(Engine.ExportTemplates().size(), 120u);
    EXPECT_EQ(Version(), kr::AppFullVersion());

    // Rows with the values the catalogue gives them.
    struct Row
    {
        const char* Name;
        const char* ClassName;
        const char* Group;
        int StartFrom;
        int CLS, IP, Split, COP, Crim;
        const char* Preview;
    };
    // A sample from the different groups and funding combinations. The traditional bills name the
    // plain bill as their preview; the other rows have none.
    const Row Rows[] = {
        {"3 Column IP Bill", "T3ColTable", "Column Bill Templates", 304000000, 0, 1, 0, 0, 0, ""},
        {"4 Column IP Traditional CPR Bill", "T4ColTrad", "Column Bill Templates", 304000000, 0, 1, 0, 0, 0,
         "4 Column IP CPR Bill"},
        {"4 Column Central Funds Traditional Bill", "TCentralFundsTrad", "Column Bill Templates", 306000000, 0, 0, 0,
         0, 1, "4 Column Central Funds Bill"},
        {"3 Column IP-LA Family Fixed Fee Bill", "T3ColFFFTable", "Column Bill Templates", 400130000, 1, 1, 1, 0, 0,
         ""},
        {"6 Column IP-LA Traditional Family Fixed Fee Bill (landscape)", "T6ColFFFTrad", "Column Bill Templates",
         400130000, 1, 1, 0, 0, 0, "6 Column IP-LA Bill (landscape)"},
        {"4 Column IP-LA Traditional CPR Phase Bill", "T4ColPhaseTrad", "Column Bill Templates", 405043393, 1, 1, 1,
         0, 0, "4 Column IP-LA CPR Phase Bill"},
        {"Phase Breakdown", "TPhaseBreakdown", "Column Bill Templates", 404000000, 0, 1, 0, 0, 0, ""},
        {"N258B - Costs payable out of a fund other than the LAA", "TN258B", "Notices Of Commencement", 400130000, 0,
         1, 0, 1, 0, ""},
        {"Front Sheet", "TFrontSheetTableTemplate", "Front & Back Sheets", 302000000, 1, 1, 0, 1, 1, ""},
        {"Fee Earner Schedule", "TFEScheduleTableTemplate", "Document Schedules", 506010000, 1, 1, 0, 1, 1, ""},
        {"Family Case Plan (LAA Format v.3)", "TCasePlanFamilyV3Template", "Legal Aid Case Plans", 400130000, 1, 0,
         0, 0, 0, ""},
        {"E Bill Disbursement Schedule", "TJBillDisbursementSchedule", "Electronic Bill Schedule Templates",
         600060000, 0, 1, 0, 1, 0, ""},
        {"Simplified Costs Budget Variation (Precedent TZ)", "TSimplifiedCostsBudgetVariationTemplate",
         "Costs Budgets", 601050000, 0, 1, 0, 0, 0, ""},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        const QString Name = Q(R.Name);
        EXPECT_EQ(ReadString(Name, "ClassName"), Q(R.ClassName));
        EXPECT_EQ(ReadString(Name, "TemplateGroup"), Q(R.Group));
        EXPECT_EQ(ReadString(Name, "Preview"), Q(R.Preview));
        EXPECT_EQ(ReadString(Name, "Location"), QString());
        EXPECT_EQ(ReadInt(Name, "StartFrom"), R.StartFrom);
        // -1 sets no upper limit. All catalogue rows have it.
        EXPECT_EQ(ReadInt(Name, "EndAt"), -1);
        EXPECT_EQ(ReadInt(Name, "CLS"), R.CLS);
        EXPECT_EQ(ReadInt(Name, "IP"), R.IP);
        EXPECT_EQ(ReadInt(Name, "SplitCLSIP"), R.Split);
        EXPECT_EQ(ReadInt(Name, "COP"), R.COP);
        EXPECT_EQ(ReadInt(Name, "Crim"), R.Crim);
        // A name comes back only if the file exists, parses and has a root, so this tests more
        // than the file's presence.
        EXPECT_FALSE(SettingsRootName(Name).isEmpty()) << "every row has its settings file";
    }

    // Six-column landscape rows: the "Landscape" defaults and landscape
    // paper are in their first settings file; other landscape rows get the
    // paper alone.
    const QString SixColumn = Q("6 Column IP-LA Bill (landscape)");
    // Landscape is portrait with the sides exchanged: 16834 by 11907 here, while the three-column
    // bill below keeps a width of 11907.
    EXPECT_EQ(SettingsValue(SixColumn, "PaperWidth"), Q("16834"));
    EXPECT_EQ(SettingsValue(SixColumn, "PaperHeight"), Q("11907"));
    // The mark of 1111 is set by the test class's AlternateDefaults alone, so finding it in the
    // file proves that the call was made before the settings were first saved.
    EXPECT_EQ(SettingsValue(SixColumn, "LeftMargin"), QString::number(LandscapeMarginMark));
    EXPECT_EQ(SettingsValue(Q("Disbursement Report"), "PaperWidth"), Q("16834"));
    // This row got landscape paper without the alternative defaults, so the mark must not appear.
    EXPECT_NE(SettingsValue(Q("Disbursement Report"), "LeftMargin"), QString::number(LandscapeMarginMark));
    EXPECT_EQ(SettingsValue(Q("3 Column IP Bill"), "PaperWidth"), Q("11907"));
    EXPECT_EQ(SettingsRootName(Q("Fee Earner Schedule")), Q("TFEScheduleTableTemplate"));
}

TEST_F(TemplateRegistry, TheBudgetingEditionHasItsOwnKeyAndCatalogue)
{
    // Set before the check, because the edition decides the registry key, the catalogue and the
    // settings folder alike.
    FKarvell.SetBudgetEdition(true);
    TExportEngine Engine;
    ASSERT_TRUE(Engine.CheckExportTemplates());
    EXPECT_EQ(EntryCount(), 13);
    EXPECT_EQ(ReadString(Q("N260B v2 - Trial"), "TemplateGroup"), Q("Breakdowns & Statements"));
    EXPECT_EQ(ReadInt(Q("Costs Budget Report"), "StartFrom"), 500010000);
    EXPECT_TRUE(kr::ExportTemplateSettingsDir().endsWith(Q("Brevane Template Settings")));
    EXPECT_FALSE(SettingsRootName(Q("Costs Budget Report")).isEmpty());
    FKarvell.SetBudgetEdition(false);
    // EntryCount now looks under the drafting edition's key, to which this test has written
    // nothing.
    EXPECT_EQ(EntryCount(), 0) << "the drafting edition's key is apart";
}

TEST_F(TemplateRegistry, AMissingClassLeavesItsRowAndTheVersionForTheNextStart)
{
    // Plays a program that has no class for one row of its catalogue.
    kr::UnregisterTemplateClass(Q("TN258"));
    {
        TExportEngine Engine;
        // A row left out does not make the check fail. It is reported through CatalogueIncomplete,
        // and the other 119 rows are installed.
        ASSERT_TRUE(Engine.CheckExportTemplates());
        EXPECT_EQ(EntryCount(), 119);
        EXPECT_FALSE(EntryExists(Q("N258 - General form")));
        EXPECT_TRUE(Engine.CatalogueIncomplete());
        // The version is held back on purpose. Raised now, it would tell the next start that the
        // catalogue had been dealt with, and the row left out would never be installed.
        EXPECT_LT(Version(), 601145562);
    }
    // Registers the whole table again, over the classes still present; the one removed is the only
    // addition.
    RegisterAllTemplateClasses();
    TExportEngine Engine;
    ASSERT_TRUE(Engine.CheckExportTemplates());
    // The second start supplies the one row still to come, 119 + 1, and can then raise the
    // version.
    EXPECT_EQ(EntryCount(), 120);
    EXPECT_EQ(ReadString(Q("N258 - General form"), "ClassName"), Q("TN258"));
    EXPECT_EQ(Version(), kr::AppFullVersion());
}

// The starts of a store whose version stays low (a row waits for its
// class) rewrite the settings files each time: the progress text of the new
// format shows only at a start that really converts a file, whether the
// file is rewritten with the others or already as it is read.
TEST_F(TemplateRegistry, TheNewFormatTextShowsOnlyWhenASettingsFileIsConverted)
{
    const QString Text = Q("-|Updating Export Templates to new format|-");
    const QString Bill = Q("3 Column IP Bill");
    const QString File = QDir(kr::ExportTemplateSettingsDir()).filePath(Bill + Q(".xml"));
    // Returns the bytes exactly as stored, or an empty array if the file cannot be opened, which
    // the first use below checks for.
    const auto ReadFile = [&File] {
        QFile F(File);
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
    };
    const auto WriteFile = [&File](const QByteArray& Bytes) {
        QFile F(File);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate));
        F.write(Bytes);
    };
    // One start of the program: the recorded texts are cleared, a fresh engine runs the check and
    // the texts it showed are returned. The catalogue must still be incomplete, as a raised
    // version would end the rewriting this test is about. EXPECT is used because ASSERT returns
    // without a value, which a lambda that returns a list cannot do.
    const auto Start = [this] {
        FBusy.Shown.clear();
        TExportEngine Engine;
        EXPECT_TRUE(Engine.CheckExportTemplates());
        EXPECT_TRUE(Engine.CatalogueIncomplete());
        return FBusy.Shown;
    };
    // Has to precede the first start: with TN258 registered the version would be raised there and
    // then.
    kr::UnregisterTemplateClass(Q("TN258"));

    EXPECT_FALSE(Start().contains(Text)) << "a first start installs its files in the current form";
    // The reference for all that follows: each conversion below has to lead back to exactly these
    // bytes.
    const QByteArray Current = ReadFile();
    ASSERT_FALSE(Current.isEmpty());
    EXPECT_FALSE(Start().contains(Text)) << "nothing to convert at the next start either";
    // Rewriting a current file changes nothing in it. Otherwise each start would seem to convert
    // something.
    EXPECT_EQ(ReadFile(), Current);

    // A file with settings in an older form: rewritten, and said once.
    QByteArray Older = Current;
    Older.replace("<PaperWidth>11907</PaperWidth>", "");
    // Guards the replacement above. If the element were not in the file in this spelling, nothing
    // would have been removed and the test would go on with a current file.
    ASSERT_NE(Older, Current);
    WriteFile(Older);
    const QStringList Shown = Start();
    EXPECT_EQ(Shown.count(Text), 1);
    // The width removed above returns with its default of 11907, which makes the file equal to the
    // reference again.
    EXPECT_EQ(ReadFile(), Current);
    // The conversion was stored, so the start after it has nothing left to say.
    EXPECT_FALSE(Start().contains(Text));

    // A file of the earlier layout is converted as it is read.
    QByteArray Layout = Current;
    // Just the root element differs in this layout: a general name takes the place of the class
    // name, and the settings inside stay as they are.
    Layout.replace("<T3ColTable>", "<ExportTemplates>").replace("</T3ColTable>", "</ExportTemplates>");
    ASSERT_NE(Layout, Current);
    WriteFile(Layout);
    // Exactly one showing: a file converted as it is read must not be announced again when it is
    // rewritten with the others.
    EXPECT_EQ(Start().count(Text), 1);
    EXPECT_EQ(ReadFile(), Current);
}

TEST_F(TemplateRegistry, TheVersionIsNeverLoweredAndNewerStoresRunNoCatalogue)
{
    // Above the running version, as if a later program had used this store. The check succeeds,
    // installs nothing and does not write its own lower version.
    SeedVersion(700000000);
    TExportEngine Engine;
    ASSERT_TRUE(Engine.CheckExportTemplates());
    EXPECT_EQ(Version(), 700000000);
    EXPECT_EQ(EntryCount(), 0);

    // Below the running version but past the last step of the catalogue. The two decisions are
    // separate: no rows are installed, yet the version is raised to the running one.
    SeedVersion(601140000);
    ASSERT_TRUE(Engine.CheckExportTemplates());
    EXPECT_EQ(EntryCount(), 0) << "a store the catalogue's last step has seen is left alone";
    EXPECT_EQ(Version(), kr::AppFullVersion());
}

TEST_F(TemplateRegistry, EntriesOutsideTheirVersionRangeStayButAreNotLoaded)
{
    SeedVersion(700000000);
    // Has an upper limit and no lower one; New Plan below is the opposite. Each entry therefore
    // tests one end of the range.
    Seed(Q("Old Bill"), {{"ClassName", Q("T3ColTable")}, {"EndAt", 303999999}, {"CLS", 0}, {"IP", 1},
                         {"SplitCLSIP", 0}});
    Seed(Q("New Plan"), {{"ClassName", Q("TCasePlanNonFamilyTemplate")}, {"StartFrom", 601040000}, {"CLS", 1},
                         {"IP", 0}, {"SplitCLSIP", 0}});
    TExportEngine Engine;
    // Replaces the version that the range test compares with. 306111326 lies beyond Old Bill's
    // EndAt of 303999999, so the entry is passed over.
    Engine.SetRunningVersion(306111326);
    Engine.ReadInstalledTemplates();
    EXPECT_FALSE(Engine.TemplateExists(Q("Old Bill")));
    // Between the two limits: past the end of Old Bill and still short of New Plan's 601040000.
    Engine.SetRunningVersion(601005450);
    Engine.ReadInstalledTemplates();
    EXPECT_FALSE(Engine.TemplateExists(Q("New Plan")));
    Engine.SetRunningVersion(601040000);
    Engine.ReadInstalledTemplates();
    EXPECT_TRUE(Engine.TemplateExists(Q("New Plan"))) << "StartFrom is the first version that loads it";
    // Being out of range affects loading alone. The entries stay in the registry for a program
    // whose version they suit.
    EXPECT_TRUE(EntryExists(Q("Old Bill")));
    EXPECT_TRUE(EntryExists(Q("New Plan")));
    Engine.SetRunningVersion(303999999);
    Engine.ReadInstalledTemplates();
    EXPECT_TRUE(Engine.TemplateExists(Q("Old Bill"))) << "EndAt is the last version that loads it";
    EXPECT_EQ(Version(), 700000000) << "reading never writes the version";
}

TEST_F(TemplateRegistry, ReadingRepairsOldEntriesOnce)
{
    SeedVersion(700000000);
    // Marked as inter partes and without a Crim value. The reading has to turn this round, in the
    // template as well as in the registry: Crim 1 and IP 0.
    Seed(Q("4 Column Central Funds Bill"),
         {{"ClassName", Q("TCentralFundsTable")}, {"CLS", 0}, {"IP", 1}, {"SplitCLSIP", 0}});
    // Its preview names the IP bill although it is a COP bill; the reading replaces it with the
    // COP one.
    Seed(Q("3 Column COP Traditional Bill"), {{"ClassName", Q("T3ColTrad")}, {"Preview", Q("3 Column IP Bill")},
                                              {"CLS", 0}, {"IP", 0}, {"SplitCLSIP", 0}, {"COP", 1}});
    // Has no funding values at all. This name is known, so the values are supplied and written
    // without asking the user, SplitCLSIP as 1.
    Seed(Q("3 Column IP-LA Bill"), {{"ClassName", Q("T3ColTable")}});
    // Also without funding values, but a name that is loaded as it stands: ReadInt still gives -1
    // for CLS afterwards, which means that nothing was written.
    Seed(Q("3 Column Bill"), {{"ClassName", Q("T3ColTable")}});
    // COP is there and the other switches are not, and the name is not a catalogue name, so the
    // user has to be asked.
    Seed(Q("My Own Bill"), {{"ClassName", Q("T4ColTable")}, {"COP", 1}});
    Seed(Q("Bad/Name"), {{"ClassName", Q("T4ColTable")}, {"CLS", 1}, {"IP", 1}, {"SplitCLSIP", 0}});
    Seed(Q("Unknown Class"), {{"ClassName", Q("TCBExcelTemplate")}, {"CLS", 1}, {"IP", 1}, {"SplitCLSIP", 0}});
    // All three answers are true, the opposite of the dialog's defaults, so the values checked
    // later can only have come from these answers.
    FUI.UpdateCLS = true;
    FUI.UpdateIP = true;
    FUI.UpdateSplit = true;

    TExportEngine Engine;
    Engine.ReadInstalledTemplates();
    const TExportingTemplate* Crim = Engine.FindTemplate(Q("4 Column Central Funds Bill"), false);
    ASSERT_NE(Crim, nullptr);
    EXPECT_TRUE(Crim->ISCrim());
    EXPECT_FALSE(Crim->ISIP());
    EXPECT_EQ(ReadInt(Q("4 Column Central Funds Bill"), "Crim"), 1);
    EXPECT_EQ(ReadInt(Q("4 Column Central Funds Bill"), "IP"), 0);
    EXPECT_EQ(ReadString(Q("3 Column COP Traditional Bill"), "Preview"), Q("3 Column COP Bill"));
    // The split bills' class; the names kept as read gain nothing.
    EXPECT_EQ(ReadInt(Q("3 Column IP-LA Bill"), "SplitCLSIP"), 1);
    EXPECT_EQ(ReadInt(Q("3 Column IP-LA Bill"), "Crim"), 0);
    EXPECT_EQ(ReadInt(Q("3 Column Bill"), "CLS"), -1);
    EXPECT_TRUE(Engine.TemplateExists(Q("3 Column Bill")));
    // The user's own old template: asked once, the answers written, COP as
    // it was read and not written.
    EXPECT_EQ(FUI.Updated, QStringList{Q("My Own Bill")});
    const TExportingTemplate* Own = Engine.FindTemplate(Q("my own bill"), false);
    ASSERT_NE(Own, nullptr);
    EXPECT_TRUE(Own->ISCLS() && Own->ISIP() && Own->SplitCLSIP() && Own->ISCOP());
    EXPECT_EQ(ReadInt(Q("My Own Bill"), "SplitCLSIP"), 1);
    // -1 shows that the value is still absent: the answers from the dialog are written, and no
    // Crim value is made up beside them.
    EXPECT_EQ(ReadInt(Q("My Own Bill"), "Crim"), -1);
    // Unsafe names and unknown classes are passed over and stay.
    EXPECT_FALSE(Engine.TemplateExists(Q("Bad/Name")));
    EXPECT_FALSE(Engine.TemplateExists(Q("Unknown Class")));
    EXPECT_TRUE(EntryExists(Q("Unknown Class")));
    // Seven entries were seeded, and the two with the unusable name and the unknown class are not
    // loaded.
    EXPECT_EQ(Engine.ExportTemplates().size(), 5u);

    // The answers are in the registry now, so My Own Bill is complete when read again and the
    // dialog stays at its one call.
    Engine.ReadInstalledTemplates();
    EXPECT_EQ(FUI.Updated.size(), 1) << "the next start asks nothing";
}

TEST_F(TemplateRegistry, LookupsIgnoreCaseAndFollowThePreviewWhenItIsInstalled)
{
    TExportEngine Engine;
    ASSERT_TRUE(Engine.CheckExportTemplates());
    TExportingTemplate* Bill = Engine.FindTemplate(Q("3 column ip bill"), false);
    ASSERT_NE(Bill, nullptr);
    EXPECT_EQ(Bill->Name(), Q("3 Column IP Bill"));
    // Changed in memory and not saved. The next lookup reads the settings again and restores 100,
    // so a pointer obtained earlier does not keep unsaved changes beyond another lookup of the
    // same template.
    Bill->SetCellPadding(7);
    EXPECT_EQ(Engine.FindTemplate(Q("3 Column IP Bill"), false)->CellPadding(), 100) << "re-initialised";
    // The second argument asks for the preview template instead: the traditional bill leads to the
    // plain one when it is true and to itself when it is false.
    EXPECT_EQ(Engine.FindTemplate(Q("4 Column IP Traditional Bill"), true)->Name(), Q("4 Column IP Bill"));
    EXPECT_EQ(Engine.FindTemplate(Q("4 Column IP Traditional Bill"), false)->Name(),
              Q("4 Column IP Traditional Bill"));
    EXPECT_EQ(Engine.FindTemplate(Q("No Such Template"), false), nullptr);

    Seed(Q("Orphan Traditional"), {{"ClassName", Q("T3ColTrad")}, {"Preview", Q("Not Installed")}, {"CLS", 0},
                                   {"IP", 1}, {"SplitCLSIP", 0}});
    Engine.ReadInstalledTemplates();
    // The preview it names is not installed, so the lookup falls back to the template itself; a
    // caller does not get null for a name that exists.
    EXPECT_EQ(Engine.FindTemplate(Q("Orphan Traditional"), true)->Name(), Q("Orphan Traditional"));
}

TEST_F(TemplateRegistry, GroupListsTakeOlderNamesAndTheSwitches)
{
    SeedVersion(700000000);
    // Filed under an older group name. Asking for "Legal Aid Forms" has to find it together with
    // New Claim, although its registry entry keeps the old name.
    Seed(Q("Old Claim"), {{"ClassName", Q("TClaim1v18")}, {"TemplateGroup", Q("LSC Forms")}, {"CLS", 1}, {"IP", 0},
                          {"SplitCLSIP", 0}});
    Seed(Q("New Claim"), {{"ClassName", Q("TClaim1v18")}, {"TemplateGroup", Q("Legal Aid Forms")}, {"CLS", 1},
                          {"IP", 0}, {"SplitCLSIP", 0}});
    Seed(Q("Groupless"), {{"ClassName", Q("TN252")}, {"CLS", 1}, {"IP", 1}, {"SplitCLSIP", 0}});
    // Put in the group asked for below and given funding values that match, so its absence from
    // the list can only be due to its name.
    Seed(Q("New Bill (XML E Bill)"), {{"ClassName", Q("TJBillXMLTemplate")}, {"TemplateGroup", Q("Reports")},
                                      {"CLS", 1}, {"IP", 1}, {"SplitCLSIP", 0}});
    Seed(Q("CLAIM1 v17"), {{"ClassName", Q("TClaim1v17")}, {"TemplateGroup", Q("Legal Aid Forms")}, {"CLS", 1},
                           {"IP", 0}, {"SplitCLSIP", 0}});
    TExportEngine Engine;
    Engine.ReadInstalledTemplates();
    TTemplateNames sl;
    Engine.InstalledTemplates(sl, Q("Legal Aid Forms"), false, false, true, true, true, true);
    // Compared without sorting: New Claim comes first although Old Claim was seeded before it.
    EXPECT_EQ(Names(sl), (QStringList{Q("New Claim"), Q("Old Claim")}));
    // The list points to the engine's own template and holds no copy, so a change made through one
    // is seen through the other.
    EXPECT_EQ(sl.first().Template, Engine.FindTemplate(Q("New Claim"), false));
    Engine.InstalledTemplates(sl, Q("Legal Aid Forms"), false, true, true, true, true, true);
    EXPECT_EQ(sl.size(), 3) << "superseded when asked";
    // Turns off the first funding switch. The claim forms have CLS as their only funding, so none
    // is left, whatever the other switches say.
    Engine.InstalledTemplates(sl, Q("Legal Aid Forms"), false, false, false, true, true, true);
    EXPECT_TRUE(sl.isEmpty()) << "no funding switch matches";
    Engine.InstalledTemplates(sl, Q("Reports"), false, false, true, true, true, true);
    EXPECT_EQ(Names(sl), QStringList{Q("Groupless")}) << "an empty group is every group without an older name";
    Engine.InstalledTemplates(sl, QString(), false, true, true, true, true, true);
    // Five entries were seeded. All groups and the superseded form are asked for, and only the XML
    // e-bill stays out.
    EXPECT_EQ(sl.size(), 4);
    EXPECT_NE(Engine.FindTemplate(Q("New Bill (XML E Bill)"), false), nullptr) << "never listed, still found";

    // Not saved, and seen by the list all the same: listing uses the templates as they are in
    // memory, while FindTemplate would re-initialise this one and lose the flag.
    Engine.FindTemplate(Q("New Claim"), false)->SetHidden(true);
    Engine.InstalledTemplates(sl, Q("Legal Aid Forms"), false, false, true, true, true, true);
    EXPECT_EQ(Names(sl), QStringList{Q("Old Claim")});
    // The first flag after the group lets hidden templates in, which brings New Claim back.
    Engine.InstalledTemplates(sl, Q("Legal Aid Forms"), true, false, true, true, true, true);
    EXPECT_EQ(sl.size(), 2);
}

TEST_F(TemplateRegistry, TheTotalsSwitchIsTheMachineKeyAlone)
{
    EXPECT_FALSE(TExportEngine::TarnwickTotals());
    {
        // Without an argument the registry object works on the current user's root. The braces end
        // it before the switch is read again.
        TRegistry User;
        ASSERT_TRUE(User.OpenKey(R"(\Software\Karvell\Tarnwick)", true));
    }
    EXPECT_FALSE(TExportEngine::TarnwickTotals()) << "a user's key switches nothing on";
    TRegistry Machine(TRegistryRoot::LocalMachine);
    // Creating the key is enough; no value is written under it.
    ASSERT_TRUE(Machine.OpenKey(R"(\Software\Karvell\Tarnwick)", true));
    EXPECT_TRUE(TExportEngine::TarnwickTotals());
}

// A check left to the first use runs at that use, whichever way the
// templates are reached, and the use sees what a check at the start gives:
// the whole catalogue on an empty store, the installed templates after.
TEST_F(TemplateRegistry, ADeferredCheckRunsAtTheFirstUseOfAnyKind)
{
    // Each use gets a new engine on the same store. The first meets an empty store and makes the
    // check install the catalogue; the later ones find it installed. The install comes last
    // because it adds an entry of its own.
    const struct
    {
        const char* Use;
        std::function<void(TExportEngine&)> Run;
    } Uses[] = {
        {"the list", [](TExportEngine& E) { (void)E.ExportTemplates(); }},
        {"a group list",
         [](TExportEngine& E) {
             TTemplateNames sl;
             E.GetBillTemplates(sl, false, true, true, true, true);
             EXPECT_FALSE(sl.isEmpty());
         }},
        {"a lookup", [](TExportEngine& E) { EXPECT_NE(E.FindTemplate(Q("3 Column IP Bill"), true), nullptr); }},
        {"an existence test", [](TExportEngine& E) { EXPECT_TRUE(E.TemplateExists(Q("Front Sheet"))); }},
        {"a kind test", [](TExportEngine& E) { EXPECT_TRUE(E.IsCLAIM1Template(Q("CLAIM1 v18"))); }},
        {"a kind's default",
         [](TExportEngine& E) {
             QString Name = Q("Bundle Sheet");
             E.DefaultTemplateFor(Name, edMisc);
             EXPECT_EQ(Name, Q("Bundle Sheet"));
         }},
        {"a copy's name",
         [](TExportEngine& E) { EXPECT_EQ(E.UniqueTemplateName(Q("Front Sheet")), Q("Front Sheet 2")); }},
        {"an install",
         [](TExportEngine& E) {
             EXPECT_NE(E.InstallExportTemplate(Q("Own Sheet"), Q("TFrontSheetTableTemplate"), Q("Front & Back Sheets"),
                                               0, TTemplateFunding{true, true, false, false, false}, QString(),
                                               QString()),
                       nullptr);
         }},
    };
    for (const auto& U : Uses) {
        SCOPED_TRACE(U.Use);
        // 0 on the first turn and 120 on the later ones. Deferring must leave the number as it is.
        const int Before = EntryCount();
        TExportEngine Engine;
        Engine.DeferExportTemplates();
        EXPECT_FALSE(Engine.ExportTemplatesChecked());
        EXPECT_EQ(EntryCount(), Before) << "nothing read or installed before the use";
        U.Run(Engine);
        EXPECT_TRUE(Engine.ExportTemplatesChecked());
        EXPECT_EQ(Version(), kr::AppFullVersion());
        // ExportTemplates is itself a use, but the check has already been made, so this call must
        // not start another; the count of progress texts after the loop would show it.
        EXPECT_EQ(int(Engine.ExportTemplates().size()), EntryCount());
        // Not an exact number, because the install adds Own Sheet to the catalogue's 120.
        EXPECT_GE(EntryCount(), 120);
    }
    // The texts are not cleared inside the loop, so they add up over all engines: one reading for
    // each row of the table.
    EXPECT_EQ(FBusy.Shown.count(Q("Export Templates|Reading export templates|")), int(std::size(Uses)))
        << "one check a start";
}

// What changed in the registry between the start and the first use is what
// the use sees: an entry added, and one retired.
TEST_F(TemplateRegistry, ADeferredCheckReadsTheRegistryAsItIsAtTheFirstUse)
{
    {
        // Brings the store up to date, so the later engine's check reads what is there and has no
        // catalogue to install over the changes made below.
        TExportEngine Earlier;
        ASSERT_TRUE(Earlier.CheckExportTemplates());
    }
    TExportEngine Engine;
    Engine.DeferExportTemplates();
    // Written after the check was put off. It can only be listed if the registry is read at the
    // use and not when the engine was set up.
    Seed(Q("Own Bill"), {{"ClassName", Q("T3ColTable")}, {"TemplateGroup", Q("Column Bill Templates")}, {"CLS", 0},
                         {"IP", 1}, {"SplitCLSIP", 0}, {"COP", 0}, {"Crim", 0}});
    // Adds one value to the installed entry. 500000000 lies below the running version, so the
    // entry is now past its last version and is not loaded.
    Seed(Q("Front Sheet"), {{"EndAt", 500000000}});
    TTemplateNames sl;
    Engine.GetBillTemplates(sl, false, false, true, false, false);
    EXPECT_TRUE(Names(sl).contains(Q("Own Bill")));
    EXPECT_FALSE(Engine.TemplateExists(Q("Front Sheet")));
}

// The text expected for a damaged store, kept in one place because two tests compare it: the first
// name is the store's file, the second the one under which its content is kept.
QString UnreadableStoreMessage(const QString& File, const QString& Aside)
{
    return Q("The export templates' settings file \"%1\" could not be read, so the built-in export templates have "
             "been installed in its place. The file as it was is kept as \"%2\".")
        .arg(File, Aside);
}

QByteArray FileBytes(const QString& Path)
{
    QFile File(Path);
    // The marker keeps a missing file apart from an empty one, so a comparison with the damaged
    // bytes cannot succeed by accident.
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<no file>");
}

// A store the settings reader reports malformed: the file is kept whole
// beside it, the user is told once, and the catalogue's templates are
// installed in its place as at a first start.
TEST_F(TemplateRegistry, AStoreThatCannotBeReadIsKeptAsideAndTheCatalogueInstalled)
{
    // Asked of the registry, so the file damaged is the one it really uses for this root.
    const QString File = TRegistry::StorageFile(TRegistryRoot::CurrentUser);
    const struct
    {
        const char* Damage;
        // Takes the bytes by value, changes its own copy and returns it. The binary case states
        // its length of 14 because the literal contains zero bytes, at which a conversion from a
        // plain C string would stop.
        std::function<QByteArray(QByteArray)> Do;
    } Cases[] = {
        {"a section header cut short",
         [](QByteArray b) { return b.replace(b.indexOf("]\n"), 1, QByteArray()); }},
        {"a line without \"=\"", [](QByteArray b) { return b.insert(b.indexOf('\n') + 1, "Karvell templates\n"); }},
        {"binary garbage at the start", [](QByteArray b) { return QByteArray("\x89PNG\r\n\x1a\n\0\0\xff\xfe[[", 14) + b; }},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Damage);
        // Each case begins as a first start. This also removes the file kept aside by the case
        // before; if it stayed, the name ".unreadable" would be taken and the expected message
        // would differ.
        QDir(FUser.path()).removeRecursively();
        QDir(kr::ExportTemplateSettingsDir()).removeRecursively();
        {
            TExportEngine Earlier;
            ASSERT_TRUE(Earlier.CheckExportTemplates());
            // The user's own entry, the 121st. The 120 counted after the recovery show that the
            // entries come from the catalogue and not from a partial reading of the damaged file.
            Seed(Q("My Own Bill"), {{"ClassName", Q("T3ColTable")}, {"CLS", 1}, {"IP", 1}, {"SplitCLSIP", 0}});
        }
        // Kept in a variable because it is needed twice: it is written over the store here and
        // compared with the file kept aside later.
        const QByteArray Damaged = C.Do(FileBytes(File));
        {
            QFile Out(File);
            ASSERT_TRUE(Out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            Out.write(Damaged);
        }
        FPrompts.Messages.clear();
        TExportEngine Engine;
        Engine.DeferExportTemplates();
        // This is the first use, so the damage is found, reported and repaired inside this call;
        // the comparisons after it depend on that order.
        EXPECT_EQ(Engine.ExportTemplates().size(), 120u) << "the catalogue's templates";
        EXPECT_EQ(FPrompts.Messages, QStringList{UnreadableStoreMessage(File, File + Q(".unreadable"))});
        EXPECT_EQ(FileBytes(File + Q(".unreadable")), Damaged) << "nothing of the file is lost";
        EXPECT_EQ(Version(), kr::AppFullVersion());
        EXPECT_EQ(EntryCount(), 120);

        // The store now reads: the next start says nothing.
        FPrompts.Messages.clear();
        TExportEngine Next;
        ASSERT_TRUE(Next.CheckExportTemplates());
        EXPECT_EQ(Next.ExportTemplates().size(), 120u);
        EXPECT_TRUE(FPrompts.Messages.isEmpty()) << FPrompts.Messages.join(u'\n').toStdString();
        // A second file kept aside would mean that the newly written store had been taken for a
        // damaged one.
        EXPECT_FALSE(QFile::exists(File + Q(".unreadable.2")));
    }
}

// A copy is written to the store in one go: a store file that cannot be
// written leaves no entry of it, here or in the file, and says so.
TEST_F(TemplateRegistry, ACopyTheStoreCannotTakeSaysSoAndLeavesNoEntry)
{
    TExportEngine Engine;
    ASSERT_TRUE(Engine.CheckExportTemplates());
    TExportingTemplate* Source = Engine.FindTemplate(Q("3 Column IP Bill"), false);
    ASSERT_TRUE(Source);
    QString Failure;
    // Success is told by two things: a template is returned and Failure is left empty. The failing
    // copy below also returns a template, so the result alone does not say whether the entry was
    // stored.
    ASSERT_TRUE(Engine.CopyExportTemplate(*Source, Q("First Copy"), Failure));
    EXPECT_TRUE(Failure.isEmpty()) << Failure.toStdString();
    EXPECT_EQ(ReadString(Q("First Copy"), "ClassName"), Source->ClassType().ClassName());

    // The file's place taken by a folder: no write can land.
    const QString File = TRegistry::StorageFile(TRegistryRoot::CurrentUser);
    // Moved away first, because a folder cannot be created under a name that a file still has.
    ASSERT_TRUE(QFile::rename(File, File + Q(".old")));
    ASSERT_TRUE(QDir().mkpath(File));
    // The template is returned even though the store refused it: the copy exists in memory and can
    // be used until the program closes. Failure carries the text for the user.
    ASSERT_TRUE(Engine.CopyExportTemplate(*Source, Q("Second Copy"), Failure));
    EXPECT_EQ(Failure, Q("The registry entry of the template \"Second Copy\" could not be written, so the copy "
                         "lasts only until Karvell is closed."));
    // Looked up through a new registry object: values that could not be written must not linger as
    // an entry either.
    EXPECT_FALSE(EntryExists(Q("Second Copy")));
}

// A settings file or the registry's own file damaged: a check at the first
// use shows what a check at the start showed, and lists the same templates.
TEST_F(TemplateRegistry, DamagedFilesGiveTheSameMessagesAtTheFirstUseAsAtTheStart)
{
    {
        TExportEngine Earlier;
        ASSERT_TRUE(Earlier.CheckExportTemplates());
    }
    const QString Settings = QDir(kr::ExportTemplateSettingsDir()).filePath(Q("3 Column IP Bill.xml"));
    const QString RegistryFile = QDir(FUser.path()).filePath(Q("Karvell/Registry.ini"));
    // The path is put together by hand here, so its existence is checked first. Damaging a wrong
    // path would just create a file that nobody reads.
    ASSERT_TRUE(QFile::exists(RegistryFile));
    const auto Damage = [](const QString& Path, const QByteArray& Bytes) {
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        File.write(Bytes);
    };
    // The settings file a read has just kept aside: the one of its names
    // that was not there before.
    QStringList KeptBefore;
    // The kept file's name has a part that varies, so it is found by pattern. Each call returns
    // the first name not yet in KeptBefore and adds it, which is why it may be called just once
    // for each reading and only after that reading. Folder is captured by value, KeptBefore by
    // reference so that it lasts between calls.
    const auto NewlyKept = [&KeptBefore, Folder = QFileInfo(Settings).absolutePath()] {
        for (const QString& Name :
             QDir(Folder).entryList({Q("3 Column IP Bill (unreadable *).xml")}, QDir::Files, QDir::Name))
            if (!KeptBefore.contains(Name)) {
                KeptBefore << Name;
                return QDir(Folder).filePath(Name);
            }
        return Q("(nothing kept)");
    };
    const struct
    {
        const char* Damaged;
        std::function<void()> Do;
        // At the start or at the first use.
        std::function<QStringList(bool Deferred)> Messages;
    } Cases[] = {
        {"a settings file", [&] { Damage(Settings, "<TTable3Col><PaperWidth>12"); },
         [&](bool) {
             return QStringList{Q("The settings of the template \"3 Column IP Bill\" could not be read - using "
                                  "defaults instead. The file as it was is kept as \"%1\".")
                                    .arg(NewlyKept())};
         }},
        {"the registry file", [&] { Damage(RegistryFile, QByteArray("[Software\\Kar\x01\xff\n=\n[", 18)); },
         [&](bool Deferred) {
             // Both runs of this case share one folder. The run at the start takes ".unreadable",
             // so the deferred run that follows gets ".unreadable.2".
             return QStringList{
                 UnreadableStoreMessage(RegistryFile, RegistryFile + (Deferred ? Q(".unreadable.2") : Q(".unreadable")))};
         }},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Damaged);
        QStringList Listed[2];
        // The order matters: the expected names of the registry's kept files count on the run at
        // the start coming first.
        for (const bool Deferred : {false, true}) {
            // Damaged afresh for each run, since the first one leaves a store that can be read
            // again.
            C.Do();
            FPrompts.Messages.clear();
            TExportEngine Engine;
            if (Deferred) {
                Engine.DeferExportTemplates();
                EXPECT_TRUE(FPrompts.Messages.isEmpty()) << "nothing shown at the start";
            } else {
                Engine.CheckExportTemplates();
            }
            // For the deferred engine this call is the first use and triggers the check, so the
            // messages can be compared only after the loop. The names are gathered under index 0
            // for the start and 1 for the first use.
            for (const auto& T : Engine.ExportTemplates())
                Listed[Deferred] << T->Name();
            EXPECT_EQ(FPrompts.Messages, C.Messages(Deferred)) << (Deferred ? "at the first use" : "at the start");
        }
        // Equal in order as well as in content: when the check runs makes no difference to what
        // the user finds listed.
        EXPECT_EQ(Listed[1], Listed[0]);
    }
}

// A use on another thread while the check runs waits for it, and the check
// runs once.
TEST_F(TemplateRegistry, AUseOnAnotherThreadWaitsForTheCheckUnderWay)
{
    TExportEngine Engine;
    Engine.DeferExportTemplates();
    size_t OnThread = 0;
    // Either thread may get to the check first, and the expectations hold in both cases: the one
    // that comes second must wait and then see the complete list.
    std::thread Other([&] { OnThread = Engine.ExportTemplates().size(); });
    TTemplateNames sl;
    Engine.GetFrontSheetTemplates(sl, false, true, true, true, true);
    // OnThread is written by the other thread without a lock, so it may be read only after the
    // join.
    Other.join();
    EXPECT_EQ(OnThread, 120u);
    EXPECT_TRUE(Names(sl).contains(Q("Front Sheet")));
    // One progress text for two simultaneous uses: the thread that waited did not run the check
    // again.
    EXPECT_EQ(FBusy.Shown.count(Q("Export Templates|Reading export templates|")), 1);
}

} // namespace

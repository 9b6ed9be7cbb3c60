// The lists of installed templates by kind of document, the default
// template that takes the place of a name the lists do not hold, and the
// tests of which templates are spreadsheets.

#include "export/engine/exportengine.h"

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "export/engine/tests/templatefixture.h"

using namespace kr::test;

namespace {

// Installs the full catalogue before each test and keeps one engine for its length. An entry
// seeded afterwards is unknown to that engine until ReadInstalledTemplates is called again.
class TemplateLists : public TemplateStore
{
protected:
    void SetUp() override
    {
        TemplateStore::SetUp();
        ASSERT_TRUE(Engine.CheckExportTemplates());
    }
    void TearDown() override
    {
        // Takes away the case file a test may have made current. The defaults expected with "no
        // current bill" depend on none being left over from an earlier test.
        Current->SetMyFile(nullptr);
        TemplateStore::TearDown();
    }
    // DefaultTemplateFor changes the name in place. Getting the same name back means it was
    // accepted; another name is the default that replaced it.
    QString DefaultFor(const char* Name, TExportDocuments Kind)
    {
        QString Result = Q(Name);
        Engine.DefaultTemplateFor(Result, Kind);
        return Result;
    }
    // List order is the order of installation: compared by name.
    static QStringList Sorted(const TTemplateNames& List)
    {
        QStringList Result = Names(List);
        Result.sort();
        return Result;
    }
    TExportEngine Engine;
};

TEST_F(TemplateLists, EachKindListsItsGroupWithItsFixedSwitches)
{
    TTemplateNames sl;
    // The flag adds superseded templates: v9 alone without it, v8 and v9 with it. The list is
    // reused from call to call, and the exact comparisons show that a call replaces its content.
    Engine.GetClaim1ATemplates(sl, false);
    EXPECT_EQ(Names(sl), QStringList{Q("CLAIM1A v9")});
    // The entry carries a name without a template. InstalledTemplates, in contrast, fills the
    // pointer in.
    EXPECT_EQ(sl.first().Template, nullptr);
    Engine.GetClaim1ATemplates(sl, true);
    EXPECT_EQ(Names(sl), (QStringList{Q("CLAIM1A v8"), Q("CLAIM1A v9")}));

    Engine.GetClaim1Templates(sl, false);
    EXPECT_EQ(Sorted(sl), (QStringList{Q("CCMS Supporting Documentation"), Q("CCMS XML File"), Q("CLAIM1 v18"),
                                      Q("CLAIM1A v9")}));
    // With these switches the notice for the LAA only, N258A, is left out, although it is the
    // default of this kind when no name is given.
    Engine.GetNOCTemplates(sl, false, false, true, false);
    EXPECT_EQ(Sorted(sl), (QStringList{Q("D252 - Notice of commencement (Family)"),
                                      Q("N252 - Notice of commencement"), Q("N258 - General form"),
                                      Q("N258B - Costs payable out of a fund other than the LAA")}));
    // Only the last switch is on. It selects the criminal bills, the two paid from central funds.
    Engine.GetBillTemplates(sl, false, false, false, false, true);
    EXPECT_EQ(Sorted(sl), (QStringList{Q("4 Column Central Funds Bill"), Q("4 Column Central Funds Traditional Bill")}));
    Engine.GetCasePlanTemplates(sl, false);
    EXPECT_FALSE(Names(sl).contains(Q("Family Case Plan (Extended Format)"))) << "superseded";
    EXPECT_TRUE(Names(sl).contains(Q("Family Case Plan (LAA Format v.3)")));
    Engine.GetJBillTemplates(sl, false, true, true, true);
    EXPECT_FALSE(Names(sl).contains(Q("New Bill (XML E Bill)")));
    EXPECT_EQ(sl.size(), 4);

    // The legal-aid schedules always include those for criminal work.
    Seed(Q("Central Funds Schedule"), {{"ClassName", Q("TCLSScheduleTableTemplate")},
                                       {"TemplateGroup", Q("Legal Aid Schedules")}, {"CLS", 0}, {"IP", 0},
                                       {"SplitCLSIP", 0}, {"Crim", 1}});
    Engine.ReadInstalledTemplates();
    // All switches are off here, and the seeded schedule has Crim as its one funding value. It is
    // listed all the same.
    Engine.GetCLSScheduleTemplates(sl, false, false, false);
    EXPECT_EQ(Names(sl), QStringList{Q("Central Funds Schedule")});
}

TEST_F(TemplateLists, NamesTheListsDoNotHoldGiveWayToTheKindsDefault)
{
    // Has the class and group of Front Sheet, so being hidden is the one thing that can keep it
    // out of the list.
    Seed(Q("Hidden Sheet"), {{"ClassName", Q("TFrontSheetTableTemplate")}, {"TemplateGroup", Q("Front & Back Sheets")},
                             {"CLS", 1}, {"IP", 1}, {"SplitCLSIP", 0}});
    Engine.ReadInstalledTemplates();
    TExportingTemplate* Hidden = Engine.FindTemplate(Q("Hidden Sheet"), false);
    Hidden->SetHidden(true);
    // Written to the settings file, since a later FindTemplate re-initialises the template and
    // would drop a flag held in memory.
    Hidden->SaveUserSettings();

    // The lookup ignores case, and Back Sheet belongs to the same group as the front sheets. The
    // name is accepted and its lower-case spelling is not corrected.
    EXPECT_EQ(DefaultFor("back sheet", edFrontSheet), Q("back sheet")) << "kept as given";
    EXPECT_EQ(DefaultFor("CLAIM1 v17", edCLAIM1), Q("CLAIM1 v17")) << "superseded names are listed here";
    EXPECT_EQ(DefaultFor("Hidden Sheet", edFrontSheet), Q("Front Sheet"));
    // Installed, but never listed, so it is replaced like a name that does not exist.
    EXPECT_EQ(DefaultFor("New Bill (XML E Bill)", edJBill), Q("Precedent S v2"));
    EXPECT_EQ(DefaultFor("", edSchedule), Q("Documents Schedule"));
    EXPECT_EQ(DefaultFor("Front Sheet", edReport), Q("Disbursement Report")) << "another kind's template";
    EXPECT_EQ(DefaultFor("", edCostsBudget), Q("Costs Budget (Precedent H Apr 2019)"));
    EXPECT_EQ(DefaultFor("", edJBillSchedule), Q("E Bill Disbursement Schedule"));
    EXPECT_EQ(DefaultFor("", edCLSSchedule), Q("Schedule of IP costs at LA rates"));
    EXPECT_EQ(DefaultFor("", edMisc), Q("Bundle Sheet"));
    EXPECT_EQ(DefaultFor("", edCasePlan), Q("Family Case Plan (LAA Format v.3)"));
    EXPECT_EQ(DefaultFor("", edBreakdown), Q("Breakdown of Costs IP"));
    // With no bill current this kind keeps even an unknown name, whereas the bill kind in the next
    // line still supplies a default.
    EXPECT_EQ(DefaultFor("Unknown", edCLAIM1), Q("Unknown")) << "no current bill: left as it was";
    EXPECT_EQ(DefaultFor("", edBill), Q("3 Column LA Bill")) << "no current bill";
    EXPECT_EQ(DefaultFor("", edNOC), Q("N258A - LAA only"));
}

TEST_F(TemplateLists, TheBillsTypeChoosesTheDefaultBill)
{
    // The default bill depends on the type of the current bill, so a case file has to be current
    // first. TearDown removes it.
    Current->NewFile();
    TBill* Bill = Current->Bill();
    ASSERT_NE(Bill, nullptr);
    const std::pair<uint8_t, const char*> Cases[] = {
        {btAll, "3 Column LA Bill"}, {btCLS, "3 Column LA Bill"}, {btIP, "3 Column IP Bill"},
        {btCOP, "3 Column COP Bill"}, {btCrim, "4 Column Central Funds Bill"}};
    for (const auto& [Type, Expected] : Cases) {
        // Changed on the live bill between lookups: the type is taken into account at each call
        // and the templates need no new reading.
        Bill->SetShowCLSIP(Type);
        EXPECT_EQ(DefaultFor("", edBill), Q(Expected)) << int(Type);
    }
}

TEST_F(TemplateLists, TheBudgetingEditionListsOnlyTheStatementsAmongBreakdowns)
{
    // Key follows the edition, so this call and the identical one below write to different keys:
    // this one to the drafting edition's, the later one to the budgeting edition's.
    Seed(Q("Breakdown of Costs IP"), {{"ClassName", Q("TBreakdownTableTemplate")},
                                      {"TemplateGroup", Q("Breakdowns & Statements")}, {"CLS", 0}, {"IP", 1},
                                      {"SplitCLSIP", 0}});
    FKarvell.SetBudgetEdition(true);
    // Installs the budgeting catalogue under its own key. The seeding and reading that follow then
    // add the breakdown to it.
    ASSERT_TRUE(Engine.CheckExportTemplates());
    Seed(Q("Breakdown of Costs IP"), {{"ClassName", Q("TBreakdownTableTemplate")},
                                      {"TemplateGroup", Q("Breakdowns & Statements")}, {"CLS", 0}, {"IP", 1},
                                      {"SplitCLSIP", 0}});
    Engine.ReadInstalledTemplates();
    // Shows that the breakdown is loaded. Its absence from the list below is thus a choice made in
    // listing, and as all the funding switches are on, not one of funding.
    ASSERT_TRUE(Engine.TemplateExists(Q("Breakdown of Costs IP")));
    TTemplateNames sl;
    Engine.GetBreakdownTemplates(sl, true, true, true, true);
    EXPECT_EQ(Sorted(sl), (QStringList{Q("N260 - Statement of Costs for Summary Assessment"),
                                      Q("N260A v2 - Interim Application"), Q("N260B v2 - Trial")}));
    EXPECT_EQ(DefaultFor("Breakdown of Costs IP", edBreakdown), Q("N260 - Statement of Costs for Summary Assessment"));
    FKarvell.SetBudgetEdition(false);
}

TEST_F(TemplateLists, SpreadsheetTemplatesByKindAndName)
{
    // Adds a template of class TJBillTemplate, one of the two classes for which the test class
    // answers IsXLSXTemplate. No name in the table below can do both formats.
    Seed(Q("New Bill (Precedent S)"), {{"ClassName", Q("TJBillTemplate")}, {"TemplateGroup", Q("Electronic Bill Templates")},
                                       {"CLS", 0}, {"IP", 1}, {"SplitCLSIP", 0}});
    Engine.ReadInstalledTemplates();
    struct Case
    {
        const char* Name;
        bool XLS;
        bool XLSX;
    };
    const Case Cases[] = {
        {"Precedent S v2", true, false},
        {"New Bill (Precedent S)", false, true},
        {"Costs Budget (Precedent H Apr 2019)", true, false},
        {"Costs Budget Report", false, false},
        {"Costs Budget Supporting Documentation", false, false},
        {"Costs Budget Comparison", true, false},
        {"n260b - trial", true, false}, // not installed, named
        {"N260B v2 - Trial", true, false},
        {"Disbursement Report", true, false},
        {"Statement of Fixed Costs (Precedent U)", true, false},
        {"3 Column IP Bill", false, false},
        {"No Such Template", false, false},
    };
    for (const Case& C : Cases) {
        // Takes a name, not a template. "n260b - trial" is recognised by its name without being
        // installed, while "No Such Template" gives false for both formats.
        EXPECT_EQ(Engine.TemplateCanDoXLS(Q(C.Name)), C.XLS) << C.Name;
        EXPECT_EQ(Engine.TemplateCanDoXLSX(Q(C.Name)), C.XLSX) << C.Name;
    }
    EXPECT_TRUE(TExportEngine::TemplateCanHaveAnticipatedLumpSums(Q("3 Column IP Bill")));
    EXPECT_TRUE(TExportEngine::TemplateIsCCMS(Engine.FindTemplate(Q("CCMS Supporting Documentation"), false)));
    EXPECT_FALSE(TExportEngine::TemplateIsCCMS(Engine.FindTemplate(Q("CLAIM1 v18"), false)));
    // Null is a permitted argument, so the result of a FindTemplate that found nothing can be
    // passed straight in.
    EXPECT_FALSE(TExportEngine::TemplateIsCCMS(nullptr));
}

TEST_F(TemplateLists, KindTestsByName)
{
    // Case is ignored, but the template has to be installed: the older form in the next line is
    // refused although its name has the same pattern.
    EXPECT_TRUE(Engine.IsCLAIM1Template(Q("claim1 v18")));
    EXPECT_FALSE(Engine.IsCLAIM1Template(Q("CLAIM1 v17"))) << "not installed";
    EXPECT_TRUE(Engine.IsCLAIM1ATemplate(Q("CLAIM1A v9")));
    EXPECT_FALSE(Engine.IsCLAIM1ATemplate(Q("CLAIM1 v18")));
    EXPECT_TRUE(Engine.IsCCMSTemplate(Q("CCMS XML File")));
    EXPECT_TRUE(Engine.IsFRCTemplate(Q("Statement of Fixed Costs (Precedent U)")));
    EXPECT_FALSE(Engine.IsFRCTemplate(Q("Front Sheet")));
}

} // namespace

// The hub's pick lists from the open bill, the presets and the settings,
// the location letters, and the VAT, mileage and document-tag helpers.

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/kroptions.h"
#include "core/framework/krlist.h"
#include "core/model/casedetails.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/counsel.h"
#include "core/work/feeearner.h"
#include "core/work/successfee.h"
#include "core/work/vat.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/options/exportoptionsclasses.h"
#include "legalaid/caseplan.h"
#include "legalaid/eventrates.h"
#include "legalaid/legalaidclasses.h"
#include "reference/presets/presets.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// Lets the expected lists be written as plain literals. Comparing QStringLists checks order as
// well as content, so these tests also fix the order in which choices are offered.
QStringList L(std::initializer_list<const char*> Texts)
{
    QStringList List;
    for (const char* Text : Texts)
        List << QString::fromLatin1(Text);
    return List;
}

class HubPickLists : public ::testing::Test
{
public:
    void SetUp() override
    {
        // The classes are registered before any test calls NewBill, so they are known by the time
        // a file and its bill are built.
        RegisterCaseFileClasses();
        RegisterBillModelClasses();
        RegisterExportOptionsClasses();
        RegisterLegalAidClasses();
        // InstallCurrent hands back the one that was in place; TearDown puts it back so that later
        // tests do not see this fixture's Cur.
        Previous = InstallCurrent(&Cur);
        H.Install();
        Presets.Clear();
        App.SetPresets(&Presets);
    }
    void TearDown() override
    {
        // App is declared before Presets and so is destroyed after it. Without this reset App
        // would be left holding a pointer to a destroyed member.
        App.SetPresets(nullptr);
        H.Uninstall();
        InstallCurrent(Previous);
    }
    // Tests that need a bill call this themselves, which leaves the others free to check what the
    // hub does with none open.
    TBill* NewBill()
    {
        Cur.NewFile();
        return Cur.Bill();
    }
    static void AddCategory(TBill* Bill, const char* Name, bool CLS)
    {
        auto* Cat = static_cast<TCategory*>(Bill->Categories()->Add(nullptr, -1));
        Cat->SetDescription(QString::fromLatin1(Name));
        Cat->SetCLS(CLS);
    }
    void AddPresetCategory(const char* Name, bool CLS)
    {
        TCategoryPreset* Preset = Presets.Categories().AddNew();
        Preset->SetDescription(QString::fromLatin1(Name));
        Preset->SetCLS(CLS);
    }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TkrPresets Presets;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TCommandHub H;
};

} // namespace

TEST_F(HubPickLists, WithoutABillTheBillsListsAreEmpty)
{
    // The leftover entry shows that the list is cleared even when there is no bill to fill it
    // from.
    QStringList List{QStringLiteral("stale")};
    H.GetFeeEarnerNames(List, false);
    EXPECT_TRUE(List.isEmpty());
    H.GetFECategories(List, false);
    EXPECT_TRUE(List.isEmpty());
    H.GetSuccessFees(List);
    // "None" is a choice in its own right rather than something read from the bill, so it is
    // offered here too.
    EXPECT_EQ(List, L({"None"}));
    EXPECT_EQ(H.VatOn(Currency::FromPounds(100)), Currency());
    EXPECT_EQ(H.GetDocTag(), QString());
}

TEST_F(HubPickLists, PeopleAndSuccessFeesOfTheBill)
{
    TBill* Bill = NewBill();
    for (const char* Name : {"Ann Hill", "Bob Lee"})
        static_cast<TFeeEarner*>(Bill->FeeEarners()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Name));
    static_cast<TCounsel*>(Bill->Counsel()->Add(nullptr, -1))->SetDescription(QStringLiteral("Ms Brief"));
    static_cast<TSuccessFee*>(Bill->SuccessFees()->Add(nullptr, -1))->SetDescription(QStringLiteral("CFA"));
    QStringList List;
    H.GetFeeEarnerNames(List, false);
    EXPECT_EQ(List, L({"Unassigned", "Ann Hill", "Bob Lee"}));
    // The flag leaves out the "Unassigned" entry. The second call reuses the filled list and still
    // gives two names, so the list is replaced, not added to.
    H.GetFeeEarnerNames(List, true);
    EXPECT_EQ(List, L({"Ann Hill", "Bob Lee"}));
    H.GetCounselNames(List, false);
    EXPECT_EQ(List, L({"Unassigned", "Ms Brief"}));
    H.GetSuccessFees(List);
    EXPECT_EQ(List, L({"None", "CFA"}));
}

TEST_F(HubPickLists, FeeEarnerCategoriesByTheBillsFundingThenThePresets)
{
    TBill* Bill = NewBill();
    AddCategory(Bill, "Partner", false);
    AddCategory(Bill, "LA Partner", true);
    // Shares its name with a category of the bill, so it must not be offered a second time below
    // the second divider; "Trainee" and "Clerk" are new names and are.
    AddPresetCategory("Partner", false);
    AddPresetCategory("Trainee", true);
    AddPresetCategory("Clerk", false);
    // Each case filters the bill's categories and then the presets by their CLS flag. With btIP
    // and no schedule, "Partner" passes from the bill and "Clerk" from the presets, while "LA
    // Partner" and "Trainee" are dropped. With btAll the schedule flag alone narrows both groups
    // to the CLS ones.
    const struct
    {
        uint8_t Funding;
        bool Schedule;
        // Empty for btIP with a schedule: a schedule wants CLS categories and btIP excludes them,
        // so not even "Unassigned" or "New" is offered.
        QStringList Expected;
    } Cases[] = {
        {btAll, false, L({"Unassigned", "New", "----------------", "Partner", "LA Partner", "----------------",
                          "Trainee", "Clerk"})},
        {btAll, true, L({"Unassigned", "New", "----------------", "LA Partner", "----------------", "Trainee"})},
        {btIP, false, L({"Unassigned", "New", "----------------", "Partner", "----------------", "Clerk"})},
        {btCLS, false, L({"Unassigned", "New", "----------------", "LA Partner", "----------------", "Trainee"})},
        {btIP, true, {}},
    };
    for (const auto& Case : Cases) {
        Bill->SetShowCLSIP(Case.Funding);
        QStringList List{QStringLiteral("stale")};
        H.GetFECategories(List, Case.Schedule);
        // Funding is a uint8_t, which a stream would print as a character, hence the int in the
        // failure message.
        EXPECT_EQ(List, Case.Expected) << int(Case.Funding) << " " << Case.Schedule;
    }
    QStringList Names{QStringLiteral("kept")};
    // Unlike GetFECategories, this one adds to what the caller passes in, so callers wanting a
    // fresh list must clear it first. It also ignores the funding, which is still btIP from the
    // last case, and lists both categories.
    H.GetCategories(Names);
    EXPECT_EQ(Names, L({"kept", "Partner", "LA Partner"}));
}

TEST_F(HubPickLists, ListsThatFollowTheBillsFunding)
{
    TBill* Bill = NewBill();
    QStringList Types;
    H.GetCasePartyTypes(Types);
    EXPECT_EQ(Types, L({"Neither paying nor receiving", "Paying party", "Receiving party", "Protected party"}));
    QStringList Positions;
    H.GetExportPositions(Positions);
    EXPECT_EQ(Positions, L({"Before procedural steps", "After procedural steps", "In Party Section",
                            "After documents", "After travelling & waiting", "After work done",
                            "After miscellaneous disbursements", "After success fees",
                            "After costs of assessment"}));
    Bill->SetShowCLSIP(btCLS);
    // Types still holds the four entries from above; a size of 3 rather than 7 shows that the call
    // replaces them.
    H.GetCasePartyTypes(Types);
    EXPECT_EQ(Types.size(), 3);
    Positions.clear();
    H.GetExportPositions(Positions);
    // The nine positions listed above less "After success fees", which is not offered under btCLS.
    EXPECT_EQ(Positions.size(), 8);
    EXPECT_FALSE(Positions.contains(QStringLiteral("After success fees")));

    QStringList Shortcuts;
    H.GetPartyShortcuts(Shortcuts);
    EXPECT_EQ(Shortcuts.size(), 96);
    H.SetUsingExtendedShortcuts(true);
    H.GetPartyShortcuts(Shortcuts);
    EXPECT_EQ(Shortcuts.size(), 132);
    // Switched back so that the extended set does not outlast this check.
    H.SetUsingExtendedShortcuts(false);

    QStringList Courts;
    TCommandHub::GetLACourtTypes(Courts);
    ASSERT_EQ(Courts.size(), 12);
    // Every court offered is one a part takes.
    auto* Part = static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
    Part->StoreNatureOfProceedings(1);
    for (const QString& Court : Courts) {
        // Setting by text and reading back would give a different text for a court the part does
        // not recognise, so this keeps the pick list and the part's own names in step.
        Part->SetLACourtTypeStr(Court);
        EXPECT_EQ(Part->LACourtTypeStr(), Court);
    }
}

TEST_F(HubPickLists, LocationLettersInEitherCase)
{
    EXPECT_EQ(TCommandHub::AttsLocationShortcutDecode(QLatin1Char('t')),
              TCommandHub::AttsLocationShortcutDecode(QLatin1Char('T')));
    EXPECT_EQ(TCommandHub::AttsLocationShortcutDecode(QLatin1Char('d')), QStringLiteral("Documents"));
    EXPECT_EQ(TCommandHub::AttsLocationShortcutDecode(QLatin1Char('x')), QString());
    // The two decoders have separate letters: "d" is a place for attendances but not for
    // disbursements, and an unknown letter gives an empty string.
    EXPECT_EQ(TCommandHub::DisbsLocationShortcutDecode(QLatin1Char('d')), QString());
    const QStringList Hint = TCommandHub::AttsLocationShortcutHint().split(QLatin1Char('\n'));
    ASSERT_EQ(Hint.size(), 16);
    EXPECT_TRUE(Hint.first().startsWith(QStringLiteral("S: ")));
    // The expected line is built with the decoder, so the hint cannot describe a letter
    // differently from what typing it does.
    EXPECT_EQ(Hint.last(), QStringLiteral("C: ") + TCommandHub::AttsLocationShortcutDecode(QLatin1Char('c')));
    EXPECT_EQ(TCommandHub::DisbsLocationShortcutHint().count(QLatin1Char('\n')), 3);
    // The letters name the same places as the location pick lists.
    for (const TCommandHub::TLocation& Location : TCommandHub::GetDisbsLocations())
        EXPECT_TRUE(TCommandHub::DisbsLocationShortcutHint().contains(Location.Name)) << Location.Name.toStdString();
}

TEST_F(HubPickLists, VatMileageAndDocumentTags)
{
    TBill* Bill = NewBill();
    Bill->VAT()->SetEnabled(true);
    // The rate is held as a Currency but read as a percentage: 20 on 100 pounds gives 20 pounds,
    // and on the text "50" gives "10.00".
    Bill->VAT()->SetAmount(Currency::FromPounds(20));
    EXPECT_EQ(H.VatOn(Currency::FromPounds(100)), Currency::FromPounds(20));
    EXPECT_EQ(H.VatOn(QStringLiteral("50")), QStringLiteral("10.00"));
    QString Net, Vat;
    // Works back from a total that includes VAT: 120 / 1.20 = 100.00 net, leaving 20.00 of VAT.
    EXPECT_TRUE(H.SplitVat(QStringLiteral("120"), Net, Vat));
    EXPECT_EQ(Net, QStringLiteral("100.00"));
    EXPECT_EQ(Vat, QStringLiteral("20.00"));
    // Text that is not a number makes the call return false and tell the user, so callers need no
    // message of their own.
    EXPECT_FALSE(H.SplitVat(QStringLiteral("lots"), Net, Vat));
    EXPECT_EQ(Prompts.Messages, L({"Numbers only please."}));

    EXPECT_EQ(H.GetMileage(QStringLiteral("12")),
              QStringLiteral("Paid travel expenses (12 miles at 45 pence per mile)"));
    // The option holds pence, and a raw Currency counts ten-thousandths: 455000 / 10000 = 45.5.
    // The text shows decimals only when there are some, so the earlier rate reads "45".
    App.Options().SetmileageRate(Currency::FromRaw(455000));
    EXPECT_EQ(H.GetMileage(QStringLiteral("3")),
              QStringLiteral("Paid travel expenses (3 miles at 45.5 pence per mile)"));

    const QString First = H.GetDocTag();
    EXPECT_FALSE(First.isEmpty());
    // Every call is expected to use up a tag, so a caller that needs the same one twice has to
    // keep it.
    EXPECT_NE(H.GetDocTag(), First);
}

TEST_F(HubPickLists, ARatesPresetFillsTheNineUnits)
{
    TBill* Bill = NewBill();
    AddCategory(Bill, "Partner", false);
    auto* Part = static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
    // A new part already comes with rates; the preset is copied into an existing one, not added to
    // the list.
    ASSERT_GT(Part->Rates()->Count(), 0);
    auto* Rates = dynamic_cast<TRatesClass*>(Part->Rates()->GetItem(0));
    ASSERT_NE(Rates, nullptr);
    TRatesPreset* Preset = Presets.Rates().AddNew();
    Preset->SetDescription(QStringLiteral("Guideline A"));
    Preset->Hourly().SetAmount(Currency::FromPounds(250));
    Preset->rLO().SetAmount(Currency::FromPounds(12));
    QStringList Names;
    H.GetRatesPresets(Names);
    EXPECT_EQ(Names, L({"Guideline A"}));

    // Both refusals return false: first an object that is not a TRatesClass, then an index past
    // the single preset.
    EXPECT_FALSE(H.RatesPresetClick(0, Part));
    EXPECT_FALSE(H.RatesPresetClick(5, Rates));
    ASSERT_TRUE(H.RatesPresetClick(0, Rates));
    // The names differ on the two sides: the preset's Hourly amount fills Preparation, while its
    // rLO goes to RLO.
    EXPECT_EQ(Rates->Preparation()->Amount(), Currency::FromPounds(250));
    EXPECT_EQ(Rates->RLO()->Amount(), Currency::FromPounds(12));
    // Neither the refused clicks nor the successful one may leave the hub marked as updating.
    EXPECT_FALSE(H.IsUpdating());
}

TEST_F(HubPickLists, TheCasePlansEventRatesAndTypes)
{
    QStringList List{QStringLiteral("stale")};
    EXPECT_FALSE(H.CasePlanIsSolicitorAdvocate());
    H.GetEventRates(ertSolicitor, List);
    EXPECT_TRUE(List.isEmpty());

    TBill* Bill = NewBill();
    auto* Plan = dynamic_cast<TCasePlan*>(Bill->CaseDetails()->CasePlan());
    ASSERT_NE(Plan, nullptr);
    for (TEventFEType Kind : {ertSolicitor, ertJunior, ertLeader}) {
        // A rate with no description is listed under a name for its kind, such as "Solicitor"; one
        // with a description keeps it, as "Second" does.
        Plan->AddEventRate(Kind, true)->SetDescription(QString());
        Plan->AddEventRate(Kind, true)->SetDescription(QStringLiteral("Second"));
    }
    const auto Names = [this](TEventFEType Kind) {
        QStringList Found;
        H.GetEventRates(Kind, Found);
        return Found;
    };
    // Only the last two names are compared, so rates the plan may already hold do not disturb the
    // test.
    EXPECT_EQ(Names(ertSolicitor).mid(Names(ertSolicitor).size() - 2), L({"Solicitor", "Second"}));
    EXPECT_EQ(Names(ertJunior).mid(Names(ertJunior).size() - 2), L({"Junior Counsel", "Second"}));
    EXPECT_EQ(Names(ertLeader).mid(Names(ertLeader).size() - 2), L({"Leading Counsel", "Second"}));
    Plan->SetEventsCasePlanType(ecpTwoJunior);
    EXPECT_EQ(Names(ertLeader).mid(Names(ertLeader).size() - 2), L({"Junior Counsel 2", "Second"}));

    H.GetEventTypes(List, true, true);
    EXPECT_EQ(List, L({"None/FAS", "Event"}));
    H.GetEventTypes(List, true, false);
    EXPECT_EQ(List, L({"None", "Event"})) << "a counsel's share cannot show No Attendance";
    H.GetEventTypes(List, false, false);
    EXPECT_EQ(List, L({"None", "Event", "No Attendance"}));
    Plan->SetEventsCasePlanType(ecpSolicitorAdvocateFAS);
    EXPECT_TRUE(H.CasePlanIsSolicitorAdvocate());
    H.GetEventTypes(List, false, false);
    // For a solicitor advocate plan the single "Event" choice is split into "Advocacy" and "With
    // Counsel"; the other two stay.
    EXPECT_EQ(List, L({"None", "Advocacy", "With Counsel", "No Attendance"}));
}

TEST_F(HubPickLists, PhraseFieldsReplaceTheListAndStayEmptyForOtherIds)
{
    QStringList List{QStringLiteral("stale")};
    H.GetExportPhraseFields(2002, List);
    EXPECT_FALSE(List.contains(QStringLiteral("stale")));
    EXPECT_TRUE(List.contains(QStringLiteral("VATRATEIFMULTI")));
    H.GetExportPhraseFields(4, List);
    // The list was filled by the call before, so an id without fields must clear it rather than
    // leave it alone.
    EXPECT_TRUE(List.isEmpty());
}

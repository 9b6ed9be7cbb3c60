// A fresh store: its defaults, its lookups and what Clear leaves.

#include "core/model/autocoding.h"
#include "core/model/rateclass.h"
#include "core/model/work.h"
#include "reference/presets/presets.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// Takes any list whose entries have a Description. Order and duplicates are kept, so tests can
// check places and counts as well as names.
template <class List>
QStringList Descriptions(const List& L)
{
    QStringList Out;
    for (const auto& Entry : L)
        Out << Entry.Description();
    return Out;
}

TEST(PresetsStore, AFreshStoreHoldsTheDefaults)
{
    TkrPresets P;
    EXPECT_EQ(P.Categories().Count(), 13);
    int LegalAid = 0;
    // CLS marks the legal-aid categories, here 5 of the 13.
    for (const TCategoryPreset& C : P.Categories())
        LegalAid += C.CLS() ? 1 : 0;
    EXPECT_EQ(LegalAid, 5);
    EXPECT_FALSE(P.Categories().Items(6)->CLS()) << "Costs Lawyer is inter partes";
    EXPECT_EQ(P.Categories().Items(11)->Description(), "LA Rate A");
    EXPECT_EQ(Descriptions(P.Grades()), QStringList({"Grade A", "Grade B", "Grade C", "Grade D"}));
    EXPECT_EQ(P.FeeEarners().Items(0)->Initials(), "ABC");
    EXPECT_EQ(P.Counsel().Items(0)->AccountNumber(), "12345678");
    ASSERT_EQ(P.Rates().Count(), 1);
    EXPECT_EQ(P.Rates().Items(0)->Hourly().Amount(), Currency::FromPence(7785));
    EXPECT_EQ(P.Rates().Items(0)->LI().Amount(), Currency::FromPence(235));
    EXPECT_TRUE(P.Rates().Items(0)->Email().Amount().IsZero());

    const QStringList Locations = Descriptions(P.AttsLocations());
    ASSERT_EQ(Locations.size(), 20);
    EXPECT_EQ(Locations.first(), "Perusal");
    // indexOf gives the first place of a name and lastIndexOf the last, so this also says that no
    // "Long Letter Out" comes before 5 and no "Preparation" after 10.
    EXPECT_EQ(Locations.indexOf("Long Letter Out"), 5);
    EXPECT_EQ(Locations.lastIndexOf("Preparation"), 10);
    EXPECT_EQ(Locations.last(), "Travelling");

    EXPECT_EQ(P.Certificates().Count(), 24);
    EXPECT_EQ(P.Certificates().Items(10)->Description(), "Legal Aid financial interest (Unified)");
    EXPECT_EQ(P.Certificates().Items(23)->Description(), "Payments on account (single figure)");
    // The text ends in a dotted line of 24 ellipsis characters, each a single character showing
    // three dots.
    EXPECT_TRUE(P.Certificates().Items(6)->Value().endsWith(QString(24, QChar(0x2026))));
    const QStringList Groups = Descriptions(P.CertificateGroups());
    ASSERT_EQ(Groups.size(), 17);
    EXPECT_EQ(Groups.first(), "Legal Aid (non-family) Certificates (general)");
    EXPECT_EQ(Groups.at(2), "Legal Aid (non-family) Certificates (Unified)");
    EXPECT_EQ(Groups.at(14), "Inter Partes");
    EXPECT_EQ(Groups.last(), "Court of Protection (short)");

    EXPECT_TRUE(P.EnableAutoPhases() && P.EnableAutoTasks() && P.EnableAutoActivities() &&
                P.EnableAutoExpenses() && P.EnableDisbTypes());
    EXPECT_EQ(P.AutoTasks().Count(), 42);
    EXPECT_EQ(P.AutoActivities().Count(), 37);
    EXPECT_EQ(P.AutoExpenses().Count(), 14);
    EXPECT_EQ(P.AutoPhases().Count(), 19);
    EXPECT_EQ(P.AutoCodesGeneral().Count(), 22);
    EXPECT_TRUE(P.NOCPresets().IsEmpty() && P.NOCCOPPresets().IsEmpty() && P.DisbTypes().IsEmpty());
    EXPECT_TRUE(P.DefaultProcStepsActivity().isEmpty() && P.DefaultTWActivity().isEmpty());
    EXPECT_EQ(P.Care2010Fees().Fee(kr::Claim1AFee::CO1M), Currency::FromPence(216500));
}

TEST(PresetsStore, EveryGroupEntryFindsItsCertificate)
{
    TTestKarvell App;
    TkrPresets P;
    // CertificateText takes no store as an argument and looks in the application's presets, so P
    // has to be set before any entry is asked for its text.
    App.SetPresets(&P);
    for (const TCertificateGroup& G : P.CertificateGroups())
        for (const TCertificateGrouping& E : G.CertList())
            EXPECT_FALSE(E.CertificateText().isEmpty()) << G.Description().toStdString() << ": "
                                                        << E.Description().toStdString();

    const TCertificateGroup& Family = *P.CertificateGroups().Items(1);
    ASSERT_EQ(Family.CertList().Count(), 13);
    EXPECT_EQ(Family.CertList().Items(7)->Description(), "No Legal Aid financial interest (minors)");
    EXPECT_EQ(Family.CertList().Items(8)->Join(), cjOr);
    const TCertificateGroup& COP = *P.CertificateGroups().Items(15);
    ASSERT_EQ(COP.CertList().Count(), 11);
    EXPECT_FALSE(COP.CertList().Items(8)->PostAssessment()) << "Issue of Costs Certificate";
    EXPECT_TRUE(COP.CertList().Items(5)->DataBox());
    EXPECT_TRUE(P.CertificateGroups().Items(0)->CertList().Items(11)->PostAssessment());

    // Names are compared whole: "Payments on account" is not the single figure.
    TCertificateGrouping Entry;
    // The certificate is found although the name is in capitals: case does not count.
    Entry.SetDescription("PAYMENTS ON ACCOUNT");
    EXPECT_TRUE(Entry.CertificateText().startsWith("The following payments"));
}

TEST(PresetsStore, LocationRulesTakeTheFirstMatch)
{
    const TkrPresets P;
    struct Case
    {
        const char* Text;
        TkrDataType Expected;
    };
    // "Long Letter Out" also contains "Letter Out", so the longer rule has to be tried first.
    // "letter out to client" shows that a rule matches part of the text in either case, and a text
    // that no rule matches, or an empty one, gives dtFiles.
    const Case Atts[] = {
        {"Long Letter Out", dtPartyWorkLongLOs}, {"Letter Out", dtPartyWorkStandardLOs},
        {"letter out to client", dtPartyWorkStandardLOs}, {"Telephone Call", dtPartyWorkStandardTCs},
        {"Preparation", dtDocuments}, {"", dtFiles}, {"Nothing at all", dtFiles},
    };
    for (const Case& C : Atts)
        EXPECT_EQ(P.AttsDataType(C.Text), C.Expected) << C.Text;
    // The two directions are not inverses: dtPartyWorkPrep gives "Preparation", yet the text
    // "Preparation" reads as dtDocuments above. A type without a text of its own gives an empty
    // string.
    EXPECT_EQ(P.AttsDataTypeStr(dtPartyWorkPrep), "Preparation");
    EXPECT_EQ(P.AttsDataTypeStr(dtPartyWorkStandardLOs), "");
    // "expert COUNSEL" contains both words and counsel wins, so that rule has to come before the
    // one for experts.
    const Case Disbs[] = {{"Counsel's fee", dtProcStepDisbs},
                          {"expert COUNSEL", dtProcStepDisbs},
                          {"Expert report", dtPartyWorkDisbs},
                          {"Court fee", dtFiles}};
    for (const Case& C : Disbs)
        EXPECT_EQ(P.DisbsDataType(C.Text), C.Expected) << C.Text;
}

TEST(PresetsStore, CertificateNamesAndTopUps)
{
    TkrPresets P;
    // A name is valid while no certificate in the list has it, without regard to case. Once the
    // list is cleared below, the same name becomes valid.
    EXPECT_FALSE(P.ValidCertificateName("accurate and complete"));
    EXPECT_TRUE(P.ValidCertificateName("Something new"));
    P.Certificates().Clear();
    EXPECT_TRUE(P.ValidCertificateName("Accurate and Complete"));
    P.AddCOPCertificates();
    EXPECT_EQ(Descriptions(P.Certificates()),
              QStringList({"No Fixed Costs Taken", "Certify Castings", "Payments on account (single figure)"}));
    P.AddCOPCertificates();
    EXPECT_EQ(P.Certificates().Count(), 3) << "only names the list lacks";
    // The groups have a top-up of their own. It works although the certificate list holds only
    // three names by now.
    P.CertificateGroups().Clear();
    P.AddCOPCertificateGroup();
    EXPECT_EQ(Descriptions(P.CertificateGroups()), QStringList({"Court of Protection", "Court of Protection (short)"}));
}

TEST(PresetsStore, ClearLeavesTheNoticesAndTheFees)
{
    TkrPresets P;
    // Both notice lists start empty, so they need an entry before Clear for the counts below to
    // mean anything.
    P.NOCPresets().AddNew()->SetCourtFee(Currency::FromPounds(100));
    P.NOCCOPPresets().AddNew();
    P.Clear();
    EXPECT_TRUE(P.Categories().IsEmpty() && P.Certificates().IsEmpty() && P.AttsLocations().IsEmpty());
    EXPECT_EQ(P.NOCPresets().Count(), 1);
    EXPECT_EQ(P.NOCCOPPresets().Count(), 1);
    EXPECT_EQ(P.Care2010Fees().Fee(kr::Claim1AFee::CO1M), Currency::FromPence(216500));
    // Clear empties the lists but leaves this switch on, as it is in a fresh store.
    EXPECT_TRUE(P.EnableAutoTasks());
}

TEST(PresetsStore, AutomaticCodingReadsTheDefaultRules)
{
    TTestKarvell App;
    TkrPresets P;
    // The coding functions are given no store; they read the rules of the application's presets,
    // which must be set first.
    App.SetPresets(&P);
    TKRWork W;
    const QString Desc = QStringLiteral("Drafting particulars of claim");
    EXPECT_EQ(AutoTask(W, Desc, "", ""), "JE10");
    EXPECT_EQ(AutoActivity(W, Desc, ""), "A103");
    // Task, activity and phase have separate rules. This text gets a task and an activity but
    // matches no phase rule, which gives 0.
    EXPECT_EQ(AutoPhase(Desc, 0), 0);
    // One text can match in more than one rule list: "pre trial review" gives phase 100 here and
    // task JI20 below.
    EXPECT_EQ(AutoPhase("pre trial review", 0), 100);
    EXPECT_EQ(AutoTask(W, "pre trial review", "", ""), "JI20");
    EXPECT_EQ(AutoTask(W, "inspection", "", ""), "JF40");
    EXPECT_EQ(AutoPhase("inspection", 0), 70);
    EXPECT_EQ(AutoActivity(W, "preparing for the review", ""), "A103");
}

} // namespace

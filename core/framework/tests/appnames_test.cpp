/*
 * Checks the program's names, its version texts and the window captions, some of which depend on
 * the edition set on the global Karvell object. A test that needs the budgeting edition switches
 * it on through a scope object, because the setting outlives the test and would change the names a
 * later one expects. The caption test fills a context by hand and changes it step by step, so each
 * expectation also rests on the fields set before it.
 */
#include "core/framework/appnames.h"
#include "core/framework/karvell.h"
#include "core/framework/windownames.h"

#include <gtest/gtest.h>

namespace {

// Ends by setting false, not what it found, so it belongs in a test that starts in the ordinary
// edition and is not for nesting.
struct TEditionScope
{
    explicit TEditionScope(bool Budgeting) { Karvell->SetBudgetEdition(Budgeting); }
    ~TEditionScope() { Karvell->SetBudgetEdition(false); }
};

} // namespace

TEST(AppNames, VersionTextsPackAndShorten)
{
    const struct
    {
        const char* Text;
        int Packed;
    } Cases[] = {
        {"6.1.14.0", 601140000}, {"6.1.14.5562", 601145562}, {"6", -1},     {"", -1},
        {"6.1", 601000000},      {"6.x.1.0", -1},            {"6.100.1.0", -1}, {"6.1.2.3.4", -1},
        {"99.1.1.1", -1},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(kr::AppFullVersion(QString::fromLatin1(Case.Text)), Case.Packed) << Case.Text;

    EXPECT_EQ(kr::AppVersionStr(QStringLiteral("6.1.14.0")), QStringLiteral("6.1.14"));
    // The last field is cut off at its point; a text without a point has nothing to cut and gives
    // "0.0".
    EXPECT_EQ(kr::AppVersionStr(QStringLiteral("6")), QStringLiteral("0.0"));
    EXPECT_EQ(kr::AppVersionStr(), QStringLiteral("6.1.14"));
    EXPECT_EQ(kr::AppMajorVersionStr(), QStringLiteral("6"));
}

TEST(AppNames, NamesFollowTheEdition)
{
    EXPECT_EQ(kr::AppID(), QStringLiteral("Produced by Karvell Pellord 6.1.14"));
    EXPECT_EQ(kr::AppCaption(QStringLiteral("Smith.krxd"), true),
              QStringLiteral("Karvell Pellord - Smith.krxd (Redacted)"));
    TEditionScope Budgeting(true);
    EXPECT_EQ(kr::AppNAmeLong(), QStringLiteral("Karvell Brevane"));
    EXPECT_TRUE(kr::ExportTemplateSettingsDir().endsWith(QStringLiteral("/Settings/Brevane Template Settings")));
}

TEST(WindowNames, CaptionsCarryThePartAndWhatIsCurrent)
{
    kr::TWindowNameContext Context;
    Context.PartCount = 3;
    Context.PartNumber = 2;
    // The part is named because there are three; with one part, further down, the same window has
    // no suffix.
    EXPECT_EQ(kr::FullWindowName(wtPartRates, Context), QStringLiteral("Part Rates - Part 2"));
    EXPECT_EQ(kr::FullWindowName(wtDocuments, Context), QStringLiteral("Documents - Part 2"));
    Context.PartyDescription = QStringLiteral("Claimant");
    Context.PartyShortcut = QStringLiteral("F2");
    EXPECT_EQ(kr::FullWindowName(wtPartyRate, Context), QStringLiteral("Party Details - Claimant (F2) - Part 2"));
    // The party and part number are still set, but the words for all parts take the place of both.
    Context.WorkForAllParts = true;
    EXPECT_EQ(kr::FullWindowName(wtPartyWork, Context), QStringLiteral("Party Work - (All Parts)"));
    Context.CurrentIsPending = true;
    // PartCount is still 3 here, yet no part is named.
    EXPECT_EQ(kr::FullWindowName(wtCosts, Context), QStringLiteral("Costs of Assessment"));

    kr::TWindowNameContext One;
    One.PartCount = 1;
    EXPECT_EQ(kr::FullWindowName(wtPartRates, One), QStringLiteral("Part Rates"));
    EXPECT_EQ(kr::FullWindowName(wtEditCostsBudgetPhases, One),
              QStringLiteral("Edit Costs Budget Phases (Own Budget)"));
    One.ShowsOpponentBudget = true;
    One.OpponentBudgetName = QStringLiteral("Defendant");
    EXPECT_EQ(kr::FullWindowName(wtEditCostsBudgetPhases, One),
              QStringLiteral("Edit Costs Budget Phases (Opponent - Defendant)"));
    EXPECT_EQ(kr::FullWindowName(wtSearchDA, One), QStringLiteral("\"Draw Attention\" items"));
    EXPECT_EQ(kr::FullWindowName(wtXMLImportWizard, One), QStringLiteral("Karvell"));
    EXPECT_EQ(kr::FullWindowName(wtNone, One), QStringLiteral("Unknown window"));
    // A type without a caption of its own gets the same text as wtNone, not an empty one.
    EXPECT_EQ(kr::FullWindowName(wtFiles, One), QStringLiteral("Unknown window"));

    TEditionScope Budgeting(true);
    EXPECT_EQ(kr::FullWindowName(wtCategories, One), QStringLiteral("Grades and Rates"));
    EXPECT_EQ(kr::FullWindowName(wtBreakdownSettings, One), QStringLiteral("N260 Settings"));
}

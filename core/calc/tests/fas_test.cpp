// The family-advocacy-scheme claim of a step: what the part allows, the
// typed texts, the fee tables it finds and the fees it works out, and its
// stored form.

#include "core/calc/fas.h"
#include "core/framework/kroptions.h"
#include "core/framework/streaming.h"
#include "core/model/work.h"
#include "core/model/workhub.h"
#include "reference/presets/presetsbase.h"
#include "tests/support/amounts.h"
#include "tests/support/recordingui.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

using kr::FASNature;

// A part reports its nature as a plain byte and the fee lookups take one, so the enum values are
// cast here once.
constexpr uint8_t Care = uint8_t(FASNature::Care2010);
constexpr uint8_t PublicLaw = uint8_t(FASNature::PublicLaw2010);
constexpr uint8_t Children = uint8_t(FASNature::Children2010);
constexpr uint8_t Finance = uint8_t(FASNature::Finance2010);
constexpr uint8_t DomesticAbuse = uint8_t(FASNature::DomesticAbuse2010);
// Bare numbers for two natures outside the scheme: a claim under them reads as not enabled even
// when its own flag is set, and FASPresetFees finds no table.
constexpr uint8_t Care2007 = 1;
constexpr uint8_t PrivateLaw = 7;

using kr::test::Pence;

// Gives only a nature and leaves the rest of TFASPart at its defaults, so a difference between two
// cases comes from the nature or the claim, not from an answer made up here.
class FASPart final : public TKRPersistent, public TFASPart
{
public:
    uint8_t Nature = Children;
    uint8_t NatureOfProceedings() const override { return Nature; }
};

// A step that answers for its part itself.
class AllowingPart final : public TKRPersistent, public TFASPart
{
public:
    bool Allows = true;
    bool AllowsFAS() const override { return Allows; }
};

TEST(FAS, OnlyAClaimThatThePartAllowsIsEnabled)
{
    AllowingPart Part;
    // The claim is tied to the part by pointer. Part is declared first, so it is destroyed last
    // and outlives both claims that point at it.
    TFAS Claim(&Part);
    EXPECT_FALSE(Claim.GetFASEnabled());
    Claim.SetEnabled(true);
    EXPECT_TRUE(Claim.GetFASEnabled());
    // The part is asked again on each read. Changing its answer turns the claim off with no setter
    // called on the claim, so the result must not be cached there.
    Part.Allows = false;
    EXPECT_FALSE(Claim.GetFASEnabled());

    // Without a part nothing allows it.
    TFAS Loose;
    Loose.SetEnabled(true);
    EXPECT_FALSE(Loose.GetFASEnabled());
    TFAS Copy(&Part);
    Copy.Assign(&Loose);
    // Enabled is the stored flag, GetFASEnabled the flag combined with the part's consent. Assign
    // carries the flag over: Loose read as not enabled just above, yet its copy holds true.
    EXPECT_TRUE(Copy.Enabled());
}

TEST(FAS, ParsersReadTheirTextsInAnyCaseAndFallBack)
{
    struct LevelCase
    {
        const char* Text;
        TFASCourtLevel Expected;
    };
    // The whole text must match, and spaces are not trimmed: "fpc" is the family proceedings
    // court, but " FPC" falls back to the county court, as does an empty text.
    const LevelCase Levels[] = {
        {"Family Proceedings Court", fclFPC}, {"fpc", fclFPC},           {"OTHER JUDGE", fclFPC},
        {"High Court", fclHighCourt},         {"hc", fclHighCourt},      {"high court judge", fclHighCourt},
        {"County Court", fclCountyCourt},     {"", fclCountyCourt},      {"Circuit/District/Costs Judge", fclCountyCourt},
        {" FPC", fclCountyCourt},
    };
    for (const LevelCase& C : Levels)
        EXPECT_EQ(FASCourtLevelFromStr(QString::fromLatin1(C.Text)), C.Expected) << C.Text;

    struct TypeCase
    {
        const char* Text;
        TFASHearingType Expected;
    };
    // The apostrophe counts: "advocates' meeting" is matched in lower case, while "Advocates
    // Meeting" without it falls back to the interim hearing.
    const TypeCase Types[] = {
        {"Final Hearing", fhtFinal},       {"fh", fhtFinal},      {"advocates' meeting", fhtAdvocates},
        {"AM", fhtAdvocates},              {"FDR HEARING", fhtFDR}, {"fdr", fhtFDR},
        {"Interim Hearing", fhtInterim},   {"", fhtInterim},      {"Advocates Meeting", fhtInterim},
    };
    for (const TypeCase& C : Types)
        EXPECT_EQ(FASHearingTypeFromStr(QString::fromLatin1(C.Text)), C.Expected) << C.Text;

    struct BundleCase
    {
        const char* Text;
        TFASBoltOnBundleType Expected;
    };
    // The page range is part of the text. "Bundle 2" alone is not matched and falls back to bundle
    // 1, the lowest band.
    const BundleCase Bundles[] = {
        {"Bundle 2 (701-1400 pages)", fbbBundle2}, {"BUNDLE 3 (OVER 1400 PAGES)", fbbBundle3},
        {"Bundle 1 (350-700 pages)", fbbBundle1},  {"", fbbBundle1},
        {"Bundle 2", fbbBundle1},
    };
    for (const BundleCase& C : Bundles)
        EXPECT_EQ(FASBoltOnBundleTypeFromStr(QString::fromLatin1(C.Text)), C.Expected) << C.Text;

    // Each text the claim gives reads back as its value.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(FASCourtLevelFromStr(FASCourtLevelStr(TFASCourtLevel(i))), TFASCourtLevel(i));
    // The loops cast plain counters, so they rely on the enum values running from zero without
    // gaps. A value added to one of these enums needs its bound raised here, or its text goes
    // unchecked.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(FASHearingTypeFromStr(FASHearingTypeStr(TFASHearingType(i))), TFASHearingType(i));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(FASBoltOnBundleTypeFromStr(FASBoltOnBundleTypeStr(TFASBoltOnBundleType(i))),
                  TFASBoltOnBundleType(i));
}

// The nature decides whether the claim counts at all, and nature and hearing type together decide
// which bolt-ons do. The getters apply this on reading; the setters store what they are given.
TEST(FAS, TheClaimAndItsBoltOnsReadFalseWhereTheNatureDoesNotAllowThem)
{
    struct Case
    {
        uint8_t Nature;
        TFASHearingType Hearing;
        bool Enabled, Harm, Understanding, Expert;
    };
    // Care and public law lose all three bolt-ons at an advocates' meeting. Children cases keep
    // harm and expert there but have no lack of understanding at either hearing tried. Finance and
    // domestic abuse have none.
    const Case Cases[] = {
        {0, fhtInterim, false, false, false, false},
        {Care2007, fhtInterim, false, false, false, false},
        {PrivateLaw, fhtFinal, false, false, false, false},
        {Care, fhtInterim, true, true, true, true},
        {Care, fhtAdvocates, true, false, false, false},
        {PublicLaw, fhtFinal, true, true, true, true},
        {PublicLaw, fhtAdvocates, true, false, false, false},
        {Children, fhtInterim, true, true, false, true},
        {Children, fhtAdvocates, true, true, false, true},
        {Finance, fhtFDR, true, false, false, false},
        {DomesticAbuse, fhtFinal, true, false, false, false},
    };
    for (const Case& C : Cases) {
        FASPart Part;
        Part.Nature = C.Nature;
        TFAS Claim(&Part);
        // Every answer is set to true, so a false read back can come only from the rule for the
        // nature and hearing, not from an answer that was never given.
        Claim.SetFASEnabled(true);
        Claim.SetHearingType(C.Hearing);
        Claim.SetBoltOnAllegationsOfHarm(true);
        Claim.SetBoltOnLackOfUnderstanding(true);
        Claim.SetBoltOnExpertCrossExamined(true);
        // to_string widens the byte to an int. Streamed directly, a uint8_t would print as a
        // character and the message would be unreadable.
        const std::string Where = std::to_string(C.Nature) + "/" + std::to_string(C.Hearing);
        EXPECT_EQ(Claim.FASEnabled(), C.Enabled) << Where;
        EXPECT_EQ(Claim.BoltOnAllegationsOfHarm(), C.Harm) << Where;
        EXPECT_EQ(Claim.BoltOnLackOfUnderstanding(), C.Understanding) << Where;
        EXPECT_EQ(Claim.BoltOnExpertCrossExamined(), C.Expert) << Where;
        // The stored answers are kept for a part that allows them again.
        EXPECT_TRUE(Claim.Enabled()) << Where;
    }
}

TEST(FAS, TypedTexts)
{
    TTestKarvell App;
    // The time texts further down depend on this option, since a bare "45" has to be read as
    // either minutes or something else.
    App.Options().SetInterpretUnits(1); // whole numbers are minutes
    TFAS Claim;
    struct MoneyCase
    {
        const char* Typed;
        int64_t Pence;
        const char* Shown;
    };
    // The comma is taken as grouping, so "12,500" is 12500 pounds; a percent sign is passed over;
    // a text without a number gives zero rather than an error. 86.715 is shown as 86.72, the half
    // penny going up.
    const MoneyCase Money[] = {
        {"12,500", 1250000, "12500.00"}, {"abc", 0, "0.00"},     {"", 0, "0.00"},
        {"86.715", 8672, "86.72"},       {"25%", 2500, "25.00"}, {"-3.5", -350, "-3.50"},
    };
    for (const MoneyCase& C : Money) {
        const QString Typed = QString::fromLatin1(C.Typed);
        Claim.SetRateStr(Typed);
        Claim.SetCostStr(Typed);
        Claim.SetSettlementFeeCostStr(Typed);
        Claim.SetBoltOnCostStr(Typed);
        Claim.SetBundleCostStr(Typed);
        Claim.SetTravelCostStr(Typed);
        // The six amounts must read and show text alike, so one list of getters is held against
        // one expected text.
        for (const QString& Shown : {Claim.RateStr(), Claim.CostStr(), Claim.SettlementFeeCostStr(),
                                     Claim.BoltOnCostStr(), Claim.BundleCostStr(), Claim.TravelCostStr()})
            EXPECT_EQ(Shown, QString::fromLatin1(C.Shown)) << C.Typed;
        // 86.715 is 8671.5 pence, which a whole number of pence cannot express, so its stored
        // value is checked by raw amount below. The view compares characters; comparing the bare
        // pointers would compare addresses.
        if (QByteArrayView(C.Typed) != "86.715")
            EXPECT_EQ(Claim.Rate(), Pence(C.Pence)) << C.Typed;
    }
    // Money keeps four decimals: only the text is rounded.
    Claim.SetRateStr(QStringLiteral("86.715"));
    // A raw unit is a ten-thousandth of a pound: 86.7150 is 867150. Rounding when the text is set
    // would store 867200 and carry the error into later sums.
    EXPECT_EQ(Claim.Rate(), Currency::FromRaw(867150));

    Claim.SetHearingUnitsStr(QStringLiteral("1.5"));
    // Units are held as a Currency, so one and a half units equal 150 pence. Unlike money, their
    // text drops trailing zeros: "1.5" and "2", not "1.50" and "2.00".
    EXPECT_EQ(Claim.HearingUnits(), Pence(150));
    EXPECT_EQ(Claim.HearingUnitsStr(), QStringLiteral("1.5"));
    Claim.SetHearingUnitsStr(QStringLiteral("2"));
    EXPECT_EQ(Claim.HearingUnitsStr(), QStringLiteral("2"));

    Claim.SetActualTimeSpentHMStr(QStringLiteral("1:30"));
    // Time is kept in whole minutes: 1:30 is 60 + 30 = 90.
    EXPECT_EQ(Claim.ActualTimeSpent(), 90);
    EXPECT_EQ(Claim.ActualTimeSpentHMStr(), QStringLiteral("1:30"));
    Claim.SetActualTimeSpentHMStr(QStringLiteral("45"));
    EXPECT_EQ(Claim.ActualTimeSpent(), 45);

    Claim.SetBoltOnPercentagestr(QStringLiteral("45"));
    EXPECT_EQ(Claim.BoltOnPercentage(), 45);
    // An unreadable percentage becomes 0; it does not leave the earlier 45 in place.
    Claim.SetBoltOnPercentagestr(QStringLiteral("lots"));
    EXPECT_EQ(Claim.BoltOnPercentagestr(), QStringLiteral("0"));
    // Spaces around a number are ignored, whereas the court level parser lets them spoil the
    // match.
    Claim.SetTravelDaysStr(QStringLiteral(" 3 "));
    EXPECT_EQ(Claim.TravelDaysStr(), QStringLiteral("3"));

    Claim.SetCourtLevelStr(QStringLiteral("hc"));
    // The short form is accepted on input only. What is kept is the enum value, so the full text
    // comes back.
    EXPECT_EQ(Claim.CourtLevelStr(), QStringLiteral("High Court"));
    Claim.SetHearingTypeStr(QStringLiteral("am"));
    EXPECT_EQ(Claim.HearingTypeStr(), QStringLiteral("Advocates' Meeting"));
    Claim.SetBoltOnBundleTypeStr(QStringLiteral("Bundle 3 (over 1400 pages)"));
    EXPECT_EQ(Claim.GetBoltOnBundleTypeStr(), QStringLiteral("Bundle 3 (over 1400 pages)"));
}

// A changed value stops the running calculation, then marks the data as changed, then redraws a
// column if one shows the field. The call lists are compared in order, so swapping the steps fails
// here.
TEST(FAS, SettersMarkOnlyChangesAndRedrawTheirColumns)
{
    TFAS Claim;
    TRecordingUI Hub;
    struct Case
    {
        const char* Name;
        std::function<void()> Set;
        QStringList Expected;
    };
    const QStringList Changed = {QStringLiteral("StopCalcThread"), QStringLiteral("ChangeData")};
    // The cases share one claim, and its state carries over. Each case sets a field no other case
    // touches, to a value unlike a new claim's, so its first call is a real change.
    const Case Cases[] = {
        {"FASEnabled", [&] { Claim.SetFASEnabled(true); },
         Changed + QStringList{QStringLiteral("UpdateVisibleCell %1").arg(int(cgcAtts))}},
        {"HearingType", [&] { Claim.SetHearingType(fhtFinal); },
         Changed + QStringList{QStringLiteral("UpdateVisibleCell %1").arg(int(cgcFAS))}},
        {"Cost", [&] { Claim.SetCostStr(QStringLiteral("10")); },
         Changed + QStringList{QStringLiteral("UpdateVisibleCell %1").arg(int(cgcFAS))}},
        {"Rate", [&] { Claim.SetRateStr(QStringLiteral("10")); }, Changed},
        {"CourtLevel", [&] { Claim.SetCourtLevelStr(QStringLiteral("HC")); }, Changed},
        {"Reasons", [&] { Claim.SetBoltOnTravelReasons(QStringLiteral("far")); }, Changed},
    };
    for (const Case& C : Cases) {
        // Emptied before both calls, so that each list holds only what one call to the setter
        // caused.
        Hub.Calls.clear();
        C.Set();
        EXPECT_EQ(Hub.Calls, C.Expected) << C.Name;
        // The same value again marks nothing.
        Hub.Calls.clear();
        // Setting an equal value must stay silent. Otherwise merely leaving an edit field
        // untouched would stop the calculation and mark the bill as changed.
        C.Set();
        EXPECT_TRUE(Hub.Calls.isEmpty()) << C.Name;
    }
}

TEST(FAS, TheTotalLeavesOutTheEarlyResolutionFee)
{
    TFAS Claim;
    Claim.SetCost(Pence(38310));
    Claim.SetBoltOnCost(Pence(17240));
    Claim.SetBundleCost(Pence(9900));
    Claim.SetTravelCost(Pence(7120));
    // The flag is on and the fee filled in, so its absence from the total is a rule of Total and
    // not the result of a fee that was never claimed.
    Claim.SetSettlementFee(true);
    Claim.SetSettlementFeeCost(Pence(14040));
    EXPECT_EQ(Claim.Total(), Pence(38310 + 17240 + 9900 + 7120));
    // 383.10 + 172.40 + 99.00 + 71.20 = 725.70. With the early resolution fee of 140.40 it would
    // be 866.10.
    EXPECT_EQ(Claim.TotalStr(), QStringLiteral("725.70"));
}

// An open bill for the claim to look its tables up.
class FASHub final : public TWorkUIService
{
public:
    // Puts itself in as the UI service for its lifetime and remembers the one before. The
    // destructor puts that one back, so nested services must be destroyed in the reverse order of
    // their creation.
    FASHub() { FPrevious = InstallWorkUIService(this); }
    ~FASHub() override { InstallWorkUIService(FPrevious); }
    bool Open = true;
    TKRWork Bill;
    // A closed hub answers null, which is how the lookups see that no bill is open. The cast is
    // needed because a const method hands out its own member for changing.
    TKRWork* CurrentBill() const override { return Open ? const_cast<TKRWork*>(&Bill) : nullptr; }

private:
    TWorkUIService* FPrevious = nullptr;
};

// The claim's choice of table per nature.
class FASKarvell final : public TKarvellService
{
public:
    // Members are built before the constructor body runs, so the options and presets already exist
    // when the service is installed and the default tables are filled.
    FASKarvell()
    {
        FPrevious = InstallKarvellService(this);
        FPresets.DefaultFixedFees();
    }
    ~FASKarvell() override { InstallKarvellService(FPrevious); }
    TkrOptions& Options() override { return FOptions; }
    TkrPresetsBase* PresetsBase() override { return WithPresets ? &FPresets : nullptr; }
    // The nature passed in is ignored: one choice answers for all natures, and the cases set it
    // before each lookup.
    uint8_t FixedFeePresets(uint8_t) const override { return Choice; }

    bool WithPresets = true;
    uint8_t Choice = 0;
    TkrPresetsBase FPresets;

private:
    TKarvellService* FPrevious = nullptr;
    TkrOptions FOptions;
};

TEST(FAS, PresetFeesFollowTheNatureAndTheClaimsChoice)
{
    FASHub Hub;
    FASKarvell App;
    TkrPresetsBase& P = App.FPresets;
    struct Case
    {
        uint8_t Nature;
        uint8_t Choice;
        TFASFees* Expected;
    };
    // Choice 0 gives the 2010 tables, 1 and 2 give the 2011 ones, and 3 gives none. The expected
    // values are addresses inside P, so the very same table must come back, not one with equal
    // amounts.
    const Case Cases[] = {
        {Care, 0, &P.FASCare2010Fees()},
        {PublicLaw, 0, &P.FASPublicLaw2010Fees()},
        {Children, 0, &P.FASChildren2010Fees()},
        {Finance, 0, &P.FASFinance2010Fees()},
        {DomesticAbuse, 0, &P.FASDomesticAbuse2010Fees()},
        {Care, 1, &P.FASCare2011Fees()},
        {Finance, 2, &P.FASFinance2011Fees()},
        {DomesticAbuse, 2, &P.FASDomesticAbuse2011Fees()},
        {Care, 3, nullptr},
        {Care2007, 0, nullptr},
        {PrivateLaw, 1, nullptr},
        {0, 0, nullptr},
    };
    for (const Case& C : Cases) {
        App.Choice = C.Choice;
        EXPECT_EQ(TFAS::FASPresetFees(C.Nature), C.Expected) << int(C.Nature) << "/" << int(C.Choice);
    }
    // Care with choice 0 has a table, so the null answers below come first from the absent presets
    // and then from the closed bill, each tried with the other in place.
    App.Choice = 0;
    App.WithPresets = false;
    EXPECT_EQ(TFAS::FASPresetFees(Care), nullptr);
    App.WithPresets = true;
    Hub.Open = false;
    EXPECT_EQ(TFAS::FASPresetFees(Care), nullptr);
}

// The rate comes from the table by level, hearing type and time; cost is rate times units, and the
// percentage bolt-on is a share of that cost. Bundle, settlement and travel fees are looked up
// separately.
TEST(FAS, UpdateFixedFeeWorksTheFeesOutFromTheTable)
{
    FASHub Hub;
    FASKarvell App;
    App.Options().SetRoundingMethod(0);

    struct Case
    {
        const char* Name;
        uint8_t Nature;
        TFASCourtLevel Level;
        TFASHearingType Hearing;
        int32_t Minutes;
        int64_t UnitsPence; // units × 100
        bool Harm, Understanding, Expert, Bundle, Settlement, Travel;
        int64_t Rate, Cost;
        int32_t Percentage;
        int64_t BoltOn, BundleFee, SettlementFee, TravelFee;
    };
    // Amounts are in pence. In "care final", 742.50 × 1.5 units is 1113.75, and 25 % of that is
    // 278.4375, which becomes 278.44. The percentage is taken from the cost, not from the rate.
    const Case Cases[] = {
        // 3:10 at an interim hearing: the over-an-hour rate, two units;
        // 45 % of 383.10 is 172.395, rounded up.
        {"children interim", Children, fclCountyCourt, fhtInterim, 190, 200, true, true, true, true, false, true,
         19155, 38310, 45, 17240, 9900, 0, 7120},
        {"children interim an hour", Children, fclCountyCourt, fhtInterim, 60, 100, false, false, false, false,
         false, false, 7660, 7660, 0, 0, 0, 0, 0},
        // No time at an interim hearing: no rate.
        {"no time", Children, fclHighCourt, fhtInterim, 0, 100, false, false, false, false, false, false, 0, 0, 0,
         0, 0, 0, 0},
        // A final hearing is paid by the day whatever the time.
        {"care final", Care, fclHighCourt, fhtFinal, 0, 150, false, true, false, true, false, false, 74250, 111375,
         25, 27844, 26600, 0, 0},
        // No percentage or bundle at an advocates' meeting in care.
        {"care meeting", Care, fclFPC, fhtAdvocates, 30, 100, true, true, true, true, false, true, 14240, 14240, 0,
         0, 0, 0, 3560},
        {"finance FDR", Finance, fclCountyCourt, fhtFDR, 61, 100, true, false, false, true, true, false, 28080,
         28080, 0, 0, 9900, 14040, 0},
        {"finance FDR at FPC", Finance, fclFPC, fhtFDR, 61, 100, false, false, false, false, true, false, 0, 0, 0,
         0, 0, 0, 0},
        // Finance final hearings earn no early-resolution fee.
        {"finance final", Finance, fclHighCourt, fhtFinal, 0, 100, false, false, false, false, true, false, 59160,
         59160, 0, 0, 0, 0, 0},
        {"domestic abuse", DomesticAbuse, fclCountyCourt, fhtInterim, 30, 100, true, true, true, true, false,
         true, 9055, 9055, 0, 0, 0, 0, 3560},
    };
    for (const Case& C : Cases) {
        // A new claim for each case, so no fee is left over from the one before. It has no part,
        // so the nature reaches the calculation only through the argument of UpdateFixedFee.
        TFAS Claim;
        Claim.SetCourtLevel(C.Level);
        Claim.SetHearingType(C.Hearing);
        Claim.SetActualTimeSpent(C.Minutes);
        Claim.SetHearingUnits(Pence(C.UnitsPence));
        Claim.SetBoltOnAllegationsOfHarm(C.Harm);
        Claim.SetBoltOnLackOfUnderstanding(C.Understanding);
        Claim.SetBoltOnExpertCrossExamined(C.Expert);
        Claim.SetBoltOnBundle(C.Bundle);
        // The bundle type is set even where no bundle is claimed, which shows that the flag, and
        // not the type, decides whether a fee is due.
        Claim.SetBoltOnBundleType(fbbBundle2);
        Claim.SetSettlementFee(C.Settlement);
        Claim.SetBoltOnTravel(C.Travel);
        // Two days for the children's interim hearing, one for other cases with travel: 2 × 35.60
        // gives the 71.20 expected there, and 35.60 the others.
        Claim.SetTravelDays(C.Travel ? (C.Hearing == fhtInterim && C.Nature == Children ? 2 : 1) : 0);
        // Called last because it works from the fields set above; a setter called afterwards would
        // not bring the fees up to date by itself in this sequence.
        Claim.UpdateFixedFee(C.Nature);
        EXPECT_EQ(Claim.Rate(), Pence(C.Rate)) << C.Name;
        EXPECT_EQ(Claim.Cost(), Pence(C.Cost)) << C.Name;
        EXPECT_EQ(Claim.BoltOnPercentage(), C.Percentage) << C.Name;
        EXPECT_EQ(Claim.BoltOnCost(), Pence(C.BoltOn)) << C.Name;
        EXPECT_EQ(Claim.BundleCost(), Pence(C.BundleFee)) << C.Name;
        EXPECT_EQ(Claim.SettlementFeeCost(), Pence(C.SettlementFee)) << C.Name;
        EXPECT_EQ(Claim.TravelCost(), Pence(C.TravelFee)) << C.Name;
    }

    // Without a table the typed figures stay.
    Hub.Open = false;
    TFAS Typed;
    Typed.SetRate(Pence(100));
    Typed.SetCost(Pence(250));
    // No table is different from a table with no matching fee. Here the typed figures are left
    // alone, while "finance FDR at FPC" above finds a table without such a fee and gets zeros.
    Typed.UpdateFixedFee(Children);
    EXPECT_EQ(Typed.Rate(), Pence(100));
    EXPECT_EQ(Typed.Cost(), Pence(250));
}

TEST(FAS, StoredFormKeepsEveryField)
{
    TTestKarvell App;
    TFAS A;
    A.SetFASEnabled(true);
    A.SetFEInitials(QStringLiteral("AB"));
    A.SetCourtLevel(fclHighCourt);
    A.SetHearingType(fhtFDR);
    // 1.5001 units use all four decimals, so a stored form cut to two would lose the last digit.
    A.SetHearingUnits(Currency::FromRaw(15001));
    A.SetActualTimeSpent(190);
    A.SetCancelledHearing(true);
    A.SetRate(Pence(28080));
    // One penny away from the rate, so that the two amounts cannot be exchanged unnoticed.
    A.SetCost(Pence(28081));
    A.SetSettlementFee(true);
    A.SetSettlementFeeCost(Pence(16850));
    A.SetBoltOnAllegationsOfHarm(true);
    A.SetBoltOnLackOfUnderstanding(true);
    A.SetBoltOnExpertCrossExamined(true);
    A.SetBoltOnPercentage(70);
    A.SetBoltOnCost(Pence(123));
    A.SetBoltOnBundle(true);
    A.SetBoltOnBundleType(fbbBundle3);
    A.SetBundleCost(Pence(35400));
    A.SetBoltOnTravel(true);
    A.SetBoltOnTravelDistance(QStringLiteral("80 miles"));
    A.SetBoltOnTravelReasons(QStringLiteral("No local advocate"));
    A.SetTravelDays(2);
    A.SetTravelCost(Pence(7120));

    // The claim's own fields: a copy has an ID and a creation time of its own.
    auto Saved = [](TFAS& F) {
        TXmlDocument Doc;
        TXmlNode Root = Doc.CreateRoot(u"FAS");
        // One method serves both directions: true writes the fields to the node, false reads them
        // from it. A field handled there is therefore saved and loaded under the same key.
        F.XMLTransfer(true, Root);
        // These two differ between any two claims, so they are taken out before the bytes are
        // compared.
        Root.RemoveChild(Root.FindChild(u"KRID"));
        Root.RemoveChild(Root.FindChild(u"CreationDate"));
        return Doc.SaveToBytes().toStdString();
    };
    const std::string Bytes = Saved(A);
    TXmlDocument Doc;
    Doc.LoadFromBytes(QByteArray::fromStdString(Bytes));
    TFAS B;
    B.XMLTransfer(false, Doc.Root());
    EXPECT_EQ(Saved(B), Bytes);
    EXPECT_EQ(B.TravelDays(), 2);
    EXPECT_EQ(B.BoltOnTravelReasons(), QStringLiteral("No local advocate"));

    // Keys are the property names.
    EXPECT_EQ(Doc.Root().FindChild(u"HearingType").Text(), QStringLiteral("3"));
    // An enum is stored as its number, fhtFDR as 3, so renumbering TFASHearingType would change
    // the meaning of claims already stored. A bool is stored as a word.
    EXPECT_EQ(Doc.Root().FindChild(u"FASEnabled").Text(), QStringLiteral("true"));

    // A copy takes every field; Clear puts each back.
    TFAS C;
    C.Assign(&A);
    EXPECT_EQ(Saved(C), Bytes);
    C.Clear();
    TFAS Fresh;
    // Clear is measured against a newly built claim, so its values and the constructor's defaults
    // have to be changed together.
    EXPECT_EQ(Saved(C), Saved(Fresh));
}

} // namespace

// The CCMS value checks one value at a time: verdict, message, the value
// written and shown, and the cell's alignment, for the rules' edge cases
// (under an English and a German locale: the conversions must not follow
// it), the callers' contract, dates against a fixed clock, and the
// template's one message an export for a line without its part.
#include "legalaid/ccms/ccmsvalidation.h"

#include "core/model/krdate.h"
#include "legalaid/ccmsschedules.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <QtCore/QDate>
#include <QtCore/QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

namespace {

// The template as the checker sees it: the CCMS cut of long texts, and the
// start of a file.
class TCheckTemplate final : public TCCMSValidationTemplate
{
public:
    // Just the length, counted in UTF-16 units; control characters pass through here. What the
    // real template does with them is tested with the template itself.
    QString StrToXML(const QString& Text) const override { return Text.left(2000); }
    // Lets a test start a new file on the same template, after which a message already told may be
    // told again.
    void BeginFile() { ResetCheckMessages(); }
};

// These are the arguments Validate() changes in place. The starting values show through where a
// rule leaves them alone, so paLeft in a result can mean that no rule set an alignment.
struct TCheckResult
{
    TCCMSWarningType Warning = warNone;
    QString ErrorStr;
    QString Written;
    QString Shown;
    TParagraphAlignment Alignment = paLeft;
};

// One value through the checker as a writer passes it.
struct TCheckCall
{
    // The tables fill this struct by position, so a member added or moved in the middle changes
    // what the rows mean. New members belong at the end with a default.
    const char* Field;
    const char* Value;
    TCCMSFeeScheme Scheme = cfsPFLRS;
    const char* Activity = "";
    // The default is a user rate, which agrees with any activity in these tables. A case about the
    // rate type has to name another class.
    TRateClass RC = rcUSer1;
    // Null stands for a value checked without its line or claim: the clients-retained caution then
    // has nothing to look at, and a PFLRS activity cannot find its part.
    TGridObject* Ob = nullptr;
    // Passing a date is what brings the date rule in; without one even an impossible date goes
    // through, as OnlyValuesWithADateGetTheDateRule shows.
    const TkrDate* Dt = nullptr;
    // The verdict and message the caller already has. Some rules clear or replace them and others
    // leave them, which is what the contract cases are about.
    TCCMSWarningType InWarning = warNone;
    const char* InMessage = "";
};

TCheckResult Check(const TCheckCall& Call, TCCMSValidationTemplate* Template = nullptr)
{
    // A new template for each call keeps what has been told already from reaching the next check.
    // A test that needs that memory passes its own Template.
    TCheckTemplate Own;
    TCheckResult R;
    R.Warning = Call.InWarning;
    R.ErrorStr = QString::fromUtf8(Call.InMessage);
    R.Written = QString::fromUtf8(Call.Value);
    // Both texts start equal, as a writer passes them, and the checker may then change them apart:
    // "AB  \r\n" is written as "AB" but still shown with its blanks, while a renamed expert
    // changes in both.
    R.Shown = R.Written;
    TCCMSValidation().Validate(Call.Ob, Template ? Template : &Own, R.Warning, R.ErrorStr,
                               QString::fromUtf8(Call.Field), R.Written, R.Shown, Call.Scheme, R.Alignment, Call.RC,
                               Call.Dt, QString::fromUtf8(Call.Activity));
    return R;
}

// ---- The edge cases -------------------------------------------------------------------

struct TEdgeCase
{
    const char* Name;
    TCheckCall Call;
    TCCMSWarningType Warning;
    const char* Message;
    // Null and "" differ here: null expects the text that was passed in, "" expects an empty one,
    // as for the three blanks that are written as nothing but shown unchanged.
    const char* Written = nullptr;  // null: the value as given
    const char* Shown = nullptr;    // null: the value as given
    // Amounts and times are right-aligned and VAT centred even when refused. An ITEM refused
    // because of its activity stays left, while one that is no number is centred.
    TParagraphAlignment Alignment = paLeft;
};

// Not every empty value gets this text: an empty amount is told that only numbers are permitted,
// an empty time that four digits are needed, and an empty date that its format is wrong.
const char* const Blank = "This value cannot be blank";
const char* const NotPermitted = "This is not a permitted value";
// Told for ".50" and "999", which at three characters are shorter than the shortest amount, such
// as "0.00". "1250" has four and gets the next message.
const char* const AtLeast = "Amounts must contain at least one whole number, a decimal point and two decimal places";
// Told for too few places ("12.5"), too many ("12.505") and no point at all ("1250").
const char* const TwoPlaces = "Amounts must contain a decimal point and two decimal places";
// A comma counts as a foreign character, so "12,50" gets this under the German locale too.
const char* const OnlyNumbers = "Only numbers and a decimal point are permitted here";
// A warning, not an error: the activity itself is permitted. Where the activity is refused, that
// message stands instead.
const char* const RateType =
    "The LA Activity and the Karvell Rate Type do not match. This may result in pricing discrepancies.";

// The table also pins which complaint wins when a value breaks several rules. "09:30" has five
// characters and a colon and is told about its length; "-930" has four and is told about its
// digits; an hourly rate of "0" lacks its decimals but is told that it is zero. Changing the order
// of the checks changes these rows.
const TEdgeCase EdgeCases[] = {
    // Lengths and blanks
    {"CaseRefOf11", {"CASE_REF", "ABCDEFGHIJK"}, warWarning, "This value should be 12 characters in length"},
    {"CaseRefOf12", {"CASE_REF", "ABCDEFGHIJKL"}, warNone, ""},
    {"CaseRefBlank", {"CASE_REF", ""}, warError, Blank},
    {"AccountNumberOf7", {"LAA_ACCOUNT_NUMBER", "1234567"}, warWarning, "This value should be 6 characters in length"},
    {"TrailingBlanksGo", {"FEE_EARNER", "AB  \r\n"}, warNone, "", "AB", "AB  \r\n"},
    {"SpacesOnlyAreBlank", {"PROV_CLAIM_REF", "   "}, warError, Blank, "", "   "},
    {"ElementNameIgnoresCase", {"fee_Earner", ""}, warError, Blank},
    // True or false
    {"True", {"GB_HEARING_ATTENDED", "true"}, warNone, ""},
    {"False", {"EXPERTS_CROSS_EXAM", "false"}, warNone, ""},
    {"Yes", {"GB_HEARING_ATTENDED", "Yes"}, warError, NotPermitted},
    {"CapitalTrue", {"GB_WOULD_BILL_FAS", "True"}, warError, NotPermitted},
    {"DigitOne", {"ALLEGATIONS_SIGNIF_HARM", "1"}, warError, NotPermitted},
    {"EmptyBoolean", {"COURT_ASSESSED_BILL", ""}, warError, Blank},
    // Amounts
    {"TwelvePoundsFifty", {"NET_VALUE", "12.50"}, warNone, "", nullptr, nullptr, paRight},
    {"ZeroWithTwoPlaces", {"UPLIFT", "0.00"}, warNone, "", nullptr, nullptr, paRight},
    {"HourlyRateZero", {"HR_RATE", "0.00"}, warError, "The amount cannot be zero.", nullptr, nullptr, paRight},
    {"OnePlace", {"NET_PREP_COST", "12.5"}, warError, TwoPlaces, nullptr, nullptr, paRight},
    {"ThreePlaces", {"NET_PREP_COST", "12.505"}, warError, TwoPlaces, nullptr, nullptr, paRight},
    {"NoPoint", {"ACTUAL_PROFIT_COST", "1250"}, warError, TwoPlaces, nullptr, nullptr, paRight},
    {"PointAndTwoPlaces", {"NET_TRAVEL_COSTS", ".50"}, warError, AtLeast, nullptr, nullptr, paRight},
    {"WholeBelow1000", {"NET_COURT_COSTS", "999"}, warError, AtLeast, nullptr, nullptr, paRight},
    {"Comma", {"PREP_HOURLY_RATE", "12,50"}, warError, OnlyNumbers, nullptr, nullptr, paRight},
    {"Letters", {"COURT_WORK_H_RATE", "twelve"}, warError, OnlyNumbers, nullptr, nullptr, paRight},
    {"EmptyAmount", {"NET_VALUE", ""}, warError, OnlyNumbers, nullptr, nullptr, paRight},
    {"HourlyRateBareZero", {"HR_RATE", "0"}, warError, "The amount cannot be zero.", nullptr, nullptr, paRight},
    {"HourlyRate", {"HR_RATE", "120.00"}, warNone, "", nullptr, nullptr, paRight},
    // Times (the line's activity takes time)
    {"HalfPastNine", {"TIME", "0930", cfsPRES, "Attendance upon client"}, warNone, "", nullptr, nullptr, paRight},
    {"ThreeDigits",
     {"TIME", "930", cfsPRES, "Attendance upon client"},
     warError,
     "Time values must consist of two digits for hours and two digits for minutes",
     nullptr,
     nullptr,
     paRight},
    {"EmptyTime",
     {"TIME", "", cfsCARE, "Attendance upon client"},
     warError,
     "Time values must consist of two digits for hours and two digits for minutes",
     nullptr,
     nullptr,
     paRight},
    {"Colon",
     {"TIME", "09:30", cfsPRES, "Attendance upon client"},
     warError,
     "Time values cannot consist of more than 4 characters",
     nullptr,
     nullptr,
     paRight},
    {"Midnight24",
     {"TIME", "2400", cfsPRES, "Travel to court"},
     warError,
     "Time values cannot exceed 23 hours and 59 minutes",
     nullptr,
     nullptr,
     paRight},
    {"SeventyFiveMinutes",
     {"TIME", "1075", cfsPRES, "Travel to court"},
     warError,
     "The number of minutes cannot exceed 59",
     nullptr,
     nullptr,
     paRight},
    {"FourZeros",
     {"TIME", "0000", cfsNFAM, "Travel to court"},
     warError,
     "Time must be greater than zero.",
     nullptr,
     nullptr,
     paRight},
    {"LetterAmongDigits",
     {"TIME", "09a0", cfsPRES, "Travel to court"},
     warError,
     "Time values can only include numbers",
     nullptr,
     nullptr,
     paRight},
    {"SignedTime",
     {"TIME", "-930", cfsPRES, "Travel to court"},
     warError,
     "Time values can only include numbers",
     nullptr,
     nullptr,
     paRight},
    // Items and times by the line's activity
    {"TimeOnRoutineCall",
     {"TIME", "0006", cfsPRES, "Routine Telephone Call"},
     warError,
     "Time values are not permitted for this activity.",
     nullptr,
     nullptr,
     paRight},
    {"TimeOnRoutineNameOfOtherSchemes",
     {"TIME", "0006", cfsVHCC, "Routine Telephone Call"},
     warNone,
     "",
     nullptr,
     nullptr,
     paRight},
    {"TimeOnVHCCRoutineItem",
     {"TIME", "0006", cfsVHCC, "Item - Routine Incoming letter"},
     warError,
     "Time values are not permitted for this activity.",
     nullptr,
     nullptr,
     paRight},
    {"ItemOnAttendance",
     {"ITEM", "1", cfsPRES, "Attendance upon client"},
     warError,
     "Item values are not permitted for this activity"},
    {"ItemOnLetterOut", {"ITEM", "3", cfsNFAM, "Routine Letter Out"}, warNone, "", nullptr, nullptr, paCentre},
    {"ItemNotANumber",
     {"ITEM", "three", cfsNFAM, "Routine Letter Out"},
     warError,
     NotPermitted,
     nullptr,
     nullptr,
     paCentre},
    // VAT
    {"Vat20", {"VAT", "20"}, warNone, "", nullptr, nullptr, paCentre},
    {"Vat17.5", {"VAT", "17.5"}, warNone, "", nullptr, nullptr, paCentre},
    {"Vat15", {"VAT", "15"}, warNone, "", nullptr, nullptr, paCentre},
    {"Vat0", {"vat", "0"}, warNone, "", nullptr, nullptr, paCentre},
    {"Vat20.0", {"VAT", "20.0"}, warError, NotPermitted, nullptr, nullptr, paCentre},
    {"Vat5", {"VAT", "5"}, warError, NotPermitted, nullptr, nullptr, paCentre},
    // Claim type and clients
    {"FinalClaim",
     {"CLAIM_TYPE", "Solicitor Final"},
     warAdvice,
     "Please remember that you will not be able to submit a further claim after this except with the special "
     "permission of the LAA"},
    {"FinalClaimSmallF", {"CLAIM_TYPE", "Solicitor final"}, warError, NotPermitted},
    {"InterimClaim", {"CLAIM_TYPE", "Solicitor Interim"}, warNone, ""},
    {"TwoPlusCPGFS", {"GB_NO_CLIENTS_REPRES_AT_START", "2+", cfsCPGFS}, warNone, ""},
    {"TwoPlusPFLRS", {"GB_NO_CLIENTS_REPRES_AT_START", "2+", cfsPFLRS}, warError, NotPermitted},
    {"TwoPFLRS", {"GB_NO_CLIENTS_REPRES_AT_START", "2", cfsPFLRS}, warNone, ""},
    {"TwoCPGFS", {"GB_NO_CLIENTS_REPRES_AT_START", "2", cfsCPGFS}, warError, NotPermitted},
    {"OneWithoutClaim", {"GB_NO_CLIENTS_REPRES_AT_START", "1", cfsPFLRS}, warNone, ""},
    {"ChangedTwoPlusCPGFS", {"GB_NO_CLIENTS_REP_CHANGE_SOL", "2+", cfsCPGFS}, warNone, ""},
    {"ChangedTwoPlusPFLRS", {"GB_NO_CLIENTS_REP_CHANGE_SOL", "2+", cfsPFLRS}, warError, NotPermitted},
    // Courts
    {"CrownCourtPFLRS", {"GB_MANUAL_COURT_TYPE", "Crown court", cfsPFLRS}, warError, NotPermitted},
    {"CrownCourtCPGFS", {"GB_MANUAL_COURT_TYPE", "Crown court", cfsCPGFS}, warError, NotPermitted},
    {"CrownCourtCARE", {"GB_MANUAL_COURT_TYPE", "Crown court", cfsCARE}, warNone, ""},
    {"CrownCourtFTT", {"GB_MANUAL_COURT_TYPE", "Crown court", cfsFTT}, warNone, ""},
    {"BlankCourtFTT", {"GB_MANUAL_COURT_TYPE", "", cfsFTT}, warNone, ""},
    {"LowerCourtLine", {"COURT_TYPE", "Other judge"}, warNone, ""},
    {"SupremeCourtLower", {"COURT_TYPE", "Supreme court"}, warError, NotPermitted},
    {"SupremeCourtFull", {"COURT_TYPE_LINE_INPUT", "Supreme court"}, warNone, ""},
    // Activities of the hourly rates and their three conditions
    {"LetterInPRES", {"ACTIVITY", "Routine Letter In", cfsPRES}, warNone, ""},
    {"LetterInCARE", {"ACTIVITY", "Routine Letter In", cfsCARE}, warNone, ""},
    {"LetterInNFAM", {"ACTIVITY", "Routine Letter In", cfsNFAM}, warError, NotPermitted},
    {"LetterInMH", {"ACTIVITY", "Routine Letter In", cfsMH}, warError, NotPermitted},
    {"BehindSmallCounselCARE", {"ACTIVITY", "Advocacy - In court behind counsel", cfsCARE}, warNone, ""},
    {"BehindSmallCounselFTT", {"ACTIVITY", "Advocacy - In court behind counsel", cfsFTT}, warError, NotPermitted},
    {"BehindCapitalCounselIMM", {"ACTIVITY", "Advocacy - In court behind Counsel", cfsIMM}, warNone, ""},
    {"BehindCapitalCounselPRES",
     {"ACTIVITY", "Advocacy - In court behind Counsel", cfsPRES},
     warError,
     NotPermitted},
    // Experts and the rewritten attendance
    {"TranslatorVHCC",
     {"ACTIVITY", "tRaNsLaToR", cfsVHCC},
     warWarning,
     "Recorded value of tRaNsLaToR is not applicable for CCMS",
     "Expert - Other",
     "Expert - Other"},
    {"TranslatorDISB",
     {"ACTIVITY", "tRaNsLaToR", cfsDISB},
     warWarning,
     "Recorded value of tRaNsLaToR is not applicable for CCMS",
     "Expert - Other",
     "Expert - Other"},
    {"MedicalReportDISB",
     {"ACTIVITY", "medical report", cfsDISB},
     warWarning,
     "Recorded value of medical report is not applicable for CCMS",
     "Expert - Other",
     "Expert - Other"},
    {"MedicalRecordsDISB", {"ACTIVITY", "Medical Records", cfsDISB}, warNone, ""},
    {"ExpertOtherAgain", {"ACTIVITY", "Expert - Other", cfsVHCC}, warNone, ""},
    {"CounselConferenceVHCC",
     {"ACTIVITY", "ATTENDANCE upon/with counsel AT Conference", cfsVHCC},
     warNone,
     "",
     "Attendance upon Counsel",
     "Attendance upon Counsel"},
    {"TranslatorHourly", {"ACTIVITY", "Translator", cfsCARE}, warError, NotPermitted},
    // The rate type
    {"TravelAsPreparation", {"ACTIVITY", "Travel to court", cfsPRES, "", rcPreparation}, warWarning, RateType},
    {"TravelAsTravel", {"ACTIVITY", "Travel to court", cfsNFAM, "", rcTW}, warNone, ""},
    {"TravelAtUserRate", {"ACTIVITY", "Travel to court", cfsMH, "", rcUser3}, warNone, ""},
    {"UnknownAndMismatched", {"ACTIVITY", "Travel to the moon", cfsFTT, "", rcPreparation}, warError, NotPermitted},
    {"BlankActivity", {"ACTIVITY", "", cfsIMM, "", rcPreparation}, warError, Blank},
    // Unexamined
    {"CounselLine", {"ACTIVITY", "Anything at all", cfsCOUN}, warNone, ""},
    {"CategoryOfCARE", {"CATEGORY_OF_WORK", "Anything at all", cfsCARE}, warNone, ""},
    {"CategoryOfFAS", {"CATEGORY_OF_WORK", "Private Law Finance", cfsFAS_NH}, warNone, ""},
    {"CategoryFinancePFLRS", {"CATEGORY_OF_WORK", "Private Law Finance", cfsPFLRS}, warError, NotPermitted},
    {"NoRule", {"BATCH_NAME", "", cfsPFLRS}, warNone, ""},
    // The appeal reference follows the writer's prefix
    {"AppealWithoutReference",
     {"GB_PREV_BILL_REF_SOL_APPEALS", "Appealing bill assessment dated "},
     warError,
     Blank,
     "Appealing bill assessment dated"},
    {"AppealWithReference", {"GB_PREV_BILL_REF_SOL_APPEALS", "Appealing bill assessment dated 12/3/2024"}, warNone, ""},
    {"AppealReferenceAlone", {"GB_PREV_BILL_REF_SOL_APPEALS", ""}, warError, Blank},
};

// Runs the edge cases under each locale: the amounts' decimal point and
// the dates' order must be the same in all.
class CCMSValueChecks : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        // Both old locales are kept before anything is changed, so TearDown() can restore them
        // even if the ASSERT below ends the set-up early.
        FPreviousLocale = QLocale();
        // setlocale() returns a pointer into storage that a later call may overwrite, so the name
        // is copied into a string at once.
        FPreviousC = std::setlocale(LC_ALL, nullptr);
        const std::string Name = GetParam();
        // Qt's conversions follow QLocale and those of the C library follow setlocale(). Setting
        // one leaves the other as it was, so both are changed.
        QLocale::setDefault(QLocale(QString::fromStdString(Name)));
        // Null means that the system does not have the locale. The test then fails instead of
        // running under the old one and seeming to have covered this one.
        ASSERT_NE(std::setlocale(LC_ALL, (Name + ".UTF-8").c_str()), nullptr) << Name;
        // Shows that the comma is really in force; otherwise the German run would repeat the
        // English one.
        if (Name == "de_DE")
            ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    }
    void TearDown() override
    {
        // These settings belong to the whole process, so leaving them changed would alter the
        // conversions of the tests that run afterwards.
        QLocale::setDefault(FPreviousLocale);
        std::setlocale(LC_ALL, FPreviousC.c_str());
    }

private:
    QLocale FPreviousLocale;
    std::string FPreviousC;
};

TEST_P(CCMSValueChecks, EdgeCases)
{
    // Each row goes through a checker and template of its own, so the rows do not depend on their
    // order.
    for (const TEdgeCase& E : EdgeCases) {
        SCOPED_TRACE(E.Name);
        const TCheckResult R = Check(E.Call);
        EXPECT_EQ(R.Warning, E.Warning);
        EXPECT_EQ(R.ErrorStr, QString::fromUtf8(E.Message));
        // Where the row gives no text, the value must come out exactly as it went in.
        EXPECT_EQ(R.Written, QString::fromUtf8(E.Written ? E.Written : E.Call.Value));
        EXPECT_EQ(R.Shown, QString::fromUtf8(E.Shown ? E.Shown : E.Call.Value));
        EXPECT_EQ(R.Alignment, E.Alignment);
    }
}

TEST_P(CCMSValueChecks, XMLDatesReadYearMonthDay)
{
    // 2024 is a leap year, so 29 February exists and 30 February below does not: the day is
    // checked against its month, not just against 31.
    EXPECT_TRUE(TCCMSValidation::IsXMLDate(QStringLiteral("20240229")));
    EXPECT_TRUE(TCCMSValidation::IsXMLDate(QStringLiteral("20241231")));
    EXPECT_FALSE(TCCMSValidation::IsXMLDate(QStringLiteral("20240230")));
    EXPECT_FALSE(TCCMSValidation::IsXMLDate(QStringLiteral("20231301")));
    // A date written day first also has eight digits, but read as year, month and day it has month
    // 20.
    EXPECT_FALSE(TCCMSValidation::IsXMLDate(QStringLiteral("31122024")));
    // Seven and nine digits: the length must be exactly eight.
    EXPECT_FALSE(TCCMSValidation::IsXMLDate(QStringLiteral("2024123")));
    EXPECT_FALSE(TCCMSValidation::IsXMLDate(QStringLiteral("202412310")));
    // Eight characters again, so here the hyphens and not the length must lead to the refusal.
    EXPECT_FALSE(TCCMSValidation::IsXMLDate(QStringLiteral("2024-1-1")));
    EXPECT_FALSE(TCCMSValidation::IsXMLDate(QString()));
}

// Each name is used with ".UTF-8" added for the C library and must be installed on the machine
// that runs the tests.
INSTANTIATE_TEST_SUITE_P(Locales, CCMSValueChecks, ::testing::Values("en_GB", "de_DE"));

// ---- The callers' contract ------------------------------------------------------------

struct TContractCase
{
    const char* Name;
    TCheckCall Call;
    TCCMSWarningType Warning;
    const char* Message;
    // Given in every row, with no fallback to the value passed in as in the edge cases. The shown
    // text has no column because the loop works it out from the field.
    const char* Written;
};

TEST(CCMSValueCheckContract, VerdictsThatComeInAndGoOut)
{
    // Passing does not mean the same for every rule. An accepted party type sets an incoming
    // warning back to warNone yet leaves its message, while an accepted hourly or FAS activity
    // leaves both. A rate type that does not match replaces a warning but not an error, so the
    // graver finding is kept.
    const TContractCase Cases[] = {
        {"ListValueClearsTheWarningKeepsTheMessage",
         {"GB_CLIENT_PARTY_TYPE", "Child", cfsCPGFS, "", rcUSer1, nullptr, nullptr, warWarning, "earlier"},
         warNone,
         "earlier",
         "Child"},
        {"PermittedHourlyActivityKeepsItsWarning",
         {"ACTIVITY", "Attendance upon client", cfsPRES, "", rcPreparation, nullptr, nullptr, warWarning, "line's own"},
         warWarning,
         "line's own",
         "Attendance upon client"},
        {"RateTypeReplacesTheLinesWarning",
         {"ACTIVITY", "Attendance upon client", cfsPRES, "", rcTW, nullptr, nullptr, warWarning, "line's own"},
         warWarning,
         RateType,
         "Attendance upon client"},
        {"RateTypeNeverReplacesAnError",
         {"ACTIVITY", "Attendance upon client", cfsPRES, "", rcTW, nullptr, nullptr, warError, "earlier"},
         warError,
         "earlier",
         "Attendance upon client"},
        {"RefusedActivityStaysAnError",
         {"ACTIVITY", "Nothing of the kind", cfsCARE, "", rcTW, nullptr, nullptr, warWarning, "line's own"},
         warError,
         NotPermitted,
         "Nothing of the kind"},
        {"PermittedFASNameKeepsItsWarning",
         {"ACTIVITY", "Conference", cfsFAS_NH, "", rcUSer1, nullptr, nullptr, warWarning, "line's own"},
         warWarning,
         "line's own",
         "Conference"},
        {"RewrittenAttendanceKeepsItsVerdict",
         {"ACTIVITY", "attendance UPON/WITH counsel at conference", cfsVHCC, "", rcPreparation, nullptr, nullptr,
          warWarning, "line's own"},
         warWarning,
         "line's own",
         "Attendance upon Counsel"},
        {"NameOutsideTheTableIsOnlyTrimmed",
         {"BATCH_NAME", "Smith v Jones \r\n", cfsVHCC, "", rcUSer1, nullptr, nullptr, warWarning, "kept"},
         warWarning,
         "kept",
         "Smith v Jones"},
        {"PassingRuleLeavesBoth",
         {"FEE_EARNER", "AB", cfsPFLRS, "", rcUSer1, nullptr, nullptr, warWarning, "kept"},
         warWarning,
         "kept",
         "AB"},
    };
    for (const TContractCase& E : Cases) {
        SCOPED_TRACE(E.Name);
        const TCheckResult R = Check(E.Call);
        EXPECT_EQ(R.Warning, E.Warning);
        EXPECT_EQ(R.ErrorStr, QString::fromUtf8(E.Message));
        EXPECT_EQ(R.Written, QString::fromUtf8(E.Written));
        // An activity shows what is written, even when it was rewritten; the other fields show the
        // value as given, so "Smith v Jones \r\n" keeps its blanks on the page. The std::string
        // makes this a comparison of texts, not of two pointers.
        EXPECT_EQ(R.Shown, E.Call.Field == std::string("ACTIVITY") ? R.Written : QString::fromUtf8(E.Call.Value));
        EXPECT_EQ(R.Alignment, paLeft);
    }
}

// The manual court type takes the lower courts, the full list or no check,
// by the fee scheme the claim chose for it.
TEST(CCMSValueCheckContract, ManualCourtTypeFollowsTheFeeScheme)
{
    enum TCourts { Lower, Full, Unchecked };
    // The scheme's number is the index, so the entries stand in the order of the enum from
    // cfsPFLRS to cfsDISB, thirteen in all. A scheme added to the enum needs its entry at the same
    // place here.
    const TCourts BySchemes[] = {Lower, Lower,     Full,      Full,      Full,      Unchecked, Full,
                                 Full,  Unchecked, Unchecked, Unchecked, Unchecked, Unchecked};
    for (int S = cfsPFLRS; S <= cfsDISB; ++S) {
        SCOPED_TRACE(S);
        const auto Scheme = TCCMSFeeScheme(S);
        const TCourts Courts = BySchemes[S];
        // The three probes together tell the groups apart. "High court" passes in all of them;
        // "Crown court" is refused by the lower courts alone.
        EXPECT_EQ(Check({"GB_MANUAL_COURT_TYPE", "High court", Scheme}).Warning, warNone);
        EXPECT_EQ(Check({"GB_MANUAL_COURT_TYPE", "Crown court", Scheme}).Warning, Courts == Lower ? warError : warNone);
        // The capital C is in neither list, so it passes just where nothing is checked. This
        // separates the full list from no check, which the first two probes cannot do.
        EXPECT_EQ(Check({"GB_MANUAL_COURT_TYPE", "Crown Court", Scheme}).Warning,
                  Courts == Unchecked ? warNone : warError);
    }
}

// ---- Dates -------------------------------------------------------------------------

class CCMSDateChecks : public ::testing::Test
{
protected:
    // Its SetNow() takes days counted from 30 December 1899, with the time of day as the fraction,
    // so the set-up below passes 46383.5. The date rule then gives the same verdicts whatever day
    // the tests run.
    TTestKarvell App;

    // Noon on 27 December 2026.
    void SetUp() override { App.SetNow(QDate(1899, 12, 30).daysTo(QDate(2026, 12, 27)) + 0.5); }

    // Typed makes the date object and Written the text in the file, by default the same date.
    // Giving both lets a test make them disagree; an empty Written is passed on as empty and does
    // not fall back.
    TCheckResult CheckDate(const char* Typed, const char* Written = nullptr)
    {
        TkrDate Dt;
        Dt.SetDateStr(QString::fromUtf8(Typed));
        // The named array owns the characters the call below points to, and has to live until
        // Check() has copied them.
        const QByteArray XML = Dt.XMLDate().toUtf8();
        return Check({"GB_DATE_CLIENT_APPROVAL", Written ? Written : XML.constData(), cfsPFLRS, "", rcUSer1, nullptr,
                      &Dt});
    }
};

TEST_F(CCMSDateChecks, TodayPassesTomorrowIsInTheFuture)
{
    TCheckResult R = CheckDate("27/12/2026");
    EXPECT_EQ(R.Warning, warNone);
    EXPECT_EQ(R.ErrorStr, QString());
    EXPECT_EQ(R.Written, QStringLiteral("20261227"));

    // One day past the fixed clock is enough, while the same day at noon passed above.
    R = CheckDate("28/12/2026");
    EXPECT_EQ(R.Warning, warError);
    EXPECT_EQ(R.ErrorStr, QStringLiteral("Dates in the future are not permitted."));
}

TEST_F(CCMSDateChecks, MalformedAndAlteredDates)
{
    // The date object holds 1 February 2024, a good date, so the refusal can come only from the
    // text, which names 30 February.
    TCheckResult R = CheckDate("1/2/2024", "20240230");
    EXPECT_EQ(R.Warning, warError);
    EXPECT_EQ(R.ErrorStr, QStringLiteral("The date in the XML file is not in the correct format: 20240230"));

    // A blank date is reported by the format rule, with nothing after the colon, and not as a
    // blank value.
    R = CheckDate("1/2/2024", "");
    EXPECT_EQ(R.ErrorStr, QStringLiteral("The date in the XML file is not in the correct format: "));

    // Without a day the date becomes the first of the month. The file then holds a valid date that
    // nobody typed, hence a warning and not an error.
    R = CheckDate("March 2019");
    EXPECT_EQ(R.Warning, warWarning);
    EXPECT_EQ(R.ErrorStr, QStringLiteral("The date was altered by Karvell in order to make it a valid whole date"));
    EXPECT_EQ(R.Written, QStringLiteral("20190301"));
}

// A value that is no date keeps the date rule out, however it reads.
TEST_F(CCMSDateChecks, OnlyValuesWithADateGetTheDateRule)
{
    // The same text as the refused one above, here without a date object: the pointer decides
    // whether the rule applies, not the field's name.
    const TCheckResult R = Check({"DATE", "20240230"});
    EXPECT_EQ(R.Warning, warNone);
    EXPECT_EQ(R.ErrorStr, QString());
}

// ---- A PFLRS line without its part ----------------------------------------------------

TEST(CCMSValueCheckMessages, PartNotFoundIsToldOnceAFile)
{
    // Catches the messages that would otherwise go to the user. It is declared first, so it stands
    // ready before any check can tell something.
    TScriptedPrompt Prompt;
    // The one template is passed to all the checks, as it remembers what was told for the current
    // file; the template Check() makes for itself would start anew each time.
    TCheckTemplate Template;
    // Lines that were never put into a schedule, so the search for their part finds none.
    TCCMSSchItem Lines[3];
    Template.BeginFile();
    // The middle line brings its own warning and message, to show that a failed search for the
    // part neither clears nor replaces them.
    const TCCMSWarningType Incoming[] = {warNone, warWarning, warNone};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TCheckResult R = Check({"ACTIVITY", "Level 3 Fixed Fee", cfsPFLRS, "", rcUSer1, &Lines[i], nullptr,
                                      Incoming[i], i == 1 ? "line's own" : ""},
                                     &Template);
        // The missing part is a matter for the prompt, not for the value: verdict, message and
        // text come out as they went in.
        EXPECT_EQ(R.Warning, Incoming[i]);
        EXPECT_EQ(R.ErrorStr, i == 1 ? QStringLiteral("line's own") : QString());
        EXPECT_EQ(R.Written, QStringLiteral("Level 3 Fixed Fee"));
    }
    // Comparing the whole list checks the wording and the number at once: three lines, one
    // message.
    EXPECT_EQ(Prompt.Messages, QStringList{QStringLiteral("Error locating part for validation of PFLRS values.")});

    // The next file tells it again; so does a checker given no line.
    Template.BeginFile();
    // Neither call has a line at all. One message from the first file and one for these two make
    // two; without the BeginFile() above it would stay at one.
    Check({"ACTIVITY", "Nonsense", cfsPFLRS}, &Template);
    Check({"ACTIVITY", "Nonsense", cfsPFLRS}, &Template);
    EXPECT_EQ(Prompt.Messages.size(), 2);
}

} // namespace

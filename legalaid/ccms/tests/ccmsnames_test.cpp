// The permitted names of the CCMS claim file: the lists' lengths, order
// and uniqueness, and the activity rule asked about every name of every list
// under every fee scheme, against the scheme-to-list table and its three
// scheme conditions written out here.
#include "legalaid/ccms/ccmsnames.h"
#include "legalaid/ccms/ccmsvalidation.h"

#include "legalaid/ccmsschedules.h"
#include "legalaid/legalaidtypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace {

using kr::ccms::TNames;

// The view carries its own length and need not end in a zero, so the size is passed on; the
// QString copies the characters and no longer depends on the list.
QString Text(std::u16string_view Name) { return QString(reinterpret_cast<const QChar*>(Name.data()), Name.size()); }

TEST(CCMSNameLists, LengthsAndNoNameTwice)
{
    // The lengths are written out as literals, so a name added to or dropped from a list fails
    // here until its count is changed too; Name serves only to say which list failed.
    const struct
    {
        const char* Name;
        TNames List;
        size_t Length;
    } Lists[] = {
        {"private-law children", kr::ccms::PrivateLawChildrenFixedFees(), 7},
        {"finance", kr::ccms::FinanceFixedFees(), 8},
        {"domestic abuse", kr::ccms::DomesticAbuseFixedFees(), 2},
        {"CPGFS", kr::ccms::CPGFSFixedFees(), 1},
        {"hourly rates", kr::ccms::HourlyRateActivities(), 47},
        {"FAS hearings", kr::ccms::FASHearingNames(), 27},
        {"FAS non-hearings", kr::ccms::FASNonHearingNames(), 9},
        {"experts not applicable", kr::ccms::ExpertsNotApplicable(), 13},
        {"very high cost", kr::ccms::VeryHighCostNames(), 154},
        {"disbursement claims", kr::ccms::DisbursementClaimNames(), 96},
        {"lower courts", kr::ccms::LowerCourts(), 6},
        {"full courts", kr::ccms::FullCourts(), 12},
        {"routine items VHCC", kr::ccms::RoutineItemActivities(true), 3},
        {"routine items", kr::ccms::RoutineItemActivities(false), 3},
    };
    for (const auto& L : Lists) {
        SCOPED_TRACE(L.Name);
        EXPECT_EQ(L.List.size(), L.Length);
        // The set compares the characters, not the addresses, so a repeated name makes it smaller
        // than the list. Capitals count: two spellings that differ in one capital are two names.
        const std::set<std::u16string_view> Distinct(L.List.begin(), L.List.end());
        EXPECT_EQ(Distinct.size(), L.List.size());
    }
}

// The two long lists are put together from blocks in a fixed order.
TEST(CCMSNameLists, BlocksInTheirPlaces)
{
    // The places checked are where one block meets the next, so a name inserted or lost shifts
    // them. The experts run from "A & E Consultant" to "Expert - Other" in both long lists: places
    // 79 to 153 here and 16 to 90 below, 75 names each time.
    const TNames V = kr::ccms::VeryHighCostNames();
    EXPECT_EQ(V[0], u"NIL BILL");
    EXPECT_EQ(V[3], u"Interim/Directions/Review Hearing (Events Model)");
    EXPECT_EQ(V[43], u"Report - other report");
    EXPECT_EQ(V[44], u"Other");
    EXPECT_EQ(V[45], u"Travel to court");
    EXPECT_EQ(V[72], u"Solicitor Travel Mileage");
    EXPECT_EQ(V[73], u"Other O");
    EXPECT_EQ(V[74], u"Court Assess Cost IP");
    EXPECT_EQ(V[79], u"A & E Consultant");
    EXPECT_EQ(V[153], u"Expert - Other");

    const TNames D = kr::ccms::DisbursementClaimNames();
    EXPECT_EQ(D[0], u"NIL BILL");
    EXPECT_EQ(D[3], u"Client Accommodation Expenses");
    EXPECT_EQ(D[15], u"Other");
    EXPECT_EQ(D[16], u"A & E Consultant");
    EXPECT_EQ(D[90], u"Expert - Other");
    EXPECT_EQ(D[95], u"Disbursements (Summary)");

    EXPECT_EQ(kr::ccms::FinanceFixedFees()[4], u"Level 3 & Settlement Fixed Fee");
    EXPECT_EQ(kr::ccms::FASHearingNames()[8], u"FDR Hearing Unit 7.30 Hours +");
    EXPECT_EQ(kr::ccms::FASHearingNames()[26], u"Hearing Unit 7.30 Hours +");
}

// ---- The scheme-to-list table ---------------------------------------------------------

struct TColumn
{
    const char* Name;
    TCCMSFeeScheme Scheme;
    // Decides the list under PFLRS, where four columns share one scheme; the rule can tell them
    // apart only through the part the line belongs to.
    uint8_t Nature;  // of the line's part
    TNames List;     // empty: not examined
};

// One row for each scheme, save PFLRS, which has one for each nature tried. The test at the end
// counts on 16 rows, so a row added here changes that figure as well.
std::vector<TColumn> Columns()
{
    return {
        {"PFLRS children", cfsPFLRS, cnpChildren2010, kr::ccms::PrivateLawChildrenFixedFees()},
        {"PFLRS finance", cfsPFLRS, cnpFinance2010, kr::ccms::FinanceFixedFees()},
        {"PFLRS domestic abuse", cfsPFLRS, cnpDomesticAbuse2010, kr::ccms::DomesticAbuseFixedFees()},
        {"PFLRS care", cfsPFLRS, cnpCare2010, {}},
        {"CPGFS", cfsCPGFS, cnpCare2010, kr::ccms::CPGFSFixedFees()},
        {"PRES", cfsPRES, cnpPrivatelaw, kr::ccms::HourlyRateActivities()},
        {"CARE", cfsCARE, cnpCare2010, kr::ccms::HourlyRateActivities()},
        {"NFAM", cfsNFAM, cnpNonFamily, kr::ccms::HourlyRateActivities()},
        {"FTT", cfsFTT, cnpTribunals, kr::ccms::HourlyRateActivities()},
        {"IMM", cfsIMM, cnpImmigration, kr::ccms::HourlyRateActivities()},
        {"MH", cfsMH, cnpMentalHealth, kr::ccms::HourlyRateActivities()},
        {"COUN", cfsCOUN, cnpNonFamily, {}},
        {"FAS_H", cfsFAS_H, cnpChildren2010, kr::ccms::FASHearingNames()},
        {"FAS_NH", cfsFAS_NH, cnpChildren2010, kr::ccms::FASNonHearingNames()},
        {"VHCC", cfsVHCC, cnpNonFamily, kr::ccms::VeryHighCostNames()},
        {"DISB", cfsDISB, cnpNonFamily, kr::ccms::DisbursementClaimNames()},
    };
}

// The hourly-rate activities that hold for some schemes only.
bool HourlyConditionHolds(std::u16string_view Name, TCCMSFeeScheme Scheme)
{
    // The comparison is exact, because two of these names differ only in a capital: "behind
    // counsel" belongs to PRES and CARE, "behind Counsel" to NFAM, FTT, IMM and MH. Expected asks
    // this for any column with a list, so under VHCC or DISB these names would be refused even if
    // listed.
    if (Name == u"Routine Letter In" || Name == u"Advocacy - In court behind counsel")
        return Scheme == cfsPRES || Scheme == cfsCARE;
    if (Name == u"Advocacy - In court behind Counsel")
        return Scheme == cfsNFAM || Scheme == cfsFTT || Scheme == cfsIMM || Scheme == cfsMH;
    return true;
}

bool SameIgnoringCase(std::u16string_view A, std::u16string_view B)
{
    return Text(A).compare(Text(B), Qt::CaseInsensitive) == 0;
}

// What the activity rule should make of Name: the value written, or
// nothing when it refuses the name.
std::optional<QString> Expected(const TColumn& C, std::u16string_view Name)
{
    // The replacements come before the list is looked at, so they apply whether or not the list
    // holds the name. "Fingerprint Expert" becomes "Expert - Other" under DISB, but under NFAM it
    // has to be found in the hourly list.
    if (C.Scheme == cfsVHCC || C.Scheme == cfsDISB)
        for (std::u16string_view Expert : kr::ccms::ExpertsNotApplicable())
            if (SameIgnoringCase(Name, Expert))
                return QStringLiteral("Expert - Other");
    if (C.Scheme == cfsVHCC && SameIgnoringCase(Name, u"Attendance upon/with Counsel at Conference"))
        return QStringLiteral("Attendance upon Counsel");
    // An empty list means no check, not that nothing is permitted; without this return the search
    // below would refuse every name under COUN and PFLRS care.
    if (C.List.empty())
        return Text(Name);
    // Unlike the replacements above, this match heeds capitals.
    const bool Listed = std::find(C.List.begin(), C.List.end(), Name) != C.List.end();
    if (Listed && HourlyConditionHolds(Name, C.Scheme))
        return Text(Name);
    return std::nullopt;
}

class TNameTemplate final : public TCCMSValidationTemplate
{
public:
    // Cuts only beyond 2000 characters and escapes nothing, so "A & E Consultant" comes back with
    // its plain ampersand and can be compared with the list's own text.
    QString StrToXML(const QString& Text) const override { return Text.left(2000); }
};

TEST(CCMSNameLists, ActivityRuleFollowsTheSchemeToListTable)
{
    // Names that stand in several lists are asked more than once, which does no harm as each is
    // judged afresh. With the lengths given above this makes 364 names, and 367 with the three
    // added below.
    std::vector<std::u16string_view> Names;
    for (TNames List : {kr::ccms::PrivateLawChildrenFixedFees(), kr::ccms::FinanceFixedFees(),
                        kr::ccms::DomesticAbuseFixedFees(), kr::ccms::CPGFSFixedFees(),
                        kr::ccms::HourlyRateActivities(), kr::ccms::FASHearingNames(), kr::ccms::FASNonHearingNames(),
                        kr::ccms::ExpertsNotApplicable(), kr::ccms::VeryHighCostNames(),
                        kr::ccms::DisbursementClaimNames()})
        Names.insert(Names.end(), List.begin(), List.end());
    // Names that are in no list, one in other capitals.
    Names.push_back(u"Nothing of the kind");
    Names.push_back(u"attendance upon client");
    Names.push_back(u"TRANSCRIPTS");

    TNameTemplate Template;
    const TCCMSValidation Checker;
    int Asked = 0;
    for (const TColumn& C : Columns()) {
        TCCMSPart Part;
        Part.SetNatureOfProceedings(C.Nature);
        // Made on the part's own list, which is how the rule learns the nature. Declared after the
        // part, the line is also destroyed before it.
        TCCMSSchItem Line(Part.Items());
        for (std::u16string_view Name : Names) {
            SCOPED_TRACE(testing::Message() << C.Name << ": " << Text(Name).toStdString());
            // These start anew for each name, since the rule writes its answer into them: a
            // warning or a replaced text left from the last name would spoil the next.
            TCCMSWarningType Warning = warNone;
            QString Message;
            QString Written = Text(Name);
            QString Shown = Written;
            TParagraphAlignment Alignment = paLeft;
            Checker.Validate(&Line, &Template, Warning, Message, QStringLiteral("ACTIVITY"), Written, Shown, C.Scheme,
                             Alignment, rcUSer1, nullptr, QString());
            const std::optional<QString> Want = Expected(C, Name);
            // For a refused name only the warning and its message are checked, not what becomes of
            // the two texts.
            if (!Want) {
                EXPECT_EQ(Warning, warError);
                EXPECT_EQ(Message, QStringLiteral("This is not a permitted value"));
            } else {
                EXPECT_EQ(Written, *Want);
                EXPECT_EQ(Shown, *Want);
                // Only an expert's replacement warns. A name that already was "Expert - Other"
                // passes silently, and so does the conference with counsel that VHCC turns into
                // "Attendance upon Counsel".
                EXPECT_EQ(Warning, *Want == u"Expert - Other" && Name != u"Expert - Other" ? warWarning : warNone);
            }
            ++Asked;
        }
    }
    // Shows that the loops really ran: 16 columns by 367 names is 5872 questions.
    EXPECT_EQ(Asked, 16 * int(Names.size()));
}

// A name counts as the template writes it: one the template would cut no
// longer matches the whole name.
TEST(CCMSNameLists, NamesPassThroughTheTemplate)
{
    class TCuttingTemplate final : public TCCMSValidationTemplate
    {
    public:
        QString StrToXML(const QString& Text) const override { return Text.left(10); }
    };
    TCuttingTemplate Template;
    auto Verdict = [&](const char* Activity, TCCMSFeeScheme Scheme) {
        TCCMSWarningType Warning = warNone;
        QString Message;
        QString Written = QString::fromUtf8(Activity);
        QString Shown = Written;
        TParagraphAlignment Alignment = paLeft;
        // No line is given, so there is no part to take a nature from; the schemes asked below are
        // ones whose list does not depend on it.
        TCCMSValidation().Validate(nullptr, &Template, Warning, Message, QStringLiteral("ACTIVITY"), Written, Shown,
                                   Scheme, Alignment, rcUSer1, nullptr, QString());
        return Warning;
    };
    // Cut to ten characters this is "Attendance", which is not a permitted activity. "Conference"
    // has exactly ten and survives whole, while the final hearing shrinks to "Final Hear".
    EXPECT_EQ(Verdict("Attendance upon client", cfsPRES), warError);
    EXPECT_EQ(Verdict("Conference", cfsFAS_NH), warNone);
    EXPECT_EQ(Verdict("Final Hearing - 1 Day", cfsFAS_H), warError);
}

// Look-ups ignore case only where they should.
TEST(CCMSNameLists, ExpertNamesIgnoreCaseOthersDoNot)
{
    EXPECT_TRUE(kr::ccms::IsExpertNotApplicable(u"fingerprint EXPERT"));
    // The whole name has to match, so one letter more is another name, and an empty name is no
    // expert.
    EXPECT_FALSE(kr::ccms::IsExpertNotApplicable(u"Fingerprint Experts"));
    EXPECT_FALSE(kr::ccms::IsExpertNotApplicable(u""));
    // The answer is a set of bits, one for each list, as a name may stand in several; the test
    // therefore picks out the one bit and leaves the others open.
    EXPECT_NE(kr::ccms::ListsHolding(u"Level 4 Fixed Fee") & kr::ccms::nlDomesticAbuseFixedFees, 0u);
    EXPECT_EQ(kr::ccms::ListsHolding(u"level 4 fixed fee"), 0u);
    // A text far longer than a real name is simply in no list.
    EXPECT_EQ(kr::ccms::ListsHolding(QString(3000, u'x')), 0u);
}

} // namespace

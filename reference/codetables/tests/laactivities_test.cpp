/*
 * Checks the functions that tie the LA activity descriptions to their three-letter codes, along
 * with the prefix test for typed codes, the canonical spelling and the rule on which activities a
 * rate class accepts. The mapping is uneven, which most tables here probe: many descriptions share
 * the code OOT, and the codes AWI and AEX share one description. A flag for expert witnesses
 * decides between those two. The last test covers the functions that fill a string list, some of
 * which append while others start afresh.
 */
#include "reference/codetables/laactivities.h"
#include "tests/support/testvalues.h"
#include "tests/support/utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

namespace {

using kr::test::Q;

// Rate classes by their stored values.
constexpr int Preparation = 0, Advocacy = 1, Counsel = 2, TW = 3, TC = 4, LO = 5, LI = 6, RLO = 7,
              User1 = 8, User2 = 9, User4 = 11, Email = 12;

TEST(LAActivities, DescriptionsToCodes)
{
    // OOT is the answer for listed descriptions without a code of their own (Travel to court) and
    // for text outside the list alike. Matching ignores case but not blanks, so a leading space is
    // enough to miss. The entry AEX yields its own code without the flag.
    const std::tuple<const char*, bool, const char*> Cases[] = {
        {"attendance upon client", false, "ACL"},
        {"Preparation - case plan", false, "OOT"},
        {"Travel to court", false, "OOT"},
        {"Routine Letter In", false, "OOT"},
        {"Report - Research", false, "ROT"},
        {"Advocacy - In court behind counsel", false, "ACO"},
        {"Attendance upon witness", false, "AWI"},
        {"ATTENDANCE UPON WITNESS", true, "AEX"},
        {"Attendance upon client", true, "ACL"}, // the expert flag concerns witnesses only
        {"Preparation - drafting notice(s)", false, "DNO"},
        {"AEX", false, "AEX"},
        {"Drafting a letter", false, "OOT"}, // outside the list
        {" Attendance upon client", false, "OOT"},
        {"", false, "OOT"}, // the empty text matches no row
        {"", true, "OOT"},
    };
    for (const auto& [Description, Expert, Code] : Cases)
        EXPECT_EQ(LAActivityDescriptionToCode(Q(Description), Expert), Q(Code)) << Description;
}

TEST(LAActivities, CodesToDescriptions)
{
    // OOT stands for many descriptions and so gives none back. AEX and AWI return the same text,
    // which loses the expert distinction.
    const std::pair<const char*, const char*> Cases[] = {
        {"OOT", ""},
        {"ROT", "Report - other report"},
        {"ACO", "Attendance upon/with Counsel at Conference"},
        {"AEX", "Attendance upon witness"},
        {"awi", "Attendance upon witness"},
        {"RES", "Preparation - research"},
        {"hot", "Advocacy - Other Hearing"},
        {"", ""},
        {"XYZ", ""},
        {"Attendance upon client", ""},
    };
    for (const auto& [Code, Description] : Cases)
        EXPECT_EQ(LACodeToActivityDescription(Q(Code)), Q(Description)) << Code;
}

TEST(LAActivities, CodesAreTheTableCodesAndOOTInAnyCase)
{
    // The whole text must be a code: neither the start of one (AC) nor one with a letter added
    // (ACLX) counts.
    const std::pair<const char*, bool> Cases[] = {
        {"AEX", true}, {"aex", true}, {"dpl", true}, {"OOT", true}, {"oot", true}, {"HOT", true},
        {"XYZ", false}, {"AC", false}, {"ACLX", false}, {"", false}, {"Attendance upon client", false},
    };
    for (const auto& [Text, Code] : Cases)
        EXPECT_EQ(IsLAActivityCode(Q(Text)), Code) << Text;
}

TEST(LAActivities, EveryCodeReadsBackToItself)
{
    // OOT is left out because its description is empty and can't lead back to it.
    const char* Codes[] = {"ACL", "ASO", "ACO", "AOS", "AWI", "AEX", "ASI", "ACT", "AOT", "DAN", "DST",
                           "DAF", "DIC", "DAP", "DPL", "DAG", "DCN", "DNO", "DFL", "DBL", "RES", "DOT",
                           "RMD", "REX", "RWE", "ROP", "ROT", "HDI", "HIN", "HFN", "HOT"};
    for (const char* Code : Codes) {
        const QString Description = LACodeToActivityDescription(Q(Code));
        EXPECT_FALSE(Description.isEmpty()) << Code;
        // The flag is set for AEX alone. AWI has the same description and would come back as AEX
        // with it. QByteArray makes the comparison one of text and not of pointers.
        EXPECT_EQ(LAActivityDescriptionToCode(Description, QByteArray(Code) == "AEX"), Q(Code));
        EXPECT_TRUE(kr::LAActivityDescriptions().contains(Description)) << Code;
    }
}

TEST(LAActivities, CanonicalSpelling)
{
    // A match in any case returns the list's spelling, and text without a match comes back
    // unchanged.
    EXPECT_EQ(CanonicalLAActivity(Q("attendance upon client")), "Attendance upon client");
    EXPECT_EQ(CanonicalLAActivity(Q("REPORT - COUNSEL'S OPINION")), "Report - Counsel's opinion");
    EXPECT_EQ(CanonicalLAActivity(Q("aex")), "AEX");
    EXPECT_EQ(CanonicalLAActivity(Q("attendance upon clients")), "attendance upon clients");
    EXPECT_EQ(CanonicalLAActivity(Q("")), "");

    const QStringList& List = kr::LAActivityDescriptions();
    // ASSERT stops the test on a wrong size, before entry 47 is read from a list that may be too
    // short.
    ASSERT_EQ(List.size(), 49);
    EXPECT_EQ(List.first(), "Attendance upon client");
    EXPECT_EQ(List.at(47), "Advocacy - In court behind counsel");
    EXPECT_EQ(List.last(), "AEX");
    for (const QString& Entry : List)
        EXPECT_EQ(CanonicalLAActivity(Entry.toLower()), Entry);
}

TEST(LAActivities, CodePrefixes)
{
    // Only a complete code fills the description; a mere prefix such as AC is accepted with an
    // empty one. The empty text is a prefix of every code.
    const std::tuple<const char*, bool, const char*> Cases[] = {
        {"A", true, ""},
        {"ac", true, ""},
        {"AC", true, ""},
        {"ACL", true, "Attendance upon client"},
        {"acl", true, "Attendance upon client"},
        {"", true, ""},
        {"h", true, ""},
        {"hfn", true, "Advocacy - Final Hearing"},
        {"ACX", false, ""},
        {"ACLX", false, ""},
        {"O", false, ""}, // "OOT" is no code of its own
        {"Z", false, ""},
    };
    for (const auto& [Text, IsPrefix, Description] : Cases) {
        // The stale text shows that Out is overwritten on each call, also when the answer is
        // false.
        QString Out = Q("stale");
        EXPECT_EQ(IsLACodePrefix(Q(Text), Out), IsPrefix) << Text;
        EXPECT_EQ(Out, Q(Description)) << Text;
    }
}

TEST(LAActivities, RateClassConflicts)
{
    // Attendance with counsel fits Counsel but not Preparation, and Routine Letter Out fits both
    // LO and Email but not LI. Unlisted or empty text conflicts with the standard classes, while
    // the user classes tried here accept it.
    const std::tuple<const char*, int, bool> Cases[] = {
        {"Travel to court", Preparation, true},
        {"Travel to court", TW, false},
        {"waiting - other", TW, false},
        {"Attendance upon client", Preparation, false},
        {"Other (VHCC only)", Preparation, false},
        {"Preparation - case plan", Preparation, false},
        {"Attendance upon/with Counsel at Conference", Preparation, true},
        {"attendance upon/with counsel at conference", Counsel, false},
        {"Advocacy - In court behind counsel", Counsel, false},
        {"Advocacy - In court behind counsel", Advocacy, true},
        {"Advocacy - Final Hearing", Advocacy, false},
        {"Routine Telephone Call", TC, false},
        {"Routine Letter Out", LO, false},
        {"Routine Letter Out", Email, false},
        {"Routine Letter Out", LI, true},
        {"Routine Letter In", LI, false},
        {"Routine Letter Out", RLO, true}, // every activity conflicts there
        {"Attendance upon client", RLO, true},
        {"", Preparation, true},
        {"", TC, true},
        {"AEX", Preparation, true}, // the code entry is no description
        {"Something else", Preparation, true},
        {"Something else", User2, false},
        {"", User1, false},
        {"Travel to court", User4, false},
        {"Attendance upon client", 13, true}, // a class outside the known ones allows nothing
        {"Attendance upon client", -1, true},
    };
    for (const auto& [Activity, RateClass, Conflicts] : Cases)
        EXPECT_EQ(LAActivityConflictsWithRateClass(Q(Activity), RateClass), Conflicts)
            << Activity << " with class " << RateClass;
}

} // namespace

// List is carried from call to call, so each size shows whether the function appended or cleared
// first.
TEST(LAActivityLists, FillersEmptyOrAppendAsTheySay)
{
    // One kept entry plus 49 descriptions makes 50, and seven attendance types make 57. The groups
    // then replace everything, as do the ten event types after them.
    QStringList List{QStringLiteral("kept")};
    GetLAActivityDescriptions(List);
    ASSERT_EQ(List.size(), 50);
    EXPECT_EQ(List.at(0), "kept");
    EXPECT_EQ(List.at(1), "Attendance upon client");
    EXPECT_EQ(List.last(), "AEX");
    GetHearingAttendanceTypes(List);
    EXPECT_EQ(List.size(), 57);
    EXPECT_EQ(List.last(), "Other Attendance");
    GetLAActivityGroups(List);
    EXPECT_EQ(List, QStringList({"Attendances", "Preparation", "Hearings", "Travelling", "Waiting"}));
    GetProcEventTypes(List);
    ASSERT_EQ(List.size(), 10);
    EXPECT_EQ(List.first(), "Interim/Directions/Review Hearing");
    EXPECT_EQ(List.last(), "Under-Run Payment");
}

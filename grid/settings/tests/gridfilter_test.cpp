// The filter conditions' text forms and the property rules.
#include "grid/settings/gridfilter.h"
#include "grid/settings/gridsettings.h"

#include <gtest/gtest.h>

namespace {

TGridFilter Filter(const char* Column, TFilterOperator Oper, const char* Match, bool Cs, TFilterJoin Join)
{
    TGridFilter F;
    F.SetColumn(QString::fromLatin1(Column));
    F.SetOper(Oper);
    F.SetMatch(QString::fromLatin1(Match));
    F.SetCaseSensitive(Cs);
    F.SetJoinToPrevious(Join);
    return F;
}

} // namespace

TEST(GridFilter, TextFormsFullAndShort)
{
    // Properties must be filled in before the table is built, because the table holds a copy of
    // this filter. The match text "ignored" must not show up: a property filter prints how many
    // properties it has, here 2.
    TGridFilter Props = Filter("PROPERTIES", foContains, "ignored", false, fjNone);
    Props.Properties() = {4, -7};
    struct Case
    {
        TGridFilter F;
        const char* FullForm;
        const char* ShortForm;
    };
    // A contains filter puts its text in brackets, while the comparisons write the operator
    // straight before the value. The join word and the column appear only in the full form, but
    // "(cs)" is kept in both.
    const Case Cases[] = {
        {Filter("Description", foContains, "letter", true, fjNone), "Description [ letter ](cs)", "letter(cs)"},
        {Filter("Description", foContains, "letter", true, fjOR), "OR Description [ letter ](cs)", "letter(cs)"},
        {Filter("Amount", foGE, "100", false, fjAND), "AND Amount >=100", ">=100"},
        {Filter("Amount", foNE, "", false, fjNone), "Amount <>", "<>"},
        {Filter("Date", foLT, "01/02/2024", false, fjNone), "Date <01/02/2024", "<01/02/2024"},
        {Props, "PROPERTIES [ 2 ]", "2"},
        {TGridFilter{}, " [  ]", ""},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.FullForm);
        EXPECT_EQ(C.F.AsString(true), QString::fromLatin1(C.FullForm));
        EXPECT_EQ(C.F.AsString(false), QString::fromLatin1(C.ShortForm));
    }
    EXPECT_TRUE(Props.IsPropertyFilter());
    EXPECT_FALSE(Cases[0].F.IsPropertyFilter());
}

TEST(GridFilter, ToggleCyclesAndTurnsTheOppositeRound)
{
    TGridFilter F;
    F.Properties() = {3, -5};
    // A positive index requires a property and a negative one excludes it. Toggling 5 turns the
    // stored -5 round in place and returns true, as 5 is now set; toggling it again removes it and
    // returns false.
    EXPECT_TRUE(F.ToggleProperty(5));
    EXPECT_EQ(F.Properties(), TPropertyIndexArray({3, 5}));
    EXPECT_FALSE(F.ToggleProperty(5));
    EXPECT_EQ(F.Properties(), TPropertyIndexArray({3}));
    EXPECT_TRUE(F.ToggleProperty(-3));
    EXPECT_EQ(F.Properties(), TPropertyIndexArray({-3}));
    EXPECT_FALSE(F.ToggleProperty(-3));
    EXPECT_EQ(F.PropertyCount(), 0);
    // Index 0 comes and goes like any other.
    EXPECT_TRUE(F.ToggleProperty(0));
    EXPECT_FALSE(F.ToggleProperty(0));
    EXPECT_EQ(F.PropertyCount(), 0);
}

TEST(GridFilter, PropertyMatchRequiresAndExcludes)
{
    TGridFilter F;
    // A filter without properties lets through each row tried, even one with no properties itself.
    EXPECT_TRUE(F.PropertyMatch({}));
    EXPECT_TRUE(F.PropertyMatch({1, 2}));
    F.Properties() = {4, -7};
    // The row needs 4 and must lack 7. The extra 9 does no harm here, but a row with 9 alone fails
    // because 4 is missing.
    EXPECT_TRUE(F.PropertyMatch({4, 9}));
    EXPECT_FALSE(F.PropertyMatch({4, 7}));
    EXPECT_FALSE(F.PropertyMatch({9}));
}

TEST(GridFilter, SettingsCopyKeepTheFiltersWhole)
{
    TGridSettings Source;
    TGridFilter* F = Source.AddFilter();
    F->SetColumn(QStringLiteral("Description"));
    F->SetMatch(QStringLiteral("letter"));
    F->Properties() = {2};
    TGridSettings Copy;
    // The target starts with two filters of its own, so a size of 1 afterwards shows that Assign
    // replaces the list and does not add to it.
    Copy.AddFilter();
    Copy.AddFilter();
    Copy.Assign(Source);
    ASSERT_EQ(Copy.Filters().size(), 1u);
    EXPECT_EQ(Copy.Filters()[0]->AsString(true), "Description [ letter ]");
    EXPECT_EQ(Copy.Filters()[0]->Properties(), TPropertyIndexArray({2}));
    // The copy holds its own filter object, so changing one settings object leaves the other's
    // filters alone.
    EXPECT_NE(Copy.Filters()[0].get(), F);
}

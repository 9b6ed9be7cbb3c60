/*
 * Checks the fixed lists offered for picking, the conversion between a nature of proceedings and
 * its index, and the short names of hearing types, court levels and judges. Index 0, "Not
 * Specified", is where unknown input ends up in both directions.
 */
#include "hub/picklists.h"
#include "core/calc/fas.h"
#include "core/model/natureofproceedings.h"

#include <gtest/gtest.h>

TEST(PickLists, NaturesOfProceedingsBothWays)
{
    const QStringList Natures = kr::GetNAtureOfProceedings();
    ASSERT_EQ(Natures.size(), 12);
    EXPECT_EQ(Natures.first(), QStringLiteral("Not Specified"));
    EXPECT_EQ(Natures.last(), QStringLiteral("Mental Health"));
    // The text is looked up in capitals, so the way back from text to index has to ignore case.
    for (int i = 0; i < Natures.size(); ++i) {
        EXPECT_EQ(kr::NatureOfProceedingsStr(i), Natures[i]);
        EXPECT_EQ(kr::NatureOfProceedingsFromStr(Natures[i].toUpper()), i);
    }
    // A name that is not in the list gives 0, and an index one past the last, 12 for twelve
    // entries, gives the text of entry 0.
    EXPECT_EQ(kr::NatureOfProceedingsFromStr(QStringLiteral("Family")), 0);
    EXPECT_EQ(kr::NatureOfProceedingsStr(12), QStringLiteral("Not Specified"));
}

TEST(PickLists, ListsThatGrowWithWhatIsAsked)
{
    // Without either option there are three types. The part rates entry depends on the second
    // argument alone and comes last whether or not the first is set.
    EXPECT_EQ(kr::GetPartNarrativeTypes(false, false).size(), 3);
    EXPECT_EQ(kr::GetPartNarrativeTypes(true, true).last(), QStringLiteral("With Part Rates"));
    EXPECT_EQ(kr::GetPartNarrativeTypes(false, true).last(), QStringLiteral("With Part Rates"));
    EXPECT_EQ(kr::GetExportPartNames(true), QStringList({QStringLiteral("Not Exported"), QStringLiteral("Exported")}));
    EXPECT_EQ(kr::GetExportPartNames(false).size(), 3);
    EXPECT_EQ(kr::GetCategoryDescriptionTypes(true).size(), 2);
    EXPECT_EQ(kr::GetCOPBillTypes().first(), QString());
    EXPECT_EQ(FASHearingTypeShortStr(3), QStringLiteral("FDR"));
    EXPECT_EQ(FASCourtLevelShortStr(3), QString());
    EXPECT_EQ(FASJudgeShortStr(fclCountyCourt), QStringLiteral("D/CJ"));
}

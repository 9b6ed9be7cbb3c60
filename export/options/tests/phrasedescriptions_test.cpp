// Help texts, friendly names and field descriptions of export phrases.

#include "export/options/phrasedescriptions.h"

#include <gtest/gtest.h>

namespace {

using D = TExportPhraseDescriptions;

// An id with no text of its own, a negative one included, yields "Phrase Description" and the
// number, so a caller still has something to show.
TEST(PhraseDescriptions, DescriptionsFallBackToTheirId)
{
    EXPECT_EQ(D::GetPhraseDescription(8024), QStringLiteral("Phrase Description 8024"));
    EXPECT_EQ(D::GetPhraseDescription(-1), QStringLiteral("Phrase Description -1"));
    EXPECT_EQ(D::GetPhraseDescription(1), QStringLiteral("The text used when an item has been marked as estimated."));
    EXPECT_EQ(D::GetPhraseDescription(2096), QString::fromUtf8("Solicitor\u2019s VAT no."));
    EXPECT_EQ(D::GetPhraseDescription(9028),
              QStringLiteral("The certificate text (which is defined in the bill settings window)."));
}

TEST(PhraseDescriptions, FriendlyNamesBothWays)
{
    struct Case
    {
        int ID;
        const char* Name;
    };
    // 9000 and 6001 have no friendly name and come back as the number itself. 3004 shares its name
    // with 3000, which is why the reverse lookup below can't return it.
    const Case Cases[] = {
        {3, "Claim_VAT"},   {2803, "Bill_Column_Format"}, {9000, "9000"}, {6001, "6001"},
        {3004, "CP_Unidentified_Counsel"}, {16, "Court Fees"}, {5003, "Report_Disbursement_Other"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(D::GetPhraseFriendlyName(C.ID), QString::fromUtf8(C.Name)) << C.ID;

    // Two ids share this name: the first in table order wins.
    EXPECT_EQ(D::GetIDFromPhraseFriendlyName(QStringLiteral("cp_unidentified_counsel")), 3000);
    // The lookup ignores case, so the name in capitals still finds 2815; an unknown name gives -1.
    EXPECT_EQ(D::GetIDFromPhraseFriendlyName(QStringLiteral("BILL_HEADER")), 2815);
    EXPECT_EQ(D::GetIDFromPhraseFriendlyName(QStringLiteral("No such name")), -1);
}

TEST(PhraseDescriptions, PropertyNamesStopAtThePhraseIds)
{
    EXPECT_EQ(D::GetPropertyPhraseFriendlyName(51), QStringLiteral("Excluded"));
    EXPECT_EQ(D::GetPropertyPhraseFriendlyName(72), QStringLiteral("Budget Phase Type"));
    // 99 has no name and falls back to its number, while 100 and 2803 give an empty string,
    // although 2803 does have a friendly name.
    EXPECT_EQ(D::GetPropertyPhraseFriendlyName(99), QStringLiteral("99"));
    EXPECT_EQ(D::GetPropertyPhraseFriendlyName(100), QString());
    EXPECT_EQ(D::GetPropertyPhraseFriendlyName(2803), QString());
}

} // namespace

/*
 * Checks how a lead phrase and a field value are joined, above all that a word ending the one and
 * starting the other appears once.
 */
#include "core/framework/textjoin.h"

#include <gtest/gtest.h>

namespace {

TEST(TextJoin, PhraseAndFieldAreJoinedOnce)
{
    struct Case
    {
        const char16_t* Lead;
        const char16_t* Field;
        const char16_t* Joined;
    };
    // The shared word is matched without regard to case and the lead's spelling is kept. It stays
    // doubled when it is the whole field, a number, or part of a control word such as \par.
    const Case Cases[] = {
        {u"Solicitors for the", u"the Claimant", u"Solicitors for the Claimant"},
        {u"Solicitors for THE ", u"  the Claimants", u"Solicitors for THE Claimants"},
        {u"  Costs of", u"Jones  ", u"Costs of Jones"},
        {u"Costs of", u"", u"Costs of"},
        {u"", u" the Claimant ", u"the Claimant"},
        {u"Costs of", u"ofsted", u"Costs of ofsted"},
        {u"Costs of the", u"the", u"Costs of the the"},
        {u"\\par", u"par one", u"\\par par one"},
        {u"Item 2", u"2 letters", u"Item 2 2 letters"},
        {u"12/03/2021", u"2021 review", u"12/03/2021 2021 review"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(kr::JoinPhraseText(C.Lead, C.Field), QString::fromUtf16(C.Joined))
            << QString::fromUtf16(C.Lead).toStdString() << " + " << QString::fromUtf16(C.Field).toStdString();
    // The third argument replaces the space between the parts.
    EXPECT_EQ(kr::JoinPhraseText(u"for the", u"the Claimant", u"\n"), QStringLiteral("for the\nClaimant"));
}

} // namespace

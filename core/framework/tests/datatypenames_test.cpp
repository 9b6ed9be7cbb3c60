/*
 * Checks the display names of the data types in both editions, that each name reads back to its
 * type, and which types count as attendances. The names depend on the edition set on the global
 * Karvell object, so a scope object switches it and sets the ordinary one again. The reading back
 * runs over the whole range of types, while the other tests pick out special cases.
 */
#include "core/framework/datatypenames.h"
#include "core/framework/karvell.h"

#include <gtest/gtest.h>

namespace {

struct TEditionScope
{
    explicit TEditionScope(bool Budgeting) { Karvell->SetBudgetEdition(Budgeting); }
    ~TEditionScope() { Karvell->SetBudgetEdition(false); }
};

} // namespace

TEST(DataTypeNames, NamesAndTheirPlurals)
{
    const struct
    {
        TkrDataType Type;
        const char* Singular;
        // Plurals are not made by adding an s: "letters out" changes in the middle, and
        // "preparation" and "counsel" stay as they are.
        const char* Plural;
    } Cases[] = {
        {dtFeeEarners, "fee earner", "fee earners"},
        {dtCategories, "category", "categories"},
        {dtProcSteps, "procedural step", "procedural steps"},
        {dtPartyWorkLongLOs, "party work long letter out", "party work long letters out"},
        {dtPartyWorkStandardRLOs, "party work standard COP routine letter", "party work standard COP routine letters"},
        {dtPartyWorkPrep, "party work preparation", "party work preparation"},
        {dtDocuments, "document", "documents"},
        {dtCounsel, "counsel", "counsel"},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(kr::DataTypeStr(Case.Type, false), QString::fromLatin1(Case.Singular));
        EXPECT_EQ(kr::DataTypeStr(Case.Type, true), QString::fromLatin1(Case.Plural));
    }
    EXPECT_EQ(kr::DataTypeStrEx(dtCategories, true), QStringLiteral("categories"));

    // From here the same types have other names: a document becomes an attendance.
    TEditionScope Budgeting(true);
    EXPECT_EQ(kr::DataTypeStr(dtDocuments, false), QStringLiteral("attendance"));
    EXPECT_EQ(kr::DataTypeStr(dtMiscDisbs, true), QStringLiteral("disbursements"));
    EXPECT_EQ(kr::DataTypeStrEx(dtCategories, false), QStringLiteral("Grade"));
    EXPECT_EQ(kr::DataTypeStrEx(dtCategories, true), QStringLiteral("Grades"));
}

TEST(DataTypeNames, EveryNameReadsBackToItsTypeInBothEditions)
{
    for (bool Budgeting : {false, true}) {
        // Made anew for each pass, so the ordinary edition is back before the next one and before
        // the check after the loop.
        TEditionScope Edition(Budgeting);
        for (int i = 0; i < DataTypeCount; ++i) {
            // Counts on the types being numbered from 0 without gaps; a type added inside that
            // range is tested without a change here.
            const auto Type = static_cast<TkrDataType>(i);
            for (bool Plural : {false, true}) {
                const QString Name = kr::DataTypeStr(Type, Plural);
                // A type without a name is passed over, as an empty text could not lead back to
                // it. For the rest, case must not matter, and two types sharing a name in one
                // edition would fail here.
                if (!Name.isEmpty())
                    EXPECT_EQ(kr::DataTypeFromStr(Name.toUpper()), Type) << Name.toStdString();
            }
        }
    }
    // An unknown name gives dtFiles and not an error, so a caller cannot tell it from that type by
    // the result.
    EXPECT_EQ(kr::DataTypeFromStr(QStringLiteral("no such thing")), dtFiles);
}

TEST(DataTypeNames, Families)
{
    EXPECT_TRUE(kr::IsAttendanceType(dtBillPartyStandardLIs));
    EXPECT_TRUE(kr::IsAttendanceType(dtPendingAtts));
    // Not all party work or letters belong to the family: these routine and long letter types stay
    // outside it.
    EXPECT_FALSE(kr::IsAttendanceType(dtPartyWorkROutines));
    EXPECT_FALSE(kr::IsAttendanceType(dtPartyWorkLongRLOs));
    EXPECT_FALSE(kr::IsAttendanceType(dtProcStepDisbs));
}

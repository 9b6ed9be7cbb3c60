// What the legal-aid windows decide without a window: the sections each
// filter of the case plan window lists, the fee entry a scheme takes from
// the presets, and the events window's value shared by its steps.

#include "legalaid/windows/caseplanwindowrules.h"

#include "core/calc/feetables.h"
#include "reference/presets/presetsbase.h"

#include <gtest/gtest.h>

namespace {

// Turns a filter's sections into their captions, keeping the order, so a failed comparison prints
// readable names. The filter goes through unchecked, which lets the tests below pass -1 and 9 as
// well.
QStringList Captions(int Filter)
{
    QStringList Result;
    for (TCasePlanSec S : kr::CasePlanSections(Filter))
        Result << kr::CasePlanSectionCaption(S);
    return Result;
}

} // namespace

// List equality compares place by place, so moving a section fails this test just as dropping one
// does.
TEST(CasePlanWindowRules, EachFilterListsItsSectionsInOrder)
{
    // Filter 2 lists neither "Events" nor "Experts", while filter 4 has both and leaves out the
    // Liability to Quantum group.
    EXPECT_EQ(Captions(2),
              QStringList({"General Options", "Objectives", "Case Analysis", "Liability", "Causation", "Limitation",
                           "Quantum", "Favourable Facts", "Unfavourable Facts", "Funding Code Assessment",
                           "Case Theory", "Cost Sharing Agreement", "Case Management Information",
                           "Distant Counsel Justification"}));
    EXPECT_EQ(Captions(4), QStringList({"General Options", "Events", "Objectives", "Legal Issues",
                                        "Favourable Facts", "Unfavourable Facts", "Funding Code Assessment",
                                        "Case Theory", "Case Management Information", "Experts",
                                        "Distant Counsel Justification"}));
    // "Show All" lists every section; no filter or an unknown one counts
    // as "Show All".
    EXPECT_EQ(Captions(0).size(), cpsPageCount);
    // Comparing with filter 0 rather than a written list keeps these two checks right when a
    // section is added.
    EXPECT_EQ(Captions(-1), Captions(0));
    EXPECT_EQ(Captions(9), Captions(0));
    // One section is looked up from both sides: filter 5 must list it and filter 3 must not,
    // without fixing the rest of either list.
    EXPECT_TRUE(Captions(5).contains(QStringLiteral("Rates Applied")));
    EXPECT_FALSE(Captions(3).contains(QStringLiteral("Rates Applied")));
}

// The entries are compared by address, so the rule must hand back a pointer into the presets' own
// tables. A pointer to a copy with equal fees would fail.
TEST(CasePlanWindowRules, TheSchemeTakesItsEntryOfThePresetsTables)
{
    // No fee is set in these presets, so the amounts could not tell one entry from another; the
    // addresses can.
    TkrPresetsBase Presets;
    auto& Single = Presets.SingleCounselEventFees();
    auto& Multi = Presets.MultiCounselEventFees();
    auto& Advocate = Presets.SolicitorAdvocateEventFees();
    auto& AdvocateFAS = Presets.SolicitorAdvocateFASEventFees();
    // For a single counsel the contract date, hearing length and court together pick one of eight
    // entries. The two-advocate rows differ only by contract date: a leader with a junior takes
    // LJO before February 2012 and LJN after it, whatever the length and court. Those two must
    // still be answered, as the last row shows.
    const struct
    {
        TEventsCasePlanType Scheme;
        TEventsContractDateType Contract;
        TEventsHearingLengthType Length;
        TEventsFinalCourtType Court;
        const TEventAdvocateFee* Entry;
    } Cases[] = {
        {ecpSingleCounsel, ecdPreFeb2012, ehlUpTo10Days, efcCounty, &Single.CSO()},
        {ecpSingleCounsel, ecdPreFeb2012, ehlUpTo10Days, efcHigh, &Single.HSO()},
        {ecpSingleCounsel, ecdPreFeb2012, ehlOver10Days, efcCounty, &Single.CLO()},
        {ecpSingleCounsel, ecdPreFeb2012, ehlOver10Days, efcHigh, &Single.HLO()},
        {ecpSingleCounsel, ecdPostFeb2012, ehlUpTo10Days, efcCounty, &Single.CSN()},
        {ecpSingleCounsel, ecdPostFeb2012, ehlUpTo10Days, efcHigh, &Single.HSN()},
        {ecpSingleCounsel, ecdPostFeb2012, ehlOver10Days, efcCounty, &Single.CLN()},
        {ecpSingleCounsel, ecdPostFeb2012, ehlOver10Days, efcHigh, &Single.HLN()},
        {ecpLeaderJunior, ecdPreFeb2012, ehlOver10Days, efcHigh, &Multi.LJO()},
        {ecpLeaderJunior, ecdPostFeb2012, ehlUpTo10Days, efcCounty, &Multi.LJN()},
        {ecpTwoJunior, ecdPreFeb2012, ehlUpTo10Days, efcCounty, &Multi.J2O()},
        {ecpTwoJunior, ecdPostFeb2012, ehlUpTo10Days, efcCounty, &Multi.J2N()},
        {ecpLeaderSolicitor, ecdPreFeb2012, ehlUpTo10Days, efcCounty, &Multi.LSO()},
        {ecpLeaderSolicitor, ecdPostFeb2012, ehlUpTo10Days, efcHigh, &Multi.LSN()},
        {ecpSeniorJunior, ecdPreFeb2012, ehlUpTo10Days, efcCounty, &Multi.JJO()},
        {ecpSeniorJunior, ecdPostFeb2012, ehlOver10Days, efcCounty, &Multi.JJN()},
        // A solicitor advocate is paid the new fees whatever the date.
        {ecpSolicitorAdvocate, ecdPreFeb2012, ehlUpTo10Days, efcCounty, &Advocate.CSN()},
        {ecpSolicitorAdvocate, ecdPostFeb2012, ehlOver10Days, efcHigh, &Advocate.HLN()},
        {ecpSolicitorAdvocateFAS, ecdPreFeb2012, ehlUpTo10Days, efcHigh, &AdvocateFAS.HSN()},
        {ecpSolicitorAdvocateFAS, ecdPostFeb2012, ehlOver10Days, efcCounty, &AdvocateFAS.CLN()},
        // Any answer still open: no entry.
        {ecpUnknown, ecdPostFeb2012, ehlOver10Days, efcHigh, nullptr},
        {ecpSingleCounsel, ecdUnknown, ehlOver10Days, efcHigh, nullptr},
        {ecpSingleCounsel, ecdPostFeb2012, ehlUnknown, efcHigh, nullptr},
        {ecpLeaderJunior, ecdPostFeb2012, ehlOver10Days, efcUnknown, nullptr},
    };
    // The answers are printed as numbers on a failure, which identifies the row. The check does
    // not stop the loop, so one run reports each wrong row.
    for (const auto& C : Cases)
        EXPECT_EQ(kr::CasePlanSchemeFee(Presets, C.Scheme, C.Contract, C.Length, C.Court), C.Entry)
            << int(C.Scheme) << "/" << int(C.Contract) << "/" << int(C.Length) << "/" << int(C.Court);
    // Two schemes have a caption of their own here, and a single counsel gets the "Leading
    // Counsel" wording.
    EXPECT_EQ(kr::CasePlanLeaderCaption(ecpTwoJunior), QStringLiteral("Junior Counsel 2"));
    EXPECT_EQ(kr::CasePlanLeaderCaption(ecpSeniorJunior), QStringLiteral("Senior Counsel"));
    EXPECT_EQ(kr::CasePlanLeaderCaption(ecpSingleCounsel), QStringLiteral("Leading Counsel"));
}

// The helpers work as a running merge: the caller starts with the first step's value and passes in
// the next ones one by one, and the variable is changed in place.
TEST(CasePlanWindowRules, StepsShareAValueOnlyWhenEveryOneHoldsIt)
{
    QString Name = QStringLiteral("Ann");
    // An equal text leaves the shared value as it was.
    kr::CommonText(Name, QStringLiteral("Ann"));
    EXPECT_EQ(Name, QStringLiteral("Ann"));
    // "Bob" differs from "Ann", so the name is emptied. The later "Ann" differs from the empty
    // text in turn and must not bring the name back.
    kr::CommonText(Name, QStringLiteral("Bob"));
    kr::CommonText(Name, QStringLiteral("Ann"));
    EXPECT_EQ(Name, QString());
    int Rate = 1;
    kr::CommonIndex(Rate, 1);
    EXPECT_EQ(Rate, 1);
    // For an index the mark of disagreement is -1, because 0 is itself a valid choice: 1 merged
    // with 0 gives -1.
    kr::CommonIndex(Rate, 0);
    EXPECT_EQ(Rate, -1);
    // The state is 0 while the steps so far say no, 1 while they say yes and 2 once they differ.
    // From 2 there is no way back, whatever the next step says.
    const struct
    {
        int First;
        bool Next;
        int Shared;
    } Travel[] = {{0, false, 0}, {0, true, 2}, {1, true, 1}, {1, false, 2}, {2, false, 2}, {2, true, 2}};
    for (const auto& T : Travel) {
        // The merge overwrites its argument, so it works on a copy and the row stays intact for
        // the failure message.
        int State = T.First;
        kr::CommonTravel(State, T.Next);
        EXPECT_EQ(State, T.Shared) << T.First << T.Next;
    }
}

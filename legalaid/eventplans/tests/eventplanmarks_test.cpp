// The flags each events case plan sets on the case plan it exports, for
// every kind of events plan: one row a form, as the forms' marking table
// has them, each form made by its class name as the template factory makes
// it.

#include "legalaid/eventplans/tests/eventplancase.h"

#include "legalaid/eventplans/eventplanframe.h"

#include <gtest/gtest.h>

namespace {

using kr::eventplan::TMark;

// The marks of the table (Off and FAS for the forms that clear or ask): left as the base leaves it, set, cleared, set
// only for a solicitor-advocate plan under the advocacy scheme.
constexpr TMark Keep = TMark::Leave, On = TMark::Set, Off = TMark::Clear, FAS = TMark::FASType;

struct EventPlanMarks : kr::test::EventPlanCase
{
};

TEST_F(EventPlanMarks, EachFormMarksThePlanByItsRowForEveryKindOfPlan)
{
    struct Row
    {
        const char* Class;
        // events, leading counsel, FAS, detailed FAS, single advocate, CCFS, combined bolt-ons
        TMark Marks[7];
    } Rows[] = {
        {"TCasePlanEventsSCUv31Template", {On, On, Keep, Keep, Keep, Keep, Keep}},
        {"TCasePlanEventsTwoCounselv2Template", {On, On, Keep, Keep, Keep, Keep, Keep}},
        {"TCasePlanEventsCCFSJuniorCounselJune2019Template", {On, Keep, FAS, FAS, Keep, On, On}},
        {"TCasePlanEventsCCFSLeadingCounselJune2019Template", {On, On, FAS, FAS, Keep, On, On}},
        {"TCasePlanEventsSingleAdvocatev1Template", {On, Off, FAS, FAS, On, On, Keep}},
    };
    const TEventsCasePlanType Types[] = {ecpUnknown,         ecpSingleCounsel,     ecpLeaderJunior,
                                         ecpTwoJunior,       ecpLeaderSolicitor,   ecpSeniorJunior,
                                         ecpSolicitorAdvocate, ecpSolicitorAdvocateFAS};
    kr::RegisterEventPlanClasses();
    for (const Row& R : Rows) {
        TExportingTemplateArgs Args;
        Args.TemplateName = QStringLiteral("Plan");
        Args.Group = QStringLiteral("Legal Aid Case Plans");
        Args.Location = Dir.path();
        auto T = kr::CreateTemplate(QString::fromLatin1(R.Class), Args);
        ASSERT_NE(T, nullptr) << R.Class;
        for (TEventsCasePlanType Type : Types) {
            Plan->SetEventsCasePlanType(Type);
            SetEveryFlag();
            T->SetTemplateVariables(Plan);
            const bool Flags[7] = {Plan->IsEventsTemplate(),  Plan->IsLeadingCounselEventsTemplate(),
                                   Plan->WantFAS(),           Plan->WantDetailedFAS(),
                                   Plan->IsSingleAdvocateEventsTemplate(), Plan->IsCCFSEventsTemplate(),
                                   Plan->WantCombinedBoltOns()};
            for (int f = 0; f < 7; ++f) {
                const TMark M = R.Marks[f];
                const bool Want = M == TMark::Set || (M == TMark::FASType && Type == ecpSolicitorAdvocateFAS)
                                  || (M == TMark::Leave && f == 6);
                EXPECT_EQ(Flags[f], Want) << R.Class << " type " << int(Type) << " flag " << f;
            }
        }
    }
}

} // namespace

// People found by position and name, the pick lists of fee earners, counsel
// and categories, the has-work questions of the bill and its parts, and a
// rate class shown "when work" that exports when a part sharing the rates
// has such work.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/framework/classinfo.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/costs.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "core/work/summaryassessment.h"
#include "core/work/workassignment.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// Pending attendances belong to the item editors; a plain attendance under
// their class name stands in for them here.
class AssignmentsPending : public TAttendance
{
public:
    using TAttendance::TAttendance;
    static const TkrClassInfo& StaticClass()
    {
        return kr::ClassInfoFor<AssignmentsPending, TAttendance>("TPendingAttendance");
    }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
};

QString Q(const char* Text) { return QString::fromLatin1(Text); }

// Categories: Partner (inter partes), Assistant (legal aid). Fee earners:
// Ann (Partner, schedule category Assistant) works in part 1's party work,
// Bob (Assistant) in part 2's documents, Cat (Partner) has no work.
// Counsel: Miss Grey (legal aid, leader) has a fee in a step of part 1;
// Mr Brown has an advocacy attendance in part 2's documents.
class Assignments : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        if (!kr::FindClass(QStringLiteral("TPendingAttendance")))
            kr::RegisterClass(AssignmentsPending::StaticClass());
        for (const char* Name : {"Partner", "Assistant"})
            static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(Q(Name));
        Bill.CategoryAt(1)->SetCLS(true);
        for (int i = 0; i < 2; ++i)
            Parts[i] = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        AddFE("Ann", 0)->SetSchCategoryIndex(1);
        AddFE("Bob", 1);
        AddFE("Cat", 0);
        auto* Grey = AddCounsel("Miss Grey");
        Grey->SetCLS(true);
        Grey->SetLeader(true);
        AddCounsel("Mr Brown");

        Parts[0]->PartyWork()->Add(nullptr, -1);
        AnnWork = AddAtt(Parts[0]->PartyWorkAt(0)->Attendances(), 0);
        AnnWork->SetRateClass(rcTC);
        Step = static_cast<TProceduralStep*>(Parts[0]->ProceduralSteps()->Add(nullptr, -1));
        auto* Fee = static_cast<TDisbursement*>(Step->Disbursements()->Add(nullptr, -1));
        Fee->SetCounselAssignmentIndex(0);
        BobWork = AddAtt(Parts[1]->Documents(), 1);
        auto* Brown = AddAtt(Parts[1]->Documents(), -1);
        Brown->SetCounselAssignmentIndex(1);
        Brown->SetRateClass(rcAdvocacy);
    }
    TFeeEarner* AddFE(const char* Name, int Category)
    {
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(Q(Name));
        FE->SetCategoryIndex(Category);
        return FE;
    }
    TCounsel* AddCounsel(const char* Name)
    {
        auto* C = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
        C->SetDescription(Q(Name));
        return C;
    }
    static TAttendance* AddAtt(TkrDataList* List, int WA)
    {
        auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
        A->SetWorkAssignmentIndex(WA);
        A->SetTime(30);
        return A;
    }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TBill Bill;
    TPart* Parts[2] = {};
    TProceduralStep* Step = nullptr;
    TAttendance* AnnWork = nullptr;
    TAttendance* BobWork = nullptr;
};

TEST_F(Assignments, PeopleByPositionAndNameNeverRaise)
{
    EXPECT_EQ(Bill.FeeEarner(1)->Description(), Q("Bob"));
    EXPECT_EQ(Bill.FeeEarner(3), nullptr);
    EXPECT_EQ(Bill.FeeEarner(-1), nullptr);
    EXPECT_EQ(Bill.FeeEarner(Q("cAT")), Bill.FeeEarner(2));
    EXPECT_EQ(Bill.FeeEarner(Q("Dan")), nullptr);
    EXPECT_EQ(Bill.GetCounsel(Q("mr brown")), Bill.Counsel()->ItemAt(1));
    EXPECT_EQ(Bill.CounselName(1), Q("Mr Brown"));
    EXPECT_EQ(Bill.CounselName(2), Q("Unidentified Counsel"));
    EXPECT_EQ(Bill.FeeEarnerName(2), Q("Cat"));
    EXPECT_EQ(Bill.FeeEarnerName(7), QString());
    EXPECT_EQ(Bill.FindFEIndex(Q("BOB")), 1);
    EXPECT_EQ(Bill.FindCounselIndex(Q("Nobody")), -1);

    // Moving a fee earner changes only the linked index of its assignment.
    Bill.FeeEarners()->MoveItem(2, 0, false);
    EXPECT_EQ(Bill.FindWAIndex(0), 2);
    EXPECT_EQ(Bill.FindWAIndex(Q("Cat")), 2);
    EXPECT_EQ(Bill.FindWAIndex(-1), -1);
    EXPECT_EQ(Bill.FindCAIndex(1), 1);
    EXPECT_EQ(Bill.CounselIndexFromCA(0), 0);
    EXPECT_EQ(Bill.CounselIndexFromCA(5), -1);

    EXPECT_TRUE(Bill.WorkIsAssigned(1));
    EXPECT_TRUE(Bill.WorkIsCLS(1));
    EXPECT_FALSE(Bill.WorkIsCLS(0));
    EXPECT_FALSE(Bill.WorkIsAssigned(9));
    EXPECT_TRUE(Bill.CounselIsCLS(0));
    EXPECT_FALSE(Bill.CounselIsCLS(1));
    EXPECT_FALSE(Bill.CounselIsCLS(-1));
    EXPECT_EQ(Bill.CheckWorkAssignments(), 0);
    static_cast<TWorkAssignment*>(Bill.WorkAssignments()->ItemAt(1))->SetFeeEarnerIndex(0);
    EXPECT_EQ(Bill.CheckWorkAssignments(), 2);
    EXPECT_EQ(Bill.CheckCounselAssignments(), 0);
}

TEST_F(Assignments, PickListsInOrderAndFiltered)
{
    QStringList List{Q("old")};
    Bill.GetFeeEarnerNames(List, -1, false);
    EXPECT_EQ(List, QStringList({"Unassigned", "Ann", "Bob", "Cat"}));
    Bill.GetFeeEarnerNames(List, 1, true);
    EXPECT_EQ(List, QStringList({"Bob"}));
    Bill.GetFeeEarnerNames(List, 0, false);
    EXPECT_EQ(List, QStringList({"Unassigned", "Ann"}));
    Bill.GetFeeEarnerNames(List, 5, false);
    EXPECT_EQ(List, QStringList({"Unassigned"}));
    EXPECT_EQ(Bill.FeeEarnerCountForPart(0), 1);
    EXPECT_EQ(Bill.FeeEarnerCountForPart(5), 0);

    Bill.GetCounselNames(List, false);
    EXPECT_EQ(List, QStringList({"Unassigned", "Miss Grey", "Mr Brown"}));
    Bill.GetCounselNames(List, true);
    EXPECT_EQ(List, QStringList({"Miss Grey", "Mr Brown"}));

    struct Case
    {
        TBillType Type;
        QStringList Names;
    };
    const Case Cases[] = {
        {btAll, {"Partner", "Assistant"}}, {btIP, {"Partner"}},   {btCOP, {"Partner"}},
        {btCrim, {"Partner"}},             {btCLS, {"Assistant"}}, {btPTA, {}},
    };
    for (const Case& C : Cases) {
        QStringList Names{Q("kept")};
        Bill.GetCategoryNames(Names, C.Type);
        EXPECT_EQ(Names, QStringList{Q("kept")} + C.Names) << int(C.Type);
    }
}

TEST_F(Assignments, CategoryWorkByNameScheduleAndRateClass)
{
    EXPECT_TRUE(Parts[0]->CategoryHasWork(Q("Partner"), false, false));
    EXPECT_FALSE(Parts[0]->CategoryHasWork(Q("Partner"), false, true));
    EXPECT_TRUE(Parts[0]->CategoryHasWork(Q("Assistant"), false, true));
    EXPECT_FALSE(Parts[0]->CategoryHasWork(Q("partner"), false, false));
    EXPECT_TRUE(Parts[0]->CategoryHasWorkRC(Q("Partner"), rcTC, false, false));
    EXPECT_FALSE(Parts[0]->CategoryHasWorkRC(Q("Partner"), rcPreparation, false, false));
    EXPECT_TRUE(Bill.CategoryHasWork(Q("Assistant")));
    AnnWork->SetExcluded(true);
    EXPECT_FALSE(Bill.CategoryHasWork(Q("Partner")));
    EXPECT_TRUE(Parts[0]->CategoryHasWork(Q("Partner"), false, false));
    // Own rate entries of categories with work.
    EXPECT_EQ(Parts[1]->ActualRatesCount(false), 1);
}

TEST_F(Assignments, CounselWorkOfARateClassAndOutsideTheClasses)
{
    // Counsel's fees count as preparation.
    EXPECT_TRUE(Bill.CounselHasWorkRC(Q("Miss Grey"), rcPreparation, true));
    EXPECT_FALSE(Bill.CounselHasWorkRC(Q("Miss Grey"), rcAdvocacy, true));
    EXPECT_TRUE(Bill.CounselHasWorkRC(Q("Mr Brown"), rcAdvocacy, true));
    EXPECT_FALSE(Bill.CounselHasWorkRC(Q("Mr Brown"), rcTC, true));
    EXPECT_TRUE(Bill.HasLeadingCounsel());
    EXPECT_TRUE(Bill.HasCLSCategories());
    EXPECT_TRUE(Bill.HasIPCategories());
    EXPECT_TRUE(Bill.HasLACounselFees(false));
    // With its costs summarily assessed the step's fee no longer counts by
    // rate class; the assessed amounts count outside the classes.
    TSummaryAssessmentDetails* SA = Step->SummaryAssessmentDetails();
    SA->SetEnabled(true);
    EXPECT_FALSE(Bill.CounselHasWorkRC(Q("Miss Grey"), rcPreparation, true));
    EXPECT_FALSE(Bill.CounselHasNonRCWork(Q("miss grey")));
    SA->SetCounsel(Currency::FromPounds(100));
    SA->SetCounselAssignmentIndex(0);
    EXPECT_TRUE(Bill.CounselHasNonRCWork(Q("miss grey")));
    EXPECT_FALSE(Bill.CategoryHasNonRCWork(Q("Assistant")));
    SA->SetProfit(Currency::FromPounds(50));
    SA->SetWorkAssignmentIndex(1);
    EXPECT_TRUE(Bill.CategoryHasNonRCWork(Q("assistant")));
    EXPECT_FALSE(Bill.CategoryHasNonRCWork(Q("Partner")));
}

TEST_F(Assignments, CounselsWorkLeadsWhenItsCounselLeads)
{
    auto* Work = AddAtt(Parts[1]->Documents(), -1);
    EXPECT_FALSE(Work->IsLeadingCounsel());
    Work->SetCounselAssignmentIndex(0);
    EXPECT_TRUE(Work->IsLeadingCounsel());
    Work->SetCounselAssignmentIndex(1);
    EXPECT_FALSE(Work->IsLeadingCounsel());
}

TEST_F(Assignments, SwitchingAStepsClaimMakesTheFeeEarnersAskAgain)
{
    auto* Ann = static_cast<TFeeEarner*>(Bill.FeeEarners()->ItemAt(0));
    auto* Own = AddAtt(Step->Attendances(), 2);
    auto* Cat = static_cast<TFeeEarner*>(Bill.FeeEarners()->ItemAt(2));
    EXPECT_TRUE(Bill.FeeEarnerHasWork(Cat, true));
    // With its costs summarily assessed the step's work is not exported.
    Step->SummaryAssessmentDetails()->SetEnabled(true);
    EXPECT_FALSE(Bill.FeeEarnerHasWork(Cat, true));
    Step->SummaryAssessmentDetails()->SetEnabled(false);
    EXPECT_TRUE(Bill.FeeEarnerHasWork(Cat, true));
    EXPECT_TRUE(Bill.FeeEarnerHasWork(Ann, true));
    (void)Own;
}

TEST_F(Assignments, PendingWorkOfFeeEarnersAndCounsel)
{
    auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->ItemAt(2));
    auto* Grey = static_cast<TCounsel*>(Bill.Counsel()->ItemAt(0));
    EXPECT_FALSE(Bill.FeeEarnerHasPendingWork(FE));
    EXPECT_FALSE(Bill.CounselHasPendingWork(Grey));
    auto* Pending = static_cast<TAttendance*>(Bill.PendingAtts()->Add(nullptr, -1));
    ASSERT_NE(Pending, nullptr);
    Pending->SetWorkAssignmentIndex(2);
    EXPECT_TRUE(Bill.FeeEarnerHasPendingWork(FE));
    // A counsel's fee embedded in a pending attendance.
    auto* Fee = static_cast<TDisbursement*>(Pending->Disbursements()->Add(nullptr, -1));
    Fee->SetCounselAssignmentIndex(0);
    EXPECT_TRUE(Bill.CounselHasPendingWork(Grey));
    EXPECT_FALSE(Bill.FeeEarnerHasPendingWork(nullptr));
}

TEST_F(Assignments, ARateShownWhenWorkExportsWhenAPartUsingTheRatesHasSuchWork)
{
    TCategory* Assistant = Bill.CategoryAt(1);
    Assistant->SetRateClassDisplay(rcTC, rcdWork);
    auto* Rates = static_cast<TRates*>(Parts[0]->Rates()->ItemAt(1));
    // Bob's telephone call is in part 2, which uses its own rates.
    BobWork->SetRateClass(rcTC);
    EXPECT_FALSE(Rates->RateClassIsExporting(rcTC, Parts[0], false));
    Parts[1]->SetUseRatesFromPart(0);
    EXPECT_TRUE(Parts[0]->CategoryHasWorkInUsingParts(Q("Assistant"), true, false));
    EXPECT_TRUE(Rates->RateClassIsExporting(rcTC, Parts[0], false));
    // Only exported work counts.
    BobWork->SetExcluded(true);
    EXPECT_FALSE(Rates->RateClassIsExporting(rcTC, Parts[0], false));
    BobWork->SetExcluded(false);
    Parts[1]->SetUseRatesFromPart(-1);
    EXPECT_FALSE(Parts[0]->CategoryHasWorkInUsingPartsRC(Q("Assistant"), rcTC, true, false));
}

// The rates' classes read in one pass over the work answer as each class
// asked on its own, and every category's classes read at once as each
// category's alone (work without a fee earner and of an assignment that is
// not there among them), whichever parts share the rates and whatever is
// left out, including step work whose costs are summarily assessed.
TEST_F(Assignments, RateClassesReadInOnePassAnswerAsEachClassAlone)
{
    TCategory* Assistant = Bill.CategoryAt(1);
    for (TRateClass RC : {rcPreparation, rcTC, rcLO, rcAdvocacy, rcEmail})
        Assistant->SetRateClassDisplay(RC, rcdWork);
    auto* Rates = static_cast<TRates*>(Parts[0]->Rates()->ItemAt(1));
    BobWork->SetRateClass(rcTC);
    AddAtt(Step->Attendances(), 1)->SetRateClass(rcLO);
    AddAtt(Parts[0]->Documents(), 1)->SetRateClass(rcEmail);
    AddAtt(Parts[1]->Documents(), 70)->SetRateClass(rcLO);
    AddAtt(Parts[0]->Documents(), 0)->SetRateClass(rcAdvocacy);
    auto Agree = [&](const char* State) {
        SCOPED_TRACE(State);
        for (bool Sch : {false, true}) {
            TRateClassWork Work;
            for (int RC = rcPreparation; RC <= rcEmail; ++RC)
                EXPECT_EQ(Rates->RateClassIsExporting(TRateClass(RC), Parts[0], Sch, Work),
                          Rates->RateClassIsExporting(TRateClass(RC), Parts[0], Sch))
                    << "class " << RC << (Sch ? " by schedule category" : "");
            for (bool Exporting : {true, false}) {
                const TCategoryRateClasses All = Parts[0]->CategoriesWorkRateClassesInUsingParts(Exporting, Sch);
                for (const char* Name : {"Partner", "Assistant", "", "Nobody"})
                    EXPECT_EQ(All.Of(Q(Name)), Parts[0]->CategoryWorkRateClassesInUsingParts(Q(Name), Exporting, Sch))
                        << "category \"" << Name << '"' << (Sch ? " by schedule category" : "")
                        << (Exporting ? " exported" : "");
            }
        }
    };
    Agree("own rates");
    Parts[1]->SetUseRatesFromPart(0);
    Agree("rates shared with part 2");
    BobWork->SetExcluded(true);
    Agree("part 2's work left out");
    Step->SummaryAssessmentDetails()->SetEnabled(true);
    Agree("step summarily assessed");
}

} // namespace

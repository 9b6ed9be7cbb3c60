// A list walk answers for each item exactly as the item's own operations do,
// whatever leaves the item out: its own flag, its fee earner, category or
// counsel, an excluded owner, the step's summary assessment, the party; and
// the list's questions that go through it (category counts, funding of the
// embedded disbursements) count as the items' own answers would.

#include "core/calc/totals/calctotals.h"
#include "core/calc/totals/tests/totalsfixture.h"
#include "core/model/party.h"
#include "core/work/attendancewalk.h"
#include "core/work/partywork.h"
#include "core/work/summaryassessment.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace kr::test;

// The category names the lists are asked about: the fixture's two, one
// that differs only in case, one that no category has, and none.
const QStringList& AskedCategories()
{
    static const QStringList Names{QStringLiteral("Partner"), QStringLiteral("Legal Aid"),
                                   QStringLiteral("partner"), QStringLiteral("Nobody"), QString()};
    return Names;
}

// The list's category counts, its "any work of the category" answers and
// its funding question about embedded disbursements, against the items'
// own answers counted one by one.
void ExpectListQuestionsAgree(const TAttendanceList& List)
{
    for (const QString& Name : AskedCategories())
        for (const bool Sch : {false, true})
            for (const bool ExportOnly : {false, true})
                for (const int RC : {-1, int(rcPreparation), int(rcTC)}) {
                    SCOPED_TRACE(QStringLiteral("%1 sch %2 export %3 rc %4")
                                     .arg(Name)
                                     .arg(Sch)
                                     .arg(ExportOnly)
                                     .arg(RC)
                                     .toStdString());
                    int Expected = 0;
                    for (int i = 0; i < List.Count(); ++i) {
                        const TAttendance& A = *List.Attendance(i);
                        if ((Sch ? A.SchCategoryName() : A.CategoryName()) == Name
                            && (RC == -1 || A.RateClass() == RC) && (!ExportOnly || A.Exporting()))
                            ++Expected;
                    }
                    EXPECT_EQ(RC == -1 ? List.CategoryCount(Name, ExportOnly, Sch)
                                       : List.CategoryRCCount(Name, RC, ExportOnly, Sch),
                              Expected);
                    EXPECT_EQ(List.HasCategoryWork(Name, RC, ExportOnly, Sch), Expected > 0);
                    // To the rate-class count -1 is a rate class (no item's),
                    // not "any".
                    if (RC == -1)
                        EXPECT_EQ(List.CategoryRCCount(Name, -1, ExportOnly, Sch), 0);
                }
    for (const bool CLS : {false, true})
        for (const bool Exporting : {false, true}) {
            bool Expected = false;
            for (int i = 0; i < List.Count(); ++i) {
                const TAttendance& A = *List.Attendance(i);
                Expected = Expected
                           || ((!Exporting || A.Exporting())
                               && (CLS ? A.HasCLSDisbursements(Exporting) : A.HasIPDisbursements(Exporting)));
            }
            EXPECT_EQ(List.HasCLSorIPDisbursements(CLS, Exporting), Expected) << CLS << Exporting;
        }
}

// Every item of the list, through a fresh walk, against the item itself.
void ExpectWalkAgrees(TAttendanceList& List)
{
    kr::TAttendanceWalk Walk(&List);
    EXPECT_EQ(Walk.Bill(), List.Count() > 0 ? List.Attendance(0)->OwningBill() : Walk.Bill());
    for (int i = 0; i < List.Count(); ++i) {
        const TAttendance& A = *List.Attendance(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(Walk.Excluded(A), A.Excluded());
        EXPECT_EQ(Walk.IsCounsel(A), A.IsCounsel());
        EXPECT_EQ(Walk.IsCLS(A), A.IsCLS());
        EXPECT_EQ(Walk.CalculatedAmount(A), A.CalculatedAmount());
        EXPECT_EQ(Walk.Category(A.WorkAssignmentIndex()), A.OwningBill()->CategoryFromWA(A.WorkAssignmentIndex(), false));
        EXPECT_EQ(Walk.Exporting(A), A.Exporting());
        for (const QString& Name : AskedCategories()) {
            EXPECT_EQ(Walk.InCategory(A, Name, false), A.CategoryName() == Name) << Name.toStdString();
            EXPECT_EQ(Walk.InCategory(A, Name, true), A.SchCategoryName() == Name) << Name.toStdString();
        }
    }
    ExpectListQuestionsAgree(List);
}

// Work of every kind in one list: each fee earner, each counsel, a lump
// sum, an assignment that does not exist and an item excluded itself.
void AddMixedWork(TAttendanceList& List)
{
    TotalsBill::AddWork(List, WAIP, 60);
    TotalsBill::AddWork(List, WACLS, 45);
    TotalsBill::AddWork(List, WAIP, 30, 50, "12.50");
    TotalsBill::AddWork(List, CALeader, 90, 100, nullptr, true);
    TotalsBill::AddWork(List, CAJunior, 20, 100, nullptr, true);
    TotalsBill::AddWork(List, 7, 30);
    TotalsBill::AddWork(List, 5, 30, 100, nullptr, true);
    TotalsBill::AddWork(List, WAIP, 15).SetExcluded(true);
    // Not recoverable: exported only as legal-aid work.
    TotalsBill::AddWork(List, WAIP, 10, -1);
    TotalsBill::AddWork(List, WACLS, 10, -1);
    // A telephone call, and a blank item, which is never exported.
    TotalsBill::AddWork(List, WAIP, 6).SetRateClass(rcTC);
    TotalsBill::AddWork(List, WACLS, 0);
}

struct WalkCase
{
    const char* Name;
    std::function<void(TotalsBill&, TProceduralStep&)> Change;
};

class AttendanceWalkCases : public ::testing::TestWithParam<WalkCase>
{
};

TEST_P(AttendanceWalkCases, AnswersAsTheItemsDo)
{
    TotalsBill F;
    TProceduralStep& Step = F.AddStep(stHearingWithoutCounsel);
    AddMixedWork(*Step.Attendances());
    GetParam().Change(F, Step);
    ExpectWalkAgrees(*Step.Attendances());
}

TKRWork* FeeEarner(TotalsBill& F, int Index) { return static_cast<TKRWork*>(F.Bill.FeeEarners()->ItemAt(Index)); }
TKRWork* Category(TotalsBill& F, int Index) { return static_cast<TKRWork*>(F.Bill.Categories()->ItemAt(Index)); }
TKRWork* Counsel(TotalsBill& F, int Index) { return static_cast<TKRWork*>(F.Bill.Counsel()->ItemAt(Index)); }

INSTANTIATE_TEST_SUITE_P(
    Totals, AttendanceWalkCases,
    ::testing::Values(
        WalkCase{"AsBuilt", [](TotalsBill&, TProceduralStep&) {}},
        WalkCase{"FeeEarnerExcluded", [](TotalsBill& F, TProceduralStep&) { FeeEarner(F, 0)->SetExcluded(true); }},
        WalkCase{"CategoryExcluded", [](TotalsBill& F, TProceduralStep&) { Category(F, 1)->SetExcluded(true); }},
        WalkCase{"FeeEarnerWithoutCategory",
                 [](TotalsBill& F, TProceduralStep&) {
                     static_cast<TFeeEarner*>(F.Bill.FeeEarners()->ItemAt(1))->SetCategoryIndex(-1);
                 }},
        WalkCase{"CounselExcluded", [](TotalsBill& F, TProceduralStep&) { Counsel(F, 0)->SetExcluded(true); }},
        WalkCase{"CounselNotExported",
                 [](TotalsBill& F, TProceduralStep&) { Counsel(F, 1)->SetDescription(QStringLiteral("Unassigned")); }},
        WalkCase{"ScheduleCategoryOfTheOther",
                 [](TotalsBill& F, TProceduralStep&) {
                     static_cast<TFeeEarner*>(F.Bill.FeeEarners()->ItemAt(0))->SetSchCategoryIndex(1);
                 }},
        WalkCase{"EmbeddedDisbursements",
                 [](TotalsBill&, TProceduralStep& Step) {
                     TAttendanceList& List = *Step.Attendances();
                     TotalsBill::AddDisb(*List.Attendance(0)->Disbursements(), "10", "2", 100, true);
                     TotalsBill::AddDisb(*List.Attendance(1)->Disbursements(), "10", "2").SetExcluded(true);
                     // An empty list made by asking answers as no list.
                     List.Attendance(2)->Disbursements();
                 }},
        WalkCase{"EmbeddedDisbursementsOfAnExcludedItem",
                 [](TotalsBill&, TProceduralStep& Step) {
                     TAttendanceList& List = *Step.Attendances();
                     TotalsBill::AddDisb(*List.Attendance(7)->Disbursements(), "10", "2");
                 }},
        WalkCase{"StepExcluded", [](TotalsBill&, TProceduralStep& Step) { Step.SetExcluded(true); }},
        WalkCase{"PartExcluded", [](TotalsBill& F, TProceduralStep&) { F.Part->SetExcluded(true); }},
        WalkCase{"SummaryAssessment",
                 [](TotalsBill&, TProceduralStep& Step) { Step.SummaryAssessmentDetails()->SetEnabled(true); }},
        WalkCase{"SchemeClaim",
                 [](TotalsBill& F, TProceduralStep& Step) {
                     F.Part->StoreNatureOfProceedings(2);
                     Step.FAS()->SetFASEnabled(true);
                 }},
        WalkCase{"RateChangedBehindTheAmounts",
                 [](TotalsBill& F, TProceduralStep&) { F.SetRate(0, "240"); }}),
    [](const ::testing::TestParamInfo<WalkCase>& Info) { return std::string(Info.param.Name); });

// In party work the party's exclusion leaves the whole list out.
TEST(AttendanceWalk, PartyWorkFollowsItsParty)
{
    TotalsBill F;
    F.Bill.PartyList()->Add(nullptr, -1);
    ASSERT_EQ(F.Part->PartyWork()->Count(), 1);
    auto* PW = static_cast<TPartyWork*>(F.Part->PartyWork()->ItemAt(0));
    AddMixedWork(*PW->Attendances());
    ExpectWalkAgrees(*PW->Attendances());
    ASSERT_NE(PW->Party(), nullptr);
    PW->Party()->SetExcluded(true);
    ASSERT_TRUE(PW->Attendances()->Attendance(0)->Excluded());
    ExpectWalkAgrees(*PW->Attendances());
}

// A list that gathers items of other lists without owning them (as the
// lists of a whole bill do) asks each item about itself: the first item's
// owners say nothing of the others'.
TEST(AttendanceWalk, AGatheringListAsksEachItem)
{
    TotalsBill F;
    TProceduralStep& Kept = F.AddStep();
    TProceduralStep& Left = F.AddStep();
    AddMixedWork(*Kept.Attendances());
    AddMixedWork(*Left.Attendances());
    Left.SetExcluded(true);
    TotalsBill::AddDisb(*Left.Attendances()->Attendance(0)->Disbursements(), "10", "2", 100, true);
    TAttendanceList Gathered(nullptr, dtProcStepAtts, false);
    for (TAttendanceList* From : {Kept.Attendances(), Left.Attendances()})
        for (int i = 0; i < From->Count(); ++i)
            Gathered.Add(From->Attendance(i), -1);
    ASSERT_EQ(Gathered.Count(), Kept.Attendances()->Count() * 2);
    ASSERT_EQ(Gathered.Attendance(0)->Parent(), Kept.Attendances());
    kr::TAttendanceWalk Walk(&Gathered);
    for (int i = 0; i < Gathered.Count(); ++i) {
        const TAttendance& A = *Gathered.Attendance(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(Walk.Exporting(A), A.Exporting());
        for (const QString& Name : AskedCategories())
            EXPECT_EQ(Walk.InCategory(A, Name, false), A.CategoryName() == Name) << Name.toStdString();
    }
    ExpectListQuestionsAgree(Gathered);
}

// Outside a bill nothing is left out but by the item's own flag, and no
// amount is worked out.
TEST(AttendanceWalk, AListOutsideABill)
{
    TScriptedPrompt Prompts;
    TAttendanceList List(nullptr, dtProcStepAtts, true);
    auto* A = static_cast<TAttendance*>(List.Add(nullptr, -1));
    A->SetTime(30);
    kr::TAttendanceWalk Walk(&List);
    EXPECT_EQ(Walk.Bill(), nullptr);
    EXPECT_EQ(Walk.Excluded(*A), A->Excluded());
    EXPECT_FALSE(Walk.IsCounsel(*A));
    EXPECT_FALSE(Walk.IsCLS(*A));
    EXPECT_EQ(Walk.CalculatedAmount(*A), Currency());
    EXPECT_EQ(Walk.Exporting(*A), A->Exporting());
    EXPECT_TRUE(Walk.InCategory(*A, QString(), false));
    EXPECT_FALSE(Walk.InCategory(*A, QStringLiteral("Partner"), true));
    ExpectListQuestionsAgree(List);
}

// A step's disbursements: one left out by its own flag (it comes first, so
// it must not answer for the others), two that count unless the step's
// owners or its summary assessment leave the whole list out.
TEST(AttendanceWalk, DisbursementsFollowTheirOwners)
{
    struct Case
    {
        const char* Name;
        bool StepExcluded;
        bool SummaryAssessment;
        const char* Net;
    };
    const Case Cases[] = {{"Counted", false, false, "30"},
                          {"StepExcluded", true, false, "0"},
                          {"SummaryAssessment", false, true, "0"}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TotalsBill F;
        TProceduralStep& Step = F.AddStep();
        TotalsBill::AddDisb(*Step.Disbursements(), "100", "20").SetExcluded(true);
        TotalsBill::AddDisb(*Step.Disbursements(), "10", "2");
        TotalsBill::AddDisb(*Step.Disbursements(), "20", "4");
        Step.SetExcluded(C.StepExcluded);
        Step.SummaryAssessmentDetails()->SetEnabled(C.SummaryAssessment);
        TCalcRun Run;
        TCalcGroup G;
        ASSERT_TRUE(G.Calculate({&F.Bill}, false, 0, Run));
        EXPECT_EQ(G.Totals().DisbsIPNet, Money(C.Net));
    }
}

// A calculation and the list's look-only questions leave an attendance
// without embedded disbursements without a list: the calculation runs on the
// totals thread, where making one would write to an item the window reads.
TEST(AttendanceWalk, CalculatingMakesNoEmbeddedDisbursementLists)
{
    TotalsBill F;
    TProceduralStep& Step = F.AddStep();
    AddMixedWork(*Step.Attendances());
    TAttendanceList& List = *Step.Attendances();
    const auto AnyList = [&List] {
        for (int i = 0; i < List.Count(); ++i)
            if (List.Attendance(i)->HasDisbursementList())
                return true;
        return false;
    };
    ASSERT_FALSE(AnyList());
    TCalcRun Run;
    TCalcGroup G;
    ASSERT_TRUE(G.Calculate({&F.Bill}, true, 0, Run));
    EXPECT_TRUE(List.TotalDisbs().IsZero() && List.TotalDisbsVat().IsZero());
    EXPECT_EQ(List.TotalDisbsCount(), 0);
    List.HasSamePhases(0);
    List.HasSameTasks(QString());
    List.HasSameActivities(QString());
    List.HasCLSorIPDisbursements(true, true);
    List.HasCLSorIPDisbursements(false, false);
    List.CounselAmount();
    List.NonCounselVat();
    EXPECT_FALSE(AnyList());
}

} // namespace

// The data checks over a party work: which lists each search visits, the
// location text each list hands its items, the order in which the party
// work's own disbursements join the result; the questions that combine the
// lists' answers, the bulk changes that leave lists alone, and sorting an
// attendance list by date.

#include "core/framework/krstream.h"
#include "core/model/krdate.h"
#include "core/model/tests/legacyrateset.h"
#include "core/model/workhub.h"
#include "core/work/tests/partyworkfixture.h"
#include "reference/codetables/phasetaskactivity.h"
#include "tests/support/taggedform.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test gets its own tree with one party work for Claimant. The helpers build items that
// several searches find at once, so one set of items can be run through all of them.
class PartyWorkSearches : public ::testing::Test
{
protected:
    // An item that every attendance search finds: no time, estimated,
    // excluded, no codes, no legal-aid activity.
    TAttendance* Doubtful(TAttendanceList* List)
    {
        TAttendance* A = T.Add(List, 0, 0);
        A->SetEstimated(true);
        A->SetExcluded(true);
        // New party work takes the party's activity.
        A->SetActivityCode(QString());
        return A;
    }
    TDisbursement* AddDisb(TDisbursementList* List, const QString& Description)
    {
        // The item is excluded and gets neither a task nor an amount, so the excluded, the
        // unassigned task and the blank searches all find it.
        auto* D = dynamic_cast<TDisbursement*>(List->Add(nullptr, -1));
        D->SetDescription(Description);
        D->SetExcluded(true);
        return D;
    }

    // The classes are known before the tree is built.
    struct Classes
    {
        // Registration sits in a member's constructor because members are built in the order they
        // are declared. Done in SetUp it would come too late, after T had already added its party
        // and party work.
        Classes() { RegisterWorkClasses(); }
    } Registered;
    TTestKarvell App;
    TPWTestTree T;
};

using AttSearch = std::function<void(const TPartyWork&, QList<TAttendance*>&)>;

// Only the miscellaneous list's text differs between the searches, "misc" or "miscellaneous", so
// it is the one location held per case.
struct AttSearchCase
{
    const char* Name;
    AttSearch Run;
    const char* MiscLocation;
};

} // namespace

TEST_F(PartyWorkSearches, EachAttendanceListGetsItsLocation)
{
    const QString P = QStringLiteral("Part 1");
    // The lambdas give the searches one common shape; the phase search needs an extra argument,
    // passed as null here. They hold P by reference and so must not outlive this test.
    const AttSearchCase Cases[] = {
        {"estimated", [&](const TPartyWork& W, QList<TAttendance*>& R) { W.SearchForEstimatedTime(R, P); },
         "Part 1 - Claimant - misc attendance"},
        {"blank time", [&](const TPartyWork& W, QList<TAttendance*>& R) { W.SearchForBlankTime(R, P); },
         "Part 1 - Claimant - misc attendance"},
        {"excluded", [&](const TPartyWork& W, QList<TAttendance*>& R) { W.SearchForExcludedAtts(R, P); },
         "Part 1 - Claimant - misc attendance"},
        {"conflicting activity",
         [&](const TPartyWork& W, QList<TAttendance*>& R) { W.SearchForConflictingLAActivities(R, P); },
         "Part 1 - Claimant - misc attendance"},
        {"phase", [&](const TPartyWork& W, QList<TAttendance*>& R) { W.SearchForUnassignedPhaseAtts(R, P, nullptr); },
         "Part 1 - Claimant - miscellaneous attendance"},
        {"task", [&](const TPartyWork& W, QList<TAttendance*>& R) { W.SearchForUnassignedTaskAtts(R, P); },
         "Part 1 - Claimant - miscellaneous attendance"},
        {"activity", [&](const TPartyWork& W, QList<TAttendance*>& R) { W.SearchForUnassignedActivityAtts(R, P); },
         "Part 1 - Claimant - miscellaneous attendance"},
    };
    TAttendance* Att = Doubtful(T.Work->Attendances());
    TAttendance* Letter = Doubtful(T.Work->StandardLetters());
    TAttendance* Misc = Doubtful(T.Work->MiscellaneousAttendances());
    // The same three items go through every search, and each search writes their locations again.
    // The texts are therefore checked straight after the run that set them.
    for (const AttSearchCase& C : Cases) {
        QList<TAttendance*> Found;
        C.Run(*T.Work, Found);
        // The result follows the order of the lists: attendances, standard letters, miscellaneous.
        // A wrong result ends the test here, since the locations would then be left from an
        // earlier search.
        ASSERT_EQ(Found, (QList<TAttendance*>{Att, Letter, Misc})) << C.Name;
        EXPECT_EQ(Att->Location(), "Part 1 - Claimant - attendance") << C.Name;
        EXPECT_EQ(Letter->Location(), "Part 1 - Claimant - standard letter") << C.Name;
        EXPECT_EQ(Misc->Location(), C.MiscLocation) << C.Name;
    }

    // Without a party the prefix stays as given.
    T.Work->SetPartyIndex(4);
    QList<TAttendance*> Found;
    T.Work->SearchForBlankTime(Found, P);
    EXPECT_EQ(Att->Location(), "Part 1 - attendance");
}

TEST_F(PartyWorkSearches, TheOwnDisbursementsComeFirstOnlyWhenExcluded)
{
    TAttendance* Att = T.Add(T.Work->Attendances(), 0, 30);
    // Only this attendance gets a date; the letter below stays undated, so the blank search can be
    // checked for both cases.
    Att->SetDate(QStringLiteral("01/02/2024"));
    TDisbursement* Embedded = AddDisb(Att->Disbursements(), QStringLiteral("Embedded"));
    TAttendance* Letter = T.Add(T.Work->StandardLetters(), 0, 2, rcLO);
    TDisbursement* InLetter = AddDisb(Letter->Disbursements(), QStringLiteral("In a letter"));
    TDisbursement* Own = AddDisb(T.Work->Disbursements(), QStringLiteral("Own"));
    const QString P = QStringLiteral("Part 1");

    QList<TDisbursement*> Excluded;
    T.Work->SearchForExcludedDisbs(Excluded, P);
    // The party work's own disbursement was added last yet comes first here. The two searches
    // below find the same three items with it at the end.
    EXPECT_EQ(Excluded, (QList<TDisbursement*>{Own, Embedded, InLetter}));
    EXPECT_EQ(Own->Location(), "Part 1 - Claimant");
    EXPECT_EQ(Embedded->Location(), "Part 1 - Claimant - attendance");
    EXPECT_EQ(InLetter->Location(), "Part 1 - Claimant - standard letter");

    QList<TDisbursement*> Tasks;
    T.Work->SearchForUnassignedTaskDisbs(Tasks, P);
    // None of the three was given a task code, so all are found. Own moves behind the embedded
    // ones.
    EXPECT_EQ(Tasks, (QList<TDisbursement*>{Embedded, InLetter, Own}));
    EXPECT_EQ(InLetter->Location(), "Part 1 - Claimant - Standard letter") << "a capital S";
    EXPECT_EQ(Own->Location(), "Part 1 - Claimant");

    QList<TDisbursement*> Blank;
    T.Work->SearchForBlankDisbs(Blank, P);
    EXPECT_EQ(Blank, (QList<TDisbursement*>{Embedded, InLetter, Own}));
    // The expected text is built from Date() and not from the typed date, so it holds whatever
    // form the date is shown in. Without a date the separating space remains at the end, as the
    // letter shows.
    EXPECT_EQ(Embedded->Location(), "Part 1 - Claimant - attendance " + Att->Date()) << "with the item's date";
    EXPECT_EQ(InLetter->Location(), "Part 1 - Claimant - standard letter ") << "an undated item";
}

TEST_F(PartyWorkSearches, QuestionsAndChangesOverTheLists)
{
    // The item is added directly because AddDisb would also exclude it. It is the only work so
    // far, so the answers below depend on the disbursements alone.
    auto* D = dynamic_cast<TDisbursement*>(T.Work->Disbursements()->Add(nullptr, -1));
    D->SetDescription(QStringLiteral("Court fee"));
    EXPECT_FALSE(T.Work->HasWork(false, QString(), false)) << "disbursements not asked";
    EXPECT_EQ(T.Work->HasWork(false, QString(), true), T.Work->Disbursements()->HasWork(false));
    EXPECT_TRUE(T.Work->HasWork(false, QString(), true));

    T.Add(T.Work->Attendances(), 0, 30);
    // Assignment 2 has no category in the test bill. This attendance therefore counts for the
    // assignment but for neither category name, and no work at all stands under "Legal aid".
    T.Add(T.Work->Preparation(), 2, 30);
    EXPECT_TRUE(T.Work->CategoryHasWork(QStringLiteral("Partner"), false, false));
    EXPECT_FALSE(T.Work->CategoryHasWork(QStringLiteral("Legal aid"), false, false));
    EXPECT_TRUE(T.Work->HasWorkForAssignment(2, false));

    // Deleting an assignment's work renumbers the attendances above it and
    // leaves the disbursements alone.
    T.Work->DeleteByWorkAssignment(0, true);
    EXPECT_EQ(T.Work->Attendances()->Count(), 0);
    ASSERT_EQ(T.Work->Preparation()->Count(), 1);
    EXPECT_EQ(T.Work->Preparation()->Attendance(0)->WorkAssignmentIndex(), 1);
    EXPECT_EQ(T.Work->Disbursements()->Count(), 1);

    // Reassigning counsel reaches the disbursements too.
    TAttendance* Counsel = T.Add(T.Work->Attendances(), -1, 30);
    Counsel->SetCounselAssignmentIndex(1);
    D->SetCounselAssignmentIndex(1);
    // Counsel 1 becomes counsel 0. The preparation item stands on work assignment 1, the same
    // number, so it would turn to 0 if the two kinds of index were mixed up.
    T.Work->ReassignWorkAssignment(1, 0, true, false);
    EXPECT_EQ(Counsel->CounselAssignmentIndex(), 0);
    EXPECT_EQ(D->CounselAssignmentIndex(), 0);
    EXPECT_EQ(T.Work->Preparation()->Attendance(0)->WorkAssignmentIndex(), 1) << "not a fee earner's change";
}

TEST_F(PartyWorkSearches, RepairingTheN260SectionsOfAnOlderParty)
{
    struct Case
    {
        int32_t Old;
        int32_t Section;
        TAttsN260Section ExpectedSection;
        TPartyN260Section ExpectedParty;
    };
    // An older section value of 3 clears the sections; otherwise every item
    // takes the party's section.
    for (const Case C : {Case{3, pnsClient, ansSiteInspection, pnsUnspecified},
                         Case{1, pnsClient, ansDocuments, pnsClient}}) {
        // The older form has no field names, so values must be written in exactly the order and
        // number the loader reads. One left out would shift all that follow, including the two
        // section values at the end.
        kr::ByteStream S;
        const int Version = 186;
        TagLegacyWork(S, Version, QStringLiteral("Claimant"));
        WriteTag(S, 0, 0); // the enhancement object
        TagLegacyListItemHead(S, 0);
        kr::test::TagLegacySetUnits(S, Currency(), Version);
        TagInt(S, 0);  // exclusion
        TagInt(S, 12); // shortcut
        TagInt(S, 0);  // position
        TagText(S, QString());
        TagText(S, QString());
        TagText(S, QString());
        TagInt(S, 0);
        TagText(S, QString());
        TagInt(S, C.Old);
        TagInt(S, C.Section);
        kr::ByteStream Read(S.Data());
        // The stored values are loaded into the tree's existing party, so the party work still
        // finds it by index 0. The second case loads over the first.
        T.Work->Party()->LoadFromStream(Read, Version);
        TAttendance* A = T.Add(T.Work->Attendances(), 0, 30);
        // The item starts with values that differ from the expected ones where a change is due, so
        // an item left untouched would be noticed.
        A->SetN260Section(ansDocuments);
        A->SetN260PartySection(pnsOpponent);
        T.Work->FixN260Sections();
        EXPECT_EQ(A->N260Section(), C.ExpectedSection) << C.Old;
        EXPECT_EQ(A->N260PartySection(), C.ExpectedParty) << C.Old;
        // The tree is shared by both cases; the list is emptied so the next one starts without
        // this item.
        T.Work->Attendances()->Clear();
    }
}

TEST_F(PartyWorkSearches, TimeByTask)
{
    T.Add(T.Work->Attendances(), 0, 30)->SetTaskCode(QStringLiteral("JA10"));
    T.Add(T.Work->StandardTelephoneCalls(), 0, 3, rcTC)->SetTaskCode(QStringLiteral("JB10"));
    // The telephone call is left out and only the attendance's 30 is recorded. With true, below,
    // the call's 3 follows as a second line.
    T.Work->CalcTimeByTask(&T.Bill, false);
    EXPECT_EQ(T.Bill.Budget, (QStringList{"task JA10 30"})) << "routine items only when asked";
    T.Bill.Budget.clear();
    T.Work->CalcTimeByTask(&T.Bill, true);
    EXPECT_EQ(T.Bill.Budget, (QStringList{"task JA10 30", "task JB10 3"}));
    T.Bill.Budget.clear();
    // The part hangs under the bill, yet its times must not reach the bill's record. Budget was
    // cleared just before, so an empty list proves that.
    T.Work->CalcTimeByTask(T.Part.get(), true);
    EXPECT_TRUE(T.Bill.Budget.isEmpty()) << "only a bill keeps task totals";
}

namespace {

// A current bill coding by the mode given, without costs-budget phases.
class SearchesCoding final : public kr::CodingBill
{
public:
    // The test changes this while the hub is installed, so the next text asked for is made with
    // the new mode.
    uint8_t Mode = 2;
    uint8_t PTAMode() const override { return Mode; }
    QList<kr::BudgetPhaseName> BudgetPhases() const override { return {}; }
    QList<kr::BudgetPhaseName> OpponentBudgetPhases() const override { return {}; }
};

class SearchesHub final : public TWorkUIService
{
public:
    // Installing returns the service that was current before, and the destructor puts it back.
    // Such hubs must end in the reverse order of their creation, which local objects do by
    // themselves.
    SearchesHub() { FPrevious = InstallWorkUIService(this); }
    ~SearchesHub() override { InstallWorkUIService(FPrevious); }
    const kr::CodingBill* CodingBill() const override { return &Coding; }
    SearchesCoding Coding;

private:
    TWorkUIService* FPrevious = nullptr;
};

} // namespace

TEST_F(PartyWorkSearches, RoutinePhaseAndTaskTexts)
{
    SearchesHub Hub;
    T.Work->SetRoutinePhase(95);
    // The expected text comes from PhaseStr with the same coding bill, so the test does not repeat
    // the phase's wording. No task has been set yet, hence "Unassigned".
    EXPECT_EQ(T.Work->RoutinePhaseStr(), kr::PhaseStr(95, &Hub.Coding));
    EXPECT_EQ(T.Work->RoutineTaskStr(), "Unassigned");
    T.Work->SetRoutineTaskStr(QStringLiteral("JJ10"));
    EXPECT_EQ(T.Work->StoredRoutineTaskCode(), "JJ10");

    // A costs budget has no phase for the trial: it reads "N/A" with the
    // phase's own name.
    Hub.Coding.Mode = 0;
    // The task code is emptied, while phase 95 from the start of the test stays set.
    T.Work->SetRoutineTaskCode(QString());
    const QString Text = T.Work->RoutinePhaseStr();
    // The start, the end and the absence of the unknown-phase text together show that a real name
    // stands in the brackets, without fixing its wording.
    EXPECT_TRUE(Text.startsWith("N/A (")) << Text.toStdString();
    EXPECT_TRUE(Text.endsWith(")"));
    EXPECT_FALSE(Text.contains(QLatin1String(kr::UnknownPhaseText))) << Text.toStdString();
}

TEST_F(PartyWorkSearches, SortingByDateKeepsTheOrderWithinADay)
{
    TAttendanceList* List = T.Work->Attendances();
    TAttendance* Evening = T.Add(List, 0, 10);
    // The whole number is the day and the fraction the time: .75 is 18:00 and .25 is 06:00 on the
    // same day 45000. Evening is added first and must stay first.
    Evening->DateF()->SetDate(45000.75);
    TAttendance* Morning = T.Add(List, 0, 20);
    Morning->DateF()->SetDate(45000.25);
    // It follows Morning in the list, so it sorts as day 45000. The days to sort are then 45000,
    // 45000, 45000 and 44999, and only the last item moves, to the front.
    TAttendance* Undated = T.Add(List, 0, 30);
    TAttendance* DayBefore = T.Add(List, 0, 40);
    DayBefore->DateF()->SetDate(44999);
    List->SortByDate();
    EXPECT_EQ(List->Attendance(0), DayBefore);
    EXPECT_EQ(List->Attendance(1), Evening) << "a later time of day does not move an item";
    EXPECT_EQ(List->Attendance(2), Morning);
    EXPECT_EQ(List->Attendance(3), Undated) << "an undated item takes the date before it";

    // In a standard routine list undated routine items come first.
    TAttendanceList* Calls = T.Work->StandardTelephoneCalls();
    TAttendance* Dated = T.Add(Calls, 0, 2, rcTC);
    Dated->DateF()->SetDate(45000);
    // By the rule for the other list this call would take 45000 from the one before it and stay
    // second. Here it must move ahead.
    TAttendance* Standard = T.Add(Calls, 0, 3, rcTC);
    T.Work->SortAttendancesByDate();
    EXPECT_EQ(Calls->Attendance(0), Standard);
    EXPECT_EQ(Calls->Attendance(1), Dated);
}

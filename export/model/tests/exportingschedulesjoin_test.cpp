// Which line a record joins: the first of its list, in list order, that
// accepts it, however long the list is (a long one is looked up by keys, a
// short one walked), and a line that reads otherwise after taking a record
// is found by what it reads now.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/feeearner.h"
#include "export/options/billexportoptions.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include "schedulesfixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// A line a test can close to records, make join by a rule of its own, or
// rename once it has taken its next record.
class TJoinLine : public TTestExportLine
{
public:
    using TTestExportLine::TTestExportLine;
    bool Closed = false;
    bool OwnRule = false;
    QString RenameTo;

    bool CompareAttendances(TkrDataType DT, TGridObject* A, bool SchRates) override
    {
        return !Closed && TExportingSchItem::CompareAttendances(DT, A, SchRates);
    }
    bool JoinsByBaseRule(TJoinKind) const override { return !OwnRule; }
    void AddAttendanceValues(TkrDataType DT, TGridObject* A, bool StoreFull, bool SchRates) override
    {
        TExportingSchItem::AddAttendanceValues(DT, A, StoreFull, SchRates);
        if (!RenameTo.isEmpty())
            SetCategoryName(std::exchange(RenameTo, QString()));
    }
};

class TJoinSchedules : public TTestSchedules
{
public:
    using TTestSchedules::TTestSchedules;
    // The next line made joins by a rule of its own.
    bool NextOwnRule = false;

protected:
    bool WantsCombine(TPart*, TkrDataType, TGridItem*) override { return true; }
    std::unique_ptr<TExportingSchItem> CreateLine(TGridObject* Parent, int32_t NaturalOrder, TGridList* ParentList,
                                                  TkrDataType DT) override
    {
        auto Line = std::make_unique<TJoinLine>(Parent, NaturalOrder, ParentList, DT);
        Line->OwnRule = std::exchange(NextOwnRule, false);
        return Line;
    }
};

// A bill of two categories at 200.00 an hour; each feed is one step's
// attendances. Fillers lines no record joins come first in the part, so
// that with enough of them the list is long.
class SchedulesJoin : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        for (const char* Name : {"Partner", "Assistant"})
            static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Name));
        for (int f = 0; f < 2; ++f) {
            auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
            FE->SetDescription(QStringLiteral("Earner %1").arg(f));
            FE->SetCategoryIndex(f);
        }
        Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        for (int r = 0; r < Part->Rates()->Count(); ++r)
            static_cast<TRates*>(Part->Rates()->ItemAt(r))->Preparation()->SetAmount(Currency::FromPounds(200));
        S.PartNumbers[Part] = 1;
        S.Options = &Options;
        EP = S.FindPart(Part, dtFiles, false, true);
        ASSERT_NE(EP, nullptr);
        // Lines of other work, and time lines of a category no record has.
        for (int i = 0; i < GetParam(); ++i) {
            auto* Filler = static_cast<TExportingSchItem*>(
                EP->Items()->Append(std::make_unique<TJoinLine>(EP, 0, EP->Items(), dtProcStepAtts)));
            if (i % 2)
                Filler->SetWorkType(ewtDisb);
            else
                Filler->SetCategoryName(QStringLiteral("Clerk"));
        }
    }

    // Feeds one step of attendances, each of the fee earner given, 6 minutes.
    void Feed(std::initializer_list<int> Earners)
    {
        auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
        for (int WA : Earners) {
            auto* A = static_cast<TAttendance*>(Step->Attendances()->Add(nullptr, -1));
            A->SetWorkAssignmentIndex(WA);
            A->SetRateClass(rcPreparation);
            A->SetTime(6);
        }
        S.AddWork(Step->Attendances());
    }

    // The line made after the fillers at Index.
    TJoinLine* Made(int Index) { return static_cast<TJoinLine*>(EP->Items()->GetItem(GetParam() + Index)); }
    int MadeCount() const { return EP->Items()->Count() - GetParam(); }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TBill Bill;
    TPart* Part = nullptr;
    TExportingDocument Document{&Bill};
    TBillExportOptions Options;
    TJoinSchedules S{&Document};
    TExportingPart* EP = nullptr;
};

// Three lines that would each take a partner's attendance, the middle one of
// a class that joins by its own rule: the first open one takes it.
TEST_P(SchedulesJoin, TheFirstLineThatAcceptsTakesTheRecord)
{
    Feed({0});
    Made(0)->Closed = true;
    S.NextOwnRule = true;
    Feed({0});
    Made(1)->Closed = true;
    Feed({0});
    ASSERT_EQ(MadeCount(), 3);
    ASSERT_TRUE(Made(1)->OwnRule);

    struct Case
    {
        std::vector<int> Closed;
        int Taker;
    };
    const Case Cases[] = {
        {{}, 0}, {{0}, 1}, {{0, 1}, 2}, {{1}, 0}, {{0, 2}, 1}, {{1, 2}, 0},
    };
    for (const Case& C : Cases) {
        std::string Name = "closed:";
        for (int i = 0; i < 3; ++i) {
            Made(i)->Closed = std::find(C.Closed.begin(), C.Closed.end(), i) != C.Closed.end();
            if (Made(i)->Closed)
                Name += ' ' + std::to_string(i);
        }
        int Before[3];
        for (int i = 0; i < 3; ++i)
            Before[i] = Made(i)->Time();
        Feed({0});
        EXPECT_EQ(MadeCount(), 3) << Name;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Made(i)->Time() - Before[i], i == C.Taker ? 6 : 0) << Name << ", line " << i;
    }
    // None open: a line of its own.
    for (int i = 0; i < 3; ++i)
        Made(i)->Closed = true;
    Feed({0});
    EXPECT_EQ(MadeCount(), 4);
}

// A line that takes on another category with its first record of a feed is
// joined by that category's next record of the same feed, and no longer by
// its old one's.
TEST_P(SchedulesJoin, ALineRenamedByARecordIsFoundByItsNewName)
{
    Feed({0});
    ASSERT_EQ(MadeCount(), 1);
    Made(0)->RenameTo = QStringLiteral("Assistant");
    Feed({0, 1, 1, 0});
    ASSERT_EQ(MadeCount(), 2);
    EXPECT_EQ(Made(0)->CategoryName(), QStringLiteral("Assistant"));
    EXPECT_EQ(Made(0)->Time(), 24);
    EXPECT_EQ(Made(1)->CategoryName(), QStringLiteral("Partner"));
    EXPECT_EQ(Made(1)->Time(), 6);
}

// No fillers: the list is walked; 40: looked up by keys. Both find the same.
INSTANTIATE_TEST_SUITE_P(ShortAndLong, SchedulesJoin, ::testing::Values(0, 40),
                         [](const ::testing::TestParamInfo<int>& P) { return P.param ? "Long" : "Short"; });

} // namespace

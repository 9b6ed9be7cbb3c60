// Court of Protection activities: the code and description an attendance
// implies by its rate class and the list holding it, the bracketed form of
// the activity cell, and an explicit activity that wins over the implied.

#include "core/model/workhub.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/partywork.h"
#include "reference/codetables/codelookup.h"
#include "reference/codetables/phasetaskactivity.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// Checks which activity code and description an attendance reports when none, an explicit one or
// the catch-all is set. The mode comes from a ModeBill, reached through a ModeHub that installs
// itself as the work UI service for the length of a test. The fixture puts an attendance into a
// new list of a chosen type, since rate class and list type together decide the implied activity.
// The first test goes through the combinations as a table, the second changes code and mode on a
// single attendance.
class ModeBill final : public kr::CodingBill
{
public:
    uint8_t Mode = kr::ptaCOP;
    uint8_t PTAMode() const override { return Mode; }
    QList<kr::BudgetPhaseName> BudgetPhases() const override { return {}; }
    QList<kr::BudgetPhaseName> OpponentBudgetPhases() const override { return {}; }
};

class ModeHub final : public TWorkUIService
{
public:
    // Keeps the service that was installed before, and the destructor puts it back. Hubs must
    // therefore end in the reverse order of their creation, or a stale pointer would be
    // reinstated.
    ModeHub() { FPrevious = InstallWorkUIService(this); }
    ~ModeHub() override { InstallWorkUIService(FPrevious); }
    ModeBill Bill;
    const kr::CodingBill* CodingBill() const override { return &Bill; }

private:
    TWorkUIService* FPrevious = nullptr;
};

class COPActivities : public ::testing::Test
{
protected:
    void SetUp() override { RegisterWorkClasses(); }

    TAttendance* AddTo(TkrDataType ListType, TRateClass RC)
    {
        Lists.push_back(std::make_unique<TAttendanceList>(nullptr, ListType, true));
        // Must come before Add: with no object passed in, the list creates the item itself, and
        // the cast below relies on its being a TAttendance.
        Lists.back()->SetDataType(&TAttendance::StaticClass());
        auto* A = static_cast<TAttendance*>(Lists.back()->Add(nullptr, -1));
        A->SetRateClass(RC);
        return A;
    }

    // The order of the members matters. The lists are destroyed first, while the hub and the
    // application their attendances may turn to still exist.
    TTestKarvell App;
    TScriptedPrompt Prompts;
    ModeHub Hub;
    std::vector<std::unique_ptr<TAttendanceList>> Lists;
};

TEST_F(COPActivities, TheRateClassAndListImplyTheActivity)
{
    struct Case
    {
        TRateClass RC;
        TkrDataType List;
        const char* Description;
        const char* Code;
    };
    // The preparation rows differ only in their list, so there the list decides. For travel, calls
    // and letters the list stays the same and the rate class decides. Counsel need both: C08 in
    // the procedural step list, C01 among documents.
    const Case Cases[] = {
        {rcPreparation, dtProcStepAtts, "Hearing Attendances", "C08"},
        {rcPreparation, dtPartyWorkAtts, "Personal Attendances", "C01"},
        {rcPreparation, dtPartyWorkLongTCs, "Timed Telephone Calls", "C02"},
        {rcPreparation, dtTWAtts, "Billable travel and waiting time", "C07"},
        {rcPreparation, dtCostsAtts, "Bill of costs", "C12"},
        {rcPreparation, dtPendingAtts, "Implied from final location", "C09"},
        {rcPreparation, dtPartyWorkLongLOs, "Timed Letters/Emails Out", "C04"},
        {rcPreparation, dtPartyWorkLongEOs, "Timed Letters/Emails Out", "C04"},
        {rcPreparation, dtDocuments, "Plan, Prepare, Draft, Review", "C09"},
        {rcAdvocacy, dtDocuments, "Hearing Attendances", "C08"},
        {rcCounsel, dtProcStepAtts, "Hearing Attendances", "C08"},
        {rcCounsel, dtDocuments, "Personal Attendances", "C01"},
        {rcTW, dtPartyWorkAtts, "Billable travel and waiting time", "C07"},
        {rcTC, dtPartyWorkAtts, "Telephone Calls", "C03"},
        {rcLO, dtPartyWorkAtts, "Letters/Emails Out", "C05"},
        {rcEmail, dtPartyWorkAtts, "Letters/Emails Out", "C05"},
        {rcRLO, dtPartyWorkAtts, "Enclosure Letters/Emails Out", "C06"},
    };
    for (const Case& C : Cases) {
        TAttendance* A = AddTo(C.List, C.RC);
        EXPECT_TRUE(A->HasImpliedActivity());
        EXPECT_EQ(A->CCode(), QString::fromLatin1(C.Code)) << C.Description;
        EXPECT_EQ(A->ActivityDesc(), QString::fromLatin1(C.Description)) << C.Code;
        // The implied description appears in brackets when the first flag is false. With the flag
        // true, below, the cell shows the stored activity, which is still unassigned.
        EXPECT_EQ(A->DataString(cgcActivity, false, false),
                  QLatin1Char('(') + QString::fromLatin1(C.Description) + QLatin1Char(')'));
        EXPECT_EQ(A->DataString(cgcActivity, true, false), QStringLiteral("Unassigned"));
    }
    // Letters in and the user classes imply nothing.
    TAttendance* LI = AddTo(dtPartyWorkAtts, rcLI);
    QString Code;
    QString Description;
    // A false result means that nothing is implied, and the code then stays empty instead of
    // falling back to a general one.
    EXPECT_FALSE(LI->ImpliedCOPActivity(Code, Description));
    EXPECT_EQ(LI->CCode(), QString());
}

TEST_F(COPActivities, AnExplicitCodeWinsAndTheCatchAllDoesNot)
{
    // A telephone call, which would imply C03 by itself; the C10 expected below can therefore come
    // only from the explicit code.
    TAttendance* A = AddTo(dtPartyWorkAtts, rcTC);
    A->SetActivityCode(QStringLiteral("A507"));
    EXPECT_FALSE(A->HasImpliedActivity());
    EXPECT_EQ(A->CCode(), QStringLiteral("C10"));
    EXPECT_EQ(A->DataString(cgcActivity, false, false), A->ActivityDesc());
    // The catch-all activity is replaced by the implied one.
    A->SetActivityCode(QStringLiteral("A101"));
    EXPECT_TRUE(A->HasImpliedActivity());
    EXPECT_EQ(A->CCode(), QStringLiteral("C03"));
    // The stored catch-all is not overwritten: the true flag still shows its own name, although
    // the code reported is the implied C03.
    EXPECT_EQ(A->DataString(cgcActivity, true, false), QStringLiteral("Other Activity"));
    // Outside Court of Protection mode nothing is implied.
    Hub.Bill.Mode = kr::ptaJCodes;
    // Clearing the code leaves the state that would imply C03 in Court of Protection mode, so the
    // false result below is due to the mode alone.
    A->SetActivityCode(QString());
    EXPECT_FALSE(A->HasImpliedActivity());
    EXPECT_EQ(A->DataString(cgcActivity, false, false), A->ActivityDesc());
}

} // namespace

/*
 * Checks one attendance item at a time: how its time, rate class, links, dates and texts turn into
 * amounts, questions and stored bytes. The fixture builds a small bill and part with known rates,
 * makes items in them and scripts the answers to prompts, so a test can check both the result and
 * whether a question was asked. Modes such as budget, undo and suspended calculation live in the
 * AttsUI and WorkUI hubs rather than in the item, so a test that sets one puts it back before its
 * later checks. The stored-form tests compare written bytes, XML nodes and older tagged streams,
 * and the last tests place items in a step or party of their own.
 */
#include "core/work/attendance.h"
#include "core/work/attendanceui.h"
#include "core/work/dateattendance.h"
#include "core/work/partywork.h"
#include "core/work/tests/attfixture.h"
#include "core/model/tests/legacyrateset.h"
#include "core/work/tests/legacypeople.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/transfertesting.h"

#include "core/calc/fas.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/model/krdate.h"
#include "core/model/workhub.h"
#include "core/work/disbursementlist.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Every test starts from the same bill: one category, one fee earner in it and one set of rates.
// The expected sums in the tests rest on these figures, so a changed rate here moves many of them.
class Attendances : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes before anything else in the set-up, so that the work classes are registered by the
        // time lists and stored forms have to make objects of them.
        RegisterWorkClasses();
        Bill.AddCategory(QStringLiteral("Partner"), false);
        TRates& Rates = Part.AddRates();
        Rates.Preparation()->SetAmount(Currency::FromPounds(180));
        // Calls are charged per item, not per hour. The amount set on the next line is the one
        // that counts: 3 calls come to 36, not 30.
        Rates.TC()->SetUpCalc(rccUnitary, Currency::FromPounds(10));
        Rates.TC()->SetAmount(Currency::FromPounds(12));
        Bill.AddFeeEarner(QStringLiteral("Ann Hill"), 0);
    }

    // An item of the fee earner at position 0 in the part.
    std::unique_ptr<TAttendance> Item(TRateClass RC, int32_t Time, TGridObject* Owner = nullptr)
    {
        // An item without an explicit owner belongs to the part, which gives it a way to the bill
        // and its rates. A step or party passed as owner takes the part's place and can then
        // exclude the item or supply its codes.
        auto A = std::make_unique<TAttendance>(Owner ? Owner : &Part);
        A->SetWorkAssignmentIndex(0);
        // The class is set while the time is still 0, so nothing is converted and no question is
        // asked. Time is then a count in the unit of the class: 3 means three calls for rcTC but
        // three minutes for rcPreparation. The other way round, 45 minutes would be turned into
        // calls on the way.
        A->SetRateClass(RC);
        A->SetTime(Time);
        return A;
    }

    // Members are built in this order and destroyed in reverse. The application and prompts are
    // there before the bill, and the bill outlives the part that points to it.
    TTestKarvell App;
    TScriptedPrompt Prompts;
    AttBill Bill;
    AttPart Part{&Bill};
};

TEST_F(Attendances, AmountsFromTimeAndRate)
{
    struct Case
    {
        const char* Name;
        TRateClass RC;
        int32_t Time;
        Currency LumpSum;
        Currency Amount;
        // What RawAmount() holds, as opposed to what Amount() reports. The two differ for a lump
        // sum, which is reported without being stored as the calculated amount.
        Currency Stored;
    };
    // Time charges are rate x minutes / 60: 180 x 45 / 60 = 135, and one minute gives 3. Unit
    // charges are rate x count: 12 x 3 = 36. With a lump sum of 50 the reported amount is 50 and
    // the stored one drops to 0.
    const Case Cases[] = {
        {"45 minutes at 180 an hour", rcPreparation, 45, Currency(), Currency::FromPounds(135),
         Currency::FromPounds(135)},
        {"3 calls at 12 each", rcTC, 3, Currency(), Currency::FromPounds(36), Currency::FromPounds(36)},
        {"a lump sum replaces the time", rcPreparation, 45, Currency::FromPounds(50), Currency::FromPounds(50),
         Currency()},
        {"a user class has no rate", rcUser2, 45, Currency(), Currency(), Currency()},
        {"one minute at 180 an hour", rcPreparation, 1, Currency(), Currency::FromPounds(3), Currency::FromPounds(3)},
    };
    for (const Case& C : Cases) {
        auto A = Item(C.RC, C.Time);
        // Set after the time, so the item has already stored 135 in the third case. Setting the
        // lump sum has to bring that stored figure back to 0.
        A->SetLumpSum(C.LumpSum);
        EXPECT_EQ(A->Amount(), C.Amount) << C.Name;
        EXPECT_EQ(A->RawAmount(), C.Stored) << C.Name;
    }
}

TEST_F(Attendances, AmountWithoutABillOrWhileSuspended)
{
    // Has no owner and so no bill to take a rate from. Its amount stays 0 instead of failing.
    TAttendance Loose;
    Loose.SetTime(45);
    EXPECT_EQ(Loose.Amount(), Currency());

    auto A = Item(rcPreparation, 45);
    // While this is set a change of time is kept but the amount is not worked out again. The
    // stored 135 for 45 minutes therefore stands, although 60 minutes would give 180, and clearing
    // the flag does not catch up by itself.
    AttsUI->SetDontCalculate(true);
    A->SetTime(60);
    AttsUI->SetDontCalculate(false);
    EXPECT_EQ(A->Time(), 60);
    EXPECT_EQ(A->RawAmount(), Currency::FromPounds(135));
}

TEST_F(Attendances, ExcludedWhenTheFeeEarnerHasNoCategory)
{
    auto A = Item(rcPreparation, 45);
    Bill.FECategory[0] = -1;
    A->Calculate();
    Bill.FECategory[0] = 0;
    A->Calculate();
    // Changed without a further Calculate(), so the 135 stored under category 0 is still there.
    // Exclusion is worked out when asked for: Amount() then gives 0 while RecordedAmount() still
    // tells what was recorded.
    Bill.FECategory[0] = -1;
    EXPECT_TRUE(A->Excluded());
    EXPECT_EQ(A->Amount(), Currency());
    EXPECT_EQ(A->RecordedAmount(), Currency::FromPounds(135));
}

TEST_F(Attendances, TimeEquivalentOfRoutineItems)
{
    auto Calls = Item(rcTC, 3);
    // A unitary rate: the unit's time of 3 items, 18 minutes by default.
    EXPECT_EQ(Calls->TimeEquivalent(), 18);
    // Switching calls to an hourly rate leaves their equivalent at 6 minutes each, so 3 calls
    // remain 18 minutes.
    Part.Rates[0]->TC()->SetUpCalc(rccHourly, Currency());
    EXPECT_EQ(Calls->TimeEquivalent(), 18);
    // A letter in counts for 3 minutes, half of a call or letter out: 4 x 3 = 12. Preparation is
    // held in minutes already and comes back unchanged.
    auto LettersIn = Item(rcLI, 4);
    Part.Rates[0]->LI()->SetUpCalc(rccHourly, Currency());
    EXPECT_EQ(LettersIn->TimeEquivalent(), 12);
    EXPECT_EQ(Item(rcPreparation, 40)->TimeEquivalent(), 40);
}

TEST_F(Attendances, TypedTime)
{
    struct Case
    {
        TRateClass RC;
        const char* Typed;
        int32_t Time;
        const char* Shown;
    };
    // With a colon the text is a duration and is divided by the unit of the class: 12 minutes are
    // 2 letters out at 6 minutes or 4 letters in at 3, and an hour is 10 e-mails. Without a colon,
    // "5" is taken as a count for a routine class. Text that cannot be read gives 0, not an error.
    const Case Cases[] = {
        {rcLO, "0:12", 2, "2"}, {rcLO, "5", 5, "5"},          {rcLI, "0:12", 4, "4"},
        {rcEmail, "1:00", 10, "10"}, {rcPreparation, "1:30", 90, "1:30"}, {rcPreparation, "x", 0, "0:00"},
    };
    for (const Case& C : Cases) {
        auto A = Item(C.RC, 0);
        A->SaveCellData(cgcTime, QString::fromUtf8(C.Typed));
        EXPECT_EQ(A->Time(), C.Time) << C.Typed;
        EXPECT_EQ(A->TimeStr(), QString::fromUtf8(C.Shown)) << C.Typed;
    }
}

TEST_F(Attendances, LongTimeTexts)
{
    struct Case
    {
        TRateClass RC;
        int32_t Time;
        const char* Text;
    };
    // Only a count of 1 takes the singular; 0 is written as a plural.
    const Case Cases[] = {
        {rcTC, 1, "1 telephone call"},  {rcTC, 3, "3 telephone calls"}, {rcLO, 1, "1 letter out"},
        {rcLI, 2, "2 letters in"},      {rcRLO, 1, "1 routine letter out"}, {rcEmail, 0, "0 emails"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(Item(C.RC, C.Time)->LongTimeStr(), QString::fromUtf8(C.Text));
    auto A = Item(rcTC, 3);
    // A lump sum stands in place of the time, so the text is empty although the count of 3 is
    // still set.
    A->SetLumpSum(Currency::FromPounds(5));
    EXPECT_EQ(A->LongTimeStr(), QString());
}

TEST_F(Attendances, RateClassChangeConvertsTheTime)
{
    struct Case
    {
        const char* Name;
        TRateClass From;
        int32_t Time;
        TRateClass To;
        std::optional<TPromptAnswer> Answer; // the question, when one is asked
        int32_t Result;
    };
    // Conversion goes through minutes: 6 for a call, e-mail or letter out, 3 for a letter in.
    // Going from minutes, 42 / 6 = 7 is exact and silent, while 45 / 6 = 7.5 asks first. Yes
    // rounds down to 7; No still changes the class but leaves the number, so 45 minutes become 45
    // calls. Between routine classes the remainder is dropped without asking: 7 letters in are 21
    // minutes, which make 3 calls.
    const Case Cases[] = {
        {"not a multiple, Yes", rcPreparation, 45, rcTC, TPromptAnswer::Yes, 7},
        {"not a multiple, No keeps 45 as a count", rcPreparation, 45, rcTC, TPromptAnswer::No, 45},
        {"a multiple asks nothing", rcPreparation, 42, rcTC, std::nullopt, 7},
        {"letters in to calls", rcLI, 7, rcTC, std::nullopt, 3},
        {"calls to letters in", rcTC, 7, rcLI, std::nullopt, 14},
        {"calls to preparation", rcTC, 7, rcPreparation, std::nullopt, 42},
        {"letters in to preparation", rcLI, 7, rcPreparation, std::nullopt, 21},
        {"calls to e-mails", rcTC, 7, rcEmail, std::nullopt, 7},
        {"preparation to advocacy", rcPreparation, 45, rcAdvocacy, std::nullopt, 45},
    };
    for (const Case& C : Cases) {
        auto A = Item(C.From, C.Time);
        // The prompt keeps a log of every question, so it is emptied for each case; otherwise the
        // count below would include earlier ones.
        Prompts.Questions.clear();
        if (C.Answer)
            Prompts.Script({*C.Answer});
        A->SetRateClass(C.To);
        EXPECT_EQ(A->RateClass(), C.To) << C.Name;
        EXPECT_EQ(A->Time(), C.Result) << C.Name;
        EXPECT_EQ(Prompts.Questions.size(), C.Answer ? 1 : 0) << C.Name;
    }
    // The last case asks nothing, so the log is empty here and value(0) falls back to an empty
    // string.
    EXPECT_EQ(Prompts.Questions.value(0), QString());
}

TEST_F(Attendances, RateClassQuestionText)
{
    auto A = Item(rcPreparation, 45);
    Prompts.Script({TPromptAnswer::Yes});
    A->SetRateClass(rcTC);
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_EQ(Prompts.Questions[0], QStringLiteral("Changing the rate type will result in the value for time being "
                                                   "rounded to a whole number of units. \r\n\r\nDo you want to do "
                                                   "this?"));
    // The change of class also recalculates: 45 minutes became 7 calls, and 7 x 12 = 84 replaces
    // the earlier 135.
    EXPECT_EQ(A->Amount(), Currency::FromPounds(84));
}

TEST_F(Attendances, BudgetModeKeepsPreparation)
{
    auto A = Item(rcPreparation, 45);
    // In budget mode the rate class cannot leave preparation, whether it is set by value or by
    // name. The attempt is ignored before any conversion, so the 45 minutes stay and no question
    // is put.
    AttsUI->SetBudgetMode(true);
    A->SetRateClass(rcTC);
    A->SetRateClassName(QStringLiteral("Letter Out"));
    AttsUI->SetBudgetMode(false);
    EXPECT_EQ(A->RateClass(), rcPreparation);
    EXPECT_EQ(A->Time(), 45);
    EXPECT_TRUE(Prompts.Questions.isEmpty());
}

TEST_F(Attendances, RateClassNames)
{
    struct Case
    {
        TRateClass RC;
        const char* Long;
        const char* Code;
    };
    const Case Cases[] = {
        {rcPreparation, "Preparation", "PREP"},
        {rcAdvocacy, "Advocacy", "ADV"},
        {rcCounsel, "Counsel", "CSL"},
        {rcTW, "Travelling & Waiting", "TW"},
        {rcTC, "Telephone Call", "TC"},
        {rcLO, "Letter Out", "LO"},
        {rcLI, "Letter In", "LI"},
        {rcRLO, "COP Routine Letter", "RLO"},
        {rcUSer1, "User Defined 1", "USER 1"},
        {rcUser4, "User Defined 4", "USER 4"},
        {rcEmail, "Email Out", "EO"},
    };
    for (const Case& C : Cases) {
        auto A = Item(rcPreparation, 0);
        A->SetRateClass(C.RC);
        EXPECT_EQ(A->RateClassName(), QString::fromUtf8(C.Long));
        // The starting class differs from nearly every class in the table, so a name that was not
        // recognised shows up as a wrong class instead of passing by chance.
        EXPECT_EQ(A->RateClassCode(), QString::fromUtf8(C.Code));
        // Both names read back, in any case.
        auto ByLong = Item(rcAdvocacy, 0);
        ByLong->SetRateClassName(QString::fromUtf8(C.Long).toUpper());
        EXPECT_EQ(ByLong->RateClass(), C.RC) << C.Long;
        auto ByShort = Item(rcAdvocacy, 0);
        ByShort->SaveCellData(cgcRatesClass, kr::RateClassShortName(C.RC).toLower());
        EXPECT_EQ(ByShort->RateClass(), C.RC) << C.Long;
    }
    // An empty name and an unknown one behave differently: empty leaves the class alone, unknown
    // falls back to preparation. Starting from advocacy makes the two outcomes distinguishable.
    auto A = Item(rcAdvocacy, 0);
    A->SetRateClassName(QString());
    EXPECT_EQ(A->RateClass(), rcAdvocacy);
    A->SetRateClassName(QStringLiteral("Nothing of the sort"));
    EXPECT_EQ(A->RateClass(), rcPreparation);
}

TEST_F(Attendances, MergeAddsTimes)
{
    struct Case
    {
        const char* Name;
        TRateClass IntoRC;
        int32_t Into;
        bool IntoNegative;
        TRateClass OtherRC;
        int32_t Other;
        bool OtherNegative;
        TRateClass ResultRC;
        int32_t Result;
        bool Negative;
    };
    // Items of one class add their counts, 2 + 3 = 5 calls. Mixed classes are brought to minutes
    // and the result is preparation whichever item takes the other in: 30 + 2 x 6 = 42. Times are
    // added with their sign, so 30 less 45 is -15, held as 15 with the negative flag set.
    const Case Cases[] = {
        {"2 calls into 30 minutes", rcPreparation, 30, false, rcTC, 2, false, rcPreparation, 42, false},
        {"30 minutes into 2 calls", rcTC, 2, false, rcPreparation, 30, false, rcPreparation, 42, false},
        {"calls into calls", rcTC, 2, false, rcTC, 3, false, rcTC, 5, false},
        {"a larger deduction", rcPreparation, 30, false, rcPreparation, 45, true, rcPreparation, 15, true},
    };
    for (const Case& C : Cases) {
        auto Into = Item(C.IntoRC, C.Into);
        Into->SetNegativeTime(C.IntoNegative);
        auto Other = Item(C.OtherRC, C.Other);
        Other->SetNegativeTime(C.OtherNegative);
        // Only the other item has a lump sum, so the merged item must end with exactly 2 in each
        // case, independent of how the times combine.
        Other->SetLumpSum(Currency::FromPounds(2));
        Into->Merge(Other.get());
        EXPECT_EQ(Into->RateClass(), C.ResultRC) << C.Name;
        EXPECT_EQ(Into->Time(), C.Result) << C.Name;
        EXPECT_EQ(Into->NegativeTime(), C.Negative) << C.Name;
        EXPECT_EQ(Into->LumpSum(), Currency::FromPounds(2)) << C.Name;
    }
}

TEST_F(Attendances, MergeTakesTheOtherLinksOnlyWhenItHasNone)
{
    auto Into = Item(rcPreparation, 10);
    // With its own link missing, the item takes over the other's fee earner at position 0. Neither
    // has counsel, so that link stays at -1, and the print-out mark is carried over from the other
    // item.
    Into->SetWorkAssignmentIndex(-1);
    auto Other = Item(rcPreparation, 10);
    Other->SetPrintOut(true);
    Into->Merge(Other.get());
    EXPECT_EQ(Into->WorkAssignmentIndex(), 0);
    EXPECT_EQ(Into->CounselAssignmentIndex(), -1);
    EXPECT_TRUE(Into->PrintOut());
}

TEST_F(Attendances, OverflowingTimesRaiseBeforeAnythingChanges)
{
    const int32_t Max = std::numeric_limits<int32_t>::max();
    // One more minute than this cannot be held in an int32_t. The merge must notice that before it
    // stores anything, since a wrapped sum would be a negative time.
    auto Into = Item(rcPreparation, Max);
    auto Other = Item(rcPreparation, 1);
    EXPECT_THROW(Into->Merge(Other.get()), EkrException);
    EXPECT_EQ(Into->Time(), Max);

    // The count itself fits, but at 6 minutes a letter the conversion to minutes needs about three
    // times the largest int32_t. Class and time have to change together or not at all: a class of
    // preparation with the old count would turn letters into minutes.
    auto Letters = Item(rcLO, Max / 2);
    try {
        Letters->SetRateClass(rcPreparation);
        // Reached only when no exception was thrown. The try block is used instead of EXPECT_THROW
        // because the details of the exception are looked at as well.
        ADD_FAILURE() << "no error";
    } catch (const EkrException& E) {
        EXPECT_FALSE(E.Details().isEmpty());
    }
    EXPECT_EQ(Letters->RateClass(), rcLO);
    EXPECT_EQ(Letters->Time(), Max / 2);
}

TEST_F(Attendances, N260SectionsSetTheRateClass)
{
    auto Email = Item(rcEmail, 2);
    // E-mails already belong under letters, so the section leaves their class alone.
    Email->SetN260Section(ansPartyletters);
    EXPECT_EQ(Email->RateClass(), rcEmail);
    auto Prep = Item(rcPreparation, 12);
    // Choosing a section by name is read in any case and changes the class as SetRateClass() does.
    // The 12 minutes are an exact multiple of 6, so they become 2 letters without a question.
    Prep->SetN260SectionStr(QStringLiteral("letters"));
    EXPECT_EQ(Prep->N260Section(), ansPartyletters);
    EXPECT_EQ(Prep->RateClass(), rcLO);
    EXPECT_EQ(Prep->Time(), 2);
    Prep->SetN260Section(ansPartyTelephones);
    EXPECT_EQ(Prep->RateClass(), rcTC);
    Prep->SaveCellData(cgcPartyN260Section, QStringLiteral("OPPONENTS"));
    EXPECT_EQ(Prep->DataString(cgcPartyN260Section, false, false), QStringLiteral("Opponents"));
    Prep->UpdatePartyN260(int(pnsOpponent), int(pnsClient));
    EXPECT_EQ(Prep->N260PartySection(), pnsClient);
    // A second argument of -1 takes the item out of the party sections: its section moves from
    // telephone calls to site inspection and its party becomes unspecified, even though it held
    // the client and not the others.
    Prep->UpdatePartyN260(int(pnsOthers), -1);
    EXPECT_EQ(Prep->N260Section(), ansSiteInspection);
    EXPECT_EQ(Prep->N260PartySection(), pnsUnspecified);
}

TEST_F(Attendances, CodeTypesAndClaimColumns)
{
    auto A = Item(rcPreparation, 10);
    EXPECT_EQ(A->CodeType(), cctNoCode);
    A->SetDescription(QStringLiteral("Waiting at court"));
    // The class covers travelling as well as waiting, and this description lands in the waiting
    // column. Under preparation the same description has no say and the column is catPrep.
    A->SetRateClass(rcTW);
    EXPECT_EQ(A->Claim1Column(), catWtg);
    A->SetRateClass(rcPreparation);
    EXPECT_EQ(A->Claim1Column(), catPrep);
}

// Names

TEST_F(Attendances, FeeEarnerByName)
{
    Bill.AddFeeEarner(QStringLiteral("Bob Cole"), 0);
    // Counsel 0 needs an entry in both lists, which are indexed by the same position. They must
    // grow together.
    Bill.CounselRates.push_back(std::make_unique<TRatesClass>());
    Bill.CounselExcluded.push_back(false);

    // An item with counsel asks first; No leaves both links.
    auto A = Item(rcPreparation, 10);
    // Set directly, the counsel link leaves the fee-earner link in place, so the item has both.
    // The question belongs to the change by name, not to this setter.
    A->SetCounselAssignmentIndex(0);
    Prompts.Script({TPromptAnswer::No});
    A->SaveCellData(cgcFE, QStringLiteral("bob cole"));
    EXPECT_EQ(A->WorkAssignmentIndex(), 0);
    EXPECT_EQ(A->CounselAssignmentIndex(), 0);
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Prompts.Questions[0].startsWith(QStringLiteral("This attendance is already assigned to a Counsel.")));

    // Yes moves the item to the fee earner and clears counsel.
    Prompts.Script({TPromptAnswer::Yes});
    A->SaveCellData(cgcFE, QStringLiteral("bob cole"));
    EXPECT_EQ(A->WorkAssignmentIndex(), 1);
    EXPECT_EQ(A->CounselAssignmentIndex(), -1);
    // The name of the counsel that was dropped is kept on the item, so that the change can be
    // undone after the link itself has gone.
    EXPECT_EQ(A->UndoFECounsel(), QStringLiteral("Counsel 0"));

    // An unknown name declined: no fee earner.
    Prompts.Questions.clear();
    // Declining does not restore the previous fee earner: the link was 1 and ends at -1.
    Prompts.Script({TPromptAnswer::No});
    A->SaveCellData(cgcFE, QStringLiteral("Cara Dunn"));
    EXPECT_EQ(Prompts.Questions.value(0), QStringLiteral("Do you want to create the fee earner \"Cara Dunn\"?"));
    EXPECT_EQ(A->WorkAssignmentIndex(), -1);

    // Accepted: created and linked. During undo or redo nothing is asked.
    Prompts.Script({TPromptAnswer::Yes});
    A->SaveCellData(cgcFE, QStringLiteral("Cara Dunn"));
    EXPECT_EQ(A->FeeEarnerName(), QStringLiteral("Cara Dunn"));
    Prompts.Questions.clear();
    // Undo and redo replay earlier choices, so an unknown name is created straight away. A
    // question here would have no scripted answer and would show in the log.
    WorkUI->SetUndoRedoInProgress(true);
    A->SaveCellData(cgcFE, QStringLiteral("Dan Eyre"));
    WorkUI->SetUndoRedoInProgress(false);
    EXPECT_TRUE(Prompts.Questions.isEmpty());
    EXPECT_EQ(A->FeeEarnerName(), QStringLiteral("Dan Eyre"));

    // "Unassigned" asks nothing and creates nothing.
    A->SaveCellData(cgcFE, QStringLiteral("Unassigned"));
    EXPECT_TRUE(Prompts.Questions.isEmpty());
    EXPECT_EQ(A->WorkAssignmentIndex(), -1);
}

TEST_F(Attendances, SeveralItemsAreAskedOnce)
{
    Bill.AddFeeEarner(QStringLiteral("Bob Cole"), 0);
    Bill.CounselRates.push_back(std::make_unique<TRatesClass>());
    Bill.CounselExcluded.push_back(false);
    auto A = Item(rcPreparation, 10);
    auto B = Item(rcPreparation, 10);
    A->SetCounselAssignmentIndex(0);
    B->SetCounselAssignmentIndex(0);
    // In this mode the answer given for the first item is reused for the next ones. One scripted
    // answer therefore serves both items, and the wording changes to the plural. The flag goes
    // back to normal afterwards so that a later edit asks afresh.
    AttsUI->SetFECounselMultiFlag(mewMulti);
    Prompts.Script({TPromptAnswer::Yes});
    A->SetFeeEarnerName(QStringLiteral("Bob Cole"));
    B->SetFeeEarnerName(QStringLiteral("Bob Cole"));
    AttsUI->SetFECounselMultiFlag(mewNormal);
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Prompts.Questions[0].startsWith(QStringLiteral("These attendances are already")));
    EXPECT_EQ(B->WorkAssignmentIndex(), 1);
}

// Dates

TEST_F(Attendances, DatesFollowTheItemBefore)
{
    // The items belong to this list and find their neighbours through it; the date queries below
    // depend on their order in it, not on the order of the dates.
    TkrDataList List(&Part, dtPartAtts, true);
    auto* First = static_cast<TAttendance*>(List.NewItem(List.Count()));
    auto* Second = static_cast<TAttendance*>(List.NewItem(List.Count()));
    auto* Third = static_cast<TAttendance*>(List.NewItem(List.Count()));
    First->SetDate(QStringLiteral("12/3/2019"));
    First->SetWorkIndex(3);
    Second->SetWorkIndex(1);
    // Taking the same date as the item before also takes over its work index, so 1 becomes 3.
    Second->SetDate(QStringLiteral("12/3/2019"));
    EXPECT_EQ(Second->WorkIndex(), 3);
    // The third item has no date yet. It can still look back to the second, while the second,
    // looking forward, finds no dated item and gets a null pointer.
    EXPECT_EQ(Third->PreviousItemDate(), Second->Date());
    EXPECT_EQ(First->PreviousItemDate(), QString());
    EXPECT_EQ(Second->NextDate(), nullptr);
    EXPECT_EQ(Third->PreviousDate(), Second->DateF());
    // Earlier than the dates before it, this puts the third item out of order, and the first one,
    // two places up, with it. Equal dates are in order, as the second item shows once the third is
    // moved to 2020.
    Third->SetDate(QStringLiteral("1/1/2019"));
    EXPECT_FALSE(Third->DateIsChronological(0));
    EXPECT_FALSE(First->DateIsChronological(0));
    Third->SetDate(QStringLiteral("1/1/2020"));
    EXPECT_TRUE(Second->DateIsChronological(0));
}

// Attendances

TEST_F(Attendances, BlankAndExported)
{
    auto A = Item(rcPreparation, 0);
    // A fee earner and a rate class do not count as content; with no time, date or text the item
    // is blank. In a part a date alone is enough to change that, unlike in a step.
    EXPECT_TRUE(A->IsBlank());
    EXPECT_FALSE(A->Exporting());
    A->SetDate(QStringLiteral("12/3/2019"));
    EXPECT_FALSE(A->IsBlank());
}

TEST_F(Attendances, CaseManagementTextsMergeAsSentences)
{
    struct Case
    {
        const char* Into;
        const char* Other;
        const char* Result;
    };
    // Texts are joined as sentences, with one full stop and two spaces between them. A stop
    // already present is not doubled, a text that differs only in case is not repeated, and an
    // empty one adds no separator.
    const Case Cases[] = {
        {"Partner", "Associate", "Partner.  Associate"},
        {"Partner", "partner", "Partner"},
        {"", "Associate", "Associate"},
        {"Partner.", "Associate", "Partner.  Associate"},
    };
    for (const Case& C : Cases) {
        auto Into = Item(rcPreparation, 0);
        auto Other = Item(rcPreparation, 0);
        Into->SetCMSCategory(QString::fromUtf8(C.Into));
        Other->SetCMSCategory(QString::fromUtf8(C.Other));
        Into->Merge(Other.get());
        EXPECT_EQ(Into->CMSCategory(), QString::fromUtf8(C.Result)) << C.Into << " " << C.Other;
    }
}

TEST_F(Attendances, LocationIsCut)
{
    TAttendance A;
    // The limit is 100 characters with the dots included: 97 are kept and "..." makes up the rest.
    A.SetLocation(QString(150, QLatin1Char('x')));
    EXPECT_EQ(A.Location(), QString(97, QLatin1Char('x')) + QStringLiteral("..."));
}

TEST_F(Attendances, ExportLines)
{
    auto Letters = Item(rcLO, 3);
    Letters->SetDate(QStringLiteral("12/3/2019"));
    // Routine items in a party's work have no description to lead with, so the line is built from
    // the date and the count.
    EXPECT_EQ(Letters->ExportDescription(dtPartyWorkAtts, rcPreparation, QString()),
              Letters->Date() + QStringLiteral(" - 3 letters out"));
    auto Prep = Item(rcAdvocacy, 90);
    Prep->SetDescription(QStringLiteral("Hearing"));
    // The class and category passed in are those the reader already knows. What differs from them
    // is added in brackets, so an empty category and preparation bring out both "(Partner)" and
    // "(Advocacy)". When both match, as in the next check, nothing is added.
    EXPECT_EQ(Prep->ExportDescription(dtPartAtts, rcPreparation, QString()),
              QStringLiteral("Hearing: ") + Prep->LongTimeStr() + QStringLiteral(" (Partner) (Advocacy)"));
    EXPECT_EQ(Prep->ExportDescription(dtProcStepAtts, rcAdvocacy, QStringLiteral("Partner")),
              QStringLiteral("Hearing: ") + Prep->LongTimeStr());
}

TEST_F(Attendances, TaskCodesReachTheEmbeddedDisbursements)
{
    auto A = Item(rcPreparation, 0);
    A->Disbursements()->NewItem(A->Disbursements()->Count());
    A->Disbursements()->NewItem(A->Disbursements()->Count());
    // Setting the code on the item passes it on to the disbursements already in its list.
    A->SetTaskCode(QStringLiteral("L120"));
    for (int I = 0; I < 2; ++I)
        EXPECT_EQ(A->Disbursements()->Disbursement(I)->TaskCode(), QStringLiteral("L120"));
}

// Stored forms

template <class T>
QByteArray AttBody(T& From, int Version = kr::CurrentDataVersion)
{
    kr::ByteStream Buffer;
    // The scope names the stream and data version for the transfer below. With an empty node
    // XMLTransfer uses that stream, and with a real one it works on the XML tree, so both forms
    // share one routine.
    kr::StreamingScope Scope(Buffer, Version);
    From.XMLTransfer(true, TXmlNode());
    return Buffer.Data();
}

void FillAttendance(TAttendance& A)
{
    A.SetDescription(QStringLiteral("Letter to the court"));
    A.SetDate(QStringLiteral("12/3/2019"));
    A.SetStoredPreSortOrder(4);
    A.SetNaturalOrder(7);
    // The class comes before the time, as in Item(); set afterwards, it could convert the 95
    // minutes.
    A.SetRateClass(rcAdvocacy);
    A.SetTime(95);
    A.SetNegativeTime(true);
    A.SetLumpSum(Currency::FromPence(1250));
    // XML leaves out a link of 0, so -1 is a value that has to be written to survive. The other
    // fields are also given values other than their defaults, so that a field lost in storing
    // shows up.
    A.SetWorkAssignmentIndex(-1);
    A.SetCounselAssignmentIndex(2);
    A.SetPrintOut(true);
    A.SetN260Section(ansHearings);
    A.SetN260PartySection(pnsOpponent);
    A.SetCMSCategory(QStringLiteral("Partner"));
    A.SetCMSHourlyRate(QStringLiteral("250.00"));
    static_cast<TDisbursement*>(A.Disbursements()->NewItem(0))->SetDescription(QStringLiteral("Court fee"));
}

void ExpectFilled(const TAttendance& A, bool WithNegative = true)
{
    EXPECT_EQ(A.Description(), QStringLiteral("Letter to the court"));
    // Dates are kept in a normal form: 12/3/2019 was typed and 12/03/2019 comes back.
    EXPECT_EQ(A.Date(), QStringLiteral("12/03/2019"));
    EXPECT_EQ(A.StoredPreSortOrder(), 4);
    EXPECT_EQ(A.NaturalOrder(), 7);
    EXPECT_EQ(A.RateClass(), rcAdvocacy);
    EXPECT_EQ(A.Time(), 95);
    EXPECT_EQ(A.NegativeTime(), WithNegative);
    EXPECT_EQ(A.LumpSum(), Currency::FromPence(1250));
    EXPECT_EQ(A.WorkAssignmentIndex(), -1);
    EXPECT_EQ(A.CounselAssignmentIndex(), 2);
    EXPECT_TRUE(A.PrintOut());
    EXPECT_EQ(A.N260Section(), ansHearings);
    EXPECT_EQ(A.N260PartySection(), pnsOpponent);
    EXPECT_EQ(A.CMSCategory(), QStringLiteral("Partner"));
    EXPECT_EQ(A.CMSHourlyRate(), QStringLiteral("250.00"));
    EXPECT_EQ(A.Disbursements()->Count(), 1);
}

TEST_F(Attendances, StoredForms)
{
    TAttendance From;
    FillAttendance(From);

    const QByteArray Bytes = AttBody(From);
    {
        TAttendance Read;
        kr::ByteStream Buffer(Bytes);
        kr::StreamingScope Scope(Buffer);
        Read.XMLTransfer(false, TXmlNode());
        // Reading must use up exactly what was written. A field read in one direction only would
        // leave bytes over or shift all that follow it, and writing the item again would no longer
        // give the same bytes.
        EXPECT_TRUE(Buffer.AtEnd());
        ExpectFilled(Read);
        EXPECT_EQ(AttBody(Read), Bytes);
    }

    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Item");
    From.XMLTransfer(true, Root);
    EXPECT_EQ(Root.FindChild("WorkAssignmentIndex").Text(), QStringLiteral("-1"));
    // Enumerations are stored as numbers, so reordering TRateClass would change the meaning of
    // existing files.
    EXPECT_EQ(Root.FindChild("RateClass").Text(), QStringLiteral("1"));
    EXPECT_EQ(Root.FindChild("CMSCategory").Text(), QStringLiteral("Partner"));
    // An empty text gets no node at all, and reading takes the absence as empty.
    EXPECT_TRUE(Root.FindChild("Location").IsNull());
    TAttendance Read;
    Read.XMLTransfer(false, Root);
    ExpectFilled(Read);
}

// An attendance makes its embedded disbursements and its date's entries
// only when asked for; an absent list stores exactly as an empty one, and
// reading one back or looking at the item makes nothing.
TEST_F(Attendances, ListsAreMadeWhenAskedForAndAnAbsentOneStoresAsAnEmptyOne)
{
    // Asks through the Has... queries, because Disbursements() and Dates() would create the very
    // lists whose absence is being checked.
    const auto Lists = [](const TAttendance& A) {
        return std::make_pair(A.HasDisbursementList(), A.DateF()->HasDateList());
    };
    // Two items made apart differ in their ids and creation times alone.
    const auto Alike = [](TAttendance& A) {
        A.SetkrID(7);
        A.SetCreationDate(43000);
        A.DateF()->SetkrID(8);
        A.DateF()->SetCreationDate(43000);
    };
    const auto Xml = [](TAttendance& A) {
        TXmlDocument Document;
        A.XMLTransfer(true, Document.CreateRoot("Item"));
        return Document.SaveToBytes(TXmlDocument::Encoding::Windows1252, true);
    };
    TAttendance Plain;
    TAttendance Made;
    Alike(Plain);
    Alike(Made);
    EXPECT_EQ(Lists(Plain), std::make_pair(false, false));
    // The sum is 0 either way; the calls are here for their effect, which is to make both lists of
    // this item while Plain keeps none.
    EXPECT_EQ(Made.Disbursements()->Count() + Made.DateF()->Dates()->Count(), 0);
    EXPECT_EQ(Lists(Made), std::make_pair(true, true));

    const QByteArray Absent = AttBody(Plain);
    EXPECT_EQ(Absent, AttBody(Made));
    EXPECT_EQ(Lists(Plain), std::make_pair(false, false));

    // Read back, nothing is made, and the same bytes are written again.
    TAttendance Read;
    kr::test::ReadBody(Read, Absent);
    EXPECT_EQ(Lists(Read), std::make_pair(false, false));
    EXPECT_EQ(AttBody(Read), Absent);

    // Looking makes nothing either.
    QList<TDisbursement*> Blank;
    EXPECT_TRUE(Read.IsBlank());
    EXPECT_FALSE(Read.Exporting());
    EXPECT_FALSE(Read.HasCLSDisbursements(false) || Read.HasIPDisbursements(false));
    // With nothing in the lists no entry can have a different rate, so both answers are true,
    // whether the rate asked about is 20 or 0.
    EXPECT_TRUE(Read.DisbsAreAtVatRateOf(Currency::FromPounds(20)) && Read.CounselFeesAreAtVatRateOf(Currency()));
    Read.SearchForBlankDisbs(Blank, QStringLiteral("Here"));
    EXPECT_TRUE(Blank.isEmpty());
    EXPECT_TRUE(Read.Date().isEmpty() && Read.DateF()->EarliestDate() == 0 && Read.DateF()->IsBlankDate());
    TAttendance Copy;
    // Copying or merging an item without lists must not make them on either side, and neither must
    // passing on a task code.
    Copy.Assign(&Read);
    Copy.Merge(&Read);
    Read.SetTaskCode(QStringLiteral("L120"));
    EXPECT_EQ(Lists(Read), std::make_pair(false, false));
    EXPECT_EQ(Lists(Copy), std::make_pair(false, false));
    EXPECT_FALSE(Read.HasNoteList());

    // The XML form is the same with the lists absent or made.
    EXPECT_EQ(Xml(Plain), Xml(Made));

    // Copying from an item that holds disbursements gives the copy its own.
    TAttendance Filled;
    FillAttendance(Filled);
    Copy.Assign(&Filled);
    ASSERT_TRUE(Copy.HasDisbursementList() && Copy.DateF()->HasDateList());
    EXPECT_EQ(Copy.Disbursements()->Count(), 1);
    EXPECT_EQ(Copy.Date(), QStringLiteral("12/03/2019"));
    // Emptied again, the lists store as absent ones.
    Copy.Disbursements()->Clear();
    Copy.DateF()->SetDateStr(QString());
    Plain.Assign(&Copy);
    // The ids and creation times are levelled again, so that the comparison rests on the content
    // alone: the lists in Copy exist but are empty.
    Alike(Plain);
    Alike(Copy);
    EXPECT_EQ(AttBody(Copy), AttBody(Plain));
}

TEST_F(Attendances, StoredDefaultsAreLeftOutOfXml)
{
    TAttendance A;
    // A link to position 0 is the value left out of XML, although it is a real link. The three
    // enumerations are written even at their defaults.
    A.SetWorkAssignmentIndex(0);
    A.SetCounselAssignmentIndex(0);
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Item");
    A.XMLTransfer(true, Root);
    for (const char* Key : {"Time", "WorkAssignmentIndex", "PrintOut", "Amount", "LumpSum",
                            "CounselAssignmentIndex", "NegativeTime", "PreSortOrder", "NaturalOrder"})
        EXPECT_TRUE(Root.FindChild(Key).IsNull()) << Key;
    for (const char* Key : {"RateClass", "N260Section", "N260PartySection"})
        EXPECT_FALSE(Root.FindChild(Key).IsNull()) << Key;
}

// The older tagged form of an attendance of a version.
void TagLegacyAttendance(kr::ByteStream& S, int Version)
{
    // Tagged values carry no field names, so their order here is the format itself and must match
    // the order in which LoadFromStream reads them. A field added for a later version is written
    // only from that version on.
    TagLegacyWork(S, Version, QStringLiteral("Letter to the court"));
    WriteTag(S, 0, 0); // the enhancement object
    TagLegacyListItemHead(S, 0);
    kr::test::TagLegacySetUnits(S, Currency(), Version);
    TagInt(S, 0); // exclusion
    TagInt(S, 4); // pre-sort order
    TagInt(S, 7); // natural order
    WriteTag(S, 0, 0); // the date
    TagLegacyListItemHead(S, 0);
    TagDate(S, 0);
    // Before version 120 the date is a single text. From then on that text is empty and a list of
    // date entries with a further text follows it.
    TagText(S, Version >= 120 ? QString() : QStringLiteral("12/3/2019"));
    if (Version >= 120) {
        TagEmptyList(S, dtDateItems);
        TagText(S, QString());
    }
    TagInt(S, 95);     // time
    TagBool(S, true);  // estimated before version 16
    TagInt(S, 9);      // dropped
    TagInt(S, 1);      // work assignment
    TagBool(S, true);  // print-out
    TagMoney(S, Currency::FromPounds(3));
    TagInt(S, rcAdvocacy);
    TagMoney(S, Currency::FromPence(1250));
    // Older streams lack this value altogether, so the reader must not look for it and the counsel
    // link stays at -1.
    if (Version >= 27)
        TagInt(S, 2);
    if (Version >= 185) {
        TagInt(S, ansHearings);
        TagInt(S, pnsOpponent);
    }
    if (Version >= 188)
        TagBool(S, true);
    TagEmptyList(S, dtEmbeddedDisbs);
    if (Version >= 191) {
        TagText(S, QStringLiteral("Partner"));
        TagText(S, QStringLiteral("250.00"));
    }
}

TEST_F(Attendances, OlderTaggedForm)
{
    // The versions come in pairs on either side of a change: 15 and 16, 26 and 27, 184 and 185,
    // 187 and 188, 190 and 191. A limit that is off by one in the reader fails at the exact
    // version.
    for (int Version : {15, 16, 26, 27, 184, 185, 187, 188, 190, 191}) {
        kr::ByteStream S;
        TagLegacyAttendance(S, Version);
        kr::ByteStream Read(S.Data());
        TAttendance A;
        A.LoadFromStream(Read, Version);
        // Shows that the reader took every field of this version and no more; a skipped or extra
        // one would otherwise surface only in what follows the item.
        EXPECT_TRUE(Read.AtEnd()) << Version;
        EXPECT_EQ(A.Description(), QStringLiteral("Letter to the court")) << Version;
        EXPECT_EQ(A.StoredPreSortOrder(), 4) << Version;
        EXPECT_EQ(A.NaturalOrder(), 7) << Version;
        EXPECT_EQ(A.Time(), 95) << Version;
        EXPECT_EQ(A.Estimated(), Version < 16) << Version;
        EXPECT_EQ(A.WorkAssignmentIndex(), 1) << Version;
        EXPECT_TRUE(A.PrintOut()) << Version;
        // The amount is kept as read. Without a bill there is no rate to work it out from.
        EXPECT_EQ(A.RawAmount(), Currency::FromPounds(3)) << Version;
        EXPECT_EQ(A.RateClass(), rcAdvocacy) << Version;
        EXPECT_EQ(A.LumpSum(), Currency::FromPence(1250)) << Version;
        EXPECT_EQ(A.CounselAssignmentIndex(), Version >= 27 ? 2 : -1) << Version;
        EXPECT_EQ(A.N260Section(), Version >= 185 ? ansHearings : ansUnspecified) << Version;
        EXPECT_EQ(A.N260PartySection(), Version >= 185 ? pnsOpponent : pnsUnspecified) << Version;
        EXPECT_EQ(A.NegativeTime(), Version >= 188) << Version;
        EXPECT_EQ(A.CMSCategory(), Version >= 191 ? QStringLiteral("Partner") : QString()) << Version;
    }
}

TEST_F(Attendances, OlderTaggedFormInBudgetMode)
{
    kr::ByteStream S;
    TagLegacyAttendance(S, 191);
    kr::ByteStream Read(S.Data());
    TAttendance A;
    AttsUI->SetBudgetMode(true);
    A.LoadFromStream(Read, 191);
    AttsUI->SetBudgetMode(false);
    // The stream says advocacy; budget mode overrides it while loading, as it does when the class
    // is set by hand.
    EXPECT_EQ(A.RateClass(), rcPreparation);
}

TEST_F(Attendances, ListsMakeAttendances)
{
    TkrDataList List(nullptr, dtPartyWorkStandardTCs, true);
    // The kind of list decides the class of its items. An owner is not needed for that.
    EXPECT_NE(dynamic_cast<TAttendance*>(List.NewItem(List.Count())), nullptr);
}

// Hub lookups

TEST(AttendanceLookups, N260Texts)
{
    const char* Atts[] = {"Unspecified", "Documents",       "Hearings", "Travel & Waiting",
                          "Site Inspections", "Telephone Calls", "Letters", "Party Attendances"};
    // The position in the table is the number of the section, so the texts have to stay in the
    // order of the enumeration. Reading them back ignores case.
    for (int I = 0; I < 8; ++I) {
        const auto S = static_cast<TAttsN260Section>(I);
        EXPECT_EQ(WorkUI->AttsN260SectionToStr(S), QString::fromUtf8(Atts[I]));
        EXPECT_EQ(WorkUI->StrToAttsN260Section(QString::fromUtf8(Atts[I]).toUpper()), S);
    }
    const char* Party[] = {"Unspecified", "Others", "Client", "Opponents"};
    for (int I = 0; I < 4; ++I) {
        const auto S = static_cast<TPartyN260Section>(I);
        EXPECT_EQ(WorkUI->PartyN260SectionToStr(S), QString::fromUtf8(Party[I]));
        EXPECT_EQ(WorkUI->StrToPartyN260Section(QString::fromUtf8(Party[I]).toLower()), S);
    }
    EXPECT_EQ(WorkUI->StrToAttsN260Section(QStringLiteral("nothing")), ansUnspecified);
    EXPECT_EQ(WorkUI->StrToPartyN260Section(QStringLiteral("nothing")), pnsUnspecified);
    // The order offered for choosing is not the order of the enumeration: "Others" comes last here
    // but has the number 1. A position in this list must not be cast to a section.
    EXPECT_EQ(WorkUI->GetPartyN260Sections(),
              QStringList({QStringLiteral("Unspecified"), QStringLiteral("Client"), QStringLiteral("Opponents"),
                           QStringLiteral("Others")}));
    EXPECT_EQ(WorkUI->GetAttsN260Sections().size(), 8);
}

TEST(AttendanceLookups, RoutineRateClasses)
{
    EXPECT_EQ(WorkUI->RoutineRateClass(dtPartyWorkStandardLOs), rcLO);
    EXPECT_EQ(WorkUI->RoutineRateClass(dtPartyWorkStandardEOs), rcEmail);
    EXPECT_EQ(WorkUI->RoutineRateClass(dtPartyWorkStandardRLOs), rcRLO);
    EXPECT_EQ(WorkUI->RoutineRateClass(dtPartyWorkStandardLIs), rcLI);
    EXPECT_EQ(WorkUI->RoutineRateClass(dtPartyWorkStandardTCs), rcTC);
    // A list that is not one of the routine kinds falls back to telephone calls.
    EXPECT_EQ(WorkUI->RoutineRateClass(dtPartAtts), rcTC);
}

} // namespace

namespace {

TEST_F(Attendances, EnhancementTexts)
{
    struct Case
    {
        const char* Typed;
        const char* Shown;
        const char* Active;
    };
    // The shown text is rounded to two decimals without trailing zeros, so 12.004 appears as 12.
    // The text for the active cell keeps the full value, so that editing does not lose the rest.
    const Case Cases[] = {{"50", "50", "50"}, {"12.5", "12.5", "12.5"}, {"12.004", "12", "12.004"}};
    for (const Case& C : Cases) {
        auto A = Item(rcPreparation, 45);
        A->SaveCellData(cgcEnhancement, QString::fromUtf8(C.Typed));
        EXPECT_EQ(A->DataString(cgcEnhancement, false, false), QString::fromUtf8(C.Shown)) << C.Typed;
        EXPECT_EQ(A->DataString(cgcEnhancement, true, false), QString::fromUtf8(C.Active)) << C.Typed;
    }
    auto A = Item(rcPreparation, 45);
    A->SetEnhStr(QStringLiteral("12.5"));
    // 12.5 per cent of 135 is 16.875, rounded up to 16.88.
    EXPECT_EQ(A->CumulativeEnhancementValueStr(Currency::FromPounds(135)), QStringLiteral("16.88"));
}

TEST_F(Attendances, CounselByName)
{
    auto A = Item(rcPreparation, 10);
    Prompts.Script({TPromptAnswer::No});
    A->SaveCellData(cgcCounsel, QStringLiteral("Miss Grey"));
    EXPECT_EQ(A->WorkAssignmentIndex(), 0);
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Prompts.Questions[0].startsWith(QStringLiteral("This attendance is already assigned to a fee earner.")));
    // During undo the fee-earner question goes, the creation question stays.
    WorkUI->SetUndoRedoInProgress(true);
    Prompts.Script({TPromptAnswer::No});
    A->SetCounselName(QStringLiteral("Miss Grey"));
    WorkUI->SetUndoRedoInProgress(false);
    // The log was not cleared, so the first question is the one from before. Creating counsel is
    // confirmed even during undo, where a fee earner is created without asking.
    ASSERT_EQ(Prompts.Questions.size(), 2);
    EXPECT_EQ(Prompts.Questions[1], QStringLiteral("Do you want to create the Counsel \"Miss Grey\"?"));
}

TEST_F(Attendances, Icons)
{
    auto A = Item(rcPreparation, 10);
    TPropertyIndexArray Images;
    A->PropertyIndices(Images);
    EXPECT_EQ(Images.value(0), 54);
    A->SetRecoverability(-1);
    // Emptied before each call, so that the first and last entries come from that call alone.
    Images.clear();
    A->PropertyIndices(Images);
    EXPECT_EQ(Images.value(0), 67);
    // The recoverability of -1 still applies, yet the category's icon now takes the first place.
    // Budget mode leaves it out, and the print-out icon goes to the end.
    Bill.Categories[0]->SetCLS(true);
    Images.clear();
    A->PropertyIndices(Images);
    EXPECT_EQ(Images.value(0), 49);
    AttsUI->SetBudgetMode(true);
    Images.clear();
    A->PropertyIndices(Images);
    AttsUI->SetBudgetMode(false);
    EXPECT_FALSE(Images.contains(49));
    A->SetPrintOut(true);
    Images.clear();
    A->PropertyIndices(Images);
    EXPECT_EQ(Images.last(), 20);
}

} // namespace

namespace {

// A minimal step that an item can find through its owner. Its public members let a test switch
// each reason for exclusion on its own.
class AttStep final : public TKRWork, public TAttendanceStep, public TFASPart
{
public:
    explicit AttStep(TGridObject* Owner) : TKRWork(Owner) {}
    // The bases are complete before this member is built, so passing this from its initialiser
    // hands over a usable part.
    TFAS Claim{this};
    bool Assessed = false;
    QString StepTaskCode() const override { return QStringLiteral("L300"); }
    // The interface is const but returns a claim that can be changed, hence the cast. The claim
    // still belongs to the step.
    TFAS* StepFAS() const override { return const_cast<TFAS*>(&Claim); }
    bool SummaryAssessmentEnabled() const override { return Assessed; }
    bool AllowsFAS() const override { return true; }
};

TEST_F(Attendances, ExcludedByTheStepOrTheParty)
{
    AttStep Step(&Part);
    // The step is declared first, so it outlives the item that points to it.
    auto InStep = Item(rcPreparation, 45, &Step);
    EXPECT_EQ(InStep->TaskCode(), QStringLiteral("L300"));
    EXPECT_FALSE(InStep->Excluded());
    Step.Claim.SetEnabled(true);
    EXPECT_TRUE(InStep->Excluded());
    // Switched off before the assessment is switched on, so that the second exclusion cannot be
    // due to the claim. No recalculation is needed in between, as the item asks the step each
    // time.
    Step.Claim.SetEnabled(false);
    Step.Assessed = true;
    EXPECT_TRUE(InStep->Excluded());
    // A date alone leaves a step's attendance blank.
    auto Dated = Item(rcPreparation, 0, &Step);
    Dated->SetDate(QStringLiteral("12/3/2019"));
    EXPECT_TRUE(Dated->IsBlank());

    AttPartyWork PW(&Part);
    PW.Task = QStringLiteral("L100");
    PW.Activity = QStringLiteral("A101");
    auto InParty = Item(rcPreparation, 45, &PW);
    // The item has no codes or party section of its own, so it reports those of the party it
    // belongs to.
    EXPECT_EQ(InParty->TaskCode(), QStringLiteral("L100"));
    EXPECT_EQ(InParty->ActivityCode(), QStringLiteral("A101"));
    EXPECT_EQ(InParty->N260PartySection(), pnsClient);
    EXPECT_FALSE(InParty->Excluded());
    PW.Excluded = true;
    EXPECT_TRUE(InParty->Excluded());
}

} // namespace

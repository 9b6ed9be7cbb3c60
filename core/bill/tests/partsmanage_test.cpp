// Managing the parts of a bill: fee ranges kept in step as parts come and
// go, lookups of parts and parties, splitting a part at a date, sorting by
// date, steps from a funding certificate, importing parts from another
// bill (and nothing left pointing into it once it is gone), and the rate,
// category and fee-earner adjustments before parts are merged.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/framework/karvell.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/category.h"
#include "core/model/funding.h"
#include "core/model/krdate.h"
#include "core/model/linkedlist.h"
#include "core/model/matter.h"
#include "core/model/party.h"
#include "core/model/pendingworkbill.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/costs.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "core/work/workassignment.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/transfertesting.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

double Day(int Y, int M, int D) { return kr::EncodeDate(Y, M, D); }

// Category is a position in the bill's categories; a part's own rate entries stand in that same
// order.
TRates* RatesOf(TPart* Part, int Category) { return static_cast<TRates*>(Part->Rates()->ItemAt(Category)); }

// A bill with two categories and the given number of parts.
struct BillBuilder
{
    explicit BillBuilder(TBill& B, int Parts = 0) : Bill(B)
    {
        // The categories go in before the parts, Partner as 0 and Assistant as 1. Tests index
        // rates by these positions.
        for (const char* Name : {"Partner", "Assistant"})
            static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Name));
        for (int i = 0; i < Parts; ++i)
            AddPart(QStringLiteral("Part %1").arg(i + 1));
    }
    TPart* AddPart(const QString& Description)
    {
        auto* Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        Part->SetDescription(Description);
        return Part;
    }
    TPart* Part(int i) const { return static_cast<TPart*>(Bill.Parts()->ItemAt(i)); }
    TProceduralStep* Step(int PartIndex, const char* Date)
    {
        // The date doubles as the description, so a test can read the order or the whereabouts of
        // steps from their descriptions alone.
        auto* Step = static_cast<TProceduralStep*>(Part(PartIndex)->ProceduralSteps()->Add(nullptr, -1));
        Step->SetDate(QString::fromLatin1(Date));
        Step->SetDescription(QString::fromLatin1(Date));
        return Step;
    }
    // The builder borrows the bill and keeps nothing itself, so it can be a short-lived local
    // while the bill it filled lives on.
    TBill& Bill;
};

class PartsManage : public ::testing::Test
{
protected:
    void SetUp() override { RegisterBillClasses(); }
    // Runs even when a test stops at a failed ASSERT, so the edition switched on by one test does
    // not stay on after it.
    void TearDown() override { App.SetBudgetEdition(false); }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TBill Bill;
};

// Fee ranges

struct RangeCase
{
    // Also used as the last piece of the generated test's name, so it has to be unique and made of
    // letters, digits or underscores.
    const char* Name;
    enum { Add, Delete, Move } Op;
    int A;          // where a part is added or deleted, or where one moves from
    int B;          // where it moves to
    int FeeOwner;   // position (before the change) of the part holding the fee
    int Start;      // the fee's range start before
    int Expected;   // and after
};

class FeeRanges : public PartsManage, public ::testing::WithParamInterface<RangeCase>
{
};

TEST_P(FeeRanges, FollowThePartsTheyCover)
{
    const RangeCase& C = GetParam();
    BillBuilder B(Bill, 5);
    // The pointer is taken before the change. The fee is then read from the same part wherever it
    // ends up, while FeeOwner gives just its old position.
    TPart* Owner = B.Part(C.FeeOwner);
    Owner->Costs()->CDFee()->SetPartStart(C.Start);
    switch (C.Op) {
    case RangeCase::Add: Bill.Parts()->Add(nullptr, C.A); break;
    case RangeCase::Delete: Bill.Parts()->Delete(C.A, true); break;
    case RangeCase::Move: Bill.Parts()->MoveItem(C.A, C.B, false); break;
    }
    EXPECT_EQ(Owner->Costs()->CDFee()->PartStart(), C.Expected);
}

// A start at or after the place of insertion moves up: adding at 2 turns start 2 into 3 and leaves
// 1 alone. Deleting part 2 turns start 3 into 2. A move counts as both: taking part 0 to the end
// turns start 2 into 1, and taking part 4 to position 1 turns start 1 into 2. When the fee's own
// part moves to 1, a start of 2 would lie behind it, so the range is dropped to -1, while a start
// of 0 is still before it and stays.
INSTANTIATE_TEST_SUITE_P(
    Parts, FeeRanges,
    ::testing::Values(RangeCase{"AddBeforeStart", RangeCase::Add, 2, 0, 4, 2, 3},
                      RangeCase{"AddBeforeLaterStart", RangeCase::Add, 2, 0, 4, 4, 5},
                      RangeCase{"AddAfterStart", RangeCase::Add, 2, 0, 4, 1, 1},
                      RangeCase{"AddAfterFirstStart", RangeCase::Add, 2, 0, 4, 0, 0},
                      RangeCase{"DeleteBeforeStart", RangeCase::Delete, 2, 0, 4, 3, 2},
                      RangeCase{"DeleteAfterStart", RangeCase::Delete, 2, 0, 4, 1, 1},
                      // The part straight after the deleted one, covering only itself.
                      RangeCase{"DeleteJustBeforeOwnRange", RangeCase::Delete, 2, 0, 3, 3, 2},
                      RangeCase{"MoveFirstToLast", RangeCase::Move, 0, 4, 3, 2, 1},
                      RangeCase{"MoveLastToSecond", RangeCase::Move, 4, 1, 3, 1, 2},
                      RangeCase{"MoveLastToSecondLaterStart", RangeCase::Move, 4, 1, 3, 2, 3},
                      RangeCase{"MoveLastToSecondEarlierStart", RangeCase::Move, 4, 1, 3, 0, 0},
                      RangeCase{"MovedPartLosesItsRange", RangeCase::Move, 4, 1, 4, 2, -1},
                      RangeCase{"MovedPartKeepsEarlierRange", RangeCase::Move, 4, 1, 4, 0, 0}),
    [](const auto& Info) { return std::string(Info.param.Name); });

class RecordingLinkedUI : public TLinkedListUIService
{
public:
    RecordingLinkedUI() { FPrevious = InstallLinkedListUIService(this); }
    ~RecordingLinkedUI() override { InstallLinkedListUIService(FPrevious); }
    // Counts the refreshes and does nothing else, so a test can compare their number with the
    // number of changes it made.
    void UpdateSearchPartsList() override { ++SearchRefreshes; }
    int SearchRefreshes = 0;

private:
    TLinkedListUIService* FPrevious = nullptr;
};

TEST_F(PartsManage, EveryChangeOfThePartsRefreshesTheSearchWindowAndTheRatesView)
{
    BillBuilder B(Bill, 3);
    // Installed after the builder has added its parts, so the count begins at zero and the three
    // refreshes expected below are those of the add, the move and the delete.
    RecordingLinkedUI Windows;
    // Picks category 1, Assistant. The view then holds one rates entry from each of the three
    // parts.
    Bill.SetRatesByCategoryIndex(1);
    ASSERT_EQ(Bill.RatesByCategoryList()->Count(), 3);
    Bill.Parts()->Add(nullptr, 1);
    EXPECT_EQ(Bill.RatesByCategoryList()->Count(), 4);
    Bill.Parts()->MoveItem(0, 2, false);
    // Four parts exist at this point, so this deletes the last one and brings the view back to
    // three entries.
    Bill.Parts()->Delete(3, true);
    EXPECT_EQ(Windows.SearchRefreshes, 3);
    // The rates view holds only entries of parts still there.
    ASSERT_EQ(Bill.RatesByCategoryList()->Count(), 3);
    // Compares pointers, not amounts: entry i must be the rates object of the part now at position
    // i, which also catches a view left in the order before the move.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Bill.RatesByCategoryList()->GetItem(i), B.Part(i)->Rates()->GetItem(1)) << i;
}

// Lookups

TEST_F(PartsManage, PartsAndPartiesFoundByIdAndText)
{
    BillBuilder B(Bill, 2);
    B.Part(1)->SetDescription(QStringLiteral("Appeal"));
    auto* Party = static_cast<TParty*>(Bill.Parties()->Add(nullptr, -1));
    Party->SetDescription(QStringLiteral("Claimant"));

    EXPECT_EQ(Bill.GetPartIndexFromID(B.Part(1)->krID()), 1);
    EXPECT_EQ(Bill.GetPartFromID(B.Part(0)->krID()), B.Part(0));
    // The id exists in the bill but belongs to a party, so the part lookup rejects it. The same
    // holds the other way round for the party lookup below.
    EXPECT_EQ(Bill.GetPartIndexFromID(Party->krID()), -1);
    // Zero is the id of nothing, and looking it up gives no part.
    EXPECT_EQ(Bill.GetPartFromID(0), nullptr);
    EXPECT_EQ(Bill.GetPartyFromID(Party->krID()), Party);
    EXPECT_EQ(Bill.GetPartyFromID(B.Part(0)->krID()), nullptr);

    // The flag selects the form of the text. Without it the bare description is matched; with it
    // the text must carry the part's number in front, as in "part 2: APPEAL", and the bare
    // "Appeal" finds nothing and gives 0. Case is ignored in both.
    EXPECT_EQ(Bill.GetPartIDFromStr(QStringLiteral("appeal"), false), int32_t(B.Part(1)->krID()));
    EXPECT_EQ(Bill.GetPartIDFromStr(QStringLiteral("part 2: APPEAL"), true), int32_t(B.Part(1)->krID()));
    EXPECT_EQ(Bill.GetPartIDFromStr(QStringLiteral("Appeal"), true), 0);
    EXPECT_EQ(Bill.GetPartyIDFromDesc(QStringLiteral("CLAIMANT")), int32_t(Party->krID()));
    EXPECT_EQ(Bill.MatchParty(QStringLiteral("claimant"), true), int32_t(Party->krID()));
    EXPECT_EQ(Bill.MatchParty(QStringLiteral("Defendant"), true), 0);
}

TEST_F(PartsManage, PartiesAndTheirShortcuts)
{
    auto* Only = static_cast<TParty*>(Bill.Parties()->Add(nullptr, -1));
    Only->SetDescription(QStringLiteral("Claimant"));
    Only->SetShortCut(0);
    // With one party the next shortcut is 0 whatever it uses.
    EXPECT_EQ(Bill.NextPartyShortcut(), 0);
    EXPECT_TRUE(Bill.ShortcutExists(0));
    EXPECT_FALSE(Bill.ShortcutExists(1));

    // An unknown name without a template: a party of that name with the
    // next free shortcut.
    EXPECT_EQ(Bill.PartyIndexOf(QStringLiteral("claimant"), nullptr, true), 0);
    // The last argument decides what an unknown name does: false gives -1 and leaves the parties
    // alone, true adds the party and gives its position.
    EXPECT_EQ(Bill.PartyIndexOf(QStringLiteral("Expert"), nullptr, false), -1);
    const int Made = Bill.PartyIndexOf(QStringLiteral("Expert"), nullptr, true);
    ASSERT_EQ(Made, 1);
    auto* Expert = static_cast<TParty*>(Bill.Parties()->ItemAt(1));
    EXPECT_EQ(Expert->Description(), QStringLiteral("Expert"));
    // Shortcut 0 belongs to Claimant, so the new party takes the next one, 1.
    EXPECT_EQ(Expert->ShortCut(), 1);

    // Claimant and Expert hold 0 and 1, and the loop hands out 2 to 95. That uses up all 96
    // shortcuts, and the answer becomes -1.
    for (int i = 2; i < 96; ++i)
        static_cast<TParty*>(Bill.Parties()->Add(nullptr, -1))->SetShortCut(i);
    EXPECT_EQ(Bill.NextPartyShortcut(), -1);
}

TEST_F(PartsManage, PartByDateFindsThePartWhoseDatesHoldIt)
{
    BillBuilder B(Bill, 2);
    // The two ranges meet without a gap, and both ends count as inside: 30 June is still in the
    // first part and 1 July is already in the second.
    B.Part(0)->Options()->StartDate()->SetDateStr(QStringLiteral("01/01/2019"));
    B.Part(0)->Options()->EndDate()->SetDateStr(QStringLiteral("30/06/2019"));
    B.Part(1)->Options()->StartDate()->SetDateStr(QStringLiteral("01/07/2019"));
    B.Part(1)->Options()->EndDate()->SetDateStr(QStringLiteral("31/12/2019"));
    TkrDate Date;
    const struct
    {
        const char* Text;
        // The position of the part expected, or -1 where the lookup should give null.
        int Part;
    } Cases[] = {{"01/01/2019", 0}, {"30/06/2019", 0}, {"01/07/2019", 1}, {"31/12/2019", 1}, {"01/01/2020", -1}};
    for (const auto& C : Cases) {
        Date.SetDateStr(QString::fromLatin1(C.Text));
        EXPECT_EQ(Bill.PartByDate(Date, false), C.Part < 0 ? nullptr : B.Part(C.Part)) << C.Text;
    }
    // A month spanning both parts lies in neither.
    Date.SetDateStr(QStringLiteral("6/2019"));
    EXPECT_EQ(Bill.PartByDate(Date, false), nullptr);
    Date.SetDateStr(QStringLiteral("01/01/2020"));
    // The table above showed that no part holds this date. With the second argument true a part is
    // made for it and appended as the third, where false gave null.
    TPart* Made = Bill.PartByDate(Date, true);
    ASSERT_NE(Made, nullptr);
    EXPECT_EQ(Bill.Parts()->IndexOf(Made), 2);
}

// Splitting and sorting

TEST_F(PartsManage, SplittingAPartShareItsWorkAtTheDate)
{
    BillBuilder B(Bill, 1);
    TPart* Part = B.Part(0);
    Part->SetDescription(QStringLiteral("Claim"));
    Part->Options()->StartDate()->SetDateStr(QStringLiteral("01/01/2019"));
    Part->Options()->EndDate()->SetDateStr(QStringLiteral("31/12/2019"));
    // Two steps fall on either side of the cut, among them the day before it and the day itself,
    // which is where an error of one day would show.
    for (const char* Date : {"01/03/2019", "30/06/2019", "01/07/2019", "01/10/2019"})
        B.Step(0, Date);
    // Both costs entries start in the part to be split, so the checks at the end can tell moving
    // them from copying them.
    Part->Costs()->Attendances()->Add(nullptr, -1);
    Part->Costs()->CDFee()->SetEnabled(true);
    auto* Misc = static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1));
    // The step dates do not apply to a miscellaneous disbursement; its invoice date, one day after
    // the cut, decides which part it goes to.
    Misc->SetInvoiceDateStr(QStringLiteral("02/07/2019"));

    // The original object stays on as the earlier part. The one returned is new and stands
    // directly after it.
    TPart* Later = Bill.SplitPart(Part, Day(2019, 7, 1), true);
    ASSERT_NE(Later, nullptr);
    ASSERT_EQ(Bill.Parts()->Count(), 2);
    EXPECT_EQ(Bill.Parts()->IndexOf(Later), 1);

    EXPECT_EQ(Part->Description(), QStringLiteral("Claim - split to show work before 01/07/2019"));
    EXPECT_EQ(Later->Description(), QStringLiteral("Claim - split to show work from 01/07/2019"));
    EXPECT_EQ(Part->Options()->StartDate()->DateStr(), QStringLiteral("01/01/2019"));
    // The earlier part now ends on the day before the cut, 30 June, and the later one begins on
    // the day itself, 1 July. The outer dates, 1 January and 31 December, are kept.
    EXPECT_EQ(Part->Options()->EndDate()->DateStr(), QStringLiteral("30/06/2019"));
    EXPECT_EQ(Later->Options()->StartDate()->DateStr(), QStringLiteral("01/07/2019"));
    EXPECT_EQ(Later->Options()->EndDate()->DateStr(), QStringLiteral("31/12/2019"));

    auto Steps = [](TPart* P) {
        QStringList Result;
        for (int i = 0; i < P->ProceduralSteps()->Count(); ++i)
            Result << static_cast<TProceduralStep*>(P->ProceduralSteps()->ItemAt(i))->Description();
        return Result;
    };
    // The step dated on the day of the cut belongs to the later part.
    EXPECT_EQ(Steps(Part), QStringList({"01/03/2019", "30/06/2019"}));
    EXPECT_EQ(Steps(Later), QStringList({"01/07/2019", "01/10/2019"}));
    EXPECT_EQ(Part->MiscDisbs()->Count(), 0);
    EXPECT_EQ(Later->MiscDisbs()->Count(), 1);
    // Only the later part claims the costs of the assessment.
    EXPECT_EQ(Part->Costs()->Attendances()->Count(), 0);
    EXPECT_FALSE(Part->Costs()->CDFee()->Enabled());
    EXPECT_EQ(Later->Costs()->Attendances()->Count(), 1);
    EXPECT_TRUE(Later->Costs()->CDFee()->Enabled());
}

TEST_F(PartsManage, SplittingWithoutDatesLeavesBlankDatesBlank)
{
    BillBuilder B(Bill, 1);
    B.Step(0, "01/03/2019");
    // With the last argument false the work is still shared out by date but the parts' own dates
    // are not filled in. The single step is from March, so it stays and the new part gets no
    // steps.
    TPart* Later = Bill.SplitPart(B.Part(0), Day(2019, 7, 1), false);
    ASSERT_NE(Later, nullptr);
    EXPECT_TRUE(B.Part(0)->Options()->EndDate()->IsBlankDate());
    EXPECT_TRUE(Later->Options()->StartDate()->IsBlankDate());
    EXPECT_EQ(Later->ProceduralSteps()->Count(), 0);
    // Anything that is not a part of the bill is left alone.
    EXPECT_EQ(Bill.SplitPart(B.Part(0)->ProceduralSteps()->ItemAt(0), Day(2019, 7, 1), false), nullptr);
    EXPECT_EQ(Bill.Parts()->Count(), 2);
}

TEST_F(PartsManage, SortingByDateOrdersStepsAndTheirAttendancesKeepingTiesInPlace)
{
    BillBuilder B(Bill, 1);
    B.Step(0, "05/05/2019");
    // Tie1 and Tie2 share a date and are added in this order, which has to survive the sort.
    TProceduralStep* Tie1 = B.Step(0, "01/02/2019");
    B.Step(0, "01/01/2019");
    TProceduralStep* Tie2 = B.Step(0, "01/02/2019");
    // Both would otherwise be described by the same date, and a swap of the two could not be seen.
    Tie2->SetDescription(QStringLiteral("second"));
    // Added in the wrong order on purpose, to show that the sort also goes into the attendances of
    // a step.
    for (const char* Date : {"03/02/2019", "02/02/2019"})
        static_cast<TAttendance*>(Tie1->Attendances()->Add(nullptr, -1))->SetDate(QString::fromLatin1(Date));

    Bill.SortAttendancesByDate();

    QStringList Order;
    for (int i = 0; i < B.Part(0)->ProceduralSteps()->Count(); ++i)
        Order << static_cast<TProceduralStep*>(B.Part(0)->ProceduralSteps()->ItemAt(i))->Description();
    EXPECT_EQ(Order, QStringList({"01/01/2019", "01/02/2019", "second", "05/05/2019"}));
    EXPECT_EQ(static_cast<TAttendance*>(Tie1->Attendances()->ItemAt(0))->Date(), QStringLiteral("02/02/2019"));
}

// Funding certificates

TEST_F(PartsManage, StepsFromACertificateGoIntoTheirPartsInDateOrder)
{
    TCLSFundingCertificate Certificate;
    // The items are deliberately out of date order: the last one listed, from 20 January, is the
    // earliest and must become the first step.
    const struct
    {
        TCLSFundingItemType Type;
        const char* Date;
        const char* Scope;
        const char* Limitation;
        bool Excluded;
    } Items[] = {
        {cftIssue, "01/02/2019", "to issue proceedings", "limited to £5,000", false},
        {cftAmendment, "01/03/2019", "to include appeal", "£10,000", false},
        {cftAmendment, "02/03/2019", "", "", false},
        {cftPriorAuthority, "15/02/2019", "expert report", "£1,500", false},
        {cftDischarge, "01/04/2019", "", "", true},
        {cftChangeOfSolicitor, "20/01/2019", "from A", "to B", false},
    };
    for (const auto& I : Items) {
        auto* Item = static_cast<TCLSFundingItem*>(Certificate.FundingItems()->Add(nullptr, -1));
        Item->SetItemType(I.Type);
        Item->SetDate(QString::fromLatin1(I.Date));
        Item->SetScope(QString::fromUtf8(I.Scope));
        Item->SetLimitation(QString::fromUtf8(I.Limitation));
        Item->SetExcluded(I.Excluded);
    }
    // Without parts one is made and takes every step.
    EXPECT_EQ(Bill.CreateProcStepsForCertificate(&Certificate), 5);
    ASSERT_EQ(Bill.Parts()->Count(), 1);
    QStringList Descriptions;
    TkrDataList* Steps = static_cast<TPart*>(Bill.Parts()->ItemAt(0))->ProceduralSteps();
    for (int i = 0; i < Steps->Count(); ++i)
        Descriptions << static_cast<TProceduralStep*>(Steps->ItemAt(i))->Description();
    // The texts are compared exactly, double and trailing spaces included, so a change to how
    // scope and limitation are joined shows here. The amendment of 2 March has neither, and just
    // its fixed wording remains.
    EXPECT_EQ(Descriptions,
              QStringList({QStringLiteral("Change of Solicitor from A to B"),
                           QString::fromUtf8("Legal Aid Certificate to issue proceedings limited to £5,000"),
                           QString::fromUtf8("Prior authority for expert report  in the sum of £1,500"),
                           QString::fromUtf8("Amendment of Legal Aid Certificate  to include appeal  £10,000"),
                           QStringLiteral("Amendment of Legal Aid Certificate ")}));
    EXPECT_EQ(static_cast<TProceduralStep*>(Steps->ItemAt(0))->Date(), QStringLiteral("20/01/2019"));
    // No certificate is accepted as input and counts as no steps.
    EXPECT_EQ(Bill.CreateProcStepsForCertificate(nullptr), 0);
}

TEST_F(PartsManage, StepsFromEveryClientsCertificate)
{
    BillBuilder B(Bill, 2);
    // Each part has one end open: the first has no start and the second no end. An item from June
    // 2018 therefore falls in the first.
    B.Part(0)->Options()->EndDate()->SetDateStr(QStringLiteral("31/12/2018"));
    B.Part(1)->Options()->StartDate()->SetDateStr(QStringLiteral("01/01/2019"));
    TMatter* Matter = Bill.CaseDetails()->Matter();
    ASSERT_NE(Matter, nullptr);
    // All three parties get a certificate item, but the one in the middle is not a client, so two
    // steps are expected.
    for (bool Client : {true, false, true}) {
        auto* Party = static_cast<TCaseParty*>(Matter->Parties()->Add(nullptr, -1));
        Party->SetIsClient(Client);
        auto* Item = static_cast<TCLSFundingItem*>(Party->CLSFundingCertificate()->FundingItems()->Add(nullptr, -1));
        Item->SetDate(QStringLiteral("01/06/2018"));
    }
    EXPECT_EQ(Bill.CreateProcStepsForCertificates(), 2);
    EXPECT_EQ(B.Part(0)->ProceduralSteps()->Count(), 2);
    EXPECT_EQ(B.Part(1)->ProceduralSteps()->Count(), 0);
}

// Importing parts from another bill

// Pending work as the item editors make it: work proposed for a part by
// the part's id.
template <class Base>
class ImportTestPending : public Base, public TPendingWorkItem
{
public:
    using Base::Base;
    // Defined separately for each base below, because the two need different class names and
    // parents.
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
    // The proposed part is the one thing these test items remember, since it is what the import
    // has to translate. The party is fixed at 0, the location at dtFiles, and their setters ignore
    // what they are given.
    int32_t ProposedPartID() const override { return FProposedPartID; }
    void SetProposedPartID(int32_t Value) override { FProposedPartID = Value; }
    int32_t ProposedPartyID() const override { return 0; }
    TkrDataType ProposedLocation() const override { return dtFiles; }
    void SetProposedPartyID(int32_t) override {}
    void SetProposedLocation(TkrDataType) override {}

private:
    int32_t FProposedPartID = 0;
};
template <>
const TkrClassInfo& ImportTestPending<TAttendance>::StaticClass()
{
    return kr::ClassInfoFor<ImportTestPending<TAttendance>, TAttendance>("TPendingAttendance");
}
template <>
const TkrClassInfo& ImportTestPending<TDisbursement>::StaticClass()
{
    return kr::ClassInfoFor<ImportTestPending<TDisbursement>, TDisbursement>("TPendingDisbursement");
}

class ImportParts : public PartsManage
{
protected:
    void SetUp() override
    {
        PartsManage::SetUp();
        // Held by pointer so that a test can destroy the source bill in the middle and go on using
        // the receiving one.
        Other = std::make_unique<TBill>();
        // The source has Partner as 0 and Assistant as 1, the reverse of the receiving bill, so
        // copying rates by position would give wrong amounts.
        BillBuilder O(*Other, 6);
        // This bill has the categories in the other order, under other case.
        static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(QStringLiteral("ASSISTANT"));
        static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(QStringLiteral("partner"));
        // Takes position 0, so the first part imported lands at 1.
        static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1))->SetDescription(QStringLiteral("Own part"));
        // Makes the amounts tell where they came from: the hundreds give the part's number and the
        // units the category. Part index 2 has 300 for Partner and 301 for Assistant.
        for (int p = 0; p < 6; ++p)
            for (int c = 0; c < 2; ++c)
                RatesOf(OtherPart(p), c)->Preparation()->SetAmount(Currency::FromPounds(100 * (p + 1) + c));
    }
    TPart* OtherPart(int i) const { return static_cast<TPart*>(Other->Parts()->ItemAt(i)); }
    TPart* Part(int i) const { return static_cast<TPart*>(Bill.Parts()->ItemAt(i)); }
    // The preparation rate of the category (by this bill's position) in
    // force for the part.
    Currency Rate(int PartIndex, int Category) const
    {
        // Goes through UsingRates, which follows a reference to another part, whereas RatesOf
        // reads the entries the part itself holds.
        return static_cast<TRates*>(Part(PartIndex)->UsingRates()->ItemAt(Category))->Preparation()->Amount();
    }
    // The category names of the part's rate entries.
    QStringList PartsNamed(int PartIndex) const
    {
        QStringList Names;
        for (int c = 0; c < Part(PartIndex)->Rates()->Count(); ++c)
            Names << RatesOf(Part(PartIndex), c)->Category()->Description();
        return Names;
    }
    void Import(const QList<int>& Indexes)
    {
        // None of the optional extras is asked for. The second of the three flags is the one that
        // brings pending work over, and the test for that calls ImportParts directly.
        Bill.ImportParts(Other.get(), Indexes, iptNone, false, false, false);
    }

    std::unique_ptr<TBill> Other;
};

TEST_F(ImportParts, TheMessageNamesThePartsImported)
{
    const struct
    {
        QList<int> Indexes;
        const char* Message;
        int PartsMade;
    } Cases[] = {
        {{}, "No parts were imported.", 0},
        {{0}, "Part 1 was imported.", 1},
        {{1, 4}, "Parts 2 and 5 were imported.", 2},
        {{0, 3, 5}, "Parts 1, 4 and 6 were imported.", 3},
        // An index naming no part makes no part and is not named.
        {{0, 9, 3}, "Parts 1 and 4 were imported.", 2},
        {{7}, "No parts were imported.", 0},
    };
    // The cases run one after another on the same bill, which keeps growing, so each measures the
    // parts it adds against the count taken just before.
    for (const auto& C : Cases) {
        Prompts.Messages.clear();
        const int Before = Bill.Parts()->Count();
        Import(C.Indexes);
        // Comparing the whole list also proves that exactly one message was shown. Its numbers are
        // positions in the source bill counted from 1, so indexes 1 and 4 read as "2 and 5".
        EXPECT_EQ(Prompts.Messages, QStringList(QString::fromLatin1(C.Message)));
        EXPECT_EQ(Bill.Parts()->Count() - Before, C.PartsMade) << C.Message;
    }
}

TEST_F(ImportParts, RatesGoByCategoryNameIntoThisBillsCategories)
{
    Import({2});
    ASSERT_EQ(Bill.Parts()->Count(), 2);
    EXPECT_FALSE(Part(1)->UsesRatesFromAnotherPart());
    // Part index 2 has 301 for Assistant at source position 1. Here ASSISTANT is category 0, and
    // the amount has followed the name, not the position.
    EXPECT_EQ(Rate(1, 0), Currency::FromPounds(301)); // assistant
    EXPECT_EQ(Rate(1, 1), Currency::FromPounds(300)); // partner
    // The entry must point at the category object of the receiving bill, not at the one of the
    // same name in the source.
    EXPECT_EQ(RatesOf(Part(1), 0)->Category(), Bill.CategoryAt(0));
    EXPECT_EQ(Part(1)->Description(), QStringLiteral("Part 3"));
}

TEST_F(ImportParts, APartUsingAnImportedPartsRatesRefersToItsCopy)
{
    OtherPart(3)->SetUseRatesFromPart(2);
    // Source parts 2 and 3 land at 1 and 2, so the reference to 2 has to be rewritten to 1. Left
    // as it was, the part would refer to itself.
    Import({2, 3});
    ASSERT_EQ(Bill.Parts()->Count(), 3);
    EXPECT_EQ(Part(2)->RealUseRatesFromPart(), 1);
    EXPECT_EQ(Rate(2, 1), Currency::FromPounds(300));
    // The referenced part comes later in the list: the reference is where
    // its copy is put.
    OtherPart(1)->SetUseRatesFromPart(4);
    // The copies land at 3 and 4. The reference is to the second of them, which does not exist yet
    // when the first is made. The rate of 500 is that of source part 4, whose own number gives 100
    // * 5.
    Import({1, 4});
    EXPECT_EQ(Part(3)->RealUseRatesFromPart(), 4);
    EXPECT_EQ(Rate(3, 1), Currency::FromPounds(500));
}

TEST_F(ImportParts, APartImportedWithoutThePartWhoseRatesItUsesTakesACopyOfThem)
{
    OtherPart(3)->SetUseRatesFromPart(2);
    // Source part 2 stays behind, so there is nothing to refer to. The copy takes over the rates
    // that were in force, 300 and 301, and not the 400 and 401 stored in the part itself.
    Import({3});
    EXPECT_FALSE(Part(1)->UsesRatesFromAnotherPart());
    EXPECT_EQ(Rate(1, 1), Currency::FromPounds(300));
    EXPECT_EQ(Rate(1, 0), Currency::FromPounds(301));
}

TEST_F(ImportParts, SkippedIndexesDoNotShiftRateReferences)
{
    OtherPart(3)->SetUseRatesFromPart(2);
    // Index 8 names no part and takes up no place. If it were counted, the reference would come
    // out as 2 instead of 1.
    Import({8, 2, 3});
    ASSERT_EQ(Bill.Parts()->Count(), 3);
    EXPECT_EQ(Part(2)->RealUseRatesFromPart(), 1);
}

TEST_F(ImportParts, SuccessFeesAreReusedWhenEqualAndCopiedOtherwise)
{
    auto AddFee = [](TBill& B, int Percent) {
        auto* Fee = static_cast<TSuccessFee*>(B.SuccessFees()->Add(nullptr, -1));
        Fee->SetPercentage(Currency::FromPounds(Percent));
        return Fee;
    };
    // This bill has 50 at position 0; the source has 25 at 0 and 50 at 1. The equal fee sits at
    // different positions, so keeping the source's number would assign the wrong one.
    AddFee(Bill, 50);
    AddFee(*Other, 25);
    TSuccessFee* Same = AddFee(*Other, 50);
    // Hung on the fee two of the imported parts share, to see whether it is copied once or once
    // for each part.
    static_cast<TDisbursement*>(Same->Disbursements()->Add(nullptr, -1))->SetDescription(QStringLiteral("fee"));
    OtherPart(0)->SetSuccessFeeAssignment(1);
    OtherPart(1)->SetSuccessFeeAssignment(1);
    OtherPart(2)->SetSuccessFeeAssignment(0);
    Import({0, 1, 2});
    // The 50 already here is reused for the first two parts, and the 25 is added after it as
    // number 1 for the third.
    ASSERT_EQ(Bill.SuccessFees()->Count(), 2);
    EXPECT_EQ(Part(1)->SuccessFeeAssignment(), 0);
    EXPECT_EQ(Part(2)->SuccessFeeAssignment(), 0);
    EXPECT_EQ(Part(3)->SuccessFeeAssignment(), 1);
    // The disbursements of the success fee come over once.
    EXPECT_EQ(static_cast<TSuccessFee*>(Bill.SuccessFees()->ItemAt(0))->Disbursements()->Count(), 1);
}

TEST_F(ImportParts, AFeeRangeCutByTheImportIsMentioned)
{
    TCDFee* Fee = OtherPart(3)->Costs()->CDFee();
    Fee->SetEnabled(true);
    // The fee belongs to part 3 and covers the parts from 2 up to it, so the range is whole just
    // when both are imported.
    Fee->SetPartStart(2);
    Import({2, 3});
    // Both parts came over, to positions 1 and 2, so the start follows to 1 and the message says
    // no more than which parts were imported.
    EXPECT_EQ(Part(2)->Costs()->CDFee()->PartStart(), 1);
    EXPECT_EQ(Prompts.Messages.value(0), QStringLiteral("Parts 3 and 4 were imported."));
    Prompts.Messages.clear();
    Import({3});
    // The second import puts the copy at 3. Its range starts at 2, which in this bill is the copy
    // from the first import and not the part the fee covered in the source, so the message asks
    // for a check.
    EXPECT_EQ(Part(3)->Costs()->CDFee()->PartStart(), 2);
    EXPECT_EQ(Prompts.Messages.value(0),
              QStringLiteral("Part 4 was imported.  The Costs Draftsman's fee in that part applies to a range of "
                             "parts, not all of which were imported. You may wish to check that the Costs "
                             "Draftsman's fee is correct for this bill."));
}

TEST_F(ImportParts, PendingWorkComesOverProposedForTheImportedParts)
{
    // The registry may already hold these classes from an earlier test in the same process, so
    // each is registered just when it is not found.
    for (const TkrClassInfo* Class : {&ImportTestPending<TAttendance>::StaticClass(),
                                      &ImportTestPending<TDisbursement>::StaticClass()})
        if (!kr::FindClass(Class->ClassName()))
            kr::RegisterClass(*Class);
    // The pending interface is a second base beside the item's own class, so it takes a
    // dynamic_cast to get across from one to the other.
    auto Propose = [](TGridItem* Item, const TPart* Part) {
        dynamic_cast<TPendingWorkItem*>(Item)->SetProposedPartID(int32_t(Part->krID()));
    };
    // One attendance is proposed for the part to be imported and the other for a part that stays
    // behind; the two must come out differently.
    Propose(Other->PendingAtts()->Add(nullptr, -1), OtherPart(3));
    Propose(Other->PendingAtts()->Add(nullptr, -1), OtherPart(1));
    Propose(Other->PendingDisbs()->Add(nullptr, -1), OtherPart(3));
    ASSERT_EQ(Other->PendingAtts()->Count() + Other->PendingDisbs()->Count(), 3);

    // The fifth argument, true here, asks for the pending work. All three items come over,
    // although just one of the source's parts is imported.
    Bill.ImportParts(Other.get(), {3}, iptNone, false, true, false);
    EXPECT_EQ(Prompts.Messages,
              QStringList(QStringLiteral("Part 4 was imported.\n3 pending work items were imported.")));
    auto Proposed = [](TkrList* List, int i) {
        return dynamic_cast<TPendingWorkItem*>(List->GetItem(i))->ProposedPartID();
    };
    ASSERT_EQ(Bill.PendingAtts()->Count(), 2);
    ASSERT_EQ(Bill.PendingDisbs()->Count(), 1);
    // The proposal held the id of the source part and now holds that of its copy in this bill.
    EXPECT_EQ(Proposed(Bill.PendingAtts(), 0), int32_t(Part(1)->krID()));
    // Work proposed for a part that was not imported is proposed for none.
    EXPECT_EQ(Proposed(Bill.PendingAtts(), 1), 0);
    EXPECT_EQ(Proposed(Bill.PendingDisbs(), 0), int32_t(Part(1)->krID()));

    // Leaves the source with a single pending item, to check the singular wording of the message.
    Other->PendingAtts()->Clear();
    Other->PendingDisbs()->Delete(0, true);
    Other->PendingAtts()->Add(nullptr, -1);
    Prompts.Messages.clear();
    Bill.ImportParts(Other.get(), {0, 1}, iptNone, false, true, false);
    EXPECT_EQ(Prompts.Messages,
              QStringList(QStringLiteral("Parts 1 and 2 were imported.\n1 pending work item was imported.")));
    Prompts.Messages.clear();
    // One pending item is still in the source, but without the flag it is neither brought over nor
    // mentioned.
    Bill.ImportParts(Other.get(), {0}, iptNone, false, false, false);
    EXPECT_EQ(Prompts.Messages, QStringList(QStringLiteral("Part 1 was imported.")));
}

TEST_F(ImportParts, InTheBudgetingEditionNothingRefersIntoTheReleasedBill)
{
    App.SetBudgetEdition(true);
    // Part 2 is not among the parts imported below, so its rates have to be copied for part 3.
    OtherPart(3)->SetUseRatesFromPart(2);
    auto* Step = static_cast<TProceduralStep*>(OtherPart(3)->ProceduralSteps()->Add(nullptr, -1));
    Step->SetDescription(QStringLiteral("Hearing"));
    auto* FE = static_cast<TFeeEarner*>(Other->FeeEarners()->Add(nullptr, -1));
    FE->SetDescription(QStringLiteral("Ann Hill"));
    // Category 0 is Partner in the source but ASSISTANT in the receiving bill.
    FE->SetCategoryIndex(0);
    auto* Att = static_cast<TAttendance*>(Step->Attendances()->Add(nullptr, -1));
    Att->SetDescription(QStringLiteral("Attending"));
    Att->SetFeeEarnerName(QStringLiteral("Ann Hill"));
    Att->SetTime(60);
    // The parts are placed in the order given, not in that of the source: index 3 becomes part 1
    // and index 0 becomes part 2.
    Import({3, 0});
    // The source bill goes before anything is checked, so a pointer still leading into it is
    // followed after its end by the reads below.
    Other.reset();

    ASSERT_EQ(Bill.Parts()->Count(), 3);
    for (int p = 1; p < 3; ++p) {
        ASSERT_EQ(Part(p)->Rates()->Count(), Bill.Categories()->Count());
        EXPECT_FALSE(Part(p)->UsesRatesFromAnotherPart());
        for (int c = 0; c < Bill.Categories()->Count(); ++c)
            EXPECT_EQ(RatesOf(Part(p), c)->Category(), Bill.CategoryAt(c)) << p << " " << c;
    }
    // The first copy has the partner rate of source part 2, the part it referred to. The second
    // has the assistant rate of source part 0, 100 * 1 + 1.
    EXPECT_EQ(Rate(1, 1), Currency::FromPounds(300));
    EXPECT_EQ(Rate(2, 0), Currency::FromPounds(101));
    auto* Copied = static_cast<TProceduralStep*>(Part(1)->ProceduralSteps()->ItemAt(0));
    ASSERT_NE(Copied, nullptr);
    auto* Attending = static_cast<TAttendance*>(Copied->Attendances()->ItemAt(0));
    EXPECT_EQ(Attending->Description(), QStringLiteral("Attending"));
    EXPECT_EQ(Attending->FeeEarnerName(), QStringLiteral("Ann Hill"));
    EXPECT_EQ(Attending->Time(), 60);
    (void)Attending->Amount();
    // Reads a text through the party of each party work entry that has one, which means following
    // the pointer and not just testing it.
    for (int p = 1; p < 3; ++p)
        for (int w = 0; w < Part(p)->PartyWork()->Count(); ++w)
            if (TPartyWork* PW = Part(p)->PartyWork()->PartyWork(w); PW && PW->Party())
                EXPECT_FALSE(PW->Party()->Description().isNull());
    // The spelling and order are this bill's own; the source has "Partner" and "Assistant".
    EXPECT_EQ(PartsNamed(1), QStringList({"ASSISTANT", "partner"}));
}

// Merging parts

class MergeParts : public PartsManage
{
protected:
    void SetUp() override
    {
        PartsManage::SetUp();
        BillBuilder B(Bill, 3);
        // All three parts begin with the same rates, 200 and 201. A test that needs a difference
        // changes one amount itself.
        for (int p = 0; p < 3; ++p)
            for (int c = 0; c < 2; ++c)
                RatesOf(Part(p), c)->Preparation()->SetAmount(Currency::FromPounds(200 + c));
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QStringLiteral("Ann"));
        FE->SetCategoryIndex(1);
        // Ann works in the second part.
        auto* Step = static_cast<TProceduralStep*>(Part(1)->ProceduralSteps()->Add(nullptr, -1));
        Work = static_cast<TAttendance*>(Step->Attendances()->Add(nullptr, -1));
        // Assignment 0 is the one for Ann, the bill's one fee earner, as LinkedFeeEarner reads 0
        // when nothing has changed.
        Work->SetWorkAssignmentIndex(0);
        Work->SetTime(30);
        Link = Step->SummaryAssessmentDetails();
        // The link starts on the same assignment as the attendance, so it can stand in for the
        // work when a test asks where that went.
        Link->SetWorkAssignmentIndex(0);
    }
    TPart* Part(int i) const { return static_cast<TPart*>(Bill.Parts()->ItemAt(i)); }
    QList<TPart*> FirstTwo() const { return {Part(0), Part(1)}; }
    TFeeEarner* FE(int i) const { return static_cast<TFeeEarner*>(Bill.FeeEarners()->ItemAt(i)); }
    // The fee earner (by position) of the step's summary-assessment link.
    int LinkedFeeEarner() const
    {
        // The link holds the position of a work assignment, not of a fee earner, so the assignment
        // has to be looked up first.
        return static_cast<TWorkAssignment*>(Bill.WorkAssignments()->ItemAt(Link->WorkAssignmentIndex()))
            ->FeeEarnerIndex();
    }

    TAttendance* Work = nullptr;
    // The step's summary-assessment link, which follows the work moved to
    // another fee earner.
    TSummaryAssessmentDetails* Link = nullptr;
};

TEST_F(MergeParts, IdenticalRatesChangeNothing)
{
    // Copies are asked for when rates change, and the two parts have equal ones, so neither a
    // category nor a fee earner is added.
    Bill.AdjustRatesOnMergeParts(FirstTwo(), mpfRateChange, mpcCreate);
    EXPECT_EQ(Bill.Categories()->Count(), 2);
    EXPECT_EQ(Bill.FeeEarners()->Count(), 1);
    EXPECT_EQ(LinkedFeeEarner(), 0);
}

TEST_F(MergeParts, AlwaysCopyingGivesEveryMergedPartItsOwnFeeEarners)
{
    // Three merged parts end up with three fee earners: Ann stays for the first, and the second
    // and third get a copy each, even though she has work in one part alone. The rates are equal,
    // so no category is added.
    Bill.AdjustRatesOnMergeParts({Part(0), Part(1), Part(2)}, mpfAlways, mpcCreate);
    EXPECT_EQ(Bill.Categories()->Count(), 2);
    ASSERT_EQ(Bill.FeeEarners()->Count(), 3);
    // The copy made for the second part carries its work.
    EXPECT_EQ(LinkedFeeEarner(), 1);
}

TEST_F(MergeParts, NeverCopyingFeeEarnersMakesNoCategoryEither)
{
    // The rates now differ, 201 against 300, which would call for copies under the rate-change
    // setting. Refusing fee-earner copies overrides that for both category settings.
    RatesOf(Part(1), 1)->Preparation()->SetAmount(Currency::FromPounds(300));
    for (auto Categories : {mpcCreate, mpcDoNothing})
        Bill.AdjustRatesOnMergeParts(FirstTwo(), mpfNever, Categories);
    EXPECT_EQ(Bill.Categories()->Count(), 2);
    EXPECT_EQ(Bill.FeeEarners()->Count(), 1);
}

TEST_F(MergeParts, DifferentRatesMakeACategoryAndAFeeEarnerCarryingTheWork)
{
    RatesOf(Part(1), 1)->Preparation()->SetAmount(Currency::FromPounds(300));
    // Ann's category, Assistant, is at 201 in the first part and 300 in the second. Once merged,
    // the parts share one set of rates, so the second amount needs a category of its own, and
    // Ann's work there needs a fee earner in that category.
    Bill.AdjustRatesOnMergeParts(FirstTwo(), mpfRateChange, mpcCreate);

    ASSERT_EQ(Bill.Categories()->Count(), 3);
    // Copies take the list's next free name.
    EXPECT_EQ(Bill.CategoryAt(2)->Description(), QStringLiteral("Assistant 2"));
    // The first part's rates for the new category are the second part's.
    EXPECT_EQ(RatesOf(Part(0), 2)->Preparation()->Amount(), Currency::FromPounds(300));
    // Adding the new category leaves the first part's existing rate as it was.
    EXPECT_EQ(RatesOf(Part(0), 1)->Preparation()->Amount(), Currency::FromPounds(201));
    ASSERT_EQ(Bill.FeeEarners()->Count(), 2);
    EXPECT_EQ(FE(1)->Description(), QStringLiteral("Ann 2"));
    // The copy is in the new category 2, while the original Ann stays in 1 for her work in the
    // first part.
    EXPECT_EQ(FE(1)->CategoryIndex(), 2);
    EXPECT_EQ(FE(0)->CategoryIndex(), 1);
    // The work moved to the copy, so it keeps its rate after the merge.
    EXPECT_EQ(LinkedFeeEarner(), 1);
    EXPECT_TRUE(Prompts.Messages.isEmpty());
}

TEST_F(MergeParts, PartsUsingTheRatesOfAPartThatGoesKeepThemAsTheirOwn)
{
    // Sets the second part's rate apart from the 200 elsewhere, so that 350 in the third part can
    // have come from nowhere else.
    RatesOf(Part(1), 0)->Preparation()->SetAmount(Currency::FromPounds(350));
    Part(2)->SetUseRatesFromPart(1);
    // The third part refers to the second, which the merge will take away. Its reference is
    // dropped and the amounts it led to are copied in.
    Bill.MergeRatesOfParts(FirstTwo());
    EXPECT_FALSE(Part(2)->UsesRatesFromAnotherPart());
    EXPECT_EQ(RatesOf(Part(2), 0)->Preparation()->Amount(), Currency::FromPounds(350));
}

TEST_F(MergeParts, AFirstPartUsingOtherRatesTakesItsOwnCopyWhenTheOthersDiffer)
{
    // A fourth part at position 3, outside the merge, supplies the rates the first part uses.
    Bill.Parts()->Add(nullptr, -1);
    RatesOf(Part(3), 0)->Preparation()->SetAmount(Currency::FromPounds(410));
    Part(0)->SetUseRatesFromPart(3);
    // The second part's rates, still at 200, differ from the 410 in force for the first. Before
    // any category is added to them, the first part gets its own copy, so the fourth part is not
    // drawn into the change.
    Bill.MergeRatesOfParts(FirstTwo());
    EXPECT_FALSE(Part(0)->UsesRatesFromAnotherPart());
    EXPECT_EQ(RatesOf(Part(0), 0)->Preparation()->Amount(), Currency::FromPounds(410));
}

TEST_F(MergeParts, TheEndOfTheRatesChainAndRatesComparedThroughIt)
{
    Part(1)->SetUseRatesFromPart(0);
    Part(2)->SetUseRatesFromPart(1);
    EXPECT_EQ(Part(2)->UltimateUseRatesFromPart(), 0);
    // A part with rates of its own is the end of its chain and gives its own position.
    EXPECT_EQ(Part(0)->UltimateUseRatesFromPart(), 0);
    // The same list object is expected at the end of the chain, not a copy with equal amounts.
    EXPECT_EQ(Part(2)->UsingRates(), Part(0)->Rates());
    // The first part may not take the rates of a part whose chain leads back.
    EXPECT_FALSE(Part(0)->CanSetRatesFromPart(2));
    EXPECT_FALSE(Part(0)->CanSetRatesFromPart(1));
    // -1 stands for the part's own rates and is accepted, and so is the part's own position.
    // Position 7 names no part and is refused.
    EXPECT_TRUE(Part(0)->CanSetRatesFromPart(-1));
    EXPECT_TRUE(Part(0)->CanSetRatesFromPart(0));
    EXPECT_FALSE(Part(0)->CanSetRatesFromPart(7));
    // The third part already leads to the second, so pointing the second at the third would close
    // a loop.
    EXPECT_TRUE(Part(1)->CanSetRatesFromPart(2) == false);
    // Outside a bill a part has no position to give, so the answer is -1.
    TPart Loose;
    EXPECT_EQ(Loose.UltimateUseRatesFromPart(), -1);

    // Part 3's own rates equal part 1's; a change to part 1 shows through the chain.
    Part(2)->SetUseRatesFromPart(-1);
    EXPECT_TRUE(Part(1)->HasSameRatesAs(*Part(2)));
    // The change is made in the first part, which the second still refers to. The second therefore
    // counts as changed too, although its own entries were not touched.
    RatesOf(Part(0), 1)->Preparation()->SetAmount(Currency::FromPounds(999));
    EXPECT_FALSE(Part(1)->HasSameRatesAs(*Part(2)));
    EXPECT_FALSE(Part(2)->HasSameRatesAs(*Part(1)));
    EXPECT_TRUE(Part(1)->HasSameRatesAs(*Part(0)));
}

} // namespace

namespace {

// A rates hub that may be inside an update and counts the rates windows'
// refreshes.
class RecordingRatesUI final : public TRatesUIService
{
public:
    RecordingRatesUI() { FPrevious = InstallRatesUIService(this); }
    ~RecordingRatesUI() override { InstallRatesUIService(FPrevious); }
    // Set by the test to stand for a command in progress; the part asks for it through IsUpdating.
    bool Updating = false;
    int Refreshes = 0;
    bool IsUpdating() const override { return Updating; }
    void UpdateRatesWindows() override { ++Refreshes; }

private:
    TRatesUIService* FPrevious = nullptr;
};

TEST_F(MergeParts, InsideAnUpdateAPartMayPointAtAnyPartAndEachChangeRefreshesTheRatesWindows)
{
    RecordingRatesUI Rates;
    Part(1)->SetUseRatesFromPart(0);
    EXPECT_EQ(Rates.Refreshes, 1);
    // Outside an update the loop is refused with the message and no refresh.
    Part(0)->SetUseRatesFromPart(1);
    EXPECT_EQ(Prompts.Messages.size(), 1);
    EXPECT_FALSE(Part(0)->UsesRatesFromAnotherPart());
    EXPECT_EQ(Rates.Refreshes, 1);
    // A command rearranging the parts stores what it is given, its own
    // position included, and mends the chain before its update ends.
    Rates.Updating = true;
    // Its own position is stored as given here, while the loop check is not applied.
    Part(2)->SetUseRatesFromPart(2);
    EXPECT_EQ(Part(2)->RealUseRatesFromPart(), 2);
    Part(0)->SetUseRatesFromPart(1);
    EXPECT_EQ(Part(0)->RealUseRatesFromPart(), 1);
    EXPECT_EQ(Prompts.Messages.size(), 1);
    // One refresh from before the update and one for each of the two references stored during it;
    // the refused change added none.
    EXPECT_EQ(Rates.Refreshes, 3);
    // Setting what is stored changes nothing.
    Part(0)->SetUseRatesFromPart(1);
    EXPECT_EQ(Rates.Refreshes, 3);
    // Opens the loop between the first two parts again, so the bill is not left with a chain that
    // has no end.
    Part(0)->SetUseRatesFromPart(-1);
}

TEST_F(MergeParts, MultipleCategoriesAndFeeEarnersForTheExports)
{
    // The bill has two categories but Ann as its one fee earner. Adding a second fee earner is
    // enough to change the answer, even with no work assigned to them.
    EXPECT_TRUE(Bill.ExportingMultipleCategories());
    EXPECT_FALSE(Bill.ExportingMultipleFeeEarners());
    Bill.FeeEarners()->Add(nullptr, -1);
    EXPECT_TRUE(Bill.ExportingMultipleFeeEarners());
}

} // namespace

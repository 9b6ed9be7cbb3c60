/*
 * Tests a disbursement from its setters and derived values through merging and copying to its
 * stored forms. Items are mostly added to a test bill, whose counsel list decides the counsel
 * answers, while scripted replies stand in for the user when a change would discard something.
 * Items made on their own show what holds without a bill. The storage tests fill one item, write
 * it, read it back under several data versions and compare, and the oldest form is read from
 * prepared bytes. Several tests depend on order, since a reply must be scripted before the setter
 * that asks for it.
 */
#include "core/work/disbursement.h"
#include "core/work/tests/disbfixture.h"
#include "tests/support/recordingui.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"
#include "tests/support/transfertesting.h"

#include "core/framework/krexceptions.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"
#include "core/model/krdate.h"
#include "core/model/workhub.h"
#include "core/work/partywork.h"

#include <gtest/gtest.h>

namespace {

// Members are destroyed in reverse order, so the bill and its disbursements go before the prompt
// and the application they were made under.
class Disbursements : public ::testing::Test
{
protected:
    // The work classes are registered before each test body runs, after the members have been
    // constructed.
    void SetUp() override { RegisterWorkClasses(); }

    TTestKarvell App;
    TScriptedPrompt Answers;
    TTestDisbBill Bill;
};

struct ScaleCase
{
    const char* Typed;      // percentage as typed
    const char* Percentage; // the percentage stored
    const char* Amount;
    uint8_t Rounding;
    // Expected for both the amount and the VAT, since the test gives the item the same figure for
    // each.
    const char* Scaled;
};

TEST_F(Disbursements, PercentageTextAndScaledAmounts)
{
    // A leading slash divides 100: "/3" is stored as 33.3333, and 300 at that rate is 99.9999,
    // which rounds to 100.00. A zero or unreadable divisor gives 0 percent. Text after the number
    // is ignored, while empty text means 100. Half of 100.01 is 50.005, which common rounding
    // takes up to 50.01 and bankers' rounding takes to the even 50.00.
    const ScaleCase Cases[] = {
        {"", "100", "100.004", rmCommon, "100.00"},
        {"/3", "33.3333", "300", rmCommon, "100.00"},
        {"/4", "25", "100", rmCommon, "25.00"},
        {"/0", "0", "100", rmCommon, "0"},
        {"/x", "0", "100", rmCommon, "0"},
        {"80%", "80", "100", rmCommon, "80.00"},
        {"50", "50", "100.01", rmCommon, "50.01"},
        {"50", "50", "100.01", rmBankers, "50.00"},
        {"12.5 % of it", "12.5", "80", rmCommon, "10.00"},
    };
    for (const ScaleCase& C : Cases) {
        // The rounding method is an application option read when the amount is scaled, so it has
        // to be set before the checks of each row.
        App.Options().SetRoundingMethod(C.Rounding);
        TDisbursement& D = AddDisb(Bill.Disbs(), Money(C.Amount), Money(C.Amount));
        D.SetPercentageStr(QString::fromLatin1(C.Typed));
        EXPECT_EQ(D.Percentage(), Money(C.Percentage)) << C.Typed;
        EXPECT_EQ(D.Amount(), Money(C.Scaled)) << C.Typed;
        EXPECT_EQ(D.VAT(), Money(C.Scaled)) << C.Typed;
        // The active amount is the figure as entered. The percentage is applied on reading Amount
        // and VAT and does not overwrite it.
        EXPECT_EQ(D.ActiveAmount(), Money(C.Amount)) << C.Typed;
    }
    TDisbursement New;
    EXPECT_EQ(New.PercentageStr(), "100");
    New.SetPercentageStr(QStringLiteral("/3"));
    EXPECT_EQ(New.PercentageStr(), "33.3333");
    EXPECT_EQ(New.PercentageStrEx(), "33.3333%");
}

TEST_F(Disbursements, ExpertCostOnCounselsFeeAsksAndBecomesAnExpertsFee)
{
    Bill.Counsel.push_back({QStringLiteral("Ms Bright")});
    TDisbursement& D = AddDisb(Bill.Disbs(), Money("500"));
    D.SetCounselAssignmentIndex(0);
    ASSERT_TRUE(D.Counsel());

    // A refusal leaves the item as it was: it is still counsel's fee and the prep cost stays zero.
    Answers.Script({TPromptAnswer::No});
    D.SetExpertPrepCost(Money("120"));
    EXPECT_TRUE(D.Counsel());
    EXPECT_EQ(D.ActiveExpertPrepCost(), Currency());

    Answers.Script({TPromptAnswer::Yes});
    D.SetExpertPrepCost(Money("120"));
    // Asks nothing, because the Yes above has already made the item an expert's fee. That is why
    // two questions are counted, one for each try at the prep cost. The amount becomes the sum of
    // the costs, 120 + 30 = 150.
    D.SetExpertTravelCosts(Money("30"));
    EXPECT_FALSE(D.Counsel());
    EXPECT_TRUE(D.ExpertFees());
    EXPECT_EQ(D.CounselAssignmentIndex(), -1);
    EXPECT_EQ(D.ActiveAmount(), Money("150"));
    ASSERT_EQ(Answers.Questions.size(), 2);
    EXPECT_EQ(Answers.Questions[0], "This disbursement is a Counsel's Fee. If you assign it to an Expert, its "
                                    "Counsel's Fee status will be removed. Do you want to do this?");

    // A new amount loses the breakdown, after asking.
    Answers.Script({TPromptAnswer::No});
    D.SetAmount(Money("999"));
    EXPECT_EQ(D.ActiveAmount(), Money("150"));
    EXPECT_TRUE(Answers.Questions.last().startsWith("You have recorded detailed expert fees"));
    Answers.Script({TPromptAnswer::Yes});
    D.SetAmount(Money("999"));
    EXPECT_EQ(D.ActiveAmount(), Money("999"));
    EXPECT_EQ(D.ActiveExpertPrepCost(), Currency());
    EXPECT_EQ(D.ActiveExpertTravelCosts(), Currency());
    EXPECT_FALSE(D.HasExpertCostBreakdown());
}

TEST_F(Disbursements, KindsExcludeEachOther)
{
    TDisbursement& D = AddDisb(Bill.Disbs(), Money("10"));
    D.SetExpertFees(true);
    // The flag belongs to an expert's fee, so it raises no question here, and it is cleared
    // further down together with the expert mark.
    D.SetExpertAuthorityToExceedRate(true);
    EXPECT_TRUE(Answers.Questions.isEmpty());

    Answers.Script({TPromptAnswer::No});
    D.SetCourtFees(true);
    EXPECT_FALSE(D.CourtFees());
    EXPECT_TRUE(D.ExpertFees());

    Answers.Script({TPromptAnswer::Yes});
    D.SetCourtFees(true);
    EXPECT_TRUE(D.CourtFees());
    EXPECT_FALSE(D.ExpertFees());
    EXPECT_FALSE(D.ExpertAuthorityToExceedRate());
    ASSERT_EQ(Answers.Questions.size(), 2);
    EXPECT_EQ(Answers.Questions[1], "This disbursement is marked as an expert's fee. If you assign it as a court "
                                    "fee it will no longer be considered an expert's fee. Do you want to continue?");

    // During undo nothing is asked and the change goes through.
    WorkUI->SetUndoRedoInProgress(true);
    Bill.Counsel.push_back({QStringLiteral("Mr Grey")});
    D.SetCounselAssignmentIndex(0);
    WorkUI->SetUndoRedoInProgress(false);
    EXPECT_EQ(Answers.Questions.size(), 2);
    EXPECT_TRUE(D.Counsel());
    EXPECT_FALSE(D.CourtFees());
}

TEST_F(Disbursements, CounselByNameAsksToCreateMissingCounsel)
{
    TDisbursement& D = AddDisb(Bill.Disbs());
    Answers.Script({TPromptAnswer::No});
    D.SetCounselName(QStringLiteral("Mr Black"));
    EXPECT_EQ(D.CounselAssignmentIndex(), -1);
    // An item in a bill shows "Unassigned" when it has no counsel, while the item without a bill
    // at the end of this test shows an empty name.
    EXPECT_EQ(D.CounselName(), "Unassigned");
    Answers.Script({TPromptAnswer::Yes});
    D.SetCounselName(QStringLiteral("Mr Black"));
    EXPECT_EQ(Answers.Questions.last(), "Do you want to create the Counsel \"Mr Black\"?");
    // Yes adds the counsel to the bill and links the item to it. The bill had none, so the new one
    // gets index 0.
    EXPECT_EQ(D.CounselAssignmentIndex(), 0);
    EXPECT_EQ(D.CounselName(), "Mr Black");
    TDisbursement Alone;
    EXPECT_EQ(Alone.CounselName(), "");
}

struct PaidCase
{
    const char* Description;
    bool Paid;
};

TEST_F(Disbursements, TheWordPaidInTheDescriptionMarksItPaid)
{
    // The match is on the whole word and ignores case. Brackets and spaces end a word, so "(Paid)"
    // counts, but the letters inside "Unpaid", "Prepaid" and "Paidwork" do not.
    const PaidCase Cases[] = {
        {"Court fee paid", true},      {"PAID in full", true}, {"fee (Paid)", true},
        {"Unpaid invoice", false},     {"Prepaid card", false}, {"Paidwork", false},
    };
    for (const PaidCase& C : Cases) {
        TDisbursement& D = AddDisb(Bill.Disbs());
        D.SetDescription(QString::fromLatin1(C.Description));
        EXPECT_EQ(D.Paid(), C.Paid) << C.Description;
        D.SetDescription(QStringLiteral("Something else"));
        EXPECT_EQ(D.Paid(), C.Paid) << C.Description; // never cleared again
    }
}

struct VatAtCase
{
    const char* Amount;
    const char* Vat;
    const char* Rate;
    bool At;
};

TEST_F(Disbursements, VatIsAtTheRate)
{
    // The VAT is compared with the unrounded product: 20 percent of 33.33 is 6.666, so 6.67 does
    // not count as being at the rate. Zero VAT or a zero rate passes against 100, but VAT of 5 on
    // a zero amount does not.
    const VatAtCase Cases[] = {
        {"100", "20", "20", true},   {"100", "17.5", "17.5", true}, {"100", "20", "17.5", false},
        {"100", "0", "20", true},    {"100", "20", "0", true},      {"0", "5", "20", false},
        {"33.33", "6.666", "20", true}, {"33.33", "6.67", "20", false},
    };
    for (const VatAtCase& C : Cases) {
        TDisbursement D;
        D.SetAmount(Money(C.Amount));
        D.SetVAT(Money(C.Vat));
        EXPECT_EQ(D.VatIsAt(Money(C.Rate)), C.At) << C.Amount << " " << C.Vat << " at " << C.Rate;
    }
}

TEST_F(Disbursements, CreationFollowsTheCurrentBillsFundingView)
{
    struct Hub final : TWorkUIService
    {
        TKRWork* Bill = nullptr;
        TKRWork* CurrentBill() const override { return Bill; }
    } WorkHub;
    WorkHub.Bill = &Bill;
    // The constructor asks the installed service for the current bill, so the hub has to be in
    // place before an item is made.
    InstallWorkUIService(&WorkHub);
    const struct
    {
        uint8_t View;
        bool Default;
        // btAll takes the bill's default. The other views override it: btCLS gives legal aid
        // though the default is false, and btIP and btCOP refuse it though the default is true.
        bool CLS;
    } Cases[] = {{btAll, true, true}, {btAll, false, false}, {btCLS, false, true}, {btIP, true, false}, {btCOP, true, false}};
    for (const auto& C : Cases) {
        Bill.FundingView = C.View;
        Bill.DefaultCLS = C.Default;
        TDisbursement D;
        EXPECT_EQ(D.EnteredCLS(), C.CLS) << int(C.View);
        EXPECT_EQ(D.Percentage(), Money("100"));
        EXPECT_EQ(D.CounselAssignmentIndex(), -1);
        EXPECT_EQ(D.ExpertWorkType(), ewtReport);
        EXPECT_EQ(D.CounselN260Type(), cntNone);
    }
    // The hub is a local object, so the service pointer must be dropped before the function
    // returns.
    InstallWorkUIService(nullptr);
}

// A procedural step, as the default phase of new work finds it by name.
class TDisbTestStep : public TKRWork
{
public:
    explicit TDisbTestStep(TGridObject* aParent)
        : TKRWork(aParent), FDisbs(std::make_unique<TDisbursementList>(this, dtProcStepDisbs, true))
    {
    }
    // The class reports the name "TProceduralStep" rather than its own, because the lookup goes by
    // that name. With another name the phase would not be found.
    static const TkrClassInfo& StaticClass() { return kr::ClassInfoFor<TDisbTestStep, TKRWork>("TProceduralStep"); }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
    TDisbursementList& Disbs() { return *FDisbs; }

private:
    std::unique_ptr<TDisbursementList> FDisbs;
};

TEST_F(Disbursements, NewItemTakesTheDefaultPhaseWhateverTheFirstCounsel)
{
    // The legal-aid test runs before the counsel link is set: with the link
    // at -1 a legal-aid first counsel does not make a new item legal aid.
    Bill.Counsel.push_back({QStringLiteral("Legal aid counsel"), true});
    TDisbTestStep Step(&Bill);
    // The phase is put on the step before the item is added, so that it is there for the new item
    // to take.
    Step.SetActualPhase(50);
    TDisbursement& D = AddDisb(Step.Disbs());
    EXPECT_EQ(D.ActualPhase(), 50);
    EXPECT_FALSE(D.CLS());
}

TEST_F(Disbursements, CLSFollowsTheLinkedCounsel)
{
    Bill.Counsel = {{QStringLiteral("Junior"), true, false}, {QStringLiteral("Leader"), false, true}};
    TDisbursement& D = AddDisb(Bill.Disbs());
    // The entered flag is set against the counsel's own, so a true answer below can come from
    // nowhere but the link.
    D.SetCLS(false);
    D.SetCounselAssignmentIndex(0);
    EXPECT_TRUE(D.CLS());
    EXPECT_FALSE(D.LeadingCounsel());
    D.SetCounselAssignmentIndex(1);
    EXPECT_FALSE(D.CLS());
    EXPECT_TRUE(D.LeadingCounsel());
    D.SetCounselAssignmentIndex(7); // no such assignment: the entered flag
    D.SetCLS(true);
    EXPECT_FALSE(D.Counsel());
    EXPECT_TRUE(D.CLS());
    EXPECT_EQ(D.CounselName(), "Unassigned");
}

// A list's walk reads the counsel answers against the bill it found once:
// they are the item's own, link by link.
TEST_F(Disbursements, CounselLinkInTheBillGivesTheItemsOwnAnswers)
{
    Bill.Counsel = {{QStringLiteral("Junior"), true, false}, {QStringLiteral("Leader"), false, true}};
    struct Case
    {
        // The counsel assignment index to link to. The bill has two counsel, so 0 and 1 exist and
        // 7 does not.
        int32_t CA;
        bool Entered;
        bool Counsel, CLS, Leader;
    };
    const Case Cases[] = {
        {-1, false, false, false, false}, {-1, true, false, true, false}, // no link: the entered flag
        {0, false, true, true, false},    {0, true, true, true, false},   // legal-aid junior
        {1, true, true, false, true},     {1, false, true, false, true},  // inter-partes leader
        {7, true, false, true, false},    {7, false, false, false, false}, // no such assignment
    };
    TDisbursement& D = AddDisb(Bill.Disbs());
    for (const Case& C : Cases) {
        // The entered flag is stored even while a linked counsel hides it. The first row with link
        // 7 sets it while the item is still linked to the leader, and it shows once that link is
        // replaced.
        D.SetCLS(C.Entered);
        D.SetCounselAssignmentIndex(C.CA);
        SCOPED_TRACE(testing::Message() << "link " << C.CA << ", entered " << C.Entered);
        EXPECT_EQ(D.Counsel(), C.Counsel);
        EXPECT_EQ(D.CLS(), C.CLS);
        EXPECT_EQ(D.LeadingCounsel(), C.Leader);
        // The caller passes the bill and its counsel count, so a walk over many items need not
        // look them up for each one. The count bounds the index: 7 against a count of 2 gives no
        // counsel. The answers must equal those of the item's own getters above.
        const TDisbursement::TCounselLink Link = D.CounselLinkIn(&Bill, Bill.CounselAssignmentCount());
        EXPECT_EQ(Link.Counsel, C.Counsel);
        EXPECT_EQ(Link.CLS, C.CLS);
        EXPECT_EQ(Link.Leader, C.Leader);
    }
    // With no bill there is no counsel to read, so a link the item holds gives neither counsel nor
    // leader.
    const TDisbursement::TCounselLink Outside = D.CounselLinkIn(nullptr, 0);
    EXPECT_FALSE(Outside.Counsel || Outside.Leader);
}

TEST_F(Disbursements, TextsAndGridCells)
{
    TDisbursement& D = AddDisb(Bill.Disbs(), Money("1234.5"), Money("246.9"));
    EXPECT_EQ(D.AmountStr(), "1234.50");
    EXPECT_EQ(D.DataString(cgcAmount, false, false), "\u00A31,234.50");
    // The last argument picks the plain form, without the pound sign and the thousands comma.
    EXPECT_EQ(D.DataString(cgcAmount, false, true), "1234.50");
    EXPECT_EQ(D.DataString(cgcVAT, true, false), "\u00A3246.90");
    D.SaveCellData(cgcPaid, QStringLiteral("Yes"));
    D.SaveCellData(cgcInvoice, QStringLiteral("yes")); // exactly "Yes"
    EXPECT_EQ(D.PaidStr(), "Yes");
    EXPECT_EQ(D.InvoiceStr(), "No");
    // Expert time is held in minutes: 125 is two hours and five minutes, shown as "2:05".
    D.SetExpertTime(125);
    EXPECT_EQ(D.ExpertTimeStr(), "2:05");
    EXPECT_EQ(D.ExpertWorkTypeStr(), ""); // not an expert's fee
    // Setting the work type by text ignores case and also marks the item as an expert's fee. Text
    // that matches no type leaves the earlier one standing.
    D.SetExpertWorkTypeStr(QStringLiteral("joint statement"));
    EXPECT_TRUE(D.ExpertFees());
    EXPECT_EQ(D.ExpertWorkTypeStr(), "Joint Statement");
    D.SetExpertWorkTypeStr(QStringLiteral("Nonsense"));
    EXPECT_EQ(D.ExpertWorkType(), ewtJointStatement);
    // The type is stored although the item is not counsel's fee, and just its text is held back.
    // This lookup minds case, and text that does not match resets the type to cntNone, unlike the
    // expert work type above.
    D.SetCounselN260TypeStr(QStringLiteral("Hearing"));
    EXPECT_EQ(D.CounselN260Type(), cntHearing);
    EXPECT_EQ(D.CounselN260TypeStr(), ""); // not counsel's fee
    D.SetCounselN260TypeStr(QStringLiteral("hearing"));
    EXPECT_EQ(D.CounselN260Type(), cntNone);
    // A location is held to 100 characters: longer text keeps its first 97 and ends in three dots.
    D.SetLocation(QString(120, u'x'));
    EXPECT_EQ(D.Location(), QString(97, u'x') + "...");
}

TEST_F(Disbursements, SettersStopTheTotalsFirstAndTellTheGrids)
{
    TDisbursement& D = AddDisb(Bill.Disbs(), Money("10"));
    // Made after the item is added, so the calls of adding it are not in the record.
    TRecordingUI Hub;
    D.SetVAT(Money("2"));
    ASSERT_GE(Hub.Calls.size(), 4);
    // The stop has to come first, so that the totals are not being worked out from the item while
    // its value changes.
    EXPECT_EQ(Hub.Calls[0], "StopCalcThread");
    EXPECT_TRUE(Hub.Calls.contains(QStringLiteral("ChangeData")));
    EXPECT_TRUE(Hub.Calls.contains(QStringLiteral("UpdateVisibleCell %1").arg(int(cgcVAT))));
    EXPECT_TRUE(Hub.Calls.contains(QStringLiteral("UpdateVisibleColumn %1").arg(int(cgcDisbs))));
    Hub.Calls.clear();
    // Setting the value already held returns before any call, so the totals are not stopped and
    // the grids are not redrawn for nothing.
    D.SetVAT(Money("2"));
    D.SetLocation(QStringLiteral("Part 1 - Disbursements"));
    EXPECT_TRUE(Hub.Calls.isEmpty()) << Hub.Calls.join(", ").toStdString();
}

struct LegacyTypeCase
{
    const char* Type;
    const char* Group;
    const char* NewType;
    const char* Other;
};

TEST_F(Disbursements, LegacyTypesFitThePickList)
{
    // The whole text is matched before shorter forms count, so "ent surgeon" becomes "ENT surgeon"
    // and not "General surgeon". A long dash is read as a hyphen, and "a&e" matches the spaced "A
    // & E". Text that fits nothing becomes "Expert - Other" and is kept word for word in the
    // other-type field, so nothing the user typed is lost. Empty text stays empty.
    const LegacyTypeCase Cases[] = {
        {"DNA \u2013 test of sample", "", "DNA - test of sample", ""},
        {"a&e consultant", "", "A & E Consultant", ""},
        {"surgeon", "", "General surgeon", ""},
        {"ent surgeon", "", "ENT surgeon", ""},
        {"Other", "Non-Expert", "Other", ""},
        {"Other", "Medical", "Expert - Other", ""},
        {"engineer", "", "Consultant engineer", ""},
        {"voice recognition", "", "Voice Recognition Expert", ""},
        {"Radiologist", "", "Radiologist", ""},
        {"Tree surgeon's report", "", "Expert - Other", "Tree surgeon's report"},
        {"", "", "", ""},
    };
    for (const LegacyTypeCase& C : Cases) {
        TDisbursement D;
        // The group must be known before the conversion, because it decides what "Other" turns
        // into: "Other" for Non-Expert, "Expert - Other" for Medical.
        D.SetDisbGroup(QString::fromUtf8(C.Group));
        D.SetDisbType(QString::fromUtf8(C.Type));
        D.ConvertLegacyDisbType();
        EXPECT_EQ(D.DisbType(), QString::fromUtf8(C.NewType)) << C.Type;
        EXPECT_EQ(D.DisbTypeOther(), QString::fromUtf8(C.Other)) << C.Type;
    }
}

struct MergeCase
{
    const char* Percent;
    const char* OtherPercent;
    const char* Result;
};

TEST_F(Disbursements, MergeRules)
{
    // 100 counts as no percentage chosen, so the other item's figure wins over it. When both
    // differ from 100 the target keeps its own, as 80 does against 50.
    const MergeCase Percentages[] = {{"100", "50", "50"}, {"50", "100", "50"}, {"80", "50", "80"}};
    for (const MergeCase& C : Percentages) {
        TDisbursement A;
        TDisbursement B;
        A.SetPercentage(Money(C.Percent));
        B.SetPercentage(Money(C.OtherPercent));
        A.Merge(&B);
        EXPECT_EQ(A.Percentage(), Money(C.Result)) << C.Percent << " with " << C.OtherPercent;
    }
    const struct
    {
        const char* Payee;
        const char* Other;
        const char* Joined;
    } Payees[] = {
        {"Smith & Co", "SMITH & CO", "Smith & Co"},
        {"Smith", "Jones", "Smith, Jones"},
        {"Smith Ltd.", "Jones", "Smith Ltd. Jones"},
        {"Smith and Jones", "Jones", "Smith and Jones"},
        {"", "Jones", "Jones"},
    };
    for (const auto& C : Payees) {
        TDisbursement A;
        TDisbursement B;
        A.SetPayee(QString::fromLatin1(C.Payee));
        B.SetPayee(QString::fromLatin1(C.Other));
        A.Merge(&B);
        EXPECT_EQ(A.Payee(), QString::fromLatin1(C.Joined)) << C.Payee;
    }

    TDisbursement A;
    TDisbursement B;
    A.SetAmount(Money("10"));
    A.SetCLS(true);
    B.SetAmount(Money("5"));
    B.SetVAT(Money("1"));
    B.SetAssessedAmount(Money("4"));
    // Marks B as an expert's fee, and the merge carries that mark, the work type and the time over
    // to A, which had none of them.
    B.SetExpertWorkType(ewtConference);
    B.SetExpertTime(30);
    B.SetDisbTypeOther(QStringLiteral("Mapping"));
    A.SetDisbTypeOther(QStringLiteral("Survey"));
    A.Merge(&B);
    EXPECT_EQ(A.ActiveAmount(), Money("15"));
    EXPECT_EQ(A.ActiveVat(), Money("1"));
    EXPECT_EQ(A.AssessedAmount(), Money("4"));
    EXPECT_FALSE(A.EnteredCLS()); // stays legal aid only when both are
    EXPECT_TRUE(A.ExpertFees());
    EXPECT_EQ(A.ExpertWorkType(), ewtConference);
    EXPECT_EQ(A.ExpertTime(), 30);
    EXPECT_EQ(A.DisbTypeOther(), "Survey \\ Mapping");

    // Both with a breakdown: the costs add and the amount is their sum.
    TDisbursement C;
    TDisbursement E;
    C.SetExpertPrepCost(Money("100"));
    E.SetExpertCourtCost(Money("40"));
    C.Merge(&E);
    EXPECT_EQ(C.ActiveExpertPrepCost(), Money("100"));
    EXPECT_EQ(C.ActiveExpertCourtCost(), Money("40"));
    EXPECT_EQ(C.ActiveAmount(), Money("140"));
    // Only one with a breakdown: the breakdown goes, the amounts add.
    TDisbursement F;
    TDisbursement G;
    F.SetExpertPrepCost(Money("100"));
    G.SetAmount(Money("7"));
    F.Merge(&G);
    EXPECT_EQ(F.ActiveExpertPrepCost(), Currency());
    EXPECT_EQ(F.ActiveAmount(), Money("107"));
}

TEST_F(Disbursements, MergingExpertTimesBeyondTheRangeRaisesBeforeChanging)
{
    TDisbursement A;
    TDisbursement B;
    A.SetExpertTime(std::numeric_limits<int32_t>::max());
    A.SetAmount(Money("1"));
    B.SetExpertTime(1);
    B.SetAmount(Money("2"));
    // The sum of the times would pass the largest 32-bit value. Merge finds this before it touches
    // anything, so the amount is still 1 and not 3, and a caller that catches the exception keeps
    // an intact item.
    EXPECT_THROW(A.Merge(&B), EkrException);
    EXPECT_EQ(A.ActiveAmount(), Money("1"));
    EXPECT_EQ(A.ExpertTime(), std::numeric_limits<int32_t>::max());
}

TEST_F(Disbursements, CopyingCounselsFeeIntoABillWithoutThatCounselCreatesIt)
{
    Bill.Counsel = {{QStringLiteral("Junior"), false, false}, {QStringLiteral("QC Leader"), true, true}};
    TDisbursement& Source = AddDisb(Bill.Disbs(), Money("900"), Money("180"));
    Source.SetCounselAssignmentIndex(1);
    TTestDisbBill Other;
    Other.Counsel = {{QStringLiteral("Someone"), false, false}};
    TDisbursement& Copy = AddDisb(Other.Disbs());
    // A counsel index means something in its own bill alone, so copying looks the counsel up by
    // name. "QC Leader" is missing from the other bill and is appended after "Someone", with its
    // legal aid and leader flags. It lands at index 1 here because one counsel was there before
    // it.
    Copy.AssignEx(Source, false);
    ASSERT_EQ(Other.Counsel.size(), 2u);
    EXPECT_EQ(Copy.CounselAssignmentIndex(), 1);
    EXPECT_EQ(Copy.CounselName(), "QC Leader");
    EXPECT_TRUE(Copy.LeadingCounsel());
    EXPECT_TRUE(Copy.CLS());
    EXPECT_EQ(Copy.ActiveAmount(), Money("900"));
    // A second copy finds the counsel now there, ignoring case.
    Other.Counsel[1].Name = "qc leader";
    TDisbursement& Again = AddDisb(Other.Disbs());
    Again.AssignEx(Source, false);
    EXPECT_EQ(Other.Counsel.size(), 2u);
    EXPECT_EQ(Again.CounselAssignmentIndex(), 1);
}

// Persistence

void FillDisb(TDisbursement& D)
{
    D.SetDescription(QStringLiteral("Expert report"));
    D.SetAmount(Money("400"));
    D.SetVAT(Money("80"));
    D.SetPercentage(Money("75"));
    D.SetInvoiceNo(QStringLiteral("INV-7"));
    D.SetPayee(QStringLiteral("Dr Who"));
    D.SetInvoiceDateStr(QStringLiteral("3/4/2023"));
    D.SetExpertPrepRate(Money("150"));
    D.SetExpertWorkType(ewtJointStatement);
    D.SetDisbGroup(QStringLiteral("medical"));
    D.SetDisbType(QStringLiteral("radiologist"));
    D.SetAssessedAmount(Money("300"));
    D.SetAssessedVAT(Money("60"));
    D.SetExpertTime(90);
    D.SetDisbTypeOther(QStringLiteral("x"));
    D.SetCounselN260Type(cntDocuments);
    D.SetExplanation(QStringLiteral("Needed for trial"));
    D.SetReceipt(true);
}

// Version is the data version the item was read under. Three fields depend on it and keep their
// defaults below their gate: the work type is read from 205, the counsel type from 224 and the
// explanation from 272. At 223, for example, the joint statement is there but the other two are
// not.
void ExpectFilled(const TDisbursement& R, int Version)
{
    EXPECT_EQ(R.Description(), "Expert report");
    EXPECT_EQ(R.ActiveAmount(), Money("400"));
    EXPECT_EQ(R.ActiveVat(), Money("80"));
    EXPECT_EQ(R.Percentage(), Money("75"));
    EXPECT_EQ(R.InvoiceNo(), "INV-7");
    EXPECT_EQ(R.Payee(), "Dr Who");
    EXPECT_EQ(R.InvoiceDate()->DateStr(), "03/04/2023");
    EXPECT_TRUE(R.DatePaid()->IsBlankDate());
    EXPECT_EQ(R.ExpertPrepRate(), Money("150"));
    EXPECT_TRUE(R.ExpertFees());
    EXPECT_EQ(R.DisbGroup(), "Medical");
    EXPECT_EQ(R.DisbType(), "Radiologist");
    EXPECT_EQ(R.AssessedAmount(), Money("300"));
    EXPECT_EQ(R.AssessedVAT(), Money("60"));
    EXPECT_EQ(R.ExpertTime(), 90);
    EXPECT_TRUE(R.Receipt());
    EXPECT_EQ(R.CounselAssignmentIndex(), -1);
    EXPECT_EQ(R.ExpertWorkType(), Version > 204 ? ewtJointStatement : ewtReport) << Version;
    EXPECT_EQ(R.CounselN260Type(), Version >= 224 ? cntDocuments : cntNone) << Version;
    EXPECT_EQ(R.Explanation(), Version >= 272 ? "Needed for trial" : "") << Version;
}

TEST_F(Disbursements, RoundTripsInTheBodyOnBothSidesOfEachGate)
{
    TDisbursement Original;
    FillDisb(Original);
    // Bodies from 220 on hold wide texts, as this program writes them.
    for (const int Version : {kr::CurrentDataVersion, 272, 271, 224, 223}) {
        // A file of an older version holds only what that version wrote.
        QByteArray Bytes;
        {
            kr::ByteStream Buffer;
            // The version must match between writing and reading, because the body has no names to
            // go by and a field more or less would shift all that follows. This scope ends with
            // the block, before the reading scope opens.
            kr::StreamingScope Scope(Buffer, Version);
            Original.XMLTransfer(true, TXmlNode());
            Bytes = Buffer.Data();
        }
        kr::ByteStream Buffer(Bytes);
        kr::StreamingScope Scope(Buffer, Version);
        TDisbursement Read;
        // An empty node selects the binary body. The XML test passes a real node to the same
        // method.
        Read.XMLTransfer(false, TXmlNode());
        if (Version == kr::CurrentDataVersion)
            EXPECT_TRUE(Buffer.AtEnd());
        ExpectFilled(Read, Version);
    }
}

// An undated disbursement read back holds no date entries and no notes,
// looking at it makes none, and it writes the same bytes again.
TEST_F(Disbursements, AnUndatedItemReadBackMakesNoListsOfItsOwn)
{
    TDisbursement Original;
    Original.SetDescription(QStringLiteral("Court fee"));
    Original.SetAmount(Currency::FromPounds(55));
    const QByteArray Bytes = kr::test::WriteBody(Original);
    TDisbursement Read;
    kr::test::ReadBody(Read, Bytes);
    EXPECT_FALSE(Read.IsBlank());
    // An item with no date at all gives 0, without creating a date entry to find that out.
    EXPECT_EQ(Read.EffectiveDate(), 0);
    EXPECT_TRUE(Read.DataString(cgcInvoiceDate, false, false).isEmpty());
    EXPECT_FALSE(Read.DatePaid()->HasDateList() || Read.InvoiceDate()->HasDateList() || Read.HasNoteList());
    // Written after the getters above have run, so a list made by merely looking would show up as
    // different bytes.
    EXPECT_EQ(kr::test::WriteBody(Read), Bytes);

    // Dating one of the two must not give the other a list, and the reread item shows this for the
    // invoice date.
    Read.DatePaid()->SetDateStr(QStringLiteral("12/3/2019"));
    TDisbursement Dated;
    kr::test::ReadBody(Dated, kr::test::WriteBody(Read));
    ASSERT_TRUE(Dated.DatePaid()->HasDateList());
    EXPECT_EQ(Dated.DatePaid()->DateStr(), QStringLiteral("12/03/2019"));
    EXPECT_FALSE(Dated.InvoiceDate()->HasDateList());
}

TEST_F(Disbursements, RoundTripsInXml)
{
    TDisbursement Original;
    FillDisb(Original);
    TXmlDocument Document;
    Original.XMLTransfer(true, Document.CreateRoot("Disbursement"));
    const QByteArray Xml = Document.SaveToBytes();
    EXPECT_TRUE(Xml.contains("<Percentage>75</Percentage>")) << Xml.constData();
    EXPECT_TRUE(Xml.contains("<Amount>400</Amount>"));
    // The work type is stored as its number, so renumbering the enum would change the meaning of
    // files already saved.
    EXPECT_TRUE(Xml.contains("<ExpertWorkType>2</ExpertWorkType>"));
    // The same XML, which holds every field, is read under each version, so here the gates are
    // shown to work on the reading side alone. 205 and 204 lie on either side of the work type's
    // gate.
    for (const int Version : {kr::CurrentDataVersion, 223, 205, 204}) {
        TXmlDocument Again;
        Again.LoadFromBytes(Xml);
        const int Previous = kr::Streaming().StreamingVersion();
        kr::Streaming().SetStreamingVersion(Version);
        TDisbursement Read;
        Read.XMLTransfer(false, Again.Root());
        // The streaming version is shared state, so it is put back before the checks and the next
        // round.
        kr::Streaming().SetStreamingVersion(Previous);
        ExpectFilled(Read, Version);
    }
    // A missing percentage reads as the transfer's default.
    TXmlDocument Bare;
    TDisbursement Empty;
    Empty.XMLTransfer(false, Bare.CreateRoot("Disbursement"));
    // A new item starts at 100 percent, but reading overwrites that with zero when the element is
    // absent.
    EXPECT_EQ(Empty.Percentage(), Currency());
}

TEST_F(Disbursements, ReadsTheOlderTaggedForm)
{
    const struct
    {
        uint16_t Version;
        const char* Description;
        const char* Type;
        int32_t Counsel;
        // Taken from the description, as this is the input that tells the rows apart: "Conference
        // and report" gives a conference although it also names a report.
        TExpertWorkType WorkType;
        const char* NewType;
    } Cases[] = {
        {120, "Conference and report", "surgeon", -1, ewtConference, "General surgeon"},
        {125, "Joint statement", "Radiologist", -1, ewtJointStatement, "Radiologist"},
        {184, "Report", "A&E Consultant", -1, ewtReport, "A & E Consultant"},
        {185, "Invoice", "surgeon", 0, ewtReport, "surgeon"},
    };
    for (const auto& C : Cases) {
        kr::ByteStream S(LegacyDisb(C.Version, QString::fromLatin1(C.Description), QString::fromLatin1(C.Type),
                                    C.Counsel));
        TDisbursement D;
        D.LoadFromStream(S, C.Version);
        // Leftover bytes would mean that a field of that version was skipped or read at the wrong
        // width.
        EXPECT_TRUE(S.AtEnd()) << C.Version;
        EXPECT_EQ(D.Description(), QString::fromLatin1(C.Description));
        EXPECT_EQ(D.ActiveAmount(), Money("60"));
        EXPECT_EQ(D.ActiveVat(), Money("12"));
        EXPECT_EQ(D.Percentage(), Money("50"));
        EXPECT_EQ(D.AssessedAmount(), Money("55")) << C.Version;
        EXPECT_EQ(D.AssessedVAT(), Money("11")) << C.Version;
        EXPECT_EQ(D.ExpertWorkType(), C.WorkType) << C.Version;
        EXPECT_EQ(D.DisbType(), QString::fromLatin1(C.NewType)) << C.Version;
        EXPECT_EQ(D.ExpertFees(), C.Counsel < 0) << C.Version; // a counsel link clears it
        EXPECT_EQ(D.CounselAssignmentIndex(), C.Counsel);
        // The time is read from versions after 135, so the rows at 120 and 125 stay at 0 and those
        // at 184 and 185 give 45.
        EXPECT_EQ(D.ExpertTime(), C.Version > 135 ? 45 : 0);
        EXPECT_TRUE(D.Invoice());
    }
}

TEST_F(Disbursements, ATruncatedOlderFormRaisesTheReadError)
{
    const QByteArray Bytes = LegacyDisb(185, QStringLiteral("x"), QStringLiteral("Vet"), -1);
    // The cuts fall near the start, further in and three bytes before the end. The last shows that
    // even a nearly complete item raises the error rather than loading with its final field
    // missing.
    for (const int Cut : {10, 200, static_cast<int>(Bytes.size()) - 3}) {
        kr::ByteStream S(Bytes.left(Cut));
        TDisbursement D;
        EXPECT_THROW(D.LoadFromStream(S, 185), EkrStreamReadError) << Cut;
    }
}

} // namespace

// The case plan's lines: what each takes of a bill's work, how it is headed
// and described, which records share a line, the scheme hearing's line, and
// the schedules' stage numbers, courts and counsel fee list that the lines
// read.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/tokenservices.h"
#include "core/model/category.h"
#include "core/model/notes.h"
#include "core/model/court.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/vat.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/tests/claimcase.h"

#include <gtest/gtest.h>

namespace {

using kr::test::Money;

// A bill of one part at 20% VAT, a legal-aid category (fee earner 0) and
// an inter-partes one (fee earner 1) at 120.00 an hour and 10.00 an item,
// one counsel with an account number, and the case plan's schedules with
// one exported part for the bill part.
struct CasePlanLines : kr::test::ClaimCase
{
    // Part is the bill's own part that records are entered in, EP its counterpart in the case plan
    // that lines are added to. Both are plain pointers that SetUp fills.
    TPart* Part = nullptr;
    TCasePlan* Plan = nullptr;
    TCasePlanPart* EP = nullptr;

    void SetUp() override
    {
        kr::test::ClaimCase::SetUp();
        TBill& Bill = *Cur.Bill();
        // Add with a null record makes a new one and returns it. The order matters: the first
        // category is the one marked as legal aid below, and the fee earners refer to categories
        // by index.
        for (const char* Name : {"Legal aid", "Partner"})
            static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Name));
        static_cast<TCategory*>(Bill.Categories()->ItemAt(0))->SetCLS(true);
        // Earner f belongs to category f, so choosing earner 0 or 1 in Att is what makes work
        // legal aid or inter partes. The descriptions must match the names that Att builds.
        for (int f = 0; f < 2; ++f) {
            auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
            FE->SetDescription(QStringLiteral("Earner %1").arg(f));
            FE->SetCategoryIndex(f);
        }
        // Disb refers to this counsel by index 0. The account number is what counsel's fees are
        // gathered under in the schedules.
        auto* Counsel = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
        Counsel->SetDescription(QStringLiteral("Ann Barr"));
        Counsel->SetAccountNumber(QStringLiteral("1AB23C"));
        Counsel->SetCLS(true);
        Part = Bill.Parts()->Count() > 0 ? static_cast<TPart*>(Bill.Parts()->ItemAt(0))
                                         : static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        // Every rate set of the part gets the same prices, so the expected amounts do not depend
        // on which set a piece of work falls under.
        for (int r = 0; r < Part->Rates()->Count(); ++r) {
            auto* Rates = static_cast<TRates*>(Part->Rates()->ItemAt(r));
            Rates->Preparation()->SetAmount(Currency::FromPounds(120));
            Rates->TC()->SetAmount(Currency::FromPounds(10));
            Rates->LO()->SetAmount(Currency::FromPounds(10));
        }
        Part->VAT()->SetAmount(Currency::FromPounds(20));
        Plan = dynamic_cast<TCasePlan*>(Bill.CaseDetails()->CasePlan());
        ASSERT_NE(Plan, nullptr);
        // The plan is emptied before the export settings are committed and the part is looked up,
        // so the tests start from a part without lines.
        Plan->Clear();
        Bill.CommitExportParts(bekCasePlan, false);
        EP = dynamic_cast<TCasePlanPart*>(S().FindPart(Part, dtFiles, false, true));
        // The tests go through EP without checking it; stopping here keeps them from running on a
        // null part.
        ASSERT_NE(EP, nullptr);
    }
    TCasePlanSchedules& S() { return *Plan->Schedules(); }
    // Changes the bill part's setting and leaves EP where it is. Lines made on EP afterwards still
    // follow the new kind, as they take headings by the setting of the part their work comes from.
    void SetKind(TCasePlanPartType Kind) { Part->Options()->ExportSettings()->SetCasePlanPart(Kind); }

    // The description is numbered by the list's length after adding, so the first record of a list
    // is "Work 1". For the routine class rcTC the Minutes argument is a number of items, not a
    // time.
    TAttendance* Att(TAttendanceList* List, int FE, int Minutes, TRateClass RC = rcPreparation)
    {
        auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
        A->SetDescription(QStringLiteral("Work %1").arg(List->Count()));
        A->SetFeeEarnerName(QStringLiteral("Earner %1").arg(FE));
        A->SetRateClass(RC);
        A->SetTime(Minutes);
        return A;
    }
    // Marked as legal aid, or the plan would have no claim to it. With Counsel true the outlay
    // becomes a fee of the fixture's one counsel.
    TDisbursement* Disb(TDisbursementList* List, const char* Amount, const char* Vat, bool Counsel)
    {
        auto* D = static_cast<TDisbursement*>(List->Add(nullptr, -1));
        D->SetDescription(QStringLiteral("Outlay"));
        D->SetCLS(true);
        if (Counsel)
            D->SetCounselAssignmentIndex(0);
        D->SetAmount(Money(Amount));
        D->SetVAT(Money(Vat));
        return D;
    }
    TProceduralStep* Step(const char* Brief, const char* Full)
    {
        auto* P = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
        P->SetBriefDescription(QString::fromLatin1(Brief));
        P->SetDescription(QString::fromLatin1(Full));
        return P;
    }
    // A new line of the exported part, as the schedules make one.
    TCasePlanSchItem* Line(TkrDataType DT = dtFiles)
    {
        // The line is built with the same data type that its work will be added under, and EP's
        // list takes it over.
        return EP->Items()->Append(std::make_unique<TCasePlanSchItem>(EP, 0, EP->Items(), DT));
    }
    TCasePlanSchItem* Item(int i) { return static_cast<TCasePlanSchItem*>(EP->Items()->GetItem(i)); }
};

TEST_F(CasePlanLines, LegalAidWorkOnlyAndCounselOfAnEventsPlanOnlyAtFixedFeeSteps)
{
    // An inter-partes attendance adds nothing to its line.
    TCasePlanSchItem* IP = Line();
    // Earner 1 is in the category that is not legal aid, so the hour leaves no time, no
    // description and no rate on the line.
    IP->AddAttendanceValues(dtDocuments, Att(Part->Documents(), 1, 60), true, false);
    EXPECT_EQ(IP->Time(), 0);
    EXPECT_TRUE(IP->Description().isEmpty());
    EXPECT_EQ(IP->Rate(), Currency());

    // In an events plan (not a care case fee scheme one) counsel's fees are
    // taken only at steps whose counsel are paid a fixed graduated fee.
    Plan->SetIsEventsTemplate(true);
    TProceduralStep* Hearing = Step("IRH", "Issues resolution hearing");
    // The same fee is put to three lines in turn below, with only the step's and the plan's
    // settings changed in between, so any difference comes from those settings.
    TDisbursement* Fee = Disb(Hearing->Disbursements(), "300", "60", true);
    TCasePlanSchItem* Plain = Line(dtProcSteps);
    // The step is not yet marked for graduated fees, so the 300 is passed over completely: not
    // even counsel's name or account reaches the line.
    Plain->AddDisbursementValues(dtProcSteps, Fee, true);
    EXPECT_EQ(Plain->Counsel(), Currency());
    EXPECT_TRUE(Plain->Description().isEmpty());
    EXPECT_TRUE(Plain->CounselAccNo().isEmpty());

    Hearing->SetCounselFGF(true);
    // A new line rather than Plain, so that what is read below comes from this one call.
    TCasePlanSchItem* Graduated = Line(dtProcSteps);
    Graduated->AddDisbursementValues(dtProcSteps, Fee, true);
    EXPECT_EQ(Graduated->Counsel(), Money("300"));
    EXPECT_EQ(Graduated->Event(), QStringLiteral("IRH"));
    // Counsel's name and account replace the disbursement's own description, "Outlay", at a
    // graduated-fee step.
    EXPECT_EQ(Graduated->Description(), QStringLiteral("Ann Barr - 1AB23C"));
    EXPECT_EQ(Graduated->FeeEarnerName(), QStringLiteral("Ann Barr"));
    EXPECT_EQ(Graduated->CounselAccNo(), QStringLiteral("1AB23C"));
    EXPECT_FALSE(Graduated->CounselExpenses());

    // In a care case fee scheme plan counsel's fee at any other step is
    // counsel's expenses, described as the disbursement is.
    Hearing->SetCounselFGF(false);
    Plan->SetIsCCFSEventsTemplate(true);
    // The plan now takes the fee at a step without a graduated fee, where the plain events plan
    // above took nothing. Account number and amount are kept, but the line is flagged as expenses.
    TCasePlanSchItem* Expenses = Line(dtProcSteps);
    Expenses->AddDisbursementValues(dtProcSteps, Fee, true);
    EXPECT_TRUE(Expenses->CounselExpenses());
    EXPECT_EQ(Expenses->Description(), QStringLiteral("Outlay"));
    EXPECT_EQ(Expenses->CounselAccNo(), QStringLiteral("1AB23C"));
    // Calculated, counsel's lines of such a plan add to the account's fee.
    Expenses->Calculate();
    // Both lines bear the account 1AB23C, so they meet in a single entry: 300 of expenses and 300
    // of graduated fee make 600.
    Graduated->Calculate();
    ASSERT_EQ(S().CounselFeeList()->Count(), 1);
    EXPECT_EQ(static_cast<TExportingSchItem*>(S().CounselFeeList()->GetItem(0))->Counsel(), Money("600"));
    Plan->SetIsCCFSEventsTemplate(false);
    // Calculating once more outside the care case fee scheme leaves the entry at 600 and does not
    // bring it to 900: Calculate looks at the plan's setting at the time of the call.
    Graduated->Calculate();
    EXPECT_EQ(static_cast<TExportingSchItem*>(S().CounselFeeList()->GetItem(0))->Counsel(), Money("600"));
}

TEST_F(CasePlanLines, HeadedPartsHeadTheirLinesByKindOfWork)
{
    // Before the plan a line takes no heading and no kind from its work.
    SetKind(cppPreCasePlan);
    // The line keeps the attendance's own description, and its kind stays cpmProc although the
    // work is documents.
    TCasePlanSchItem* Pre = Line(dtDocuments);
    Pre->AddAttendanceValues(dtDocuments, Att(Part->Documents(), 0, 60), true, false);
    EXPECT_TRUE(Pre->Event().isEmpty());
    EXPECT_EQ(Pre->MiscType(), cpmProc);
    EXPECT_EQ(Pre->Description(), QStringLiteral("Work 1"));

    SetKind(cppPostCasePlanFuture);
    struct Case
    {
        // The data type passed with the work decides kind and heading. The two last rows share
        // cpmOther, which is where types without a heading of their own end up.
        TkrDataType DT;
        TCasePlanMiscType Kind;
        const char* Heading;
    } Cases[] = {
        {dtDocuments, cpmDocs, "Documents"},
        {dtPartyWorkAtts, cpmAtts, "Personal Attendances"},
        {dtPartyWorkLongTCs, cpmLongTCs, "Long Telephone Calls"},
        {dtPartyWorkMisc, cpmMiscAtts, "Miscellaneous Attendances"},
        {dtTWAtts, cpmTW, "Travelling & Waiting"},
        {dtPartyWorkLongLOs, cpmLongLOs, "Long Letters Out"},
        {dtPartyWorkLongEOs, cpmLongEOs, "Long Emails Out"},
        {dtPartyWorkLongLIs, cpmLongLIs, "Long Letters In"},
        {dtPartyWorkPrep, cpmPartyPrep, "Party Preparation"},
        {dtPartyWorkLongRLOs, cpmOther, "Other Attendances"},
        {dtMiscDisbs, cpmOther, "Other Attendances"},
    };
    for (const Case& K : Cases) {
        TCasePlanSchItem* L = Line(K.DT);
        // The attendance comes from the documents list in every row, so the heading can only
        // follow from K.DT and not from where the record is kept.
        L->AddAttendanceValues(K.DT, Att(Part->Documents(), 0, 60), true, false);
        EXPECT_EQ(L->MiscType(), K.Kind) << K.Heading;
        EXPECT_EQ(L->Event(), QString::fromLatin1(K.Heading));
        // The heading stands in for the description, which is left empty because such a line
        // gathers many records; the longer header is used by procedural steps.
        EXPECT_TRUE(L->Description().isEmpty()) << K.Heading;
        EXPECT_TRUE(L->Header().isEmpty()) << K.Heading;
    }
    // The costs of preparing the plan keep their description.
    TCasePlanSchItem* Costs = Line(dtCostsAtts);
    // Unlike the kinds in the table, this line gets both a heading and the attendance's
    // description.
    Costs->AddAttendanceValues(dtCostsAtts, Att(Part->Documents(), 0, 30), true, false);
    EXPECT_EQ(Costs->MiscType(), cpmCosts);
    EXPECT_EQ(Costs->Event(), QStringLiteral("Costs of Preparing Case Plan"));
    EXPECT_FALSE(Costs->Description().isEmpty());

    // Routine items by their class; others keep their kind.
    TCasePlanSchItem* Calls = Line(dtDocuments);
    // For routine items the rate class decides: rcTC makes the line telephone calls although the
    // data type says documents.
    Calls->AddRoutineValues(dtDocuments, Att(Part->Documents(), 0, 3, rcTC), rcTC, true, false);
    EXPECT_EQ(Calls->MiscType(), cpmTC);
    EXPECT_EQ(Calls->Event(), QStringLiteral("Telephone Calls"));
    TCasePlanSchItem* Other = Line(dtDocuments);
    // A class that is not one of the routine ones leaves the kind at cpmProc, but the line still
    // gets a heading for routine work.
    Other->AddRoutineValues(dtDocuments, Att(Part->Documents(), 0, 3), rcPreparation, true, false);
    EXPECT_EQ(Other->MiscType(), cpmProc);
    EXPECT_EQ(Other->Event(), QStringLiteral("Other Routine Attendances"));
}

// However many lines the part has (a long list is looked up, a short one
// walked): an attendance of a headed part joins the first line of its own
// kind of work, one of a part before the plan the first line of its
// category and rate whatever its kind.
TEST_F(CasePlanLines, AnAttendanceJoinsTheFirstLineItMay)
{
    // Records the lines are made of, in a list that is not fed.
    TAttendanceList* Scratch = Part->TWAttendances();
    struct Case
    {
        TCasePlanPartType Kind;
        // A position counted from the end of the other kind's lines, or -1 for the very first line
        // of the part.
        int Taker; // after the other kinds' lines
    };
    // Both kinds of part are tried with 1 and with 40 lines in front, so that the short and the
    // long way of finding a line must give the same answer.
    for (const Case& C : {Case{cppPostCasePlanFuture, 0}, Case{cppPreCasePlan, -1}})
        for (int Others : {1, 40}) {
            SetKind(C.Kind);
            // Looked up again after SetKind instead of using EP, since the kind settles which
            // section the work will be put in.
            auto* P = dynamic_cast<TCasePlanPart*>(S().FindPart(Part, dtFiles, false, true));
            ASSERT_NE(P, nullptr);
            TExportingList* Lines = P->Items();
            Lines->Clear();
            // Fills a line with one hour by hand, without going through AddWork, so the test
            // decides how many lines there are and in what order.
            const auto Add = [&](TkrDataType DT) {
                auto* L = Lines->Append(std::make_unique<TCasePlanSchItem>(P, 0, Lines, DT));
                L->AddAttendanceValues(DT, Att(Scratch, 0, 60), true, false);
            };
            for (int i = 0; i < Others; ++i)
                Add(dtPartyWorkAtts);
            // Two lines that could both take the attendance, to show that the first of them is
            // chosen.
            Add(dtDocuments);
            Add(dtDocuments);
            // Leaves exactly one record of 6 minutes in the list that is fed, since AddWork goes
            // through the whole list.
            Part->Documents()->Clear();
            Att(Part->Documents(), 0, 6);
            S().AddWork(Part->Documents());
            // The count must not grow: the attendance has to join a line and not start one. The
            // ASSERT also keeps the indexes below within the list.
            ASSERT_EQ(Lines->Count(), Others + 2) << Others;
            const int Taker = C.Taker < 0 ? 0 : Others + C.Taker;
            for (int i = 0; i < Lines->Count(); ++i)
                EXPECT_EQ(static_cast<TCasePlanSchItem*>(Lines->GetItem(i))->Time(), i == Taker ? 66 : 60)
                    << "kind " << int(C.Kind) << ", " << Others << " others, line " << i;
        }
}

TEST_F(CasePlanLines, AStepHeadsItsLinesByItsBriefDescription)
{
    SetKind(cppPostCasePlanFuture);
    struct Case
    {
        // With a brief description the line is headed by it and the full one becomes the header.
        // Without one the full description moves up to be the heading, and the header is empty so
        // that it is not printed twice.
        const char* Brief;
        const char* Full;
        const char* Event;
        const char* Header;
    } Cases[] = {
        {"CMC", "Case management conference", "CMC", "Case management conference"},
        {"", "Final hearing", "Final hearing", ""},
    };
    for (const Case& K : Cases) {
        TProceduralStep* P = Step(K.Brief, K.Full);
        TCasePlanSchItem* L = Line(dtProcSteps);
        L->AddAttendanceValues(dtProcSteps, Att(P->Attendances(), 0, 60), true, false);
        EXPECT_EQ(L->MiscType(), cpmProc) << K.Full;
        EXPECT_EQ(L->Event(), QString::fromLatin1(K.Event));
        EXPECT_EQ(L->Header(), QString::fromLatin1(K.Header));
    }
    // Fed through the schedules, each attendance of a step in a headed part
    // has a line of its own; the step's notes go with its first attendance.
    struct NotesExported final : TExportWizardOptionsService
    {
        // Notes reach the lines only if the export options ask for them, so the test puts in a
        // service that says yes.
        bool Notes() const override { return true; }
    } Exported;
    // Puts the former service back when the test ends, also when an ASSERT returns early. Exported
    // lives on the stack, so leaving it installed would give later tests a dangling pointer.
    struct Restore
    {
        TExportWizardOptionsService* Before;
        ~Restore() { InstallExportWizardOptionsService(Before); }
    } Restored{InstallExportWizardOptionsService(&Exported)};
    // Drops the lines made by hand above. EP dates from before this call, so the part is fetched
    // anew once the work has been fed.
    Plan->Clear();
    TProceduralStep* P = Step("FH", "Final hearing");
    P->Notes()->AddNote(QStringLiteral("Listed for two days"), false);
    // Same earner, category and rate, which elsewhere would be reason enough to share a line; here
    // they must come out as two.
    Att(P->Attendances(), 0, 60);
    Att(P->Attendances(), 0, 30);
    S().AddWork(P->Attendances());
    auto* Future = dynamic_cast<TCasePlanPart*>(S().FindPart(Part, dtFiles, false, false));
    ASSERT_NE(Future, nullptr);
    EXPECT_EQ(Future->PartType(), cptFuture);
    ASSERT_EQ(Future->Items()->Count(), 2);
    auto* First = static_cast<TCasePlanSchItem*>(Future->Items()->GetItem(0));
    auto* Second = static_cast<TCasePlanSchItem*>(Future->Items()->GetItem(1));
    EXPECT_EQ(Second->Event(), QStringLiteral("FH"));
    // The notes belong to the step and not to an attendance, so repeating them on the second line
    // would print them twice.
    EXPECT_EQ(First->EventNotes(), QStringList{QStringLiteral("Listed for two days")});
    EXPECT_TRUE(Second->EventNotes().isEmpty());
}

TEST_F(CasePlanLines, StandardAndIndividualEnhancementNeverShareALine)
{
    TCasePlanSchItem* L = Line(dtDocuments);
    // The line takes its court and its standard enhancement from this first attendance, and the
    // comparisons below are made against those.
    L->AddAttendanceValues(dtDocuments, Att(Part->Documents(), 0, 60), true, false);
    EXPECT_TRUE(L->Routine());
    EXPECT_EQ(L->Court(), Part->Options()->Court()->CourtType());
    // CompareAttendances answers whether a record may join the line and adds nothing to it, so L
    // can be asked again and again.
    EXPECT_TRUE(L->CompareAttendances(dtDocuments, Att(Part->Documents(), 0, 30), false));
    TAttendance* Enhanced = Att(Part->Documents(), 0, 30);
    // An enhancement entered on the record itself takes the place of the standard one and makes
    // the work non-routine.
    Enhanced->SetEnhStr(QStringLiteral("25"));
    EXPECT_FALSE(L->CompareAttendances(dtDocuments, Enhanced, false));
    TCasePlanSchItem* Own = Line(dtDocuments);
    Own->AddAttendanceValues(dtDocuments, Enhanced, true, false);
    EXPECT_FALSE(Own->Routine());
    // The rule holds the other way round too: standard work may not join a line that was started
    // by individually enhanced work.
    EXPECT_FALSE(Own->CompareAttendances(dtDocuments, Att(Part->Documents(), 0, 30), false));

    // Work of another court starts a line of its own, and so does work of
    // another kind in a headed part; routine items alike.
    L->SetCourt(ctHighCourt);
    EXPECT_FALSE(L->CompareAttendances(dtDocuments, Att(Part->Documents(), 0, 30), false));
    TCasePlanSchItem* Calls = Line(dtDocuments);
    Calls->AddRoutineValues(dtDocuments, Att(Part->Documents(), 0, 2, rcTC), rcTC, true, false);
    // The same rate class and court are enough as long as the part is not a headed one; the number
    // of items plays no part.
    EXPECT_TRUE(Calls->CompareRoutines(dtDocuments, Att(Part->Documents(), 0, 1, rcTC), rcTC, false));
    SetKind(cppPostCasePlanFuture);
    // Changes only the line's kind, so in a headed part a telephone call now meets a line of
    // another kind and is refused.
    Calls->SetMiscType(cpmOther);
    EXPECT_FALSE(Calls->CompareRoutines(dtDocuments, Att(Part->Documents(), 0, 1, rcTC), rcTC, false));
    // Court and kind are set to match again, so that the data type is the one thing that differs
    // between the two checks below.
    L->SetCourt(Part->Options()->Court()->CourtType());
    L->SetMiscType(cpmDocs);
    EXPECT_TRUE(L->CompareAttendances(dtDocuments, Att(Part->Documents(), 0, 30), false));
    EXPECT_FALSE(L->CompareAttendances(dtPartyWorkAtts, Att(Part->Documents(), 0, 30), false));
}

TEST_F(CasePlanLines, AnEventsPlanTakesAPennyOfVatAsNone)
{
    Plan->SetIsEventsTemplate(true);
    struct Case
    {
        // A penny of VAT is dropped from the amount, yet the line keeps the part's rate of 20.
        // With no VAT at all the rate becomes 0 as well, and a real amount such as 6 on 30 is left
        // as it is.
        const char* Vat;
        const char* LineVat;
        const char* LineRate;
    } Cases[] = {{"0.01", "0", "20"}, {"0", "0", "0"}, {"6", "6", "20"}};
    for (const Case& K : Cases) {
        TCasePlanSchItem* L = Line(dtMiscDisbs);
        L->AddDisbursementValues(dtMiscDisbs, Disb(Part->MiscDisbs(), "30", K.Vat, false), true);
        EXPECT_EQ(L->Disbursement(), Money("30")) << K.Vat;
        EXPECT_EQ(L->VATAmount(), Money(K.LineVat)) << K.Vat;
        EXPECT_EQ(L->VATRate(), Money(K.LineRate)) << K.Vat;
    }
    // A disbursement outside any part is no escaped cost: it too is priced
    // as events-plan work.
    TDisbursement Loose;
    Loose.SetAmount(Money("12"));
    Loose.SetVAT(Money("0.01"));
    TCasePlanSchItem* Outside = Line(dtMiscDisbs);
    // With no part behind it the disbursement has no rate to offer, so one is set by hand; it must
    // still be 20 after the penny has been dropped.
    Outside->SetVATRate(Money("20"));
    Outside->AddDisbursementValues(dtMiscDisbs, &Loose, true);
    EXPECT_EQ(Outside->Disbursement(), Money("12"));
    EXPECT_EQ(Outside->VATAmount(), Currency());
    EXPECT_EQ(Outside->VATRate(), Money("20"));
    EXPECT_TRUE(Outside->Event().isEmpty());
    // Outside an events plan a disbursement is a miscellaneous one.
    Plan->SetIsEventsTemplate(false);
    // The same 30 with a penny of VAT as in the first row above, but here the penny is kept and
    // the line gets a kind and a heading.
    TCasePlanSchItem* L = Line(dtMiscDisbs);
    L->AddDisbursementValues(dtMiscDisbs, Disb(Part->MiscDisbs(), "30", "0.01", false), true);
    EXPECT_EQ(L->VATAmount(), Money("0.01"));
    EXPECT_EQ(L->MiscType(), cpmDisbs);
    EXPECT_EQ(L->Event(), QStringLiteral("Miscellaneous Disbursements"));
}

TEST_F(CasePlanLines, TimesAndDescriptionsOfWorkDone)
{
    TCasePlanSchItem* Calls = Line();
    // Seven calls, not seven minutes: the time text of a routine line is the bare number of items.
    Calls->AddRoutineValues(dtDocuments, Att(Part->Documents(), 0, 7, rcTC), rcTC, true, false);
    EXPECT_EQ(Calls->LongTimeStr(), QStringLiteral("7"));
    EXPECT_EQ(Calls->DescriptionWorkDone(), QStringLiteral("Telephone Calls"));
    TCasePlanSchItem* Work = Line();
    Work->AddAttendanceValues(dtDocuments, Att(Part->Documents(), 0, 90), true, false);
    EXPECT_EQ(Work->LongTimeStr(), QStringLiteral("1 hour 30 minutes"));
    // The category's name comes first, then whether the work is routine, which is to say without
    // individual enhancement.
    EXPECT_EQ(Work->DescriptionWorkDone(), QStringLiteral("Legal aid routine work"));
    // Work in the part's default category leaves the category's name out. The names are compared
    // without regard to case, as "legal AID" matches "Legal aid".
    EP->SetDefaultCategory(QStringLiteral("legal AID"));
    EXPECT_EQ(Work->DescriptionWorkDone(), QStringLiteral("routine work"));
    Work->SetRoutine(false);
    EXPECT_EQ(Work->DescriptionWorkDone(), QStringLiteral("non-routine work"));
    EXPECT_EQ(Work->DescriptionWorkDoneLSCFam(), QString());
    // A lump sum has neither time nor rate, so those texts are blank and the line's own
    // description takes the place of the routine wording. It is "Work 2" because the calls above
    // were the first record in the list.
    Work->SetLumpSum(Money("50"));
    EXPECT_TRUE(Work->LongTimeStr().isEmpty());
    EXPECT_TRUE(Work->RateStrEx().isEmpty());
    EXPECT_TRUE(Work->TimeStrEx().isEmpty());
    EXPECT_EQ(Work->DescriptionWorkDone(), QStringLiteral("Work 2"));
    // With no description to fall back on, a fixed text is used so that the amount is not left
    // unexplained.
    Work->SetDescription(QString());
    EXPECT_EQ(Work->DescriptionWorkDone(), QStringLiteral("Unspecified lump sum"));
    // Taken off again, or the checks on courts below would still get the lump-sum text.
    Work->SetLumpSum(Currency());

    // With work in two courts the court is named, but never for the
    // routine classes.
    TCasePlanSchItem* Letters = Line();
    Letters->SetRateClass(rcLO);
    auto* Post = new TCasePlanPart(S().PostCPSections());
    S().PostCPSections()->Add(Post, -1);
    auto* Pre = new TCasePlanPart(S().PreCPSections());
    S().PreCPSections()->Add(Pre, -1);
    // A line with nothing but a court is enough, since the schedules look at the courts of their
    // lines to tell whether there is more than one.
    auto Court = [](TCasePlanPart* P, TCourtType C) {
        P->Items()->Append(std::make_unique<TCasePlanSchItem>(P, 0, P->Items(), dtFiles))->SetCourt(C);
    };
    Court(Pre, ctCountyCourt);
    Court(Post, ctFamilyCourt);
    // The texts below name a court only under this condition, so the test stops here if it is not
    // met.
    ASSERT_TRUE(S().MultipleCourts());
    Work->SetCourt(ctCountyCourt);
    EXPECT_EQ(Work->DescriptionWorkDone(), QStringLiteral("non-routine work in the County Court"));
    // The family wording is just the ending that names the court, with its leading space, ready to
    // be put after other text. With one court it was empty above.
    EXPECT_EQ(Work->DescriptionWorkDoneLSCFam(), QStringLiteral(" in the County Court"));
    EXPECT_EQ(Letters->DescriptionWorkDone(), QStringLiteral("Letters Out"));
    // This court type has no name to print, so the ending is dropped even with several courts in
    // the plan.
    Work->SetCourt(ctNonContentious);
    EXPECT_EQ(Work->DescriptionWorkDone(), QStringLiteral("non-routine work"));
}

TEST_F(CasePlanLines, ASchemeHearingLineIsItsClaimPlusBoltOns)
{
    // Append returns the type it was given, so the scheme hearing's own setters can be called
    // without a cast.
    auto* FAS = EP->Items()->Append(std::make_unique<TCasePlanFASSchItem>(EP, 0, EP->Items(), dtProcSteps));
    EXPECT_TRUE(FAS->IsFAS());
    FAS->SetHearingClaim(Money("500"));
    FAS->SetBoltOnCost(Money("100"));
    FAS->SetTravelFee(Money("50"));
    FAS->SetEnhRate(Money("50"));
    FAS->SetVATRate(Money("20"));
    // Units and time are there to be printed. Neither they nor the enhancement rate of 50 set
    // above may change the money: the claim is already the price of the whole hearing.
    FAS->SetHearingUnits(Money("1.5"));
    FAS->SetTime(150);
    // Profit is 500 + 100 + 50 = 650 and VAT 20% of that, 130, while Basic stays at the bare claim
    // of 500. These amounts must be read after Calculate, not before.
    FAS->Calculate();
    EXPECT_EQ(FAS->Basic(), Money("500"));
    EXPECT_EQ(FAS->EnhAmount(), Currency());
    EXPECT_EQ(FAS->Profit(), Money("650"));
    EXPECT_EQ(FAS->VATAmount(), Money("130"));
    // The bundle cost was not set and still prints as an amount, not as a blank.
    EXPECT_EQ(FAS->BundleCostStr(), QStringLiteral("0.00"));
    EXPECT_EQ(FAS->TravelFeeStr(), QStringLiteral("50.00"));
    EXPECT_EQ(FAS->HearingUnitsStr(), QStringLiteral("1.5"));
    // 150 minutes in hours and minutes.
    EXPECT_EQ(FAS->TimeStrEx(), QStringLiteral("2:30"));
    FAS->SetBundleType(fbbBundle3);
    FAS->SetCourtLevel(fclHighCourt);
    FAS->SetHearingType(fhtFDR);
    EXPECT_EQ(FAS->BundleTypeStr(), QStringLiteral("Bundle 3 (over 1400 pages)"));
    EXPECT_EQ(FAS->CourtLevelStr(), QStringLiteral("HC"));
    EXPECT_EQ(FAS->HearingTypeStr(), QStringLiteral("FDR"));
}

TEST_F(CasePlanLines, StageNumbersCourtsAndCounselAccounts)
{
    // Adds an empty part to whichever list is passed and returns it, so the parts' numbers follow
    // from the order of the calls below.
    auto Add = [](TExportingList* List) {
        auto* P = new TCasePlanPart(List);
        List->Add(P, -1);
        return P;
    };
    Add(S().PostCPSections());
    Add(S().PostCPSections());
    TCasePlanPart* First = Add(S().FutureStages());
    TCasePlanPart* Second = Add(S().FutureStages());
    TCasePlanPart* Pre = Add(S().PreCPSections());
    // Future stages go on from the parts after the plan: two of those make the future ones 3 and
    // 4. The part before the plan does not push these numbers up.
    EXPECT_EQ(First->StageNo(), 3);
    EXPECT_EQ(Second->StageNo(), 4);
    EXPECT_EQ(Pre->StageNo(), 2);
    TCasePlanPart Alone;
    // A part that is in no list has no stage, shown by -1; a line without a part gives an empty
    // text further down.
    EXPECT_EQ(Alone.StageNo(), -1);
    auto* L = First->Items()->Append(std::make_unique<TCasePlanSchItem>(First, 0, First->Items(), dtFiles));
    EXPECT_EQ(L->StageNoStr(QString()), QStringLiteral("3"));
    // The templates' way to the same number: asked for by the field name StageNo, the line must
    // answer as StageNoStr does.
    EXPECT_EQ(L->TranslateDataObj(nullptr, QStringLiteral("Stage "), QString(), QStringLiteral("DATA"),
                                  QStringLiteral("StageNo"), QString()).Text(),
              QStringLiteral("3"));
    TCasePlanSchItem Loose;
    EXPECT_TRUE(Loose.StageNoStr(QString()).isEmpty());

    // Courts in the order of the lists: pre, post, future, costs, escaped.
    struct Case
    {
        const char* Name;
        // The order of these lines counts. An undefined court ahead of the first real one is
        // passed over, but once a court has been found an undefined one counts as different, so
        // the second row is false and the third true.
        std::vector<std::pair<TCasePlanPart*, TCourtType>> Lines;
        bool Multiple;
    } Cases[] = {
        {"one court", {{Pre, ctCountyCourt}, {First, ctCountyCourt}}, false},
        {"no court, then one", {{Pre, ctUndefined}, {First, ctCountyCourt}, {Second, ctCountyCourt}}, false},
        {"a court, then none", {{Pre, ctCountyCourt}, {First, ctUndefined}}, true},
        {"the costs part too", {{First, ctCountyCourt}, {S().CostsPart(), ctHighCourt}}, true},
        {"two in the first part", {{Pre, ctHighCourt}, {Pre, ctCountyCourt}, {First, ctHighCourt}}, true},
    };
    for (const Case& K : Cases) {
        // The parts are shared by all rows, so their lines are removed before each one. The costs
        // and escaped parts are included because their courts count as well.
        for (TCasePlanPart* P : {Pre, First, Second, S().CostsPart(), S().EscapedPart()})
            P->Items()->Clear();
        for (const auto& [P, Court] : K.Lines)
            P->Items()->Append(std::make_unique<TCasePlanSchItem>(P, 0, P->Items(), dtFiles))->SetCourt(Court);
        EXPECT_EQ(S().MultipleCourts(), K.Multiple) << K.Name;
    }

    // One counsel fee entry for an account however its letters are cased.
    S().AddToCounselFeeList(QStringLiteral("ab1"), Money("100"));
    // Joins the entry made for "ab1", bringing it to 100 + 50 = 150; CD2 starts a second entry
    // after it.
    S().AddToCounselFeeList(QStringLiteral("AB1"), Money("50"));
    S().AddToCounselFeeList(QStringLiteral("CD2"), Money("10"));
    ASSERT_EQ(S().CounselFeeList()->Count(), 2);
    EXPECT_EQ(static_cast<TExportingSchItem*>(S().CounselFeeList()->GetItem(0))->Counsel(), Money("150"));
    EXPECT_EQ(static_cast<TExportingSchItem*>(S().CounselFeeList()->GetItem(1))->Description(), QStringLiteral("CD2"));
}

TEST_F(CasePlanLines, CostsWorkNamesThePartItsCostsBelongTo)
{
    // Written straight into the committed settings, where the plan reads the number of the part
    // that costs belong to.
    Part->Options()->ExportSettings()->Committed().CasePlanActualExportPart = 4;
    Plan->Clear();
    TCasePlanPart* Holder = S().CostsPart();
    auto* L = Holder->Items()->Append(std::make_unique<TCasePlanSchItem>(Holder, 0, Holder->Items(), dtCostsAtts));
    L->AddAttendanceValues(dtCostsAtts, Att(Part->Documents(), 0, 30), true, false);
    // The line sits in the shared costs part, so this number is what still tells which part its
    // costs came from.
    EXPECT_EQ(L->OriginalPart(), 4);
    // The same line is given work of another type, which sets the number back to 0: it follows the
    // latest work added and is not kept from the first.
    L->AddAttendanceValues(dtDocuments, Att(Part->Documents(), 0, 30), false, false);
    EXPECT_EQ(L->OriginalPart(), 0);
}

} // namespace

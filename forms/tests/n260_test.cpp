// The N260 statement of costs: its categories (one per fee-earner category
// and hourly rate with work), the routing of a bill's work to the form's
// headings, the sums and VAT analysis of its sections, and the form as the
// RTF reader sees it (the lettered rows, the fixed-costs row, the schedule
// of documents' pages and widths, case data read as typed, the message on
// work the form cannot place).

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/category.h"
#include "core/model/court.h"
#include "core/model/matter.h"
#include "core/model/modelclasses.h"
#include "core/model/notes.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/limitation.h"
#include "core/work/partywork.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "core/work/vat.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/options/exportoptionsclasses.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "forms/formsclasses.h"
#include "forms/gradedefinitions.h"
#include "forms/n260part.h"
#include "forms/n260template.h"
#include "core/framework/tokenservices.h"
#include "tests/support/amounts.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/utf8.h"
#include "writers/rtfengine.h"
#include "writers/tests/rtfreader.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>

namespace {

using kr::test::TRTFDocument;
using kr::test::TRTFRow;

using kr::test::Pounds;
using kr::test::Q;

class TN260RTFSource final : public TExportRTFWriterSource
{
public:
    TN260RTFSource() { FPrevious = kr::InstallExportRTFWriterSource(this); }
    ~TN260RTFSource() override { kr::InstallExportRTFWriterSource(FPrevious); }
    TkrRTFEngine* ExportRTF() override { return &Writer; }
    TkrRTFEngine Writer;

private:
    TExportRTFWriterSource* FPrevious = nullptr;
};

struct N260 : ::testing::Test
{
    TTestKarvell App;
    TScriptedPrompt Prompt;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    std::unique_ptr<TN260> T;

    void SetUp() override
    {
        RegisterModelClasses();
        RegisterCaseFileClasses();
        RegisterExportOptionsClasses();
        RegisterBillModelClasses();
        RegisterFormsClasses();
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        if (Bill().Parts()->Count() == 0)
            Bill().Parts()->Add(nullptr, -1);
        T = CreateExportingTemplate<TN260>(Q("N260 - Statement of Costs for Summary Assessment"), Q("Court Forms"),
                                           QString(), false, true, false, false, false, QString());
    }
    void TearDown() override
    {
        T.reset();
        InstallCurrent(Previous);
    }

    TBill& Bill() { return *Cur.Bill(); }
    TPart* Part(int i) { return static_cast<TPart*>(Bill().Parts()->ItemAt(i)); }
    TPart* AddPart()
    {
        auto* P = static_cast<TPart*>(Bill().Parts()->Add(nullptr, -1));
        return P;
    }
    TBreakdown& B() { return *dynamic_cast<TBreakdown*>(Bill().CaseDetails()->Breakdown()); }
    TBreakdownSchedules& S() { return *B().Schedules(); }
    TN260Part* NP() { return S().PartCount() > 0 ? dynamic_cast<TN260Part*>(S().Part(0)) : nullptr; }

    // A category with one fee earner "<Name> FE", at Rate an hour for
    // preparation and advocacy in every part.
    int AddCategory(const QString& Name, int64_t Rate)
    {
        auto* C = static_cast<TCategory*>(Bill().Categories()->Add(nullptr, -1));
        C->SetDescription(Name);
        const int Index = Bill().Categories()->Count() - 1;
        auto* FE = static_cast<TFeeEarner*>(Bill().FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(Name + Q(" FE"));
        FE->SetCategoryIndex(Index);
        for (int p = 0; p < Bill().Parts()->Count(); ++p)
            SetRate(Part(p), Index, Rate);
        return Index;
    }
    TRates* RatesOf(TPart* P, int Category) { return static_cast<TRates*>(P->Rates()->ItemAt(Category)); }
    void SetRate(TPart* P, int Category, int64_t Rate)
    {
        TRates* R = RatesOf(P, Category);
        R->Preparation()->SetAmount(Pounds(Rate));
        R->Advocacy()->SetAmount(Pounds(Rate));
    }
    TAttendance* Att(TAttendanceList* List, const QString& FeeEarner, int Minutes)
    {
        auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
        A->SetDescription(Q("Work %1").arg(List->Count()));
        A->SetFeeEarnerName(FeeEarner);
        A->SetTime(Minutes);
        return A;
    }
    TDisbursement* Disb(TDisbursementList* List, const char* Description, int64_t Amount)
    {
        auto* D = static_cast<TDisbursement*>(List->Add(nullptr, -1));
        D->SetDescription(Q(Description));
        D->SetAmount(Pounds(Amount));
        return D;
    }
    TCounsel* AddCounsel(const char* Name)
    {
        auto* C = static_cast<TCounsel*>(Bill().Counsel()->Add(nullptr, -1));
        C->SetDescription(Q(Name));
        Bill().CounselAssignments()->Add(nullptr, -1);
        return C;
    }
    // The export engine's road for a breakdown-family document.
    void Feed()
    {
        B().Clear();
        T->SetTemplateVariables(&B());
        Bill().CommitExportParts(bekBreakdown, false, false, false);
        bool NotClaimed = false;
        Bill().AddWorkToBreakdown(NotClaimed, dtFiles);
    }
    TRTFDocument Written()
    {
        TN260RTFSource Source;
        T->ApplyFontSettings();
        T->RTFExport(&B());
        Rtf = QString::fromLatin1(Source.Writer.RTFBytes());
        return kr::test::RTFStructure(Rtf);
    }
    QString Rtf;
};

// The rows whose cells read, in order, as Texts (a prefix of the row).
int CountRowsStarting(const TRTFDocument& D, const QStringList& Texts)
{
    int n = 0;
    for (const TRTFRow& Row : D.Rows())
        if (Row.Texts().mid(0, Texts.size()) == Texts)
            ++n;
    return n;
}

const TRTFRow* RowWith(const QList<TRTFRow>& Rows, const QString& Part, int Skip = 0)
{
    for (const TRTFRow& Row : Rows)
        if (Row.Text().contains(Part) && Skip-- == 0)
            return &Row;
    return nullptr;
}

// ---- Categories ----------------------------------------------------------

TEST_F(N260, OneCategoryPerRateInOrderOfRateAndWorkOfNoCategoryIsReported)
{
    TPart* Second = AddPart();
    const int Partner = AddCategory(Q("Partner"), 150);
    SetRate(Part(0), Partner, 150);
    SetRate(Second, Partner, 120);
    TAttendance* High = Att(Part(0)->Documents(), Q("Partner FE"), 60);
    TAttendance* Low = Att(Second->Documents(), Q("Partner FE"), 30);
    // Work of a user rate class has a rate no category has (documents
    // work needs no category: it is placed by its list).
    auto* Step = static_cast<TProceduralStep*>(Part(0)->ProceduralSteps()->Add(nullptr, -1));
    Step->SetProcType(stOtherAttendance);
    TAttendance* Odd = Att(Step->Attendances(), Q("Partner FE"), 45);
    Odd->SetRateClass(rcUSer1);
    Odd->SetLumpSum(Pounds(75));
    Feed();

    ASSERT_EQ(S().N260Categories()->Count(), 2);
    struct TCase
    {
        int Index;
        int64_t Rate;
    };
    for (const TCase& C : {TCase{0, 120}, TCase{1, 150}}) {
        auto* Cat = dynamic_cast<TN260CatItem*>(S().N260Categories()->GetItem(C.Index));
        ASSERT_NE(Cat, nullptr);
        EXPECT_EQ(Cat->Description(), Q("Partner"));
        EXPECT_EQ(Cat->Rate(), Pounds(C.Rate)) << C.Index;
        EXPECT_EQ(S().N260CategoryOrder(Q("PARTNER"), Pounds(C.Rate)), C.Index) << "case is ignored";
    }
    EXPECT_EQ(S().N260CategoryOrder(Q("Partner"), Pounds(121)), -1);
    // Every category section has one entry per category, in that order.
    ASSERT_NE(NP(), nullptr);
    for (TN260Section* Section : {static_cast<TN260Section*>(NP()->Client()->Letters()),
                                  static_cast<TN260Section*>(NP()->HearingsTW())})
        ASSERT_EQ(Section->Items()->Count(), 2);

    // The documents' lines keep their category's position for the schedule.
    TExportingList* Docs = NP()->Documents()->Items();
    ASSERT_EQ(Docs->Count(), 2);
    auto* First = dynamic_cast<TN260SchItem*>(Docs->GetItem(0));
    auto* Next = dynamic_cast<TN260SchItem*>(Docs->GetItem(1));
    ASSERT_TRUE(First && Next);
    EXPECT_EQ(First->CategoryOrder(), 1);
    EXPECT_EQ(First->Profit(), Pounds(150));
    EXPECT_EQ(Next->CategoryOrder(), 0);
    EXPECT_EQ(Next->Profit(), Pounds(60));

    ASSERT_EQ(S().Unplaced().size(), 1u);
    EXPECT_EQ(S().Unplaced()[0].Work, Odd);
    const QString Message = kr::n260::UnplacedMessage(S());
    EXPECT_TRUE(Message.contains(Q("1 record of work amounting to \u00A375.00"))) << Message.toStdString();
    EXPECT_TRUE(Message.contains(Q("Work of a user rate class: 1 record, \u00A375.00"))) << Message.toStdString();
    (void)High;
    (void)Low;
}

TEST_F(N260, LettersInAtZeroRatesMakeACategoryOnlyWhenAsked)
{
    const int Partner = AddCategory(Q("Partner"), 100);
    RatesOf(Part(0), Partner)->LI()->SetAmount(Currency());
    Att(Part(0)->Documents(), Q("Partner FE"), 1)->SetRateClass(rcLI);
    Feed();
    EXPECT_EQ(S().N260Categories()->Count(), 0) << "the export wizard's option is off";

    RatesOf(Part(0), Partner)->LI()->SetAmount(Pounds(5));
    Feed();
    EXPECT_EQ(S().N260Categories()->Count(), 1);
}

TEST_F(N260, AssessedWorkOutsideTheRateClassesGivesRateZero)
{
    AddCategory(Q("Partner"), 100);
    auto* Step = static_cast<TProceduralStep*>(Part(0)->ProceduralSteps()->Add(nullptr, -1));
    TSummaryAssessmentDetails* SA = Step->SummaryAssessmentDetails();
    SA->SetEnabled(true);
    SA->SetProfit(Pounds(400));
    SA->SetWorkAssignmentIndex(0);
    Feed();
    ASSERT_EQ(S().N260Categories()->Count(), 1);
    EXPECT_EQ(static_cast<TExportingSchItem*>(S().N260Categories()->GetItem(0))->Rate(), Currency());
}

TEST_F(N260, RatesOutOfStepWithTheCategoriesAreReportedAndTheExportGoesOn)
{
    AddCategory(Q("Partner"), 100);
    const int Assistant = AddCategory(Q("Assistant"), 80);
    Att(Part(0)->Documents(), Q("Partner FE"), 60);
    Att(Part(0)->Documents(), Q("Assistant FE"), 60);
    // The second category's rates name the first.
    RatesOf(Part(0), Assistant)->SetCategory(static_cast<TCategory*>(Bill().Categories()->ItemAt(0)));
    Feed();
    EXPECT_EQ(Prompt.Messages, QStringList{Q("Mismatch of categories for category 1 in part 0")});
    EXPECT_EQ(S().N260Categories()->Count(), 1);

    Prompt.Messages.clear();
    RatesOf(Part(0), Assistant)->SetCategory(static_cast<TCategory*>(Bill().Categories()->ItemAt(Assistant)));
    Part(0)->Rates()->Delete(Assistant, true);
    Feed();
    EXPECT_EQ(Prompt.Messages, QStringList{Q("Error locating rates for category 1 and part 0")});
    EXPECT_EQ(S().N260Categories()->Count(), 1);
}

// ---- Routing -------------------------------------------------------------

TEST_F(N260, EachRecordReachesItsHeading)
{
    AddCategory(Q("Partner"), 100);
    TCounsel* Counsel = AddCounsel("Ms Brief");
    (void)Counsel;
    TDisbursement* Fee = Disb(Part(0)->MiscDisbs(), "Advice", 300);
    Fee->SetCounselAssignmentIndex(0);
    Disb(Part(0)->MiscDisbs(), "Issue fee", 50)->SetCourtFees(true);
    Disb(Part(0)->MiscDisbs(), "Travel", 20);
    TAttendance* Site = Att(Part(0)->Documents(), Q("Partner FE"), 60);
    Site->SetN260Section(ansSiteInspection);
    TAttendance* Letter = Att(Part(0)->Documents(), Q("Partner FE"), 6);
    Letter->SetN260Section(ansPartyletters);
    Letter->SetN260PartySection(pnsOpponent);
    TAttendance* Doc = Att(Part(0)->Documents(), Q("Partner FE"), 30);
    Doc->SetN260Section(ansDocuments);
    TAttendance* Plain = Att(Part(0)->Documents(), Q("Partner FE"), 30);
    auto* Step = static_cast<TProceduralStep*>(Part(0)->ProceduralSteps()->Add(nullptr, -1));
    Step->SetProcType(stHearingWithoutCounsel);
    Att(Step->Attendances(), Q("Partner FE"), 90);
    Feed();
    TN260Part* P = NP();
    ASSERT_NE(P, nullptr);
    EXPECT_TRUE(S().Unplaced().empty());
    // The lines of all the section's entries (the letter makes a category
    // at the letters' rate, 0 here).
    auto EntryLines = [](TN260Section* S) {
        int n = 0;
        for (int i = 0; i < S->Items()->Count(); ++i)
            n += dynamic_cast<TN260Section*>(S->Items()->GetItem(i))->Items()->Count();
        return n;
    };
    EXPECT_EQ(EntryLines(P->SiteInspections()), 1);
    EXPECT_EQ(EntryLines(P->Opponents()->Letters()), 1);
    EXPECT_EQ(EntryLines(P->Hearings()), 1);
    EXPECT_EQ(EntryLines(P->Counsel()), 1);
    EXPECT_EQ(P->CourtFees()->Items()->Count(), 1);
    EXPECT_EQ(P->OtherDisbs()->Items()->Count(), 1);
    // Both documents attendances are work done on documents, within the
    // part.
    ASSERT_EQ(P->Documents()->Items()->Count(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(dynamic_cast<TExportingSchItem*>(P->Documents()->Items()->GetItem(i))->ExportingPart(), P);

    // Sums: 60 + 30 + 30 + 90 minutes at 100 an hour, the letter at its own
    // rate (none); the court fee and travel are other disbursements;
    // counsel's fee is counsel's.
    EXPECT_EQ(P->TotalProfitIP(), Pounds(350));
    EXPECT_EQ(P->TotalOtherDisbsIP(), Pounds(70));
    EXPECT_EQ(P->CourtFees()->CourtFeesAmount(), Pounds(50));
    EXPECT_EQ(P->CourtFees()->Disbursement(), Currency());
    EXPECT_EQ(P->TotalJuniorCounselIP(), Pounds(300));
    EXPECT_EQ(P->NetTotal(), Pounds(720));
    (void)Plain;
}

// ---- Sections ----------------------------------------------------------

struct N260Sections : ::testing::Test
{
    TN260Part Part;
    TN260SchItem* Line(TN260Section* S, TExportWorkType Type, int64_t LumpSum, int64_t VatRate)
    {
        auto* L = S->Items()->Append(std::make_unique<TN260SchItem>(S, 0, S->Items(), dtFiles));
        L->SetWorkType(Type);
        L->SetLumpSum(Pounds(LumpSum));
        L->SetVATRate(Pounds(VatRate));
        return L;
    }
};

TEST_F(N260Sections, ALumpSumIsNoProfitAndItsVatStandsApart)
{
    TN260Section* S = Part.SiteInspections();
    TN260SchItem* L = Line(S, ewtProfit, 100, 20);
    S->Calculate();
    EXPECT_EQ(L->VATAmount(), Pounds(20));
    EXPECT_EQ(L->Profit(), Currency());
    EXPECT_EQ(S->LumpSum(), Pounds(100));
    EXPECT_EQ(S->LumpSumVat(), Pounds(20));
    EXPECT_EQ(S->VATAmount(), Currency());
    EXPECT_EQ(S->ProfitAndCounselVat(), Pounds(20));
}

TEST_F(N260Sections, RatesInOrderOfFirstAppearance)
{
    TN260Section* S = Part.SiteInspections();
    Line(S, ewtProfit, 100, 20);
    Line(S, ewtProfit, 50, 0);
    Line(S, ewtProfit, 10, 20);
    S->Calculate();
    ASSERT_EQ(S->VatCount(), 2);
    EXPECT_EQ(S->VatRates(0), Pounds(20));
    EXPECT_EQ(S->VatRates(1), Currency());
    EXPECT_EQ(S->VatAmounts(0, ewtProfit, true), Pounds(22));
    EXPECT_EQ(S->VatAmounts(1, ewtProfit, true), Currency());
    EXPECT_EQ(S->VatRates(5), Currency()) << "outside the rates";
    // A second calculation gives the same sums.
    S->Calculate();
    EXPECT_EQ(S->LumpSum(), Pounds(160));
}

TEST_F(N260Sections, CourtFeesAreCourtFeesAndBothReachThePartsDisbursements)
{
    TN260SchItem* Fee = Line(Part.CourtFees(), ewtDisb, 0, 0);
    Fee->SetDisbursement(Pounds(50));
    Fee->SetCourtFees(true);
    Line(Part.OtherDisbs(), ewtDisb, 0, 0)->SetDisbursement(Pounds(30));
    Part.Calculate();
    EXPECT_EQ(Part.CourtFees()->CourtFeesAmount(), Pounds(50));
    EXPECT_EQ(Part.CourtFees()->Disbursement(), Currency());
    EXPECT_EQ(Part.TotalOtherDisbsIP(), Pounds(80));
}

TEST_F(N260Sections, CounselsGroupDescription)
{
    auto* Item = Part.Counsel()->Items()->Append(
        std::make_unique<TN260CatItem>(Part.Counsel(), 0, Part.Counsel()->Items(), dtCounsel));
    auto Fee = [&](const char* Description, bool Hearing, int64_t Amount) {
        TN260SchItem* L = Line(Item, ewtCounselDisb, 0, 0);
        L->SetDescription(Q(Description));
        L->SetCounselHearing(Hearing);
        L->SetCounsel(Pounds(Amount));
    };
    Fee("Hearing", true, 500);
    EXPECT_EQ(Item->CounselGroupDescription(), Q("Fee for [advice/conference/documents]"));
    Fee("Advice", false, 200);
    Fee("Conference", false, 100);
    EXPECT_EQ(Item->CounselGroupDescription(), Q("Fee for Advice/Conference"));
    EXPECT_EQ(Item->CounselHearingAmount(), Pounds(500));
    EXPECT_EQ(Item->CounselNonHearingAmount(), Pounds(300));
}

TEST_F(N260Sections, TimeOfASectionFallsBackWithoutTime)
{
    TN260Section* S = Part.SiteInspections();
    EXPECT_TRUE(S->TranslateDataObj(nullptr, {}, {}, {}, Q("TIME"), Q("hh:mm")).Text().isEmpty());
    Line(S, ewtProfit, 0, 0)->SetTime(90);
    S->Calculate();
    EXPECT_EQ(S->TranslateDataObj(nullptr, {}, {}, {}, Q("TIME"), Q("h:mm")).Text(), Q("1:30"));
}

TEST_F(N260, CounselsNotesFollowTheCounselChoice)
{
    struct TNotesOn final : TExportWizardOptionsService
    {
        TNotesOn() { Previous = InstallExportWizardOptionsService(this); }
        ~TNotesOn() override { InstallExportWizardOptionsService(Previous); }
        bool Notes() const override { return true; }
        TExportWizardOptionsService* Previous = nullptr;
    } const NotesOn;
    AddCategory(Q("Partner"), 100);
    AddCounsel("Ms Brief");
    auto* Step = static_cast<TProceduralStep*>(Part(0)->ProceduralSteps()->Add(nullptr, -1));
    Step->SetProcType(stHearingWithCounsel);
    TDisbursement* Fee = Disb(Step->Disbursements(), "Brief fee", 500);
    Fee->SetCounselAssignmentIndex(0);
    Fee->Notes()->AddNote(Q("Agreed fee"), false);
    for (const TN260Counsel Choice : {n2cProcHearing, n2cIndividual}) {
        B().SetN260Counsel(Choice);
        Feed();
        ASSERT_NE(NP(), nullptr);
        TN260CatSection* C = NP()->Counsel();
        const bool Grouped = Choice == n2cProcHearing;
        EXPECT_EQ(C->CounselHearingNotes().join(u'|').contains(Q("Agreed fee")), Grouped) << Choice;
        EXPECT_EQ(C->Notes().join(u'|').contains(Q("Agreed fee")), !Grouped) << Choice;
    }
}

// ---- The form ----------------------------------------------------------

// N categories, each with an hour of documents work.
struct N260Form : N260
{
    void Categories(int n)
    {
        for (int i = 0; i < n; ++i) {
            const QString Name = Q("Grade %1").arg(i + 1);
            AddCategory(Name, 100 + 10 * i);
            Att(Part(0)->Documents(), Name + Q(" FE"), 60);
        }
    }
};

TEST_F(N260Form, EverySectionShowsItsLettersAndTheHearingsTheirFixedCosts)
{
    struct TCase
    {
        int Categories;
        QString LastLetter;
        QString FixedCosts;
    };
    for (const TCase& C : {TCase{2, Q("d"), Q("(e) Fixed Costs")}, TCase{6, Q("f"), Q("(g) Fixed Costs")}}) {
        // A fresh case for each.
        TearDown();
        SetUp();
        Categories(C.Categories);
        Feed();
        const TRTFDocument D = Written();
        const QList<TRTFRow> Rows = D.Rows();
        // Fourteen lettered sections: three for each party group, site
        // inspections, hearings and travel and waiting.
        const QString Last = Q("(") + C.LastLetter + Q(") (number)");
        EXPECT_EQ(CountRowsStarting(D, {Q(""), Last}), 12) << C.Categories;
        EXPECT_EQ(CountRowsStarting(D, {Q(""), Q("(a) (number)")}), 12) << C.Categories;
        EXPECT_EQ(CountRowsStarting(D, {Q(""), Q("(g) (number)")}), 0) << C.Categories;
        // Only the hearings carry a fixed-costs row without a lump sum.
        EXPECT_EQ(CountRowsStarting(D, {Q(""), C.FixedCosts}), 1) << C.Categories;
        // An empty entry's rate box is empty; the fee earners' rows name the rates.
        const TRTFRow* Empty = RowWith(Rows, Q("(a) (number)"));
        ASSERT_NE(Empty, nullptr);
        ASSERT_EQ(Empty->Cells.size(), 7);
        EXPECT_EQ(Empty->Cells[4].Text(), Q(""));
        EXPECT_EQ(Empty->Cells[3].Text(), Q("hours at \u00A3"));
        const TRTFRow* Fee = RowWith(Rows, Q("(b) (name) (grade) (hourly rate claimed)"));
        ASSERT_NE(Fee, nullptr);
        EXPECT_EQ(Fee->Cells[2].Text(), Q("Grade 2 - 110.00"));
    }
}

TEST_F(N260Form, TheTotalsAreThePartsAndTheDocumentsRowHoldsTheWork)
{
    Categories(2);
    AddCounsel("Ms Brief");
    Disb(Part(0)->MiscDisbs(), "Brief", 400)->SetCounselAssignmentIndex(0);
    Disb(Part(0)->MiscDisbs(), "Issue fee", 50)->SetCourtFees(true);
    Disb(Part(0)->MiscDisbs(), "Copying", 25);
    Feed();
    const TRTFDocument D = Written();
    const QList<TRTFRow> Rows = D.Rows();
    // The last figure of the row with a cell reading Label.
    auto Figure = [&](const char* Label) {
        for (const TRTFRow& Row : Rows)
            for (const kr::test::TRTFCell& Cell : Row.Cells)
                if (Cell.Text() == Q(Label))
                    return Row.Cells.last().Text();
        return Q("missing");
    };
    EXPECT_EQ(Figure("Work done on documents, as set out in the schedule:"), Q("210.00"));
    EXPECT_EQ(Figure("Sub Total \u00A3"), Q("210.00"));
    EXPECT_EQ(Figure("Brought forward \u00A3"), Q("210.00"));
    EXPECT_EQ(Figure("Court fees"), Q("50.00"));
    EXPECT_EQ(Figure("Others (give brief description)"), Q("25.00"));
    EXPECT_EQ(Figure("Total"), Q("685.00"));
    // VAT at the part's 20% on the profit costs only.
    EXPECT_EQ(Figure("on solicitors' and counsel's fees"), Q("42.00"));
    EXPECT_EQ(Figure("on other expenses"), Q("")) << "the default pattern leaves zero empty";
    EXPECT_EQ(Figure("Grand Total \u00A3"), Q("727.00"));
    const TRTFRow* Others = RowWith(Rows, Q("Others (give brief description)"));
    ASSERT_NE(Others, nullptr);
    EXPECT_EQ(Others->Cells[2].Text(), Q("Copying"));
    const TRTFRow* Counsel = RowWith(Rows, Q("Counsel's fees (name) (year of call)"));
    ASSERT_NE(Counsel, nullptr);
    EXPECT_EQ(Counsel->Cells[1].Text(), Q("Ms Brief"));
    EXPECT_EQ(Figure("Brief"), Q("400.00"));
    // The grades note, in the form's words.
    EXPECT_NE(RowWith(Rows, Q(kr::gradedefinitions::Grades[2])), nullptr);
    EXPECT_TRUE(Prompt.Messages.isEmpty()) << Prompt.Messages.join(u'\n').toStdString();
}

// Several other expenses: a row each with its own figure under the one
// label, boxed as one; without work on documents no schedule page.
TEST_F(N260Form, OtherExpensesStandARowEachAndNoDocumentsGiveNoSchedule)
{
    AddCategory(Q("Partner"), 100);
    Disb(Part(0)->MiscDisbs(), "Copying", 25);
    Disb(Part(0)->MiscDisbs(), "Couriers", 40);
    Disb(Part(0)->MiscDisbs(), "Searches", 12);
    Feed();
    const TRTFDocument D = Written();
    const QList<TRTFRow> Rows = D.Rows();
    QStringList Others;
    for (const char* Expense : {"Copying", "Couriers", "Searches"}) {
        const TRTFRow* Row = RowWith(Rows, Q(Expense));
        ASSERT_NE(Row, nullptr) << Expense;
        Others << Row->Cells[1].Text() + u'|' + Row->Cells.last().Text();
    }
    EXPECT_EQ(Others, (QStringList{Q("Others (give brief description)|25.00"), Q("|40.00"), Q("|12.00")}));
    EXPECT_TRUE(RowWith(Rows, Q("Copying"))->Cells[2].Top.On);
    EXPECT_TRUE(RowWith(Rows, Q("Searches"))->Cells[2].Bottom.On);
    EXPECT_EQ(D.Sections.size(), 1) << "no schedule of work done on documents";
    EXPECT_FALSE(D.Text.contains(Q("Schedule of work done on documents")));
}

// The last figure of the row of Rows with a cell reading Label.
QString FigureOf(const QList<TRTFRow>& Rows, const QString& Label)
{
    for (const TRTFRow& Row : Rows)
        for (const kr::test::TRTFCell& Cell : Row.Cells)
            if (Cell.Text() == Label)
                return Row.Cells.last().Text();
    return Q("missing");
}

// A partner at 246.30 an hour (4.105 a minute) with three one-minute items
// for each of two parties, which the bill claims a row for each party
// (12.315 made 12.32, so 24.64 in all), and an hour of documents: the row
// of the partner's six minutes prints the time at the rate (24.63), the
// documents, which print no rate, take the bill's penny, and the totals
// and VAT are the bill's.
TEST_F(N260Form, ARowOfTimeIsTimeAtTheRateAndTheTotalsAreTheBills)
{
    for (const char* Name : {"Harbour Ltd", "Quay Ltd"})
        static_cast<TParty*>(Bill().Parties()->Add(nullptr, -1))->SetDescription(Q(Name));
    const int Partner = AddCategory(Q("Partner"), 100);
    RatesOf(Part(0), Partner)->Preparation()->SetAmount(Currency::FromPence(24630));
    ASSERT_EQ(Part(0)->PartyWork()->Count(), 2);
    for (int p = 0; p < 2; ++p)
        for (int i = 0; i < 3; ++i) {
            auto* Work = static_cast<TPartyWork*>(Part(0)->PartyWork()->ItemAt(p));
            Att(Work->Attendances(), Q("Partner FE"), 1)->SetRateClass(rcPreparation);
        }
    Att(Part(0)->Documents(), Q("Partner FE"), 60)->SetRateClass(rcPreparation);
    Feed();
    const QList<TRTFRow> Rows = Written().Rows();
    const TRTFRow* Time = RowWith(Rows, Q("0:06"));
    ASSERT_NE(Time, nullptr);
    EXPECT_EQ(Time->Cells.last().Text(), Q("24.63"));
    EXPECT_EQ(FigureOf(Rows, Q("Work done on documents, as set out in the schedule:")), Q("246.31"));
    EXPECT_EQ(FigureOf(Rows, Q("Sub Total \u00A3")), Q("270.94"));
    EXPECT_EQ(FigureOf(Rows, Q("Total")), Q("270.94"));
    // VAT on each of the bill's rows: 2.46, 2.46 and 49.26.
    EXPECT_EQ(FigureOf(Rows, Q("on solicitors' and counsel's fees")), Q("54.18"));
    EXPECT_EQ(FigureOf(Rows, Q("Grand Total \u00A3")), Q("325.12"));
}

// Two parts of 200.00 each, the second limited to 100.00: the limit cuts
// the second part's work alone, and the page adds up with the limited
// profit costs and their VAT. The statement is a schedule for summary
// assessment: a limit set for all documents or for such schedules cuts, as
// on the N260A and N260B; one set for the bills or the breakdowns does not.
TEST_F(N260Form, APartsLimitationCutsThatPartAlone)
{
    AddPart();
    const int Partner = AddCategory(Q("Partner"), 100);
    for (int p = 0; p < 2; ++p) {
        SetRate(Part(p), Partner, 100);
        Att(Part(p)->Documents(), Q("Partner FE"), 120);
    }
    TLimitation* Limit = Part(1)->IPLimitation();
    Limit->SetAmount(Pounds(100));
    Limit->SetLimitType(ltMaximum);
    for (const TLimitBills Kind : {lbAll, lbSAS, lbBills, lbBreakdown}) {
        SCOPED_TRACE(kr::LimitBillStr(Kind).toStdString());
        Limit->SetLimitBill(Kind);
        const bool Cuts = Kind == lbAll || Kind == lbSAS;
        Feed();
        const QList<TRTFRow> Rows = Written().Rows();
        EXPECT_EQ(FigureOf(Rows, Q("Sub Total \u00A3")), Q("400.00"));
        if (Cuts)
            EXPECT_EQ(FigureOf(Rows, Q("Profit costs limited to \u00A3")), Q("300.00"));
        else
            EXPECT_EQ(RowWith(Rows, Q("Profit costs limited to \u00A3")), nullptr);
        EXPECT_EQ(FigureOf(Rows, Q("Total")), Cuts ? Q("300.00") : Q("400.00"));
        EXPECT_EQ(FigureOf(Rows, Q("on solicitors' and counsel's fees")), Cuts ? Q("60.00") : Q("80.00"));
        EXPECT_EQ(FigureOf(Rows, Q("Grand Total \u00A3")), Cuts ? Q("360.00") : Q("480.00"));
    }
}

// Counsel's attendances are counsel's fees at counsel's rate, in a row of
// their own under the counsel; the fee earner's row holds the fee earner's
// time alone.
TEST_F(N260Form, CounselsAttendancesHaveTheirRowUnderTheCounsel)
{
    const int Partner = AddCategory(Q("Partner"), 100);
    (void)Partner;
    TCounsel* Counsel = AddCounsel("Ms Brief");
    Counsel->Rates()->Preparation()->SetAmount(Pounds(300));
    Att(Part(0)->Documents(), Q("Partner FE"), 60)->SetN260Section(ansSiteInspection);
    auto* Step = static_cast<TProceduralStep*>(Part(0)->ProceduralSteps()->Add(nullptr, -1));
    Step->SetProcType(stOtherAttendance);
    TAttendance* Conference = Att(Step->Attendances(), Q("Partner FE"), 60);
    Conference->SetDescription(Q("Conference with counsel"));
    Conference->SetCounselAssignmentIndex(0);
    B().SetN260Counsel(n2cIndividual);
    Feed();
    const QList<TRTFRow> Rows = Written().Rows();
    EXPECT_EQ(FigureOf(Rows, Q("Conference with counsel")), Q("300.00"));
    const TRTFRow* Time = RowWith(Rows, Q("1:00"));
    ASSERT_NE(Time, nullptr);
    EXPECT_EQ(Time->Cells.last().Text(), Q("100.00"));
    EXPECT_EQ(RowWith(Rows, Q("2:00")), nullptr);
    EXPECT_EQ(FigureOf(Rows, Q("Total")), Q("400.00"));
}

// Counsel's time at 400.00 an hour leaves a third of a penny on each of
// Ms Brief's five attendances (7, 13, 19, 25 and 31 minutes) and Mr
// Junior's one (2 minutes): each row prints its own fee to the penny, and
// the largest row of each counsel carries what the rows' rounding leaves
// from that counsel's fees, the larger counsel also what the two counsel's
// rounding leaves from their fees together, so that the rows add up to the
// statement's total, the counsel's fees rounded once.
TEST_F(N260Form, CounselsRowsCarryOnlyTheirRoundingAndAddUpToTheTotal)
{
    AddCategory(Q("Partner"), 100);
    const std::vector<std::pair<const char*, std::vector<int64_t>>> Work = {{"Ms Brief", {7, 13, 19, 25, 31}},
                                                                            {"Mr Junior", {2}}};
    auto* Step = static_cast<TProceduralStep*>(Part(0)->ProceduralSteps()->Add(nullptr, -1));
    Step->SetProcType(stOtherAttendance);
    for (size_t c = 0; c < Work.size(); ++c) {
        AddCounsel(Work[c].first)->Rates()->Preparation()->SetAmount(Pounds(400));
        for (const int64_t Minutes : Work[c].second) {
            TAttendance* A = Att(Step->Attendances(), Q("Partner FE"), int(Minutes));
            A->SetDescription(Q("%1 for %2 minutes").arg(Q(Work[c].first)).arg(Minutes));
            A->SetCounselAssignmentIndex(int(c));
        }
    }
    B().SetN260Counsel(n2cIndividual);
    Feed();
    const QList<TRTFRow> Rows = Written().Rows();

    // Minutes at 400.00 an hour, in pence rounded once.
    const auto AtRate = [](int64_t Minutes) { return (Minutes * 40000 + 30) / 60; };
    const auto Sum = [](const std::vector<int64_t>& V) { return std::accumulate(V.begin(), V.end(), int64_t(0)); };
    int64_t AllMinutes = 0, Own = 0;
    std::vector<int64_t> Fees;
    for (const auto& [Name, Minutes] : Work) {
        AllMinutes += Sum(Minutes);
        Fees.push_back(AtRate(Sum(Minutes)));
        Own += Fees.back();
    }
    const int64_t Whole = AtRate(AllMinutes);
    const size_t Larger = size_t(std::max_element(Fees.begin(), Fees.end()) - Fees.begin());
    Fees[Larger] += Whole - Own;
    for (size_t c = 0; c < Work.size(); ++c) {
        const std::vector<int64_t>& Minutes = Work[c].second;
        std::vector<int64_t> Expected;
        for (const int64_t M : Minutes)
            Expected.push_back(AtRate(M));
        const size_t Largest = size_t(std::max_element(Minutes.begin(), Minutes.end()) - Minutes.begin());
        Expected[Largest] += Fees[c] - Sum(Expected);
        for (size_t i = 0; i < Minutes.size(); ++i)
            EXPECT_EQ(FigureOf(Rows, Q("%1 for %2 minutes").arg(Q(Work[c].first)).arg(Minutes[i])),
                      Currency::FromPence(Expected[i]).ToFixedText(2))
                << Work[c].first << " " << Minutes[i];
    }
    EXPECT_NE(Whole, Own) << "the case leaves pence between the counsel";
    EXPECT_EQ(FigureOf(Rows, Q("Total")), Currency::FromPence(Whole).ToFixedText(2));
}

// Counsel's success fee, which the form has no row for, stands in a row of
// its own under its counsel, its VAT with counsel's, wherever the bill
// places it: the statement's money is the bill's.
TEST_F(N260Form, CounselsSuccessFeeHasItsRowUnderTheCounsel)
{
    for (const TSuccessFeeCounselLocation Where : {sfclEachPart, sfclEndoFBill}) {
        TearDown();
        SetUp();
        Categories(2);
        TCounsel* Counsel = AddCounsel("Ms Brief");
        Counsel->SetSuccessFeePercentage(Pounds(25));
        Counsel->SetSFLocation(Where);
        Disb(Part(0)->MiscDisbs(), "Brief", 400)->SetCounselAssignmentIndex(0);
        Feed();
        const QList<TRTFRow> Rows = Written().Rows();
        const TRTFRow* Name = RowWith(Rows, Q("Counsel's fees (name) (year of call)"));
        ASSERT_NE(Name, nullptr) << int(Where);
        EXPECT_EQ(Name->Cells[1].Text(), Q("Ms Brief"));
        EXPECT_EQ(RowWith(Rows, Q("Counsel's fees (name) (year of call)"), 1), nullptr) << "one counsel, one name";
        EXPECT_EQ(FigureOf(Rows, Q("Brief")), Q("400.00"));
        EXPECT_EQ(FigureOf(Rows, Q("Counsel's success fee")), Q("100.00")) << int(Where);
        // 210.00 profit costs, 400.00 counsel, the fee 100.00; VAT 42.00
        // on the profit costs and 20.00 on the fee.
        EXPECT_EQ(FigureOf(Rows, Q("Total")), Q("710.00")) << int(Where);
        EXPECT_EQ(FigureOf(Rows, Q("on solicitors' and counsel's fees")), Q("62.00")) << int(Where);
        EXPECT_EQ(FigureOf(Rows, Q("Grand Total \u00A3")), Q("772.00")) << int(Where);
    }
}

// Across a change of VAT rate (the first part at 17.5%, the second at 20%)
// counsel's success fee of 25% on 400.00 and 200.00 of fees carries the
// VAT of each part's share at its part's rate (17.50 + 10.00), wherever it
// is placed; the solicitor's success fee stays out of the statement.
TEST_F(N260Form, CounselsSuccessFeeAcrossVatRatesTakesEachPartsRate)
{
    for (const TSuccessFeeCounselLocation Where : {sfclEachPart, sfclSuccessFee, sfclEndoFBill}) {
        SCOPED_TRACE(int(Where));
        TearDown();
        SetUp();
        AddPart();
        Bill().VAT()->SetEnabled(true);
        Categories(2);
        TCounsel* Counsel = AddCounsel("Ms Brief");
        Counsel->SetSuccessFeePercentage(Pounds(25));
        Counsel->SetSFLocation(Where);
        auto* Fee = static_cast<TSuccessFee*>(Bill().SuccessFees()->Add(nullptr, -1));
        Fee->SetPercentage(Pounds(50));
        const int64_t Fees[] = {400, 200};
        for (int p = 0; p < 2; ++p) {
            Part(p)->VAT()->SetEnabled(true);
            Part(p)->VAT()->SetAmount(p == 0 ? Currency::FromPence(1750) : Pounds(20));
            Disb(Part(p)->MiscDisbs(), "Brief", Fees[p])->SetCounselAssignmentIndex(0);
            Part(p)->SetSuccessFeeAssignment(0);
        }
        Feed();
        const QList<TRTFRow> Rows = Written().Rows();
        EXPECT_EQ(FigureOf(Rows, Q("Counsel's success fee")), Q("150.00"));
        // 210.00 profit costs at 17.5%, 600.00 counsel, the fee 150.00.
        EXPECT_EQ(FigureOf(Rows, Q("Total")), Q("960.00"));
        EXPECT_EQ(FigureOf(Rows, Q("on solicitors' and counsel's fees")), Q("64.25"));
        EXPECT_EQ(FigureOf(Rows, Q("Grand Total \u00A3")), Q("1024.25"));
    }
}

TEST_F(N260Form, CaseDataReadsAsTyped)
{
    Categories(1);
    TCaseDetails* Details = Bill().CaseDetails();
    Details->Matter()->Court()->SetCourtName(Q("Court {of} \\Appeal"));
    Details->Matter()->Court()->SetCaseNo(Q("HQ{12}\\3"));
    auto Party = [&](const char* Name, const char* Status, TCasePartyType Type) {
        auto* P = static_cast<TCaseParty*>(Details->Matter()->Parties()->Add(nullptr, -1));
        P->SetPartyName(Q(Name));
        P->SetStatus(Q(Status));
        P->SetCasePartyType(Type);
    };
    Party("Smith {Holdings} \\ Ltd", "Claimant", cptReceiving);
    Party("Jones } {", "Defendant", cptPaying);
    static_cast<TCategory*>(Bill().Categories()->ItemAt(0))->SetDescription(Q("Grade {A} \\ partner"));
    Feed();
    const QString Text = Written().Text;
    for (const char* Typed : {"{OF} \\APPEAL", "HQ{12}\\3", "Smith {Holdings} \\ Ltd", "Jones } {",
                              "Grade {A} \\ partner - 100.00"})
        EXPECT_TRUE(Text.contains(Q(Typed))) << Typed << "\n" << Text.toStdString();
}

TEST_F(N260Form, TheSchedulesPagesAndColumns)
{
    // Worked by hand from the schedule's rules: n = max(categories, 4);
    // landscape past 4; at most 13 columns a page, the earlier pages taking
    // the extra ones; columns of 1000 up to 9, else the shared width
    // divided by columns + 5.
    struct TPage
    {
        QString First, Last;
        int Width;
        int Description;
    };
    struct TCase
    {
        int Categories;
        bool Landscape;
        int Right;
        std::vector<TPage> Pages;
    };
    const std::vector<TCase> Cases = {
        {1, false, 11000, {{Q("A"), Q("D"), 1000, 6000}}},
        {2, false, 11000, {{Q("A"), Q("D"), 1000, 6000}}},
        {3, false, 11000, {{Q("A"), Q("D"), 1000, 6000}}},
        {4, false, 11000, {{Q("A"), Q("D"), 1000, 6000}}},
        {5, true, 16300, {{Q("A"), Q("E"), 1000, 10000}}},
        {6, true, 16300, {{Q("A"), Q("F"), 1000, 9000}}},
        {7, true, 16300, {{Q("A"), Q("G"), 1000, 8000}}},
        {8, true, 16300, {{Q("A"), Q("H"), 1000, 7000}}},
        {9, true, 16300, {{Q("A"), Q("I"), 1000, 6000}}},
        {10, true, 16300, {{Q("A"), Q("J"), 933, 5670}}},
        {11, true, 16300, {{Q("A"), Q("K"), 875, 5375}}},
        {12, true, 16300, {{Q("A"), Q("L"), 823, 5124}}},
        {13, true, 16300, {{Q("A"), Q("M"), 777, 4899}}},
        {14, true, 16300, {{Q("A"), Q("G"), 1000, 8000}, {Q("H"), Q("N"), 1000, 8000}}},
        {15, true, 16300, {{Q("A"), Q("H"), 1000, 7000}, {Q("I"), Q("O"), 1000, 8000}}},
        {16, true, 16300, {{Q("A"), Q("H"), 1000, 7000}, {Q("I"), Q("P"), 1000, 7000}}},
    };
    for (const TCase& C : Cases) {
        // A fresh case for each.
        TearDown();
        SetUp();
        Categories(C.Categories);
        Feed();
        const TRTFDocument D = Written();
        ASSERT_EQ(D.Sections.size(), 2) << C.Categories;
        EXPECT_EQ(D.Sections[1].Landscape, C.Landscape) << C.Categories;
        EXPECT_EQ(D.Sections[0].Landscape, false) << C.Categories;
        EXPECT_EQ(D.Sections[1].PaperWidth, C.Landscape ? 16834 : 11907) << C.Categories;
        int Page = 0;
        for (const TRTFRow& Row : D.Rows()) {
            if (Row.Cells.isEmpty() || Row.Cells[0].Text() != Q("Item"))
                continue;
            ASSERT_LT(Page, int(C.Pages.size())) << C.Categories;
            const TPage& Want = C.Pages[size_t(Page)];
            const QList<int> Edges = Row.Edges();
            const int Columns = int(Row.Cells.size()) - 3;
            EXPECT_EQ(Row.Cells[2].Text(), Q("(") + Want.First + Q(") hours")) << C.Categories;
            EXPECT_EQ(Row.Cells[2 + Columns - 1].Text(), Q("(") + Want.Last + Q(") hours")) << C.Categories;
            EXPECT_EQ(Edges[1] - Edges[0], Want.Description - 1000) << C.Categories;
            EXPECT_EQ(Edges[2] - Edges[1], Want.Width) << C.Categories;
            EXPECT_EQ(Edges.last() - Edges[0], C.Right - 1000) << C.Categories;
            ++Page;
        }
        EXPECT_EQ(Page, int(C.Pages.size())) << C.Categories;
        // Each page lists every line; a line's time is on the page of its
        // category's column only.
        EXPECT_EQ(CountRowsStarting(D, {Q("1"), Q("Work 1")}), int(C.Pages.size())) << C.Categories;
    }
}

TEST_F(N260Form, AResetKeepsTheFormsFlags)
{
    T->ResetToDefault();
    EXPECT_TRUE(T->IsForm());
    EXPECT_EQ(T->DocTypes(), ExportDocumentBit(edBreakdown));
    EXPECT_EQ(T->DefaultFontName(), Q("Times New Roman"));
}

} // namespace

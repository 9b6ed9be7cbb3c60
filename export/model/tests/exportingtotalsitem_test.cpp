// The totals processor's lines: pricing and success fees of a totals line,
// which records share a line, the costs draftsman's columns, and the
// disbursement records with their CSV quoting.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/summaryassessment.h"
#include "core/work/vat.h"
#include "export/model/exportingtotalsitem.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

// Checks totals by building small bills in memory and comparing the priced lines, CSV records and
// file bytes with worked figures. Work records go to a part, which finds or makes the line they
// belong to. The line is filled with AddValues and then priced by Calculate, so its amount is read
// after that call. Disbursements take a separate path through AddDisbursement, which can make a
// second line for counsel's success fee, and then on to CSV text. Hundred is the percentage that
// leaves an amount unscaled.
const Currency Hundred = Currency::FromPounds(100);

// Time is priced by the hour and each letter or call at a tenth of the hourly rate: at 200.00, 90
// minutes make 300.00 and one item makes 20.00. VAT is then 20 per cent of the 400.00 total.
TEST(TotalsLine, PricesMinutesItemsAndLumpSums)
{
    TExportingTotalsItem Line;
    Line.SetRate(Money("200"));
    Line.SetTime(90);
    Line.SetLetters(3);
    Line.SetTels(2);
    Line.SetVatRate(Money("20"));
    Line.Calculate(Hundred);
    // 300.00 for the time, 60.00 for the letters and 40.00 for the calls.
    EXPECT_EQ(Line.Amount(), Money("400"));
    EXPECT_EQ(Line.VAT(), Money("80"));
    EXPECT_EQ(Line.AmountStr(), QStringLiteral("400.00"));
    EXPECT_EQ(Line.VatStr(), QStringLiteral("80.00"));

    TExportingTotalsItem Lump;
    Lump.SetRate(Money("150"));
    // The rate equals the lump sum here, yet the amount is 150.00 and not 300.00, because a rate
    // adds nothing while the line has no time or items.
    Lump.SetLumpSum(Money("150"));
    Lump.Calculate(Hundred);
    EXPECT_EQ(Lump.Time(), 0);
    EXPECT_EQ(Lump.Amount(), Money("150"));

    // A percentage other than 100 scales the amount; negative amounts keep
    // their sign in the text.
    Line.Calculate(Money("50"));
    // Calculating again replaces the earlier result: 50 per cent of 400.00 is 200.00, with nothing
    // left over from the first call.
    EXPECT_EQ(Line.Amount(), Money("200"));
    Lump.SetLumpSum(Money("-12.345"));
    Lump.SetRate(Currency());
    Lump.Calculate(Hundred);
    // Half a penny rounds away from zero, so -12.345 becomes -12.35.
    EXPECT_EQ(Lump.AmountStr(), QStringLiteral("-12.35"));
}

TEST(TotalsLine, SuccessFeeOnTheCountsThatAttractIt)
{
    // Only the success-fee counts and the summarily assessed profit that
    // attracts it are priced; a limit scales the fee.
    TExportingTotalsItem Line;
    Line.SetRate(Money("180"));
    Line.SetTime(60);
    Line.Calculate(Hundred);
    // Ordinary time does not count towards the success fee. The hour at 180.00 gives the line an
    // amount, but the base for the fee stays at zero and so does the fee.
    Line.CalculateSF(Money("25"), Hundred, Money("20"));
    EXPECT_EQ(Line.AmountForSF(), Currency());
    EXPECT_EQ(Line.SF(), Currency());

    TExportingTotalsItem Other;
    Other.SetRate(Money("180"));
    // Both lines have the rate 180.00, so combining adds the time and leaves the rate alone; rates
    // are not summed.
    Other.Combine(Line);
    EXPECT_EQ(Other.Time(), 60);
    EXPECT_EQ(Other.Rate(), Money("180"));
}

TEST(TotalsLine, CombineTakesMissingTextsAndSums)
{
    TExportingTotalsItem A;
    TExportingTotalsItem B;
    B.SetDescription(QStringLiteral("Partner"));
    B.SetRate(Money("200"));
    B.SetVatRate(Money("20"));
    B.SetTime(30);
    B.SetLetters(2);
    B.SetTels(1);
    B.SetLumpSum(Money("10"));
    B.SetSASProfit(Money("5"));
    A.SetTime(15);
    // A has no description, rate or VAT rate, so it takes B's. The counts and sums are added to
    // what A already holds, which makes the time 15 + 30 = 45.
    A.Combine(B);
    EXPECT_EQ(A.Description(), QStringLiteral("Partner"));
    EXPECT_EQ(A.Rate(), Money("200"));
    EXPECT_EQ(A.VatRate(), Money("20"));
    EXPECT_EQ(A.Time(), 45);
    EXPECT_EQ(A.Letters(), 2);
    EXPECT_EQ(A.Tels(), 1);
    EXPECT_EQ(A.LumpSum(), Money("10"));
    EXPECT_EQ(A.SASProfit(), Money("5"));

    // A count beyond 32 bits is refused, not wrapped.
    A.SetTime(INT32_MAX);
    // B still has 30 minutes, so the sum would pass the largest 32-bit value by 30.
    EXPECT_ANY_THROW(A.Combine(B));
}

// The whole description must match, whatever its case, so "Draftsman's clerk" stays with the
// ordinary fee earners although it begins with a matching name.
TEST(TotalsLine, CostsDraftsmanNamesInAnyCase)
{
    TGridList Lines1(nullptr, true);
    TGridList Lines2(nullptr, true);
    // The part is declared after the two lists it is given, so it is destroyed before them.
    TExportingPartTarnwick Part(nullptr, Lines1, Lines2);
    struct Case
    {
        const char* Description;
        const char* Rate;
        bool CD;
    };
    const Case Cases[] = {
        {"Partner", "200", false},
        {"costs lawyer", "100", true},
        {"COSTS DRAFTSMAN", "50", true},
        {"Draftsman", "60", true},
        {"Draftsman's clerk", "60", false},
    };
    for (const Case& C : Cases) {
        auto Line = std::make_unique<TExportingTotalsItem>();
        Line->SetDescription(QString::fromLatin1(C.Description));
        Line->SetRate(Money(C.Rate));
        Line->SetTime(60);
        // This has to come before the move below, which leaves Line empty.
        EXPECT_EQ(Line->IsCostsDraftsmanLine(), C.CD) << C.Description;
        Part.AddTotalsLine(std::move(Line));
    }
    TExportingTotalsItem CD;
    TExportingTotalsItem NonCD;
    // Both totals start empty and the test prices no line itself. With an hour on each line, the
    // draftsman's side is 100 + 50 + 60 = 210 and the other side 200 + 60 = 260.
    Part.SplitTarnwickCDCosts(CD, NonCD);
    EXPECT_EQ(CD.Amount(), Money("210"));
    EXPECT_EQ(NonCD.Amount(), Money("260"));
}

// A bill with two inter-partes categories at one rate in the first part and
// another in the second, and a legal-aid category.
class TotalsCollection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        for (const char* Name : {"Partner", "Assistant", "Legal aid"}) {
            auto* Category = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
            Category->SetDescription(QString::fromLatin1(Name));
        }
        static_cast<TCategory*>(Bill.Categories()->ItemAt(2))->SetCLS(true);
        for (int f = 0; f < 3; ++f) {
            auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
            FE->SetDescription(QStringLiteral("Earner %1").arg(f));
            // Fee earner and category share an index, so the work assignment 1 given to Att leads
            // to "Assistant" and 2 to the legal-aid category.
            FE->SetCategoryIndex(f);
        }
        for (int p = 0; p < 2; ++p) {
            Parts[p] = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
            // All the part's rates get the same preparation amount, so a difference in rate
            // between two lines comes from the part, not from the category.
            for (int r = 0; r < Parts[p]->Rates()->Count(); ++r)
                static_cast<TRates*>(Parts[p]->Rates()->ItemAt(r))
                    ->Preparation()
                    ->SetAmount(Currency::FromPounds(p == 0 ? 200 : 150));
            Parts[p]->VAT()->SetAmount(Money("20"));
        }
    }

    // Adds an attendance to the part's documents and returns it by reference for further changes.
    // WA is the index of a fee earner set up above.
    TAttendance& Att(TPart& Part, int WA, int Minutes)
    {
        auto* A = static_cast<TAttendance*>(Part.Documents()->Add(nullptr, -1));
        A->SetWorkAssignmentIndex(WA);
        A->SetTime(Minutes);
        return *A;
    }

    // Declared before the bill, so it is constructed first and destroyed last.
    TTestKarvell App;
    TBill Bill;
    // Borrowed pointers to the bill's own parts, null until SetUp has run; the fixture does not
    // delete them.
    TPart* Parts[2] = {};
};

TEST_F(TotalsCollection, OneLinePerCategoryRateAndVatRate)
{
    // Counsel named like a category, in another case, at the same rate.
    auto* Counsel = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
    Counsel->SetDescription(QStringLiteral("PARTNER"));
    Counsel->Rates()->Preparation()->SetAmount(Money("200"));
    TGridList Lines1(nullptr, true);
    TGridList Lines2(nullptr, true);
    TExportingPartTarnwick Part(nullptr, Lines1, Lines2);
    // The first element names the tuple type and the braces after it follow suit. A WA of -1 marks
    // counsel's work: std::max turns it into a valid fee earner index, and the counsel assignment
    // is set afterwards.
    for (auto [P, WA, Minutes] : {std::tuple{0, 0, 60}, {0, 1, 30}, {1, 0, 60}, {0, -1, 15}}) {
        TAttendance& A = Att(*Parts[P], std::max(WA, 0), Minutes);
        if (WA < 0)
            A.SetCounselAssignmentIndex(Bill.FindCAIndex(QStringLiteral("PARTNER")));
        TExportingTotalsItem* Line = Part.FindTarnwickTotals(&A, A.RateClass());
        ASSERT_NE(Line, nullptr);
        // Finding a line does not add the work to it, so the values are put in here. The line
        // stays with Part, and a later record with the same key gets it back.
        Line->AddValues(nullptr, dtDocuments, &A);
    }
    // "Partner" and counsel "PARTNER" at 200.00 share a line; the second
    // category makes another, and so does the second part's 150.00.
    ASSERT_EQ(Part.CategoryCount(), 3);
    // 60 minutes of the fee earner and 15 of counsel. Lines stand in the order their first record
    // arrived, which is why "Assistant" is next and the 150.00 line last.
    EXPECT_EQ(Part.Category(0)->Time(), 75);
    EXPECT_EQ(Part.Category(0)->Rate(), Money("200"));
    EXPECT_EQ(Part.Category(0)->VatRate(), Money("20"));
    EXPECT_EQ(Part.Category(1)->Description(), QStringLiteral("Assistant"));
    EXPECT_EQ(Part.Category(2)->Rate(), Money("150"));

    // Legal-aid work and work without a bill part have no line.
    TAttendance& Legal = Att(*Parts[0], 2, 60);
    ASSERT_TRUE(Legal.IsCLS());
    EXPECT_EQ(Part.FindTarnwickTotals(&Legal, Legal.RateClass()), nullptr);
    TAttendance Loose;
    EXPECT_EQ(Part.FindTarnwickTotals(&Loose, rcPreparation), nullptr);
    // A lookup that gives null must not leave an empty line behind.
    EXPECT_EQ(Part.CategoryCount(), 3);
}

TEST_F(TotalsCollection, LumpSumAttendanceIsItsOwnRate)
{
    TGridList Lines1(nullptr, true);
    TGridList Lines2(nullptr, true);
    TExportingPartTarnwick Part(nullptr, Lines1, Lines2);
    TAttendance& A = Att(*Parts[0], 0, 0);
    A.SetLumpSum(Money("150"));
    TExportingTotalsItem* Line = Part.FindTarnwickTotals(&A, A.RateClass());
    ASSERT_NE(Line, nullptr);
    Line->AddValues(nullptr, dtDocuments, &A);
    Line->Calculate(Hundred);
    // The lump sum takes the place of the part's rate of 200.00, and with no time on the line it
    // is counted once.
    EXPECT_EQ(Line->Rate(), Money("150"));
    EXPECT_EQ(Line->Time(), 0);
    EXPECT_EQ(Line->Amount(), Money("150"));
}

TEST_F(TotalsCollection, DisbursementRecords)
{
    TGridList Lines1(nullptr, true);
    TGridList Lines2(nullptr, true);
    TExportingPartTarnwick Part(nullptr, Lines1, Lines2);
    struct Case
    {
        const char* Description;
        const char* Payee;
        const char* Record;
    };
    // A field with a comma or a quote is wrapped in quotes and its inner quotes are doubled;
    // spaces alone need none. The payee goes into the second column in brackets. Assessment Cost
    // is Yes for the text beginning "To paid fee" and No without the "To". The second record needs
    // the x delimiter because its text contains a bracket followed by a quote, which would end a
    // plain raw string.
    const Case Cases[] = {
        {"Court fee, issue", "", R"("Court fee, issue","Court fee, issue",0.00,50.00,10.00,No,Standard)"},
        {R"(Expert "A" report)", "Dr Jones",
         R"x("Expert ""A"" report","Expert ""A"" report (Dr Jones)",0.00,50.00,10.00,No,Standard)x"},
        {"To paid fee for bill preparation", "", "To paid fee for bill preparation,To paid fee for bill "
                                                 "preparation,0.00,50.00,10.00,Yes,Standard"},
        {"Paid fee for bill preparation", "", "Paid fee for bill preparation,Paid fee for bill "
                                              "preparation,0.00,50.00,10.00,No,Standard"},
    };
    QStringList Expected{TExportingTotalsDisbItem::TarnwickHeadingCSV()};
    for (const Case& C : Cases) {
        auto* D = static_cast<TDisbursement*>(Parts[0]->MiscDisbs()->Add(nullptr, -1));
        D->SetDescription(QString::fromLatin1(C.Description));
        D->SetPayee(QString::fromLatin1(C.Payee));
        D->SetAmount(Money("50"));
        D->SetVAT(Money("10"));
        Part.AddDisbursement(dtMiscDisbs, D, Money("20"), Money("20"), false);
        Expected.append(QString::fromLatin1(C.Record));
    }
    // The caller supplies the heading, and the writer appends the records below it in the order
    // they were added.
    QStringList Lines{TExportingTotalsDisbItem::TarnwickHeadingCSV()};
    Part.WriteTarnwickDisbsCSV(Lines);
    EXPECT_EQ(Lines, Expected);
    // Both lists take their heading from the same function, so the comparison above could not show
    // a change in its wording; this line does.
    EXPECT_EQ(Lines.front(), QStringLiteral("Detail,Full Detail,Counsel SF,Net Amt,VAT,Assessment Cost,Type"));

    // With the part's VAT off the VAT column is 0; success-fee
    // disbursements are "ATE".
    Parts[1]->VAT()->SetEnabled(false);
    auto* D = static_cast<TDisbursement*>(Parts[1]->MiscDisbs()->Add(nullptr, -1));
    D->SetAmount(Money("30"));
    D->SetVAT(Money("6"));
    TExportingTotalsDisbItem Line;
    // The type follows the list kind passed here, not the list that holds the record, which is
    // MiscDisbs.
    Line.AddValues(dtSuccessFeeDisbs, D);
    EXPECT_EQ(Line.VATStr(), QStringLiteral("0.00"));
    EXPECT_EQ(Line.TarnwickDisbStr(), QStringLiteral("ATE"));
}

TEST_F(TotalsCollection, CounselSuccessFeeLines)
{
    auto* Counsel = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
    Counsel->SetDescription(QStringLiteral("Miss Brown"));
    Counsel->SetSuccessFeePercentage(Money("50"));
    Counsel->SetSFVatRate(Currency::FromPounds(-1));
    const int CA = Bill.FindCAIndex(QStringLiteral("Miss Brown"));
    ASSERT_GE(CA, 0);

    // A counsel's fee makes its own line and its success fee's, at the
    // part's rate while the counsel's success-fee rate is unset.
    TGridList Lines1(nullptr, true);
    TGridList Lines2(nullptr, true);
    TExportingPartTarnwick Part(nullptr, Lines1, Lines2);
    auto* D = static_cast<TDisbursement*>(Parts[0]->MiscDisbs()->Add(nullptr, -1));
    D->SetDescription(QStringLiteral("Counsel's fee"));
    D->SetCounselAssignmentIndex(CA);
    D->SetAmount(Money("300"));
    ASSERT_TRUE(D->Counsel());
    // The success fee is 50 per cent of 300.00, and its VAT of 26.25 is 17.5 per cent of that
    // 150.00. The fee's own line comes first and the success fee's second.
    Part.AddDisbursement(dtMiscDisbs, D, Money("-2"), Money("17.5"), false);
    ASSERT_EQ(Part.DisbCount(), 2);
    EXPECT_EQ(Part.Disb(0)->TarnwickDisbStr(), QStringLiteral("Counsel"));
    const TExportingTotalsDisbItem& SF = *Part.Disb(1);
    EXPECT_EQ(SF.Detail(), QStringLiteral("Counsel Success Fee"));
    EXPECT_EQ(SF.CounselSFStr(), QStringLiteral("50.00"));
    EXPECT_EQ(SF.AmountStr(), QStringLiteral("150.00"));
    EXPECT_EQ(SF.VATStr(), QStringLiteral("26.25"));
    EXPECT_FALSE(SF.VATOutstanding());

    // On a summarily assessed counsel's fee the VAT waits for the part's
    // last rate, worked out once.
    auto* Step = static_cast<TProceduralStep*>(Parts[0]->ProceduralSteps()->Add(nullptr, -1));
    Step->SetDescription(QStringLiteral("Hearing"));
    Step->SummaryAssessmentDetails()->SetCounsel(Money("100"));
    TExportingTotalsDisbItem* Waiting = Part.AddDisbLine();
    // The base is the 100.00 assessed for counsel on the step, so the fee is 50.00. The VAT is
    // left outstanding even though rates are passed in.
    Waiting->AddCounselSFValues(Step, Counsel, Money("20"), Money("20"), false);
    EXPECT_EQ(Waiting->FullDetail(), QStringLiteral("Counsel Success Fee (Hearing - Miss Brown)"));
    EXPECT_EQ(Waiting->Amount(), Money("50"));
    EXPECT_TRUE(Waiting->VATOutstanding());
    Part.UpdateTarnwickDisbs(Money("20"));
    EXPECT_EQ(Waiting->VAT(), Money("10"));
    EXPECT_FALSE(Waiting->VATOutstanding());
    // The line is no longer outstanding, so this rate passes it by; at 5 per cent the VAT would
    // have dropped to 2.50.
    Part.UpdateTarnwickDisbs(Money("5"));
    EXPECT_EQ(Waiting->VAT(), Money("10"));
}

TEST(TotalsFiles, WrittenAsWindows1252Lines)
{
    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("Bill.totals.csv"));
    // The text is written as it stands, without quoting, so fields must be quoted before they get
    // here.
    ASSERT_TRUE(kr::SaveTarnwickFile(Name, {kr::TarnwickTotalsHeadingCSV(), QStringLiteral("Caf\u00e9 \u00a3,1.00")}));
    QFile File(Name);
    // Opened without text mode, so the line endings are compared as stored. Each character takes
    // one byte, and the last line ends in CR LF too.
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_EQ(File.readAll(), QByteArray("Base,Success Fee,VAT(Base + SF),Disbs,VAT(Disbs),SLC (Inc SF),VAT(SLC)\r\n"
                                         "Caf\xe9 \xa3,1.00\r\n"));
    // A missing folder is not created; the failure comes back as false.
    EXPECT_FALSE(kr::SaveTarnwickFile(Dir.filePath(QStringLiteral("missing/x.csv")), {QStringLiteral("a")}));
}

} // namespace

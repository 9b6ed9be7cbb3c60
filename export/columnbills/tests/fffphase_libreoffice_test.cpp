// The family fixed-fee and phase-grouped column bills, made into PDF by
// LibreOffice headless in one start and read back by pdftotext: the
// fixed-fee bills, written for a calculated bill of two parts, show the
// core costs, disbursements and grand total the export model computed; the
// phase bills, written for the case's own bill fed into the bill document
// with its parts grouped by the bill's budget phases, show their grand total
// and then the phase summary's rows with the figures the model computed for
// each phase. Run alone with `ctest -L libreoffice`.

#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/feeearner.h"
#include "core/work/vat.h"
#include "export/columnbills/tests/columnbillfixture.h"
#include "tests/support/scriptedprompt.h"
#include "export/columnbills/tests/pdfcheck.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace {

using namespace kr::test::columns;
using kr::test::pdf::Money;

struct TBillCase
{
    const char* ClassName;
    const char* Name;
    bool FixedFee;
};
const TBillCase BillCases[] = {
    {"T3colFFFTable", "3 Column LA Family Fixed Fee Bill", true},
    {"T3ColFFFTrad", "3 Column LA Traditional Family Fixed Fee Bill", true},
    {"T4ColFFFTable", "4 Column LA Family Fixed Fee Bill", true},
    {"T4ColFFFTrad", "4 Column LA Traditional Family Fixed Fee Bill", true},
    {"T6colFFFTable", "6 Column IP-LA Family Fixed Fee Bill", true},
    {"T6ColFFFTrad", "6 Column IP-LA Traditional Family Fixed Fee Bill", true},
    {"T3ColPhaseTable", "3 Column IP Phase Bill", false},
    {"T3ColPhaseTrad", "3 Column IP Traditional Phase Bill", false},
    {"T4ColPhaseTable", "4 Column IP Phase Bill", false},
    {"T4ColPhaseTrad", "4 Column IP Traditional Phase Bill", false},
    {"T6ColPhaseTable", "6 Column IP-LA Phase Bill", false},
    {"T6ColPhaseTrad", "6 Column IP-LA Traditional Phase Bill", false},
};

class VariantBillsInLibreOffice : public ColumnBillFixture
{
protected:
    void SetUp() override
    {
        ColumnBillFixture::SetUp();
        if (const QString Missing = kr::test::pdf::MissingTools(Converter); !Missing.isEmpty())
            GTEST_SKIP() << Missing.toStdString();
        Converter.SetTimeout(180000);
        Second = AddPart("att two", "fee two");
        First = dynamic_cast<TExportingBillPart*>(Bill->Schedules()->Parts()->GetItem(0));
        Bill->SetColumnLines(bclTable);
        Bill->SetShowBudgetInSummary(true);
        PriceTwoParts(First, Second);
    }

    // Calculates the fixture bill for a fixed-fee template.
    void CalculateFixedFee()
    {
        Bill->SetFFF(true);
        Bill->SetFFFSeparateSubtotals(true);
        Bill->SetFFFEnhOnCoreCosts(true);
        Bill->SetWantCLS(true);
        Bill->SetWantIP(false);
        for (TExportingBillPart* Part : {First, Second}) {
            Part->SetClaimType(ctCLS);
            auto* Step = dynamic_cast<TExportingBillProcSchItem*>(Part->ProcSteps()->GetItem(0));
            for (int i = 0; i < Step->Items()->Count(); ++i)
                dynamic_cast<TExportingSchItem*>(Step->Items()->GetItem(i))->SetCLS(true);
            dynamic_cast<TExportingSchItem*>(Part->MiscDisbs()->GetItem(0))->SetCLS(true);
        }
        Bill->Schedules()->Calculate(false, dtFiles);
    }

    // The case's own bill: a part of an hour and a half coded to the issue
    // phase, whose budget is 2,000.00, an hour and a quarter to the trial,
    // budgeted at 1,500.00, and half an hour outside any phase, at 217.00
    // with VAT at 20%.
    void MakeCase()
    {
        RegisterBillClasses();
        TBill* Case = Current->Bill();
        auto* Partner = static_cast<TCategory*>(Case->Categories()->Add(nullptr, -1));
        Partner->SetDescription(Q("Partner"));
        auto* Earner = static_cast<TFeeEarner*>(Case->FeeEarners()->Add(nullptr, -1));
        Earner->SetDescription(Q("Ann Hill"));
        Earner->SetCategoryIndex(0);
        Case->VAT()->SetEnabled(true);
        auto* Part = static_cast<TPart*>(Case->Parts()->Add(nullptr, -1));
        static_cast<TRates*>(Part->Rates()->ItemAt(0))->Preparation()->SetAmount(Currency::FromPounds(217));
        Part->VAT()->SetEnabled(true);
        Part->VAT()->SetAmount(Currency::FromPounds(20));
        TkrDataList* Phases = Case->CostsBudgetPhases();
        for (int i = 0; i < Phases->Count(); ++i) {
            auto* Phase = static_cast<TCostsBudgetPhase*>(Phases->GetItem(i));
            if (Phase->PhaseID() == 30)
                Phase->SetBudget(Currency::FromPounds(2000));
            else if (Phase->PhaseID() == 120)
                Phase->SetBudget(Currency::FromPounds(1500));
        }
        for (const auto& [Minutes, PhaseID] : {std::pair{90, 30}, {75, 120}, {30, 0}}) {
            auto* A = static_cast<TAttendance*>(Part->Documents()->Add(nullptr, -1));
            A->SetDescription(Q("Perusal"));
            A->SetDate(Q("12/3/2019"));
            A->SetRateClass(rcPreparation);
            A->SetFeeEarnerName(Q("Ann Hill"));
            A->SetTime(Minutes);
            A->SetActualPhase(PhaseID);
        }
    }

    // What the export run does for the case's bill: clear the document, let
    // the template set its switches, commit the part numbers and feed.
    void FeedCase(TExportingTemplate& T)
    {
        Bill->Clear();
        Bill->SetWantIP(true);
        Bill->SetWantCLS(false);
        Bill->SetShowBudgetInSummary(true);
        T.SetTemplateVariables(Bill);
        Current->Bill()->CommitExportParts(bekBill, Bill->SplitCLSIP());
        bool NotClaimed = false;
        Current->Bill()->AddWorkToBill(NotClaimed, dtFiles);
    }

    QStringList Expected(bool FixedFee) const
    {
        const TExportingBillSchedules* Sch = Bill->Schedules();
        if (FixedFee)
            return {Money(Sch->TotalCore()), Money(Sch->CoreVat()), Money(Sch->TotalOtherDisbs()),
                    QStringLiteral("£") + Money(Sch->GrandTotal())};
        // The phase summary after the bill: each phase with a figure, its
        // budget, pre-budget, budgeted and total costs, then the work
        // outside any phase and the totals, in the columns' pounds-and-pence
        // format; a figure of nothing stays empty.
        QStringList Out{QStringLiteral("£") + Money(Sch->GrandTotal())};
        auto Figures = [&](std::initializer_list<Currency> List) {
            for (const Currency C : List)
                if (!C.IsZero())
                    Out << PhaseFigure(C);
        };
        for (int i = 0; i < Sch->PhaseSummaryCount(); ++i) {
            const TBillPhaseSummaryItem* Row = Sch->PhaseSummaryRow(i);
            if (!Row || Row->PhaseID() == 0)
                continue;
            const Currency Total = Row->PreBudgetCosts() + Row->PostBudgetCosts();
            if (Row->Budget().IsZero() && Total.IsZero())
                continue;
            Out << Row->PhaseName();
            Figures({Row->Budget(), Row->PreBudgetCosts(), Row->PostBudgetCosts(), Total});
        }
        Out << QStringLiteral("Non-Budgeted Costs");
        Figures({Sch->NonBudgetCosts()});
        Out << QStringLiteral("Totals");
        Figures({Sch->BudgetTotal(), Sch->PreBudgetCosts(), Sch->PostBudgetCosts(), Sch->TotalBudgetedCosts()});
        return Out;
    }
    // A phase-summary figure: pounds, a space and the pence.
    static QString PhaseFigure(Currency C)
    {
        const QString Text = C.ToFixedText(2);
        return Text.left(Text.size() - 3) + u' ' + Text.right(2);
    }

    TScriptedPrompt Prompt;
    kr::TOfficeConverter Converter;
    QTemporaryDir Dir;
    TExportingBillPart* First = nullptr;
    TExportingBillPart* Second = nullptr;
};

TEST_F(VariantBillsInLibreOffice, EachBillShowsTheModelsTotals)
{
    QStringList Files;
    QHash<QString, QStringList> Wanted;
    auto Write = [&](const TBillCase& C, TExportingTemplate& T) {
        TestRTFSource Source;
        Counter.Item = 0;
        T.ApplyFontSettings();
        T.RTFExport(Bill);
        const QString Path = Dir.filePath(Q(C.ClassName) + Q(".rtf"));
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Source.Writer.RTFBytes());
        Files << Path;
        Wanted.insert(Q(C.ClassName), Expected(C.FixedFee));
    };
    auto Make = [&](const TBillCase& C) {
        TExportingTemplateArgs Args;
        Args.TemplateName = Q(C.Name);
        Args.CLS = C.FixedFee || QString::fromLatin1(C.ClassName).startsWith(Q("T6"));
        Args.IP = !C.FixedFee || QString::fromLatin1(C.ClassName).startsWith(Q("T6"));
        auto T = kr::CreateTemplate(Q(C.ClassName), Args);
        if (T)
            T->DefaultValues();
        return T;
    };
    // The fixed-fee bills first, on the fixture's parts; then the phase
    // bills, each feeding the case's bill afresh.
    for (const TBillCase& C : BillCases) {
        if (!C.FixedFee)
            continue;
        auto T = Make(C);
        ASSERT_NE(T, nullptr) << C.ClassName;
        CalculateFixedFee();
        ASSERT_FALSE(Bill->Schedules()->GrandTotal().IsZero()) << C.ClassName;
        ASSERT_FALSE(Bill->Schedules()->TotalCore().IsZero()) << C.ClassName;
        Write(C, *T);
    }
    MakeCase();
    for (const TBillCase& C : BillCases) {
        if (C.FixedFee)
            continue;
        auto T = Make(C);
        ASSERT_NE(T, nullptr) << C.ClassName;
        FeedCase(*T);
        const TExportingBillSchedules* Sch = Bill->Schedules();
        // An hour and a half and an hour and a quarter budgeted, half an
        // hour not: the model's phase figures are the test's own sums.
        ASSERT_EQ(Sch->TotalPrePostBudgetCosts(), Currency::FromPence(59675)) << C.ClassName;
        ASSERT_EQ(Sch->NonBudgetCosts(), Currency::FromPence(10850)) << C.ClassName;
        ASSERT_EQ(Sch->BudgetTotal(), Currency::FromPounds(3500)) << C.ClassName;
        Write(C, *T);
    }
    // One start of LibreOffice for all twelve.
    const kr::test::pdf::TPdfTexts Pdf = kr::test::pdf::ConvertToText(Converter, Files, Dir.filePath(Q("pdf")), true);
    ASSERT_TRUE(Pdf.Error.isEmpty()) << Pdf.Error.toStdString();
    for (const TBillCase& C : BillCases)
        EXPECT_TRUE(kr::test::pdf::InOrder(Pdf.Text.value(Q(C.ClassName)), Wanted.value(Q(C.ClassName))))
            << C.ClassName;
}

} // namespace

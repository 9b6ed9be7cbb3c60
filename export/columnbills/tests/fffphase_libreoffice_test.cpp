// The family fixed-fee and phase-grouped column bills written for a
// calculated bill of two parts, made into PDF by LibreOffice headless in one
// start and read back by pdftotext: the fixed-fee bills show the core
// costs, disbursements and grand total the export model computed, and the
// phase bills their grand total and then the phase summary's rows. Run
// alone with `ctest -L libreoffice`.

#include "export/columnbills/tests/columnbillfixture.h"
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
        // An hour and a half and an hour and a quarter at 217.00 with VAT
        // at 20%, and a disbursement each.
        const struct
        {
            TExportingBillPart* Part;
            int Minutes;
            Currency Disbursement;
        } Parts[] = {{First, 90, Currency::FromPounds(47) + Currency::FromPence(30)},
                     {Second, 75, Currency::FromPounds(61) + Currency::FromPence(85)}};
        for (const auto& P : Parts) {
            P.Part->SetVatRate(Currency::FromPounds(20));
            auto* Step = dynamic_cast<TExportingBillProcSchItem*>(P.Part->ProcSteps()->GetItem(0));
            Step->SetVATRate(Currency::FromPounds(20));
            auto* Att = dynamic_cast<TExportingBillSchItem*>(Step->Items()->GetItem(0));
            Att->SetTime(P.Minutes);
            Att->SetRate(Currency::FromPounds(217));
            Att->SetRateClass(rcPreparation);
            Att->SetVATRate(Currency::FromPounds(20));
            dynamic_cast<TExportingBillSchItem*>(P.Part->MiscDisbs()->GetItem(0))->SetDisbursement(P.Disbursement);
        }
    }

    // Calculates the bill as the template's funding has it.
    void Calculate(bool FixedFee)
    {
        Bill->SetFFF(FixedFee);
        Bill->SetFFFSeparateSubtotals(FixedFee);
        Bill->SetFFFEnhOnCoreCosts(FixedFee);
        Bill->SetWantCLS(FixedFee);
        Bill->SetWantIP(!FixedFee);
        for (TExportingBillPart* Part : {First, Second}) {
            Part->SetClaimType(FixedFee ? ctCLS : ctIP);
            auto* Step = dynamic_cast<TExportingBillProcSchItem*>(Part->ProcSteps()->GetItem(0));
            for (int i = 0; i < Step->Items()->Count(); ++i)
                dynamic_cast<TExportingSchItem*>(Step->Items()->GetItem(i))->SetCLS(FixedFee);
            dynamic_cast<TExportingSchItem*>(Part->MiscDisbs()->GetItem(0))->SetCLS(FixedFee);
        }
        Bill->Schedules()->Calculate(false, dtFiles);
        TExportingBillSchedules* Sch = Bill->Schedules();
        Sch->PhaseSummary()->Clear();
        if (FixedFee)
            return;
        // The phase summary as the model hands it over: one phase, and the
        // work outside any phase.
        auto* Issue = Sch->PhaseSummary()->Append(std::make_unique<TBillPhaseSummaryItem>(Sch));
        Issue->SetPhaseID(3);
        Issue->SetPhaseName(Q("Issue {and} statements"));
        Issue->SetPreBudgetCosts(Currency::FromPounds(1234) + Currency::FromPence(50));
        Issue->SetPostBudgetCosts(Currency::FromPounds(250));
        Issue->SetBudget(Currency::FromPounds(2000));
        Sch->SetPreBudgetCosts(Issue->PreBudgetCosts());
        Sch->SetPostBudgetCosts(Issue->PostBudgetCosts());
        Sch->SetBudgetTotal(Issue->Budget());
    }

    QStringList Expected(bool FixedFee) const
    {
        const TExportingBillSchedules* Sch = Bill->Schedules();
        if (FixedFee)
            return {Money(Sch->TotalCore()), Money(Sch->CoreVat()), Money(Sch->TotalOtherDisbs()),
                    QStringLiteral("£") + Money(Sch->GrandTotal())};
        // The phase summary after the bill: budget, pre-budget, budgeted
        // and total, then the totals row, in the columns' pounds-and-pence
        // format.
        const QStringList Figures = {QStringLiteral("2000 00"), QStringLiteral("1234 50"), QStringLiteral("250 00"),
                                     QStringLiteral("1484 50")};
        return QStringList{QStringLiteral("£") + Money(Sch->GrandTotal()), QStringLiteral("Issue {and} statements")} +
               Figures + QStringList{QStringLiteral("Totals")} + Figures;
    }

    kr::TOfficeConverter Converter;
    QTemporaryDir Dir;
    TExportingBillPart* First = nullptr;
    TExportingBillPart* Second = nullptr;
};

TEST_F(VariantBillsInLibreOffice, EachBillShowsTheModelsTotals)
{
    QStringList Files;
    QHash<QString, QStringList> Wanted;
    for (const TBillCase& C : BillCases) {
        Calculate(C.FixedFee);
        ASSERT_FALSE(Bill->Schedules()->GrandTotal().IsZero()) << C.ClassName;
        if (C.FixedFee)
            ASSERT_FALSE(Bill->Schedules()->TotalCore().IsZero()) << C.ClassName;
        TestRTFSource Source;
        Counter.Item = 0;
        TExportingTemplateArgs Args;
        Args.TemplateName = Q(C.Name);
        Args.CLS = C.FixedFee || QString::fromLatin1(C.ClassName).startsWith(Q("T6"));
        Args.IP = !C.FixedFee || QString::fromLatin1(C.ClassName).startsWith(Q("T6"));
        auto T = kr::CreateTemplate(Q(C.ClassName), Args);
        ASSERT_NE(T, nullptr) << C.ClassName;
        T->DefaultValues();
        T->RTFExport(Bill);
        const QString Path = Dir.filePath(Q(C.ClassName) + Q(".rtf"));
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Source.Writer.RTFBytes());
        Files << Path;
        Wanted.insert(Q(C.ClassName), Expected(C.FixedFee));
    }
    // One start of LibreOffice for all twelve.
    const kr::test::pdf::TPdfTexts Pdf = kr::test::pdf::ConvertToText(Converter, Files, Dir.filePath(Q("pdf")), true);
    ASSERT_TRUE(Pdf.Error.isEmpty()) << Pdf.Error.toStdString();
    for (const TBillCase& C : BillCases)
        EXPECT_TRUE(kr::test::pdf::InOrder(Pdf.Text.value(Q(C.ClassName)), Wanted.value(Q(C.ClassName))))
            << C.ClassName;
}

} // namespace

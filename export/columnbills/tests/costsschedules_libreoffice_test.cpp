// The central-funds bills, the phase breakdown and the legal-aid schedule
// written for a calculated bill of two parts, made into PDF by LibreOffice
// headless in one start and read back by pdftotext: the central-funds
// bills show the model's part totals and grand total under "Charges" and
// the allowed heading, the breakdown its phase figures and departure, and
// the schedule its court heading first and each item with the host bill's
// number. Run alone with `ctest -L libreoffice`.

#include "export/columnbills/legalaidschedule.h"
#include "export/columnbills/tests/columnbillfixture.h"
#include "export/columnbills/tests/pdfcheck.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace {

using namespace kr::test::columns;
using kr::test::pdf::Money;

class CostsSchedulesInLibreOffice : public ColumnBillFixture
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
        Bill->SetWantIP(true);
        Bill->SetColumnLines(bclTable);
        PriceTwoParts(First, Second);
        First->SetClaimType(ctIP);
        Second->SetClaimType(ctIP);
        Second->SetInCLSSchedule(true);
        Bill->Schedules()->Calculate(false, dtFiles);

        // One budget phase and work outside any.
        TExportingBillSchedules* Sch = Bill->Schedules();
        for (const auto& [ID, Name, Pre, Post, Budget] :
             {std::tuple{0, "Unassigned", 0, 0, 0}, std::tuple{5, "Issue and statements", 100, 50, 120}}) {
            auto Row = std::make_unique<TBillPhaseSummaryItem>(Sch);
            Row->SetPhaseID(ID);
            Row->SetPhaseName(Q(Name));
            Row->SetPreBudgetCosts(Currency::FromPounds(Pre));
            Row->SetPostBudgetCosts(Currency::FromPounds(Post));
            Row->SetBudget(Currency::FromPounds(Budget));
            Sch->PhaseSummary()->Append(std::move(Row));
        }
        Sch->SetPreBudgetCosts(Currency::FromPounds(100));
        Sch->SetPostBudgetCosts(Currency::FromPounds(50));
        Sch->SetNonBudgetCosts(Currency::FromPounds(999));
        Sch->SetBudgetTotal(Currency::FromPounds(120));
    }
    std::unique_ptr<TExportingTemplate> Make(const char* ClassName, bool Crim)
    {
        TExportingTemplateArgs Args;
        Args.TemplateName = Q(ClassName);
        Args.IP = !Crim;
        Args.Crim = Crim;
        auto T = kr::CreateTemplate(Q(ClassName), Args);
        if (T) {
            T->DefaultValues();
            TBillExportOptions* P = T->ExportOptions()->BillEP();
            Say(P->FSCourt(), "In the County Court");
            Say(P->FSCaseNo(), "Claim 7");
        }
        return T;
    }
    QString Write(TExportingTemplate& T, const QString& Base)
    {
        TestRTFSource Source;
        Counter.Item = 0;
        T.ApplyFontSettings();
        T.RTFExport(Bill);
        const QString Path = Dir.filePath(Base + Q(".rtf"));
        QFile File(Path);
        if (File.open(QIODevice::WriteOnly))
            File.write(Source.Writer.RTFBytes());
        return Path;
    }

    kr::TOfficeConverter Converter;
    QTemporaryDir Dir;
    TExportingBillPart* First = nullptr;
    TExportingBillPart* Second = nullptr;
};

TEST_F(CostsSchedulesInLibreOffice, EachDocumentShowsTheModelsFigures)
{
    const TExportingBillSchedules* Sch = Bill->Schedules();
    ASSERT_FALSE(Sch->GrandTotal().IsZero());
    // The bill's figures, before the legal-aid schedule recalculates the
    // schedules for its own parts.
    QStringList Expected{Q("VAT"), Q("Charges"), Q("Allowed")};
    for (const TExportingBillPart* Part : {First, Second})
        Expected << CellFigure(Part->ActualVatTotalIP()) << CellFigure(Part->TotalDisbsIP())
                 << CellFigure(Part->ActualProfitIP());
    Expected << QStringLiteral("£") + Money(Sch->GrandTotal());
    QStringList Files;
    for (const char* Name : {"TCentralFundsTable", "TCentralFundsTrad"}) {
        auto T = Make(Name, true);
        ASSERT_NE(T, nullptr) << Name;
        Files << Write(*T, Q(Name));
    }
    auto Breakdown = Make("TPhaseBreakdown", false);
    ASSERT_NE(Breakdown, nullptr);
    Files << Write(*Breakdown, Q("TPhaseBreakdown"));

    // The schedule beside its host, and the host alone for its numbers.
    auto Host = Make("T3ColTable", false);
    auto Schedule = Make("TCLSScheduleTableTemplate", false);
    auto* Column = dynamic_cast<TColumnBill*>(Host.get());
    auto* Legal = dynamic_cast<TCLSScheduleTableTemplate*>(Schedule.get());
    ASSERT_TRUE(Column && Legal);
    Files << Write(*Host, Q("Host"));
    Legal->SetHostBillForCLSSchedule(Column);
    Files << Write(*Legal, Q("Schedule"));
    Legal->SetHostBillForCLSSchedule(nullptr);
    const auto* CLSPart = dynamic_cast<TExportingBillPart*>(Sch->CLSScheduleParts()->GetItem(0));
    ASSERT_NE(CLSPart, nullptr);
    // In the columns, and as the line's amount and the summary print it.
    const QString ScheduleVat = CellFigure(CLSPart->ActualVatTotalCLS());
    const QString ScheduleProfit = CellFigure(CLSPart->ActualProfitCLS());
    const QString ProfitAmount = Money(CLSPart->ActualProfitCLS());
    // The schedule's one part carries its whole; the bill's schedules hold
    // the bill's own figures again once the schedule is written.
    ASSERT_EQ(Sch->CLSScheduleParts()->Count(), 1);
    const QString ScheduleTotal = Money(CLSPart->GrandTotal());
    ASSERT_FALSE(CLSPart->ActualProfitCLS().IsZero());

    const kr::test::pdf::TPdfTexts Pdf =
        kr::test::pdf::ConvertToText(Converter, Files, Dir.filePath(Q("pdf")), true);
    ASSERT_TRUE(Pdf.Error.isEmpty()) << Pdf.Error.toStdString();

    for (const char* Name : {"TCentralFundsTable", "TCentralFundsTrad"})
        EXPECT_TRUE(kr::test::pdf::InOrder(Pdf.Text.value(Q(Name)), Expected)) << Name;

    // The breakdown's figures, pounds and pence apart as its column format
    // writes them; no non-budgeted costs anywhere.
    const QString Breakdown_ = Pdf.Text.value(Q("TPhaseBreakdown")).simplified();
    EXPECT_TRUE(kr::test::pdf::InOrder(Breakdown_, {Q("In the County Court"), Q("Claim 7"),
                                                    Q("Summary of Costs as Claimed vs Amounts in Last Approved"),
                                                    Q("Issue and statements"), Q("100 00"), Q("50 00"),
                                                    Q("150 00"), Q("120 00"), Q("-70.00"), Q("Totals"),
                                                    Q("100 00"), Q("50 00"), Q("150 00"), Q("120 00")}));
    EXPECT_FALSE(Breakdown_.contains(Q("999")));
    EXPECT_FALSE(Breakdown_.contains(Q("Unassigned")));

    // The schedule starts with its court heading and repeats the host's
    // number of the second part's attendance.
    const QRegularExpression Numbered(QStringLiteral("(\\d+)\\s+att two"));
    const QString HostNumber = Numbered.match(Pdf.Text.value(Q("Host"))).captured(1);
    ASSERT_FALSE(HostNumber.isEmpty());
    EXPECT_NE(HostNumber, Q("1"));
    const QString ScheduleText = Pdf.Text.value(Q("Schedule"));
    // Only the page header stands above the court heading.
    const qsizetype Court = ScheduleText.indexOf(Q("In the County Court"));
    ASSERT_GT(Court, 0) << ScheduleText.toStdString();
    for (const char* Bill : {"att", "fee", "VAT"})
        EXPECT_FALSE(ScheduleText.left(Court).contains(Q(Bill))) << ScheduleText.toStdString();
    EXPECT_TRUE(kr::test::pdf::InOrder(ScheduleText, {Q("In the County Court"),
                                                      Q("Schedule of inter partes costs at Legal Aid prescribed rates"),
                                                      Q("att two")}));
    EXPECT_EQ(Numbered.match(ScheduleText).captured(1), HostNumber) << ScheduleText.toStdString();
    EXPECT_FALSE(ScheduleText.contains(Q("att one"))) << ScheduleText.toStdString();
    // Its part total and grand total as the schedule's own calculation
    // gave them, the columns whole on the page.
    EXPECT_TRUE(kr::test::pdf::InOrder(ScheduleText, {Q("Claim 7"), Q("att two"), ProfitAmount, ScheduleVat,
                                                      ScheduleProfit, ScheduleProfit, ProfitAmount,
                                                      Q("£") + ScheduleTotal}))
        << "the line, the part's total, the summary";
    // The line's profit costs and the part's total in the column; the
    // line's amount and the summary.
    EXPECT_EQ(ScheduleText.count(ScheduleProfit), 2) << ScheduleText.toStdString();
    EXPECT_EQ(ScheduleText.count(ProfitAmount), 2) << ScheduleText.toStdString();
}

} // namespace

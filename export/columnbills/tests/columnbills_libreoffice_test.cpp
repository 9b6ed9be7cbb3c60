// The six column bills written for a bill of two parts, one of them
// limited, made into PDF by LibreOffice headless in one start, and read
// back by pdftotext: every part total, the summary of parts, the bill
// summary and the grand total show as the export model computed them, and
// the firm name and reference in the page header read verbatim, RTF
// characters and all. Run alone with `ctest -L libreoffice`.

#include "export/columnbills/tests/columnbillfixture.h"
#include "export/columnbills/tests/pdfcheck.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace {

using namespace kr::test::columns;
using kr::test::pdf::Money;

enum class TFigures { Three, Four }; // the six-column bill has the three columns on each side

struct TBillCase
{
    const char* ClassName;
    const char* Name;
    TFigures Figures;
};
const TBillCase BillCases[] = {
    {"T3ColTable", "3 Column Bill", TFigures::Three},
    {"T3ColTrad", "3 Column Traditional Bill", TFigures::Three},
    {"T4ColTable", "4 Column IP Bill", TFigures::Four},
    {"T4ColTrad", "4 Column IP Traditional Bill", TFigures::Four},
    {"T6ColTable", "6 Column IP-LA Bill", TFigures::Three},
    {"T6ColTrad", "6 Column IP-LA Traditional Bill", TFigures::Three},
};

const QString Firm = QStringLiteral("Smith {&} Co \\ Partners");
const QString Reference = QStringLiteral("JS\\{7}");

class ColumnBillsInLibreOffice : public ColumnBillFixture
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
        Bill->SetHeaderFooterCoName(hftHeader);
        Bill->SetHeaderFooterRef(hftHeader);
        Karvell.Options().SetDraftsmansFirm(Firm);
        Karvell.Options().SetDraftsmansInitials(Reference);

        // An hour and a half and an hour and a quarter at 217.00 with VAT
        // at 20%; the first part limited to 250.00.
        const struct
        {
            TExportingBillPart* Part;
            int Minutes;
            Currency Disbursement;
        } Parts[] = {{First, 90, Currency::FromPounds(47) + Currency::FromPence(30)},
                     {Second, 75, Currency::FromPounds(61) + Currency::FromPence(85)}};
        for (const auto& P : Parts) {
            P.Part->SetClaimType(ctIP);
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
        First->IPLimitation()->SetAmount(Currency::FromPounds(250));
        First->IPLimitation()->SetLimitType(ltMaximum);
        Bill->Schedules()->Calculate(false, dtFiles);
    }

    // What the bill must show, in reading order, from the model's figures.
    QStringList Expected(TFigures Kind) const
    {
        const bool Four = Kind == TFigures::Four;
        auto Bracketed = [](Currency C) { return QStringLiteral("(") + Money(C) + QStringLiteral(")"); };
        QStringList Out{Firm, Reference};
        // The part totals; a limited part's full figures bracketed above
        // the limited ones.
        for (const TExportingBillPart* Part : {First, Second}) {
            if (Part->ProfitLimited()) {
                Out << Bracketed(Part->VatTotalIP());
                if (Four) {
                    Out << Bracketed(Part->TotalProfitIP() + Part->TotalDisbsIP());
                } else {
                    Out << Money(Part->TotalDisbsIP()) << Bracketed(Part->TotalProfitIP());
                }
            }
            Out << Money(Part->ActualVatTotalIP());
            if (Four) {
                Out << Money(Part->ActualProfitIP() + Part->TotalDisbsIP());
            } else {
                if (!Part->ProfitLimited())
                    Out << Money(Part->TotalDisbsIP());
                Out << Money(Part->ActualProfitIP());
            }
        }
        // The summary of parts: a row a part, then the bill's totals.
        const TExportingBillSchedules* Sch = Bill->Schedules();
        for (const TExportingBillPart* Part : {First, Second}) {
            Out << Money(Part->ActualVatTotalIP());
            if (Four)
                Out << Money(Part->ActualProfitIP() + Part->TotalDisbsIP());
            else
                Out << Money(Part->TotalDisbsIP()) << Money(Part->ActualProfitIP());
        }
        Out << Money(Sch->VatTotal());
        if (Four)
            Out << Money(Sch->ActualProfit() + Sch->TotalDisbs());
        else
            Out << Money(Sch->TotalDisbs()) << Money(Sch->ActualProfit());
        // The bill summary and its grand total.
        Out << Money(Sch->ActualProfit()) << Money(Sch->ActualProfitVat()) << Money(Sch->TotalOtherDisbs())
            << QStringLiteral("£") + Money(Sch->GrandTotal());
        return Out;
    }

    kr::TOfficeConverter Converter;
    QTemporaryDir Dir;
    TExportingBillPart* First = nullptr;
    TExportingBillPart* Second = nullptr;
};

TEST_F(ColumnBillsInLibreOffice, EachBillShowsTheModelsTotalsAndTheHeaderVerbatim)
{
    // The fixture's figures are what the bill is about: none of them empty.
    const TExportingBillSchedules* Sch = Bill->Schedules();
    ASSERT_TRUE(First->ProfitLimited());
    ASSERT_FALSE(Second->ProfitLimited());
    ASSERT_NE(First->ActualProfitIP(), First->TotalProfitIP());
    for (Currency C : {Sch->ActualProfit(), Sch->ActualProfitVat(), Sch->TotalOtherDisbs(), Sch->GrandTotal()})
        ASSERT_FALSE(C.IsZero());

    QStringList Files;
    for (const TBillCase& C : BillCases) {
        TestRTFSource Source;
        Counter.Item = 0;
        TExportingTemplateArgs Args;
        Args.TemplateName = Q(C.Name);
        Args.IP = true;
        Args.CLS = QString::fromLatin1(C.ClassName).startsWith(Q("T6"));
        auto T = kr::CreateTemplate(Q(C.ClassName), Args);
        ASSERT_NE(T, nullptr) << C.ClassName;
        T->DefaultValues();
        T->RTFExport(Bill);
        const QString Path = Dir.filePath(Q(C.ClassName) + Q(".rtf"));
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Source.Writer.RTFBytes());
        Files << Path;
    }
    // One start of LibreOffice for all six.
    const kr::test::pdf::TPdfTexts Pdf =
        kr::test::pdf::ConvertToText(Converter, Files, Dir.filePath(Q("pdf")), true);
    ASSERT_TRUE(Pdf.Error.isEmpty()) << Pdf.Error.toStdString();
    for (const TBillCase& C : BillCases) {
        const QString Text = Pdf.Text.value(Q(C.ClassName));
        EXPECT_TRUE(kr::test::pdf::InOrder(Text, Expected(C.Figures))) << C.ClassName;
        // The header of every page.
        EXPECT_TRUE(Text.startsWith(Firm)) << C.ClassName;
        EXPECT_EQ(Text.count(Firm), Text.count(u'\f')) << C.ClassName;
    }
}

} // namespace

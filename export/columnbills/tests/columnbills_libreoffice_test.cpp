// The six column bills written for a bill of two inter-partes parts, one of
// them limited, and the six-column bills again with a legal-aid part
// added, made into PDF by LibreOffice headless in one start and read back
// by pdftotext: every part total, the summary of parts, the bill summary
// and the grand total show as the export model computed them, and the firm
// name and reference in the page header read verbatim, RTF characters and
// all. Run alone with `ctest -L libreoffice`.

#include "export/columnbills/tests/columnbillfixture.h"
#include "export/columnbills/tests/pdfcheck.h"

#include <QtCore/QTemporaryDir>

namespace {

using namespace kr::test::columns;
using kr::test::pdf::Money;

// Which figures a row of totals holds: VAT, disbursements and profit; VAT
// and costs (profit and disbursements together); or the three for legal
// aid and then the three for inter partes.
enum class TFigures { Three, Four, Six };

struct TBillCase
{
    const char* ClassName;
    const char* Name;
    TFigures Figures;
    bool Table;
};
const TBillCase BillCases[] = {
    {"T3ColTable", "3 Column Bill", TFigures::Three, true},
    {"T3ColTrad", "3 Column Traditional Bill", TFigures::Three, false},
    {"T4ColTable", "4 Column IP Bill", TFigures::Four, true},
    {"T4ColTrad", "4 Column IP Traditional Bill", TFigures::Four, false},
    {"T6ColTable", "6 Column IP-LA Bill", TFigures::Six, true},
    {"T6ColTrad", "6 Column IP-LA Traditional Bill", TFigures::Six, false},
};

const QString Firm = QStringLiteral("Smith {&} Co \\ Partners");
const QString Reference = QStringLiteral("JS\\{7}");

QString Bracketed(Currency C) { return QStringLiteral("(") + Money(C) + QStringLiteral(")"); }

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
        // An hour and a half and an hour and a quarter at 217.00; the first
        // part limited to 250.00.
        Price(First, ctIP, 90, Currency::FromPounds(217), Currency::FromPounds(47) + Currency::FromPence(30));
        Price(Second, ctIP, 75, Currency::FromPounds(217), Currency::FromPounds(61) + Currency::FromPence(85));
        First->IPLimitation()->SetAmount(Currency::FromPounds(250));
        First->IPLimitation()->SetLimitType(ltMaximum);
        Bill->Schedules()->Calculate(false, dtFiles);
    }

    // The part's attendance of Minutes at Rate with VAT at 20%, and its
    // disbursement, claimed as Claim says.
    static void Price(TExportingBillPart* Part, TClaimType Claim, int Minutes, Currency Rate, Currency Disbursement)
    {
        Part->SetClaimType(Claim);
        Part->SetVatRate(Currency::FromPounds(20));
        auto* Step = dynamic_cast<TExportingBillProcSchItem*>(Part->ProcSteps()->GetItem(0));
        Step->SetVATRate(Currency::FromPounds(20));
        auto* Att = dynamic_cast<TExportingBillSchItem*>(Step->Items()->GetItem(0));
        Att->SetTime(Minutes);
        Att->SetRate(Rate);
        Att->SetRateClass(rcPreparation);
        Att->SetVATRate(Currency::FromPounds(20));
        Att->SetCLS(Claim == ctCLS);
        auto* Disb = dynamic_cast<TExportingBillSchItem*>(Part->MiscDisbs()->GetItem(0));
        Disb->SetDisbursement(Disbursement);
        Disb->SetCLS(Claim == ctCLS);
    }

    // The bill written by the class of C, saved as BaseName.rtf.
    QString Write(const TBillCase& C, const QString& BaseName)
    {
        TestRTFSource Source;
        Counter.Item = 0;
        TExportingTemplateArgs Args;
        Args.TemplateName = Q(C.Name);
        Args.IP = true;
        Args.CLS = C.Figures == TFigures::Six;
        auto T = kr::CreateTemplate(Q(C.ClassName), Args);
        if (!T)
            return QString();
        T->DefaultValues();
        T->RTFExport(Bill);
        return kr::test::pdf::SaveRTF(Source.Writer, Dir.path(), BaseName);
    }

    // A part's figures as a row of totals shows them: its own side's.
    static QStringList Figures(TFigures Kind, const TExportingBillPart* P)
    {
        if (P->ClaimType() == ctCLS)
            return {Money(P->ActualVatTotalCLS()), Money(P->TotalDisbsCLS()), Money(P->ActualProfitCLS())};
        if (Kind == TFigures::Four)
            return {Money(P->ActualVatTotalIP()), Money(P->ActualProfitIP() + P->TotalDisbsIP())};
        return {Money(P->ActualVatTotalIP()), Money(P->TotalDisbsIP()), Money(P->ActualProfitIP())};
    }

    // What the bill must show, in reading order, from the model's figures.
    QStringList Expected(TFigures Kind) const
    {
        const bool Four = Kind == TFigures::Four;
        QStringList Out{Firm, Reference};
        QList<const TExportingBillPart*> Parts;
        TExportingList* List = Bill->Schedules()->Parts();
        for (int i = 0; i < List->Count(); ++i)
            Parts << dynamic_cast<const TExportingBillPart*>(List->GetItem(i));
        // The part totals; a limited part's full figures bracketed above
        // the limited ones, which leave the disbursements out.
        for (const TExportingBillPart* Part : Parts) {
            if (!Part->ProfitLimited()) {
                Out << Figures(Kind, Part);
                continue;
            }
            Out << Bracketed(Part->VatTotalIP());
            if (Four)
                Out << Bracketed(Part->TotalProfitIP() + Part->TotalDisbsIP());
            else
                Out << Money(Part->TotalDisbsIP()) << Bracketed(Part->TotalProfitIP());
            Out << Money(Part->ActualVatTotalIP())
                << Money(Part->ActualProfitIP() + (Four ? Part->TotalDisbsIP() : Currency()));
        }
        // The summary of parts: a row a part, then the bill's totals.
        for (const TExportingBillPart* Part : Parts)
            Out << Figures(Kind, Part);
        const TExportingBillSchedules* Sch = Bill->Schedules();
        if (Kind == TFigures::Six) {
            if (!Sch->ActualProfitCLS().IsZero())
                Out << Money(Sch->VatTotalCLS()) << Money(Sch->TotalDisbsCLS()) << Money(Sch->ActualProfitCLS());
            Out << Money(Sch->VatTotalIP()) << Money(Sch->TotalDisbsIP()) << Money(Sch->ActualProfitIP());
        } else if (Four) {
            Out << Money(Sch->VatTotal()) << Money(Sch->ActualProfit() + Sch->TotalDisbs());
        } else {
            Out << Money(Sch->VatTotal()) << Money(Sch->TotalDisbs()) << Money(Sch->ActualProfit());
        }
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
    struct TDocument
    {
        const TBillCase* Case;
        QString BaseName;
        QStringList Expected;
    };
    QList<TDocument> Documents;
    QStringList Files;
    auto Add = [&](const TBillCase& C, const QString& BaseName) {
        const QString Path = Write(C, BaseName);
        ASSERT_FALSE(Path.isEmpty()) << C.ClassName;
        Files << Path;
        Documents.append({&C, BaseName, Expected(C.Figures)});
    };

    // The fixture's figures are what the bill is about: none of them empty.
    const TExportingBillSchedules* Sch = Bill->Schedules();
    ASSERT_TRUE(First->ProfitLimited());
    ASSERT_FALSE(Second->ProfitLimited());
    ASSERT_NE(First->ActualProfitIP(), First->TotalProfitIP());
    for (Currency C : {Sch->ActualProfit(), Sch->ActualProfitVat(), Sch->TotalOtherDisbs(), Sch->GrandTotal()})
        ASSERT_FALSE(C.IsZero());
    for (const TBillCase& C : BillCases)
        Add(C, Q(C.ClassName));

    // The six-column bills again with a legal-aid part: an hour at 99.00.
    TExportingBillPart* Third = AddPart("att three", "fee three");
    Price(Third, ctCLS, 60, Currency::FromPounds(99), Currency::FromPounds(33) + Currency::FromPence(15));
    Bill->SetWantCLS(true);
    Bill->Schedules()->Calculate(false, dtFiles);
    ASSERT_FALSE(Third->ActualProfitCLS().IsZero());
    ASSERT_FALSE(Third->TotalDisbsCLS().IsZero());
    for (const TBillCase& C : BillCases)
        if (C.Figures == TFigures::Six)
            Add(C, Q(C.ClassName) + Q(" legal aid"));

    // One start of LibreOffice for them all.
    const kr::test::pdf::TPdfTexts Pdf =
        kr::test::pdf::ConvertToText(Converter, Files, Dir.filePath(Q("pdf")), true);
    ASSERT_TRUE(Pdf.Error.isEmpty()) << Pdf.Error.toStdString();
    for (const TDocument& D : Documents) {
        const std::string Name = D.BaseName.toStdString();
        const QString Text = Pdf.Text.value(D.BaseName);
        EXPECT_TRUE(kr::test::pdf::InOrder(Text, D.Expected)) << Name;
        // The header of every page.
        EXPECT_TRUE(Text.startsWith(Firm)) << Name;
        EXPECT_EQ(Text.count(Firm), Text.count(u'\f')) << Name;
        if (!D.Case->Table)
            continue;
        // A table row keeps its figures side by side: the limited part's
        // full VAT and profit on one line.
        const QString Row = kr::test::pdf::LineHolding(Text, Bracketed(First->VatTotalIP()));
        const Currency Profit =
            First->TotalProfitIP() + (D.Case->Figures == TFigures::Four ? First->TotalDisbsIP() : Currency());
        EXPECT_TRUE(Row.contains(Bracketed(Profit))) << Name << " " << Row.toStdString();
    }
}

} // namespace

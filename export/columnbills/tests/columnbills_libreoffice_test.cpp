// The six column bills written for the full fixture bill (two parts, the
// first limited, inter-partes and legal-aid work, a disbursement with no
// amount marked and summarised apart), made into PDF by LibreOffice
// headless in one start and read back by pdftotext: every part total, the
// summary of parts, the bill summary and the grand total show as the export
// model computed them, and the firm name and reference in the page header
// read verbatim, RTF characters and all. Run alone with
// `ctest -L libreoffice`.

#include "export/columnbills/tests/fullbillfixture.h"
#include "export/columnbills/tests/pdfcheck.h"

#include <QtCore/QTemporaryDir>

namespace {

using namespace kr::test::columns;

// Which figures a row of totals holds: VAT, disbursements and profit; VAT
// and costs (profit and disbursements together); or the three for legal
// aid and then the three for inter partes.
enum class TFigures { Three, Four, Six };

struct TBillCase
{
    TBillKind Kind;
    TFigures Figures;
};
const TBillCase BillCases[] = {
    {{"T3ColTable", "3 Column Bill", true, {}}, TFigures::Three},
    {{"T3ColTrad", "3 Column Traditional Bill", false, {}}, TFigures::Three},
    {{"T4ColTable", "4 Column IP Bill", true, {}}, TFigures::Four},
    {{"T4ColTrad", "4 Column IP Traditional Bill", false, {}}, TFigures::Four},
    {{"T6ColTable", "6 Column IP-LA Bill", true, {}}, TFigures::Six},
    {{"T6ColTrad", "6 Column IP-LA Traditional Bill", false, {}}, TFigures::Six},
};

const QString Firm = QStringLiteral("Smith {&} Co \\ Partners");
const QString Reference = QStringLiteral("JS\\{7}");

// A figure of a money column as the bill prints it and pdftotext reads it;
// nothing for none.
QString Figure(Currency C) { return CellFigure(C); }
QString Bracketed(Currency C) { return QStringLiteral("(") + CellFigure(C) + QStringLiteral(")"); }
// A figure of the bill summary, grouped; nothing for none.
QString SummaryFigure(Currency C) { return C.IsZero() ? QString() : kr::test::pdf::Money(C); }
const QString Marked = kr::exportmodel::BlankDisbMarkText.simplified();

class ColumnBillsInLibreOffice : public FullBillFixture
{
protected:
    void SetUp() override
    {
        FullBillFixture::SetUp();
        if (const QString Missing = kr::test::pdf::MissingTools(Converter); !Missing.isEmpty())
            GTEST_SKIP() << Missing.toStdString();
        Converter.SetTimeout(180000);
        Bill->SetHeaderFooterCoName(hftHeader);
        Bill->SetHeaderFooterRef(hftHeader);
        Karvell.Options().SetDraftsmansFirm(Firm);
        Karvell.Options().SetDraftsmansInitials(Reference);
    }

    // A part's totals row in the body, where a blank disbursement marks
    // the VAT and disbursements (and the four-column costs).
    static void PartTotals(QStringList& Out, TFigures Kind, const TExportingBillPart* P)
    {
        const bool Blank = P->BlankTotalDisbsIP();
        if (Kind == TFigures::Six)
            Out << Figure(P->ActualVatTotalCLS()) << Figure(P->TotalDisbsCLS()) << Figure(P->ActualProfitCLS());
        if (P->ProfitLimited()) {
            // The full figures bracketed, then the limited ones.
            Out << Bracketed(P->VatTotalIP());
            if (Kind == TFigures::Four)
                Out << Bracketed(P->TotalProfitIP() + P->TotalDisbsIP()) << Figure(P->ActualVatTotalIP())
                    << Figure(P->ActualProfitIP() + P->TotalDisbsIP());
            else
                Out << Figure(P->TotalDisbsIP()) << Bracketed(P->TotalProfitIP()) << Figure(P->ActualVatTotalIP())
                    << Figure(P->ActualProfitIP());
            return;
        }
        if (Kind == TFigures::Four) {
            Out << (Blank ? Marked : Figure(P->ActualVatTotalIP()))
                << (Blank ? Marked : Figure(P->ActualProfitIP() + P->TotalDisbsIP()));
            return;
        }
        Out << (Blank ? Marked : Figure(P->ActualVatTotalIP())) << (Blank ? Marked : Figure(P->TotalDisbsIP()))
            << Figure(P->ActualProfitIP());
    }

    // What the bill must show, in reading order, from the model's figures.
    QStringList Expected(TFigures Kind) const
    {
        QStringList Out{Firm, Reference};
        const TExportingBillPart* Parts[] = {Full.Limited, Full.Second};
        for (const TExportingBillPart* P : Parts)
            PartTotals(Out, Kind, P);
        // The summaries written apart, where the missing disbursements
        // leave the figures in place: a row a part, the bill's totals, then
        // the bill summary and its grand total.
        Out << Q("Totals where");
        const TExportingBillSchedules* Sch = Bill->Schedules();
        for (const TExportingBillPart* P : Parts) {
            if (Kind == TFigures::Six)
                Out << Figure(P->ActualVatTotalCLS()) << Figure(P->TotalDisbsCLS()) << Figure(P->ActualProfitCLS())
                    << Figure(P->ActualVatTotalIP()) << Figure(P->TotalDisbsIP()) << Figure(P->ActualProfitIP());
            else if (Kind == TFigures::Four)
                Out << Figure(P->ActualVatTotal()) << Figure(P->ActualProfit() + P->TotalDisbs());
            else
                Out << Figure(P->ActualVatTotal()) << Figure(P->TotalDisbs()) << Figure(P->ActualProfit());
        }
        if (Kind == TFigures::Six)
            Out << Figure(Sch->VatTotalCLS()) << Figure(Sch->TotalDisbsCLS()) << Figure(Sch->ActualProfitCLS())
                << Figure(Sch->VatTotalIP()) << Figure(Sch->TotalDisbsIP()) << Figure(Sch->ActualProfitIP());
        else if (Kind == TFigures::Four)
            Out << Figure(Sch->VatTotal()) << Figure(Sch->ActualProfit() + Sch->TotalDisbs());
        else
            Out << Figure(Sch->VatTotal()) << Figure(Sch->TotalDisbs()) << Figure(Sch->ActualProfit());
        Out << SummaryFigure(Sch->ActualProfit()) << SummaryFigure(Sch->ActualProfitVat())
            << SummaryFigure(Sch->TotalOtherDisbs()) << QStringLiteral("£") + SummaryFigure(Sch->GrandTotal());
        Out.removeAll(QString());
        return Out;
    }

    kr::TOfficeConverter Converter;
    QTemporaryDir Dir;
};

TEST_F(ColumnBillsInLibreOffice, EachBillShowsTheModelsTotalsAndTheHeaderVerbatim)
{
    // The fixture's figures are what the bill is about.
    const TExportingBillSchedules* Sch = Bill->Schedules();
    ASSERT_TRUE(Full.Limited->ProfitLimited());
    ASSERT_NE(Full.Limited->ActualProfitIP(), Full.Limited->TotalProfitIP());
    ASSERT_TRUE(Full.Second->BlankTotalDisbsIP());
    for (Currency C : {Sch->ActualProfit(), Sch->ActualProfitVat(), Sch->TotalOtherDisbs(), Sch->GrandTotal(),
                       Sch->ActualProfitCLS()})
        ASSERT_FALSE(C.IsZero());

    QStringList Files;
    for (const TBillCase& C : BillCases) {
        TestRTFSource Source;
        Counter.Item = 0;
        auto T = MakeBill(C.Kind);
        ASSERT_NE(T, nullptr) << C.Kind.ClassName;
        // The font the template asks for, as the export run sets it.
        T->ApplyFontSettings();
        T->RTFExport(Bill);
        Files << kr::test::pdf::SaveRTF(Source.Writer, Dir.path(), Q(C.Kind.ClassName));
        ASSERT_FALSE(Files.last().isEmpty()) << C.Kind.ClassName;
    }
    // One start of LibreOffice for all six.
    const kr::test::pdf::TPdfTexts Pdf =
        kr::test::pdf::ConvertToText(Converter, Files, Dir.filePath(Q("pdf")), true);
    ASSERT_TRUE(Pdf.Error.isEmpty()) << Pdf.Error.toStdString();

    for (const TBillCase& C : BillCases) {
        const char* Name = C.Kind.ClassName;
        const QString Text = Pdf.Text.value(Q(Name));
        EXPECT_TRUE(kr::test::pdf::InOrder(Text, Expected(C.Figures))) << Name;
        // The header of every page.
        EXPECT_TRUE(Text.startsWith(Firm)) << Name;
        EXPECT_EQ(Text.count(Firm), Text.count(u'\f')) << Name;
        if (!C.Kind.Table)
            continue;
        // A table row keeps its figures side by side: the limited part's
        // full VAT and profit on one line.
        const TExportingBillPart* P = Full.Limited;
        const QString Row = kr::test::pdf::LineHolding(Text, Bracketed(P->VatTotalIP()));
        const Currency Profit = P->TotalProfitIP() + (C.Figures == TFigures::Four ? P->TotalDisbsIP() : Currency());
        EXPECT_TRUE(Row.contains(Bracketed(Profit))) << Name << " " << Row.toStdString();
    }
}

} // namespace

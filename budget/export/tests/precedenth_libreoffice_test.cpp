// The Precedent H budget through LibreOffice headless. The workbook, on
// several pages and on one, with the label columns repeated or not and each
// subtotal switch: every formula's cached value is what LibreOffice
// computes on loading it, the summary's rows are the parts' figures after
// that, and the workbook prints. The RTF document, two added phases a page:
// its PDF's text gives every phase's totals. Run alone with
// `ctest -L libreoffice`.

#include "budget/export/tests/precedenthworkbook.h"

#include "writers/officeconverter.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>

#include <array>
#include <cmath>

namespace {

TEST_F(PrecedentHWorkbook, LibreOfficeRecalculatesEveryFormulaToItsCachedValue)
{
    kr::TOfficeConverter Converter;
    if (!Converter.IsAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    Converter.SetTimeout(300000);
    FullBudget();
    Budget().SetAssumptionsInAddendum(aiaAlways);
    Budget().SetShowExpertFeeSummary(true);

    struct TCase
    {
        bool Single, Repeat, ExpertSub, CounselSub;
    };
    std::vector<TCase> Cases;
    for (bool Repeat : {false, true})
        for (bool ES : {false, true})
            for (bool CS : {false, true})
                Cases.push_back({false, Repeat, ES, CS});
    Cases.push_back({true, false, false, false});
    Cases.push_back({true, true, true, true});

    // Each case's workbook as written, and the parts' figures then.
    std::vector<std::unique_ptr<kr::TWorkbook>> Written;
    std::vector<std::vector<std::array<double, 4>>> Figures;
    QStringList Inputs, Outputs;
    for (size_t i = 0; i < Cases.size(); ++i) {
        const TCase& C = Cases[i];
        Budget().SetSinglePageBudget(C.Single);
        Budget().SetXLSRepeatDetailCols(C.Repeat);
        Budget().SetExpertSubTotals(C.ExpertSub);
        Budget().SetCounselSubTotals(C.CounselSub);
        kr::test::TReportWriters Writers;
        ASSERT_NE(WriteBook(Writers), nullptr);
        const QString In = Dir.filePath(QStringLiteral("case%1.xlsx").arg(i));
        Writers.XLS.Save(In);
        Inputs << In;
        Outputs << Dir.filePath(QStringLiteral("recalc%1.xlsx").arg(i));
        auto Book = std::make_unique<kr::TWorkbook>();
        kr::ReadWorkbookFile(*Book, In);
        Written.push_back(std::move(Book));
        std::vector<std::array<double, 4>> F;
        for (TCostsBudgetPart* P : Parts())
            F.push_back({P->IncurredDisbs().ToDouble(), P->IncurredProfit().ToDouble(), P->AnticipatedDisbs().ToDouble(),
                         P->AnticipatedProfit().ToDouble()});
        Figures.push_back(F);
    }
    const kr::TOfficeConverter::TResult Pdf = Converter.ToPDF(Inputs.front(), Dir.filePath(Q("budget.pdf")));
    ASSERT_TRUE(Pdf.Ok) << Pdf.Error.toStdString();
    Converter.SetForceRecalculation(true);
    const kr::TOfficeConverter::TResult R = Converter.ConvertEach(Inputs, Outputs, Q("xlsx"));
    ASSERT_TRUE(R.Ok) << R.Error.toStdString();

    for (size_t i = 0; i < Cases.size(); ++i) {
        const TCase& C = Cases[i];
        const std::string At = "case " + std::to_string(i) + (C.Single ? " single page" : " pages")
                               + (C.Repeat ? " repeat" : "") + (C.ExpertSub ? " experts" : "")
                               + (C.CounselSub ? " counsel" : "");
        kr::TWorkbook Again;
        kr::ReadWorkbookFile(Again, Outputs[i]);
        const kr::TWorkbook& Ours = *Written[i];
        ASSERT_EQ(Again.SheetCount(), Ours.SheetCount()) << At;
        const int Formulas = ExpectRecalculatedAsCached(Ours, Again, At);
        EXPECT_GT(Formulas, C.Single ? 10 : 400) << At;
        // Each phase row and the grand total, recalculated, are the parts'.
        const kr::TWorksheet& Summary = Again.Sheet(1);
        double Grand = 0;
        for (size_t p = 0; p < Figures[i].size(); ++p)
            for (int k = 0; k < 4; ++k) {
                EXPECT_NEAR(Shown(Summary, 7 + int(p), 2 + k), Figures[i][p][k], 0.02) << At << " row " << 7 + p;
                Grand += Figures[i][p][k];
            }
        EXPECT_NEAR(Shown(Summary, 7 + int(Figures[i].size()), 6), Grand, 0.1) << At;
    }
}

TEST_F(PrecedentHWorkbook, ThePrintedPhasePagesGiveEveryPhasesTotals)
{
    kr::TOfficeConverter Converter;
    const QString PdfToText = QStandardPaths::findExecutable(Q("pdftotext"));
    if (!Converter.IsAvailable() || PdfToText.isEmpty())
        GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    Converter.SetTimeout(300000);
    FullBudget();
    Budget().SetPhasesPerPage(2);
    Budget().SetShowExpertFeeSummary(true);
    ASSERT_NE(Write("Real H", edtRTF, Q("budget.rtf")), nullptr);
    const kr::TOfficeConverter::TResult Pdf = Converter.ToPDF(Dir.filePath(Q("budget.rtf")), Dir.filePath(Q("budget.pdf")));
    ASSERT_TRUE(Pdf.Ok) << Pdf.Error.toStdString();
    QProcess Text;
    Text.start(PdfToText, {Q("-layout"), Dir.filePath(Q("budget.pdf")), Q("-")});
    ASSERT_TRUE(Text.waitForFinished(60000));
    const QStringList Lines = QString::fromUtf8(Text.readAllStandardOutput()).split(u'\n');
    // Each phase page's Total row: incurred, estimated and total of each
    // block in turn, the expert summary's own total left out.
    static const QRegularExpression Figure(Q("\\b[0-9]+\\.[0-9]{2}\\b"));
    QStringList Printed;
    for (QString Line : Lines) {
        if (!Line.contains(Q("Total (")) || Line.contains(Q("Disbursements")))
            continue;
        Line = Line.left(Line.indexOf(Q("Total Expert Report fees")) < 0 ? Line.size()
                                                                        : Line.indexOf(Q("Total Expert Report fees")));
        Line = Line.mid(Line.indexOf(u')') + 1);
        for (auto M = Figure.globalMatch(Line); M.hasNext();)
            Printed << M.next().captured();
    }
    QStringList Want;
    for (TCostsBudgetPart* P : Parts())
        for (Currency C : {P->IncurredTotal(), P->AnticipatedTotal(), P->NetTotal()})
            Want << QString::number(C.ToDouble(), 'f', 2);
    EXPECT_EQ(Printed, Want) << Printed.join(u' ').toStdString();
    // Ten standard phases on five pages, then the added ones two a page.
    EXPECT_EQ(Lines.filter(Q("Total (")).filter(Q("+")).size(), 5 + 2);
}

} // namespace

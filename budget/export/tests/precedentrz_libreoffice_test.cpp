// The simplified discussion report through LibreOffice headless: the
// workbook recalculated (every cached value is what LibreOffice computes on
// every sheet, and the totals the model's figures of each report) and the
// RTF document's PDF (three reports, data text that holds RTF's own
// characters printed as typed; no blank page after a report that fills its
// page). Run alone with `ctest -L libreoffice`.

#include "budget/export/tests/precedentrzfixture.h"

#include "writers/officeconverter.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>

namespace {

TEST_F(PrecedentRZ, LibreOfficeRecalculatesEverySheetToTheWrittenFigures)
{
    kr::TOfficeConverter Converter;
    if (!Converter.IsAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    Converter.SetTimeout(300000);
    ThreeReports();
    ASSERT_NE(Book(), nullptr);
    kr::TWorkbook Written;
    kr::ReadWorkbookFile(Written, File(".xlsx"));
    ASSERT_EQ(Written.SheetCount(), 3);
    const QString Out = Dir.filePath(Q("recalc.xlsx"));
    Converter.SetForceRecalculation(true);
    const kr::TOfficeConverter::TResult R = Converter.ConvertEach({File(".xlsx")}, {Out}, Q("xlsx"));
    ASSERT_TRUE(R.Ok) << R.Error.toStdString();
    kr::TWorkbook Again;
    kr::ReadWorkbookFile(Again, Out);
    ASSERT_EQ(Again.SheetCount(), 3);
    const std::vector<TCostsBudgetOpponentBudget*> O = Opponents();
    for (int i = 1; i <= 3; ++i) {
        const std::string At = "sheet " + std::to_string(i);
        int Formulas = 0;
        for (const auto& [Cell, Value] : Written.Sheet(i).Cells())
            if (Value.Value.Kind() == kr::TXLValueKind::Formula) {
                ++Formulas;
                EXPECT_NEAR(Value.Value.Result().Number(), Shown(Again.Sheet(i), Cell.first, Cell.second), 1e-6)
                    << At << " row " << Cell.first << " col " << Cell.second << ' ' << Value.Value.Text().toStdString();
            }
        EXPECT_GT(Formulas, 0) << At;
        // The totals row: incurred and claimed as the report's budget has them.
        int Tr = 0;
        for (int r = 8; r < 60 && !Tr; ++r)
            if (Again.Sheet(i).Value(r, 1).AsText() == Q("Total budgeted costs"))
                Tr = r;
        ASSERT_GT(Tr, 0) << At;
        // The summary's grand total follows the recalculated totals.
        const kr::TWorksheet& Sheet = Again.Sheet(i);
        EXPECT_NEAR(Shown(Sheet, Tr + 5, 3), Shown(Sheet, Tr, 2) + Shown(Sheet, Tr, 3), 0.005) << At;
        EXPECT_NEAR(Shown(Sheet, Tr + 5, 7), Shown(Sheet, Tr, 2) + Shown(Sheet, Tr, 7), 0.005) << At;
        if (i == 1) {
            EXPECT_NEAR(Shown(Again.Sheet(i), Tr, 2), Schedules().IncurredTotal().ToDouble(), 0.005) << At;
            EXPECT_NEAR(Shown(Again.Sheet(i), Tr, 3), Schedules().AnticipatedTotal().ToDouble(), 0.005) << At;
        } else {
            const TCostsBudgetOpponentBudget& T = *O[size_t(i - 2)];
            EXPECT_NEAR(Shown(Again.Sheet(i), Tr, 3), T.AnticipatedTotal().ToDouble(), 0.005) << At;
            EXPECT_NEAR(Shown(Again.Sheet(i), Tr, 2), T.IncurredTotal().ToDouble(), 0.005) << At;
        }
    }
}

TEST_F(PrecedentRZ, ThePrintedReportsShowTheTextsAsTyped)
{
    kr::TOfficeConverter Converter;
    const QString PdfToText = QStandardPaths::findExecutable(Q("pdftotext"));
    if (!Converter.IsAvailable() || PdfToText.isEmpty())
        GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    Converter.SetTimeout(300000);
    ThreeReports();
    ASSERT_FALSE(Rtf().isEmpty());
    const kr::TOfficeConverter::TResult Pdf = Converter.ToPDF(File(".rtf"), File(".pdf"));
    ASSERT_TRUE(Pdf.Ok) << Pdf.Error.toStdString();
    QProcess Text;
    Text.start(PdfToText, {Q("-layout"), File(".pdf"), Q("-")});
    ASSERT_TRUE(Text.waitForFinished(60000));
    const QString Printed = QString::fromUtf8(Text.readAllStandardOutput());
    EXPECT_EQ(Printed.count(Q("Precedent RZ: Budget discussion report.")), 3);
    // Each report begins a page of its own, and no page is left blank between them.
    QStringList Pages = Printed.split(u'\f');
    if (!Pages.isEmpty() && Pages.back().trimmed().isEmpty())
        Pages.removeLast();
    int Starting = 0;
    for (const QString& Page : Pages) {
        Starting += Page.trimmed().split(u'\n').mid(0, 2).join(u' ').contains(Q("Precedent RZ: Budget discussion report."));
        EXPECT_FALSE(Page.trimmed().isEmpty()) << Printed.toStdString();
    }
    EXPECT_EQ(Starting, 3) << Printed.toStdString();
    for (const char* Typed : {"Smith {A} \\ B", "\\par{x}", "Points {in braces} \\ and more", "Trial {long}"})
        EXPECT_TRUE(Printed.contains(Q(Typed))) << Typed << '\n' << Printed.toStdString();
}

TEST_F(PrecedentRZ, AReportThatFillsItsPageLeavesNoBlankPageInThePDF)
{
    kr::TOfficeConverter Converter;
    const QString PdfToText = QStandardPaths::findExecutable(Q("pdftotext"));
    if (!Converter.IsAvailable() || PdfToText.isEmpty())
        GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    ThreeReports();
    // The own report's issue comment grows about a line at a time until the
    // report takes a second page: on the way the report fills its first
    // page to within less than a line.
    QString Comment = Q("Too many hours");
    for (int Step = 0; Step < 60; ++Step) {
        PhaseOf(30)->SetDiscussion(Comment);
        Comment += Q(" and the hours spent");
        ASSERT_NE(Export(edtPDF, ".pdf"), nullptr) << Prompts.Messages.join(u'|').toStdString();
        QProcess Text;
        Text.start(PdfToText, {Q("-layout"), File(".pdf"), Q("-")});
        ASSERT_TRUE(Text.waitForFinished(60000));
        QStringList Pages = QString::fromUtf8(Text.readAllStandardOutput()).split(u'\f');
        if (!Pages.isEmpty() && Pages.back().trimmed().isEmpty())
            Pages.removeLast();
        for (int p = 0; p < Pages.size(); ++p)
            EXPECT_FALSE(Pages[p].trimmed().isEmpty()) << "page " << p + 1 << " at step " << Step;
        if (Pages.size() > 3)
            return;
    }
    ADD_FAILURE() << "the own report never took a second page";
}

} // namespace

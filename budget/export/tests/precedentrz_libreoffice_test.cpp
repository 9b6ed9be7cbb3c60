// The simplified discussion report through LibreOffice headless: the
// workbook recalculated (every cached value is what LibreOffice computes on
// every sheet, and the totals the model's figures of each report) and the
// RTF document's PDF (three reports, data text that holds RTF's own
// characters printed as typed; no blank page after a report that fills its
// page). Every test's documents are written before the tests run, and
// LibreOffice makes the PDFs in one start and recalculates the workbook in
// another. Run alone with `ctest -L libreoffice`.

#include "budget/export/tests/precedentrzfixture.h"

#include "export/engine/tests/keptpdfs.h"
#include "tests/support/outsidetest.h"
#include "writers/officeconverter.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <memory>

namespace {

// The text of a PDF as pdftotext lays it out, page by page, a blank last
// page left out; empty when the text could not be read.
QStringList PdfPages(const QString& PdfToText, const QString& Pdf)
{
    QProcess Text;
    Text.start(PdfToText, {Q("-layout"), Pdf, Q("-")});
    if (!Text.waitForFinished(60000))
        return {};
    QStringList Pages = QString::fromUtf8(Text.readAllStandardOutput()).split(u'\f');
    if (!Pages.isEmpty() && Pages.back().trimmed().isEmpty())
        Pages.removeLast();
    return Pages;
}

// What LibreOffice made of the tests' reports.
struct TMade
{
    QString Error; // why they were not made
    QString Recalculated; // the workbook recalculated
    QString Printed; // the text of the RTF document's PDF
    // The pages of the PDF of each step of the growing comment, up to the
    // first that takes more than three pages.
    QList<QStringList> Steps;
};

class PrecedentRZInLibreOffice : public PrecedentRZ
{
public:
    // Every test's documents written and converted, before the tests run.
    static void SetUpTestSuite();

protected:
    static const TMade& Made() { return FMade; }
    // How many steps the comment grows by at most, and how many are made
    // into PDFs in one start (a report fills its page within a few).
    static constexpr int Steps = 60;
    static constexpr int StepsAtOnce = 8;

private:
    static inline std::unique_ptr<QTemporaryDir> FDocuments;
    static inline TMade FMade;
};

void PrecedentRZInLibreOffice::SetUpTestSuite()
{
    FDocuments = std::make_unique<QTemporaryDir>();
    FMade = {};
    kr::TOfficeConverter Converter;
    const QString PdfToText = QStandardPaths::findExecutable(Q("pdftotext"));
    if (!Converter.IsAvailable() || PdfToText.isEmpty() || !FDocuments->isValid())
        return;
    Converter.SetTimeout(300000);
    const auto Into = [&](const QString& Name) { return FDocuments->filePath(Name); };
    const auto Failed = [&](const char* What, const QString& Failure) {
        if (!Failure.isEmpty())
            FMade.Error += Q(What) + Q(" was not written: ") + Failure;
        return !Failure.isEmpty();
    };
    // The workbook and the RTF document of the three reports.
    const bool NoBook = Failed("the workbook", kr::test::RunOutsideATest<PrecedentRZInLibreOffice>({
        [](PrecedentRZInLibreOffice& T) { T.ThreeReports(); },
        [&](PrecedentRZInLibreOffice& T) {
            ASSERT_NE(T.Book(), nullptr);
            ASSERT_TRUE(QFile::copy(T.File(".xlsx"), Into(Q("rz.xlsx"))));
        }}));
    const bool NoRtf = Failed("the RTF document", kr::test::RunOutsideATest<PrecedentRZInLibreOffice>({
        [](PrecedentRZInLibreOffice& T) { T.ThreeReports(); },
        [&](PrecedentRZInLibreOffice& T) {
            ASSERT_FALSE(T.Rtf().isEmpty());
            ASSERT_TRUE(QFile::copy(T.File(".rtf"), Into(Q("rz.rtf"))));
        }}));
    if (!NoBook) {
        Converter.SetForceRecalculation(true);
        const kr::TOfficeConverter::TResult R =
            Converter.ConvertEach({Into(Q("rz.xlsx"))}, {Into(Q("recalc.xlsx"))}, Q("xlsx"));
        Converter.SetForceRecalculation(false);
        if (R.Ok)
            FMade.Recalculated = Into(Q("recalc.xlsx"));
        else
            FMade.Error += Q("the workbook was not recalculated: ") + R.Error;
    }
    // The own report's issue comment grows about a line at a time, each
    // step's document kept for its PDF; a few steps at a time are made into
    // PDFs (the RTF document's with the first), until one takes a second
    // page for the own report.
    bool Printed = NoRtf;
    Failed("the growing comment", kr::test::RunOutsideATest<PrecedentRZInLibreOffice>({
        [](PrecedentRZInLibreOffice& T) { T.ThreeReports(); },
        [&](PrecedentRZInLibreOffice& T) {
            QString Comment = Q("Too many hours");
            for (int From = 0; From < Steps; From += StepsAtOnce) {
                QStringList Documents, Pdfs;
                if (!Printed) {
                    Documents << Into(Q("rz.rtf"));
                    Pdfs << Into(Q("rz.pdf"));
                }
                for (int Step = From; Step < From + StepsAtOnce && Step < Steps; ++Step) {
                    T.PhaseOf(30)->SetDiscussion(Comment);
                    Comment += Q(" and the hours spent");
                    T.Engine.BeginPDFBatch();
                    ASSERT_NE(T.Export(edtPDF, ".pdf"), nullptr) << T.Prompts.Messages.join(u'|').toStdString();
                    Documents << Into(Q("step %1.rtf").arg(Step));
                    Pdfs << Into(Q("step %1.pdf").arg(Step));
                    ASSERT_TRUE(kr::test::TakeKeptPDFs(T.Engine, {Documents.last()}));
                }
                const kr::TOfficeConverter::TResult R = Converter.ConvertEach(Documents, Pdfs, Q("pdf"));
                ASSERT_TRUE(R.Ok) << R.Error.toStdString();
                if (!Printed) {
                    FMade.Printed = PdfPages(PdfToText, Pdfs.takeFirst()).join(u'\f');
                    Printed = true;
                }
                for (const QString& Pdf : Pdfs) {
                    FMade.Steps << PdfPages(PdfToText, Pdf);
                    if (FMade.Steps.back().size() > 3)
                        return;
                }
            }
        }}));
}

TEST_F(PrecedentRZInLibreOffice, LibreOfficeRecalculatesEverySheetToTheWrittenFigures)
{
    kr::TOfficeConverter Converter;
    if (!Converter.IsAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    ThreeReports();
    ASSERT_NE(Book(), nullptr);
    kr::TWorkbook Written;
    kr::ReadWorkbookFile(Written, File(".xlsx"));
    ASSERT_EQ(Written.SheetCount(), 3);
    // LibreOffice's recalculation of the same reports' workbook.
    ASSERT_FALSE(Made().Recalculated.isEmpty()) << Made().Error.toStdString();
    kr::TWorkbook Again;
    kr::ReadWorkbookFile(Again, Made().Recalculated);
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

TEST_F(PrecedentRZInLibreOffice, ThePrintedReportsShowTheTextsAsTyped)
{
    kr::TOfficeConverter Converter;
    const QString PdfToText = QStandardPaths::findExecutable(Q("pdftotext"));
    if (!Converter.IsAvailable() || PdfToText.isEmpty())
        GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    ThreeReports();
    ASSERT_FALSE(Rtf().isEmpty());
    // The PDF LibreOffice made of the same reports' RTF document.
    const QString Printed = Made().Printed;
    ASSERT_FALSE(Printed.isEmpty()) << Made().Error.toStdString();
    EXPECT_EQ(Printed.count(Q("Precedent RZ: Budget discussion report.")), 3);
    // Each report begins a page of its own, and no page is left blank between them.
    const QStringList Pages = Printed.split(u'\f');
    int Starting = 0;
    for (const QString& Page : Pages) {
        Starting += Page.trimmed().split(u'\n').mid(0, 2).join(u' ').contains(Q("Precedent RZ: Budget discussion report."));
        EXPECT_FALSE(Page.trimmed().isEmpty()) << Printed.toStdString();
    }
    EXPECT_EQ(Starting, 3) << Printed.toStdString();
    for (const char* Typed : {"Smith {A} \\ B", "\\par{x}", "Points {in braces} \\ and more", "Trial {long}"})
        EXPECT_TRUE(Printed.contains(Q(Typed))) << Typed << '\n' << Printed.toStdString();
}

TEST_F(PrecedentRZInLibreOffice, AReportThatFillsItsPageLeavesNoBlankPageInThePDF)
{
    kr::TOfficeConverter Converter;
    const QString PdfToText = QStandardPaths::findExecutable(Q("pdftotext"));
    if (!Converter.IsAvailable() || PdfToText.isEmpty())
        GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    // The own report's issue comment grows about a line at a time until the
    // report takes a second page: on the way the report fills its first
    // page to within less than a line. The PDF of each step was made before
    // the tests ran.
    ASSERT_TRUE(Made().Error.isEmpty()) << Made().Error.toStdString();
    for (int Step = 0; Step < Made().Steps.size(); ++Step) {
        const QStringList& Pages = Made().Steps[Step];
        for (int p = 0; p < Pages.size(); ++p)
            EXPECT_FALSE(Pages[p].trimmed().isEmpty()) << "page " << p + 1 << " at step " << Step;
        if (Pages.size() > 3)
            return;
    }
    ADD_FAILURE() << "the own report never took a second page";
}

} // namespace

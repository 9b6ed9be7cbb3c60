// The electronic-bill workbooks in LibreOffice headless: each opens and
// converts to PDF, and the detailed bill's table grown by the spreadsheet
// writer recalculates to the totals of a table made with all its rows.
// Run alone with `ctest -L libreoffice`.
#include "export/ebills/workbooks/shippedworkbooks.h"

#include "writers/officeconverter.h"
#include "writers/workbook.h"
#include "writers/xlsengine.h"
#include "writers/xlsx/xlsxworkbookreader.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kr::ebills::TShippedWorkbook;
using kr::TXLValue;

namespace {

// Checks the shipped workbooks by running them through LibreOffice, and skips its tests where that
// is not installed. One test writes the whole list to a temporary folder and converts it to PDF.
// The other builds the same five-line bill twice, by growing the written file and by building the
// model with all its rows, gives both the same inputs, and compares the figures read back. Inputs
// go in only once a table has its final size, since they fill rows 3 to 7.
kr::TOfficeConverter Converter()
{
    kr::TOfficeConverter c;
    c.SetTimeout(300000);
    return c;
}

TEST(ShippedWorkbooksLibreOffice, EachOpensAndConvertsToPDF)
{
    kr::TOfficeConverter c = Converter();
    if (!c.IsAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir Dir;
    QStringList Inputs, Outputs;
    // Inputs and Outputs grow together, so a workbook and its PDF share an index when ConvertEach
    // takes the two lists.
    for (const TShippedWorkbook& w : kr::ebills::ShippedWorkbooks()) {
        kr::ebills::WriteShippedWorkbook(w, Dir.path());
        Inputs << Dir.filePath(w.FileName);
        Outputs << Dir.filePath(QString(w.FileName).replace(u".xlsx"_s, u".pdf"_s));
    }
    const auto Result = c.ConvertEach(Inputs, Outputs, u"pdf"_s);
    ASSERT_TRUE(Result.Ok) << Result.Error.toStdString();
    for (const QString& Pdf : Outputs) {
        QFile f(Pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << Pdf.toStdString();
        // A PDF begins with these five bytes, so an empty file or one in another format fails
        // here, and the loop still goes on to the next.
        EXPECT_TRUE(f.read(5) == "%PDF-") << Pdf.toStdString();
    }
}

// Matches the full file name, because the preview and alternative workbooks begin with the same
// words. The result refers into the shared list and is not a copy.
const TShippedWorkbook& Version2()
{
    for (const TShippedWorkbook& w : kr::ebills::ShippedWorkbooks())
        if (w.FileName == u"Precedent S Template v2.xlsx"_s)
            return w;
    throw std::logic_error("no version 2 workbook");
}

// Row 2 holds the table's headings, so five lines from row 3 end on row 7.
constexpr int Lines = 5, First = 3;
constexpr int BaseProfitCosts = 36; // column AJ

// The parts and the legal team the detailed bill's lookups read, and the
// inputs of five lines.
void FillInputs(kr::TWorkbook& Book, const TShippedWorkbook& w)
{
    kr::TWorksheet& Funding = Book.Sheet(w.SheetNumberOf(6));
    const double Rows[2][4] = {{0.25, 0.2, 1, 0}, {0, 0.2, 0.5, 0}};
    for (int i = 0; i < 2; ++i) {
        // The part's key is written as text, as column 3 of the detail lines is, because a
        // spreadsheet lookup does not match the text "1" with the number 1.
        Funding.SetValue(First + i, 1, QString::number(i + 1));
        Funding.SetValue(First + i, 2, u"Part %1"_s.arg(i + 1));
        Funding.SetValue(First + i, 3, Rows[i][0]);
        Funding.SetValue(First + i, 4, Rows[i][1]);
        Funding.SetValue(First + i, 7, Rows[i][2]);
    }
    kr::TWorksheet& Team = Book.Sheet(w.SheetNumberOf(5));
    const char16_t* const Ids[] = {u"AB", u"CD"};
    for (int i = 0; i < 2; ++i) {
        Team.SetValue(First + i, 1, QString::fromUtf16(Ids[i]));
        // AB gets 200 in column 6 and 180 in column 7, CD gets 120 and 100. Budgeted lines are
        // charged from column 7.
        Team.SetValue(First + i, 6, 200.0 - 80 * i);
        Team.SetValue(First + i, 7, 180.0 - 80 * i);
        Team.SetValue(First + i, 9, 0.1);
    }
    kr::TWorksheet& Detail = Book.Sheet(w.SheetNumberOf(14));
    for (int n = 0; n < Lines; ++n) {
        const int r = First + n;
        Detail.SetValue(r, 1, n + 1);
        Detail.SetValue(r, 3, QString::number(n % 2 + 1));
        Detail.SetValue(r, 6, QString::fromUtf16(Ids[n % 2]));
        Detail.SetValue(r, 7, 0.5 * (n + 1));
        Detail.SetValue(r, 9, n == 2 ? 300.0 : 0.0);
        Detail.SetValue(r, 10, 10.0 * n);
        Detail.SetValue(r, 11, 2.0 * n);
        Detail.SetValue(r, 12, 0.0);
        Detail.SetValue(r, 13, n % 2 ? u"Budgeted"_s : u"Pre-Budget"_s);
    }
}

// The workbook recalculated by LibreOffice and read back.
void Recalculate(const kr::TWorkbook& Book, const QString& Folder, const QString& Name, kr::TWorkbook& Out)
{
    const QString In = QDir(Folder).filePath(Name + u".xlsx"_s);
    const QString Calc = QDir(Folder).filePath(Name + u"-calc.xlsx"_s);
    Book.SaveXLSX(In);
    kr::TOfficeConverter c = Converter();
    // The formulas are stored with 0.0 as their result, so the figures read back mean something
    // only if LibreOffice works them out anew.
    c.SetForceRecalculation(true);
    const auto Result = c.Convert(In, Calc, u"xlsx:Calc MS Excel 2007 XML"_s);
    ASSERT_TRUE(Result.Ok) << Result.Error.toStdString();
    kr::ReadWorkbookFile(Out, Calc);
}

TEST(ShippedWorkbooksLibreOffice, AGrownDetailTableRecalculatesLikeOneMadeWithAllItsRows)
{
    if (!Converter().IsAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir Dir;
    const TShippedWorkbook& w = Version2();
    kr::ebills::WriteShippedWorkbook(w, Dir.path());
    const int DetailSheet = w.SheetNumberOf(14);

    // Grown: the shipped workbook opened, a total put below its table, row
    // 3 copied three times.
    TkrXLSEngine Engine;
    kr::OpenWorkbookFile(Engine, Dir.filePath(w.FileName));
    Engine.SetActiveSheet(DetailSheet);
    kr::TWorksheet& Detail = Engine.Workbook().Active();
    // Row 6 leaves row 5 empty below the two prepared rows. The three added rows push this total
    // to row 9 and must widen its sum to AJ3:AJ7.
    Detail.SetValue(6, BaseProfitCosts, TXLValue::Formula(u"=SUM(AJ3:AJ4)"_s, 0.0));
    Engine.ExpandTableRange(First, Lines - 2);
    for (int r = First; r < First + Lines; ++r)
        for (int c = 22; c <= 55; ++c)
            ASSERT_EQ(Detail.Value(r, c).Kind(), kr::TXLValueKind::Formula) << "row " << r << " column " << c;
    EXPECT_EQ(Detail.Value(5, 35).Text(), Detail.Value(3, 35).Text()) << "this-row references stay";
    EXPECT_EQ(Detail.Tables().first().Range, (kr::TXLRange{2, 1, First + Lines - 1, 56}));
    EXPECT_EQ(Detail.Validations().first().Range, (kr::TXLRange{First, 13, First + Lines - 1, 13}));
    EXPECT_EQ(Detail.Value(9, BaseProfitCosts).Text(), u"=SUM(AJ3:AJ7)"_s);
    FillInputs(Engine.Workbook(), w);

    // Direct: the same table made with five rows.
    kr::TWorkbook Direct;
    kr::ebills::BuildShippedWorkbook(w, Direct);
    kr::TWorksheet& d = Direct.Sheet(DetailSheet);
    kr::TXLTable& t = d.Tables().first();
    // The model is built with two prepared rows, so the range, the formulas and the validation are
    // each extended to row 7 by hand.
    t.Range.Bottom = First + Lines - 1;
    for (int r = First; r < First + Lines; ++r)
        for (int c = 1; c <= t.Columns.size(); ++c)
            if (!t.Columns.at(c - 1).Formula.isEmpty())
                d.SetValue(r, c, TXLValue::Formula(u'=' + t.Columns.at(c - 1).Formula, 0.0));
    d.Validations().first().Range.Bottom = First + Lines - 1;
    FillInputs(Direct, w);

    kr::TWorkbook GrownCalc, DirectCalc;
    Recalculate(Engine.Workbook(), Dir.path(), u"grown"_s, GrownCalc);
    Recalculate(Direct, Dir.path(), u"direct"_s, DirectCalc);
    const kr::TWorksheet& g = GrownCalc.Sheet(DetailSheet);
    const kr::TWorksheet& e = DirectCalc.Sheet(DetailSheet);
    double Base = 0;
    for (int c = 35; c <= 51; ++c) {
        double Grown = 0, Made = 0;
        for (int r = First; r < First + Lines; ++r) {
            Grown += g.Value(r, c).Result().Number();
            Made += e.Value(r, c).Result().Number();
        }
        EXPECT_NEAR(Grown, Made, 1e-9) << "column " << c;
        // The five lines come to 100, 50, 300, 100 and 500, so Base is 1050.
        if (c == BaseProfitCosts)
            Base = Grown;
    }
    // 0.5, 1 .. 2.5 hours at 200 and 120 an hour (the budgeted lines at 180
    // and 100), parts funded at 100 % and 50 %.
    EXPECT_NEAR(Base, 0.5 * 200 + 1.0 * 100 * 0.5 + 1.5 * 200 + 2.0 * 100 * 0.5 + 2.5 * 200, 1e-9);
    // A sum still covering only AJ3:AJ4 would give 150 here.
    EXPECT_NEAR(g.Value(9, BaseProfitCosts).Result().Number(), Base, 1e-9) << "the total below follows the rows";
}

} // namespace

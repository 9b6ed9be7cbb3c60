// End to end through LibreOffice headless: an RTF document and a workbook
// written by the writers convert to PDF without error and show their text
// in order; the workbook's formulas recalculate to the values the program
// cached; XLS is made through the converter. The documents the tests only
// read back are written before the tests run and converted in one start of
// LibreOffice for each kind of result. Run alone with `ctest -L libreoffice`.
#include "tests/support/tempfolderscope.h"
#include "writers/exportcell.h"
#include "writers/officeconverter.h"
#include "writers/pdfexport.h"
#include "writers/rtfengine.h"
#include "writers/rtftext.h"
#include "writers/xlsengine.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

const QString Tricky = QStringLiteral("C:\\dir {a} \\par x\nline two \u00E9 \u20AC");

// A 24-bit BMP of W by H pixels, a red and blue pattern.
QByteArray MakeBmp(int W, int H)
{
    const int Stride = (W * 3 + 3) & ~3;
    QByteArray Pixels(Stride * H, '\0');
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            char* p = Pixels.data() + y * Stride + x * 3;
            p[0] = (x + y) % 2 ? char(0xFF) : 0; // blue
            p[2] = (x + y) % 2 ? 0 : char(0xFF); // red
        }
    auto U32 = [](QByteArray& b, quint32 v) { for (int i = 0; i < 4; ++i) b += char((v >> (8 * i)) & 0xFF); };
    auto U16 = [](QByteArray& b, quint16 v) { b += char(v & 0xFF); b += char(v >> 8); };
    QByteArray Bmp("BM");
    U32(Bmp, quint32(54 + Pixels.size())); U32(Bmp, 0); U32(Bmp, 54);
    U32(Bmp, 40); U32(Bmp, quint32(W)); U32(Bmp, quint32(H)); U16(Bmp, 1); U16(Bmp, 24);
    U32(Bmp, 0); U32(Bmp, quint32(Pixels.size())); U32(Bmp, 2835); U32(Bmp, 2835); U32(Bmp, 0); U32(Bmp, 0);
    return Bmp + Pixels;
}

QString PdfText(const QString& Pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), Pdf,
                                         QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Each expected piece appears, in this order.
void ExpectInOrder(const QString& Text, const QStringList& Pieces)
{
    qsizetype From = 0;
    for (const QString& Piece : Pieces) {
        const qsizetype At = Text.indexOf(Piece, From);
        EXPECT_GE(At, 0) << "missing or out of order: " << Piece.toStdString() << "\nin:\n" << Text.toStdString();
        if (At >= 0)
            From = At + Piece.size();
    }
}

// The documents of the tests that convert and read back, and what
// LibreOffice made of them.
bool WriteRtfDocument(const QString& Path);
bool WriteBookFile(const QString& Path);
bool WriteBudgetWorkbook(const QString& Path);
bool WriteStatement(double CachedRate, const QString& Path);

class LibreOffice : public ::testing::Test
{
public:
    // The documents written and converted, before the tests run.
    static void SetUpTestSuite();

protected:
    void SetUp() override
    {
        if (!Converter.IsAvailable())
            GTEST_SKIP() << "LibreOffice is not installed";
        Converter.SetTimeout(180000);
    }
    QString File(const QString& Name) const { return Dir.filePath(Name); }
    // The file LibreOffice made as Name ("book.pdf") from the suite's
    // documents, and why it was not made (empty when it was).
    static QString Made(const char* Name) { return FDocuments->filePath(QLatin1String(Name)); }
    static QString WhyNot(const char* Name)
    {
        const auto At = FWhyNot.find(QLatin1String(Name));
        return At == FWhyNot.end() ? QStringLiteral("not one of the suite's files") : At->second;
    }

    QTemporaryDir Dir;
    kr::TOfficeConverter Converter;

private:
    static inline std::unique_ptr<QTemporaryDir> FDocuments;
    static inline std::map<QString, QString> FWhyNot;
};

void LibreOffice::SetUpTestSuite()
{
    FDocuments = std::make_unique<QTemporaryDir>();
    FWhyNot.clear();
    kr::TOfficeConverter Converter;
    if (!Converter.IsAvailable() || !FDocuments->isValid())
        return;
    Converter.SetTimeout(180000);
    const auto In = [](const char* Name) { return FDocuments->filePath(QLatin1String(Name)); };
    QString Unwritten;
    const auto Write = [&](const char* Name, bool Done) {
        if (!Done)
            Unwritten += QStringLiteral("%1 was not written. ").arg(QLatin1String(Name));
    };
    Write("document.rtf", WriteRtfDocument(In("document.rtf")));
    Write("book.xlsx", WriteBookFile(In("book.xlsx")));
    Write("budget.xlsx", WriteBudgetWorkbook(In("budget.xlsx")));
    Write("statement.xlsx", WriteStatement(180, In("statement.xlsx")));
    Write("spoiled.xlsx", WriteStatement(999, In("spoiled.xlsx")));
    // One start for each kind: the PDFs, the cached values as CSV, the
    // values recalculated as CSV.
    const auto Convert = [&](std::initializer_list<std::pair<const char*, const char*>> Files, const QString& Filter) {
        QStringList Inputs, Outputs;
        for (const auto& [From, To] : Files) {
            Inputs << In(From);
            Outputs << In(To);
        }
        const kr::TOfficeConverter::TResult R = Converter.ConvertEach(Inputs, Outputs, Filter);
        for (const auto& [From, To] : Files)
            FWhyNot[QLatin1String(To)] = Unwritten + (R.Ok ? QString() : R.Error);
    };
    Convert({{"document.rtf", "document.pdf"},
             {"book.xlsx", "book.pdf"},
             {"budget.xlsx", "budget.pdf"},
             {"statement.xlsx", "statement.pdf"}},
            QStringLiteral("pdf"));
    Convert({{"book.xlsx", "cached.csv"}, {"statement.xlsx", "statement cached.csv"}},
            kr::TOfficeConverter::CSVFilter());
    Converter.SetForceRecalculation(true);
    Convert({{"book.xlsx", "book.csv"}, {"spoiled.xlsx", "recalculated.csv"}}, kr::TOfficeConverter::CSVFilter());
}

// The temporary folder as a user's may be named: LibreOffice's private
// profile lives under it and must still be found, and the documents of one
// run (the PDFs of a "Create Bill") are made in one start.
TEST_F(LibreOffice, ConvertsInATemporaryFolderWithABlankAndAnAccentedLetter)
{
    const QString Temp = File(QStringLiteral("kv test \u00e9"));
    ASSERT_TRUE(QDir().mkpath(Temp));
    const TTempFolderScope TempFolder(Temp);

    kr::TPdfBatch Batch(Converter);
    for (const char* Name : {"First", "Second"}) {
        const QString Text = QStringLiteral("%1 document \u00e9").arg(QLatin1String(Name));
        const QByteArray Rtf = "{\\rtf1\\ansi " + kr::RTFEscapePlain(Text).toLatin1() + "\\par}";
        const kr::TOfficeConverter::TResult Kept = Batch.Add(
            Rtf, File(QStringLiteral("%1 bill.pdf").arg(QLatin1String(Name))), {QString(), QString(), QString()});
        ASSERT_TRUE(Kept.Ok) << Kept.Error.toStdString();
    }
    const kr::TOfficeConverter::TResult Result = Batch.Convert();
    ASSERT_TRUE(Result.Ok) << Result.Error.toStdString();
    EXPECT_TRUE(PdfText(File(QStringLiteral("First bill.pdf"))).contains(QStringLiteral("First document \u00e9")));
    EXPECT_TRUE(PdfText(File(QStringLiteral("Second bill.pdf"))).contains(QStringLiteral("Second document \u00e9")));
    EXPECT_EQ(QDir(Temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// An RTF document of sections, a table with a check box and a form
// field, data text that holds RTF's own characters and a picture.
bool WriteRtfDocument(const QString& Path)
{
    TkrRTFEngine Rtf;
    Rtf.SetFileName(Path);
    Rtf.SetTitle(QStringLiteral("Test {title}"));
    Rtf.SetDoFormFields(true);
    Rtf.SetHeaderText(TRTFText::Plain(QStringLiteral("Page header")));
    Rtf.StartSection(true);
    TRTFText Heading = TRTFText::Plain(QStringLiteral("First section heading"));
    TkrRTFEngine::Bold(Heading);
    Rtf.Para(Heading, pkNext, paCentre);
    Rtf.Para(Tricky, pkNone, paLeft);
    // A table: a heading row, then a data row with a check box and a form field.
    Rtf.CellDef(3000, 0, 0, 0, 0, mtNone, vaTop, 0, -1, 0xC0C0C0, 50);
    Rtf.CellContents(QStringLiteral("Description"), pkNone, paLeft);
    Rtf.CellDef(6000, 0, 0, 0, 0, mtNone, vaTop, 0x0000FF, -1, 0xFFFFFF, 100);
    Rtf.CellContents(QStringLiteral("Amount"), pkNone, paRight);
    Rtf.MakeRow(0, 0, true, pkNone, -1);
    TmeCell Cell;
    Cell.SetCellText(QStringLiteral("Attendance {on client}"));
    Cell.AllBorders();
    Rtf.Cell(3000, Cell);
    Rtf.CellDef(6000, 0, 0, 0, 0, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
    Rtf.CellContents(Rtf.Checkbox(QStringLiteral("Agreed"), true) + TRTFText::Plain(QStringLiteral(" 123.45")),
                     pkNone, paRight);
    Rtf.MakeRow(0, 0, false, pkNone, -1);
    Rtf.Para(TRTFText::Plain(QStringLiteral("Answer: ")) + Rtf.FormField(QStringLiteral("Answer1"), QStringLiteral("Filled answer")),
             pkNone, paLeft);
    Rtf.Para(Rtf.Picture(MakeBmp(40, 20), -1, -1), pkNone, paLeft);
    Rtf.EndSection(false);
    Rtf.StartSection(true);
    Rtf.Para(QStringLiteral("Second section text"), pkNone, paLeft);
    Rtf.EndSection(true);
    return Rtf.SaveToFile();
}

TEST_F(LibreOffice, RtfDocumentConvertsToPdfWithItsText)
{
    ASSERT_TRUE(WhyNot("document.pdf").isEmpty()) << WhyNot("document.pdf").toStdString();
    const QString Text = PdfText(Made("document.pdf"));
    ExpectInOrder(Text, {QStringLiteral("Page header"), QStringLiteral("First section heading"),
                         QStringLiteral("C:\\dir {a} \\par x"), QStringLiteral("line two \u00E9 \u20AC"),
                         QStringLiteral("Description"), QStringLiteral("Amount"),
                         QStringLiteral("Attendance {on client}"), QStringLiteral("123.45"),
                         QStringLiteral("Answer: Filled answer"), QStringLiteral("Second section text")});
    EXPECT_FALSE(Text.contains(u"\\'")); // no escape shows as text
}

// The workbook of the program: items with formulas, a total, a merge, a
// comment, a row inserted under a formula, and one formula whose cached
// value is deliberately wrong.
void WriteWorkbook(TkrXLSEngine& Xls)
{
    kr::TWorkbook& Book = Xls.Workbook();
    Book.NewFile(2);
    Book.Sheet(1).SetName(QStringLiteral("Profit Costs"));
    Book.Sheet(2).SetName(QStringLiteral("Notes"));
    Xls.SetDefaultFontSize(11);
    auto Text = [&](int Col, int Row, const kr::TXLValue& v, bool Bold = false, const QString& Notes = QString()) {
        Xls.Cell(Col, Row, v, QString(), true, xhaLeft, xvaTop, xltThin, 0xFFFFFF, QString(), 0, Bold, false, Notes);
    };
    auto Number = [&](int Col, int Row, double v) {
        Xls.Cell(Col, Row, v, QStringLiteral("0.00"), true, xhaRight, xvaBottom, xltThin, 0xFFFFFF, QString(), 0, false, false);
    };
    auto Product = [&](int Row, double Cached) {
        Xls.Formula(4, Row, QStringLiteral("=B%1*C%1").arg(Row), Cached, QStringLiteral("0.00"), true,
                    xhaRight, xvaBottom, xltThin, 0xFFFFFF, QString(), 0, false, false);
    };
    Xls.ColWidth(1, 30 * 256);
    Text(1, 1, QStringLiteral("Description"), true);
    Text(2, 1, QStringLiteral("Hours"), true);
    Text(3, 1, QStringLiteral("Rate"), true);
    Text(4, 1, QStringLiteral("Amount"), true, QStringLiteral("Hours times rate"));
    Text(1, 2, QStringLiteral("Letter"));
    Number(2, 2, 0.5);
    Number(3, 2, 200);
    Product(2, 100);
    Text(1, 3, QStringLiteral("Call"));
    Number(2, 3, 0.25);
    Number(3, 3, 100);
    Product(3, 999); // spoiled on purpose: 25 is right
    Xls.Formula(4, 4, QStringLiteral("=SUM(D2:D3)"), 125.0, QStringLiteral("0.00"), true, xhaRight, xvaBottom,
                xltThin, 0xFFFFFF, QString(), 0, true, false);
    Text(1, 5, Tricky);
    Xls.RowHeight(5, 700); // two lines; moves down with the row
    Text(1, 6, QStringLiteral("Merged heading"), true);
    Xls.HMerge(6, 1, 3);

    // A row under the first item, filled after the insertion.
    Xls.ExpandTableRange(2, 1);
    Text(1, 3, QStringLiteral("Inserted attendance"));
    Number(2, 3, 2);
    Number(3, 3, 150);
    Product(3, 300);
    // The total moved to row 5 and now spans the new row; its cached value
    // is what the program computes (with the spoiled row's true value).
    Xls.Formula(4, 5, QStringLiteral("=SUM(D2:D4)"), 425.0, QStringLiteral("0.00"), true, xhaRight, xvaBottom,
                xltThin, 0xFFFFFF, QString(), 0, true, false);

    Xls.SetActiveSheet(2);
    Text(1, 1, QStringLiteral("See the first sheet"));
    Xls.Formula(1, 2, QStringLiteral("='Profit Costs'!D5"), 425.0, QStringLiteral("0.00"), false, xhaRight,
                xvaBottom, xltNone, 0xFFFFFF, QString(), 0, false, false);
    Book.Sheet(1).PageSetup().Header = QStringLiteral("    ");
    Book.Sheet(1).PageSetup().FitToPage = true;
    Book.Sheet(1).PageSetup().PagesTall = 0;
    Book.Sheet(1).PageSetup().PrintScale = 67;
    Book.Sheet(1).PageSetup().Landscape = true;
    Book.Sheet(1).PageSetup().PaperSize = 9;
    Xls.SetActiveSheet(1);
}

QString ReadAll(const QString& Path)
{
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool WriteBookFile(const QString& Path)
{
    TkrXLSEngine Xls;
    WriteWorkbook(Xls);
    Xls.Save(Path);
    return QFile::exists(Path);
}

TEST_F(LibreOffice, WorkbookConvertsAndRecalculatesToTheCachedValues)
{
    ASSERT_TRUE(WhyNot("book.pdf").isEmpty()) << WhyNot("book.pdf").toStdString();
    ExpectInOrder(PdfText(Made("book.pdf")),
                  {QStringLiteral("Description"), QStringLiteral("Amount"), QStringLiteral("Letter"),
                   QStringLiteral("100.00"), QStringLiteral("Inserted attendance"), QStringLiteral("300.00"),
                   QStringLiteral("Call"), QStringLiteral("425.00"), QStringLiteral("C:\\dir {a} \\par x"),
                   QStringLiteral("line two \u00E9 \u20AC"), QStringLiteral("Merged heading")});

    // Without recalculation the cached values show: the spoiled one was
    // worked out again when the workbook was saved...
    ASSERT_TRUE(WhyNot("cached.csv").isEmpty()) << WhyNot("cached.csv").toStdString();
    EXPECT_TRUE(ReadAll(Made("cached.csv")).contains(QStringLiteral("\"Call\",0.25,100.00,25.00")));

    // ...and recalculated on loading every formula gives the program's value.
    ASSERT_TRUE(WhyNot("book.csv").isEmpty()) << WhyNot("book.csv").toStdString();
    const QString Lines = ReadAll(Made("book.csv"));
    ExpectInOrder(Lines, {QStringLiteral("\"Description\",\"Hours\",\"Rate\",\"Amount\"\n"),
                          QStringLiteral("\"Letter\",0.50,200.00,100.00\n"),
                          QStringLiteral("\"Inserted attendance\",2.00,150.00,300.00\n"),
                          QStringLiteral("\"Call\",0.25,100.00,25.00\n"),
                          QStringLiteral(",,,425.00\n"),
                          QStringLiteral("\"C:\\dir {a} \\par x\nline two \u00E9 \u20AC\",,,\n"),
                          QStringLiteral("\"Merged heading\",,,")});
}

TEST_F(LibreOffice, XlsIsMadeThroughTheConverter)
{
    TkrXLSEngine Xls;
    WriteWorkbook(Xls);
    const QString Xls97 = File(QStringLiteral("book.xls"));
    Xls.Save(Xls97);
    QFile f(Xls97);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(8) == QByteArray::fromHex("D0CF11E0A1B11AE1")); // a compound document
}

QString PdfInfoField(const QString& Pdf, const QString& Field)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), Pdf});
    p.waitForFinished(60000);
    for (const QString& Line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (Line.startsWith(Field + u':'))
            return Line.mid(Field.size() + 1).trimmed();
    return {};
}

TEST_F(LibreOffice, RtfExportedAsPdfCarriesAuthorSubjectAndTitle)
{
    TkrRTFEngine Rtf;
    Rtf.SetFileName(File(QStringLiteral("ignored.rtf")));
    Rtf.SetTitle(QStringLiteral("A title the PDF replaces"));
    Rtf.SetAuthor(QStringLiteral("Someone else"));
    Rtf.StartSection(true);
    Rtf.Para(QStringLiteral("Bill text"), pkNone, paLeft);
    Rtf.EndSection(true);
    ASSERT_TRUE(Rtf.SaveToFile());
    QFile Saved(File(QStringLiteral("ignored.rtf")));
    ASSERT_TRUE(Saved.open(QIODevice::ReadOnly));

    const QString Pdf = File(QStringLiteral("Bill of Costs.pdf"));
    const kr::TPdfDocumentInfo Info = kr::PdfDocumentInfo(
        Pdf, QStringLiteral("<Your Name>"), QStringLiteral("<Your Firm Name>"),
        QStringLiteral("Karvell Pellord"), QStringLiteral("6.1.14"), QStringLiteral("example.org"));
    const auto Result = kr::ExportRTFToPDF(Saved.readAll(), Pdf, Info, Converter);
    ASSERT_TRUE(Result.Ok) << Result.Error.toStdString();
    EXPECT_EQ(PdfInfoField(Pdf, QStringLiteral("Author")), QStringLiteral("<Your Name> - <Your Firm Name>"));
    EXPECT_EQ(PdfInfoField(Pdf, QStringLiteral("Subject")),
              QStringLiteral("Produced by Karvell Pellord 6.1.14 - example.org"));
    EXPECT_EQ(PdfInfoField(Pdf, QStringLiteral("Title")), QStringLiteral("Bill of Costs"));
    EXPECT_TRUE(PdfText(Pdf).contains(QStringLiteral("Bill text")));
}

// A budget workbook's sheet settings: title rows, a manual break, a print
// area, zeros hidden.
bool WriteBudgetWorkbook(const QString& Path)
{
    TkrXLSEngine Xls;
    kr::TWorkbook& Book = Xls.Workbook();
    kr::TWorksheet& s = Book.Active();
    s.SetName(QStringLiteral("Precedent H"));
    s.SetValue(1, 1, QStringLiteral("Budget title"));
    s.SetValue(2, 1, QStringLiteral("Phase"));
    for (int r = 3; r <= 40; ++r) {
        s.SetValue(r, 1, QStringLiteral("Line %1").arg(r));
        s.SetValue(r, 2, r == 10 ? 0.0 : double(r) * 100);
    }
    s.SetValue(3, 12, QStringLiteral("Outside the print area"));
    kr::TXLCellFormat Turned;
    Turned.Rotation = 90;
    s.SetFormat(2, 2, Turned);
    s.SetValue(2, 2, QStringLiteral("Rotated"));
    s.FreezePanes(3, 2);
    s.AddRowBreak(20);
    s.SetHideZeros(true);
    s.SetHideGridLines(true);
    s.SetDefaultColumnWidth(12);
    kr::TXLPageSetup& p = s.PageSetup();
    p.View = xvtPageBreak;
    p.PrintArea = {1, 1, 40, 4};
    p.PrintTitleFirstRow = 1;
    p.PrintTitleLastRow = 2;
    p.Footer = QStringLiteral("&CPage &P of &N");
    p.HeaderFooterAlignWithMargins = false;
    Book.RedefineBuiltInStyles(kr::StandardBuiltInStyles());
    Xls.Save(Path);
    return QFile::exists(Path);
}

// The sheet settings of a budget workbook: LibreOffice opens the file and
// prints it as the settings say: the title rows on every page, a new page at
// the manual break, only the print area, zeros hidden.
TEST_F(LibreOffice, ABudgetSheetsSettingsOpenAndPrintAsSet)
{
    ASSERT_TRUE(WhyNot("budget.pdf").isEmpty()) << WhyNot("budget.pdf").toStdString();
    const QString Text = PdfText(Made("budget.pdf"));
    // Two pages, each headed by the title rows.
    EXPECT_EQ(Text.count(QStringLiteral("Budget title")), 2) << Text.toStdString();
    EXPECT_TRUE(Text.contains(QStringLiteral("Page 2 of 2"))) << Text.toStdString();
    ExpectInOrder(Text, {QStringLiteral("Line 19"), QStringLiteral("Budget title"), QStringLiteral("Line 20")});
    EXPECT_FALSE(Text.contains(QStringLiteral("Outside the print area")));
}

// A statement's workbook: a look-up through a name of the whole workbook
// whose cached result is CachedRate, the statements' built-in styles and a
// sheet in each view.
bool WriteStatement(double CachedRate, const QString& Path)
{
    const QString LookUp = QStringLiteral("=IF(A1=\"\",\"\",VLOOKUP(A1,Legal_Team,4,FALSE))");
    {
        TkrXLSEngine Xls;
        kr::TWorkbook& Book = Xls.Workbook();
        Book.NewFile(3);
        Book.Sheet(1).SetName(QStringLiteral("Profit Costs"));
        Book.Sheet(2).SetName(QStringLiteral("Legal Team"));
        Book.Sheet(3).SetName(QStringLiteral("Document Schedule"));
        const TXLSViewType Views[] = {xvtNormal, xvtPageLayout, xvtPageBreak};
        for (int n = 1; n <= 3; ++n) {
            kr::TWorksheet& s = Book.Sheet(n);
            kr::TXLPageSetup& p = s.PageSetup();
            p.View = Views[n - 1];
            p.ZoomNormal = p.ZoomPageLayout = p.ZoomPageBreak = 100;
            p.Header = QStringLiteral("    ");
            p.Footer = QStringLiteral("Page &P of &N");
            p.HeaderFooterScaleWithDoc = false;
            p.HeaderFooterAlignWithMargins = false;
            s.SetHideZeros(true);
            s.SetHideGridLines(true);
            s.SetDefaultColumnWidth(10);
        }
        kr::TWorksheet& Team = Book.Sheet(2);
        const char* Ids[] = {"A", "B", "JC"};
        const double Rates[] = {250, 180, 300};
        for (int r = 0; r < 3; ++r) {
            Team.SetValue(4 + r, 1, QString::fromLatin1(Ids[r]));
            Team.SetValue(4 + r, 2, QStringLiteral("Member %1").arg(r + 1));
            Team.SetValue(4 + r, 4, Rates[r]);
        }
        Book.DefineName(QStringLiteral("Legal_Team"), QStringLiteral("'Legal Team'!$A$4:$D$6"));
        Book.RedefineBuiltInStyles(kr::StatementBuiltInStyles());
        kr::TWorksheet& Costs = Book.Sheet(1);
        Costs.SetValue(1, 1, QStringLiteral("B"));
        Costs.SetValue(1, 2, kr::TXLValue::Formula(LookUp, CachedRate));
        Costs.SetValue(1, 3, 2.5);
        Costs.SetValue(1, 4, kr::TXLValue::Formula(QStringLiteral("=B1*C1"), CachedRate * 2.5));
        Costs.SetValue(2, 1, QStringLiteral("Z"));
        Costs.SetValue(2, 2, kr::TXLValue::Formula(QStringLiteral("=IFERROR(VLOOKUP(A2,Legal_Team,4,FALSE),0)"), 0.0));
        Xls.Save(Path);
    }
    return QFile::exists(Path);
}

// The statement's workbook: LibreOffice opens and prints it; the cached
// results show without recalculation, and recalculating gives the look-up
// the rate the program cached.
TEST_F(LibreOffice, ALookUpThroughAWorkbookNameRecalculatesToItsCachedValue)
{
    ASSERT_TRUE(WhyNot("statement.pdf").isEmpty()) << WhyNot("statement.pdf").toStdString();
    EXPECT_TRUE(PdfText(Made("statement.pdf")).contains(QStringLiteral("Member 2")));

    ASSERT_TRUE(WhyNot("statement cached.csv").isEmpty()) << WhyNot("statement cached.csv").toStdString();
    EXPECT_TRUE(ReadAll(Made("statement cached.csv")).startsWith(QStringLiteral("\"B\",180,2.5,450")))
        << ReadAll(Made("statement cached.csv")).toStdString();

    // A file whose cached results are wrong, recalculated on loading, gives
    // the program's figures again.
    ASSERT_TRUE(WhyNot("recalculated.csv").isEmpty()) << WhyNot("recalculated.csv").toStdString();
    EXPECT_TRUE(ReadAll(Made("recalculated.csv")).startsWith(QStringLiteral("\"B\",180,2.5,450")))
        << ReadAll(Made("recalculated.csv")).toStdString();
}

} // namespace

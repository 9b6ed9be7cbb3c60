// The preview window's pages made by LibreOffice: a bill written by the RTF
// writer and a filled workbook, each kept as a picture of the window in the
// test output (offscreen and on a virtual X server); the sheets of a
// workbook tab by tab; and the PDF file the window writes, whose
// information matches the headless road's. Run alone with
// `ctest -L libreoffice`.

#include "core/framework/appnames.h"
#include "tests/support/recordingbusymessage.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/windowwaits.h"
#include "writers/pdfexport.h"
#include "writers/preview/pdfpagesview.h"
#include "writers/preview/previewform.h"
#include "writers/preview/tests/previewworkbook.h"
#include "writers/previewservice.h"
#include "writers/rtfengine.h"
#include "writers/xlsx/tests/xlsxfixture.h"
#include "writers/xlsx/xlsxinjector.h"

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtPdf/QPdfDocument>
#include <QtPdf/QPdfSelection>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTabBar>

#include <gtest/gtest.h>

namespace {

// A bill of costs of two pages and more: a heading and a table of items.
QByteArray BillRTF()
{
    TkrRTFEngine RTF;
    RTF.SetTitle(QStringLiteral("Bill of Costs"));
    RTF.Para(QStringLiteral("IN THE COUNTY COURT AT HARBOURTON"), pkNone, paCentre);
    RTF.Para(QStringLiteral("BILL OF COSTS of the Claimant"), pkNone, paCentre);
    RTF.Para(QString(), pkNone, paLeft);
    // Seventy rows carry the table past the first page, which the tests for two pages side by side
    // rely on. Each row gives its three cell definitions first, then the three contents in the
    // same order, and MakeRow ends it.
    for (int Item = 1; Item <= 70; ++Item) {
        RTF.CellDef(1000, -1, -1, -1, -1, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
        RTF.CellDef(7000, -1, -1, -1, -1, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
        RTF.CellDef(8800, -1, -1, -1, -1, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
        RTF.CellContents(QString::number(Item), pkNone, paLeft);
        RTF.CellContents(QStringLiteral("Attendance on client by letter & telephone (item %1)").arg(Item), pkNone, paLeft);
        // Two decimals are forced, so item 3 reads 37.50.
        RTF.CellContents(QString::number(Item * 12.5, 'f', 2), pkNone, paRight);
        RTF.MakeRow(0, 0, false, pkNone, -1);
    }
    return RTF.RTFBytes();
}

QString OutputFolder()
{
    // Without the variable the pictures go under the current directory. mkpath also succeeds when
    // the folder is already there.
    const QString Folder = qEnvironmentVariable("KARVELL_BINARY_DIR", QStringLiteral(".")) +
                           QStringLiteral("/test-output/writers_preview");
    QDir().mkpath(Folder);
    return Folder;
}

int DarkPixels(const QImage& Shot)
{
    // Looks at every third pixel both ways, about one in nine, which is enough to tell text from a
    // blank page and keeps repeated polling cheap. A 900 by 600 picture gives 300 by 200 samples.
    int Dark = 0;
    for (int y = 0; y < Shot.height(); y += 3)
        for (int x = 0; x < Shot.width(); x += 3)
            Dark += qGray(Shot.pixel(x, y)) < 100;
    return Dark;
}

// Keeps a picture of the window once something is drawn on it: the pages
// are rendered apart from the window and show when they are ready.
void KeepPicture(QWidget& Window, const QString& Name)
{
    QImage Shot;
    // Each try overwrites Shot, so after a wait that runs out the last picture is still saved.
    // That is why Drawn is checked at the very end: a failing run leaves its picture to look at.
    const bool Drawn = kr::test::WaitUntil([&] {
        Shot = Window.grab().toImage();
        return !Shot.isNull() && DarkPixels(Shot) > 50;
    });
    ASSERT_FALSE(Shot.isNull());
    // The platform name in the file name keeps an offscreen run and an X server run from
    // overwriting each other's pictures.
    const QString File = OutputFolder() + u'/' + Name + u'-' + QGuiApplication::platformName() + QStringLiteral(".png");
    ASSERT_TRUE(Shot.save(File));
    std::cout << "Screenshot: " << File.toStdString() << std::endl;
    EXPECT_TRUE(Drawn) << "no text on the pages";
}

QString PageText(QPdfDocument* Document)
{
    // A null document gives an empty string, so a caller's text check fails with its message
    // instead of crashing.
    QString All;
    for (int Page = 0; Document && Page < Document->pageCount(); ++Page)
        All += Document->getAllText(Page).text();
    return All;
}

QMap<QString, QString> PdfInfo(const QString& File)
{
    QProcess Info;
    Info.start(QStringLiteral("pdfinfo"), {File});
    // When pdfinfo cannot be started this returns at once and the map stays empty, which the
    // caller takes as the sign to skip.
    Info.waitForFinished(30000);
    QMap<QString, QString> Fields;
    for (const QString& Line : QString::fromUtf8(Info.readAllStandardOutput()).split(u'\n')) {
        // Splits at the first colon only, so a value may hold colons itself. A line such as
        // "Title:   Bill of Costs" becomes the key Title with the value "Bill of Costs"; blank
        // lines have no colon and are passed over.
        const qsizetype Colon = Line.indexOf(u':');
        if (Colon > 0)
            Fields[Line.left(Colon)] = Line.mid(Colon + 1).trimmed();
    }
    return Fields;
}

// Gives each test its own window and temporary folder, and skips the test where LibreOffice is
// missing. The window is held by a QPointer, which turns null if the window is freed early, so the
// delete in TearDown cannot free it twice.
struct PreviewPages : ::testing::Test
{
    TTestKarvell App;
    QTemporaryDir Folder;
    QPointer<TPreviewForm> Form = new TPreviewForm;

    void SetUp() override
    {
        if (!Form->Converter().IsAvailable())
            GTEST_SKIP() << "LibreOffice is not installed";
        Form->Converter().SetTimeout(180000);
        Form->resize(900, 600);
    }
    void TearDown() override
    {
        delete Form.data();
        // No event loop runs between tests, so objects waiting for deleteLater are freed here by
        // hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void Choose(const QString& Item)
    {
        const int Index = Form->ZoomBox()->findText(Item);
        // Setting the index from code does not emit the combo box's activated signal, so the next
        // line calls the handler as a user's choice would.
        Form->ZoomBox()->setCurrentIndex(Index);
        Form->ZoomBoxCloseUp(Index);
    }
};

// Takes one RTF document through loading, showing and page making, then checks the layout of a
// pair of pages. The pages are asked for directly, so the document can be read on the next line
// without waiting for the window to do it.
TEST_F(PreviewPages, ABillShowsAsPagesAndTwoPagesSideBySide)
{
    Form->InitialiseRTF();
    Form->LoadRTF(BillRTF());
    ASSERT_TRUE(Form->HasSomethingToPReview());
    Form->show();
    Form->PreparePages();
    QPdfDocument* Pages = Form->RichText()->Document();
    ASSERT_NE(Pages, nullptr) << Form->RichText()->Message().toStdString();
    EXPECT_GE(Pages->pageCount(), 2);
    EXPECT_TRUE(PageText(Pages).contains(QStringLiteral("BILL OF COSTS of the Claimant")));
    KeepPicture(*Form, QStringLiteral("bill"));

    Choose(QStringLiteral("Two Pages"));
    EXPECT_EQ(Form->RichText()->ShownWidget(), Form->RichText()->TwoPagesView());
    // The pair sits side by side inside the window.
    const QRect Left = Form->RichText()->TwoPagesView()->PageRect(0);
    // Page indexes count from 0, so these are the first two pages. Equal tops with the left page
    // ending before the right one begins prove a single row, and the viewport check below proves
    // that the pair fits without scrolling sideways.
    const QRect Right = Form->RichText()->TwoPagesView()->PageRect(1);
    EXPECT_LT(Left.right(), Right.left());
    EXPECT_EQ(Left.top(), Right.top());
    EXPECT_LE(Right.right(), Form->RichText()->TwoPagesView()->viewport()->width());
    KeepPicture(*Form, QStringLiteral("bill-two-pages"));

    // Page height: one page fills the height of the view.
    Choose(QStringLiteral("Whole Page"));
    Choose(QStringLiteral("100%"));
    EXPECT_GT(Form->RichText()->PageHeightZoom(), 0.1);
}

// Checks each tab by the text of its PDF. Finding a sheet's own words is not enough: the words of
// the other sheets must be missing too, which shows that only one sheet was left visible for the
// conversion.
TEST_F(PreviewPages, EachTabShowsItsOwnSheet)
{
    const QString Book = Folder.filePath(QStringLiteral("book.xlsx"));
    previewtest::WriteWorkbook(Book,
                               {{QStringLiteral("Workings"), true, {{QStringLiteral("Hidden workings")}}},
                                {QStringLiteral("Costs & Fees"), false, {{QStringLiteral("Profit costs"), QStringLiteral("1250.5")}}},
                                {QStringLiteral("Summary"), false, {{QStringLiteral("Grand total"), QStringLiteral("1500")}}}},
                               1);
    // An offset of 1 leaves the first sheet without a tab, so tab 0 shows sheet 2 and tab 1 shows
    // sheet 3.
    Form->SetXLSPageOffset(1);
    Form->LoadXLS(Book);
    Form->show();
    Form->PreparePages();
    const QString First = PageText(Form->XLSPreview()->Document());
    EXPECT_TRUE(First.contains(QStringLiteral("Profit costs"))) << First.toStdString() << Form->XLSPreview()->Message().toStdString();
    EXPECT_FALSE(First.contains(QStringLiteral("Grand total")));
    EXPECT_FALSE(First.contains(QStringLiteral("Hidden workings")));
    // Changing the tab makes the new sheet's pages before it returns, so the document is read
    // straight after, with no second call to PreparePages.
    Form->Tabs()->setCurrentIndex(1);
    const QString Second = PageText(Form->XLSPreview()->Document());
    EXPECT_TRUE(Second.contains(QStringLiteral("Grand total"))) << Second.toStdString();
    EXPECT_FALSE(Second.contains(QStringLiteral("Profit costs")));
}

// Fills a template, previews the result and looks for a figure that can only come from a fresh
// calculation. No page offset is set here, so the first sheet has a tab as well.
TEST_F(PreviewPages, AFilledWorkbookShowsItsFiguresRecalculated)
{
    TScriptedPrompt Prompt;
    TRecordingBusyMessage Busy;
    const QString Template = Folder.filePath(QStringLiteral("Template.xlsx"));
    const QString Filled = Folder.filePath(QStringLiteral("Filled.xlsx"));
    kr::test::XlsxFixture().Save(Template);
    TXLSXInjector x(Template, Filled);
    TXLSXiStyle Plain(&x), Money(&x);
    Money.NumberFormat().SetFormat(QStringLiteral("0.00"));
    Money.SetApplyNumberFormat(true);
    TXLSXiTable* t = x.FindTable(QStringLiteral("table1"));
    for (int Row = 4; Row <= 6; ++Row) {
        t->AddString(QStringLiteral("Attendance %1").arg(Row), 2, Row, Plain);
        t->AddFloat(Row * 10.5, 3, Row, Money);
        t->AddFloat(Row * 2.25, 4, Row, Money);
        // The formula cell in column 5 adds columns C and D of its own row but is stored with the
        // value 0. For row 5 that is 52.5 + 11.25 = 63.75, the figure looked for below; without
        // recalculation the page would show 0.00.
        t->AddFloat(0, 5, Row, Money, QStringLiteral("C%1+D%1").arg(Row));
    }
    ASSERT_TRUE(x.InjectAndSave());

    Form->SetXLSPreviewInfo({1.0, 1.0});
    Form->LoadXLS(Filled);
    ASSERT_EQ(Form->Tabs()->count(), 2);
    EXPECT_EQ(Form->Tabs()->tabText(1), QStringLiteral("Notes && more"));
    Form->show();
    Form->PreparePages();
    const QString Text = PageText(Form->XLSPreview()->Document());
    EXPECT_TRUE(Text.contains(QStringLiteral("Attendance 5"))) << Form->XLSPreview()->Message().toStdString();
    // A sum LibreOffice worked out, not the zero the filler cached.
    EXPECT_TRUE(Text.contains(QStringLiteral("63.75"))) << Text.toStdString();
    Choose(QStringLiteral("Page Width"));
    KeepPicture(*Form, QStringLiteral("workbook"));
    EXPECT_GT(Form->Tabs()->height(), 10) << "the tabs show";
}

// Exports the same RTF bytes once through the window and once through THeadlessPreview, then
// compares what pdfinfo reads from the two files.
TEST_F(PreviewPages, ThePDFOfTheWindowCarriesTheHeadlessRoadsInformation)
{
    const QByteArray Rtf = BillRTF();
    Form->InitialiseRTF();
    Form->LoadRTF(Rtf);
    const QString FromWindow = Folder.filePath(QStringLiteral("Bill of Costs.pdf"));
    // Both files have the same base name and differ only in folder, because the file name is
    // passed to PdfDocumentInfo and a different one could make the fields differ.
    const QString Headless = Folder.filePath(QStringLiteral("headless/Bill of Costs.pdf"));
    QDir().mkpath(Folder.filePath(QStringLiteral("headless")));
    const kr::TPdfDocumentInfo Info = kr::PdfDocumentInfo(FromWindow, QStringLiteral("A. Draftsman"),
                                                          QStringLiteral("Quay & Co"), QStringLiteral("www.example.org"));
    const auto Made = Form->ExportRTF(FromWindow, Info);
    ASSERT_TRUE(Made.Ok) << Made.Error.toStdString();
    THeadlessPreview Road;
    Road.LoadRTF(Rtf);
    ASSERT_TRUE(Road.ExportRTF(Headless, kr::PdfDocumentInfo(Headless, QStringLiteral("A. Draftsman"),
                                                              QStringLiteral("Quay & Co"), QStringLiteral("www.example.org")))
                    .Ok);
    const QMap<QString, QString> A = PdfInfo(FromWindow);
    const QMap<QString, QString> B = PdfInfo(Headless);
    // The skip comes after both exports have been asserted, so a machine without pdfinfo still
    // tests that the files are made.
    if (A.isEmpty())
        GTEST_SKIP() << "pdfinfo is not installed";
    EXPECT_EQ(A.value(QStringLiteral("Author")), QStringLiteral("A. Draftsman - Quay & Co"));
    EXPECT_EQ(A.value(QStringLiteral("Subject")),
              QStringLiteral("Produced by ") + kr::AppNAmeLong() + u' ' + kr::AppVersionStr() + QStringLiteral(" - www.example.org"));
    EXPECT_EQ(A.value(QStringLiteral("Title")), QStringLiteral("Bill of Costs"));
    // A field missing from both files would compare as equal, so the checks above first pin the
    // window's values to exact text.
    for (const char* Field : {"Author", "Subject", "Title"})
        EXPECT_EQ(A.value(QLatin1String(Field)), B.value(QLatin1String(Field))) << Field;
}

} // namespace

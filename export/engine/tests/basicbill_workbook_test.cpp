// The basic bill workbook: its two sheets, headings, widths, formulas with
// the program's figures as their values, number formats, styles and page
// set-up; its file name; saving with retry or abort; and the viewer that
// opens it.

#include "core/bill/basicbill.h"
#include "core/bill/tests/basicbillfixture.h"
#include "core/framework/kroptions.h"
#include "export/engine/exportengine.h"
#include "export/engine/litebilltemplate.h"
#include "export/engine/viewerlaunch.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "writers/tests/zipreader.h"
#include "writers/xlsengine.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Stands in for the user-interface service while an export runs, so that opening a workbook is
// noted instead of starting a viewer. The constructor installs the object and keeps the service
// that was there; the destructor puts that one back. Two of these alive at once must therefore be
// destroyed in reverse order.
class RecordedLaunches final : public TExportUIService
{
public:
    RecordedLaunches() { FPrevious = InstallExportUIService(this); }
    ~RecordedLaunches() override { InstallExportUIService(FPrevious); }
    bool LaunchWP(const QString& FileName) override
    {
        // Returning true tells the export that the file was opened, so it carries on as after a
        // successful launch.
        Files << FileName;
        return true;
    }
    QStringList Files;

private:
    TExportUIService* FPrevious = nullptr;
};

// GoogleTest builds a new fixture object for each test, so rows, writer and options do not carry
// over. Members are constructed in the order declared and destroyed in reverse, which keeps App
// alive around the bill, the engine and the scripted answers.
class BasicBillWorkbook : public ::testing::Test
{
protected:
    // The fixture's rows written into the engine's writer.
    kr::TWorkbook& Write()
    {
        F.Bill.AddWorkToLiteBill(Lists);
        // Numbering comes before the export because the item numbers are written into column 1.
        // They run on from the first sheet to the second.
        Lists.SortAndNumber();
        TLiteBillTemplate().XLSExport(Engine.CreateXLS(), Lists);
        // The workbook belongs to the engine's writer, so the reference is good only while that
        // writer exists; ExportLiteBillTemplate leaves the engine without one.
        return Engine.XLS()->Workbook();
    }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    kr::test::TBasicBillFixture F;
    TLiteBill Lists;
    TExportEngine Engine;
};

TEST_F(BasicBillWorkbook, SheetsHeadingsAndWidths)
{
    kr::TWorkbook& Book = Write();
    ASSERT_EQ(Book.SheetCount(), 2);
    EXPECT_EQ(Book.ActiveSheet(), 1);
    EXPECT_EQ(Engine.XLS()->DefaultFontSize(), 11);
    struct Sheet
    {
        const char* Name;
        QStringList Headings;
        // Widths are in 256ths of a character, while the sheet reports whole characters: 2420 is
        // expected back as 2420 / 256 = 9.453125.
        std::vector<int> Widths;
    };
    const std::vector<Sheet> Sheets = {
        {"Profit Costs", {"Item No", "Date", "Grade", "Description", "Time", "Rate", "Amount"},
         {2420, 2752, 5056, 15550, 2500, 2500, 2500}},
        {"Disbursements", {"Item No", "Date", "Description", "Amount", "VAT", "Total"},
         {2420, 2752, 15550, 2500, 2500, 2500}},
    };
    for (int s = 0; s < 2; ++s) {
        // Sheets, rows and columns count from 1 in the workbook but from 0 in the table above,
        // hence the added ones.
        const kr::TWorksheet& Ws = Book.Sheet(s + 1);
        EXPECT_EQ(Ws.Name(), QString::fromLatin1(Sheets[s].Name));
        for (int c = 0; c < Sheets[s].Headings.size(); ++c) {
            EXPECT_EQ(Ws.Value(1, c + 1).Text(), Sheets[s].Headings[c]);
            const kr::TXLCellFormat H = Ws.Format(1, c + 1);
            EXPECT_TRUE(H.Bold && H.Wrap);
            EXPECT_EQ(H.HAlign, xhaCentre);
            EXPECT_EQ(H.VAlign, xvaBottom);
            EXPECT_DOUBLE_EQ(Ws.ColumnWidth(c + 1), Sheets[s].Widths[c] / 256.0) << Sheets[s].Name << c;
        }
        // The cell after the last heading must be empty, so a column added to the template fails
        // here until the table lists it.
        EXPECT_TRUE(Ws.Value(1, Sheets[s].Headings.size() + 1).IsEmpty());
        EXPECT_EQ(Ws.PageSetup().Header, QStringLiteral("    "));
        EXPECT_EQ(Ws.PageSetup().Zoom, 100);
        EXPECT_TRUE(Ws.PageSetup().FitToPage);
        // With fit-to-page on, a height of 0 leaves the number of pages down the sheet open, so a
        // long bill is not squeezed onto one page.
        EXPECT_EQ(Ws.PageSetup().PagesTall, 0);
        EXPECT_EQ(Ws.PageSetup().PrintScale, s == 0 ? 67 : 79);
        EXPECT_EQ(Ws.PageSetup().HorizontalDpi, 600);
        EXPECT_EQ(Ws.PageSetup().VerticalDpi, 600);
        EXPECT_TRUE(Ws.PageSetup().Landscape);
        EXPECT_EQ(Ws.PageSetup().PaperSize, 9);
    }
}

TEST_F(BasicBillWorkbook, RowsCarryFormulasWithTheProgramsFigures)
{
    kr::TWorkbook& Book = Write();
    const kr::TWorksheet& Costs = Book.Sheet(1);
    // Row 6: ten minutes at part 2's 150.00 an hour.
    EXPECT_EQ(Costs.Value(6, 1).Number(), 5);
    EXPECT_EQ(Costs.Value(6, 4).Text(), QStringLiteral("Short call"));
    // Ten minutes is 10 / 60 of an hour, held to four places as 0.1667. The amount is worked from
    // that rounded figure, 0.1667 * 150 = 25.005 and not 25.00, so the cached result agrees with
    // what a spreadsheet computes from the cells.
    EXPECT_DOUBLE_EQ(Costs.Value(6, 5).Number(), 0.1667);
    EXPECT_DOUBLE_EQ(Costs.Value(6, 6).Number(), 150);
    EXPECT_EQ(Costs.Value(6, 7).Kind(), kr::TXLValueKind::Formula);
    EXPECT_EQ(Costs.Value(6, 7).Text(), QStringLiteral("=E6*F6"));
    EXPECT_DOUBLE_EQ(Costs.Value(6, 7).Result().Number(), 25.005);
    EXPECT_EQ(Costs.Value(2, 7).Text(), QStringLiteral("=E2*F2"));
    EXPECT_EQ(Costs.Value(2, 3).Text(), QStringLiteral("Partner"));
    // Dates are stored as spreadsheet serial numbers, the days since 30 December 1899; 12 March
    // 2019 is 43536.
    EXPECT_DOUBLE_EQ(Costs.Value(2, 2).Number(), QDate(1899, 12, 30).daysTo(QDate(2019, 3, 12)));
    // The lump sum is a plain figure; the undated row has an empty date.
    EXPECT_EQ(Costs.Value(7, 7).Kind(), kr::TXLValueKind::Number);
    EXPECT_DOUBLE_EQ(Costs.Value(7, 7).Number(), 75);
    EXPECT_TRUE(Costs.Value(7, 2).IsEmpty());
    // The empty date cell still carries the date format, like the dated rows.
    EXPECT_EQ(Costs.Format(7, 2).NumberFormat, QStringLiteral("dd/mm/yyyy"));
    EXPECT_TRUE(Costs.Value(8, 1).IsEmpty()) << "no totals row";

    const kr::TWorksheet& Disbs = Book.Sheet(2);
    // The profit costs end with item 6 in row 7, so the first disbursement is item 7 although it
    // stands in row 2.
    EXPECT_EQ(Disbs.Value(2, 1).Number(), 7);
    EXPECT_EQ(Disbs.Value(2, 6).Text(), QStringLiteral("=D2+E2"));
    EXPECT_DOUBLE_EQ(Disbs.Value(2, 6).Result().Number(), 360);
    EXPECT_EQ(Disbs.Value(4, 6).Text(), QStringLiteral("=D4+E4"));
    EXPECT_DOUBLE_EQ(Disbs.Value(4, 5).Number(), 52.5);
    // The total is the amount plus its VAT: 300 + 52.5 = 352.5.
    EXPECT_DOUBLE_EQ(Disbs.Value(4, 6).Result().Number(), 352.5);

    struct Style
    {
        int Sheet, Row, Col;
        const char* Format;
        TXLSHorizontalAlignment H;
        TXLSVerticalAlignment V;
    };
    // Row 2 stands for the body rows. Text, dates and item numbers sit left and top, figures right
    // and bottom; an empty format means that none is set on the cell.
    const std::vector<Style> Styles = {
        {1, 2, 1, "0", xhaLeft, xvaTop},          {1, 2, 2, "dd/mm/yyyy", xhaLeft, xvaTop},
        {1, 2, 4, "", xhaLeft, xvaTop},           {1, 2, 5, "0.00", xhaRight, xvaBottom},
        {1, 2, 6, "#,##0.00", xhaRight, xvaBottom}, {1, 2, 7, "#,##0.00", xhaRight, xvaBottom},
        {2, 2, 4, "#,##0.00", xhaRight, xvaBottom}, {2, 2, 6, "#,##0.00", xhaRight, xvaBottom},
    };
    for (const Style& S : Styles) {
        const kr::TXLCellFormat Fm = Book.Sheet(S.Sheet).Format(S.Row, S.Col);
        EXPECT_EQ(Fm.NumberFormat, QString::fromLatin1(S.Format)) << S.Sheet << ":" << S.Row << "," << S.Col;
        EXPECT_EQ(Fm.HAlign, S.H) << S.Sheet << ":" << S.Col;
        EXPECT_EQ(Fm.VAlign, S.V) << S.Sheet << ":" << S.Col;
        EXPECT_TRUE(Fm.Wrap && !Fm.Bold);
        EXPECT_EQ(Fm.Left.LineType, xltThin);
        EXPECT_EQ(Fm.Bottom.LineType, xltThin);
        EXPECT_EQ(Fm.FillColour, TColor(0xFFFFFF));
    }
}

TEST_F(BasicBillWorkbook, SavedFileKeepsFormulasAndValues)
{
    Write();
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(QStringLiteral("basic.xlsx"));
    Engine.XLS()->Save(Path);
    const QString Costs = QString::fromUtf8(kr::test::ZipFileMember(Path, QStringLiteral("xl/worksheets/sheet1.xml")));
    // The file format stores a formula without its leading equals sign, so "=E6*F6" in memory
    // becomes "E6*F6" here. The value beside it lets a reader show the amount without
    // recalculating.
    EXPECT_TRUE(Costs.contains(QStringLiteral("<f>E6*F6</f><v>25.005</v>"))) << Costs.toStdString();
    const QString Disbs = QString::fromUtf8(kr::test::ZipFileMember(Path, QStringLiteral("xl/worksheets/sheet2.xml")));
    EXPECT_TRUE(Disbs.contains(QStringLiteral("<f>D4+E4</f><v>352.5</v>"))) << Disbs.toStdString();
    EXPECT_TRUE(Costs.contains(QStringLiteral("orientation=\"landscape\""))) << Costs.toStdString();
    EXPECT_TRUE(Costs.contains(QStringLiteral("paperSize=\"9\"")));
}

TEST_F(BasicBillWorkbook, FileNames)
{
    struct Case
    {
        const char* Folder;
        const char* CaseFile;
        const char* Expected;
    };
    // The case file gives only its base name: its folder goes, and just the last extension, so
    // "Archive.v2.krv" keeps "Archive.v2". A closing slash or backslash on the target folder is
    // not doubled, and an empty case file name gives "Unsaved File".
    const std::vector<Case> Cases = {
        {"/home/me/Bills", "/home/me/Cases/Smith v Jones.krv",
         "/home/me/Bills/Smith v Jones (Basic Bill Template).xlsx"},
        {"/home/me/Bills/", "", "/home/me/Bills/Unsaved File (Basic Bill Template).xlsx"},
        {"/home/me/Bills\\", "Archive.v2.krv", "/home/me/Bills/Archive.v2 (Basic Bill Template).xlsx"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(kr::LiteBillFileName(QString::fromLatin1(C.Folder), QString::fromLatin1(C.CaseFile)),
                  QString::fromLatin1(C.Expected));
}

TEST_F(BasicBillWorkbook, MadeSavedAndOpened)
{
    // Must be in place before the export call, which opens the finished workbook itself.
    RecordedLaunches Launches;
    QTemporaryDir Dir;
    F.Bill.SetDefaultFileLocation(Dir.path());
    const QString Made = kr::ExportLiteBillTemplate(F.Bill, Engine);
    EXPECT_EQ(Made, Dir.filePath(QStringLiteral("Unsaved File (Basic Bill Template).xlsx")));
    EXPECT_TRUE(QFile::exists(Made));
    EXPECT_EQ(Launches.Files, QStringList{Made});
    EXPECT_EQ(Engine.XLS(), nullptr) << "the writer is freed";
    EXPECT_TRUE(Prompts.Questions.isEmpty());
}

TEST_F(BasicBillWorkbook, AFailedSaveIsRetriedOrAbandoned)
{
    RecordedLaunches Launches;
    QTemporaryDir Dir;
    // The folder does not exist, so every attempt to save fails, whatever the machine.
    F.Bill.SetDefaultFileLocation(Dir.filePath(QStringLiteral("missing/folder")));
    // Answers are used in order: Retry brings a second attempt, which fails and asks again, and
    // Abort ends it. That makes two questions and an empty file name.
    Prompts.Script({TPromptAnswer::Retry, TPromptAnswer::Abort});
    EXPECT_TRUE(kr::ExportLiteBillTemplate(F.Bill, Engine).isEmpty());
    ASSERT_EQ(Prompts.Questions.size(), 2);
    EXPECT_EQ(Prompts.Questions[0], QStringLiteral("The file you have selected appears to be in use. Please close "
                                                   "the file and retry or abort the export."));
    EXPECT_TRUE(Launches.Files.isEmpty()) << "nothing is opened";
    EXPECT_EQ(Engine.XLS(), nullptr);
}

TEST_F(BasicBillWorkbook, ViewerByTypeAndSettings)
{
    TkrOptions& Options = App.Options();
    Options.SetViewExportXLS(evSpecificApp);
    Options.SetViewExportXLSPath(QStringLiteral("/opt/calc/bin/calc"));
    Options.SetViewExportPDF(evSpecificApp); // chosen but no program named
    struct Case
    {
        const char* File;
        const char* Program;
    };
    // The extension is matched without regard to case, and .xls and .xlsx share one setting. PDF
    // falls back to the desktop's opener because its program path is empty. The first name holds
    // spaces, a semicolon and a tilde to show that it reaches the program unsplit.
    const std::vector<Case> Cases = {
        {"/tmp/a b; rm -rf ~ (Basic Bill Template).xlsx", "/opt/calc/bin/calc"},
        {"/tmp/Bill.XLS", "/opt/calc/bin/calc"},
        {"/tmp/Bill.pdf", "xdg-open"},
        {"/tmp/Bill.rtf", "xdg-open"},
    };
    for (const Case& C : Cases) {
        const kr::TViewerCommand Command = kr::ViewerCommandFor(QString::fromLatin1(C.File), Options);
        EXPECT_EQ(Command.Program, QString::fromLatin1(C.Program)) << C.File;
        EXPECT_EQ(Command.Arguments, QStringList{QString::fromLatin1(C.File)}) << "the name is one argument";
    }
    // This calls the real launcher with no recorder installed, so the path has to be one that does
    // not exist; the launcher then reports failure.
    EXPECT_FALSE(kr::TViewerLaunch().LaunchWP(QStringLiteral("/no/such/file.xlsx")));
}

} // namespace

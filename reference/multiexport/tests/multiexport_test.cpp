// The table multi-exporter without a window: its geometry, the shape of
// its sheets, two sheets written as RTF and as XLSX (checked by reading the
// documents back), and the save dialog's in-use question.

#include "reference/multiexport/multiexport.h"

#include "core/framework/prompt.h"
#include "export/engine/viewerlaunch.h"
#include "writers/exportcell.h"
#include "writers/tests/rtfreader.h"
#include "writers/tests/zipreader.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <deque>
#include <map>
#include <string>
#include <functional>

namespace {

using kr::test::ZipMember;

// A title row merged over both columns, bold at 16 points, and a row of
// two plain cells holding RTF's own characters.
void FillTitledSheet(TMultiExport& Exp, TmeSheet* Sheet, const QString& Title)
{
    // Cell takes the column first and the row second. The columns must come before the cells,
    // since a column the sheet does not have yields null, while a row that does not exist yet is
    // made on demand.
    Sheet->AddColumn(20);
    Sheet->AddColumn(80);
    TmeCell* Head = Sheet->Cell(0, 0);
    Head->SetCellText(Title);
    Head->SetHMerge(mtFirst);
    Head->SetBold(true);
    Head->SetFontSize(16);
    // The covered cell has to exist and carry mtMerge. The RTF row then still has two cells, both
    // ending at the same edge, and the XLSX gets the one merge A1:B1.
    Sheet->Cell(1, 0)->SetHMerge(mtMerge);
    // Braces and the backslash are control characters in RTF, so these two texts come back
    // unchanged only if the writer escapes them. In XLSX they are plain text.
    Sheet->Cell(0, 1)->SetCellText(QStringLiteral("{key}"));
    Sheet->Cell(1, 1)->SetCellText(QStringLiteral("back\\slash"));
    (void)Exp;
}

// RTF widths are a plain share of the full width cut to a whole number. XLSX widths are not
// proportional: five times 4646 is 23230, not 22464, so each column carries a constant part
// besides its percentage.
TEST(MultiExportGeometry, EdgesAndWidthsFollowTheirRoundings)
{
    struct Case
    {
        int Width;
        int RTFWidth;
        int XLSXWidth;
    };
    // Besides the single values, 20 and 80 are chosen because they add up to 100, which lets the
    // sum below show the unit lost by cutting each column separately.
    for (const Case& C : {Case{20, 1804, 4646}, Case{80, 7216, 18009}, Case{100, 9021, 22464}}) {
        SCOPED_TRACE(C.Width);
        EXPECT_EQ(TMultiExport::RTFColumnWidth(C.Width), C.RTFWidth);
        EXPECT_EQ(TMultiExport::XLSXColumnWidth(C.Width), C.XLSXWidth);
    }
    // Each term truncated by itself: 20 % and 80 % end at 9020, not 9021.
    EXPECT_EQ(TMultiExport::RTFColumnWidth(20) + TMultiExport::RTFColumnWidth(80), 9020);
}

// Pins the rules of Cell, CellAt and AddCell on a bare sheet with no exporter: which calls make
// rows, which only look, and which indexes are refused with null.
TEST(MultiExportSheet, CellsRowsAndColumnsAreMadeAsAsked)
{
    TmeSheet Sheet(QStringLiteral("S"));
    Sheet.AddColumn(50);
    Sheet.AddColumn(50);
    Sheet.NewRow();
    Sheet.NewRow();
    // Row 5 of two rows makes rows 2 to 5; column 2 of two gives none.
    ASSERT_NE(Sheet.Cell(1, 5), nullptr);
    EXPECT_EQ(Sheet.RowCount(), 6);
    // Columns 0 and 1 exist, so column 2 is refused. Rows grow on demand but columns do not, and
    // the count of 6 shows that the refused call added no row either.
    EXPECT_EQ(Sheet.Cell(2, 0), nullptr);
    EXPECT_EQ(Sheet.RowCount(), 6);
    EXPECT_EQ(Sheet.Cell(1, 5), Sheet.Cell(1, 5)) << "a made cell is found again";

    // Here the rows are made before the second column, the opposite order to the sheet above. A
    // column added late must give the three existing rows a slot too, or Cell would index past the
    // end of a row.
    TmeSheet Three(QStringLiteral("T"));
    Three.AddColumn(100);
    for (int i = 0; i < 3; ++i)
        Three.NewRow();
    Three.AddColumn(30);
    for (int r = 0; r < 3; ++r) {
        // CellAt only looks and returns null for a slot without a cell, whereas Cell fills the
        // slot. The look has to come first, because after Cell the slot is no longer empty.
        EXPECT_EQ(Three.CellAt(1, r), nullptr);
        EXPECT_NE(Three.Cell(1, r), nullptr) << "row " << r << " has a slot in the new column";
    }

    // AddCell: row -1 appends; past the last or another negative row does
    // nothing; a replaced cell stays alive with the sheet.
    auto Given = std::make_unique<TmeCell>();
    // The sheet takes ownership of the cell and hands back a plain pointer for further set-up. Row
    // -1 turns three rows into four, so the new cell lies in row 3.
    TmeCell* Placed = Three.AddCell(std::move(Given), 0, -1);
    ASSERT_NE(Placed, nullptr);
    EXPECT_EQ(Three.RowCount(), 4);
    // With four rows and two columns, row 9, row -2 and column 5 are each out of range. Only -1
    // has a meaning among the negative rows.
    EXPECT_EQ(Three.AddCell(std::make_unique<TmeCell>(), 0, 9), nullptr);
    EXPECT_EQ(Three.AddCell(std::make_unique<TmeCell>(), 0, -2), nullptr);
    EXPECT_EQ(Three.AddCell(std::make_unique<TmeCell>(), 5, 0), nullptr);
    // Placed is read again after another cell has taken its slot at column 0, row 3. That read is
    // valid only as long as the sheet keeps replaced cells until it is destroyed itself.
    Placed->SetCellText(QStringLiteral("old"));
    Three.AddCell(std::make_unique<TmeCell>(), 0, 3);
    EXPECT_EQ(Placed->CellText(), QStringLiteral("old"));
    EXPECT_NE(Three.CellAt(0, 3), Placed);
}

TEST(MultiExportSheets, AddSheetPlacesAndTheCurrentSheetStaysValid)
{
    TMultiExport Exp(QStringLiteral("/tmp/x.rtf"), QStringLiteral("T"));
    // Traced: A is appended by -1, B by 7 because that lies past the end, C goes in front, giving
    // C, A, B, and D at 3 equals the count and so lands last.
    Exp.AddSheet(QStringLiteral("A"), -1);
    Exp.AddSheet(QStringLiteral("B"), 7);
    Exp.AddSheet(QStringLiteral("C"), 0);
    Exp.AddSheet(QStringLiteral("D"), 3);
    QStringList Names;
    for (int i = 0; i < Exp.SheetCount(); ++i)
        Names << Exp.Sheet(i)->Name();
    EXPECT_EQ(Names, (QStringList{"C", "A", "B", "D"}));

    // Index 2 is B. With four sheets the valid indexes are 0 to 3, so -1, 4 (one past the last)
    // and 100 must each leave the current sheet as it was.
    Exp.SetCurrentSheetID(2);
    for (int Bad : {-1, 4, 100}) {
        Exp.SetCurrentSheetID(Bad);
        EXPECT_EQ(Exp.CurrentSheetID(), 2);
    }
    // The exporter's own AddColumn and NewRow work on the current sheet, here sheet 2. NewRow
    // returns the index of the row it made, so the first one gives 0.
    Exp.AddColumn(100);
    EXPECT_EQ(Exp.Sheet(2)->ColumnCount(), 1);
    EXPECT_EQ(Exp.NewRow(), 0);

    // Without a sheet there is no current one to work on. The calls then report failure by -1 or
    // null instead of touching a sheet.
    TMultiExport None(QStringLiteral("/tmp/y.rtf"), QStringLiteral("T"));
    EXPECT_EQ(None.NewRow(), -1);
    EXPECT_EQ(None.Cell(0, 0), nullptr);
    EXPECT_EQ(None.AddCell(std::make_unique<TmeCell>(), 0, -1), nullptr);
}

TEST(MultiExportRTF, TwoSheetsGiveTwoTablesTheSecondOnANewPage)
{
    TMultiExport Exp(QStringLiteral("/tmp/two.rtf"), QStringLiteral("Lists"));
    FillTitledSheet(Exp, Exp.AddSheet(QStringLiteral("First"), -1), QStringLiteral("Abbreviations"));
    TmeSheet* Second = Exp.AddSheet(QStringLiteral("Second"), -1);
    Second->AddColumn(100);
    Second->Cell(0, 0)->SetCellText(QStringLiteral("second sheet"));
    // The height is set so that the check on Rows[3] means something: the same 600 that becomes 30
    // points in a worksheet must leave no trace in the RTF row.
    Second->Cell(0, 1)->SetHeight(600);

    // fromLatin1 turns each byte into exactly one character, so the reader sees the document just
    // as it was written.
    const kr::test::TRTFDocument Doc = kr::test::RTFStructure(QString::fromLatin1(Exp.RTFDocument()));
    // RTF measures paper and margins in twips, 1440 to the inch, so 11907 is about 210 mm and
    // 16834 about 297 mm.
    EXPECT_EQ(Doc.PaperWidth, 11907);
    EXPECT_EQ(Doc.PaperHeight, 16834);
    EXPECT_EQ(Doc.LeftMargin, 500);
    EXPECT_EQ(Doc.TopMargin, 400);
    const QList<kr::test::TRTFRow> Rows = Doc.Rows();
    // Two rows from each sheet. This is an ASSERT because the lines below index rows 0 to 3
    // directly.
    ASSERT_EQ(Rows.size(), 4);
    // The title reaches 9020, and its continuing cell has the same edge.
    EXPECT_EQ(Rows[0].Edges(), (QList<int>{9020, 9020}));
    // Edges are running sums of the truncated widths: 1804, then 1804 + 7216 = 9020.
    EXPECT_EQ(Rows[1].Edges(), (QList<int>{1804, 9020}));
    EXPECT_EQ(Rows[1].Texts(), (QStringList{"{key}", "back\\slash"}));
    const kr::test::TRTFRun* Title = Rows[0].RunWith(QStringLiteral("Abbreviations"));
    ASSERT_NE(Title, nullptr);
    EXPECT_TRUE(Title->Bold);
    // RTF counts font sizes in half points, so 16 points are stored as 32.
    EXPECT_EQ(Title->FontSize, 32);
    EXPECT_EQ(Rows[2].Texts(), QStringList{"second sheet"});
    // No fixed height in RTF.
    EXPECT_EQ(Rows[3].Height, 0);

    // A page break lies between the first sheet's rows and the second's.
    int Seen = 0;
    // Seen holds the rows passed so far. A later page break overwrites the result, so it stays
    // true only if the last break comes after exactly two rows.
    bool BreakBeforeSecond = false;
    for (const kr::test::TRTFSection& S : Doc.Sections)
        for (const kr::test::TRTFBlock& B : S.Body) {
            // Tested before the row is counted, because the break may sit on the third row itself.
            // At that moment Seen is still 2.
            if (B.BeginsPage())
                BreakBeforeSecond = Seen == 2;
            if (B.IsRow)
                ++Seen;
        }
    EXPECT_TRUE(BreakBeforeSecond);
}

// The margins of a worksheet's pageMargins element, read by a parser of
// its own (libxml2) rather than by matching the text.
std::map<std::string, double> PageMargins(const QByteArray& SheetXml)
{
    // A document that does not parse gives an empty map, which the caller then reports as a
    // missing margin.
    std::map<std::string, double> Margins;
    // The flags keep libxml2 off the network and stop it from printing its own messages. The test
    // reports a failure through the empty map instead.
    xmlDocPtr Doc = xmlReadMemory(SheetXml.constData(), int(SheetXml.size()), "sheet.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!Doc)
        return Margins;
    // pageMargins is a direct child of the worksheet's root element, so one level of siblings is
    // enough. Text and other kinds of node between the elements are skipped.
    for (xmlNodePtr N = xmlDocGetRootElement(Doc)->children; N; N = N->next) {
        if (N->type != XML_ELEMENT_NODE || xmlStrcmp(N->name, BAD_CAST "pageMargins") != 0)
            continue;
        for (xmlAttrPtr A = N->properties; A; A = A->next) {
            xmlChar* Value = xmlNodeListGetString(Doc, A->children, 1);
            Margins[reinterpret_cast<const char*>(A->name)] = QByteArray(reinterpret_cast<const char*>(Value)).toDouble();
            xmlFree(Value);
        }
    }
    xmlFreeDoc(Doc);
    return Margins;
}

// The print set-up's margins: left and right 1.9 cm, top and bottom 1.5 cm,
// header and footer 1.3 cm (0.5118 in), as the sheet XML holds them.
void ExpectPrintMargins(const QByteArray& SheetXml)
{
    const std::map<std::string, double> M = PageMargins(SheetXml);
    // The file holds inches, so the centimetres are divided by 2.54: 1.9 cm is 0.7480 and 1.5 cm
    // is 0.5906.
    const std::pair<const char*, double> Expected[] = {
        {"left", 1.9 / 2.54}, {"right", 1.9 / 2.54}, {"top", 1.5 / 2.54},
        {"bottom", 1.5 / 2.54}, {"header", 0.5118}, {"footer", 0.5118},
    };
    for (const auto& [Name, Inches] : Expected) {
        // at() throws on a missing key, so the name is checked first. A failed ASSERT leaves only
        // this helper, and the calling test goes on.
        ASSERT_TRUE(M.count(Name)) << Name;
        // Half a unit of the fourth decimal, so a margin written with four decimals still passes.
        EXPECT_NEAR(M.at(Name), Inches, 5e-5) << Name;
    }
}

// The attribute Name of the first element Tag in Xml, or empty.
QString Attribute(const QByteArray& Xml, const QString& Tag, const QString& Name)
{
    // The word boundaries keep "col" from matching a "cols" element and "ht" from matching the
    // tail of a longer attribute name. An element without the attribute is passed over, so the
    // value comes from the first one that has it.
    const QRegularExpression Re(u'<' + Tag + QStringLiteral("\\b[^>]*\\b") + Name + QStringLiteral("=\"([^\"]*)\""));
    const QRegularExpressionMatch M = Re.match(QString::fromUtf8(Xml));
    return M.hasMatch() ? M.captured(1) : QString();
}

TEST(MultiExportXLSX, SheetsAreNamedTheFirstActiveOnlyTheLastSetUpForPrint)
{
    TMultiExport Exp(QStringLiteral("/tmp/two.xlsx"), QStringLiteral("Lists"));
    FillTitledSheet(Exp, Exp.AddSheet(QStringLiteral("General"), -1), QStringLiteral("Abbreviations"));
    TmeSheet* Second = Exp.AddSheet(QStringLiteral("Legal Aid"), -1);
    Second->AddColumn(100);
    Second->Cell(0, 0)->SetCellText(QStringLiteral("x"));
    TmeSheet* Third = Exp.AddSheet(QStringLiteral("Heights"), -1);
    Third->AddColumn(50);
    Third->AddColumn(50);
    // One row with two heights, -1 and 600. The row must take the 600, which in twentieths of a
    // point is 30 points, and must not be upset by the -1.
    Third->Cell(0, 0)->SetHeight(-1);
    Third->Cell(1, 0)->SetHeight(600);
    Third->Cell(0, 1)->SetCellText(QStringLiteral("no height"));

    const QByteArray Zip = Exp.XLSXDocument();
    const QByteArray Book = ZipMember(Zip, QStringLiteral("xl/workbook.xml"));
    EXPECT_TRUE(Book.contains("name=\"General\""));
    EXPECT_TRUE(Book.contains("name=\"Legal Aid\""));
    EXPECT_TRUE(Book.contains("name=\"Heights\""));
    // activeTab may be left out of a workbook, and the first sheet is then the active one, so both
    // a missing attribute and 0 are right.
    const QString ActiveTab = Attribute(Book, QStringLiteral("workbookView"), QStringLiteral("activeTab"));
    EXPECT_TRUE(ActiveTab.isEmpty() || ActiveTab == QStringLiteral("0")) << ActiveTab.toStdString();

    const QByteArray S1 = ZipMember(Zip, QStringLiteral("xl/worksheets/sheet1.xml"));
    const QByteArray S2 = ZipMember(Zip, QStringLiteral("xl/worksheets/sheet2.xml"));
    const QByteArray S3 = ZipMember(Zip, QStringLiteral("xl/worksheets/sheet3.xml"));
    // Sheets that are not the last get a header of four spaces, no footer and no scaling. The
    // print set-up is expected on the third sheet alone.
    for (const QByteArray* Other : {&S1, &S2}) {
        EXPECT_TRUE(Other->contains("<oddHeader>    </oddHeader>"));
        EXPECT_FALSE(Other->contains("<oddFooter>"));
        EXPECT_FALSE(Other->contains("scale=\"76\""));
    }
    EXPECT_TRUE(S1.contains("tabSelected=\"1\""));
    EXPECT_FALSE(S3.contains("<oddHeader>"));
    // &P and &N are the spreadsheet codes for page number and page count. In XML their ampersand
    // is written as &amp;, which is the form the bytes hold.
    EXPECT_TRUE(S3.contains("<oddFooter>Page &amp;P of &amp;N</oddFooter>"));
    // Paper size 9 is A4 in the spreadsheet format.
    EXPECT_EQ(Attribute(S3, QStringLiteral("pageSetup"), QStringLiteral("paperSize")), QStringLiteral("9"));
    EXPECT_EQ(Attribute(S3, QStringLiteral("pageSetup"), QStringLiteral("scale")), QStringLiteral("76"));
    EXPECT_EQ(Attribute(S3, QStringLiteral("pageSetup"), QStringLiteral("horizontalDpi")), QStringLiteral("600"));
    ExpectPrintMargins(S3);

    // The title merge over columns 1 and 2; RTF's characters verbatim.
    EXPECT_TRUE(S1.contains("<mergeCell ref=\"A1:B1\"/>"));
    // Cell texts are looked for in the shared string table, not in sheet1.xml, because the sheets
    // refer to them by index.
    const QByteArray Strings = ZipMember(Zip, QStringLiteral("xl/sharedStrings.xml"));
    EXPECT_TRUE(Strings.contains("<t>{key}</t>"));
    EXPECT_TRUE(Strings.contains("<t>back\\slash</t>"));
    const QByteArray Styles = ZipMember(Zip, QStringLiteral("xl/styles.xml"));
    // Here the size is in whole points, 16, where the RTF has 32. The pattern also wants the bold
    // mark directly before the size, so both must belong to the same font.
    EXPECT_TRUE(QString::fromUtf8(Styles).contains(QRegularExpression(QStringLiteral("<font><b/><sz val=\"16\"/>"))))
        << Styles.toStdString();
    // 20 % is 4646/256 characters; the file adds the library's padding of
    // five pixels of the default font.
    EXPECT_NEAR(Attribute(S1, QStringLiteral("col"), QStringLiteral("width")).toDouble(), 4646 / 256.0 + 0.71, 0.02);

    // Heights -1 and 600: 30 points; a row without heights keeps the default.
    EXPECT_TRUE(S3.contains("<row r=\"1\"") && Attribute(S3, QStringLiteral("row"), QStringLiteral("ht")) == "30");
    // The pattern also hits the end of "customHeight=", so row 2 may carry neither attribute. This
    // ties the 30 found above to row 1.
    EXPECT_FALSE(QString::fromUtf8(S3).contains(QRegularExpression(QStringLiteral("<row r=\"2\"[^>]*ht="))));
}

// A lone sheet is both first and last. It must be treated as the last one, with footer, scale and
// margins, and must not get the header of spaces.
TEST(MultiExportXLSX, OneSheetHasTheFullSetUpAndNoHeader)
{
    TMultiExport Exp(QStringLiteral("/tmp/one.xlsx"), QStringLiteral("Lists"));
    TmeSheet* Only = Exp.AddSheet(QStringLiteral("Only"), -1);
    Only->AddColumn(100);
    Only->Cell(0, 0)->SetCellText(QStringLiteral("x"));
    const QByteArray S1 = ZipMember(Exp.XLSXDocument(), QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_FALSE(S1.contains("<oddHeader>"));
    EXPECT_TRUE(S1.contains("<oddFooter>Page &amp;P of &amp;N</oddFooter>"));
    EXPECT_EQ(Attribute(S1, QStringLiteral("pageSetup"), QStringLiteral("scale")), QStringLiteral("76"));
    ExpectPrintMargins(S1);
}

// The save dialog and the viewer, scripted: each dialog answers the next
// name of Names (an empty name cancels); opened files are noted.
class ScriptedExportUI final : public TExportUIService
{
public:
    // The previous service is kept and put back by the destructor, so the script is in force for
    // the lifetime of this object. Nested installs have to end in reverse order.
    ScriptedExportUI() { FPrevious = InstallExportUIService(this); }
    ~ScriptedExportUI() override { InstallExportUIService(FPrevious); }
    std::deque<QString> Names;
    QStringList Filters;
    QStringList Opened;
    bool SaveExportFileDialog(QString& FileName, const QString&, const QString& Filter) override
    {
        // Noted before the answer is chosen, so a cancelled dialog is recorded as well.
        Filters << Filter;
        // Two cases cancel: an empty name, which is used up, and a script that has run out. An
        // unexpected extra dialog therefore ends in a cancel rather than a crash. FileName is left
        // alone in both.
        if (Names.empty() || Names.front().isEmpty()) {
            if (!Names.empty())
                Names.pop_front();
            return false;
        }
        FileName = Names.front();
        Names.pop_front();
        return true;
    }
    bool LaunchWP(const QString& FileName) override
    {
        // Nothing is started. The order of the names in Opened is the order of the launches.
        Opened << FileName;
        return true;
    }

private:
    TExportUIService* FPrevious = nullptr;
};

// Answers each question from a script, running the step given with it.
class ActingPrompt final : public TPromptService
{
public:
    ActingPrompt() { FPrevious = InstallPromptService(this); }
    ~ActingPrompt() override { InstallPromptService(FPrevious); }
    std::deque<std::pair<TPromptAnswer, std::function<void()>>> Script;
    QStringList Questions;
    void ShowMessage(const QString&, TPromptKind) override {}
    TPromptAnswer Ask(const QString& Text, TPromptKind, const QList<TPromptAnswer>&, TPromptAnswer Default) override
    {
        Questions << Text;
        // A question beyond the script gets its own default answer, and the tests notice it
        // through the size of Questions.
        if (Script.empty())
            return Default;
        // The pair is copied on purpose: pop_front destroys the element, and a reference to it
        // would dangle when the step runs.
        auto [Answer, Step] = Script.front();
        Script.pop_front();
        // The step runs before the answer is returned, so whatever it changes on disk is already
        // in place when the caller acts on that answer. A step given as nullptr is empty and is
        // skipped.
        if (Step)
            Step();
        return Answer;
    }

private:
    TPromptService* FPrevious = nullptr;
};

// Every test starts with an existing target that counts as in use, because a lock file named after
// it lies in the same folder. Tests that need a free file remove the lock first.
class InUse : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Target = Dir.filePath(QStringLiteral("Abbreviations.rtf"));
        Lock = Dir.filePath(QStringLiteral(".~lock.Abbreviations.rtf#"));
        // The temporary QFile closes at the end of the statement. An empty file stays behind and
        // no handle is held, so the lock file alone makes the target busy.
        QFile(Target).open(QIODevice::WriteOnly);
        QFile(Lock).open(QIODevice::WriteOnly);
    }
    // Members are destroyed in reverse order, so the two services are restored before the folder
    // and its files go.
    QTemporaryDir Dir;
    QString Target;
    QString Lock;
    ScriptedExportUI UI;
    ActingPrompt Prompts;
};

TEST_F(InUse, AFreeFileIsTakenWithoutAQuestion)
{
    QFile::remove(Lock);
    UI.Names = {Target};
    // The proposal must be replaced by the name the dialog gives, as the comparison with Target
    // shows.
    QString Name = QStringLiteral("proposed.rtf");
    ASSERT_TRUE(TMultiExport::ValidateFileName(Name, QStringLiteral("Export"), TMultiExport::etRTF));
    EXPECT_EQ(Name, Target);
    EXPECT_TRUE(Prompts.Questions.isEmpty());
    EXPECT_EQ(UI.Filters, QStringList{"Rich Text Format (*.rtf)|*.rtf|All Files (*.*)|*.*"});
}

TEST_F(InUse, AbortGivesFalse)
{
    UI.Names = {Target};
    // A single Abort ends the matter: one question, and no second dialog.
    Prompts.Script = {{TPromptAnswer::Abort, nullptr}};
    QString Name;
    EXPECT_FALSE(TMultiExport::ValidateFileName(Name, QString(), TMultiExport::etXLSX));
    ASSERT_EQ(Prompts.Questions.size(), 1);
    // The wording follows the format. With etXLSX the question speaks of a spreadsheet
    // application.
    EXPECT_TRUE(Prompts.Questions[0].startsWith(
        QStringLiteral("The file you have selected appears to be in use, possibly by your spreadsheet application. \n"
                       "Do you want to save to a different file name?")));
}

TEST_F(InUse, RetryAfterTheOtherProgramClosesGoesOnWithThatFile)
{
    // There is just one name in the script, so Retry must test the same file again without a new
    // dialog; a second dialog would cancel.
    UI.Names = {Target};
    // The first Retry finds the lock still there and leads to a second question. Its step removes
    // the lock, and the next test succeeds, which makes two questions.
    Prompts.Script = {{TPromptAnswer::Retry, nullptr}, {TPromptAnswer::Retry, [this] { QFile::remove(Lock); }}};
    QString Name;
    ASSERT_TRUE(TMultiExport::ValidateFileName(Name, QString(), TMultiExport::etPDF));
    EXPECT_EQ(Name, Target);
    EXPECT_EQ(Prompts.Questions.size(), 2);
}

TEST_F(InUse, YesTakesANewNameWithoutATestAndACancelTestsTheOldAgain)
{
    const QString Other = Dir.filePath(QStringLiteral("Other.rtf"));
    // The first Yes is cancelled: the old file is asked about again.
    UI.Names = {Target, QString(), Other};
    Prompts.Script = {{TPromptAnswer::Yes, nullptr}, {TPromptAnswer::Yes, nullptr}};
    QString Name;
    ASSERT_TRUE(TMultiExport::ValidateFileName(Name, QString(), TMultiExport::etRTF));
    EXPECT_EQ(Name, Other);
    EXPECT_EQ(Prompts.Questions.size(), 2);
}

TEST_F(InUse, AFileThatCannotBeOpenedForWritingIsInUse)
{
    // Without the lock file, the missing write permission is the only thing left that can make the
    // file count as in use.
    QFile::remove(Lock);
    QFile(Target).setPermissions(QFileDevice::ReadOwner);
    // An account with full rights can open the file in spite of its permissions, and the check
    // below would then prove nothing, so the test is skipped.
    if (QFile(Target).open(QIODevice::ReadWrite))
        GTEST_SKIP() << "running with rights that open any file";
    EXPECT_TRUE(TMultiExport::FileInUse(Target));
    // A file that does not exist is not in use, so a new name can be taken.
    EXPECT_FALSE(TMultiExport::FileInUse(Dir.filePath(QStringLiteral("none.rtf"))));
}

TEST(MultiExportFiles, EachFormatSetsItsExtensionWritesAndOpens)
{
    QTemporaryDir Dir;
    ScriptedExportUI UI;
    // The name starts as .txt on purpose: each export call must put its own extension in its
    // place.
    TMultiExport Exp(Dir.filePath(QStringLiteral("Lists.txt")), QStringLiteral("Lists"));
    TmeSheet* S = Exp.AddSheet(QStringLiteral("A"), -1);
    S->AddColumn(100);
    S->Cell(0, 0)->SetCellText(QStringLiteral("x"));
    ASSERT_TRUE(Exp.ExportRTF());
    ASSERT_TRUE(Exp.ExportXLSX());
    // ExportDOCX is expected to change the extension only. It writes no file and opens none, so
    // Opened holds two names and the folder two files.
    Exp.ExportDOCX();
    EXPECT_EQ(UI.Opened, (QStringList{Dir.filePath("Lists.rtf"), Dir.filePath("Lists.xlsx")}));
    EXPECT_TRUE(QFile::exists(Dir.filePath(QStringLiteral("Lists.rtf"))));
    EXPECT_TRUE(QFile::exists(Dir.filePath(QStringLiteral("Lists.xlsx"))));
    EXPECT_EQ(Exp.FileName(), Dir.filePath(QStringLiteral("Lists.docx")));
    EXPECT_FALSE(QFile::exists(Exp.FileName()));
    // Nothing is left beside the targets.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files).size(), 2);
}

} // namespace

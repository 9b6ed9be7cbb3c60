/*
 * Fills small template workbooks, saves them and reads the result back to see what the injector
 * wrote and what it left alone. A typical test writes a template to a temporary folder, opens it
 * with TXLSXInjector, adds cells through the worksheet and table objects, calls InjectAndSave, and
 * loads the output as a package. The output is then judged by single XML nodes, by bytes compared
 * with a freshly built fixture, or by CheckXlsxPackage. Prompts and progress texts are recorded by
 * objects that must exist before the injector is constructed. Two plain tests at the end cover the
 * package container and the preview path.
 */
#include "writers/xlsx/xlsxinjector.h"

#include "tests/support/recordingbusymessage.h"
#include "tests/support/faultyfiles.h"
#include "tests/support/scriptedprompt.h"
#include "writers/workbook.h"
#include "writers/xlsx/tests/xlsxcheck.h"
#include "writers/xlsx/tests/xlsxfixture.h"
#include "writers/xlsx/xlsxworkbookreader.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using kr::test::TXlsxFixtureOptions;

// gtest makes a new object for each test, so the folder and the recorders start empty every time.
// The recorders are members and thus exist before the injector in the test body, whose constructor
// already sends messages.
class XLSXInjector : public ::testing::Test
{
protected:
    // Two templates in one test need different names, since a second call with the same name
    // writes over the first file.
    QString MakeTemplate(const TXlsxFixtureOptions& o = {}, const QString& Name = QStringLiteral("Template.xlsx"))
    {
        const QString Path = Dir.filePath(Name);
        kr::test::XlsxFixture(o).Save(Path);
        return Path;
    }
    QString Out(const QString& Name = QStringLiteral("Out.xlsx")) const { return Dir.filePath(Name); }
    // The placeholder text turns an absent part into a readable mismatch instead of a null access.
    static QByteArray Part(const TXLSXiPackage& p, const QString& Name)
    {
        const TXLSXiPackage::TEntry* e = p.Find(Name);
        return e ? e->Data : QByteArray("(missing)");
    }
    // The node returned belongs to Doc, so Doc must outlive it and must not be loaded again while
    // the node is in use. The local bytes may go, because load_buffer keeps its own copy. An
    // absent part gives a null node, on which further lookups yield empty values.
    static pugi::xml_node Root(pugi::xml_document& Doc, const TXLSXiPackage& p, const QString& Name)
    {
        const QByteArray Data = Part(p, Name);
        Doc.load_buffer(Data.constData(), size_t(Data.size()));
        return Doc.document_element();
    }
    // Returning std::string makes EXPECT_EQ compare text and not pointers. An absent attribute and
    // an empty one look the same here.
    static std::string Attr(const pugi::xml_node& n, const char* Name) { return n.attribute(Name).value(); }

    // Removes the folder and everything written to it when the test ends.
    QTemporaryDir Dir;
    TScriptedPrompt Prompt;
    TRecordingBusyMessage Busy;
};

// A representative fill: the table to row 12, a no-totals column, row
// heights, validations and merges on the sheet without an extension list.
void FillFixture(TXLSXInjector& x)
{
    TXLSXiStyle Plain(&x), Money(&x);
    // This code is the built-in format 4, so Money adds no entry to numFmts.
    Money.NumberFormat().SetFormat(QStringLiteral("#,##0.00"));
    Money.SetApplyNumberFormat(true);
    // Lookup goes by part name without regard to case: the table calls itself "Items" and the
    // sheet "Bill", yet "TABLE1" and "Sheet1" find them.
    TXLSXiTable* t = x.FindTable(QStringLiteral("TABLE1"));
    // A failing ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(t);
    // Nine rows, 4 to 12, where the template's table ended at 10, so the table has to grow by two.
    // The Add calls take the column before the row.
    for (int Row = 4; Row <= 12; ++Row) {
        t->AddString(QStringLiteral("Item {\\b %1}").arg(Row), 2, Row, Plain);
        t->AddFloat(Row * 10.5, 3, Row, Money);
        t->AddFloat(Row * 2.1, 4, Row, Money);
        // The value passed agrees with the formula: for row 7, C7 + D7 is 73.5 + 14.7 = 88.2,
        // which is 7 * 12.6.
        t->AddFloat(Row * 12.6, 5, Row, Money, QStringLiteral("C%1+D%1").arg(Row));
        // Column 6 is F, so row 4 replaces the template's own formula in F4.
        t->AddInteger(Row, 6, Row, Plain);
    }
    TXLSXiWorksheet* s1 = x.FindWorksheet(QStringLiteral("Sheet1"));
    // Column H is to stop one row short of the others when the conditional formatting is
    // stretched.
    s1->SetConditionalFormattingNoTotalsCol(QStringLiteral("H"));
    // Goes to C20, the lowest cell filled on this sheet, and so sets where the stretched
    // formatting ends. The cached value is a deliberate 0, so a saved value of 756 can only come
    // from a calculation.
    s1->AddFormula(QStringLiteral("SUM(C4:C12)"), QStringLiteral("0"), {}, 3, 20, Money, {}, -1, false, -1);
    // The last argument is a height in lines: three lines at the default 15 points make row 14 45
    // points high.
    s1->AddString(QStringLiteral("Three rows high"), 2, 14, Plain, 3);
    TXLSXiWorksheet* s2 = x.FindWorksheet(QStringLiteral("sheet2"));
    s2->AddString(QStringLiteral("Choose"), 1, 4, Plain, -1);
    s2->AddDataValidation(TXLSXIValidationType::xvtList, QStringLiteral("B4:B9"), QStringLiteral("\"Yes,No\""),
                          QStringLiteral("Pick one"), QStringLiteral("Choice"), QStringLiteral("Not allowed"),
                          QStringLiteral("Wrong"), true, true, true);
    // This second validation is there to be left out: the saved sheet is expected to have a count
    // of 1.
    s2->AddDataValidation(TXLSXIValidationType::xvtWholeNumber, QStringLiteral("C4"), {}, {}, {}, {}, {}, true,
                          true, true);
    s2->MergeCells(QStringLiteral("A4:C4"));
}

TEST_F(XLSXInjector, OpeningAnnouncesItsStepsAndSavingRecalculatesWithoutTheChain)
{
    TXLSXInjector x(MakeTemplate(), Out());
    ASSERT_TRUE(x.Opened());
    EXPECT_TRUE(Prompt.Messages.isEmpty()) << Prompt.Messages.join(u'\n').toStdString();
    // The whole list is compared, so a step that is added, dropped or moved fails the test.
    const QStringList Reading{"Opening XLSX Template", "Reading Workbook", "Reading XLSX Themes",
                              "Reading XLSX Styles", "Reading XLSX Number Formats", "Reading XLSX Fonts",
                              "Reading XLSX Fills", "Reading XLSX Borders", "Reading XLSX Cell Formats",
                              "Reading XLSX Shared Strings", "Reading XLSX Tables", "Reading XLSX Worksheets"};
    EXPECT_EQ(Busy.Minor, Reading);
    EXPECT_TRUE(Busy.Shown.front().startsWith(QLatin1String("-|-|")));
    EXPECT_EQ(x.Theme().Dark1(), QStringLiteral("000000"));
    EXPECT_EQ(x.Theme().Accent(1), QStringLiteral("4472C4"));
    EXPECT_EQ(x.Theme().MinorFont(), QStringLiteral("Calibri"));
    // Compares pointers: the table must hand out the same worksheet object that the lookup finds.
    EXPECT_EQ(x.FindTable(QStringLiteral("table1"))->Worksheet(), x.FindWorksheet(QStringLiteral("sheet1")));

    // Forgets the opening steps, so that what follows sees only those of saving.
    Busy.Minor.clear();
    ASSERT_TRUE(x.InjectAndSave());
    EXPECT_EQ(Busy.Minor.last(), QStringLiteral("Recreating XLSX Archive - Done"));
    // Rebuilt from the default options, this has the same bytes as the template that was opened.
    const TXLSXiPackage Before = kr::test::XlsxFixture();
    const TXLSXiPackage After = TXLSXiPackage::FromFile(Out());

    // Three documents, because a node stays valid only as long as the document it came from.
    pugi::xml_document Wb, Types, Rels;
    const pugi::xml_node Calc = Root(Wb, After, QStringLiteral("xl/workbook.xml")).child("calcPr");
    // The existing element is kept and extended: calcId survives, and the two attributes checked
    // below make the reader recalculate on load.
    EXPECT_EQ(Attr(Calc, "calcId"), "191029");
    EXPECT_TRUE(Part(After, QStringLiteral("xl/workbook.xml")).startsWith(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<workbook"))
        << "a rewritten part keeps its declaration and line break";
    EXPECT_EQ(Attr(Calc, "calcCompleted"), "0");
    EXPECT_EQ(Attr(Calc, "fullCalcOnLoad"), "1");
    EXPECT_FALSE(After.Contains(QStringLiteral("xl/calcChain.xml")));
    // The override and the relationship must go along with the chain, or the package check would
    // report names without a part.
    QStringList Overrides;
    for (pugi::xml_node o : Root(Types, After, QStringLiteral("[Content_Types].xml")).children("Override"))
        Overrides << QString::fromUtf8(o.attribute("PartName").value());
    EXPECT_EQ(Overrides, (QStringList{"/xl/workbook.xml", "/xl/worksheets/sheet1.xml", "/xl/worksheets/sheet2.xml",
                                      "/xl/theme/theme1.xml", "/xl/styles.xml", "/xl/sharedStrings.xml",
                                      "/xl/tables/table1.xml", "/docProps/app.xml"}));
    for (pugi::xml_node r : Root(Rels, After, QStringLiteral("xl/_rels/workbook.xml.rels")).children("Relationship"))
        EXPECT_STRNE(r.attribute("Target").value(), "calcChain.xml");
    // Nothing was filled: every other part keeps its bytes.
    for (const auto& e : Before.Entries())
        if (e.Name != u"xl/workbook.xml" && e.Name != u"[Content_Types].xml" &&
            e.Name != u"xl/_rels/workbook.xml.rels" && e.Name != u"xl/calcChain.xml")
            EXPECT_EQ(Part(After, e.Name), e.Data) << e.Name.toStdString();
    EXPECT_EQ(kr::test::CheckXlsxPackage(After), QStringList());
}

// The formulas of the filled workbook carry the values they give, the
// caller's (written with a cached 0) and the template's own alike; an error
// is cached as an error.
TEST_F(XLSXInjector, SavedFormulasCarryTheValuesTheyGive)
{
    TXLSXInjector x(MakeTemplate(), Out());
    FillFixture(x);
    TXLSXiStyle Plain(&x);
    // The nine texts in B4:B12 all begin with "Item", so an exact search for "none" finds nothing
    // and D20 must become #N/A in place of the 0 given here.
    x.FindWorksheet(QStringLiteral("Sheet1"))
        ->AddFormula(QStringLiteral("VLOOKUP(\"none\",B4:C12,2,FALSE)"), QStringLiteral("0"), {}, 4, 20, Plain, {},
                     -1, false, -1);
    ASSERT_TRUE(x.InjectAndSave());
    kr::TWorkbook Book;
    kr::ReadWorkbookFile(Book, Out());
    // Sheets count from 1 in this reader, and Value takes the row first, the reverse of the Add
    // calls: Value(20, 4) is the cell added at column 4, row 20.
    const kr::TWorksheet& Sheet = Book.Sheet(1);
    EXPECT_EQ(Sheet.Value(20, 4).Result().Kind(), kr::TXLValueKind::Error);
    EXPECT_EQ(Sheet.Value(20, 4).Result().Text(), QStringLiteral("#N/A"));
    // The rows 4 to 12 add up to 72, and 72 * 10.5 is 756.
    EXPECT_DOUBLE_EQ(Sheet.Value(20, 3).Result().Number(), 10.5 * (4 + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12));
    EXPECT_DOUBLE_EQ(Sheet.Value(7, 5).Result().Number(), 7 * 10.5 + 7 * 2.1);
    // C25 sums C4:C20, which takes in the nine amounts (756) and also the total in C20 (756
    // again), hence 1512. It is right only if C20 is calculated before C25.
    EXPECT_DOUBLE_EQ(Sheet.Value(25, 3).Result().Number(), 2 * 756.0) << "the template's own total follows the rows";
}

TEST_F(XLSXInjector, AMissingCalculationElementIsMadeWhereTheSchemaPutsIt)
{
    TXLSXInjector x(MakeTemplate({.CalcPr = false}), Out());
    ASSERT_TRUE(x.InjectAndSave());
    pugi::xml_document Wb;
    // The package is a temporary that ends with this statement; the node stays usable because its
    // text was copied into Wb.
    const pugi::xml_node Calc = Root(Wb, TXLSXiPackage::FromFile(Out()), QStringLiteral("xl/workbook.xml")).child("calcPr");
    ASSERT_TRUE(Calc) << Part(TXLSXiPackage::FromFile(Out()), QStringLiteral("xl/workbook.xml")).toStdString();
    // The schema fixes the order of the workbook's children, so the new element must stand between
    // these two and not simply at the end.
    EXPECT_STREQ(Calc.previous_sibling().name(), "sheets");
    EXPECT_STREQ(Calc.next_sibling().name(), "extLst");
}

TEST_F(XLSXInjector, FilledPackageIsSoundAndKeepsThePartsItDidNotChange)
{
    TXLSXInjector x(MakeTemplate(), Out());
    FillFixture(x);
    ASSERT_TRUE(x.InjectAndSave());
    const TXLSXiPackage After = TXLSXiPackage::FromFile(Out());
    EXPECT_EQ(kr::test::CheckXlsxPackage(After), QStringList());
    const TXLSXiPackage Before = kr::test::XlsxFixture();
    // The sheet and its table are both rewritten here, yet the relationships that join them must
    // keep their bytes.
    for (const char* Same : {"xl/theme/theme1.xml", "_rels/.rels", "docProps/app.xml",
                             "xl/worksheets/_rels/sheet1.xml.rels"})
        EXPECT_EQ(Part(After, QString::fromUtf8(Same)), Part(Before, QString::fromUtf8(Same))) << Same;
    // Every entry but the calculation chain is still there, in its order.
    QStringList Names, Expected;
    // Comparing the lists as a whole shows that no entry was added or moved as well as that none
    // was lost.
    for (const auto& e : After.Entries())
        Names << e.Name;
    for (const auto& e : Before.Entries())
        if (e.Name != u"xl/calcChain.xml")
            Expected << e.Name;
    EXPECT_EQ(Names, Expected);
}

TEST_F(XLSXInjector, StylesAreMatchedBeforeAnythingIsAdded)
{
    TXLSXInjector x(MakeTemplate(), Out());
    ASSERT_EQ(x.Fonts().size(), 5u);

    // The template's first font with nothing else matches its first format.
    TXLSXiStyle First(&x);
    // Only the font is set; the number format and fill keep the defaults of a new style, which
    // must equal those of format 0.
    First.Font() = x.Fonts()[0];
    EXPECT_EQ(x.FindStyleID(First), 0);

    // Two equal styles from two objects: one new format.
    TXLSXiStyle a(&x), b(&x);
    a.Font().SetBold(true);
    b.Font().SetBold(true);
    // Read before the first FindStyleID, because that call adds a format when it finds no match.
    const size_t Formats = x.CellFormats().size();
    const int ia = x.FindStyleID(a);
    EXPECT_EQ(x.FindStyleID(b), ia);
    EXPECT_EQ(x.CellFormats().size(), Formats + 1);
    // Bold on an otherwise new font equals none of the template's five fonts, so one is appended
    // at index 5.
    EXPECT_EQ(x.CellFormats()[ia].FontID, 5);

    TXLSXiStyle c(&x);
    // Both flags are set to show which one wins: the saved font says "superscript".
    c.Font().SetSuperscript(true);
    c.Font().SetSubscript(true);
    c.Font().Colour().SetTheme(4);
    c.Font().Colour().SetTint(-0.5);
    c.Fill().SetPatternType(TXLSXiPatternType::xptDarkTrellis);
    c.NumberFormat().SetFormat(QStringLiteral("#,##0.00"));
    const int ic = x.FindStyleID(c);
    EXPECT_EQ(x.CellFormats()[ic].FontID, 6);
    EXPECT_EQ(x.CellFormats()[ic].FillID, 0) << "fills are never added";
    // The code is a built-in one, so it gets its fixed id and no numFmt element.
    EXPECT_EQ(x.CellFormats()[ic].NumberFormatID, 4);

    // A known custom code keeps its id; an unknown one gets the next.
    TXLSXiStyle d(&x), e(&x);
    // Sharing the template's first font keeps these two styles from adding fonts, which would
    // upset the count checked after saving.
    d.Font() = e.Font() = x.Fonts()[0];
    d.NumberFormat().SetFormat(QStringLiteral("0.0000"));
    e.NumberFormat().SetFormat(QStringLiteral("0.000\" hrs\""));
    EXPECT_EQ(x.CellFormats()[x.FindStyleID(d)].NumberFormatID, 164);
    EXPECT_EQ(x.CellFormats()[x.FindStyleID(e)].NumberFormatID, 165);

    // Cells must use the formats for the styles part to be written.
    x.FindWorksheet(QStringLiteral("sheet2"))->AddString(QStringLiteral("x"), 1, 1, c, -1);
    ASSERT_TRUE(x.InjectAndSave());
    const TXLSXiPackage After = TXLSXiPackage::FromFile(Out());
    pugi::xml_document Styles;
    const pugi::xml_node s = Root(Styles, After, QStringLiteral("xl/styles.xml"));
    // Five fonts from the template, one shared by a and b, and one for c make 7. The formats are
    // the template's 164 and the new 165.
    EXPECT_EQ(Attr(s.child("fonts"), "count"), "7");
    EXPECT_EQ(Attr(s.child("numFmts"), "count"), "2");
    EXPECT_EQ(Attr(s.child("numFmts").last_child(), "formatCode"), "0.000\" hrs\"");
    const pugi::xml_node NewFont = s.child("fonts").last_child();
    EXPECT_EQ(Attr(NewFont.child("vertAlign"), "val"), "superscript");
    EXPECT_EQ(Attr(NewFont.child("color"), "tint"), "-0.5");
    EXPECT_EQ(Attr(NewFont.child("color"), "theme"), "4");
    EXPECT_EQ(kr::test::CheckXlsxPackage(After), QStringList());
}

TEST_F(XLSXInjector, TablesGrowWithTheirCellsAndKeepTheirTopLeft)
{
    {
        TXLSXInjector x(MakeTemplate(), Out());
        TXLSXiTable* t = x.FindTable(QStringLiteral("table1"));
        EXPECT_EQ(t->MinCol(), 2);
        EXPECT_EQ(t->MinRow(), 3);
        FillFixture(x);
        EXPECT_EQ(t->Range(), QStringLiteral("B3:F12"));
        // The sort range keeps its own start at row 4, below the header, and only its end follows
        // the table.
        EXPECT_EQ(t->SortRange(), QStringLiteral("B4:F12"));
        ASSERT_TRUE(x.InjectAndSave());
        pugi::xml_document Doc;
        const pugi::xml_node Table = Root(Doc, TXLSXiPackage::FromFile(Out()), QStringLiteral("xl/tables/table1.xml"));
        EXPECT_EQ(Attr(Table, "ref"), "B3:F12");
        EXPECT_EQ(Attr(Table.child("autoFilter"), "ref"), "B3:F12");
        EXPECT_EQ(Attr(Table.child("sortState"), "ref"), "B4:F12");
        // The sort condition grows in rows but stays in its column: C4:C10 becomes C4:C12.
        EXPECT_EQ(Attr(Table.child("sortState").child("sortCondition"), "ref"), "C4:C12");
        EXPECT_EQ(Attr(Table.child("tableColumns"), "count"), "5");
    }
    // The end of the range comes from the cells added and not from the template. With a single
    // cell at C15, B12:F20 becomes B12:C15, so a table can shrink as well as grow.
    TXLSXInjector y(MakeTemplate({.TableRef = QStringLiteral("B12:F20")}, QStringLiteral("Other.xlsx")), Out());
    TXLSXiStyle Plain(&y);
    y.FindTable(QStringLiteral("table1"))->AddInteger(7, 3, 15, Plain);
    EXPECT_EQ(y.FindTable(QStringLiteral("table1"))->Range(), QStringLiteral("B12:C15"));
}

TEST_F(XLSXInjector, RewrittenSheetsKeepWhatTheyDidNotChange)
{
    TXLSXInjector x(MakeTemplate(), Out());
    FillFixture(x);
    TXLSXiStyle Plain(&x);
    TXLSXiWorksheet* s1 = x.FindWorksheet(QStringLiteral("sheet1"));
    // Both go to G4, and the later one must win without leaving a second cell.
    s1->AddString(QStringLiteral("first"), 7, 4, Plain, -1);
    s1->AddString(QStringLiteral("second"), 7, 4, Plain, -1);
    // The next three go to H4, I4 and J4. A zero and an empty string must give cells without a
    // value, and the digits "0042" must become the number 42.
    s1->AddInteger(0, 8, 4, Plain);
    s1->AddString(QString(), 9, 4, Plain, -1);
    s1->AddString(QStringLiteral("0042"), 10, 4, Plain, -1);
    ASSERT_TRUE(x.InjectAndSave());
    const TXLSXiPackage After = TXLSXiPackage::FromFile(Out());
    pugi::xml_document Doc;
    const pugi::xml_node Sheet = Root(Doc, After, QStringLiteral("xl/worksheets/sheet1.xml"));
    const pugi::xml_node Data = Sheet.child("sheetData");

    const pugi::xml_node Row1 = Data.find_child_by_attribute("row", "r", "1");
    EXPECT_EQ(Attr(Row1, "s"), "1");
    EXPECT_EQ(Attr(Row1, "customFormat"), "1");
    // The spans attribute is dropped even here, in a row that received no new cell.
    EXPECT_FALSE(Row1.attribute("spans"));
    EXPECT_STREQ(Row1.child("c").child("is").child("t").text().get(), "Inline title");
    EXPECT_EQ(Attr(Data.find_child_by_attribute("row", "r", "3"), "outlineLevel"), "1");
    const pugi::xml_node Row25 = Data.find_child_by_attribute("row", "r", "25");
    EXPECT_STREQ(Row25.child("c").child("is").child("t").text().get(), "Untouched inline");
    // The template's formula keeps its text and its range; only its cached value may change.
    EXPECT_STREQ(Row25.child("c").next_sibling().child("f").text().get(), "SUM(C4:C20)");

    const pugi::xml_node Row14 = Data.find_child_by_attribute("row", "r", "14");
    EXPECT_EQ(Attr(Row14, "ht"), "45");
    EXPECT_EQ(Attr(Row14, "customHeight"), "1");
    // Rows stay in order with the new ones between the old.
    int Last = 0;
    for (pugi::xml_node r : Data.children("row")) {
        // Strictly greater catches a row written twice as well as one out of order.
        EXPECT_GT(r.attribute("r").as_int(), Last);
        Last = r.attribute("r").as_int();
    }

    const pugi::xml_node Row4 = Data.find_child_by_attribute("row", "r", "4");
    int Cells = 0;
    for (pugi::xml_node c : Row4.children("c")) {
        ++Cells;
        // The saved index is looked up in the injector's own list, which is still available after
        // saving.
        if (Attr(c, "r") == "G4")
            EXPECT_EQ(x.SharedStrings()[c.child("v").text().as_int()].PlainText(), QStringLiteral("second"));
        if (Attr(c, "r") == "H4" || Attr(c, "r") == "I4")
            EXPECT_FALSE(c.child("v")) << Attr(c, "r");
        // The empty string keeps its string type although it has no value, while the number in J4
        // has no type attribute at all.
        if (Attr(c, "r") == "I4")
            EXPECT_EQ(Attr(c, "t"), "s");
        if (Attr(c, "r") == "J4") {
            EXPECT_STREQ(c.child("v").text().get(), "42");
            EXPECT_FALSE(c.attribute("t"));
        }
        if (Attr(c, "r") == "E4")
            EXPECT_STREQ(c.child("f").text().get(), "C4+D4");
    }
    EXPECT_EQ(Cells, 9) << "B4 to F4 and G4 to J4, each once";

    // The fill reaches row 20, so A5:F6 ends there and H5:H6 one row earlier, at 19, because H was
    // named as the column without totals. The template's row 25 does not count.
    EXPECT_EQ(Attr(Sheet.child("conditionalFormatting"), "sqref"), "A5:F20 H5:H19");
    // The template's own validation is replaced by none: sheet 1 got none.
    EXPECT_TRUE(Sheet.child("extLst").child("ext").child("x14:dataValidations"));
}

TEST_F(XLSXInjector, ValidationsAndMergesAreMadeWhereTheSchemaPutsThem)
{
    // Runs the same fill twice, with validations first in the extension list and then directly
    // under the worksheet element. The loop variable hides the helper of the same name, which is
    // why the helper is called through this below.
    for (const bool Root : {false, true}) {
        TXLSXInjector x(MakeTemplate(), Out());
        FillFixture(x);
        x.FindWorksheet(QStringLiteral("sheet2"))->SetWantRootDataValidation(Root);
        ASSERT_TRUE(x.InjectAndSave());
        const TXLSXiPackage After = TXLSXiPackage::FromFile(Out());
        EXPECT_EQ(kr::test::CheckXlsxPackage(After), QStringList());
        pugi::xml_document Doc;
        const pugi::xml_node Sheet = this->Root(Doc, After, QStringLiteral("xl/worksheets/sheet2.xml"));
        // The names of all children are compared at once, since the schema prescribes their
        // sequence and a misplaced element makes the sheet invalid.
        QStringList Order;
        for (pugi::xml_node c : Sheet.children())
            Order << QString::fromUtf8(c.name());
        EXPECT_EQ(Attr(Sheet.child("mergeCells"), "count"), "1");
        EXPECT_EQ(Attr(Sheet.child("mergeCells").child("mergeCell"), "ref"), "A4:C4");
        if (Root) {
            EXPECT_EQ(Order, (QStringList{"sheetFormatPr", "sheetData", "mergeCells", "dataValidations",
                                          "printOptions", "pageMargins"}));
            const pugi::xml_node v = Sheet.child("dataValidations");
            EXPECT_EQ(Attr(v, "count"), "1") << "a whole-number validation is not written";
            EXPECT_EQ(Attr(v.child("dataValidation"), "promptTitle"), "Choice");
            EXPECT_STREQ(v.child("dataValidation").child("formula1").text().get(), "\"Yes,No\"");
        } else {
            EXPECT_EQ(Order, (QStringList{"sheetFormatPr", "sheetData", "mergeCells", "printOptions",
                                          "pageMargins", "extLst"}));
            const pugi::xml_node Ext = Sheet.child("extLst").child("ext");
            // The same uri as in the first sheet's extension list marks the one that holds
            // validations. This sheet's root declares neither x14 nor xm, so both declarations
            // have to be written along with the new elements.
            EXPECT_EQ(Attr(Ext, "uri"), "{CCE6A557-97BC-4b89-ADB6-D9C93CAAB3DF}");
            EXPECT_EQ(Attr(Ext, "xmlns:x14"), "http://schemas.microsoft.com/office/spreadsheetml/2009/9/main");
            const pugi::xml_node v = Ext.child("x14:dataValidations");
            EXPECT_EQ(Attr(v, "count"), "1");
            EXPECT_EQ(Attr(v, "xmlns:xm"), "http://schemas.microsoft.com/office/excel/2006/main");
            EXPECT_STREQ(v.child("x14:dataValidation").child("xm:sqref").text().get(), "B4:B9");
        }
    }
}

TEST_F(XLSXInjector, SharedStringsAreFoundByValueAndNumbersStayNumbersOnlyInDecimal)
{
    TXLSXInjector x(MakeTemplate(), Out());
    TXLSXiStyle Plain(&x);
    int IntVal = 0;
    // The result has three forms: an index from 0 up, -1 for an empty text, and -2 for a whole
    // number, whose value is then left in IntVal.
    EXPECT_EQ(x.AddSharedString(QString(), &Plain, IntVal), -1);
    EXPECT_EQ(x.AddSharedString(QStringLiteral("Description"), &Plain, IntVal), 0) << "the template's own";
    const int First = x.AddSharedString(QStringLiteral("Counsel's fee"), &Plain, IntVal);
    EXPECT_EQ(x.AddSharedString(QStringLiteral("Counsel's fee"), &Plain, IntVal), First);
    // The template's five strings plus one: the second call with the same text found the first.
    EXPECT_EQ(x.SharedStrings().size(), 6u);
    // Counts uses, not distinct strings: "Description" once and the fee twice. The empty text adds
    // nothing, and the count written in the template is not carried in.
    EXPECT_EQ(x.StringCount(), 3);

    struct Case
    {
        const char* Text;
        int Result;
        int Value;
    };
    // Leading zeros, a leading blank and a minus sign still make a number. A currency sign,
    // hexadecimal forms and trailing letters do not, nor does 99999999999, which is too large for
    // a 32-bit int.
    const Case Cases[] = {{"0042", -2, 42}, {" -7", -2, -7}, {"$10", 0, 0}, {"x8", 0, 0}, {"X8", 0, 0},
                          {"0x1A", 0, 0},   {"12a", 0, 0},   {"99999999999", 0, 0}};
    for (const Case& c : Cases) {
        // Cleared each time so that a value left by the case before cannot pass for this one.
        IntVal = 0;
        const int r = x.AddSharedString(QString::fromUtf8(c.Text), &Plain, IntVal);
        if (c.Result == -2) {
            EXPECT_EQ(r, -2) << c.Text;
            EXPECT_EQ(IntVal, c.Value) << c.Text;
        } else {
            EXPECT_GE(r, 0) << c.Text << " stays text";
        }
    }

    // Texts are escaped as they are written; the template's rich string
    // keeps everything it carried.
    x.AddSharedString(QStringLiteral("a\u0001b _x0041_ <&>"), &Plain, IntVal);
    x.FindWorksheet(QStringLiteral("sheet2"))->AddString(QStringLiteral("New"), 1, 1, Plain, -1);
    ASSERT_TRUE(x.InjectAndSave());
    const QByteArray Sst = Part(TXLSXiPackage::FromFile(Out()), QStringLiteral("xl/sharedStrings.xml"));
    // The rewritten strings part starts with a UTF-8 byte order mark, which the fixture's part
    // does not have.
    EXPECT_TRUE(Sst.startsWith("\xEF\xBB\xBF<?xml"));
    EXPECT_TRUE(Sst.contains("<t>a_x0001_b _x005F_x0041_ &lt;&amp;&gt;</t>")) << Sst.toStdString();
    EXPECT_TRUE(Sst.contains("<rFont val=\"Calibri\"/>"));
    EXPECT_TRUE(Sst.contains("<phoneticPr fontId=\"1\"/>"));
    EXPECT_TRUE(kr::test::XmlNamespaceWellFormed(Sst));
}

TEST_F(XLSXInjector, StringsAddedToATemplateWithoutThemGetTheirPart)
{
    TXLSXInjector x(MakeTemplate({.SharedStrings = false}), Out());
    // A missing strings part is reported but does not stop the opening; the injector stays usable.
    EXPECT_EQ(Prompt.Messages, QStringList{QStringLiteral("Error locating Shared Strings in XLSX file.")});
    TXLSXiStyle Plain(&x);
    // The fixture's first sheet refers to strings this template lacks.
    x.FindWorksheet(QStringLiteral("sheet1"))->ClearRows();
    x.FindWorksheet(QStringLiteral("sheet1"))->AddString(QStringLiteral("New"), 1, 1, Plain, -1);
    ASSERT_TRUE(x.InjectAndSave());
    const TXLSXiPackage After = TXLSXiPackage::FromFile(Out());
    EXPECT_TRUE(Part(After, QStringLiteral("[Content_Types].xml")).contains("/xl/sharedStrings.xml"));
    // The target is relative to "xl/", the folder of the workbook part, so it carries no folder
    // name.
    EXPECT_TRUE(Part(After, QStringLiteral("xl/_rels/workbook.xml.rels")).contains("Target=\"sharedStrings.xml\""));
    EXPECT_EQ(kr::test::CheckXlsxPackage(After), QStringList());
}

TEST_F(XLSXInjector, CachedExportIsTheSameAsADirectOne)
{
    const QString Template = MakeTemplate();
    {
        TXLSXInjector Direct(Template, Out(QStringLiteral("direct.xlsx")));
        FillFixture(Direct);
        ASSERT_TRUE(Direct.InjectAndSave());
    }
    // Declared outside the loop, so that the second run finds what the first one stored.
    TXLSXiTemplateCache Cache;
    for (int Run = 0; Run < 2; ++Run) {
        Busy.Minor.clear();
        TXLSXInjector Cached(Template, Out(QStringLiteral("cached.xlsx")), &Cache);
        EXPECT_TRUE(Busy.Minor.contains(QStringLiteral("Copying Template files")));
        EXPECT_TRUE(Busy.Minor.contains(QStringLiteral("Copying XLSX Structure")));
        // Compares two truths: the opening step must appear in run 0 and must be absent in run 1.
        EXPECT_EQ(Busy.Minor.contains(QStringLiteral("Opening XLSX Template")), Run == 0)
            << "only the first run opens the template";
        FillFixture(Cached);
        ASSERT_TRUE(Cached.InjectAndSave());
        QFile a(Out(QStringLiteral("direct.xlsx"))), b(Out(QStringLiteral("cached.xlsx")));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        // Equality of the whole files covers the archive's own headers too, so saving must write
        // nothing that changes from run to run.
        EXPECT_EQ(a.readAll(), b.readAll()) << "run " << Run;
    }
    EXPECT_EQ(Cache.Count(), 1);
    // The upper-case path finds the same entry, so the key ignores case. A count of 0 shows that
    // both fills went into copies.
    EXPECT_EQ(Cache.Find(Template.toUpper())->StringCount(), 0) << "the cached copy is never filled";

    // Writing the template itself never goes through the cache.
    Busy.Minor.clear();
    // The output path differs from the template's only in case and must still be recognised as the
    // same file. Nothing is saved here.
    TXLSXInjector Self(Template, Template.toUpper(), &Cache);
    EXPECT_TRUE(Busy.Minor.contains(QStringLiteral("Opening XLSX Template")));
}

TEST_F(XLSXInjector, AMissingTemplateStopsAfterItsMessage)
{
    const QString Missing = Dir.filePath(QStringLiteral("nowhere.xlsx"));
    TXLSXInjector x(Missing, Out());
    // A missing file is told through the prompt and not thrown, unlike a damaged one. The object
    // remains callable: lookups give null and saving returns false without creating a file.
    EXPECT_EQ(Prompt.Messages, QStringList{QStringLiteral("Could not find file \"%1\"").arg(Missing)});
    EXPECT_FALSE(x.Opened());
    EXPECT_FALSE(x.FindWorksheet(QStringLiteral("sheet1")));
    EXPECT_FALSE(x.InjectAndSave());
    EXPECT_FALSE(QFile::exists(Out()));
}

TEST_F(XLSXInjector, ADamagedTemplateRaisesAndLeavesTheOutputAlone)
{
    const QString Bad = Dir.filePath(QStringLiteral("bad.xlsx"));
    QFile f(Bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Begins with the signature of a zip entry, so a look at the first bytes alone would not turn
    // it down.
    f.write("PK\x03\x04 this is not a workbook");
    f.close();
    QFile o(Out());
    ASSERT_TRUE(o.open(QIODevice::WriteOnly));
    o.write("old");
    o.close();
    // The constructor itself throws, before anything could be saved.
    EXPECT_THROW(TXLSXInjector(Bad, Out()), EkrXLSXPackageError);

    // A package whose styles are not XML.
    TXLSXiPackage p = kr::test::XlsxFixture();
    // Now the archive can be read but one part is cut off inside an element, so the error has to
    // come from parsing the part.
    p.Set(QStringLiteral("xl/styles.xml"), "<styleSheet><fonts>");
    p.Save(Bad);
    EXPECT_THROW(TXLSXInjector(Bad, Out()), EkrXLSXPackageError);
    // The same file object was closed after writing, so it can be opened again to read what is on
    // disk.
    ASSERT_TRUE(o.open(QIODevice::ReadOnly));
    EXPECT_EQ(o.readAll(), QByteArray("old"));
}

// A filled workbook saved over an existing one that fails at any step of the
// disk (writing, flushing, renaming) raises and leaves the old workbook byte
// for byte, with nothing beside it; only a failure after the new workbook is
// in place (flushing the folder) cannot undo the save.
TEST_F(XLSXInjector, AFillThatFailsAtAnyStepLeavesTheOldWorkbook)
{
    const QString Template = MakeTemplate();
    const QByteArray Old = "the workbook of the last export";
    // Opening for writing truncates, so each round starts with exactly the old bytes, whatever the
    // round before left. The file is closed when the lambda returns.
    const auto Reset = [&] {
        QFile o(Out());
        return o.open(QIODevice::WriteOnly) && o.write(Old) == Old.size();
    };
    // Hidden files are included so that a leftover temporary file cannot go unnoticed. QDir sorts
    // by name, which gives the order of Expected.
    const auto Files = [&] {
        return QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden);
    };
    const QStringList Expected = {QStringLiteral("Out.xlsx"), QStringLiteral("Template.xlsx")};
    QStringList Steps;
    {
        ASSERT_TRUE(Reset());
        TXLSXInjector x(Template, Out());
        FillFixture(x);
        // Constructed without a number, it lets every step succeed and only records them. It is
        // made after the fill, so the list holds the steps of saving alone.
        const TFaultyFiles Count;
        ASSERT_TRUE(x.InjectAndSave());
        Steps = Count.Done;
    }
    ASSERT_EQ(Steps.size(), 4) << Steps.join(u", ").toStdString();
    // At counts from 1 and is passed on as the step to fail; the list counts from 0, hence At - 1.
    for (int At = 1; At <= Steps.size(); ++At) {
        SCOPED_TRACE("failing " + Steps[At - 1].toStdString());
        // Only the flush of the folder cannot be undone. The flush of the file is told apart from
        // it by a name that ends in ".xlsx".
        const bool Undoable = !Steps[At - 1].startsWith(u"fsync ") || Steps[At - 1].endsWith(u".xlsx");
        ASSERT_TRUE(Reset());
        TXLSXInjector x(Template, Out());
        FillFixture(x);
        {
            // The braces end the faults before the output is read back below.
            const TFaultyFiles Disk(At);
            // Once the new workbook is in place, a failed folder flush must still count as a
            // successful save.
            if (Undoable)
                EXPECT_THROW(x.InjectAndSave(), EkrXLSXPackageError);
            else
                EXPECT_TRUE(x.InjectAndSave());
        }
        QFile o(Out());
        ASSERT_TRUE(o.open(QIODevice::ReadOnly));
        // One comparison for both cases: the old bytes must be there exactly when the failure
        // could be undone.
        EXPECT_EQ(o.readAll() == Old, Undoable);
        EXPECT_EQ(Files(), Expected);
        // Differing from the old bytes is not enough; the new file must also load as a complete
        // package.
        if (!Undoable)
            EXPECT_NO_THROW(TXLSXiPackage::FromFile(Out()));
    }
}

} // namespace

namespace {

TEST(XLSXPackage, EntriesKeepTheirOrderAndBytes)
{
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(QStringLiteral("p.xlsx"));
    TXLSXiPackage p;
    p.Set(QStringLiteral("b.xml"), "<b/>");
    // A folder entry, with a trailing slash and no data; it counts as an entry and must survive
    // saving.
    p.Set(QStringLiteral("a/"), QByteArray());
    // The length is given because the data starts with a zero byte, at which a C string would end.
    p.Set(QStringLiteral("a/c.bin"), QByteArray("\0\1\2", 3));
    // Setting a name again replaces the data where it stands: "b.xml" stays first and the count
    // stays at 3.
    p.Set(QStringLiteral("b.xml"), "<b>2</b>");
    p.Save(Path);
    const TXLSXiPackage q = TXLSXiPackage::FromFile(Path);
    ASSERT_EQ(q.Entries().size(), 3u);
    EXPECT_EQ(q.Entries()[0].Name, QStringLiteral("b.xml"));
    EXPECT_EQ(q.Entries()[0].Data, QByteArray("<b>2</b>"));
    EXPECT_EQ(q.Entries()[2].Data, QByteArray("\0\1\2", 3));
    EXPECT_THROW(TXLSXiPackage::FromBytes(QByteArray("not a zip")), EkrXLSXPackageError);
}

TEST(XLSXPackage, PreviewFileIsInTheUsersOwnFolder)
{
    const QString Name = TXLSXInjector::PreviewFileName();
    EXPECT_TRUE(Name.endsWith(QLatin1String("/KRXLSXi/xlsxipreview.xlsx")));
    // The folder must exist as soon as the name has been asked for, so that a caller can write the
    // file straight away.
    EXPECT_TRUE(QFileInfo(Name).dir().exists());
}

} // namespace

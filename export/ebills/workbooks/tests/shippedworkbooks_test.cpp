// The electronic-bill workbooks as the build writes them: fourteen sound
// packages, the sheets where the writers' sheet maps look for them, the
// parts named as the filler looks them up, and the names, tables and
// choices every formula and validation of the e-bill writers relies on.
#include "export/ebills/workbooks/shippedworkbooks.h"
#include "reference/codetables/codelookup.h"

#include "writers/formulacalc.h"
#include "writers/workbook.h"
#include "writers/xlsx/tests/xlsxcheck.h"
#include "writers/xlsx/xlsxbook.h"
#include "writers/xlsx/xlsxinjector.h"
#include "writers/xlsx/xlsxsheets.h"
#include "writers/xlsx/xlsxworkbookreader.h"
#include "writers/xlsxxml.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;
using kr::ebills::ShippedWorkbooks;
using kr::ebills::TShippedFamily;
using kr::ebills::TShippedWorkbook;

namespace {

class ShippedWorkbooks : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Dir = std::make_unique<QTemporaryDir>();
        for (const TShippedWorkbook& w : kr::ebills::ShippedWorkbooks())
            kr::ebills::WriteShippedWorkbook(w, Dir->path());
    }
    static void TearDownTestSuite() { Dir.reset(); }
    static QString PathOf(const QString& Name) { return QDir(Dir->path()).filePath(Name); }

    // The sheets of the written file in tab order: titles and parts.
    static QList<kr::xlsx::TBookSheet> SheetsOf(const TXLSXiPackage& p)
    {
        const QString Book = kr::xlsx::WorkbookPartName(p);
        const auto Doc = kr::xlsx::ParsePart(p.Find(Book)->Data);
        return kr::xlsx::BookSheets(Doc->document_element(), kr::xlsx::Relationships(p, Book));
    }

    static inline std::unique_ptr<QTemporaryDir> Dir;
};

// The writers' maps from logical sheet to workbook sheet.
int StandardMap(int Logical, bool Preview)
{
    return Preview && Logical >= 13 ? Logical : Logical + 1;
}
int AltMap(int Logical)
{
    static const std::map<int, int> Map = {{1, 2},   {2, 3},   {3, 4},  {4, 5},   {5, 6},
                                           {6, 8},   {7, 7},   {8, 11}, {9, 12},  {10, 10},
                                           {11, 13}, {12, 14}, {13, 15}, {14, 9}};
    return Map.at(Logical);
}

TEST_F(ShippedWorkbooks, TheFourteenAreWrittenAsSoundPackages)
{
    const QStringList Names = {
        u"New Bill Template.xlsx"_s, u"New Bill Template Alt-C.xlsx"_s, u"New Bill Template Alt-G.xlsx"_s,
        u"New Bill Template Alt-N.xlsx"_s, u"Precedent S Template v2.xlsx"_s, u"Precedent S Template v2-P.xlsx"_s,
        u"Precedent S Template v2 Alt-C.xlsx"_s, u"Precedent S Template v2 Alt-C-P.xlsx"_s,
        u"Precedent S Template v2 Alt-G.xlsx"_s, u"Precedent S Template v2 Alt-G-P.xlsx"_s,
        u"Precedent S Template v2 Alt-N.xlsx"_s, u"Precedent S Template v2 Alt-N-P.xlsx"_s,
        u"COP-E Template.xlsx"_s, u"COP-E Template-P.xlsx"_s};
    QStringList Written = QDir(Dir->path()).entryList(QDir::Files);
    Written.sort();
    QStringList Sorted = Names;
    Sorted.sort();
    EXPECT_EQ(Written, Sorted);
    for (const QString& Name : Names) {
        const TXLSXiPackage p = TXLSXiPackage::FromFile(PathOf(Name));
        EXPECT_EQ(kr::test::CheckXlsxPackage(p), QStringList()) << Name.toStdString();
    }
}

// The workbook writer selects sheets by number: every logical sheet stands
// where the family's map puts it, in the normal and the preview workbook.
TEST_F(ShippedWorkbooks, WriterRouteSheetsStandWhereTheSheetMapsLookForThem)
{
    for (const TShippedWorkbook& w : kr::ebills::ShippedWorkbooks()) {
        const QList<kr::xlsx::TBookSheet> Sheets = SheetsOf(TXLSXiPackage::FromFile(PathOf(w.FileName)));
        const std::string Name = w.FileName.toStdString();
        if (w.Family == TShippedFamily::COP) {
            ASSERT_GE(Sheets.size(), 13) << Name;
            EXPECT_EQ(Sheets.first().Name, u"1. Front Sheet"_s) << "the certificate links name it";
            continue;
        }
        const bool Alt = w.Family == TShippedFamily::NewBillAlt || w.Family == TShippedFamily::Version2Alt;
        for (int Logical = 1; Logical <= 14; ++Logical) {
            if (w.Preview && !Alt && Logical == 13)
                continue; // the preview map puts 12 and 13 on one sheet
            const int Number = Alt ? AltMap(Logical) : StandardMap(Logical, w.Preview);
            ASSERT_LE(Number, Sheets.size()) << Name;
            EXPECT_EQ(Sheets.at(Number - 1).Name, w.SheetOf(Logical)->Title) << Name << " logical " << Logical;
            EXPECT_TRUE(Sheets.at(Number - 1).Visible) << Name;
        }
        if (w.Preview && !Alt) {
            EXPECT_EQ(Sheets.at(12).Name, w.SheetOf(12)->Title) << Name;
            EXPECT_EQ(w.SheetOf(13), nullptr) << Name << ": the preview workbook has no sheet for logical 13";
        }
    }
}

// The sheets a column wider than their paper print one page wide: the
// Court of Protection's front sheet, summaries and final certificate are
// fitted to it (its bill detail, many pages wide, is not); the version-2
// writer's description, which keeps the workbook's format, wraps in column
// A rather than running past the page's edge (the other texts carry
// formats of their own, and the filler's workbooks are filled as they
// stand).
TEST_F(ShippedWorkbooks, SheetsWiderThanTheirPaperPrintOnePageWide)
{
    for (const TShippedWorkbook& w : kr::ebills::ShippedWorkbooks()) {
        const std::string Name = w.FileName.toStdString();
        kr::TWorkbook Book;
        kr::ReadWorkbookFile(Book, PathOf(w.FileName));
        for (int Logical = 1; w.Family == TShippedFamily::COP && Logical <= 13; ++Logical) {
            const kr::TXLPageSetup& Page = Book.Sheet(w.SheetNumberOf(Logical)).PageSetup();
            const bool Fitted = Logical == 1 || (Logical >= 8 && Logical <= 10) || Logical == 13;
            EXPECT_EQ(Page.FitToPage, Fitted) << Name << " logical " << Logical;
            if (Fitted) {
                EXPECT_EQ(Page.PagesWide, 1) << Name << " logical " << Logical;
                EXPECT_EQ(Page.PagesTall, 0) << Name << " logical " << Logical << ": as many pages tall as it takes";
            }
        }
        const kr::TWorksheet& Front = Book.Sheet(w.SheetNumberOf(1));
        const bool Writer = w.Family == TShippedFamily::Version2 || w.Family == TShippedFamily::Version2Alt;
        for (int r : {1, 20, 200})
            EXPECT_EQ(Front.Format(r, 1).Wrap, Writer) << Name << " row " << r;
        EXPECT_FALSE(Front.Format(1, 2).Wrap) << Name << ": column B keeps the writer's formats";
    }
}

// Titles that formulas or the filler's links name.
TEST_F(ShippedWorkbooks, LinkedSheetsCarryTheTitlesTheLinksName)
{
    const std::map<QString, QString> SAC = {
        {u"New Bill Template.xlsx"_s, u"12. Summarily Assessed Costs"_s},
        {u"New Bill Template Alt-G.xlsx"_s, u"SAC"_s},
        {u"Precedent S Template v2.xlsx"_s, u"7. Summarily Assessed Costs"_s},
        {u"Precedent S Template v2-P.xlsx"_s, u"7. Summarily Assessed Costs"_s}};
    for (const auto& [File, Title] : SAC) {
        const QList<kr::xlsx::TBookSheet> Sheets = SheetsOf(TXLSXiPackage::FromFile(PathOf(File)));
        EXPECT_TRUE(std::any_of(Sheets.begin(), Sheets.end(), [Title = Title](const auto& s) { return s.Name == Title; }))
            << File.toStdString();
    }
}

// The first-generation filler finds worksheets and tables by part name.
TEST_F(ShippedWorkbooks, InjectorPartsCarryTheFillersNames)
{
    struct Expect
    {
        int Logical;
        const char16_t* Part;
    };
    const QList<Expect> Standard = {{1, u"sheet2"}, {2, u"sheet3"}, {3, u"sheet4"}, {4, u"sheet5"},
                                    {8, u"sheet7"}, {9, u"sheet8"}, {11, u"sheet11"}};
    const QList<Expect> Alt = {{1, u"sheet2"}, {2, u"sheet3"}, {3, u"sheet4"}, {4, u"sheet5"},
                               {8, u"sheet11"}, {9, u"sheet12"}, {11, u"sheet13"}};
    const std::map<QString, QString> StandardTables = {
        {u"LTM_List"_s, u"table1"_s}, {u"SumCosts"_s, u"table2"_s}, {u"Funding_List"_s, u"table3"_s},
        {u"SAC_Table"_s, u"table4"_s}, {u"BillDetail_List"_s, u"table5"_s}};
    const std::map<QString, QString> AltTables = {
        {u"LTM_List"_s, u"table1"_s}, {u"SAC_Table"_s, u"table2"_s}, {u"Funding_List"_s, u"table3"_s},
        {u"BillDetail_List"_s, u"table4"_s}, {u"SumCosts"_s, u"table5"_s}};
    const std::map<QString, QString> Version2Tables = {
        {u"LTM_List"_s, u"table1"_s}, {u"Funding_List"_s, u"table2"_s}, {u"SAC_Table"_s, u"table3"_s},
        {u"SumCosts"_s, u"table4"_s}, {u"BillDetail_List"_s, u"table5"_s}};
    for (const TShippedWorkbook& w : kr::ebills::ShippedWorkbooks()) {
        if (w.Family == TShippedFamily::COP)
            continue;
        const std::string Name = w.FileName.toStdString();
        const TXLSXiPackage p = TXLSXiPackage::FromFile(PathOf(w.FileName));
        const QList<kr::xlsx::TBookSheet> Sheets = SheetsOf(p);
        auto PartOfTitle = [&](const QString& Title) {
            for (const auto& s : Sheets)
                if (s.Name == Title)
                    return s.PartName;
            return QString();
        };
        if (w.Family == TShippedFamily::NewBill || w.Family == TShippedFamily::NewBillAlt)
            for (const Expect& e : w.Family == TShippedFamily::NewBill ? Standard : Alt)
                EXPECT_EQ(PartOfTitle(w.SheetOf(e.Logical)->Title),
                          u"xl/worksheets/"_s + QString::fromUtf16(e.Part) + u".xml"_s)
                    << Name << " logical " << e.Logical;
        const auto& Tables = w.Family == TShippedFamily::NewBill      ? StandardTables
                             : w.Family == TShippedFamily::NewBillAlt ? AltTables
                                                                      : Version2Tables;
        for (const auto& [Table, Part] : Tables) {
            const TXLSXiPackage::TEntry* e = p.Find(u"xl/tables/"_s + Part + u".xml"_s);
            ASSERT_NE(e, nullptr) << Name << " " << Part.toStdString();
            EXPECT_TRUE(e->Data.contains("name=\"" + Table.toUtf8() + "\"")) << Name << " " << Part.toStdString();
        }
        // The filler itself finds them.
        TXLSXInjector Filler(PathOf(w.FileName), Dir->filePath(u"out.xlsx"_s));
        ASSERT_TRUE(Filler.Opened()) << Name;
        for (const auto& [Table, Part] : Tables)
            EXPECT_NE(Filler.FindTable(Part), nullptr) << Name << " " << Part.toStdString();
        if (w.Family == TShippedFamily::NewBill)
            for (int i = 2; i <= 15; ++i)
                EXPECT_NE(Filler.FindWorksheet(u"sheet%1"_s.arg(i)), nullptr) << Name << " sheet" << i;
        // A line filled into the detailed bill saves as a sound package.
        if (w.Family == TShippedFamily::NewBill || w.Family == TShippedFamily::NewBillAlt) {
            TXLSXiStyle Text(&Filler);
            TXLSXiTable* Detail = Filler.FindTable(Tables.at(u"BillDetail_List"_s));
            ASSERT_NE(Detail, nullptr);
            Detail->AddString(u"1"_s, 3, 3, Text);
            ASSERT_TRUE(Filler.InjectAndSave()) << Name;
            EXPECT_EQ(kr::test::CheckXlsxPackage(TXLSXiPackage::FromFile(Dir->filePath(u"out.xlsx"_s))),
                      QStringList())
                << Name;
        }
    }
}

// The column names a formula quotes: "[[#This Row],[Time]]", "Lines[Time]".
QSet<QString> QuotedColumns(const QString& Formula, const QString& Table)
{
    QSet<QString> Names;
    static const QRegularExpression ThisRow(uR"(\[#This Row\],\[((?:[^\]']|'.)*)\])"_s);
    for (const auto& m : ThisRow.globalMatch(Formula))
        Names.insert(m.captured(1).replace(u"''"_s, u"'"_s));
    const QRegularExpression Direct(QRegularExpression::escape(Table) + uR"(\[((?:[^\]\[']|'.)+)\])"_s);
    for (const auto& m : Direct.globalMatch(Formula))
        Names.insert(m.captured(1).replace(u"''"_s, u"'"_s));
    return Names;
}

// Every name and table the writers' formulas and validations use, with the
// columns they quote, and the budget-type choices.
TEST_F(ShippedWorkbooks, SharedNamesTablesAndChoicesAreThere)
{
    const std::map<QString, QStringList> Quoted = {
        {u"Funding_List"_s, {u"Part ID"_s, u"Profit Costs incurred"_s, u"Indemnity Principle Limit "_s}},
        {u"SAC_Table"_s, {u"Part ID"_s, u"Counsel"_s, u"Profit Costs Allowed"_s, u"Counsel Fees Allowed"_s,
                          u"Solicitor's Success Fee %"_s, u"Counsel Success Fee %"_s, u"Solicitor's Success Fee"_s,
                          u"Counsel's Success Fee"_s, u"VAT %"_s, u"VAT on Solicitor's Success Fee"_s,
                          u"VAT on Counsel's Success Fee"_s}},
        {u"SumCosts"_s, {u"Precedent H Phase"_s, u"Incurred Pre-Budget"_s,
                         u"Last Approved Budget / Agreed Budget Figure"_s, u"Incurred Post-Budget"_s}},
        {u"BillDetail_List"_s, {u"Total Base Costs"_s, u"Precedent H Phase"_s, u"Pre, Post or Non Budget"_s,
                                u"Part ID"_s, u"Profit Costs Incurred (not including any indemnity cap)"_s,
                                u"Base Profit Costs (including any indemnity cap)"_s, u"Total Costs"_s}},
        {u"LTM_List"_s, {}}};
    for (const TShippedWorkbook& w : kr::ebills::ShippedWorkbooks()) {
        const std::string Name = w.FileName.toStdString();
        kr::TWorkbook Book;
        kr::ReadWorkbookFile(Book, PathOf(w.FileName));
        int Choices = 0;
        for (int i = 1; i <= Book.SheetCount(); ++i)
            if (Book.Sheet(i).Name() == u"Data Validation Source"_s) {
                const kr::TWorksheet& s = Book.Sheet(i);
                EXPECT_TRUE(s.Hidden());
                EXPECT_EQ(QStringList({s.Value(1, 1).AsText(), s.Value(2, 1).AsText(), s.Value(3, 1).AsText()}),
                          QStringList({u"Pre-Budget"_s, u"Budgeted"_s, u"Non-Budgeted"_s}));
                ++Choices;
            }
        EXPECT_EQ(Choices, 1) << Name;
        if (w.Family == TShippedFamily::COP)
            continue;
        for (const QString& n : {u"FundingList"_s, u"LTMList"_s, u"PhaseTaskList"_s, u"tasklist"_s,
                                 u"ActivityCodeList"_s, u"expensenumbers"_s})
            EXPECT_FALSE(Book.NameRefersTo(n).isEmpty()) << Name << " " << n.toStdString();
        std::map<QString, const kr::TXLTable*> Tables;
        for (int i = 1; i <= Book.SheetCount(); ++i)
            for (const kr::TXLTable& t : Book.Sheet(i).Tables())
                Tables[t.Name] = &t;
        for (const auto& [Table, Columns] : Quoted) {
            ASSERT_TRUE(Tables.count(Table)) << Name << " " << Table.toStdString();
            QSet<QString> Have;
            for (const kr::TXLTableColumn& c : Tables.at(Table)->Columns)
                Have.insert(c.Name);
            for (const QString& c : Columns)
                EXPECT_TRUE(Have.contains(c)) << Name << " " << Table.toStdString() << "[" << c.toStdString() << "]";
            // Calculated columns name only columns their table has.
            for (const kr::TXLTableColumn& c : Tables.at(Table)->Columns)
                for (const QString& q : QuotedColumns(c.Formula, Table))
                    EXPECT_TRUE(Have.contains(q)) << Name << " " << c.Name.toStdString() << " quotes " << q.toStdString();
        }
        // The lists over the funding and legal-team tables start on their
        // first data row.
        const QString Funding = Book.NameRefersTo(u"FundingList"_s);
        EXPECT_TRUE(Funding.startsWith(u'\'' + QString(w.SheetOf(6)->Title).replace(u"'"_s, u"''"_s) + u"'!$A$3:"_s))
            << Funding.toStdString();
        const bool Version2 = w.Family == TShippedFamily::Version2 || w.Family == TShippedFamily::Version2Alt;
        int Formulas = 0;
        for (const kr::TXLTableColumn& c : Tables.at(u"BillDetail_List"_s)->Columns)
            Formulas += c.Formula.isEmpty() ? 0 : 1;
        EXPECT_EQ(Formulas, Version2 ? 34 : 0) << Name << ": columns 22 to 55 of version 2 are calculated";
        const bool Alt = w.Family == TShippedFamily::NewBillAlt || w.Family == TShippedFamily::Version2Alt;
        EXPECT_EQ(Tables.at(u"BillDetail_List"_s)->Columns.size(), Alt || Version2 ? 56 : 55) << Name;
    }
}

// The Court of Protection workbooks: the bill detail's table where its
// writer puts the lines (sheet 6, header on row 1, two prepared rows, A to
// X), the first sheet free for the matter block, and the table's formulas
// working out a line's claimed and allowed figures from the fee earners'
// rates and the parts' VAT rates; the bill summary's sums over them and
// the final costs certificate's free cells.
TEST_F(ShippedWorkbooks, CourtOfProtectionBillDetailWorksOutItsLines)
{
    for (const TShippedWorkbook& w : kr::ebills::ShippedWorkbooks()) {
        if (w.Family != TShippedFamily::COP)
            continue;
        const std::string Name = w.FileName.toStdString();
        kr::TWorkbook Book;
        kr::ReadWorkbookFile(Book, PathOf(w.FileName));
        ASSERT_GE(Book.SheetCount(), 13) << Name;
        for (int r = 1; r <= 40; ++r)
            for (int c = 1; c <= 5; ++c)
                EXPECT_TRUE(Book.Sheet(1).Value(r, c).IsEmpty()) << Name << " front sheet row " << r << " col " << c;
        kr::TWorksheet& Detail = Book.Sheet(6);
        ASSERT_EQ(Detail.Tables().size(), 1) << Name;
        const kr::TXLTable& t = Detail.Tables().first();
        EXPECT_EQ(t.Name, u"BillDetail_List"_s);
        EXPECT_EQ(t.Range.Top, 1) << "header on row 1, no title above it";
        EXPECT_EQ(t.Range.Bottom, 3) << "two prepared rows";
        ASSERT_EQ(t.Columns.size(), 24) << "columns A to X";
        EXPECT_EQ(t.Columns.at(18).Name, u"Profit Costs Claimed"_s);
        EXPECT_EQ(t.Columns.at(22).Name, u"VAT Claimed"_s);
        QSet<QString> Have;
        for (const kr::TXLTableColumn& c : t.Columns)
            Have.insert(c.Name);
        for (const kr::TXLTableColumn& c : t.Columns)
            for (const QString& q : QuotedColumns(c.Formula, t.Name))
                EXPECT_TRUE(Have.contains(q)) << c.Name.toStdString() << " quotes " << q.toStdString();
        // The columns the writer leaves to the table hold formulas in both
        // prepared rows; the ones it fills do not.
        for (const int Col : {7, 9, 11, 13, 16, 17, 20, 22, 24})
            for (const int Row : {2, 3})
                EXPECT_EQ(Detail.Value(Row, Col).Kind(), kr::TXLValueKind::Formula) << Name << " col " << Col;
        for (const int Col : {1, 2, 3, 4, 5, 6, 8, 10, 12, 21})
            EXPECT_NE(Detail.Value(2, Col).Kind(), kr::TXLValueKind::Formula) << Name << " col " << Col;

        // One fee earner at 250.00, one part at 20 %, a line of 1.5 hours
        // and one of 0.2 hours with a disbursement of 100.00.
        kr::TWorksheet& FeeEarners = Book.Sheet(4);
        FeeEarners.SetValue(8, 1, kr::TXLValue(u"AB"_s));
        FeeEarners.SetValue(8, 4, kr::TXLValue(u"A"_s));
        FeeEarners.SetValue(8, 6, kr::TXLValue(250.0));
        Book.Sheet(5).SetValue(3, 1, kr::TXLValue(u"Part 1"_s));
        Book.Sheet(5).SetValue(3, 3, kr::TXLValue(0.2));
        for (const int Row : {2, 3}) {
            Detail.SetValue(Row, 2, kr::TXLValue(u"Part 1"_s));
            Detail.SetValue(Row, 12, kr::TXLValue(u"AB"_s));
        }
        Detail.SetValue(2, 10, kr::TXLValue(1.5));
        Detail.SetValue(3, 10, kr::TXLValue(0.2));
        Detail.SetValue(3, 21, kr::TXLValue(100.0));
        EXPECT_EQ(kr::CalculateFormulas(Book), 0) << Name;
        struct TExpect
        {
            int Row, Col;
            double Value;
        };
        for (const TExpect& e : std::initializer_list<TExpect>{
                 {2, 14, 250.0}, {2, 19, 375.0}, {2, 20, 375.0}, {2, 23, 75.0}, {2, 24, 75.0}, {2, 18, 0.2},
                 {3, 19, 50.0}, {3, 22, 100.0}, {3, 23, 30.0}, {3, 24, 30.0}})
            EXPECT_DOUBLE_EQ(Detail.Value(e.Row, e.Col).Result().Number(), e.Value)
                << Name << " row " << e.Row << " col " << e.Col;
        EXPECT_EQ(Detail.Value(2, 7).Result().AsText(), u"A"_s) << "the grade from the fee earners";

        // The bill summary sums the lines, claimed and allowed, and adds the
        // assessment fee of B9 and C9 to the grand total.
        kr::TWorksheet& Summary = Book.Sheet(7);
        EXPECT_TRUE(Summary.Value(9, 2).IsEmpty() && Summary.Value(9, 3).IsEmpty()) << Name;
        Summary.SetValue(9, 2, kr::TXLValue(255.0));
        Summary.SetValue(9, 3, kr::TXLValue(255.0));
        EXPECT_EQ(kr::CalculateFormulas(Book), 0) << Name;
        for (const int Col : {2, 3})
            for (const TExpect& e : std::initializer_list<TExpect>{
                     {5, Col, 425.0}, {6, Col, 105.0}, {7, Col, 100.0}, {8, Col, 630.0}, {10, Col, 885.0}})
                EXPECT_DOUBLE_EQ(Summary.Value(e.Row, e.Col).Result().Number(), e.Value)
                    << Name << " summary row " << e.Row << " col " << e.Col;

        // The final costs certificate leaves free the cells the program
        // links or writes, and E13 for the date; its wording stands beside.
        const kr::TWorksheet& Cert = Book.Sheet(13);
        for (const auto& [Row, Col] : std::initializer_list<std::pair<int, int>>{
                 {4, 5}, {7, 2}, {7, 5}, {9, 2}, {9, 5}, {10, 2}, {11, 5}, {13, 5}, {16, 2}, {18, 2}})
            EXPECT_TRUE(Cert.Value(Row, Col).IsEmpty()) << Name << " certificate row " << Row << " col " << Col;
        EXPECT_EQ(Cert.Value(4, 4).AsText(), u"S.C.C.O. Ref:"_s) << Name;
        EXPECT_TRUE(Cert.Value(25, 2).AsText().contains(u"Royal Courts of Justice, Strand"_s)) << Name;
        EXPECT_TRUE(Cert.Value(25, 2).AsText().contains(u"10.00 a.m. and 4.30 p.m."_s)) << Name;
        EXPECT_FALSE(Cert.PageSetup().Landscape) << Name;

        // The three summaries' tables hold their data from row 4 in two
        // prepared rows, below the sheet's title, with their allowed
        // columns beside the claimed ones.
        struct TSummary
        {
            int Sheet;
            const char16_t* Table;
            int Columns;
            const char16_t* Last;
        };
        for (const TSummary& e : {TSummary{8, u"ActivitySummary_List", 6, u"Allowed VAT"},
                                  TSummary{9, u"CommsSummary_List", 6, u"Allowed Profit Costs"},
                                  TSummary{10, u"GradeSummary_List", 8, u"Allowed Profit Costs"}}) {
            const kr::TWorksheet& Sheet = Book.Sheet(e.Sheet);
            ASSERT_EQ(Sheet.Tables().size(), 1) << Name << " sheet " << e.Sheet;
            const kr::TXLTable& t = Sheet.Tables().first();
            EXPECT_EQ(t.Name, QString::fromUtf16(e.Table)) << Name;
            EXPECT_EQ(t.Range.Top, 3) << Name << " sheet " << e.Sheet << ": data from row 4";
            EXPECT_EQ(t.Range.Bottom, 5) << Name << " sheet " << e.Sheet << ": two prepared rows";
            ASSERT_EQ(t.Columns.size(), e.Columns) << Name << " sheet " << e.Sheet;
            EXPECT_EQ(t.Columns.last().Name, QString::fromUtf16(e.Last)) << Name;
            EXPECT_EQ(Sheet.Value(1, 1).AsText(), Sheet.Name()) << Name << ": the title no writer overwrites";
        }
    }
}

} // namespace

namespace {

// The build writes them where the built program looks: the data folder
// beside its bin folder, "share/karvell/XLSX Templates".
TEST(BuiltWorkbooks, StandWhereTheBuiltProgramFindsThem)
{
    const QString Build = qEnvironmentVariable("KARVELL_BINARY_DIR");
    if (Build.isEmpty())
        GTEST_SKIP() << "no build folder given";
    const QDir Folder(QDir(Build).filePath(u"bin/../share/karvell/XLSX Templates"_s));
    for (const TShippedWorkbook& w : kr::ebills::ShippedWorkbooks()) {
        ASSERT_TRUE(Folder.exists(w.FileName)) << w.FileName.toStdString();
        kr::TWorkbook Book;
        kr::ReadWorkbookFile(Book, Folder.filePath(w.FileName));
        ASSERT_EQ(Book.SheetCount(), w.Sheets.size()) << w.FileName.toStdString();
        for (int i = 0; i < w.Sheets.size(); ++i)
            EXPECT_EQ(Book.Sheet(i + 1).Name(), w.Sheets.at(i).Title) << w.FileName.toStdString();
    }
}

} // namespace

namespace {

// The keys of a code list: the first column of the range its name gives.
QStringList CodeListKeys(const kr::TWorkbook& Book, const QString& Name)
{
    static const QRegularExpression Range(uR"(^'(.+)'!\$([A-Z]+)\$(\d+):\$[A-Z]+\$(\d+)$)"_s);
    const QRegularExpressionMatch m = Range.match(Book.NameRefersTo(Name));
    if (!m.hasMatch())
        return {};
    QStringList Keys;
    for (int i = 1; i <= Book.SheetCount(); ++i)
        if (Book.Sheet(i).Name() == m.captured(1).replace(u"''"_s, u"'"_s)) {
            const int Col = ColumnNumber(m.captured(2));
            for (int r = m.captured(3).toInt(); r <= m.captured(4).toInt(); ++r)
                Keys << Book.Sheet(i).Value(r, Col).AsText();
        }
    return Keys;
}

} // namespace

TEST_F(ShippedWorkbooks, TheCodeListsAreKeyedByTheCodesTheLinesCarry)
{
    for (const TShippedWorkbook& w : kr::ebills::ShippedWorkbooks()) {
        if (w.Family != TShippedFamily::NewBill && w.Family != TShippedFamily::Version2)
            continue;
        kr::TWorkbook Book;
        kr::ReadWorkbookFile(Book, PathOf(w.FileName));
        const QStringList Phases = CodeListKeys(Book, u"PhaseTaskList"_s);
        for (const QString& Code : {u"P1"_s, u"P3"_s, u"P7"_s, u"P14"_s, u"P15"_s})
            EXPECT_TRUE(Phases.contains(Code)) << w.FileName.toStdString() << " " << Code.toStdString();
        // A line's task, activity and expense codes are the table's codes
        // turned into new-bill codes.
        QString Code, NB, Description;
        ASSERT_TRUE(TCodeLookup::GetNBCodeAndDescription(uctActivity, 0, Code, NB, Description));
        EXPECT_TRUE(CodeListKeys(Book, u"ActivityCodeList"_s).contains(NB)) << NB.toStdString();
        ASSERT_TRUE(TCodeLookup::GetNBCodeAndDescription(uctExpense, 0, Code, NB, Description));
        EXPECT_TRUE(CodeListKeys(Book, u"expensenumbers"_s).contains(NB)) << NB.toStdString();
        ASSERT_TRUE(TCodeLookup::GetTaskCodeAndDescription(0, Code, Description));
        EXPECT_TRUE(CodeListKeys(Book, u"tasklist"_s).contains(TCodeLookup::JCodeToNewBillCode(Code)))
            << Code.toStdString();
        EXPECT_FALSE(CodeListKeys(Book, u"tasklist"_s).contains(Code)) << "no table code as a key";
    }
}

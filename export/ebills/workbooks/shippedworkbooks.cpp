#include "export/ebills/workbooks/shippedworkbooks.h"

#include "export/ebills/workbooks/altshading.h"
#include "export/ebills/workbooks/v2tables.h"

#include "reference/codetables/codelookup.h"
#include "reference/codetables/phasetaskactivity.h"
#include "writers/workbook.h"
#include "writers/xlsx/xlsxbook.h"
#include "writers/xlsxpackage.h"
#include "writers/xlsxxml.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kr::ebills {
namespace {

// --- The Precedent S sheets

// The logical sheets and their titles without a number.
QString PrecedentSTitle(int Logical, TShippedFamily Family)
{
    switch (Logical) {
    case GuidanceSheet: return u"Guidance"_s;
    case 1: return u"Front Sheet"_s;
    case 2: return u"Certificates"_s;
    case 3: return u"Synopsis"_s;
    case 4: return u"Master Chronology"_s;
    case 5: return u"Legal Team"_s;
    case 6: return u"Funding & Parts"_s;
    // The first-generation filler's links name this sheet by its title.
    case 7: return Family == TShippedFamily::NewBillAlt ? u"SAC"_s : u"Summarily Assessed Costs"_s;
    case 8: return u"Summary by Phase"_s;
    case 9: return u"Summary by Task"_s;
    case 10: return u"Budget Comparison"_s;
    case 11: return u"Summary by Part"_s;
    case 12: return u"Summary of Communications"_s;
    case 13: return u"Further Information"_s;
    case 14: return u"Detailed Bill"_s;
    }
    return QString();
}

// The logical sheets in workbook order (the guidance sheet first).
QList<int> PrecedentSOrder(TShippedFamily Family, bool Preview)
{
    if (Family == TShippedFamily::NewBillAlt || Family == TShippedFamily::Version2Alt)
        return {GuidanceSheet, 1, 2, 3, 4, 5, 7, 6, 14, 10, 8, 9, 11, 12, 13};
    // The preview workbook has no sheet for logical sheet 13, which no
    // writer fills: from there on logical and workbook numbers agree.
    if (Preview)
        return {GuidanceSheet, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14};
    return {GuidanceSheet, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
}

// The number a title carries: the first-generation workbook numbers its
// sheets in the order of the print version (so its summarily assessed
// costs sheet is "12. "), version 2 by logical sheet, the version-2 Alt
// workbook by tab; the first-generation Alt workbook has short titles.
int PrecedentSTitleNumber(TShippedFamily Family, int Logical, int Position)
{
    if (Logical == GuidanceSheet)
        return 0;
    switch (Family) {
    case TShippedFamily::NewBill: {
        static const std::map<int, int> PrintOrder = {{1, 1}, {2, 2},  {3, 3},  {4, 4},   {5, 5},
                                                      {8, 6}, {9, 7},  {10, 8}, {6, 9},   {11, 10},
                                                      {12, 11}, {7, 12}, {14, 13}};
        const auto It = PrintOrder.find(Logical);
        return It == PrintOrder.end() ? 0 : It->second;
    }
    case TShippedFamily::NewBillAlt: return 0;
    case TShippedFamily::Version2: return Logical;
    case TShippedFamily::Version2Alt: return Position - 1;
    case TShippedFamily::COP: return 0;
    }
    return 0;
}

// The worksheet part names of the first-generation filler's sheets; the
// other sheets take the names left, in workbook order.
const std::map<int, QString>& NewBillSheetParts()
{
    static const std::map<int, QString> Parts = {
        {1, u"sheet2"_s}, {2, u"sheet3"_s}, {3, u"sheet4"_s}, {4, u"sheet5"_s},
        {8, u"sheet7"_s}, {9, u"sheet8"_s}, {11, u"sheet11"_s}};
    return Parts;
}

// Table names and the logical sheets that hold them.
struct TableKind
{
    QString Name;
    int Logical;
};
const TableKind LTMTable{u"LTM_List"_s, 5}, FundingTable{u"Funding_List"_s, 6},
    SACTable{u"SAC_Table"_s, 7}, BudgetTable{u"SumCosts"_s, 10}, DetailTable{u"BillDetail_List"_s, 14};

// The table part names of each family, in the filler's numbering.
QList<TShippedTable> PrecedentSTables(TShippedFamily Family)
{
    auto Make = [](const TableKind& k, int Part) {
        return TShippedTable{k.Name, u"table%1"_s.arg(Part), k.Logical};
    };
    switch (Family) {
    case TShippedFamily::NewBill:
        return {Make(LTMTable, 1), Make(BudgetTable, 2), Make(FundingTable, 3), Make(SACTable, 4),
                Make(DetailTable, 5)};
    case TShippedFamily::NewBillAlt:
        return {Make(LTMTable, 1), Make(SACTable, 2), Make(FundingTable, 3), Make(DetailTable, 4),
                Make(BudgetTable, 5)};
    default:
        return {Make(LTMTable, 1), Make(FundingTable, 2), Make(SACTable, 3), Make(BudgetTable, 4),
                Make(DetailTable, 5)};
    }
}

TShippedWorkbook PrecedentSWorkbook(const QString& FileName, TShippedFamily Family, bool Preview,
                                    QChar Shading = QChar())
{
    TShippedWorkbook w;
    w.Shading = Shading;
    w.FileName = FileName;
    w.Family = Family;
    w.Preview = Preview;
    const QList<int> Order = PrecedentSOrder(Family, Preview);
    for (int i = 0; i < Order.size(); ++i) {
        TShippedSheet s;
        s.Logical = Order.at(i);
        const int Number = PrecedentSTitleNumber(Family, s.Logical, i + 1);
        s.Title = PrecedentSTitle(s.Logical, Family);
        if (Number > 0)
            s.Title = u"%1. %2"_s.arg(Number).arg(s.Title);
        w.Sheets.append(s);
    }
    w.Sheets.append({ValidationSourceSheet, u"Data Validation Source"_s, {}, true});
    w.Sheets.append({CodeListsSheet, u"Code Lists"_s, {}, true});
    // Part names: the filler's names where the family fixes them, the
    // workbook's own order elsewhere.
    QStringList Free;
    for (int i = 1; i <= 18; ++i)
        Free << u"sheet%1"_s.arg(i);
    if (Family == TShippedFamily::NewBill) {
        for (TShippedSheet& s : w.Sheets) {
            const auto It = NewBillSheetParts().find(s.Logical);
            if (It != NewBillSheetParts().end()) {
                s.PartName = It->second;
                Free.removeOne(It->second);
            }
        }
        for (TShippedSheet& s : w.Sheets)
            if (s.PartName.isEmpty())
                s.PartName = Free.takeFirst();
    } else {
        for (int i = 0; i < w.Sheets.size(); ++i)
            w.Sheets[i].PartName = u"sheet%1"_s.arg(i + 1);
    }
    w.Tables = PrecedentSTables(Family);
    return w;
}

// The Court of Protection workbook's tables besides its bill detail: the
// fee earners (sheet 4, first data row 8) and the parts (sheet 5, first
// data row 3), which the bill detail's rates are looked up in.
const QString COPFeeEarnerTable = u"FeeEarner_List"_s, COPPartTable = u"Parts_List"_s;
// The three summaries (sheets 8 to 10), each with its data from row 4,
// which the program fills only for the spreadsheet preview.
const QString COPActivityTable = u"ActivitySummary_List"_s, COPCommsTable = u"CommsSummary_List"_s,
              COPGradeTable = u"GradeSummary_List"_s;
bool IsCOPSummaryTable(const QString& Name)
{
    return Name == COPActivityTable || Name == COPCommsTable || Name == COPGradeTable;
}

TShippedWorkbook COPWorkbook(const QString& FileName, bool Preview)
{
    static const char16_t* const Titles[] = {
        u"1. Front Sheet", u"2. Background", u"3. Parties", u"4. Fee Earners", u"5. Parts",
        u"6. Bill Detail", u"7. Bill Summary", u"8. Activity Summary", u"9. Communications",
        u"10. Grade Summary", u"11. Certificates", u"12. Notes", u"13. Final Costs Certificate"};
    TShippedWorkbook w;
    w.FileName = FileName;
    w.Family = TShippedFamily::COP;
    w.Preview = Preview;
    for (int i = 0; i < int(std::size(Titles)); ++i)
        w.Sheets.append({i + 1, QString::fromUtf16(Titles[i]), {}, false});
    w.Sheets.append({ValidationSourceSheet, u"Data Validation Source"_s, {}, true});
    w.Sheets.append({CodeListsSheet, u"Code Lists"_s, {}, true});
    for (int i = 0; i < w.Sheets.size(); ++i)
        w.Sheets[i].PartName = u"sheet%1"_s.arg(i + 1);
    w.Tables = {{COPFeeEarnerTable, u"table1"_s, 4},        {COPPartTable, u"table2"_s, 5},
                {u"BillDetail_List"_s, u"table3"_s, 6}, {COPActivityTable, u"table4"_s, 8},
                {COPCommsTable, u"table5"_s, 9},        {COPGradeTable, u"table6"_s, 10}};
    return w;
}

QList<TShippedWorkbook> MakeShippedWorkbooks()
{
    using F = TShippedFamily;
    QList<TShippedWorkbook> List;
    List << PrecedentSWorkbook(u"New Bill Template.xlsx"_s, F::NewBill, false);
    for (const QString& Shade : {u"C"_s, u"G"_s, u"N"_s})
        List << PrecedentSWorkbook(u"New Bill Template Alt-%1.xlsx"_s.arg(Shade), F::NewBillAlt, false, Shade.at(0));
    List << PrecedentSWorkbook(u"Precedent S Template v2.xlsx"_s, F::Version2, false)
         << PrecedentSWorkbook(u"Precedent S Template v2-P.xlsx"_s, F::Version2, true);
    for (const QString& Shade : {u"C"_s, u"G"_s, u"N"_s})
        List << PrecedentSWorkbook(u"Precedent S Template v2 Alt-%1.xlsx"_s.arg(Shade), F::Version2Alt, false, Shade.at(0))
             << PrecedentSWorkbook(u"Precedent S Template v2 Alt-%1-P.xlsx"_s.arg(Shade), F::Version2Alt, true,
                                   Shade.at(0));
    List << COPWorkbook(u"COP-E Template.xlsx"_s, false) << COPWorkbook(u"COP-E Template-P.xlsx"_s, true);
    return List;
}

// --- Tables

struct Column
{
    QString Name;
    QString Formula; // of the version-2 prepared rows
};

// The detailed bill's columns: the names its formulas quote and, for the
// version-2 workbooks, the formulas of its calculated columns.
QList<Column> Columns(const QList<TTableColumn>& From)
{
    QList<Column> List;
    for (const TTableColumn& c : From)
        List.append({c.Name, c.Formula});
    return List;
}

QList<Column> DetailColumns() { return Columns(Version2DetailColumns()); }

QList<Column> Plain(std::initializer_list<const char16_t*> Names)
{
    QList<Column> List;
    for (const char16_t* n : Names)
        List.append({QString::fromUtf16(n), {}});
    return List;
}

// The Court of Protection tables' columns. The bill's writer fills the
// bill detail's columns A to F, H, J, L, N, O and R to X of each line; the
// formulas of the others, and the allowed amounts, are this program's own
// design: the costs officer's allowed time, rate, disbursements and VAT
// start equal to the claimed ones, the rate comes from the fee earners
// table, the VAT rate from the line's part, and the claimed profit is the
// time at the rate (a lump sum is written as it stands).
QList<Column> COPColumns(const QString& Table)
{
    if (Table == COPFeeEarnerTable)
        return {{u"ID"_s, {}},          {u"Name"_s, {}}, {u"Status"_s, {}}, {u"Grade"_s, {}},
                {u"Further Information"_s, {}}, {u"Rate"_s, {}},
                {u"Rate Allowed"_s, u"FeeEarner_List[[#This Row],[Rate]]"_s},
                {u"Rate From"_s, {}},   {u"Assessor's Comments"_s, {}}};
    if (Table == COPPartTable)
        return Plain({u"Part ID", u"Description", u"VAT Rate"});
    // The summaries' allowed columns are the costs officer's to fill in;
    // the program's preview starts them as the claimed figures.
    if (Table == COPActivityTable)
        return Plain({u"Activity Name", u"FE Grade Claimed", u"Claimed Profit Costs", u"Claimed VAT",
                      u"Allowed Profit Costs", u"Allowed VAT"});
    if (Table == COPCommsTable)
        return Plain({u"External Party Name", u"Activity Name", u"Claimed Time", u"Claimed Profit Costs",
                      u"Allowed Time", u"Allowed Profit Costs"});
    if (Table == COPGradeTable)
        return Plain({u"FE Grade Claimed", u"FE Grade Allowed", u"FE Rate Claimed", u"FE Rate Allowed",
                      u"Claimed Time", u"Claimed Profit Costs", u"Allowed Time", u"Allowed Profit Costs"});
    auto Row = [](const char16_t* Col) { return u"BillDetail_List[[#This Row],["_s + QString::fromUtf16(Col) + u"]]"_s; };
    // A text of the fee earner's row: joined to "" so that an empty cell
    // gives an empty text, as every spreadsheet program agrees, not 0.
    auto FeeEarnerText = [&](int Col) {
        return u"IFERROR(VLOOKUP(%1,COPFeeEarnerList,%2,FALSE)&\"\",\"\")"_s.arg(Row(u"Fee Earner")).arg(Col);
    };
    return {{u"Item No"_s, {}},
            {u"Part ID"_s, {}},
            {u"Date"_s, {}},
            {u"Description"_s, {}},
            {u"Party"_s, {}},
            {u"Activity Code"_s, {}},
            {u"Grade"_s, FeeEarnerText(4)},
            {u"Expense Code"_s, {}},
            {u"Fee Earner Name"_s, FeeEarnerText(2)},
            {u"Time Claimed"_s, {}},
            {u"Time Allowed"_s, Row(u"Time Claimed")},
            {u"Fee Earner"_s, {}},
            {u"Rate From"_s, FeeEarnerText(8)},
            {u"Rate Claimed"_s, u"IFERROR(VLOOKUP(%1,COPFeeEarnerList,6,FALSE),0)"_s.arg(Row(u"Fee Earner"))},
            {u"Rate Allowed"_s, Row(u"Rate Claimed")},
            {u"Part VAT Rate"_s, u"IFERROR(VLOOKUP(%1,COPPartList,3,FALSE),0)"_s.arg(Row(u"Part ID"))},
            {u"Time Costs Claimed"_s, u"ROUND(%1*%2,2)"_s.arg(Row(u"Time Claimed"), Row(u"Rate Claimed"))},
            {u"VAT Rate"_s, Row(u"Part VAT Rate")},
            {u"Profit Costs Claimed"_s, Row(u"Time Costs Claimed")},
            {u"Profit Costs Allowed"_s, u"ROUND(%1*%2,2)"_s.arg(Row(u"Time Allowed"), Row(u"Rate Allowed"))},
            {u"Disbursements Claimed"_s, {}},
            {u"Disbursements Allowed"_s, Row(u"Disbursements Claimed")},
            {u"VAT Claimed"_s, u"ROUND((%1+%2)*%3,2)"_s.arg(Row(u"Profit Costs Claimed"), Row(u"Disbursements Claimed"),
                                                             Row(u"VAT Rate"))},
            {u"VAT Allowed"_s, u"ROUND((%1+%2)*%3,2)"_s.arg(Row(u"Profit Costs Allowed"),
                                                             Row(u"Disbursements Allowed"), Row(u"VAT Rate"))}};
}

// The number formats of the Court of Protection bill detail's prepared
// rows, by column from 1: the date, hours, money and rates.
QString COPNumberFormat(int Col)
{
    if (Col == 3)
        return u"dd/mm/yyyy"_s;
    if (Col == 10 || Col == 11)
        return u"0.00"_s;
    if (Col == 16 || Col == 18)
        return u"0.00%"_s;
    if (Col == 14 || Col == 15 || Col == 17 || Col >= 19)
        return u"#,##0.00"_s;
    return {};
}

QList<Column> TableColumns(const QString& Table, TShippedFamily Family)
{
    if (Table == LTMTable.Name) {
        // The first-generation filler writes eight columns, counsel's
        // success fee eighth, where the detailed bill's lookups read it;
        // version 2 adds the budgeted rate as the seventh.
        if (Family == TShippedFamily::NewBill || Family == TShippedFamily::NewBillAlt)
            return Plain({u"ID", u"Name", u"Status", u"Grade", u"Further Information", u"Hourly Rate",
                          u"Rate From", u"Counsel Success Fee %"});
        return Columns(Version2LTMColumns());
    }
    if (Table == FundingTable.Name && (Family == TShippedFamily::Version2 || Family == TShippedFamily::Version2Alt))
        return Columns(Version2FundingColumns());
    if (Table == FundingTable.Name)
        return Plain({u"Part ID", u"Part Name", u"Success Fee %", u"VAT Rate", u"Profit Costs incurred",
                      u"Indemnity Principle Limit ", u"Funding PerCent Allowed", u"Base Profit Costs"});
    if (Table == SACTable.Name && (Family == TShippedFamily::Version2 || Family == TShippedFamily::Version2Alt))
        return Columns(Version2SACColumns());
    if (Table == SACTable.Name)
        return Plain({u"Part ID", u"Date", u"Description", u"Counsel", u"Profit Costs Allowed",
                      u"Counsel Fees Allowed", u"DisbursementsAllowed", u"Solicitor's Success Fee %",
                      u"Counsel Success Fee %", u"Solicitor's Success Fee", u"Counsel's Success Fee", u"VAT %",
                      u"VAT on Solicitor's Success Fee", u"VAT on Counsel's Success Fee",
                      u"Total Success Fees inc VAT"});
    if (Table == BudgetTable.Name) {
        // The incurred columns sum the detailed bill by phase and budget
        // type; the departure is the budget mode's (the all-costs mode's
        // formula is written by the template). The filler writes its own.
        if (Family == TShippedFamily::NewBill || Family == TShippedFamily::NewBillAlt)
            return Plain({u"Precedent H Phase", u"Incurred Pre-Budget",
                          u"Last Approved Budget / Agreed Budget Figure", u"Incurred Post-Budget", u"Variance"});
        auto Incurred = [](const char16_t* Type) {
            return uR"(SUMIFS(BillDetail_List[Total Base Costs],BillDetail_List[Precedent H Phase],SumCosts[[#This Row],[Precedent H Phase]],BillDetail_List[Pre, Post or Non Budget],")"_s
                   + QString::fromUtf16(Type) + u"\")"_s;
        };
        return {{u"Precedent H Phase"_s, {}},
                {u"Incurred Pre-Budget"_s, Incurred(u"Pre-Budget")},
                {u"Last Approved Budget / Agreed Budget Figure"_s, {}},
                {u"Incurred Post-Budget"_s, Incurred(u"Budgeted")},
                {u"Variance"_s, uR"(SumCosts[[#This Row],[Incurred Post-Budget]]-SumCosts[[#This Row],[Last Approved Budget / Agreed Budget Figure]])"_s}};
    }
    if (Family == TShippedFamily::COP)
        return COPColumns(Table);
    QList<Column> List = DetailColumns();
    // The party-order column: the first generation's alternative layout
    // only; every version-2 table has all 56 columns (the standard
    // template never writes the last).
    if (Family == TShippedFamily::NewBill)
        List.removeLast();
    // The first-generation filler writes its own formulas.
    if (Family == TShippedFamily::NewBill || Family == TShippedFamily::NewBillAlt)
        for (Column& c : List)
            c.Formula.clear();
    return List;
}

// The value a prepared row's formula shows before anything is filled in.
TXLValue PreparedResult(const QString& Formula)
{
    if (Formula.endsWith(u"\" \")"_s))
        return TXLValue(u" "_s);
    if (Formula.endsWith(u"\"\")"_s))
        return TXLValue(QString());
    return TXLValue(0);
}

constexpr int TitleRow = 1, HeaderRow = 2, FirstDataRow = 3, PreparedRows = 2;

QString SheetReference(const QString& Title)
{
    QString Quoted = Title;
    Quoted.replace(u'\'', u"''"_s);
    return u'\'' + Quoted + u'\'';
}

QString ColumnLetters(int Col)
{
    const QString Ref = CellReference(1, Col);
    return Ref.left(Ref.size() - 1);
}

// The alternative layout's header fill of a table: the print version's
// header colour of its table kind, grey in the grey workbook, none in the
// plain one.
TColor HeaderFill(const QString& Table, QChar Shading)
{
    if (Shading != u'C' && Shading != u'G')
        return clNone;
    static const std::map<QString, int32_t> Kinds = {
        {LTMTable.Name, 0}, {FundingTable.Name, 1}, {SACTable.Name, 2}, {DetailTable.Name, 3}, {BudgetTable.Name, 4}};
    const auto It = Kinds.find(Table);
    return ColourFromRGB(AltHeaderRGB(AltShadingOf(Shading), It == Kinds.end() ? -1 : It->second));
}

// The number formats of the tables' prepared rows the spreadsheet
// writer's rows copy (it writes values only), in the version-2 workbooks
// and the first-generation one the XML e-bill's template fills: dates,
// hours, money and percentages by column (from 1); none for text. The
// first generation's legal team has no budgeted rate.
QString PreparedNumberFormat(const QString& Table, int Col, bool FirstGeneration)
{
    static const QString Date = u"dd/mm/yyyy"_s, Hours = u"0.00"_s, Money = u"#,##0.00"_s, Percent = u"0.00%"_s;
    auto In = [Col](std::initializer_list<int> Cols) { return std::find(Cols.begin(), Cols.end(), Col) != Cols.end(); };
    if (Table == DetailTable.Name) {
        if (Col == 4)
            return Date;
        if (Col == 7)
            return Hours;
        if (In({19, 32, 33, 34}))
            return Percent;
        if (In({9, 10, 11, 12, 22, 23, 31}) || (Col >= 35 && Col <= 51))
            return Money;
    } else if (Table == SACTable.Name) {
        if (Col == 2)
            return Date;
        if (In({8, 9, 12}))
            return Percent;
        if (In({5, 6, 7, 10, 11, 13, 14, 15}))
            return Money;
    } else if (Table == LTMTable.Name) {
        if (Col == 6 || (Col == 7 && !FirstGeneration))
            return Money;
        if (Col == (FirstGeneration ? 8 : 9))
            return Percent;
    } else if (Table == FundingTable.Name) {
        if (In({3, 4, 7}))
            return Percent;
        if (In({5, 6, 8}))
            return Money;
    }
    return {};
}

// A table on the sheet: header row 2, two prepared rows, the calculated
// columns' formulas in both; with Formats, the prepared rows' number
// formats.
void AddTable(TWorkbook& Book, TWorksheet& Sheet, const QString& Name, const QList<Column>& Columns,
              TColor Fill, const std::function<QString(int)>& FormatOf = {}, int HeaderRowNo = HeaderRow)
{
    const int FirstRow = HeaderRowNo + 1;
    TXLCellFormat Header;
    Header.Bold = true;
    Header.Wrap = true;
    Header.VAlign = xvaTop;
    if (Fill != clNone) {
        Header.SolidFill = true;
        Header.FillColour = Fill;
    }
    const int HeaderFormat = Book.FormatIndex(Header);
    TXLTable t;
    t.Name = Name;
    t.Range = {HeaderRowNo, 1, HeaderRowNo + PreparedRows, int(Columns.size())};
    for (int i = 0; i < Columns.size(); ++i) {
        const Column& c = Columns.at(i);
        t.Columns.append({c.Name, c.Formula, TXLTotalFunction::None, {}});
        TXLCell& Head = Sheet.CellAt(HeaderRowNo, i + 1);
        Head.Value = TXLValue(c.Name);
        Head.FormatIndex = HeaderFormat;
        Sheet.SetColumnWidth(i + 1, 16);
        if (!c.Formula.isEmpty())
            for (int r = FirstRow; r < FirstRow + PreparedRows; ++r)
                Sheet.SetValue(r, i + 1, TXLValue::Formula(u'=' + c.Formula, PreparedResult(c.Formula)));
        if (const QString Format = FormatOf ? FormatOf(i + 1) : QString(); !Format.isEmpty()) {
            TXLCellFormat f;
            f.NumberFormat = Format;
            const int Index = Book.FormatIndex(f);
            for (int r = FirstRow; r < FirstRow + PreparedRows; ++r)
                Sheet.CellAt(r, i + 1).FormatIndex = Index;
        }
    }
    Sheet.Tables().append(t);
}

// A Court of Protection table with its header row where the writers
// expect it, and the names the bill detail's look-ups use.
void AddCOPTable(TWorkbook& Book, TWorksheet& Sheet, const QString& Name, const QList<Column>& Columns)
{
    if (IsCOPSummaryTable(Name)) {
        // Labels in the first two columns, then times as hours and money
        // (rates too) to the penny.
        const auto Hours = [&Name](int Col) {
            return Name == COPCommsTable ? Col == 3 || Col == 5 : Name == COPGradeTable && (Col == 5 || Col == 7);
        };
        AddTable(Book, Sheet, Name, Columns, clNone,
                 [=](int Col) { return Col < 3 ? QString() : Hours(Col) ? u"0.00"_s : u"#,##0.00"_s; }, 3);
        // Two lines for the headings that wrap.
        Sheet.SetRowHeight(3, 30);
        return;
    }
    const int Header = Name == COPFeeEarnerTable ? 7 : Name == COPPartTable ? 2 : 1;
    AddTable(Book, Sheet, Name, Columns, clNone,
             Name == COPFeeEarnerTable || Name == COPPartTable ? std::function<QString(int)>() : COPNumberFormat,
             Header);
    const QString Range = u"%1!$A$%2:$%3$%4"_s.arg(SheetReference(Sheet.Name()))
                              .arg(Header + 1)
                              .arg(ColumnLetters(int(Columns.size())))
                              .arg(1048576);
    if (Name == COPFeeEarnerTable)
        Book.DefineName(u"COPFeeEarnerList"_s, Range);
    else if (Name == COPPartTable)
        Book.DefineName(u"COPPartList"_s, Range);
}

void AddTitle(TWorkbook& Book, TWorksheet& Sheet, const QString& Text)
{
    TXLCellFormat Title;
    Title.Bold = true;
    Title.FontSize = 14;
    TXLCell& Cell = Sheet.CellAt(TitleRow, 1);
    Cell.Value = TXLValue(Text);
    Cell.FormatIndex = Book.FormatIndex(Title);
}

// The layout of a version-2 main summary the spreadsheet writer fills:
// its Total Bill texts go to the last column's rows 2 and 3, its rows
// from row 5 (each new row copies row 5's formats), the grand total last.
void AddSummaryLayout(TWorkbook& Book, TWorksheet& Sheet, int Logical, const TXLCellFormat& Heading,
                      const TXLCellFormat& Data)
{
    const QStringList Figures = {u"Counsel's Fees"_s, u"Other Disbs"_s, u"Base Profit Costs"_s,
                                 u"Total Base Costs"_s, u"Solicitor's Success Fees"_s, u"Counsel's Success Fees"_s,
                                 u"Total VAT"_s, u"ATEI Premium"_s, u"Total Costs"_s};
    QStringList Titles;
    int Texts = 0; // the leading text columns
    bool Time = false;
    switch (Logical) {
    case 11:
        Titles = QStringList{u"Part ID"_s, u"Part Name"_s} + Figures;
        Texts = 2;
        break;
    case 8:
        Titles = QStringList{u"Phase Name"_s} + Figures;
        Texts = 1;
        break;
    default: // 9: the time, then profit before counsel and disbursements
        Titles = QStringList{u"Task Name"_s,         u"Activity Name"_s, u"Expense Name"_s, u"LTM Grade"_s,
                             u"Time"_s,              u"Base Profit Costs"_s, u"Counsel's Base Fees"_s,
                             u"Other Disbs"_s}
                 + Figures.mid(3);
        Texts = 4;
        Time = true;
        break;
    }
    const int Last = int(Titles.size());
    constexpr int HeadingRow = 4, FirstRow = 5, GrandRow = 7;
    for (int c = 1; c <= Last; ++c) {
        TXLCell& Cell = Sheet.CellAt(HeadingRow, c);
        Cell.Value = TXLValue(Titles.at(c - 1));
        Cell.FormatIndex = Book.FormatIndex(Heading);
    }
    for (int r = FirstRow; r <= GrandRow; ++r)
        for (int c = 1; c <= Last; ++c) {
            TXLCellFormat f = Data;
            f.Bold = r == GrandRow;
            if (c > Texts) {
                f.HAlign = xhaRight;
                f.NumberFormat = Time && c == Texts + 1 ? u"0.00"_s : u"#,##0.00"_s;
            }
            Sheet.CellAt(r, c).FormatIndex = Book.FormatIndex(f);
        }
    // The Total Bill block: labels beside the writer's two money texts.
    const QString Labels[] = {u"Total Bill"_s, u"Success Fees on Summarily Assessed Costs"_s};
    for (int r = 2; r <= 3; ++r) {
        // Unwrapped, a long label runs over the empty cells to its left.
        TXLCellFormat Label = Heading;
        Label.HAlign = xhaRight;
        Label.Wrap = false;
        TXLCell& Cell = Sheet.CellAt(r, Last - 1);
        Cell.Value = TXLValue(Labels[r - 2]);
        Cell.FormatIndex = Book.FormatIndex(Label);
        TXLCellFormat Figure = Data;
        Figure.Bold = true;
        Figure.HAlign = xhaRight;
        Sheet.CellAt(r, Last).FormatIndex = Book.FormatIndex(Figure);
    }
    Sheet.SetRowHeight(HeadingRow, 30);
    Sheet.SetColumnWidth(1, Logical == 8 ? 40 : 24);
    for (int c = 2; c <= Texts; ++c)
        Sheet.SetColumnWidth(c, 28);
    for (int c = Texts + 1; c <= Last; ++c)
        Sheet.SetColumnWidth(c, 14);
    // One page wide, with the Total Bill on it.
    Sheet.PageSetup().FitToPage = true;
    Sheet.PageSetup().PagesWide = 1;
    Sheet.PageSetup().PagesTall = 0;
}

// The Court of Protection sheets printed one page wide: the front sheet,
// the activity, communications and grade summaries, the final certificate.
constexpr bool COPFittedSheet(int Logical) { return Logical == 1 || (Logical >= 8 && Logical <= 10) || Logical == 13; }

// The rows of column A a front sheet's texts can reach: the court's lines
// and some forty parties above the bill's description.
constexpr int FrontSheetRows = 200;

// The layout the sheet writers of the shared Precedent S sheets write
// into: column widths, and the headings and prepared rows of the
// chronology and the summary of communications. The headings and widths
// are the project's own.
void AddSheetLayout(TWorkbook& Book, TWorksheet& Sheet, int Logical, bool Version2, bool AltLayout = false)
{
    TXLCellFormat Heading;
    Heading.Bold = true;
    Heading.Wrap = true;
    Heading.HAlign = xhaCentre;
    Heading.VAlign = xvaTop;
    for (TXLBorder* b : {&Heading.Left, &Heading.Right, &Heading.Top, &Heading.Bottom})
        b->LineType = xltThin;
    TXLCellFormat Data = Heading;
    Data.Bold = false;
    Data.HAlign = xhaLeft;
    auto Headings = [&](int Row, std::initializer_list<const char16_t*> Texts, int Col = 1) {
        for (const char16_t* t : Texts) {
            TXLCell& Cell = Sheet.CellAt(Row, Col++);
            Cell.Value = TXLValue(QString::fromUtf16(t));
            Cell.FormatIndex = Book.FormatIndex(Heading);
        }
    };
    switch (Logical) {
    case 1: // front sheet: labels and lines in A, values in B
        Sheet.SetColumnWidth(1, 90);
        Sheet.SetColumnWidth(2, 30);
        // The version-2 writer leaves the bill's description in the
        // workbook's own format: column A wraps it, so that a long one
        // stays in the column rather than running over the page's edge.
        if (Version2) {
            TXLCellFormat Wrapped;
            Wrapped.Wrap = true;
            const int Format = Book.FormatIndex(Wrapped);
            for (int r = 1; r <= FrontSheetRows; ++r)
                Sheet.CellAt(r, 1).FormatIndex = Format;
        }
        break;
    case 2: // certificates: the texts in B
        Sheet.SetColumnWidth(1, 6);
        Sheet.SetColumnWidth(2, 110);
        break;
    case 3: // synopsis: version 2 writes its lines into B from row 3
        if (Version2)
            Sheet.SetColumnWidth(2, 120);
        break;
    case 4: // master chronology: headings in row 3, lines from row 4;
            // version 2's in B and C from row 5, every other row
        if (Version2) {
            Headings(4, {u"Date", u"Details"}, 2);
            Sheet.SetColumnWidth(2, 14);
            Sheet.SetColumnWidth(3, 110);
            break;
        }
        Headings(3, {u"Date", u"Details"});
        Sheet.SetColumnWidth(1, 14);
        Sheet.SetColumnWidth(2, 110);
        break;
    case 12: { // summary of communications: headings in row 3, two prepared rows
        Headings(3, {u"Task Name", u"External Party Name", u"Communication Method", u"Time", u"Base Profit Costs"});
        for (int r = 4; r <= 5; ++r)
            for (int c = 1; c <= 5; ++c) {
                TXLCellFormat f = Data;
                if (c >= 4) {
                    f.HAlign = xhaRight;
                    f.NumberFormat = u"#,##0.00"_s;
                }
                Sheet.CellAt(r, c).FormatIndex = Book.FormatIndex(f);
            }
        const double Widths[] = {40, 30, 24, 10, 16};
        for (int c = 1; c <= 5; ++c)
            Sheet.SetColumnWidth(c, Widths[c - 1]);
        break;
    }
    case 8:  // the three main summaries of version 2: the Total Bill block
    case 9:  // in rows 2 and 3, headings in row 4, two prepared rows and the
    case 11: // grand total's row below them, which the writer's rows push down
        // The alternative layout's summaries have their own.
        if (Version2 && !AltLayout)
            AddSummaryLayout(Book, Sheet, Logical, Heading, Data);
        break;
    default: break;
    }
}

// --- Code lists: content to be confirmed. No published list gives them;
// they are made from the program's own code tables, with the key in the
// first column and the columns the detailed bill's formulas read.

struct CodeList
{
    QString Name;
    int Width;     // columns of the list
    int NameCol;   // where the code's name stands
    int ValueCol;  // where the value the formulas read stands
    TUTBMSCodeType Kind;
};

const CodeList CodeLists[] = {
    {u"PhaseTaskList"_s, 7, 3, 7, uctPhase},
    {u"tasklist"_s, 7, 4, 7, uctUKTask},
    {u"ActivityCodeList"_s, 4, 2, 4, uctActivity},
    {u"expensenumbers"_s, 3, 2, 3, uctExpense},
};

// The new-bill code of a code, the value the lookups give.
QString CodeListValue(const QString& Code, TUTBMSCodeType Kind)
{
    if (Kind == uctPhase || Kind == uctUKTask)
        return TCodeLookup::JCodeToNewBillCode(Code);
    QString c, NB, Description;
    for (int i = 0; TCodeLookup::GetNBCodeAndDescription(Kind, i, c, NB, Description); ++i)
        if (c.compare(Code, Qt::CaseInsensitive) == 0)
            return NB;
    return QString();
}

// --- The first-generation workbook's own main summaries. The filler
// writes no rows into them (only the link to the summarily assessed
// costs' success fees), so the workbook computes them from the detailed
// bill: the parts from the funding table in its order, the phases from the
// phase code list, and the grand totals over the whole detailed bill. The
// layout is the project's own; the link cells (K4, O4, K4) are the
// filler's.

// A sum of a detailed-bill column for the lines whose key column equals
// Key (a cell or a quoted text).
QString DetailSumIf(const QString& KeyColumn, const QString& Key, const QString& Column)
{
    return u"SUMIF(BillDetail_List[%1],%2,BillDetail_List[%3])"_s.arg(KeyColumn, Key, Column);
}

// The figures of a summary row, from column First on: counsel, other
// disbursements, base profit, base costs, the two success fees, VAT, ATEI
// premium and total costs (Sum gives the detailed-bill sum of a column).
void SummaryFigures(TWorksheet& Sheet, int Row, int First, const std::function<QString(const QString&)>& Sum,
                    int FormatIndex)
{
    const QString Columns[] = {u"Counsel''s Base Fees"_s, u"Other Disbursements"_s,
                               u"Base Profit Costs (including any indemnity cap)"_s};
    for (int i = 0; i < 3; ++i)
        Sheet.SetValue(Row, First + i, TXLValue::Formula(u'=' + Sum(Columns[i]), TXLValue(0)));
    auto Ref = [&](int Col) { return CellReference(Row, Col); };
    Sheet.SetValue(Row, First + 3,
                   TXLValue::Formula(u"=%1+%2+%3"_s.arg(Ref(First), Ref(First + 1), Ref(First + 2)), TXLValue(0)));
    const QString Tail[] = {u"Success Fee on Base Profit costs"_s, u"Counsel''s Success Fee"_s, u"Total VAT"_s,
                            u"ATEI Premium"_s};
    for (int i = 0; i < 4; ++i)
        Sheet.SetValue(Row, First + 4 + i, TXLValue::Formula(u'=' + Sum(Tail[i]), TXLValue(0)));
    Sheet.SetValue(Row, First + 8,
                   TXLValue::Formula(u"=SUM(%1:%2)"_s.arg(Ref(First + 3), Ref(First + 7)), TXLValue(0)));
    for (int c = First; c <= First + 8; ++c)
        Sheet.CellAt(Row, c).FormatIndex = FormatIndex;
}

void AddInjectorSummary(TWorkbook& Book, TWorksheet& Sheet, int Logical)
{
    TXLCellFormat Heading;
    Heading.Bold = true;
    Heading.Wrap = true;
    Heading.HAlign = xhaCentre;
    const int HeadingFormat = Book.FormatIndex(Heading);
    TXLCellFormat Money;
    Money.NumberFormat = u"#,##0.00"_s;
    const int MoneyFormat = Book.FormatIndex(Money);
    TXLCellFormat BoldMoney = Money;
    BoldMoney.Bold = true;
    const int BoldMoneyFormat = Book.FormatIndex(BoldMoney);
    auto Label = [&](int Row, int Col, const QString& Text) {
        Sheet.SetValue(Row, Col, TXLValue(Text));
        Sheet.CellAt(Row, Col).FormatIndex = HeadingFormat;
    };
    auto Headings = [&](int Row, int First, const QStringList& Texts) {
        for (int i = 0; i < Texts.size(); ++i)
            Label(Row, First + i, Texts.at(i));
    };
    const QStringList Figures = {u"Counsel's Fees"_s, u"Other Disbs"_s, u"Base Profit Costs"_s,
                                 u"Total Base Costs"_s, u"Solicitor's Success Fees"_s, u"Counsel's Success Fees"_s,
                                 u"Total VAT"_s, u"ATEI Premium"_s, u"Total Costs"_s};
    // The Total Bill block: the grand total with the success fees on
    // summarily assessed costs, which the filler links into row 4.
    auto TotalBill = [&](int Col, int GrandRow, int LinkCol) {
        Label(2, Col - 1, u"Total Bill"_s);
        Label(InjectorSummaryLinkRow, LinkCol - 1, u"Success Fees on Summarily Assessed Costs"_s);
        const QString Link = CellReference(InjectorSummaryLinkRow, LinkCol);
        Sheet.SetValue(2, Col, TXLValue::Formula(u"=%1+%2"_s.arg(CellReference(GrandRow, Col), Link), TXLValue(0)));
        Sheet.CellAt(2, Col).FormatIndex = BoldMoneyFormat;
        Sheet.CellAt(InjectorSummaryLinkRow, LinkCol).FormatIndex = MoneyFormat;
    };
    constexpr int HeaderRowOfSummary = InjectorSummaryHeaderRow, FirstRow = InjectorSummaryFirstRow;
    auto Whole = [](const QString& Column) { return u"SUM(BillDetail_List[%1])"_s.arg(Column); };
    switch (Logical) {
    case 11: { // by part: up to twenty parts, in the funding table's order
        constexpr int Parts = 20;
        Headings(HeaderRowOfSummary, 1, QStringList{u"Part ID"_s, u"Part Name"_s} + Figures);
        for (int k = 1; k <= Parts; ++k) {
            const int Row = FirstRow + k - 1;
            const QString Id = CellReference(Row, 1);
            Sheet.SetValue(Row, 1, TXLValue::Formula(u"=IFERROR(INDEX(Funding_List[Part ID],%1),\"\")"_s.arg(k),
                                                     TXLValue(QString())));
            Sheet.SetValue(Row, 2, TXLValue::Formula(u"=IF(%1=\"\",\"\",VLOOKUP(%1,FundingList,2,FALSE))"_s.arg(Id),
                                                     TXLValue(QString())));
            SummaryFigures(Sheet, Row, 3,
                           [&](const QString& Column) { return DetailSumIf(u"Part ID"_s, Id, Column); }, MoneyFormat);
        }
        const int Grand = FirstRow + Parts;
        Label(Grand, 1, u"Grand Total"_s);
        SummaryFigures(Sheet, Grand, 3, Whole, BoldMoneyFormat);
        TotalBill(11, Grand, 11);
        break;
    }
    case 8: { // by phase: every new-bill phase code, P1 to P15, in order
        Headings(HeaderRowOfSummary, 1, QStringList{u"Phase Name"_s} + Figures);
        int Row = FirstRow;
        for (int n = 1; n <= 15; ++n) {
            const QString NB = u"P%1"_s.arg(n);
            const int Phase = TCodeLookup::GetPhaseIndexFromPhaseCode(NB);
            if (Phase <= 0)
                continue;
            Sheet.SetValue(Row, 1, TXLValue(kr::PhaseStr(Phase, nullptr, ptaNewBill, false)));
            const QString Key = u'"' + NB + u'"';
            SummaryFigures(Sheet, Row, 2,
                           [&](const QString& Column) { return DetailSumIf(u"[Phase Code ]"_s, Key, Column); },
                           MoneyFormat);
            ++Row;
        }
        Label(Row, 1, u"Grand Total"_s);
        SummaryFigures(Sheet, Row, 2, Whole, BoldMoneyFormat);
        TotalBill(10, Row, 11);
        break;
    }
    case 9: { // by task: the grand total, with the time in hours; the filler
              // writes the task, activity and grade rows above it
        Headings(HeaderRowOfSummary, 1,
                 QStringList{u"Task Name"_s, u"Activity Name"_s, u"Expense Name"_s, u"LTM Grade"_s, u"Time"_s}
                     + QStringList{u"Base Profit Costs"_s, u"Counsel's Base Fees"_s, u"Other Disbs"_s}
                     + Figures.mid(3));
        const int Row = FirstRow;
        Label(Row, 1, u"Grand Total"_s);
        Sheet.SetValue(Row, 5, TXLValue::Formula(u"="_s + Whole(u"Time"_s), TXLValue(0)));
        // Profit before counsel and disbursements, as the page prints them.
        SummaryFigures(Sheet, Row, 6, Whole, BoldMoneyFormat);
        const TXLValue Profit = Sheet.Value(Row, 8), Counsel = Sheet.Value(Row, 6);
        Sheet.SetValue(Row, 6, Profit);
        Sheet.SetValue(Row, 8, Sheet.Value(Row, 7));
        Sheet.SetValue(Row, 7, Counsel);
        TotalBill(14, Row, 15);
        break;
    }
    default: break;
    }
}

// The Court of Protection background, bill summary and final costs
// certificate as the project lays them out. The background's labels stand
// above B9 and B12, which the program fills, and the narrative follows
// from B13. The summary's claimed and allowed columns sum the
// bill detail's table; the program writes only the assessment fee into B9
// and C9. The certificate's wording stands around the cells the program
// links to the front sheet (E4, E7, B9, E9, B10, E11) or writes (B7, B16,
// B18); E13 is left for the date.
void AddCOPLayout(TWorkbook& Book, TWorksheet& Sheet, int Logical)
{
    TXLCellFormat Label;
    Label.Bold = true;
    Label.VAlign = xvaTop;
    Label.Wrap = true;
    const int LabelFormat = Book.FormatIndex(Label);
    auto Put = [&](int Row, int Col, const QString& Text) {
        Sheet.SetValue(Row, Col, TXLValue(Text));
        Sheet.CellAt(Row, Col).FormatIndex = LabelFormat;
    };
    if (Logical == 2) {
        Sheet.SetColumnWidth(1, 4);
        Sheet.SetColumnWidth(2, 100);
        Put(3, 2, u"Assessor's Comments"_s);
        Put(8, 2, u"OPG105 overall figure of estimated costs for this period (if general management):"_s);
        Put(11, 2, u"Non-Welfare Cases - Value and breakdown of P's assets (if known)"_s);
        return;
    }
    if (Logical == 7) {
        TXLCellFormat Money;
        Money.NumberFormat = u"#,##0.00"_s;
        for (TXLBorder* b : {&Money.Left, &Money.Right, &Money.Top, &Money.Bottom})
            b->LineType = xltThin;
        const int MoneyFormat = Book.FormatIndex(Money);
        const int Widths[] = {28, 18, 18};
        for (int c = 0; c < 3; ++c)
            Sheet.SetColumnWidth(c + 1, Widths[c]);
        Put(4, 2, u"Claimed"_s);
        Put(4, 3, u"Allowed"_s);
        const QString Rows[][3] = {{u"Profit Costs"_s, u"Profit Costs Claimed"_s, u"Profit Costs Allowed"_s},
                                   {u"VAT"_s, u"VAT Claimed"_s, u"VAT Allowed"_s},
                                   {u"Disbursements"_s, u"Disbursements Claimed"_s, u"Disbursements Allowed"_s}};
        for (int i = 0; i < 3; ++i) {
            Put(5 + i, 1, Rows[i][0]);
            for (int c = 0; c < 2; ++c) {
                Sheet.SetValue(5 + i, 2 + c,
                               TXLValue::Formula(u"=SUM(BillDetail_List[%1])"_s.arg(Rows[i][1 + c]), TXLValue(0)));
                Sheet.CellAt(5 + i, 2 + c).FormatIndex = MoneyFormat;
            }
        }
        Put(8, 1, u"Total"_s);
        Put(9, 1, u"Assessment Fee"_s);
        Put(10, 1, u"Grand Total"_s);
        for (int c = 2; c <= 3; ++c) {
            Sheet.SetValue(8, c, TXLValue::Formula(u"=SUM(%1:%2)"_s.arg(CellReference(5, c), CellReference(7, c)),
                                                   TXLValue(0)));
            Sheet.SetValue(10, c, TXLValue::Formula(u"=%1+%2"_s.arg(CellReference(8, c), CellReference(9, c)),
                                                    TXLValue(0)));
            for (int r = 8; r <= 10; ++r)
                Sheet.CellAt(r, c).FormatIndex = MoneyFormat;
        }
        Put(12, 1, u"Provisionally assessed:"_s);
        Put(14, 1, u"By Costs Officer"_s);
        Put(16, 1, u"Directions/comments/subject to:"_s);
        return;
    }
    if (Logical == 13) {
        Sheet.PageSetup().Landscape = false;
        const int Widths[] = {4, 45, 4, 18, 40};
        for (int c = 0; c < 5; ++c)
            Sheet.SetColumnWidth(c + 1, Widths[c]);
        Put(2, 2, u"FINAL COSTS CERTIFICATE"_s);
        Put(2, 5, u"In the High Court of Justice"_s);
        Put(3, 5, u"Senior Courts Costs Office"_s);
        Put(4, 4, u"S.C.C.O. Ref:"_s);
        Put(5, 5, u"Sent from: Court of Protection"_s);
        Put(7, 4, u"Case No.:"_s);
        Put(9, 4, u"Patient/Donor"_s);
        Put(11, 4, u"Solicitors Ref."_s);
        Put(13, 4, u"Date"_s);
        Put(20, 2, u"Costs Officer"_s);
        Put(21, 2, u"has assessed the total costs at"_s);
        Put(22, 2, u"inclusive of"_s);
        Put(22, 5, u"V.A.T."_s);
        Put(23, 2, u"(including"_s);
        Put(23, 5, u"for the costs of the detailed assessment)"_s);
        Put(25, 2, u"The Senior Courts Costs Office, Court of Protection Section, Thomas More Building, Royal Courts "
                   u"of Justice, Strand, London, WC2A 2LL is open between 10.00 a.m. and 4.30 p.m. Monday to "
                   u"Friday. When corresponding with the court, please address forms and letters to the Court "
                   u"Manager and quote the SCCO reference number."_s);
        Sheet.Merge({25, 2, 25, 5});
        Sheet.SetRowHeight(25, 60);
    }
}

void AddCodeLists(TWorkbook& Book, TWorksheet& Sheet)
{
    AddTitle(Book, Sheet, u"Code lists (content to be confirmed)"_s);
    int Left = 1;
    for (const CodeList& List : CodeLists) {
        Sheet.SetValue(HeaderRow, Left, TXLValue(List.Name));
        int Row = FirstDataRow;
        // Keyed by the new-bill code ("P1", "A3"), the code the detailed
        // bill's lines carry: keyed by the table's own codes, no line's
        // lookup found its name.
        QSet<QString> Keys;
        auto AddRow = [&](const QString& Key, const QString& Name) {
            if (Key.isEmpty() || Keys.contains(Key))
                return;
            Keys.insert(Key);
            Sheet.SetValue(Row, Left, TXLValue(Key));
            Sheet.SetValue(Row, Left + List.NameCol - 1, TXLValue(Name));
            Sheet.SetValue(Row, Left + List.ValueCol - 1, TXLValue(Key));
            ++Row;
        };
        if (List.Kind == uctPhase) {
            // Every phase in order; three of them share one table code.
            for (int n = 1; n <= 15; ++n) {
                const QString NB = u"P%1"_s.arg(n);
                const int Phase = TCodeLookup::GetPhaseIndexFromPhaseCode(NB);
                if (Phase > 0)
                    AddRow(NB, kr::PhaseStr(Phase, nullptr, ptaNewBill, false));
            }
        }
        QString Code, Name;
        for (int i = 0; List.Kind != uctPhase && TCodeLookup::GetCodeAndDescription(i, Code, Name); ++i) {
            if (TCodeLookup::CodeType(Code) != List.Kind || !TCodeLookup::IsNotUSCompCode(Code))
                continue;
            AddRow(CodeListValue(Code, List.Kind), Name);
        }
        const int Last = std::max(Row - 1, FirstDataRow);
        Book.DefineName(List.Name, u"%1!$%2$%3:$%4$%5"_s.arg(SheetReference(Sheet.Name()), ColumnLetters(Left))
                                       .arg(FirstDataRow)
                                       .arg(ColumnLetters(Left + List.Width - 1))
                                       .arg(Last));
        Left += List.Width + 1;
    }
}

} // namespace

const TShippedSheet* TShippedWorkbook::SheetOf(int Logical) const
{
    for (const TShippedSheet& s : Sheets)
        if (s.Logical == Logical)
            return &s;
    return nullptr;
}

int TShippedWorkbook::SheetNumberOf(int Logical) const
{
    for (int i = 0; i < Sheets.size(); ++i)
        if (Sheets.at(i).Logical == Logical)
            return i + 1;
    return 0;
}

const QList<TShippedWorkbook>& ShippedWorkbooks()
{
    static const QList<TShippedWorkbook> List = MakeShippedWorkbooks();
    return List;
}

const QStringList& BudgetTypeChoices()
{
    static const QStringList List = {u"Pre-Budget"_s, u"Budgeted"_s, u"Non-Budgeted"_s};
    return List;
}

const QStringList& SharedNames()
{
    static const QStringList List = {u"FundingList"_s, u"LTMList"_s, u"PhaseTaskList"_s,
                                     u"tasklist"_s, u"ActivityCodeList"_s, u"expensenumbers"_s};
    return List;
}

void BuildShippedWorkbook(const TShippedWorkbook& Desc, TWorkbook& Book)
{
    Book.NewFile(int(Desc.Sheets.size()));
    Book.RedefineBuiltInStyles(StandardBuiltInStyles());
    for (int i = 0; i < Desc.Sheets.size(); ++i) {
        const TShippedSheet& s = Desc.Sheets.at(i);
        TWorksheet& Sheet = Book.Sheet(i + 1);
        Sheet.SetName(s.Title);
        Sheet.SetHidden(s.Hidden);
        Sheet.PageSetup().Landscape = true;
        Sheet.PageSetup().PaperSize = 9;
        if (s.Logical == ValidationSourceSheet) {
            for (int r = 0; r < BudgetTypeChoices().size(); ++r)
                Sheet.SetValue(r + 1, 1, TXLValue(BudgetTypeChoices().at(r)));
            continue;
        }
        if (s.Logical == CodeListsSheet) {
            AddCodeLists(Book, Sheet);
            continue;
        }
        // Sheets no writer fills, and those whose writers are still to
        // come, carry their title; the front sheet's writer starts in A1.
        // The Court of Protection bill detail's table starts on row 1.
        if (Desc.Family == TShippedFamily::COP ? s.Logical != 1 && s.Logical != 6 : s.Logical != 1)
            AddTitle(Book, Sheet, s.Logical == GuidanceSheet ? u"Electronic Bill of Costs"_s : s.Title);
        // The front sheet's matter block and the certificates' texts stand
        // in columns wide enough for them.
        if (Desc.Family == TShippedFamily::COP && (s.Logical == 1 || s.Logical == 11)) {
            const QList<double> Widths = s.Logical == 1 ? QList<double>{8, 60, 30, 28, 6} : QList<double>{4, 80, 45};
            for (int c = 0; c < Widths.size(); ++c)
                Sheet.SetColumnWidth(c + 1, Widths.at(c));
        }
        if (Desc.Family == TShippedFamily::COP) {
            AddCOPLayout(Book, Sheet, s.Logical);
            // The front sheet, the three summaries and the final costs
            // certificate are a column or so wider than their paper: printed
            // as they stand, their last column (the front sheet's box edges,
            // the allowed figures, the certificate's court and values) would
            // make a page of its own. Fitted one page wide, a sheet that
            // fits keeps its scale.
            if (COPFittedSheet(s.Logical)) {
                Sheet.PageSetup().FitToPage = true;
                Sheet.PageSetup().PagesWide = 1;
                Sheet.PageSetup().PagesTall = 0;
            }
        } else {
            AddSheetLayout(Book, Sheet, s.Logical,
                           Desc.Family == TShippedFamily::Version2 || Desc.Family == TShippedFamily::Version2Alt,
                           Desc.Family == TShippedFamily::Version2Alt);
        }
        if (Desc.Family == TShippedFamily::NewBill || Desc.Family == TShippedFamily::NewBillAlt)
            AddInjectorSummary(Book, Sheet, s.Logical);
        if (Desc.Family == TShippedFamily::Version2Alt)
            AddAltSummaryLayout(Book, Sheet, s.Logical, Desc.Shading);
    }
    for (const TShippedTable& t : Desc.Tables) {
        const int Number = Desc.SheetNumberOf(t.Logical);
        if (Number == 0)
            continue;
        TWorksheet& Sheet = Book.Sheet(Number);
        const QList<Column> Columns = TableColumns(t.Name, Desc.Family);
        const bool Version2 = Desc.Family == TShippedFamily::Version2 || Desc.Family == TShippedFamily::Version2Alt;
        const bool First = Desc.Family == TShippedFamily::NewBill;
        if (Desc.Family == TShippedFamily::COP) {
            AddCOPTable(Book, Sheet, t.Name, Columns);
            continue;
        }
        AddTable(Book, Sheet, t.Name, Columns, HeaderFill(t.Name, Desc.Shading),
                 Version2 || First ? std::function<QString(int)>([&t, First](int Col) {
                     return PreparedNumberFormat(t.Name, Col, First);
                 })
                                   : std::function<QString(int)>());
        // The lookup lists run to the sheet's last row, so that they take
        // in every row the filler or the writer adds to the table.
        const QString Range = u"%1!$A$%2:$%3$%4"_s.arg(SheetReference(Sheet.Name()))
                                  .arg(FirstDataRow)
                                  .arg(ColumnLetters(int(Columns.size())))
                                  .arg(1048576);
        if (t.Name == FundingTable.Name)
            Book.DefineName(u"FundingList"_s, Range);
        else if (t.Name == LTMTable.Name)
            Book.DefineName(u"LTMList"_s, Range);
        else if (t.Name == DetailTable.Name && Desc.Family != TShippedFamily::COP) {
            // The budget type of each line is one of the three choices.
            TXLValidation v;
            v.Type = xvtList;
            v.Range = {FirstDataRow, 13, FirstDataRow + PreparedRows - 1, 13};
            v.Source = u"'Data Validation Source'!$A$1:$A$3"_s;
            v.InCellDropDown = true;
            v.ShowError = true;
            v.ErrorTitle = u"Incorrect Value"_s;
            v.ErrorText = u"You can only enter \"Pre-Budget\", \"Budgeted\" or \"Non-Budgeted\" here. "_s;
            Sheet.Validations().append(v);
        }
    }
    Book.SetActiveSheet(Desc.Family == TShippedFamily::COP ? 1 : 2);
}

void RenamePackageParts(TXLSXiPackage& Package, const QHash<QString, QString>& OldToNew)
{
    QHash<QString, QString> Map = OldToNew;
    for (auto It = OldToNew.constBegin(); It != OldToNew.constEnd(); ++It)
        Map.insert(xlsx::RelationshipsPartName(It.key()), xlsx::RelationshipsPartName(It.value()));
    auto Relative = [](const QString& From, const QString& To) {
        const QString Folder = From.left(From.lastIndexOf(u'/') + 1);
        return QDir(u'/' + Folder).relativeFilePath(u'/' + To);
    };
    TXLSXiPackage Out;
    for (const TXLSXiPackage::TEntry& e : Package.Entries()) {
        QByteArray Data = e.Data;
        const QString NewName = Map.value(e.Name, e.Name);
        if (e.Name == u"[Content_Types].xml"_s) {
            auto Doc = xlsx::ParsePart(Data);
            if (!Doc)
                throw std::runtime_error("The content types cannot be read");
            for (pugi::xml_node o : Doc->document_element().children("Override")) {
                const QString Part = xlsx::Str(o.attribute("PartName")).mid(1);
                if (Map.contains(Part))
                    xlsx::SetAttr(o, "PartName", u'/' + Map.value(Part));
            }
            Data = xlsx::SavePart(*Doc);
        } else if (e.Name.endsWith(u".rels"_s)) {
            // The part the relationships belong to, by its new name.
            const QString Owner = QString(NewName).remove(u"_rels/"_s).chopped(5);
            const QString OldOwner = QString(e.Name).remove(u"_rels/"_s).chopped(5);
            auto Doc = xlsx::ParsePart(Data);
            if (!Doc)
                throw std::runtime_error("A relationships part cannot be read");
            for (pugi::xml_node r : Doc->document_element().children("Relationship")) {
                if (std::string_view(r.attribute("TargetMode").value()) == "External")
                    continue;
                const QString Target = xlsx::ResolveTarget(OldOwner == u".rels"_s ? QString() : OldOwner,
                                                           xlsx::Str(r.attribute("Target")));
                if (Map.contains(Target))
                    xlsx::SetAttr(r, "Target", Relative(Owner, Map.value(Target)));
            }
            Data = xlsx::SavePart(*Doc);
        }
        Out.Set(NewName, Data);
    }
    Package = std::move(Out);
}

QList<TThemeFill> CalculatedFills(const TShippedWorkbook& Desc)
{
    if (Desc.Family == TShippedFamily::NewBill)
        return {StandardCalculatedFill};
    QList<TThemeFill> Fills;
    if (Desc.Family == TShippedFamily::NewBillAlt)
        for (int32_t Kind = 0; Kind <= 4; ++Kind) {
            const TThemeFill f = AltCalculatedThemeFill(AltShadingOf(Desc.Shading), Kind);
            const bool Known = std::any_of(Fills.begin(), Fills.end(), [&](const TThemeFill& g) {
                return g.Theme == f.Theme && g.Tint == f.Tint;
            });
            if (f.Theme >= 0 && !Known)
                Fills.append(f);
        }
    return Fills;
}

void AddPackageFills(TXLSXiPackage& Package, const QList<TThemeFill>& Fills)
{
    if (Fills.isEmpty())
        return;
    const QString Part = u"xl/styles.xml"_s;
    const TXLSXiPackage::TEntry* Entry = Package.Find(Part);
    auto Doc = Entry ? xlsx::ParsePart(Entry->Data) : nullptr;
    pugi::xml_node List = Doc ? Doc->document_element().child("fills") : pugi::xml_node();
    if (!List)
        throw std::runtime_error("The workbook's styles have no fills");
    for (const TThemeFill& f : Fills) {
        pugi::xml_node Pattern = List.append_child("fill").append_child("patternFill");
        xlsx::SetAttr(Pattern, "patternType", "solid");
        pugi::xml_node Fg = Pattern.append_child("fgColor");
        xlsx::SetAttr(Fg, "theme", QString::number(f.Theme));
        xlsx::SetAttr(Fg, "tint", QString::number(f.Tint, 'g', 17));
        xlsx::SetAttr(Pattern.append_child("bgColor"), "indexed", "64");
    }
    xlsx::SetAttr(List, "count", QString::number(std::distance(List.children("fill").begin(), List.children("fill").end())));
    Package.Set(Part, xlsx::SavePart(*Doc));
}

void WriteShippedWorkbook(const TShippedWorkbook& Desc, const QString& Folder)
{
    TWorkbook Book;
    BuildShippedWorkbook(Desc, Book);
    const QString Target = QDir(Folder).filePath(Desc.FileName);
    Book.SaveXLSX(Target);
    QHash<QString, QString> Renames;
    for (int i = 0; i < Desc.Sheets.size(); ++i)
        if (Desc.Sheets.at(i).PartName != u"sheet%1"_s.arg(i + 1))
            Renames.insert(u"xl/worksheets/sheet%1.xml"_s.arg(i + 1),
                           u"xl/worksheets/"_s + Desc.Sheets.at(i).PartName + u".xml"_s);
    // The library numbers tables in the order of their sheets.
    QList<const TShippedTable*> ByPlace;
    for (const TShippedTable& t : Desc.Tables)
        if (Desc.SheetNumberOf(t.Logical) > 0)
            ByPlace.append(&t);
    std::stable_sort(ByPlace.begin(), ByPlace.end(), [&](const TShippedTable* a, const TShippedTable* b) {
        return Desc.SheetNumberOf(a->Logical) < Desc.SheetNumberOf(b->Logical);
    });
    for (int i = 0; i < ByPlace.size(); ++i)
        if (ByPlace.at(i)->PartName != u"table%1"_s.arg(i + 1))
            Renames.insert(u"xl/tables/table%1.xml"_s.arg(i + 1), u"xl/tables/"_s + ByPlace.at(i)->PartName + u".xml"_s);
    const QList<TThemeFill> Fills = CalculatedFills(Desc);
    if (Renames.isEmpty() && Fills.isEmpty())
        return;
    try {
        TXLSXiPackage Package = TXLSXiPackage::FromFile(Target);
        RenamePackageParts(Package, Renames);
        AddPackageFills(Package, Fills);
        Package.Save(Target);
    } catch (const EkrXLSXPackageError& E) {
        throw std::runtime_error(E.what());
    }
}

} // namespace kr::ebills

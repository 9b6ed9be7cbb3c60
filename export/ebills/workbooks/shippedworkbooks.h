// The workbooks the electronic-bill templates fill, described as data and
// written by the build (karvell_xlsxgen) into the program's "XLSX
// Templates" folder: for each of the fourteen files its sheets in workbook
// order with their titles, the part names the template filler looks them
// up by, its tables with their part names, and the content every workbook
// shares (the budget-type choices, the funding and legal-team names, the
// code lists).
//
// What a sheet holds beyond its title, tables and prepared rows is added
// by the sheet writers' own descriptions as they land.
#pragma once

#include "export/ebills/workbooks/altshading.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

class TXLSXiPackage;
namespace kr {
class TWorkbook;
class TWorksheet;
}

namespace kr::ebills {

enum class TShippedFamily {
    NewBill,     // "New Bill Template.xlsx": the filler, and the writer for the XML e-bill
    NewBillAlt,  // "New Bill Template Alt-C/G/N.xlsx": the filler
    Version2,    // "Precedent S Template v2(-P).xlsx": the writer
    Version2Alt, // "Precedent S Template v2 Alt-C/G/N(-P).xlsx": the writer
    COP,         // "COP-E Template(-P).xlsx": the writer
};

// What a sheet is for: a logical sheet of its family (Precedent S 1 to 14,
// Court of Protection 1 to 13), the guidance sheet before them, or one of
// the two shared sheets after them.
inline constexpr int GuidanceSheet = 0;
inline constexpr int ValidationSourceSheet = -1;
inline constexpr int CodeListsSheet = -2;
// The first-generation workbook's main summaries: their heading row, and
// the first row of figures (the task summary's rows are the filler's).
inline constexpr int InjectorSummaryHeaderRow = 6;
inline constexpr int InjectorSummaryFirstRow = 7;
// The row of their link to the summarily assessed costs' success fees.
inline constexpr int InjectorSummaryLinkRow = 4;

struct TShippedSheet
{
    int Logical = GuidanceSheet;
    QString Title;
    QString PartName; // the worksheet part without its extension ("sheet7")
    bool Hidden = false;
};

struct TShippedTable
{
    QString Name;      // "BillDetail_List"
    QString PartName;  // the table part without its extension ("table5")
    int Logical = 0;   // the logical sheet that holds it
};

struct TShippedWorkbook
{
    QString FileName;
    TShippedFamily Family = TShippedFamily::NewBill;
    bool Preview = false;
    // The alternative layout's shading: 'C' colour, 'G' grey, 'N' none;
    // a null character for the other families.
    QChar Shading;
    QList<TShippedSheet> Sheets; // in workbook order
    QList<TShippedTable> Tables;

    // The sheet of a logical number (null when the workbook has none).
    const TShippedSheet* SheetOf(int Logical) const;
    // Its place in the workbook, from 1; 0 when the workbook has none.
    int SheetNumberOf(int Logical) const;
};

// The fourteen workbooks, in the order of the shipped list.
const QList<TShippedWorkbook>& ShippedWorkbooks();

// The content of the sheet "Data Validation Source", A1 to A3.
const QStringList& BudgetTypeChoices();
// The workbook names every Precedent S workbook defines.
const QStringList& SharedNames();

// The workbook as the model holds it, before its parts are renamed.
void BuildShippedWorkbook(const TShippedWorkbook& Desc, TWorkbook& Book);
// The version-2 alternative workbook's summary sheet of a logical sheet:
// headings, Total Bill labels and number formats where its writers fill
// it, the headings shaded by the workbook's letter.
void AddAltSummaryLayout(TWorkbook& Book, TWorksheet& Sheet, int Logical, QChar Shading);
// The theme fills the filler asks for on the calculated cells of a
// first-generation workbook (none for the others). The filler adds no fill
// of its own, so the written workbook carries each of them.
QList<TThemeFill> CalculatedFills(const TShippedWorkbook& Desc);
void AddPackageFills(TXLSXiPackage& Package, const QList<TThemeFill>& Fills);
// Writes Desc.FileName into Folder: the model saved, then the worksheet and
// table parts given the names of the description. std::runtime_error with
// the reason when it cannot be written.
void WriteShippedWorkbook(const TShippedWorkbook& Desc, const QString& Folder);

// Renames entries of the package ("xl/worksheets/sheet9.xml" to
// "xl/worksheets/sheet7.xml"), all at once, with their relationships parts,
// the content types and every relationship that targets them.
void RenamePackageParts(TXLSXiPackage& Package, const QHash<QString, QString>& OldToNew);

} // namespace kr::ebills

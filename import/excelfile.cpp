/*
 * Answers sheet and cell questions from a kr::TWorkbook. Cell lookups go to the active sheet, so
 * SetActiveSheet decides what they see. They rely on its cell map being sorted by row, then
 * column. CellText finds the cell, gets its parsed format from FormatOf and lets that format
 * render the value.
 */
#include "import/excelfile.h"

#include "writers/workbook.h"
#include "writers/xlsx/xlsxworkbookreader.h"

#include <algorithm>

TExcelFile::TExcelFile() : FBook(std::make_unique<kr::TWorkbook>()) {}

TExcelFile::~TExcelFile() = default;

void TExcelFile::Open(const QString& FileName)
{
    // Cached formats are keyed by index, and the same index may name another format in the new
    // workbook.
    FFormats.clear();
    kr::ReadWorkbookFile(*FBook, FileName);
}

int TExcelFile::SheetCount() const
{
    return FBook->SheetCount();
}

int TExcelFile::ActiveSheet() const
{
    return FBook->ActiveSheet();
}

void TExcelFile::SetActiveSheet(int Index)
{
    FBook->SetActiveSheet(Index);
}

TSheetVisibility TExcelFile::SheetVisibility(int Index) const
{
    const kr::TWorksheet& Sheet = FBook->Sheet(Index);
    // VeryHidden is tested first, so it wins if a sheet reports both.
    return Sheet.VeryHidden() ? TSheetVisibility::VeryHidden
           : Sheet.Hidden()   ? TSheetVisibility::Hidden
                              : TSheetVisibility::Visible;
}

int TExcelFile::RowCount() const
{
    const auto& Cells = FBook->Sheet(FBook->ActiveSheet()).Cells();
    // The last key has the highest row: cells at (2,5) and (7,1) give 7, with the empty rows
    // between included.
    return Cells.empty() ? 0 : Cells.rbegin()->first.first;
}

QList<int> TExcelFile::RowColumns(int Row) const
{
    QList<int> Result;
    const auto& Cells = FBook->Sheet(FBook->ActiveSheet()).Cells();
    // With cells (3,2), (3,5) and (4,1), row 3 gives 2 and 5; the walk stops at row 4.
    for (auto It = Cells.lower_bound({Row, 0}); It != Cells.end() && It->first.first == Row; ++It)
        Result.append(It->first.second);
    return Result;
}

kr::TXLValue TExcelFile::CellValue(int Row, int Col) const
{
    return FBook->Sheet(FBook->ActiveSheet()).Value(Row, Col);
}

QString TExcelFile::CellFormatCode(int Row, int Col) const
{
    const auto& Cells = FBook->Sheet(FBook->ActiveSheet()).Cells();
    const auto It = Cells.find({Row, Col});
    if (It == Cells.end() || It->second.FormatIndex < 0)
        return QString();
    return FBook->FormatAt(It->second.FormatIndex).NumberFormat;
}

bool TExcelFile::Date1904() const
{
    return FBook->Date1904();
}

const TNumberFormat& TExcelFile::FormatOf(int FormatIndex)
{
    // A cell naming a format the workbook lacks shows as General.
    const size_t At = FormatIndex < 0 || FormatIndex >= FBook->FormatCount() ? 0 : size_t(FormatIndex) + 1;
    // Growing the vector moves the pointers, not the formats, so references handed out earlier
    // stay valid until Open.
    if (FFormats.size() <= size_t(FBook->FormatCount()))
        FFormats.resize(size_t(FBook->FormatCount()) + 1);
    std::unique_ptr<TNumberFormat>& Format = FFormats[At];
    if (!Format)
        Format = std::make_unique<TNumberFormat>(At == 0 ? QString() : FBook->FormatAt(FormatIndex).NumberFormat);
    return *Format;
}

QString TExcelFile::CellText(int Row, int Col)
{
    const auto& Cells = FBook->Sheet(FBook->ActiveSheet()).Cells();
    const auto It = Cells.find({Row, Col});
    if (It == Cells.end())
        return QString();
    const TNumberFormat& Format = FormatOf(It->second.FormatIndex);
    const kr::TXLValue* v = &It->second.Value;
    // A formula cell shows its result, rendered by the cell's own format.
    if (v->Kind() == kr::TXLValueKind::Formula)
        v = &v->Result();
    switch (v->Kind()) {
    case kr::TXLValueKind::Empty: return QString();
    case kr::TXLValueKind::Number:
    // The date system matters: the same serial number falls about four years later in a 1904
    // workbook.
    case kr::TXLValueKind::Date: return Format.FormatNumber(v->Number(), FBook->Date1904());
    case kr::TXLValueKind::Boolean: return v->Number() != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    default: return Format.FormatText(v->AsText());
    }
}

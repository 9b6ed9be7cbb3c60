/*
 * Keeps tables as grids of cell slots and hands them to the RTF or XLSX writer; a PDF is made by
 * converting the RTF. A slot holds a plain pointer while a separate list owns the cell, and a cell
 * can be placed only once its column exists. The RTF, PDF and XLSX exports swap the extension of
 * the stored file name, fill a new writer engine through FillRTF or FillXLSX, write the file and
 * open it through the export UI service. The fill methods set up the document, then let each sheet
 * write itself. Slots count from 0 here, while the XLSX writer is given numbers from 1.
 */
#include "reference/multiexport/multiexport.h"

#include "core/framework/prompt.h"
#include "export/engine/viewerlaunch.h"
#include "writers/exportcell.h"
#include "writers/pdfexport.h"
#include "writers/rtfengine.h"
#include "writers/rtftext.h"
#include "writers/xlsengine.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cmath>

// --- TmeSheet ----------------------------------------------------------------

TmeSheet::TmeSheet(const QString& Name) : FName(Name) {}

// Defaulted here and not in the header because the header only forward-declares TmeCell, and
// freeing the cells in FCells needs the complete type.
TmeSheet::~TmeSheet() = default;

TmeCell* TmeSheet::CellAt(int Col, int Row) const
{
    // The row is checked before its slots are measured, and negative numbers are refused before
    // the casts to size_t, which would turn them into huge indexes.
    if (Row < 0 || Row >= RowCount() || Col < 0 || Col >= int(FRows[size_t(Row)].size()))
        return nullptr;
    return FRows[size_t(Row)][size_t(Col)];
}

void TmeSheet::AddColumn(int Width)
{
    // The rows are widened along with the list of widths, so every row keeps one slot per column.
    // DoRTFExport relies on this when it indexes its edges and the widths by slot.
    FColumnWidths.push_back(Width);
    for (auto& Row : FRows)
        Row.push_back(nullptr);
}

int TmeSheet::NewRow()
{
    FRows.emplace_back(FColumnWidths.size(), nullptr);
    return RowCount() - 1;
}

TmeCell* TmeSheet::Cell(int Col, int Row)
{
    if (Col < 0 || Col >= ColumnCount() || Row < 0)
        return nullptr;
    // Asking for row 3 of an empty sheet makes rows 0 to 3, which keeps the index below in range.
    while (RowCount() <= Row)
        NewRow();
    // This is a reference to the slot itself, so the assignment below puts the new cell into the
    // grid. FCells stays the owner.
    TmeCell*& Slot = FRows[size_t(Row)][size_t(Col)];
    if (!Slot) {
        FCells.push_back(std::make_unique<TmeCell>());
        Slot = FCells.back().get();
    }
    return Slot;
}

TmeCell* TmeSheet::AddCell(std::unique_ptr<TmeCell> Cell, int Col, int Row)
{
    if (!Cell)
        return nullptr;
    if (Row == -1)
        Row = NewRow();
    if (Row < 0 || Row >= RowCount() || Col < 0 || Col >= int(FRows[size_t(Row)].size()))
        return nullptr;
    // Cell is null once its ownership has moved, which is why the slot and the result are read
    // from FCells.back().
    FCells.push_back(std::move(Cell));
    FRows[size_t(Row)][size_t(Col)] = FCells.back().get();
    return FCells.back().get();
}

void TmeSheet::DoRTFExport(TkrRTFEngine& RTF) const
{
    // Holds the right edge of each column as a running sum. Widths of 20 and 80 give 1804 and
    // 9020, one less than the full 9021, because each column is truncated separately.
    std::vector<int> Edges;
    int Edge = 0;
    for (int Width : FColumnWidths)
        Edges.push_back(Edge += TMultiExport::RTFColumnWidth(Width));
    for (const auto& Row : FRows) {
        for (size_t c = 0; c < Row.size(); ++c) {
            const TmeCell* Cell = Row[c];
            if (!Cell)
                continue;
            // A cell that starts a merge is widened to the end of its run. With widths of 20, 30
            // and 50, a first cell merged over the second gets 1804 + 2706 = 4510. The run stops
            // at an empty slot or at a cell not marked mtMerge; the covered cells are still passed
            // on with their own edges.
            int Right = Edges[c];
            if (Cell->HMerge() == mtFirst)
                for (size_t m = c + 1; m < Row.size() && Row[m] && Row[m]->HMerge() == mtMerge; ++m)
                    Right += TMultiExport::RTFColumnWidth(FColumnWidths[m]);
            RTF.Cell(Right, *Cell);
        }
        RTF.MakeRow(0, 0, false, pkNone, -1);
    }
}

void TmeSheet::ExportXLSX(TkrXLSEngine& XLS) const
{
    for (int c = 0; c < ColumnCount(); ++c)
        XLS.ColWidth(c + 1, TMultiExport::XLSXColumnWidth(FColumnWidths[size_t(c)]));
    for (int r = 0; r < RowCount(); ++r) {
        const auto& Row = FRows[size_t(r)];
        const int SheetRow = r + 1;
        int MergeStart = 0;
        int MergeEnd = 0;
        // Writes the pending merge, if it covers more than its first cell, and forgets it. An
        // mtFirst in slot 0 followed by two mtMerge cells merges columns 1 to 3; a lone mtFirst
        // leaves MergeEnd at 0 and merges nothing.
        auto CloseMerge = [&] {
            if (MergeStart > 0 && MergeEnd > 0)
                XLS.HMerge(SheetRow, MergeStart, MergeEnd);
            MergeStart = MergeEnd = 0;
        };
        // Stays at -1 when no cell in the row gives a height, and the row height is then left
        // unset. Otherwise the tallest cell decides.
        int Height = -1;
        for (size_t c = 0; c < Row.size(); ++c) {
            const TmeCell* Cell = Row[c];
            if (!Cell)
                continue;
            XLS.Cell(int(c) + 1, SheetRow, *Cell);
            Height = std::max(Height, Cell->Height());
            switch (Cell->HMerge()) {
            case mtFirst:
                // One run may follow directly on another, so the earlier one is written before its
                // start is overwritten.
                CloseMerge();
                MergeStart = int(c) + 1;
                break;
            case mtMerge:
                // An mtMerge cell with no mtFirst before it has nothing to extend and is written
                // as an ordinary cell.
                if (MergeStart > 0)
                    MergeEnd = int(c) + 1;
                break;
            default: CloseMerge(); break;
            }
        }
        // A run that reaches the last column has no later cell to close it.
        CloseMerge();
        if (Height >= 0)
            XLS.RowHeight(SheetRow, Height);
    }
}

// --- TMultiExport ------------------------------------------------------------

TMultiExport::TMultiExport(const QString& FileName, const QString& DocumentTitle)
    : FFileName(FileName), FDocumentTitle(DocumentTitle)
{
}

TMultiExport::~TMultiExport() = default;

TmeSheet* TMultiExport::AddSheet(const QString& Name, int Position)
{
    auto Made = std::make_unique<TmeSheet>(Name);
    // Taken before the move empties Made. The sheet lives on the heap, so the pointer stays good
    // when FSheets grows or shifts.
    TmeSheet* Sheet = Made.get();
    if (Position < 0 || Position >= SheetCount())
        FSheets.push_back(std::move(Made));
    else
        FSheets.insert(FSheets.begin() + Position, std::move(Made));
    return Sheet;
}

TmeSheet* TMultiExport::Sheet(int Index) const
{
    return Index >= 0 && Index < SheetCount() ? FSheets[size_t(Index)].get() : nullptr;
}

void TMultiExport::SetCurrentSheetID(int Value)
{
    // The current sheet is kept as an index, not a pointer. It starts at 0, so the first sheet
    // added is current without a call here, and a sheet later inserted at or before the index
    // changes which sheet it names.
    if (Value >= 0 && Value < SheetCount())
        FCurrentSheetID = Value;
}

void TMultiExport::AddColumn(int Width)
{
    if (TmeSheet* S = Sheet(FCurrentSheetID))
        S->AddColumn(Width);
}

TmeCell* TMultiExport::AddCell(std::unique_ptr<TmeCell> Cell, int Col, int Row)
{
    TmeSheet* S = Sheet(FCurrentSheetID);
    return S ? S->AddCell(std::move(Cell), Col, Row) : nullptr;
}

TmeCell* TMultiExport::Cell(int Col, int Row)
{
    TmeSheet* S = Sheet(FCurrentSheetID);
    return S ? S->Cell(Col, Row) : nullptr;
}

int TMultiExport::NewRow()
{
    TmeSheet* S = Sheet(FCurrentSheetID);
    return S ? S->NewRow() : -1;
}

int TMultiExport::RTFColumnWidth(int Width)
{
    // Multiplies in 64 bits before dividing, so a large width cannot overflow on the way: 20 gives
    // 180420 / 100 = 1804.
    return int(int64_t(Width) * RTFTableWidth / 100);
}

int TMultiExport::XLSXColumnWidth(int Width)
{
    // For a width of 20 this is (17.4 + 0.75) * 256 = 4646.4, rounded down to 4646.
    return int(std::floor((Width * 87.0 / 100.0 + 0.75) * 256.0));
}

void TMultiExport::SetExtension(const QString& Extension)
{
    const QFileInfo Info(FFileName);
    // QFileInfo reports the folder of a bare name as ".". That is dropped, so "list.rtf" becomes
    // "list.pdf" and not "./list.pdf"; a name already written with a leading dot keeps its folder.
    const QString Folder = Info.path() == QLatin1String(".") && !FFileName.startsWith(u'.')
                               ? QString()
                               : Info.path() + u'/';
    // Only the last suffix is replaced: "out/list.v2.rtf" becomes "out/list.v2.pdf". The change
    // stays, so FileName() gives the new name after an export.
    FFileName = Folder + Info.completeBaseName() + Extension;
}

void TMultiExport::FillRTF(TkrRTFEngine& RTF) const
{
    RTF.AddFont(QStringLiteral("Arial"));
    RTF.AddFont(QStringLiteral("Times New Roman"));
    RTF.AddFont(QStringLiteral("Courier New"));
    RTF.SetTitle(FDocumentTitle);
    RTF.SetAuthor(QString());
    RTF.SetCompany(QString());
    RTF.SetComment(TRTFText::Plain(QStringLiteral("Produced by Karvell")));
    RTF.SetDefaultFontName(QStringLiteral("Arial"));
    RTF.SetDefaultFontSize(22);
    RTF.SetPaperWidth(11907);
    RTF.SetPaperHeight(16834);
    RTF.SetLeftMargin(500);
    RTF.SetRightMargin(500);
    RTF.SetTopMargin(400);
    RTF.SetBottomMargin(400);
    for (size_t i = 0; i < FSheets.size(); ++i) {
        if (i > 0)
            RTF.NewPage();
        FSheets[i]->DoRTFExport(RTF);
    }
}

QByteArray TMultiExport::RTFDocument() const
{
    // The document LibreOffice makes the PDF from: a long list goes to it
    // as a table in runs.
    TkrRTFEngine RTF;
    RTF.SetDestination(wpdOpenOffice);
    RTF.SetFileName(FFileName);
    FillRTF(RTF);
    return RTF.RTFBytes();
}

bool TMultiExport::ExportRTF()
{
    FError.clear();
    SetExtension(QStringLiteral(".rtf"));
    TkrRTFEngine RTF;
    RTF.SetFileName(FFileName);
    FillRTF(RTF);
    if (!RTF.SaveToFile())
        return false;
    // The result of the launch is not looked at: the file is already written, so the export counts
    // as done.
    ExportUI().LaunchWP(FFileName);
    return true;
}

bool TMultiExport::ExportPDF()
{
    // Cleared first so that Error() does not report the failure of an earlier export.
    FError.clear();
    SetExtension(QStringLiteral(".pdf"));
    kr::TPdfDocumentInfo Info;
    Info.Title = FDocumentTitle;
    Info.Subject = QStringLiteral("Produced by Karvell");
    const kr::TOfficeConverter::TResult Made = kr::ExportRTFToPDF(RTFDocument(), FFileName, Info, FConverter);
    if (!Made.Ok) {
        FError = Made.Error;
        return false;
    }
    ExportUI().LaunchWP(FFileName);
    return true;
}

void TMultiExport::FillXLSX(TkrXLSEngine& XLS) const
{
    kr::TWorkbook& Book = XLS.Workbook();
    // An exporter without sheets still gets a workbook with one worksheet.
    Book.NewFile(std::max(1, SheetCount()));
    for (int i = 0; i < SheetCount(); ++i) {
        XLS.SetActiveSheet(i + 1);
        kr::TWorksheet& Ws = Book.Active();
        if (Ws.Name().compare(FSheets[size_t(i)]->Name(), Qt::CaseInsensitive) != 0) {
            Ws.SetName(FSheets[size_t(i)]->Name());
            Ws.PageSetup().Header = QStringLiteral("    ");
        }
    }
    // The last worksheet, active now, is the one given the page set-up.
    kr::TXLPageSetup& Page = Book.Active().PageSetup();
    // The margins are set in inches from centimetres: 1.9 cm comes to about 0.748.
    constexpr double InchesPerCm = 1.0 / 2.54;
    // Removes the blank header that the loop above gives a renamed worksheet.
    Page.Header.clear();
    Page.Footer = QStringLiteral("Page &P of &N");
    Page.MarginLeft = Page.MarginRight = 1.9 * InchesPerCm;
    Page.MarginTop = Page.MarginBottom = 1.5 * InchesPerCm;
    Page.MarginHeader = Page.MarginFooter = 1.3 * InchesPerCm;
    Page.PrintScale = 76;
    Page.HorizontalDpi = Page.VerticalDpi = 600;
    Page.PaperSize = 9;
    Page.ClearPrintOptions = true;
    Page.Landscape = false;
    for (int i = 0; i < SheetCount(); ++i) {
        // A sheet writes into whichever worksheet is active, so its own must be selected first.
        XLS.SetActiveSheet(i + 1);
        FSheets[size_t(i)]->ExportXLSX(XLS);
    }
    // Leaves the first worksheet active instead of the last one filled.
    XLS.SetActiveSheet(1);
}

QByteArray TMultiExport::XLSXDocument() const
{
    TkrXLSEngine XLS;
    FillXLSX(XLS);
    return XLS.Workbook().XLSXBytes();
}

bool TMultiExport::ExportXLSX()
{
    FError.clear();
    SetExtension(QStringLiteral(".xlsx"));
    TkrXLSEngine XLS;
    FillXLSX(XLS);
    XLS.Save(FFileName);
    ExportUI().LaunchWP(FFileName);
    return true;
}

void TMultiExport::ExportDOCX()
{
    SetExtension(QStringLiteral(".docx"));
    for (const auto& S : FSheets)
        S->ExportDOCX();
}

// --- The save dialog ---------------------------------------------------------

bool TMultiExport::FileInUse(const QString& FileName)
{
    const QFileInfo Info(FileName);
    if (!Info.exists())
        return false;
    if (QFileInfo::exists(Info.path() + QStringLiteral("/.~lock.") + Info.fileName() + u'#'))
        return true;
    // ReadWrite opens an existing file without truncating it, so the test leaves its contents
    // alone; WriteOnly would empty it. A file the user may not write to also counts as in use.
    QFile File(FileName);
    if (!File.open(QIODevice::ReadWrite))
        return true;
    File.close();
    return false;
}

bool TMultiExport::ValidateFileName(QString& FileName, const QString& DialogTitle, int ExportType)
{
    QString Filter;
    QString Application;
    switch (ExportType) {
    case etXLSX:
        Filter = QStringLiteral("Excel Files (*.xlsx)|*.xlsx|All Files (*.*)|*.*");
        Application = QStringLiteral("spreadsheet application");
        break;
    case etPDF:
        Filter = QStringLiteral("Portable Document Format (*.pdf)|*.pdf|All Files (*.*)|*.*");
        Application = QStringLiteral("PDF reader");
        break;
    case etDOCX:
        Filter = QStringLiteral("Word Files (*.docx)|*.docx|All Files (*.*)|*.*");
        Application = QStringLiteral("word processing application");
        break;
    // Takes etRTF and any number that names no export type.
    default:
        Filter = QStringLiteral("Rich Text Format (*.rtf)|*.rtf|All Files (*.*)|*.*");
        Application = QStringLiteral("word processing application");
        break;
    }
    // The dialog works on a copy, so cancelling it leaves the caller's name as it was.
    QString Chosen = FileName;
    if (!ExportUI().SaveExportFileDialog(Chosen, DialogTitle, Filter))
        return false;
    FileName = Chosen;
    const QString Question = QStringLiteral("The file you have selected appears to be in use, possibly by your ")
                             + Application + QStringLiteral(". ") + u'\n'
                             + QStringLiteral("Do you want to save to a different file name? If so select Yes and "
                                              "you will be prompted to enter a new file name.")
                             + u'\n'
                             + QStringLiteral("Alternatively you can close the application and then select Retry, "
                                              "or abort the export.");
    // Retry tests the same file again, and so does Yes when the second dialog is cancelled. Abort
    // returns false with FileName already set to the file chosen first.
    while (FileInUse(FileName)) {
        const TPromptAnswer Answer =
            Prompt().Ask(Question, TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::Abort, TPromptAnswer::Retry},
                         TPromptAnswer::Abort);
        if (Answer == TPromptAnswer::Abort)
            return false;
        if (Answer == TPromptAnswer::Yes) {
            QString Other = FileName;
            if (ExportUI().SaveExportFileDialog(Other, DialogTitle, Filter)) {
                // A name chosen again is taken without a further test.
                FileName = Other;
                return true;
            }
        }
    }
    return true;
}

/*
 * Builds a spreadsheet of a bill's costs and disbursements, saves it and has it opened.
 * ExportLiteBillTemplate gathers the rows, sorts and numbers them, lets XLSExport fill the
 * engine's writer, then tries to save until that works or the user gives up. XLSExport sends its
 * cells through LiteBillSheetWriter, which fixes the look of each kind of cell. Widths and cells
 * go to the sheet last made active, so SetActiveSheet must come before them. The engine holds the
 * writer between CreateXLS and FreeXLS, and FreeXLS is called after a save and after an abort
 * alike.
 */
#include "export/engine/litebilltemplate.h"

#include "core/bill/basicbill.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "core/framework/prompt.h"
#include "export/engine/exportengine.h"
#include "export/engine/viewerlaunch.h"
#include "writers/xlsengine.h"

#include <QtCore/QFileInfo>

#include <array>

namespace {

constexpr TColor LiteBillWhite = 0xFFFFFF;

// Every cell wraps, has a thin border all round and a white fill, in the
// default font.
class LiteBillSheetWriter
{
public:
    explicit LiteBillSheetWriter(TkrXLSEngine& XLS) : FXLS(XLS) {}

    // The row is fixed at 1, which is why the data of both sheets starts at row 2.
    void Heading(int Col, const QString& Text)
    {
        FXLS.Cell(Col, 1, Text, QString(), true, xhaCentre, xvaBottom, xltThin, LiteBillWhite, QString(), 0, true,
                  false);
    }
    void Text(int Col, int Row, const kr::TXLValue& Value, const QString& Format = QString())
    {
        FXLS.Cell(Col, Row, Value, Format, true, xhaLeft, xvaTop, xltThin, LiteBillWhite, QString(), 0, false,
                  false);
    }
    void Number(int Col, int Row, double Value, const QString& Format)
    {
        FXLS.Cell(Col, Row, Value, Format, true, xhaRight, xvaBottom, xltThin, LiteBillWhite, QString(), 0, false,
                  false);
    }
    // The formula keeps the program's own figure as its value.
    void Formula(int Col, int Row, const QString& Text, Currency Value)
    {
        FXLS.Formula(Col, Row, Text, Value.ToDouble(), TLiteBillTemplate::MoneyFormat(), true, xhaRight,
                     xvaBottom, xltThin, LiteBillWhite, QString(), 0, false, false);
    }
    void ItemNoAndDate(int Row, const TLiteSchItem& I)
    {
        Text(1, Row, I.ItemNo, TLiteBillTemplate::ItemNoFormat());
        // A date of zero or less counts as no date: the cell is written empty, with its border,
        // rather than showing a meaningless day.
        Text(2, Row, I.Date > 0 ? kr::TXLValue::DateSerial(I.Date) : kr::TXLValue(),
             TLiteBillTemplate::DateFormat());
    }

private:
    TkrXLSEngine& FXLS;
};

// A height of 0 pages sets no limit in spreadsheet page setup, so a long bill runs on to further
// pages instead of shrinking on to one.
void LiteBillPageSetup(kr::TWorksheet& Sheet, int PrintScale)
{
    kr::TXLPageSetup& Setup = Sheet.PageSetup();
    Setup.FitToPage = true;
    Setup.PagesTall = 0;
    Setup.PrintScale = PrintScale;
    Setup.HorizontalDpi = 600;
    Setup.VerticalDpi = 600;
    Setup.Landscape = true;
    Setup.PaperSize = 9; // A4
}

} // namespace

void TLiteBillTemplate::XLSExport(TkrXLSEngine& XLS, const TLiteBill& Lists) const
{
    kr::TWorkbook& Book = XLS.Workbook();
    Book.NewFile(2);
    Book.Sheet(1).SetName(QStringLiteral("Profit Costs"));
    Book.Sheet(2).SetName(QStringLiteral("Disbursements"));
    for (int s = 1; s <= 2; ++s) {
        Book.Sheet(s).PageSetup().Header = QStringLiteral("    ");
        Book.Sheet(s).PageSetup().View = xvtNormal;
        Book.Sheet(s).PageSetup().Zoom = 100;
    }
    XLS.SetDefaultFontSize(11);
    LiteBillSheetWriter W(XLS);

    XLS.SetActiveSheet(1);
    // Index c is column c + 1 here and in CostsHeadings, so a new column needs an entry in both
    // and new column numbers in the row loop.
    constexpr std::array<int32_t, 7> CostsWidths{2420, 2752, 5056, 15550, 2500, 2500, 2500};
    for (int c = 0; c < int(CostsWidths.size()); ++c)
        XLS.ColWidth(c + 1, CostsWidths[c]);
    const std::array<QString, 7> CostsHeadings{QStringLiteral("Item No"), QStringLiteral("Date"),
                                               QStringLiteral("Grade"),   QStringLiteral("Description"),
                                               QStringLiteral("Time"),    QStringLiteral("Rate"),
                                               QStringLiteral("Amount")};
    for (int c = 0; c < int(CostsHeadings.size()); ++c)
        W.Heading(c + 1, CostsHeadings[c]);
    int Row = 2;
    for (const TLiteSchItem& I : Lists.LiteBillItems) {
        W.ItemNoAndDate(Row, I);
        W.Text(3, Row, I.FeeEarner);
        W.Text(4, Row, I.Description);
        // The hours to four decimals, so that hours times rate is the amount.
        W.Number(5, Row, I.TimeHrs().ToDouble(), HoursFormat());
        W.Number(6, Row, I.Rate.ToDouble(), MoneyFormat());
        // A lump sum is not hours times rate, so it goes in as a plain number. For the others
        // CellReference takes the row first, unlike the writer's methods: row 2 gives "=E2*F2".
        if (I.HasLumpSum())
            W.Number(7, Row, I.LumpSum.ToDouble(), MoneyFormat());
        else
            W.Formula(7, Row, QStringLiteral("=") + kr::CellReference(Row, 5) + QStringLiteral("*")
                                  + kr::CellReference(Row, 6),
                      I.Amount);
        ++Row;
    }

    XLS.SetActiveSheet(2);
    constexpr std::array<int32_t, 6> DisbsWidths{2420, 2752, 15550, 2500, 2500, 2500};
    for (int c = 0; c < int(DisbsWidths.size()); ++c)
        XLS.ColWidth(c + 1, DisbsWidths[c]);
    const std::array<QString, 6> DisbsHeadings{QStringLiteral("Item No"),     QStringLiteral("Date"),
                                               QStringLiteral("Description"), QStringLiteral("Amount"),
                                               QStringLiteral("VAT"),         QStringLiteral("Total")};
    for (int c = 0; c < int(DisbsHeadings.size()); ++c)
        W.Heading(c + 1, DisbsHeadings[c]);
    // The second sheet has its own rows, so the count starts again below the headings.
    Row = 2;
    for (const TLiteSchItem& I : Lists.LiteBillDisbs) {
        W.ItemNoAndDate(Row, I);
        W.Text(3, Row, I.Description);
        W.Number(4, Row, I.Amount.ToDouble(), MoneyFormat());
        W.Number(5, Row, I.VAT.ToDouble(), MoneyFormat());
        // In row 2 this is "=D2+E2"; an amount of 10.00 with VAT of 2.00 is stored with the value
        // 12.00.
        W.Formula(6, Row, QStringLiteral("=") + kr::CellReference(Row, 4) + QStringLiteral("+")
                              + kr::CellReference(Row, 5),
                  I.Amount + I.VAT);
        ++Row;
    }

    // The scales follow the column widths: 28222 in all here against 33278 on the costs sheet, the
    // same ratio as 67 to 79.
    LiteBillPageSetup(Book.Sheet(2), 79);
    LiteBillPageSetup(Book.Sheet(1), 67);
    // The disbursements sheet was active last, so the costs sheet is made active again before the
    // workbook is saved.
    XLS.SetActiveSheet(1);
}

namespace kr {

QString LiteBillFileName(const QString& Folder, const QString& CaseFileName)
{
    QString Dir = Folder;
    // Stored folders may carry the original program's trailing separator.
    while (Dir.endsWith(u'/') || Dir.endsWith(u'\\'))
        Dir.chop(1);
    // Only the last suffix is dropped: "Case12.v2.dat" gives "Case12.v2 (Basic Bill
    // Template).xlsx".
    const QString Body = CaseFileName.isEmpty() ? QStringLiteral("Unsaved File ")
                                                : QFileInfo(CaseFileName).completeBaseName() + u' ';
    return Dir + u'/' + Body + QStringLiteral("(Basic Bill Template).xlsx");
}

namespace {

// The name on disk of the case file that holds the bill; empty when it was
// never saved.
QString LiteBillCaseFileName(TBill& Bill)
{
    // A bill without an owning file falls back on the current file. If that has no disk properties
    // either, the empty name leads to "Unsaved File ".
    const TFile* File = dynamic_cast<const TFile*>(Bill.FindOwner(u"TFile"));
    if (!File)
        File = Current->MyFile();
    const TDiskFileProperties* Disk = File ? File->DiskFileProperties() : nullptr;
    return Disk ? Disk->FileNameFull() : QString();
}

} // namespace

QString ExportLiteBillTemplate(TBill& Bill, TExportEngine& Engine)
{
    TLiteBill Lists;
    Bill.AddWorkToLiteBill(Lists);
    // Must come before XLSExport, which writes the rows in list order with the item numbers it
    // finds.
    Lists.SortAndNumber();
    const QString Folder =
        Bill.DefaultFileLocation().isEmpty() ? Karvell->Options().ExportedDocumentsPath() : Bill.DefaultFileLocation();
    const QString FileName = LiteBillFileName(Folder, LiteBillCaseFileName(Bill));
    TLiteBillTemplate Template;
    Template.XLSExport(Engine.CreateXLS(), Lists);
    // The workbook is already complete, so a retry repeats only the save.
    for (;;) {
        try {
            Engine.XLS()->Save(FileName);
            break;
        } catch (const EkrXLSError&) {
            const TPromptAnswer Answer =
                Prompt().Ask(QStringLiteral("The file you have selected appears to be in use. Please close the file "
                                            "and retry or abort the export."),
                             TPromptKind::Warning, {TPromptAnswer::Abort, TPromptAnswer::Retry},
                             TPromptAnswer::Retry);
            // Any answer but Retry abandons the export: the writer is freed, nothing is launched
            // and the empty name tells the caller.
            if (Answer != TPromptAnswer::Retry) {
                Engine.FreeXLS();
                return QString();
            }
        }
    }
    Engine.FreeXLS();
    ExportUI().LaunchWP(FileName);
    return FileName;
}

} // namespace kr

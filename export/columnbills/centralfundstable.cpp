/*
 * Writes the central-funds bill as rows of an RTF table. The body and the marked summaries both
 * come from the inherited code, wrapped here by InTable with a heading row and a closing row.
 * ExportRow is the override that turns one row's texts into cells, and it has to use the same
 * column edges as those two rows for the table to line up. Output goes to the shared writer from
 * kr::ExportRTFWriter, and the row methods write no row when there is none.
 */
#include "export/columnbills/centralfundstable.h"

#include "core/framework/classinfo.h"
#include "export/columnbills/tablehelpers.h"
#include "writers/rtfengine.h"

const TkrClassInfo& TCentralFundsTable::StaticClass()
{
    static const TkrClassInfo Info{"TCentralFundsTable", &TCentralFunds::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCentralFundsTable::ClassType() const { return StaticClass(); }

void TCentralFundsTable::DefaultValues()
{
    TCentralFunds::DefaultValues();
    // The page header is set when the bill is written.
    SetHeaderText(QString());
    SetHasChanged(false);
}

void TCentralFundsTable::ExportBillBody(TExportingBill* Bill, TDummyExport DummyExport)
{
    // The numbering pass over a legal-aid schedule's host writes nothing.
    if (DummyExport == deExplore) {
        // This pass goes straight to the inherited body, so no heading or closing row is made
        // around it.
        TCentralFunds::ExportBillBody(Bill, DummyExport);
        return;
    }
    kr::columns::InTable([&] { ExportTableHeading(Bill); },
                         [&] { TCentralFunds::ExportBillBody(Bill, DummyExport); }, [&] { ExportTableEnding(); });
}

bool TCentralFundsTable::ExportMarkedSummaries(TExportingBill* Bill)
{
    // Tested before NewPage, so a bill that wants no marked summaries gets neither an extra page
    // nor an empty table.
    if (!kr::columns::WantsMarkedSummaries(Bill))
        return false;
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
        RTF->NewPage();
    // The body runs inside a callback, so its result comes back through this captured variable,
    // which stays false if nothing sets it.
    bool Written = false;
    kr::columns::InTable([&] { ExportTableHeading(Bill); },
                         [&] { Written = TCentralFunds::ExportMarkedSummaries(Bill); },
                         [&] { ExportTableEnding(); });
    return Written;
}

void TCentralFundsTable::ExportTableHeading(TExportingBill* Bill)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    kr::columns::SetTableBillHeader(Bill, this);
    // The number and description columns pass only their edges and get no heading text; the four
    // money columns pair each right edge with a pointer to its heading.
    kr::columns::WriteHeadingRow(*RTF, NumberCol, DescriptionCol, DoTableLines(), DefaultLineColour(),
                                 DoTableLines() || DoGraphicLines(), HeaderRowHeight(),
                                 {{VatCol, &VatHeading},
                                  {DisbsCol, &DisbsHeading},
                                  {ProfitCol, &ProfitHeading},
                                  {AmountAllowedCol, &AmountAllowedHeading}});
}

void TCentralFundsTable::ExportTableEnding()
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    // Comes ahead of WriteClosingRow, so that the blank line stands above the row that closes the
    // table.
    ExportBlankLine(false);
    if (!RTF)
        return;
    // These are the same six edges that the heading row uses.
    kr::columns::WriteClosingRow(*RTF, {NumberCol, DescriptionCol, VatCol, DisbsCol, ProfitCol, AmountAllowedCol},
                                 DoTableLines(), DefaultLineColour());
}

void TCentralFundsTable::ExportRow(const QString& Number, const TRTFText& Description, const TRTFText& Amount,
                                   const TRTFText& Vat, const TRTFText& Disbs, const TRTFText& Profit,
                                   const QString& Style, bool DoIndent, bool DoAmount, bool DoSchedules,
                                   bool DoAmountLines, bool LineAbove, bool LineBelow, const QStringList* Notes)
{
    Q_UNUSED(Style);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    const QList<TRTFText> NoteLines = NotesRTF(Notes);
    // Points into NoteLines, which must therefore live until the row has been written. A null
    // pointer stands for a row without notes.
    const TRTFLines* NotesPtr = NoteLines.isEmpty() ? nullptr : &NoteLines;
    const TColor Line = DefaultLineColour();

    // A schedules row is the three-column table's: no allowed cell.
    if (DoSchedules) {
        // Held in a named local because the cell list takes its address. The description cell
        // reaches to VatCol, 7625 by default, and the amount sits in the profit column.
        const TRTFText SchAmount = DoAmount ? Amount : TRTFText();
        kr::columns::WriteUnruledRow(
            *RTF, Line, NotesPtr,
            {{NumberCol, nullptr}, {VatCol, &Description}, {DisbsCol, nullptr}, {ProfitCol, &SchAmount}});
        return;
    }

    // The allowed cell is ruled like the money cells beside it, and empty.
    kr::columns::WriteMoneyRow(
        *RTF, {NumberCol, IndentCol, ShortDescCol, DescriptionCol, AmountCol},
        {DoTableLines(), DoAmountLines, LineAbove, LineBelow, Line}, TRTFText::Plain(Number), DoIndent, Description,
        DoAmount ? &Amount : nullptr, NotesPtr,
        {{VatCol, &Vat}, {DisbsCol, &Disbs}, {ProfitCol, &Profit}, {AmountAllowedCol, nullptr}});
}

/*
 * Writes the four-column bill as rows of an RTF table. The line writers in T4Column decide what a
 * line holds and call the virtual ExportRow, which turns it into cells here. The bill body and the
 * marked summaries go to shared helpers as callbacks for heading, content and ending. Cells are
 * placed by their right edges, read through FirstClaimedCol to LastCol, and PrecedentOrder decides
 * whether costs or VAT stands first within a group.
 */
#include "export/columnbills/fourcoltable.h"

#include "core/framework/classinfo.h"
#include "export/billmodel/exportingbill.h"
#include "export/columnbills/tablehelpers.h"
#include "writers/rtfengine.h"

using kr::columns::White;

const TkrClassInfo& T4ColTable::StaticClass()
{
    static const TkrClassInfo Info{"T4ColTable", &T4Column::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& T4ColTable::ClassType() const { return StaticClass(); }

QString T4ColTable::OldSettingsFileName() const { return QStringLiteral("4ColTableTemplate.xml"); }

// The content callback names T4Column::ExportBillBody in full. An unqualified call would be
// virtual, come back here and recurse without end.
void T4ColTable::ExportBillBody(TExportingBill* Bill, TDummyExport DummyExport)
{
    // The numbering pass over a legal-aid schedule's host writes nothing.
    kr::columns::BodyInTable(
        DummyExport == deExplore, [&] { ExportTableHeading(Bill); },
        [&] { T4Column::ExportBillBody(Bill, DummyExport); }, [&] { ExportTableEnding(); });
}

bool T4ColTable::ExportMarkedSummaries(TExportingBill* Bill)
{
    return kr::columns::MarkedSummariesInTable(
        Bill, [&] { ExportTableHeading(Bill); }, [&] { return T4Column::ExportMarkedSummaries(Bill); },
        [&] { ExportTableEnding(); });
}

void T4ColTable::ExportTableHeading(TExportingBill* Bill)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    // Stored on the bill before the heading rows are written, with this template as the source.
    kr::columns::SetTableBillHeader(Bill, this);
    const TColor Line = DefaultLineColour();
    const bool Headings = DoTableLines() || DoGraphicLines();
    // Two heading rows share the configured height, so each gets half; an odd height loses one
    // unit to the integer division.
    const int32_t Height = HeaderRowHeight() / 2;
    kr::columns::WriteHeadingRow(*RTF, NumberCol, DescriptionCol, DoTableLines(), Line, Headings, Height,
                                 {{ClaimedEndCol(), &AmountClaimedHeading}, {LastCol(), &AmountAllowedHeading}});
    // Edge and heading must be swapped together. With the default positions the first claimed cell
    // ends at 7625 in both orders, holding the costs heading in precedent order and the VAT
    // heading otherwise.
    if (PrecedentOrder)
        kr::columns::WriteHeadingRow(*RTF, NumberCol, DescriptionCol, DoTableLines(), Line, Headings, Height,
                                     {{FirstClaimedCol(), &TotalHeading},
                                      {ClaimedEndCol(), &VatHeading},
                                      {FirstAllowedCol(), &TotalAllowedHeading},
                                      {LastCol(), &VatAllowedHeading}});
    else
        kr::columns::WriteHeadingRow(*RTF, NumberCol, DescriptionCol, DoTableLines(), Line, Headings, Height,
                                     {{FirstClaimedCol(), &VatHeading},
                                      {ClaimedEndCol(), &TotalHeading},
                                      {FirstAllowedCol(), &VatAllowedHeading},
                                      {LastCol(), &TotalAllowedHeading}});
}

void T4ColTable::ExportTableEnding()
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    // Goes through ExportRow, so without a writer it does nothing and the check below can follow
    // it.
    ExportBlankLine(false);
    if (!RTF)
        return;
    kr::columns::WriteClosingRow(
        *RTF, {NumberCol, DescriptionCol, FirstClaimedCol(), ClaimedEndCol(), FirstAllowedCol(), LastCol()},
        DoTableLines(), DefaultLineColour());
}

void T4ColTable::ExportRow(const QString& Number, const TRTFText& Description, const TRTFText& Amount,
                           const TRTFText& Vat, const TRTFText& Total, const QString& Style, bool DoIndent,
                           bool DoAmount, bool DoSchedules, bool DoAmountLines, bool LineAbove, bool LineBelow,
                           const QStringList* Notes)
{
    Q_UNUSED(Style);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    const QList<TRTFText> NoteLines = NotesRTF(Notes);
    // Points into NoteLines, which therefore has to live until the row has been written.
    const TRTFLines* NotesPtr = NoteLines.isEmpty() ? nullptr : &NoteLines;
    const TColor Line = DefaultLineColour();

    if (DoSchedules) {
        // The description runs across the claimed group and the first
        // allowed column.
        kr::columns::TRowCell Cells[4] = {{NumberCol, nullptr}};
        // Four slots are enough: number, indent, description and amount. Count tracks those in
        // use, so a row without indent or amount passes a shorter span.
        std::size_t Count = 1;
        if (DoIndent)
            Cells[Count++] = {IndentCol, nullptr};
        Cells[Count++] = {FirstAllowedCol(), &Description};
        if (DoAmount)
            Cells[Count++] = {LastCol(), &Amount};
        kr::columns::WriteUnruledRow(*RTF, Line, NotesPtr, std::span(Cells, Count));
        return;
    }

    // Chosen to match the second heading row: VAT 20 and costs 100 are written as 20, 100 normally
    // and as 100, 20 in precedent order.
    const TRTFText& First = PrecedentOrder ? Total : Vat;
    const TRTFText& Second = PrecedentOrder ? Vat : Total;
    kr::columns::WriteMoneyRow(*RTF, {NumberCol, IndentCol, ShortDescCol, DescriptionCol, AmountCol},
                               {DoTableLines(), DoAmountLines, LineAbove, LineBelow, Line}, RowNumberText(Number),
                               DoIndent, Description, DoAmount ? &Amount : nullptr, NotesPtr,
                               {{FirstClaimedCol(), &First},
                                {ClaimedEndCol(), &Second},
                                {FirstAllowedCol(), nullptr},
                                {LastCol(), nullptr}});
}

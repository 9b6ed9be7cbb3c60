/*
 * Writes the six-column bill as an RTF table. The base class still works out each line's texts and
 * figures, and its calls to the virtual ExportRow come back here to be written as table rows.
 * ExportBillBody and ExportMarkedSummaries hand that work to a helper along with the heading and
 * ending callbacks. Heading, body rows and closing row take their cell edges from the same
 * inherited column positions, so a change to the cells of one has to be matched in the others.
 */
#include "export/columnbills/sixcoltable.h"

#include "core/framework/classinfo.h"
#include "export/billmodel/exportingbill.h"
#include "export/columnbills/tablehelpers.h"
#include "writers/rtfengine.h"

using kr::columns::White;

const TkrClassInfo& T6ColTable::StaticClass()
{
    static const TkrClassInfo Info{"T6ColTable", &T6column::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& T6ColTable::ClassType() const { return StaticClass(); }

void T6ColTable::ExportBillBody(TExportingBill* Bill, TDummyExport DummyExport)
{
    // The numbering pass over a legal-aid schedule's host writes nothing.
    kr::columns::BodyInTable(
        DummyExport == deExplore, [&] { ExportTableHeading(Bill); },
        [&] { T6column::ExportBillBody(Bill, DummyExport); }, [&] { ExportTableEnding(); });
}

bool T6ColTable::ExportMarkedSummaries(TExportingBill* Bill)
{
    return kr::columns::MarkedSummariesInTable(
        Bill, [&] { ExportTableHeading(Bill); }, [&] { return T6column::ExportMarkedSummaries(Bill); },
        [&] { ExportTableEnding(); });
}

void T6ColTable::ExportTableHeading(TExportingBill* Bill)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    kr::columns::SetTableBillHeader(Bill, this);
    // A border of -1 leaves that side of a cell unruled, so without table lines the heading is
    // laid out the same but shows no box.
    const int32_t R = DoTableLines() ? 0 : -1;
    const TColor Line = DefaultLineColour();
    const bool Headings = DoTableLines() || DoGraphicLines();
    auto Def = [&](int32_t Edge, int32_t T, int32_t B, TVerticalAlignment V) {
        RTF->CellDef(Edge, R, R, T, B, mtNone, V, Line, -1, White, 100);
    };
    auto Heading = [&](const QString& Text) {
        // A heading that is not wanted still gets an empty cell, since leaving it out would shift
        // the cells after it to the left.
        if (Headings)
            RTF->CellContents(TRTFText::Fragment(Text), pkNone, paCentre);
        else
            RTF->EmptyCell();
    };
    // Two rows share the header height, so each gets half, rounded down: 901 gives 450.
    const int32_t Height = HeaderRowHeight() / 2;

    // The number and description cells of the two rows form one box.
    Def(NumberCol, R, -1, vaBottom);
    // The next two cells span a whole group. At the default positions Legal Aid runs from 5160 to
    // 8220 and Inter Partes from 8220 to 11280.
    Def(DescriptionCol, R, -1, vaTop);
    Def(CLSProfitCol, R, R, vaCentre);
    Def(IPProfitCol, R, R, vaCentre);
    RTF->EmptyCell();
    RTF->EmptyCell();
    Heading(CLSHeading);
    Heading(IPHeading);
    RTF->MakeHeadingRow(0, Height, pkNone, -1);

    Def(NumberCol, -1, R, vaBottom);
    Def(DescriptionCol, -1, R, vaTop);
    // Edges and heading texts are two parallel lists and must keep the same order.
    for (int32_t Edge : {CLSVatCol, CLSDisbsCol, CLSProfitCol, IPVatCol, IPDisbsCol, IPProfitCol})
        Def(Edge, R, R, vaCentre);
    RTF->EmptyCell();
    RTF->EmptyCell();
    for (const QString* Text :
         {&CLSVatHeading, &CLSDisbsHeading, &CLSProfitHeading, &IPVatHeading, &IPDisbsHeading, &IPProfitHeading})
        Heading(*Text);
    RTF->MakeHeadingRow(0, Height, pkNone, -1);
}

void T6ColTable::ExportTableEnding()
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    // Goes through ExportRow, so it becomes an empty table row; ExportRow makes its own check for
    // a writer.
    ExportBlankLine(false);
    if (!RTF)
        return;
    kr::columns::WriteClosingRow(*RTF,
                                 {NumberCol, DescriptionCol, CLSVatCol, CLSDisbsCol, CLSProfitCol, IPVatCol,
                                  IPDisbsCol, IPProfitCol},
                                 DoTableLines(), DefaultLineColour());
}

void T6ColTable::ExportRow(const QString& Number, const TRTFText& Desc, const TRTFText& Amount,
                           const TMoney& Money, const QString& Style, bool DoIndent, bool DoAmount,
                           bool DoSchedules, bool DoAmountLines, bool LineAbove, bool LineBelow,
                           const QStringList* Notes)
{
    Q_UNUSED(Style);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    const QList<TRTFText> NoteLines = NotesRTF(Notes);
    // Points into NoteLines, which has to live until the row is written.
    const TRTFLines* NotesPtr = NoteLines.isEmpty() ? nullptr : &NoteLines;
    const TColor Line = DefaultLineColour();

    if (DoSchedules) {
        // The description runs across the legal-aid group and the
        // inter-partes VAT column; the amount stands in the last two.
        if (DoIndent)
            kr::columns::WriteUnruledRow(
                *RTF, Line, NotesPtr, {{NumberCol, nullptr}, {IndentCol, nullptr}, {IPVatCol, &Desc}, {IPProfitCol, &Amount}});
        else
            kr::columns::WriteUnruledRow(*RTF, Line, NotesPtr,
                                         {{NumberCol, nullptr}, {IPVatCol, &Desc}, {IPProfitCol, &Amount}});
        // Leaves before the money cells, so any figures passed with a schedule row are not
        // written.
        return;
    }

    // A null amount stands for DoAmount being off.
    kr::columns::WriteMoneyRow(*RTF, {NumberCol, IndentCol, ShortDescCol, DescriptionCol, AmountCol},
                               {DoTableLines(), DoAmountLines, LineAbove, LineBelow, Line}, RowNumberText(Number),
                               DoIndent, Desc, DoAmount ? &Amount : nullptr, NotesPtr,
                               {{CLSVatCol, &Money.CLSVat},
                                {CLSDisbsCol, &Money.CLSDisbs},
                                {CLSProfitCol, &Money.CLSProfit},
                                {IPVatCol, &Money.IPVat},
                                {IPDisbsCol, &Money.IPDisbs},
                                {IPProfitCol, &Money.IPProfit}});
}

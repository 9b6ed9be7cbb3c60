/*
 * Writes the three-column bill as one RTF table, leaving the order and content of the lines to
 * T3Column. The body and the marked summaries are each passed to InTable between a heading row and
 * a closing row, and T3Column's code calls back into ExportRow for its lines. The column fields
 * are the right edges of the cells and are shared by heading, body and closing rows, so they must
 * not change while a table is being written. Rows go to the writer from ExportRTFWriter, and where
 * there is none they are skipped.
 */
#include "export/columnbills/threecoltable.h"

#include "core/framework/classinfo.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/columnbills/tablehelpers.h"
#include "writers/rtfengine.h"

const TkrClassInfo& T3ColTable::StaticClass()
{
    // Built once, on the first call, and linked to T3Column's record, so the class chain can be
    // followed upwards.
    static const TkrClassInfo Info{"T3ColTable", &T3Column::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& T3ColTable::ClassType() const { return StaticClass(); }

void T3ColTable::DefaultValues()
{
    T3Column::DefaultValues();
    // The page header is set when the bill is written.
    SetHeaderText(QString());
    // Cleared last, so that setting the defaults does not count as a change by the user.
    SetHasChanged(false);
}

QString T3ColTable::OldSettingsFileName() const { return QStringLiteral("3ColTableTemplate.xml"); }

void T3ColTable::ExportBillBody(TExportingBill* Bill, TDummyExport DummyExport)
{
    // The numbering pass over a legal-aid schedule's host writes nothing.
    if (DummyExport == deExplore) {
        T3Column::ExportBillBody(Bill, DummyExport);
        return;
    }
    // The ending runs even if the body throws, and the exception then goes on to the caller.
    kr::columns::InTable([&] { ExportTableHeading(Bill); }, [&] { T3Column::ExportBillBody(Bill, DummyExport); },
                         [&] { ExportTableEnding(); });
}

bool T3ColTable::ExportMarkedSummaries(TExportingBill* Bill)
{
    // Checked before the page break, so a bill that wants no marked summaries gets no blank page.
    if (!kr::columns::WantsMarkedSummaries(Bill))
        return false;
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
        RTF->NewPage();
    // InTable's callbacks return nothing, so the result of the base method is carried out through
    // this variable.
    bool Written = false;
    kr::columns::InTable([&] { ExportTableHeading(Bill); },
                         [&] { Written = T3Column::ExportMarkedSummaries(Bill); }, [&] { ExportTableEnding(); });
    return Written;
}

void T3ColTable::ExportTableHeading(TExportingBill* Bill)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    kr::columns::SetTableBillHeader(Bill, this);
    kr::columns::WriteHeadingRow(*RTF, NumberCol, DescriptionCol, DoTableLines(), DefaultLineColour(),
                                 DoTableLines() || DoGraphicLines(), HeaderRowHeight(),
                                 {{VatCol, &VatHeading}, {DisbsCol, &DisbsHeading}, {ProfitCol, &ProfitHeading}});
}

void T3ColTable::ExportTableEnding()
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    // Comes before the writer is tested, so the blank line is asked for in either case, and it
    // stands inside the table above the closing row.
    ExportBlankLine(false);
    if (!RTF)
        return;
    kr::columns::WriteClosingRow(*RTF, {NumberCol, DescriptionCol, VatCol, DisbsCol, ProfitCol}, DoTableLines(),
                                 DefaultLineColour());
}

void T3ColTable::ExportRow(const QString& Number, const TRTFText& Description, const TRTFText& Amount,
                           const TRTFText& Vat, const TRTFText& Disbs, const TRTFText& Profit, const QString& Style,
                           bool DoIndent, bool DoAmount, bool DoSchedules, bool DoAmountLines, bool LineAbove,
                           bool LineBelow, const QStringList* Notes)
{
    // Cells are laid out by their edges, so the paragraph style has no use here.
    Q_UNUSED(Style);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    const QList<TRTFText> NoteLines = NotesRTF(Notes);
    // Points into NoteLines, which must outlive the row calls below.
    const TRTFLines* NotesPtr = NoteLines.isEmpty() ? nullptr : &NoteLines;
    const TColor Line = DefaultLineColour();

    if (DoSchedules) {
        // A named copy, because the row takes a pointer to it. With no amount wanted the cell is
        // still written, but empty.
        const TRTFText SchAmount = DoAmount ? Amount : TRTFText();
        // The description's cell runs from the number's edge to the VAT edge, by default 600 to
        // 8504, and the amount stands in the profit column. Vat, Disbs and Profit are not written
        // in this branch.
        kr::columns::WriteUnruledRow(
            *RTF, Line, NotesPtr,
            {{NumberCol, nullptr}, {VatCol, &Description}, {DisbsCol, nullptr}, {ProfitCol, &SchAmount}});
        return;
    }

    // A null amount tells the row that none is wanted, which is different from passing an empty
    // text.
    kr::columns::WriteMoneyRow(*RTF, {NumberCol, IndentCol, ShortDescCol, DescriptionCol, AmountCol},
                               {DoTableLines(), DoAmountLines, LineAbove, LineBelow, Line}, RowNumberText(Number),
                               DoIndent, Description, DoAmount ? &Amount : nullptr, NotesPtr,
                               {{VatCol, &Vat}, {DisbsCol, &Disbs}, {ProfitCol, &Profit}});
}

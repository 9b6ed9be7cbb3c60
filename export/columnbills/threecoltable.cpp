#include "export/columnbills/threecoltable.h"

#include "core/framework/classinfo.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/columnbills/tablehelpers.h"
#include "writers/rtfengine.h"

using kr::columns::White;

const TkrClassInfo& T3ColTable::StaticClass()
{
    static const TkrClassInfo Info{"T3ColTable", &T3Column::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& T3ColTable::ClassType() const { return StaticClass(); }

void T3ColTable::DefaultValues()
{
    T3Column::DefaultValues();
    // The page header is set when the bill is written.
    SetHeaderText(QString());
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
    kr::columns::InTable([&] { ExportTableHeading(Bill); }, [&] { T3Column::ExportBillBody(Bill, DummyExport); },
                         [&] { ExportTableEnding(); });
}

bool T3ColTable::ExportMarkedSummaries(TExportingBill* Bill)
{
    if (!kr::columns::WantsMarkedSummaries(Bill))
        return false;
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
        RTF->NewPage();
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
    const int32_t Rule = DoTableLines() ? 0 : -1;
    const TColor Line = DefaultLineColour();
    const int32_t Edges[] = {NumberCol, DescriptionCol, VatCol, DisbsCol, ProfitCol};
    const TVerticalAlignment Align[] = {vaBottom, vaTop, vaCentre, vaCentre, vaCentre};
    for (int i = 0; i < 5; ++i)
        RTF->CellDef(Edges[i], Rule, Rule, Rule, Rule, mtNone, Align[i], Line, -1, White, 100);
    RTF->EmptyCell();
    RTF->EmptyCell();
    const bool Headings = DoTableLines() || DoGraphicLines();
    for (const QString* Heading : {&VatHeading, &DisbsHeading, &ProfitHeading}) {
        if (Headings)
            RTF->CellContents(TRTFText::Fragment(*Heading), pkNone, paCentre);
        else
            RTF->EmptyCell();
    }
    RTF->MakeRow(0, HeaderRowHeight(), true, pkNone, -1);
}

void T3ColTable::ExportTableEnding()
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    ExportBlankLine(false);
    if (!RTF)
        return;
    const int32_t Rule = DoTableLines() ? 0 : -1;
    for (int32_t Edge : {NumberCol, DescriptionCol, VatCol, DisbsCol, ProfitCol})
        RTF->CellDef(Edge, Rule, Rule, -1, Rule, mtNone, vaBottom, DefaultLineColour(), -1, White, 100);
    for (int i = 0; i < 5; ++i)
        RTF->EmptyCell();
    RTF->MakeRow(0, 0, true, pkNone, -1);
}

void T3ColTable::ExportRow(const QString& Number, const TRTFText& Description, const TRTFText& Amount,
                           const TRTFText& Vat, const TRTFText& Disbs, const TRTFText& Profit, const QString& Style,
                           bool DoIndent, bool DoAmount, bool DoSchedules, bool DoAmountLines, bool LineAbove,
                           bool LineBelow, const QStringList* Notes)
{
    Q_UNUSED(Style);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    const QList<TRTFText> NoteLines = NotesRTF(Notes);
    const TRTFLines* NotesPtr = NoteLines.isEmpty() ? nullptr : &NoteLines;
    const TColor Line = DefaultLineColour();
    auto Def = [&](int32_t Edge, int32_t L, int32_t R, int32_t T, int32_t B, TVerticalAlignment V,
                   TColor Colour) { RTF->CellDef(Edge, L, R, T, B, mtNone, V, Colour, -1, White, 100); };

    if (DoSchedules) {
        Def(NumberCol, -1, -1, -1, -1, vaTop, Line);
        Def(VatCol, -1, -1, -1, -1, vaTop, Line);
        Def(DisbsCol, -1, -1, -1, -1, vaTop, Line);
        Def(ProfitCol, -1, -1, -1, -1, vaTop, Line);
        RTF->EmptyCell();
        RTF->CellContents(Description, pkNone, paLeft, NotesPtr);
        RTF->EmptyCell();
        RTF->CellContents(DoAmount ? Amount : TRTFText(), pkNone, paRight, NotesPtr);
        RTF->MakeRow(0, 0, false, pkNone, -1);
        return;
    }

    const int32_t Rule = DoTableLines() ? 0 : -1;
    const int32_t A = DoAmountLines ? 0 : -1;
    const int32_t LA = LineAbove ? 0 : -1;
    const int32_t LB = LineBelow ? 0 : -1;
    // Without table rules the amount's rules are drawn in the automatic colour.
    const TColor AmountColour = DoTableLines() ? Line : TColor(0);

    Def(NumberCol, Rule, Rule, -1, -1, vaTop, Line);
    if (DoIndent)
        Def(IndentCol, Rule, -1, -1, -1, vaTop, Line);
    const int32_t DescLeft = DoIndent ? -1 : Rule;
    if (DoAmount) {
        Def(ShortDescCol, DescLeft, -1, -1, -1, vaTop, Line);
        Def(AmountCol, -1, Rule, A, A, vaBottom, AmountColour);
    } else {
        Def(DescriptionCol, DescLeft, Rule, -1, -1, vaTop, Line);
    }
    for (int32_t Edge : {VatCol, DisbsCol, ProfitCol})
        Def(Edge, Rule, Rule, LA, LB, vaBottom, Line);

    RTF->CellContents(RowNumberText(Number), pkNone, paRight);
    if (DoIndent)
        RTF->EmptyCell();
    RTF->CellContents(Description, pkNone, paLeft, NotesPtr);
    if (DoAmount)
        RTF->CellContents(Amount, pkNone, paRight);
    RTF->CellContents(Vat, pkNone, paRight);
    RTF->CellContents(Disbs, pkNone, paRight);
    RTF->CellContents(Profit, pkNone, paRight);
    RTF->MakeRow(0, 0, false, pkNone, -1);
}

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

void T4ColTable::ExportBillBody(TExportingBill* Bill, TDummyExport DummyExport)
{
    // The numbering pass over a legal-aid schedule's host writes nothing.
    if (DummyExport == deExplore) {
        T4Column::ExportBillBody(Bill, DummyExport);
        return;
    }
    kr::columns::InTable([&] { ExportTableHeading(Bill); }, [&] { T4Column::ExportBillBody(Bill, DummyExport); },
                         [&] { ExportTableEnding(); });
}

bool T4ColTable::ExportMarkedSummaries(TExportingBill* Bill)
{
    if (!kr::columns::WantsMarkedSummaries(Bill))
        return false;
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
        RTF->NewPage();
    bool Written = false;
    kr::columns::InTable([&] { ExportTableHeading(Bill); },
                         [&] { Written = T4Column::ExportMarkedSummaries(Bill); }, [&] { ExportTableEnding(); });
    return Written;
}

void T4ColTable::ExportTableHeading(TExportingBill* Bill)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    kr::columns::SetTableBillHeader(Bill, this);
    const int32_t Rule = DoTableLines() ? 0 : -1;
    const TColor Line = DefaultLineColour();
    const bool Headings = DoTableLines() || DoGraphicLines();
    auto Def = [&](int32_t Edge, TVerticalAlignment V) {
        RTF->CellDef(Edge, Rule, Rule, Rule, Rule, mtNone, V, Line, -1, White, 100);
    };
    auto Heading = [&](const QString& Text) {
        if (Headings)
            RTF->CellContents(TRTFText::Fragment(Text), pkNone, paCentre);
        else
            RTF->EmptyCell();
    };
    const int32_t Height = HeaderRowHeight() / 2;

    Def(NumberCol, vaBottom);
    Def(DescriptionCol, vaTop);
    Def(ClaimedEndCol(), vaCentre);
    Def(LastCol(), vaCentre);
    RTF->EmptyCell();
    RTF->EmptyCell();
    Heading(AmountClaimedHeading);
    Heading(AmountAllowedHeading);
    RTF->MakeRow(0, Height, true, pkNone, -1);

    Def(NumberCol, vaBottom);
    Def(DescriptionCol, vaTop);
    for (int32_t Edge : {FirstClaimedCol(), ClaimedEndCol(), FirstAllowedCol(), LastCol()})
        Def(Edge, vaCentre);
    RTF->EmptyCell();
    RTF->EmptyCell();
    if (PrecedentOrder) {
        for (const QString* Text : {&TotalHeading, &VatHeading, &TotalAllowedHeading, &VatAllowedHeading})
            Heading(*Text);
    } else {
        for (const QString* Text : {&VatHeading, &TotalHeading, &VatAllowedHeading, &TotalAllowedHeading})
            Heading(*Text);
    }
    RTF->MakeRow(0, Height, true, pkNone, -1);
}

void T4ColTable::ExportTableEnding()
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    ExportBlankLine(false);
    if (!RTF)
        return;
    const int32_t Rule = DoTableLines() ? 0 : -1;
    for (int32_t Edge :
         {NumberCol, DescriptionCol, FirstClaimedCol(), ClaimedEndCol(), FirstAllowedCol(), LastCol()})
        RTF->CellDef(Edge, Rule, Rule, -1, Rule, mtNone, vaBottom, DefaultLineColour(), -1, White, 100);
    for (int i = 0; i < 6; ++i)
        RTF->EmptyCell();
    RTF->MakeRow(0, 0, true, pkNone, -1);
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
    const TRTFLines* NotesPtr = NoteLines.isEmpty() ? nullptr : &NoteLines;
    const TColor Line = DefaultLineColour();
    auto Def = [&](int32_t Edge, int32_t L, int32_t R, int32_t T, int32_t B, TVerticalAlignment V,
                   TColor Colour) { RTF->CellDef(Edge, L, R, T, B, mtNone, V, Colour, -1, White, 100); };

    if (DoSchedules) {
        // The description runs across the claimed group and the first
        // allowed column.
        Def(NumberCol, -1, -1, -1, -1, vaTop, Line);
        if (DoIndent)
            Def(IndentCol, -1, -1, -1, -1, vaTop, Line);
        Def(FirstAllowedCol(), -1, -1, -1, -1, vaTop, Line);
        if (DoAmount)
            Def(LastCol(), -1, -1, -1, -1, vaTop, Line);
        RTF->EmptyCell();
        if (DoIndent)
            RTF->EmptyCell();
        RTF->CellContents(Description, pkNone, paLeft, NotesPtr);
        if (DoAmount)
            RTF->CellContents(Amount, pkNone, paRight, NotesPtr);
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
    for (int32_t Edge : {FirstClaimedCol(), ClaimedEndCol(), FirstAllowedCol(), LastCol()})
        Def(Edge, Rule, Rule, LA, LB, vaBottom, Line);

    RTF->CellContents(RowNumberText(Number), pkNone, paRight);
    if (DoIndent)
        RTF->EmptyCell();
    RTF->CellContents(Description, pkNone, paLeft, NotesPtr);
    if (DoAmount)
        RTF->CellContents(Amount, pkNone, paRight);
    RTF->CellContents(PrecedentOrder ? Total : Vat, pkNone, paRight);
    RTF->CellContents(PrecedentOrder ? Vat : Total, pkNone, paRight);
    RTF->EmptyCell();
    RTF->EmptyCell();
    RTF->MakeRow(0, 0, false, pkNone, -1);
}

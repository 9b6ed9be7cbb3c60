#include "export/columnbills/tablehelpers.h"

#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/model/exportingtemplate.h"
#include "writers/rtfengine.h"

namespace kr::columns {

void SetTableBillHeader(TExportingBill* Bill, TExportingTemplate* Template)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF || !Bill)
        return;
    // The header phrases' data text arrives escaped by the evaluator.
    TRTFText Header = TRTFText::Fragment(Bill->BillHeaderTop(Template, QStringLiteral("dd/mm/yy")));
    const QString Page = Bill->BillHeaderPage(Template);
    if (!Page.isEmpty())
        Header += TRTFText::Fragment(QStringLiteral("\\par \\qc") + Page);
    RTF->SetHeaderText(Header);
}

bool WantsMarkedSummaries(TExportingBill* Bill)
{
    TExportingBillSchedules* Sch = Bill ? Bill->Schedules() : nullptr;
    return Sch && Bill->BlankDisbMark() && Bill->BlankDisbSeparateSummary() &&
           ((Bill->WantCLS() && Sch->BlankTotalDisbsCLS()) || (Bill->WantIP() && Sch->BlankTotalDisbsIP()));
}

namespace {
void Def(TkrRTFEngine& RTF, int32_t Edge, int32_t L, int32_t R, int32_t T, int32_t B, TVerticalAlignment V,
         TColor Colour)
{
    RTF.CellDef(Edge, L, R, T, B, mtNone, V, Colour, -1, White, 100);
}
} // namespace

void WriteHeadingRow(TkrRTFEngine& RTF, int32_t NumberEdge, int32_t DescriptionEdge, bool Rules, TColor Line,
                     bool ShowHeadings, int32_t Height, std::initializer_list<THeadingCell> Cells)
{
    const int32_t Rule = Rules ? 0 : -1;
    Def(RTF, NumberEdge, Rule, Rule, Rule, Rule, vaBottom, Line);
    Def(RTF, DescriptionEdge, Rule, Rule, Rule, Rule, vaTop, Line);
    for (const THeadingCell& Cell : Cells)
        Def(RTF, Cell.Edge, Rule, Rule, Rule, Rule, vaCentre, Line);
    RTF.EmptyCell();
    RTF.EmptyCell();
    for (const THeadingCell& Cell : Cells) {
        if (ShowHeadings)
            RTF.CellContents(TRTFText::Fragment(*Cell.Heading), pkNone, paCentre);
        else
            RTF.EmptyCell();
    }
    RTF.MakeRow(0, Height, true, pkNone, -1);
}

void WriteMoneyRow(TkrRTFEngine& RTF, const TRowEdges& Edges, const TRowRules& Rules, const TRTFText& Number,
                   bool Indent, const TRTFText& Description, const TRTFText* Amount, const QList<TRTFText>* Notes,
                   std::initializer_list<TRowCell> Cells)
{
    const int32_t Rule = Rules.Table ? 0 : -1;
    const int32_t A = Rules.AmountLines ? 0 : -1;
    const int32_t LA = Rules.Above ? 0 : -1;
    const int32_t LB = Rules.Below ? 0 : -1;
    // Without table rules the amount's rules are drawn in the automatic colour.
    const TColor AmountColour = Rules.Table ? Rules.Line : TColor(0);

    Def(RTF, Edges.Number, Rule, Rule, -1, -1, vaTop, Rules.Line);
    if (Indent)
        Def(RTF, Edges.Indent, Rule, -1, -1, -1, vaTop, Rules.Line);
    const int32_t DescLeft = Indent ? -1 : Rule;
    if (Amount) {
        Def(RTF, Edges.ShortDesc, DescLeft, -1, -1, -1, vaTop, Rules.Line);
        Def(RTF, Edges.Amount, -1, Rule, A, A, vaBottom, AmountColour);
    } else {
        Def(RTF, Edges.Description, DescLeft, Rule, -1, -1, vaTop, Rules.Line);
    }
    for (const TRowCell& Cell : Cells)
        Def(RTF, Cell.Edge, Rule, Rule, LA, LB, vaBottom, Rules.Line);

    RTF.CellContents(Number, pkNone, paRight);
    if (Indent)
        RTF.EmptyCell();
    RTF.CellContents(Description, pkNone, paLeft, Notes);
    if (Amount)
        RTF.CellContents(*Amount, pkNone, paRight);
    for (const TRowCell& Cell : Cells) {
        if (Cell.Text)
            RTF.CellContents(*Cell.Text, pkNone, paRight);
        else
            RTF.EmptyCell();
    }
    RTF.MakeRow(0, 0, false, pkNone, -1);
}

void WriteUnruledRow(TkrRTFEngine& RTF, TColor Line, const QList<TRTFText>* Notes,
                     std::initializer_list<TRowCell> Cells)
{
    for (const TRowCell& Cell : Cells)
        Def(RTF, Cell.Edge, -1, -1, -1, -1, vaTop, Line);
    bool First = true;
    for (const TRowCell& Cell : Cells) {
        if (!Cell.Text) {
            RTF.EmptyCell();
            continue;
        }
        RTF.CellContents(*Cell.Text, pkNone, First ? paLeft : paRight, Notes);
        First = false;
    }
    RTF.MakeRow(0, 0, false, pkNone, -1);
}

void WriteClosingRow(TkrRTFEngine& RTF, std::initializer_list<int32_t> Edges, bool Rules, TColor Line)
{
    const int32_t Rule = Rules ? 0 : -1;
    for (int32_t Edge : Edges)
        Def(RTF, Edge, Rule, Rule, -1, Rule, vaBottom, Line);
    for (std::size_t i = 0; i < Edges.size(); ++i)
        RTF.EmptyCell();
    RTF.MakeRow(0, 0, true, pkNone, -1);
}

} // namespace kr::columns

#include "export/columnbills/tablehelpers.h"

#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/model/exportingtemplate.h"
#include "writers/rtfengine.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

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

void NewTablePage()
{
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
        RTF->NewPage();
}

namespace {
void Def(TkrRTFEngine& RTF, int32_t Edge, int32_t L, int32_t R, int32_t T, int32_t B, TVerticalAlignment V,
         TColor Colour)
{
    RTF.CellDef(Edge, L, R, T, B, mtNone, V, Colour, -1, White, 100);
}

// A row shape whose definitions were formatted, with their bytes.
struct TRowShape
{
    int Count = 0;
    TRowCellDefs::TCell Cells[TRowCellDefs::MaxCells];
    TRTFKeptCellDefs Kept;
};

// The shapes of this thread's rows: few in a bill, so a short list looked
// through from the last one found. Definitions kept from a writer since
// initialised again are refused by it and made afresh.
struct TRowShapes
{
    static constexpr std::size_t Max = 64;
    std::vector<TRowShape> Shapes;
    std::size_t Last = 0;
};
thread_local TRowShapes RowShapes;

// A cell is seven whole numbers without padding, so two rows' cells are
// the same exactly when their bytes are: one compare for the whole row.
static_assert(std::has_unique_object_representations_v<TRowCellDefs::TCell>);

bool SameShape(const TRowShape& Shape, const TRowCellDefs::TCell* Cells, int Count)
{
    return Shape.Count == Count && std::memcmp(Cells, Shape.Cells, size_t(Count) * sizeof(TRowCellDefs::TCell)) == 0;
}
} // namespace

void TRowCellDefs::DefNow(const TCell& Cell)
{
    FRTF.CellDef(Cell.Edge, Cell.L, Cell.R, Cell.T, Cell.B, mtNone, static_cast<TVerticalAlignment>(Cell.V),
                 Cell.Colour, -1, White, 100);
}

void TRowCellDefs::DefPastMax(const TCell& Cell)
{
    if (!FDirect) {
        for (int i = 0; i < FCount; ++i)
            DefNow(FCells[i]);
        FCount = 0;
        FDirect = true;
    }
    DefNow(Cell);
}

void TRowCellDefs::Write()
{
    if (FDirect || FCount == 0)
        return;
    // Definitions already given to this row would be kept with its own.
    if (FRTF.HasCellDefs()) {
        for (int i = 0; i < FCount; ++i)
            DefNow(FCells[i]);
        return;
    }
    TRowShapes& Cache = RowShapes;
    TRowShape* Found = nullptr;
    const std::size_t n = Cache.Shapes.size();
    for (std::size_t k = 0; k < n && !Found; ++k) {
        const std::size_t i = (Cache.Last + k) % n;
        if (SameShape(Cache.Shapes[i], FCells, FCount)) {
            Found = &Cache.Shapes[i];
            Cache.Last = i;
        }
    }
    if (Found && FRTF.AddKeptCellDefs(Found->Kept))
        return;
    for (int i = 0; i < FCount; ++i)
        DefNow(FCells[i]);
    if (!Found) {
        if (Cache.Shapes.size() >= TRowShapes::Max)
            Cache.Shapes.clear();
        Found = &Cache.Shapes.emplace_back();
        Found->Count = FCount;
        std::copy(FCells, FCells + FCount, Found->Cells);
        Cache.Last = Cache.Shapes.size() - 1;
    }
    Found->Kept = FRTF.KeepCellDefs();
}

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
    RTF.MakeHeadingRow(0, Height, pkNone, -1);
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

    // Where the writer allows it the empty indent cell goes, the
    // description set in by its width within a cell that takes its left
    // rule: the same page from one cell fewer a row.
    const bool IndentCell = Indent && !RTF.IndentsInCell();
    const int32_t DescIndent = Indent && !IndentCell ? Edges.Indent - Edges.Number : 0;

    TRowCellDefs Defs(RTF);
    Defs.Def(Edges.Number, Rule, Rule, -1, -1, vaTop, Rules.Line);
    if (IndentCell)
        Defs.Def(Edges.Indent, Rule, -1, -1, -1, vaTop, Rules.Line);
    const int32_t DescLeft = IndentCell ? -1 : Rule;
    if (Amount) {
        Defs.Def(Edges.ShortDesc, DescLeft, -1, -1, -1, vaTop, Rules.Line);
        Defs.Def(Edges.Amount, -1, Rule, A, A, vaBottom, AmountColour);
    } else {
        Defs.Def(Edges.Description, DescLeft, Rule, -1, -1, vaTop, Rules.Line);
    }
    for (const TRowCell& Cell : Cells)
        Defs.Def(Cell.Edge, Rule, Rule, LA, LB, vaBottom, Rules.Line);
    Defs.Write();

    RTF.CellContents(Number, pkNone, paRight);
    if (IndentCell)
        RTF.EmptyCell();
    if (DescIndent > 0)
        RTF.IndentedCellContents(Description, DescIndent, pkNone, paLeft, Notes);
    else
        RTF.CellContents(Description, pkNone, paLeft, Notes);
    if (Amount)
        RTF.CellContents(*Amount, pkNone, paRight);
    // Most money cells of a line are empty: a run of them goes at once.
    int EmptyRun = 0;
    for (const TRowCell& Cell : Cells) {
        if (Cell.Text && Cell.Text->IsEmpty()) {
            ++EmptyRun;
            continue;
        }
        RTF.EmptyTextCells(std::exchange(EmptyRun, 0), pkNone, paRight);
        if (Cell.Text)
            RTF.CellContents(*Cell.Text, pkNone, paRight);
        else
            RTF.EmptyCell();
    }
    RTF.EmptyTextCells(EmptyRun, pkNone, paRight);
    RTF.MakeRow(0, 0, false, pkNone, -1);
}

namespace {
// An unruled row as fewer cells, where the writer allows it: without rules
// an empty cell shows nothing, so each run of them goes into the next
// text's cell as that text's indent (its width for wrapping is the same),
// and a run at the end is one empty cell to the row's edge.
bool WriteJoinedUnruledRow(TkrRTFEngine& RTF, TColor Line, const QList<TRTFText>* Notes,
                           std::span<const TRowCell> Cells)
{
    if (!RTF.IndentsInCell() || Cells.size() == 0 || Cells.size() > std::size_t(TRowCellDefs::MaxCells))
        return false;
    struct TJoined
    {
        int32_t Indent;
        const TRTFText* Text;
        TParagraphAlignment Alignment;
    };
    TJoined Joined[TRowCellDefs::MaxCells];
    int Count = 0;
    TRowCellDefs Defs(RTF);
    int32_t Left = 0;  // where the cell being looked at begins
    int32_t Start = 0; // where the cell to be written begins
    bool First = true;
    for (const TRowCell& Cell : Cells) {
        const TParagraphAlignment Alignment = First ? paLeft : paRight;
        if (Cell.Text)
            First = false;
        if (Cell.Text && !Cell.Text->IsEmpty()) {
            Defs.Def(Cell.Edge, -1, -1, -1, -1, vaTop, Line);
            Joined[Count++] = {Left - Start, Cell.Text, Alignment};
            Start = Cell.Edge;
        }
        Left = Cell.Edge;
    }
    if (Start < Left) {
        Defs.Def(Left, -1, -1, -1, -1, vaTop, Line);
        Joined[Count++] = {0, nullptr, paLeft};
    }
    Defs.Write();
    for (int i = 0; i < Count; ++i) {
        if (Joined[i].Text)
            RTF.IndentedCellContents(*Joined[i].Text, Joined[i].Indent, pkNone, Joined[i].Alignment, Notes);
        else
            RTF.EmptyCell();
    }
    RTF.MakeRow(0, 0, false, pkNone, -1);
    return true;
}
} // namespace

void WriteUnruledRow(TkrRTFEngine& RTF, TColor Line, const QList<TRTFText>* Notes, std::span<const TRowCell> Cells)
{
    if (WriteJoinedUnruledRow(RTF, Line, Notes, Cells))
        return;
    TRowCellDefs Defs(RTF);
    for (const TRowCell& Cell : Cells)
        Defs.Def(Cell.Edge, -1, -1, -1, -1, vaTop, Line);
    Defs.Write();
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

void KeptWithNext(const std::function<void()>& Write)
{
    const TRTFKeepWithNext Keep(kr::ExportRTFWriter());
    Write();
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

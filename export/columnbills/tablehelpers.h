// What the table layouts of the column bills share: the page header of a
// table bill, the test for the separate blank-disbursement summary,
// running a body between a table's heading and closing rows, and writing
// the heading, money, schedules and closing rows from each layout's own
// list of cells.
#pragma once

#include "writers/rtftypes.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>

class TExportingBill;
class TExportingTemplate;
class TkrRTFEngine;

namespace kr::columns {

constexpr TColor White = 0xFFFFFF;

// The writer's page header becomes the bill's header for Template, with
// its page line centred below when there is one.
void SetTableBillHeader(TExportingBill* Bill, TExportingTemplate* Template);

// Whether the bill asks for the separate summary of totals with missing
// disbursements, and has such totals.
bool WantsMarkedSummaries(TExportingBill* Bill);

// A cell of a row: its right edge (twips) and its text, nullptr for an
// empty cell.
struct TRowCell {
    int32_t Edge;
    const TRTFText* Text;
};

// The cell definitions of one row, handed to the writer together: a bill's
// rows come in a few shapes, and each shape's definitions are formatted once
// and given again to every later row of that shape.
class TRowCellDefs
{
public:
    explicit TRowCellDefs(TkrRTFEngine& RTF)
        : FRTF(RTF)
    {
    }
    TRowCellDefs(const TRowCellDefs&) = delete;
    TRowCellDefs& operator=(const TRowCellDefs&) = delete;

    // A cell ending at Edge with borders L, R, T, B (-1: none), not merged,
    // on a white ground.
    void Def(int32_t Edge, int32_t L, int32_t R, int32_t T, int32_t B, TVerticalAlignment V, TColor Colour);
    // Gives the row's definitions to the writer; call it before the row's
    // first cell text.
    void Write();

    struct TCell
    {
        int32_t Edge, L, R, T, B;
        int32_t V;
        TColor Colour;
        bool operator==(const TCell&) const = default;
    };
    static constexpr int MaxCells = 16;

private:
    void DefNow(const TCell& Cell);
    // The row has more cells than are kept: the ones so far and Cell go to
    // the writer, and the rest as they come.
    void DefPastMax(const TCell& Cell);

    TkrRTFEngine& FRTF;
    TCell FCells[MaxCells];
    int FCount = 0;
    // Past MaxCells the definitions go to the writer as they come.
    bool FDirect = false;
};

// Every row of a bill defines its cells, so this stays inline.
inline void TRowCellDefs::Def(int32_t Edge, int32_t L, int32_t R, int32_t T, int32_t B, TVerticalAlignment V,
                              TColor Colour)
{
    const TCell Cell{Edge, L, R, T, B, int32_t(V), Colour};
    if (FDirect || FCount == MaxCells)
        DefPastMax(Cell);
    else
        FCells[FCount++] = Cell;
}

// A heading cell: its right edge and its heading (an RTF fragment).
struct THeadingCell {
    int32_t Edge;
    const QString* Heading;
};

// Where a money row's left-hand cells end: the item number, the indent,
// the description beside an amount, the description alone, the amount.
struct TRowEdges {
    int32_t Number;
    int32_t Indent;
    int32_t ShortDesc;
    int32_t Description;
    int32_t Amount;
};

// How a money row is drawn: Table gives the cells their side rules;
// AmountLines rules the amount above and below, Above and Below the money
// cells; Line is the rules' colour.
struct TRowRules {
    bool Table;
    bool AmountLines;
    bool Above;
    bool Below;
    TColor Line;
};

// A heading row of Height: a number cell and a description cell, left
// empty, then the headings centred in their cells, or empty cells when
// ShowHeadings is false. Every cell is boxed when Rules.
void WriteHeadingRow(TkrRTFEngine& RTF, int32_t NumberEdge, int32_t DescriptionEdge, bool Rules, TColor Line,
                     bool ShowHeadings, int32_t Height, std::initializer_list<THeadingCell> Cells);

// One money row: the item number, an empty indent cell when Indent (where
// the writer allows it, the description set in by its width instead), the
// description (the short one with the amount beside it when Amount is
// given; Notes go before the description), then the money cells.
void WriteMoneyRow(TkrRTFEngine& RTF, const TRowEdges& Edges, const TRowRules& Rules, const TRTFText& Number,
                   bool Indent, const TRTFText& Description, const TRTFText* Amount, const QList<TRTFText>* Notes,
                   std::initializer_list<TRowCell> Cells);

// A row without rules, as the schedules lines are written: the first cell
// with a text is the description, set left, the later ones are amounts,
// set right; Notes go before every cell that has a text. Where the writer
// allows it (TkrRTFEngine::IndentsInCell) its empty cells are joined to
// their neighbours, with the same look.
void WriteUnruledRow(TkrRTFEngine& RTF, TColor Line, const QList<TRTFText>* Notes, std::span<const TRowCell> Cells);
inline void WriteUnruledRow(TkrRTFEngine& RTF, TColor Line, const QList<TRTFText>* Notes,
                            std::initializer_list<TRowCell> Cells)
{
    WriteUnruledRow(RTF, Line, Notes, std::span<const TRowCell>(Cells.begin(), Cells.size()));
}

// The row that closes a table: empty cells at Edges, ruled below, and at
// their sides when Rules.
void WriteClosingRow(TkrRTFEngine& RTF, std::initializer_list<int32_t> Edges, bool Rules, TColor Line);

// Runs Body between Heading and Ending; Ending runs also when Body throws,
// so the table is always closed.
template <class H, class B, class E>
void InTable(H&& Heading, B&& Body, E&& Ending)
{
    Heading();
    try {
        Body();
    } catch (...) {
        Ending();
        throw;
    }
    Ending();
}

// Runs Write with the export's writer keeping what it writes with what
// follows.
void KeptWithNext(const std::function<void()>& Write);

// A bill's body between the table's heading and closing rows; the
// numbering pass (Explore), which writes nothing, runs the body alone. The
// closing rows keep with the body's last line and with the line that
// follows the table, so that line never stands alone on a page.
template <class H, class B, class E>
void BodyInTable(bool Explore, H&& Heading, B&& Body, E&& Ending)
{
    if (Explore) {
        Body();
        return;
    }
    InTable(Heading, Body, [&] { KeptWithNext(Ending); });
}

// Starts a new page in the export's writer, if there is one.
void NewTablePage();

// The separate summary of totals with missing disbursements, when the
// bill asks for it: on a new page, in a table of its own. Whether Body
// wrote it.
template <class H, class B, class E>
bool MarkedSummariesInTable(TExportingBill* Bill, H&& Heading, B&& Body, E&& Ending)
{
    if (!WantsMarkedSummaries(Bill))
        return false;
    NewTablePage();
    bool Written = false;
    InTable(Heading, [&] { Written = Body(); }, Ending);
    return Written;
}

} // namespace kr::columns

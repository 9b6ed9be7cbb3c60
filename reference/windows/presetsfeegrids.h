// The layouts of the fee grids of the presets window: for each fee section
// and grid, the header row, the label columns of each data row and the fee
// each data cell shows and stores, named after the table's property
// ("CH2N", "HL4", "TravelFinal", "HLN.Solicitor.UnderRunWithCounsel").
#pragma once

#include "core/framework/currency.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class TkrPresets;

namespace kr {

struct TFeeCell
{
    QString Name;
    std::function<Currency()> Get;
    std::function<void(Currency)> Set;
};

struct TFeeGridLayout
{
    // Empty when the grid is not shown in the section.
    QStringList Header;
    // The label cells of each data row (the fixed columns).
    QList<QStringList> RowLabels;
    int FixedCols = 0;
    // The data cells by data row, then by column after the fixed ones.
    QList<QList<TFeeCell>> Cells;
    // The CLAIM 1A grid reads only the digits and points of a typed text.
    bool DigitsOnly = false;

    bool Shown() const { return !Header.isEmpty(); }
    int ColumnCount() const { return int(Header.size()); }
    int RowCount() const { return int(RowLabels.size()) + 1; }
    // The cell of a grid position (row 0 is the header); null for a header
    // or label cell.
    const TFeeCell* CellAt(int Row, int Col) const;
};

// The grid (0 FixedFeeGrid, 1 BoltOnGrid, 2 FixedFeeGrid2, 3 BoltOnGrid2,
// 4 EventsGrid1, 5 EventsGrid2) of a section 16 to 35 over the presets.
TFeeGridLayout FeeGridLayout(TkrPresets& Presets, int Section, int Grid);
// The section list entry, the first and second headings and the event grid
// labels of a fee section.
QString FeeSectionCaption(int Section);
QString FeeSectionHeading(int Section, bool Second);
QString EventsGridLabel(int Section, bool Second);

// A typed fee: the amount, or false when the text is no amount. The CLAIM 1A
// grid takes the text's digits and points alone once it reads as an amount.
bool ReadFeeText(const QString& Text, bool DigitsOnly, Currency& Amount);

} // namespace kr

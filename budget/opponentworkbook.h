// An opponent's budget read from the first worksheet of its workbook in the
// Precedent H layout: after the row whose first cell contains "Work done",
// each row names a phase in its first cell and carries, in columns 2 to 5,
// the incurred disbursements, incurred profit costs, anticipated
// disbursements and anticipated profit costs; a row containing "Grand
// Total" ends the read.
//
// The whole sheet is read before anything changes: a file that fails part
// way leaves the budget as it was. Numbers and formula results are taken as
// numbers; only text cells are parsed, in one fixed form ('.' the decimal
// point, ',' grouping), whatever the machine's locale.
#pragma once

#include "core/framework/currency.h"

#include <QtCore/QString>

#include <array>
#include <optional>
#include <vector>

class TOpponentBudget;
namespace kr {
class TWorkbook;
}

namespace kr {

// Bounds on what one sheet may add: a damaged or foreign workbook would
// otherwise make a phase of every label it holds.
inline constexpr int OpponentImportMaxNewPhases = 100;
inline constexpr int OpponentImportMaxLabelLength = 200;

// One phase row of the sheet: its label and the four figures (none where
// the cell is empty).
struct TOpponentWorkbookRow
{
    int Row = 0;
    QString Label;
    std::array<std::optional<Currency>, 4> Figures;
};

// The phase rows of the first sheet of Book, in order. Raises EkrException
// naming FileName and the row for a label beyond the bounds.
std::vector<TOpponentWorkbookRow> ReadOpponentWorkbookRows(const TWorkbook& Book, const QString& FileName);

// Reads FileName (".xlsx", or ".xls" in the 97-2003 format) and fills Budget's phases: a label equal to a
// phase's name ignoring case fills that phase, another becomes a new
// contingent phase. Raises EkrException with a message naming the file and
// the cause; Budget is then unchanged.
void ImportOpponentWorkbook(TOpponentBudget& Budget, const QString& FileName);

} // namespace kr

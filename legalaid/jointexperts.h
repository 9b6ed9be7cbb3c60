// The claim keeps its joint experts as one text: five cells per expert
// (expert type, party name, solicitor, certificate reference, apportioned
// share), each cell followed by "|".
//
// A cell may hold "|" itself: it is written as " |" (a space before it).
// Cells are stored trimmed, so a stored cell never ends in a space and a
// space before a separator never occurred in texts written before; those
// texts read exactly as they always did. Reading takes " |" as a "|" of the
// cell and any other "|" as the end of a cell; characters after the last
// separator are dropped.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace kr {

inline constexpr int JointExpertCells = 5;

// The cells of the text in reading order (five to an expert).
QStringList SplitJointExperts(const QString& Text);
// One cell as the text holds it, its separator included.
QString JointExpertCellText(const QString& Cell);
// The cells, JointExpertCells to an expert, as the claim's text.
QString JoinJointExperts(const QStringList& Cells);

// Where a position of the stored text falls: the cell (its number in
// reading order) and the position within the cell as read. A position
// beyond the text gives cell 0 and -1.
struct TJointExpertPlace
{
    int Cell = 0;
    int Offset = -1;
};
TJointExpertPlace JointExpertPlaceAt(const QString& Text, int Position);

} // namespace kr

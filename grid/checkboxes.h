// Check boxes set from data without running their handlers, and the grid a
// control sits in.
#pragma once

class QCheckBox;
class QWidget;

// Checked or unchecked (never greyed).
void SetCheckBoxChecked(QCheckBox* Box, bool Checked);
// The same with the box's signals held back, so that no handler runs for a
// change the program makes itself.
void SetCheckedQuietly(QCheckBox* Box, bool Checked);
// The nearest parent that is an object grid (a TkrGrid), or none.
QWidget* FindParentGrid(QWidget* Control);

// The default set-up of a grid column by its kind: title, editor, caret,
// alignment and spell checking, and with all defaults also width and hidden
// flag, some of them by the list the grid shows and by the edition.
#pragma once

#include "core/framework/datatypes.h"
#include "core/framework/moneyhelpers.h"

#include <optional>

class TGridColItem;

namespace kr {
// Whether a list's items are attendances, respectively disbursements (by the
// item class its data type makes).
bool DataTypeIsAttendances(TkrDataType DataType);
bool DataTypeIsDisbursements(TkrDataType DataType);
} // namespace kr

// Kinds without a default title are left as they are. The kinds whose width
// and hidden flag no rule names take width 100 and are shown.
void SetDefaultColumnValues(TkrDataType DataType, TGridColItem& Col, bool AllDefaults, bool BudgetEdition);
// A column whose rows take typed text (a figure, a text, a pick from a list)
// stored without an editor, as settings written before it had one hold it,
// takes no typing: it gets its default editor and caret back, nothing else.
void RestoreTypedNumberEditor(TkrDataType DataType, TGridColItem& Col);

// How a column's cells are entered from the keyboard, by what the rows'
// setters take for its kind: a text, a pick from a list (with or without
// text of one's own), a date, a figure of money, percentage, plain number or
// time, a button that opens a window, or nothing (the column only shows).
enum class TColumnEntry : uint8_t {
    None,
    Text,
    List,
    EditList,
    Date,
    Money,
    SignedMoney,
    Percentage,
    Number,
    Time,
    Button,
};
TColumnEntry ColumnEntryFor(int Kind, TkrDataType DataType);
// The range a typed figure of a money, percentage or number column must lie
// in; none for the other entries (a time is read by the row's time rules).
std::optional<TTypedNumberRule> TypedNumberRuleFor(int Kind, TkrDataType DataType);
// Words a figure column takes besides a figure ("x" excludes an
// enhancement, "As Part" a success fee's VAT, "/3" a third of a
// disbursement).
bool TypedNumberWordAccepted(int Kind, const QString& Text);

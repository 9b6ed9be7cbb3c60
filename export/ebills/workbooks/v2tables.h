// The tables of the version-2 Precedent S workbooks whose rows carry
// formulas: the detailed bill "BillDetail_List" (56 columns), the
// summarily assessed costs "SAC_Table" (15) and the legal team "LTM_List"
// (9) and the funding and parts "Funding_List" (8). One description serves the generator, which writes the formulas
// into the shipped workbook's two prepared rows, and the templates, whose
// filler forms write the same formulas cell by cell: the two routes of one
// workbook cannot drift apart.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

namespace kr::ebills {

struct TTableColumn
{
    QString Name;    // the heading the formulas quote
    QString Formula; // the calculated column's formula without "="; empty for an input
};

// Column 56 ("Party Order") is the alternative layout's only.
const QList<TTableColumn>& Version2DetailColumns();
const QList<TTableColumn>& Version2SACColumns();
const QList<TTableColumn>& Version2LTMColumns();
// "Funding_List": the profit incurred, the recoverable percentage and the
// profit claimed are computed by the workbook.
const QList<TTableColumn>& Version2FundingColumns();

// The first-generation workbook's detailed bill (55 columns) and summarily
// assessed costs as the spreadsheet writer's route writes them, whose
// prepared rows carry no formulas: the version-2 formulas with the
// lookups of its legal team list, which has no budgeted rate (the rate is
// its sixth column, counsel's success fee its eighth).
const QList<TTableColumn>& NewBillDetailColumns();
const QList<TTableColumn>& NewBillSACColumns();

} // namespace kr::ebills

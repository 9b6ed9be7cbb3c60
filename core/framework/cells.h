// Spreadsheet cell references and SUM formulas, colours from components, the
// traffic-light colours of costs-budget percentages, and centimetres to twips.
//
// Colours are Windows colour values: red + green × 256 + blue × 65536, held
// in a uint32_t.
#pragma once

#include <QtCore/QString>

#include <cstdint>

// "B3" for row 3, column 2.
QString CellReference(int32_t Row, int32_t Column);
// "=SUM(A1:B3)"; a first row or column of 0 takes the last one's.
QString SumFormula(int32_t FirstColumn, int32_t FirstRow, int32_t LastColumn, int32_t LastRow);
// Column number of spreadsheet letters, read in upper case: A 1, AA 27.
int32_t LettersToNumber(const QString& Letters);

constexpr uint32_t MakeColour(uint8_t Red, uint8_t Green, uint8_t Blue)
{
    return uint32_t(Red) + uint32_t(Green) * 256 + uint32_t(Blue) * 65536;
}
// The colour of a budget used to Percentage, by the BudgetColours option:
// green up to 75, then yellow, red above 100 (or gradients between them);
// white without colours.
uint32_t BudgetUsageColour(int32_t Percentage);
// The colour of a variation of Percentage: white for 0, green up to 100,
// yellow to 124, red from 125 (or gradients between them).
uint32_t BudgetVarianceColour(int32_t Percentage);

// Centimetres × 566.929 to the nearest whole twip, ties to even.
int32_t RoundCentimetresToTwips(double Centimetres);

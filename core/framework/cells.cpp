#include "core/framework/cells.h"

#include "core/framework/kroptions.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/karvell.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t CellsGreen = MakeColour(190, 255, 190);
constexpr uint32_t CellsYellow = MakeColour(255, 255, 190);
constexpr uint32_t CellsRed = MakeColour(255, 190, 190);
constexpr uint32_t CellsWhite = MakeColour(255, 255, 255);

int CellsComponent(uint32_t Colour, int Shift)
{
    return static_cast<int>((Colour >> Shift) & 0xFF);
}

// Per component From + ceil((To - From) / Steps × min(Steps, Step)), at most
// 255: the grid's colour blend, Step of Steps of the way.
uint32_t CellsBlend(uint32_t From, uint32_t To, int Steps, int Step)
{
    if (Steps <= 0)
        return To;
    const int Taken = std::min(Steps, Step);
    uint32_t Result = 0;
    for (const int Shift : {0, 8, 16}) {
        const int A = CellsComponent(From, Shift);
        const int B = CellsComponent(To, Shift);
        const double Moved = std::ceil(static_cast<double>(B - A) / Steps * Taken);
        const int Value = std::clamp(A + static_cast<int>(Moved), 0, 255);
        Result |= uint32_t(Value) << Shift;
    }
    return Result;
}

} // namespace

QString CellReference(int32_t Row, int32_t Column)
{
    return NumberToLetters(Column, false) + QString::number(Row);
}

QString SumFormula(int32_t FirstColumn, int32_t FirstRow, int32_t LastColumn, int32_t LastRow)
{
    if (FirstColumn == 0)
        FirstColumn = LastColumn;
    if (FirstRow == 0)
        FirstRow = LastRow;
    return QStringLiteral("=SUM(") + CellReference(FirstRow, FirstColumn) + QLatin1Char(':')
        + CellReference(LastRow, LastColumn) + QLatin1Char(')');
}

int32_t LettersToNumber(const QString& Letters)
{
    int64_t Number = 0;
    for (const QChar C : Letters.toUpper()) {
        Number = Number * 26 + (C.unicode() - 'A' + 1);
        if (Number > INT32_MAX)
            return 0;
    }
    return static_cast<int32_t>(Number);
}

uint32_t BudgetUsageColour(int32_t Percentage)
{
    const TBudgetColours Mode = Karvell->Options().BudgetColours();
    if (Mode != bcSolid && Mode != bcGradient)
        return CellsWhite;
    const bool Gradient = Mode == bcGradient;
    if (Percentage <= 75)
        return CellsGreen;
    if (Percentage <= 100)
        return Gradient ? CellsBlend(CellsGreen, CellsYellow, 25, Percentage - 75) : CellsYellow;
    if (Percentage <= 125)
        return Gradient ? CellsBlend(CellsYellow, CellsRed, 25, Percentage - 100) : CellsRed;
    return CellsRed;
}

uint32_t BudgetVarianceColour(int32_t Percentage)
{
    const TBudgetColours Mode = Karvell->Options().BudgetColours();
    if ((Mode != bcSolid && Mode != bcGradient) || Percentage == 0)
        return CellsWhite;
    const bool Gradient = Mode == bcGradient;
    if (Percentage <= 100)
        return CellsGreen;
    if (Percentage <= 124)
        return Gradient ? CellsBlend(CellsGreen, CellsYellow, 25, Percentage - 100) : CellsYellow;
    if (Percentage <= 149)
        return Gradient ? CellsBlend(CellsYellow, CellsRed, 25, Percentage - 125) : CellsRed;
    return CellsRed;
}

int32_t RoundCentimetresToTwips(double Centimetres)
{
    // nearbyint rounds ties to even in the default floating-point mode.
    return static_cast<int32_t>(std::nearbyint(Centimetres * 566.929));
}

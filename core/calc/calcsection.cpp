#include "core/calc/calcsection.h"

void TCalcSection::IncCounselSF(Currency Value, int32_t CounselAssignmentIndex)
{
    if (CounselAssignmentIndex < 0)
        return;
    const auto Index = static_cast<size_t>(CounselAssignmentIndex);
    if (FCounselSF.size() <= Index)
        FCounselSF.resize(Index + 1);
    FCounselSF[Index] += Value;
}

Currency TCalcSection::CounselSF(int32_t CounselAssignmentIndex) const
{
    if (CounselAssignmentIndex < 0 || static_cast<size_t>(CounselAssignmentIndex) >= FCounselSF.size())
        return Currency();
    return FCounselSF[static_cast<size_t>(CounselAssignmentIndex)];
}

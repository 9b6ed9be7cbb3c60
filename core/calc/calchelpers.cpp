/*
 * Answers both questions from the passed value alone, by a closed range and a fixed set of cases;
 * other values give false.
 */
#include "core/calc/calchelpers.h"

bool IsFASPartType(uint8_t NatureOfProceedings) { return NatureOfProceedings >= 2 && NatureOfProceedings <= 6; }

bool IsPartyWorkStandardList(TkrDataType DataType)
{
    switch (DataType) {
    case dtPartyWorkStandardTCs:
    case dtPartyWorkStandardLOs:
    case dtPartyWorkStandardEOs:
    case dtPartyWorkStandardRLOs:
    case dtPartyWorkStandardLIs:
        return true;
    default:
        return false;
    }
}

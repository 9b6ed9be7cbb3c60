// Small enumerations shared by the export options and the export documents.
// Their ordinal values are stored in case files and settings files.
#pragma once

#include "core/model/partyposition.h"

#include <cstdint>

// Where an export document prints one piece of its page header or footer
// (reference, file name, date, page number, firm name).
enum THeaderFooterType : uint8_t { hftNone = 0, hftHeader = 1, hftFooter = 2 };

// Where the category of a procedural step goes in its bill line.
enum TProcStepCategoryPosition : uint8_t {
    pcpBeforeDescription = 0,
    pcpBeginningDescription = 1,
    pcpEndDescription = 2,
    pcpBeginFirstItem = 3,
    pcpEndFirstItem = 4,
};

// The layout choices of an exported bill and of its sections.
enum TBillColumnLines : uint8_t { bclNone = 0, bclTable = 1, bclGraphic = 2 };
enum TCategoryDescriptionIndex : uint8_t { cdiDescription1 = 0, cdiDescription2 = 1, cdiDescription3 = 2 };
enum TRatesDisplayPosition : uint8_t { rdPart = 0, rdBill = 1, rdFrontSheet = 2 };
enum TNarrativeDisplayPosition : uint8_t { ndBill = 0, ndFrontSheet = 1, ndFrontSheetJustified = 2 };
enum TFeeEarnerInfo : uint8_t { fiNone = 0, fiNarrative = 1, fiSchedule = 2, fiScheduleThreshold = 3 };
enum TFeeEarnerInfoCategory : uint8_t { ficNone = 0, ficDescription2 = 1, ficDescription3 = 2 };
enum TBillSpacing : uint8_t { bsSingle = 0, bsDouble = 1 };
enum TBillAttsSummaryType : uint8_t { basCategory = 0, basFeeEarner = 1 };
// Which lines carry the amounts (or the numbers) of a section.
enum TBillItemType : uint8_t { bitItem = 0, bitSummary = 1, bitTotal = 2, bitWorkDone = 3 };
enum TBillAttsClaimType : uint8_t { bacAmounts = 0, bacSummary = 1 };
enum TBillShowInSchedule : uint8_t { bssNever = 0, bssAlways = 1, bssThreshold = 2 };
enum TFeeEarnerDescriptionIndex : uint8_t { fdiName = 0, fdiInitials = 1 };
// How legal-aid and inter-partes work are shown side by side.
enum TCLSIPSectionType : uint8_t { cisRepeat = 0, cisSingleTotal = 1, cisDoubleTotal = 2 };

// Shading of the workbook layouts of the costs budget and the electronic
// bill: colour, grey, or none.
enum TCostsBudgetColourType : uint8_t { cbcColour = 0, cbcGrey = 1, cbcBW = 2 };

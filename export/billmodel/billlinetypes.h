// Small enumerations of the exported bill's lines and parts. Their ordinal
// values take part in sort orders and template choices, so they never
// change.
#pragma once

#include <cstdint>

// What an enhancement line of a bill stands for: an ordinary line (none),
// one cumulative uplift, or the uplift of one source.
enum TEnhSummaryType : uint8_t {
    estNone = 0,
    estCumulative = 1,
    estBill = 2,
    estPart = 3,
    estCategory = 4,
    estFeeEarner = 5,
    estParty = 6,
    estPeriodic = 7,
    estSpecific = 8,
};

// Whether a section's items carry enhancements of one kind.
enum TEnhClaimType : uint8_t { ectNone = 0, ectSame = 1, ectMixed = 2, ectDoubleMixed = 3 };

// Which total a container line's money texts give.
enum TBillTotalType : uint8_t { bttWhole = 0, bttCore = 1, bttEnh = 2, bttIP = 3 };

// How much of the procedural steps a walk looks at; its values are the
// column bill's.
enum TProcStepDetail : uint8_t;

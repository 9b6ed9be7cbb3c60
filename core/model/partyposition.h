// Where a party's work is placed in a bill: stored in case files with the
// party, and read by the bill's sections when it is exported; ppNone for the
// sections that are not party work.
#pragma once

#include <cstdint>

enum TPartyPosition : uint8_t {
    ppPartySection = 0,
    ppAfterProc = 1,
    ppAfterDocuments = 2,
    ppAfterTW = 3,
    ppAfterWorkDone = 4,
    ppAfterDisbs = 5,
    ppAfterSF = 6,
    ppAfterCosts = 7,
    ppBeforeProc = 8,
    ppNone = 9,
};

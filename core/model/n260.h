// The sections of the N260 statement that work items are filed under, and
// the kinds of legal-aid code an attendance carries. Stored by their
// ordinal values.
#pragma once

#include <cstdint>

enum TAttsN260Section : uint8_t {
    ansUnspecified = 0,
    ansDocuments = 1,
    ansHearings = 2,
    ansHearingsTW = 3,
    ansSiteInspection = 4,
    ansPartyTelephones = 5,
    ansPartyletters = 6,
    anspartyAttendances = 7,
};

enum TPartyN260Section : uint8_t { pnsUnspecified = 0, pnsOthers = 1, pnsClient = 2, pnsOpponent = 3 };

enum TCLSCOdeType : uint8_t { cctNoCode = 0, cctHearing = 1, cctAttendance = 2, cctDocuments = 3 };

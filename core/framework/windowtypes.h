// The kinds of the program's windows. A window is opened, captioned and has
// its settings stored under its kind; the edit history records the kind in
// one byte, so every kind is below 255, which stands for no window (a grid
// hit of a scan, an entry made outside any window). wtFiles is the kind of
// things that have no window of their own.
//
// A few numbers are fixed because other places store or compare them
// (wtFiles 0, wtEditEnhancement 51, wtPresets 80, wtPreview 82 and the import
// windows 100, 126, 127); the rest are this program's own and live in memory
// only.
#pragma once

#include <cstdint>

// Also declared beside the data objects, which carry it through searches.
using TkrWindowType = int32_t;

// Zero is a real kind here, not an absence: a TkrWindowType that is zero-initialised and never set
// compares equal to wtFiles, and a bare truth test on a kind is false for it. Code that means no
// window has to store and compare wtNone.
inline constexpr TkrWindowType wtFiles = 0;
// TkrWindowType is a plain int32_t alias, so two kinds given the same number still compile, and
// nothing marks the clash unless both appear as case labels in one switch. A new kind needs a
// number not used anywhere in this list.
inline constexpr TkrWindowType wtNarrative = 1;
inline constexpr TkrWindowType wtCaseDetails = 2;
inline constexpr TkrWindowType wtFRC = 3;
inline constexpr TkrWindowType wtSearch = 4;
inline constexpr TkrWindowType wtRedact = 5;
inline constexpr TkrWindowType wtSolicitorFirm = 6;
inline constexpr TkrWindowType wtRates = 7;
inline constexpr TkrWindowType wtPartRates = 8;
inline constexpr TkrWindowType wtParts = 9;
inline constexpr TkrWindowType wtCategories = 10;
inline constexpr TkrWindowType wtPeriodicEnhancement = 11;
inline constexpr TkrWindowType wtSuccessFees = 12;
inline constexpr TkrWindowType wtSuccessFeeDisbs = 13;
inline constexpr TkrWindowType wtAssessmentInstruments = 14;
inline constexpr TkrWindowType wtPartyWork = 15;
inline constexpr TkrWindowType wtList = 16;
// The wtEdit kinds do not form one range: they lie at 17 to 20, 26, 32 to 35, 37, 41, 43 to 54,
// 57, 74 and 75. Code that treats them alike has to name them, since a test such as 17 to 54 would
// also take in wtPendingWork (21) and wtNotes (27).
inline constexpr TkrWindowType wtEditAttendance = 17;
inline constexpr TkrWindowType wtEditDisbursement = 18;
inline constexpr TkrWindowType wtEditPendingAttendance = 19;
inline constexpr TkrWindowType wtEditPendingDisbursement = 20;
inline constexpr TkrWindowType wtPendingWork = 21;
inline constexpr TkrWindowType wtMoveToPending = 22;
inline constexpr TkrWindowType wtSearchDA = 23;
inline constexpr TkrWindowType wtScratchPad = 24;
inline constexpr TkrWindowType wtColourPick = 25;
inline constexpr TkrWindowType wtEditNotes = 26;
inline constexpr TkrWindowType wtNotes = 27;
// Here the Disbs kind is the Atts kind plus one, as it is at 30, 88, 102 and 112, but this is no
// rule to calculate with: wtCostsAtts is 68 and wtCostsDisbs 71, so adding one there gives
// wtCostsBudget.
inline constexpr TkrWindowType wtAssortedAtts = 28;
inline constexpr TkrWindowType wtAssortedDisbs = 29;
inline constexpr TkrWindowType wtImportedAtts = 30;
inline constexpr TkrWindowType wtImportedDisbs = 31;
inline constexpr TkrWindowType wtEditPart = 32;
inline constexpr TkrWindowType wtEditBill = 33;
inline constexpr TkrWindowType wtEditProc = 34;
inline constexpr TkrWindowType wtEditParty = 35;
inline constexpr TkrWindowType wtPartExportOptions = 36;
inline constexpr TkrWindowType wtEditCaseParty = 37;
inline constexpr TkrWindowType wtSplitParts = 38;
inline constexpr TkrWindowType wtMergePartsWizard = 39;
inline constexpr TkrWindowType wtPartEventsOptions = 40;
inline constexpr TkrWindowType wtEditCostsBudgetPhases = 41;
inline constexpr TkrWindowType wtPartyRate = 42;
inline constexpr TkrWindowType wtEditRates = 43;
inline constexpr TkrWindowType wtEditCounselRates = 44;
inline constexpr TkrWindowType wtEditFeeEarner = 45;
inline constexpr TkrWindowType wtEditCategory = 46;
inline constexpr TkrWindowType wtEditCounsel = 47;
inline constexpr TkrWindowType wtEditVAT = 48;
inline constexpr TkrWindowType wtEditLimitation = 49;
inline constexpr TkrWindowType wtEditSuccessFees = 50;
// Being fixed in the middle of a run, this number must stay put: adding a kind lower down by
// shifting the later ones up would turn 51 into 52.
inline constexpr TkrWindowType wtEditEnhancement = 51;
inline constexpr TkrWindowType wtEditPeriodicEnh = 52;
inline constexpr TkrWindowType wtEditAssessmentInstruments = 53;
inline constexpr TkrWindowType wtEditSAS = 54;
inline constexpr TkrWindowType wtCosts = 55;
inline constexpr TkrWindowType wtFundingCertificate = 56;
inline constexpr TkrWindowType wtEditFundingItems = 57;
inline constexpr TkrWindowType wtJBillCertificates = 58;
inline constexpr TkrWindowType wtUserEdit = 59;
inline constexpr TkrWindowType wtTimeRecording = 60;
// From here to 108 the kinds follow the order of their names, apart from 80, 82 and 100, whose
// fixed numbers interrupt it. Kinds from 109 on are outside that order, so a kind can be added at
// the end without renumbering.
inline constexpr TkrWindowType wtAbbreviations = 61;
inline constexpr TkrWindowType wtBillSections = 62;
inline constexpr TkrWindowType wtBills = 63;
inline constexpr TkrWindowType wtBreakdownSettings = 64;
inline constexpr TkrWindowType wtCasePlan = 65;
inline constexpr TkrWindowType wtCertificates = 66;
inline constexpr TkrWindowType wtClaim1 = 67;
inline constexpr TkrWindowType wtCostsAtts = 68;
inline constexpr TkrWindowType wtCostsBudget = 69;
inline constexpr TkrWindowType wtCostsBudgetSettings = 70;
inline constexpr TkrWindowType wtCostsDisbs = 71;
inline constexpr TkrWindowType wtCounsel = 72;
inline constexpr TkrWindowType wtDocuments = 73;
inline constexpr TkrWindowType wtEditFAS = 74;
inline constexpr TkrWindowType wtEditProcEvents = 75;
inline constexpr TkrWindowType wtEmbeddedDisbs = 76;
inline constexpr TkrWindowType wtExportPhrases = 77;
inline constexpr TkrWindowType wtExportTemplates = 78;
inline constexpr TkrWindowType wtExportWizard = 79;
inline constexpr TkrWindowType wtPresets = 80;
inline constexpr TkrWindowType wtFeeEarners = 81;
inline constexpr TkrWindowType wtPreview = 82;
inline constexpr TkrWindowType wtGridColSettings = 83;
inline constexpr TkrWindowType wtInstallTemplate = 84;
inline constexpr TkrWindowType wtJBillSettings = 85;
inline constexpr TkrWindowType wtMiscDisbs = 86;
inline constexpr TkrWindowType wtParties = 87;
inline constexpr TkrWindowType wtPartyRateAtts = 88;
inline constexpr TkrWindowType wtPartyRateDisbs = 89;
inline constexpr TkrWindowType wtPartyRateLongEOs = 90;
inline constexpr TkrWindowType wtPartyRateLongLIs = 91;
inline constexpr TkrWindowType wtPartyRateLongLOs = 92;
inline constexpr TkrWindowType wtPartyRateLongTCs = 93;
inline constexpr TkrWindowType wtPartyRateMisc = 94;
inline constexpr TkrWindowType wtPartyRatePrep = 95;
inline constexpr TkrWindowType wtPartyRateStandardEOs = 96;
inline constexpr TkrWindowType wtPartyRateStandardLIs = 97;
inline constexpr TkrWindowType wtPartyRateStandardLOs = 98;
inline constexpr TkrWindowType wtPartyRateStandardRLOs = 99;
// This fixed number splits the wtPartyRate kinds, which run from 88 to 99 and resume at 101. A
// range test from 88 to 101 would wrongly count this window among them, and wtPartyRate itself is
// far off at 42.
inline constexpr TkrWindowType wtXMLImportWizard = 100;
inline constexpr TkrWindowType wtPartyRateStandardTCs = 101;
inline constexpr TkrWindowType wtProcStepAtts = 102;
inline constexpr TkrWindowType wtProcStepDisbs = 103;
inline constexpr TkrWindowType wtProcSteps = 104;
inline constexpr TkrWindowType wtReportSettings = 105;
inline constexpr TkrWindowType wtTW = 106;
inline constexpr TkrWindowType wtTotals = 107;
inline constexpr TkrWindowType wtXMLOutputWizard = 108;
inline constexpr TkrWindowType wtLocalSettings = 109;
inline constexpr TkrWindowType wtProfiles = 110;
inline constexpr TkrWindowType wtToolbarSettings = 111;
inline constexpr TkrWindowType wtPartAtts = 112;
inline constexpr TkrWindowType wtPartDisbs = 113;
// The numbers jump from 113 to 126, leaving 114 to 125 unused in this list. A table indexed by
// kind therefore needs 128 entries to reach wtTransferMapping, not one per constant.
inline constexpr TkrWindowType wtImportMapping = 126;
inline constexpr TkrWindowType wtTransferMapping = 127;
// 255 is the largest value an unsigned byte holds. Read back through a signed byte it becomes -1,
// which no longer equals wtNone once widened to int32_t, so a kind kept in one byte must be read
// as unsigned.
inline constexpr TkrWindowType wtNone = 255;

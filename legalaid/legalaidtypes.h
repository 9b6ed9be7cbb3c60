// The enumerations of the legal-aid claim, its fixed-fee settings, the case
// plan and its event rates. Every one is stored in case files by its ordinal
// value, so the values must never be renumbered.
#pragma once

#include "core/framework/currency.h"
#include "core/framework/shortcuts.h" // TClaim1Bool and the procedural-event kinds

#include <QtCore/QString>

#include <cstdint>

// An enumeration read from a file: a value outside the type (a damaged or
// foreign file) reads as Fallback, its unknown or none value, so that no
// table is ever indexed with it.
template <typename E>
constexpr E LegalAidEnumOrFallback(int64_t Value, E Last, E Fallback)
{
    return Value >= 0 && Value <= int64_t(Last) ? static_cast<E>(Value) : Fallback;
}
// Money texts of the legal-aid data: empty for zero, otherwise exactly two
// decimals without grouping ("50.00").
QString LegalAidMoneyStr(Currency Amount);
// Money texts of the case plan's exported figures (the schedules, their
// parts and the event tallies): the default money pattern, rounded by the
// rounding option, and "0.00" for zero, so that a plan's amount rows are
// never left blank.
QString CasePlanMoneyText(Currency Amount);
// Reads a typed amount: an empty text is 0; a text that is no number leaves
// Amount as it was and gives false, so that the window can say so.
bool LegalAidReadMoney(const QString& Text, Currency& Amount);
// What a window tells the user when a typed amount is no number.
QString LegalAidNumbersOnlyMessage();

template <typename E>
constexpr void LegalAidKeepInRange(E& Field, E Last, E Fallback)
{
    Field = LegalAidEnumOrFallback(int64_t(Field), Last, Fallback);
}

// The nature of proceedings of a bill part and of an aspect of a claim.
enum TNatureOfProceedings : uint8_t {
    cnpAny = 0,
    cnpCare2007 = 1,
    cnpCare2010 = 2,
    cnpPublicLaw2010 = 3,
    cnpChildren2010 = 4,
    cnpFinance2010 = 5,
    cnpDomesticAbuse2010 = 6,
    cnpPrivatelaw = 7,
    cnpNonFamily = 8,
    cnpTribunals = 9,
    cnpImmigration = 10,
    cnpMentalHealth = 11,
};

// The claim

enum TClaim1FormType : uint8_t { cftClaim1 = 0, cftClaim1A = 1, cftCCMS = 2 };

enum TClaim1ClaimType : uint8_t {
    cctCourt = 0,
    cctLSC = 1,
    cctCourtWithFAS = 2,
    cctHCC = 3,
    cctHCCFAS = 4,
    cctHCCEvents = 5,
    cctHCCEventsFAS = 6,
    cctLSCCourtBill = 7,
    cctCourtBillSummary = 8,
    cctCourtBillSummaryFAS = 9,
};

enum TClaim1OutcomeStage : uint8_t {
    cosNone = 0,
    cosANoproceedings = 1,
    cosBBeforeFinalHearing = 2,
    cosCFinalHearing = 3,
    cosDAppeal = 4,
    cosEJRBeforePermission = 5,
    cosE2JRConcludedPrePermission = 6,
    cosFJRNoPermissionFirstApp = 7,
    cosF2JRNoPermissionRolledUp = 8,
    cosGJRNoPermissionRenewed = 9,
    cosHJRPermissionNoHearing = 10,
    cosIJRFinalHearing = 11,
    cosI2JRRolledUpHearing = 12,
    cosJJRAppeal = 13,
    cosKInterimChangeSolicitor = 14,
    cosLInterimAspectConcluded = 15,
    cosMInterimVHCCStageConcluded = 16,
};

enum TClaim1OutcomeHow : uint8_t {
    cohNone = 0,
    cohAWithdrawnOnRecommendation = 1,
    cohBWithdrawnOnInstructions = 2,
    cohCOtherwiseWithdrawn = 3,
    cohDSettled = 4,
    cohEDetermined = 5,
    cohFFundingWithdrawn = 6,
    cohInterimFFChangeSolicitor = 7,
    cohInterimFFAspectConcluded = 8,
    cohInterimVHCCStageConcluded = 9,
};

enum TClaim1OutcomeResult : uint8_t {
    corNone = 0,
    corAFamilyLumpSumPropertyPeriodicals,
    corBFamilyLumpSumProperty,
    corCFamilyPeriodicals,
    corDFamilyRespondent,
    corEPossessiondismissed,
    corFPossessionGranted,
    corGPossessionAdjourned,
    corHDisrepairRepairsAndDamages,
    corIDisrepairRepairs,
    corJDisrepairDamages,
    corKNonFamilyDamages,
    corLNonFamilyReducedDamages,
    corMNonFamilyDefendant,
    corNSubstantiveOrder,
    corOSettlement,
    corPExplanation,
    corQUnknown,
    corROther,
};

enum TClaim1OutcomeADR : uint8_t {
    coaNone = 0,
    coaANotAppropriate,
    coaBOpponentDeclined,
    coaCWeDeclined,
    coaDAgreed,
    coaEMediationResolved,
    coaFMediationAssisted,
    coaGMediationContinued,
    coaHADRResolved,
    coaIADRAssisted,
    coaJADRContinued,
};

// The third value carries the prefix of the ADR answers.
enum TClaim1OutcomeBenefits : uint8_t { cobNone = 0, cobPYes = 1, coaNNo = 2 };

enum TCCMSClientResponse : uint8_t {
    ccrNone = 0,
    ccrApprovedFull = 1,
    ccrApprovedPart = 2,
    ccrObjected = 3,
    ccrNoResponse = 4,
};

enum TCCMSBillType : uint8_t { cbtFinal = 0, cbtInterim = 1, cbtAdjustment = 2, cbtAppeal = 3 };

// Options of the CCMS supporting documentation.
enum TSDExtraInfo : uint8_t { sdeAll = 0, sdeExtra = 1 };
enum TSDAttendances : uint8_t { sdaProperty = 0, sdaText = 1 };
enum TSDDisbursements : uint8_t { sddText = 0, sddNone = 1 };

// The kinds of costs of an assessed-costs line.
enum TClaim1AssWorkType : uint8_t {
    awtProfit = 0,
    awtAdv = 1,
    awtEnh = 2,
    awtCofA = 3,
    awtExpert = 4,
    awtOtherDisbs = 5,
};

// The fixed-fee settings

enum TClaim1CourtFinished : uint8_t { ccfNone = 0, ccfHigh = 1, ccfCounty = 2, ccfFPC = 3 };
enum TFixedFeePresets : uint8_t { ffp2010 = 0, ffp2011 = 1, ffp2014 = 2 };
enum TCCMSClientsAtStart : uint8_t { ccsUnknown = 0, ccsOne = 1, ccsTwo = 2 };
enum TCCMSClientsRetained : uint8_t { clrUnknown = 0, clrNone = 1, clrOne = 2, clrTwoOrMore = 3 };
enum TClaim1PublicLawRegion : uint8_t {
    purNone = 0,
    purMidlands = 1,
    purNorth = 2,
    purSouth = 3,
    purWales = 4,
};
enum TClaim1PublicLawClient : uint8_t { pucNone = 0, pucChild = 1, pucParent = 2, pucJoined = 3 };
enum TClaim1PublicLawActing : uint8_t { puaNone = 0, puaSingle = 1, puaMulti = 2 };
// Also the provider location of a CCMS claim.
enum TClaim1PrivateLawRegion : uint8_t { cprrNone = 0, cprrLondon = 1, cprrNonLondon = 2 };
enum TPrivateLawType : uint8_t { pltChildren = 0, pltFinance = 1, pltDomesticAbuse = 2 };

// The case plan and its event rates

// Whose rate an event-rate set is.
enum TEventFEType : uint8_t { ertSolicitor = 0, ertJunior = 1, ertLeader = 2 };

enum TEventsCasePlanType : uint8_t {
    ecpUnknown = 0,
    ecpSingleCounsel,
    ecpLeaderJunior,
    ecpTwoJunior,
    ecpLeaderSolicitor,
    ecpSeniorJunior,
    ecpSolicitorAdvocate,
    ecpSolicitorAdvocateFAS,
};
enum TEventsContractDateType : uint8_t { ecdUnknown = 0, ecdPreFeb2012 = 1, ecdPostFeb2012 = 2 };
enum TEventsHearingLengthType : uint8_t { ehlUnknown = 0, ehlUpTo10Days = 1, ehlOver10Days = 2 };
enum TEventsFinalCourtType : uint8_t { efcUnknown = 0, efcCounty = 1, efcHigh = 2 };

// The sections of the case plan window, by which a scan hit finds its field.
enum TCasePlanSec : uint8_t {
    cpsGeneral = 0,
    cpsEvents,
    cpsObjectives,
    cpsCaseAnalysis,
    cpsLiability,
    cpsCausation,
    cpsLimitation,
    cpsQuantum,
    cpsLegalIssues,
    cpsFavourableFacts,
    cpsUnfavourableFacts,
    cpsFundingCode,
    cpsCaseTheory,
    cpsRates,
    cpsCostSharing,
    cpsCaseManagement,
    cpsExperts,
    cpsDistantCounsel,
    cpsPageCount,
    cpsHighCostDate,
    cpsCasePlanDate,
    cpsCasePlanVersion,
};

// The legal-aid claim (CLAIM 1) record that every bill of a version-2 case
// file carries, as its reader fills it: read only by the conversion into the
// current model. Plain values.
#pragma once

#include "core/framework/currency.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <cstdint>

// The answers of the form, one byte each in the stream. A stored byte outside
// its type reads as the type's first value.
enum class Tkr2Claim1ClaimType : uint8_t { cctCourt, cctLSC };
// The order is the stored byte: 0 is yes, 1 no, 2 unknown. A byte of 3 or more therefore reads as
// cbYes, while a field that is not read at all keeps cbUnknown from the record below.
enum class Tkr2Claim1Bool : uint8_t { cbYes, cbNo, cbUnknown };
// Stored bytes 0 to 10. The reader passes the last enumerator as its upper bound, so a value
// appended here also needs that bound changed in ReadClaim1, or it would read as cosNone.
enum class Tkr2Claim1OutcomeStage : uint8_t {
    cosNone, cosANoproceedings, cosBBeforeFinalHearing, cosCFinalHearing, cosDAppeal, cosEJRBeforePermission,
    cosFJRNoPermissionFirstApp, cosGJRNoPermissionRenewed, cosHJRPermissionNoHearing, cosIJRFinalHearing,
    cosJJRAppeal
};
// Stored bytes 0 to 6; inserting or reordering values would change the meaning of existing files.
enum class Tkr2Claim1OutcomeHow : uint8_t {
    cohNone, cohAWithdrawnOnRecommendation, cohBWithdrawnOnInstructions, cohCOtherwiseWithdrawn, cohDSettled,
    cohEDetermined, cohFFundingWithdrawn
};
// Stored bytes 0 to 18, with corROther as the reader's upper bound; a byte of 19 reads as corNone.
enum class Tkr2Claim1OutcomeResult : uint8_t {
    corNone, corAFamilyLumpSumPropertyPeriodicals, corBFamilyLumpSumProperty, corCFamilyPeriodicals,
    corDFamilyRespondent, corEPossessiondismissed, corFPossessionGranted, corGPossessionAdjourned,
    corHDisrepairRepairsAndDamages, corIDisrepairRepairs, corJDisrepairDamages, corKNonFamilyDamages,
    corLNonFamilyReducedDamages, corMNonFamilyDefendant, corNSubstantiveOrder, corOSettlement, corPExplanation,
    corQUnknown, corROther
};
// Stored bytes 0 to 10, checked against coaJADRContinued.
enum class Tkr2Claim1OutcomeADR : uint8_t {
    coaNone, coaANotAppropriate, coaBOpponentDeclined, coaCWeDeclined, coaDAgreed, coaEMediationResolved,
    coaFMediationAssisted, coaGMediationContinued, coaHADRResolved, coaIADRAssisted, coaJADRContinued
};
// Here 0 is no answer, 1 yes and 2 no, unlike Tkr2Claim1Bool, where 0 is yes; the two cannot be
// cast into each other.
enum class Tkr2Claim1OutcomeBenefits : uint8_t { cobNone, cobPYes, coaNNo };

// One counsel to be paid.
struct Tkr2Claim1Counsel
{
    Currency FAmount;
    // Text from version 124 on; before that eight raw bytes, left empty when they are not
    // printable.
    QString FAccountNumber;
    // In the stream from version 152 on, otherwise empty.
    QString FName;
};

// The initial values matter: ReadClaim1 starts from a fresh record, and a field that the file's
// version lacks keeps the value given here. The members do not follow the stream order throughout,
// so the order of reading must be taken from ReadClaim1.
struct Tkr2Claim1
{
    // Differs from the enum's first value: a bill without a claim record has cctLSC, but an
    // invalid stored byte gives cctCourt.
    Tkr2Claim1ClaimType FClaimType = Tkr2Claim1ClaimType::cctLSC;
    QString FCaseType;
    QString FCertNo;
    QString FTitle;
    QString FInitials;
    QString FSurname;
    QString FSurnameAtBirth;
    double FDateOfBirth = 0; // days since 30 December 1899; 0 for none
    QString FApportionment;
    // The supplier number's fourteen boxes: [0] is box 1.
    std::array<QString, 14> FSupplierNo;
    QString FFirmName;
    QString FFirmRef;
    QString FSolicitorName;
    QString FContactName;
    Tkr2Claim1Bool FLegalhelp = Tkr2Claim1Bool::cbUnknown;
    double FLegalHelpClaimDate = 0;
    Currency FLegalHelpCosts;
    Currency FLegalhelpContribution;
    // Files before version 125 store a plain flag here, which gives yes or no but not unknown.
    Tkr2Claim1Bool FCostsOfAllSolicitors = Tkr2Claim1Bool::cbUnknown;
    QString FCostsOfAllSolicitorsReasons;
    Tkr2Claim1Bool FFurtherClaims = Tkr2Claim1Bool::cbUnknown;
    bool FInitialAssessment = false;
    bool FEvidenceGathering = false;
    bool FCounselInstruction = false;
    bool FFirstContact = false;
    double FFirstContactDate = 0;
    bool FIssueOfProceedings = false;
    double FIssueOfProceedingsDate = 0;
    bool FDirections = false;
    bool FSetDown = false;
    bool FAppeal = false;
    bool FFirstHearing = false;
    double FFirstHearingDate = 0;
    bool FFinalHearing = false;
    double FFinalHearingDate = 0;
    bool FFinalWork = false;
    double FFinalWorkDate = 0;
    QString FCourtName;
    QString FCaseNo;
    bool FSmallClaims = false;
    bool FFastTrack = false;
    bool FMultiTrack = false;
    bool FNoTrack = false;
    // The five outcome answers are stored from version 123 on; for older files they stay at their
    // None values.
    Tkr2Claim1OutcomeStage FOutcomeStage = Tkr2Claim1OutcomeStage::cosNone;
    Tkr2Claim1OutcomeHow FOutcomeHow = Tkr2Claim1OutcomeHow::cohNone;
    Tkr2Claim1OutcomeResult FOutcomeResult = Tkr2Claim1OutcomeResult::corNone;
    Tkr2Claim1OutcomeADR FOutcomeADR = Tkr2Claim1OutcomeADR::coaNone;
    Tkr2Claim1OutcomeBenefits FOutcomeBenefits = Tkr2Claim1OutcomeBenefits::cobNone;
    bool FCostsAwarded = false;
    bool FDamagesAwarded = false;
    bool FPropertyAwarded = false;
    bool FCostsAgainstClient = false;
    bool FCostsAgainstCLS = false;
    bool FWastedCosts = false;
    double FLateSubmissionDate = 0;
    QString FLateSubmissionReasons;
    QString FCounselFPC;
    Tkr2Claim1Bool FFGFCounselTold = Tkr2Claim1Bool::cbUnknown;
    Tkr2Claim1Bool FFGFCounselClaimsSubmitted = Tkr2Claim1Bool::cbUnknown;
    Tkr2Claim1Bool FFGFCaseEscaped = Tkr2Claim1Bool::cbUnknown;
    bool FFGFEscapedLongHearing = false;
    bool FFGFEscapedHighCostsCase = false;
    // The assessed amounts came into the stream in steps: the costs pair at version 122, counsel,
    // profit and disbursements at 147, advocacy and profit less advocacy at 148, enhancement at
    // 149. Before that they stay zero.
    Currency FAssCosts;
    Currency FAssCostsVat;
    Currency FAssCounsel;
    Currency FAssCounselVat;
    Currency FAssNetProfit;
    Currency FAssProfitVat;
    Currency FAssNetDisbs;
    Currency FAssDisbsVat;
    Currency FAssNetAdvocacy;
    Currency FAssAdvocacyVat;
    Currency FAssNetProfitLessAdv;
    Currency FAssProfitLessAdvVat;
    Currency FAssNetEnh;
    Currency FAssEnhVat;
    // Answers of the recovery section; -1 when not given.
    int32_t FMeansDetermination = -1;
    int32_t FDebtorEmployed = -1;
    int32_t FLeaveRequired = -1;
    int32_t FDebtorLA = -1;
    int32_t FLegalHelpCostsInc = -1;
    int32_t FOfferMade = -1;
    // Recovery and debtor details as entered (dates and amounts are texts).
    QString FAmountRecovered, FDebtorAssets, FDebtorMobileNo, FAwardedRecovered, FTotalCostsAwarded,
        FDebtorInitials, FDebtorEmployerCounty, FDebtorCounty, FDebtorPhoneNoWork, FMeansDeterminationAmount,
        FDebtorJob, FDebtorEmployer, FDuringCertCostsLSC, FDebtorEmployerTown, FAddressOfService, FDebtorTown,
        FAwardedValue, FDebtorEmailAddress, FDebtorFaxNo, FDebtorFirstName, FOrderServiceDate,
        FDebtorEmployerAddress, FDebtorFurtherInfo, FDebtorNationalInsurance, FDebtorSolicitor,
        FDebtorDateOfBirth, FInterest;
    // Declared apart because it is stored from version 147 on, while the texts around it are
    // stored from 142.
    QString FInterestDate;
    QString FDebtorEmployerPostCode, FOfferMadeDetails, FDebtorTitle, FInterestBreakdown, FDebtorAddress,
        FDuringCertCostsMarket, FPreCertCosts, FDebtorSurname, FLegalHelpCostsIncAmount, FDebtorIncome,
        FDebtorPhoneNoHome, FDebtorPostCode, FDebtorCLSRef;
    // A fixed-fee family claim.
    bool FRegionMidlands = false;
    bool FRegionNorth = false;
    bool FRegionSouth = false;
    bool FRegionWales = false;
    bool FFinishHighCourt = false;
    bool FFinishCountyCourt = false;
    // Stored from version 153 on; the other flags of this group are there from 146.
    bool FFinishFPC = false;
    bool FClientChild = false;
    bool FClientParent = false;
    bool FClientJoined = false;
    bool FActingOne = false;
    bool FActingTwoMore = false;
    bool FCLAIM1A = false;
    bool FFixedFeeCase = false;
    Currency FFixedFee;
    QString FPageNosSubmitted; // never in the stream
    QStringList FOtherCerts;
    QStringList FFGFCounselNames;
    QList<Tkr2Claim1Counsel> FClaim1CounselList;
    // Stored from version 147 on; empty for older files.
    QList<Tkr2Claim1Counsel> FClaim1FPCCounselList;
};

// Converting the claim record of a version-2 bill into the legal-aid claim.

#include "core/bill/bill.h"
#include "core/model/kr2claim1.h"
#include "core/model/krdate.h"
#include "core/work/counsel.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1settings.h"

namespace {

// A version-2 date is a plain number, and zero or less counts as no date. The target then keeps
// what it held and is not cleared, so a claim that already has dates would carry them through the
// conversion.
void KR2SetDate(TkrDate& Date, double Value)
{
    if (Value > 0)
        Date.SetDate(Value);
}

// A version-2 stage by its letter; anything else is none.
TClaim1OutcomeStage Claim1KR2OutcomeStage(Tkr2Claim1OutcomeStage Stage)
{
    using S = Tkr2Claim1OutcomeStage;
    // Stages are matched by name because positions cannot be relied on: the codes in
    // OutcomeStageStr run A to D and then split into E1 and E2, F1 and F2, I1 and I2. A value
    // outside the listed stages falls out of the switch and becomes none.
    switch (Stage) {
    case S::cosANoproceedings: return cosANoproceedings;
    case S::cosBBeforeFinalHearing: return cosBBeforeFinalHearing;
    case S::cosCFinalHearing: return cosCFinalHearing;
    case S::cosDAppeal: return cosDAppeal;
    case S::cosEJRBeforePermission: return cosEJRBeforePermission;
    case S::cosFJRNoPermissionFirstApp: return cosFJRNoPermissionFirstApp;
    case S::cosGJRNoPermissionRenewed: return cosGJRNoPermissionRenewed;
    case S::cosHJRPermissionNoHearing: return cosHJRPermissionNoHearing;
    case S::cosIJRFinalHearing: return cosIJRFinalHearing;
    case S::cosJJRAppeal: return cosJJRAppeal;
    case S::cosNone: break;
    }
    return cosNone;
}

} // namespace

// Writes the fields directly, not through setters, so the copying itself makes no undo entries and
// stops no calculation. The date objects and the 2007 care settings must already exist, because
// they are used below without a test for null.
void TClaim1::ConvertKR2File(const Tkr2Claim1& C)
{
    // The older lists of claim types, answers and outcomes begin with the
    // same values as these.
    FPageNosSubmitted = C.FPageNosSubmitted;
    // The casts hold only while the newer enums keep the older values at their front. A value put
    // in before the end of one of them would change what an old bill means; such a list would then
    // need a mapping by name, as the outcome stage has.
    FClaimType = static_cast<TClaim1ClaimType>(C.FClaimType);
    FCaseType = C.FCaseType;
    FLegalhelp = static_cast<TClaim1Bool>(C.FLegalhelp);
    FLegalHelpCosts = C.FLegalHelpCosts;
    FLegalhelpContribution = C.FLegalhelpContribution;
    FCostsOfAllSolicitors = static_cast<TClaim1Bool>(C.FCostsOfAllSolicitors);
    FCostsOfAllSolicitorsReasons = C.FCostsOfAllSolicitorsReasons;
    FFurtherClaims = static_cast<TClaim1Bool>(C.FFurtherClaims);
    FInitialAssessment = C.FInitialAssessment;
    FEvidenceGathering = C.FEvidenceGathering;
    FCounselInstruction = C.FCounselInstruction;
    FFirstContact = C.FFirstContact;
    FIssueOfProceedings = C.FIssueOfProceedings;
    FDirections = C.FDirections;
    FSetDown = C.FSetDown;
    FAppeal = C.FAppeal;
    FFirstHearing = C.FFirstHearing;
    FFinalHearing = C.FFinalHearing;
    FFinalWork = C.FFinalWork;
    FSmallClaims = C.FSmallClaims;
    FFastTrack = C.FFastTrack;
    FMultiTrack = C.FMultiTrack;
    FNoTrack = C.FNoTrack;
    FOutcomeHow = static_cast<TClaim1OutcomeHow>(C.FOutcomeHow);
    FOutcomeResult = static_cast<TClaim1OutcomeResult>(C.FOutcomeResult);
    FOutcomeADR = static_cast<TClaim1OutcomeADR>(C.FOutcomeADR);
    FOutcomeBenefits = static_cast<TClaim1OutcomeBenefits>(C.FOutcomeBenefits);
    FCostsAwarded = C.FCostsAwarded;
    FDamagesAwarded = C.FDamagesAwarded;
    FPropertyAwarded = C.FPropertyAwarded;
    FCostsAgainstClient = C.FCostsAgainstClient;
    FCostsAgainstCLS = C.FCostsAgainstCLS;
    FWastedCosts = C.FWastedCosts;
    FLateSubmissionReasons = C.FLateSubmissionReasons;
    FCounselFPC = C.FCounselFPC;
    FFGFCounselTold = static_cast<TClaim1Bool>(C.FFGFCounselTold);
    FFGFCounselClaimsSubmitted = static_cast<TClaim1Bool>(C.FFGFCounselClaimsSubmitted);
    FFGFCaseEscaped = static_cast<TClaim1Bool>(C.FFGFCaseEscaped);
    FFGFEscapedLongHearing = C.FFGFEscapedLongHearing;
    FFGFEscapedHighCostsCase = C.FFGFEscapedHighCostsCase;
    FMeansDetermination = C.FMeansDetermination;
    FDebtorEmployed = C.FDebtorEmployed;
    FLeaveRequired = C.FLeaveRequired;
    FDebtorLA = C.FDebtorLA;
    FLegalHelpCostsInc = C.FLegalHelpCostsInc;
    FOfferMade = C.FOfferMade;
    FAmountRecovered = C.FAmountRecovered;
    FDebtorAssets = C.FDebtorAssets;
    FDebtorMobileNo = C.FDebtorMobileNo;
    FAwardedRecovered = C.FAwardedRecovered;
    FTotalCostsAwarded = C.FTotalCostsAwarded;
    FDebtorInitials = C.FDebtorInitials;
    FDebtorEmployerCounty = C.FDebtorEmployerCounty;
    FDebtorCounty = C.FDebtorCounty;
    FDebtorPhoneNoWork = C.FDebtorPhoneNoWork;
    FMeansDeterminationAmount = C.FMeansDeterminationAmount;
    FDebtorJob = C.FDebtorJob;
    FDebtorEmployer = C.FDebtorEmployer;
    FDuringCertCostsLSC = C.FDuringCertCostsLSC;
    FDebtorEmployerTown = C.FDebtorEmployerTown;
    FAddressOfService = C.FAddressOfService;
    FDebtorTown = C.FDebtorTown;
    FAwardedValue = C.FAwardedValue;
    FDebtorEmailAddress = C.FDebtorEmailAddress;
    FDebtorFaxNo = C.FDebtorFaxNo;
    FDebtorFirstName = C.FDebtorFirstName;
    FOrderServiceDate = C.FOrderServiceDate;
    FDebtorEmployerAddress = C.FDebtorEmployerAddress;
    FDebtorFurtherInfo = C.FDebtorFurtherInfo;
    FDebtorNationalInsurance = C.FDebtorNationalInsurance;
    FDebtorSolicitor = C.FDebtorSolicitor;
    FDebtorDateOfBirth = C.FDebtorDateOfBirth;
    FInterest = C.FInterest;
    FInterestDate = C.FInterestDate;
    FDebtorEmployerPostCode = C.FDebtorEmployerPostCode;
    FOfferMadeDetails = C.FOfferMadeDetails;
    FDebtorTitle = C.FDebtorTitle;
    FInterestBreakdown = C.FInterestBreakdown;
    FDebtorAddress = C.FDebtorAddress;
    FDuringCertCostsMarket = C.FDuringCertCostsMarket;
    FPreCertCosts = C.FPreCertCosts;
    FDebtorSurname = C.FDebtorSurname;
    FLegalHelpCostsIncAmount = C.FLegalHelpCostsIncAmount;
    FDebtorIncome = C.FDebtorIncome;
    FDebtorPhoneNoHome = C.FDebtorPhoneNoHome;
    FDebtorPostCode = C.FDebtorPostCode;
    FDebtorCLSRef = C.FDebtorCLSRef;

    // The claim keeps its own date objects and only their contents change, so pointers to them
    // stay valid.
    KR2SetDate(*FLegalHelpClaimDate, C.FLegalHelpClaimDate);
    KR2SetDate(*FFirstContactDate, C.FFirstContactDate);
    KR2SetDate(*FIssueOfProceedingsDate, C.FIssueOfProceedingsDate);
    KR2SetDate(*FFirstHearingDate, C.FFirstHearingDate);
    KR2SetDate(*FFinalHearingDate, C.FFinalHearingDate);
    KR2SetDate(*FFinalWorkDate, C.FFinalWorkDate);
    KR2SetDate(*FLateSubmissionDate, C.FLateSubmissionDate);

    // The stages A to J keep their letters; the later list has more stages
    // between them.
    FOutcomeStage = Claim1KR2OutcomeStage(C.FOutcomeStage);

    FAssCosts = C.FAssCosts;
    FAssCostsVat = C.FAssCostsVat;
    FAssDisbsVat = C.FAssDisbsVat;
    FAssNetProfit = C.FAssNetProfit;
    FAssNetAdvocacy = C.FAssNetAdvocacy;
    FAssEnhVat = C.FAssEnhVat;
    FAssNetDisbs = C.FAssNetDisbs;
    FAssProfitLessAdvVat = C.FAssProfitLessAdvVat;
    FAssProfitVat = C.FAssProfitVat;
    FAssNetEnh = C.FAssNetEnh;
    FAssNetProfitLessAdv = C.FAssNetProfitLessAdv;
    FAssAdvocacyVat = C.FAssAdvocacyVat;
    // No expert amounts are read from the old record, so both are zeroed rather than left at what
    // the claim held before.
    FAssNetExpert = Currency();
    FAssExpertVat = Currency();

    // The assessed counsel amounts are kept on a counsel of the bill, not on the claim, so this
    // step needs the owning bill and is passed over when the claim has none.
    if (auto* Bill = dynamic_cast<TBill*>(FindOwner(u"TBill"))) {
        TCounsel* Target = nullptr;
        // The first CLS counsel takes the whole sum, since the old record has one total for all.
        // If the second and third of three counsel are CLS, the second gets everything and the
        // third is left alone.
        for (int i = 0; i < Bill->Counsel()->Count() && !Target; ++i)
            if (auto* Counsel = dynamic_cast<TCounsel*>(Bill->Counsel()->GetItem(i)); Counsel && Counsel->CLS())
                Target = Counsel;
        // A bill without a CLS counsel gets one, even when both amounts are zero. The CLS mark is
        // what lets the search above find this counsel on a later pass.
        if (!Target) {
            Target = dynamic_cast<TCounsel*>(Bill->Counsel()->Add(nullptr, -1));
            if (Target) {
                Target->SetDescription(QStringLiteral("Counsel"));
                Target->SetCLS(true);
            }
        }
        // Target can still be null here, if adding a counsel gave none of that class.
        if (Target) {
            Target->SetAssessedClaim1Costs(C.FAssCounsel);
            Target->SetAssessedClaim1Vat(C.FAssCounselVat);
        }
    }

    TPublicLaw2010* Care = FCare2007Settings.get();
    // Separate yes/no marks become one choice, and the first one set wins. A record marked both
    // joined and child becomes joined; one with no mark becomes none.
    Care->SetClient(C.FClientJoined ? pucJoined : C.FClientChild ? pucChild : C.FClientParent ? pucParent : pucNone);
    // The order decides again: High Court comes before the FPC, and the FPC before the county
    // court.
    Care->SetFinished(C.FFinishHighCourt ? ccfHigh : C.FFinishFPC ? ccfFPC : C.FFinishCountyCourt ? ccfCounty : ccfNone);
    Care->SetRegion(C.FRegionNorth      ? purNorth
                    : C.FRegionMidlands ? purMidlands
                    : C.FRegionWales    ? purWales
                    : C.FRegionSouth    ? purSouth
                                        : purNone);
    // Two or more is tested first, so a record with both marks counts as multiple.
    Care->SetActing(C.FActingTwoMore ? puaMulti : C.FActingOne ? puaSingle : puaNone);
    // The one old mark feeds both the fixed fee and the threshold fee, because the newer settings
    // keep them apart.
    Care->SetFixedFee(C.FFixedFee);
    Care->SetThresholdFee(C.FFixedFee);

    // The old record knows only two forms, so a converted claim is never a CCMS one at this point.
    FFormType = C.FCLAIM1A ? cftClaim1A : cftClaim1;
    FFixedFeeCase = C.FFixedFeeCase;
    // Comes last, when the assessed amounts and the form type copied above are in place.
    UpgradeAssessedCosts();
}

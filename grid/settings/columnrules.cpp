/*
 * Maps a column kind and a snapshot of the current bill's facts to the reason the column is
 * hidden, or to chrNotHidden. The kinds are grouped by the rule they share, and where a kind has
 * two grounds for hiding, the order of the tests decides which reason is reported. Nothing is
 * stored between calls, so the answer depends on the arguments alone. The zero-as-blank lookup is
 * separate and looks at the kind only, not at the bill.
 */
#include "grid/settings/columnrules.h"

#include "core/framework/gridcols.h"

namespace {

bool In(TBillType T, std::initializer_list<TBillType> Types)
{
    for (const TBillType X : Types)
        if (X == T)
            return true;
    return false;
}

TColHiddenReason FeaturesWhen(bool Condition)
{
    return Condition ? chrFeatures : chrNotHidden;
}

} // namespace

TColHiddenReason ColumnHiddenReason(int ColType, const TColumnHidingContext& C)
{
    // This must come first: the context's default values would otherwise hide columns with no bill
    // present. A default context has WorkForAllParts false, for example, which would give cgcPart
    // the reason chrNotWFAP.
    if (!C.HasBill)
        return chrNotHidden;
    const TBillType T = C.BillType;
    switch (ColType) {
    // Inter-partes and general features.
    case cgcColSFLocation:
    case cgcSAS:
    case cgcSuccessFeeAssignment:
    case cgcSFLimitPercentage:
    case cgcSFDamages:
    case cgcSFLocation:
    case cgcSuccessFeePercentage:
    case cgcColSFVatRate:
    case cgcSASDate:
    case cgcSASHearingType:
    case cgcExpertTime:
    case cgcSFVatRate:
    case cgcPartyN260Section:
    case cgcSASJudge:
    case cgcAttsN260Section:
    case cgcEntryNo:
    case cgcCounselN260Type:
    case cgcExplanation:
        // The list names the bill types that hide the column, so a type not named here, btAll
        // included, shows it.
        return FeaturesWhen(In(T, {btCLS, btCOP, btCrim}));
    // Legal-aid features.
    case cgcCLSLtdAmount:
    case cgcEnhancement:
    case cgcFundingCertificate:
    case cgcLSCAccount:
    case cgcFAS:
    case cgcPartEnhJust:
    case cgcNatureOfProceedings:
    case cgcProcEvent:
        return FeaturesWhen(In(T, {btIP, btCOP, btCrim}));
    // Legal-aid form columns.
    case cgcLAActivity:
    case cgcClaim1Column:
    case cgcExpertPrepCost:
    case cgcExpertCourtRate:
    case cgcExpertCourtCost:
    case cgcExpertTravelCosts:
    case cgcExpertOtherCosts:
    case cgcAssessedDisb:
    case cgcAssessedDisbVat:
    case cgcDisbTypeOther:
    case cgcLACourtType:
        // Two independent grounds: with ShowFormColumns off these are hidden even for btCLS, which
        // the type list lets through.
        return FeaturesWhen(In(T, {btIP, btCOP, btCrim}) || !C.ShowFormColumns);
    // Routine letters of the protection court.
    case cgcRateRLO:
    case cgcrLO:
    case cgcRateDisplayrLO:
    case cgcPartyWorkrLO:
        return FeaturesWhen(In(T, {btIP, btCLS, btCrim}));
    case cgcScheduleCategory:
        return FeaturesWhen(T != btAll);
    case cgcIPLtdAmount:
        return FeaturesWhen(T == btCLS);
    case cgcFEInfo:
    case cgcLTMID:
        // Here the list names the types that show the column, so a newly added bill type would
        // hide it until it is named.
        return FeaturesWhen(!In(T, {btAll, btIP, btCOP}));
    case cgcPhase:
    case cgcDefaultPhase:
    case cgcRecoverability:
        // The coding mode is tested before the bill type, so mode 3 on a btCLS bill reports
        // chrPhases, not chrFeatures.
        if (C.PhaseCodingMode == 3)
            return chrPhases;
        return FeaturesWhen(!In(T, {btAll, btIP}));
    case cgcTask:
        if (C.PhaseCodingMode == 0 || C.PhaseCodingMode == 3)
            return chrPhases;
        return FeaturesWhen(!In(T, {btAll, btIP}));
    case cgcActivity:
    case cgcDefaultActivity:
        // Unlike phases and tasks, activities stay available in mode 3, and btCOP is among the
        // types that show them.
        if (C.PhaseCodingMode == 0)
            return chrPhases;
        return FeaturesWhen(!In(T, {btAll, btIP, btCOP}));
    case cgcBill:
        // A count of 0 hides the column just as 1 does, but only with a file; without one the
        // count is ignored.
        return C.HasFile && C.BillCount < 2 ? chrSingleBill : chrNotHidden;
    case cgcPart:
        if (!C.WorkForAllParts)
            return chrNotWFAP;
        return C.PartCount < 2 ? chrSinglePart : chrNotHidden;
    case cgcBudgetVariationAmount:
    case cgcBudgetVariationExplanation:
    case cgcBudgetVariationOffer:
    case cgcBudgetVariationOfferComments:
        return C.HasVariationPart ? chrNotHidden : chrNoVar;
    case cgcBudgetOffered:
    case cgcBudgetDiscussion:
    case cgcBudgetOfferedProfit:
    case cgcBudgetOfferedNonCounselDisbs:
    case cgcBudgetOfferedCounsel:
        return C.HasOpponentBudget ? chrNotHidden : chrNoOpBudget;
    default:
        return chrNotHidden;
    }
}

bool IsBlankZeroColumn(int ColType)
{
    switch (ColType) {
    case cgcTime:
    case cgcAmount:
    case cgcVAT:
    case cgcLumpSum:
    case cgcAtts:
    case cgcDisbs:
    case cgcLongTCs:
    case cgcMiscAtts:
    case cgcPartyWorkTC:
    case cgcPartyWorkLO:
    case cgcPartyWorkLI:
    case cgcRatePreparation:
    case cgcRateAdvocacy:
    case cgcRateCounsel:
    case cgcRateTW:
    case cgcRateTC:
    case cgcRateLO:
    case cgcRateLI:
    case cgcRateRLO:
    case cgcRateEmail:
    case cgcPartyWorkEmail:
    case cgcPartyWorkrLO:
    case cgcExpertPrepRate:
    case cgcExpertPrepCost:
    case cgcExpertCourtRate:
    case cgcExpertCourtCost:
    case cgcExpertTravelCosts:
    case cgcExpertOtherCosts:
    case cgcAssessedDisb:
    case cgcAssessedDisbVat:
    case cgcLongLOs:
    case cgcPartyPrep:
    case cgcLongEOs:
    case cgcLongRLOs:
    case cgcLongLIs:
    case cgcExpertTime:
    case cgcEntryNo:
        return true;
    default:
        return false;
    }
}

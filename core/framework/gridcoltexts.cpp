#include "core/framework/gridcoltexts.h"

namespace {

// One entry per kind, in ordinal order; null where the kind has no title.
constexpr const char16_t* GridColTitles[kr::GridColKindCount] = {
    u"Fixed", // cgcFixed
    u"Properties", // cgcProperties
    u"Date", // cgcDate
    u"Description", // cgcDesc
    u"Time/No.", // cgcTime
    u"Fee Earner", // cgcFE
    u"Amount", // cgcAmount
    u"VAT", // cgcVAT
    nullptr, // cgcCLS
    u"Counsel", // cgcCounsel
    u"Success Fee Location", // cgcColSFLocation
    u"Payee", // cgcPayee
    nullptr, // cgcPaid
    nullptr, // cgcInvoice
    nullptr, // cgcReceipt
    u"Invoice No", // cgcInvoiceNo
    u"Invoice Date", // cgcInvoiceDate
    u"Date Paid", // cgcDatepaid
    u"Lump Sum", // cgcLumpSum
    u"Rate Type", // cgcRatesClass
    u"Additional Description", // cgcExtraDesc
    u"VAT", // cgcVatRate
    u"LA Profit Limited to", // cgcCLSLtdAmount
    u"Start Date", // cgcStartDate
    u"End Date", // cgcEndDate
    nullptr, // cgcBillType
    u"Brief Description", // cgcSchDesc
    u"Type", // cgcProcType
    u"Attendances", // cgcAtts
    u"Disbursements", // cgcDisbs
    u"Misc. Heading", // cgcMiscHeading
    u"Shortcut", // cgcShortcut
    u"LA Activity", // cgcLAActivity
    u"Enh.", // cgcEnhancement
    u"Export Position", // cgcExportPosition
    u"TC", // cgcTC
    u"LO", // cgcLO
    u"LI", // cgcLI
    u"Fee Earner", // cgcPartyFE
    u"Party", // cgcPartyWorkParty
    u"Long Telephone Calls", // cgcLongTCs
    u"Miscellaneous Attendances", // cgcMiscAtts
    u"TC", // cgcPartyWorkTC
    u"LO", // cgcPartyWorkLO
    u"LI", // cgcPartyWorkLI
    u"Category", // cgcCategory
    u"Schedule Category", // cgcScheduleCategory
    u"Initials", // cgcInitials
    u"Description 2", // cgcDesc2
    u"Description 3", // cgcDesc3
    u"Display Rates", // cgcCategoryDisplay
    u"SAC", // cgcSAS
    u"Additional Liability", // cgcSuccessFeeAssignment
    u"Limit %", // cgcSFLimitPercentage
    u"Damages", // cgcSFDamages
    u"Success Fee Location", // cgcSFLocation
    u"Preparation", // cgcRatePreparation
    u"Advocacy", // cgcRateAdvocacy
    u"Counsel", // cgcRateCounsel
    u"Travelling", // cgcRateTW
    u"Tel. Calls", // cgcRateTC
    u"Letters Out", // cgcRateLO
    u"Letters In", // cgcRateLI
    u"Category", // cgcRateCatName
    u"Part", // cgcRatePartName
    u"Rates From", // cgcRateFromPart
    u"Bill", // cgcBill
    u"Part", // cgcPart
    u"Location", // cgcAttsLocation
    u"Location", // cgcDisbsLocation
    u"Location", // cgcLocation
    u"COP Routine Letters", // cgcRateRLO
    u"User Defined #1", // cgcRateUser1
    u"User Defined #2", // cgcRateUser2
    u"User Defined #3", // cgcRateUser3
    u"User Defined #4", // cgcRateUser4
    u"Status", // cgcCasePartyStatus
    u"Type", // cgcCasePartyType
    u"Title", // cgcTitle
    u"First Name", // cgcFirstName
    u"Last Name", // cgcLastName
    u"Birth Surname", // cgcBirthSurname
    u"Date of Birth", // cgcBirthDate
    u"Type", // cgcFundingItemType
    u"Scope", // cgcFundingItemScope
    u"Limitation", // cgcFundingItemLimitation
    u"Date", // cgcFundingItemDate
    u"Funding", // cgcFundingCertificate
    u"Case Details", // cgcCaseDetails
    u"Account No.", // cgcLSCAccount
    u"Rates", // cgcCounselRate
    u"Claim1 Column", // cgcClaim1Column
    u"Index", // cgcIndex
    u"Phase", // cgcPhase
    u"Task", // cgcTask
    u"Activity", // cgcActivity
    u"Phase/Task", // cgcPhaseTask
    u"Preparation Display", // cgcRateDisplayPreparation
    u"Advocacy Display", // cgcRateDisplayAdvocacy
    u"Counsel Display", // cgcRateDisplayCounsel
    u"Travelling Display", // cgcRateDisplayTW
    u"Tel. Calls Display", // cgcRateDisplayTC
    u"Letters Out Display", // cgcRateDisplayLO
    u"Letters In Display", // cgcRateDisplayLI
    u"Emails Out", // cgcRateEmail
    u"rLO", // cgcrLO
    u"EO", // cgcEmail
    u"COP Routine Letters Display", // cgcRateDisplayrLO
    u"Emails Out Display", // cgcRateDisplayEmail
    u"EO", // cgcPartyWorkEmail
    u"rLO", // cgcPartyWorkrLO
    u"Disb Group", // cgcDisbGroup
    u"Disb Type", // cgcDisbType
    u"Prep. Rate", // cgcExpertPrepRate
    u"Prep. Cost", // cgcExpertPrepCost
    u"Court Rate", // cgcExpertCourtRate
    u"Court Cost", // cgcExpertCourtCost
    u"Travel Costs", // cgcExpertTravelCosts
    u"Other Costs", // cgcExpertOtherCosts
    u"FAS", // cgcFAS
    u"Narrative", // cgcPartNarrative
    u"Enhancement Justification", // cgcPartEnhJust
    u"Aspect", // cgcNatureOfProceedings
    u"Proposed Part", // cgcProposedPart
    u"Proposed Location", // cgcProposedLocation
    u"Proposed Party", // cgcProposedParty
    u"CMS Activity", // cgcCMSActivity
    u"IP Profit Limited to", // cgcIPLtdAmount
    u"Success Fee", // cgcSuccessFeePercentage
    u"Export Description", // cgcExportDesc
    u"CMS Hourly Rate", // cgcCMSHourlyRate
    u"SF Vat", // cgcColSFVatRate
    u"Percentage", // cgcPercentage
    u"Import Match", // cgcImportMatch
    u"SA Date", // cgcSASDate
    u"SA Hearing Type", // cgcSASHearingType
    u"Ass. Amt.", // cgcAssessedDisb
    u"Ass. VAT", // cgcAssessedDisbVat
    u"Time Stamp", // cgcTimeStamp
    u"Part", // cgcChangePart
    u"Location", // cgcChangeLocation
    u"Item(s)", // cgcChangeItem
    u"Field", // cgcChangeField
    u"Old Value", // cgcOldValue
    u"New Value", // cgcNewValue
    u"Type of Change", // cgcUndoType
    nullptr, // cgcBudgetAssumptions
    nullptr, // cgcPartCostsType
    u"Long Letters Out", // cgcLongLOs
    u"Preparation", // cgcPartyPrep
    u"Long Emails", // cgcLongEOs
    nullptr, // cgcLongRLOs
    u"Long Letters In", // cgcLongLIs
    u"Default Phase", // cgcDefaultPhase
    u"Phase Name", // cgcPhaseName
    u"Assumptions", // cgcAssumptions
    u"Budget", // cgcBudgetAmount
    u"Incurred", // cgcIncurredAmount
    u"Anticipated", // cgcAnticipatedAmount
    u"Exp. Time", // cgcExpertTime
    u"Total", // cgcTotalAmount
    u"New Costs", // cgcNewCosts
    u"Prev. Inc.", // cgcPrevInc
    u"Prev. Ant.", // cgcPrevAnt
    u"SF Vat", // cgcSFVatRate
    u"Default Activity", // cgcDefaultActivity
    u"Events", // cgcProcEvent
    u"N260 Party", // cgcPartyN260Section
    u"SA Judge", // cgcSASJudge
    u"Other Costs Description", // cgcDisbTypeOther
    u"LA Court Type", // cgcLACourtType
    u"Recoverability", // cgcRecoverability
    u"Inc. Disbs", // cgcOSIncurredNonCounselDisbs
    u"Inc. Profit", // cgcOSIncurredProfit
    u"Ant. Disbs", // cgcOSAnticipatedNonCounselDisbs
    u"Ant. Time", // cgcOSAnticipatedTime
    u"Ant. Profit", // cgcOSAnticipatedProfit
    u"N260 Section", // cgcAttsN260Section
    u"Rate", // cgcBudgetRates
    u"Grade", // cgcBudgetCategory
    u"Entry No", // cgcEntryNo
    nullptr, // cgcAllocationPercentage
    u"Paying Party", // cgcPayingParty
    u"Receiving Party", // cgcReceivingParty
    u"Further Info", // cgcFEInfo
    u"CMS Category", // cgcCMSCategory
    u"Offered", // cgcBudgetOffered
    u"Discussion", // cgcBudgetDiscussion
    u"Expert Type", // cgcExpertWorkType
    u"Offered PC", // cgcBudgetOfferedProfit
    u"Offered Dsb", // cgcBudgetOfferedNonCounselDisbs
    u"Counsel Type", // cgcCounselN260Type
    u"Variation", // cgcBudgetVariationAmount
    u"Variation Explanation", // cgcBudgetVariationExplanation
    u"Offer", // cgcBudgetVariationOffer
    u"Paying Party Comments", // cgcBudgetVariationOfferComments
    nullptr, // cgcOPGCategory
    u"LTM ID", // cgcLTMID
    u"Doc Ref", // cgcDocRef
    u"Explanation", // cgcExplanation
    u"Offered Csl", // cgcBudgetOfferedCounsel
    u"Inc. Csl", // cgcOSIncurredCounsel
    u"Ant. Csl", // cgcOSAnticipatedCounsel
};

} // namespace

namespace kr {

QString GridColDefaultTitle(int Kind)
{
    if (Kind < 0 || Kind >= GridColKindCount || !GridColTitles[Kind])
        return QString();
    return QString::fromUtf16(GridColTitles[Kind]);
}

bool GridColHasDefaults(int Kind)
{
    return Kind >= 0 && Kind < GridColKindCount && GridColTitles[Kind];
}

QString ColHiddenReasonText(TColHiddenReason Reason)
{
    switch (Reason) {
    case chrNotHidden:
        return QString();
    case chrFeatures:
        return QStringLiteral(" - hidden due to the current Show Features setting");
    case chrPhases:
        return QStringLiteral(" - hidden due to the current Show Phases setting");
    case chrNotJBill:
        return QStringLiteral(" - only shown when JBill is enabled");
    case chrNotWFAP:
        return QStringLiteral(" - hidden as \"Work For All Parts\" is not enabled");
    case chrSinglePart:
        return QStringLiteral(" - hidden as only one part exists in this bill");
    case chrSingleBill:
        return QStringLiteral(" - hidden as only one bill exists in this file");
    case chrNoVar:
        return QStringLiteral(" - hidden as no part has been set to include variation costs");
    case chrNoOpBudget:
        return QStringLiteral(" - hidden as no opponent budget has been created");
    }
    return QString();
}

} // namespace kr

/*
 * Holds the answers, dates, fixed-fee settings and assessed-cost lines of one legal aid claim, and
 * carries them through loading, saving, copying and merging. There are two ways in from a file: a
 * transfer routine that reads and writes by key, and a reader for older binary data that takes its
 * values strictly in sequence. Both end by checking enumeration ranges and rebuilding the
 * schedules if the form type moved into or out of CCMS. Older files hold assessed costs as
 * separate totals, which are turned into lines once the totals, form type and nature are known.
 * The assessed totals shown to callers are then summed from those lines, not from the stored
 * amounts.
 */
#include "legalaid/claim1.h"

#include "core/bill/bill.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/prompt.h"
#include "core/framework/streaming.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"
#include "core/model/krdate.h"
#include "core/work/vat.h"
#include "export/options/claim1exportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "legalaid/claim1ass.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/claim1settings.h"

#include <algorithm>

namespace {

// Data versions of the stored forms.
constexpr int Claim1AssItemsVersion = 199;
// The version constants give the first data version that holds a field. They decide in both
// directions of a transfer whether the field takes part, so reader and writer must agree on them:
// in a body read by position, a changed number would shift the fields that follow.
constexpr int Claim1OmitFixedFeeVersion = 210;
// Data from version 210 to 230 holds the omit-fixed-fee flag but not this one, so XMLTransfer
// works the second answer out from the first and the bill type.
constexpr int Claim1OmitAttributesVersion = 231;
// Below this version the flag is not transferred, and on reading it keeps the value the claim
// already has.
constexpr int Claim1PreHCCFFVersion = 240;

// Program versions recorded in file headers below which older answers are
// moved into their later homes.
constexpr int32_t Claim1CareSettingsAppVersion = 304000000;
// Compared with the program version in the file header, not with the data version that gates the
// individual fields. The two numberings are unrelated, so a file can be new by one and old by the
// other.
constexpr int32_t Claim1FormTypeAppVersion = 403000000;

// A tagged integer as an enumeration value; one beyond a byte is kept
// beyond every enumeration, for the range check after reading.
template <typename E>
E Claim1ReadEnum(kr::ByteStream& FS)
{
    // The integer is tested before the cast because a bare cast to a byte-sized enumeration would
    // wrap: 256 would turn into 0, which is a valid member. Here 3 stays 3, while 300 and -1 both
    // become 255, which the later range check can recognise as out of range.
    const int32_t Value = StreamReadInteger(FS);
    return static_cast<E>(Value >= 0 && Value <= 0xFF ? Value : 0xFF);
}

// The outcome stage of files before version 170, whose list had fewer stages.
TClaim1OutcomeStage Claim1OlderOutcomeStage(int32_t Value)
{
    // Stages 6 to 10 of the shorter list are given by name because their ordinals mean something
    // else in the present list. Other values go through the general range check, with cosNone as
    // the fallback. The mapping applies to data below version 170 and would misread a newer
    // ordinal.
    switch (Value) {
    case 6: return cosFJRNoPermissionFirstApp;
    case 7: return cosGJRNoPermissionRenewed;
    case 8: return cosHJRPermissionNoHearing;
    case 9: return cosIJRFinalHearing;
    case 10: return cosJJRAppeal;
    default: return LegalAidEnumOrFallback<TClaim1OutcomeStage>(Value, cosMInterimVHCCStageConcluded, cosNone);
    }
}

// Merges answers that use -1 for "not answered". The larger value wins, so -1 with 0 gives 0, an
// answer of 0 with 1 gives 1, and two unanswered sides stay at -1.
void Claim1MergeLarger(int32_t& Own, int32_t Other) { Own = std::max(Own, Other); }

// The receiving claim has priority: the other value is taken only while Own still equals the given
// unset value. If both claims hold an answer and the answers differ, the other claim's is dropped
// without notice.
template <typename E>
void Claim1MergeUnset(E& Own, E Other, E Unset)
{
    if (Own == Unset)
        Own = Other;
}

} // namespace

// Registers the class under its name with TExportingDocument as its base. ClassType returns the
// same record, so a claim held through a base pointer still reports its own class.
const TkrClassInfo& TClaim1::StaticClass() { return kr::ClassInfoFor<TClaim1, TExportingDocument>("TClaim1"); }
const TkrClassInfo& TClaim1::ClassType() const { return StaticClass(); }

// Builds the owned objects first, then the default answers, and creates the schedules last, so
// they are constructed with a claim whose settings, dates and lines already exist. The loaders
// rely on these objects being there: they fill them in place and do not create them.
TClaim1::TClaim1(TGridObject* aParent) : TExportingDocument(aParent)
{
    FCare2007Settings = std::make_unique<TPublicLaw2010>(this);
    FCare2010Settings = std::make_unique<TPublicLaw2010>(this);
    FOtherPublicLaw2010Settings = std::make_unique<TPublicLaw2010>(this);
    FChildren2010Settings = std::make_unique<TPrivateLaw2010>(pltChildren, this);
    FFinance2010Settings = std::make_unique<TPrivateLaw2010>(pltFinance, this);
    FDomesticAbuse2010Settings = std::make_unique<TPrivateLaw2010>(pltDomesticAbuse, this);
    // Care cases escape the fee at twice the threshold, the others at three times.
    FCare2007Settings->SetThresholdMultiplier(Currency::FromPounds(2));
    // The other four settings objects keep the multiplier they were constructed with; only the two
    // care objects are changed here. With a multiplier of 2, a threshold fee of 1000 gives an
    // escape point of 2000.
    FCare2010Settings->SetThresholdMultiplier(Currency::FromPounds(2));
    for (std::unique_ptr<TkrDate>* Date :
         {&FLegalHelpClaimDate, &FFirstContactDate, &FIssueOfProceedingsDate, &FFirstHearingDate, &FFinalHearingDate,
          &FFinalWorkDate, &FLateSubmissionDate, &FLegalHelpSignedDate, &FRoutineDate})
        *Date = std::make_unique<TkrDate>(this, true);
    FDateClientApproval = std::make_unique<TkrDate>(this, false);
    FDateOfCourtAssessment = std::make_unique<TkrDate>(this, false);
    // The list is told its element class straight away, because UpgradeAssessedCosts later asks it
    // to add an item and expects a TClaim1Ass back.
    FAssItems = std::make_unique<TkrList>(this, dtClaim1Ass, true);
    FAssItems->SetDataType(&TClaim1Ass::StaticClass());

    FClaimType = cctLSC;
    // A new claim starts from the user's last choices.
    const TCLAIM1ExportOptions& Defaults = CLAIM1ExportOptions();
    FBlankDisbMark = Defaults.DefaultBlankDisbMark();
    FBlankDisbSeparateSummary = Defaults.DefaultBlankDisbSeparateSummary();
    FBlankDatesToTop = Defaults.DefaultBlankDatesToTop();
    FScheduleRowHeight = Defaults.DefaultScheduleRowHeight();
    // -1 marks a question nobody has answered and must stay distinct from 0, which is an answer.
    // Merge depends on it, since it keeps the larger of the two claims' values.
    for (int32_t* Answer : {&FLegalHelpCostsInc, &FLeaveRequired, &FMeansDetermination, &FOfferMade, &FDebtorLA,
                            &FDebtorEmployed})
        *Answer = -1;
    // The form type and the schedules built at the end of the constructor must match: a plain
    // CLAIM 1 goes with TClaim1Schedules. When a load changes the form type to or from CCMS, the
    // schedules are rebuilt.
    FFormType = cftClaim1;
    for (TClaim1Bool* Answer : {&FFGFCounselClaimsSubmitted, &FFGFCaseEscaped, &FLegalhelp, &FCostsOfAllSolicitors,
                                &FFurtherClaims, &FMOJStandards})
        *Answer = cbUnknown;
    // Unlike the other yes/no/unknown answers, this one starts as yes. A new claim therefore
    // counts as having answered it.
    FFGFCounselTold = cbYes;
    FAssessedNatureOfProceedings = cnpAny;
    FClientResponse = ccrNone;
    FProviderLocation = cprrNone;
    FCCMSBilLType = cbtFinal;
    FSDPricing = true;
    FSDPricingSummary = true;
    FSDColour = true;
    FSDExtraInfo = sdeAll;
    FSDAttendances = sdaProperty;
    FSDDisbursements = sddText;
    FSchedules = std::make_unique<TClaim1Schedules>(this);
}

// Empties what the base class and the schedules hold. The answers, settings, dates and
// assessed-cost lines are not touched here, so this is not a way to get back to a new claim.
void TClaim1::Clear()
{
    TExportingDocument::Clear();
    FSchedules->Clear();
}

// Gives zero when the settings object does not exist, which is the case once the destructor has
// released it.
Currency TClaim1::Care2007FixedFeeClaimed() const
{
    return FCare2007Settings ? FCare2007Settings->FixedFeeClaimed() : Currency();
}

// Releases the owned objects in a stated order instead of leaving it to the order in which the
// members are declared. The schedules go first because CCMS parts point at the claim's fixed-fee
// settings without owning them, so the settings must outlive the parts. As this runs in the
// destructor body, the claim itself is still a complete TClaim1 while its children are destroyed.
TClaim1::~TClaim1()
{
    FSchedules.reset();
    FAssItems.reset();
    for (std::unique_ptr<TkrDate>* Date :
         {&FLegalHelpClaimDate, &FFirstContactDate, &FIssueOfProceedingsDate, &FFirstHearingDate, &FFinalHearingDate,
          &FFinalWorkDate, &FLateSubmissionDate, &FLegalHelpSignedDate, &FRoutineDate, &FDateClientApproval,
          &FDateOfCourtAssessment})
        Date->reset();
    FCare2007Settings.reset();
    FCare2010Settings.reset();
    FOtherPublicLaw2010Settings.reset();
    FChildren2010Settings.reset();
    FFinance2010Settings.reset();
    FDomesticAbuse2010Settings.reset();
}

// Maps a nature of proceedings to the settings object that answers its fixed-fee questions. The
// claim keeps ownership, so the pointer is valid no longer than the claim is. Natures outside the
// six listed give null, and callers must test for it; a new fixed-fee nature needs a case here as
// well as its own object.
TClaim12010Settings* TClaim1::FixedFeeSettings(uint8_t NatureOfProceedings) const
{
    switch (NatureOfProceedings) {
    case cnpCare2007: return FCare2007Settings.get();
    case cnpCare2010: return FCare2010Settings.get();
    case cnpPublicLaw2010: return FOtherPublicLaw2010Settings.get();
    case cnpChildren2010: return FChildren2010Settings.get();
    case cnpFinance2010: return FFinance2010Settings.get();
    case cnpDomesticAbuse2010: return FDomesticAbuse2010Settings.get();
    default: return nullptr;
    }
}

// Setters

void TClaim1::SetPageNosSubmitted(const QString& Value) { SetField(FPageNosSubmitted, Value); }
void TClaim1::SetClaimType(TClaim1ClaimType Value) { SetField(FClaimType, Value); }
void TClaim1::SetCaseType(const QString& Value) { SetField(FCaseType, Value); }
void TClaim1::SetLegalhelp(TClaim1Bool Value) { SetField(FLegalhelp, Value); }
void TClaim1::SetLegalHelpCosts(Currency Value) { SetField(FLegalHelpCosts, Value); }
void TClaim1::SetLegalhelpContribution(Currency Value) { SetField(FLegalhelpContribution, Value); }
void TClaim1::SetCostsOfAllSolicitors(TClaim1Bool Value) { SetField(FCostsOfAllSolicitors, Value); }
void TClaim1::SetCostsOfAllSolicitorsReasons(const QString& Value) { SetField(FCostsOfAllSolicitorsReasons, Value); }
void TClaim1::SetFurtherClaims(TClaim1Bool Value) { SetField(FFurtherClaims, Value); }
void TClaim1::SetExceptionalFunding(bool Value) { SetField(FExceptionalFunding, Value); }
void TClaim1::SetStageNo(const QString& Value) { SetField(FStageNo, Value); }
void TClaim1::SetInitialAssessment(bool Value) { SetField(FInitialAssessment, Value); }
void TClaim1::SetEvidenceGathering(bool Value) { SetField(FEvidenceGathering, Value); }
void TClaim1::SetCounselInstruction(bool Value) { SetField(FCounselInstruction, Value); }
void TClaim1::SetFirstContact(bool Value) { SetField(FFirstContact, Value); }
void TClaim1::SetIssueOfProceedings(bool Value) { SetField(FIssueOfProceedings, Value); }
void TClaim1::SetDirections(bool Value) { SetField(FDirections, Value); }
void TClaim1::SetSetDown(bool Value) { SetField(FSetDown, Value); }
void TClaim1::SetAppeal(bool Value) { SetField(FAppeal, Value); }
void TClaim1::SetFirstHearing(bool Value) { SetField(FFirstHearing, Value); }
void TClaim1::SetFinalHearing(bool Value) { SetField(FFinalHearing, Value); }
void TClaim1::SetFinalWork(bool Value) { SetField(FFinalWork, Value); }
void TClaim1::SetSmallClaims(bool Value) { SetField(FSmallClaims, Value); }
void TClaim1::SetFastTrack(bool Value) { SetField(FFastTrack, Value); }
void TClaim1::SetMultiTrack(bool Value) { SetField(FMultiTrack, Value); }
void TClaim1::SetNoTrack(bool Value) { SetField(FNoTrack, Value); }
void TClaim1::SetOutcomeStage(TClaim1OutcomeStage Value) { SetField(FOutcomeStage, Value); }
void TClaim1::SetOutcomeHow(TClaim1OutcomeHow Value) { SetField(FOutcomeHow, Value); }
void TClaim1::SetOutcomeResult(TClaim1OutcomeResult Value) { SetField(FOutcomeResult, Value); }
void TClaim1::SetOutcomeADR(TClaim1OutcomeADR Value) { SetField(FOutcomeADR, Value); }
void TClaim1::SetOutcomeBenefits(TClaim1OutcomeBenefits Value) { SetField(FOutcomeBenefits, Value); }
void TClaim1::SetCostsAwarded(bool Value) { SetField(FCostsAwarded, Value); }
void TClaim1::SetDamagesAwarded(bool Value) { SetField(FDamagesAwarded, Value); }
void TClaim1::SetPropertyAwarded(bool Value) { SetField(FPropertyAwarded, Value); }
void TClaim1::SetCostsAgainstClient(bool Value) { SetField(FCostsAgainstClient, Value); }
void TClaim1::SetCostsAgainstCLS(bool Value) { SetField(FCostsAgainstCLS, Value); }
void TClaim1::SetWastedCosts(bool Value) { SetField(FWastedCosts, Value); }
void TClaim1::SetLateSubmissionReasons(const QString& Value) { SetField(FLateSubmissionReasons, Value); }
void TClaim1::SetFGFCounselTold(TClaim1Bool Value) { SetField(FFGFCounselTold, Value); }
void TClaim1::SetFGFCounselClaimsSubmitted(TClaim1Bool Value) { SetField(FFGFCounselClaimsSubmitted, Value); }
void TClaim1::SetFGFCaseEscaped(TClaim1Bool Value) { SetField(FFGFCaseEscaped, Value); }
void TClaim1::SetJointExperts(const QString& Value) { SetField(FJointExperts, Value); }
void TClaim1::SetAssDisbsAuto(bool Value) { SetField(FAssDisbsAuto, Value); }
void TClaim1::SetPreCertCosts(const QString& Value) { SetField(FPreCertCosts, Value); }
void TClaim1::SetDuringCertCostsLSC(const QString& Value) { SetField(FDuringCertCostsLSC, Value); }
void TClaim1::SetDuringCertCostsMarket(const QString& Value) { SetField(FDuringCertCostsMarket, Value); }
void TClaim1::SetTotalCostsAwarded(const QString& Value) { SetField(FTotalCostsAwarded, Value); }
void TClaim1::SetLegalHelpCostsInc(int32_t Value) { SetField(FLegalHelpCostsInc, Value); }
void TClaim1::SetLegalHelpCostsIncAmount(const QString& Value) { SetField(FLegalHelpCostsIncAmount, Value); }
void TClaim1::SetInterest(const QString& Value) { SetField(FInterest, Value); }
void TClaim1::SetInterestDate(const QString& Value) { SetField(FInterestDate, Value); }
void TClaim1::SetInterestBreakdown(const QString& Value) { SetField(FInterestBreakdown, Value); }
void TClaim1::SetAmountRecovered(const QString& Value) { SetField(FAmountRecovered, Value); }
void TClaim1::SetOrderServiceDate(const QString& Value) { SetField(FOrderServiceDate, Value); }
void TClaim1::SetAddressOfService(const QString& Value) { SetField(FAddressOfService, Value); }
void TClaim1::SetLeaveRequired(int32_t Value) { SetField(FLeaveRequired, Value); }
void TClaim1::SetMeansDetermination(int32_t Value) { SetField(FMeansDetermination, Value); }
void TClaim1::SetMeansDeterminationAmount(const QString& Value) { SetField(FMeansDeterminationAmount, Value); }
void TClaim1::SetOfferMade(int32_t Value) { SetField(FOfferMade, Value); }
void TClaim1::SetOfferMadeDetails(const QString& Value) { SetField(FOfferMadeDetails, Value); }
void TClaim1::SetAwardedValue(const QString& Value) { SetField(FAwardedValue, Value); }
void TClaim1::SetAwardedRecovered(const QString& Value) { SetField(FAwardedRecovered, Value); }
void TClaim1::SetDebtorTitle(const QString& Value) { SetField(FDebtorTitle, Value); }
void TClaim1::SetDebtorInitials(const QString& Value) { SetField(FDebtorInitials, Value); }
void TClaim1::SetDebtorSurname(const QString& Value) { SetField(FDebtorSurname, Value); }
void TClaim1::SetDebtorFirstName(const QString& Value) { SetField(FDebtorFirstName, Value); }
void TClaim1::SetDebtorDateOfBirth(const QString& Value) { SetField(FDebtorDateOfBirth, Value); }
void TClaim1::SetDebtorNationalInsurance(const QString& Value) { SetField(FDebtorNationalInsurance, Value); }
void TClaim1::SetDebtorAddress(const QString& Value) { SetField(FDebtorAddress, Value); }
void TClaim1::SetDebtorTown(const QString& Value) { SetField(FDebtorTown, Value); }
void TClaim1::SetDebtorCounty(const QString& Value) { SetField(FDebtorCounty, Value); }
void TClaim1::SetDebtorPostCode(const QString& Value) { SetField(FDebtorPostCode, Value); }
void TClaim1::SetDebtorPhoneNoHome(const QString& Value) { SetField(FDebtorPhoneNoHome, Value); }
void TClaim1::SetDebtorPhoneNoWork(const QString& Value) { SetField(FDebtorPhoneNoWork, Value); }
void TClaim1::SetDebtorMobileNo(const QString& Value) { SetField(FDebtorMobileNo, Value); }
void TClaim1::SetDebtorFaxNo(const QString& Value) { SetField(FDebtorFaxNo, Value); }
void TClaim1::SetDebtorEmailAddress(const QString& Value) { SetField(FDebtorEmailAddress, Value); }
void TClaim1::SetDebtorSolicitor(const QString& Value) { SetField(FDebtorSolicitor, Value); }
void TClaim1::SetDebtorEmployed(int32_t Value) { SetField(FDebtorEmployed, Value); }
void TClaim1::SetDebtorJob(const QString& Value) { SetField(FDebtorJob, Value); }
void TClaim1::SetDebtorEmployer(const QString& Value) { SetField(FDebtorEmployer, Value); }
void TClaim1::SetDebtorEmployerAddress(const QString& Value) { SetField(FDebtorEmployerAddress, Value); }
void TClaim1::SetDebtorEmployerTown(const QString& Value) { SetField(FDebtorEmployerTown, Value); }
void TClaim1::SetDebtorEmployerCounty(const QString& Value) { SetField(FDebtorEmployerCounty, Value); }
void TClaim1::SetDebtorEmployerPostCode(const QString& Value) { SetField(FDebtorEmployerPostCode, Value); }
void TClaim1::SetDebtorAssets(const QString& Value) { SetField(FDebtorAssets, Value); }
void TClaim1::SetDebtorIncome(const QString& Value) { SetField(FDebtorIncome, Value); }
void TClaim1::SetDebtorLA(int32_t Value) { SetField(FDebtorLA, Value); }
void TClaim1::SetDebtorCLSRef(const QString& Value) { SetField(FDebtorCLSRef, Value); }
void TClaim1::SetDebtorFurtherInfo(const QString& Value) { SetField(FDebtorFurtherInfo, Value); }
void TClaim1::SetPanelMemberSFLA(bool Value) { SetField(FPanelMemberSFLA, Value); }
void TClaim1::SetPanelMemberChildrenAct(bool Value) { SetField(FPanelMemberChildrenAct, Value); }
void TClaim1::SetCertificationName(const QString& Value) { SetField(FCertificationName, Value); }
void TClaim1::SetPanelMemberName2(const QString& Value) { SetField(FPanelMemberName2, Value); }
void TClaim1::SetPanelMemberName1(const QString& Value) { SetField(FPanelMemberName1, Value); }
void TClaim1::SetAssessedNatureOfProceedings(TNatureOfProceedings Value)
{
    SetField(FAssessedNatureOfProceedings, Value);
}
void TClaim1::SetScheduleRowHeight(int32_t Value) { SetField(FScheduleRowHeight, Value); }
void TClaim1::SetAssCounselAuto(bool Value) { SetField(FAssCounselAuto, Value); }
void TClaim1::SetClientResponse(TCCMSClientResponse Value) { SetField(FClientResponse, Value); }
void TClaim1::SetProviderLocation(TClaim1PrivateLawRegion Value) { SetField(FProviderLocation, Value); }
void TClaim1::SetBillForPreHCC(bool Value) { SetField(FBillForPreHCC, Value); }
void TClaim1::SetBillForPreHCCFF(bool Value) { SetField(FBillForPreHCCFF, Value); }
void TClaim1::SetBillSentToClient(bool Value) { SetField(FBillSentToClient, Value); }
void TClaim1::SetCCMSBilLType(TCCMSBillType Value) { SetField(FCCMSBilLType, Value); }
void TClaim1::SetBillRefAppeal(const QString& Value) { SetField(FBillRefAppeal, Value); }
void TClaim1::SetClaimRef(const QString& Value) { SetField(FClaimRef, Value); }
void TClaim1::SetSDAttendances(TSDAttendances Value) { SetField(FSDAttendances, Value); }
void TClaim1::SetSDPricingSummary(bool Value) { SetField(FSDPricingSummary, Value); }
void TClaim1::SetSDColour(bool Value) { SetField(FSDColour, Value); }
void TClaim1::SetSDPricing(bool Value) { SetField(FSDPricing, Value); }
void TClaim1::SetSDExtraInfo(TSDExtraInfo Value) { SetField(FSDExtraInfo, Value); }
void TClaim1::SetSDDisbursements(TSDDisbursements Value) { SetField(FSDDisbursements, Value); }
void TClaim1::SetMOJStandardsJustification(const QString& Value) { SetField(FMOJStandardsJustification, Value); }
void TClaim1::SetMOJStandards(TClaim1Bool Value) { SetField(FMOJStandards, Value); }
void TClaim1::SetRoutineFE(const QString& Value) { SetField(FRoutineFE, Value); }
void TClaim1::SetSDGeneralInfo(bool Value) { SetField(FSDGeneralInfo, Value); }
void TClaim1::SetSpecialEscape(bool Value) { SetField(FSpecialEscape, Value); }
void TClaim1::SetOmitFixedFee(bool Value) { SetField(FOmitFixedFee, Value); }
void TClaim1::SetOmitFixedFeeAttributes(bool Value) { SetField(FOmitFixedFeeAttributes, Value); }
// The next three setters assign directly and do not go through SetField as the ones above do. A
// caller that needs the claim marked as changed cannot count on these to do it.
void TClaim1::SetVersion12(bool Value) { FVersion12 = Value; }
void TClaim1::SetVersion13(bool Value) { FVersion13 = Value; }
void TClaim1::SetFixedFeeCase(bool Value) { FFixedFeeCase = Value; }

// The escape reasons show as set only while the case-escaped answer is yes. The stored flag is
// left alone when that answer changes, so a reason hidden by a "no" reappears when the answer goes
// back to yes. Loading, copying and merging work on the stored flag, not on this filtered view.
bool TClaim1::FGFEscapedLongHearing() const { return FFGFCaseEscaped == cbYes && FFGFEscapedLongHearing; }
bool TClaim1::FGFEscapedHighCostsCase() const { return FFGFCaseEscaped == cbYes && FFGFEscapedHighCostsCase; }

// Compared with what the property shows, so that a flag hidden by the
// escape answer can be set again.
void TClaim1::SetFGFEscapedLongHearing(bool Value)
{
    if (Value == FGFEscapedLongHearing())
        return;
    // The calculation thread is stopped before the field is written, so that it does not work with
    // a value changing under it, and the change is announced only after the new value is in place.
    // Keep this order.
    UI->StopCalcThread();
    FFGFEscapedLongHearing = Value;
    DataChanged();
}

void TClaim1::SetFGFEscapedHighCostsCase(bool Value)
{
    if (Value == FGFEscapedHighCostsCase())
        return;
    UI->StopCalcThread();
    FFGFEscapedHighCostsCase = Value;
    DataChanged();
}

bool TClaim1::AssExpertAuto() const { return FAssDisbsAuto; }
void TClaim1::SetAssExpertAuto(bool Value) { SetField(FAssExpertAuto, Value); }

// Stored legacy totals

Currency* TClaim1::StoredTotalField(TClaim1StoredTotal Which)
{
    // The switch has no default, which lets a compiler warn when an enumerator is added without a
    // case. Merge dereferences the result untested for each index below Claim1StoredTotalCount, so
    // a missing case would make it follow a null pointer.
    switch (Which) {
    case TClaim1StoredTotal::AssCosts: return &FAssCosts;
    case TClaim1StoredTotal::AssCostsVat: return &FAssCostsVat;
    case TClaim1StoredTotal::AssDisbsVat: return &FAssDisbsVat;
    case TClaim1StoredTotal::AssNetProfit: return &FAssNetProfit;
    case TClaim1StoredTotal::AssNetAdvocacy: return &FAssNetAdvocacy;
    case TClaim1StoredTotal::AssEnhVat: return &FAssEnhVat;
    case TClaim1StoredTotal::AssNetDisbs: return &FAssNetDisbs;
    case TClaim1StoredTotal::AssProfitLessAdvVat: return &FAssProfitLessAdvVat;
    case TClaim1StoredTotal::AssCounselOld: return &FAssCounselOld;
    case TClaim1StoredTotal::AssCounselOldVat: return &FAssCounselOldVat;
    case TClaim1StoredTotal::AssProfitVat: return &FAssProfitVat;
    case TClaim1StoredTotal::AssNetEnh: return &FAssNetEnh;
    case TClaim1StoredTotal::AssNetProfitLessAdv: return &FAssNetProfitLessAdv;
    case TClaim1StoredTotal::AssAdvocacyVat: return &FAssAdvocacyVat;
    case TClaim1StoredTotal::AssNetExpert: return &FAssNetExpert;
    case TClaim1StoredTotal::AssExpertVat: return &FAssExpertVat;
    }
    return nullptr;
}

// The const_cast lets the const reader use the same lookup as the writer; the field is only read
// through it. An unknown total reads as zero.
Currency TClaim1::StoredTotal(TClaim1StoredTotal Which) const
{
    const Currency* Field = const_cast<TClaim1*>(this)->StoredTotalField(Which);
    return Field ? *Field : Currency();
}

// An unknown total is ignored. A known one goes through SetField like the other properties of the
// claim, although the value is not seen by the line-based sums below.
void TClaim1::SetStoredTotal(TClaim1StoredTotal Which, Currency Value)
{
    if (Currency* Field = StoredTotalField(Which))
        SetField(*Field, Value);
}

// Sums over the assessed-costs lines

Currency TClaim1::SumOfLines(bool Vat, std::initializer_list<TClaim1AssWorkType> Types) const
{
    Currency Sum;
    for (int i = 0; i < FAssItems->Count(); ++i)
        if (const auto* Line = dynamic_cast<const TClaim1Ass*>(FAssItems->GetItem(i));
            Line && std::find(Types.begin(), Types.end(), Line->WorkType()) != Types.end())
            Sum += Vat ? Line->Vat() : Line->Net();
    return Sum;
}

// These totals come from the lines, not from the stored fields with similar names. Profit lines
// must hold neither advocacy nor enhancement, because those are added here: lines of 100 profit,
// 50 advocacy and 10 enhancement give 160, while AssNetProfitLessAdv gives 100.
Currency TClaim1::AssNetProfit() const { return SumOfLines(false, {awtProfit, awtAdv, awtEnh}); }
Currency TClaim1::AssProfitVat() const { return SumOfLines(true, {awtProfit, awtAdv, awtEnh}); }
Currency TClaim1::AssNetProfitLessAdv() const { return SumOfLines(false, {awtProfit}); }
Currency TClaim1::AssProfitLessAdvVat() const { return SumOfLines(true, {awtProfit}); }
Currency TClaim1::AssNetAdvocacy() const { return SumOfLines(false, {awtAdv}); }
Currency TClaim1::AssAdvocacyVat() const { return SumOfLines(true, {awtAdv}); }
Currency TClaim1::AssNetEnh() const { return SumOfLines(false, {awtEnh}); }
Currency TClaim1::AssEnhVat() const { return SumOfLines(true, {awtEnh}); }
Currency TClaim1::AssCosts() const { return SumOfLines(false, {awtCofA}); }
Currency TClaim1::AssCostsVat() const { return SumOfLines(true, {awtCofA}); }
Currency TClaim1::AssNetExpert() const { return SumOfLines(false, {awtExpert}); }
Currency TClaim1::AssExpertVat() const { return SumOfLines(true, {awtExpert}); }
Currency TClaim1::AssNetDisbs() const { return SumOfLines(false, {awtOtherDisbs}); }
Currency TClaim1::AssDisbsVat() const { return SumOfLines(true, {awtOtherDisbs}); }

// Turns the separate stored totals of older data into assessed-cost lines. The totals, the form
// type and the assessed nature must already have been read, because they decide which lines are
// made. The stored totals are left as they are.
void TClaim1::UpgradeAssessedCosts()
{
    // The conversion must start from an empty list: running it on a claim that already has lines
    // would count the same costs twice in the sums. With lines present it reports their number and
    // changes nothing.
    if (FAssItems->Count() > 0) {
        ShowMessage(QStringLiteral("Expected no items in the new Assessed Costs list but ") +
                    QString::number(FAssItems->Count()) + QStringLiteral(" were found! Aborting..."));
        return;
    }
    auto AddLine = [this](TClaim1AssWorkType Type, Currency Net, Currency Vat) {
        // A line is left out only when both amounts are zero. A total with no net amount but some
        // VAT still gets its line, so no VAT is lost from the sums.
        if (Net == Currency() && Vat == Currency())
            return;
        auto* Line = dynamic_cast<TClaim1Ass*>(FAssItems->Add(nullptr, -1));
        if (!Line)
            return;
        Line->SetWorkType(Type);
        Line->SetNet(Net);
        Line->SetVat(Vat);
        // Marks the line as not automatic, since its amounts come from the file and not from a
        // calculation on the bill.
        Line->SetAuto(false);
    };
    // The CCMS test compares a range of ordinals, so the family natures must stay next to each
    // other in the enumeration, from cnpCare2007 to cnpDomesticAbuse2010. A nature inserted
    // between them would be treated as a family one here.
    const bool FamilyFixedFee =
        FFormType == cftClaim1A ||
        (FFormType == cftCCMS && FAssessedNatureOfProceedings >= cnpCare2007 &&
         FAssessedNatureOfProceedings <= cnpDomesticAbuse2010);
    // Family fixed-fee claims keep profit, advocacy and enhancement as three lines; the others get
    // one profit line from the combined total. Using both would double the profit: with stored
    // amounts of 160 in total and 100, 50 and 10 as its pieces, either branch gives AssNetProfit
    // 160, while the two together would give 320.
    if (FamilyFixedFee) {
        AddLine(awtProfit, FAssNetProfitLessAdv, FAssProfitLessAdvVat);
        AddLine(awtAdv, FAssNetAdvocacy, FAssAdvocacyVat);
        AddLine(awtEnh, FAssNetEnh, FAssEnhVat);
    } else {
        AddLine(awtProfit, FAssNetProfit, FAssProfitVat);
    }
    AddLine(awtCofA, FAssCosts, FAssCostsVat);
    AddLine(awtExpert, FAssNetExpert, FAssExpertVat);
    AddLine(awtOtherDisbs, FAssNetDisbs, FAssDisbsVat);
}

// Persistence

// A date in the binary body takes its slot in order. In XML each date has a
// child element of its own; files that wrote every date into the claim's
// own element are still read from there.
void TClaim1::TransferDate(bool ToXML, TXmlNode Node, TkrDate& Date, const char* Key)
{
    // In the positional body, or with no element to work on, the date is handed the node as it is
    // and takes the next values in sequence. The key has no part in that case.
    if (UI->Streaming_MS() || !Node) {
        Date.XMLTransfer(ToXML, Node);
        return;
    }
    if (ToXML) {
        Date.XMLTransfer(true, FindTransferNode(Node, Key, -1));
        return;
    }
    // The date's own child element is preferred. If it is absent, the file is taken to be one that
    // wrote its dates into the claim's element, and the date is read from there instead.
    if (TXmlNode Own = Node.FindChild(Key)) {
        Date.XMLTransfer(false, Own);
        return;
    }
    Date.XMLTransfer(false, Node);
    Date.ReleaseKeysSharedWith(*this);
}

// One routine serves both directions, so a field listed here is both saved and restored. The order
// of the calls is part of the format when the body is positional: add new fields at the end behind
// a version test, and do not reorder or remove the existing ones.
void TClaim1::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TExportingDocument::XMLTransfer(ToXML, Node);
    // The same version number governs reading and writing. The tests at the end of the routine
    // therefore leave out the same fields when saving in an older form as when loading one.
    const int Version = kr::Streaming().StreamingVersion();
    // Remembered before the fields are read, because the end of the routine has to know whether
    // this load moved the claim into or out of CCMS.
    const TClaim1FormType FormTypeBefore = FFormType;
    auto Str = [&](const char* Key, QString& Field) { TransferString(ToXML, Node, Key, Field); };
    auto Flag = [&](const char* Key, bool& Field) { TransferBoolean(ToXML, Node, Key, Field); };
    auto Money = [&](const char* Key, Currency& Field) { TransferCurrency(ToXML, Node, Key, Field); };
    auto Int = [&](const char* Key, int32_t& Field) { TransferInteger(ToXML, Node, Key, Field); };
    auto Date = [&](const char* Key, std::unique_ptr<TkrDate>& Field) { TransferDate(ToXML, Node, *Field, Key); };
    // Each settings object is transferred into a child element of its own, so six objects with the
    // same inner keys do not collide in the claim's element.
    auto Settings = [&](const char* Key, TClaim12010Settings& Field) {
        Field.XMLTransfer(ToXML, FindTransferNode(Node, Key, -1));
    };

    Str("DebtorEmployerPostCode", FDebtorEmployerPostCode);
    Str("PreCertCosts", FPreCertCosts);
    Str("DebtorEmployerAddress", FDebtorEmployerAddress);
    Str("DebtorEmployerCounty", FDebtorEmployerCounty);
    Str("MeansDeterminationAmount", FMeansDeterminationAmount);
    Str("DebtorJob", FDebtorJob);
    Str("CounselFPC", FCounselFPC);
    Str("AwardedValue", FAwardedValue);
    Str("DebtorEmployerTown", FDebtorEmployerTown);
    Str("DebtorEmployer", FDebtorEmployer);
    Str("DebtorFaxNo", FDebtorFaxNo);
    Str("DebtorMobileNo", FDebtorMobileNo);
    Str("DebtorPhoneNoWork", FDebtorPhoneNoWork);
    Str("DebtorInitials", FDebtorInitials);
    Str("DebtorSurname", FDebtorSurname);
    Str("DuringCertCostsMarket", FDuringCertCostsMarket);
    Str("DebtorPhoneNoHome", FDebtorPhoneNoHome);
    Str("DebtorDateOfBirth", FDebtorDateOfBirth);
    Str("DebtorTitle", FDebtorTitle);
    Str("Interest", FInterest);
    Str("OfferMadeDetails", FOfferMadeDetails);
    Str("CaseType", FCaseType);
    Str("DebtorCLSRef", FDebtorCLSRef);
    Str("InterestBreakdown", FInterestBreakdown);
    Str("DebtorFurtherInfo", FDebtorFurtherInfo);
    Str("DebtorNationalInsurance", FDebtorNationalInsurance);
    Str("DebtorPostCode", FDebtorPostCode);
    Str("DebtorAddress", FDebtorAddress);
    Str("LegalHelpCostsIncAmount", FLegalHelpCostsIncAmount);
    Str("DebtorFirstName", FDebtorFirstName);
    Str("TotalCostsAwarded", FTotalCostsAwarded);
    Str("DebtorCounty", FDebtorCounty);
    Str("PageNosSubmitted", FPageNosSubmitted);
    Str("DebtorAssets", FDebtorAssets);
    Str("DebtorEmailAddress", FDebtorEmailAddress);
    Str("AddressOfService", FAddressOfService);
    Str("DebtorTown", FDebtorTown);
    Str("AwardedRecovered", FAwardedRecovered);
    Str("DuringCertCostsLSC", FDuringCertCostsLSC);
    Str("AmountRecovered", FAmountRecovered);
    Str("LateSubmissionReasons", FLateSubmissionReasons);
    Str("DebtorIncome", FDebtorIncome);
    Str("DebtorSolicitor", FDebtorSolicitor);
    Str("OrderServiceDate", FOrderServiceDate);
    Str("CostsOfAllSolicitorsReasons", FCostsOfAllSolicitorsReasons);
    Flag("FinalHearing", FFinalHearing);
    Flag("InitialAssessment", FInitialAssessment);
    Flag("FGFEscapedLongHearing", FFGFEscapedLongHearing);
    Flag("DamagesAwarded", FDamagesAwarded);
    Flag("CostsAwarded", FCostsAwarded);
    Flag("SmallClaims", FSmallClaims);
    Flag("EvidenceGathering", FEvidenceGathering);
    Flag("NoTrack", FNoTrack);
    Flag("MultiTrack", FMultiTrack);
    Flag("FGFEscapedHighCostsCase", FFGFEscapedHighCostsCase);
    Flag("WastedCosts", FWastedCosts);
    Flag("CostsAgainstClient", FCostsAgainstClient);
    Flag("PropertyAwarded", FPropertyAwarded);
    Flag("FastTrack", FFastTrack);
    Flag("SetDown", FSetDown);
    Flag("FirstContact", FFirstContact);
    Flag("CounselInstruction", FCounselInstruction);
    Flag("FinalWork", FFinalWork);
    Flag("CostsAgainstCLS", FCostsAgainstCLS);
    Flag("FirstHearing", FFirstHearing);
    Flag("Directions", FDirections);
    Flag("Appeal", FAppeal);
    Flag("IssueOfProceedings", FIssueOfProceedings);
    Money("LegalHelpCosts", FLegalHelpCosts);
    // The AssXxx amounts transferred here and below are the stored totals, not the sums over the
    // lines. They have to be in place before the assessed-cost step near the end, which may build
    // lines from them.
    Money("AssCostsVat", FAssCostsVat);
    Money("AssCosts", FAssCosts);
    Money("LegalhelpContribution", FLegalhelpContribution);
    Date("LegalHelpClaimDate", FLegalHelpClaimDate);
    Date("FirstContactDate", FFirstContactDate);
    Date("IssueOfProceedingsDate", FIssueOfProceedingsDate);
    Date("FirstHearingDate", FFirstHearingDate);
    Date("FinalHearingDate", FFinalHearingDate);
    Date("FinalWorkDate", FFinalWorkDate);
    Date("LateSubmissionDate", FLateSubmissionDate);
    Int("LegalHelpCostsInc", FLegalHelpCostsInc);
    Int("DebtorLA", FDebtorLA);
    Int("OfferMade", FOfferMade);
    Int("MeansDetermination", FMeansDetermination);
    Int("LeaveRequired", FLeaveRequired);
    Int("DebtorEmployed", FDebtorEmployed);
    TransferByte(ToXML, Node, "FGFCaseEscaped", FFGFCaseEscaped);
    TransferByte(ToXML, Node, "FGFCounselTold", FFGFCounselTold);
    TransferByte(ToXML, Node, "CostsOfAllSolicitors", FCostsOfAllSolicitors);
    TransferByte(ToXML, Node, "FurtherClaims", FFurtherClaims);
    TransferByte(ToXML, Node, "Legalhelp", FLegalhelp);
    TransferByte(ToXML, Node, "FGFCounselClaimsSubmitted", FFGFCounselClaimsSubmitted);
    // These three keys end in a parenthesis in every file written so far.
    TransferByte(ToXML, Node, "OutcomeBenefits)", FOutcomeBenefits);
    TransferByte(ToXML, Node, "OutcomeADR)", FOutcomeADR);
    TransferByte(ToXML, Node, "ClaimType)", FClaimType);
    TransferByte(ToXML, Node, "OutcomeResult", FOutcomeResult);
    Money("AssDisbsVat", FAssDisbsVat);
    Money("AssNetProfit", FAssNetProfit);
    Money("AssNetAdvocacy", FAssNetAdvocacy);
    Money("AssEnhVat", FAssEnhVat);
    Money("AssNetDisbs", FAssNetDisbs);
    Money("AssProfitLessAdvVat", FAssProfitLessAdvVat);
    Money("AssProfitVat", FAssProfitVat);
    Money("AssNetEnh", FAssNetEnh);
    Money("AssNetProfitLessAdv", FAssNetProfitLessAdv);
    Money("AssAdvocacyVat", FAssAdvocacyVat);
    Flag("SDGeneralInfo", FSDGeneralInfo);
    Flag("FixedFeeCase", FFixedFeeCase);
    Str("InterestDate", FInterestDate);
    Str("CertificationName", FCertificationName);
    Flag("PanelMemberSFLA", FPanelMemberSFLA);
    Flag("PanelMemberChildrenAct", FPanelMemberChildrenAct);
    Str("PanelMemberName1", FPanelMemberName1);
    Str("PanelMemberName2", FPanelMemberName2);
    Money("AssNetExpert", FAssNetExpert);
    Money("AssExpertVat", FAssExpertVat);
    Settings("Care2010Settings", *FCare2010Settings);
    Settings("OtherPublicLaw2010Settings", *FOtherPublicLaw2010Settings);
    Settings("Children2010Settings", *FChildren2010Settings);
    Settings("Finance2010Settings", *FFinance2010Settings);
    Settings("DomesticAbuse2010Settings", *FDomesticAbuse2010Settings);
    Settings("Care2007Settings", *FCare2007Settings);
    // Has to be read before the assessed-cost step, because the nature helps to decide whether a
    // CCMS claim's profit is split into three lines or kept as one.
    TransferByte(ToXML, Node, "AssessedNatureOfProceedings", FAssessedNatureOfProceedings);
    Date("LegalHelpSignedDate", FLegalHelpSignedDate);
    Int("ScheduleRowHeight", FScheduleRowHeight);
    Flag("AssExpertAuto", FAssExpertAuto);
    Flag("AssDisbsAuto", FAssDisbsAuto);
    Flag("AssCounselAuto", FAssCounselAuto);
    Flag("ExceptionalFunding", FExceptionalFunding);
    TransferByte(ToXML, Node, "CCMSBillType", FCCMSBilLType);
    TransferByte(ToXML, Node, "ProviderLocation", FProviderLocation);
    Date("DateOfCourtAssessment", FDateOfCourtAssessment);
    Flag("BillSentToClient", FBillSentToClient);
    Date("DateClientApproval", FDateClientApproval);
    TransferByte(ToXML, Node, "ClientResponse", FClientResponse);
    Flag("BillForPreHCC", FBillForPreHCC);
    Str("BillRefAppeal", FBillRefAppeal);
    Str("ClaimRef", FClaimRef);
    TransferByte(ToXML, Node, "FormType", FFormType);
    TransferByte(ToXML, Node, "MOJStandards", FMOJStandards);
    Str("MOJStandardsJustification", FMOJStandardsJustification);
    TransferByte(ToXML, Node, "OutcomeStage", FOutcomeStage);
    TransferByte(ToXML, Node, "OutcomeHow", FOutcomeHow);
    Flag("SDPricing", FSDPricing);
    Flag("SDPricingSummary", FSDPricingSummary);
    Flag("SDColour", FSDColour);
    TransferByte(ToXML, Node, "SDExtraInfo", FSDExtraInfo);
    TransferByte(ToXML, Node, "SDAttendances", FSDAttendances);
    TransferByte(ToXML, Node, "SDDisbursements", FSDDisbursements);
    Str("JointExperts", FJointExperts);
    Date("RoutineDate", FRoutineDate);
    Str("RoutineFE", FRoutineFE);
    Flag("SpecialEscape", FSpecialEscape);
    Str("StageNo", FStageNo);
    // From version 199 the lines themselves are in the data. Older data is converted on reading,
    // which needs the totals, nature and form type transferred above. Writing an older version
    // leaves the lines out, and the stored totals go out with the values they hold.
    if (Version >= Claim1AssItemsVersion)
        FAssItems->XMLTransfer(ToXML, Node);
    else if (!ToXML)
        UpgradeAssessedCosts();
    if (Version >= Claim1OmitFixedFeeVersion)
        Flag("OmitFixedFee", FOmitFixedFee);
    // Where the attribute answer is not in the data, it follows from the fixed-fee answer, except
    // on an appeal bill. For version 215 with the fixed fee omitted, a final bill gives true and
    // an appeal bill gives false. Both the omit flag and the bill type must have been read by this
    // point.
    if (Version >= Claim1OmitAttributesVersion)
        Flag("OmitFixedFeeAttributes", FOmitFixedFeeAttributes);
    else if (!ToXML)
        FOmitFixedFeeAttributes = FOmitFixedFee && FCCMSBilLType != cbtAppeal;
    if (Version >= Claim1PreHCCFFVersion)
        Flag("BillForPreHCCFF", FBillForPreHCCFF);
    // Ranges are corrected before the form types are compared, so the decision rests on a valid
    // form type. A change from CLAIM 1 to CLAIM 1A keeps the schedules; only crossing the CCMS
    // boundary needs the other schedule class.
    if (!ToXML) {
        KeepEnumsInRange();
        if ((FormTypeBefore == cftCCMS) != (FFormType == cftCCMS))
            RebuildSchedules();
    }
}

// Reads the older binary form, in which nothing names a field: the position alone says what a
// value is. A slot must therefore be consumed even when its value is unused, and each version test
// must match what that version wrote. The lists of field pointers below are in file order;
// swapping two texts would exchange their contents without causing an error.
void TClaim1::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TExportingDocument::LoadFromStream(FS, Version);
    const TClaim1FormType FormTypeBefore = FFormType;
    auto Str = [&FS] { return StreamReadString(FS, true); };
    auto Flag = [&FS] { return StreamReadBoolean(FS); };
    auto Money = [&FS] { return StreamReadCurrency(FS); };

    // Texts
    for (QString* Field : {&FDebtorEmployerPostCode, &FPreCertCosts, &FDebtorEmployerAddress, &FDebtorEmployerCounty,
                           &FMeansDeterminationAmount, &FDebtorJob, &FCounselFPC, &FAwardedValue,
                           &FDebtorEmployerTown, &FDebtorEmployer, &FDebtorFaxNo, &FDebtorMobileNo,
                           &FDebtorPhoneNoWork, &FDebtorInitials, &FDebtorSurname, &FDuringCertCostsMarket,
                           &FDebtorPhoneNoHome, &FDebtorDateOfBirth, &FDebtorTitle, &FInterest, &FOfferMadeDetails})
        *Field = Str();
    // The text is read in the initialiser, so its slot is consumed for every version, but it is
    // kept only from version 184. Moving the read behind the version test would shift everything
    // after it for older files.
    if (QString Stage = Str(); Version >= 184)
        FStageNo = Stage;
    Str(); // no longer used
    FCaseType = Str();
    FDebtorCLSRef = Str();
    Str();
    for (QString* Field : {&FInterestBreakdown, &FDebtorFurtherInfo, &FDebtorNationalInsurance, &FDebtorPostCode,
                           &FDebtorAddress, &FLegalHelpCostsIncAmount})
        *Field = Str();
    Str();
    for (QString* Field : {&FDebtorFirstName, &FTotalCostsAwarded, &FDebtorCounty, &FPageNosSubmitted, &FDebtorAssets,
                           &FDebtorEmailAddress, &FAddressOfService, &FDebtorTown, &FAwardedRecovered,
                           &FDuringCertCostsLSC, &FAmountRecovered, &FLateSubmissionReasons, &FDebtorIncome,
                           &FDebtorSolicitor, &FOrderServiceDate, &FCostsOfAllSolicitorsReasons})
        *Field = Str();

    // Stages, tracks and orders
    for (bool* Field : {&FFinalHearing, &FInitialAssessment, &FFGFEscapedLongHearing, &FDamagesAwarded, &FCostsAwarded,
                        &FSmallClaims, &FEvidenceGathering, &FNoTrack, &FMultiTrack, &FFGFEscapedHighCostsCase,
                        &FWastedCosts, &FCostsAgainstClient, &FPropertyAwarded, &FFastTrack, &FSetDown,
                        &FFirstContact, &FCounselInstruction, &FFinalWork, &FCostsAgainstCLS, &FFirstHearing,
                        &FDirections, &FAppeal, &FIssueOfProceedings})
        *Field = Flag();
    FLegalHelpCosts = Money();
    FAssCostsVat = Money();
    FAssCosts = Money();
    FLegalhelpContribution = Money();

    // Dates: objects from version 42, single date-times before.
    double SignedDay = 0;
    // The older branch is not the same list with simpler values. It first skips one date-time and
    // then has the seven dates in a different order, beginning with the final hearing, so the two
    // lists cannot be joined.
    if (Version >= 42) {
        for (TkrDate* Date : {FLegalHelpClaimDate.get(), FFirstContactDate.get(), FIssueOfProceedingsDate.get(),
                              FFirstHearingDate.get(), FFinalHearingDate.get(), FFinalWorkDate.get(),
                              FLateSubmissionDate.get()})
            StreamReadObject(FS, Date, Version);
    } else {
        StreamReadDateTime(FS);
        for (TkrDate* Date : {FFinalHearingDate.get(), FFirstContactDate.get(), FFinalWorkDate.get(),
                              FLateSubmissionDate.get(), FFirstHearingDate.get(), FLegalHelpClaimDate.get(),
                              FIssueOfProceedingsDate.get()})
            Date->SetDate(StreamReadDateTime(FS));
    }
    // Eight date-times follow from version 45. They are all consumed, and the seventh is kept
    // aside in SignedDay; it is used further down for version 100 alone, where the legal help
    // signing date has no object of its own.
    if (Version >= 45)
        for (int i = 0; i < 8; ++i)
            if (const double Day = StreamReadDateTime(FS); i == 6)
                SignedDay = Day;

    // Answers
    for (int32_t* Field : {&FLegalHelpCostsInc, &FDebtorLA, &FOfferMade, &FMeansDetermination, &FLeaveRequired,
                           &FDebtorEmployed})
        *Field = StreamReadInteger(FS);
    // The answers are stored as whole integers. Values that do not fit a byte come back as 255 and
    // stay that way until KeepEnumsInRange near the end.
    for (TClaim1Bool* Field : {&FFGFCaseEscaped, &FFGFCounselTold, &FCostsOfAllSolicitors, &FFurtherClaims,
                               &FLegalhelp, &FFGFCounselClaimsSubmitted})
        *Field = Claim1ReadEnum<TClaim1Bool>(FS);
    // The slot exists in all versions, but its value counts only below 170. From 170 the outcome
    // is read again further down, so taking this one as well would be pointless, and skipping the
    // read would lose the position.
    if (const auto How = Claim1ReadEnum<TClaim1OutcomeHow>(FS); Version < 170)
        FOutcomeHow = How;
    FOutcomeBenefits = Claim1ReadEnum<TClaim1OutcomeBenefits>(FS);
    FOutcomeADR = Claim1ReadEnum<TClaim1OutcomeADR>(FS);
    FClaimType = Claim1ReadEnum<TClaim1ClaimType>(FS);
    // The claim type slot is read and then overridden for these versions, so whatever it contained
    // has no effect.
    if (Version < 27)
        FClaimType = cctLSC;
    // Read as a plain integer and not as an enumeration, because the older numbering has to be
    // translated first. From version 170 the value is dropped, and the stage comes from its later
    // slot.
    if (const int32_t Stage = StreamReadInteger(FS); Version < 170)
        FOutcomeStage = Claim1OlderOutcomeStage(Stage);
    FOutcomeResult = Claim1ReadEnum<TClaim1OutcomeResult>(FS);

    // Assessed totals
    for (Currency* Field : {&FAssDisbsVat, &FAssNetProfit, &FAssNetAdvocacy, &FAssEnhVat, &FAssNetDisbs,
                            &FAssProfitLessAdvVat, &FAssCounselOld, &FAssCounselOldVat, &FAssProfitVat, &FAssNetEnh,
                            &FAssNetProfitLessAdv, &FAssAdvocacyVat})
        *Field = Money();
    // Kept in a local because its destination, the care 2007 settings, is itself read later in
    // this routine. Written there now, it would be overwritten by that read.
    const Currency OldFixedFee = Money();

    // The care fixed-fee answers of files before the settings objects.
    const bool ClientJoined = Flag();
    // One slot with two meanings. Below version 154 it chooses between CLAIM 1A and CLAIM 1; from
    // 154 it is the general information flag. The local is kept as well, because the form type
    // read further down may still need it.
    const bool OldClaim1A = Flag();
    if (Version < 154)
        FFormType = OldClaim1A ? cftClaim1A : cftClaim1;
    else
        FSDGeneralInfo = OldClaim1A;
    // These answers wait in locals until the program version of the file is known. Newer files
    // still contain the slots, so they are read regardless and then simply not used.
    const bool FinishedCounty = Flag();
    const bool ClientParent = Flag();
    const bool RegionMidlands = Flag();
    const bool RegionWales = Flag();
    const bool ActingTwoOrMore = Flag();
    const bool RegionSouth = Flag();
    const bool ActingOne = Flag();
    const bool RegionNorth = Flag();
    FFixedFeeCase = Flag();
    const bool FinishedHigh = Flag();
    const bool ClientChild = Flag();

    FInterestDate = Str();
    if (Version >= 38)
        Flag();
    if (Version >= 39) {
        FCertificationName = Str();
        FPanelMemberSFLA = Flag();
        FPanelMemberChildrenAct = Flag();
        FPanelMemberName1 = Str();
        FPanelMemberName2 = Str();
    }
    Currency OldPercentage = Currency::FromPounds(100);
    if (Version >= 44)
        OldPercentage = Money();
    // A percentage below 0 or above 1000 is taken as unusable and replaced by 100. The limits
    // themselves are accepted: 1000 stays 1000, while 1000.01 and -5 both become 100.
    if (OldPercentage < Currency() || OldPercentage > Currency::FromPounds(1000))
        OldPercentage = Currency::FromPounds(100);
    // The rate has three sources in order of preference: the file from version 46, then the bill's
    // own VAT rate when the claim belongs to a bill that has one, and otherwise the starting value
    // of 17.5, held in ten-thousandths as 175000.
    Currency OldVatRate = Currency::FromRaw(175000);
    if (Version >= 46) {
        OldVatRate = Money();
    } else if (auto* Bill = dynamic_cast<TVATOwner*>(FindOwner(u"TBill")); Bill && Bill->VAT()) {
        OldVatRate = Bill->VAT()->Amount();
    }
    // Data without these two amounts sets them to zero explicitly. Otherwise a claim that is
    // loaded a second time would keep its earlier expert costs, and the conversion at the end
    // would make a line of them.
    if (Version >= 73) {
        FAssNetExpert = Money();
        FAssExpertVat = Money();
    } else {
        FAssNetExpert = Currency();
        FAssExpertVat = Currency();
    }
    // Cleared before reading, so that no names from before the load can remain among the new ones.
    FFGFCounselNames.clear();
    StreamReadStrings(FS, FFGFCounselNames);

    // The settings objects
    if (Version >= 77) {
        // The element type is spelled out because the pointers are to two different classes, from
        // which a common type would not be deduced. The order is the order in the file. Care 2007
        // is not in the group: it came one version later and is read separately below.
        const std::initializer_list<TClaim12010Settings*> Family2010 = {
            FCare2010Settings.get(), FOtherPublicLaw2010Settings.get(), FChildren2010Settings.get(),
            FFinance2010Settings.get(), FDomesticAbuse2010Settings.get()};
        for (TClaim12010Settings* Settings : Family2010)
            StreamReadObject(FS, Settings, Version);
        // Flag() stands first in the condition so that the value is consumed even for version 77,
        // where it is then ignored. For version 100 with the flag set, the five objects get the
        // 2011 presets; from version 167 the flag is read but has no effect.
        const bool Fees2011 = Flag() && Version != 77;
        if (Fees2011 && Version < 167)
            for (TClaim12010Settings* Settings : Family2010)
                Settings->SetFixedFeePresets(ffp2011);
    }
    if (Version >= 78)
        StreamReadObject(FS, FCare2007Settings.get(), Version);

    // The file's recorded program version, when the claim is in a case file.
    auto* File = FindOwner(u"TBill") ? dynamic_cast<TFile*>(FindOwner(u"TFile")) : nullptr;
    // -1 stands for an unknown program version and sorts below the thresholds. A file without
    // recorded properties is therefore treated as an old one, while a claim outside a case file
    // has no File at all and skips both conversions.
    const int32_t FileAppVersion =
        File && File->DiskFileProperties() ? File->DiskFileProperties()->AppVersion() : -1;
    // Moves the answers of older programs into the care 2007 settings. It has to come after that
    // object has been read from the stream, since it is meant to replace what was read.
    if (File && FileAppVersion < Claim1CareSettingsAppVersion) {
        TPublicLaw2010& Care = *FCare2007Settings;
        // The old form kept one flag for each choice, so several could be set together. The first
        // in the order of the test wins: with both Midlands and Wales set, the region is Midlands.
        // With none set it is purNone. Client, acting and finished are resolved in the same way.
        Care.SetRegion(RegionMidlands ? purMidlands
                       : RegionWales  ? purWales
                       : RegionSouth  ? purSouth
                       : RegionNorth  ? purNorth
                                      : purNone);
        Care.SetClient(ClientJoined ? pucJoined : ClientParent ? pucParent : ClientChild ? pucChild : pucNone);
        Care.SetActing(ActingTwoOrMore ? puaMulti : ActingOne ? puaSingle : puaNone);
        // The court of a magistrates' finish was never asked separately here.
        Care.SetFinished(FinishedCounty ? ccfCounty : FinishedHigh ? ccfHigh : ccfNone);
        // Older files had a single fee, which becomes both the fixed fee and the threshold fee
        // from which the escape point is worked out.
        Care.SetFixedFee(OldFixedFee);
        Care.SetThresholdFee(OldFixedFee);
        Care.SetPercentage(OldPercentage);
        Care.SetVatRate(OldVatRate);
        // The answer changes its home: it is copied to the settings first and then reset on the
        // claim, so that it is not held in two places. The new flag has two states, so "no" and
        // "unknown" both arrive as false.
        Care.SetOtherProvidersActed(FCostsOfAllSolicitors == cbYes);
        FCostsOfAllSolicitors = cbUnknown;
    }

    // Set before the version test, so that data older than version 86 ends with no particular
    // nature even if the claim held one before loading.
    FAssessedNatureOfProceedings = cnpAny;
    if (Version >= 86)
        FAssessedNatureOfProceedings = Claim1ReadEnum<TNatureOfProceedings>(FS);
    // The signing date is an object of its own from version 106. Version 100 had it among the
    // eight date-times read earlier. For the remaining versions the date is left as it was.
    if (Version >= 106)
        StreamReadObject(FS, FLegalHelpSignedDate.get(), Version);
    else if (Version == 100)
        FLegalHelpSignedDate->SetDate(SignedDay);
    if (Version >= 115)
        FScheduleRowHeight = StreamReadInteger(FS);
    if (Version >= 119) {
        FAssExpertAuto = Flag();
        FAssDisbsAuto = Flag();
    }
    if (Version >= 128)
        FAssCounselAuto = Flag();
    if (Version >= 141)
        FExceptionalFunding = Flag();
    // The order matters within the block too, including the single unnamed flag, which is read
    // only to step over its slot.
    if (Version >= 152) {
        FCCMSBilLType = Claim1ReadEnum<TCCMSBillType>(FS);
        FProviderLocation = Claim1ReadEnum<TClaim1PrivateLawRegion>(FS);
        StreamReadObject(FS, FDateOfCourtAssessment.get(), Version);
        FBillSentToClient = Flag();
        StreamReadObject(FS, FDateClientApproval.get(), Version);
        FClientResponse = Claim1ReadEnum<TCCMSClientResponse>(FS);
        FBillForPreHCC = Flag();
        Flag();
        FBillRefAppeal = Str();
        FClaimRef = Str();
    }
    // Replaces the form type guessed from the old flag. For example, a file with data version 160
    // from a program below 403000000 that reads plain CLAIM 1 but has the old flag set ends as
    // CLAIM 1A. A stored type other than plain CLAIM 1 stands as read.
    if (Version >= 153) {
        FFormType = Claim1ReadEnum<TClaim1FormType>(FS);
        // Earlier programs kept the CLAIM 1A choice in the old flag.
        if (FFormType == cftClaim1 && File && FileAppVersion < Claim1FormTypeAppVersion && OldClaim1A)
            FFormType = cftClaim1A;
    }
    if (Version >= 166) {
        FMOJStandards = Claim1ReadEnum<TClaim1Bool>(FS);
        FMOJStandardsJustification = Str();
    }
    // The later home of the outcome stage and outcome method, already in the present numbering, so
    // no translation is applied.
    if (Version >= 170) {
        FOutcomeStage = Claim1ReadEnum<TClaim1OutcomeStage>(FS);
        FOutcomeHow = Claim1ReadEnum<TClaim1OutcomeHow>(FS);
    }
    if (Version >= 174) {
        FSDPricing = Flag();
        FSDPricingSummary = Flag();
        FSDColour = Flag();
        FSDExtraInfo = Claim1ReadEnum<TSDExtraInfo>(FS);
        FSDAttendances = Claim1ReadEnum<TSDAttendances>(FS);
        FSDDisbursements = Claim1ReadEnum<TSDDisbursements>(FS);
    }
    if (Version >= 177)
        FJointExperts = Str();
    if (Version >= 178) {
        StreamReadObject(FS, FRoutineDate.get(), Version);
        FRoutineFE = Str();
    }
    if (Version >= 192)
        FSpecialEscape = Flag();
    // The range check comes first here as well, because both the schedule rebuild and the
    // conversion of the assessed costs look at the form type, and the conversion also compares the
    // nature by ordinal.
    KeepEnumsInRange();
    if ((FormTypeBefore == cftCCMS) != (FFormType == cftCCMS))
        RebuildSchedules();
    // This format has no slots for assessed-cost lines, so they are made from the totals whatever
    // the version. The call is last because it uses nearly everything read before it, and it
    // expects the claim to have no lines yet.
    UpgradeAssessedCosts();
}

// Copying and merging

void TClaim1::Assign(const TGridItem* Source)
{
    TExportingDocument::Assign(Source);
    const auto* Other = dynamic_cast<const TClaim1*>(Source);
    if (!Other)
        return;
    FCare2007Settings->Assign(Other->FCare2007Settings.get());
    FCare2010Settings->Assign(Other->FCare2010Settings.get());
    FOtherPublicLaw2010Settings->Assign(Other->FOtherPublicLaw2010Settings.get());
    FChildren2010Settings->Assign(Other->FChildren2010Settings.get());
    FFinance2010Settings->Assign(Other->FFinance2010Settings.get());
    FDomesticAbuse2010Settings->Assign(Other->FDomesticAbuse2010Settings.get());
    // A list assignment appends: the copy replaces the lines.
    FAssItems->Clear();
    FAssItems->Assign(Other->FAssItems.get(), alCopy);
    FFGFCounselNames = Other->FFGFCounselNames;
    // The loop goes over pointers to members, so the same member is taken from both claims at each
    // step. The date objects are assigned by value and the owning pointers stay where they are.
    for (auto Date : {&TClaim1::FLegalHelpClaimDate, &TClaim1::FFirstContactDate, &TClaim1::FIssueOfProceedingsDate,
                      &TClaim1::FFirstHearingDate, &TClaim1::FFinalHearingDate, &TClaim1::FFinalWorkDate,
                      &TClaim1::FLateSubmissionDate, &TClaim1::FLegalHelpSignedDate, &TClaim1::FRoutineDate,
                      &TClaim1::FDateClientApproval, &TClaim1::FDateOfCourtAssessment})
        (this->*Date)->Assign((Other->*Date).get());

    // Fields are copied directly, without their setters, so there is no separate change notice for
    // each one. A new field has to be added to the list of its type here, since nothing else would
    // copy it.
    for (auto Field :
         {&TClaim1::FPageNosSubmitted, &TClaim1::FCaseType, &TClaim1::FCostsOfAllSolicitorsReasons, &TClaim1::FStageNo,
          &TClaim1::FLateSubmissionReasons, &TClaim1::FCounselFPC, &TClaim1::FJointExperts, &TClaim1::FPreCertCosts,
          &TClaim1::FDuringCertCostsLSC, &TClaim1::FDuringCertCostsMarket, &TClaim1::FTotalCostsAwarded,
          &TClaim1::FLegalHelpCostsIncAmount, &TClaim1::FInterest, &TClaim1::FInterestBreakdown,
          &TClaim1::FAmountRecovered, &TClaim1::FOrderServiceDate, &TClaim1::FAddressOfService,
          &TClaim1::FMeansDeterminationAmount, &TClaim1::FOfferMadeDetails, &TClaim1::FAwardedValue,
          &TClaim1::FAwardedRecovered, &TClaim1::FDebtorTitle, &TClaim1::FDebtorInitials, &TClaim1::FDebtorSurname,
          &TClaim1::FDebtorFirstName, &TClaim1::FDebtorDateOfBirth, &TClaim1::FDebtorNationalInsurance,
          &TClaim1::FDebtorAddress, &TClaim1::FDebtorTown, &TClaim1::FDebtorCounty, &TClaim1::FDebtorPostCode,
          &TClaim1::FDebtorPhoneNoHome, &TClaim1::FDebtorPhoneNoWork, &TClaim1::FDebtorMobileNo,
          &TClaim1::FDebtorFaxNo, &TClaim1::FDebtorEmailAddress, &TClaim1::FDebtorSolicitor, &TClaim1::FDebtorJob,
          &TClaim1::FDebtorEmployer, &TClaim1::FDebtorEmployerAddress, &TClaim1::FDebtorEmployerTown,
          &TClaim1::FDebtorEmployerCounty, &TClaim1::FDebtorEmployerPostCode, &TClaim1::FDebtorAssets,
          &TClaim1::FDebtorIncome, &TClaim1::FDebtorCLSRef, &TClaim1::FDebtorFurtherInfo,
          &TClaim1::FCertificationName, &TClaim1::FPanelMemberName2, &TClaim1::FPanelMemberName1,
          &TClaim1::FBillRefAppeal, &TClaim1::FClaimRef, &TClaim1::FMOJStandardsJustification, &TClaim1::FRoutineFE})
        this->*Field = Other->*Field;
    for (auto Field :
         {&TClaim1::FExceptionalFunding, &TClaim1::FInitialAssessment, &TClaim1::FEvidenceGathering,
          &TClaim1::FCounselInstruction, &TClaim1::FFirstContact, &TClaim1::FIssueOfProceedings, &TClaim1::FDirections,
          &TClaim1::FSetDown, &TClaim1::FAppeal, &TClaim1::FFirstHearing, &TClaim1::FFinalHearing,
          &TClaim1::FFinalWork, &TClaim1::FSmallClaims, &TClaim1::FFastTrack, &TClaim1::FMultiTrack,
          &TClaim1::FNoTrack, &TClaim1::FCostsAwarded, &TClaim1::FDamagesAwarded, &TClaim1::FPropertyAwarded,
          &TClaim1::FCostsAgainstClient, &TClaim1::FCostsAgainstCLS, &TClaim1::FWastedCosts,
          &TClaim1::FFGFEscapedLongHearing, &TClaim1::FFGFEscapedHighCostsCase, &TClaim1::FPanelMemberSFLA,
          &TClaim1::FPanelMemberChildrenAct, &TClaim1::FBillForPreHCC, &TClaim1::FBillForPreHCCFF,
          &TClaim1::FBillSentToClient, &TClaim1::FSDPricingSummary, &TClaim1::FSDColour, &TClaim1::FSDPricing,
          &TClaim1::FSDGeneralInfo, &TClaim1::FSpecialEscape, &TClaim1::FOmitFixedFee,
          &TClaim1::FOmitFixedFeeAttributes})
        this->*Field = Other->*Field;
    for (auto Field : {&TClaim1::FLegalHelpCosts, &TClaim1::FLegalhelpContribution, &TClaim1::FAssCosts,
                       &TClaim1::FAssCostsVat})
        this->*Field = Other->*Field;
    for (auto Field : {&TClaim1::FLegalHelpCostsInc, &TClaim1::FLeaveRequired, &TClaim1::FMeansDetermination,
                       &TClaim1::FOfferMade, &TClaim1::FDebtorEmployed, &TClaim1::FDebtorLA,
                       &TClaim1::FScheduleRowHeight})
        this->*Field = Other->*Field;
    for (auto Field : {&TClaim1::FLegalhelp, &TClaim1::FCostsOfAllSolicitors, &TClaim1::FFurtherClaims,
                       &TClaim1::FFGFCounselTold, &TClaim1::FFGFCounselClaimsSubmitted, &TClaim1::FFGFCaseEscaped,
                       &TClaim1::FMOJStandards})
        this->*Field = Other->*Field;
    FClaimType = Other->FClaimType;
    FOutcomeStage = Other->FOutcomeStage;
    FOutcomeHow = Other->FOutcomeHow;
    FOutcomeResult = Other->FOutcomeResult;
    FOutcomeADR = Other->FOutcomeADR;
    FOutcomeBenefits = Other->FOutcomeBenefits;
    FAssessedNatureOfProceedings = Other->FAssessedNatureOfProceedings;
    FClientResponse = Other->FClientResponse;
    FProviderLocation = Other->FProviderLocation;
    FCCMSBilLType = Other->FCCMSBilLType;
    FSDAttendances = Other->FSDAttendances;
    FSDExtraInfo = Other->FSDExtraInfo;
    FSDDisbursements = Other->FSDDisbursements;
}

// Joins another claim into this one, with a rule for each kind of field: free texts are joined,
// personal details fill gaps, flags are combined, money is added and single choices favour this
// claim. The other claim is the source and its plain fields are not written to here. A null object
// or one of another class gets the base merge alone.
void TClaim1::Merge(TGridItem* Ob)
{
    TExportingDocument::Merge(Ob);
    auto* Other = dynamic_cast<TClaim1*>(Ob);
    if (!Other)
        return;
    // The second argument chooses how the two texts are separated, so the kind given to a field
    // should suit how it is read: sentences for reasons, a blank line for longer passages.
    auto Join = [&](QString TClaim1::*Field, int Kind) { AppendPhrase(this->*Field, Other->*Field, Kind); };
    for (auto Field : {&TClaim1::FPageNosSubmitted, &TClaim1::FCertificationName, &TClaim1::FPanelMemberName1,
                       &TClaim1::FPanelMemberName2})
        Join(Field, psSpace);
    Join(&TClaim1::FCaseType, psBackslash);
    Join(&TClaim1::FCostsOfAllSolicitorsReasons, psSentence);
    Join(&TClaim1::FLateSubmissionReasons, psSentence);
    for (auto Field : {&TClaim1::FCounselFPC, &TClaim1::FMOJStandardsJustification, &TClaim1::FAddressOfService,
                       &TClaim1::FOfferMadeDetails, &TClaim1::FDebtorAssets, &TClaim1::FDebtorIncome,
                       &TClaim1::FDebtorFurtherInfo})
        Join(Field, psBlankLine);
    Join(&TClaim1::FStageNo, psLineBreak);
    // Most of these hold amounts typed as free text, which cannot be added up reliably. Joining
    // them with the plus kind keeps both figures visible for the user to settle.
    for (auto Field : {&TClaim1::FClaimRef, &TClaim1::FPreCertCosts, &TClaim1::FDuringCertCostsLSC,
                       &TClaim1::FDuringCertCostsMarket, &TClaim1::FTotalCostsAwarded,
                       &TClaim1::FLegalHelpCostsIncAmount, &TClaim1::FInterest, &TClaim1::FInterestDate,
                       &TClaim1::FInterestBreakdown, &TClaim1::FAmountRecovered, &TClaim1::FOrderServiceDate,
                       &TClaim1::FMeansDeterminationAmount, &TClaim1::FAwardedValue, &TClaim1::FAwardedRecovered,
                       &TClaim1::FDebtorCLSRef})
        Join(Field, psPlus);
    // Details of one person are not joined, because two names or telephone numbers run together
    // would be useless. This claim's value stays, and the other is used only for a field that is
    // blank here.
    for (auto Field : {&TClaim1::FDebtorTitle, &TClaim1::FDebtorInitials, &TClaim1::FDebtorSurname,
                       &TClaim1::FDebtorFirstName, &TClaim1::FDebtorDateOfBirth, &TClaim1::FDebtorNationalInsurance,
                       &TClaim1::FDebtorPhoneNoHome, &TClaim1::FDebtorPhoneNoWork, &TClaim1::FDebtorMobileNo,
                       &TClaim1::FDebtorFaxNo, &TClaim1::FDebtorEmailAddress, &TClaim1::FDebtorSolicitor,
                       &TClaim1::FDebtorJob, &TClaim1::FDebtorEmployer, &TClaim1::FBillRefAppeal})
        if ((this->*Field).isEmpty())
            this->*Field = Other->*Field;
    // An address is taken whole, only where none is held.
    auto TakeAddress = [&](std::initializer_list<QString TClaim1::*> Fields) {
        // One filled field is enough to keep the whole address. If this claim has just a town and
        // the other a full address, nothing is taken, because filling the gaps could combine a
        // street from one address with a town from another.
        for (auto Field : Fields)
            if (!(this->*Field).isEmpty())
                return;
        for (auto Field : Fields)
            this->*Field = Other->*Field;
    };
    TakeAddress({&TClaim1::FDebtorAddress, &TClaim1::FDebtorTown, &TClaim1::FDebtorCounty, &TClaim1::FDebtorPostCode});
    TakeAddress({&TClaim1::FDebtorEmployerAddress, &TClaim1::FDebtorEmployerTown, &TClaim1::FDebtorEmployerCounty,
                 &TClaim1::FDebtorEmployerPostCode});
    FJointExperts += Other->FJointExperts;

    // Handled by the shared rule for yes/no/unknown answers, which is separate from the -1
    // convention of the integer answers below.
    for (auto Field : {&TClaim1::FLegalhelp, &TClaim1::FCostsOfAllSolicitors, &TClaim1::FFurtherClaims,
                       &TClaim1::FFGFCounselTold, &TClaim1::FFGFCounselClaimsSubmitted, &TClaim1::FFGFCaseEscaped,
                       &TClaim1::FMOJStandards})
        MergeUnknownClaim1Bool(this->*Field, Other->*Field);
    for (auto Field : {&TClaim1::FLegalHelpCostsInc, &TClaim1::FLeaveRequired, &TClaim1::FOfferMade,
                       &TClaim1::FMeansDetermination, &TClaim1::FDebtorEmployed, &TClaim1::FDebtorLA})
        Claim1MergeLarger(this->*Field, Other->*Field);
    // The last argument is the value that counts as "no choice made" for the field. Only a field
    // still at that value takes the other claim's choice, so merging in a different order can give
    // a different result.
    Claim1MergeUnset(FClientResponse, Other->FClientResponse, ccrNone);
    Claim1MergeUnset(FProviderLocation, Other->FProviderLocation, cprrNone);
    Claim1MergeUnset(FOutcomeStage, Other->FOutcomeStage, cosNone);
    Claim1MergeUnset(FOutcomeHow, Other->FOutcomeHow, cohNone);
    Claim1MergeUnset(FOutcomeResult, Other->FOutcomeResult, corNone);
    Claim1MergeUnset(FOutcomeADR, Other->FOutcomeADR, coaNone);
    Claim1MergeUnset(FOutcomeBenefits, Other->FOutcomeBenefits, cobNone);
    Claim1MergeUnset(FSDAttendances, Other->FSDAttendances, sdaProperty);
    Claim1MergeUnset(FAssessedNatureOfProceedings, Other->FAssessedNatureOfProceedings, cnpAny);
    Claim1MergeUnset(FSDExtraInfo, Other->FSDExtraInfo, sdeExtra);
    Claim1MergeUnset(FSDDisbursements, Other->FSDDisbursements, sddNone);
    // A flag ends set if either claim has it set, so merging can switch one on but not off. This
    // also covers the automatic and presentation options, where a setting switched off here comes
    // back on if the other claim has it on.
    for (auto Field :
         {&TClaim1::FInitialAssessment, &TClaim1::FEvidenceGathering, &TClaim1::FCounselInstruction,
          &TClaim1::FFirstContact, &TClaim1::FIssueOfProceedings, &TClaim1::FDirections, &TClaim1::FSetDown,
          &TClaim1::FAppeal, &TClaim1::FFirstHearing, &TClaim1::FFinalHearing, &TClaim1::FFinalWork,
          &TClaim1::FSmallClaims, &TClaim1::FFastTrack, &TClaim1::FMultiTrack, &TClaim1::FNoTrack,
          &TClaim1::FCostsAwarded, &TClaim1::FDamagesAwarded, &TClaim1::FPropertyAwarded,
          &TClaim1::FCostsAgainstClient, &TClaim1::FCostsAgainstCLS, &TClaim1::FWastedCosts,
          &TClaim1::FFGFEscapedLongHearing, &TClaim1::FFGFEscapedHighCostsCase, &TClaim1::FPanelMemberSFLA,
          &TClaim1::FPanelMemberChildrenAct, &TClaim1::FExceptionalFunding, &TClaim1::FBillForPreHCC,
          &TClaim1::FBillForPreHCCFF, &TClaim1::FBillSentToClient, &TClaim1::FSDPricing, &TClaim1::FSDPricingSummary,
          &TClaim1::FSDColour, &TClaim1::FSDGeneralInfo, &TClaim1::FSpecialEscape, &TClaim1::FAssExpertAuto,
          &TClaim1::FAssDisbsAuto, &TClaim1::FAssCounselAuto})
        this->*Field = this->*Field || Other->*Field;
    // The attribute flag is looked at only when the other claim omits its fixed fee, as it
    // qualifies that choice. If the other claim has the attribute flag without the omit flag,
    // neither reaches this claim.
    if (Other->FOmitFixedFee) {
        FOmitFixedFee = true;
        if (Other->FOmitFixedFeeAttributes)
            FOmitFixedFeeAttributes = true;
    }
    // Real money fields are summed, unlike the amounts held as text above.
    FLegalHelpCosts += Other->FLegalHelpCosts;
    FLegalhelpContribution += Other->FLegalhelpContribution;
    // Adds the stored totals pair by pair through the common lookup. This relies on the
    // enumerators running from 0 without gaps up to Claim1StoredTotalCount. The totals shown to
    // callers are not affected, since those come from the lines merged below.
    for (int i = 0; i < Claim1StoredTotalCount; ++i)
        *StoredTotalField(TClaim1StoredTotal(i)) += *Other->StoredTotalField(TClaim1StoredTotal(i));
    for (auto Date : {&TClaim1::FLegalHelpClaimDate, &TClaim1::FLegalHelpSignedDate, &TClaim1::FDateClientApproval,
                      &TClaim1::FDateOfCourtAssessment, &TClaim1::FFirstContactDate,
                      &TClaim1::FIssueOfProceedingsDate, &TClaim1::FFirstHearingDate, &TClaim1::FFinalHearingDate,
                      &TClaim1::FFinalWorkDate, &TClaim1::FLateSubmissionDate})
        (this->*Date)->Merge((Other->*Date).get());
    // The routine date is not combined like the dates above: this claim's date stays, and the
    // other is copied only into a blank one.
    if (FRoutineDate->IsBlankDate())
        FRoutineDate->Assign(Other->FRoutineDate.get());
    FAssItems->Merge(Other->FAssItems.get());
    FCare2007Settings->Merge(Other->FCare2007Settings.get());
    FCare2010Settings->Merge(Other->FCare2010Settings.get());
    FOtherPublicLaw2010Settings->Merge(Other->FOtherPublicLaw2010Settings.get());
    FChildren2010Settings->Merge(Other->FChildren2010Settings.get());
    FFinance2010Settings->Merge(Other->FFinance2010Settings.get());
    FDomesticAbuse2010Settings->Merge(Other->FDomesticAbuse2010Settings.get());
}

// Passes the notice on to the settings objects and the assessed-cost list, which belong to the
// claim and learn of it through this call. A further owned settings object has to be added to the
// list here. The pointer type is written out because the objects are of two classes.
void TClaim1::ItemAdded()
{
    TExportingDocument::ItemAdded();
    for (TClaim12010Settings* Settings : std::initializer_list<TClaim12010Settings*>{
             FCare2007Settings.get(), FCare2010Settings.get(), FOtherPublicLaw2010Settings.get(),
             FChildren2010Settings.get(), FFinance2010Settings.get(), FDomesticAbuse2010Settings.get()})
        Settings->ItemAdded();
    FAssItems->ItemAdded();
}

// The legal-aid claim of a bill: every answer the CLAIM 1, CLAIM 1A and CCMS
// claims ask that the bill's work does not answer by itself (kind of claim,
// legal help, stages reached, outcome codes, costs awarded, the debtor,
// panel membership, the CCMS settings), the six 2010 family fixed-fee
// settings objects and the assessed-costs lines. One claim per bill, kept
// by the bill's case details and stored with the case file; its form type
// says which of the three outputs it serves.
//
// This class holds the claim's data and its stored forms: the binary body
// and XML through XMLTransfer, the older tagged form through
// LoadFromStream, copying and merging.
#pragma once

#include "core/bill/claim1feed.h"
#include "core/model/claim1olderdata.h"
#include "core/model/kr2conversion.h"
#include "core/framework/currency.h"
#include "export/model/exportingdocument.h"
#include "legalaid/legalaidtypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <initializer_list>
#include <memory>

class TClaim1Schedules;
class TkrDate;
class TGridList;
class TkrList;
class TPublicLaw2010;
class TPrivateLaw2010;
class TClaim12010Settings;

// The assessed totals that files stored before the assessed-costs lines
// existed; kept as read, they feed only the upgrade into lines.
enum class TClaim1StoredTotal : int {
    AssCosts,
    AssCostsVat,
    AssDisbsVat,
    AssNetProfit,
    AssNetAdvocacy,
    AssEnhVat,
    AssNetDisbs,
    AssProfitLessAdvVat,
    AssCounselOld,
    AssCounselOldVat,
    AssProfitVat,
    AssNetEnh,
    AssNetProfitLessAdv,
    AssAdvocacyVat,
    AssNetExpert,
    AssExpertVat,
};
inline constexpr int Claim1StoredTotalCount = 16;

class TClaim1 : public TExportingDocument, public TClaim1OlderData, public TClaim1SchemeData,
                public TClaim1FixedFeeData, public TKR2Claim1Conversion, public TClaim1Feed
{
public:
    // Construction: under the case details, with the six settings objects,
    // the date objects and an empty assessed-costs list; a CLAIM 1 of the
    // authority's assessment with every answer unknown.
    explicit TClaim1(TGridObject* aParent = nullptr);
    ~TClaim1() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Fields, in their declared order. The six Integer answers hold -1 for
    // no answer; the yes/no ones 0 for Yes and 1 for No, DebtorEmployed 0
    // employed, 1 self-employed, 2 unemployed. Setters report a change only
    // when the value differs, except those of Version12, Version13 and
    // FixedFeeCase, which the exports set and which never report one.
    TClaim1FormType FormType() const { return FFormType; }
    void SetFormType(TClaim1FormType Value);
    const QString& PageNosSubmitted() const { return FPageNosSubmitted; }
    void SetPageNosSubmitted(const QString& Value);
    TClaim1ClaimType ClaimType() const { return FClaimType; }
    void SetClaimType(TClaim1ClaimType Value);
    const QString& CaseType() const { return FCaseType; }
    void SetCaseType(const QString& Value);
    TClaim1Bool Legalhelp() const { return FLegalhelp; }
    void SetLegalhelp(TClaim1Bool Value);
    TkrDate* LegalHelpClaimDate() const { return FLegalHelpClaimDate.get(); }
    Currency LegalHelpCosts() const { return FLegalHelpCosts; }
    void SetLegalHelpCosts(Currency Value);
    Currency LegalhelpContribution() const { return FLegalhelpContribution; }
    void SetLegalhelpContribution(Currency Value);
    TClaim1Bool CostsOfAllSolicitors() const { return FCostsOfAllSolicitors; }
    void SetCostsOfAllSolicitors(TClaim1Bool Value);
    const QString& CostsOfAllSolicitorsReasons() const { return FCostsOfAllSolicitorsReasons; }
    void SetCostsOfAllSolicitorsReasons(const QString& Value);
    TClaim1Bool FurtherClaims() const { return FFurtherClaims; }
    void SetFurtherClaims(TClaim1Bool Value);
    bool ExceptionalFunding() const { return FExceptionalFunding; }
    void SetExceptionalFunding(bool Value);
    const QString& StageNo() const { return FStageNo; }
    void SetStageNo(const QString& Value);
    bool InitialAssessment() const { return FInitialAssessment; }
    void SetInitialAssessment(bool Value);
    bool EvidenceGathering() const { return FEvidenceGathering; }
    void SetEvidenceGathering(bool Value);
    bool CounselInstruction() const { return FCounselInstruction; }
    void SetCounselInstruction(bool Value);
    bool FirstContact() const { return FFirstContact; }
    void SetFirstContact(bool Value);
    TkrDate* FirstContactDate() const { return FFirstContactDate.get(); }
    bool IssueOfProceedings() const { return FIssueOfProceedings; }
    void SetIssueOfProceedings(bool Value);
    TkrDate* IssueOfProceedingsDate() const { return FIssueOfProceedingsDate.get(); }
    bool Directions() const { return FDirections; }
    void SetDirections(bool Value);
    bool SetDown() const { return FSetDown; }
    void SetSetDown(bool Value);
    bool Appeal() const { return FAppeal; }
    void SetAppeal(bool Value);
    bool FirstHearing() const { return FFirstHearing; }
    void SetFirstHearing(bool Value);
    TkrDate* FirstHearingDate() const { return FFirstHearingDate.get(); }
    bool FinalHearing() const { return FFinalHearing; }
    void SetFinalHearing(bool Value);
    TkrDate* FinalHearingDate() const { return FFinalHearingDate.get(); }
    bool FinalWork() const { return FFinalWork; }
    void SetFinalWork(bool Value);
    TkrDate* FinalWorkDate() const { return FFinalWorkDate.get(); }
    bool SmallClaims() const { return FSmallClaims; }
    void SetSmallClaims(bool Value);
    bool FastTrack() const { return FFastTrack; }
    void SetFastTrack(bool Value);
    bool MultiTrack() const { return FMultiTrack; }
    void SetMultiTrack(bool Value);
    bool NoTrack() const { return FNoTrack; }
    void SetNoTrack(bool Value);
    TClaim1OutcomeStage OutcomeStage() const { return FOutcomeStage; }
    void SetOutcomeStage(TClaim1OutcomeStage Value);
    TClaim1OutcomeHow OutcomeHow() const { return FOutcomeHow; }
    void SetOutcomeHow(TClaim1OutcomeHow Value);
    TClaim1OutcomeResult OutcomeResult() const { return FOutcomeResult; }
    void SetOutcomeResult(TClaim1OutcomeResult Value);
    TClaim1OutcomeADR OutcomeADR() const { return FOutcomeADR; }
    void SetOutcomeADR(TClaim1OutcomeADR Value);
    TClaim1OutcomeBenefits OutcomeBenefits() const { return FOutcomeBenefits; }
    void SetOutcomeBenefits(TClaim1OutcomeBenefits Value);
    bool CostsAwarded() const { return FCostsAwarded; }
    void SetCostsAwarded(bool Value);
    bool DamagesAwarded() const { return FDamagesAwarded; }
    void SetDamagesAwarded(bool Value);
    bool PropertyAwarded() const { return FPropertyAwarded; }
    void SetPropertyAwarded(bool Value);
    bool CostsAgainstClient() const { return FCostsAgainstClient; }
    void SetCostsAgainstClient(bool Value);
    bool CostsAgainstCLS() const { return FCostsAgainstCLS; }
    void SetCostsAgainstCLS(bool Value);
    bool WastedCosts() const { return FWastedCosts; }
    void SetWastedCosts(bool Value);
    TkrDate* LateSubmissionDate() const { return FLateSubmissionDate.get(); }
    const QString& LateSubmissionReasons() const { return FLateSubmissionReasons; }
    void SetLateSubmissionReasons(const QString& Value);
    const QString& CounselFPC() const { return FCounselFPC; }
    // The text typed has its abbreviations expanded.
    void SetCounselFPC(const QString& Value);
    // Read from older files only.
    const QStringList& FGFCounselNames() const { return FFGFCounselNames; }
    QStringList& OlderFGFCounselNames() override { return FFGFCounselNames; }
    Currency OlderAssessedCounsel() const override { return FAssCounselOld; }
    Currency OlderAssessedCounselVat() const override { return FAssCounselOldVat; }
    bool GetCLAIM1A() const override { return FFormType == cftClaim1A; }
    bool HighCostCaseClaim() const override { return FClaimType == cctHCC || FClaimType == cctHCCEvents; }
    Currency Care2007FixedFeeClaimed() const override;
    TClaim1Bool FGFCounselTold() const { return FFGFCounselTold; }
    void SetFGFCounselTold(TClaim1Bool Value);
    TClaim1Bool FGFCounselClaimsSubmitted() const { return FFGFCounselClaimsSubmitted; }
    void SetFGFCounselClaimsSubmitted(TClaim1Bool Value);
    TClaim1Bool FGFCaseEscaped() const { return FFGFCaseEscaped; }
    void SetFGFCaseEscaped(TClaim1Bool Value);
    // The reasons of an escape read false unless the case escaped; their
    // setters compare with what they read.
    bool FGFEscapedLongHearing() const;
    void SetFGFEscapedLongHearing(bool Value);
    bool FGFEscapedHighCostsCase() const;
    void SetFGFEscapedHighCostsCase(bool Value);
    const QString& JointExperts() const { return FJointExperts; }
    void SetJointExperts(const QString& Value);
    // Reads AssDisbsAuto; the setter writes a stored flag of its own.
    bool AssExpertAuto() const;
    void SetAssExpertAuto(bool Value);
    bool AssDisbsAuto() const { return FAssDisbsAuto; }
    void SetAssDisbsAuto(bool Value);
    TkrList* AssItems() const { return FAssItems.get(); }
    const QString& PreCertCosts() const { return FPreCertCosts; }
    void SetPreCertCosts(const QString& Value);
    const QString& DuringCertCostsLSC() const { return FDuringCertCostsLSC; }
    void SetDuringCertCostsLSC(const QString& Value);
    const QString& DuringCertCostsMarket() const { return FDuringCertCostsMarket; }
    void SetDuringCertCostsMarket(const QString& Value);
    const QString& TotalCostsAwarded() const { return FTotalCostsAwarded; }
    void SetTotalCostsAwarded(const QString& Value);
    int32_t LegalHelpCostsInc() const { return FLegalHelpCostsInc; }
    void SetLegalHelpCostsInc(int32_t Value);
    const QString& LegalHelpCostsIncAmount() const { return FLegalHelpCostsIncAmount; }
    void SetLegalHelpCostsIncAmount(const QString& Value);
    const QString& Interest() const { return FInterest; }
    void SetInterest(const QString& Value);
    const QString& InterestDate() const { return FInterestDate; }
    void SetInterestDate(const QString& Value);
    const QString& InterestBreakdown() const { return FInterestBreakdown; }
    void SetInterestBreakdown(const QString& Value);
    const QString& AmountRecovered() const { return FAmountRecovered; }
    void SetAmountRecovered(const QString& Value);
    const QString& OrderServiceDate() const { return FOrderServiceDate; }
    void SetOrderServiceDate(const QString& Value);
    const QString& AddressOfService() const { return FAddressOfService; }
    void SetAddressOfService(const QString& Value);
    int32_t LeaveRequired() const { return FLeaveRequired; }
    void SetLeaveRequired(int32_t Value);
    int32_t MeansDetermination() const { return FMeansDetermination; }
    void SetMeansDetermination(int32_t Value);
    const QString& MeansDeterminationAmount() const { return FMeansDeterminationAmount; }
    void SetMeansDeterminationAmount(const QString& Value);
    int32_t OfferMade() const { return FOfferMade; }
    void SetOfferMade(int32_t Value);
    const QString& OfferMadeDetails() const { return FOfferMadeDetails; }
    void SetOfferMadeDetails(const QString& Value);
    const QString& AwardedValue() const { return FAwardedValue; }
    void SetAwardedValue(const QString& Value);
    const QString& AwardedRecovered() const { return FAwardedRecovered; }
    void SetAwardedRecovered(const QString& Value);
    const QString& DebtorTitle() const { return FDebtorTitle; }
    void SetDebtorTitle(const QString& Value);
    const QString& DebtorInitials() const { return FDebtorInitials; }
    void SetDebtorInitials(const QString& Value);
    const QString& DebtorSurname() const { return FDebtorSurname; }
    void SetDebtorSurname(const QString& Value);
    const QString& DebtorFirstName() const { return FDebtorFirstName; }
    void SetDebtorFirstName(const QString& Value);
    const QString& DebtorDateOfBirth() const { return FDebtorDateOfBirth; }
    void SetDebtorDateOfBirth(const QString& Value);
    const QString& DebtorNationalInsurance() const { return FDebtorNationalInsurance; }
    void SetDebtorNationalInsurance(const QString& Value);
    const QString& DebtorAddress() const { return FDebtorAddress; }
    void SetDebtorAddress(const QString& Value);
    const QString& DebtorTown() const { return FDebtorTown; }
    void SetDebtorTown(const QString& Value);
    const QString& DebtorCounty() const { return FDebtorCounty; }
    void SetDebtorCounty(const QString& Value);
    const QString& DebtorPostCode() const { return FDebtorPostCode; }
    void SetDebtorPostCode(const QString& Value);
    const QString& DebtorPhoneNoHome() const { return FDebtorPhoneNoHome; }
    void SetDebtorPhoneNoHome(const QString& Value);
    const QString& DebtorPhoneNoWork() const { return FDebtorPhoneNoWork; }
    void SetDebtorPhoneNoWork(const QString& Value);
    const QString& DebtorMobileNo() const { return FDebtorMobileNo; }
    void SetDebtorMobileNo(const QString& Value);
    const QString& DebtorFaxNo() const { return FDebtorFaxNo; }
    void SetDebtorFaxNo(const QString& Value);
    const QString& DebtorEmailAddress() const { return FDebtorEmailAddress; }
    void SetDebtorEmailAddress(const QString& Value);
    const QString& DebtorSolicitor() const { return FDebtorSolicitor; }
    void SetDebtorSolicitor(const QString& Value);
    int32_t DebtorEmployed() const { return FDebtorEmployed; }
    void SetDebtorEmployed(int32_t Value);
    const QString& DebtorJob() const { return FDebtorJob; }
    void SetDebtorJob(const QString& Value);
    const QString& DebtorEmployer() const { return FDebtorEmployer; }
    void SetDebtorEmployer(const QString& Value);
    const QString& DebtorEmployerAddress() const { return FDebtorEmployerAddress; }
    void SetDebtorEmployerAddress(const QString& Value);
    const QString& DebtorEmployerTown() const { return FDebtorEmployerTown; }
    void SetDebtorEmployerTown(const QString& Value);
    const QString& DebtorEmployerCounty() const { return FDebtorEmployerCounty; }
    void SetDebtorEmployerCounty(const QString& Value);
    const QString& DebtorEmployerPostCode() const { return FDebtorEmployerPostCode; }
    void SetDebtorEmployerPostCode(const QString& Value);
    const QString& DebtorAssets() const { return FDebtorAssets; }
    void SetDebtorAssets(const QString& Value);
    const QString& DebtorIncome() const { return FDebtorIncome; }
    void SetDebtorIncome(const QString& Value);
    int32_t DebtorLA() const { return FDebtorLA; }
    void SetDebtorLA(int32_t Value);
    const QString& DebtorCLSRef() const { return FDebtorCLSRef; }
    void SetDebtorCLSRef(const QString& Value);
    const QString& DebtorFurtherInfo() const { return FDebtorFurtherInfo; }
    void SetDebtorFurtherInfo(const QString& Value);
    bool FixedFeeCase() const { return FFixedFeeCase; }
    void SetFixedFeeCase(bool Value);
    TPublicLaw2010* Care2007Settings() const { return FCare2007Settings.get(); }
    TPublicLaw2010* Care2010Settings() const { return FCare2010Settings.get(); }
    TPrivateLaw2010* DomesticAbuse2010Settings() const { return FDomesticAbuse2010Settings.get(); }
    TPublicLaw2010* OtherPublicLaw2010Settings() const { return FOtherPublicLaw2010Settings.get(); }
    TPrivateLaw2010* Children2010Settings() const { return FChildren2010Settings.get(); }
    TPrivateLaw2010* Finance2010Settings() const { return FFinance2010Settings.get(); }
    // The settings object of a family nature of proceedings (care 2007, the
    // five 2010 natures); null for any other nature.
    TClaim12010Settings* FixedFeeSettings(uint8_t NatureOfProceedings) const;
    bool Version12() const { return FVersion12; }
    void SetVersion12(bool Value);
    bool PanelMemberSFLA() const { return FPanelMemberSFLA; }
    void SetPanelMemberSFLA(bool Value);
    bool PanelMemberChildrenAct() const { return FPanelMemberChildrenAct; }
    void SetPanelMemberChildrenAct(bool Value);
    const QString& CertificationName() const { return FCertificationName; }
    void SetCertificationName(const QString& Value);
    const QString& PanelMemberName2() const { return FPanelMemberName2; }
    void SetPanelMemberName2(const QString& Value);
    const QString& PanelMemberName1() const { return FPanelMemberName1; }
    void SetPanelMemberName1(const QString& Value);
    bool Version13() const { return FVersion13; }
    void SetVersion13(bool Value);
    TNatureOfProceedings AssessedNatureOfProceedings() const { return FAssessedNatureOfProceedings; }
    void SetAssessedNatureOfProceedings(TNatureOfProceedings Value);
    TkrDate* LegalHelpSignedDate() const { return FLegalHelpSignedDate.get(); }
    int32_t ScheduleRowHeight() const { return FScheduleRowHeight; }
    void SetScheduleRowHeight(int32_t Value);
    bool AssCounselAuto() const { return FAssCounselAuto; }
    void SetAssCounselAuto(bool Value);
    TCCMSClientResponse ClientResponse() const { return FClientResponse; }
    void SetClientResponse(TCCMSClientResponse Value);
    TkrDate* DateClientApproval() const { return FDateClientApproval.get(); }
    TClaim1PrivateLawRegion ProviderLocation() const { return FProviderLocation; }
    void SetProviderLocation(TClaim1PrivateLawRegion Value);
    bool BillForPreHCC() const { return FBillForPreHCC; }
    void SetBillForPreHCC(bool Value);
    bool BillForPreHCCFF() const { return FBillForPreHCCFF; }
    void SetBillForPreHCCFF(bool Value);
    bool BillSentToClient() const { return FBillSentToClient; }
    void SetBillSentToClient(bool Value);
    TCCMSBillType CCMSBilLType() const { return FCCMSBilLType; }
    void SetCCMSBilLType(TCCMSBillType Value);
    TkrDate* DateOfCourtAssessment() const { return FDateOfCourtAssessment.get(); }
    const QString& BillRefAppeal() const { return FBillRefAppeal; }
    void SetBillRefAppeal(const QString& Value);
    const QString& ClaimRef() const { return FClaimRef; }
    void SetClaimRef(const QString& Value);
    TSDAttendances SDAttendances() const { return FSDAttendances; }
    void SetSDAttendances(TSDAttendances Value);
    bool SDPricingSummary() const { return FSDPricingSummary; }
    void SetSDPricingSummary(bool Value);
    bool SDColour() const { return FSDColour; }
    void SetSDColour(bool Value);
    bool SDPricing() const { return FSDPricing; }
    void SetSDPricing(bool Value);
    TSDExtraInfo SDExtraInfo() const { return FSDExtraInfo; }
    void SetSDExtraInfo(TSDExtraInfo Value);
    TSDDisbursements SDDisbursements() const { return FSDDisbursements; }
    void SetSDDisbursements(TSDDisbursements Value);
    const QString& MOJStandardsJustification() const { return FMOJStandardsJustification; }
    void SetMOJStandardsJustification(const QString& Value);
    TClaim1Bool MOJStandards() const { return FMOJStandards; }
    void SetMOJStandards(TClaim1Bool Value);
    const QString& RoutineFE() const { return FRoutineFE; }
    void SetRoutineFE(const QString& Value);
    TkrDate* RoutineDate() const { return FRoutineDate.get(); }
    bool SDGeneralInfo() const { return FSDGeneralInfo; }
    void SetSDGeneralInfo(bool Value);
    bool SpecialEscape() const { return FSpecialEscape; }
    void SetSpecialEscape(bool Value);
    bool OmitFixedFee() const { return FOmitFixedFee; }
    void SetOmitFixedFee(bool Value);
    bool OmitFixedFeeAttributes() const { return FOmitFixedFeeAttributes; }
    void SetOmitFixedFeeAttributes(bool Value);
    // The stored flag that the setter of AssExpertAuto writes.
    bool StoredAssExpertAuto() const { return FAssExpertAuto; }

    // The stored legacy totals.
    Currency StoredTotal(TClaim1StoredTotal Which) const;
    void SetStoredTotal(TClaim1StoredTotal Which, Currency Value);

    // Sums over the assessed-costs lines, by kind of costs: profit (profit,
    // advocacy and enhancement lines), profit less advocacy (profit lines),
    // advocacy, enhancement, costs of assessment, experts, other
    // disbursements.
    Currency AssNetProfit() const;
    Currency AssProfitVat() const;
    Currency AssNetProfitLessAdv() const;
    Currency AssProfitLessAdvVat() const;
    Currency AssNetAdvocacy() const;
    Currency AssAdvocacyVat() const;
    Currency AssNetEnh() const;
    Currency AssEnhVat() const;
    Currency AssCosts() const;
    Currency AssCostsVat() const;
    Currency AssNetExpert() const;
    Currency AssExpertVat() const;
    Currency AssNetDisbs() const;
    Currency AssDisbsVat() const;

    // Turns the stored legacy totals into assessed-costs lines: profit
    // costs as one line, or for a family fixed-fee claim as profit,
    // advocacy and enhancement lines, then costs of assessment, experts and
    // other disbursements; a line only where net or VAT is not 0. Refuses,
    // with a message, to run over a list that already holds lines.
    void UpgradeAssessedCosts();

    // --- Aspects: the natures of proceedings one export covers, each
    // exported as a document of its own.
    // The claim is assessed by a court and takes its costs from the
    // assessed-costs grid.
    bool WantCostsFromAssessedGrid() const;
    // A high-costs case. Also read by the totals thread: a plain read.
    bool HCCCosts() const;

    // --- Claim-type predicates
    // Assessed by a court.
    bool ASsessedCosts() const;
    // Paid by the legal-aid authority.
    bool LSCCosts() const;
    // A high-cost case paid on events.
    bool HCCEvents() const;
    bool CLAIM1A() const { return FFormType == cftClaim1A; }

    // --- Nature-of-proceedings predicates, of the aspect being exported
    bool IsCare() const;
    bool CareAndSupervisionProceedings() const { return IsCare(); }
    bool IsPublicLaw() const;
    bool IsPrivateLaw() const;
    bool OtherPublicLawChildrenCase() const { return FSchedulesNature == cnpPublicLaw2010; }
    bool PrivateLawChildrenCase() const { return FSchedulesNature == cnpChildren2010; }
    bool FinanceCase() const { return FSchedulesNature == cnpFinance2010; }
    bool DomesticAbuseCase() const { return FSchedulesNature == cnpDomesticAbuse2010; }
    bool MH_COP() const { return FSchedulesNature == cnpMentalHealth; }
    bool ExceptionalCaseYes() const { return FSchedulesNature != cnpPublicLaw2010 && !FFixedFeeCase; }
    bool ExceptionalCaseNo() const { return FSchedulesNature != cnpPublicLaw2010 && FFixedFeeCase; }

    // --- Fixed fees
    // A CLAIM 1A claim asks its schedules; the other forms have no fixed fee.
    bool FixedFeeApplies(Currency Core) const;
    bool FASApplies() const;
    // The fee and its VAT claimed by the settings of the aspect being
    // exported; 0 without such settings.
    Currency FixedFeeClaimed() const;
    Currency FixedFeeVatClaimed() const;
    // Any family fixed-fee settings but Ignore (other public law is never
    // asked) has a fee recorded.
    bool HasFixedFees(const TClaim12010Settings* Ignore = nullptr) const;

    // --- Texts the claim window types
    // The date texts hand the typed text to the date; the five of a stage
    // show only while the stage is ticked.
    QString LegalHelpClaimDateStr() const;
    void SetLegalHelpClaimDateStr(const QString& Value);
    QString LegalHelpSignedDateStr() const;
    void SetLegalHelpSignedDateStr(const QString& Value);
    QString FirstCOntactDateStr() const;
    void SetFirstCOntactDateStr(const QString& Value);
    QString IssueOfProceedingsDateStr() const;
    void SetIssueOfProceedingsDateStr(const QString& Value);
    QString FirstHearingDateStr() const;
    void SetFirstHearingDateStr(const QString& Value);
    QString FinalHearingDateStr() const;
    void SetFinalHearingDateStr(const QString& Value);
    QString FinalWorkDateStr() const;
    void SetFinalWorkDateStr(const QString& Value);
    QString LateSubmissionDateStr() const;
    void SetLateSubmissionDateStr(const QString& Value);
    // The legal-help amounts, shown only when legal help was given. Typed
    // text that is no number keeps the amount (false); empty text is 0.
    QString LegalHelpCostsStr() const;
    bool SetLegalHelpCostsStr(const QString& Value);
    QString LegalHelpCOntributionStr() const;
    bool SetLegalHelpCOntributionStr(const QString& Value);
    // The schedule's row height in centimetres ("1.00" for 566 twips).
    // Text that is no number says "Numbers only please." and keeps the
    // height (false), as does a height beyond the twips' range.
    QString SchRowHeightCMStr() const;
    bool SetSchRowHeightCMStr(const QString& Value);

    // The form codes of the outcome ("E1", "F2", "K" ...; the letters of
    // how, result and ADR from "A"; "P" or "N" for the benefits); empty
    // for none.
    QString OutcomeStageStr() const;
    QString OutcomeHowStr() const;
    QString OutcomeResultStr() const;
    QString OutcomeADRStr() const;
    QString OutcomeBenefitsStr() const;

    // Hands the claim's texts and dates to the running scan with the claim
    // window's field indices; a spelling check skips names, references,
    // addresses and the debtor.
    void ScanStr() override;
    // Rebuilds the aspects: the assessed costs' nature alone, or the
    // natures of the parts exported to the claim in order, each once. With
    // ValidateAspect a part whose nature does not suit the form ends it
    // with false. The schedules are set to no nature and no aspect is
    // current yet.
    bool ResetAspect(bool ValidateAspect);
    int AspectCount() const { return int(FAspects.size()); }
    // The next aspect becomes current and the schedules take its nature;
    // after the last nothing changes.
    void NextAspect();
    // The nature of proceedings of the claim's schedules: the aspect being
    // exported. The schedules the export builds follow it once attached.
    uint8_t SchedulesNatureOfProceedings() const { return FSchedulesNature; }
    void SetSchedulesNatureOfProceedings(uint8_t Value);
    // The claim's schedules, which every export of the claim builds afresh.
    TClaim1Schedules* Schedules() const { return FSchedules.get(); }
    // Takes a version-2 claim record's answers, dates, outcome, assessed
    // totals and fixed-fee answers (claim1kr2.cpp); its assessed counsel
    // costs go to the bill's first legal-aid counsel.
    void ConvertKR2File(const Tkr2Claim1& Claim) override;

    // --- Narratives and marks (claim1texts.cpp)
    // The six narrative hooks of the export document, answered from the
    // schedules' parts and where each part's narrative is assigned.
    bool HasAppendedPartNarratives() override;
    bool HasReplacingPartNarratives();
    bool PartNarrativesReplaceNarrative() override { return HasReplacingPartNarratives(); }
    QString ReplacingPartNarratives() override;
    QString AppendedPartNarratives() override;
    QString ReplacingPartEnhJustifications() override;
    QString AppendedPartEnhJustifications() override;
    // The narrative of a CCMS claim: the bill's narrative, then the
    // appended part narratives after a blank line; or, with none appended,
    // the replacing ones instead.
    QString CCMSNarrative() const;
    // What the property marks of the claim's lines mean, each explanation
    // after a line break and a space. Plain text in the case Format asks.
    QString PropertyDescription(TExportingTemplate* T, const QString& Format) override;
    // Refreshes the automatic expert and disbursement lines of the assessed
    // costs from the bill's assessed disbursements; with the switch off
    // only the automatic marks go.
    void UpdateAssDisbs(bool WantMessages, bool WantUpdate);
    // "  * = see addendum" for the authority's claim types when the
    // schedules need it.
    QString AddendumText() const;
    // Each line's sort date from the one before it.
    static void SetSortDates(TGridList* Lines);

    // --- Form texts (claim1texts.cpp)
    bool LegalHelpYes() const { return FLegalhelp == cbYes; }
    bool LegalHelpNo() const { return FLegalhelp == cbNo; }
    bool CostsOfAllSolicitorsYes() const { return FCostsOfAllSolicitors == cbYes; }
    bool CostsOfAllSolicitorsNo() const { return FCostsOfAllSolicitors == cbNo; }
    bool FurtherClaimsYes() const { return FFurtherClaims == cbYes; }
    bool FurtherClaimsNo() const { return FFurtherClaims == cbNo; }
    bool FGFCounselToldYes() const { return FFGFCounselTold == cbYes; }
    bool FGFCounselToldNo() const { return FFGFCounselTold == cbNo; }
    bool FGFCounselClaimsSubmittedYes() const { return FFGFCounselClaimsSubmitted == cbYes; }
    bool FGFCounselClaimsSubmittedNo() const { return FFGFCounselClaimsSubmitted == cbNo; }
    bool ClaimsForCounselPaidYes() const { return FGFCounselClaimsSubmittedYes(); }
    bool ClaimsForCounselPaidNo() const { return FGFCounselClaimsSubmittedNo(); }
    bool FGFCaseEscapedYes() const { return FFGFCaseEscaped == cbYes; }
    bool FGFCaseEscapedNo() const { return FFGFCaseEscaped == cbNo; }
    bool LegalHelpCostsIncYes() const { return FLegalHelpCostsInc == 0; }
    bool LegalHelpCostsIncNo() const { return FLegalHelpCostsInc == 1; }
    bool LeaveRequiredYes() const { return FLeaveRequired == 0; }
    bool LeaveRequiredNo() const { return FLeaveRequired == 1; }
    bool MeansDeterminationYes() const { return FMeansDetermination == 0; }
    bool MeansDeterminationNo() const { return FMeansDetermination == 1; }
    bool OfferMAdeYes() const { return FOfferMade == 0; }
    bool OfferMadeNo() const { return FOfferMade == 1; }
    bool DebtorLAYes() const { return FDebtorLA == 0; }
    bool DebtorLANo() const { return FDebtorLA == 1; }
    bool DebtorEmployedYes() const { return FDebtorEmployed == 0; }
    bool DebtorSelfEmployed() const { return FDebtorEmployed == 1; }
    bool DebtorUnemployed() const { return FDebtorEmployed == 2; }
    bool WastedCostsYes() const { return FWastedCosts; }
    bool WastedCostsNo() const { return !FWastedCosts; }
    bool FixedFeeCaseYes() const { return FFixedFeeCase; }
    bool FixedFeeCaseNo() const { return !FFixedFeeCase; }
    // Answers of the fixed-fee settings of the aspect being exported.
    bool ActingOne() const;
    bool ActingTwoMore() const;
    bool ClientChild() const;
    bool ClientParent() const;
    bool ClientJoined() const;
    bool RegionMidlands() const;
    bool RegionNorth() const;
    bool RegionSouth() const;
    bool RegionWales() const;
    bool RegionBasedLondon() const;
    bool RegionBasedNonLondon() const;
    bool FinishHighCourt() const;
    bool FinishCountyCourt() const;
    bool FinishFPC() const;
    bool FinishHighCourtPrivate() const;
    bool FinishCountyCourtPrivate() const;
    bool FinishFPCPrivate() const;
    bool ChangeOfSolicitorHalfFeeYes() const;
    bool ChangeOfSolicitorHalfFeeNo() const;
    bool OtherProvidersActedYes() const;
    bool OtherProvidersActedNo() const;
    bool Enforcement() const;
    bool Level3() const;
    bool Level4() const;
    bool PaymentOnAccountYes() const;
    bool PaymentOnAccountNo() const;
    bool SettlementFeeYes() const;
    bool SettlementFeeNo() const;
    QString WorkAtAllLevelsReasons() const;
    // The stored legacy totals as money texts; empty for 0.
    QString AssNetProfitStr() const;
    QString AssProfitVatStr() const;
    QString AssNetDisbsStr() const;
    QString AssDisbsVatStr() const;
    QString AssNetExpertStr() const;
    QString AssExpertVatStr() const;
    QString AssCostsStr() const;
    QString AssCostsVatStr() const;
    QString AssNetAdvocacyStr() const;
    QString AssAdvocacyVatStr() const;
    QString AssNetProfitLessAdvStr() const;
    QString AssProfitLessAdvVatStr() const;
    QString AssNetEnhStr() const;
    QString AssEnhVatStr() const;
    QString AssCounselOldStr() const;
    QString AssCounselOldVatStr() const;
    // The schedules' texts, empty in a fixed-fee case.
    QString NetProfitStrFFX() const;
    QString ProfitVatStrFFX() const;
    QString NetCostsStrFFX() const;
    QString CostsVatStrFFX() const;
    QString NetDisbsStrFFX() const;
    QString DisbsVatStrFFX() const;
    QString NetCOunselStrFFX() const;
    QString COunselVatStrFFX() const;
    QString NetTotalStrFFX() const;
    QString TotalVatStrFFX() const;
    QString NetClaimStrFFX() const;
    QString ClaimVatStrFFX() const;
    QString ClaimTotalNetStrFFX() const;
    QString ClaimTotalVatStrFFX() const;
    QString FasBasicStrFFX() const;
    QString FasVatStrFFX() const;
    QString ExpertBasicStrFFX() const;
    QString ExpertVatStrFFX() const;
    QString NetProfitLessAdvPublicStr() const;
    QString ProfitLessAdvVatPublicStr() const;
    QString NetProfitLessAdvPrivateStr() const;
    QString ProfitLessAdvVatPrivateStr() const;
    // Texts padded to the height of their form fields.
    QString CostsOfAllSolicitorsReasonsEx() const;
    QString DebtorAssetsEx() const;
    QString DebtorFurtherInfoEx() const;
    QString InterestBreakdownEx() const;
    QString OfferMadeDetailsEx() const;
    QString NonMainCertificateNosEx() const;
    QString LateSubmissionReasonsEx() const;
    QString MOJStandardsJustificationEx() const;
    QString CCMSBillTypeStr() const;
    QString ClientResponseStr() const;
    QString ProviderLocationStr() const;
    // The fee earner of CCMS lines, "XXX" when none is set.
    QString RoutineFEEx() const;
    // The routine date's earliest day, or now when it is blank.
    double RoutineDateEx() const;
    // The family graduated fee counsel active in the exported parts, by
    // their descriptions joined by ", ". Plain text.
    QString FGFCounselNamesStr() const;

    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

    // The bill whose claim this is (null for a claim of no bill).
    TBill* ClaimBill() const { return OwningBill(); }

    // --- What the bill's feed asks
    bool FeedsAssessedGrid() const override { return WantCostsFromAssessedGrid(); }
    bool FeedsAssessedCounselAuto() const override { return FAssCounselAuto; }
    QString FeedJointExperts() const override { return FJointExperts; }
    void SetFeedJointExperts(const QString& Text) override { SetJointExperts(Text); }
    TBillFeedSchedules* Claim1FeedSchedules() const override;
    TClaim1FeedSchedules* Claim1Additions() const override;

    // Overrides
    // Copies every stored field but the form type, the fixed-fee flag, the
    // interest date, the three automatic switches and the stored legacy
    // totals other than the costs of assessment.
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void ItemAdded() override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;
    // The base document's clearing, then the schedules'.
    void Clear() override;

private:
    // A new schedules object of the class the form type needs (the old one
    // and all it held are dropped).
    void RebuildSchedules();
    // Enumerations read from a file that lie outside their types.
    void KeepEnumsInRange();
    void TransferDate(bool ToXML, TXmlNode Node, TkrDate& Date, const char* Key);
    Currency SumOfLines(bool Vat, std::initializer_list<TClaim1AssWorkType> Types) const;
    Currency* StoredTotalField(TClaim1StoredTotal Which);

    TClaim1FormType FFormType{};
    QString FPageNosSubmitted{};
    TClaim1ClaimType FClaimType{};
    QString FCaseType{};
    TClaim1Bool FLegalhelp{};
    std::unique_ptr<TkrDate> FLegalHelpClaimDate;
    Currency FLegalHelpCosts{};
    Currency FLegalhelpContribution{};
    TClaim1Bool FCostsOfAllSolicitors{};
    QString FCostsOfAllSolicitorsReasons{};
    TClaim1Bool FFurtherClaims{};
    bool FExceptionalFunding{};
    QString FStageNo{};
    bool FInitialAssessment{};
    bool FEvidenceGathering{};
    bool FCounselInstruction{};
    bool FFirstContact{};
    std::unique_ptr<TkrDate> FFirstContactDate;
    bool FIssueOfProceedings{};
    std::unique_ptr<TkrDate> FIssueOfProceedingsDate;
    bool FDirections{};
    bool FSetDown{};
    bool FAppeal{};
    bool FFirstHearing{};
    std::unique_ptr<TkrDate> FFirstHearingDate;
    bool FFinalHearing{};
    std::unique_ptr<TkrDate> FFinalHearingDate;
    bool FFinalWork{};
    std::unique_ptr<TkrDate> FFinalWorkDate;
    bool FSmallClaims{};
    bool FFastTrack{};
    bool FMultiTrack{};
    bool FNoTrack{};
    TClaim1OutcomeStage FOutcomeStage{};
    TClaim1OutcomeHow FOutcomeHow{};
    TClaim1OutcomeResult FOutcomeResult{};
    TClaim1OutcomeADR FOutcomeADR{};
    TClaim1OutcomeBenefits FOutcomeBenefits{};
    bool FCostsAwarded{};
    bool FDamagesAwarded{};
    bool FPropertyAwarded{};
    bool FCostsAgainstClient{};
    bool FCostsAgainstCLS{};
    bool FWastedCosts{};
    std::unique_ptr<TkrDate> FLateSubmissionDate;
    QString FLateSubmissionReasons{};
    QString FCounselFPC{};
    QStringList FFGFCounselNames;
    TClaim1Bool FFGFCounselTold{};
    TClaim1Bool FFGFCounselClaimsSubmitted{};
    TClaim1Bool FFGFCaseEscaped{};
    bool FFGFEscapedLongHearing{};
    bool FFGFEscapedHighCostsCase{};
    QString FJointExperts{};
    Currency FAssCosts{};
    Currency FAssCostsVat{};
    Currency FAssDisbsVat{};
    Currency FAssNetProfit{};
    Currency FAssNetAdvocacy{};
    Currency FAssEnhVat{};
    Currency FAssNetDisbs{};
    Currency FAssProfitLessAdvVat{};
    Currency FAssCounselOld{};
    Currency FAssCounselOldVat{};
    Currency FAssProfitVat{};
    Currency FAssNetEnh{};
    Currency FAssNetProfitLessAdv{};
    Currency FAssAdvocacyVat{};
    bool FAssExpertAuto{};
    bool FAssDisbsAuto{};
    std::unique_ptr<TkrList> FAssItems;
    QString FPreCertCosts{};
    QString FDuringCertCostsLSC{};
    QString FDuringCertCostsMarket{};
    QString FTotalCostsAwarded{};
    int32_t FLegalHelpCostsInc{};
    QString FLegalHelpCostsIncAmount{};
    QString FInterest{};
    QString FInterestDate{};
    QString FInterestBreakdown{};
    QString FAmountRecovered{};
    QString FOrderServiceDate{};
    QString FAddressOfService{};
    int32_t FLeaveRequired{};
    int32_t FMeansDetermination{};
    QString FMeansDeterminationAmount{};
    int32_t FOfferMade{};
    QString FOfferMadeDetails{};
    QString FAwardedValue{};
    QString FAwardedRecovered{};
    QString FDebtorTitle{};
    QString FDebtorInitials{};
    QString FDebtorSurname{};
    QString FDebtorFirstName{};
    QString FDebtorDateOfBirth{};
    QString FDebtorNationalInsurance{};
    QString FDebtorAddress{};
    QString FDebtorTown{};
    QString FDebtorCounty{};
    QString FDebtorPostCode{};
    QString FDebtorPhoneNoHome{};
    QString FDebtorPhoneNoWork{};
    QString FDebtorMobileNo{};
    QString FDebtorFaxNo{};
    QString FDebtorEmailAddress{};
    QString FDebtorSolicitor{};
    int32_t FDebtorEmployed{};
    QString FDebtorJob{};
    QString FDebtorEmployer{};
    QString FDebtorEmployerAddress{};
    QString FDebtorEmployerTown{};
    QString FDebtorEmployerCounty{};
    QString FDebtorEmployerPostCode{};
    QString FDebtorAssets{};
    QString FDebtorIncome{};
    int32_t FDebtorLA{};
    QString FDebtorCLSRef{};
    QString FDebtorFurtherInfo{};
    bool FFixedFeeCase{};
    std::unique_ptr<TPublicLaw2010> FCare2007Settings;
    std::unique_ptr<TPublicLaw2010> FCare2010Settings;
    std::unique_ptr<TPrivateLaw2010> FDomesticAbuse2010Settings;
    std::unique_ptr<TPublicLaw2010> FOtherPublicLaw2010Settings;
    std::unique_ptr<TPrivateLaw2010> FChildren2010Settings;
    std::unique_ptr<TPrivateLaw2010> FFinance2010Settings;
    bool FVersion12{};
    bool FPanelMemberSFLA{};
    bool FPanelMemberChildrenAct{};
    QString FCertificationName{};
    QString FPanelMemberName2{};
    QString FPanelMemberName1{};
    Currency FAssNetExpert{};
    Currency FAssExpertVat{};
    bool FVersion13{};
    TNatureOfProceedings FAssessedNatureOfProceedings{};
    QStringList FAspects;
    int FCurrAspect = -1;
    uint8_t FSchedulesNature = 0;
    std::unique_ptr<TClaim1Schedules> FSchedules;
    std::unique_ptr<TkrDate> FLegalHelpSignedDate;
    int32_t FScheduleRowHeight{};
    bool FAssCounselAuto{};
    TCCMSClientResponse FClientResponse{};
    std::unique_ptr<TkrDate> FDateClientApproval;
    TClaim1PrivateLawRegion FProviderLocation{};
    bool FBillForPreHCC{};
    bool FBillForPreHCCFF{};
    bool FBillSentToClient{};
    TCCMSBillType FCCMSBilLType{};
    std::unique_ptr<TkrDate> FDateOfCourtAssessment;
    QString FBillRefAppeal{};
    QString FClaimRef{};
    TSDAttendances FSDAttendances{};
    bool FSDPricingSummary{};
    bool FSDColour{};
    bool FSDPricing{};
    TSDExtraInfo FSDExtraInfo{};
    TSDDisbursements FSDDisbursements{};
    QString FMOJStandardsJustification{};
    TClaim1Bool FMOJStandards{};
    QString FRoutineFE{};
    std::unique_ptr<TkrDate> FRoutineDate;
    bool FSDGeneralInfo{};
    bool FSpecialEscape{};
    bool FOmitFixedFee{};
    bool FOmitFixedFeeAttributes{};
};

namespace kr {
// The claim options' header and footer of T evaluated on Doc, handed to the
// RTF writer of the export under way alone: T keeps its own texts and its
// changed mark, so that no claim's header stays with the template.
void WriteClaimHeaderFooter(TExportingTemplate* T, TExportingDocument* Doc);
} // namespace kr

// The legal-aid case plan of a case: what the user writes for the plan
// (summary, objectives, the liability, causation, limitation and quantum
// issues with their chances of success, facts, funding-code assessment,
// case theory, rates, cost sharing, team, experts, distant counsel), its
// dates and version, the answers about previous solicitors, the settings of
// an events-model plan and its three lists of event-rate sets (solicitor,
// junior counsel, leading counsel; each starts with one set of the plan's
// own). Kept by the case details and stored with the case file.
//
// This class holds the plan's data and its stored forms: the binary body
// and XML through XMLTransfer, the older tagged form through
// LoadFromStream, copying and merging.
#pragma once

#include "core/bill/caseplanfeed.h"
#include "core/framework/currency.h"
#include "core/model/casedetails.h"
#include "export/model/exportingdocument.h"
#include "legalaid/legalaidtypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TkrDate;
class TEventRate;
class TSolicitorEventRate;
class TCounselEventRate;
class TProcStepEvent;
class TCasePlanSchedules;
struct TFindReplaceOptions;

class TCasePlan : public TExportingDocument, public TCasePlanCounselEvents, public TCasePlanFeed
{
public:
    // Construction: under the case details, with empty dates, the plan date
    // following the export, every answer open and one non-editable rate set
    // in each list.
    explicit TCasePlan(TGridObject* aParent = nullptr);
    ~TCasePlan() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Fields, in their declared order. The free texts have their
    // abbreviations expanded as they are typed; the setters report a change
    // only when the value differs, except those of the two export options.
    // The single-set rates are those of plans before the rate lists; the
    // lists are what is current.
    const QString& UnfavourableFacts() const { return FUnfavourableFacts; }
    void SetUnfavourableFacts(const QString& Value);
    const QString& Objectives() const { return FObjectives; }
    void SetObjectives(const QString& Value);
    const QString& RatesApplied() const { return FRatesApplied; }
    void SetRatesApplied(const QString& Value);
    const QString& LegalIssues() const { return FLegalIssues; }
    void SetLegalIssues(const QString& Value);
    const QString& CaseSummary() const { return FCaseSummary; }
    void SetCaseSummary(const QString& Value);
    const QString& CaseTheory() const { return FCaseTheory; }
    void SetCaseTheory(const QString& Value);
    const QString& FundingCodeAssessment() const { return FFundingCodeAssessment; }
    void SetFundingCodeAssessment(const QString& Value);
    const QString& FavourableFacts() const { return FFavourableFacts; }
    void SetFavourableFacts(const QString& Value);
    const QString& TeamPersonnelInternal() const { return FTeamPersonnel; }
    void SetTeamPersonnelInternal(const QString& Value);
    TkrDate* HighCostDate() const { return FHighCostDate.get(); }
    const QString& Quantum() const { return FQuantum; }
    void SetQuantum(const QString& Value);
    const QString& CostSharing() const { return FCostSharing; }
    void SetCostSharing(const QString& Value);
    const QString& Liability() const { return FLiability; }
    void SetLiability(const QString& Value);
    const QString& Causation() const { return FCausation; }
    void SetCausation(const QString& Value);
    const QString& CaseAnalysis() const { return FCaseAnalysis; }
    void SetCaseAnalysis(const QString& Value);
    const QString& Limitation() const { return FLimitation; }
    void SetLimitation(const QString& Value);
    int32_t LimitationSuccess() const { return FLimitationSuccess; }
    void SetLimitationSuccess(int32_t Value);
    int32_t LiabilitySuccess() const { return FLiabilitySuccess; }
    void SetLiabilitySuccess(int32_t Value);
    int32_t CausationSuccess() const { return FCausationSuccess; }
    void SetCausationSuccess(int32_t Value);
    const QString& Experts() const { return FExperts; }
    void SetExperts(const QString& Value);
    bool IncludeCounsel() const { return FIncludeCounsel; }
    void SetIncludeCounsel(bool Value);
    bool SummariseFutureWork() const { return FSummariseFutureWork; }
    void SetSummariseFutureWork(bool Value);
    bool SeparateFutureDisbs() const { return FSeparateFutureDisbs; }
    void SetSeparateFutureDisbs(bool Value);
    bool IncludeExperts() const { return FIncludeExperts; }
    void SetIncludeExperts(bool Value);
    int32_t FilterShow() const { return FFilterShow; }
    void SetFilterShow(int32_t Value);
    TClaim1Bool PreviousCostsIncl() const { return FPreviousCostsIncl; }
    void SetPreviousCostsIncl(TClaim1Bool Value);
    bool PreContractClaim1() const { return FPreContractClaim1; }
    void SetPreContractClaim1(bool Value);
    TClaim1Bool PreviousSols() const { return FPreviousSols; }
    void SetPreviousSols(TClaim1Bool Value);
    TClaim1Bool PreviousSolsHCC() const { return FPreviousSolsHCC; }
    void SetPreviousSolsHCC(TClaim1Bool Value);
    bool FinalSubmission() const { return FFinalSubmission; }
    void SetFinalSubmission(bool Value);
    TkrDate* CasePlanDate() const { return FCasePlanDate.get(); }
    bool AutoCasePlanDate() const { return FAutoCasePlanDate; }
    void SetAutoCasePlanDate(bool Value);
    const QString& CasePlanVersion() const { return FCasePlanVersion; }
    void SetCasePlanVersion(const QString& Value);
    TEventsFinalCourtType EventsFinalCourtType() const { return FEventsFinalCourtType; }
    void SetEventsFinalCourtType(TEventsFinalCourtType Value);
    TEventsHearingLengthType EventsHearingLengthType() const { return FEventsHearingLengthType; }
    void SetEventsHearingLengthType(TEventsHearingLengthType Value);
    TEventsCasePlanType EventsCasePlanType() const { return FEventsCasePlanType; }
    void SetEventsCasePlanType(TEventsCasePlanType Value);
    TEventsContractDateType EventsContractDateType() const { return FEventsContractDateType; }
    void SetEventsContractDateType(TEventsContractDateType Value);
    Currency EventsPreContractDisbs() const { return FEventsPreContractDisbs; }
    void SetEventsPreContractDisbs(Currency Value);
    Currency EventsPreContractCounsel() const { return FEventsPreContractCounsel; }
    void SetEventsPreContractCounsel(Currency Value);
    Currency EventsPreContractProfit() const { return FEventsPreContractProfit; }
    void SetEventsPreContractProfit(Currency Value);
    Currency SolicitorEventsRate() const { return FSolicitorEventsRate; }
    void SetSolicitorEventsRate(Currency Value);
    Currency SolicitorOverRunRate() const { return FSolicitorOverRunRate; }
    void SetSolicitorOverRunRate(Currency Value);
    Currency SolicitorUnderRunRate() const { return FSolicitorUnderRunRate; }
    void SetSolicitorUnderRunRate(Currency Value);
    Currency SolicitorEventsWithCounselRate() const { return FSolicitorEventsWithCounselRate; }
    void SetSolicitorEventsWithCounselRate(Currency Value);
    Currency SolicitorOverRunWithCounselRate() const { return FSolicitorOverRunWithCounselRate; }
    void SetSolicitorOverRunWithCounselRate(Currency Value);
    Currency SolicitorUnderRunWithCounselRate() const { return FSolicitorUnderRunWithCounselRate; }
    void SetSolicitorUnderRunWithCounselRate(Currency Value);
    Currency SolicitorNoAttendancesRate() const { return FSolicitorNoAttendancesRate; }
    void SetSolicitorNoAttendancesRate(Currency Value);
    Currency JuniorCounselEventsRate() const { return FJuniorCounselEventsRate; }
    void SetJuniorCounselEventsRate(Currency Value);
    Currency JuniorCounselOverRunRate() const { return FJuniorCounselOverRunRate; }
    void SetJuniorCounselOverRunRate(Currency Value);
    Currency JuniorCounselUnderRunRate() const { return FJuniorCounselUnderRunRate; }
    void SetJuniorCounselUnderRunRate(Currency Value);
    Currency LeadingCounselEventsRate() const { return FLeadingCounselEventsRate; }
    void SetLeadingCounselEventsRate(Currency Value);
    Currency LeadingCounselOverRunRate() const { return FLeadingCounselOverRunRate; }
    void SetLeadingCounselOverRunRate(Currency Value);
    Currency LeadingCounselUnderRunRate() const { return FLeadingCounselUnderRunRate; }
    void SetLeadingCounselUnderRunRate(Currency Value);
    bool SolicitorEventsUplift() const { return FSolicitorEventsUplift; }
    void SetSolicitorEventsUplift(bool Value);
    bool JuniorCounselEventsUplift() const { return FJuniorCounselEventsUplift; }
    void SetJuniorCounselEventsUplift(bool Value);
    bool LeadingCounselEventsUplift() const { return FLeadingCounselEventsUplift; }
    void SetLeadingCounselEventsUplift(bool Value);
    const QString& DistantCounselJustification() const { return FDistantCounselJustification; }
    void SetDistantCounselJustification(const QString& Value);
    const QString& SolicitorEventsDescription() const { return FSolicitorEventsDescription; }
    void SetSolicitorEventsDescription(const QString& Value);
    const QString& LeadingCounselEventsDescription() const { return FLeadingCounselEventsDescription; }
    void SetLeadingCounselEventsDescription(const QString& Value);
    const QString& JuniorCounselEventsDescription() const { return FJuniorCounselEventsDescription; }
    void SetJuniorCounselEventsDescription(const QString& Value);
    bool LeadingCounselEventsBillAsSolicitor() const override { return FLeadingCounselEventsBillAsSolicitor; }
    void SetLeadingCounselEventsBillAsSolicitor(bool Value);
    bool JuniorCounselEventsBillAsSolicitor() const override { return FJuniorCounselEventsBillAsSolicitor; }
    void SetJuniorCounselEventsBillAsSolicitor(bool Value);
    // The rate lists
    const std::vector<std::unique_ptr<TSolicitorEventRate>>& SolicitorEventsRates() const
    {
        return FSolicitorEventsRates;
    }
    const std::vector<std::unique_ptr<TCounselEventRate>>& JuniorEventsRates() const { return FJuniorEventsRates; }
    const std::vector<std::unique_ptr<TCounselEventRate>>& LeaderEventsRates() const { return FLeaderEventsRates; }
    // The set at a position of its list; null outside it.
    TSolicitorEventRate* SolicitorEventRate(int Position) const;
    TCounselEventRate* JuniorEventRate(int Position) const;
    TCounselEventRate* LeaderEventRate(int Position) const;
    // Appends a new set of that kind (with the kind's description and zero
    // amounts) to its list and gives it.
    TEventRate* AddEventRate(TEventFEType Kind, bool Editable);
    // Removes an added set (never the plan's own first one): the totals are
    // stopped first, and every step's event naming a later set follows it.
    bool RemoveEventRate(TEventFEType Kind, int Position);
    // Where a set of a plan merged into this one now lies: its own first
    // set was merged into this plan's first, its later sets appended.
    int MergedRatePosition(int FEType, int IncomingPosition) const override;

    // --- Event-rate lookups; 0 (or empty text) for a position outside the
    // list or a kind the set does not answer.
    Currency EventRates(int Position, TEventFEType Kind, TEventRateType RateType) const;
    Currency EventRates(int Position, TEventFEType Kind, TEventType Event, TProcEventType ProcEvent) const;
    // The amount an advocate of the step's event earns; with ForceFirst
    // from the first set whatever set the advocate names.
    Currency EventRates(const TProcStepEvent* StepEvent, TEventFEType Kind, bool ForceFirst) const;
    QString EventRatesStr(int Position, TEventFEType Kind, TEventRateType RateType) const;
    QString EventRatesStr(int Position, TEventFEType Kind, TEventType Event, TProcEventType ProcEvent) const;
    QString EventRatesStr(const TProcStepEvent* StepEvent, TEventFEType Kind, bool ForceFirst) const;
    // The plan is one of a solicitor advocate (with or without the
    // advocacy scheme).
    bool IsSolicitorAdvocate() const
    {
        return FEventsCasePlanType == ecpSolicitorAdvocate || FEventsCasePlanType == ecpSolicitorAdvocateFAS;
    }

    // --- Texts the templates print
    QString LiabilitySuccessStr() const { return SuccessText(FLiabilitySuccess); }
    QString CausationSuccessStr() const { return SuccessText(FCausationSuccess); }
    QString LimitationSuccessStr() const { return SuccessText(FLimitationSuccess); }
    QString PreviousSolsStr() const { return AnswerText(FPreviousSols); }
    QString PreviousCostsInclStr() const { return AnswerText(FPreviousCostsIncl); }
    QString PreviousSolsHCCStr() const { return AnswerText(FPreviousSolsHCC); }
    // The pre-contract amounts as typed: stored without marking the file
    // changed. Text that is no number keeps the amount (false).
    QString EventsPreContractProfitStr() const;
    bool SetEventsPreContractProfitStr(const QString& Value);
    QString EventsPreContractCounselStr() const;
    bool SetEventsPreContractCounselStr(const QString& Value);
    QString EventsPreContractDisbsStr() const;
    bool SetEventsPreContractDisbsStr(const QString& Value);
    Currency EventsPreContractTotal() const
    {
        return FEventsPreContractProfit + FEventsPreContractCounsel + FEventsPreContractDisbs;
    }
    QString EventsPreContractTotalStr() const;
    // The single-set rates of older plans as texts, through their setters.
    QString SingleSetRateStr(TEventFEType Kind, TEventRateType RateType) const;
    bool SetSingleSetRateStr(TEventFEType Kind, TEventRateType RateType, const QString& Value);
    // The same rates one by one.
    QString SolicitorEventsRateStr() const { return SingleSetRateStr(ertSolicitor, etoEvent); }
    bool SetSolicitorEventsRateStr(const QString& Value) { return SetSingleSetRateStr(ertSolicitor, etoEvent, Value); }
    QString SolicitorOverRunRateStr() const { return SingleSetRateStr(ertSolicitor, etoOverRun); }
    bool SetSolicitorOverRunRateStr(const QString& Value) { return SetSingleSetRateStr(ertSolicitor, etoOverRun, Value); }
    QString SolicitorUnderRunRateStr() const { return SingleSetRateStr(ertSolicitor, etoUnderRun); }
    bool SetSolicitorUnderRunRateStr(const QString& Value) { return SetSingleSetRateStr(ertSolicitor, etoUnderRun, Value); }
    QString SolicitorEventsWithCounselRateStr() const { return SingleSetRateStr(ertSolicitor, etoEventWithCounsel); }
    bool SetSolicitorEventsWithCounselRateStr(const QString& Value) { return SetSingleSetRateStr(ertSolicitor, etoEventWithCounsel, Value); }
    QString SolicitorOverRunWithCounselRateStr() const { return SingleSetRateStr(ertSolicitor, etoOverRunWithCounsel); }
    bool SetSolicitorOverRunWithCounselRateStr(const QString& Value) { return SetSingleSetRateStr(ertSolicitor, etoOverRunWithCounsel, Value); }
    QString SolicitorUnderRunWithCounselRateStr() const { return SingleSetRateStr(ertSolicitor, etoUnderRunWithCounsel); }
    bool SetSolicitorUnderRunWithCounselRateStr(const QString& Value) { return SetSingleSetRateStr(ertSolicitor, etoUnderRunWithCounsel, Value); }
    QString SolicitorNoAttendancesRateStr() const { return SingleSetRateStr(ertSolicitor, etoNoAttendance); }
    bool SetSolicitorNoAttendancesRateStr(const QString& Value) { return SetSingleSetRateStr(ertSolicitor, etoNoAttendance, Value); }
    QString JuniorCounselEventsRateStr() const { return SingleSetRateStr(ertJunior, etoEvent); }
    bool SetJuniorCounselEventsRateStr(const QString& Value) { return SetSingleSetRateStr(ertJunior, etoEvent, Value); }
    QString JuniorCounselOverRunRateStr() const { return SingleSetRateStr(ertJunior, etoOverRun); }
    bool SetJuniorCounselOverRunRateStr(const QString& Value) { return SetSingleSetRateStr(ertJunior, etoOverRun, Value); }
    QString JuniorCounselUnderRunRateStr() const { return SingleSetRateStr(ertJunior, etoUnderRun); }
    bool SetJuniorCounselUnderRunRateStr(const QString& Value) { return SetSingleSetRateStr(ertJunior, etoUnderRun, Value); }
    QString LeadingCounselEventsRateStr() const { return SingleSetRateStr(ertLeader, etoEvent); }
    bool SetLeadingCounselEventsRateStr(const QString& Value) { return SetSingleSetRateStr(ertLeader, etoEvent, Value); }
    QString LeadingCounselOverRunRateStr() const { return SingleSetRateStr(ertLeader, etoOverRun); }
    bool SetLeadingCounselOverRunRateStr(const QString& Value) { return SetSingleSetRateStr(ertLeader, etoOverRun, Value); }
    QString LeadingCounselUnderRunRateStr() const { return SingleSetRateStr(ertLeader, etoUnderRun); }
    bool SetLeadingCounselUnderRunRateStr(const QString& Value) { return SetSingleSetRateStr(ertLeader, etoUnderRun, Value); }
    // Today's date when the plan date is automatic, else the plan date.
    QString CasePlanDateStr() const;
    bool FinishHC() const { return FEventsFinalCourtType == efcHigh; }
    // The team as the templates print it: the typed text with the bill's
    // counsel (working ones unless AllCounsel) and the experts in place of
    // its first empty line. Plain text: the writer escapes it.
    QString TeamPersonnel(bool AllCounsel) const;

    // --- Read through from the case and its claim; empty, false or 0
    // outside a case.
    int CasePartyCount() const;
    QString GetCasePartyName(int Index) const;
    QString GetCasePartyCertNo(int Index) const;
    QString DetailedPartyInfo() const;
    QString CertificationName() const;
    bool ExpertStandardsYes() const;
    bool ExpertStandardsNo() const;
    QString ExpertStandardsReasons() const;
    bool FurtherClaimsYes() const;
    bool FurtherClaimsNo() const;
    QString FinalWorkDateStr() const;
    bool HighCourtJudgeYes() const;
    bool HighCourtJudgeNo() const;
    bool MultiCertificateYes() const;
    bool MultiCertificateNo() const;
    QString CourtLevel() const;
    bool CourtLevelFPC() const;
    bool CourtLevelCC() const;
    bool CourtLevelHC() const;

    // --- Template flags, set by the exporting template, never stored
    bool IsEventsTemplate() const { return FIsEventsTemplate; }
    // Outcome codes of the case's claim.
    QString OutcomeStageStr() const;
    QString OutcomeHowStr() const;
    QString OutcomeResultStr() const;
    QString OutcomeADRStr() const;
    QString OutcomeBenefitsStr() const;
    void SetIsEventsTemplate(bool Value) { FIsEventsTemplate = Value; }
    bool IsLeadingCounselEventsTemplate() const { return FIsLeadingCounselEventsTemplate; }
    void SetIsLeadingCounselEventsTemplate(bool Value) { FIsLeadingCounselEventsTemplate = Value; }
    bool IsSingleAdvocateEventsTemplate() const { return FIsSingleAdvocateEventsTemplate; }
    void SetIsSingleAdvocateEventsTemplate(bool Value) { FIsSingleAdvocateEventsTemplate = Value; }
    bool IsCCFSEventsTemplate() const { return FIsCCFSEventsTemplate; }
    void SetIsCCFSEventsTemplate(bool Value) { FIsCCFSEventsTemplate = Value; }
    bool WantFAS() const { return FWantFAS; }
    void SetWantFAS(bool Value) { FWantFAS = Value; }
    bool WantDetailedFAS() const { return FWantDetailedFAS; }
    void SetWantDetailedFAS(bool Value) { FWantDetailedFAS = Value; }
    bool WantCombinedBoltOns() const { return FWantCombinedBoltOns; }
    void SetWantCombinedBoltOns(bool Value) { FWantCombinedBoltOns = Value; }

    // The plan's texts to the running scan (the case summary is not
    // scanned), and a replacement over them.
    void ScanStr() override;
    void FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options) override;
    // Before an export: the two export options are cleared.
    void Reset() override;
    // The document's clear, then the schedules'.
    void Clear() override;

    // --- The export schedules, which every export fills afresh
    TCasePlanSchedules* Schedules() const { return FSchedules.get(); }
    TBillFeedSchedules* CasePlanFeedSchedules() const override;
    TCasePlanFeedSchedules* CasePlanAdditions() const override;
    // The counsel fee lines from 1: the account number and the amount
    // ("0.00" for none); empty with fewer than two lines or out of range.
    QString GetCounselAccount(int Line) const;
    QString GetCounselAmount(int Line) const;
    // The narratives of the schedules' parts that replace or follow the
    // plan's own, list by list, joined by a blank line.
    bool HasAppendedPartNarratives() override;
    bool PartNarrativesReplaceNarrative() override;
    QString ReplacingPartNarratives() override;
    QString AppendedPartNarratives() override;
    QString ReplacingPartEnhJustifications() override;
    QString AppendedPartEnhJustifications() override;

    // --- Hearings of the parts the export wizard names for case plans
    QString Hearings() const;
    void InitialiseHearings();
    int HearingCountEx() const { return int(FHearingTypes.size()); }
    QString HearingType(int Index) const { return FHearingTypes.value(Index); }
    QString HearingDate(int Index) const { return FHearingDates.value(Index); }

    // Overrides
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void ItemAdded() override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    static QString SuccessText(int32_t Value);
    // The non-empty narratives (or justifications) of the schedules' parts
    // with that assignment.
    QString CollectPartTexts(int Assignment, bool Justifications) const;
    static QString AnswerText(TClaim1Bool Value);
    Currency* SingleSetRateField(TEventFEType Kind, TEventRateType RateType);
    const TEventRate* RateAt(TEventFEType Kind, int Position) const;
    TCaseDetails* OwningCaseDetails() const;
    class TClaim1* OwningClaim() const;
    void SetExpandedText(QString& Field, const QString& Value);
    // Empties the list of the kind.
    void ClearRates(TEventFEType Kind);
    // The sets of the kind, as plain sets.
    std::vector<TEventRate*> Rates(TEventFEType Kind) const;
    // The first set of each list takes the other plan's first; the other
    // plan's further sets are copied onto the end.
    void CopyRates(const TCasePlan& Other);
    void MergeRates(TCasePlan& Other);
    void TransferRates(bool ToXML, TXmlNode Node, TEventFEType Kind, const char* Key);
    // The single-set rates of a plan before the rate lists, put into the
    // first set of each list.
    void RatesIntoFirstSets(const Currency (&Solicitor)[7], const Currency (&Junior)[3], const Currency (&Leader)[3]);

    QString FUnfavourableFacts{};
    QString FObjectives{};
    QString FRatesApplied{};
    QString FLegalIssues{};
    QString FCaseSummary{};
    QString FCaseTheory{};
    QString FFundingCodeAssessment{};
    QString FFavourableFacts{};
    QString FTeamPersonnel{};
    std::unique_ptr<TkrDate> FHighCostDate;
    QString FQuantum{};
    QString FCostSharing{};
    QString FLiability{};
    QString FCausation{};
    QString FCaseAnalysis{};
    QString FLimitation{};
    int32_t FLimitationSuccess{};
    int32_t FLiabilitySuccess{};
    int32_t FCausationSuccess{};
    QString FExperts{};
    bool FIncludeCounsel{};
    bool FSummariseFutureWork{};
    bool FSeparateFutureDisbs{};
    bool FIncludeExperts{};
    int32_t FFilterShow{};
    TClaim1Bool FPreviousCostsIncl{};
    bool FPreContractClaim1{};
    TClaim1Bool FPreviousSols{};
    TClaim1Bool FPreviousSolsHCC{};
    bool FFinalSubmission{};
    std::unique_ptr<TkrDate> FCasePlanDate;
    bool FAutoCasePlanDate{};
    QString FCasePlanVersion{};
    TEventsFinalCourtType FEventsFinalCourtType{};
    TEventsHearingLengthType FEventsHearingLengthType{};
    TEventsCasePlanType FEventsCasePlanType{};
    TEventsContractDateType FEventsContractDateType{};
    Currency FEventsPreContractDisbs{};
    Currency FEventsPreContractCounsel{};
    Currency FEventsPreContractProfit{};
    Currency FSolicitorEventsRate{};
    Currency FSolicitorOverRunRate{};
    Currency FSolicitorUnderRunRate{};
    Currency FSolicitorEventsWithCounselRate{};
    Currency FSolicitorOverRunWithCounselRate{};
    Currency FSolicitorUnderRunWithCounselRate{};
    Currency FSolicitorNoAttendancesRate{};
    Currency FJuniorCounselEventsRate{};
    Currency FJuniorCounselOverRunRate{};
    Currency FJuniorCounselUnderRunRate{};
    Currency FLeadingCounselEventsRate{};
    Currency FLeadingCounselOverRunRate{};
    Currency FLeadingCounselUnderRunRate{};
    bool FSolicitorEventsUplift{};
    bool FJuniorCounselEventsUplift{};
    bool FLeadingCounselEventsUplift{};
    QString FDistantCounselJustification{};
    std::vector<std::unique_ptr<TSolicitorEventRate>> FSolicitorEventsRates;
    std::vector<std::unique_ptr<TCounselEventRate>> FJuniorEventsRates;
    std::vector<std::unique_ptr<TCounselEventRate>> FLeaderEventsRates;
    QString FSolicitorEventsDescription{};
    QString FLeadingCounselEventsDescription{};
    QString FJuniorCounselEventsDescription{};
    bool FLeadingCounselEventsBillAsSolicitor{};
    bool FJuniorCounselEventsBillAsSolicitor{};
    bool FIsEventsTemplate{};
    // Old per-set choices, cleared at creation and never used: the plan's
    // own bill-as-solicitor flags hold the choice.
    bool FJuniorCounselBillAsSolicitor{};
    bool FLeadingCounselBillAsSolicitor{};
    bool FIsLeadingCounselEventsTemplate{};
    bool FIsSingleAdvocateEventsTemplate{};
    bool FIsCCFSEventsTemplate{};
    bool FWantFAS{};
    bool FWantDetailedFAS{};
    bool FWantCombinedBoltOns{};
    std::unique_ptr<TCasePlanSchedules> FSchedules;
    QStringList FHearingTypes;
    QStringList FHearingDates;
    // Per kind, the count of this plan's own sets before the last merge.
    int FMergedRateStart[3] = {1, 1, 1};
};

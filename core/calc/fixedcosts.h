// The fixed recoverable costs record of a case: the facts of a claim under
// CPR Part 45 (protocol, track, complexity band, stage, values, trial days,
// the hearing), the claimable items the user ticks with their amounts and
// explanations, the stage and total figures, and the switches of the
// statement of fixed costs. The breakdown document owns one and saves it in
// its "FixedCosts" element.
//
// Each choice that an amount depends on recalculates that amount in its
// setter, from the published figures (kr::FixedCostsFigures). A figure not
// yet supplied leaves the amount as the user typed it. The texts derived
// from the choices (the rule and table numbers, the hearing) are worked out
// on reading.
#pragma once

#include "core/framework/currency.h"
#include "core/framework/krobj.h"
#include "core/framework/windowtypes.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class TkrDate;

enum TFixedCostsProtocol : uint8_t { fcpNone = 0, fcpRTA = 1, fcpELPL = 2, fcpNIHL = 3 };
enum TFixedCostsTrack : uint8_t { fctClaimsPortal = 0, fctFastTrack = 1, fctIntermediateTrack = 2 };
enum TFixedCostsHearingType : uint8_t { fchtTrial = 0, fchtDetermination = 1 };
enum TFixedCostsComplexityBand : uint8_t { fccbOne = 0, fccbTwo = 1, fccbThree = 2, fccbFour = 3 };
// The page of stages that applies, and the table of the rules.
enum TFixedCostsActiveStage : uint8_t { fcasNone = 0, fcasFT = 1, fcasIT = 2, fcasRTA = 3, fcasNIHL = 4 };
enum TFixedCostsTable : uint8_t { fctaNone = 0, fctaFT = 1, fctaIT = 2, fctaRTA = 3, fctaELPL = 4, fctaNIHL = 5 };

namespace kr {

// The tables whose chosen stage the record keeps apart, in stored order.
enum class FixedCostsStageTable : int { FastTrack, IntermediateTrack, RTA, NIHL };
inline constexpr int FixedCostsStageTableCount = 4;

// The on/off switches of the record, in stored order.
enum class FixedCostsSwitch : int {
    LondonWeighting,
    AdditionalCosts,
    AdvocacyReduced,
    TrialBundle,
    DefenceToCounterclaim,
    LiabilityAdmitted,
    PapersPrepared,
    CostsOfLitigationAfterPreliminaryIssue,
    LondonWeightingOnAdditionalClaimants,
    AdditionalClaimantsSubtotal,
    LondonWeightingSubtotal,
    VATSubtotal,
};
inline constexpr int FixedCostsSwitchCount = 12;

// The claimable items, each claimed or not with an amount and an
// explanation, in stored order.
enum class FixedCostsItem : int {
    Advocacy,
    PostIssueAdvice,
    StatementOfCase,
    AdviceUnderRTAProtocol,
    AdviceOnDefence,
    AttendanceWithCounselAtTrial,
    ReservedJudgment,
    ADRMeeting,
    ADRCounselFees,
    ApprovalOfSettlement,
    AdviceOnDamagesForChild,
};
inline constexpr int FixedCostsItemCount = 11;

// The element names: the item's name, its name + "Amount", + "Explanation".
const char* FixedCostsItemName(FixedCostsItem Which);
const char* FixedCostsSwitchName(FixedCostsSwitch Which);

// The number of stages of each page (none, fast track, intermediate track,
// road traffic, hearing loss).
inline constexpr std::array<int, 5> FixedCostsStageCounts = {0, 5, 6, 3, 4};
inline constexpr int FixedCostsMaxStages = 6;
inline constexpr int FixedCostsTableCount = 5; // fctaFT to fctaNIHL

// Where a figure of the tables comes from, and whether it has been checked
// against the rules as published. A figure is entered only with its source.
enum class FixedCostsFigureStatus : uint8_t { Unconfirmed, Confirmed };
struct FixedCostsFigureSource
{
    const char* Source = nullptr;
    FixedCostsFigureStatus Status = FixedCostsFigureStatus::Unconfirmed;
};

// The published figures of the fixed recoverable costs tables, all in one
// place so that supplying them touches no logic. An empty figure is one not
// yet supplied: a recalculation leaves that amount as it stands. Each
// figure has its source and status beside it, in the same place.
struct FixedCostsFigures
{
    // By table (fctaFT first) and stage position.
    std::array<std::array<std::optional<Currency>, FixedCostsMaxStages>, FixedCostsTableCount> StageAmounts;
    // The advocacy fee at trial, by table.
    std::array<std::optional<Currency>, FixedCostsTableCount> AdvocacyAmounts;
    // The other items, by item.
    std::array<std::optional<Currency>, FixedCostsItemCount> ItemAmounts;
    // What the hearing-loss stage rules add (" + L1" ...), by stage.
    std::array<const char*, 4> NIHLRuleSuffixes{};

    std::array<std::array<FixedCostsFigureSource, FixedCostsMaxStages>, FixedCostsTableCount> StageSources;
    std::array<FixedCostsFigureSource, FixedCostsTableCount> AdvocacySources;
    std::array<FixedCostsFigureSource, FixedCostsItemCount> ItemSources;
    std::array<FixedCostsFigureSource, 4> NIHLRuleSuffixSources;
};

// The figures the program ships with.
const FixedCostsFigures& PublishedFixedCostsFigures();

// The kind of the fixed-costs window, under which scans report the record's
// texts.
inline constexpr TkrWindowType FixedCostsWindowType = wtFRC;

} // namespace kr

class TFixedCosts : public TKRPersistent
{
public:
    explicit TFixedCosts(TGridObject* aParent = nullptr);
    ~TFixedCosts() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Choices
    TFixedCostsProtocol Protocol() const { return FProtocol; }
    void SetProtocol(TFixedCostsProtocol Value);
    TFixedCostsTrack Track() const { return FTrack; }
    void SetTrack(TFixedCostsTrack Value);
    TFixedCostsHearingType HearingType() const { return FHearingType; }
    void SetHearingType(TFixedCostsHearingType Value);
    TFixedCostsComplexityBand ComplexityBand() const { return FComplexityBand; }
    void SetComplexityBand(TFixedCostsComplexityBand Value);
    // The stage chosen in one table: 1 for its first stage, 0 for none.
    int32_t StageOf(kr::FixedCostsStageTable Table) const;
    void SetStageOf(kr::FixedCostsStageTable Table, int32_t Value);
    // The stage of the active page's table (0 and no change without one),
    // and its position in the page's list (-1 for none).
    int32_t Stage() const;
    void SetStage(int32_t Value);
    int32_t StageAdj() const { return Stage() - 1; }
    void SetStageAdj(int32_t Value) { SetStage(Value + 1); }

    // Derived from the choices
    // Road traffic and employers' or public liability claims use the
    // road-traffic stages, hearing-loss claims their own; otherwise the
    // track's (none on the claims portal).
    TFixedCostsActiveStage ActiveStage() const;
    TFixedCostsTable ActiveTable() const;
    // The rule of the stage reached ("B2", "S5", "Stage 3A", "2B"); empty
    // without a stage.
    QString StageRule() const;
    // The rule of the advocacy fee ("D", "S10 + S11", "Stage 3B", "C").
    QString AdvocacyRule() const;
    bool WantAdditionalClaimants() const;
    QString HearingStr() const;
    QString TrackStr() const;
    QString ComplexityBandStr() const;
    // The numbers of the tables that apply ("12 and 13", "14").
    QString TableStr() const;
    QString AdditionalCostsStr() const;

    // Numbers
    int32_t NoOfDefendants() const { return FNoOfDefendants; }
    void SetNoOfDefendants(int32_t Value);
    int32_t AdditionalClaimants() const { return FAdditionalClaimants; }
    void SetAdditionalClaimants(int32_t Value);
    int32_t AdditionalFullTrialDays() const { return FAdditionalFullTrialDays; }
    void SetAdditionalFullTrialDays(int32_t Value);
    int32_t AdditionalHalfTrialDays() const { return FAdditionalHalfTrialDays; }
    void SetAdditionalHalfTrialDays(int32_t Value);

    // Values and the hearing
    // Amount texts have two decimals and no grouping; typed money loses its
    // commas and percent signs and is 0 when it is no number.
    Currency MonetaryValue() const { return FMonetaryValue; }
    void SetMonetaryValue(Currency Value);
    QString MonetaryValueStr() const { return FMonetaryValue.ToFixedText(2); }
    void SetMonetaryValueStr(const QString& Value);
    Currency NonMonetaryValue() const { return FNonMonetaryValue; }
    void SetNonMonetaryValue(Currency Value);
    QString NonMonetaryValueStr() const { return FNonMonetaryValue.ToFixedText(2); }
    void SetNonMonetaryValueStr(const QString& Value);
    Currency TotalValue() const { return FMonetaryValue + FNonMonetaryValue; }
    QString TotalValueStr() const { return TotalValue().ToFixedText(2); }
    Currency CreditForCostsReceived() const { return FCreditForCostsReceived; }
    void SetCreditForCostsReceived(Currency Value);
    QString CreditForCostsReceivedStr() const { return FCreditForCostsReceived.ToFixedText(2); }
    void SetCreditForCostsReceivedStr(const QString& Value);
    TkrDate* HearingDate() const { return FHearingDate.get(); }

    // Switches
    bool Switch(kr::FixedCostsSwitch Which) const;
    void SetSwitch(kr::FixedCostsSwitch Which, bool Value);

    // Claimable items
    bool Claimed(kr::FixedCostsItem Which) const;
    void SetClaimed(kr::FixedCostsItem Which, bool Value);
    Currency ItemAmount(kr::FixedCostsItem Which) const;
    void SetItemAmount(kr::FixedCostsItem Which, Currency Value);
    QString ItemAmountStr(kr::FixedCostsItem Which) const { return ItemAmount(Which).ToFixedText(2); }
    void SetItemAmountStr(kr::FixedCostsItem Which, const QString& Value);
    const QString& ItemExplanation(kr::FixedCostsItem Which) const;
    void SetItemExplanation(kr::FixedCostsItem Which, const QString& Value);
    // The same switches and items by name.
    bool LondonWeighting() const;
    void SetLondonWeighting(bool Value);
    bool AdditionalCosts() const;
    void SetAdditionalCosts(bool Value);
    bool AdvocacyReduced() const;
    void SetAdvocacyReduced(bool Value);
    bool TrialBundle() const;
    void SetTrialBundle(bool Value);
    bool DefenceToCounterclaim() const;
    void SetDefenceToCounterclaim(bool Value);
    bool LiabilityAdmitted() const;
    void SetLiabilityAdmitted(bool Value);
    bool PapersPrepared() const;
    void SetPapersPrepared(bool Value);
    bool CostsOfLitigationAfterPreliminaryIssue() const;
    void SetCostsOfLitigationAfterPreliminaryIssue(bool Value);
    bool LondonWeightingOnAdditionalClaimants() const;
    void SetLondonWeightingOnAdditionalClaimants(bool Value);
    bool AdditionalClaimantsSubtotal() const;
    void SetAdditionalClaimantsSubtotal(bool Value);
    bool LondonWeightingSubtotal() const;
    void SetLondonWeightingSubtotal(bool Value);
    bool VATSubtotal() const;
    void SetVATSubtotal(bool Value);
    bool Advocacy() const;
    void SetAdvocacy(bool Value);
    Currency AdvocacyAmount() const;
    void SetAdvocacyAmount(Currency Value);
    const QString& AdvocacyExplanation() const;
    void SetAdvocacyExplanation(const QString& Value);
    bool PostIssueAdvice() const;
    void SetPostIssueAdvice(bool Value);
    Currency PostIssueAdviceAmount() const;
    void SetPostIssueAdviceAmount(Currency Value);
    const QString& PostIssueAdviceExplanation() const;
    void SetPostIssueAdviceExplanation(const QString& Value);
    bool StatementOfCase() const;
    void SetStatementOfCase(bool Value);
    Currency StatementOfCaseAmount() const;
    void SetStatementOfCaseAmount(Currency Value);
    const QString& StatementOfCaseExplanation() const;
    void SetStatementOfCaseExplanation(const QString& Value);
    bool AdviceUnderRTAProtocol() const;
    void SetAdviceUnderRTAProtocol(bool Value);
    Currency AdviceUnderRTAProtocolAmount() const;
    void SetAdviceUnderRTAProtocolAmount(Currency Value);
    const QString& AdviceUnderRTAProtocolExplanation() const;
    void SetAdviceUnderRTAProtocolExplanation(const QString& Value);
    bool AdviceOnDefence() const;
    void SetAdviceOnDefence(bool Value);
    Currency AdviceOnDefenceAmount() const;
    void SetAdviceOnDefenceAmount(Currency Value);
    const QString& AdviceOnDefenceExplanation() const;
    void SetAdviceOnDefenceExplanation(const QString& Value);
    bool AttendanceWithCounselAtTrial() const;
    void SetAttendanceWithCounselAtTrial(bool Value);
    Currency AttendanceWithCounselAtTrialAmount() const;
    void SetAttendanceWithCounselAtTrialAmount(Currency Value);
    const QString& AttendanceWithCounselAtTrialExplanation() const;
    void SetAttendanceWithCounselAtTrialExplanation(const QString& Value);
    bool ReservedJudgment() const;
    void SetReservedJudgment(bool Value);
    Currency ReservedJudgmentAmount() const;
    void SetReservedJudgmentAmount(Currency Value);
    const QString& ReservedJudgmentExplanation() const;
    void SetReservedJudgmentExplanation(const QString& Value);
    bool ADRMeeting() const;
    void SetADRMeeting(bool Value);
    Currency ADRMeetingAmount() const;
    void SetADRMeetingAmount(Currency Value);
    const QString& ADRMeetingExplanation() const;
    void SetADRMeetingExplanation(const QString& Value);
    bool ADRCounselFees() const;
    void SetADRCounselFees(bool Value);
    Currency ADRCounselFeesAmount() const;
    void SetADRCounselFeesAmount(Currency Value);
    const QString& ADRCounselFeesExplanation() const;
    void SetADRCounselFeesExplanation(const QString& Value);
    bool ApprovalOfSettlement() const;
    void SetApprovalOfSettlement(bool Value);
    Currency ApprovalOfSettlementAmount() const;
    void SetApprovalOfSettlementAmount(Currency Value);
    const QString& ApprovalOfSettlementExplanation() const;
    void SetApprovalOfSettlementExplanation(const QString& Value);
    bool AdviceOnDamagesForChild() const;
    void SetAdviceOnDamagesForChild(bool Value);
    Currency AdviceOnDamagesForChildAmount() const;
    void SetAdviceOnDamagesForChildAmount(Currency Value);
    const QString& AdviceOnDamagesForChildExplanation() const;
    void SetAdviceOnDamagesForChildExplanation(const QString& Value);

    // Stage, explanations and the total
    Currency StageAmount() const { return FStageAmount; }
    void SetStageAmount(Currency Value);
    QString StageAmountStr() const { return FStageAmount.ToFixedText(2); }
    void SetStageAmountStr(const QString& Value);
    const QString& StageExplanation() const { return FStageExplanation; }
    void SetStageExplanation(const QString& Value);
    const QString& StageCalculation() const { return FStageCalculation; }
    void SetStageCalculation(const QString& Value);
    const QString& AdvocacyCalculation() const { return FAdvocacyCalculation; }
    void SetAdvocacyCalculation(const QString& Value);
    const QString& AdditionalClaimantsExplanation() const { return FAdditionalClaimantsExplanation; }
    void SetAdditionalClaimantsExplanation(const QString& Value);
    const QString& LondonWeightingExplanation() const { return FLondonWeightingExplanation; }
    void SetLondonWeightingExplanation(const QString& Value);
    Currency TotalAmount() const { return FTotalAmount; }
    void SetTotalAmount(Currency Value);
    QString TotalAmountStr() const { return FTotalAmount.ToFixedText(2); }

    // The figures the recalculations use (not owned; the published ones
    // unless set).
    const kr::FixedCostsFigures& Figures() const { return *FFigures; }
    void SetFigures(const kr::FixedCostsFigures* Value);

    // Scans and replacing: the hearing date (0) and the explanations (1 to
    // 14), under the fixed-costs window.
    void ScanStr() override;
    void FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options) override;
    // The explanation text of scan index 1 to 14, or null.
    const QString* ScanText(int Index) const;

    // Persistence
    void XMLTransfer(bool ToXML, TXmlNode Node) override;

private:
    // The recalculations: each part of the claim, then the total.
    void RecalcAll();
    void RecalcStage();
    void RecalcAdvocacy();
    void RecalcItem(kr::FixedCostsItem Which);
    void RecalcTotal();
    void SetScanText(int Index, const QString& Value);

    struct ClaimableItem
    {
        bool Claimed = false;
        Currency Amount;
        QString Explanation;
    };

    TFixedCostsProtocol FProtocol = fcpNone;
    TFixedCostsTrack FTrack = fctClaimsPortal;
    TFixedCostsHearingType FHearingType = fchtTrial;
    TFixedCostsComplexityBand FComplexityBand = fccbOne;
    std::array<int32_t, kr::FixedCostsStageTableCount> FStages{};
    int32_t FNoOfDefendants = 1;
    int32_t FAdditionalClaimants = 0;
    int32_t FAdditionalFullTrialDays = 0;
    int32_t FAdditionalHalfTrialDays = 0;
    Currency FMonetaryValue;
    Currency FNonMonetaryValue;
    Currency FCreditForCostsReceived;
    std::unique_ptr<TkrDate> FHearingDate;
    std::array<bool, kr::FixedCostsSwitchCount> FSwitches{};
    std::array<ClaimableItem, kr::FixedCostsItemCount> FItems;
    Currency FStageAmount;
    QString FStageExplanation;
    QString FStageCalculation;
    QString FAdvocacyCalculation;
    QString FAdditionalClaimantsExplanation;
    QString FLondonWeightingExplanation;
    Currency FTotalAmount;
    const kr::FixedCostsFigures* FFigures;
};

#include "core/calc/fixedcosts.h"

#include "core/framework/classinfo.h"
#include "core/framework/transfer.h"
#include "core/model/krdate.h"

namespace {

constexpr const char* FixedCostsStageKeys[kr::FixedCostsStageTableCount] = {
    "StageFT", "StageIT", "StageRTA", "StageNIHL"};

constexpr const char* FixedCostsSwitchKeys[kr::FixedCostsSwitchCount] = {
    "LondonWeighting",
    "AdditionalCosts",
    "AdvocacyReduced",
    "TrialBundle",
    "DefenceToCounterclaim",
    "LiabilityAdmitted",
    "PapersPrepared",
    "CostsOfLitigationAfterPreliminaryIssue",
    "LondonWeightingOnAdditionalClaimants",
    "AdditionalClaimantsSubtotal",
    "LondonWeightingSubtotal",
    "VATSubtotal",
};

constexpr const char* FixedCostsItemKeys[kr::FixedCostsItemCount] = {
    "Advocacy",
    "PostIssueAdvice",
    "StatementOfCase",
    "AdviceUnderRTAProtocol",
    "AdviceOnDefence",
    "AttendanceWithCounselAtTrial",
    "ReservedJudgment",
    "ADRMeeting",
    "ADRCounselFees",
    "ApprovalOfSettlement",
    "AdviceOnDamagesForChild",
};

} // namespace

const char* kr::FixedCostsItemName(FixedCostsItem Which) { return FixedCostsItemKeys[int(Which)]; }
const char* kr::FixedCostsSwitchName(FixedCostsSwitch Which) { return FixedCostsSwitchKeys[int(Which)]; }

const TkrClassInfo& TFixedCosts::StaticClass()
{
    return kr::ClassInfoFor<TFixedCosts, TKRPersistent>("TFixedCosts");
}
const TkrClassInfo& TFixedCosts::ClassType() const { return StaticClass(); }

TFixedCosts::TFixedCosts(TGridObject* aParent)
    : TKRPersistent(aParent), FHearingDate(std::make_unique<TkrDate>(this))
{
}

TFixedCosts::~TFixedCosts() = default;

// Setters

void TFixedCosts::SetProtocol(TFixedCostsProtocol Value) { SetField(FProtocol, Value); }
void TFixedCosts::SetTrack(TFixedCostsTrack Value) { SetField(FTrack, Value); }
void TFixedCosts::SetHearingType(TFixedCostsHearingType Value) { SetField(FHearingType, Value); }
void TFixedCosts::SetComplexityBand(TFixedCostsComplexityBand Value) { SetField(FComplexityBand, Value); }

int32_t TFixedCosts::StageOf(kr::FixedCostsStageTable Table) const { return FStages[size_t(Table)]; }
void TFixedCosts::SetStageOf(kr::FixedCostsStageTable Table, int32_t Value)
{
    SetField(FStages[size_t(Table)], Value);
}

void TFixedCosts::SetNoOfDefendants(int32_t Value) { SetField(FNoOfDefendants, Value); }
void TFixedCosts::SetAdditionalClaimants(int32_t Value) { SetField(FAdditionalClaimants, Value); }
void TFixedCosts::SetAdditionalFullTrialDays(int32_t Value) { SetField(FAdditionalFullTrialDays, Value); }
void TFixedCosts::SetAdditionalHalfTrialDays(int32_t Value) { SetField(FAdditionalHalfTrialDays, Value); }
void TFixedCosts::SetMonetaryValue(Currency Value) { SetField(FMonetaryValue, Value); }
void TFixedCosts::SetNonMonetaryValue(Currency Value) { SetField(FNonMonetaryValue, Value); }
void TFixedCosts::SetCreditForCostsReceived(Currency Value) { SetField(FCreditForCostsReceived, Value); }

bool TFixedCosts::Switch(kr::FixedCostsSwitch Which) const { return FSwitches[size_t(Which)]; }
void TFixedCosts::SetSwitch(kr::FixedCostsSwitch Which, bool Value) { SetField(FSwitches[size_t(Which)], Value); }

bool TFixedCosts::Claimed(kr::FixedCostsItem Which) const { return FItems[size_t(Which)].Claimed; }
void TFixedCosts::SetClaimed(kr::FixedCostsItem Which, bool Value)
{
    SetField(FItems[size_t(Which)].Claimed, Value);
}
Currency TFixedCosts::ItemAmount(kr::FixedCostsItem Which) const { return FItems[size_t(Which)].Amount; }
void TFixedCosts::SetItemAmount(kr::FixedCostsItem Which, Currency Value)
{
    SetField(FItems[size_t(Which)].Amount, Value);
}
const QString& TFixedCosts::ItemExplanation(kr::FixedCostsItem Which) const
{
    return FItems[size_t(Which)].Explanation;
}
void TFixedCosts::SetItemExplanation(kr::FixedCostsItem Which, const QString& Value)
{
    SetField(FItems[size_t(Which)].Explanation, Value);
}

void TFixedCosts::SetStageAmount(Currency Value) { SetField(FStageAmount, Value); }
void TFixedCosts::SetStageExplanation(const QString& Value) { SetField(FStageExplanation, Value); }
void TFixedCosts::SetStageCalculation(const QString& Value) { SetField(FStageCalculation, Value); }
void TFixedCosts::SetAdvocacyCalculation(const QString& Value) { SetField(FAdvocacyCalculation, Value); }
void TFixedCosts::SetAdditionalClaimantsExplanation(const QString& Value)
{
    SetField(FAdditionalClaimantsExplanation, Value);
}
void TFixedCosts::SetLondonWeightingExplanation(const QString& Value)
{
    SetField(FLondonWeightingExplanation, Value);
}
void TFixedCosts::SetTotalAmount(Currency Value) { SetField(FTotalAmount, Value); }

// Switches and items by name

bool TFixedCosts::LondonWeighting() const { return Switch(kr::FixedCostsSwitch::LondonWeighting); }
void TFixedCosts::SetLondonWeighting(bool Value) { SetSwitch(kr::FixedCostsSwitch::LondonWeighting, Value); }
bool TFixedCosts::AdditionalCosts() const { return Switch(kr::FixedCostsSwitch::AdditionalCosts); }
void TFixedCosts::SetAdditionalCosts(bool Value) { SetSwitch(kr::FixedCostsSwitch::AdditionalCosts, Value); }
bool TFixedCosts::AdvocacyReduced() const { return Switch(kr::FixedCostsSwitch::AdvocacyReduced); }
void TFixedCosts::SetAdvocacyReduced(bool Value) { SetSwitch(kr::FixedCostsSwitch::AdvocacyReduced, Value); }
bool TFixedCosts::TrialBundle() const { return Switch(kr::FixedCostsSwitch::TrialBundle); }
void TFixedCosts::SetTrialBundle(bool Value) { SetSwitch(kr::FixedCostsSwitch::TrialBundle, Value); }
bool TFixedCosts::DefenceToCounterclaim() const { return Switch(kr::FixedCostsSwitch::DefenceToCounterclaim); }
void TFixedCosts::SetDefenceToCounterclaim(bool Value)
{
    SetSwitch(kr::FixedCostsSwitch::DefenceToCounterclaim, Value);
}
bool TFixedCosts::LiabilityAdmitted() const { return Switch(kr::FixedCostsSwitch::LiabilityAdmitted); }
void TFixedCosts::SetLiabilityAdmitted(bool Value) { SetSwitch(kr::FixedCostsSwitch::LiabilityAdmitted, Value); }
bool TFixedCosts::PapersPrepared() const { return Switch(kr::FixedCostsSwitch::PapersPrepared); }
void TFixedCosts::SetPapersPrepared(bool Value) { SetSwitch(kr::FixedCostsSwitch::PapersPrepared, Value); }
bool TFixedCosts::CostsOfLitigationAfterPreliminaryIssue() const
{
    return Switch(kr::FixedCostsSwitch::CostsOfLitigationAfterPreliminaryIssue);
}
void TFixedCosts::SetCostsOfLitigationAfterPreliminaryIssue(bool Value)
{
    SetSwitch(kr::FixedCostsSwitch::CostsOfLitigationAfterPreliminaryIssue, Value);
}
bool TFixedCosts::LondonWeightingOnAdditionalClaimants() const
{
    return Switch(kr::FixedCostsSwitch::LondonWeightingOnAdditionalClaimants);
}
void TFixedCosts::SetLondonWeightingOnAdditionalClaimants(bool Value)
{
    SetSwitch(kr::FixedCostsSwitch::LondonWeightingOnAdditionalClaimants, Value);
}
bool TFixedCosts::AdditionalClaimantsSubtotal() const
{
    return Switch(kr::FixedCostsSwitch::AdditionalClaimantsSubtotal);
}
void TFixedCosts::SetAdditionalClaimantsSubtotal(bool Value)
{
    SetSwitch(kr::FixedCostsSwitch::AdditionalClaimantsSubtotal, Value);
}
bool TFixedCosts::LondonWeightingSubtotal() const { return Switch(kr::FixedCostsSwitch::LondonWeightingSubtotal); }
void TFixedCosts::SetLondonWeightingSubtotal(bool Value)
{
    SetSwitch(kr::FixedCostsSwitch::LondonWeightingSubtotal, Value);
}
bool TFixedCosts::VATSubtotal() const { return Switch(kr::FixedCostsSwitch::VATSubtotal); }
void TFixedCosts::SetVATSubtotal(bool Value) { SetSwitch(kr::FixedCostsSwitch::VATSubtotal, Value); }
bool TFixedCosts::Advocacy() const { return Claimed(kr::FixedCostsItem::Advocacy); }
void TFixedCosts::SetAdvocacy(bool Value) { SetClaimed(kr::FixedCostsItem::Advocacy, Value); }
Currency TFixedCosts::AdvocacyAmount() const { return ItemAmount(kr::FixedCostsItem::Advocacy); }
void TFixedCosts::SetAdvocacyAmount(Currency Value) { SetItemAmount(kr::FixedCostsItem::Advocacy, Value); }
const QString& TFixedCosts::AdvocacyExplanation() const { return ItemExplanation(kr::FixedCostsItem::Advocacy); }
void TFixedCosts::SetAdvocacyExplanation(const QString& Value)
{
    SetItemExplanation(kr::FixedCostsItem::Advocacy, Value);
}
bool TFixedCosts::PostIssueAdvice() const { return Claimed(kr::FixedCostsItem::PostIssueAdvice); }
void TFixedCosts::SetPostIssueAdvice(bool Value) { SetClaimed(kr::FixedCostsItem::PostIssueAdvice, Value); }
Currency TFixedCosts::PostIssueAdviceAmount() const { return ItemAmount(kr::FixedCostsItem::PostIssueAdvice); }
void TFixedCosts::SetPostIssueAdviceAmount(Currency Value)
{
    SetItemAmount(kr::FixedCostsItem::PostIssueAdvice, Value);
}
const QString& TFixedCosts::PostIssueAdviceExplanation() const
{
    return ItemExplanation(kr::FixedCostsItem::PostIssueAdvice);
}
void TFixedCosts::SetPostIssueAdviceExplanation(const QString& Value)
{
    SetItemExplanation(kr::FixedCostsItem::PostIssueAdvice, Value);
}
bool TFixedCosts::StatementOfCase() const { return Claimed(kr::FixedCostsItem::StatementOfCase); }
void TFixedCosts::SetStatementOfCase(bool Value) { SetClaimed(kr::FixedCostsItem::StatementOfCase, Value); }
Currency TFixedCosts::StatementOfCaseAmount() const { return ItemAmount(kr::FixedCostsItem::StatementOfCase); }
void TFixedCosts::SetStatementOfCaseAmount(Currency Value)
{
    SetItemAmount(kr::FixedCostsItem::StatementOfCase, Value);
}
const QString& TFixedCosts::StatementOfCaseExplanation() const
{
    return ItemExplanation(kr::FixedCostsItem::StatementOfCase);
}
void TFixedCosts::SetStatementOfCaseExplanation(const QString& Value)
{
    SetItemExplanation(kr::FixedCostsItem::StatementOfCase, Value);
}
bool TFixedCosts::AdviceUnderRTAProtocol() const { return Claimed(kr::FixedCostsItem::AdviceUnderRTAProtocol); }
void TFixedCosts::SetAdviceUnderRTAProtocol(bool Value)
{
    SetClaimed(kr::FixedCostsItem::AdviceUnderRTAProtocol, Value);
}
Currency TFixedCosts::AdviceUnderRTAProtocolAmount() const
{
    return ItemAmount(kr::FixedCostsItem::AdviceUnderRTAProtocol);
}
void TFixedCosts::SetAdviceUnderRTAProtocolAmount(Currency Value)
{
    SetItemAmount(kr::FixedCostsItem::AdviceUnderRTAProtocol, Value);
}
const QString& TFixedCosts::AdviceUnderRTAProtocolExplanation() const
{
    return ItemExplanation(kr::FixedCostsItem::AdviceUnderRTAProtocol);
}
void TFixedCosts::SetAdviceUnderRTAProtocolExplanation(const QString& Value)
{
    SetItemExplanation(kr::FixedCostsItem::AdviceUnderRTAProtocol, Value);
}
bool TFixedCosts::AdviceOnDefence() const { return Claimed(kr::FixedCostsItem::AdviceOnDefence); }
void TFixedCosts::SetAdviceOnDefence(bool Value) { SetClaimed(kr::FixedCostsItem::AdviceOnDefence, Value); }
Currency TFixedCosts::AdviceOnDefenceAmount() const { return ItemAmount(kr::FixedCostsItem::AdviceOnDefence); }
void TFixedCosts::SetAdviceOnDefenceAmount(Currency Value)
{
    SetItemAmount(kr::FixedCostsItem::AdviceOnDefence, Value);
}
const QString& TFixedCosts::AdviceOnDefenceExplanation() const
{
    return ItemExplanation(kr::FixedCostsItem::AdviceOnDefence);
}
void TFixedCosts::SetAdviceOnDefenceExplanation(const QString& Value)
{
    SetItemExplanation(kr::FixedCostsItem::AdviceOnDefence, Value);
}
bool TFixedCosts::AttendanceWithCounselAtTrial() const
{
    return Claimed(kr::FixedCostsItem::AttendanceWithCounselAtTrial);
}
void TFixedCosts::SetAttendanceWithCounselAtTrial(bool Value)
{
    SetClaimed(kr::FixedCostsItem::AttendanceWithCounselAtTrial, Value);
}
Currency TFixedCosts::AttendanceWithCounselAtTrialAmount() const
{
    return ItemAmount(kr::FixedCostsItem::AttendanceWithCounselAtTrial);
}
void TFixedCosts::SetAttendanceWithCounselAtTrialAmount(Currency Value)
{
    SetItemAmount(kr::FixedCostsItem::AttendanceWithCounselAtTrial, Value);
}
const QString& TFixedCosts::AttendanceWithCounselAtTrialExplanation() const
{
    return ItemExplanation(kr::FixedCostsItem::AttendanceWithCounselAtTrial);
}
void TFixedCosts::SetAttendanceWithCounselAtTrialExplanation(const QString& Value)
{
    SetItemExplanation(kr::FixedCostsItem::AttendanceWithCounselAtTrial, Value);
}
bool TFixedCosts::ReservedJudgment() const { return Claimed(kr::FixedCostsItem::ReservedJudgment); }
void TFixedCosts::SetReservedJudgment(bool Value) { SetClaimed(kr::FixedCostsItem::ReservedJudgment, Value); }
Currency TFixedCosts::ReservedJudgmentAmount() const { return ItemAmount(kr::FixedCostsItem::ReservedJudgment); }
void TFixedCosts::SetReservedJudgmentAmount(Currency Value)
{
    SetItemAmount(kr::FixedCostsItem::ReservedJudgment, Value);
}
const QString& TFixedCosts::ReservedJudgmentExplanation() const
{
    return ItemExplanation(kr::FixedCostsItem::ReservedJudgment);
}
void TFixedCosts::SetReservedJudgmentExplanation(const QString& Value)
{
    SetItemExplanation(kr::FixedCostsItem::ReservedJudgment, Value);
}
bool TFixedCosts::ADRMeeting() const { return Claimed(kr::FixedCostsItem::ADRMeeting); }
void TFixedCosts::SetADRMeeting(bool Value) { SetClaimed(kr::FixedCostsItem::ADRMeeting, Value); }
Currency TFixedCosts::ADRMeetingAmount() const { return ItemAmount(kr::FixedCostsItem::ADRMeeting); }
void TFixedCosts::SetADRMeetingAmount(Currency Value) { SetItemAmount(kr::FixedCostsItem::ADRMeeting, Value); }
const QString& TFixedCosts::ADRMeetingExplanation() const { return ItemExplanation(kr::FixedCostsItem::ADRMeeting); }
void TFixedCosts::SetADRMeetingExplanation(const QString& Value)
{
    SetItemExplanation(kr::FixedCostsItem::ADRMeeting, Value);
}
bool TFixedCosts::ADRCounselFees() const { return Claimed(kr::FixedCostsItem::ADRCounselFees); }
void TFixedCosts::SetADRCounselFees(bool Value) { SetClaimed(kr::FixedCostsItem::ADRCounselFees, Value); }
Currency TFixedCosts::ADRCounselFeesAmount() const { return ItemAmount(kr::FixedCostsItem::ADRCounselFees); }
void TFixedCosts::SetADRCounselFeesAmount(Currency Value) { SetItemAmount(kr::FixedCostsItem::ADRCounselFees, Value); }
const QString& TFixedCosts::ADRCounselFeesExplanation() const
{
    return ItemExplanation(kr::FixedCostsItem::ADRCounselFees);
}
void TFixedCosts::SetADRCounselFeesExplanation(const QString& Value)
{
    SetItemExplanation(kr::FixedCostsItem::ADRCounselFees, Value);
}
bool TFixedCosts::ApprovalOfSettlement() const { return Claimed(kr::FixedCostsItem::ApprovalOfSettlement); }
void TFixedCosts::SetApprovalOfSettlement(bool Value) { SetClaimed(kr::FixedCostsItem::ApprovalOfSettlement, Value); }
Currency TFixedCosts::ApprovalOfSettlementAmount() const
{
    return ItemAmount(kr::FixedCostsItem::ApprovalOfSettlement);
}
void TFixedCosts::SetApprovalOfSettlementAmount(Currency Value)
{
    SetItemAmount(kr::FixedCostsItem::ApprovalOfSettlement, Value);
}
const QString& TFixedCosts::ApprovalOfSettlementExplanation() const
{
    return ItemExplanation(kr::FixedCostsItem::ApprovalOfSettlement);
}
void TFixedCosts::SetApprovalOfSettlementExplanation(const QString& Value)
{
    SetItemExplanation(kr::FixedCostsItem::ApprovalOfSettlement, Value);
}
bool TFixedCosts::AdviceOnDamagesForChild() const { return Claimed(kr::FixedCostsItem::AdviceOnDamagesForChild); }
void TFixedCosts::SetAdviceOnDamagesForChild(bool Value)
{
    SetClaimed(kr::FixedCostsItem::AdviceOnDamagesForChild, Value);
}
Currency TFixedCosts::AdviceOnDamagesForChildAmount() const
{
    return ItemAmount(kr::FixedCostsItem::AdviceOnDamagesForChild);
}
void TFixedCosts::SetAdviceOnDamagesForChildAmount(Currency Value)
{
    SetItemAmount(kr::FixedCostsItem::AdviceOnDamagesForChild, Value);
}
const QString& TFixedCosts::AdviceOnDamagesForChildExplanation() const
{
    return ItemExplanation(kr::FixedCostsItem::AdviceOnDamagesForChild);
}
void TFixedCosts::SetAdviceOnDamagesForChildExplanation(const QString& Value)
{
    SetItemExplanation(kr::FixedCostsItem::AdviceOnDamagesForChild, Value);
}

// Persistence

void TFixedCosts::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRPersistent::XMLTransfer(ToXML, Node);
    TransferByte(ToXML, Node, "Protocol", FProtocol);
    TransferByte(ToXML, Node, "Track", FTrack);
    TransferByte(ToXML, Node, "HearingType", FHearingType);
    TransferByte(ToXML, Node, "ComplexityBand", FComplexityBand);
    for (int i = 0; i < kr::FixedCostsStageTableCount; ++i)
        TransferInteger(ToXML, Node, FixedCostsStageKeys[i], FStages[size_t(i)]);
    TransferInteger(ToXML, Node, "NoOfDefendants", FNoOfDefendants, 1);
    TransferInteger(ToXML, Node, "AdditionalClaimants", FAdditionalClaimants);
    TransferInteger(ToXML, Node, "AdditionalFullTrialDays", FAdditionalFullTrialDays);
    TransferInteger(ToXML, Node, "AdditionalHalfTrialDays", FAdditionalHalfTrialDays);
    TransferCurrency(ToXML, Node, "MonetaryValue", FMonetaryValue);
    TransferCurrency(ToXML, Node, "NonMonetaryValue", FNonMonetaryValue);
    TransferCurrency(ToXML, Node, "CreditForCostsReceived", FCreditForCostsReceived);
    FHearingDate->XMLTransfer(ToXML, FindTransferNode(Node, "HearingDate", -1));
    for (int i = 0; i < kr::FixedCostsSwitchCount; ++i)
        TransferBoolean(ToXML, Node, FixedCostsSwitchKeys[i], FSwitches[size_t(i)]);
    for (int i = 0; i < kr::FixedCostsItemCount; ++i) {
        ClaimableItem& Item = FItems[size_t(i)];
        const QString Name = QString::fromLatin1(FixedCostsItemKeys[i]);
        TransferBoolean(ToXML, Node, Name, Item.Claimed);
        TransferCurrency(ToXML, Node, QString(Name + QStringLiteral("Amount")), Item.Amount);
        TransferString(ToXML, Node, QString(Name + QStringLiteral("Explanation")), Item.Explanation);
    }
    TransferCurrency(ToXML, Node, "StageAmount", FStageAmount);
    TransferString(ToXML, Node, "StageExplanation", FStageExplanation);
    TransferString(ToXML, Node, "StageCalculation", FStageCalculation);
    TransferString(ToXML, Node, "AdvocacyCalculation", FAdvocacyCalculation);
    TransferString(ToXML, Node, "AdditionalClaimantsExplanation", FAdditionalClaimantsExplanation);
    TransferString(ToXML, Node, "LondonWeightingExplanation", FLondonWeightingExplanation);
    TransferCurrency(ToXML, Node, "TotalAmount", FTotalAmount);
}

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

// The FAS fee edit window: the family advocacy scheme claim of one or
// several selected advocacy steps, the fees worked out from the presets'
// table for the part's aspect as the user edits, and written on OK only
// where the user changed a value (one edit-history entry). The small
// aspect dialog asks for the aspect of a part that has none.
#pragma once

#include "windows/base/kreditwindow.h"

#include "core/framework/currency.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class TCommandHub;
class TFASFees;
class TPart;

class TFASNOPForm : public TkrModal
{
    Q_OBJECT

public:
    explicit TFASNOPForm(QWidget* Parent = nullptr);
    void SetPart(TPart* Value) { FPart = Value; }
    QComboBox* NatureOfProceedingsBox() const { return FNatureOfProceedingsBox; }
    QLabel* AspectLabel() const { return FAspectLabel; }
    void OKBtnClick() override;

protected:
    void FormShow() override;

private:
    TPart* FPart = nullptr;
    QComboBox* FNatureOfProceedingsBox = nullptr;
    QLabel* FAspectLabel = nullptr;
};

class TEditFASForm : public TkrEditWindow
{
    Q_OBJECT

public:
    explicit TEditFASForm(QWidget* Parent = nullptr);

    void OKBtnClick() override;

    // --- Controls ------------------------------------------------------------
    QCheckBox* FASEnabledBox() const { return FFASEnabledBox; }
    QLabel* WarningLabel() const { return FWarningLabel; }
    QLineEdit* FEInitialsBox() const { return FFEInitialsBox; }
    QComboBox* CourtLevelBox() const { return FCourtLevelBox; }
    QComboBox* HearingTypeBox() const { return FHearingTypeBox; }
    QLineEdit* ActualTimeSpentBox() const { return FActualTimeSpentBox; }
    QLineEdit* HearingUnitsBox() const { return FHearingUnitsBox; }
    QLabel* HearingUnitsLabel() const { return FHearingUnitsLabel; }
    QLineEdit* RateBox() const { return FRateBox; }
    QLineEdit* CostBox() const { return FCostBox; }
    QCheckBox* SettlementFeeBox() const { return FSettlementFeeBox; }
    QLineEdit* SettlementFeeCostBox() const { return FSettlementFeeCostBox; }
    QCheckBox* BoltOnAllegationsOfHarmBox() const { return FBoltOnAllegationsOfHarmBox; }
    QCheckBox* BoltOnLackOfUnderstandingBox() const { return FBoltOnLackOfUnderstandingBox; }
    QCheckBox* BoltOnExpertCrossExaminedBox() const { return FBoltOnExpertCrossExaminedBox; }
    QLineEdit* BoltOnPercentageBox() const { return FBoltOnPercentageBox; }
    QLineEdit* BoltOnCostBox() const { return FBoltOnCostBox; }
    QCheckBox* BoltOnBundleBox() const { return FBoltOnBundleBox; }
    QComboBox* BoltOnBundleTypeBox() const { return FBoltOnBundleTypeBox; }
    QLineEdit* BundleCostBox() const { return FBundleCostBox; }
    QCheckBox* BoltOnTravelBox() const { return FBoltOnTravelBox; }
    QLineEdit* TravelDaysBox() const { return FTravelDaysBox; }
    QLineEdit* TravelCostBox() const { return FTravelCostBox; }
    QLineEdit* BoltOnTravelDistanceBox() const { return FBoltOnTravelDistanceBox; }
    QLineEdit* BoltOnTravelReasonsBox() const { return FBoltOnTravelReasonsBox; }
    QLabel* TotalLabel() const { return FTotalLabel; }
    uint8_t NatureOfProceedings() const { return FNatureOfProceedings; }

    // --- The events of the controls (the window's handlers call them) ------
    void ActualTimeSpentExit();
    void HearingUnitsExit();
    void RateExit();
    void DefaultUnits();
    void HearingTypeChange();
    void CourtLevelChange();

protected:
    void FormShow() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TFASFees* FeeTable() const;
    bool IsFAS() const;
    bool IsFinalHearing() const;
    bool IsInterimOrFDR() const;
    bool IsAdvocatesMeeting() const;
    int Minutes(const QString& Text) const;
    void UpdateEnabledControls();
    bool UpdateHearingUnits(const QString& Previous);
    void UpdateRate();
    void UpdateCost(bool Ask);
    void UpdateBoltOnPercentage();
    void UpdateBoltOnCost();
    void UpdateBundleCost();
    void UpdateSettlementFeeCost();
    void UpdateTravelDays();
    void UpdateTravelCost();
    void UpdateTotalLabel();
    static void WriteAmount(QLineEdit* Box, Currency Amount);
    static Currency ReadAmount(const QLineEdit* Box);

    // What the window showed on opening: tri-states 0 unchecked, 1
    // checked, 2 mixed; texts empty when mixed; court level -1 mixed.
    int FFASEnabled = 0;
    int FCourtLevel = 0;
    QString FHearingType, FActualTimeSpent, FHearingUnits, FRate, FCost;
    int FSettlementFee = 0;
    QString FSettlementFeeCost;
    int FBoltOnLackOfUnderstanding = 0, FBoltOnExpertCrossExamined = 0, FBoltOnAllegationsOfHarm = 0;
    QString FBoltOnPercentage, FBoltOnCost;
    int FBoltOnBundle = 0;
    QString FBoltOnBundleType, FBundleCost;
    int FBoltOnTravel = 0;
    QString FTravelDays, FTravelCost, FBoltOnTravelReasons, FBoltOnTravelDistance;
    bool FUpdating = false;
    uint8_t FNatureOfProceedings = 0;
    QString FOldUnits, FOldTimeSpent;
    int FDate = 0;
    QString FFEInitials;

    QCheckBox* FFASEnabledBox = nullptr;
    QLabel* FWarningLabel = nullptr;
    QLineEdit* FFEInitialsBox = nullptr;
    QComboBox* FCourtLevelBox = nullptr;
    QComboBox* FHearingTypeBox = nullptr;
    QLineEdit* FActualTimeSpentBox = nullptr;
    QLineEdit* FHearingUnitsBox = nullptr;
    QLabel* FHearingUnitsLabel = nullptr;
    QLineEdit* FRateBox = nullptr;
    QLineEdit* FCostBox = nullptr;
    QCheckBox* FSettlementFeeBox = nullptr;
    QLineEdit* FSettlementFeeCostBox = nullptr;
    QCheckBox* FBoltOnAllegationsOfHarmBox = nullptr;
    QCheckBox* FBoltOnLackOfUnderstandingBox = nullptr;
    QCheckBox* FBoltOnExpertCrossExaminedBox = nullptr;
    QLineEdit* FBoltOnPercentageBox = nullptr;
    QLineEdit* FBoltOnCostBox = nullptr;
    QCheckBox* FBoltOnBundleBox = nullptr;
    QComboBox* FBoltOnBundleTypeBox = nullptr;
    QLineEdit* FBundleCostBox = nullptr;
    QCheckBox* FBoltOnTravelBox = nullptr;
    QLineEdit* FTravelDaysBox = nullptr;
    QLineEdit* FTravelCostBox = nullptr;
    QLineEdit* FBoltOnTravelDistanceBox = nullptr;
    QLineEdit* FBoltOnTravelReasonsBox = nullptr;
    QLabel* FTotalLabel = nullptr;
};

// The opener of the FAS window over a list of steps: steps that are no
// advocacy steps are first set to a solicitor's hearing when the user
// agrees.
void RegisterFASWindow(TCommandHub& Hub);

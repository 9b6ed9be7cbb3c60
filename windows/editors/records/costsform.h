// The costs of assessment of the current part: the costs draftsman's fee as
// a percentage, the provision for attending the assessment, the claim of
// schedule costs at prescribed rates and of case-plan costs as a stage, and
// the buttons to the part's costs attendances and disbursements.
//
// There is no OK: each control writes its value when it is left or
// clicked, and records its own history entry through the control wrappers.
// The window looks up the current part's costs at each use, so an undo that
// reads the bill back never leaves it writing to the costs it showed before.
#pragma once

#include "windows/base/krmodeless.h"

class QLabel;
class QPushButton;
class QWidget;
class TCommandHub;
class TCosts;
class TkrAdvComboBox;
class TkrAdvEdit;
class TkrCheckBox;
class TkrComboBox;
class TkrRadioGroup;

class TCostsForm : public TkrModeless
{
    Q_OBJECT

public:
    explicit TCostsForm(QWidget* Parent = nullptr);

    // The costs of the current part; null without a current part.
    static TCosts* CurrentCosts();

    TkrCheckBox* CDFeeEnabledBox() const { return FCDFeeEnabledBox; }
    TkrAdvEdit* CDFeePercentageBox() const { return FCDFeePercentageBox; }
    TkrComboBox* CDFEePartStartBox() const { return FCDFEePartStartBox; }
    TkrCheckBox* CDFeeIPBox() const { return FCDFeeIPBox; }
    TkrCheckBox* CDFEeCLSBox() const { return FCDFEeCLSBox; }
    TkrRadioGroup* CDFeeClaimAsBox() const { return FCDFeeClaimAsBox; }
    TkrAdvEdit* CDFeeHourlyRateBox() const { return FCDFeeHourlyRateBox; }
    TkrAdvEdit* CDFeeInitialsBox() const { return FCDFeeInitialsBox; }
    TkrAdvEdit* CDFeeDateBox() const { return FCDFeeDateBox; }
    TkrAdvComboBox* CDFeeCodeBox() const { return FCDFeeCodeBox; }
    TkrCheckBox* CDFeeAdditionalInfobox() const { return FCDFeeAdditionalInfobox; }
    TkrCheckBox* AttendingAssessmentBox() const { return FAttendingAssessmentBox; }
    TkrCheckBox* SchCostsAtPrecRatesBox() const { return FSchCostsAtPrecRatesBox; }
    TkrCheckBox* ClaimCasePlanCostsAsSeparateStageBox() const { return FClaimCasePlanCostsAsSeparateStageBox; }
    QPushButton* AttsBtn() const { return FAttsBtn; }
    QPushButton* DisbsBtn() const { return FDisbsBtn; }
    QLabel* AttsLabel() const { return FAttsLabel; }
    QLabel* DisbsLabel() const { return FDisbsLabel; }

    void UpdateControls() override;
    void WindowUpdateEx() override;
    void CLSIPRefresh() override;
    // The activity list for "Claim as": the disbursement types, or the
    // legal-aid activities for the two profit-cost kinds.
    void UpdateLAActivities();
    // Right Shift + right Ctrl + A / D press the two buttons.
    bool FormShortCut(int& Key, int ShiftState) override;

protected:
    void FormShow() override;

private:
    void CDFeeEnabledBoxClick();
    void CDFEePartStartBoxChange();
    void CDFeeClaimAsBoxClick();
    // One of the fee's or the costs' flags from its check box.
    void FlagClick(TkrCheckBox* Box);
    // The fee's edit boxes and lists emptied and every fee control
    // disabled (the stored values stay).
    void ClearFeeControls();
    void ApplyVisibility();

    TkrCheckBox* FCDFeeEnabledBox = nullptr;
    TkrAdvEdit* FCDFeePercentageBox = nullptr;
    TkrComboBox* FCDFEePartStartBox = nullptr;
    TkrCheckBox* FCDFeeIPBox = nullptr;
    TkrCheckBox* FCDFEeCLSBox = nullptr;
    TkrRadioGroup* FCDFeeClaimAsBox = nullptr;
    TkrAdvEdit* FCDFeeHourlyRateBox = nullptr;
    TkrAdvEdit* FCDFeeInitialsBox = nullptr;
    TkrAdvEdit* FCDFeeDateBox = nullptr;
    TkrAdvComboBox* FCDFeeCodeBox = nullptr;
    TkrCheckBox* FCDFeeAdditionalInfobox = nullptr;
    TkrCheckBox* FAttendingAssessmentBox = nullptr;
    TkrCheckBox* FSchCostsAtPrecRatesBox = nullptr;
    TkrCheckBox* FClaimCasePlanCostsAsSeparateStageBox = nullptr;
    QWidget* FInitialsRow = nullptr;
    QWidget* FCodeRow = nullptr;
    QPushButton* FAttsBtn = nullptr;
    QPushButton* FDisbsBtn = nullptr;
    QLabel* FAttsLabel = nullptr;
    QLabel* FDisbsLabel = nullptr;
    bool FUpdating = false;
};

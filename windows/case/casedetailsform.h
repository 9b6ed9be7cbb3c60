// The case details window: the court and case number, the matter, the
// parties to the action, the notice-of-commencement figures, the basis of
// assessment, the legal-aid case type and the Court of Protection details of
// the current bill, each stored as its control is left or changed; and the
// buttons that open the settings windows of the bill's documents. Modeless,
// at most one; it records no edit-history entry of its own.
#pragma once

#include "windows/base/krmodeless.h"

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;
class TCaseDetails;
class TCommandHub;
class TExitComboBox;
class TExitEdit;
class TExitMemo;
class TkrGrid;

class TCaseDetailsForm : public TkrModeless
{
    Q_OBJECT

public:
    explicit TCaseDetailsForm(QWidget* Parent = nullptr);

    TCaseDetails* CaseDetailsObj() const { return FCaseDetails; }
    void SetCaseDetailsObj(TCaseDetails* Value) { FCaseDetails = Value; }

    void UpdateControls() override;
    void CLSIPRefresh() override;
    // 0 the parties grid, 1 case number, 2 court name, 3 matter of, 4
    // service date, 5 and 6 the start and end dates, 7 property address.
    QWidget* GetIndexedControl(int Index) override;

    // --- Controls ------------------------------------------------------------
    TExitMemo* CaseNumberBox() const { return FCaseNumberBox; }
    TExitMemo* CourtMatterOfBox() const { return FCourtMatterOfBox; }
    QComboBox* CourtTypeBox() const { return FCourtTypeBox; }
    QComboBox* CourtDivisionBox() const { return FCourtDivisionBox; }
    QComboBox* CourtSubDivisionBox() const { return FCourtSubDivisionBox; }
    TExitEdit* CourtNameBox() const { return FCourtNameBox; }
    TExitComboBox* CaseTypeBox() const { return FCaseTypeBox; }
    TExitEdit* SCCORefBox() const { return FSCCORefBox; }
    TkrGrid* PartiesGrid() const { return FPartiesGrid; }
    QWidget* NOCPanel() const { return FNOCPanel; }
    TExitEdit* NOCCourtFeeBox() const { return FNOCCourtFeeBox; }
    TExitEdit* NOCDefCostsCertFeeBox() const { return FNOCDefCostsCertFeeBox; }
    TExitEdit* NOCDefCostsCertCostsBox() const { return FNOCDefCostsCertCostsBox; }
    TExitEdit* NOCHearingEstimateBox() const { return FNOCHearingEstimateBox; }
    TExitEdit* NOCServiceDateBox() const { return FNOCServiceDateBox; }
    QPushButton* NOCPresetsBtn() const { return FNOCPresetsBtn; }
    QMenu* PresetsPopUp() const { return FPresetsPopUp; }
    QWidget* AssessmentInstrumentsPanel() const { return FAssessmentPanel; }
    QComboBox* AssessmentBasisBox() const { return FAssessmentBasisBox; }
    QWidget* COPPanel() const { return FCOPPanel; }
    TExitComboBox* COPBillTypeBox() const { return FCOPBillTypeBox; }
    TExitEdit* OPGEstimateBox() const { return FOPGEstimateBox; }
    TExitEdit* GMStartDateBox() const { return FGMStartDateBox; }
    TExitEdit* GMEndDateBox() const { return FGMEndDateBox; }
    TExitEdit* PropertyAddressBox() const { return FPropertyAddressBox; }
    QPushButton* BillSectionsBtn() const { return FBillSectionsBtn; }
    QPushButton* ReportBtn() const { return FReportBtn; }
    QPushButton* JBillBtn() const { return FJBillBtn; }
    QPushButton* CostsBudgetBtn() const { return FCostsBudgetBtn; }
    QPushButton* BreakdownBtn() const { return FBreakdownBtn; }
    QPushButton* CLAIM1Btn() const { return FCLAIM1Btn; }
    QPushButton* CasePlanBtn() const { return FCasePlanBtn; }

    // The preset menu from the presets' notice-of-commencement entries, and
    // one entry applied through the boxes' exit handlers.
    void BuildPresetMenu();
    void ApplyPreset(int Index);

protected:
    void FormShow() override;
    void HubMessage(const TkrMessageEvent& Message) override;

private:
    // The case details the handlers write to: those shown, while a bill is
    // open.
    TCaseDetails* Target() const;
    void CourtTypeChange();
    void DivisionStep();
    void SubDivisionStep();
    void COPDetailStep();
    void LayOut();
    // An amount box left: its text stored, then the stored amount shown.
    void AmountExit(TExitEdit* Box);
    QString AmountCurrStr(const TExitEdit* Box) const;

    TCaseDetails* FCaseDetails = nullptr;
    bool FFilling = false;

    TExitMemo* FCaseNumberBox = nullptr;
    TExitMemo* FCourtMatterOfBox = nullptr;
    QComboBox* FCourtTypeBox = nullptr;
    QComboBox* FCourtDivisionBox = nullptr;
    QComboBox* FCourtSubDivisionBox = nullptr;
    TExitEdit* FCourtNameBox = nullptr;
    TExitComboBox* FCaseTypeBox = nullptr;
    QLabel* FCaseTypeLabel = nullptr;
    TExitEdit* FSCCORefBox = nullptr;
    QLabel* FSCCORefLabel = nullptr;
    QWidget* FPartyPanel = nullptr;
    TkrGrid* FPartiesGrid = nullptr;
    QWidget* FLowerPanel = nullptr;
    QWidget* FNOCPanel = nullptr;
    TExitEdit* FNOCCourtFeeBox = nullptr;
    TExitEdit* FNOCDefCostsCertFeeBox = nullptr;
    QLabel* FNOCDefCostsCertFeeLabel = nullptr;
    TExitEdit* FNOCDefCostsCertCostsBox = nullptr;
    QLabel* FNOCDefCostsCertCostsLabel = nullptr;
    TExitEdit* FNOCHearingEstimateBox = nullptr;
    QLabel* FNOCHearingEstimateLabel = nullptr;
    TExitEdit* FNOCServiceDateBox = nullptr;
    QLabel* FNOCServiceDateLabel = nullptr;
    QPushButton* FNOCPresetsBtn = nullptr;
    QMenu* FPresetsPopUp = nullptr;
    QWidget* FAssessmentPanel = nullptr;
    QPushButton* FAssessmentInstrumentsBtn = nullptr;
    QComboBox* FAssessmentBasisBox = nullptr;
    QLabel* FAssessmentBasisLabel = nullptr;
    QWidget* FCOPPanel = nullptr;
    TExitComboBox* FCOPBillTypeBox = nullptr;
    TExitEdit* FOPGEstimateBox = nullptr;
    QLabel* FOPGEstimateLabel = nullptr;
    TExitEdit* FGMStartDateBox = nullptr;
    QLabel* FGMStartDateLabel = nullptr;
    TExitEdit* FGMEndDateBox = nullptr;
    QLabel* FGMEndDateLabel = nullptr;
    TExitEdit* FPropertyAddressBox = nullptr;
    QLabel* FPropertyAddressLabel = nullptr;
    QWidget* FButtonPanel = nullptr;
    QPushButton* FBillSectionsBtn = nullptr;
    QPushButton* FReportBtn = nullptr;
    QPushButton* FJBillBtn = nullptr;
    QPushButton* FCostsBudgetBtn = nullptr;
    QPushButton* FBreakdownBtn = nullptr;
    QPushButton* FCLAIM1Btn = nullptr;
    QPushButton* FCasePlanBtn = nullptr;
};

// Registers the opener of the case details window (Variable holds it while
// open).
void RegisterCaseDetailsWindow(TCommandHub& Hub, TCaseDetailsForm*& Variable);

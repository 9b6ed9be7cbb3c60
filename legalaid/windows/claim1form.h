// The legal-aid claim window ("Legal Aid Claim Settings"): the answers of
// the current bill's claim that the CLAIM 1, CLAIM 1A and CCMS claims ask
// and the bill's work does not answer, in thirteen pages chosen from a
// section list. Modeless, at most one; every control writes its property of
// the claim at once (or when it is left), so there is no OK or Cancel, and
// each change is one entry of the edit history through the controls' change
// reports.
//
// This window builds the frame (section list, page switching, the refresh
// then the enabling of the page shown, the updating flag) and the general,
// outcome, panel, awarded and debtor pages with the CCMS part of the general
// page; the counsel and experts, assessed costs and fixed-fee pages are
// pages of their own (TClaim1Page), made in CreateOtherClaimPage.
#pragma once

#include "legalaid/legalaidtypes.h"
#include "legalaid/windows/claim1formrules.h"
#include "legalaid/windows/claim1pagehost.h"
#include "windows/base/krmodeless.h"

#include <QtCore/QString>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class TClaim1;
class TCommandHub;
class TkrCheckBox;
class TkrComboBox;
class TkrEdit;
class TkrMemo;
class TkrRadioGroup;

class TClaim1Form : public TkrModeless, public TClaim1PageHost
{
public:
    explicit TClaim1Form(QWidget* Parent = nullptr);
    ~TClaim1Form() override;

    // The claim of the current bill; null without one.
    static TClaim1* CurrentClaim();

    // --- TClaim1PageHost -----------------------------------------------------
    TClaim1* Claim() const override { return CurrentClaim(); }
    bool Updating() const override { return FUpdating; }
    void EnableClaimControls() override { EnablePageControls(); }

    // --- The assessed-costs page ----------------------------------------------
    // The page shown is "Assessed Costs".
    bool ShowingAssessedCosts() const;
    // Refills the assessed-costs page from the claim.
    void UpdateAssessedGrid();

    // --- The window's cycle ------------------------------------------------------
    void UpdateControls() override;
    int SelectorWidth() const override;
    void SetSelectorWidth(int Value) override;
    // The control of a searchable field of the claim, with its section
    // selected and shown; null when the index is unknown or its section is
    // not listed.
    QWidget* GetIndexedControl(int Index) override;
    void BuildSectionList();
    void ShowSection();
    void SectionBoxClick();
    void EnablePageControls();
    // The page-4 refresh, unless the window is closing (message 3032).
    void OnUpdateAssessedCosts();
    // The claim type the four controls give, and their setting from the
    // claim's.
    TClaim1ClaimType ClaimTypeFromControls() const;
    void ShowClaimType();
    bool IsAssessedByCourt() const;
    // The page with that number, and the number of the page shown.
    QWidget* Page(int PageNo) const;
    int ActivePageNo() const;

    // --- The general page --------------------------------------------------------
    QListWidget* SectionBox() const { return FSectionBox; }
    QStackedWidget* PageControl() const { return FPageControl; }
    QWidget* Panel2() const { return FPanel2; }
    TkrRadioGroup* ClaimTypeBox() const { return FClaimTypeBox; }
    TkrCheckBox* ClaimWithFASBox() const { return FClaimWithFASBox; }
    TkrCheckBox* CourtBillVoluntaryBox() const { return FCourtBillVoluntaryBox; }
    TkrCheckBox* CourtBillSummaryBox() const { return FCourtBillSummaryBox; }
    QLabel* CourtBillSummaryLabel() const { return FCourtBillSummaryLabel; }
    TkrRadioGroup* CLAIM1ABox() const { return FCLAIM1ABox; }
    TkrCheckBox* ExceptionalFundingBox() const { return FExceptionalFundingBox; }
    QStackedWidget* GeneralPageControl() const { return FGeneralPageControl; }
    QWidget* GeneralFormPage() const { return FGeneralFormPage; }
    QWidget* GeneralCCMSPage() const { return FGeneralCCMSPage; }
    TkrRadioGroup* LegalHelpBox() const { return FLegalHelpBox; }
    TkrEdit* LegalHelpCostsBox() const { return FLegalHelpCostsBox; }
    QLabel* LegalHelpCostsLabel() const { return FLegalHelpCostsLabel; }
    TkrEdit* LegalHelpSignedDateBox() const { return FLegalHelpSignedDateBox; }
    QLabel* LegalHelpSignedDateLabel() const { return FLegalHelpSignedDateLabel; }
    TkrRadioGroup* CostsOfAllSolicitorsBox() const { return FCostsOfAllSolicitorsBox; }
    TkrMemo* CostsOfAllSolicitorsReasonsBox() const;
    QLabel* ReasonsLabel() const { return FReasonsLabel; }
    TkrRadioGroup* FurtherClaimsBox() const { return FFurtherClaimsBox; }
    TkrCheckBox* BlankDisbMarkBox() const { return FBlankDisbMarkBox; }
    TkrCheckBox* BlankDatesToTopBox() const { return FBlankDatesToTopBox; }
    TkrEdit* ScheduleRowHeightBox() const { return FScheduleRowHeightBox; }
    TkrEdit* StageNoBox() const { return FStageNoBox; }

    // --- The CCMS part of the general page -------------------------------------
    TkrRadioGroup* CCMSBillTypeBox() const { return FCCMSBillTypeBox; }
    TkrEdit* ClaimRefBox() const { return FClaimRefBox; }
    TkrRadioGroup* ProviderLocationBox() const { return FProviderLocationBox; }
    TkrEdit* DateOfCourtAssessmentBox() const { return FDateOfCourtAssessmentBox; }
    TkrEdit* BillRefAppealBox() const { return FBillRefAppealBox; }
    QLabel* BillRefAppealLabel() const { return FBillRefAppealLabel; }
    TkrCheckBox* BillForPreHCCBox() const { return FBillForPreHCCBox; }
    TkrCheckBox* BillSentToClientBox() const { return FBillSentToClientBox; }
    TkrEdit* DateClientApprovalBox() const { return FDateClientApprovalBox; }
    TkrComboBox* ClientResponseBox() const { return FClientResponseBox; }
    TkrCheckBox* SDPricingBox() const { return FSDPricingBox; }
    TkrRadioGroup* SDExtraInfoBox() const { return FSDExtraInfoBox; }
    TkrRadioGroup* SDAttendancesBox() const { return FSDAttendancesBox; }
    TkrRadioGroup* SDDisbursementsBox() const { return FSDDisbursementsBox; }
    TkrCheckBox* SDColourBox() const { return FSDColourBox; }
    TkrCheckBox* SDPricingSummaryBox() const { return FSDPricingSummaryBox; }
    TkrCheckBox* SDGeneralInfoBox() const { return FSDGeneralInfoBox; }
    TkrEdit* RoutineDateBox() const { return FRoutineDateBox; }
    TkrEdit* RoutineFEBox() const { return FRoutineFEBox; }
    QPushButton* CCMSAdvancedBtn() const { return FCCMSAdvancedBtn; }
    // Runs the advanced options dialog over the claim: its four answers
    // reach the claim only through OK, as one entry of the edit history.
    void CCMSAdvancedBtnClick();

    // --- The outcome page --------------------------------------------------------
    TkrCheckBox* IssueOfProceedingsBox() const { return FIssueOfProceedingsBox; }
    TkrEdit* IssueOfProceedingsDateBox() const { return FIssueOfProceedingsDateBox; }
    TkrCheckBox* FinalWorkBox() const { return FFinalWorkBox; }
    TkrEdit* FinalWorkDateBox() const { return FFinalWorkDateBox; }
    TkrComboBox* OutcomeStageBox() const { return FOutcomeBoxes[0]; }
    TkrComboBox* OutcomeHowBox() const { return FOutcomeBoxes[1]; }
    TkrComboBox* OutcomeResultBox() const { return FOutcomeBoxes[2]; }
    TkrComboBox* OutcomeADRBox() const { return FOutcomeBoxes[3]; }
    TkrComboBox* OutcomeBenefitsBox() const { return FOutcomeBoxes[4]; }
    TkrCheckBox* CostsAwardedBox() const { return FCostsAwardedBox; }
    TkrCheckBox* DamagesAwardedBox() const { return FDamagesAwardedBox; }
    TkrCheckBox* PropertyAwardedBox() const { return FPropertyAwardedBox; }
    TkrRadioGroup* WastedCostsBox() const { return FWastedCostsBox; }
    TkrEdit* LateSubmissionDateBox() const { return FLateSubmissionDateBox; }
    TkrMemo* LateSubmissionReasonsBox() const;

    // --- The panel page ----------------------------------------------------------
    TkrCheckBox* PanelMemberSFLABox() const { return FPanelMemberSFLABox; }
    TkrCheckBox* PanelmemberChildrenActBox() const { return FPanelmemberChildrenActBox; }
    QLabel* PanelMemberNameLabel() const { return FPanelMemberNameLabel; }
    TkrEdit* PanelMemberName1Box() const { return FPanelMemberName1Box; }
    TkrEdit* PanelMemberName2Box() const { return FPanelMemberName2Box; }
    TkrEdit* CertificationNameBox() const { return FCertificationNameBox; }

    // --- The awarded and debtor pages: their text boxes by property ------------
    // The edit or memo of a text property of pages 5 and 6 by its name
    // ("PreCertCosts", "DebtorSurname"); null when none.
    QWidget* TextBox(const QString& Property) const;
    TkrRadioGroup* LegalHelpCostsIncBox() const { return FLegalHelpCostsIncBox; }
    TkrRadioGroup* MeansDeterminationBox() const { return FMeansDeterminationBox; }
    TkrRadioGroup* LeaveRequiredBox() const { return FLeaveRequiredBox; }
    TkrRadioGroup* OfferMadeBox() const { return FOfferMadeBox; }
    TkrRadioGroup* DebtorEmployedBox() const { return FDebtorEmployedBox; }
    TkrRadioGroup* DebtorLABox() const { return FDebtorLABox; }

protected:
    void FormShow() override;
    void HubMessage(const TkrMessageEvent& Message) override;
    void SelectControlText(const TkrSelectControlTextEvent& Event) override;

private:
    class TUpdatingScope;
    // The box of each text field of the claim (in the order of the table
    // of text fields), made where its page lays it out.
    std::vector<QWidget*> FTextBoxes;
    QWidget* MakeTextBox(const char* Name, QWidget* Parent);
    // Writes the box's text to the claim and shows what the claim kept.
    void StoreText(int Field);
    void ShowText(int Field, const TClaim1& Claim);
    void ShowTexts(int PageNo, const TClaim1& Claim);
    int SelectedPageNo() const;

    QWidget* MakePage(int PageNo);
    QWidget* CreateOtherClaimPage(int PageNo);
    QWidget* BuildGeneralPage();
    QWidget* BuildGeneralFormPage();
    QWidget* BuildGeneralCCMSPage();
    QWidget* BuildOutcomePage();
    QWidget* BuildPanelPage();
    QWidget* BuildAwardedPage();
    QWidget* BuildDebtorPage();
    void ConnectGeneral();
    void ConnectCCMS();
    void ConnectOutcome();
    void ConnectPanel();
    void ConnectTextFields();

    void RefreshPage(int PageNo);
    void RefreshGeneral();
    void RefreshCCMS(const TClaim1& C);
    void RefreshOutcome();
    void RefreshPanel();
    void RefreshAwarded();
    void RefreshDebtor();
    void EnableGeneral();
    void EnableCCMS();
    void EnableOutcome();
    void EnablePanel();
    void EnableAwarded();

    void ClaimTypeClick();
    void FormTypeClick();

    bool FUpdating = false;
    // The section list's least width, unless a stored width is narrower.
    int FLeastSelectorWidth = 125;

    QWidget* FPanel2 = nullptr;
    QListWidget* FSectionBox = nullptr;
    QStackedWidget* FPageControl = nullptr;
    QWidget* FPages[kr::c1pPageCount] = {};

    TkrRadioGroup* FClaimTypeBox = nullptr;
    TkrCheckBox* FClaimWithFASBox = nullptr;
    TkrCheckBox* FCourtBillVoluntaryBox = nullptr;
    TkrCheckBox* FCourtBillSummaryBox = nullptr;
    QLabel* FCourtBillSummaryLabel = nullptr;
    TkrRadioGroup* FCLAIM1ABox = nullptr;
    TkrCheckBox* FExceptionalFundingBox = nullptr;
    QStackedWidget* FGeneralPageControl = nullptr;
    QWidget* FGeneralFormPage = nullptr;
    QWidget* FGeneralCCMSPage = nullptr;
    TkrRadioGroup* FLegalHelpBox = nullptr;
    TkrEdit* FLegalHelpCostsBox = nullptr;
    QLabel* FLegalHelpCostsLabel = nullptr;
    TkrEdit* FLegalHelpSignedDateBox = nullptr;
    QLabel* FLegalHelpSignedDateLabel = nullptr;
    TkrRadioGroup* FCostsOfAllSolicitorsBox = nullptr;
    QLabel* FReasonsLabel = nullptr;
    TkrRadioGroup* FFurtherClaimsBox = nullptr;
    TkrCheckBox* FBlankDisbMarkBox = nullptr;
    TkrCheckBox* FBlankDatesToTopBox = nullptr;
    TkrEdit* FScheduleRowHeightBox = nullptr;
    TkrEdit* FStageNoBox = nullptr;

    TkrRadioGroup* FCCMSBillTypeBox = nullptr;
    TkrEdit* FClaimRefBox = nullptr;
    TkrRadioGroup* FProviderLocationBox = nullptr;
    TkrEdit* FDateOfCourtAssessmentBox = nullptr;
    QLabel* FDateOfCourtAssessmentLabel = nullptr;
    TkrEdit* FBillRefAppealBox = nullptr;
    QLabel* FBillRefAppealLabel = nullptr;
    TkrCheckBox* FBillForPreHCCBox = nullptr;
    TkrCheckBox* FBillSentToClientBox = nullptr;
    TkrEdit* FDateClientApprovalBox = nullptr;
    TkrComboBox* FClientResponseBox = nullptr;
    TkrCheckBox* FSDPricingBox = nullptr;
    TkrRadioGroup* FSDExtraInfoBox = nullptr;
    TkrRadioGroup* FSDAttendancesBox = nullptr;
    TkrRadioGroup* FSDDisbursementsBox = nullptr;
    TkrCheckBox* FSDColourBox = nullptr;
    TkrCheckBox* FSDPricingSummaryBox = nullptr;
    TkrCheckBox* FSDGeneralInfoBox = nullptr;
    TkrEdit* FRoutineDateBox = nullptr;
    TkrEdit* FRoutineFEBox = nullptr;
    QPushButton* FCCMSAdvancedBtn = nullptr;

    TkrCheckBox* FIssueOfProceedingsBox = nullptr;
    TkrEdit* FIssueOfProceedingsDateBox = nullptr;
    TkrCheckBox* FFinalWorkBox = nullptr;
    TkrEdit* FFinalWorkDateBox = nullptr;
    TkrComboBox* FOutcomeBoxes[5] = {};
    TkrCheckBox* FCostsAwardedBox = nullptr;
    TkrCheckBox* FDamagesAwardedBox = nullptr;
    TkrCheckBox* FPropertyAwardedBox = nullptr;
    TkrRadioGroup* FWastedCostsBox = nullptr;
    TkrEdit* FLateSubmissionDateBox = nullptr;

    TkrCheckBox* FPanelMemberSFLABox = nullptr;
    TkrCheckBox* FPanelmemberChildrenActBox = nullptr;
    QLabel* FPanelMemberNameLabel = nullptr;
    TkrEdit* FPanelMemberName1Box = nullptr;
    TkrEdit* FPanelMemberName2Box = nullptr;
    QLabel* FCertificationNameLabel = nullptr;
    TkrEdit* FCertificationNameBox = nullptr;

    TkrRadioGroup* FLegalHelpCostsIncBox = nullptr;
    TkrRadioGroup* FMeansDeterminationBox = nullptr;
    TkrRadioGroup* FLeaveRequiredBox = nullptr;
    TkrRadioGroup* FOfferMadeBox = nullptr;
    TkrRadioGroup* FDebtorEmployedBox = nullptr;
    TkrRadioGroup* FDebtorLABox = nullptr;
    QWidget* FAwardedValueBox = nullptr;
    QWidget* FAwardedRecoveredBox = nullptr;
};

// The hub's opener of the claim window (one instance held in Slot).
void RegisterClaim1Window(TCommandHub& Hub, TClaim1Form*& Slot);

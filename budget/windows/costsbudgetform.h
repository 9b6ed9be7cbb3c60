// The costs budget window: the current bill's costs budget (its dates,
// values of claim, exclusions, assumptions, budget-percentage costs and
// variation), the bill's budget phases in a grid and each opponent budget on
// a tab of its own, with the budget totals the background calculation keeps
// up to date, coloured against the phases' and the client's budgets.
//
// Modeless, at most one. Every control stores its property at once (edits
// when they are left), each change one entry of the edit history through
// the controls' change reports.
#pragma once

#include "hub/cbcalcslot.h"
#include "windows/base/krmodeless.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTimer;
class TBill;
class TCostsBudget;
class TCostsBudgetPhase;
class TkrCheckBox;
class TkrEdit;
class TkrGrid;
class TkrMemo;
class TkrRadioGroup;
class TOpponentBudget;
class TNewOpponentBudgetForm;

// The amount as a percentage of Budget, rounded up to a whole number
// (Budget above zero).
int32_t BudgetPercentRoundedUp(int64_t AmountRaw, int64_t BudgetRaw);

class TCostsBudgetForm : public TkrModeless, public TCostsBudgetCalcWindow
{
public:
    explicit TCostsBudgetForm(QWidget* Parent = nullptr);
    ~TCostsBudgetForm() override;

    // The budget document of the current bill; null without one.
    static TCostsBudget* CurrentBudget();

    enum TPage : int { pgGeneral, pgExclusions, pgAssumptions, pgBudgetCosts, pgVariation, pgOpponentBudget };

    // --- The window's members ----------------------------------------------
    void UpdateControls() override;
    void UpdateTabs(int Index);
    void TabSetChange(int NewTab);
    void EnablePanels(int TabIndex);
    void PanelPageListClick() { EnablePanels(-1); }
    void Commit() override;
    // A search hit: the control, its page shown first (a negative index is
    // the name of the opponent budget at -1 - Index).
    QWidget* GetIndexedControl(int Index) override;
    static int SpecialGridCreationSort(const TCostsBudgetPhase* A, const TCostsBudgetPhase* B);
    // "-": asks, then deletes the current opponent budget.
    void DeleteOpponentBudgetBtnClick();
    // "+": asks a name in the new opponent budget dialog, then adds the
    // budget with the default phases and shows its tab.
    void AddOpponentBudgetBtnClick();
    // Runs the dialog modally (tests answer it in its place).
    std::function<int(TNewOpponentBudgetForm&)> ExecNewOpponentDialog;

    // --- The calculation ------------------------------------------------------
    void UpdateTotals() override;
    void CalcTimerTimer();
    void StopCalcThread(bool DontRestart) override;
    void DisplayTotals() override;
    void CalculationAbandoned() override;
    int TabIndex() const override;
    void RestoreTabs(int TabIndex) override { UpdateTabs(TabIndex); }
    bool Calculating() const { return FCalculating; }
    bool DontRestart() const { return FDontRestart; }
    QTimer* CalcTimer() const { return FCalcTimer; }

    // --- Controls ---------------------------------------------------------------
    QListWidget* PanelPageList() const { return FPanelPageList; }
    QStackedWidget* PanelPageControl() const { return FPanelPageControl; }
    QStackedWidget* PageControl() const { return FPageControl; }
    QWidget* OwnSheet() const { return FOwnSheet; }
    QWidget* OpponentSheet() const { return FOpponentSheet; }
    TkrGrid* PhasesGrid() const { return FPhasesGrid; }
    TkrGrid* OpponentPhasesGrid() const { return FOpponentPhasesGrid; }
    QTabBar* TabSet() const { return FTabSet; }
    QPushButton* AddOpponentBudgetBtn() const { return FAddBtn; }
    QPushButton* DeleteOpponentBudgetBtn() const { return FDeleteBtn; }
    TkrEdit* DateBox() const { return FDateBox; }
    TkrEdit* CMCDateBox() const { return FCMCDateBox; }
    TkrRadioGroup* BudgetCalcModeBox() const { return FBudgetCalcModeBox; }
    TkrEdit* ClientBudgetBox() const { return FClientBudgetBox; }
    TkrCheckBox* CostsOfAssessmentBox() const { return FCostsOfAssessmentBox; }
    QLabel* CostsOfAssessmentNote() const { return FLabel7; }
    TkrCheckBox* CourtFeesBox() const { return FCourtFeesBox; }
    TkrEdit* ValueOfClaimBox() const { return FValueOfClaimBox; }
    TkrEdit* ValueOfCounterclaimBox() const { return FValueOfCounterclaimBox; }
    TkrEdit* ValueOfAdditionalClaimBox() const { return FValueOfAdditionalClaimBox; }
    TkrCheckBox* IncludeOwnBudgetInDiscussionBox() const { return FIncludeOwnBudgetInDiscussionBox; }
    TkrMemo* OtherExclusionBox() const { return FOtherExclusionBox; }
    TkrMemo* HourlyRateAssumptionsBox() const { return FHourlyRateAssumptionsBox; }
    TkrCheckBox* IncludeBudgetPercentageCostsBox() const { return FIncludeBudgetPercentageCostsBox; }
    TkrCheckBox* BudgetPercentageAutoBox() const { return FBudgetPercentageAutoBox; }
    TkrCheckBox* BudgetPercentageFutureBox() const { return FBudgetPercentageFutureBox; }
    TkrEdit* BudgetPercentage1Box() const { return FBudgetPercentage1Box; }
    TkrEdit* BudgetPercentage2Box() const { return FBudgetPercentage2Box; }
    QLabel* BudgetPercentage1Label() const { return FBudgetPercentage1Label; }
    QLabel* BudgetPercentage2Label() const { return FBudgetPercentage2Label; }
    TkrEdit* PrecTDateBox() const { return FPrecTDateBox; }
    TkrMemo* VariationDescBox() const { return FVariationDescBox; }
    TkrEdit* OpponentNameBox() const { return FOpponentNameBox; }
    TkrEdit* OpInitialsBox() const { return FOpInitialsBox; }
    TkrCheckBox* ShowPreliminaryPointsBox() const { return FShowPreliminaryPointsBox; }
    TkrMemo* PreliminaryPointsBox() const { return FPreliminaryPointsBox; }
    TkrCheckBox* IncludeInDiscussionBox() const { return FIncludeInDiscussionBox; }
    QLabel* CaseBudgetLabel() const { return FCaseBudgetLabel; }
    QLabel* IncurredLabel() const { return FIncurredLabel; }
    QLabel* AnticipatedLabel() const { return FAnticipatedLabel; }
    QLabel* TotalLabel() const { return FTotalLabel; }
    QLabel* ClientIncurredLabel() const { return FClientIncurredLabel; }
    QLabel* ClientAnticipatedLabel() const { return FClientAnticipatedLabel; }
    QLabel* ClientTotalLabel() const { return FClientTotalLabel; }

protected:
    void FormShow() override;
    void FormClose() override;
    void LocalSettingsChanged() override;

private:
    void BuildPages();
    void ConnectControls();
    void EnableBudgetPercentages();
    // The opponent budget of the current tab; null on tab 0.
    TOpponentBudget* CurrentOpponentBudget() const;
    void SetCurrentOpponentBudgetIndex(int Index);
    void OpponentNameExit(bool NameBoxLeft);
    // The labels from the phases' figures as they are.
    void ShowTotals();

    bool FUpdating = false;
    bool FCalculating = false;
    bool FClosing = false;
    bool FDontRestart = false;
    int FShownColours = -1;
    QTimer* FCalcTimer = nullptr;

    QListWidget* FPanelPageList = nullptr;
    QStackedWidget* FPanelPageControl = nullptr;
    QStackedWidget* FPageControl = nullptr;
    QWidget* FOwnSheet = nullptr;
    QWidget* FOpponentSheet = nullptr;
    TkrGrid* FPhasesGrid = nullptr;
    TkrGrid* FOpponentPhasesGrid = nullptr;
    QTabBar* FTabSet = nullptr;
    QPushButton* FAddBtn = nullptr;
    QPushButton* FDeleteBtn = nullptr;

    TkrEdit* FDateBox = nullptr;
    TkrEdit* FCMCDateBox = nullptr;
    TkrRadioGroup* FBudgetCalcModeBox = nullptr;
    TkrEdit* FClientBudgetBox = nullptr;
    TkrCheckBox* FCostsOfAssessmentBox = nullptr;
    QLabel* FLabel7 = nullptr;
    TkrCheckBox* FCourtFeesBox = nullptr;
    TkrEdit* FValueOfClaimBox = nullptr;
    TkrEdit* FValueOfCounterclaimBox = nullptr;
    TkrEdit* FValueOfAdditionalClaimBox = nullptr;
    TkrCheckBox* FIncludeOwnBudgetInDiscussionBox = nullptr;
    TkrMemo* FOtherExclusionBox = nullptr;
    TkrMemo* FHourlyRateAssumptionsBox = nullptr;
    TkrCheckBox* FIncludeBudgetPercentageCostsBox = nullptr;
    TkrCheckBox* FBudgetPercentageAutoBox = nullptr;
    TkrCheckBox* FBudgetPercentageFutureBox = nullptr;
    TkrEdit* FBudgetPercentage1Box = nullptr;
    TkrEdit* FBudgetPercentage2Box = nullptr;
    QLabel* FBudgetPercentage1Label = nullptr;
    QLabel* FBudgetPercentage2Label = nullptr;
    TkrEdit* FPrecTDateBox = nullptr;
    TkrMemo* FVariationDescBox = nullptr;
    TkrEdit* FOpponentNameBox = nullptr;
    TkrEdit* FOpInitialsBox = nullptr;
    TkrCheckBox* FShowPreliminaryPointsBox = nullptr;
    TkrMemo* FPreliminaryPointsBox = nullptr;
    TkrCheckBox* FIncludeInDiscussionBox = nullptr;
    QLabel* FCaseBudgetLabel = nullptr;
    QLabel* FIncurredLabel = nullptr;
    QLabel* FAnticipatedLabel = nullptr;
    QLabel* FTotalLabel = nullptr;
    QLabel* FClientIncurredLabel = nullptr;
    QLabel* FClientAnticipatedLabel = nullptr;
    QLabel* FClientTotalLabel = nullptr;
};

class TCommandHub;
// The hub's opener of the costs budget window (one instance held in Slot).
void RegisterCostsBudgetWindow(TCommandHub& Hub, TCostsBudgetForm*& Slot);

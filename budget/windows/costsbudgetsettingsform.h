// The costs budget settings window: how the current bill's costs budget is
// written (the layout switches, the comparison, headers and footers, the
// spreadsheet output) and, for every exported phase, what its supporting
// documentation holds. Modeless, at most one; every control stores its
// property at once.
#pragma once

#include "windows/base/krmodeless.h"

#include <QtCore/QString>

#include <functional>
#include <vector>

class QComboBox;
class QGridLayout;
class QVBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QWidget;
class TCBSupportingDocumentation;
class TCostsBudget;
class TCostsBudgetPhase;
class TkrCheckBox;
class TkrEdit;
class TkrRadioGroup;

class TCostsBudgetSettingsForm : public TkrModeless
{
public:
    explicit TCostsBudgetSettingsForm(QWidget* Parent = nullptr);
    ~TCostsBudgetSettingsForm() override;

    enum TPage : int { pgGeneral, pgComparison, pgHeaderFooter, pgSpreadsheet, pgPhase, pgBlank };

    void UpdateControls() override;
    void SectionsBoxClick();
    void UpdateCurrentPage();
    void UpdateDefaultPhase();
    void PreviewBtnClick();

    // The phase of the selected section; null for the first four.
    TCostsBudgetPhase* SelectedPhase() const;
    // The control of that object name on any page; null when none.
    QWidget* Control(const QString& Name) const;

    QListWidget* SectionsBox() const { return FSectionsBox; }
    QStackedWidget* PageControl() const { return FPageControl; }
    QWidget* BudgetModePanel() const { return FBudgetModePanel; }
    QComboBox* DefaultPhaseBox() const { return FDefaultPhaseBox; }
    QPushButton* PreviewBtn() const { return FPreviewBtn; }
    QLabel* PhaseNameLabel() const { return FPhaseNameLabel; }

    // The keys held while a phase control is clicked (tests set them).
    std::function<Qt::KeyboardModifiers()> HeldModifiers;

protected:
    void FormShow() override;

private:
    struct TBudgetControl
    {
        QWidget* Widget;
        std::function<void(const TCostsBudget&)> Load;
    };
    struct TPhaseControl
    {
        QWidget* Widget;
        std::function<void(const TCBSupportingDocumentation&)> Load;
        // Stores the control's value into the settings of one phase.
        std::function<void(TCBSupportingDocumentation&)> Store;
        bool Rule;
    };
    QWidget* MakePage(const char* Name, const QString& Heading);
    void BuildGeneral();
    void BuildComparison();
    void BuildHeaderFooter();
    void BuildSpreadsheet();
    void BuildPhase();
    void AddBudgetCheck(int Page, const char* Name, const QString& Caption, bool (TCostsBudget::*Get)() const,
                        void (TCostsBudget::*Set)(bool), bool OnlyWhenDifferent, bool ShowAgain,
                        std::function<void()> After = {});
    void AddBudgetRadio(int Page, const char* Name, const QString& Caption, const QStringList& Items,
                        std::function<int(const TCostsBudget&)> Get, std::function<void(TCostsBudget&, int)> Set,
                        std::function<void()> After = {});
    TkrEdit* AddBudgetEdit(int Page, const char* Name, const QString& Caption, QString (TCostsBudget::*Get)() const,
                           void (TCostsBudget::*Set)(const QString&));
    void AddPhaseCheck(const char* Name, const QString& Caption, bool (TCBSupportingDocumentation::*Get)() const,
                       void (TCBSupportingDocumentation::*Set)(bool), bool Rule);
    void AddPhaseRadio(const char* Name, const QString& Caption, const QStringList& Items,
                       std::function<int(const TCBSupportingDocumentation&)> Get,
                       std::function<void(TCBSupportingDocumentation&, int)> Set);
    // A phase control was clicked: stored for the phase, then copied to
    // all phases (Shift) or those after it (Ctrl).
    void PhaseControlClick(const TPhaseControl& C);
    void ApplyThresholdRule();
    void ApplyBreakdownColumnsRule();
    void ApplyPhaseRule();
    QGridLayout* PageLayout(int Page) const;

    bool FUpdating = false;
    QVBoxLayout* FGeneralChoices = nullptr;
    QListWidget* FSectionsBox = nullptr;
    QStackedWidget* FPageControl = nullptr;
    std::vector<QWidget*> FPages;
    std::vector<int> FPageRows;
    std::vector<std::vector<TBudgetControl>> FBudgetControls;
    std::vector<TPhaseControl> FPhaseControls;
    QWidget* FBudgetModePanel = nullptr;
    QComboBox* FDefaultPhaseBox = nullptr;
    QPushButton* FPreviewBtn = nullptr;
    QLabel* FPhaseNameLabel = nullptr;
};

class TCommandHub;
// The hub's opener of the settings window (one instance held in Slot).
void RegisterCostsBudgetSettingsWindow(TCommandHub& Hub, TCostsBudgetSettingsForm*& Slot);

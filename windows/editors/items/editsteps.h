// The record edit windows of the bill's dated steps: procedural steps
// (TEditProcWindow) and the phases of a costs budget, the bill's own or an
// opponent's (TEditCostsBudgetPhaseWindow). The two share one stored place
// and size.
#pragma once

#include "windows/base/kreditwindow.h"

// Pointers are enough here, so these types are only declared; code that calls through them needs
// their own headers. QList, TkrObj and TCommandHub are used below without a declaration, so they
// must keep arriving through kreditwindow.h.
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TCostsBudgetPhase;
class TkrAddictSpellRichEdit;
class TProceduralStep;

// Works on a list of steps rather than a single one, so a control may have to stand for several
// records at once. The accessors return the control pointers as they stand, with no null check.
// Unlike the budget phase window below, this one replaces the base's AnyChanges and FormShortCut
// with its own.
class TEditProcWindow : public TkrEditWindow
{
    Q_OBJECT

public:
    explicit TEditProcWindow(QWidget* Parent = nullptr);

    QLineEdit* DateBox() const { return FDateBox; }
    TkrAddictSpellRichEdit* DescBox() const { return FDescBox; }
    TkrAddictSpellRichEdit* SchDescBox() const { return FSchDescBox; }
    QComboBox* ProcTypeBox() const { return FProcTypeBox; }
    QComboBox* PhaseBox() const { return FPhaseBox; }
    QComboBox* TaskBox() const { return FTaskBox; }
    QLabel* lbImpliedPhase() const { return FImpliedPhase; }
    QCheckBox* ExcludedBox() const { return FExcludedBox; }
    QCheckBox* DrawAttentionBox() const { return FDrawAttentionBox; }
    QCheckBox* CounselFGFBox() const { return FCounselFGFBox; }
    QCheckBox* PreagreedBox() const { return FPreagreedBox; }
    QPushButton* AttsBtn() const { return FAttsBtn; }
    QLabel* AttsLabel() const { return FAttsLabel; }
    QPushButton* DisbsBtn() const { return FDisbsBtn; }
    QLabel* DisbsLabel() const { return FDisbsLabel; }
    QPushButton* SASBtn() const { return FSASBtn; }
    QPushButton* FASBtn() const { return FFASBtn; }
    QPushButton* EventsBtn() const { return FEventsBtn; }
    QPushButton* AssessmentInstrumentButton() const { return FAssessmentInstrumentButton; }

    void PhaseBoxChange();
    void TaskBoxChange();
    // The attendance and disbursement buttons and totals.
    void RefreshSummaries();
    void AssessmentInstrumentButtonClick();
    bool FormShortCut(int& Key, int ShiftState) override;

protected:
    void FormShow() override;
    void WriteChanges() override;
    bool AnyChanges() const override;

private:
    // Which controls differ from what the window showed.
    struct TStepChanges
    {
        // Every flag starts false, so a default-constructed TStepChanges means that nothing was
        // changed and only the differing controls need to be set.
        bool Date = false, Desc = false, SchDesc = false, Phase = false, Task = false;
        bool Excluded = false, DrawAttention = false, CounselFGF = false, PreAgreed = false, ProcType = false;
    };
    // Returned by value from a const method: the result is a snapshot, and later edits in the
    // window do not reach a copy already taken.
    TStepChanges Changes() const;
    QList<TProceduralStep*> Steps() const;
    void UpdateImpliedPhase();
    // Opens a window of the hub over the steps, then refreshes the totals.
    void OpenAndRefresh(bool (TCommandHub::*Opener)(const QList<TkrObj*>&));

    QLineEdit* FDateBox = nullptr;
    TkrAddictSpellRichEdit* FDescBox = nullptr;
    TkrAddictSpellRichEdit* FSchDescBox = nullptr;
    QComboBox* FProcTypeBox = nullptr;
    QLabel* FPhaseLabel = nullptr;
    QComboBox* FPhaseBox = nullptr;
    QLabel* FTaskLabel = nullptr;
    QComboBox* FTaskBox = nullptr;
    QLabel* FImpliedPhase = nullptr;
    QCheckBox* FExcludedBox = nullptr;
    QCheckBox* FDrawAttentionBox = nullptr;
    QCheckBox* FCounselFGFBox = nullptr;
    QCheckBox* FPreagreedBox = nullptr;
    QPushButton* FAttsBtn = nullptr;
    QLabel* FAttsLabel = nullptr;
    QPushButton* FDisbsBtn = nullptr;
    QLabel* FDisbsLabel = nullptr;
    QPushButton* FSASBtn = nullptr;
    QPushButton* FFASBtn = nullptr;
    QPushButton* FEventsBtn = nullptr;
    QPushButton* FAssessmentInstrumentButton = nullptr;
    // The texts to compare the controls with when looking for changes. They have to be refreshed
    // together with the controls, or an untouched box would count as edited.
    QString FDate, FDesc, FSchDesc, FPhase, FTask;
    // An int has room for the three Qt check states (0 unchecked, 1 partially checked, 2 checked),
    // which a bool would not, so steps that disagree can be told from steps that are all unticked.
    int FExcluded = 0;
    int FDrawAttention = 0;
    int FCounselFGF = 0;
    int FPreAgreed = 0;
    // -1 is the index a QComboBox reports when no item is selected, so the starting value matches
    // an empty box and no real list entry.
    int FProcType = -1;
    bool FUpdating = false;
};

// One window serves both kinds of budget and asks IsOpponentBudget which it is dealing with. It
// does not override AnyChanges, so the base's version applies here.
class TEditCostsBudgetPhaseWindow : public TkrEditWindow
{
    Q_OBJECT

public:
    explicit TEditCostsBudgetPhaseWindow(QWidget* Parent = nullptr);

    // The six figures of an opponent's budget, in the window's order.
    enum TOSBox { osIncProfit, osIncDisbs, osIncCounsel, osAntProfit, osAntDisbs, osAntCounsel, osCount };
    // The offered figures.
    enum TOfferBox { ofTotal, ofProfit, ofDisbs, ofCounsel, ofCount };

    // Derived from the list's data type on each call instead of being stored, so it is meaningful
    // only once that type has been set, and it follows a later change of type.
    bool IsOpponentBudget() const { return ListDataType() == dtOpponentBudgetPhases; }

    QLineEdit* PhaseNameBox() const { return FPhaseNameBox; }
    QLineEdit* BudgetBox() const { return FBudgetBox; }
    TkrAddictSpellRichEdit* AssumptionsBox() const { return FAssumptionsBox; }
    // Which indexes the array directly, without a range check. Pass one of the six named figures;
    // osCount is the size of the array (6) and not a valid index, the last one being osAntCounsel
    // (5).
    QLineEdit* OSBox(TOSBox Which) const { return FOS[Which]; }
    // The same rule as OSBox: valid values run from ofTotal (0) to ofCounsel (3), and ofCount (4)
    // only gives the size.
    QLineEdit* OfferBox(TOfferBox Which) const { return FOffer[Which]; }
    TkrAddictSpellRichEdit* DiscussionBox() const { return FDiscussionBox; }
    TkrAddictSpellRichEdit* VariationExplanationBox() const { return FVariationExplanationBox; }
    QWidget* OSPanel() const { return FOSPanel; }
    QWidget* OfferPanel() const { return FOfferPanel; }
    QWidget* VariationPanel() const { return FVariationPanel; }
    QCheckBox* DrawAttentionBox() const { return FDrawAttentionBox; }
    QCheckBox* InterimAppBox() const { return FInterimAppBox; }
    QCheckBox* ContingencyBox() const { return FContingencyBox; }

    void InterimAppBoxClick();
    void ContingencyBoxClick();

protected:
    void FormShow() override;
    void WriteChanges() override;

private:
    QList<TCostsBudgetPhase*> Phases() const;

    QLineEdit* FPhaseNameBox = nullptr;
    QLineEdit* FBudgetBox = nullptr;
    TkrAddictSpellRichEdit* FAssumptionsBox = nullptr;
    QWidget* FOSPanel = nullptr;
    // Sized by the enum's last member, as is FOSShown. A new figure placed before osCount enlarges
    // both arrays, but the order must still match the window's, since the enum value is the index
    // into both.
    QLineEdit* FOS[osCount] = {};
    QWidget* FOfferPanel = nullptr;
    QLineEdit* FOffer[ofCount] = {};
    TkrAddictSpellRichEdit* FDiscussionBox = nullptr;
    QWidget* FVariationPanel = nullptr;
    TkrAddictSpellRichEdit* FVariationExplanationBox = nullptr;
    QCheckBox* FDrawAttentionBox = nullptr;
    QCheckBox* FInterimAppBox = nullptr;
    QCheckBox* FContingencyBox = nullptr;
    QString FPhaseName, FPhaseID, FBudget, FAssumptions, FDiscussion, FVariationExplanation;
    // Runs parallel to FOS: the same TOSBox value finds a box and its remembered text. FOfferShown
    // pairs with FOffer in the same way.
    QString FOSShown[osCount];
    QString FOfferShown[ofCount];
    int FDrawAttention = 0;
    int FPhaseType = -1;
};

namespace kr {
// The procedural step and budget phase windows under their class names.
void RegisterStepEditors();
} // namespace kr

// The case plan window: the legal-aid case plan of the current bill, its
// general options, the events-model settings with the rate sets of the
// solicitor, junior counsel and leading counsel, and the narrative sections.
// Modeless, at most one; every control writes its property of the plan at
// once (or when it is left), so there is no OK or Cancel, and each change is
// one entry of the edit history through the controls' change reports.
#pragma once

#include "legalaid/legalaidtypes.h"
#include "windows/base/krmodeless.h"

#include <QtCore/QString>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QStackedWidget;
class QWidget;
class TCasePlan;
class TEventAdvocateFee;
class TEventRate;
class TkrAddictSpellRichEdit;
class TkrAdvStringGrid;
class TkrCheckBox;
class TkrEdit;
class TkrRadioGroup;

// No Q_OBJECT: the window has no signals or slots of its own (its handlers
// are connected as functions).
class TCasePlanForm : public TkrModeless
{
public:
    explicit TCasePlanForm(QWidget* Parent = nullptr);
    ~TCasePlanForm() override;

    // The plan of the current bill; null without one.
    static TCasePlan* CurrentPlan();

    void UpdateControls() override;
    int SelectorWidth() const override;
    void SetSelectorWidth(int Value) override;
    void Commit() override;
    // A section id (below cpsPageCount) shows that section; the date and
    // version ids give their boxes on the general page.
    QWidget* GetIndexedControl(int Index) override;
    // Selects the section (switching the filter to "Show All" when the
    // filter hides it) and gives the narrative box; null when not found.
    QWidget* ShowSection(TCasePlanSec Section);

    // --- Controls ------------------------------------------------------------
    QComboBox* ShowBox() const { return FShowBox; }
    QListWidget* SectionBox() const { return FSectionBox; }
    QStackedWidget* Pages() const { return FPages; }
    TkrEdit* HighCostDateBox() const { return FHighCostDateBox; }
    TkrEdit* CasePlanDateBox() const { return FCasePlanDateBox; }
    TkrCheckBox* AutoCasePlanDateBox() const { return FAutoCasePlanDateBox; }
    TkrEdit* CasePlanVersionBox() const { return FCasePlanVersionBox; }
    TkrCheckBox* BlankDisbMarkBox() const { return FBlankDisbMarkBox; }
    TkrCheckBox* BlankDatesToTopBox() const { return FBlankDatesToTopBox; }
    TkrRadioGroup* PreviousSolsBox() const { return FPreviousSolsBox; }
    TkrRadioGroup* PreviousCostsInclBox() const { return FPreviousCostsInclBox; }
    TkrRadioGroup* PreviousSolsHCCBox() const { return FPreviousSolsHCCBox; }
    TkrCheckBox* PreContractClaim1Box() const { return FPreContractClaim1Box; }
    TkrCheckBox* FinalSubmissionBox() const { return FFinalSubmissionBox; }
    TkrRadioGroup* EventsCasePlanTypeBox() const { return FEventsCasePlanTypeBox; }
    TkrRadioGroup* EventsContractDateTypeBox() const { return FEventsContractDateTypeBox; }
    TkrRadioGroup* EventsHearingLengthTypeBox() const { return FEventsHearingLengthTypeBox; }
    TkrRadioGroup* EventsFinalCourtTypeBox() const { return FEventsFinalCourtTypeBox; }
    TkrAdvStringGrid* EventsRatesGrid() const { return FEventsRatesGrid; }
    QMenu* GridPopupMenu() const { return FGridPopupMenu; }
    QAction* DeleteEventRateMenu() const { return FDeleteMenu; }
    QAction* RenameEventRateMenu() const { return FRenameMenu; }
    TkrEdit* SolicitorEventsDescBox() const { return FDescBoxes[ertSolicitor]; }
    TkrEdit* JuniorCounselEventsDescBox() const { return FDescBoxes[ertJunior]; }
    TkrEdit* LeadingCounselEventsDescBox() const { return FDescBoxes[ertLeader]; }
    TkrCheckBox* UpliftBox(TEventFEType Kind) const { return FUpliftBoxes[Kind]; }
    TkrCheckBox* JuniorCounselBillAsSolicitorBox() const { return FJuniorBillAsSolicitorBox; }
    TkrCheckBox* LeadingCounselBillAsSolicitorBox() const { return FLeaderBillAsSolicitorBox; }
    TkrEdit* EventsPreContractProfitBox() const { return FPreContractBoxes[0]; }
    TkrEdit* EventsPreContractCounselBox() const { return FPreContractBoxes[1]; }
    TkrEdit* EventsPreContractDisbsBox() const { return FPreContractBoxes[2]; }
    TkrAddictSpellRichEdit* NarrativeBox() const { return FNarrativeBox; }
    TkrEdit* PercentageBox() const { return FPercentageBox; }
    TkrCheckBox* IncludeCounselBox() const { return FIncludeCounselBox; }
    TkrCheckBox* IncludeExpertsBox() const { return FIncludeExpertsBox; }

    // --- What the grid's menu does ---------------------------------------------
    // The set of a grid row and its kind; null for the heading row.
    TEventRate* RowRate(int Row, TEventFEType* Kind = nullptr) const;
    // Asks a name and appends an editable set of the kind.
    void AddExtraRates(TEventFEType Kind);
    // Asks, then removes the current row's set (only an added one).
    void DeleteEventRateMenuClick();
    void RenameEventRateMenuClick();
    void GridPopupMenuPopup();

protected:
    void FormShow() override;
    void ControlChanged(TkrControlChangedEvent& Event) override;
    void CloseBtnClick() override;

private:
    TCasePlanSec SelectedSection() const;
    void ShowBoxChange();
    void BuildSectionList();
    void LoadSection();
    void SaveSection();
    void LoadEventRates();
    void ApplySchemeRates();
    void SetDefaultRates(const TEventAdvocateFee& Fee, TEventsCasePlanType Scheme);
    void EnableCasePlanDate();
    void SchemeClick();
    void EventsChoiceClick(TkrRadioGroup* Box);
    void DescriptionExit(TEventFEType Kind);
    void PreContractExit(int Which);
    void CellValidate(int Col, int Row, QString& Value, bool& Valid);
    QString LeaderDefaultText() const;

    bool FUpdating = false;
    // The narrative and chance as the section was loaded: a save writes
    // only what the user has changed since.
    QString FLoadedNarrative;
    QString FLoadedPercentage;
    TCasePlanSec FLoadedSection = cpsGeneral;

    QWidget* FLeftPanel = nullptr;
    QComboBox* FShowBox = nullptr;
    QListWidget* FSectionBox = nullptr;
    QStackedWidget* FPages = nullptr;
    QWidget* FGeneralPage = nullptr;
    QWidget* FEventsPage = nullptr;
    QWidget* FNarrativePage = nullptr;

    TkrEdit* FHighCostDateBox = nullptr;
    TkrEdit* FCasePlanDateBox = nullptr;
    TkrCheckBox* FAutoCasePlanDateBox = nullptr;
    TkrEdit* FCasePlanVersionBox = nullptr;
    TkrCheckBox* FBlankDisbMarkBox = nullptr;
    TkrCheckBox* FBlankDatesToTopBox = nullptr;
    TkrRadioGroup* FPreviousSolsBox = nullptr;
    TkrRadioGroup* FPreviousCostsInclBox = nullptr;
    TkrRadioGroup* FPreviousSolsHCCBox = nullptr;
    TkrCheckBox* FPreContractClaim1Box = nullptr;
    TkrCheckBox* FFinalSubmissionBox = nullptr;

    TkrRadioGroup* FEventsCasePlanTypeBox = nullptr;
    TkrRadioGroup* FEventsContractDateTypeBox = nullptr;
    TkrRadioGroup* FEventsHearingLengthTypeBox = nullptr;
    TkrRadioGroup* FEventsFinalCourtTypeBox = nullptr;
    TkrAdvStringGrid* FEventsRatesGrid = nullptr;
    QMenu* FGridPopupMenu = nullptr;
    QAction* FRenameMenu = nullptr;
    QAction* FDeleteMenu = nullptr;
    TkrEdit* FDescBoxes[3] = {};
    TkrCheckBox* FUpliftBoxes[3] = {};
    TkrCheckBox* FJuniorBillAsSolicitorBox = nullptr;
    TkrCheckBox* FLeaderBillAsSolicitorBox = nullptr;
    TkrEdit* FPreContractBoxes[3] = {};

    TkrAddictSpellRichEdit* FNarrativeBox = nullptr;
    TkrEdit* FPercentageBox = nullptr;
    QLabel* FPercentageLabel = nullptr;
    TkrCheckBox* FIncludeCounselBox = nullptr;
    TkrCheckBox* FIncludeExpertsBox = nullptr;
};

class TCommandHub;
// The hub's opener of the case plan window (one instance held in Slot).
void RegisterCasePlanWindow(TCommandHub& Hub, TCasePlanForm*& Slot);

// The Bill Sections window ("Bill Settings"): how the open bill is laid out
// when it is exported. A list of entries on the left chooses one of ten
// pages: nine of settings of the whole exported bill and one (the Sections
// page) of the settings of the section chosen. Every change goes at once
// into the exported bill and into the application's defaults, so that new
// bills start with the user's last choices; there is nothing to confirm.
// Modeless, at most one; only the line colours are journalled.
#pragma once

#include "windows/base/krmodeless.h"

#include "core/framework/datatypes.h"

#include <QtCore/QHash>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class TBillExportOptions;
class TBillSectionDefaults;
class TCommandHub;
class TExportingBill;
class TExportingBillSectionProperties;
class TkrAdvComboBox;
class TkrAdvEdit;
class TkrAdvSpinEdit;
class TkrCheckBox;
class TkrRadioGroup;
class QVBoxLayout;

class TBillSectionsForm : public TkrModeless
{
    Q_OBJECT

public:
    // The pages, in page-control order.
    enum TPage : int {
        pgGeneral,
        pgPhaseBills,
        pgLinesHeaders,
        pgRatesNarrative,
        pgSuccessFees,
        pgEnhancement,
        pgFixedFee,
        pgLegalAidSchedule,
        pgFrontBackSheets,
        pgSections,
        PageCount
    };
    // The entry codes of the sections (9 to 21).
    static constexpr int FirstSectionCode = 9;
    static constexpr int EntryCount = 22;

    explicit TBillSectionsForm(QWidget* Parent = nullptr);
    ~TBillSectionsForm() override;

    // --- The window base ---------------------------------------------------
    void UpdateControls() override;
    void CLSIPRefresh() override;
    // Rebuilds the list of entries, then fills the controls.
    void RefreshSections();

    // --- The list ----------------------------------------------------------
    // The text of the entry of Code (0 to 21).
    static QString EntryText(int Code);
    // The preview data type of a section entry; dtFiles (none) for a page
    // entry.
    static TkrDataType EntryDataType(int Code);
    static bool IsPartySection(int Code);
    QListWidget* SectionsBox() const { return FSectionsBox; }
    QStackedWidget* PageControl() const { return FPageControl; }
    // The code of the chosen entry; -1 when none.
    int ChosenCode() const;
    // Chooses the entry of Code when it is listed and shows its page; false
    // when it is not listed.
    bool ChooseCode(int Code);
    void SectionsBoxClick();
    // The bold heading of a page.
    QLabel* PageTitle(int Page) const { return FTitles[Page]; }

    // --- Actions -------------------------------------------------------------
    // The colour rule of the bill's lines (LegalAid false) or of the legal
    // aid schedule's (true).
    void ColourBtnClick(bool LegalAid);
    void PreviewBtnClick();
    // Two of the controls' handlers, as a click or leaving the box runs them.
    void WorkDoneBoxClick();
    void EnhMarkerBoxExit();
    // The certificate groups of the presets changed: the backsheet list is
    // refilled, its text kept.
    void CertificateGroupsChanged();

    // The window's state flags, false outside their routines.
    bool Updating() const { return FUpdating; }
    bool Enabling() const { return FEnabling; }

    // The exported bill of the current bill; null without one.
    static TExportingBill* Bill();
    // The settings of the chosen section entry; null for a page entry.
    TExportingBillSectionProperties* ChosenSection() const;
    static TExportingBillSectionProperties* SectionOf(TExportingBill& Bill, int Code);
    static TBillSectionDefaults* SectionDefaultsOf(TBillExportOptions& Options, int Code);

protected:
    void FormShow() override;
    void HubMessage(const TkrMessageEvent& Message) override;
    // The window keeps no journal of its controls' changes.
    void ControlChanged(TkrControlChangedEvent& Event) override;
    bool event(QEvent* Event) override;

private:
    struct TFill
    {
        std::function<void(const TExportingBill&)> Fill;
    };

    // Building
    QWidget* MakePage(int Page, const QString& Title);
    void FitWidestPage();
    void BuildGeneral();
    void BuildPhaseBills();
    void BuildLinesHeaders();
    void BuildRatesNarrative();
    void BuildSuccessFees();
    void BuildEnhancement();
    void BuildFixedFee();
    void BuildLegalAidSchedule();
    void BuildFrontBackSheets();
    void BuildSections();

    // A bill-wide check box: its handler sets the property and the default
    // when they differ, then runs After (always or only after a change).
    TkrCheckBox* AddCheck(int Page, const char* Name, const QString& Caption,
                          std::function<bool(const TExportingBill&)> Get,
                          std::function<void(TExportingBill&, bool)> Set,
                          std::function<void(TBillExportOptions&, bool)> SetDefault,
                          std::function<void()> After = {}, bool AfterAlways = false);
    TkrRadioGroup* AddRadio(int Page, const char* Name, const QString& Caption, const QStringList& Items,
                            std::function<int(const TExportingBill&)> Get,
                            std::function<void(TExportingBill&, int)> Set,
                            std::function<void(TBillExportOptions&, int)> SetDefault,
                            std::function<void()> After = {}, bool AfterAlways = false);
    TkrAdvEdit* AddEdit(int Page, const char* Name, const QString& Label,
                        std::function<QString(const TExportingBill&)> Get,
                        std::function<void(TExportingBill&, const QString&)> Set,
                        std::function<void(TBillExportOptions&, const QString&)> SetDefault);

    // The section page's controls
    TkrRadioGroup* AddSectionRadio(const char* Name, const QString& Caption, const QStringList& Items,
                                   std::function<int(const TExportingBillSectionProperties&)> Get,
                                   std::function<void(TExportingBillSectionProperties&, int)> Set,
                                   std::function<void(TBillSectionDefaults&, int)> SetDefault, bool Rules);
    TkrCheckBox* AddSectionCheck(const char* Name, const QString& Caption,
                                 std::function<bool(const TExportingBillSectionProperties&)> Get,
                                 std::function<void(TExportingBillSectionProperties&, bool)> Set,
                                 std::function<void(TBillSectionDefaults&, bool)> SetDefault,
                                 QWidget* Parent = nullptr, bool Plain = false);
    // The procedural-steps controls that edit the exported bill.
    TkrRadioGroup* AddProcRadio(const char* Name, const QString& Caption,
                                std::function<int(const TExportingBill&)> Get,
                                std::function<void(TExportingBill&, int)> Set,
                                std::function<void(TBillExportOptions&, int)> SetDefault);
    TkrCheckBox* AddProcCheck(const char* Name, const QString& Caption,
                              std::function<bool(const TExportingBill&)> Get,
                              std::function<void(TExportingBill&, bool)> Set,
                              std::function<void(TBillExportOptions&, bool)> SetDefault);

    // Places a control of the Sections page in its current column.
    void AddToSections(QWidget* Control);

    // Sets a radio group from code and runs its handler as a click would.
    static void SetRadio(TkrRadioGroup* Group, int Index);
    static void EnableChoice(TkrRadioGroup* Group, int Index, bool Enabled);

    // Rules
    void BlankDisbRule();
    void PhaseGroupingRule();
    void ColumnLinesRule();
    void LegalAidColumnLinesRule();
    void RatesPositionRule();
    void FeeEarnerRule();
    void FixedFeeRule();
    void WorkDoneRule();
    void CostsSFRule();

    // The list and the pages
    void RebuildList();
    void ShowChosenPage();
    void FillSectionsPage();
    void SectionRules();
    void FillCertificateGroups();
    void CategoryDescriptionRatesChange();
    void CertificateGroupBoxChange();
    void DescriptionChange(bool Summary);

    QListWidget* FSectionsBox = nullptr;
    QStackedWidget* FPageControl = nullptr;
    QLabel* FTitles[PageCount] = {};
    QWidget* FPages[PageCount] = {};
    QList<TFill> FFills;

    bool FUpdating = false;
    bool FEnabling = false;
    // Set while the window itself sets a combo box's items or text.
    bool FFillingCombo = false;

    // General
    TkrCheckBox* FBlankDisbMarkBox = nullptr;
    TkrCheckBox* FBlankDisbSeparateSummaryBox = nullptr;
    TkrCheckBox* FWorkDoneBox = nullptr;
    TkrAdvComboBox* FCertificateGroupBox = nullptr;
    // The handlers of the edit boxes, run when a box is left.
    QHash<QObject*, std::function<void()>> FExitHandlers;
    TkrAdvEdit* FEnhMarkerBox = nullptr;
    // Phase bills
    TkrRadioGroup* FPhaseSummaryGroupingBox = nullptr;
    TkrCheckBox* FShowBudgetInSummaryBox = nullptr;
    // Lines & headers
    TkrRadioGroup* FColumnLinesBox = nullptr;
    QLabel* FColourPanel = nullptr;
    QPushButton* FColourBtn = nullptr;
    TkrRadioGroup* FCLSSchColumnLinesBox = nullptr;
    QLabel* FCLSSchColourPanel = nullptr;
    QPushButton* FCLSSchColourBtn = nullptr;
    QWidget* FCLSSchColourRow = nullptr;
    // Rates & narrative
    TkrRadioGroup* FNarrativePositionBox = nullptr;
    TkrRadioGroup* FRatesPositionBox = nullptr;
    TkrAdvComboBox* FCategoryDescriptionRatesBox = nullptr;
    TkrRadioGroup* FGroupWorkByFeeEarnerBox = nullptr;
    TkrRadioGroup* FFeeEarnerInfoInBillBox = nullptr;
    TkrAdvSpinEdit* FFeeEarnerThresholdBox = nullptr;
    TkrRadioGroup* FCategoryDescWithFeeEarnerInfoBox = nullptr;
    // Success fees
    TkrCheckBox* FSuccessFeeOnCostsOfAssessmentBox = nullptr;
    TkrRadioGroup* FCostsSFInCostsSectionBox = nullptr;
    // Fixed fee
    TkrCheckBox* FFFFAdvOnlyBox = nullptr;
    TkrCheckBox* FFFFSeparateSubtotalsBox = nullptr;
    TkrCheckBox* FFFFEnhOnCoreCOstsBox = nullptr;
    TkrCheckBox* FFFFShowFixedFeeCare2007Box = nullptr;
    TkrCheckBox* FFFFShowFASInColumnsBox = nullptr;
    TkrCheckBox* FFFFCDFeeOnFASBox = nullptr;
    // Sections
    QVBoxLayout* FSectionColumns[3] = {};
    int FSectionColumn = 0;
    QLabel* FSectionLabel = nullptr;
    TkrRadioGroup* FShowInScheduleBox = nullptr;
    TkrAdvSpinEdit* FScheduleThresholdBox = nullptr;
    TkrCheckBox* FShortItemsBox = nullptr;
    TkrCheckBox* FLineBetweenCategoriesBox = nullptr;
    QLabel* FCategoryDescriptionItemLabel = nullptr;
    TkrAdvComboBox* FCategoryDescriptionItemBox = nullptr;
    TkrRadioGroup* FItemSpacingBox = nullptr;
    TkrRadioGroup* FCLSIPSectionBox = nullptr;
    TkrRadioGroup* FClaimTypeBox = nullptr;
    TkrRadioGroup* FClaimInColumnsBox = nullptr;
    TkrRadioGroup* FNumberingBox = nullptr;
    TkrRadioGroup* FSummarySpacingBox = nullptr;
    TkrCheckBox* FLineBeforeSummaryBox = nullptr;
    QLabel* FCategoryDescriptionSummaryLabel = nullptr;
    TkrAdvComboBox* FCategoryDescriptionSummaryBox = nullptr;
    TkrRadioGroup* FSeparateEnhBox = nullptr;
    TkrCheckBox* FShowRateClassWhereNotDefaultBox = nullptr;
    TkrCheckBox* FProcCounselBeforeAttendancesBox = nullptr;
    QWidget* FProcPanel = nullptr;
    TkrRadioGroup* FProcStepCategoryPositionIPBox = nullptr;
    TkrRadioGroup* FProcStepCategoryPositionCLSBox = nullptr;
    TkrCheckBox* FProcStepCategoryParenthesisIPBox = nullptr;
    TkrCheckBox* FProcStepCategoryParenthesisCLSBox = nullptr;
    QWidget* FPartyPanel = nullptr;
    QList<std::pair<TkrCheckBox*, std::function<bool(const TExportingBillSectionProperties&)>>> FSectionChecks;
    QList<std::pair<TkrRadioGroup*, std::function<int(const TExportingBillSectionProperties&)>>> FSectionRadios;
    QPushButton* FPreviewBtn = nullptr;
};

void RegisterBillSectionsWindow(TCommandHub& Hub, TBillSectionsForm*& Variable);

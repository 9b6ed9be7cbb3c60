// The presets window: the lists the application keeps between cases (pick
// lists, categories or grades, fee earners, counsel, sets of rates, notice
// of commencement fees, location rules, disbursement types, the
// auto-coding rules) and the legal-aid fixed-fee and event-fee tables.
//
// A section dialog in single-page mode: choosing a section fills the one
// page, which shows the general page (a list of presets with a toolbar and
// an edit page per kind), the fixed-fee grids or the event grids. Every
// edit goes straight into the application's presets; there is no cancel,
// no undo and no journal entry, and the presets reach the disk with the
// other settings when the program closes.
//
// Filling a page writes nothing. An edit box writes into the preset it was
// filled from when it loses the focus, when the window is left and when it
// closes, so a text typed and left pending is never lost nor given to
// another preset.
#pragma once

#include "windows/base/krmodal.h"

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QRadioButton;
class QSplitter;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class TCommandHub;
class TkrPreset;
class TkrPresetListBase;
class TkrPresets;

namespace kr {
struct TFeeGridLayout;
}
enum TUTBMSCodeType : uint8_t;

class TPresetsForm : public TkrOptionDialog
{
    Q_OBJECT

public:
    explicit TPresetsForm(QWidget* Parent = nullptr);
    ~TPresetsForm() override;

    // The section numbers of the fee pages and of the disbursement types.
    static constexpr int FirstFeeSection = 16;
    static constexpr int FirstEventSection = 28;
    static constexpr int LastEventSection = 35;
    static constexpr int DisbTypeSection = 36;

    // The grids, in this order: FixedFeeGrid, BoltOnGrid, FixedFeeGrid2,
    // BoltOnGrid2, EventsGrid1, EventsGrid2.
    enum TFeeGrid : int { fgFixed1, fgBoltOn1, fgFixed2, fgBoltOn2, fgEvents1, fgEvents2, fgCount };

    // --- Controls
    int CurrIdx() const { return FCurrIdx; }
    QLabel* TitleLabel() const { return FTitleLabel; }
    QListWidget* PresetList() const { return FPresetList; }
    QStackedWidget* Pages() const { return FPages; }
    QWidget* GeneralPage() const { return FGeneralPage; }
    QWidget* CLAIM1APage() const { return FCLAIM1APage; }
    QWidget* EventsPage() const { return FEventsPage; }
    QStackedWidget* PresetPageControl() const { return FPresetPageControl; }
    QToolButton* ToolButton(const char* Name) const;
    QPushButton* ImportBtn() const { return FImportBtn; }
    QTableWidget* FeeGrid(TFeeGrid Grid) const { return FGrids[Grid]; }
    QLabel* FeeLabel(const char* Name) const;
    QComboBox* DisbgroupBox() const { return FDisbgroupBox; }
    QComboBox* LocationDataTypeBox() const { return FLocationDataTypeBox; }
    QGroupBox* CLSBox() const { return FCLSBox; }
    QCheckBox* CounselLeaderBox() const { return FCounselLeaderBox; }
    // An edit box by its name ("RatesDescriptionBox", "PreparationBox" ...).
    QLineEdit* Edit(const char* Name) const;
    // The preset the selected list entry carries (null for none or a built-in
    // disbursement type).
    TkrPreset* SelectedPreset() const;
    // The auto-coding rule page: the section's switch, the code box and the
    // three default-activity boxes (tags 10, 20, 30).
    QCheckBox* EnableAutoPhasesBox() const { return FEnableAutoPhasesBox; }
    QComboBox* PhaseBox() const { return FPhaseBox; }
    QLabel* PhaseBoxLabel() const { return FPhaseBoxLabel; }
    QWidget* DefaultActivityPanel() const { return FDefaultActivityPanel; }
    QComboBox* DefaultActivityBox(int Tag) const;

    // --- Operations
    void UpdateControls() override;
    void ShowSection(int Section) override;
    void Commit() override;
    void PresetListClick();
    void AddPreset(int Index);
    void NewPresetBtnClick();
    void InsertPresetBtnClick();
    void CopyPresetBtnClick();
    void MoveUpPresetBtnClick();
    void MoveDownPresetBtnClick();
    void DeletePresetBtnClick();
    void ImportPresetBtnClick();
    void ExportPresetBtnClick();
    void ImportBtnClick();
    void DisbgroupBoxChange();
    void LocationDataTypeBoxChange();
    void CLSBoxClick();
    void CounselLeaderBoxClick();
    // The rule page: the switch, a code chosen, a default activity chosen.
    void EnableAutoPhasesBoxClick();
    void PhaseBoxChange(int Index);
    // The match text into the rule it was filled from (also on leaving).
    void PhaseDescriptionBoxExit();
    void DefaultActivityBoxChange(QComboBox* Box, int Index);
    // Fills List with "Unassigned" and the activity or expense codes of the
    // current bill's coding mode; the index of the last entry whose code is
    // Code (0 when none).
    static int FillActivityList(TUTBMSCodeType Kind, const QString& Code, QStringList& List);
    // The code an entry of that list ends with ("" for "Unassigned").
    static QString EntryCode(const QString& Entry);
    // A key in "Preparation": Shift+Enter stores the hourly amount and
    // derives the eight other units from it (true: the key was used).
    bool PreparationBoxKeyDown(int Key, Qt::KeyboardModifiers Modifiers);
    // Ctrl+Shift with Up, Down, D, I, N on the general page.
    bool FormShortCut(int& Key, int ShiftState) override;
    // The splitters' limits (true: the move is allowed).
    bool Splitter1CanResize(int NewSectionWidth) const;
    bool Splitter2CanResize(int NewPresetListWidth) const;

    // The list of a section (none for the fee sections).
    TkrPresetListBase* CurrentList() const;
    // The import and export kind of the current section.
    struct TPresetKind
    {
        int PresetType = -1;
        QString ElementName;
        QString KindName;
    };
    TPresetKind GetPresetKind() const;

protected:
    void showEvent(QShowEvent* Event) override;
    void FormShow() override;
    void FormClose() override;
    void FormDeactivate() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    struct TBoundEdit
    {
        QLineEdit* Edit = nullptr;
        // Writes the text into a preset of the box's class; Shows says
        // whether the list entry shows the description after.
        std::function<void(TkrPreset*, const QString&)> Write;
        bool ShowsDescription = false;
        // The box takes an amount of money: other text is refused.
        bool Money = false;
        QString Shown; // the text the box was filled with
        TkrPreset* FilledFrom = nullptr;
        TkrPresetListBase* FilledList = nullptr;
    };

    TkrPresets* Presets() const;
    TkrPresetListBase* SectionList(int Section) const;
    void FillSections();
    void ShowSelectedPreset();
    void FillPresetList();
    void FillDisbTypes();
    void MovePreset(int From, int To);
    void CopyPreset();
    void ImportPresets();
    void ExportPresets();
    // Writes every bound box's pending text into its preset.
    void StoreEdits();
    void StoreEdit(TBoundEdit& Bound);
    void FillEdit(const char* Name, const QString& Text, TkrPreset* From, bool Enabled);
    TBoundEdit* Bound(QLineEdit* Edit);
    QListWidgetItem* ItemOf(const TkrPreset* Preset) const;
    int SelectedIndex() const;
    void SelectIndex(int Index);

    void BuildGeneralPage();
    void BuildPhasePage(QWidget* Page);
    void ShowPhasePage(TkrPreset* Rule);
    void BuildFeePages();
    QLineEdit* AddEdit(QWidget* Page, const char* Name, const QString& Caption,
                       std::function<void(TkrPreset*, const QString&)> Write, bool ShowsDescription = false,
                       bool Money = false);
    QWidget* AddEditPage(const char* Name);

    // The fee pages.
    void ShowFeeSection(int Section);
    void ShowEventSection(int Section);
    void LayOutGrid(TFeeGrid Grid);
    void FeeCellChanged(TFeeGrid Grid, int Row, int Col);

    int FCurrIdx = -1;
    bool FUpdating = false;
    QStackedWidget* FPages = nullptr;
    QWidget* FGeneralPage = nullptr;
    QWidget* FCLAIM1APage = nullptr;
    QWidget* FEventsPage = nullptr;
    QLabel* FTitleLabel = nullptr;
    QWidget* FPresetPanel = nullptr;
    QSplitter* FSplitter2 = nullptr;
    QListWidget* FPresetList = nullptr;
    QStackedWidget* FPresetPageControl = nullptr;
    QPushButton* FImportBtn = nullptr;
    QGroupBox* FCLSBox = nullptr;
    QRadioButton* FInterPartesBtn = nullptr;
    QRadioButton* FLegalAidBtn = nullptr;
    QCheckBox* FCounselLeaderBox = nullptr;
    QComboBox* FLocationDataTypeBox = nullptr;
    QComboBox* FDisbgroupBox = nullptr;
    TkrPreset* FComboFilledFrom = nullptr;
    QCheckBox* FEnableAutoPhasesBox = nullptr;
    QLabel* FPhaseBoxLabel = nullptr;
    QComboBox* FPhaseBox = nullptr;
    QWidget* FDefaultActivityPanel = nullptr;
    QComboBox* FDefaultBoxes[3] = {};
    // The rule the code box was filled from.
    TkrPreset* FPhaseFilledFrom = nullptr;
    std::vector<TBoundEdit> FEdits;
    QTableWidget* FGrids[fgCount] = {};
    std::vector<kr::TFeeGridLayout> FLayouts;
};

// The opener of the presets window: made, run modally and freed each time.
void RegisterPresetsWindow(TCommandHub& Hub);

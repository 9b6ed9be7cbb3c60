// The windows of the bill's parties: the record edit window of one or
// several parties (TEditPartyWindow), the modeless parties grid whose
// shortcut column takes function keys (TPartyForm), and the party details
// window that shows the current party's work in the current part, or in all
// parts, with its routine items, routine coding and narrative
// (TPartyDetailsForm).
#pragma once

#include "grid/gridwindows/gridwindows.h"
#include "windows/base/kreditwindow.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TCommandHub;
class TEnhBtn;
class TkrGrid;
class TParty;
class TPartyWork;

class TEditPartyWindow : public TkrEditWindow
{
    Q_OBJECT

public:
    explicit TEditPartyWindow(QWidget* Parent = nullptr);

    QComboBox* DescBox() const { return FDescBox; }
    QComboBox* ShortcutBox() const { return FShortcutBox; }
    QLineEdit* AdditionalDescBox() const { return FAdditionalDescBox; }
    QLineEdit* MiscHeadingBox() const { return FMiscHeadingBox; }
    QComboBox* ExportPosBox() const { return FExportPosBox; }
    QLineEdit* ImportMatchBox() const { return FImportMatchBox; }
    QComboBox* N260SectionBox() const { return FN260SectionBox; }
    QWidget* LAPanel() const { return FLAPanel; }
    QComboBox* Claim1Box() const { return FClaim1Box; }
    TEnhBtn* EnhBtn() const { return FEnhBtn; }
    QWidget* PTAPanel() const { return FPTAPanel; }
    QComboBox* DefaultPhaseBox() const { return FDefaultPhaseBox; }
    QComboBox* DefaultTaskBox() const { return FDefaultTaskBox; }
    QComboBox* DefaultActivityBox() const { return FDefaultActivityBox; }
    QLabel* lbImpliedPhase() const { return FImpliedPhase; }
    QCheckBox* ExcludedBox() const { return FExcludedBox; }
    QCheckBox* DrawAttentionBox() const { return FDrawAttentionBox; }

    // Leaving the description of one party fills the LA activity from the
    // party auto-coding rules ("AOT" when none matches).
    void DescBoxExit();
    void DefaultPhaseBoxChange();
    // F1 to F12 in the shortcut box put that key's shortcut text in it.
    bool ShortcutBoxKeyDown(int Key, int ShiftState);
    bool FormShortCut(int& Key, int ShiftState) override;

protected:
    void FormShow() override;
    void WriteChanges() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QList<TParty*> Parties() const;
    void UpdateImpliedPhase();

    QComboBox* FDescBox = nullptr;
    QComboBox* FShortcutBox = nullptr;
    QLineEdit* FAdditionalDescBox = nullptr;
    QLineEdit* FMiscHeadingBox = nullptr;
    QComboBox* FExportPosBox = nullptr;
    QLineEdit* FImportMatchBox = nullptr;
    QLabel* FN260Label = nullptr;
    QComboBox* FN260SectionBox = nullptr;
    QWidget* FLAPanel = nullptr;
    QComboBox* FClaim1Box = nullptr;
    TEnhBtn* FEnhBtn = nullptr;
    QWidget* FPTAPanel = nullptr;
    QGridLayout* FPTAGrid = nullptr;
    QLabel* FPhaseLabel = nullptr;
    QComboBox* FDefaultPhaseBox = nullptr;
    QLabel* FTaskLabel = nullptr;
    QComboBox* FDefaultTaskBox = nullptr;
    QLabel* FActivityLabel = nullptr;
    QComboBox* FDefaultActivityBox = nullptr;
    QLabel* FImpliedPhase = nullptr;
    QCheckBox* FExcludedBox = nullptr;
    QCheckBox* FDrawAttentionBox = nullptr;
    QString FDesc, FShortcut, FImportMatch, FLAActivity, FAdditionalDesc, FMiscHeading, FExportPosition,
        FN260Section, FEnh, FDefaultPhase, FDefaultTask, FDefaultActivity;
    int FExcluded = 0;
    int FDrawAttention = 0;
    bool FUpdating = false;
};

// The parties grid. A function key in the shortcut column becomes the
// row's shortcut, recorded as a typed one, before the base's party keys
// could make another party current.
class TPartyForm : public TGridListForm
{
    Q_OBJECT

public:
    explicit TPartyForm(QWidget* Parent = nullptr) : TGridListForm(Parent, QStringLiteral("PartyGrid")) {}
    bool FormShortCut(int& Key, int ShiftState) override;

protected:
    QString SettingsName() const override { return QStringLiteral("Parties Window"); }
};

class TPartyDetailsForm : public TkrModeless
{
    Q_OBJECT

public:
    // The kinds of work, in the order of the button columns.
    enum TWorkKind {
        wkAtts, wkPrep, wkMisc, wkDisbs,
        wkLongTC, wkLongLO, wkLongEO, wkLongLI,
        wkTC, wkLO, wkEO, wkLI, wkRLO,
        wkCount
    };

    explicit TPartyDetailsForm(QWidget* Parent = nullptr);

    TkrGrid* PartyRoutineGrid() const { return FRoutineGrid; }
    QPushButton* WorkBtn(TWorkKind Kind) const { return FWorkBtn[Kind]; }
    QLabel* WorkLabel(TWorkKind Kind) const { return FWorkLabel[Kind]; }
    QLabel* ActivityLabel() const { return FActivityLabel; }
    QComboBox* RoutinePhaseBox() const { return FRoutinePhaseBox; }
    QComboBox* RoutineTaskBox() const { return FRoutineTaskBox; }
    QComboBox* COPActivityBox() const { return FCOPActivityBox; }
    QPlainTextEdit* PWNarrativeBox() const { return FPWNarrativeBox; }

    void CLSIPRefresh() override;
    void UpdateControls() override;
    void RefreshLabels();
    void Commit() override;
    QWidget* GetIndexedControl(int Index) override;
    void RoutinePhaseBoxChange();
    void RoutineTaskBoxChange();
    void COPActivityBoxChange();
    void PWNarrativeBoxExit();
    void ActivityLabelClick();
    void GetRoutineSpinLimits(bool Phase, int& Lowest, int& Highest);
    bool FormShortCut(int& Key, int ShiftState) override;

protected:
    void FormShow() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TPartyWork* PartyWork() const;
    bool AllParts() const;
    void ClickWork(TWorkKind Kind);
    // One routine item of that column more (less with Remove) on the grid's
    // current row.
    void AddRoutine(int ColType, bool Remove);

    TkrGrid* FRoutineGrid = nullptr;
    QPushButton* FWorkBtn[wkCount] = {};
    QLabel* FWorkLabel[wkCount] = {};
    QLabel* FActivityLabel = nullptr;
    QLabel* FPhaseLabel = nullptr;
    QComboBox* FRoutinePhaseBox = nullptr;
    QLabel* FTaskLabel = nullptr;
    QComboBox* FRoutineTaskBox = nullptr;
    QComboBox* FCOPActivityBox = nullptr;
    QLabel* FNarrativeLabel = nullptr;
    QPlainTextEdit* FPWNarrativeBox = nullptr;
    TParty* FCurrentParty = nullptr;
    bool FUpdating = false;
};

// The windows of the parties while they are open.
struct TPartyWindows
{
    TPartyForm* PartyForm = nullptr;
    TPartyDetailsForm* PartyDetailsForm = nullptr;
};

namespace kr {
// The party edit window under its class name, and the openers of the
// parties and party details windows.
void RegisterPartyWindows(TCommandHub& Hub, TPartyWindows& Windows);
} // namespace kr

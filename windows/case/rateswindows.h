// The rates windows: the rates of every part for one category, chosen in a
// list of the categories beside the grid (TRatesForm), and the rates of the
// current part for every category, with the part whose rates it uses
// (TPartRatesForm). Their grid menus apply a rates preset to a row, add a
// row's rates to the presets, and (rates window) copy a row's rates to the
// later parts.
#pragma once

#include "windows/base/krmodeless.h"

class QComboBox;
class QMenu;
class QSplitter;
class QTreeWidget;
class TCommandHub;
class TkrGrid;
class TRatesClass;

// The grid and the presets menu both windows share.
class TRatesWindowBase : public TkrModeless
{
    Q_OBJECT

public:
    TkrGrid* RatesGrid() const { return FRatesGrid; }
    QMenu* PresetsMenu() const { return FPresetsMenu; }

    // The selected row's rates; null when the row is no rates object.
    TRatesClass* SelectedRates() const;
    // A preset applied to the selected row (Record: with an entry).
    void PresetClick(int Index, bool Record);
    // "Add current rates to Presets": asks a name, proposing the row's
    // category; false when cancelled or no rates row is selected.
    bool AddCurrentRatesToPresets();

protected:
    explicit TRatesWindowBase(QWidget* Parent);
    void FormShow() override;
    // Rebuilds the presets submenu; RecordPresets says whether applying one
    // records an entry.
    void RebuildPresetsMenu(bool RecordPresets);
    void RecordRatesOp();

private:
    TkrGrid* FRatesGrid = nullptr;
    QMenu* FPresetsMenu = nullptr;
};

class TRatesForm : public TRatesWindowBase
{
    Q_OBJECT

public:
    explicit TRatesForm(QWidget* Parent = nullptr);

    QTreeWidget* RateSelector() const { return FRateSelector; }
    QSplitter* Splitter() const { return FSplitter; }

    int SelectorWidth() const override;
    void SetSelectorWidth(int Value) override;
    void UpdateControls() override;
    void SetFormWidth(int Pixels) override;
    // Only the names changed: the selector is refilled, its selection kept.
    void CategoriesChanged(bool NameOnly);
    // A category chosen in the selector.
    void SelectCategory(int Index);
    // "Apply rates to subsequent parts".
    void ApplyToSubsequentParts();

protected:
    void FormShow() override;

private:
    void FillSelector();
    void SelectorResized();

    QTreeWidget* FRateSelector = nullptr;
    QSplitter* FSplitter = nullptr;
    bool FFilling = false;
};

class TPartRatesForm : public TRatesWindowBase
{
    Q_OBJECT

public:
    explicit TPartRatesForm(QWidget* Parent = nullptr);

    QComboBox* UseRatesFromBox() const { return FUseRatesFromBox; }
    void UpdateControls() override;
    void WindowUpdateEx() override;
    // The combo box closed on Index.
    void UseRatesFromChosen(int Index);

private:
    QComboBox* FUseRatesFromBox = nullptr;
};

struct TRatesWindows
{
    TRatesForm* RatesForm = nullptr;
    TPartRatesForm* PartRatesForm = nullptr;
};
void RegisterRatesWindows(TCommandHub& Hub, TRatesWindows& Windows);

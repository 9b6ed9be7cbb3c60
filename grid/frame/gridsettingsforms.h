// The two settings windows of a grid frame, and the colour swatch they
// share: the grid settings window (appearance, toolbars, columns and
// filters) and the column settings window (one column). Both work directly
// on the frame's live settings, columns and filters.
#pragma once

#include <cstdint>
#include "windows/base/krmodal.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class TGridColItem;
class TGridFilter;
class TGridSettings;
class TkrGrid;

// As the settings store colours (the same alias as the settings values).
using TColor = uint32_t;

// A colour shown in a sunken panel, with a button that asks for another.
class TSwatch : public QWidget
{
    Q_OBJECT

public:
    explicit TSwatch(QWidget* Parent = nullptr, const QString& Caption = QString());

    TColor Colour() const { return FColour; }
    void SetColour(TColor Value);
    QFrame* Panel() const { return FPanel; }
    QPushButton* Btn() const { return FBtn; }
    // The colour picker's answer: the chosen colour, or the old one when
    // cancelled.
    void BtnClick();

private:
    QFrame* FPanel = nullptr;
    QPushButton* FBtn = nullptr;
    TColor FColour = 0;
};

class TGridSettingsForm : public TkrOptionDialog
{
    Q_OBJECT

public:
    explicit TGridSettingsForm(QWidget* Parent = nullptr);
    ~TGridSettingsForm() override;

    TGridSettings* GridSettings() const { return FGridSettings; }
    void SetGridSettings(TGridSettings* Value) { FGridSettings = Value; }
    TkrGrid* ParentGrid() const { return FParentGrid; }
    void SetParentGrid(TkrGrid* Value) { FParentGrid = Value; }
    void SetShowPageNumber(int Value) { FShowPageNumber = Value; }
    void SetShowColumnNumber(int Value) { FShowColumnNumber = Value; }
    void SetFiltersEnabled(bool Value) { FFiltersEnabled = Value; }

    // All pages filled from the settings and the frame.
    void UpdateControls() override;
    // The filter page refilled from the settings' filters.
    void FilterPageRefresh();
    // The editing controls' values into the selected filter.
    void FilterChange();
    // The filter of the selected line when it is a property filter.
    TGridFilter* SelectedPropertyFilter() const;
    void AddFilterButtonClick();
    void DelFilterButtonClick();
    void DeleteAllButtonClick();
    void DefaultValuesClick();
    void ApplyBtnClick();
    void ColumnSettingsBtnClick();
    void OKBtnClick() override;

    // The controls, named as the window's own.
    QCheckBox* FontAndColoursEnabledBox = nullptr;
    QLabel* FontSampleLabel = nullptr;
    QPushButton* FontBtn = nullptr;
    TSwatch* ColourSwatch = nullptr;
    TSwatch* Band1Swatch = nullptr;
    TSwatch* SelectionSwatch = nullptr;
    QCheckBox* MainToolbarBox = nullptr;
    QCheckBox* StateToolbarBox = nullptr;
    QCheckBox* PropertiesToolbarBox = nullptr;
    QListWidget* ColumnsBox = nullptr;
    QPushButton* ColumnSettingsBtn = nullptr;
    QComboBox* FilterJoinBox = nullptr;
    QComboBox* FilterColumnBox = nullptr;
    QComboBox* FilterConditionBox = nullptr;
    QLineEdit* FilterEdit = nullptr;
    QCheckBox* FilterCSCheck = nullptr;
    QPushButton* DelFilterButton = nullptr;
    QListWidget* FilterBox = nullptr;
    QPushButton* AddFilterButton = nullptr;
    QPushButton* DeleteAllButton = nullptr;
    QMenu* PropPopupMenu = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* ApplyBtn = nullptr;
    QWidget* AppearancePage = nullptr;
    QWidget* OptionsPage = nullptr;
    QWidget* ToolbarPage = nullptr;
    QWidget* ColumnsPage = nullptr;
    QWidget* FiltersPage = nullptr;

protected:
    void FormShow() override;
    void FormActivate() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildPages();
    void UpdateAppearance();
    void UpdateColumnList();
    void ShowSelectedFilter();
    void ApplyChanges();
    void MatchEditClicked();
    bool OnPropertiesColumn() const;

    TGridSettings* FGridSettings = nullptr;
    TkrGrid* FParentGrid = nullptr;
    bool FFontChanged = false;
    // The property pictures shown in the match field.
    QList<QLabel*> PropImages;
    int FShowPageNumber = -1;
    int FShowColumnNumber = -1;
    bool FFiltersEnabled = false;
    bool FFilling = false;
};

class TColumnSettingsForm : public TkrModal
{
    Q_OBJECT

public:
    explicit TColumnSettingsForm(QWidget* Parent = nullptr);

    TGridColItem* Column() const { return FColumn; }
    void SetColumn(TGridColItem* Value) { FColumn = Value; }
    int ColWidth() const { return FColWidth; }
    void SetColWidth(int Value) { FColWidth = Value; }
    TkrGrid* ParentGrid() const { return FParentGrid; }
    void SetParentGrid(TkrGrid* Value) { FParentGrid = Value; }

    void UpdateControls() override;
    void OKBtnClick() override;
    void DefaultValuesBtnClick();

    QLabel* NameLabel = nullptr;
    QLabel* HeaderLabel = nullptr;
    QSpinBox* WidthBox = nullptr;
    QCheckBox* HiddenBox = nullptr;
    QCheckBox* SpellCheckBox = nullptr;
    QButtonGroup* CaretPositionBox = nullptr;
    QToolButton* AlignLeftBtn = nullptr;
    QToolButton* AlignCentreBtn = nullptr;
    QToolButton* AlignRightBtn = nullptr;
    QLabel* FontHeaderLabel = nullptr;
    QLabel* FontSampleLabel = nullptr;
    QPushButton* FontBtn = nullptr;
    QLabel* ColourLabel = nullptr;
    TSwatch* ColourSwatch = nullptr;
    QCheckBox* USeColumnStyleBox = nullptr;
    QPushButton* DefaultValuesBtn = nullptr;

protected:
    void FormShow() override;

private:
    void UpdateStyleControls();

    TGridColItem* FColumn = nullptr;
    int FColWidth = 0;
    TkrGrid* FParentGrid = nullptr;
};

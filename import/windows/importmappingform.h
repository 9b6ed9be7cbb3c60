// The mapping window of CSV and workbook imports: the first rows of the
// file in a grid, a mapping row above them (two for rows of either kind) in
// which each column is given a field of the program from a drop-down list,
// the other settings of a mapping around it, and the saved mappings: chosen,
// saved, saved under a new name, deleted, made the default and transferred
// to or from another file.
//
// The import wizard sets FileName and FileType before it shows the window
// and reads CurrentMapping after it closes; opened without a file it only
// manages the saved mappings. The mapping counts as changed exactly while
// "Save" is enabled. Saved mappings change in memory; the user's mappings
// file is written when the window closes and before a transfer.
//
// The window loads its preview and the default mapping once, at its first
// activation: it is activated again on return from its own questions, the
// name prompt and the transfer window, which expect the edit as it was.
#pragma once

#include "import/importmapping.h"
#include "import/importtypes.h"
#include "windows/base/krmodal.h"

#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabBar;
class QTableWidget;
class TCMSIO;
class TExcelFile;

class TImportMappingForm : public TkrModal
{
    Q_OBJECT

public:
    explicit TImportMappingForm(QWidget* Parent = nullptr);
    ~TImportMappingForm() override;

    // --- What the wizard sets and reads.
    const QString& FileName() const { return FName; }
    void SetFileName(const QString& Value) { FName = Value; }
    TImportFileType FileType() const { return FType; }
    void SetFileType(TImportFileType Value) { FType = Value; }
    TkrImportMapping& CurrentMapping() const { return *FCurrentMapping; }

    // --- The grid as cells, row 0 the header row and column 0 the labels.
    int RowCount() const;
    int ColCount() const;
    QString Cells(int Col, int Row) const;
    void SetCells(int Col, int Row, const QString& Text);
    // The first data row (after the one or two mapping rows).
    int FirstDataRow() const { return XtraCMRow ? 3 : 2; }
    bool IsMappingRow(int Row) const { return Row == 1 || (XtraCMRow && Row == 2); }
    // The cell's look: centred header row, red mapping rows, grey data
    // cells of columns that the row's layout does not map.
    Qt::Alignment SGGetAlignment(int Col, int Row) const;
    QColor SGGetCellColor(int Col, int Row) const;
    QColor SGGetFontColor(int Col, int Row) const;

    // --- Loading
    void LoadCSVPreview();
    void LoadWorkbookTabs();
    void LoadSheetPreview();
    void LayoutGrid();
    // The preview and the default mapping, the first time only.
    void LoadOnce();
    bool Loaded() const { return FLoaded; }

    // --- The current mapping and its controls
    void UpdateMappingRows();
    void ShowMapping();
    void StoreColumns();
    // The mapping cell being edited, and the list that edits it.
    void SGSelectCell(int Col, int Row);
    void FillFieldList(int Row);
    void ComboChange(int Index);
    void ComboExit();
    void PlaceCombo();
    void rgRowTypeClick(int Index);
    void DataChange();
    bool Changed() const;
    void SetChanged(bool Value);
    bool ValidateMapping();

    // --- Saved mappings
    void MappingChange(int Index);
    void btSaveMappingClick();
    void btSaveMappingAsClick();
    void StoreMappingAs(const QString& Name);
    void btDelMappingClick();
    void btDefaultMappingClick();
    void btTransferClick();
    void ReloadMappings();
    // Yes, No or Cancel.
    int AskSaveChanges();
    // Whether the window may close; the saved mappings are written then.
    bool FormCloseQuery();
    void UpdateDefaultLabel();

    // --- Fields
    QString CurrentMappingName;
    int SelRow = -1;
    int SelCol = -1;
    TExcelFile* FXls = nullptr;
    TkrImportMappingList Mappings;
    bool XtraCMRow = false;

    // --- Controls
    QComboBox* MappingsCombo = nullptr;
    QPushButton* btDelMapping = nullptr;
    QPushButton* btSaveMapping = nullptr;
    QPushButton* btSaveMappingAs = nullptr;
    QPushButton* btDefaultMapping = nullptr;
    QPushButton* btTransfer = nullptr;
    QLabel* lbDefault = nullptr;
    QGroupBox* rgRowType = nullptr;
    QButtonGroup* RowTypeButtons = nullptr;
    QSpinBox* spnRowStart = nullptr;
    QLineEdit* edComment = nullptr;
    QCheckBox* cbAddColsAsNotes = nullptr;
    QWidget* plTime = nullptr;
    QGroupBox* rgTimeMultiplier = nullptr;
    QButtonGroup* TimeButtons = nullptr;
    QLineEdit* edUnit = nullptr;
    QLabel* HelpTextLabel = nullptr;
    QTabBar* Tabs = nullptr;
    QTableWidget* SG = nullptr;
    QComboBox* Combo = nullptr;

protected:
    void FormActivate() override;
    void FormShow() override;
    void resizeEvent(QResizeEvent* Event) override;
    void done(int Result) override;
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    // The name prompt: the command hub's input box.
    virtual bool InputQuery(const QString& Caption, const QString& Prompt, QString& Value);

private:
    void BuildControls();
    void EmptyDataCells();
    void EmptyMappingRows();
    // Widens the grid to Cols columns (the label column counted), within
    // the mappings' column bound.
    void EnsureColumns(int Cols);
    // A preview's grid of the first three columns, and of every column the
    // mapping rows name a field in: the mapping shown is the one applied.
    void ResetPreviewColumns();
    void FillMappingsCombo();
    TkrImportMapping* FindMapping(const QString& Name) const;
    void TabsChange(int Index);
    void SetHelpText(const QString& Text);
    void WriteMappingsFile();

    QString FName;
    TImportFileType FType = ftUnknown;
    std::unique_ptr<TkrImportMapping> FCurrentMapping;
    // The reader of the preview; it owns the workbook.
    std::unique_ptr<TCMSIO> FReader;
    bool FLoaded = false;
    bool FEditing = false;
    bool FClosing = false;
    // The user's mappings file could not be read when the window was made:
    // it is kept aside before the window first writes over it.
    bool FMappingsUnreadable = false;
};

// The window without a file, modally: the saved mappings managed.
void ExecuteImportMappingForm(QWidget* Parent);

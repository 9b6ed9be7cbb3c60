// The export templates window: the installed templates in a tree by group,
// and five pages that edit the selected one. Every edit changes the
// engine's live template at once, for every export made afterwards; the
// templates marked changed write their settings files when the window
// closes. From here the user also hides, copies, resets, deletes, saves
// and imports templates, opens a template's own phrases, and reinstates
// the built-in templates.
#pragma once

#include "windows/base/krmodal.h"

#include <QtCore/QHash>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TColumnBill;
class TCommandHub;
class TExportTemplateRegistry;
class TExportingTemplate;
class TkrRadioGroup;

class TExportTemplatesForm : public TkrModal
{
    Q_OBJECT

public:
    // The pages, in tab order.
    enum TPage : int { pgGeneral, pgAppearance, pgPageSetup, pgColumns, pgRepair };
    // The roles of a tree node's data: the template (none for a group), and
    // the node's two image numbers in the grid image list.
    static constexpr int TemplateRole = Qt::UserRole;
    static constexpr int ImageRole = Qt::UserRole + 1;
    static constexpr int SelectedImageRole = Qt::UserRole + 2;

    explicit TExportTemplatesForm(TExportTemplateRegistry& Engine, QWidget* Parent = nullptr);
    ~TExportTemplatesForm() override;

    // --- The tree
    QTreeWidget* TreeView() const { return FTreeView; }
    QTabWidget* PageControl() const { return FPageControl; }
    // The template of the selected node; none for a group or no selection.
    TExportingTemplate* SelectedTemplate() const;
    // Rebuilds the tree from the engine's templates, under a busy message.
    void LoadTemplateTree();
    void ShowActivePage();

    // --- Buttons
    void CopyTemplateBtnClick();
    void ResetBtnClick();
    void DeleteBtnClick();
    void ExportPhrasesBtnClick();
    void SaveBtnClick();
    void ImportBtnClick();
    void RepairBtnClick();
    // Every changed template writes its settings file; the ones that could
    // not are named in one message. Whether all were written.
    bool SaveChangedTemplates();

    // The largest font size the size box offers, in points.
    static constexpr int MaxFontSize = 72;

protected:
    void FormShow() override;
    void FormClose() override;
    // The window keeps no journal of its controls' changes.
    void ControlChanged(TkrControlChangedEvent& Event) override;

private:
    QWidget* BuildGeneralPage();
    QWidget* BuildAppearancePage();
    QWidget* BuildPageSetupPage();
    QWidget* BuildColumnsPage();
    QWidget* BuildRepairPage();
    // A length box: typed centimetres stored in twips through Set.
    QLineEdit* LengthBox(const char* Name, std::function<void(TExportingTemplate&, int32_t)> Set);
    // A column bill's line box, stored when the box is left.
    QLineEdit* LineBox(const char* Name, std::function<void(TColumnBill&, int32_t)> Set);
    // Reads a typed length; false (and the message) when it is not one.
    static bool ReadLength(const QString& Text, int32_t& Twips);

    // A node chosen (by mouse or keys) and a page chosen.
    void TreeViewClick();
    void PageControlChange();
    void ShowGeneralPage();
    void ShowAppearancePage();
    void ShowPageSetupPage();
    void ShowColumnsPage();
    void ColumnPositionChanged(int Row);
    void OrientationBoxClick();
    void HeaderFooterChange(bool Header);

    TExportTemplateRegistry& FEngine;
    // Set while the window fills its own controls: no edit.
    int FFilling = 0;

    QTreeWidget* FTreeView = nullptr;
    QTabWidget* FPageControl = nullptr;
    // General
    QCheckBox* HiddenBox = nullptr;
    QPushButton* CopyTemplateBtn = nullptr;
    QPushButton* ResetBtn = nullptr;
    QPushButton* DeleteBtn = nullptr;
    QPushButton* ExportPhrasesBtn = nullptr;
    QPushButton* SaveBtn = nullptr;
    QPushButton* ImportBtn = nullptr;
    // Appearance
    QComboBox* FontNameBox = nullptr;
    QSpinBox* FontSizeBox = nullptr;
    QLineEdit* CellPAddingBox = nullptr;
    QCheckBox* FormShadingBox = nullptr;
    QCheckBox* FormProtectionBox = nullptr;
    // Page setup
    TkrRadioGroup* OrientationBox = nullptr;
    QLineEdit* TopMarginBox = nullptr;
    QLineEdit* BottomMarginBox = nullptr;
    QLineEdit* LeftMarginBox = nullptr;
    QLineEdit* RightMarginBox = nullptr;
    QLineEdit* HeaderMarginBox = nullptr;
    QLineEdit* FooterMarginBox = nullptr;
    QPlainTextEdit* HeaderTextBox = nullptr;
    QPlainTextEdit* FooterTextBox = nullptr;
    // Columns & lines
    QTableWidget* ColumnPositionsBox = nullptr;
    QLineEdit* HeaderLineTopBox = nullptr;
    QLineEdit* HeaderLineMidBox = nullptr;
    QLineEdit* HeaderLineBottomBox = nullptr;
    QLineEdit* HeaderRowHeightBox = nullptr;
    QLineEdit* DoubleLineSpacingBox = nullptr;
    QLineEdit* PenceColumnWidthBox = nullptr;
    QWidget* FColumnsPage = nullptr;
};

namespace kr {
// "Export Templates" of the Options menu: the window, modal, made each time.
void RegisterExportTemplatesWindow(TCommandHub& Hub, TExportTemplateRegistry& Engine);
} // namespace kr

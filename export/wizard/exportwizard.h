// The "Create Bill" wizard: the documents to produce for the current bill,
// the installed templates of each kind, the file types, where files are
// saved, how the bill's parts map onto the parts of each document and the
// output options. The wizard writes no document. On OK (Finish or "Export
// Now") it has recorded every choice in the bill's export choices, the
// program's wizard options and the bill's default folder; the part
// assignment grids write each edit into the part's export settings at once,
// so those stay even when the wizard is cancelled.
//
// The wizard is created only while the current file has a bill.
#pragma once

#include "windows/base/krmodal.h"
// The model's headers reach C++20 library headers the meta-object compiler
// cannot read; it needs none of their types.
#ifndef Q_MOC_RUN
#include "core/bill/partoptions.h"
#include "export/engine/templateregistry.h"
enum TClaim1FormType : uint8_t;
#endif

#include <functional>

class QButtonGroup;
class QIcon;
class QKeyEvent;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;
class QTableWidgetItem;
class TBill;
class TCommandHub;
class TExportWizardOptions;
class TPart;
class TPartExportSettings;
namespace krBillExportOptions {
class TBillExportOptions;
}

class TExportWizard : public TkrWizard
{
    Q_OBJECT

public:
    // The pages, in order.
    enum TPage : int {
        wpWelcome = 0,
        wpDocuments = 1,
        wpFileType = 2,
        wpLocation = 3,
        wpBillParts = 4,
        wpClaim1Parts = 5,
        wpCCMSParts = 6,
        wpCasePlanParts = 7,
        wpFRCParts = 8,
        wpBreakdownParts = 9,
        wpJBillParts = 10,
        wpOtherOptions = 11,
        wpBillOptions = 12,
        wpClaim1Options = 13,
        wpCasePlanOptions = 14,
        wpReportOptions = 15,
        wpBreakdownOptions = 16,
        wpCostsBudgetOptions = 17,
        wpJBillOptions = 18,
        wpFinish = 19,
        wpCount = 20
    };
    // The thirteen document rows of the documents page, top to bottom.
    enum TDocumentRow : int {
        drBill,
        drFrontSheet,
        drSchedule,
        drBreakdown,
        drCostsBudget,
        drJBill,
        drJBillSchedule,
        drCLSSchedule,
        drClaim1,
        drCasePlan,
        drNOC,
        drReport,
        drMisc,
        drCount
    };
    // The seven part assignment grids (pages 4 to 10 in this order).
    enum TAssignmentGrid : int { agBill, agClaim1, agCCMS, agCasePlan, agFRC, agBreakdown, agJBill, agCount };

    // Engine: the installed templates; Options: the program's wizard
    // options. Both outlive the wizard.
    TExportWizard(TExportTemplateRegistry& Engine, TExportWizardOptions& Options, QWidget* Parent = nullptr);
    ~TExportWizard() override;

    // --- Queries -----------------------------------------------------------
    // Any of the thirteen document boxes is ticked (shown or not).
    bool HasDocumentsToExport() const;
    // Documents, and "Word Processor File" or "PDF File" ticked, or
    // "Spreadsheet" enabled and ticked.
    bool ReadyToExport() const;
    // Whether a template of the name is named in a choice text, as a whole
    // entry.
    static bool IsTemplateInList(const QString& Name, const QString& Text);
    // Whether the chosen costs budgets, breakdowns, electronic bills, their
    // schedules or reports allow a spreadsheet file.
    bool SelectedTemplatesCanDoXLS() const;

    // --- Controls ----------------------------------------------------------
    QCheckBox* DocumentBox(TDocumentRow Row) const { return FRows[Row].Box; }
    // The ticks of the rows shown on the documents page, top to bottom.
    QList<QCheckBox*> ShownRowBoxes() const;
    QLineEdit* TemplateBox(TDocumentRow Row) const { return FRows[Row].TemplateBox; }
    QCheckBox* FrontSheetWithBillBox() const { return FFrontSheetWithBillBox; }
    QCheckBox* ScheduleWithBillBox() const { return FScheduleWithBillBox; }
    QCheckBox* ShowSupersededBox() const { return FShowSupersededBox; }
    QCheckBox* FileTypeRTFBox() const { return FFileTypeRTFBox; }
    QCheckBox* FileTypePDFBox() const { return FFileTypePDFBox; }
    QCheckBox* FileTypeXLSBox() const { return FFileTypeXLSBox; }
    QLabel* TraditionalPDFLabel() const { return FTraditionalPDFLabel; }
    QLineEdit* DefaultFileLocationBox() const { return FDefaultFileLocationBox; }
    QPushButton* ExportBtn() const { return FExportBtn; }
    QPushButton* ApplyBtn() const { return FApplyBtn; }
    QListWidget* CheckList() const { return FChkLstbx; }
    QTableWidget* Grid(TAssignmentGrid Grid) const { return FGrids[Grid].Table; }
    // The offered templates of a row's box.
    const TTemplateNames& OfferedTemplates(TDocumentRow Row) const { return *FRows[Row].List; }

    // --- Part assignment grid events (rows from 1; columns from 0) ----------
    // No cell is editable in a row that finds no part, nor in the first
    // column.
    bool GridCanEditCell(TAssignmentGrid Grid, int Row, int Col) const;
    // A pick-list item was chosen.
    void GridComboChange(TAssignmentGrid Grid, int Col, int Row, int ItemIndex, const QString& Text);
    // A spin button of "Export Part No." was pressed: the value is stored.
    void GridSpinClick(TAssignmentGrid Grid, int Row, int Value);
    // Typing in "Export Part No." ended: a whole number from 1 to 1000 is
    // stored, anything else ignored.
    void GridEditCellDone(TAssignmentGrid Grid, int Row, const QString& Text);

    // The "Browse..." folder choice; a test may answer it.
    using TFolderChooser = std::function<QString(QWidget* Parent, const QString& Start)>;
    void SetFolderChooser(TFolderChooser Chooser) { FFolderChooser = std::move(Chooser); }

protected:
    void FormShow() override;
    // Finish on the last page: the choices are recorded.
    void FinishWizard() override;
    void AdjustPageIndex(int& PageIndex, bool Forward) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    struct TRow
    {
        QCheckBox* Box = nullptr;
        QLineEdit* TemplateBox = nullptr;
        QWidget* Line = nullptr;
        TTemplateNames* List = nullptr;
    };
    struct TGridPage
    {
        QTableWidget* Table = nullptr;
        QLabel* Heading = nullptr;
        bool Filled = false;
        // The texts of the two lists the grid's rows offer.
        QStringList Categories;
        QStringList Narratives;
    };
    enum TGridColumn : int {
        gcKRPart,
        gcExportTo,
        gcExportPartNo,
        gcDefaultCategory,
        gcPartNarrative,
        gcLASch,
        gcCasePlanPart,
        gcListHearings
    };

    // --- Building (exportwizard.cpp)
    QWidget* MakePage(const QString& Heading, const QString& Guidance, QLabel** HeadingLabel = nullptr);
    void BuildDocumentsPage(QWidget* Page);
    void BuildFileTypePage(QWidget* Page);
    void BuildLocationPage(QWidget* Page);
    void BuildOtherOptionsPage(QWidget* Page);
    QPushButton* AddSettingsButton(QWidget* Page, const QString& Name, const QString& Caption,
                                   void (TCommandHub::*Show)());
    void ArrangeButtons();

    // --- Document rows, navigation, recording (exportwizard.cpp)
    krBillExportOptions::TBillExportOptions* Choices() const;
    void LoadChoices();
    void LoadRowChoice(TDocumentRow Row, const krBillExportOptions::TBillExportOptions& C);
    void LoadFileTypes(const krBillExportOptions::TBillExportOptions& C);
    void ApplyBudgetLayout();
    void ApplyRowVisibility();
    void OrderRowsTabChain();
    void DocumentBoxClick(TDocumentRow Row);
    void UpdateWithBillBoxes();
    void UpdateXLSAvailability();
    void UpdateNavigation(bool OnFileTypePage);
    void PageChanged(int PageIndex);
    bool PageWanted(int PageIndex);
    void StepPageIndex(int& PageIndex, bool Forward) const;
    bool WantsClaim1Page();
    bool WantsCCMSPage();
    bool WantsFRCPage();
    bool WantsBreakdownPage();
    bool ClaimWants(bool (*Form)(TClaim1FormType), bool (TExportTemplateRegistry::*Kind)(const QString&),
                    bool (TExportTemplateRegistry::*OtherKind)(const QString&));
    bool BreakdownNamesInclude(bool FRC);
    void ApplyChoices();
    void ApplyBtnClick();
    void ExportBtnClick();
    void Button4Click();
    bool Ticked(TDocumentRow Row) const;
    QString TemplateText(TDocumentRow Row) const;

    // --- Template lists and picker (exportwizardtemplates.cpp)
    void LoadTemplateLists();
    void LoadFullTemplateLists();
    void TemplateBoxEnter(TDocumentRow Row);
    void chkLstbxExit();
    void BillTypePageMouseDown(QObject* Watched);
    void ShowSupersededBoxClick();
    bool PickerKey(QKeyEvent* Key);
    void InstallPickerDelegate();
    static QIcon FileTypeIcon(int Which);

    // --- Part assignment grids (exportwizardgrids.cpp)
    void BuildGridPage(TAssignmentGrid Grid, QWidget* Page, const QStringList& Columns);
    void FillGrid(TAssignmentGrid Grid);
    void FillBillGrid() { FillGrid(agBill); }
    void FillClaim1Grid() { FillGrid(agClaim1); }
    void FillCCMSGrid() { FillGrid(agCCMS); }
    void FillCasePlanGrid() { FillGrid(agCasePlan); }
    void FillFRCGrid() { FillGrid(agFRC); }
    void FillBreakdownGrid() { FillGrid(agBreakdown); }
    void FillJBillGrid() { FillGrid(agJBill); }
    void FillGridForPage(int PageIndex);
    TGridColumn ColumnKind(TAssignmentGrid Grid, int Col) const;
    int ColumnOf(TAssignmentGrid Grid, TGridColumn Kind) const;
    QStringList PickList(TAssignmentGrid Grid, int Col) const;
    // The part a row carries, or none.
    TPart* RowPart(TAssignmentGrid Grid, int Row) const;
    int RowOfPart(TAssignmentGrid Grid, int PartIndex) const;
    void SetCell(TAssignmentGrid Grid, int Row, TGridColumn Kind, const QString& Text);
    void ShowPartNo(TAssignmentGrid Grid, int Row, const TPartExportSettings& S);
    void ShowFollowers(TAssignmentGrid Grid, int Row, const TPartExportSettings& S);
    void StoreCasePlanPart(int Row, TPart* Part, TCasePlanPartType Kind);

    TExportTemplateRegistry& FEngine;
    TExportWizardOptions& FOptions;
    TBill* FBill = nullptr;
    TFolderChooser FFolderChooser;

    TRow FRows[drCount];
    QCheckBox* FFrontSheetWithBillBox = nullptr;
    QCheckBox* FScheduleWithBillBox = nullptr;
    QCheckBox* FShowSupersededBox = nullptr;
    QWidget* FDocumentsPage = nullptr;
    QWidget* FRowsArea = nullptr;

    QCheckBox* FFileTypeRTFBox = nullptr;
    QCheckBox* FFileTypePDFBox = nullptr;
    QCheckBox* FFileTypeXLSBox = nullptr;
    QCheckBox* FViewRTFBox = nullptr;
    QCheckBox* FViewPDFBox = nullptr;
    QCheckBox* FViewXLSBox = nullptr;
    QLabel* FXLSIcon = nullptr;
    QLabel* FTraditionalPDFLabel = nullptr;

    QButtonGroup* FFileSaveBox = nullptr;
    QLineEdit* FDefaultFileLocationBox = nullptr;

    QCheckBox* FDraftBox = nullptr;
    QCheckBox* FNotesBox = nullptr;
    QCheckBox* FSortByDateBox = nullptr;
    QCheckBox* FLettersInAtZeroRatesBox = nullptr;
    QCheckBox* FXMLTotalsBox = nullptr;
    QCheckBox* FCCMSCompatibleFileNameBox = nullptr;
    QCheckBox* FClaim1PartBreakBox = nullptr;
    QButtonGroup* FCPHearingsBox = nullptr;
    QLabel* FBreakdownOptionsHeading = nullptr;
    QPushButton* FBreakdownSettingsBtn = nullptr;

    QPushButton* FExportBtn = nullptr;
    QPushButton* FApplyBtn = nullptr;

    // The offered lists, one per row.
    TTemplateNames BillTemplates, FrontSheetTemplates, ScheduleTemplates, BreakdownTemplates,
        CostsBudgetTemplates, JBillTemplates, JBillScheduleTemplates, CLSScheduleTemplates, Claim1Templates,
        CasePlanTemplates, NOCTemplates, ReportTemplates, MiscTemplates;
    // Every installed template of the five kinds that may allow a
    // spreadsheet, superseded ones included.
    TTemplateNames CostsBudgetTemplatesFull, BreakdownTemplatesFull, JBillTemplatesFull, JBillScheduleTemplatesFull,
        ReportTemplatesFull;
    // The picker: the check list over the box being edited.
    QListWidget* FChkLstbx = nullptr;
    const TTemplateNames* CurrentTemplateList = nullptr;
    QLineEdit* CurrentTemplateBox = nullptr;

    TGridPage FGrids[agCount];
    TExportType FOriginalCCMSExport = etNotExported;
};

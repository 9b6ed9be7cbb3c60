// The two windows the part edit window opens on its parts: how each part is
// exported in the documents (TPartExportOptionsForm), and the previous
// solicitor's figures for events case plans (TEditPartEventsForm). Each is a
// record edit window of its own: its OK writes and records one entry,
// whatever the part window does afterwards.
#pragma once

#include "windows/base/kreditwindow.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class TPart;
class TCommandHub;
class TPartExportSettings;

class TPartExportOptionsForm : public TkrEditWindow
{
    Q_OBJECT

public:
    explicit TPartExportOptionsForm(QWidget* Parent = nullptr);

    QComboBox* BillExportBox() const { return FBillExportBox; }
    QSpinBox* BillExportPartBox() const { return FBillExportPartBox; }
    QComboBox* BillDefaultCategoryBox() const { return FBillDefaultCategoryBox; }
    QComboBox* BillPartNarrativeAssignmentBox() const { return FBillPartNarrativeAssignmentBox; }
    QCheckBox* BillCLSScheduleBox() const { return FBillCLSScheduleBox; }
    QWidget* EBillPanel() const { return FEBillPanel; }
    QComboBox* JBillExportBox() const { return FJBillExportBox; }
    QSpinBox* JBillExportPartBox() const { return FJBillExportPartBox; }
    QComboBox* JBillPartNarrativeAssignmentBox() const { return FJBillPartNarrativeAssignmentBox; }
    QWidget* BreakdownPanel() const { return FBreakdownPanel; }
    QComboBox* BreakdownExportBox() const { return FBreakdownExportBox; }
    QSpinBox* BreakdownExportPartBox() const { return FBreakdownExportPartBox; }
    QComboBox* FRCExportBox() const { return FFRCExportBox; }
    QWidget* LAPanel() const { return FLAPanel; }
    QComboBox* CLAIM1ExportBox() const { return FCLAIM1ExportBox; }
    QSpinBox* CLAIM1ExportPartBox() const { return FCLAIM1ExportPartBox; }
    QComboBox* CLAIM1PartNarrativeAssignmentBox() const { return FCLAIM1PartNarrativeAssignmentBox; }
    QComboBox* CasePlanExportBox() const { return FCasePlanExportBox; }
    QSpinBox* CasePlanExportPartBox() const { return FCasePlanExportPartBox; }
    QComboBox* CasePlanPartBox() const { return FCasePlanPartBox; }
    QComboBox* CasePlanDefaultCategoryBox() const { return FCasePlanDefaultCategoryBox; }
    QComboBox* CasePlanPartNarrativeAssignmentBox() const { return FCasePlanPartNarrativeAssignmentBox; }
    QCheckBox* CasePlanIncludeHearingsBox() const { return FCasePlanIncludeHearingsBox; }

    // The enabling rules of the export kinds.
    void ApplyEnablingRules();
    void CasePlanPartBoxChange();
    // Aligns the case-plan part types of the bill's parts exported to the
    // same case-plan part as the first selected part.
    void CasePlanExportPartBoxChange();

protected:
    void FormShow() override;
    void WriteChanges() override;

private:
    // One list box of an enumeration or one number box, with the value it
    // was given on opening (−1 or 0 when the parts differ) and its field.
    struct TIndexField
    {
        QComboBox* Box = nullptr;
        int Shown = -1;
        std::function<int(const TPartExportSettings*)> Get;
        std::function<void(TPartExportSettings*, int)> Set;
    };
    struct TNumberField
    {
        QSpinBox* Box = nullptr;
        QComboBox* KindBox = nullptr;
        int Shown = 0;
        // The kind box's index on opening.
        int KindShown = -1;
        std::function<int(const TPartExportSettings*)> Get;
        std::function<void(TPartExportSettings*, int)> Set;
    };
    QList<TPart*> Parts() const;

    QComboBox* FBillExportBox = nullptr;
    QSpinBox* FBillExportPartBox = nullptr;
    QComboBox* FBillDefaultCategoryBox = nullptr;
    QComboBox* FBillPartNarrativeAssignmentBox = nullptr;
    QCheckBox* FBillCLSScheduleBox = nullptr;
    QWidget* FEBillPanel = nullptr;
    QComboBox* FJBillExportBox = nullptr;
    QSpinBox* FJBillExportPartBox = nullptr;
    QComboBox* FJBillPartNarrativeAssignmentBox = nullptr;
    QWidget* FBreakdownPanel = nullptr;
    QComboBox* FBreakdownExportBox = nullptr;
    QSpinBox* FBreakdownExportPartBox = nullptr;
    QComboBox* FFRCExportBox = nullptr;
    QWidget* FLAPanel = nullptr;
    QComboBox* FCLAIM1ExportBox = nullptr;
    QSpinBox* FCLAIM1ExportPartBox = nullptr;
    QComboBox* FCLAIM1PartNarrativeAssignmentBox = nullptr;
    QComboBox* FCasePlanExportBox = nullptr;
    QSpinBox* FCasePlanExportPartBox = nullptr;
    QComboBox* FCasePlanPartBox = nullptr;
    QComboBox* FCasePlanDefaultCategoryBox = nullptr;
    QComboBox* FCasePlanPartNarrativeAssignmentBox = nullptr;
    QCheckBox* FCasePlanIncludeHearingsBox = nullptr;

    // In the order OK writes them.
    QList<TIndexField> FIndexFields;
    QList<TNumberField> FNumberFields;
    QString FBillDefaultCategory, FCasePlanDefaultCategory;
    int FCasePlanIncludeHearings = 0;
    int FBillCLSSchedule = 0;
    bool FUpdating = false;
};

class TEditPartEventsForm : public TkrEditWindow
{
    Q_OBJECT

public:
    explicit TEditPartEventsForm(QWidget* Parent = nullptr);

    QLineEdit* PrevSolProfitBox() const { return FNet[0]; }
    QLineEdit* PrevSolDisbsBox() const { return FNet[1]; }
    QLineEdit* PrevSolCounselBox() const { return FNet[2]; }
    QLineEdit* PrevSolProfitVatBox() const { return FVat[0]; }
    QLineEdit* PrevSolDisbsVatBox() const { return FVat[1]; }
    QLineEdit* PrevSolCounselVatBox() const { return FVat[2]; }
    QCheckBox* FlagBox(int Index) const { return FFlags[Index]; }

    // Enter in an amount box splits or computes the VAT at the one part's
    // rate; the key stays unhandled, and Enter never closes the window.
    bool FormShortCut(int& Key, int ShiftState) override;

protected:
    void FormShow() override;
    void WriteChanges() override;

private:
    QLineEdit* FNet[3] = {};
    QLineEdit* FVat[3] = {};
    QCheckBox* FFlags[5] = {};
    int FFlagShown[5] = {};
};

namespace kr {
// Puts the openers of the two windows into the hub's table.
void RegisterPartSubWindows(TCommandHub& Hub);
} // namespace kr

// The record edit window of the bill's parts (TEditPartWindow): the part's
// descriptions and narratives, dates, VAT, inter partes settings (work type,
// default phase, success fee, summary assessment, limitation) and legal-aid
// settings (aspect, court type, justification, limitation, enhancement), for
// one part or several at once. Its buttons open the VAT, limitation and
// enhancement editors on the same parts; those record their own edits.
#pragma once

#include "windows/base/kreditwindow.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TEnhBtn;
class TkrAddictSpellRichEdit;
class TPart;

class TEditPartWindow : public TkrEditWindow
{
    Q_OBJECT

public:
    explicit TEditPartWindow(QWidget* Parent = nullptr);

    // --- Controls --------------------------------------------------------------
    TkrAddictSpellRichEdit* DescBox() const { return FDescBox; }
    TkrAddictSpellRichEdit* ExtraDescBox() const { return FExtraDescBox; }
    TkrAddictSpellRichEdit* PartNarrativeBox() const { return FPartNarrativeBox; }
    QLineEdit* StartDateBox() const { return FStartDateBox; }
    QLineEdit* EndDateBox() const { return FEndDateBox; }
    QLabel* VATLabel() const { return FVATLabel; }
    QPushButton* VATBtn() const { return FVATBtn; }
    QCheckBox* ExcludedBox() const { return FExcludedBox; }
    QCheckBox* DrawAttentionBox() const { return FDrawAttentionBox; }
    QPushButton* ExportOptionsBtn() const { return FExportOptionsBtn; }
    QGroupBox* PartWorkTypeBox() const { return FPartWorkTypeBox; }
    QButtonGroup* PartWorkTypeGroup() const { return FPartWorkTypeGroup; }
    QWidget* IPPanel() const { return FIPPanel; }
    QLabel* IPLimitationLabel() const { return FIPLimitationLabel; }
    QPushButton* IPLimitationBtn() const { return FIPLimitationBtn; }
    QComboBox* SuccessFeeAssignmentBox() const { return FSuccessFeeAssignmentBox; }
    QComboBox* DefaultPhaseBox() const { return FDefaultPhaseBox; }
    QWidget* SAPanel() const { return FSAPanel; }
    QLineEdit* SASDateBox() const { return FSASDateBox; }
    QComboBox* SASHearingTypeBox() const { return FSASHearingTypeBox; }
    QLineEdit* SASJudgeBox() const { return FSASJudgeBox; }
    QWidget* CLSPanel() const { return FCLSPanel; }
    QComboBox* NatureOfProceedingsBox() const { return FNatureOfProceedingsBox; }
    QComboBox* LACourtTypeBox() const { return FLACourtTypeBox; }
    TkrAddictSpellRichEdit* PartEnhJustificationBox() const { return FPartEnhJustificationBox; }
    QLabel* LimitationLabel() const { return FLimitationLabel; }
    QPushButton* LimitationBtn() const { return FLimitationBtn; }
    TEnhBtn* EnhBtn() const { return FEnhBtn; }
    QPushButton* EventsCPBtn() const { return FEventsCPBtn; }

    // --- Operations ------------------------------------------------------------
    // Gathers the shown values from the parts and fills the controls.
    void UpdateControls() override;
    void VATBtnClick();
    void IPLimitationBtnClick();
    void LimitationBtnClick();
    void EnhBtneBtnClick();
    void ExportOptionsBtnClick();
    void EventsCPBtnClick();
    void NatureOfProceedingsBoxChange();
    bool FormShortCut(int& Key, int ShiftState) override;

protected:
    void FormShow() override;
    void WriteChanges() override;
    // Unless the work type, the default phase or the aspect changes (those
    // reach the part's work), the entry holds the parts' own settings.
    bool OwnFieldsEdit() const override;

private:
    // What this OK changes that reaches beyond the part's own settings.
    bool WorkTypeChanged() const;
    bool DefaultPhaseChanged() const;
    bool AspectChanged() const;
    QList<TPart*> Parts() const;
    // The labels of the value editors, from the parts as they are now.
    void ShowVAT();
    void ShowLimitations();
    // Arranges the panels for the edition and the window's kinds of work.
    void ArrangePanels();

    TkrAddictSpellRichEdit* FDescBox = nullptr;
    TkrAddictSpellRichEdit* FExtraDescBox = nullptr;
    TkrAddictSpellRichEdit* FPartNarrativeBox = nullptr;
    QLabel* FExtraDescLabel = nullptr;
    QLabel* FPartNarrativeLabel = nullptr;
    QLineEdit* FStartDateBox = nullptr;
    QLineEdit* FEndDateBox = nullptr;
    QLabel* FVATLabel = nullptr;
    QPushButton* FVATBtn = nullptr;
    QCheckBox* FExcludedBox = nullptr;
    QCheckBox* FDrawAttentionBox = nullptr;
    QPushButton* FExportOptionsBtn = nullptr;
    QGroupBox* FPartWorkTypeBox = nullptr;
    QButtonGroup* FPartWorkTypeGroup = nullptr;
    QWidget* FIPPanel = nullptr;
    QWidget* FIPLimitationRow = nullptr;
    QLabel* FIPLimitationLabel = nullptr;
    QPushButton* FIPLimitationBtn = nullptr;
    QWidget* FSuccessFeeRow = nullptr;
    QComboBox* FSuccessFeeAssignmentBox = nullptr;
    QComboBox* FDefaultPhaseBox = nullptr;
    QWidget* FSAPanel = nullptr;
    QLineEdit* FSASDateBox = nullptr;
    QComboBox* FSASHearingTypeBox = nullptr;
    QLineEdit* FSASJudgeBox = nullptr;
    QWidget* FCLSPanel = nullptr;
    QComboBox* FNatureOfProceedingsBox = nullptr;
    QComboBox* FLACourtTypeBox = nullptr;
    TkrAddictSpellRichEdit* FPartEnhJustificationBox = nullptr;
    QLabel* FLimitationLabel = nullptr;
    QPushButton* FLimitationBtn = nullptr;
    TEnhBtn* FEnhBtn = nullptr;
    QPushButton* FEventsCPBtn = nullptr;

    // The shown values (the common value or the mixed marker).
    QString FDesc, FExtraDesc, FNarrative, FJustification, FDefaultPhase, FStartDate, FEndDate;
    QString FSASDate, FSASHearingType, FSASJudge, FSuccessFee, FAspect, FCourtType;
    int FExcluded = 0;
    int FDrawAttention = 0;
    int FWorkType = -1;
    bool FUpdating = false;
};

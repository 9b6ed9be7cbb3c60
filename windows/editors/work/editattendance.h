// The record edit window of attendances (TEditAttendanceWindow): the timed
// work items of any attendance list, one or several at once. A field the
// items share shows its value, one that differs shows empty (grey, "-");
// OK writes to every item only the fields whose control no longer shows its
// start value, as one entry of the edit history.
#pragma once

#include "windows/editors/work/workeditwindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;
class TAttendance;
class TEnhBtn;

class TEditAttendanceWindow : public TWorkEditWindow
{
    Q_OBJECT

public:
    explicit TEditAttendanceWindow(QWidget* Parent = nullptr);

    QLineEdit* DateBox() const { return FDateBox; }
    QComboBox* RatesClassBox() const { return FRatesClassBox; }
    QLineEdit* TimeBox() const { return FTimeBox; }
    QLabel* FELabel() const { return FFELabel; }
    QComboBox* FEBox() const { return FFEBox; }
    QComboBox* CounselBox() const { return FCounselBox; }
    QLineEdit* LumpSumBox() const { return FLumpSumBox; }
    QComboBox* CodeBox() const { return FCodeBox; }
    QComboBox* Claim1ColumnBox() const { return FClaim1ColumnBox; }
    QSpinBox* WorkIndexBox() const { return FWorkIndexBox; }
    QComboBox* N260SectionBox() const { return FN260SectionBox; }
    QComboBox* N260PartyBox() const { return FN260PartyBox; }
    QLineEdit* CMSActivityBox() const { return FCMSActivityBox; }
    QLineEdit* CMSCategoryBox() const { return FCMSCategoryBox; }
    QLineEdit* CMSHourlyRateBox() const { return FCMSHourlyRateBox; }
    QCheckBox* EstimatedBox() const { return FEstimatedBox; }
    QCheckBox* DrawAttentionBox() const { return FDrawAttentionBox; }
    QCheckBox* PrintOutBox() const { return FPrintOutBox; }
    QCheckBox* AdditionalInfoBox() const { return FAdditionalInfoBox; }
    QCheckBox* Excludedbox() const { return FExcludedbox; }
    QCheckBox* NegativeBox() const { return FNegativeBox; }
    QLineEdit* EntryNoBox() const { return FEntryNoBox; }
    QLineEdit* DocRefBox() const { return FDocRefBox; }
    TEnhBtn* EnhBtn() const { return FEnhBtn; }
    QPushButton* DisbsBtn() const { return FDisbsBtn; }
    QLabel* AmountLabel() const { return FAmountLabel; }
    QLabel* VATLabel() const { return FVATLabel; }
    QWidget* LAPanel() const { return FLAPanel; }
    QWidget* IPPanel() const { return FIPPanel; }
    QWidget* ImportPanel() const { return FImportPanel; }

    bool FormShortCut(int& Key, int ShiftState) override;
    void DisbsBtnClick();
    void WorkIndexBoxDownClick();

protected:
    void FormShow() override;
    bool ValidateEdits() override;
    void WriteChanges() override;
    QStringList CompletionTexts() const override;
    QList<TAttendance*> Attendances() const;
    void UpdateDisbursementLabels();
    // Reads a typed time as the items' time setter does, for the items' own
    // rate type (or the one the rate type box now shows).
    bool TimeTextReads(const QString& Text) const;

    QWidget* FGeneralPanel = nullptr;
    QLineEdit* FDateBox = nullptr;
    QComboBox* FRatesClassBox = nullptr;
    QLabel* FRatesClassLabel = nullptr;
    QLineEdit* FTimeBox = nullptr;
    QLabel* FFELabel = nullptr;
    QComboBox* FFEBox = nullptr;
    QComboBox* FCounselBox = nullptr;
    QLabel* FLumpSumLabel = nullptr;
    QLineEdit* FLumpSumBox = nullptr;
    TEnhBtn* FEnhBtn = nullptr;
    QPushButton* FDisbsBtn = nullptr;
    QLabel* FAmountLabel = nullptr;
    QLabel* FVATLabel = nullptr;
    QSpinBox* FWorkIndexBox = nullptr;
    QCheckBox* FEstimatedBox = nullptr;
    QCheckBox* FDrawAttentionBox = nullptr;
    QCheckBox* FPrintOutBox = nullptr;
    QCheckBox* FAdditionalInfoBox = nullptr;
    QCheckBox* FExcludedbox = nullptr;
    QCheckBox* FNegativeBox = nullptr;
    QWidget* FLAPanel = nullptr;
    QComboBox* FCodeBox = nullptr;
    QComboBox* FClaim1ColumnBox = nullptr;
    QWidget* FIPPanel = nullptr;
    QComboBox* FN260SectionBox = nullptr;
    QComboBox* FN260PartyBox = nullptr;
    QLabel* FEntryNoLabel = nullptr;
    QLineEdit* FEntryNoBox = nullptr;
    QLabel* FDocRefLabel = nullptr;
    QLineEdit* FDocRefBox = nullptr;
    QWidget* FImportPanel = nullptr;
    QLineEdit* FCMSActivityBox = nullptr;
    QLabel* FCMSCategoryLabel = nullptr;
    QLineEdit* FCMSCategoryBox = nullptr;
    QLabel* FCMSHourlyRateLabel = nullptr;
    QLineEdit* FCMSHourlyRateBox = nullptr;

    QString FDate, FTime, FEnh, FFe, FCounsel, FLumpSum, FRatesClass, FLAActivity, FClaim1Column, FWorkIndex,
        FN260Section, FN260Party, FEntryNo, FDocRef;
    QString FCMSActivity, FCMSCategory, FCMSHourlyRate;
    int FEstimated = 1, FDrawAttention = 1, FPrintOut = 1, FAdditionalInfo = 1, FExcluded = 1, FNegativeTime = 1;
    bool FCanEnableDisbs = true;
    // A typed fee earner or counsel that does not exist and was not to be
    // made: that field is left as each item has it.
    bool FSkipFE = false;
    bool FSkipCounsel = false;
};

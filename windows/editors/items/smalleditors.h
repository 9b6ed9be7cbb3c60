// The small value editors of parts and bills: their VAT (TEditVATForm) and a
// part's legal-aid or inter partes limitation (TEditLimitationForm). Both
// edit every selected object at once, written only where the user changed a
// control.
#pragma once

#include "windows/base/kreditwindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TCommandHub;
class TEnhBtn;
class TLimitation;
class TPart;

class TEditVATForm : public TkrEditWindow
{
    Q_OBJECT

public:
    explicit TEditVATForm(QWidget* Parent = nullptr);

    QCheckBox* EnabledBox() const { return FEnabledBox; }
    QLineEdit* VatRateBox() const { return FVatRateBox; }
    QLabel* VatRateLabel() const { return FVatRateLabel; }

protected:
    void FormShow() override;
    void WriteChanges() override;

private:
    QCheckBox* FEnabledBox = nullptr;
    QLineEdit* FVatRateBox = nullptr;
    QLabel* FVatRateLabel = nullptr;
    int FEnabled = 0;
};

class TEditLimitationForm : public TkrEditWindow
{
    Q_OBJECT

public:
    explicit TEditLimitationForm(QWidget* Parent = nullptr);

    // The legal-aid limitation (else the inter partes one).
    bool CLS() const { return FCLSLimitation; }
    void SetCLS(bool Value) { FCLSLimitation = Value; }

    QLineEdit* AmountBox() const { return FAmountBox; }
    QLineEdit* DescriptionBox() const { return FDescriptionBox; }
    QComboBox* LimitTypeBox() const { return FLimitTypeBox; }
    QComboBox* LimitBillBox() const { return FLimitBillBox; }

    // The limitation of the part this window edits.
    TLimitation* LimitationOf(TPart* Part) const;

protected:
    void FormShow() override;
    void WriteChanges() override;

private:
    QLineEdit* FAmountBox = nullptr;
    QLineEdit* FDescriptionBox = nullptr;
    QComboBox* FLimitTypeBox = nullptr;
    QComboBox* FLimitBillBox = nullptr;
    bool FCLSLimitation = false;
    QString FDescription;
    int FLimitType = -1;
    int FLimitBill = -1;
};

// The summary-assessment details of procedural steps: whether their costs
// were summarily assessed, at what amounts, for which counsel and fee
// earner.
class TEditSASForm : public TkrEditWindow
{
    Q_OBJECT

public:
    explicit TEditSASForm(QWidget* Parent = nullptr);

    QCheckBox* EnabledBox() const { return FEnabledBox; }
    QLineEdit* ProfitBox() const { return FAmount[0]; }
    QLineEdit* DisbsBox() const { return FAmount[1]; }
    QLineEdit* CounselBox() const { return FAmount[2]; }
    QLineEdit* ProfitVatBox() const { return FVat[0]; }
    QLineEdit* DisbsVatBox() const { return FVat[1]; }
    QLineEdit* CounselVatBox() const { return FVat[2]; }
    QComboBox* CounselNameBox() const { return FCounselNameBox; }
    QComboBox* FeeEarnerNameBox() const { return FFeeEarnerNameBox; }

    // The enabling rules (after loading, on each click and name change).
    void ApplyEnabling();
    // Shift+Enter splits an amount box's total, or puts the VAT on the
    // matching amount into a VAT box.
    bool FormShortCut(int& Key, int ShiftState) override;

protected:
    void FormShow() override;
    void WriteChanges() override;

private:
    QCheckBox* FEnabledBox = nullptr;
    QLineEdit* FAmount[3] = {};
    QLineEdit* FVat[3] = {};
    QComboBox* FCounselNameBox = nullptr;
    QComboBox* FFeeEarnerNameBox = nullptr;
    int FEnabled = 0;
    QString FCounselName, FFeeEarnerName;
};

// A period of enhancement: its dates, description, draw-attention flag and
// (through "Enh.") its enhancement.
class TEditPeriodicForm : public TkrEditWindow
{
    Q_OBJECT

public:
    explicit TEditPeriodicForm(QWidget* Parent = nullptr);

    QLineEdit* StartDateBox() const { return FStartDateBox; }
    QLineEdit* EndDateBox() const { return FEndDateBox; }
    QLineEdit* DescBox() const { return FDescBox; }
    QCheckBox* DrawAttentionBox() const { return FDrawAttentionBox; }
    TEnhBtn* EnhBtn() const { return FEnhBtn; }

protected:
    void FormShow() override;
    void WriteChanges() override;

private:
    QLineEdit* FStartDateBox = nullptr;
    QLineEdit* FEndDateBox = nullptr;
    QLineEdit* FDescBox = nullptr;
    QCheckBox* FDrawAttentionBox = nullptr;
    TEnhBtn* FEnhBtn = nullptr;
    QString FStartDate, FEndDate, FDesc;
    int FDrawAttention = 0;
};

// Assessment instruments: their description, date and draw-attention flag.
class TEditAssessmentInstrumentsWindow : public TkrEditWindow
{
    Q_OBJECT

public:
    explicit TEditAssessmentInstrumentsWindow(QWidget* Parent = nullptr);

    QLineEdit* NameBox() const { return FNameBox; }
    QLineEdit* DateBox() const { return FDateBox; }
    QCheckBox* DrawAttentionBox() const { return FDrawAttentionBox; }

protected:
    void FormShow() override;
    void WriteChanges() override;

private:
    QLineEdit* FNameBox = nullptr;
    QLineEdit* FDateBox = nullptr;
    QCheckBox* FDrawAttentionBox = nullptr;
    QString FName, FDate;
    int FDrawAttention = 0;
};

// Additional liabilities: description, percentage, VAT rate, location, the
// damages limit, and (with one selected) its disbursements.
class TEditSuccessFeeWindow : public TkrEditWindow
{
    Q_OBJECT

public:
    explicit TEditSuccessFeeWindow(QWidget* Parent = nullptr);

    QLineEdit* DescriptionBox() const { return FDescriptionBox; }
    QLineEdit* PercentageBox() const { return FPercentageBox; }
    QComboBox* SFVatRateBox() const { return FSFVatRateBox; }
    QComboBox* LocationBox() const { return FLocationBox; }
    QCheckBox* DrawAttentionBox() const { return FDrawAttentionBox; }
    QCheckBox* LimitBox() const { return FLimitBox; }
    QLineEdit* LimitPercentageBox() const { return FLimitPercentageBox; }
    QLineEdit* DamagesBox() const { return FDamagesBox; }
    QPushButton* DisbsBtn() const { return FDisbsBtn; }
    QLabel* DisbsLabel() const { return FDisbsLabel; }

    // The additional-liability disbursements window of the one success fee;
    // its edits are its own, outside this window's OK and Cancel.
    void DisbsBtnClick();

protected:
    void FormShow() override;
    void WriteChanges() override;

private:
    void ShowDisbursements();

    QLineEdit* FDescriptionBox = nullptr;
    QLineEdit* FPercentageBox = nullptr;
    QComboBox* FSFVatRateBox = nullptr;
    QComboBox* FLocationBox = nullptr;
    QCheckBox* FDrawAttentionBox = nullptr;
    QCheckBox* FLimitBox = nullptr;
    QLineEdit* FLimitPercentageBox = nullptr;
    QLineEdit* FDamagesBox = nullptr;
    QPushButton* FDisbsBtn = nullptr;
    QLabel* FDisbsLabel = nullptr;
    QString FDescription, FSFVatRate, FLocation;
    int FDrawAttention = 0;
    int FLimit = 0;
};

namespace kr {
// Puts the openers of the VAT, limitation and summary-assessment editors
// into the hub's table, and the periodic enhancement and assessment
// instrument windows under their class names.
void RegisterSmallEditors(TCommandHub& Hub);
} // namespace kr

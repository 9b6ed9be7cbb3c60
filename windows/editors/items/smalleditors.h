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
class TCommandHub;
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

namespace kr {
// Puts the openers of the VAT and limitation editors into the hub's table.
void RegisterSmallEditors(TCommandHub& Hub);
} // namespace kr

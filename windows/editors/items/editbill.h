// The record edit window of the bill (TEditBillWindow): its description,
// which features the program shows for it, its default phase and its
// draw-attention flag, with buttons for its VAT, its enhancement and the case
// details.
#pragma once

#include "windows/base/kreditwindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TBill;
class TEnhBtn;
class TkrAddictSpellRichEdit;

class TEditBillWindow : public TkrEditWindow
{
    Q_OBJECT

public:
    explicit TEditBillWindow(QWidget* Parent = nullptr);

    TkrAddictSpellRichEdit* DescBox() const { return FDescBox; }
    QComboBox* ShowCLSIPBox() const { return FShowCLSIPBox; }
    QComboBox* DefaultPhaseBox() const { return FDefaultPhaseBox; }
    QLabel* DefaultPhaseLabel() const { return FDefaultPhaseLabel; }
    QCheckBox* DrawAttentionBox() const { return FDrawAttentionBox; }
    QLabel* VATLabel() const { return FVATLabel; }
    QPushButton* VATBtn() const { return FVATBtn; }
    TEnhBtn* EnhBtn() const { return FEnhBtn; }
    QPushButton* DetailsBtn() const { return FDetailsBtn; }

    void UpdateControls() override;
    void VATBtnClick();
    // The case details window, modeless, parented to this dialog while it
    // is open so that it takes keys.
    void DetailsBtnClick();
    bool FormShortCut(int& Key, int ShiftState) override;

protected:
    void FormShow() override;
    void WriteChanges() override;

private:
    QList<TBill*> Bills() const;
    void ShowVAT();

    TkrAddictSpellRichEdit* FDescBox = nullptr;
    QComboBox* FShowCLSIPBox = nullptr;
    QComboBox* FDefaultPhaseBox = nullptr;
    QLabel* FDefaultPhaseLabel = nullptr;
    QCheckBox* FDrawAttentionBox = nullptr;
    QLabel* FVATLabel = nullptr;
    QPushButton* FVATBtn = nullptr;
    TEnhBtn* FEnhBtn = nullptr;
    QPushButton* FDetailsBtn = nullptr;
    QString FDesc, FDefaultPhase;
    int FShowCLSIP = -1;
    int FDrawAttention = 0;
    bool FUpdating = false;
};

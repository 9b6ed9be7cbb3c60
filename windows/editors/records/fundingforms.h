// A legally aided party's funding certificate: the window of its number,
// CCMS reference, apportionment and funding items, with the button that
// turns the items into procedural steps (TFundingCertificateForm), and the
// record edit window of selected funding items (TEditFundingItemsWindow).
//
// The certificate window names its certificate by the case party that owns
// it and finds it again at each use: an undo that reads the bill back in
// replaces the parties, and the window then finds the new party or none.
#pragma once

#include "windows/base/kreditwindow.h"
#include "windows/base/krmodeless.h"

#include <cstdint>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TCLSFundingCertificate;
class TkrAdvEdit;
class TkrGrid;

class TFundingCertificateForm : public TkrModeless
{
    Q_OBJECT

public:
    explicit TFundingCertificateForm(QWidget* Parent = nullptr);

    // The certificate shown (its case party's); null for none.
    void SetCert(TCLSFundingCertificate* Certificate);
    TCLSFundingCertificate* Cert() const;

    TkrAdvEdit* CertificateNumberBox() const { return FCertificateNumberBox; }
    TkrAdvEdit* CCMSNumberBox() const { return FCCMSNumberBox; }
    TkrAdvEdit* ApportionmentBox() const { return FApportionmentBox; }
    TkrGrid* FundingCertificateGrid() const { return FGrid; }
    QPushButton* Button1() const { return FButton1; }

    // "Create Procedural Steps": one step for each item not excluded.
    void Button1Click();
    // The current case party changed (3039): its certificate when it is a
    // client, else none.
    void OnUpdateCasePartyMsg();

protected:
    void FormShow() override;
    void HubMessage(const TkrMessageEvent& Message) override;

private:
    void ShowCertificate();

    // The krID of the case party whose certificate is shown; 0: none.
    uint32_t FPartyID = 0;
    TkrAdvEdit* FCertificateNumberBox = nullptr;
    TkrAdvEdit* FCCMSNumberBox = nullptr;
    TkrAdvEdit* FApportionmentBox = nullptr;
    TkrGrid* FGrid = nullptr;
    QPushButton* FButton1 = nullptr;
};

class TEditFundingItemsWindow : public TkrEditWindow
{
    Q_OBJECT

public:
    explicit TEditFundingItemsWindow(QWidget* Parent = nullptr);

    QLineEdit* DateBox() const { return FDateBox; }
    QComboBox* ItemTypeBox() const { return FItemTypeBox; }
    QPlainTextEdit* ScopeBox() const { return FScopeBox; }
    QPlainTextEdit* LimitationBox() const { return FLimitationBox; }
    QCheckBox* DrawAttentionBox() const { return FDrawAttentionBox; }
    QCheckBox* ExcludedBox() const { return FExcludedBox; }
    QCheckBox* FullDetailsBox() const { return FFullDetailsBox; }

protected:
    void FormShow() override;
    void WriteChanges() override;

private:
    QLineEdit* FDateBox = nullptr;
    QComboBox* FItemTypeBox = nullptr;
    QPlainTextEdit* FScopeBox = nullptr;
    QPlainTextEdit* FLimitationBox = nullptr;
    QCheckBox* FDrawAttentionBox = nullptr;
    QCheckBox* FExcludedBox = nullptr;
    QCheckBox* FFullDetailsBox = nullptr;
    QString FDate, FScope, FLimitation;
    int FItemType = -1;
    int FDrawAttention = 0, FExcluded = 0, FFullDetails = 0;
    bool FUpdating = false;
};

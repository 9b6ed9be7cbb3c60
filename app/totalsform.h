// The Control Centre: the running totals of the open case file while the
// user works, worked out on the totals thread and shown as a tree of bills,
// parts and their sections; switches for the figures it shows (profit costs,
// counsel, disbursements, VAT, legal aid) and for the recoverability they are
// counted at; the bill's own settings that belong here (its funding view,
// default phase, coding switches, default fee earner), each change one
// "Bill Settings" entry of the history.
//
// One window at a time; its switches are kept in the local settings when
// it closes.
#pragma once

#include "windows/base/krmodeless.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TCalcGroup;
class TTotals;
class TUI;

class TTotalsForm : public TkrModeless
{
    Q_OBJECT

public:
    explicit TTotalsForm(QWidget* Parent = nullptr);
    ~TTotalsForm() override;

    // The window follows the totals thread of the installed hub.

    // A recalculation on the totals thread (Full: every figure stored anew).
    void UpdateTotals(bool Full);
    // The default fee-earner box filled again from the bill.
    void UpdateFeeEarners();
    // The window's controls from the bill and the settings.
    void UpdateControls() override;

    // The figures as shown (the recoverability, the switches and the view
    // applied); tests read them.
    QTreeWidget* Tree() const { return FTree; }
    QToolButton* CounselBtn() const { return FCounselBtn; }
    QToolButton* ProfitBtn() const { return FProfitBtn; }
    QToolButton* VATBtn() const { return FVATBtn; }
    QToolButton* CLSBtn() const { return FCLSBtn; }
    QToolButton* DisbsBtn() const { return FDisbsBtn; }
    QComboBox* RecoverabilityBox() const { return FRecoverabilityBox; }
    QComboBox* ViewBox() const { return FViewBox; }
    QComboBox* BillTypeBox() const { return FBillTypeBox; }
    QComboBox* FeeEarnerBox() const { return FFeeEarnerBox; }
    QToolButton* PanelBtn() const { return FPanelBtn; }
    // The total of the whole file as shown in the tree's first row.
    QString FileTotalText() const;
    // Results shown so far.
    int ResultsShown() const { return FResults; }

protected:
    void FormShow() override;
    void FormClose() override;

private:
    struct TTreeState;
    void ShowResult(const TCalcGroup& Result);
    TTreeState SaveTreeState() const;
    // The kept state applied to the rows made anew; without one, the rows
    // open down to DefaultDepth.
    void RestoreTreeState(const TTreeState* State, int DefaultDepth);
    // The last result shown again (a switch or the view changed).
    void Refill();
    void AddRow(QTreeWidgetItem* Parent, const QString& Caption, const TTotals& T);
    void UpdateColumns();
    // One of the bill's settings changed through the window.
    void ChangeBillSetting(const QString& What, const std::function<void()>& Change);

    TUI* FHub = nullptr;
    QTreeWidget* FTree = nullptr;
    QToolButton* FCounselBtn = nullptr;
    QToolButton* FProfitBtn = nullptr;
    QToolButton* FVATBtn = nullptr;
    QToolButton* FCLSBtn = nullptr;
    QToolButton* FDisbsBtn = nullptr;
    QToolButton* FPanelBtn = nullptr;
    QComboBox* FRecoverabilityBox = nullptr;
    QComboBox* FViewBox = nullptr;
    QWidget* FSettingsPanel = nullptr;
    QComboBox* FBillTypeBox = nullptr;
    QComboBox* FDefaultPhaseBox = nullptr;
    QCheckBox* FShowFormColumnsBox = nullptr;
    QCheckBox* FNoCodesBox = nullptr;
    QCheckBox* FExpandCLSBox = nullptr;
    QComboBox* FAdditionalInfoBox = nullptr;
    QComboBox* FFeeEarnerBox = nullptr;
    bool FFilling = false;
    int FResults = 0;
};

// The opener of the Control Centre, one window at a time, over the hub's
// totals thread.
void RegisterTotalsWindow(TUI& Hub, TTotalsForm*& Slot);

// The editors of pending items (imported work waiting to be placed): the
// attendance and disbursement edit windows with the proposed part,
// location and party, and, for one item, the split frame that divides it
// into several pending items at OK.
#pragma once

#include "windows/editors/work/editattendance.h"
#include "windows/editors/work/editdisbursement.h"
#include "windows/editors/work/splitpending.h"

class QTabBar;
class TCommandHub;

class TEditPendingAttendanceWindow : public TEditAttendanceWindow, public TSplitHost
{
    Q_OBJECT

public:
    explicit TEditPendingAttendanceWindow(QWidget* Parent = nullptr);

    QWidget* PendingPanel() const { return FPendingPanel; }
    QComboBox* ProposedPartBox() const { return FProposedPartBox; }
    QComboBox* ProposedLocationBox() const { return FProposedLocationBox; }
    QComboBox* ProposedPartyBox() const { return FProposedPartyBox; }
    QWidget* SplitPanel() const { return FSplitPanel; }
    TFrameSplit* FrameSplit() const { return FFrameSplit; }
    QTabBar* tbsSplit() const { return FTabs; }

    bool FormShortCut(int& Key, int ShiftState) override;
    void tbsSplitChange();
    void TimeBoxEnter();
    // False when the text was refused (the old one back, the focus kept).
    bool TimeBoxExit();
    void RatesClassBoxEnter();
    bool RatesClassBoxExit();
    // A key typed into the location box; true when swallowed.
    bool ProposedLocationBoxKeyPress(QChar Key);

    void LoadSplitFields(TSplitPendingForm& Dialog) override;
    bool IsUnits() const override;
    void SetCurrentTime(int64_t Value) override;

protected:
    void FormShow() override;
    void WriteChanges() override;
    bool LeaveFocusedBox() override;
    int SplitRowCount() const override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool RoutineRateType(const QString& Name) const;

    int32_t InterpretUnits = 1;
    QString CurrentTimeStr;
    QString CurrentRateClassStr;
    int32_t FProposedPartID = -1;
    int32_t FProposedPartyID = -1;
    QString FProposedLocation;
    QWidget* FPendingPanel = nullptr;
    QComboBox* FProposedPartBox = nullptr;
    QComboBox* FProposedLocationBox = nullptr;
    QComboBox* FProposedPartyBox = nullptr;
    QWidget* FSplitPanel = nullptr;
    TFrameSplit* FFrameSplit = nullptr;
    QTabBar* FTabs = nullptr;
};

class TEditPendingDisbursementWindow : public TEditDisbursementWindow, public TSplitHost
{
    Q_OBJECT

public:
    explicit TEditPendingDisbursementWindow(QWidget* Parent = nullptr);

    QWidget* ProposedPage() const { return FProposedPage; }
    QComboBox* ProposedPartBox() const { return FProposedPartBox; }
    QComboBox* ProposedLocationBox() const { return FProposedLocationBox; }
    QComboBox* ProposedPartyBox() const { return FProposedPartyBox; }
    QWidget* SplitPanel() const { return FSplitPanel; }
    TFrameSplit* FrameSplit() const { return FFrameSplit; }

    void ListBoxClick() override;
    void AmountBoxEnter();
    void VatBoxEnter();
    // Either box left; false when the text was refused.
    bool AmountVATExit(QLineEdit* Box);
    bool ProposedLocationBoxKeyPress(QChar Key);

    void LoadSplitFields(TSplitPendingForm& Dialog) override;
    void SetCurrentAmount(int64_t Pence) override;
    void SetCurrentVAT(Currency Value) override;

protected:
    void FormShow() override;
    void WriteChanges() override;
    bool LeaveFocusedBox() override;
    int SplitRowCount() const override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    Currency CurrentAmount;
    Currency CurrentVAT;
    int32_t FProposedPartID = -1;
    int32_t FProposedPartyID = -1;
    QString FProposedLocation;
    QWidget* FProposedPage = nullptr;
    QComboBox* FProposedPartBox = nullptr;
    QComboBox* FProposedLocationBox = nullptr;
    QComboBox* FProposedPartyBox = nullptr;
    QLabel* FProposedLocationLabel = nullptr;
    QLabel* FProposedPartyLabel = nullptr;
    QWidget* FSplitPanel = nullptr;
    TFrameSplit* FFrameSplit = nullptr;
};

namespace kr {
// Puts the attendance and disbursement editors and their pending variants
// into the edit-window table under their class names, and the hub's opener
// of an attendance's embedded disbursements.
void RegisterWorkEditors(TCommandHub& Hub);
} // namespace kr

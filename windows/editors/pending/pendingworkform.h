// The Pending Work window: the bill's pending attendances and
// disbursements, one grid shown at a time, with the boxes that propose a
// part, location and party (and code a phase, task and activity) for the
// selected rows, the buttons that make a part or party for them, resolve
// negative time and move the rows into the bill. In the budgeting edition
// pending work has no location or party: every item goes to its part's
// documents or disbursements.
#pragma once

#include "windows/base/krmodeless.h"
#include "windows/editors/pending/workcodeboxes.h"

#include <QtCore/QList>

#include <functional>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;
class TkrGrid;
class TkrObj;

class TPendingWorkForm : public TkrModeless
{
    Q_OBJECT

public:
    explicit TPendingWorkForm(QWidget* Parent = nullptr);
    ~TPendingWorkForm() override;

    // The boxes, by field.
    enum TField { fPart, fLocation, fParty, fPhase, fTask, fActivity };
    kr::TAssignBox& Box(TField Field);

    TkrGrid* PendingAttGrid() const { return FAttGrid; }
    TkrGrid* PendingDisbGrid() const { return FDisbGrid; }
    QRadioButton* AttendancesView() const { return FAttsView; }
    QRadioButton* DisbursementsView() const { return FDisbsView; }
    QPushButton* btApplyAllSel() const { return FApplyAll; }
    QPushButton* btClearSel() const { return FClearSel; }
    QPushButton* NewPartBtn() const { return FNewPartBtn; }
    QPushButton* NewPartyBtn() const { return FNewPartyBtn; }
    QPushButton* ResolveNegTimeBtn() const { return FResolveBtn; }
    QPushButton* Movebtn() const { return FMoveBtn; }
    QToolButton* MoveToggleBtn() const { return FMoveToggle; }
    QCheckBox* cbCombineRoutines() const { return FCombine; }
    QProgressBar* ProgressBar() const { return FProgressBar; }
    QPushButton* MoveToPendingBtn() const { return FMoveToPendingBtn; }

    // The view: attendances or disbursements.
    bool ShowingAttendanceGrid() const;
    // dtPendingAtts / dtPendingDisbs switch the view; other types keep it.
    void ShowGrid(TkrDataType DataType);
    TkrGrid* ShownGrid() const;

    // The location letters' hint beside Box (the pending item editors show
    // it beside their own boxes), hidden after 4 seconds or by a decoded key.
    void ShowLocationCodeHint(QWidget* Box, bool Attendances);
    void HideLocationCodeHint();
    bool LocationCodeHintShowing() const;
    // A key typed into the location box: true when it was consumed.
    bool cmbLocationsKeyPress(QChar Key);

    // The buttons
    void btApplySelectionClick(QPushButton* Sender);
    void btClearSelClick();
    void NewPartBtnClick();
    void NewPartyBtnClick();
    void ResolveNegTimeBtnClick();
    void MovebtnClick();
    // The budgeting edition's recorded work becomes pending work (a file of
    // that edition opened in the drafting edition).
    void MoveBudgetWork();
    bool Moving() const { return FMoving; }
    // Called during a long move after each progress step (tests).
    std::function<void()> MoveProgressHook;

    // Window operations
    void UpdateControls() override;
    void CLSIPRefresh() override;
    void ListUpdated(TkrDataType DataType) override;
    void UpdateField(uint32_t ObjectID) override;
    bool FormShortCut(int& Key, int ShiftState) override;
    void SetFormWidth(int Pixels) override;

protected:
    void FormShow() override;
    void HubMessage(const TkrMessageEvent& Message) override;
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void GridTypeBoxClick();
    void RefillPartBox();
    void RefillPartyBox();
    void RefillLocationBox();
    void RefillCodeBoxes();
    void SetMoveCaption();
    void RefreshResolveButton();
    QList<TkrObj*> SelectedItems() const;
    bool PartyShortcut(int Key, int ShiftState);
    bool RoutineShortcut(int Key, int ShiftState);
    // "Create New Part" / "Party": the list, its data type and window.
    void CreateNewItem(bool Party);

    QRadioButton* FAttsView = nullptr;
    QRadioButton* FDisbsView = nullptr;
    TkrGrid* FAttGrid = nullptr;
    TkrGrid* FDisbGrid = nullptr;
    kr::TAssignBox FPart, FLocation, FParty;
    kr::TWorkCodeBoxes* FCodes = nullptr;
    QPushButton* FApplyAll = nullptr;
    QPushButton* FClearSel = nullptr;
    QPushButton* FNewPartBtn = nullptr;
    QPushButton* FNewPartyBtn = nullptr;
    QPushButton* FResolveBtn = nullptr;
    QPushButton* FMoveBtn = nullptr;
    QToolButton* FMoveToggle = nullptr;
    QCheckBox* FCombine = nullptr;
    QProgressBar* FProgressBar = nullptr;
    QPushButton* FMoveToPendingBtn = nullptr;
    QLabel* CodeHintWindow = nullptr;
    QTimer* HintTimer = nullptr;
    bool FMoving = false;
};

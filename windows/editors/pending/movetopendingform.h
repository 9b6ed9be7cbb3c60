// The Move to Pending window: the user checks parts, parties and kinds of
// list, and every item of every chosen list goes back into pending work,
// proposed for where it came from, so that it can be placed again.
#pragma once

#include "windows/base/krmodeless.h"

#include <QtCore/QList>
#include <QtWidgets/QListWidget>

#include <cstdint>

class QCheckBox;
class QListWidgetItem;
class QPushButton;

class TkrMoveToPending : public TkrModeless
{
    Q_OBJECT

public:
    explicit TkrMoveToPending(QWidget* Parent = nullptr);

    QCheckBox* cbAllParts() const { return FAllParts; }
    QCheckBox* cbAllParties() const { return FAllParties; }
    QListWidget* lbParts() const { return FParts; }
    QListWidget* lbParties() const { return FParties; }
    // The seven "Non-Party Work" boxes and their "All", the thirteen "Party
    // Work" boxes and theirs.
    const QList<QCheckBox*>& NonPartyWorkBoxes() const { return FNPW; }
    const QList<QCheckBox*>& PartyWorkBoxes() const { return FPW; }
    QCheckBox* cbAllNonPW() const { return FAllNPW; }
    QCheckBox* cbAllPW() const { return FAllPW; }
    QPushButton* MoveBtn() const { return FMoveBtn; }

    void UpdateControls() override;
    // Moves the chosen lists; the message it showed.
    QString MoveBtnClick();

protected:
    void FormShow() override;

private:
    void FillLists();
    void cbAllPartsClick() { AllClick(FAllParts, FParts); }
    void cbAllPartiesClick() { AllClick(FAllParties, FParties); }
    void lbPartsClickCheck() { ListCheck(FParts); }
    void lbPartiesClickCheck() { ListCheck(FParties); }
    // Leaving a list removes its highlight.
    void lbPartsHideSelection() { FParts->setCurrentRow(-1); }
    void lbPartiesExit() { FParties->setCurrentRow(-1); }
    void cbNPWClick(QCheckBox* Box) { GroupBoxClick(Box, FNPW, FAllNPW); }
    void CbPWClick(QCheckBox* Box) { GroupBoxClick(Box, FPW, FAllPW); }
    void AllClick(QCheckBox* All, QListWidget* List);
    void ListCheck(QListWidget* List);
    void GroupBoxClick(QCheckBox* Box, const QList<QCheckBox*>& Group, QCheckBox* All);
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void RecordChecks();
    void UpdateMoveBtn();
    static int CheckState(const QListWidget* List);

    QCheckBox* FAllParts = nullptr;
    QCheckBox* FAllParties = nullptr;
    QListWidget* FParts = nullptr;
    QListWidget* FParties = nullptr;
    QList<QCheckBox*> FNPW;
    QList<QCheckBox*> FPW;
    QCheckBox* FAllNPW = nullptr;
    QCheckBox* FAllPW = nullptr;
    QPushButton* FMoveBtn = nullptr;
    QList<int32_t> IACheckedParts;
    QList<int32_t> IACheckedParties;
    bool FClickInProgress = false;
};

// Splitting one pending item into several before it is placed in the bill:
// the split frame (TFrameSplit) in the pending item editors, whose rows each
// take a share of the item's time, units or pence (or, with "Split by %", a
// percentage of the whole), and the dialog (TSplitPendingForm) in which one
// row is entered or changed.
//
// Counts are 64-bit throughout: a whole in pence passes 2^31 above
// £21,474,836.47, and a value times 10000 much sooner. A percentage share
// is its percentage of the whole rounded down to a whole minute, unit or
// penny; the item keeps the whole less the shares, so the parts always add
// up to the whole.
#pragma once

// moc cannot read the money type's header; it needs nothing of it.
#ifndef Q_MOC_RUN
#include "core/framework/currency.h"
#endif
#include "windows/base/krmodal.h"

#include <QtWidgets/QWidget>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TkrEditWindow;
class TKRWork;
class TPart;
class TParty;
class TSplitPendingForm;

// What the split frame asks of the editor it sits in.
class TSplitHost
{
public:
    virtual ~TSplitHost();
    // Fills the dialog for a new row from the editor's own fields.
    virtual void LoadSplitFields(TSplitPendingForm& Dialog) = 0;
    // Attendances: the time box shows the remaining time or count.
    virtual void SetCurrentTime(int64_t Value) { (void)Value; }
    // Attendances: the item is counted in units.
    virtual bool IsUnits() const { return false; }
    // Disbursements: the amount box shows the pence, the VAT box the VAT.
    virtual void SetCurrentAmount(int64_t Pence) { (void)Pence; }
    virtual void SetCurrentVAT(Currency Value) { (void)Value; }
};

namespace kr {
// A percentage share (percentage x 100) of a whole, rounded down.
int64_t PercentageShare(int64_t Whole, int64_t Percent100);
// The VAT of a percentage share, rounded down to a penny.
Currency PercentageVatShare(Currency WholeVat, int64_t Percent100);
// Value x Scale / Whole rounded to the nearest, halves to even (0 for a
// whole not above 0).
int64_t RoundedRatio(int64_t Value, int64_t Scale, int64_t Whole);
// A share shown: "25.50 %"; "£12.50" from pence; a count; "h:mm".
QString SplitShareText(int64_t Share, bool Percent, bool IsAtt, bool Units);
} // namespace kr

class TSplitPendingForm : public TkrModal
{
    Q_OBJECT

public:
    explicit TSplitPendingForm(QWidget* Parent = nullptr);

    bool bIsAtt = true;
    bool bUsePercent = false;
    bool bUnits = false;
    QString Description;
    int32_t ProposedPartID = 0;
    int32_t ProposedPartyID = 0;
    QString ProposedLocation, Phase, Task, ActExp, LAActivity, CLaim1Column;
    int32_t InterpretUnits = 1;
    // In: the whole; out at OK: the share entered.
    int64_t TotalTA = 0;
    // What the other rows leave free.
    int64_t Remaining = 0;

    QLabel* OrigLbl() const { return FOrigLbl; }
    QLineEdit* DescriptionBox() const { return FDescriptionBox; }
    QLabel* TimeAmtLabel() const { return FTimeAmtLabel; }
    QLineEdit* TimeAmtBox() const { return FTimeAmtBox; }
    QLabel* PercentLabel() const { return FPercentLabel; }
    QLineEdit* VatBox() const { return FVatBox; }
    QComboBox* ProposedPartBox() const { return FProposedPartBox; }
    QComboBox* ProposedLocationBox() const { return FProposedLocationBox; }
    QComboBox* ProposedPartyBox() const { return FProposedPartyBox; }
    QComboBox* PhaseBox() const { return FPhaseBox; }
    QComboBox* TaskBox() const { return FTaskBox; }
    QComboBox* ActivityBox() const { return FActivityBox; }
    QComboBox* CodeBox() const { return FCodeBox; }
    QComboBox* Claim1ColumnBox() const { return FClaim1ColumnBox; }
    QLabel* lbImpliedPhase() const { return FImpliedPhase; }

    TPart* GetPart() const;
    TParty* GetParty() const;
    QString GetLocation() const;
    int GetPhaseID() const;

    void OKBtnClick() override;
    bool FormShortCut(int& Key, int ShiftState) override;
    void PhaseBoxChange();
    void PhaseBoxDropUp();
    void TaskBoxChange();
    void TimeAmtBoxChange();

protected:
    void FormShow() override;

private:
    void RefreshTaskList();
    void UpdateImpliedPhase();
    // The share typed, or 0 after the message of what is wrong.
    int64_t ReadShare();

    QLabel* FOrigLbl = nullptr;
    QLineEdit* FDescriptionBox = nullptr;
    QLabel* FTimeAmtLabel = nullptr;
    QLineEdit* FTimeAmtBox = nullptr;
    QLabel* FPercentLabel = nullptr;
    QLabel* FVatLabel = nullptr;
    QLineEdit* FVatBox = nullptr;
    QComboBox* FProposedPartBox = nullptr;
    QComboBox* FProposedLocationBox = nullptr;
    QComboBox* FProposedPartyBox = nullptr;
    QLabel* FPhaseLabel = nullptr;
    QComboBox* FPhaseBox = nullptr;
    QLabel* FTaskLabel = nullptr;
    QComboBox* FTaskBox = nullptr;
    QLabel* FActivityLabel = nullptr;
    QComboBox* FActivityBox = nullptr;
    QLabel* FCodeLabel = nullptr;
    QComboBox* FCodeBox = nullptr;
    QLabel* FClaim1Label = nullptr;
    QComboBox* FClaim1ColumnBox = nullptr;
    QLabel* FImpliedPhase = nullptr;
    bool FUpdating = false;
};

class TFrameSplit : public QWidget
{
    Q_OBJECT

public:
    explicit TFrameSplit(QWidget* Parent = nullptr);

    TkrEditWindow* ParentWindow = nullptr;
    bool IsAtt = true;
    int64_t Total = 0;
    Currency TotalVAT;

    QGroupBox* gbButtons() const { return FButtons; }
    QPushButton* btnSplit() const { return FSplit; }
    QPushButton* btnEdit() const { return FEdit; }
    QPushButton* btnDelete() const { return FDelete; }
    QPushButton* btnDelAll() const { return FDelAll; }
    QCheckBox* SplitPercentBox() const { return FPercentBox; }
    QTreeWidget* lvSplit() const { return FList; }
    int RowCount() const;
    // A cell's text by column caption (empty for a column that is not there).
    QString CellText(int Row, const QString& Caption) const;
    int64_t RowShare(int Row) const;

    void Initialise(bool bIsAtt, bool BudgetPhases, bool IP, bool CLS);
    void UpdateControls();
    int64_t SumSplits() const;
    Currency SumVATSplits() const;
    // What the item keeps: the whole less the shares.
    int64_t Remainder() const;
    // One new pending item a row, after Item in the bill's pending list.
    void CreateSplitItems(TKRWork* Item);

    void btnSplitEditClick(bool Edit);
    void DelClick();
    void DelAllClick();
    void SplitPercentBoxClick();
    void lvSplitDblClick() { btnSplitEditClick(true); }
    void lvSplitSelectItem() { UpdateControls(); }

    // A dialog prepared by the frame, before it is shown (tests answer it).
    std::function<void(TSplitPendingForm&)> OnDialog;

private:
    int Column(const QString& Caption) const;
    TSplitHost* Host() const;
    // The share of a row as a count: a percentage row's share of the whole.
    int64_t CountShare(int Row) const;
    void ShowRemainder();
    void ShowVatRemainder();
    void SetShareText(QTreeWidgetItem* Item, int64_t Share, bool Percent);

    QGroupBox* FButtons = nullptr;
    QPushButton* FSplit = nullptr;
    QPushButton* FEdit = nullptr;
    QPushButton* FDelete = nullptr;
    QPushButton* FDelAll = nullptr;
    QCheckBox* FPercentBox = nullptr;
    QTreeWidget* FList = nullptr;
    bool FBudgetPhases = false;
};

namespace kr {
// The proposed boxes of the pending editors and the split dialog:
// "unassigned" first (object id 0, location dtFiles), then the bill's parts
// (with their numbers), its parties, or the places attendances or
// disbursements go to; each entry's data is the id or the data type.
void FillProposedPartBox(QComboBox* Box);
void FillProposedPartyBox(QComboBox* Box);
void FillProposedLocationBox(QComboBox* Box, bool Attendances);
// -1 chooses nothing, 0 "unassigned", another id its entry (nothing when
// none has it).
void SelectProposedID(QComboBox* Box, int32_t ID);
// An empty text chooses "unassigned", "X" nothing, another text its entry.
void SelectProposedLocation(QComboBox* Box, const QString& Text);
// The chosen entry's id (-1: no choice) and location text (empty for
// "unassigned" or no choice; Chosen tells which).
int32_t ChosenProposedID(const QComboBox* Box);
QString ChosenProposedLocation(const QComboBox* Box, bool* Chosen = nullptr);
} // namespace kr

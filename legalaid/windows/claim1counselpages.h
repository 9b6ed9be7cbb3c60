// Two pages of the legal-aid claim window. "Counsel & Experts" holds the
// questions about counsel under the family graduated fee scheme, whether the
// experts meet the standards, and the table of joint experts (kept by the
// claim as one text). "Assessed Costs" holds the figures a court assessed:
// the aspect they belong to, the claim's assessed-costs lines and the
// assessed fees of each legal-aid counsel of the bill.
//
// Both write to the claim at once; the joint experts are written when the
// table loses the focus (or by its delete buttons), the assessed figures cell
// by cell.
#pragma once

#include "legalaid/legalaidui.h"
#include "legalaid/windows/claim1pagehost.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QLabel;
class QPushButton;
class QToolButton;
class TClaim1Ass;
class TCounsel;
class TkrAdvComboBox;
class TkrAdvStringGrid;
class TkrCheckBox;
class TkrRadioGroup;
class TClaim1Memo;

// The window's field index of the reasons memo and of the joint experts.
inline constexpr int Claim1MOJReasonsIndex = 40;
inline constexpr int Claim1JointExpertsIndex = 41;

class TClaim1CounselPage : public TClaim1Page
{
public:
    TClaim1CounselPage(TClaim1PageHost& Host, QWidget* Parent = nullptr);
    ~TClaim1CounselPage() override;

    // The page's refresh: the three answers, the reasons and the experts.
    void RefreshPage() override { RefreshCounselAndExperts(); }
    void RefreshCounselAndExperts();
    void EnablePage() override;
    // 40: the reasons memo, 41: the joint-expert table.
    QWidget* IndexedControl(int Index) override;

    // The joint experts: filled from the claim, and written back (an entry
    // in the edit history when the text changed other than in letter case).
    void LoadJointExperts();
    void StoreJointExperts();
    // A search hit inside the joint-experts text: Start and Length count in
    // the claim's text. Its cell becomes current and the found text is
    // selected in the cell's editor (all of it when Start lies beyond the
    // text).
    void SelectJointExpertText(int Start, int Length);

    // The three buttons under the table.
    void InsertJEBtnClick();
    void DeleteCurrentJEBtnClick();
    void DeleteAllJEBtnClick();

    // --- Controls ------------------------------------------------------------
    TkrRadioGroup* FGFCounselClaimsSubmittedBox() const { return FClaimsSubmittedBox; }
    TkrRadioGroup* FGFCaseEscapedBox() const { return FCaseEscapedBox; }
    TkrRadioGroup* MOJStandardsBox() const { return FMOJStandardsBox; }
    TClaim1Memo* MOJStandardsJustificationBox() const { return FReasonsBox; }
    TkrAdvStringGrid* JointExpertGrid() const { return FGrid; }
    QPushButton* InsertJEBtn() const { return FInsertBtn; }
    QPushButton* DeleteCurrentJEBtn() const { return FDeleteCurrentBtn; }
    QPushButton* DeleteAllJEBtn() const { return FDeleteAllBtn; }

private:
    bool Updating() const;
    void SetButtonsEnabled(bool Value);
    void GiveGridFocus();
    void GridFocusChanged(QWidget* Old, QWidget* Now);
    bool RowBlank(int Row) const;
    void ClearRow(int Row);

    bool FUpdating = false;
    // The application's focus changes, followed while the page lives (its
    // window may be gone when the page's children are).
    QMetaObject::Connection FFocusHook;
    TkrRadioGroup* FClaimsSubmittedBox = nullptr;
    TkrRadioGroup* FCaseEscapedBox = nullptr;
    TkrRadioGroup* FMOJStandardsBox = nullptr;
    QLabel* FReasonsLabel = nullptr;
    TClaim1Memo* FReasonsBox = nullptr;
    TkrAdvStringGrid* FGrid = nullptr;
    QPushButton* FInsertBtn = nullptr;
    QPushButton* FDeleteCurrentBtn = nullptr;
    QPushButton* FDeleteAllBtn = nullptr;
};

class TClaim1AssessedPage : public TClaim1Page, public TAssessedCostsView
{
public:
    TClaim1AssessedPage(TClaim1PageHost& Host, QWidget* Parent = nullptr);
    ~TClaim1AssessedPage() override;

    // The page's refresh: the aspect, the automatic box and both tables.
    void RefreshPage() override { RefreshAssessedCosts(); }
    void RefreshAssessedCosts();
    void EnablePage() override;

    // The page is the one its window shows.
    bool ShowingAssessedCosts() const override;
    // Refills the assessed-costs table (rebuilding the automatic lines
    // first when the claim asks for them).
    void UpdateAssessedGrid() override;
    // The window's answer to the hub's request to refresh the assessed costs
    // (nothing while the window closes).
    void OnUpdateAssessedCosts();
    void RefreshCounselGrid();

    // The tool buttons.
    void NewAssCostsBtnClick();
    void InsertAssCostsBtnClick();
    void MoveUpAssCostsBtnClick();
    void MoveDownAssCostsBtnClick();
    void DeleteAssCostsBtnClick();
    // Shift+Enter on the current cell: a total in "Net" split into net and
    // VAT, or the VAT on the net in "VAT".
    void SplitCurrentCell();

    // The line or counsel a row of its table shows; null for none.
    TClaim1Ass* RowLine(int Row) const;
    TCounsel* RowCounsel(int Row) const;
    // The items the "Type" column offers.
    const QStringList& TypeItems() const { return FTypeItems; }
    // An automatic line's type cannot be retyped.
    bool TypeLocked(int Row) const;

    // --- Controls ------------------------------------------------------------
    TkrAdvComboBox* AssessedNatureOfProceedingsBox() const { return FAspectBox; }
    TkrCheckBox* AssDisbsAutoBox() const { return FDisbsAutoBox; }
    TkrAdvStringGrid* AssessedGrid() const { return FGrid; }
    QToolButton* NewAssCostsBtn() const { return FNewBtn; }
    QToolButton* InsertAssCostsBtn() const { return FInsertBtn; }
    QToolButton* MoveUpAssCostsBtn() const { return FMoveUpBtn; }
    QToolButton* MoveDownAssCostsBtn() const { return FMoveDownBtn; }
    QToolButton* DeleteAssCostsBtn() const { return FDeleteBtn; }
    TkrCheckBox* AssCounselAutoBox() const { return FCounselAutoBox; }
    TkrAdvStringGrid* ColAssessedGrid() const { return FCounselGrid; }

private:
    bool Updating() const;
    void AspectChange();
    void ApplyAssDisbsAuto();
    void AssCounselAutoClick();
    void CellValidate(int Col, int Row, QString& Value, bool& Valid);
    void CounselCellValidate(int Col, int Row, QString& Value, bool& Valid);
    // Records the button's word, changes the lines, refills, and puts the
    // cursor on Row, Col (-1: where it was).
    bool BeginChange(const char* Word);
    void Refill(int Row, int Col);

    bool FUpdating = false;
    QMetaObject::Connection FFocusHook;
    QStringList FTypeItems;
    TkrAdvComboBox* FAspectBox = nullptr;
    TkrCheckBox* FDisbsAutoBox = nullptr;
    TkrAdvStringGrid* FGrid = nullptr;
    QToolButton* FNewBtn = nullptr;
    QToolButton* FInsertBtn = nullptr;
    QToolButton* FMoveUpBtn = nullptr;
    QToolButton* FMoveDownBtn = nullptr;
    QToolButton* FDeleteBtn = nullptr;
    TkrCheckBox* FCounselAutoBox = nullptr;
    TkrAdvStringGrid* FCounselGrid = nullptr;
};

// The "New Opponent Budget" dialog of the costs budget window's "+": the
// opponent's name (a free one proposed) and initials, which follow the name
// as it is typed.
#pragma once

#include <QtWidgets/QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TBill;

class TNewOpponentBudgetForm : public QDialog
{
public:
    explicit TNewOpponentBudgetForm(QWidget* Parent = nullptr);

    // "Opponent 1", "Opponent 2", ...: the first that no opponent budget of
    // the bill is named, ignoring case.
    static QString ProposedName(const TBill& Bill);

    QLineEdit* OpponentNameBox() const { return FOpponentNameBox; }
    QLineEdit* InitialsBox() const { return FInitialsBox; }
    QPushButton* OKBtn() const { return FOKBtn; }
    QPushButton* CancelBtn() const { return FCancelBtn; }
    // The workbook import: the box, and the file it reads.
    QCheckBox* XLSBox() const { return FXLSBox; }
    QLineEdit* XLSFileNameBox() const { return FXLSFileNameBox; }

    void OpponentNameBoxChange();
    void XLSBoxClick();
    // The file dialog (OpenDialog) for the workbook.
    void BrowseFileBtnClick();

private:
    QLineEdit* FOpponentNameBox = nullptr;
    QLineEdit* FInitialsBox = nullptr;
    QPushButton* FOKBtn = nullptr;
    QPushButton* FCancelBtn = nullptr;
    QCheckBox* FXLSBox = nullptr;
    QLineEdit* FXLSFileNameBox = nullptr;
    QPushButton* FBrowseFileBtn = nullptr;
};

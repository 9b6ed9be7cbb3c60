// The question before disbursements are marked assessed as drawn: all the
// selected ones, or only those whose assessed amount has not been set.
#pragma once

#include <QtWidgets/QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;

class TMarkAssessedForm : public QDialog
{
    Q_OBJECT

public:
    explicit TMarkAssessedForm(QWidget* Parent = nullptr);

    QGroupBox* Mark() const { return FMark; }
    // 0 all selected disbursements (the default), 1 those not yet assessed.
    QButtonGroup* Choices() const { return FChoices; }
    QPushButton* OKBtn() const { return FOKBtn; }
    QPushButton* CancelBtn() const { return FCancelBtn; }

private:
    QGroupBox* FMark = nullptr;
    QButtonGroup* FChoices = nullptr;
    QPushButton* FOKBtn = nullptr;
    QPushButton* FCancelBtn = nullptr;
};

// Asks the question modally: 6 (mrYes) for all selected disbursements, 7
// (mrNo) for those not yet assessed, otherwise the window's result (mrCancel
// when cancelled).
int CanMarkAllDisbsAsAssessed(QWidget* Parent = nullptr);

// The question before parts are split: the date at which each selected part
// is split in two, and whether the two parts get start and end dates. The
// dialog changes nothing; the opener reads its choices after OK.
#pragma once

#include "windows/base/krmodal.h"

class QCheckBox;
class QLabel;
class QLineEdit;

class TSplitPartsForm : public TkrModal
{
    Q_OBJECT

public:
    explicit TSplitPartsForm(QWidget* Parent = nullptr);

    QLabel* Label1() const { return FLabel1; }
    QLabel* Label2() const { return FLabel2; }
    QLineEdit* DateBox() const { return FDateBox; }
    QCheckBox* AssignStartAndEndBox() const { return FAssignStartAndEndBox; }

protected:
    void FormShow() override;

private:
    QLabel* FLabel1 = nullptr;
    QLabel* FLabel2 = nullptr;
    QLineEdit* FDateBox = nullptr;
    QCheckBox* FAssignStartAndEndBox = nullptr;
};

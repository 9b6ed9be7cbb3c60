// The CCMS advanced options of the legal-aid claim: how the fixed fee is
// reported in the CCMS claim file. A small modal dialog the claim window
// fills from the claim and reads back on OK; its boxes are plain check
// boxes, as the dialog's changes are recorded as one entry by its caller.
#pragma once

#include "windows/base/krmodal.h"

class QCheckBox;

class TCCMSAdvancedForm : public TkrModal
{
    Q_OBJECT

public:
    explicit TCCMSAdvancedForm(QWidget* Parent = nullptr);

    QCheckBox* SpecialEscapeBox() const { return FSpecialEscapeBox; }
    QCheckBox* OmitFixedFeeBox() const { return FOmitFixedFeeBox; }
    QCheckBox* OmitFixedFeeAttributesBox() const { return FOmitFixedFeeAttributesBox; }
    QCheckBox* BillForPreHCCFFBox() const { return FBillForPreHCCFFBox; }

    // The claim's bill type is an appeal (set by the caller before showing).
    bool IsAppeal() const { return FIsAppeal; }
    void SetIsAppeal(bool Value) { FIsAppeal = Value; }

    // Ticking "Omit Fixed Fee" enables its attributes box and ticks it (not
    // for an appeal); unticking unticks and disables it.
    void OmitFixedFeeBoxClick();

private:
    QCheckBox* FSpecialEscapeBox = nullptr;
    QCheckBox* FOmitFixedFeeBox = nullptr;
    QCheckBox* FOmitFixedFeeAttributesBox = nullptr;
    QCheckBox* FBillForPreHCCFFBox = nullptr;
    bool FIsAppeal = false;
};

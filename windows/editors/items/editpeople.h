// The record edit windows of the bill's people and grades: fee earners
// (TEditFeeEarnerWindow), categories (TEditCategoryWindow; grades and rates
// in the budgeting edition) and counsel (TEditCounselWindow). Each shows
// what the selected items share and writes on OK only what the user changed.
#pragma once

#include "windows/base/kreditwindow.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TCategory;
class TCommandHub;
class TCounsel;
class TEnhBtn;
class TFeeEarner;

// Holds two things side by side: the widgets, open to other code through plain accessors, and the
// values they were given. The second set is the baseline that decides on OK which properties of
// the selected fee earners get written.
class TEditFeeEarnerWindow : public TkrEditWindow
{
    Q_OBJECT

public:
    explicit TEditFeeEarnerWindow(QWidget* Parent = nullptr);

    QLineEdit* DescBox() const { return FDescBox; }
    QLineEdit* InitialsBox() const { return FInitialsBox; }
    QComboBox* CategoryBox() const { return FCategoryBox; }
    QLabel* CategoryLabel() const { return FCategoryLabel; }
    QComboBox* SchCategoryBox() const { return FSchCategoryBox; }
    TEnhBtn* EnhBtn() const { return FEnhBtn; }
    QLineEdit* FurtherRelevantInfoBox() const { return FFurtherRelevantInfoBox; }
    QCheckBox* ExcludedBox() const { return FExcludedBox; }
    QCheckBox* DrawAttentionBox() const { return FDrawAttentionBox; }

    // A choice in a category list when it closes: "New" or a preset
    // category acts on the bill at once, as an edit of its own.
    void CategoryBoxDropUp(bool Schedule, int Index);
    // Key comes by reference, so an override can alter the keystroke as well as answer whether it
    // was dealt with.
    bool FormShortCut(int& Key, int ShiftState) override;

protected:
    void FormShow() override;
    void WriteChanges() override;

private:
    // Returns a new list of plain pointers. Dropping the list deletes no fee earner, and the
    // pointers are good just as long as the items themselves live.
    QList<TFeeEarner*> FeeEarners() const;
    void FillCategoryBoxes();

    // The widget pointers start null and the accessors above return them unchecked, so they mean
    // something once the constructor has created the widgets.
    QLineEdit* FDescBox = nullptr;
    QLineEdit* FInitialsBox = nullptr;
    QLabel* FCategoryLabel = nullptr;
    QComboBox* FCategoryBox = nullptr;
    QLabel* FSchCategoryLabel = nullptr;
    QComboBox* FSchCategoryBox = nullptr;
    TEnhBtn* FEnhBtn = nullptr;
    QLabel* FFurtherRelevantInfoLabel = nullptr;
    QLineEdit* FFurtherRelevantInfoBox = nullptr;
    QCheckBox* FExcludedBox = nullptr;
    QCheckBox* FDrawAttentionBox = nullptr;
    // The texts as the window showed them. A box that still equals its text here counts as
    // unchanged, so code that refills a box by itself must refresh the baseline too, or OK would
    // take the refill for a user's edit.
    QString FDesc, FInitials, FCategory, FScheduleCategory, FEnhancement, FFurtherRelevantInfo;
    // An int and not a bool because a check box over several items has three states, which Qt
    // numbers 0 unchecked, 1 partially checked and 2 checked.
    int FExcluded = 0;
    int FDrawAttention = 0;
    bool FUpdating = false;
};

class TEditCategoryWindow : public TkrEditWindow
{
    Q_OBJECT

public:
    explicit TEditCategoryWindow(QWidget* Parent = nullptr);

    // The rate-display boxes in the order of the window, with the rate
    // class each edits.
    enum TDisplayBox { dbPreparation, dbAdvocacy, dbCounsel, dbTW, dbTC, dbLO, dbEmail, dbRLO, dbLI, dbCount };

    QLineEdit* DescBox() const { return FDescBox; }
    QLineEdit* BudgetRatesBox() const { return FBudgetRatesBox; }
    QLineEdit* Desc2Box() const { return FDesc2Box; }
    QLineEdit* Desc3Box() const { return FDesc3Box; }
    QComboBox* DisplayBox() const { return FDisplayBox; }
    // Plain array access without a bounds test: Which must be one of the nine boxes from
    // dbPreparation (0) to dbLI (8). dbCount (9) is the array size and would read past the end.
    QComboBox* RateDisplayBox(TDisplayBox Which) const { return FRateDisplay[Which]; }
    QLineEdit* LTMIDBox() const { return FLTMIDBox; }
    QGroupBox* CLSBox() const { return FCLSBox; }
    // Index is 0 or 1, for the two elements of FCLSItems. Nothing checks it, so the -1 that FCLSIP
    // starts with must not be passed on.
    QRadioButton* CLSItem(int Index) const { return FCLSItems[Index]; }
    TEnhBtn* EnhBtn() const { return FEnhBtn; }
    QCheckBox* ExcludedBox() const { return FExcludedBox; }
    QCheckBox* DrawAttentionBox() const { return FDrawAttentionBox; }

    bool FormShortCut(int& Key, int ShiftState) override;

protected:
    void FormShow() override;
    void WriteChanges() override;

private:
    QList<TCategory*> Categories() const;
    int CLSIndex() const;

    // Kept as a member so that code outside the constructor can still reach the form's rows.
    QFormLayout* FForm = nullptr;
    QLineEdit* FDescBox = nullptr;
    QLineEdit* FBudgetRatesBox = nullptr;
    QLineEdit* FDesc2Box = nullptr;
    QLineEdit* FDesc3Box = nullptr;
    QComboBox* FDisplayBox = nullptr;
    // Sized by dbCount, like FRateDisplayShown, so a box added to the enum before dbCount
    // lengthens both arrays. The empty braces make the pointers null at first.
    QComboBox* FRateDisplay[dbCount] = {};
    QLineEdit* FLTMIDBox = nullptr;
    QGroupBox* FCLSBox = nullptr;
    QRadioButton* FCLSItems[2] = {};
    TEnhBtn* FEnhBtn = nullptr;
    QCheckBox* FExcludedBox = nullptr;
    QCheckBox* FDrawAttentionBox = nullptr;
    QString FDesc, FBudgetRates, FDesc2, FDesc3, FDisplay, FLTMID, FEnh;
    QString FRateDisplayShown[dbCount];
    // Starts at -1, outside the 0 to 1 range of the radio buttons, because 0 would already name
    // the first of them.
    int FCLSIP = -1;
    int FExcluded = 0;
    int FDrawAttention = 0;
    bool FUpdating = false;
};

// Differs from the other two windows in overriding ValidateEdits, which can turn the edits down
// before they are written.
class TEditCounselWindow : public TkrEditWindow
{
    Q_OBJECT

public:
    explicit TEditCounselWindow(QWidget* Parent = nullptr);

    QLineEdit* DescBox() const { return FDescBox; }
    QLineEdit* ExportDescBox() const { return FExportDescBox; }
    QLineEdit* FurtherInfoBox() const { return FFurtherInfoBox; }
    QLineEdit* BudgetRatesBox() const { return FBudgetRatesBox; }
    QCheckBox* LeaderBox() const { return FLeaderBox; }
    QCheckBox* DrawAttentionBox() const { return FDrawAttentionBox; }
    QPushButton* RatesBtn() const { return FRatesBtn; }
    QCheckBox* FGFBox() const { return FFGFBox; }
    QCheckBox* CLSBox() const { return FCLSBox; }
    QLineEdit* AccountNumberBox() const { return FAccountNumberBox; }
    QLineEdit* LTMIDBox() const { return FLTMIDBox; }
    QGroupBox* SFPanel() const { return FSFPanel; }
    QLineEdit* SuccessFeePercentageBox() const { return FSuccessFeePercentageBox; }
    QComboBox* SFVatRateBox() const { return FSFVatRateBox; }
    QComboBox* SFLocationBox() const { return FSFLocationBox; }

    void RatesBtnClick();
    bool FormShortCut(int& Key, int ShiftState) override;

protected:
    void FormShow() override;
    // A changed VAT rate must be an amount or "As Part".
    bool ValidateEdits() override;
    void WriteChanges() override;

private:
    QList<TCounsel*> Counsel() const;

    QLineEdit* FDescBox = nullptr;
    QLineEdit* FExportDescBox = nullptr;
    QLabel* FFurtherInfoLabel = nullptr;
    QLineEdit* FFurtherInfoBox = nullptr;
    QLabel* FBudgetRatesLabel = nullptr;
    QLineEdit* FBudgetRatesBox = nullptr;
    QCheckBox* FLeaderBox = nullptr;
    QCheckBox* FDrawAttentionBox = nullptr;
    QPushButton* FRatesBtn = nullptr;
    QCheckBox* FFGFBox = nullptr;
    QCheckBox* FCLSBox = nullptr;
    QLabel* FAccountNumberLabel = nullptr;
    QLineEdit* FAccountNumberBox = nullptr;
    QLabel* FLTMIDLabel = nullptr;
    QLineEdit* FLTMIDBox = nullptr;
    QGroupBox* FSFPanel = nullptr;
    QLineEdit* FSuccessFeePercentageBox = nullptr;
    QComboBox* FSFVatRateBox = nullptr;
    QComboBox* FSFLocationBox = nullptr;
    // One baseline text for each line edit and combo box above. A box added there needs its own
    // text here, or a change in it cannot be told from the value first shown.
    QString FDesc, FExportDesc, FFurtherInfo, FBudgetRates, FAccountNumber, FSuccessFeePercentage, FSFVatRate,
        FSFLocation, FLTMID;
    int FLeader = 0;
    int FDrawAttention = 0;
    int FFGF = 0;
    // Goes with the check box FCLSBox, unlike the radio button index of the same name in
    // TEditCategoryWindow, hence the start at 0 and not -1.
    int FCLSIP = 0;
    bool FUpdating = false;
};

namespace kr {
// The fee earner, category and counsel windows under their class names,
// and the hub's question for a new category's name.
void RegisterPeopleEditors(TCommandHub& Hub);
} // namespace kr

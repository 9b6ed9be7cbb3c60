/*
 * Builds, fills and reads back the edit windows for fee earners, categories and counsel, where
 * several items can be edited at once. FormShow gathers one shown value per setting from the
 * selected items, keeps it in a field and puts it in the control. WriteChanges later compares each
 * control with its kept value and writes just the differences to the selected items, so an
 * untouched setting stays as it was on each of them. FormShow and WriteChanges must therefore
 * split the settings by edition in the same way. Creating a category from the fee earner window is
 * the exception: it reaches the bill at once, with its own undo entry. RegisterPeopleEditors makes
 * the windows available by name.
 */
#include "windows/editors/items/editpeople.h"

#include "hub/commandhub.h"
#include "hub/picklists.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/karvell.h"
#include "core/framework/prompt.h"
#include "core/model/category.h"
#include "core/model/rateclass.h"
#include "core/work/counsel.h"
#include "core/work/feeearner.h"
#include "windows/editors/items/editorcontrols.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

namespace {

// CategoryBoxDropUp looks for this exact text in the category lists: entries below the first such
// row may be presets, and the row itself is never taken as a choice.
const QString Separator = QStringLiteral("----------------");

// A box that shows Text on opening; true when it shows something else now.
bool Changed(const QLineEdit* Box, const QString& Shown) { return Box->text() != Shown; }
// The comparison goes through kr::ShownListText, while WriteChanges passes currentText to the
// setters.
bool Changed(const QComboBox* Box, const QString& Shown) { return kr::ShownListText(Box) != Shown; }
// Shown must be a Qt::CheckState number: 0 unchecked, 1 partly checked, 2 checked. A mixed box
// left alone is 1 against 1 and counts as unchanged; a checked box that is cleared is 0 against 2
// and is written.
bool Changed(const QCheckBox* Box, int Shown) { return Box->checkState() != Shown; }

} // namespace

// Fee earners ---------------------------------------------------------------------

TEditFeeEarnerWindow::TEditFeeEarnerWindow(QWidget* Parent) : TkrEditWindow(Parent)
{
    // CategoryBoxDropUp passes this type on to the undo entry it creates.
    SetWindowType(wtEditFeeEarner);
    setMinimumWidth(420);
    QWidget* C = ClientArea();
    auto* Form = new QFormLayout(C);
    FDescBox = kr::NamedLine(C, "DescBox");
    Form->addRow(QStringLiteral("Description"), FDescBox);
    FInitialsBox = kr::NamedLine(C, "InitialsBox");
    Form->addRow(QStringLiteral("Initials"), FInitialsBox);
    // Labels whose text or visibility depends on the edition or the kind of work are kept in
    // fields, because FormShow has to change them together with their boxes.
    FCategoryLabel = new QLabel(QStringLiteral("Category"), C);
    FCategoryBox = kr::NamedCombo(C, "CategoryBox", false);
    Form->addRow(FCategoryLabel, FCategoryBox);
    FSchCategoryLabel = new QLabel(QStringLiteral("Schedule Category"), C);
    FSchCategoryBox = kr::NamedCombo(C, "SchCategoryBox", false);
    Form->addRow(FSchCategoryLabel, FSchCategoryBox);
    FFurtherRelevantInfoLabel = new QLabel(QStringLiteral("Further Relevant Information"), C);
    FFurtherRelevantInfoBox = kr::NamedLine(C, "FurtherRelevantInfoBox");
    Form->addRow(FFurtherRelevantInfoLabel, FFurtherRelevantInfoBox);
    FExcludedBox = kr::NamedMixedCheck(C, "ExcludedBox", QStringLiteral("Excluded"));
    FDrawAttentionBox = kr::NamedMixedCheck(C, "DrawAttentionBox", QStringLiteral("Draw Attention To"));
    Form->addRow(FExcludedBox);
    Form->addRow(FDrawAttentionBox);
    FEnhBtn = new TEnhBtn(C);
    Form->addRow(FEnhBtn);
    // The activated signal comes from a choice by the user and not from filling the list in code,
    // so refilling a box does not start CategoryBoxDropUp.
    connect(FCategoryBox, &QComboBox::activated, this, [this](int Index) { CategoryBoxDropUp(false, Index); });
    connect(FSchCategoryBox, &QComboBox::activated, this, [this](int Index) { CategoryBoxDropUp(true, Index); });
}

QList<TFeeEarner*> TEditFeeEarnerWindow::FeeEarners() const
{
    return kr::ItemsOf<TFeeEarner>(ObList());
}

// Reads FCategory and FScheduleCategory, so FormShow has to gather those first. With no hub
// installed, both boxes are filled from an empty list.
void TEditFeeEarnerWindow::FillCategoryBoxes()
{
    TCommandHub* Hub = InstalledHub();
    QStringList Items;
    if (Hub)
        Hub->GetFECategories(Items, false);
    kr::FillShownList(FCategoryBox, Items, FCategory);
    if (Hub)
        Hub->GetFECategories(Items, true);
    kr::FillShownList(FSchCategoryBox, Items, FScheduleCategory);
}

// Gathers, then fills, then arranges: the kept values must be complete before the boxes are filled
// from them, and the visible rows must be settled before the height is fitted.
void TEditFeeEarnerWindow::FormShow()
{
    SetCommonName(QStringLiteral("Edit Fee Earner Window"));
    TkrEditWindow::FormShow();
    // While this is set, CategoryBoxDropUp returns without acting. Each way out of this method has
    // to clear it.
    FUpdating = true;
    const QList<TFeeEarner*> F = FeeEarners();
    // With no bill or no fee earners there is nothing to show, so the window closes itself before
    // a control is filled.
    if (!Current->Bill() || F.isEmpty()) {
        FUpdating = false;
        reject();
        return;
    }
    const bool Budgeting = Karvell->BudgetEdition();
    // The kept value is also what WriteChanges compares with, so the box must receive exactly this
    // text. Any difference between the two would count as an edit.
    FDesc = kr::Common(F, [](TFeeEarner* X) { return X->Description(); }, QString());
    FInitials = kr::Common(F, [](TFeeEarner* X) { return X->Initials(); }, QString());
    FCategory = kr::Common(F, [](TFeeEarner* X) { return X->CategoryName(); }, QString());
    FScheduleCategory = kr::Common(F, [](TFeeEarner* X) { return X->SchCategoryName(); }, QString());
    FEnhancement = TEnhBtn::CommonEnhancementText(ObList());
    // Differing enhancements leave the button's text blank instead of showing the marker for mixed
    // values.
    if (FEnhancement == kr::VariousText)
        FEnhancement.clear();
    // The budget edition neither shows nor writes this setting, so its value is not gathered
    // there.
    FFurtherRelevantInfo =
        Budgeting ? QString() : kr::Common(F, [](TFeeEarner* X) { return X->FurtherRelevantInfo(); }, QString());
    FExcluded = kr::CommonCheck(F, [](TFeeEarner* X) { return X->Excluded(); });
    FDrawAttention = kr::CommonCheck(F, [](TFeeEarner* X) { return X->DrawAttention(); });

    FDescBox->setText(FDesc);
    FInitialsBox->setText(FInitials);
    if (!Budgeting)
        FFurtherRelevantInfoBox->setText(FFurtherRelevantInfo);
    FillCategoryBoxes();
    FEnhBtn->SetText(FEnhancement);
    kr::SetCheckShown(FExcludedBox, FExcluded);
    kr::SetCheckShown(FDrawAttentionBox, FDrawAttention);
    // One fee earner that is not CLS is enough to enable the box for the whole selection. When all
    // of them are CLS it is disabled, and WriteChanges then leaves the schedule category alone.
    FSchCategoryBox->setEnabled(std::any_of(F.begin(), F.end(), [](TFeeEarner* X) { return !X->IsCLS(); }));

    FCategoryLabel->setText(Budgeting ? QStringLiteral("Grade") : QStringLiteral("Category"));
    const bool Info = !Budgeting && (IP() || COP());
    FFurtherRelevantInfoBox->setVisible(Info);
    FFurtherRelevantInfoLabel->setVisible(Info);
    FEnhBtn->setVisible(CLS());
    // The schedule category needs both kinds of work in the window, whereas the enhancement button
    // needs CLS alone.
    FSchCategoryBox->setVisible(CLS() && IP());
    FSchCategoryLabel->setVisible(CLS() && IP());
    // Comes after the visibility calls, so that the height follows the rows which are really
    // shown.
    kr::FitHeightToContents(this);
    FUpdating = false;
    FDescBox->setFocus(Qt::OtherFocusReason);
}

// Handles the two choices that need a category the bill does not have yet: row 1, which stands for
// a new one, and a preset below the first separator. With that separator at row 5, row 7 is a
// preset if its text is neither another separator nor the name of a category of the bill.
void TEditFeeEarnerWindow::CategoryBoxDropUp(bool Schedule, int Index)
{
    QComboBox* Box = Schedule ? FSchCategoryBox : FCategoryBox;
    TBill* Bill = Current->Bill();
    const QList<TFeeEarner*> F = FeeEarners();
    if (FUpdating || !Bill || F.isEmpty() || Index < 0)
        return;
    const QString Chosen = Box->itemText(Index);
    // findText gives -1 when the list has no separator; the test below then finds no preset.
    const int FirstSeparator = Box->findText(Separator);
    const bool IsNew = Index == 1;
    const bool IsPreset = !IsNew && FirstSeparator >= 0 && Index > FirstSeparator && Chosen != Separator && Bill->CategoryIndex(Chosen) < 0;
    // Choosing a category the bill already has changes nothing at this point. WriteChanges assigns
    // it with the other edits.
    if (!IsNew && !IsPreset)
        return;
    // Its own entry, kept only when the bill's categories took the change
    // (a name prompt answered with Cancel leaves nothing to undo).
    const int Before = Bill->Categories()->Count();
    std::unique_ptr<TUserEdit> Entry(
        UndoUI->CreateUserEditNotAdded(udEditWindow, ListDataType(), ObList(), WindowType()));
    // A new category is created through the first fee earner alone. The others in the selection
    // receive it in WriteChanges, because the name then shown differs from the kept one.
    TFeeEarner* First = F.first();
    if (IsNew) {
        if (Schedule)
            First->SetSchCategoryIndex(-2);
        else
            First->SetCategoryIndex(-2);
    } else {
        // This only adds the preset to the bill's categories; no fee earner gets it before
        // WriteChanges runs.
        Bill->AddCategoryFromPreset(Chosen);
    }
    // The count is what tells whether a category was added. If it is unchanged, the entry is still
    // owned here and is destroyed when the method ends.
    if (Bill->Categories()->Count() != Before && Entry)
        UndoUI->AddUserEdit(std::move(Entry), false);
    FUpdating = true;
    // The name of a new category is not known here, so it is read back from the first fee earner.
    // For a preset it is the chosen text.
    const QString Shown = IsNew ? (Schedule ? First->SchCategoryName() : First->CategoryName()) : Chosen;
    QStringList Items;
    if (TCommandHub* Hub = InstalledHub())
        Hub->GetFECategories(Items, Schedule);
    // The kept FCategory or FScheduleCategory is deliberately not touched by the refill: it must
    // stay at the value from FormShow for the new name to count as a change.
    kr::FillShownList(Box, Items, Shown);
    FUpdating = false;
}

// True means the key was used here; every other key goes on to the base window. Letters are
// compared as capitals.
bool TEditFeeEarnerWindow::FormShortCut(int& Key, int ShiftState)
{
    if (ValueKeyState(ShiftState)) {
        if (Key == 'H') {
            FEnhBtn->eBtn()->click();
            return true;
        }
        if (Key == 'X') {
            ExpandAbbreviationsKey({FDescBox}, QStringLiteral("fee earners"));
            return true;
        }
    }
    return TkrEditWindow::FormShortCut(Key, ShiftState);
}

// Writes setting by setting. With initials AB and CD in the selection, an untouched box leaves
// both as they are, while typing EF gives EF to both.
void TEditFeeEarnerWindow::WriteChanges()
{
    const bool Budgeting = Karvell->BudgetEdition();
    for (TFeeEarner* X : FeeEarners()) {
        if (Changed(FDescBox, FDesc))
            X->SetDescription(FDescBox->text());
        // The box is not filled in the budget edition, so its text must not be compared or written
        // there.
        if (!Budgeting && Changed(FFurtherRelevantInfoBox, FFurtherRelevantInfo))
            X->SetFurtherRelevantInfo(FFurtherRelevantInfoBox->text());
        if (Changed(FInitialsBox, FInitials))
            X->SetInitials(FInitialsBox->text());
        if (Changed(FCategoryBox, FCategory))
            X->SetCategoryName(FCategoryBox->currentText());
        // A disabled box is passed over whatever it shows, which protects a selection made up of
        // CLS fee earners.
        if (FSchCategoryBox->isEnabled() && Changed(FSchCategoryBox, FScheduleCategory))
            X->SetSchCategoryName(FSchCategoryBox->currentText());
        if (Changed(FExcludedBox, FExcluded))
            X->SetExcluded(FExcludedBox->isChecked());
        if (Changed(FDrawAttentionBox, FDrawAttention))
            X->SetDrawAttention(FDrawAttentionBox->isChecked());
    }
}

// Categories ----------------------------------------------------------------------

namespace {

// Ties a rate display box to the rate class it sets. Rows are reached by index and dbRLO is
// compared with that index, so a row that is moved or added needs the matching change in the
// window's db constants.
struct TDisplayRow
{
    // Passed to kr::NamedCombo as the name of the box.
    const char* Name;
    const char* Caption;
    // Selects which setting of the category RateDisplayStr reads and SetRateDisplayStr writes.
    int RateClass;
};

// In the window's order; the COP routine letters row sits before letters in.
constexpr TDisplayRow DisplayRows[TEditCategoryWindow::dbCount] = {
    {"RateDisplayPreparationBox", "Preparation displayed", rcPreparation},
    {"RateDisplayAdvocacyBox", "Advocacy displayed", rcAdvocacy},
    {"RateDisplayCounselBox", "Counsel displayed", rcCounsel},
    {"RateDisplayTWBox", "Travelling && waiting displayed", rcTW},
    {"RateDisplayTCBox", "Telephone calls displayed", rcTC},
    {"RateDisplayLOBox", "Letters out displayed", rcLO},
    {"RateDisplayEmailBox", "Emails out displayed", rcEmail},
    {"RateDisplayRLOBox", "COP routine letters displayed", rcRLO},
    {"RateDisplayLIBox", "Letters in displayed", rcLI},
};

// A label whose doubled ampersand shows as one.
QLabel* PlainLabel(const QString& Caption, QWidget* Parent)
{
    // A QLabel without a buddy shows ampersands as they stand, so "Travelling && waiting
    // displayed" has to become "Travelling & waiting displayed". The copy is needed because
    // replace changes the string in place.
    QString Text = Caption;
    return new QLabel(Text.replace(QStringLiteral("&&"), QStringLiteral("&")), Parent);
}

} // namespace

TEditCategoryWindow::TEditCategoryWindow(QWidget* Parent) : TkrEditWindow(Parent)
{
    SetWindowType(wtEditCategory);
    setMinimumWidth(420);
    QWidget* C = ClientArea();
    // The layout is kept in a field because FormShow shows and hides whole rows through it, so
    // this window needs no fields for its row labels.
    FForm = new QFormLayout(C);
    FDescBox = kr::NamedLine(C, "DescBox");
    FForm->addRow(QStringLiteral("Description 1"), FDescBox);
    FBudgetRatesBox = kr::NamedLine(C, "BudgetRatesBox");
    FForm->addRow(QStringLiteral("Rate"), FBudgetRatesBox);
    FDesc2Box = kr::NamedLine(C, "Desc2Box");
    FForm->addRow(QStringLiteral("Description 2"), FDesc2Box);
    FDesc3Box = kr::NamedLine(C, "Desc3Box");
    FForm->addRow(QStringLiteral("Description 3"), FDesc3Box);
    FDisplayBox = kr::NamedCombo(C, "DisplayBox", false);
    FForm->addRow(QStringLiteral("Display rates"), FDisplayBox);
    for (int I = 0; I < dbCount; ++I) {
        FRateDisplay[I] = kr::NamedCombo(C, DisplayRows[I].Name, false);
        FForm->addRow(PlainLabel(QLatin1String(DisplayRows[I].Caption), C), FRateDisplay[I]);
    }
    FLTMIDBox = kr::NamedLine(C, "LTMIDBox");
    FForm->addRow(QStringLiteral("LTM ID"), FLTMIDBox);
    FExcludedBox = kr::NamedMixedCheck(C, "ExcludedBox", QStringLiteral("Excluded"));
    FDrawAttentionBox = kr::NamedMixedCheck(C, "DrawAttentionBox", QStringLiteral("Draw Attention To"));
    FForm->addRow(FExcludedBox);
    FForm->addRow(FDrawAttentionBox);
    FCLSBox = new QGroupBox(QStringLiteral("Category Type"), C);
    FCLSBox->setObjectName(QStringLiteral("CLSBox"));
    auto* Radios = new QHBoxLayout(FCLSBox);
    FCLSItems[0] = new QRadioButton(QStringLiteral("Inter Partes"), FCLSBox);
    FCLSItems[1] = new QRadioButton(QStringLiteral("Legal Aid"), FCLSBox);
    Radios->addWidget(FCLSItems[0]);
    Radios->addWidget(FCLSItems[1]);
    FForm->addRow(FCLSBox);
    FEnhBtn = new TEnhBtn(C);
    FForm->addRow(FEnhBtn);
}

QList<TCategory*> TEditCategoryWindow::Categories() const
{
    return kr::ItemsOf<TCategory>(ObList());
}

// Gives 1 for Legal Aid, 0 for Inter Partes and -1 when neither is chosen, the same numbers as
// FCLSIP, so the two can be compared directly.
int TEditCategoryWindow::CLSIndex() const
{
    return FCLSItems[1]->isChecked() ? 1 : FCLSItems[0]->isChecked() ? 0 : -1;
}

void TEditCategoryWindow::FormShow()
{
    SetCommonName(QStringLiteral("Edit Category Window"));
    TkrEditWindow::FormShow();
    FUpdating = true;
    const QList<TCategory*> K = Categories();
    if (!Current->Bill() || K.isEmpty()) {
        FUpdating = false;
        reject();
        return;
    }
    const bool Budgeting = Karvell->BudgetEdition();
    FDesc = kr::Common(K, [](TCategory* X) { return X->Description(); }, QString());
    FExcluded = kr::CommonCheck(K, [](TCategory* X) { return X->Excluded(); });
    FDrawAttention = kr::CommonCheck(K, [](TCategory* X) { return X->DrawAttention(); });
    FDescBox->setText(FDesc);
    // The branches here must match those in WriteChanges. A setting written in an edition where it
    // was not gathered would be compared with a value that was never shown.
    if (Budgeting) {
        FBudgetRates = kr::Common(K, [](TCategory* X) { return X->BudgetRatesStr(); }, QString());
        SetAmountBox(FBudgetRatesBox, FBudgetRates);
    } else {
        FDesc2 = kr::Common(K, [](TCategory* X) { return X->Description2(); }, QString());
        FDesc3 = kr::Common(K, [](TCategory* X) { return X->Description3(); }, QString());
        FDisplay = kr::Common(K, [](TCategory* X) { return X->DisplayTypeStr(); }, QString());
        FLTMID = kr::Common(K, [](TCategory* X) { return X->LTMID(); }, QString());
        FEnh = TEnhBtn::CommonEnhancementText(ObList());
        // Holds 1 for legal aid and 0 for inter partes; at -1 neither radio button is checked
        // below.
        FCLSIP = kr::Common(K, [](TCategory* X) { return X->CLS() ? 1 : 0; }, -1);
        FDesc2Box->setText(FDesc2);
        FDesc3Box->setText(FDesc3);
        FLTMIDBox->setText(FLTMID);
        kr::FillShownList(FDisplayBox, kr::GetCategoryDisplayValues(), FDisplay);
        for (int I = 0; I < dbCount; ++I) {
            // A local copy lets the lambda capture the rate class by value.
            const int RC = DisplayRows[I].RateClass;
            FRateDisplayShown[I] = kr::Common(K, [RC](TCategory* X) { return X->RateDisplayStr(RC); }, QString());
            kr::FillShownList(FRateDisplay[I], kr::GetRateClassDisplayValues(), FRateDisplayShown[I]);
        }
        // Qt ignores an attempt to uncheck the checked button of an exclusive group. Without
        // switching this off, a Legal Aid button checked earlier would stay checked when FCLSIP is
        // now 0 or -1.
        for (QRadioButton* Item : FCLSItems)
            Item->setAutoExclusive(false);
        FCLSItems[0]->setChecked(FCLSIP == 0);
        FCLSItems[1]->setChecked(FCLSIP == 1);
        // Switched on again so that choosing one button clears the other.
        for (QRadioButton* Item : FCLSItems)
            Item->setAutoExclusive(true);
        FEnhBtn->SetText(FEnh);
    }
    kr::SetCheckShown(FExcludedBox, FExcluded);
    kr::SetCheckShown(FDrawAttentionBox, FDrawAttention);

    // Hiding the row takes its label along with the field and closes the gap.
    const auto Show = [this](QWidget* Field, bool Visible) { FForm->setRowVisible(Field, Visible); };
    Show(FBudgetRatesBox, Budgeting);
    for (QWidget* Drafting : QList<QWidget*>{FDesc2Box, FDesc3Box, FDisplayBox})
        Show(Drafting, !Budgeting);
    // WriteChanges skips the COP routine letters row under the same condition; the two tests have
    // to stay in step.
    for (int I = 0; I < dbCount; ++I)
        Show(FRateDisplay[I], !Budgeting && (I != dbRLO || COP()));
    Show(FLTMIDBox, !Budgeting && (IP() || COP()));
    Show(FCLSBox, !Budgeting && CLS());
    Show(FEnhBtn, !Budgeting && CLS());
    if (Budgeting) {
        // The constructor set a minimum width of 420, which would hold the window wider than 280,
        // so the minimum is lowered before the resize.
        setMinimumSize(280, 170);
        resize(280, 170);
    } else {
        kr::FitHeightToContents(this);
    }
    FUpdating = false;
    FDescBox->setFocus(Qt::OtherFocusReason);
}

bool TEditCategoryWindow::FormShortCut(int& Key, int ShiftState)
{
    if (ValueKeyState(ShiftState)) {
        if (Key == 'H') {
            FEnhBtn->eBtn()->click();
            return true;
        }
        if (Key == 'X') {
            // The abbreviations are expanded in all three description boxes, not just the first.
            ExpandAbbreviationsKey({FDescBox, FDesc2Box, FDesc3Box}, QStringLiteral("categories"));
            return true;
        }
    }
    return TkrEditWindow::FormShortCut(Key, ShiftState);
}

// Excluded, Draw Attention To and the first description are written in both editions; the rest
// depends on the same edition test as in FormShow.
void TEditCategoryWindow::WriteChanges()
{
    const bool Budgeting = Karvell->BudgetEdition();
    for (TCategory* X : Categories()) {
        if (Changed(FDescBox, FDesc))
            X->SetDescription(FDescBox->text());
        if (Budgeting) {
            if (Changed(FBudgetRatesBox, FBudgetRates))
                X->SetBudgetRatesStr(FBudgetRatesBox->text());
        } else {
            if (Changed(FDesc2Box, FDesc2))
                X->SetDescription2(FDesc2Box->text());
            if (Changed(FDesc3Box, FDesc3))
                X->SetDescription3(FDesc3Box->text());
            if (Changed(FDisplayBox, FDisplay))
                X->SetDisplayTypeStr(FDisplayBox->currentText());
            for (int I = 0; I < dbCount; ++I) {
                // The COP routine letters setting is left alone where its box
                // is not offered.
                if (I == dbRLO && !COP())
                    continue;
                if (Changed(FRateDisplay[I], FRateDisplayShown[I]))
                    X->SetRateDisplayStr(DisplayRows[I].RateClass, FRateDisplay[I]->currentText());
            }
            if (Changed(FLTMIDBox, FLTMID))
                X->SetLTMID(FLTMIDBox->text());
            // An untouched mixed selection is -1 against -1 and writes nothing. Choosing Legal Aid
            // gives 1 against -1 and sets every selected category. The second test keeps an empty
            // choice from being written as Inter Partes.
            if (CLSIndex() != FCLSIP && CLSIndex() >= 0)
                X->SetCLS(CLSIndex() == 1);
        }
        if (Changed(FExcludedBox, FExcluded))
            X->SetExcluded(FExcludedBox->isChecked());
        if (Changed(FDrawAttentionBox, FDrawAttention))
            X->SetDrawAttention(FDrawAttentionBox->isChecked());
    }
}

// Counsel -------------------------------------------------------------------------

TEditCounselWindow::TEditCounselWindow(QWidget* Parent) : TkrEditWindow(Parent)
{
    SetWindowType(wtEditCounsel);
    setMinimumWidth(420);
    QWidget* C = ClientArea();
    auto* Form = new QFormLayout(C);
    FDescBox = kr::NamedLine(C, "DescBox");
    Form->addRow(QStringLiteral("Description"), FDescBox);
    FExportDescBox = kr::NamedLine(C, "ExportDescBox");
    Form->addRow(QStringLiteral("Export Description"), FExportDescBox);
    FFurtherInfoLabel = new QLabel(QStringLiteral("Further Information"), C);
    FFurtherInfoBox = kr::NamedLine(C, "FurtherInfoBox");
    Form->addRow(FFurtherInfoLabel, FFurtherInfoBox);
    FBudgetRatesLabel = new QLabel(QStringLiteral("Rate"), C);
    FBudgetRatesBox = kr::NamedLine(C, "BudgetRatesBox");
    Form->addRow(FBudgetRatesLabel, FBudgetRatesBox);
    FLeaderBox = kr::NamedMixedCheck(C, "LeaderBox", QStringLiteral("Leading Counsel"));
    FDrawAttentionBox = kr::NamedMixedCheck(C, "DrawAttentionBox", QStringLiteral("Draw Attention To"));
    Form->addRow(FLeaderBox);
    Form->addRow(FDrawAttentionBox);
    FRatesBtn = kr::NamedButton(C, "RatesBtn", QStringLiteral("Rates"));
    Form->addRow(FRatesBtn);
    FFGFBox = kr::NamedMixedCheck(C, "FGFBox", QStringLiteral("FGF"));
    FCLSBox = kr::NamedMixedCheck(C, "CLSBox", QStringLiteral("Legal Aid"));
    Form->addRow(FFGFBox);
    Form->addRow(FCLSBox);
    FAccountNumberLabel = new QLabel(QStringLiteral("Account Number"), C);
    FAccountNumberBox = kr::NamedLine(C, "AccountNumberBox");
    Form->addRow(FAccountNumberLabel, FAccountNumberBox);
    FLTMIDLabel = new QLabel(QStringLiteral("LTM ID"), C);
    FLTMIDBox = kr::NamedLine(C, "LTMIDBox");
    Form->addRow(FLTMIDLabel, FLTMIDBox);
    FSFPanel = new QGroupBox(QStringLiteral("Success Fee"), C);
    FSFPanel->setObjectName(QStringLiteral("SFPanel"));
    auto* SF = new QFormLayout(FSFPanel);
    SF->addRow(new QLabel(QStringLiteral("Applies to Column Bills only."), FSFPanel));
    // The percent sign is a label beside the box, so the box's own text holds no sign. The row has
    // no parent until addRow hands it to the panel's layout, which then owns it.
    const auto WithPercent = [this](QWidget* Box) {
        auto* Row = new QHBoxLayout;
        Row->addWidget(Box, 1);
        Row->addWidget(new QLabel(QStringLiteral("%"), FSFPanel));
        return Row;
    };
    FSuccessFeePercentageBox = kr::NamedLine(FSFPanel, "SuccessFeePercentageBox");
    SF->addRow(QStringLiteral("Percentage"), WithPercent(FSuccessFeePercentageBox));
    // Takes either the words As Part or a percentage, which is why ValidateEdits checks this box.
    FSFVatRateBox = kr::NamedCombo(FSFPanel, "SFVatRateBox", true);
    SF->addRow(QStringLiteral("Vat Rate"), WithPercent(FSFVatRateBox));
    FSFLocationBox = kr::NamedCombo(FSFPanel, "SFLocationBox", false);
    SF->addRow(QStringLiteral("Location"), FSFLocationBox);
    Form->addRow(FSFPanel);
    connect(FRatesBtn, &QPushButton::clicked, this, [this] { RatesBtnClick(); });
}

QList<TCounsel*> TEditCounselWindow::Counsel() const
{
    return kr::ItemsOf<TCounsel>(ObList());
}

void TEditCounselWindow::FormShow()
{
    SetCommonName(QStringLiteral("Edit Counsel Window"));
    TkrEditWindow::FormShow();
    FUpdating = true;
    const QList<TCounsel*> K = Counsel();
    // Closes the window at once when there is no bill or no counsel to edit; the flag is cleared
    // first because the end of the method is not reached.
    if (!Current->Bill() || K.isEmpty()) {
        FUpdating = false;
        reject();
        return;
    }
    const bool Budgeting = Karvell->BudgetEdition();
    FDesc = kr::Common(K, [](TCounsel* X) { return X->Description(); }, QString());
    FExportDesc = kr::Common(K, [](TCounsel* X) { return X->RawExportDescription(); }, QString());
    FLeader = kr::CommonCheck(K, [](TCounsel* X) { return X->Leader(); });
    FDrawAttention = kr::CommonCheck(K, [](TCounsel* X) { return X->DrawAttention(); });
    FDescBox->setText(FDesc);
    FExportDescBox->setText(FExportDesc);
    // The budget edition works with a single rate in place of the settings below, and WriteChanges
    // divides them the same way.
    if (Budgeting) {
        FBudgetRates = kr::Common(K, [](TCounsel* X) { return X->BudgetRatesStr(); }, QString());
        SetAmountBox(FBudgetRatesBox, FBudgetRates);
    } else {
        FFurtherInfo = kr::Common(K, [](TCounsel* X) { return X->FurtherInfo(); }, QString());
        FAccountNumber = kr::Common(K, [](TCounsel* X) { return X->AccountNumber(); }, QString());
        FSuccessFeePercentage = kr::Common(K, [](TCounsel* X) { return X->SuccessFeePercentageStr(); }, QString());
        FSFVatRate = kr::Common(K, [](TCounsel* X) { return X->SFVatRateStr(); }, QString());
        FSFLocation = kr::Common(K, [](TCounsel* X) { return X->SFLocationStr(); }, QString());
        FLTMID = kr::Common(K, [](TCounsel* X) { return X->LTMID(); }, QString());
        FFGF = kr::CommonCheck(K, [](TCounsel* X) { return X->FGF(); });
        // Here the field holds a check state (0, 1 or 2), unlike the field of the same name in the
        // category window, which holds a radio button index.
        FCLSIP = kr::CommonCheck(K, [](TCounsel* X) { return X->CLS(); });
        kr::FillShownList(FSFVatRateBox, kr::GetCSFVat(), FSFVatRate);
        kr::FillShownList(FSFLocationBox, kr::GetCounselSuccessFeeLocations(), FSFLocation);
        FFurtherInfoBox->setText(FFurtherInfo);
        FAccountNumberBox->setText(FAccountNumber);
        SetAmountBox(FSuccessFeePercentageBox, FSuccessFeePercentage, TAmountKind::Percentage);
        FLTMIDBox->setText(FLTMID);
        kr::SetCheckShown(FFGFBox, FFGF);
        kr::SetCheckShown(FCLSBox, FCLSIP);
    }
    kr::SetCheckShown(FLeaderBox, FLeader);
    kr::SetCheckShown(FDrawAttentionBox, FDrawAttention);

    FBudgetRatesBox->setVisible(Budgeting);
    FBudgetRatesLabel->setVisible(Budgeting);
    FFurtherInfoBox->setVisible(!Budgeting);
    FFurtherInfoLabel->setVisible(!Budgeting);
    FRatesBtn->setVisible(!Budgeting);
    const bool LA = !Budgeting && CLS();
    // Outside the budget edition these boxes are filled even when hidden. They then still match
    // their kept values, so WriteChanges finds no change in them.
    for (QWidget* W : QList<QWidget*>{FFGFBox, FCLSBox, FAccountNumberBox, FAccountNumberLabel})
        W->setVisible(LA);
    const bool LTM = !Budgeting && (IP() || COP());
    FLTMIDBox->setVisible(LTM);
    FLTMIDLabel->setVisible(LTM);
    FSFPanel->setVisible(!Budgeting && IP());
    kr::FitHeightToContents(this);
    FUpdating = false;
    FDescBox->setFocus(Qt::OtherFocusReason);
}

// Opens the rates on the same counsel that this window edits. Without an installed hub the button
// does nothing.
void TEditCounselWindow::RatesBtnClick()
{
    if (TCommandHub* Hub = InstalledHub())
        Hub->ShowEditCounselRates(ObList());
}

bool TEditCounselWindow::FormShortCut(int& Key, int ShiftState)
{
    if (ValueKeyState(ShiftState) && Key == 'X') {
        ExpandAbbreviationsKey({FDescBox}, QStringLiteral("counsel"));
        return true;
    }
    return TkrEditWindow::FormShortCut(Key, ShiftState);
}

// Checks the success fee VAT rate, and only when it was changed, so a marker for mixed values does
// not block the edit. Spaces at the ends and the case of As Part are ignored: " as part " passes.
bool TEditCounselWindow::ValidateEdits()
{
    if (Karvell->BudgetEdition() || !Changed(FSFVatRateBox, FSFVatRate))
        return true;
    const QString Text = FSFVatRateBox->currentText().trimmed();
    if (Text.compare(QStringLiteral("As Part"), Qt::CaseInsensitive) == 0 ||
        IsAmountText(Text, TAmountKind::Percentage))
        return true;
    Prompt().ShowMessage(QStringLiteral("That is not a valid amount"), TPromptKind::Error);
    // Puts the user back in the box that was refused.
    FSFVatRateBox->setFocus(Qt::OtherFocusReason);
    return false;
}

void TEditCounselWindow::WriteChanges()
{
    const bool Budgeting = Karvell->BudgetEdition();
    for (TCounsel* X : Counsel()) {
        if (Changed(FDescBox, FDesc))
            X->SetDescription(FDescBox->text());
        if (Changed(FExportDescBox, FExportDesc))
            X->SetExportDescription(FExportDescBox->text());
        if (Budgeting) {
            if (Changed(FBudgetRatesBox, FBudgetRates))
                X->SetBudgetRatesStr(FBudgetRatesBox->text());
        } else {
            if (Changed(FFurtherInfoBox, FFurtherInfo))
                X->SetFurtherInfo(FFurtherInfoBox->text());
            if (Changed(FAccountNumberBox, FAccountNumber))
                X->SetAccountNumber(FAccountNumberBox->text());
            if (Changed(FSuccessFeePercentageBox, FSuccessFeePercentage))
                X->SetSuccessFeePercentageStr(FSuccessFeePercentageBox->text());
            // Trimmed as in ValidateEdits, so that the text stored is the text that was checked.
            if (Changed(FSFVatRateBox, FSFVatRate))
                X->SetSFVatRateStr(FSFVatRateBox->currentText().trimmed());
            if (Changed(FSFLocationBox, FSFLocation))
                X->SetSFLocationStr(FSFLocationBox->currentText());
            if (Changed(FLTMIDBox, FLTMID))
                X->SetLTMID(FLTMIDBox->text());
            if (Changed(FFGFBox, FFGF))
                X->SetFGF(FFGFBox->isChecked());
            if (Changed(FCLSBox, FCLSIP))
                X->SetCLS(FCLSBox->isChecked());
        }
        if (Changed(FLeaderBox, FLeader))
            X->SetLeader(FLeaderBox->isChecked());
        if (Changed(FDrawAttentionBox, FDrawAttention))
            X->SetDrawAttention(FDrawAttentionBox->isChecked());
    }
}

namespace kr {

// Sets up the hub's text prompt and registers a factory for each window. No window is built here;
// that happens when a factory is called with its owner.
void RegisterPeopleEditors(TCommandHub& Hub)
{
    // Returns true only for OK with text that is not blank. Cancel leaves Value as it was, but OK
    // with only spaces still copies them into Value and returns false, so a caller must go by the
    // result. The dialog takes the active modal window as its parent, so it opens above an edit
    // window that is already open.
    Hub.SetInputQuery([](const QString& Caption, const QString& Prompt, QString& Value) {
        bool Ok = false;
        const QString Text =
            QInputDialog::getText(QApplication::activeModalWidget(), Caption, Prompt, QLineEdit::Normal, Value, &Ok);
        if (Ok)
            Value = Text;
        return Ok && !Text.trimmed().isEmpty();
    });
    RegisterEditWindow(QStringLiteral("TEditFeeEarnerWindow"),
                       [](QWidget* Owner) { return std::make_unique<TEditFeeEarnerWindow>(Owner); });
    RegisterEditWindow(QStringLiteral("TEditCategoryWindow"),
                       [](QWidget* Owner) { return std::make_unique<TEditCategoryWindow>(Owner); });
    RegisterEditWindow(QStringLiteral("TEditCounselWindow"),
                       [](QWidget* Owner) { return std::make_unique<TEditCounselWindow>(Owner); });
}

} // namespace kr

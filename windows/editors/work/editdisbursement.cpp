/*
 * Edits one or several disbursements of a bill at once in a window of stacked pages chosen from a
 * list. FormShow reads each field from the items into a start value and shows that value in its
 * control; WriteChanges later compares control and start value and calls the item setters just for
 * those that differ. The constructor builds the pages once, while the list entries and the visible
 * controls are decided anew by each full run of FormShow from the kind of case and the edition.
 * Shortcuts calculate amounts into the boxes alone, so they reach the items through WriteChanges.
 * The As Drawn button is the exception: it changes the items at once, records its own history
 * entry and then renews the start values it touched.
 */
#include "windows/editors/work/editdisbursement.h"

#include "hub/commandhub.h"
#include "hub/picklists.h"
#include "core/casefile/current.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/prompt.h"
#include "core/framework/shortcuts.h"
#include "core/framework/timeentry.h"
#include "core/framework/virtualkeys.h"
#include "core/work/disbui.h"
#include "core/work/disbursement.h"
#include "reference/presets/presets.h"
#include "windows/base/markassessedform.h"
#include "windows/editors/items/editorcontrols.h"
#include "windows/editors/items/recordedit.h"

#include <QtGui/QTextCursor>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

namespace {

// The stack index of a page follows from the order of these calls, and AddPageEntry looks it up by
// widget, so pages can be built in another order without touching the list code. The stack is the
// parent and so owns the page.
QWidget* Page(QStackedWidget* Pages, const char* Name)
{
    auto* P = new QWidget(Pages);
    P->setObjectName(QLatin1String(Name));
    Pages->addWidget(P);
    return P;
}

// Money times money over a divisor, exact in 128 bits, the places beyond
// the fourth cut (the caller rounds to pence, which the cut never crosses).
Currency ProductOver(Currency A, int64_t B, int64_t Divisor)
{
    // The product is formed before the division so that no places are lost early: 100.00 times 50
    // over 60 is raw 1000000 * 50 / 60 = 833333, which is 83.3333. The divisor must not be zero
    // (the callers pass 100 and 60), and the quotient has to fit 64 bits again.
    const __int128 Raw = static_cast<__int128>(A.Raw()) * B / Divisor;
    return Currency::FromRaw(static_cast<int64_t>(Raw));
}

} // namespace

// Builds every page whatever the kind of case, since that is not asked about until FormShow.
// Controls such as the description, phase and recoverability boxes already exist when this body
// runs, made by the base class, and are only moved onto the pages here; the remaining ones are
// created in place. No item is read yet.
TEditDisbursementWindow::TEditDisbursementWindow(QWidget* Parent) : TWorkEditWindow(Parent)
{
    SetWindowType(wtEditDisbursement);
    setMinimumWidth(640);
    QWidget* C = ClientArea();
    auto* Main = new QHBoxLayout(C);
    Main->setContentsMargins(0, 0, 0, 0);
    FListBox = new QListWidget(C);
    FListBox->setObjectName(QStringLiteral("ListBox"));
    FListBox->setMaximumWidth(170);
    FPageControl = new QStackedWidget(C);
    FPageControl->setObjectName(QStringLiteral("PageControl"));
    Main->addWidget(FListBox);
    Main->addWidget(FPageControl, 1);
    // Choosing a row by mouse, by key or through ChoosePage all arrives here, so the page shown
    // follows the list without further calls.
    connect(FListBox, &QListWidget::currentRowChanged, this, [this] { ListBoxClick(); });

    // General
    FGeneralPage = Page(FPageControl, "GeneralPage");
    auto* GV = new QVBoxLayout(FGeneralPage);
    auto* Top = new QGridLayout;
    // A page in the stack is hidden with its children, so the base class's description controls
    // must become children of this page; left under their former parent they would not go away
    // with it.
    FDescBox->setParent(FGeneralPage);
    FImportDescBox->setParent(FGeneralPage);
    FDescLabel->setParent(FGeneralPage);
    FImportDescBtn->setParent(FGeneralPage);
    auto* DescColumn = new QVBoxLayout;
    DescColumn->addWidget(FDescLabel);
    DescColumn->addWidget(FImportDescBtn);
    DescColumn->addStretch();
    Top->addLayout(DescColumn, 0, 0);
    Top->addWidget(FDescBox, 0, 1, 1, 5);
    FAmountBox = kr::NamedLine(FGeneralPage, "AmountBox");
    FVatBox = kr::NamedLine(FGeneralPage, "VatBox");
    FPercentageLabel = new QLabel(QStringLiteral("Percentage"), FGeneralPage);
    FPercentageBox = kr::NamedLine(FGeneralPage, "PercentageBox");
    Top->addWidget(new QLabel(QStringLiteral("Amount"), FGeneralPage), 1, 0);
    Top->addWidget(FAmountBox, 1, 1);
    Top->addWidget(new QLabel(QStringLiteral("VAT"), FGeneralPage), 1, 2);
    Top->addWidget(FVatBox, 1, 3);
    Top->addWidget(FPercentageLabel, 1, 4);
    Top->addWidget(FPercentageBox, 1, 5);
    GV->addLayout(Top);
    FGeneralLower = new QWidget(FGeneralPage);
    FGeneralLower->setObjectName(QStringLiteral("GeneralLower"));
    auto* L = new QGridLayout(FGeneralLower);
    L->setContentsMargins(0, 0, 0, 0);
    FCounselBox = kr::NamedCombo(FGeneralLower, "CounselBox", true);
    FPayeeBox = kr::NamedLine(FGeneralLower, "PayeeBox");
    FInvoiceNoBox = kr::NamedLine(FGeneralLower, "InvoiceNoBox");
    FInvoiceDateBox = kr::NamedLine(FGeneralLower, "InvoiceDateBox");
    FDatePaidBox = kr::NamedLine(FGeneralLower, "DatePaidBox");
    FExpertGroupBox = kr::NamedCombo(FGeneralLower, "ExpertGroupBox", true);
    FExpertTypeBox = kr::NamedCombo(FGeneralLower, "ExpertTypeBox", true);
    FCMSActivityBox = kr::NamedLine(FGeneralLower, "CMSActivityBox");
    FCounselN260TypeLabel = new QLabel(QStringLiteral("Counsel Type (N260A/B)"), FGeneralLower);
    FCounselN260TypeBox = kr::NamedCombo(FGeneralLower, "CounselN260TypeBox", false);
    FEntryNoLabel = new QLabel(QStringLiteral("Entry No."), FGeneralLower);
    FEntryNoBox = kr::NamedLine(FGeneralLower, "EntryNoBox");
    FDocRefLabel = new QLabel(QStringLiteral("Doc Ref"), FGeneralLower);
    FDocRefBox = kr::NamedLine(FGeneralLower, "DocRefBox");
    int Row = 0;
    // Lays two labelled controls side by side and moves on one row; Row is captured by reference,
    // so the rows added by hand further down continue from it. The left label is made here and
    // kept nowhere, so this suits only rows that stay visible.
    auto Pair = [&](const QString& Left, QWidget* A, QWidget* RightLabel, QWidget* B) {
        L->addWidget(new QLabel(Left, FGeneralLower), Row, 0);
        L->addWidget(A, Row, 1);
        if (RightLabel)
            L->addWidget(RightLabel, Row, 2);
        if (B)
            L->addWidget(B, Row, 3);
        ++Row;
    };
    Pair(QStringLiteral("Counsel"), FCounselBox, new QLabel(QStringLiteral("Payee"), FGeneralLower), FPayeeBox);
    Pair(QStringLiteral("Invoice No"), FInvoiceNoBox, new QLabel(QStringLiteral("Invoice Date"), FGeneralLower),
         FInvoiceDateBox);
    Pair(QStringLiteral("Date Paid"), FDatePaidBox, new QLabel(QStringLiteral("CMS Activity"), FGeneralLower),
         FCMSActivityBox);
    Pair(QStringLiteral("Group"), FExpertGroupBox, new QLabel(QStringLiteral("Type"), FGeneralLower), FExpertTypeBox);
    // These rows are laid out by hand because their labels are members: ShowModeControls has to
    // hide each label together with its box.
    L->addWidget(FCounselN260TypeLabel, Row, 0);
    L->addWidget(FCounselN260TypeBox, Row, 1);
    ++Row;
    L->addWidget(FEntryNoLabel, Row, 0);
    L->addWidget(FEntryNoBox, Row, 1);
    L->addWidget(FDocRefLabel, Row, 2);
    L->addWidget(FDocRefBox, Row, 3);
    ++Row;
    FRecoverabilityBox->setParent(FGeneralLower);
    L->addWidget(FRecoverabilityBox, Row, 0, 1, 4);
    GV->addWidget(FGeneralLower);
    GV->addStretch();

    // PTA
    FPTAPage = Page(FPageControl, "PTAPage");
    auto* PTA = new QGridLayout(FPTAPage);
    for (QWidget* W : std::initializer_list<QWidget*>{FPhaseLabel, FPhaseBox, FTaskLabel, FTaskBox, FActivityLabel,
                                                      FActivityBox, FImpliedPhase})
        W->setParent(FPTAPage);
    // The base class's activity controls serve for expenses here: FormShow fills the box from the
    // hub's list of expenses, and the value is still read and written as the item's activity.
    FActivityLabel->setText(QStringLiteral("Expense"));
    PTA->addWidget(FPhaseLabel, 0, 0);
    PTA->addWidget(FPhaseBox, 0, 1);
    PTA->addWidget(FImpliedPhase, 1, 1);
    PTA->addWidget(FTaskLabel, 2, 0);
    PTA->addWidget(FTaskBox, 2, 1);
    PTA->addWidget(FActivityLabel, 3, 0);
    PTA->addWidget(FActivityBox, 3, 1);
    PTA->setRowStretch(4, 1);

    // Inter partes expert
    FIPExpertPage = Page(FPageControl, "IPExpertPage");
    auto* IPE = new QFormLayout(FIPExpertPage);
    FExpertWorkTypeBox = kr::NamedCombo(FIPExpertPage, "ExpertWorkTypeBox", false);
    // This box and the preparation rate on the legal-aid page show one and the same item value.
    // The two exit handlers keep them equal, and WriteChanges looks only at the legal-aid one.
    FIPExpertRateBox = kr::NamedLine(FIPExpertPage, "IPExpertRateBox");
    FIPExpertTimeBox = kr::NamedLine(FIPExpertPage, "IPExpertTimeBox");
    FExplanationBox = kr::NamedLine(FIPExpertPage, "ExplanationBox");
    IPE->addRow(QStringLiteral("Type"), FExpertWorkTypeBox);
    IPE->addRow(QStringLiteral("Rate"), FIPExpertRateBox);
    IPE->addRow(QStringLiteral("Time"), FIPExpertTimeBox);
    IPE->addRow(QStringLiteral("Precedent U Explanation"), FExplanationBox);

    // Legal-aid expert
    FLAExpertPage = Page(FPageControl, "LAExpertPage");
    auto* LAE = new QFormLayout(FLAExpertPage);
    FExpertTypeOtherBox = kr::NamedLine(FLAExpertPage, "ExpertTypeOtherBox");
    FExpertPrepRateBox = kr::NamedLine(FLAExpertPage, "ExpertPrepRateBox");
    FExpertPrepCostBox = kr::NamedLine(FLAExpertPage, "ExpertPrepCostBox");
    FExpertCourtRateBox = kr::NamedLine(FLAExpertPage, "ExpertCourtRateBox");
    FExpertCourtCostBox = kr::NamedLine(FLAExpertPage, "ExpertCourtCostBox");
    FExpertTravelCostsBox = kr::NamedLine(FLAExpertPage, "ExpertTravelCostsBox");
    FExpertOtherCostsBox = kr::NamedLine(FLAExpertPage, "ExpertOtherCostsBox");
    // A mixed check box has a third state for items that disagree. As long as it still shows that
    // state, WriteChanges leaves each item's own setting alone.
    FExpertRateAuthorisedBox =
        kr::NamedMixedCheck(FLAExpertPage, "ExpertRateAuthorisedBox", QStringLiteral("Agreement to exceed hourly rate"));
    LAE->addRow(QStringLiteral("Other Costs Description"), FExpertTypeOtherBox);
    LAE->addRow(QStringLiteral("Preparation Rate"), FExpertPrepRateBox);
    LAE->addRow(QStringLiteral("Preparation Costs"), FExpertPrepCostBox);
    LAE->addRow(QStringLiteral("Court Rate"), FExpertCourtRateBox);
    LAE->addRow(QStringLiteral("Court Costs"), FExpertCourtCostBox);
    LAE->addRow(QStringLiteral("Travel Costs"), FExpertTravelCostsBox);
    LAE->addRow(QStringLiteral("Other Costs"), FExpertOtherCostsBox);
    LAE->addRow(FExpertRateAuthorisedBox);

    // Assessed
    FAssessedPage = Page(FPageControl, "AssessedPage");
    auto* AS = new QFormLayout(FAssessedPage);
    FAssessedAmountBox = kr::NamedLine(FAssessedPage, "AssessedAmountBox");
    FAssessedVatBox = kr::NamedLine(FAssessedPage, "AssessedVatBox");
    FAssessedAsDrawnBtn = kr::NamedButton(FAssessedPage, "AssessedAsDrawnBtn", QStringLiteral("As Drawn"));
    FAssessedAsDrawnBtn->setToolTip(QStringLiteral("Complete the assessed amounts with the amounts as drawn"));
    AS->addRow(QStringLiteral("Assessed Amount"), FAssessedAmountBox);
    AS->addRow(QStringLiteral("Assessed VAT"), FAssessedVatBox);
    AS->addRow(FAssessedAsDrawnBtn);

    // Properties
    FPropertiesPage = Page(FPageControl, "PropertiesPage");
    auto* PR = new QVBoxLayout(FPropertiesPage);
    FExcludedBox = kr::NamedMixedCheck(FPropertiesPage, "ExcludedBox", QStringLiteral("Excluded"));
    FEstimatedBox = kr::NamedMixedCheck(FPropertiesPage, "EstimatedBox", QStringLiteral("Estimated"));
    FDrawAttentionBox = kr::NamedMixedCheck(FPropertiesPage, "DrawAttentionBox", QStringLiteral("Draw Attention To"));
    FExpertBox = kr::NamedMixedCheck(FPropertiesPage, "ExpertBox", QStringLiteral("Expert Fees"));
    FCourtFeesBox = kr::NamedMixedCheck(FPropertiesPage, "CourtFeesBox", QStringLiteral("Court Fees"));
    FCLSBox = kr::NamedMixedCheck(FPropertiesPage, "CLSBox", QStringLiteral("Legal Aid"));
    FPaidBox = kr::NamedMixedCheck(FPropertiesPage, "PaidBox", QStringLiteral("Paid"));
    FInvoiceBox = kr::NamedMixedCheck(FPropertiesPage, "InvoiceBox", QStringLiteral("Invoice"));
    FReceiptBox = kr::NamedMixedCheck(FPropertiesPage, "ReceiptBox", QStringLiteral("Receipt"));
    FPreAgreedBox = kr::NamedMixedCheck(FPropertiesPage, "PreAgreedBox", QStringLiteral("Pre-Agreed"));
    for (QCheckBox* B : {FExcludedBox, FEstimatedBox, FDrawAttentionBox, FExpertBox, FCourtFeesBox, FCLSBox, FPaidBox,
                         FInvoiceBox, FReceiptBox, FPreAgreedBox})
        PR->addWidget(B);
    PR->addStretch();

    connect(FAssessedAsDrawnBtn, &QPushButton::clicked, this, [this] { AssessedAsDrawnBtnClick(); });
    // The activated signal comes from a choice by the user and not from filling the box in code,
    // so FormShow can fill group and type without this handler refilling the types in between.
    connect(FExpertGroupBox, &QComboBox::activated, this, [this] { ExpertGroupBoxExit(); });
    // Setting text in code does not emit editingFinished, so the two rate handlers can copy into
    // each other's box without calling one another in a circle.
    connect(FExpertPrepRateBox, &QLineEdit::editingFinished, this, [this] { ExpertPrepRateBoxExit(); });
    connect(FIPExpertRateBox, &QLineEdit::editingFinished, this, [this] { IPExpertRateBoxExit(); });
}

QList<TDisbursement*> TEditDisbursementWindow::Disbursements() const { return kr::ItemsOf<TDisbursement>(ObList()); }

// Offers the descriptions of the preset disbursements as completions. Without a preset store the
// list is simply empty.
QStringList TEditDisbursementWindow::CompletionTexts() const
{
    QStringList Texts;
    if (TkrPresets* Store = Karvell->Presets())
        for (const auto& Preset : Store->Disbursements())
            Texts << Preset.Description();
    return Texts;
}

// Stores the page's stack index with the entry because row and index differ as soon as a page is
// left out. With CLS() alone and no budgeting, "LA Expert" is row 1 but its page is index 3 in the
// stack. The page must already be in the stack. The list box owns the entry through its parent
// argument.
void TEditDisbursementWindow::AddPageEntry(const QString& Caption, QWidget* P)
{
    auto* Item = new QListWidgetItem(Caption, FListBox);
    Item->setData(Qt::UserRole, FPageControl->indexOf(P));
}

// Gives the captions in list order, thus only the pages offered for the present case; these are
// the texts ChoosePage accepts.
QStringList TEditDisbursementWindow::PageNames() const
{
    QStringList Names;
    for (int I = 0; I < FListBox->count(); ++I)
        Names << FListBox->item(I)->text();
    return Names;
}

// Selects a page by its exact caption; the row change then switches the stack through
// ListBoxClick. If the caption is not in the list at the moment, the result is false and the page
// shown stays.
bool TEditDisbursementWindow::ChoosePage(const QString& Caption)
{
    for (int I = 0; I < FListBox->count(); ++I)
        if (FListBox->item(I)->text() == Caption) {
            FListBox->setCurrentRow(I);
            return true;
        }
    return false;
}

void TEditDisbursementWindow::ListBoxClick()
{
    QListWidgetItem* Item = FListBox->currentItem();
    // There is no current item while the list is empty, and then the stack is left as it is.
    if (Item)
        FPageControl->setCurrentIndex(Item->data(Qt::UserRole).toInt());
}

// Loads the items into the window in a fixed order: start values first, then the controls from
// them, then the page list, and last what is visible. The start values must be those the controls
// are filled from, because WriteChanges takes any difference between the two for an edit by the
// user.
void TEditDisbursementWindow::FormShow()
{
    TWorkEditWindow::FormShow();
    const QList<TDisbursement*> D = Disbursements();
    if (D.isEmpty())
        return;
    FSuggesting = false;
    // Tells the check box handlers that a mixed state now comes from loading; without it they
    // would turn it into a tick.
    FUpdating = true;
    // Without a current bill the window closes as cancelled. The flag is cleared first, as the
    // normal place for that further down is not reached.
    if (!Current->Bill()) {
        FUpdating = false;
        reject();
        return;
    }
    const bool Budgeting = Karvell->BudgetEdition();
    const bool BudgetPhases = BudgetPhaseMode();
    FImpliedPhase->setStyleSheet(QStringLiteral("color: blue"));

    // Yields the value all items share, or an empty text if they differ. With payees "A", "A" and
    // "B" the start value and the box are both empty, so an untouched box counts as unchanged and
    // each item keeps its payee.
    auto Text = [&D](auto Get) { return kr::Common(D, Get, QString()); };
    FAmount = Text([](TDisbursement* X) { return X->ActiveAmountCurrStr(); });
    FVat = Text([](TDisbursement* X) { return X->ActiveVatCurrStr(); });
    FAssessedAmount = Text([](TDisbursement* X) { return X->AssessedAmountCurrStr(); });
    FAssessedVat = Text([](TDisbursement* X) { return X->AssessedVATCurrStr(); });
    FPercentage = Text([](TDisbursement* X) { return X->PercentageStrEx(); });
    FDesc = Text([](TDisbursement* X) { return X->Description(); });
    // Only the first item's import text is shown, even for several items. It is for reading:
    // WriteChanges does not write it back.
    FImportDesc = D.first()->OriginalImportDescription();
    FCounsel = Text([](TDisbursement* X) { return X->CounselName(); });
    FPayee = Text([](TDisbursement* X) { return X->Payee(); });
    FInvoiceNo = Text([](TDisbursement* X) { return X->InvoiceNo(); });
    FInvoiceDate = Text([](TDisbursement* X) { return X->InvoiceDate()->DateStr(); });
    FDatePaid = Text([](TDisbursement* X) { return X->DatePaid()->DateStr(); });
    FExpertGroup = Text([](TDisbursement* X) { return X->DisbGroup(); });
    FExpertType = Text([](TDisbursement* X) { return X->DisbType(); });
    FExpertTypeOther = Text([](TDisbursement* X) { return X->DisbTypeOther(); });
    FExpertWorkType = Text([](TDisbursement* X) { return X->ExpertWorkTypeStr(); });
    FExpertPrepRate = Text([](TDisbursement* X) { return X->ExpertPrepRateStr(); });
    FExpertPrepCost = Text([](TDisbursement* X) { return X->ActiveExpertPrepCostStr(); });
    FExpertCourtRate = Text([](TDisbursement* X) { return X->ExpertCourtRateStr(); });
    FExpertCourtCost = Text([](TDisbursement* X) { return X->ActiveExpertCourtCostStr(); });
    FExpertTravelCosts = Text([](TDisbursement* X) { return X->ActiveExpertTravelCostsStr(); });
    FExpertOtherCosts = Text([](TDisbursement* X) { return X->ActiveExpertOtherCostsStr(); });
    FExpertTime = Text([](TDisbursement* X) { return X->ExpertTimeStr(); });
    // Unlike the other values this one is not kept in a field here. It goes to
    // ShowKeptRecoverability, and WriteRecoverability later does the writing; -2 is what is passed
    // on when the items differ.
    const int Recoverability = kr::Common(D, [](TDisbursement* X) { return X->Recoverability(); }, -2);
    FCMSActivity = Text([](TDisbursement* X) { return X->CMSActivity(); });
    FPhase = Text([](TDisbursement* X) { return PhaseText(X); });
    // In budget phase mode task and activity stay empty, their boxes are not filled below and both
    // are hidden at the end, so these three places have to agree.
    FTask = BudgetPhases ? QString() : Text([](TDisbursement* X) { return X->TaskDesc(); });
    FActivity = BudgetPhases ? QString() : Text([](TDisbursement* X) { return X->ActivityDesc(); });
    FCounselN260Type = Text([](TDisbursement* X) { return X->CounselN260TypeStr(); });
    FEntryNo = Budgeting ? QString() : Text([](TDisbursement* X) { return X->EntryNoStr(); });
    FDocRef = Text([](TDisbursement* X) { return X->DocRef(); });
    FExplanation = Text([](TDisbursement* X) { return X->Explanation(); });
    // The check boxes follow the same scheme as the texts, with a mixed state in place of the
    // empty text when the items disagree.
    FExcluded = kr::CommonCheck(D, [](TDisbursement* X) { return X->Excluded(); });
    FEstimated = kr::CommonCheck(D, [](TDisbursement* X) { return X->Estimated(); });
    FDrawAttention = kr::CommonCheck(D, [](TDisbursement* X) { return X->DrawAttention(); });
    FExpert = kr::CommonCheck(D, [](TDisbursement* X) { return X->ExpertFees(); });
    FCOurtFees = kr::CommonCheck(D, [](TDisbursement* X) { return X->CourtFees(); });
    FCLSIP = kr::CommonCheck(D, [](TDisbursement* X) { return X->CLS(); });
    FPaid = kr::CommonCheck(D, [](TDisbursement* X) { return X->Paid(); });
    FInvoice = kr::CommonCheck(D, [](TDisbursement* X) { return X->Invoice(); });
    FReceipt = kr::CommonCheck(D, [](TDisbursement* X) { return X->Receipt(); });
    FExpertRateAuthorised = kr::CommonCheck(D, [](TDisbursement* X) { return X->ExpertAuthorityToExceedRate(); });
    FPreAgreed = kr::CommonCheck(D, [](TDisbursement* X) { return X->PreAgreed(); });

    SetAmountBox(FAmountBox, FAmount);
    SetAmountBox(FVatBox, FVat);
    SetAmountBox(FAssessedAmountBox, FAssessedAmount);
    SetAmountBox(FAssessedVatBox, FAssessedVat);
    SetAmountBox(FPercentageBox, FPercentage, TAmountKind::Percentage);
    SetDescText(FDesc);
    FImportDescBox->setPlainText(FImportDesc);
    FImportDescBtn->setChecked(false);
    UpdateDescriptionView();
    FPayeeBox->setText(FPayee);
    ShowKeptRecoverability(Recoverability);
    TCommandHub* Hub = InstalledHub();
    QStringList List;
    if (Hub)
        Hub->GetCounselNames(List, true);
    kr::FillShownList(FCounselBox, List, FCounsel);
    FInvoiceDateBox->setText(FInvoiceDate);
    FInvoiceNoBox->setText(FInvoiceNo);
    FDatePaidBox->setText(FDatePaid);
    kr::FillShownList(FExpertGroupBox, TDisbUIService::GetDisbGroups(), FExpertGroup);
    // The types offered depend on the group the box now shows, so the group box has to be filled
    // first.
    kr::FillShownList(FExpertTypeBox, DisbUI->GetDisbTypeTexts(TDisbUIService::GetDisbGroupId(FExpertGroupBox->currentText()), false),
                      FExpertType);
    FExpertTypeOtherBox->setText(FExpertTypeOther);
    kr::FillShownList(FExpertWorkTypeBox, kr::GetExpertWorkTypes(), FExpertWorkType);
    SetAmountBox(FExpertPrepRateBox, FExpertPrepRate);
    // Both rate boxes start from the same value, so neither looks edited before the user types.
    SetAmountBox(FIPExpertRateBox, FExpertPrepRate);
    // The function only judges whether the text can be read; the number it gets is dropped. An
    // empty box is accepted, which also covers items whose times differ. Other text is read under
    // the user's option for interpreting units.
    SetTimeBox(FIPExpertTimeBox, FExpertTime, [](const QString& T) {
        int32_t V = 0;
        return T.trimmed().isEmpty() || TryStrToUnits(T, Karvell->Options().InterpretUnits(), 1, false, V);
    });
    SetAmountBox(FExpertPrepCostBox, FExpertPrepCost);
    SetAmountBox(FExpertCourtCostBox, FExpertCourtCost);
    SetAmountBox(FExpertTravelCostsBox, FExpertTravelCosts);
    SetAmountBox(FExpertOtherCostsBox, FExpertOtherCosts);
    SetAmountBox(FExpertCourtRateBox, FExpertCourtRate);
    FCMSActivityBox->setText(FCMSActivity);

    kr::FillPhaseBox(FPhaseBox, FPhase);
    if (!BudgetPhases) {
        // The tasks listed belong to the phase shown, so the phase box must be filled before this.
        kr::FillTaskBox(FTaskBox, kr::PhaseBoxID(FPhaseBox), FTask);
        List.clear();
        if (Hub)
            Hub->GetExpenses(List);
        kr::FillShownList(FActivityBox, List, FActivity);
    }
    UpdateImpliedPhase();
    kr::FillShownList(FCounselN260TypeBox, kr::GetCounselN260Types(), FCounselN260Type);
    if (!Budgeting)
        FEntryNoBox->setText(FEntryNo);
    FDocRefBox->setText(FDocRef);
    FExplanationBox->setText(FExplanation);
    kr::SetCheckShown(FExcludedBox, FExcluded);
    kr::SetCheckShown(FEstimatedBox, FEstimated);
    kr::SetCheckShown(FDrawAttentionBox, FDrawAttention);
    kr::SetCheckShown(FExpertBox, FExpert);
    kr::SetCheckShown(FCourtFeesBox, FCOurtFees);
    kr::SetCheckShown(FCLSBox, FCLSIP);
    kr::SetCheckShown(FPaidBox, FPaid);
    kr::SetCheckShown(FInvoiceBox, FInvoice);
    kr::SetCheckShown(FReceiptBox, FReceipt);
    kr::SetCheckShown(FExpertRateAuthorisedBox, FExpertRateAuthorised);
    kr::SetCheckShown(FPreAgreedBox, FPreAgreed);
    // From here on a change of a check box counts as the user's own.
    FUpdating = false;

    {
        // Rebuilding the list would otherwise send row changes while it is half filled, and pages
        // would switch in passing. The block ends with this scope, so choosing the first row below
        // does signal.
        const QSignalBlocker Block(FListBox);
        FListBox->clear();
        AddPageEntry(QStringLiteral("General"), FGeneralPage);
        if (IP() || COP())
            AddPageEntry(QStringLiteral("PTA"), FPTAPage);
        // One page appears under either of two captions, and budgeting wins if both conditions
        // hold. A caller of ChoosePage must therefore use the caption that fits the edition.
        if (Budgeting)
            AddPageEntry(QStringLiteral("Expert"), FIPExpertPage);
        else if (IP())
            AddPageEntry(QStringLiteral("IP Expert & Fixed Costs"), FIPExpertPage);
        // For a case where only CLS() holds, outside budgeting, the list reads General, LA Expert,
        // Assessed Costs, Properties. With budgeting the second entry is Expert instead, and the
        // assessed page remains.
        if (!Budgeting && CLS())
            AddPageEntry(QStringLiteral("LA Expert"), FLAExpertPage);
        if (CLS())
            AddPageEntry(QStringLiteral("Assessed Costs"), FAssessedPage);
        AddPageEntry(QStringLiteral("Properties"), FPropertiesPage);
    }
    FListBox->setCurrentRow(0);
    // Called directly as well, because setting a row that is already current sends no signal and
    // the stack could keep its former page.
    ListBoxClick();

    // Visibility is settled before the window's height is fitted at the end, since the height
    // depends on which controls still take up room.
    ShowModeControls();
    FPhaseBox->setVisible(IP());
    FPhaseLabel->setVisible(IP());
    FTaskBox->setVisible(IP() && !BudgetPhases);
    FTaskLabel->setVisible(IP() && !BudgetPhases);
    FActivityBox->setVisible((IP() || COP()) && !BudgetPhases);
    FActivityLabel->setVisible((IP() || COP()) && !BudgetPhases);
    FCLSBox->setVisible(CLS());
    FPreAgreedBox->setVisible(CLS());
    FDescBox->setFocus(Qt::OtherFocusReason);
    kr::FitHeightToContents(this);
}

// Shows or hides the controls of the General page that depend on the kind of case and the edition,
// each label with its box. For an IP() case in the budget edition only the counsel type remains of
// these; for a COP() case outside it, only the document reference. Hiding a box does not change
// its text, so a hidden field still equals its start value and is not written.
void TEditDisbursementWindow::ShowModeControls()
{
    const bool Budgeting = Karvell->BudgetEdition();
    FEntryNoBox->setVisible(IP() && !Budgeting);
    FEntryNoLabel->setVisible(IP() && !Budgeting);
    FDocRefBox->setVisible((IP() || COP()) && !Budgeting);
    FDocRefLabel->setVisible((IP() || COP()) && !Budgeting);
    FRecoverabilityBox->setVisible(IP() && !Budgeting);
    FCounselN260TypeBox->setVisible(IP());
    FCounselN260TypeLabel->setVisible(IP());
}

// Refills the type list for the group now chosen and keeps the type text shown, so that changing
// the group does not by itself discard a type already entered.
void TEditDisbursementWindow::ExpertGroupBoxExit()
{
    const QString Shown = FExpertTypeBox->currentText();
    // An index below zero means the box shows no entry of its list; then -2 is passed instead of
    // looking up an id for that text.
    const int Group = FExpertGroupBox->currentIndex() >= 0
                          ? TDisbUIService::GetDisbGroupId(FExpertGroupBox->currentText())
                          : -2;
    kr::FillShownList(FExpertTypeBox, DisbUI->GetDisbTypeTexts(Group, false), Shown);
}

// A rate box sends editingFinished only on Return or when focus leaves it, so an action started by
// key while the cursor is still in it would find the other rate box out of date. The copy is made
// here first, and before the base class does its own part. This matters most for the IP() rate
// box, as WriteChanges reads only the other one.
bool TEditDisbursementWindow::LeaveFocusedBox()
{
    if (focusWidget() == FExpertPrepRateBox)
        ExpertPrepRateBoxExit();
    else if (focusWidget() == FIPExpertRateBox)
        IPExpertRateBoxExit();
    return TWorkEditWindow::LeaveFocusedBox();
}

// One half of the pair that keeps both rate boxes equal; the box just left is the one that counts.
void TEditDisbursementWindow::ExpertPrepRateBoxExit() { FIPExpertRateBox->setText(FExpertPrepRateBox->text()); }

void TEditDisbursementWindow::IPExpertRateBoxExit() { FExpertPrepRateBox->setText(FIPExpertRateBox->text()); }

// The mixed state is meant for display only. A click on an empty three-state box moves it to mixed
// first, and this carries it on to ticked, so the user goes straight between empty and ticked.
// While FormShow is loading, a mixed state is left as it is.
void TEditDisbursementWindow::DrawAttentionBoxClick()
{
    if (!FUpdating && FDrawAttentionBox->checkState() == Qt::PartiallyChecked)
        FDrawAttentionBox->setCheckState(Qt::Checked);
}

// The same rule as for the draw attention box, again suspended while the controls are being
// loaded.
void TEditDisbursementWindow::CLSBoxClick()
{
    if (!FUpdating && FCLSBox->checkState() == Qt::PartiallyChecked)
        FCLSBox->setCheckState(Qt::Checked);
}

// Sets the assessed amounts of all items from those as drawn, at once and not on OK. All questions
// come first, so each early return leaves the items and the history as they were; after that come
// the snapshot, the changes, the history entry and the new start values, in that order.
void TEditDisbursementWindow::AssessedAsDrawnBtnClick()
{
    const QList<TDisbursement*> D = Disbursements();
    if (D.isEmpty())
        return;
    // A percentage typed but not yet written would have to be stored along with this change, and
    // Cancel could not take it back, so the user is asked first, with No as the default.
    const bool PercentageChanged = kr::ShowsOtherThan(FPercentageBox, FPercentage);
    if (PercentageChanged
        && Prompt().Ask(QStringLiteral("The program has noticed that you have changed the percentage value. If you "
                                       "proceed this value will be committed and it will not be possible to cancel "
                                       "this change.\n\nDo you want to continue?"),
                        TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::No)
               != TPromptAnswer::Yes)
        return;
    // A single item is overwritten without asking. With two or more, Yes and No both go ahead and
    // differ only in this flag, while any other answer stops.
    bool Overwrite = true;
    if (D.size() >= 2) {
        const int Answer = CanMarkAllDisbsAsAssessed(this);
        if (Answer == mrYes)
            Overwrite = true;
        else if (Answer == mrNo)
            Overwrite = false;
        else
            return;
    }
    // The change is made now, so it is an entry of its own: OK records
    // what follows it, and undoing OK keeps this.
    auto Before = [&D] {
        // Covers the three values this button can change, one text for each item in item order, so
        // comparing two lists shows whether anything really changed.
        QStringList State;
        for (TDisbursement* X : D)
            State << X->AssessedAmountStr() + QLatin1Char('/') + X->AssessedVATStr() + QLatin1Char('/') + X->PercentageStr();
        return State;
    };
    const QStringList Was = Before();
    // Created before the first setter runs but not yet part of the history. If nothing turns out
    // to have changed, the pointer simply drops it at the end of the method.
    std::unique_ptr<TUserEdit> Entry(UndoUI->CreateUserEditNotAdded(udEditWindow, ListDataType(), ObList(), WindowType()));
    // The typed percentage is written before the items are marked, so that marking finds it in
    // place. It then becomes the new start value; otherwise OK would take it for a pending edit
    // and write it again.
    if (PercentageChanged) {
        for (TDisbursement* X : D)
            X->SetPercentageStr(FPercentageBox->text());
        FPercentage = FPercentageBox->text();
        SetAmountBox(FPercentageBox, FPercentage, TAmountKind::Percentage);
    }
    for (TDisbursement* X : D)
        X->MarkAssessedAsDrawn(Overwrite);
    // RemoveLaterEdits stands inside the test so that a press without effect leaves the history
    // untouched. The date is set to the moment of the change, and ownership of the entry passes to
    // the history.
    if (Entry && Before() != Was) {
        Entry->RemoveLaterEdits();
        Entry->SetCreationDate(Karvell->Now());
        UndoUI->AddUserEdit(std::move(Entry), false);
    }
    // Read back from the items so that boxes and start values agree again and OK does not see
    // these amounts as edits. Text typed into the two assessed boxes but not yet written is
    // replaced; the other boxes keep their pending edits.
    FAssessedAmount = kr::Common(D, [](TDisbursement* X) { return X->AssessedAmountCurrStr(); }, QString());
    FAssessedVat = kr::Common(D, [](TDisbursement* X) { return X->AssessedVATCurrStr(); }, QString());
    SetAmountBox(FAssessedAmountBox, FAssessedAmount);
    SetAmountBox(FAssessedVatBox, FAssessedVat);
}

// Shift+Return calculates according to the box that has the focus. In the boxes handled here the
// key is used up even if the text cannot be read and nothing changes, so it does not go on to the
// base class. With any other focus, with Alt held or without a hub, it does go on. Results go into
// the boxes only, and OK is still needed to store them.
bool TEditDisbursementWindow::FormShortCut(int& Key, int ShiftState)
{
    TCommandHub* Hub = InstalledHub();
    const bool AnyShift = ShiftState & (kr::ssShift | kr::ssRightShift);
    const bool AnyCtrl = ShiftState & (kr::ssCtrl | kr::ssRightCtrl);
    if (Key == kr::vkReturn && AnyShift && !(ShiftState & kr::ssAlt) && Hub) {
        QWidget* Focus = focusWidget();
        // Treats the first box as a total including VAT and replaces it with the net amount. If
        // the hub cannot split the text, both boxes stay unchanged. Should it split 120.00 into
        // 100.00 and 20.00, the first box then shows 100.00 and the second 20.00.
        auto Split = [Hub](QLineEdit* Total, QLineEdit* VatBox) {
            QString Net, Vat;
            if (Hub->SplitVat(Total->text(), Net, Vat)) {
                Total->setText(Net);
                VatBox->setText(Vat);
            }
        };
        // Works from the amount box, so callers must set the amount first. Without Always, VAT is
        // only renewed where some is already shown, and an item without VAT does not gain any
        // through a new amount.
        auto FillVat = [this, Hub](bool Always) {
            if (Always || !FVatBox->text().isEmpty())
                FVatBox->setText(Hub->VatOn(FAmountBox->text()));
        };
        if (Focus == FAmountBox) {
            Split(FAmountBox, FVatBox);
            return true;
        }
        if (Focus == FVatBox) {
            FillVat(true);
            return true;
        }
        if (Focus == FAssessedAmountBox) {
            Split(FAssessedAmountBox, FAssessedVatBox);
            return true;
        }
        if (Focus == FAssessedVatBox) {
            FAssessedVatBox->setText(Hub->VatOn(FAssessedAmountBox->text()));
            return true;
        }
        if (Focus == FDescBox) {
            QTextCursor Cursor = FDescBox->textCursor();
            const bool Selected = Cursor.hasSelection();
            // With a selection only the selected number is replaced by the mileage phrase and the
            // words around it stay; without one the whole description must be the number.
            const QString Miles = (Selected ? Cursor.selectedText() : DescText()).trimmed();
            Currency Distance;
            if (IsNumberStr(Miles) && TryStrToMoney(Miles, Distance)) {
                const QString Phrase = Hub->GetMileage(Miles);
                if (Selected)
                    Cursor.insertText(Phrase);
                else
                    SetDescText(Phrase);
                // The rate is in pence a mile.
                const Currency Amount = ProductOver(Distance * Karvell->Options().mileageRate(), 1, 100);
                // 120 miles at a rate of 45 give 5400 pence, and divided by 100 the box shows
                // 54.00 before rounding has anything to do. VAT is then filled in even if its box
                // was empty.
                FAmountBox->setText(kr::ShortcutMoneyText(Amount));
                FillVat(true);
            }
            return true;
        }
        // Works from either box, as both values are needed. Should one be unreadable, zero or
        // negative, the amount stays as it is.
        if (Focus == FIPExpertRateBox || Focus == FIPExpertTimeBox) {
            Currency Rate;
            int32_t Minutes = 0;
            if (TryStrToMoney(FIPExpertRateBox->text(), Rate)
                && TryStrToUnits(FIPExpertTimeBox->text(), 1, 1, false, Minutes) && Rate > Currency() && Minutes > 0) {
                // The rate is for an hour and the time is in minutes: 120.00 for 45 minutes gives
                // 120 * 45 / 60 = 90.00. Holding Ctrl as well fills in VAT even where none was
                // shown.
                FAmountBox->setText(kr::ShortcutMoneyText(ProductOver(Rate, Minutes, 60)));
                FillVat(AnyCtrl);
            }
            return true;
        }
        if (Focus == FPercentageBox) {
            Currency Pct, Amount;
            QString PctText = FPercentageBox->text();
            // Cuts the text from the percent sign on, since the box may show one and the number
            // could not be read with it.
            if (const qsizetype Sign = PctText.indexOf(QLatin1Char('%')); Sign >= 0)
                PctText.truncate(Sign);
            // The test for a percentage above zero also keeps the division below from dividing by
            // zero.
            if (TryStrToMoney(PctText, Pct) && TryStrToMoney(FAmountBox->text(), Amount) && Pct > Currency()
                && Amount > Currency()) {
                // The amount is that percentage of the whole.
                const __int128 Raw = static_cast<__int128>(Amount.Raw()) * 100 * Currency::Scale / Pct.Raw();
                // An amount of 50.00 at 25 percent becomes 50 * 100 / 25 = 200.00. Scale is
                // multiplied in because dividing one raw value by another would cancel it; the
                // product is formed in 128 bits to leave room for that.
                FAmountBox->setText(kr::ShortcutMoneyText(Currency::FromRaw(static_cast<int64_t>(Raw))));
                FillVat(AnyCtrl);
            }
            return true;
        }
    }
    // Stands outside the block above and so needs no hub.
    if (ValueKeyState(ShiftState) && Key == 'X') {
        ExpandAbbreviationsKey({FDescBox}, QStringLiteral("disbursements"));
        return true;
    }
    return TWorkEditWindow::FormShortCut(Key, ShiftState);
}

// Puts the edited fields into every item. The comparisons use boxes and start values, neither of
// which the loop changes, so all items receive the same set of fields. Typing "C" over the empty
// box of items with payees "A" and "B" gives both "C". Emptying a value they share clears it in
// all, but a field that differs cannot be cleared in one go, as its box was empty from the start.
void TEditDisbursementWindow::WriteChanges()
{
    const bool Budgeting = Karvell->BudgetEdition();
    const QString Desc = DescText();
    for (TDisbursement* X : Disbursements()) {
        if (kr::ShowsOtherThan(FAmountBox, FAmount))
            X->SetAmountStr(FAmountBox->text());
        if (kr::ShowsOtherThan(FVatBox, FVat))
            X->SetVATStr(FVatBox->text());
        if (kr::ShowsOtherThan(FAssessedAmountBox, FAssessedAmount))
            X->SetAssessedAmountStr(FAssessedAmountBox->text());
        if (kr::ShowsOtherThan(FAssessedVatBox, FAssessedVat))
            X->SetAssessedVATStr(FAssessedVatBox->text());
        if (kr::ShowsOtherThan(FPercentageBox, FPercentage))
            X->SetPercentageStr(FPercentageBox->text());
        // The description is compared as plain text, because it is read through DescText and not
        // straight from a box.
        if (Desc != FDesc)
            X->SetDescription(Desc);
        if (kr::ShowsOtherThan(FCounselBox, FCounsel))
            X->SetCounselName(kr::ShownListText(FCounselBox));
        if (kr::ShowsOtherThan(FPayeeBox, FPayee))
            X->SetPayee(FPayeeBox->text());
        if (kr::ShowsOtherThan(FInvoiceNoBox, FInvoiceNo))
            X->SetInvoiceNo(FInvoiceNoBox->text());
        if (kr::ShowsOtherThan(FInvoiceDateBox, FInvoiceDate))
            X->SetInvoiceDateStr(FInvoiceDateBox->text());
        if (kr::ShowsOtherThan(FDatePaidBox, FDatePaid))
            X->SetDatePaidStr(FDatePaidBox->text());
        if (kr::ShowsOtherThan(FExpertGroupBox, FExpertGroup))
            X->SetDisbGroup(kr::ShownListText(FExpertGroupBox));
        if (kr::ShowsOtherThan(FExpertTypeBox, FExpertType))
            X->SetDisbType(kr::ShownListText(FExpertTypeBox));
        if (kr::ShowsOtherThan(FExpertTypeOtherBox, FExpertTypeOther))
            X->SetDisbTypeOther(FExpertTypeOtherBox->text());
        if (kr::ShowsOtherThan(FExpertWorkTypeBox, FExpertWorkType))
            X->SetExpertWorkTypeStr(kr::ShownListText(FExpertWorkTypeBox));
        // Stands for both rate boxes. A rate typed on the other expert page gets here only because
        // IPExpertRateBoxExit has copied it over.
        if (kr::ShowsOtherThan(FExpertPrepRateBox, FExpertPrepRate))
            X->SetExpertPrepRateStr(FExpertPrepRateBox->text());
        if (kr::ShowsOtherThan(FExpertPrepCostBox, FExpertPrepCost))
            X->SetExpertPrepCostStr(FExpertPrepCostBox->text());
        if (kr::ShowsOtherThan(FExpertCourtRateBox, FExpertCourtRate))
            X->SetExpertCourtRateStr(FExpertCourtRateBox->text());
        if (kr::ShowsOtherThan(FExpertCourtCostBox, FExpertCourtCost))
            X->SetExpertCourtCostStr(FExpertCourtCostBox->text());
        if (kr::ShowsOtherThan(FExpertTravelCostsBox, FExpertTravelCosts))
            X->SetExpertTravelCostsStr(FExpertTravelCostsBox->text());
        if (kr::ShowsOtherThan(FExpertOtherCostsBox, FExpertOtherCosts))
            X->SetExpertOtherCostsStr(FExpertOtherCostsBox->text());
        if (kr::ShowsOtherThan(FIPExpertTimeBox, FExpertTime))
            X->SetExpertTimeStr(FIPExpertTimeBox->text());
        // These two base class methods, here and for phase, task and activity below, run for each
        // item without a test, so deciding whether there is anything to write is left to them.
        WriteRecoverability(X);
        if (kr::ShowsOtherThan(FCMSActivityBox, FCMSActivity))
            X->SetCMSActivity(FCMSActivityBox->text());
        WritePhaseTaskActivity(X);
        if (kr::ShowsOtherThan(FCounselN260TypeBox, FCounselN260Type))
            X->SetCounselN260TypeStr(kr::ShownListText(FCounselN260TypeBox));
        // For the check boxes the start value may be the mixed state; a box still showing it is
        // skipped, and once changed the one setting goes to all items.
        if (kr::ShowsOtherThan(FExcludedBox, FExcluded))
            X->SetExcluded(FExcludedBox->isChecked());
        if (kr::ShowsOtherThan(FEstimatedBox, FEstimated))
            X->SetEstimated(FEstimatedBox->isChecked());
        if (kr::ShowsOtherThan(FDrawAttentionBox, FDrawAttention))
            X->SetDrawAttention(FDrawAttentionBox->isChecked());
        if (kr::ShowsOtherThan(FExpertBox, FExpert))
            X->SetExpertFees(FExpertBox->isChecked());
        if (kr::ShowsOtherThan(FCourtFeesBox, FCOurtFees))
            X->SetCourtFees(FCourtFeesBox->isChecked());
        if (kr::ShowsOtherThan(FCLSBox, FCLSIP))
            X->SetCLS(FCLSBox->isChecked());
        if (kr::ShowsOtherThan(FPaidBox, FPaid))
            X->SetPaid(FPaidBox->isChecked());
        if (kr::ShowsOtherThan(FInvoiceBox, FInvoice))
            X->SetInvoice(FInvoiceBox->isChecked());
        if (kr::ShowsOtherThan(FReceiptBox, FReceipt))
            X->SetReceipt(FReceiptBox->isChecked());
        if (kr::ShowsOtherThan(FExpertRateAuthorisedBox, FExpertRateAuthorised))
            X->SetExpertAuthorityToExceedRate(FExpertRateAuthorisedBox->isChecked());
        if (kr::ShowsOtherThan(FPreAgreedBox, FPreAgreed))
            X->SetPreAgreed(FPreAgreedBox->isChecked());
        // In the budget edition FormShow neither reads the entry number nor fills its box, so a
        // comparison could pick up a leftover text; the edition is therefore tested first.
        if (!Budgeting && kr::ShowsOtherThan(FEntryNoBox, FEntryNo))
            X->SetEntryNoStr(FEntryNoBox->text());
        if (kr::ShowsOtherThan(FDocRefBox, FDocRef))
            X->SetDocRef(FDocRefBox->text());
        if (kr::ShowsOtherThan(FExplanationBox, FExplanation))
            X->SetExplanation(FExplanationBox->text());
    }
}

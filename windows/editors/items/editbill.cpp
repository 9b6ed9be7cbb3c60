/*
 * Builds and runs the dialog that edits one or several bills at once. UpdateControls puts the
 * value the bills share into each control and remembers it in an F field; WriteChanges compares
 * the two and writes only what differs, so bills with differing values keep them unless the user
 * enters something. Control and remembered value must therefore be refreshed together. VAT and
 * case details are opened through the installed hub.
 */
#include "windows/editors/items/editbill.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/framework/karvell.h"
#include "core/work/vat.h"
#include "grid/wrappers/kredit.h"
#include "windows/editors/items/recordedit.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

TEditBillWindow::TEditBillWindow(QWidget* Parent) : TkrEditWindow(Parent)
{
    SetWindowType(wtEditBill);
    QWidget* C = ClientArea();
    auto* Form = new QFormLayout(C);
    FDescBox = new TkrAddictSpellRichEdit(C);
    FDescBox->setObjectName(QStringLiteral("DescBox"));
    FDescBox->setAcceptRichText(false);
    FDescBox->setTabChangesFocus(true);
    // Room for two lines of text plus 12 pixels for the frame and margins: a line spacing of 15
    // gives 42.
    FDescBox->setFixedHeight(FDescBox->fontMetrics().lineSpacing() * 2 + 12);
    Form->addRow(QStringLiteral("Description (optional)"), FDescBox);
    FShowCLSIPBox = new QComboBox(C);
    FShowCLSIPBox->setObjectName(QStringLiteral("ShowCLSIPBox"));
    // The position of an entry is the value stored: WriteChanges casts the index to the bill's
    // mode, so the third entry stores 2. Reordering the list would change what existing values
    // mean.
    FShowCLSIPBox->addItems({QStringLiteral("Show All Features"), QStringLiteral("Show only Inter Partes Features"),
                             QStringLiteral("Show only Legal Aid Features"),
                             QStringLiteral("Show only Court of Protection Features"),
                             QStringLiteral("Show Only Criminal (Central Funds) Features")});
    Form->addRow(QStringLiteral("Show or hide features:"), FShowCLSIPBox);
    FDefaultPhaseLabel = new QLabel(QStringLiteral("Default Phase"), C);
    FDefaultPhaseBox = new QComboBox(C);
    FDefaultPhaseBox->setObjectName(QStringLiteral("DefaultPhaseBox"));
    FDefaultPhaseBox->setEditable(true);
    Form->addRow(FDefaultPhaseLabel, FDefaultPhaseBox);
    FDrawAttentionBox = new QCheckBox(QStringLiteral("Draw Attention To"), C);
    FDrawAttentionBox->setObjectName(QStringLiteral("DrawAttentionBox"));
    kr::MakeMixedCheckBox(FDrawAttentionBox);
    Form->addRow(FDrawAttentionBox);
    auto* VatRow = new QHBoxLayout;
    FVATBtn = new QPushButton(QStringLiteral("VAT"), C);
    FVATBtn->setObjectName(QStringLiteral("VATBtn"));
    FVATLabel = new QLabel(C);
    FVATLabel->setObjectName(QStringLiteral("VATLabel"));
    FVATLabel->setTextFormat(Qt::PlainText);
    VatRow->addWidget(FVATBtn);
    VatRow->addWidget(FVATLabel, 1);
    Form->addRow(VatRow);
    FEnhBtn = new TEnhBtn(C);
    Form->addRow(FEnhBtn);
    FDetailsBtn = new QPushButton(QStringLiteral("Case Details"), C);
    FDetailsBtn->setObjectName(QStringLiteral("DetailsBtn"));
    Form->addRow(FDetailsBtn);
    connect(FVATBtn, &QPushButton::clicked, this, [this] { VATBtnClick(); });
    connect(FDetailsBtn, &QPushButton::clicked, this, [this] { DetailsBtnClick(); });
}

QList<TBill*> TEditBillWindow::Bills() const
{
    return kr::ItemsOf<TBill>(ObList());
}

void TEditBillWindow::FormShow()
{
    SetCommonName(QStringLiteral("Edit Bill Window"));
    TkrEditWindow::FormShow();
    UpdateControls();
    FDescBox->setFocus(Qt::OtherFocusReason);
}

void TEditBillWindow::UpdateControls()
{
    TkrEditWindow::UpdateControls();
    const QList<TBill*> B = Bills();
    if (B.isEmpty())
        return;
    FUpdating = true;
    FDefaultPhaseBox->setVisible(true);
    // Bills described "A" and "B" have nothing in common and show an empty box. Left empty, it
    // still equals FDesc, and both keep their text.
    FDesc = kr::Common(B, [](TBill* X) { return X->Description(); }, QString());
    FDefaultPhase = kr::Common(B, [](TBill* X) { return X->DefaultPhaseStr(); }, QString());
    // Differing modes give -1, which leaves the box with no entry chosen. If the user picks
    // nothing, the index is still -1 and no mode is written.
    FShowCLSIP = kr::Common(B, [](TBill* X) { return static_cast<int>(X->ShowCLSIP()); }, -1);
    FDrawAttention = kr::CommonCheck(B, [](TBill* X) { return X->DrawAttention(); });
    FDescBox->setPlainText(FDesc);
    FShowCLSIPBox->setCurrentIndex(FShowCLSIP);
    kr::SetCheckShown(FDrawAttentionBox, FDrawAttention);
    const QStringList Phases = kr::PhaseNames();
    kr::FillShownList(FDefaultPhaseBox, Phases, FDefaultPhase);
    ShowVAT();
    FEnhBtn->SetText(TEnhBtn::CommonEnhancementText(ObList()));
    FEnhBtn->setVisible(CLS());
    FDefaultPhaseBox->setVisible(IP());
    FDefaultPhaseLabel->setVisible(IP());
    FShowCLSIPBox->setEnabled(!Karvell->BudgetEdition());
    // The height is fitted after the rows have been shown or hidden, since it depends on which of
    // them take up room.
    kr::FitHeightToContents(this);
    FUpdating = false;
}

void TEditBillWindow::ShowVAT()
{
    FVATLabel->setText(kr::Common(Bills(), [](TBill* X) { return X->VAT()->AmountCurrStr(); }, kr::VariousText));
}

void TEditBillWindow::VATBtnClick()
{
    if (TCommandHub* Hub = InstalledHub())
        Hub->ShowEditVAT(ObList(), dtBills);
    // The amount is read again from the bills, as the VAT call may have changed it.
    ShowVAT();
}

void TEditBillWindow::DetailsBtnClick()
{
    if (TCommandHub* Hub = InstalledHub())
        Hub->ShowCaseDetails();
}

// Returning true marks the key as used; other keys go on to the base window. The keys click the
// buttons instead of calling the handlers, so a disabled button ignores its key.
bool TEditBillWindow::FormShortCut(int& Key, int ShiftState)
{
    if (ValueKeyState(ShiftState)) {
        switch (Key) {
        case 'C': FDetailsBtn->click(); return true;
        case 'H': FEnhBtn->eBtn()->click(); return true;
        case 'V': FVATBtn->click(); return true;
        case 'X': ExpandAbbreviationsKey({FDescBox}, QStringLiteral("bills")); return true;
        default: break;
        }
    }
    return TkrEditWindow::FormShortCut(Key, ShiftState);
}

// A changed control is written to each of the bills: with "A" and "B" selected, typing "C" makes
// both "C".
void TEditBillWindow::WriteChanges()
{
    for (TBill* X : Bills()) {
        if (FDescBox->toPlainText() != FDesc)
            X->SetDescription(FDescBox->toPlainText());
        // The budget edition never writes the mode, matching the disabled box. qMax turns "no
        // entry" into 0, as a cast of -1 to uint8_t would store 255.
        if (FShowCLSIPBox->currentIndex() != FShowCLSIP && !Karvell->BudgetEdition())
            X->SetShowCLSIP(static_cast<uint8_t>(qMax(0, FShowCLSIPBox->currentIndex())));
        if (kr::ShownListText(FDefaultPhaseBox) != FDefaultPhase)
            X->SetDefaultPhaseStr(FDefaultPhaseBox->currentText());
        // A box still grey matches the remembered state, so each bill keeps its own flag.
        if (FDrawAttentionBox->checkState() != FDrawAttention)
            X->SetDrawAttention(FDrawAttentionBox->isChecked());
    }
}

/*
 * Runs two windows on a client's legal-aid funding: one for a party's certificate with the grid of
 * its items, and one that edits the selected funding items together. The certificate window keeps
 * no pointer to the certificate but the ID of its party, and finds both again in the current bill
 * at each use. Its boxes write as they are left, while the item editor writes in WriteChanges,
 * comparing each box with the values FormShow recorded.
 */
#include "windows/editors/records/fundingforms.h"

#include "windows/editors/items/recordedit.h"
#include "windows/editors/records/recordwindows.h"

#include "hub/commandhub.h"
#include "hub/dispatch.h"
#include "hub/picklists.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/krlist.h"
#include "core/framework/prompt.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/funding.h"
#include "core/model/matter.h"
#include "grid/frame/krgrid.h"
#include "grid/wrappers/kredit.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

namespace {

// Null when there is no bill, case details or matter, so callers test the list before use.
TkrDataList* CaseParties()
{
    TBill* Bill = Current->Bill();
    TMatter* Matter = Bill && Bill->CaseDetails() ? Bill->CaseDetails()->Matter() : nullptr;
    return Matter ? Matter->Parties() : nullptr;
}

// An ID of 0 stands for no party and is refused before the search, so an item whose ID is 0 is not
// found by accident. Entries of the list that are not parties are skipped.
TCaseParty* CasePartyWithID(uint32_t ID)
{
    TkrDataList* Parties = CaseParties();
    if (!Parties || ID == 0)
        return nullptr;
    for (int i = 0; i < Parties->Count(); ++i)
        if (auto* Party = dynamic_cast<TCaseParty*>(Parties->GetItem(i)); Party && Party->krID() == ID)
            return Party;
    return nullptr;
}

const QString CreateStepsQuestion = QStringLiteral(
    "This will create a procedural step for every certificate item defined in this window. If you intend to have "
    "separate parts covering different periods you may want to create them first and specify their start and end "
    "dates so that these items will be placed in the correct part. If no parts exist a new part will be created.  "
    "If any funding items have no date they will be placed in the last part.");

} // namespace

// The certificate window -------------------------------------------------------------

TFundingCertificateForm::TFundingCertificateForm(QWidget* Parent) : TkrModeless(Parent)
{
    auto* Outer = new QVBoxLayout(ClientArea());
    auto* Form = new QFormLayout;
    Outer->addLayout(Form);
    const auto Box = [this, Form](const char* Name, const QString& Label) {
        auto* Edit = new TkrAdvEdit(ClientArea());
        Edit->setObjectName(QString::fromLatin1(Name));
        Edit->SetLabelCaption(Label);
        Form->addRow(Label, Edit);
        return Edit;
    };
    FCertificateNumberBox = Box("CertificateNumberBox", QStringLiteral("Certificate Number"));
    FCCMSNumberBox = Box("CCMSNumberBox", QStringLiteral("CCMS Reference Number"));
    FApportionmentBox = Box("ApportionmentBox", QStringLiteral("Apportionment (%)"));
    FGrid = new TkrGrid(ClientArea(), QStringLiteral("FundingCertificateGrid"));
    FGrid->setMinimumHeight(160);
    Outer->addWidget(FGrid, 1);
    FButton1 = new QPushButton(QStringLiteral("Create Procedural Steps"), Panel1());
    FButton1->setObjectName(QStringLiteral("Button1"));
    static_cast<QBoxLayout*>(Panel1()->layout())->insertWidget(0, FButton1);
    connect(FButton1, &QPushButton::clicked, this, [this] { Button1Click(); });

    FCertificateNumberBox->OnExit = [this] {
        TCLSFundingCertificate* C = Cert();
        if (!C)
            return;
        // The stored number is read back and compared, so a number the certificate did not take as
        // typed is reported; the box keeps the typed text.
        C->SetCertificateNumber(FCertificateNumberBox->text());
        if (C->CertificateNumber() != FCertificateNumberBox->text())
            Prompt().ShowMessage(QStringLiteral("Error storing Certificate Number."), TPromptKind::Error);
    };
    FCCMSNumberBox->OnExit = [this] {
        if (TCLSFundingCertificate* C = Cert())
            C->SetCCMSNumber(FCCMSNumberBox->text());
    };
    kr::GuardAmountBox(FApportionmentBox, [this] { return Cert() ? Cert()->ApportionmentStr() : QString(); });
    FApportionmentBox->OnExit = [this] {
        TCLSFundingCertificate* C = Cert();
        if (!C)
            return;
        C->SetApportionmentStr(FApportionmentBox->text());
        // Shown as stored: "50%" reads back as "50".
        FApportionmentBox->SetTextRemembered(C->ApportionmentStr());
    };
    resize(560, 420);
}

// FormShow closes the window if Cert() is null, so this has to come before the show. A null
// certificate, or one whose parent is not a party, sets the ID to 0.
void TFundingCertificateForm::SetCert(TCLSFundingCertificate* Certificate)
{
    auto* Party = Certificate ? dynamic_cast<TCaseParty*>(Certificate->Parent()) : nullptr;
    FPartyID = Party ? Party->krID() : 0;
}

// Searched for afresh at each call, so a party that has left the list gives null instead of a
// pointer to something gone.
TCLSFundingCertificate* TFundingCertificateForm::Cert() const
{
    TCaseParty* Party = CasePartyWithID(FPartyID);
    return Party ? Party->CLSFundingCertificate() : nullptr;
}

void TFundingCertificateForm::FormShow()
{
    SetCommonName(QStringLiteral("Funding Certificates Window"));
    if (!Cert()) {
        // Closed once the show is over: a window closed inside its own show
        // would show again.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        TkrModeless::FormShow();
        return;
    }
    ShowCertificate();
    TkrModeless::FormShow();
    FGrid->Initialise();
    FGrid->ResetGridList();
    FGrid->SetFirstColumn();
}

// Also the way to blank the window: without a certificate the boxes are emptied and, with the
// button, disabled.
void TFundingCertificateForm::ShowCertificate()
{
    TCLSFundingCertificate* C = Cert();
    FCertificateNumberBox->SetTextRemembered(C ? C->CertificateNumber() : QString());
    FCCMSNumberBox->SetTextRemembered(C ? C->CCMSNumber() : QString());
    FApportionmentBox->SetTextRemembered(C ? C->ApportionmentStr() : QString());
    for (QWidget* W : std::initializer_list<QWidget*>{FCertificateNumberBox, FCCMSNumberBox, FApportionmentBox,
                                                      FButton1})
        W->setEnabled(C != nullptr);
}

// Follows the party that is current in the case's list. One that is not a client, or has no
// certificate, sets the ID to 0; the window then stays open with its boxes blank, unlike FormShow,
// which closes it.
void TFundingCertificateForm::OnUpdateCasePartyMsg()
{
    TkrDataList* Parties = CaseParties();
    auto* Party = Parties ? dynamic_cast<TCaseParty*>(Parties->CurrentItem()) : nullptr;
    FPartyID = Party && Party->IsClient() && Party->CLSFundingCertificate() ? Party->krID() : 0;
    ShowCertificate();
    FGrid->ResetGridList();
}

void TFundingCertificateForm::HubMessage(const TkrMessageEvent& Message)
{
    if (Message.Message() == TkrMessage::CasePartyChanged) {
        // A party about to go lets go of its certificate first.
        if (Message.Param() == 1 && Message.ObjectID() == FPartyID) {
            // Returning here matters: the list's current item may still be the departing party,
            // and OnUpdateCasePartyMsg would take its ID up again.
            FPartyID = 0;
            ShowCertificate();
            FGrid->ResetGridList();
            return;
        }
        OnUpdateCasePartyMsg();
        return;
    }
    TkrModeless::HubMessage(Message);
}

void TFundingCertificateForm::Button1Click()
{
    TBill* Bill = Current->Bill();
    TCLSFundingCertificate* C = Cert();
    if (!Bill || !C)
        return;
    // During an undo or redo the question is skipped, and the creation goes on as if it had been
    // answered with OK.
    if (!UndoUI->GetUndoRedoInProgress() &&
        Prompt().Ask(CreateStepsQuestion, TPromptKind::Confirmation, {TPromptAnswer::Ok, TPromptAnswer::Cancel},
                     TPromptAnswer::Ok) != TPromptAnswer::Ok)
        return;
    // Checked before the history entry is made, so an empty certificate leaves no entry behind.
    if (!FGrid->GridRows() || FGrid->GridRows()->Count() == 0) {
        Prompt().ShowMessage(QStringLiteral("No Certificate Items!"), TPromptKind::Information);
        return;
    }
    // The entry is opened before the bill changes and given its text afterwards, since the number
    // of steps is known only then: three steps give "3 items". There may be no entry, hence the
    // test below.
    TUserEdit* Entry = UndoUI->CreateUserEdit(udAutoCreateProcSteps, QString(), QString(), WindowType());
    const int Added = Bill->CreateProcStepsForCertificate(C);
    if (Entry)
        Entry->SetField(QString::number(Added) + QStringLiteral(" items"));
    Prompt().ShowMessage(Added == 1 ? QStringLiteral("1 procedural step added")
                                    : QString::number(Added) + QStringLiteral(" procedural steps added"),
                         TPromptKind::Information);
}

// The funding item editor ------------------------------------------------------------

TEditFundingItemsWindow::TEditFundingItemsWindow(QWidget* Parent) : TkrEditWindow(Parent)
{
    auto* Form = new QFormLayout(ClientArea());
    FDateBox = new QLineEdit(ClientArea());
    FDateBox->setObjectName(QStringLiteral("DateBox"));
    Form->addRow(QStringLiteral("Date"), FDateBox);
    FItemTypeBox = new QComboBox(ClientArea());
    FItemTypeBox->setObjectName(QStringLiteral("ItemTypeBox"));
    Form->addRow(QStringLiteral("Type"), FItemTypeBox);
    FScopeBox = new QPlainTextEdit(ClientArea());
    FScopeBox->setObjectName(QStringLiteral("ScopeBox"));
    Form->addRow(QStringLiteral("Scope"), FScopeBox);
    FLimitationBox = new QPlainTextEdit(ClientArea());
    FLimitationBox->setObjectName(QStringLiteral("LimitationBox"));
    Form->addRow(QStringLiteral("Limitation"), FLimitationBox);
    FDrawAttentionBox = new QCheckBox(QStringLiteral("Draw Attention To"), ClientArea());
    FDrawAttentionBox->setObjectName(QStringLiteral("DrawAttentionBox"));
    FExcludedBox = new QCheckBox(QStringLiteral("Excluded"), ClientArea());
    FExcludedBox->setObjectName(QStringLiteral("ExcludedBox"));
    FFullDetailsBox = new QCheckBox(QStringLiteral("Show Scope and Limitation on Frontsheet"), ClientArea());
    FFullDetailsBox->setObjectName(QStringLiteral("FullDetailsBox"));
    for (QCheckBox* Box : {FDrawAttentionBox, FExcludedBox, FFullDetailsBox}) {
        Form->addRow(Box);
        kr::MakeMixedCheckBox(Box);
    }
    resize(440, 380);
}

// Fills the boxes from the selected items and records the same values in fields, which
// WriteChanges later takes as the unchanged state. A field and its box must therefore be set
// together.
void TEditFundingItemsWindow::FormShow()
{
    SetCommonName(QStringLiteral("Edit Funding Items Window"));
    TkrEditWindow::FormShow();
    FUpdating = true;
    // Cleared and refilled at each show, or a second show would double the entries. The refill has
    // to come before the index is set.
    FItemTypeBox->clear();
    FItemTypeBox->addItems(kr::GetFundingItemTypes());
    const QList<TCLSFundingItem*> Items = kr::ItemsOf<TCLSFundingItem>(ObList());
    FDate = kr::Common(Items, [](TCLSFundingItem* I) { return I->Date(); }, QString());
    FScope = kr::Common(Items, [](TCLSFundingItem* I) { return I->Scope(); }, QString());
    FLimitation = kr::Common(Items, [](TCLSFundingItem* I) { return I->Limitation(); }, QString());
    FItemType = kr::Common(Items, [](TCLSFundingItem* I) { return int(I->ItemType()); }, -1);
    FDrawAttention = kr::CommonCheck(Items, [](TCLSFundingItem* I) { return I->DrawAttention(); });
    FExcluded = kr::CommonCheck(Items, [](TCLSFundingItem* I) { return I->Excluded(); });
    FFullDetails = kr::CommonCheck(Items, [](TCLSFundingItem* I) { return I->FullDetails(); });
    FDateBox->setText(FDate);
    FScopeBox->setPlainText(FScope);
    FLimitationBox->setPlainText(FLimitation);
    // The index is the item type's own number, so the order of the type names must match
    // TCLSFundingItemType; WriteChanges casts it back. An index of -1 leaves nothing selected.
    FItemTypeBox->setCurrentIndex(FItemType);
    kr::SetCheckShown(FDrawAttentionBox, FDrawAttention);
    kr::SetCheckShown(FExcludedBox, FExcluded);
    kr::SetCheckShown(FFullDetailsBox, FFullDetails);
    FUpdating = false;
    FDateBox->setFocus();
}

// Writes only what differs from the values recorded at the show, and writes it to all the selected
// items. With three items and only the date edited, SetDate runs three times and each item keeps
// its own scope, limitation, type and flags. An edit typed back to the starting value writes
// nothing.
void TEditFundingItemsWindow::WriteChanges()
{
    const QList<TCLSFundingItem*> Items = kr::ItemsOf<TCLSFundingItem>(ObList());
    const int Type = FItemTypeBox->currentIndex();
    for (TCLSFundingItem* Item : Items) {
        if (FDateBox->text() != FDate)
            Item->SetDate(FDateBox->text());
        if (FScopeBox->toPlainText() != FScope)
            Item->SetScope(FScopeBox->toPlainText());
        if (FLimitationBox->toPlainText() != FLimitation)
            Item->SetLimitation(FLimitationBox->toPlainText());
        // A type is written only when one is selected and it is not the recorded one: recorded -1
        // and picked 2 writes 2, while -1 left alone writes nothing.
        if (Type >= 0 && Type != FItemType)
            Item->SetItemType(static_cast<TCLSFundingItemType>(Type));
        // The three-state value is compared, not isChecked(), so a box still mixed equals its
        // record and each item keeps its own flag.
        if (FDrawAttentionBox->checkState() != FDrawAttention)
            Item->SetDrawAttention(FDrawAttentionBox->isChecked());
        if (FExcludedBox->checkState() != FExcluded)
            Item->SetExcluded(FExcludedBox->isChecked());
        if (FFullDetailsBox->checkState() != FFullDetails)
            Item->SetFullDetails(FFullDetailsBox->isChecked());
    }
}

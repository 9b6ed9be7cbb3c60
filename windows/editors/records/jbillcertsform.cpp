/*
 * Edits the certificates of the current electronic bill: a list of shortened lines beside a text
 * box and a conjunction box for the selected line. A handler looks the certificates up, records
 * the history entry if its action has one, changes the model and then calls UpdateControls, which
 * rebuilds the list from the model and ends in LoadSelection to fill the two boxes. The list
 * widget thus holds no data of its own; its row number is the index into the model. FUpdating is
 * set while code fills the widgets, so that their signals and exits are not taken for the user's
 * changes.
 */
#include "windows/editors/records/jbillcertsform.h"

#include "hub/dispatch.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/model/casedetails.h"
#include "export/billmodel/jbill.h"
#include "grid/wrappers/krcombobox.h"
#include "grid/wrappers/kredit.h"

#include <QtCore/QEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QToolButton>

TJBillCertificatesFm::TJBillCertificatesFm(QWidget* Parent) : TkrModeless(Parent)
{
    auto* Outer = new QVBoxLayout(ClientArea());
    auto* Fields = new QFormLayout;
    Outer->addLayout(Fields);
    const auto Box = [this, Fields](const char* Name, const QString& Label) {
        auto* Edit = new TkrAdvEdit(ClientArea());
        Edit->setObjectName(QString::fromLatin1(Name));
        Edit->SetLabelCaption(Label);
        Fields->addRow(Label, Edit);
        return Edit;
    };
    FCertifyBox = Box("CertifyBox", QStringLiteral("Certify"));
    FSignatureBox = Box("SignatureBox", QStringLiteral("Signature"));
    FSignatoryBox = Box("SignatoryBox", QStringLiteral("Signatory"));
    // The certificates are looked up when the box is left, not captured here, because the window
    // can outlive the bill it was opened over.
    FCertifyBox->OnExit = [this] {
        if (TJBillCertificates* C = Certificates(); C && !FUpdating)
            C->SetCertify(FCertifyBox->text());
    };
    FSignatureBox->OnExit = [this] {
        if (TJBillCertificates* C = Certificates(); C && !FUpdating)
            C->SetSignature(FSignatureBox->text());
    };
    FSignatoryBox->OnExit = [this] {
        if (TJBillCertificates* C = Certificates(); C && !FUpdating)
            C->SetSignatory(FSignatoryBox->text());
    };

    auto* Tools = new QHBoxLayout;
    // The button is passed as a reference to its member pointer, so the call itself fills the
    // member that the connections below rely on.
    const auto Tool = [this, Tools](QToolButton*& Btn, const char* Name, const QString& Text, const QString& Hint) {
        Btn = new QToolButton(ClientArea());
        Btn->setObjectName(QString::fromLatin1(Name));
        Btn->setText(Text);
        Btn->setToolTip(Hint);
        Tools->addWidget(Btn);
    };
    Tool(FNewCertBtn, "NewCertBtn", QStringLiteral("Add"), QStringLiteral("Add a certificate"));
    Tool(FInsertCertBtn, "InsertCertBtn", QStringLiteral("Insert"), QStringLiteral("Insert a certificate"));
    Tool(FMoveUpCertBtn, "MoveUpCertBtn", QStringLiteral("Up"), QStringLiteral("Move selected certificate up"));
    Tool(FMoveDownCertBtn, "MoveDownCertBtn", QStringLiteral("Down"),
         QStringLiteral("Move selected certificate down"));
    Tool(FDeleteCertBtn, "DeleteCertBtn", QStringLiteral("Delete"), QStringLiteral("Delete selected certificate"));
    Tools->addStretch(1);
    Outer->addLayout(Tools);

    auto* Body = new QHBoxLayout;
    FCertificatesLBox = new QListWidget(ClientArea());
    FCertificatesLBox->setObjectName(QStringLiteral("CertificatesLBox"));
    Body->addWidget(FCertificatesLBox, 1);
    auto* Panel2 = new QWidget(ClientArea());
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* PanelLayout = new QVBoxLayout(Panel2);
    PanelLayout->setContentsMargins(0, 0, 0, 0);
    FEditCertBox = new QPlainTextEdit(Panel2);
    FEditCertBox->setObjectName(QStringLiteral("EditCertBox"));
    FEditCertBox->setToolTip(QStringLiteral("Certificate Content"));
    // QPlainTextEdit has no signal for losing the focus, so eventFilter watches it and calls
    // EditCertBoxExit, much as OnExit does for the other boxes.
    FEditCertBox->installEventFilter(this);
    PanelLayout->addWidget(FEditCertBox, 1);
    auto* ConjunctionRow = new QFormLayout;
    FConjunctionBox = new TkrComboBox(Panel2);
    FConjunctionBox->setObjectName(QStringLiteral("ConjunctionBox"));
    FConjunctionBox->addItems({QStringLiteral("And"), QStringLiteral("Or")});
    ConjunctionRow->addRow(QStringLiteral("Conjunction"), FConjunctionBox);
    PanelLayout->addLayout(ConjunctionRow);
    Body->addWidget(Panel2, 2);
    Outer->addLayout(Body, 1);

    connect(FNewCertBtn, &QToolButton::clicked, this, [this] { NewCertBtnClick(); });
    connect(FInsertCertBtn, &QToolButton::clicked, this, [this] { InsertCertBtnClick(); });
    connect(FMoveUpCertBtn, &QToolButton::clicked, this, [this] { MoveCertBtnClick(true); });
    connect(FMoveDownCertBtn, &QToolButton::clicked, this, [this] { MoveCertBtnClick(false); });
    connect(FDeleteCertBtn, &QToolButton::clicked, this, [this] { DeleteCertBtnClick(); });
    // Clearing and refilling the list also changes the current row. Without the guard
    // LoadSelection would run in the middle of a rebuild; UpdateControls calls it once at the end
    // instead.
    connect(FCertificatesLBox, &QListWidget::currentRowChanged, this, [this] {
        if (!FUpdating)
            LoadSelection();
    });
    // Typing changes the shown line but not the model. The text is written when the focus leaves
    // the box, so a whole edit makes one history entry and not one for each key.
    connect(FEditCertBox, &QPlainTextEdit::textChanged, this, [this] {
        // The line follows the text as it is typed.
        if (FUpdating)
            return;
        if (QListWidgetItem* Line = FCertificatesLBox->currentItem())
            Line->setText(LineText(FEditCertBox->toPlainText()));
    });
    FConjunctionBox->OnExit = [this] { ConjunctionBoxExit(); };
    resize(620, 420);
}

// A missing bill, missing case details or an electronic bill of another class all end in null,
// since dynamic_cast gives null for both a null and a foreign pointer. Callers must test the
// result.
TJBillCertificates* TJBillCertificatesFm::Certificates()
{
    TBill* Bill = Current->Bill();
    auto* JBill = Bill && Bill->CaseDetails() ? dynamic_cast<TJBill*>(Bill->CaseDetails()->JBill()) : nullptr;
    return JBill ? JBill->CustomCertificates() : nullptr;
}

QString TJBillCertificatesFm::LineText(const QString& Certificate)
{
    return Certificate.left(20);
}

void TJBillCertificatesFm::FormShow()
{
    SetCommonName(QStringLiteral("JBill Certificates Window"));
    SetWindowType(wtJBillCertificates);
    TkrModeless::FormShow();
}

void TJBillCertificatesFm::UpdateControls()
{
    // Read before clear(), which leaves the list without a current row.
    const int Selected = FCertificatesLBox->currentRow();
    TkrModeless::UpdateControls();
    FUpdating = true;
    FCertificatesLBox->clear();
    if (TJBillCertificates* C = Certificates()) {
        FCertifyBox->SetTextRemembered(C->Certify());
        FSignatureBox->SetTextRemembered(C->Signature());
        FSignatoryBox->SetTextRemembered(C->Signatory());
        for (int i = 0; i < C->Count(); ++i)
            FCertificatesLBox->addItem(LineText(C->GetDescription(i)));
    } else {
        FCertifyBox->SetTextRemembered(QString());
        FSignatureBox->SetTextRemembered(QString());
        FSignatoryBox->SetTextRemembered(QString());
    }
    // The row is restored by number, not by certificate. With three lines and row 0 deleted, row 0
    // stays selected and shows the next certificate; with row 2 deleted, 2 is no longer below the
    // count of 2, so nothing is selected and LoadSelection switches the boxes off.
    if (Selected >= 0 && Selected < FCertificatesLBox->count())
        FCertificatesLBox->setCurrentRow(Selected);
    FUpdating = false;
    LoadSelection();
}

// Empties both boxes first, so a missing or stale row leaves them blank and disabled. It sets
// FUpdating to false at its end whatever it was before, which is why UpdateControls calls it after
// its own guarded part and not within it.
void TJBillCertificatesFm::LoadSelection()
{
    FUpdating = true;
    FEditCertBox->clear();
    FConjunctionBox->setCurrentIndex(-1);
    TJBillCertificates* C = Certificates();
    const int Index = FCertificatesLBox->currentRow();
    const bool Valid = C && Index >= 0 && Index < C->Count();
    if (Valid) {
        FEditCertBox->setPlainText(C->GetDescription(Index));
        // A stored conjunction other than the two offered is not found and gives -1. Its text is
        // then set directly, which an editable box can show without a matching item.
        FConjunctionBox->setCurrentIndex(FConjunctionBox->findText(C->GetConjunction(Index)));
        if (FConjunctionBox->currentIndex() < 0)
            FConjunctionBox->setCurrentText(C->GetConjunction(Index));
    }
    FConjunctionBox->RememberText();
    FEditCertBox->setEnabled(Valid);
    FConjunctionBox->setEnabled(Valid);
    FUpdating = false;
}

// Must run before the model is changed: the row stored as extra text is then the one the user had
// selected, such as "1", or "-1" for none. HubMessage gets a row back after an undo and ignores a
// negative one. If no entry is made, the change itself still goes ahead.
void TJBillCertificatesFm::RecordChange(const QString& Action)
{
    if (TUserEdit* Entry = UndoUI->CreateUserEdit(udJBillCertificates, Action, QString(), wtNone))
        Entry->SetExtraInfo(QString::number(FCertificatesLBox->currentRow()));
}

// setCurrentRow signals only when the row differs, so the text is loaded explicitly. Loading has
// to come before selectAll, because setting the text drops the selection.
void TJBillCertificatesFm::SelectForOvertyping(int Index)
{
    FCertificatesLBox->setCurrentRow(Index);
    LoadSelection();
    FEditCertBox->setFocus();
    FEditCertBox->selectAll();
}

void TJBillCertificatesFm::NewCertBtnClick()
{
    TJBillCertificates* C = Certificates();
    if (!C)
        return;
    RecordChange(QStringLiteral("Add"));
    C->Add(QStringLiteral("new"), QStringLiteral("Or"));
    UpdateControls();
    SelectForOvertyping(C->Count() - 1);
}

void TJBillCertificatesFm::InsertCertBtnClick()
{
    TJBillCertificates* C = Certificates();
    if (!C)
        return;
    RecordChange(QStringLiteral("Insert"));
    // Without a selection the row is -1 and becomes 0, the top of the list. With row 2 selected
    // the new certificate takes index 2.
    const int Index = std::max(0, FCertificatesLBox->currentRow());
    C->Insert(Index, QStringLiteral("new"), QStringLiteral("Or"));
    UpdateControls();
    SelectForOvertyping(std::min(Index, C->Count() - 1));
}

void TJBillCertificatesFm::DeleteCertBtnClick()
{
    TJBillCertificates* C = Certificates();
    const int Index = FCertificatesLBox->currentRow();
    // Checked before RecordChange, so a refused delete leaves no history entry.
    if (!C || Index < 0 || Index >= C->Count())
        return;
    RecordChange(QStringLiteral("Delete"));
    C->Delete(Index);
    UpdateControls();
}

void TJBillCertificatesFm::MoveCertBtnClick(bool Up)
{
    TJBillCertificates* C = Certificates();
    const int Index = FCertificatesLBox->currentRow();
    if (!C || Index < 0)
        return;
    RecordChange(QStringLiteral("Move"));
    // Move returns the row to select afterwards. UpdateControls has by then reselected the old
    // row; if Moved differs, setCurrentRow signals and the boxes load the moved certificate, and
    // if it is the same they are loaded already.
    const int Moved = C->Move(Index, Up);
    UpdateControls();
    FCertificatesLBox->setCurrentRow(Moved);
}

// Writes to the row that is current now, so it has to run before the selection moves on. An
// unchanged text is compared away and leaves no entry in the history.
void TJBillCertificatesFm::EditCertBoxExit()
{
    TJBillCertificates* C = Certificates();
    const int Index = FCertificatesLBox->currentRow();
    if (!C || Index < 0 || Index >= C->Count())
        return;
    if (FEditCertBox->toPlainText() != C->GetDescription(Index)) {
        RecordChange(QStringLiteral("Edit"));
        C->PutDescription(Index, FEditCertBox->toPlainText());
    }
    UpdateControls();
}

void TJBillCertificatesFm::ConjunctionBoxExit()
{
    TJBillCertificates* C = Certificates();
    const int Index = FCertificatesLBox->currentRow();
    if (FUpdating || !C || Index < 0 || Index >= C->Count())
        return;
    // An index of -1 means no item of the list is chosen, as when LoadSelection met an unlisted
    // conjunction; the stored one is then left as it is.
    if (FConjunctionBox->currentIndex() >= 0)
        C->PutConjunction(Index, FConjunctionBox->currentText());
    UpdateControls();
}

bool TJBillCertificatesFm::eventFilter(QObject* Watched, QEvent* Event)
{
    // Disabling the text box while it has the focus sends it a FocusOut. LoadSelection does that
    // with FUpdating set, which keeps this from starting another write and refresh inside the
    // running one.
    if (Watched == FEditCertBox && Event->type() == QEvent::FocusOut && !FUpdating)
        EditCertBoxExit();
    return TkrModeless::eventFilter(Watched, Event);
}

void TJBillCertificatesFm::HubMessage(const TkrMessageEvent& Message)
{
    if (Message.Message() == TkrMessage::JBillCertificateSelect) {
        // After an undo or redo: the line selected when the change was made.
        UpdateControls();
        // The list was rebuilt just above, so the row is checked against the new count. A row of
        // -1, recorded when nothing was selected, leaves the selection as UpdateControls restored
        // it.
        if (Message.Param() >= 0 && Message.Param() < FCertificatesLBox->count()) {
            FCertificatesLBox->setCurrentRow(Message.Param());
            LoadSelection();
        }
        return;
    }
    TkrModeless::HubMessage(Message);
}

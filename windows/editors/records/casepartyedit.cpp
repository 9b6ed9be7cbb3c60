/*
 * Edits one or several case parties at once. FormShow fills the lists, gathers the values the
 * parties share and shows them; WriteChanges later compares each box with its gathered value and
 * writes just the differences to every party. Those gathered members are therefore the baseline
 * for saving and must be renewed whenever the parties change while the window is open. Shift+Enter
 * in the name box is such a case, as it writes to the parties before OK. The window also borrows
 * the hub's certificate window as a child and has to give it back before closing.
 */
#include "windows/editors/records/casepartyedit.h"

#include "windows/editors/items/recordedit.h"
#include "windows/editors/records/fundingforms.h"

#include "hub/commandhub.h"
#include "core/framework/karvell.h"
#include "core/model/caseparty.h"
#include "core/model/funding.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

TEditCasePartyWindow::TEditCasePartyWindow(QWidget* Parent) : TkrEditWindow(Parent)
{
    auto* Outer = new QVBoxLayout(ClientArea());
    auto* Top = new QFormLayout;
    Outer->addLayout(Top);
    const auto Edit = [](QWidget* Owner, const char* Name) {
        auto* Box = new QLineEdit(Owner);
        Box->setObjectName(QString::fromLatin1(Name));
        return Box;
    };
    FPartyNameBox = Edit(ClientArea(), "PartyNameBox");
    Top->addRow(QStringLiteral("Party Name (as it appears in the action)"), FPartyNameBox);
    FStatusBox = new QComboBox(ClientArea());
    FStatusBox->setObjectName(QStringLiteral("StatusBox"));
    // Editable, so a status that is not among the hub's presets can still be typed and shown.
    FStatusBox->setEditable(true);
    Top->addRow(QStringLiteral("Status (Claimant, Defendant etc.)"), FStatusBox);
    FCasePartyTypeBox = new QComboBox(ClientArea());
    FCasePartyTypeBox->setObjectName(QStringLiteral("CasePartyTypeBox"));
    Top->addRow(QStringLiteral("Paying or Receiving Party"), FCasePartyTypeBox);

    FPartyPanel = new QWidget(ClientArea());
    FPartyPanel->setObjectName(QStringLiteral("PartyPanel"));
    auto* Panel = new QFormLayout(FPartyPanel);
    Panel->setContentsMargins(0, 0, 0, 0);
    FIsClientBox = new QCheckBox(QStringLiteral("Party is a client"), FPartyPanel);
    FIsClientBox->setObjectName(QStringLiteral("IsClientBox"));
    // Several parties may disagree on being a client, so the box needs a third, mixed state.
    kr::MakeMixedCheckBox(FIsClientBox);
    Panel->addRow(FIsClientBox);
    FTitleBox = Edit(FPartyPanel, "TitleBox");
    Panel->addRow(QStringLiteral("Title"), FTitleBox);
    FFirstNameBox = Edit(FPartyPanel, "FirstNameBox");
    Panel->addRow(QStringLiteral("First Names"), FFirstNameBox);
    FLastNameBox = Edit(FPartyPanel, "LastNameBox");
    Panel->addRow(QStringLiteral("Last Name"), FLastNameBox);
    FBirthSurnameBox = Edit(FPartyPanel, "BirthSurnameBox");
    Panel->addRow(QStringLiteral("Surname at birth"), FBirthSurnameBox);
    FDateOfBirthBox = Edit(FPartyPanel, "DateOfBirthBox");
    Panel->addRow(QStringLiteral("Date of birth"), FDateOfBirthBox);
    Outer->addWidget(FPartyPanel);

    FCertificateBtn = new QPushButton(QStringLiteral("Legal Aid Certificate"), ClientArea());
    FCertificateBtn->setObjectName(QStringLiteral("CertificateBtn"));
    Outer->addWidget(FCertificateBtn, 0, Qt::AlignLeft);
    Outer->addStretch(1);
    connect(FCertificateBtn, &QPushButton::clicked, this, [this] { CertificateBtnClick(); });

    // The name box is watched for Shift+Enter and the five personal boxes for losing focus;
    // eventFilter tells them apart.
    FPartyNameBox->installEventFilter(this);
    for (QLineEdit* Box : {FTitleBox, FFirstNameBox, FLastNameBox, FBirthSurnameBox, FDateOfBirthBox})
        Box->installEventFilter(this);
    resize(440, 400);
}

TEditCasePartyWindow::~TEditCasePartyWindow()
{
    // A QWidget deletes its children when destroyed, so a certificate window still parented here
    // would go with it. If FormClose has already released it, this finds nothing to do.
    ReleaseCertificateWindow();
}

QList<TCaseParty*> TEditCasePartyWindow::Parties() const
{
    return kr::ItemsOf<TCaseParty>(ObList());
}

void TEditCasePartyWindow::GatherShownValues()
{
    const QList<TCaseParty*> Items = Parties();
    FPartyName = kr::Common(Items, [](TCaseParty* P) { return P->PartyName(); }, QString());
    FStatus = kr::Common(Items, [](TCaseParty* P) { return P->Status(); }, QString());
    FTitle = kr::Common(Items, [](TCaseParty* P) { return P->Title(); }, QString());
    FFirstName = kr::Common(Items, [](TCaseParty* P) { return P->FirstName(); }, QString());
    FLastName = kr::Common(Items, [](TCaseParty* P) { return P->LastName(); }, QString());
    FBirthSurname = kr::Common(Items, [](TCaseParty* P) { return P->BirthSurname(); }, QString());
    FDateOfBirth = kr::Common(Items, [](TCaseParty* P) { return P->DateOfBirth(); }, QString());
    // The fallback of -1 is also the index QComboBox uses for no selection.
    FCasePartyType = kr::Common(Items, [](TCaseParty* P) { return int(P->CasePartyType()); }, -1);
    FIsClient = kr::CommonCheck(Items, [](TCaseParty* P) { return P->IsClient(); });
}

void TEditCasePartyWindow::ShowValues()
{
    FPartyNameBox->setText(FPartyName);
    FStatusBox->setCurrentText(FStatus);
    // A type beyond the list shows as no selection: with 3 entries, type 5 gives -1. WriteChanges
    // ignores -1, so that party keeps its type.
    FCasePartyTypeBox->setCurrentIndex(FCasePartyType < FCasePartyTypeBox->count() ? FCasePartyType : -1);
    FTitleBox->setText(FTitle);
    FFirstNameBox->setText(FFirstName);
    FLastNameBox->setText(FLastName);
    FBirthSurnameBox->setText(FBirthSurname);
    FDateOfBirthBox->setText(FDateOfBirth);
    kr::SetCheckShown(FIsClientBox, FIsClient);
}

void TEditCasePartyWindow::FormShow()
{
    SetCommonName(QStringLiteral("Edit Case Party Window"));
    TkrEditWindow::FormShow();
    // Keeps PersonalBoxExit from ticking the client box while the values are being filled in.
    FUpdating = true;
    QStringList Types, Statuses;
    // Without a hub both lists stay empty, and the type box can then show no selection.
    if (TCommandHub* Hub = InstalledHub()) {
        Hub->GetCasePartyTypes(Types);
        Hub->GetPartyStatusPresets(Statuses);
    }
    FCasePartyTypeBox->clear();
    FCasePartyTypeBox->addItems(Types);
    FStatusBox->clear();
    FStatusBox->addItems(Statuses);
    // Comes after the lists are filled, since adding items to an empty combo box selects its first
    // entry and would replace the values shown.
    GatherShownValues();
    ShowValues();
    // A certificate belongs to a single party, and CertificateBtnClick makes the same check.
    FCertificateBtn->setEnabled(Parties().size() == 1);
    FCertificateBtn->setVisible(CLS());
    // The budget edition hides the five personal boxes. Their labels were created by the form
    // layout and are not stored, so they are looked up through it to be hidden too.
    const bool Personal = !Karvell->BudgetEdition();
    for (QLineEdit* Box : {FTitleBox, FFirstNameBox, FLastNameBox, FBirthSurnameBox, FDateOfBirthBox}) {
        Box->setVisible(Personal);
        if (auto* Form = qobject_cast<QFormLayout*>(FPartyPanel->layout()))
            if (QWidget* Label = Form->labelForField(Box))
                Label->setVisible(Personal);
    }
    // Fitted after rows are shown or hidden, so the height matches what is visible.
    kr::FitHeightToContents(this);
    FUpdating = false;
    FPartyNameBox->setFocus();
}

void TEditCasePartyWindow::FormClose()
{
    // Released before the inherited close, while this window still exists as its parent.
    ReleaseCertificateWindow();
    TkrEditWindow::FormClose();
}

bool TEditCasePartyWindow::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FPartyNameBox && Event->type() == QEvent::KeyPress) {
        const auto* Key = static_cast<QKeyEvent*>(Event);
        if ((Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter) &&
            (Key->modifiers() & Qt::ShiftModifier)) {
            PartyNameBoxKeyDown();
            // Returning true stops the key here, so the line edit does not also handle it as an
            // ordinary Enter.
            return true;
        }
    }
    // The event is noted but not consumed: it goes on to the base class, and the box still handles
    // its loss of focus. The name box is excluded because leaving it says nothing about the party
    // being a client.
    if (Event->type() == QEvent::FocusOut && Watched != FPartyNameBox && qobject_cast<QLineEdit*>(Watched))
        PersonalBoxExit();
    return TkrEditWindow::eventFilter(Watched, Event);
}

void TEditCasePartyWindow::PartyNameBoxKeyDown()
{
    const QList<TCaseParty*> Items = Parties();
    const QString Name = FPartyNameBox->text();
    if (Items.isEmpty() || Name.trimmed().isEmpty())
        return;
    // Written now, before OK: the window's entry goes into the journal now,
    // holding the parties as they were.
    RecordPreparedEntry();
    for (TCaseParty* Party : Items) {
        // Each selected party receives the same name, and its client details are guessed from that
        // name first.
        Party->GuessClientDetailsEx(Name);
        Party->SetPartyName(Name);
    }
    FUpdating = true;
    // Renews the baseline from the changed parties. Without this, WriteChanges would compare the
    // boxes with values from before the guess.
    GatherShownValues();
    ShowValues();
    FUpdating = false;
}

void TEditCasePartyWindow::PersonalBoxExit()
{
    // Leaving any of the five personal boxes ticks the client box, provided a title is present.
    // Only the box changes here; the parties are updated by WriteChanges.
    if (!FUpdating && !FTitleBox->text().isEmpty())
        FIsClientBox->setCheckState(Qt::Checked);
}

void TEditCasePartyWindow::CertificateBtnClick()
{
    const QList<TCaseParty*> Items = Parties();
    TCommandHub* Hub = InstalledHub();
    if (Items.size() != 1 || !Hub)
        return;
    // The hub shows the certificate in its own window, which is then looked up by its type because
    // this call hands nothing back here.
    Hub->ShowFundingCertificates(Items.first()->CLSFundingCertificate());
    THubWindow* Open = Hub->Dispatch().FindWindow(wtFundingCertificate);
    auto* Window = Open ? qobject_cast<QWidget*>(Open->MessageTarget()) : nullptr;
    // Already adopted by an earlier click, the window needs no second change of parent.
    if (!Window || Window->parentWidget() == this)
        return;
    // A window outside this modal one would get no input while it is open.
    Window->setParent(this, Qt::Window);
    // setParent hides a widget, so it has to be shown again.
    Window->show();
    Window->raise();
    Window->activateWindow();
}

void TEditCasePartyWindow::ReleaseCertificateWindow()
{
    // Only direct children are sought, as that is where CertificateBtnClick puts the window.
    // findChildren returns its own list, so changing parents inside the loop does not disturb it.
    for (auto* Window : findChildren<TFundingCertificateForm*>(Qt::FindDirectChildrenOnly)) {
        // The position is read before the change of parent and restored after it, so the window
        // stays where the user had it.
        const QRect Place = Window->geometry();
        Window->setParent(nullptr, Qt::Window);
        Window->setGeometry(Place);
        Window->show();
    }
}

void TEditCasePartyWindow::WriteChanges()
{
    // Comparing with the gathered value protects parties that differ. With one "Claimant" and one
    // "Defendant", FStatus is the empty fallback; if the box is left empty, neither status is
    // written. Typing "Appellant" sets it on both.
    const QList<TCaseParty*> Items = Parties();
    const int Type = FCasePartyTypeBox->currentIndex();
    const Qt::CheckState Client = FIsClientBox->checkState();
    for (TCaseParty* Party : Items) {
        if (FPartyNameBox->text() != FPartyName)
            Party->SetPartyName(FPartyNameBox->text());
        if (FStatusBox->currentText() != FStatus)
            Party->SetStatus(FStatusBox->currentText());
        // The -1 test keeps "no selection" from being cast to a TCasePartyType.
        if (Type != FCasePartyType && Type != -1)
            Party->SetCasePartyType(static_cast<TCasePartyType>(Type));
        // A mixed box left alone equals FIsClient, so parties that differ keep their own setting.
        if (Client != FIsClient)
            Party->SetIsClient(Client == Qt::Checked);
        if (FTitleBox->text() != FTitle)
            Party->SetTitle(FTitleBox->text());
        if (FFirstNameBox->text() != FFirstName)
            Party->SetFirstName(FFirstNameBox->text());
        if (FLastNameBox->text() != FLastName)
            Party->SetLastName(FLastNameBox->text());
        if (FBirthSurnameBox->text() != FBirthSurname)
            Party->SetBirthSurname(FBirthSurnameBox->text());
        if (FDateOfBirthBox->text() != FDateOfBirth)
            Party->SetDateOfBirth(FDateOfBirthBox->text());
    }
}

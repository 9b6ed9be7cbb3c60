/*
 * Builds a modeless window that edits the certificate presets through three lists, a text memo and
 * three check boxes. A group holds references that name certificates, so the text belongs to the
 * certificate, while the "Or", "Post Assessment" and "Check Box" settings belong to the reference
 * in one group. The Fill methods copy names from the presets into the lists, and RefreshContent
 * shows the certificate found through FLastCertBox, the certificate list last entered. Typed text
 * waits in the memo until StoreMemo writes it to FMemoCert, the certificate it was loaded from.
 * The usual order in a handler is to store the memo, change the presets, refill the lists and
 * refresh the content.
 */
#include "reference/windows/certificatesform.h"

#include "core/framework/karvell.h"
#include "core/framework/prompt.h"
#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"
#include "hub/commandhub.h"
#include "reference/presets/presets.h"
#include "reference/windows/presetsdialogs.h"
#include "windows/base/certificategroupsevent.h"

#include <QtCore/QEvent>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QToolButton>

namespace {

const QString AddHint = QStringLiteral("Add a preset");
const QString InsertHint = QStringLiteral("Insert a preset");
const QString UpHint = QStringLiteral("Move selected preset up");
const QString DownHint = QStringLiteral("Move selected preset down");
const QString DeleteHint = QStringLiteral("Delete selected preset");

// Reads the selection, not the current row, because a list can have a current row with nothing
// selected. The lists allow a single selection, so the first item is the only one; -1 means none.
int SelectedRow(const QListWidget* Box)
{
    const QList<QListWidgetItem*> Selected = Box->selectedItems();
    return Selected.isEmpty() ? -1 : Box->row(Selected.first());
}

// A caption above a toolbar above a list, in one column.
QWidget* ListColumn(QWidget* Parent, const QString& Caption, QWidget*& Bar, QListWidget*& Box, const char* Name)
{
    auto* Column = new QWidget(Parent);
    auto* L = new QVBoxLayout(Column);
    L->setContentsMargins(0, 0, 0, 0);
    L->setSpacing(2);
    L->addWidget(new QLabel(Caption, Column));
    Bar = new QWidget(Column);
    auto* BarLayout = new QHBoxLayout(Bar);
    BarLayout->setContentsMargins(0, 0, 0, 0);
    BarLayout->setSpacing(1);
    // AddButton counts on this stretch being the last item of the bar: it inserts buttons in front
    // of it.
    BarLayout->addStretch();
    L->addWidget(Bar);
    Box = new QListWidget(Column);
    Box->setObjectName(QString::fromLatin1(Name));
    Box->setSelectionMode(QAbstractItemView::SingleSelection);
    L->addWidget(Box, 1);
    return Column;
}

} // namespace

// Builds the controls and their connections but fills nothing; the lists get their names from
// UpdateControls.
TCertificatesForm::TCertificatesForm(QWidget* Parent) : TkrModeless(Parent)
{
    setObjectName(QStringLiteral("CertificatesForm"));
    setMinimumSize(971, 550);
    auto* L = new QVBoxLayout(ClientArea());
    L->setContentsMargins(4, 4, 4, 4);
    auto* Splitter = new QSplitter(Qt::Vertical, ClientArea());
    Splitter->setObjectName(QStringLiteral("Splitter1"));
    L->addWidget(Splitter);

    FUpperPanel = new QWidget(Splitter);
    FUpperPanel->setObjectName(QStringLiteral("UpperPanel"));
    QWidget* GroupBar = nullptr;
    QWidget* InGroupBar = nullptr;
    QWidget* AvailableBar = nullptr;
    FGroupsColumn = ListColumn(FUpperPanel, QStringLiteral("Certificate Groups"), GroupBar, FCertGroupsBox,
                               "CertGroupsBox");
    FInGroupColumn = ListColumn(FUpperPanel, QStringLiteral("Certificates in Group"), InGroupBar, FCertsInGroupBox,
                                "CertsInGroupBox");
    FAvailableColumn = ListColumn(FUpperPanel, QStringLiteral("Available Certificates"), AvailableBar,
                                  FAvailableCertsBox, "AvailableCertsBox");
    FAddCertToGroupBtn = new QPushButton(QStringLiteral("<<"), FUpperPanel);
    FAddCertToGroupBtn->setObjectName(QStringLiteral("AddCertToGroupBtn"));
    FAddCertToGroupBtn->setFixedWidth(36);
    connect(FAddCertToGroupBtn, &QPushButton::clicked, this, [this] { AddCertToGroupBtnClick(); });
    // The filter goes on only once the three columns and the "<<" button exist, because a resize
    // of the panel makes LayOutLists place all four.
    FUpperPanel->installEventFilter(this);

    AddButton(GroupBar, "NewCertGroupBtn", AddHint, &TCertificatesForm::NewCertGroupBtnClick);
    AddButton(GroupBar, "InsertCertGroupBtn", InsertHint, &TCertificatesForm::InsertCertGroupBtnClick);
    AddButton(GroupBar, "EditCertGroupBtn", QStringLiteral("Edit selected Certificate Group Name"),
              &TCertificatesForm::EditCertGroupBtnClick);
    AddButton(GroupBar, "MoveUpCertGroupBtn", UpHint, &TCertificatesForm::MoveUpCertGroupBtnClick);
    AddButton(GroupBar, "MoveDownCertGroupBtn", DownHint, &TCertificatesForm::MoveDownCertGroupBtnClick);
    AddButton(GroupBar, "DeleteCertGroupBtn", DeleteHint, &TCertificatesForm::DeleteCertGroupBtnClick);
    AddButton(InGroupBar, "MoveUpCertInGroupBtn", UpHint, &TCertificatesForm::MoveUpCertInGroupBtnClick);
    AddButton(InGroupBar, "MoveDownCertInGroupBtn", DownHint, &TCertificatesForm::MoveDownCertInGroupBtnClick);
    AddButton(InGroupBar, "DeleteCertInGroupBtn", DeleteHint, &TCertificatesForm::DeleteCertInGroupBtnClick);
    AddButton(AvailableBar, "NewCertBtn", AddHint, &TCertificatesForm::NewCertBtnClick);
    AddButton(AvailableBar, "InsertCertBtn", InsertHint, &TCertificatesForm::InsertCertBtnClick);
    AddButton(AvailableBar, "MoveUpCertBtn", UpHint, &TCertificatesForm::MoveUpCertBtnClick);
    AddButton(AvailableBar, "MoveDownCertBtn", DownHint, &TCertificatesForm::MoveDownCertBtnClick);
    AddButton(AvailableBar, "DeleteCertbtn", DeleteHint, &TCertificatesForm::DeleteCertbtnClick);

    auto* Lower = new QWidget(Splitter);
    Lower->setObjectName(QStringLiteral("LowerPanel"));
    auto* LowerLayout = new QVBoxLayout(Lower);
    LowerLayout->setContentsMargins(0, 0, 0, 0);
    LowerLayout->addWidget(new QLabel(QStringLiteral("Certificate Content"), Lower));
    FEditCertBox = new QPlainTextEdit(Lower);
    FEditCertBox->setObjectName(QStringLiteral("EditCertBox"));
    FEditCertBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The window keeps the memo at least this high.
    FEditCertBox->setMinimumHeight(25);
    // Leaving the memo stores its text, by way of EditCertBoxExit.
    FEditCertBox->installEventFilter(this);
    LowerLayout->addWidget(FEditCertBox, 1);
    auto* Boxes = new QHBoxLayout;
    FJoinBox = new QCheckBox(QStringLiteral("Precede with \"Or\""), Lower);
    FJoinBox->setObjectName(QStringLiteral("JoinBox"));
    FPostAssessmentBox = new QCheckBox(QStringLiteral("Post Assessment"), Lower);
    FPostAssessmentBox->setObjectName(QStringLiteral("PostAssessmentBox"));
    FCheckBoxBox = new QCheckBox(QStringLiteral("Check Box"), Lower);
    FCheckBoxBox->setObjectName(QStringLiteral("CheckBoxBox"));
    for (QCheckBox* Box : {FJoinBox, FPostAssessmentBox, FCheckBoxBox})
        Boxes->addWidget(Box);
    Boxes->addStretch();
    LowerLayout->addLayout(Boxes);
    Splitter->setStretchFactor(0, 1);
    Splitter->setStretchFactor(1, 1);
    // The lists are placed by hand, so the panel says how high it wants to be.
    FUpperPanel->setMinimumHeight(120);
    Splitter->setSizes({290, 210});

    // Clicks only: filling the boxes writes nothing.
    connect(FJoinBox, &QCheckBox::clicked, this, [this] { JoinBoxClick(); });
    connect(FPostAssessmentBox, &QCheckBox::clicked, this, [this] { PostAssessmentBoxClick(); });
    connect(FCheckBoxBox, &QCheckBox::clicked, this, [this] { CheckBoxBoxClick(); });
    connect(FCertGroupsBox, &QListWidget::itemClicked, this, [this] { CertGroupsBoxClick(); });
    connect(FCertsInGroupBox, &QListWidget::itemClicked, this, [this] { CertsInGroupBoxClick(); });
    connect(FAvailableCertsBox, &QListWidget::itemClicked, this, [this] { AvailableCertsBoxClick(); });
    // Keys that move the selection act as clicks do.
    connect(FCertGroupsBox, &QListWidget::currentRowChanged, this, [this] {
        // The focus test keeps row changes made by code from counting as the user's choice. One
        // mouse click can arrive both here and through itemClicked, so the click handlers must
        // stand being run twice: they only re-read the selection and refill.
        if (FCertGroupsBox->hasFocus())
            CertGroupsBoxClick();
    });
    connect(FCertsInGroupBox, &QListWidget::currentRowChanged, this, [this] {
        if (FCertsInGroupBox->hasFocus())
            CertsInGroupBoxClick();
    });
    connect(FAvailableCertsBox, &QListWidget::currentRowChanged, this, [this] {
        if (FAvailableCertsBox->hasFocus())
            AvailableCertsBoxClick();
    });
    FCertsInGroupBox->installEventFilter(this);
    FAvailableCertsBox->installEventFilter(this);
    resize(971, 550);
}

// Makes one toolbar button and picks its caption from the start of its name; a name with none of
// the listed prefixes, such as "DeleteCertBtn", gets the minus sign. Bar must be one made by
// ListColumn, since its layout is cast to QHBoxLayout without a check.
QToolButton* TCertificatesForm::AddButton(QWidget* Bar, const char* Name, const QString& Hint,
                                          void (TCertificatesForm::*Handler)())
{
    auto* Btn = new QToolButton(Bar);
    Btn->setObjectName(QString::fromLatin1(Name));
    Btn->setToolTip(Hint);
    const QString Stem = QString::fromLatin1(Name);
    Btn->setText(Stem.startsWith(u"New")         ? QStringLiteral("+")
                 : Stem.startsWith(u"Insert")    ? QStringLiteral("Ins")
                 : Stem.startsWith(u"Edit")      ? QStringLiteral("Ed")
                 : Stem.startsWith(u"MoveUp")    ? QStringLiteral("\u2191")
                 : Stem.startsWith(u"MoveDown")  ? QStringLiteral("\u2193")
                                                 : QStringLiteral("\u2212"));
    // Without a focus policy a click leaves the focus in the list, so the shortcuts in
    // FormShortCut still find it there. It also means that a click causes no FocusOut in the memo,
    // which is why handlers call StoreMemo themselves.
    Btn->setFocusPolicy(Qt::NoFocus);
    auto* Layout = static_cast<QHBoxLayout*>(Bar->layout());
    // The last item is the stretch, so count - 1 places the button just before it: the first goes
    // to index 0 (count 1), the second to index 1 (count 2), and the bar keeps the order of the
    // calls.
    Layout->insertWidget(Layout->count() - 1, Btn);
    connect(Btn, &QToolButton::clicked, this, [this, Handler] { (this->*Handler)(); });
    return Btn;
}

// Finds a button by its exact object name, capitals included ("DeleteCertbtn" has a small b); null
// when there is none.
QToolButton* TCertificatesForm::Button(const char* Name) const
{
    return findChild<QToolButton*>(QString::fromLatin1(Name));
}

// Asked for afresh at each use, and callers test the result for null before they touch a list.
TkrPresets* TCertificatesForm::Presets() const
{
    return Karvell->Presets();
}

// Name and type are set before the base class handles the event, so that it finds them in place.
void TCertificatesForm::showEvent(QShowEvent* Event)
{
    SetCommonName(QStringLiteral("Certificates Form"));
    SetWindowType(wtCertificates);
    TkrModeless::showEvent(Event);
}

// --- Geometry ------------------------------------------------------------------

void TCertificatesForm::LayOutLists()
{
    const int W = FUpperPanel->width();
    const int H = FUpperPanel->height();
    // Shares the width left after the fixed gaps, but never goes below 40. With W = 1004 a list is
    // (1004 - 104) / 3 = 300 wide: the columns start at 0, 326 and 676, and the 36-wide button at
    // 634 fits the 50-wide gap between the second and third.
    const int ListWidth = std::max(40, (W - 104) / 3);
    FGroupsColumn->setGeometry(0, 0, ListWidth, H);
    const int InGroupLeft = ListWidth + 26;
    FInGroupColumn->setGeometry(InGroupLeft, 0, ListWidth, H);
    FAddCertToGroupBtn->move(InGroupLeft + ListWidth + 8, H / 2 - FAddCertToGroupBtn->height() / 2);
    FAvailableColumn->setGeometry(InGroupLeft + ListWidth + 50, 0, ListWidth, H);
}

// Only watches: after its own work the event goes on to the base class, whose answer decides
// whether the watched widget still receives it.
bool TCertificatesForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FUpperPanel && Event->type() == QEvent::Resize)
        LayOutLists();
    else if (Watched == FEditCertBox && Event->type() == QEvent::FocusOut)
        EditCertBoxExit();
    else if ((Watched == FCertsInGroupBox || Watched == FAvailableCertsBox) && Event->type() == QEvent::FocusIn)
        LBoxEnter(static_cast<QListWidget*>(Watched));
    return TkrModeless::eventFilter(Watched, Event);
}

// --- Filling -------------------------------------------------------------------

TCertificateGroup* TCertificatesForm::SelectedGroup() const
{
    TkrPresets* P = Presets();
    return P ? P->CertificateGroups().Items(SelectedRow(FCertGroupsBox)) : nullptr;
}

// Depends on both lists: the row in the second list means something only within the group selected
// in the first, so the second must be refilled whenever the group changes.
TCertificateGrouping* TCertificatesForm::SelectedReference() const
{
    TCertificateGroup* Group = SelectedGroup();
    return Group ? Group->CertList().Items(SelectedRow(FCertsInGroupBox)) : nullptr;
}

// Replaces the names in one of the two certificate lists and restores a selection only if that
// list is FLastCertBox. Callers that want a row selected must therefore set FLastCertBox first.
void TCertificatesForm::FillList(QListWidget* Box, const QStringList& Names, int Wanted)
{
    // Clearing and selecting would otherwise emit currentRowChanged and, in a focused list, run
    // the click handler in the middle of the fill.
    const QSignalBlocker Block(Box);
    Box->clear();
    Box->addItems(Names);
    if (Box == FLastCertBox && Wanted >= 0 && Box->count() > 0) {
        // A row past the end becomes the last one: after row 3 of four entries is deleted, Wanted
        // = 3 meets a count of 3 and row 2 is selected.
        const int Row = Wanted < Box->count() ? Wanted : Box->count() - 1;
        Box->setCurrentRow(Row);
        Box->item(Row)->setSelected(true);
    } else {
        Box->setCurrentRow(-1);
        Box->clearSelection();
    }
}

// Ends with the first group selected, whatever was selected before. Callers that need another row
// set it afterwards, and the list of the group's certificates is left for them to refill.
void TCertificatesForm::FillGroups()
{
    QStringList Names;
    if (TkrPresets* P = Presets())
        for (const TCertificateGroup& Group : P->CertificateGroups())
            Names << Group.Description();
    const QSignalBlocker Block(FCertGroupsBox);
    FCertGroupsBox->clear();
    FCertGroupsBox->addItems(Names);
    if (FCertGroupsBox->count() > 0)
        FCertGroupsBox->setCurrentRow(0);
}

// Lists the references of the selected group, so the groups list must be filled and its row set
// first. Without a group the list is simply emptied.
void TCertificatesForm::FillInGroup(int Wanted)
{
    QStringList Names;
    if (TCertificateGroup* Group = SelectedGroup())
        for (const TCertificateGrouping& Ref : Group->CertList())
            Names << Ref.Description();
    FillList(FCertsInGroupBox, Names, Wanted);
}

void TCertificatesForm::FillAvailable(int Wanted)
{
    QStringList Names;
    if (TkrPresets* P = Presets())
        for (const TValuePreset& Cert : P->Certificates())
            Names << Cert.Description();
    FillList(FAvailableCertsBox, Names, Wanted);
}

// Finds the certificate whose text belongs in the memo. The available list leads to it by row; the
// group's list leads to a reference, which is resolved by name. Null when no list has been
// entered, nothing is selected or no certificate bears the name.
TValuePreset* TCertificatesForm::ShownCertificate() const
{
    TkrPresets* P = Presets();
    if (!P || !FLastCertBox)
        return nullptr;
    if (FLastCertBox == FAvailableCertsBox)
        return P->Certificates().Items(SelectedRow(FAvailableCertsBox));
    const TCertificateGrouping* Ref = SelectedReference();
    if (!Ref)
        return nullptr;
    // The names are compared exactly, capitals included, and the first match wins.
    for (int i = 0; i < P->Certificates().Count(); ++i)
        if (P->Certificates().Items(i)->Description() == Ref->Description())
            return P->Certificates().Items(i);
    return nullptr;
}

// Shows the chosen certificate in the memo and the chosen reference in the check boxes. The memo
// is stored first because setPlainText would wipe out text not yet written.
void TCertificatesForm::RefreshContent()
{
    StoreMemo();
    TValuePreset* Cert = ShownCertificate();
    {
        const QSignalBlocker Block(FEditCertBox);
        FEditCertBox->setPlainText(Cert ? Cert->Value() : QString());
        // The modified mark means "typed by the user"; loading a text must not leave it set, or
        // StoreMemo would write back what was only shown.
        FEditCertBox->document()->setModified(false);
    }
    // From here on the memo's text belongs to this certificate, even after the selection has moved
    // elsewhere.
    FMemoCert = Cert;
    // The boxes describe a reference, so they are live only when the certificate was reached
    // through the group's list; for one chosen in the available list they are unchecked and
    // disabled.
    const bool InGroup = Cert && FLastCertBox == FCertsInGroupBox;
    const TCertificateGrouping* Ref = InGroup ? SelectedReference() : nullptr;
    for (QCheckBox* Box : {FJoinBox, FPostAssessmentBox, FCheckBoxBox}) {
        Box->setEnabled(InGroup);
        Box->setChecked(false);
    }
    if (Ref) {
        FJoinBox->setChecked(Ref->Join() == cjOr);
        FPostAssessmentBox->setChecked(Ref->PostAssessment());
        FCheckBoxBox->setChecked(Ref->CheckBox());
    }
}

// Writes typed text to the certificate it was loaded from, not to the one now selected, so it can
// be called after the selection has changed. A second call in a row does nothing, as the first
// clears the modified mark.
void TCertificatesForm::StoreMemo()
{
    if (!FMemoCert || !FEditCertBox->document()->isModified())
        return;
    FEditCertBox->document()->setModified(false);
    // Only a certificate still in the list takes the text.
    TkrPresets* P = Presets();
    // The pointer is looked up in the list before it is used, so a certificate that has gone is
    // not written to and its text is dropped.
    if (P && P->Certificates().IndexOf(FMemoCert) >= 0)
        FMemoCert->SetValue(FEditCertBox->toPlainText());
}

// Rebuilds the window from the presets. The selected rows are read before the fills, which clear
// them; of the two, only the row in FLastCertBox comes back.
void TCertificatesForm::UpdateControls()
{
    TkrModeless::UpdateControls();
    StoreMemo();
    const int InGroup = SelectedRow(FCertsInGroupBox);
    const int Available = SelectedRow(FAvailableCertsBox);
    FillGroups();
    FillInGroup(InGroup);
    FillAvailable(Available);
    RefreshContent();
}

void TCertificatesForm::Commit()
{
    TkrModeless::Commit();
    StoreMemo();
}

void TCertificatesForm::FormDeactivate()
{
    TkrModeless::FormDeactivate();
    StoreMemo();
}

// Here the text is stored before the base class acts, the reverse of Commit and FormDeactivate, so
// that it reaches the certificate ahead of the closing work.
void TCertificatesForm::FormClose()
{
    StoreMemo();
    TkrModeless::FormClose();
}

// --- Choosing ------------------------------------------------------------------

void TCertificatesForm::CertGroupsBoxClick()
{
    StoreMemo();
    FillInGroup(SelectedRow(FCertsInGroupBox));
    RefreshContent();
}

// Normally the focus event has already made this the last list, and only the content needs
// refreshing; otherwise the full change of lists is done here.
void TCertificatesForm::CertsInGroupBoxClick()
{
    if (FLastCertBox != FCertsInGroupBox)
        LBoxEnter(FCertsInGroupBox);
    else
        RefreshContent();
}

void TCertificatesForm::AvailableCertsBoxClick()
{
    if (FLastCertBox != FAvailableCertsBox)
        LBoxEnter(FAvailableCertsBox);
    else
        RefreshContent();
}

// Makes Box the list that decides what is shown and clears the other one, so that at most one of
// the two certificate lists holds a selection. Any other list is ignored.
void TCertificatesForm::LBoxEnter(QListWidget* Box)
{
    if (Box != FCertsInGroupBox && Box != FAvailableCertsBox)
        return;
    StoreMemo();
    FLastCertBox = Box;
    QListWidget* Other = Box == FCertsInGroupBox ? FAvailableCertsBox : FCertsInGroupBox;
    {
        // Clearing the other list is not a choice by the user and must not reach its click
        // handler.
        const QSignalBlocker Block(Other);
        Other->clearSelection();
        Other->setCurrentRow(-1);
    }
    RefreshContent();
}

void TCertificatesForm::EditCertBoxExit()
{
    StoreMemo();
}

// Writes to the selected reference, so the same certificate can be joined by "Or" in one group and
// by "And" in another. The memo is not involved, since its text belongs to the certificate.
void TCertificatesForm::JoinBoxClick()
{
    if (TCertificateGrouping* Ref = FLastCertBox == FCertsInGroupBox ? SelectedReference() : nullptr)
        Ref->SetJoin(FJoinBox->isChecked() ? cjOr : cjAnd);
}

void TCertificatesForm::PostAssessmentBoxClick()
{
    if (TCertificateGrouping* Ref = FLastCertBox == FCertsInGroupBox ? SelectedReference() : nullptr)
        Ref->SetPostAssessment(FPostAssessmentBox->isChecked());
}

void TCertificatesForm::CheckBoxBoxClick()
{
    if (TCertificateGrouping* Ref = FLastCertBox == FCertsInGroupBox ? SelectedReference() : nullptr)
        Ref->SetCheckBox(FCheckBoxBox->isChecked());
}

// --- Adding --------------------------------------------------------------------

void TCertificatesForm::AddCertificate(bool Insert)
{
    TkrPresets* P = Presets();
    if (!P)
        return;
    StoreMemo();
    const int Selected = SelectedRow(FAvailableCertsBox);
    QString Prompt = QStringLiteral("Enter a name for the new certificate");
    // Declared outside the loop, so a refused name is handed to the next query.
    QString Name;
    for (;;) {
        if (!PresetsDialogs().InputQuery(QStringLiteral("New Certificate"), Prompt, Name))
            return;
        if (P->ValidCertificateName(Name))
            break;
        Prompt = QStringLiteral("That name already exists. Please choose another.");
    }
    auto Cert = std::make_unique<TValuePreset>();
    Cert->SetDescription(Name);
    Cert->SetValue(QString());
    int At = P->Certificates().Count();
    // With five certificates and row 2 selected, Insert gives position 2 and pushes the old entry
    // to 3, while adding gives 5. Insert with nothing selected puts the certificate at the top.
    if (Insert)
        At = Selected < 0 ? 0 : Selected;
    P->Certificates().Insert(At, std::move(Cert));
    // Must come before FillAvailable, which would otherwise leave the new row unselected.
    FLastCertBox = FAvailableCertsBox;
    FillAvailable(At);
    {
        const QSignalBlocker Block(FCertsInGroupBox);
        FCertsInGroupBox->clearSelection();
        FCertsInGroupBox->setCurrentRow(-1);
    }
    RefreshContent();
}

void TCertificatesForm::NewCertBtnClick() { AddCertificate(false); }
void TCertificatesForm::InsertCertBtnClick() { AddCertificate(true); }

// Unlike AddCertificate, a name already taken ends the action with a message instead of asking
// again; capitals make no difference in the comparison.
void TCertificatesForm::AddGroup(bool Insert)
{
    TkrPresets* P = Presets();
    if (!P)
        return;
    StoreMemo();
    QString Name;
    if (!PresetsDialogs().InputQuery(QStringLiteral("New Certificate Group"),
                                     QStringLiteral("Enter a name for the new certificate group"), Name))
        return;
    for (const TCertificateGroup& Group : P->CertificateGroups())
        if (Group.Description().compare(Name, Qt::CaseInsensitive) == 0) {
            ShowMessage(QStringLiteral("Sorry, a certificate group of that name already exists."));
            return;
        }
    auto Group = std::make_unique<TCertificateGroup>();
    Group->SetDescription(Name);
    const int Selected = SelectedRow(FCertGroupsBox);
    // Insert needs a selected row to go in front of; without one the group is appended, whereas a
    // certificate would go to the top.
    const bool Append = !Insert || P->CertificateGroups().Count() == 0 || Selected < 0;
    if (Append)
        P->CertificateGroups().Add(std::move(Group));
    else
        P->CertificateGroups().Insert(Selected, std::move(Group));
    FillGroups();
    // FillGroups has selected the first row; an appended group is the last one, so it is selected
    // here before its references are listed.
    if (Append) {
        const QSignalBlocker Block(FCertGroupsBox);
        FCertGroupsBox->setCurrentRow(FCertGroupsBox->count() - 1);
    }
    FillInGroup(-1);
    RefreshContent();
    // Sent after the presets and this window's lists have been updated; without an installed hub
    // nothing is sent.
    if (TCommandHub* Hub = InstalledHub())
        SendCertificateGroupsChanged(Hub->Dispatch());
}

void TCertificatesForm::NewCertGroupBtnClick() { AddGroup(false); }
void TCertificatesForm::InsertCertGroupBtnClick() { AddGroup(true); }

void TCertificatesForm::EditCertGroupBtnClick()
{
    TCertificateGroup* Group = SelectedGroup();
    if (!Group)
        return;
    // Read before FillGroups, which resets the selection to the first row. The group's contents do
    // not change, so the other lists can stay as they are.
    const int Row = SelectedRow(FCertGroupsBox);
    QString Name = Group->Description();
    if (!PresetsDialogs().InputQuery(QStringLiteral("Edit Certificate Group"),
                                     QStringLiteral("Enter the new name for the certificate group"), Name))
        return;
    Group->SetDescription(Name);
    FillGroups();
    const QSignalBlocker Block(FCertGroupsBox);
    FCertGroupsBox->setCurrentRow(Row);
}

// Appends a reference that carries only the certificate's name, so later changes to the text show
// up in the group without any copying. It needs both a selected group and a selected available
// certificate.
void TCertificatesForm::AddCertToGroupBtnClick()
{
    TkrPresets* P = Presets();
    TCertificateGroup* Group = SelectedGroup();
    const TValuePreset* Cert = P ? P->Certificates().Items(SelectedRow(FAvailableCertsBox)) : nullptr;
    if (!Group || !Cert)
        return;
    StoreMemo();
    auto* Ref = Group->CertList().Add(std::make_unique<TCertificateGrouping>());
    Ref->SetDescription(Cert->Description());
    Ref->SetJoin(cjAnd);
    Ref->SetPostAssessment(false);
    Ref->SetCheckBox(false);
    {
        const QSignalBlocker Block(FAvailableCertsBox);
        FAvailableCertsBox->clearSelection();
        FAvailableCertsBox->setCurrentRow(-1);
    }
    // Moves the lead to the group's list before it is filled, so that FillList selects the new
    // last row.
    FLastCertBox = FCertsInGroupBox;
    FillInGroup(Group->CertList().Count() - 1);
}

// --- Deleting ------------------------------------------------------------------

void TCertificatesForm::DeleteCertbtnClick()
{
    TkrPresets* P = Presets();
    const int Row = SelectedRow(FAvailableCertsBox);
    TValuePreset* Cert = P ? P->Certificates().Items(Row) : nullptr;
    if (!Cert)
        return;
    if (Prompt().Ask(QStringLiteral("If you delete this certificate its reference will also be removed from any "
                                    "Certificate groups that use it. Do you want to continue?"),
                     TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::No)
        != TPromptAnswer::Yes)
        return;
    StoreMemo();
    const QString Name = Cert->Description();
    for (int g = 0; g < P->CertificateGroups().Count(); ++g) {
        auto& Refs = P->CertificateGroups().Items(g)->CertList();
        // Runs backwards because a deletion shifts later entries down: going forwards, of two
        // matches at 1 and 2 the second would slip to 1 and be passed over.
        for (int r = Refs.Count() - 1; r >= 0; --r)
            if (Refs.Items(r)->Description() == Name)
                Refs.Delete(r);
    }
    FillInGroup(-1);
    // Cleared before the deletion, so that the RefreshContent below does not try to store into a
    // certificate that no longer exists.
    if (FMemoCert == Cert)
        FMemoCert = nullptr;
    P->Certificates().Delete(Row);
    FillAvailable(Row);
    RefreshContent();
}

// Removes the group and its references; the certificates themselves stay in the available list.
// The first remaining group is then selected, with nothing chosen in it.
void TCertificatesForm::DeleteCertGroupBtnClick()
{
    TkrPresets* P = Presets();
    const int Row = SelectedRow(FCertGroupsBox);
    if (!P || !P->CertificateGroups().Items(Row))
        return;
    StoreMemo();
    P->CertificateGroups().Delete(Row);
    FillGroups();
    FillInGroup(-1);
    RefreshContent();
}

// Removes only the reference. The selection stays at the same row, or moves to the new last one:
// deleting row 2 of three leaves row 1 selected.
void TCertificatesForm::DeleteCertInGroupBtnClick()
{
    TCertificateGroup* Group = SelectedGroup();
    const int Row = SelectedRow(FCertsInGroupBox);
    if (!Group || !Group->CertList().Items(Row))
        return;
    StoreMemo();
    Group->CertList().Delete(Row);
    FillInGroup(Row);
    RefreshContent();
}

// --- Moving --------------------------------------------------------------------

void TCertificatesForm::MoveUpCertBtnClick()
{
    TkrPresets* P = Presets();
    const int Row = SelectedRow(FAvailableCertsBox);
    // Covers both no selection (-1) and the top row (0).
    if (!P || Row <= 0)
        return;
    StoreMemo();
    P->Certificates().Move(Row, Row - 1);
    // The selection follows the moved entry, so repeated clicks carry the same certificate
    // further.
    FillAvailable(Row - 1);
    RefreshContent();
}

void TCertificatesForm::MoveDownCertBtnClick()
{
    TkrPresets* P = Presets();
    const int Row = SelectedRow(FAvailableCertsBox);
    // The last row has nowhere to go: with four certificates, row 2 is the lowest that can still
    // move down.
    if (!P || Row < 0 || Row >= P->Certificates().Count() - 1)
        return;
    StoreMemo();
    P->Certificates().Move(Row, Row + 1);
    FillAvailable(Row + 1);
    RefreshContent();
}

// The moved group is selected again at its new row, so the group's list and the memo still match
// it and need no refill.
void TCertificatesForm::MoveUpCertGroupBtnClick()
{
    TkrPresets* P = Presets();
    const int Row = SelectedRow(FCertGroupsBox);
    if (!P || Row <= 0)
        return;
    P->CertificateGroups().Move(Row, Row - 1);
    FillGroups();
    // Keeps the return to the moved group from running CertGroupsBoxClick, which would refill the
    // group's list.
    const QSignalBlocker Block(FCertGroupsBox);
    FCertGroupsBox->setCurrentRow(Row - 1);
}

void TCertificatesForm::MoveDownCertGroupBtnClick()
{
    TkrPresets* P = Presets();
    const int Row = SelectedRow(FCertGroupsBox);
    if (!P || Row < 0 || Row >= P->CertificateGroups().Count() - 1)
        return;
    P->CertificateGroups().Move(Row, Row + 1);
    FillGroups();
    const QSignalBlocker Block(FCertGroupsBox);
    FCertGroupsBox->setCurrentRow(Row + 1);
}

// Changes the order of references within this group only; the available list and other groups keep
// theirs.
void TCertificatesForm::MoveUpCertInGroupBtnClick()
{
    TCertificateGroup* Group = SelectedGroup();
    const int Row = SelectedRow(FCertsInGroupBox);
    if (!Group || Row <= 0)
        return;
    StoreMemo();
    Group->CertList().Move(Row, Row - 1);
    FillInGroup(Row - 1);
    RefreshContent();
}

void TCertificatesForm::MoveDownCertInGroupBtnClick()
{
    TCertificateGroup* Group = SelectedGroup();
    const int Row = SelectedRow(FCertsInGroupBox);
    if (!Group || Row < 0 || Row >= Group->CertList().Count() - 1)
        return;
    StoreMemo();
    Group->CertList().Move(Row, Row + 1);
    FillInGroup(Row + 1);
    RefreshContent();
}

// --- Keys ----------------------------------------------------------------------

bool TCertificatesForm::FormShortCut(int& Key, int ShiftState)
{
    const bool CtrlShift = (ShiftState & kr::ssCtrl) && (ShiftState & kr::ssShift) && !(ShiftState & kr::ssAlt);
    if (CtrlShift) {
        using H = void (TCertificatesForm::*)();
        H Handler = nullptr;
        QWidget* Focus = focusWidget();
        if (Focus == FCertGroupsBox) {
            switch (Key) {
            case 'D': Handler = &TCertificatesForm::DeleteCertGroupBtnClick; break;
            case 'I': Handler = &TCertificatesForm::InsertCertGroupBtnClick; break;
            case 'N': Handler = &TCertificatesForm::NewCertGroupBtnClick; break;
            case 'E': Handler = &TCertificatesForm::EditCertGroupBtnClick; break;
            case kr::vkUp: Handler = &TCertificatesForm::MoveUpCertGroupBtnClick; break;
            case kr::vkDown: Handler = &TCertificatesForm::MoveDownCertGroupBtnClick; break;
            default: break;
            }
        } else if (Focus == FCertsInGroupBox) {
            switch (Key) {
            case 'D': Handler = &TCertificatesForm::DeleteCertInGroupBtnClick; break;
            case kr::vkUp: Handler = &TCertificatesForm::MoveUpCertInGroupBtnClick; break;
            case kr::vkDown: Handler = &TCertificatesForm::MoveDownCertInGroupBtnClick; break;
            default: break;
            }
        } else if (Focus == FAvailableCertsBox) {
            switch (Key) {
            case 'D': Handler = &TCertificatesForm::DeleteCertbtnClick; break;
            case 'I': Handler = &TCertificatesForm::InsertCertBtnClick; break;
            case 'N': Handler = &TCertificatesForm::NewCertBtnClick; break;
            case kr::vkUp: Handler = &TCertificatesForm::MoveUpCertBtnClick; break;
            case kr::vkDown: Handler = &TCertificatesForm::MoveDownCertBtnClick; break;
            default: break;
            }
        }
        // A key with a handler counts as used even when the handler finds nothing to do, such as
        // Delete without a selection. Other keys, and other focus positions, go on to the base
        // class.
        if (Handler) {
            (this->*Handler)();
            return true;
        }
    }
    return TkrModeless::FormShortCut(Key, ShiftState);
}

void RegisterCertificatesWindow(TCommandHub& Hub, TCertificatesForm*& Slot)
{
    // Slot is captured by reference, so the variable must outlive the registered opener.
    Hub.RegisterOpener(wtCertificates, [&Slot] { TkrModeless::CreateSingleInstance(Slot, wtCertificates); });
}

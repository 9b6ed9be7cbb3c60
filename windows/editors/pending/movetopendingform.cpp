/*
 * Lets the user tick parts, parties and kinds of work and moves the matching items of the current
 * bill to the pending work area. FillLists builds the two lists from the bill, and RecordChecks
 * remembers the ticked ids so that a rebuild can restore them. Two mechanisms keep the All boxes
 * and their members in step without looping: blocked list signals and the FClickInProgress flag.
 * Changes to the ticks end in UpdateMoveBtn, whose result is also the condition MoveBtnClick
 * checks before it moves anything.
 */
#include "windows/editors/pending/movetopendingform.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partwalk.h"
#include "core/casefile/current.h"
#include "core/casefile/useredit.h"
#include "core/framework/prompt.h"
#include "core/model/party.h"
#include "windows/editors/pending/pendingmove.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

namespace {

QCheckBox* MoveToPendingBox(QWidget* Parent, const QString& Caption, const QString& Name)
{
    auto* Box = new QCheckBox(Caption, Parent);
    Box->setObjectName(Name);
    return Box;
}

} // namespace

TkrMoveToPending::TkrMoveToPending(QWidget* Parent) : TkrModeless(Parent)
{
    auto* Layout = new QVBoxLayout(ClientArea());
    auto* Options = new QGroupBox(QStringLiteral("Select Items To Move..."), ClientArea());
    Options->setObjectName(QStringLiteral("gbOptions"));
    auto* Grid = new QGridLayout(Options);
    FAllParts = MoveToPendingBox(Options, QStringLiteral("All Parts"), QStringLiteral("cbAllParts"));
    FAllParties = MoveToPendingBox(Options, QStringLiteral("All Parties"), QStringLiteral("cbAllParties"));
    FParts = new QListWidget(Options);
    FParts->setObjectName(QStringLiteral("lbParts"));
    FParties = new QListWidget(Options);
    FParties->setObjectName(QStringLiteral("lbParties"));
    Grid->addWidget(FAllParts, 0, 0);
    Grid->addWidget(FParts, 1, 0);
    Grid->addWidget(FAllParties, 0, 1);
    Grid->addWidget(FParties, 1, 1);

    auto* NonPW = new QGroupBox(QStringLiteral("Non-Party Work"), Options);
    NonPW->setObjectName(QStringLiteral("GroupBox1"));
    auto* NonPWLayout = new QVBoxLayout(NonPW);
    // The order matters: MoveBtnClick copies the boxes by position into Choice.NonPartyWork, so
    // the fifth entry, cbTW, becomes index 4. The doubled ampersand shows as a single one, since
    // Qt takes a lone one as a shortcut mark.
    const std::pair<const char*, const char*> NPW[] = {
        {"Documents", "cbDocuments"},         {"Proc Step Attendances", "cbProcStepAtts"},
        {"Proc Step Disbursements", "cbProcStepDisbs"}, {"Misc Disbursements", "cbMiscDisbs"},
        {"Travelling && Waiting", "cbTW"},    {"Costs Attendances", "cbCostsAtts"},
        {"Costs Disbursements", "cbCostsDisbs"}};
    for (const auto& [Caption, Name] : NPW) {
        FNPW << MoveToPendingBox(NonPW, QString::fromLatin1(Caption), QString::fromLatin1(Name));
        NonPWLayout->addWidget(FNPW.last());
    }
    FAllNPW = MoveToPendingBox(NonPW, QStringLiteral("All"), QStringLiteral("cbAllNonPW"));
    NonPWLayout->addWidget(FAllNPW);
    NonPWLayout->addStretch(1);

    auto* PW = new QGroupBox(QStringLiteral("Party Work"), Options);
    PW->setObjectName(QStringLiteral("GroupBox2"));
    auto* PWLayout = new QGridLayout(PW);
    // Positions here become the indexes of Choice.PartyWork, so inserting an entry shifts the
    // meaning of those after it.
    const std::pair<const char*, const char*> PWBoxes[] = {
        {"Attendances", "cbPWAtts"},
        {"Long Telephone Calls", "cbPWLTC"},
        {"Long Letters Out", "cbPWLLO"},
        {"Long Emails Out", "cbPWLEO"},
        {"Long Letters In", "cbPWLLI"},
        {"Preparation", "cbPWPrep"},
        {"Miscellaneous", "cbPWMisc"},
        {"Disbursements", "cbPWDisbs"},
        {"Standard Telephone Calls", "cbPWSTC"},
        {"Standard Letters Out", "cbPWSLO"},
        {"Standard Emails Out", "cbPWSEO"},
        {"Standard Letters In", "cbPWSLI"},
        {"COP Routine Letters", "cbPWCOPrLO"}};
    int Row = 0;
    for (const auto& [Caption, Name] : PWBoxes) {
        FPW << MoveToPendingBox(PW, QString::fromLatin1(Caption), QString::fromLatin1(Name));
        // Fills seven rows downwards, then the next column. The 13 boxes take rows 0 to 6 of
        // column 0 and rows 0 to 5 of column 1, which leaves cell (6, 1) for the All box. A 14th
        // entry would land on that same cell.
        PWLayout->addWidget(FPW.last(), Row % 7, Row / 7);
        ++Row;
    }
    FAllPW = MoveToPendingBox(PW, QStringLiteral("All"), QStringLiteral("cbAllPW"));
    PWLayout->addWidget(FAllPW, 6, 1);
    Grid->addWidget(NonPW, 2, 0);
    Grid->addWidget(PW, 2, 1);
    Layout->addWidget(Options, 1);
    FMoveBtn = new QPushButton(QStringLiteral("Move to Pending Work Area"), ClientArea());
    FMoveBtn->setObjectName(QStringLiteral("MoveBtn"));
    Layout->addWidget(FMoveBtn, 0, Qt::AlignRight);

    // The All boxes of the lists use clicked, which setChecked does not emit, so ListCheck can
    // update them without reticking the whole list.
    connect(FAllParts, &QCheckBox::clicked, this, [this] { cbAllPartsClick(); });
    connect(FAllParties, &QCheckBox::clicked, this, [this] { cbAllPartiesClick(); });
    connect(FParts, &QListWidget::itemChanged, this, [this] { lbPartsClickCheck(); });
    connect(FParties, &QListWidget::itemChanged, this, [this] { lbPartiesClickCheck(); });
    FParts->installEventFilter(this);
    FParties->installEventFilter(this);
    // The kind boxes use toggled, which also fires when code changes a box; GroupBoxClick
    // therefore needs FClickInProgress to ignore its own changes.
    for (QCheckBox* Box : FNPW)
        connect(Box, &QCheckBox::toggled, this, [this, Box] { cbNPWClick(Box); });
    connect(FAllNPW, &QCheckBox::toggled, this, [this] { cbNPWClick(FAllNPW); });
    for (QCheckBox* Box : FPW)
        connect(Box, &QCheckBox::toggled, this, [this, Box] { CbPWClick(Box); });
    connect(FAllPW, &QCheckBox::toggled, this, [this] { CbPWClick(FAllPW); });
    connect(FMoveBtn, &QPushButton::clicked, this, [this] { MoveBtnClick(); });
}

// Catches the loss of focus, for which QListWidget has no signal. The event is passed on to the
// base, so the lists still handle it themselves.
bool TkrMoveToPending::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::FocusOut) {
        if (Watched == FParts)
            lbPartsHideSelection();
        else if (Watched == FParties)
            lbPartiesExit();
    }
    return TkrModeless::eventFilter(Watched, Event);
}

// Rebuilds both lists and restores ticks by id, so they survive a changed order or description.
// Rows whose id was not remembered come up unticked, and without a bill both lists stay empty.
void TkrMoveToPending::FillLists()
{
    // An item built with the list as parent is inserted at once, so the calls that follow would
    // emit itemChanged and run the click handlers on a half-built list.
    const QSignalBlocker BlockParts(FParts);
    const QSignalBlocker BlockParties(FParties);
    FParts->clear();
    FParties->clear();
    TBill* Bill = Current->Bill();
    if (!Bill)
        return;
    for (TPart* Part : kr::PartsOf(*Bill->Parts())) {
        auto* Item = new QListWidgetItem(Part->DescriptionWithPartNo(), FParts);
        Item->setData(Qt::UserRole, static_cast<int>(Part->krID()));
        Item->setFlags(Item->flags() | Qt::ItemIsUserCheckable);
        Item->setCheckState(IACheckedParts.contains(static_cast<int32_t>(Part->krID())) ? Qt::Checked : Qt::Unchecked);
    }
    for (int i = 0; i < Bill->Parties()->Count(); ++i)
        if (auto* Party = dynamic_cast<TParty*>(Bill->Parties()->GetItem(i))) {
            auto* Item = new QListWidgetItem(Party->Description(), FParties);
            Item->setData(Qt::UserRole, static_cast<int>(Party->krID()));
            Item->setFlags(Item->flags() | Qt::ItemIsUserCheckable);
            Item->setCheckState(IACheckedParties.contains(static_cast<int32_t>(Party->krID())) ? Qt::Checked
                                                                                               : Qt::Unchecked);
        }
}

void TkrMoveToPending::FormShow()
{
    SetCommonName(QStringLiteral("Move To Pending Window"));
    FillLists();
    TkrModeless::FormShow();
    FParts->setCurrentRow(Current->Bill() ? Current->PartIndex() : -1);
    // The flag has to be clear before the All boxes are ticked, because AllClick and GroupBoxClick
    // return at once while it is set.
    FClickInProgress = false;
    for (QCheckBox* All : {FAllParts, FAllParties, FAllNPW, FAllPW})
        All->setChecked(true);
    // Called directly since setChecked emits no clicked. The kind groups need no such call: their
    // All boxes react to toggled. Each show thus starts with everything ticked.
    cbAllPartsClick();
    cbAllPartiesClick();
    UpdateMoveBtn();
}

// Refills the lists in case the bill's parts or parties changed; the user's ticks come back from
// the remembered ids.
void TkrMoveToPending::UpdateControls()
{
    TkrModeless::UpdateControls();
    FillLists();
    UpdateMoveBtn();
}

// Returns 0 for none ticked, 1 for some and 2 for all: two of three rows give 1. An empty list
// gives 0 and not 2, because the zero test comes first.
int TkrMoveToPending::CheckState(const QListWidget* List)
{
    int Checked = 0;
    for (int i = 0; i < List->count(); ++i)
        Checked += List->item(i)->checkState() == Qt::Checked;
    if (Checked == 0)
        return 0;
    return Checked == List->count() ? 2 : 1;
}

void TkrMoveToPending::AllClick(QCheckBox* All, QListWidget* List)
{
    if (FClickInProgress)
        return;
    {
        // Blocks the list's signals so that the checks are recorded once after the loop and not
        // again for each row.
        const QSignalBlocker Block(List);
        for (int i = 0; i < List->count(); ++i)
            List->item(i)->setCheckState(All->isChecked() ? Qt::Checked : Qt::Unchecked);
    }
    RecordChecks();
    UpdateMoveBtn();
}

// Takes the All box from the rows: unticking one of four turns CheckState from 2 to 1 and clears
// All, while the other three stay ticked.
void TkrMoveToPending::ListCheck(QListWidget* List)
{
    QCheckBox* All = List == FParts ? FAllParts : FAllParties;
    FClickInProgress = true;
    All->setChecked(List->count() > 0 && CheckState(List) == 2);
    FClickInProgress = false;
    // Drops the row highlight, leaving just the ticks to show what is chosen.
    List->setCurrentRow(-1);
    RecordChecks();
    UpdateMoveBtn();
}

void TkrMoveToPending::GroupBoxClick(QCheckBox* Box, const QList<QCheckBox*>& Group, QCheckBox* All)
{
    if (FClickInProgress)
        return;
    // Without this flag, unticking one box would clear All, whose own toggled signal would then
    // come back here and untick the whole group.
    FClickInProgress = true;
    if (Box == All) {
        for (QCheckBox* B : Group)
            B->setChecked(All->isChecked());
    } else {
        bool Every = true;
        for (QCheckBox* B : Group)
            Every &= B->isChecked();
        All->setChecked(Every);
    }
    FClickInProgress = false;
    UpdateMoveBtn();
}

// Rebuilds both id lists whichever list changed. FillLists depends on them, so a tick that is not
// recorded here is lost at the next refresh.
void TkrMoveToPending::RecordChecks()
{
    IACheckedParts.clear();
    IACheckedParties.clear();
    for (int i = 0; i < FParts->count(); ++i)
        if (FParts->item(i)->checkState() == Qt::Checked)
            IACheckedParts << FParts->item(i)->data(Qt::UserRole).toInt();
    for (int i = 0; i < FParties->count(); ++i)
        if (FParties->item(i)->checkState() == Qt::Checked)
            IACheckedParties << FParties->item(i)->data(Qt::UserRole).toInt();
}

// A move needs a ticked part plus either a kind of non-party work, or a ticked party together with
// a kind of party work. With one part and only Preparation ticked but no party, the button is off;
// ticking Documents as well turns it on.
void TkrMoveToPending::UpdateMoveBtn()
{
    bool NPW = false, PW = false;
    for (QCheckBox* B : FNPW)
        NPW |= B->isChecked();
    for (QCheckBox* B : FPW)
        PW |= B->isChecked();
    FMoveBtn->setEnabled(CheckState(FParts) > 0 && (NPW || (CheckState(FParties) > 0 && PW)));
}

// Returns the message shown to the user, or an empty string if there is no bill, no hub or the
// button is disabled. The last test applies the rule of UpdateMoveBtn to direct calls too.
QString TkrMoveToPending::MoveBtnClick()
{
    TBill* Bill = Current->Bill();
    TCommandHub* H = InstalledHub();
    if (!Bill || !H || !FMoveBtn->isEnabled())
        return QString();
    kr::TMoveToPendingChoice Choice;
    // The rows hold only ids, so each ticked row is matched to a part of the bill as it is now. A
    // row whose part has gone matches nothing and is left out.
    for (int i = 0; i < FParts->count(); ++i)
        if (FParts->item(i)->checkState() == Qt::Checked)
            for (TPart* Part : kr::PartsOf(*Bill->Parts()))
                if (static_cast<int>(Part->krID()) == FParts->item(i)->data(Qt::UserRole).toInt())
                    Choice.Parts << Part;
    for (int i = 0; i < FParties->count(); ++i)
        if (FParties->item(i)->checkState() == Qt::Checked)
            for (int p = 0; p < Bill->Parties()->Count(); ++p)
                if (auto* Party = dynamic_cast<TParty*>(Bill->Parties()->GetItem(p));
                    Party && static_cast<int>(Party->krID()) == FParties->item(i)->data(Qt::UserRole).toInt())
                    Choice.Parties << Party;
    for (int i = 0; i < FNPW.size(); ++i)
        Choice.NonPartyWork[i] = FNPW[i]->isChecked();
    for (int i = 0; i < FPW.size(); ++i)
        Choice.PartyWork[i] = FPW[i]->isChecked();
    // Entry stays null when history is off, which is why it is tested again before use.
    std::unique_ptr<TUserEdit> Entry(
        H->EnableHistory() ? H->CreateUserEditNotAdded(udMoveToPending, QString(), QString(), wtFiles).release()
                           : nullptr);
    kr::TMoveToPendingCounts Counts;
    {
        // The inner scope closes the bracket before the history entry is added and the totals are
        // updated.
        kr::TUpdateBracket Bracket(*H);
        Counts = kr::MoveToPending(*Bill, Choice);
    }
    const int Total = Counts.Attendances + Counts.Disbursements;
    // A move that found nothing adds no entry. With 3 attendances and 2 disbursements the entry's
    // field reads "5 items".
    if (Entry && Total > 0) {
        Entry->SetField(QString::number(Total) + QStringLiteral(" items"));
        H->AddUserEdit(std::move(Entry), false);
    }
    const QString Message = kr::MoveToPendingMessage(Counts);
    // Guards against repeating the same move; the button comes back when a changed tick or a
    // refresh runs UpdateMoveBtn.
    FMoveBtn->setEnabled(false);
    H->UpdateTotals(true);
    Prompt().ShowMessage(Message, TPromptKind::Information);
    return Message;
}

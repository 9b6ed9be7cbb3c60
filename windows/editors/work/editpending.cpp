/*
 * Extends the plain attendance and disbursement editors with proposals that several items can
 * share and a split view for a single item. On show, the base class runs first, then the proposals
 * are collected, the split frame gets its whole, and the box contents are remembered as the last
 * accepted values. Leaving a value box compares it with that memory, and either refuses the edit
 * or gives the frame a new whole: the box plus the rows already split off. Writing follows a
 * similar order: base fields, proposals, then split items. The registration at the end offers the
 * windows by class name and opens modal lists of an attendance's or a step's work.
 */
#include "windows/editors/work/editpending.h"

#include "hub/commandhub.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/prompt.h"
#include "core/framework/shortcuts.h"
#include "core/framework/timeentry.h"
#include "core/work/attendanceui.h"
#include "grid/wrappers/kredit.h"
#include "windows/editors/items/editorcontrols.h"
#include "windows/editors/items/recordedit.h"
#include "windows/editors/pending/itemlistforms.h"
#include "windows/editors/pending/pendingworkform.h"
#include "windows/editors/pendingwork.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>

namespace {

// Searches the application's top-level windows and takes the first visible form of this type. A
// hidden one counts as closed, so callers must be ready for null.
TPendingWorkForm* OpenPendingWork()
{
    for (QWidget* W : QApplication::topLevelWidgets())
        if (auto* Form = qobject_cast<TPendingWorkForm*>(W); Form && Form->isVisible())
            return Form;
    return nullptr;
}

// The proposals the items share: -1 (or "X" for the location) where they
// differ.
template <class T>
void CollectProposals(const QList<T*>& Items, int32_t& Part, int32_t& Party, QString& Location)
{
    // Items proposing parts 3 and 3 give 3, while 3 and 5 give -1. The -1 lies below the range
    // WriteProposals accepts, which keeps "they differ" apart from a real ID, including 0.
    Part = kr::Common(Items, [](T* X) { return X->ProposedPartID(); }, -1);
    Party = kr::Common(Items, [](T* X) { return X->ProposedPartyID(); }, -1);
    Location = kr::Common(Items, [](T* X) { return X->ProposedLocationStr(); }, QStringLiteral("X"));
}

// The boxes are filled before anything is selected, because a selection needs its entry to be in
// the list. Attendances decides which set of locations is offered.
void ShowProposals(QComboBox* PartBox, QComboBox* PartyBox, QComboBox* LocationBox, bool Attendances, int32_t Part,
                   int32_t Party, const QString& Location)
{
    kr::FillProposedPartBox(PartBox);
    kr::FillProposedPartyBox(PartyBox);
    kr::FillProposedLocationBox(LocationBox, Attendances);
    kr::SelectProposedID(PartBox, Part);
    kr::SelectProposedID(PartyBox, Party);
    kr::SelectProposedLocation(LocationBox, Location);
}

// Only a box with a choice changes the items.
void WriteProposals(TPendingWorkItem* X, const QComboBox* PartBox, const QComboBox* PartyBox,
                    const QComboBox* LocationBox)
{
    // A negative result means no choice, so with several items whose parts differ each keeps its
    // own unless the user picks one. Zero counts as a choice and is written.
    if (const int32_t Part = kr::ChosenProposedID(PartBox); Part >= 0)
        X->SetProposedPartID(Part);
    if (const int32_t Party = kr::ChosenProposedID(PartyBox); Party >= 0)
        X->SetProposedPartyID(Party);
    if (const int32_t Location = kr::ChosenProposedID(LocationBox); Location >= 0)
        X->SetProposedLocation(static_cast<TkrDataType>(Location));
}

// A letter typed into a proposed location box: a known one chooses its
// place and is not typed (the box holds only entries of its list); with
// Pending Work open its hint is shown for other letters, which are then
// swallowed too.
bool LocationKey(QComboBox* Box, QChar Key, bool Attendances)
{
    // A key text can start with a null character, which is no letter to decode, so it goes on to
    // the box.
    if (Key.isNull())
        return false;
    // The same letter may stand for different places in the two kinds of work, so the caller's
    // flag picks the decoder.
    const QString Name = Attendances ? TCommandHub::AttsLocationShortcutDecode(Key)
                                     : TCommandHub::DisbsLocationShortcutDecode(Key);
    TPendingWorkForm* Pending = OpenPendingWork();
    if (!Name.isEmpty()) {
        // The match ignores case but needs the whole name, so a longer entry that merely starts
        // with it is not chosen.
        Box->setCurrentIndex(Box->findText(Name, Qt::MatchFixedString));
        if (Pending)
            Pending->HideLocationCodeHint();
        return true;
    }
    // Characters below 32 are control keys such as Backspace (8) or Enter (13). They take the hint
    // away but are not swallowed, so the box and the window can still act on them.
    if (Key.unicode() < 32) {
        if (Pending)
            Pending->HideLocationCodeHint();
        return false;
    }
    if (!Pending)
        return false;
    Pending->ShowLocationCodeHint(Box, Attendances);
    return true;
}

// Compares the whole name without regard to case: "letter out" gives rcLO, while "Letter" alone
// does not match. RC may be null when only the yes or no is wanted, and it is left untouched when
// nothing matches, so a caller's starting value survives.
bool RoutineName(const QString& Name, TRateClass* RC)
{
    static const std::pair<const char*, TRateClass> Routine[] = {{"Telephone Call", rcTC},
                                                                {"Letter Out", rcLO},
                                                                {"Email Out", rcEmail},
                                                                {"Letter In", rcLI},
                                                                {"COP Routine Letter", rcRLO}};
    for (const auto& [Text, Class] : Routine)
        if (Name.compare(QLatin1String(Text), Qt::CaseInsensitive) == 0) {
            if (RC)
                *RC = Class;
            return true;
        }
    return false;
}

// Tells a plain count from a clock-style time: "3" and " 3 " are whole numbers, "0:18" and an
// empty text are not. A number too large for 64 bits also gives false.
bool WholeNumber(const QString& Text)
{
    bool Ok = false;
    Text.trimmed().toLongLong(&Ok);
    return Ok;
}

// What both pending editors give a new split row: the selected description
// (or the whole one), the proposals chosen and the codes shown.
void LoadCommonSplitFields(TSplitPendingForm& Dialog, const QString& Selected, const QString& Whole,
                           const QComboBox* Part, const QComboBox* Party, const QComboBox* Location,
                           const QComboBox* Phase, const QComboBox* Task, const QComboBox* Activity)
{
    // Selecting part of the description before splitting carries just that part to the new row.
    Dialog.Description = Selected.isEmpty() ? Whole : Selected;
    // An unchosen box reads as a negative number, which becomes 0 here, so the dialog never
    // receives the "no choice" value as an ID.
    Dialog.ProposedPartID = std::max(0, kr::ChosenProposedID(Part));
    Dialog.ProposedPartyID = std::max(0, kr::ChosenProposedID(Party));
    Dialog.ProposedLocation = kr::ChosenProposedLocation(Location);
    // The phase is taken only when an entry is really selected, so text without a matching entry
    // leaves it empty. Task and activity are passed as shown.
    Dialog.Phase = Phase->currentIndex() >= 0 ? Phase->currentText() : QString();
    Dialog.Task = Task->currentText();
    Dialog.ActExp = Activity->currentText();
}

// Divides the raw value by 100 and rounds what is left over. Raw 12350 gives 123 and remainder 50,
// and as 123 is odd the result is 124; raw 12450 stays at 124.
int64_t PenceOf(Currency Value)
{
    // Halves to even.
    const int64_t Raw = Value.Raw();
    int64_t Q = Raw / 100;
    int64_t R = Raw % 100;
    // Division in C++ cuts towards zero, so a negative value leaves a negative remainder. Moving
    // it into 0 to 99 lets one rounding test serve both signs: raw -150 starts as -1 and -50,
    // becomes -2 and 50, and stays at -2 because that is even.
    if (R < 0) {
        R += 100;
        --Q;
    }
    if (R > 50 || (R == 50 && (Q & 1)))
        ++Q;
    return Q;
}

} // namespace

// Pending attendances -------------------------------------------------------------------------

TEditPendingAttendanceWindow::TEditPendingAttendanceWindow(QWidget* Parent) : TEditAttendanceWindow(Parent)
{
    // The base constructor has already built this layout and the panels used below as positions;
    // the cast relies on it being a vertical box.
    auto* Main = static_cast<QVBoxLayout*>(ClientArea()->layout());
    FPendingPanel = new QGroupBox(QStringLiteral("Pending"), ClientArea());
    FPendingPanel->setObjectName(QStringLiteral("PendingPanel"));
    auto* P = new QFormLayout(FPendingPanel);
    FProposedPartBox = kr::NamedCombo(FPendingPanel, "ProposedPartBox", false);
    FProposedLocationBox = kr::NamedCombo(FPendingPanel, "ProposedLocationBox", true);
    FProposedPartyBox = kr::NamedCombo(FPendingPanel, "ProposedPartyBox", false);
    P->addRow(QStringLiteral("Proposed Part"), FProposedPartBox);
    P->addRow(QStringLiteral("Proposed Location"), FProposedLocationBox);
    P->addRow(QStringLiteral("Proposed Party"), FProposedPartyBox);
    Main->insertWidget(Main->indexOf(FImportPanel) + 1, FPendingPanel);
    FSplitPanel = new QWidget(ClientArea());
    FSplitPanel->setObjectName(QStringLiteral("SplitPanel"));
    auto* S = new QVBoxLayout(FSplitPanel);
    S->setContentsMargins(0, 0, 0, 0);
    FFrameSplit = new TFrameSplit(FSplitPanel);
    S->addWidget(FFrameSplit);
    FSplitPanel->setMinimumHeight(220);
    FSplitPanel->hide();
    Main->insertWidget(Main->indexOf(FIPPanel), FSplitPanel);
    FTabs = new QTabBar(ClientArea());
    FTabs->setObjectName(QStringLiteral("tbsSplit"));
    FTabs->addTab(QStringLiteral("Full Details"));
    FTabs->addTab(QStringLiteral("Split Work"));
    FTabs->setShape(QTabBar::RoundedSouth);
    Main->addWidget(FTabs);
    // Connected only after the tabs are added, since adding the first tab changes the current
    // index and would run the handler during construction.
    connect(FTabs, &QTabBar::currentChanged, this, [this] { tbsSplitChange(); });
    FTimeBox->installEventFilter(this);
    FRatesClassBox->installEventFilter(this);
    FProposedLocationBox->installEventFilter(this);
    // A combo box has a line edit only when it is editable, and then typing goes to that child.
    // The filter is therefore put on both.
    if (FProposedLocationBox->lineEdit())
        FProposedLocationBox->lineEdit()->installEventFilter(this);
    InterpretUnits = Karvell->Options().InterpretUnits();
}

// The budget edition has no routine rate types, so there every name gives false and times are read
// and shown as times.
bool TEditPendingAttendanceWindow::RoutineRateType(const QString& Name) const
{
    return !Karvell->BudgetEdition() && RoutineName(Name, nullptr);
}

// Both conditions are needed: a routine rate type whose box holds "0:18" still counts as time, and
// "3" under an ordinary rate type does too. The answer follows what the boxes show now, not what
// the item has stored.
bool TEditPendingAttendanceWindow::IsUnits() const
{
    return RoutineRateType(kr::ShownListText(FRatesClassBox)) && WholeNumber(FTimeBox->text());
}

void TEditPendingAttendanceWindow::SetCurrentTime(int64_t Value)
{
    // The form is decided from the old text before it is overwritten: with "3" under a routine
    // rate type, a new value of 5 is shown as "5".
    const QString Text = IsUnits() ? QString::number(Value) : UnitsToHMM(static_cast<int32_t>(Value));
    FTimeBox->setText(Text);
    // Remembering the text as accepted makes TimeBoxExit see no edit when the box is left, so the
    // frame's total is not worked out again.
    CurrentTimeStr = Text;
}

void TEditPendingAttendanceWindow::FormShow()
{
    TEditAttendanceWindow::FormShow();
    const QList<TPendingAttendance*> P = kr::ItemsOf<TPendingAttendance>(ObList());
    if (P.isEmpty())
        return;
    // Keeps eventFilter from treating focus changes during the fill as the user entering or
    // leaving a box.
    FUpdating = true;
    InterpretUnits = Karvell->Options().InterpretUnits();
    FNegativeBox->show();
    FCMSCategoryBox->show();
    FCMSCategoryLabel->show();
    FCMSHourlyRateBox->show();
    FCMSHourlyRateLabel->show();
    CollectProposals(P, FProposedPartID, FProposedPartyID, FProposedLocation);
    ShowProposals(FProposedPartBox, FProposedPartyBox, FProposedLocationBox, true, FProposedPartID, FProposedPartyID,
                  FProposedLocation);
    // Read after the base class has run, so these hold the text the user starts from. The exit
    // checks compare with them and fall back on them.
    CurrentTimeStr = FTimeBox->text();
    CurrentRateClassStr = kr::ShownListText(FRatesClassBox);
    FFrameSplit->Total = P.first()->Time();
    FTabs->setCurrentIndex(0);
    // A split divides one particular item, so with several items the tab stays off and the frame
    // is not initialised.
    FTabs->setEnabled(P.size() == 1);
    if (P.size() == 1)
        FFrameSplit->Initialise(true, BudgetPhaseMode(), IP(), CLS());
    FUpdating = false;
    // Called directly because the tab bar gives no signal when the index was 0 already, and the
    // panels must still match the item's kind.
    tbsSplitChange();
}

void TEditPendingAttendanceWindow::tbsSplitChange()
{
    const bool Split = FTabs->currentIndex() == 1;
    // The kind of case is asked for again at each change, so returning from the split view brings
    // back just the panels that apply. The height is fitted last, once the visible panels are
    // settled.
    FIPPanel->setVisible(!Split && (IP() || COP()));
    FLAPanel->setVisible(!Split && CLS());
    FImportPanel->setVisible(!Split);
    FPendingPanel->setVisible(!Split);
    FSplitPanel->setVisible(Split);
    kr::FitHeightToContents(this);
}

void TEditPendingAttendanceWindow::TimeBoxEnter() { CurrentTimeStr = FTimeBox->text(); }

// Checks an edited time and passes the new whole to the split frame. The tests run from cheapest
// to most specific, and nothing is stored until all have passed, so a refusal leaves the total and
// the remembered text as they were.
bool TEditPendingAttendanceWindow::TimeBoxExit()
{
    const QString Text = FTimeBox->text();
    if (Text == CurrentTimeStr)
        return true;
    const bool Rows = FFrameSplit->RowCount() > 0;
    auto Refuse = [this](const QString& Message) {
        Prompt().ShowMessage(Message, TPromptKind::Warning);
        // The old text goes back before the focus does, because entering the box records its text
        // as the accepted one.
        FTimeBox->setText(CurrentTimeStr);
        FTimeBox->setFocus(Qt::OtherFocusReason);
        return false;
    };
    // Percentage rows are shares of the whole, so changing the whole would alter what they stand
    // for.
    if (FFrameSplit->SplitPercentBox()->isChecked() && Rows)
        return Refuse(QStringLiteral("You cannot change this value whilst percentage splits exist."));
    // The whole is what the item's time will hold: for a routine rate type
    // the count the time setter makes of the text.
    TRateClass RC = rcPreparation;
    // The first test keeps the budget edition out. RC is filled in only when the name matches, and
    // otherwise keeps its starting value, which the ordinary reading does not use.
    const bool Routine = RoutineRateType(kr::ShownListText(FRatesClassBox)) && RoutineName(kr::ShownListText(FRatesClassBox), &RC);
    int32_t Value = 0;
    const bool Reads = Routine ? TKRTimedAttendance::TryReadTimeStr(Text, RC, false, Value)
                               : TryStrToUnits(Text, InterpretUnits, 1, false, Value);
    if (!Reads)
        return Refuse(QStringLiteral("That is not a valid time"));
    // Existing rows are counted the way the box was read when they were made, so going from "3" to
    // "0:18" would mix the two in one sum.
    if (Routine && Rows && WholeNumber(Text) != WholeNumber(CurrentTimeStr))
        return Refuse(QStringLiteral("You cannot change between units and time whilst splits exist."));
    // A routine entry typed as a time is replaced by its count, so IsUnits answers true from here
    // on.
    if (Routine)
        FTimeBox->setText(QString::number(Value));
    // The box shows what is left after the splits, not the whole. With rows adding up to 5, typing
    // 7 makes the total 12.
    FFrameSplit->Total = Value + FFrameSplit->SumSplits();
    CurrentTimeStr = FTimeBox->text();
    return true;
}

void TEditPendingAttendanceWindow::RatesClassBoxEnter() { CurrentRateClassStr = kr::ShownListText(FRatesClassBox); }

bool TEditPendingAttendanceWindow::RatesClassBoxExit()
{
    const QString Text = kr::ShownListText(FRatesClassBox);
    if (Text == CurrentRateClassStr)
        return true;
    // Refused when either the old or the new type is routine, since that can change how the rows
    // are counted. A change between two ordinary types is let through.
    if (FFrameSplit->RowCount() > 0 && (RoutineRateType(Text) || RoutineRateType(CurrentRateClassStr))) {
        Prompt().ShowMessage(QStringLiteral("You cannot change routine rate types whilst splits exist."),
                             TPromptKind::Warning);
        // The current entries are copied out before the call, because filling the list replaces
        // the ones being read. The same entries then go back with the old type selected.
        kr::FillShownList(FRatesClassBox, [this] {
            QStringList Items;
            for (int I = 0; I < FRatesClassBox->count(); ++I)
                Items << FRatesClassBox->itemText(I);
            return Items;
        }(), CurrentRateClassStr);
        FRatesClassBox->setFocus(Qt::OtherFocusReason);
        return false;
    }
    CurrentRateClassStr = Text;
    return true;
}

// Runs the exit check on the box that still holds the focus, for moments when no focus-out event
// has come. False means the value was refused and the caller should not go on.
bool TEditPendingAttendanceWindow::LeaveFocusedBox()
{
    QWidget* Focus = focusWidget();
    if (Focus == FTimeBox)
        return TimeBoxExit();
    if (Focus == FRatesClassBox)
        return RatesClassBoxExit();
    return TEditAttendanceWindow::LeaveFocusedBox();
}

bool TEditPendingAttendanceWindow::eventFilter(QObject* Watched, QEvent* Event)
{
    // Focus events are watched but not consumed: they still reach the base class below. The exit
    // results are dropped here because a refusal has already restored the box and its focus.
    if (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut) {
        const auto* Focus = static_cast<QFocusEvent*>(Event);
        if (kr::CountsAsEnterOrLeave(Focus) && !FUpdating) {
            const bool In = Event->type() == QEvent::FocusIn;
            if (Watched == FTimeBox)
                In ? TimeBoxEnter() : void(TimeBoxExit());
            else if (Watched == FRatesClassBox)
                In ? RatesClassBoxEnter() : void(RatesClassBoxExit());
        }
    }
    if (Event->type() == QEvent::KeyPress
        && (Watched == FProposedLocationBox || Watched == FProposedLocationBox->lineEdit())) {
        const QString Text = static_cast<QKeyEvent*>(Event)->text();
        // Keys such as Shift or the arrows carry no text and are passed on. Returning true stops
        // the character from also being typed into the box.
        if (!Text.isEmpty() && ProposedLocationBoxKeyPress(Text.at(0)))
            return true;
    }
    return TEditAttendanceWindow::eventFilter(Watched, Event);
}

bool TEditPendingAttendanceWindow::ProposedLocationBoxKeyPress(QChar Key)
{
    return LocationKey(FProposedLocationBox, Key, true);
}

bool TEditPendingAttendanceWindow::FormShortCut(int& Key, int ShiftState)
{
    // Handled even when splitting is not available, so the shortcut does not fall through to
    // another meaning in the base class. Clicking the button has no effect while it is disabled.
    if (ValueKeyState(ShiftState) && Key == 'P') {
        if (FTabs->isEnabled())
            FFrameSplit->btnSplit()->click();
        return true;
    }
    return TEditAttendanceWindow::FormShortCut(Key, ShiftState);
}

void TEditPendingAttendanceWindow::LoadSplitFields(TSplitPendingForm& Dialog)
{
    LoadCommonSplitFields(Dialog, FDescBox->textCursor().selectedText(), DescText(), FProposedPartBox,
                          FProposedPartyBox, FProposedLocationBox, FPhaseBox, FTaskBox, FActivityBox);
    Dialog.LAActivity = FCodeBox->currentText();
    Dialog.CLaim1Column = FClaim1ColumnBox->currentText();
    Dialog.bUnits = IsUnits();
}

int TEditPendingAttendanceWindow::SplitRowCount() const { return FFrameSplit->RowCount(); }

void TEditPendingAttendanceWindow::WriteChanges()
{
    // The base fields and the proposals are written first, so the item is up to date when the
    // split items are made from it.
    TEditAttendanceWindow::WriteChanges();
    const QList<TPendingAttendance*> P = kr::ItemsOf<TPendingAttendance>(ObList());
    for (TPendingAttendance* X : P)
        WriteProposals(X, FProposedPartBox, FProposedPartyBox, FProposedLocationBox);
    // Rows exist only for a single item, so the last of the list is that item.
    if (!P.isEmpty())
        FFrameSplit->CreateSplitItems(P.last());
}

// Pending disbursements ----------------------------------------------------------------------

TEditPendingDisbursementWindow::TEditPendingDisbursementWindow(QWidget* Parent) : TEditDisbursementWindow(Parent)
{
    FProposedPage = new QWidget(FPageControl);
    FProposedPage->setObjectName(QStringLiteral("ProposedPage"));
    // The page is added to the stack here, but can be chosen only once FormShow has given it an
    // entry in the list.
    FPageControl->addWidget(FProposedPage);
    auto* P = new QFormLayout(FProposedPage);
    FProposedPartBox = kr::NamedCombo(FProposedPage, "ProposedPartBox", false);
    FProposedLocationBox = kr::NamedCombo(FProposedPage, "ProposedLocationBox", false);
    FProposedPartyBox = kr::NamedCombo(FProposedPage, "ProposedPartyBox", false);
    FProposedLocationLabel = new QLabel(QStringLiteral("Proposed Location"), FProposedPage);
    FProposedPartyLabel = new QLabel(QStringLiteral("Proposed Party"), FProposedPage);
    P->addRow(QStringLiteral("Proposed Part"), FProposedPartBox);
    P->addRow(FProposedLocationLabel, FProposedLocationBox);
    P->addRow(FProposedPartyLabel, FProposedPartyBox);
    FSplitPanel = new QWidget(FGeneralPage);
    FSplitPanel->setObjectName(QStringLiteral("SplitPanel"));
    auto* S = new QVBoxLayout(FSplitPanel);
    S->setContentsMargins(0, 0, 0, 0);
    FFrameSplit = new TFrameSplit(FSplitPanel);
    S->addWidget(FFrameSplit);
    FSplitPanel->setMinimumHeight(220);
    FSplitPanel->hide();
    // Placed second on the general page, so what stands first there remains in view above the
    // split rows.
    static_cast<QVBoxLayout*>(FGeneralPage->layout())->insertWidget(1, FSplitPanel);
    FAmountBox->installEventFilter(this);
    FVatBox->installEventFilter(this);
    FProposedLocationBox->installEventFilter(this);
}

void TEditPendingDisbursementWindow::FormShow()
{
    TEditDisbursementWindow::FormShow();
    const QList<TPendingDisbursement*> P = kr::ItemsOf<TPendingDisbursement>(ObList());
    if (P.isEmpty())
        return;
    FUpdating = true;
    CollectProposals(P, FProposedPartID, FProposedPartyID, FProposedLocation);
    ShowProposals(FProposedPartBox, FProposedPartyBox, FProposedLocationBox, false, FProposedPartID, FProposedPartyID,
                  FProposedLocation);
    // The amount is handed over in whole pence while the VAT stays a Currency, so the two totals
    // must not be mixed.
    FFrameSplit->Total = PenceOf(P.first()->ActiveAmount());
    FFrameSplit->TotalVAT = P.first()->ActiveVat();
    CurrentAmount = StrToMoney(FAmountBox->text());
    CurrentVAT = StrToMoney(FVatBox->text());
    {
        // Adding entries can change the list's current row; with signals blocked this does not
        // switch pages in the middle of the setup.
        const QSignalBlocker Block(FListBox);
        AddPageEntry(QStringLiteral("Proposed Locations"), FProposedPage);
        if (P.size() == 1) {
            // This entry leads to the same page as the general one. ListBoxClick tells them apart
            // by the entry's text, so the text here and there must stay the same.
            AddPageEntry(QStringLiteral("Split Work"), FGeneralPage);
            FFrameSplit->Initialise(false, BudgetPhaseMode(), IP(), CLS());
        }
    }
    // The budget edition proposes a part only. Labels are hidden along with their boxes so that no
    // empty rows remain.
    const bool Budgeting = Karvell->BudgetEdition();
    FProposedLocationBox->setVisible(!Budgeting);
    FProposedLocationLabel->setVisible(!Budgeting);
    FProposedPartyBox->setVisible(!Budgeting);
    FProposedPartyLabel->setVisible(!Budgeting);
    FUpdating = false;
}

void TEditPendingDisbursementWindow::ListBoxClick()
{
    TEditDisbursementWindow::ListBoxClick();
    QListWidgetItem* Item = FListBox->currentItem();
    const bool Split = Item && Item->text() == QLatin1String("Split Work");
    // The split panel and the lower half of the general page take turns in the same place.
    FSplitPanel->setVisible(Split);
    FGeneralLower->setVisible(!Split);
    FPercentageBox->setVisible(!Split);
    FPercentageLabel->setVisible(!Split);
    // Runs after the percentage controls have been shown again, so that its own choice of what to
    // show has the last word.
    if (!Split)
        ShowModeControls();
}

void TEditPendingDisbursementWindow::AmountBoxEnter() { CurrentAmount = StrToMoney(FAmountBox->text()); }

void TEditPendingDisbursementWindow::VatBoxEnter() { CurrentVAT = StrToMoney(FVatBox->text()); }

// Serves both boxes; one that is not the amount box is taken to be the VAT box. Values are
// compared, not texts, so changing "5" to "5.00" is no edit and passes even while percentage
// splits exist.
bool TEditPendingDisbursementWindow::AmountVATExit(QLineEdit* Box)
{
    const bool Amount = Box == FAmountBox;
    const Currency Kept = Amount ? CurrentAmount : CurrentVAT;
    Currency Value;
    auto Refuse = [Box, Kept](const QString& Message, bool Focus) {
        Prompt().ShowMessage(Message, TPromptKind::Warning);
        // The last accepted value goes back before any focus change, since entering the box reads
        // its text as the new accepted value. Only unreadable text brings the focus back.
        Box->setText(Kept.ToFixedText(2));
        if (Focus)
            Box->setFocus(Qt::OtherFocusReason);
        return false;
    };
    if (!TryStrToMoney(Box->text(), Value))
        return Refuse(QStringLiteral("That is not a valid amount"), true);
    if (Value == Kept)
        return true;
    if (FFrameSplit->SplitPercentBox()->isChecked() && FFrameSplit->RowCount() > 0)
        return Refuse(QStringLiteral("You cannot change this value whilst percentage splits exist."), false);
    if (Amount) {
        // The box holds what remains after the splits: 10.00 typed with rows adding up to 250
        // pence gives a total of 1000 + 250 = 1250.
        FFrameSplit->Total = PenceOf(Value) + FFrameSplit->SumSplits();
        CurrentAmount = Value;
    } else {
        FFrameSplit->TotalVAT = Value + FFrameSplit->SumVATSplits();
        CurrentVAT = Value;
    }
    return true;
}

bool TEditPendingDisbursementWindow::LeaveFocusedBox()
{
    QWidget* Focus = focusWidget();
    if (Focus == FAmountBox || Focus == FVatBox)
        return AmountVATExit(static_cast<QLineEdit*>(Focus));
    return TEditDisbursementWindow::LeaveFocusedBox();
}

bool TEditPendingDisbursementWindow::eventFilter(QObject* Watched, QEvent* Event)
{
    // Checked before the base class sees the event, so a refused amount is already restored by
    // then. FUpdating keeps this quiet while FormShow fills the boxes.
    if ((Watched == FAmountBox || Watched == FVatBox) && !FUpdating
        && (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut)
        && kr::CountsAsEnterOrLeave(static_cast<QFocusEvent*>(Event))) {
        if (Event->type() == QEvent::FocusIn)
            Watched == FAmountBox ? AmountBoxEnter() : VatBoxEnter();
        else
            AmountVATExit(static_cast<QLineEdit*>(Watched));
    }
    if (Watched == FProposedLocationBox && Event->type() == QEvent::KeyPress) {
        const QString Text = static_cast<QKeyEvent*>(Event)->text();
        if (!Text.isEmpty() && ProposedLocationBoxKeyPress(Text.at(0)))
            return true;
    }
    return TEditDisbursementWindow::eventFilter(Watched, Event);
}

bool TEditPendingDisbursementWindow::ProposedLocationBoxKeyPress(QChar Key)
{
    return LocationKey(FProposedLocationBox, Key, false);
}

void TEditPendingDisbursementWindow::LoadSplitFields(TSplitPendingForm& Dialog)
{
    LoadCommonSplitFields(Dialog, FDescBox->textCursor().selectedText(), DescText(), FProposedPartBox,
                          FProposedPartyBox, FProposedLocationBox, FPhaseBox, FTaskBox, FActivityBox);
}

void TEditPendingDisbursementWindow::SetCurrentAmount(int64_t Pence)
{
    // 1250 pence is shown as 12.50. The same value is kept as accepted, so leaving the box
    // afterwards does not count as an edit and does not move the total.
    const Currency Value = Currency::FromPence(Pence);
    FAmountBox->setText(Value.ToFixedText(2));
    CurrentAmount = Value;
}

void TEditPendingDisbursementWindow::SetCurrentVAT(Currency Value)
{
    FVatBox->setText(Value.ToPlainText(0));
    CurrentVAT = Value;
}

int TEditPendingDisbursementWindow::SplitRowCount() const { return FFrameSplit->RowCount(); }

void TEditPendingDisbursementWindow::WriteChanges()
{
    TEditDisbursementWindow::WriteChanges();
    const QList<TPendingDisbursement*> P = kr::ItemsOf<TPendingDisbursement>(ObList());
    for (TPendingDisbursement* X : P)
        WriteProposals(X, FProposedPartBox, FProposedPartyBox, FProposedLocationBox);
    // As with attendances, the item must be fully written before the split items are made from it.
    if (!P.isEmpty())
        FFrameSplit->CreateSplitItems(P.last());
}

// Registration ---------------------------------------------------------------------------------

namespace kr {

void RegisterWorkEditors(TCommandHub& Hub)
{
    // The string is the key by which a window is looked up, so it must match the class name
    // exactly.
    RegisterEditWindow(QStringLiteral("TEditAttendanceWindow"),
                       [](QWidget* Owner) { return std::make_unique<TEditAttendanceWindow>(Owner); });
    RegisterEditWindow(QStringLiteral("TEditDisbursementWindow"),
                       [](QWidget* Owner) { return std::make_unique<TEditDisbursementWindow>(Owner); });
    RegisterEditWindow(QStringLiteral("TEditPendingAttendanceWindow"),
                       [](QWidget* Owner) { return std::make_unique<TEditPendingAttendanceWindow>(Owner); });
    RegisterEditWindow(QStringLiteral("TEditPendingDisbursementWindow"),
                       [](QWidget* Owner) { return std::make_unique<TEditPendingDisbursementWindow>(Owner); });
    // An attendance's own disbursements in their grid window, modally, its
    // Close reading OK.
    Hub.RegisterListOpener(wtEmbeddedDisbs, [](const QList<TkrObj*>& Objects, TkrDataType) {
        // Anything but exactly one attendance gives false, which tells the hub that no window was
        // opened.
        auto* Att = Objects.size() == 1 ? dynamic_cast<TAttendance*>(Objects.first()) : nullptr;
        if (!Att)
            return false;
        TkrObj* Was = AttsUI->CurrentAttendance();
        AttsUI->SetCurrentAttendance(Att);
        // Puts the former attendance back however the function is left. It is declared before the
        // form, so the form is destroyed first and never outlives the attendance it was opened
        // for.
        const auto Restore = qScopeGuard([Was] { AttsUI->SetCurrentAttendance(Was); });
        // The active modal window becomes the parent, which keeps the list in front of the editor
        // that opened it.
        TDisbsForm Form(QApplication::activeModalWidget());
        Form.SetWindowType(wtEmbeddedDisbs);
        Form.CloseBtn()->setText(QStringLiteral("OK"));
        Form.setWindowModality(Qt::ApplicationModal);
        Form.exec();
        return true;
    });
    // The edited procedural step's attendances or disbursements, from the
    // step editor's buttons: the step is made its list's current item while
    // the window shows.
    const auto StepOpener = [](TkrWindowType Type) {
        // Type is captured by value, because the returned opener is kept by the hub and runs long
        // after this call has ended.
        return [Type](const QList<TkrObj*>& Objects, TkrDataType) {
            auto* Step = Objects.size() == 1 ? dynamic_cast<TProceduralStep*>(Objects.first()) : nullptr;
            TGridObject* Up = Step ? Step->Parent() : nullptr;
            // A step without a parent, or whose parent is not a list, cannot be made current, so
            // the opener declines before changing anything.
            auto* Steps = Up && Up->IsList() ? static_cast<TGridList*>(Up) : nullptr;
            if (!Steps)
                return false;
            // The index is saved before the step is selected and restored once the form has gone,
            // so the list ends up where the user had it.
            const int Was = Steps->CurrentItemIndex();
            Steps->SetCurrentItem(Step);
            const auto Restore = qScopeGuard([Steps, Was] { Steps->SetCurrentItemIndex(Was); });
            std::unique_ptr<TWorkListForm> Form;
            if (Type == wtProcStepAtts)
                Form = std::make_unique<TAttsForm>(QApplication::activeModalWidget());
            else
                Form = std::make_unique<TDisbsForm>(QApplication::activeModalWidget());
            Form->SetWindowType(Type);
            Form->setWindowModality(Qt::ApplicationModal);
            Form->exec();
            return true;
        };
    };
    Hub.RegisterListOpener(wtProcStepAtts, StepOpener(wtProcStepAtts));
    Hub.RegisterListOpener(wtProcStepDisbs, StepOpener(wtProcStepDisbs));
}

} // namespace kr

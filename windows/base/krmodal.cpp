/*
 * Gives modal windows their common course: the bottom buttons, Escape and the Alt+Enter chords
 * lead to a handler, and the result that handler leaves behind decides whether the window closes.
 * The options dialog and the wizard build on this, each adding a page stack whose page 0 is the
 * page shown first. Both put themselves back to page 0 at every show, so one window object can be
 * shown again. The options dialog picks pages from its list selection, while the wizard steps
 * through them and ends in the same OK path. The delete question stands apart and is a plain
 * dialog.
 */
#include "windows/base/krmodal.h"

#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"
#include "windows/base/formui.h"

#include <QtGui/QScreen>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>

namespace {

bool KrModalAltEnter(int Key, int ShiftState, bool WithShift)
{
    if (Key != kr::vkReturn || !(ShiftState & kr::ssAlt) || (ShiftState & kr::ssCtrl))
        return false;
    // Shift must match exactly, so one chord cannot answer for both buttons: Alt+Shift+Enter with
    // WithShift false compares true with false and fails.
    return ((ShiftState & kr::ssShift) != 0) == WithShift;
}

QPushButton* KrModalButton(QWidget* Panel, const QString& Caption, const QString& Name)
{
    auto* Button = new QPushButton(Caption, Panel);
    Button->setObjectName(Name);
    // Return on a focused button presses that button (Cancel cancels);
    // with the keyboard elsewhere it presses the window's default.
    Button->setAutoDefault(true);
    // The panel must already have a layout. Buttons line up in the order of the calls.
    Panel->layout()->addWidget(Button);
    return Button;
}

} // namespace

// TkrModal --------------------------------------------------------------------------

TkrModal::TkrModal(QWidget* Parent) : TkrForm(Parent)
{
    setModal(true);
    SetCommonName(QStringLiteral("Generic Karvell Modal Window"));
    // The cast is unchecked, so the panel's layout must be a box layout. The stretch goes in first
    // and pushes the buttons to the far end.
    static_cast<QBoxLayout*>(Panel1()->layout())->addStretch(1);
    FOKBtn = KrModalButton(Panel1(), QStringLiteral("OK"), QStringLiteral("OKBtn"));
    FCancelBtn = KrModalButton(Panel1(), QStringLiteral("Cancel"), QStringLiteral("CancelBtn"));
    FHelpBtn = KrModalButton(Panel1(), QStringLiteral("Help"), QStringLiteral("HelpBtn"));
    FOKBtn->setDefault(true);
    Panel1()->show();
    connect(FOKBtn, &QPushButton::clicked, this, [this] { RunButton(mrOk, &TkrModal::OKBtnClick); });
    connect(FCancelBtn, &QPushButton::clicked, this, [this] { RunButton(mrCancel, &TkrModal::CancelBtnClick); });
    // Help does not pass through RunButton, so it neither changes the modal result nor closes the
    // window.
    connect(FHelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
}

// The handler is called through a member pointer, which still dispatches virtually, so a
// descendant's override of OKBtnClick or CancelBtnClick is the one that runs.
void TkrModal::RunButton(int Result, void (TkrModal::*Handler)())
{
    // Set beforehand so that an override which never touches the result still closes with its
    // button's value.
    FModalResult = Result;
    (this->*Handler)();
    if (FModalResult != mrNone)
        done(FModalResult);
}

void TkrModal::OKBtnClick()
{
    Commit();
    CleanUp();
    // This overwrites an earlier mrNone, so an override that wants the window to stay open must
    // set mrNone after calling this method, or not call it.
    FModalResult = mrOk;
}

void TkrModal::CancelBtnClick()
{
    CleanUp();
    FModalResult = mrCancel;
}

void TkrModal::HelpBtnClick()
{
    FormUI->ShowHelp(FHelpTopic);
}

// QDialog's own reject would close with 0, which is mrNone here, and would skip the Cancel
// handler. This way Escape also respects a handler that keeps the window open.
void TkrModal::reject()
{
    RunButton(mrCancel, &TkrModal::CancelBtnClick);
}

void TkrModal::FormShow()
{
    // Clears the result of an earlier show of the same window.
    FModalResult = mrNone;
    TkrForm::FormShow();
    // A minimum set by hand stops the layout keeping its own, so a window
    // whose controls need more room would open, and could be shrunk, with
    // them clipped and lying over each other: the minimum is raised to what
    // the layout needs, within the screen.
    QSize Needed = minimumSizeHint();
    if (const QScreen* Screen = screen())
        Needed = Needed.boundedTo(Screen->availableGeometry().size());
    // The larger value wins on each axis: a minimum of 400x300 with a layout needing 420x260
    // becomes 420x300. A window without a valid size hint keeps its minimum.
    if (Needed.isValid() && (minimumWidth() < Needed.width() || minimumHeight() < Needed.height()))
        setMinimumSize(minimumSize().expandedTo(Needed));
    // Set minimum sizes smaller than the window are the size it opens at.
    const int W = minimumWidth() > 0 && minimumWidth() < width() ? minimumWidth() : width();
    // With that 420x300 minimum, a window that stands at 640x480 opens at 420x300.
    const int H = minimumHeight() > 0 && minimumHeight() < height() ? minimumHeight() : height();
    if (W != width() || H != height())
        resize(W, H);
}

bool TkrModal::FormShortCut(int& Key, int ShiftState)
{
    if (KrModalAltEnter(Key, ShiftState, false)) {
        if (FOKBtn->isVisible() && FOKBtn->isEnabled())
            FOKBtn->click();
        // The chord counts as handled even when OK cannot be pressed, so it never goes on to the
        // base's grid and hub shortcuts.
        return true;
    }
    if (KrModalAltEnter(Key, ShiftState, true)) {
        if (FCancelBtn->isEnabled())
            FCancelBtn->click();
        return true;
    }
    return TkrForm::FormShortCut(Key, ShiftState);
}

// TkrOptionDialog -------------------------------------------------------------------

TkrOptionDialog::TkrOptionDialog(QWidget* Parent) : TkrModal(Parent)
{
    auto* Layout = new QHBoxLayout(ClientArea());
    Layout->setContentsMargins(0, 0, 0, 0);
    FSplitter1 = new QSplitter(Qt::Horizontal, ClientArea());
    FSplitter1->setObjectName(QStringLiteral("Splitter1"));
    // A splitter takes in its child widgets in the order they are made, so the list stands left
    // and the pages right.
    FSectionBox = new QListWidget(FSplitter1);
    FSectionBox->setObjectName(QStringLiteral("SectionBox"));
    FPageControl = new QStackedWidget(FSplitter1);
    FPageControl->setObjectName(QStringLiteral("PageControl"));
    FStartPage = new QWidget(FPageControl);
    FStartPage->setObjectName(QStringLiteral("StartPage"));
    auto* StartLayout = new QVBoxLayout(FStartPage);
    auto* Prompt = new QLabel(QStringLiteral("Please select an item from the list on the left"), FStartPage);
    Prompt->setAlignment(Qt::AlignCenter);
    StartLayout->addWidget(Prompt);
    FPageControl->addWidget(FStartPage);
    // Index 1 is the page stack, which takes the extra width when the window grows.
    FSplitter1->setStretchFactor(1, 1);
    Layout->addWidget(FSplitter1);
    connect(FSectionBox, &QListWidget::itemSelectionChanged, this, [this] { SectionChanged(); });
}

QListWidgetItem* TkrOptionDialog::AddSection(const QString& Caption, int Data)
{
    auto* Item = new QListWidgetItem(Caption, FSectionBox);
    // SectionChanged reads this number back. It should not be negative, since -1 stands for no
    // selection there.
    Item->setData(Qt::UserRole, Data);
    return Item;
}

// Returns the index in the stack. The start page holds 0, so the first page added gets 1 and
// belongs to section 0.
int TkrOptionDialog::AddPage(QWidget* Page)
{
    return FPageControl->addWidget(Page);
}

void TkrOptionDialog::FormShow()
{
    TkrModal::FormShow();
    FSectionBox->clearSelection();
    FSectionBox->setCurrentItem(nullptr);
    // Matches neither a section number nor the -1 of an empty selection, so the first choice after
    // a show is acted on even if it was also the last one before.
    FLastSection = -2;
    // Set directly because clearing an already empty selection sends no signal.
    FPageControl->setCurrentIndex(0);
}

void TkrOptionDialog::SectionChanged()
{
    const QList<QListWidgetItem*> Selected = FSectionBox->selectedItems();
    const int Section = Selected.isEmpty() ? -1 : Selected.first()->data(Qt::UserRole).toInt();
    // A repeated signal for the same section does not run ShowSection again.
    if (Section == FLastSection)
        return;
    FLastSection = Section;
    if (Selected.isEmpty()) {
        FPageControl->setCurrentIndex(0);
    } else if (FMultiTab) {
        // With the start page and three more, section 2 shows page 3. Section 3 would need page 4,
        // so the current page stays.
        if (Section + 1 < FPageControl->count())
            FPageControl->setCurrentIndex(Section + 1);
    } else {
        if (FPageControl->count() > 1)
            FPageControl->setCurrentIndex(1);
        // Runs after the shared page is brought up, and also when no page beyond the start page
        // was added.
        ShowSection(Section);
    }
}

// TkrWizard -------------------------------------------------------------------------

TkrWizard::TkrWizard(QWidget* Parent) : TkrModal(Parent)
{
    SetCommonName(QStringLiteral("Generic Karvell Wizard"));
    auto* Layout = new QHBoxLayout(ClientArea());
    Layout->setContentsMargins(0, 0, 0, 0);
    FSidePicture = new QLabel(ClientArea());
    FSidePicture->setObjectName(QStringLiteral("SidePicture"));
    FPages = new QStackedWidget(ClientArea());
    FPages->setObjectName(QStringLiteral("Pages"));
    FWelcomePage = new QWidget(FPages);
    FWelcomePage->setObjectName(QStringLiteral("WelcomePage"));
    FPages->addWidget(FWelcomePage);
    Layout->addWidget(FSidePicture);
    Layout->addWidget(FPages, 1);
    // Previous and Next stand before Cancel and Help; OK is not used.
    auto* Panel = static_cast<QBoxLayout*>(Panel1()->layout());
    FPreviousBtn = new QPushButton(QStringLiteral("Previous"), Panel1());
    FPreviousBtn->setObjectName(QStringLiteral("PreviousBtn"));
    FPreviousBtn->setAutoDefault(true);
    FNextBtn = new QPushButton(QStringLiteral("Next"), Panel1());
    FNextBtn->setObjectName(QStringLiteral("NextBtn"));
    FNextBtn->setAutoDefault(false);
    const int OKAt = Panel->indexOf(OKBtn());
    Panel->insertWidget(OKAt, FNextBtn);
    // Both inserts use OK's old index, so the later one ends up in front. With OK at 1, Next takes
    // 1, then Previous takes 1 and moves Next to 2.
    Panel->insertWidget(OKAt, FPreviousBtn);
    OKBtn()->setDefault(false);
    OKBtn()->hide();
    FNextBtn->setDefault(true);
    connect(FNextBtn, &QPushButton::clicked, this, [this] { NextBtnClick(); });
    connect(FPreviousBtn, &QPushButton::clicked, this, [this] { PreviousBtnClick(); });
}

int TkrWizard::AddPage(QWidget* Page)
{
    return FPages->addWidget(Page);
}

int TkrWizard::PageIndex() const
{
    return FPages->currentIndex();
}

// An index out of range changes neither page nor buttons, so an AdjustPageIndex that overshoots
// leaves the wizard where it was.
void TkrWizard::ShowPage(int Index)
{
    if (Index < 0 || Index >= FPages->count())
        return;
    FPages->setCurrentIndex(Index);
    UpdateButtons(Index);
}

void TkrWizard::FormShow()
{
    TkrModal::FormShow();
    // Also sets the buttons for the pages added since construction: a wizard with only the welcome
    // page opens with "Finish".
    ShowPage(0);
    FNextBtn->setFocus(Qt::OtherFocusReason);
}

void TkrWizard::NextBtnClick()
{
    const int Current = PageIndex();
    // With three pages, Next on page 2 finishes, while on page 1 it moves to page 2.
    if (Current >= FPages->count() - 1) {
        FinishWizard();
        // FinishWizard has run by now, so what it stores is in place before OKBtnClick commits.
        // The handler can still keep the window open with mrNone.
        RunButton(mrOk, &TkrModal::OKBtnClick);
        return;
    }
    int Index = Current + 1;
    AdjustPageIndex(Index, true);
    ShowPage(Index);
}

void TkrWizard::PreviousBtnClick()
{
    const int Current = PageIndex();
    if (Current <= 0)
        return;
    int Index = Current - 1;
    AdjustPageIndex(Index, false);
    ShowPage(Index);
}

void TkrWizard::UpdateButtons(int Page)
{
    FPreviousBtn->setEnabled(Page > 0);
    FNextBtn->setText(Page >= FPages->count() - 1 ? QStringLiteral("Finish") : QStringLiteral("Next"));
}

bool TkrWizard::FormShortCut(int& Key, int ShiftState)
{
    // Must come before TkrModal's handler, which would use up the chord on the hidden OK button
    // without effect.
    if (KrModalAltEnter(Key, ShiftState, false)) {
        if (FNextBtn->isEnabled())
            FNextBtn->click();
        return true;
    }
    return TkrModal::FormShortCut(Key, ShiftState);
}

// TDeleteDialog ---------------------------------------------------------------------

TDeleteDialog::TDeleteDialog(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle(QStringLiteral("Warning"));
    setModal(true);
    auto* Layout = new QVBoxLayout(this);
    FMajorMsgLabel = new QLabel(this);
    FMajorMsgLabel->setObjectName(QStringLiteral("MajorMsgLabel"));
    FMajorMsgLabel->setWordWrap(true);
    QFont Major = FMajorMsgLabel->font();
    Major.setBold(true);
    FMajorMsgLabel->setFont(Major);
    FMinorMsgLabel = new QLabel(this);
    FMinorMsgLabel->setObjectName(QStringLiteral("MinorMsgLabel"));
    FMinorMsgLabel->setWordWrap(true);
    Layout->addWidget(FMajorMsgLabel);
    Layout->addWidget(FMinorMsgLabel);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch(1);
    FYesBtn = new QPushButton(QStringLiteral("Yes"), this);
    FYesBtn->setObjectName(QStringLiteral("YesBtn"));
    FNoBtn = new QPushButton(QStringLiteral("No"), this);
    FNoBtn->setObjectName(QStringLiteral("NoBtn"));
    Buttons->addWidget(FYesBtn);
    Buttons->addWidget(FNoBtn);
    Layout->addLayout(Buttons);
    // Return answers No unless the user has moved the focus to Yes.
    FNoBtn->setDefault(true);
    connect(FYesBtn, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(FNoBtn, &QPushButton::clicked, this, [this] { done(mrNo); });
}

int TDeleteDialog::Ask(const QString& Major, const QString& Minor, QWidget* Parent)
{
    TDeleteDialog Dialog(Parent);
    Dialog.MajorMsgLabel()->setText(Major);
    Dialog.MinorMsgLabel()->setText(Minor);
    const int Result = Dialog.exec();
    // Escape ends the dialog with 0, which becomes mrNo here. Callers must compare with mrYes, as
    // mrNo is 7 and would also test as true.
    return Result == mrYes ? mrYes : mrNo;
}

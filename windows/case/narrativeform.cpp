/*
 * Edits up to four texts of the current bill in one shared text box, with a tab and a menu tick
 * for each. LoadTab copies a text from the bill into the box and SaveTab copies it back;
 * FLoadedTag names the text the box holds, and SaveTab refuses any other tag. Whoever switches or
 * hides a tab must therefore save first, then change the tab, then load. FSwitching silences the
 * tab bar's change signal while the window moves tabs itself, so those callers do the saving and
 * loading on their own.
 */
#include "windows/case/narrativeform.h"

#include "core/bill/bill.h"
#include "core/bill/narrativetabs.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/undohub.h"
#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"
#include "core/framework/prompt.h"
#include "core/framework/virtualkeys.h"
#include "core/model/casedetails.h"
#include "core/work/enhancementsettings.h"
#include "grid/frame/gridframeutil.h"
#include "grid/wrappers/kredit.h"
#include "hub/commandhub.h"
#include "legalaid/claim1.h"
#include "windows/base/formmessages.h"
#include "windows/base/formui.h"

#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabBar>

namespace {

// The position in these three arrays is the tag. TextOf, StoreText and the visibility calls use
// the same numbers, so a reordering here has to be made there too.
constexpr const char* TabCaptions[TNarrativeForm::TabCount] = {"Narrative", "Enhancement", "FPC Counsel",
                                                               "Value of Assets"};
constexpr const char* ItemCaptions[TNarrativeForm::TabCount] = {"Narrative", "Enhancement", "FPC Counsel",
                                                                "Value Of Assets"};
constexpr const char* ItemNames[TNarrativeForm::TabCount] = {"Narrative1", "Enhancement1", "FPCCounsel1",
                                                             "ValueOfAssets1"};

// Null when there is no bill, no case details, or the claim object is of another type; TextOf and
// StoreText both test for it.
TClaim1* CurrentClaim()
{
    TBill* Bill = Current->Bill();
    return Bill && Bill->CaseDetails() ? dynamic_cast<TClaim1*>(Bill->CaseDetails()->CLAIM1()) : nullptr;
}

} // namespace

TNarrativeForm::TNarrativeForm(QWidget* Parent) : TkrModeless(Parent)
{
    auto* L = new QVBoxLayout(ClientArea());
    L->setContentsMargins(0, 0, 0, 0);
    L->setSpacing(0);
    FTabs = new QTabBar(ClientArea());
    FTabs->setObjectName(QStringLiteral("TabControl1"));
    FTabs->setExpanding(false);
    // Adding the first tab makes it current and emits currentChanged. The handler is connected
    // further down, so nothing is loaded while the window is still being built.
    for (int Tag = 0; Tag < TabCount; ++Tag) {
        const int Index = FTabs->addTab(QString::fromLatin1(TabCaptions[Tag]));
        FTabs->setTabData(Index, Tag);
    }
    L->addWidget(FTabs);
    FBox = new TkrAddictSpellRichEdit(ClientArea());
    FBox->setObjectName(QStringLiteral("RichEdit1"));
    FBox->setAcceptRichText(false);
    FBox->installEventFilter(this);
    FBox->setContextMenuPolicy(Qt::DefaultContextMenu);
    L->addWidget(FBox, 1);

    FMenu = new QMenu(this);
    FMenu->setObjectName(QStringLiteral("PopupMenu1"));
    for (int Tag = 0; Tag < TabCount; ++Tag) {
        QAction* Item = FMenu->addAction(QString::fromLatin1(ItemCaptions[Tag]));
        Item->setObjectName(QString::fromLatin1(ItemNames[Tag]));
        Item->setCheckable(true);
        Item->setData(Tag);
        // Connected to triggered, not toggled: PreparePopup sets the ticks by code, which emits
        // toggled but not triggered, so refreshing the menu shows or hides no tab.
        connect(Item, &QAction::triggered, this, [this, Tag] { TabItemClick(Tag); });
        FTabItems[size_t(Tag)] = Item;
    }
    FMenu->addSeparator();
    const auto Add = [this](const char* Caption, const char* Name) {
        QAction* Item = FMenu->addAction(QString::fromLatin1(Caption));
        Item->setObjectName(QString::fromLatin1(Name));
        // -1 is no tab's tag, which keeps these items apart from the tab items above.
        Item->setData(-1);
        return Item;
    };
    FCutMenu = Add("Cut", "CutMenu");
    FCopyMenu = Add("Copy", "CopyMenu");
    FPasteMenu = Add("Paste", "PasteMenu");
    FAddToRedactMenu = Add("Add to redaction list", "AddToRedactMenu");
    connect(FCutMenu, &QAction::triggered, FBox, &QTextEdit::cut);
    connect(FCopyMenu, &QAction::triggered, FBox, &QTextEdit::copy);
    connect(FPasteMenu, &QAction::triggered, FBox, &QTextEdit::paste);
    connect(FAddToRedactMenu, &QAction::triggered, this, [this] { AddToRedactClick(); });

    // The bar has already moved on when this runs, so the text to store is found through
    // FLoadedTag and not through the current tab.
    connect(FTabs, &QTabBar::currentChanged, this, [this](int) {
        if (FSwitching)
            return;
        // The text of the tab left goes into the bill first.
        if (FDataLoaded && FLoadedTag >= 0)
            SaveTab(FLoadedTag);
        LoadTab(-1);
    });
    connect(FTabs, &QTabBar::tabCloseRequested, this,
            [this](int Index) { CloseTab(FTabs->tabData(Index).toInt()); });
    resize(520, 360);
}

// Tabs -------------------------------------------------------------------------

int TNarrativeForm::TabIndexOfTag(int Tag) const
{
    for (int i = 0; i < FTabs->count(); ++i)
        if (FTabs->tabData(i).toInt() == Tag)
            return i;
    return -1;
}

bool TNarrativeForm::TabVisible(int Tag) const
{
    const int Index = TabIndexOfTag(Tag);
    return Index >= 0 && FTabs->isTabVisible(Index);
}

int TNarrativeForm::CurrentTag() const
{
    const int Index = FTabs->currentIndex();
    // A hidden tab can still be the bar's current index; it counts as no tab here, and LoadTab
    // then asks the user what to do.
    if (Index < 0 || !FTabs->isTabVisible(Index))
        return -1;
    return FTabs->tabData(Index).toInt();
}

// Hiding the current tab makes the bar choose another one, and FSwitching keeps that change from
// saving or loading. Hiding the loaded tab also drops FLoadedTag, after which SaveTab can no
// longer store the box's text: save before calling this, and load afterwards.
void TNarrativeForm::SetTabVisible(int Tag, bool Visible)
{
    const int Index = TabIndexOfTag(Tag);
    if (Index < 0 || FTabs->isTabVisible(Index) == Visible)
        return;
    // The former value is put back instead of false, so a call made while the flag is already set
    // does not clear it too early.
    const bool Was = FSwitching;
    FSwitching = true;
    FTabs->setTabVisible(Index, Visible);
    FSwitching = Was;
    if (!Visible && FLoadedTag == Tag)
        FLoadedTag = -1;
}

// Shows the tab before selecting it, because CurrentTag reports -1 for a hidden one. The box still
// holds the former text until LoadTab runs.
void TNarrativeForm::MakeCurrent(int Tag)
{
    const int Index = TabIndexOfTag(Tag);
    if (Index < 0)
        return;
    const bool Was = FSwitching;
    FSwitching = true;
    FTabs->setTabVisible(Index, true);
    FTabs->setCurrentIndex(Index);
    FSwitching = Was;
}

void TNarrativeForm::UpdateCloseButton()
{
    int Visible = 0;
    for (int Tag = 0; Tag < TabCount; ++Tag)
        Visible += TabVisible(Tag) ? 1 : 0;
    // The last visible tab gets no close button, and CloseTab reads this same setting as its
    // guard.
    FTabs->setTabsClosable(Visible > 1);
}

QWidget* TNarrativeForm::GetIndexedControl(int Index)
{
    if (Index < 0 || Index >= TabCount)
        return nullptr;
    // The text being left is stored before LoadTab overwrites the box. Nothing is stored before
    // FormShow has finished its first load.
    if (FDataLoaded && FLoadedTag >= 0 && FLoadedTag != Index)
        SaveTab(FLoadedTag);
    MakeCurrent(Index);
    UpdateCloseButton();
    LoadTab(Index);
    return FBox;
}

// Texts ------------------------------------------------------------------------

QString TNarrativeForm::TextOf(int Tag) const
{
    TBill* Bill = Current->Bill();
    if (!Bill)
        return QString();
    // A missing enhancement or claim reads as an empty text, so its tab can still be shown.
    switch (Tag) {
    case 0: return Bill->Narrative();
    case 1: return Bill->Enhancement() ? Bill->Enhancement()->Description() : QString();
    case 2: {
        const TClaim1* Claim = CurrentClaim();
        return Claim ? Claim->CounselFPC() : QString();
    }
    case 3: return Bill->ValueOfAssets();
    default: return QString();
    }
}

void TNarrativeForm::StoreText(int Tag, const QString& Text)
{
    TBill* Bill = Current->Bill();
    if (!Bill)
        return;
    // Cases 0 and 3 compare the expanded text with the stored one, so leaving the box without a
    // change adds no undo entry. The entry is created before the setter runs, because it reads the
    // old text from the bill. Cases 1 and 2 call their setter at each save and create no entry
    // here.
    switch (Tag) {
    case 0:
        // The setters record nothing: the window's entry holds the text as it
        // was, so that undo gives it back (the history's own Parts do the same).
        if (const QString Expanded = Karvell->ExpandString(Text, Bill); Expanded != Bill->Narrative()) {
            UndoUI->CreateUserEdit(udNarrative, Bill->Narrative(), Expanded, wtNarrative);
            Bill->SetNarrative(Text);
        }
        break;
    case 1:
        if (Bill->Enhancement())
            Bill->Enhancement()->SetDescription(Text);
        break;
    case 2:
        if (TClaim1* Claim = CurrentClaim())
            Claim->SetCounselFPC(Text);
        break;
    case 3:
        if (const QString Expanded = Karvell->ExpandString(Text, Bill); Expanded != Bill->ValueOfAssets()) {
            UndoUI->CreateUserEdit(udValueOfAssets, Bill->ValueOfAssets(), Expanded, wtNarrative);
            Bill->SetValueOfAssets(Text);
        }
        break;
    default: break;
    }
}

// With no visible current tab the tag becomes -1 whatever was passed, which leads to the question
// below. Otherwise -1 means the current tab.
void TNarrativeForm::LoadTab(int Tag)
{
    if (CurrentTag() < 0)
        Tag = -1;
    else if (Tag == -1)
        Tag = CurrentTag();
    const bool HasBill = Current->Bill() != nullptr;
    FTabs->setEnabled(HasBill);
    FBox->setEnabled(HasBill);
    if (!HasBill) {
        // With -1 here a later SaveTab stops at its tag test, so text left in the disabled box is
        // not written to the next bill.
        FLoadedTag = -1;
        return;
    }
    if (Tag == -1) {
        if (Prompt().Ask(QStringLiteral("No tabs are visible! Do you want to make the narrative visible?"),
                         TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No},
                         TPromptAnswer::No) == TPromptAnswer::Yes) {
            // MakeCurrent loads nothing, so the method carries on with tag 0 and fills the box
            // itself.
            MakeCurrent(0);
            UpdateCloseButton();
            Tag = 0;
        } else {
            FBox->setEnabled(false);
            FLoadedTag = -1;
            return;
        }
    }
    const QString Text = TextOf(Tag);
    // setPlainText moves the cursor to the start and empties the box's own undo history, so it is
    // skipped when the same tab already shows the same text. A change of tab calls it even for
    // equal texts, so that one tab's undo steps do not carry over to another.
    if (FBox->toPlainText() != Text || FLoadedTag != Tag)
        FBox->setPlainText(Text);
    FBox->document()->setModified(false);
    FLoadedTag = Tag;
}

void TNarrativeForm::SaveTab(int Tag)
{
    if (Tag == -1)
        Tag = CurrentTag();
    // Keeps one text from landing in another's field. With tag 0 loaded, SaveTab(2) returns here
    // and the narrative is not stored as the counsel's text.
    if (Tag < 0 || Tag != FLoadedTag)
        return;
    // Abbreviations are expanded in the box first, so the text read on the next lines is the
    // expanded one.
    FormUI->ExpandAbbreviationsInComponent(FBox, true);
    if (Current->Bill())
        StoreText(Tag, FBox->toPlainText());
}

// Refreshes --------------------------------------------------------------------

void TNarrativeForm::UpdateControls()
{
    TkrModeless::UpdateControls();
    // Visibility is set afresh from the two modes, so a tab the user closed shows again if its
    // mode is on. The menu items follow the modes too, and TabItemClick relies on that when it
    // looks for other open tabs.
    SetTabVisible(0, true);
    SetTabVisible(1, CLS());
    SetTabVisible(2, CLS());
    SetTabVisible(3, COP());
    FTabItems[1]->setVisible(CLS());
    FTabItems[2]->setVisible(CLS());
    FTabItems[3]->setVisible(COP());
    if (!CLS() && !COP())
        MakeCurrent(0);
    else if (CurrentTag() < 0)
        MakeCurrent(0);
    UpdateCloseButton();
    // Fills the box from the bill, so a text changed elsewhere appears. Box text not yet stored is
    // replaced where it differs.
    LoadTab(-1);
}

void TNarrativeForm::CLSIPRefresh()
{
    TkrModeless::CLSIPRefresh();
    UpdateControls();
}

void TNarrativeForm::WindowUpdateEx()
{
    TkrModeless::WindowUpdateEx();
    UpdateControls();
}

// Restores the tabs kept with the bill. It loads no text; FormShow does that with LoadTab after
// the base call.
void TNarrativeForm::ApplySettings()
{
    TkrModeless::ApplySettings();
    TBill* Bill = Current->Bill();
    if (!Bill || !Bill->NarrativeTabs())
        return;
    const TNarrativeTabs* T = Bill->NarrativeTabs();
    SetTabVisible(0, T->Main());
    SetTabVisible(1, T->Enh());
    SetTabVisible(2, T->FPC());
    SetTabVisible(3, T->ValueOfAssets());
    UpdateCloseButton();
    const int Index = TabIndexOfTag(T->Current());
    // Tested first because MakeCurrent would show a tab that the stored settings hide.
    if (Index >= 0 && FTabs->isTabVisible(Index))
        MakeCurrent(T->Current());
}

void TNarrativeForm::SaveTabSettings()
{
    TBill* Bill = Current->Bill();
    if (!Bill || !Bill->NarrativeTabs())
        return;
    TNarrativeTabs* T = Bill->NarrativeTabs();
    T->SetMain(TabVisible(0));
    T->SetEnh(TabVisible(1));
    T->SetFPC(TabVisible(2));
    T->SetValueOfAssets(TabVisible(3));
    // No current tab is stored as 0, the narrative, so ApplySettings gets a tag it can look up.
    const int Tag = CurrentTag();
    T->SetCurrent(Tag < 0 ? 0 : Tag);
}

// The window's life ------------------------------------------------------------

void TNarrativeForm::FormShow()
{
    SetCommonName(QStringLiteral("Narrative Window"));
    TkrModeless::FormShow();
    FBox->setFont(kr::ToQFont(Karvell->Options().NarrativeFont()));
    LoadTab(-1);
    // Set after the first load. Until then the tab handler and GetIndexedControl store nothing, as
    // the box holds no text of the user's yet.
    FDataLoaded = true;
    FBox->setFocus();
}

void TNarrativeForm::FormClose()
{
    SaveTab(-1);
    TkrModeless::FormClose();
    SaveTabSettings();
}

void TNarrativeForm::FormActivate()
{
    TkrModeless::FormActivate();
    // The box is what the window is for: typing goes into it, never to the
    // buttons below (a refresh that disabled it for a moment moved the
    // focus on).
    if (FBox->isEnabled() && !FBox->hasFocus())
        FBox->setFocus();
}

void TNarrativeForm::FormDeactivate()
{
    TkrModeless::FormDeactivate();
    SaveTab(-1);
}

void TNarrativeForm::Commit()
{
    TkrModeless::Commit();
    // Without the focus the box was already stored by the FocusOut branch of eventFilter.
    if (FBox->hasFocus())
        SaveTab(-1);
}

void TNarrativeForm::ControlChanged(TkrControlChangedEvent& Event)
{
    // The bill's setters journal the texts themselves.
    Event.Answer = nullptr;
}

bool TNarrativeForm::FormShortCut(int& Key, int ShiftState)
{
    // Commands see the stored text.
    if (kr::IsFunctionVirtualKey(Key))
        SaveTab(-1);
    return TkrModeless::FormShortCut(Key, ShiftState);
}

bool TNarrativeForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FBox) {
        switch (Event->type()) {
        case QEvent::FocusOut:
            // Opening a menu also takes the focus away. Saving and reloading then could replace
            // the text and lose the selection that Cut, Copy and the redaction item work on.
            if (static_cast<QFocusEvent*>(Event)->reason() != Qt::PopupFocusReason) {
                SaveTab(-1);
                LoadTab(-1);
            }
            break;
        // Ticks and enabled items are set just before the menu opens. Returning true keeps the
        // box's built-in menu from opening as well.
        case QEvent::ContextMenu:
            PreparePopup();
            FMenu->exec(static_cast<QContextMenuEvent*>(Event)->globalPos());
            return true;
        case QEvent::KeyPress: {
            // Right Shift + right Ctrl + X expands the abbreviations in place.
            auto* Key = static_cast<QKeyEvent*>(Event);
            // Qt's modifiers do not tell left from right, so FormUI supplies the side. Returning
            // true below keeps the X from reaching the box.
            const int Shift = FormUI->ShiftState(Key->modifiers(), Qt::NoButton);
            if (Key->key() == Qt::Key_X && (Shift & kr::ssRightShift) && (Shift & kr::ssRightCtrl)) {
                FormUI->ExpandAbbreviationsInComponent(FBox, false);
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return TkrModeless::eventFilter(Watched, Event);
}

// The menu ---------------------------------------------------------------------

void TNarrativeForm::PreparePopup()
{
    for (int Tag = 0; Tag < TabCount; ++Tag)
        FTabItems[size_t(Tag)]->setChecked(TabVisible(Tag));
    const bool Selected = FBox->textCursor().hasSelection();
    FCutMenu->setEnabled(Selected);
    FCopyMenu->setEnabled(Selected);
    FAddToRedactMenu->setEnabled(Selected);
    const QClipboard* Clip = QGuiApplication::clipboard();
    FPasteMenu->setEnabled(Clip && !Clip->text().isEmpty());
}

// Refuses to hide the last tab. With ticks on 0 and 1, a click on 1 unticks it, 0 is still ticked,
// and tab 1 is stored and hidden. With a tick on 0 alone, a click on 0 leaves none, so the tick is
// put back and the message shown.
void TNarrativeForm::TabItemClick(int Tag)
{
    QAction* Item = FTabItems[size_t(Tag)];
    // The action has toggled its tick already.
    bool OtherTicked = false;
    // Invisible items belong to a mode that is off; counting their ticks could leave the window
    // without a tab.
    for (int Other = 0; Other < TabCount; ++Other)
        if (Other != Tag && FTabItems[size_t(Other)]->isChecked() && FTabItems[size_t(Other)]->isVisible())
            OtherTicked = true;
    if (Item->isChecked() || OtherTicked) {
        // Stored before SetTabVisible, which forgets the loaded tag.
        if (!Item->isChecked() && FLoadedTag == Tag)
            SaveTab(Tag);
        SetTabVisible(Tag, Item->isChecked());
        UpdateCloseButton();
        // True after the loaded tab was hidden. Showing or hiding another tab leaves the box as it
        // is, cursor included.
        if (FLoadedTag < 0 && CurrentTag() >= 0)
            LoadTab(-1);
        return;
    }
    Item->setChecked(true);
    ShowMessage(QStringLiteral("You cannot close all tabs. If you want to close this tab please enable another tab "
                               "first."));
}

void TNarrativeForm::CloseTab(int Tag)
{
    if (!FTabs->tabsClosable())
        return;
    // Does nothing unless the closed tab is the loaded one, and has to come before the tab is
    // hidden.
    SaveTab(Tag);
    FTabItems[size_t(Tag)]->setChecked(false);
    SetTabVisible(Tag, false);
    UpdateCloseButton();
    LoadTab(-1);
}

void TNarrativeForm::AddToRedactClick()
{
    // Trimming serves the test for a blank selection; the text added keeps its outer spaces.
    const QString Text = FBox->textCursor().selectedText();
    if (TFile* File = Current->MyFile(); File && !Text.trimmed().isEmpty())
        File->AddRedactStringPair(Text, QString(), true);
}

void RegisterNarrativeWindow(TCommandHub& Hub, TNarrativeForm*& Slot)
{
    // The opener keeps a reference to Slot, so the variable has to live as long as the hub can
    // call it.
    Hub.RegisterOpener(wtNarrative, [&Slot] { TkrModeless::CreateSingleInstance(Slot, wtNarrative); });
}

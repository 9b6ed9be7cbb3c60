/*
 * Two modal windows, for the profiles and for the toolbars, and the openers through which the hub
 * shows them. The profiles window acts at once: a change goes straight to TKarvell and the list is
 * then refilled from it. The toolbars window works on a copy: Fill loads the state into the map
 * FShown, the ticks change that map, and only OK writes it to the options and the main window and
 * saves. The profiles opener also sets the window hooks of the application object before it shows
 * its window, so that they are in place when a profile is switched.
 */
#include "app/profilesform.h"

#include "app/actionlist.h"
#include "app/karvellapp.h"
#include "app/mainform.h"
#include "app/uihub.h"
#include "core/framework/kroptions.h"
#include "core/framework/prompt.h"
#include "core/framework/toolbarsettings.h"
#include "core/framework/windowtypes.h"
#include "windows/base/krform.h"

#include <QtGui/QFont>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolBar>

namespace {

QPushButton* SideButton(QWidget* Parent, QBoxLayout* Layout, const QString& Caption, const QString& Name)
{
    auto* Button = new QPushButton(Caption, Parent);
    Button->setObjectName(Name);
    Layout->addWidget(Button);
    return Button;
}

// The toolbars window is opened with only the application object at hand, so the main window is
// looked up among the top-level widgets. The result may be null; the toolbars window then works on
// the options alone.
TMainForm* FindMainForm()
{
    for (QWidget* W : QApplication::topLevelWidgets())
        if (auto* Main = qobject_cast<TMainForm*>(W))
            return Main;
    return nullptr;
}

const QString NoProfile = QStringLiteral("(No profile: the local settings)");

} // namespace

// TProfilesForm ---------------------------------------------------------------

TProfilesForm::TProfilesForm(TKarvell& KR, QWidget* Parent) : TkrModal(Parent), FKR(KR)
{
    setObjectName(QStringLiteral("ProfilesForm"));
    SetWindowType(wtProfiles);
    SetCommonName(QStringLiteral("Profiles"));
    auto* Layout = new QHBoxLayout(ClientArea());
    FList = new QListWidget(ClientArea());
    FList->setObjectName(QStringLiteral("ProfileList"));
    Layout->addWidget(FList, 1);
    auto* Side = new QVBoxLayout;
    Layout->addLayout(Side);
    FAddBtn = SideButton(ClientArea(), Side, QStringLiteral("&Add"), QStringLiteral("AddBtn"));
    FAddBtn->setToolTip(QStringLiteral("A new profile from the current settings"));
    FAddFromFileBtn = SideButton(ClientArea(), Side, QStringLiteral("Add from &File..."),
                                 QStringLiteral("AddFromFileBtn"));
    FAddFromFileBtn->setToolTip(QStringLiteral("A new profile from a local settings file"));
    FRenameBtn = SideButton(ClientArea(), Side, QStringLiteral("&Rename"), QStringLiteral("RenameBtn"));
    FDeleteBtn = SideButton(ClientArea(), Side, QStringLiteral("&Delete"), QStringLiteral("DeleteBtn"));
    FUseBtn = SideButton(ClientArea(), Side, QStringLiteral("&Use"), QStringLiteral("UseBtn"));
    Side->addStretch(1);
    // The changes are made at once: the window only closes.
    CancelBtn()->hide();
    OKBtn()->setText(QStringLiteral("Close"));
    connect(FAddBtn, &QPushButton::clicked, this, &TProfilesForm::AddBtnClick);
    connect(FAddFromFileBtn, &QPushButton::clicked, this, &TProfilesForm::AddFromFileBtnClick);
    connect(FRenameBtn, &QPushButton::clicked, this, &TProfilesForm::RenameBtnClick);
    connect(FDeleteBtn, &QPushButton::clicked, this, &TProfilesForm::DeleteBtnClick);
    connect(FUseBtn, &QPushButton::clicked, this, &TProfilesForm::UseBtnClick);
    connect(FList, &QListWidget::currentRowChanged, this, [this] { UpdateControls(); });
    // The double click has already made its row the current one, so UseBtnClick acts on the row
    // clicked.
    connect(FList, &QListWidget::itemDoubleClicked, this, [this] { UseBtnClick(); });
    // Name comes in as the text to start from and is replaced only on OK. False means cancelled,
    // and the callers then change nothing.
    AskName = [this](const QString& Caption, QString& Name) {
        bool Ok = false;
        const QString Typed = QInputDialog::getText(this, Caption, QStringLiteral("Name of the profile:"),
                                                    QLineEdit::Normal, Name, &Ok);
        if (Ok)
            Name = Typed;
        return Ok;
    };
    // Cancelling gives an empty name, which AddFromFileBtnClick takes as no choice.
    ChooseFile = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Choose a local settings file"), FKR.SettingsFolder(),
                                            QStringLiteral("Local settings (*.xml)"));
    };
    Refill(FKR.DefaultProfile() + 1);
    setMinimumSize(480, 300);
}

void TProfilesForm::Execute(TKarvell& KR, TUI* Hub)
{
    TProfilesForm Form(KR, QApplication::activeWindow());
    // With a hub, the calculation thread is stopped before the settings change under it and the
    // totals are updated afterwards. Without one, both functions stay empty and UseBtnClick skips
    // them.
    if (Hub) {
        Form.BeforeSwitch = [Hub] { Hub->StopCalcThread(true); };
        Form.AfterSwitch = [Hub] { Hub->UpdateTotals(true); };
    }
    Form.exec();
}

// Rebuilds the list from FKR and selects row Select, counted with the local settings as row 0. A
// row outside the list falls back to 0: with two profiles the rows are 0 to 2, so 3 selects row 0.
void TProfilesForm::Refill(int Select)
{
    FList->clear();
    // Made first so that it takes row 0, on which the shift by one between rows and profiles
    // rests. Passing the list to the constructor both adds the item and gives the list ownership.
    auto* None = new QListWidgetItem(NoProfile, FList);
    const QStringList& Names = FKR.Profiles();
    for (const QString& Name : Names)
        new QListWidgetItem(Name, FList);
    // The one in use is marked in words and in bold.
    if (QListWidgetItem* Used = FList->item(FKR.DefaultProfile() + 1)) {
        // The mark becomes part of the item's text, so a profile's name has to be read from
        // FKR.Profiles(), never from the list.
        Used->setText(Used->text() + QStringLiteral("  (in use)"));
        QFont Bold = Used->font();
        Bold.setBold(true);
        Used->setFont(Bold);
    }
    (void)None;
    FList->setCurrentRow(Select >= 0 && Select < FList->count() ? Select : 0);
    // The buttons depend on the profile in use as well as on the row, so they are set again here
    // whether or not the selection raised a signal.
    UpdateControls();
}

// Row 0 gives -1, the value for no profile, and row 3 gives profile 2. With no row selected,
// currentRow is -1 and the result -2, which matches neither a profile nor the local settings.
int TProfilesForm::SelectedProfile() const { return FList->currentRow() - 1; }

void TProfilesForm::UpdateControls()
{
    TkrModal::UpdateControls();
    const int Profile = SelectedProfile();
    if (!FRenameBtn)
        return;
    FRenameBtn->setEnabled(Profile >= 0);
    // The local settings (-1) can be used but not renamed or deleted, and the profile in use
    // cannot be deleted while it is in use.
    FDeleteBtn->setEnabled(Profile >= 0 && Profile != FKR.DefaultProfile());
    // The row is checked too because the -2 of an empty selection also differs from the profile in
    // use.
    FUseBtn->setEnabled(Profile != FKR.DefaultProfile() && FList->currentRow() >= 0);
}

// Shared by both add buttons; an empty FromFile stands for the current settings as the source.
void TProfilesForm::Add(const QString& FromFile)
{
    QString Name;
    if (!AskName || !AskName(QStringLiteral("New Profile"), Name))
        return;
    // Profile n sits in row n + 1, so the new count is the row of the last profile: two before,
    // three now, row 3. When AddProfile returns false, the list and its selection stay as they
    // were.
    if (FKR.AddProfile(Name, FromFile))
        Refill(int(FKR.Profiles().size()));
}

void TProfilesForm::AddBtnClick() { Add(QString()); }

void TProfilesForm::AddFromFileBtnClick()
{
    const QString File = ChooseFile ? ChooseFile() : QString();
    if (!File.isEmpty())
        Add(File);
}

void TProfilesForm::RenameBtnClick()
{
    // Both the local settings and an empty selection give a negative number, which must not reach
    // Profiles().at below.
    const int Profile = SelectedProfile();
    if (Profile < 0)
        return;
    QString Name = FKR.Profiles().at(Profile);
    if (!AskName || !AskName(QStringLiteral("Rename Profile"), Name))
        return;
    if (FKR.RenameProfile(Profile, Name))
        Refill(Profile + 1);
}

void TProfilesForm::DeleteBtnClick()
{
    const int Profile = SelectedProfile();
    if (Profile < 0)
        return;
    // No is the default answer, so a script run, where nobody presses a button, deletes nothing.
    if (Prompt().Ask(QStringLiteral("Do you want to delete the profile \"%1\" and its settings file?")
                         .arg(FKR.Profiles().at(Profile)),
                     TPromptKind::Confirmation, {TPromptAnswer::Yes, TPromptAnswer::No},
                     TPromptAnswer::No) != TPromptAnswer::Yes)
        return;
    // The next profile moves up into the freed row, so the same row is selected again, or the new
    // last one if the end was deleted. With three profiles, deleting profile 2 leaves two, and
    // min(3, 2) selects row 2.
    if (FKR.DeleteProfile(Profile))
        Refill(std::min(Profile + 1, int(FKR.Profiles().size())));
}

void TProfilesForm::UseBtnClick()
{
    // A double click comes here whatever the state of the Use button, so the profile in use is
    // turned away here as well.
    const int Profile = SelectedProfile();
    if (Profile == FKR.DefaultProfile())
        return;
    if (BeforeSwitch)
        BeforeSwitch();
    FKR.UseProfile(Profile);
    if (AfterSwitch)
        AfterSwitch();
    // Selects what FKR now reports as in use, not the row clicked, so the list shows the real
    // outcome of the switch.
    Refill(FKR.DefaultProfile() + 1);
}

// TToolbarSettingsForm ----------------------------------------------------------

namespace {

// The row of a toolbar button's command.
const TActionRow* ButtonRow(const QString& Button)
{
    // Commands without a toolbar button have a null Button and are passed over. An unknown name
    // gives null.
    for (const TActionRow& Row : kr::ActionTable())
        if (Row.Button && Button == QLatin1String(Row.Button))
            return &Row;
    return nullptr;
}

QString ButtonCaption(const TActionRow& Row, bool Budget)
{
    QString Caption = QString::fromUtf8(Budget && Row.BudgetCaption ? Row.BudgetCaption : Row.Caption);
    // A single ampersand marks the shortcut letter and a doubled one stands for itself. The
    // doubled ones are parked as \x01 while the single ones are removed: "&Save && Close" becomes
    // "Save & Close".
    Caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    Caption.remove(u'&');
    Caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return Caption;
}

QString ToolbarTitle(const QString& Name)
{
    QString Caption = Name;
    // A name such as MainEditBar gives Edit. Both words are removed wherever they occur, so this
    // title cannot be turned back into the name; the list items keep the name as data.
    Caption.remove(QStringLiteral("Main")).remove(QStringLiteral("Bar"));
    return Caption;
}

// The budgeting edition has no command behind some buttons.
bool OfferedIn(const QString& Button, bool Budget)
{
    const TActionRow* Row = ButtonRow(Button);
    // False for a name without a row, so once this is true the result of ButtonRow may be
    // dereferenced, as ShowButtons does.
    return Row && (Row->Editions & (Budget ? aeBudgeting : aeDrafting));
}

} // namespace

TToolbarSettingsForm::TToolbarSettingsForm(TKarvell& KR, TMainForm* MainForm, QWidget* Parent)
    : TkrModal(Parent), FKR(KR), FMainForm(MainForm)
{
    setObjectName(QStringLiteral("ToolbarSettingsForm"));
    SetWindowType(wtToolbarSettings);
    SetCommonName(QStringLiteral("Toolbars"));
    auto* Layout = new QVBoxLayout(ClientArea());
    auto* Lists = new QHBoxLayout;
    Layout->addLayout(Lists, 1);
    auto* Left = new QVBoxLayout;
    auto* ToolbarsLabel = new QLabel(QStringLiteral("&Toolbars (ticked: shown)"), ClientArea());
    FToolbarList = new QListWidget(ClientArea());
    FToolbarList->setObjectName(QStringLiteral("ToolbarList"));
    ToolbarsLabel->setBuddy(FToolbarList);
    Left->addWidget(ToolbarsLabel);
    Left->addWidget(FToolbarList);
    Lists->addLayout(Left, 1);
    auto* Right = new QVBoxLayout;
    auto* ButtonsLabel = new QLabel(QStringLiteral("B&uttons of the toolbar (ticked: shown)"), ClientArea());
    FButtonList = new QListWidget(ClientArea());
    FButtonList->setObjectName(QStringLiteral("ButtonList"));
    ButtonsLabel->setBuddy(FButtonList);
    Right->addWidget(ButtonsLabel);
    Right->addWidget(FButtonList);
    Lists->addLayout(Right, 2);
    auto* Form = new QFormLayout;
    FImageCaptions = new QCheckBox(QStringLiteral("Captions under the button &images"), ClientArea());
    FImageCaptions->setObjectName(QStringLiteral("TBImageCaptions"));
    FToolbarCaptions = new QCheckBox(QStringLiteral("Show the toolbars' &captions"), ClientArea());
    FToolbarCaptions->setObjectName(QStringLiteral("TBToolbarCaptions"));
    FIconSize = new QComboBox(ClientArea());
    FIconSize->setObjectName(QStringLiteral("TBIconSize"));
    FIconSize->addItems({QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large")});
    auto* IconLabel = new QLabel(QStringLiteral("Size of the button images:"), ClientArea());
    IconLabel->setBuddy(FIconSize);
    Form->addRow(FImageCaptions);
    Form->addRow(FToolbarCaptions);
    Form->addRow(IconLabel, FIconSize);
    Layout->addLayout(Form);
    FResetBtn = new QPushButton(QStringLiteral("&Reset"), Panel1());
    FResetBtn->setObjectName(QStringLiteral("ResetBtn"));
    FResetBtn->setToolTip(QStringLiteral("The toolbars as the program first lays them out"));
    // Position 0 puts Reset ahead of what the panel already holds. The cast relies on the panel's
    // layout being a box layout.
    static_cast<QBoxLayout*>(Panel1()->layout())->insertWidget(0, FResetBtn);
    connect(FResetBtn, &QPushButton::clicked, this, &TToolbarSettingsForm::ResetBtnClick);
    connect(FToolbarList, &QListWidget::currentRowChanged, this, [this] { ShowButtons(); });
    // The key is the toolbar's full name from the item's data, since the text shown is shortened.
    connect(FToolbarList, &QListWidget::itemChanged, this, [this](QListWidgetItem* Item) {
        FShown.insert(Item->data(Qt::UserRole).toString(), Item->checkState() == Qt::Checked);
    });
    connect(FButtonList, &QListWidget::itemChanged, this, [this] { TakeButtons(); });
    // Needs the widgets made above, which it fills. It blocks their signals itself, so the
    // connections may already be in place.
    Fill();
    setMinimumSize(600, 440);
}

void TToolbarSettingsForm::Execute(TKarvell& KR)
{
    TToolbarSettingsForm Form(KR, FindMainForm(), QApplication::activeWindow());
    Form.exec();
}

void TToolbarSettingsForm::Fill()
{
    TkrOptions& Options = FKR.Options();
    const bool Budget = FKR.BudgetMode();
    // Reset shows the toolbars' built-in settings.
    TkrOptions Fresh;
    // After Reset the values are read from a fresh options object, so the real options stay
    // untouched until OK.
    TkrOptions& Source = FReset ? Fresh : Options;
    // One map holds both kinds of tick: "MainEditBar" would be the key of a toolbar and
    // "MainEditBar.Save" that of a button on it.
    FShown.clear();
    for (const QString& Name : kr::MainToolbarNames()) {
        TToolbarSettings* Settings = Source.ToolbarSettings(Name);
        QToolBar* Bar = FMainForm && !FReset ? FMainForm->Toolbar(Name) : nullptr;
        // The toolbar on screen counts before the stored setting, which may be older. isHidden
        // tells whether the toolbar itself was hidden; isVisible would also be false while the
        // main window is not shown.
        FShown.insert(Name, Bar ? !Bar->isHidden() : Settings->Visible());
        for (const QString& Button : kr::ToolbarButtons(Name)) {
            // Shown unless told otherwise: the stored button setting overrides this, and the main
            // window's own state overrides both.
            bool Wanted = true;
            for (const auto& B : Settings->Buttons())
                if (B->Name() == Button)
                    Wanted = B->Visible();
            if (Bar)
                Wanted = FMainForm->ButtonWanted(Name, Button);
            FShown.insert(Name + u'.' + Button, Wanted);
        }
    }
    if (FReset) {
        // What the edition's default layout says, over the toolbars' own
        // defaults.
        for (const QString& Line : TkrOptions::DefaultToolbarPositions(Budget)) {
            const int Eq = Line.indexOf(u'=');
            if (Eq < 0)
                continue;
            // A line "MainEditBar.Visible=0" gives the key "MainEditBar" once the eight characters
            // of ".Visible" are cut, and the value "0" means hidden.
            QString Key = Line.left(Eq);
            if (Key.endsWith(QStringLiteral(".Visible")))
                Key.chop(8);
            // Keys that name no toolbar or button in the map are passed over. Any value other than
            // exactly "0" counts as shown.
            if (FShown.contains(Key))
                FShown.insert(Key, Line.mid(Eq + 1) != u"0");
        }
    }
    FImageCaptions->setChecked(FReset ? false : Options.TBImageCaptions());
    FToolbarCaptions->setChecked(FReset ? false : Options.TBToolbarCaptions());
    // The index is taken as a TIconSize here and turned back into one in OKBtnClick, so the
    // entries of the box must stand in the order of that type.
    FIconSize->setCurrentIndex(FReset ? int(isMedium) : int(Options.TBIconSize()));
    // Read before the list is cleared, so that a reset keeps the selected toolbar. On the first
    // fill there is no selection, and -1 becomes 0.
    const int Row = std::max(FToolbarList->currentRow(), 0);
    // Without the block, setting an item's name would raise itemChanged while the item is still
    // unticked, and the toolbar would be recorded as hidden before its tick is read from FShown.
    // It also holds back currentRowChanged, so ShowButtons is called directly at the end.
    const QSignalBlocker Block(FToolbarList);
    FToolbarList->clear();
    for (const QString& Name : kr::MainToolbarNames()) {
        auto* Item = new QListWidgetItem(ToolbarTitle(Name), FToolbarList);
        Item->setData(Qt::UserRole, Name);
        Item->setFlags(Item->flags() | Qt::ItemIsUserCheckable);
        Item->setCheckState(FShown.value(Name) ? Qt::Checked : Qt::Unchecked);
    }
    FShownToolbar.clear();
    FToolbarList->setCurrentRow(Row);
    ShowButtons();
}

void TToolbarSettingsForm::ShowButtons()
{
    const bool Budget = FKR.BudgetMode();
    QListWidgetItem* Current = FToolbarList->currentItem();
    // Remembers whose buttons the list holds; TakeButtons builds its keys from it.
    FShownToolbar = Current ? Current->data(Qt::UserRole).toString() : QString();
    // Guards FShown as in Fill: TakeButtons would otherwise run on a row that has no tick yet and
    // store it as hidden.
    const QSignalBlocker Block(FButtonList);
    FButtonList->clear();
    if (FShownToolbar.isEmpty())
        return;
    for (const QString& Button : kr::ToolbarButtons(FShownToolbar)) {
        // Buttons the edition does not offer never enter the list, so their entries in FShown keep
        // the value Fill gave them.
        if (!OfferedIn(Button, Budget))
            continue;
        auto* Item = new QListWidgetItem(ButtonCaption(*ButtonRow(Button), Budget), FButtonList);
        Item->setData(Qt::UserRole, Button);
        Item->setFlags(Item->flags() | Qt::ItemIsUserCheckable);
        Item->setCheckState(FShown.value(FShownToolbar + u'.' + Button, true) ? Qt::Checked : Qt::Unchecked);
    }
    FButtonList->setCurrentRow(0);
}

void TToolbarSettingsForm::TakeButtons()
{
    // Takes over the whole list, not just the changed row; rows that did not change are written
    // with the value they already had.
    for (int I = 0; I < FButtonList->count(); ++I) {
        const QListWidgetItem* Item = FButtonList->item(I);
        FShown.insert(FShownToolbar + u'.' + Item->data(Qt::UserRole).toString(), Item->checkState() == Qt::Checked);
    }
}

void TToolbarSettingsForm::ResetBtnClick()
{
    // Only the window changes now; the options are reset in OKBtnClick, so closing without OK
    // keeps them. Ticks set after a reset are kept on top of the defaults.
    FReset = true;
    Fill();
}

void TToolbarSettingsForm::OKBtnClick()
{
    TkrOptions& Options = FKR.Options();
    const bool Budget = FKR.BudgetMode();
    // The reset has to come before the loop below. It puts back the default layout and the
    // built-in toolbar settings and lets the main window reload from them; the ticks then go on
    // top. In the other order the reload would undo them.
    if (FReset) {
        (Budget ? Options.TBIniFileBM() : Options.TBIniFile()) = TkrOptions::DefaultToolbarPositions(Budget);
        for (const QString& Name : kr::MainToolbarNames())
            Options.ResetToolbarSettings(Name);
        if (FMainForm)
            FMainForm->ReloadToolbars();
    }
    for (const QString& Name : kr::MainToolbarNames()) {
        TToolbarSettings* Settings = Options.ToolbarSettings(Name);
        const bool Shown = FShown.value(Name);
        // The choice goes to the stored settings and, where there is a main window, to its toolbar
        // as well, so it takes effect at once.
        Settings->SetVisible(Shown);
        if (FMainForm)
            if (QToolBar* Bar = FMainForm->Toolbar(Name))
                Bar->setVisible(Shown);
        for (const QString& Button : kr::ToolbarButtons(Name)) {
            // Such a button had no tick to change, so its stored setting is left alone.
            if (!OfferedIn(Button, Budget))
                continue;
            const bool Wanted = FShown.value(Name + u'.' + Button, true);
            Settings->ButtonSettings(Button, true)->SetVisible(Wanted);
            if (FMainForm)
                FMainForm->SetButtonWanted(Name, Button, Wanted);
        }
    }
    Options.SetTBImageCaptions(FImageCaptions->isChecked());
    Options.SetTBToolbarCaptions(FToolbarCaptions->isChecked());
    // An index of -1, no selection, is not a size; the stored one is then kept.
    if (FIconSize->currentIndex() >= 0)
        Options.SetTBIconSize(TIconSize(FIconSize->currentIndex()));
    // Comes after the options above are set, because ApplyIconSize reads the size and the captions
    // from them.
    if (FMainForm)
        FMainForm->ApplyIconSize();
    TkrModal::OKBtnClick();
    // Saved last, when the options and the toolbars are in their final state: the main window
    // hands over its toolbar positions before the settings are written.
    FKR.SaveLocalSettings();
}

// Openers ------------------------------------------------------------------------

void RegisterProfilesWindows(TUI& Hub)
{
    // Hub is captured by reference, here and in a hook that stays set after the window has closed,
    // so it must outlive the openers and the hooks.
    Hub.RegisterOpener(wtProfiles, [&Hub] {
        TKarvell* KR = Hub.KR();
        if (!KR)
            return;
        // What a switch of profile asks of the open windows.
        TKarvellWindowHooks& Hooks = KR->WindowHooks();
        // Qt stacks override cursors, so each call with true needs one with false to follow, or
        // the wait cursor stays.
        Hooks.SetBusyCursor = [](bool Busy) {
            if (Busy)
                QApplication::setOverrideCursor(Qt::WaitCursor);
            else
                QApplication::restoreOverrideCursor();
        };
        // The hub's function is looked up at the time of the call, so one assigned later is still
        // used and an empty one is skipped.
        Hooks.CloseGridWindows = [&Hub] {
            if (Hub.CloseGridWindows)
                Hub.CloseGridWindows();
        };
        // Runs one step, given as a member pointer, on the visible top-level windows that are a
        // TkrForm; hidden ones are passed over.
        const auto EachForm = [](void (TkrForm::*Step)()) {
            for (QWidget* W : QApplication::topLevelWidgets())
                if (auto* Form = qobject_cast<TkrForm*>(W); Form && Form->isVisible())
                    (Form->*Step)();
        };
        // EachForm is captured by value because it is local to this opener, while the hooks live
        // on in the application object.
        Hooks.StoreWindowSettings = [EachForm] { EachForm(&TkrForm::StoreWindowSettings); };
        Hooks.ApplySettings = [EachForm] { EachForm(&TkrForm::ApplySettings); };
        TProfilesForm::Execute(*KR, &Hub);
    });
    Hub.RegisterOpener(wtToolbarSettings, [&Hub] {
        if (Hub.KR())
            TToolbarSettingsForm::Execute(*Hub.KR());
    });
}

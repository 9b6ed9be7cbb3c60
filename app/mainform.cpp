/*
 * Builds the application's main window and turns its commands into calls on the hub. The
 * constructor makes the action list, then the menus, toolbars and status bar, and after that
 * applies the stored layout. UpdateControls brings the title, commands, buttons, menus and status
 * panels into line with the current state. The toolbar layout is INI-style text held in the
 * options: ReloadToolbars reads it and SaveToolbarPositions writes it back, with FButtonWanted and
 * FAppliedPlaces carrying the state between them. Closing runs through closeEvent and ShutDown,
 * which may refuse.
 */
#include "app/mainform.h"

#include "app/actionlist.h"
#include "app/createbill.h"
#include "app/karvellapp.h"
#include "app/mru.h"
#include "app/soundplayer.h"
#include "app/startuptrace.h"
#include "app/uihub.h"
#include "app/welcome.h"
#include "core/bill/bill.h"
#include "core/bill/datachecks.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/appnames.h"
#include "core/framework/busymessage.h"
#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"
#include "core/framework/krlist.h"
#include "core/framework/prompt.h"
#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"
#include "core/framework/toolbarsettings.h"
#include "core/framework/windowoptions.h"
#include "core/model/global.h"
#include "reference/codetables/codelookup.h"
#include "export/engine/exportengine.h"
#include "export/engine/exportmessages.h"
#include "export/options/billexportchoices.h"
#include "export/wizard/exportwizard.h"
#include "grid/gridwindows/gridwindows.h"
#include "windows/base/formui.h"
#include "windows/base/markassessedform.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <map>

namespace {

const QString LayoutSection = QStringLiteral("[KR4TOOLBARS]");
const QString ButtonSection = QStringLiteral("[UnDockedAdvToolBars]");

// One value of the layout text: the key's line within its section.
int FindKey(const QStringList& Lines, const QString& Section, const QString& Key)
{
    bool In = false;
    // The equals sign is part of the prefix, so that looking for Row does not stop at RowCount=1.
    // The match is case-sensitive and the first line found wins.
    const QString Prefix = Key + QLatin1Char('=');
    for (int I = 0; I < Lines.size(); ++I) {
        const QString& Line = Lines[I];
        if (Line.startsWith(QLatin1Char('['))) {
            // A header switches the section on or off, so the same key in another section is
            // passed over.
            In = Line.trimmed() == Section;
            continue;
        }
        if (In && Line.startsWith(Prefix))
            return I;
    }
    return -1;
}

// An absent key and a key with nothing after the equals sign both give an empty string, and
// callers treat the two alike. For RowCount=2 the key has 8 characters, so mid(9) leaves 2.
QString IniValue(const QStringList& Lines, const QString& Section, const QString& Key)
{
    const int At = FindKey(Lines, Section, Key);
    return At < 0 ? QString() : Lines[At].mid(Key.size() + 1);
}

// Sets a value in place; a key the text lacks goes at the end of its
// section (the section is added when missing).
void SetIniValue(QStringList& Lines, const QString& Section, const QString& Key, const QString& Value)
{
    const QString Line = Key + QLatin1Char('=') + Value;
    const int At = FindKey(Lines, Section, Key);
    if (At >= 0) {
        Lines[At] = Line;
        return;
    }
    // The loop does not stop at a match: if the header occurs more than once, the last one takes
    // the new key.
    int Start = -1;
    for (int I = 0; I < Lines.size(); ++I)
        if (Lines[I].trimmed() == Section)
            Start = I;
    if (Start < 0) {
        if (!Lines.isEmpty() && !Lines.last().isEmpty())
            Lines << QString();
        Lines << Section << Line;
        return;
    }
    // The new line goes before the blank lines that close the section. With the header at 0, one
    // key at 1, a blank at 2 and the next header at 3, End runs to 3, steps back to 2, and the key
    // is inserted at 2.
    int End = Start + 1;
    while (End < Lines.size() && !Lines[End].startsWith(QLatin1Char('[')))
        ++End;
    while (End > Start + 1 && Lines[End - 1].trimmed().isEmpty())
        --End;
    Lines.insert(End, Line);
}

// Each Main and Bar in the name is removed, so a name such as MainFileBar becomes File.
QString ToolbarCaption(const QString& Name)
{
    QString Caption = Name;
    Caption.remove(QStringLiteral("Main")).remove(QStringLiteral("Bar"));
    return Caption;
}

} // namespace

namespace {

// The main window as one of the hub's windows.
class TMainHubWindow final : public THubWindow
{
public:
    // Holds a reference to the form, so the hub must not use this object once the form is gone;
    // the form's destructor unregisters it for that reason.
    explicit TMainHubWindow(TMainForm& Form) : FForm(Form) {}
    TkrWindowType HubWindowType() const override { return wtNone; }
    QObject* MessageTarget() override { return &FForm; }
    bool IsActiveWindow() const override { return FForm.isActiveWindow(); }
    bool IsMainWindow() const override { return true; }

private:
    TMainForm& FForm;
};

} // namespace

// The order matters. Menus and toolbars fetch their commands from FActions, BuildToolbars needs
// the recent-files menu made in BuildMenus, ReloadToolbars works on bars already built, and
// UpdateControls writes to the status panels. A null hub is allowed: the window is still built,
// but the commands that need the hub do nothing.
TMainForm::TMainForm(TEdition Edition, TUI* Hub, QWidget* Parent)
    : QMainWindow(Parent), FEdition(Edition), FHub(Hub)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(EditionTitle(Edition));
    resize(1024, 700);
    kr::InstallIconTheme();
    FActions = std::make_unique<TActionList>(*this, BudgetEdition());
    BuildMenus();
    BuildToolbars();
    BuildStatusBar();
    ReloadToolbars();
    ApplyIconSize();
    ConnectSettings();
    if (FHub) {
        FHub->OnPartStatusChanged = [this] { UpdatePartStatus(); };
        FHubWindow = std::make_unique<TMainHubWindow>(*this);
        FHub->Dispatch().RegisterWindow(FHubWindow.get());
    }
    RebuildRecentFiles();
    UpdateControls();
}

// The hub is still used here, so it must outlive the window. The callbacks set by the constructor
// and ConnectSettings capture this and are cleared, or a later call would reach a destroyed
// window.
TMainForm::~TMainForm()
{
    if (FHub) {
        if (FHubWindow)
            FHub->Dispatch().UnRegisterWindow(FHubWindow.get());
        FHub->OnPartStatusChanged = nullptr;
        FHub->SetColourPicker(nullptr);
        if (FHub->KR()) {
            TKarvellWindowHooks& Hooks = FHub->KR()->WindowHooks();
            Hooks.SaveToolbarPositions = nullptr;
            Hooks.ReloadToolbars = nullptr;
            FHub->KR()->MRU().OnChange = nullptr;
        }
    }
    FActions.reset();
}

// The key is the title with its ampersand, as in &Debug; an unknown title gives null.
QMenu* TMainForm::Menu(const QString& Title) const
{
    return FMenus.value(Title);
}

QToolBar* TMainForm::Toolbar(const QString& Name) const
{
    for (QToolBar* Bar : FToolbars)
        if (Bar->objectName() == Name)
            return Bar;
    return nullptr;
}

// Building ------------------------------------------------------------------------

void TMainForm::BuildMenus()
{
    // Made before the loop because the ReOpen command takes it as a submenu; BuildToolbars hangs
    // the same menu on the toolbar button.
    FRecentMenu = new QMenu(QStringLiteral("&Reopen"), this);
    FRecentMenu->setObjectName(QStringLiteral("RecentFilesMenu"));
    for (const QString& Title : kr::ActionMenus()) {
        QMenu* Menu = menuBar()->addMenu(Title);
        Menu->setObjectName(QString(Title).remove(QLatin1Char('&')) + QStringLiteral("Menu"));
        FMenus.insert(Title, Menu);
        for (const TActionRow& Row : kr::ActionTable()) {
            if (Title != QLatin1String(Row.Menu))
                continue;
            if (Row.SeparatorBefore && !Menu->isEmpty())
                Menu->addSeparator();
            QAction* Action = FActions->Action(Row.Id);
            if (Row.Id == TActionId::ReOpen)
                Action->setMenu(FRecentMenu);
            Menu->addAction(Action);
        }
        // Menus refresh their commands as they open.
        connect(Menu, &QMenu::aboutToShow, this, [this] { FActions->UpdateActions(); });
    }
    // The debug menu only for those who ask for it.
    if (QMenu* Debug = FMenus.value(QStringLiteral("&Debug")))
        Debug->menuAction()->setVisible(!qEnvironmentVariableIsEmpty("KARVELL_DEBUG"));
}

// Makes a toolbar button that mirrors a menu command. State flows from the command to the button
// through the changed signal, and a click flows back through trigger, so the work itself stays
// with the command.
QAction* TMainForm::ButtonAction(QToolBar* Bar, QAction* Command, const QString& ButtonName)
{
    // The button has an action of its own, so that hiding it on the toolbar
    // leaves the menu's item alone.
    auto* Button = new QAction(Command->icon(), Command->text(), Bar);
    // UpdateButtonVisibility cuts this suffix off again to get the button's name, so the two must
    // agree.
    Button->setObjectName(ButtonName + QStringLiteral("Action"));
    const auto Follow = [this, Bar, Button, Command, ButtonName] {
        Button->setText(Command->text());
        Button->setIcon(Command->icon());
        Button->setToolTip(Command->toolTip());
        Button->setStatusTip(Command->statusTip());
        Button->setEnabled(Command->isEnabled());
        Button->setVisible(Command->isVisible() &&
                           FButtonWanted.value(Bar->objectName() + QLatin1Char('.') + ButtonName, true));
    };
    // Button is the context object, so the connection ends with it and Follow cannot run on a
    // deleted button.
    connect(Command, &QAction::changed, Button, Follow);
    connect(Button, &QAction::triggered, Command, [Command] { Command->trigger(); });
    FButtonCommands.insert(Button, Command);
    // The changed signal reports later changes only, so the first copy is made by hand.
    Follow();
    return Button;
}

void TMainForm::BuildToolbars()
{
    for (const QString& Name : kr::MainToolbarNames()) {
        auto* Bar = new QToolBar(ToolbarCaption(Name), this);
        Bar->setObjectName(Name);
        Bar->setAllowedAreas(Qt::TopToolBarArea);
        Bar->setFloatable(false);
        addToolBar(Qt::TopToolBarArea, Bar);
        FToolbars << Bar;
        auto* Caption = new QLabel(ToolbarCaption(Name) + QStringLiteral(": "), Bar);
        Caption->setObjectName(QStringLiteral("CaptionLabel"));
        QAction* CaptionAction = Bar->addWidget(Caption);
        CaptionAction->setObjectName(QStringLiteral("CaptionLabelAction"));
        // Hidden until ApplyIconSize finds it by its object name and shows it, if the options ask
        // for toolbar captions.
        CaptionAction->setVisible(false);
        for (const QString& ButtonName : kr::ToolbarButtons(Name)) {
            // Looks up the command whose table row names this button; a later match replaces an
            // earlier one. Each name from ToolbarButtons needs such a row, because Row is used
            // right after the search.
            const TActionRow* Row = nullptr;
            for (const TActionRow& Candidate : kr::ActionTable())
                if (Candidate.Button && ButtonName == QLatin1String(Candidate.Button))
                    Row = &Candidate;
            QAction* Button = ButtonAction(Bar, FActions->Action(Row->Id), ButtonName);
            Bar->addAction(Button);
            QWidget* Widget = Bar->widgetForAction(Button);
            Widget->setObjectName(ButtonName);
            if (Row->Id == TActionId::ReOpen)
                if (auto* Tool = qobject_cast<QToolButton*>(Widget)) {
                    Tool->setMenu(FRecentMenu);
                    // A click on the button runs the command; the arrow beside it opens the recent
                    // files.
                    Tool->setPopupMode(QToolButton::MenuButtonPopup);
                }
        }
    }
}

void TMainForm::BuildStatusBar()
{
    FStatusPanel = new QLabel(this);
    FStatusPanel->setObjectName(QStringLiteral("StatusPanel"));
    FPartPanel = new QLabel(this);
    FPartPanel->setObjectName(QStringLiteral("PartPanel"));
    FCodingPanel = new QLabel(this);
    FCodingPanel->setObjectName(QStringLiteral("CodingPanel"));
    FEnhPanel = new QLabel(this);
    FEnhPanel->setObjectName(QStringLiteral("EnhancementPanel"));
    statusBar()->addWidget(FStatusPanel, 1);
    statusBar()->addPermanentWidget(FPartPanel);
    statusBar()->addPermanentWidget(FCodingPanel);
    statusBar()->addPermanentWidget(FEnhPanel);
}

// Toolbars ----------------------------------------------------------------------------

QStringList& TMainForm::LayoutText()
{
    // Returns the options' own text by reference, so SaveToolbarPositions edits the stored layout
    // directly. The budget edition has a separate text, so the two editions do not disturb each
    // other's layout.
    TkrOptions& Options = Karvell->Options();
    return BudgetEdition() ? Options.TBIniFileBM() : Options.TBIniFile();
}

void TMainForm::ApplyIconSize()
{
    const int Pixels = kr::ToolbarIconPixels(Karvell->Options().TBIconSize());
    for (QToolBar* Bar : FToolbars) {
        Bar->setIconSize(QSize(Pixels, Pixels));
        Bar->setToolButtonStyle(Karvell->Options().TBImageCaptions() ? Qt::ToolButtonTextUnderIcon
                                                                    : Qt::ToolButtonIconOnly);
        if (auto* Caption = Bar->findChild<QAction*>(QStringLiteral("CaptionLabelAction")))
            Caption->setVisible(Karvell->Options().TBToolbarCaptions());
    }
}

void TMainForm::ConnectSettings()
{
    if (!FHub || !FHub->KR())
        return;
    TKarvellWindowHooks& Hooks = FHub->KR()->WindowHooks();
    Hooks.SaveToolbarPositions = [this] { SaveToolbarPositions(); };
    Hooks.ReloadToolbars = [this] {
        ReloadToolbars();
        ApplyIconSize();
    };
    FHub->KR()->MRU().OnChange = [this] { RebuildRecentFiles(); };
}

bool TMainForm::ButtonWanted(const QString& Toolbar, const QString& Button) const
{
    return FButtonWanted.value(Toolbar + QLatin1Char('.') + Button, true);
}

// Changes the wish in memory and on screen; the layout text receives it at the next
// SaveToolbarPositions.
void TMainForm::SetButtonWanted(const QString& Toolbar, const QString& Button, bool Wanted)
{
    FButtonWanted.insert(Toolbar + QLatin1Char('.') + Button, Wanted);
    UpdateButtonVisibility();
}

// Works out the row, left position and visibility of each bar and the wanted state of each button.
// Defaults come from the toolbar settings or the list order, and values in the layout text
// override them.
void TMainForm::ReloadToolbars()
{
    TkrOptions& Options = Karvell->Options();
    const QStringList& Lines = LayoutText();
    const bool NoSettingsFile = Options.FileName().isEmpty() || !QFileInfo::exists(Options.FileName());
    QHash<QString, int> Rows;
    QHash<QString, int> Lefts;
    FButtonWanted.clear();
    int Index = 0;
    for (QToolBar* Bar : FToolbars) {
        const QString Name = Bar->objectName();
        TToolbarSettings* Settings = Options.ToolbarSettings(Name);
        bool Shown = Settings->Visible();
        int Row = 0;
        // Without a stored position the bars keep their list order: the third bar gets 2000,
        // beyond the second's 1000.
        int Left = Index * 1000;
        if (!Lines.isEmpty()) {
            bool Ok = false;
            const int StoredRow = IniValue(Lines, LayoutSection, Name + QStringLiteral(".Row")).toInt(&Ok);
            if (Ok)
                Row = StoredRow;
            const int StoredLeft = IniValue(Lines, LayoutSection, Name + QStringLiteral(".Left")).toInt(&Ok);
            if (Ok)
                Left = StoredLeft;
            const QString Visible = IniValue(Lines, LayoutSection, Name + QStringLiteral(".Visible"));
            // Any stored text but 0 means shown. With no settings file on disk the toolbar
            // settings must agree as well, so the text can then hide a bar but cannot show one
            // that they hide.
            if (!Visible.isEmpty())
                Shown = Visible != QLatin1String("0") && (!NoSettingsFile || Settings->Visible());
        }
        Rows.insert(Name, Row);
        Lefts.insert(Name, Left);
        Bar->setVisible(Shown);
        for (const QString& ButtonName : kr::ToolbarButtons(Name)) {
            const QString Key = Name + QLatin1Char('.') + ButtonName;
            const QString Stored = Lines.isEmpty() ? QString() : IniValue(Lines, ButtonSection, Key);
            bool Wanted = true;
            for (const auto& Button : Settings->Buttons())
                if (Button->Name() == ButtonName)
                    Wanted = Button->Visible();
            if (!Stored.isEmpty())
                Wanted = Stored != QLatin1String("0");
            FButtonWanted.insert(Key, Wanted);
        }
        ++Index;
    }
    ArrangeToolbars(Rows, Lefts);
    UpdateButtonVisibility();
}

// Takes the bars out and puts them back by row, then left position; the stable sort leaves bars
// with equal keys in list order. FAppliedPlaces records where the shown bars went, as the baseline
// for telling later whether the user moved them.
void TMainForm::ArrangeToolbars(const QHash<QString, int>& Rows, const QHash<QString, int>& Lefts)
{
    QList<QToolBar*> Order = FToolbars;
    std::stable_sort(Order.begin(), Order.end(), [&](QToolBar* A, QToolBar* B) {
        const auto KeyA = std::make_pair(Rows.value(A->objectName()), Lefts.value(A->objectName()));
        const auto KeyB = std::make_pair(Rows.value(B->objectName()), Lefts.value(B->objectName()));
        return KeyA < KeyB;
    });
    QHash<QString, bool> Shown;
    for (QToolBar* Bar : Order) {
        // Read before the removal, because removeToolBar hides the bar.
        Shown.insert(Bar->objectName(), !Bar->isHidden());
        removeToolBarBreak(Bar);
        removeToolBar(Bar);
    }
    // The shown toolbars in rows; the hidden ones after them, each at the
    // end of its own row, where showing it later puts it.
    FAppliedPlaces.clear();
    // Stored row numbers may have gaps, while VisualRow counts the rows that show something. Shown
    // bars with stored rows 0, 0 and 2 get the places (0,0), (0,1) and (1,0). A hidden bar is
    // added too but takes no number.
    int LastRow = -1;
    int VisualRow = -1;
    int InRow = 0;
    for (QToolBar* Bar : Order) {
        const int Row = Rows.value(Bar->objectName());
        if (Row != LastRow && LastRow != -1)
            addToolBarBreak(Qt::TopToolBarArea);
        addToolBar(Qt::TopToolBarArea, Bar);
        Bar->setVisible(Shown.value(Bar->objectName()));
        if (Row != LastRow) {
            InRow = 0;
            LastRow = Row;
        }
        if (Shown.value(Bar->objectName())) {
            if (InRow == 0)
                ++VisualRow;
            FAppliedPlaces.insert(Bar->objectName(), {VisualRow, InRow++});
        }
    }
}

// Gives each shown bar in the top area a row and a position within it, worked out from the
// geometry on screen.
QHash<QString, QPair<int, int>> TMainForm::ToolbarPlaces() const
{
    // Only a window that has been laid out can have been rearranged.
    if (!isVisible())
        return FAppliedPlaces;
    // Bars in one row share the same top, and the map keeps the tops in ascending order. Bars at
    // (left, top) of (200,25), (0,25) and (0,60) become (0,1), (0,0) and (1,0).
    std::map<int, std::vector<std::pair<int, QString>>> ByTop;
    for (QToolBar* Bar : FToolbars)
        if (!Bar->isHidden() && toolBarArea(Bar) == Qt::TopToolBarArea)
            ByTop[Bar->geometry().top()].push_back({Bar->geometry().left(), Bar->objectName()});
    QHash<QString, QPair<int, int>> Places;
    int Row = 0;
    for (auto& [Top, Bars] : ByTop) {
        std::sort(Bars.begin(), Bars.end());
        int Order = 0;
        for (const auto& [Left, Name] : Bars)
            Places.insert(Name, {Row, Order++});
        ++Row;
    }
    return Places;
}

// Merges the present toolbars into the layout text. Visibility is written each time, but
// coordinates only if the text was empty or the arrangement differs from the one last applied, so
// stored positions are otherwise left as they were.
void TMainForm::SaveToolbarPositions()
{
    QStringList& Lines = LayoutText();
    const QHash<QString, QPair<int, int>> Places = ToolbarPlaces();
    const bool Fresh = Lines.isEmpty();
    // An empty text gets both sections at once. SetIniValue later adds layout keys in front of the
    // blank line between them.
    if (Fresh) {
        Lines << LayoutSection << QStringLiteral("ToolBarCount=6") << QStringLiteral("RowCount=1");
        for (int I = 0; I < FToolbars.size(); ++I)
            Lines << QStringLiteral("Name%1=").arg(I + 1) + FToolbars[I]->objectName();
        Lines << QString() << ButtonSection;
    }
    bool Moved = Fresh;
    // A place missing on either side reads as (-1,-1), so showing or hiding a bar counts as a move
    // too.
    for (QToolBar* Bar : FToolbars)
        if (Places.value(Bar->objectName(), {-1, -1}) != FAppliedPlaces.value(Bar->objectName(), {-1, -1}))
            Moved = true;
    int RowCount = 0;
    for (const auto& Place : Places)
        RowCount = std::max(RowCount, Place.first + 1);
    for (QToolBar* Bar : FToolbars) {
        const QString Name = Bar->objectName();
        const QString Key = Name + QLatin1Char('.');
        const bool Shown = !Bar->isHidden();
        SetIniValue(Lines, LayoutSection, Key + QStringLiteral("Visible"), Shown ? QStringLiteral("1")
                                                                                 : QStringLiteral("0"));
        if (Moved && Shown && Places.contains(Name)) {
            const QRect Place = Bar->geometry();
            SetIniValue(Lines, LayoutSection, Key + QStringLiteral("Row"), QString::number(Places[Name].first));
            SetIniValue(Lines, LayoutSection, Key + QStringLiteral("Left"), QString::number(Place.left()));
            SetIniValue(Lines, LayoutSection, Key + QStringLiteral("Top"), QString::number(Place.top()));
            SetIniValue(Lines, LayoutSection, Key + QStringLiteral("Width"), QString::number(Place.width()));
            SetIniValue(Lines, LayoutSection, Key + QStringLiteral("Height"), QString::number(Place.height()));
        } else if (FindKey(Lines, LayoutSection, Key + QStringLiteral("Row")) < 0) {
            // A bar that is hidden or has not moved keeps its stored row; one without a row is
            // entered in row 0.
            SetIniValue(Lines, LayoutSection, Key + QStringLiteral("Row"), QStringLiteral("0"));
        }
        TToolbarSettings* Settings = Karvell->Options().ToolbarSettings(Name);
        for (const QString& ButtonName : kr::ToolbarButtons(Name)) {
            const QString ButtonKey = Key + ButtonName;
            const bool Wanted = FButtonWanted.value(ButtonKey, true);
            // A button the text does not name follows its toolbar settings;
            // it is written only when the user changed that.
            if (FindKey(Lines, ButtonSection, ButtonKey) < 0) {
                bool Default = true;
                for (const auto& Button : Settings->Buttons())
                    if (Button->Name() == ButtonName)
                        Default = Button->Visible();
                if (Wanted == Default)
                    continue;
            }
            SetIniValue(Lines, ButtonSection, ButtonKey, Wanted ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
    if (Moved && RowCount > 0)
        SetIniValue(Lines, LayoutSection, QStringLiteral("RowCount"), QString::number(RowCount));
    // The saved arrangement becomes the new baseline, so a second save with nothing moved leaves
    // the coordinates alone.
    FAppliedPlaces = Places;
}

// Applies the same rule as Follow in ButtonAction to the buttons of all bars. It is needed after
// FButtonWanted changes, because that does not raise the command's changed signal.
void TMainForm::UpdateButtonVisibility()
{
    for (auto It = FButtonCommands.cbegin(); It != FButtonCommands.cend(); ++It) {
        QAction* Button = It.key();
        auto* Bar = qobject_cast<QToolBar*>(Button->parent());
        const QString ButtonName = Button->objectName().chopped(int(QStringLiteral("Action").size()));
        Button->setVisible(It.value()->isVisible() &&
                           FButtonWanted.value(Bar->objectName() + QLatin1Char('.') + ButtonName, true));
    }
}

// Status bar ---------------------------------------------------------------------------

void TMainForm::ShowStatus(const QString& Text)
{
    FStatusPanel->setText(Text);
}

// Takes the stored size and place, or centres the window at its present size, and then fits the
// result onto one screen.
void TMainForm::PlaceOnScreen()
{
    const QScreen* Screen = QGuiApplication::primaryScreen();
    QRect Place(QPoint(), size());
    bool Maximised = false;
    const TWindowOptions* Stored = Karvell->Options().GetFormOptions(QStringLiteral("Main Toolbar"));
    if (Stored && Stored->Width() > 0 && Stored->Height() > 0) {
        Place = QRect(Stored->Left(), Stored->Top(), Stored->Width(), Stored->Height());
        Maximised = Stored->Maximised();
        // If the stored centre lies on no screen, say because a monitor was unplugged, the primary
        // screen stays chosen and the limits below bring the window back onto it.
        if (const QScreen* At = QGuiApplication::screenAt(Place.center()))
            Screen = At;
    } else if (Screen) {
        Place.moveCenter(Screen->availableGeometry().center());
    }
    if (!Screen)
        return;
    // The size is the inside of the window: its title bar, not yet known,
    // comes on top.
    constexpr int TitleBar = 40;
    const QRect Available = Screen->availableGeometry();
    // The size is cut down before the position is clamped, because std::clamp needs a lower limit
    // no greater than the upper one. On a 1920 by 1040 area starting at 0,0, a 1024 by 700 window
    // stored at 1500,600 moves to 896,300: 1920 - 1024 and 1040 - 40 - 700. The + 1 is there
    // because right() and bottom() name the last pixel inside the rectangle.
    Place.setWidth(std::min(Place.width(), Available.width()));
    Place.setHeight(std::min(Place.height(), Available.height() - TitleBar));
    Place.moveLeft(std::clamp(Place.left(), Available.left(), Available.right() + 1 - Place.width()));
    Place.moveTop(std::clamp(Place.top(), Available.top(), Available.bottom() + 1 - TitleBar - Place.height()));
    resize(Place.size());
    move(Place.topLeft());
    // Comes after the normal size and place are set, so that leaving the maximised state has them
    // to go back to.
    if (Maximised)
        setWindowState(windowState() | Qt::WindowMaximized);
}

QString TMainForm::StatusText() const { return FStatusPanel->text(); }
QString TMainForm::PartStatusText() const { return FPartPanel->text(); }
QString TMainForm::CodingStatusText() const { return FCodingPanel->text(); }
QString TMainForm::EnhancementStatusText() const { return FEnhPanel->text(); }

// The all-parts mode takes precedence over the current part; with no bill open the panel is
// emptied.
void TMainForm::UpdatePartStatus()
{
    QString Text;
    if (Current->Bill()) {
        if (FHub && FHub->WorkForAllParts())
            Text = QStringLiteral("(All Parts)");
        else if (const TPart* Part = Current->Part())
            Text = Part->DescriptionWithPartNo();
    }
    FPartPanel->setText(Text);
}

// Modes without a case below leave the text empty, which clears a label left from an earlier bill.
void TMainForm::UpdateCLSIPStatus()
{
    QString Text;
    if (const TBill* Bill = Current->Bill()) {
        switch (Bill->PTAMode()) {
        case kr::ptaBudgetPhases:
            Text = QStringLiteral(" (Budget Phases)");
            break;
        case kr::ptaNewBill:
            Text = QStringLiteral(" (New Bill Phases)");
            break;
        case kr::ptaJCodes:
            Text = QStringLiteral(" (J-Codes)");
            break;
        case kr::ptaCOP:
            Text = QStringLiteral(" (COP Activities)");
            break;
        default:
            break;
        }
    }
    FCodingPanel->setText(Text.trimmed());
}

// Posts a message instead of setting the panel here, so the debug text is read when event handles
// it from the queue. The queue takes ownership of the new event.
void TMainForm::UpdateEnhTable()
{
    if (FEnableEnhDebug)
        QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(TMainFormMessage::EnhancementDebug)));
}

// Recent files ---------------------------------------------------------------------------

void TMainForm::RebuildRecentFiles()
{
    // Empties the menu but keeps the menu object, because the ReOpen command and its toolbar
    // button both hold it.
    FRecentMenu->clear();
    if (!FHub || !FHub->KR())
        return;
    const bool FullPath = Karvell->Options().FullMRUPath();
    const QStringList Items = FHub->KR()->MRU().Items();
    for (int I = 0; I < Items.size(); ++I) {
        const QString File = Items[I];
        // The modulo gives the first nine files the keys 1 to 9 and the tenth the key 0; an
        // eleventh would get 1 again.
        QAction* Item = FRecentMenu->addAction(QStringLiteral("&%1 ").arg((I + 1) % 10) +
                                               TkrMRU::DisplayName(File, FullPath));
        Item->setToolTip(File);
        connect(Item, &QAction::triggered, this, [this, File] {
            if (FHub)
                FHub->OpenFileCommand(File);
            UpdateControls();
        });
    }
    FRecentMenu->setEnabled(!Items.isEmpty());
}

// Commands are updated before the buttons and menus, because both take their visibility from the
// commands.
void TMainForm::UpdateControls()
{
    if (FHub)
        setWindowTitle(FHub->AppCaption());
    FActions->UpdateActions();
    UpdateButtonVisibility();
    // A menu none of whose commands is offered is not shown.
    for (auto It = FMenus.cbegin(); It != FMenus.cend(); ++It) {
        // This menu's visibility was set from the environment variable in BuildMenus, so the state
        // of its commands does not count.
        if (It.key() == QLatin1String("&Debug"))
            continue;
        const QList<QAction*> Items = It.value()->actions();
        It.value()->menuAction()->setVisible(
            std::any_of(Items.begin(), Items.end(), [](QAction* A) { return !A->isSeparator() && A->isVisible(); }));
    }
    UpdatePartStatus();
    UpdateCLSIPStatus();
}

// Commands ------------------------------------------------------------------------------

void TMainForm::aNewExecute()
{
    if (FHub)
        FHub->NewFileCommand();
}

void TMainForm::aOpenExecute()
{
    if (FHub)
        FHub->OpenFileCommand();
}

// Opens the first entry of the recent list, for when the command is run without picking a file; an
// empty list does nothing.
void TMainForm::aReOpenExecute()
{
    if (FHub && FHub->KR() && !FHub->KR()->MRU().Items().isEmpty())
        FHub->OpenFileCommand(FHub->KR()->MRU().Items().first());
}

// Stops if the hub reports a save under way, so that two saves do not overlap.
void TMainForm::aSaveExecute()
{
    if (FHub && !FHub->FileIsSaving(true))
        FHub->SaveFile();
}

void TMainForm::aSaveAsExecute()
{
    if (FHub && !FHub->FileIsSaving(true))
        FHub->SaveFileAs();
}

// The tests run left to right: SaveChangesFirst is reached only when a hub is there and no save is
// running, and a false result ends the command before a template is chosen.
void TMainForm::aNewFromTemplateExecute()
{
    if (!FHub || FHub->FileIsSaving(true) || !FHub->SaveChangesFirst())
        return;
    QString Name;
    if (FHub->SelectProgramTemplate(Name))
        FHub->DoLoad(Name, true, true);
}

void TMainForm::aSaveAsTemplateExecute()
{
    if (!FHub || FHub->FileIsSaving(true))
        return;
    QString Name;
    // The name carries the template extension.
    if (!FHub->SelectProgramTemplateOutput(Name))
        return;
    FHub->DoSave(-1, QStringLiteral("Template"), Name, true);
}

// Runs in stages: searches, folder check, wizard, then the steps one after another inside a PDF
// batch. The folder is tested before the wizard opens, so the user does not make choices that have
// nowhere to go.
void TMainForm::aExportExecute()
{
    if (!FHub || !FHub->CheckForBill())
        return;
    // The searches switched on in the local settings come first.
    FHub->RunExportSearches();
    const QString Folder = TExportEngine::ExportedDocumentsFolder();
    if (!QFileInfo(Folder).isDir()) {
        Prompt().ShowMessage(QStringLiteral("The folder for exported documents does not exist:\r\n\r\n") + Folder +
                                 QStringLiteral("\r\n\r\nPlease choose another in the local settings."),
                             TPromptKind::Error);
        return;
    }
    // The wizard records the kinds, templates and parts into the bill's
    // choices; only OK (Finish or "Export Now") goes on to the export.
    if (FExportWizard ? !FExportWizard() : !RunExportWizard())
        return;
    const auto* Choices = dynamic_cast<const krBillExportOptions::TBillExportOptions*>(Current->Bill()->ExportOptions());
    if (!Choices)
        return;
    // The PDFs of every document are made together at the end, in one start
    // of LibreOffice.
    TExportEngine& Engine = FHub->ExportEngine();
    // A message each document or file type would give again is said once,
    // when the run ends.
    TExportRunMessages Messages;
    Engine.BeginPDFBatch();
    // A batch once begun has to be ended or discarded. EndPDFBatch is inside the try, so an
    // exception while the PDFs are made also goes through the discard.
    try {
        for (kr::TCreateBillStep& Step : kr::CreateBillSteps(*Choices)) {
            // FExportRunner, when set, takes the step in place of the engine, as FExportWizard
            // above takes the place of the dialog.
            if (FExportRunner)
                FExportRunner(Step.Kind, Step.Templates, Step.Claim1);
            else
                Engine.DoExportTemplates(Step.Templates, Step.Kind, Step.Claim1, ptNone);
        }
        Engine.EndPDFBatch();
    } catch (...) {
        Engine.DiscardPDFBatch();
        // What was gathered comes before the error that stopped the run.
        Messages.Finish();
        throw;
    }
    Messages.Finish();
}

// The caller must have checked FHub. True means the wizard was closed with OK, and its choices are
// then read from the bill.
bool TMainForm::RunExportWizard()
{
    if (!FHub->KR())
        return false;
    TExportWizard Wizard(FHub->ExportEngine(), FHub->KR()->ExportWizardOptions(), this);
    return Wizard.exec() == mrOk;
}

void TMainForm::aViewTotalsExecute()
{
    if (FHub)
        FHub->OpenWindow(wtTotals);
}

void TMainForm::aExitExecute()
{
    // Goes through closeEvent, so the question about unsaved changes is asked here as well.
    close();
}

void TMainForm::aDocumentsExecute()
{
    if (FHub)
        FHub->OpenWindow(BudgetEdition() ? wtImportedAtts : wtDocuments);
}

void TMainForm::aMiscDisbsExecute()
{
    if (FHub)
        FHub->OpenWindow(BudgetEdition() ? wtImportedDisbs : wtMiscDisbs);
}

void TMainForm::aMarkDisbsAssessedExecute()
{
    TBill* Bill = Current->Bill();
    if (!FHub || !Bill || FHub->FileIsSaving(true))
        return;
    const int Answer = CanMarkAllDisbsAsAssessed(this);
    // Yes and No both go ahead and differ in the value passed to MarkDisbsAssessedAsDrawn; any
    // other answer leaves the bill as it is.
    if (Answer != mrYes && Answer != mrNo)
        return;
    // The change is made inside the callback so that it is recorded as one undo command, with the
    // hub's update bracket around it. ChangeData follows only if the recording reports a change.
    const bool Changed = UndoUI->RecordFileCommand(udMarkDisbsAssessedAsDrawn, wtFiles, [&] {
        FHub->BeginUpdate();
        Bill->MarkDisbsAssessedAsDrawn(Answer == mrYes);
        FHub->EndUpdate();
    });
    if (Changed)
        FHub->ChangeData();
}

void TMainForm::aMarkEstimatedAsExcludedExecute()
{
    TBill* Bill = Current->Bill();
    if (!FHub || !Bill || FHub->FileIsSaving(true))
        return;
    // Nothing estimated, nothing to mark: no entry, and the file as it was.
    const bool Changed = UndoUI->RecordFileCommand(udMarkEstimatedAsExcluded, wtFiles, [&] {
        FHub->BeginUpdate();
        Bill->ExcludeEstimated();
        FHub->EndUpdate();
    });
    if (Changed)
        FHub->ChangeData();
}

void TMainForm::aUndoExecute()
{
    if (!FHub || FHub->FileIsSaving(true))
        return;
    // Said in the status bar: an undo may change the bill from a window
    // other than the one the edit was made in.
    QString What;
    // The entry is read before UndoNext, while the journal index still points at the edit about to
    // be undone. If no entry is found the undo still runs, but without a message.
    if (const TUserEdit* Entry = kr::UserEditAt(Karvell->LastUserEditIndex())) {
        What = TUserEdit::UndoTypeStr(Entry->UndoType(), Entry->Field());
        // A field called Rate would add of “Rate” to the text. Routine tasks leave the field out,
        // and edits recorded under wtFiles or wtNone get no window name.
        if (!Entry->Field().isEmpty() && Entry->UndoType() != udRoutineTask)
            What += QStringLiteral(" of \u201C") + Entry->Field() + QStringLiteral("\u201D");
        if (Entry->WindowType() != wtFiles && Entry->WindowType() != wtNone)
            What += QStringLiteral(" in ") + FHub->FullWindowName(Entry->WindowType());
    }
    if (UndoUI->UndoNext() && !What.isEmpty())
        ShowStatus(QStringLiteral("Undone: ") + What);
}

void TMainForm::aRedoExecute()
{
    if (FHub && !FHub->FileIsSaving(true))
        UndoUI->RedoNext();
}

void TMainForm::aCreateBasicBillExecute()
{
    if (FHub && FHub->CheckForBill())
        FHub->CreateBasicBill();
}

void TMainForm::aFixUSDatesExecute()
{
    TBill* Bill = Current->Bill();
    if (!FHub || !FHub->CheckForBill())
        return;
    const QString Report =
        QDir(TExportEngine::ExportedDocumentsFolder()).filePath(QStringLiteral("Fix US Dates Report.txt"));
    FHub->BeginUpdate();
    Bill->FixUSDates(Report);
    FHub->EndUpdate();
    FHub->ChangeData();
    FHub->LaunchWP(Report);
}

void TMainForm::aListOfPartiesRTFExecute()
{
    if (FHub && FHub->CheckForBill())
        FHub->ExportEngine().GenerateListOfParties(false);
}

void TMainForm::aExportXMLEBillExecute()
{
    if (!FHub || !FHub->CheckForBill())
        return;
    TExportEngine& Engine = FHub->ExportEngine();
    // Builds the name to propose from the case's export folder and file name. The export does not
    // start unless the file selection succeeds.
    QString Name = kr::ExportBaseFileName(Engine.Case().ExportFolder(), Engine.Case().CaseFileName(),
                                          kr::XMLEBillTemplateName())
                   + QStringLiteral(".xml");
    if (!FHub->SelectXMLOutputFile(QStringLiteral("XML E Bill Files"), Name))
        return;
    Engine.ExportXMLEBill(Name);
}

// The bill's chosen electronic bills as a spreadsheet preview: none chosen
// previews the default, several ask which.
void TMainForm::aPreviewJBillXLSExecute()
{
    if (FHub && FHub->CheckForBill())
        FHub->PreviewJBillSpreadsheet();
}

void TMainForm::aListOfPartiesPDFExecute()
{
    if (FHub && FHub->CheckForBill())
        FHub->ExportEngine().GenerateListOfParties(true);
}

void TMainForm::aTarnwickSendExecute()
{
    if (FHub && FHub->SendLastExportedTotals())
        Prompt().ShowMessage(QStringLiteral("The costs totals were sent to the processor."),
                             TPromptKind::Information);
}

void TMainForm::aWorkAssignmentCheckExecute()
{
    if (!FHub || !FHub->CheckForBill())
        return;
    TWACheckForm Check(this);
    Check.exec();
}

void TMainForm::aCheckIDsExecute()
{
    if (FHub)
        FHub->ScanEngine().CheckIDs();
}

void TMainForm::aCheckSpellingExecute()
{
    if (FHub && !FHub->FileIsSaving(true))
        FHub->ScanEngine().CheckSpelling();
}

void TMainForm::aBlankTimeSearchExecute()
{
    // This and the search commands after it differ in the TDataCheck they pass; the searching
    // itself is left to the hub.
    if (FHub)
        FHub->DoSearchFor(TDataCheck::BlankTime);
}
void TMainForm::aBlankDisbsSearchExecute()
{
    if (FHub)
        FHub->DoSearchFor(TDataCheck::BlankDisbs);
}
void TMainForm::aEstimatedTimeSearchExecute()
{
    if (FHub)
        FHub->DoSearchFor(TDataCheck::EstimatedTime);
}
void TMainForm::aExcludedAttsSearchExecute()
{
    if (FHub)
        FHub->DoSearchFor(TDataCheck::ExcludedAtts);
}
void TMainForm::aExcludedDisbsSearchExecute()
{
    if (FHub)
        FHub->DoSearchFor(TDataCheck::ExcludedDisbs);
}
void TMainForm::aUnassignedPhaseAttsSearchExecute()
{
    if (FHub)
        FHub->DoSearchFor(TDataCheck::UnassignedPhaseAtts);
}
void TMainForm::aUnassignedPhaseDisbsSearchExecute()
{
    if (FHub)
        FHub->DoSearchFor(TDataCheck::UnassignedPhaseDisbs);
}
void TMainForm::aUnassignedTaskAttsSearchExecute()
{
    if (FHub)
        FHub->DoSearchFor(TDataCheck::UnassignedTaskAtts);
}
void TMainForm::aUnassignedTaskDisbsSearchExecute()
{
    if (FHub)
        FHub->DoSearchFor(TDataCheck::UnassignedTaskDisbs);
}
void TMainForm::aUnassignedActivityAttsSearchExecute()
{
    if (FHub)
        FHub->DoSearchFor(TDataCheck::UnassignedActivityAtts);
}
void TMainForm::aUnassignedActivityDisbsSearchExecute()
{
    if (FHub)
        FHub->DoSearchFor(TDataCheck::UnassignedExpenseDisbs);
}
void TMainForm::aVerifyCounselSearchExecute()
{
    if (FHub)
        FHub->DoSearchFor(TDataCheck::CounselsFees);
}

void TMainForm::aAboutExecute()
{
    TAboutDialog About(this);
    About.exec();
}

// Messages and the window's life ------------------------------------------------------------

bool TMainForm::event(QEvent* Event)
{
    // Handles the application's own messages and the party keys first; what is not taken there
    // goes to QMainWindow. The type is also kept as an int for comparison with the application's
    // own message enums.
    const int Type = static_cast<int>(Event->type());
    // Marks the first paint once. The event is not consumed, because the window still has to paint
    // itself below.
    if (Event->type() == QEvent::Paint && !FPainted) {
        FPainted = true;
        kr::StartupMark("firstpaint");
    }
    if (Type == static_cast<int>(TMainFormMessage::EnhancementDebug)) {
        FEnhPanel->setText(TKRGlobal::EnhancementDbgStr());
        return true;
    }
    if (Type == static_cast<int>(TkrMessage::RefreshWindow)) {
        if (FHub) {
            // Nothing is changed between the two calls; the empty pair is run for what the hub
            // does when an update ends.
            FHub->BeginUpdate();
            FHub->EndUpdate();
        }
        return true;
    }
    // A party's function key, pressed in the main window, makes it current
    // and shows its details, as it does in every program window.
    if (Event->type() == QEvent::KeyPress) {
        auto* Press = static_cast<QKeyEvent*>(Event);
        // F1 to F12 form an unbroken range in Qt's key codes. A key that ProcessPartyShortcut does
        // not take falls through to the normal handling.
        if (Press->key() >= Qt::Key_F1 && Press->key() <= Qt::Key_F12) {
            int Key = kr::VirtualKeyFromQtKey(Press->key());
            if (FormUI->ProcessPartyShortcut(Key, FormUI->ShiftState(Press->modifiers(), QApplication::mouseButtons())))
                return true;
        }
    }
    if (Type == static_cast<int>(TMainFormMessage::RevertToFile)) {
        // The entry the history window names (else the journal's current
        // one) holds the saved copy.
        TkrDataList& Edits = Karvell->UserEdits();
        const auto* Message = dynamic_cast<const TkrMessageEvent*>(Event);
        // An event that is not a TkrMessageEvent gives -1 and so the current item. With five
        // edits, 0 to 4 name an entry, while 5 falls back to the current one.
        const int Position = Message ? Message->Param() : -1;
        auto* Entry = dynamic_cast<TUserEdit*>(Position >= 0 && Position < Edits.Count() ? Edits.GetItem(Position)
                                                                                          : Edits.CurrentItem());
        if (Entry && FHub)
            FHub->RevertToFile(Entry->NewValue(), Entry->FileDate());
        UpdateControls();
        return true;
    }
    return QMainWindow::event(Event);
}

void TMainForm::showEvent(QShowEvent* Event)
{
    QMainWindow::showEvent(Event);
    // Show events also arrive when a hidden window is shown again; the work below belongs to the
    // first time.
    if (!FFirstShow)
        return;
    FFirstShow = false;
    // The event sounds, once the window is up.
    if (FHub)
        InitialiseAudioEngine();
    if (FHub && Karvell->Options().AlwaysShowTotals() && FHub->HasOpener(wtTotals))
        FHub->OpenWindow(wtTotals);
}

// Returns false to keep the window open. The refusals come first, while nothing has been closed;
// after the save question there is no way back, and the other windows, the file lock and the
// stored settings are dealt with in that order.
bool TMainForm::ShutDown()
{
    if (!FHub)
        return true;
    // Not while a save or a redaction runs.
    if (FHub->FileIsSaving(true))
        return false;
    // The timers wait while the user is asked; a cancel starts them again.
    FHub->StopAutoSave();
    if (!FHub->SaveChangesFirst()) {
        FHub->StartAutoSave();
        return false;
    }
    TBusyMessageScope Closing(kr::AppNAmeLong(), QStringLiteral("Karvell is closing"), QString());
    // Set before the other windows close, and OnClosing is called before that too, so a listener
    // runs while they are still open.
    FClosing = true;
    if (OnClosing)
        OnClosing();
    // Every other window closes (and stores its settings).
    for (QWidget* Window : QApplication::topLevelWidgets())
        if (Window != this && Window->isVisible())
            Window->close();
    // The lock is released after the other windows have been told to close, so it still holds
    // while they do.
    if (TFile* File = Current->MyFile())
        File->UnlockFile();
    // The main window's own place.
    TkrOptions& Options = Karvell->Options();
    TWindowOptions* Place = Options.GetFormOptions(QStringLiteral("Main Toolbar"));
    if (!Place) {
        auto Made = std::make_unique<TWindowOptions>();
        Made->SetWindowName(QStringLiteral("Main Toolbar"));
        Place = Options.AddWindowOptions(std::move(Made));
    }
    // For a maximised window the normal geometry is stored, with the maximised state beside it, so
    // that PlaceOnScreen can give back both.
    const QRect Normal = isMaximized() ? normalGeometry() : geometry();
    Place->SetLeft(Normal.left());
    Place->SetTop(Normal.top());
    Place->SetWidth(Normal.width());
    Place->SetHeight(Normal.height());
    Place->SetMaximised(isMaximized());
    // Called while the window is still up, because ToolbarPlaces reads the real geometry only from
    // a visible window.
    SaveToolbarPositions();
    return true;
}

// Ignoring the event keeps the window open. FClosed is set only after ShutDown succeeds, so a
// refused close can be tried again, while a further close event after success skips the questions
// and the saving.
void TMainForm::closeEvent(QCloseEvent* Event)
{
    if (FClosed) {
        Event->accept();
        return;
    }
    if (!ShutDown()) {
        Event->ignore();
        return;
    }
    FClosed = true;
    Event->accept();
}

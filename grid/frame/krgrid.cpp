/*
 * Builds the frame around an object grid: a strip of toolbars above it, a popup menu with
 * submenus, and the actions behind both, all made from one table. Construction has a fixed order,
 * because the toolbars and menus use the action pointers that CreateActions fills, and
 * ConnectActions also needs entries that CreateMenus makes. The finished frame registers with the
 * command hub when there is one, and the destructor unregisters it before taking the grid apart.
 * Later calls either pass through to FGrid or push FGridSettings, or the application's options,
 * into it. Rows may come from FVList, a view list that the frame holds and has to detach from the
 * grid before freeing.
 */
#include "grid/frame/krgrid.h"

#include "grid/frame/gridcommandset.h"
#include "grid/frame/gridsettingsforms.h"

#include "hub/commandhub.h"
#include "core/framework/windowoptions.h"
#include "core/framework/krlist.h"
#include "core/framework/krobj.h"
#include "core/framework/ui.h"
#include "grid/control/objectgrid.h"
#include "windows/base/krform.h"
#include "grid/frame/gridframeutil.h"
#include "grid/frame/gridimages.h"
#include "grid/frame/virlist.h"

#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// Shared by every grid frame in the process. It is null until InstallGridFrameServices sets it,
// and nothing here deletes what it points to.
TGridFrameServices* GFrameServices = nullptr;

// Bits that are combined in TActionDef::Flags. For example, afAutoCheck|afChecked is 1|2 = 3:
// checkable, checked at the start, and visible because bit 4 is clear.
enum TActionFlag : uint8_t { afAutoCheck = 1, afChecked = 2, afHidden = 4 };

// One row of the action table. CreateActions turns each row into a QAction, so a new action needs
// a row here as well as its member in the class; without the row the member is never assigned.
struct TActionDef
{
    // Pointer to the TkrGrid member that receives the action, which lets a single loop fill all
    // the named fields.
    QAction* TkrGrid::*Member;
    const char16_t* Name;
    // Matched exactly by the three Enable...Actions methods. An empty category keeps the action
    // out of reach of all three.
    const char16_t* Category;
    const char16_t* Caption;
    const char16_t* Hint;
    // Index into the grid's image lists; -1 leaves the action without an icon.
    int Image;
    int Flags;
    int Group;
};

// Every action of the grid, in the action list's order. No action carries a
// shortcut of its own: the frame's key handling answers the combinations the
// hints name.
const TActionDef ActionDefs[] = {
    {&TkrGrid::aMoveUp, u"aMoveUp", u"Main", u"Move Up", u"Move Item Up (ctrl + shift + Up) ", 27, 0, 0},
    {&TkrGrid::aMoveDown, u"aMoveDown", u"Main", u"Move Down", u"Move Item Down (ctrl + shift + Down)", 28, 0, 0},
    {&TkrGrid::aExpandContract, u"aExpandContract", u"State", u"Expand/Contract",
     u"Toggle Expanded rows mode (ctrl + shift + >or<)", 23, afAutoCheck, 0},
    {&TkrGrid::aAddItem, u"aAddItem", u"Main", u"Add Item", u"Add a new item (ctrl + shift + N)", 17, 0, 0},
    {&TkrGrid::aInsertitem, u"aInsertitem", u"Main", u"Insert Item", u"Insert a new item (ctrl + shift + I)", 9, 0, 0},
    {&TkrGrid::aEditItem, u"aEditItem", u"Main", u"Edit", u"Edit the current items (ctrl + shift + E)", 21, 0, 0},
    {&TkrGrid::aDeleteItem, u"aDeleteItem", u"Main", u"Delete Item",
     u"Delete the currently selected items (ctrl + shift + D)", 30, 0, 0},
    {&TkrGrid::aContract, u"aContract", u"State", u"Contract", u"Contract rows (ctrl + shift + <)", 23, 0, 0},
    {&TkrGrid::aExpand, u"aExpand", u"State", u"Expand", u"Expand or contract rows (ctrl + shift + >)", 23, 0, 5},
    {&TkrGrid::aNotes, u"aNotes", u"Main", u"Notes", u"Notes for the selected item (ctrl + shift + O)", 18, 0, 0},
    {&TkrGrid::aEstimated, u"aEstimated", u"Properties", u"Estimated",
     u"Mark selected items as estimated (ctrl + shift + S)", 22, 0, 0},
    {&TkrGrid::aExclude, u"aExclude", u"Properties", u"Excluded",
     u"Mark selected items as excluded (ctrl + shift + X)", 4, 0, 0},
    {&TkrGrid::aMultiSelect, u"aMultiSelect", u"State", u"Multi-Select",
     u"Toggle multi-select mode (ctrl + shift + M)", 16, afAutoCheck, 2},
    {&TkrGrid::aExpertRateAuthorised, u"aExpertRateAuthorised", u"Properties", u"Expert Rate Authorised",
     u"Whether the LAA has authorised the expert to exceed the hourly rate", 53, 0, 0},
    {&TkrGrid::aShowBands, u"aShowBands", u"State", u"Show Bands",
     u"Show grid rows in alternate colours (ctrl + shift + B)", 24, afAutoCheck, 4},
    {&TkrGrid::aHelp, u"aHelp", u"", u"Help", u"Seek Help (ctrl + shift + ?)", -1, 0, 0},
    {&TkrGrid::aCLS, u"aCLS", u"Properties", u"Legally Aided Costs",
     u"Mark selected items as legally aided costs (ctrl + shift + L)", 3, 0, 0},
    {&TkrGrid::aCounsel, u"aCounsel", u"Properties", u"Counsel's fees",
     u"Mark the selected items as counsel's fees", 26, 0, 0},
    {&TkrGrid::aPaid, u"aPaid", u"Properties", u"Paid",
     u"Mark the selected items as having been paid (ctrl + shift + P)", 19, 0, 0},
    {&TkrGrid::aInvoice, u"aInvoice", u"Properties", u"Has a paper invoice",
     u"Mark the selected items as having a paper invoice (ctrl + shift + V)", 13, 0, 0},
    {&TkrGrid::aReceipt, u"aReceipt", u"Properties", u"Has a paper receipt",
     u"Mark the selected items as having a paper receipt (ctrl + shift + R)", 2, 0, 0},
    {&TkrGrid::aExportGrid, u"aExportGrid", u"Main", u"Save grid contents as...",
     u"Save the contents of the grid as CSV or XML for use in an external program", 12, afHidden, 0},
    {&TkrGrid::aPrivate, u"aPrivate", u"Properties", u"Private", u"Is a private note (ctrl + shift + P)", 15, 0, 0},
    {&TkrGrid::aMainToolbarToggle, u"aMainToolbarToggle", u"", u"Main Toolbar", u"", 39, afAutoCheck|afChecked, 0},
    {&TkrGrid::aStatesToolbarToggle, u"aStatesToolbarToggle", u"", u"States Toolbar",
     u"", 39, afAutoCheck|afChecked, 0},
    {&TkrGrid::aPropertiesToolbarToggle, u"aPropertiesToolbarToggle", u"", u"Properties Toolbar",
     u"", 39, afAutoCheck|afChecked, 0},
    {&TkrGrid::aColumnSettingsRightClick, u"aColumnSettingsRightClick", u"", u"Column Settings...", u"", 38, 0, 0},
    {&TkrGrid::aGridSettings, u"aGridSettings", u"State", u"Grid Settings...",
     u"Set properties for the grid (ctrl + shift + G)", 11, 0, 0},
    {&TkrGrid::aVatEnabled, u"aVatEnabled", u"Properties", u"Claim VAT", u"Claim VAT (ctrl + shift + V)", 37, 0, 0},
    {&TkrGrid::aDrawAttention, u"aDrawAttention", u"Properties", u"Draw Attention",
     u"Mark the item as requiring attention (ctrl + shift + W)", 29, 0, 0},
    {&TkrGrid::aPrintout, u"aPrintout", u"Properties", u"Print out time only",
     u"Mark the selected items as being time recorded on a printout without an attendance note on "
     u"file (ctrl + shift + P)", 20, 0, 0},
    {&TkrGrid::aAdditionalInfo, u"aAdditionalInfo", u"Properties", u"Additional Information",
     u"Include the description in the Additional Information section of the form (ctrl + shift + F)", 1, 0, 0},
    {&TkrGrid::aCut, u"aCut", u"Main", u"Cut", u"Cut the selected item (ctrl + X)", 5, 0, 0},
    {&TkrGrid::aCopy, u"aCopy", u"Main", u"Copy", u"Copy the selected item (ctrl + C)", 32, 0, 0},
    {&TkrGrid::aPaste, u"aPaste", u"Main", u"Paste", u"Paste item(s) from the clipboard  (ctrl + V)", 31, 0, 0},
    {&TkrGrid::aLeadingCounsel, u"aLeadingCounsel", u"Properties", u"Leading Counsel",
     u"Mark the selected items as being fees of Leading Counsel (ctrl + shift + C)", 34, 0, 0},
    {&TkrGrid::aExpertFees, u"aExpertFees", u"Properties", u"Expert Fees",
     u"Mark the selected items as being expert fees (ctrl + shift + T)", 33, 0, 0},
    {&TkrGrid::aClient, u"aClient", u"Properties", u"Client",
     u"This party is also a client (ctrl + shift + C)", 35, 0, 0},
    {&TkrGrid::aShowColumns, u"aShowColumns", u"State", u"aShowColumns",
     u"Show List of grid columns (ctrl + shift + K)", -1, 0, 0},
    {&TkrGrid::aSearchGrid, u"aSearchGrid", u"State", u"Search", u"Search the grid", 36, afHidden, 0},
    {&TkrGrid::aCharMap, u"aCharMap", u"Main", u"Extended Characters",
     u"Select and insert a character not available on your keyboard (ctrl + shift + H)", 40, 0, 0},
    {&TkrGrid::aEnhancementComposition, u"aEnhancementComposition", u"Main", u"Enhancement Composition",
     u"Show how the enhancement claim for this item is made up", 44, 0, 0},
    {&TkrGrid::aCounselFGF, u"aCounselFGF", u"Properties", u"Counsel FGF",
     u"Mark the selected Counsel as being paid under the Family Graduated Fee Scheme (ctrl + shift + F)", 45, 0, 0},
    {&TkrGrid::aMerge, u"aMerge", u"Main", u"Merge", u"Merge the selected items together (ctrl + shift + J)", 47, 0, 0},
    {&TkrGrid::aSplit, u"aSplit", u"Main", u"Split",
     u"Split a part by date or split a group of routine items into separate attendances", 46, 0, 0},
    {&TkrGrid::aOpenOriginalWindow, u"aOpenOriginalWindow", u"", u"Open Original Window",
     u"Open the window containing the selected items", -1, 0, 0},
    {&TkrGrid::aOpenParentWindow, u"aOpenParentWindow", u"", u"Open Parent Window",
     u"Open the window of the parents of the selected items", -1, 0, 0},
    {&TkrGrid::aFullDetails, u"aFullDetails", u"Properties", u"Full Details",
     u"Show the scope and limitation for this item on the front sheet", 48, 0, 0},
    {&TkrGrid::aSFLimit, u"aSFLimit", u"Properties", u"Limited",
     u"Limit the Success Fee to a percentage of damages (ctrl + shift + L)", 51, 0, 0},
    {&TkrGrid::aSelectAll, u"aSelectAll", u"State", u"Select All", u"Select All Items (ctrl + shift + Q)", 52, 0, 0},
    {&TkrGrid::aRecoverabilityGreen, u"aRecoverabilityGreen", u"Properties", u"Fully Recoverable",
     u"Mark the item as being fully recoverable", 54, 0, 0},
    {&TkrGrid::aRecoverabilityYellow, u"aRecoverabilityYellow", u"Properties", u"Possibly Recoverable",
     u"Mark the item as being possibly recoverable", 56, 0, 0},
    {&TkrGrid::aRecoverabilityRed, u"aRecoverabilityRed", u"Properties", u"Difficult to recover",
     u"Mark the item as being difficult to recover", 55, 0, 0},
    {&TkrGrid::aEventsCounselFGF, u"aEventsCounselFGF", u"Properties", u"Counsel FGF/FAS Event",
     u"Claim Counsels fees for this procedural step under the FGF or FAS scheme rather than as Events", 45, 0, 0},
    {&TkrGrid::aResetTempVisibleColumns, u"aResetTempVisibleColumns", u"State", u"aResetTempVisibleColumns",
     u"Reset any hidden columns made visible by Find & Replace", 66, 0, 0},
    {&TkrGrid::aPartAnticipated, u"aPartAnticipated", u"Properties", u"Anticipated",
     u"Specify this part as containing anticipated costs", 71, 0, 0},
    {&TkrGrid::aCourtFees, u"aCourtFees", u"Properties", u"Court Fees",
     u"Mark this disbursement as representing Court Fees (ctrl + shift + U)", 64, 0, 0},
    {&TkrGrid::aRecoverabilitySC, u"aRecoverabilitySC", u"Properties", u"Solicitor/Client",
     u"Mark the item as being unrecoverable solicitor/client costs", 67, 0, 0},
    {&TkrGrid::aShowFilter, u"aShowFilter", u"State", u"aShowFilter", u"Show Filtered List", 69, afAutoCheck, 0},
    {&TkrGrid::aPreAgreed, u"aPreAgreed", u"Properties", u"Pre-Agreed",
     u"Mark this item as being pre-agreed.", 70, 0, 0},
    {&TkrGrid::aPartBudgeted, u"aPartBudgeted", u"Properties", u"Budgeted",
     u"Specify this part as containing budgeted costs", 72, 0, 0},
    {&TkrGrid::aPartVariation, u"aPartVariation", u"Properties", u"Variation",
     u"Specify this part as containing costs for a budget variation ", 73, 0, 0},
    {&TkrGrid::aPartNonBudgeted, u"aPartNonBudgeted", u"Properties", u"Non-Budgeted",
     u"Specify this part as containing non-budgeted costs", 74, 0, 0},
    {&TkrGrid::aPartIncurred, u"aPartIncurred", u"Properties", u"Incurred",
     u"Specify this part as containing incurred costs", 75, 0, 0},
    {&TkrGrid::aPartPreBudget, u"aPartPreBudget", u"Properties", u"Pre-Budget",
     u"Specify this part as containing pre-budget costs", 76, 0, 0},
    {&TkrGrid::aStreamSize, u"aStreamSize", u"Main", u"Stream Size", u"", -1, 0, 0},
    {&TkrGrid::aAdditionalPhase, u"aAdditionalPhase", u"Properties", u"Additional Phase",
     u"Mark the selected item as being an additional phase", 77, afHidden, 0},
    {&TkrGrid::aInterimAppPhase, u"aInterimAppPhase", u"Properties", u"Interim Application Phase",
     u"Mark the selected item as being an interim application phase", 64, 0, 0},
    {&TkrGrid::aContingencyPhase, u"aContingencyPhase", u"Properties", u"Contingency Phase",
     u"Mark the selected item as being a contingency phase", 78, 0, 0}
};

// Keys of the dynamic properties that CreateActions writes and that ActionCategory and
// ActionImageIndex read back. Writer and readers must share the same key, since a misspelt
// property name gives an empty value and no error.
const char* const CategoryProperty = "krCategory";
const char* const ImageProperty = "krImage";

} // namespace

// Hands back the services that were installed before, so a caller can put them back when it is
// done. Ownership stays with the caller on both sides, and passing null uninstalls.
TGridFrameServices* InstallGridFrameServices(TGridFrameServices* Services)
{
    TGridFrameServices* Previous = GFrameServices;
    GFrameServices = Services;
    return Previous;
}

// Null until something has been installed, so callers have to allow for that.
TGridFrameServices* kr::GridFrameServices()
{
    return GFrameServices;
}

// Name becomes the object name, which CreateDefaultSettings later uses as the grid name in the
// settings.
TkrGrid::TkrGrid(QWidget* Parent, const QString& Name) : QWidget(Parent)
{
    setObjectName(Name);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    AdvDockPanel1 = new QWidget(this);
    AdvDockPanel1->setObjectName(QStringLiteral("AdvDockPanel1"));
    // Keeps at least a three pixel strip of the panel even when no toolbar in it is visible.
    AdvDockPanel1->setMinimumHeight(3);
    Layout->addWidget(AdvDockPanel1);
    FGrid = new TObjectGrid(this);
    FGrid->setObjectName(QStringLiteral("FGrid"));
    // A starting colour only: ApplyFontAndColours replaces it as soon as there are settings to
    // apply.
    FGrid->SetBackgroundColour(15923705);
    FGrid->SetCellPadding(5);
    FGrid->SetImages(&kr::GridImages());
    FGrid->SetSuggestForCorrectWords(false);
    FGrid->SetDisableEditControl(false);
    // The stretch of 1 gives all spare height to the grid, while the toolbar panel stays at the
    // height it needs.
    Layout->addWidget(FGrid, 1);
    // Setting the focus on the frame puts it on the grid, which FocusChanged then recognises as a
    // widget inside the frame.
    setFocusProxy(FGrid);

    // The actions come first: CreateToolbars and CreateMenus read the action members straight away
    // and would add uninitialised or null pointers otherwise.
    CreateActions();
    CreateToolbars();
    CreateMenus();
    // Has to follow CreateMenus, which makes the menu.
    FGrid->PopupMenu = GridPopUpMenu;
    ConnectGridEvents();
    ConnectActions();
    kr::AttachGridCommands(*this);

    // Hides just this menu entry. It is an action separate from aStreamSize, whose own visibility
    // is not changed.
    miStreamSize->setVisible(false);
    FDefaultMultiSelectMode = false;
    // This signal covers the whole application, so FocusChanged runs for every focus move and
    // filters them itself. Qt drops the connection when the frame is destroyed.
    connect(qApp, &QApplication::focusChanged, this, &TkrGrid::FocusChanged);
    // Registration comes last, when grid, actions and menus all exist. Without a hub the frame
    // simply stays unregistered.
    if (TCommandHub* H = Hub())
        H->Dispatch().RegisterGrid(this);
}

// Unregistering comes first, so that the hub no longer knows the frame while its parts are being
// taken down.
TkrGrid::~TkrGrid()
{
    if (TCommandHub* H = Hub())
        H->Dispatch().UnRegisterGrid(this);
    // The grid is a child widget, and the QWidget base deletes it only after this class's own
    // members, FVList and FOwnSettings among them, are gone. Rows and columns are therefore
    // detached here, and the editor is closed while its row is still attached.
    if (FGrid) {
        FGrid->HideEditor();
        FGrid->SetRows(nullptr);
        FGrid->SetColumns(nullptr);
    }
    // The grid has already let go of its rows here, so the view can be freed without a further
    // detach.
    FreeVirtualList();
}

// Makes one QAction for each table row, with the frame as parent, so Qt deletes them along with
// it. FActions keeps the table's order and is what ActionByName and the Enable...Actions methods
// search.
void TkrGrid::CreateActions()
{
    for (const TActionDef& Def : ActionDefs) {
        auto* A = new QAction(QString::fromUtf16(Def.Caption), this);
        A->setObjectName(QString::fromUtf16(Def.Name));
        // An empty hint is not set as a tool tip. QAction then falls back to its caption, so the
        // toolbar toggles show, for example, "Main Toolbar".
        if (*Def.Hint)
            A->setToolTip(QString::fromUtf16(Def.Hint));
        A->setStatusTip(QString::fromUtf16(Def.Hint));
        A->setProperty(CategoryProperty, QString::fromUtf16(Def.Category));
        // The index is stored even when it yields no icon, so ActionImageIndex returns -1 for such
        // an action.
        A->setProperty(ImageProperty, Def.Image);
        // Guards the four image lists below, which are indexed without further checks. An index of
        // -1, or one at or past GridImageCount, just leaves the icon out.
        if (Def.Image >= 0 && Def.Image < kr::GridImageCount) {
            QIcon Icon(kr::GridImages()[Def.Image]);
            // Without pixmaps of its own for the disabled state, QIcon would derive a greyed one
            // from the normal image.
            Icon.addPixmap(kr::GridImagesDisabled()[Def.Image], QIcon::Disabled);
            // The second pair of images joins the same icon, and QIcon picks whichever suits the
            // size it is asked for.
            Icon.addPixmap(kr::GridImages32()[Def.Image]);
            Icon.addPixmap(kr::GridImagesDisabled32()[Def.Image], QIcon::Disabled);
            A->setIcon(Icon);
        }
        if (Def.Flags & afAutoCheck)
            A->setCheckable(true);
        // No handler is connected yet, so setting the check here runs none. A toolbar toggle with
        // flags 3 passes this test and the one above; aShowFilter with flags 1 passes only the
        // first and starts unchecked.
        if (Def.Flags & afChecked)
            A->setChecked(true);
        if (Def.Flags & afHidden)
            A->setVisible(false);
        // Writes through the member pointer; for the first row this is the same as aMoveUp = A.
        this->*Def.Member = A;
        FActions.push_back(A);
    }
    // The state toolbar's check buttons are checkable whatever the list's
    // flags say.
    aExpandContract->setCheckable(true);
    aShowBands->setCheckable(true);
    aMultiSelect->setCheckable(true);
    aShowFilter->setCheckable(true);
    aExpand->setCheckable(true);
}

// Lays the three toolbars side by side in AdvDockPanel1. The buttons share the QAction objects
// with the menus, so enabling, hiding or checking an action changes its button and its menu entry
// together.
void TkrGrid::CreateToolbars()
{
    auto* Dock = new QHBoxLayout(AdvDockPanel1);
    Dock->setContentsMargins(0, 0, 0, 0);
    Dock->setSpacing(0);
    // The toolbars sit in a plain box layout instead of a main window's dock areas, so their order
    // on screen is the order of the Make calls.
    const auto Make = [this, Dock](const char* Name, int Width) {
        auto* T = new QToolBar(AdvDockPanel1);
        T->setObjectName(QString::fromLatin1(Name));
        T->setWindowTitle(QStringLiteral("Untitled"));
        T->setFloatable(false);
        T->setMovable(false);
        T->setIconSize(QSize(16, 16));
        T->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // Only an initial width, because the box layout sets the geometry once it takes effect.
        T->resize(Width, T->height());
        Dock->addWidget(T);
        return T;
    };
    GridMainToolbar = Make("GridMainToolbar", 260);
    GridStateToolbar = Make("GridStateToolbar", 191);
    GridPropertiesToolbar = Make("GridPropertiesToolbar", 677);
    // Takes up the spare width, so the toolbars stay packed to the left.
    Dock->addStretch(1);
    // These lists fix the order of the buttons, independently of the order in the action table.
    // Toolbar and category are independent too: aSelectAll sits here but belongs to the "State"
    // category.
    for (QAction* A : {aAddItem, aInsertitem, aEditItem, aMoveUp, aMoveDown, aDeleteItem, aCut, aCopy, aPaste,
                       aSelectAll, aMerge, aSplit, aCharMap, aNotes})
        GridMainToolbar->addAction(A);
    for (QAction* A :
         {aDrawAttention, aExclude, aEstimated, aAdditionalInfo, aPrintout, aCLS, aRecoverabilityGreen,
          aRecoverabilityYellow, aRecoverabilityRed, aCounsel, aLeadingCounsel, aExpertFees, aExpertRateAuthorised,
          aPaid, aInvoice, aReceipt, aPrivate, aVatEnabled, aClient, aCounselFGF, aFullDetails, aSFLimit,
          aEventsCounselFGF, aPartAnticipated, aCourtFees, aRecoverabilitySC, aPreAgreed, aPartBudgeted,
          aPartVariation, aPartNonBudgeted, aPartIncurred, aPartPreBudget, aAdditionalPhase, aInterimAppPhase,
          aContingencyPhase})
        GridPropertiesToolbar->addAction(A);
    for (QAction* A :
         {aExpandContract, aShowBands, aMultiSelect, aGridSettings, aResetTempVisibleColumns, aExportGrid, aShowFilter})
        GridStateToolbar->addAction(A);
    // The toolbar's filter button has a caption of its own.
    if (auto* B = qobject_cast<QToolButton*>(GridStateToolbar->widgetForAction(aShowFilter)))
        B->setText(QStringLiteral("Show Filter"));
}

// Builds the grid's popup menu and the separate ToolbarsMenu. Entries of two kinds are mixed:
// shared actions from the table, which follow that action's state, and actions made here, which
// are not in FActions and need their own connections and enabling.
void TkrGrid::CreateMenus()
{
    GridPopUpMenu = new QMenu(this);
    GridPopUpMenu->setObjectName(QStringLiteral("GridPopUpMenu"));
    CopyToMenu = GridPopUpMenu->addMenu(QStringLiteral("Copy To"));
    CopyToMenu->setObjectName(QStringLiteral("CopyToMenu"));
    MoveToMenu = GridPopUpMenu->addMenu(QStringLiteral("Move To"));
    MoveToMenu->setObjectName(QStringLiteral("MoveToMenu"));
    CopyMoveDivider = GridPopUpMenu->addSeparator();
    CurrentItem1 = GridPopUpMenu->addMenu(QStringLiteral("Current Item(s)"));
    CurrentItem1->setObjectName(QStringLiteral("CurrentItem1"));
    for (QAction* A : {aMoveUp, aMoveDown, aAddItem, aInsertitem, aEditItem, aDeleteItem})
        CurrentItem1->addAction(A);
    // A separate action that forwards its trigger to aStreamSize, so the entry can be shown or
    // hidden without touching aStreamSize. The caption is copied once and does not follow later
    // changes.
    miStreamSize = new QAction(aStreamSize->text(), CurrentItem1);
    miStreamSize->setObjectName(QStringLiteral("miStreamSize"));
    connect(miStreamSize, &QAction::triggered, aStreamSize, &QAction::trigger);
    CurrentItem1->addAction(miStreamSize);
    CurrentItem1->addSeparator();
    for (QAction* A : {aCut, aCopy, aPaste})
        CurrentItem1->addAction(A);
    CurrentItem1->addSeparator();
    for (QAction* A : {aSelectAll, aMerge, aSplit})
        CurrentItem1->addAction(A);
    // Made here and not from the table, so ActionByName does not find it and EnableMainActions
    // leaves it as it is.
    MarkAssessedAsDrawnMenu = CurrentItem1->addAction(QStringLiteral("Mark Assessed As Drawn"));
    MarkAssessedAsDrawnMenu->setObjectName(QStringLiteral("MarkAssessedAsDrawnMenu"));
    // Indexes the image list directly, so the list must hold at least 58 images.
    MarkAssessedAsDrawnMenu->setIcon(QIcon(kr::GridImages()[57]));
    CurrentItem1->addSeparator();
    CurrentItem1->addAction(aNotes);
    CurrentItem1->addSeparator();
    CurrentItem1->addAction(aCharMap);
    CurrentItem1->addSeparator();
    // Takes only the caption from aOpenParentWindow. Enabling or hiding one leaves the other
    // alone, and ConnectActions links both to the same handler.
    OpenParentWindow1 = CurrentItem1->addAction(aOpenParentWindow->text());
    OpenParentWindow1->setObjectName(QStringLiteral("OpenParentWindow1"));
    OpenOriginalWindow1 = CurrentItem1->addAction(aOpenOriginalWindow->text());
    OpenOriginalWindow1->setObjectName(QStringLiteral("OpenOriginalWindow1"));
    GridPopUpMenu->addSeparator();
    GridPopUpMenu->addAction(aExpandContract);
    GridPopUpMenu->addAction(aShowBands);
    GridPopUpMenu->addSeparator();
    GridPopUpMenu->addAction(aGridSettings);
    GridPopUpMenu->addAction(aColumnSettingsRightClick);
    GridPopUpMenu->addSeparator();
    ToolbarsSubMenu = GridPopUpMenu->addMenu(QStringLiteral("Toolbars"));
    ToolbarsSubMenu->setObjectName(QStringLiteral("ToolbarsSubMenu"));
    for (QAction* A : {aMainToolbarToggle, aStatesToolbarToggle, aPropertiesToolbarToggle})
        ToolbarsSubMenu->addAction(A);
    GridPopUpMenu->addSeparator();
    ShowAllColumns1 = GridPopUpMenu->addAction(QStringLiteral("Show All Columns"));
    ShowAllColumns1->setObjectName(QStringLiteral("ShowAllColumns1"));
    ResetGridSettings1 = GridPopUpMenu->addAction(QStringLiteral("Reset Grid Settings"));
    ResetGridSettings1->setObjectName(QStringLiteral("ResetGridSettings1"));
    RefreshGrid1 = GridPopUpMenu->addAction(QStringLiteral("Refresh Grid"));
    RefreshGrid1->setObjectName(QStringLiteral("RefreshGrid1"));
    GridPopUpMenu->addSeparator();
    SetDateIndexMenu = GridPopUpMenu->addAction(QStringLiteral("Set Index for items of same date"));
    SetDateIndexMenu->setObjectName(QStringLiteral("SetDateIndexMenu"));
    GridPopUpMenu->addSeparator();
    VersionMenu = GridPopUpMenu->addAction(QStringLiteral("Version"));
    VersionMenu->setObjectName(QStringLiteral("VersionMenu"));
    // Shown for information; a disabled entry cannot be chosen.
    VersionMenu->setEnabled(false);
    // The signal comes each time just before the menu appears, so GridPopUpMenuPopup can bring the
    // entries up to date.
    connect(GridPopUpMenu, &QMenu::aboutToShow, this, &TkrGrid::GridPopUpMenuPopup);

    ToolbarsMenu = new QMenu(this);
    ToolbarsMenu->setObjectName(QStringLiteral("ToolbarsMenu"));
    // Ties a menu entry to a toolbar toggle in both directions without a loop. If both are checked
    // and the entry is clicked, it unchecks itself and triggers the toggle; the toggle unchecks
    // and calls setChecked(false) on the entry, which already has that value, so the chain ends.
    const auto Mirror = [this](const char* Name, QAction* Toggle) {
        auto* Item = ToolbarsMenu->addAction(Toggle->text());
        Item->setObjectName(QString::fromLatin1(Name));
        Item->setCheckable(true);
        // The toggled signal reports changes only, so the state set earlier by CreateActions has
        // to be copied once.
        Item->setChecked(Toggle->isChecked());
        connect(Item, &QAction::triggered, Toggle, &QAction::trigger);
        // Uses toggled, not triggered, so that the entry also follows when code calls setChecked
        // on the toggle.
        connect(Toggle, &QAction::toggled, Item, &QAction::setChecked);
    };
    Mirror("MainToolbar1", aMainToolbarToggle);
    Mirror("StateToolbar1", aStatesToolbarToggle);
    Mirror("PropertiesToolbar1", aPropertiesToolbarToggle);
}

// Uses triggered throughout: a click or trigger() runs the handler, while setChecked from code
// does not. Handlers can therefore set the check marks themselves without being called again.
void TkrGrid::ConnectActions()
{
    // Auto-check actions have already flipped their check when triggered;
    // the handlers set it from the grid's state all the same.
    connect(aExpandContract, &QAction::triggered, this, &TkrGrid::aExpandContractExecute);
    connect(aExpand, &QAction::triggered, this, &TkrGrid::aExpandExecute);
    connect(aContract, &QAction::triggered, this, &TkrGrid::aContractExecute);
    connect(aShowBands, &QAction::triggered, this, &TkrGrid::aShowBandsExecute);
    connect(aMultiSelect, &QAction::triggered, this, &TkrGrid::aMultiSelectExecute);
    connect(aSelectAll, &QAction::triggered, this, &TkrGrid::aSelectAllExecute);
    connect(aShowFilter, &QAction::triggered, this, &TkrGrid::aShowFilterExecute);
    connect(aShowColumns, &QAction::triggered, this, &TkrGrid::aShowColumnsExecute);
    connect(aMainToolbarToggle, &QAction::triggered, this, &TkrGrid::aMainToolbarToggleExecute);
    connect(aStatesToolbarToggle, &QAction::triggered, this, &TkrGrid::aStatesToolbarToggleExecute);
    connect(aPropertiesToolbarToggle, &QAction::triggered, this, &TkrGrid::aPropertiesToolbarToggleExecute);
    connect(aGridSettings, &QAction::triggered, this, &TkrGrid::aGridSettingsExecute);
    connect(aColumnSettingsRightClick, &QAction::triggered, this, &TkrGrid::aColumnSettingsRightClickExecute);
    connect(aResetTempVisibleColumns, &QAction::triggered, this, &TkrGrid::aResetTempVisibleColumnsExecute);
    // This entry and the two after it are made by CreateMenus, so the menus must exist before this
    // method runs.
    connect(ShowAllColumns1, &QAction::triggered, this, &TkrGrid::ShowAllColumns1Click);
    connect(RefreshGrid1, &QAction::triggered, this, &TkrGrid::RefreshGrid1Click);
    connect(ResetGridSettings1, &QAction::triggered, this, &TkrGrid::ResetGridSettings1Click);
    connect(aHelp, &QAction::triggered, this, &TkrGrid::aHelpExecute);
    connect(aNotes, &QAction::triggered, this, &TkrGrid::aNotesExecute);
    connect(aStreamSize, &QAction::triggered, this, &TkrGrid::aStreamSizeExecute);
    connect(aEnhancementComposition, &QAction::triggered, this, &TkrGrid::aEnhancementCompositionExecute);
    connect(aOpenOriginalWindow, &QAction::triggered, this, &TkrGrid::aOpenOriginalWindowExecute);
    connect(aOpenParentWindow, &QAction::triggered, this, &TkrGrid::aOpenParentWindowExecute);
    // The two menu entries are separate actions, so each needs a connection of its own to the
    // handler its counterpart uses.
    connect(OpenOriginalWindow1, &QAction::triggered, this, &TkrGrid::aOpenOriginalWindowExecute);
    connect(OpenParentWindow1, &QAction::triggered, this, &TkrGrid::aOpenParentWindowExecute);
}

// Exact, case-sensitive search over the actions of the table. Returns null when no name matches,
// which includes menu entries that CreateMenus made for itself.
QAction* TkrGrid::ActionByName(const QString& Name) const
{
    for (QAction* A : FActions)
        if (A->objectName() == Name)
            return A;
    return nullptr;
}

// Gives an empty string for null, the same answer as for an action that has no category, such as
// aHelp.
QString TkrGrid::ActionCategory(const QAction* Action)
{
    return Action ? Action->property(CategoryProperty).toString() : QString();
}

// Meant for actions from the table. Null gives -1, but an action that lacks the property reads as
// 0, which is itself an image index.
int TkrGrid::ActionImageIndex(const QAction* Action)
{
    return Action ? Action->property(ImageProperty).toInt() : -1;
}

// Asked for anew on each call and not kept, so the answer can change during the frame's life. It
// may be null, and callers test it.
TCommandHub* TkrGrid::Hub() const
{
    return kr::FrameHub();
}

// --- Properties -------------------------------------------------------------

TColor TkrGrid::BackgroundColour() const { return FGrid->BackgroundColour(); }
// Colours set through these setters last only until ApplyFontAndColours runs with settings
// present, since it overwrites all three.
void TkrGrid::SetBackgroundColour(TColor Value) { FGrid->SetBackgroundColour(Value); }
TColor TkrGrid::SelectionColour() const { return FGrid->SelectionColour(); }
void TkrGrid::SetSelectionColour(TColor Value) { FGrid->SetSelectionColour(Value); }
TColor TkrGrid::BandColour() const { return FGrid->BandColour(); }
// ApplyGridStates sets the band colour again as well, so a value given here can be replaced by
// either method.
void TkrGrid::SetBandColour(TColor Value) { FGrid->SetBandColour(Value); }
TGridColItem* TkrGrid::CurrentColumnObject() const { return FGrid->CurrentColumnObject(); }
void TkrGrid::SetCurrentColumnObject(TGridColItem* Value) { FGrid->SetCurrentColumnObject(Value); }
TGridRowItem* TkrGrid::CurrentRowObject() const { return FGrid->CurrentRowObject(); }
void TkrGrid::SetCurrentRowObject(TGridRowItem* Value) { FGrid->SetCurrentRowObject(Value); }
bool TkrGrid::MultiSelectMode() const { return FGrid->MultiSelectMode(); }
QFont TkrGrid::GridFont() const { return FGrid->font(); }
TGridList* TkrGrid::GridRows() const { return FGrid->Rows(); }
int TkrGrid::CurrentRowR() const { return FGrid->CurrentRowR(); }
void TkrGrid::SetCurrentRowR(int Value) { FGrid->SetCurrentRowR(Value); }
bool TkrGrid::ReadOnly() const { return FGrid->ReadOnly(); }
void TkrGrid::SetReadOnly(bool Value) { FGrid->SetReadOnly(Value); }

// Climbs the parent chain to the nearest enclosing TkrForm. The search is repeated on each call,
// so it stays right when the frame is moved to another parent; it returns null outside any form.
TkrForm* TkrGrid::Owner() const
{
    for (QWidget* Up = parentWidget(); Up; Up = Up->parentWidget())
        if (auto* Form = qobject_cast<TkrForm*>(Up))
            return Form;
    return nullptr;
}

QWidget* TkrGrid::OwnerWindow() const
{
    return Owner();
}

// A frame outside any form answers wtFiles, so that value alone does not prove that an owner
// exists.
TkrWindowType TkrGrid::WindowType() const
{
    TkrForm* O = Owner();
    return O ? O->WindowType() : wtFiles;
}

QString TkrGrid::WindowCaption() const
{
    TkrForm* O = Owner();
    return O ? O->windowTitle() : QString();
}

// Finds the first row whose object has this ID and returns its index in the grid's row list. The
// answer is -1 for an ID of 0, for a grid without rows and for an ID that is not found. Use the
// index at once, because any change to the list can make it point to another row.
int TkrGrid::HubObjectRow(uint32_t ObjectID) const
{
    // PruneView is not const, hence the cast. It runs before the rows are fetched, so the index
    // counts positions in the list as pruning leaves it.
    const_cast<TkrGrid*>(this)->PruneView();
    TGridList* Rows = FGrid ? FGrid->Rows() : nullptr;
    if (!Rows || ObjectID == 0)
        return -1;
    for (int i = 0; i < Rows->Count(); ++i)
        if (THubDispatch::ObjectIDOf(dynamic_cast<TGridRowItem*>(Rows->GetItem(i))) == ObjectID)
            return i;
    return -1;
}

// Null both when there is no current row and when the current row is not a TkrObj.
TkrObj* TkrGrid::HubCurrentRowObject() const
{
    return dynamic_cast<TkrObj*>(CurrentRowObject());
}

// --- Life cycle and small operations ------------------------------------------

void TkrGrid::DeleteItem(TGridRowItem* RowObject)
{
    FGrid->DeleteRow(RowObject, false);
}

// Calls may be nested; only the outermost pair reaches the grid. Two calls here followed by two of
// EndUpdate take the count 0, 1, 2, 1, 0, and the grid sees one begin and one end.
void TkrGrid::BeginUpdate()
{
    if (FUpdateCount == 0)
        FGrid->BeginUpdate();
    ++FUpdateCount;
}

void TkrGrid::EndUpdate()
{
    // A call without a matching BeginUpdate is ignored, which keeps the count from going negative
    // and upsetting the next pair.
    if (FUpdateCount > 0) {
        --FUpdateCount;
        if (FUpdateCount == 0)
            FGrid->EndUpdate();
    }
}

// Closes the editor before the hub works on the list, so no cell is being edited meanwhile. The
// list is passed on only if it is a TkrList and there is a hub; otherwise closing the editor is
// all that happens.
void TkrGrid::CleanUp()
{
    FGrid->HideEditor();
    if (auto* List = dynamic_cast<TkrList*>(FGrid->Rows()))
        if (TCommandHub* H = Hub())
            H->CleanUpList(List, List->ListType());
}

void TkrGrid::Closing()
{
    FGrid->Closing();
}

bool TkrGrid::FilterRowShowing() const
{
    return FGrid->ShowFilter();
}

// Notes which editor is open before anything is updated, since the state can no longer be read
// reliably afterwards. The filter row's editor is considered first, then the cell editor.
void TkrGrid::CLSIPRefresh()
{
    // Whichever editor is open is opened again, so that it shows the values
    // as the new funding view gives them; the rebinding may close it.
    const int FilterCol = FGrid->StatusRowEditorActive() ? FGrid->StatusRowEditorDCol() : -1;
    const bool CellOpen = FGrid->EditorShowing();
    UpdateActionVisibility();
    UpdateControls();
    // With FilterCol at 3 and the filter row still showing, the editor of column 3 is reopened.
    // The value -1 stands for no filter editor, and column 0 is not reopened either; both go on to
    // the cell test.
    if (FilterCol > 0 && FGrid->ShowFilter()) {
        FGrid->ShowFilterEditor(FilterCol);
    } else if (CellOpen) {
        // An editor that is still open is closed first, so that ShowEditor starts it afresh.
        FGrid->HideEditor();
        FGrid->ShowEditor();
    }
}

// A null column counts as not disabled.
bool TkrGrid::ColumnisDisabled(const TGridColItem* Column) const
{
    return Column && Column->Disabled(FGrid);
}

TGridColItem* TkrGrid::ColumnSettingsD(int DCol) const { return FGrid->ColumnSettingsD(DCol); }
TGridColItem* TkrGrid::ColumnSettingsR(int RCol) const { return FGrid->ColumnSettingsR(RCol); }
TGridColItem* TkrGrid::ColumnSettingsT(int ColType) const { return FGrid->ColumnSettingsT(ColType); }
int TkrGrid::ColumnsWidth() const { return FGrid->ColumnsWidthD(); }

void TkrGrid::Commit()
{
    FGrid->Commit();
}

bool TkrGrid::EditorShowing() const
{
    return FGrid->EditorShowing();
}

// Tests a range of the enum, both ends included. It depends on the order in which the values are
// declared: a type inserted between the two would count as a standard routine list too.
bool TkrGrid::IsStandardRoutineList() const
{
    return FListDataType >= dtPartyWorkStandardTCs && FListDataType <= dtPartyWorkStandardLIs;
}

// FOwnSettings owns the new object and FGridSettings is the plain pointer the rest of the frame
// uses. A second call destroys the settings made by the first, so no other pointer to them may
// still be in use.
void TkrGrid::CreateDefaultSettings()
{
    FOwnSettings = std::make_unique<TGridSettings>();
    FGridSettings = FOwnSettings.get();
    FGridSettings->SetGridName(objectName());
    FGridSettings->CreateToolbarSettings();
    FGridSettings->SetListDataType(FListDataType);
    FGridSettings->SetMultiSelect(FDefaultMultiSelectMode);
}

// Chooses between the grid's own font and colours and those of the application options. Without
// settings it returns at once, leaving the grid's look and the flag unchanged.
void TkrGrid::ApplyFontAndColours()
{
    if (!FGridSettings)
        return;
    // Remembered for ApplyGridStates, which picks its band colour by this flag.
    FUseLocalFontAndColours = FGridSettings->FontAndColoursEnabled();
    if (FUseLocalFontAndColours) {
        FGrid->SetBackgroundColour(FGridSettings->GridColour());
        FGrid->SetBandColour(FGridSettings->BandColour());
        FGrid->SetSelectionColour(FGridSettings->SelectionColour());
        FGrid->setFont(kr::ToQFont(FGridSettings->Font()));
    } else {
        const TkrOptions& O = kr::FrameOptions();
        FGrid->SetBackgroundColour(O.GridBackground());
        FGrid->SetBandColour(O.GridBand());
        FGrid->SetSelectionColour(O.GridSelection());
        FGrid->setFont(kr::ToQFont(O.GridFont()));
    }
    FGrid->UpdateGrid();
}

// Reads FUseLocalFontAndColours as ApplyFontAndColours last left it, so after a change of settings
// that method has to run first for the band colour to be right.
void TkrGrid::ApplyGridStates()
{
    if (!FGridSettings)
        return;
    // The frame's default wins over the saved setting: when it is true, multi-select is on even if
    // the settings say off.
    FGrid->SetMultiSelectMode(FDefaultMultiSelectMode ? true : FGridSettings->MultiSelect());
    FGrid->SetShowBands(FGridSettings->ShowBands());
    FGrid->SetBandColour(FUseLocalFontAndColours ? FGridSettings->BandColour() : kr::FrameOptions().GridBand());
    FGrid->SetExpanded(FGridSettings->Expanded());
}

namespace {
// Matches the category text exactly. Actions with an empty category, such as aHelp and the toolbar
// toggles, are not reached by the three callers below.
void EnableCategory(const std::vector<QAction*>& Actions, const QString& Category, bool Enabled)
{
    for (QAction* A : Actions)
        if (TkrGrid::ActionCategory(A) == Category)
            A->setEnabled(Enabled);
}
} // namespace

// Goes by category, not by toolbar: aExportGrid is affected although its button is on the state
// toolbar, while aSelectAll on the main toolbar is not.
void TkrGrid::EnableMainActions(bool Enabled) { EnableCategory(FActions, QStringLiteral("Main"), Enabled); }
void TkrGrid::EnablePropertyActions(bool Enabled) { EnableCategory(FActions, QStringLiteral("Properties"), Enabled); }
void TkrGrid::EnableStateActions(bool Enabled) { EnableCategory(FActions, QStringLiteral("State"), Enabled); }

// Moves the current row to the next one that passes the filters, in the direction of Step. It does
// nothing without settings, filters or rows. Step must not be 0, because it is the only thing that
// advances the loop.
void TkrGrid::MoveToFilteredRow(int Step)
{
    if (!FGridSettings || FGridSettings->Filters().empty())
        return;
    TGridList* Rows = FGrid->Rows();
    if (!Rows)
        return;
    // Starts one step away from the current row, so that row is never its own result. From row 4
    // with a Step of -1 the rows tried are 3, 2, 1 and 0; at -1 the loop ends without wrapping
    // round, and the current row stays as it was.
    int Position = Rows->IndexOf(FGrid->CurrentRowObject()) + Step;
    while (Position >= 0 && Position < Rows->Count()) {
        auto* Row = dynamic_cast<TGridRowItem*>(Rows->GetItem(Position));
        if (FilterMatch(Row)) {
            FGrid->SetCurrentRowObject(Row);
            return;
        }
        Position += Step;
    }
}

// Frees the view list together with the rows that belong to nobody else. Rows that have a parent
// are left alone. Calling it with no view is harmless, so it can be repeated.
void TkrGrid::FreeVirtualList()
{
    if (!FVList)
        return;
    // Detach first, or the grid would keep a pointer to a freed list. A grid showing some other
    // list keeps its rows.
    if (FGrid && FGrid->Rows() == FVList.get())
        FGrid->SetRows(nullptr);
    std::vector<TGridItem*> Orphans;
    // Done before the loop below, which calls Parent() on every item the view still holds.
    FVList->DropDeparted();
    if (FVList->ListType() == dtPartyWorkROutines) {
        // Routine rows made for the view alone have no parent of their own;
        // the view is their only holder.
        for (int i = 0; i < FVList->Count(); ++i)
            if (!FVList->GetItem(i)->Parent())
                Orphans.push_back(FVList->GetItem(i));
    }
    // The view goes before the orphans, so it never holds pointers to deleted rows. They were
    // collected beforehand because they cannot be reached once the list is gone.
    FVList.reset();
    for (TGridItem* Item : Orphans)
        delete Item;
}

// Tells the enclosing form that this frame is now the active one; outside a form nothing happens.
void TkrGrid::FrameEnter()
{
    if (TkrForm* O = Owner())
        O->SetActiveFrame(this);
}

// Moving from a cell to a toolbar button inside the frame is no entry, as Old is inside too. When
// the application loses the focus Now is null and nothing happens; on return Old is null, so the
// frame is entered again. Because isAncestorOf stops at window borders, a dialog opened from the
// frame counts as outside.
void TkrGrid::FocusChanged(QWidget* Old, QWidget* Now)
{
    // The frame is entered when the focus comes to it or anything inside it
    // from outside.
    if (Now && (Now == this || isAncestorOf(Now)) && !(Old && (Old == this || isAncestorOf(Old))))
        FrameEnter();
}

// --- What the window sees -------------------------------------------------------

void TkrGrid::ApplySettings(TWindowOptions*)
{
    ApplySettings();
}

// The window options passed in are not used. The current cell is saved first, then the frame's
// settings.
void TkrGrid::SaveSettings(TWindowOptions*)
{
    SaveCurrentCell(false);
    SaveSettings();
}

// Closes and reopens the cell editor, but only if one is open, so the call never starts editing by
// itself.
void TkrGrid::RefocusEditor()
{
    if (FGrid->EditorShowing()) {
        FGrid->HideEditor();
        FGrid->ShowEditor();
    }
}

// An ID of 0 stands for all rows and refreshes the whole column type. Otherwise only the cell of
// the matching row is invalidated, and an ID that is not in the grid is ignored.
void TkrGrid::InvalidateGridField(uint32_t ObjectID, TkrGridCol ColType)
{
    PruneView();
    if (ObjectID == 0) {
        RefreshColType(ColType);
        return;
    }
    const int Row = HubObjectRow(ObjectID);
    if (Row >= 0)
        InvalidateGridField(dynamic_cast<TGridRowItem*>(FGrid->Rows()->GetItem(Row)), ColType);
}

// An ID of 0 reloads the whole grid; any other ID redraws its one row, or nothing if no row has
// it.
void TkrGrid::RedrawObjectRows(uint32_t ObjectID)
{
    PruneView();
    if (ObjectID == 0) {
        ReloadGrid();
        return;
    }
    // The index is used straight away to fetch the row, before the list can change under it.
    const int Row = HubObjectRow(ObjectID);
    if (Row >= 0)
        FGrid->UpdateRowByOb(dynamic_cast<TGridRowItem*>(FGrid->Rows()->GetItem(Row)));
}

// Reacts only when the data type is the one this grid shows, so it can be called for every changed
// list.
void TkrGrid::ListUpdated(TkrDataType DataType)
{
    if (DataType == FListDataType)
        ResetGridList();
}

bool TkrGrid::NonTextInput() const
{
    return FGrid->NonTextInput();
}

TGridSettingsForm* TkrGrid::GridSettingsForm() const
{
    return FGridSettingsForm;
}

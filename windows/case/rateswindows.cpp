/*
 * Shows rates in a grid for two windows: one lists a chosen category across the bill's parts, the
 * other serves the current part and can take its rates from another part. The base class owns the
 * shared work, which is the grid, the selected row and the presets menu, while each window's
 * constructor places the grid in its own layout. Methods that overwrite rates ask for an undo
 * entry first where one is wanted, change the rates, then reload the grid. In the rates window
 * FFilling marks selector changes made by code, so that they are not taken for a choice by the
 * user.
 */
#include "windows/case/rateswindows.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/kroptions.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/krgrid.h"
#include "hub/commandhub.h"
#include "reference/presets/presets.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTreeWidget>

namespace {

// The nine rate units of a rates object, in the presets' order.
std::array<TRatesClassUnit*, 9> UnitsOf(const TRatesClass& Rates)
{
    // Units are copied by position, so this order must match the Into array in
    // AddCurrentRatesToPresets: position 0 pairs Preparation with the preset's Hourly, position 8
    // pairs RLO with rLO. An entry may be null, and the copying loops test for it.
    return {Rates.Preparation(), Rates.Advocacy(), Rates.Counsel(), Rates.TW(), Rates.TC(),
            Rates.LO(),          Rates.LI(),       Rates.Email(),   Rates.RLO()};
}

} // namespace

// The shared grid and presets -------------------------------------------------------

TRatesWindowBase::TRatesWindowBase(QWidget* Parent) : TkrModeless(Parent)
{
    // Created without a parent. The constructor of each derived window gives it one and puts it
    // into the layout.
    FRatesGrid = new TkrGrid(nullptr, QStringLiteral("RatesGrid"));
    FPresetsMenu = new QMenu(QStringLiteral("Presets"), this);
    FPresetsMenu->setObjectName(QStringLiteral("PresetsMenu"));
}

void TRatesWindowBase::FormShow()
{
    TkrModeless::FormShow();
    FRatesGrid->Initialise();
    FRatesGrid->ResetGridList();
    FRatesGrid->SetFirstColumn();
}

// Null when the current row has no object or one that is not a rates object, so callers test the
// result before changing anything.
TRatesClass* TRatesWindowBase::SelectedRates() const
{
    const int Row = FRatesGrid->Grid()->CurrentRowD();
    return dynamic_cast<TRatesClass*>(FRatesGrid->GridObject(Row));
}

// Call it before the rates change, and after checking that a row is selected, since the selected
// object goes into the entry.
void TRatesWindowBase::RecordRatesOp()
{
    UndoUI->CreateUserEdit(udRatesOp, dtRates, QList<TkrObj*>{SelectedRates()}, WindowType());
}

// Record comes from RebuildPresetsMenu: true in the rates window, false in the part rates window,
// where a preset click asks for no undo entry here.
void TRatesWindowBase::PresetClick(int Index, bool Record)
{
    TRatesClass* Rates = SelectedRates();
    TCommandHub* Hub = InstalledHub();
    // Tested before recording, so that a click without a target leaves no undo entry behind.
    if (!Rates || !Hub)
        return;
    if (Record)
        RecordRatesOp();
    // An open cell editor is closed before the rates change and opened again on the reloaded grid,
    // so the user can go on typing in the same place.
    const bool Editing = FRatesGrid->Grid()->EditorShowing();
    FRatesGrid->HideEditor();
    Hub->RatesPresetClick(Index, Rates);
    FRatesGrid->ReloadGrid();
    if (Editing)
        FRatesGrid->ShowEditor(true);
}

bool TRatesWindowBase::AddCurrentRatesToPresets()
{
    TRatesClass* Rates = SelectedRates();
    TkrPresets* Presets = Karvell->Presets();
    if (!Rates || !Presets)
        return false;
    // The category's description is offered as the name; rates without a category start with an
    // empty field.
    QString Proposed;
    if (auto* Row = dynamic_cast<TRates*>(Rates); Row && Row->Category())
        Proposed = Row->Category()->Description();
    bool Ok = false;
    const QString Name =
        QInputDialog::getText(this, QStringLiteral("New Preset"), QStringLiteral("Please specify a name for the new preset"),
                              QLineEdit::Normal, Proposed, &Ok);
    // Leaving before AddNew means that cancelling adds no preset.
    if (!Ok)
        return false;
    TRatesPreset* Preset = Presets->Rates().AddNew();
    Preset->SetDescription(Name);
    // These are addresses of the preset's own members and cannot be null, so the loop tests the
    // source alone. A missing source unit leaves the preset's unit as AddNew made it.
    const std::array<TRatesClassUnit*, 9> Into = {&Preset->Hourly(), &Preset->Advocacy(), &Preset->Counsel(),
                                                  &Preset->TW(),     &Preset->TC(),       &Preset->LO(),
                                                  &Preset->LI(),     &Preset->Email(),    &Preset->rLO()};
    const std::array<TRatesClassUnit*, 9> From = UnitsOf(*Rates);
    for (size_t i = 0; i < Into.size(); ++i)
        if (From[i])
            Into[i]->Assign(From[i]);
    return true;
}

void TRatesWindowBase::RebuildPresetsMenu(bool RecordPresets)
{
    // clear deletes the old actions together with their connections, so rebuilding at each popup
    // does not pile up handlers.
    FPresetsMenu->clear();
    QAction* Add = FPresetsMenu->addAction(QStringLiteral("Add current rates to Presets"));
    connect(Add, &QAction::triggered, this, [this] { AddCurrentRatesToPresets(); });
    FPresetsMenu->addSeparator();
    QStringList Names;
    if (TCommandHub* Hub = InstalledHub())
        Hub->GetRatesPresets(Names);
    // The position in Names is what PresetClick hands to the hub, so the order of GetRatesPresets
    // has to be the one RatesPresetClick counts in.
    for (int i = 0; i < Names.size(); ++i) {
        QAction* Item = FPresetsMenu->addAction(Names[i]);
        Item->setData(i);
        connect(Item, &QAction::triggered, this, [this, i, RecordPresets] { PresetClick(i, RecordPresets); });
    }
}

// The rates window ------------------------------------------------------------------

TRatesForm::TRatesForm(QWidget* Parent) : TRatesWindowBase(Parent)
{
    auto* Layout = new QVBoxLayout(ClientArea());
    Layout->setContentsMargins(0, 0, 0, 0);
    FSplitter = new QSplitter(Qt::Horizontal, ClientArea());
    FSplitter->setObjectName(QStringLiteral("Splitter"));
    FRateSelector = new QTreeWidget(FSplitter);
    FRateSelector->setObjectName(QStringLiteral("RateSelector"));
    FRateSelector->setColumnCount(1);
    FRateSelector->setHeaderLabels({QStringLiteral("Category")});
    FRateSelector->setRootIsDecorated(false);
    FRateSelector->setMinimumWidth(10);
    FSplitter->addWidget(FRateSelector);
    RatesGrid()->setParent(FSplitter);
    FSplitter->addWidget(RatesGrid());
    // Extra width goes to the grid at position 1 and the selector keeps its size.
    FSplitter->setStretchFactor(1, 1);
    FSplitter->setSizes({120, 500});
    Layout->addWidget(FSplitter);
    resize(700, 400);
    // Clearing or refilling the selector changes its current item as well; without the FFilling
    // test that would write a category into the bill. With no current item the index is -1, which
    // SelectCategory ignores.
    connect(FRateSelector, &QTreeWidget::currentItemChanged, this, [this] {
        if (!FFilling)
            SelectCategory(FRateSelector->indexOfTopLevelItem(FRateSelector->currentItem()));
    });
    connect(FSplitter, &QSplitter::splitterMoved, this, [this] { SelectorResized(); });
    // The grid menu: "Presets", "Apply rates to subsequent parts" and a
    // separator at the top, once; the presets rebuilt at each popup.
    QMenu* Menu = RatesGrid()->PopUpMenu();
    // Inserting before a null action appends, so an empty menu works too. All three insertions use
    // the same First, which gives Presets, Apply, separator, then the entries already there.
    QAction* First = Menu->actions().isEmpty() ? nullptr : Menu->actions().first();
    Menu->insertMenu(First, PresetsMenu());
    QAction* Apply = new QAction(QStringLiteral("Apply rates to subsequent parts"), Menu);
    Apply->setObjectName(QStringLiteral("ApplyRatesToSubsequentParts"));
    Menu->insertAction(First, Apply);
    Menu->insertSeparator(First);
    connect(Apply, &QAction::triggered, this, [this] { ApplyToSubsequentParts(); });
    // The list is rebuilt when the grid's menu opens, so a preset added a moment ago is in it.
    connect(Menu, &QMenu::aboutToShow, this, [this] { RebuildPresetsMenu(true); });
}

void TRatesForm::FormShow()
{
    SetCommonName(QStringLiteral("Rates Window"));
    TRatesWindowBase::FormShow();
    SelectorResized();
}

int TRatesForm::SelectorWidth() const
{
    return FRateSelector->width();
}

// Zero leaves the selector as it is. Other values are held between 10 and the window's width less
// 10: in a window 700 wide, 800 becomes 690. The inner max keeps the upper bound from falling
// below 10, which std::clamp does not allow.
void TRatesForm::SetSelectorWidth(int Value)
{
    if (Value == 0)
        return;
    const int Width = std::clamp(Value, 10, std::max(10, width() - 10));
    QList<int> Sizes = FSplitter->sizes();
    const int Total = Sizes.value(0) + Sizes.value(1);
    // The grid gets what is left, so the total stays the same: with 620 in all, a selector of 200
    // leaves 420.
    FSplitter->setSizes({Width, std::max(0, Total - Width)});
    // Set directly as well, because SelectorResized and SelectorWidth read the widget's own width.
    FRateSelector->resize(Width, FRateSelector->height());
    SelectorResized();
}

// The splitter emits splitterMoved for a drag by the user but not for setSizes, so code that sets
// sizes calls this itself, and the setSizes here does not call it again. The column is kept 8
// pixels narrower than the selector: 120 gives 112.
void TRatesForm::SelectorResized()
{
    if (FRateSelector->width() < 10)
        FSplitter->setSizes({10, FSplitter->sizes().value(1)});
    FRateSelector->setColumnWidth(0, std::max(0, FRateSelector->width() - 8));
}

void TRatesForm::SetFormWidth(int Pixels)
{
    // The selector beside the grid is part of the width asked for, so that the
    // screen's limit applies to the whole window.
    if (Pixels > 0 && !isMinimized() && !isMaximized() && Karvell->Options().AutosizeWindowWidth())
        Pixels += FRateSelector->width() + FSplitter->handleWidth();
    TRatesWindowBase::SetFormWidth(Pixels);
}

// Leaves no current item and ends with FFilling off, so a caller that selects an item afterwards
// has to set the flag again. An item's position is its category index.
void TRatesForm::FillSelector()
{
    FFilling = true;
    FRateSelector->clear();
    QStringList Names;
    if (TCommandHub* Hub = InstalledHub())
        Hub->GetCategories(Names);
    for (const QString& Name : Names)
        FRateSelector->addTopLevelItem(new QTreeWidgetItem(QStringList{Name}));
    FFilling = false;
}

void TRatesForm::CategoriesChanged(bool NameOnly)
{
    if (!NameOnly)
        return;
    // A rename keeps the positions, so the selection is restored by index. With nothing selected
    // the index is -1, topLevelItem gives null and the selector stays without a current item.
    const int Index = FRateSelector->indexOfTopLevelItem(FRateSelector->currentItem());
    FillSelector();
    FFilling = true;
    if (QTreeWidgetItem* Item = FRateSelector->topLevelItem(Index))
        FRateSelector->setCurrentItem(Item);
    FFilling = false;
}

void TRatesForm::UpdateControls()
{
    TBill* Bill = Current->Bill();
    TCommandHub* Hub = InstalledHub();
    if (Bill) {
        int Category = -1;
        // When the hub's current object is a rates row, the window follows it: its part becomes
        // the list's current item and its position within the part gives the category. Otherwise
        // the bill's own category index is used.
        if (auto* Rates = dynamic_cast<TRates*>(Hub ? Hub->CurrentObject() : nullptr)) {
            auto* Part = dynamic_cast<TPart*>(Rates->FindOwner(u"TPart"));
            if (Part) {
                const int PartIndex = Bill->Parts()->IndexOf(Part);
                if (PartIndex >= 0)
                    Bill->RatesByCategoryList()->SetCurrentItemIndex(PartIndex);
                Category = Part->Rates()->IndexOf(Rates);
            }
        }
        if (Category < 0)
            Category = Bill->RatesByCategoryIndex();
        // Filled before the clamp, which needs the new item count. With 5 categories an index of 7
        // becomes 4; with none it becomes 0 and no item is selected.
        FillSelector();
        Category = std::clamp(Category, 0, std::max(0, FRateSelector->topLevelItemCount() - 1));
        // Written directly, because FFilling stops the selector's handler from doing it during the
        // selection below.
        Bill->SetRatesByCategoryIndex(Category);
        FFilling = true;
        if (QTreeWidgetItem* Item = FRateSelector->topLevelItem(Category))
            FRateSelector->setCurrentItem(Item);
        FFilling = false;
        Bill->PartsChanged();
    } else {
        FFilling = true;
        FRateSelector->clear();
        FFilling = false;
    }
    TRatesWindowBase::UpdateControls();
    RatesGrid()->ReloadGrid();
}

void TRatesForm::SelectCategory(int Index)
{
    TBill* Bill = Current->Bill();
    if (!Bill || Index < 0)
        return;
    // The editor is closed while the rows still belong to the old category, and opened again once
    // the new ones are loaded.
    const bool Editing = RatesGrid()->Grid()->EditorShowing();
    RatesGrid()->HideEditor();
    Bill->SetRatesByCategoryIndex(Index);
    RatesGrid()->ReloadGrid();
    if (Editing)
        RatesGrid()->ShowEditor(true);
}

void TRatesForm::ApplyToSubsequentParts()
{
    TRatesClass* Rates = SelectedRates();
    TObjectGrid* Grid = RatesGrid()->Grid();
    // Last is itself a row to fill, as the loop runs up to and including it: with the current row
    // 2 and Last 5, rows 3, 4 and 5 are overwritten. On the last row the method returns before
    // making an undo entry.
    const int Row = Grid->CurrentRowD();
    const int Last = Grid->RowCountR();
    if (!Rates || Row >= Last)
        return;
    RecordRatesOp();
    const std::array<TRatesClassUnit*, 9> From = UnitsOf(*Rates);
    for (int Later = Row + 1; Later <= Last; ++Later) {
        auto* Into = dynamic_cast<TRatesClass*>(RatesGrid()->GridObject(Later));
        // Rows that hold no rates object are passed over.
        if (!Into)
            continue;
        const std::array<TRatesClassUnit*, 9> To = UnitsOf(*Into);
        for (size_t i = 0; i < To.size(); ++i)
            if (To[i] && From[i])
                To[i]->Assign(From[i]);
    }
    // Totals are updated once, after all rows have their new rates.
    if (TCommandHub* Hub = InstalledHub())
        Hub->UpdateTotals(true);
    RatesGrid()->ReloadGrid();
}

// The part rates window -------------------------------------------------------------

TPartRatesForm::TPartRatesForm(QWidget* Parent) : TRatesWindowBase(Parent)
{
    auto* Layout = new QVBoxLayout(ClientArea());
    Layout->setContentsMargins(0, 0, 0, 0);
    auto* Row = new QHBoxLayout;
    Row->setContentsMargins(6, 6, 6, 0);
    auto* Label = new QLabel(QStringLiteral("Use Rates From "), ClientArea());
    FUseRatesFromBox = new QComboBox(ClientArea());
    FUseRatesFromBox->setObjectName(QStringLiteral("UseRatesFromBox"));
    Label->setBuddy(FUseRatesFromBox);
    Row->addWidget(Label);
    Row->addWidget(FUseRatesFromBox, 1);
    Layout->addLayout(Row);
    RatesGrid()->setParent(ClientArea());
    Layout->addWidget(RatesGrid(), 1);
    resize(600, 400);
    // The choice counts when the list closes on it.
    connect(FUseRatesFromBox, &QComboBox::activated, this, [this](int Index) { UseRatesFromChosen(Index); });
    QMenu* Menu = RatesGrid()->PopUpMenu();
    QAction* First = Menu->actions().isEmpty() ? nullptr : Menu->actions().first();
    Menu->insertMenu(First, PresetsMenu());
    // False means that a preset click in this window does not call RecordRatesOp.
    connect(Menu, &QMenu::aboutToShow, this, [this] { RebuildPresetsMenu(false); });
    SetCommonName(QStringLiteral("Part Rates Window"));
}

void TPartRatesForm::UseRatesFromChosen(int Index)
{
    TPart* Part = Current->Part();
    // Picking the part already in use returns here, so it adds no undo entry and no reload.
    if (!Part || Index == Part->GetUseRatesFromPart())
        return;
    // Made before the part is switched, while the grid still shows the rates in use so far.
    UndoUI->CreateUserEdit(udRatesOp, dtRates, QList<TkrObj*>{SelectedRates()}, WindowType());
    Part->SetUseRatesFromPart(Index);
    RatesGrid()->ReloadGrid();
}

void TPartRatesForm::UpdateControls()
{
    TRatesWindowBase::UpdateControls();
    QStringList Parts;
    if (TCommandHub* Hub = InstalledHub())
        Hub->GetPartsValues(Parts, false);
    // Clearing and filling the box changes its current index; the blocker keeps those signals in.
    // UseRatesFromChosen hangs on activated, which comes from the user's choice and not from code.
    const QSignalBlocker Block(FUseRatesFromBox);
    FUseRatesFromBox->clear();
    FUseRatesFromBox->addItems(Parts);
    // The index counts in the order GetPartsValues gave. Without a current part the box stays on
    // the first entry, which Qt selects as the list is filled.
    if (TPart* Part = Current->Part())
        FUseRatesFromBox->setCurrentIndex(Part->GetUseRatesFromPart());
}

void TPartRatesForm::WindowUpdateEx()
{
    TRatesWindowBase::WindowUpdateEx();
    UpdateControls();
}

void RegisterRatesWindows(TCommandHub& Hub, TRatesWindows& Windows)
{
    // Both openers hold a reference to Windows, so that object must outlive their registration in
    // the hub.
    Hub.RegisterOpener(wtRates, [&Windows] { TkrModeless::CreateSingleInstance(Windows.RatesForm, wtRates); });
    Hub.RegisterOpener(wtPartRates,
                       [&Windows] { TkrModeless::CreateSingleInstance(Windows.PartRatesForm, wtPartRates); });
}

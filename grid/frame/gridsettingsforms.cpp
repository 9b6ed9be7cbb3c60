/*
 * Builds the dialogs that edit a grid's look, toolbars, columns and filters, plus a small colour
 * picker widget that both dialogs use. TGridSettingsForm fills its pages from FParentGrid and
 * FGridSettings in UpdateControls. Appearance, toolbar and column visibility choices stay in the
 * widgets until ApplyChanges copies them to the grid, whereas filter edits go into FGridSettings
 * as they are made. TColumnSettingsForm, opened for the selected column, loads it in
 * UpdateControls and writes it back on OK. List and combo entries carry raw pointers to filters
 * and columns held by the settings, so they must be rebuilt whenever those objects are removed or
 * replaced.
 */
#include "grid/frame/gridsettingsforms.h"

#include "hub/commandhub.h"
#include "core/framework/kroptions.h"
#include "core/framework/gridcoltexts.h"
#include "core/framework/gridroutines.h"
#include "core/framework/karvell.h"
#include "core/framework/ui.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/gridframeutil.h"
#include "grid/frame/gridimages.h"
#include "grid/frame/krgrid.h"
#include "grid/settings/columndefaults.h"
#include "grid/settings/gridsettings.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QVBoxLayout>

namespace {

// The three channels are equal, so this value reads the same in TColor and in RGB byte order.
constexpr TColor clSettingsSilver = 0xC0C0C0;

// TColor keeps red in the lowest byte, the reverse of the usual RRGGBB notation. For example,
// 0xFF8040 gives red 0x40 = 64, green 0x80 = 128 and blue 0xFF = 255. System colours are resolved
// first, because the shifts need real channel bytes.
QColor ToQColor(TColor C)
{
    C = kr::ResolveSystemColour(C);
    return QColor(int(C & 0xFF), int((C >> 8) & 0xFF), int((C >> 16) & 0xFF));
}

// Inverse of ToQColor for plain colours: QColor(64, 128, 255) becomes 0xFF8040. Alpha is dropped,
// and a system colour that went through ToQColor comes back as its resolved value.
TColor FromQColor(const QColor& C)
{
    return TColor(C.red()) | (TColor(C.green()) << 8) | (TColor(C.blue()) << 16);
}

// Changes one role on a copy of the label's palette, so its other colours are kept.
void SetLabelColour(QLabel* Label, TColor C)
{
    QPalette P = Label->palette();
    P.setColor(QPalette::WindowText, ToQColor(C));
    Label->setPalette(P);
}

// Panel must already have a layout derived from QBoxLayout, because the cast is unchecked. At is a
// position in that layout at the time of the call, so earlier insertions shift it. The button is a
// child of Panel, which deletes it.
QPushButton* AddPanelButton(QWidget* Panel, int At, const QString& Caption, const QString& Name)
{
    auto* Button = new QPushButton(Caption, Panel);
    Button->setObjectName(Name);
    static_cast<QBoxLayout*>(Panel->layout())->insertWidget(At, Button);
    return Button;
}

const char* const FilterProperty = "krFilter";
const char* const ColumnProperty = "krColumn";

// The item holds the filter as a void pointer under Qt::UserRole and does not own it. A null item,
// meaning that no row is current, yields null, so callers can pass currentItem() directly.
TGridFilter* FilterOf(QListWidgetItem* Item)
{
    return Item ? static_cast<TGridFilter*>(Item->data(Qt::UserRole).value<void*>()) : nullptr;
}

} // namespace

// TSwatch -----------------------------------------------------------------------------

TSwatch::TSwatch(QWidget* Parent, const QString& Caption) : QWidget(Parent)
{
    // Without a caption no label is created, which suits callers that lay out their own label
    // beside the swatch.
    auto* Layout = new QHBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    if (!Caption.isEmpty())
        Layout->addWidget(new QLabel(Caption, this), 1);
    FPanel = new QFrame(this);
    FPanel->setObjectName(QStringLiteral("Panel"));
    FPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The chosen colour is shown through the panel's Window palette role, and a plain child widget
    // paints that role only when it fills its own background.
    FPanel->setAutoFillBackground(true);
    FPanel->setMinimumSize(40, 20);
    Layout->addWidget(FPanel);
    FBtn = new QPushButton(QStringLiteral("..."), this);
    FBtn->setObjectName(QStringLiteral("Btn"));
    FBtn->setMaximumWidth(30);
    Layout->addWidget(FBtn);
    connect(FBtn, &QPushButton::clicked, this, &TSwatch::BtnClick);
    SetColour(0xFFFFFF);
}

// Keeps FColour and the painted panel in step. The value is stored unresolved, so Colour() can
// return a system colour exactly as it was set.
void TSwatch::SetColour(TColor Value)
{
    FColour = Value;
    QPalette P = FPanel->palette();
    P.setColor(QPalette::Window, ToQColor(Value));
    FPanel->setPalette(P);
}

void TSwatch::BtnClick()
{
    // When frame services are installed, their picker replaces the Qt dialog and its result is
    // applied without a validity test. The Qt dialog reports a cancel as an invalid colour, which
    // leaves the swatch unchanged.
    if (TGridFrameServices* S = kr::GridFrameServices()) {
        SetColour(S->PickColour(FColour));
        return;
    }
    const QColor Chosen = QColorDialog::getColor(ToQColor(FColour), this);
    if (Chosen.isValid())
        SetColour(FromQColor(Chosen));
}

// TGridSettingsForm --------------------------------------------------------------------

TGridSettingsForm::TGridSettingsForm(QWidget* Parent) : TkrOptionDialog(Parent)
{
    setObjectName(QStringLiteral("GridSettingsForm"));
    SetCommonName(QStringLiteral("Grid Settings Window"));
    BuildPages();
    // Button1 takes index 0 and pushes the existing entries along by one. Index 2 for ApplyBtn is
    // counted after that shift, so Apply lands behind the entry that was first in the panel.
    // Swapping the two calls would change the layout.
    Button1 = AddPanelButton(Panel1(), 0, QStringLiteral("Default Values"), QStringLiteral("Button1"));
    ApplyBtn = AddPanelButton(Panel1(), 2, QStringLiteral("Apply"), QStringLiteral("ApplyBtn"));
    connect(Button1, &QPushButton::clicked, this, &TGridSettingsForm::DefaultValuesClick);
    connect(ApplyBtn, &QPushButton::clicked, this, &TGridSettingsForm::ApplyBtnClick);
    resize(640, 420);
}

TGridSettingsForm::~TGridSettingsForm() = default;

void TGridSettingsForm::BuildPages()
{
    // The order of the Page calls fixes the page numbers that UpdateControls passes to AddSection:
    // Appearance 0, Options 1, Toolbars 2, Columns 3, Filters 4. Options has no section entry but
    // still occupies number 1, so removing or moving it would shift the later pages.
    const auto Page = [this](const char* Name) {
        auto* P = new QWidget(PageControl());
        P->setObjectName(QString::fromLatin1(Name));
        AddPage(P);
        return P;
    };
    AppearancePage = Page("AppearancePage");
    OptionsPage = Page("OptionsPage");
    ToolbarPage = Page("ToolbarPage");
    ColumnsPage = Page("ColumnsPage");
    FiltersPage = Page("FiltersPage");

    // Appearance
    auto* A = new QVBoxLayout(AppearancePage);
    FontAndColoursEnabledBox = new QCheckBox(QStringLiteral("Override global grid settings"), AppearancePage);
    FontAndColoursEnabledBox->setObjectName(QStringLiteral("FontAndColoursEnabledBox"));
    A->addWidget(FontAndColoursEnabledBox);
    auto* FontBox = new QGroupBox(QStringLiteral("Font"), AppearancePage);
    auto* F = new QHBoxLayout(FontBox);
    FontSampleLabel = new QLabel(QStringLiteral("The quick brown fox jumped over the lazy dog"), FontBox);
    FontSampleLabel->setObjectName(QStringLiteral("FontSampleLabel"));
    F->addWidget(FontSampleLabel, 1);
    FontBtn = new QPushButton(QStringLiteral("Change"), FontBox);
    FontBtn->setObjectName(QStringLiteral("FontBtn"));
    F->addWidget(FontBtn);
    A->addWidget(FontBox);
    ColourSwatch = new TSwatch(AppearancePage, QStringLiteral("Background Colour"));
    ColourSwatch->setObjectName(QStringLiteral("ColourSwatch"));
    Band1Swatch = new TSwatch(AppearancePage, QStringLiteral("Band Colour"));
    Band1Swatch->setObjectName(QStringLiteral("Band1Swatch"));
    SelectionSwatch = new TSwatch(AppearancePage, QStringLiteral("Selected Cell Colour"));
    SelectionSwatch->setObjectName(QStringLiteral("SelectionSwatch"));
    for (TSwatch* S : {ColourSwatch, Band1Swatch, SelectionSwatch})
        A->addWidget(S);
    A->addStretch(1);
    // clicked is emitted for user clicks and not for setChecked, so setting the box from code must
    // be followed by an explicit UpdateAppearance.
    connect(FontAndColoursEnabledBox, &QCheckBox::clicked, this, [this] { UpdateAppearance(); });
    // The chosen font lives only in the sample label until ApplyChanges reads it from there.
    connect(FontBtn, &QPushButton::clicked, this, [this] {
        if (!FParentGrid)
            return;
        bool Ok = false;
        const QFont Chosen = QFontDialog::getFont(&Ok, FontSampleLabel->font(), this);
        if (Ok) {
            FontSampleLabel->setFont(Chosen);
            FFontChanged = true;
        }
    });

    // Toolbars
    auto* T = new QVBoxLayout(ToolbarPage);
    MainToolbarBox = new QCheckBox(QStringLiteral("Main toolbar"), ToolbarPage);
    MainToolbarBox->setObjectName(QStringLiteral("MainToolbarBox"));
    StateToolbarBox = new QCheckBox(QStringLiteral("State toolbar"), ToolbarPage);
    StateToolbarBox->setObjectName(QStringLiteral("StateToolbarBox"));
    PropertiesToolbarBox = new QCheckBox(QStringLiteral("Properties toolbar"), ToolbarPage);
    PropertiesToolbarBox->setObjectName(QStringLiteral("PropertiesToolbarBox"));
    for (QCheckBox* B : {MainToolbarBox, StateToolbarBox, PropertiesToolbarBox})
        T->addWidget(B);
    T->addStretch(1);

    // Columns
    auto* C = new QVBoxLayout(ColumnsPage);
    ColumnsBox = new QListWidget(ColumnsPage);
    ColumnsBox->setObjectName(QStringLiteral("ColumnsBox"));
    C->addWidget(ColumnsBox, 1);
    ColumnSettingsBtn = new QPushButton(QStringLiteral("Column Settings"), ColumnsPage);
    ColumnSettingsBtn->setObjectName(QStringLiteral("ColumnSettingsBtn"));
    C->addWidget(ColumnSettingsBtn, 0, Qt::AlignLeft);
    connect(ColumnsBox, &QListWidget::currentRowChanged, this,
            [this](int Row) { ColumnSettingsBtn->setEnabled(Row >= 0); });
    connect(ColumnSettingsBtn, &QPushButton::clicked, this, &TGridSettingsForm::ColumnSettingsBtnClick);

    // Filters
    auto* L = new QVBoxLayout(FiltersPage);
    L->addWidget(new QLabel(QStringLiteral("Grid Filters"), FiltersPage));
    auto* Edit = new QWidget(FiltersPage);
    auto* E = new QHBoxLayout(Edit);
    E->setContentsMargins(0, 0, 0, 0);
    const auto Labelled = [Edit, E](const char* Caption, QWidget* W, int Stretch) {
        auto* Box = new QVBoxLayout;
        Box->addWidget(new QLabel(QString::fromLatin1(Caption), Edit));
        Box->addWidget(W);
        E->addLayout(Box, Stretch);
    };
    FilterJoinBox = new QComboBox(Edit);
    FilterJoinBox->setObjectName(QStringLiteral("FilterJoinBox"));
    FilterColumnBox = new QComboBox(Edit);
    FilterColumnBox->setObjectName(QStringLiteral("FilterColumnBox"));
    FilterConditionBox = new QComboBox(Edit);
    FilterConditionBox->setObjectName(QStringLiteral("FilterConditionBox"));
    FilterEdit = new QLineEdit(Edit);
    FilterEdit->setObjectName(QStringLiteral("FilterEdit"));
    // Routes mouse presses on the edit through eventFilter, which opens the property menu when the
    // Properties column is selected.
    FilterEdit->installEventFilter(this);
    Labelled("Join", FilterJoinBox, 0);
    Labelled("Column", FilterColumnBox, 1);
    Labelled("Op", FilterConditionBox, 0);
    Labelled("Match", FilterEdit, 2);
    FilterCSCheck = new QCheckBox(QStringLiteral("Case Sensitive"), Edit);
    FilterCSCheck->setObjectName(QStringLiteral("FilterCSCheck"));
    E->addWidget(FilterCSCheck, 0, Qt::AlignBottom);
    DelFilterButton = new QPushButton(QStringLiteral("Del"), Edit);
    DelFilterButton->setObjectName(QStringLiteral("DelFilterButton"));
    E->addWidget(DelFilterButton, 0, Qt::AlignBottom);
    L->addWidget(Edit);
    FilterBox = new QListWidget(FiltersPage);
    FilterBox->setObjectName(QStringLiteral("FilterBox"));
    L->addWidget(FilterBox, 1);
    auto* Buttons = new QHBoxLayout;
    AddFilterButton = new QPushButton(QStringLiteral("Add"), FiltersPage);
    AddFilterButton->setObjectName(QStringLiteral("AddFilterButton"));
    DeleteAllButton = new QPushButton(QStringLiteral("Delete All"), FiltersPage);
    DeleteAllButton->setObjectName(QStringLiteral("DeleteAllButton"));
    for (QPushButton* B : {AddFilterButton, DeleteAllButton}) {
        Buttons->addWidget(B);
    }
    Buttons->addStretch(1);
    L->addLayout(Buttons);
    PropPopupMenu = new QMenu(this);
    PropPopupMenu->setObjectName(QStringLiteral("PropPopupMenu"));

    // editingFinished also fires when the edit loses focus, which can happen while the page is
    // being refilled or its controls disabled. The FFilling test keeps half-loaded editor values
    // from being written to the filter.
    const auto Changed = [this] {
        if (!FFilling)
            FilterChange();
    };
    connect(FilterJoinBox, &QComboBox::activated, this, Changed);
    connect(FilterColumnBox, &QComboBox::activated, this, Changed);
    connect(FilterConditionBox, &QComboBox::activated, this, Changed);
    connect(FilterEdit, &QLineEdit::editingFinished, this, Changed);
    connect(FilterCSCheck, &QCheckBox::clicked, this, Changed);
    // Unlike the combo boxes' activated signal, currentRowChanged fires for changes made in code
    // too. FFilling stops the editors from reloading while FilterPageRefresh clears and fills the
    // list.
    connect(FilterBox, &QListWidget::currentRowChanged, this, [this] {
        if (!FFilling)
            ShowSelectedFilter();
    });
    connect(AddFilterButton, &QPushButton::clicked, this, &TGridSettingsForm::AddFilterButtonClick);
    connect(DelFilterButton, &QPushButton::clicked, this, &TGridSettingsForm::DelFilterButtonClick);
    connect(DeleteAllButton, &QPushButton::clicked, this, &TGridSettingsForm::DeleteAllButtonClick);
}

void TGridSettingsForm::FormShow()
{
    TkrOptionDialog::FormShow();
    setWindowTitle(QStringLiteral("Grid Settings"));
    UpdateControls();
}

// Honours a one-time request to open at a given section. FShowPageNumber is a row in the section
// list, not a page number: row 2 is Columns, although page 2 is Toolbars. A row beyond the list,
// such as 3 when filters are disabled, is ignored.
void TGridSettingsForm::FormActivate()
{
    TkrOptionDialog::FormActivate();
    if (FShowPageNumber >= 0 && FShowPageNumber < PageControl()->count()) {
        if (FShowPageNumber < SectionBox()->count()) {
            SectionBox()->setCurrentRow(FShowPageNumber);
            SectionChanged();
            if (FShowPageNumber == 2 && FShowColumnNumber >= 0 && FShowColumnNumber < ColumnsBox->count())
                ColumnsBox->setCurrentRow(FShowColumnNumber);
        }
    }
    // Cleared even when the request could not be met, so a later activation does not move the user
    // away from the section they chose.
    FShowPageNumber = -1;
}

void TGridSettingsForm::UpdateControls()
{
    TkrOptionDialog::UpdateControls();
    // Sections
    const int Was = SectionBox()->currentRow();
    // Clearing and refilling the list would otherwise emit row changes and could switch pages
    // midway. The former row is restored while signals are still blocked, if it still exists: row
    // 3 is dropped when the Filters section is no longer added.
    SectionBox()->blockSignals(true);
    SectionBox()->clear();
    AddSection(QStringLiteral("Appearance"), 0);
    AddSection(QStringLiteral("Toolbars"), 2);
    AddSection(QStringLiteral("Columns"), 3);
    if (FFiltersEnabled)
        AddSection(QStringLiteral("Filters"), 4);
    if (Was >= 0 && Was < SectionBox()->count())
        SectionBox()->setCurrentRow(Was);
    SectionBox()->blockSignals(false);
    UpdateAppearance();
    // Toolbars
    if (FParentGrid && FGridSettings)
        for (const auto& T : FGridSettings->Toolbars()) {
            // Any toolbar type other than gtMain and gtState is treated as the properties toolbar.
            // ApplyChanges makes the same choice, so the two must be changed together.
            QCheckBox* Box = T->ToolbarType() == gtMain    ? MainToolbarBox
                             : T->ToolbarType() == gtState ? StateToolbarBox
                                                           : PropertiesToolbarBox;
            QToolBar* Bar = T->ToolbarType() == gtMain    ? FParentGrid->MainToolbar()
                            : T->ToolbarType() == gtState ? FParentGrid->StateToolbar()
                                                          : FParentGrid->PropertiesToolbar();
            // isHidden reports whether the bar itself was hidden, while isVisible would also be
            // false for a shown bar whose window is not on screen.
            Box->setChecked(!Bar->isHidden());
        }
    UpdateColumnList();
    FilterPageRefresh();
}

void TGridSettingsForm::UpdateAppearance()
{
    const bool Own = FontAndColoursEnabledBox->isChecked();
    FontBtn->setEnabled(Own);
    for (TSwatch* S : {ColourSwatch, Band1Swatch, SelectionSwatch})
        S->setEnabled(Own);
    // With the override on, the editors are reloaded from the grid's current values, so picks not
    // yet applied are replaced. With it off, the controls are disabled and the sample is greyed,
    // but the colours and font they show are left alone.
    if (Own && FParentGrid) {
        ColourSwatch->SetColour(FParentGrid->BackgroundColour());
        Band1Swatch->SetColour(FParentGrid->BandColour());
        SelectionSwatch->SetColour(FParentGrid->SelectionColour());
        FontSampleLabel->setFont(FParentGrid->GridFont());
        // An empty palette removes the label's own colours, which undoes the silver text set while
        // the override was off.
        FontSampleLabel->setPalette(QPalette());
    } else if (!Own) {
        SetLabelColour(FontSampleLabel, clSettingsSilver);
    }
}

// Rebuilds the list from the settings, so ticks come from the columns and not from earlier unsaved
// clicks. Column types the hub does not want are left out, and therefore ApplyChanges never
// touches them.
void TGridSettingsForm::UpdateColumnList()
{
    FFilling = true;
    ColumnsBox->clear();
    if (FGridSettings)
        for (const auto& Col : FGridSettings->Columns()) {
            if (!TCommandHub::ColTypeIsWanted(static_cast<TkrGridCol>(Col->ColType())))
                continue;
            const QString Text = FParentGrid ? FParentGrid->ColumnHeader(Col.get()) +
                                                   kr::ColHiddenReasonText(FParentGrid->ColumnHiddenReason(Col.get()))
                                             : Col->Name();
            auto* Item = new QListWidgetItem(Text, ColumnsBox);
            Item->setFlags(Item->flags() | Qt::ItemIsUserCheckable);
            // A column counts as hidden only if it is stored as hidden and not temporarily
            // visible. One with both flags set is on screen and so gets a tick. ApplyChanges must
            // use the same expression to detect a change.
            Item->setCheckState(Col->StoredHidden() && !Col->TempVisible() ? Qt::Unchecked : Qt::Checked);
            Item->setData(Qt::UserRole, QVariant::fromValue<void*>(Col.get()));
        }
    ColumnSettingsBtn->setVisible(true);
    // Evaluated after the rebuild, because clearing the list discards the row that was current.
    ColumnSettingsBtn->setEnabled(ColumnsBox->currentRow() >= 0);
    FFilling = false;
}

bool TGridSettingsForm::OnPropertiesColumn() const
{
    // Compares the text shown in the combo, so the special handling depends on the entry reading
    // exactly "Properties". ShowSelectedFilter finds the entry by the same text.
    return FilterColumnBox->currentText() == QLatin1String("Properties");
}

// Reloads the filter page and selects the first filter. A combo is refilled only while its current
// index is negative, so setting an index to -1 is how other methods ask for fresh entries. Callers
// that want another row selected must set it afterwards.
void TGridSettingsForm::FilterPageRefresh()
{
    if (!FGridSettings)
        return;
    FFilling = true;
    if (FilterColumnBox->currentIndex() < 0) {
        FilterColumnBox->clear();
        for (const auto& Col : FGridSettings->Columns())
            if (!FParentGrid || !FParentGrid->ColumnisDisabled(Col.get()))
                FilterColumnBox->addItem(FParentGrid ? FParentGrid->ColumnHeader(Col.get()) : Col->Name(),
                                         QVariant::fromValue<void*>(Col.get()));
        // Adding the first item to an empty combo makes it current. Resetting to -1 leaves the
        // choice to ShowSelectedFilter.
        FilterColumnBox->setCurrentIndex(-1);
    }
    if (FilterConditionBox->currentIndex() < 0) {
        FilterConditionBox->clear();
        // Each operator's position is stored as its item data, and FilterChange casts that number
        // to TFilterOperator. The order must therefore match the enum: "=" is stored as 1 and "<="
        // as 6.
        const char* Ops[] = {"[..]", "=", "<>", ">", ">=", "<", "<="};
        for (int i = 0; i < 7; ++i)
            FilterConditionBox->addItem(QString::fromLatin1(Ops[i]), i);
        FilterConditionBox->setCurrentIndex(0);
    }
    if (FilterJoinBox->currentIndex() < 0) {
        FilterJoinBox->clear();
        // ShowSelectedFilter selects these entries by position, AND at 0 and OR at 1, so their
        // order matters as well as their data.
        FilterJoinBox->addItem(QStringLiteral("AND"), int(fjAND));
        FilterJoinBox->addItem(QStringLiteral("OR"), int(fjOR));
        FilterJoinBox->setCurrentIndex(0);
    }
    FilterBox->clear();
    auto& Filters = FGridSettings->Filters();
    // The first filter has nothing to join to. After a deletion a former second filter may have
    // moved up with its AND or OR still set, so the join is cleared before the list texts are
    // built.
    if (!Filters.empty())
        Filters.front()->SetJoinToPrevious(fjNone);
    FilterJoinBox->setEnabled(!Filters.empty());
    for (const auto& F : Filters) {
        auto* Item = new QListWidgetItem(F->AsString(true), FilterBox);
        Item->setData(Qt::UserRole, QVariant::fromValue<void*>(F.get()));
    }
    if (!Filters.empty())
        FilterBox->setCurrentRow(0);
    // FFilling is a plain flag, not a counter, and ShowSelectedFilter sets and clears it itself.
    // The explicit call is needed because the row change above was suppressed, and because an
    // empty list must still disable the editors.
    FFilling = false;
    ShowSelectedFilter();
    DeleteAllButton->setEnabled(!Filters.empty());
}

// Loads the current filter into the editors, or blanks and disables them if there is none.
// FFilling is set throughout, so these changes are not taken for user edits and written back.
void TGridSettingsForm::ShowSelectedFilter()
{
    FFilling = true;
    // The property pictures are child labels of FilterEdit. The previous filter's set must go
    // first, or old and new pictures would overlap.
    qDeleteAll(PropImages);
    PropImages.clear();
    TGridFilter* F = FilterOf(FilterBox->currentItem());
    if (!F) {
        // The -1 also makes the next FilterPageRefresh refill the join and column combos.
        FilterJoinBox->setCurrentIndex(-1);
        FilterColumnBox->setCurrentIndex(-1);
        FilterConditionBox->setCurrentIndex(FilterConditionBox->count() > 0 ? 0 : -1);
        FilterEdit->clear();
        FilterCSCheck->setChecked(false);
        for (QWidget* W : std::initializer_list<QWidget*>{FilterJoinBox, FilterColumnBox, FilterEdit, DelFilterButton,
                                                          FilterCSCheck, FilterConditionBox})
            W->setEnabled(false);
        FFilling = false;
        return;
    }
    // Matches by column name. The loop does not stop at a hit, so the last entry wins if names
    // repeat. A property filter whose column name is not found falls back to the Properties entry,
    // and -1 remains if that is missing too.
    int ColumnEntry = -1;
    for (int i = 0; i < FilterColumnBox->count(); ++i)
        if (auto* Col = static_cast<TGridColItem*>(FilterColumnBox->itemData(i).value<void*>());
            Col && Col->Name() == F->Column())
            ColumnEntry = i;
    if (ColumnEntry < 0 && F->IsPropertyFilter())
        ColumnEntry = FilterColumnBox->findText(QStringLiteral("Properties"));
    FilterColumnBox->setCurrentIndex(ColumnEntry);
    FilterConditionBox->setCurrentIndex(FilterConditionBox->findData(int(F->Oper())));
    FilterJoinBox->setCurrentIndex(F->JoinToPrevious() == fjAND ? 0 : F->JoinToPrevious() == fjOR ? 1 : -1);
    // The first filter has no predecessor, so the join choice is shown from the second row on.
    FilterJoinBox->setVisible(FilterBox->currentRow() > 0);
    FilterCSCheck->setChecked(F->CaseSensitive());
    for (QWidget* W : std::initializer_list<QWidget*>{FilterJoinBox, FilterColumnBox, FilterEdit, DelFilterButton})
        W->setEnabled(true);
    const bool Props = OnPropertiesColumn();
    FilterCSCheck->setEnabled(!Props);
    FilterConditionBox->setEnabled(!Props);
    if (Props) {
        FilterEdit->clear();
        FilterEdit->setReadOnly(true);
        const TPropertyIndexArray& Indexes = F->Properties();
        for (int i = 0; i < Indexes.size(); ++i) {
            // The sign is a flag and the magnitude is the image number: -3 draws image 3 with a
            // cross over it, while 3 draws it plain. Numbers from GridImageCount up are kept away
            // from the image table.
            const int Index = std::abs(Indexes[i]);
            QPixmap Picture = Index < kr::GridImageCount ? kr::GridImages()[Index] : QPixmap(16, 16);
            if (Indexes[i] < 0) {
                // Painting detaches this local pixmap from the shared image, so the table stays
                // unmarked. The painter must end with this block, before the pixmap is handed to
                // the label.
                QPainter P(&Picture);
                P.setPen(Qt::black);
                P.drawLine(0, 0, 15, 15);
                P.drawLine(15, 0, 0, 15);
            }
            auto* Label = new QLabel(FilterEdit);
            Label->setPixmap(Picture);
            // Pictures sit side by side in 16 pixel cells, so the third one (i = 2) starts at x =
            // 32.
            Label->setGeometry(16 * i, 0, 16, 16);
            // Lets clicks on a picture reach FilterEdit, whose event filter opens the property
            // menu.
            Label->setAttribute(Qt::WA_TransparentForMouseEvents);
            // A child created after its parent is already visible stays hidden until it is shown
            // explicitly.
            Label->show();
            PropImages.append(Label);
        }
    } else {
        FilterEdit->setReadOnly(false);
        FilterEdit->setText(F->Match());
    }
    FFilling = false;
}

// Writes all the editors into the current filter, then rebuilds the list because its text may have
// changed. The row is remembered first, since the refresh goes back to row 0.
void TGridSettingsForm::FilterChange()
{
    TGridFilter* F = FilterOf(FilterBox->currentItem());
    if (!F || !FGridSettings)
        return;
    const int Position = FilterBox->currentRow();
    {
        // The braces end Keep's lifetime before the page is refreshed.
        const kr::TKeepDataChanged Keep;
        // With no column selected the data is null, and the filter keeps the column it already
        // has.
        if (auto* Col = static_cast<TGridColItem*>(FilterColumnBox->currentData().value<void*>()))
            F->SetColumn(Col->Name());
        if (FilterConditionBox->currentIndex() >= 0)
            F->SetOper(static_cast<TFilterOperator>(FilterConditionBox->currentData().toInt()));
        // For the Properties column the edit is blank and only carries pictures, so copying its
        // text would overwrite the filter's match with an empty string.
        if (!OnPropertiesColumn())
            F->SetMatch(FilterEdit->text());
        F->SetCaseSensitive(FilterCSCheck->isChecked());
        // A single filter, or one with no join selected, gets fjNone. With two or more filters the
        // selected AND or OR is stored.
        F->SetJoinToPrevious(FGridSettings->Filters().size() < 2 || FilterJoinBox->currentIndex() < 0
                                 ? fjNone
                                 : static_cast<TFilterJoin>(FilterJoinBox->currentData().toInt()));
    }
    FilterPageRefresh();
    if (Position < FilterBox->count())
        FilterBox->setCurrentRow(Position);
}

// Accepts either sign of a property filter: the filter's own state or the column currently
// selected in the combo. Returns null if no row is current or neither holds.
TGridFilter* TGridSettingsForm::SelectedPropertyFilter() const
{
    TGridFilter* F = FilterOf(FilterBox->currentItem());
    return F && (F->IsPropertyFilter() || OnPropertiesColumn()) ? F : nullptr;
}

bool TGridSettingsForm::eventFilter(QObject* Watched, QEvent* Event)
{
    // Returning true consumes the press, so the edit does not also handle it. Presses made while
    // another column is selected go on to the base class as usual.
    if (Watched == FilterEdit && Event->type() == QEvent::MouseButtonPress && OnPropertiesColumn()) {
        MatchEditClicked();
        return true;
    }
    return TkrOptionDialog::eventFilter(Watched, Event);
}

void TGridSettingsForm::MatchEditClicked()
{
    if (!FParentGrid)
        return;
    // The menu is reused, so it is emptied first to keep entries from piling up with each click.
    // Without frame services nothing fills it, and no popup appears.
    PropPopupMenu->clear();
    QMenu* Menu = PropPopupMenu;
    if (TGridFrameServices* S = kr::GridFrameServices())
        S->GetPropertiesMenu(*FParentGrid, Menu, FParentGrid->ListDataType(), nullptr);
    if (Menu && !Menu->isEmpty())
        Menu->popup(FilterEdit->mapToGlobal(FilterEdit->rect().center()));
}

void TGridSettingsForm::AddFilterButtonClick()
{
    if (!FGridSettings)
        return;
    {
        const kr::TKeepDataChanged Keep;
        FGridSettings->AddFilter();
    }
    // The -1 indexes make FilterPageRefresh refill the three combos. Assigning them in code does
    // not emit activated, so FilterChange does not run here.
    FilterColumnBox->setCurrentIndex(-1);
    FilterConditionBox->setCurrentIndex(-1);
    FilterJoinBox->setCurrentIndex(-1);
    FilterEdit->clear();
    FilterCSCheck->setChecked(false);
    FilterPageRefresh();
    // The refresh leaves row 0 current, so the last row is selected explicitly.
    FilterBox->setCurrentRow(FilterBox->count() - 1);
}

void TGridSettingsForm::DelFilterButtonClick()
{
    TGridFilter* F = FilterOf(FilterBox->currentItem());
    if (!F || !FGridSettings)
        return;
    {
        const kr::TKeepDataChanged Keep;
        auto& Filters = FGridSettings->Filters();
        // Compares object identity, so another filter with identical settings is kept. F and the
        // pointer in its list row must not be used after this; the refresh below discards the rows
        // before reading any filter.
        std::erase_if(Filters, [F](const auto& Item) { return Item.get() == F; });
    }
    FilterPageRefresh();
}

void TGridSettingsForm::DeleteAllButtonClick()
{
    if (!FGridSettings)
        return;
    {
        const kr::TKeepDataChanged Keep;
        FGridSettings->Filters().clear();
    }
    // With no filters left, the refresh ends in the empty branch of ShowSelectedFilter, which
    // disables the editors.
    FilterPageRefresh();
}

void TGridSettingsForm::ColumnSettingsBtnClick()
{
    QListWidgetItem* Item = ColumnsBox->currentItem();
    auto* Col = Item ? static_cast<TGridColItem*>(Item->data(Qt::UserRole).value<void*>()) : nullptr;
    if (!Col || !FParentGrid)
        return;
    // The form gets its grid, column and width before exec, because its UpdateControls reads them
    // and does nothing without a column.
    TColumnSettingsForm Form(this);
    Form.SetParentGrid(FParentGrid);
    Form.SetWindowType(wtGridColSettings);
    Form.SetColumn(Col);
    Form.SetColWidth(Col->Width());
    if (Form.exec() == mrOk) {
        // OK may have changed the column's hidden flag, which the list shows as a tick. Row
        // heights are reset before the reload. A cancel skips all three steps.
        UpdateColumnList();
        FParentGrid->ResetRowHeights();
        FParentGrid->ReloadGrid();
    }
}

// Copies appearance, toolbars and column visibility to the grid; both Apply and OK use it. Filters
// are absent because the filter page has already stored them in FGridSettings.
void TGridSettingsForm::ApplyChanges()
{
    if (!FParentGrid)
        return;
    // Appearance
    const bool Own = FontAndColoursEnabledBox->isChecked();
    FParentGrid->SetUseLocalFontAndColours(Own);
    if (Own) {
        FParentGrid->Grid()->setFont(FontSampleLabel->font());
        FParentGrid->SetBackgroundColour(ColourSwatch->Colour());
        FParentGrid->SetSelectionColour(SelectionSwatch->Colour());
        FParentGrid->SetBandColour(Band1Swatch->Colour());
    } else {
        // With the override off, the grid takes the global options again, and the values in the
        // disabled editors are ignored.
        const TkrOptions& O = kr::FrameOptions();
        FParentGrid->SetBandColour(O.GridBand());
        FParentGrid->SetBackgroundColour(O.GridBackground());
        FParentGrid->SetSelectionColour(O.GridSelection());
        FParentGrid->Grid()->setFont(kr::ToQFont(O.GridFont()));
    }
    FParentGrid->RefreshGrid();
    // Toolbars
    if (FGridSettings)
        for (const auto& T : FGridSettings->Toolbars()) {
            QCheckBox* Box = T->ToolbarType() == gtMain    ? MainToolbarBox
                             : T->ToolbarType() == gtState ? StateToolbarBox
                                                           : PropertiesToolbarBox;
            QToolBar* Bar = T->ToolbarType() == gtMain    ? FParentGrid->MainToolbar()
                            : T->ToolbarType() == gtState ? FParentGrid->StateToolbar()
                                                          : FParentGrid->PropertiesToolbar();
            QAction* Toggle = T->ToolbarType() == gtMain    ? FParentGrid->aMainToolbarToggle
                              : T->ToolbarType() == gtState ? FParentGrid->aStatesToolbarToggle
                                                            : FParentGrid->aPropertiesToolbarToggle;
            // Equality means a mismatch: ticked and hidden, or unticked and shown. Only then is
            // the toggle action triggered, since triggering it for a bar already in the wanted
            // state would flip it the wrong way.
            if (Box->isChecked() == Bar->isHidden())
                Toggle->trigger();
        }
    // Columns
    bool AnyChanged = false;
    for (int i = 0; i < ColumnsBox->count(); ++i) {
        QListWidgetItem* Item = ColumnsBox->item(i);
        auto* Col = static_cast<TGridColItem*>(Item->data(Qt::UserRole).value<void*>());
        if (!Col)
            continue;
        const bool Hidden = Col->StoredHidden() && !Col->TempVisible();
        const bool Shown = Item->checkState() == Qt::Checked;
        // Shown and Hidden are opposites when nothing changed, so equality means the tick was
        // altered. Unticking a visible column gives false == false and hides it. A temporarily
        // visible column left ticked gives true against false, so its stored hidden flag survives.
        if (Shown == Hidden) {
            Col->SetHidden(!Shown);
            AnyChanged = true;
        }
    }
    FParentGrid->SetFormWidth();
    if (AnyChanged)
        FParentGrid->ResetRowHeights();
}

void TGridSettingsForm::ApplyBtnClick()
{
    ApplyChanges();
    // ApplyChanges refreshes the grid before it handles the columns, so the width and drawing are
    // brought up to date again here. The list itself is reset only when the filter row is showing.
    if (FParentGrid) {
        FParentGrid->SetFormWidth();
        FParentGrid->RefreshGrid();
        if (FParentGrid->FilterRowShowing())
            FParentGrid->ResetGridList();
    }
}

void TGridSettingsForm::OKBtnClick()
{
    TkrOptionDialog::OKBtnClick();
    ApplyChanges();
    // Set last, after the changes have reached the grid.
    SetModalResult(mrOk);
}

void TGridSettingsForm::DefaultValuesClick()
{
    if (!FParentGrid)
        return;
    FParentGrid->ResetGrid();
    // The settings are fetched again after the reset, so the form does not rely on its old
    // pointer.
    FGridSettings = FParentGrid->GridSettings();
    FParentGrid->Grid()->setFont(QFont(QStringLiteral("Arial"), 8));
    // Forces the column combo to be refilled, because its entries point at columns from before the
    // reset.
    FilterColumnBox->setCurrentIndex(-1);
    UpdateControls();
}

// TColumnSettingsForm ---------------------------------------------------------------------

TColumnSettingsForm::TColumnSettingsForm(QWidget* Parent) : TkrModal(Parent)
{
    setObjectName(QStringLiteral("ColumnSettingsForm"));
    SetCommonName(QStringLiteral("Column Settings Window"));
    auto* Form = new QFormLayout(ClientArea());
    NameLabel = new QLabel(ClientArea());
    NameLabel->setObjectName(QStringLiteral("NameLabel"));
    Form->addRow(QStringLiteral("Column name"), NameLabel);
    HeaderLabel = new QLabel(ClientArea());
    HeaderLabel->setObjectName(QStringLiteral("HeaderLabel"));
    Form->addRow(QStringLiteral("Header"), HeaderLabel);
    WidthBox = new QSpinBox(ClientArea());
    WidthBox->setObjectName(QStringLiteral("WidthBox"));
    // The minimum of 1 means the box cannot return a zero or negative width.
    WidthBox->setRange(1, 100000);
    Form->addRow(QStringLiteral(" Width"), WidthBox);
    HiddenBox = new QCheckBox(QStringLiteral("Hidden"), ClientArea());
    HiddenBox->setObjectName(QStringLiteral("HiddenBox"));
    SpellCheckBox = new QCheckBox(QStringLiteral("Spell Check"), ClientArea());
    SpellCheckBox->setObjectName(QStringLiteral("SpellCheckBox"));
    Form->addRow(HiddenBox);
    Form->addRow(SpellCheckBox);
    auto* Caret = new QGroupBox(QStringLiteral("Cursor Position"), ClientArea());
    auto* CaretLayout = new QHBoxLayout(Caret);
    CaretPositionBox = new QButtonGroup(this);
    CaretPositionBox->setObjectName(QStringLiteral("CaretPositionBox"));
    const char* Carets[] = {"Beginning", "End", "Select All"};
    // The button ids 0 to 2 are cast to and from TCaretPosition, so this order must match the
    // enum.
    for (int i = 0; i < 3; ++i) {
        auto* R = new QRadioButton(QString::fromLatin1(Carets[i]), Caret);
        CaretPositionBox->addButton(R, i);
        CaretLayout->addWidget(R);
    }
    Form->addRow(Caret);
    auto* Align = new QWidget(ClientArea());
    auto* AlignLayout = new QHBoxLayout(Align);
    AlignLayout->setContentsMargins(0, 0, 0, 0);
    // A QButtonGroup is exclusive by default, so pressing one alignment button releases the
    // others.
    auto* AlignGroup = new QButtonGroup(this);
    const auto AlignButton = [&](const char* Name, const char* Text, const char* Hint) {
        auto* B = new QToolButton(Align);
        B->setObjectName(QString::fromLatin1(Name));
        B->setText(QString::fromLatin1(Text));
        B->setToolTip(QString::fromLatin1(Hint));
        B->setCheckable(true);
        AlignGroup->addButton(B);
        AlignLayout->addWidget(B);
        return B;
    };
    AlignLeftBtn = AlignButton("AlignLeftBtn", "Left", "Align the column's text to the left");
    AlignCentreBtn = AlignButton("AlignCentreBtn", "Centre", "Centre the column's text");
    AlignRightBtn = AlignButton("AlignRightBtn", "Right", "Align the column's text to the right");
    AlignLayout->addStretch(1);
    Form->addRow(QStringLiteral("Text alignment"), Align);
    auto* Style = new QGroupBox(ClientArea());
    auto* StyleLayout = new QGridLayout(Style);
    FontHeaderLabel = new QLabel(QStringLiteral("Font"), Style);
    FontHeaderLabel->setObjectName(QStringLiteral("FontHeaderLabel"));
    FontSampleLabel = new QLabel(QStringLiteral("The quick brown fox jumped over the lazy dog"), Style);
    FontSampleLabel->setObjectName(QStringLiteral("FontSampleLabel"));
    FontBtn = new QPushButton(QStringLiteral("Change"), Style);
    FontBtn->setObjectName(QStringLiteral("FontBtn"));
    ColourLabel = new QLabel(QStringLiteral("Background colour"), Style);
    ColourLabel->setObjectName(QStringLiteral("ColourLabel"));
    ColourSwatch = new TSwatch(Style);
    ColourSwatch->setObjectName(QStringLiteral("ColourSwatch"));
    USeColumnStyleBox = new QCheckBox(QStringLiteral("Use Column Style"), Style);
    USeColumnStyleBox->setObjectName(QStringLiteral("USeColumnStyleBox"));
    StyleLayout->addWidget(FontHeaderLabel, 0, 0);
    StyleLayout->addWidget(FontSampleLabel, 0, 1);
    StyleLayout->addWidget(FontBtn, 0, 2);
    StyleLayout->addWidget(ColourLabel, 1, 0);
    StyleLayout->addWidget(ColourSwatch, 1, 1);
    StyleLayout->addWidget(USeColumnStyleBox, 2, 0, 1, 3);
    Form->addRow(Style);
    DefaultValuesBtn =
        AddPanelButton(Panel1(), 0, QStringLiteral("Default Values"), QStringLiteral("DefaultValuesBtn"));
    connect(DefaultValuesBtn, &QPushButton::clicked, this, &TColumnSettingsForm::DefaultValuesBtnClick);
    connect(USeColumnStyleBox, &QCheckBox::clicked, this, [this] { UpdateStyleControls(); });
    connect(FontBtn, &QPushButton::clicked, this, [this] {
        bool Ok = false;
        const QFont Chosen = QFontDialog::getFont(&Ok, FontSampleLabel->font(), this);
        if (Ok)
            FontSampleLabel->setFont(Chosen);
    });
}

void TColumnSettingsForm::FormShow()
{
    TkrModal::FormShow();
}

void TColumnSettingsForm::UpdateControls()
{
    TkrModal::UpdateControls();
    if (!FColumn)
        return;
    NameLabel->setText(FColumn->Name());
    HeaderLabel->setText(FParentGrid ? FParentGrid->ColumnHeader(FColumn) : FColumn->Name());
    // A positive FColWidth set by the caller wins over the column's own width; zero or less falls
    // back to the column.
    WidthBox->setValue(FColWidth > 0 ? FColWidth : FColumn->Width());
    HiddenBox->setChecked(FColumn->StoredHidden() && !FColumn->TempVisible());
    SpellCheckBox->setChecked(FColumn->SpellCheck());
    // A stored position without a matching button returns null, and the selection is then left as
    // it was.
    if (QAbstractButton* B = CaretPositionBox->button(int(FColumn->CaretPosition())))
        B->setChecked(true);
    // The exclusive group ignores unchecking its active button. Going from left to centre, the
    // first call has no effect, and checking the centre button then releases the left one.
    AlignLeftBtn->setChecked(FColumn->Alignment() == taLeftJustify);
    AlignRightBtn->setChecked(FColumn->Alignment() == taRightJustify);
    AlignCentreBtn->setChecked(FColumn->Alignment() == taCenter);
    ColourSwatch->SetColour(FColumn->Color());
    FontSampleLabel->setFont(kr::ToQFont(FColumn->Font()));
    USeColumnStyleBox->setChecked(FColumn->UseColumnStyle());
    // setChecked does not emit clicked, so the style controls must be updated by hand.
    UpdateStyleControls();
}

void TColumnSettingsForm::UpdateStyleControls()
{
    const bool On = USeColumnStyleBox->isChecked();
    ColourSwatch->setEnabled(On);
    FontBtn->setEnabled(On);
    const TColor Text = On ? TColor(0x000000) : clSettingsSilver;
    for (QLabel* L : {ColourLabel, FontHeaderLabel, FontSampleLabel})
        SetLabelColour(L, Text);
}

// Writes the editors back to the column, then closes with mrOk. Without a column it returns before
// the modal result is set here.
void TColumnSettingsForm::OKBtnClick()
{
    TkrModal::OKBtnClick();
    if (!FColumn)
        return;
    FColumn->SetName(NameLabel->text());
    FColumn->SetWidth(WidthBox->value());
    FColumn->SetHidden(HiddenBox->isChecked());
    FColumn->SetSpellCheck(SpellCheckBox->isChecked());
    // checkedId is -1 when no button is selected; max turns that into 0, the "Beginning" button.
    FColumn->SetCaretPosition(static_cast<TCaretPosition>(std::max(0, CaretPositionBox->checkedId())));
    FColumn->SetAlignment(AlignLeftBtn->isChecked()     ? taLeftJustify
                          : AlignCentreBtn->isChecked() ? taCenter
                                                        : taRightJustify);
    FColumn->SetUseColumnStyle(USeColumnStyleBox->isChecked());
    // Colour and font are stored only while the column style is in use, so switching it off keeps
    // the column's earlier values.
    if (USeColumnStyleBox->isChecked()) {
        FColumn->SetColor(ColourSwatch->Colour());
        // A QFont carries no colour, so the column's existing font colour is passed along to be
        // kept.
        FColumn->Font() = kr::FromQFont(FontSampleLabel->font(), FColumn->Font().Color);
    }
    SetModalResult(mrOk);
}

// Changes the column at once instead of waiting for OK, then reloads the editors from it. Without
// a grid, the defaults for dtFiles are used.
void TColumnSettingsForm::DefaultValuesBtnClick()
{
    if (!FColumn)
        return;
    FColumn->DefaultValues(false);
    SetDefaultColumnValues(FParentGrid ? FParentGrid->ListDataType() : dtFiles, *FColumn, true,
                           Karvell->BudgetEdition());
    if (FParentGrid)
        FParentGrid->ApplySettings();
    // FColWidth takes precedence in UpdateControls, so it must follow the reset. If the form
    // opened at 120 and the default is 80, the box would otherwise still show 120 and OK would
    // store it.
    FColWidth = FColumn->Width();
    UpdateControls();
}

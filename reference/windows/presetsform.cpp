/*
 * Runs the modal window where a user edits the application's presets, with a section list choosing
 * what is on show. A general section pairs a list of presets with a stacked page of edit boxes; a
 * fee section shows tables whose cells read and write fees through stored functions. Picking a
 * section or row first writes back changed boxes, then refills them. Each box remembers the preset
 * and list it was filled from, so a late write reaches the right entry. FUpdating and signal
 * blockers keep the code's own filling from being taken as the user's edits.
 */
#include "reference/windows/presetsform.h"

#include "core/framework/appnames.h"
#include "core/framework/datatypenames.h"
#include "core/framework/karvell.h"
#include "core/framework/krxml.h"
#include "core/framework/prompt.h"
#include "core/framework/shortcuts.h"
#include "core/framework/texthelpers.h"
#include "core/framework/virtualkeys.h"
#include "core/model/rateclass.h"
#include "core/model/workhub.h"
#include "core/work/disbui.h"
#include "hub/commandhub.h"
#include "reference/codetables/codelookup.h"
#include "reference/presets/presets.h"
#include "reference/windows/presetsdialogs.h"
#include "reference/windows/presetsfeegrids.h"
#include "windows/base/kreditwindow.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSignalBlocker>
#include <QtCore/QStandardPaths>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>

namespace {

// The edit page of each general section, by its index in the page control.
enum TEditPage : int { epSimple, epCategory, epFeeEarner, epCounsel, epRates, epNOC, epLocation, epPhase, epDisbType };

// List rows carry their preset under this role as a void pointer. It must be a TkrPreset* before
// it becomes void*, since it is cast straight back to TkrPreset* when read; a derived pointer
// stored as it stands could come back with the wrong address. A row with nothing here reads back
// as null, which marks a disbursement type that has no preset behind it.
constexpr int PresetRole = Qt::UserRole + 1;

// Ties a section number to its captions, its edit page and its preset list. A new general section
// needs a row in the table, a page that fits it and a number that IsGeneralSection accepts.
struct TSectionInfo
{
    // Identifies the section and is not its place in the table: 36 stands between 11 and 12, so a
    // row is found by searching for the number.
    int Number;
    const char* Entry;
    const char* Title;
    // Used directly as the index into FPresetPageControl when the section is shown.
    TEditPage Page;
    // Picks the list inside TkrPresets; in the budget edition section 2 uses the grades instead.
    TPresetType Type;
    const char* Kind;
};

// The general sections in list order (the conditions are in FillSections).
const TSectionInfo GeneralSections[] = {
    {0, "Attendances", "Attendance Presets", epSimple, ptAtts, "Attendance"},
    {1, "Disbursements", "Disbursement Presets", epSimple, ptDisbs, "Disbursement"},
    {2, "Categories", "Category Presets", epCategory, ptCategories, "Category"},
    {3, "Fee Earners", "Fee Earner Presets", epFeeEarner, ptFeeEarners, "Fee Earner"},
    {4, "Counsel", "Counsel Presets", epCounsel, ptCounsel, "Counsel"},
    {5, "Rates", "Rates Presets", epRates, ptRates, "Rates"},
    {6, "Parties", "Party Presets", epSimple, ptParties, "Party"},
    {7, "Party Status", "Party Status Presets", epSimple, ptPartyStatus, "Party Status"},
    {8, "Case Types", "Case Type Presets", epSimple, ptCaseTypes, "Case Types"},
    {9, "Notice of Commencement", "Notice of Commencement Presets", epNOC, ptNOCPresets, "Notice of Commencement"},
    {10, "Attendance Locations", "Attendance Location Match Text", epLocation, ptAttsLocations, "Attendance Location"},
    {11, "Disbursement Locations", "Disbursement Location Match Text", epLocation, ptDisbsLocations,
     "Disbursement Location"},
    {36, "Disbursement Types", "Disbursement Type Presets", epDisbType, ptDisbTypePresets, "Disbursement Type"},
    {12, "Phases", "Phases Match Text", epPhase, ptPhases, "Phase"},
    {13, "Tasks", "Tasks Match Text", epPhase, ptTasks, "Task"},
    {14, "Activities", "Activities Match Text", epPhase, ptActivities, "Activity"},
    {15, "Expenses", "Expenses Match Text", epPhase, ptExpenses, "Expense"},
};

// Gives null for -1 and for the fee sections. SectionList and GetPresetKind rely on that null to
// tell that no preset list stands behind the section.
const TSectionInfo* SectionInfo(int Section)
{
    for (const TSectionInfo& S : GeneralSections)
        if (S.Number == Section)
            return &S;
    return nullptr;
}

// Must accept just the numbers that have a row in GeneralSections, because ShowSection uses the
// row without testing it for null.
bool IsGeneralSection(int Section)
{
    return (Section >= 0 && Section <= 15) || Section == TPresetsForm::DisbTypeSection;
}

// Gives null both for a null preset and for one of another class, so a caller needs a single test
// before it uses the derived members.
template <class T>
T* As(TkrPreset* P)
{
    return dynamic_cast<T*>(P);
}

QString DocumentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

TPresetsForm::TPresetsForm(QWidget* Parent) : TkrOptionDialog(Parent)
{
    setObjectName(QStringLiteral("PresetsForm"));
    SetMultiTab(false);
    setMinimumSize(1000, 700);
    resize(1000, 700);
    // setFixedWidth sets the minimum and the maximum together. The next two lines loosen both
    // again, so the list starts at 285 but the splitter can still drag it, down to 120.
    SectionBox()->setFixedWidth(285);
    SectionBox()->setMaximumWidth(QWIDGETSIZE_MAX);
    SectionBox()->setMinimumWidth(120);
    Splitter1()->setSizes({285, 715});
    FPages = new QStackedWidget(PageControl());
    FPages->setObjectName(QStringLiteral("Pages"));
    AddPage(FPages);
    BuildGeneralPage();
    BuildFeePages();
    // Changes go into the presets as the boxes are left, and this window keeps no earlier copy
    // that a cancel could bring back.
    CancelBtn()->hide();
    FImportBtn = new QPushButton(QStringLiteral("Import Karvell 2 Presets"), Panel1());
    FImportBtn->setObjectName(QStringLiteral("ImportBtn"));
    FImportBtn->hide();
    if (auto* L = qobject_cast<QBoxLayout*>(Panel1()->layout()))
        L->insertWidget(0, FImportBtn);
    connect(FImportBtn, &QPushButton::clicked, this, [this] { ImportBtnClick(); });
    // A drag that leaves the edit pages too little room is answered by putting the section list
    // back to its minimum width. setSizes does not send splitterMoved, so the handler does not
    // call itself.
    connect(Splitter1(), &QSplitter::splitterMoved, this, [this](int Pos, int) {
        if (!Splitter1CanResize(Pos))
            Splitter1()->setSizes({SectionBox()->minimumWidth(), width()});
    });
}

TPresetsForm::~TPresetsForm() = default;

// --- Building ------------------------------------------------------------------

QWidget* TPresetsForm::AddEditPage(const char* Name)
{
    auto* Page = new QWidget(FPresetPageControl);
    Page->setObjectName(QString::fromLatin1(Name));
    auto* L = new QFormLayout(Page);
    L->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // The index of a page is its place in the order of these calls and must match TEditPage:
    // CategoryPage is added second, so it sits at index 1, the value of epCategory. Adding a page
    // in the middle without changing the enum would show the wrong boxes.
    FPresetPageControl->addWidget(Page);
    return Page;
}

// Adds a labelled box and an FEdits entry that says how its text is stored. Write receives the
// preset the box was filled from, not the one selected when the write happens. ShowsDescription
// makes a write refresh the list row, and Money makes the text pass an amount test first. The
// label takes the box's name with "Label" added, which ShowSelectedPreset uses to find and hide
// it.
QLineEdit* TPresetsForm::AddEdit(QWidget* Page, const char* Name, const QString& Caption,
                                 std::function<void(TkrPreset*, const QString&)> Write, bool ShowsDescription,
                                 bool Money)
{
    auto* Edit = new QLineEdit(Page);
    Edit->setObjectName(QString::fromLatin1(Name));
    // The event filter sees the box lose focus and stores its text at that moment.
    Edit->installEventFilter(this);
    QString Shown = Caption;
    // A label without a buddy shows ampersands as they stand, so the doubled one in a caption such
    // as "Travelling && Waiting" is cut to one.
    Shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    auto* Label = new QLabel(Shown, Page);
    Label->setObjectName(QString::fromLatin1(Name) + QStringLiteral("Label"));
    static_cast<QFormLayout*>(Page->layout())->addRow(Label, Edit);
    TBoundEdit Entry;
    Entry.Edit = Edit;
    Entry.Write = std::move(Write);
    Entry.ShowsDescription = ShowsDescription;
    Entry.Money = Money;
    FEdits.push_back(std::move(Entry));
    return Edit;
}

// Builds the title, the button bar, the preset list and the nine edit pages once. Showing a
// section later changes which page is in front and what the boxes hold, and creates no boxes.
void TPresetsForm::BuildGeneralPage()
{
    FGeneralPage = new QWidget(FPages);
    FGeneralPage->setObjectName(QStringLiteral("GeneralPage"));
    FPages->addWidget(FGeneralPage);
    auto* L = new QVBoxLayout(FGeneralPage);
    L->setContentsMargins(0, 0, 0, 0);
    FTitleLabel = new QLabel(FGeneralPage);
    FTitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    QFont Big = FTitleLabel->font();
    Big.setBold(true);
    Big.setPointSize(Big.pointSize() + 2);
    FTitleLabel->setFont(Big);
    L->addWidget(FTitleLabel);
    FSplitter2 = new QSplitter(Qt::Horizontal, FGeneralPage);
    FSplitter2->setObjectName(QStringLiteral("Splitter2"));
    L->addWidget(FSplitter2, 1);

    FPresetPanel = new QWidget(FSplitter2);
    FPresetPanel->setObjectName(QStringLiteral("PresetPanel"));
    auto* Left = new QVBoxLayout(FPresetPanel);
    Left->setContentsMargins(0, 0, 0, 0);
    auto* Bar = new QHBoxLayout;
    Bar->setSpacing(1);
    const struct
    {
        const char* Name;
        const char* Text;
        const char* Hint;
        void (TPresetsForm::*Handler)();
    } Buttons[] = {
        {"NewPresetBtn", "+", "Add a preset", &TPresetsForm::NewPresetBtnClick},
        {"InsertPresetBtn", "Ins", "Insert a preset", &TPresetsForm::InsertPresetBtnClick},
        {"CopyPresetBtn", "Cp", "Make a copy of the selected preset", &TPresetsForm::CopyPresetBtnClick},
        {"MoveUpPresetBtn", "\u2191", "Move selected preset up", &TPresetsForm::MoveUpPresetBtnClick},
        {"MoveDownPresetBtn", "\u2193", "Move selected preset down", &TPresetsForm::MoveDownPresetBtnClick},
        {"DeletePresetBtn", "\u2212", "Delete selected preset", &TPresetsForm::DeletePresetBtnClick},
        {"ImportPresetBtn", "Imp", "Import one or more presets", &TPresetsForm::ImportPresetBtnClick},
        {"ExportPresetBtn", "Exp", "Export presets", &TPresetsForm::ExportPresetBtnClick},
    };
    for (const auto& B : Buttons) {
        auto* Btn = new QToolButton(FPresetPanel);
        Btn->setObjectName(QString::fromLatin1(B.Name));
        Btn->setText(QString::fromUtf8(B.Text));
        Btn->setToolTip(QString::fromLatin1(B.Hint));
        // A click on one of these buttons leaves the focus in the edit box, so no focus loss
        // stores the text. The handlers that change or read the list therefore call StoreEdits
        // themselves.
        Btn->setFocusPolicy(Qt::NoFocus);
        // The member pointer is copied so that the lambda does not refer to the Buttons array,
        // which is gone once this method returns.
        const auto Handler = B.Handler;
        connect(Btn, &QToolButton::clicked, this, [this, Handler] { (this->*Handler)(); });
        Bar->addWidget(Btn);
    }
    Bar->addStretch();
    Left->addLayout(Bar);
    FPresetList = new QListWidget(FPresetPanel);
    FPresetList->setObjectName(QStringLiteral("PresetList"));
    FPresetList->setSelectionMode(QAbstractItemView::SingleSelection);
    // One line a row: long lists lay out without measuring every row.
    FPresetList->setUniformItemSizes(true);
    Left->addWidget(FPresetList, 1);
    // A mouse click on another row can arrive through both signals. The second pass finds no
    // modified box and fills the same values again. The keyboard reaches the handler through
    // currentRowChanged, where FUpdating shuts out changes made while the list is being rebuilt.
    connect(FPresetList, &QListWidget::itemClicked, this, [this] { PresetListClick(); });
    connect(FPresetList, &QListWidget::currentRowChanged, this, [this] {
        if (!FUpdating)
            PresetListClick();
    });

    FPresetPageControl = new QStackedWidget(FSplitter2);
    FPresetPageControl->setObjectName(QStringLiteral("PresetPageControl"));
    FPresetPageControl->setMinimumWidth(440);
    FSplitter2->setSizes({195, 600});
    // A refused position puts the preset list at 201, the smallest width that passes the lower
    // bound in Splitter2CanResize.
    connect(FSplitter2, &QSplitter::splitterMoved, this, [this](int Pos, int) {
        if (!Splitter2CanResize(Pos))
            FSplitter2->setSizes({201, FSplitter2->width() - 201});
    });

    // The description boxes share this writer, which works on the base class. The writers of
    // derived fields test the class first and do nothing for a preset of another kind.
    auto Describe = [](TkrPreset* P, const QString& S) { P->SetDescription(S); };

    QWidget* Simple = AddEditPage("SimplePage");
    AddEdit(Simple, "SimpleDescriptionBox", QStringLiteral("Description"), Describe, true);

    QWidget* Category = AddEditPage("CategoryPage");
    AddEdit(Category, "CategoryDescriptionBox", QStringLiteral("Description"), Describe, true);
    AddEdit(Category, "Description2Box", QStringLiteral("Description 2"), [](TkrPreset* P, const QString& S) {
        if (auto* C = As<TCategoryPreset>(P))
            C->SetDescription2(S);
    });
    AddEdit(Category, "Description3Box", QStringLiteral("Description 3"), [](TkrPreset* P, const QString& S) {
        if (auto* C = As<TCategoryPreset>(P))
            C->SetDescription3(S);
    });
    FCLSBox = new QGroupBox(Category);
    FCLSBox->setObjectName(QStringLiteral("CLSBox"));
    auto* Radios = new QHBoxLayout(FCLSBox);
    FInterPartesBtn = new QRadioButton(QStringLiteral("Inter Partes"), FCLSBox);
    FLegalAidBtn = new QRadioButton(QStringLiteral("Legal Aid"), FCLSBox);
    Radios->addWidget(FInterPartesBtn);
    Radios->addWidget(FLegalAidBtn);
    static_cast<QFormLayout*>(Category->layout())->addRow(FCLSBox);
    // clicked comes from the user and not from setChecked, so setting the radio buttons for a
    // newly selected preset does not write to that preset.
    connect(FInterPartesBtn, &QRadioButton::clicked, this, [this] { CLSBoxClick(); });
    connect(FLegalAidBtn, &QRadioButton::clicked, this, [this] { CLSBoxClick(); });

    QWidget* FeeEarner = AddEditPage("FeeEarnerPage");
    AddEdit(FeeEarner, "FeeEarnerDescriptionBox", QStringLiteral("Fee Earner Name"), Describe, true);
    AddEdit(FeeEarner, "FeeEarnerInitialsBox", QStringLiteral("Initials"), [](TkrPreset* P, const QString& S) {
        if (auto* F = As<TFeeEarnerPreset>(P))
            F->SetInitials(S);
    });
    AddEdit(FeeEarner, "FeeEarnerFurtherInfoBox", QStringLiteral("Further Information"),
            [](TkrPreset* P, const QString& S) {
                if (auto* F = As<TFeeEarnerPreset>(P))
                    F->SetFurtherInfo(S);
            });

    QWidget* Counsel = AddEditPage("CounselPage");
    AddEdit(Counsel, "CounselDescriptionBox", QStringLiteral("Counsel Name"), Describe, true);
    AddEdit(Counsel, "CounselExportDescriptionBox", QStringLiteral("Export Description"),
            [](TkrPreset* P, const QString& S) {
                if (auto* C = As<TCounselPreset>(P))
                    C->SetExportDescription(S);
            });
    AddEdit(Counsel, "CounselFurtherInfoBox", QStringLiteral("Further Information"), [](TkrPreset* P, const QString& S) {
        if (auto* C = As<TCounselPreset>(P))
            C->SetFurtherInfo(S);
    });
    AddEdit(Counsel, "CounselAccountNumberBox", QStringLiteral("Account Number"), [](TkrPreset* P, const QString& S) {
        if (auto* C = As<TCounselPreset>(P))
            C->SetAccountNumber(S);
    });
    FCounselLeaderBox = new QCheckBox(QStringLiteral("Leading Counsel"), Counsel);
    FCounselLeaderBox->setObjectName(QStringLiteral("CounselLeaderBox"));
    static_cast<QFormLayout*>(Counsel->layout())->addRow(FCounselLeaderBox);
    connect(FCounselLeaderBox, &QCheckBox::clicked, this, [this] { CounselLeaderBoxClick(); });

    QWidget* Rates = AddEditPage("RatesPage");
    AddEdit(Rates, "RatesDescriptionBox", QStringLiteral("Description"), Describe, true);
    const struct
    {
        const char* Name;
        const char* Caption;
        TRatesClassUnit& (TRatesPreset::*Unit)() const;
    } Units[] = {{"PreparationBox", "Preparation", &TRatesPreset::Hourly},
                 {"AdvocacyBox", "Advocacy", &TRatesPreset::Advocacy},
                 {"CounselBox", "Attending Counsel", &TRatesPreset::Counsel},
                 {"TWBox", "Travelling && Waiting", &TRatesPreset::TW},
                 {"TCBox", "Telephone Calls", &TRatesPreset::TC},
                 {"LOBox", "Letters Out", &TRatesPreset::LO},
                 {"LIBox", "Letters In", &TRatesPreset::LI},
                 {"EmailBox", "Emails", &TRatesPreset::Email},
                 {"rLOBox", "Routine Letters Out", &TRatesPreset::rLO}};
    for (const auto& U : Units) {
        // Copied out of the loop entry, because the writer is kept in FEdits long after the Units
        // array has gone.
        const auto Unit = U.Unit;
        AddEdit(Rates, U.Name, QString::fromLatin1(U.Caption), [Unit](TkrPreset* P, const QString& S) {
            if (auto* R = As<TRatesPreset>(P))
                (R->*Unit)().SetAmountStr(S);
        }, false, true);
    }

    QWidget* NOC = AddEditPage("NOCPage");
    AddEdit(NOC, "NOCDescriptionBox", QStringLiteral("Description"), Describe, true);
    AddEdit(NOC, "CourtFeeBox", QStringLiteral("Court Fee"), [](TkrPreset* P, const QString& S) {
        if (auto* N = As<TNOCPreset>(P))
            N->SetCOurtFeeStr(S);
    }, false, true);
    AddEdit(NOC, "DCCFeeBox", QStringLiteral("Default  Fee"), [](TkrPreset* P, const QString& S) {
        if (auto* N = As<TNOCPreset>(P))
            N->SetDCCFeeStr(S);
    }, false, true);
    AddEdit(NOC, "DCCCostsBox", QStringLiteral("Default Costs"), [](TkrPreset* P, const QString& S) {
        if (auto* N = As<TNOCPreset>(P))
            N->SetDCCCostsStr(S);
    }, false, true);

    QWidget* Location = AddEditPage("LocationPage");
    // The list entry shows the stored description, not the box's text.
    AddEdit(Location, "LocationDescriptionBox", QStringLiteral("Text to Match"), Describe, true);
    FLocationDataTypeBox = new QComboBox(Location);
    FLocationDataTypeBox->setObjectName(QStringLiteral("LocationDataTypeBox"));
    static_cast<QFormLayout*>(Location->layout())->addRow(QStringLiteral("Location"), FLocationDataTypeBox);
    // activated is sent for a choice made by the user, so refilling the box in code does not store
    // a data type.
    connect(FLocationDataTypeBox, &QComboBox::activated, this, [this] { LocationDataTypeBoxChange(); });

    QWidget* Phase = AddEditPage("PhasePage");
    AddEdit(Phase, "PhaseDescriptionBox", QStringLiteral("Text to Match"), Describe, true);
    BuildPhasePage(Phase);

    QWidget* DisbType = AddEditPage("DisbTypepage");
    FDisbgroupBox = new QComboBox(DisbType);
    FDisbgroupBox->setObjectName(QStringLiteral("DisbgroupBox"));
    static_cast<QFormLayout*>(DisbType->layout())->addRow(QStringLiteral("Disb Group"), FDisbgroupBox);
    connect(FDisbgroupBox, &QComboBox::activated, this, [this] { DisbgroupBoxChange(); });
    AddEdit(DisbType, "DisbTypeDescriptionBox", QStringLiteral("Description"), Describe, true);

    if (QLineEdit* Preparation = Edit("PreparationBox"))
        Preparation->setToolTip(QStringLiteral("Shift+Enter fills the other rates from this hourly rate"));
}

// Neither fee page has a layout. Labels and grids are placed with move and resize whenever a
// section is shown, because the size of each grid depends on the section. The order of GridNames
// follows TFeeGrid, whose values are also passed to kr::FeeGridLayout as the grid number, so the
// names, the enum and that function have to stay in step.
void TPresetsForm::BuildFeePages()
{
    static const char* const GridNames[fgCount] = {"FixedFeeGrid", "BoltOnGrid", "FixedFeeGrid2",
                                                   "BoltOnGrid2",  "EventsGrid1", "EventsGrid2"};
    FCLAIM1APage = new QWidget(FPages);
    FCLAIM1APage->setObjectName(QStringLiteral("CLAIM1APage"));
    FPages->addWidget(FCLAIM1APage);
    FEventsPage = new QWidget(FPages);
    FEventsPage->setObjectName(QStringLiteral("EventsPage"));
    FPages->addWidget(FEventsPage);
    auto MakeLabel = [](QWidget* Page, const char* Name, bool Bold) {
        auto* Label = new QLabel(Page);
        Label->setObjectName(QString::fromLatin1(Name));
        if (Bold) {
            QFont F = Label->font();
            F.setBold(true);
            Label->setFont(F);
        }
        return Label;
    };
    MakeLabel(FCLAIM1APage, "Label2", true);
    MakeLabel(FCLAIM1APage, "Label3", true);
    QLabel* Option = MakeLabel(FCLAIM1APage, "PresetOptionLabel", false);
    Option->setText(
        QStringLiteral("The option to select which set of presets is used can be found in the CLAIM1 & CLAIM1A Settings Window"));
    MakeLabel(FEventsPage, "EventsHeadingLabel", true);
    MakeLabel(FEventsPage, "EventsLabel1", false);
    MakeLabel(FEventsPage, "EventsLabel2", false);
    FLayouts.resize(fgCount);
    for (int g = 0; g < fgCount; ++g) {
        auto* Grid = new QTableWidget(g < fgEvents1 ? FCLAIM1APage : FEventsPage);
        Grid->setObjectName(QString::fromLatin1(GridNames[g]));
        Grid->horizontalHeader()->hide();
        Grid->verticalHeader()->hide();
        Grid->horizontalHeader()->setDefaultSectionSize(64);
        Grid->verticalHeader()->setDefaultSectionSize(22);
        Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Grid->setTabKeyNavigation(true);
        Grid->installEventFilter(this);
        Grid->hide();
        // The grid's number is captured with the handler, so one method serves the six grids and
        // can find the layout that belongs to the changed cell.
        const auto Which = TFeeGrid(g);
        connect(Grid, &QTableWidget::cellChanged, this, [this, Which](int Row, int Col) {
            if (!FUpdating)
                FeeCellChanged(Which, Row, Col);
        });
        FGrids[g] = Grid;
    }
}

// --- Lookups -------------------------------------------------------------------

TkrPresets* TPresetsForm::Presets() const
{
    return Karvell->Presets();
}

QToolButton* TPresetsForm::ToolButton(const char* Name) const
{
    return findChild<QToolButton*>(QString::fromLatin1(Name));
}

QLabel* TPresetsForm::FeeLabel(const char* Name) const
{
    return findChild<QLabel*>(QString::fromLatin1(Name));
}

QLineEdit* TPresetsForm::Edit(const char* Name) const
{
    return findChild<QLineEdit*>(QString::fromLatin1(Name));
}

// Returns a pointer to the entry inside FEdits, so changes made through it stay. A null or unknown
// box gives null; eventFilter depends on this when it passes on the failed cast of some other
// widget.
TPresetsForm::TBoundEdit* TPresetsForm::Bound(QLineEdit* Edit)
{
    for (TBoundEdit& B : FEdits)
        if (B.Edit == Edit)
            return &B;
    return nullptr;
}

// Finds the preset list behind a section, or null when presets are not available or the section is
// a fee section. In the budget edition section 2 edits the grades in place of the categories.
// GetPresetKind makes the same switch, and the two must agree or an import would read one kind
// while the window shows another.
TkrPresetListBase* TPresetsForm::SectionList(int Section) const
{
    TkrPresets* P = Presets();
    const TSectionInfo* Info = SectionInfo(Section);
    if (!P || !Info)
        return nullptr;
    if (Section == 2 && Karvell->BudgetEdition())
        return &P->Grades();
    return &P->List(Info->Type);
}

// Follows FCurrIdx, so it changes meaning as soon as ShowSection moves on. That is why FillEdit
// keeps the list in the box's entry instead of asking again at the time of writing.
TkrPresetListBase* TPresetsForm::CurrentList() const
{
    return SectionList(FCurrIdx);
}

TPresetsForm::TPresetKind TPresetsForm::GetPresetKind() const
{
    const TSectionInfo* Info = SectionInfo(FCurrIdx);
    if (!Info)
        return {};
    TPresetType Type = Info->Type;
    // Keeps the kind in line with SectionList, so that the exchange file of section 2 in the
    // budget edition holds grades.
    if (FCurrIdx == 2 && Karvell->BudgetEdition())
        Type = ptGrades;
    return {int(Type), kr::PresetListElement(Type), kr::PresetKindWord(Type)};
}

// Gives the row on show, or -1 without a selection. The row is not an index into the preset list:
// filtered categories and disbursement types without a preset make the two differ.
int TPresetsForm::SelectedIndex() const
{
    const QList<QListWidgetItem*> Selected = FPresetList->selectedItems();
    return Selected.isEmpty() ? -1 : FPresetList->row(Selected.first());
}

// Selects a row without sending signals, so the edit boxes do not follow by themselves and callers
// run ShowSelectedPreset afterwards. An index outside the list leaves nothing selected.
void TPresetsForm::SelectIndex(int Index)
{
    const QSignalBlocker Block(FPresetList);
    FPresetList->clearSelection();
    FPresetList->setCurrentRow(Index);
    if (QListWidgetItem* Item = FPresetList->item(Index))
        Item->setSelected(true);
}

// Null has two meanings here: no row is selected, or the selected row is a disbursement type
// without a preset. In both cases the edit boxes are shown disabled.
TkrPreset* TPresetsForm::SelectedPreset() const
{
    const QList<QListWidgetItem*> Selected = FPresetList->selectedItems();
    return Selected.isEmpty() ? nullptr
                              : static_cast<TkrPreset*>(Selected.first()->data(PresetRole).value<void*>());
}

// Compares addresses without using the preset. Null means that the preset has no row at present,
// and StoreEdit then leaves the list alone.
QListWidgetItem* TPresetsForm::ItemOf(const TkrPreset* Preset) const
{
    for (int i = 0; i < FPresetList->count(); ++i)
        if (FPresetList->item(i)->data(PresetRole).value<void*>() == Preset)
            return FPresetList->item(i);
    return nullptr;
}

// --- Showing -------------------------------------------------------------------

void TPresetsForm::showEvent(QShowEvent* Event)
{
    // Name and type are set before the base handler runs, so whatever it does with the window
    // already finds them.
    SetCommonName(QStringLiteral("Presets Form"));
    SetWindowType(wtPresets);
    TkrOptionDialog::showEvent(Event);
}

// Rebuilds the section list from the edition, the kinds of work in use and the current mode. In
// the budget edition sections 3, 5, 6 and 8 to 11 drop out and section 2 is called "Grades".
// Signals are blocked, so clearing and filling do not show a section; FormShow does that
// afterwards through UpdateControls.
void TPresetsForm::FillSections()
{
    const QSignalBlocker Block(SectionBox());
    SectionBox()->clear();
    const bool Budget = Karvell->BudgetEdition();
    const uint8_t Mode = WorkUI->CurrentPTAMode();
    for (const TSectionInfo& S : GeneralSections) {
        bool Listed = true;
        switch (S.Number) {
        case 3: case 5: case 6: case 8: case 9: case 10: case 11: Listed = !Budget; break;
        case 36: Listed = IP(); break;
        case 12: Listed = IP() && Mode != kr::ptaCOP; break;
        case 13: Listed = IP() && (Mode == kr::ptaNewBill || Mode == kr::ptaJCodes); break;
        case 14: case 15: Listed = (IP() || COP()) && Mode != kr::ptaBudgetPhases; break;
        default: break;
        }
        if (!Listed)
            continue;
        QString Caption = QString::fromLatin1(S.Entry);
        if (S.Number == 2 && Budget)
            Caption = QStringLiteral("Grades");
        AddSection(Caption, S.Number);
    }
    // The fee and event sections follow the general ones and depend on CLS alone. Their numbers
    // run without a gap from FirstFeeSection to LastEventSection.
    if (CLS())
        for (int Section = FirstFeeSection; Section <= LastEventSection; ++Section)
            AddSection(kr::FeeSectionCaption(Section), Section);
}

void TPresetsForm::FormShow()
{
    TkrOptionDialog::FormShow();
    FillSections();
    // No section is current until UpdateControls picks one, so CurrentList gives null in the
    // meantime.
    FCurrIdx = -1;
    FImportBtn->hide();
    // The reload button appears when the old settings folder holds profiles.ini but no "Local
    // Settings.xml". With both files present, or with neither, it stays hidden.
    if (!Karvell->BudgetEdition()) {
        const QDir Old(kr::SettingsDir2to4());
        if (!QFileInfo::exists(Old.filePath(QStringLiteral("Local Settings.xml")))
            && QFileInfo::exists(Old.filePath(QStringLiteral("profiles.ini")))) {
            FImportBtn->setText(QStringLiteral("Reload Karvell 2 presets"));
            FImportBtn->show();
        }
    }
    CancelBtn()->hide();
    UpdateControls();
    // The keyboard starts in the section list.
    SectionBox()->setFocus();
}

void TPresetsForm::UpdateControls()
{
    TkrOptionDialog::UpdateControls();
    ShowSection(-1);
}

// Switches the window to a section; -1 stands for the one selected in the section list, and with
// nothing selected the window stays as it is. Calling it with FCurrIdx rebuilds the current
// section, which the copy and import methods use to show their result.
void TPresetsForm::ShowSection(int Section)
{
    if (Section == -1) {
        const QList<QListWidgetItem*> Selected = SectionBox()->selectedItems();
        if (Selected.isEmpty())
            return;
        Section = Selected.first()->data(Qt::UserRole).toInt();
    }
    // Pending text is stored while the old rows are still on show, since a changed description
    // also renames its row. After the list has been refilled that row would no longer be found.
    StoreEdits();
    FCurrIdx = Section;
    if (PageControl()->count() > 1)
        PageControl()->setCurrentIndex(1);
    if (IsGeneralSection(Section)) {
        const TSectionInfo* Info = SectionInfo(Section);
        QString Title = QString::fromLatin1(Info->Title);
        if (Section == 2 && Karvell->BudgetEdition())
            Title = QStringLiteral("Grade Presets");
        FTitleLabel->setText(Title);
        FPages->setCurrentWidget(FGeneralPage);
        FPresetPageControl->setCurrentIndex(Info->Page);
        // Disbursement types are listed by group, so the section opens with an empty list and no
        // group chosen. DisbgroupBoxChange fills the list once the user picks one.
        if (Section == DisbTypeSection) {
            FUpdating = true;
            FPresetList->clear();
            {
                const QSignalBlocker Block(FDisbgroupBox);
                FDisbgroupBox->clear();
                FDisbgroupBox->addItems(TDisbUIService::GetDisbGroups());
                FDisbgroupBox->setCurrentIndex(-1);
            }
            FUpdating = false;
            ShowSelectedPreset();
            return;
        }
        // SelectIndex sends no signal, so ShowSelectedPreset has to follow. With an empty list
        // nothing is selected, and the same call empties and disables the boxes.
        FillPresetList();
        if (FPresetList->count() > 0)
            SelectIndex(0);
        ShowSelectedPreset();
        return;
    }
    // The page is brought to the front before its grids are laid out, because ShowFeeSection asks
    // isVisible, which Qt answers with true only when the parents are visible too.
    if (Section >= FirstFeeSection && Section < FirstEventSection) {
        FPages->setCurrentWidget(FCLAIM1APage);
        ShowFeeSection(Section);
    } else if (Section >= FirstEventSection && Section <= LastEventSection) {
        FPages->setCurrentWidget(FEventsPage);
        ShowEventSection(Section);
    }
}

void TPresetsForm::FillPresetList()
{
    FUpdating = true;
    const QSignalBlocker Block(FPresetList);
    FPresetList->setUpdatesEnabled(false);
    FPresetList->clear();
    TkrPresetListBase* List = CurrentList();
    // With just one of CLS and IP in use, the category list shows the entries whose CLS flag
    // matches. If CLS is on and IP is off, a category with CLS false is left out, so list entries
    // 0 (false), 1 (true) and 2 (true) appear as rows 0 and 1. An entry that is not a
    // TCategoryPreset is kept.
    const bool Filter = FCurrIdx == 2 && !(CLS() && IP());
    for (int i = 0; List && i < List->Count(); ++i) {
        TkrPreset* P = List->Preset(i);
        if (Filter)
            if (auto* C = As<TCategoryPreset>(P); C && C->CLS() != CLS())
                continue;
        // Made whole before it joins the list: one insertion per row.
        auto* Item = new QListWidgetItem(P->Description());
        Item->setData(PresetRole, QVariant::fromValue<void*>(P));
        FPresetList->addItem(Item);
    }
    FPresetList->setUpdatesEnabled(true);
    FUpdating = false;
}

// Lists the types of the chosen group: first those without a preset, then the user's own in the
// order of the preset list. AddPreset relies on this order when it puts a new row at the end. With
// no group chosen the list stays empty.
void TPresetsForm::FillDisbTypes()
{
    TkrPresets* P = Presets();
    FUpdating = true;
    const QSignalBlocker Block(FPresetList);
    FPresetList->clear();
    const int Group = TDisbUIService::GetDisbGroupId(FDisbgroupBox->currentText());
    if (FDisbgroupBox->currentIndex() >= 0) {
        // Entries with a PresetIndex of 0 or more are passed over here, because the loop below
        // adds the presets itself. The rows made here get no pointer, and so they cannot be
        // edited, moved or deleted.
        for (const TDisbTypeEntry& E : DisbUI->GetDisbTypes(Group, false))
            if (E.PresetIndex < 0)
                new QListWidgetItem(E.Text, FPresetList);
        for (int i = 0; P && i < P->DisbTypes().Count(); ++i) {
            TDisbTypePreset* T = P->DisbTypes().Items(i);
            if (T->GroupID() != Group)
                continue;
            auto* Item = new QListWidgetItem(T->Description(), FPresetList);
            Item->setData(PresetRole, QVariant::fromValue<void*>(static_cast<TkrPreset*>(T)));
            // The user's own types are drawn in red.
            Item->setForeground(Qt::red);
        }
    }
    FUpdating = false;
}

// Stores the text before the rows change, then empties and unbinds the description box so that it
// no longer refers to a type of the previous group.
void TPresetsForm::DisbgroupBoxChange()
{
    StoreEdits();
    FillDisbTypes();
    FillEdit("DisbTypeDescriptionBox", QString(), nullptr, false);
    ShowSelectedPreset();
}

// Puts a text into a box and records where it belongs. A disabled box is left with no preset and
// no list, which makes StoreEdit pass over it.
void TPresetsForm::FillEdit(const char* Name, const QString& Text, TkrPreset* From, bool Enabled)
{
    QLineEdit* E = Edit(Name);
    TBoundEdit* B = Bound(E);
    if (!E || !B)
        return;
    const QSignalBlocker Block(E);
    E->setText(Text);
    // Cleared before setEnabled, since disabling a focused box takes its focus away and the event
    // filter would then try to store it.
    E->setModified(false);
    E->setEnabled(Enabled);
    // Kept so that StoreEdit can put the last good amount back when a typed one is refused.
    B->Shown = Text;
    B->FilledFrom = Enabled ? From : nullptr;
    B->FilledList = Enabled ? CurrentList() : nullptr;
}

// Fills the page in front from the selected preset, or empties and disables its boxes when there
// is none. Boxes of a derived class are enabled by the result of the cast, so a preset of another
// class leaves them blank. For example, a grade that is no TCategoryPreset has its description
// editable and the other category boxes disabled.
void TPresetsForm::ShowSelectedPreset()
{
    if (!IsGeneralSection(FCurrIdx))
        return;
    // Text typed for the previous preset has to be stored before FillEdit overwrites it; the
    // selection may already have moved to another row.
    StoreEdits();
    // FUpdating is a plain flag and not a counter, and this method clears it at the end. Callers
    // therefore finish their own guarded work before they call it.
    FUpdating = true;
    TkrPreset* P = SelectedPreset();
    const bool HasPreset = P != nullptr;
    const bool Budget = Karvell->BudgetEdition();
    // Runs the getter only when there is a preset, so the lambdas passed to it may use P without a
    // test of their own.
    auto Text = [P](auto Getter) { return P ? Getter() : QString(); };
    switch (FPresetPageControl->currentIndex()) {
    case epSimple: FillEdit("SimpleDescriptionBox", Text([P] { return P->Description(); }), P, HasPreset); break;
    case epCategory: {
        auto* C = As<TCategoryPreset>(P);
        FillEdit("CategoryDescriptionBox", Text([P] { return P->Description(); }), P, HasPreset);
        FillEdit("Description2Box", C ? C->Description2() : QString(), P, C != nullptr);
        FillEdit("Description3Box", C ? C->Description3() : QString(), P, C != nullptr);
        for (const char* Name : {"Description2Box", "Description3Box"}) {
            Edit(Name)->setVisible(!Budget);
            findChild<QLabel*>(QString::fromLatin1(Name) + QStringLiteral("Label"))->setVisible(!Budget);
        }
        const bool Both = CLS() && IP();
        FCLSBox->setVisible(Both);
        FCLSBox->setEnabled(Both && C);
        // Qt does not let the checked button of an exclusive group be unchecked. Exclusiveness is
        // lifted so that both can be cleared when no category is selected, and then restored for
        // the user's clicks.
        FInterPartesBtn->setAutoExclusive(false);
        FLegalAidBtn->setAutoExclusive(false);
        FInterPartesBtn->setChecked(Both && C && !C->CLS());
        FLegalAidBtn->setChecked(Both && C && C->CLS());
        FInterPartesBtn->setAutoExclusive(true);
        FLegalAidBtn->setAutoExclusive(true);
        break;
    }
    case epFeeEarner: {
        auto* F = As<TFeeEarnerPreset>(P);
        FillEdit("FeeEarnerDescriptionBox", Text([P] { return P->Description(); }), P, HasPreset);
        FillEdit("FeeEarnerInitialsBox", F ? F->Initials() : QString(), P, F != nullptr);
        FillEdit("FeeEarnerFurtherInfoBox", F ? F->FurtherInfo() : QString(), P, F != nullptr);
        break;
    }
    case epCounsel: {
        auto* C = As<TCounselPreset>(P);
        FillEdit("CounselDescriptionBox", Text([P] { return P->Description(); }), P, HasPreset);
        FillEdit("CounselExportDescriptionBox", C ? C->ExportDescription() : QString(), P, C != nullptr);
        FillEdit("CounselFurtherInfoBox", C ? C->FurtherInfo() : QString(), P, C != nullptr);
        // The account number belongs to CLS work: without it the box is hidden and disabled, and
        // being disabled it is not bound to the preset either.
        FillEdit("CounselAccountNumberBox", C ? C->AccountNumber() : QString(), P, C != nullptr && CLS());
        Edit("CounselAccountNumberBox")->setVisible(CLS());
        findChild<QLabel*>(QStringLiteral("CounselAccountNumberBoxLabel"))->setVisible(CLS());
        FCounselLeaderBox->setChecked(C && C->LeadingCounsel());
        FCounselLeaderBox->setEnabled(C != nullptr);
        break;
    }
    case epRates: {
        auto* R = As<TRatesPreset>(P);
        FillEdit("RatesDescriptionBox", Text([P] { return P->Description(); }), P, HasPreset);
        const std::pair<const char*, TRatesClassUnit* (*)(TRatesPreset*)> Units[] = {
            {"PreparationBox", [](TRatesPreset* X) { return &X->Hourly(); }},
            {"AdvocacyBox", [](TRatesPreset* X) { return &X->Advocacy(); }},
            {"CounselBox", [](TRatesPreset* X) { return &X->Counsel(); }},
            {"TWBox", [](TRatesPreset* X) { return &X->TW(); }},
            {"TCBox", [](TRatesPreset* X) { return &X->TC(); }},
            {"LOBox", [](TRatesPreset* X) { return &X->LO(); }},
            {"LIBox", [](TRatesPreset* X) { return &X->LI(); }},
            {"EmailBox", [](TRatesPreset* X) { return &X->Email(); }},
            {"rLOBox", [](TRatesPreset* X) { return &X->rLO(); }}};
        for (const auto& [Name, Unit] : Units)
            FillEdit(Name, R ? Unit(R)->AmountStr() : QString(), P, R != nullptr);
        break;
    }
    case epNOC: {
        auto* N = As<TNOCPreset>(P);
        FillEdit("NOCDescriptionBox", Text([P] { return P->Description(); }), P, HasPreset);
        FillEdit("CourtFeeBox", N ? N->COurtFeeStr() : QString(), P, N != nullptr);
        FillEdit("DCCFeeBox", N ? N->DCCFeeStr() : QString(), P, N != nullptr);
        FillEdit("DCCCostsBox", N ? N->DCCCostsStr() : QString(), P, N != nullptr);
        break;
    }
    case epLocation: {
        auto* L = As<TLocationPreset>(P);
        FillEdit("LocationDescriptionBox", Text([P] { return P->Description(); }), P, HasPreset);
        const QSignalBlocker Block(FLocationDataTypeBox);
        FLocationDataTypeBox->clear();
        FLocationDataTypeBox->setEnabled(L != nullptr);
        // Remembers which preset the choices were filled for; LocationDataTypeBoxChange compares
        // it with the selection before it stores anything.
        FComboFilledFrom = L;
        if (L) {
            const QList<TCommandHub::TLocation> Locations =
                FCurrIdx == 10 ? TCommandHub::GetAttsLocations() : TCommandHub::GetDisbsLocations();
            for (const TCommandHub::TLocation& Loc : Locations)
                FLocationDataTypeBox->addItem(Loc.Name, int(Loc.DataType));
            const int At = FLocationDataTypeBox->findData(int(L->DataType()));
            FLocationDataTypeBox->setCurrentIndex(At);
            if (At < 0)
                FLocationDataTypeBox->setEditText(CapitaliseWords(kr::DataTypeStr(L->DataType(), true), false));
        }
        break;
    }
    case epPhase:
        FillEdit("PhaseDescriptionBox", Text([P] { return P->Description(); }), P, HasPreset);
        ShowPhasePage(P);
        break;
    case epDisbType: {
        QListWidgetItem* Item = FPresetList->selectedItems().isEmpty() ? nullptr : FPresetList->selectedItems().first();
        // A row without a preset still shows its own text, but in a disabled box, since there is
        // nothing to write to.
        FillEdit("DisbTypeDescriptionBox", P ? P->Description() : Item ? Item->text() : QString(), P, HasPreset);
        break;
    }
    default: break;
    }
    FUpdating = false;
}

void TPresetsForm::PresetListClick()
{
    ShowSelectedPreset();
}

// --- Writing the edits ---------------------------------------------------------

void TPresetsForm::StoreEdit(TBoundEdit& B)
{
    // An untouched box is passed over, which lets StoreEdits run often at little cost. It also
    // means that text set by code is not written back.
    if (!B.Edit->isModified() || !B.FilledFrom || !B.FilledList)
        return;
    // Cleared before anything else happens. The warning below takes the focus from the box, and
    // the event filter then calls this method again; it finds nothing modified and returns, so the
    // message comes up once.
    B.Edit->setModified(false);
    // Only a preset still in its list takes the text.
    if (B.FilledList->IndexOfEntry(B.FilledFrom) < 0)
        return;
    if (B.Money && !TkrEditWindow::IsAmountText(B.Edit->text(), TkrEditWindow::TAmountKind::Money)) {
        // Nothing is written: the box shows the amount again.
        const QSignalBlocker Block(B.Edit);
        B.Edit->setText(B.Shown);
        Prompt().ShowMessage(QStringLiteral("That is not a valid amount"), TPromptKind::Warning);
        return;
    }
    B.Write(B.FilledFrom, B.Edit->text());
    B.Shown = B.Edit->text();
    // The row shows the description as the preset returns it, which need not be the same as the
    // typed text. The row may also be gone, and then nothing is renamed.
    if (B.ShowsDescription)
        if (QListWidgetItem* Item = ItemOf(B.FilledFrom))
            Item->setText(B.FilledFrom->Description());
}

void TPresetsForm::StoreEdits()
{
    // Covers the boxes of the pages behind as well as the one in front, since the entries are kept
    // for the whole window.
    for (TBoundEdit& B : FEdits)
        StoreEdit(B);
}

void TPresetsForm::Commit()
{
    StoreEdits();
    TkrOptionDialog::Commit();
}

void TPresetsForm::FormDeactivate()
{
    StoreEdits();
    TkrOptionDialog::FormDeactivate();
}

void TPresetsForm::FormClose()
{
    StoreEdits();
    TkrOptionDialog::FormClose();
    // The case details window rebuilds its menu of notice presets.
    if (TCommandHub* Hub = InstalledHub())
        Hub->Dispatch().Send(TkrMessage::PresetsClosed, 0, 0,
                             [](THubWindow& W) { return W.HubWindowType() == wtCaseDetails; });
}

bool TPresetsForm::eventFilter(QObject* Watched, QEvent* Event)
{
    // Watched may be a grid or some other object; the cast then gives null, Bound finds no entry
    // and the event goes on as usual.
    if (Event->type() == QEvent::FocusOut)
        if (TBoundEdit* B = Bound(qobject_cast<QLineEdit*>(Watched)))
            StoreEdit(*B);
    // Tab moves between a grid's cells; Ctrl+Tab leaves the grid.
    if (Event->type() == QEvent::KeyPress && qobject_cast<QTableWidget*>(Watched)) {
        auto* Key = static_cast<QKeyEvent*>(Event);
        if ((Key->key() == Qt::Key_Tab || Key->key() == Qt::Key_Backtab) && (Key->modifiers() & Qt::ControlModifier)) {
            // Goes forward for Ctrl+Tab and back with Shift held. Qt may report Shift+Tab as
            // Key_Backtab, so the direction depends on both the key and the modifier.
            focusNextPrevChild(Key->key() == Qt::Key_Tab && !(Key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    if (Event->type() == QEvent::KeyPress && Watched == Edit("PreparationBox")) {
        auto* Key = static_cast<QKeyEvent*>(Event);
        if (PreparationBoxKeyDown(Key->key(), Key->modifiers()))
            return true;
    }
    return TkrOptionDialog::eventFilter(Watched, Event);
}

// Writes the choice at once, with no entry in FEdits. Inter Partes needs no test of its own, since
// one button being off means the other is on.
void TPresetsForm::CLSBoxClick()
{
    if (auto* C = As<TCategoryPreset>(SelectedPreset()))
        C->SetCLS(FLegalAidBtn->isChecked());
}

void TPresetsForm::CounselLeaderBoxClick()
{
    if (auto* C = As<TCounselPreset>(SelectedPreset()))
        C->SetLeadingCounsel(FCounselLeaderBox->isChecked());
}

void TPresetsForm::LocationDataTypeBoxChange()
{
    auto* L = As<TLocationPreset>(SelectedPreset());
    // Stores a type only when the box was filled for the preset now selected and a listed entry is
    // chosen. currentData would be empty at index -1, and its conversion to 0 would be taken as a
    // data type.
    if (!L || L != FComboFilledFrom || FLocationDataTypeBox->currentIndex() < 0)
        return;
    L->SetDataType(TkrDataType(FLocationDataTypeBox->currentData().toInt()));
}

// Shift+Enter stores the hourly rate and has the other eight units work out their amounts from it.
// True means that the key is used up, which also holds when no rates preset is selected. Other
// keys give false and go on to the base class.
bool TPresetsForm::PreparationBoxKeyDown(int Key, Qt::KeyboardModifiers Modifiers)
{
    if ((Key != Qt::Key_Return && Key != Qt::Key_Enter) || !(Modifiers & Qt::ShiftModifier))
        return false;
    auto* R = As<TRatesPreset>(SelectedPreset());
    if (!R)
        return true;
    QLineEdit* Preparation = Edit("PreparationBox");
    R->Hourly().SetAmountStr(Preparation->text());
    // The text has just been stored, so the flag is cleared to keep ShowSelectedPreset from
    // writing it a second time before it refills the boxes.
    Preparation->setModified(false);
    const Currency Hourly = R->Hourly().Amount();
    for (TRatesClassUnit* Unit : {&R->Advocacy(), &R->Counsel(), &R->TW(), &R->LO(), &R->TC(), &R->LI(), &R->Email(),
                                  &R->rLO()})
        Unit->AutoAmount(Hourly);
    ShowSelectedPreset();
    return true;
}

// --- Adding, copying, moving, deleting -------------------------------------

void TPresetsForm::NewPresetBtnClick() { AddPreset(-1); }
void TPresetsForm::InsertPresetBtnClick() { AddPreset(SelectedIndex()); }
void TPresetsForm::CopyPresetBtnClick() { CopyPreset(); }

void TPresetsForm::MoveUpPresetBtnClick()
{
    const int From = SelectedIndex();
    if (From > 0)
        MovePreset(From, From - 1);
}

void TPresetsForm::MoveDownPresetBtnClick()
{
    const int From = SelectedIndex();
    if (From >= 0 && From < FPresetList->count() - 1)
        MovePreset(From, From + 1);
}

// Adds a preset at the end for a negative Index, or in front of the given row. The entry goes into
// the preset list first and the row is then built from it, so the row has a valid pointer from the
// start. The new row is selected and shown, ready for typing.
void TPresetsForm::AddPreset(int Index)
{
    TkrPresets* P = Presets();
    TkrPresetListBase* List = CurrentList();
    if (!P || !List)
        return;
    StoreEdits();
    if (FCurrIdx == DisbTypeSection) {
        TkrPreset* Following = Index >= 0 && FPresetList->item(Index)
                                   ? static_cast<TkrPreset*>(FPresetList->item(Index)->data(PresetRole).value<void*>())
                                   : nullptr;
        // A type without a preset has no place in the preset list, so nothing can be inserted in
        // front of it.
        if (Index >= 0 && !Following)
            return;
        if (FDisbgroupBox->currentIndex() < 0)
            return;
        const int Group = TDisbUIService::GetDisbGroupId(FDisbgroupBox->currentText());
        auto& Types = P->DisbTypes();
        int At = Following ? Types.IndexOf(Following) : -1;
        // Without a type to stand in front of, the new one goes before the first of a higher
        // group, or at the end. With groups 1, 2, 2, 4 and a new type in group 2, At becomes 3.
        // This keeps groups together as long as the list is in rising order of group.
        if (At < 0) {
            At = Types.Count();
            for (int i = 0; i < Types.Count(); ++i)
                if (Types.Items(i)->GroupID() > Group) {
                    At = i;
                    break;
                }
        }
        auto* Made = static_cast<TDisbTypePreset*>(Types.InsertNew(At));
        Made->SetGroupID(Group);
        FUpdating = true;
        auto* Item = new QListWidgetItem(Made->Description());
        Item->setData(PresetRole, QVariant::fromValue<void*>(static_cast<TkrPreset*>(Made)));
        Item->setForeground(Qt::red);
        // Index -1 puts the row last, which agrees with its place as the last type of its group in
        // the preset list.
        const int Row = Index < 0 ? FPresetList->count() : Index;
        FPresetList->insertItem(Row, Item);
        FUpdating = false;
        SelectIndex(Row);
        ShowSelectedPreset();
        return;
    }
    if (!IsGeneralSection(FCurrIdx))
        return;
    TkrPreset* Made = nullptr;
    int Row = 0;
    if (Index < 0 || !FPresetList->item(Index)) {
        Made = List->AddNew();
        Row = FPresetList->count();
    } else {
        // Row and list index agree where rows are not filtered. For sections 2, 3 and 4 the index
        // is looked up through the row's preset: if entry 0 is hidden, row 1 holds entry 2, so the
        // new one goes in at 2 while its row becomes 1.
        int At = Index;
        if (FCurrIdx == 2 || FCurrIdx == 3 || FCurrIdx == 4)
            At = List->IndexOfEntry(static_cast<TkrPreset*>(FPresetList->item(Index)->data(PresetRole).value<void*>()));
        Made = List->InsertNew(At < 0 ? List->Count() : At);
        Row = Index;
    }
    // A new category takes the flag of the work in use. Otherwise the filter in FillPresetList
    // could hide it the next time the list is filled.
    if (FCurrIdx == 2 && !(CLS() && IP()))
        if (auto* C = As<TCategoryPreset>(Made))
            C->SetCLS(CLS());
    FUpdating = true;
    auto* Item = new QListWidgetItem(Made->Description());
    Item->setData(PresetRole, QVariant::fromValue<void*>(Made));
    FPresetList->insertItem(Row, Item);
    FUpdating = false;
    SelectIndex(Row);
    ShowSelectedPreset();
}

void TPresetsForm::CopyPreset()
{
    TkrPresetListBase* List = CurrentList();
    if (SelectedIndex() < 0) {
        ShowMessage(QStringLiteral("Please select an item first."));
        return;
    }
    TkrPreset* Source = SelectedPreset();
    if (!Source || !List)
        return;
    // Stored before the source is read, so the suggested name and the copy include what was just
    // typed.
    StoreEdits();
    QString Name = QStringLiteral("Copy of ") + Source->Description();
    if (!PresetsDialogs().InputQuery(QStringLiteral("Copy Preset"), QStringLiteral("Please select a name for the new preset"),
                                     Name))
        return;
    TkrPreset* Made = List->AddNew();
    Made->Assign(Source);
    // The name is set after Assign, so the one the user chose stands whatever Assign has copied.
    Made->SetDescription(Name);
    ShowSection(FCurrIdx);
}

void TPresetsForm::MovePreset(int From, int To)
{
    TkrPresetListBase* List = CurrentList();
    QListWidgetItem* FromItem = FPresetList->item(From);
    QListWidgetItem* ToItem = FPresetList->item(To);
    if (!List || !FromItem || !ToItem)
        return;
    auto* FromPreset = static_cast<TkrPreset*>(FromItem->data(PresetRole).value<void*>());
    auto* ToPreset = static_cast<TkrPreset*>(ToItem->data(PresetRole).value<void*>());
    if (!FromPreset || !ToPreset)
        return;
    StoreEdits();
    // Moves between the list indexes of the two presets, not between the rows. If a hidden
    // category lies between entries 1 and 3, moving the first of them down one row calls MoveEntry
    // with 1 and 3.
    List->MoveEntry(List->IndexOfEntry(FromPreset), List->IndexOfEntry(ToPreset));
    FUpdating = true;
    // takeItem hands the row over to the caller and insertItem gives it back to the list, so the
    // row keeps its preset pointer. FUpdating is set because taking a row can change the current
    // one and would refill the boxes halfway through.
    QListWidgetItem* Taken = FPresetList->takeItem(From);
    FPresetList->insertItem(To, Taken);
    FUpdating = false;
    SelectIndex(To);
    ShowSelectedPreset();
}

// Removes the selected preset from both the list on show and the preset list. A disbursement type
// without a preset gives a null P and is left alone.
void TPresetsForm::DeletePresetBtnClick()
{
    TkrPresetListBase* List = CurrentList();
    const int Index = SelectedIndex();
    TkrPreset* P = SelectedPreset();
    if (!List || Index < 0 || !P)
        return;
    const int At = List->IndexOfEntry(P);
    if (At < 0)
        return;
    StoreEdits();
    // Boxes still bound to the preset are released before it goes. Otherwise StoreEdit would hold
    // an old address, and a new preset created at the same address could receive text meant for
    // the deleted one.
    for (TBoundEdit& B : FEdits)
        if (B.FilledFrom == P)
            B.FilledFrom = nullptr;
    if (FComboFilledFrom == P)
        FComboFilledFrom = nullptr;
    FUpdating = true;
    // The row goes before the preset, so no row is left pointing to an entry that has been
    // deleted.
    delete FPresetList->takeItem(Index);
    List->DeleteAt(At);
    FUpdating = false;
    // Selects the row that moved up, or the one above when the last was deleted. With three rows,
    // deleting row 1 selects row 1 again, and deleting row 2 selects row 1. Deleting a sole row
    // gives -1 and leaves nothing selected.
    const int Next = Index < FPresetList->count() ? Index : Index - 1;
    if (Next >= 0)
        SelectIndex(Next);
    else
        FPresetList->clearSelection();
    ShowSelectedPreset();
}

// --- Import and export -------------------------------------------------------

void TPresetsForm::ExportPresetBtnClick() { ExportPresets(); }
void TPresetsForm::ImportPresetBtnClick() { ImportPresets(); }

void TPresetsForm::ExportPresets()
{
    TkrPresets* P = Presets();
    TkrPresetListBase* List = CurrentList();
    const TPresetKind Kind = GetPresetKind();
    if (!P || !List || Kind.PresetType < 0)
        return;
    StoreEdits();
    QStringList Rows;
    QList<bool> Checked;
    // The choice is offered from the whole preset list and not from the rows on show, so
    // categories hidden by the filter can be exported too. They start out ticked.
    for (int i = 0; i < List->Count(); ++i) {
        Rows << List->Preset(i)->Description();
        Checked << true;
    }
    if (!PresetsDialogs().ChoosePresets(Rows, Checked))
        return;
    // A position in Checked is also an index into the preset list, because the rows were added in
    // list order without leaving one out.
    QList<int> Indexes;
    for (int i = 0; i < Checked.size(); ++i)
        if (Checked[i])
            Indexes << i;
    TXmlDocument Doc;
    const auto Type = TPresetType(Kind.PresetType);
    TXmlNode Element = kr::NewPresetExchangeDocument(Doc, Type);
    P->ImportExportPresets(false, Element, Type, Indexes);
    QString FileName = QDir(DocumentsFolder()).filePath(kr::PresetExchangeFileName(Type));
    if (!PresetsDialogs().SavePresetsFile(DocumentsFolder(), FileName))
        return;
    if (!Doc.SaveToFile(FileName, TXmlDocument::Encoding::Windows1252, true))
        Prompt().ShowMessage(QStringLiteral("The presets could not be saved to ") + FileName, TPromptKind::Error);
}

void TPresetsForm::ImportPresets()
{
    TkrPresets* P = Presets();
    const TPresetKind Kind = GetPresetKind();
    if (!P || Kind.PresetType < 0)
        return;
    StoreEdits();
    QString FileName;
    if (!PresetsDialogs().OpenPresetsFile(DocumentsFolder(), FileName))
        return;
    const auto Type = TPresetType(Kind.PresetType);
    TXmlDocument Doc;
    QString Message;
    const TXmlNode Element = kr::ReadPresetExchangeFile(Doc, FileName, Type, Message);
    // Without a root the document could not be read: a message is shown as an error if there is
    // one, and the import ends. With a root but no matching element the file was readable but
    // holds another kind of preset, and the user is told so.
    if (!Element) {
        if (!Doc.Root() && !Message.isEmpty() && Message != QStringLiteral("No presets of this type found in the file.")) {
            Prompt().ShowMessage(Message, TPromptKind::Error);
            return;
        }
        if (!Doc.Root())
            return;
        ShowMessage(QStringLiteral("No presets of this type found in the file."));
        ShowSection(FCurrIdx);
        return;
    }
    // The items present whose number lies below the count, in number order:
    // found among the children, so a huge count costs nothing.
    const int32_t Count = kr::PresetInteger(kr::ReadPresetString(Element, "Count"));
    QStringList Rows;
    QList<bool> Checked;
    // Item numbers in the file may have gaps, so the number of each offered row is kept beside it.
    // With items 0, 2 and 5 and a count of 5, item 5 is dropped; ticking only the second row then
    // imports number 2, not 1.
    QList<int> Numbers;
    for (const auto& [Number, Description] : kr::PresetExchangeItems(Element)) {
        if (Number >= Count)
            continue;
        Numbers << Number;
        Rows << Description;
        Checked << true;
    }
    QList<int> Indexes;
    if (PresetsDialogs().ChoosePresets(Rows, Checked))
        for (int i = 0; i < Checked.size(); ++i)
            if (Checked[i])
                Indexes << Numbers[i];
    P->ImportExportPresets(true, Element, Type, Indexes);
    ShowSection(FCurrIdx);
}

void TPresetsForm::ImportBtnClick()
{
    TkrPresets* P = Presets();
    if (!P)
        return;
    if (Prompt().Ask(QStringLiteral("Do you want to overwrite the current presets with your Karvell 2 presets?"),
                     TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::No)
        != TPromptAnswer::Yes)
        return;
    // The load is about to replace the presets, so the boxes are unbound first. UpdateControls
    // calls StoreEdits on its way, and pending text must not be written to the old entries.
    for (TBoundEdit& B : FEdits)
        B.FilledFrom = nullptr;
    P->LoadKR2Presets(kr::KR2IniPath());
    UpdateControls();
}

// --- Keys and splitters ------------------------------------------------------

bool TPresetsForm::FormShortCut(int& Key, int ShiftState)
{
    const bool CtrlShift = (ShiftState & kr::ssCtrl) && (ShiftState & kr::ssShift);
    if (CtrlShift && FPages->currentWidget() == FGeneralPage && PageControl()->currentIndex() == 1) {
        void (TPresetsForm::*Handler)() = nullptr;
        switch (Key) {
        case kr::vkUp: Handler = &TPresetsForm::MoveUpPresetBtnClick; break;
        case kr::vkDown: Handler = &TPresetsForm::MoveDownPresetBtnClick; break;
        case 'D': Handler = &TPresetsForm::DeletePresetBtnClick; break;
        case 'I': Handler = &TPresetsForm::InsertPresetBtnClick; break;
        case 'N': Handler = &TPresetsForm::NewPresetBtnClick; break;
        default: break;
        }
        if (Handler) {
            (this->*Handler)();
            return true;
        }
    }
    return TkrOptionDialog::FormShortCut(Key, ShiftState);
}

// Checks that more than 440 pixels stay for the edit boxes once the section list, the preset list,
// both handles and the margins are taken off. In a window 1000 wide with handles of 5 and a preset
// list of 195, a position of 343 leaves 441 and passes, while 344 leaves 440 and fails.
bool TPresetsForm::Splitter1CanResize(int NewSectionWidth) const
{
    const int SplitterWidths = Splitter1()->handleWidth() + FSplitter2->handleWidth();
    return width() - NewSectionWidth - 3 - SplitterWidths - FPresetPanel->width() - 8 > 440;
}

// Needs a preset list wider than 200 and more than 440 left beside it. With pages 700 wide and a
// handle of 5, position 246 leaves 441 and passes; 247 leaves 440 and does not.
bool TPresetsForm::Splitter2CanResize(int NewPresetListWidth) const
{
    return NewPresetListWidth > 200
           && FPages->width() - FSplitter2->handleWidth() - NewPresetListWidth - 8 > 440;
}

// --- The fee pages -------------------------------------------------------------

namespace {

// Adds up the columns and allows 20 to spare, since the scroll bars are switched off and what does
// not fit could not be reached. Four columns of 64 give 276.
int GridWidth(const QTableWidget* Grid)
{
    int W = 20;
    for (int c = 0; c < Grid->columnCount(); ++c)
        W += Grid->columnWidth(c);
    return W;
}

// The same sum for the rows, the header row among them: five rows of 22 give 130.
int GridHeight(const QTableWidget* Grid)
{
    int H = 20;
    for (int r = 0; r < Grid->rowCount(); ++r)
        H += Grid->rowHeight(r);
    return H;
}

} // namespace

// Rebuilds one grid for the current section. FCurrIdx must already be set, because the layout is
// asked for by that number. The layout is kept in FLayouts, where FeeCellChanged later finds the
// functions behind a cell.
void TPresetsForm::LayOutGrid(TFeeGrid Which)
{
    QTableWidget* Grid = FGrids[Which];
    TkrPresets* P = Presets();
    FLayouts[Which] = P ? kr::FeeGridLayout(*P, FCurrIdx, Which) : kr::TFeeGridLayout();
    const kr::TFeeGridLayout& L = FLayouts[Which];
    FUpdating = true;
    Grid->setUpdatesEnabled(false);
    {
        const QSignalBlocker Block(Grid);
        Grid->clear();
        Grid->setColumnCount(L.ColumnCount());
        // RowCount counts the header and so is at least 1. A grid that is not shown gets 0 rows
        // here.
        Grid->setRowCount(L.Shown() ? L.RowCount() : 0);
        auto Fixed = [](const QString& Text) {
            auto* Item = new QTableWidgetItem(Text);
            // Leaves out the editable and selectable flags, so header and label cells cannot be
            // typed into.
            Item->setFlags(Qt::ItemIsEnabled);
            Item->setBackground(QColor(0xE8, 0xE8, 0xE8));
            return Item;
        };
        for (int c = 0; c < L.ColumnCount(); ++c)
            Grid->setItem(0, c, Fixed(L.Header[c]));
        // Row 0 is the header, so data row r takes the labels at r - 1. value(c) gives an empty
        // text when a row has fewer labels than there are fixed columns.
        for (int r = 1; r < L.RowCount(); ++r) {
            for (int c = 0; c < L.FixedCols; ++c)
                Grid->setItem(r, c, Fixed(L.RowLabels[r - 1].value(c)));
            for (int c = L.FixedCols; c < L.ColumnCount(); ++c) {
                const kr::TFeeCell* Cell = L.CellAt(r, c);
                // A position without a cell, or a cell without Get, is shown blank instead of as a
                // zero amount.
                auto* Item = new QTableWidgetItem(Cell && Cell->Get ? Cell->Get().ToFixedText(2) : QString());
                Item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                Grid->setItem(r, c, Item);
            }
        }
    }
    Grid->resize(GridWidth(Grid), GridHeight(Grid));
    Grid->setUpdatesEnabled(true);
    Grid->setVisible(L.Shown());
    FUpdating = false;
}

// Places headings and grids from the top down, with Bottom holding the lower edge of the last one
// placed. A grid has to be laid out before the next is moved, since its height is known only then.
void TPresetsForm::ShowFeeSection(int Section)
{
    QLabel* Label2 = FeeLabel("Label2");
    QLabel* Label3 = FeeLabel("Label3");
    QLabel* Option = FeeLabel("PresetOptionLabel");
    Label2->setText(kr::FeeSectionHeading(Section, false));
    Label2->adjustSize();
    Label2->move(8, 8);
    const int Top = Label2->y() + Label2->height() + 8;
    for (TFeeGrid G : {fgFixed1, fgBoltOn1, fgFixed2, fgBoltOn2})
        LayOutGrid(G);
    FGrids[fgFixed1]->move(8, Top);
    int Bottom = FGrids[fgFixed1]->y() + FGrids[fgFixed1]->height();
    // isVisible stands for "this section has the grid", as LayOutGrid has just shown or hidden it
    // by its layout. A missing bolt-on grid leaves Bottom as it was, so the next heading moves up
    // and leaves no gap.
    if (FGrids[fgBoltOn1]->isVisible()) {
        FGrids[fgBoltOn1]->move(8, Bottom + 14);
        Bottom = FGrids[fgBoltOn1]->y() + FGrids[fgBoltOn1]->height();
    }
    const bool Two = FGrids[fgFixed2]->isVisible();
    Label3->setVisible(Two);
    Option->setVisible(Two);
    // The second heading, its grids and the note on the preset option appear together, and only
    // when the section has a second fixed fee grid.
    if (Two) {
        Label3->setText(kr::FeeSectionHeading(Section, true));
        Label3->adjustSize();
        Label3->move(8, Bottom + 17);
        FGrids[fgFixed2]->move(8, Label3->y() + Label3->height() + 10);
        Bottom = FGrids[fgFixed2]->y() + FGrids[fgFixed2]->height();
        if (FGrids[fgBoltOn2]->isVisible()) {
            FGrids[fgBoltOn2]->move(8, Bottom + 14);
            Bottom = FGrids[fgBoltOn2]->y() + FGrids[fgBoltOn2]->height();
        }
        Option->adjustSize();
        Option->move(8, Bottom + 17);
    }
}

// Works like ShowFeeSection for the event sections: both grids are laid out first, and their
// positions then follow from the sizes of what stands above.
void TPresetsForm::ShowEventSection(int Section)
{
    QLabel* Heading = FeeLabel("EventsHeadingLabel");
    QLabel* Label1 = FeeLabel("EventsLabel1");
    QLabel* Label2 = FeeLabel("EventsLabel2");
    Heading->setText(kr::FeeSectionHeading(Section, false));
    Heading->adjustSize();
    Heading->move(8, 8);
    Label1->setText(kr::EventsGridLabel(Section, false));
    Label1->adjustSize();
    Label1->move(8, Heading->y() + Heading->height() + 8);
    LayOutGrid(fgEvents1);
    LayOutGrid(fgEvents2);
    FGrids[fgEvents1]->move(8, Label1->y() + Label1->height() + 6);
    // Section 31 is the one that shows the second label and places a second grid. For the others
    // the grid's own layout decides whether it is hidden.
    const bool Two = Section == 31;
    Label2->setVisible(Two);
    if (Two) {
        Label2->setText(kr::EventsGridLabel(Section, true));
        Label2->adjustSize();
        Label2->move(8, FGrids[fgEvents1]->y() + FGrids[fgEvents1]->height() + 6);
        FGrids[fgEvents2]->move(8, Label2->y() + 28);
    }
}

// Takes a typed fee from the grid into the presets. The layout finds the cell by position, and
// header and label cells give null and are passed over. A cell that has Get must have Set as well,
// since Set is called without a test.
void TPresetsForm::FeeCellChanged(TFeeGrid Which, int Row, int Col)
{
    const kr::TFeeGridLayout& L = FLayouts[Which];
    const kr::TFeeCell* Cell = L.CellAt(Row, Col);
    QTableWidgetItem* Item = FGrids[Which]->item(Row, Col);
    if (!Cell || !Cell->Get || !Item)
        return;
    Currency Amount;
    const bool Read = kr::ReadFeeText(Item->text(), L.DigitsOnly, Amount);
    if (Read)
        Cell->Set(Amount);
    // The cell shows what is stored: a text that is no amount gives way to
    // the amount it left alone.
    {
        // Setting the text would send cellChanged again and lead straight back into this method,
        // so the grid's signals are held while the stored amount is put in.
        const QSignalBlocker Block(FGrids[Which]);
        Item->setText(Cell->Get().ToFixedText(2));
    }
    // The warning waits until the cell shows the stored amount again, so the refused text is
    // already gone when the message appears.
    if (!Read)
        Prompt().ShowMessage(QStringLiteral("That is not a valid amount"), TPromptKind::Warning);
}

// --- The opener ----------------------------------------------------------------

void RegisterPresetsWindow(TCommandHub& Hub)
{
    // Builds a fresh window for each opening, on the stack. exec returns when the window closes
    // and the form is then destroyed, so no state carries over between openings except what went
    // into the presets.
    Hub.RegisterOpener(wtPresets, [] {
        TPresetsForm Form;
        Form.exec();
    });
}

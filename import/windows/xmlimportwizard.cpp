/*
 * Leads the user through importing parts of another case file, work from a time recording system,
 * or procedural steps. BuildPages creates the pages once; PageApplies and AdjustPageIndex then
 * leave out those that do not fit the chosen type or the budget mode. The file buttons take in a
 * file and press Next themselves, and UpdateButtons hides Next on the file pages until a file has
 * been accepted. FinishWizard does the import at the end: case files through FImportFile and the
 * current bill, the other two kinds through FCMSIO and the progress window.
 */
#include "import/windows/xmlimportwizard.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/krximportfile.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/krlist.h"
#include "core/framework/prompt.h"
#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"
#include "core/framework/ui.h"
#include "core/framework/windowoptions.h"
#include "core/model/workhub.h"
#include "core/work/disbursementlist.h"
#include "hub/commandhub.h"
#include "import/cmsio.h"
#include "import/windows/importfiledialogs.h"
#include "import/windows/importmappingform.h"
#include "import/windows/importprogressform.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>

namespace {

// A page: its title and its texts, the layout returned for the controls.
QVBoxLayout* NewPage(TkrWizard& W, QWidget*& Page, const QString& Title, const QStringList& Texts,
                     QLabel** TitleLabel = nullptr, QList<QLabel*>* TextLabels = nullptr)
{
    // A Page that exists is filled as it is, which serves the welcome page and the pages made by
    // Add in BuildPages; a null one is created and handed back through the reference.
    Page = Page ? Page : new QWidget(W.Pages());
    auto* L = new QVBoxLayout(Page);
    auto* T = new QLabel(Title, Page);
    QFont F = T->font();
    F.setBold(true);
    // The title is a fifth larger than the label's own font: 10 points become 12.
    F.setPointSizeF(F.pointSizeF() * 1.2);
    T->setFont(F);
    L->addWidget(T);
    if (TitleLabel)
        *TitleLabel = T;
    // An empty text still yields a label, which lets the confirmation page get its words later.
    for (const QString& Text : Texts) {
        auto* Label = new QLabel(Text, Page);
        Label->setWordWrap(true);
        L->addWidget(Label);
        if (TextLabels)
            *TextLabels << Label;
    }
    return L;
}

QPushButton* NewButton(QWidget* Page, QVBoxLayout* L, const QString& Caption, const char* Name)
{
    auto* B = new QPushButton(Caption, Page);
    B->setObjectName(QString::fromLatin1(Name));
    B->setAutoDefault(true);
    // The stretch takes up the rest of the row, so the button keeps its natural width at the left.
    auto* Row = new QHBoxLayout;
    Row->addWidget(B);
    Row->addStretch(1);
    L->addLayout(Row);
    return B;
}

QCheckBox* NewCheck(QWidget* Page, QVBoxLayout* L, const QString& Caption, const char* Name, bool On = false)
{
    auto* C = new QCheckBox(Caption, Page);
    C->setObjectName(QString::fromLatin1(Name));
    C->setChecked(On);
    L->addWidget(C);
    return C;
}

QGroupBox* NewRadios(QWidget* Page, QVBoxLayout* L, const QString& Caption, const char* Name,
                     const QStringList& Items, QButtonGroup*& Group)
{
    // A radio button's id is its position in Items. Other methods store and compare that number,
    // so reordering the texts changes what a choice means.
    auto* Box = new QGroupBox(Caption, Page);
    Box->setObjectName(QString::fromLatin1(Name));
    auto* BL = new QVBoxLayout(Box);
    Group = new QButtonGroup(Box);
    for (int i = 0; i < Items.size(); ++i) {
        auto* R = new QRadioButton(Items[i], Box);
        Group->addButton(R, i);
        BL->addWidget(R);
    }
    // The first choice is checked from the start, so the group has a valid id; Items must hold at
    // least one text for this.
    Group->button(0)->setChecked(true);
    L->addWidget(Box);
    return Box;
}

// An Index without a button is ignored and the former choice stays.
void SetChecked(QButtonGroup* Group, int Index)
{
    if (QAbstractButton* B = Group->button(Index))
        B->setChecked(true);
}

// Shown for whatever goes wrong in SelectCM3FileBtnClick; the texts of the exceptions thrown there
// are not displayed.
const QString LoadError =
    QStringLiteral("Error loading the file. Please check it is a valid Karvell 3 or later file");

QString UnableToOpen(const QString& Name)
{
    return QStringLiteral("Unable to open the file ") + Name +
           QStringLiteral(". Please check the file is not open in another application.");
}

// The windows the wizard's buttons open, and the hub's opening of each.
void ShowHubWindow(TCommandHub& Hub, TkrWindowType Type)
{
    switch (Type) {
    case wtParts: Hub.ShowParts(); break;
    case wtCategories: Hub.ShowCategories(); break;
    case wtRates: Hub.ShowRates(); break;
    case wtParties: Hub.ShowParties(); break;
    default: Hub.OpenWindow(Type); break;
    }
}

// Finds a visible form of the given type among the application's widgets, or nullptr. Except keeps
// the caller's own window out of the search. Hidden forms do not count, so a closed window is no
// longer found even if its object still exists.
TkrForm* OpenWindowOfType(TkrWindowType Type, const QWidget* Except)
{
    for (QWidget* W : QApplication::allWidgets()) {
        auto* Form = qobject_cast<TkrForm*>(W);
        if (Form && Form != Except && Form->isVisible() && Form->WindowType() == Type)
            return Form;
    }
    return nullptr;
}

} // namespace

// FCMSIO lives as long as the wizard, so the chosen file, its mapping and the options set at the
// end meet in one object. FBudgetPhases must be set before BuildPages, which words the phases page
// by it; PTABoxClick uses the same stored value, so texts and controls agree.
TXMLImportWizard::TXMLImportWizard(QWidget* Parent) : TkrWizard(Parent)
{
    setObjectName(QStringLiteral("XMLImportWizard"));
    FCMSIO = std::make_unique<TCMSIO>();
    // The phases page is worded by the bill's phase-code mode now.
    FBudgetPhases = WorkUI->UsingBudgetPhases();
    BuildPages();
    setMinimumSize(620, 440);
}

TXMLImportWizard::~TXMLImportWizard() { ReleaseImportFile(); }

// Creates the pages in their running order. That order gives them the indexes which PageApplies
// and UpdateButtons compare with the pg constants, so a page added or moved here needs the same
// change there. Controls are connected at the end, once they exist.
void TXMLImportWizard::BuildPages()
{
    // The welcome page comes from the base class, so it is filled and not created. Its first text
    // is kept because FormShow rewords it in budget mode.
    QWidget* P = WelcomePage();
    QList<QLabel*> Texts;
    QVBoxLayout* L = NewPage(*this, P, QStringLiteral(" Welcome to the Karvell Data Import wizard"),
                             {QStringLiteral("This wizard will help you to import work from a different Karvell file "
                                             "or from an external program such as a time recording system."),
                              QStringLiteral("Press the \"Next\" button to continue.")},
                             nullptr, &Texts);
    WelcomeText = Texts.first();
    L->addStretch(1);

    // Makes the widget and registers it as the next page; the NewPage call that follows finds Page
    // set and fills it.
    const auto Add = [this](QWidget*& Page, const char* Name) {
        Page = new QWidget(Pages());
        Page->setObjectName(QString::fromLatin1(Name));
        AddPage(Page);
    };

    P = nullptr;
    Add(P, "TabSheet3");
    L = NewPage(*this, P, QStringLiteral("Select theType of Data to Import"),
                {QStringLiteral("Please choose whether you want to import work from a different Karvell file, "
                                "attendances and/or disbursements from an external time recording system, or "
                                "procedural steps.")});
    // The order of the texts is the number ImportType returns, so it has to match itKR, itCMS and
    // itProcStep.
    TypeOfFileBox = NewRadios(P, L, QStringLiteral("Type of File"), "TypeOfFileBox",
                              {QStringLiteral("Karvell file (*.KRX)"),
                               QStringLiteral("Time Recording System file (*.XLSX or *.CSV)"),
                               QStringLiteral("Procedural Steps (*.XLSX or *.CSV)")},
                              TypeOfFileGroup);
    L->addStretch(1);

    P = nullptr;
    Add(P, "TabSheet4");
    L = NewPage(*this, P, QStringLiteral("Select a file to import"),
                {QStringLiteral("You will need to select a file that was saved by Karvell version 3 or later. "
                                "Files saved by Karvell 2 cannot be imported in this way.")});
    SelectCM3FileBtn = NewButton(P, L, QStringLiteral("Select File..."), "SelectCM3FileBtn");
    L->addStretch(1);

    P = nullptr;
    Add(P, "TabSheet5");
    L = NewPage(*this, P, QStringLiteral("Specify Parts to Import"),
                {QStringLiteral("Please specify which parts from the file you wish to import into this file.")});
    PartsBox = new QListWidget(P);
    PartsBox->setObjectName(QStringLiteral("PartsBox"));
    L->addWidget(PartsBox, 1);
    cbImportPending = NewCheck(P, L, QStringLiteral("Import Pending Items"), "cbImportPending");

    P = nullptr;
    Add(P, "InfoTab");
    L = NewPage(*this, P, QStringLiteral("Select a file to import"),
                {QStringLiteral("You will need to select a file that contains work exported from a time recording "
                                "system. The file can be in Excel or CSV format (older XML format files are still "
                                "supported also)."),
                 QStringLiteral("If you select an Excel or CSV file you will have a chance to define a mapping or to "
                                "apply a mapping which you have saved previously.")});
    btSelectFile = NewButton(P, L, QStringLiteral("Select File..."), "btSelectFile");
    lbFileName = new QLabel(P);
    lbFileName->setObjectName(QStringLiteral("lbFileName"));
    lbFileValidated = new QLabel(P);
    lbFileValidated->setObjectName(QStringLiteral("lbFileValidated"));
    L->addWidget(lbFileName);
    L->addWidget(lbFileValidated);
    lbFileName->hide();
    lbFileValidated->hide();
    L->addStretch(1);

    P = nullptr;
    Add(P, "OptionsTab");
    L = NewPage(*this, P, QStringLiteral("Assign work to Parts"),
                {QStringLiteral(" When importing the work Karvell can attempt to automatically assign the work to any "
                                "pre-existing parts based on the start and end dates defined in those parts. If you "
                                "want to create extra parts or assign start and end dates to existing parts you can "
                                "access the parts window using the button below. "),
                 QStringLiteral("You can also opt to have Karvell guess which sections within the part the work should "
                                "be assigned to. It will do this based on the text recorded in the Activity or "
                                "Description fields based on presets which you can alter and add to in the Presets "
                                "window."),
                 QStringLiteral("Karvell can also create parts and assign work when the part description is specified "
                                "in the import file.")});
    PartsBtn = NewButton(P, L, QStringLiteral("Open Parts Window"), "PartsBtn");
    AssignToPartsBox = NewCheck(P, L, QStringLiteral("Assign work to Parts"), "AssignToPartsBox");
    UseSpecPartBox = NewCheck(P, L, QStringLiteral("Assign work to specified part description"), "UseSpecPartBox");
    L->addStretch(1);

    P = nullptr;
    Add(P, "TabSheet7");
    // NewPage appends to Texts, so without this Texts.first() below would still be the welcome
    // text.
    Texts.clear();
    L = NewPage(*this, P, QStringLiteral("Assign  Categories and Rates"),
                {QStringLiteral("Where the information is contained in the import file, you can opt to create new "
                                "categories and rates for the appropriate fee earner and part. You must have selected "
                                "\"Assigned Work to Parts\" on the previous page to enable this option.  Your file "
                                "must contain at least one part before importing to use this feature.")},
                &CategoriesTitle, &Texts);
    CategoriesText = Texts.first();
    CreateCategoriesBox = NewCheck(P, L, QStringLiteral("Create Categories and Rates"), "CreateCategoriesBox");
    OpenCatBtn = NewButton(P, L, QStringLiteral("Open Categories Window"), "OpenCatBtn");
    OpenRatesBtn = NewButton(P, L, QStringLiteral("Open Rates Window"), "OpenRatesBtn");
    L->addStretch(1);

    P = nullptr;
    Add(P, "TabSheet1");
    L = NewPage(*this, P, QStringLiteral("Assign work to Locations"),
                {QStringLiteral("If the data being imported contains information about the location within Karvell to "
                                "which the work should be assigned, this information will be utilised."),
                 QStringLiteral("If there is no such location information you can opt to have Karvell guess which "
                                "sections within the part the work should be assigned to. It will do this based on the "
                                "text recorded in the Activity or Description fields based on presets which you can "
                                "alter and add to in the Presets window.")});
    AssignToLocationsBox = NewCheck(P, L, QStringLiteral("Assign work without location information within parts based on"),
                                    "AssignToLocationsBox");
    // Position 1, Description, is what CustomInfo stores as a set bit and FinishWizard turns into
    // iatDescription.
    AssignLocationOnBox = NewRadios(P, L, QString(), "AssignLocationOnBox",
                                    {QStringLiteral("Activity"), QStringLiteral("Description")}, AssignLocationOnGroup);
    OpenPresetsBtn = NewButton(P, L, QStringLiteral("Open Presets Window"), "OpenPresetsBtn");
    L->addStretch(1);

    P = nullptr;
    Add(P, "TabSheet2");
    L = NewPage(*this, P, QStringLiteral("Assign work to Parties"),
                {QStringLiteral("Karvell can attempt to assign work to a particular party. If the data being imported "
                                "has information in the party field this will be used and in this case you can "
                                "optionally specify whether a new party is created if it fails to match an existing "
                                "party."),
                 QStringLiteral("You can open the party window from here should you want to alter the names or aliases "
                                "of an existing party or creater a new party before importing the data."),
                 QStringLiteral("For data where there is no such party information you can opt to have Karvell guess "
                                "which party the work should be assigned to by matching text in the description field "
                                "against the existing list of party names and aliases.")});
    AssignToPartiesBox = NewCheck(P, L, QStringLiteral("Assign work to parties (where no party information exists)"),
                                  "AssignToPartiesBox");
    CreatePartiesBox = NewCheck(P, L, QStringLiteral("Automatically create parties (where party information exists)"),
                                "CreatePartiesBox", true);
    OpenPartiesBtn = NewButton(P, L, QStringLiteral("Open Parties Window"), "OpenPartiesBtn");
    L->addStretch(1);

    P = nullptr;
    Add(P, "TabSheet6");
    const bool BP = FBudgetPhases;
    L = NewPage(*this, P, BP ? QStringLiteral("Assign Phases") : QStringLiteral("Assign Task and Activities"),
                {BP ? QStringLiteral("Karvell can attempt to assign phases to existing work. It does this by matching the "
                                     "work description against the preset text that you can define in the presets "
                                     "window.")
                    : QStringLiteral("Karvell can attempt to assign tasks, activities and expenses to existing work. It "
                                     "does this by matching the work description against the preset text that you can "
                                     "define in the presets window. It will not set tasks that contradict any phase "
                                     "already set."),
                 BP ? QStringLiteral("You can choose to assign to all work or to work where no assignment is currently "
                                     "set. If you choose not to do this now then you can do this later by running the "
                                     "\"Apply Phases\" tool.")
                    : QStringLiteral("You can choose to assign to all work or to work where no assignment is currently "
                                     "set. If you choose not to do this now then you can do this later by running the "
                                     "\"Apply Tasks & Activities\" tool."),
                 QStringLiteral("Where the imported data contains an non-standard Phase Code Karvell can create a new "
                                "contingent phase.")},
                &PhasesTitle);
    // FinishWizard casts the position, 0 to 2, to TImportPTAType, so the order of these texts has
    // to follow that type.
    PTABox = NewRadios(P, L, QString(), "PTABox",
                       {BP ? QStringLiteral("Do Not Assign Phases") : QStringLiteral("Do Not Assign Tasks and Activities"),
                        QStringLiteral("Assign where there is no current assignment"),
                        QStringLiteral("Assign to all work (overwriting any that are currently set)")},
                       PTAGroup);
    cbCreateContingentPhaseBox = NewCheck(P, L, QStringLiteral("Create Contingent Phases for unrecognized Phase Codes"),
                                          "cbCreateContingentPhaseBox");
    // The box and the warning can share a row because they exclude each other: PTABoxClick shows
    // the box without budget phases and the warning with them.
    auto* ConflictRow = new QHBoxLayout;
    cbNoPhaseConflict = new QCheckBox(QStringLiteral("Don't assign task if it conflicts with the current Phase"), P);
    cbNoPhaseConflict->setObjectName(QStringLiteral("cbNoPhaseConflict"));
    cbNoPhaseConflict->setChecked(true);
    cbNoPhaseConflict->setEnabled(false);
    lbTaskWarning = new QLabel(QStringLiteral("Pre-assigned tasks may be lost if they conflict with assigned phases"), P);
    lbTaskWarning->setObjectName(QStringLiteral("lbTaskWarning"));
    lbTaskWarning->hide();
    ConflictRow->addWidget(cbNoPhaseConflict);
    ConflictRow->addWidget(lbTaskWarning);
    ConflictRow->addStretch(1);
    L->addLayout(ConflictRow);
    L->addStretch(1);

    P = nullptr;
    Add(P, "TabSheet8");
    L = NewPage(*this, P, QStringLiteral("Select a file to import"),
                {QStringLiteral("You will need to select a file that contains the procedural steps in two columns, the "
                                "first containing the date and the second the description."),
                 QStringLiteral("The file can be an Excel File or a CSV file. If it is the former, the data must be in "
                                "the first worksheet. If the latter, it must use a comma as the delimiter.")});
    ProcSelectFileBtn = NewButton(P, L, QStringLiteral("Select File..."), "ProcSelectFileBtn");
    L->addStretch(1);

    P = nullptr;
    Add(P, "TabSheet9");
    L = NewPage(*this, P, QStringLiteral("Assign work to Parts"),
                {QStringLiteral(" When importing the procedural steps, Karvell can attempt to automatically assign the "
                                "work to any pre-existing parts based on the start and end dates defined in those "
                                "parts. If you want to create extra parts or assign start and end dates to existing "
                                "parts you can access the parts window using the button below. ")});
    ProcPartsBtn = NewButton(P, L, QStringLiteral("Open Parts Window"), "ProcPartsBtn");
    ProcAssignToPartsBox = NewCheck(P, L, QStringLiteral("Assign work to Parts"), "ProcAssignToPartsBox");
    L->addStretch(1);

    P = nullptr;
    Add(P, "ConfirmationTab");
    Texts.clear();
    // Both texts start blank since the import type may still change; UpdateButtons writes them
    // when the page is reached.
    L = NewPage(*this, P, QStringLiteral("Ready to import"), {QString(), QString()}, nullptr, &Texts);
    ConfirmText1 = Texts[0];
    ConfirmText2 = Texts[1];
    L->addStretch(1);

    ValidatingBox = new QLineEdit(QStringLiteral("Validating file - please wait"), Panel1());
    ValidatingBox->setObjectName(QStringLiteral("ValidatingBox"));
    ValidatingBox->setReadOnly(true);
    ValidatingBox->hide();
    // insertWidget belongs to QBoxLayout, so the cast requires Panel1 to have a box layout.
    // Position 0 puts the notice ahead of what is there.
    static_cast<QBoxLayout*>(Panel1()->layout())->insertWidget(0, ValidatingBox);

    connect(SelectCM3FileBtn, &QPushButton::clicked, this, [this] { SelectCM3FileBtnClick(); });
    connect(btSelectFile, &QPushButton::clicked, this, [this] { btSelectFileClick(); });
    connect(ProcSelectFileBtn, &QPushButton::clicked, this, [this] { ProcSelectFileBtnClick(); });
    // clicked reports the user's action and not a setChecked call, so marks set by SetCustomInfo
    // do not arrive here; FormShow refreshes the options for that case.
    for (QCheckBox* Box : {AssignToPartsBox, UseSpecPartBox, CreateCategoriesBox, AssignToLocationsBox})
        connect(Box, &QCheckBox::clicked, this, [this] { RefreshOptions(); });
    connect(PTAGroup, &QButtonGroup::idClicked, this, [this] { PTABoxClick(); });
    connect(PartsBtn, &QPushButton::clicked, this, [this] { OpenHubWindow(wtParts); });
    connect(ProcPartsBtn, &QPushButton::clicked, this, [this] { OpenHubWindow(wtParts); });
    connect(OpenCatBtn, &QPushButton::clicked, this, [this] { OpenHubWindow(wtCategories); });
    connect(OpenRatesBtn, &QPushButton::clicked, this, [this] { OpenHubWindow(wtRates); });
    connect(OpenPartiesBtn, &QPushButton::clicked, this, [this] { OpenHubWindow(wtParties); });
    connect(OpenPresetsBtn, &QPushButton::clicked, this, [this] { OpenHubWindow(wtPresets); });
}

// checkedId is -1 when no button is checked; that counts as the first choice.
int TXMLImportWizard::Checked(const QButtonGroup* Group) { return std::max(Group->checkedId(), 0); }

int TXMLImportWizard::ImportType() const { return Checked(TypeOfFileGroup); }

// Tells whether a page belongs to the current route. For a case file that is welcome, type, case
// file, parts and confirmation, with the parts page dropping out while FImportFile is empty. In
// budget mode, where FormShow selects itCMS, it shrinks to welcome, info, categories and
// confirmation.
bool TXMLImportWizard::PageApplies(int Page) const
{
    const bool Budget = Current->BudgetMode();
    const int Type = ImportType();
    switch (Page) {
    case pgWelcome:
    case pgConfirmation: return true;
    case pgType: return !Budget;
    case pgCaseFile: return Type == itKR;
    case pgParts: return Type == itKR && FImportFile;
    case pgInfo:
    case pgCategories: return Type == itCMS;
    case pgOptions:
    case pgLocations:
    case pgParties:
    case pgPhases: return Type == itCMS && !Budget;
    case pgProcFile:
    case pgProcParts: return Type == itProcStep && !Budget;
    default: return false;
    }
}

// Moves a proposed index on in the direction of travel until its page applies. With procedural
// steps chosen, a proposed 2 ends at 10, past the case file and time recording pages. The first
// and last index stop the loop, so it cannot run off either end.
void TXMLImportWizard::AdjustPageIndex(int& Index, bool Forward)
{
    while (Index > 0 && Index < PageCount - 1 && !PageApplies(Index))
        Index += Forward ? 1 : -1;
}

// The base class goes first, and Next is adjusted afterwards. The case file and info pages show it
// once a file is loaded or validated. The procedural steps page hides it at each visit, so the
// file is chosen again after going back. Pages under default keep the visibility they have.
void TXMLImportWizard::UpdateButtons(int Page)
{
    TkrWizard::UpdateButtons(Page);
    switch (Page) {
    case pgWelcome:
    case pgType: NextBtn()->setVisible(true); break;
    case pgCaseFile: NextBtn()->setVisible(FImportFile != nullptr); break;
    case pgInfo: NextBtn()->setVisible(bValidated); break;
    case pgProcFile: NextBtn()->setVisible(false); break;
    default: break;
    }
    // Going back can change the type, so both texts are written anew for the type now chosen.
    if (Page == pgConfirmation) {
        switch (ImportType()) {
        case itKR:
            ConfirmText1->setText(QStringLiteral(
                "When you click the finish button the selected parts will be imported to the current bill."));
            ConfirmText2->setText(QStringLiteral(
                "The work will be assigned to existing fee earners, categories, parties and counsel where possible. "
                "Where it is not possible to do so new items will be created."));
            break;
        case itCMS:
            ConfirmText1->setText(QStringLiteral("When you click the finish button the work will be imported and "
                                                 "assigned to parts and locations based on the options previously set."));
            ConfirmText2->setText(QStringLiteral(
                "The work will be stored in the Pending Work window. This is a special location in Karvell that can "
                "hold work that is not part of the bill. From the Pending Work window you can manually assign "
                "locations to the work and move them to their correct place ."));
            break;
        default:
            ConfirmText1->setText(
                QStringLiteral("When you click the finish button the procedural steps will be imported."));
            ConfirmText2->setText(QStringLiteral(
                "They will be placed in the appropriate part if the option for that is set and the parts have "
                "suitable start and end dates, otherwise they will be placed in the first part. If there are no "
                "parts a new part will be created."));
            break;
        }
    }
}

// Alt+Return without Shift is swallowed while Next is hidden; other keys, and the same key with
// Next showing, go to the base class.
bool TXMLImportWizard::FormShortCut(int& Key, int ShiftState)
{
    // A hidden Next is not pressed by its key either.
    if (!NextBtn()->isVisible() && Key == kr::vkReturn && (ShiftState & kr::ssAlt) && !(ShiftState & kr::ssShift))
        return true;
    return TkrWizard::FormShortCut(Key, ShiftState);
}

// Packs the options into one number: bits 0 and 1 hold the import type, 8 and 9 the assignment
// choice, and 12 to 21 one option apiece. The controls as first built give 393216, which is bits
// 17 and 18 for creating parties and avoiding phase conflicts. Stored values depend on these
// positions, so a new option needs a free bit and a matching line in SetCustomInfo.
int TXMLImportWizard::CustomInfo() const
{
    // clamp turns the -1 of a group without a choice into 0 and keeps the number within its two
    // bits.
    int v = std::clamp(TypeOfFileGroup->checkedId(), 0, 2);
    v |= std::clamp(PTAGroup->checkedId(), 0, 2) << 8;
    const auto Bit = [&v](bool On, int n) {
        if (On)
            v |= 1 << n;
    };
    Bit(cbImportPending->isChecked(), 12);
    Bit(AssignToPartsBox->isChecked(), 13);
    Bit(CreateCategoriesBox->isChecked(), 14);
    Bit(AssignToLocationsBox->isChecked(), 15);
    Bit(AssignToPartiesBox->isChecked(), 16);
    Bit(CreatePartiesBox->isChecked(), 17);
    Bit(cbNoPhaseConflict->isChecked(), 18);
    Bit(cbCreateContingentPhaseBox->isChecked(), 19);
    Bit(AssignLocationOnGroup->checkedId() == 1, 20);
    Bit(UseSpecPartBox->isChecked(), 21);
    return v;
}

// Reverses CustomInfo: 393729 gives type 1, assignment choice 2 and the boxes of bits 17 and 18.
// It sets check marks alone; what is enabled or visible is left to RefreshOptions and PTABoxClick.
void TXMLImportWizard::SetCustomInfo(int Value)
{
    // Two bits can hold 3, for which there is no button, so it is reduced to 2.
    SetChecked(TypeOfFileGroup, std::min(Value & 3, 2));
    SetChecked(PTAGroup, std::min((Value >> 8) & 3, 2));
    const auto Bit = [Value](int n) { return (Value >> n & 1) != 0; };
    cbImportPending->setChecked(Bit(12));
    AssignToPartsBox->setChecked(Bit(13));
    CreateCategoriesBox->setChecked(Bit(14));
    AssignToLocationsBox->setChecked(Bit(15));
    AssignToPartiesBox->setChecked(Bit(16));
    CreatePartiesBox->setChecked(Bit(17));
    cbNoPhaseConflict->setChecked(Bit(18));
    cbCreateContingentPhaseBox->setChecked(Bit(19));
    SetChecked(AssignLocationOnGroup, Bit(20) ? 1 : 0);
    UseSpecPartBox->setChecked(Bit(21));
}

// The defaults are read off the controls, so they carry the check marks given in BuildPages. A
// value of 0 would instead clear the two boxes that start checked.
std::unique_ptr<TWindowOptions> TXMLImportWizard::DefaultWindowOptions() const
{
    std::unique_ptr<TWindowOptions> Options = TkrWizard::DefaultWindowOptions();
    Options->SetCustomInfo(CustomInfo());
    return Options;
}

void TXMLImportWizard::FormShow()
{
    SetCommonName(QStringLiteral("XML Import Wizard"));
    SetWindowType(wtXMLImportWizard);
    TkrWizard::FormShow();
    // An earlier validation does not count when the wizard is shown, so the info page asks for a
    // file first.
    bValidated = false;
    if (Current->BudgetMode()) {
        WelcomeText->setText(QStringLiteral("This wizard will help you to import work from a time recording system."));
        // The type page is left out in budget mode, so the type is set here. This comes after the
        // base call and replaces a type set before it.
        SetChecked(TypeOfFileGroup, itCMS);
        TypeOfFileGroup->button(itProcStep)->setEnabled(false);
        CategoriesTitle->setText(QStringLiteral("Assign Grades and Rates"));
        CategoriesText->setText(QStringLiteral("Where the information is contained in the import file, you can opt to "
                                               "create new grades and rates for the appropriate fee earner."));
        OpenCatBtn->setText(QStringLiteral("Open Grades Window"));
        OpenRatesBtn->hide();
    }
    // Check marks set from code raise no clicked signal, so the dependent controls are brought
    // into line here. Next is then decided anew with bValidated cleared.
    RefreshOptions();
    PTABoxClick();
    UpdateButtons(PageIndex());
}

// Of these boxes AssignToLocationsBox alone governs another control: the choice between activity
// and description is open while it is checked.
void TXMLImportWizard::RefreshOptions()
{
    for (QCheckBox* Box : {AssignToPartsBox, AssignToPartiesBox, AssignToLocationsBox, UseSpecPartBox, CreateCategoriesBox})
        Box->setEnabled(true);
    AssignLocationOnBox->setEnabled(AssignToLocationsBox->isChecked());
    PTABoxClick();
}

// The enabled state set here matters beyond looks. FinishWizard counts the conflict option when
// the box is both checked and enabled, so choice 0 or budget phases turn it off without losing the
// check mark. The warning belongs to choice 2, which overwrites existing assignments.
void TXMLImportWizard::PTABoxClick()
{
    const int Choice = Checked(PTAGroup);
    cbNoPhaseConflict->setVisible(!FBudgetPhases);
    cbNoPhaseConflict->setEnabled(!FBudgetPhases && Choice >= 1);
    lbTaskWarning->setVisible(FBudgetPhases && Choice == 2);
}

// Without the file the parts page no longer applies, and UpdateButtons hides Next on the case file
// page. Lines left in PartsBox hold indexes into the released bill, so they have no use until
// another load.
void TXMLImportWizard::ReleaseImportFile() { FImportFile.reset(); }

// Loads a case file, lists its parts and goes on to the next page. Cancelling the dialog keeps a
// file loaded before, but once a new one is chosen the former is released, and a failure leaves
// the wizard with none.
void TXMLImportWizard::SelectCM3FileBtnClick()
{
    QString Name;
    if (!ImportFileDialogs().SelectInputFile(TImportFileKind::CaseFile, Name) || Name.isEmpty())
        return;
    try {
        ReleaseImportFile();
        FImportFile = std::make_unique<TKRXImportFile>();
        FImportFile->SetFilename(Name);
        // A read that answers false is a load error too: the parts of a
        // failed read are not offered.
        if (!FImportFile->LoadFile(false, true))
            throw std::runtime_error("the case file could not be read");
        // The first bill of the file is the one offered; FinishWizard imports from the same one.
        auto* Bill = static_cast<TBill*>(FImportFile->Bills()->GetItem(0));
        if (!Bill)
            throw std::runtime_error("the case file holds no bill");
        PartsBox->clear();
        for (int i = 0; i < Bill->Parts()->Count(); ++i) {
            auto* Part = static_cast<TPart*>(Bill->Parts()->GetItem(i));
            auto* Line = new QListWidgetItem(Part->DescriptionWithPartNo(), PartsBox);
            Line->setFlags(Line->flags() | Qt::ItemIsUserCheckable);
            Line->setCheckState(Qt::Checked);
            // The line keeps the part's index in the bill, which FinishWizard hands to
            // ImportParts, so parts with the same description stay distinct.
            Line->setData(Qt::UserRole, i);
        }
        // Pending items can be chosen when the file has pending attendances or disbursements;
        // budget mode does not offer them.
        if (Current->BudgetMode())
            cbImportPending->hide();
        else
            cbImportPending->setEnabled(Bill->PendingAtts()->Count() > 0 || Bill->PendingDisbs()->Count() > 0);
        // UpdateButtons may have hidden Next while there was no file. FImportFile is set by now,
        // so the parts page applies when the click moves on.
        NextBtn()->setVisible(true);
        NextBtn()->click();
    } catch (const std::exception&) {
        // A partly read file must not remain, since a set FImportFile is what opens the parts page
        // and shows Next.
        ReleaseImportFile();
        NextBtn()->setVisible(false);
        Prompt().ShowMessage(LoadError, TPromptKind::Error);
    }
}

// Works on the file FCMSIO has already taken in, so SetInputFileName has to succeed first.
// mrCancel applies no map and gives false; another result applies the window's current mapping.
bool TXMLImportWizard::RunMappingWindow()
{
    TImportMappingForm Mapping(this);
    Mapping.SetFileName(FCMSIO->Filename());
    Mapping.SetFileType(FCMSIO->FileType());
    if (Mapping.exec() == mrCancel)
        return false;
    FCMSIO->ApplyMap(&Mapping.CurrentMapping());
    return true;
}

// Takes in a work file and validates it, with the mapping window in between if the file needs one.
// A cancelled file dialog ends like a failed validation, with an empty name and Next hidden, while
// a cancelled mapping window returns before the labels change. On success Next is pressed for the
// user.
void TXMLImportWizard::btSelectFileClick()
{
    // Cleared first, so a file validated earlier cannot carry the wizard on when this attempt
    // fails.
    bValidated = false;
    QString Name;
    if (ImportFileDialogs().SelectInputFile(TImportFileKind::WorkFile, Name) && !Name.isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The guard restores the cursor and hides the notice on the early return and on an
        // exception too. Otherwise it runs at the end of this block, before the labels are set and
        // Next is pressed.
        const auto Restore = qScopeGuard([this] {
            ValidatingBox->hide();
            QApplication::restoreOverrideCursor();
        });
        ValidatingBox->show();
        // Lets the notice be painted before the work below holds up the event loop.
        QCoreApplication::processEvents();
        if (!FCMSIO->SetInputFileName(Name, false)) {
            Prompt().ShowMessage(UnableToOpen(Name), TPromptKind::Error);
        } else {
            const bool Mapping = FCMSIO->NeedsMapping();
            if (FCMSIO->WorkbookOpenFailed()) {
                // Told once why: no mapping window over a file that does not
                // open, nor the same message again from the validation.
            } else if (Mapping && !RunMappingWindow()) {
                // The choice is given up; the labels stay as they were.
                NextBtn()->setVisible(false);
                return;
            } else {
                bValidated = FCMSIO->ValidateFile();
            }
        }
    } else {
        // The dialog may have left a name behind, which must not be shown as the file tried.
        Name.clear();
    }
    const QString Full = QDir::toNativeSeparators(Name);
    lbFileName->setText(lbFileName->fontMetrics().horizontalAdvance(Full) <= lbFileName->width()
                            ? Full
                            : QFileInfo(Name).fileName());
    lbFileName->show();
    lbFileValidated->show();
    if (bValidated) {
        lbFileValidated->setText(QStringLiteral("File validated"));
        NextBtn()->setVisible(true);
        NextBtn()->setFocus();
        NextBtn()->click();
    } else {
        lbFileValidated->setText(QStringLiteral("Error: File not validated"));
        NextBtn()->setVisible(false);
    }
}

// Unlike a work file, this one is neither mapped nor validated here: it is enough that
// SetInputFileName accepts it. UpdateButtons hides Next on this page, so a successful choice is
// what brings it back and moves on.
void TXMLImportWizard::ProcSelectFileBtnClick()
{
    QString Name;
    if (!ImportFileDialogs().SelectInputFile(TImportFileKind::ProceduralSteps, Name) || Name.isEmpty())
        return;
    if (!FCMSIO->SetInputFileName(Name, true)) {
        Prompt().ShowMessage(UnableToOpen(Name), TPromptKind::Error);
        return;
    }
    NextBtn()->setVisible(true);
    NextBtn()->setFocus();
    NextBtn()->click();
}

// Opens a program window so that it can be used above the modal wizard. One that is already open
// is closed and opened afresh, so that it can become modal as it shows. Presets go straight to the
// hub without these steps, and without a hub nothing happens.
void TXMLImportWizard::OpenHubWindow(TkrWindowType Type)
{
    TCommandHub* Hub = InstalledHub();
    if (!Hub)
        return;
    if (Type == wtPresets) {
        Hub->OpenWindow(wtPresets);
        return;
    }
    // QPointer turns null if closing deletes the form, so the loop below does not touch a dead
    // object.
    if (QPointer<TkrForm> Open = OpenWindowOfType(Type, this)) {
        Open->close();
        // A window that refuses to close is brought up above the wizard
        // instead of waited for without end.
        const QDeadlineTimer Deadline(3000);
        // Closing may need events to finish, so they are handled in slices of up to 50 ms until
        // the window is gone or 3 seconds have passed.
        while (Open && Open->isVisible() && !Deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // A window that refused to close is still found here and is not opened a second time.
    if (!OpenWindowOfType(Type, this))
        ShowHubWindow(*Hub, Type);
    // A program window opened above a modal one is made modal itself as it
    // shows, so that it takes input while the wizard is open; one that was
    // open before (it refused to close) is made so here.
    if (TkrForm* W = OpenWindowOfType(Type, this)) {
        if (W->windowModality() == Qt::NonModal) {
            // Qt applies a changed modality when the window is next shown, hence the hide before
            // and the show after.
            W->hide();
            W->setWindowModality(Qt::ApplicationModal);
            W->show();
        }
        W->raise();
        W->activateWindow();
    }
}

// The progress window borrows FCMSIO, which the wizard goes on owning. exec returns after that
// window has closed, so the import options must be set before this call.
void TXMLImportWizard::RunProgress()
{
    TImportProgress Progress(this);
    Progress.FCMSIO = FCMSIO.get();
    Progress.exec();
}

// Carries out the import between BeginUpdate and EndUpdate of UndoUI. End closes that bracket on
// the early return and on an exception as well, and updates the totals afterwards in budget mode.
// The Release guard of the case file branch sits in an inner scope, so the file is freed before
// EndUpdate runs.
void TXMLImportWizard::FinishWizard()
{
    UndoUI->BeginUpdate();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto End = qScopeGuard([] {
        QApplication::restoreOverrideCursor();
        UndoUI->EndUpdate();
        if (Current->BudgetMode())
            UI->UpdateTotals(true);
    });
    const bool NoConflict = cbNoPhaseConflict->isChecked() && cbNoPhaseConflict->isEnabled();
    switch (ImportType()) {
    case itKR: {
        const auto Release = qScopeGuard([this] { ReleaseImportFile(); });
        if (!FImportFile)
            return;
        UndoUI->CreateUserEdit(udImportFile, QString(), FImportFile->Filename(), wtFiles);
        // Holds bill indexes, not list texts: three parts with the second unchecked give 0 and 2.
        QList<int> Indexes;
        for (int i = 0; i < PartsBox->count(); ++i)
            if (PartsBox->item(i)->checkState() == Qt::Checked)
                Indexes << PartsBox->item(i)->data(Qt::UserRole).toInt();
        // iptNone keeps the assignment choice out of a case file import, whose route has no phases
        // page.
        if (TBill* Bill = Current->Bill())
            Bill->ImportParts(static_cast<TBill*>(FImportFile->Bills()->GetItem(0)), Indexes, iptNone, NoConflict,
                              cbImportPending->isChecked(), cbCreateContingentPhaseBox->isChecked());
        break;
    }
    case itCMS:
        // The options are read at the last moment, so changes made after going back count. They
        // have to reach FCMSIO before RunProgress.
        FCMSIO->SetAssignToParts(AssignToPartsBox->isChecked());
        FCMSIO->SetUseSpecPart(UseSpecPartBox->isChecked());
        FCMSIO->SetCreateCategoriesAndRates(CreateCategoriesBox->isChecked());
        FCMSIO->SetAssignToLocations(AssignToLocationsBox->isChecked());
        FCMSIO->SetAssignLocationOn(Checked(AssignLocationOnGroup) == 1 ? iatDescription : iatActivity);
        FCMSIO->SetAssignToParties(AssignToPartiesBox->isChecked());
        FCMSIO->SetCreateParties(CreatePartiesBox->isChecked());
        FCMSIO->SetAssignPTAs(TImportPTAType(Checked(PTAGroup)));
        FCMSIO->SetNoPhaseConflicts(NoConflict);
        FCMSIO->SetCreateContingentPhase(cbCreateContingentPhaseBox->isChecked());
        RunProgress();
        break;
    default:
        // Procedural steps have their own box for parts, because the options page is not on their
        // route.
        FCMSIO->SetAssignToParts(ProcAssignToPartsBox->isChecked());
        RunProgress();
        break;
    }
}

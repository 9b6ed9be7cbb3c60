// The wizard's pages, its navigation and the recording of its choices.

#include "export/wizard/exportwizard.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/framework/karvell.h"
#include "core/model/casedetails.h"
#include "export/engine/exportengine.h"
#include "export/engine/exportwizardoptions.h"
#include "export/options/billexportchoices.h"
#include "legalaid/claim1.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableWidget>

#include <iterator>

namespace {

using TChoices = krBillExportOptions::TBillExportOptions;

// A caption as a label shows it: a label has no mnemonics, so the doubled
// ampersand of a button's caption is one there.
QString LabelText(const QString& Caption)
{
    // Replaces each doubled ampersand by one: the heading "Breakdowns && Statements - Part
    // Assignment" shows as "Breakdowns & Statements - Part Assignment". A single ampersand is left
    // as it is. The argument is copied first, because replace works in place.
    QString Text = Caption;
    return Text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// The fixed look of one document row. BuildDocumentsPage walks the table by row number, so an
// entry's position is its TDocumentRow value: moving an entry without the enumeration would give a
// row another row's caption and box names.
struct TRowDesign
{
    // BoxName and TemplateBoxName become Qt object names and are never shown to the user; Caption
    // is the check box text, where a single ampersand marks the mnemonic and a doubled one prints
    // an ampersand.
    const char* BoxName;
    const char* Caption;
    const char* TemplateBoxName;
    bool Indented;
};

// The thirteen rows as designed, top to bottom, each with a mnemonic of its
// own on the page.
constexpr TRowDesign RowDesigns[TExportWizard::drCount] = {
    {"BillBox", "Column &Bills", "BillTemplateBox", false},
    {"FrontSheetBox", "&Front && Back Sheets", "FrontSheetTemplateBox", true},
    {"ScheduleBox", "&Schedules", "ScheduleTemplateBox", true},
    {"BreakdownBox", "Break&downs && Statements", "BreakdownTemplateBox", false},
    {"CostsBudgetBox", "C&osts Budgets", "CostsBudgetTemplateBox", false},
    {"JBillBox", "&Electronic Bills", "JBillTemplateBox", false},
    {"JBillScheduleBox", "Sc&hedules", "JBillScheduleTemplateBox", true},
    {"CLSScheduleBox", "Legal &Aid Schedules", "CLSScheduleTemplateBox", false},
    {"Claim1Box", "Legal Aid &Claim", "Claim1TemplateBox", false},
    {"CasePlanBox", "Legal Aid Case &Plans", "CasePlanTemplateBox", false},
    {"NOCBox", "&Notice of Commencement", "NOCTemplateBox", false},
    {"ReportBox", "&Report", "ReportTemplateBox", false},
    {"MiscBox", "Other &Templates", "MiscTemplateBox", false},
};

// The tick and template text of a row in the bill's choices.
struct TRowChoice
{
    // Pointers to member functions of the bill's choices: reader and writer of the tick, then
    // reader and writer of the template text. They let LoadRowChoice and ApplyChoices handle
    // thirteen differently named properties with one piece of code.
    bool (TChoices::*Ticked)() const;
    void (TChoices::*SetTicked)(bool);
    const QString& (TChoices::*Text)() const;
    void (TChoices::*SetText)(const QString&);
};

// Gives the accessors of a row. Row is used as an index without a range check, so callers must
// pass 0 to drCount - 1.
const TRowChoice& RowChoice(int Row)
{
    using B = TChoices;
    // Built once, on the first call, and shared by later calls. The entries are matched by
    // position, like RowDesigns: a swapped pair would compile, since the signatures are alike, and
    // would load and store one document kind under another.
    static const TRowChoice Choices[TExportWizard::drCount] = {
        {&B::Bill, &B::SetBill, &B::BillTemplate, &B::SetBillTemplate},
        {&B::FrontSheet, &B::SetFrontSheet, &B::FrontSheetTemplate, &B::SetFrontSheetTemplate},
        {&B::Schedule, &B::SetSchedule, &B::ScheduleTemplate, &B::SetScheduleTemplate},
        {&B::Breakdown, &B::SetBreakdown, &B::BreakdownTemplate, &B::SetBreakdownTemplate},
        {&B::CostsBudget, &B::SetCostsBudget, &B::CostsBudgetTemplate, &B::SetCostsBudgetTemplate},
        {&B::JBill, &B::SetJBill, &B::JBillTemplate, &B::SetJBillTemplate},
        {&B::JBillSchedule, &B::SetJBillSchedule, &B::JBillScheduleTemplate, &B::SetJBillScheduleTemplate},
        {&B::CLSSchedule, &B::SetCLSSchedule, &B::CLSScheduleTemplate, &B::SetCLSScheduleTemplate},
        {&B::CLAIM1, &B::SetCLAIM1, &B::CLAIM1Template, &B::SetCLAIM1Template},
        {&B::CasePlan, &B::SetCasePlan, &B::CasePlanTemplate, &B::SetCasePlanTemplate},
        {&B::NOC, &B::SetNOC, &B::NOCTemplate, &B::SetNOCTemplate},
        {&B::Report, &B::SetReport, &B::ReportTemplate, &B::SetReportTemplate},
        {&B::Misc, &B::SetMisc, &B::MiscTemplate, &B::SetMiscTemplate},
    };
    // The reference stays valid for the life of the program, because the table is static.
    return Choices[Row];
}

// The order ApplyChoices records the rows in.
constexpr TExportWizard::TDocumentRow RecordingOrder[] = {
    TExportWizard::drCasePlan,    TExportWizard::drBill,     TExportWizard::drClaim1,
    TExportWizard::drBreakdown,   TExportWizard::drNOC,      TExportWizard::drMisc,
    TExportWizard::drReport,      TExportWizard::drSchedule, TExportWizard::drCLSSchedule,
    TExportWizard::drFrontSheet,  TExportWizard::drCostsBudget, TExportWizard::drJBill,
    TExportWizard::drJBillSchedule,
};

// The text DocumentBoxClick puts in the breakdown row's template box when that row is ticked in
// the budget edition.
const QString N260Choice = QStringLiteral("[N260 - Statement of Costs for Summary Assessment]");

// Makes a label that breaks its text over several lines to fit the page width. Parent owns the
// label and deletes it, so callers need not keep the pointer.
QLabel* WrappedLabel(const QString& Text, QWidget* Parent)
{
    auto* Label = new QLabel(Text, Parent);
    Label->setWordWrap(true);
    return Label;
}

} // namespace

// Building ------------------------------------------------------------------------

TExportWizard::TExportWizard(TExportTemplateRegistry& Engine, TExportWizardOptions& Options, QWidget* Parent)
    : TkrWizard(Parent), FEngine(Engine), FOptions(Options), FBill(Current->Bill())
{
    // The bill was fetched once, in the initialiser list above, so the wizard keeps working on the
    // bill that was current when it was made. FBill may be null; Choices and FormShow test for
    // that.
    SetCommonName(QStringLiteral("Export Wizard"));
    SetWindowType(wtExportWizard);
    setMinimumSize(990, 564);
    resize(990, 564);

    // Each row keeps the address of its template list, not a copy, so whatever reads a list
    // through its row sees the list's present contents. The rows are named by constant here, so
    // the order of these lines does not matter.
    FRows[drBill].List = &BillTemplates;
    FRows[drFrontSheet].List = &FrontSheetTemplates;
    FRows[drSchedule].List = &ScheduleTemplates;
    FRows[drBreakdown].List = &BreakdownTemplates;
    FRows[drCostsBudget].List = &CostsBudgetTemplates;
    FRows[drJBill].List = &JBillTemplates;
    FRows[drJBillSchedule].List = &JBillScheduleTemplates;
    FRows[drCLSSchedule].List = &CLSScheduleTemplates;
    FRows[drClaim1].List = &Claim1Templates;
    FRows[drCasePlan].List = &CasePlanTemplates;
    FRows[drNOC].List = &NOCTemplates;
    FRows[drReport].List = &ReportTemplates;
    FRows[drMisc].List = &MiscTemplates;

    // Page 0: the base's welcome page.
    auto* Welcome = new QVBoxLayout(WelcomePage());
    // The welcome page comes from the base class and not from MakePage, so its layout and its
    // larger title are made here by hand.
    auto* Title = new QLabel(QStringLiteral("Welcome to the Karvell Export Wizard"), WelcomePage());
    QFont Big = Title->font();
    Big.setBold(true);
    Big.setPointSize(Big.pointSize() + 4);
    Title->setFont(Big);
    Welcome->addWidget(Title);
    Welcome->addWidget(WrappedLabel(
        QStringLiteral("This wizard will help you create a bill from the work you have recorded"), WelcomePage()));
    Welcome->addStretch(1);

    // From here to the finish page the order of the MakePage calls is the page numbering: each
    // call appends a page, and PageWanted, AdjustPageIndex and PageChanged test the resulting
    // index against the wp constants. A page added or moved here needs the same change in that
    // enumeration.
    FDocumentsPage = MakePage(QStringLiteral("Select the documents to export"),
                              QStringLiteral("Please select the documents you wish to export and the template(s) to "
                                             "be used for each. The ticks are those of this bill's last export."));
    FDocumentsPage->setObjectName(QStringLiteral("BillTypePage"));
    BuildDocumentsPage(FDocumentsPage);
    BuildFileTypePage(MakePage(QStringLiteral("Specify the type of file to export"),
                               QStringLiteral("Please specify the format that you want to export to.")));
    BuildLocationPage(MakePage(QStringLiteral("Specify where the file should be saved"),
                               QStringLiteral("Please specify how and where you would like the exported document to "
                                              "be saved.")));

    const QString Reflect = QStringLiteral("The settings on this page reflect any settings you have already made in "
                                           "the Part Export Options window.");
    const QString BillGuidance =
        QStringLiteral("Please specify how the Karvell parts should appear in the exported bill.");
    // One part-assignment page: the grid it fills, its heading and guidance, and the column
    // captions. The number of columns differs from grid to grid, from two for fixed recoverable
    // costs to seven for case plans.
    struct TGridDesign
    {
        TAssignmentGrid Grid;
        const char* Heading;
        QString Guidance;
        QStringList Columns;
    };
    const QString KR = QStringLiteral("KR Part");
    const QString ExportTo = QStringLiteral("Export To");
    const QString PartNo = QStringLiteral("Export Part No.");
    const QString Category = QStringLiteral("Default Category");
    const QString Narrative = QStringLiteral("Part Narrative");
    // The order of the entries sets the order of the pages, as the loop below makes one page per
    // entry. The Grid field, not the position, picks the slot in FGrids.
    const TGridDesign Grids[] = {
        {agBill, "Column Bills - Part Assignment", BillGuidance,
         {KR, ExportTo, PartNo, Category, Narrative, QStringLiteral("LA Sch.")}},
        {agClaim1, "CLAIM1 / CLAIM1A - Part Assignment",
         QStringLiteral("Please specify any Karvell parts that should be kept separate in the CLAIM1 or CLAIM1A."),
         {KR, ExportTo, PartNo, Narrative}},
        {agCCMS, "CCMS - Part Inclusion",
         QStringLiteral("Please specify any Karvell parts that should not be included in the CCMS XML"),
         {KR, ExportTo, Narrative}},
        {agCasePlan, "Case Plans - Part Assignment",
         QStringLiteral("Please specify how the Karvell parts correspond to the parts of the Case Plan."),
         {KR, ExportTo, PartNo, Category, Narrative, QStringLiteral("Case Plan Part"),
          QStringLiteral("List Hearings")}},
        {agFRC, "Fixed Recoverable Costs - Part Assignment",
         QStringLiteral("Please specify the parts containing disbursements. Exclude any parts to be included in a "
                        "N260. The first selected part will be used for the VAT settings for the Fixed Costs."),
         {KR, ExportTo}},
        {agBreakdown, "Breakdowns && Statements - Part Assignment",
         QStringLiteral("Please specify how the Karvell parts should appear in the exported breakdown."),
         {KR, ExportTo, PartNo}},
        {agJBill, "Electronic Bills - Part Assignment", BillGuidance, {KR, ExportTo, PartNo, Narrative}},
    };
    for (const TGridDesign& G : Grids) {
        // The heading label is kept in the grid's slot because ApplyBudgetLayout later renames the
        // breakdown one to "N260 - Part Assignment".
        QWidget* Page = MakePage(QString::fromLatin1(G.Heading), G.Guidance, &FGrids[G.Grid].Heading);
        Page->layout()->addWidget(WrappedLabel(Reflect, Page));
        BuildGridPage(G.Grid, Page, G.Columns);
    }

    BuildOtherOptionsPage(MakePage(QStringLiteral("Specify other options"),
                                   QStringLiteral("Please choose from the following options (some of which do not "
                                                  "apply to electronic bills).")));
    const QString Choose = QStringLiteral("Please choose from the following options.");
    QWidget* Page = MakePage(QStringLiteral("Bill specific options"), Choose);
    AddSettingsButton(Page, QStringLiteral("SectionPropertiesBtn"), QStringLiteral("Edit Bill Settings"),
                      &TCommandHub::ShowBillSections);

    Page = MakePage(QStringLiteral("Legal Aid Claim specific options"), Choose);
    // A check box does not wrap its caption, so the sentence is split: the box carries the first
    // part and the indented label below it carries the rest. Clicking the label does not change
    // the tick.
    FClaim1PartBreakBox = new QCheckBox(QStringLiteral("Add line describing parts before each part in the schedule "
                                                       "of work done, additional info"),
                                        Page);
    FClaim1PartBreakBox->setObjectName(QStringLiteral("Claim1PartBreakBox"));
    Page->layout()->addWidget(FClaim1PartBreakBox);
    auto* Continued = new QLabel(QStringLiteral(" and disbursements in CLAIM1 and CLAIM1A"), Page);
    Continued->setIndent(24);
    Page->layout()->addWidget(Continued);
    AddSettingsButton(Page, QStringLiteral("Button1"), QStringLiteral("Edit Legal Aid Claim Settings"),
                      &TCommandHub::ShowClaim1);

    Page = MakePage(QStringLiteral("Case Plan specific options"), Choose);
    auto* Hearings = new QGroupBox(QStringLiteral("Show hearing dates on"), Page);
    Hearings->setObjectName(QStringLiteral("CPHearingsBox"));
    auto* HearingsLayout = new QVBoxLayout(Hearings);
    FCPHearingsBox = new QButtonGroup(this);
    // The button ids are the positions in the list: 0 for multiple lines, 1 for a single line.
    // FormShow and ApplyChoices translate between these ids and milMultiLine and milSingleLine, so
    // a new item must not shift them.
    int Id = 0;
    for (const char* Item : {"Multiple lines", "Single line"}) {
        auto* Radio = new QRadioButton(QString::fromLatin1(Item), Hearings);
        HearingsLayout->addWidget(Radio);
        FCPHearingsBox->addButton(Radio, Id++);
    }
    Page->layout()->addWidget(Hearings);
    AddSettingsButton(Page, QStringLiteral("Button2"), QStringLiteral("Edit Case Plan Settings"),
                      &TCommandHub::ShowCasePlan);

    Page = MakePage(QStringLiteral("Report specific options"), Choose);
    AddSettingsButton(Page, QStringLiteral("Button3"), QStringLiteral("Edit Report Settings"),
                      &TCommandHub::ShowReportSettings);
    // The heading and the button of this page are kept in members, since the budget edition gives
    // both an N260 wording each time the window is shown.
    Page = MakePage(QStringLiteral("Breakdown && Statement specific options"), Choose, &FBreakdownOptionsHeading);
    FBreakdownSettingsBtn = AddSettingsButton(Page, QStringLiteral("BreakdownSettingsBtn"),
                                              QStringLiteral("Edit Breakdown && Statement Settings"),
                                              &TCommandHub::ShowBreakdownSettings);
    Page = MakePage(QStringLiteral("Costs Budget specific options"), Choose);
    AddSettingsButton(Page, QStringLiteral("Button7"), QStringLiteral("Edit Costs Budget Settings"),
                      &TCommandHub::ShowCostsBudgetSettings);
    Page = MakePage(QStringLiteral("Electronic Bill specific options"), Choose);
    AddSettingsButton(Page, QStringLiteral("Button5"), QStringLiteral("Edit E Bill Settings"),
                      &TCommandHub::ShowJBillSettings);

    // The finish page has no controls of its own. PageWanted accepts it in every case, so a
    // forward walk over unwanted pages ends here at the latest.
    Page = MakePage(QStringLiteral("Time to Export!"),
                    QStringLiteral("Press the \"finish\" button to export your document."));
    static_cast<QVBoxLayout*>(Page->layout())->addStretch(1);
    // Catches a page added without its wp constant, or the reverse. It compares only the count,
    // not the order, and Q_ASSERT does nothing in a build with QT_NO_DEBUG.
    Q_ASSERT(Pages()->count() == wpCount);

    // The picker's check list floats over the window, hidden until a box is
    // entered.
    FChkLstbx = new QListWidget(this);
    FChkLstbx->setObjectName(QStringLiteral("chkLstbx"));
    // The list takes the focus by a click or from code, but is not a stop on the Tab chain.
    FChkLstbx->setFocusPolicy(Qt::ClickFocus);
    FChkLstbx->hide();
    // The filter lets eventFilter close the list when it loses the focus and handle its keys
    // before the list does.
    FChkLstbx->installEventFilter(this);
    InstallPickerDelegate();

    FExportBtn = new QPushButton(QStringLiteral("Export Now"), Panel1());
    FExportBtn->setObjectName(QStringLiteral("ExportBtn"));
    // Return on either, focused, presses it; elsewhere Return is Next.
    FExportBtn->setAutoDefault(true);
    FApplyBtn = new QPushButton(QStringLiteral("Apply"), Panel1());
    FApplyBtn->setObjectName(QStringLiteral("ApplyBtn"));
    FApplyBtn->setAutoDefault(true);
    ArrangeButtons();
    // On the documents page the keyboard starts on the first document shown,
    // with its focus frame drawn as after a Tab: the page is reached by
    // keys, and a box that has the focus shows it.
    connect(Pages(), &QStackedWidget::currentChanged, this, [this](int Index) {
        // Other pages keep whatever focus they have; PageChanged sets the focus for the welcome
        // page.
        if (Index != wpDocuments)
            return;
        // value(0) yields null for an empty list, so a page with no visible rows leaves the focus
        // alone instead of failing.
        if (QCheckBox* First = ShownRowBoxes().value(0)) {
            setAttribute(Qt::WA_KeyboardFocusChange);
            First->setFocus(Qt::TabFocusReason);
        }
    });
    connect(FExportBtn, &QPushButton::clicked, this, [this] { ExportBtnClick(); });
    connect(FApplyBtn, &QPushButton::clicked, this, [this] { ApplyBtnClick(); });
}

TExportWizard::~TExportWizard() = default;

// Makes a page with a bold heading and optional guidance, and appends it to the wizard, so its
// index is the number of pages before it. The page's layout is a QVBoxLayout, which the static
// casts in the Build methods rely on. The heading is item 0 of that layout. HeadingLabel, when
// given, receives the heading for a later change of text.
QWidget* TExportWizard::MakePage(const QString& Heading, const QString& Guidance, QLabel** HeadingLabel)
{
    auto* Page = new QWidget(Pages());
    auto* Layout = new QVBoxLayout(Page);
    auto* Title = new QLabel(LabelText(Heading), Page);
    Title->setObjectName(QStringLiteral("Heading"));
    QFont Bold = Title->font();
    Bold.setBold(true);
    Title->setFont(Bold);
    Layout->addWidget(Title);
    // Empty guidance adds no label, so no blank gap is left under the heading.
    if (!Guidance.isEmpty()) {
        auto* Text = WrappedLabel(Guidance, Page);
        Text->setIndent(12);
        Layout->addWidget(Text);
    }
    if (HeadingLabel)
        *HeadingLabel = Title;
    AddPage(Page);
    return Page;
}

// Builds the thirteen rows from RowDesigns and stores their controls in FRows. All the rows are
// created here whatever the edition; ApplyRowVisibility or ApplyBudgetLayout hides the unsuitable
// ones when the window is shown.
void TExportWizard::BuildDocumentsPage(QWidget* Page)
{
    auto* Layout = static_cast<QVBoxLayout*>(Page->layout());
    FShowSupersededBox = new QCheckBox(QStringLiteral("Show Superseded Temp&lates"), Page);
    FShowSupersededBox->setObjectName(QStringLiteral("ShowSupersededBox"));
    // At the top right, above the rows.
    auto* Top = new QHBoxLayout;
    Top->addStretch(1);
    Top->addWidget(FShowSupersededBox);
    // Index 1 places the line directly after the heading, which MakePage put at 0, and before the
    // guidance text.
    Layout->insertLayout(1, Top);
    connect(FShowSupersededBox, &QCheckBox::clicked, this, [this] { ShowSupersededBoxClick(); });

    // One line per row: indent, check box, template box stretching to the
    // right, the "Include with bill" box of rows 2 and 3. A hidden line
    // takes no room.
    FRowsArea = new QWidget(Page);
    // The rows have an area of their own so that ApplyBudgetLayout can reorder them by index
    // without counting the heading and guidance.
    FRowsArea->setObjectName(QStringLiteral("RowsArea"));
    auto* Rows = new QVBoxLayout(FRowsArea);
    Rows->setContentsMargins(0, 0, 0, 0);
    Rows->setSpacing(8);
    for (int r = 0; r < drCount; ++r) {
        const TRowDesign& D = RowDesigns[r];
        TRow& Row = FRows[r];
        Row.Line = new QWidget(FRowsArea);
        auto* Line = new QHBoxLayout(Row.Line);
        Line->setContentsMargins(0, 0, 39, 0);
        Line->addSpacing(D.Indented ? 24 : 0);
        Row.Box = new QCheckBox(QString::fromLatin1(D.Caption), Row.Line);
        Row.Box->setObjectName(QString::fromLatin1(D.BoxName));
        // An indented row has 24 of indent and 176 of box, any other 0 and 200: both come to 200,
        // so the template boxes start at the same place on every line.
        Row.Box->setFixedWidth(D.Indented ? 176 : 200);
        Line->addWidget(Row.Box);
        Row.TemplateBox = new QLineEdit(Row.Line);
        Row.TemplateBox->setObjectName(QString::fromLatin1(D.TemplateBoxName));
        // The text is changed by code and not by typing. Taking the focus is what opens the
        // picker, through eventFilter, and a disabled box cannot take the focus, so an unticked
        // row never opens it that way.
        Row.TemplateBox->setReadOnly(true);
        Row.TemplateBox->setEnabled(false);
        Row.TemplateBox->installEventFilter(this);
        Line->addWidget(Row.TemplateBox, 1);
        if (r == drFrontSheet || r == drSchedule) {
            auto* WithBill = new QCheckBox(r == drFrontSheet ? QStringLiteral("&Include with bill")
                                                            : QStringLiteral("Include &with bill"),
                                           Row.Line);
            WithBill->setObjectName(QString::fromLatin1(r == drFrontSheet ? "FrontSheetWithBillBox"
                                                                          : "ScheduleWithBillBox"));
            Line->addSpacing(10);
            Line->addWidget(WithBill);
            (r == drFrontSheet ? FFrontSheetWithBillBox : FScheduleWithBillBox) = WithBill;
        }
        Rows->addWidget(Row.Line);
        // The clicked signal comes from the user's action and not from setChecked, so loading
        // ticks from the bill does not run DocumentBoxClick. r is captured by value; a reference
        // would refer to a loop variable that is gone by the time of the click.
        connect(Row.Box, &QCheckBox::clicked, this, [this, r] { DocumentBoxClick(TDocumentRow(r)); });
    }
    Layout->addWidget(FRowsArea);
    Layout->addStretch(1);
    // The page and the rows area are separate widgets, and a press on empty space may reach
    // either, so both are filtered for BillTypePageMouseDown.
    Page->installEventFilter(this);
    FRowsArea->installEventFilter(this);
    OrderRowsTabChain();
}

// Collects the check boxes of the rows not hidden, walking the layout and not FRows, because the
// layout holds the order on screen. With the budget layout the result is the costs budget box,
// then the breakdown box.
QList<QCheckBox*> TExportWizard::ShownRowBoxes() const
{
    // In the order the page shows them, which the budgeting edition changes.
    QList<QCheckBox*> Boxes;
    const QLayout* Rows = FRowsArea->layout();
    // isHidden tells whether the line itself was hidden. isVisible would also be false while the
    // page or the window is not showing, and the list would then come out empty.
    for (int i = 0; i < Rows->count(); ++i)
        for (const TRow& Row : FRows)
            if (Row.Line == Rows->itemAt(i)->widget() && !Row.Line->isHidden())
                Boxes << Row.Box;
    return Boxes;
}

// Chains the focus order from the layout's present order, so it must run again after the lines are
// moved, as ApplyBudgetLayout does. Hidden lines are chained too; Qt passes over them when Tab is
// pressed.
void TExportWizard::OrderRowsTabChain()
{
    // Tab follows the rows down the page: each row's tick, its template box,
    // then its "Include with bill" box.
    QWidget* Previous = FShowSupersededBox;
    const QLayout* Rows = FRowsArea->layout();
    for (int i = 0; i < Rows->count(); ++i) {
        QWidget* Line = Rows->itemAt(i)->widget();
        if (!Line)
            continue;
        const QLayout* Parts = Line->layout();
        // Spacers in a line have no widget and are skipped. Each widget found is linked to the one
        // before it, so a front sheet line adds three stops: tick, template box and "Include with
        // bill".
        for (int j = 0; j < Parts->count(); ++j)
            if (QWidget* W = Parts->itemAt(j)->widget()) {
                setTabOrder(Previous, W);
                Previous = W;
            }
    }
}

void TExportWizard::BuildFileTypePage(QWidget* Page)
{
    auto* Layout = static_cast<QVBoxLayout*>(Page->layout());
    auto* Body = new QHBoxLayout;
    auto* Panel = new QGroupBox(Page);
    auto* Grid = new QGridLayout(Panel);
    auto* ViewHeading = new QLabel(QStringLiteral("View After Export"), Panel);
    Grid->addWidget(ViewHeading, 0, 2);
    // Box and View hold the addresses of the wizard's own pointer members, so the loop can both
    // create the check boxes and store them in the right members.
    struct TType
    {
        const char* Name;
        const char* Caption;
        const char* ViewName;
        QCheckBox** Box;
        QCheckBox** View;
    };
    const TType Types[] = {
        {"FileTypeRTFBox", "Word Processor File", "ViewRTFBox", &FFileTypeRTFBox, &FViewRTFBox},
        {"FileTypePDFBox", "PDF File", "ViewPDFBox", &FFileTypePDFBox, &FViewPDFBox},
        {"FileTypeXLSBox", "Spreadsheet", "ViewXLSBox", &FFileTypeXLSBox, &FViewXLSBox},
    };
    // i is both the FileTypeIcon number and, plus one, the grid row, since row 0 holds the "View
    // After Export" heading. The third icon is kept because UpdateXLSAvailability swaps it.
    for (int i = 0; i < 3; ++i) {
        auto* Icon = new QLabel(Panel);
        Icon->setPixmap(FileTypeIcon(i).pixmap(16, 16));
        if (i == 2)
            FXLSIcon = Icon;
        *Types[i].Box = new QCheckBox(QString::fromLatin1(Types[i].Caption), Panel);
        (*Types[i].Box)->setObjectName(QString::fromLatin1(Types[i].Name));
        *Types[i].View = new QCheckBox(Panel);
        (*Types[i].View)->setObjectName(QString::fromLatin1(Types[i].ViewName));
        Grid->addWidget(Icon, i + 1, 0);
        Grid->addWidget(*Types[i].Box, i + 1, 1);
        Grid->addWidget(*Types[i].View, i + 1, 2, Qt::AlignHCenter);
        // Ticking a file type can make the export possible or impossible, so Next and "Export Now"
        // are tested again. The view boxes do not affect either button and are not connected.
        connect(*Types[i].Box, &QCheckBox::clicked, this, [this] { UpdateNavigation(true); });
    }
    Body->addWidget(Panel);
    auto* Texts = new QVBoxLayout;
    Texts->addWidget(WrappedLabel(
        QStringLiteral("A word processor file is saved in Rich Text Format (*.RTF), a universal format that can be "
                       "read and edited by most Word Processors.  A PDF file cannot be edited once it is generated "
                       "and is useful when you want the security of knowing that the document can not be altered."),
        Page));
    Texts->addWidget(WrappedLabel(
        QStringLiteral("A spreadsheet can be exported only for certain types of template that support this format. "
                       "These are indicated when selecting them on the previous page."),
        Page));
    Texts->addWidget(WrappedLabel(QStringLiteral("You can specify which applications are used to view the exported "
                                                 "files in Options > Local Settings, on the Exported Documents page."),
                                  Page));
    Body->addLayout(Texts, 1);
    Layout->addLayout(Body);
    // Starts hidden; PageChanged shows or hides it each time the page is reached. It only warns
    // and does not stop the user from choosing PDF.
    FTraditionalPDFLabel = WrappedLabel(
        QStringLiteral("A \"traditional\" template uses features only supported by Microsoft Word and will render "
                       "incorrectly if exported as a PDF file.  If you require a PDF file please choose a "
                       "non-traditional template."),
        Page);
    FTraditionalPDFLabel->setObjectName(QStringLiteral("TraditionalPDFLabel"));
    FTraditionalPDFLabel->setStyleSheet(QStringLiteral("color: #b00000;"));
    FTraditionalPDFLabel->hide();
    Layout->addWidget(FTraditionalPDFLabel);
    Layout->addStretch(1);
}

void TExportWizard::BuildLocationPage(QWidget* Page)
{
    auto* Layout = static_cast<QVBoxLayout*>(Page->layout());
    auto* Group = new QGroupBox(Page);
    Group->setObjectName(QStringLiteral("FileSaveBox"));
    auto* GroupLayout = new QVBoxLayout(Group);
    FFileSaveBox = new QButtonGroup(this);
    // The ids 0, 1 and 2 follow the order of the captions and are the numbers stored by
    // SetFileSave, so reordering the captions would change what an already stored choice means.
    int Id = 0;
    for (const char* Item : {"Save the file automatically - any existing file will be overwritten",
                             "Ask me where to save the file only if the file already exists",
                             "Always ask me where to save the file"}) {
        auto* Radio = new QRadioButton(QString::fromLatin1(Item), Group);
        GroupLayout->addWidget(Radio);
        FFileSaveBox->addButton(Radio, Id++);
    }
    Layout->addWidget(Group);
    auto* Line = new QHBoxLayout;
    Line->addWidget(new QLabel(QStringLiteral("Default Location:"), Page));
    FDefaultFileLocationBox = new QLineEdit(Page);
    FDefaultFileLocationBox->setObjectName(QStringLiteral("DefaultFileLocationBox"));
    Line->addWidget(FDefaultFileLocationBox, 1);
    auto* Button4 = new QPushButton(QStringLiteral("..."), Page);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button4->setFixedWidth(32);
    Line->addWidget(Button4);
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    Layout->addLayout(Line);
    Layout->addStretch(1);
}

void TExportWizard::BuildOtherOptionsPage(QWidget* Page)
{
    // As on the file type page, each entry carries the address of the member that is to receive
    // its check box. The boxes are found by member and not by position, so their order here only
    // affects the display.
    struct TOption
    {
        const char* Name;
        const char* Caption;
        QCheckBox** Box;
    };
    const TOption Options[] = {
        {"DraftBox", "Include Draft Watermark (does not work with all word processors)", &FDraftBox},
        {"NotesBox", "Include notes (except private notes)", &FNotesBox},
        {"SortByDateBox", "Sort items by date (where applicable)", &FSortByDateBox},
        {"LettersInAtZeroRatesBox", "Show Letters In where the rates are zero", &FLettersInAtZeroRatesBox},
        {"XMLTotalsBox", "Export Bill Totals to File ", &FXMLTotalsBox},
        {"CCMSCompatibleFileNameBox", "Use CCMS-Compatible file names", &FCCMSCompatibleFileNameBox},
    };
    for (const TOption& O : Options) {
        *O.Box = new QCheckBox(QString::fromLatin1(O.Caption), Page);
        (*O.Box)->setObjectName(QString::fromLatin1(O.Name));
        Page->layout()->addWidget(*O.Box);
    }
    static_cast<QVBoxLayout*>(Page->layout())->addStretch(1);
}

// Adds a button that opens a settings window, given as a pointer to a TCommandHub method, and a
// stretch that holds it to the top left. Because of the stretch, it is called after the page's
// other controls are in place. The button is returned for callers that later change its caption.
QPushButton* TExportWizard::AddSettingsButton(QWidget* Page, const QString& Name, const QString& Caption,
                                              void (TCommandHub::*Show)())
{
    auto* Button = new QPushButton(Caption, Page);
    Button->setObjectName(Name);
    // Return on the focused button presses it, as Space does; elsewhere on
    // the page Return is Next.
    Button->setAutoDefault(true);
    auto* Line = new QHBoxLayout;
    Line->addWidget(Button);
    Line->addStretch(1);
    auto* Layout = static_cast<QVBoxLayout*>(Page->layout());
    Layout->addLayout(Line);
    Layout->addStretch(1);
    // The kind's settings window, through the command hub (nothing while
    // that window is not part of the program).
    connect(Button, &QPushButton::clicked, this, [Show] {
        // The hub is looked up at each click and not when the page is built, so a hub installed
        // later is found, and a click without one does nothing.
        if (TCommandHub* Hub = InstalledHub())
            (Hub->*Show)();
    });
    return Button;
}

// Runs after "Export Now" and "Apply" exist, since it moves them among the base class's own
// buttons.
void TExportWizard::ArrangeButtons()
{
    // From the right: Next, Previous, "Export Now", Help, Cancel, "Apply".
    auto* Panel = static_cast<QBoxLayout*>(Panel1()->layout());
    for (QWidget* W : {static_cast<QWidget*>(FApplyBtn), static_cast<QWidget*>(CancelBtn()),
                       static_cast<QWidget*>(HelpBtn()), static_cast<QWidget*>(FExportBtn),
                       static_cast<QWidget*>(PreviousBtn()), static_cast<QWidget*>(NextBtn())}) {
        // Taking a button out and adding it again moves it to the end of the layout. Doing so for
        // all six in turn leaves them in the order of the list, left to right.
        Panel->removeWidget(W);
        Panel->addWidget(W);
    }
    // Tab goes along the buttons as they stand, from the left.
    const QWidget* Chain[] = {FApplyBtn, CancelBtn(), HelpBtn(), FExportBtn, PreviousBtn(), NextBtn()};
    // Links neighbouring pairs: six buttons give five links. The test I + 1 < size keeps I + 1
    // inside the array.
    for (size_t I = 0; I + 1 < std::size(Chain); ++I)
        setTabOrder(const_cast<QWidget*>(Chain[I]), const_cast<QWidget*>(Chain[I + 1]));
}

// Showing -------------------------------------------------------------------------

krBillExportOptions::TBillExportOptions* TExportWizard::Choices() const
{
    // Null when there is no bill or when its export options are of another type. The pointer
    // belongs to the bill. A non-null result also proves that FBill is set, which ApplyChoices
    // relies on.
    return FBill ? dynamic_cast<TChoices*>(FBill->ExportOptions()) : nullptr;
}

// Fills the controls from the bill and the stored options at every showing, not once in the
// constructor. The boxes are connected to clicked, which setChecked does not emit, so the states
// that depend on the ticks are worked out explicitly at the end.
void TExportWizard::FormShow()
{
    TkrWizard::FormShow();
    if (Karvell->BudgetEdition())
        ApplyBudgetLayout();
    else {
        // The budget edition skips this pair and loads only its two rows, inside
        // ApplyBudgetLayout.
        ApplyRowVisibility();
        LoadChoices();
    }
    LoadTemplateLists();
    LoadFullTemplateLists();

    // button() returns null for an unknown id, so the stored number is brought into 0 to 2 first:
    // a stored 7 selects the last choice and a stored -1 the first.
    FFileSaveBox->button(std::clamp(int(FOptions.FileSave()), 0, 2))->setChecked(true);
    FViewRTFBox->setChecked(FOptions.ViewRTF());
    FViewPDFBox->setChecked(FOptions.ViewPDF());
    FViewXLSBox->setChecked(FOptions.ViewXLS());
    FDraftBox->setChecked(FOptions.Draft());
    FNotesBox->setChecked(FOptions.Notes());
    FSortByDateBox->setChecked(FOptions.SortByDate());
    FLettersInAtZeroRatesBox->setChecked(FOptions.LettersInAtZeroRates());
    FXMLTotalsBox->setChecked(FOptions.XMLTotals());
    FCCMSCompatibleFileNameBox->setChecked(FOptions.CCMSCompatibleFileName());
    // Any stored value other than milSingleLine selects button 0, multiple lines.
    FCPHearingsBox->button(FOptions.CPHearings() == milSingleLine ? 1 : 0)->setChecked(true);
    FClaim1PartBreakBox->setChecked(FOptions.Claim1PartBreak());

    // A bill without a location of its own, or no bill at all, starts with the engine's folder. As
    // ApplyChoices stores the text of this box, that folder becomes the bill's location once the
    // choices are recorded.
    QString Folder = FBill ? FBill->DefaultFileLocation() : QString();
    if (Folder.isEmpty())
        Folder = TExportEngine::ExportedDocumentsFolder();
    FDefaultFileLocationBox->setText(Folder);

    // Clears the filled marks left by an earlier showing, so that they do not carry over to this
    // one.
    for (TGridPage& G : FGrids)
        G.Filled = false;
    // These steps depend on the loaded ticks and on each other: ReadyToExport looks at whether the
    // spreadsheet box is enabled, so UpdateXLSAvailability must come before it.
    UpdateWithBillBoxes();
    UpdateXLSAvailability();
    FExportBtn->setEnabled(ReadyToExport());
    PageChanged(wpWelcome);
}

// Loads all the rows, the two "Include with bill" ticks and the file types. Without choices to
// read, the controls stay as they are.
void TExportWizard::LoadChoices()
{
    const TChoices* C = Choices();
    if (!C)
        return;
    for (int r = 0; r < drCount; ++r)
        LoadRowChoice(TDocumentRow(r), *C);
    FScheduleWithBillBox->setChecked(C->ScheduleWithBill());
    FFrontSheetWithBillBox->setChecked(C->FrontSheetWithBill());
    LoadFileTypes(*C);
}

// Copies one row's tick and template text from the choices to its controls through the RowChoice
// accessors. ApplyChoices does the reverse with the same table.
void TExportWizard::LoadRowChoice(TDocumentRow Row, const krBillExportOptions::TBillExportOptions& C)
{
    // Loading a tick applies the same rule as the user's click.
    const TRowChoice& RC = RowChoice(Row);
    FRows[Row].Box->setChecked((C.*RC.Ticked)());
    FRows[Row].TemplateBox->setText((C.*RC.Text)());
    FRows[Row].TemplateBox->setEnabled(FRows[Row].Box->isChecked());
}

// Separate from LoadChoices because ApplyBudgetLayout needs the file types as well, but not the
// other rows.
void TExportWizard::LoadFileTypes(const krBillExportOptions::TBillExportOptions& C)
{
    FFileTypeRTFBox->setChecked(C.FileTypeRTF());
    FFileTypePDFBox->setChecked(C.FileTypePDF());
    FFileTypeXLSBox->setChecked(C.FileTypeXLS());
}

// Shows or hides the rows that depend on IP, COP and CLS. The legal aid schedules need both CLS
// and IP; with CLS and COP but not IP, the claim and case plan rows show and the schedules do not.
// Rows not named here, such as the bill and the report, are left as they are.
void TExportWizard::ApplyRowVisibility()
{
    const bool IPOrCOP = IP() || COP();
    for (TDocumentRow r : {drBreakdown, drCostsBudget, drJBill, drJBillSchedule})
        FRows[r].Line->setVisible(IPOrCOP);
    FRows[drClaim1].Line->setVisible(CLS());
    FRows[drCasePlan].Line->setVisible(CLS());
    FRows[drCLSSchedule].Line->setVisible(CLS() && IP());
}

// Runs at every showing in the budget edition, so each step must give the same result when
// repeated. Clearing, hiding and setting texts do, and so does moving the lines.
void TExportWizard::ApplyBudgetLayout()
{
    // Only breakdowns (as "N260") and costs budgets; every other kind is
    // cleared so that finishing stores it as not chosen.
    for (int r = 0; r < drCount; ++r) {
        if (r == drBreakdown || r == drCostsBudget)
            continue;
        FRows[r].Box->setChecked(false);
        FRows[r].TemplateBox->setEnabled(false);
        FRows[r].Line->hide();
    }
    FFrontSheetWithBillBox->setChecked(false);
    FScheduleWithBillBox->setChecked(false);
    // The costs budget first, in the front sheet's place, then the breakdown.
    auto* Rows = static_cast<QVBoxLayout*>(FRowsArea->layout());
    // The line is removed before it is inserted, so it is never in the layout twice. With the
    // costs budget at 0 and the breakdown at 1, the hidden lines follow behind.
    Rows->removeWidget(FRows[drCostsBudget].Line);
    Rows->insertWidget(0, FRows[drCostsBudget].Line);
    Rows->removeWidget(FRows[drBreakdown].Line);
    Rows->insertWidget(1, FRows[drBreakdown].Line);
    OrderRowsTabChain();
    FRows[drBreakdown].Box->setText(QStringLiteral("N&260"));
    FGrids[agBreakdown].Heading->setText(QStringLiteral("N260 - Part Assignment"));
    FBreakdownOptionsHeading->setText(QStringLiteral("N260 Specific Options"));
    FBreakdownSettingsBtn->setText(QStringLiteral("Edit N260 Settings"));
    FLettersInAtZeroRatesBox->hide();
    FXMLTotalsBox->hide();
    FCCMSCompatibleFileNameBox->hide();
    // The two rows are loaded after the others were cleared, so the saved choices for them stand.
    if (const TChoices* C = Choices()) {
        LoadRowChoice(drBreakdown, *C);
        LoadRowChoice(drCostsBudget, *C);
        LoadFileTypes(*C);
    }
}

// Document rows -------------------------------------------------------------------

bool TExportWizard::Ticked(TDocumentRow Row) const
{
    return FRows[Row].Box->isChecked();
}

QString TExportWizard::TemplateText(TDocumentRow Row) const
{
    return FRows[Row].TemplateBox->text();
}

// Runs after the user changes a row's tick: the template box follows the tick, then the buttons,
// then the "Include with bill" boxes for the three rows that affect them. The tick has already
// changed when clicked arrives, so Ticked gives the new state.
void TExportWizard::DocumentBoxClick(TDocumentRow Row)
{
    FRows[Row].TemplateBox->setEnabled(Ticked(Row));
    // In the budget edition, ticking the breakdown row replaces any template text it had.
    // Unticking leaves the text in the disabled box.
    if (Row == drBreakdown && Karvell->BudgetEdition() && Ticked(Row))
        FRows[Row].TemplateBox->setText(N260Choice);
    UpdateNavigation(false);
    if (Row == drBill || Row == drFrontSheet || Row == drSchedule)
        UpdateWithBillBoxes();
}

// Keeps the two "Include with bill" boxes usable only while both the bill and their own row are
// ticked.
void TExportWizard::UpdateWithBillBoxes()
{
    const bool Bill = Ticked(drBill);
    for (auto [Row, WithBill] :
         {std::pair{drSchedule, FScheduleWithBillBox}, std::pair{drFrontSheet, FFrontSheetWithBillBox}}) {
        // With the row itself unticked, the box is disabled but keeps its tick, so ticking the row
        // again while the bill is still ticked brings the earlier answer back.
        if (!Ticked(Row)) {
            WithBill->setEnabled(false);
        } else if (Bill) {
            WithBill->setEnabled(true);
        } else {
            // The row is ticked but the bill is not: there is no bill to be included with, so the
            // tick is cleared as well. For example, with bill and schedule ticked and the schedule
            // included, unticking the bill clears the inclusion, and ticking the bill again
            // enables the box but leaves it empty.
            WithBill->setChecked(false);
            WithBill->setEnabled(false);
        }
    }
}

// Enables the spreadsheet choice according to the selected templates. The tick itself is not
// changed, so it counts again if a suitable template is chosen later. Icon 2 is used when a
// spreadsheet is possible, icon 3 when not.
void TExportWizard::UpdateXLSAvailability()
{
    const bool Can = SelectedTemplatesCanDoXLS();
    FFileTypeXLSBox->setEnabled(Can);
    FViewXLSBox->setEnabled(Can);
    FXLSIcon->setPixmap(FileTypeIcon(Can ? 2 : 3).pixmap(16, 16));
}

// One ticked row is enough. In the budget edition the other rows were unticked by
// ApplyBudgetLayout, so only the costs budget and the N260 can count.
bool TExportWizard::HasDocumentsToExport() const
{
    for (const TRow& Row : FRows)
        if (Row.Box->isChecked())
            return true;
    return false;
}

// Needs a document and a file type. A spreadsheet tick counts only while its box is enabled: with
// a bill and only the spreadsheet ticked, the answer is no when the templates cannot produce one.
bool TExportWizard::ReadyToExport() const
{
    return HasDocumentsToExport() && (FFileTypeRTFBox->isChecked() || FFileTypePDFBox->isChecked() ||
                                      (FFileTypeXLSBox->isEnabled() && FFileTypeXLSBox->isChecked()));
}

// Navigation ----------------------------------------------------------------------

void TExportWizard::UpdateNavigation(bool OnFileTypePage)
{
    // The two buttons can differ. On the documents page, a ticked bill with no file type enables
    // Next, so the user can go on and choose one, while "Export Now" stays disabled. On the file
    // type page both need the full test.
    const bool Ready = ReadyToExport();
    FExportBtn->setEnabled(Ready);
    NextBtn()->setEnabled(OnFileTypePage ? Ready : HasDocumentsToExport());
}

namespace {

// Splits the text of a template box into names with the choices' own parser.
QStringList ParsedNames(const QString& Text)
{
    QStringList Names;
    TChoices::ParseTemplates(Names, Text);
    return Names;
}

// No entry, or one empty entry.
bool NoName(const QStringList& Names)
{
    // A list of two or more entries does not count as unnamed, even when some are empty;
    // ClaimWants then tests the entries one by one.
    return Names.isEmpty() || (Names.size() == 1 && Names.first().isEmpty());
}

} // namespace

// The claim page test: with no template named, the claim's own form decides;
// otherwise any named template of the kind.
bool TExportWizard::ClaimWants(bool (*Form)(TClaim1FormType), bool (TExportTemplateRegistry::*Kind)(const QString&),
                               bool (TExportTemplateRegistry::*OtherKind)(const QString&))
{
    // An unticked claim row settles the answer before any name is read. Form is the test for the
    // claim's own type; Kind and the optional OtherKind are registry tests for a template name.
    if (!Ticked(drClaim1))
        return false;
    const QStringList Names = ParsedNames(TemplateText(drClaim1));
    if (NoName(Names)) {
        // With no bill, or with a claim object that is not a TClaim1, there is no form to ask and
        // the page is not wanted.
        const auto* Claim = FBill ? dynamic_cast<const TClaim1*>(FBill->CaseDetails()->CLAIM1()) : nullptr;
        return Claim && Form(Claim->FormType());
    }
    // One matching name is enough, so a text naming both a CLAIM1 and a CCMS template satisfies
    // WantsClaim1Page and WantsCCMSPage alike. PageWanted chooses between them.
    for (const QString& Name : Names)
        if ((FEngine.*Kind)(Name) || (OtherKind && (FEngine.*OtherKind)(Name)))
            return true;
    return false;
}

// Accepts either CLAIM1 or CLAIM1A, both as the claim's form and as a named template, since the
// two share one assignment page.
bool TExportWizard::WantsClaim1Page()
{
    return ClaimWants([](TClaim1FormType F) { return F == cftClaim1 || F == cftClaim1A; },
                      &TExportTemplateRegistry::IsCLAIM1Template, &TExportTemplateRegistry::IsCLAIM1ATemplate);
}

// There is one kind of CCMS template, so the second registry test is null and ClaimWants skips it.
bool TExportWizard::WantsCCMSPage()
{
    return ClaimWants([](TClaim1FormType F) { return F == cftCCMS; }, &TExportTemplateRegistry::IsCCMSTemplate,
                      nullptr);
}

// Breakdowns ticked and a template named that is (FRC) or is not a fixed
// recoverable costs template.
bool TExportWizard::BreakdownNamesInclude(bool FRC)
{
    // Unlike the claim, a breakdown has no fallback when no template is named: empty text gives
    // false for both values of FRC, so neither breakdown part page appears. A text naming one
    // template of each sort gives true for both, and both pages appear.
    if (!Ticked(drBreakdown))
        return false;
    for (const QString& Name : ParsedNames(TemplateText(drBreakdown)))
        if (!Name.isEmpty() && FEngine.IsFRCTemplate(Name) == FRC)
            return true;
    return false;
}

bool TExportWizard::WantsFRCPage()
{
    return BreakdownNamesInclude(true);
}

bool TExportWizard::WantsBreakdownPage()
{
    return BreakdownNamesInclude(false);
}

// Decides whether a page is part of the walk, from the ticks, the template names and IP, COP and
// CLS. It is asked again at each move, so a change on the documents page takes effect at once. The
// conditions on IP, COP and CLS are tested beside the ticks because ApplyRowVisibility hides a row
// without clearing its tick.
bool TExportWizard::PageWanted(int PageIndex)
{
    const bool IPOrCOP = IP() || COP();
    switch (PageIndex) {
    case wpBillParts:
        // The legal aid schedules use the bill's part assignment, so either tick brings the page
        // up. The bill options page further down needs the bill itself.
        return Ticked(drBill) || Ticked(drCLSSchedule);
    case wpClaim1Parts:
        return Ticked(drClaim1) && CLS() && WantsClaim1Page();
    case wpCCMSParts:
        // The CCMS page gives way to the claim page: if the templates call for both, only the
        // CLAIM1 page is shown.
        return Ticked(drClaim1) && CLS() && WantsCCMSPage() && !WantsClaim1Page();
    case wpCasePlanParts:
        return Ticked(drCasePlan) && CLS();
    case wpFRCParts:
        return Ticked(drBreakdown) && IPOrCOP && WantsFRCPage();
    case wpBreakdownParts:
        return Ticked(drBreakdown) && IPOrCOP && WantsBreakdownPage();
    case wpJBillParts:
        return Ticked(drJBill) && IPOrCOP;
    case wpBillOptions:
        return Ticked(drBill);
    case wpClaim1Options:
        return Ticked(drClaim1) && CLS();
    case wpCasePlanOptions:
        return Ticked(drCasePlan) && CLS();
    case wpReportOptions:
        return Ticked(drReport);
    case wpBreakdownOptions:
        return Ticked(drBreakdown);
    case wpCostsBudgetOptions:
        return Ticked(drCostsBudget);
    case wpJBillOptions:
        return Ticked(drJBill) && IPOrCOP;
    default:
        // The welcome, documents, file type, location, other options and finish pages have no
        // condition. As the first and last pages are among them, the walk in AdjustPageIndex stops
        // before it leaves the range in either direction.
        return true;
    }
}

void TExportWizard::StepPageIndex(int& PageIndex, bool Forward) const
{
    PageIndex += Forward ? 1 : -1;
}

// Turns a requested index into the page to show, moving on in the given direction past unwanted
// pages, and prepares that page. With only the report ticked, a forward request for the bill parts
// page passes all the part pages and stops at the other options. PageIndex is changed in place;
// showing the page is left to the caller.
void TExportWizard::AdjustPageIndex(int& PageIndex, bool Forward)
{
    // Brings an index beyond either end back to the welcome or finish page, so the loop below
    // starts at an existing page.
    PageIndex = std::clamp(PageIndex, 0, int(wpFinish));
    while (!PageWanted(PageIndex))
        StepPageIndex(PageIndex, Forward);
    // The templates may have changed on the documents page, so the spreadsheet choice is settled
    // here, before PageChanged asks ReadyToExport for the state of Next.
    if (PageIndex == wpFileType)
        UpdateXLSAvailability();
    FillGridForPage(PageIndex);
    PageChanged(PageIndex);
}

// Sets the buttons for the page being entered. For pages not named here, Next is left as it was
// and only "Export Now" is tested again.
void TExportWizard::PageChanged(int PageIndex)
{
    if (PageIndex == wpWelcome) {
        NextBtn()->setEnabled(true);
        // With the focus on Next, the keyboard can move on from the welcome page straight away.
        NextBtn()->setFocus(Qt::OtherFocusReason);
    } else if (PageIndex == wpDocuments) {
        NextBtn()->setEnabled(HasDocumentsToExport());
    } else if (PageIndex == wpFileType) {
        NextBtn()->setEnabled(ReadyToExport());
        // Looks for the word anywhere in the template texts of the bill, schedule and breakdown
        // rows, in upper or lower case. One match is enough to show the warning about PDF files.
        bool Traditional = false;
        for (TDocumentRow r : {drBill, drSchedule, drBreakdown})
            Traditional = Traditional || TemplateText(r).contains(QStringLiteral("Traditional"), Qt::CaseInsensitive);
        FTraditionalPDFLabel->setVisible(Traditional);
    }
    FExportBtn->setEnabled(ReadyToExport());
}

// Recording -----------------------------------------------------------------------

void TExportWizard::ApplyChoices()
{
    // Without choices nothing is recorded, not even the options kept in FOptions. Past this test
    // FBill is known to be set, so the last line uses it without another check.
    TChoices* C = Choices();
    if (!C)
        return;
    for (TDocumentRow r : RecordingOrder) {
        const TRowChoice& RC = RowChoice(r);
        // The new tick and text are read into locals first, so that they can be compared with the
        // stored ones before the setters overwrite them. Comparing afterwards would never find a
        // change.
        const bool Tick = Ticked(r);
        const QString Text = TemplateText(r);
        // The legal-aid schedule's setters store without marking the file:
        // a change made here is marked, so one made alone is not lost.
        const bool Changed = (C->*RC.Ticked)() != Tick || (C->*RC.Text)() != Text;
        (C->*RC.SetTicked)(Tick);
        (C->*RC.SetText)(Text);
        // Only the schedule row flagged above needs this mark, and only when its tick or text
        // differs, so recording unchanged choices does not mark the file here.
        if (r == drCLSSchedule && Changed)
            C->DataChanged();
        if (r == drSchedule)
            C->SetScheduleWithBill(FScheduleWithBillBox->isChecked());
        else if (r == drFrontSheet)
            C->SetFrontSheetWithBill(FFrontSheetWithBillBox->isChecked());
    }
    C->SetFileTypeRTF(FFileTypeRTFBox->isChecked());
    C->SetFileTypePDF(FFileTypePDFBox->isChecked());
    C->SetFileTypeXLS(FFileTypeXLSBox->isChecked());

    // checkedId is -1 when no button is checked; max turns that into 0, the automatic save.
    FOptions.SetFileSave(std::max(0, FFileSaveBox->checkedId()));
    FOptions.SetViewRTF(FViewRTFBox->isChecked());
    FOptions.SetViewPDF(FViewPDFBox->isChecked());
    FOptions.SetViewXLS(FViewXLSBox->isChecked());
    FOptions.SetDraft(FDraftBox->isChecked());
    FOptions.SetNotes(FNotesBox->isChecked());
    FOptions.SetSortByDate(FSortByDateBox->isChecked());
    FOptions.SetLettersInAtZeroRates(FLettersInAtZeroRatesBox->isChecked());
    FOptions.SetXMLTotals(FXMLTotalsBox->isChecked());
    FOptions.SetCCMSCompatibleFileName(FCCMSCompatibleFileNameBox->isChecked());
    // The loop above has already stored the ticks, so this asks about the new choice, not the last
    // export's. The hearing layout is stored only when case plans are chosen, and the part lines
    // below only with a claim; otherwise the earlier setting stays.
    if (C->CasePlan())
        FOptions.SetCPHearings(FCPHearingsBox->checkedId() == 1 ? milSingleLine : milMultiLine);
    if (C->CLAIM1())
        FOptions.SetClaim1PartBreak(FClaim1PartBreakBox->isChecked());
    FBill->SetDefaultFileLocation(FDefaultFileLocationBox->text());
}

// The recording step of finishing. ExportBtnClick calls it directly before it ends the window.
void TExportWizard::FinishWizard()
{
    ApplyChoices();
}

// Records the same choices as finishing, but neither changes the page nor closes the window, so
// the user can go on editing.
void TExportWizard::ApplyBtnClick()
{
    ApplyChoices();
}

// Takes the short way to the end: it goes directly to the finish page without stopping at the
// option pages between, records the choices, then ends the window with mrOk. Recording comes
// first, so that the choices are stored before the OK handling runs.
void TExportWizard::ExportBtnClick()
{
    // Tested again at the click, so nothing is recorded and the window stays open if the choices
    // do not allow an export.
    if (!ReadyToExport())
        return;
    int Index = wpFinish;
    AdjustPageIndex(Index, true);
    ShowPage(Index);
    FinishWizard();
    RunButton(mrOk, &TkrModal::OKBtnClick);
}

// Lets the user pick the default folder. FFolderChooser, when set, takes the place of Qt's folder
// dialog; either one starts from the folder now in the box. An empty answer, as from a cancelled
// dialog, keeps the present text. The bill itself changes only when ApplyChoices runs.
void TExportWizard::Button4Click()
{
    const QString Start = FDefaultFileLocationBox->text();
    const QString Chosen = FFolderChooser ? FFolderChooser(this, Start)
                                          : QFileDialog::getExistingDirectory(this, QStringLiteral("Browse..."), Start);
    if (!Chosen.isEmpty())
        FDefaultFileLocationBox->setText(Chosen);
}

// Handles the widgets the wizard filters: the picker list, the template boxes, and the empty parts
// of the documents page. Except for a key used by the picker, the event goes on to the base class,
// so the normal focus and mouse handling still takes place.
bool TExportWizard::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FChkLstbx) {
        // The visibility test keeps the exit step from running for a list that is already hidden.
        // A key is swallowed only when PickerKey reports that it used it; other keys reach the
        // list as usual.
        if (Event->type() == QEvent::FocusOut && FChkLstbx->isVisible())
            chkLstbxExit();
        else if (Event->type() == QEvent::KeyPress && PickerKey(static_cast<QKeyEvent*>(Event)))
            return true;
    } else if (Event->type() == QEvent::FocusIn) {
        // The watched object is compared with each row's template box to find its row. The row's
        // own check box is not filtered, so moving to it does not open the picker.
        for (int r = 0; r < drCount; ++r)
            if (Watched == FRows[r].TemplateBox) {
                TemplateBoxEnter(TDocumentRow(r));
                break;
            }
    } else if (Event->type() == QEvent::MouseButtonPress && (Watched == FDocumentsPage || Watched == FRowsArea)) {
        BillTypePageMouseDown(Watched);
    }
    return TkrWizard::eventFilter(Watched, Event);
}

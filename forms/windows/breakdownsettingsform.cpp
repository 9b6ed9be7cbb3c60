/*
 * Builds the breakdown settings window from one table of settings, where an entry ties a check box
 * or radio group to functions that read and write the breakdown. The constructor fills the table
 * and then gives the controls their click handlers by name. Data moves two ways: UpdateControls
 * reads the document into the controls of the shown page, and a click goes through its handler to
 * Changed, which records an undo entry and writes the value back. FUpdating is set while controls
 * are being loaded, so that loading is not taken for a click. The breakdown is looked up again on
 * each use rather than kept, so a change of file leaves no stale pointer behind.
 */
#include "forms/windows/breakdownsettingsform.h"

#include "core/bill/bill.h"
#include "core/calc/fixedcosts.h"
#include "core/casefile/current.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/karvell.h"
#include "core/framework/windownames.h"
#include "core/model/casedetails.h"
#include "export/model/exportingtemplate.h"
#include "export/options/billexportchoices.h"
#include "export/options/breakdownexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "forms/breakdown.h"
#include "grid/wrappers/krcheckbox.h"
#include "hub/commandhub.h"

#include <QtCore/QScopeGuard>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>

namespace {

using B = TBreakdown;
using O = TBreakdownExportOptions;

// The sections by page: the list's text and whether the budgeting edition
// lists it.
struct TSection
{
    // Read with QString::fromLatin1, so the text has to stay within Latin-1.
    const char* Text;
    // False leaves the page out of the list in the budgeting edition, while the main edition
    // ignores this flag and lists all six pages. The page itself is still built in both editions.
    bool Budgeting;
};
// Indexed by TPage, so the rows must stay in the order of that enum. A page added to the enum
// without a row here would still compile, but with a null Text.
constexpr TSection Sections[TBreakdownSettingsForm::pgCount] = {
    {"Breakdowns - General", false},      {"Breakdowns - Success Fees", false},
    {"Headers & Footers", true},          {"N260", true},
    {"N260 A/B", true},                   {"Fixed Recoverable Costs - Settings", false},
};

// Also indexed by TPage. These are the headings on the pages themselves and may differ from the
// shorter list texts above.
const char* const PageHeadings[TBreakdownSettingsForm::pgCount] = {
    "Breakdowns & Statements - General", "Breakdowns & Statements - Success Fees", "Header & Footer", "N260",
    "N260 A/B",                          "Fixed Recoverable Costs Settings",
};

// An item's position is cast straight to THeaderFooterType and back, so the order here is part of
// the stored meaning. "Include in footer", for instance, is item 2 and is written as
// THeaderFooterType(2).
const QStringList HeaderFooterItems{QStringLiteral("None"), QStringLiteral("Include in header"),
                                    QStringLiteral("Include in footer")};

// Changed is the one caller, and only for settings that carry a SetDefault. BreakdownEP() must be
// non-null by then, because the result is dereferenced here.
TBreakdownExportOptions& Defaults() { return *ApplicationExportOptions().BreakdownEP(); }

// The caller owns the label until it is put in a layout. The size is in pixels, so it does not
// follow the font's point scaling.
QLabel* Heading(const char* Text)
{
    auto* Label = new QLabel(QString::fromLatin1(Text));
    QFont Font(QStringLiteral("Arial"));
    Font.setBold(true);
    Font.setPixelSize(19);
    Label->setFont(Font);
    return Label;
}

// A setter of the fixed-costs record, through the breakdown.
template <class Setter>
std::function<void(B&, int)> OnFixedCosts(Setter Set)
{
    // The member pointer is copied into the closure, which stays in FSettings for the life of the
    // form. With no fixed-costs record the write does nothing, which is why Changed tests for the
    // record before it journals anything.
    return [Set](B& b, int v) {
        if (TFixedCosts* F = b.FixedCosts())
            (F->*Set)(v != 0);
    };
}
// The reading half of the pair: a missing record reads as 0, so the boxes of page 5 show unticked
// instead of dereferencing null.
template <class Getter>
std::function<int(const B&)> FromFixedCosts(Getter Get)
{
    return [Get](const B& b) { return b.FixedCosts() && (b.FixedCosts()->*Get)() ? 1 : 0; };
}

} // namespace

// Builds every page up front, whichever edition runs; FormShow decides later which are listed.
// AddCheck and AddRadio only create a control and register it, so each result must also be placed
// in a layout here. The loop that attaches the handlers comes last because it walks the finished
// FSettings.
TBreakdownSettingsForm::TBreakdownSettingsForm(QWidget* Parent) : TkrModeless(Parent)
{
    setObjectName(QStringLiteral("BreakdownSettingsForm"));
    SetWindowType(wtBreakdownSettings);
    setWindowTitle(kr::FullWindowName(wtBreakdownSettings, kr::TWindowNameContext()));
    // The window's own minimum below is 12 pixels wider and 38 higher than this one, which leaves
    // room for what surrounds the client area. Change the two together.
    ClientArea()->setMinimumSize(896, 578);
    setMinimumSize(908, 616);
    resize(908, 616);
    auto* Layout = new QHBoxLayout(ClientArea());
    FSectionsBox = new QListWidget;
    FSectionsBox->setObjectName(QStringLiteral("SectionsBox"));
    FSectionsBox->setFixedWidth(214);
    // A long section name wraps rather than scrolling the list sideways.
    FSectionsBox->setWordWrap(true);
    FSectionsBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Layout->addWidget(FSectionsBox);
    // Connected before the pages exist, which works because the list stays empty until FormShow
    // fills it, so no row change can arrive during construction.
    connect(FSectionsBox, &QListWidget::currentRowChanged, this, [this] { SectionsBoxClick(); });

    // One page at a time, its tabs hidden.
    FPageControl = new QStackedWidget;
    FPageControl->setObjectName(QStringLiteral("PageControl"));
    Layout->addWidget(FPageControl, 1);
    // FPages[p] is page number p, and the pages enter the stack in the same order. Each gets a
    // QVBoxLayout with the heading as item 0; the casts to QVBoxLayout further down depend on that
    // type.
    for (int p = 0; p < pgCount; ++p) {
        FPages[p] = new QWidget;
        FPages[p]->setObjectName(QStringLiteral("Page%1").arg(p));
        auto* V = new QVBoxLayout(FPages[p]);
        V->addWidget(Heading(PageHeadings[p]));
        FPageControl->addWidget(FPages[p]);
    }

    // Page 0: the three show switches in a lowered panel, the
    // blank-disbursement switch and its second line below.
    auto* General = qobject_cast<QVBoxLayout*>(FPages[pgGeneral]->layout());
    // Created here but added to the layout at the end of this block, so it stands below the
    // switches.
    FPreviewBtn = new QPushButton(QStringLiteral("Preview"));
    FPreviewBtn->setObjectName(QStringLiteral("PreviewBtn"));
    connect(FPreviewBtn, &QPushButton::clicked, this, [this] { PreviewBtnClick(); });
    auto* Show = new QFrame;
    Show->setObjectName(QStringLiteral("ShowPanel"));
    Show->setFrameShape(QFrame::Panel);
    Show->setFrameShadow(QFrame::Sunken);
    auto* ShowLayout = new QVBoxLayout(Show);
    // The first function reads the document, the second writes it and the third writes the default
    // for later files. The getter's bool becomes 0 or 1, the form in which Changed compares
    // values.
    auto* Categories = AddCheck(pgGeneral, "ShowCategoriesBox", QStringLiteral("Show work for each category separately"),
                                &B::ShowCategories, [](B& b, int v) { b.SetShowCategories(v); },
                                [](O& o, int v) { o.SetDefaultShowCategories(v); });
    auto* Parties = AddCheck(pgGeneral, "ShowPartiesBox", QStringLiteral("Show work for each party separately"),
                             &B::ShowParties, [](B& b, int v) { b.SetShowParties(v); },
                             [](O& o, int v) { o.SetDefaultShowParties(v); });
    auto* Disbs = AddCheck(pgGeneral, "ShowDisbsBox", QStringLiteral("Show individual disbursements"), &B::ShowDisbs,
                           [](B& b, int v) { b.SetShowDisbs(v); }, [](O& o, int v) { o.SetDefaultShowDisbs(v); });
    for (QWidget* W : {static_cast<QWidget*>(Categories), static_cast<QWidget*>(Parties), static_cast<QWidget*>(Disbs)})
        ShowLayout->addWidget(W);
    General->addWidget(Show);
    auto* Blank = AddCheck(pgGeneral, "BlankDisbMarkBox",
                           QStringLiteral("Mark blank disbursements with a \"x\" and don't"), &B::BlankDisbMark,
                           [](B& b, int v) { b.SetBlankDisbMark(v); }, [](O& o, int v) { o.SetDefaultBlankDisbMark(v); });
    General->addWidget(Blank);
    // Carries on the caption of the box above as a plain label, so a click on it does not toggle
    // the box. The undo entry takes its field name from the box alone and therefore holds just the
    // first half of the sentence.
    auto* BlankLine2 = new QLabel(QStringLiteral("include figures in totals where they contain a blank disbursement"));
    BlankLine2->setObjectName(QStringLiteral("BlankDisbMarkLabel"));
    BlankLine2->setIndent(20);
    General->addWidget(BlankLine2);
    General->addWidget(FPreviewBtn, 0, Qt::AlignLeft);

    // Page 1.
    for (auto* W : {
             // A braced list is evaluated from left to right, so the boxes are created, registered
             // and laid out in the order written.
             AddCheck(pgSuccessFees, "CDFeeOnSuccessFeeBox",
                      QStringLiteral("Include Success Fees in Costs Draftsman's Fee calculation"), &B::CDFeeOnSuccessFee,
                      [](B& b, int v) { b.SetCDFeeOnSuccessFee(v); },
                      [](O& o, int v) { o.SetDefaultCDFeeOnSuccessFee(v); }),
             AddCheck(pgSuccessFees, "SuccessFeeOnSASBox",
                      QStringLiteral("Claim Success Fees on summarily assessed costs"), &B::SuccessFeeOnSAS,
                      [](B& b, int v) { b.SetSuccessFeeOnSAS(v); }, [](O& o, int v) { o.SetDefaultSuccessFeeOnSAS(v); }),
             AddCheck(pgSuccessFees, "SuccessFeeOnCostsOfAssessmentBox",
                      QStringLiteral("Claim Success Fees on Costs of Assessment"), &B::SuccessFeeOnCostsOfAssessment,
                      [](B& b, int v) { b.SetSuccessFeeOnCostsOfAssessment(v); },
                      [](O& o, int v) { o.SetDefaultSuccessFeeOnCostsOfAssessment(v); })})
        FPages[pgSuccessFees]->layout()->addWidget(W);
    // The flag maps to the item index: false shows item 0, "Additional Liabilities Section", and
    // true shows item 1, "After Costs of Assessment Section". Swapping the items would reverse the
    // meaning of stored values.
    FPages[pgSuccessFees]->layout()->addWidget(
        AddRadio(pgSuccessFees, "CostsSFInCostsSectionBox", QStringLiteral("Show Success fee on Costs of Assessment in"),
                 {QStringLiteral("Additional Liabilities Section"), QStringLiteral("After Costs of Assessment Section")},
                 &B::CostsSFInCostsSection, [](B& b, int v) { b.SetCostsSFInCostsSection(v == 1); },
                 [](O& o, int v) { o.SetDefaultCostsSFInCostsSection(v == 1); }));

    // Page 2: page number, date and company name above; reference and
    // filename below.
    auto* Grid = new QGridLayout;
    // Turns three member pointers into the int-based functions that a setting needs. The inner
    // closures copy those pointers and do not use this helper's own captures, so they remain valid
    // after the constructor has returned.
    const auto HF = [this](const char* Name, const char* Caption, THeaderFooterType (B::*Get)() const,
                           void (B::*Set)(THeaderFooterType), void (O::*SetDefault)(THeaderFooterType)) {
        return AddRadio(
            pgHeaderFooter, Name, QString::fromLatin1(Caption), HeaderFooterItems,
            [Get](const B& b) { return int((b.*Get)()); },
            [Set](B& b, int v) { (b.*Set)(THeaderFooterType(v)); },
            [SetDefault](O& o, int v) { (o.*SetDefault)(THeaderFooterType(v)); });
    };
    Grid->addWidget(HF("HeaderFooterPageNoBox", "Page Number", &B::HeaderFooterPageNo, &B::SetHeaderFooterPageNo,
                       &O::SetDefaultHeaderFooterPageNo),
                    0, 0);
    Grid->addWidget(HF("HeaderFooterDateBox", "Date", &B::HeaderFooterDate, &B::SetHeaderFooterDate,
                       &O::SetDefaultHeaderFooterDate),
                    0, 1);
    Grid->addWidget(HF("HeaderFooterCoNameBox", "Company Name", &B::HeaderFooterCoName, &B::SetHeaderFooterCoName,
                       &O::SetDefaultHeaderFooterCoName),
                    0, 2);
    Grid->addWidget(HF("HeaderFooterRefBox", "Reference", &B::HeaderFooterRef, &B::SetHeaderFooterRef,
                       &O::SetDefaultHeaderFooterRef),
                    1, 0);
    Grid->addWidget(HF("HeaderFooterFilenameBox", "Filename", &B::HeaderFooterFilename, &B::SetHeaderFooterFilename,
                       &O::SetDefaultHeaderFooterFilename),
                    1, 1);
    // The grid has no parent until this call, which also makes its five groups children of the
    // page. The cast is needed because QLayout itself offers no addLayout.
    qobject_cast<QVBoxLayout*>(FPages[pgHeaderFooter]->layout())->addLayout(Grid);

    // Page 3.
    FPages[pgN260]->layout()->addWidget(AddRadio(
        pgN260, "N260CounselBox", QStringLiteral("Counsel Fees"),
        {QStringLiteral("Show Individually"), QStringLiteral("Group by hearings / non-hearings")},
        [](const B& b) { return int(b.N260Counsel()); }, [](B& b, int v) { b.SetN260Counsel(TN260Counsel(v)); }));
    // Neither this box nor the counsel group above passes a SetDefault, and the same holds for
    // pages 4 and 5. The empty function tells Changed to write the document and leave the
    // application defaults alone.
    FPages[pgN260]->layout()->addWidget(AddCheck(pgN260, "N260DocsScheduleBox",
                                                 QStringLiteral("Include a schedule of documents"),
                                                 &B::N260DocsSchedule, [](B& b, int v) { b.SetN260DocsSchedule(v); }));

    // Page 4, in its main-edition order; the legal team's sort is kept
    // and never shown.
    QLayout* AB = FPages[pgN260AB]->layout();
    AB->addWidget(AddCheck(pgN260AB, "XLSHideZeroesBox", QStringLiteral("Hide Zero Values in Spreadsheets"),
                           &B::XLSHideZeroes, [](B& b, int v) { b.SetXLSHideZeroes(v); }));
    AB->addWidget(AddCheck(pgN260AB, "N260ABExportFeeEarnerInfoBox",
                           QStringLiteral("Export Fee Earner Info For Legal Team Members"),
                           &B::N260ABExportFeeEarnerInfo, [](B& b, int v) { b.SetN260ABExportFeeEarnerInfo(v); }));
    // The item index is itself the stored number, narrowed to uint8_t: 0 for "Budget Phases" and 1
    // for "New Bill Phases".
    AB->addWidget(AddRadio(pgN260AB, "N260ABPhaseModeBox", QStringLiteral("Phases"),
                           {QStringLiteral("Budget Phases"), QStringLiteral("New Bill Phases")},
                           [](const B& b) { return int(b.N260ABPhaseMode()); },
                           [](B& b, int v) { b.SetN260ABPhaseMode(uint8_t(v)); }));
    // The digits in the captions are not the stored values: "Description 2" is index 0 and
    // "Description 3" is index 1. ArrangeN260ABPage finds this group and the worksheet view group
    // by their object names, so a rename has to be made there too.
    AB->addWidget(AddRadio(pgN260AB, "N260ABGradeUseCategoryBox", QStringLiteral("For Grade Use"),
                           {QStringLiteral("Description 2"), QStringLiteral("Description 3")},
                           [](const B& b) { return int(b.N260ABGradeUseCategory()); },
                           [](B& b, int v) { b.SetN260ABGradeUseCategory(TGradeCategoryType(v)); }));
    AB->addWidget(AddRadio(pgN260AB, "N260ABViewTypeBox", QStringLiteral("Worksheet View"),
                           {QStringLiteral("Normal"), QStringLiteral("Page View"), QStringLiteral("Page Break Preview")},
                           [](const B& b) { return int(b.N260ABViewType()); },
                           [](B& b, int v) { b.SetN260ABViewType(TXLSViewType(v)); }));
    // Registered like the other groups, so UpdateControls still loads it and its handler still
    // works when called from code.
    TkrRadioGroup* Sort = AddRadio(pgN260AB, "N260ABLTMSortBox", QStringLiteral("Sort Legal Team by"),
                                   {QStringLiteral("Fee Earner Order"), QStringLiteral("Category Order"),
                                    QStringLiteral("Grade")},
                                   [](const B& b) { return int(b.N260ABLTMSort()); },
                                   [](B& b, int v) { b.SetN260ABLTMSort(TLTMSortType(v)); });
    // No layout takes this group, so the page has to be made its parent by hand. Otherwise it
    // would have no owner and would be a top-level window.
    Sort->setParent(FPages[pgN260AB]);
    // An explicit hide is needed, since Qt shows a child along with its parent unless the child
    // was itself hidden.
    Sort->hide();

    // Page 5: the fixed-costs record.
    QLayout* FRC = FPages[pgFRC]->layout();
    // The four boxes here read and write through TBreakdown::FixedCosts() and so depend on a
    // record that may be absent.
    FRC->addWidget(AddCheck(pgFRC, "LondonWeightingOnAdditionalClaimantsBox",
                            QStringLiteral("Include costs of Additional Claimants in London Weighting calculation"),
                            FromFixedCosts(&TFixedCosts::LondonWeightingOnAdditionalClaimants),
                            OnFixedCosts(&TFixedCosts::SetLondonWeightingOnAdditionalClaimants)));
    FRC->addWidget(AddCheck(pgFRC, "AdditionalClaimantsSubtotalBox",
                            QStringLiteral("Show subtotal before claim for Additional Claimants"),
                            FromFixedCosts(&TFixedCosts::AdditionalClaimantsSubtotal),
                            OnFixedCosts(&TFixedCosts::SetAdditionalClaimantsSubtotal)));
    FRC->addWidget(AddCheck(pgFRC, "LondonWeightingSubtotalBox",
                            QStringLiteral("Show subtotal before claim for London Weighting"),
                            FromFixedCosts(&TFixedCosts::LondonWeightingSubtotal),
                            OnFixedCosts(&TFixedCosts::SetLondonWeightingSubtotal)));
    FRC->addWidget(AddCheck(pgFRC, "VATSubtotalBox", QStringLiteral("Show subtotal before claim for VAT"),
                            FromFixedCosts(&TFixedCosts::VATSubtotal), OnFixedCosts(&TFixedCosts::SetVATSubtotal)));

    // Has to follow all the additions above: the stretch takes up the spare height, and a control
    // added after it would be pushed to the bottom of the page.
    for (QWidget* P : FPages)
        qobject_cast<QVBoxLayout*>(P->layout())->addStretch(1);

    // Each control's click runs its own handler.
    using F = TBreakdownSettingsForm;
    // Keyed by object name, with one row for each of the 25 registered settings. A control whose
    // name is missing or misspelt here gets no OnClick, and clicking it would change nothing in
    // the document.
    const std::pair<const char*, void (F::*)()> Handlers[] = {
        {"ShowCategoriesBox", &F::ShowCategoriesBoxClick},
        {"ShowPartiesBox", &F::ShowPartiesBoxClick},
        {"ShowDisbsBox", &F::ShowDisbsBoxClick},
        {"BlankDisbMarkBox", &F::BlankDisbMarkBoxClick},
        {"CDFeeOnSuccessFeeBox", &F::CDFeeOnSuccessFeeBoxClick},
        {"SuccessFeeOnSASBox", &F::SuccessFeeOnSASBoxClick},
        {"SuccessFeeOnCostsOfAssessmentBox", &F::SuccessFeeOnCostsOfAssessmentBoxClick},
        {"CostsSFInCostsSectionBox", &F::CostsSFInCostsSectionBoxClick},
        {"HeaderFooterPageNoBox", &F::HeaderFooterPageNoBoxClick},
        {"HeaderFooterDateBox", &F::HeaderFooterDateBoxClick},
        {"HeaderFooterCoNameBox", &F::HeaderFooterCoNameBoxClick},
        {"HeaderFooterFilenameBox", &F::HeaderFooterFilenameBoxClick},
        {"HeaderFooterRefBox", &F::HeaderFooterRefBoxClick},
        {"N260CounselBox", &F::N260CounselBoxClick},
        {"N260DocsScheduleBox", &F::N260DocsScheduleBoxClick},
        {"XLSHideZeroesBox", &F::XLSHideZeroesBoxClick},
        {"N260ABExportFeeEarnerInfoBox", &F::N260ABExportFeeEarnerInfoBoxClick},
        {"N260ABGradeUseCategoryBox", &F::N260ABGradeUseCategoryBoxClick},
        {"N260ABLTMSortBox", &F::N260ABLTMSortBoxClick},
        {"N260ABViewTypeBox", &F::N260ABViewTypeBoxClick},
        {"N260ABPhaseModeBox", &F::N260ABPhaseModeBoxClick},
        {"LondonWeightingOnAdditionalClaimantsBox", &F::LondonWeightingOnAdditionalClaimantsBoxClick},
        {"AdditionalClaimantsSubtotalBox", &F::AdditionalClaimantsSubtotalBoxClick},
        {"LondonWeightingSubtotalBox", &F::LondonWeightingSubtotalBoxClick},
        {"VATSubtotalBox", &F::VATSubtotalBoxClick},
    };
    for (const TSetting& S : FSettings)
        for (const auto& [Name, Handler] : Handlers)
            if (S.Name == QLatin1StringView(Name)) {
                // Handler = Handler copies the member pointer out of the structured binding, so
                // the closure does not depend on the loop variable. The const on S covers the
                // table entry and not the control it points to, which is why OnClick can still be
                // assigned.
                const auto Run = [this, Handler = Handler] { (this->*Handler)(); };
                if (S.Box)
                    S.Box->OnClick = Run;
                else
                    S.Group->OnClick = Run;
            }
}

TBreakdownSettingsForm::~TBreakdownSettingsForm() = default;

// Name serves as the object name, as the key that Changed searches for and as the key of the
// handler table, so it must be unique in the form. The box has no parent yet, and the caller has
// to lay it out.
TkrCheckBox* TBreakdownSettingsForm::AddCheck(int Page, const char* Name, const QString& Caption,
                                              std::function<int(const TBreakdown&)> Get,
                                              std::function<void(TBreakdown&, int)> Set,
                                              std::function<void(TBreakdownExportOptions&, int)> SetDefault)
{
    auto* Box = new TkrCheckBox(Caption);
    Box->setObjectName(QString::fromLatin1(Name));
    // Exactly one of Box and Group is set in an entry. The rest of the form tests Box and takes
    // Group when it is null.
    FSettings.push_back({Box->objectName(), Page, Box, nullptr, std::move(Get), std::move(Set), std::move(SetDefault)});
    return Box;
}

// The radio counterpart of AddCheck. The value handed to Get, Set and SetDefault is an index into
// Items, so reordering Items changes what existing values mean.
TkrRadioGroup* TBreakdownSettingsForm::AddRadio(int Page, const char* Name, const QString& Caption,
                                                const QStringList& Items, std::function<int(const TBreakdown&)> Get,
                                                std::function<void(TBreakdown&, int)> Set,
                                                std::function<void(TBreakdownExportOptions&, int)> SetDefault)
{
    auto* Group = new TkrRadioGroup(Caption);
    Group->setObjectName(QString::fromLatin1(Name));
    Group->SetItems(Items);
    FSettings.push_back(
        {Group->objectName(), Page, nullptr, Group, std::move(Get), std::move(Set), std::move(SetDefault)});
    return Group;
}

// MyFile() is tested before Bill() is asked for. The result is null with no file, no bill or no
// case details, and also when the document held there is not a TBreakdown, because the
// dynamic_cast then fails. Callers must test it every time.
TBreakdown* TBreakdownSettingsForm::Breakdown()
{
    const TBill* Bill = Current->MyFile() ? Current->Bill() : nullptr;
    if (!Bill || !Bill->CaseDetails())
        return nullptr;
    return dynamic_cast<TBreakdown*>(Bill->CaseDetails()->Breakdown());
}

void TBreakdownSettingsForm::FormShow()
{
    SetCommonName(QStringLiteral("Breakdown Settings Window"));
    TkrModeless::FormShow();
    {
        // Emptying the list and selecting a row both emit currentRowChanged, which would reload
        // the page from a half-filled list. The flag makes SectionsBoxClick ignore those signals,
        // and the scope guard clears it on any way out.
        FUpdating = true;
        const auto Done = qScopeGuard([this] { FUpdating = false; });
        const bool Budgeting = Karvell->BudgetEdition();
        FSectionsBox->clear();
        for (int p = 0; p < pgCount; ++p) {
            if (Budgeting && !Sections[p].Budgeting)
                continue;
            auto* Item = new QListWidgetItem(QString::fromLatin1(Sections[p].Text), FSectionsBox);
            // The page number travels with the item because rows and pages differ once sections
            // are skipped. In the budgeting edition rows 0, 1 and 2 are pages 2, 3 and 4.
            Item->setData(Qt::UserRole, p);
        }
        FSectionsBox->setCurrentRow(0);
    }
    // Called after the block above has ended, because FUpdating is a plain flag and not a counter:
    // the guard inside UpdateControls would clear it for an enclosing scope as well.
    UpdateControls();
    FSectionsBox->setFocus(Qt::OtherFocusReason);
}

void TBreakdownSettingsForm::ControlChanged(TkrControlChangedEvent&) {}

int TBreakdownSettingsForm::SelectedPage() const
{
    const QListWidgetItem* Item = FSectionsBox->currentItem();
    // With an empty list, as before the first FormShow, this gives page 0 even in the budgeting
    // edition, which does not list that page.
    return Item ? Item->data(Qt::UserRole).toInt() : int(pgGeneral);
}

// Can be run again on every load of page 4, since it works out the position afresh and ends with
// the same order each time.
void TBreakdownSettingsForm::ArrangeN260ABPage()
{
    const bool Budgeting = Karvell->BudgetEdition();
    auto* Layout = qobject_cast<QVBoxLayout*>(FPages[pgN260AB]->layout());
    QWidget* Grade = FPages[pgN260AB]->findChild<QWidget*>(QStringLiteral("N260ABGradeUseCategoryBox"));
    QWidget* View = FPages[pgN260AB]->findChild<QWidget*>(QStringLiteral("N260ABViewTypeBox"));
    if (!Layout || !Grade || !View)
        return;
    // A hidden widget keeps its place in the layout, so indexOf below still finds it.
    Grade->setVisible(!Budgeting);
    // "Worksheet View" stands where "For Grade Use" stands, or after it.
    Layout->removeWidget(View);
    // The index is taken after View has been removed, so View's old place cannot shift it.
    // Heading, two boxes and the phases group are items 0 to 3 and Grade is item 4; View goes in
    // at 5 in the main edition, and at 4 in the budgeting edition, ahead of the hidden Grade.
    Layout->insertWidget(Layout->indexOf(Grade) + (Budgeting ? 0 : 1), View);
}

// Loads the selected page from the current document. Settings of other pages are left as they were
// and are read when their page is next selected, so a control on a hidden page may show an old
// value.
void TBreakdownSettingsForm::UpdateControls()
{
    TkrModeless::UpdateControls();
    // Changed and SectionsBoxClick both return at once while this is set, so handlers set off by
    // the assignments below cannot write back or start a second load.
    FUpdating = true;
    const auto Done = qScopeGuard([this] { FUpdating = false; });
    if (FSectionsBox->count() > 0 && !FSectionsBox->currentItem())
        FSectionsBox->setCurrentRow(0);
    const int Shown = SelectedPage();
    FPageControl->setCurrentWidget(FPages[Shown]);
    if (Shown == pgN260AB)
        ArrangeN260ABPage();
    // The shown page alone is loaded.
    const TBreakdown* Doc = Breakdown();
    if (Shown == pgGeneral)
        FPreviewBtn->setEnabled(Doc != nullptr);
    for (const TSetting& S : FSettings) {
        if (S.Page != Shown)
            continue;
        QWidget* Control = S.Box ? static_cast<QWidget*>(S.Box) : static_cast<QWidget*>(S.Group);
        // Without a breakdown the control is disabled and keeps whatever it last showed, as there
        // is nothing to read.
        Control->setEnabled(Doc != nullptr);
        if (!Doc)
            continue;
        if (S.Box)
            S.Box->setChecked(S.Get(*Doc) != 0);
        else
            S.Group->SetItemIndex(S.Get(*Doc));
    }
}

void TBreakdownSettingsForm::SectionsBoxClick()
{
    if (!FUpdating)
        UpdateControls();
}

// Finds the setting by name and stops at the first match; an unknown name does nothing. Every test
// that can reject the change comes before the undo entry, so an entry is made only when a write
// follows.
void TBreakdownSettingsForm::Changed(const QString& Name)
{
    TBreakdown* Doc = Breakdown();
    if (FUpdating || !Doc)
        return;
    for (const TSetting& S : FSettings) {
        if (S.Name != Name)
            continue;
        // A box gives 0 or 1 and a group gives its item index. A negative index means no choice is
        // selected, which the test below rejects along with a value the document already has.
        const int Value = S.Box ? int(S.Box->isChecked()) : S.Group->ItemIndex();
        const int Was = S.Get(*Doc);
        if (Value < 0 || Value == Was)
            return;
        // The fixed-costs setters do nothing without a record, so going on would journal a change
        // that never happened.
        if (S.Page == pgFRC && !Doc->FixedCosts())
            return;
        // The breakdown is part of the bill: without an entry of its own,
        // undoing an earlier entry would take this change back with it.
        const QString Field = S.Box ? S.Box->text() : S.Group->title();
        // The entry holds readable text and not numbers. Moving "Page Number" from "None" to
        // "Include in footer" gives Was 0 and Value 2, and each index is turned into text by the
        // group.
        const QString Old = S.Box ? kr::YesNo(Was != 0) : S.Group->IndexToStr(Was);
        const QString New = S.Box ? kr::YesNo(Value != 0) : S.Group->IndexToStr(Value);
        UndoUI->CreateUserEditFromControl(udOption, wtBreakdownSettings, Field, Old, New, QString());
        S.Set(*Doc, Value);
        // Reached only after a real change, so choosing the value the document already has does
        // not touch the default either.
        if (S.SetDefault)
            S.SetDefault(Defaults(), Value);
        return;
    }
}

// Previews with the first breakdown template chosen in the bill's export options. The name stays
// empty when those options are of another type or list no template, and the hub is still called.
void TBreakdownSettingsForm::PreviewBtnClick()
{
    TCommandHub* Hub = InstalledHub();
    const TBill* Bill = Current->MyFile() ? Current->Bill() : nullptr;
    if (!Hub || !Bill)
        return;
    QString Template;
    if (const auto* Choices = dynamic_cast<const krBillExportOptions::TBillExportOptions*>(Bill->ExportOptions())) {
        QStringList Names;
        Choices->BreakdownTemplates(Names);
        if (!Names.isEmpty())
            Template = Names.first();
    }
    Hub->PreviewSection(edBreakdown, Template, dtBills);
}

// This and the handlers below pass the object name of their own control. The string must match the
// one given to AddCheck or AddRadio exactly, or Changed finds no setting and the click is lost.
void TBreakdownSettingsForm::ShowCategoriesBoxClick() { Changed(QStringLiteral("ShowCategoriesBox")); }
void TBreakdownSettingsForm::ShowPartiesBoxClick() { Changed(QStringLiteral("ShowPartiesBox")); }
void TBreakdownSettingsForm::ShowDisbsBoxClick() { Changed(QStringLiteral("ShowDisbsBox")); }
void TBreakdownSettingsForm::BlankDisbMarkBoxClick() { Changed(QStringLiteral("BlankDisbMarkBox")); }
void TBreakdownSettingsForm::CDFeeOnSuccessFeeBoxClick() { Changed(QStringLiteral("CDFeeOnSuccessFeeBox")); }
void TBreakdownSettingsForm::SuccessFeeOnSASBoxClick() { Changed(QStringLiteral("SuccessFeeOnSASBox")); }
void TBreakdownSettingsForm::SuccessFeeOnCostsOfAssessmentBoxClick()
{
    Changed(QStringLiteral("SuccessFeeOnCostsOfAssessmentBox"));
}
void TBreakdownSettingsForm::CostsSFInCostsSectionBoxClick() { Changed(QStringLiteral("CostsSFInCostsSectionBox")); }
void TBreakdownSettingsForm::HeaderFooterPageNoBoxClick() { Changed(QStringLiteral("HeaderFooterPageNoBox")); }
void TBreakdownSettingsForm::HeaderFooterDateBoxClick() { Changed(QStringLiteral("HeaderFooterDateBox")); }
void TBreakdownSettingsForm::HeaderFooterCoNameBoxClick() { Changed(QStringLiteral("HeaderFooterCoNameBox")); }
void TBreakdownSettingsForm::HeaderFooterFilenameBoxClick() { Changed(QStringLiteral("HeaderFooterFilenameBox")); }
void TBreakdownSettingsForm::HeaderFooterRefBoxClick() { Changed(QStringLiteral("HeaderFooterRefBox")); }
void TBreakdownSettingsForm::N260CounselBoxClick() { Changed(QStringLiteral("N260CounselBox")); }
void TBreakdownSettingsForm::N260DocsScheduleBoxClick() { Changed(QStringLiteral("N260DocsScheduleBox")); }
void TBreakdownSettingsForm::XLSHideZeroesBoxClick() { Changed(QStringLiteral("XLSHideZeroesBox")); }
void TBreakdownSettingsForm::N260ABExportFeeEarnerInfoBoxClick()
{
    Changed(QStringLiteral("N260ABExportFeeEarnerInfoBox"));
}
void TBreakdownSettingsForm::N260ABGradeUseCategoryBoxClick() { Changed(QStringLiteral("N260ABGradeUseCategoryBox")); }
// Its group is kept hidden, so a user's click does not reach this handler.
void TBreakdownSettingsForm::N260ABLTMSortBoxClick() { Changed(QStringLiteral("N260ABLTMSortBox")); }
void TBreakdownSettingsForm::N260ABViewTypeBoxClick() { Changed(QStringLiteral("N260ABViewTypeBox")); }
void TBreakdownSettingsForm::N260ABPhaseModeBoxClick() { Changed(QStringLiteral("N260ABPhaseModeBox")); }
void TBreakdownSettingsForm::LondonWeightingOnAdditionalClaimantsBoxClick()
{
    Changed(QStringLiteral("LondonWeightingOnAdditionalClaimantsBox"));
}
void TBreakdownSettingsForm::AdditionalClaimantsSubtotalBoxClick()
{
    Changed(QStringLiteral("AdditionalClaimantsSubtotalBox"));
}
void TBreakdownSettingsForm::LondonWeightingSubtotalBoxClick() { Changed(QStringLiteral("LondonWeightingSubtotalBox")); }
void TBreakdownSettingsForm::VATSubtotalBoxClick() { Changed(QStringLiteral("VATSubtotalBox")); }

// The closure keeps a reference to Variable and not a copy, so the pointer variable must outlive
// the opener registered with the hub.
void kr::RegisterBreakdownSettingsWindow(TCommandHub& Hub, TBreakdownSettingsForm*& Variable)
{
    Hub.RegisterOpener(wtBreakdownSettings,
                       [&Variable] { TkrModeless::CreateSingleInstance(Variable, wtBreakdownSettings); });
}

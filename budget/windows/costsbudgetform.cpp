/*
 * Builds and runs the window in which a bill's own costs budget and its opponents' budgets are
 * edited and totalled. Tab 0 is the own budget and tab n the opponent budget at place n - 1 of the
 * bill's list; the tab decides which grid and which first page are shown. Edits are stored when a
 * box is left or clicked, and the boxes are refilled under FUpdating, which keeps those handlers
 * quiet. Totals come from a background run: UpdateTotals starts it, DisplayTotals shows its
 * figures, and FCalculating marks the time between.
 */
#include "budget/windows/costsbudgetform.h"

#include "budget/costsbudget.h"
#include "budget/opponentbudget.h"
#include "budget/opponentworkbook.h"
#include "budget/windows/newopponentbudgetform.h"
#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/casefile/current.h"
#include "core/casefile/useredit.h"
#include "core/framework/cells.h"
#include "core/framework/karvell.h"
#include "core/framework/krexceptions.h"
#include "core/framework/kroptions.h"
#include "core/framework/krlist.h"
#include "core/framework/prompt.h"
#include "core/framework/texthelpers.h"
#include "core/model/casedetails.h"
#include "core/model/krdate.h"
#include "grid/frame/krgrid.h"
#include "grid/wrappers/krcheckbox.h"
#include "grid/wrappers/kredit.h"
#include "grid/wrappers/krmemo.h"
#include "hub/commandhub.h"

#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QSignalBlocker>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

// May be null, so the callers test the result before using it.
TCommandHub* Hub() { return InstalledHub(); }

// The lowest byte is red, then green, then blue: 0x0000FF is pure red and 0x00FF00 pure green. The
// top byte is ignored.
QColor ToQColor(uint32_t Colour)
{
    return QColor(int(Colour & 0xFF), int((Colour >> 8) & 0xFF), int((Colour >> 16) & 0xFF));
}

// An amount label: right-aligned, opaque, "0.00" to start with.
QLabel* AmountLabel(const char* Name, QWidget* Parent)
{
    auto* L = new QLabel(QStringLiteral("0.00"), Parent);
    L->setObjectName(QLatin1String(Name));
    L->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Without this the label would not paint its Window colour, and the colours set by Paint would
    // not be seen.
    L->setAutoFillBackground(true);
    L->setMinimumWidth(110);
    L->setFrameShape(QFrame::StyledPanel);
    return L;
}

// The label in the panel's own colour (Colour < 0) or in Colour, with the
// hint (empty: none).
void Paint(QLabel* Label, int64_t Colour, const QString& Hint)
{
    // Starts from the parent's palette, not the label's own, so a colour from an earlier call is
    // gone when Colour is negative.
    QPalette P = Label->parentWidget() ? Label->parentWidget()->palette() : QApplication::palette();
    if (Colour >= 0)
        P.setColor(QPalette::Window, ToQColor(uint32_t(Colour)));
    Label->setPalette(P);
    Label->setToolTip(Hint);
}

QString Amount(Currency Value) { return Value.ToFixedText(2); }

} // namespace

// The amount as a percentage of the budget, rounded up so that the slightest excess shows: 1001 of
// 1000 is 100.1 and gives 101, while 1000 of 1000 gives 100. BudgetRaw must not be zero;
// ShowTotals asks only for budgets above zero.
int32_t BudgetPercentRoundedUp(int64_t AmountRaw, int64_t BudgetRaw)
{
    // In 128 bits the multiplication by 100 cannot overflow, whatever the 64-bit amount.
    const __int128 Num = __int128(AmountRaw) * 100;
    const __int128 Den = BudgetRaw;
    __int128 Q = Num / Den;
    // Division cuts towards zero, which for a negative amount over a positive budget is already
    // upwards: -100 / 3 gives -33. Only positive results with a remainder need the extra one.
    if (Num % Den != 0 && Num > 0)
        ++Q;
    // A tiny budget under a large amount can give a percentage beyond 32 bits; it is held at the
    // limit instead of wrapping.
    return int32_t(std::clamp<__int128>(Q, INT32_MIN, INT32_MAX));
}

TCostsBudgetForm::TCostsBudgetForm(QWidget* Parent) : TkrModeless(Parent)
{
    setObjectName(QStringLiteral("CostsBudgetForm"));
    auto* Outer = new QVBoxLayout(ClientArea());
    Outer->setContentsMargins(0, 0, 0, 0);

    // The top panel: the page list and its pages.
    auto* Top = new QWidget(ClientArea());
    Top->setObjectName(QStringLiteral("TopPanel"));
    Top->setMinimumHeight(188);
    auto* TopRow = new QHBoxLayout(Top);
    FPanelPageList = new QListWidget(Top);
    FPanelPageList->setObjectName(QStringLiteral("PanelPageList"));
    // These five rows stand for the first five pages in the order BuildPages adds them, and the
    // row number is used as the page number. The sixth page, the opponent's, has no row and takes
    // the place of General.
    FPanelPageList->addItems({QStringLiteral("General"), QStringLiteral("Exclusions"), QStringLiteral("Assumptions"),
                              QStringLiteral("Budget Costs"), QStringLiteral("Variation")});
    FPanelPageList->setFixedWidth(130);
    TopRow->addWidget(FPanelPageList);
    FPanelPageControl = new QStackedWidget(Top);
    FPanelPageControl->setObjectName(QStringLiteral("PanelPageControl"));
    TopRow->addWidget(FPanelPageControl, 1);
    Outer->addWidget(Top);
    // Needs FPanelPageControl, because the pages are added to it.
    BuildPages();

    // The grids, one page each.
    FPageControl = new QStackedWidget(ClientArea());
    FPageControl->setObjectName(QStringLiteral("PageControl"));
    FOwnSheet = new QWidget(FPageControl);
    FOwnSheet->setObjectName(QStringLiteral("OwnSheet"));
    auto* OwnLayout = new QVBoxLayout(FOwnSheet);
    OwnLayout->setContentsMargins(0, 0, 0, 0);
    FPhasesGrid = new TkrGrid(FOwnSheet, QStringLiteral("PhasesGrid"));
    OwnLayout->addWidget(FPhasesGrid);
    FOpponentSheet = new QWidget(FPageControl);
    FOpponentSheet->setObjectName(QStringLiteral("OpponentSheet"));
    auto* OpLayout = new QVBoxLayout(FOpponentSheet);
    OpLayout->setContentsMargins(0, 0, 0, 0);
    FOpponentPhasesGrid = new TkrGrid(FOpponentSheet, QStringLiteral("OpponentPhasesGrid"));
    OpLayout->addWidget(FOpponentPhasesGrid);
    FPageControl->addWidget(FOwnSheet);
    FPageControl->addWidget(FOpponentSheet);
    Outer->addWidget(FPageControl, 1);

    // The tab set with "+" and "-".
    auto* TabRow = new QHBoxLayout;
    FTabSet = new QTabBar(ClientArea());
    FTabSet->setObjectName(QStringLiteral("TabSet"));
    FTabSet->setShape(QTabBar::RoundedSouth);
    FTabSet->setExpanding(false);
    // The own budget's tab stays for the life of the window; UpdateTabs removes and adds only the
    // tabs after it.
    FTabSet->addTab(QStringLiteral("Costs Budget Phases"));
    TabRow->addWidget(FTabSet, 1);
    FAddBtn = new QPushButton(QStringLiteral("+"), ClientArea());
    FAddBtn->setObjectName(QStringLiteral("AddOpponentBudgetBtn"));
    FAddBtn->setToolTip(QStringLiteral("Add an Opponent Budget"));
    FAddBtn->setFixedWidth(28);
    FDeleteBtn = new QPushButton(QStringLiteral("-"), ClientArea());
    FDeleteBtn->setObjectName(QStringLiteral("DeleteOpponentBudgetBtn"));
    FDeleteBtn->setToolTip(QStringLiteral("Delete the current Opponent Budget"));
    FDeleteBtn->setFixedWidth(28);
    TabRow->addWidget(FAddBtn);
    TabRow->addWidget(FDeleteBtn);
    Outer->addLayout(TabRow);

    FCalcTimer = new QTimer(this);
    FCalcTimer->setObjectName(QStringLiteral("CalcTimer"));
    FCalcTimer->setInterval(1000);
    // Fires once for each start, so a run that still cannot begin makes UpdateTotals start the
    // timer again.
    FCalcTimer->setSingleShot(true);
    connect(FCalcTimer, &QTimer::timeout, this, [this] { CalcTimerTimer(); });

    setMinimumSize(1235, 750);
    resize(1235, 750);
    // Connected once the list, the tabs and the boxes are made, so that the signals and texts of
    // building them reach no handler.
    ConnectControls();

    // FormCreate
    FUpdating = false;
    FCalculating = false;
    FClosing = false;
    // From here the hub's calculation knows this window as the one to report to; the destructor
    // takes the link away.
    if (TCommandHub* H = Hub())
        H->CBCalc().SetWindow(this);
}

TCostsBudgetForm::~TCostsBudgetForm()
{
    // A run still going finishes on its own; nobody is told of its end.
    if (TCommandHub* H = Hub(); H && H->CBCalc().Window() == this)
        H->CBCalc().SetWindow(nullptr);
}

// Makes the pages and their controls without connecting them. The order of the Page calls fixes
// the page numbers, which must agree with the pg constants and with the rows of the page list.
void TCostsBudgetForm::BuildPages()
{
    // A new box shows its own object name until it is filled. The date handlers and Commit compare
    // text and name to recognise a date box that has not been filled yet, so the two must stay
    // equal here.
    const auto Edit = [](const char* Name, QWidget* Parent, bool Right = false) {
        auto* Box = new TkrEdit(Parent);
        Box->setObjectName(QLatin1String(Name));
        Box->setText(QLatin1String(Name));
        if (Right)
            Box->setAlignment(Qt::AlignRight);
        return Box;
    };
    const auto Memo = [](const char* Name, QWidget* Parent, const QString& Caption) {
        auto* Box = new TkrMemo(Parent);
        Box->setObjectName(QLatin1String(Name));
        Box->setPlainText(QLatin1String(Name));
        Box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        Box->SetCaption(Caption);
        return Box;
    };
    const auto Check = [](const char* Name, const QString& Caption, QWidget* Parent) {
        auto* Box = new TkrCheckBox(Caption, Parent);
        Box->setObjectName(QLatin1String(Name));
        return Box;
    };
    // The page's number is its place in the stack, so a page put between others would shift those
    // after it.
    const auto Page = [this](const char* Name) {
        auto* P = new QWidget(FPanelPageControl);
        P->setObjectName(QLatin1String(Name));
        FPanelPageControl->addWidget(P);
        return P;
    };

    // General
    QWidget* General = Page("GeneralPage");
    auto* G = new QGridLayout(General);
    G->addWidget(new QLabel(QStringLiteral("Date of Costs Budget"), General), 0, 0);
    FDateBox = Edit("DateBox", General);
    G->addWidget(FDateBox, 0, 1);
    G->addWidget(new QLabel(QStringLiteral("Date of CMC"), General), 1, 0);
    FCMCDateBox = Edit("CMCDateBox", General);
    G->addWidget(FCMCDateBox, 1, 1);
    FBudgetCalcModeBox = new TkrRadioGroup(QStringLiteral("Budget Figures include"), General);
    FBudgetCalcModeBox->setObjectName(QStringLiteral("BudgetCalcModeBox"));
    // Item 0 stands for bcmBudget and item 1 for bcmAllCosts, here and in the click handler and
    // UpdateControls. The doubled ampersand shows as one.
    FBudgetCalcModeBox->SetItems(
        {QStringLiteral("Anticipated Costs Only"), QStringLiteral("Incurred && Anticipated Costs")});
    G->addWidget(FBudgetCalcModeBox, 2, 0, 2, 2);
    FCostsOfAssessmentBox = Check("CostsOfAssessmentBox", QStringLiteral("Include Costs of Assessment"), General);
    G->addWidget(FCostsOfAssessmentBox, 4, 0, 1, 2);
    FLabel7 = new QLabel(QStringLiteral("(does not include costs draftsman's fee as a %)"), General);
    FLabel7->setObjectName(QStringLiteral("Label7"));
    G->addWidget(FLabel7, 5, 0, 1, 2);
    FCourtFeesBox = Check("CourtFeesBox", QStringLiteral("Include Court Fees"), General);
    FCourtFeesBox->hide();
    FIncludeOwnBudgetInDiscussionBox =
        Check("IncludeOwnBudgetInDiscussionBox", QStringLiteral("Include in Discussion"), General);
    G->addWidget(FIncludeOwnBudgetInDiscussionBox, 6, 0, 1, 2);

    auto* Values = new QGridLayout;
    Values->addWidget(new QLabel(QStringLiteral("Value of"), General), 0, 0, 1, 2);
    Values->addWidget(new QLabel(QStringLiteral("Claim:"), General), 1, 0);
    FValueOfClaimBox = Edit("ValueOfClaimBox", General, true);
    Values->addWidget(FValueOfClaimBox, 1, 1);
    Values->addWidget(new QLabel(QStringLiteral("Counterclaim:"), General), 2, 0);
    FValueOfCounterclaimBox = Edit("ValueOfCounterclaimBox", General, true);
    Values->addWidget(FValueOfCounterclaimBox, 2, 1);
    Values->addWidget(new QLabel(QStringLiteral("Additional Claim:"), General), 3, 0);
    FValueOfAdditionalClaimBox = Edit("ValueOfAdditionalClaimBox", General, true);
    Values->addWidget(FValueOfAdditionalClaimBox, 3, 1);
    Values->setRowStretch(4, 1);
    G->addLayout(Values, 0, 2, 7, 1);

    // The totals panel: the case and client columns.
    auto* Totals = new QWidget(General);
    Totals->setObjectName(QStringLiteral("TotalsPanel"));
    auto* T = new QGridLayout(Totals);
    T->addWidget(new QLabel(QStringLiteral("Case Budget"), Totals), 0, 1, Qt::AlignRight);
    T->addWidget(new QLabel(QStringLiteral("Client Budget"), Totals), 0, 2, Qt::AlignRight);
    FCaseBudgetLabel = AmountLabel("CaseBudgetLabel", Totals);
    T->addWidget(FCaseBudgetLabel, 1, 1);
    // The one figure in this panel the user can type; the others are labels that ShowTotals fills.
    FClientBudgetBox = Edit("ClientBudgetBox", Totals, true);
    T->addWidget(FClientBudgetBox, 1, 2);
    T->addWidget(new QLabel(QStringLiteral("Incurred Costs"), Totals), 2, 0);
    T->addWidget(new QLabel(QStringLiteral("Anticipated Costs"), Totals), 3, 0);
    T->addWidget(new QLabel(QStringLiteral("Total Costs:"), Totals), 4, 0);
    FIncurredLabel = AmountLabel("IncurredLabel", Totals);
    FAnticipatedLabel = AmountLabel("AnticipatedLabel", Totals);
    FTotalLabel = AmountLabel("TotalLabel", Totals);
    FClientIncurredLabel = AmountLabel("ClientIncurredLabel", Totals);
    FClientAnticipatedLabel = AmountLabel("ClientAnticipatedLabel", Totals);
    FClientTotalLabel = AmountLabel("ClientTotalLabel", Totals);
    T->addWidget(FIncurredLabel, 2, 1);
    T->addWidget(FAnticipatedLabel, 3, 1);
    T->addWidget(FTotalLabel, 4, 1);
    T->addWidget(FClientIncurredLabel, 2, 2);
    T->addWidget(FClientAnticipatedLabel, 3, 2);
    T->addWidget(FClientTotalLabel, 4, 2);
    G->addWidget(Totals, 0, 3, 7, 1);
    G->setColumnStretch(4, 1);

    // Exclusions, Assumptions
    QWidget* Exclusions = Page("ExclusionsPage");
    auto* E = new QVBoxLayout(Exclusions);
    E->addWidget(new QLabel(QStringLiteral("Other Exclusions"), Exclusions));
    FOtherExclusionBox = Memo("OtherExclusionBox", Exclusions, QStringLiteral("Other Exclusions"));
    E->addWidget(FOtherExclusionBox, 1);
    QWidget* Assumptions = Page("AssumptionsPage");
    auto* A = new QVBoxLayout(Assumptions);
    A->addWidget(new QLabel(QStringLiteral("Hourly Rate Assumptions"), Assumptions));
    FHourlyRateAssumptionsBox =
        Memo("HourlyRateAssumptionsBox", Assumptions, QStringLiteral("Hourly Rate Assumptions"));
    A->addWidget(FHourlyRateAssumptionsBox, 1);

    // Budget Costs
    QWidget* BudgetCosts = Page("BudgetCostsPage");
    auto* B = new QGridLayout(BudgetCosts);
    FIncludeBudgetPercentageCostsBox =
        Check("IncludeBudgetPercentageCostsBox", QStringLiteral("Include Budget % Costs"), BudgetCosts);
    FBudgetPercentageAutoBox = Check("BudgetPercentageAutoBox", QStringLiteral("Calculate automatically"), BudgetCosts);
    FBudgetPercentageFutureBox =
        Check("BudgetPercentageFutureBox", QStringLiteral("on future costs only"), BudgetCosts);
    B->addWidget(FIncludeBudgetPercentageCostsBox, 0, 0, 1, 2);
    B->addWidget(FBudgetPercentageAutoBox, 1, 0);
    B->addWidget(FBudgetPercentageFutureBox, 1, 1);
    FBudgetPercentage1Label = new QLabel(QStringLiteral("Budget Costs (1%)"), BudgetCosts);
    FBudgetPercentage1Label->setObjectName(QStringLiteral("BudgetPercentage1Label"));
    FBudgetPercentage2Label = new QLabel(QStringLiteral("Budget Procedure (2%)"), BudgetCosts);
    FBudgetPercentage2Label->setObjectName(QStringLiteral("BudgetPercentage2Label"));
    FBudgetPercentage1Box = Edit("BudgetPercentage1Box", BudgetCosts, true);
    FBudgetPercentage2Box = Edit("BudgetPercentage2Box", BudgetCosts, true);
    B->addWidget(FBudgetPercentage1Label, 2, 0);
    B->addWidget(FBudgetPercentage1Box, 2, 1);
    B->addWidget(FBudgetPercentage2Label, 3, 0);
    B->addWidget(FBudgetPercentage2Box, 3, 1);
    B->setRowStretch(4, 1);
    B->setColumnStretch(2, 1);

    // Variation
    QWidget* Variation = Page("VariationPage");
    auto* V = new QGridLayout(Variation);
    V->addWidget(new QLabel(QStringLiteral("Date of Service of Precedent T"), Variation), 0, 0);
    FPrecTDateBox = Edit("PrecTDateBox", Variation);
    V->addWidget(FPrecTDateBox, 0, 1);
    V->addWidget(new QLabel(QStringLiteral("Explanation for Variation"), Variation), 1, 0, 1, 2);
    FVariationDescBox = Memo("VariationDescBox", Variation, QStringLiteral("Explanation for Variation"));
    V->addWidget(FVariationDescBox, 2, 0, 1, 3);
    V->setColumnStretch(2, 1);

    // Opponent budget
    QWidget* Opponent = Page("OpponentBudgetPage");
    auto* O = new QGridLayout(Opponent);
    O->addWidget(new QLabel(QStringLiteral("Opponent Budget Name"), Opponent), 0, 0);
    FOpponentNameBox = Edit("OpponentNameBox", Opponent);
    O->addWidget(FOpponentNameBox, 0, 1);
    O->addWidget(new QLabel(QStringLiteral("Initials"), Opponent), 0, 2);
    FOpInitialsBox = Edit("OpInitialsBox", Opponent);
    FOpInitialsBox->setMaxLength(10);
    O->addWidget(FOpInitialsBox, 0, 3);
    FShowPreliminaryPointsBox =
        Check("ShowPreliminaryPointsBox", QStringLiteral("Show Preliminary Points"), Opponent);
    O->addWidget(FShowPreliminaryPointsBox, 1, 0);
    FIncludeInDiscussionBox = Check("IncludeInDiscussionBox", QStringLiteral("Include in Discussion"), Opponent);
    O->addWidget(FIncludeInDiscussionBox, 1, 1);
    FPreliminaryPointsBox = Memo("PreliminaryPointsBox", Opponent, QStringLiteral("Preliminary Points"));
    O->addWidget(FPreliminaryPointsBox, 2, 0, 1, 5);
    O->setColumnStretch(4, 1);
}

// Null when there is no bill, no case details or a budget of another class. The handlers ask again
// at each call, so they hold no pointer to a budget that may since have been replaced.
TCostsBudget* TCostsBudgetForm::CurrentBudget()
{
    TBill* Bill = Current->Bill();
    return Bill && Bill->CaseDetails() ? dynamic_cast<TCostsBudget*>(Bill->CaseDetails()->CostsBudget()) : nullptr;
}

// What the controls store ----------------------------------------------------------

void TCostsBudgetForm::ConnectControls()
{
    // The signal also comes when code sets the row, which is why FormShow and GetIndexedControl
    // block it around their own calls.
    connect(FPanelPageList, &QListWidget::currentRowChanged, this, [this] { PanelPageListClick(); });
    // A tab change made while FUpdating is set is not the user's choice and is passed over.
    connect(FTabSet, &QTabBar::currentChanged, this, [this](int Index) {
        if (!FUpdating)
            TabSetChange(Index);
    });
    connect(FAddBtn, &QPushButton::clicked, this, [this] { AddOpponentBudgetBtnClick(); });
    connect(FDeleteBtn, &QPushButton::clicked, this, [this] { DeleteOpponentBudgetBtnClick(); });

    using TGet = QString (TCostsBudget::*)() const;
    using TSet = void (TCostsBudget::*)(const QString&);
    // A date: ignored while it shows its creation text (CreationText empty:
    // no such test); stored only when it differs.
    const auto DateExit = [this](TkrEdit* Box, TkrDate* (TCostsBudget::*Date)() const, bool CreationTest) {
        // The budget and the getter are looked up when the box is left, not when it is connected,
        // so the handler works on whichever bill is current then.
        Box->OnExit = [this, Box, Date, CreationTest] {
            TCostsBudget* Budget = CurrentBudget();
            if (!Budget || FUpdating || (CreationTest && Box->text() == Box->objectName()))
                return;
            TkrDate* D = (Budget->*Date)();
            if (Box->text() != D->DateStr())
                D->SetDateStr(Box->text());
            // Shows the date's own text, so the box agrees with what is stored however it was
            // typed.
            Box->SetTextRemembered(D->DateStr());
        };
    };
    DateExit(FDateBox, &TCostsBudget::Date, true);
    DateExit(FCMCDateBox, &TCostsBudget::CMCDate, true);
    DateExit(FPrecTDateBox, &TCostsBudget::PrecTDate, false);

    // An amount: stored (when it differs, for the client budget); the box
    // shows the stored value's text again.
    const auto MoneyExit = [this](TkrEdit* Box, TGet Get, TSet Set, bool OnlyWhenDifferent) {
        // Stores first and then reads back, so the box ends up with the budget's own form of the
        // amount. With OnlyWhenDifferent set, leaving an unchanged box does not call the setter.
        Box->OnExit = [this, Box, Get, Set, OnlyWhenDifferent] {
            TCostsBudget* Budget = CurrentBudget();
            if (!Budget || FUpdating)
                return;
            if (!OnlyWhenDifferent || Box->text() != (Budget->*Get)())
                (Budget->*Set)(Box->text());
            Box->SetTextRemembered((Budget->*Get)());
        };
    };
    MoneyExit(FClientBudgetBox, &TCostsBudget::ClientBudgetStr, &TCostsBudget::SetClientBudgetStr, true);
    MoneyExit(FValueOfClaimBox, &TCostsBudget::ValueOfClaimStr, &TCostsBudget::SetValueOfClaimStr, false);
    MoneyExit(FValueOfCounterclaimBox, &TCostsBudget::ValueOfCounterClaimStr,
              &TCostsBudget::SetValueOfCounterClaimStr, false);
    MoneyExit(FValueOfAdditionalClaimBox, &TCostsBudget::ValueOfAdditionalClaimStr,
              &TCostsBudget::SetValueOfAdditionalClaimStr, false);
    MoneyExit(FBudgetPercentage1Box, &TCostsBudget::BudgetPercentage1Str, &TCostsBudget::SetBudgetPercentage1Str,
              false);
    MoneyExit(FBudgetPercentage2Box, &TCostsBudget::BudgetPercentage2Str, &TCostsBudget::SetBudgetPercentage2Str,
              false);

    using TGetText = const QString& (TCostsBudget::*)() const;
    // Compares the whole text first, so passing through a memo without typing does not touch the
    // budget.
    const auto MemoExit = [this](TkrMemo* Box, TGetText Get, TSet Set) {
        Box->OnExit = [this, Box, Get, Set] {
            TCostsBudget* Budget = CurrentBudget();
            if (Budget && !FUpdating && Box->toPlainText() != (Budget->*Get)())
                (Budget->*Set)(Box->toPlainText());
        };
    };
    MemoExit(FOtherExclusionBox, &TCostsBudget::OtherExclusion, &TCostsBudget::SetOtherExclusion);
    MemoExit(FHourlyRateAssumptionsBox, &TCostsBudget::HourlyRateAssumptions,
             &TCostsBudget::SetHourlyRateAssumptions);
    MemoExit(FVariationDescBox, &TCostsBudget::VariationDesc, &TCostsBudget::SetVariationDesc);

    using TGetBool = bool (TCostsBudget::*)() const;
    using TSetBool = void (TCostsBudget::*)(bool);
    // Rule is set for the two boxes on which the enabling of the percentage controls depends. The
    // rule is applied after the new value is stored.
    const auto Flag = [this](TkrCheckBox* Box, TGetBool Get, TSetBool Set, bool Rule) {
        Box->OnClick = [this, Box, Get, Set, Rule] {
            TCostsBudget* Budget = CurrentBudget();
            if (!Budget || FUpdating)
                return;
            // A click that leaves the box as the budget already has it calls no setter.
            if (Box->isChecked() != (Budget->*Get)())
                (Budget->*Set)(Box->isChecked());
            if (Rule)
                EnableBudgetPercentages();
        };
    };
    Flag(FCostsOfAssessmentBox, &TCostsBudget::CostsOfAssessment, &TCostsBudget::SetCostsOfAssessment, false);
    Flag(FIncludeOwnBudgetInDiscussionBox, &TCostsBudget::IncludeOwnBudgetInDiscussion,
         &TCostsBudget::SetIncludeOwnBudgetInDiscussion, false);
    Flag(FIncludeBudgetPercentageCostsBox, &TCostsBudget::IncludeBudgetPercentageCosts,
         &TCostsBudget::SetIncludeBudgetPercentageCosts, true);
    Flag(FBudgetPercentageAutoBox, &TCostsBudget::BudgetPercentageAuto, &TCostsBudget::SetBudgetPercentageAuto,
         true);
    Flag(FBudgetPercentageFutureBox, &TCostsBudget::BudgetPercentageFuture,
         &TCostsBudget::SetBudgetPercentageFuture, false);

    FBudgetCalcModeBox->OnClick = [this] {
        TBill* Bill = Current->Bill();
        // An index below 0 means that no item is chosen, and nothing is stored. The mode belongs
        // to the bill, so it needs no costs budget.
        if (Bill && !FUpdating && FBudgetCalcModeBox->ItemIndex() >= 0)
            Bill->SetBudgetCalcMode(FBudgetCalcModeBox->ItemIndex() == 1 ? bcmAllCosts : bcmBudget);
    };

    // The opponent page
    FOpponentNameBox->OnExit = [this] { OpponentNameExit(true); };
    FOpInitialsBox->OnExit = [this] { OpponentNameExit(false); };
    FShowPreliminaryPointsBox->OnClick = [this] {
        if (TOpponentBudget* B = CurrentOpponentBudget(); B && !FUpdating) {
            B->SetShowPreliminaryPoints(FShowPreliminaryPointsBox->isChecked());
            // The memo is only switched off, not emptied, so its text is still there when the box
            // is ticked again.
            FPreliminaryPointsBox->setEnabled(FShowPreliminaryPointsBox->isChecked());
        }
    };
    FPreliminaryPointsBox->OnExit = [this] {
        if (TOpponentBudget* B = CurrentOpponentBudget(); B && !FUpdating)
            B->SetPreliminaryPoints(FPreliminaryPointsBox->toPlainText());
    };
    FIncludeInDiscussionBox->OnClick = [this] {
        if (TOpponentBudget* B = CurrentOpponentBudget(); B && !FUpdating)
            B->SetIncludeInDiscussion(FIncludeInDiscussionBox->isChecked());
    };
}

// Both boxes are stored whichever was left, since the initials depend on the name. NameBoxLeft
// tells whether a new name may replace the initials shown.
void TCostsBudgetForm::OpponentNameExit(bool NameBoxLeft)
{
    TOpponentBudget* B = CurrentOpponentBudget();
    if (!B || FUpdating)
        return;
    // Asked before the new name is stored, while the answer still concerns the old name and its
    // initials. Initials the user has chosen fail the test and stay.
    if (NameBoxLeft && B->AutoInitials())
        FOpInitialsBox->setText(WordInitials(FOpponentNameBox->text()));
    // The name goes first: the budget compares the initials with those of its name to decide
    // whether they are the user's own.
    B->SetOpponentName(FOpponentNameBox->text());
    B->SetOpponentInitials(FOpInitialsBox->text());
    FOpponentNameBox->SetTextRemembered(B->OpponentName());
    FOpInitialsBox->SetTextRemembered(B->OpponentInitials());
    // A single ampersand in a tab's text would be taken as a shortcut mark, so it is doubled. The
    // current tab is an opponent's here, or there would have been no budget above.
    FTabSet->setTabText(FTabSet->currentIndex(), DoubleAmpersands(B->OpponentName()));
}

// The amounts can be typed only when the costs are included and not calculated automatically. With
// both boxes ticked, "automatically" and "future costs only" stay enabled while the two amounts
// and their labels go grey.
void TCostsBudgetForm::EnableBudgetPercentages()
{
    const bool Include = FIncludeBudgetPercentageCostsBox->isChecked();
    const bool Amounts = Include && !FBudgetPercentageAutoBox->isChecked();
    FBudgetPercentageAutoBox->setEnabled(Include);
    FBudgetPercentageFutureBox->setEnabled(Include);
    FBudgetPercentage1Box->setEnabled(Amounts);
    FBudgetPercentage2Box->setEnabled(Amounts);
    for (QLabel* L : {FBudgetPercentage1Label, FBudgetPercentage2Label}) {
        QPalette P = L->palette();
        P.setColor(QPalette::WindowText, Amounts ? QColor(Qt::black) : QColor(192, 192, 192));
        L->setPalette(P);
    }
}

// Refresh, tabs and pages ----------------------------------------------------------

void TCostsBudgetForm::UpdateControls()
{
    TkrModeless::UpdateControls();
    TBill* Bill = Current->Bill();
    TCostsBudget* Budget = CurrentBudget();
    // The boxes that are switched off as a group when there is no bill or no budget, and on again
    // when there is.
    const QList<QWidget*> Boxes{FDateBox, FCMCDateBox, FClientBudgetBox, FCostsOfAssessmentBox,
                                FIncludeOwnBudgetInDiscussionBox, FOtherExclusionBox, FHourlyRateAssumptionsBox,
                                FIncludeBudgetPercentageCostsBox, FBudgetPercentageAutoBox, FBudgetPercentage1Box,
                                FBudgetPercentage2Box, FValueOfClaimBox, FValueOfCounterclaimBox,
                                FValueOfAdditionalClaimBox};
    FUpdating = true;
    // Clears the flag on the early return as well; left set, it would stop the handlers from
    // storing what the user enters.
    const auto Done = qScopeGuard([this] { FUpdating = false; });
    if (!Bill || !Budget) {
        for (TkrEdit* E : {FDateBox, FCMCDateBox, FClientBudgetBox})
            E->SetTextRemembered(QString());
        FOtherExclusionBox->clear();
        FHourlyRateAssumptionsBox->clear();
        for (QWidget* W : Boxes)
            W->setEnabled(false);
        return;
    }
    for (QWidget* W : Boxes)
        W->setEnabled(true);
    FBudgetCalcModeBox->SetItemIndex(Bill->BudgetCalcMode() == bcmAllCosts ? 1 : 0);
    FDateBox->SetTextRemembered(Budget->Date()->DateStr());
    FCMCDateBox->SetTextRemembered(Budget->CMCDate()->DateStr());
    FPrecTDateBox->SetTextRemembered(Budget->PrecTDate()->DateStr());
    FClientBudgetBox->SetTextRemembered(Budget->ClientBudgetStr());
    FBudgetPercentage1Box->SetTextRemembered(Budget->BudgetPercentage1Str());
    FBudgetPercentage2Box->SetTextRemembered(Budget->BudgetPercentage2Str());
    FValueOfClaimBox->SetTextRemembered(Budget->ValueOfClaimStr());
    FValueOfCounterclaimBox->SetTextRemembered(Budget->ValueOfCounterClaimStr());
    FValueOfAdditionalClaimBox->SetTextRemembered(Budget->ValueOfAdditionalClaimStr());
    // Setting the same text again would move the cursor and drop the memo's own undo history, so
    // equal text is left alone.
    const auto SetMemo = [](TkrMemo* Box, const QString& Text) {
        if (Box->toPlainText() != Text)
            Box->setPlainText(Text);
    };
    SetMemo(FOtherExclusionBox, Budget->OtherExclusion());
    SetMemo(FHourlyRateAssumptionsBox, Budget->HourlyRateAssumptions());
    SetMemo(FVariationDescBox, Budget->VariationDesc());
    FCostsOfAssessmentBox->setChecked(Budget->CostsOfAssessment());
    FIncludeOwnBudgetInDiscussionBox->setChecked(Budget->IncludeOwnBudgetInDiscussion());
    FIncludeBudgetPercentageCostsBox->setChecked(Budget->IncludeBudgetPercentageCosts());
    FBudgetPercentageAutoBox->setChecked(Budget->BudgetPercentageAuto());
    FBudgetPercentageFutureBox->setChecked(Budget->BudgetPercentageFuture());
    // Comes after the check boxes are set, because it reads them, and after the loop that enables
    // the whole group, because it switches some of those boxes off again.
    EnableBudgetPercentages();
    // Cleared before the tabs are rebuilt; UpdateTabs and TabSetChange set the flag again for
    // their own part.
    FUpdating = false;
    UpdateTabs(FTabSet->currentIndex());
}

// Rebuilds the opponents' tabs from the bill's list and selects Index. Used after a refresh, a
// deletion or a jump to a control, when the names or their number may have changed.
void TCostsBudgetForm::UpdateTabs(int Index)
{
    TBill* Bill = Current->Bill();
    {
        FUpdating = true;
        // Removing the selected tab would report a change of tab for each step; the change is made
        // once, at the end.
        const QSignalBlocker Block(FTabSet);
        while (FTabSet->count() > 1)
            FTabSet->removeTab(FTabSet->count() - 1);
        TkrDataList* Budgets = Bill ? Bill->OpponentBudgets() : nullptr;
        // Without a list no tab is added. Tab n is later taken for item n - 1, which holds as long
        // as the list contains nothing but opponent budgets.
        for (int i = 0; Budgets && i < Budgets->Count(); ++i)
            if (auto* B = dynamic_cast<TOpponentBudget*>(Budgets->GetItem(i)))
                FTabSet->addTab(DoubleAmpersands(B->OpponentName()));
        FUpdating = false;
    }
    // A tab that no longer exists falls back to the own budget: with tabs 0 and 1 left, Index 2
    // becomes 0.
    if (Index < 0 || Index >= FTabSet->count())
        Index = 0;
    {
        const QSignalBlocker Block(FTabSet);
        FTabSet->setCurrentIndex(Index);
    }
    // The change runs whether the selection moved or not: after an undo the
    // budget at the same place may be another.
    TabSetChange(Index);
}

// Switches grid, page and boxes to NewTab. The tab bar must already stand on that tab, because
// CurrentOpponentBudget goes by the bar and not by the argument; the callers set it first with its
// signals blocked.
void TCostsBudgetForm::TabSetChange(int NewTab)
{
    // Closes an open editor before the grid turns to another budget's phases.
    FOpponentPhasesGrid->HideEditor();
    FPhasesGrid->setVisible(NewTab == 0);
    FOpponentPhasesGrid->setVisible(NewTab > 0);
    EnablePanels(NewTab);
    if (NewTab <= 0) {
        FPageControl->setCurrentWidget(FOwnSheet);
        FPhasesGrid->update();
        FDeleteBtn->setEnabled(false);
        // -1 tells the list that no opponent budget is current, the counterpart of NewTab - 1
        // below.
        SetCurrentOpponentBudgetIndex(-1);
        return;
    }
    FPageControl->setCurrentWidget(FOpponentSheet);
    // The focus stays where it is during an undo or redo, and while the window is hidden.
    if (!(Hub() && Hub()->UndoRedoInProgress()) && isVisible())
        FOpponentPhasesGrid->setFocus(Qt::OtherFocusReason);
    SetCurrentOpponentBudgetIndex(NewTab - 1);
    if (TOpponentBudget* B = CurrentOpponentBudget()) {
        // Filling the boxes must not be taken for input, which would write the values back to the
        // budget.
        FUpdating = true;
        FOpponentNameBox->SetTextRemembered(B->OpponentName());
        FOpInitialsBox->SetTextRemembered(B->OpponentInitials());
        FShowPreliminaryPointsBox->setChecked(B->ShowPreliminaryPoints());
        if (FPreliminaryPointsBox->toPlainText() != B->PreliminaryPoints())
            FPreliminaryPointsBox->setPlainText(B->PreliminaryPoints());
        // The click handler is silenced by the flag, so the memo's enabling is set here directly.
        FPreliminaryPointsBox->setEnabled(B->ShowPreliminaryPoints());
        FIncludeInDiscussionBox->setChecked(B->IncludeInDiscussion());
        FUpdating = false;
    }
    FOpponentPhasesGrid->ResetGridList();
    FDeleteBtn->setEnabled(true);
}

// A negative TabIndex means the current tab. Row 0 shows General for the own budget and the
// opponent page for an opponent's; the other rows show the page of their own number under any tab.
// With tab 2, row 0 gives the opponent page and row 3 gives page 3. With no row selected the page
// stays.
void TCostsBudgetForm::EnablePanels(int TabIndex)
{
    if (TabIndex < 0)
        TabIndex = FTabSet->currentIndex();
    const int Row = FPanelPageList->currentRow();
    if (Row > 0)
        FPanelPageControl->setCurrentIndex(Row);
    else if (Row == 0)
        FPanelPageControl->setCurrentIndex(TabIndex > 0 ? pgOpponentBudget : pgGeneral);
}

int TCostsBudgetForm::TabIndex() const { return FTabSet->currentIndex(); }

// Tab 0 gives i = -1 and so null. The upper limit also covers the moment after a deletion when the
// list is already shorter than the row of tabs.
TOpponentBudget* TCostsBudgetForm::CurrentOpponentBudget() const
{
    TBill* Bill = Current->Bill();
    TkrDataList* Budgets = Bill ? Bill->OpponentBudgets() : nullptr;
    const int i = FTabSet->currentIndex() - 1;
    return Budgets && i >= 0 && i < Budgets->Count() ? dynamic_cast<TOpponentBudget*>(Budgets->GetItem(i))
                                                     : nullptr;
}

void TCostsBudgetForm::SetCurrentOpponentBudgetIndex(int Index)
{
    if (TBill* Bill = Current->Bill(); Bill && Bill->OpponentBudgets())
        Bill->OpponentBudgets()->SetCurrentItemIndex(Index);
}

// Orders phases by identifier, with 1, -1 or 0 as the result. It compares instead of subtracting,
// so distant identifiers cannot overflow. Neither pointer may be null.
int TCostsBudgetForm::SpecialGridCreationSort(const TCostsBudgetPhase* A, const TCostsBudgetPhase* B)
{
    if (A->PhaseID() > B->PhaseID())
        return 1;
    return A->PhaseID() < B->PhaseID() ? -1 : 0;
}

void TCostsBudgetForm::DeleteOpponentBudgetBtnClick()
{
    TBill* Bill = Current->Bill();
    TOpponentBudget* B = CurrentOpponentBudget();
    if (!Bill || !B)
        return;
    // The place in the bill's list, one below the tab's number; CurrentOpponentBudget has already
    // confirmed that it exists.
    const int i = FTabSet->currentIndex() - 1;
    const QString Name = B->OpponentName();
    // No is the default answer, and nothing is touched before the user has chosen.
    if (Prompt().Ask(QStringLiteral("You are about to delete the opponent budget ") + Name
                         + QStringLiteral(". Do you want to continue?"),
                     TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::No)
        == TPromptAnswer::No)
        return;
    // The undo entry is made while the budget is still in the list. Without a hub, or when no
    // entry is given, the deletion goes ahead without one.
    if (TCommandHub* H = Hub())
        if (auto Entry = H->CreateUserEditNotAdded(udDeleteOpponentBudget, Name, QString(), wtCostsBudget)) {
            Entry->SetDataType(dtOpponentBudgetPhases);
            Entry->SetField(QStringLiteral("Opponent Name"));
            H->AddUserEdit(std::move(Entry), false);
        }
    // The editor may stand on a phase of the budget about to go, so it is closed before the
    // deletion.
    FOpponentPhasesGrid->HideEditor();
    Bill->OpponentBudgets()->Delete(i, true);
    const int Count = Bill->OpponentBudgets()->Count();
    // Selects the budget that moved into the gap, or else the new last one. With three opponents,
    // deleting i = 1 leaves 2 and selects tab 2; deleting i = 2 also selects tab 2, now the last.
    // Deleting the sole opponent gives Count 0 and the own tab.
    UpdateTabs(i < Count ? i + 1 : Count);
    if (FTabSet->currentIndex() > 0)
        FOpponentPhasesGrid->ResetGridList();
    else
        FPhasesGrid->RefreshGrid();
    EnablePanels(-1);
}

void TCostsBudgetForm::AddOpponentBudgetBtnClick()
{
    TBill* Bill = Current->Bill();
    if (!Bill)
        return;
    TNewOpponentBudgetForm Dialog(this);
    Dialog.OpponentNameBox()->setText(TNewOpponentBudgetForm::ProposedName(*Bill));
    // ExecNewOpponentDialog, when set, runs in place of the modal dialog and supplies the result.
    const int Result = ExecNewOpponentDialog ? ExecNewOpponentDialog(Dialog) : Dialog.exec();
    if (Result != QDialog::Accepted)
        return;
    // The undo entry comes before the budget is added; its new value follows once the budget has
    // its name. It may be null, hence the test below.
    TUserEdit* Entry = UndoUI->CreateUserEdit(udAddOpponentBudget, dtOpponentBudgetPhases, QList<TkrObj*>(), wtCostsBudget);
    auto* Budget = static_cast<TOpponentBudget*>(Bill->OpponentBudgets()->Add(nullptr, -1));
    // Name before initials, as in OpponentNameExit, so that the initials are judged against the
    // right name.
    Budget->SetOpponentName(Dialog.OpponentNameBox()->text());
    Budget->SetOpponentInitials(Dialog.InitialsBox()->text());
    if (Entry)
        Entry->SetNewValue(Budget->OpponentName());
    // The default phases come before the import, which puts figures into phases whose names match
    // and adds others for unknown labels.
    TBill::CreateDefaultPhases(Budget->Phases());
    if (Dialog.XLSBox()->isChecked()) {
        const QString FileName = Dialog.XLSFileNameBox()->text();
        if (!QFileInfo::exists(FileName)) {
            Prompt().ShowMessage(QStringLiteral("Cannot open Excel file ") + FileName, TPromptKind::Error);
            return;
        }
        try {
            kr::ImportOpponentWorkbook(*Budget, FileName);
        } catch (const EkrException& E) {
            // The budget keeps its default phases; the tab is shown.
            Prompt().ShowMessage(E.Message(), TPromptKind::Error);
        }
    }
    {
        // With the signals blocked the change of tab is handled once, by the call that follows.
        const QSignalBlocker Block(FTabSet);
        FTabSet->addTab(DoubleAmpersands(Dialog.OpponentNameBox()->text()));
        FTabSet->setCurrentIndex(FTabSet->count() - 1);
    }
    TabSetChange(FTabSet->currentIndex());
    if (FTabSet->currentIndex() > 0)
        FOpponentPhasesGrid->ResetGridList();
    else
        FPhasesGrid->RefreshGrid();
    EnablePanels(-1);
}

void TCostsBudgetForm::Commit()
{
    TkrModeless::Commit();
    // The focused box's exit runs once more after the current message, so
    // that what it shows is what is stored.
    QWidget* Focus = QApplication::focusWidget();
    // Null when the focus is on a memo or elsewhere; the date test below needs the edit's text and
    // so checks for it.
    auto* Box = dynamic_cast<TkrEdit*>(Focus);
    const QList<QWidget*> Again{FOtherExclusionBox, FHourlyRateAssumptionsBox, FClientBudgetBox, FOpponentNameBox,
                                FOpInitialsBox, FValueOfClaimBox, FValueOfCounterclaimBox,
                                FValueOfAdditionalClaimBox, FBudgetPercentage1Box, FBudgetPercentage2Box};
    // A date box still showing its object name has not been filled, so its exit is not repeated.
    const bool Date = (Focus == FDateBox || Focus == FCMCDateBox) && Box && Box->text() != Box->objectName();
    // Focus is also the timer's context object: if the widget is destroyed before the timer fires,
    // the call is dropped.
    if (Focus && (Date || Again.contains(Focus)))
        QTimer::singleShot(0, Focus, [Focus] {
            if (auto* Exit = dynamic_cast<TkrExitNotified*>(Focus))
                Exit->ControlExit();
        });
}

// Brings the control for Index into view and returns it, or null for an unknown number. Negative
// numbers lead to an opponent's name: -1 is the first opponent on tab 1 and -3 the third on tab 3.
QWidget* TCostsBudgetForm::GetIndexedControl(int Index)
{
    // The row is set silently and the page then chosen by EnablePanels for the current tab, so a
    // needed change of tab must come before Show.
    const auto Show = [this](int Row, QWidget* Control) {
        {
            const QSignalBlocker Block(FPanelPageList);
            FPanelPageList->setCurrentRow(Row);
        }
        EnablePanels(-1);
        return Control;
    };
    if (Index < 0) {
        // The name of the opponent budget at -1 - Index: its tab first.
        UpdateTabs(-Index);
        return Show(0, FOpponentNameBox);
    }
    switch (Index) {
    // Row 0 shows the General page only under the own tab, so that tab is selected first. The
    // exclusions and variation pages are the same under every tab and leave it alone.
    case 0: UpdateTabs(0); return Show(0, FDateBox);
    case 1: UpdateTabs(0); return Show(0, FCMCDateBox);
    case 2: return Show(pgExclusions, FOtherExclusionBox);
    case 3: return Show(pgVariation, FPrecTDateBox);
    case 4: return Show(pgVariation, FVariationDescBox);
    default: return nullptr;
    }
}

// Life ------------------------------------------------------------------------------

void TCostsBudgetForm::FormShow()
{
    SetCommonName(QStringLiteral("Costs Budget Window"));
    FPageControl->setCurrentWidget(FOwnSheet);
    FOpponentPhasesGrid->hide();
    // Cleared before the totals are asked for below, since a window that was closed and is shown
    // again would otherwise refuse them.
    FClosing = false;
    TkrModeless::FormShow();
    FPhasesGrid->Initialise();
    FPhasesGrid->ResetGridList();
    FPhasesGrid->SetFirstColumn();
    FOpponentPhasesGrid->Initialise();
    SetCurrentOpponentBudgetIndex(-1);
    UpdateControls();
    // The window opens on the own budget, whichever tab UpdateControls kept.
    UpdateTabs(0);
    {
        const QSignalBlocker Block(FPanelPageList);
        FPanelPageList->setCurrentRow(0);
    }
    EnablePanels(0);
    // Must come before UpdateTotals, which returns at once while this is set.
    FDontRestart = false;
    UpdateTotals();
    FPhasesGrid->RefreshButtons();
    FDeleteBtn->setEnabled(false);
    const bool Budgeting = Karvell->BudgetEdition();
    FCostsOfAssessmentBox->setVisible(!Budgeting);
    FLabel7->setVisible(!Budgeting);
    FCourtFeesBox->hide();
    // Remembered so that LocalSettingsChanged can tell whether the colour choice has changed.
    FShownColours = int(Karvell->Options().BudgetColours());
}

void TCostsBudgetForm::FormClose()
{
    // Set before anything else: from now on no new run is started here, and a run that ends later
    // changes no label.
    FClosing = true;
    FCalcTimer->stop();
    TkrModeless::FormClose();
}

void TCostsBudgetForm::LocalSettingsChanged()
{
    TkrModeless::LocalSettingsChanged();
    const int Colours = int(Karvell->Options().BudgetColours());
    // Another colour choice alters only how the figures are painted, so they are shown again
    // without a new calculation.
    if (Colours != FShownColours) {
        FShownColours = Colours;
        ShowTotals();
    }
}

// The calculation -------------------------------------------------------------------

void TCostsBudgetForm::UpdateTotals()
{
    // Starts a run, puts it off or drops the request. It is dropped while the window is closing,
    // while restarting is held back, or without a hub or bill.
    TCommandHub* H = Hub();
    if (FClosing || FDontRestart || !H)
        return;
    // While a run is going or the hub is updating, the request waits for the timer. A timer
    // already running is not restarted, so many requests end in one run and cannot keep pushing it
    // back.
    if (H->CBCalc().Thread() || FCalculating || H->IsUpdating()) {
        if (!FCalcTimer->isActive())
            FCalcTimer->start();
        return;
    }
    TBill* Bill = Current->Bill();
    if (!Bill)
        return;
    // The worker adds into calculators of its own: the phases keep the
    // figures shown until the run's are handed to them.
    FCalculating = true;
    H->CBCalc().Start(*Bill);
}

void TCostsBudgetForm::CalcTimerTimer()
{
    FCalcTimer->stop();
    UpdateTotals();
}

// Stops a run this window is waiting for. With DontRestart it also holds back new ones until the
// calling command has ended.
void TCostsBudgetForm::StopCalcThread(bool DontRestart)
{
    TCommandHub* H = Hub();
    if (H && H->CBCalc().Thread() && FCalculating) {
        // Cleared before the stop, so the window no longer counts the run as its own.
        FCalculating = false;
        H->CBCalc().Stop(2000, 50);
    }
    // Further calls before the timer fires find the flag set and queue no second restart.
    if (DontRestart && !FDontRestart) {
        FDontRestart = true;
        // The command that asked (a save, an open, a new file, the local
        // settings) ends before the event loop runs again, whether it was
        // done or cancelled: then the window recalculates again.
        QTimer::singleShot(0, this, [this] {
            FDontRestart = false;
            UpdateTotals();
        });
    }
}

// Takes over the end of a run: the totals first, then the grid columns whose amounts the run may
// have changed.
void TCostsBudgetForm::DisplayTotals()
{
    if (!FClosing) {
        ShowTotals();
        if (TCommandHub* H = Hub())
            for (TkrGridCol Col : {cgcIncurredAmount, cgcAnticipatedAmount, cgcBudgetVariationAmount, cgcTotalAmount,
                                   cgcPrevInc, cgcPrevAnt, cgcOSIncurredNonCounselDisbs, cgcOSIncurredCounsel,
                                   cgcOSIncurredProfit, cgcOSAnticipatedNonCounselDisbs, cgcOSAnticipatedCounsel,
                                   cgcOSAnticipatedProfit, cgcOSAnticipatedTime})
                H->UpdateVisibleColumn(Col);
    }
    // Cleared even when the window is closing, or the next run after it is shown again would wait
    // for an end already past.
    FCalculating = false;
}

void TCostsBudgetForm::CalculationAbandoned()
{
    // A stopped run was already let go by its stop; a failed one leaves the
    // totals shown and the next request free to run.
    FCalculating = false;
}

// Adds up the figures the phases hold now and paints the labels by their share of the budgets. It
// calculates no phase, so it can also be called for a change of colours alone.
void TCostsBudgetForm::ShowTotals()
{
    TBill* Bill = Current->Bill();
    TkrDataList* Phases = Bill ? Bill->CostsBudgetPhases() : nullptr;
    Currency ClientIncurred, ClientAnticipated, CaseIncurred, CaseAnticipated, CaseBudget;
    for (int i = 0; Phases && i < Phases->Count(); ++i) {
        auto* P = dynamic_cast<TCostsBudgetPhase*>(Phases->GetItem(i));
        if (!P)
            continue;
        // The client's sums take in all phases, the case's sums just the exportable ones. With 100
        // incurred on an exportable phase and 40 on another, the case shows 100 and the client
        // 140.
        ClientIncurred += P->Incurred();
        ClientAnticipated += P->Anticipated();
        if (P->Exportable()) {
            CaseIncurred += P->Incurred();
            CaseAnticipated += P->Anticipated();
            CaseBudget += P->Budget();
        }
    }
    const Currency CaseTotal = CaseIncurred + CaseAnticipated;
    const Currency ClientTotal = ClientIncurred + ClientAnticipated;
    FCaseBudgetLabel->setText(Amount(CaseBudget));
    FIncurredLabel->setText(Amount(CaseIncurred));
    FAnticipatedLabel->setText(Amount(CaseAnticipated));
    FTotalLabel->setText(Amount(CaseTotal));
    FClientIncurredLabel->setText(Amount(ClientIncurred));
    FClientAnticipatedLabel->setText(Amount(ClientAnticipated));
    FClientTotalLabel->setText(Amount(ClientTotal));

    const bool AllCosts = Bill && Bill->BudgetCalcMode() == bcmAllCosts;
    Paint(FIncurredLabel, -1, QString());
    // Without a case budget above zero there is no percentage to show, and the division in
    // BudgetPercentRoundedUp would have no valid divisor.
    if (CaseBudget <= Currency()) {
        Paint(FAnticipatedLabel, -1, QString());
        Paint(FTotalLabel, -1, QString());
    } else {
        // A label that is not coloured is painted plain, which also removes the colour and hint of
        // the other calculation mode. For a budget of 1000.00, a value of 1000.50 is 100.05 per
        // cent and shows as 101.
        const auto Case = [&CaseBudget](QLabel* Label, Currency Value, bool Coloured) {
            if (!Coloured) {
                Paint(Label, -1, QString());
                return;
            }
            const int32_t P = BudgetPercentRoundedUp(Value.Raw(), CaseBudget.Raw());
            Paint(Label, BudgetVarianceColour(P), QString::number(P) + QStringLiteral("% of costs budget"));
        };
        // The mode picks the one figure compared with the case budget: the total when incurred
        // costs count too, otherwise the anticipated costs.
        Case(FAnticipatedLabel, CaseAnticipated, !AllCosts);
        Case(FTotalLabel, CaseTotal, AllCosts);
    }
    const TCostsBudget* Budget = CurrentBudget();
    // With no costs budget this is zero, and the three client labels are then painted plain.
    const Currency Client = Budget ? Budget->ClientBudget() : Currency();
    for (auto [Label, Value] : {std::pair{FClientIncurredLabel, ClientIncurred},
                                std::pair{FClientAnticipatedLabel, ClientAnticipated},
                                std::pair{FClientTotalLabel, ClientTotal}}) {
        if (Client <= Currency()) {
            Paint(Label, -1, QString());
            continue;
        }
        // All three client figures are measured against the client budget whatever the mode, with
        // the usage colours instead of the variance colours.
        const int32_t P = BudgetPercentRoundedUp(Value.Raw(), Client.Raw());
        Paint(Label, BudgetUsageColour(P), QString::number(P) + QStringLiteral("% of client budget"));
    }
}

void RegisterCostsBudgetWindow(TCommandHub& Hub, TCostsBudgetForm*& Slot)
{
    // The opener keeps a reference to Slot, so the variable must live as long as the hub may call
    // it. It holds the window's single instance.
    Hub.RegisterOpener(wtCostsBudget, [&Slot] { TkrModeless::CreateSingleInstance(Slot, wtCostsBudget); });
}

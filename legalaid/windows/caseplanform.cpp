/*
 * Lets the user edit the case plan of the current bill in a modeless window, one section at a
 * time. The section list picks what is shown: LoadSection copies that section from the plan into
 * one of three stacked pages, and SaveSection writes narrative text, chances of success and the
 * two include options back. Controls on the general and events pages skip SaveSection and write to
 * the plan from their own handlers as they are left or clicked. FUpdating is set while a load
 * runs, and the writing handlers test it so that filling a control is not taken for an edit. The
 * events page also holds the fee rates, which follow from four radio choices and can be overtyped
 * cell by cell in a grid.
 */
#include "legalaid/windows/caseplanform.h"

#include "core/bill/bill.h"
#include "core/calc/feetables.h"
#include "core/casefile/current.h"
#include "core/casefile/useredit.h"
#include "core/framework/karvell.h"
#include "core/framework/prompt.h"
#include "core/model/casedetails.h"
#include "core/model/krdate.h"
#include "grid/wrappers/krcheckbox.h"
#include "grid/wrappers/kredit.h"
#include "grid/wrappers/krmemo.h"
#include "hub/commandhub.h"
#include "legalaid/caseplan.h"
#include "legalaid/eventrates.h"
#include "legalaid/windows/caseplanwindowrules.h"
#include "reference/presets/presetsbase.h"
#include "windows/base/formmessages.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QColor>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

enum TPage : int { pgGeneral, pgEvents, pgNarrative };

using TTextGetter = const QString& (TCasePlan::*)() const;
using TTextSetter = void (TCasePlan::*)(const QString&);
using TChanceGetter = int32_t (TCasePlan::*)() const;
using TChanceSetter = void (TCasePlan::*)(int32_t);

// A narrative section: its text and, for the three issues, the chance of
// success with the message a chance that is no whole number gives.
struct TNarrative
{
    // Section is the key that NarrativeOf searches by. The last three members are set together or
    // left null together, and both LoadSection and SaveSection test GetChance alone before they
    // use the other two.
    TCasePlanSec Section;
    TTextGetter Get;
    TTextSetter Set;
    TChanceGetter GetChance = nullptr;
    TChanceSetter SetChance = nullptr;
    const char* ChanceName = nullptr;
};

// Binds each narrative section to its accessors in the plan, so that one page and one pair of load
// and save routines serve them. A section missing here, such as cpsGeneral or cpsEvents, has no
// narrative, and SaveSection then writes nothing. A new narrative section needs a row here, or its
// page would show without its text being loaded or saved.
const TNarrative Narratives[] = {
    {cpsObjectives, &TCasePlan::Objectives, &TCasePlan::SetObjectives},
    {cpsCaseAnalysis, &TCasePlan::CaseAnalysis, &TCasePlan::SetCaseAnalysis},
    {cpsLiability, &TCasePlan::Liability, &TCasePlan::SetLiability, &TCasePlan::LiabilitySuccess,
     &TCasePlan::SetLiabilitySuccess, "liability"},
    {cpsCausation, &TCasePlan::Causation, &TCasePlan::SetCausation, &TCasePlan::CausationSuccess,
     &TCasePlan::SetCausationSuccess, "causation"},
    {cpsLimitation, &TCasePlan::Limitation, &TCasePlan::SetLimitation, &TCasePlan::LimitationSuccess,
     &TCasePlan::SetLimitationSuccess, "limitation"},
    {cpsQuantum, &TCasePlan::Quantum, &TCasePlan::SetQuantum},
    {cpsLegalIssues, &TCasePlan::LegalIssues, &TCasePlan::SetLegalIssues},
    {cpsFavourableFacts, &TCasePlan::FavourableFacts, &TCasePlan::SetFavourableFacts},
    {cpsUnfavourableFacts, &TCasePlan::UnfavourableFacts, &TCasePlan::SetUnfavourableFacts},
    {cpsFundingCode, &TCasePlan::FundingCodeAssessment, &TCasePlan::SetFundingCodeAssessment},
    {cpsCaseTheory, &TCasePlan::CaseTheory, &TCasePlan::SetCaseTheory},
    {cpsRates, &TCasePlan::RatesApplied, &TCasePlan::SetRatesApplied},
    {cpsCostSharing, &TCasePlan::CostSharing, &TCasePlan::SetCostSharing},
    {cpsCaseManagement, &TCasePlan::TeamPersonnelInternal, &TCasePlan::SetTeamPersonnelInternal},
    {cpsExperts, &TCasePlan::Experts, &TCasePlan::SetExperts},
    {cpsDistantCounsel, &TCasePlan::DistantCounselJustification, &TCasePlan::SetDistantCounselJustification},
};

const TNarrative* NarrativeOf(TCasePlanSec Section)
{
    // A linear search is enough for so short a table, and the pointer returned stays valid because
    // the table is static.
    for (const TNarrative& N : Narratives)
        if (N.Section == Section)
            return &N;
    // Null is an ordinary answer, meaning that the section has a page of its own. Callers must
    // test for it.
    return nullptr;
}

const QStringList& Answers()
{
    // The order matters: the position of an answer is cast straight to TClaim1Bool when it is
    // stored and back again when it is shown, so "No" stands for the value 1. The list is built
    // once and shared by the three groups.
    static const QStringList Items{QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Unknown")};
    return Items;
}

void NumbersOnly()
{
    Prompt().ShowMessage(QStringLiteral("Numbers only please."), TPromptKind::Information);
}

QString RateText(const TEventRate* Rate, int Col)
{
    // Columns 1, 3 and 5 exist for each kind of rate, so they are answered before the kind is
    // looked at.
    switch (Col) {
    case 1: return Rate->EventStr();
    case 3: return Rate->OverRunStr();
    case 5: return Rate->UnderRunStr();
    default: break;
    }
    // The remaining amounts exist only in solicitor rates. A counsel rate fails the cast and gives
    // empty text, as does column 0, whose description is handled by the callers.
    const auto* Sol = dynamic_cast<const TSolicitorEventRate*>(Rate);
    if (!Sol)
        return QString();
    switch (Col) {
    case 2: return Sol->EventWithCounselStr();
    case 4: return Sol->OverRunWithCounselStr();
    case 6: return Sol->UnderRunWithCounselStr();
    case 7: return Sol->NoAttendanceStr();
    default: return QString();
    }
}

bool SetRateText(TEventRate* Rate, int Col, const QString& Text)
{
    // Must pair the same columns with the same amounts as RateText does, because CellValidate
    // stores through one and reads back through the other.
    switch (Col) {
    case 1: return Rate->SetEventStr(Text);
    case 3: return Rate->SetOverRunStr(Text);
    case 5: return Rate->SetUnderRunStr(Text);
    default: break;
    }
    auto* Sol = dynamic_cast<TSolicitorEventRate*>(Rate);
    // True here means that nothing was refused. A column the rate does not have is passed over
    // quietly, since false would make CellValidate show the numbers message.
    if (!Sol)
        return true;
    switch (Col) {
    case 2: return Sol->SetEventWithCounselStr(Text);
    case 4: return Sol->SetOverRunWithCounselStr(Text);
    case 6: return Sol->SetUnderRunWithCounselStr(Text);
    case 7: return Sol->SetNoAttendanceStr(Text);
    default: return true;
    }
}

// Which cells of a row of the kind can be edited.
bool CellEditable(TEventFEType Kind, int Col, bool SolicitorAdvocate)
{
    // LoadEventRates uses this to set flags and colours, and CellValidate asks again before it
    // stores, so a rule changed here holds for both display and input. For example, column 4 of a
    // solicitor row is open only with a solicitor advocate, while column 7 of that row is open
    // under any scheme.
    switch (Col) {
    case 0:
    case 1:
    case 3:
    case 5: return true;
    case 2:
    case 4:
    case 6: return Kind == ertSolicitor && SolicitorAdvocate;
    case 7: return Kind == ertSolicitor;
    default: return false;
    }
}

QColor KindColour(TEventFEType Kind)
{
    switch (Kind) {
    case ertSolicitor: return QColor(200, 200, 245);
    case ertJunior: return QColor(200, 245, 200);
    case ertLeader: return QColor(245, 200, 200);
    }
    // Reached only by a value outside the three enumerators.
    return QColor(Qt::white);
}

} // namespace

TCasePlanForm::TCasePlanForm(QWidget* Parent) : TkrModeless(Parent)
{
    // The pages are built first and the handlers attached at the end, so that filling the controls
    // here does not run code that reads the plan or controls not yet created.
    auto* Outer = new QHBoxLayout(ClientArea());
    Outer->setContentsMargins(0, 0, 0, 0);
    auto* Splitter = new QSplitter(Qt::Horizontal, ClientArea());
    Splitter->setObjectName(QStringLiteral("Splitter"));
    Outer->addWidget(Splitter);

    FLeftPanel = new QWidget(Splitter);
    FLeftPanel->setMinimumWidth(211);
    auto* Left = new QVBoxLayout(FLeftPanel);
    FShowBox = new QComboBox(FLeftPanel);
    FShowBox->setObjectName(QStringLiteral("ShowBox"));
    FShowBox->addItems(kr::CasePlanFilters());
    Left->addWidget(FShowBox);
    FSectionBox = new QListWidget(FLeftPanel);
    FSectionBox->setObjectName(QStringLiteral("SectionBox"));
    Left->addWidget(FSectionBox);

    FPages = new QStackedWidget(Splitter);
    FPages->setObjectName(QStringLiteral("PageControl"));
    Splitter->addWidget(FLeftPanel);
    Splitter->addWidget(FPages);
    // Only the pages take up extra width when the window grows; the selector keeps its own.
    Splitter->setStretchFactor(1, 1);

    const auto Edit = [](const char* Name, QWidget* Parent) {
        auto* Box = new TkrEdit(Parent);
        Box->setObjectName(QLatin1String(Name));
        return Box;
    };
    const auto Check = [](const char* Name, const QString& Caption, QWidget* Parent) {
        auto* Box = new TkrCheckBox(Caption, Parent);
        Box->setObjectName(QLatin1String(Name));
        return Box;
    };
    const auto Radio = [](const char* Name, const QString& Caption, const QStringList& Items, QWidget* Parent) {
        auto* Box = new TkrRadioGroup(Caption, Parent);
        Box->setObjectName(QLatin1String(Name));
        Box->SetItems(Items);
        return Box;
    };

    // The general page
    FGeneralPage = new QWidget(FPages);
    FGeneralPage->setObjectName(QStringLiteral("GeneralPage"));
    auto* G = new QGridLayout(FGeneralPage);
    int Row = 0;
    // Row is captured by reference and moves on with the box, not with the label, so that both
    // land in the same grid row.
    const auto Labelled = [&](TkrEdit* Box, const QString& Caption) {
        G->addWidget(new QLabel(Caption, FGeneralPage), Row, 0);
        G->addWidget(Box, Row++, 1);
    };
    FHighCostDateBox = Edit("HighCostDateBox", FGeneralPage);
    Labelled(FHighCostDateBox, QStringLiteral("Date matter became a high cost case"));
    FCasePlanDateBox = Edit("CasePlanDateBox", FGeneralPage);
    Labelled(FCasePlanDateBox, QStringLiteral("Case Plan Date"));
    FAutoCasePlanDateBox = Check("AutoCasePlanDateBox", QStringLiteral("Use Export Date"), FGeneralPage);
    G->addWidget(FAutoCasePlanDateBox, Row++, 1);
    FCasePlanVersionBox = Edit("CasePlanVersionBox", FGeneralPage);
    Labelled(FCasePlanVersionBox, QStringLiteral("Case Plan Version"));
    FBlankDisbMarkBox = Check("BlankDisbMarkBox",
                              QStringLiteral("Mark blank disbursements with a \"x\" and don't include figures in "
                                             "totals where they contain a blank disbursement"),
                              FGeneralPage);
    G->addWidget(FBlankDisbMarkBox, Row++, 0, 1, 2);
    // The sentence in this caption runs on in the label below it, so the two texts have to be
    // changed together.
    FBlankDatesToTopBox = Check("BlankDatesToTopBox",
                                QStringLiteral(" When sorting dates on export, move any items with blank dates to "
                                               "the top of their respective list, rather than"),
                                FGeneralPage);
    G->addWidget(FBlankDatesToTopBox, Row++, 0, 1, 2);
    auto* DatesNote = new QLabel(QStringLiteral("the bottom. (Karvell will try to keep items with blank dates next "
                                                "to the preceding item in the list and the above option only "
                                                "applies when this is not possible)."),
                                 FGeneralPage);
    DatesNote->setWordWrap(true);
    G->addWidget(DatesNote, Row++, 0, 1, 2);
    auto* Answers3 = new QHBoxLayout;
    FPreviousSolsBox = Radio("PreviousSolsBox", QStringLiteral("Previous Solicitors?"), Answers(), FGeneralPage);
    FPreviousCostsInclBox =
        Radio("PreviousCostsInclBox", QStringLiteral("Previous Costs Included?"), Answers(), FGeneralPage);
    FPreviousSolsHCCBox =
        Radio("PreviousSolsHCCBox", QStringLiteral("Previous Solicitors HCC?"), Answers(), FGeneralPage);
    for (TkrRadioGroup* Box : {FPreviousSolsBox, FPreviousCostsInclBox, FPreviousSolsHCCBox})
        Answers3->addWidget(Box);
    G->addLayout(Answers3, Row++, 0, 1, 2);
    FPreContractClaim1Box =
        Check("PreContractClaim1Box", QStringLiteral("Pre-Contract CLAIM1 submitted"), FGeneralPage);
    G->addWidget(FPreContractClaim1Box, Row++, 0, 1, 2);
    FFinalSubmissionBox = Check("FinalSubmissionBox", QStringLiteral("Final Submission"), FGeneralPage);
    G->addWidget(FFinalSubmissionBox, Row++, 0, 1, 2);
    // Row now points one past the last row used. Giving that empty row the stretch keeps the
    // controls together at the top.
    G->setRowStretch(Row, 1);
    G->setColumnStretch(1, 1);
    FPages->addWidget(FGeneralPage);

    // The events page
    FEventsPage = new QWidget(FPages);
    FEventsPage->setObjectName(QStringLiteral("EventsPage"));
    auto* E = new QVBoxLayout(FEventsPage);
    auto* Top = new QHBoxLayout;
    // The order of the captions is part of the data: a button's index plus one is cast to
    // TEventsCasePlanType, so "Single Counsel" at index 0 is stored as 1. The three groups after
    // it follow the same rule with their own types.
    FEventsCasePlanTypeBox = Radio("EventsCasePlanTypeBox", QStringLiteral("Fee Scheme"),
                                   {QStringLiteral("Single Counsel"), QStringLiteral("Leader + Junior"),
                                    QStringLiteral("2x Juniors"), QStringLiteral("Leader + Solicitor"),
                                    QStringLiteral("Senior + Junior"), QStringLiteral("Solicitor Advocate"),
                                    QStringLiteral("Solicitor Advocate + FAS")},
                                   FEventsPage);
    FEventsContractDateTypeBox =
        Radio("EventsContractDateTypeBox", QStringLiteral("Contract Date"),
              {QStringLiteral("Pre 1/2/2012"), QStringLiteral("From 1/2/2012")}, FEventsPage);
    FEventsHearingLengthTypeBox =
        Radio("EventsHearingLengthTypeBox", QStringLiteral("Final Hearing Length"),
              {QStringLiteral("<=10 days"), QStringLiteral("> 10 days")}, FEventsPage);
    FEventsFinalCourtTypeBox = Radio("EventsFinalCourtTypebox", QStringLiteral("Final Court"),
                                     {QStringLiteral("County Court"), QStringLiteral("High Court")}, FEventsPage);
    for (TkrRadioGroup* Box :
         {FEventsCasePlanTypeBox, FEventsContractDateTypeBox, FEventsHearingLengthTypeBox, FEventsFinalCourtTypeBox})
        Top->addWidget(Box, 0, Qt::AlignTop);
    E->addLayout(Top);

    // The eight columns are known by number in RateText, SetRateText and CellEditable. Moving or
    // inserting one here means changing those three as well.
    FEventsRatesGrid = new TkrAdvStringGrid(0, 8, FEventsPage);
    FEventsRatesGrid->setObjectName(QStringLiteral("EventsRatesGrid"));
    FEventsRatesGrid->setHorizontalHeaderLabels(
        {QStringLiteral("Description"), QStringLiteral("Event"), QStringLiteral("Event w/ Counsel"),
         QStringLiteral("Over Run"), QStringLiteral("Over Run w/ Counsel"), QStringLiteral("Under Run"),
         QStringLiteral("Under Run w/ Counsel"), QStringLiteral("No Attend")});
    FEventsRatesGrid->horizontalHeader()->setFixedHeight(40);
    // The longer headings ("Under Run w/ Counsel") take two lines.
    FEventsRatesGrid->horizontalHeader()->setDefaultAlignment(
        Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
    FEventsRatesGrid->verticalHeader()->hide();
    FEventsRatesGrid->setColumnWidth(0, 140);
    for (int C = 1; C < 8; ++C)
        FEventsRatesGrid->setColumnWidth(C, 70);
    FEventsRatesGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FEventsRatesGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                      | QAbstractItemView::AnyKeyPressed);
    // Without this policy the grid would not emit customContextMenuRequested, and the menu below
    // would never open.
    FEventsRatesGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    E->addWidget(FEventsRatesGrid, 1);

    FGridPopupMenu = new QMenu(this);
    FGridPopupMenu->setObjectName(QStringLiteral("GridPopupMenu"));
    // Kind is captured by value because the action fires long after this lambda has returned.
    const auto Add = [this](const QString& Caption, TEventFEType Kind) {
        QAction* A = FGridPopupMenu->addAction(Caption);
        connect(A, &QAction::triggered, this, [this, Kind] { AddExtraRates(Kind); });
    };
    Add(QStringLiteral("Add Extra Solicitor Rates"), ertSolicitor);
    Add(QStringLiteral("Add Extra Junior Counsel Rates"), ertJunior);
    Add(QStringLiteral("Add Extra Leading Counsel Rates"), ertLeader);
    FGridPopupMenu->addSeparator();
    FRenameMenu = FGridPopupMenu->addAction(QStringLiteral("Rename"));
    FRenameMenu->setVisible(false);
    FDeleteMenu = FGridPopupMenu->addAction(QStringLiteral("Delete"));
    connect(FRenameMenu, &QAction::triggered, this, [this] { RenameEventRateMenuClick(); });
    connect(FDeleteMenu, &QAction::triggered, this, [this] { DeleteEventRateMenuClick(); });
    // The entries are enabled or greyed just before the menu opens, so they match the row current
    // at that moment. The position comes in viewport coordinates, as Qt defines it for scrolling
    // views, so the viewport has to do the mapping.
    connect(FEventsRatesGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& At) {
        GridPopupMenuPopup();
        FGridPopupMenu->exec(FEventsRatesGrid->viewport()->mapToGlobal(At));
    });

    auto* Bottom = new QGridLayout;
    Bottom->addWidget(new QLabel(QStringLiteral("Description"), FEventsPage), 0, 1);
    Bottom->addWidget(new QLabel(QStringLiteral("5% Uplift"), FEventsPage), 0, 2);
    Bottom->addWidget(new QLabel(QStringLiteral("Bill as Solicitor"), FEventsPage), 0, 3);
    // The name, uplift and label arrays run in the order solicitor, junior, leader. The boxes made
    // from them are later indexed by TEventFEType, so this order has to agree with that enum.
    const char* DescNames[3] = {"SolicitorEventsDescBox", "JuniorCounselEventsDescBox", "LeadingCounselEventsDescBox"};
    const char* UpliftNames[3] = {"SolicitorUpliftBox", "JuniorCounselUpliftBox", "LeadingCOunselUpliftBox"};
    const QString RowLabels[3] = {QStringLiteral("Solicitor Section"), QStringLiteral("Junior Counsel Section"),
                                  QStringLiteral("Leading Counsel Section")};
    for (int K = 0; K < 3; ++K) {
        Bottom->addWidget(new QLabel(RowLabels[K], FEventsPage), K + 1, 0);
        FDescBoxes[K] = Edit(DescNames[K], FEventsPage);
        Bottom->addWidget(FDescBoxes[K], K + 1, 1);
        FUpliftBoxes[K] = Check(UpliftNames[K], QString(), FEventsPage);
        Bottom->addWidget(FUpliftBoxes[K], K + 1, 2, Qt::AlignCenter);
    }
    // Only counsel can be billed as a solicitor, so these two boxes stand in the junior and leader
    // rows, 2 and 3, and the solicitor row leaves that column empty.
    FJuniorBillAsSolicitorBox = Check("JuniorCounselBillAsSolicitorBox", QString(), FEventsPage);
    FLeaderBillAsSolicitorBox = Check("LeadingCounselBillAsSolicitorBox", QString(), FEventsPage);
    Bottom->addWidget(FJuniorBillAsSolicitorBox, 2, 3, Qt::AlignCenter);
    Bottom->addWidget(FLeaderBillAsSolicitorBox, 3, 3, Qt::AlignCenter);
    const char* PreNames[3] = {"EventsPreContractProfitBox", "EventsPreContractCounselBox",
                               "EventsPreContractDisbsBox"};
    const QString PreLabels[3] = {QStringLiteral("Pre-Contract Profit Costs"),
                                  QStringLiteral("Pre-Contract Counsel Fees"),
                                  QStringLiteral("Pre-Contract Disbursements/Expert Fees")};
    // Slots 0, 1 and 2 mean profit costs, counsel fees and disbursements in LoadSection and
    // PreContractExit too. They take grid rows 4 to 6, under the heading row and the three
    // description rows.
    for (int i = 0; i < 3; ++i) {
        Bottom->addWidget(new QLabel(PreLabels[i], FEventsPage), 4 + i, 0);
        FPreContractBoxes[i] = Edit(PreNames[i], FEventsPage);
        Bottom->addWidget(FPreContractBoxes[i], 4 + i, 1);
    }
    Bottom->setColumnStretch(1, 1);
    E->addLayout(Bottom);
    FPages->addWidget(FEventsPage);

    // The narrative page
    FNarrativePage = new QWidget(FPages);
    FNarrativePage->setObjectName(QStringLiteral("NarrativePage"));
    auto* N = new QVBoxLayout(FNarrativePage);
    FNarrativeBox = new TkrAddictSpellRichEdit(FNarrativePage);
    FNarrativeBox->setObjectName(QStringLiteral("NarrativeBox"));
    N->addWidget(FNarrativeBox, 1);
    auto* Chance = new QHBoxLayout;
    FPercentageLabel = new QLabel(QStringLiteral("Percentage Chance of Success:"), FNarrativePage);
    FPercentageBox = Edit("PercentageBox", FNarrativePage);
    FPercentageLabel->setBuddy(FPercentageBox);
    Chance->addWidget(FPercentageLabel);
    Chance->addWidget(FPercentageBox);
    Chance->addStretch(1);
    N->addLayout(Chance);
    FIncludeCounselBox = Check("IncludeCounselBox",
                               QStringLiteral("Automatically include names of Counsel who have worked on matter"),
                               FNarrativePage);
    FIncludeExpertsBox =
        Check("IncludeExpertsBox", QStringLiteral("Include names of Experts in the relevant section"), FNarrativePage);
    N->addWidget(FIncludeCounselBox);
    N->addWidget(FIncludeExpertsBox);
    FPages->addWidget(FNarrativePage);

    setMinimumSize(944, 580);
    resize(1000, 640);

    // What the controls write
    connect(FShowBox, &QComboBox::currentIndexChanged, this, [this] { ShowBoxChange(); });
    // By the time this signal arrives the list already points at the new section. SaveSection
    // therefore goes by FLoadedSection, and it must come before LoadSection, which replaces the
    // text still waiting to be stored.
    connect(FSectionBox, &QListWidget::currentRowChanged, this, [this] {
        SaveSection();
        LoadSection();
    });
    // The date is read back after it is set, so the box shows what the plan holds and not what was
    // typed. The date and version boxes below work in the same way.
    FHighCostDateBox->OnExit = [this] {
        if (TCasePlan* Plan = CurrentPlan(); Plan && !FUpdating) {
            Plan->HighCostDate()->SetDateStr(FHighCostDateBox->text());
            FHighCostDateBox->SetTextRemembered(Plan->HighCostDate()->DateStr());
        }
    };
    FCasePlanDateBox->OnExit = [this] {
        if (TCasePlan* Plan = CurrentPlan(); Plan && !FUpdating) {
            Plan->CasePlanDate()->SetDateStr(FCasePlanDateBox->text());
            FCasePlanDateBox->SetTextRemembered(Plan->CasePlanDate()->DateStr());
        }
    };
    FCasePlanVersionBox->OnExit = [this] {
        if (TCasePlan* Plan = CurrentPlan(); Plan && !FUpdating) {
            Plan->SetCasePlanVersion(FCasePlanVersionBox->text());
            FCasePlanVersionBox->SetTextRemembered(Plan->CasePlanVersion());
        }
    };
    // Makes a click handler that passes the box state to one boolean setter of the plan. Box and
    // Setter are copied into the inner lambda, since the parameters are gone when the click comes.
    const auto OnPlan = [this](TkrCheckBox* Box, void (TCasePlan::*Setter)(bool)) {
        Box->OnClick = [this, Box, Setter] {
            if (TCasePlan* Plan = CurrentPlan(); Plan && !FUpdating)
                (Plan->*Setter)(Box->isChecked());
        };
    };
    // The stored value is read back and shown in case the plan holds something other than what was
    // clicked. The blocker keeps that correction from raising a second click, and the date box is
    // enabled last because it goes by the final state of this box.
    FAutoCasePlanDateBox->OnClick = [this] {
        if (TCasePlan* Plan = CurrentPlan(); Plan && !FUpdating) {
            Plan->SetAutoCasePlanDate(FAutoCasePlanDateBox->isChecked());
            const QSignalBlocker Block(FAutoCasePlanDateBox);
            FAutoCasePlanDateBox->setChecked(Plan->AutoCasePlanDate());
            EnableCasePlanDate();
        }
    };
    FBlankDisbMarkBox->OnClick = [this] {
        if (TCasePlan* Plan = CurrentPlan(); Plan && !FUpdating)
            Plan->SetBlankDisbMark(FBlankDisbMarkBox->isChecked());
    };
    FBlankDatesToTopBox->OnClick = [this] {
        if (TCasePlan* Plan = CurrentPlan(); Plan && !FUpdating)
            Plan->SetBlankDatesToTop(FBlankDatesToTopBox->isChecked());
    };
    // Unlike the groups on the events page, the index is used here without adding one. An index
    // below zero means that no button is chosen, and then nothing is stored.
    const auto OnAnswer = [this](TkrRadioGroup* Box, void (TCasePlan::*Setter)(TClaim1Bool)) {
        Box->OnClick = [this, Box, Setter] {
            if (TCasePlan* Plan = CurrentPlan(); Plan && !FUpdating && Box->ItemIndex() >= 0)
                (Plan->*Setter)(TClaim1Bool(Box->ItemIndex()));
        };
    };
    OnAnswer(FPreviousSolsBox, &TCasePlan::SetPreviousSols);
    OnAnswer(FPreviousCostsInclBox, &TCasePlan::SetPreviousCostsIncl);
    OnAnswer(FPreviousSolsHCCBox, &TCasePlan::SetPreviousSolsHCC);
    OnPlan(FPreContractClaim1Box, &TCasePlan::SetPreContractClaim1);
    OnPlan(FFinalSubmissionBox, &TCasePlan::SetFinalSubmission);

    FEventsCasePlanTypeBox->OnClick = [this] { SchemeClick(); };
    // The handler is told which group was clicked, because EventsChoiceClick uses the pointer to
    // pick the setter.
    for (TkrRadioGroup* Box : {FEventsContractDateTypeBox, FEventsHearingLengthTypeBox, FEventsFinalCourtTypeBox})
        Box->OnClick = [this, Box] { EventsChoiceClick(Box); };
    FEventsRatesGrid->OnCellValidate = [this](int Col, int Row, QString& Value, bool& Valid) {
        CellValidate(Col, Row, Value, Valid);
    };
    for (int K = 0; K < 3; ++K)
        FDescBoxes[K]->OnExit = [this, K] { DescriptionExit(TEventFEType(K)); };
    OnPlan(FUpliftBoxes[ertSolicitor], &TCasePlan::SetSolicitorEventsUplift);
    OnPlan(FUpliftBoxes[ertJunior], &TCasePlan::SetJuniorCounselEventsUplift);
    OnPlan(FUpliftBoxes[ertLeader], &TCasePlan::SetLeadingCounselEventsUplift);
    OnPlan(FJuniorBillAsSolicitorBox, &TCasePlan::SetJuniorCounselEventsBillAsSolicitor);
    OnPlan(FLeaderBillAsSolicitorBox, &TCasePlan::SetLeadingCounselEventsBillAsSolicitor);
    for (int i = 0; i < 3; ++i) {
        TkrEdit* Box = FPreContractBoxes[i];
        // Text that is no number keeps the stored amount, shown again.
        Box->OnValidate = [this, Box, i] {
            Currency Amount;
            if (LegalAidReadMoney(Box->text(), Amount))
                return true;
            NumbersOnly();
            PreContractExit(i);
            return false;
        };
        Box->OnExit = [this, i] { PreContractExit(i); };
    }

    // The chance of success and the two include options belong to the narrative page, so they go
    // through SaveSection, which knows the section they were loaded for.
    FPercentageBox->OnExit = [this] { SaveSection(); };
    FIncludeCounselBox->OnClick = [this] { SaveSection(); };
    FIncludeExpertsBox->OnClick = [this] { SaveSection(); };
}

TCasePlanForm::~TCasePlanForm() = default;

// The form keeps no pointer to the plan but looks it up on each use, so it follows a change of the
// current bill. The answer is null when there is no bill, when the bill has no details, or when
// the case plan is not a TCasePlan, and callers have to allow for that.
TCasePlan* TCasePlanForm::CurrentPlan()
{
    TBill* Bill = Current->Bill();
    TCaseDetails* Details = Bill ? Bill->CaseDetails() : nullptr;
    return Details ? dynamic_cast<TCasePlan*>(Details->CasePlan()) : nullptr;
}

// Showing and refreshing ------------------------------------------------------------

void TCasePlanForm::FormShow()
{
    SetCommonName(QStringLiteral("Case Plan Window"));
    TkrModeless::FormShow();
    {
        // Dropping the selection makes the list start at its default section. It also makes
        // SaveSection return at once, so text left from an earlier showing cannot end up in the
        // plan of another bill. The blocker is needed because the signal itself would save and
        // load.
        const QSignalBlocker Block(FSectionBox);
        FSectionBox->setCurrentRow(-1);
    }
    TCasePlan* Plan = CurrentPlan();
    // Without a plan there is nothing to edit, so the window closes again before the controls are
    // filled.
    if (!Plan) {
        close();
        return;
    }
    {
        const QSignalBlocker Block(FShowBox);
        // The index stored in the plan is forced into the range of the list: with four entries, a
        // stored 9 selects entry 3 and a negative value selects entry 0. The signal is blocked
        // because ShowBoxChange would write the filter back and refresh a first time.
        FShowBox->setCurrentIndex(std::clamp(int(Plan->FilterShow()), 0, FShowBox->count() - 1));
    }
    UpdateControls();
}

void TCasePlanForm::UpdateControls()
{
    // Text still being typed has to reach the plan before the refresh below fills the boxes from
    // the plan again. SaveSection compares with what was loaded, so an untouched box writes
    // nothing.
    if (QWidget* Focus = QApplication::focusWidget(); Focus == FNarrativeBox || Focus == FPercentageBox)
        SaveSection();
    // BuildSectionList loads the section itself if it can select the old one again. The call after
    // it covers the other case, where the new list lacks that section and LoadSection falls back
    // to the first row.
    BuildSectionList();
    LoadSection();
}

int TCasePlanForm::SelectorWidth() const
{
    return FLeftPanel->width();
}

void TCasePlanForm::SetSelectorWidth(int Value)
{
    // Zero leaves the splitter as it is.
    if (Value == 0)
        return;
    // At least 10 pixels are asked for on either side. In a window 1000 wide a request for 1500
    // becomes 990, and one for 300 gives 300 and the rest to the pages. The outer maximum keeps
    // the upper limit from falling below the lower one in a very narrow window.
    const int Width = std::clamp(Value, 10, std::max(10, width() - 10));
    if (auto* Splitter = qobject_cast<QSplitter*>(FLeftPanel->parentWidget()))
        Splitter->setSizes({Width, std::max(10, Splitter->width() - Width)});
}

void TCasePlanForm::Commit()
{
    // The base class commits first, and then what the narrative page still holds goes into the
    // plan.
    TkrModeless::Commit();
    SaveSection();
}

void TCasePlanForm::CloseBtnClick()
{
    // A click on the close button need not move the focus, so the exit handler of the box being
    // edited may not have run. The save has to come before the base class closes the window.
    QWidget* Focus = QApplication::focusWidget();
    if (Focus == FNarrativeBox || Focus == FPercentageBox || Focus == FIncludeCounselBox
        || Focus == FIncludeExpertsBox)
        SaveSection();
    TkrModeless::CloseBtnClick();
}

void TCasePlanForm::ControlChanged(TkrControlChangedEvent& Event)
{
    // The narrative box shows what it was loaded with: a refresh that
    // put the plan's text back is no change of the user's.
    if (Event.Control == FNarrativeBox && FNarrativeBox->toPlainText() == FLoadedNarrative) {
        Event.Answer = nullptr;
        return;
    }
    // The base class gets the event before the new text goes into the plan. After that the text is
    // stored on each change and not only when the box is left.
    TkrModeless::ControlChanged(Event);
    if (Event.Control == FNarrativeBox)
        SaveSection();
}

// Sections -----------------------------------------------------------------------

TCasePlanSec TCasePlanForm::SelectedSection() const
{
    // The section is taken from the item's data and not from its row, because the filter decides
    // which sections are listed and so what a row number means. With nothing selected the general
    // section is assumed.
    const QListWidgetItem* Item = FSectionBox->currentItem();
    return Item ? TCasePlanSec(Item->data(Qt::UserRole).toInt()) : cpsGeneral;
}

void TCasePlanForm::ShowBoxChange()
{
    // The filter is stored in the plan, which is where FormShow reads it again. An empty combo box
    // has index -1, which is stored as 0.
    if (TCasePlan* Plan = CurrentPlan())
        Plan->SetFilterShow(std::max(0, FShowBox->currentIndex()));
    UpdateControls();
}

void TCasePlanForm::BuildSectionList()
{
    // This has to be read before the list is cleared. The first row and no selection both count as
    // the general section, while from row 1 on the section itself is remembered and looked for in
    // the new list.
    const TCasePlanSec Remembered = FSectionBox->currentRow() > 0 ? SelectedSection() : cpsGeneral;
    {
        // Clearing and filling the list moves the current row. With signals on, each move would
        // save and load against a half-built list.
        const QSignalBlocker Block(FSectionBox);
        FSectionBox->clear();
        for (TCasePlanSec Section : kr::CasePlanSections(FShowBox->currentIndex())) {
            auto* Item = new QListWidgetItem(kr::CasePlanSectionCaption(Section), FSectionBox);
            Item->setData(Qt::UserRole, int(Section));
        }
    }
    // The match is by section and not by row, since the same section can stand at another row
    // under the new filter. If it is gone, nothing is selected here and LoadSection chooses.
    for (int i = 0; i < FSectionBox->count(); ++i)
        if (FSectionBox->item(i)->data(Qt::UserRole).toInt() == Remembered) {
            const QSignalBlocker Block(FSectionBox);
            FSectionBox->setCurrentRow(i);
            LoadSection();
            break;
        }
}

void TCasePlanForm::LoadSection()
{
    // A load can set off handlers that ask for another load, and this stops the inner one.
    if (FUpdating)
        return;
    // The destructor clears the flag on each way out, including the early return without a plan. A
    // flag left set would make the handlers ignore the user from then on.
    struct TGuard
    {
        bool& Flag;
        explicit TGuard(bool& F) : Flag(F) { Flag = true; }
        ~TGuard() { Flag = false; }
    } Guard(FUpdating);
    // The optional controls are hidden first and shown again only by the section that uses them,
    // so none stays visible from the section before.
    for (QWidget* W : {static_cast<QWidget*>(FPercentageBox), static_cast<QWidget*>(FPercentageLabel),
                       static_cast<QWidget*>(FIncludeCounselBox), static_cast<QWidget*>(FIncludeExpertsBox)})
        W->hide();
    FNarrativeBox->show();
    // Covers a filter change that dropped the selected section as well as the first showing of the
    // window. The row is set silently because the load is already under way.
    if (!FSectionBox->currentItem() && FSectionBox->count() > 0) {
        const QSignalBlocker Block(FSectionBox);
        FSectionBox->setCurrentRow(0);
    }
    TCasePlan* Plan = CurrentPlan();
    if (!Plan)
        return;
    const TCasePlanSec Section = SelectedSection();
    // Records whose text the page is about to hold. SaveSection relies on this and not on the
    // list, where the selection may already have moved on.
    FLoadedSection = Section;
    switch (Section) {
    case cpsGeneral: {
        FPages->setCurrentWidget(FGeneralPage);
        FHighCostDateBox->SetTextRemembered(Plan->HighCostDate()->DateStr());
        FCasePlanDateBox->SetTextRemembered(Plan->CasePlanDate()->DateStr());
        FCasePlanVersionBox->SetTextRemembered(Plan->CasePlanVersion());
        // The signal is blocked around the change so that showing a stored value does not count as
        // a click.
        const auto Set = [](TkrCheckBox* Box, bool Value) {
            const QSignalBlocker Block(Box);
            Box->setChecked(Value);
        };
        Set(FAutoCasePlanDateBox, Plan->AutoCasePlanDate());
        Set(FBlankDisbMarkBox, Plan->BlankDisbMark());
        Set(FBlankDatesToTopBox, Plan->BlankDatesToTop());
        Set(FPreContractClaim1Box, Plan->PreContractClaim1());
        Set(FFinalSubmissionBox, Plan->FinalSubmission());
        FPreviousSolsBox->SetItemIndex(int(Plan->PreviousSols()));
        FPreviousCostsInclBox->SetItemIndex(int(Plan->PreviousCostsIncl()));
        FPreviousSolsHCCBox->SetItemIndex(int(Plan->PreviousSolsHCC()));
        // Must follow the setting of the automatic date box above, because it reads the state of
        // that box and not the plan.
        EnableCasePlanDate();
        break;
    }
    case cpsEvents:
        FPages->setCurrentWidget(FEventsPage);
        // The reverse of the plus one in SchemeClick: a stored 1 selects the first button, and a
        // stored 0 gives -1, which the handlers read as no choice.
        FEventsCasePlanTypeBox->SetItemIndex(int(Plan->EventsCasePlanType()) - 1);
        FEventsContractDateTypeBox->SetItemIndex(int(Plan->EventsContractDateType()) - 1);
        FEventsHearingLengthTypeBox->SetItemIndex(int(Plan->EventsHearingLengthType()) - 1);
        FEventsFinalCourtTypeBox->SetItemIndex(int(Plan->EventsFinalCourtType()) - 1);
        LoadEventRates();
        FPreContractBoxes[0]->SetTextRemembered(Plan->EventsPreContractProfitStr());
        FPreContractBoxes[1]->SetTextRemembered(Plan->EventsPreContractCounselStr());
        FPreContractBoxes[2]->SetTextRemembered(Plan->EventsPreContractDisbsStr());
        break;
    default: {
        FPages->setCurrentWidget(FNarrativePage);
        const TNarrative* N = NarrativeOf(Section);
        if (!N)
            break;
        // This copy is the baseline for SaveSection and ControlChanged, so it has to be set before
        // the box is filled.
        FLoadedNarrative = (Plan->*N->Get)();
        // Setting plain text resets the cursor and the undo history of a Qt text edit, so the box
        // is left alone when it already shows the right text.
        if (FNarrativeBox->toPlainText() != FLoadedNarrative)
            FNarrativeBox->setPlainText(FLoadedNarrative);
        // The text put in the box is also kept as the baseline, so a section that is only looked
        // at does not store its chance again.
        if (N->GetChance) {
            FLoadedPercentage = QString::number((Plan->*N->GetChance)());
            FPercentageBox->SetTextRemembered(FLoadedPercentage);
            FPercentageBox->show();
            FPercentageLabel->show();
        }
        if (Section == cpsCaseManagement) {
            // These two options belong to the case management section alone. The pairs hold each
            // box with its value, so both are filled under a blocker and then shown.
            for (auto [Box, Value] : {std::pair{FIncludeCounselBox, Plan->IncludeCounsel()},
                                      std::pair{FIncludeExpertsBox, Plan->IncludeExperts()}}) {
                const QSignalBlocker Block(Box);
                Box->setChecked(Value);
                Box->show();
            }
        }
        break;
    }
    }
}

void TCasePlanForm::SaveSection()
{
    // During a load the boxes may hold one section while FLoadedSection names another, so nothing
    // may be written then. The same goes for a list without a selection.
    if (FUpdating || !FSectionBox->currentItem())
        return;
    TCasePlan* Plan = CurrentPlan();
    // The general and events sections have no entry in the table, so for them the function ends
    // here.
    const TNarrative* N = NarrativeOf(FLoadedSection);
    if (!Plan || !N)
        return;
    // Only what the user changed since the section was loaded: a refresh
    // after an undo must not write the old text back.
    const QString Text = FNarrativeBox->toPlainText();
    if (Text != FLoadedNarrative) {
        (Plan->*N->Set)(Text);
        // The text is read back because the setter may store it in another form. The box and the
        // baseline then both follow the stored text, and the blocker keeps that correction from
        // being reported as a change.
        FLoadedNarrative = (Plan->*N->Get)();
        if (FLoadedNarrative != Text) {
            const QSignalBlocker Block(FNarrativeBox);
            FNarrativeBox->setPlainText(FLoadedNarrative);
        }
    }
    if (N->GetChance) {
        const QString Chance = FPercentageBox->text().trimmed();
        if (Chance != FLoadedPercentage) {
            // The baseline moves on even if the text turns out not to be a number, so the message
            // is not repeated for the same text. If 50 was loaded and "abc" is typed, the first
            // save complains, the next one finds "abc" unchanged, and the plan keeps 50.
            FLoadedPercentage = Chance;
            bool Whole = true;
            // An empty box is stored as 0. Text such as "62.5" is not a whole number, so toInt
            // clears Whole and the setter is not called.
            const int Value = Chance.isEmpty() ? 0 : Chance.toInt(&Whole);
            if (Whole)
                (Plan->*N->SetChance)(Value);
            else
                Prompt().ShowMessage(QStringLiteral("The %1 percentage must be a whole number.")
                                         .arg(QLatin1String(N->ChanceName)),
                                     TPromptKind::Information);
        }
    }
    // LoadSection fills these boxes for this section only. In any other section their state says
    // nothing about the plan and must not be stored.
    if (FLoadedSection == cpsCaseManagement) {
        Plan->SetIncludeCounsel(FIncludeCounselBox->isChecked());
        Plan->SetIncludeExperts(FIncludeExpertsBox->isChecked());
    }
}

void TCasePlanForm::EnableCasePlanDate()
{
    // A date typed by hand has no use while the export date is taken, so the box follows the tick
    // in reverse.
    FCasePlanDateBox->setEnabled(!FAutoCasePlanDateBox->isChecked());
}

QWidget* TCasePlanForm::GetIndexedControl(int Index)
{
    // Index values below cpsPageCount name a whole section, and the ones tested further down name
    // single boxes on the general page. One number can therefore point to either.
    if (Index >= 0 && Index < cpsPageCount)
        return ShowSection(TCasePlanSec(Index));
    // The page has to be showing before one of its boxes is handed out, and if it cannot be listed
    // there is no box to give.
    if (!ShowSection(cpsGeneral))
        return nullptr;
    switch (Index) {
    case cpsHighCostDate: return FHighCostDateBox;
    case cpsCasePlanDate: return FCasePlanDateBox;
    case cpsCasePlanVersion: return FCasePlanVersionBox;
    default: return nullptr;
    }
}

QWidget* TCasePlanForm::ShowSection(TCasePlanSec Section)
{
    // The first pass searches the list under the current filter. If the section is not there,
    // filter 0 is chosen, which rebuilds the list through ShowBoxChange and also stores that
    // filter in the plan, and the second pass searches again. With filter 0 already set, no signal
    // comes and the second pass ends in null.
    for (int Attempt = 0; Attempt < 2; ++Attempt) {
        for (int i = 0; i < FSectionBox->count(); ++i)
            if (FSectionBox->item(i)->data(Qt::UserRole).toInt() == Section) {
                // The text of the section being left must be stored before LoadSection replaces
                // it. The blocked signal would otherwise have done both, so they are called here
                // by hand.
                SaveSection();
                {
                    const QSignalBlocker Block(FSectionBox);
                    FSectionBox->setCurrentRow(i);
                }
                LoadSection();
                // The same box is returned for the general and events sections too, where another
                // page is in front. For those the answer mainly tells the caller that the section
                // was found.
                return FNarrativeBox;
            }
        if (Attempt == 0)
            FShowBox->setCurrentIndex(0);
    }
    return nullptr;
}

// The events page --------------------------------------------------------------------

QString TCasePlanForm::LeaderDefaultText() const
{
    // Without a plan the caption for an unknown scheme is used.
    const TCasePlan* Plan = CurrentPlan();
    return kr::CasePlanLeaderCaption(Plan ? Plan->EventsCasePlanType() : ecpUnknown);
}

TEventRate* TCasePlanForm::RowRate(int Row, TEventFEType* Kind) const
{
    TCasePlan* Plan = CurrentPlan();
    if (!Plan || Row < 0)
        return nullptr;
    // The grid shows the three lists one after the other. With two solicitor sets, one junior and
    // one leader, row 2 is junior 0, row 3 is leader 0, and row 4 gives null. Code that fills or
    // searches the grid relies on this order.
    const int Sol = int(Plan->SolicitorEventsRates().size());
    const int Jun = int(Plan->JuniorEventsRates().size());
    const int Lead = int(Plan->LeaderEventsRates().size());
    // Kind is optional and is written only when the row falls within a list, so callers give their
    // variable a starting value.
    const auto Give = [Kind](TEventRate* Rate, TEventFEType K) {
        if (Kind)
            *Kind = K;
        return Rate;
    };
    if (Row < Sol)
        return Give(Plan->SolicitorEventRate(Row), ertSolicitor);
    if (Row < Sol + Jun)
        return Give(Plan->JuniorEventRate(Row - Sol), ertJunior);
    if (Row < Sol + Jun + Lead)
        return Give(Plan->LeaderEventRate(Row - Sol - Jun), ertLeader);
    return nullptr;
}

void TCasePlanForm::LoadEventRates()
{
    TCasePlan* Plan = CurrentPlan();
    if (!Plan)
        return;
    const bool Advocate = Plan->IsSolicitorAdvocate();
    const int Count = int(Plan->SolicitorEventsRates().size() + Plan->JuniorEventsRates().size()
                          + Plan->LeaderEventsRates().size());
    // Filling the cells would otherwise report each one as changed by the user.
    const QSignalBlocker Block(FEventsRatesGrid);
    // A plan without rates still gets one row. RowRate gives null for it, so its cells stay empty,
    // white and closed to editing.
    FEventsRatesGrid->setRowCount(std::max(1, Count));
    for (int Row = 0; Row < FEventsRatesGrid->rowCount(); ++Row) {
        TEventFEType Kind = ertSolicitor;
        TEventRate* Rate = RowRate(Row, &Kind);
        for (int Col = 0; Col < 8; ++Col) {
            auto* Cell = new QTableWidgetItem;
            const bool Editable = Rate && CellEditable(Kind, Col, Advocate);
            Qt::ItemFlags Flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (Editable)
                Flags |= Qt::ItemIsEditable;
            Cell->setFlags(Flags);
            Cell->setBackground(Editable ? KindColour(Kind) : QColor(Qt::white));
            if (Rate) {
                if (Col == 0) {
                    // A set without a name shows a default for its kind, which for a leader
                    // depends on the scheme. The default is only displayed; the rate itself is not
                    // changed here.
                    QString Text = Rate->Description();
                    if (Text.isEmpty())
                        Text = Kind == ertSolicitor ? QStringLiteral("Solicitor")
                               : Kind == ertJunior  ? QStringLiteral("Junior Counsel")
                                                    : LeaderDefaultText();
                    Cell->setText(Text);
                } else if (Editable) {
                    Cell->setText(RateText(Rate, Col));
                }
            }
            // The table takes ownership of the item and deletes the one it replaces, so nothing
            // has to be freed here.
            FEventsRatesGrid->setItem(Row, Col, Cell);
        }
    }
    FEventsRatesGrid->resizeRowsToContents();
    FDescBoxes[ertSolicitor]->SetTextRemembered(Plan->SolicitorEventsDescription());
    FDescBoxes[ertJunior]->SetTextRemembered(Plan->JuniorCounselEventsDescription());
    const QString Leader = Plan->LeadingCounselEventsDescription();
    // These boxes describe the whole section of each kind and are stored apart from the names of
    // the single sets in column 0.
    FDescBoxes[ertLeader]->SetTextRemembered(Leader.isEmpty() ? LeaderDefaultText() : Leader);
    const auto Set = [](TkrCheckBox* Box, bool Value) {
        const QSignalBlocker B(Box);
        Box->setChecked(Value);
    };
    Set(FUpliftBoxes[ertSolicitor], Plan->SolicitorEventsUplift());
    Set(FUpliftBoxes[ertJunior], Plan->JuniorCounselEventsUplift());
    Set(FUpliftBoxes[ertLeader], Plan->LeadingCounselEventsUplift());
    Set(FJuniorBillAsSolicitorBox, Plan->JuniorCounselEventsBillAsSolicitor());
    Set(FLeaderBillAsSolicitorBox, Plan->LeadingCounselEventsBillAsSolicitor());
}

void TCasePlanForm::CellValidate(int Col, int Row, QString& Value, bool& Valid)
{
    TEventFEType Kind = ertSolicitor;
    TEventRate* Rate = RowRate(Row, &Kind);
    TCasePlan* Plan = CurrentPlan();
    // The row is looked up afresh and the editing rule tested again, so a value for a row without
    // a rate or for a closed cell is refused before anything is stored.
    if (!Rate || !Plan || !CellEditable(Kind, Col, Plan->IsSolicitorAdvocate())) {
        Valid = false;
        return;
    }
    Valid = true;
    // A description may be any text, and as it changes no amount the event column is not
    // refreshed.
    if (Col == 0) {
        Rate->SetDescription(Value);
        return;
    }
    // A refused amount still leaves Valid true. The user gets the message, and the cell closes
    // with the stored amount put in place of the typed one.
    if (!SetRateText(Rate, Col, Value))
        NumbersOnly();
    // The cell shows the amount as stored: the old one after a refusal.
    Value = RateText(Rate, Col);
    // The amounts shown for events elsewhere depend on these rates, so that column is refreshed
    // when a hub is installed.
    if (TCommandHub* Hub = InstalledHub())
        Hub->UpdateVisibleColumn(cgcProcEvent);
}

void TCasePlanForm::SchemeClick()
{
    TCasePlan* Plan = CurrentPlan();
    if (!Plan || FUpdating || FEventsCasePlanTypeBox->ItemIndex() < 0)
        return;
    const auto Scheme = TEventsCasePlanType(FEventsCasePlanTypeBox->ItemIndex() + 1);
    // Clicking the scheme already in use must not go further, since applying it would overwrite
    // rates the user has typed with the defaults.
    if (Scheme == Plan->EventsCasePlanType())
        return;
    // The plan needs the new scheme first, because the open cells and the leader's default name
    // are worked out from the plan. The grid is loaded again at the end for the case where
    // ApplySchemeRates finds no fee and returns early.
    Plan->SetEventsCasePlanType(Scheme);
    ApplySchemeRates();
    LoadEventRates();
}

void TCasePlanForm::EventsChoiceClick(TkrRadioGroup* Box)
{
    TCasePlan* Plan = CurrentPlan();
    if (!Plan || FUpdating || Box->ItemIndex() < 0)
        return;
    // Buttons count from 0 and the stored types from 1, so "From 1/2/2012" at index 1 is stored as
    // 2.
    const int Value = Box->ItemIndex() + 1;
    if (Box == FEventsContractDateTypeBox)
        Plan->SetEventsContractDateType(TEventsContractDateType(Value));
    else if (Box == FEventsHearingLengthTypeBox)
        Plan->SetEventsHearingLengthType(TEventsHearingLengthType(Value));
    else
        Plan->SetEventsFinalCourtType(TEventsFinalCourtType(Value));
    // The choice is stored even if the other groups are still open. Rates follow only when the
    // four together name a fee.
    ApplySchemeRates();
}

void TCasePlanForm::ApplySchemeRates()
{
    if (FUpdating)
        return;
    // The fee depends on all four choices, so while one is missing the rates stay as they are.
    for (TkrRadioGroup* Box :
         {FEventsCasePlanTypeBox, FEventsContractDateTypeBox, FEventsHearingLengthTypeBox, FEventsFinalCourtTypeBox})
        if (Box->ItemIndex() < 0)
            return;
    TCasePlan* Plan = CurrentPlan();
    TkrPresetsBase* Presets = Karvell->PresetsBase();
    if (!Plan || !Presets)
        return;
    const auto Scheme = TEventsCasePlanType(FEventsCasePlanTypeBox->ItemIndex() + 1);
    const TEventAdvocateFee* Fee = kr::CasePlanSchemeFee(
        *Presets, Scheme, TEventsContractDateType(FEventsContractDateTypeBox->ItemIndex() + 1),
        TEventsHearingLengthType(FEventsHearingLengthTypeBox->ItemIndex() + 1),
        TEventsFinalCourtType(FEventsFinalCourtTypeBox->ItemIndex() + 1));
    // A combination without a preset fee leaves the present rates in place.
    if (!Fee)
        return;
    // The rates change in the plan first, and only then is the page loaded from it. In the other
    // order the grid would show the old amounts.
    SetDefaultRates(*Fee, Scheme);
    LoadSection();
    if (TCommandHub* Hub = InstalledHub())
        Hub->UpdateVisibleColumn(cgcProcEvent);
}

void TCasePlanForm::SetDefaultRates(const TEventAdvocateFee& Fee, TEventsCasePlanType Scheme)
{
    TCasePlan* Plan = CurrentPlan();
    if (!Plan)
        return;
    // Only the set at position 0 of each kind takes the scheme's amounts and name, replacing what
    // was typed there. Sets added by the user sit after it and are not touched.
    if (TSolicitorEventRate* Sol = Plan->SolicitorEventRate(0)) {
        const TEventTypeFee& F = Fee.Solicitor();
        Sol->SetDescription(QStringLiteral("Solicitor"));
        Sol->SetEvent(F.Event);
        Sol->SetEventWithCounsel(F.EventWithCounsel);
        Sol->SetOverRun(F.OverRun);
        Sol->SetOverRunWithCounsel(F.OverRunWithCounsel);
        Sol->SetUnderRun(F.UnderRun);
        Sol->SetUnderRunWithCounsel(F.UnderRunWithCounsel);
        Sol->SetNoAttendance(F.NoAttendance);
    }
    // Counsel sets have three amounts, without the variants for attending with counsel or not
    // attending. A kind with no set yet is passed over.
    const auto Counsel = [](TEventRate* Rate, const QString& Name, const TEventTypeFee& F) {
        if (!Rate)
            return;
        Rate->SetDescription(Name);
        Rate->SetEvent(F.Event);
        Rate->SetOverRun(F.OverRun);
        Rate->SetUnderRun(F.UnderRun);
    };
    Counsel(Plan->JuniorEventRate(0), QStringLiteral("Junior Counsel"), Fee.JuniorCounsel());
    // With two juniors the second one takes the leader's place, so that set gets the junior fee
    // and a caption chosen by the scheme.
    Counsel(Plan->LeaderEventRate(0), kr::CasePlanLeaderCaption(Scheme),
            Scheme == ecpTwoJunior ? Fee.JuniorCounsel() : Fee.LeadingCounsel());
}

void TCasePlanForm::DescriptionExit(TEventFEType Kind)
{
    TCasePlan* Plan = CurrentPlan();
    if (!Plan || FUpdating)
        return;
    // Text is a copy that can be replaced below, so the box finally shows the same words that were
    // stored.
    QString Text = FDescBoxes[Kind]->text();
    switch (Kind) {
    case ertSolicitor: Plan->SetSolicitorEventsDescription(Text); break;
    case ertJunior: Plan->SetJuniorCounselEventsDescription(Text); break;
    case ertLeader:
        // An empty box shows the scheme's name for the leader, and that
        // is what is stored.
        if (Text.isEmpty())
            Text = LeaderDefaultText();
        Plan->SetLeadingCounselEventsDescription(Text);
        break;
    }
    FDescBoxes[Kind]->SetTextRemembered(Text);
}

void TCasePlanForm::PreContractExit(int Which)
{
    TCasePlan* Plan = CurrentPlan();
    if (!Plan || FUpdating)
        return;
    TkrEdit* Box = FPreContractBoxes[Which];
    // Amount starts from the stored figure, and the setters run only if the text can be read as
    // money. Text that cannot be read therefore changes nothing in the plan.
    Currency Amount;
    switch (Which) {
    case 0: Amount = Plan->EventsPreContractProfit(); break;
    case 1: Amount = Plan->EventsPreContractCounsel(); break;
    default: Amount = Plan->EventsPreContractDisbs(); break;
    }
    // Through the notifying setters: a new amount marks the file changed.
    if (LegalAidReadMoney(Box->text(), Amount)) {
        switch (Which) {
        case 0: Plan->SetEventsPreContractProfit(Amount); break;
        case 1: Plan->SetEventsPreContractCounsel(Amount); break;
        default: Plan->SetEventsPreContractDisbs(Amount); break;
        }
    }
    // The figure is fetched again from the plan in either case, so a good entry appears in its
    // stored format and a bad one gives way to the old amount.
    const QString Shown = Which == 0   ? Plan->EventsPreContractProfitStr()
                          : Which == 1 ? Plan->EventsPreContractCounselStr()
                                       : Plan->EventsPreContractDisbsStr();
    Box->SetTextRemembered(Shown);
}

// The grid's menu ----------------------------------------------------------------------

void TCasePlanForm::GridPopupMenuPopup()
{
    // Goes by the current row of the grid, which is also the row that the rename and delete
    // handlers read. A row without a rate, or with a rate that is not editable, greys both
    // entries.
    const TEventRate* Rate = RowRate(FEventsRatesGrid->currentRow());
    const bool Editable = Rate && Rate->Editable();
    FRenameMenu->setEnabled(Editable);
    FDeleteMenu->setEnabled(Editable);
}

void TCasePlanForm::AddExtraRates(TEventFEType Kind)
{
    TCasePlan* Plan = CurrentPlan();
    TCommandHub* Hub = InstalledHub();
    if (!Plan || !Hub)
        return;
    // Both arrays are indexed by Kind, so their order must be that of TEventFEType.
    static const char* const Names[3] = {"Solicitor", "Junior Counsel", "Leading Counsel"};
    static const char* const Entries[3] = {"New Solicitor Rates", "New Junior Rates", "New Leader Rates"};
    const QString Name = QLatin1String(Names[Kind]);
    QString Value;
    // The name is asked for first, so that cancelling leaves neither an undo entry nor an empty
    // set behind.
    if (!Hub->InputQuery(QStringLiteral("New %1 Events Rates").arg(Name),
                         QStringLiteral("Please enter a name for the new %1 Events Rates").arg(Name), Value))
        return;
    // The undo entry is made before the plan is touched, and the rename and delete handlers keep
    // the same order.
    UndoUI->CreateUserEdit(udEventsRates, QString(), QLatin1String(Entries[Kind]), wtCasePlan);
    TEventRate* Rate = Plan->AddEventRate(Kind, true);
    Rate->SetDescription(Value);
    LoadEventRates();
    // The grid has just been rebuilt, so the new set is found by comparing pointers through
    // RowRate. A new junior set, for example, lands above the leader rows and not at the end.
    for (int Row = 0; Row < FEventsRatesGrid->rowCount(); ++Row)
        if (RowRate(Row) == Rate) {
            FEventsRatesGrid->setCurrentCell(Row, 1);
            // A cell editor is opened only in a visible window, and only for solicitor sets. For
            // counsel the cell is just made current.
            if (Kind == ertSolicitor && isVisible())
                FEventsRatesGrid->editItem(FEventsRatesGrid->item(Row, 1));
            break;
        }
}

void TCasePlanForm::DeleteEventRateMenuClick()
{
    TCasePlan* Plan = CurrentPlan();
    TEventFEType Kind = ertSolicitor;
    TEventRate* Rate = RowRate(FEventsRatesGrid->currentRow(), &Kind);
    // The test is repeated here, so the handler does not depend on the menu entry having been
    // greyed.
    if (!Plan || !Rate || !Rate->Editable())
        return;
    // The answer No is the default, and anything but Yes leaves the plan alone. The question comes
    // before the undo entry, so a refusal leaves no trace there.
    if (Prompt().Ask(QStringLiteral("Are you sure you want to delete the ") + Rate->Description()
                         + QStringLiteral(" Events Rates? Any events that are assigned to these rates will revert "
                                          "to using the default rates."),
                     TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::No)
        != TPromptAnswer::Yes)
        return;
    int Position = -1;
    // The plan removes a set by its position within its kind, which the grid row does not give
    // directly. The loop counts up until the pointers match and ends when the plan gives null past
    // the last set.
    for (int i = 0;; ++i) {
        const TEventRate* At = Kind == ertSolicitor ? static_cast<TEventRate*>(Plan->SolicitorEventRate(i))
                               : Kind == ertJunior  ? static_cast<TEventRate*>(Plan->JuniorEventRate(i))
                                                    : static_cast<TEventRate*>(Plan->LeaderEventRate(i));
        if (!At)
            break;
        if (At == Rate) {
            Position = i;
            break;
        }
    }
    // Position 0 is the default set that the scheme fills and that events fall back to, so it must
    // stay. A position of -1 means that the set was not found.
    if (Position <= 0)
        return;
    UndoUI->CreateUserEdit(udEventsRates, QString(), QStringLiteral("Delete"), wtCasePlan);
    // The plan stops the totals, drops the set and has the bill move the
    // steps' events that named it or a later one.
    Plan->RemoveEventRate(Kind, Position);
    // Rate must not be used from here on, since its set has been removed. The grid is rebuilt
    // because the rows after it have moved up.
    LoadEventRates();
    if (TCommandHub* Hub = InstalledHub())
        Hub->UpdateVisibleColumn(cgcProcEvent);
}

void TCasePlanForm::RenameEventRateMenuClick()
{
    TEventRate* Rate = RowRate(FEventsRatesGrid->currentRow());
    TCommandHub* Hub = InstalledHub();
    if (!Rate || !Rate->Editable() || !Hub)
        return;
    // The present name is offered for editing, and cancelling leaves before the undo entry is
    // made.
    QString Value = Rate->Description();
    if (!Hub->InputQuery(QStringLiteral("Rename Events Rates"),
                         QStringLiteral("Please specify the new name for these rates"), Value))
        return;
    UndoUI->CreateUserEdit(udEventsRates, QString(), QStringLiteral("Rename"), wtCasePlan);
    Rate->SetDescription(Value);
    LoadEventRates();
}

void RegisterCasePlanWindow(TCommandHub& Hub, TCasePlanForm*& Slot)
{
    // The opener keeps a reference to the caller's pointer and uses it each time the window is
    // asked for, so that variable has to live as long as the hub can still call the opener.
    Hub.RegisterOpener(wtCasePlan, [&Slot] { TkrModeless::CreateSingleInstance(Slot, wtCasePlan); });
}

/*
 * Builds the window that shows and edits the current bill's case details, and keeps the two in
 * step in both directions. UpdateControls takes the details from the bill, decides which boxes are
 * shown and enabled, fills them and has LayOut place the panels. In the other direction, exit and
 * change handlers set up in the constructor ask Target() for the details and store what was
 * entered. Target() answers null while a fill is under way, so filling never writes back. A choice
 * of court runs down a chain: the type refills the divisions, and the divisions refill the
 * sub-divisions.
 */
#include "windows/case/casedetailsform.h"

#include "windows/case/exitcontrols.h"

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/framework/karvell.h"
#include "core/model/casedetails.h"
#include "core/model/court.h"
#include "core/model/krdate.h"
#include "core/model/matter.h"
#include "grid/frame/krgrid.h"
#include "hub/commandhub.h"
#include "hub/picklists.h"
#include "reference/presets/presetsbase.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

namespace {

constexpr int RowHeight = 24;
constexpr int BoxWidth = 100;
constexpr int ButtonWidth = 100;
// A button's 100 pixels and a gap of 6, so the constructor can set the row out by adding this once
// per button.
constexpr int ButtonPitch = 106;

// The panels these labels go on have no layout, so the label must be sized here; Right() and the
// panel widths worked out from it rely on that size. The 3 pixels bring the text level with an
// edit box placed at the same Y, and COPDetailStep adds the same 3 when it moves a label.
QLabel* PlaceLabel(QWidget* Parent, const QString& Caption, int X, int Y)
{
    auto* Label = new QLabel(Caption, Parent);
    Label->adjustSize();
    Label->move(X, Y + 3);
    return Label;
}

// The box is 2 pixels lower than the row, 22 of 24, which leaves a gap between boxes on successive
// rows.
TExitEdit* PlaceEdit(QWidget* Parent, const char* Name, int X, int Y, int Width = BoxWidth)
{
    auto* Box = new TExitEdit(Parent);
    Box->setObjectName(QLatin1String(Name));
    Box->setGeometry(X, Y, Width, RowHeight - 2);
    return Box;
}

// The button is left without a position: the constructor's loop gives the first one, and LayOut
// moves some of the buttons afterwards.
QPushButton* PlaceButton(QWidget* Parent, const QString& Caption, const char* Name)
{
    auto* Button = new QPushButton(Caption, Parent);
    Button->setObjectName(QLatin1String(Name));
    Button->resize(ButtonWidth, 26);
    return Button;
}

// Signals are held back so that emptying and refilling the list does not run the change handlers.
// Qt makes the first item current when an empty combo is filled, so a caller has to select the
// proper entry afterwards.
void FillCombo(QComboBox* Box, const QStringList& Items)
{
    const QSignalBlocker Block(Box);
    Box->clear();
    Box->addItems(Items);
}

// Selects the entry equal to Text; none when there is none.
void SelectText(QComboBox* Box, const QString& Text)
{
    const QSignalBlocker Block(Box);
    // MatchFixedString alone ignores case, hence the second flag. A text that is not found gives
    // -1, which leaves the combo with nothing selected.
    Box->setCurrentIndex(Box->findText(Text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

// The first x past the widget, x plus width, where QRect::right() would give one less. Adding a
// gap to it therefore gives exactly that many free pixels.
int Right(const QWidget* W)
{
    return W->x() + W->width();
}

} // namespace

// Widgets are made first and handlers connected last, so that filling the assessment basis list
// during the building runs no handler. The upper part is held by layouts; the contents of the
// lower panels and the button row have fixed positions, which LayOut and COPDetailStep later
// adjust.
TCaseDetailsForm::TCaseDetailsForm(QWidget* Parent) : TkrModeless(Parent)
{
    setWindowTitle(QStringLiteral("Case Details"));
    auto* Main = new QVBoxLayout(ClientArea());
    Main->setContentsMargins(6, 6, 6, 0);

    // The court and the case.
    auto* Top = new QGridLayout;
    Main->addLayout(Top);
    // Col counts pairs of label and box: pair 1 takes grid columns 2 and 3. The box columns, 1 and
    // 3, get the stretch below. The label is returned because some rows are later hidden, and the
    // label must go with its box.
    const auto AddRow = [&](int Row, int Col, const QString& Caption, QWidget* Box) {
        auto* Label = new QLabel(Caption, ClientArea());
        Label->setBuddy(Box);
        Top->addWidget(Label, Row, Col * 2);
        Top->addWidget(Box, Row, Col * 2 + 1);
        return Label;
    };
    FCaseNumberBox = new TExitMemo(ClientArea());
    FCaseNumberBox->setObjectName(QStringLiteral("CaseNumberBox"));
    FCaseNumberBox->setFixedHeight(44);
    // Without this, Tab would put a tab character into a multi-line box instead of moving to the
    // next one.
    FCaseNumberBox->setTabChangesFocus(true);
    FCourtMatterOfBox = new TExitMemo(ClientArea());
    FCourtMatterOfBox->setObjectName(QStringLiteral("CourtMatterOfBox"));
    FCourtMatterOfBox->setFixedHeight(44);
    FCourtMatterOfBox->setTabChangesFocus(true);
    FCourtTypeBox = new QComboBox(ClientArea());
    FCourtTypeBox->setObjectName(QStringLiteral("CourtTypeBox"));
    FCourtDivisionBox = new QComboBox(ClientArea());
    FCourtDivisionBox->setObjectName(QStringLiteral("CourtDivisionBox"));
    FCourtSubDivisionBox = new QComboBox(ClientArea());
    FCourtSubDivisionBox->setObjectName(QStringLiteral("CourtSubDivisionBox"));
    FCourtNameBox = new TExitEdit(ClientArea());
    FCourtNameBox->setObjectName(QStringLiteral("CourtNameBox"));
    FCaseTypeBox = new TExitComboBox(ClientArea());
    FCaseTypeBox->setObjectName(QStringLiteral("CaseTypeBox"));
    FSCCORefBox = new TExitEdit(ClientArea());
    FSCCORefBox->setObjectName(QStringLiteral("SCCORefBox"));
    AddRow(0, 0, QStringLiteral("Case Number"), FCaseNumberBox);
    AddRow(0, 1, QStringLiteral("In The Matter Of"), FCourtMatterOfBox);
    AddRow(1, 0, QStringLiteral("Court"), FCourtTypeBox);
    AddRow(1, 1, QStringLiteral("Court Name"), FCourtNameBox);
    AddRow(2, 0, QStringLiteral("Division"), FCourtDivisionBox);
    FCaseTypeLabel = AddRow(2, 1, QStringLiteral("Case Type"), FCaseTypeBox);
    AddRow(3, 0, QStringLiteral("Sub-Division"), FCourtSubDivisionBox);
    FSCCORefLabel = AddRow(3, 1, QStringLiteral("SCCO Ref"), FSCCORefBox);
    Top->setColumnStretch(1, 1);
    Top->setColumnStretch(3, 1);

    // The parties.
    auto* PartyBox = new QGroupBox(QStringLiteral("Parties to the action"), ClientArea());
    FPartyPanel = PartyBox;
    FPartyPanel->setObjectName(QStringLiteral("PartyPanel"));
    auto* PartyLayout = new QVBoxLayout(PartyBox);
    PartyLayout->setContentsMargins(4, 4, 4, 4);
    FPartiesGrid = new TkrGrid(PartyBox, QStringLiteral("PartiesGrid"));
    PartyLayout->addWidget(FPartiesGrid);
    FPartiesGrid->setMinimumHeight(120);
    // The stretch factor gives the parties the spare height; the lower panel and the buttons below
    // have fixed heights.
    Main->addWidget(FPartyPanel, 1);

    // The notice of commencement, the assessment and the Court of
    // Protection side by side, placed by the layout step.
    FLowerPanel = new QWidget(ClientArea());
    FLowerPanel->setObjectName(QStringLiteral("LowerPanel"));
    // 6 * 24 + 16 is 160 pixels. The fullest panels have five rows starting at y 20, so the last
    // box begins at 116 and ends at 138.
    FLowerPanel->setFixedHeight(6 * RowHeight + 16);
    Main->addWidget(FLowerPanel);

    FNOCPanel = new QGroupBox(QStringLiteral("Notice of Commencement"), FLowerPanel);
    FNOCPanel->setObjectName(QStringLiteral("NOCPanel"));
    int Y = 20;
    FNOCCourtFeeBox = PlaceEdit(FNOCPanel, "NOCCourtFeeBox", 8, Y);
    QLabel* CourtFeeLabel = PlaceLabel(FNOCPanel, QStringLiteral("Court Fee"), 114, Y);
    FNOCPresetsBtn = new QPushButton(QStringLiteral("Presets"), FNOCPanel);
    FNOCPresetsBtn->setObjectName(QStringLiteral("NOCPresetsBtn"));
    // Placed from the measured end of the label, so it follows the width of the font. LayOut uses
    // this button's right edge as the panel's width when the longer rows are hidden.
    FNOCPresetsBtn->setGeometry(Right(CourtFeeLabel) + 12, Y - 1, 70, RowHeight);
    Y += RowHeight;
    FNOCDefCostsCertFeeBox = PlaceEdit(FNOCPanel, "NOCDefCostsCertFeeBox", 8, Y);
    FNOCDefCostsCertFeeLabel = PlaceLabel(FNOCPanel, QStringLiteral("Fee for Default Costs Cert."), 114, Y);
    Y += RowHeight;
    FNOCDefCostsCertCostsBox = PlaceEdit(FNOCPanel, "NOCDefCostsCertCostsBox", 8, Y);
    FNOCDefCostsCertCostsLabel = PlaceLabel(FNOCPanel, QStringLiteral("Fixed costs on default costs cert."), 114, Y);
    Y += RowHeight;
    FNOCHearingEstimateBox = PlaceEdit(FNOCPanel, "NOCHearingEstimateBox", 8, Y);
    FNOCHearingEstimateLabel = PlaceLabel(FNOCPanel, QStringLiteral("Hearing Estimate"), 114, Y);
    Y += RowHeight;
    FNOCServiceDateBox = PlaceEdit(FNOCPanel, "NOCServiceDateBox", 8, Y);
    FNOCServiceDateLabel = PlaceLabel(FNOCPanel, QStringLiteral("Service Date"), 114, Y);
    // The label for the fixed costs sets the width here; LayOut sets it again whenever the choice
    // of rows may have changed.
    FNOCPanel->resize(Right(FNOCDefCostsCertCostsLabel) + 10, FLowerPanel->height());
    FPresetsPopUp = new QMenu(this);
    FPresetsPopUp->setObjectName(QStringLiteral("PresetsPopUp"));

    FAssessmentPanel = new QGroupBox(QStringLiteral("Assessment"), FLowerPanel);
    FAssessmentPanel->setObjectName(QStringLiteral("AssessmentInstrumentsPanel"));
    FAssessmentInstrumentsBtn = new QPushButton(QStringLiteral("Assessment Instruments"), FAssessmentPanel);
    FAssessmentInstrumentsBtn->setObjectName(QStringLiteral("AssessmentInstrumentsBtn"));
    FAssessmentInstrumentsBtn->setGeometry(8, 20, 170, 26);
    FAssessmentBasisLabel = PlaceLabel(FAssessmentPanel, QStringLiteral("Assessment Basis"), 8, 20 + RowHeight + 8);
    FAssessmentBasisBox = new QComboBox(FAssessmentPanel);
    FAssessmentBasisBox->setObjectName(QStringLiteral("AssessmentBasisBox"));
    // The order of the entries matters: the index is cast to TAssessmentBasis when stored, and the
    // value is cast back to an index when shown. An entry added or moved here must agree with that
    // type.
    FAssessmentBasisBox->addItems({QStringLiteral("Standard"), QStringLiteral("Indemnity")});
    FAssessmentBasisBox->setGeometry(8, 20 + 2 * RowHeight + 8, 170, RowHeight);
    FAssessmentPanel->resize(186, FLowerPanel->height());

    FCOPPanel = new QGroupBox(QStringLiteral("Court of Protection"), FLowerPanel);
    FCOPPanel->setObjectName(QStringLiteral("COPPanel"));
    Y = 20;
    PlaceLabel(FCOPPanel, QStringLiteral("COP Bill Type"), 8, Y);
    FCOPBillTypeBox = new TExitComboBox(FCOPPanel);
    FCOPBillTypeBox->setObjectName(QStringLiteral("COPBillTypeBox"));
    FCOPBillTypeBox->setGeometry(120, Y, 180, RowHeight - 2);
    Y += RowHeight;
    FOPGEstimateLabel = PlaceLabel(FCOPPanel, QStringLiteral("OPG Estimate"), 8, Y);
    FOPGEstimateBox = PlaceEdit(FCOPPanel, "OPGEstimateBox", 120, Y);
    Y += RowHeight;
    FGMStartDateLabel = PlaceLabel(FCOPPanel, QStringLiteral("Start Date"), 8, Y);
    FGMStartDateBox = PlaceEdit(FCOPPanel, "GMStartDateBox", 120, Y);
    Y += RowHeight;
    FGMEndDateLabel = PlaceLabel(FCOPPanel, QStringLiteral("End Date"), 8, Y);
    FGMEndDateBox = PlaceEdit(FCOPPanel, "GMEndDateBox", 120, Y);
    Y += RowHeight;
    FPropertyAddressLabel = PlaceLabel(FCOPPanel, QStringLiteral("Property Address"), 8, Y);
    FPropertyAddressBox = PlaceEdit(FCOPPanel, "PropertyAddressBox", 120, Y, 180);
    FCOPPanel->resize(310, FLowerPanel->height());

    // The settings windows of the bill's documents.
    FButtonPanel = new QWidget(ClientArea());
    FButtonPanel->setObjectName(QStringLiteral("ButtonPanel"));
    FButtonPanel->setFixedHeight(34);
    Main->addWidget(FButtonPanel);
    FBillSectionsBtn = PlaceButton(FButtonPanel, QStringLiteral("Bill Settings"), "BillSectionsBtn");
    FReportBtn = PlaceButton(FButtonPanel, QStringLiteral("Report"), "ReportBtn");
    FJBillBtn = PlaceButton(FButtonPanel, QStringLiteral("Electronic Bill"), "JBillBtn");
    FCostsBudgetBtn = PlaceButton(FButtonPanel, QStringLiteral("Budget"), "CostsBudgetBtn");
    FBreakdownBtn = PlaceButton(FButtonPanel, QStringLiteral("Breakdown"), "BreakdownBtn");
    FCLAIM1Btn = PlaceButton(FButtonPanel, QStringLiteral("LA Claim"), "CLAIM1Btn");
    FCasePlanBtn = PlaceButton(FButtonPanel, QStringLiteral("Case Plan"), "CasePlanBtn");
    int X = 6;
    // The buttons start at x 6, 112, 218 and so on. After seven of them X is 6 + 7 * 106 = 748,
    // which becomes the least width of the panel; with the two side margins of 6 that makes the
    // 760 of the resize below.
    for (QPushButton* B : {FBillSectionsBtn, FReportBtn, FJBillBtn, FCostsBudgetBtn, FBreakdownBtn, FCLAIM1Btn,
                           FCasePlanBtn}) {
        B->move(X, 4);
        X += ButtonPitch;
    }
    FButtonPanel->setMinimumWidth(X);
    resize(760, 640);

    // The handlers: each stores into the shown case details.
    const auto Hub = [] { return InstalledHub(); };
    FCaseNumberBox->OnExit = [this] {
        if (TCaseDetails* D = Target())
            D->Matter()->Court()->SetCaseNo(FCaseNumberBox->toPlainText());
    };
    FCourtMatterOfBox->OnExit = [this] {
        if (TCaseDetails* D = Target())
            D->Matter()->Court()->SetMatterOf(FCourtMatterOfBox->toPlainText());
    };
    connect(FCourtTypeBox, &QComboBox::currentIndexChanged, this, [this] { CourtTypeChange(); });
    // The division is stored before SubDivisionStep runs, because that step reads the court back
    // from the case details to learn which sub-divisions to offer.
    connect(FCourtDivisionBox, &QComboBox::currentIndexChanged, this, [this] {
        if (TCaseDetails* D = Target()) {
            D->Matter()->Court()->SetDivisionStr(FCourtDivisionBox->currentText());
            SubDivisionStep();
        }
    });
    connect(FCourtSubDivisionBox, &QComboBox::currentIndexChanged, this, [this] {
        if (TCaseDetails* D = Target())
            D->Matter()->Court()->SetSubDivisionStr(FCourtSubDivisionBox->currentText());
    });
    FCourtNameBox->OnExit = [this] {
        if (TCaseDetails* D = Target())
            D->Matter()->Court()->SetCourtName(FCourtNameBox->text());
    };
    FCaseTypeBox->OnExit = [this] {
        if (TCaseDetails* D = Target())
            D->Matter()->SetCaseType(FCaseTypeBox->currentText());
    };
    FSCCORefBox->OnExit = [this] {
        if (TCaseDetails* D = Target())
            D->SetSCCORef(FSCCORefBox->text());
    };
    // An index of -1 means that nothing is selected and is not a basis, so it is never cast or
    // stored.
    connect(FAssessmentBasisBox, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (TCaseDetails* D = Target(); D && Index >= 0)
            D->SetAssessmentBasis(static_cast<TAssessmentBasis>(Index));
    });
    // Box is captured by value, so each handler keeps its own box after the loop variable has
    // moved on; AmountExit tells from the pointer which amount is meant.
    for (TExitEdit* Box : {FNOCCourtFeeBox, FNOCDefCostsCertFeeBox, FNOCDefCostsCertCostsBox, FOPGEstimateBox})
        Box->OnExit = [this, Box] { AmountExit(Box); };
    FNOCHearingEstimateBox->OnExit = [this] {
        if (TCaseDetails* D = Target())
            D->SetNOCHearingEstimate(FNOCHearingEstimateBox->text());
    };
    // Makes the exit handler for one date box. The date is named by a pointer to its getter and
    // looked up on the details of the moment, so the handler holds no date object that a change of
    // bill could replace.
    const auto DateExit = [this](TExitEdit* Box, TkrDate* (TCaseDetails::*Date)() const) {
        Box->OnExit = [this, Box, Date] {
            TCaseDetails* D = Target();
            // A date left as shown is not read again.
            if (D && Box->isModified()) {
                (D->*Date)()->SetDateStr(Box->text());
                // Clears the mark once the text is stored, so that leaving the box again without
                // typing does nothing.
                Box->setModified(false);
            }
        };
    };
    DateExit(FNOCServiceDateBox, &TCaseDetails::NOCServiceDate);
    DateExit(FGMStartDateBox, &TCaseDetails::GMStartDate);
    DateExit(FGMEndDateBox, &TCaseDetails::GMEndDate);
    // The rows shown follow every change of the text at once, while the type itself is stored only
    // by the exit handler below.
    connect(FCOPBillTypeBox, &QComboBox::currentTextChanged, this, [this] {
        if (Target())
            COPDetailStep();
    });
    FCOPBillTypeBox->OnExit = [this] {
        if (TCaseDetails* D = Target())
            D->SetCOPBillType(FCOPBillTypeBox->currentText());
    };
    FPropertyAddressBox->OnExit = [this] {
        if (TCaseDetails* D = Target())
            D->SetPropertyAddress(FPropertyAddressBox->text());
    };
    connect(FNOCPresetsBtn, &QPushButton::released, this, [this] {
        if (!Target())
            return;
        // The lower right corner of the button in screen coordinates, which popup() needs; the
        // menu opens 5 pixels beyond it both ways.
        const QPoint Corner = FNOCPresetsBtn->mapToGlobal(QPoint(FNOCPresetsBtn->width(), FNOCPresetsBtn->height()));
        FPresetsPopUp->popup(Corner + QPoint(5, 5));
    });
    connect(FAssessmentInstrumentsBtn, &QPushButton::clicked, this, [Hub] {
        if (TCommandHub* H = Hub())
            H->ShowAssessmentInstruments();
    });
    // Connects a button to one of the hub's openers through a member pointer. The hub is asked for
    // at the click, not now, so the form can be built before a hub is installed, and a click
    // without one does nothing.
    const auto Opens = [this, Hub](QPushButton* Button, void (TCommandHub::*Opener)()) {
        connect(Button, &QPushButton::clicked, this, [Hub, Opener] {
            if (TCommandHub* H = Hub())
                (H->*Opener)();
        });
    };
    Opens(FBillSectionsBtn, &TCommandHub::ShowBillSections);
    Opens(FReportBtn, &TCommandHub::ShowReportSettings);
    Opens(FBreakdownBtn, &TCommandHub::ShowBreakdownSettings);
    Opens(FCostsBudgetBtn, &TCommandHub::ShowCostsBudgetSettings);
    Opens(FJBillBtn, &TCommandHub::ShowJBillSettings);
    Opens(FCLAIM1Btn, &TCommandHub::ShowClaim1);
    Opens(FCasePlanBtn, &TCommandHub::ShowCasePlan);
}

// The gate for storing: handlers must take the details from here and not from FCaseDetails. Null
// means that the form is being filled, has no details, or that there is no current bill, in which
// case the pointer kept from the last fill is not handed out.
TCaseDetails* TCaseDetailsForm::Target() const
{
    if (FFilling || !FCaseDetails || !Current->Bill())
        return nullptr;
    return FCaseDetails;
}

// The presets menu is built afresh at each showing. The text boxes are not filled here; that is
// the work of UpdateControls.
void TCaseDetailsForm::FormShow()
{
    SetCommonName(QStringLiteral("Case Details Window"));
    BuildPresetMenu();
    TkrModeless::FormShow();
    FPartiesGrid->Initialise();
    FPartiesGrid->ResetGridList();
    FPartiesGrid->SetFirstColumn();
}

// When the presets window has closed, the menu is rebuilt and the message ends here without
// reaching the base class; other messages are passed on to it.
void TCaseDetailsForm::HubMessage(const TkrMessageEvent& Message)
{
    if (Message.Message() == TkrMessage::PresetsClosed) {
        BuildPresetMenu();
        return;
    }
    TkrModeless::HubMessage(Message);
}

// clear() deletes the actions the menu owns, and their connections go with them, so rebuilding
// leaves no second handler behind. Without a presets base the menu stays empty.
void TCaseDetailsForm::BuildPresetMenu()
{
    FPresetsPopUp->clear();
    TkrPresetsBase* Presets = Karvell->PresetsBase();
    if (!Presets)
        return;
    int Index = 0;
    for (const TNOCPreset& Preset : Presets->NOCPresets()) {
        QAction* Item = FPresetsPopUp->addAction(Preset.Description());
        // The item remembers its position in the list, not the preset itself. The menu must
        // therefore be rebuilt after the list changes, or an item could apply a different preset
        // from the one it names.
        connect(Item, &QAction::triggered, this, [this, Index] { ApplyPreset(Index); });
        ++Index;
    }
}

// Looks the preset up again by its position and gives up when it is not there or when Target()
// refuses.
void TCaseDetailsForm::ApplyPreset(int Index)
{
    TkrPresetsBase* Presets = Karvell->PresetsBase();
    const TNOCPreset* Preset = Presets ? Presets->NOCPresets().Items(Index) : nullptr;
    if (!Preset || !Target())
        return;
    // The three amounts are copied out of the preset before the first box is touched, so the loop
    // no longer needs the preset.
    const std::pair<TExitEdit*, Currency> Amounts[] = {{FNOCCourtFeeBox, Preset->CourtFee()},
                                                       {FNOCDefCostsCertFeeBox, Preset->DCCFee()},
                                                       {FNOCDefCostsCertCostsBox, Preset->DCCCosts()}};
    for (const auto& [Box, Amount] : Amounts) {
        Box->setText(Amount.ToFixedText(2));
        // setText only changes what is shown. Storing belongs to the exit handling, so each box is
        // put through it as though the user had just left it.
        Box->ControlExit();
    }
}

// The stored amount as text for one of the four amount boxes. A box that is not one of the first
// three is taken for the OPG estimate, so a further amount box needs its own branch both here and
// in AmountExit.
QString TCaseDetailsForm::AmountCurrStr(const TExitEdit* Box) const
{
    if (!FCaseDetails)
        return QString();
    if (Box == FNOCCourtFeeBox)
        return FCaseDetails->NOCCourtFeeCurrStr();
    if (Box == FNOCDefCostsCertFeeBox)
        return FCaseDetails->NOCDefCostsCertFeeCurrStr();
    if (Box == FNOCDefCostsCertCostsBox)
        return FCaseDetails->NOCDefCostsCertCostsCurrStr();
    return FCaseDetails->OPGEstimateCurrStr();
}

void TCaseDetailsForm::AmountExit(TExitEdit* Box)
{
    TCaseDetails* D = Target();
    // A box passed through shows the stored amount already: nothing to
    // store and nothing to report.
    if (!D || Box->text() == AmountCurrStr(Box))
        return;
    if (Box == FNOCCourtFeeBox)
        D->SetNOCCourtFeeStr(Box->text());
    else if (Box == FNOCDefCostsCertFeeBox)
        D->SetNOCDefCostsCertFeeStr(Box->text());
    else if (Box == FNOCDefCostsCertCostsBox)
        D->SetNOCDefCostsCertCostsStr(Box->text());
    else
        D->SetOPGEstimateStr(Box->text());
    // Shows the amount as the case details now give it, which may be written differently from what
    // was typed. The next exit then finds the two texts equal and stores nothing.
    Box->setText(AmountCurrStr(Box));
}

void TCaseDetailsForm::CourtTypeChange()
{
    TCaseDetails* D = Target();
    if (!D)
        return;
    TCourt* Court = D->Matter()->Court();
    // Read before the new type is stored, so that leaving the Family Court is noticed as well as
    // choosing it.
    const QString Before = Court->CourtTypeStr();
    const QString Chosen = FCourtTypeBox->currentText();
    Court->SetCourtTypeStr(Chosen);
    // Must follow the storing, since the divisions are asked of the case details. It fills its
    // combos with their signals blocked, so no division is stored by the refill itself.
    DivisionStep();
    // The legal-aid claim's figures depend on the Family Court.
    const QString Family = QStringLiteral("Family Court");
    // A change from "County Court" to "Family Court", or back, sends the message; one between two
    // types without those words does not. The filter limits it to windows of type wtClaim1.
    if (TCommandHub* H = InstalledHub(); H && (Before.contains(Family) || Chosen.contains(Family)))
        H->Dispatch().Send(TkrMessage::UpdateControls, 0, 0,
                           [](THubWindow& W) { return W.HubWindowType() == wtClaim1; });
}

// Refills the divisions for the stored court. Without case details the list is empty; without a
// division the combo is disabled and nothing is selected in it.
void TCaseDetailsForm::DivisionStep()
{
    QStringList Items;
    if (FCaseDetails)
        FCaseDetails->CourtDivisions(Items);
    FillCombo(FCourtDivisionBox, Items);
    const TCourt* Court = FCaseDetails ? FCaseDetails->Matter()->Court() : nullptr;
    const bool Has = Court && Court->HasDivision();
    FCourtDivisionBox->setEnabled(Has);
    if (Has)
        SelectText(FCourtDivisionBox, Court->DivisionStr());
    else
        SelectText(FCourtDivisionBox, QString());
    // Called directly because the selection above was made with signals blocked, so the division
    // combo's own handler has not run.
    SubDivisionStep();
}

// The last link of the chain, also run alone when the user picks another division. It reads only
// stored values, so the division must already be in the case details.
void TCaseDetailsForm::SubDivisionStep()
{
    QStringList Items;
    if (FCaseDetails)
        FCaseDetails->CourtSubDivisions(Items);
    FillCombo(FCourtSubDivisionBox, Items);
    const TCourt* Court = FCaseDetails ? FCaseDetails->Matter()->Court() : nullptr;
    const bool Has = Court && Court->HasSubDivision();
    FCourtSubDivisionBox->setEnabled(Has);
    SelectText(FCourtSubDivisionBox, Has ? Court->SubDivisionStr() : QString());
}

// Shows the rows that belong to the bill type in the box, read from its text and not from the case
// details, so it also works before the type is stored. A type that is neither of the two hides
// both groups.
void TCaseDetailsForm::COPDetailStep()
{
    const QString Type = FCOPBillTypeBox->currentText();
    const bool General = Type.compare(QStringLiteral("General Management"), Qt::CaseInsensitive) == 0;
    const bool Sale = Type.compare(QStringLiteral("Property Sale"), Qt::CaseInsensitive) == 0;
    for (QWidget* W : std::initializer_list<QWidget*>{FOPGEstimateBox, FOPGEstimateLabel, FGMStartDateBox,
                                                      FGMStartDateLabel, FGMEndDateBox, FGMEndDateLabel})
        W->setVisible(General);
    FPropertyAddressBox->setVisible(Sale);
    FPropertyAddressLabel->setVisible(Sale);
    // The address takes the start date's row when it stands alone.
    const int Row = Sale ? FGMStartDateBox->y() : FGMEndDateBox->y() + RowHeight;
    FPropertyAddressBox->move(FPropertyAddressBox->x(), Row);
    FPropertyAddressLabel->move(FPropertyAddressLabel->x(), Row + 3);
}

void TCaseDetailsForm::CLSIPRefresh()
{
    TkrModeless::CLSIPRefresh();
    UpdateControls();
}

// Places panels and buttons according to what is shown, so visibility must be settled before it is
// called.
void TCaseDetailsForm::LayOut()
{
    const bool Budgeting = Karvell->BudgetEdition();
    // Without IP() only the court fee row is left in the panel, so it can end just after the
    // Presets button.
    FNOCPanel->resize((IP() ? Right(FNOCDefCostsCertCostsLabel) : Right(FNOCPresetsBtn)) + 10, FNOCPanel->height());
    // isVisibleTo tells whether the panel would show if its parent did, so the answer is right
    // even before the window is on the screen. With the notice hidden, the assessment starts at
    // the left edge.
    FAssessmentPanel->move(FNOCPanel->isVisibleTo(FLowerPanel) ? Right(FNOCPanel) + 1 : 0, 0);
    if (COP())
        FCOPPanel->move(Right(FAssessmentPanel), 0);
    // Measured between two buttons that are not moved here, so it stays at 106 however often this
    // runs.
    const int Pitch = FReportBtn->x() - FBillSectionsBtn->x();
    if (Budgeting) {
        FCostsBudgetBtn->move(FBillSectionsBtn->pos());
        FBreakdownBtn->move(Right(FCostsBudgetBtn) + 10, FCostsBudgetBtn->y());
        FBreakdownBtn->setText(QStringLiteral("N260"));
    } else {
        // Puts both buttons back in the fourth and fifth places, x 324 and 430, in case an earlier
        // pass had moved them for the budgeting edition.
        FCostsBudgetBtn->move(FBillSectionsBtn->x() + 3 * Pitch, FBillSectionsBtn->y());
        FBreakdownBtn->move(FBillSectionsBtn->x() + 4 * Pitch, FBillSectionsBtn->y());
        FBreakdownBtn->setText(QStringLiteral("Breakdown"));
    }
    // With CLS() and without IP(), the budget and breakdown buttons are hidden, so the claim
    // button closes up to the report: x 112 + 106 = 218. Otherwise it follows the breakdown.
    const QPushButton* Before = (!CLS() || IP()) ? FBreakdownBtn : FReportBtn;
    FCLAIM1Btn->move(Before->x() + Pitch, Before->y());
    FCasePlanBtn->move(FCLAIM1Btn->x() + Pitch, FCLAIM1Btn->y());
    FLowerPanel->setMinimumWidth(Right(COP() ? FCOPPanel : FAssessmentPanel));
}

void TCaseDetailsForm::UpdateControls()
{
    TkrModeless::UpdateControls();
    // Closes Target() until the last line of this method. A return added in between would leave it
    // closed, and nothing typed afterwards would be stored.
    FFilling = true;
    TBill* Bill = Current->Bill();
    FCaseDetails = Bill ? Bill->CaseDetails() : nullptr;
    const bool Budgeting = Karvell->BudgetEdition();
    // The boxes that are enabled whenever there are case details. The default costs boxes and the
    // division combos are left out because they have conditions of their own; they join the list
    // only when everything is disabled.
    QList<QWidget*> Fields{FCaseNumberBox,         FCourtMatterOfBox,        FCourtTypeBox,      FCourtNameBox,
                           FCaseTypeBox,           FSCCORefBox,              FNOCCourtFeeBox,    FNOCHearingEstimateBox,
                           FNOCServiceDateBox,     FNOCPresetsBtn,           FAssessmentBasisBox, FCOPBillTypeBox,
                           FOPGEstimateBox,        FGMStartDateBox,          FGMEndDateBox,      FPropertyAddressBox};
    if (FCaseDetails) {
        for (QWidget* W : Fields)
            W->setEnabled(true);
        const bool IPOn = IP();
        for (QWidget* W : std::initializer_list<QWidget*>{
                 FNOCDefCostsCertFeeBox, FNOCDefCostsCertFeeLabel, FNOCDefCostsCertCostsBox,
                 FNOCDefCostsCertCostsLabel, FAssessmentBasisBox, FAssessmentBasisLabel, FNOCServiceDateBox,
                 FNOCServiceDateLabel, FNOCHearingEstimateBox, FNOCHearingEstimateLabel, FBreakdownBtn,
                 FCostsBudgetBtn})
            W->setVisible(IPOn);
        FNOCDefCostsCertFeeBox->setEnabled(IPOn);
        FNOCDefCostsCertCostsBox->setEnabled(IPOn);
        for (QWidget* W : std::initializer_list<QWidget*>{FCaseTypeBox, FCaseTypeLabel, FCLAIM1Btn, FCasePlanBtn})
            W->setVisible(CLS());
        for (QWidget* W : std::initializer_list<QWidget*>{FSCCORefBox, FSCCORefLabel, FCOPPanel})
            W->setVisible(COP());
        FNOCPanel->setVisible(IPOn || CLS() || COP());
        FJBillBtn->setVisible(IPOn || COP());

        FillCombo(FCourtTypeBox, [] {
            QStringList L;
            TCaseDetails::CourtTypes(L);
            return L;
        }());
        FillCombo(FCOPBillTypeBox, kr::GetCOPBillTypes());
        const TCourt* Court = FCaseDetails->Matter()->Court();
        const QString CourtType = Court->CourtTypeStr();
        // The list has a shorter name for this court than the one that may be stored, so the short
        // one is selected. This affects only what is shown: SelectText blocks signals, and the
        // stored name is left as it is.
        SelectText(FCourtTypeBox,
                   CourtType.compare(QStringLiteral("Principal Registry of the Family Division"), Qt::CaseInsensitive) == 0
                       ? QStringLiteral("Principal Registry")
                       : CourtType);
        DivisionStep();
        FCourtNameBox->setText(Court->CourtName());
        FCourtMatterOfBox->setPlainText(Court->MatterOf());
        FCaseNumberBox->setPlainText(Court->CaseNo());
        FSCCORefBox->setText(FCaseDetails->SCCORef());
        if (CLS()) {
            QStringList Types;
            if (TkrPresetsBase* Presets = Karvell->PresetsBase())
                for (const TkrPreset& Type : Presets->CaseTypes())
                    Types << Type.Description();
            FillCombo(FCaseTypeBox, Types);
            const QSignalBlocker Block(FCaseTypeBox);
            // A stored case type that is not among the presets gives -1 here, so the text itself
            // is set on the next line and does not depend on the list.
            FCaseTypeBox->setCurrentIndex(FCaseTypeBox->findText(FCaseDetails->Matter()->CaseType()));
            FCaseTypeBox->setEditText(FCaseDetails->Matter()->CaseType());
        }
        {
            const QSignalBlocker Block(FAssessmentBasisBox);
            // With two entries, the values 0 and 1 select one of them; a value of 2 or more
            // selects nothing instead of pointing past the end.
            FAssessmentBasisBox->setCurrentIndex(int(FCaseDetails->AssessmentBasis()) < FAssessmentBasisBox->count()
                                                     ? int(FCaseDetails->AssessmentBasis())
                                                     : -1);
        }
        FNOCCourtFeeBox->setText(FCaseDetails->NOCCourtFeeCurrStr());
        FNOCDefCostsCertFeeBox->setText(FCaseDetails->NOCDefCostsCertFeeCurrStr());
        FNOCDefCostsCertCostsBox->setText(FCaseDetails->NOCDefCostsCertCostsCurrStr());
        FNOCHearingEstimateBox->setText(FCaseDetails->NOCHearingEstimate());
        FNOCServiceDateBox->setText(FCaseDetails->NOCServiceDate()->DateStr());
        // The text just set came from the stored date, so it must not count as typed, or passing
        // through the box would store it again.
        FNOCServiceDateBox->setModified(false);
        if (COP()) {
            FOPGEstimateBox->setText(FCaseDetails->OPGEstimateCurrStr());
            const QSignalBlocker Block(FCOPBillTypeBox);
            FCOPBillTypeBox->setCurrentIndex(FCOPBillTypeBox->findText(FCaseDetails->COPBillType()));
            FCOPBillTypeBox->setEditText(FCaseDetails->COPBillType());
            FPropertyAddressBox->setText(FCaseDetails->PropertyAddress());
            FGMStartDateBox->setText(FCaseDetails->GMStartDate()->DateStr());
            FGMEndDateBox->setText(FCaseDetails->GMEndDate()->DateStr());
            FGMStartDateBox->setModified(false);
            FGMEndDateBox->setModified(false);
            // Called directly, since the combo's signals are blocked and its handler would be
            // refused by Target() during the fill.
            COPDetailStep();
        }
        LayOut();
    } else {
        // Without a bill these are shown again, as an earlier fill may have hidden them, and all
        // the fields are then disabled.
        for (QWidget* W : std::initializer_list<QWidget*>{FNOCDefCostsCertFeeBox, FNOCDefCostsCertCostsBox,
                                                          FAssessmentBasisBox, FCLAIM1Btn, FCasePlanBtn})
            W->setVisible(true);
        Fields << FCourtDivisionBox << FCourtSubDivisionBox << FNOCDefCostsCertFeeBox << FNOCDefCostsCertCostsBox;
        for (QWidget* W : Fields)
            W->setEnabled(false);
    }
    // The edition: the budgeting edition has no notice, assessment or Court
    // of Protection details, and its parties reach down to the buttons.
    FNOCPanel->setVisible(!Budgeting && FNOCPanel->isVisibleTo(FLowerPanel));
    FAssessmentPanel->setVisible(!Budgeting);
    FCOPPanel->setVisible(!Budgeting && FCOPPanel->isVisibleTo(FLowerPanel));
    FLowerPanel->setVisible(!Budgeting);
    // The electronic bill button keeps its earlier choice in the same way; the other two depend on
    // the edition alone.
    for (QWidget* W : std::initializer_list<QWidget*>{FBillSectionsBtn, FReportBtn, FJBillBtn})
        W->setVisible(!Budgeting && (W != FJBillBtn || FJBillBtn->isVisibleTo(FButtonPanel)));
    // A second pass, because the panels have just been hidden. It also places the budgeting
    // buttons when there is no bill, a case in which the first pass was skipped.
    if (Budgeting)
        LayOut();
    FFilling = false;
}

// Each number stands for one control, which is returned even when it is hidden or disabled. An
// index outside 0 to 7 gives null, so the caller must check for it.
QWidget* TCaseDetailsForm::GetIndexedControl(int Index)
{
    switch (Index) {
    case 0: return FPartiesGrid;
    case 1: return FCaseNumberBox;
    case 2: return FCourtNameBox;
    case 3: return FCourtMatterOfBox;
    case 4: return FNOCServiceDateBox;
    case 5: return FGMStartDateBox;
    case 6: return FGMEndDateBox;
    case 7: return FPropertyAddressBox;
    default: return nullptr;
    }
}

void RegisterCaseDetailsWindow(TCommandHub& Hub, TCaseDetailsForm*& Variable)
{
    // The opener keeps a reference to the caller's variable, which must therefore live as long as
    // the hub may call the opener.
    Hub.RegisterOpener(wtCaseDetails, [&Variable] {
        TCaseDetailsForm* Form = TkrModeless::CreateSingleInstance(Variable, wtCaseDetails);
        TBill* Bill = Current->Bill();
        // The details are handed over at each opening, so a form that is already there follows the
        // current bill; null tells it that there is none.
        Form->SetCaseDetailsObj(Bill ? Bill->CaseDetails() : nullptr);
    });
}

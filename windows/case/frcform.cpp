/*
 * Edits the fixed costs record of the current bill. The user's changes follow one path: a
 * control's handler fetches the record with Record, calls Journal, sets the new value, and then
 * redraws from the record, so the controls show what the record made of the input. UpdateControls
 * copies the record into the facts and the active page, and UpdateEnabling picks that page, sizes
 * the window and decides which controls are open. FUpdating marks a redraw, so that handlers it
 * sets off neither journal nor write, and FRedrawing stops a redraw from starting inside another.
 * The constructor has to build the pages before it fills the table of enable flags and connects
 * the shared handlers, because both need the finished controls.
 */
#include "windows/case/frcform.h"

#include "windows/case/exitcontrols.h"

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/prompt.h"
#include "core/model/casedetails.h"
#include "core/model/krdate.h"
#include "forms/breakdown.h"
#include "hub/commandhub.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>

using kr::FixedCostsItem;
using kr::FixedCostsSwitch;

namespace {

// The page of each table and the window height that shows it.
struct TPageRow
{
    TFixedCostsActiveStage Stage;
    int Height;
};
// UpdateEnabling searches this table for the active stage and switches page and height only on a
// match, so a stage without a row would leave the previous page showing. The first row also gives
// the height the window opens with, 608.
constexpr TPageRow PageRows[] = {
    {fcasNone, 608}, {fcasFT, 690}, {fcasIT, 846}, {fcasRTA, 608}, {fcasNIHL, 608},
};

// The grey text of an empty explanation memo. It doubles as the mark by which
// ClearExplanationPrompt knows that a memo holds no text of the user's, so display and test must
// both take it from here.
const QString& ExplanationPrompt()
{
    static const QString Text = QStringLiteral("Explanation");
    return Text;
}

// Clears the updating flag on every way out of a redraw.
struct TUpdatingScope
{
    // Refers to the window's own flag, so the scope must not outlive the window.
    bool& Flag;
    // The scope ends by writing false, not the value it found. It must therefore be entered only
    // while the flag is down; a nested scope on the same flag would lower it too early for the
    // outer one.
    explicit TUpdatingScope(bool& F) : Flag(F) { Flag = true; }
    ~TUpdatingScope() { Flag = false; }
};

// Fills Box with one radio button for each caption and gives the button the caption's index as its
// id. The handlers cast that id straight to the record's enums or store it as the stage, so the
// order of the captions is part of the data: swapping two captions changes what a click writes.
// The group is a child of Box and goes with it.
QButtonGroup* RadioGroup(QGroupBox* Box, const QStringList& Items, bool Horizontal)
{
    auto* Group = new QButtonGroup(Box);
    QBoxLayout* Layout = Horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(Box))
                                    : static_cast<QBoxLayout*>(new QVBoxLayout(Box));
    Layout->setContentsMargins(6, 2, 6, 2);
    for (int i = 0; i < Items.size(); ++i) {
        auto* Button = new QRadioButton(Items[i], Box);
        Group->addButton(Button, i);
        Layout->addWidget(Button);
    }
    return Group;
}

// Checks the button of Index, or none.
void SelectRadio(QButtonGroup* Group, int Index)
{
    const QSignalBlocker Block(Group);
    // A value without a button, such as -1, gives null here and falls through to the clearing
    // below.
    if (QAbstractButton* Button = Group->button(Index)) {
        Button->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
    // buttons are cleared and then put back. Without this the old choice would stay on screen.
    Group->setExclusive(false);
    for (QAbstractButton* Button : Group->buttons())
        Button->setChecked(false);
    Group->setExclusive(true);
}

// Shows a value without setting off valueChanged, which a spin box also emits when code changes
// it. A value outside the box's range is shown clamped, while the record keeps its own: 0
// defendants would read as 1 in a box that starts at 1.
void SetSpin(QSpinBox* Box, int Value)
{
    const QSignalBlocker Block(Box);
    Box->setValue(Value);
}

} // namespace

// The boxes outlive this part of the window while it is taken down, and
// the focus leaving one of them then must not run a handler of it.
TFRCForm::~TFRCForm()
{
    // The boxes have no meta-object of their own, so they are told apart
    // by their C++ type.
    for (QWidget* Child : findChildren<QWidget*>()) {
        if (auto* Edit = dynamic_cast<TExitEdit*>(Child))
            Edit->OnExit = Edit->OnEnter = nullptr;
        else if (auto* Memo = dynamic_cast<TExitMemo*>(Child))
            Memo->OnExit = Memo->OnEnter = nullptr;
    }
}

// The order of the work matters: facts, memos and labels first, then the four pages, which fill
// FPages, FSwitchBoxes and FCreditBoxes, then the table from flag to control, and last the
// handlers that run over those lists. No value of the record is read here; the controls get theirs
// in UpdateControls.
TFRCForm::TFRCForm(QWidget* Parent) : TkrModeless(Parent)
{
    setWindowTitle(QStringLiteral("Fixed Recoverable Costs"));
    auto* Main = new QVBoxLayout(ClientArea());
    Main->setContentsMargins(6, 6, 6, 0);

    // The facts above the pages.
    auto* Top = new QGridLayout;
    Main->addLayout(Top);
    auto* ProtocolBox = new QGroupBox(QStringLiteral("Protocol"), ClientArea());
    ProtocolBox->setObjectName(QStringLiteral("FRCProtocolBox"));
    FProtocol = RadioGroup(ProtocolBox, {QStringLiteral("None"), QStringLiteral("RTA Protocol"),
                                         QStringLiteral("EL/PL Protocol"), QStringLiteral("NIHL Claim")},
                           false);
    auto* TrackBox = new QGroupBox(QStringLiteral("Track"), ClientArea());
    TrackBox->setObjectName(QStringLiteral("FRCTrackBox"));
    FTrack = RadioGroup(TrackBox, {QStringLiteral("Claims Portal"), QStringLiteral("Fast Track"),
                                   QStringLiteral("Intermediate Track")},
                        false);
    auto* HearingBox = new QGroupBox(QStringLiteral("Hearing Type"), ClientArea());
    HearingBox->setObjectName(QStringLiteral("FRCHearingTypeBox"));
    FHearingType = RadioGroup(HearingBox, {QStringLiteral("Trial"), QStringLiteral("Costs Determination")}, false);
    Top->addWidget(ProtocolBox, 0, 0, 4, 1);
    Top->addWidget(TrackBox, 0, 1, 4, 1);
    Top->addWidget(HearingBox, 0, 2, 4, 1);

    auto* Facts = new QGridLayout;
    Top->addLayout(Facts, 0, 3, 4, 1);
    // Caption and box take two neighbouring columns, so the spin boxes given column 0 fill columns
    // 0 and 1, and the edits given column 2 fill columns 2 and 3 of the same rows.
    const auto Spin = [&](const char* Name, const QString& Caption, int Min, int Max, int Row, int Col) {
        auto* Box = new QSpinBox(ClientArea());
        Box->setObjectName(QLatin1String(Name));
        // A new spin box stands at 0, so a range starting at 1 moves its value and emits
        // valueChanged. The handlers are connected further down, which keeps this from counting as
        // a change by the user.
        Box->setRange(Min, Max);
        Facts->addWidget(new QLabel(Caption, ClientArea()), Row, Col);
        Facts->addWidget(Box, Row, Col + 1);
        return Box;
    };
    const auto Edit = [&](const char* Name, const QString& Caption, int Row, int Col) {
        auto* Box = new TExitEdit(ClientArea());
        Box->setObjectName(QLatin1String(Name));
        Facts->addWidget(new QLabel(Caption, ClientArea()), Row, Col);
        Facts->addWidget(Box, Row, Col + 1);
        return Box;
    };
    // Shows the band as 1 to 4, while the record's enum is used from 0. The handler takes one off
    // and UpdateControls adds one: a 3 in the box is stored as 2 and comes back as 3.
    FComplexityBand = Spin("FRCComplexityBandBox", QStringLiteral("Complexity Band"), 1, 4, 0, 0);
    FNoOfDefendants = Spin("FRCNoOfDefendantsBox", QStringLiteral("No. of Defendants"), 1, 999, 1, 0);
    FAdditionalClaimants = Spin("FRCAdditionalClaimantsBox", QStringLiteral("Additional Claimants"), 0, 999, 2, 0);
    FHearingDate = Edit("FRCHearingDateBox", QStringLiteral("Hearing Date"), 0, 2);
    FMonetaryValue = Edit("FRCMonetaryValueBox", QStringLiteral("Monetary Value"), 1, 2);
    FNonMonetaryValue = Edit("FRCNonMonetaryValueBox", QStringLiteral("Non-Monetary Value"), 2, 2);
    FLondonWeighting = new QCheckBox(QStringLiteral("London Weighting"), ClientArea());
    FLondonWeighting->setObjectName(QStringLiteral("FRCLondonWeightingBox"));
    FAdditionalCosts = new QCheckBox(QStringLiteral("Claiming Additional Costs"), ClientArea());
    FAdditionalCosts->setObjectName(QStringLiteral("FRCAdditionalCostsBox"));
    Facts->addWidget(FLondonWeighting, 3, 0, 1, 2);
    Facts->addWidget(FAdditionalCosts, 3, 2, 1, 2);

    auto* Memos = new QHBoxLayout;
    Main->addLayout(Memos);
    FAdditionalClaimantsExplanation = MakeMemo(ClientArea(), QStringLiteral("FRCAdditionalClaimantsExplanationBox"));
    FLondonWeightingExplanation = MakeMemo(ClientArea(), QStringLiteral("FRCLondonWeightingExplanationBox"));
    Memos->addWidget(FAdditionalClaimantsExplanation);
    Memos->addWidget(FLondonWeightingExplanation);
    // The prompt has to go before the text is read, or the word of the prompt would be stored as
    // the user's explanation. The comparison with the stored text keeps a mere visit to the memo
    // out of the journal, and the redraw at the end brings the prompt back where the memo is still
    // empty.
    FAdditionalClaimantsExplanation->OnExit = [this] {
        ClearExplanationPrompt(FAdditionalClaimantsExplanation);
        if (TFixedCosts* R = Record()) {
            const QString Text = FAdditionalClaimantsExplanation->toPlainText();
            if (Text != R->AdditionalClaimantsExplanation())
                Journal(QStringLiteral("Additional Claimants Explanation"));
            R->SetAdditionalClaimantsExplanation(Text);
        }
        UpdateControls();
    };
    FLondonWeightingExplanation->OnExit = [this] {
        ClearExplanationPrompt(FLondonWeightingExplanation);
        if (TFixedCosts* R = Record()) {
            const QString Text = FLondonWeightingExplanation->toPlainText();
            if (Text != R->LondonWeightingExplanation())
                Journal(QStringLiteral("London Weighting Explanation"));
            R->SetLondonWeightingExplanation(Text);
        }
        UpdateControls();
    };

    auto* Notes = new QHBoxLayout;
    Main->addLayout(Notes);
    FDisclaimerLabel = new QLabel(QStringLiteral("DISCLAIMER"), ClientArea());
    FDisclaimerLabel->setObjectName(QStringLiteral("DisclaimerLabel"));
    FDisclaimerLabel->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    // A QLabel has no clicked signal, so the mouse events of the disclaimer are caught in
    // eventFilter.
    FDisclaimerLabel->installEventFilter(this);
    FTotalLabel = new QLabel(QStringLiteral("Total: £0.00"), ClientArea());
    FTotalLabel->setObjectName(QStringLiteral("TotalLabel"));
    QFont Bold = FTotalLabel->font();
    Bold.setBold(true);
    FTotalLabel->setFont(Bold);
    Notes->addWidget(FDisclaimerLabel);
    Notes->addStretch(1);
    Notes->addWidget(FTotalLabel);

    // The pages, in a scroll area so that a screen lower than the tallest
    // page still reaches every control.
    FPageControl = new QStackedWidget;
    FPageControl->setObjectName(QStringLiteral("FRCPageControl"));
    FPageScroll = new QScrollArea(ClientArea());
    // Lets the stack grow with the scroll area. Scroll bars then appear only when the page needs
    // more room than the window gives.
    FPageScroll->setWidgetResizable(true);
    FPageScroll->setFrameShape(QFrame::NoFrame);
    FPageScroll->setWidget(FPageControl);
    Main->addWidget(FPageScroll, 1);
    // The first widget added to a stacked widget becomes its current one, so the window starts on
    // this blank sheet until UpdateEnabling chooses another. It gets no stage group and no items,
    // which is why code that handles the active page has to allow for a page without them.
    FSheetBlank = new QWidget;
    FSheetBlank->setObjectName(QStringLiteral("SheetBlank"));
    FPageControl->addWidget(FSheetBlank);
    FPages[fcasNone].Sheet = FSheetBlank;

    TPage& FT = FPages[fcasFT];
    FT.Stage = fcasFT;
    QWidget* Sheet = MakePage(FT, {"SheetFT", "FRCStageFTBox", "FRCStageAmountFTBox", "FRCStageExplanationFTBox"}, {QStringLiteral("Before issue"), QStringLiteral("Before allocation"),
                                   QStringLiteral("Before listing"), QStringLiteral("Before trial"),
                                   QStringLiteral("At trial")});
    const TItemControls AdviceRTA = AddItem(FT, Sheet, int(FixedCostsItem::AdviceUnderRTAProtocol),
                                             QStringLiteral("Advice under RTA protocol"), {"FRCAdviceUnderRTAProtocolBox", "FRCAdviceUnderRTAProtocolAmountBox", "FRCAdviceUnderRTAProtocolExplanationBox"});
    const TItemControls SoCFT =
        AddItem(FT, Sheet, int(FixedCostsItem::StatementOfCase), QStringLiteral("Statement of case"), {"FRCStatementOfCaseFTBox", "FRCStatementOfCaseAmountFTBox", "FRCStatementOfCaseExplanationFTBox"});
    const TItemControls PostIssue =
        AddItem(FT, Sheet, int(FixedCostsItem::PostIssueAdvice), QStringLiteral("Post issue advice"), {"FRCPostIssueAdviceBox", "FRCPostIssueAdviceAmountBox", "FRCPostIssueAdviceExplanationBox"});
    const TItemControls AdvFT =
        AddItem(FT, Sheet, int(FixedCostsItem::Advocacy), QStringLiteral("Advocacy at trial"), {"FRCAdvocacyFTBox", "FRCAdvocacyAmountFTBox", "FRCAdvocacyExplanationFTBox"});
    QCheckBox* ReducedFT = AddSwitch(Sheet, FixedCostsSwitch::AdvocacyReduced,
                                     QStringLiteral("Settled 2 days before trial"), "FRCAdvocacyReducedFTBox");
    AddCredit(Sheet, "FRCCreditForCostsReceivedFTBox");

    TPage& IT = FPages[fcasIT];
    IT.Stage = fcasIT;
    Sheet = MakePage(IT, {"SheetIT", "FRCStageITBox", "FRCStageAmountITBox", "FRCStageExplanationITBox"}, {QStringLiteral("Up to service of defence"), QStringLiteral("Up to CMC/directions order"),
                          QStringLiteral("Up to inspection of documents"),
                          QStringLiteral("Up to service of witness statements/expert reports"),
                          QStringLiteral("Up to pre-trial review/14 days before trial"), QStringLiteral("Up to trial")});
    // MakePage gives each sheet a grid layout, which makes this cast and the same one in the Add
    // methods valid. A sheet with another layout must not be passed to them.
    auto* SheetGrid = static_cast<QGridLayout*>(Sheet->layout());
    const auto TrialDays = [&](const char* Name, const QString& Caption) {
        auto* Box = new QSpinBox(Sheet);
        Box->setObjectName(QLatin1String(Name));
        Box->setRange(0, 999);
        // The row is read once and kept. Adding the caption makes the grid one row longer, so
        // asking again for the spin box would put it a row below its caption.
        const int Row = SheetGrid->rowCount();
        SheetGrid->addWidget(new QLabel(Caption, Sheet), Row, 0);
        SheetGrid->addWidget(Box, Row, 1);
        return Box;
    };
    FAdditionalFullTrialDays = TrialDays("FRCAdditionalFullTrialDaysBox", QStringLiteral("Extra full trial days"));
    FAdditionalHalfTrialDays = TrialDays("FRCAdditionalHalfTrialDaysBox", QStringLiteral("Extra half trial days"));
    QCheckBox* TrialBundle = AddSwitch(Sheet, FixedCostsSwitch::TrialBundle, QStringLiteral("Prepared trial bundle"),
                                       "FRCTrialBundleBox");
    const TItemControls SoCIT = AddItem(IT, Sheet, int(FixedCostsItem::StatementOfCase),
                                         QStringLiteral("Statement of case/Post issue advice"), {"FRCStatementOfCaseITBox", "FRCStatementOfCaseAmountITBox", "FRCStatementOfCaseExplanationITBox"});
    const TItemControls Defence =
        AddItem(IT, Sheet, int(FixedCostsItem::AdviceOnDefence), QStringLiteral("Advice on defence"), {"FRCAdviceOnDefenceBox", "FRCAdviceOnDefenceAmountBox", "FRCAdviceOnDefenceExplanationBox"});
    const TItemControls Counsel = AddItem(IT, Sheet, int(FixedCostsItem::AttendanceWithCounselAtTrial),
                                           QStringLiteral("Attendance with counsel"), {"FRCAttendanceWithCounselAtTrialBox", "FRCAttendanceWithCounselAtTrialAmountBox", "FRCAttendanceWithCounselAtTrialExplanationBox"});
    const TItemControls AdvIT =
        AddItem(IT, Sheet, int(FixedCostsItem::Advocacy), QStringLiteral("Advocacy at trial"), {"FRCAdvocacyITBox", "FRCAdvocacyAmountITBox", "FRCAdvocacyExplanationITBox"});
    const TItemControls Reserved =
        AddItem(IT, Sheet, int(FixedCostsItem::ReservedJudgment), QStringLiteral("Reserved judgment"), {"FRCReservedJudgmentBox", "FRCReservedJudgmentAmountBox", "FRCReservedJudgmentExplanationBox"});
    const TItemControls ADR =
        AddItem(IT, Sheet, int(FixedCostsItem::ADRMeeting), QStringLiteral("ADR meeting"), {"FRCADRMeetingBox", "FRCADRMeetingAmountBox", "FRCADRMeetingExplanationBox"});
    const TItemControls ADRCounsel = AddItem(IT, Sheet, int(FixedCostsItem::ADRCounselFees),
                                              QStringLiteral("ADR meeting counsel fees"), {"FRCADRCounselFeesBox", "FRCADRCounselFeesAmountBox", "FRCADRCounselFeesExplanationBox"});
    const TItemControls Approval = AddItem(IT, Sheet, int(FixedCostsItem::ApprovalOfSettlement),
                                            QStringLiteral("Approval of settlement for child"), {"FRCApprovalOfSettlementBox", "FRCApprovalOfSettlementAmountBox", "FRCApprovalOfSettlementExplanationBox"});
    QCheckBox* ReducedIT = AddSwitch(Sheet, FixedCostsSwitch::AdvocacyReduced,
                                     QStringLiteral("Settled 2-5 days before trial"), "FRCAdvocacyReducedITBox");
    QCheckBox* Counterclaim = AddSwitch(Sheet, FixedCostsSwitch::DefenceToCounterclaim,
                                        QStringLiteral("Defence to counterclaim"), "FRCDefenceToCounterclaimBox");
    AddCredit(Sheet, "FRCCreditForCostsReceivedITBox");

    TPage& RTA = FPages[fcasRTA];
    RTA.Stage = fcasRTA;
    Sheet = MakePage(RTA, {"SheetRTA", "FRCStageRTABox", "FRCStageAmountRTABox", "FRCStageExplanationRTABox"}, {QStringLiteral("Stage 1"), QStringLiteral("Stage 2"), QStringLiteral("Stage 3")});
    const TItemControls AdvRTA =
        AddItem(RTA, Sheet, int(FixedCostsItem::Advocacy), QStringLiteral("Advocacy at trial"), {"FRCAdvocacyRTABox", "FRCAdvocacyAmountRTABox", "FRCAdvocacyExplanationRTABox"});
    const TItemControls Child = AddItem(RTA, Sheet, int(FixedCostsItem::AdviceOnDamagesForChild),
                                         QStringLiteral("Advice on damages for child"), {"FRCAdviceOnDamagesForChildBox", "FRCAdviceOnDamagesForChildAmountBox", "FRCAdviceOnDamagesForChildExplanationBox"});

    TPage& NIHL = FPages[fcasNIHL];
    NIHL.Stage = fcasNIHL;
    Sheet = MakePage(NIHL, {"SheetNIHL", "FRCStageNIHLBox", "FRCStageAmountNIHLBox", "FRCStageExplanationNIHLBox"}, {QStringLiteral("Before issue"), QStringLiteral("Before allocation"),
                            QStringLiteral("Before listing"), QStringLiteral("Before or at trial")});
    AddSwitch(Sheet, FixedCostsSwitch::LiabilityAdmitted, QStringLiteral("Liability admitted"),
              "FRCLiabilityAdmittedBox");
    QCheckBox* Papers = AddSwitch(Sheet, FixedCostsSwitch::PapersPrepared, QStringLiteral("Papers prepared for issue"),
                                  "FRCPapersPreparedBox");
    QCheckBox* Litigation =
        AddSwitch(Sheet, FixedCostsSwitch::CostsOfLitigationAfterPreliminaryIssue, QStringLiteral("Costs of litigation"),
                  "FRCCostsOfLitigationAfterPreliminaryIssueBox");
    SheetGrid = static_cast<QGridLayout*>(Sheet->layout());
    // Continues the caption of the switch just added, in the next column of the same row. The
    // three switches of this page take rows 2, 3 and 4, so rowCount is 5 and the label goes to row
    // 4. A row added between the switch and this line would pull the two apart.
    SheetGrid->addWidget(new QLabel(QStringLiteral("after preliminary issue"), Sheet), SheetGrid->rowCount() - 1, 1);
    Q_UNUSED(Litigation);
    const TItemControls AdvNIHL =
        AddItem(NIHL, Sheet, int(FixedCostsItem::Advocacy), QStringLiteral("Advocacy at trial"), {"FRCAdvocacyNIHLBox", "FRCAdvocacyAmountNIHLBox", "FRCAdvocacyExplanationNIHLBox"});

    // The controls of the enable flags, in the flags' order.
    const std::pair<TFlag, QWidget*> Controls[] = {
        {FFRCComplexityBand, FComplexityBand},
        {FFRCNoOfDefendants, FNoOfDefendants},
        {FFRCAdditionalFullTrialDays, FAdditionalFullTrialDays},
        {FFRCAdditionalHalfTrialDays, FAdditionalHalfTrialDays},
        {FFRCAdditionalClaimants, FAdditionalClaimants},
        {FFRCAdditionalClaimantsExplanation, FAdditionalClaimantsExplanation},
        {FFRCLondonWeightingExplanation, FLondonWeightingExplanation},
        {FFRCTrialBundle, TrialBundle},
        {FFRCDefenceToCounterclaim, Counterclaim},
        {FFRCPostIssueAdvice, PostIssue.Check},
        {FFRCPostIssueAdviceAmount, PostIssue.Amount},
        {FFRCPostIssueAdviceExplanation, PostIssue.Explanation},
        {FFRCAdvocacyFT, AdvFT.Check},
        {FFRCAdvocacyAmountFT, AdvFT.Amount},
        {FFRCAdvocacyExplanationFT, AdvFT.Explanation},
        {FFRCAdvocacyIT, AdvIT.Check},
        {FFRCAdvocacyAmountIT, AdvIT.Amount},
        {FFRCAdvocacyExplanationIT, AdvIT.Explanation},
        {FFRCAdvocacyRTA, AdvRTA.Check},
        {FFRCAdvocacyAmountRTA, AdvRTA.Amount},
        {FFRCAdvocacyExplanationRTA, AdvRTA.Explanation},
        {FFRCAdvocacyNIHL, AdvNIHL.Check},
        {FFRCAdvocacyAmountNIHL, AdvNIHL.Amount},
        {FFRCAdvocacyExplanationNIHL, AdvNIHL.Explanation},
        {FFRCAdviceOnDefence, Defence.Check},
        {FFRCAdviceOnDefenceAmount, Defence.Amount},
        {FFRCAdviceOnDefenceExplanation, Defence.Explanation},
        {FFRCAdviceOnDamagesForChild, Child.Check},
        {FFRCAdviceOnDamagesForChildAmount, Child.Amount},
        {FFRCAdviceOnDamagesForChildExplanation, Child.Explanation},
        {FFRCAttendanceWithCounselAtTrial, Counsel.Check},
        {FFRCAttendanceWithCounselAtTrialAmount, Counsel.Amount},
        {FFRCAttendanceWithCounselAtTrialExplanation, Counsel.Explanation},
        {FFRCReservedJudgment, Reserved.Check},
        {FFRCReservedJudgmentAmount, Reserved.Amount},
        {FFRCReservedJudgmentExplanation, Reserved.Explanation},
        {FFRCAdvocacyReducedFT, ReducedFT},
        {FFRCAdvocacyReducedIT, ReducedIT},
        {FFRCAdviceUnderRTAProtocolAmount, AdviceRTA.Amount},
        {FFRCAdviceUnderRTAProtocolExplanation, AdviceRTA.Explanation},
        {FFRCStatementOfCaseAmountFT, SoCFT.Amount},
        {FFRCStatementOfCaseExplanationFT, SoCFT.Explanation},
        {FFRCStatementOfCaseAmountIT, SoCIT.Amount},
        {FFRCStatementOfCaseExplanationIT, SoCIT.Explanation},
        {FFRCADRMeetingAmount, ADR.Amount},
        {FFRCADRMeetingExplanation, ADR.Explanation},
        {FFRCADRCounselFeesAmount, ADRCounsel.Amount},
        {FFRCADRCounselFeesExplanation, ADRCounsel.Explanation},
        {FFRCApprovalOfSettlementAmount, Approval.Amount},
        {FFRCApprovalOfSettlementExplanation, Approval.Explanation},
        {FFRCPapersPrepared, Papers},
    };
    // Checks the number of rows, not that the flags differ. A flag listed twice would pass and
    // leave another flag without a control, and UpdateEnabling calls setEnabled through every
    // entry without a test for null. A new flag therefore needs its own row here.
    static_assert(std::size(Controls) == FlagCount);
    // Stored by the flag's value, so the order of the rows above has no effect on the result.
    for (const auto& [Which, Control] : Controls)
        FFlagControls[size_t(Which)] = Control;

    // The handlers of the facts.
    connect(FProtocol, &QButtonGroup::idClicked, this, [this](int Id) {
        if (TFixedCosts* R = Record()) {
            // A click on the button already chosen arrives here too; it writes the same value
            // again but makes no journal entry. The comparison must come before the setter, which
            // would make the two equal.
            if (R->Protocol() != Id)
                Journal(QStringLiteral("Protocol"));
            R->SetProtocol(static_cast<TFixedCostsProtocol>(Id));
            UpdateControls();
            UpdateEnabling();
        }
    });
    connect(FTrack, &QButtonGroup::idClicked, this, [this](int Id) {
        if (TFixedCosts* R = Record()) {
            if (R->Track() != Id)
                Journal(QStringLiteral("Track"));
            R->SetTrack(static_cast<TFixedCostsTrack>(Id));
            UpdateControls();
            UpdateEnabling();
        }
    });
    connect(FHearingType, &QButtonGroup::idClicked, this, [this](int Id) {
        if (TFixedCosts* R = Record()) {
            if (R->HearingType() != Id)
                Journal(QStringLiteral("Hearing Type"));
            R->SetHearingType(static_cast<TFixedCostsHearingType>(Id));
            UpdateControls();
        }
    });
    // Builds the handler of a spin box from the setter it has to call. The signal comes with each
    // change of the value, not on leaving the box: by default, typing 12 reports 1 and then 12,
    // and both are journalled and stored. The entry carries the object name of the box, so
    // renaming a box changes the journal as well.
    const auto SpinHandler = [this](QSpinBox* Box, void (TFixedCosts::*Setter)(int32_t)) {
        connect(Box, &QSpinBox::valueChanged, this, [this, Box, Setter](int Value) {
            if (TFixedCosts* R = Record(); R && !FUpdating) {
                Journal(Box->objectName());
                (R->*Setter)(Value);
                UpdateControls();
            }
        });
    };
    connect(FComplexityBand, &QSpinBox::valueChanged, this, [this](int Value) {
        // This signal also comes from changes made by code, so the handler checks FUpdating in
        // addition to the blocker in SetSpin. The check box handlers can do without, because
        // clicked is not emitted by setChecked.
        if (TFixedCosts* R = Record(); R && !FUpdating) {
            Journal(QStringLiteral("Complexity Band"));
            R->SetComplexityBand(static_cast<TFixedCostsComplexityBand>(Value - 1));
            UpdateControls();
        }
    });
    SpinHandler(FNoOfDefendants, &TFixedCosts::SetNoOfDefendants);
    SpinHandler(FAdditionalClaimants, &TFixedCosts::SetAdditionalClaimants);
    SpinHandler(FAdditionalFullTrialDays, &TFixedCosts::SetAdditionalFullTrialDays);
    SpinHandler(FAdditionalHalfTrialDays, &TFixedCosts::SetAdditionalHalfTrialDays);
    connect(FLondonWeighting, &QCheckBox::clicked, this, [this](bool On) {
        if (TFixedCosts* R = Record()) {
            Journal(QStringLiteral("London Weighting"));
            R->SetLondonWeighting(On);
            UpdateControls();
        }
    });
    connect(FAdditionalCosts, &QCheckBox::clicked, this, [this](bool On) {
        if (TFixedCosts* R = Record()) {
            Journal(QStringLiteral("Additional Costs"));
            R->SetAdditionalCosts(On);
            UpdateControls();
        }
    });
    // Builds the exit handler of a text box that feeds a setter taking a string. The journal entry
    // depends on isModified, which typing sets and setText clears, so passing through the box with
    // the Tab key records nothing. The setter runs in both cases, and the redraw replaces the
    // typed text with the record's own form of the value.
    const auto ValueExit = [this](TExitEdit* Box, void (TFixedCosts::*Setter)(const QString&)) {
        Box->OnExit = [this, Box, Setter] {
            if (TFixedCosts* R = Record(); R && !FUpdating) {
                if (Box->isModified())
                    Journal(Box->objectName());
                (R->*Setter)(Box->text());
                UpdateControls();
            }
        };
    };
    ValueExit(FMonetaryValue, &TFixedCosts::SetMonetaryValueStr);
    ValueExit(FNonMonetaryValue, &TFixedCosts::SetNonMonetaryValueStr);
    // The credit boxes of the fast and intermediate track pages write the same value of the
    // record. The loop has to stand after the AddCredit calls, as a box added later would get no
    // handler.
    for (TExitEdit* Box : FCreditBoxes)
        ValueExit(Box, &TFixedCosts::SetCreditForCostsReceivedStr);
    FHearingDate->OnExit = [this] {
        // Unlike the other text boxes, this one leaves the record alone unless the user typed
        // something, so an untouched date is not parsed and stored again.
        if (TFixedCosts* R = Record(); R && !FUpdating && FHearingDate->isModified()) {
            Journal(QStringLiteral("Hearing Date"));
            R->HearingDate()->SetDateStr(FHearingDate->text());
            FHearingDate->setModified(false);
            UpdateControls();
        }
    };
    resize(900, PageRows[0].Height);
}

// Makes an explanation memo that clears its prompt when the user enters it. Tab moves on to the
// next control instead of being typed into the text. OnExit is left for the caller to set, since
// it depends on the field the memo edits.
TExitMemo* TFRCForm::MakeMemo(QWidget* Parent, const QString& Name)
{
    auto* Memo = new TExitMemo(Parent);
    Memo->setObjectName(Name);
    Memo->setTabChangesFocus(true);
    Memo->setFixedHeight(44);
    Memo->OnEnter = [Memo] { ClearExplanationPrompt(Memo); };
    return Memo;
}

// Builds the part the four stage pages share: the radio buttons of the stage in row 0, and the
// stage's amount and explanation in row 1. Names holds the object names of the sheet, the stage
// box, the amount and the explanation, in that order. AddItem and the other Add methods append
// from row 2 on, so this has to run before them.
QWidget* TFRCForm::MakePage(TPage& Page, const TNames<4>& Names, const QStringList& Stages)
{
    auto* Sheet = new QWidget;
    Sheet->setObjectName(QLatin1String(Names[0]));
    Page.Sheet = Sheet;
    FPageControl->addWidget(Sheet);
    auto* Grid = new QGridLayout(Sheet);
    auto* StageBox = new QGroupBox(QString(), Sheet);
    StageBox->setObjectName(QLatin1String(Names[1]));
    Page.Stages = RadioGroup(StageBox, Stages, false);
    Grid->addWidget(StageBox, 0, 0, 1, 3);
    connect(Page.Stages, &QButtonGroup::idClicked, this, [this](int Id) {
        if (TFixedCosts* R = Record()) {
            if (R->StageAdj() != Id)
                Journal(QStringLiteral("Stage"));
            // The id is the position of the button on this page, counted from 0. The same number
            // therefore means different things on different pages: 2 is "Before listing" on the
            // fast track page and "Stage 3" on the RTA page.
            R->SetStageAdj(Id);
            UpdateControls();
        }
    });
    // The stage's own amount and explanation join the page's items under the id StageItem, so the
    // search methods and the redraw find them like any other. This row gets no check box, and code
    // that goes through the items must skip Check for it.
    TItemControls Stage;
    Stage.Item = StageItem;
    Stage.Amount = new TExitEdit(Sheet);
    Stage.Amount->setObjectName(QLatin1String(Names[2]));
    Stage.Explanation = MakeMemo(Sheet, QLatin1String(Names[3]));
    Grid->addWidget(new QLabel(QStringLiteral("Stage"), Sheet), 1, 0);
    Grid->addWidget(Stage.Amount, 1, 1);
    Grid->addWidget(Stage.Explanation, 1, 2);
    Page.Items << Stage;
    TExitEdit* Amount = Stage.Amount;
    Amount->setStyleSheet(QStringLiteral("border: 1px solid red;"));
    Amount->OnExit = [this, Amount] {
        // Disabling or rewriting a box during a redraw can take the focus from it. The test of
        // FUpdating keeps an exit caused that way from writing a half-updated box back to the
        // record.
        if (TFixedCosts* R = Record(); R && !FUpdating) {
            if (Amount->isModified())
                Journal(QStringLiteral("Stage Amount"));
            R->SetStageAmountStr(Amount->text());
            // Reads the amount back, so the box shows the record's form of it and not the typed
            // one. setText also clears the modified mark, and the next exit without typing is not
            // journalled. An amount affects only the total here, so the total is all that is
            // redrawn.
            Amount->setText(R->StageAmountStr());
            UpdateTotal();
        }
    };
    TExitMemo* Memo = Stage.Explanation;
    Memo->OnExit = [this, Memo] {
        ClearExplanationPrompt(Memo);
        if (TFixedCosts* R = Record(); R && !FUpdating) {
            if (Memo->toPlainText() != R->StageExplanation())
                Journal(QStringLiteral("Stage Explanation"));
            R->SetStageExplanation(Memo->toPlainText());
        }
        UpdateControls();
    };
    Grid->setColumnStretch(2, 1);
    return Sheet;
}

// Adds one claimable item as a row of check box, amount and explanation, and ties all three to the
// same item of the record. The row is the grid's current row count: on the fast track page
// MakePage has used rows 0 and 1, so the first item goes to row 2 and the next to row 3. The
// result is a copy of the pointers for the table of enable flags; the sheet owns the widgets.
TFRCForm::TItemControls TFRCForm::AddItem(TPage& Page, QWidget* Sheet, int Item, const QString& Caption,
                                          const TNames<3>& Names)
{
    auto* Grid = static_cast<QGridLayout*>(Sheet->layout());
    const int Row = Grid->rowCount();
    TItemControls Controls;
    Controls.Item = Item;
    Controls.Check = new QCheckBox(Caption, Sheet);
    Controls.Check->setObjectName(QLatin1String(Names[0]));
    Controls.Amount = new TExitEdit(Sheet);
    Controls.Amount->setObjectName(QLatin1String(Names[1]));
    Controls.Amount->setStyleSheet(QStringLiteral("border: 1px solid red;"));
    Controls.Explanation = MakeMemo(Sheet, QLatin1String(Names[2]));
    Grid->addWidget(Controls.Check, Row, 0);
    Grid->addWidget(Controls.Amount, Row, 1);
    Grid->addWidget(Controls.Explanation, Row, 2);
    const auto Which = static_cast<FixedCostsItem>(Item);
    QCheckBox* Check = Controls.Check;
    connect(Check, &QCheckBox::clicked, this, [this, Which](bool On) {
        if (TFixedCosts* R = Record()) {
            Journal(QString::fromLatin1(kr::FixedCostsItemName(Which)));
            // Claiming or dropping an item can change its amount, the total and which boxes are
            // open, so the whole window is redrawn, not just this row.
            R->SetClaimed(Which, On);
            UpdateControls();
        }
    });
    TExitEdit* Amount = Controls.Amount;
    Amount->OnExit = [this, Amount, Which] {
        if (TFixedCosts* R = Record(); R && !FUpdating) {
            if (Amount->isModified())
                Journal(QString::fromLatin1(kr::FixedCostsItemName(Which)) + QStringLiteral("Amount"));
            R->SetItemAmountStr(Which, Amount->text());
            Amount->setText(R->ItemAmountStr(Which));
            UpdateTotal();
        }
    };
    TExitMemo* Memo = Controls.Explanation;
    Memo->OnExit = [this, Memo, Which] {
        ClearExplanationPrompt(Memo);
        if (TFixedCosts* R = Record(); R && !FUpdating) {
            if (Memo->toPlainText() != R->ItemExplanation(Which))
                Journal(QString::fromLatin1(kr::FixedCostsItemName(Which)) + QStringLiteral("Explanation"));
            R->SetItemExplanation(Which, Memo->toPlainText());
        }
        UpdateControls();
    };
    Page.Items << Controls;
    return Controls;
}

// Adds a check box for a yes/no value of the record that has no amount of its own. Two boxes may
// stand for one switch: AdvocacyReduced has one on the fast track page and one on the intermediate
// track page. FSwitchBoxes therefore holds pairs of box and switch, and the redraw picks the boxes
// by their sheet.
QCheckBox* TFRCForm::AddSwitch(QWidget* Sheet, FixedCostsSwitch Switch, const QString& Caption, const char* Name)
{
    auto* Grid = static_cast<QGridLayout*>(Sheet->layout());
    auto* Box = new QCheckBox(Caption, Sheet);
    Box->setObjectName(QLatin1String(Name));
    Grid->addWidget(Box, Grid->rowCount(), 0);
    connect(Box, &QCheckBox::clicked, this, [this, Switch](bool On) {
        if (TFixedCosts* R = Record()) {
            Journal(QString::fromLatin1(kr::FixedCostsSwitchName(Switch)));
            R->SetSwitch(Switch, On);
            UpdateControls();
        }
    });
    FSwitchBoxes << std::make_pair(Box, Switch);
    return Box;
}

// Adds the row for the credit but no handler; the constructor attaches that later to all boxes in
// FCreditBoxes. A box made without being entered in that list would neither be saved nor
// refreshed.
TExitEdit* TFRCForm::AddCredit(QWidget* Sheet, const char* Name)
{
    auto* Grid = static_cast<QGridLayout*>(Sheet->layout());
    auto* Box = new TExitEdit(Sheet);
    Box->setObjectName(QLatin1String(Name));
    const int Row = Grid->rowCount();
    Grid->addWidget(new QLabel(QStringLiteral("Credit for costs of preliminary issue"), Sheet), Row, 0);
    Grid->addWidget(Box, Row, 1);
    FCreditBoxes << Box;
    return Box;
}

// Does nothing during a redraw, when the values come from the record and not from the user.
// Callers must call it before the setter. Field only names the change; the three texts that follow
// it in the call are left empty.
void TFRCForm::Journal(const QString& Field)
{
    // The record is part of the bill: each change the user makes here is
    // journalled before it is made, so that an undo takes back this change
    // and not, with an earlier one, this one as well.
    if (!FUpdating)
        UndoUI->CreateUserEditFromControl(udOption, wtFRC, Field, QString(), QString(), QString());
}

// Finds the record through the current bill, its case details and their breakdown. The result is
// null when there is no bill, no case details, or a breakdown of another type, so callers have to
// test it. Handlers ask for it anew at each event and do not keep the pointer, so they work on the
// bill that is current at that moment.
TFixedCosts* TFRCForm::Record()
{
    TBill* Bill = Current->Bill();
    auto* Breakdown = Bill && Bill->CaseDetails() ? dynamic_cast<TBreakdown*>(Bill->CaseDetails()->Breakdown()) : nullptr;
    return Breakdown ? Breakdown->FixedCosts() : nullptr;
}

// The group may be missing, as the blank page is never given one; UpdateControls tests for that
// before it selects a stage.
QButtonGroup* TFRCForm::StageGroup(TFixedCostsActiveStage Page) const
{
    return FPages[Page].Stages;
}

const TFRCForm::TPage* TFRCForm::PageOf(TFixedCostsActiveStage Stage) const
{
    return &FPages[Stage];
}

// Searches the items of one page, including the stage row when Item is StageItem. An item the page
// does not offer gives null: the RTA page, for one, has no statement of case. The two methods
// below search in the same way for the other controls of the row.
TExitEdit* TFRCForm::AmountBox(TFixedCostsActiveStage Page, int Item) const
{
    for (const TItemControls& C : FPages[Page].Items)
        if (C.Item == Item)
            return C.Amount;
    return nullptr;
}

TExitMemo* TFRCForm::ExplanationBox(TFixedCostsActiveStage Page, int Item) const
{
    for (const TItemControls& C : FPages[Page].Items)
        if (C.Item == Item)
            return C.Explanation;
    return nullptr;
}

QCheckBox* TFRCForm::ItemBox(TFixedCostsActiveStage Page, int Item) const
{
    for (const TItemControls& C : FPages[Page].Items)
        if (C.Item == Item)
            return C.Check;
    return nullptr;
}

void TFRCForm::FormShow()
{
    SetCommonName(QStringLiteral("Fixed Recoverable Costs Window"));
    TkrModeless::FormShow();
}

// Redraws the window from the record. The order inside matters: values first, then the enabling,
// then the explanations, which depend on the enabling. Without a record it stops after the base
// class's part and leaves the values on screen as they were.
void TFRCForm::UpdateControls()
{
    if (FUpdating || FRedrawing)
        return;
    // Raised before the base class's redraw, while FUpdating is raised only after it. Anything the
    // base call sets off can therefore still save and journal a change by the user, but cannot
    // start a second redraw. Both flags drop by themselves at the early return below.
    TUpdatingScope Redrawing(FRedrawing);
    TkrModeless::UpdateControls();
    TUpdatingScope Scope(FUpdating);
    TFixedCosts* R = Record();
    if (!R)
        return;
    SelectRadio(FProtocol, R->Protocol());
    SelectRadio(FTrack, R->Track());
    SelectRadio(FHearingType, R->HearingType());
    SetSpin(FComplexityBand, int(R->ComplexityBand()) + 1);
    SetSpin(FNoOfDefendants, R->NoOfDefendants());
    SetSpin(FAdditionalClaimants, R->AdditionalClaimants());
    FLondonWeighting->setChecked(R->LondonWeighting());
    FAdditionalCosts->setChecked(R->AdditionalCosts());
    FMonetaryValue->setText(R->MonetaryValueStr());
    FNonMonetaryValue->setText(R->NonMonetaryValueStr());
    FHearingDate->setText(R->HearingDate()->DateStr());
    FHearingDate->setModified(false);

    // The active page only.
    const TFixedCostsActiveStage Active = R->ActiveStage();
    // Only this page is filled, so the others may hold old values while they are hidden. That
    // works because a click on protocol or track, which can change the active stage, redraws
    // everything.
    const TPage& Page = FPages[Active];
    if (Page.Stages)
        SelectRadio(Page.Stages, R->StageAdj());
    for (const TItemControls& C : Page.Items) {
        // The stage row has no check box and takes its amount from another getter. The continue
        // keeps it from reaching the cast below, since StageItem is the mark of this row and not
        // one of the record's items.
        if (C.Item == StageItem) {
            C.Amount->setText(R->StageAmountStr());
            continue;
        }
        const auto Which = static_cast<FixedCostsItem>(C.Item);
        C.Check->setChecked(R->Claimed(Which));
        C.Amount->setText(R->ItemAmountStr(Which));
    }
    // The list covers the switches of all pages, so the parent sheet decides which boxes belong to
    // the page shown.
    for (const auto& [Box, Switch] : FSwitchBoxes)
        if (Box->parentWidget() == Page.Sheet)
            Box->setChecked(R->Switch(Switch));
    for (TExitEdit* Box : FCreditBoxes)
        if (Box->parentWidget() == Page.Sheet)
            Box->setText(R->CreditForCostsReceivedStr());
    // These two spin boxes exist on the intermediate track sheet alone and are not among the
    // page's items, so they are refreshed separately.
    if (Active == fcasIT) {
        SetSpin(FAdditionalFullTrialDays, R->AdditionalFullTrialDays());
        SetSpin(FAdditionalHalfTrialDays, R->AdditionalHalfTrialDays());
    }
    UpdateTotal();
    UpdateEnabling();

    // Must come after UpdateEnabling: ShowExplanation gives the prompt only to a memo that is
    // enabled. In the other order, an item just claimed would stay blank and one just dropped
    // would keep its prompt.
    ShowExplanation(FAdditionalClaimantsExplanation, R->AdditionalClaimantsExplanation());
    ShowExplanation(FLondonWeightingExplanation, R->LondonWeightingExplanation());
    for (const TItemControls& C : Page.Items)
        ShowExplanation(C.Explanation, C.Item == StageItem ? R->StageExplanation()
                                                           : R->ItemExplanation(static_cast<FixedCostsItem>(C.Item)));
}

// Kept apart from the full redraw for the exit handlers of the amounts, which change nothing else
// on screen. Without a record the last total stays.
void TFRCForm::UpdateTotal()
{
    if (TFixedCosts* R = Record())
        FTotalLabel->setText(QStringLiteral("Total: £") + R->TotalAmountStr());
}

// Works out from the record which page is shown, how high the window is and which controls the
// user may change. It only reads the record: an item the stage rules out is greyed, and a claim
// already stored for it is not removed here.
void TFRCForm::UpdateEnabling()
{
    TFixedCosts* R = Record();
    // Each pass starts with all flags off and the rules below only switch on. A control nobody
    // mentions for the active stage thus ends up disabled, including the flagged ones on the
    // hidden pages.
    FFlags.fill(false);
    if (!R)
        return;
    const auto Set = [this](TFlag Which, bool On = true) { FFlags[size_t(Which)] = On; };
    Set(FFRCLondonWeightingExplanation, R->LondonWeighting());
    const TFixedCostsActiveStage Active = R->ActiveStage();
    for (const TPageRow& Row : PageRows)
        if (Row.Stage == Active) {
            FPageControl->setCurrentWidget(FPages[Active].Sheet);
            // The pages scroll by the size of the one shown, not the largest.
            for (const TPage& Other : FPages)
                if (Other.Sheet)
                    Other.Sheet->setSizePolicy(Other.Sheet == FPages[Active].Sheet ? QSizePolicy::Preferred
                                                                                       : QSizePolicy::Ignored,
                                               Other.Sheet == FPages[Active].Sheet ? QSizePolicy::Preferred
                                                                                       : QSizePolicy::Ignored);
            FPageControl->adjustSize();
            // Keeps the height the page asks for, even where the screen forces a lower window
            // below.
            FPageHeight = Row.Height;
            // Within the screen: the pages scroll below it.
            const QScreen* Screen = screen() ? screen() : QApplication::primaryScreen();
            // Leaves 40 pixels of the usable screen height free, and the window is never planned
            // lower than 200 unless its row says so. On a usable height of 768 the intermediate
            // track page gets min(846, 728) = 728 and scrolls; on 1040 it gets its full 846.
            const int Room = Screen ? Screen->availableGeometry().height() - 40 : Row.Height;
            const int Height = std::min(Row.Height, std::max(Room, 200));
            // The minimum set for the previous page has to go first, as resize cannot go below it.
            // Going from the intermediate page at 846 to the fast track at 690 would otherwise
            // leave the window at 846. The new height then becomes the minimum, and the width
            // stays as the user left it.
            setMinimumHeight(0);
            resize(width(), Height);
            setMinimumHeight(Height);
        }
    // The position of the chosen button on the active page, counted from 0, so each case below
    // reads it against its own list of captions.
    const int Stage = R->StageAdj();
    // Opens an item's amount and explanation only while it is claimed. The check box is not
    // covered: where it depends on the stage, it needs a Set of its own, or the user could not
    // claim the item in the first place.
    const auto Item = [&](bool Claimed, TFlag Amount, TFlag Explanation) {
        Set(Amount, Claimed);
        Set(Explanation, Claimed);
    };
    switch (Active) {
    case fcasNone: break;
    case fcasFT:
        Set(FFRCComplexityBand);
        // On this page the number of defendants is open only in band fccbFour. The NIHL page opens
        // it without a condition, and the intermediate page leaves it closed.
        Set(FFRCNoOfDefendants, R->ComplexityBand() == fccbFour);
        Set(FFRCAdditionalClaimants);
        Set(FFRCAdditionalClaimantsExplanation, R->AdditionalClaimants() > 0);
        Item(R->AdviceUnderRTAProtocol(), FFRCAdviceUnderRTAProtocolAmount, FFRCAdviceUnderRTAProtocolExplanation);
        Item(R->StatementOfCase(), FFRCStatementOfCaseAmountFT, FFRCStatementOfCaseExplanationFT);
        // From the second button, "Before allocation", onwards. In the first stage, "Before
        // issue", post issue advice is closed along with its amount and explanation.
        if (Stage > 0) {
            Set(FFRCPostIssueAdvice);
            Item(R->PostIssueAdvice(), FFRCPostIssueAdviceAmount, FFRCPostIssueAdviceExplanation);
        }
        // Stages 3 and 4, "Before trial" and "At trial", open the advocacy controls; at 2, "Before
        // listing", they stay closed.
        if (Stage > 2) {
            Set(FFRCAdvocacyReducedFT);
            Set(FFRCAdvocacyFT);
            Item(R->Advocacy(), FFRCAdvocacyAmountFT, FFRCAdvocacyExplanationFT);
        }
        break;
    case fcasIT:
        Set(FFRCComplexityBand);
        Set(FFRCAdditionalClaimants);
        Set(FFRCAdditionalClaimantsExplanation, R->AdditionalClaimants() > 0);
        Item(R->StatementOfCase(), FFRCStatementOfCaseAmountIT, FFRCStatementOfCaseExplanationIT);
        // Needs both conditions: with the statement of case claimed but the stage still at 0, "Up
        // to service of defence", the switch stays closed.
        Set(FFRCDefenceToCounterclaim, R->StatementOfCase() && Stage > 0);
        Item(R->ADRMeeting(), FFRCADRMeetingAmount, FFRCADRMeetingExplanation);
        Item(R->ADRCounselFees(), FFRCADRCounselFeesAmount, FFRCADRCounselFeesExplanation);
        Item(R->ApprovalOfSettlement(), FFRCApprovalOfSettlementAmount, FFRCApprovalOfSettlementExplanation);
        if (Stage > 0) {
            Set(FFRCAdviceOnDefence);
            Item(R->AdviceOnDefence(), FFRCAdviceOnDefenceAmount, FFRCAdviceOnDefenceExplanation);
        }
        // Button 5 is the last of the six, "Up to trial". The trial items, the extra trial days
        // and the bundle open there and nowhere earlier. A stage inserted in the list of captions
        // would shift this number and the others in this method.
        if (Stage == 5) {
            Set(FFRCAdvocacyReducedIT);
            Set(FFRCAdditionalFullTrialDays);
            Set(FFRCAdditionalHalfTrialDays);
            Set(FFRCTrialBundle);
            Set(FFRCAdvocacyIT);
            Item(R->Advocacy(), FFRCAdvocacyAmountIT, FFRCAdvocacyExplanationIT);
            Set(FFRCAttendanceWithCounselAtTrial);
            Item(R->AttendanceWithCounselAtTrial(), FFRCAttendanceWithCounselAtTrialAmount,
                 FFRCAttendanceWithCounselAtTrialExplanation);
            Set(FFRCReservedJudgment);
            Item(R->ReservedJudgment(), FFRCReservedJudgmentAmount, FFRCReservedJudgmentExplanation);
        }
        break;
    case fcasRTA:
        // Position 2 is the button captioned "Stage 3", the last of this page. With the first two
        // stages chosen the page offers just the stage's own amount and explanation.
        if (Stage == 2) {
            Set(FFRCAdviceOnDamagesForChild);
            Item(R->AdviceOnDamagesForChild(), FFRCAdviceOnDamagesForChildAmount,
                 FFRCAdviceOnDamagesForChildExplanation);
            Set(FFRCAdvocacyRTA);
            Item(R->Advocacy(), FFRCAdvocacyAmountRTA, FFRCAdvocacyExplanationRTA);
        }
        break;
    case fcasNIHL:
        Set(FFRCNoOfDefendants);
        // Open only in the first stage, "Before issue", whereas advocacy waits for the last one,
        // position 3. The two are never open together.
        Set(FFRCPapersPrepared, Stage == 0);
        if (Stage == 3) {
            Set(FFRCAdvocacyNIHL);
            Item(R->Advocacy(), FFRCAdvocacyAmountNIHL, FFRCAdvocacyExplanationNIHL);
        }
        break;
    }
    // Applies the flags to the controls in one go, after all rules have been worked out. Controls
    // without a flag, such as the stage buttons, the credit boxes or the liability switch, are not
    // touched by this method.
    for (int i = 0; i < FlagCount; ++i)
        FFlagControls[size_t(i)]->setEnabled(FFlags[size_t(i)]);
}

// Puts the explanation into the memo, or the grey prompt if the text is empty, the memo does not
// have the focus and it is enabled. A memo the user is in is not given the prompt, as he would
// then be typing into it, and a disabled one stays blank. The colour is set on each call, so real
// text never keeps the grey of an earlier prompt.
void TFRCForm::ShowExplanation(TExitMemo* Memo, const QString& Text)
{
    QPalette Colours = Memo->palette();
    const bool Prompting = Text.isEmpty() && !Memo->hasFocus() && Memo->isEnabled();
    Colours.setColor(QPalette::Text, Prompting ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::black));
    Memo->setPalette(Colours);
    Memo->setPlainText(Prompting ? ExplanationPrompt() : Text);
}

// Empties a memo that holds nothing but the prompt and turns its colour back to black; other text
// is left alone. It runs on entering, so the user starts with an empty memo, and again on leaving,
// before the text is stored. Upper and lower case count as equal, so "explanation" typed as the
// whole text is also taken for the prompt.
void TFRCForm::ClearExplanationPrompt(TExitMemo* Memo)
{
    if (Memo->toPlainText().compare(ExplanationPrompt(), Qt::CaseInsensitive) != 0)
        return;
    Memo->clear();
    QPalette Colours = Memo->palette();
    Colours.setColor(QPalette::Text, Qt::black);
    Memo->setPalette(Colours);
}

// Translates a fixed number into a control of this window. The stage, statement of case and
// advocacy numbers follow the active page, so their result changes with the record. The other page
// numbers name their page outright and give its memo even while that page is hidden. The result is
// null for an unknown number or where the active page has no such control, and the caller has to
// allow for that.
QWidget* TFRCForm::GetIndexedControl(int Index)
{
    const TFixedCosts* R = Record();
    const TFixedCostsActiveStage Active = R ? R->ActiveStage() : fcasNone;
    const auto OnPage = [this, Active](int Item) -> QWidget* {
        return Active == fcasNone ? nullptr : ExplanationBox(Active, Item);
    };
    switch (Index) {
    case 0: return FHearingDate;
    case 1: return FAdditionalClaimantsExplanation;
    case 2: return FLondonWeightingExplanation;
    // The blank page has no stage row, so without an active stage, or without a record, this gives
    // null.
    case 3: return OnPage(StageItem);
    case 4: return ExplanationBox(fcasFT, int(FixedCostsItem::AdviceUnderRTAProtocol));
    case 5:
        // Only these two pages have a statement of case, and each has its own memo for it.
        return Active == fcasFT || Active == fcasIT ? ExplanationBox(Active, int(FixedCostsItem::StatementOfCase))
                                                    : nullptr;
    case 6: return ExplanationBox(fcasFT, int(FixedCostsItem::PostIssueAdvice));
    case 7: return OnPage(int(FixedCostsItem::Advocacy));
    case 8: return ExplanationBox(fcasIT, int(FixedCostsItem::AdviceOnDefence));
    case 9: return ExplanationBox(fcasIT, int(FixedCostsItem::AttendanceWithCounselAtTrial));
    case 10: return ExplanationBox(fcasIT, int(FixedCostsItem::ReservedJudgment));
    case 11: return ExplanationBox(fcasIT, int(FixedCostsItem::ADRMeeting));
    case 12: return ExplanationBox(fcasIT, int(FixedCostsItem::ADRCounselFees));
    case 13: return ExplanationBox(fcasIT, int(FixedCostsItem::ApprovalOfSettlement));
    case 14: return ExplanationBox(fcasRTA, int(FixedCostsItem::AdviceOnDamagesForChild));
    default: return nullptr;
    }
}

QString TFRCForm::DisclaimerText()
{
    return QStringLiteral(
               "The amounts are provided by us in good faith from close scrutiny of the rules and practice directions, "
               "but we provide the ability for you to alter these amounts if you feel they are incorrect. The figures "
               "in any box with a red outline can be therefore altered by you if you wish but any changes to a control "
               "on this page that affects that value will cause it to be recalculated and your value overwritten. If "
               "you do think that we have interpreted the rules incorrectly, or have a value recorded incorrectly, "
               "please let us know so that we can correct it for a future version.") +
           QStringLiteral("\n\n") +
           QStringLiteral(
               "The text of the controls on this page are in many cases abbreviated and do not purport to represent "
               "the full range of circumstances where an item may or may not be claimed. This page is provided as a "
               "means by which a trained Costs Lawyer can apply their knowledge of the rules to quickly create a "
               "Precedent U and is not intended as a means by which an untrained person can acquire such knowledge.");
}

void TFRCForm::DisclaimerLabelClick()
{
    ShowMessage(DisclaimerText());
}

// Makes the label behave like a link. The release of the button opens the text and is used up
// here; entering and leaving only change the cursor and go on to the base class, as do the events
// of other watched objects.
bool TFRCForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FDisclaimerLabel) {
        switch (Event->type()) {
        case QEvent::MouseButtonRelease: DisclaimerLabelClick(); return true;
        case QEvent::Enter: FDisclaimerLabel->setCursor(Qt::PointingHandCursor); break;
        case QEvent::Leave: FDisclaimerLabel->unsetCursor(); break;
        default: break;
        }
    }
    return TkrModeless::eventFilter(Watched, Event);
}

// The opener keeps a reference to Variable and not its present value, so the variable must live as
// long as the hub can call the opener. The window itself is not created here but when the opener
// runs.
void RegisterFRCWindow(TCommandHub& Hub, TFRCForm*& Variable)
{
    Hub.RegisterOpener(wtFRC, [&Variable] { TkrModeless::CreateSingleInstance(Variable, wtFRC); });
}

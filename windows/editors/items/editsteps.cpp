/*
 * Builds and runs two edit windows, one for procedural steps and one for costs budget phases, each
 * able to edit several selected items together. On showing, a window reads the value its items
 * share for each property, keeps it as a baseline and puts it in a box. On OK it compares the
 * boxes with those baselines and passes just the differing values to the items, so a property left
 * alone keeps its separate value in each item. FormShow must therefore have run before
 * WriteChanges. The step window also opens further editors through the command hub and refreshes
 * its totals when they return. RegisterStepEditors makes both windows available by class name.
 */
#include "windows/editors/items/editsteps.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/framework/karvell.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/prompt.h"
#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"
#include "core/model/workhub.h"
#include "core/work/attlist.h"
#include "core/work/disbursementlist.h"
#include "core/work/summaryassessment.h"
#include "grid/wrappers/kredit.h"
#include "windows/editors/items/editorcontrols.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

namespace {

// Stands in for a total when there is no single step to total, or when the step's state rules that
// figure out.
const QString NoSummary = QStringLiteral("--.--");

// Makes a text box of a fixed number of lines. Rich text is refused because the windows read and
// compare plain text, so pasted formatting would be lost anyway. Tab moves to the next control and
// is not typed into the text. The height is the line spacing times Lines plus 12 pixels: with a
// spacing of 15, three lines give 57.
TkrAddictSpellRichEdit* RichBox(QWidget* Parent, const char* Name, int Lines)
{
    auto* Box = new TkrAddictSpellRichEdit(Parent);
    Box->setObjectName(QLatin1String(Name));
    Box->setAcceptRichText(false);
    Box->setTabChangesFocus(true);
    Box->setFixedHeight(Box->fontMetrics().lineSpacing() * Lines + 12);
    return Box;
}

// The text format is fixed to plain because the label shows text built from bill data; Qt would
// otherwise guess, and could render a text with angle brackets as markup.
QLabel* BlueLabel(QWidget* Parent, const char* Name)
{
    auto* Label = new QLabel(Parent);
    Label->setObjectName(QLatin1String(Name));
    Label->setTextFormat(Qt::PlainText);
    Label->setStyleSheet(QStringLiteral("color: blue"));
    return Label;
}

} // namespace

// Procedural steps ------------------------------------------------------------------

TEditProcWindow::TEditProcWindow(QWidget* Parent) : TkrEditWindow(Parent)
{
    SetWindowType(wtEditProc);
    QWidget* C = ClientArea();
    auto* Form = new QFormLayout(C);
    FDateBox = kr::NamedLine(C, "DateBox");
    Form->addRow(QStringLiteral("Date"), FDateBox);
    FDescBox = RichBox(C, "DescBox", 3);
    Form->addRow(QStringLiteral("Description"), FDescBox);
    FSchDescBox = RichBox(C, "SchDescBox", 2);
    Form->addRow(QStringLiteral("Brief Description"), FSchDescBox);
    FProcTypeBox = kr::NamedCombo(C, "ProcTypeBox", false);
    Form->addRow(QStringLiteral("Type:"), FProcTypeBox);
    FPhaseLabel = new QLabel(QStringLiteral("Phase"), C);
    FPhaseBox = kr::NamedCombo(C, "PhaseBox", false);
    Form->addRow(FPhaseLabel, FPhaseBox);
    FTaskLabel = new QLabel(QStringLiteral("Task"), C);
    FTaskBox = kr::NamedCombo(C, "TaskBox", true);
    Form->addRow(FTaskLabel, FTaskBox);
    FImpliedPhase = BlueLabel(C, "lbImpliedPhase");
    Form->addRow(FImpliedPhase);
    auto* Checks = new QGridLayout;
    FExcludedBox = kr::NamedMixedCheck(C, "ExcludedBox", QStringLiteral("Excluded"));
    FDrawAttentionBox = kr::NamedMixedCheck(C, "DrawAttentionBox", QStringLiteral("Draw Attention To"));
    FCounselFGFBox = kr::NamedMixedCheck(C, "CounselFGFBox", QStringLiteral("Counsel FGF"));
    FPreagreedBox = kr::NamedMixedCheck(C, "PreagreedBox", QStringLiteral("Pre-Agreed"));
    Checks->addWidget(FExcludedBox, 0, 0);
    Checks->addWidget(FDrawAttentionBox, 0, 1);
    Checks->addWidget(FCounselFGFBox, 1, 0);
    Checks->addWidget(FPreagreedBox, 1, 1);
    Form->addRow(Checks);
    auto* Sums = new QGridLayout;
    FAttsBtn = kr::NamedButton(C, "AttsBtn", QStringLiteral("Attendances"));
    FAttsLabel = new QLabel(C);
    FAttsLabel->setObjectName(QStringLiteral("AttsLabel"));
    FDisbsBtn = kr::NamedButton(C, "DisbsBtn", QStringLiteral("Disbursements"));
    FDisbsLabel = new QLabel(C);
    FDisbsLabel->setObjectName(QStringLiteral("DisbsLabel"));
    Sums->addWidget(FAttsBtn, 0, 0);
    Sums->addWidget(FAttsLabel, 0, 1);
    Sums->addWidget(FDisbsBtn, 1, 0);
    Sums->addWidget(FDisbsLabel, 1, 1);
    Form->addRow(Sums);
    auto* Buttons = new QHBoxLayout;
    FSASBtn = kr::NamedButton(C, "SASBtn", QStringLiteral("Summarily Assessed Costs"));
    FFASBtn = kr::NamedButton(C, "FASBtn", QStringLiteral("FAS Settings"));
    FEventsBtn = kr::NamedButton(C, "EventsBtn", QStringLiteral("Events"));
    for (QPushButton* B : {FSASBtn, FFASBtn, FEventsBtn})
        Buttons->addWidget(B);
    Form->addRow(Buttons);
    FAssessmentInstrumentButton =
        kr::NamedButton(C, "AssessmentInstrumentButton", QStringLiteral("Add as Assessment Instrument"));
    Form->addRow(FAssessmentInstrumentButton);

    // currentIndexChanged and currentTextChanged also fire when code fills the boxes, which is why
    // both handlers test FUpdating. The connections come last, when the widgets that the handlers
    // use already exist.
    connect(FPhaseBox, &QComboBox::currentIndexChanged, this, [this] { PhaseBoxChange(); });
    connect(FTaskBox, &QComboBox::currentTextChanged, this, [this] { TaskBoxChange(); });
    // The buttons that open another editor share OpenAndRefresh and differ just in the hub method
    // passed to it. A new one needs a hub method that takes the item list and returns bool.
    connect(FAttsBtn, &QPushButton::clicked, this, [this] { OpenAndRefresh(&TCommandHub::ShowProcAttsModal); });
    connect(FDisbsBtn, &QPushButton::clicked, this, [this] { OpenAndRefresh(&TCommandHub::ShowProcDisbsModal); });
    connect(FSASBtn, &QPushButton::clicked, this, [this] { OpenAndRefresh(&TCommandHub::ShowEditSAS); });
    connect(FFASBtn, &QPushButton::clicked, this, [this] { OpenAndRefresh(&TCommandHub::ShowEditFAS); });
    connect(FEventsBtn, &QPushButton::clicked, this, [this] { OpenAndRefresh(&TCommandHub::ShowEditEvents); });
    connect(FAssessmentInstrumentButton, &QPushButton::clicked, this, [this] { AssessmentInstrumentButtonClick(); });
}

// Built anew from ObList at each call, so no second copy of the selection has to be kept in step.
QList<TProceduralStep*> TEditProcWindow::Steps() const
{
    return kr::ItemsOf<TProceduralStep>(ObList());
}

// Works in a fixed order: read the baselines, fill the boxes with handlers muted, then settle what
// is visible. Without a current part or a step to edit, the window rejects itself at once. Each
// early or normal exit must clear FUpdating, or the phase and task handlers would stay dead.
void TEditProcWindow::FormShow()
{
    SetCommonName(QStringLiteral("Edit Procedural Step Window"));
    TkrEditWindow::FormShow();
    FUpdating = true;
    const QList<TProceduralStep*> S = Steps();
    if (!Current->Part() || S.isEmpty()) {
        FUpdating = false;
        reject();
        return;
    }
    const bool Budget = WorkUI->UsingBudgetPhases();
    {
        // The position in this list is used directly as the step type, both when FormShow selects
        // FProcType and when WriteChanges casts the index back. The items must therefore be added
        // in enum order, from a first type of 0 and without gaps.
        const QSignalBlocker Blocker(FProcTypeBox);
        FProcTypeBox->clear();
        for (int I = stNoAttendance; I <= stOtherAttendance; ++I)
            FProcTypeBox->addItem(TProceduralStep::StepTypeText(I));
    }
    // Reads the baselines. Where the steps disagree, the last argument is the fallback: steps
    // dated differently leave FDate empty, the box shows nothing, and an untouched box then equals
    // its baseline and writes no date.
    FDate = kr::Common(S, [](TProceduralStep* X) { return X->Date(); }, QString());
    FDesc = kr::Common(S, [](TProceduralStep* X) { return X->Description(); }, QString());
    FSchDesc = kr::Common(S, [](TProceduralStep* X) { return X->BriefDescription(); }, QString());
    // One box serves two properties: the budget phase when budget phases are in use, otherwise the
    // actual phase. WriteChanges makes the same choice, and the two must agree, or a phase would
    // be read from one property and stored in the other.
    FPhase = kr::Common(
        S, [Budget](TProceduralStep* X) { return Budget ? X->BudgetPhaseStr() : X->ActualPhaseStr(); }, QString());
    FTask = Budget ? QString() : kr::Common(S, [](TProceduralStep* X) { return X->TaskDesc(); }, QString());
    FExcluded = kr::CommonCheck(S, [](TProceduralStep* X) { return X->Excluded(); });
    FDrawAttention = kr::CommonCheck(S, [](TProceduralStep* X) { return X->DrawAttention(); });
    FCounselFGF = kr::CommonCheck(S, [](TProceduralStep* X) { return X->CounselFGF(); });
    FPreAgreed = kr::CommonCheck(S, [](TProceduralStep* X) { return X->PreAgreed(); });
    // The fallback is -1 because 0 is a real list position. setCurrentIndex(-1) then leaves the
    // type box without a selection.
    FProcType = kr::Common(S, [](TProceduralStep* X) { return static_cast<int>(X->ProcType()); }, -1);

    FDateBox->setText(FDate);
    FDescBox->setPlainText(FDesc);
    FSchDescBox->setPlainText(FSchDesc);
    // The phase goes in before the task, since the task list is filled for the phase ID that the
    // phase box now holds.
    kr::FillPhaseBox(FPhaseBox, FPhase);
    FTaskBox->setVisible(!Budget);
    FTaskLabel->setVisible(!Budget);
    if (!Budget)
        kr::FillTaskBox(FTaskBox, kr::PhaseBoxID(FPhaseBox), FTask);
    kr::SetCheckShown(FExcludedBox, FExcluded);
    kr::SetCheckShown(FDrawAttentionBox, FDrawAttention);
    kr::SetCheckShown(FCounselFGFBox, FCounselFGF);
    kr::SetCheckShown(FPreagreedBox, FPreAgreed);
    FProcTypeBox->setCurrentIndex(FProcType);
    // Reads the totals from the step itself, not from the boxes, so it needs no baseline.
    RefreshSummaries();
    FUpdating = false;
    // TaskBoxChange and PhaseBoxChange were muted during the filling, so the implied phase has to
    // be worked out here once, with both boxes in their final state.
    UpdateImpliedPhase();

    for (QWidget* W : QList<QWidget*>{FFASBtn, FCounselFGFBox, FPreagreedBox, FEventsBtn})
        W->setVisible(CLS());
    const bool Budgeting = Karvell->BudgetEdition();
    FSASBtn->setVisible(IP() && !Budgeting);
    FPhaseBox->setVisible(IP());
    FPhaseLabel->setVisible(IP());
    // Overrides the visibility set from Budget further up, so the task row needs both IP() and no
    // budget phases. It has to come after that earlier call, which would otherwise show the row
    // again.
    if (!IP()) {
        FTaskBox->setVisible(false);
        FTaskLabel->setVisible(false);
    }
    FAssessmentInstrumentButton->setVisible(!Budgeting);
    // Comes after the rows have been shown or hidden, because the fitting height depends on which
    // of them remain.
    kr::FitHeightToContents(this);
    FDateBox->setFocus(Qt::OtherFocusReason);
}

// Derives the phase from the chosen phase's ID and the task text, and hides the label when nothing
// comes out. With budget phases in use, or no phase selected (index -1), the lookup is skipped and
// the label is emptied.
void TEditProcWindow::UpdateImpliedPhase()
{
    QString Implied;
    if (!WorkUI->UsingBudgetPhases() && FPhaseBox->currentIndex() >= 0)
        Implied = TKRWork::GetImpliedPhaseStrFromTaskDesc(kr::PhaseBoxID(FPhaseBox), FTaskBox->currentText());
    FImpliedPhase->setText(Implied.isEmpty() ? QString() : QStringLiteral("Implied Phase: ") + Implied);
    // isVisibleTo(this) asks whether the task box would show once the window does. Plain
    // isVisible() would say false while the window is still being opened.
    FImpliedPhase->setVisible(!Implied.isEmpty() && FTaskBox->isVisibleTo(this));
}

void TEditProcWindow::PhaseBoxChange()
{
    if (FUpdating)
        return;
    // The task list follows the phase; the typed task stays.
    if (!WorkUI->UsingBudgetPhases()) {
        // Taken before the refill, which replaces the box's contents. The blocker keeps the refill
        // from calling TaskBoxChange for passing states; the implied phase is updated once, after
        // the list is complete.
        const QString Task = FTaskBox->currentText();
        const QSignalBlocker Blocker(FTaskBox);
        kr::FillTaskBox(FTaskBox, kr::PhaseBoxID(FPhaseBox), Task);
    }
    UpdateImpliedPhase();
}

void TEditProcWindow::TaskBoxChange()
{
    if (!FUpdating)
        UpdateImpliedPhase();
}

// Totals make sense for a single step, so One is null for any other selection and the rest follows
// from it. A step with an enabled summary assessment loses both buttons; one with FASActive()
// loses attendances but keeps disbursements. With two steps selected, both buttons are disabled
// and both labels show the placeholder.
void TEditProcWindow::RefreshSummaries()
{
    const QList<TProceduralStep*> S = Steps();
    TProceduralStep* One = S.size() == 1 ? S.first() : nullptr;
    // Tests One, then the details object, then its flag, in that order, because either pointer may
    // be null.
    const bool Assessed = One && One->SummaryAssessmentDetails() && One->SummaryAssessmentDetails()->Enabled();
    const bool Atts = One && !Assessed && !One->FASActive();
    const bool Disbs = One && !Assessed;
    FAttsBtn->setEnabled(Atts);
    FAttsLabel->setText(Atts ? One->Attendances()->TotalRecordedStr(true) : NoSummary);
    FDisbsBtn->setEnabled(Disbs);
    FDisbsLabel->setText(Disbs ? One->Disbursements()->CombinedAmountStr() : NoSummary);
}

// Hands the whole selection to the hub's opener and ignores its answer: the totals are read again
// whether or not the other editor reports a change. Without an installed hub it does no more than
// refresh. The steps may have changed underneath, but the baselines of this window are not read
// again.
void TEditProcWindow::OpenAndRefresh(bool (TCommandHub::*Opener)(const QList<TkrObj*>&))
{
    if (TCommandHub* Hub = InstalledHub())
        (Hub->*Opener)(ObList());
    RefreshSummaries();
}

// Works from the boxes and not from the steps, so text and date typed but not yet confirmed with
// OK are used. The description comes first and the brief description steps in when it is empty;
// with both empty, a message is shown and nothing is created.
void TEditProcWindow::AssessmentInstrumentButtonClick()
{
    QString Text = FDescBox->toPlainText().toUpper();
    if (Text.isEmpty())
        Text = FSchDescBox->toPlainText().toUpper();
    if (Text.isEmpty()) {
        Prompt().ShowMessage(
            QStringLiteral("No Assessment Instruments were created because there is no description text"),
            TPromptKind::Information);
        return;
    }
    if (TCommandHub* Hub = InstalledHub())
        Hub->AddAssessmentInstruments(ObList(), Text, FDateBox->text());
}

bool TEditProcWindow::FormShortCut(int& Key, int ShiftState)
{
    // Shift+Enter, without Ctrl or Alt, copies the previous item's date into the date box. It
    // needs exactly one step, as several could have different predecessors. The key counts as
    // handled even when there is no earlier date. The step itself changes on OK, through the usual
    // comparison with FDate.
    if (Key == kr::vkReturn && (ShiftState & kr::ssShift) && !(ShiftState & (kr::ssCtrl | kr::ssAlt))) {
        const QList<TProceduralStep*> S = Steps();
        if (S.size() != 1)
            return false;
        const QString Previous = S.first()->PreviousItemDate();
        if (!Previous.isEmpty())
            FDateBox->setText(Previous);
        return true;
    }
    if (ValueKeyState(ShiftState)) {
        QPushButton* Button = nullptr;
        switch (Key) {
        case 'A': Button = FAttsBtn; break;
        case 'D': Button = FDisbsBtn; break;
        case 'E': Button = FEventsBtn; break;
        case 'F':
        case 'Z': Button = FFASBtn; break;
        case 'S': Button = FSASBtn; break;
        case 'X':
            // Works on the brief description when that has the focus, and on the full description
            // in all other cases, even when the focus is in neither.
            ExpandAbbreviationsKey({FSchDescBox->hasFocus() ? FSchDescBox : FDescBox},
                                   QStringLiteral("procedural steps"));
            return true;
        default: break;
        }
        // click() takes the same route as the mouse, and Qt ignores it on a disabled button.
        // Pressing A with two steps selected thus opens nothing, yet the key is still reported as
        // handled and goes no further.
        if (Button) {
            Button->click();
            return true;
        }
    }
    return TkrEditWindow::FormShortCut(Key, ShiftState);
}

// Compares each box with its baseline and changes nothing. A new property needs a flag in
// TStepChanges and a line here, in AnyChanges and in WriteChanges; with one left out, its edit
// goes unnoticed or unwritten.
TEditProcWindow::TStepChanges TEditProcWindow::Changes() const
{
    TStepChanges C;
    C.Date = FDateBox->text() != FDate;
    C.Desc = FDescBox->toPlainText() != FDesc;
    C.SchDesc = FSchDescBox->toPlainText() != FSchDesc;
    // A hidden phase or task box counts as unchanged, whatever it holds, so no value that the user
    // could not see is written.
    C.Phase = FPhaseBox->isVisibleTo(this) && kr::ShownListText(FPhaseBox) != FPhase;
    C.Task = !WorkUI->UsingBudgetPhases() && FTaskBox->isVisibleTo(this) && FTaskBox->currentText() != FTask;
    // Compares check states, not plain yes or no. If one step is excluded and another is not, the
    // box shows the mixed state 1; left alone it still equals FExcluded and nothing is written,
    // while ticking it gives 2 and excludes both steps.
    C.Excluded = FExcludedBox->checkState() != FExcluded;
    C.DrawAttention = FDrawAttentionBox->checkState() != FDrawAttention;
    C.CounselFGF = FCounselFGFBox->checkState() != FCounselFGF;
    C.PreAgreed = FPreagreedBox->checkState() != FPreAgreed;
    // An empty selection (-1) is no step type and must not reach the cast in WriteChanges.
    C.ProcType = FProcTypeBox->currentIndex() != FProcType && FProcTypeBox->currentIndex() >= 0;
    return C;
}

bool TEditProcWindow::AnyChanges() const
{
    const TStepChanges C = Changes();
    return C.Date || C.Desc || C.SchDesc || C.Phase || C.Task || C.Excluded || C.DrawAttention || C.CounselFGF
           || C.PreAgreed || C.ProcType;
}

void TEditProcWindow::WriteChanges()
{
    const bool Budget = WorkUI->UsingBudgetPhases();
    // Worked out once before the loop, so each step gets the same set of changes even if a setter
    // has effects on the window.
    const TStepChanges C = Changes();
    // Lives until the method ends, so the setters for all selected steps run within its scope.
    // Moved into the loop, it would be made and dropped once per step.
    const kr::TMultiplePTASetGuard Multiple;
    for (TProceduralStep* X : Steps()) {
        if (C.Date)
            X->SetDate(FDateBox->text());
        if (C.Desc)
            X->SetDescription(FDescBox->toPlainText());
        if (C.SchDesc)
            X->SetBriefDescription(FSchDescBox->toPlainText());
        if (C.Phase) {
            if (Budget)
                X->SetBudgetPhaseStr(FPhaseBox->currentText());
            else
                X->SetActualPhaseStr(FPhaseBox->currentText());
        }
        if (C.Task)
            X->SetTaskDesc(FTaskBox->currentText());
        if (C.Excluded)
            X->SetExcluded(FExcludedBox->isChecked());
        if (C.DrawAttention)
            X->SetDrawAttention(FDrawAttentionBox->isChecked());
        if (C.CounselFGF)
            X->SetCounselFGF(FCounselFGFBox->isChecked());
        if (C.PreAgreed)
            X->SetPreAgreed(FPreagreedBox->isChecked());
        if (C.ProcType)
            X->SetProcType(static_cast<TStepType>(FProcTypeBox->currentIndex()));
    }
}

// Costs budget phases ------------------------------------------------------------------

namespace {

// One row of a figures panel: the object name given to the line edit and the caption shown above
// it.
struct TFigure
{
    const char* Name;
    const char* Caption;
};

// The position of a row is its osXXX value. The same index picks the caption, the box in FOS, the
// baseline in FOSShown and the case in OSFigure and SetOSFigure, so a new order here needs the
// same order in the enum.
const TFigure OSFigures[TEditCostsBudgetPhaseWindow::osCount] = {
    {"OSIncurredProfitBox", "Inc. Profit"},       {"OSIncurredNonCounselDisbsBox", "Inc. Disbs"},
    {"OSIncurredCounselBox", "Inc. Counsel"},     {"OSAnticipatedProfitBox", "Ant. Profit"},
    {"OSAnticipatedNonCounselDisbsBox", "Ant. Disbs"}, {"OSAnticipatedCounselBox", "Ant. Counsel"},
};

// Written in this order: the total, then its three parts.
const TFigure OfferFigures[TEditCostsBudgetPhaseWindow::ofCount] = {
    {"OfferedBox", "Offered Total"},
    {"OfferedProfitBox", "Offered Profit"},
    {"OfferedNonCounselDisbsBox", "Offered Disbs"},
    {"OfferedCounselBox", "Offered Counsel"},
};

// Reads one figure by index, so that FormShow can loop over them. The default branch stands for
// anticipated counsel; an added figure needs its own case here and in SetOSFigure, or it would be
// read and written as counsel.
Currency OSFigure(const TCostsBudgetPhase& P, int Which)
{
    switch (Which) {
    case TEditCostsBudgetPhaseWindow::osIncProfit: return P.OSIncurredProfit();
    case TEditCostsBudgetPhaseWindow::osIncDisbs: return P.OSIncurredNonCounselDisbs();
    case TEditCostsBudgetPhaseWindow::osIncCounsel: return P.OSIncurredCounsel();
    case TEditCostsBudgetPhaseWindow::osAntProfit: return P.OSAnticipatedProfit();
    case TEditCostsBudgetPhaseWindow::osAntDisbs: return P.OSAnticipatedNonCounselDisbs();
    default: return P.OSAnticipatedCounsel();
    }
}

void SetOSFigure(TCostsBudgetPhase& P, int Which, Currency Value)
{
    switch (Which) {
    case TEditCostsBudgetPhaseWindow::osIncProfit: P.SetOSIncurredProfit(Value); break;
    case TEditCostsBudgetPhaseWindow::osIncDisbs: P.SetOSIncurredNonCounselDisbs(Value); break;
    case TEditCostsBudgetPhaseWindow::osIncCounsel: P.SetOSIncurredCounsel(Value); break;
    case TEditCostsBudgetPhaseWindow::osAntProfit: P.SetOSAnticipatedProfit(Value); break;
    case TEditCostsBudgetPhaseWindow::osAntDisbs: P.SetOSAnticipatedNonCounselDisbs(Value); break;
    default: P.SetOSAnticipatedCounsel(Value); break;
    }
}

// The offer counterpart of OSFigure, with offered counsel in the default branch. It must pair case
// by case with SetOfferFigure, since the baseline comes from here and the edit goes out through
// there.
Currency OfferFigure(const TCostsBudgetPhase& P, int Which)
{
    switch (Which) {
    case TEditCostsBudgetPhaseWindow::ofTotal: return P.Offered();
    case TEditCostsBudgetPhaseWindow::ofProfit: return P.OfferedProfit();
    case TEditCostsBudgetPhaseWindow::ofDisbs: return P.OfferedNonCounselDisbs();
    default: return P.OfferedCounsel();
    }
}

void SetOfferFigure(TCostsBudgetPhase& P, int Which, Currency Value)
{
    switch (Which) {
    case TEditCostsBudgetPhaseWindow::ofTotal: P.SetOffered(Value); break;
    case TEditCostsBudgetPhaseWindow::ofProfit: P.SetOfferedProfit(Value); break;
    case TEditCostsBudgetPhaseWindow::ofDisbs: P.SetOfferedNonCounselDisbs(Value); break;
    default: P.SetOfferedCounsel(Value); break;
    }
}

// A checked amount's value (an empty box is nothing).
Currency TypedAmount(const QString& Text)
{
    Currency Value;
    // Text that is not a money amount ends up as the default Currency() as well. The value is
    // reset on failure, so nothing depends on what a failed conversion left in it.
    if (!TryStrToTypedNumber(Text.trimmed(), TTypedNumberKind::Money, Value))
        Value = Currency();
    return Value;
}

// Creates the line edits, stores them in Boxes, which must have room for Count pointers, and lays
// them out with each caption above its box. The panel is their parent, so hiding it hides them
// all.
QWidget* FiguresPanel(QWidget* Parent, const char* Name, const TFigure* Figures, int Count, QLineEdit** Boxes,
                      int Columns)
{
    auto* Panel = new QWidget(Parent);
    Panel->setObjectName(QLatin1String(Name));
    auto* Grid = new QGridLayout(Panel);
    Grid->setContentsMargins(0, 0, 0, 0);
    for (int I = 0; I < Count; ++I) {
        Boxes[I] = kr::NamedLine(Panel, Figures[I].Name);
        // Every band of figures takes two grid rows, captions then boxes. With three columns,
        // figure 4 lands in column 1 with its caption in row 2 and its box in row 3.
        const int Row = (I / Columns) * 2;
        Grid->addWidget(new QLabel(QLatin1String(Figures[I].Caption), Panel), Row, I % Columns);
        Grid->addWidget(Boxes[I], Row + 1, I % Columns);
    }
    return Panel;
}

} // namespace

TEditCostsBudgetPhaseWindow::TEditCostsBudgetPhaseWindow(QWidget* Parent) : TkrEditWindow(Parent)
{
    SetWindowType(wtEditCostsBudgetPhases);
    QWidget* C = ClientArea();
    auto* Layout = new QVBoxLayout(C);
    auto* Top = new QFormLayout;
    FPhaseNameBox = kr::NamedLine(C, "PhaseNameBox");
    Top->addRow(QStringLiteral("Phase"), FPhaseNameBox);
    FBudgetBox = kr::NamedLine(C, "BudgetBox");
    Top->addRow(QStringLiteral("Budget"), FBudgetBox);
    FAssumptionsBox = RichBox(C, "AssumptionsBox", 3);
    Top->addRow(QStringLiteral("Assumptions"), FAssumptionsBox);
    Layout->addLayout(Top);
    FOSPanel = FiguresPanel(C, "OSPanel", OSFigures, osCount, FOS, 3);
    Layout->addWidget(FOSPanel);
    FOfferPanel = FiguresPanel(C, "OfferPanel", OfferFigures, ofCount, FOffer, 4);
    // The cast holds because FiguresPanel gives its panel a QGridLayout; a different layout there
    // would break it. The four offer figures in four columns fill rows 0 and 1, so the discussion
    // can take rows 2 and 3. A fifth figure would land on those rows.
    auto* OfferGrid = static_cast<QGridLayout*>(FOfferPanel->layout());
    FDiscussionBox = RichBox(FOfferPanel, "DiscussionBox", 3);
    OfferGrid->addWidget(new QLabel(QStringLiteral("Discussion"), FOfferPanel), 2, 0, 1, 4);
    OfferGrid->addWidget(FDiscussionBox, 3, 0, 1, 4);
    Layout->addWidget(FOfferPanel);
    FVariationPanel = new QWidget(C);
    FVariationPanel->setObjectName(QStringLiteral("VariationPanel"));
    auto* Variation = new QVBoxLayout(FVariationPanel);
    Variation->setContentsMargins(0, 0, 0, 0);
    Variation->addWidget(new QLabel(QStringLiteral("Variation Explanation"), FVariationPanel));
    FVariationExplanationBox = RichBox(FVariationPanel, "VariationExplanationBox", 3);
    Variation->addWidget(FVariationExplanationBox);
    Layout->addWidget(FVariationPanel);
    auto* Property = new QHBoxLayout;
    FDrawAttentionBox = kr::NamedMixedCheck(C, "DrawAttentionBox", QStringLiteral("Draw Attention"));
    FInterimAppBox = new QCheckBox(QStringLiteral("Interim Application"), C);
    FInterimAppBox->setObjectName(QStringLiteral("InterimAppBox"));
    FContingencyBox = new QCheckBox(QStringLiteral("Contingency"), C);
    FContingencyBox->setObjectName(QStringLiteral("ContingencyBox"));
    for (QCheckBox* Box : {FDrawAttentionBox, FInterimAppBox, FContingencyBox})
        Property->addWidget(Box);
    Layout->addLayout(Property);
    // Connected to clicked and not toggled, so the handlers answer the user and stay quiet when
    // FormShow sets the boxes with setChecked.
    connect(FInterimAppBox, &QCheckBox::clicked, this, [this] { InterimAppBoxClick(); });
    connect(FContingencyBox, &QCheckBox::clicked, this, [this] { ContingencyBoxClick(); });
}

QList<TCostsBudgetPhase*> TEditCostsBudgetPhaseWindow::Phases() const
{
    return kr::ItemsOf<TCostsBudgetPhase>(ObList());
}

// Reads the baselines first, then decides which panels show and which boxes are enabled, then
// fills the boxes. No signal muting is needed, as no handler here listens to text changes.
void TEditCostsBudgetPhaseWindow::FormShow()
{
    SetCommonName(QStringLiteral("Edit Procedural Step Window"));
    TkrEditWindow::FormShow();
    const QList<TCostsBudgetPhase*> P = Phases();
    if (P.isEmpty())
        return;
    FPhaseName = kr::Common(P, [](TCostsBudgetPhase* X) { return X->PhaseName(); }, QString());
    // Kept as text because 0 is a real phase ID: an empty string can then mean that the phases
    // differ, while "0" means that all selected phases have ID 0.
    FPhaseID = kr::Common(P, [](TCostsBudgetPhase* X) { return QString::number(X->PhaseID()); }, QString());
    FBudget = kr::Common(P, [](TCostsBudgetPhase* X) { return X->BudgetStr(); }, QString());
    FAssumptions = kr::Common(P, [](TCostsBudgetPhase* X) { return X->Assumptions(); }, QString());
    FDiscussion = kr::Common(P, [](TCostsBudgetPhase* X) { return X->Discussion(); }, QString());
    FVariationExplanation = kr::Common(P, [](TCostsBudgetPhase* X) { return X->VariationExplanation(); }, QString());
    FDrawAttention = kr::CommonCheck(P, [](TCostsBudgetPhase* X) { return X->DrawAttention(); });
    // With phases of different types this is -1. Neither type box is then ticked and both are
    // disabled, and in WriteChanges none of the three type branches applies, so the mixed types
    // survive.
    FPhaseType = kr::Common(P, [](TCostsBudgetPhase* X) { return static_cast<int>(X->PhaseType()); }, -1);
    for (int I = 0; I < osCount; ++I) {
        // Compared as text with two decimals, so a shared zero can be told from an empty box,
        // which means that the selected phases differ.
        FOSShown[I] = kr::Common(P, [I](TCostsBudgetPhase* X) { return OSFigure(*X, I).ToFixedText(2); }, QString());
    }
    for (int I = 0; I < ofCount; ++I) {
        FOfferShown[I] =
            kr::Common(P, [I](TCostsBudgetPhase* X) { return OfferFigure(*X, I).ToFixedText(2); }, QString());
    }

    const bool Opponent = IsOpponentBudget();
    FOSPanel->setVisible(Opponent);
    FBudgetBox->setEnabled(!Opponent);
    // These starting values hold when there is no current bill. With one, the offer panel depends
    // on HasOpponentBudget(), and the variation panel needs HasVariationPart() as well as a budget
    // that is not the opponent's.
    bool OfferShown = true;
    bool VariationShown = !Opponent;
    if (TBill* Bill = Current->Bill()) {
        OfferShown = Bill->HasOpponentBudget();
        VariationShown = VariationShown && Bill->HasVariationPart();
    }
    FOfferPanel->setVisible(OfferShown);
    FVariationPanel->setVisible(VariationShown);

    // True when the whole selection has phase ID 0. The figures, texts and check boxes are then
    // disabled, though still filled. In a selection of phases 0 and 3 the ID is mixed and the
    // boxes stay usable; WriteChanges then skips phase 0 for most of them.
    const bool PhaseZero = FPhaseID == QStringLiteral("0");
    QList<QWidget*> Figures{FBudgetBox, FAssumptionsBox, FDiscussionBox, FVariationExplanationBox, FDrawAttentionBox,
                            FInterimAppBox, FContingencyBox};
    for (QLineEdit* Box : FOS)
        Figures << Box;
    for (QLineEdit* Box : FOffer)
        Figures << Box;
    if (PhaseZero)
        for (QWidget* W : Figures)
            W->setEnabled(false);

    FPhaseNameBox->setText(FPhaseName);
    SetAmountBox(FBudgetBox, FBudget);
    for (int I = 0; I < osCount; ++I)
        SetAmountBox(FOS[I], FOSShown[I]);
    for (int I = 0; I < ofCount; ++I)
        SetAmountBox(FOffer[I], FOfferShown[I]);
    FAssumptionsBox->setPlainText(FAssumptions);
    FDiscussionBox->setPlainText(FDiscussion);
    FVariationExplanationBox->setPlainText(FVariationExplanation);
    kr::SetCheckShown(FDrawAttentionBox, FDrawAttention);
    FInterimAppBox->setChecked(FPhaseType == bptInterimApp);
    FContingencyBox->setChecked(FPhaseType == bptContingent);
    // Only an additional phase's name and type may change.
    if (FPhaseType == bptStandard || FPhaseType < 0)
        for (QWidget* W : QList<QWidget*>{FPhaseNameBox, FInterimAppBox, FContingencyBox})
            W->setEnabled(false);
    kr::FitHeightToContents(this);
    FPhaseNameBox->setFocus(Qt::OtherFocusReason);
}

// Keeps the two type boxes from being ticked together, each handler clearing the other box. Both
// may still be empty, a state that WriteChanges reads as a type of its own.
void TEditCostsBudgetPhaseWindow::InterimAppBoxClick()
{
    if (FInterimAppBox->isChecked()) {
        const QSignalBlocker Blocker(FContingencyBox);
        FContingencyBox->setChecked(false);
    }
}

void TEditCostsBudgetPhaseWindow::ContingencyBoxClick()
{
    if (FContingencyBox->isChecked()) {
        const QSignalBlocker Blocker(FInterimAppBox);
        FInterimAppBox->setChecked(false);
    }
}

// Compares the boxes with the baselines from FormShow inside the loop, phase by phase. Setters act
// on the phases and not on the boxes, so each phase is offered the same edits.
void TEditCostsBudgetPhaseWindow::WriteChanges()
{
    const bool Opponent = IsOpponentBudget();
    for (TCostsBudgetPhase* X : Phases()) {
        if (FPhaseNameBox->text() != FPhaseName)
            X->SetPhaseName(FPhaseNameBox->text());
        // The comparison is on the text, so the same amount typed in another form counts as a
        // change. It is stored with four decimals: 1250.5 typed in the box becomes 1250.5000.
        if (FBudgetBox->text() != FBudget)
            X->SetBudgetStr(TypedAmount(FBudgetBox->text()).ToFixedText(4));
        // Phase 0 takes a new name or budget and nothing below this line. The test is made per
        // phase because a mixed selection leaves the boxes enabled.
        if (X->PhaseID() == 0)
            continue;
        if (FAssumptionsBox->toPlainText() != FAssumptions)
            X->SetAssumptions(FAssumptionsBox->toPlainText());
        if (FDiscussionBox->toPlainText() != FDiscussion)
            X->SetDiscussion(FDiscussionBox->toPlainText());
        if (FVariationExplanationBox->toPlainText() != FVariationExplanation)
            X->SetVariationExplanation(FVariationExplanationBox->toPlainText());
        // The OS figures belong to an opponent budget; in other cases their panel is hidden and
        // they are left as they are.
        if (Opponent)
            for (int I = 0; I < osCount; ++I)
                if (FOS[I]->text() != FOSShown[I])
                    SetOSFigure(*X, I, TypedAmount(FOS[I]->text()));
        // Runs in index order and writes just the edited figures. If the user alters the total and
        // the profit, both setters are called, while disbursements and counsel get no call from
        // here.
        for (int I = 0; I < ofCount; ++I)
            if (FOffer[I]->text() != FOfferShown[I])
                SetOfferFigure(*X, I, TypedAmount(FOffer[I]->text()));
        if (FDrawAttentionBox->checkState() != FDrawAttention)
            X->SetDrawAttention(FDrawAttentionBox->isChecked());
        // Both boxes cleared on an interim application or contingency
        // makes it an additional phase again, as the window shows one.
        if (FInterimAppBox->isChecked() && FPhaseType != bptInterimApp)
            X->SetPhaseType(bptInterimApp);
        else if (FContingencyBox->isChecked() && FPhaseType != bptContingent)
            X->SetPhaseType(bptContingent);
        else if (!FInterimAppBox->isChecked() && !FContingencyBox->isChecked() &&
                 (FPhaseType == bptInterimApp || FPhaseType == bptContingent))
            X->SetPhaseType(bptAdditional);
    }
}

namespace kr {

// Ties each class name to a factory that creates a window for the given owner and returns it in a
// unique_ptr. The string is the lookup key, so it must change together with the code that asks for
// it.
void RegisterStepEditors()
{
    RegisterEditWindow(QStringLiteral("TEditProcWindow"),
                       [](QWidget* Owner) { return std::make_unique<TEditProcWindow>(Owner); });
    RegisterEditWindow(QStringLiteral("TEditCostsBudgetPhaseWindow"),
                       [](QWidget* Owner) { return std::make_unique<TEditCostsBudgetPhaseWindow>(Owner); });
}

} // namespace kr

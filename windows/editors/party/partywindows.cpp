/*
 * Edits parties, lists them, and shows the work done for a party with its routine items.
 * TEditPartyWindow reads the selected parties in FormShow, remembers the values it shows, and
 * writes back in WriteChanges only what differs from them. TPartyDetailsForm follows the current
 * party work: UpdateControls refills its boxes, labels and narrative, and the phase, task and
 * narrative handlers make an undo entry before they set a new value. In both windows FUpdating
 * holds the phase and task handlers off while code fills the controls. Work lists are opened
 * through the command hub, where RegisterPartyWindows also registers the openers.
 */
#include "windows/editors/party/partywindows.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/billlists.h"
#include "core/framework/krlist.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/karvell.h"
#include "core/framework/prompt.h"
#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"
#include "core/model/autocoding.h"
#include "core/model/party.h"
#include "core/model/workhub.h"
#include "core/work/attendanceui.h"
#include "core/work/attlist.h"
#include "core/work/disbursementlist.h"
#include "core/work/partywork.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/gridcommandset.h"
#include "grid/frame/krgrid.h"
#include "grid/settings/gridcolitem.h"
#include "reference/codetables/laactivities.h"
#include "reference/presets/presets.h"
#include "windows/base/formui.h"
#include "windows/editors/items/editorcontrols.h"
#include "windows/editors/items/recordedit.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

namespace {

// The shortcut text of a function key (virtual-key code) with the keys held.
QString FunctionKeyShortcut(int Key, int ShiftState)
{
    // Serves both the edit window's shortcut box and the parties grid, so the same keys give the
    // same text in either. The setting for extended shortcuts is read at each press.
    return ShortcutKeyText(kr::QtKeyFromVirtualKey(Key), ShiftState, PartyUI->UsingExtendedShortcuts());
}

QLabel* BluePhaseLabel(QWidget* Parent)
{
    auto* Label = new QLabel(Parent);
    Label->setObjectName(QStringLiteral("lbImpliedPhase"));
    // As plain text, a phase name containing a character such as < is shown as it stands and not
    // read as markup.
    Label->setTextFormat(Qt::PlainText);
    Label->setStyleSheet(QStringLiteral("color: blue"));
    return Label;
}

} // namespace

// Party edit window ----------------------------------------------------------------

TEditPartyWindow::TEditPartyWindow(QWidget* Parent) : TkrEditWindow(Parent)
{
    SetWindowType(wtEditParty);
    setMinimumWidth(460);
    QWidget* C = ClientArea();
    auto* Layout = new QVBoxLayout(C);
    auto* Form = new QFormLayout;
    FDescBox = kr::NamedCombo(C, "DescBox", true);
    Form->addRow(QStringLiteral("Description"), FDescBox);
    FShortcutBox = kr::NamedCombo(C, "ShortcutBox", true);
    Form->addRow(QStringLiteral("Shortcut"), FShortcutBox);
    FAdditionalDescBox = kr::NamedLine(C, "AdditionalDescBox");
    Form->addRow(QStringLiteral("Additional Description"), FAdditionalDescBox);
    FMiscHeadingBox = kr::NamedLine(C, "MiscHeadingBox");
    Form->addRow(QStringLiteral("Heading for Misc Attendances"), FMiscHeadingBox);
    FExportPosBox = kr::NamedCombo(C, "ExportPosBox", false);
    Form->addRow(QStringLiteral("Export Position"), FExportPosBox);
    FImportMatchBox = kr::NamedLine(C, "ImportMatchBox");
    Form->addRow(QStringLiteral("Aliases (for import matching)"), FImportMatchBox);
    FN260Label = new QLabel(QStringLiteral("N260 Party"), C);
    FN260SectionBox = kr::NamedCombo(C, "N260SectionBox", false);
    // FormShow looks these texts up by N260SectionStr and WriteChanges hands them to
    // SetN260SectionStr, so a reworded item would no longer match.
    FN260SectionBox->addItems({QStringLiteral("Unspecified"), QStringLiteral("Client"), QStringLiteral("Opponents"),
                               QStringLiteral("Others")});
    Form->addRow(FN260Label, FN260SectionBox);
    Layout->addLayout(Form);
    auto* Checks = new QHBoxLayout;
    FExcludedBox = kr::NamedMixedCheck(C, "ExcludedBox", QStringLiteral("Excluded"));
    FDrawAttentionBox = kr::NamedMixedCheck(C, "DrawAttentionBox", QStringLiteral("Draw Attention To"));
    Checks->addWidget(FExcludedBox);
    Checks->addWidget(FDrawAttentionBox);
    Layout->addLayout(Checks);

    FPTAPanel = new QWidget(C);
    FPTAPanel->setObjectName(QStringLiteral("PTAPanel"));
    FPTAGrid = new QGridLayout(FPTAPanel);
    FPTAGrid->setContentsMargins(0, 0, 0, 0);
    FPhaseLabel = new QLabel(QStringLiteral("Phase"), FPTAPanel);
    FDefaultPhaseBox = kr::NamedCombo(FPTAPanel, "DefaultPhaseBox", false);
    FTaskLabel = new QLabel(QStringLiteral("Task"), FPTAPanel);
    FDefaultTaskBox = kr::NamedCombo(FPTAPanel, "DefaultTaskBox", true);
    FImpliedPhase = BluePhaseLabel(FPTAPanel);
    FActivityLabel = new QLabel(QStringLiteral("Activity"), FPTAPanel);
    FDefaultActivityBox = kr::NamedCombo(FPTAPanel, "DefaultActivityBox", true);
    int Row = 0;
    // Every control gets a row of its own, one below the other. FormShow later hides the rows that
    // do not apply, and hidden widgets take no room in the layout.
    for (QWidget* W : QList<QWidget*>{FPhaseLabel, FDefaultPhaseBox, FTaskLabel, FDefaultTaskBox, FImpliedPhase,
                                      FActivityLabel, FDefaultActivityBox})
        FPTAGrid->addWidget(W, Row++, 0);
    Layout->addWidget(FPTAPanel);

    FLAPanel = new QWidget(C);
    FLAPanel->setObjectName(QStringLiteral("LAPanel"));
    auto* LA = new QFormLayout(FLAPanel);
    LA->setContentsMargins(0, 0, 0, 0);
    FClaim1Box = kr::NamedCombo(FLAPanel, "Claim1Box", true);
    LA->addRow(QStringLiteral("LA Activity"), FClaim1Box);
    FEnhBtn = new TEnhBtn(FLAPanel);
    LA->addRow(FEnhBtn);
    Layout->addWidget(FLAPanel);

    // The combo and its edit line are both watched, since focus and key events may arrive at
    // either of them.
    FDescBox->installEventFilter(this);
    if (FDescBox->lineEdit())
        FDescBox->lineEdit()->installEventFilter(this);
    FShortcutBox->installEventFilter(this);
    if (FShortcutBox->lineEdit())
        FShortcutBox->lineEdit()->installEventFilter(this);
    connect(FDefaultPhaseBox, &QComboBox::currentIndexChanged, this, [this] { DefaultPhaseBoxChange(); });
    // The flag is tested here and not inside UpdateImpliedPhase, because FormShow calls that
    // method itself while FUpdating is still set.
    connect(FDefaultTaskBox, &QComboBox::currentTextChanged, this, [this] {
        if (!FUpdating)
            UpdateImpliedPhase();
    });
}

QList<TParty*> TEditPartyWindow::Parties() const
{
    return kr::ItemsOf<TParty>(ObList());
}

bool TEditPartyWindow::eventFilter(QObject* Watched, QEvent* Event)
{
    const bool InDesc = Watched == FDescBox || Watched == FDescBox->lineEdit();
    const bool InShortcut = Watched == FShortcutBox || Watched == FShortcutBox->lineEdit();
    // Focus that stays inside the combo is no exit, so the description is coded only once the user
    // has really left the box.
    if (InDesc && Event->type() == QEvent::FocusOut && !FDescBox->isAncestorOf(QApplication::focusWidget()))
        DescBoxExit();
    if (InShortcut && Event->type() == QEvent::KeyPress) {
        auto* Key = static_cast<QKeyEvent*>(Event);
        if (Key->key() >= Qt::Key_F1 && Key->key() <= Qt::Key_F12) {
            // Function keys are numbered in sequence on both sides, so the offset carries over: F5
            // is four past Qt::Key_F1 and becomes kr::vkF1 + 4. Returning true keeps the press
            // from the combo itself.
            const int Shift = FormUI->ShiftState(Key->modifiers(), QApplication::mouseButtons());
            if (ShortcutBoxKeyDown(kr::vkF1 + (Key->key() - Qt::Key_F1), Shift))
                return true;
        }
    }
    return TkrEditWindow::eventFilter(Watched, Event);
}

void TEditPartyWindow::FormShow()
{
    SetCommonName(QStringLiteral("Edit Party Window"));
    TkrEditWindow::FormShow();
    // Until this is cleared, DefaultPhaseBoxChange, the task box's handler and DescBoxExit do
    // nothing. Every way out of the method has to clear it, as the early return below does, or
    // they would stay silent.
    FUpdating = true;
    const QList<TParty*> P = Parties();
    if (!Current->Bill() || P.isEmpty()) {
        FUpdating = false;
        reject();
        return;
    }
    const bool Budget = WorkUI->UsingBudgetPhases();
    // These fields are the baseline for WriteChanges, which compares each control with the value
    // shown here. A new field needs its baseline read here, its control filled below and its
    // comparison there.
    FDesc = kr::Common(P, [](TParty* X) { return X->Description(); }, QString());
    FShortcut = kr::Common(P, [](TParty* X) { return X->ShortcutStr(); }, QString());
    FImportMatch = kr::Common(P, [](TParty* X) { return X->ImportMatch(); }, QString());
    FLAActivity = kr::Common(P, [](TParty* X) { return X->LAActivity(); }, QString());
    FAdditionalDesc = kr::Common(P, [](TParty* X) { return X->ExtraDesc(); }, QString());
    FMiscHeading = kr::Common(P, [](TParty* X) { return X->MiscellaneousHeading(); }, QString());
    FExportPosition = kr::Common(P, [](TParty* X) { return X->PartyPositionStr(); }, QString());
    FN260Section = kr::Common(P, [](TParty* X) { return X->N260SectionStr(); }, QString());
    FEnh = TEnhBtn::CommonEnhancementText(ObList());
    // The first party's phase as the bill codes it; a further party
    // differing in its actual phase empties it.
    FDefaultPhase = Budget ? P.first()->BudgetPhaseStr() : P.first()->ActualPhaseStr();
    for (TParty* X : P)
        if (X != P.first() && X->ActualPhaseStr() != P.first()->ActualPhaseStr())
            FDefaultPhase.clear();
    // With budget phases the task and activity baselines stay empty, and WriteChanges leaves both
    // values alone in that mode.
    FDefaultTask = Budget ? QString() : kr::Common(P, [](TParty* X) { return X->TaskDesc(); }, QString());
    FDefaultActivity = Budget ? QString() : kr::Common(P, [](TParty* X) { return X->ActivityDesc(); }, QString());
    FExcluded = kr::CommonCheck(P, [](TParty* X) { return X->Excluded(); });
    FDrawAttention = kr::CommonCheck(P, [](TParty* X) { return X->DrawAttention(); });

    QStringList Presets;
    if (TkrPresets* Store = Karvell->Presets())
        for (const auto& Preset : Store->Parties())
            Presets << Preset.Description();
    kr::FillShownList(FDescBox, Presets, FDesc);
    QStringList List;
    TCommandHub* Hub = InstalledHub();
    if (Hub)
        Hub->GetPartyShortcuts(List);
    kr::FillShownList(FShortcutBox, List, FShortcut);
    List.clear();
    if (Hub)
        Hub->GetExportPositions(List);
    kr::FillShownList(FExportPosBox, List, FExportPosition);
    {
        // findText gives -1 for a text that is not an item, and index -1 leaves the box without a
        // choice.
        const QSignalBlocker Blocker(FN260SectionBox);
        FN260SectionBox->setCurrentIndex(FN260SectionBox->findText(FN260Section));
    }
    kr::FillShownList(FClaim1Box, kr::LAActivityDescriptions(), FLAActivity);
    FAdditionalDescBox->setText(FAdditionalDesc);
    FMiscHeadingBox->setText(FMiscHeading);
    FImportMatchBox->setText(FImportMatch);
    FEnhBtn->SetText(FEnh);
    // The phase box goes first, since the list of tasks is filled for the phase it then shows.
    kr::FillPhaseBox(FDefaultPhaseBox, FDefaultPhase);
    kr::FillTaskBox(FDefaultTaskBox, kr::PhaseBoxID(FDefaultPhaseBox), FDefaultTask);
    List.clear();
    if (Hub)
        Hub->GetActivities(List);
    kr::FillShownList(FDefaultActivityBox, List, FDefaultActivity);
    kr::SetCheckShown(FExcludedBox, FExcluded);
    kr::SetCheckShown(FDrawAttentionBox, FDrawAttention);

    // The layout by the kinds of work and the bill's phase-code mode.
    const int Mode = WorkUI->CurrentPTAMode();
    // With IP, modes 1 and 2 show phase, task and activity, mode 0 the phase only and mode 3 the
    // activity only. Without IP there is no phase or task; COP alone still gets the activity
    // unless the mode is 0.
    FPTAPanel->setVisible(IP() || COP());
    const bool Phase = IP() && Mode != 3;
    const bool Task = IP() && (Mode == 1 || Mode == 2);
    const bool Activity = Mode != 0;
    FPhaseLabel->setVisible(Phase);
    FDefaultPhaseBox->setVisible(Phase);
    FTaskLabel->setVisible(Task);
    FDefaultTaskBox->setVisible(Task);
    FActivityLabel->setVisible(Activity);
    FDefaultActivityBox->setVisible(Activity);
    FN260Label->setVisible(IP());
    FN260SectionBox->setVisible(IP());
    FLAPanel->setVisible(CLS());
    // Has to follow the visibility calls, as the label appears only with a visible task box, and
    // to precede the fitting of the height, which depends on the rows in view.
    UpdateImpliedPhase();
    kr::FitHeightToContents(this);
    FUpdating = false;
    FDescBox->setFocus(Qt::OtherFocusReason);
}

// Looks up the phase that the task's text implies under the phase chosen in the box. With budget
// phases nothing is looked up, so the label is emptied and hidden.
void TEditPartyWindow::UpdateImpliedPhase()
{
    QString Implied;
    if (!WorkUI->UsingBudgetPhases())
        Implied = TKRWork::GetImpliedPhaseStrFromTaskDesc(kr::PhaseBoxID(FDefaultPhaseBox),
                                                          FDefaultTaskBox->currentText());
    FImpliedPhase->setText(Implied.isEmpty() ? QString() : QStringLiteral("Implied Phase: ") + Implied);
    // isVisibleTo ignores whether the window itself is on screen yet, so the test also holds while
    // FormShow is still preparing it.
    FImpliedPhase->setVisible(!Implied.isEmpty() && FDefaultTaskBox->isVisibleTo(this));
}

void TEditPartyWindow::DefaultPhaseBoxChange()
{
    if (FUpdating)
        return;
    // The task's text is kept across the refill, so choosing another phase does not lose what was
    // typed. The signals are blocked meanwhile, so the implied phase is worked out once, from the
    // finished list.
    const QString Task = FDefaultTaskBox->currentText();
    {
        const QSignalBlocker Blocker(FDefaultTaskBox);
        kr::FillTaskBox(FDefaultTaskBox, kr::PhaseBoxID(FDefaultPhaseBox), Task);
    }
    UpdateImpliedPhase();
}

// Derives the LA activity from a description that was changed, using the party auto codes, with
// AOT when there are no presets or no code results. Several parties at once, an empty text or the
// description first shown leave the activity as it is.
void TEditPartyWindow::DescBoxExit()
{
    const QString Text = FDescBox->currentText();
    if (FUpdating || Parties().size() != 1 || Text.isEmpty() || Text == FDesc)
        return;
    TkrPresets* Store = Karvell->Presets();
    const QString Code = Store ? AutoCode(Store->AutoCodesParty(), Text, QStringLiteral("AOT"))
                               : QStringLiteral("AOT");
    // With no list item current, the code stands as free text, whether or not the list contains
    // it. WriteChanges then sees it as a change like one typed by hand.
    FClaim1Box->setCurrentIndex(-1);
    FClaim1Box->setEditText(Code.isEmpty() ? QStringLiteral("AOT") : Code);
}

bool TEditPartyWindow::ShortcutBoxKeyDown(int Key, int ShiftState)
{
    if (!kr::IsFunctionVirtualKey(Key))
        return false;
    // A shortcut missing from the list gives index -1; setting the edit text afterwards shows it
    // all the same.
    FShortcutBox->setCurrentIndex(FShortcutBox->findText(FunctionKeyShortcut(Key, ShiftState)));
    FShortcutBox->setEditText(FunctionKeyShortcut(Key, ShiftState));
    return true;
}

bool TEditPartyWindow::FormShortCut(int& Key, int ShiftState)
{
    // Focus may be reported by the combo or by its edit line, so both are asked. A function key
    // pressed there fills in the shortcut and does not reach the base window.
    const bool InShortcut =
        FShortcutBox->hasFocus() || (FShortcutBox->lineEdit() && FShortcutBox->lineEdit()->hasFocus());
    if (InShortcut && kr::IsFunctionVirtualKey(Key))
        return ShortcutBoxKeyDown(Key, ShiftState);
    if (ValueKeyState(ShiftState)) {
        if (Key == 'H') {
            FEnhBtn->eBtn()->click();
            return true;
        }
        if (Key == 'X') {
            ExpandAbbreviationsKey({FDescBox, FDescBox->lineEdit()}, QStringLiteral("parties"));
            return true;
        }
    }
    return TkrEditWindow::FormShortCut(Key, ShiftState);
}

void TEditPartyWindow::WriteChanges()
{
    const bool Budget = WorkUI->UsingBudgetPhases();
    // Lives until the method returns, so it spans the setters of all the parties and not just
    // those of one.
    const kr::TMultiplePTASetGuard Multiple;
    // A control still showing its baseline is not written, so parties that differ in that field
    // keep their own values. One that was changed gives its new value to every selected party.
    for (TParty* X : Parties()) {
        if (FDescBox->currentText() != FDesc)
            X->SetDescription(FDescBox->currentText());
        if (FShortcutBox->currentText() != FShortcut)
            X->SetShortcutStr(FShortcutBox->currentText());
        if (FImportMatchBox->text() != FImportMatch)
            X->SetImportMatch(FImportMatchBox->text());
        if (FClaim1Box->currentText() != FLAActivity)
            X->SetLAActivity(FClaim1Box->currentText());
        if (FAdditionalDescBox->text() != FAdditionalDesc)
            X->SetExtraDesc(FAdditionalDescBox->text());
        if (FMiscHeadingBox->text() != FMiscHeading)
            X->SetMiscellaneousHeading(FMiscHeadingBox->text());
        if (kr::ShownListText(FExportPosBox) != FExportPosition)
            X->SetPartyPositionStr(FExportPosBox->currentText());
        if (kr::ShownListText(FN260SectionBox) != FN260Section)
            X->SetN260SectionStr(FN260SectionBox->currentText());
        // A box hidden by the layout is passed over, so a phase the user could not see is not
        // written. The task and activity below follow the same rule.
        if (FDefaultPhaseBox->isVisibleTo(this) && kr::ShownListText(FDefaultPhaseBox) != FDefaultPhase)
            X->SetActualPhaseStr(FDefaultPhaseBox->currentText());
        if (!Budget) {
            if (FDefaultTaskBox->isVisibleTo(this) && FDefaultTaskBox->currentText() != FDefaultTask)
                X->SetTaskDesc(FDefaultTaskBox->currentText());
            if (FDefaultActivityBox->isVisibleTo(this) && FDefaultActivityBox->currentText() != FDefaultActivity)
                X->SetActivityDesc(FDefaultActivityBox->currentText());
        }
        // The full check state is compared, so a mixed box left untouched counts as unchanged and
        // each party keeps its own flag.
        if (FExcludedBox->checkState() != FExcluded)
            X->SetExcluded(FExcludedBox->isChecked());
        if (FDrawAttentionBox->checkState() != FDrawAttention)
            X->SetDrawAttention(FDrawAttentionBox->isChecked());
    }
}

// Parties window ---------------------------------------------------------------------

bool TPartyForm::FormShortCut(int& Key, int ShiftState)
{
    TkrGrid* G = Frame();
    TGridColItem* Col = G->CurrentColumnObject();
    TGridRowItem* Row = G->CurrentRowObject();
    // Applies only with the shortcut column current and a row selected; any other key or cell goes
    // on to the base form.
    if (Col && Row && Col->ColType() == cgcShortcut && kr::IsFunctionVirtualKey(Key)) {
        // The editor is closed before the cell is read and written behind it, and opened again
        // afterwards on the new text.
        G->HideEditor();
        const QString Old = Row->DataString(cgcShortcut, true, false);
        Row->SaveCellData(cgcShortcut, FunctionKeyShortcut(Key, ShiftState));
        // Read back from the row instead of taken from the keys, so the undo entry holds what was
        // really stored. If the stored text did not change, no entry is made.
        const QString New = Row->DataString(cgcShortcut, true, false);
        if (New != Old)
            if (TkrGridCommands* Commands = TkrGridCommands::Of(*G))
                Commands->SaveForUndo(udTextChange, Row, Col, Old, New, QString(), false);
        G->ShowEditor(true);
        // Clears the caller's key as well, since Key is passed by reference.
        Key = 0;
        return true;
    }
    return TGridListForm::FormShortCut(Key, ShiftState);
}

// Party details window ---------------------------------------------------------------

namespace {

// What sets one kind of work apart: the object names of its button and label, the caption, the
// data type for its total over all parts, and the hub method that opens its list.
struct TWorkButton
{
    const char* Button;
    const char* Caption;
    const char* Label;
    TkrDataType AllParts;
    void (TCommandHub::*Open)();
};

// Indexed by TWorkKind, so the entries must keep the order of that enum. A kind added without an
// entry would leave a null Open at the end of the table, which ClickWork would call through.
const TWorkButton WorkButtons[TPartyDetailsForm::wkCount] = {
    {"AttsBtn", "Attendances", "AttsLabel", dtPartyWorkAtts, &TCommandHub::ShowPartyAtts},
    {"PrepBtn", "Preparation", "PrepLabel", dtPartyWorkPrep, &TCommandHub::ShowPartyPrep},
    {"MiscAttsBtn", "Misc Attendances", "MiscAttsLabel", dtPartyWorkMisc, &TCommandHub::ShowPartyMisc},
    {"DisbsBtn", "Disbursements", "DisbsLabel", dtPartyWorkDisbs, &TCommandHub::ShowPartyDisbs},
    {"LongTCBtn", "Long Telephone Calls", "LongTCLabel", dtPartyWorkLongTCs, &TCommandHub::ShowPartyLongTCs},
    {"LongLOBtn", "Long Letters Out", "LongLOLabel", dtPartyWorkLongLOs, &TCommandHub::ShowPartyLongLOs},
    {"LongEOBtn", "Long Emails", "LongEOLabel", dtPartyWorkLongEOs, &TCommandHub::ShowPartyLongEOs},
    {"LongLIBtn", "Long Letters In", "LongLILabel", dtPartyWorkLongLIs, &TCommandHub::ShowPartyLongLIs},
    {"StandardTCBtn", "Telephone Calls", "TClabel", dtPartyWorkTC, &TCommandHub::ShowPartyStandardTCs},
    {"StandardLOBtn", "Letters Out", "LOLabel", dtPartyWorkLO, &TCommandHub::ShowPartyStandardLOs},
    {"StandardEOBtn", "Emails", "EOLabel", dtPartyWorkEO, &TCommandHub::ShowPartyStandardEOs},
    {"StandardLIBtn", "Letters In", "LILabel", dtPartyWorkLI, &TCommandHub::ShowPartyStandardLIs},
    {"StandardRLOBtn", "COP Routine Letters", "RLOLabel", dtPartyWorkrLO, &TCommandHub::ShowPartyStandardRLOs},
};

// The list of a kind of work of one party work.
const TkrList* WorkList(const TPartyWork& W, int Kind)
{
    switch (Kind) {
    case TPartyDetailsForm::wkAtts: return W.Attendances();
    case TPartyDetailsForm::wkPrep: return W.Preparation();
    case TPartyDetailsForm::wkMisc: return W.MiscellaneousAttendances();
    case TPartyDetailsForm::wkDisbs: return W.Disbursements();
    case TPartyDetailsForm::wkLongTC: return W.LongTelephoneCalls();
    case TPartyDetailsForm::wkLongLO: return W.LongLetters();
    case TPartyDetailsForm::wkLongEO: return W.LongEmails();
    case TPartyDetailsForm::wkLongLI: return W.LongLettersIn();
    case TPartyDetailsForm::wkTC: return W.StandardTelephoneCalls();
    case TPartyDetailsForm::wkLO: return W.StandardLetters();
    case TPartyDetailsForm::wkEO: return W.StandardEmails();
    case TPartyDetailsForm::wkLI: return W.StandardLettersIn();
    // Serves wkRLO, and would also take any new kind that has no case of its own.
    default: return W.StandardRLetters();
    }
}

// Shown in place of a total or an activity when there is no party work or party to read it from.
const QString Unknown = QStringLiteral("???");

} // namespace

TPartyDetailsForm::TPartyDetailsForm(QWidget* Parent) : TkrModeless(Parent)
{
    QWidget* C = ClientArea();
    auto* Layout = new QVBoxLayout(C);
    auto* Coding = new QHBoxLayout;
    FPhaseLabel = new QLabel(QStringLiteral("Phase"), C);
    FRoutinePhaseBox = kr::NamedCombo(C, "RoutinePhaseBox", false);
    FTaskLabel = new QLabel(QStringLiteral("Task"), C);
    FRoutineTaskBox = kr::NamedCombo(C, "RoutineTaskBox", false);
    FCOPActivityBox = kr::NamedCombo(C, "COPActivityBox", false);
    FActivityLabel = new QLabel(C);
    FActivityLabel->setObjectName(QStringLiteral("ActivityLabel"));
    FActivityLabel->setTextFormat(Qt::PlainText);
    FActivityLabel->installEventFilter(this);
    for (QWidget* W : QList<QWidget*>{FPhaseLabel, FRoutinePhaseBox, FTaskLabel, FRoutineTaskBox, FCOPActivityBox,
                                      FActivityLabel})
        Coding->addWidget(W);
    Coding->addStretch(1);
    Layout->addLayout(Coding);
    auto* Work = new QGridLayout;
    for (int I = 0; I < wkCount; ++I) {
        // Three columns: general work, long items and routine items, each starting again at row 0.
        // Each takes two grid columns, button and label: LongEOBtn, entry 6 of the table, is in
        // column 1 at row 6 - 4 = 2, so its button is at grid column 2 and its label at 3.
        const int Column = I < wkLongTC ? 0 : I < wkTC ? 1 : 2;
        const int Row = I < wkLongTC ? I : I < wkTC ? I - wkLongTC : I - wkTC;
        FWorkBtn[I] = kr::NamedButton(C, WorkButtons[I].Button, QLatin1String(WorkButtons[I].Caption));
        FWorkLabel[I] = new QLabel(C);
        FWorkLabel[I]->setObjectName(QLatin1String(WorkButtons[I].Label));
        FWorkLabel[I]->setTextFormat(Qt::PlainText);
        Work->addWidget(FWorkBtn[I], Row, Column * 2);
        Work->addWidget(FWorkLabel[I], Row, Column * 2 + 1);
        connect(FWorkBtn[I], &QPushButton::clicked, this, [this, I] { ClickWork(static_cast<TWorkKind>(I)); });
    }
    Layout->addLayout(Work);
    FNarrativeLabel = new QLabel(QStringLiteral("Party Work Narrative"), C);
    Layout->addWidget(FNarrativeLabel);
    FPWNarrativeBox = new QPlainTextEdit(C);
    FPWNarrativeBox->setObjectName(QStringLiteral("PWNarrativeBox"));
    FPWNarrativeBox->setTabChangesFocus(true);
    // Room for three lines of text and 12 pixels more.
    FPWNarrativeBox->setFixedHeight(FPWNarrativeBox->fontMetrics().lineSpacing() * 3 + 12);
    FPWNarrativeBox->installEventFilter(this);
    Layout->addWidget(FPWNarrativeBox);
    FRoutineGrid = new TkrGrid(C, QStringLiteral("PartyRoutineGrid"));
    FRoutineGrid->setMinimumHeight(160);
    Layout->addWidget(FRoutineGrid, 1);
    // Created once: the three ways Court of Protection routine items are
    // coded.
    for (QComboBox* Box : {FRoutinePhaseBox, FRoutineTaskBox, FCOPActivityBox})
        Box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FRoutinePhaseBox->setMinimumContentsLength(28);
    FRoutineTaskBox->setMinimumContentsLength(28);
    FCOPActivityBox->setMinimumContentsLength(36);
    // The order is fixed: COPActivityBoxChange turns the index into a code and UpdateControls
    // turns the code back into the index.
    FCOPActivityBox->addItems({QStringLiteral("Automatic (based on type of standard item)"),
                               QStringLiteral("Arranging Electronic Payments"),
                               QStringLiteral("Arranging Cheque Payments")});
    // activated comes only from the user, so filling this box by code does not set it off.
    connect(FRoutinePhaseBox, &QComboBox::activated, this, [this] { RoutinePhaseBoxChange(); });
    // currentIndexChanged also comes from setCurrentIndex, which the comma and period keys in
    // FormShortCut rely on. The price is that any refill of this box has to block its signals.
    connect(FRoutineTaskBox, &QComboBox::currentIndexChanged, this, [this] { RoutineTaskBoxChange(); });
    connect(FCOPActivityBox, &QComboBox::activated, this, [this] { COPActivityBoxChange(); });
}

TPartyWork* TPartyDetailsForm::PartyWork() const
{
    return Current->PartyWork();
}

bool TPartyDetailsForm::AllParts() const
{
    return AttsUI->WorkForAllParts();
}

void TPartyDetailsForm::FormShow()
{
    SetCommonName(QStringLiteral("Party Details Window"));
    TkrModeless::FormShow();
    FRoutineGrid->Initialise();
    FRoutineGrid->ResetGridList();
    FRoutineGrid->SetFirstColumn();
    CLSIPRefresh();
    // Filled here whatever FCurrentParty says: UpdateControls refills the lists over all parts
    // only when the party changes, which would miss a window shown again for the same party.
    if (AllParts()) {
        if (TBill* Bill = Current->Bill())
            Bill->FillAllBillPWLists(true);
        FCurrentParty = Current->Party();
    }
    UpdateControls();
}

void TPartyDetailsForm::CLSIPRefresh()
{
    TkrModeless::CLSIPRefresh();
    // Visibility is settled before UpdateControls runs, because that method fills only the boxes
    // that are visible.
    const int Mode = WorkUI->CurrentPTAMode();
    const bool Phase = IP() && Mode != 3;
    const bool Task = IP() && (Mode == 1 || Mode == 2);
    FPhaseLabel->setVisible(Phase);
    FRoutinePhaseBox->setVisible(Phase);
    FTaskLabel->setVisible(Task);
    FRoutineTaskBox->setVisible(Task);
    FActivityLabel->setVisible(Task);
    // In mode 3 the box shows except for criminal work without IP: Crim alone hides it, Crim
    // together with IP keeps it.
    FCOPActivityBox->setVisible(Mode == 3 && !(Crim() && !IP()));
    FWorkBtn[wkRLO]->setVisible(COP());
    FWorkLabel[wkRLO]->setVisible(COP());
    UpdateControls();
}

void TPartyDetailsForm::UpdateControls()
{
    // Stops a nested call, and while the flag is set the phase and task handlers do not take a
    // refill for a user's choice.
    if (FUpdating)
        return;
    FUpdating = true;
    TkrModeless::UpdateControls();
    TBill* Bill = Current->Bill();
    const bool All = AllParts();
    if (Bill) {
        // Over all parts the lists are refilled only when another party becomes current. For a
        // single part the routine list is refilled on every call.
        if (All && Current->Party() != FCurrentParty) {
            FCurrentParty = Current->Party();
            Bill->FillAllBillPWLists(true);
        } else if (!All) {
            Bill->FillBillPartyRoutinesList(true);
        }
    }
    RefreshLabels();
    TPartyWork* W = PartyWork();
    // Routine phase and task belong to one party work, so over all parts, or without a party, both
    // boxes are emptied and disabled.
    const bool Coding = W && W->Party() && !All;
    if (!Coding) {
        for (QComboBox* Box : {FRoutinePhaseBox, FRoutineTaskBox}) {
            const QSignalBlocker Blocker(Box);
            Box->clear();
            Box->setCurrentIndex(-1);
            Box->setEnabled(false);
        }
    } else {
        if (FRoutinePhaseBox->isVisibleTo(this)) {
            kr::FillPhaseBox(FRoutinePhaseBox, W->RoutinePhaseStr());
            FRoutinePhaseBox->setEnabled(true);
        }
        if (FRoutineTaskBox->isVisibleTo(this)) {
            const QSignalBlocker Blocker(FRoutineTaskBox);
            // Tasks are listed for the stored routine phase, which is why RoutinePhaseBoxChange
            // calls this method after setting a new one.
            kr::FillTaskBox(FRoutineTaskBox, W->RoutinePhase(), W->RoutineTaskStr());
            FRoutineTaskBox->setEnabled(true);
        }
    }
    if (FCOPActivityBox->isVisibleTo(this)) {
        const QString Code = AttsUI->RoutineCOPActivityCode();
        const QSignalBlocker Blocker(FCOPActivityBox);
        // The reverse of the table in COPActivityBoxChange: A507 gives 1, A509 gives 2, and an
        // empty or other code gives 0, the automatic item. Case is ignored.
        FCOPActivityBox->setCurrentIndex(Code.compare(QStringLiteral("A507"), Qt::CaseInsensitive) == 0   ? 1
                                         : Code.compare(QStringLiteral("A509"), Qt::CaseInsensitive) == 0 ? 2
                                                                                                          : 0);
    }
    const bool Narrative = W && !All;
    // Disabling the box while it has the focus sends the focus elsewhere. The exit this causes
    // writes nothing, as PWNarrativeBoxExit returns both without party work and over all parts.
    FPWNarrativeBox->setEnabled(Narrative);
    // Text being typed is not overwritten by a refresh; it stays until the box is left or
    // committed. A box that no longer applies is emptied even with the focus in it.
    if (!FPWNarrativeBox->hasFocus() || !Narrative)
        FPWNarrativeBox->setPlainText(Narrative ? W->PWNarrative() : QString());
    FRoutineGrid->SetReadOnly(All);
    UpdateCaption();
    FUpdating = false;
}

void TPartyDetailsForm::RefreshLabels()
{
    TBill* Bill = Current->Bill();
    TPartyWork* W = PartyWork();
    const bool All = AllParts();
    // Totals over all parts come from the bill, the others from the current party work.
    // Disbursements are dealt with before the casts, which take the list for a TAttendanceList
    // without checking. Kinds from wkTC on are routine items and use the routine total.
    for (int I = 0; I < wkCount; ++I) {
        QString Text;
        if (All && Bill)
            Text = Bill->AllPartsTotalRecordedStr(WorkButtons[I].AllParts);
        else if (!W)
            Text = Unknown;
        else if (I == wkDisbs)
            Text = W->Disbursements()->CombinedAmountStr();
        else if (I >= wkTC)
            Text = static_cast<const TAttendanceList*>(WorkList(*W, I))->TotalRoutineRecordedStr(true);
        else
            Text = static_cast<const TAttendanceList*>(WorkList(*W, I))->TotalRecordedStr(true);
        FWorkLabel[I]->setText(Text);
    }
    if (!WorkUI->UsingBudgetPhases()) {
        // Party work without a party gives no activity. Only when there is no party work at all
        // does the current party stand in.
        TParty* Party = W ? W->Party() : Current->Party();
        FActivityLabel->setText(QStringLiteral("Activity: ") + (Party ? Party->ActivityDesc() : Unknown));
    }
}

void TPartyDetailsForm::Commit()
{
    TkrModeless::Commit();
    // A commit can come while the cursor is still in the narrative, before any focus-out has
    // stored the text.
    if (FPWNarrativeBox->hasFocus())
        PWNarrativeBoxExit();
}

QWidget* TPartyDetailsForm::GetIndexedControl(int Index)
{
    return Index == 0 ? FPWNarrativeBox : nullptr;
}

void TPartyDetailsForm::RoutinePhaseBoxChange()
{
    // The grid's editor is closed first, before the values behind the grid can change.
    FRoutineGrid->HideEditor();
    TPartyWork* W = PartyWork();
    const QString Text = FRoutinePhaseBox->currentText();
    if (FUpdating || !W || W->RoutinePhaseStr().compare(Text, Qt::CaseInsensitive) == 0)
        return;
    const QString Old = W->RoutinePhaseStr();
    // The entry is made before the setter runs, while the file still holds the old phase. A choice
    // differing only in case has already returned above and leaves no entry.
    UndoUI->CreateUserEdit(udRoutineTask, Old, Text, wtFiles);
    W->SetRoutinePhaseStr(Text);
    UpdateControls();
}

// Reached from the list and from the comma and period keys alike, so both store the task with an
// undo entry. No list depends on the task, so nothing is refilled.
void TPartyDetailsForm::RoutineTaskBoxChange()
{
    FRoutineGrid->HideEditor();
    TPartyWork* W = PartyWork();
    const QString Text = FRoutineTaskBox->currentText();
    if (FUpdating || !W || W->RoutineTaskStr().compare(Text, Qt::CaseInsensitive) == 0)
        return;
    UndoUI->CreateUserEdit(udRoutineTask, W->RoutineTaskStr(), Text, wtFiles);
    W->SetRoutineTaskStr(Text);
}

void TPartyDetailsForm::COPActivityBoxChange()
{
    // One code for each item of the box, the empty one for automatic. An index outside 0 to 2,
    // such as -1 for no choice, also sends the empty code.
    static const QString Codes[] = {QString(), QStringLiteral("A507"), QStringLiteral("A509")};
    const int Index = FCOPActivityBox->currentIndex();
    if (TCommandHub* Hub = InstalledHub())
        Hub->SetRoutineCOPActivityCode(Index >= 0 && Index < 3 ? Codes[Index] : QString());
}

// Runs on focus-out and from Commit. After the first has stored the text, the second finds no
// difference and adds no further undo entry.
void TPartyDetailsForm::PWNarrativeBoxExit()
{
    TPartyWork* W = PartyWork();
    TCommandHub* Hub = InstalledHub();
    if ((Hub && Hub->IsUpdating()) || !W || AllParts())
        return;
    const QString Text = FPWNarrativeBox->toPlainText();
    if (Text != W->PWNarrative()) {
        // The setter records nothing: the window's entry holds the file as it
        // was, so that undo gives it back byte for byte.
        UndoUI->CreateUserEdit(udPWNarrative, W->PWNarrative(), Text, wtPartyRate);
        W->SetPWNarrative(Text);
    }
    // If the party work holds the text in another form than was typed, the box is brought into
    // line with it.
    if (FPWNarrativeBox->toPlainText() != W->PWNarrative())
        FPWNarrativeBox->setPlainText(W->PWNarrative());
}

void TPartyDetailsForm::ActivityLabelClick()
{
    TPartyWork* W = PartyWork();
    if (!W || !W->Party())
        return;
    // The edit window may change the party's activity, so the labels are read again once it
    // returns.
    kr::ExecEditWindow<TEditPartyWindow>({W->Party()}, dtParties);
    RefreshLabels();
}

// With no current column the limits are asked for telephone calls. Without grid commands both
// values stay as the caller set them.
void TPartyDetailsForm::GetRoutineSpinLimits(bool Phase, int& Lowest, int& Highest)
{
    if (TkrGridCommands* Commands = TkrGridCommands::Of(*FRoutineGrid))
        Commands->GetSpinLimitsForRoutines(Phase, FRoutineGrid->CurrentRowObject(),
                                           FRoutineGrid->CurrentColumnObject()
                                               ? static_cast<TkrGridCol>(FRoutineGrid->CurrentColumnObject()->ColType())
                                               : cgcTC,
                                           Lowest, Highest);
}

bool TPartyDetailsForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FPWNarrativeBox && Event->type() == QEvent::FocusOut)
        PWNarrativeBoxExit();
    if (Watched == FActivityLabel) {
        if (Event->type() == QEvent::MouseButtonRelease)
            ActivityLabelClick();
        else if (Event->type() == QEvent::Enter)
            FActivityLabel->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline"));
        else if (Event->type() == QEvent::Leave)
            FActivityLabel->setStyleSheet(QString());
    }
    // The events are only observed: the base filter still gets each one, so the narrative loses
    // its focus in the usual way.
    return TkrModeless::eventFilter(Watched, Event);
}

void TPartyDetailsForm::ClickWork(TWorkKind Kind)
{
    // Calls the hub method named in the table entry; without an installed hub the click does
    // nothing.
    if (TCommandHub* Hub = InstalledHub())
        (Hub->*WorkButtons[Kind].Open)();
}

// Adds to or removes from the routine count of the grid's current row. It needs a single part,
// since the grid is read-only over all of them, and does nothing without a current row.
void TPartyDetailsForm::AddRoutine(int ColType, bool Remove)
{
    if (AllParts())
        return;
    TkrGridCommands* Commands = TkrGridCommands::Of(*FRoutineGrid);
    TGridRowItem* Row = FRoutineGrid->CurrentRowObject();
    if (!Commands || !Row)
        return;
    Commands->SetRoutines(static_cast<TkrGridCol>(ColType), Row, Remove, IP() || COP());
    RefreshLabels();
}

// The checks run in a fixed order, and the first that fits decides. Typing in the narrative has to
// be sorted out before the letter commands, or a plain A would open the attendances instead of
// being written.
bool TPartyDetailsForm::FormShortCut(int& Key, int ShiftState)
{
    // 1. The party function keys.
    if (kr::IsFunctionVirtualKey(Key) && FormUI->ProcessPartyShortcut(Key, ShiftState))
        return true;
    const bool InNarrative = FPWNarrativeBox->hasFocus();
    // 2. Digits type into a routine count cell, else pick a row.
    const bool Digit = Key >= kr::vk0 && Key <= kr::vk9;
    if (Digit && !InNarrative) {
        const TGridColItem* Col = FRoutineGrid->CurrentColumnObject();
        const int C = Col ? Col->ColType() : -1;
        if (C == cgcTC || C == cgcLO || C == cgcLI || C == cgcrLO || C == cgcEmail)
            return TkrModeless::FormShortCut(Key, ShiftState);
        // Digits 1 to 9 pick that row and 0 picks row 10. The key counts as handled even when the
        // rows are of neither list type.
        const int Value = Key - kr::vk0;
        if (TGridList* Rows = FRoutineGrid->Grid()->Rows(); dynamic_cast<TkrDataList*>(Rows) || dynamic_cast<TkrBillList*>(Rows))
            FRoutineGrid->SetRowD(Value == 0 ? 10 : Value);
        return true;
    }
    // Only these letters have a command here; others, such as C or V, go on with the other keys in
    // step 3.
    static const QString Letters = QStringLiteral("ADEFGIJLMNOPRSTX");
    const bool Letter = Key >= 'A' && Key <= 'Z' && Letters.contains(QChar(Key));
    const bool RightShift = ShiftState & kr::ssRightShift;
    const bool RightCtrl = ShiftState & kr::ssRightCtrl;
    // 3. The narrative's abbreviations and the routine task keys.
    if (!Letter || InNarrative) {
        if (RightShift && RightCtrl && Key == 'X' && InNarrative) {
            // Over all parts the key is still taken, but the narrative is disabled then and
            // nothing is expanded.
            if (!AllParts())
                FormUI->ExpandAbbreviationsInComponent(FPWNarrativeBox, false);
            return true;
        }
        if (!WorkUI->UsingBudgetPhases() && !AllParts() && (ShiftState & kr::ssCtrl || RightCtrl) &&
            (Key == kr::vkComma || Key == kr::vkPeriod)) {
            // Comma goes one task back, period one forward. With five tasks and the last current,
            // period gives 5, which is out of range, so the task stays; with none current, period
            // gives 0, the first. The index change sets off RoutineTaskBoxChange, which stores the
            // task.
            const int Index = FRoutineTaskBox->currentIndex() + (Key == kr::vkComma ? -1 : 1);
            if (Index >= 0 && Index < FRoutineTaskBox->count())
                FRoutineTaskBox->setCurrentIndex(Index);
            return true;
        }
        return TkrModeless::FormShortCut(Key, ShiftState);
    }
    // 4. The letters.
    if (RightShift && RightCtrl) {
        switch (Key) {
        case 'A': ClickWork(wkAtts); return true;
        case 'D': ClickWork(wkDisbs); return true;
        case 'E': ClickWork(wkLongEO); return true;
        case 'G':
        case 'T': ClickWork(wkLongTC); return true;
        case 'I': ClickWork(wkLongLI); return true;
        case 'L': ClickWork(wkLongLO); return true;
        case 'M': ClickWork(wkMisc); return true;
        case 'P': ClickWork(wkPrep); return true;
        default: return true;
        }
    }
    // Right Ctrl alone opens the lists of routine items, so T leads to the standard calls here and
    // to the long ones above.
    if (RightCtrl) {
        switch (Key) {
        case 'E': ClickWork(wkEO); return true;
        case 'I': ClickWork(wkLI); return true;
        case 'L': ClickWork(wkLO); return true;
        case 'R':
            // Matches the button, which is visible only with COP. Without it the key is taken but
            // opens nothing.
            if (COP())
                ClickWork(wkRLO);
            return true;
        case 'T': ClickWork(wkTC); return true;
        default: return true;
        }
    }
    // Other combinations with Ctrl, Alt or right Shift belong to the base window; letters that get
    // past here are plain or held with Shift.
    if (ShiftState & (kr::ssCtrl | kr::ssAlt | kr::ssRightShift))
        return TkrModeless::FormShortCut(Key, ShiftState);
    // Matters only for the keys that change routine counts, E, I, L, T and R: T adds a telephone
    // call and Shift+T removes. The keys that open lists ignore it.
    const bool Remove = ShiftState & kr::ssShift;
    switch (Key) {
    case 'A': ClickWork(wkAtts); return true;
    case 'D': ClickWork(wkDisbs); return true;
    // Plain E, I, L and T are taken by the routine counts below, so long emails, letters in,
    // letters out and calls open with F, J, N and G.
    case 'F': ClickWork(wkLongEO); return true;
    case 'G': ClickWork(wkLongTC); return true;
    case 'J': ClickWork(wkLongLI); return true;
    case 'M':
    case 'X': ClickWork(wkMisc); return true;
    case 'N': ClickWork(wkLongLO); return true;
    case 'P': ClickWork(wkPrep); return true;
    case 'E': AddRoutine(cgcEmail, Remove); return true;
    case 'I': AddRoutine(cgcLI, Remove); return true;
    case 'L': AddRoutine(cgcLO, Remove); return true;
    case 'T': AddRoutine(cgcTC, Remove); return true;
    case 'R':
        if (COP())
            AddRoutine(cgcrLO, Remove);
        return true;
    default: return TkrModeless::FormShortCut(Key, ShiftState);
    }
}

namespace kr {

// Both openers hold Windows by reference, so it has to outlive their registration in the hub.
void RegisterPartyWindows(TCommandHub& Hub, TPartyWindows& Windows)
{
    RegisterEditWindow(QStringLiteral("TEditPartyWindow"),
                       [](QWidget* Owner) { return std::make_unique<TEditPartyWindow>(Owner); });
    Hub.RegisterOpener(wtParties, [&Windows] { TkrModeless::CreateSingleInstance(Windows.PartyForm, wtParties); });
    Hub.RegisterOpener(wtPartyRate, [&Windows] {
        TPartyDetailsForm* Form = TkrModeless::CreateSingleInstance(Windows.PartyDetailsForm, wtPartyRate);
        // Done each time the opener runs, so the routine grid starts from row 1 even if the window
        // was open on another row.
        Form->PartyRoutineGrid()->SetRowD(1);
    });
}

} // namespace kr

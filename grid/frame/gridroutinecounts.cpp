// The frame's routine counts: a right click on a count cell of a routine row
// adds one routine item, Shift with it removes one, each coded with the
// current phase, task and activity and recorded for undo; the lowest value
// a count's spin may reach; and the frame's other right-click and menu
// answers.

#include "grid/frame/gridcommandset.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/undohub.h"
#include "core/framework/prompt.h"
#include "core/model/eventsounds.h"
#include "core/model/party.h"
#include "core/model/workhub.h"
#include "core/work/attendanceui.h"
#include "core/work/attlist.h"
#include "core/work/disbursement.h"
#include "core/work/partywork.h"
#include "core/work/routine.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/gridsettingsforms.h"
#include "grid/frame/krgrid.h"
#include "grid/settings/gridcolitem.h"
#include "windows/base/krform.h"
#include "windows/base/markassessedform.h"

#include <QtCore/QScopeGuard>

#include <climits>
#include <memory>

namespace {

// A count column: its kind, its sound and the kind's setters of a coded
// count.
struct RoutineCountColumnInfo
{
    TkrGridCol Column;
    TRateClass Kind;
    TkrSoundType Sound;
    // The two setters take their last arguments in different orders: here the flag comes before
    // the task text, in the other it comes last. Both are given the new total, not the step.
    void (TRoutine::*SetPhase)(int, int32_t, bool, const QString&);
    void (TRoutine::*SetTaskActivityCode)(int, int32_t, const QString&, const QString&, bool);
};

// Kind and the setters of a row must name the same count, because SetRoutines reads the old total
// through Kind and writes the new one through a setter.
constexpr RoutineCountColumnInfo RoutineCountColumns[] = {
    {cgcTC, rcTC, cstTC, &TRoutine::SetTelephoneCallsPhase, &TRoutine::SetTelephoneCallsTaskActivityCode},
    {cgcLO, rcLO, cstLO, &TRoutine::SetLettersOutPhase, &TRoutine::SetLettersOutTaskActivityCode},
    {cgcLI, rcLI, cstLI, &TRoutine::SetLettersInPhase, &TRoutine::SetLettersInTaskActivityCode},
    {cgcrLO, rcRLO, cstrLO, &TRoutine::SetRoutineLettersOutPhase, &TRoutine::SetRoutineLettersOutTaskActivityCode},
    {cgcEmail, rcEmail, cstEmail, &TRoutine::SetEmailsPhase, &TRoutine::SetEmailsTaskActivityCode},
};

// The count column of a column kind; none for another column.
const RoutineCountColumnInfo* RoutineCountColumn(int ColType)
{
    for (const RoutineCountColumnInfo& Info : RoutineCountColumns)
        if (Info.Column == ColType)
            return &Info;
    return nullptr;
}

// Covers the same five column kinds as RoutineCountColumns; a kind added there needs a case here
// too, or its lowest spin value stays at 0.
TAttendanceList* RoutineStandardList(const TPartyWork& Work, TkrGridCol ColType)
{
    switch (ColType) {
    case cgcTC: return Work.StandardTelephoneCalls();
    case cgcLO: return Work.StandardLetters();
    case cgcLI: return Work.StandardLettersIn();
    case cgcrLO: return Work.StandardRLetters();
    case cgcEmail: return Work.StandardEmails();
    default: return nullptr;
    }
}

} // namespace

// Changes one count of a routine row by one, up or down. It settles the coding first, asks if the
// coding is incomplete, prepares the undo entry from the old total, writes the new total and keeps
// the entry only if the count really moved.
void TkrGridCommands::SetRoutines(TkrGridCol ColType, TGridRowItem* Row, bool Remove, bool Coding)
{
    F.HideEditor();
    // Cleared only when the user cancels the warning; every other way out shows the editor again,
    // even if the row or column turned out not to be a routine count.
    bool ShowAgain = true;
    const auto Finally = qScopeGuard([this, &ShowAgain] {
        if (ShowAgain)
            F.ShowEditor(true);
    });
    if (!Row)
        Row = F.CurrentRowObject();
    auto* Routine = dynamic_cast<TRoutine*>(Row);
    const RoutineCountColumnInfo* Column = RoutineCountColumn(ColType);
    if (!Routine || !Column)
        return;
    const TRateClass Kind = Column->Kind;
    TCommandHub* H = Hub();
    TBill* Bill = Current->Bill();
    TPartyWork* Work = Current->PartyWork();
    const bool LegalAid = Routine->IsCLS();

    // These defaults stand for no coding: they go to the setters when Coding is off, when there is
    // no bill or party work, and for rows where IsCLS holds.
    int32_t Phase = -1;
    QString Task = QStringLiteral("-");
    QString Activity;
    const TkrForm* Owner = F.Owner();
    const bool Codes = Owner && (Owner->IP() || Owner->COP());
    if (Coding && Work && !LegalAid && Codes && Bill) {
        const uint8_t Mode = Bill->PTAMode();
        // In mode 3 the phase stays -1, the task is empty and the activity comes from AttsUI; the
        // other modes take the codes now set on the current party work.
        if (Mode == 3) {
            Task.clear();
            Activity = AttsUI->RoutineCOPActivityCode();
        } else {
            Phase = Work->RoutinePhase();
            Task = Work->RoutineTaskCode();
            Activity = Work->Party() ? Work->PartyActivityCode() : QString();
        }
        // Mode 0 requires a phase, modes 1 and 2 require both task and activity, and mode 3 brings
        // no warning. Without a party the activity is empty, so in modes 1 and 2 the codes then
        // count as missing.
        const bool PhaseMissing = Mode == 0 && Phase == -1;
        const bool CodesMissing = (Mode == 1 || Mode == 2) && (Task.isEmpty() || Activity.isEmpty());
        bool Unused = false;
        // Quiet refers to the hub's own flag, one for adding and one for deleting, so "All"
        // silences just the kind of change in hand. Without a hub it refers to a local and the
        // choice is forgotten.
        bool& Quiet = !H ? Unused : Remove ? H->FDontWarnAboutRoutineTaskActivityDelete
                                           : H->FDontWarnAboutRoutineTaskActivity;
        if ((PhaseMissing || CodesMissing) && !Quiet) {
            const QString What = PhaseMissing ? QStringLiteral("the phase") : QStringLiteral("the task and activity");
            const QString Text =
                (Remove ? QStringLiteral("You are deleting standard items for an inter partes fee earner without first "
                                         "specifying ")
                                + What
                                + QStringLiteral(". This may result in the wrong items being deleted. Do you want to "
                                                 "continue?")
                        : QStringLiteral("You are recording standard items for an inter partes fee earner without "
                                         "first specifying ")
                              + What + QStringLiteral(". Do you want to continue?"))
                + QStringLiteral("\r\n\r\nIf you don't want to see this message again this session click \"All\".");
            const TPromptAnswer Answer =
                Prompt().Ask(Text, TPromptKind::Warning,
                             {TPromptAnswer::Yes, TPromptAnswer::Cancel, TPromptAnswer::YesToAll}, TPromptAnswer::Cancel);
            if (Answer == TPromptAnswer::Cancel) {
                ShowAgain = false;
                return;
            }
            if (Answer == TPromptAnswer::YesToAll)
                Quiet = true;
        }
    }
    if (LegalAid) {
        Phase = -1;
        Task = QStringLiteral("-");
        Activity.clear();
    }

    const int Step = Remove ? -1 : 1;
    const int Old = Routine->Count(Kind);
    if (Old + Step < 0)
        return;
    std::unique_ptr<TUserEdit> Entry;
    // No entry is made while a bill is being saved, during undo or redo, or during auto-complete.
    // Built before the write, the entry holds both totals: removing one from 3 records "3" and
    // "2".
    if (!UndoUI->SaveBillInProgress() && !UndoUI->GetUndoRedoInProgress() && !(H && H->AutoCompleteInProgress())) {
        QString Location = QStringLiteral("-");
        if (Bill)
            if (auto* Party = dynamic_cast<TParty*>(Bill->Parties()->CurrentItem()))
                Location += Party->Description();
        if (TGridColItem* Col = F.ColumnSettingsT(ColType))
            Entry.reset(MakeUserEdit(udTextChange, Row, Col, QString::number(Old), QString::number(Old + Step), Location));
    }
    if (WorkUI->UsingBudgetPhases())
        (Routine->*Column->SetPhase)(Old + Step, Phase, false, Task);
    else
        (Routine->*Column->SetTaskActivityCode)(Old + Step, Phase, Task, Activity, false);
    // A removal may find no item of that coding.
    const bool Done = !Remove || Routine->Count(Kind) < Old;
    // Adding counts as done; a removal counts only if the total fell. Otherwise there is no sound
    // and the entry is thrown away below.
    if (Done) {
        AudioEngine().Play(Column->Sound);
        if (Entry)
            UndoUI->AddUserEdit(std::move(Entry), false);
    }
    Entry.reset();
    F.InvalidateGridField(Row, ColType);
}

// Lowest is the number of items coded to phases other than the current one, so the spin cannot go
// below what the current phase accounts for. With 7 items of which 3 have the current phase,
// Lowest is 4. In the cases that return early the range is 0 to INT_MAX.
void TkrGridCommands::GetSpinLimitsForRoutines(bool Phase, TGridRowItem* Row, TkrGridCol ColType, int& Lowest,
                                               int& Highest)
{
    Highest = INT_MAX;
    Lowest = 0;
    TPartyWork* Current = ::Current->PartyWork();
    auto* Routine = dynamic_cast<TRoutine*>(Row);
    if (!Phase || !Current || !Routine || Routine->IsCLS())
        return;
    const int32_t RoutinePhase = Current->RoutinePhase();
    // The lists come from the party work that owns the row, while the phase comes from the current
    // one.
    auto* Owner = dynamic_cast<TPartyWork*>(Routine->FindOwner(u"TPartyWork"));
    if (!Owner)
        return;
    TAttendanceList* List = RoutineStandardList(*Owner, ColType);
    TGridList* Rows = Routine->ParentContainer();
    if (!List || !Rows)
        return;
    const int WA = Rows->IndexOf(Routine);
    Lowest = List->GetRoutineCount(WA) - List->GetRoutinePhaseCount(WA, RoutinePhase);
}

void TkrGridCommands::FGridRightClick(TGridColItem* Col, TGridRowItem* Row, Qt::KeyboardModifiers Modifiers)
{
    if (Saving())
        return;
    // Set before the routine test, so the column settings action follows the click on ordinary
    // rows too.
    F.aColumnSettingsRightClick->setEnabled(Col != nullptr);
    if (!Col || !dynamic_cast<TRoutine*>(Row))
        return;
    if (RoutineCountColumn(Col->ColType()))
        SetRoutines(static_cast<TkrGridCol>(Col->ColType()), Row, (Modifiers & Qt::ShiftModifier) != 0,
                    F.Owner() && (F.Owner()->IP() || F.Owner()->COP()));
}

void TkrGridCommands::MarkAssessedAsDrawnMenuClick()
{
    if (Saving())
        return;
    const QList<TkrObj*> Objects = Selection();
    // A single item is overwritten without a question. For two or more, Yes overwrites, No marks
    // with Overwrite off, and another answer leaves everything as it was.
    bool Overwrite = true;
    if (Objects.size() >= 2) {
        const int Answer = MarkAssessedQuestion ? MarkAssessedQuestion() : CanMarkAllDisbsAsAssessed(&F);
        if (Answer != mrYes && Answer != mrNo)
            return;
        Overwrite = Answer == mrYes;
    }
    QList<TkrObj*> Disbs;
    for (TkrObj* Object : Objects)
        if (dynamic_cast<TDisbursement*>(Object))
            Disbs.append(Object);
    if (Disbs.isEmpty())
        return;
    // Recorded before the marking, so that undo gives the amounts back; kept
    // only when an amount changed, so that disbursements already assessed
    // as drawn leave the history and the file as they were.
    const auto Mark = [&Disbs, Overwrite] {
        // The cast relies on Disbs holding disbursements only, as filtered above. The lambda
        // refers to the local list, so it must run before this method returns.
        for (TkrObj* Object : Disbs)
            static_cast<TDisbursement*>(Object)->MarkAssessedAsDrawn(Overwrite);
    };
    UndoUI->RecordItemsCommand(udMarkDisbsAssessedAsDrawn, F.ListDataType(), Disbs, F.WindowType(), Mark);
    F.Grid()->UpdateGrid();
}

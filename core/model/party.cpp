/*
 * Holds a party's own fields and carries a change of its phase, task, activity or N260 section
 * down to the work recorded for it. A setter stores the value, stops if an undo or redo is running
 * or the party has no such work, takes a remembered or freshly asked answer, and hands old and new
 * value to the owning bill. The bill is reached through TPartyBill, which finds the work by the
 * party's position in its list, though whether work exists is asked by description. Phase and task
 * set together share one question, for which FCheckForChildChanges silences the single setters.
 * Loading, XML transfer and version-2 conversion fill the same fields, mostly directly and without
 * questions.
 */
#include "core/model/party.h"

#include "core/model/kr2records.h"
#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/prompt.h"
#include "core/framework/shortcuts.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"
#include "core/model/autocoding.h"
#include "core/model/workhub.h"

TPartyBill::~TPartyBill() = default;

// With no list the default NextPartyShortcut answers -1 as well, so a bill that overrides neither
// gives its parties no shortcut.
TkrDataList* TPartyBill::PartyList() const { return nullptr; }

// Tries the numbers upwards and takes the first that no listed party holds: with 0, 1 and 3 in use
// it returns 2. A party already in the list counts with the shortcut it has now, even if the
// number is being sought for that party.
int TPartyBill::NextPartyShortcut() const
{
    TkrDataList* Parties = PartyList();
    if (!Parties)
        return -1;
    // A sole party gets 0 whatever shortcut it holds at the moment; the search below would pass
    // over 0 if the party already had it.
    if (Parties->Count() == 1)
        return 0;
    for (int Number = 0; Number <= 95; ++Number) {
        bool Used = false;
        // The loop ends at the first match because Used is part of its condition. Items that are
        // not parties are passed over.
        for (int i = 0; i < Parties->Count() && !Used; ++i)
            if (auto* P = dynamic_cast<TParty*>(Parties->GetItem(i)))
                Used = P->ShortCut() == Number;
        if (!Used)
            return Number;
    }
    return -1;
}

// True means that nothing differs from the old value, so under psdSameAndAsk a bill keeping these
// defaults never causes the question about differing items.
bool TPartyBill::PartyWorkHasSamePhases(int, int32_t) const { return true; }
bool TPartyBill::PartyWorkHasSameTasks(int, const QString&) const { return true; }
bool TPartyBill::PartyWorkHasSameActivities(int, const QString&) const { return true; }
bool TPartyBill::PartyWorkHasSameN260Values(int, TPartyN260Section) const { return true; }
void TPartyBill::UpdatePartyPTA(int, bool, bool, bool, int32_t, int32_t, const QString&, const QString&,
                                const QString&, const QString&)
{
}
void TPartyBill::UpdatePartyN260(int, int32_t, int32_t) {}
void TPartyBill::ResetRoutinePhase(int) {}
void TPartyBill::MergePartyWork(int, int) {}
int TPartyBill::PartyIndexOf(const QString&, TParty*, bool) { return -1; }
int TPartyBill::PartyBillFeeEarnerCount() const { return -1; }

namespace {

// Serves task changes as well as phase changes; SetPhaseAndTask, SetActualPhase and SetTaskCode
// pass this text and the next one.
const QString PartyPhaseQuestion = QStringLiteral(
    "Do you want to change the phases of the attendances and disbursements for this party to match the new phase "
    "you have entered for this step?\r\n\r\nIf you click \"Yes\" Karvell will only alter phases that are the same "
    "as the old phase\r\n\r\nIf you click \"No\" Karvell will not alter any phases.\r\n\r\nIf you click \"All\" "
    "Karvell will alter all phases even if they were different from the old phase.\r\n\r\n(You can alter the way "
    "the program behaves in this situation in Options > Local Settings > Phase/Task/Activity)");
const QString PartyPhaseAllQuestion = QStringLiteral(
    "Karvell will change the phases of any attendances and disbursements within this party to match the new phase "
    "if they are the same as the old phase.\r\n\r\nHowever the program has detected that there are some phases "
    "that differ from the old phase. Would you like Karvell to alter these to the new phase also?\r\n\r\n(You can "
    "alter the way the program behaves in this situation in Options > Local Settings > Phase/Task/Activity)");
// Activities have their own wording but follow the same option as phases and tasks, ProcPartyPTA;
// the N260 texts go with the separate PartyN260 option.
const QString PartyActivityQuestion = QStringLiteral(
    "Do you want to change the Activities of the attendances and disbursements for this party to match the new "
    "Activity you have entered?\r\n\r\nIf you click \"Yes\" Karvell will only alter Activities that are the same "
    "as the old Activity\r\n\r\nIf you click \"No\" Karvell will not alter any Activities.\r\n\r\nIf you click "
    "\"All\" Karvell will alter all Activities even if they were different from the old Activity.\r\n\r\n(You can "
    "alter the way the program behaves in this situation in Options > Local Settings > Phase/Task/Activity)");
const QString PartyActivityAllQuestion = QStringLiteral(
    "Karvell will change the Activities of any attendances and disbursements for this party to match the new "
    "Activity if they are the same as the old Activity.\r\n\r\nHowever the program has detected that there are "
    "some Activities that differ from the old Activity. Would you like Karvell to alter these to the new Activity "
    "also?\r\n\r\n(You can alter the way the program behaves in this situation in Options > Local Settings > "
    "Phase/Task/Activity)");
const QString PartyN260Question = QStringLiteral(
    "Do you want to change the N260 Section of the attendances for this party to match the new value you have "
    "entered?\r\n\r\nIf you click \"Yes\" Karvell will only alter values that are the same as the old "
    "value\r\n\r\nIf you click \"No\" Karvell will not alter any values.\r\n\r\nIf you click \"All\" Karvell will "
    "alter all Values even if they were different from the old value.\r\n\r\n(You can alter the way the program "
    "behaves in this situation in Options > Local Settings > Phase/Task/Activity)");
const QString PartyN260AllQuestion = QStringLiteral(
    "Karvell will change the values of any attendances for this party to match the new value if they are the same "
    "as the old value.\r\n\r\nHowever the program has detected that there are some values that differ from the "
    "old value. Would you like Karvell to alter these to the new value also?\r\n\r\n(You can alter the way the "
    "program behaves in this situation in Options > Local Settings > Phase/Task/Activity)");

// The remembered answer of a multiple-item change, else the question's;
// the answer asked is remembered.
TProcStepReturn PartyRememberedAnswer(bool UseMemory, TProcStepReturn Remembered, TProcStepReturn& Store,
                                      uint8_t Setting, bool AllSame, const QString& Ask, const QString& AskAll)
{
    // Store is left alone when the remembered answer is used. Callers start it at psrNotSet and so
    // can tell afterwards whether a new answer was obtained.
    if (UseMemory && Remembered != psrNotSet)
        return Remembered;
    const TProcStepReturn Answer = kr::AskChangeAnswer(Setting, AllSame, Ask, AskAll);
    Store = Answer;
    return Answer;
}

// Others and unspecified both become 0, so the older numbering cannot tell them apart; reading 0
// back in LoadFromStream gives others.
int32_t PartyOldN260(TPartyN260Section Value)
{
    switch (Value) {
    case pnsClient: return 1;
    case pnsOpponent: return 2;
    default: return 0;
    }
}

} // namespace

// Turns the user's setting into psrNone (leave the work alone), psrSame (recode items that carry
// the old value) or psrAll (recode whatever they carry). Two of the settings put a question; the
// rest answer at once, and an unknown setting counts as psrNone.
TProcStepReturn kr::AskChangeAnswer(uint8_t Setting, bool AllSame, const QString& Ask, const QString& AskAll)
{
    switch (Setting) {
    case psdAsk: {
        const TPromptAnswer A = Prompt().Ask(Ask, TPromptKind::Confirmation,
                                             {TPromptAnswer::Yes, TPromptAnswer::No, TPromptAnswer::YesToAll}, TPromptAnswer::Yes);
        if (A == TPromptAnswer::Yes)
            return psrSame;
        // An answer that is neither Yes nor Yes to All changes nothing.
        return A == TPromptAnswer::YesToAll ? psrAll : psrNone;
    }
    // Items with the old value are changed in any case here; the question is whether the differing
    // ones follow. No therefore gives psrSame, not psrNone, and when nothing differs there is
    // nothing to ask.
    case psdSameAndAsk:
        if (AllSame)
            return psrSame;
        return Prompt().Ask(AskAll, TPromptKind::Confirmation, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::Yes)
                       == TPromptAnswer::Yes
                   ? psrAll
                   : psrSame;
    case psdSame: return psrSame;
    case psdAll: return psrAll;
    default: return psrNone;
    }
}

const TkrClassInfo& TParty::StaticClass()
{
    return kr::ClassInfoFor<TParty, TKRGlobal>("TParty");
}
const TkrClassInfo& TParty::ClassType() const { return StaticClass(); }

TParty::TParty(TGridObject* aParent) : TKRGlobal(aParent)
{
    SetUnique(true);
    SetDefaultPhaseAndTask();
}

// The const_cast is needed because FindOwner is called on a non-const object. The result is null
// for a party without an owning bill, or when that owner does not implement TPartyBill, and
// callers must allow for it.
TPartyBill* TParty::OwningBill() const
{
    return dynamic_cast<TPartyBill*>(const_cast<TParty*>(this)->FindOwner(u"TBill"));
}

// The position is the key to the party's work in every part, so it has to be read afresh for each
// call to the bill and not kept across changes of the list. It is -1 for a party that is in no
// list.
int TParty::PartyIndex() const
{
    auto* List = dynamic_cast<TkrList*>(Parent());
    return List ? List->IndexOf(this) : -1;
}

// Finds the work by description and not by position. Without an owning bill the answer is false,
// which ends the setters before they ask anything.
bool TParty::HasWork(bool Exporting, bool CountDisbs) const
{
    TPartyBill* Bill = OwningBill();
    return Bill && Bill->PartyHasWork(Description(), Exporting, CountDisbs);
}

// Fields

void TParty::SetShortCut(int32_t Value)
{
    // The party column of the party work is redrawn only when SetField reports a change.
    if (SetField(FShortCut, Value, cgcShortcut))
        UI->UpdateVisibleColumn(cgcPartyWorkParty);
}

QString TParty::ShortcutStr() const
{
    return ShortcutNumberToText(FShortCut, PartyUI->UsingExtendedShortcuts());
}

void TParty::SetShortcutStr(const QString& Value)
{
    // A blank text is no shortcut (not F1): clearing the cell, or undoing a
    // shortcut given to a party that had none, leaves it without one.
    if (Value.trimmed().isEmpty()) {
        SetShortCut(-1);
        return;
    }
    SetShortCut(ShortcutToNumber(Value, PartyUI->UsingExtendedShortcuts()));
}

// Without an owning bill the present shortcut stays. When the bill has no free number the party
// ends with -1, that is, with none.
void TParty::GetNextShortcut()
{
    if (TPartyBill* Bill = OwningBill())
        FShortCut = Bill->NextPartyShortcut();
}

void TParty::SetPartyPosition(TPartyPosition Value)
{
    if (SetField(FPartyPosition, Value, cgcExportPosition))
        PartyUI->RefreshBillSections();
}

void TParty::SetPartyPositionStr(const QString& Value)
{
    TPartyPosition Position = ppPartySection;
    if (kr::PartyPositionFromText(Value, Position))
        SetPartyPosition(Position);
}

// The text is stored as expanded for this party, so what is read back can differ from what was
// typed. The miscellaneous heading is treated the same way, while the import words are kept as
// entered.
void TParty::SetExtraDesc(const QString& Value)
{
    SetField(FExtraDesc, Karvell->ExpandString(Value, this), cgcExtraDesc);
}

void TParty::SetMiscellaneousHeading(const QString& Value)
{
    SetField(FMiscHeading, Karvell->ExpandString(Value, this), cgcMiscHeading);
}

void TParty::SetImportMatch(const QString& Value)
{
    SetField(FImportMatch, Value, cgcImportMatch);
}

// Does its own bookkeeping in place of SetField, because the older number must be brought into
// line before the change is announced. The calculation thread is stopped before either field is
// written.
void TParty::SetN260Section(TPartyN260Section Value)
{
    const TPartyN260Section Old = FN260Section;
    if (Old == Value)
        return;
    UI->StopCalcThread();
    FN260Section = Value;
    FN260SectionOld = PartyOldN260(Value);
    DataChanged();
    FieldUpdated(cgcPartyN260Section);
    // Undo and redo restore the party's own value and stop here, without a question and without
    // touching the party work.
    if (WorkUI->UndoRedoInProgress() || !HasWork(true, false))
        return;
    TPartyBill* Bill = OwningBill();
    const int Index = PartyIndex();
    TProcStepReturn Answer = PartyUI->MultipleN260SetOption();
    // A fresh answer is handed to PartyUI, so that a later party can find it there instead of
    // asking again.
    if (Answer == psrNotSet) {
        const bool AllSame = !Bill || Bill->PartyWorkHasSameN260Values(Index, Old);
        Answer = kr::AskChangeAnswer(Karvell->Options().PartyN260(), AllSame, PartyN260Question,
                                     PartyN260AllQuestion);
        PartyUI->SetMultipleN260SetOption(Answer);
    }
    if (Answer == psrNone || !Bill)
        return;
    // The old value goes down in the current numbering, not in that of FN260SectionOld. With
    // psrAll it is replaced by -1, so attendances of any section move to the new one.
    Bill->UpdatePartyN260(Index, Answer == psrAll ? -1 : static_cast<int32_t>(Old), Value);
    UI->UpdateVisibleColumn(cgcPartyN260Section);
}

QString TParty::N260SectionStr() const { return WorkUI->PartyN260SectionToStr(FN260Section); }

void TParty::SetN260SectionStr(const QString& Value) { SetN260Section(WorkUI->StrToPartyN260Section(Value)); }

// Searches the current bill, not the owner of some party, since there is no party to start from.
// If two parties share a number the earlier one in the list wins.
TParty* TParty::PartyFromShortcut(int32_t Number)
{
    auto* Bill = dynamic_cast<TPartyBill*>(WorkUI->CurrentBill());
    TkrDataList* Parties = Bill ? Bill->PartyList() : nullptr;
    if (!Parties)
        return nullptr;
    for (int i = 0; i < Parties->Count(); ++i)
        if (auto* P = dynamic_cast<TParty*>(Parties->GetItem(i)); P && P->ShortCut() == Number)
            return P;
    return nullptr;
}

bool TParty::MatchText(const QString& Text) const
{
    // An empty description is contained in every text: it matches nothing.
    if (!Description().isEmpty() && Text.contains(Description(), Qt::CaseInsensitive))
        return true;
    QStringList Words;
    // Splitting can leave empty pieces, and an empty piece is contained in every text, hence the
    // check in the loop. One matching word is enough.
    SplitAtDelimiters(FImportMatch, Words);
    for (const QString& Word : Words)
        if (!Word.isEmpty() && Text.contains(Word, Qt::CaseInsensitive))
            return true;
    return false;
}

// Carrying code changes to the party work

TProcStepReturn TParty::AskPartyWorkChange(bool AllSame)
{
    return kr::AskChangeAnswer(Karvell->Options().ProcPartyPTA(), AllSame, PartyPhaseQuestion,
                               PartyPhaseAllQuestion);
}

// A party without a bill counts as uniform, as there is no work that could differ.
bool TParty::AllPartyWorkHasPhase(int32_t Phase) const
{
    TPartyBill* Bill = OwningBill();
    return !Bill || Bill->PartyWorkHasSamePhases(PartyIndex(), Phase);
}

bool TParty::AllPartyWorkHasTask(const QString& Task) const
{
    TPartyBill* Bill = OwningBill();
    return !Bill || Bill->PartyWorkHasSameTasks(PartyIndex(), Task);
}

// Expects the decision to be made already: psrNone must be filtered out by the caller, because any
// answer other than psrAll recodes the items with the old values.
void TParty::UpdatePartyWorkPTA(int32_t OldPhase, int32_t NewPhase, QString OldTask, const QString& NewTask,
                                TProcStepReturn Answer, bool DoPhase, bool DoTask)
{
    TPartyBill* Bill = OwningBill();
    if (!Bill)
        return;
    // Only the codes being changed get their wildcard. For a phase change alone, an old phase of 3
    // becomes -2 and the task text is passed on as it is.
    if (Answer == psrAll) {
        if (DoPhase)
            OldPhase = -2;
        if (DoTask)
            OldTask = QStringLiteral("-");
    }
    Bill->UpdatePartyPTA(PartyIndex(), DoPhase, DoTask, false, OldPhase, NewPhase, OldTask, NewTask, QString(),
                         QString());
    UI->UpdateVisibleColumn(cgcPhase);
    UI->UpdateVisibleColumn(cgcTask);
    PartyUI->RefreshPartyDetails();
}

void TParty::ResetRoutinePhase()
{
    if (TPartyBill* Bill = OwningBill())
        Bill->ResetRoutinePhase(PartyIndex());
}

// Sets both codes and then asks once for the pair. It does nothing for a party outside a bill.
void TParty::SetPhaseAndTask(int32_t Ph, const QString& TC)
{
    if (!OwningBill())
        return;
    const int32_t OldPhase = ActualPhase();
    const QString OldTask = TaskCode();
    // With budget phases in use, phase 0 together with a task is passed on as -1; phase 0 without
    // a task stays 0.
    if (WorkUI->UsingBudgetPhases() && Ph == 0 && !TC.isEmpty())
        Ph = -1;
    // While this is false SetActualPhase and SetTaskCode do not ask or carry anything down
    // themselves. It must be set back on every way out, including an exception, or later single
    // changes would no longer reach the party work.
    FCheckForChildChanges = false;
    try {
        TKRGlobal::SetPhaseAndTask(Ph, TC);
    } catch (...) {
        FCheckForChildChanges = true;
        throw;
    }
    FCheckForChildChanges = true;
    if (WorkUI->UndoRedoInProgress() || !HasWork(false, true))
        return;
    // Compares the stored codes rather than the arguments, as the base class may have settled on
    // other values.
    if (ActualPhase() == OldPhase && TaskCode() == OldTask)
        return;
    // The old task decides when there was one, and the old phase only when there was not. Work
    // that has the same task but another phase therefore counts as unchanged.
    const bool AllSame = !OldTask.isEmpty() ? AllPartyWorkHasTask(OldTask) : AllPartyWorkHasPhase(OldPhase);
    // Still psrNotSet after the call means the remembered answer was used; anything else is a new
    // answer to be handed to PartyUI. The three setters below work the same way.
    TProcStepReturn Dummy = psrNotSet;
    const TProcStepReturn Answer = PartyRememberedAnswer(
        PartyUI->UseMultiplePTASetOption(), PartyUI->MultiplePhaseSetOption(), Dummy,
        Karvell->Options().ProcPartyPTA(), AllSame, PartyPhaseQuestion, PartyPhaseAllQuestion);
    if (Dummy != psrNotSet)
        PartyUI->SetMultiplePhaseSetOption(Dummy);
    if (Answer != psrNone)
        UpdatePartyWorkPTA(OldPhase, ActualPhase(), OldTask, TaskCode(), Answer, true, true);
}

void TParty::SetActualPhase(int32_t Value)
{
    const int32_t OldPhase = ActualPhase();
    TKRGlobal::SetActualPhase(Value);
    if (ActualPhase() == OldPhase)
        return;
    // Comes before the undo check, so the routine items' phase is reset on undo and redo too. The
    // attendances and disbursements are dealt with further down, after the question.
    ResetRoutinePhase();
    if (WorkUI->UndoRedoInProgress())
        return;
    PartyUI->RefreshPartyDetails();
    if (!FCheckForChildChanges || !HasWork(false, true))
        return;
    TProcStepReturn Asked = psrNotSet;
    const TProcStepReturn Answer = PartyRememberedAnswer(
        PartyUI->UseMultiplePTASetOption(), PartyUI->MultiplePhaseSetOption(), Asked,
        Karvell->Options().ProcPartyPTA(), AllPartyWorkHasPhase(OldPhase), PartyPhaseQuestion, PartyPhaseAllQuestion);
    if (Asked != psrNotSet)
        PartyUI->SetMultiplePhaseSetOption(Asked);
    // The task is given as both old and new and its flag is off, so this call recodes the phase
    // alone.
    if (Answer != psrNone)
        UpdatePartyWorkPTA(OldPhase, ActualPhase(), TaskCode(), TaskCode(), Answer, true, false);
}

void TParty::SetTaskCode(const QString& Value)
{
    const QString OldTask = TaskCode();
    TKRGlobal::SetTaskCode(Value);
    // Runs on every call, even when the task is unchanged or an undo is in progress, and passes
    // the stored task rather than Value.
    PartyUI->SetCurrentPartyWorkRoutineTask(TaskCode());
    // OldTask was read before the base class stored the new one; that order is what makes this
    // comparison, and the search for items with the old task, possible.
    if (!FCheckForChildChanges || WorkUI->UndoRedoInProgress() || !HasWork(false, true) || TaskCode() == OldTask)
        return;
    TProcStepReturn Asked = psrNotSet;
    const TProcStepReturn Answer = PartyRememberedAnswer(
        PartyUI->UseMultiplePTASetOption(), PartyUI->MultipleTaskSetOption(), Asked,
        Karvell->Options().ProcPartyPTA(), AllPartyWorkHasTask(OldTask), PartyPhaseQuestion, PartyPhaseAllQuestion);
    if (Asked != psrNotSet)
        PartyUI->SetMultipleTaskSetOption(Asked);
    if (Answer != psrNone)
        UpdatePartyWorkPTA(ActualPhase(), ActualPhase(), OldTask, TaskCode(), Answer, false, true);
}

void TParty::SetActivityCode(const QString& Value)
{
    QString OldActivity = ActivityCode();
    TKRGlobal::SetActivityCode(Value);
    // The arguments differ from those for phases and tasks: the work is asked for as when
    // exporting, and disbursements are not counted.
    if (ActivityCode() == OldActivity || WorkUI->UndoRedoInProgress() || !HasWork(true, false))
        return;
    TPartyBill* Bill = OwningBill();
    const bool AllSame = !Bill || Bill->PartyWorkHasSameActivities(PartyIndex(), OldActivity);
    TProcStepReturn Asked = psrNotSet;
    const TProcStepReturn Answer = PartyRememberedAnswer(
        PartyUI->UseMultiplePTASetOption(), PartyUI->MultipleActivitySetOption(), Asked,
        Karvell->Options().ProcPartyPTA(), AllSame, PartyActivityQuestion, PartyActivityAllQuestion);
    if (Asked != psrNotSet)
        PartyUI->SetMultipleActivitySetOption(Asked);
    // The wildcard replaces the old activity only now, after AllSame has been worked out from the
    // real one.
    if (Answer == psrAll)
        OldActivity = QStringLiteral("-");
    if (Answer == psrNone || !Bill)
        return;
    Bill->UpdatePartyPTA(PartyIndex(), false, false, true, ActualPhase(), ActualPhase(), TaskCode(), TaskCode(),
                         OldActivity, ActivityCode());
    UI->UpdateVisibleColumn(cgcActivity);
}

void TParty::SetDescription(const QString& Value)
{
    const QString Old = Description();
    TKRGlobal::SetDescription(Value);
    // A guess is made only for a new, non-empty description on a party without an activity, so a
    // code already chosen is not overwritten. The guess goes through SetActivityCode and can
    // therefore raise the question about the party's work.
    if (Description() != Old && !Description().isEmpty() && ActivityCode().isEmpty()) {
        const QString Guess = AutoActivity(*this, Description(), QStringLiteral("A108"));
        if (!Guess.isEmpty()) {
            SetActivityCode(Guess);
            UI->UpdateVisibleColumn(cgcActivity);
        }
    }
    UI->UpdateVisibleColumn(cgcPartyWorkParty);
}

// Needs LAActivity() to hold the new code already, as it is passed on as the replacement for
// OldActivity. It works on the current bill and puts no question.
void TParty::LAActivityChanged(const QString& OldActivity)
{
    auto* Bill = dynamic_cast<TPartyBill*>(WorkUI->CurrentBill());
    if (Bill && Bill->PartyHasWork(Description(), false, true))
        Bill->ReplacePartyCodes(Description(), LAActivity(), OldActivity);
}

// Copying and merging

void TParty::Assign(const TGridItem* Source)
{
    // The base class copies its share first, from any kind of source; the fields below need
    // another party. They are written directly, so no column is told of the change and no work is
    // recoded.
    TKRGlobal::Assign(Source);
    const auto* P = dynamic_cast<const TParty*>(Source);
    if (!P)
        return;
    FShortCut = P->FShortCut;
    FPartyPosition = P->FPartyPosition;
    FExtraDesc = P->FExtraDesc;
    FMiscHeading = P->FMiscHeading;
    FImportMatch = P->FImportMatch;
    FN260Section = P->FN260Section;
}

// Joins the other party's texts to this one's, each with its own separator, and then has the bill
// merge the work. Shortcut, position and N260 section stay those of this party.
void TParty::Merge(TGridItem* Ob)
{
    TKRGlobal::Merge(Ob);
    auto* P = dynamic_cast<TParty*>(Ob);
    if (!P)
        return;
    QString Extra = FExtraDesc;
    AppendPhrase(Extra, P->FExtraDesc, psSentence);
    SetField(FExtraDesc, Extra, cgcExtraDesc);
    QString Heading = FMiscHeading;
    AppendPhrase(Heading, P->FMiscHeading, psLineBreak);
    SetField(FMiscHeading, Heading, cgcMiscHeading);
    QString Words = FImportMatch;
    AppendPhrase(Words, P->FImportMatch, psComma);
    SetField(FImportMatch, Words, cgcImportMatch);
    // Both parties must still be in their lists at this point. If the other has been taken out,
    // its index is -1 and its work is not merged.
    const int Own = PartyIndex();
    const int Other = P->PartyIndex();
    if (Own >= 0 && Other >= 0)
        if (TPartyBill* Bill = OwningBill())
            Bill->MergePartyWork(Own, Other);
}

// Scans and grid

void TParty::ScanStr()
{
    if (SkipScan())
        return;
    TKRGlobal::ScanStr();
    UI->ScanStrGridItem(this, cgcExtraDesc);
    UI->ScanStrGridItem(this, cgcMiscHeading);
}

// Replaces in copies and stores them through SetField, which can then compare old and new text.
// Once the user has aborted, nothing further is replaced.
void TParty::FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options)
{
    if (Options.Aborting)
        return;
    TKRGlobal::FindReplace(Find, Replace, Options);
    QString Extra = FExtraDesc;
    ReplaceWithOptions(Extra, Find, Replace, Options);
    SetField(FExtraDesc, Extra, cgcExtraDesc);
    QString Heading = FMiscHeading;
    ReplaceWithOptions(Heading, Find, Replace, Options);
    SetField(FMiscHeading, Heading, cgcMiscHeading);
}

QString TParty::DataString(int ColType, bool IsActive, bool Raw)
{
    switch (ColType) {
    case cgcExtraDesc: return FExtraDesc;
    case cgcMiscHeading: return FMiscHeading;
    case cgcShortcut: return ShortcutStr();
    case cgcExportPosition: return PartyPositionStr();
    case cgcImportMatch: return FImportMatch;
    case cgcPartyN260Section: return N260SectionStr();
    default: return TKRGlobal::DataString(ColType, IsActive, Raw);
    }
}

// Counterpart of DataString: a column handled in one needs its case in the other. Edits go through
// the setters, so typing an N260 section into the grid can also recode attendances.
void TParty::SaveCellData(int ColType, const QString& Value)
{
    switch (ColType) {
    case cgcExtraDesc: SetExtraDesc(Value); break;
    case cgcMiscHeading: SetMiscellaneousHeading(Value); break;
    case cgcShortcut: SetShortcutStr(Value); break;
    case cgcExportPosition: SetPartyPositionStr(Value); break;
    case cgcImportMatch: SetImportMatch(Value); break;
    case cgcPartyN260Section: SetN260SectionStr(Value); break;
    default: TKRGlobal::SaveCellData(ColType, Value); break;
    }
}

// Persistence

void TParty::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRGlobal::XMLTransfer(ToXML, Node);
    TransferInteger(ToXML, Node, "ShortCut", FShortCut);
    TransferByte(ToXML, Node, "PartyPosition", FPartyPosition);
    TransferString(ToXML, Node, "ExtraDesc", FExtraDesc);
    TransferString(ToXML, Node, "MiscHeading", FMiscHeading);
    TransferString(ToXML, Node, "ImportMatch", FImportMatch);
    TransferByte(ToXML, Node, "N260Section", FN260Section);
    // Values read from a file are checked against the last member of each enumeration. A member
    // added after ppNone or pnsOpponent would be reset on loading unless these limits move with
    // it.
    if (!ToXML && FPartyPosition > ppNone)
        FPartyPosition = ppPartySection;
    if (!ToXML && FN260Section > pnsOpponent)
        FN260Section = pnsUnspecified;
    // Keeps the element in the format without a field behind it: 0 is written, and a value read is
    // dropped.
    if (UI->StreamingVersion() >= 233) {
        uint8_t OPGCategory = 0;
        TransferByte(ToXML, Node, "OPGCategory", OPGCategory);
    }
}

// The stream has no field names, so each value must be read in the order it was written, even
// where it is not used. Version 150, for example, gives shortcut, position, two texts, import
// words, phase and activity, and no N260 values.
void TParty::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRGlobal::LoadFromStream(FS, Version);
    FShortCut = StreamReadInteger(FS);
    // Only the low byte counts: a stored 257 is read as 1. A position beyond ppNone becomes
    // ppPartySection.
    const uint8_t Position = static_cast<uint8_t>(StreamReadInteger(FS) & 0xFF);
    FPartyPosition = Position <= ppNone ? static_cast<TPartyPosition>(Position) : ppPartySection;
    FExtraDesc = StreamReadString(FS, true);
    FMiscHeading = StreamReadString(FS, true);
    if (Version >= 109)
        FImportMatch = StreamReadString(FS, true);
    if (Version >= 135) {
        const int32_t Phase = StreamReadInteger(FS);
        // For versions 135 to 154 the phase is taken from here. From 155 on it is still read, to
        // keep the place in the stream, but ignored; the activity below follows the same pattern
        // from version 142.
        if (Version < 155)
            SetActualPhase(Phase);
    }
    if (Version >= 142) {
        const QString Activity = StreamReadString(FS, true);
        if (Version < 155)
            SetActivityCode(Activity);
    }
    if (Version >= 169)
        FN260SectionOld = StreamReadInteger(FS);
    if (Version >= 186) {
        const uint8_t Section = static_cast<uint8_t>(StreamReadInteger(FS) & 0xFF);
        FN260Section = Section <= pnsOpponent ? static_cast<TPartyN260Section>(Section) : pnsUnspecified;
    }
    // For files from these writers the older number decides and replaces a section read just
    // above. Before version 169 no such number is read, so a newly created party still has 0 and
    // becomes others.
    if (FS.WriterAppVersion() < 500000000) {
        switch (FN260SectionOld) {
        case 0: FN260Section = pnsOthers; break;
        case 1: FN260Section = pnsClient; break;
        case 2: FN260Section = pnsOpponent; break;
        default: FN260Section = pnsUnspecified; break;
        }
    }
}

// Version-2 parties

void TParty::ConvertKR2File(const PartyObj& Source, QStringList&, QStringList& Warnings, bool TakeEnhancement)
{
    // Goes through the setter, so a party without an activity may have one guessed from its name
    // here.
    SetDescription(Source.PartyName);
    SetLAActivity(Source.Code);
    FShortCut = Source.ShortCut;
    SetExcluded(Source.Exclude);
    FKR2Advocacy = Source.TreatAsAdvocacy;
    // The party is only flagged and the user warned; no work is moved in this method. The flag can
    // be read through KR2Advocacy.
    if (FKR2Advocacy) {
        Warnings << QStringLiteral("Warning - Ignoring Treat as Advocacy property for \"") + Description()
                        + QStringLiteral("\"  - not available in this version.")
                        + QStringLiteral(" Attendances can be recorded within procedural steps at preparation rate.");
        Warnings << QStringLiteral("Warning - Attendances and Disbursements from the party \"") + Description()
                        + QStringLiteral("\" which is marked as \"Treat as Advocacy\" will be moved to a new "
                                         "procedural step.");
    }
    if (TakeEnhancement) {
        // The enhancement is edited first and then stored with SaveEnhancement, so changes to it
        // belong before that call. Without ExclEnh the exclusion is left as it was.
        TEnhancementItem* Enh = EnhancementW();
        Enh->SetActualValue(rcPreparation, Currency::FromPounds(Source.Enh));
        if (Source.ExclEnh)
            Enh->SetExclude(eeYes);
        SaveEnhancement();
    }
}

/*
 * Holds the entries of the undo and redo journal and applies them to the bill. Undo and Redo share
 * one path: it puts the user's former place back, then either reads a snapshot or writes values
 * directly, depending on the kind of change. Direct kinds look up their list and object again by
 * part, position and identity, so an entry holds no pointer to what it edited. The setters and
 * SaveCurrentState fill an entry while a change is being recorded, and the history grid reads it
 * through DataString. The journal, its undone count and the undo and redo flags are shared state,
 * and the texts, the memory cap and ApplyDiff all depend on them.
 */
#include "core/casefile/useredit.h"

#include "core/bill/bill.h"
#include "core/bill/claim1feed.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/kroptions.h"
#include "core/casefile/undohub.h"
#include "core/framework/karvell.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krlist.h"
#include "core/framework/objectlocation.h"
#include "core/framework/prompt.h"
#include "core/model/work.h"
#include "core/work/enhancementsettings.h"
#include "core/work/partywork.h"
#include "core/work/timedattendance.h"
#include "reference/presets/presetentries.h"

#include <QtCore/QTime>

#include <cmath>

namespace {

// One row of the table that gives each kind of change its name in the history.
struct TUndoTypeText
{
    const char16_t* Text;
    // The text when the bill codes by budget phases (or, for the fee-earner
    // kind, in the budgeting edition); null: the same.
    const char16_t* Alternative;
};

// Indexed by the TUndoType ordinal, so the rows must stay in the order of the enum. A row left out
// still compiles: the later texts move up by one and the last row is filled with nulls.
constexpr TUndoTypeText UndoTypeTexts[UndoTypeCount] = {
    {u"Text", nullptr}, {u"Grid Sort", nullptr}, {u"Move Item", nullptr}, {u"Add Item", nullptr},
    {u"Delete Item", nullptr}, {u"Edit Item", nullptr}, {u"Copy", nullptr}, {u"Cut", nullptr},
    {u"Paste", nullptr}, {u"Move Item", nullptr}, {u"Copy Item", nullptr}, {u"Text", nullptr},
    {u"Option", nullptr}, {u"Value", nullptr}, {u"Gridcell", nullptr}, {u"File Saved", nullptr},
    {u"Property", nullptr}, {u"Narrative", nullptr}, {u"Enhancement Description", nullptr},
    {u"FPC Counsel", nullptr}, {u"Value of Assets", nullptr}, {u"Import Work", nullptr},
    {u"Apply To Selected", nullptr}, {u"Move Pending Work", nullptr}, {u"Resolve Negative Time", nullptr},
    {u"Pending Work ShortCut", nullptr}, {u"Split Parts", nullptr}, {u"Merge", nullptr},
    {u"Auto Complete", nullptr}, {u"Replace in Grid", nullptr}, {u"Rates Operation", nullptr},
    {u"Apply Preset", nullptr}, {u"Set Index Column", nullptr}, {u"Remove Blank Items", nullptr},
    {u"Import KR File", nullptr}, {u"Replace in File", nullptr}, {u"Replace Text", nullptr},
    {u"ScratchPad", nullptr}, {u"Phase/Task/Activity", u"Phase"}, {u"Proc Step Date", nullptr},
    {u"Routine Task", nullptr}, {u"Party Work Narrative", nullptr}, {u"Add Fee Earner", u"Add Grade"},
    {u"Add Counsel", nullptr}, {u"Add Proc Steps", nullptr}, {u"Bill Settings", nullptr},
    {u"Assessment Instruments", nullptr}, {u"Add Opponent budget", nullptr},
    {u"Delete Opponent budget", nullptr}, {u"Joint Expert", nullptr}, {u"Apply To Selected", nullptr},
    {u"Assessed Costs", nullptr}, {u"Modify", nullptr}, {u"Split Routines", nullptr}, {u"Redact", nullptr},
    {u"Redact List", nullptr}, {u"Move to Pending", nullptr}, {u"Colour", nullptr},
    {u"Enhancement Values", nullptr}, {u"Sort Work By Date", nullptr}, {u"Mark Estimated as Excl", nullptr},
    {u"Mark Disbs Assessed as Drawn", nullptr}, {u"Check Spelling", nullptr},
    {u"Apply Legal Aid Codes", nullptr}, {u"Apply Tasks and Activities", u"Apply Phases"},
    {u"Split Routines By Task", u"Split Routines By Phase"}, {u"Events Rates", nullptr},
};

// The entry being undone or redone: the memory cap never frees it.
const TUserEdit* UserEditApplying = nullptr;

// The second test is a range over the data type ordinals, so a type inserted between the two ends
// would count as a routine list as well. UsesSnapshot and FindEditedItem both rest on this answer.
bool IsRoutineList(TkrDataType T)
{
    return T == dtPartyWorkROutines || (T >= dtPartyWorkStandardTCs && T <= dtPartyWorkStandardLIs);
}

// Reads the bill that is current when the text is asked for, not when the entry was made, so the
// same entry can change its wording. Without a bill the answer is false and the standard text is
// used.
bool BudgetPhasesNow()
{
    TBill* Bill = Current->Bill();
    return Bill && Bill->BudgetPhases();
}

// The index of the object in the list that holds it, searched by identity.
TkrObj* FindByIdentity(TkrList* List, const TUserEdit& Entry)
{
    for (int i = 0; i < List->Count(); ++i) {
        auto* Ob = dynamic_cast<TkrObj*>(List->GetItem(i));
        if (Entry.SameItemID(Ob))
            return Ob;
    }
    return nullptr;
}

} // namespace

const TkrClassInfo& TUserEdit::StaticClass()
{
    return kr::ClassInfoFor<TUserEdit, TkrObj>("TUserEdit");
}
const TkrClassInfo& TUserEdit::ClassType() const { return StaticClass(); }

TUserEdit::TUserEdit(TGridObject* aParent) : TkrObj(aParent)
{
    // The moment of construction is the entry's age: RemoveLaterEdits compares it, and the time
    // column is read from it.
    SetCreationDate(Karvell->Now());
}

// Defined here because the header only forward declares TkrPreset, and the unique_ptr needs the
// complete type to delete it. SetPreset stays out of the header for the same reason.
TUserEdit::~TUserEdit() = default;

void TUserEdit::SetPreset(std::unique_ptr<TkrPreset> Value) { FPreset = std::move(Value); }

QString TUserEdit::UndoTypeStr(TUndoType Kind, const QString& Field)
{
    // The enum is stored in a byte and can hold numbers beyond the last kind, so this keeps a
    // stray value from reading past the table.
    if (Kind >= UndoTypeCount)
        return QString();
    // Answered before the table is used, because this wording depends on the field that was
    // changed and not on how the bill codes its work.
    if (Kind == udRoutineTask)
        return Field == QLatin1String("Phase") ? QStringLiteral("Routine Phase") : QStringLiteral("Routine Task");
    const TUndoTypeText& Row = UndoTypeTexts[Kind];
    bool UseAlternative = false;
    if (Row.Alternative)
        UseAlternative = Kind == udAutoCreateFE ? Karvell->BudgetEdition() : BudgetPhasesNow();
    return QString::fromUtf16(UseAlternative ? Row.Alternative : Row.Text);
}

// Properties

// The journal is not part of the file: a changed entry only redraws.
void TUserEdit::RedrawCell(TkrGridCol Col)
{
    FieldUpdated(Col);
}

void TUserEdit::SetOldValue(const QString& Value)
{
    if (FOldValue == Value)
        return;
    FOldValue = Value;
    RedrawCell(cgcOldValue);
}

void TUserEdit::SetNewValue(const QString& Value)
{
    if (FNewValue == Value)
        return;
    FNewValue = Value;
    RedrawCell(cgcNewValue);
}

void TUserEdit::SetPartIndex(int32_t Value)
{
    if (FPartIndex == Value)
        return;
    FPartIndex = Value;
    RedrawCell(cgcChangePart);
}

void TUserEdit::SetUndoType(TUndoType Value)
{
    if (FUndoType == Value)
        return;
    FUndoType = Value;
    RedrawCell(cgcUndoType);
}

void TUserEdit::SetField(const QString& Value)
{
    if (FField == Value)
        return;
    FField = Value;
    RedrawCell(cgcChangeField);
}

void TUserEdit::SetColType(TkrGridCol Value)
{
    if (FColType == Value)
        return;
    FColType = Value;
    RedrawCell(cgcChangeField);
}

// Sets the location text as well. SetWindowType writes the same text, so whichever of the two is
// called last decides what the history shows.
void TUserEdit::SetDataType(TkrDataType Value)
{
    if (FDataType == Value)
        return;
    // Notes take their section from the list of the object that is current at this moment, for
    // example "-" and the list name and " (Item 3)". It has to be built before FLocation is put
    // together below, and a section that was set beforehand is kept.
    if (Value == dtNotes && FSection.isEmpty() && Current->Bill())
        if (auto* Ob = dynamic_cast<TGridItem*>(UI->CurrentObject()))
            if (auto* List = dynamic_cast<TkrList*>(Ob->ParentContainer())) {
                FSection = QStringLiteral("-") + UndoUI->ListName(List->ListType());
                if (dynamic_cast<TkrDataList*>(List))
                    FSection += QStringLiteral(" (Item ") + QString::number(Ob->UserIndex()) + QLatin1Char(')');
            }
    FDataType = Value;
    FLocation = UndoUI->ListName(Value) + FSection;
    RedrawCell(cgcChangeLocation);
}

void TUserEdit::SetWindowType(TkrWindowType Value)
{
    if (FWindowType == Value)
        return;
    FWindowType = Value;
    // A change made outside any window (a spelling check or a replace over
    // the whole file) has no window to name: its location stays blank
    // rather than reading as an unknown window.
    const bool NoWindow = Value == wtFiles || Value == wtNone;
    FLocation = (NoWindow ? QString() : UndoUI->FullWindowName(Value)) + FSection;
    RedrawCell(cgcChangeLocation);
}

void TUserEdit::SetCurrentPartIndex(TkrDataType aDataType, TkrObj* Item)
{
    // Cleared first, so that each early return below leaves the entry without a part. With -1,
    // RestoreCurrentState and FindEditedList stay on whichever part is current.
    SetPartIndex(-1);
    if (aDataType == dtParts || dynamic_cast<TPart*>(Item))
        return;
    // Pending work belongs to no current part; the part it names is not
    // known to the history yet, so it keeps none.
    if (aDataType == dtPendingAtts || aDataType == dtPendingDisbs)
        return;
    SetPartIndex(Current->PartIndex());
}

void TUserEdit::SetItemNumber(int32_t Value)
{
    FItemNumbers.clear();
    if (Value >= 0)
        FItemNumbers << Value;
}

// Identity

void TUserEdit::SetItemID(const TkrObj* Object)
{
    // A null object leaves the identity recorded earlier in place.
    if (!Object)
        return;
    FItemID = Object->krID();
    FItemCreationDate = Object->CreationDate();
}

// The reverse of SetItemID: stamps the recorded ID and date on an object, so that SameItemID
// accepts it from then on.
void TUserEdit::ApplyItemID(TkrObj* Object) const
{
    if (!Object)
        return;
    Object->SetkrID(FItemID);
    Object->SetCreationDate(FItemCreationDate);
}

bool TUserEdit::SameItemID(const TkrObj* Object) const
{
    // The dates are floating point days and are compared with a tolerance: 0.00001 day is 0.864
    // seconds. The ID must match exactly.
    return Object && Object->krID() == FItemID && std::fabs(Object->CreationDate() - FItemCreationDate) < 0.00001;
}

// Two amounts as text. Written with a point whatever the machine's locale,
// so that reading them back never depends on it.
void TUserEdit::SaveExtraCurrencies(Currency Amount1, Currency Amount2)
{
    // Two decimals are kept, so a finer fraction is rounded away here. As the decimal sign is a
    // point, the comma can serve as the separator.
    FExtraInfo = QString::asprintf("%.2f,%.2f", Amount1.ToDouble(), Amount2.ToDouble());
}

std::pair<Currency, Currency> TUserEdit::RestoreExtraCurrencies() const
{
    const int Comma = FExtraInfo.indexOf(QLatin1Char(','));
    // Text without a comma, or with nothing before or after it, gives two zero amounts. In
    // "12.50,3.00" the comma is at 5, so the halves read are "12.50" and "3.00".
    if (Comma <= 0 || Comma == FExtraInfo.size() - 1)
        return {Currency(), Currency()};
    const auto Read = [](const QString& Text) {
        bool Ok = false;
        const double Value = Text.trimmed().toDouble(&Ok);
        // A half that is not a number becomes zero without affecting the other half.
        return Ok ? Currency::FromDouble(Value) : Currency();
    };
    return {Read(FExtraInfo.left(Comma)), Read(FExtraInfo.mid(Comma + 1))};
}

// Kinds

bool TUserEdit::ComplexPropTextChange(TUndoType Kind, TkrDataType aDataType, TkrGridCol Col, int32_t Prop)
{
    const bool Disbursements = TUndoUIService::IsDisbursementType(aDataType);
    if (Kind == udPropChange && Disbursements && (Prop == 12 || Prop == 16 || Prop == 52))
        return true;
    if (Kind == udTextChange && Disbursements)
        return true;
    return Kind == udTextChange && Col == cgcNatureOfProceedings;
}

bool TUserEdit::ComplexPropTextChange() const
{
    return ComplexPropTextChange(FUndoType, FDataType, FColType, FPropID);
}

// The tests run from the list to the kind: the assorted lists use a snapshot whatever was done to
// them, and routine lists for everything but a sort. Only then does the kind alone decide.
bool TUserEdit::UsesSnapshot() const
{
    if (FDataType == dtAssortedAtts || FDataType == dtAssortedDisbs)
        return true;
    if (FUndoType == udTextChange && FDataType == dtPartyWorkROutines)
        return true;
    if (IsRoutineList(FDataType) && FUndoType != udSort)
        return true;
    if (ComplexPropTextChange())
        return true;
    switch (FUndoType) {
    case udTextChange: case udSort: case udRowMoveinGrid: case udFileSave: case udNarrative:
    case udEnhancementSettings: case udFPCCounsel: case udValueOfAssets: case udReplaceGridText:
    case udApplyPreset: case udRoutineTask: case udPWNarrative: case udJointExpert: case udScratchPad:
        return false;
    // A kind not named above goes by snapshot. A new kind that is to be applied directly needs
    // both a place in the list above and a case in ApplyDirect, which otherwise answers "Item Not
    // Found".
    default:
        return true;
    }
}

// Undo and redo

bool TUserEdit::Undo() { return UndoOrRedo(true); }
bool TUserEdit::Redo() { return UndoOrRedo(false); }

// Failures inside the try, returned or thrown, end up as Ok being false with a reason. The
// clean-up after the catch blocks therefore runs for them too, and the flags and the update
// bracket do not stay open.
bool TUserEdit::UndoOrRedo(bool Undoing)
{
    UI->StopCalcThread();
    UndoUI->BeginUpdate();
    UndoUI->UndoRedoStarting();
    // Must be set before anything is applied: ApplyDiff looks at the undo flag to choose between
    // the old and the new text.
    Undoing ? UndoUI->SetUndoInProgress(true) : UndoUI->SetRedoInProgress(true);
    // The previous pointer is kept and put back, so an undo started within another one does not
    // take away the outer entry's protection from the memory cap.
    const TUserEdit* OuterApplying = UserEditApplying;
    UserEditApplying = this;
    bool Ok = false;
    QString Reason;
    try {
        // A file-save entry only marks a point in the history. It changes nothing when undone, so
        // the user's place is left alone.
        if (FUndoType != udFileSave)
            RestoreCurrentState();
        // Sorts and row moves go back by their list order on every list.
        const bool ViaSnapshot = UsesSnapshot() && FUndoType != udSort && FUndoType != udRowMoveinGrid;
        Ok = ViaSnapshot ? RestoreBill() : ApplyDirect(Undoing, Reason);
        // The object that was current when the entry was made may exist only
        // in the restored bill (an undone deletion): it becomes current
        // again, not the one that was current before the undo.
        if (Ok && ViaSnapshot && FUndoType != udFileSave)
            RestoreCurrentObject();
        if (Ok)
            UndoUI->UserEditApplied(*this);
        if (Ok && Undoing && FUndoType == udRemoveBlankItems) {
            UndoUI->OpenWindowByDataType(FDataType);
            UndoUI->ShowChangeHistory();
        }
    } catch (const EkrException& E) {
        Ok = false;
        Reason = E.Message();
    } catch (const std::exception& E) {
        Ok = false;
        Reason = QString::fromLocal8Bit(E.what());
    }
    UserEditApplying = OuterApplying;
    Undoing ? UndoUI->SetUndoInProgress(false) : UndoUI->SetRedoInProgress(false);
    UndoUI->UpdateOnStatusChanged();
    UndoUI->EndUpdate();
    UndoUI->UpdateTotals(true);
    if (!Ok)
        Prompt().ShowMessage(QStringLiteral("Error ") + Reason, TPromptKind::Error);
    UndoUI->ShowCurrentObject();
    return Ok;
}

// Applies the kinds that need no bill snapshot. Value suits the kinds that store the whole text;
// the long bill texts go through ApplyDiff instead, and sorts use the saved list order.
bool TUserEdit::ApplyDirect(bool Undoing, QString& Reason)
{
    const QString& Value = Undoing ? FOldValue : FNewValue;
    TBill* Bill = Current->Bill();
    switch (FUndoType) {
    case udTextChange:
    case udReplaceGridText:
        return ApplyCellText(Undoing, Reason);
    case udSort:
    case udRowMoveinGrid: {
        TkrList* List = FindEditedList(Reason);
        if (!List)
            return false;
        // On the first undo the list is saved as it stands, before it is reordered, so that a redo
        // has an order to return to. Later undos find the redo snapshot filled and skip this.
        if (Undoing && FRedoSnapshot.isEmpty())
            SaveListState(List);
        if (!SortOnSavedIDs(List) || !RestoreListState(List))
            return false;
        UndoUI->ReloadAllGrids();
        return true;
    }
    case udFileSave:
        return true;
    case udNarrative:
    case udValueOfAssets:
    case udEnhancementSettings:
        if (!Bill) {
            Reason = QStringLiteral("No Bill");
            return false;
        }
        // These three texts are stored as a difference, so the new text is built from what the
        // bill holds now.
        if (FUndoType == udNarrative)
            Bill->SetNarrative(ApplyDiff(Bill->Narrative()));
        else if (FUndoType == udValueOfAssets)
            Bill->SetValueOfAssets(ApplyDiff(Bill->ValueOfAssets()));
        else
            Bill->Enhancement()->SetDescription(ApplyDiff(Bill->Enhancement()->Description()));
        return true;
    case udRoutineTask:
    case udPWNarrative: {
        TPartyWork* PW = Current->PartyWork();
        if (!PW) {
            Reason = QStringLiteral("Item Not Found");
            return false;
        }
        if (FUndoType == udPWNarrative)
            PW->SetPWNarrative(Value);
        else if (FField == QLatin1String("Task"))
            PW->SetRoutineTaskCode(Value);
        else if (FField == QLatin1String("Phase"))
            PW->SetRoutinePhase(Value.toInt());
        return true;
    }
    case udScratchPad:
        // The pad is the file's, outside the bill's snapshot.
        if (!Current->MyFile()) {
            Reason = QStringLiteral("No File");
            return false;
        }
        Current->MyFile()->SetScratchPad(Value);
        return true;
    case udApplyPreset: {
        if (!FPreset) {
            Reason = QStringLiteral("Preset data not found");
            return false;
        }
        TkrList* List = nullptr;
        TkrObj* Ob = FindEditedItem(List, Reason);
        if (!Ob)
            return false;
        // The swap puts the row's present values into the preset, so the same call serves undo and
        // redo in turn.
        FPreset->SwapWithItem(Ob);
        return true;
    }
    case udJointExpert: {
        TCaseDetails* Details = Bill ? Bill->CaseDetails() : nullptr;
        auto* Claim = Details ? dynamic_cast<TClaim1Feed*>(Details->CLAIM1()) : nullptr;
        if (!Claim) {
            Reason = QStringLiteral("Item Not Found");
            return false;
        }
        Claim->SetFeedJointExperts(Value);
        return true;
    }
    default:
        // The counsel texts of the first claim form have no holder in this
        // program yet.
        Reason = QStringLiteral("Item Not Found");
        return false;
    }
}

// Writes one cell back and then repairs the other fields which that edit had changed. The order
// matters: the check comes first, then the cell, then the dependent fields, so that the recorded
// values have the last word.
bool TUserEdit::ApplyCellText(bool Undoing, QString& Reason)
{
    TkrList* List = nullptr;
    TkrObj* Ob = FindEditedItem(List, Reason);
    if (!Ob)
        return false;
    const QString Present = Ob->DataString(FColType, false, false);
    // Undo expects to find the new value in the cell and redo the old one. If something else has
    // changed the cell since, the entry is refused rather than overwriting that change.
    if (!kr::SameCellValue(Present, Undoing ? FNewValue : FOldValue)) {
        Reason = Undoing ? QStringLiteral("New Data value doesn't match") : QStringLiteral("Old Data value doesn't match");
        return false;
    }
    auto* Timed = dynamic_cast<TKRTimedAttendance*>(Ob);
    // Fee earner and counsel displace each other on timed work, and the extra text holds the name
    // that was displaced. A redo drops that other assignment before the cell is written; an undo
    // puts its name back at the end.
    if (!Undoing && Timed && !FExtraInfo.isEmpty()) {
        if (FColType == cgcFE)
            Timed->SetCounselAssignmentIndex(-1);
        else if (FColType == cgcCounsel)
            Timed->SetWorkAssignmentIndex(-1);
    }
    Ob->SaveCellData(FColType, Undoing ? FOldValue : FNewValue);
    UI->UpdateVisibleColumn(FColType);
    auto* Work = dynamic_cast<TKRWork*>(Ob);
    // The extra text may hold two activities around the marker. With "A1<@>B2" the marker is at 2:
    // undo takes the first 2 characters, "A1", and redo takes the text from 5 on, "B2". Without a
    // marker the whole text is the old activity and redo leaves the field alone.
    const int Marker = FExtraInfo.indexOf(QLatin1String("<@>"));
    if (FColType == cgcDesc && FDataType == dtFeeEarners) {
        // Fee earners are work records too, but their extra text is the
        // initials the description gave.
        if (Undoing)
            Ob->SaveCellData(cgcInitials, FExtraInfo);
        UI->UpdateVisibleColumn(cgcInitials);
    } else if (FColType == cgcDesc && Work) {
        if (Undoing) {
            Work->SetExportDescription(FExportDescription);
            Work->SetPhaseAndTask(FPhase, FTaskCode);
            Work->SetActivityCode(FActivityCode);
            Work->SetLAActivity(Marker < 0 ? FExtraInfo : FExtraInfo.left(Marker));
            for (TkrGridCol Col : {cgcExportDesc, cgcPhase, cgcTask, cgcActivity, cgcLAActivity})
                UI->UpdateVisibleColumn(Col);
        } else if (Marker >= 0) {
            Work->SetLAActivity(FExtraInfo.mid(Marker + 3));
            UI->UpdateVisibleColumn(cgcLAActivity);
        }
    }
    if (auto* Party = dynamic_cast<TCaseParty*>(Ob);
        Undoing && Party && TCaseParty::IsClientDetailColumn(FColType) && !FExtraInfo.isEmpty()) {
        // The detail made the party the client: it goes back to the type it
        // had, not the client (a redo's store makes it the client again).
        bool Read = false;
        const int Type = FExtraInfo.toInt(&Read);
        // The number comes from text, so it is checked against the ends of the enum before the
        // cast. Text that is no number, or is out of range, leaves the party as it is.
        if (Read && Type >= cptNone && Type <= cptProtected)
            Party->RestoreClientMark(false, static_cast<TCasePartyType>(Type));
    }
    if (Undoing && Timed && !FExtraInfo.isEmpty()) {
        if (FColType == cgcFE)
            Timed->SetCounselName(FExtraInfo);
        else if (FColType == cgcCounsel)
            Timed->SetFeeEarnerName(FExtraInfo);
    }
    return true;
}

// The journal is newest first, so removing entry 0 again and again works from the newest
// backwards. It stops at this entry, or at one made at the same moment or earlier, which means the
// entry need not be in the journal yet.
void TUserEdit::RemoveLaterEdits()
{
    TkrDataList& Journal = kr::UserEdits();
    while (Journal.Count() > 0) {
        TUserEdit* First = kr::UserEditAt(0);
        if (First == this || !First || First->CreationDate() <= CreationDate())
            break;
        kr::DeleteUserEdit(0);
    }
}

// Memory

int64_t TUserEdit::GetMemUsage() const
{
    return FUndoSnapshot.size() + FRedoSnapshot.size();
}

int64_t TUserEdit::GetUndoMemoryUsageInKB()
{
    int64_t Total = 0;
    TkrDataList& Journal = kr::UserEdits();
    for (int i = 0; i < Journal.Count(); ++i)
        if (TUserEdit* E = kr::UserEditAt(i))
            Total += E->GetMemUsage();
    // Whole kilobytes, rounded down: 1023 bytes show as 0.
    return Total / 1024;
}

// Walks from the newest entry to the older ones and deletes from the point where the sum reaches
// the cap. The newest entry, file saves and the entry being applied are spared, whatever their
// size.
void TUserEdit::CheckMaxMemoryUsage()
{
    TkrDataList& Journal = kr::UserEdits();
    int64_t Total = 0;
    for (int i = 0; i < Journal.Count();) {
        TUserEdit* E = kr::UserEditAt(i);
        if (!E) {
            ++i;
            continue;
        }
        // The sum is not reduced when an entry goes, so what lies behind it goes too. With
        // 5,000,000, 4,000,000 and 1,000 bytes, the second brings 9,000,000 and is deleted, and
        // the small third one follows. Otherwise older entries would survive beyond a gap in the
        // history.
        Total += E->GetMemUsage();
        if (Total >= UndoMemoryCapBytes && i > 0 && E->UndoType() != udFileSave && E != UserEditApplying) {
            kr::DeleteUserEdit(i);
            // The index stays put because the next entry has moved into this position.
            continue;
        }
        ++i;
    }
}

// Rows

QString TUserEdit::DataString(int ColType, bool IsActive, bool Raw)
{
    switch (ColType) {
    case cgcTimeStamp: {
        // The part after the decimal point is the time of day, so 0.5 gives 12:00:00. The
        // remainder below turns a fraction that rounds up to a full day into 00:00:00, as QTime
        // has no 24:00.
        const double Fraction = CreationDate() - std::floor(CreationDate());
        return QTime::fromMSecsSinceStartOfDay(int(std::lround(Fraction * 86400000.0)) % 86400000)
            .toString(QStringLiteral("HH:mm:ss"));
    }
    case cgcChangePart:
        // Parts are stored from 0 and shown from 1. The cell stays blank when the current object
        // was a rate of a particular part, which SaveCurrentState records in ObjectPartIndex.
        if (FPartIndex >= 0 && (!FCurrentState || FCurrentState->ObjectPartIndex < 0))
            return QStringLiteral("Part ") + QString::number(FPartIndex + 1);
        return QString();
    case cgcChangeLocation:
        return FLocation;
    case cgcChangeItem: {
        QStringList Items;
        for (int32_t N : FItemNumbers)
            Items << QString::number(N + 1);
        return Items.join(QLatin1Char(','));
    }
    case cgcChangeField:
        return FField;
    case cgcOldValue:
        return FOldValue;
    case cgcNewValue:
        return FNewValue;
    case cgcUndoType:
        return UndoTypeStr(FUndoType, FField);
    default:
        return TkrObj::DataString(ColType, IsActive, Raw);
    }
}

void TUserEdit::SaveCellData(int, const QString&)
{
    // History rows are read only: each attempt to write a cell throws, and the message says where
    // the entry is.
    throw EkrException(QStringLiteral("Error attempted save of UserEdit data, ") + ObjectLocationText(this),
                       QString());
}

QString TUserEdit::Report()
{
    QString Text;
    for (int Col : {cgcTimeStamp, cgcChangePart, cgcChangeLocation, cgcUndoType, cgcChangeItem, cgcChangeField,
                    cgcOldValue, cgcNewValue})
        Text += DataString(Col, false, false) + QLatin1Char(',');
    return Text;
}

void TUserEdit::Assign(const TGridItem* Source)
{
    TkrObj::Assign(Source);
}

// Text differences

void TUserEdit::DoDiff(const QString& OldText, const QString& NewText)
{
    // Counts the shared characters from one side. Texts under 10 characters, or a shared run under
    // 6, count as nothing in common and stay in the middle.
    const auto Common = [](const QString& A, const QString& B, bool FromEnd) {
        const int Shorter = int(std::min(A.size(), B.size()));
        if (Shorter < 10)
            return 0;
        int n = 0;
        while (n < Shorter && (FromEnd ? A[A.size() - 1 - n] == B[B.size() - 1 - n] : A[n] == B[n]))
            ++n;
        return n < 6 ? 0 : n;
    };
    QString Old = OldText, New = NewText;
    FComparedStart = Common(Old, New, false);
    Old.remove(0, FComparedStart);
    New.remove(0, FComparedStart);
    // Compared after the shared start has been cut off, so that no character is counted on both
    // sides.
    FComparedEnd = Common(Old, New, true);
    Old.chop(FComparedEnd);
    New.chop(FComparedEnd);
    FComparedOldText = Old;
    FComparedNewText = New;
}

QString TUserEdit::ApplyDiff(const QString& CurrentText) const
{
    const QString& Middle = UndoUI->UndoInProgress() ? FComparedOldText : FComparedNewText;
    // Never starts before the end of the shared start. With a start of 14, an end of 10 and a
    // present text of 20 characters, 20 - 10 would be 10 and repeat four characters; the larger
    // value, 14, is used.
    const int EndStart = std::max<int>(FComparedStart, int(CurrentText.size()) - FComparedEnd);
    return CurrentText.left(FComparedStart) + Middle + CurrentText.mid(EndStart);
}

// Shortens both values for the history grid so that the difference stays visible. The results
// become FOldValue and FNewValue, so they are for kinds that are not undone from those two texts.
void TUserEdit::ShowStringDifferences(const QString& OldText, const QString& NewText)
{
    QString Old = OldText, New = NewText;
    if (Old != New && (Old.size() >= 28 || New.size() >= 28)) {
        const int Shorter = int(std::min(Old.size(), New.size()));
        // Counts from 1, so it ends one above the zero-based index of the first difference.
        int Position = 1;
        while (Position <= Shorter && Old[Position - 1] == New[Position - 1])
            ++Position;
        if (Position >= 14) {
            // Both texts are cut at the same place. For two texts of 100 characters that first
            // differ at index 50, Position is 51 and Cut is 47, so three shared characters lead up
            // to the difference. Near the end of the shorter text the cut stays at its last 24
            // characters instead.
            const int Cut = Position < Shorter - 24 ? Position - 4 : std::max(Shorter - 24, 0);
            Old = QStringLiteral("...") + Old.mid(Cut);
            New = QStringLiteral("...") + New.mid(Cut);
        }
        for (QString* V : {&Old, &New})
            if (V->size() > 28)
                *V = V->left(28) + QStringLiteral("...");
    }
    SetOldValue(Old);
    SetNewValue(New);
}

// Where the user was

void TUserEdit::SaveCurrentState()
{
    FCurrentState = std::make_unique<TCurrentState>();
    TCurrentState& S = *FCurrentState;
    TBill* Bill = Current->Bill();
    if (Bill)
        S.PTAMode = Bill->PTAMode();
    if (auto* Ob = dynamic_cast<TkrObj*>(UI->CurrentObject()))
        if (auto* List = dynamic_cast<TkrList*>(Ob->ParentContainer())) {
            S.ObjectType = List->ListType();
            S.ObjectID = Ob->krID();
            // Part rates exist once for each part, so the index of the owning part is kept too.
            if (S.ObjectType == dtPartRates && Bill)
                S.ObjectPartIndex = Bill->Parts()->IndexOf(dynamic_cast<TGridItem*>(List->ParentObject()));
        }
    if (Bill)
        S.OpponentBudgetIndex = UndoUI->GetCurrentOpponentBudgetIndex();
    S.CostsBudgetBudgetTabIndex = UndoUI->CostsBudgetTabIndex();
    if (FDataType >= dtPartyWorkAtts && FDataType <= dtPartyWorkDisbs)
        S.ParentIndex = Current->PartyIndex();
    else if (FDataType == dtProcStepAtts || FDataType == dtProcStepDisbs)
        S.ParentIndex = Current->ProcIndex();
    FWorkForAllParts = UndoUI->GetWorkForAllParts();
    if (Current->Part() && Current->PartyWork()) {
        S.PartyWorkIndex = Current->PartyWorkIndex();
        S.RoutinePhase = Current->PartyWork()->RoutinePhase();
    }
}

void TUserEdit::RestoreCurrentState()
{
    UndoUI->SetWorkForAllParts(FWorkForAllParts);
    TBill* Bill = Current->Bill();
    // The part is changed before the party work is looked up below, because PartyWorkIndex is a
    // position within that part. An index outside the bill's present parts is ignored.
    if (Bill && FPartIndex >= 0 && FPartIndex < Bill->Parts()->Count() && FPartIndex != Current->PartIndex())
        UndoUI->ChangeParts(FPartIndex);
    if (!FCurrentState || !Bill)
        return;
    const TCurrentState& S = *FCurrentState;
    if (Bill->PTAMode() != S.PTAMode)
        Bill->SetPTAMode(S.PTAMode);
    RestoreCurrentObject();
    if (TPart* Part = Current->Part())
        if (S.PartyWorkIndex >= 0 && S.PartyWorkIndex < Part->PartyWork()->Count()) {
            Part->PartyWork()->SetCurrentItemIndex(S.PartyWorkIndex);
            auto* PW = dynamic_cast<TPartyWork*>(Part->PartyWork()->GetItem(S.PartyWorkIndex));
            Current->SetPartyWork(PW);
            if (PW && S.RoutinePhase >= 0)
                PW->SetRoutinePhase(S.RoutinePhase);
        }
}

bool TUserEdit::RestoreCurrentObject()
{
    if (!FCurrentState || FCurrentState->ObjectType == 255)
        return false;
    const TCurrentState& S = *FCurrentState;
    // Matches by ID alone, unlike SameItemID, since TCurrentState holds no creation date.
    if (TkrList* List = UndoUI->TryFindList(TkrDataType(S.ObjectType)))
        for (int i = 0; i < List->Count(); ++i)
            if (auto* Ob = dynamic_cast<TkrObj*>(List->GetItem(i)); Ob && Ob->krID() == S.ObjectID) {
                UI->SetCurrentObject(Ob);
                return true;
            }
    return false;
}

// Finding the list and the object again

TkrList* TUserEdit::FindEditedList(QString& Reason)
{
    TBill* Bill = Current->Bill();
    if (!Bill) {
        Reason = QStringLiteral("No Bill");
        return nullptr;
    }
    if (FPartIndex >= Bill->Parts()->Count()) {
        Reason = QStringLiteral("Part Not Found");
        return nullptr;
    }
    // Done before the lookup, so that a list belonging to the current part is taken from the part
    // that was edited. An entry with part -1 passes the check above and stays where the user is.
    if (FPartIndex >= 0 && FPartIndex != Current->PartIndex())
        UndoUI->ChangeParts(FPartIndex);
    TkrList* List = UndoUI->TryFindList(FDataType);
    if (!List)
        Reason = QStringLiteral("List not found");
    return List;
}

// Tries the recorded position first and accepts that row only if the identity agrees. If an item
// has moved from row 4 to row 9, row 4 holds another object and the whole list is searched. No
// match is an error, so the edit cannot land on a neighbouring row.
TkrObj* TUserEdit::FindEditedItem(TkrList*& List, QString& Reason)
{
    List = FindEditedList(Reason);
    if (!List)
        return nullptr;
    TkrObj* Found = nullptr;
    // For routine lists the recorded position is not consulted at all.
    if (IsRoutineList(FDataType)) {
        Found = FindByIdentity(List, *this);
    } else {
        const int Row = ItemNumber() < 0 ? -1 : UndoUI->GridIndexToRowIndex(List, ItemNumber());
        if (Row >= 0 && Row < List->Count()) {
            Found = dynamic_cast<TkrObj*>(List->GetItem(Row));
            if (!SameItemID(Found))
                Found = FindByIdentity(List, *this);
        } else {
            Found = FindByIdentity(List, *this);
        }
    }
    if (!Found)
        Reason = QStringLiteral("Item Not Found");
    return Found;
}

// The journal

bool kr::SameCellValue(const QString& Current, const QString& Stored)
{
    if (Current == Stored)
        return true;
    // Works one way only: an empty stored text matches a zero in the cell, but a stored "0.00"
    // does not match an empty cell. If an undo writes an empty text and the cell then shows
    // "0.00", the redo still goes through.
    if (!Stored.isEmpty())
        return false;
    return Current == QLatin1String("0") || Current == QLatin1String("0.00") ||
           Current == Karvell->Options().CurrencySymbol() + QStringLiteral("0.00") ||
           Current == QLatin1String("0:00") || Current == QLatin1String("0.00 (0.00)");
}

TkrDataList& kr::UserEdits()
{
    return Karvell->UserEdits();
}

TUserEdit* kr::UserEditAt(int Index)
{
    TkrDataList& Journal = UserEdits();
    // Null for an index out of range or an item of another class, which the loops over the journal
    // test for.
    return Journal.IndexInRange(Index) ? dynamic_cast<TUserEdit*>(Journal.GetItem(Index)) : nullptr;
}

void kr::DeleteUserEdit(int Index)
{
    TkrDataList& Journal = UserEdits();
    if (!Journal.IndexInRange(Index))
        return;
    // The undone entries are those in front of the count: one of them gone,
    // the count moves down so that it still ends at the same entry.
    if (Index < Karvell->LastUserEditIndex())
        Karvell->SetLastUserEditIndex(Karvell->LastUserEditIndex() - 1);
    // The journal is not saved with the file, so the changed flag is put back to what it was
    // before the deletion.
    const bool Changed = UI->DataChangedFlag();
    Journal.Delete(Index, true);
    UI->SetDataChangedFlag(Changed);
}

void RegisterUserEditClasses()
{
    kr::RegisterClass(TUserEdit::StaticClass());
}

// The frame's recording of cell edits for undo: which journal entry a typed
// change needs and when its snapshot is taken, the grid's own changes
// (sorts, copies, moves) as entries, the preset chosen in a description
// combo, and the guard against letters in date cells.

#include "grid/frame/gridcommandset.h"

#include "hub/celledit.h"
#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/framework/kroptions.h"
#include "core/casefile/undohub.h"
#include "core/framework/karvell.h"
#include "core/framework/prompt.h"
#include "core/model/caseparty.h"
#include "core/model/eventsounds.h"
#include "core/model/party.h"
#include "core/model/rates.h"
#include "core/model/work.h"
#include "core/work/feeearner.h"
#include "core/work/timedattendance.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/gridframeutil.h"
#include "grid/frame/gridsettingsforms.h"
#include "grid/frame/krgrid.h"
#include "grid/settings/columndefaults.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/timeentry.h"
#include "reference/presets/presets.h"

#include <memory>

namespace {

// While this is true, SaveForUndo and FGridOnSetEditText make no entry, because a bill save, an
// undo or redo, or auto-complete is running. The hub may be null, in which case only the first two
// conditions count.
bool CellEditsRecordingOff()
{
    TCommandHub* H = kr::FrameHub();
    return UndoUI->SaveBillInProgress() || UndoUI->GetUndoRedoInProgress() || (H && H->AutoCompleteInProgress());
}

// The range test relies on the standard party work types standing side by side in TkrDataType,
// from dtPartyWorkStandardTCs to dtPartyWorkStandardLIs. A type declared between them is counted
// as standard work too.
bool CellEditsIsStandardOrRoutine(TkrDataType DataType)
{
    return DataType == dtPartyWorkROutines || (DataType >= dtPartyWorkStandardTCs && DataType <= dtPartyWorkStandardLIs);
}

} // namespace

// Builds an entry without filing it, so that FGridOnSetEditText can hold it back until the store
// has shown whether the text really changed. The bill is saved into the entry during this call, so
// call it before changing the row. The result is null when history is disabled; otherwise the
// caller owns the raw pointer and must hand it to a unique_ptr or delete it.
TUserEdit* TkrGridCommands::MakeUserEdit(TUndoType Kind, TGridRowItem* Row, TGridColItem* Col,
                                         const QString& OldValue, const QString& NewValue, const QString& Location)
{
    if (!UndoUI->EnableHistory())
        return nullptr;
    F.HideEditor();
    auto Entry = std::make_unique<TUserEdit>(nullptr);
    auto* Obj = dynamic_cast<TkrObj*>(Row);
    const TkrDataType DataType = F.ListDataType();
    Entry->SetCurrentPartIndex(DataType, Obj);
    QString Section = Location;
    // For an opponent's budget phases the section also names the budget: the location "Phases" and
    // a budget described as "Second defendant" give "Phases - Second defendant". With no bill, or
    // an index out of range, the location stays as it was passed in.
    if (const TBill* Bill = Current->Bill(); Bill && DataType == dtOpponentBudgetPhases) {
        const int Index = UndoUI->GetCurrentOpponentBudgetIndex();
        if (Bill->OpponentBudgets()->IndexInRange(Index))
            if (auto* Budget = dynamic_cast<TkrObj*>(Bill->OpponentBudgets()->GetItem(Index)))
                Section += QStringLiteral(" - ") + Budget->DataString(cgcDesc, false, false);
    }
    Entry->SetSection(Section);
    Entry->SetWindowType(F.WindowType());
    Entry->SetDataType(DataType);
    Entry->SetUndoType(Kind);
    // Without a column, only udSetindex fills in a column type and field here. A preset applied by
    // FGridSetEditItem also comes without a column, and its entry keeps whatever TUserEdit starts
    // with for both.
    if (Col) {
        Entry->SetColType(static_cast<TkrGridCol>(Col->ColType()));
        Entry->SetField(F.ColumnHeader(Col));
    } else if (Kind == udSetindex) {
        Entry->SetColType(cgcIndex);
        Entry->SetField(QStringLiteral("Index"));
    }
    const int ColType = Col ? Col->ColType() : -1;
    if (Kind == udTextChange && Obj) {
        kr::SetCellEditContext(*Entry, Obj, DataType, ColType);
    } else if (Kind == udApplyPreset && Obj) {
        // The preset is filled from the row, not from the one the user chose. FGridSetEditItem
        // makes the entry before it copies the choice into the row, so this preset carries the
        // row's former values. Other list types get an entry with no preset.
        std::unique_ptr<TkrPreset> Preset;
        if (DataType == dtCategories)
            Preset = std::make_unique<TCategoryPreset>(nullptr);
        else if (DataType == dtFeeEarners)
            Preset = std::make_unique<TFeeEarnerPreset>(nullptr);
        else if (DataType == dtCounsel)
            Preset = std::make_unique<TCounselPreset>(nullptr);
        if (Preset) {
            Preset->CopyFromItem(Obj);
            Entry->SetPreset(std::move(Preset));
        }
    }
    Entry->SetOldValue(OldValue);
    Entry->SetNewValue(NewValue);
    if (Obj && F.GridRows())
        Entry->SetItemNumber(F.RowIndexToGridIndex(DataType, F.GridRows()->IndexOf(Obj)));
    if (Obj)
        Entry->SetItemID(Obj);
    Entry->SaveBill();
    return Entry.release();
}

// Makes and files an entry in one step, for changes that are journalled whatever the store makes
// of them. AddUserEdit takes ownership, so the returned pointer is only borrowed: callers may set
// further fields through it but must not delete it. Null means nothing was recorded, which callers
// have to allow for.
TUserEdit* TkrGridCommands::SaveForUndo(TUndoType Kind, TGridRowItem* Row, TGridColItem* Col, const QString& OldValue,
                                        const QString& NewValue, const QString& Location, bool MergeAllowed)
{
    if (CellEditsRecordingOff())
        return nullptr;
    std::unique_ptr<TUserEdit> Entry(MakeUserEdit(Kind, Row, Col, OldValue, NewValue, Location));
    if (!Entry)
        return nullptr;
    return UndoUI->AddUserEdit(std::move(Entry), MergeAllowed);
}

// Records a change of row order, which has no single row and no old or new text. Besides the bill
// it keeps the state of the row list, so it must run before the rows are moved. Only the history
// setting is tested here; FGridSaveForUndo has already turned away calls made during an undo or
// redo.
TUserEdit* TkrGridCommands::SaveForUndoPreSort(TGridUndoType Kind, TGridColItem* Col)
{
    if (!UndoUI->EnableHistory())
        return nullptr;
    F.HideEditor();
    auto Entry = std::make_unique<TUserEdit>(nullptr);
    Entry->SetCurrentPartIndex(F.ListDataType(), nullptr);
    Entry->SetWindowType(F.WindowType());
    Entry->SetDataType(F.ListDataType());
    if (Col) {
        Entry->SetColType(static_cast<TkrGridCol>(Col->ColType()));
        Entry->SetField(F.ColumnHeader(Col));
    }
    // gudMove becomes a row move and every other kind a sort. For the two named sorts the label
    // replaces the column header set above, so a natural sort that comes with a column is still
    // listed as "Natural Sort".
    Entry->SetUndoType(Kind == gudMove ? udRowMoveinGrid : udSort);
    if (Kind == gudSortCreation)
        Entry->SetField(QStringLiteral("Natural Sort"));
    else if (Kind == gudSortUndo)
        Entry->SetField(QStringLiteral("Undo Sort"));
    Entry->SaveBill();
    if (TGridList* Rows = F.GridRows())
        Entry->SaveListState(Rows);
    return UndoUI->AddUserEdit(std::move(Entry), false);
}

// Turns the grid's kind of change into a journal kind, works out where it happened and picks the
// way to record it. The three sort kinds share udSort, so Kind itself is passed on to
// SaveForUndoPreSort, which needs it to tell them apart.
void TkrGridCommands::FGridSaveForUndo(TGridUndoType Kind, TGridRowItem* Row, TGridColItem* Col,
                                       const QString& OldValue, const QString& NewValue)
{
    if (UndoUI->GetUndoRedoInProgress())
        return;
    F.HideEditor();
    const int ColType = Col ? Col->ColType() : -1;
    // A date that differs only in blanks at its ends counts as unchanged. Other columns are not
    // trimmed, so there a trailing blank gets past this test.
    if (Kind == gudTextChange && ColType == cgcDate && OldValue.trimmed() == NewValue.trimmed())
        return;
    // Typing in these three columns makes no entry from here, while a sort or move that names one
    // of them can still be recorded.
    if (Kind == gudTextChange && (ColType == cgcSAS || ColType == cgcFAS || ColType == cgcProcEvent))
        return;
    TUndoType Journal = udTextChange;
    switch (Kind) {
    case gudTextChange: Journal = udTextChange; break;
    case gudSortColumn:
    case gudSortCreation:
    case gudSortUndo: Journal = udSort; break;
    case gudCopy: Journal = udRowCopy; break;
    case gudMove: Journal = udRowMoveinGrid; break;
    case gudMoveFromGrid: Journal = udRowMove; break;
    }
    if ((Journal == udSort || Journal == udRowMoveinGrid) && F.Grid()->ShowFilter())
        return;

    // Location is used only by the default branch below, for text changes and udRowMove. With the
    // category "Profit costs" and the part string "2", a rates list gives " (Profit costs) 2" and
    // the notes of a rates object give " for Rates (Profit costs) 2".
    QString Location;
    const TkrDataType DataType = F.ListDataType();
    if (TBill* Bill = Current->Bill()) {
        if (DataType == dtPartyWorkROutines)
            if (auto* Party = dynamic_cast<TParty*>(Bill->Parties()->CurrentItem()))
                Location = QStringLiteral("-") + Party->Description();
        TkrObj* CurrentObject = UI->CurrentObject();
        if (DataType == dtRates || (DataType == dtNotes && dynamic_cast<TRates*>(CurrentObject))) {
            if (DataType == dtNotes)
                Location = QStringLiteral(" for Rates");
            Location += QStringLiteral(" (") + Bill->CategoryNameByRBCIndex() + QStringLiteral(")");
            if (auto* Grid = dynamic_cast<TGridObject*>(CurrentObject))
                if (auto* Part = dynamic_cast<TPart*>(Grid->FindOwner(u"TPart")))
                    Location += QLatin1Char(' ') + Part->PartNoStr();
        }
    }

    QList<int32_t> Selected;
    for (int Index : F.Grid()->SelectedIndexes())
        Selected.append(Index);
    switch (Journal) {
    case udSort:
        SaveForUndoPreSort(Kind, Col);
        break;
    case udRowMoveinGrid:
        // The entry is already in the journal at this point and is completed through the borrowed
        // pointer. NewValue replaces the column header as its field, and the selected indexes say
        // which rows moved.
        if (TUserEdit* Entry = SaveForUndoPreSort(gudMove, Col)) {
            Entry->SetField(NewValue);
            Entry->SetItemNumbers(Selected);
        }
        break;
    case udRowCopy:
        if (TUserEdit* Entry = SaveForUndo(udRowCopy, Row, Col, QString(), QString(), QString(), false)) {
            Entry->SetField(NewValue);
            Entry->SetItemNumbers(Selected);
        }
        break;
    default:
        SaveForUndo(Journal, Row, Col, OldValue, NewValue, Location, false);
        break;
    }
}

// Decides, before anything is stored, whether the text can be read. Words that
// TypedNumberWordAccepted knows pass first, then time columns are read as time, then columns with
// a number rule as numbers. Text in a column that fits none of these is accepted as it is.
bool TkrGridCommands::TypedTextAccepted(int ColType, TGridRowItem* Row, const QString& Text)
{
    const TkrDataType DataType = F.ListDataType();
    if (TypedNumberWordAccepted(ColType, Text))
        return true;
    if (ColumnEntryFor(ColType, DataType) == TColumnEntry::Time) {
        if (Text.trimmed().isEmpty())
            return true;
        int32_t Units = 0;
        // A timed attendance is read by its own rate class, any other row by the option for
        // interpreting units. Blank text was let through above, so the message appears only for
        // text that was typed and could not be read.
        const auto* Att = dynamic_cast<TKRTimedAttendance*>(Row);
        const bool Read = Att ? TKRTimedAttendance::TryReadTimeStr(Text, Att->RateClass(), false, Units)
                              : TryStrToUnits(Text, kr::FrameOptions().InterpretUnits(), 1, false, Units);
        if (!Read)
            Prompt().ShowMessage(QStringLiteral("Sorry, only numbers are permitted."), TPromptKind::Warning);
        return Read;
    }
    if (const std::optional<TTypedNumberRule> Rule = TypedNumberRuleFor(ColType, DataType)) {
        // Only the success of the reading matters. Value is dropped, and SaveData is later given
        // the text itself.
        Currency Value;
        return ReadTypedNumber(Text, *Rule, Value);
    }
    return true;
}

// The order is what makes undo work: the entry is made while the row still has its old value,
// SaveData then changes the row, and the text is read back before a held entry is completed. The
// result is true once an entry was made, even if it is then dropped because the text came out the
// same. NewText returns the text the cell is to show.
bool TkrGridCommands::FGridOnSetEditText(TGridColItem* Col, TGridRowItem* Row, const QString& OldText,
                                         QString& NewText)
{
    bool Result = false;
    std::unique_ptr<TUserEdit> Entry;
    const int ColType = Col ? Col->ColType() : -1;
    const TkrDataType DataType = F.ListDataType();
    // Refused: nothing is stored and the cell keeps what it showed.
    if (!TypedTextAccepted(ColType, Row, NewText)) {
        NewText = OldText;
        return false;
    }
    auto* Obj = dynamic_cast<TkrObj*>(Row);
    if (!CellEditsRecordingOff()) {
        const bool StepOrParty = dynamic_cast<TProceduralStep*>(Obj) || dynamic_cast<TParty*>(Obj);
        // This branch and the date branch below file their entry before the store, so it stays in
        // the journal even when the text comes out unchanged. The later branches keep theirs in
        // Entry and file it only after the comparison at the end.
        if ((ColType == cgcPhase || ColType == cgcTask || ColType == cgcActivity) && StepOrParty) {
            Result = SaveForUndo(udPTA, Row, Col, OldText, NewText, QString(), false) != nullptr;
        } else if (ColType == cgcDate && dynamic_cast<TProceduralStep*>(Obj)) {
            Result = SaveForUndo(udPSDate, Row, Col, OldText, NewText, QString(), false) != nullptr;
        } else if (ColType == cgcEnhancement) {
            Entry.reset(MakeUserEdit(udEnhancementIndex, Row, Col, OldText, NewText, QString()));
            Result = Entry != nullptr;
        } else if (ColType == cgcBudgetAmount || DataType == dtAssortedAtts || DataType == dtAssortedDisbs
                   || CellEditsIsStandardOrRoutine(DataType)
                   || TUserEdit::ComplexPropTextChange(udTextChange, DataType, static_cast<TkrGridCol>(ColType), 0)) {
            Entry.reset(MakeUserEdit(udTextChange, Row, Col, OldText, NewText, QString()));
            Result = Entry != nullptr;
        } else if (TCaseParty::IsClientDetailColumn(ColType) && dynamic_cast<TCaseParty*>(Obj)) {
            // Made before the store, which may make the party the client:
            // the entry keeps what the party was.
            Entry.reset(MakeUserEdit(udTextChange, Row, Col, OldText, NewText, QString()));
            Result = Entry != nullptr;
        } else if (ColType == cgcDesc && dynamic_cast<TKRWork*>(Obj)) {
            // SavePTA runs before the entry is made and before the description is stored, while
            // the work still has its old values.
            static_cast<TKRWork*>(Obj)->SavePTA();
            Entry.reset(MakeUserEdit(udTextChange, Row, Col, OldText, NewText, QString()));
            Result = Entry != nullptr;
        }
    }
    // A preset category picked by typing joins the bill as one picked from
    // the opened list does.
    if (ColType == cgcCategory || ColType == cgcBudgetCategory)
        if (TBill* Bill = Current->Bill(); Bill && !NewText.isEmpty() && NewText != QLatin1String("Unassigned")
                                           && NewText != QLatin1String("New") && Bill->CategoryIndex(NewText) == -1)
            Bill->AddCategoryFromPreset(NewText);
    // The store, and the text as the row now shows it.
    F.Grid()->SaveData(Row, Col, NewText);
    // The row may show the text in another form than it was typed. If a typed 5 is shown as 5.00
    // and the cell showed 5.00 before, the texts match and the held entry is not filed.
    if (Row && Col)
        NewText = Row->DataString(Col->ColType(), true, false);
    if (Entry) {
        // This has to wait for the store, since it adds the activity the work has afterwards.
        // Extra info "A" and activity "B" give "A<@>B"; fee earner rows are left out.
        if (ColType == cgcDesc && dynamic_cast<TKRWork*>(Obj) && !dynamic_cast<TFeeEarner*>(Obj))
            Entry->SetExtraInfo(Entry->ExtraInfo() + QStringLiteral("<@>") + static_cast<TKRWork*>(Obj)->LAActivity());
        Entry->SetNewValue(NewText);
        if (NewText != OldText)
            UndoUI->AddUserEdit(std::move(Entry), false);
    }
    return Result;
}

// Applies the chosen preset to the current row. ItemIndex is used directly as a position in the
// preset list, so the combo has to list the presets in that same order.
void TkrGridCommands::FGridSetEditItem(TGridColItem* Col, QString& ItemText, int& ItemIndex)
{
    if (!Col || Col->ColType() != cgcDesc)
        return;
    TkrPresets* Presets = Karvell->Presets();
    if (!Presets)
        return;
    TkrPreset* Preset = nullptr;
    switch (F.ListDataType()) {
    case dtCategories:
        // For categories the index is not enough and the text must match too, ignoring case. If
        // index 1 holds "Advocacy", the item "advocacy" applies it, while "Unassigned" at that
        // index leaves the row alone.
        if (TCategoryPreset* P = Presets->Categories().Items(ItemIndex);
            P && P->Description().compare(ItemText, Qt::CaseInsensitive) == 0)
            Preset = P;
        break;
    case dtFeeEarners:
        Preset = Presets->FeeEarners().Items(ItemIndex);
        break;
    case dtCounsel:
        Preset = Presets->Counsel().Items(ItemIndex);
        break;
    default:
        break;
    }
    if (!Preset)
        return;
    TGridRowItem* Row = F.CurrentRowObject();
    auto* Obj = dynamic_cast<TkrObj*>(Row);
    if (!Obj)
        return;
    // This must come before CopyToItem, because the entry copies the row's current values. Its
    // result is not looked at: with recording off, the preset is still applied.
    SaveForUndo(udApplyPreset, Row, nullptr, Obj->DataString(cgcDesc, false, true), Preset->Description(), QString(),
                false);
    Preset->CopyToItem(Obj);
    F.InvalidateGridField(Row, cgcDesc);
}

// Only the unaccented letters A to Z are caught; digits and separators pass untouched. Warning and
// blocking are separate options, so a letter can be blocked silently or let through after a
// warning.
void TkrGridCommands::FGridKeyPress(QChar& Key)
{
    TObjectGrid* G = F.Grid();
    if (G->StatusRowEditorActive())
        return;
    const TGridColItem* Col = F.CurrentColumnObject();
    if (!Col || Col->ColType() != cgcDate)
        return;
    const char16_t C = Key.unicode();
    if (!((C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z')))
        return;
    const TkrOptions& Options = kr::FrameOptions();
    if (Options.BeepTextInDate()) {
        // A setting of 0 shows the message, 1 plays the sound and 2 does both. Any other value
        // does neither.
        const int Warning = static_cast<int>(Options.DateWarning());
        if (Warning == 1 || Warning == 2)
            AudioEngine().PlayTextInDate();
        if (Warning == 0 || Warning == 2)
            Prompt().ShowMessage(
                QStringLiteral("You are typing text into a date column. You probably don't want to do this."),
                TPromptKind::Warning);
    }
    // Key is a reference, so the caller gets a null character back in place of the letter.
    if (Options.PreventTextInDate())
        Key = QChar();
}

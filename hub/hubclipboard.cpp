// The program clipboard: copies of a list's objects and the names behind
// them, and pasting them into a list that may take them.

#include "hub/commandhub.h"

#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/framework/kroptions.h"
#include "core/framework/datatypenames.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/model/dateparse.h"
#include "core/model/eventsounds.h"
#include "core/model/party.h"
#include "core/work/dateattendance.h"
#include "core/work/timedattendance.h"

namespace {

// Builds an empty object of the class the list holds. The result is null when the list names no
// class, the class has no constructor, or what it makes is not a TKRPersistent, so callers must
// test it.
std::unique_ptr<TKRPersistent> NewItemOf(const TkrList& List)
{
    TkrObjClass Class = List.DataType();
    if (!Class || !Class->Construct)
        return nullptr;
    std::unique_ptr<TGridObject> Made = Class->Construct(nullptr);
    auto* Persistent = dynamic_cast<TKRPersistent*>(Made.get());
    if (!Persistent)
        return nullptr;
    // Made gives up the object only after the cast has succeeded, so on a failed cast Made still
    // owns the object and frees it.
    Made.release();
    return std::unique_ptr<TKRPersistent>(Persistent);
}

} // namespace

// With nothing selected, or no list of this type at hand, it returns before the clear and the
// earlier clipboard contents stay.
void TCommandHub::CopyToClipBoard(const QList<TkrObj*>& Objects, TkrDataType DataType)
{
    TkrList* List = TryFindList(DataType);
    if (!List || Objects.isEmpty())
        return;
    try {
        SetSystemClipboardText(QString());
    } catch (const std::exception&) {
        // Another program may hold the system clipboard.
    }
    ClipBoardClear();
    SetClipboardType(DataType);
    for (TkrObj* Object : Objects) {
        std::unique_ptr<TKRPersistent> Copy = NewItemOf(*List);
        if (!Copy || !Object)
            continue;
        Copy->Assign(Object);
        // The name and the copy are added in the same pass, and a skipped object adds neither.
        // Paste relies on this when it asks for names by clipboard position.
        FNameCache.Record(Object);
        ClipboardList().Append(std::move(Copy));
    }
}

bool TCommandHub::ClipboardHasItems()
{
    return ClipboardList().Count() > 0;
}

int TCommandHub::GetClipboardCount()
{
    return ClipboardList().Count();
}

QString TCommandHub::ClipboardAttsDate()
{
    if (ClipboardList().Count() == 0)
        return QString();
    // Only the first item is looked at, and its date counts only while the clipboard's type is an
    // attendance type.
    auto* Att = dynamic_cast<TKRDateAttendance*>(ClipboardList().GetItem(0));
    return Att && IsAttendanceType(static_cast<TkrDataType>(ClipboardType())) ? Att->Date() : QString();
}

// Gives 1 for data that may be pasted, 0 for data that may not, and -1 when pending attendances
// meant for another list include one with a negative time. A single item with Time() -6 is enough
// for -1, but pasted back into the pending list it gives 1.
int TCommandHub::ClipboardDataIsCompatible(TkrDataType DataType)
{
    if (!TryFindList(DataType) || ClipboardType() == ClipboardTypeNone ||
        !DataIsAssignable(static_cast<TkrDataType>(ClipboardType()), DataType))
        return 0;
    if (ClipboardType() == dtPendingAtts && DataType != dtPendingAtts)
        for (int i = 0; i < ClipboardList().Count(); ++i)
            if (auto* Att = dynamic_cast<TKRTimedAttendance*>(ClipboardList().GetItem(i)); Att && Att->Time() < 0)
                return -1;
    return 1;
}

namespace {

// Dated work pasted into a part's attendances, pending work or steps must
// lie within the part's dates, or the user agrees to its going there as
// for a date typed in (the local date settings decide whether to ask, to
// sound or both).
bool ClipboardDatesFitPart(TCommandHub& Hub, TkrList& List, TkrDataType DataType)
{
    if (!kr::IsAttendanceType(DataType) && DataType != dtPendingAtts && DataType != dtProcSteps)
        return true;
    if (!Karvell->Options().BeepDateOutsidePart())
        return true;
    // The part comes from the target list's owners. Only the pending attendances fall back to the
    // current part, and without a part there is no range to check.
    auto* Part = dynamic_cast<TPart*>(List.FindOwner(u"TPart"));
    if (!Part && DataType == dtPendingAtts)
        Part = Current->Part();
    if (!Part)
        return true;
    bool Outside = false;
    for (int i = 0; i < Hub.ClipboardList().Count() && !Outside; ++i)
        if (auto* Dated = dynamic_cast<TKRDateAttendance*>(Hub.ClipboardList().GetItem(i)); Dated && Dated->DateF())
            Outside = !Part->DateIsInRange(*Dated->DateF(), true);
    if (!Outside)
        return true;
    const TDateWarning How = Karvell->Options().DateWarning();
    if (How == dwBeep || How == dwBoth)
        AudioEngine().PlayTextInDate();
    if (How != dwMessage && How != dwBoth)
        return true;
    const QString Text = QString::fromUtf16(kr::DateOutsidePartWarning) + QStringLiteral("\r\n\r\n")
                         + QString::fromUtf16(kr::DateWarningFooter);
    // While an undo or redo runs, NotHistMessageDlg answers Yes without asking, so a replayed
    // paste is not held up here.
    return Hub.NotHistMessageDlg(Text, TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No},
                                 TPromptAnswer::No)
           == TPromptAnswer::Yes;
}

} // namespace

// Returns how many items went in. A compatibility of -1 is refused with 0 just like plain
// mismatch, so a caller that wants to explain the difference asks ClipboardDataIsCompatible
// itself.
int TCommandHub::PasteFromClipBoard(TkrDataType DataType, int Index, bool CheckDates, TInsertLocation Location)
{
    if (ClipboardDataIsCompatible(DataType) != 1)
        return 0;
    TkrList* List = TryFindList(DataType);
    if (CheckDates && !ClipboardDatesFitPart(*this, *List, DataType))
        return 0;
    kr::TUpdateBracket Bracket(*this);
    // In a list of 5, Index 2 with ilAfter gives 3. Index -1 without ilAfter is out of range and
    // becomes 5, the end.
    int At = Location == ilAfter ? Index + 1 : Index;
    if (At < 0 || At > List->Count())
        At = List->Count();
    int Pasted = 0;
    for (int i = 0; i < ClipboardList().Count(); ++i) {
        std::unique_ptr<TKRPersistent> Copy = NewItemOf(*List);
        if (!Copy)
            continue;
        Copy->Assign(ClipboardList().GetItem(i));
        // A list that refuses the item leaves it to its giver.
        if (!List->Add(Copy.get(), At) || List->IndexOf(Copy.get()) < 0)
            continue;
        // The list has the object now, so the local pointer must let go. On the refused path above
        // it keeps the copy and frees it.
        auto* Added = static_cast<TkrObj*>(Copy.release());
        // The names are looked up by clipboard position i, not by Pasted, which falls behind once
        // an item is skipped.
        FNameCache.Restore(Added, i);
        if (auto* Party = dynamic_cast<TParty*>(Added))
            Party->GetNextShortcut();
        // Moves on only after a success, so the pasted items keep their clipboard order without
        // gaps.
        ++At;
        ++Pasted;
    }
    return Pasted;
}

// The names are kept by position in the clipboard, so they have to go whenever the items go.
void TCommandHub::ClipBoardClear()
{
    TUIService::ClipBoardClear();
    FNameCache.Clear();
}

std::unique_ptr<TKRPersistent> TCommandHub::CreateClipboardObject()
{
    TkrList* List = TryFindList(static_cast<TkrDataType>(ClipboardType()));
    return List ? NewItemOf(*List) : nullptr;
}

void TCommandHub::NameCacheTransfer(bool ToXML, TXmlNode Node)
{
    FNameCache.XMLTransfer(ToXML, Node);
}

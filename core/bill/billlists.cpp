/*
 * Fills the bill's gathered lists from its parts and takes out rows whose objects are about to go.
 * A request runs from FillBillListOf to the list's Fill, on to the shared FillList and back to
 * TBill::FillBillList, which empties the list and walks the parts. For dtPartAtts and dtPartDisbs
 * a part first rebuilds its own combined list, writing onto the items where they were found; the
 * other types read a list of the part or its party work directly. Apart from the routine rows, the
 * bill's lists point at items owned elsewhere, so DropReferencesTo or DropReferencesToAny has to
 * run before such items are freed.
 */
#include "core/bill/billlists.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partwalk.h"
#include "core/framework/classinfo.h"
#include "core/framework/ui.h"
#include "core/model/party.h"
#include "core/work/attendance.h"
#include "core/work/costs.h"
#include "core/work/disbursement.h"
#include "core/work/partywork.h"
#include "core/work/successfee.h"
#include "core/work/tw.h"

#include <array>

namespace {

// Held but not owned: nothing here deletes it, so whoever installs it has to install null before
// destroying it. The fills test it for null and then treat no part or party as current.
TBillListsCurrent* BillListsCurrentService = nullptr;

// The gathered lists in the order the bill makes them.
constexpr std::array<TkrDataType, 22> BillListsTypes = {
    dtPartAtts,
    dtPartDisbs,
    dtBillDocs,
    dtBillProcs,
    dtBillTW,
    dtBillCostsAtts,
    dtBillMiscDisbs,
    dtBillCostsDisbs,
    dtBillPartyAtts,
    dtBillPartyLongTCs,
    dtBillPartyLongLOs,
    dtBillPartyLongEOs,
    dtBillPartyLongLIs,
    dtBillPartyStandardTCs,
    dtBillPartyStandardLOs,
    dtBillPartyStandardEOs,
    dtBillPartyStandardRLOs,
    dtBillPartyStandardLIs,
    dtBillPartyPrep,
    dtBillPartyMisc,
    dtBillPartyDisbs,
    dtBillPartyRoutines,
};

// CreateBillLists asks this to choose the list class. A disbursement type left out here would get
// a TkrBillAttList instead of a TkrBillDisbList.
bool BillListsIsDisbType(TkrDataType Type)
{
    return Type == dtPartDisbs || Type == dtBillMiscDisbs || Type == dtBillCostsDisbs || Type == dtBillPartyDisbs;
}

// The list of the party work that a party type gathers; null for the other
// types.
TkrList* BillListsPartyList(const TPartyWork& PW, TkrDataType Type)
{
    switch (Type) {
    case dtBillPartyAtts: return PW.Attendances();
    case dtBillPartyLongTCs: return PW.LongTelephoneCalls();
    case dtBillPartyLongLOs: return PW.LongLetters();
    case dtBillPartyLongEOs: return PW.LongEmails();
    case dtBillPartyLongLIs: return PW.LongLettersIn();
    case dtBillPartyStandardTCs: return PW.StandardTelephoneCalls();
    case dtBillPartyStandardLOs: return PW.StandardLetters();
    case dtBillPartyStandardEOs: return PW.StandardEmails();
    case dtBillPartyStandardRLOs: return PW.StandardRLetters();
    case dtBillPartyStandardLIs: return PW.StandardLettersIn();
    case dtBillPartyPrep: return PW.Preparation();
    case dtBillPartyMisc: return PW.MiscellaneousAttendances();
    case dtBillPartyDisbs: return PW.Disbursements();
    // FillBillList relies on this null: a plain type whose part has no such list ends up here too,
    // and the part is then skipped.
    default: return nullptr;
    }
}

// The list of the part that a plain type gathers; null when the part has
// none of that kind.
TkrList* BillListsPartList(TPart& Part, TkrDataType Type)
{
    switch (Type) {
    case dtBillDocs: return Part.Documents();
    case dtBillProcs: return Part.ProceduralSteps();
    case dtBillTW: return Part.TWAttendances();
    case dtBillCostsAtts: return Part.CostsAtts();
    case dtBillMiscDisbs: return Part.MiscDisbs();
    case dtBillCostsDisbs: return Part.CostsDisbs();
    // Null also stands for "not a plain type", which sends FillBillList on to look in the party
    // work.
    default: return nullptr;
    }
}

// The current item: the object last made current when the list holds it,
// else the one remembered.
void BillListsSetCurrent(TkrList& List, TGridItem* Remembered)
{
    // Compared by address only: the object last made current may be gone.
    TkrObj* LastObj = UI->CurrentObject();
    auto* Last = LastObj ? static_cast<TGridItem*>(LastObj) : nullptr;
    List.SetCurrentItem(Last && List.IndexOf(Last) >= 0 ? Last : Remembered);
}

// Root is the object or one of its owners.
bool BillListsIsWithin(const TGridObject* Object, const TGridObject* Root)
{
    // The walk reads Parent() of the object and of each owner above it, so these must still be
    // alive; Root is only compared by address. A null object is within nothing.
    for (const TGridObject* Up = Object; Up; Up = Up->Parent())
        if (Up == Root)
            return true;
    return false;
}

// Takes out of the list, without telling anyone, every item that is Root or
// lies below it; rows the list owns are freed. True when any went.
bool BillListsDropWithin(TkrList* List, const TGridObject* Root)
{
    // When the list itself is Root, rows that have it as an owner would all match, so its rows are
    // left alone.
    if (!List || List == Root)
        return false;
    bool Dropped = false;
    // Runs from the end because a deletion shifts only the later positions, which have been
    // checked already.
    for (int i = List->Count() - 1; i >= 0; --i)
        if (BillListsIsWithin(List->GetItem(i), Root)) {
            // Naming TGridList in the call bypasses any override of Delete in the list's own
            // class, and with it whatever that override would announce.
            List->TGridList::Delete(i, List->OwnsObjects());
            Dropped = true;
        }
    return Dropped;
}

// The same for many roots at once, in one pass over the list that keeps the
// order of what stays.
bool BillListsDropWithinAny(TkrList* List, const std::unordered_set<const TGridObject*>& Roots)
{
    if (!List || List->Count() == 0)
        return false;
    // Costs one set lookup for each owner above the item, however many roots there are. The list
    // itself does not count as a root, in keeping with BillListsDropWithin.
    const auto Within = [List, &Roots](const TGridItem* Item) {
        for (const TGridObject* Up = Item; Up; Up = Up->Parent())
            if (Up != List && Roots.count(Up))
                return true;
        return false;
    };
    // A list shown in display order takes positions its own way.
    if (List->NoReorder()) {
        // Here the rows go one by one, last first, instead of through DeleteWhere.
        bool Dropped = false;
        for (int i = List->Count() - 1; i >= 0; --i)
            if (Within(List->GetItem(i))) {
                List->TGridList::Delete(i, List->OwnsObjects());
                Dropped = true;
            }
        return Dropped;
    }
    return List->DeleteWhere(Within, List->OwnsObjects()) > 0;
}

void BillListsLocate(TGridItem* Item, const QString& Location)
{
    // The location is written on the work item itself, not on the list row, so the latest
    // gathering that locates an item decides its text. Items of other kinds are left as they are.
    if (auto* A = dynamic_cast<TAttendance*>(Item))
        A->SetLocation(Location);
    else if (auto* D = dynamic_cast<TDisbursement*>(Item))
        D->SetLocation(Location);
}

// Appends the items of the source, each located so.
void BillListsAppend(TkrList& List, TkrList* Source, const QString& Location)
{
    // A null source adds nothing, so callers can pass optional lists such as TWAttendances()
    // unchecked.
    if (!Source)
        return;
    for (int i = 0; i < Source->Count(); ++i)
        if (TGridItem* Item = Source->ItemAt(i)) {
            BillListsLocate(Item, Location);
            List.Add(Item, -1);
        }
}

// The disbursements embedded in the attendances of the source, each
// located by the prefix and the attendance's description (and the suffix).
void BillListsAppendEmbedded(TkrList& List, TkrList* Source, const QString& Prefix, const QString& Suffix = {})
{
    // Items that are not attendances, or have no disbursement list, are passed over. With the
    // prefix "Embedded in Documents item: " and an attendance described as "Bundle", its
    // disbursements get "Embedded in Documents item: Bundle".
    if (!Source)
        return;
    for (int i = 0; i < Source->Count(); ++i)
        if (auto* A = dynamic_cast<TAttendance*>(Source->ItemAt(i)); A && A->Disbursements())
            BillListsAppend(List, A->Disbursements(), Prefix + A->Description() + Suffix);
}

// Holds a filling flag up for the length of a scope, so it drops on every way out. It lowers the
// flag without restoring an earlier value; a fill therefore tests the flag before making a guard,
// or an inner guard would end the outer one's protection.
class TBillListFillGuard
{
public:
    explicit TBillListFillGuard(bool& Flag) : FFlag(Flag) { FFlag = true; }
    ~TBillListFillGuard() { FFlag = false; }

private:
    bool& FFlag;
};

} // namespace

void kr::SetBillListsCurrent(TBillListsCurrent* Current) { BillListsCurrentService = Current; }
TBillListsCurrent* kr::BillListsCurrent() { return BillListsCurrentService; }

// The flag test stops a fill that is asked for again while it runs, even a forced one. A new list
// is not marked stale, so Fill(false) does nothing to it until SetReloadFlag is called or a fill
// is forced.
void kr::TBillListState::FillList(TkrList& List, bool Force)
{
    if (FFillingFlag || !(Force || FReloadFlag))
        return;
    // Clears the flags in its destructor, so an exception from the bill cannot leave the list
    // marked as filling, which would block every later fill. A stale mark set during the fill is
    // cleared as well.
    struct Reset
    {
        TBillListState& State;
        ~Reset() { State.FReloadFlag = State.FFillingFlag = false; }
    } ResetFlags{*this};
    FFillingFlag = true;
    // Without a TBill among the owners the list keeps its rows, yet still counts as refreshed.
    if (auto* Bill = dynamic_cast<TBill*>(List.FindOwner(u"TBill")))
        Bill->FillBillList(FillType(), &List);
}

const TkrClassInfo& TkrBillList::StaticClass() { return kr::ClassInfoFor<TkrBillList, TkrList>("TkrBillList"); }
const TkrClassInfo& TkrBillList::ClassType() const { return StaticClass(); }
// Both bases get the same type; the copy in TBillListState is the one FillList hands to the bill.
TkrBillList::TkrBillList(TGridObject* AParent, TkrDataType ListDataType, bool OwnsObjects)
    : TkrList(AParent, ListDataType, OwnsObjects), kr::TBillListState(ListDataType)
{
}

const TkrClassInfo& TkrBillAttList::StaticClass()
{
    return kr::ClassInfoFor<TkrBillAttList, TAttendanceList>("TkrBillAttList");
}
const TkrClassInfo& TkrBillAttList::ClassType() const { return StaticClass(); }
TkrBillAttList::TkrBillAttList(TGridObject* AParent, TkrDataType ListDataType, bool OwnsObjects)
    : TAttendanceList(AParent, ListDataType, OwnsObjects), kr::TBillListState(ListDataType)
{
}

const TkrClassInfo& TkrBillDisbList::StaticClass()
{
    return kr::ClassInfoFor<TkrBillDisbList, TDisbursementList>("TkrBillDisbList");
}
const TkrClassInfo& TkrBillDisbList::ClassType() const { return StaticClass(); }
TkrBillDisbList::TkrBillDisbList(TGridObject* AParent, TkrDataType ListDataType, bool OwnsObjects)
    : TDisbursementList(AParent, ListDataType, OwnsObjects), kr::TBillListState(ListDataType)
{
}

// The bill's side

void TBill::CreateBillLists()
{
    // Slot i of FBillLists belongs to entry i of BillListsTypes, and BillList finds lists by that
    // pairing. Only the dtBillPartyRoutines list owns its rows, as they are built for it; owning
    // in any other list would free work that belongs to the parts.
    for (size_t i = 0; i < BillListsTypes.size(); ++i) {
        const TkrDataType Type = BillListsTypes[i];
        if (Type == dtBillProcs)
            FBillLists[i] = std::make_unique<TkrBillList>(this, Type, false);
        else if (Type == dtBillPartyRoutines)
            FBillLists[i] = std::make_unique<TkrBillList>(this, Type, true);
        else if (BillListsIsDisbType(Type))
            FBillLists[i] = std::make_unique<TkrBillDisbList>(this, Type, false);
        else
            FBillLists[i] = std::make_unique<TkrBillAttList>(this, Type, false);
    }
}

// Null for a type that is not gathered, and also before CreateBillLists has filled the slots.
TkrList* TBill::BillList(TkrDataType Type) const
{
    for (size_t i = 0; i < BillListsTypes.size(); ++i)
        if (BillListsTypes[i] == Type)
            return FBillLists[i].get();
    return nullptr;
}

TkrList* TBill::FillBillListOf(TkrDataType Type, bool Force)
{
    // Fill is not virtual and the three classes share no base that has it, so each is tried in
    // turn. A null list fails all three casts and is returned as null; a list that is neither
    // forced nor stale is returned with the rows it has.
    TkrList* List = BillList(Type);
    if (auto* B = dynamic_cast<TkrBillList*>(List))
        B->Fill(Force);
    else if (auto* A = dynamic_cast<TkrBillAttList*>(List))
        A->Fill(Force);
    else if (auto* D = dynamic_cast<TkrBillDisbList*>(List))
        D->Fill(Force);
    return List;
}

// These are the types whose rows depend on which party is current, so a change of party makes them
// out of date even when no work has changed.
void TBill::FillAllBillPWLists(bool Force)
{
    for (TkrDataType Type : {dtBillPartyAtts, dtBillPartyDisbs, dtBillPartyLongEOs, dtBillPartyLongLIs,
                             dtBillPartyLongLOs, dtBillPartyLongTCs, dtBillPartyMisc, dtBillPartyPrep,
                             dtBillPartyStandardEOs, dtBillPartyStandardLIs, dtBillPartyStandardLOs,
                             dtBillPartyStandardRLOs, dtBillPartyStandardTCs, dtBillPartyRoutines})
        FillBillListOf(Type, Force);
}

void TBill::ReloadWorkForAllPartsLists()
{
    // Only marks: a list is refilled at its next Fill. The cast goes sideways from TkrList to the
    // state class, which works because each list object derives from both.
    for (auto& List : FBillLists)
        if (auto* State = dynamic_cast<kr::TBillListState*>(List.get()))
            State->SetReloadFlag();
}

// True only while the list is being filled through its own Fill; calling FillBillList directly
// does not raise the flag. False when the list has not been created.
bool TBill::FillingPartAttsList() const
{
    auto* State = dynamic_cast<kr::TBillListState*>(BillList(dtPartAtts));
    return State && State->FillingFlag();
}

bool TBill::FillingPartDisbsList() const
{
    auto* State = dynamic_cast<kr::TBillListState*>(BillList(dtPartDisbs));
    return State && State->FillingFlag();
}

void TBill::FillBillList(TkrDataType DataType, TkrList* List)
{
    if (!List)
        return;
    // Read before Clear empties the list. It is the fallback for when no source of the current
    // part supplies a current item below.
    TGridItem* Remembered = List->CurrentItem();
    List->Clear();
    TBillListsCurrent* Current = kr::BillListsCurrent();
    // The routine rows are built for the current party's work by the party
    // work itself; without one the list stays empty.
    if (DataType == dtPartyWorkROutines || DataType == dtBillPartyRoutines) {
        // The function returns after this without setting a current item, since the remembered row
        // belonged to the rows just cleared.
        if (TPartyWork* PW = Current ? Current->CurrentPartyWork() : nullptr)
            PW->BuildRoutinesList(*List);
        return;
    }
    TPart* CurrentPart = Current ? Current->CurrentPart() : nullptr;
    for (int i = 0; i < FParts->Count(); ++i) {
        auto* Part = dynamic_cast<TPart*>(FParts->GetItem(i));
        if (!Part)
            continue;
        bool IsCurrent = Part == CurrentPart;
        TkrList* Source = nullptr;
        if (DataType == dtPartAtts) {
            // The part's combined list is rebuilt on each fill, whether or not anything changed,
            // so the bill copies fresh rows that already carry their locations.
            Part->FillPartAttsList();
            Source = Part->PartAttsList();
        } else if (DataType == dtPartDisbs) {
            Part->FillPartDisbsList();
            Source = Part->PartDisbsList();
        } else if (TkrList* Own = BillListsPartList(*Part, DataType)) {
            Source = Own;
        } else {
            // The same position is read in every part: with PartyWorkIndex() at 1, the rows come
            // from PartyWorkAt(1) of each part, and a part with nothing there is skipped.
            TPartyWork* PW = Current ? Part->PartyWorkAt(Current->PartyWorkIndex()) : nullptr;
            if (!PW)
                continue;
            Source = BillListsPartyList(*PW, DataType);
            // For party types the part alone is not enough: the work must also be the current
            // party's before its current item is taken over.
            IsCurrent = IsCurrent && PW == Current->CurrentPartyWork();
        }
        if (!Source)
            continue;
        // The current part's own selection replaces the remembered one, even when it is null, so
        // the gathered list follows the list shown for that part.
        if (IsCurrent)
            Remembered = Source->CurrentItem();
        for (int j = 0; j < Source->Count(); ++j)
            if (TGridItem* Item = Source->ItemAt(j))
                List->Add(Item, -1);
    }
    // Success fees hang on the bill and not on a part, so their disbursements are added once,
    // after the parts, and get their location here.
    if (DataType == dtPartDisbs)
        for (int i = 0; i < FSuccessFees->Count(); ++i)
            if (auto* SF = dynamic_cast<TSuccessFee*>(FSuccessFees->GetItem(i)))
                BillListsAppend(*List, SF->Disbursements(), QStringLiteral("Success Fee Disbursements"));
    BillListsSetCurrent(*List, Remembered);
}

// Has to run while Root and the rows still exist, since finding the rows below Root follows their
// owners.
void TBill::DropReferencesTo(const TGridObject* Root)
{
    // A list that lost rows refills at its next request: what replaces them
    // (an undone edit, work moved to another part) is gathered then.
    for (auto& List : FBillLists)
        if (BillListsDropWithin(List.get(), Root))
            if (auto* State = dynamic_cast<kr::TBillListState*>(List.get()))
                State->SetReloadFlag();
    // This list has no reload state, so its rows are only removed.
    BillListsDropWithin(FRatesByCategoryList.get(), Root);
    // While the bill is freed its lists go before the parts they gather.
    if (!FParts)
        return;
    for (int i = 0; i < FParts->Count(); ++i)
        if (auto* Part = dynamic_cast<TPart*>(FParts->GetItem(i))) {
            // The parts' lists need no stale mark, because FillPartAttsList and FillPartDisbsList
            // rebuild them whenever they are called.
            BillListsDropWithin(Part->PartAttsList(), Root);
            BillListsDropWithin(Part->PartDisbsList(), Root);
        }
}

// Does the work of DropReferencesTo with one pass per list for the whole set, instead of one pass
// per root. The same rule holds: the objects must still be alive.
void TBill::DropReferencesToAny(const std::unordered_set<const TGridObject*>& Roots)
{
    if (Roots.empty())
        return;
    for (auto& List : FBillLists)
        if (BillListsDropWithinAny(List.get(), Roots))
            if (auto* State = dynamic_cast<kr::TBillListState*>(List.get()))
                State->SetReloadFlag();
    BillListsDropWithinAny(FRatesByCategoryList.get(), Roots);
    if (!FParts)
        return;
    for (int i = 0; i < FParts->Count(); ++i)
        if (auto* Part = dynamic_cast<TPart*>(FParts->GetItem(i))) {
            BillListsDropWithinAny(Part->PartAttsList(), Roots);
            BillListsDropWithinAny(Part->PartDisbsList(), Roots);
        }
}

// The part's side

TAttendanceList* TPart::TWAttendances() const
{
    // Null when the part has no such work; both append helpers accept that.
    TTW* TW = kr::TWOf(*this);
    return TW ? TW->Attendances() : nullptr;
}

// Has no stale mark of its own: each call rebuilds the list unless a fill is already running. The
// order of the blocks below is the order of the rows.
void TPart::FillPartAttsList()
{
    if (FFillingAttsList || !FPartAttsList)
        return;
    TBillListFillGuard Guard(FFillingAttsList);
    TGridItem* Remembered = FPartAttsList->CurrentItem();
    FPartAttsList->Clear();
    for (int i = 0; i < FProceduralSteps->Count(); ++i)
        if (auto* Step = dynamic_cast<TProceduralStep*>(FProceduralSteps->GetItem(i)))
            BillListsAppend(*FPartAttsList, Step->Attendances(),
                            QStringLiteral("Procedural Step (") + Step->Date() + QStringLiteral(" - ")
                                + Step->Description() + QLatin1Char(')'));
    for (int i = 0; i < FPartyWork->Count(); ++i) {
        TPartyWork* PW = FPartyWork->PartyWork(i);
        if (!PW)
            continue;
        // The suffixes begin with a space because they are joined straight to the name: "Client"
        // and " Letters Out" give "Client Letters Out". Without a party the name is empty.
        const QString Name = PW->Party() ? PW->Party()->Description() : QString();
        const std::pair<TkrList*, const char*> Lists[] = {
            {PW->Attendances(), " Attendances"},
            {PW->LongTelephoneCalls(), " Telephone Calls"},
            {PW->LongLetters(), " Letters Out"},
            {PW->LongEmails(), " Emails"},
            {PW->LongLettersIn(), " Letters In"},
            {PW->Preparation(), " Preparation"},
            {PW->MiscellaneousAttendances(), " Miscellaneous Attendances"},
            {PW->StandardTelephoneCalls(), " Standard Telephone Calls"},
            {PW->StandardLetters(), " Standard Letters Out"},
            {PW->StandardEmails(), " Standard Emails"},
            {PW->StandardLettersIn(), " Standard Letters In"},
            {PW->StandardRLetters(), " COP Routine Letters"},
        };
        for (const auto& [List, Suffix] : Lists)
            BillListsAppend(*FPartAttsList, List, Name + QLatin1String(Suffix));
    }
    BillListsAppend(*FPartAttsList, FDocuments.get(), QStringLiteral("Documents"));
    BillListsAppend(*FPartAttsList, TWAttendances(), QStringLiteral("Travelling & Waiting"));
    if (FCosts)
        BillListsAppend(*FPartAttsList, FCosts->Attendances(), QStringLiteral("Costs of Assessment"));
    BillListsSetCurrent(*FPartAttsList, Remembered);
}

// Gathers disbursements entered directly as well as those embedded in attendances, with a
// different location text for each. Its filling flag is separate from that of the attendances, so
// neither fill blocks the other.
void TPart::FillPartDisbsList()
{
    if (FFillingDisbsList || !FPartDisbsList)
        return;
    TBillListFillGuard Guard(FFillingDisbsList);
    TGridItem* Remembered = FPartDisbsList->CurrentItem();
    FPartDisbsList->Clear();
    for (int i = 0; i < FProceduralSteps->Count(); ++i)
        if (auto* Step = dynamic_cast<TProceduralStep*>(FProceduralSteps->GetItem(i))) {
            // Ends with the bracket that both texts below open. For a step "Hearing" with date D,
            // a direct disbursement gets "Procedural Step (D - Hearing)", and one in the
            // attendance "Call" gets "Embedded in Attendance Call in Procedural Step: (D -
            // Hearing)".
            const QString Where = Step->Date() + QStringLiteral(" - ") + Step->Description() + QLatin1Char(')');
            BillListsAppend(*FPartDisbsList, Step->Disbursements(), QStringLiteral("Procedural Step (") + Where);
            BillListsAppendEmbedded(*FPartDisbsList, Step->Attendances(), QStringLiteral("Embedded in Attendance "),
                                    QStringLiteral(" in Procedural Step: (") + Where);
        }
    for (int i = 0; i < FPartyWork->Count(); ++i) {
        TPartyWork* PW = FPartyWork->PartyWork(i);
        if (!PW)
            continue;
        const QString Name = PW->Party() ? PW->Party()->Description() : QString();
        BillListsAppend(*FPartDisbsList, PW->Disbursements(), Name);
        // Only the lists named here are searched for embedded disbursements; the standard calls,
        // letters and emails are not among them.
        const std::pair<TkrList*, const char*> Lists[] = {
            {PW->Attendances(), " Attendance: "},
            {PW->LongTelephoneCalls(), " Long telephone call: "},
            {PW->LongLetters(), " Letter out: "},
            {PW->LongEmails(), " Email: "},
            {PW->LongLettersIn(), " Letter In: "},
            {PW->Preparation(), " Preparation item: "},
            {PW->MiscellaneousAttendances(), " Miscellaneous Attendance: "},
        };
        // For the party "Client" and a long letter described as "Advice" the location reads
        // "Embedded in Client Letter out: Advice".
        for (const auto& [List, Label] : Lists)
            BillListsAppendEmbedded(*FPartDisbsList, List, QStringLiteral("Embedded in ") + Name + QLatin1String(Label));
    }
    BillListsAppendEmbedded(*FPartDisbsList, FDocuments.get(), QStringLiteral("Embedded in Documents item: "));
    BillListsAppendEmbedded(*FPartDisbsList, TWAttendances(), QStringLiteral("Embedded in Travelling & waiting item: "));
    BillListsAppend(*FPartDisbsList, FMiscDisbs.get(), QStringLiteral("Miscellaneous Disbursements"));
    if (FCosts) {
        BillListsAppend(*FPartDisbsList, FCosts->Disbursements(), QStringLiteral("Costs of Assessment"));
        BillListsAppendEmbedded(*FPartDisbsList, FCosts->Attendances(),
                                QStringLiteral("Embedded in Costs of Assessment attendance: "));
    }
    // Done last, because the lookup of the object last made current needs the finished list.
    BillListsSetCurrent(*FPartDisbsList, Remembered);
}

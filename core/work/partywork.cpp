/*
 * Keeps the work done for one party within a part: twelve attendance lists and one disbursement
 * list, over which totals, questions, bulk updates, copying and export fan out. The party is not
 * owned but looked up in the bill by FPartyIndex, so the lookup has to be repeated whenever the
 * index is set or loaded. Routine counts reach a standard list through the rate class. Loading
 * older data sorts routine items out of the long lists, and the party-work list at the end relies
 * on party works standing at the positions of their parties.
 */
#include "core/work/partywork.h"

#include "core/framework/windowtypes.h"

#include "core/model/kr2disbursements.h"
#include "core/model/kr2partywork.h"
#include "core/model/kr2people.h"
#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "core/framework/krstream.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/scan.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"
#include "core/model/krdate.h"
#include "core/model/enhancement.h"
#include "core/model/linkedlist.h"
#include "core/model/modelclasses.h"
#include "core/model/party.h"
#include "core/model/workhub.h"
#include "core/work/attendance.h"
#include "core/work/attendanceui.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/costs.h"
#include "core/work/limitation.h"
#include "core/work/people.h"
#include "core/work/peopleui.h"
#include "core/work/summaryassessment.h"
#include "core/work/tw.h"
#include "core/work/vat.h"
#include "reference/codetables/codelookup.h"
#include "reference/codetables/phasetaskactivity.h"

namespace {

// The marker between the narrative and the routine task code in the stored
// narrative.
const QString PartyWorkTaskMarker = QStringLiteral("ZXUJKDVWZ");

// The window kind of the party work's rates and narrative.
constexpr TkrWindowType PartyWorkWindow = wtPartyRate;

} // namespace

const TkrClassInfo& TPartyWork::StaticClass()
{
    return kr::ClassInfoFor<TPartyWork, TkrListItem>("TPartyWork");
}
const TkrClassInfo& TPartyWork::ClassType() const { return StaticClass(); }

// The methods below use all thirteen lists without a null test, so each of them has to exist when
// the constructor ends.
TPartyWork::TPartyWork(TGridObject* aParent)
    : TkrListItem(aParent),
      FLongTelephoneCalls(std::make_unique<TAttendanceList>(this, dtPartyWorkLongTCs, true)),
      FLongLetters(std::make_unique<TAttendanceList>(this, dtPartyWorkLongLOs, true)),
      FLongLettersIn(std::make_unique<TAttendanceList>(this, dtPartyWorkLongLIs, true)),
      FLongEMails(std::make_unique<TAttendanceList>(this, dtPartyWorkLongEOs, true))
{
    // Created in the order of the stored lists' history.
    FStandardTelephoneCalls = std::make_unique<TAttendanceList>(this, dtPartyWorkStandardTCs, true);
    FStandardLetters = std::make_unique<TAttendanceList>(this, dtPartyWorkStandardLOs, true);
    FStandardEMails = std::make_unique<TAttendanceList>(this, dtPartyWorkStandardEOs, true);
    FStandardRLetters = std::make_unique<TAttendanceList>(this, dtPartyWorkStandardRLOs, true);
    FStandardLettersIn = std::make_unique<TAttendanceList>(this, dtPartyWorkStandardLIs, true);
    FPreparation = std::make_unique<TAttendanceList>(this, dtPartyWorkPrep, true);
    FAttendances = std::make_unique<TAttendanceList>(this, dtPartyWorkAtts, true);
    FMiscellaneousAttendances = std::make_unique<TAttendanceList>(this, dtPartyWorkMisc, true);
    FDisbursements = std::make_unique<TDisbursementList>(this, dtPartyWorkDisbs, true);
}

// The lists hold this object as their parent, so they are freed here, while it is still whole.
// Left to the members' own destruction they would go after this body, in the reverse order of
// declaration.
TPartyWork::~TPartyWork()
{
    FLongTelephoneCalls.reset();
    FLongLetters.reset();
    FLongEMails.reset();
    FLongLettersIn.reset();
    FStandardTelephoneCalls.reset();
    FStandardLetters.reset();
    FStandardEMails.reset();
    FStandardRLetters.reset();
    FStandardLettersIn.reset();
    FPreparation.reset();
    FAttendances.reset();
    FMiscellaneousAttendances.reset();
    FDisbursements.reset();
}

// The order is relied on elsewhere: SearchLocations gives its texts in the same order, and Assign,
// AssignEx and Merge pair the lists of two party works by position. A new list needs its place in
// both, and a larger array here and in AllLists.
std::array<TAttendanceList*, 12> TPartyWork::AttendanceLists() const
{
    return {FAttendances.get(),      FLongTelephoneCalls.get(),    FLongLetters.get(),
            FLongEMails.get(),       FLongLettersIn.get(),         FStandardTelephoneCalls.get(),
            FStandardLetters.get(),  FStandardEMails.get(),        FStandardRLetters.get(),
            FStandardLettersIn.get(), FPreparation.get(),          FMiscellaneousAttendances.get()};
}

std::array<TAttendanceList*, 5> TPartyWork::StandardLists() const
{
    return {FStandardTelephoneCalls.get(), FStandardLetters.get(), FStandardEMails.get(), FStandardRLetters.get(),
            FStandardLettersIn.get()};
}

std::array<TkrList*, 13> TPartyWork::AllLists() const
{
    std::array<TkrList*, 13> Result{};
    const auto Atts = AttendanceLists();
    std::copy(Atts.begin(), Atts.end(), Result.begin());
    // The attendance lists fill positions 0 to 11, which leaves 12 for the disbursements.
    Result[12] = FDisbursements.get();
    return Result;
}

// Only the attendance lists are searched, ignoring case; the name of the disbursement list
// therefore gives null.
TkrList* TPartyWork::FindList(const QString& Name) const
{
    for (TAttendanceList* List : AttendanceLists())
        if (List->ListName().compare(Name, Qt::CaseInsensitive) == 0)
            return List;
    return nullptr;
}

// The party

void TPartyWork::ReCreateParty()
{
    // Cleared first, so that a missing bill or an index outside the party list ends with no party
    // instead of the previous pointer. FPartyIndex itself is kept.
    FParty = nullptr;
    auto* Bill = dynamic_cast<TPartyBill*>(FindOwner(u"TBill"));
    TkrDataList* Parties = Bill ? Bill->PartyList() : nullptr;
    if (Parties && Parties->IndexInRange(FPartyIndex))
        FParty = dynamic_cast<TParty*>(Parties->GetItem(FPartyIndex));
}

void TPartyWork::SetPartyIndex(int32_t Value)
{
    // FParty is only the result of a lookup, so it must follow the index at once. The lookup also
    // runs for an unchanged index, which picks up another party that has come to stand at that
    // position.
    FPartyIndex = Value;
    ReCreateParty();
}

TKRWork* TPartyWork::WorkParty() const { return FParty; }

// Narrative, routine phase and task

void TPartyWork::SetPWNarrative(const QString& Value)
{
    // Expansion comes before the comparison, so typing a shortcut that expands to the stored
    // narrative counts as no change.
    const QString Expanded = Karvell->ExpandString(Value, this);
    if (Expanded == FPWNarrative)
        return;
    // The undo entry is the edit window's; the hub records it on OK.
    SetField(FPWNarrative, Expanded);
}

QString TPartyWork::RoutineTaskCode() const
{
    // A four-character task is hidden unless its first two characters match those of the phase's
    // code: with phase code "AB00", task "AB12" is returned and "CD12" gives an empty text. The
    // field itself is not cleared, so the task shows again when a fitting phase returns. Tasks of
    // another length, and phases without a four-character code, are not compared.
    if (FRoutineTaskCode.size() == 4) {
        const QString Phase = TCodeLookup::GetPhaseCodeFromIndex(FRoutinePhase, 2);
        if (Phase.size() == 4 && Phase.left(2).compare(FRoutineTaskCode.left(2), Qt::CaseSensitive) != 0)
            return QString();
    }
    return FRoutineTaskCode;
}

// Asks the party first, then the part, then the bill, and takes the first phase above 0. The bill
// is reached through the part, so without a part the party's own value comes back, or 0 when there
// is no party either.
int32_t TPartyWork::DefaultPhase() const
{
    auto* Self = const_cast<TPartyWork*>(this);
    int32_t Phase = 0;
    if (FParty) {
        Phase = FParty->ActualPhase();
        if (Phase > 0)
            return Phase;
    }
    if (auto* Part = dynamic_cast<TKRWork*>(Self->FindOwner(u"TPart"))) {
        Phase = Part->GetDefaultPhase();
        if (Phase > 0)
            return Phase;
        if (auto* Bill = dynamic_cast<TKRWork*>(Part->FindOwner(u"TBill")))
            return Bill->GetDefaultPhase();
    }
    return Phase;
}

void TPartyWork::InitialiseRoutinePhase()
{
    // Zero and above count as settled and are kept; only a negative phase is filled in. That is
    // why ResetRoutinePhase stores -1 before it calls this method.
    if (FRoutinePhase >= 0)
        return;
    const bool Budget = WorkUI->UsingBudgetPhases();
    if (Budget && !RoutineTaskCode().isEmpty())
        return;
    QString Task;
    int32_t Phase = -1;
    // A party with either a phase or a task supplies both values. One with a task but phase 0
    // therefore gives phase 0, and the defaults of the part and the bill are not consulted.
    if (FParty && (FParty->ActualPhase() > 0 || !FParty->TaskCode().isEmpty())) {
        Phase = FParty->ActualPhase();
        Task = FParty->TaskCode();
    } else {
        auto* Part = dynamic_cast<TKRWork*>(FindOwner(u"TPart"));
        auto* Bill = dynamic_cast<TKRWork*>(FindOwner(u"TBill"));
        if (Part && Part->GetDefaultPhase() > 0)
            Phase = Part->GetDefaultPhase();
        else if (Bill && Bill->GetDefaultPhase() > 0)
            Phase = Bill->GetDefaultPhase();
    }
    if (Budget && Phase > 0) {
        // Starts as the unmapped phase, so a mapping that leaves it alone keeps that phase. The
        // mapped task replaces the party's own task in this branch.
        int32_t BillPhase = Phase;
        QString MappedTask;
        kr::CBPhaseToBillPhaseTask(Phase, BillPhase, MappedTask);
        FRoutinePhase = BillPhase;
        Task = MappedTask;
    } else {
        // When no level has a phase this stores -1 again, so a later call makes a new attempt.
        FRoutinePhase = Phase;
    }
    FRoutineTaskCode = Task;
    UI->RefreshPartyWorkWindows();
}

// Totals

Currency TPartyWork::TotalAmount() const
{
    // Disbursements are not part of this sum, and so not of TotalVat, PadCount or the total of the
    // party-work list, which build on it.
    Currency Sum;
    for (TAttendanceList* List : AttendanceLists())
        Sum += List->TotalAmount();
    return Sum;
}

QString TPartyWork::TotalAmountStr() const { return TotalAmount().ToFixedText(2); }

int TPartyWork::PadCount() const { return static_cast<int>(MoneyToWholeStr(TotalAmount(), false).size()); }

int32_t TPartyWork::TotalTime() const
{
    // Every timed list counts, the long calls, e-mails and letters in too:
    // the part's total time would otherwise miss them.
    int32_t Sum = 0;
    // The five standard lists are left out; TotalTC and its neighbours report those by number of
    // items. The addition goes through CheckedAdd32 because the time is a 32-bit sum over many
    // items.
    for (TAttendanceList* List : {FAttendances.get(), FLongTelephoneCalls.get(), FLongLetters.get(),
                                  FLongEMails.get(), FLongLettersIn.get(), FPreparation.get(),
                                  FMiscellaneousAttendances.get()})
        Sum = kr::CheckedAdd32(Sum, List->TotalTime(), QStringLiteral("TPartyWork.TotalTime"));
    return Sum;
}

Currency TPartyWork::TotalVat() const
{
    // The rate belongs to the part, so a party work outside a part, or in one without a VAT
    // object, has no VAT. VatOn is asked once for the whole total, not list by list.
    auto* Part = dynamic_cast<TVATOwner*>(const_cast<TPartyWork*>(this)->FindOwner(u"TPart"));
    return Part && Part->VAT() ? Part->VAT()->VatOn(TotalAmount()) : Currency();
}

Currency TPartyWork::CategoryAmount(const QString& CatName) const
{
    Currency Sum;
    for (TAttendanceList* List : AttendanceLists())
        Sum += List->CategoryAmount(CatName, -1, false);
    return Sum;
}

QString TPartyWork::CategoryAmountStr(const QString& CatName) const { return CategoryAmount(CatName).ToFixedText(2); }

int32_t TPartyWork::TotalTC() const { return FStandardTelephoneCalls->GetRoutineCount(-1); }
int32_t TPartyWork::TotalLO() const { return FStandardLetters->GetRoutineCount(-1); }
int32_t TPartyWork::TotalLI() const { return FStandardLettersIn->GetRoutineCount(-1); }
int32_t TPartyWork::TotalrLO() const { return FStandardRLetters->GetRoutineCount(-1); }
int32_t TPartyWork::TotalEmail() const { return FStandardEMails->GetRoutineCount(-1); }

void TPartyWork::QuickCalculate(TCalcSection& Section, bool FullRecalculation, int Recoverability) const
{
    for (TAttendanceList* List : AttendanceLists())
        List->QuickCalculate(Section, FullRecalculation, Recoverability);
    FDisbursements->QuickCalculate(Section, Recoverability, true);
}

void TPartyWork::CBCalculate(int WorkType) const
{
    for (TAttendanceList* List : {FAttendances.get(), FLongTelephoneCalls.get(), FLongLetters.get(),
                                  FLongLettersIn.get(), FLongEMails.get(), FStandardTelephoneCalls.get(),
                                  FStandardLetters.get(), FStandardLettersIn.get(), FStandardEMails.get(),
                                  FStandardRLetters.get(), FMiscellaneousAttendances.get(), FPreparation.get()})
        List->QuickCalculateCB(WorkType);
    // The disbursement calculation needs the bill itself. Without one it is skipped, although the
    // attendance lists above have already been calculated.
    if (auto* Bill = dynamic_cast<TDisbursementBill*>(const_cast<TPartyWork*>(this)->FindOwner(u"TBill")))
        FDisbursements->QuickCalculateCB(*Bill, WorkType, -1);
}

// Questions and bulk updates

bool TPartyWork::HasWork(bool ExportOnly, const QString& CatName, bool CheckDisbs) const
{
    // The category narrows the attendance lists only. With CheckDisbs set, a party work that has
    // nothing but disbursements therefore answers true for whatever category is asked about.
    for (TAttendanceList* List : AttendanceLists())
        if (List->HasWork(ExportOnly, CatName))
            return true;
    return CheckDisbs && FDisbursements->HasWork(ExportOnly);
}

bool TPartyWork::HasWorkForAssignment(int WAIndex, bool ExportOnly) const
{
    for (TAttendanceList* List : AttendanceLists())
        if (List->HasWorkForAssignment(WAIndex, ExportOnly))
            return true;
    return false;
}

bool TPartyWork::HasLumpSums() const
{
    for (TAttendanceList* List : AttendanceLists())
        if (List->HasLumpSums())
            return true;
    return false;
}

bool TPartyWork::HasSamePhases(int32_t Phase) const
{
    // The first list that disagrees settles the answer, and the disbursements must agree as well.
    // HasSameTasks and HasSameActivities follow the same pattern.
    for (TAttendanceList* List : AttendanceLists())
        if (!List->HasSamePhases(Phase))
            return false;
    return FDisbursements->HasSamePhases(Phase);
}

bool TPartyWork::HasSameTasks(const QString& Task) const
{
    for (TAttendanceList* List : AttendanceLists())
        if (!List->HasSameTasks(Task))
            return false;
    return FDisbursements->HasSameTasks(Task);
}

bool TPartyWork::HasSameActivities(const QString& Activity) const
{
    for (TAttendanceList* List : AttendanceLists())
        if (!List->HasSameActivities(Activity))
            return false;
    return FDisbursements->HasSameActivities(Activity);
}

bool TPartyWork::HasSameN260Values(int32_t Value) const
{
    // Disbursements are not asked about their N260 value here, and UpdateN260 does not change them
    // either, so the question and the update cover the same lists.
    for (TAttendanceList* List : AttendanceLists())
        if (!List->HasSameN260PartyValues(Value))
            return false;
    return true;
}

void TPartyWork::DeleteByWorkAssignment(int Index, bool FreeMem)
{
    // Disbursements stay untouched, in line with HasWorkForAssignment, which does not look at
    // them. Deleting by counsel assignment does include them.
    for (TAttendanceList* List : AttendanceLists())
        List->DeleteByWorkAssignment(Index, FreeMem);
}

void TPartyWork::DeleteByCounselAssignment(int Index, bool FreeMem)
{
    for (TAttendanceList* List : AttendanceLists())
        List->DeleteByCounselAssignment(Index, FreeMem);
    FDisbursements->DeleteByCounselAssignment(Index, FreeMem);
}

void TPartyWork::UpdateN260(int32_t FromValue, int32_t ToValue)
{
    for (TAttendanceList* List : AttendanceLists())
        List->UpdatePartyN260(FromValue, ToValue);
}

void TPartyWork::FixN260Sections()
{
    if (!FParty)
        return;
    // Moves items still at -1 to the party's section. When the old section value is 3 the target
    // is -1 too, so such items stay without a section.
    UpdateN260(-1, FParty->N260SectionOld() == 3 ? -1 : static_cast<int32_t>(FParty->N260Section()));
}

void TPartyWork::UpdatePTA(bool DoPhase, bool DoTask, bool DoActivity, int32_t FromPhase, int32_t ToPhase,
                           const QString& FromTask, const QString& ToTask, const QString& FromActivity,
                           const QString& ToActivity)
{
    for (TAttendanceList* List : AttendanceLists())
        List->UpdatePTA(DoPhase, DoTask, DoActivity, FromPhase, ToPhase, FromTask, ToTask, FromActivity,
                        ToActivity);
    FDisbursements->UpdatePTA(DoPhase, DoTask, DoActivity, FromPhase, ToPhase, FromTask, ToTask, FromActivity,
                              ToActivity);
}

void TPartyWork::UnassignPhase(int32_t Phase)
{
    for (TAttendanceList* List : {FAttendances.get(), FLongTelephoneCalls.get(), FLongLetters.get(),
                                  FLongLettersIn.get(), FLongEMails.get(), FStandardTelephoneCalls.get(),
                                  FStandardLetters.get(), FStandardLettersIn.get(), FStandardEMails.get(),
                                  FStandardRLetters.get(), FMiscellaneousAttendances.get(), FPreparation.get()})
        List->UnassignPhase(Phase);
    FDisbursements->UnassignPhase(Phase);
}

void TPartyWork::NegateRoutines()
{
    // Only undated routine items in the standard lists are deleted; the long lists are not
    // touched, even where they hold routine items with a lump sum.
    for (TAttendanceList* List : {FStandardTelephoneCalls.get(), FStandardLetters.get(), FStandardEMails.get(),
                                  FStandardRLetters.get(), FStandardLettersIn.get()})
        List->DeleteUndatedRoutines();
}

void TPartyWork::ResetRoutinePhase()
{
    // Has to come before the call, which returns at once when the phase is 0 or more.
    FRoutinePhase = -1;
    InitialiseRoutinePhase();
}

// Searches

QString TPartyWork::SearchPrefix(const QString& Prefix) const
{
    // With prefix "Part 1" and a party described as "Claimant" the result is "Part 1 - Claimant";
    // without a party the prefix comes back alone.
    return FParty ? Prefix + QStringLiteral(" - ") + FParty->Description() : Prefix;
}

QStringList TPartyWork::SearchLocations(const QString& Prefix, bool LongMiscSuffix, bool CapitalStandard) const
{
    // The texts follow the order of AttendanceLists, so the text at a position describes the list
    // at that position. The two flags change wording only, never the number or order of the
    // entries.
    const QString P = SearchPrefix(Prefix);
    const QString S = CapitalStandard ? QStringLiteral(" - Standard") : QStringLiteral(" - standard");
    return {P + QStringLiteral(" - attendance"),
            P + QStringLiteral(" - long telephone call"),
            P + QStringLiteral(" - long letter"),
            P + QStringLiteral(" - long email"),
            P + QStringLiteral(" - long letter in"),
            P + S + QStringLiteral(" telephone call"),
            P + S + QStringLiteral(" letter"),
            P + S + QStringLiteral(" email"),
            P + QStringLiteral(" - standard COP routine letter"),
            P + S + QStringLiteral(" letter in"),
            P + QStringLiteral(" - preparation"),
            P + (LongMiscSuffix ? QStringLiteral(" - miscellaneous attendance") : QStringLiteral(" - misc attendance"))};
}

// Copying and merging

void TPartyWork::Assign(const TGridItem* Source)
{
    TkrListItem::Assign(Source);
    const auto* Other = dynamic_cast<const TPartyWork*>(Source);
    if (!Other)
        return;
    // The index is copied but the party is looked up again in this object's own bill. Copying the
    // pointer would tie this party work to a party of the source's bill when the two differ.
    FPartyIndex = Other->FPartyIndex;
    ReCreateParty();
    FPWNarrative = Other->FPWNarrative;
    const auto Mine = AllLists();
    const auto Theirs = Other->AllLists();
    // Both arrays come from AllLists, so equal positions hold lists of the same kind.
    for (size_t i = 0; i < Mine.size(); ++i)
        Mine[i]->Assign(Theirs[i], alCopy);
}

// Unlike Assign, this leaves the party index and the narrative as they are.
// TPartyWorkList::AssignEx has already chosen the party work of the matching party, whose position
// in its own bill can differ from the one in the source.
void TPartyWork::AssignEx(const TPartyWork* Source, bool CreateContingentPhases)
{
    if (!Source)
        return;
    TkrListItem::Assign(Source);
    const auto Mine = AttendanceLists();
    const auto Theirs = Source->AttendanceLists();
    for (size_t i = 0; i < Mine.size(); ++i)
        Mine[i]->AssignEx(Theirs[i], CreateContingentPhases);
    FDisbursements->AssignEx(Source->FDisbursements.get(), CreateContingentPhases);
}

void TPartyWork::Merge(TGridItem* Ob)
{
    TkrListItem::Merge(Ob);
    auto* Other = dynamic_cast<TPartyWork*>(Ob);
    if (!Other)
        return;
    // The joined text is built in a copy so that SetField still finds the old narrative in the
    // field and can compare the two.
    QString Narrative = FPWNarrative;
    AppendPhrase(Narrative, Other->FPWNarrative, psBlankLine);
    SetField(FPWNarrative, Narrative);
    const auto Mine = AllLists();
    const auto Theirs = Other->AllLists();
    for (size_t i = 0; i < Mine.size(); ++i)
        Mine[i]->Merge(Theirs[i]);
}

bool TPartyWork::GetChildDrawAttention() const
{
    if (TkrListItem::GetChildDrawAttention())
        return true;
    // The item's own flag was tested above; here the first flagged item in one of the lists ends
    // the search. Items that are not recorded items are passed over.
    for (TkrList* List : AllLists())
        for (int i = 0; i < List->Count(); ++i)
            if (auto* Item = dynamic_cast<TkrRecordedItem*>(List->GetItem(i)); Item && Item->ChildDrawAttention())
                return true;
    return false;
}

void TPartyWork::ScanStr()
{
    // Tells the scan which party work it is in while this method runs. The destructor withdraws
    // the pointer on an exception too, so it does not outlast the scan of this object. It resets
    // to null and not to an earlier value, so one party work's scan must not run inside another's.
    struct ScanGuard
    {
        explicit ScanGuard(TPartyWork* PW)
        {
            if (UI->Scan())
                UI->Scan()->ScanningPartyWork = PW;
        }
        ~ScanGuard()
        {
            if (UI->Scan())
                UI->Scan()->ScanningPartyWork = nullptr;
        }
    } Guard(this);
    TkrListItem::ScanStr();
    UI->ScanStrNonGridItem(FPWNarrative, PartyWorkWindow, 0, this);
    // The narrative was scanned separately above because it is a field of this object and not a
    // grid item in one of the lists.
    for (TkrList* List : AllLists())
        if (auto* Data = dynamic_cast<TkrDataList*>(List))
            Data->ScanStr();
}

void TPartyWork::ItemAdded()
{
    TkrListItem::ItemAdded();
    for (TkrList* List : {static_cast<TkrList*>(FLongTelephoneCalls.get()), static_cast<TkrList*>(FLongLetters.get()),
                          static_cast<TkrList*>(FLongEMails.get()), static_cast<TkrList*>(FLongLettersIn.get()),
                          static_cast<TkrList*>(FStandardTelephoneCalls.get()),
                          static_cast<TkrList*>(FStandardLetters.get()), static_cast<TkrList*>(FStandardEMails.get()),
                          static_cast<TkrList*>(FStandardRLetters.get()),
                          static_cast<TkrList*>(FStandardLettersIn.get()), static_cast<TkrList*>(FPreparation.get()),
                          static_cast<TkrList*>(FAttendances.get()),
                          static_cast<TkrList*>(FMiscellaneousAttendances.get()),
                          static_cast<TkrList*>(FDisbursements.get())})
        List->ItemAdded();
}

void TPartyWork::FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options)
{
    // The same Options object travels through the whole search, so an abort requested earlier
    // stops the party works that are still to come.
    if (Options.Aborting)
        return;
    TkrListItem::FindReplace(Find, Replace, Options);
    // Set after the base class has had its turn and just before the narrative is searched, so that
    // a match there is reported for this window.
    Options.Location = PartyWorkWindow;
    QString Narrative = FPWNarrative;
    ReplaceWithOptions(Narrative, Find, Replace, Options);
    // The replacement worked on a copy; going through SetField makes it an ordinary change of the
    // field.
    SetField(FPWNarrative, Narrative);
    for (TkrList* List : AllLists())
        List->FindReplace(Find, Replace, Options);
}

// Grid row

QString TPartyWork::DataString(int ColType, bool IsActive, bool Raw)
{
    // When the work of all parts is shown, the thirteen work columns are answered by
    // AllPartsDataString. The party column is exempt, and a column not listed falls through to the
    // ordinary answers below.
    if (AttsUI->WorkForAllParts() && ColType != cgcPartyWorkParty) {
        switch (ColType) {
        case cgcAtts:
        case cgcDisbs:
        case cgcLongTCs:
        case cgcMiscAtts:
        case cgcPartyWorkTC:
        case cgcPartyWorkLO:
        case cgcPartyWorkLI:
        case cgcPartyWorkEmail:
        case cgcPartyWorkrLO:
        case cgcLongLOs:
        case cgcPartyPrep:
        case cgcLongEOs:
        case cgcLongLIs: return AllPartsDataString(ColType);
        default: break;
        }
    }
    switch (ColType) {
    case cgcAtts: return FAttendances->TotalRecordedStr(false);
    case cgcDisbs: return Raw ? FDisbursements->RawAmountStr() : FDisbursements->CombinedAmountStr();
    case cgcPartyWorkParty:
        return FParty ? FParty->Description() + QStringLiteral(" (") + FParty->ShortcutStr() + QStringLiteral(") ")
                      : QString();
    case cgcLongTCs: return FLongTelephoneCalls->TotalRecordedStr(false);
    case cgcMiscAtts: return FMiscellaneousAttendances->TotalRecordedStr(false);
    case cgcPartyWorkTC: return QString::number(TotalTC());
    case cgcPartyWorkLO: return QString::number(TotalLO());
    case cgcPartyWorkLI: return QString::number(TotalLI());
    case cgcPartyWorkEmail: return QString::number(TotalEmail());
    case cgcPartyWorkrLO: return QString::number(TotalrLO());
    case cgcLongLOs: return FLongLetters->TotalRecordedStr(false);
    case cgcPartyPrep: return FPreparation->TotalRecordedStr(false);
    case cgcLongEOs: return FLongEMails->TotalRecordedStr(false);
    case cgcLongLIs: return FLongLettersIn->TotalRecordedStr(false);
    default: return TkrListItem::DataString(ColType, IsActive, Raw);
    }
}

void TPartyWork::PropertyIndices(TPropertyIndexArray& ImageArray)
{
    // There are two places, exclusion first and attention second. In column mode 43 fills a place
    // whose property is not set, so the second image keeps its column. A party that is not
    // excluded but draws attention gives 43, 42 in columns and just 42 otherwise.
    const bool InColumns = Karvell->Options().PropertiesInColumns();
    if (FParty && FParty->Excluded())
        ImageArray.push_back(41);
    else if (InColumns)
        ImageArray.push_back(43);
    // The party work's own flag takes precedence; the party's is shown only when the own one is
    // not set, so this place holds one image at most.
    if (DrawAttention())
        ImageArray.push_back(29);
    else if (FParty && FParty->DrawAttention())
        ImageArray.push_back(42);
    else if (InColumns)
        ImageArray.push_back(43);
}

// Persistence

void TPartyWork::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TkrListItem::XMLTransfer(ToXML, Node);
    TransferInteger(ToXML, Node, "PartyIndex", FPartyIndex, 0);
    // The index has only just been read, so this is the first moment the party can be found. It is
    // done before the lists are loaded, since their attendances can ask this object about its
    // party.
    if (!ToXML)
        ReCreateParty();
    // Writing and reading share this loop, so both use one order. It is not the order of AllLists
    // and should not be replaced by it.
    for (TkrList* List : {static_cast<TkrList*>(FStandardTelephoneCalls.get()),
                          static_cast<TkrList*>(FStandardLetters.get()), static_cast<TkrList*>(FStandardEMails.get()),
                          static_cast<TkrList*>(FStandardRLetters.get()),
                          static_cast<TkrList*>(FStandardLettersIn.get()),
                          static_cast<TkrList*>(FLongTelephoneCalls.get()), static_cast<TkrList*>(FLongLetters.get()),
                          static_cast<TkrList*>(FLongEMails.get()), static_cast<TkrList*>(FLongLettersIn.get()),
                          static_cast<TkrList*>(FAttendances.get()),
                          static_cast<TkrList*>(FMiscellaneousAttendances.get()),
                          static_cast<TkrList*>(FDisbursements.get()), static_cast<TkrList*>(FPreparation.get())})
        List->XMLTransfer(ToXML, Node);
    // The routine task has no node of its own: narrative "Text" with task "AB12" is saved as
    // "Text", the marker and "AB12" in one string. The joining happens in a local copy, so that
    // saving leaves FPWNarrative without the marker.
    QString Narrative = FPWNarrative;
    if (ToXML && !FRoutineTaskCode.isEmpty())
        Narrative += PartyWorkTaskMarker + FRoutineTaskCode;
    TransferString(ToXML, Node, "PWNarrative", Narrative);
    if (!ToXML) {
        // Everything before the first marker is the narrative and everything after it the task
        // code. The marker must keep its exact spelling, or the task codes in saved files would
        // show up as narrative.
        const qsizetype Marker = Narrative.indexOf(PartyWorkTaskMarker);
        if (Marker >= 0) {
            FPWNarrative = Narrative.left(Marker);
            FRoutineTaskCode = Narrative.mid(Marker + PartyWorkTaskMarker.size());
        } else {
            FPWNarrative = Narrative;
        }
    }
    TransferInteger(ToXML, Node, "RoutinePhase", FRoutinePhase, 0);
}

void TPartyWork::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TkrListItem::LoadFromStream(FS, Version);
    // These two lists exist in the stream but have no member here. They are read into locals so
    // that the reading position stays right; the routine letters are passed on at the end, while
    // Routines is only read past.
    TAttendanceList Routines(this, dtPartyWorkROutines, true);
    TAttendanceList LongRoutineLetters(this, dtPartyWorkLongRLOs, true);
    FPartyIndex = StreamReadInteger(FS);
    ReCreateParty();
    // The reads have to follow the stored sequence exactly, because each one starts where the one
    // before it stopped.
    StreamReadObject(FS, FAttendances.get(), Version);
    StreamReadObject(FS, FLongTelephoneCalls.get(), Version);
    StreamReadObject(FS, FMiscellaneousAttendances.get(), Version);
    StreamReadObject(FS, &Routines, Version);
    StreamReadObject(FS, FDisbursements.get(), Version);
    // Older streams hold nothing further for a party work, so the narrative and the remaining
    // lists keep their initial state and no routine items are moved.
    if (Version < 133)
        return;
    FPWNarrative = StreamReadString(FS, true);
    // The long telephone calls appear twice in this layout, so this read is needed even though the
    // list was already read above.
    StreamReadObject(FS, FLongTelephoneCalls.get(), Version);
    StreamReadObject(FS, FLongLetters.get(), Version);
    StreamReadObject(FS, FLongEMails.get(), Version);
    StreamReadObject(FS, &LongRoutineLetters, Version);
    StreamReadObject(FS, FLongLettersIn.get(), Version);
    StreamReadObject(FS, FPreparation.get(), Version);
    // These files keep routine items among the long ones. Sorting starts only after the last read,
    // when the lists, and the disbursement list that receives the embedded ones, are complete.
    MoveRoutineItems(*FLongTelephoneCalls, *FStandardTelephoneCalls);
    MoveRoutineItems(*FLongLetters, *FStandardLetters);
    MoveRoutineItems(*FLongLettersIn, *FStandardLettersIn);
    MoveRoutineItems(*FLongEMails, *FStandardEMails);
    MoveRoutineItems(LongRoutineLetters, *FStandardRLetters);
}

void TPartyWork::MoveRoutineItems(TAttendanceList& From, TAttendanceList& To)
{
    // Emptied first, so the target ends up with nothing but the moved items.
    To.Clear();
    // The target's checks are off for the whole move and have to be switched on again on both ways
    // out, which is why the handler below resets them before it rethrows.
    To.SetDontCheck(true);
    try {
        // The index advances only past items that stay, because a deletion brings the next item to
        // the same position. Of routine, long, routine, the first goes, the long one is then at 0
        // and stays, and the last is found at 1.
        for (int i = 0; i < From.Count();) {
            TAttendance* A = From.Attendance(i);
            // A routine item with a lump sum stays in the long list, as does an attendance that is
            // not routine.
            if (!A || !A->IsRoutine() || A->HasLumpSum()) {
                ++i;
                continue;
            }
            TDisbursementList* Embedded = A->Disbursements();
            // Embedded disbursements move to the party work's own list before the attendance goes
            // to the standard list. Counting down keeps the remaining positions valid while items
            // are taken out.
            for (int d = Embedded->Count() - 1; d >= 0; --d) {
                TGridItem* D = Embedded->GetItem(d);
                // The object must survive its removal, since the next line hands it to another
                // list; the same holds for the attendance below.
                Embedded->Delete(d, false);
                FDisbursements->Add(D, -1);
            }
            // The rate class follows from the type of the receiving list, so it is set while the
            // item is between the two lists.
            A->SetRateClass(WorkUI->RoutineRateClass(To.ListType()));
            From.Delete(i, false);
            To.Add(A, -1);
        }
    } catch (...) {
        To.SetDontCheck(false);
        throw;
    }
    To.SetDontCheck(false);
}

// What its attendances ask of the party work

bool TPartyWork::HasParty() const { return FParty != nullptr; }
// Without a party the attendances get neutral answers here: an unspecified section, empty codes
// and not excluded. They need no null test of their own.
TPartyN260Section TPartyWork::PartyN260Section() const { return FParty ? FParty->N260Section() : pnsUnspecified; }
QString TPartyWork::PartyActivityCode() const { return FParty ? FParty->ActivityCode() : QString(); }
QString TPartyWork::PartyLAActivity() const { return FParty ? FParty->LAActivity() : QString(); }
bool TPartyWork::PartyExcluded() const { return FParty && FParty->Excluded(); }

// Routine rows

TAttendanceList* TPartyWork::StandardList(TRateClass Kind) const
{
    // This is where a rate class is tied to its standard list. For a class without one the result
    // is null, and the count methods below then return 0 or do nothing.
    switch (Kind) {
    case rcTC: return FStandardTelephoneCalls.get();
    case rcLO: return FStandardLetters.get();
    case rcLI: return FStandardLettersIn.get();
    case rcRLO: return FStandardRLetters.get();
    case rcEmail: return FStandardEMails.get();
    default: return nullptr;
    }
}

int TPartyWork::GetRoutineCount(TRateClass Kind, int WA) const
{
    TAttendanceList* List = StandardList(Kind);
    return List ? List->GetRoutineCount(WA) : 0;
}

int TPartyWork::GetRoutineCountExp(TRateClass Kind, int WA) const
{
    TAttendanceList* List = StandardList(Kind);
    return List ? List->GetRoutineCountExp(WA) : 0;
}

void TPartyWork::SetRoutineCount(TRateClass Kind, int WA, int Value)
{
    if (TAttendanceList* List = StandardList(Kind))
        List->SetRoutineCount(WA, Value);
}

int TPartyWork::SetRoutinePhaseCount(TRateClass Kind, int WA, int Value, int32_t Phase, const QString& TCode)
{
    TAttendanceList* List = StandardList(Kind);
    return List ? List->SetRoutinePhaseCount(WA, Value, Phase, false, TCode) : 0;
}

int TPartyWork::SetRoutineTaskActivityCount(TRateClass Kind, int WA, int Value, int32_t Phase,
                                            const QString& TskCode, const QString& ActCode)
{
    TAttendanceList* List = StandardList(Kind);
    return List ? List->SetRoutineTaskActivityCount(WA, Value, Phase, TskCode, ActCode, false) : 0;
}

QString TPartyWork::RoutineActivityCode() const { return FParty ? FParty->ActivityCode() : QString(); }

int TPartyWork::RoutinePartCount() const
{
    auto* Bill = dynamic_cast<TLinkedListBill*>(const_cast<TPartyWork*>(this)->FindOwner(u"TBill"));
    return Bill && Bill->LinkedParts() ? Bill->LinkedParts()->Count() : 0;
}

bool TPartyWork::RoutineCountsInPart(int PartIndex, int WA, int32_t Counts[5]) const
{
    auto* Bill = dynamic_cast<TLinkedListBill*>(const_cast<TPartyWork*>(this)->FindOwner(u"TBill"));
    TkrDataList* Parts = Bill ? Bill->LinkedParts() : nullptr;
    if (!Parts || !Parts->IndexInRange(PartIndex))
        return false;
    auto* Part = dynamic_cast<TPartyWorkPart*>(Parts->GetItem(PartIndex));
    // The other part's party work is found by this one's position in its list. That works only
    // while the party-work lists of the parts have the same order, as they do when position and
    // party index agree.
    TPartyWork* Other = Part && Part->PartPartyWork() ? Part->PartPartyWork()->PartyWork(ListIndex()) : nullptr;
    if (!Other)
        return false;
    // Counts is written only on the way to true; on false the caller's five values are untouched.
    // Position k belongs to the rate class TRoutine::Kinds[k].
    for (int k = 0; k < 5; ++k)
        Counts[k] = Other->GetRoutineCount(TRoutine::Kinds[k], WA);
    return true;
}

// Enhancements and export

TPartyWorkSchedules::~TPartyWorkSchedules() = default;
TPartyEnhancementLine::~TPartyEnhancementLine() = default;

void TPartyWork::EnhancementBreakdownEx(TkrObj* Item, TkrObj* Ob, TRateClass RC, const QString&,
                                        bool OverriddenOnly) const
{
    // An item that is not a bill line, or a party work without a party, ends the breakdown here,
    // and the part is not asked either.
    auto* Line = dynamic_cast<TPartyEnhancementLine*>(Item);
    if (!FParty || !Line)
        return;
    Currency Normal;
    Currency Overridden;
    bool Only = OverriddenOnly;
    // The values come back through the references. A false result ends the whole breakdown,
    // including the part's share further down.
    if (!FParty->EnhancementR()->CumulativeValue(RC, Normal, Overridden, Only))
        return;
    if (OverriddenOnly) {
        Line->SetPartyEnh(Overridden);
        // The override mark is set only for a positive overridden value and is not cleared here
        // otherwise.
        if (Overridden > Currency())
            Line->SetPartyEnhOverride(true);
    } else {
        Line->SetPartyEnh(Normal);
    }
    // The party's level is on the line by now; the part, one level up, then adds its own to the
    // same line.
    if (auto* Part = kr::NearestOwner<TAttendancePart>(this))
        Part->EnhancementBreakdownEx(Item, Ob, RC);
}

void TPartyWork::AttendanceCumulativeEnhancement(TRateClass RC, int WA, const TkrDate* Date, Currency& Normal,
                                                 Currency& Overridden, bool& OverriddenOnly) const
{
    if (!FParty)
        return;
    // The party works on the caller's own variables, and the part receives the same ones
    // afterwards. The order is therefore party, then part, and a false result keeps the part from
    // being asked.
    if (!FParty->EnhancementR()->CumulativeValue(RC, Normal, Overridden, OverriddenOnly))
        return;
    if (auto* Part = kr::NearestOwner<TAttendancePart>(this))
        Part->AttendanceCumulativeEnhancement(RC, WA, Date, Normal, Overridden, OverriddenOnly);
}

QString TPartyWork::AttendanceEnhancementComposition(TRateClass RC, int WA, const TkrDate* Date) const
{
    QString Result;
    // The part's text comes first and the party's line follows it. The part is asked even when
    // there is no party, unlike in the two methods above.
    if (auto* Part = kr::NearestOwner<TAttendancePart>(this))
        Result = Part->AttendanceEnhancementComposition(RC, WA, Date);
    if (FParty) {
        const QString Own = FParty->EnhancementR()->Composition(RC);
        if (!Own.isEmpty())
            Result += QStringLiteral("Party Enhancement: ") + Own + QStringLiteral("\r\n");
    }
    return Result;
}

void TPartyWork::AddExportingWork(TPartyWorkSchedules* Schedules) const
{
    // A party that is not exporting contributes nothing, whatever its lists hold.
    if (!Schedules || !FParty || !FParty->Exporting())
        return;
    // The lists are handed over in this order, empty ones included, so choosing what to do with an
    // empty list is left to AddWork.
    for (TkrList* List : {static_cast<TkrList*>(FAttendances.get()), static_cast<TkrList*>(FLongTelephoneCalls.get()),
                          static_cast<TkrList*>(FLongLetters.get()), static_cast<TkrList*>(FLongEMails.get()),
                          static_cast<TkrList*>(FLongLettersIn.get()), static_cast<TkrList*>(FPreparation.get()),
                          static_cast<TkrList*>(FStandardTelephoneCalls.get()),
                          static_cast<TkrList*>(FStandardLetters.get()), static_cast<TkrList*>(FStandardEMails.get()),
                          static_cast<TkrList*>(FStandardRLetters.get()),
                          static_cast<TkrList*>(FStandardLettersIn.get()),
                          static_cast<TkrList*>(FMiscellaneousAttendances.get()),
                          static_cast<TkrList*>(FDisbursements.get())})
        Schedules->AddWork(List);
}

// Version-2 party work

TPartyWorkPart::~TPartyWorkPart() = default;

// Fills this party work from a version-2 record: first the party, then the attendances of each
// rate entry, then the disbursements. Problems are added to Errors. A return before the end leaves
// whatever has been converted so far in place.
void TPartyWork::ConvertKR2File(const KR2DisbBill& Bill, const EnhObj& BillEnhancement, const PartyWorkObj& Source,
                                QStringList& Errors, QStringList&, const QList<IndiVidualEnhObj>* Enhancements)
{
    FParty = nullptr;
    auto* Owner = dynamic_cast<TPartyBill*>(FindOwner(u"TBill"));
    if (!Owner || !Owner->PartyList()) {
        Errors << QStringLiteral("Unexpected error converting party work.");
        return;
    }
    SetPartyIndex(Source.PartyNameindex);
    // A missing party is reported but does not stop the import; the steps that need one test
    // FParty again.
    if (!FParty)
        Errors << QStringLiteral("Unable to assign party to party work with index ") + QString::number(Source.PartyNameindex);
    // The position in PartyRateList is used below as the work assignment index, so a different
    // number of fee earners would charge work to the wrong person. A negative count from the bill
    // skips this test.
    if (Owner->PartyBillFeeEarnerCount() >= 0 && Owner->PartyBillFeeEarnerCount() != Source.PartyRateList.size()) {
        Errors << QStringLiteral("Error - The number of party rate objects is not the same as the number of fee "
                                 "earners. Aborting conversion.");
        return;
    }
    auto* Part = dynamic_cast<TPartyWorkPart*>(FindOwner(u"TPart"));
    TGridItem* Step = nullptr;
    // The work of a party marked as advocacy goes to a new step of the part instead of this
    // object's own lists.
    if (FParty && FParty->KR2Advocacy() && Part)
        Step = Part->AddAdvocacyStep(QStringLiteral("Created on the import of a party named ") + FParty->Description()
                                     + QStringLiteral(" which was set to \"Treat As Advocacy\" in the Karvell 2 file."));
    TAttendanceList* StepAtts = Step ? Part->StepAttendances(Step) : nullptr;

    auto Convert = [&](TAttendanceList* List, const LongAttsObj& Old, int WA, TRateClass RC, int32_t Time,
                       bool WithEnhancement) {
        // When there is a step, its list replaces whichever list the caller names, so all four
        // kinds of old work end up together there.
        auto* A = dynamic_cast<TAttendance*>((StepAtts ? StepAtts : List)->Add(nullptr, -1));
        if (!A)
            return;
        if (Old.Date > 0)
            A->DateF()->SetDate(Old.Date);
        else
            A->SetDate(Old.PartDate);
        A->SetDescription(Old.Desc);
        A->SetTime(Time);
        if (WithEnhancement && Enhancements) {
            TEnhancementItem* Enh = A->EnhancementW();
            // Old.Enh counts from 1, so 3 takes entry 2 of the list. The value -1 excludes the
            // enhancement, while 0 or a number beyond the list leaves the new attendance's
            // enhancement as it was.
            if (Old.Enh == -1)
                Enh->SetExclude(BillEnhancement.DontExcludeFE ? eeYes : eeAlways);
            else if (Old.Enh > 0 && Old.Enh <= Enhancements->size())
                Enh->SetSingleEnhValue(Currency::FromPounds((*Enhancements)[Old.Enh - 1].EnhAmount));
            A->SaveEnhancement();
        }
        A->SetWorkAssignmentIndex(WA);
        A->SetRateClass(RC);
        if (FParty)
            A->SetLAActivity(FParty->Code());
        A->SetExcluded(Old.Exclude);
        A->SetEstimated(Old.Estimated);
        A->SetAdditionalInfo(Old.AdditionalInfo);
        if (WithEnhancement)
            A->SetCreationDate(Old.NaturalOrder);
    };
    auto FirstCurrent = [](TAttendanceList* List) {
        // With an advocacy step the named list may have received nothing, so the count is tested
        // before an item is made current.
        if (List->Count() > 0)
            List->SetCurrentItemIndex(0);
    };
    for (int w = 0; w < Source.PartyRateList.size(); ++w) {
        const PartyRateObj& Rates = Source.PartyRateList[w];
        for (const LongAttsObj& Old : Rates.AttsList) {
            // Asked before every item so that a long import can be stopped midway. Items already
            // converted remain, and the disbursements are not reached.
            if (UI->AbortLoad())
                return;
            Convert(FAttendances.get(), Old, w, rcPreparation, Old.Time, true);
        }
        FirstCurrent(FAttendances.get());
        for (const LongAttsObj& Old : Rates.LongTCList) {
            if (UI->AbortLoad())
                return;
            Convert(FLongTelephoneCalls.get(), Old, w, rcPreparation, Old.Time, true);
        }
        FirstCurrent(FLongTelephoneCalls.get());
        for (const ExtraObj& Old : Rates.ExtraList) {
            if (UI->AbortLoad())
                return;
            // One old record can become two attendances: Time 30 with TWTime 12 gives a
            // preparation item of 30 and an rcTW item of 12, the second without enhancement. A
            // record with no time at all is kept when it has a description and dropped when it has
            // none.
            if (Old.Time > 0 || (Old.TWTime == 0 && !Old.Desc.isEmpty()))
                Convert(FMiscellaneousAttendances.get(), Old, w, rcPreparation, Old.Time, true);
            if (Old.TWTime > 0)
                Convert(FMiscellaneousAttendances.get(), Old, w, rcTW, Old.TWTime, false);
        }
        FirstCurrent(FMiscellaneousAttendances.get());
    }
    // Disbursements follow the same rule as the attendances: to the step when there is one, else
    // to this party work.
    TDisbursementList* Disbs = Step ? Part->StepDisbursements(Step) : FDisbursements.get();
    Disbs->ConvertKR2DisbList(Bill, Source.DisbsList, QString());
    if (Step) {
        // A step that received neither attendances nor disbursements is removed again, so an
        // advocacy party without work leaves no empty step behind.
        if (StepAtts->Count() == 0 && Part->StepDisbursements(Step)->Count() == 0)
            Part->DeleteStep(Step);
        else if (StepAtts->Count() > 0)
            StepAtts->SetCurrentItemIndex(0);
    }
}

// Party-work list

const TkrClassInfo& TPartyWorkList::StaticClass()
{
    static const TkrClassInfo Info{"TPartyWorkList", &TkrDataList::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TPartyWorkList::ClassType() const { return StaticClass(); }

TPartyWorkList::TPartyWorkList(TGridObject* AParent, TkrDataType ListDataType, bool OwnsObjects)
    : TkrDataList(AParent, ListDataType, OwnsObjects)
{
}

TPartyWork* TPartyWorkList::PartyWork(int Index) const
{
    // Null covers both a position outside the list and an item of another class, which is why the
    // loops below test every result.
    return IndexInRange(Index) ? dynamic_cast<TPartyWork*>(GetItem(Index)) : nullptr;
}

void TPartyWorkList::SetCurrentItemIndex(int Value)
{
    LinkedUI->BeginUpdate();
    try {
        // With FUpdatingLists set, only this list's own index moves. Otherwise the change is
        // handed to the bill, or made here directly when there is no bill.
        if (FUpdatingLists) {
            TkrDataList::SetCurrentItemIndex(Value);
        } else if (auto* Bill = dynamic_cast<TLinkedListBill*>(FindOwner(u"TBill"))) {
            Bill->UpdateCurrentPartyWork(Value);
            // The qualified call runs the base version even if the party list overrides it, so
            // selecting the party does not start another round of selection changes.
            if (auto* PB = dynamic_cast<TPartyBill*>(Bill); PB && PB->PartyList())
                PB->PartyList()->TkrDataList::SetCurrentItemIndex(Value);
        } else {
            TkrDataList::SetCurrentItemIndex(Value);
        }
    } catch (...) {
        // Each BeginUpdate needs its EndUpdate, on the exception path too.
        LinkedUI->EndUpdate();
        throw;
    }
    LinkedUI->EndUpdate();
}

void TPartyWorkList::StorePartyIndices()
{
    // Afterwards party work i belongs to party i. Each call looks its party up at once, so the
    // bill's party list must already be in its final order.
    for (int i = 0; i < Count(); ++i)
        if (TPartyWork* PW = PartyWork(i))
            PW->SetPartyIndex(i);
}

void TPartyWorkList::AssignEx(const TPartyWorkList* Source, bool CreateContingentPhases)
{
    auto* Bill = dynamic_cast<TPartyBill*>(FindOwner(u"TBill"));
    if (!Source || !Bill)
        return;
    for (int i = 0; i < Source->Count(); ++i) {
        TPartyWork* From = Source->PartyWork(i);
        // Party works without work are passed over before the bill is asked about their party.
        // Disbursements alone count as work here.
        if (!From || !From->Party() || !From->HasWork(false, QString(), true))
            continue;
        // The party is matched within this bill, and its position is then used as a position in
        // this list, which relies on party work i belonging to party i. A position with no party
        // work is skipped.
        const int Position = Bill->PartyIndexOf(From->Party()->Description(), From->Party(), true);
        if (TPartyWork* Into = PartyWork(Position))
            Into->AssignEx(From, CreateContingentPhases);
    }
}

Currency TPartyWorkList::TotalAmount(bool FloatingWorkDone, bool FloatingNonWorkDone) const
{
    Currency Sum;
    for (int i = 0; i < Count(); ++i) {
        TPartyWork* PW = PartyWork(i);
        if (!PW || !PW->Party())
            continue;
        bool Counts = false;
        // Work in the party section counts whatever the flags say, and each group of other
        // positions has its own flag. With 100 in the section, 40 after the documents and 25 after
        // the costs, FloatingWorkDone alone gives 140. A position that is not listed adds nothing.
        switch (PW->Party()->PartyPosition()) {
        case ppPartySection: Counts = true; break;
        case ppAfterDocuments:
        case ppAfterTW: Counts = FloatingWorkDone; break;
        case ppAfterProc:
        case ppAfterWorkDone:
        case ppAfterDisbs:
        case ppAfterSF:
        case ppAfterCosts:
        case ppBeforeProc: Counts = FloatingNonWorkDone; break;
        default: break;
        }
        if (Counts)
            Sum += PW->TotalAmount();
    }
    return Sum;
}

void RegisterWorkClasses()
{
    // The model classes are registered from here as well, ahead of the work classes, so one call
    // to this function covers both.
    RegisterModelClasses();
    kr::RegisterClass(TPartyWork::StaticClass());
    kr::RegisterClass(TVAT::StaticClass());
    kr::RegisterClass(TLimitation::StaticClass());
    kr::RegisterClass(TSummaryAssessmentDetails::StaticClass());
    RegisterPeopleClasses();
    RegisterDisbursementClasses();
    RegisterAttendanceClasses();
    kr::RegisterClass(TCosts::StaticClass());
    kr::RegisterClass(TCDFee::StaticClass());
    kr::RegisterClass(TCostsOb::StaticClass());
    kr::RegisterClass(TTW::StaticClass());
}

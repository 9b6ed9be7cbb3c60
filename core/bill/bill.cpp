/*
 * Holds a bill's people, parts, parties, rates and budget phases together, and loads, stores,
 * copies and merges them. Work points at people by position: an assignment index leads to an
 * assignment, its link to a fee earner or counsel, and the fee earner's category index to both the
 * category and the rate line in a part, so these lists must keep matching positions. Party work
 * follows the party list in the same way, kept in step by the PartyList calls. Loading reads the
 * members in a fixed order and then repairs what older files held. While an assignment lookup is
 * alive on the thread, it answers the step from assignment to fee earner.
 */
#include "core/bill/bill.h"
#include "core/bill/assignmentlookup.h"

#include "core/bill/budgetphase.h"
#include "core/bill/narrativetabs.h"
#include "core/bill/part.h"
#include "core/bill/partwalk.h"
#include "core/bill/periodenh.h"
#include "core/framework/ownercast.h"
#include "core/model/casedetails.h"
#include "core/framework/karvell.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"
#include "core/work/attendanceui.h"
#include "core/work/disbursementlist.h"
#include "core/framework/prompt.h"
#include "core/model/category.h"
#include "core/model/linkedlist.h"
#include "core/work/enhancementsettings.h"
#include "core/model/claim1olderdata.h"
#include "core/work/workassignment.h"
#include "core/work/attendance.h"
#include "core/work/partywork.h"
#include "core/model/workhub.h"
#include "reference/codetables/phasetaskactivity.h"

// The parts look for their bill with FindOwner under this same name, so the two spellings must
// agree.
const TkrClassInfo& TBill::StaticClass()
{
    return kr::ClassInfoFor<TBill, TKRGlobal>("TBill");
}
const TkrClassInfo& TBill::ClassType() const { return StaticClass(); }

TBill::TBill(TGridObject* aParent)
    : TKRGlobal(aParent), FParts(std::make_unique<TkrLinkedList>(this, dtParts, true)),
      FParties(std::make_unique<TkrLinkedList>(this, dtParties, true)),
      FCategories(std::make_unique<TkrLinkedList>(this, dtCategories, true)),
      FVAT(std::make_unique<TVAT>(this)), FCaseDetails(std::make_unique<TCaseDetails>(this)),
      FFeeEarners(std::make_unique<TkrLinkedList>(this, dtFeeEarners, true)),
      FCounsel(std::make_unique<TkrLinkedList>(this, dtCounsel, true)),
      FWorkAssignments(std::make_unique<TkrLinkedList>(this, dtWorkAssignments, true)),
      FCounselAssignments(std::make_unique<TkrLinkedList>(this, dtCounselAssignments, true)),
      FSuccessFees(std::make_unique<TkrLinkedList>(this, dtSuccessFees, true)),
      FEnhancement(std::make_unique<TEnhancementSettings>(this))
{
    BillCreateStoredForm();
    FRatesByCategoryList = std::make_unique<TkrList>(this, dtRates, false);
    CreateBillLists();
    FCostsBudgetPhases = std::make_unique<TkrDataList>(this, dtCostsBudgetPhases, true);
    FOpponentBudgets = std::make_unique<TkrDataList>(this, dtOpponentBudgets, true);
    // Only the bill's own budget starts with the standard phases; the opponents' list starts
    // empty.
    CreateDefaultPhases(FCostsBudgetPhases.get());
    FNarrativeTabs = std::make_unique<TNarrativeTabs>(this);
    WorkUI->ResetLastEntryNo();
}

// The order is fixed here instead of being left to the members: the rate view and the pending
// lists go first, then the parts, then the people and assignments that their work points to. reset
// empties the pointer before it deletes, so a call back into the bill during a list's removal
// finds null for that list.
TBill::~TBill()
{
    // Set before anything goes: from here WorkRemovedForWA returns at once.
    FClosingBill = true;
    FExportOptions.reset();
    // The rate view refers to rate lines held by the parts, so it goes while they still stand.
    FRatesByCategoryList.reset();
    for (auto& List : FBillLists)
        List.reset();
    FNarrativeTabs.reset();
    FPendingAtts.reset();
    FPendingDisbs.reset();
    FOpponentBudgets.reset();
    FCostsBudgetPhases.reset();
    FParts.reset();
    FParties.reset();
    FCategories.reset();
    FVAT.reset();
    FCaseDetails.reset();
    FFeeEarners.reset();
    FCounsel.reset();
    FWorkAssignments.reset();
    FCounselAssignments.reset();
    FSuccessFees.reset();
    FEnhancement.reset();
}

// The name must match exactly, capitals included, unlike the names of people and parties.
int TBill::CategoryIndex(const QString& CatName) const
{
    for (int i = 0; i < FCategories->Count(); ++i)
        if (auto* Cat = kr::OwnerCast<TCategory>(FCategories->GetItem(i)); Cat && Cat->Description() == CatName)
            return i;
    return -1;
}

TCategory* TBill::CategoryAt(int Position) const
{
    if (Position < 0 || Position >= FCategories->Count())
        return nullptr;
    return kr::OwnerCast<TCategory>(FCategories->GetItem(Position));
}

void TBill::SetSetAdditionalinfo(TSetAdditionalInfo Value) { SetField(FSetAdditionalinfo, Value); }
void TBill::SetNoCodesForBlankDescriptions(bool Value) { SetField(FNoCodesForBlankDescriptions, Value); }

TCategory* TBill::Category(const QString& CatName) const
{
    const int Index = CategoryIndex(CatName);
    return Index < 0 ? nullptr : kr::OwnerCast<TCategory>(FCategories->GetItem(Index));
}

// Falls back to the text it was given, both for an unknown category and for a Which other than 1,
// 2 or 3.
QString TBill::CategoryDescriptionByName(const QString& Name, int Which) const
{
    const TCategory* Cat = Category(Name);
    if (!Cat)
        return Name;
    switch (Which) {
    case 1: return Cat->Description();
    case 2: return Cat->Description2();
    case 3: return Cat->Description3();
    default: return Name;
    }
}

// Rates are read from the list the part uses, which can be another part's. The rate line stands at
// the position of its category, the order ValidatePartRates keeps.
TRates* TBill::FindRates(int PartPosition, int CategoryPosition) const
{
    if (!FParts->IndexInRange(PartPosition))
        return nullptr;
    auto* Part = kr::OwnerCast<TPart>(FParts->GetItem(PartPosition));
    TkrDataList* Rates = Part ? Part->UsingRates() : nullptr;
    if (!Rates || !Rates->IndexInRange(CategoryPosition))
        return nullptr;
    return kr::OwnerCast<TRates>(Rates->GetItem(CategoryPosition));
}

int TBill::CategoryPartCount() const { return FParts->Count(); }

// Works on the part's own list, not the one it borrows. True says that the position exists; Rates
// can still be null when the item there is of another class.
bool TBill::CategoryPartRates(int PartIndex, int Position, TRates*& Rates) const
{
    Rates = nullptr;
    auto* Part = FParts->IndexInRange(PartIndex) ? kr::OwnerCast<TPart>(FParts->GetItem(PartIndex)) : nullptr;
    if (!Part || !Part->Rates()->IndexInRange(Position))
        return false;
    Rates = kr::OwnerCast<TRates>(Part->Rates()->GetItem(Position));
    return true;
}

// Fills gaps only: where Into's rates in a part are zero they take From's, so 0 against 200
// becomes 200 and 150 against 200 stays 150. Both categories must still be in the list, since
// their positions find the rate lines.
void TBill::UpdateRatesOnMergeCategories(TCategory* Into, TCategory* From)
{
    const int IntoPosition = FCategories->IndexOf(Into);
    const int FromPosition = FCategories->IndexOf(From);
    for (int i = 0; i < FParts->Count(); ++i) {
        TRates* IntoRates = nullptr;
        TRates* FromRates = nullptr;
        if (!CategoryPartRates(i, IntoPosition, IntoRates) || !CategoryPartRates(i, FromPosition, FromRates) ||
            !IntoRates || !FromRates || !IntoRates->AreZero())
            continue;
        IntoRates->AssignEx(FromRates);
        // The copy comes from From's line, so the category is set to Into afterwards.
        IntoRates->SetCategory(Into);
    }
}

// People and their assignments

namespace {

// The list itself must not be null here; the helpers that may meet a missing list test it before
// calling.
template <class T>
T* BillItemAt(TkrDataList* List, int Index)
{
    return List->IndexInRange(Index) ? kr::OwnerCast<T>(List->ItemAt(Index)) : nullptr;
}

// The first assignment of the list linked to the position; -1 when none.
int BillAssignmentOf(TkrDataList& Assignments, int Position)
{
    // Without this test a failed search would match an assignment whose link is -1.
    if (Position < 0)
        return -1;
    for (int i = 0; i < Assignments.Count(); ++i)
        if (const auto* A = kr::OwnerCast<TGenericAssignment>(Assignments.ItemAt(i)); A && A->LinkedIndex() == Position)
            return i;
    return -1;
}

// The search ends at the first person of the name: if that one has no assignment the answer is -1,
// even when a namesake further on has one.
int BillFindAssignment(TkrDataList& People, TkrDataList& Assignments, const QString& Name)
{
    for (int i = 0; i < People.Count(); ++i)
        if (const auto* W = kr::OwnerCast<TKRWork>(People.GetItem(i));
            W && W->Description().compare(Name, Qt::CaseInsensitive) == 0)
            return BillAssignmentOf(Assignments, i);
    return -1;
}

// 0 sound; 1 a link to no one; 2 two assignments link the same person.
int BillCheckAssignments(TkrDataList& Assignments, int PeopleCount)
{
    std::vector<bool> Linked(static_cast<size_t>(std::max(PeopleCount, 0)), false);
    // The first fault met decides. Links 0, 2, 0 give 2 when there are three people, and 1 when
    // there are two, because position 2 is then outside the list.
    for (int i = 0; i < Assignments.Count(); ++i) {
        const auto* A = kr::OwnerCast<TGenericAssignment>(Assignments.GetItem(i));
        if (!A)
            continue;
        const int32_t Index = A->LinkedIndex();
        if (Index < 0 || Index >= PeopleCount)
            return 1;
        if (Linked[static_cast<size_t>(Index)])
            return 2;
        Linked[static_cast<size_t>(Index)] = true;
    }
    return 0;
}

} // namespace

int TBill::FindWAIndex(const QString& FEName) const
{
    return BillFindAssignment(*FFeeEarners, *FWorkAssignments, FEName);
}

int TBill::FindCAIndex(const QString& CounselName) const
{
    return BillFindAssignment(*FCounsel, *FCounselAssignments, CounselName);
}

QString TBill::FeeEarnerName(int FEIndex) const
{
    // Outside the list the name is empty: every lookup of assignments and
    // people answers a bad position without raising.
    auto* FE = BillItemAt<TFeeEarner>(FFeeEarners.get(), FEIndex);
    return FE ? FE->Description() : QString();
}

int TBill::AddFeeEarnerCategory(const QString& Name, bool CLS)
{
    auto* Cat = kr::OwnerCast<TCategory>(FCategories->Add(nullptr, -1));
    if (!Cat)
        return -1;
    Cat->SetDescription(Name);
    if (CLS)
        Cat->SetCLS(true);
    return FCategories->IndexOf(Cat);
}

bool TBill::FeeEarnerHasWork(TFeeEarner* FE, bool ExportOnly)
{
    if (!FE)
        return false;
    // The cache keeps two answers per fee earner, one for any work and one for exported work: 1 is
    // yes, 0 is no, and any other value means not known yet.
    const int32_t Cached = FE->HasWorkCache(ExportOnly);
    if (Cached == 1)
        return true;
    if (Cached == 0)
        return false;
    // A fee earner without an assignment is answered without filling the cache, so nothing has to
    // be reset when an assignment turns up.
    const int WA = FindWAIndex(FE->Description());
    if (WA < 0)
        return false;
    bool Result = false;
    for (TPart* Part : kr::PartsOf(*FParts))
        if (Part->FeeEarnerActive(WA, ExportOnly)) {
            Result = true;
            break;
        }
    // Both outcomes are kept and later calls rely on them, so work that enters or leaves must be
    // reported through WorkAddedForWA or WorkRemovedForWA.
    FE->SetHasWorkCache(ExportOnly, Result ? 1 : 0);
    return Result;
}

// Not cached: each call walks the parts until one has work for the counsel, who is matched by
// name.
bool TBill::CounselHasWork(TCounsel* Counsel, bool ExportOnly, bool CheckJuniorEvents, bool CheckLeaderEvents)
{
    if (!Counsel)
        return false;
    for (TPart* Part : kr::PartsOf(*FParts))
        if (Part->CounselActive(Counsel->Description(), ExportOnly, CheckJuniorEvents, CheckLeaderEvents))
            return true;
    return false;
}

void TBill::ResetHasWorkCaches()
{
    for (int i = 0; i < FFeeEarners->Count(); ++i)
        if (auto* FE = kr::OwnerCast<TFeeEarner>(FFeeEarners->GetItem(i)))
            FE->ResetHasWorkCache();
}


int TBill::CheckWorkAssignments() const { return BillCheckAssignments(*FWorkAssignments, FFeeEarners->Count()); }

int TBill::CheckCounselAssignments() const { return BillCheckAssignments(*FCounselAssignments, FCounsel->Count()); }

// Counsel are checked only when the work assignments are sound, so one fault is reported at a
// time. The number alone does not say which side failed; the message does.
int TBill::ValidateAssignments(bool Warn)
{
    int Result = CheckWorkAssignments();
    bool Counsel = false;
    if (Result == 0) {
        Result = CheckCounselAssignments();
        Counsel = true;
    }
    if (Result != 0 && Warn) {
        QString Detail;
        if (!Counsel)
            Detail = Result == 1 ? QStringLiteral("Work is assigned to a non-existent fee earner.")
                                 : QStringLiteral("A fee earner has work assigned to it from more than one source.");
        else
            Detail = Result == 1 ? QStringLiteral("Work is assigned to a non-existent Counsel.")
                                 : QStringLiteral("A Counsel has work assigned to it from more than one source.");
        Prompt().ShowMessage(
            QStringLiteral("The program has detected a problem with the assignment of work to fee earners/counsel. "
                           "The file may be unstable. You should consider reverting to a previous version or at "
                           "the very least checking the work recorded is exporting correctly.\r\n\r\n"
                           "Error details: ")
                + Detail,
            TPromptKind::Warning);
    }
    return Result;
}

TCounsel* TBill::CounselFromCA(int CA) const
{
    const auto* A = BillItemAt<TCounselAssignment>(FCounselAssignments.get(), CA);
    return A ? BillItemAt<TCounsel>(FCounsel.get(), A->COunselIndex()) : nullptr;
}

// On false the two flags keep the values the caller gave them.
bool TBill::CounselFromCA(int CA, bool& IsCLS, bool& IsLeader) const
{
    const TCounsel* C = CounselFromCA(CA);
    if (!C)
        return false;
    IsCLS = C->CLS();
    IsLeader = C->Leader();
    return true;
}

// Tells two failures apart: a position outside the assignments is "Unassigned", while an
// assignment at position 7 that leads to no counsel reads "Unassigned Work #7".
QString TBill::CounselNameFromCA(int CA) const
{
    if (!FCounselAssignments->IndexInRange(CA))
        return QStringLiteral("Unassigned");
    if (const TCounsel* C = CounselFromCA(CA))
        return C->Description();
    return QStringLiteral("Unassigned Work #") + QString::number(CA);
}

bool TBill::AddCounselNamed(const QString& Name)
{
    // Adding to the counsel list gives the new counsel its assignment.
    auto* C = kr::OwnerCast<TCounsel>(FCounsel->Add(nullptr, -1));
    if (!C)
        return false;
    C->SetDescription(Name);
    return true;
}

int TBill::CAIndex(const QString& Name, int SourceCA, TDisbursementBill* SourceBill)
{
    // These are texts that the name lookups give when there is no counsel; taking them as names
    // would create a counsel called "Unassigned".
    if (Name.isEmpty() || Name == QLatin1String("Unidentified Counsel") || Name == QLatin1String("Unassigned"))
        return -1;
    if (const int Found = FindCAIndex(Name); Found >= 0)
        return Found;
    auto* C = kr::OwnerCast<TCounsel>(FCounsel->Add(nullptr, -1));
    if (!C)
        return -1;
    const auto* Source = dynamic_cast<TBill*>(SourceBill);
    if (const TCounsel* From = Source ? Source->CounselFromCA(SourceCA) : nullptr)
        C->Assign(From);
    else
        C->SetDescription(Name);
    // Looked up by the description the new counsel ended with, which a copy may have made
    // different from Name.
    return FindCAIndex(C->Description());
}

void TBill::SetCounselIndex(TDisbursement& Disb, bool CLS, Currency SFPercentage, const QString& SFName,
                            const QString&)
{
    // The success-fee name is preferred; when it is missing or comes out as no more than
    // "Counsel", the name is taken from the disbursement's description.
    QString Name = SFName.isEmpty() ? QString() : ParseCounselsName(SFName);
    if (Name.isEmpty() || Name == QLatin1String("Counsel"))
        Name = ParseCounselsName(Disb.Description());
    for (int i = 0; i < FCounsel->Count(); ++i) {
        const auto* C = kr::OwnerCast<TCounsel>(FCounsel->GetItem(i));
        // The name alone is not enough: the same name with another CLS flag or success fee
        // percentage becomes a separate counsel.
        if (!C || C->CLS() != CLS || C->SuccessFeePercentage() != SFPercentage)
            continue;
        const QString& Known = C->Description();
        // Either name may contain the other, so a surname matches the full name, and a counsel
        // stored below with " (CLS)" added is found again by the plain name.
        if (Known.compare(Name, Qt::CaseInsensitive) == 0 || Known.contains(Name, Qt::CaseInsensitive)
            || Name.contains(Known, Qt::CaseInsensitive)) {
            Disb.LinkCounselForConversion(BillAssignmentOf(*FCounselAssignments, i));
            return;
        }
    }
    const bool Leader = Disb.LeadingCounsel();
    auto* C = kr::OwnerCast<TCounsel>(FCounsel->Add(nullptr, -1));
    if (!C)
        return;
    C->SetDescription(CLS ? Name + QStringLiteral(" (CLS)") : Name);
    C->SetExportDescription(Name);
    C->SetLeader(Leader);
    C->SetCLS(CLS);
    C->SetSuccessFeePercentage(SFPercentage);
    Disb.LinkCounselForConversion(BillAssignmentOf(*FCounselAssignments, FCounsel->IndexOf(C)));
}

// The first fee earner speaks for the bill; with no fee earner or no category the answer is false.
bool TBill::GetDefaultIsCLS() const
{
    const auto* FE = BillItemAt<TFeeEarner>(FFeeEarners.get(), 0);
    const TCategory* Cat = FE ? CategoryAt(FE->CategoryIndex()) : nullptr;
    return Cat && Cat->CLS();
}

// Adds to the sums already there, so a second call for the same fee counts it twice. An assignment
// that leads to no counsel changes nothing.
void TBill::AddCounselAssessedClaim1(int CA, Currency Amount, Currency Vat)
{
    if (TCounsel* C = CounselFromCA(CA)) {
        C->SetAssessedClaim1Costs(C->AssessedClaim1Costs() + Amount);
        C->SetAssessedClaim1Vat(C->AssessedClaim1Vat() + Vat);
    }
}

// Count includes the excluded parts: three parts on the fee, one of them excluded, give 3 and 1.
void TBill::SuccessFeeParts(int Position, int& Count, int& ExcludedCount) const
{
    Count = 0;
    ExcludedCount = 0;
    for (int i = 0; i < FParts->Count(); ++i)
        if (const auto* Part = dynamic_cast<const TPart*>(FParts->GetItem(i));
            Part && Part->SuccessFeeAssignment() == Position) {
            ++Count;
            if (Part->Excluded())
                ++ExcludedCount;
        }
}

// Parties and their party work

namespace {

// Every part's party work at the party's position.
template <class F>
bool BillAllPartyWork(const TkrDataList& Parts, int PartyIndex, F Test)
{
    // A part with no party work at the position does not count against the answer, so a bill with
    // none at all gives true.
    for (TPart* Part : kr::PartsOf(Parts))
        if (TPartyWork* PW = Part->PartyWorkAt(PartyIndex); PW && !Test(*PW))
            return false;
    return true;
}

} // namespace

void TBill::ReplacePartyCodes(const QString& PartyName, const QString& NewActivity, const QString& OldActivity)
{
    for (TPart* Part : kr::PartsOf(*FParts))
        for (int i = 0; i < Part->PartyWork()->Count(); ++i) {
            TPartyWork* PW = Part->PartyWork()->PartyWork(i);
            // The party is matched by its exact name, the old activity code ignoring case.
            if (!PW || !PW->Party() || PW->Party()->Description() != PartyName)
                continue;
            // The preparation, miscellaneous and standard lists are not visited here.
            for (TAttendanceList* List : {PW->Attendances(), PW->LongTelephoneCalls(), PW->LongLetters(),
                                          PW->LongEmails(), PW->LongLettersIn()})
                for (int n = 0; n < List->Count(); ++n)
                    if (TAttendance* A = List->Attendance(n);
                        A && A->LAActivity().compare(OldActivity, Qt::CaseInsensitive) == 0)
                        A->SetLAActivity(NewActivity);
        }
}

bool TBill::PartyWorkHasSamePhases(int PartyIndex, int32_t Phase) const
{
    return BillAllPartyWork(*FParts, PartyIndex, [&](TPartyWork& PW) { return PW.HasSamePhases(Phase); });
}

bool TBill::PartyWorkHasSameTasks(int PartyIndex, const QString& Task) const
{
    return BillAllPartyWork(*FParts, PartyIndex, [&](TPartyWork& PW) { return PW.HasSameTasks(Task); });
}

bool TBill::PartyWorkHasSameActivities(int PartyIndex, const QString& Activity) const
{
    return BillAllPartyWork(*FParts, PartyIndex, [&](TPartyWork& PW) { return PW.HasSameActivities(Activity); });
}

bool TBill::PartyWorkHasSameN260Values(int PartyIndex, TPartyN260Section Value) const
{
    return BillAllPartyWork(*FParts, PartyIndex, [&](TPartyWork& PW) { return PW.HasSameN260Values(Value); });
}

void TBill::UpdatePartyPTA(int PartyIndex, bool DoPhase, bool DoTask, bool DoActivity, int32_t FromPhase,
                           int32_t ToPhase, const QString& FromTask, const QString& ToTask,
                           const QString& FromActivity, const QString& ToActivity)
{
    for (TPart* Part : kr::PartsOf(*FParts))
        if (TPartyWork* PW = Part->PartyWorkAt(PartyIndex))
            PW->UpdatePTA(DoPhase, DoTask, DoActivity, FromPhase, ToPhase, FromTask, ToTask, FromActivity, ToActivity);
}

void TBill::UpdatePartyN260(int PartyIndex, int32_t FromValue, int32_t ToValue)
{
    for (TPart* Part : kr::PartsOf(*FParts))
        if (TPartyWork* PW = Part->PartyWorkAt(PartyIndex))
            PW->UpdateN260(FromValue, ToValue);
}

// Uses positions in the party list to find both sides in each part, so it has to run before the
// From party leaves that list.
void TBill::MergePartyWork(int Into, int From)
{
    for (TPart* Part : kr::PartsOf(*FParts)) {
        TPartyWork* Own = Part->PartyWorkAt(Into);
        TPartyWork* Other = Part->PartyWorkAt(From);
        if (Own && Other)
            Own->Merge(Other);
    }
}

// A party already known by name is returned as it stands; the template Party is used only for a
// new one.
int TBill::PartyIndexOf(const QString& Name, TParty* Party, bool Create)
{
    for (int i = 0; i < FParties->Count(); ++i)
        if (auto* P = kr::OwnerCast<TParty>(FParties->GetItem(i)); P && P->Description().compare(Name, Qt::CaseInsensitive) == 0)
            return i;
    if (!Create)
        return -1;
    auto* New = kr::OwnerCast<TParty>(FParties->Add(nullptr, -1));
    if (!New)
        return -1;
    // The new party counts with no shortcut while the template's is
    // looked for, so a template without one takes the next free one.
    const int32_t Wanted = Party ? Party->ShortCut() : -1;
    if (Party)
        New->Assign(Party);
    else
        New->SetDescription(Name);
    // -1 means the template has no shortcut, which is treated like one already taken: both get the
    // next free one. A template shortcut of 3 that nobody else has stays 3.
    bool Used = Wanted == -1;
    for (int i = 0; i < FParties->Count() && !Used; ++i)
        if (auto* P = kr::OwnerCast<TParty>(FParties->GetItem(i)); P && P != New && P->ShortCut() == Wanted)
            Used = true;
    New->SetShortCut(Used ? NextPartyShortcut() : Wanted);
    return FParties->IndexOf(New);
}

// Each part holds one party work per party, at the party's position. A new party therefore opens a
// place at the same index in each part, and the stored indices are renewed before the routine
// phase is set up.
void TBill::PartyListAdded(int Index)
{
    for (TPart* Part : kr::PartsOf(*FParts)) {
        auto* PW = kr::OwnerCast<TPartyWork>(Part->PartyWork()->Add(nullptr, Index));
        Part->PartyWork()->StorePartyIndices();
        if (PW)
            PW->InitialiseRoutinePhase();
    }
}

void TBill::PartyListDeleted(int Index, bool FreeMem)
{
    for (TPart* Part : kr::PartsOf(*FParts)) {
        if (Part->PartyWork()->IndexInRange(Index))
            Part->PartyWork()->Delete(Index, FreeMem);
        Part->PartyWork()->StorePartyIndices();
    }
    UI->InitialiseObjects();
}

void TBill::PartyListMoved(int MoveFrom, int MoveTo)
{
    for (TPart* Part : kr::PartsOf(*FParts)) {
        if (Part->PartyWork()->IndexInRange(MoveFrom) && Part->PartyWork()->IndexInRange(MoveTo))
            Part->PartyWork()->MoveItem(MoveFrom, MoveTo, false);
        Part->PartyWork()->StorePartyIndices();
        LinkedUI->RefreshParties();
    }
}

void TBill::PartyListSwapped(int Item1, int Item2)
{
    for (TPart* Part : kr::PartsOf(*FParts)) {
        if (Part->PartyWork()->IndexInRange(Item1) && Part->PartyWork()->IndexInRange(Item2))
            Part->PartyWork()->SwapItems(Item1, Item2);
        Part->PartyWork()->StorePartyIndices();
    }
}

void TBill::PartyListCleared()
{
    for (TPart* Part : kr::PartsOf(*FParts))
        Part->PartyWork()->Clear();
}

// Gives a part its party work in the order of the parties. The index is set by hand on each item
// as it is added, before its routine phase is set up.
void TBill::AddPartyWorkToPart(TLinkedPart* LinkedPart)
{
    auto* Part = dynamic_cast<TPart*>(LinkedPart);
    if (!Part)
        return;
    for (int i = 0; i < FParties->Count(); ++i)
        if (auto* PW = kr::OwnerCast<TPartyWork>(Part->PartyWork()->Add(nullptr, -1))) {
            PW->SetPartyIndex(i);
            PW->InitialiseRoutinePhase();
        }
}

void TBill::UpdateCurrentPartyWork(int Index)
{
    LinkedUI->BeginUpdate();
    try {
        for (TPart* Part : kr::PartsOf(*FParts)) {
            Part->PartyWork()->SetUpdatingLists(true);
            Part->PartyWork()->SetCurrentItemIndex(Index);
            Part->PartyWork()->SetUpdatingLists(false);
        }
    } catch (...) {
        // EndUpdate has to answer each BeginUpdate, so it is also called when a part throws, and
        // the exception goes on to the caller.
        LinkedUI->EndUpdate();
        throw;
    }
    LinkedUI->EndUpdate();
}

// The work classes come first, then those of this layer. TBillExportOptions is not among them: the
// constructor looks it up by name, so it must be registered before making a bill that needs the
// export choices.
void RegisterBillClasses()
{
    RegisterWorkClasses();
    kr::RegisterClass(TBill::StaticClass());
    kr::RegisterClass(TPart::StaticClass());
    kr::RegisterClass(TDummyOldClass::StaticClass());
    kr::RegisterClass(TPartOptions::StaticClass());
    kr::RegisterClass(TProceduralStep::StaticClass());
    kr::RegisterClass(TPeriodEnh::StaticClass());
    kr::RegisterClass(TCostsBudgetPhase::StaticClass());
    kr::RegisterClass(TCBSupportingDocumentation::StaticClass());
    kr::RegisterClass(TPartExportSettings::StaticClass());
    kr::RegisterClass(TNarrativeTabs::StaticClass());
}

// Budget phases and phase coding

namespace {

// Every phase of the bill's own list, then of each opponent budget's.
template <class F>
void BillForEachPhase(const TkrDataList& Own, const TkrDataList& Opponents, bool WithOpponents, F&& Visit)
{
    // Visit answers false to stop. Walk passes that on, so a hit in the bill's own list also keeps
    // the opponents' lists from being visited.
    auto Walk = [&](const TkrDataList& List) {
        for (int i = 0; i < List.Count(); ++i)
            if (auto* Phase = kr::OwnerCast<TCostsBudgetPhase>(List.GetItem(i)))
                if (!Visit(*Phase))
                    return false;
        return true;
    };
    if (!Walk(Own) || !WithOpponents)
        return;
    for (int i = 0; i < Opponents.Count(); ++i)
        if (auto* Holder = kr::OwnerCast<TBudgetPhaseHolder>(Opponents.GetItem(i)); Holder && Holder->Phases())
            if (!Walk(*Holder->Phases()))
                return;
}

} // namespace

void TBill::CreateDefaultPhases(TkrDataList* List)
{
    if (!List)
        return;
    kr::RegisterClass(TCostsBudgetPhase::StaticClass());
    // Emptied first, so a second call replaces the standard phases instead of doubling them.
    List->Clear();
    for (const kr::StandardBudgetPhase& Standard : kr::StandardBudgetPhases) {
        auto Phase = TCostsBudgetPhase::CreateStandardPhase(Standard.ID, QString::fromLatin1(Standard.Name), List);
        List->Add(Phase.get(), -1);
        // The list takes ownership only when it has accepted the phase; if it has not, Phase keeps
        // it and frees it.
        if (List->IndexOf(Phase.get()) >= 0)
            Phase.release();
    }
}

void TBill::NextPhaseID(int32_t& ID, QString& Name) const
{
    // Opponents' phases count as well, so a number is not given twice across the budgets.
    int32_t Largest = -1;
    BillForEachPhase(*FCostsBudgetPhases, *FOpponentBudgets, true, [&](const TCostsBudgetPhase& Phase) {
        Largest = std::max(Largest, Phase.PhaseID());
        return true;
    });
    // Contingent numbers start at 1001: with 130 as the largest the next is 1001, "Contingent
    // Phase 1"; with 1003 it is 1004, "Contingent Phase 4".
    ID = std::max(Largest, 1000) + 1;
    Name = QStringLiteral("Contingent Phase ") + QString::number(ID - 1000);
}

// The funding display (UpdateCLSIP) does not depend on the budgets yet.
void TBill::PhaseBudgetChanged() {}

int32_t TBill::AddContingentPhase(const QString& Name)
{
    auto* Phase = kr::OwnerCast<TCostsBudgetPhase>(FCostsBudgetPhases->Add(nullptr, -1));
    // 0 stands for no phase, the value GetContingentPhaseCodeFromName also uses for not found.
    if (!Phase)
        return 0;
    Phase->SetPhaseName(Name);
    BudgetUI->CostsBudgetPhasesChanged();
    return Phase->PhaseID();
}

QString TBill::GetContingentPhaseNameFromPhaseID(int PhaseID) const
{
    QString Result;
    // A number below 1000 is not treated as a contingent phase and gets an empty name.
    if (PhaseID < 1000)
        return Result;
    BillForEachPhase(*FCostsBudgetPhases, *FOpponentBudgets, true, [&](const TCostsBudgetPhase& Phase) {
        if (Phase.PhaseID() != PhaseID)
            return true;
        Result = Phase.PhaseName();
        return false;
    });
    return Result;
}

int TBill::GetContingentPhaseCodeFromName(const QString& Name, bool Create)
{
    int Result = 0;
    BillForEachPhase(*FCostsBudgetPhases, *FOpponentBudgets, true, [&](const TCostsBudgetPhase& Phase) {
        // The bill's own phases are compared before the opponents', so its own wins when both have
        // the name.
        if (Phase.PhaseID() <= 1000 || Phase.PhaseName().compare(Name, Qt::CaseInsensitive) != 0)
            return true;
        Result = Phase.PhaseID();
        return false;
    });
    // A new phase goes into the bill's own list, even though the search also covered the
    // opponents.
    if (Result == 0 && Create)
        Result = AddContingentPhase(Name);
    return Result;
}

// Only the bill's own budget is searched. An unknown number gives "Contingencies", the same as a
// phase of any other type.
QString TBill::ContingentPhaseSimplifiedName(int32_t PhaseID) const
{
    bool Interim = false;
    BillForEachPhase(*FCostsBudgetPhases, *FOpponentBudgets, false, [&](const TCostsBudgetPhase& Phase) {
        if (Phase.PhaseID() != PhaseID)
            return true;
        Interim = Phase.PhaseType() == bptInterimApp;
        return false;
    });
    return Interim ? QStringLiteral("Interim Applications") : QStringLiteral("Contingencies");
}

// Two defaults are kept side by side, and the coding in use decides which is read; switching the
// coding back finds the earlier choice again.
int32_t TBill::GetDefaultPhase() const
{
    return WorkUI->UsingBudgetPhases() ? FDefaultBudgetPhase : FDefaultJCodePhase;
}

void TBill::SetDefaultPhase(int32_t Value)
{
    // When StoreDefaultPhase answers false the call ends here, before the routine phases are reset
    // and the change is announced.
    if (!kr::StoreDefaultPhase(Value, FDefaultBudgetPhase, FDefaultJCodePhase))
        return;
    ResetRoutinePhase(-1);
    DataChanged();
    BudgetUI->UpdatePartyDetails();
}

QString TBill::DefaultPhaseStr() const { return kr::DefaultPhaseText(GetDefaultPhase()); }

void TBill::SetDefaultPhaseStr(const QString& Value)
{
    SetDefaultPhase(kr::PhaseIndex(Value, WorkUI->CodingBill()));
}

void TBill::ResetRoutinePhase(int PartyIndex)
{
    for (TPart* Part : kr::PartsOf(*FParts))
        Part->ResetRoutinePhase(PartyIndex);
}

// Attendances

namespace {

// Unlike BillItemAt this accepts missing lists, because work is removed while the bill is being
// taken apart.
TFeeEarner* BillFeeEarnerOfWA(TkrDataList* Assignments, TkrDataList* FeeEarners, int WA)
{
    auto* A = Assignments ? BillItemAt<TWorkAssignment>(Assignments, WA) : nullptr;
    return A && FeeEarners ? BillItemAt<TFeeEarner>(FeeEarners, A->FeeEarnerIndex()) : nullptr;
}

TCounsel* BillCounselOfCA(TkrDataList* Assignments, TkrDataList* Counsel, int CA)
{
    auto* A = Assignments ? BillItemAt<TCounselAssignment>(Assignments, CA) : nullptr;
    return A && Counsel ? BillItemAt<TCounsel>(Counsel, A->COunselIndex()) : nullptr;
}

// The innermost lookup of this thread. Other threads have their own pointer and go on reading the
// lists.
thread_local TBillAssignmentLookup* ActiveAssignmentLookup = nullptr;

} // namespace

// Remembers the lookup that was active and takes its place. Nested lookups must end in the reverse
// order of their making, as local variables do, or the pointer would lead to one already gone.
TBillAssignmentLookup::TBillAssignmentLookup(const TBill* Bill)
    : FBill(Bill)
    , FOuter(ActiveAssignmentLookup)
{
    ActiveAssignmentLookup = this;
}

TBillAssignmentLookup::~TBillAssignmentLookup() { ActiveAssignmentLookup = FOuter; }

bool TBillAssignmentLookup::FeeEarnerOf(int WA, TFeeEarner*& FE)
{
    // False sends FeeEarnerFromWA back to the lists, which deal with a missing list themselves.
    TkrDataList* Assignments = FBill ? FBill->WorkAssignments() : nullptr;
    TkrDataList* FeeEarners = FBill ? FBill->FeeEarners() : nullptr;
    if (!Assignments || !FeeEarners)
        return false;
    // Outside the list the lists answer no fee earner, as the table does.
    const auto Moved = [&] {
        // Reads FByWA at WA, so it may run only after the table is known to be built, to have the
        // right size and to cover WA.
        const TEntry& E = FByWA[size_t(WA)];
        return E.Assignment && E.Assignment->FeeEarnerIndex() != E.FeeEarnerIndex;
    };
    const bool Inside = WA >= 0 && WA < Assignments->Count();
    // The order of the tests matters: the size checks come before Moved, which would otherwise
    // read outside the table. Only the asked assignment is checked for a move: if assignment 1
    // goes from fee earner 0 to 2, a question about assignment 0 leaves the table as it is, and
    // that entry is still right.
    if (!FBuilt || FAssignments != Assignments->Count() || FFeeEarners != FeeEarners->Count() || (Inside && Moved())) {
        FAssignments = Assignments->Count();
        FFeeEarners = FeeEarners->Count();
        FByWA.assign(size_t(FAssignments), TEntry());
        for (int i = 0; i < FAssignments; ++i) {
            TEntry& E = FByWA[size_t(i)];
            // The table keeps bare pointers into the lists, and an exchange that leaves the counts
            // equal goes unnoticed; the lists must stay in place while a lookup runs.
            E.Assignment = BillItemAt<TWorkAssignment>(Assignments, i);
            E.FeeEarnerIndex = E.Assignment ? E.Assignment->FeeEarnerIndex() : -1;
            E.FeeEarner = E.Assignment ? BillItemAt<TFeeEarner>(FeeEarners, E.FeeEarnerIndex) : nullptr;
        }
        FBuilt = true;
    }
    // An assignment outside the list is answered with null and true: the question is settled and
    // the lists are not walked.
    FE = Inside ? FByWA[size_t(WA)].FeeEarner : nullptr;
    return true;
}

int TBill::DefaultWA() const
{
    for (int i = 0; i < FWorkAssignments->Count(); ++i)
        if (auto* A = kr::OwnerCast<TWorkAssignment>(FWorkAssignments->ItemAt(i)); A && A->FeeEarnerIndex() == 0)
            return i;
    return -1;
}

TWorkAssignment* TBill::WorkAssignmentAt(int WA) const
{
    return BillItemAt<TWorkAssignment>(FWorkAssignments.get(), WA);
}

// Items are added and removed while the bill is being freed (its parts go
// first): only the fee earner's cache of whether it has work is touched,
// and only while the lists are there.
// New work is work, but not yet known to be exported: only the any-work
// answer is set. Removed work may have been the last of either kind.
void TBill::WorkAddedForWA(int WA)
{
    if (TFeeEarner* FE = BillFeeEarnerOfWA(FWorkAssignments.get(), FFeeEarners.get(), WA))
        FE->SetHasWorkCache(false, 1);
}

void TBill::WorkRemovedForWA(int WA)
{
    if (FClosingBill)
        return;
    if (TFeeEarner* FE = BillFeeEarnerOfWA(FWorkAssignments.get(), FFeeEarners.get(), WA))
        FE->ResetHasWorkCache();
}

void TBill::WorkWAReassigned(int OldWA, int NewWA)
{
    // Removal first: when both assignments lead to the same fee earner, the other order would wipe
    // the yes that WorkAddedForWA has just set.
    WorkRemovedForWA(OldWA);
    WorkAddedForWA(NewWA);
}

// The result is a position in the category list and equally in a part's rates; it is -1 when no
// fee earner is found, which CategoryAt and FindRates turn into null.
int TBill::CategoryIndexFromWA(int WA, bool Sch) const
{
    TFeeEarner* FE = FeeEarnerFromWA(WA);
    if (!FE)
        return -1;
    return Sch ? FE->SchCategoryIndex() : FE->CategoryIndex();
}

TCategory* TBill::CategoryFromWA(int WA, bool Sch) const { return CategoryAt(CategoryIndexFromWA(WA, Sch)); }

QString TBill::CategoryNameFromWA(int WA, bool Sch) const
{
    TCategory* Cat = CategoryFromWA(WA, Sch);
    return Cat ? Cat->Description() : QString();
}

// The category, name and rates questions about a work assignment come through here, so a live
// lookup serves them too. It is used only when it belongs to this bill; a second bill reads its
// own lists.
TFeeEarner* TBill::FeeEarnerFromWA(int WA) const
{
    TFeeEarner* FE = nullptr;
    if (TBillAssignmentLookup* L = ActiveAssignmentLookup; L && L->Bill() == this && L->FeeEarnerOf(WA, FE))
        return FE;
    return BillFeeEarnerOfWA(FWorkAssignments.get(), FFeeEarners.get(), WA);
}

QString TBill::FeeEarnerNameFromWA(int WA) const
{
    if (!FWorkAssignments->IndexInRange(WA))
        return QStringLiteral("Unassigned");
    if (TFeeEarner* FE = FeeEarnerFromWA(WA))
        return FE->Description();
    return QStringLiteral("Unassigned Work #") + QString::number(WA);
}

TRatesClass* TBill::RatesFromWA(int WA, int PartIndex, bool Sch) const
{
    return FindRates(PartIndex, CategoryIndexFromWA(WA, Sch));
}

int TBill::CounselCount() const { return FCounsel->Count(); }

TRatesClass* TBill::CounselRatesFromCA(int CA) const
{
    TCounsel* C = BillCounselOfCA(FCounselAssignments.get(), FCounsel.get(), CA);
    return C ? C->Rates() : nullptr;
}

bool TBill::CounselExcludedFromCA(int CA) const
{
    TCounsel* C = BillCounselOfCA(FCounselAssignments.get(), FCounsel.get(), CA);
    // A missing counsel counts as excluded, and in CounselExportingFromCA as not exporting, so
    // work with no counsel behind it stays out by either test.
    return !C || C->Excluded();
}

bool TBill::CounselExportingFromCA(int CA) const
{
    TCounsel* C = BillCounselOfCA(FCounselAssignments.get(), FCounsel.get(), CA);
    return C && C->Exporting();
}

bool TBill::AddFeeEarnerNamed(const QString& Name)
{
    auto* FE = kr::OwnerCast<TFeeEarner>(FFeeEarners->NewItem(FFeeEarners->Count()));
    if (!FE)
        return false;
    FE->SetDescription(Name);
    return true;
}

// Stored form, narrative and display switches

namespace {

// Stored-form versions from which an element exists. XMLTransfer compares the version being
// streamed with them, so an element is neither written nor looked for in an older form.
constexpr int BillShowBudgetPhasesVersion = 195;
constexpr int BillDefaultBudgetPhaseVersion = 196;
constexpr int BillPTAModeVersion = 202;
constexpr int BillBudgetCalcModeVersion = 207;
constexpr int BillValueOfAssetsVersion = 237;
constexpr uint8_t BillCOPActivities = 3;
// Quoted by the repair messages; to become a setting of the installation.
constexpr const char* BillSupportAddress = "support@karvell.co.uk";

bool BillBodyStreaming() { return kr::Streaming().Streaming_MS() != nullptr; }

} // namespace

// Without the registered class the bill is made with no export choices. It can still be used, but
// StoredExportOptions and LoadFromStream then raise an error.
void TBill::BillCreateStoredForm()
{
    // The choices' class lives with the export options, above the model.
    if (TkrObjClass Class = kr::FindClass(QStringLiteral("TBillExportOptions")); Class && Class->Construct)
        FExportOptions = Class->Construct(this);
    FPendingAtts = std::make_unique<TAttendanceList>(this, dtPendingAtts, true);
    FPendingDisbs = std::make_unique<TDisbursementList>(this, dtPendingDisbs, true);
    FShowCLSIP = AttsUI->BudgetMode() ? btIP : btAll;
}

TKRPersistent* TBill::ExportOptions() const { return kr::OwnerCast<TKRPersistent>(FExportOptions.get()); }

TKRPersistent* TBill::StoredExportOptions(QStringView Form) const
{
    TKRPersistent* Options = ExportOptions();
    // Outside a body transfer null is returned and the caller leaves the choices out.
    if (!Options && BillBodyStreaming())
        throw EkrStreamReadError(QStringLiteral("bill: the export choices cannot be transferred in the %1: "
                                                "their class is not available")
                                     .arg(Form));
    return Options;
}

void TBill::SetNarrative(const QString& Value)
{
    // The expanded text is what is kept, with the bill handed to the expansion; Assign and loading
    // set the field directly and do not expand it again.
    SetField(FNarrative, Karvell->ExpandString(Value, this));
}

void TBill::SetValueOfAssets(const QString& Value)
{
    SetField(FValueOfAssets, Karvell->ExpandString(Value, this));
}

void TBill::SetShowFormColumns(bool Value)
{
    // The open windows refit their columns when they next redraw.
    SetField(FShowFormColumns, Value);
}

void TBill::SetPTAMode(uint8_t Mode)
{
    // An unchanged mode ends here, so the windows are not refreshed for nothing. When it has
    // changed, the phase, task and activity columns are brought up to date.
    if (!SetField(FPTAMode, Mode))
        return;
    UpdateCLSIP();
    for (TkrGridCol Col : {cgcPhase, cgcDefaultPhase, cgcTask, cgcActivity})
        UI->UpdateVisibleColumn(Col);
}

void TBill::SetShowCLSIP(uint8_t Value)
{
    if (SetField(FShowCLSIP, Value))
        UpdateCLSIP();
}

// The data windows show the columns of the funding display, so each hears
// of it and the windows fit their widths again.
void TBill::UpdateCLSIP()
{
    UI->DispatchToTkrForms(BillTypeChangedMessage, FShowCLSIP);
    LinkedUI->UpdateOpenWindowWidths();
}

QString TBill::DefaultFileLocation() const { return FDefaultFileLocation; }

void TBill::SetDefaultFileLocation(const QString& Value)
{
    FDefaultFileLocation = Value;
    // "C:/Bills" is kept as "C:/Bills/", so a file name can be added directly; an empty location
    // stays empty.
    if (!FDefaultFileLocation.isEmpty() && !FDefaultFileLocation.endsWith(QLatin1Char('/')))
        FDefaultFileLocation += QLatin1Char('/');
}

bool TBill::IsExportingParts(uint8_t Doc, bool CCMSClaim) const
{
    // The ordinals of the export's document kinds that have assignments.
    enum : uint8_t { Bill = 0, Claim = 1, CasePlan = 2, Breakdown = 3, CostsBudget = 10, JBill = 11 };
    for (TPart* Part : kr::PartsOf(*FParts)) {
        if (Part->Excluded())
            continue;
        const TPartExportSettings* S = Part->Options()->ExportSettings();
        // The starting value counts as exported: a document kind without a setting, or a CCMS
        // claim, is exporting as soon as any part is not excluded.
        TExportType Export = etNextAvailablePart;
        switch (Doc) {
        case Bill: Export = S->BillExport(); break;
        case Claim: Export = CCMSClaim ? etNextAvailablePart : S->CLAIM1Export(); break;
        case CasePlan: Export = S->CasePlanExport(); break;
        case Breakdown: Export = S->BreakdownExport(); break;
        case CostsBudget: Export = S->CostsBudgetExport(); break;
        case JBill: Export = S->JBillExport(); break;
        default: break;
        }
        if (Export != etNotExported)
            return true;
    }
    return false;
}

int32_t TBill::GetPartIDFromStr(const QString& Text, bool WithPartNo) const
{
    // The first part whose text fits, ignoring case, gives its number; 0 means none, and
    // PartTextFromID gives an empty text for 0.
    for (TPart* Part : kr::PartsOf(*FParts)) {
        const QString Own = WithPartNo ? Part->DescriptionWithPartNo() : Part->Description();
        if (Own.compare(Text, Qt::CaseInsensitive) == 0)
            return static_cast<int32_t>(Part->krID());
    }
    return 0;
}

int32_t TBill::GetPartyIDFromStr(const QString& Text) const
{
    for (int i = 0; i < FParties->Count(); ++i)
        if (auto* Party = kr::OwnerCast<TKRWork>(FParties->GetItem(i)); Party && Party->Description() == Text)
            return static_cast<int32_t>(Party->krID());
    return 0;
}

QString TBill::PartTextFromID(int32_t ID, bool WithPartNo) const
{
    if (ID != 0)
        for (TPart* Part : kr::PartsOf(*FParts))
            if (static_cast<int32_t>(Part->krID()) == ID)
                return WithPartNo ? Part->DescriptionWithPartNo() : Part->Description();
    return QString();
}

QString TBill::PartyTextFromID(int32_t ID) const
{
    if (ID != 0)
        for (int i = 0; i < FParties->Count(); ++i)
            if (auto* Party = kr::OwnerCast<TKRWork>(FParties->GetItem(i));
                Party && static_cast<int32_t>(Party->krID()) == ID)
                return Party->Description();
    return QString();
}

// The source's number is not used in this bill, so the party is carried over by name: found in
// Source by its number, then found or added here with the original as template, and this bill's
// number returned.
int32_t TBill::PartyIDLike(const TPendingWorkBill& Source, int32_t SourcePartyID)
{
    const auto* From = dynamic_cast<const TBill*>(&Source);
    if (!From || SourcePartyID == 0)
        return 0;
    for (int i = 0; i < From->FParties->Count(); ++i)
        if (auto* Party = kr::OwnerCast<TParty>(From->FParties->GetItem(i));
            Party && static_cast<int32_t>(Party->krID()) == SourcePartyID) {
            const int Index = PartyIndexOf(Party->Description(), Party, true);
            TkrObj* Own = FParties->IndexInRange(Index) ? kr::OwnerCast<TkrObj>(FParties->GetItem(Index)) : nullptr;
            return Own ? static_cast<int32_t>(Own->krID()) : 0;
        }
    return 0;
}

void TBill::ItemAdded()
{
    TKRGlobal::ItemAdded();
    for (TkrList* List : {static_cast<TkrList*>(FFeeEarners.get()), static_cast<TkrList*>(FWorkAssignments.get()),
                          static_cast<TkrList*>(FCounsel.get()), static_cast<TkrList*>(FCounselAssignments.get()),
                          static_cast<TkrList*>(FCategories.get()), static_cast<TkrList*>(FParties.get()),
                          static_cast<TkrList*>(FSuccessFees.get()), static_cast<TkrList*>(FParts.get())})
        List->ItemAdded();
    FVAT->ItemAdded();
    FEnhancement->ItemAdded();
    FCaseDetails->ItemAdded();
}

void TBill::Assign(const TGridItem* Source)
{
    TKRGlobal::Assign(Source);
    const auto* From = dynamic_cast<const TBill*>(Source);
    if (!From)
        return;
    if (TKRPersistent* Options = ExportOptions(); Options && From->ExportOptions())
        Options->Assign(From->ExportOptions());
    FNarrative = From->FNarrative;
    FValueOfAssets = From->FValueOfAssets;
    auto CopyAssignments = [](TkrDataList& People, TkrDataList& Own, TkrDataList& SourceOwn) {
        // Assignments are copied position by position, so the two lists and the people must be
        // equal in number; otherwise this bill's assignments stay as they are.
        if (People.Count() != Own.Count() || Own.Count() != SourceOwn.Count())
            return;
        for (int i = 0; i < Own.Count(); ++i)
            if (auto* A = kr::OwnerCast<TKRPersistent>(Own.GetItem(i)))
                A->Assign(SourceOwn.GetItem(i));
    };
    // People go before their assignments, because the copy of the assignments needs as many of
    // them as there are people.
    FFeeEarners->Assign(From->FFeeEarners.get(), alCopy);
    CopyAssignments(*FFeeEarners, *FWorkAssignments, *From->FWorkAssignments);
    FCounsel->Assign(From->FCounsel.get(), alCopy);
    CopyAssignments(*FCounsel, *FCounselAssignments, *From->FCounselAssignments);
    ValidateAssignments(true);
    FCategories->Assign(From->FCategories.get(), alCopy);
    FParties->Assign(From->FParties.get(), alCopy);
    FSuccessFees->Assign(From->FSuccessFees.get(), alCopy);
    FParts->Assign(From->FParts.get(), alCopy);
    FVAT->Assign(From->FVAT.get());
    FEnhancement->Assign(From->FEnhancement.get());
    FCaseDetails->Assign(From->FCaseDetails.get());
    // The view refers to rate entries: this bill's own parts', never the
    // source's.
    FRatesByCategoryIndex = From->FRatesByCategoryIndex;
    // Must follow the copying of the parts, whose rate lines the view collects.
    FillRatesByCategoryList();
    FShowFormColumns = From->FShowFormColumns;
    FShowCLSIP = From->FShowCLSIP;
    FPTAMode = From->FPTAMode;
    FShowPTAColumns = From->FShowPTAColumns;
    FSetAdditionalinfo = From->FSetAdditionalinfo;
    FNoCodesForBlankDescriptions = From->FNoCodesForBlankDescriptions;
    FExpandCLSAbbreviations = From->FExpandCLSAbbreviations;
    FNarrativeTabs->Assign(From->FNarrativeTabs.get());
    // A list copy appends: these lists take the source's items in place of
    // their own (a new bill's standard phases would otherwise stay twice).
    for (auto [Own, Other] : {std::pair<TkrList*, TkrList*>{FPendingAtts.get(), From->FPendingAtts.get()},
                              {FPendingDisbs.get(), From->FPendingDisbs.get()},
                              {FCostsBudgetPhases.get(), From->FCostsBudgetPhases.get()},
                              {FOpponentBudgets.get(), From->FOpponentBudgets.get()}}) {
        Own->Clear();
        Own->Assign(Other, alCopy);
    }
    FDefaultJCodePhase = From->FDefaultJCodePhase;
    FDefaultBudgetPhase = From->FDefaultBudgetPhase;
    FCurrentPartyTaskCode = From->FCurrentPartyTaskCode;
    FBudgetCalcMode = From->FBudgetCalcMode;
}

void TBill::Merge(TGridItem* Ob)
{
    TKRGlobal::Merge(Ob);
    auto* From = kr::OwnerCast<TBill>(Ob);
    if (!From)
        return;
    AppendPhrase(FNarrative, From->FNarrative, psBlankLine);
    AppendPhrase(FValueOfAssets, From->FValueOfAssets, psBlankLine);
    // Taken before the merge: with two parts here and three coming in it is 2, and the parts at 2,
    // 3 and 4 are the new ones.
    const int FirstIncomingPart = FParts->Count();
    FParts->Merge(From->FParts.get());
    FVAT->Merge(From->FVAT.get());
    FEnhancement->Merge(From->FEnhancement.get());
    FCaseDetails->Merge(From->FCaseDetails.get());
    // Steps name their rate sets by position: the other file's later sets
    // were appended to this plan's lists, so its steps' events follow them.
    if (From->FCaseDetails->CasePlan())
        if (const auto* Plan = dynamic_cast<const TCasePlanCounselEvents*>(FCaseDetails->CasePlan())) {
            // The calculation thread is stopped before the steps' rate positions change under it.
            UI->StopCalcThread();
            for (int i = FirstIncomingPart; i < FParts->Count(); ++i)
                if (auto* Part = dynamic_cast<TPart*>(FParts->GetItem(i)))
                    Part->RateIndexesMerged(*Plan);
        }
    FShowFormColumns = FShowFormColumns || From->FShowFormColumns;
    FShowPTAColumns = FShowPTAColumns || From->FShowPTAColumns;
    FNarrativeTabs->Merge(From->FNarrativeTabs.get());
    if (TKRPersistent* Options = ExportOptions(); Options && From->ExportOptions())
        Options->Merge(From->ExportOptions());
    FNoCodesForBlankDescriptions = FNoCodesForBlankDescriptions || From->FNoCodesForBlankDescriptions;
    FExpandCLSAbbreviations = FExpandCLSAbbreviations || From->FExpandCLSAbbreviations;
    FPendingAtts->Merge(From->FPendingAtts.get());
    FPendingDisbs->Merge(From->FPendingDisbs.get());
    FCostsBudgetPhases->Merge(From->FCostsBudgetPhases.get());
    FOpponentBudgets->Merge(From->FOpponentBudgets.get());
    // The bill's own default wins; the incoming one fills only an unset value, 0 here and an empty
    // text for the task code.
    if (FDefaultJCodePhase == 0)
        FDefaultJCodePhase = From->FDefaultJCodePhase;
    if (FDefaultBudgetPhase == 0)
        FDefaultBudgetPhase = From->FDefaultBudgetPhase;
    if (FCurrentPartyTaskCode.isEmpty())
        FCurrentPartyTaskCode = From->FCurrentPartyTaskCode;
    DataChanged();
}

// One routine reads and writes, so both directions name the same elements. The reading of
// ShowCLSIP has to come before the PTAMode correction near the end, which depends on it.
void TBill::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRGlobal::XMLTransfer(ToXML, Node);
    if (!ToXML)
        SetExcluded(false);
    TransferString(ToXML, Node, u"Narrative", FNarrative);
    FVAT->XMLTransfer(ToXML, FindTransferNode(Node, u"VAT", -1));
    // The base's enhancement element, when it wrote one, is the first of
    // that name: the settings join it.
    FEnhancement->XMLTransfer(ToXML, FindTransferNode(Node, u"Enhancement", -1));
    FCaseDetails->XMLTransfer(ToXML, FindTransferNode(Node, u"CaseDetails", -1));
    FFeeEarners->XMLTransfer(ToXML, Node);
    FWorkAssignments->XMLTransfer(ToXML, Node);
    FCategories->XMLTransfer(ToXML, Node);
    FParties->XMLTransfer(ToXML, Node);
    FParts->XMLTransfer(ToXML, Node);
    TransferBoolean(ToXML, Node, u"ShowFormColumns", FShowFormColumns);
    FNarrativeTabs->XMLTransfer(ToXML, FindTransferNode(Node, u"NarrativeTabs", -1));
    FCounsel->XMLTransfer(ToXML, Node);
    FCounselAssignments->XMLTransfer(ToXML, Node);
    if (TKRPersistent* Options = StoredExportOptions(u"case-file body"))
        Options->XMLTransfer(ToXML, FindTransferNode(Node, u"ExportOptions", -1));
    TransferByte(ToXML, Node, u"SetAdditionalInfo", FSetAdditionalinfo);
    TransferBoolean(ToXML, Node, u"NoCodesForBlankDescriptions", FNoCodesForBlankDescriptions);
    TransferBoolean(ToXML, Node, u"ExpandCLSAbbreviations", FExpandCLSAbbreviations);
    TransferBoolean(ToXML, Node, u"ShowPTAColumns", FShowPTAColumns);
    TransferByte(ToXML, Node, u"ShowCLSIP", FShowCLSIP);
    FPendingAtts->XMLTransfer(ToXML, Node);
    FPendingDisbs->XMLTransfer(ToXML, Node);
    FSuccessFees->XMLTransfer(ToXML, Node);
    TransferInteger(ToXML, Node, u"DefaultPhase", FDefaultJCodePhase);
    FCostsBudgetPhases->XMLTransfer(ToXML, Node);
    TransferString(ToXML, Node, u"CurrentpartyTaskCode", FCurrentPartyTaskCode);
    FOpponentBudgets->XMLTransfer(ToXML, Node);
    const int Version = kr::Streaming().StreamingVersion();
    if (Version >= BillShowBudgetPhasesVersion) {
        // Written from the mode, and read back into it only for versions 195 to 201. At version
        // 198 a stored false gives mode 1; from 202 the PTAMode element below is used instead.
        bool ShowBudgetPhases = FPTAMode == 0;
        TransferBoolean(ToXML, Node, u"ShowBudgetPhases", ShowBudgetPhases);
        if (!ToXML && Version < BillPTAModeVersion)
            FPTAMode = ShowBudgetPhases ? 0 : 1;
    }
    if (Version >= BillDefaultBudgetPhaseVersion)
        TransferInteger(ToXML, Node, u"DefaultBudgetPhase", FDefaultBudgetPhase);
    if (Version >= BillPTAModeVersion)
        TransferByte(ToXML, Node, u"PTAMode", FPTAMode);
    // Court of Protection bills are coded by its activities, whatever was
    // stored.
    if (!ToXML && FShowCLSIP == btCOP)
        FPTAMode = BillCOPActivities;
    if (Version >= BillBudgetCalcModeVersion)
        TransferByte(ToXML, Node, u"BudgetCalcMode", FBudgetCalcMode);
    if (Version >= BillValueOfAssetsVersion)
        TransferString(ToXML, Node, u"ValueOfAssets", FValueOfAssets);
}

// The fields are read by order, not by name: each read must take exactly what was stored, and a
// field newer than Version must be passed over without reading, or all that follows would be
// misread. Once everything is read, the second half repairs older contents.
void TBill::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    FNeedProcEventValidation = false;
    TKRGlobal::LoadFromStream(FS, Version);
    SetExcluded(false);
    // The value is dropped, but it has to be read to reach the next field.
    StreamReadInteger(FS);
    FBudgetCalcMode = static_cast<TBudgetCalcMode>(StreamReadInteger(FS) & 0xFF);
    FNarrative = StreamReadString(FS, true);
    for (TGridObject* Object :
         {static_cast<TGridObject*>(FVAT.get()), static_cast<TGridObject*>(FEnhancement.get()),
          static_cast<TGridObject*>(FCaseDetails.get()), static_cast<TGridObject*>(FFeeEarners.get()),
          static_cast<TGridObject*>(FWorkAssignments.get()), static_cast<TGridObject*>(FCategories.get()),
          static_cast<TGridObject*>(FParties.get()), static_cast<TGridObject*>(FParts.get())})
        StreamReadObject(FS, Object, Version);
    if (Version >= 3)
        FShowFormColumns = StreamReadBoolean(FS);
    if (Version >= 11)
        StreamReadObject(FS, FNarrativeTabs.get(), Version);
    // Before version 20 each part gets its own number for the case plan, counted from 1.
    if (Version < 20)
        for (int i = 0; i < FParts->Count(); ++i)
            if (auto* Part = kr::OwnerCast<TPart>(FParts->GetItem(i)))
                Part->Options()->ExportSettings()->SetCasePlanExportPart(i + 1);
    if (Version >= 26) {
        StreamReadObject(FS, FCounsel.get(), Version);
        StreamReadObject(FS, FCounselAssignments.get(), Version);
    }
    if (Version >= 34) {
        TKRPersistent* Options = ExportOptions();
        // The choices stand before further fields in the stream, so without the class to read them
        // the load stops here.
        if (!Options)
            throw EkrStreamReadError(
                QStringLiteral("bill: the export choices cannot be read: their class is not available"));
        StreamReadObject(FS, Options, Version);
    }
    if (Version >= 37) {
        FSetAdditionalinfo = static_cast<TSetAdditionalInfo>(StreamReadInteger(FS) & 0xFF);
        FNoCodesForBlankDescriptions = StreamReadBoolean(FS);
        FExpandCLSAbbreviations = StreamReadBoolean(FS);
    }
    if (Version >= 51)
        FShowPTAColumns = StreamReadBoolean(FS);
    FShowCLSIP = Version < 69 ? uint8_t(btAll) : uint8_t(StreamReadInteger(FS) & 0xFF);
    if (Version >= 88) {
        StreamReadObject(FS, FPendingAtts.get(), Version);
        StreamReadObject(FS, FPendingDisbs.get(), Version);
    }
    if (Version >= 92)
        StreamReadObject(FS, FSuccessFees.get(), Version);
    if (Version >= 135) {
        FDefaultBudgetPhase = StreamReadInteger(FS);
        StreamReadObject(FS, FCostsBudgetPhases.get(), Version);
    }
    if (Version >= 154)
        FCurrentPartyTaskCode = StreamReadString(FS, true);
    if (Version >= 175)
        StreamReadObject(FS, FOpponentBudgets.get(), Version);

    // Repairs of what the older files held.
    if (AttsUI->BudgetMode())
        FShowCLSIP = btIP;
    // No mode is read from this form, so it is set to 0, through the setter so that the windows
    // hear of a change.
    SetPTAMode(0);
    // A version 135 file has had its phases read above; they are replaced by the standard set all
    // the same.
    if (Version < 136) {
        CreateDefaultPhases(FCostsBudgetPhases.get());
    } else if (Version <= 137) {
        // For versions 136 and 137 phase -1 is put in at the front; ownership goes to the list as
        // in CreateDefaultPhases.
        auto Phase = TCostsBudgetPhase::CreateStandardPhase(-1, QStringLiteral("Unassigned or Solicitor/Client costs"),
                                                            FCostsBudgetPhases.get());
        FCostsBudgetPhases->Add(Phase.get(), 0);
        if (FCostsBudgetPhases->IndexOf(Phase.get()) >= 0)
            Phase.release();
    } else if (Version <= 150) {
        // Versions 138 to 150 keep their phases, and only those numbered 25, 30 and 130 get new
        // wording.
        for (int i = 0; i < FCostsBudgetPhases->Count(); ++i) {
            auto* Phase = kr::OwnerCast<TCostsBudgetPhase>(FCostsBudgetPhases->GetItem(i));
            if (!Phase)
                continue;
            if (Phase->PhaseID() == 30)
                Phase->SetPhaseName(QStringLiteral("Issue / statements of case"));
            else if (Phase->PhaseID() == 25 || Phase->PhaseID() == 130)
                Phase->SetPhaseName(QStringLiteral("ADR / Settlement discussions"));
        }
    }
    FShowPTAColumns = false;
    // Runs before the assignments are validated, so the counsel and links as they stand after the
    // conversion are the ones checked.
    if (Version < 29)
        ConvertCounselFees();
    ValidateAssignments(true);
    if (auto* Claim = kr::OwnerCast<TClaim1OlderData>(FCaseDetails->CLAIM1())) {
        if (Version <= 30)
            ConvertFGFCounselNames(Claim->OlderFGFCounselNames());
        if (Version < 102 && Claim->OlderAssessedCounsel() > Currency())
            ConvertOlderAssessedCounsel(Claim->OlderAssessedCounsel(), Claim->OlderAssessedCounselVat());
    }
    // The question is asked only when the check fails; on No the party work stays as it was read.
    if (!ValidatePartyWork()
        && Prompt().Ask(QStringLiteral("The program has detected a problem with the link between party work and "
                                       "the parties. This will result in the wrong party name appearing when you "
                                       "open a party work window. Karvell can attempt to resolve this problem. Do "
                                       "you want it to do so?"),
                        TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::Yes)
               == TPromptAnswer::Yes) {
        RepairPartyWork();
        ShowMessage(QStringLiteral("The Party Work has been repaired. Please check the work carefully prior to "
                                   "saving to ensure everything is as it should be. If anything appears amiss "
                                   "please do NOT save the file but instead email the original file to us at ")
                    + QLatin1String(BillSupportAddress));
    }
    // By the time the message is shown the rate lines have been changed; the call both checks and
    // repairs.
    if (!ValidatePartRates())
        ShowMessage(QStringLiteral("The program has detected a problem with the assignment of rates in one or more "
                                   "parts. The problem has been fixed but you should check the figures as it is "
                                   "possible that some may now be incorrect.\r\n\r\nIf you can recall any recent "
                                   "changes you have made to the categories window, please contact us at ")
                    + QLatin1String(BillSupportAddress) + QStringLiteral(" with details."));
    if (FNeedProcEventValidation)
        ProcEventValidation();
    if (!UI->VerifyingFile())
        UpdateCLSIP();
}

// Keeps the rule that each part has one rate line per category at the same position, which
// FindRates relies on. Answers true when nothing had to be changed.
bool TBill::ValidatePartRates()
{
    bool Unchanged = true;
    const int Categories = FCategories->Count();
    for (TPart* Part : kr::PartsOf(*FParts)) {
        TkrDataList* Rates = Part->Rates();
        // Only the number is compared; with equal counts the lines are not looked at.
        if (Rates->Count() == Categories)
            continue;
        Unchanged = false;
        if (Rates->Count() > Categories) {
            // Five lines for three categories lose the last two; the three that stay are then tied
            // to the categories at their positions.
            while (Rates->Count() > Categories)
                Rates->Delete(Rates->Count() - 1, true);
            for (int i = Rates->Count() - 1; i >= 0; --i)
                if (auto* R = kr::OwnerCast<TRates>(Rates->GetItem(i)))
                    R->SetCategory(CategoryAt(i));
            continue;
        }
        while (Rates->Count() < Categories) {
            auto* R = kr::OwnerCast<TRates>(Rates->Add(nullptr, -1));
            // Without this a list that makes no line would keep the loop running for ever.
            if (!R)
                break;
            R->SetCategory(CategoryAt(Rates->Count() - 1));
        }
    }
    return Unchanged;
}

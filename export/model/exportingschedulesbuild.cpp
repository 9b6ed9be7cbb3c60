// The schedules' building: export parts found or made for bill parts, work
// records into lines, part details, dates, limitations and notes, and the
// costs draftsman's fees listed for the calculation.

#include "export/model/exportingschedules.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/calc/calchelpers.h"
#include "core/calc/fas.h"
#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/ownercast.h"
#include "core/framework/prefetch.h"
#include "core/framework/prompt.h"
#include "core/framework/readingitem.h"
#include "core/framework/tokenservices.h"
#include "core/model/krdate.h"
#include "core/model/rates.h"
#include "core/model/work.h"
#include "core/work/attendance.h"
#include "core/work/attendancewalk.h"
#include "core/work/attlist.h"
#include "core/work/costs.h"
#include "core/work/dateattendance.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/limitation.h"
#include "core/work/summaryassessment.h"
#include "core/work/vat.h"
#include "export/model/exportingdocument.h"
#include "export/model/exportingpart.h"
#include "export/model/exportingschitem.h"
#include "export/model/exportingtotalsitem.h"
#include "export/model/fedlist.h"

#include <QtCore/QHashFunctions>

#include <algorithm>
#include <array>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace {

TPart* BuildOwningBillPart(TGridObject* Ob)
{
    return Ob ? kr::OwnerCast<TPart>(Ob->FindOwner(TPart::StaticClass())) : nullptr;
}
TBill* BuildOwningBill(TGridObject* Ob)
{
    return Ob ? kr::OwnerCast<TBill>(Ob->FindOwner(TBill::StaticClass())) : nullptr;
}

Currency BuildBillPartVatRate(TPart* Part) { return Part && Part->VAT() ? Part->VAT()->Amount() : Currency(); }

bool BuildIsRoutineRateClass(TRateClass RC) { return RC == rcTC || RC == rcLO || RC == rcLI; }

// A record a few ahead of the one being fed, with what its line reads
// first: found once, fetched a pointer further at each turn.
struct TRecordAhead
{
    const TGridItem* Record = nullptr;
    const TkrDate* Date = nullptr;
};

// Asks the processor to bring what a record fetched before points to into
// its cache: the characters of its description and code, and the first
// step towards its date's first entry (the date is kept for the next
// steps). A hint: it changes nothing.
TRecordAhead PrefetchRecordTexts(const TGridItem* Record)
{
    TRecordAhead Ahead{Record, nullptr};
    const TKRWork* Work = nullptr;
    if (auto* Dated = kr::OwnerCast<TKRDateAttendance>(Record)) {
        Work = Dated;
        Ahead.Date = Dated->DateF();
        Ahead.Date->PrefetchFirstEntry(0);
    } else {
        Work = kr::OwnerCast<TKRWork>(Record);
    }
    if (Work) {
        kr::PrefetchText(Work->Description());
        kr::PrefetchText(Work->Code());
    }
    return Ahead;
}

TExportingPartTarnwick BuildTarnwickOf(TExportingPart* EP)
{
    return TExportingPartTarnwick(EP, *EP->TarnwickCategories(), *EP->TarnwickDisbs());
}

} // namespace

namespace kr::exportmodel {

// The lines of one list by their join keys. A record is compared only with
// the lines its keys find and with the lines of classes that join by rules
// of their own, in list order, so that the first line to accept is the one
// a walk of the whole list would find.
struct TLineIndex
{
    using TJoinKind = TExportingSchItem::TJoinKind;
    using TJoinKey = TExportingSchItem::TJoinKey;
    struct TKey
    {
        // Each class keeps its own keys: a record's keys are asked of a line
        // of the class, by whose rule they are made.
        const std::type_info* Class = nullptr;
        TJoinKey Join;
        bool operator==(const TKey&) const = default;
    };
    struct TKeyHash
    {
        size_t operator()(const TKey& K) const
        {
            return qHash(K.Join.Name, K.Class->hash_code() ^ (size_t(K.Join.Sort) << 8) ^ size_t(K.Join.RateClass)
                                          ^ (size_t(K.Join.Extra) << 16));
        }
    };
    struct TSeen
    {
        const TGridItem* Line = nullptr;
        int KeyCount = 0;
        TJoinKey Keys[2];
    };
    static constexpr int Kinds = 3;

    // The list's lines from the first, as they were indexed.
    std::vector<TSeen> Lines;
    // The positions of the lines of each key, rising.
    std::unordered_map<TKey, std::vector<int>, TKeyHash> ByKey;
    // The positions of the lines offered every record of a kind.
    std::array<std::vector<int>, Kinds> Open;
    // One line of each class that has keyed a line, which gives a record's
    // keys under its class's rule.
    std::vector<std::pair<const std::type_info*, const TExportingSchItem*>> Classes;

    // A line's keys; none for a line of a class that joins by rules of its
    // own alone.
    static int KeysOf(const TExportingSchItem& L, TJoinKey (&Keys)[2])
    {
        bool Keyed = false;
        for (int k = 0; k < Kinds; ++k)
            Keyed = Keyed || L.JoinsByBaseRule(TJoinKind(k));
        return Keyed ? L.JoinKeys(Keys) : 0;
    }

    void AddKeyed(int Pos, const TJoinKey& Join, const TExportingSchItem* L)
    {
        const std::type_info* Class = &typeid(*L);
        std::vector<int>& At = ByKey[TKey{Class, Join}];
        At.insert(std::lower_bound(At.begin(), At.end(), Pos), Pos);
        const bool Known = std::any_of(Classes.begin(), Classes.end(), [&](const auto& C) { return C.first == Class; });
        if (!Known)
            Classes.emplace_back(Class, L);
    }

    void DropKeyed(int Pos, const TJoinKey& Join, const TExportingSchItem* L)
    {
        auto It = ByKey.find(TKey{&typeid(*L), Join});
        if (It == ByKey.end())
            return;
        std::vector<int>& At = It->second;
        if (auto P = std::lower_bound(At.begin(), At.end(), Pos); P != At.end() && *P == Pos)
            At.erase(P);
    }

    void Index(const TGridItem* Item)
    {
        const int Pos = int(Lines.size());
        TSeen Seen{Item};
        if (auto* L = kr::OwnerCast<TExportingSchItem>(Item)) {
            for (int k = 0; k < Kinds; ++k)
                if (!L->JoinsByBaseRule(TJoinKind(k)))
                    Open[size_t(k)].push_back(Pos);
            Seen.KeyCount = KeysOf(*L, Seen.Keys);
            for (int k = 0; k < Seen.KeyCount; ++k)
                AddKeyed(Pos, Seen.Keys[k], L);
        }
        Lines.push_back(std::move(Seen));
    }

    // Brings the index up to the list: the lines added since are indexed;
    // a list cut or reordered since is indexed afresh.
    void Follow(const TGridList* List)
    {
        const size_t N = size_t(List->Count());
        if (Lines.size() > N || (!Lines.empty() && List->GetItem(int(Lines.size()) - 1) != Lines.back().Line)) {
            Lines.clear();
            ByKey.clear();
            for (auto& O : Open)
                O.clear();
            Classes.clear();
        }
        Lines.reserve(N);
        for (size_t i = Lines.size(); i < N; ++i)
            Index(List->GetItem(int(i)));
    }

    // After a line at Pos took a record: its keys may have changed.
    void Rekey(int Pos, const TExportingSchItem* L)
    {
        if (Pos < 0 || size_t(Pos) >= Lines.size() || Lines[size_t(Pos)].Line != L)
            return;
        TSeen& Seen = Lines[size_t(Pos)];
        TJoinKey Now[2];
        const int N = KeysOf(*L, Now);
        if (N == Seen.KeyCount && std::equal(Now, Now + N, Seen.Keys))
            return;
        for (int k = 0; k < Seen.KeyCount; ++k)
            DropKeyed(Pos, Seen.Keys[k], L);
        for (int k = 0; k < N; ++k)
            AddKeyed(Pos, Now[k], L);
        Seen.KeyCount = N;
        std::move(Now, Now + N, Seen.Keys);
    }

    // The first line of List, in list order, that Accepts, among those
    // Record might join; Pos is its position.
    template <typename TAccepts>
    TExportingSchItem* FirstJoining(const TGridList* List, TJoinKind Kind, TkrDataType DT, TGridObject* Record,
                                    TRateClass RC, TAccepts&& Accepts, int& Pos)
    {
        Follow(List);
        // The rising position lists to walk together: the open lines, and
        // those of each of the record's keys.
        std::vector<const std::vector<int>*> Runs{&Open[size_t(Kind)]};
        for (const auto& [Class, Line] : Classes) {
            if (!Line->JoinsByBaseRule(Kind))
                continue;
            TJoinKey Keys[2];
            const int N = Line->RecordJoinKeys(Kind, DT, Record, RC, Keys);
            for (int k = 0; k < N; ++k)
                if (auto It = ByKey.find(TKey{Class, std::move(Keys[k])}); It != ByKey.end() && !It->second.empty())
                    Runs.push_back(&It->second);
        }
        std::vector<size_t> Next(Runs.size(), 0);
        int Last = -1;
        for (;;) {
            int Best = -1;
            for (size_t r = 0; r < Runs.size(); ++r) {
                const std::vector<int>& Run = *Runs[r];
                while (Next[r] < Run.size() && Run[Next[r]] <= Last)
                    ++Next[r];
                if (Next[r] < Run.size() && (Best < 0 || Run[Next[r]] < Best))
                    Best = Run[Next[r]];
            }
            if (Best < 0)
                return nullptr;
            Last = Best;
            auto* Candidate = kr::OwnerCast<TExportingSchItem>(List->GetItem(Best));
            if (Candidate && Accepts(Candidate)) {
                Pos = Best;
                return Candidate;
            }
        }
    }
};

struct TLineIndexes
{
    std::unordered_map<const TGridList*, TLineIndex> Lists;
};

} // namespace kr::exportmodel

// Parts

int TExportingSchedules::PartCount() const { return FParts->Count(); }
TExportingPart* TExportingSchedules::Part(int Index) const
{
    return static_cast<TExportingPart*>(FParts->GetItem(Index));
}

TGridList* TExportingSchedules::OwnerParts() const { return FParts.get(); }

TExportingPart* TExportingSchedules::OwnerFindPart(TGridObject* BillPart, bool CreateIfNotFound)
{
    return FindPart(kr::OwnerCast<TGridItem>(BillPart), dtFiles, false, CreateIfNotFound);
}

TGridList* TExportingSchedules::PartsList(TGridItem*) { return FParts.get(); }

TGridList* TExportingSchedules::GetTarnwickPartsList() { return FParts.get(); }

TExportingTotalsItem* TExportingSchedules::FindTarnwickTotals(TExportingPart* EP, TkrObj* MyItem, TRateClass RC)
{
    return EP ? BuildTarnwickOf(EP).FindTarnwickTotals(MyItem, RC) : nullptr;
}

unsigned TExportingSchedules::PropertiesPresent(unsigned Wanted) const
{
    unsigned Found = 0;
    for (int i = 0; i < PartCount() && Found != Wanted; ++i)
        Found |= Part(i)->PropertiesPresent(Wanted & ~Found);
    return Found;
}

bool TExportingSchedules::HasProperty(TPropertyType PropertyType) const
{
    for (int i = 0; i < PartCount(); ++i)
        if (Part(i)->HasProperty(PropertyType))
            return true;
    return false;
}

bool TExportingSchedules::HasCategory(const QString& CatName) const
{
    for (int i = 0; i < PartCount(); ++i)
        if (Part(i)->HasCategory(CatName))
            return true;
    return false;
}

int TExportingSchedules::CategoryCount() const
{
    auto* Self = const_cast<TExportingSchedules*>(this);
    const TBill* Bill = BuildOwningBill(Self);
    if (!Bill)
        return 0;
    int N = 0;
    for (int i = 0; i < Bill->Categories()->Count(); ++i)
        if (auto* Category = kr::OwnerCast<TKRWork>(Bill->Categories()->GetItem(i));
            Category && HasCategory(Category->Description()))
            ++N;
    return N;
}

bool TExportingSchedules::GetVaryingVatRate() const
{
    const TExportingPart* Previous = nullptr;
    for (int i = 0; i < PartCount(); ++i) {
        const TExportingPart* P = Part(i);
        if (P->VaryingVatRate())
            return true;
        if (Previous && Previous->VatRate() != kr::exportmodel::VatRateNotSet && P->VatRate() != Previous->VatRate())
            return true;
        Previous = P;
    }
    return false;
}

int TExportingSchedules::DisbsCt() const
{
    const bool Twice = ExportWizardOptions().Claim1PartBreak();
    int N = 0;
    for (int i = 0; i < PartCount(); ++i) {
        const int Lines = Part(i)->DisbsList()->Count();
        N += (Twice && i < PartCount() - 1) ? 2 * Lines : Lines;
    }
    return N;
}

// Filters and answers of the base

bool TExportingSchedules::WantedForExport(TGridItem* Ob, TkrDataType)
{
    const TExportingDocument* D = Document();
    if (!D)
        return false;
    // The attendance's own funding first: its disbursements are looked at
    // only when that alone does not answer.
    if (auto* A = kr::OwnerCast<TAttendance>(Ob)) {
        const bool CLS = AttendanceIsCLS(A);
        return (D->WantCLS() && CLS) || (D->WantIP() && !CLS) || (D->WantCLS() && A->HasCLSDisbursements(true))
            || (D->WantIP() && A->HasIPDisbursements(true));
    }
    if (auto* Disb = kr::OwnerCast<TDisbursement>(Ob))
        return (D->WantCLS() && Disb->CLS()) || (D->WantIP() && !Disb->CLS());
    return false;
}

bool TExportingSchedules::WantedForSubItemsOnly(TGridItem* Ob)
{
    const TExportingDocument* D = Document();
    auto* A = kr::OwnerCast<TAttendance>(Ob);
    if (!D || !A || (D->WantCLS() && D->WantIP()))
        return false;
    const bool CLS = AttendanceIsCLS(A);
    return (D->WantCLS() && !CLS) || (D->WantIP() && CLS);
}

bool TExportingSchedules::AttendanceIsCLS(const TAttendance* A) const
{
    return A == FFedAttendance ? FFedAttendanceCLS : A->IsCLS();
}

bool TExportingSchedules::WantExcluded() const { return false; }
bool TExportingSchedules::GroupsByPhase() const { return FPartsByPhase == pbpBudget || FPartsByPhase == pbpBill; }
bool TExportingSchedules::TreatEmailsAsLetters() const { return false; }
bool TExportingSchedules::RoutinesByRateClass() const { return false; }

bool TExportingSchedules::WantsCombine(TPart*, TkrDataType DT, TGridItem*) { return kr::IsRoutineType(DT); }

TGridList* TExportingSchedules::TargetList(TExportingPart* EP, TkrDataType DT, TGridItem* Work, TRateClass,
                                          TGridObject*& EP2)
{
    EP2 = EP;
    if (!EP)
        return nullptr;
    if (kr::IsDisbursementType(DT) && kr::OwnerCast<TDisbursement>(Work))
        return EP->DisbsList();
    return EP->Items();
}

bool TExportingSchedules::ObIsFAS(TGridItem* Ob, TkrDataType DT)
{
    if (!FASApplies() || DT != dtProcStepAtts || !kr::OwnerCast<TAttendance>(Ob))
        return false;
    auto* Step = kr::OwnerCast<TProceduralStep>(Ob->FindOwner(u"TProceduralStep"));
    return Step && Step->FAS() && Step->FAS()->FASEnabled();
}

// Finding the export part

TExportingPart* TExportingSchedules::FindPart(TGridItem* Pt, TkrDataType, bool AppendDescription,
                                              bool CreateIfNotFound)
{
    const bool ByBudget = FPartsByPhase == pbpBudget;
    TPart* BillPart = nullptr;
    TKRWork* Work = nullptr;
    int32_t No = 0;
    if (ByBudget) {
        Work = kr::OwnerCast<TKRWork>(Pt);
        BillPart = BuildOwningBillPart(Work);
        if (!BillPart)
            return nullptr;
    } else {
        BillPart = kr::OwnerCast<TPart>(Pt);
        if (!BillPart)
            return nullptr;
        No = ExportPartNo(BillPart);
        if (No < 1)
            return nullptr;
    }
    if (BillPart->Excluded())
        return nullptr;
    TGridList* List = PartsList(Pt);
    if (!List)
        return nullptr;
    const TExportingDocument* D = Document();
    const bool WantsBoth = D && D->WantCLS() && D->WantIP();
    const TClaimType CT = BillPart->ExportingClaimType();
    TExportingPart* Found = nullptr;
    for (int i = 0; i < List->Count() && !Found; ++i) {
        auto* EP = kr::OwnerCast<TExportingPart>(List->GetItem(i));
        if (!EP)
            continue;
        const bool Same = ByBudget ? EP->Phase() == Work->BudgetPhase() : EP->PartNo() == No;
        if (Same && (CT == EP->ClaimType() || CT == ctAll || (WantsBoth && !D->SplitCLSIP())))
            Found = EP;
    }
    if (!CreateIfNotFound)
        return Found;
    if (Found) {
        if (Found->ClaimType() != CT && WantsBoth)
            Found->SetClaimType(ctAll);
        if (Found->SuccessFeeAssignment() == -1)
            Found->SetSuccessFeeAssignment(BillPart->SuccessFeeAssignment());
        Found->AddBillPart(BillPart);
        // The bill part's description is plain text; it is escaped where it
        // is printed.
        const QString& Description = BillPart->Description();
        if (AppendDescription && !Description.isEmpty() && Description != Found->Description()) {
            const QString Old = Found->Description();
            Found->SetDescription(Old.isEmpty() ? Description : Old + QStringLiteral(" plus ") + Description);
        }
        return Found;
    }
    std::unique_ptr<TExportingPart> New = CreatePart(Pt);
    if (!New)
        return nullptr;
    if (ByBudget) {
        // Phase parts are made by the kinds of document that group by
        // budget phase; one made here belongs to no list, and the schedules
        // keep it until they are cleared.
        return static_cast<TExportingPart*>(FDetachedParts->Append(std::move(New)));
    }
    New->SetPartNo(No);
    if (CT != ctAll)
        New->SetClaimType(CT);
    else
        New->SetClaimType(WantsBoth ? ctAll : (D && D->WantCLS() ? ctCLS : ctIP));
    New->SetNatureOfProceedings(BillPart->NatureOfProceedings());
    New->SetDescription(BillPart->Description());
    New->SetAdditionalDescription(BillPart->ExtraDesc());
    New->SetPartNarrative(BillPart->PartNarrative());
    New->SetPartEnhJustification(BillPart->PartEnhJustification());
    New->SetSuccessFeeAssignment(BillPart->SuccessFeeAssignment());
    New->AddBillPart(BillPart);
    if (BillPart->Options())
        New->SetPartWorkType(BillPart->Options()->PartWorkType());
    return static_cast<TExportingPart*>(List->Append(std::move(New)));
}

// Adding work

void TExportingSchedules::AddWork(TGridList* List)
{
    auto* L = kr::OwnerCast<TkrList>(List);
    if (!L || L->Count() == 0)
        return;
    const TkrDataType DT = L->ListType();
    const bool IsAttendanceList = kr::OwnerCast<TAttendanceList>(L) != nullptr;
    if (!IsAttendanceList && !kr::OwnerCast<TDisbursementList>(L))
        return;
    TExportingDocument* D = Document();
    const bool RoutinesAsOne = IsAttendanceList && IsPartyWorkStandardList(DT) && D && D->WantRoutines()
        && FPartsByPhase == pbpNone;
    TPart* BillPart = BuildOwningBillPart(L);
    if (!BillPart || !BuildOwningBill(BillPart))
        return;
    TExportingPart* EP = nullptr;
    if (FPartsByPhase != pbpBudget) {
        EP = FindPart(BillPart, DT, false, true);
        if (!EP)
            return;
    }
    // The lines of one list share one creation time (read once, as for the
    // items of a file being read): nothing of an export asks it.
    const kr::ReadingFileClockScope Clock;
    // The owners' and assignments' answers for the list's attendances,
    // asked once: feeding a line does not change the bill.
    std::optional<kr::TAttendanceWalk> Walk;
    if (IsAttendanceList)
        Walk.emplace(L);
    // And the lines' questions of the records' owners.
    kr::exportmodel::TFedList Fed(L);
    // The document is the schedules' owner throughout.
    struct TFedDocument
    {
        TExportingSchedules& S;
        TExportingDocument* Before;
        ~TFedDocument() { S.FFedDocument = Before; }
    } const KeptDocument{*this, FFedDocument};
    FFedDocument = D;
    // The index of lines lives while this list is fed, with the lists its
    // records hold: whatever changes the lines between two lists is no
    // business of its.
    std::optional<kr::exportmodel::TLineIndexes> Indexes;
    struct TKeptIndexes
    {
        TExportingSchedules& S;
        bool Own;
        ~TKeptIndexes()
        {
            if (Own)
                S.FLineIndexes = nullptr;
        }
    } const KeptIndexes{*this, FLineIndexes == nullptr};
    if (!FLineIndexes)
        FLineIndexes = &Indexes.emplace();
    // The lines made of the list, and the texts they make of their
    // records', come from the document's pool, so that making and dropping
    // them costs no allocation each: it is taken up once for the list.
    const kr::exportmodel::TLinePool::TUse Pooled(D ? D->LinePool() : nullptr);
    std::array<TRecordAhead, 4> Ahead{};
    for (int i = 0; i < L->Count(); ++i) {
        // The records lie apart on the heap, and reading one waits on memory
        // at each pointer it follows: records a few ahead are fetched while
        // this one is fed, each a pointer further the nearer it comes (a
        // record no longer where it was found is left alone).
        const int n = L->Count();
        if (i + 4 < n)
            kr::PrefetchBytes(L->GetItem(i + 4), 10);
        if (i + 3 < n)
            Ahead[(i + 3) & 3] = PrefetchRecordTexts(L->GetItem(i + 3));
        for (int Step = 1; Step <= 2; ++Step) {
            const int At = i + 3 - Step;
            const TRecordAhead& A = Ahead[At & 3];
            if (At < n && A.Date && A.Record == L->GetItem(At))
                A.Date->PrefetchFirstEntry(Step);
        }
        if (auto* Item = kr::OwnerCast<TkrListItem>(L->GetItem(i)))
            AddWorkItem(L, Item, BillPart, EP, DT, IsAttendanceList, RoutinesAsOne, Walk ? &*Walk : nullptr);
    }
}

void TExportingSchedules::AddWorkItem(TGridList* List, TkrListItem* Item, TPart* BillPart, TExportingPart* EP,
                                      TkrDataType DT, bool IsAttendanceList, bool RoutinesAsOne,
                                      kr::TAttendanceWalk* Walk)
{
    auto* Att = kr::OwnerCast<TAttendance>(Item);
    // The walk answers as an attendance of the list does; a class of its
    // own, or an item the list holds for another, answers itself.
    if (Walk && !(Att && Att->Parent() == List && &Att->ClassType() == &TAttendance::StaticClass()))
        Walk = nullptr;
    // The attendance's funding, asked once for the tests below; the fed one
    // before is put back for its own remaining tests.
    struct TFedAttendance
    {
        TExportingSchedules& S;
        const TAttendance* Before;
        bool BeforeCLS;
        ~TFedAttendance()
        {
            S.FFedAttendance = Before;
            S.FFedAttendanceCLS = BeforeCLS;
        }
    } const Fed{*this, FFedAttendance, FFedAttendanceCLS};
    if (Att) {
        FFedAttendanceCLS = Walk ? Walk->IsCLS(*Att) : Att->IsCLS();
        FFedAttendance = Att;
        if (kr::exportmodel::TFedList* Fed = kr::exportmodel::TFedList::Holding(Att))
            Fed->SetFedAttendance(Att, FFedAttendanceCLS);
    }
    if (Item->IsBlank() || (!WantExcluded() && !(Walk ? Walk->Exporting(*Att) : Item->Exporting()))
        || !WantedForExport(Item, DT))
        return;
    TExportingDocument* D = Document();
    // Whatever becomes of the record itself, an attendance's own
    // disbursements are offered in their turn. Most attendances have none,
    // and asking for the list would make one for each of them.
    auto EmbeddedDisbursements = [&] {
        if (IsAttendanceList && Att && Att->HasDisbursementList())
            AddWork(Att->Disbursements());
    };
    if (WantedForSubItemsOnly(Item)) {
        EmbeddedDisbursements();
        return;
    }
    if (FPartsByPhase == pbpBudget) {
        EP = FindPart(Item, DT, false, false);
        if (!EP) {
            auto* Phased = kr::OwnerCast<TKRWork>(Item);
            if (Phased && Phased->BudgetPhase() > 0)
                ShowMessage(QStringLiteral("Error locating phase. Please send file to support for analysis"));
            return;
        }
    }
    const bool CanMerge = WantsCombine(BillPart, DT, Item);
    // The list being fed knows its part's bill.
    kr::exportmodel::TFedList* FedList = kr::exportmodel::TFedList::Holding(Item);
    TBill* Bill = FedList && FedList->Part() == BillPart ? FedList->Bill() : BuildOwningBill(BillPart);
    auto* Work = kr::OwnerCast<TKRWork>(Item);
    const bool Sch =
        D && D->WantSchRates() && !(Att ? FFedAttendanceCLS : Work && Work->IsLegalAidWork());
    if (Att && Att->RateClass() == rcLI) {
        const TRatesClass* Rates =
            Bill->RatesFromWA(Att->WorkAssignmentIndex(), BillPart->AttendancePartIndex(), D && D->WantSchRates() && !FFedAttendanceCLS);
        if (!Rates || (Rates->ActualValue(rcLI).IsZero() && !ExportWizardOptions().LettersInAtZeroRates()))
            return;
    }
    const TRateClass RC = Att ? Att->RateClass() : rcPreparation;
    TGridObject* EP2 = EP;
    TGridList* Target = TargetList(EP, DT, Item, RC, EP2);
    if (!Target) {
        EmbeddedDisbursements();
        return;
    }
    const bool AsRoutine = RoutinesAsOne || (RoutinesByRateClass() && BuildIsRoutineRateClass(RC))
        || (FPartsByPhase == pbpBill && IsPartyWorkStandardList(DT));
    TExportingSchItem* Line = nullptr;
    // A big list's lines are looked up by their keys, with the same first
    // match as a walk of the list; a short one is walked.
    constexpr int IndexedFrom = 32;
    kr::exportmodel::TLineIndex* Index = nullptr;
    int LinePos = -1;
    if (CanMerge) {
        auto Accepts = [&](TExportingSchItem* Candidate) {
            return AsRoutine ? Candidate->CompareRoutines(DT, Item, RC, Sch)
                : IsAttendanceList ? Candidate->CompareAttendances(DT, Item, Sch)
                                   : Candidate->CompareDisbursements(DT, Item);
        };
        if (FLineIndexes) {
            auto& Lists = FLineIndexes->Lists;
            if (auto It = Lists.find(Target); It != Lists.end())
                Index = &It->second;
            else if (Target->Count() >= IndexedFrom)
                Index = &Lists[Target];
        }
        if (Index) {
            const auto Kind = AsRoutine ? TExportingSchItem::jkRoutine
                : IsAttendanceList      ? TExportingSchItem::jkAttendance
                                        : TExportingSchItem::jkDisbursement;
            Line = Index->FirstJoining(Target, Kind, DT, Item, RC, Accepts, LinePos);
        } else {
            for (int i = 0; i < Target->Count() && !Line; ++i) {
                auto* Candidate = kr::OwnerCast<TExportingSchItem>(Target->GetItem(i));
                if (Candidate && Accepts(Candidate))
                    Line = Candidate;
            }
        }
    }
    bool IsNew = false;
    if (!Line) {
        if (FPartsByPhase == pbpBudget && IsAttendanceList && CanMerge) {
            ShowMessage(QStringLiteral("Error locating category for attendance. Please send file to support for "
                                       "analysis"));
            EmbeddedDisbursements();
            return;
        }
        // A record that cannot be priced (no category, counsel or rates)
        // would make a blank line: it makes none.
        const bool Priceable = !IsAttendanceList || !Att
            || (AsRoutine ? kr::exportmodel::RoutineCanBePriced(Att, RC, Sch)
                          : kr::exportmodel::AttendanceCanBePriced(Att, Sch));
        if (!Priceable) {
            EmbeddedDisbursements();
            return;
        }
        const int32_t N = D ? D->NextConsecutiveNumber() : 0;
        Line = static_cast<TExportingSchItem*>(Target->Append(CreateLine(EP2, N, Target, DT)));
        if (!Line) {
            EmbeddedDisbursements();
            return;
        }
        IsNew = true;
    }
    if (AsRoutine)
        Line->AddRoutineValues(DT, Item, RC, IsNew, Sch);
    else if (IsAttendanceList)
        Line->AddAttendanceValues(DT, Item, IsNew, Sch);
    else
        Line->AddDisbursementValues(DT, Item, IsNew);
    // A line joined may read otherwise now; a new one is indexed when the
    // list is next looked in.
    if (Index && !IsNew)
        Index->Rekey(LinePos, Line);
    if (FTarnwickTotals && EP)
        AddTarnwickWork(EP, Item, DT, RC, AsRoutine);
    EmbeddedDisbursements();
}

void TExportingSchedules::AddTarnwickWork(TExportingPart* EP, TGridItem* Item, TkrDataType DT, TRateClass RC,
                                          bool Routine)
{
    TExportingPartTarnwick Tarnwick = BuildTarnwickOf(EP);
    if (auto* Disb = kr::OwnerCast<TDisbursement>(Item)) {
        if (!Disb->CLS())
            Tarnwick.AddDisbursement(DT, Disb, EP->VatRate(), EP->VatRateLast(), IsEBillPart(EP));
        return;
    }
    auto* Work = kr::OwnerCast<TkrObj>(Item);
    if (TExportingTotalsItem* Line = FindTarnwickTotals(EP, Work, RC)) {
        if (Routine)
            Line->AddRoutineValues(RC, Document(), DT, Work);
        else
            Line->AddValues(Document(), DT, Work);
    }
}

bool TExportingSchedules::AddProc(TGridItem* Ob)
{
    auto* Step = kr::OwnerCast<TProceduralStep>(Ob);
    TPart* BillPart = BuildOwningBillPart(Step);
    if (!Step || !BillPart || !Step->SummaryAssessmentEnabled() || !FTarnwickTotals)
        return false;
    TExportingPart* EP = FindPart(BillPart, dtFiles, false, true);
    if (!EP)
        return false;
    TExportingPartTarnwick Tarnwick = BuildTarnwickOf(EP);
    if (TExportingTotalsItem* Line = FindTarnwickTotals(EP, Step, rcPreparation))
        Line->AddValues(Document(), dtProcSteps, Step);
    const TSummaryAssessmentDetails* SAS = Step->SummaryAssessmentDetails();
    TBill* Bill = BuildOwningBill(BillPart);
    TCounsel* Counsel = SAS && Bill ? Bill->CounselFromCA(SAS->CounselAssignmentIndex()) : nullptr;
    if (SAS && !SAS->Counsel().IsZero() && Counsel && !Counsel->SuccessFeePercentage().IsZero()) {
        const QString Text = Step->BriefDescription().isEmpty() ? Step->Description() : Step->BriefDescription();
        TExportingTotalsDisbItem* Fee = Tarnwick.AddDisbLine();
        Fee->SetDetail(QStringLiteral("Counsel Fee on Summary Assessment"));
        Fee->SetFullDetail(QStringLiteral("Counsel Fee on Summary Assessment (") + Text + QStringLiteral(" - ")
                           + Counsel->Description() + QLatin1Char(')'));
        Tarnwick.AddDisbLine()->AddCounselSFValues(Step, Counsel, EP->VatRate(), EP->VatRateLast(),
                                                   IsEBillPart(EP));
    }
    return false;
}

// Part-level additions

void TExportingSchedules::AddPartDetails(TGridItem* Ob)
{
    auto* BillPart = kr::OwnerCast<TPart>(Ob);
    if (!BillPart || FPartsByPhase == pbpBudget)
        return;
    if (TExportingPart* EP = FindPart(BillPart, dtFiles, true, true))
        EP->SetVatRate(BuildBillPartVatRate(BillPart));
}

void TExportingSchedules::AddPartNotes(TGridItem* Ob)
{
    auto* BillPart = kr::OwnerCast<TPart>(Ob);
    if (!BillPart)
        return;
    if (TExportingPart* EP = FindPart(BillPart, dtFiles, false, true))
        EP->AddNotes(BillPart);
}

void TExportingSchedules::AddCLSPartLimitation(TGridItem* Ob)
{
    auto* BillPart = kr::OwnerCast<TPart>(Ob);
    if (!BillPart || !BillPart->CLSLimitation())
        return;
    if (TExportingPart* EP = FindPart(BillPart, dtFiles, false, true))
        EP->CLSLimitation()->Aggregate(*BillPart->CLSLimitation());
}

void TExportingSchedules::AddIPPartLimitation(TGridItem* Ob)
{
    auto* BillPart = kr::OwnerCast<TPart>(Ob);
    if (!BillPart || !BillPart->IPLimitation())
        return;
    if (TExportingPart* EP = FindPart(BillPart, dtFiles, false, true))
        EP->IPLimitation()->Aggregate(*BillPart->IPLimitation());
}

void TExportingSchedules::AddPartDates(TGridItem* Ob)
{
    auto* BillPart = kr::OwnerCast<TPart>(Ob);
    if (!BillPart || FPartsByPhase == pbpBudget || !BillPart->Options())
        return;
    TExportingPart* EP = FindPart(BillPart, dtFiles, false, true);
    if (!EP)
        return;
    const TkrDate* BillStart = BillPart->Options()->StartDate();
    const TkrDate* BillEnd = BillPart->Options()->EndDate();
    TkrDate* Start = EP->StartDate();
    TkrDate* End = EP->EndDate();
    if (!BillStart->IsBlankDate() && (Start->IsBlankDate() || BillStart->IsEarlierThan(*Start)))
        Start->Assign(BillStart);
    if (BillEnd->IsBlankDate()) {
        // A part still running leaves the whole range open-ended.
        if (!BillStart->IsBlankDate() && !End->IsBlankDate() && BillStart->IsLaterThanOrEqualTo(*End))
            End->Clear();
    } else if (End->IsBlankDate() || BillEnd->IsLaterThan(*End)) {
        End->Assign(BillEnd);
    }
}

void TExportingSchedules::AddAssessment(TGridItem*) {}

int32_t TExportingSchedules::CDFeeActualExportPart(TPart* Pt) const
{
    const QString Kind = ClassName();
    const auto& Committed = Pt->Options()->ExportSettings()->Committed();
    if (Kind == QLatin1String("TExportingBillSchedules"))
        return Committed.BillActualExportPart;
    if (Kind == QLatin1String("TBreakdownSchedules"))
        return Committed.BreakdownActualExportPart;
    return -1;
}

void TExportingSchedules::AddCDFee(TGridItem* BillPartItem)
{
    auto* BillPart = kr::OwnerCast<TPart>(BillPartItem);
    TCDFee* Fee = BillPart && BillPart->Costs() ? BillPart->Costs()->CDFee() : nullptr;
    if (!Fee || !Fee->Enabled())
        return;
    const int32_t Actual = CDFeeActualExportPart(BillPart);
    if (Actual >= 0) {
        for (TCDFeeEntry& Entry : FCDFees) {
            TCDFee* Listed = Entry.Part->Costs() ? Entry.Part->Costs()->CDFee() : nullptr;
            if (!Listed || !Listed->Enabled() || CDFeeActualExportPart(Entry.Part) != Actual)
                continue;
            Fee->ApplyExportParts();
            Listed->SetExportPartStart(std::min(Listed->ExportPartStart(), Fee->ExportPartStart()));
            Listed->SetExportPartEnd(std::max(Listed->ExportPartEnd(), Fee->ExportPartEnd()));
            // Only the export's copies widen: the fee keeps what the user set.
            Entry.CLS = Entry.CLS || Fee->CLS();
            Entry.InterPartes = Entry.InterPartes || Fee->InterPartes();
            if (std::find(Entry.Fees.begin(), Entry.Fees.end(), BillPart) == Entry.Fees.end())
                Entry.Fees.push_back(BillPart);
            return;
        }
    }
    Fee->ApplyExportParts();
    FCDFees.push_back({BillPart, Fee->CLS(), Fee->InterPartes(), {BillPart}});
    FDraftsmansMinFee = Karvell->Options().DraftsmansMinFee();
}

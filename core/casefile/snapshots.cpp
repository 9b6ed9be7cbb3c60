// The snapshots of the edit history: what a change could touch, written in
// the case-file body's binary form and Deflate-compressed in memory; the
// list-order records of sorts and row moves; saved files and backups as
// history entries.

#include "core/casefile/useredit.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/casefile/undohub.h"
#include "core/framework/appversion.h"
#include "core/framework/clipboardtransfer.h"
#include "core/framework/karvell.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/prompt.h"
#include "core/framework/streaming.h"
#include "core/model/global.h"
#include "core/work/enhancementsettings.h"
#include "core/model/notes.h"
#include "core/model/solicitor.h"
#include "core/work/attendanceui.h"
#include "core/work/partywork.h"

#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>

#include <zlib.h>

#include <vector>

namespace {

constexpr int32_t SnapshotVersion = 279;
// No snapshot of this program comes near it; a stream that would inflate
// beyond it is damaged.
constexpr int64_t MaxExpandedSnapshot = int64_t(1) << 30;

bool IsRoutineType(TkrDataType T)
{
    return T == dtPartyWorkROutines || (T >= dtPartyWorkStandardTCs && T <= dtPartyWorkStandardLIs);
}

bool IsInPlaceKind(TUndoType K)
{
    switch (K) {
    case udTextChange: case udEditWindow: case udPropChange: case udApplyToPending: case udSCPending:
    case udAutoComplete: case udPTA: case udPSDate: case udApplyToImported: case udEnhancementIndex:
        return true;
    default:
        return false;
    }
}

bool IsDeletionKind(TUndoType K)
{
    return K == udDeleteItem || K == udCut || K == udRemoveBlankItems;
}

bool IsInsertionKind(TUndoType K)
{
    return K == udAddItem || K == udPaste;
}

// Objects that a compact snapshot can hold on their own.
bool IsCompactItem(const TGridItem* Item)
{
    if (!Item)
        return false;
    const TkrClassInfo& Class = Item->ClassType();
    return Class.InheritsFrom(u"TKRTimedAttendance") || Class.InheritsFrom(u"TDisbursement") ||
           Class.InheritsFrom(u"TkrNoteItem") || Class.InheritsFrom(u"TProceduralStep");
}

bool IsCompactType(TkrDataType T)
{
    return TUndoUIService::IsAttendanceType(T) || TUndoUIService::IsDisbursementType(T) || T == dtNotes ||
           T == dtProcSteps;
}

// Sets a hub flag for its lifetime.
class THubFlag
{
public:
    THubFlag(bool (TUndoUIService::*Get)() const, void (TUndoUIService::*Set)(bool))
        : FSet(Set), FWas((UndoUI.operator->()->*Get)())
    {
        (UndoUI.operator->()->*FSet)(true);
    }
    ~THubFlag() { (UndoUI.operator->()->*FSet)(FWas); }
    THubFlag(const THubFlag&) = delete;
    THubFlag& operator=(const THubFlag&) = delete;

private:
    void (TUndoUIService::*FSet)(bool);
    bool FWas;
};

// Where the user is, by position and identity, so that nothing pointing
// into objects a snapshot replaces survives its reading.
struct TCurrentPlaces
{
    int Part = -1;
    int Party = -1;
    int PartyWork = -1;
    int ObjectType = -1;
    uint32_t ObjectID = 0;
    int AttendanceType = -1;
    uint32_t AttendanceID = 0;
    int RatesByCategory = -1;

    // The list type and id of an object held in a list; false otherwise.
    static bool Locate(TkrObj* Ob, int& Type, uint32_t& ID)
    {
        auto* List = Ob ? dynamic_cast<TkrList*>(Ob->ParentContainer()) : nullptr;
        if (!List)
            return false;
        Type = List->ListType();
        ID = Ob->krID();
        return true;
    }
    static TkrObj* Find(int Type, uint32_t ID)
    {
        if (Type < 0)
            return nullptr;
        if (TkrList* List = UndoUI->TryFindList(TkrDataType(Type)))
            for (int i = 0; i < List->Count(); ++i)
                if (auto* Ob = dynamic_cast<TkrObj*>(List->GetItem(i)); Ob && Ob->krID() == ID)
                    return Ob;
        return nullptr;
    }

    // With Clear, the pointers are dropped until Restore (a whole scope
    // replaces every object); without, they are only re-checked.
    void Take(bool Clear)
    {
        if (TBill* Bill = Current->Bill()) {
            Part = Current->PartIndex();
            Party = Current->Party() ? Bill->Parties()->IndexOf(Current->Party()) : -1;
            RatesByCategory = Bill->RatesByCategoryIndex();
            // The bill-wide rates view holds entries of the parts: empty it
            // before they can be read anew.
            Bill->RatesByCategoryList()->Clear();
        }
        Locate(AttsUI->CurrentAttendance(), AttendanceType, AttendanceID);
        if (TPart* P = Current->Part())
            PartyWork = Current->PartyWork() ? P->PartyWork()->IndexOf(Current->PartyWork()) : -1;
        Locate(dynamic_cast<TkrObj*>(UI->CurrentObject()), ObjectType, ObjectID);
        if (!Clear)
            return;
        Current->SetPart(nullptr);
        Current->SetParty(nullptr);
        Current->SetPartyWork(nullptr);
        UI->SetCurrentObject(nullptr);
        AttsUI->SetCurrentAttendance(nullptr);
    }

    void Restore() const
    {
        TBill* Bill = Current->Bill();
        if (!Bill)
            return;
        auto* P = Bill->Parts()->IndexInRange(Part) ? dynamic_cast<TPart*>(Bill->Parts()->GetItem(Part)) : nullptr;
        Current->SetPart(P);
        Current->SetParty(Bill->Parties()->IndexInRange(Party) ? dynamic_cast<TParty*>(Bill->Parties()->GetItem(Party))
                                                                 : nullptr);
        if (P && P->PartyWork()->IndexInRange(PartyWork))
            Current->SetPartyWork(dynamic_cast<TPartyWork*>(P->PartyWork()->GetItem(PartyWork)));
        // The rates view is filled again from the parts as they now are.
        if (Bill->RatesByCategoryIndex() != RatesByCategory)
            Bill->SetRatesByCategoryIndex(Bill->Categories()->IndexInRange(RatesByCategory) ? RatesByCategory : -1);
        else
            Bill->FillRatesByCategoryList();
        AttsUI->SetCurrentAttendance(Find(AttendanceType, AttendanceID));
        UI->SetCurrentObject(Find(ObjectType, ObjectID));
    }
};

// A list-order record, read whole.
struct TListOrder
{
    std::vector<uint32_t> IDs;
    std::vector<int32_t> SortArray;
    bool Virtual = false;
    int32_t CurrentIndex = -1;
    std::vector<std::pair<int32_t, int32_t>> Orders;

    // False for a record that does not hold what it claims.
    bool Read(const QByteArray& Bytes)
    {
        try {
            kr::ByteStream S(Bytes);
            const int32_t N = S.ReadInt32();
            S.CheckCount(N, 4, u"list order");
            for (int32_t i = 0; i < N; ++i)
                IDs.push_back(S.ReadCardinal());
            const int32_t M = S.ReadInt32();
            S.CheckCount(M, 4, u"sort array");
            for (int32_t i = 0; i < M; ++i)
                SortArray.push_back(S.ReadInt32());
            Virtual = S.ReadInt32() != 0;
            CurrentIndex = S.ReadInt32();
            const int32_t N2 = S.ReadInt32();
            S.CheckCount(N2, 8, u"sort orders");
            for (int32_t i = 0; i < N2; ++i) {
                const int32_t Pre = S.ReadInt32();
                Orders.emplace_back(Pre, S.ReadInt32());
            }
            return true;
        } catch (const EkrException&) {
            return false;
        }
    }
};

uint32_t ObjectIDOf(const TGridItem* Item)
{
    auto* Ob = dynamic_cast<const TkrObj*>(Item);
    return Ob ? Ob->krID() : 0;
}

// The file's date on disk as a day count.
double FileDateOf(const QString& Path)
{
    const QDateTime Modified = QFileInfo(Path).lastModified();
    if (!Modified.isValid())
        return 0;
    return double(QDate(1899, 12, 30).daysTo(Modified.date())) + Modified.time().msecsSinceStartOfDay() / 86400000.0;
}

QString ShortDateTime(double Day)
{
    const qint64 Whole = qint64(std::floor(Day));
    const QDate Date = QDate(1899, 12, 30).addDays(Whole);
    const QTime Time = QTime::fromMSecsSinceStartOfDay(int(std::lround((Day - Whole) * 86400000.0)) % 86400000);
    return Date.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') + Time.toString(QStringLiteral("HH:mm"));
}

} // namespace

// Deflate of snapshots. They never leave memory, so they carry zlib's own
// check: a stream that was cut short or damaged fails as a whole instead of
// inflating to something else.

QByteArray kr::CompressSnapshot(const QByteArray& Plain)
{
    uLongf Size = compressBound(uLong(Plain.size()));
    QByteArray Packed(qsizetype(Size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(Packed.data()), &Size, reinterpret_cast<const Bytef*>(Plain.constData()),
                  uLong(Plain.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        return QByteArray();
    Packed.truncate(qsizetype(Size));
    return Packed;
}

std::optional<QByteArray> kr::ExpandSnapshot(const QByteArray& Packed)
{
    if (Packed.isEmpty())
        return std::nullopt;
    z_stream Z{};
    if (inflateInit(&Z) != Z_OK)
        return std::nullopt;
    QByteArray Plain;
    Z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Packed.constData()));
    Z.avail_in = uInt(Packed.size());
    int Result = Z_OK;
    char Chunk[65536];
    while (Result == Z_OK) {
        Z.next_out = reinterpret_cast<Bytef*>(Chunk);
        Z.avail_out = sizeof Chunk;
        Result = inflate(&Z, Z_NO_FLUSH);
        if (Result != Z_OK && Result != Z_STREAM_END)
            break;
        Plain.append(Chunk, qsizetype(sizeof Chunk - Z.avail_out));
        if (Plain.size() > MaxExpandedSnapshot) {
            Result = Z_DATA_ERROR;
            break;
        }
        if (Result == Z_OK && Z.avail_in == 0 && Z.avail_out != 0)
            break; // input ended before the stream did
    }
    const bool Whole = Result == Z_STREAM_END && Z.avail_in == 0;
    inflateEnd(&Z);
    if (!Whole)
        return std::nullopt;
    return Plain;
}

// Taking a snapshot

bool TUserEdit::DecideCompact() const
{
    if (FDataType == dtFiles || IsRoutineType(FDataType) || FDataType == dtAssortedAtts ||
        FDataType == dtAssortedDisbs)
        return false;
    if (FUndoType == udTextChange && FColType == cgcNatureOfProceedings)
        return false;
    if (FUndoType == udTextChange || FUndoType == udPropChange || FUndoType == udAutoComplete ||
        FUndoType == udEnhancementIndex)
        return true;
    if (IsInsertionKind(FUndoType))
        return IsCompactType(FDataType);
    if (IsInPlaceKind(FUndoType) || IsDeletionKind(FUndoType) || FUndoType == udCopy) {
        TkrList* List = UndoUI->TryFindList(FDataType);
        if (!List)
            return false;
        for (int32_t N : FItemNumbers)
            if (!List->IndexInRange(N) || !IsCompactItem(List->GetItem(N)))
                return false;
        return true;
    }
    return false;
}

bool TUserEdit::SaveBill()
{
    if (!Current->Bill())
        return false;
    THubFlag Flag(&TUndoUIService::SaveBillInProgress, &TUndoUIService::SetSaveBillInProgress);
    const bool Undoing = UndoUI->UndoInProgress();
    if (!Undoing)
        SaveCurrentState();
    // Sorts and row moves keep their list order instead (SaveListState),
    // whatever list they were made in.
    if (!UsesSnapshot() || FUndoType == udSort || FUndoType == udRowMoveinGrid)
        return true;
    if (!Undoing && UndoUI->OwnFieldsSnapshot() && FDataType == dtParts)
        FOwnFieldsOnly = true;
    if (!Undoing)
        FCompactStreaming = !FOwnFieldsOnly && DecideCompact();
    kr::ByteStream Buffer;
    try {
        kr::StreamingScope Scope(Buffer, SnapshotVersion);
        Buffer.WriteInt32(SnapshotVersion);
        if (!CompactTransfer(true, Undoing) && FCompactStreaming)
            return false;
        TKRGlobal::StreamEITable(true);
    } catch (const EkrException& E) {
        // No snapshot, so the entry cannot be undone rather than undone
        // from half a snapshot.
        ShowMessage(E.Message());
        return false;
    }
    QByteArray Packed = kr::CompressSnapshot(Buffer.Data());
    if (Packed.isEmpty()) {
        ShowMessage(QStringLiteral("Compression error"));
        return false;
    }
    (Undoing ? FRedoSnapshot : FUndoSnapshot) = std::move(Packed);
    return true;
}

void TUserEdit::SetSnapshots(QByteArray Undo, QByteArray Redo)
{
    FUndoSnapshot = std::move(Undo);
    FRedoSnapshot = std::move(Redo);
}

// The scope of a snapshot other than the compact one: the routine lists of
// the current party work, the narrative texts, or the whole document.
void TUserEdit::ScopeTransfer(bool ToStream, bool)
{
    // Reading back is a load: the lists take every position as read,
    // without renumbering or new assignments.
    struct TLoading
    {
        bool Was = UI->LoadingFile();
        explicit TLoading(bool Set) { if (Set) UI->SetLoadingFile(true); }
        ~TLoading() { UI->SetLoadingFile(Was); }
    } Loading(!ToStream);
    kr::ByteStream& S = *UI->Streaming_MS();
    TFile* File = Current->MyFile();
    TBill* Bill = Current->Bill();
    if (IsRoutineType(FDataType) && Current->PartyWork()) {
        Current->PartyWork()->XMLTransfer(ToStream, TXmlNode());
        return;
    }
    if (FWindowType == wtNarrative) {
        if (ToStream) {
            S.WriteWideText(Bill->Narrative());
            S.WriteWideText(Bill->ValueOfAssets());
            S.WriteWideText(Bill->Enhancement()->Description());
        } else {
            Bill->SetNarrative(S.ReadWideText());
            Bill->SetValueOfAssets(S.ReadWideText());
            Bill->Enhancement()->SetDescription(S.ReadWideText());
        }
        return;
    }
    if (FWindowType == wtScratchPad) {
        // The file's pad, outside the bill, set back through its setter.
        if (ToStream)
            S.WriteWideText(File->ScratchPad());
        else
            File->SetScratchPad(S.ReadWideText());
        return;
    }
    if (FWindowType == wtRedact) {
        // The redaction pairs, set back whole.
        if (ToStream) {
            const QStringList& Pairs = File->RedactPresets();
            S.WriteInt32(int32_t(Pairs.size()));
            for (const QString& Text : Pairs)
                S.WriteWideText(Text);
        } else {
            const int32_t Count = S.ReadInt32();
            S.CheckCount(Count, 4, u"redaction pairs");
            QStringList Pairs;
            for (int32_t i = 0; i < Count; ++i)
                Pairs << S.ReadWideText();
            File->SetRedactPresets(Pairs);
        }
        return;
    }
    if (FWindowType == wtSolicitorFirm) {
        File->Solicitor()->XMLTransfer(ToStream, TXmlNode());
        return;
    }
    if (FOwnFieldsOnly) {
        // The edited parts' own settings, read back into the same parts;
        // their work is left as it is.
        TkrList* Parts = Bill->Parts();
        if (ToStream) {
            QList<int32_t> Positions;
            for (int32_t N : FItemNumbers)
                if (Parts->IndexInRange(N) && dynamic_cast<TPart*>(Parts->GetItem(N)))
                    Positions << N;
            S.WriteInt32(int32_t(Positions.size()));
            for (int32_t N : Positions) {
                S.WriteInt32(N);
                static_cast<TPart*>(Parts->GetItem(N))->OwnFieldsTransfer(true);
            }
        } else {
            const int32_t Count = S.ReadInt32();
            S.CheckCount(Count, 4, u"snapshot parts");
            for (int32_t k = 0; k < Count; ++k) {
                const int32_t N = S.ReadInt32();
                auto* Part = Parts->IndexInRange(N) ? dynamic_cast<TPart*>(Parts->GetItem(N)) : nullptr;
                if (!Part)
                    S.Fail(QStringLiteral("snapshot part %1 not found").arg(N));
                Part->OwnFieldsTransfer(false);
                // Read past the setters: what shows the part's name is told.
                UI->UpdatePartStatus(Part);
            }
        }
        return;
    }
    // The whole document (the bill, the file's notes, firm and pad), then
    // the program clipboard. While it is read the journal is detached, so that
    // nothing the reading journals can touch the entries being applied.
    std::unique_ptr<TkrDataList> Detached;
    const int32_t Undone = Karvell->LastUserEditIndex();
    if (!ToStream)
        Detached = Karvell->SwapUserEdits(std::make_unique<TkrDataList>(nullptr, dtUserEdits, true));
    const auto Reattach = [&] {
        if (!Detached)
            return;
        Karvell->SwapUserEdits(std::move(Detached));
        Karvell->SetLastUserEditIndex(Undone);
    };
    try {
        Bill->XMLTransfer(ToStream, TXmlNode());
        File->LetterNotes()->XMLTransfer(ToStream, TXmlNode());
        // The file's own texts, read into the objects in place: a bill
        // made anew would leave the open grids on freed lists.
        File->Solicitor()->XMLTransfer(ToStream, TXmlNode());
        if (ToStream)
            S.WriteWideText(File->ScratchPad());
        else
            File->SetScratchPad(S.ReadWideText());
        ClipboardTransfer(ToStream, TXmlNode());
    } catch (...) {
        Reattach();
        throw;
    }
    Reattach();
}

// The compact snapshot (the affected items of one list) when chosen; else
// the entry's other scope. False when the compact list is not found.
bool TUserEdit::CompactTransfer(bool ToStream, bool Undoing)
{
    if (!FCompactStreaming) {
        ScopeTransfer(ToStream, Undoing);
        return true;
    }
    kr::ByteStream& S = *UI->Streaming_MS();
    QString Reason;
    TkrList* List = ToStream ? UndoUI->TryFindList(FDataType) : FindEditedList(Reason);
    if (!List) {
        ShowMessage(QStringLiteral("Item not found"));
        return false;
    }
    // The undo snapshot is written before the change and read by undo; the
    // redo snapshot is written during the first undo and read by redo.
    const bool UndoSnap = ToStream ? !Undoing : UndoUI->UndoInProgress();
    int ExtraCount = 0;
    if ((FDataType == dtPendingAtts || FDataType == dtPendingDisbs) && IsInPlaceKind(FUndoType) &&
        FItemNumbers.size() == 1) {
        bool Whole = false;
        const int N = FExtraInfo.toInt(&Whole);
        if (Whole)
            ExtraCount = N;
    }
    // An added item is kept in the redo snapshot as a pasted one is, so
    // that redo gives it back as it was rather than new.
    const bool Items = IsInPlaceKind(FUndoType) || (IsDeletionKind(FUndoType) && UndoSnap) ||
                       (IsInsertionKind(FUndoType) && !UndoSnap);
    if (Items) {
        if (ToStream) {
            QList<int32_t> Positions;
            for (int32_t N : FItemNumbers)
                if (List->IndexInRange(N) && dynamic_cast<TKRPersistent*>(List->GetItem(N)))
                    Positions << N;
            if (Undoing && ExtraCount > 0 && !Positions.isEmpty())
                for (int32_t k = 1; k <= ExtraCount && List->IndexInRange(Positions.last() + 1); ++k)
                    Positions << Positions.last() + 1;
            S.WriteInt32(int32_t(Positions.size()));
            for (int32_t N : Positions) {
                S.WriteInt32(N);
                static_cast<TKRPersistent*>(List->GetItem(N))->XMLTransfer(true, TXmlNode());
            }
        } else {
            const int32_t Count = S.ReadInt32();
            S.CheckCount(Count, 8, u"snapshot items");
            for (int32_t k = 0; k < Count; ++k) {
                const int32_t N = S.ReadInt32();
                const bool Insert =
                    IsDeletionKind(FUndoType) || IsInsertionKind(FUndoType) || (k > 0 && ExtraCount > 0);
                TGridItem* Target = nullptr;
                if (Insert) {
                    if (N < 0 || N > List->Count())
                        S.Fail(QStringLiteral("snapshot position %1 outside the list").arg(N));
                    Target = List->Add(nullptr, N);
                } else if (List->IndexInRange(N)) {
                    Target = List->GetItem(N);
                }
                auto* Item = dynamic_cast<TKRPersistent*>(Target);
                if (!Item)
                    S.Fail(QStringLiteral("snapshot item %1 not found").arg(N));
                Item->XMLTransfer(false, TXmlNode());
            }
        }
    }
    if (!ToStream) {
        const bool Redoing = UndoUI->RedoInProgress();
        if (Redoing && FUndoType == udAddItem && !Items) {
            const int N = ItemNumber();
            if (N >= 0 && N <= List->Count())
                ApplyItemID(dynamic_cast<TkrObj*>(List->Add(nullptr, N)));
        }
        if ((UndoSnap && IsInsertionKind(FUndoType)) || (Redoing && IsDeletionKind(FUndoType))) {
            QList<int32_t> Positions = FItemNumbers;
            std::sort(Positions.begin(), Positions.end());
            for (int k = int(Positions.size()) - 1; k >= 0; --k)
                if (List->IndexInRange(Positions[k]))
                    List->Delete(Positions[k], true);
        }
        if (UndoSnap && ExtraCount > 0 && !FItemNumbers.isEmpty())
            for (int N = FItemNumbers.first() + ExtraCount; N > FItemNumbers.first(); --N)
                if (List->IndexInRange(N))
                    List->Delete(N, true);
        if (IsDeletionKind(FUndoType))
            UndoUI->SetListSelection(List, -1);
    }
    if (FUndoType == udCopy || FUndoType == udCut)
        ClipboardTransfer(ToStream, TXmlNode());
    return true;
}

// Reading a snapshot back

bool TUserEdit::RestoreBill()
{
    if (!Current->MyFile() || !Current->Bill())
        return false;
    const bool Undoing = UndoUI->UndoInProgress();
    const QByteArray& Source = Undoing ? FUndoSnapshot : FRedoSnapshot;
    if (Source.isEmpty())
        return false;
    // Inflated first and whole: a damaged snapshot stops the undo before
    // the redo snapshot is taken or anything is read.
    std::optional<QByteArray> Plain = kr::ExpandSnapshot(Source);
    if (!Plain) {
        ShowMessage(QStringLiteral("Expansion error"));
        return false;
    }
    kr::TUpdateBracket Batch(*UndoUI);
    const bool TookRedo = Undoing && FRedoSnapshot.isEmpty() && SaveBill();
    // A whole-scope read only overwrites; when it fails part way the state
    // before it is read back, so that a bad snapshot changes nothing.
    QByteArray Before;
    if (!FCompactStreaming) {
        kr::ByteStream Buffer;
        kr::StreamingScope Scope(Buffer, SnapshotVersion);
        THubFlag Flag(&TUndoUIService::SaveBillInProgress, &TUndoUIService::SetSaveBillInProgress);
        ScopeTransfer(true, Undoing);
        TKRGlobal::StreamEITable(true);
        Before = Buffer.Data();
    }
    // Only the whole document replaces the objects the program points at;
    // the other scopes read into the objects they came from.
    const bool Replacing = !FCompactStreaming && !(IsRoutineType(FDataType) && Current->PartyWork()) &&
                           FWindowType != wtNarrative && FWindowType != wtRedact &&
                           !FOwnFieldsOnly;
    TCurrentPlaces Places;
    Places.Take(Replacing);
    const auto ReadBack = [this, Undoing](const QByteArray& Bytes, bool WithVersion) {
        kr::ByteStream Buffer(Bytes);
        kr::StreamingScope Scope(Buffer, SnapshotVersion);
        if (WithVersion && Buffer.ReadInt32() != SnapshotVersion)
            Buffer.Fail(QStringLiteral("snapshot version"));
        Current->MyFile()->DiskFileProperties()->SetAppVersion(kr::AppFullVersion());
        UI->SetAbortLoad(false);
        if (!CompactTransfer(false, Undoing))
            return false;
        TKRGlobal::StreamEITable(false);
        return true;
    };
    bool Ok = false;
    try {
        Ok = ReadBack(*Plain, true);
    } catch (...) {
        if (!Before.isEmpty())
            ReadBack(Before, false);
        Places.Restore();
        if (Replacing)
            UndoUI->BillObjectsReplaced();
        throw;
    }
    Places.Restore();
    if (Replacing)
        UndoUI->BillObjectsReplaced();
    if (TookRedo)
        CheckMaxMemoryUsage();
    return Ok;
}

// List orders

bool TUserEdit::SaveListState(TGridList* List)
{
    if (!Current->Bill() || !List)
        return false;
    kr::ByteStream S;
    const int32_t N = List->Count();
    S.WriteInt32(N);
    for (int i = 0; i < N; ++i)
        S.WriteCardinal(ObjectIDOf(List->GetItem(i)));
    S.WriteInt32(int32_t(List->SortArray().size()));
    for (int32_t V : List->SortArray())
        S.WriteInt32(V);
    S.WriteInt32(List->VirtualSortOrdered() ? 1 : 0);
    S.WriteInt32(List->CurrentItemIndex());
    S.WriteInt32(N);
    for (int i = 0; i < N; ++i) {
        S.WriteInt32(List->GetItem(i)->PreSortOrder());
        S.WriteInt32(List->GetItem(i)->VirtualSortOrder());
    }
    (UndoUI->UndoInProgress() ? FRedoSnapshot : FUndoSnapshot) = S.Data();
    return true;
}

bool TUserEdit::SortOnSavedIDs(TGridList* List)
{
    const QByteArray& Record = UndoUI->RedoInProgress() ? FRedoSnapshot : FUndoSnapshot;
    TListOrder Order;
    if (!Current->Bill() || !List || Record.isEmpty() || !Order.Read(Record))
        return false;
    // Items deleted since are left out of the order, so that the others
    // still go back to their places relative to each other.
    std::vector<uint32_t> IDs;
    for (uint32_t ID : Order.IDs)
        for (int j = 0; j < List->Count(); ++j)
            if (ObjectIDOf(List->GetItem(j)) == ID) {
                IDs.push_back(ID);
                break;
            }
    const int Last = std::min<int>(int(IDs.size()), List->Count()) - 1;
    for (int i = 0; i < Last; ++i) {
        if (ObjectIDOf(List->GetItem(i)) == IDs[size_t(i)])
            continue;
        for (int j = i + 1; j < List->Count(); ++j)
            if (ObjectIDOf(List->GetItem(j)) == IDs[size_t(i)]) {
                List->SwapItems(i, j);
                break;
            }
    }
    return true;
}

bool TUserEdit::RestoreListState(TGridList* List)
{
    const QByteArray& Record = UndoUI->RedoInProgress() ? FRedoSnapshot : FUndoSnapshot;
    TListOrder Order;
    if (!Current->MyFile() || !Current->Bill() || !List || Record.isEmpty() || !Order.Read(Record))
        return false;
    kr::TUpdateBracket Batch(*UndoUI);
    List->SortArray().assign(Order.SortArray.begin(), Order.SortArray.end());
    List->SetVirtualSortOrdered(Order.Virtual);
    List->SetCurrentItemIndex(Order.CurrentIndex);
    for (size_t k = 0; k < Order.Orders.size() && k < Order.IDs.size(); ++k)
        for (int i = 0; i < List->Count(); ++i)
            if (ObjectIDOf(List->GetItem(i)) == Order.IDs[k]) {
                List->GetItem(i)->SetPreSortOrder(Order.Orders[k].first);
                List->GetItem(i)->SetVirtualSortOrder(Order.Orders[k].second);
                break;
            }
    return true;
}

// Saved files and backups

TUserEdit* TUserEdit::AddFileSaveEntry(const QString& Description, const QString& FileName, double FileDate)
{
    auto Entry = std::make_unique<TUserEdit>(nullptr);
    Entry->SetUndoType(udFileSave);
    Entry->SetField(Description);
    Entry->SetNewValue(FileName);
    Entry->SetFileDate(FileDate);
    Entry->SetOldValue(QStringLiteral("FileDate: ") + ShortDateTime(FileDate));
    return UndoUI->AddUserEdit(std::move(Entry), false);
}

void TUserEdit::UpdateSavedFile(TUpdateSavedFile What, const QString& OldName, double FileDate,
                                const QString& NewName)
{
    bool Matched = false;
    TkrDataList& Journal = kr::UserEdits();
    for (int i = 0; i < Journal.Count();) {
        TUserEdit* E = kr::UserEditAt(i);
        if (E && E->NewValue().compare(OldName, Qt::CaseInsensitive) == 0 && E->FileDate() == FileDate) {
            Matched = true;
            if (What == usfDelete) {
                kr::DeleteUserEdit(i);
                continue;
            }
            E->SetNewValue(NewName);
        }
        ++i;
    }
    if (What == usfRename && !Matched && QFileInfo::exists(NewName))
        AddFileSaveEntry(QStringLiteral("Backup"), NewName, FileDateOf(NewName));
}

void TUserEdit::LoadBackupFiles(const QString& BackupStem, int NoOfBackups)
{
    if (BackupStem.isEmpty())
        return;
    for (int n = NoOfBackups; n >= 1; --n) {
        const QString Name = BackupStem + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        if (QFileInfo::exists(Name))
            AddFileSaveEntry(QStringLiteral("Prev"), Name, FileDateOf(Name));
    }
}

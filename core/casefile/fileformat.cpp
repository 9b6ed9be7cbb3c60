// The stored forms of the case file: header, compact body, older tagged
// body and the XML form.

#include "core/casefile/fileformat.h"

#include "core/framework/filesystem.h"

#include "core/bill/bill.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/casefile/fileoptions.h"
#include "core/casefile/timerecording.h"
#include "core/framework/appnames.h"
#include "core/framework/appversion.h"
#include "core/framework/karvell.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/krxml.h"
#include "core/framework/prompt.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"
#include "core/model/global.h"
#include "core/model/krdate.h"
#include "core/model/notes.h"
#include "core/model/rates.h"
#include "core/model/solicitor.h"
#include "core/model/workhub.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>

#include <zlib.h>

namespace {

// Versions of the body that change its layout.
constexpr int FormatCompressedVersion = 5;
constexpr int FormatTimeRecordingVersion = 5;
constexpr int FormatLastDateVersion = 7;
constexpr int FormatWideTextVersion = 220;
constexpr int FormatRedactionVersion = 229;
// Oldest and newest version-2 files that can be converted.
constexpr int32_t FormatOldestKR2Version = 116;
constexpr int32_t FormatNewestKR2Version = 153;

// Sets the shared-table mode for a scope and puts the previous one back.
class FormatCacheScope
{
public:
    explicit FormatCacheScope(TCacheRC Mode) : FPrevious(WorkUI->Cache_RC()) { WorkUI->SetCache_RC(Mode); }
    ~FormatCacheScope() { WorkUI->SetCache_RC(FPrevious); }
    FormatCacheScope(const FormatCacheScope&) = delete;
    FormatCacheScope& operator=(const FormatCacheScope&) = delete;

private:
    TCacheRC FPrevious;
};

int32_t FormatReadKR2Int(kr::ByteStream& S)
{
    return S.ReadInt32();
}

QString FormatReadKR2Text(kr::ByteStream& S)
{
    const int32_t Length = S.ReadInt32();
    S.CheckCount(Length, 1, u"version-2 header text");
    return QString::fromLatin1(S.ReadBytes(Length));
}

QString FormatTwoDigits(int32_t Value)
{
    // A number of 100 or more is left out.
    if (Value >= 100 || Value < 0)
        return QString();
    return QStringLiteral("%1").arg(Value, 2, 10, QLatin1Char('0'));
}

// How many items count in the enhancement table: it grows when an item
// takes its first entry.
int64_t FormatEnhancementUsers()
{
    int64_t Users = 0;
    for (int i = 0, n = TKRGlobal::EnhancementCount(); i < n; ++i)
        Users += TKRGlobal::EnhancementRefCount(i);
    return Users;
}

} // namespace

namespace kr {

QByteArray DeflateRaw(QByteArrayView Data)
{
    z_stream Z{};
    if (deflateInit2(&Z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw EkrError(QStringLiteral("the compressor could not start"));
    QByteArray Out;
    Out.resize(static_cast<qsizetype>(deflateBound(&Z, static_cast<uLong>(Data.size()))));
    Z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Data.data()));
    Z.avail_in = static_cast<uInt>(Data.size());
    Z.next_out = reinterpret_cast<Bytef*>(Out.data());
    Z.avail_out = static_cast<uInt>(Out.size());
    const int Result = deflate(&Z, Z_FINISH);
    const auto Written = static_cast<qsizetype>(Z.total_out);
    deflateEnd(&Z);
    if (Result != Z_STREAM_END)
        throw EkrError(QStringLiteral("the compressor failed (%1)").arg(Result));
    Out.resize(Written);
    return Out;
}

// The compressor's thread takes the pieces in order from a short queue;
// the writer waits for room, and for the queue to run dry before a restart
// or the end, so the stream and its output are only ever touched by one
// side at a time.
struct StreamingDeflater::Worker
{
    static constexpr size_t MaxWaiting = 16;

    Worker()
    {
        if (deflateInit2(&Z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            throw EkrError(QStringLiteral("the compressor could not start"));
        Thread = std::thread([this] { Run(); });
    }
    ~Worker()
    {
        {
            const std::lock_guard Guard(Lock);
            Stop = true;
        }
        Changed.notify_all();
        Thread.join();
        deflateEnd(&Z);
    }

    // Compresses In (with Flush) onto the output; false when zlib failed.
    bool Compress(QByteArrayView In, int Flush)
    {
        Z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(In.data()));
        Z.avail_in = static_cast<uInt>(In.size());
        for (;;) {
            if (Out.size() - Written < 65536)
                Out.resize(std::max<qsizetype>(Out.size() * 2, 1 << 20));
            Z.next_out = reinterpret_cast<Bytef*>(Out.data()) + Written;
            Z.avail_out = static_cast<uInt>(Out.size() - Written);
            const int Result = deflate(&Z, Flush);
            Written = Out.size() - Z.avail_out;
            if (Result == Z_STREAM_END)
                return true;
            if (Result != Z_OK && Result != Z_BUF_ERROR)
                return false;
            if (Z.avail_in == 0 && Z.avail_out > 0 && Flush == Z_NO_FLUSH)
                return true;
        }
    }

    void Run()
    {
        std::unique_lock Guard(Lock);
        for (;;) {
            Changed.wait(Guard, [this] { return Stop || !Waiting.empty(); });
            if (Stop)
                return;
            QByteArray Piece = std::move(Waiting.front());
            Waiting.pop_front();
            Busy = true;
            Guard.unlock();
            Changed.notify_all();
            const bool Ok = Failed || Compress(Piece, Z_NO_FLUSH);
            Piece = QByteArray();
            Guard.lock();
            Failed = !Ok;
            Busy = false;
            Changed.notify_all();
        }
    }

    // Waits (with the lock held) until every piece has been compressed.
    void Drain(std::unique_lock<std::mutex>& Guard)
    {
        Changed.wait(Guard, [this] { return Waiting.empty() && !Busy; });
    }

    z_stream Z{};
    QByteArray Out;
    qsizetype Written = 0;
    bool Failed = false;

    std::mutex Lock;
    std::condition_variable Changed;
    std::deque<QByteArray> Waiting;
    bool Busy = false;
    bool Stop = false;
    std::thread Thread;
};

StreamingDeflater::StreamingDeflater() : FWorker(std::make_unique<Worker>()) {}

StreamingDeflater::~StreamingDeflater() = default;

void StreamingDeflater::Take(QByteArray Bytes)
{
    if (Bytes.isEmpty())
        return;
    Worker& W = *FWorker;
    {
        std::unique_lock Guard(W.Lock);
        W.Changed.wait(Guard, [&W] { return W.Waiting.size() < Worker::MaxWaiting; });
        W.Waiting.push_back(std::move(Bytes));
    }
    W.Changed.notify_all();
}

void StreamingDeflater::Restart()
{
    Worker& W = *FWorker;
    std::unique_lock Guard(W.Lock);
    W.Drain(Guard);
    deflateReset(&W.Z);
    W.Out.clear();
    W.Written = 0;
    W.Failed = false;
}

QByteArray StreamingDeflater::Finish()
{
    Worker& W = *FWorker;
    std::unique_lock Guard(W.Lock);
    W.Drain(Guard);
    if (W.Failed || !W.Compress(QByteArrayView(), Z_FINISH))
        throw EkrError(QStringLiteral("the compressor failed"));
    W.Out.resize(W.Written);
    QByteArray Result = std::move(W.Out);
    W.Out = QByteArray();
    W.Written = 0;
    deflateReset(&W.Z);
    return Result;
}

// The inflater's thread fills pieces ahead of the reader, a few at most;
// what went wrong is told after the last good piece. A small body is
// inflated in the reader's own thread, piece by piece as it asks: a thread
// of its own would cost more than the inflating.
struct StreamingInflater::Worker
{
    static constexpr size_t MaxWaiting = 4;
    static constexpr qsizetype PieceFrontRoom = 4096 + 128;
    static constexpr int64_t FirstPieceBytes = 16 * 1024;

    Worker(QByteArrayView Packed, int64_t Cap) : Cap(Cap)
    {
        // The first piece is sized from the compressed bytes (a body
        // rarely inflates beyond twenty times) and the pieces double from
        // there: a small file does not take half a megabyte of fresh
        // memory for every read.
        PieceBytes = std::clamp<int64_t>(int64_t(Packed.size()) * 20, FirstPieceBytes, InflatePieceBytes);
        if (inflateInit2(&Z, -15) != Z_OK)
            throw EkrStreamReadError(QStringLiteral("the body could not be inflated"));
        Z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Packed.data()));
        Z.avail_in = static_cast<uInt>(Packed.size());
        if (Packed.size() > InflateInReaderBytes)
            Thread = std::thread([this] { Run(); });
    }
    ~Worker()
    {
        if (Thread.joinable()) {
            {
                const std::lock_guard Guard(Lock);
                Stop = true;
            }
            Changed.notify_all();
            Thread.join();
        }
        inflateEnd(&Z);
    }

    bool InReader() const { return !Thread.joinable(); }

    // The next piece; End once the stream's final block is in it, Failure
    // where the stream is damaged, cut short or passes the cap.
    QByteArray Inflate(bool& End, QString& Failure)
    {
        const int64_t Room = std::min<int64_t>(PieceBytes, Cap - int64_t(Z.total_out));
        PieceBytes = std::min<int64_t>(PieceBytes * 2, InflatePieceBytes);
        // Room before the bytes, where the reader puts the few it still
        // holds rather than copying the piece after them.
        QByteArray Piece(static_cast<qsizetype>(std::max<int64_t>(Room, 1) + PieceFrontRoom), Qt::Uninitialized);
        Piece.remove(0, PieceFrontRoom);
        Z.next_out = reinterpret_cast<Bytef*>(Piece.data());
        Z.avail_out = static_cast<uInt>(Room > 0 ? Room : 0);
        while (Z.avail_out > 0) {
            const int Result = inflate(&Z, Z_NO_FLUSH);
            if (Result == Z_STREAM_END) {
                End = true;
                break;
            }
            if ((Result == Z_BUF_ERROR && Z.avail_in == 0) || (Result != Z_OK && Result != Z_BUF_ERROR)) {
                Failure = QStringLiteral("the body's compressed stream is damaged or cut short");
                break;
            }
        }
        if (!End && Failure.isEmpty() && int64_t(Z.total_out) >= Cap)
            Failure = QStringLiteral("the body inflates beyond %1 bytes").arg(Cap);
        Piece.resize(static_cast<qsizetype>(std::max<int64_t>(Room, 0) - Z.avail_out));
        return Piece;
    }

    // In the reader's thread: the next piece, or (once the stream ended)
    // an empty one or its error.
    QByteArray NextInReader()
    {
        while (!Ended) {
            bool End = false;
            QString Failure;
            QByteArray Piece = Inflate(End, Failure);
            if (End || !Failure.isEmpty()) {
                Ended = true;
                Error = Failure;
            }
            if (!Piece.isEmpty())
                return Piece;
        }
        if (!Error.isEmpty())
            throw EkrStreamReadError(Error);
        return QByteArray();
    }

    void Run()
    {
        for (;;) {
            bool End = false;
            QString Failure;
            QByteArray Piece = Inflate(End, Failure);
            std::unique_lock Guard(Lock);
            Changed.wait(Guard, [this] { return Stop || Waiting.size() < MaxWaiting; });
            if (Stop)
                return;
            if (!Piece.isEmpty())
                Waiting.push_back(std::move(Piece));
            if (End || !Failure.isEmpty()) {
                Ended = true;
                Error = Failure;
            }
            Guard.unlock();
            Changed.notify_all();
            if (End || !Failure.isEmpty())
                return;
        }
    }

    z_stream Z{};
    const int64_t Cap;
    int64_t PieceBytes = InflatePieceBytes;

    std::mutex Lock;
    std::condition_variable Changed;
    std::deque<QByteArray> Waiting;
    bool Ended = false;
    QString Error;
    bool Stop = false;
    std::thread Thread;
};

StreamingInflater::StreamingInflater(QByteArrayView Packed, int64_t Cap)
    : FWorker(std::make_unique<Worker>(Packed, Cap))
{
}

StreamingInflater::~StreamingInflater() = default;

QByteArray StreamingInflater::Next()
{
    Worker& W = *FWorker;
    if (W.InReader())
        return W.NextInReader();
    std::unique_lock Guard(W.Lock);
    W.Changed.wait(Guard, [&W] { return !W.Waiting.empty() || W.Ended; });
    if (!W.Waiting.empty()) {
        QByteArray Piece = std::move(W.Waiting.front());
        W.Waiting.pop_front();
        Guard.unlock();
        W.Changed.notify_all();
        return Piece;
    }
    if (!W.Error.isEmpty())
        throw EkrStreamReadError(W.Error);
    return QByteArray();
}

void StreamingInflater::Finish()
{
    while (!Next().isEmpty()) {
    }
}

QByteArray InflateRaw(QByteArrayView Data, int64_t Cap)
{
    z_stream Z{};
    if (inflateInit2(&Z, -15) != Z_OK)
        throw EkrStreamReadError(QStringLiteral("the body could not be inflated"));
    QByteArray Out;
    // A first guess from the usual ratio, grown as needed up to the cap.
    Out.resize(static_cast<qsizetype>(std::min<int64_t>(Cap, std::max<int64_t>(4096, Data.size() * 6))));
    Z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Data.data()));
    Z.avail_in = static_cast<uInt>(Data.size());
    int Result = Z_OK;
    while (true) {
        Z.next_out = reinterpret_cast<Bytef*>(Out.data()) + Z.total_out;
        Z.avail_out = static_cast<uInt>(Out.size() - static_cast<qsizetype>(Z.total_out));
        Result = inflate(&Z, Z_NO_FLUSH);
        if (Result == Z_STREAM_END)
            break;
        if (Result == Z_BUF_ERROR && Z.avail_in == 0)
            break; // truncated
        if (Result != Z_OK && Result != Z_BUF_ERROR)
            break;
        if (Z.avail_out == 0) {
            if (Out.size() >= Cap) {
                inflateEnd(&Z);
                throw EkrStreamReadError(QStringLiteral("the body inflates beyond %1 bytes").arg(Cap));
            }
            // The next size from the ratio so far over the input left, with
            // a margin, so that the buffer ends near the body's size.
            const double Ratio = double(Z.total_out) / double(std::max<uLong>(1, Z.total_in));
            const int64_t Guess = int64_t(Z.total_out) + int64_t(double(Z.avail_in) * Ratio * 1.125) + 65536;
            const int64_t Next = std::max<int64_t>(Guess, int64_t(Out.size()) + int64_t(Out.size()) / 4);
            Out.resize(static_cast<qsizetype>(std::min<int64_t>(Cap, Next)));
        }
    }
    const auto Written = static_cast<qsizetype>(Z.total_out);
    inflateEnd(&Z);
    if (Result != Z_STREAM_END)
        throw EkrStreamReadError(QStringLiteral("the body's compressed stream is damaged or cut short"));
    // The body is held for the whole of the load: it gives back the room
    // it did not need.
    Out.resize(Written);
    Out.squeeze();
    return Out;
}

QString TempSaveFileName(const QString& FileName)
{
    return MarkedFileName(FileName, u"_&TMP");
}

} // namespace kr

// The object tree

void TFile::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TkrListItem::XMLTransfer(ToXML, Node);
    TransferInteger(ToXML, Node, u"DocsTag", FDocsTag);
    TransferString(ToXML, Node, u"ScratchPad", FScratchPad);
    FLetterNotes->XMLTransfer(ToXML, Node);
    FBills->XMLTransfer(ToXML, Node);
    FFileOptions->XMLTransfer(ToXML, FindTransferNode(Node, u"Options", -1));
    FSolicitor->XMLTransfer(ToXML, FindTransferNode(Node, u"Solicitor", -1));
    // A snapshot of the journal leaves the time spent as it is.
    if (!WorkUI->SaveBillInProgress() && !WorkUI->UndoRedoInProgress())
        FTimeRecording->XMLTransfer(ToXML, FindTransferNode(Node, u"TimeRecording", -1));
    FLastDate->XMLTransfer(ToXML, FindTransferNode(Node, u"LastDate", -1));
    if (kr::Streaming().StreamingVersion() >= FormatRedactionVersion) {
        TransferBoolean(ToXML, Node, u"IsRedacted", FRedacted);
        XMLTransferRedactPresets(ToXML, Node);
    }
}

void TFile::XMLTransferRedactPresets(bool ToXML, TXmlNode Node)
{
    // A redacted file never carries the pairs that redacted it.
    if (ToXML && FRedacted) {
        QStringList None;
        TransferStrings(ToXML, Node, u"RedactPresets", None);
        return;
    }
    TransferStrings(ToXML, Node, u"RedactPresets", FRedactPresets);
}

void TFile::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    FormatCacheScope Mode(crcNone);
    TkrListItem::LoadFromStream(FS, Version);
    FDocsTag = StreamReadInteger(FS);
    FScratchPad = StreamReadString(FS, true);
    StreamReadObject(FS, FLetterNotes.get(), Version);
    StreamReadObject(FS, FBills.get(), Version);
    StreamReadObject(FS, FFileOptions.get(), Version);
    StreamReadObject(FS, FSolicitor.get(), Version);
    if (Version >= FormatTimeRecordingVersion)
        StreamReadObject(FS, FTimeRecording.get(), Version);
    if (Version >= FormatLastDateVersion)
        StreamReadObject(FS, FLastDate.get(), Version);
}

// The header

void TFile::WriteFileHeader(kr::ByteStream& Stream, const QString& Description, const QString& FName, int Version)
{
    const QString AppName = kr::AppNAmeLong();
    const QString State = kr::AppState();
    const int32_t AppVersion = kr::AppFullVersion();
    Stream.WriteByte(kr::CaseFileMark);
    WriteTaggedByte(kr::HeaderVersionInField, Stream, 0);
    WriteShortStringChunks(AppName, Stream, 0, true);
    WriteShortStringChunks(State, Stream, 0, true);
    WriteTaggedInt32(AppVersion, Stream, 0);
    WriteShortStringChunks(Description, Stream, 0, true);
    WriteTaggedInt16(static_cast<int16_t>(Version), Stream, 256);

    FDiskFileProperties->SetVersion(Version);
    FDiskFileProperties->SetAppNAme(AppName);
    FDiskFileProperties->SetAppState(State);
    FDiskFileProperties->SetAppVersion(AppVersion);
    FDiskFileProperties->SetDesc(Description);
    FDiskFileProperties->SetFileNameFull(FName);
    FDiskFileProperties->SetIsKR2File(false);
}

bool TFile::ReadFileHeader(kr::ByteStream& Stream, const QString& FileName)
{
    const uint8_t Mark = Stream.ReadByte();
    if (Mark == kr::CaseFileMark) {
        const uint8_t VersionByte = StreamReadByte(Stream);
        const QString AppName = StreamReadString(Stream, true);
        const QString State = StreamReadString(Stream, true);
        const int32_t AppVersion = StreamReadInteger(Stream);
        const QString Description = StreamReadString(Stream, true);
        int Version = VersionByte;
        if (VersionByte == kr::HeaderVersionInField && AppVersion >= kr::HeaderVersionFieldAppVersion)
            Version = StreamReadWord(Stream);
        FDiskFileProperties->SetVersion(Version);
        FDiskFileProperties->SetAppNAme(AppName);
        FDiskFileProperties->SetAppState(State);
        FDiskFileProperties->SetAppVersion(AppVersion);
        FDiskFileProperties->SetDesc(Description);
        FDiskFileProperties->SetFileNameFull(FileName);
        FDiskFileProperties->SetIsKR2File(false);
        return true;
    }
    if (Mark == kr::KR2FileMark) {
        Stream.SetPosition(0);
        const QString AppName = FormatReadKR2Text(Stream);
        const QString State = FormatReadKR2Text(Stream);
        const int32_t Major = FormatReadKR2Int(Stream);
        const int32_t Minor = FormatReadKR2Int(Stream);
        const int32_t Release = FormatReadKR2Int(Stream);
        FormatReadKR2Int(Stream);
        const int32_t Version = FormatReadKR2Int(Stream);
        if (Version > FormatNewestKR2Version) {
            ShowMessage(QStringLiteral("Karvell cannot open this type of Karvell 2 file. Please see if there is an "
                                       "update available from our web site."));
            return false;
        }
        if (Version < FormatOldestKR2Version) {
            ShowMessage(QStringLiteral("Sorry, this file is too old to convert. Please open and save it in a recent "
                                       "version of Karvell 2, then try again."));
            return false;
        }
        FDiskFileProperties->SetVersion(Version);
        FDiskFileProperties->SetAppNAme(AppName);
        FDiskFileProperties->SetAppState(State);
        FDiskFileProperties->SetAppVersion(
            (FormatTwoDigits(Major) + FormatTwoDigits(Minor) + FormatTwoDigits(Release)).toInt());
        FDiskFileProperties->SetDesc(QString());
        FDiskFileProperties->SetFileNameFull(FileName);
        FDiskFileProperties->SetIsKR2File(true);
        return true;
    }
    ShowMessage(QStringLiteral("The file ") + FileName +
                QStringLiteral(" does not appear to be a Karvell file and cannot be opened."));
    return false;
}

// The body

void TFile::SaveCompactFileFormat(kr::ByteStream& Stream, int Version, const QString&)
{
    kr::StreamingScope Scope(Stream, Version);
    const TCacheRC Mode = WorkUI->Cache_RC();
    if (Mode == crcRC) {
        // The tree goes first into a scratch stream, which fills the table
        // that must precede it.
        RatesUI->RatesClassTable().clear();
        kr::ByteStream Tree;
        {
            kr::StreamingScope TreeScope(Tree, Version);
            XMLTransfer(true, TXmlNode());
        }
        Stream.WriteWideText(kr::CaseFileMagic);
        Stream.WriteInt32(Version);
        Stream.WriteInt32(Mode);
        TRatesClass::StreamRCTable(true);
        Stream.WriteBytes(Tree.Data());
        return;
    }
    const auto WriteBody = [this, Version, Mode](kr::ByteStream& Out) {
        Out.WriteWideText(kr::CaseFileMagic);
        Out.WriteInt32(Version);
        Out.WriteInt32(Mode);
        if (Mode == crcEI)
            TKRGlobal::StreamEITable(true);
        XMLTransfer(true, TXmlNode());
    };
    if (Mode != crcEI) {
        WriteBody(Stream);
        return;
    }
    // The table goes ahead of the items that index it. An item that had
    // never read its enhancement gets its entry only while it is written,
    // after the table: its index would point at nothing the file holds. When
    // that happened the body is written again, now that every item has one.
    // Writing the tree first, as the rates-class mode does, would not do:
    // writing the table compacts it and so gives the indexes the tree holds.
    const bool Fresh = Stream.Size() == 0;
    kr::ByteStream Scratch;
    kr::ByteStream& Out = Fresh ? Stream : Scratch;
    std::optional<kr::StreamingScope> ScratchScope;
    if (!Fresh)
        ScratchScope.emplace(Scratch, Version);
    const int64_t UsersBefore = FormatEnhancementUsers();
    WriteBody(Out);
    if (FormatEnhancementUsers() != UsersBefore) {
        Out.Clear();
        WriteBody(Out);
    }
    if (!Fresh)
        Stream.WriteBytes(Scratch.Data());
}

bool TFile::IsCompactFileFormat(kr::ByteStream& Stream, int Version)
{
    // Only the magic's own length is looked at, so the stream steps back
    // over a few bytes at most.
    constexpr int32_t MagicLength = int32_t(std::size(kr::CaseFileMagic)) - 1;
    const int64_t Start = Stream.Position();
    QString Text;
    if (Version < FormatWideTextVersion) {
        if (Stream.Holds(1 + MagicLength) && Stream.ReadByte() == MagicLength)
            Text = QString::fromLatin1(Stream.ReadBytes(MagicLength));
    } else if (Stream.Holds(4) && Stream.ReadInt32() == MagicLength && Stream.Holds(2 * MagicLength)) {
        for (int32_t i = 0; i < MagicLength; ++i)
            Text += QChar(Stream.ReadWord());
    }
    Stream.SetPosition(Start);
    return Text.compare(QStringView(kr::CaseFileMagic), Qt::CaseInsensitive) == 0;
}

void TFile::LoadCompactFileFormat(kr::ByteStream& Stream, int Version)
{
    const QString Magic = Version < FormatWideTextVersion ? Stream.ReadChunkedText() : Stream.ReadWideText();
    if (Magic.compare(QStringView(kr::CaseFileMagic), Qt::CaseInsensitive) != 0) {
        ShowMessage(QStringLiteral("Error in File format"));
        return;
    }
    const int32_t BodyVersion = Stream.ReadInt32();
    if (BodyVersion < 0 || BodyVersion > kr::CurrentDataVersion)
        Stream.Fail(QStringLiteral("body version %1").arg(BodyVersion));
    kr::StreamingScope Scope(Stream, BodyVersion);
    // Codes, names, dates as typed and texts entered by pattern repeat from
    // item to item: the items read share one copy of each.
    Stream.ShareRepeatedTexts();
    const auto Mode = static_cast<TCacheRC>(Stream.ReadInt32() & 3);
    // Only the three modes exist; the fourth value is a damaged body.
    if (Mode > crcEI)
        Stream.Fail(QStringLiteral("shared-table mode %1").arg(int(Mode)));
    FormatCacheScope ModeScope(Mode);
    if (Mode == crcRC)
        TRatesClass::StreamRCTable(false);
    else if (Mode == crcEI)
        TKRGlobal::StreamEITable(false);
    XMLTransfer(false, TXmlNode());
}

// The XML form

QByteArray TFile::XMLFileBytes(const QString& Description)
{
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot(u"KR_File");
    TXmlNode Header = Root.AppendChild(u"Header");
    Header.AppendChild(u"Version").SetText(QString::number(kr::CurrentDataVersion));
    Header.AppendChild(u"AppName").SetText(kr::AppNAmeLong());
    Header.AppendChild(u"AppState").SetText(kr::AppState());
    Header.AppendChild(u"AppFullVersion").SetText(QString::number(kr::AppFullVersion()));
    Header.AppendChild(u"Description").SetText(Description);
    {
        const int Previous = kr::Streaming().StreamingVersion();
        kr::Streaming().SetStreamingVersion(kr::CurrentDataVersion);
        try {
            XMLTransfer(true, Root.AppendChild(u"File"));
        } catch (...) {
            kr::Streaming().SetStreamingVersion(Previous);
            throw;
        }
        kr::Streaming().SetStreamingVersion(Previous);
    }
    QByteArray Bytes = Doc.SaveToBytes(TXmlDocument::Encoding::Windows1252, true);
    // The comment before the root, after the declaration.
    const QByteArray Comment =
        "<!--Created_" + kr::ShortDateText(Karvell->Now()).toLatin1() + "-->\n";
    // A document saved as UTF-8 (text outside the code page) opens with its mark.
    const bool Declared = Bytes.startsWith("<?xml") || Bytes.startsWith("\xEF\xBB\xBF<?xml");
    const qsizetype Declaration = Declared ? Bytes.indexOf("?>") : -1;
    qsizetype At = Declaration < 0 ? 0 : Declaration + 2;
    while (At < Bytes.size() && (Bytes[At] == '\n' || Bytes[At] == '\r'))
        ++At;
    Bytes.insert(At, Comment);
    return Bytes;
}

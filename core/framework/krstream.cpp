#include "core/framework/krstream.h"

#include "core/framework/appversion.h"
#include "core/framework/krexceptions.h"
#include "core/framework/streaming.h"
#include "core/framework/win1252.h"

#include <QtCore/QSysInfo>
#include <QtCore/QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

namespace kr {

namespace {

constexpr int64_t KrStreamChunkLength = 255;
// What a stream read from a source keeps before its position, for readers
// that look a little ahead and step back.
constexpr int64_t KrStreamKeptBehind = 64;
// The bytes held that are put in front of a new piece rather than the piece
// after them.
constexpr int64_t KrStreamPrependedBytes = 4096;

} // namespace

// The texts read lately, one per slot by their hash: a text met again
// while it is still held is handed out as that copy. A new text takes the
// place of the one in its slot, so texts that repeat keep coming back while
// those met once pass through; what the table holds stays bounded.
struct ByteStream::TTextShare
{
    // Longer texts are descriptions and notes, which rarely repeat.
    static constexpr int32_t MaxUnits = 48;
    static constexpr size_t Slots = 4096;
    // Beside each text held, a tag of its hash, in a table of its own: the
    // tags (16 KB) stay in the cache while a long body streams past, so a
    // text that is not the one held is told without reaching for the held
    // text (which lies anywhere in memory). A tag is never 0, the tag of an
    // empty slot.
    std::vector<uint32_t> Tags = std::vector<uint32_t>(Slots);
    std::vector<QString> Held = std::vector<QString>(Slots);
};

namespace {

// A quick hash of a short text's bytes, for the table of texts read lately
// (a general-purpose hash costs more than the copy it saves).
uint64_t KrShortTextHash(const char* In, size_t Bytes)
{
    constexpr uint64_t Mix = 0xFF51AFD7ED558CCDull;
    uint64_t Hash = 0x9E3779B97F4A7C15ull ^ Bytes;
    size_t At = 0;
    for (; At + 8 <= Bytes; At += 8) {
        uint64_t Word;
        std::memcpy(&Word, In + At, 8);
        Hash = (Hash ^ Word) * Mix;
        Hash ^= Hash >> 32;
    }
    if (At < Bytes) {
        uint64_t Word = 0;
        std::memcpy(&Word, In + At, Bytes - At);
        Hash = (Hash ^ Word) * Mix;
        Hash ^= Hash >> 32;
    }
    return Hash;
}

} // namespace

ByteStream::ByteStream() : FWriterAppVersion(AppFullVersion()) {}

ByteStream::ByteStream(QByteArray Data)
    : FData(std::move(Data)), FWriterAppVersion(AppFullVersion())
{
    FSize = FData.size();
}

ByteStream::~ByteStream() = default;
ByteStream::ByteStream(ByteStream&&) noexcept = default;
ByteStream& ByteStream::operator=(ByteStream&&) noexcept = default;

void ByteStream::ShareRepeatedTexts()
{
    if (!FShare)
        FShare = std::make_unique<TTextShare>();
}

void ByteStream::ReadSharedUnits(QString& Text, int32_t Count)
{
    if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian) {
        Text = ReadWideUnits(Count);
        return;
    }
    if (Count > TTextShare::MaxUnits) {
        Text = ReadWideUnits(Count);
        return;
    }
    const size_t Bytes = size_t(Count) * 2;
    if (int64_t(Bytes) > Remaining())
        Need(int64_t(Bytes), u"wide text");
    // The units as they lie in the stream (little-endian, perhaps not
    // aligned): compared and hashed as bytes.
    const char* In = FData.constData() + FPosition;
    const uint64_t Hash = KrShortTextHash(In, Bytes);
    const size_t Slot = Hash & (TTextShare::Slots - 1);
    const uint32_t Tag = uint32_t(Hash >> 32) | 1;
    QString& Held = FShare->Held[Slot];
    // The held text is wanted either way: to be handed out or to be let go.
    __builtin_prefetch(&Held);
    if (FShare->Tags[Slot] == Tag && Held.size() == Count && std::memcmp(Held.constData(), In, Bytes) == 0) {
        FPosition += int64_t(Bytes);
        Text = Held;
        return;
    }
    // The text held goes: fetching its count now lets letting it go below
    // overlap with the reading of the new text (it was read long ago and is
    // seldom still in the cache).
    if (const auto* Old = Held.data_ptr().d_ptr())
        __builtin_prefetch(Old, 1);
    Text = ReadWideUnits(Count);
    FShare->Tags[Slot] = Tag;
    Held = Text;
}

const QByteArray& ByteStream::Data() const
{
    if (FData.size() != FSize)
        FData.resize(FSize);
    return FData;
}

void ByteStream::Grow(int64_t Count)
{
    if (FSink && FPosition == FSize && FSize > 0 && FSize + Count > FPiece) {
        FlushSink();
        FData.resize(std::max(FPiece, Count));
        return;
    }
    // Doubling keeps the cost of a byte written constant however long the
    // stream gets; the data itself stays FSize bytes.
    FData.resize(std::max<int64_t>({FPosition + Count, int64_t(FData.size()) * 2, 256}));
}

void ByteStream::SetPosition(int64_t Position)
{
    if (Position < FBase || Position > Size())
        Fail(QStringLiteral("position %1 outside a stream of %2 bytes").arg(Position).arg(Size()));
    FPosition = Position - FBase;
}

void ByteStream::Clear()
{
    FData.clear();
    FSize = 0;
    FPosition = 0;
    FBase = 0;
    if (FSink)
        FSink->Restart();
}

void ByteStream::SetSink(ByteSink* Sink, int64_t Piece)
{
    FSink = Sink;
    FPiece = std::max<int64_t>(Piece, 256);
}

void ByteStream::FlushSink()
{
    if (!FSink || FSize == 0)
        return;
    FData.resize(FSize);
    QByteArray Held = std::move(FData);
    FData = QByteArray();
    FBase += FSize;
    FSize = 0;
    FPosition = 0;
    FSink->Take(std::move(Held));
}

void ByteStream::SetSource(ByteSource* Source)
{
    FSource = Source;
}

bool ByteStream::Fetch(int64_t Count)
{
    while (FSource && Remaining() < Count) {
        QByteArray More = FSource->Next();
        if (More.isEmpty()) {
            FSource = nullptr;
            break;
        }
        // What lies well behind the position goes; a short rest of the
        // bytes held goes in front of the new ones (a source leaves room
        // there), a long one takes them after it.
        const int64_t From = FPosition - std::min(FPosition, KrStreamKeptBehind);
        const int64_t Held = FSize - From;
        if (Held <= KrStreamPrependedBytes) {
            More.prepend(FData.constData() + From, Held);
            FData = std::move(More);
        } else {
            FData.resize(FSize);
            FData.remove(0, From);
            FData.append(More);
        }
        FBase += From;
        FPosition -= From;
        FSize = FData.size();
    }
    return Count <= Remaining();
}

void ByteStream::Need(int64_t Count, QStringView What)
{
    if (Count > Remaining() && Count >= 0 && FSource)
        Fetch(Count);
    if (Count < 0 || Count > Remaining())
        Fail(QStringLiteral("reading %1: %2 bytes wanted, %3 left")
                 .arg(What).arg(Count).arg(Remaining()));
}

void ByteStream::ReadBytes(void* Dest, int64_t Count)
{
    Need(Count, u"bytes");
    if (Count > 0)
        std::memcpy(Dest, FData.constData() + FPosition, static_cast<size_t>(Count));
    FPosition += Count;
}

QByteArray ByteStream::ReadBytes(int64_t Count)
{
    Need(Count, u"bytes");
    QByteArray Result = FData.mid(FPosition, Count);
    FPosition += Count;
    return Result;
}

void ByteStream::Skip(int64_t Count)
{
    Need(Count, u"a skipped field");
    FPosition += Count;
}

void ByteStream::WriteBytes(const void* Source, int64_t Count)
{
    if (Count <= 0)
        return;
    if (FSink && FPosition == FSize && Count > FPiece) {
        // A long write goes to the sink in pieces too.
        const auto* Bytes = static_cast<const char*>(Source);
        for (int64_t Done = 0; Done < Count; Done += FPiece)
            WriteBytes(Bytes + Done, std::min(FPiece, Count - Done));
        return;
    }
    if (FPosition + Count > FData.size())
        Grow(Count);
    // data() also parts the buffer from a copy Data() handed out.
    std::memcpy(FData.data() + FPosition, Source, static_cast<size_t>(Count));
    FPosition += Count;
    FSize = std::max(FSize, FPosition);
}

void ByteStream::WriteBytes(QByteArrayView Bytes)
{
    WriteBytes(Bytes.data(), Bytes.size());
}

QString ByteStream::ReadWideText()
{
    const int32_t Count = ReadInt32();
    if (Count <= 0)
        return QString();
    return ReadWideUnits(Count);
}

QString ByteStream::ReadWideUnits(int32_t Count)
{
    if (int64_t(Count) * 2 > Remaining())
        Need(int64_t(Count) * 2, u"wide text");
    QString Result(Count, Qt::Uninitialized);
    const char* In = FData.constData() + FPosition;
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        std::memcpy(Result.data(), In, size_t(Count) * 2);
    } else {
        char16_t* Out = reinterpret_cast<char16_t*>(Result.data());
        for (int32_t I = 0; I < Count; ++I)
            Out[I] = qFromLittleEndian<char16_t>(In + 2 * I);
    }
    FPosition += int64_t(Count) * 2;
    return Result;
}

int32_t ByteStream::ReadWideText(char16_t* Buffer, int32_t Capacity, QString& Long)
{
    const int64_t Start = Position();
    const int32_t Count = ReadInt32();
    if (Count <= 0)
        return 0;
    if (Count > Capacity) {
        SetPosition(Start);
        Long = ReadWideText();
        return -1;
    }
    if (int64_t(Count) * 2 > Remaining())
        Need(int64_t(Count) * 2, u"wide text");
    const char* In = FData.constData() + FPosition;
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        std::memcpy(Buffer, In, size_t(Count) * 2);
    } else {
        for (int32_t I = 0; I < Count; ++I)
            Buffer[I] = qFromLittleEndian<char16_t>(In + 2 * I);
    }
    FPosition += int64_t(Count) * 2;
    return Count;
}

void ByteStream::WriteWideText(QStringView Text)
{
    WriteInt32(static_cast<int32_t>(Text.size()));
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        WriteBytes(Text.utf16(), Text.size() * 2);
    } else {
        for (QChar C : Text)
            WriteWord(C.unicode());
    }
}

QString ByteStream::ReadChunkedText()
{
    return ReadChunkedText(ReadByte());
}

QString ByteStream::ReadChunkedText(int64_t FirstLength)
{
    if (FirstLength < 0 || FirstLength > KrStreamChunkLength)
        Fail(QStringLiteral("reading chunked text: a first chunk of %1 bytes").arg(FirstLength));
    QByteArray Bytes;
    int64_t Length = FirstLength;
    for (;;) {
        Need(Length, u"chunked text");
        Bytes.append(FData.constData() + FPosition, Length);
        FPosition += Length;
        if (Length < KrStreamChunkLength)
            break;
        Length = ReadByte();
    }
    return FromWindows1252(Bytes);
}

void ByteStream::WriteChunkedText(QStringView Text)
{
    WriteBytes(ChunkedTextBytes(Text));
}

QString ByteStream::ReadCountedText()
{
    const int32_t Count = ReadInt32();
    if (Count < 0)
        Fail(QStringLiteral("reading counted text: a count of %1").arg(Count));
    Need(Count, u"counted text");
    const QString Result = FromWindows1252(QByteArrayView(FData.constData() + FPosition, Count));
    FPosition += Count;
    return Result;
}

void ByteStream::WriteCountedText(QStringView Text)
{
    const QByteArray Bytes = ToWindows1252(Text);
    WriteInt32(static_cast<int32_t>(Bytes.size()));
    WriteBytes(Bytes);
}

void ByteStream::CheckCount(int64_t Count, int64_t MinItemBytes, QStringView What)
{
    const int64_t PerItem = MinItemBytes < 1 ? 1 : MinItemBytes;
    // With a source, the bytes the items need are fetched first (a count
    // too large for any stream fetches nothing).
    if (FSource && Count > Remaining() / PerItem && Count >= 0 && Count <= INT32_MAX)
        Fetch(Count * PerItem);
    if (Count < 0 || Count > Remaining() / PerItem)
        Fail(QStringLiteral("reading %1: a count of %2 with %3 bytes left")
                 .arg(What).arg(Count).arg(Remaining()));
}

void ByteStream::Fail(QStringView Details) const
{
    throw EkrStreamReadError(Details.toString() + QStringLiteral(" (at byte %1)").arg(Position()));
}

QByteArray ChunkedTextBytes(QStringView Text)
{
    const QByteArray Bytes = ToWindows1252(Text);
    QByteArray Result;
    Result.reserve(Bytes.size() + Bytes.size() / KrStreamChunkLength + 1);
    qsizetype Start = 0;
    for (;;) {
        const qsizetype Length = qMin<qsizetype>(KrStreamChunkLength, Bytes.size() - Start);
        Result.append(static_cast<char>(Length));
        Result.append(Bytes.constData() + Start, Length);
        Start += Length;
        if (Length < KrStreamChunkLength)
            break;
    }
    return Result;
}

} // namespace kr

int32_t ReadTag(kr::ByteStream& Stream)
{
    for (;;) {
        const uint16_t Tag = Stream.ReadWord();
        const int32_t Size = Stream.ReadInt32();
        if (Tag <= kr::Streaming().HighestKnownDataVersion())
            return Size;
        if (Size < 0)
            Stream.Fail(QStringLiteral("skipping field of tag %1: a size of %2").arg(Tag).arg(Size));
        Stream.Skip(Size);
    }
}

int32_t StreamReadInteger(kr::ByteStream& Stream)
{
    ReadTag(Stream);
    return Stream.ReadInt32();
}

uint32_t StreamReadCardinal(kr::ByteStream& Stream)
{
    ReadTag(Stream);
    return Stream.ReadCardinal();
}

int32_t StreamReadColour(kr::ByteStream& Stream)
{
    ReadTag(Stream);
    return Stream.ReadInt32();
}

int64_t StreamReadInt64(kr::ByteStream& Stream)
{
    ReadTag(Stream);
    return Stream.ReadInt64();
}

uint16_t StreamReadWord(kr::ByteStream& Stream)
{
    ReadTag(Stream);
    return Stream.ReadWord();
}

uint8_t StreamReadByte(kr::ByteStream& Stream)
{
    ReadTag(Stream);
    return Stream.ReadByte();
}

bool StreamReadBoolean(kr::ByteStream& Stream)
{
    ReadTag(Stream);
    return Stream.ReadBoolean();
}

Currency StreamReadCurrency(kr::ByteStream& Stream)
{
    ReadTag(Stream);
    return Stream.ReadCurrency();
}

double StreamReadDateTime(kr::ByteStream& Stream)
{
    ReadTag(Stream);
    return Stream.ReadDateTime();
}

QString StreamReadString(kr::ByteStream& Stream, bool Tagged)
{
    if (Tagged)
        return Stream.ReadChunkedText(ReadTag(Stream));
    return Stream.ReadChunkedText();
}

void StreamReadStrings(kr::ByteStream& Stream, QStringList& List)
{
    const int32_t Count = StreamReadInteger(Stream);
    // Each tagged text takes at least its 6-byte header.
    Stream.CheckCount(Count, 6, u"a text list");
    for (int32_t I = 0; I < Count; ++I)
        List.append(StreamReadString(Stream, true));
}

QString ReadUnicodeString(kr::ByteStream& Stream)
{
    return Stream.ReadWideText();
}

QString ReadAnsiText(kr::ByteStream& Stream)
{
    return Stream.ReadCountedText();
}

void WriteTag(kr::ByteStream& Stream, uint16_t Tag, int32_t Size)
{
    Stream.WriteWord(Tag);
    Stream.WriteInt32(Size);
}

void WriteTaggedByte(uint8_t Value, kr::ByteStream& Stream, uint16_t Tag)
{
    WriteTag(Stream, Tag, 1);
    Stream.WriteByte(Value);
}

void WriteTaggedInt16(int16_t Value, kr::ByteStream& Stream, uint16_t Tag)
{
    WriteTag(Stream, Tag, 2);
    Stream.WriteInt16(Value);
}

void WriteTaggedInt32(int32_t Value, kr::ByteStream& Stream, uint16_t Tag)
{
    WriteTag(Stream, Tag, 4);
    Stream.WriteInt32(Value);
}

void WriteShortStringChunks(const QString& Str, kr::ByteStream& Stream, uint16_t Tag, bool Tagged)
{
    const QByteArray Chunks = kr::ChunkedTextBytes(Str);
    if (!Tagged) {
        Stream.WriteBytes(Chunks);
        return;
    }
    // The first length byte becomes the size of the header.
    WriteTag(Stream, Tag, static_cast<unsigned char>(Chunks[0]));
    Stream.WriteBytes(QByteArrayView(Chunks).sliced(1));
}

void WriteUnicodeString(const QString& Str, kr::ByteStream& Stream)
{
    Stream.WriteWideText(Str);
}

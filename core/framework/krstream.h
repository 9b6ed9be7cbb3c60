// The byte streams of the case file: the compressed body, the undo journal's
// snapshots and the older tagged form of earlier files and of the file header.
//
// ByteStream is a memory stream with a position. Numbers are little-endian;
// dates are 8-byte day-count doubles (days since 30 December 1899, the
// fraction the time of day); money is its raw 64-bit count of ten-thousandths.
// Three text forms:
//   wide text     32-bit signed count of UTF-16 units, then the UTF-16LE units;
//                 a count of 0 or less reads as empty text;
//   chunked text  Windows-1252 bytes in chunks of at most 255, each one length
//                 byte and its bytes; a chunk of 255 is always followed by
//                 another (so 255 bytes end with an empty chunk);
//   counted text  32-bit signed byte count, then the Windows-1252 bytes.
//
// Everything read is untrusted: every count, length and size is checked
// against the bytes left before anything is allocated, and a stream that ends
// early or holds an impossible count raises EkrStreamReadError, which ends
// the load. Nothing here can crash, hang or allocate more than the stream
// holds.
#pragma once

#include "core/framework/currency.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QSysInfo>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

namespace kr {

// Where a stream being written hands on its bytes in pieces as they are
// written (a compressor), so that the whole of them is never held.
class ByteSink
{
public:
    virtual ~ByteSink() = default;
    // The next bytes of the stream, in order.
    virtual void Take(QByteArray Bytes) = 0;
    // Everything taken so far is void: the stream starts again.
    virtual void Restart() = 0;
};

// Where a stream being read fetches its bytes in pieces as reads need them
// (an inflater), so that the whole of them is never held.
class ByteSource
{
public:
    virtual ~ByteSource() = default;
    // The next bytes of the stream, or none at its end; raises the read
    // error when they cannot be had.
    virtual QByteArray Next() = 0;
};

class ByteStream
{
public:
    // Construction: empty for writing, or over bytes to read from the start.
    ByteStream();
    explicit ByteStream(QByteArray Data);
    ~ByteStream();
    ByteStream(ByteStream&&) noexcept;
    ByteStream& operator=(ByteStream&&) noexcept;

    // Queries
    // The bytes held: with a sink, those not yet handed on.
    const QByteArray& Data() const;
    int64_t Size() const noexcept { return FBase + FSize; }
    int64_t Position() const noexcept { return FBase + FPosition; }
    // The bytes held after the position (with a source, more may follow:
    // Holds tells).
    int64_t Remaining() const noexcept { return FSize - FPosition; }
    bool AtEnd() { return FPosition >= FSize && !Holds(1); }
    // True when Count more bytes can be read (fetching them from the source).
    bool Holds(int64_t Count)
    {
        return Count <= Remaining() || (FSource && Fetch(Count));
    }

    // The packed version of the program that wrote the bytes (see
    // AppFullVersion), for readers of the older tagged form whose layout
    // differs between builds. The case-file loader sets it from the file
    // header; until then it is this program's own.
    int WriterAppVersion() const noexcept { return FWriterAppVersion; }
    void SetWriterAppVersion(int Value) noexcept { FWriterAppVersion = Value; }

    // Position: 0 to Size(); anything else is a read error (as is a
    // position in bytes already handed to a sink).
    void SetPosition(int64_t Position);
    // Empties the stream (and restarts its sink).
    void Clear();

    // Writing through a sink: when a write at the end would take the bytes
    // held beyond Piece, they go to the sink first and the stream holds only
    // what follows. FlushSink hands on what is held; Clear restarts it.
    void SetSink(ByteSink* Sink, int64_t Piece);
    void FlushSink();

    // Reading from a source: the stream holds the bytes from a little before
    // the position on and fetches more as reads need them; Size() is what
    // was fetched so far. The position can go back a few bytes at most.
    void SetSource(ByteSource* Source);

    // Raw bytes
    void ReadBytes(void* Dest, int64_t Count);
    QByteArray ReadBytes(int64_t Count);
    void Skip(int64_t Count);
    // Writes at the position, overwriting or extending the data.
    void WriteBytes(const void* Source, int64_t Count);
    void WriteBytes(QByteArrayView Bytes);

    // Numbers (little-endian)
    // (Inline: a body holds millions of them.)
    [[gnu::always_inline]] uint8_t ReadByte() { return ReadFixed<uint8_t>(); }
    [[gnu::always_inline]] bool ReadBoolean() { return ReadByte() != 0; } // any byte other than 0 is true
    [[gnu::always_inline]] int16_t ReadInt16() { return ReadFixed<int16_t>(); }
    [[gnu::always_inline]] uint16_t ReadWord() { return ReadFixed<uint16_t>(); }
    [[gnu::always_inline]] int32_t ReadInt32() { return ReadFixed<int32_t>(); }
    [[gnu::always_inline]] uint32_t ReadCardinal() { return ReadFixed<uint32_t>(); }
    [[gnu::always_inline]] int64_t ReadInt64() { return ReadFixed<int64_t>(); }
    [[gnu::always_inline]] double ReadDouble() { return ReadFixed<double>(); }
    [[gnu::always_inline]] double ReadDateTime() { return ReadDouble(); }
    [[gnu::always_inline]] Currency ReadCurrency() { return Currency::FromRaw(ReadInt64()); }

    void WriteByte(uint8_t Value) { WriteFixed(Value); }
    void WriteBoolean(bool Value) { WriteByte(Value ? 1 : 0); }
    void WriteInt16(int16_t Value) { WriteFixed(Value); }
    void WriteWord(uint16_t Value) { WriteFixed(Value); }
    void WriteInt32(int32_t Value) { WriteFixed(Value); }
    void WriteCardinal(uint32_t Value) { WriteFixed(Value); }
    void WriteInt64(int64_t Value) { WriteFixed(Value); }
    void WriteDouble(double Value) { WriteFixed(Value); }
    void WriteDateTime(double Value) { WriteDouble(Value); }
    void WriteCurrency(Currency Value) { WriteInt64(Value.Raw()); }

    // Passes over the count of an empty wide text (a count of 0 or less)
    // and answers true; anything else, or fewer than four bytes held, leaves
    // the position and answers false. (Inline: most texts of an item are
    // empty.)
    bool SkipEmptyWideText() noexcept
    {
        if (Remaining() < 4 || PeekFixed<int32_t>(0) > 0)
            return false;
        FPosition += 4;
        return true;
    }
    // Passes over two 32-bit numbers when they are First and Second (and
    // answers true); otherwise, or when the stream ends first, leaves the
    // position.
    bool SkipInt32Pair(int32_t First, int32_t Second)
    {
        if (!Holds(8) || PeekFixed<int32_t>(0) != First || PeekFixed<int32_t>(4) != Second)
            return false;
        FPosition += 8;
        return true;
    }

    // Texts
    QString ReadWideText();
    // The same into Text. Most texts of an item are empty: one of those
    // leaves an empty Text as it is, with no temporary made and freed.
    void ReadWideText(QString& Text);
    // From now on, short texts read into a QString that equal one read
    // shortly before share its storage (codes, names, dates as typed, texts
    // entered by pattern repeat through a file), for as long as the stream
    // lives.
    void ShareRepeatedTexts();
    // Wide text read into Buffer when it has no more than Capacity units
    // (their number is returned), else into Long (and -1 returned): short
    // texts such as amounts need no allocation.
    int32_t ReadWideText(char16_t* Buffer, int32_t Capacity, QString& Long);
    void WriteWideText(QStringView Text);
    // Chunked text whose first chunk length is read as a length byte.
    QString ReadChunkedText();
    // Chunked text whose first chunk length was read already (from a tag
    // header); a length outside 0 to 255 is a read error.
    QString ReadChunkedText(int64_t FirstLength);
    void WriteChunkedText(QStringView Text);
    QString ReadCountedText();
    void WriteCountedText(QStringView Text);

    // Guards for the readers of lists and arrays: Count must be 0 or more and
    // Count items of at least MinItemBytes each must fit in what is left.
    // What names the thing read, for the details of the error.
    void CheckCount(int64_t Count, int64_t MinItemBytes, QStringView What);
    // Raises the read error with the details given and the position.
    [[noreturn]] void Fail(QStringView Details) const;

private:
    // The Count units of wide text after its length.
    QString ReadWideUnits(int32_t Count);
    // The same, as a text read shortly before when it is one.
    void ReadSharedUnits(QString& Text, int32_t Count);
    struct TTextShare;
    void Need(int64_t Count, QStringView What);
    // Fetches from the source until Count bytes are held after the
    // position (false when it ends first).
    bool Fetch(int64_t Count);
    // Makes room for Count more bytes at the position (handing the bytes
    // held to the sink when there is one and the stream is at its end).
    void Grow(int64_t Count);
    // A number of T's width, little-endian in the stream.
    template <typename T>
    [[gnu::always_inline]] T ReadFixed();
    // The same Offset bytes after the position, which the caller has made
    // sure is held; the position stays.
    template <typename T>
    [[gnu::always_inline]] T PeekFixed(int64_t Offset) const noexcept;
    template <typename T>
    void WriteFixed(T Value);

    // While writing, the buffer runs ahead of the data (FSize bytes) so that
    // a field written does not resize it; Data() trims it.
    mutable QByteArray FData;
    // Bytes held in FData, and the position in them.
    int64_t FSize = 0;
    int64_t FPosition = 0;
    // Bytes before FData's first (handed to the sink).
    int64_t FBase = 0;
    ByteSink* FSink = nullptr;
    int64_t FPiece = 0;
    ByteSource* FSource = nullptr;
    int FWriterAppVersion;
    std::unique_ptr<TTextShare> FShare;
};

template <typename T>
[[gnu::always_inline]] inline T ByteStream::PeekFixed(int64_t Offset) const noexcept
{
    static_assert(std::is_trivially_copyable_v<T>);
    T Value;
    std::memcpy(&Value, FData.constData() + FPosition + Offset, sizeof(T));
    if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian && sizeof(T) > 1) {
        unsigned char Bytes[sizeof(T)];
        std::memcpy(Bytes, &Value, sizeof(T));
        std::reverse(Bytes, Bytes + sizeof(T));
        std::memcpy(&Value, Bytes, sizeof(T));
    }
    return Value;
}

template <typename T>
[[gnu::always_inline]] inline T ByteStream::ReadFixed()
{
    if (Remaining() < int64_t(sizeof(T)))
        Need(sizeof(T), u"bytes"); // raises
    const T Value = PeekFixed<T>(0);
    FPosition += int64_t(sizeof(T));
    return Value;
}

inline void ByteStream::ReadWideText(QString& Text)
{
    const int32_t Count = ReadInt32();
    if (Count > 0 && FShare)
        ReadSharedUnits(Text, Count);
    else if (Count > 0)
        Text = ReadWideUnits(Count);
    else if (!Text.isNull())
        Text = QString();
}

template <typename T>
void ByteStream::WriteFixed(T Value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    unsigned char Bytes[sizeof(T)];
    std::memcpy(Bytes, &Value, sizeof(T));
    if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian && sizeof(T) > 1)
        std::reverse(Bytes, Bytes + sizeof(T));
    if (FPosition + int64_t(sizeof(T)) > FData.size())
        Grow(int64_t(sizeof(T)));
    // data() also parts the buffer from a copy Data() handed out.
    std::memcpy(FData.data() + FPosition, Bytes, sizeof(T));
    FPosition += int64_t(sizeof(T));
    if (FPosition > FSize)
        FSize = FPosition;
}

// The Windows-1252 bytes of a text cut into chunks: the chunk lengths, for
// writers that put the first length into a tag header.
QByteArray ChunkedTextBytes(QStringView Text);

} // namespace kr

// The older tagged form. Every field is preceded by a header: a 16-bit tag
// (the data version at which the field was introduced) and a 32-bit size.
// A reader skips fields whose tag is above the highest known data version
// (kr::Streaming().HighestKnownDataVersion()) and reads known ones by their
// fixed width, whatever the size says.

// Reads headers, skipping unknown fields by their size; the size of the
// first known one.
int32_t ReadTag(kr::ByteStream& Stream);

int32_t StreamReadInteger(kr::ByteStream& Stream);
uint32_t StreamReadCardinal(kr::ByteStream& Stream);
int32_t StreamReadColour(kr::ByteStream& Stream);
int64_t StreamReadInt64(kr::ByteStream& Stream);
uint16_t StreamReadWord(kr::ByteStream& Stream);
uint8_t StreamReadByte(kr::ByteStream& Stream);
bool StreamReadBoolean(kr::ByteStream& Stream);
Currency StreamReadCurrency(kr::ByteStream& Stream);
double StreamReadDateTime(kr::ByteStream& Stream);
// Chunked text; when Tagged the first length is the size of a tag header.
QString StreamReadString(kr::ByteStream& Stream, bool Tagged);
// A tagged count, then that many tagged texts, appended to List.
void StreamReadStrings(kr::ByteStream& Stream, QStringList& List);
// Wide text.
QString ReadUnicodeString(kr::ByteStream& Stream);
// Counted one-byte text (the oldest file header).
QString ReadAnsiText(kr::ByteStream& Stream);

void WriteTag(kr::ByteStream& Stream, uint16_t Tag, int32_t Size);
void WriteTaggedByte(uint8_t Value, kr::ByteStream& Stream, uint16_t Tag);
void WriteTaggedInt16(int16_t Value, kr::ByteStream& Stream, uint16_t Tag);
void WriteTaggedInt32(int32_t Value, kr::ByteStream& Stream, uint16_t Tag);
// Chunked text; when Tagged the first chunk's length goes into a tag header.
void WriteShortStringChunks(const QString& Str, kr::ByteStream& Stream, uint16_t Tag, bool Tagged);
void WriteUnicodeString(const QString& Str, kr::ByteStream& Stream);

/*
 * Reads a ZIP workbook into named entries and writes entries back as a ZIP archive held in memory.
 * Opening checks the directory and notes where the contents lie; a part is inflated when it is
 * first looked up, or together with the rest before listing or writing. libzip reads archives,
 * while writing goes through a ZIP writer of its own that uses zlib directly. Large parts are
 * compressed in pieces on several threads and joined into one stream. A separate route rewrites
 * selected parts of a file and copies the others still compressed. Failures surface as
 * EkrXLSXPackageError, with the compression helpers passing their reasons up as text.
 */
#include "writers/xlsxpackage.h"


#include "core/framework/filesystem.h"
#include "core/framework/sidebyside.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <string_view>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <utility>

namespace {

struct XlsxPackageZipCloser
{
    // Discarding closes the archive without writing anything back, which suits archives opened for
    // reading.
    void operator()(zip_t* z) const { zip_discard(z); }
};
using XlsxPackageZip = std::unique_ptr<zip_t, XlsxPackageZipCloser>;

// Call this before zip_error_fini: the text belongs to the error object, and the returned QString
// is a copy that outlives it.
QString XlsxPackageZipError(zip_error_t* Error)
{
    return QString::fromUtf8(zip_error_strerror(Error));
}

} // namespace

// The archive an opened package's pending entries are inflated from: the
// bytes (shared, not copied), libzip's directory over them, and one
// inflater reset between parts, since setting one up costs more than
// inflating most parts.
struct TXLSXiPackage::TArchive
{
    // libzip reads straight from this buffer, so it must stay unchanged and alive for as long as
    // Zip is open.
    QByteArray Bytes;
    zip_t* Zip = nullptr;
    z_stream Inflater{};
    // Set once inflateInit2 has succeeded; it tells Inflate to reset rather than set up, and the
    // destructor that there is something to end.
    bool InflaterReady = false;

    TArchive() = default;
    // Zip is owned here, and zlib's internal state points back at its z_stream, so a member-wise
    // copy would free twice and break the inflater.
    TArchive(const TArchive&) = delete;
    TArchive& operator=(const TArchive&) = delete;
    // The body runs before the members are destroyed, so Zip is closed while Bytes still exists.
    ~TArchive()
    {
        if (InflaterReady)
            inflateEnd(&Inflater);
        if (Zip)
            zip_discard(Zip);
    }
};

// The size on disk is checked before reading, so an oversized file is refused without being
// loaded. Open then applies the limits to the inflated sizes.
TXLSXiPackage TXLSXiPackage::FromFile(const QString& FileName)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        throw EkrXLSXPackageError(QStringLiteral("The workbook \"%1\" cannot be read.").arg(FileName));
    if (File.size() > MaxTotalBytes)
        throw EkrXLSXPackageError(QStringLiteral("The workbook \"%1\" is too large.").arg(FileName));
    return FromBytes(File.readAll());
}

// Inflates the whole package at once, so a damaged part is reported here. With Open alone the same
// damage would show up at the first use of that part.
TXLSXiPackage TXLSXiPackage::FromBytes(const QByteArray& Bytes)
{
    TXLSXiPackage Package = Open(Bytes);
    Package.InflateAll();
    // Nothing is pending: the archive is not kept beside its parts.
    Package.FArchive.reset();
    return Package;
}

// Reads the directory without inflating anything. The returned package shares ownership of the
// archive, which keeps the bytes available for later inflation.
TXLSXiPackage TXLSXiPackage::Open(const QByteArray& Bytes)
{
    auto Archive = std::make_shared<TArchive>();
    Archive->Bytes = Bytes;
    zip_error_t Error;
    zip_error_init(&Error);
    // The 0 leaves the buffer's ownership with Archive; libzip must not free memory that belongs
    // to the QByteArray.
    zip_source_t* Source =
        zip_source_buffer_create(Archive->Bytes.constData(), zip_uint64_t(Archive->Bytes.size()), 0, &Error);
    if (!Source) {
        const QString Message = XlsxPackageZipError(&Error);
        zip_error_fini(&Error);
        throw EkrXLSXPackageError(QStringLiteral("The workbook cannot be read: %1").arg(Message));
    }
    Archive->Zip = zip_open_from_source(Source, ZIP_RDONLY, &Error);
    if (!Archive->Zip) {
        // A failed open leaves the source with the caller, whereas a successful one hands it to
        // the archive. Freeing it is therefore right on this path alone.
        zip_source_free(Source);
        const QString Message = XlsxPackageZipError(&Error);
        zip_error_fini(&Error);
        throw EkrXLSXPackageError(QStringLiteral("The workbook is not a ZIP package: %1").arg(Message));
    }
    zip_error_fini(&Error);

    TXLSXiPackage Package;
    const zip_int64_t Count = zip_get_num_entries(Archive->Zip, 0);
    if (Count < 0 || Count > MaxEntries)
        throw EkrXLSXPackageError(QStringLiteral("The workbook holds too many entries."));
    Package.FEntries.reserve(size_t(Count));
    int64_t Total = 0;
    for (zip_int64_t i = 0; i < Count; ++i) {
        zip_stat_t Stat;
        zip_stat_init(&Stat);
        if (zip_stat_index(Archive->Zip, zip_uint64_t(i), 0, &Stat) != 0 || !(Stat.valid & ZIP_STAT_NAME) ||
            !(Stat.valid & ZIP_STAT_SIZE))
            throw EkrXLSXPackageError(QStringLiteral("An entry of the workbook cannot be read."));
        // The entry limit is tested first, so the size added to Total in the second test is
        // already known to be bounded. These are the sizes the directory declares; Inflate later
        // holds the contents to them.
        if (Stat.size > zip_uint64_t(MaxEntryBytes) || Total + int64_t(Stat.size) > MaxTotalBytes)
            throw EkrXLSXPackageError(QStringLiteral("The workbook inflates beyond the size allowed."));
        TEntry Entry;
        Entry.Name = QString::fromUtf8(Stat.name);
        Entry.Time = (Stat.valid & ZIP_STAT_MTIME) ? Stat.mtime : 0;
        // The directory index marks contents still to be inflated. An entry of size 0 has nothing
        // to fetch and gets no index.
        if (Stat.size > 0)
            Entry.Pending = i;
        Total += int64_t(Stat.size);
        Package.FEntries.push_back(std::move(Entry));
    }
    Package.FArchive = std::move(Archive);
    return Package;
}

// Does nothing for an entry that is already inflated. Although const, it writes to the entry and
// uses the inflater in the shared archive, so calls that may inflate must not overlap on packages
// sharing one archive.
void TXLSXiPackage::Inflate(TEntry& Entry) const
{
    if (Entry.Pending < 0)
        return;
    TArchive& Archive = *FArchive;
    const zip_uint64_t Index = zip_uint64_t(Entry.Pending);
    const auto Damaged = [&Entry] {
        return EkrXLSXPackageError(QStringLiteral("The entry \"%1\" of the workbook is damaged.").arg(Entry.Name));
    };
    zip_stat_t Stat;
    zip_stat_init(&Stat);
    constexpr zip_uint64_t Needed = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD;
    if (zip_stat_index(Archive.Zip, Index, 0, &Stat) != 0 || (Stat.valid & Needed) != Needed)
        throw EkrXLSXPackageError(QStringLiteral("An entry of the workbook cannot be read."));
    // Own means the raw bytes can be handled here: plain deflate or stored, and not encrypted.
    const bool Own = (Stat.comp_method == ZIP_CM_DEFLATE || Stat.comp_method == ZIP_CM_STORE)
                     && (!(Stat.valid & ZIP_STAT_ENCRYPTION_METHOD) || Stat.encryption_method == ZIP_EM_NONE);
    // A stored or deflated part is read as it is stored and inflated here,
    // by the one inflater; any other method by the library. Either way the
    // part must give exactly its size and its checksum.
    zip_file_t* File = zip_fopen_index(Archive.Zip, Index, Own ? ZIP_FL_COMPRESSED : 0);
    if (!File)
        throw EkrXLSXPackageError(QStringLiteral("The entry \"%1\" of the workbook cannot be read.").arg(Entry.Name));
    struct TClose
    {
        zip_file_t* File;
        ~TClose() { zip_fclose(File); }
    } Close{File};
    // The buffer starts uninitialised because the part must fill it completely; a short result
    // throws before the data reaches the entry.
    QByteArray Data(qsizetype(Stat.size), Qt::Uninitialized);
    if (!Own || Stat.comp_method == ZIP_CM_STORE) {
        const zip_int64_t Read = zip_fread(File, Data.data(), Stat.size);
        char Extra;
        // Asks for one byte beyond the declared size: 0 means the contents end where they should.
        // For parts decoded by libzip this also reaches the end of the data, where the library
        // compares the checksum and reports a mismatch as an error.
        const zip_int64_t More = Read == zip_int64_t(Stat.size) ? zip_fread(File, &Extra, 1) : 0;
        if (Read != zip_int64_t(Stat.size) || More != 0)
            throw Damaged();
    } else {
        if (!Archive.InflaterReady) {
            // Negative window bits select raw deflate, the form ZIP stores, without zlib's header
            // and trailer.
            if (inflateInit2(&Archive.Inflater, -MAX_WBITS) != Z_OK)
                throw EkrXLSXPackageError(QStringLiteral("The entry \"%1\" of the workbook cannot be read.").arg(Entry.Name));
            Archive.InflaterReady = true;
        } else if (inflateReset(&Archive.Inflater) != Z_OK) {
            throw Damaged();
        }
        z_stream& z = Archive.Inflater;
        z.next_out = reinterpret_cast<Bytef*>(Data.data());
        z.avail_out = uInt(Data.size());
        char Chunk[16384];
        zip_uint64_t Left = Stat.comp_size;
        int Result = Z_OK;
        while (Result == Z_OK && Left > 0) {
            // Compressed bytes come in blocks of up to 16 KiB, while the output goes directly into
            // the full-size buffer. A part of 40,000 compressed bytes takes blocks of 16,384,
            // 16,384 and 7,232 if the reads are full.
            const zip_int64_t Read = zip_fread(File, Chunk, std::min<zip_uint64_t>(Left, sizeof Chunk));
            if (Read <= 0)
                throw Damaged();
            Left -= zip_uint64_t(Read);
            z.next_in = reinterpret_cast<Bytef*>(Chunk);
            z.avail_in = uInt(Read);
            // A stream that would go on past the size stops with no room
            // left (Z_BUF_ERROR), which is damage as much as one that ends
            // early.
            while (Result == Z_OK && z.avail_in > 0)
                Result = inflate(&z, Z_NO_FLUSH);
            if (Result == Z_BUF_ERROR)
                break;
        }
        if (Result == Z_OK && z.avail_out == 0)
            Result = inflate(&z, Z_FINISH); // an empty final block may remain
        // Both conditions matter: the stream must have reached its end, and it must have filled
        // the buffer exactly.
        if (Result != Z_STREAM_END || z.avail_out != 0)
            throw Damaged();
    }
    // Raw reads bypass libzip's own checksum test, so it is made here for those parts.
    if (Own && crc32(0L, reinterpret_cast<const Bytef*>(Data.constData()), uInt(Data.size())) != Stat.crc)
        throw Damaged();
    // The entry changes only after the checks have passed. A damaged part stays pending, and a
    // later call throws again instead of returning partial data.
    Entry.Data = std::move(Data);
    Entry.Pending = -1;
}

void TXLSXiPackage::InflateAll() const
{
    for (TEntry& e : FEntries)
        Inflate(e);
}

// The reference is to the package's own vector, so a later Set or Remove changes what it shows and
// can invalidate references to its elements.
const std::vector<TXLSXiPackage::TEntry>& TXLSXiPackage::Entries() const
{
    InflateAll();
    return FEntries;
}

// Inflates just the entry found, the first of that name, and returns nullptr if there is none. The
// pointer leads into FEntries: adding or removing an entry may leave it dangling.
const TXLSXiPackage::TEntry* TXLSXiPackage::Find(const QString& Name) const
{
    for (TEntry& e : FEntries)
        if (e.Name == Name) {
            Inflate(e);
            return &e;
        }
    return nullptr;
}

// Compares names without inflating, so it can be true for a part whose contents Find would then
// report as damaged.
bool TXLSXiPackage::Contains(const QString& Name) const
{
    for (const TEntry& e : FEntries)
        if (e.Name == Name)
            return true;
    return false;
}

// Replaces the contents of the first entry of that name, keeping its position and time, or appends
// a new entry at the end.
void TXLSXiPackage::Set(const QString& Name, const QByteArray& Data)
{
    for (TEntry& e : FEntries)
        if (e.Name == Name) {
            e.Data = Data;
            // Without this the next Inflate would overwrite the new contents with the archived
            // ones.
            e.Pending = -1;
            return;
        }
    // A new entry is dated like the package (1 January 2020 in an empty one),
    // so the same contents give the same bytes.
    const std::time_t Time = FEntries.empty() ? std::time_t(1577836800) : FEntries.front().Time;
    FEntries.push_back({Name, Data, Time});
}

// Removes the first entry of that name and keeps the order of the rest; false when there is none.
bool TXLSXiPackage::Remove(const QString& Name)
{
    for (auto i = FEntries.begin(); i != FEntries.end(); ++i)
        if (i->Name == Name) {
            FEntries.erase(i);
            return true;
        }
    return false;
}

namespace {

// A part at least this large is deflated in pieces on several threads, as
// one stream: each piece but the last ends on a byte boundary (a sync
// flush) and starts with the end of the piece before as its dictionary, so
// the pieces join into the deflate stream a single compressor would give,
// almost as small. The pieces depend on the size alone, so the same part
// always gives the same bytes, on any number of threads.
constexpr qsizetype XlsxPackageChunkedPart = qsizetype(1) << 20;
// 256 KiB, so a single block of exactly 1 MiB gives four chunks, and one of 1,100,000 bytes gives
// four full chunks and a fifth of 51,424.
constexpr qsizetype XlsxPackageChunk = qsizetype(256) << 10;
// 32 KiB is the farthest back a deflate match can reach, so a longer dictionary would gain
// nothing.
constexpr qsizetype XlsxPackageWindow = qsizetype(1) << 15;


} // namespace

void kr::XlsxParallel(size_t Count, const std::function<void(size_t)>& Work)
{
    kr::RunSideBySide(Count, std::clamp(kr::UsableCores(), 1, 8), Work);
}

namespace {

// Deflates the part made of Pieces, joined, as one raw deflate stream
// (see XlsxPackageChunkedPart); false when the compressor fails.
bool XlsxPackageDeflateChunked(const std::vector<std::string_view>& Pieces, QByteArray& Packed, uint32_t& Crc)
{
    // A range inside one piece. Chunks do not cross piece borders: pieces of 300,000 and 10 bytes
    // give chunks of 262,144, 37,856 and 10. Empty pieces give none.
    struct TChunk
    {
        size_t Piece;
        size_t From, Length;
    };
    std::vector<TChunk> Chunks;
    for (size_t p = 0; p < Pieces.size(); ++p)
        for (size_t From = 0; From < Pieces[p].size(); From += size_t(XlsxPackageChunk))
            Chunks.push_back({p, From, std::min(size_t(XlsxPackageChunk), Pieces[p].size() - From)});
    // Sized before the threads start, so each chunk writes to its own slot and no lock is needed.
    // The failure flag is the one value several threads may write, hence atomic.
    std::vector<QByteArray> Out(Chunks.size());
    std::vector<uLong> Crcs(Chunks.size());
    std::atomic<bool> Failed{false};
    // A piece holds little beside its own compressor, so compressing
    // takes more cores than the other work does.
    kr::RunSideBySide(Chunks.size(), std::clamp(kr::UsableCores(), 1, 16), [&](size_t i) {
        const TChunk& c = Chunks[i];
        const auto* In = reinterpret_cast<const Bytef*>(Pieces[c.Piece].data() + c.From);
        // The window before the chunk, gathered back over the pieces.
        std::string Window;
        {
            // Walks backwards until 32 KiB are gathered or the part's start is reached. For a
            // chunk at the start of a piece, after pieces of 50,000 and 10,000 bytes, it takes 0
            // bytes, then 10,000, then the last 22,768 of the first piece.
            size_t Need = size_t(XlsxPackageWindow);
            size_t p = c.Piece, End = c.From;
            std::vector<std::string_view> Parts;
            for (;;) {
                const size_t Take = std::min(Need, End);
                Parts.push_back(Pieces[p].substr(End - Take, Take));
                Need -= Take;
                if (Need == 0 || p == 0)
                    break;
                End = Pieces[--p].size();
            }
            // The parts were collected last to first; the dictionary has to be in reading order,
            // with the bytes nearest the chunk at its end.
            for (auto It = Parts.rbegin(); It != Parts.rend(); ++It)
                Window.append(*It);
        }
        z_stream z{};
        if (deflateInit2(&z, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
            Failed = true;
            return;
        }
        const bool Last = i + 1 == Chunks.size();
        // The first chunk has nothing before it and goes without a dictionary.
        bool Ok = Window.empty()
                  || deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(Window.data()), uInt(Window.size())) == Z_OK;
        QByteArray& Piece = Out[i];
        // deflateBound covers a finished stream; the spare 16 bytes leave room for the marker that
        // a sync flush adds.
        Piece.resize(qsizetype(deflateBound(&z, uLong(c.Length))) + 16);
        z.next_in = const_cast<Bytef*>(In);
        z.avail_in = uInt(c.Length);
        z.next_out = reinterpret_cast<Bytef*>(Piece.data());
        z.avail_out = uInt(Piece.size());
        // Only the last chunk may carry the final-block mark. If an earlier one did, a reader
        // would stop there and miss the rest.
        const int Result = Ok ? deflate(&z, Last ? Z_FINISH : Z_SYNC_FLUSH) : Z_STREAM_ERROR;
        Ok = Result == (Last ? Z_STREAM_END : Z_OK) && z.avail_in == 0;
        Piece.resize(Piece.size() - qsizetype(z.avail_out));
        // The outputs of the chunks are in memory together until they are joined, so the slack
        // from the generous estimate is given back.
        Piece.squeeze();
        deflateEnd(&z);
        if (!Ok)
            Failed = true;
        Crcs[i] = crc32(0L, In, uInt(c.Length));
    });
    // No chunks means no final block, hence no valid stream, so an empty part is refused here.
    if (Failed || Chunks.empty())
        return false;
    qsizetype Total = 0;
    for (const QByteArray& Piece : Out)
        Total += Piece.size();
    Packed.clear();
    Packed.reserve(Total);
    uLong Sum = crc32(0L, Z_NULL, 0);
    for (size_t i = 0; i < Chunks.size(); ++i) {
        Packed.append(Out[i]);
        // Frees the piece as soon as it is joined, so the two copies do not both stay in full.
        Out[i] = QByteArray();
        // Combining needs the uncompressed length of the block being appended, which is why the
        // chunk's length is used rather than the size of its output.
        Sum = crc32_combine(Sum, Crcs[i], z_off_t(Chunks[i].Length));
    }
    Crc = uint32_t(Sum);
    return true;
}

// The ZIP archive of a package, written in memory. Every part is deflated
// by one compressor, reset between parts: setting one up (hundreds of
// kilobytes, cleared) costs more than deflating most parts. The limits on
// a package keep it within the plain ZIP format (no ZIP64).
class TXlsxPackageZipWriter
{
public:
    TXlsxPackageZipWriter()
    {
        // A failed setup is remembered rather than reported here. It matters first when Deflate is
        // called; stored, copied and chunked parts do not use this compressor.
        FReady = deflateInit2(&FStream, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~TXlsxPackageZipWriter()
    {
        if (FReady)
            deflateEnd(&FStream);
    }
    TXlsxPackageZipWriter(const TXlsxPackageZipWriter&) = delete;
    TXlsxPackageZipWriter& operator=(const TXlsxPackageZipWriter&) = delete;

    // False (with Why) when the part cannot be written.
    bool Add(const QByteArray& Name, const QByteArray& Data, std::time_t Time, QString& Why)
    {
        // A small part (relationships, properties, most of a template's
        // parts) is stored: it would save a few hundred bytes at most.
        constexpr qsizetype SmallestDeflatedPart = 1024;
        const bool Folder = Name.endsWith('/');
        // Three routes follow from the size: 500 bytes are stored, 5,000 go through the shared
        // compressor, and 2 MiB are split into eight chunks. A folder, recognised by its trailing
        // slash, is stored.
        const bool Deflated = !Folder && Data.size() >= SmallestDeflatedPart;
        QByteArray Packed;
        uint32_t Crc = 0;
        if (Deflated && Data.size() >= XlsxPackageChunkedPart) {
            if (!XlsxPackageDeflateChunked({std::string_view(Data.constData(), size_t(Data.size()))}, Packed, Crc)) {
                Why = QStringLiteral("a part cannot be compressed");
                return false;
            }
        } else {
            if (Deflated && !Deflate(Data, Packed, Why))
                return false;
            // The checksum covers the original bytes, not the packed ones; the chunked route
            // computes the same value from its pieces.
            Crc = uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(Data.constData()), uInt(Data.size())));
        }
        return Put(Name, Deflated ? Packed : Data, Crc, uint64_t(Data.size()), Deflated ? 8 : 0, Time, Why);
    }

    // A large part made of Pieces, joined.
    bool AddPieces(const QByteArray& Name, const std::vector<std::string>& Pieces, std::time_t Time, QString& Why)
    {
        std::vector<std::string_view> Views;
        uint64_t Size = 0;
        for (const std::string& p : Pieces) {
            Views.emplace_back(p);
            Size += p.size();
        }
        QByteArray Packed;
        uint32_t Crc = 0;
        if (Size == 0 || !XlsxPackageDeflateChunked(Views, Packed, Crc)) {
            Why = QStringLiteral("a part cannot be compressed");
            return false;
        }
        return Put(Name, Packed, Crc, Size, 8, Time, Why);
    }

    // A part copied as it was compressed (Method 8) or stored (0).
    bool AddRaw(const QByteArray& Name, const QByteArray& Stored, uint32_t Crc, uint64_t Size, uint16_t Method,
                std::time_t Time, QString& Why)
    {
        return Put(Name, Stored, Crc, Size, Method, Time, Why);
    }

private:
    // Appends one part to FOut and its record to the directory. The common end of the adding
    // methods, so the format's limits are enforced in one place.
    bool Put(const QByteArray& Name, const QByteArray& Stored, uint32_t Crc, uint64_t Size, uint16_t Method,
             std::time_t Time, QString& Why)
    {
        const bool Folder = Name.endsWith('/');
        // Names have 16-bit lengths, sizes and offsets 32 bits, and the entry count 16 bits; 30 is
        // the fixed part of a local header. The test precedes the first write, so a refused part
        // leaves the archive as it was.
        if (Name.size() > 0xFFFF || FOut.size() > 0xFFFFFFFFLL - 30 - Name.size() - Stored.size()
            || Size > 0xFFFFFFFFULL || FCount >= 0xFFFF) {
            Why = QStringLiteral("too large");
            return false;
        }
        const std::pair<uint16_t, uint16_t> Stamp = DosStamp(Time);
        const uint16_t DosTime = Stamp.first;
        const uint16_t DosDate = Stamp.second;
        // Taken before anything is appended, because the directory must point at the start of this
        // part's local header.
        const uint32_t Offset = uint32_t(FOut.size());
        // From the version needed to the extra field's length, the local
        // header and the central directory say the same.
        const auto PutShared = [&](QByteArray& Out) {
            Put16(Out, 20);
            Put16(Out, Utf8Names);
            Put16(Out, Method);
            Put16(Out, DosTime);
            Put16(Out, DosDate);
            Put32(Out, Crc);
            Put32(Out, uint32_t(Stored.size()));
            Put32(Out, uint32_t(Size));
            Put16(Out, uint16_t(Name.size()));
            Put16(Out, 0); // extra field
        };
        Put32(FOut, 0x04034b50);
        PutShared(FOut);
        FOut.append(Name);
        FOut.append(Stored);
        Put32(FDirectory, 0x02014b50);
        Put16(FDirectory, 0x0314); // made on Unix, version 2.0
        PutShared(FDirectory);
        Put16(FDirectory, 0); // comment
        Put16(FDirectory, 0); // disk
        Put16(FDirectory, 0); // internal attributes
        // The upper half holds the Unix mode, 0755 for a folder and 0644 for a file. A folder also
        // gets the DOS directory bit.
        Put32(FDirectory, Folder ? (040755u << 16) | 0x10u : 0100644u << 16);
        Put32(FDirectory, Offset);
        FDirectory.append(Name);
        ++FCount;
        return true;
    }

public:
    // The whole archive; false (with Why) when it outgrows the format.
    bool Finish(QByteArray& Archive, QString& Why)
    {
        if (FOut.size() + FDirectory.size() > 0xFFFFFFFFLL) {
            Why = QStringLiteral("too large");
            return false;
        }
        // Must be read before the directory is appended, since it is where the directory begins.
        const uint32_t DirectoryOffset = uint32_t(FOut.size());
        FOut.append(FDirectory);
        Put32(FOut, 0x06054b50);
        Put16(FOut, 0);
        Put16(FOut, 0);
        // The count is written twice, for this disk and for the whole archive, which are the same
        // here. Put's limit keeps it within 16 bits.
        Put16(FOut, uint16_t(FCount));
        Put16(FOut, uint16_t(FCount));
        Put32(FOut, uint32_t(FDirectory.size()));
        Put32(FOut, DirectoryOffset);
        Put16(FOut, 0);
        Archive = std::move(FOut);
        return true;
    }

private:
    // The header flag that says names are UTF-8, the encoding in which callers pass them.
    static constexpr uint16_t Utf8Names = 0x0800;

    // ZIP fields are little-endian. Writing byte by byte makes the result independent of the
    // machine: 0x0314 becomes 14 03.
    static void Put16(QByteArray& Out, uint16_t V)
    {
        const char B[2] = {char(V & 0xFF), char(V >> 8)};
        Out.append(B, 2);
    }
    static void Put32(QByteArray& Out, uint32_t V)
    {
        const char B[4] = {char(V & 0xFF), char((V >> 8) & 0xFF), char((V >> 16) & 0xFF), char(V >> 24)};
        Out.append(B, 4);
    }

    // The time and date fields of a time stamp, in local time as readers
    // take them (1 January 1980 for anything earlier).
    static std::pair<uint16_t, uint16_t> DosStamp(std::time_t Time)
    {
        std::tm Local{};
        if (!localtime_r(&Time, &Local) || Local.tm_year < 80)
            return {0, uint16_t((1 << 5) | 1)};
        const int Year = std::min(Local.tm_year - 80, 127);
        // Seconds are kept in steps of two, and the year counts from 1980 in seven bits, hence the
        // cap at 2107. For 1 January 2020, 13:45:31, the time is 26,624 + 1,440 + 15 = 28,079 and
        // the date 20,480 + 32 + 1 = 20,513.
        return {uint16_t((Local.tm_hour << 11) | (Local.tm_min << 5) | (Local.tm_sec / 2)),
                uint16_t((Year << 9) | ((Local.tm_mon + 1) << 5) | Local.tm_mday)};
    }

    bool Deflate(const QByteArray& Data, QByteArray& Packed, QString& Why)
    {
        // The reset clears the previous part's history and counters, so parts do not depend on one
        // another and total_out below counts this part alone.
        if (!FReady || deflateReset(&FStream) != Z_OK) {
            Why = QStringLiteral("the compressor cannot be set up");
            return false;
        }
        // With room for the worst case, a single finishing call is enough, and anything but
        // Z_STREAM_END counts as failure.
        Packed.resize(qsizetype(deflateBound(&FStream, uLong(Data.size()))));
        FStream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Data.constData()));
        FStream.avail_in = uInt(Data.size());
        FStream.next_out = reinterpret_cast<Bytef*>(Packed.data());
        FStream.avail_out = uInt(Packed.size());
        if (deflate(&FStream, Z_FINISH) != Z_STREAM_END) {
            Why = QStringLiteral("a part cannot be compressed");
            return false;
        }
        Packed.resize(qsizetype(FStream.total_out));
        return true;
    }

    z_stream FStream{};
    bool FReady = false;
    QByteArray FOut;
    // Grows alongside FOut and is kept apart until Finish, because it can be placed only after the
    // last part.
    QByteArray FDirectory;
    int FCount = 0;
};

} // namespace

namespace {

// Writes the entries in their order and stops at the first failure. It looks at Data alone, so
// callers must have inflated pending entries; one left pending would be written as empty.
bool XlsxPackageArchive(const std::vector<TXLSXiPackage::TEntry>& Entries, QByteArray& Archive, QString& Why)
{
    TXlsxPackageZipWriter Writer;
    for (const TXLSXiPackage::TEntry& e : Entries)
        if (!Writer.Add(e.Name.toUtf8(), e.Data, e.Time, Why))
            return false;
    return Writer.Finish(Archive, Why);
}

} // namespace

QByteArray TXLSXiPackage::ToBytes() const
{
    InflateAll();
    QByteArray Archive;
    QString Why;
    if (!XlsxPackageArchive(FEntries, Archive, Why))
        throw EkrXLSXPackageError(QStringLiteral("The workbook cannot be written: %1").arg(Why));
    return Archive;
}

// The archive is complete in memory before the disk is touched, so a damaged part or a compression
// failure ends the call with the target unchanged.
void TXLSXiPackage::Save(const QString& FileName) const
{
    InflateAll();
    QByteArray Archive;
    QString Why;
    if (!XlsxPackageArchive(FEntries, Archive, Why))
        throw EkrXLSXPackageError(QStringLiteral("The workbook \"%1\" cannot be written: %2").arg(FileName, Why));
    // Written beside the target, flushed and renamed over it, so a failure
    // leaves the old file as it was.
    if (!kr::DurableReplace(QFileInfo(FileName).absoluteFilePath(), Archive))
        throw EkrXLSXPackageError(QStringLiteral("The workbook \"%1\" cannot be written.").arg(FileName));
}

// Builds a new archive from the file and returns it; the file itself is only read. Entries Takes
// accepts are handed to Change, and the others are normally copied without inflating, so the cost
// depends mainly on the changed parts.
QByteArray TXLSXiPackage::RewriteOwnFile(const QString& FileName, const std::function<bool(const QString& Name)>& Takes,
                                         const TPartChange& Change)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        throw EkrXLSXPackageError(QStringLiteral("The workbook \"%1\" cannot be read.").arg(FileName));
    const QByteArray Bytes = File.readAll();
    File.close();
    zip_error_t Error;
    zip_error_init(&Error);
    zip_source_t* Source = zip_source_buffer_create(Bytes.constData(), zip_uint64_t(Bytes.size()), 0, &Error);
    // Declared after Bytes and therefore destroyed before it, which keeps the buffer valid for as
    // long as libzip uses it.
    XlsxPackageZip Zip(Source ? zip_open_from_source(Source, ZIP_RDONLY, &Error) : nullptr);
    if (!Zip) {
        if (Source)
            zip_source_free(Source);
        const QString Message = XlsxPackageZipError(&Error);
        zip_error_fini(&Error);
        throw EkrXLSXPackageError(QStringLiteral("The workbook is not a ZIP package: %1").arg(Message));
    }
    zip_error_fini(&Error);

    const zip_int64_t Count = zip_get_num_entries(Zip.get(), 0);
    if (Count < 0 || Count > MaxEntries)
        throw EkrXLSXPackageError(QStringLiteral("The workbook holds too many entries."));
    // Reads the entry whole, inflated or (Raw) as it is stored.
    const auto Read = [&Zip](zip_uint64_t i, const zip_stat_t& Stat, bool Raw, const QString& Name) {
        const zip_uint64_t Size = Raw ? Stat.comp_size : Stat.size;
        QByteArray Data;
        // An empty entry needs no reading, so it is not opened at all.
        if (Size == 0)
            return Data;
        zip_file_t* Entry = zip_fopen_index(Zip.get(), i, Raw ? ZIP_FL_COMPRESSED : 0);
        if (!Entry)
            throw EkrXLSXPackageError(QStringLiteral("The entry \"%1\" of the workbook cannot be read.").arg(Name));
        Data.resize(qsizetype(Size));
        const zip_int64_t Got = zip_fread(Entry, Data.data(), Size);
        zip_fclose(Entry);
        if (Got != zip_int64_t(Size))
            throw EkrXLSXPackageError(QStringLiteral("The entry \"%1\" of the workbook is damaged.").arg(Name));
        return Data;
    };
    TXlsxPackageZipWriter Writer;
    QString Why;
    for (zip_int64_t i = 0; i < Count; ++i) {
        zip_stat_t Stat;
        zip_stat_init(&Stat);
        constexpr zip_uint64_t Needed = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC
                                        | ZIP_STAT_COMP_METHOD;
        if (zip_stat_index(Zip.get(), zip_uint64_t(i), 0, &Stat) != 0 || (Stat.valid & Needed) != Needed)
            throw EkrXLSXPackageError(QStringLiteral("An entry of the workbook cannot be read."));
        const QString Name = QString::fromUtf8(Stat.name);
        const std::time_t Time = (Stat.valid & ZIP_STAT_MTIME) ? Stat.mtime : 0;
        // An entry that is not taken but uses another method or encryption cannot be copied raw;
        // it is read through libzip and packed again by the writer.
        const bool Copied = !Takes(Name) && (Stat.comp_method == ZIP_CM_DEFLATE || Stat.comp_method == ZIP_CM_STORE)
                            && Stat.encryption_method == ZIP_EM_NONE;
        bool Ok = false;
        if (Copied) {
            Ok = Writer.AddRaw(Stat.name, Read(zip_uint64_t(i), Stat, true, Name), uint32_t(Stat.crc), Stat.size,
                               uint16_t(Stat.comp_method == ZIP_CM_DEFLATE ? 8 : 0), Time, Why);
        } else {
            QByteArray Data = Read(zip_uint64_t(i), Stat, false, Name);
            std::vector<std::string> Pieces;
            // Takes is asked a second time for entries that were not copied, so it has to give the
            // same answer for the same name.
            if (Takes(Name))
                Change(Name, Data, Pieces);
            qsizetype Size = 0;
            for (const std::string& p : Pieces)
                Size += qsizetype(p.size());
            // Pieces take precedence: if Change fills them, they replace Data, otherwise Data is
            // written as Change left it.
            if (Pieces.empty()) {
                Ok = Writer.Add(Stat.name, Data, Time, Why);
            } else if (Size >= XlsxPackageChunkedPart) {
                Ok = Writer.AddPieces(Stat.name, Pieces, Time, Why);
            } else {
                // Below 1 MiB the pieces are joined and go through Add, which picks storing or the
                // shared compressor by size. Three pieces of 100,000 bytes thus become one
                // deflated part of 300,000.
                Data.clear();
                for (const std::string& p : Pieces)
                    Data.append(p.data(), qsizetype(p.size()));
                Ok = Writer.Add(Stat.name, Data, Time, Why);
            }
        }
        if (!Ok)
            throw EkrXLSXPackageError(QStringLiteral("The workbook \"%1\" cannot be written: %2").arg(FileName, Why));
    }
    QByteArray Archive;
    if (!Writer.Finish(Archive, Why))
        throw EkrXLSXPackageError(QStringLiteral("The workbook \"%1\" cannot be written: %2").arg(FileName, Why));
    return Archive;
}

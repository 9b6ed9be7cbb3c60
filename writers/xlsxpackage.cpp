#include "writers/xlsxpackage.h"


#include "core/framework/filesystem.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <utility>

namespace {

struct XlsxPackageZipCloser
{
    void operator()(zip_t* z) const { zip_discard(z); }
};
using XlsxPackageZip = std::unique_ptr<zip_t, XlsxPackageZipCloser>;

QString XlsxPackageZipError(zip_error_t* Error)
{
    return QString::fromUtf8(zip_error_strerror(Error));
}

} // namespace

TXLSXiPackage TXLSXiPackage::FromOwnFile(const QString& FileName)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        throw EkrXLSXPackageError(QStringLiteral("The workbook \"%1\" cannot be read.").arg(FileName));
    // The plain ZIP format the package writes holds no more than this.
    constexpr int64_t ZipLimit = int64_t(0xFFFFFFFF);
    return ReadArchive(File.readAll(), ZipLimit, ZipLimit);
}

TXLSXiPackage TXLSXiPackage::FromFile(const QString& FileName)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        throw EkrXLSXPackageError(QStringLiteral("The workbook \"%1\" cannot be read.").arg(FileName));
    if (File.size() > MaxTotalBytes)
        throw EkrXLSXPackageError(QStringLiteral("The workbook \"%1\" is too large.").arg(FileName));
    return FromBytes(File.readAll());
}

TXLSXiPackage TXLSXiPackage::FromBytes(const QByteArray& Bytes)
{
    return ReadArchive(Bytes, MaxEntryBytes, MaxTotalBytes);
}

TXLSXiPackage TXLSXiPackage::ReadArchive(const QByteArray& Bytes, int64_t EntryLimit, int64_t TotalLimit)
{
    zip_error_t Error;
    zip_error_init(&Error);
    zip_source_t* Source = zip_source_buffer_create(Bytes.constData(), zip_uint64_t(Bytes.size()), 0, &Error);
    if (!Source) {
        const QString Message = XlsxPackageZipError(&Error);
        zip_error_fini(&Error);
        throw EkrXLSXPackageError(QStringLiteral("The workbook cannot be read: %1").arg(Message));
    }
    XlsxPackageZip Zip(zip_open_from_source(Source, ZIP_RDONLY, &Error));
    if (!Zip) {
        zip_source_free(Source);
        const QString Message = XlsxPackageZipError(&Error);
        zip_error_fini(&Error);
        throw EkrXLSXPackageError(QStringLiteral("The workbook is not a ZIP package: %1").arg(Message));
    }
    zip_error_fini(&Error);

    TXLSXiPackage Package;
    const zip_int64_t Count = zip_get_num_entries(Zip.get(), 0);
    if (Count < 0 || Count > MaxEntries)
        throw EkrXLSXPackageError(QStringLiteral("The workbook holds too many entries."));
    int64_t Total = 0;
    for (zip_int64_t i = 0; i < Count; ++i) {
        zip_stat_t Stat;
        zip_stat_init(&Stat);
        if (zip_stat_index(Zip.get(), zip_uint64_t(i), 0, &Stat) != 0 || !(Stat.valid & ZIP_STAT_NAME) ||
            !(Stat.valid & ZIP_STAT_SIZE))
            throw EkrXLSXPackageError(QStringLiteral("An entry of the workbook cannot be read."));
        if (Stat.size > zip_uint64_t(EntryLimit) || Total + int64_t(Stat.size) > TotalLimit)
            throw EkrXLSXPackageError(QStringLiteral("The workbook inflates beyond the size allowed."));
        TEntry Entry;
        Entry.Name = QString::fromUtf8(Stat.name);
        Entry.Time = (Stat.valid & ZIP_STAT_MTIME) ? Stat.mtime : 0;
        if (Stat.size > 0) {
            zip_file_t* File = zip_fopen_index(Zip.get(), zip_uint64_t(i), 0);
            if (!File)
                throw EkrXLSXPackageError(QStringLiteral("The entry \"%1\" of the workbook cannot be read.").arg(Entry.Name));
            Entry.Data.resize(qsizetype(Stat.size));
            const zip_int64_t Read = zip_fread(File, Entry.Data.data(), Stat.size);
            char Extra;
            const zip_int64_t More = Read == zip_int64_t(Stat.size) ? zip_fread(File, &Extra, 1) : 0;
            zip_fclose(File);
            if (Read != zip_int64_t(Stat.size) || More != 0)
                throw EkrXLSXPackageError(QStringLiteral("The entry \"%1\" of the workbook is damaged.").arg(Entry.Name));
        }
        Total += int64_t(Stat.size);
        Package.FEntries.push_back(std::move(Entry));
    }
    return Package;
}

const TXLSXiPackage::TEntry* TXLSXiPackage::Find(const QString& Name) const
{
    for (const TEntry& e : FEntries)
        if (e.Name == Name)
            return &e;
    return nullptr;
}

void TXLSXiPackage::Set(const QString& Name, const QByteArray& Data)
{
    for (TEntry& e : FEntries)
        if (e.Name == Name) {
            e.Data = Data;
            return;
        }
    // A new entry is dated like the package (1 January 2020 in an empty one),
    // so the same contents give the same bytes.
    const std::time_t Time = FEntries.empty() ? std::time_t(1577836800) : FEntries.front().Time;
    FEntries.push_back({Name, Data, Time});
}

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

// The ZIP archive of a package, written in memory. Every part is deflated
// by one compressor, reset between parts: setting one up (hundreds of
// kilobytes, cleared) costs more than deflating most parts. The limits on
// a package keep it within the plain ZIP format (no ZIP64).
class TXlsxPackageZipWriter
{
public:
    TXlsxPackageZipWriter()
    {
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
        const bool Deflated = !Folder && Data.size() >= SmallestDeflatedPart;
        QByteArray Packed;
        if (Deflated && !Deflate(Data, Packed, Why))
            return false;
        const QByteArray& Stored = Deflated ? Packed : Data;
        if (Name.size() > 0xFFFF || FOut.size() > 0xFFFFFFFFLL - 30 - Name.size() - Stored.size()
            || Data.size() > 0xFFFFFFFFLL || FCount >= 0xFFFF) {
            Why = QStringLiteral("too large");
            return false;
        }
        const uint32_t Crc = uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(Data.constData()), uInt(Data.size())));
        const std::pair<uint16_t, uint16_t> Stamp = DosStamp(Time);
        const uint16_t DosTime = Stamp.first;
        const uint16_t DosDate = Stamp.second;
        const uint16_t Method = Deflated ? 8 : 0;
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
            Put32(Out, uint32_t(Data.size()));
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
        Put32(FDirectory, Folder ? (040755u << 16) | 0x10u : 0100644u << 16);
        Put32(FDirectory, Offset);
        FDirectory.append(Name);
        ++FCount;
        return true;
    }

    // The whole archive; false (with Why) when it outgrows the format.
    bool Finish(QByteArray& Archive, QString& Why)
    {
        if (FOut.size() + FDirectory.size() > 0xFFFFFFFFLL) {
            Why = QStringLiteral("too large");
            return false;
        }
        const uint32_t DirectoryOffset = uint32_t(FOut.size());
        FOut.append(FDirectory);
        Put32(FOut, 0x06054b50);
        Put16(FOut, 0);
        Put16(FOut, 0);
        Put16(FOut, uint16_t(FCount));
        Put16(FOut, uint16_t(FCount));
        Put32(FOut, uint32_t(FDirectory.size()));
        Put32(FOut, DirectoryOffset);
        Put16(FOut, 0);
        Archive = std::move(FOut);
        return true;
    }

private:
    static constexpr uint16_t Utf8Names = 0x0800;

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
        return {uint16_t((Local.tm_hour << 11) | (Local.tm_min << 5) | (Local.tm_sec / 2)),
                uint16_t((Year << 9) | ((Local.tm_mon + 1) << 5) | Local.tm_mday)};
    }

    bool Deflate(const QByteArray& Data, QByteArray& Packed, QString& Why)
    {
        if (!FReady || deflateReset(&FStream) != Z_OK) {
            Why = QStringLiteral("the compressor cannot be set up");
            return false;
        }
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
    QByteArray FDirectory;
    int FCount = 0;
};

} // namespace

namespace {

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
    QByteArray Archive;
    QString Why;
    if (!XlsxPackageArchive(FEntries, Archive, Why))
        throw EkrXLSXPackageError(QStringLiteral("The workbook cannot be written: %1").arg(Why));
    return Archive;
}

void TXLSXiPackage::Save(const QString& FileName) const
{
    QByteArray Archive;
    QString Why;
    if (!XlsxPackageArchive(FEntries, Archive, Why))
        throw EkrXLSXPackageError(QStringLiteral("The workbook \"%1\" cannot be written: %2").arg(FileName, Why));
    // Written beside the target, flushed and renamed over it, so a failure
    // leaves the old file as it was.
    if (!kr::DurableReplace(QFileInfo(FileName).absoluteFilePath(), Archive))
        throw EkrXLSXPackageError(QStringLiteral("The workbook \"%1\" cannot be written.").arg(FileName));
}

#include "writers/xlsxpackage.h"

#include "core/framework/filesystem.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <zip.h>

#include <cstdio>
#include <memory>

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
        if (Stat.size > zip_uint64_t(MaxEntryBytes) || Total + int64_t(Stat.size) > MaxTotalBytes)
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

void TXLSXiPackage::Save(const QString& FileName) const
{
    constexpr qsizetype SmallestDeflatedPart = 1024;
    // libzip writes the archive under the temporary name; it replaces the
    // target only once it is whole and on the disk.
    QString Why;
    const auto Write = [&](const QString& TempName) {
        int Code = 0;
        zip_t* Zip = zip_open(QFile::encodeName(TempName).constData(), ZIP_CREATE | ZIP_TRUNCATE, &Code);
        if (!Zip) {
            Why = QStringLiteral("error %1").arg(Code);
            return false;
        }
        for (const TEntry& e : FEntries) {
            const QByteArray Name = e.Name.toUtf8();
            zip_int64_t Index;
            if (Name.endsWith('/')) {
                Index = zip_dir_add(Zip, Name.constData(), ZIP_FL_ENC_UTF_8);
            } else {
                zip_source_t* Source = zip_source_buffer(Zip, e.Data.constData(), zip_uint64_t(e.Data.size()), 0);
                Index = Source ? zip_file_add(Zip, Name.constData(), Source, ZIP_FL_ENC_UTF_8) : -1;
                if (Index < 0 && Source)
                    zip_source_free(Source);
                // zlib's usual level: libzip's own default (the best
                // compression) costs several times the time for little. A
                // small part (relationships, properties, most of a
                // template's parts) is stored: setting up a compressor
                // costs more than the few hundred bytes it would save.
                if (Index >= 0 && e.Data.size() < SmallestDeflatedPart)
                    zip_set_file_compression(Zip, zip_uint64_t(Index), ZIP_CM_STORE, 0);
                else if (Index >= 0)
                    zip_set_file_compression(Zip, zip_uint64_t(Index), ZIP_CM_DEFLATE, 6);
            }
            if (Index < 0) {
                Why = QString::fromUtf8(zip_strerror(Zip));
                zip_discard(Zip);
                return false;
            }
            zip_file_set_mtime(Zip, zip_uint64_t(Index), e.Time, 0);
        }
        if (zip_close(Zip) != 0) {
            Why = QString::fromUtf8(zip_strerror(Zip));
            zip_discard(Zip);
            return false;
        }
        return true;
    };
    if (!kr::DurableReplaceFile(QFileInfo(FileName).absoluteFilePath(), Write))
        throw EkrXLSXPackageError(
            Why.isEmpty() ? QStringLiteral("The workbook \"%1\" cannot be written.").arg(FileName)
                          : QStringLiteral("The workbook \"%1\" cannot be written: %2").arg(FileName, Why));
}

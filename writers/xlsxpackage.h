// The ZIP package of a workbook, held in memory.
//
// A template is read whole into memory: entry names are only keys, never
// paths on disk, and the inflated sizes are capped so that a damaged or
// hostile file cannot make the program allocate without bound. A package
// opened to be read (Open) inflates a part only when it is first asked for,
// so a reader pays for the parts it reads and stops at the first damaged
// one it meets. Saving
// writes a new archive beside the target and renames it over the target,
// so a failure leaves the old file as it was. Entries keep their order and
// their time stamps, so the same contents always give the same bytes.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <stdexcept>
#include <vector>

namespace kr {

// Work(0) .. Work(Count - 1), on as many threads as the process may run on
// (at most 8), the calling one among them; an exception of any is thrown
// again once all are done.
void XlsxParallel(size_t Count, const std::function<void(size_t)>& Work);

} // namespace kr

// A package that cannot be read or written.
class EkrXLSXPackageError : public std::runtime_error
{
public:
    explicit EkrXLSXPackageError(const QString& Message)
        : std::runtime_error(Message.toStdString()) {}
};

class TXLSXiPackage
{
public:
    // Limits on what one package may hold once inflated.
    static constexpr int64_t MaxEntryBytes = int64_t(256) * 1024 * 1024;
    static constexpr int64_t MaxTotalBytes = int64_t(512) * 1024 * 1024;
    static constexpr int64_t MaxEntries = 20000;

    struct TEntry
    {
        QString Name;       // as stored ("xl/worksheets/sheet1.xml")
        QByteArray Data;    // inflated
        std::time_t Time = 0;
        // In an opened package, the entry's place in the archive until its
        // data is inflated (-1 once it is, or when it was set).
        int64_t Pending = -1;
    };

    // Reads the archive in FileName (or in Bytes); EkrXLSXPackageError when
    // it is not a readable ZIP archive or passes the limits.
    static TXLSXiPackage FromFile(const QString& FileName);
    static TXLSXiPackage FromBytes(const QByteArray& Bytes);
    // The archive in Bytes with only its directory read: the names, sizes
    // and limits are checked now, each part is inflated (and checked) when
    // Find first returns it, and every pending part when Entries, Save or
    // ToBytes is called, any of which then throws EkrXLSXPackageError for a
    // damaged part. The package and its copies share the archive: use them
    // on one thread.
    static TXLSXiPackage Open(const QByteArray& Bytes);

    // The archive the program has just written itself in FileName, edited
    // as it is copied: a part Takes answers true for is inflated and given
    // to Change, which changes it (or leaves it in Pieces, to be joined),
    // and deflated again (on several threads where it is large); every
    // other part is copied as it was compressed. The entries keep their
    // order and time stamps. The new archive's bytes; EkrXLSXPackageError
    // when the file is not a readable archive.
    using TPartChange = std::function<void(const QString& Name, QByteArray& Data, std::vector<std::string>& Pieces)>;
    static QByteArray RewriteOwnFile(const QString& FileName, const std::function<bool(const QString& Name)>& Takes,
                                     const TPartChange& Change);

    // The entry named Name (exact), or null.
    const TEntry* Find(const QString& Name) const;
    // Whether there is an entry named Name; inflates nothing.
    bool Contains(const QString& Name) const;
    // Replaces the entry's data, or adds the entry at the end.
    void Set(const QString& Name, const QByteArray& Data);
    // Removes the entry; false when there was none.
    bool Remove(const QString& Name);
    const std::vector<TEntry>& Entries() const;

    // Writes the archive to FileName: a new file beside it, flushed and
    // renamed over it, so a failure leaves the old file as it was.
    // EkrXLSXPackageError when it cannot be written.
    void Save(const QString& FileName) const;
    // The archive's bytes, as Save writes them.
    QByteArray ToBytes() const;

private:
    struct TArchive;
    void Inflate(TEntry& Entry) const;
    void InflateAll() const;
    // Entries are inflated as they are asked for, by const look-ups.
    mutable std::vector<TEntry> FEntries;
    std::shared_ptr<TArchive> FArchive; // the archive pending entries come from
};

// The workbook reader over damaged workbooks: a whole package from the
// input, or a generated electronic-bill workbook with one of its parts
// replaced by the input. Opening must raise the workbook error or work;
// what it read must save, or be refused by the save, and read back.
#include "export/ebills/workbooks/shippedworkbooks.h"
#include "writers/workbook.h"
#include "writers/xlsengine.h"
#include "writers/xlsx/xlsxworkbookreader.h"
#include "writers/xlsxpackage.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

const char* const ReaderFuzzParts[] = {
    "xl/workbook.xml",         "xl/worksheets/sheet15.xml", "xl/tables/table5.xml",
    "xl/sharedStrings.xml",    "xl/styles.xml",             "xl/_rels/workbook.xml.rels",
    "xl/worksheets/_rels/sheet15.xml.rels", "[Content_Types].xml"};

QByteArray GeneratedWorkbook()
{
    QTemporaryDir Dir;
    const kr::ebills::TShippedWorkbook& w = kr::ebills::ShippedWorkbooks().at(4); // version 2
    kr::ebills::WriteShippedWorkbook(w, Dir.path());
    QFile f(QDir(Dir.path()).filePath(w.FileName));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The generated workbook's entries as they are stored, read once: the
// archive is the program's own, so each local header is 30 bytes, the name
// and the data (no extra field, no descriptor).
struct TSeedEntry
{
    QByteArray Header; // the local header's 26 bytes after its signature
    QByteArray Name;
    QByteArray Stored;
};

std::vector<TSeedEntry> SeedEntries(const QByteArray& Seed)
{
    const auto U16 = [&Seed](qsizetype At) { return uint16_t(uint8_t(Seed[At]) | uint8_t(Seed[At + 1]) << 8); };
    const auto U32 = [&](qsizetype At) { return uint32_t(U16(At)) | uint32_t(U16(At + 2)) << 16; };
    std::vector<TSeedEntry> Entries;
    qsizetype At = 0;
    while (At + 30 <= Seed.size() && U32(At) == 0x04034b50) {
        const qsizetype NameLength = U16(At + 26), ExtraLength = U16(At + 28);
        const qsizetype Size = qsizetype(U32(At + 18));
        const qsizetype Data = At + 30 + NameLength + ExtraLength;
        if (ExtraLength != 0 || Data + Size > Seed.size())
            std::abort(); // not the archive the program writes
        Entries.push_back({Seed.mid(At + 4, 26), Seed.mid(At + 30, NameLength), Seed.mid(Data, Size)});
        At = Data + Size;
    }
    return Entries;
}

void Put16(QByteArray& Out, uint32_t V)
{
    const char B[2] = {char(V & 0xFF), char((V >> 8) & 0xFF)};
    Out.append(B, 2);
}

void Put32(QByteArray& Out, uint32_t V)
{
    Put16(Out, V & 0xFFFF);
    Put16(Out, V >> 16);
}

// The generated workbook with one part's bytes replaced, as a ZIP archive:
// the other parts are copied as they were compressed once, so an input
// costs the reader's work, not that of compressing the whole workbook
// again. The part is deflated (by one compressor, reset between inputs)
// and dated like the rest, so the same input always gives the same bytes.
QByteArray WorkbookWithPart(const std::vector<TSeedEntry>& Seed, const char* Name, const QByteArray& Part)
{
    static z_stream Deflater = [] {
        z_stream z{};
        if (deflateInit2(&z, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            std::abort();
        return z;
    }();
    QByteArray Packed(qsizetype(deflateBound(&Deflater, uLong(Part.size()))), Qt::Uninitialized);
    if (deflateReset(&Deflater) != Z_OK)
        std::abort();
    Deflater.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Part.constData()));
    Deflater.avail_in = uInt(Part.size());
    Deflater.next_out = reinterpret_cast<Bytef*>(Packed.data());
    Deflater.avail_out = uInt(Packed.size());
    if (deflate(&Deflater, Z_FINISH) != Z_STREAM_END)
        std::abort();
    Packed.resize(qsizetype(Deflater.total_out));
    const uint32_t Crc = uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(Part.constData()), uInt(Part.size())));

    QByteArray Out, Directory;
    for (const TSeedEntry& e : Seed) {
        QByteArray Header = e.Header;
        const QByteArray* Stored = &e.Stored;
        if (e.Name == Name) {
            Header[4] = 8; // deflated
            Header[5] = 0;
            QByteArray Fields;
            Put32(Fields, Crc);
            Put32(Fields, uint32_t(Packed.size()));
            Put32(Fields, uint32_t(Part.size()));
            Header.replace(10, 12, Fields);
            Stored = &Packed;
        }
        Put32(Directory, 0x02014b50);
        Put16(Directory, 0x0314);
        Directory.append(Header);
        Put16(Directory, 0); // comment
        Put16(Directory, 0); // disk
        Put16(Directory, 0); // internal attributes
        Put32(Directory, 0100644u << 16);
        Put32(Directory, uint32_t(Out.size()));
        Directory.append(e.Name);
        Put32(Out, 0x04034b50);
        Out.append(Header);
        Out.append(e.Name);
        Out.append(*Stored);
    }
    const uint32_t DirectoryAt = uint32_t(Out.size());
    Out.append(Directory);
    Put32(Out, 0x06054b50);
    Put32(Out, 0);
    Put16(Out, uint32_t(Seed.size()));
    Put16(Out, uint32_t(Seed.size()));
    Put32(Out, uint32_t(Directory.size()));
    Put32(Out, DirectoryAt);
    Put16(Out, 0);
    return Out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size < 1)
        return 0;
    const QByteArray Rest(reinterpret_cast<const char*>(Data + 1), qsizetype(Size - 1));
    QByteArray Bytes = Rest;
    if (Data[0] < std::size(ReaderFuzzParts)) {
        static const std::vector<TSeedEntry> Seed =
            SeedEntries(TXLSXiPackage::FromBytes(GeneratedWorkbook()).ToBytes());
        Bytes = WorkbookWithPart(Seed, ReaderFuzzParts[Data[0]], Rest);
    }
    kr::TWorkbook Book;
    try {
        kr::ReadWorkbookBytes(Book, Bytes);
    } catch (const EkrXLSError&) {
        return 0;
    }
    QByteArray Saved;
    try {
        Saved = Book.XLSXBytes();
    } catch (const std::runtime_error&) {
        return 0; // a workbook the library refuses (a sheet name it forbids)
    }
    kr::TWorkbook Again;
    kr::ReadWorkbookBytes(Again, Saved);
    if (Again.SheetCount() != Book.SheetCount())
        __builtin_trap();
    return 0;
}

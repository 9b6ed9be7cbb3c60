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

#include <zip.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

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

// The generated workbook with one part's bytes replaced, as a ZIP archive:
// the other parts are copied as they were compressed once (libzip copies an
// unchanged entry without inflating it), so an input costs the reader's
// work, not that of compressing the whole workbook again. The part is
// deflated like the program's own, dated like the rest, so the same input
// always gives the same bytes.
QByteArray WorkbookWithPart(const QByteArray& Seed, const char* Name, const QByteArray& Part)
{
    // The source owns a copy: writing the archive back replaces its buffer.
    void* Copy = std::malloc(size_t(Seed.size()));
    if (!Copy)
        return QByteArray();
    std::memcpy(Copy, Seed.constData(), size_t(Seed.size()));
    zip_error_t Error;
    zip_error_init(&Error);
    zip_source_t* Source = zip_source_buffer_create(Copy, zip_uint64_t(Seed.size()), 1, &Error);
    zip_error_fini(&Error);
    if (!Source) {
        std::free(Copy);
        return QByteArray();
    }
    zip_source_keep(Source);
    zip_t* Zip = zip_open_from_source(Source, 0, nullptr);
    QByteArray Out;
    if (Zip) {
        zip_source_t* Data = zip_source_buffer(Zip, Part.constData(), zip_uint64_t(Part.size()), 0);
        zip_int64_t Index = zip_name_locate(Zip, Name, 0);
        zip_stat_t Stat;
        zip_stat_init(&Stat);
        const bool Dated = Index >= 0 && zip_stat_index(Zip, zip_uint64_t(Index), 0, &Stat) == 0;
        if (Data && Index >= 0 && zip_file_replace(Zip, zip_uint64_t(Index), Data, 0) == 0) {
            zip_set_file_compression(Zip, zip_uint64_t(Index), ZIP_CM_DEFLATE, 0);
            if (Dated && (Stat.valid & ZIP_STAT_MTIME))
                zip_file_set_mtime(Zip, zip_uint64_t(Index), Stat.mtime, 0);
        } else if (Data) {
            zip_source_free(Data);
        }
        if (zip_close(Zip) != 0) {
            zip_discard(Zip);
        } else if (zip_source_open(Source) == 0) {
            zip_stat_t Whole;
            zip_stat_init(&Whole);
            if (zip_source_stat(Source, &Whole) == 0 && (Whole.valid & ZIP_STAT_SIZE)) {
                Out.resize(qsizetype(Whole.size));
                if (zip_source_read(Source, Out.data(), Whole.size) != zip_int64_t(Whole.size))
                    Out.clear();
            }
            zip_source_close(Source);
        }
    }
    zip_source_free(Source);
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
        static const QByteArray Seed = TXLSXiPackage::FromBytes(GeneratedWorkbook()).ToBytes();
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

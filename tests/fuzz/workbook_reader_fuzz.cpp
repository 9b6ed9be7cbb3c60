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

#include <cstdint>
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size < 1)
        return 0;
    const QByteArray Rest(reinterpret_cast<const char*>(Data + 1), qsizetype(Size - 1));
    QByteArray Bytes = Rest;
    if (Data[0] < std::size(ReaderFuzzParts)) {
        static const TXLSXiPackage Seed = TXLSXiPackage::FromBytes(GeneratedWorkbook());
        TXLSXiPackage p = Seed;
        p.Set(QString::fromLatin1(ReaderFuzzParts[Data[0]]), Rest);
        Bytes = p.ToBytes();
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

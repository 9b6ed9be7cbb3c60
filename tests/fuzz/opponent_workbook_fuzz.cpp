// The opponent budget's workbook reader over damaged workbooks: the input
// is a whole package. Reading must raise the workbook error or work; the
// phase rows it finds keep within the bounds on labels.
#include "budget/opponentworkbook.h"
#include "core/framework/krexceptions.h"
#include "writers/workbook.h"
#include "writers/xlsx/xlsxworkbookreader.h"

#include <cstdint>
#include <cstdlib>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const QByteArray Bytes(reinterpret_cast<const char*>(Data), qsizetype(Size));
    kr::TWorkbook Book;
    try {
        kr::ReadWorkbookBytes(Book, Bytes, QStringLiteral("fuzz.xlsx"));
    } catch (const std::exception&) {
        // The workbook error: a damaged package is refused.
        return 0;
    }
    try {
        for (const kr::TOpponentWorkbookRow& R : kr::ReadOpponentWorkbookRows(Book, QStringLiteral("fuzz.xlsx")))
            if (R.Label.isEmpty() || R.Label.size() > kr::OpponentImportMaxLabelLength)
                std::abort();
    } catch (const EkrException&) {
    }
    return 0;
}

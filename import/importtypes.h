// The enumerations the work importer shares with its windows and its
// mappings, and the error its readers raise. The ordinals are stored in
// mapping files ("Version") and must not change.
#pragma once

#include "core/framework/krexceptions.h"

#include <cstdint>

// The format version of an import file, or of the work-data output.
enum TImportFileVersion : uint8_t {
    ifvUNDEF = 0, ifv10 = 1, ifv11 = 2, ifv12 = 3, ifv20 = 4, ifv21 = 5, ifv22 = 6, ifv23 = 7, ifvCustom = 8,
};

// The kind of an import file.
enum TImportFileType : uint8_t { ftKRXML = 0, ftCSV = 1, ftKR3 = 2, ftXLS = 3, ftNBXML = 4, ftUnknown = 5 };

// A failure of an import reader (a CSV file, a workbook, a mappings file)
// with the message for the user.
class EkrImportError : public EkrException
{
public:
    explicit EkrImportError(const QString& Msg, const QString& aDetails = QString())
        : EkrException(Msg, aDetails) {}
};

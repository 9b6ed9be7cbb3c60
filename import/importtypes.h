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

// What an import reads: work of the program's own kind, of a case-management
// system, or procedural steps.
enum TImportType : uint8_t { itKR = 0, itCMS = 1, itProcStep = 2 };

// What a location is derived from when the file names none.
enum TImportAssignType : uint8_t { iatActivity = 0, iatDescription = 1 };

// The form of an imported time text.
enum TImportTimeForm : uint8_t { itfMinutes = 0, itfHours = 1, itfHoursMinutes = 2, itfInvalid = 3 };

// A failure of an import reader (a CSV file, a workbook, a mappings file)
// with the message for the user.
class EkrImportError : public EkrException
{
public:
    explicit EkrImportError(const QString& Msg, const QString& aDetails = QString())
        : EkrException(Msg, aDetails) {}
};

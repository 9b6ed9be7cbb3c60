// Small enumerations shared by the export options and the export documents.
// Their ordinal values are stored in case files and settings files.
#pragma once

#include <cstdint>

// Where an export document prints one piece of its page header or footer
// (reference, file name, date, page number, firm name).
enum THeaderFooterType : uint8_t { hftNone = 0, hftHeader = 1, hftFooter = 2 };

// Where the category of a procedural step goes in its bill line.
enum TProcStepCategoryPosition : uint8_t {
    pcpBeforeDescription = 0,
    pcpBeginningDescription = 1,
    pcpEndDescription = 2,
    pcpBeginFirstItem = 3,
    pcpEndFirstItem = 4,
};

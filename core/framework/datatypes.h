// The data types of the lists and what each fixes.
//
// Every list of data objects has a data type. It fixes, when the list is
// created, the class of the items the list creates and accepts, the list's
// name (shown to the user, the list's XML element with spaces as "_", quoted
// in error details), whether the list never reorders its store, and a few
// behaviours of adding and changing items. The values are stored in files.
//
// The item classes live in the folders above this one. Each registers its
// class by name (kr::RegisterClass) and, where new items of a data type need
// setting up (the rate class of attendances), the set-up for that type. A
// list whose item class is not registered gets no class: it creates nothing
// and accepts no data object.
#pragma once

#include "core/framework/classinfo.h"

#include <QtCore/QString>
#include <QtCore/QStringView>

#include <cstdint>

class TkrList;
class TkrObj;

enum TkrDataType : uint8_t {
    dtFiles = 0,
    dtBills = 1,
    dtCategories = 2,
    dtFeeEarners = 3,
    dtParties = 4,
    dtParts = 5,
    dtPeriodicEnh = 6,
    dtIndividualEnh = 7,
    dtRates = 8,
    dtPartRates = 9,
    dtProcSteps = 10,
    dtProcStepAtts = 11,
    dtProcStepDisbs = 12,
    dtPartyWork = 13,
    dtPartyWorkAtts = 14,
    dtPartyWorkLongTCs = 15,
    dtPartyWorkMisc = 16,
    dtPartyWorkROutines = 17,
    dtPartyWorkDisbs = 18,
    dtDocuments = 19,
    dtTWAtts = 20,
    dtTWDisbs = 21,
    dtMiscDisbs = 22,
    dtSuccessFees = 23,
    dtCostsAtts = 24,
    dtCostsDisbs = 25,
    dtObjections = 26,
    dtNotes = 27,
    dtEmbeddedDisbs = 28,
    dtWorkAssignments = 29,
    dtWindowOptions = 30,
    dtCaseParty = 31,
    dtGridSettings = 32,
    dtGridColSettings = 33,
    dtLegalHelpFunding = 34,
    dtCFAFunding = 35,
    dtPrivateFunding = 36,
    dtCLSFunding = 37,
    dtAssessmentInstruments = 38,
    dtGridToolbars = 39,
    dtEnhancement = 40,
    dtPartAtts = 41,
    dtPartDisbs = 42,
    dtBillDocs = 43,
    dtBillProcs = 44,
    dtBillPartyAtts = 45,
    dtBillPartyLongTCs = 46,
    dtBillPartyMisc = 47,
    dtBillTW = 48,
    dtBillCostsAtts = 49,
    dtBillPartyDisbs = 50,
    dtBillMiscDisbs = 51,
    dtBillCostsDisbs = 52,
    dtClipboard = 53,
    dtExportTemplates = 54,
    dtMatters = 55,
    dtClients = 56,
    dtCLSFundingItems = 57,
    dtUnknown = 58,
    dtTimeRec = 59,
    dtAssortedAtts = 60,
    dtAssortedDisbs = 61,
    dtBillPArtyWork = 62,
    dtBillPartyRoutine = 63,
    dtCDFees = 64,
    dtCounsel = 65,
    dtCounselAssignments = 66,
    dtPendingAtts = 67,
    dtPendingDisbs = 68,
    dtSuccessFeeDisbs = 69,
    dtCounselSuccessFees = 70,
    dtPartyWorkTC = 71,
    dtPartyWorkLO = 72,
    dtPartyWorkEO = 73,
    dtPartyWorkLI = 74,
    dtPartyWorkrLO = 75,
    dtDateItems = 76,
    dtUserEdits = 77,
    dtPartyWorkLongLOs = 78,
    dtPartyWorkLongEOs = 79,
    dtPartyWorkLongRLOs = 80,
    dtPartyWorkLongLIs = 81,
    dtPartyWorkPrep = 82,
    dtBillPartyLongLOs = 83,
    dtBillPartyLongEOs = 84,
    dtBillPartyLongRLOs = 85,
    dtBillPartyLongLIs = 86,
    dtBillPartyPrep = 87,
    dtCostsBudgetPhases = 88,
    dtPartyWorkStandardTCs = 89,
    dtPartyWorkStandardLOs = 90,
    dtPartyWorkStandardEOs = 91,
    dtPartyWorkStandardRLOs = 92,
    dtPartyWorkStandardLIs = 93,
    dtBillPartyStandardTCs = 94,
    dtBillPartyStandardLOs = 95,
    dtBillPartyStandardEOs = 96,
    dtBillPartyStandardRLOs = 97,
    dtBillPartyStandardLIs = 98,
    dtGridFilters = 99,
    dtBillPartyRoutines = 100,
    dtOpponentBudgets = 101,
    dtOpponentBudgetPhases = 102,
    dtClaim1Ass = 103,
};

inline constexpr int DataTypeCount = 104;

namespace kr {

enum TDataTypeFlag : uint8_t {
    dtfNoReorder = 1,        // never reorders its store; visible order by display index
    dtfAddedNotCurrent = 2,  // an added item is not made the current one
    dtfPartyWorkRefresh = 4, // changes refresh the party windows
};

struct TDataTypeInfo
{
    const char* ItemClassName; // empty: the list has no item class
    const char16_t* ListName;  // empty for lists without a class
    uint8_t Flags;
};

// The row of the table for a data type (a value outside it gives the row of
// a type without class).
const TDataTypeInfo& DataTypeInfo(int DataType);
QString DataTypeListName(int DataType);
// The registered item class of a data type, or null.
TkrObjClass DataTypeClass(int DataType);

// What a list does to an item it has just created itself (no object given).
using TNewItemSetup = void (*)(TkrList& List, TkrObj& Item);
void RegisterNewItemSetup(TkrDataType DataType, TNewItemSetup Setup);
TNewItemSetup NewItemSetup(int DataType);

} // namespace kr

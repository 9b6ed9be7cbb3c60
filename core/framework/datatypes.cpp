/*
 * Answers what a list of a given data type is called, which class its items have, how it behaves
 * and how its new items are set up. The fixed part is a constant table indexed by the data type's
 * number, and names and classes are read through one bounds-checked access to it. The rest is
 * filled at run time: a row holds its class only by name, to be looked up in the class registry,
 * and set-ups sit in an array of their own. Class lookups are remembered under a mutex, while
 * set-ups are stored and read as atomics.
 */
#include "core/framework/datatypes.h"

#include <array>
#include <atomic>
#include <mutex>
#include <string>

namespace {

// A row's position is its data type: row 10 must describe dtProcSteps = 10, and the name behind
// each row only helps to keep count. A row left out still compiles, but it shifts every later type
// by one and leaves null pointers at the end, so a new row, its enum value and DataTypeCount
// change together. Class names repeat (dtRates and dtPartRates both hold TRates), so a class does
// not lead back to one data type.
const kr::TDataTypeInfo DataTypeTable[DataTypeCount] = {
    {"TFile", u"Files", 0}, // dtFiles
    {"TBill", u"Bills", 0}, // dtBills
    {"TCategory", u"Categories", 0}, // dtCategories
    {"TFeeEarner", u"Fee Earners", 0}, // dtFeeEarners
    {"TParty", u"Parties", 0}, // dtParties
    {"TPart", u"Parts", 0}, // dtParts
    {"TPeriodEnh", u"Periodic Enhancements", 0}, // dtPeriodicEnh
    {"TIndividualEnh", u"Individual Enhancements", 0}, // dtIndividualEnh
    {"TRates", u"Rates", 0}, // dtRates
    {"TRates", u"Rates", 0}, // dtPartRates
    {"TProceduralStep", u"Procedural Steps", 0}, // dtProcSteps
    {"TAttendance", u"Procedural Step Attendances", 0}, // dtProcStepAtts
    {"TDisbursement", u"Procedural Step Disbursements", 0}, // dtProcStepDisbs
    {"TPartyWork", u"Party Work", 0}, // dtPartyWork
    {"TAttendance", u"Party Personal Attendances", kr::dtfPartyWorkRefresh}, // dtPartyWorkAtts
    {"TAttendance", u"Party Long Telephone Calls", kr::dtfPartyWorkRefresh}, // dtPartyWorkLongTCs
    {"TAttendance", u"Party Miscellaneous Attendances", kr::dtfPartyWorkRefresh}, // dtPartyWorkMisc
    {"TRoutine", u"Party Routine Items", kr::dtfNoReorder}, // dtPartyWorkROutines
    {"TDisbursement", u"Party Disbursements", kr::dtfPartyWorkRefresh}, // dtPartyWorkDisbs
    {"TAttendance", u"Documents", 0}, // dtDocuments
    {"TAttendance", u"Travelling and Waiting Attendances", 0}, // dtTWAtts
    {"TDisbursement", u"Travelling & Waiting Disbursements", 0}, // dtTWDisbs
    {"TDisbursement", u"Miscellaneous Disbursements", 0}, // dtMiscDisbs
    {"TSuccessFee", u"Success Fees", 0}, // dtSuccessFees
    {"TAttendance", u"Costs Attendances", 0}, // dtCostsAtts
    {"TDisbursement", u"Costs Disbursements", 0}, // dtCostsDisbs
    {"TObjection", u"Objections", 0}, // dtObjections
    {"TkrNoteItem", u"Notes", 0}, // dtNotes
    {"TDisbursement", u"Embedded Disbursements", 0}, // dtEmbeddedDisbs
    {"TWorkAssignment", u"Work Assignments", kr::dtfNoReorder}, // dtWorkAssignments
    {"TWindowOptions", u"Window Options", 0}, // dtWindowOptions
    {"TCaseParty", u"Parties to the action", 0}, // dtCaseParty
    {"TGridSettings", u"Grid settings", 0}, // dtGridSettings
    {"", u"", 0}, // dtGridColSettings
    {"TLegalHelpFunding", u"Legal help Funding", 0}, // dtLegalHelpFunding
    {"TCFAFunding", u"CFA Funding", 0}, // dtCFAFunding
    {"TPrivateFunding", u"Private Funding", 0}, // dtPrivateFunding
    {"TCLSFunding", u"Legal Aid Funding", 0}, // dtCLSFunding
    {"TAssessmentInstrument", u"Assessment Instruments", 0}, // dtAssessmentInstruments
    {"TGridToolbar", u"Grid Toolbars", 0}, // dtGridToolbars
    {"", u"", 0}, // dtEnhancement
    {"TAttendance", u"Part Attendances", kr::dtfAddedNotCurrent}, // dtPartAtts
    {"TDisbursement", u"Part Disbursements", kr::dtfAddedNotCurrent}, // dtPartDisbs
    {"TAttendance", u"Bill Documents", 0}, // dtBillDocs
    {"TProceduralStep", u"Bill Procedural Steps", 0}, // dtBillProcs
    {"TAttendance", u"Bill Party Attendances", 0}, // dtBillPartyAtts
    {"TAttendance", u"Bill Party Long Telephone Calls", 0}, // dtBillPartyLongTCs
    {"TAttendance", u"Bill Party Miscellaneous Attendances", 0}, // dtBillPartyMisc
    {"TAttendance", u"Bill Travelling & Waiting", 0}, // dtBillTW
    {"TAttendance", u"Bill Costs of Assessment", 0}, // dtBillCostsAtts
    {"TDisbursement", u"Bill PArty Disbursements", 0}, // dtBillPartyDisbs
    {"TDisbursement", u"Bill Miscellaneous Disbursements", 0}, // dtBillMiscDisbs
    {"TDisbursement", u"Bill Costs of Assessment Disbursements", 0}, // dtBillCostsDisbs
    {"", u"", 0}, // dtClipboard
    {"", u"", 0}, // dtExportTemplates
    {"TMatter", u"Case Matters", 0}, // dtMatters
    {"", u"", 0}, // dtClients
    {"TCLSFundingItem", u"Legal Aid Funding Items", 0}, // dtCLSFundingItems
    {"", u"", 0}, // dtUnknown
    {"TTimeRecItem", u"Time Recording", 0}, // dtTimeRec
    {"TAttendance", u"Assorted Attendances", kr::dtfAddedNotCurrent}, // dtAssortedAtts
    {"TDisbursement", u"Assorted Disbursements", kr::dtfAddedNotCurrent}, // dtAssortedDisbs
    {"", u"", 0}, // dtBillPArtyWork
    {"", u"", 0}, // dtBillPartyRoutine
    {"", u"", 0}, // dtCDFees
    {"TCounsel", u"Counsel", 0}, // dtCounsel
    {"TCounselAssignment", u"Counsel Assignments", kr::dtfNoReorder}, // dtCounselAssignments
    {"TPendingAttendance", u"Pending Attendances", 0}, // dtPendingAtts
    {"TPendingDisbursement", u"Pending Disbursements", 0}, // dtPendingDisbs
    {"TDisbursement", u"Success Fee Disbursements", 0}, // dtSuccessFeeDisbs
    {"", u"", 0}, // dtCounselSuccessFees
    {"", u"", 0}, // dtPartyWorkTC
    {"", u"", 0}, // dtPartyWorkLO
    {"", u"", 0}, // dtPartyWorkEO
    {"", u"", 0}, // dtPartyWorkLI
    {"", u"", 0}, // dtPartyWorkrLO
    {"TDateItem", u"Date Items", 0}, // dtDateItems
    {"TUserEdit", u"User Edits", 0}, // dtUserEdits
    {"TAttendance", u"Party Long Letters Out", kr::dtfPartyWorkRefresh}, // dtPartyWorkLongLOs
    {"TAttendance", u"Party Long Emails", kr::dtfPartyWorkRefresh}, // dtPartyWorkLongEOs
    {"TAttendance", u"Party Routine Letters Out", 0}, // dtPartyWorkLongRLOs
    {"TAttendance", u"Party Long Letters In", kr::dtfPartyWorkRefresh}, // dtPartyWorkLongLIs
    {"TAttendance", u"Party Preparation", kr::dtfPartyWorkRefresh}, // dtPartyWorkPrep
    {"TAttendance", u"Bill Party Long Letters Out", 0}, // dtBillPartyLongLOs
    {"TAttendance", u"Bill Party Long Emails", 0}, // dtBillPartyLongEOs
    {"", u"", 0}, // dtBillPartyLongRLOs
    {"TAttendance", u"Bill Party Long Letters In", 0}, // dtBillPartyLongLIs
    {"TAttendance", u"Bill Party Preparation", 0}, // dtBillPartyPrep
    {"TCostsBudgetPhase", u"Costs Budget Phases", 0}, // dtCostsBudgetPhases
    {"TAttendance", u"Party Standard Telephone Calls", kr::dtfPartyWorkRefresh}, // dtPartyWorkStandardTCs
    {"TAttendance", u"Party Standard Letters Out", kr::dtfPartyWorkRefresh}, // dtPartyWorkStandardLOs
    {"TAttendance", u"Party Standard Emails", kr::dtfPartyWorkRefresh}, // dtPartyWorkStandardEOs
    {"TAttendance", u"Party Standard Routine Letters Out", kr::dtfPartyWorkRefresh}, // dtPartyWorkStandardRLOs
    {"TAttendance", u"Party Standard Letters In", kr::dtfPartyWorkRefresh}, // dtPartyWorkStandardLIs
    {"TAttendance", u"Bill Party Standard Telephone Calls", 0}, // dtBillPartyStandardTCs
    {"TAttendance", u"Bill Party Standard Letters Out", 0}, // dtBillPartyStandardLOs
    {"TAttendance", u"Bill Party Standard Emails", 0}, // dtBillPartyStandardEOs
    {"TAttendance", u"Bill Party Standard Routine Letters Out", 0}, // dtBillPartyStandardRLOs
    {"TAttendance", u"Bill Party Standard Letters In", 0}, // dtBillPartyStandardLIs
    {"TGridFilter", u"Grid Filters", 0}, // dtGridFilters
    {"TRoutine", u"Bill Party Routines", 0}, // dtBillPartyRoutines
    {"TOpponentBudget", u"Opponent Budgets", 0}, // dtOpponentBudgets
    {"TCostsBudgetPhase", u"Opponent Budget Phases", 0}, // dtOpponentBudgetPhases
    {"TClaim1Ass", u"Claim1 Assessed Items", 0}, // dtClaim1Ass
};

// The row for numbers outside the table. Its strings are empty rather than null, so callers can
// test the first character or take the length without a null check.
const kr::TDataTypeInfo NoDataType{"", u"", 0};

// Kept inside a function so that the array exists from its first use on: a static initialiser
// elsewhere that registers a set-up may run before this file's own statics are ready.
std::array<std::atomic<kr::TNewItemSetup>, DataTypeCount>& NewItemSetups()
{
    // The braces start each entry as null, which NewItemSetup passes on as "no set-up".
    static std::array<std::atomic<kr::TNewItemSetup>, DataTypeCount> Setups{};
    return Setups;
}

} // namespace

// Takes a plain int, so a number need not be checked before the call; DataTypeListName and
// DataTypeClass rely on that. The reference stays valid for the whole run, since both the table
// and NoDataType are static.
const kr::TDataTypeInfo& kr::DataTypeInfo(int DataType)
{
    // With 104 types the last row is 103; -1 and 104 both get the empty row.
    if (DataType < 0 || DataType >= DataTypeCount)
        return NoDataType;
    return DataTypeTable[DataType];
}

QString kr::DataTypeListName(int DataType)
{
    // The names live in a static table: every list made while loading a file
    // asks for its name, so the text is shared rather than copied.
    const char16_t* Name = DataTypeInfo(DataType).ListName;
    // fromRawData neither copies nor frees the characters, which works only because a literal
    // outlives the strings made from it; changing a returned string makes Qt copy it first. The
    // length leaves out the closing zero, so u"Rates" gives 5.
    return QString::fromRawData(reinterpret_cast<const QChar*>(Name),
                                static_cast<qsizetype>(std::char_traits<char16_t>::length(Name)));
}

// Finds the class by the name in the type's row. A null answer is remembered like any other, so a
// type whose class is not registered does not search the registry on each call either.
TkrObjClass kr::DataTypeClass(int DataType)
{
    // The test for an empty name also guards the cache: a number outside the table has the empty
    // row and returns before Cache is indexed with it.
    const char* Name = DataTypeInfo(DataType).ItemClassName;
    if (!*Name)
        return nullptr;
    // Every list made while a file is read asks for its item class, so the
    // answer is kept per data type until another class is registered.
    struct TCachedClass
    {
        uint64_t Generation = 0;
        TkrObjClass Class = nullptr;
    };
    // One mutex serves all entries, because an entry's generation and class must be read and
    // written as a pair.
    static std::mutex Lock;
    static std::array<TCachedClass, DataTypeCount> Cache;
    // Must be read before the search. If a class is registered while FindClass runs, the answer is
    // filed under the older generation and the next call searches again; read afterwards, the
    // generation could mark an outdated null as current.
    const uint64_t Generation = ClassRegistryGeneration();
    {
        std::lock_guard Guard(Lock);
        if (Cache[DataType].Generation == Generation)
            return Cache[DataType].Class;
    }
    // The mutex is free during the search. Two threads may then search for the same type at once,
    // which costs a second lookup but no more, as each stores its answer with the generation it
    // started from.
    const TkrObjClass Class = FindClass(QString::fromLatin1(Name));
    std::lock_guard Guard(Lock);
    Cache[DataType] = {Generation, Class};
    return Class;
}

// Each data type has one slot: a second registration replaces the first, and a null Setup clears
// it. DataType is used as the index as it stands, so it must be below DataTypeCount.
void kr::RegisterNewItemSetup(TkrDataType DataType, TNewItemSetup Setup)
{
    // Release pairs with the acquire in NewItemSetup: a thread that sees the pointer also sees
    // what was written before it was registered.
    NewItemSetups()[DataType].store(Setup, std::memory_order_release);
}

// Null means that nothing was registered for the type or that the number is outside the table, so
// callers must test the result before calling it.
kr::TNewItemSetup kr::NewItemSetup(int DataType)
{
    if (DataType < 0 || DataType >= DataTypeCount)
        return nullptr;
    return NewItemSetups()[DataType].load(std::memory_order_acquire);
}

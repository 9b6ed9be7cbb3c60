/*
 * Maps a list's data type to the object holding such lists, and finds the live list belonging to
 * whatever the user is working on now. FindCurrentList drives the work: it answers for user edits,
 * bills and notes itself, then asks ListOwnerOf who holds the type and reads the list from the
 * current object of that kind. The functions keep no state; the answer depends on Current, UI,
 * AttsUI and the lists' current items at the moment of the call. A null list means the type is
 * unknown or an object on the way to it is absent, so callers must test the result.
 */
#include "core/casefile/currentlists.h"


#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/ui.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/funding.h"
#include "core/model/matter.h"
#include "core/model/notes.h"
#include "core/model/recordeditem.h"
#include "core/work/attendance.h"
#include "core/work/attendanceui.h"
#include "core/work/enhancementsettings.h"
#include "core/work/costs.h"
#include "core/work/disbursementlist.h"
#include "core/work/partywork.h"
#include "core/work/successfee.h"
#include "core/work/tw.h"

namespace kr {

// The explicit cases are settled first, then the party work test, and what is left counts as the
// bill's. A new type without a case therefore lands on Bill, where BillListOfType gives nullptr
// until it knows the type.
TListOwner ListOwnerOf(TkrDataType DataType)
{
    switch (DataType) {
    case dtBills:
    case dtNotes: return TListOwner::File;
    case dtUserEdits: return TListOwner::None;
    case dtProcStepAtts:
    case dtProcStepDisbs: return TListOwner::Step;
    case dtEmbeddedDisbs: return TListOwner::Attendance;
    case dtCLSFundingItems: return TListOwner::CaseParty;
    case dtOpponentBudgetPhases: return TListOwner::OpponentBudget;
    case dtPartRates:
    case dtProcSteps:
    case dtPartyWork:
    case dtDocuments:
    case dtTWAtts:
    case dtMiscDisbs:
    case dtCostsAtts:
    case dtCostsDisbs: return TListOwner::Part;
    default: break;
    }
    // Must stay after the switch: the test also accepts dtPartyWork, whose list belongs to the
    // part and not to a party work.
    if (IsPartyWorkOrItsList(DataType))
        return TListOwner::PartyWork;
    return TListOwner::Bill;
}

QString ListOwnerName(TListOwner Owner)
{
    switch (Owner) {
    case TListOwner::File: return QStringLiteral("File");
    case TListOwner::Bill: return QStringLiteral("Bill");
    case TListOwner::Part: return QStringLiteral("Part");
    case TListOwner::Step: return QStringLiteral("ProcStep");
    case TListOwner::PartyWork: return QStringLiteral("PartyWork");
    case TListOwner::Attendance: return QStringLiteral("Attendance");
    case TListOwner::CaseParty: return QStringLiteral("CaseParty");
    case TListOwner::OpponentBudget: return QStringLiteral("OpponentBudget");
    // None has no name and gives a null QString. With no default here, a compiler that checks enum
    // switches can point out an owner added without a name.
    case TListOwner::None: break;
    }
    return QString();
}

// True for the list of party works itself as well as for the lists inside one, so a true answer
// alone does not mean that the owner is a party work.
bool IsPartyWorkOrItsList(TkrDataType DataType)
{
    switch (DataType) {
    case dtPartyWork:
    case dtPartyWorkAtts:
    case dtPartyWorkLongTCs:
    case dtPartyWorkMisc:
    case dtPartyWorkROutines:
    case dtPartyWorkDisbs:
    case dtPartyWorkTC:
    case dtPartyWorkLO:
    case dtPartyWorkLI:
    case dtPartyWorkLongLOs:
    case dtPartyWorkLongEOs:
    case dtPartyWorkLongLIs:
    case dtPartyWorkPrep: return true;
    // Relies on the enum's order: a type declared between these two bounds counts as a party work
    // list without being named here.
    default: return DataType >= dtPartyWorkStandardTCs && DataType <= dtPartyWorkStandardLIs;
    }
}

TkrList* BillListOfType(TBill* Bill, TkrDataType DataType)
{
    if (!Bill)
        return nullptr;
    TCaseDetails* Details = Bill->CaseDetails();
    switch (DataType) {
    case dtParts: return Bill->Parts();
    case dtParties: return Bill->Parties();
    case dtCategories: return Bill->Categories();
    case dtFeeEarners: return Bill->FeeEarners();
    case dtCounsel: return Bill->Counsel();
    case dtWorkAssignments: return Bill->WorkAssignments();
    case dtCounselAssignments: return Bill->CounselAssignments();
    case dtSuccessFees: return Bill->SuccessFees();
    case dtCostsBudgetPhases: return Bill->CostsBudgetPhases();
    case dtOpponentBudgets: return Bill->OpponentBudgets();
    case dtPendingAtts: return Bill->PendingAtts();
    case dtPendingDisbs: return Bill->PendingDisbs();
    case dtAssessmentInstruments: return Details ? Details->Instruments() : nullptr;
    // Both the case details and their matter may be absent, and each is tested before it is
    // followed.
    case dtCaseParty: return Details && Details->Matter() ? Details->Matter()->Parties() : nullptr;
    case dtMatters: return Details ? Details->Matters() : nullptr;
    // The rates of every part for the category the rates window shows.
    case dtRates: return Bill->RatesByCategoryList();
    case dtPeriodicEnh: return Bill->Enhancement() ? Bill->Enhancement()->Periods() : nullptr;
    // The disbursements of the success fee the success fees window has current.
    case dtSuccessFeeDisbs: {
        // The cast gives null when no success fee is current, and the result is then nullptr.
        auto* Fee = Bill->SuccessFees() ? dynamic_cast<TSuccessFee*>(Bill->SuccessFees()->CurrentItem()) : nullptr;
        return Fee ? Fee->Disbursements() : nullptr;
    }
    default: break;
    }
    // These types share one accessor, which is handed the type itself. The ranges follow the
    // enum's order, so moving or inserting enumerators changes which types reach BillList.
    if (DataType == dtPartAtts || DataType == dtPartDisbs || (DataType >= dtBillDocs && DataType <= dtBillCostsDisbs)
        || (DataType >= dtBillPartyLongLOs && DataType <= dtBillPartyPrep)
        || (DataType >= dtBillPartyStandardTCs && DataType <= dtBillPartyStandardLIs)
        || DataType == dtBillPartyRoutines)
        return Bill->BillList(DataType);
    return nullptr;
}

// Accepts a null part, so FindCurrentList can pass Current->Part() on untested when no part is
// chosen or the chosen one has left the bill.
TkrList* PartListOfType(TPart* Part, TkrDataType DataType)
{
    if (!Part)
        return nullptr;
    switch (DataType) {
    case dtPartRates: return Part->Rates();
    case dtProcSteps: return Part->ProceduralSteps();
    case dtPartyWork: return Part->PartyWork();
    case dtDocuments: return Part->Documents();
    case dtTWAtts: return Part->TWAttendances();
    case dtMiscDisbs: return Part->MiscDisbs();
    case dtCostsAtts: return Part->CostsAtts();
    case dtCostsDisbs: return Part->CostsDisbs();
    default: return nullptr;
    }
}

// Takes a null party work in the same way and answers nullptr.
TkrList* PartyWorkListOfType(TPartyWork* Work, TkrDataType DataType)
{
    if (!Work)
        return nullptr;
    switch (DataType) {
    case dtPartyWorkAtts: return Work->Attendances();
    case dtPartyWorkLongTCs: return Work->LongTelephoneCalls();
    case dtPartyWorkLongLOs: return Work->LongLetters();
    case dtPartyWorkLongEOs: return Work->LongEmails();
    case dtPartyWorkLongLIs: return Work->LongLettersIn();
    case dtPartyWorkStandardTCs: return Work->StandardTelephoneCalls();
    case dtPartyWorkStandardLOs: return Work->StandardLetters();
    case dtPartyWorkStandardEOs: return Work->StandardEmails();
    case dtPartyWorkStandardRLOs: return Work->StandardRLetters();
    case dtPartyWorkStandardLIs: return Work->StandardLettersIn();
    case dtPartyWorkPrep: return Work->Preparation();
    case dtPartyWorkMisc: return Work->MiscellaneousAttendances();
    case dtPartyWorkDisbs: return Work->Disbursements();
    default: return nullptr;
    }
}

// For example, dtPartyWorkAtts has no case in ListOwnerOf but passes the party work test, so the
// list comes from Current->PartyWork()->Attendances().
TkrList* FindCurrentList(TkrDataType DataType)
{
    // Comes before the file test because user edits are held by the application and can be listed
    // with no file open.
    if (DataType == dtUserEdits)
        return &Karvell->UserEdits();
    TFile* File = Current->MyFile();
    if (!File)
        return nullptr;
    if (DataType == dtBills)
        return File->Bills();
    if (DataType == dtNotes) {
        // Notes follow the user interface's current object when it is a recorded item; otherwise,
        // or with no current object, the file's letter notes are used.
        if (auto* Owner = dynamic_cast<TkrRecordedItem*>(UI->CurrentObject()))
            return Owner->Notes();
        return File->LetterNotes();
    }
    // From here on a bill is required, even for lists reached through the attendance window's
    // current item.
    TBill* Bill = Current->Bill();
    if (!Bill)
        return nullptr;
    switch (ListOwnerOf(DataType)) {
    case TListOwner::Bill: return BillListOfType(Bill, DataType);
    case TListOwner::Part: return PartListOfType(Current->Part(), DataType);
    case TListOwner::PartyWork: return PartyWorkListOfType(Current->PartyWork(), DataType);
    case TListOwner::Step: {
        TPart* Part = Current->Part();
        auto* Step = Part ? dynamic_cast<TProceduralStep*>(Part->ProceduralSteps()->CurrentItem()) : nullptr;
        if (!Step)
            return nullptr;
        // Only two types have Step as owner, so anything but dtProcStepAtts means the
        // disbursements. The cast gives both branches one pointer type.
        return DataType == dtProcStepAtts ? static_cast<TkrList*>(Step->Attendances()) : Step->Disbursements();
    }
    case TListOwner::Attendance: {
        auto* Att = dynamic_cast<TAttendance*>(AttsUI->CurrentAttendance());
        return Att ? Att->Disbursements() : nullptr;
    }
    case TListOwner::CaseParty: {
        // Goes through BillListOfType to reuse its tests for missing details or matter; a null
        // list passes through the cast as null.
        auto* Parties = dynamic_cast<TkrDataList*>(BillListOfType(Bill, dtCaseParty));
        auto* Party = Parties ? dynamic_cast<TCaseParty*>(Parties->CurrentItem()) : nullptr;
        return Party && Party->CLSFundingCertificate() ? Party->CLSFundingCertificate()->FundingItems() : nullptr;
    }
    case TListOwner::OpponentBudget: {
        TkrDataList* Budgets = Bill->OpponentBudgets();
        auto* Budget = Budgets ? dynamic_cast<TBudgetPhaseHolder*>(Budgets->CurrentItem()) : nullptr;
        return Budget ? Budget->Phases() : nullptr;
    }
    // Not reached in practice: dtBills, dtNotes and dtUserEdits, the only types with these owners,
    // have returned above.
    case TListOwner::File:
    case TListOwner::None: break;
    }
    return nullptr;
}

} // namespace kr

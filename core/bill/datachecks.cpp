// The data checks of a bill: searches that gather offending work with the
// text of where it lies, validations that pass or fail the whole bill, and
// the commands and warnings built on them.
//
// The location is built on the way down: the bill names the part ("Part 2"),
// the part names its list (" - Documents") and the step adds its date; the
// party work and the attendance lists add their own pieces.

#include "core/bill/datachecks.h"

#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/bill/partwalk.h"

#include "core/calc/calchelpers.h"
#include "core/calc/fas.h"
#include "core/framework/prompt.h"
#include "core/model/category.h"
#include "core/model/enhancement.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/costs.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/limitation.h"
#include "core/work/partywork.h"
#include "core/work/successfee.h"
#include "core/work/vat.h"

#include <QtCore/QRegularExpression>

#include <vector>

namespace {

using TDataChecksAtts = QList<TAttendance*>;
using TDataChecksDisbs = QList<TDisbursement*>;

// The nature of proceedings whose parts the CCMS form's check leaves out.
constexpr uint8_t DataChecksPublicLaw2010 = 3;

// Where a part's lists put their items.
QString DataChecksStepLocation(const QString& PreDesc) { return PreDesc + QStringLiteral(" - Procedural Step"); }

// An attendance search over the part: the steps, the party works, the
// documents, the travelling and waiting and the costs attendances.
template <class OnStep, class OnPartyWork, class OnList>
void DataChecksPartAtts(const TPart& Part, const QString& PreDesc, OnStep Step, OnPartyWork PW, OnList List)
{
    // The order of these calls is the order of the results, since each search appends to one list.
    // The callbacks receive the location as far as it is known here; a step adds its date itself,
    // and a party work starts from the bare part name.
    for (TProceduralStep* S : kr::StepsOf(Part))
        Step(*S, DataChecksStepLocation(PreDesc));
    for (TPartyWork* P : kr::PartyWorksOf(Part))
        PW(*P, PreDesc);
    // These lists are tested for null before use, so a part without one simply contributes nothing
    // from it.
    if (TAttendanceList* L = Part.Documents())
        List(*L, PreDesc + QStringLiteral(" - Documents"));
    if (TAttendanceList* L = Part.TWAttendances())
        List(*L, PreDesc + QStringLiteral(" - Travelling & Waiting"));
    if (TAttendanceList* L = Part.CostsAtts())
        List(*L, PreDesc + QStringLiteral(" - Costs attendances"));
}

// A disbursement search over all seven lists of the part walk; the
// attendance lists give the disbursements embedded in their items.
template <class OnStep, class OnPartyWork, class OnAtts, class OnDisbs>
void DataChecksPartDisbs(const TPart& Part, const QString& PreDesc, OnStep Step, OnPartyWork PW, OnAtts Atts,
                         OnDisbs Disbs)
{
    // Two callbacks take lists here because a disbursement can lie in a disbursement list or
    // inside an attendance. Leaving an attendance list out of this walk would hide the
    // disbursements embedded in it from every disbursement search of the bill.
    for (TProceduralStep* S : kr::StepsOf(Part))
        Step(*S, DataChecksStepLocation(PreDesc));
    for (TPartyWork* P : kr::PartyWorksOf(Part))
        PW(*P, PreDesc);
    if (TAttendanceList* L = Part.Documents())
        Atts(*L, PreDesc + QStringLiteral(" - Documents"));
    if (TAttendanceList* L = Part.TWAttendances())
        Atts(*L, PreDesc + QStringLiteral(" - Travelling & Waiting"));
    // The miscellaneous disbursements are dereferenced without a null test, so a part must have
    // this list.
    Disbs(*Part.MiscDisbs(), PreDesc + QStringLiteral(" - Misc. Disbursements"));
    if (TAttendanceList* L = Part.CostsAtts())
        Atts(*L, PreDesc + QStringLiteral(" - Costs attendances"));
    if (TDisbursementList* L = Part.CostsDisbs())
        Disbs(*L, PreDesc + QStringLiteral(" - Costs disbursements"));
}

// The bill's parts, each named by its position from 1.
template <class OnPart>
void DataChecksParts(const TBill& Bill, OnPart Each)
{
    // An item that is not a TPart is passed over but still uses up its number, so the name gives
    // the position in the bill's list: the item at index 1 is "Part 2" whatever stands before it.
    TkrDataList* Parts = Bill.Parts();
    for (int i = 0; i < Parts->Count(); ++i)
        if (auto* Part = dynamic_cast<TPart*>(Parts->GetItem(i)))
            Each(*Part, QStringLiteral("Part ") + QString::number(i + 1));
}

// An attendance search of the bill: the parts, then the pending attendances.
template <class OnPart, class OnList>
void DataChecksBillAtts(const TBill& Bill, OnPart Part, OnList List)
{
    // Pending attendances belong to no part, so the walk over the parts cannot reach them. They
    // come last, under a location without a part number.
    DataChecksParts(Bill, Part);
    if (auto* Pending = dynamic_cast<TAttendanceList*>(Bill.PendingAtts()))
        List(*Pending, QStringLiteral("Pending Attendances"));
}

// A disbursement search of the bill: the parts, the success fees, the
// disbursements embedded in pending attendances, the pending disbursements.
template <class OnPart, class OnSuccessFee, class OnAtts, class OnDisbs>
void DataChecksBillDisbs(const TBill& Bill, OnPart Part, OnSuccessFee SF, OnAtts Atts, OnDisbs Disbs)
{
    DataChecksParts(Bill, Part);
    TkrDataList* Fees = Bill.SuccessFees();
    // Success fees are numbered like the parts, by list position from 1, so index 0 is reported as
    // "Success Fee 1".
    for (int i = 0; i < Fees->Count(); ++i)
        if (auto* Fee = dynamic_cast<TSuccessFee*>(Fees->GetItem(i)))
            SF(*Fee, QStringLiteral("Success Fee ") + QString::number(i + 1));
    if (auto* Pending = dynamic_cast<TAttendanceList*>(Bill.PendingAtts()))
        Atts(*Pending, QStringLiteral("Pending Attendances"));
    // As with a part's miscellaneous disbursements, this list must exist; the pending attendances
    // above are skipped when the cast gives null.
    Disbs(*Bill.PendingDisbs(), QStringLiteral("Pending Disbursements"));
}

// Counsel's fees of the list, each found with the location.
void DataChecksCounselFees(const TDisbursementList& List, TDataChecksDisbs& Result, const QString& Location)
{
    // The list holds pointers to the bill's own disbursements, not copies, so a result is valid
    // only while its disbursement exists.
    for (int i = 0; i < List.Count(); ++i)
        if (TDisbursement* D = List.Disbursement(i); D && D->Counsel()) {
            // The location is written into the disbursement itself, although the list is const. A
            // later search that finds the same item and sets its location replaces the text, so it
            // describes the latest search only.
            D->SetLocation(Location);
            Result << D;
        }
}

// The step types in which a counsel's fee is expected. SearchForOrphanedCounsel passes over these
// steps entirely; in a step of any other type each counsel's fee is reported.
bool DataChecksStepTakesCounsel(TStepType Type)
{
    return Type == stNoAttendance || Type == stHearingWithCounsel || Type == stConferenceWithCounsel;
}

} // namespace

// Searches of a procedural step: its attendances, at a location that ends
// with the step's date; for disbursements its own list first, then those
// embedded in its attendances.

namespace {
// Joins the date to the text from DataChecksStepLocation with one space, so a location reads "Part
// 2 - Procedural Step", then the step's date.
QString DataChecksAtStep(const TProceduralStep& Step, const QString& PreDesc)
{
    return PreDesc + QLatin1Char(' ') + Step.Date();
}
} // namespace

// The attendance searches of a step differ only in the test they ask for: the attendance list does
// the finding and appends to lst, while the step supplies the location. A new search needs the
// same method on the step, the party work, the part and the bill.
void TProceduralStep::SearchForBlankTime(QList<TAttendance*>& lst, const QString& PreDesc) const
{
    FAttendances->SearchForBlankTime(lst, DataChecksAtStep(*this, PreDesc));
}

void TProceduralStep::SearchForEstimatedTime(QList<TAttendance*>& lst, const QString& PreDesc) const
{
    FAttendances->SearchForEstimatedTime(lst, DataChecksAtStep(*this, PreDesc));
}

void TProceduralStep::SearchForExcludedAtts(QList<TAttendance*>& lst, const QString& PreDesc) const
{
    FAttendances->SearchForExcludedAtts(lst, DataChecksAtStep(*this, PreDesc));
}

// What counts as a conflict is decided in the attendance list; this level adds nothing but the
// place. The matching command describes it as an LA activity that disagrees with the rate type.
void TProceduralStep::SearchForConflictingLAActivities(QList<TAttendance*>& lst, const QString& PreDesc) const
{
    FAttendances->SearchForConflictingLAActivities(lst, DataChecksAtStep(*this, PreDesc));
}

void TProceduralStep::SearchForUnassignedPhaseAtts(QList<TAttendance*>& lst, const QString& PreDesc) const
{
    FAttendances->SearchForUnassignedPhaseAtts(lst, DataChecksAtStep(*this, PreDesc), nullptr);
}

void TProceduralStep::SearchForUnassignedTaskAtts(QList<TAttendance*>& lst, const QString& PreDesc) const
{
    FAttendances->SearchForUnassignedTaskAtts(lst, DataChecksAtStep(*this, PreDesc));
}

void TProceduralStep::SearchForUnassignedActivityAtts(QList<TAttendance*>& lst, const QString& PreDesc) const
{
    FAttendances->SearchForUnassignedActivityAtts(lst, DataChecksAtStep(*this, PreDesc));
}

// The location is built once and shared by both lists, so a disbursement embedded in an attendance
// is reported at the step, just like one recorded on the step directly.
void TProceduralStep::SearchForBlankDisbs(QList<TDisbursement*>& lst, const QString& PreDesc) const
{
    const QString Location = DataChecksAtStep(*this, PreDesc);
    FDisbursements->SearchForBlankDisbs(lst, Location);
    FAttendances->SearchForBlankDisbs(lst, Location);
}

void TProceduralStep::SearchForExcludedDisbs(QList<TDisbursement*>& lst, const QString& PreDesc) const
{
    const QString Location = DataChecksAtStep(*this, PreDesc);
    FDisbursements->SearchForExcludedDisbs(lst, Location);
    FAttendances->SearchForExcludedDisbs(lst, Location);
}

void TProceduralStep::SearchForUnassignedPhaseDisbs(QList<TDisbursement*>& lst, const QString& PreDesc) const
{
    const QString Location = DataChecksAtStep(*this, PreDesc);
    FDisbursements->SearchForUnassignedPhaseDisbs(lst, Location);
    FAttendances->SearchForUnassignedPhaseDisbs(lst, Location, nullptr);
}

void TProceduralStep::SearchForUnassignedTaskDisbs(QList<TDisbursement*>& lst, const QString& PreDesc) const
{
    const QString Location = DataChecksAtStep(*this, PreDesc);
    FDisbursements->SearchForUnassignedTaskDisbs(lst, Location);
    FAttendances->SearchForUnassignedTaskDisbs(lst, Location);
}

void TProceduralStep::SearchForUnassignedExpenseDisbs(QList<TDisbursement*>& lst, const QString& PreDesc) const
{
    const QString Location = DataChecksAtStep(*this, PreDesc);
    FDisbursements->SearchForUnassignedExpenseDisbs(lst, Location);
    FAttendances->SearchForUnassignedExpenseDisbs(lst, Location);
}

void TProceduralStep::SearchForOrphanedCounsel(QList<TDisbursement*>& lst, const QString& PreDesc) const
{
    // Fees are orphaned by the type of their step, not by anything in the fee itself, so changing
    // a step's type can make all its counsel's fees appear in or vanish from the results.
    if (DataChecksStepTakesCounsel(FProcType))
        return;
    DataChecksCounselFees(*FDisbursements, lst, PreDesc);
    // A counsel's fee can also hang on one of the step's attendances, so each attendance's own
    // disbursements are gone through in the same way as the step's list.
    for (int i = 0; i < FAttendances->Count(); ++i)
        if (const TAttendance* A = FAttendances->Attendance(i))
            DataChecksCounselFees(*A->Disbursements(), lst, PreDesc);
}

// Validations of a procedural step

bool TProceduralStep::FASValidation() const
{
    // Fails only when three things meet: the step is advocacy, at least one of its attendances
    // would be exported, and its FAS details are not enabled. An advocacy step with an export
    // count of 0 passes.
    return !(IsAdvocacy() && FAttendances->ExportCount() > 0 && !FFAS->Enabled());
}

bool TProceduralStep::Claim1ARoutineAdvocacyValidation() const
{
    // Steps that are not advocacy pass at once, whatever their rates. In an advocacy step a single
    // routine attendance is enough to fail.
    if (!IsAdvocacy())
        return true;
    for (int i = 0; i < FAttendances->Count(); ++i)
        if (const TAttendance* A = FAttendances->Attendance(i); A && A->IsRoutine())
            return false;
    return true;
}

bool TProceduralStep::ValidateLIs() const { return FAttendances->ValidateLIs(); }

// Both the step's own fees and those embedded in its attendances must be at the rate; the
// attendances are not asked once the step's list has failed.
bool TProceduralStep::CounselFeesAreAtVatRateOf(Currency Rate) const
{
    return FDisbursements->CounselFeesAreAtVatRateOf(Rate) && FAttendances->CounselFeesAreAtVatRateOf(Rate);
}

bool TProceduralStep::DisbsAreAtVatRateOf(Currency Rate) const
{
    return FDisbursements->DisbsAreAtVatRateOf(Rate) && FAttendances->DisbsAreAtVatRateOf(Rate);
}

// Searches of a part

void TPart::SearchForBlankTime(QList<TAttendance*>& lst, const QString& PreDesc) const
{
    // The lambdas capture lst by reference and are called before DataChecksPartAtts returns, so
    // nothing outlives this call. The walk decides where to look and in what order; the lambdas
    // only name the search to run there.
    DataChecksPartAtts(
        *this, PreDesc, [&](const TProceduralStep& S, const QString& L) { S.SearchForBlankTime(lst, L); },
        [&](const TPartyWork& PW, const QString& L) { PW.SearchForBlankTime(lst, L); },
        [&](const TAttendanceList& A, const QString& L) { A.SearchForBlankTime(lst, L); });
}

void TPart::SearchForEstimatedTime(QList<TAttendance*>& lst, const QString& PreDesc) const
{
    DataChecksPartAtts(
        *this, PreDesc, [&](const TProceduralStep& S, const QString& L) { S.SearchForEstimatedTime(lst, L); },
        [&](const TPartyWork& PW, const QString& L) { PW.SearchForEstimatedTime(lst, L); },
        [&](const TAttendanceList& A, const QString& L) { A.SearchForEstimatedTime(lst, L); });
}

void TPart::SearchForExcludedAtts(QList<TAttendance*>& lst, const QString& PreDesc) const
{
    DataChecksPartAtts(
        *this, PreDesc, [&](const TProceduralStep& S, const QString& L) { S.SearchForExcludedAtts(lst, L); },
        [&](const TPartyWork& PW, const QString& L) { PW.SearchForExcludedAtts(lst, L); },
        [&](const TAttendanceList& A, const QString& L) { A.SearchForExcludedAtts(lst, L); });
}

void TPart::SearchForConflictingLAActivities(QList<TAttendance*>& lst, const QString& PreDesc) const
{
    DataChecksPartAtts(
        *this, PreDesc,
        [&](const TProceduralStep& S, const QString& L) { S.SearchForConflictingLAActivities(lst, L); },
        [&](const TPartyWork& PW, const QString& L) { PW.SearchForConflictingLAActivities(lst, L); },
        [&](const TAttendanceList& A, const QString& L) { A.SearchForConflictingLAActivities(lst, L); });
}

void TPart::SearchForUnassignedPhaseAtts(QList<TAttendance*>& lst, const QString& PreDesc) const
{
    // Only the party work and the attendance lists take a third argument here, given as null; the
    // step's method has none and passes the null on to its own attendance list.
    DataChecksPartAtts(
        *this, PreDesc, [&](const TProceduralStep& S, const QString& L) { S.SearchForUnassignedPhaseAtts(lst, L); },
        [&](const TPartyWork& PW, const QString& L) { PW.SearchForUnassignedPhaseAtts(lst, L, nullptr); },
        [&](const TAttendanceList& A, const QString& L) { A.SearchForUnassignedPhaseAtts(lst, L, nullptr); });
}

void TPart::SearchForUnassignedTaskAtts(QList<TAttendance*>& lst, const QString& PreDesc) const
{
    DataChecksPartAtts(
        *this, PreDesc, [&](const TProceduralStep& S, const QString& L) { S.SearchForUnassignedTaskAtts(lst, L); },
        [&](const TPartyWork& PW, const QString& L) { PW.SearchForUnassignedTaskAtts(lst, L); },
        [&](const TAttendanceList& A, const QString& L) { A.SearchForUnassignedTaskAtts(lst, L); });
}

void TPart::SearchForUnassignedActivityAtts(QList<TAttendance*>& lst, const QString& PreDesc) const
{
    DataChecksPartAtts(
        *this, PreDesc,
        [&](const TProceduralStep& S, const QString& L) { S.SearchForUnassignedActivityAtts(lst, L); },
        [&](const TPartyWork& PW, const QString& L) { PW.SearchForUnassignedActivityAtts(lst, L); },
        [&](const TAttendanceList& A, const QString& L) { A.SearchForUnassignedActivityAtts(lst, L); });
}

void TPart::SearchForBlankDisbs(QList<TDisbursement*>& lst, const QString& PreDesc) const
{
    // Four lambdas are needed where the attendance searches have three: the last serves the
    // miscellaneous and the costs disbursements, which are lists of their own and not embedded in
    // attendances.
    DataChecksPartDisbs(
        *this, PreDesc, [&](const TProceduralStep& S, const QString& L) { S.SearchForBlankDisbs(lst, L); },
        [&](const TPartyWork& PW, const QString& L) { PW.SearchForBlankDisbs(lst, L); },
        [&](const TAttendanceList& A, const QString& L) { A.SearchForBlankDisbs(lst, L); },
        [&](const TDisbursementList& D, const QString& L) { D.SearchForBlankDisbs(lst, L); });
}

void TPart::SearchForExcludedDisbs(QList<TDisbursement*>& lst, const QString& PreDesc) const
{
    DataChecksPartDisbs(
        *this, PreDesc, [&](const TProceduralStep& S, const QString& L) { S.SearchForExcludedDisbs(lst, L); },
        [&](const TPartyWork& PW, const QString& L) { PW.SearchForExcludedDisbs(lst, L); },
        [&](const TAttendanceList& A, const QString& L) { A.SearchForExcludedDisbs(lst, L); },
        [&](const TDisbursementList& D, const QString& L) { D.SearchForExcludedDisbs(lst, L); });
}

void TPart::SearchForUnassignedPhaseDisbs(QList<TDisbursement*>& lst, const QString& PreDesc) const
{
    DataChecksPartDisbs(
        *this, PreDesc, [&](const TProceduralStep& S, const QString& L) { S.SearchForUnassignedPhaseDisbs(lst, L); },
        [&](const TPartyWork& PW, const QString& L) { PW.SearchForUnassignedPhaseDisbs(lst, L, nullptr); },
        [&](const TAttendanceList& A, const QString& L) { A.SearchForUnassignedPhaseDisbs(lst, L, nullptr); },
        [&](const TDisbursementList& D, const QString& L) { D.SearchForUnassignedPhaseDisbs(lst, L); });
}

void TPart::SearchForUnassignedTaskDisbs(QList<TDisbursement*>& lst, const QString& PreDesc) const
{
    DataChecksPartDisbs(
        *this, PreDesc, [&](const TProceduralStep& S, const QString& L) { S.SearchForUnassignedTaskDisbs(lst, L); },
        [&](const TPartyWork& PW, const QString& L) { PW.SearchForUnassignedTaskDisbs(lst, L); },
        [&](const TAttendanceList& A, const QString& L) { A.SearchForUnassignedTaskDisbs(lst, L); },
        [&](const TDisbursementList& D, const QString& L) { D.SearchForUnassignedTaskDisbs(lst, L); });
}

void TPart::SearchForUnassignedExpenseDisbs(QList<TDisbursement*>& lst, const QString& PreDesc) const
{
    DataChecksPartDisbs(
        *this, PreDesc,
        [&](const TProceduralStep& S, const QString& L) { S.SearchForUnassignedExpenseDisbs(lst, L); },
        [&](const TPartyWork& PW, const QString& L) { PW.SearchForUnassignedExpenseDisbs(lst, L); },
        [&](const TAttendanceList& A, const QString& L) { A.SearchForUnassignedExpenseDisbs(lst, L); },
        [&](const TDisbursementList& D, const QString& L) { D.SearchForUnassignedExpenseDisbs(lst, L); });
}

void TPart::SearchForOrphanedCounsel(QList<TDisbursement*>& lst, const QString& PreDesc) const
{
    // Only procedural steps are examined, because the test rests on the step's type. Counsel's
    // fees in documents, party work or the miscellaneous disbursements are never reported by this
    // search.
    for (const TProceduralStep* Step : kr::StepsOf(*this))
        Step->SearchForOrphanedCounsel(lst, DataChecksStepLocation(PreDesc));
}

// Validations of a part

bool TPart::FASValidation() const
{
    // An excluded part passes, and so does one whose nature of proceedings is outside the FAS
    // scheme, before any step is looked at. A part within the scheme fails at its first failing
    // step.
    if (Excluded() || !IsFASPartType(FNatureOfProceedings))
        return true;
    for (const TProceduralStep* Step : kr::StepsOf(*this))
        if (!Step->FASValidation())
            return false;
    return true;
}

bool TPart::Claim1ARoutineAdvocacyValidation() const
{
    for (const TProceduralStep* Step : kr::StepsOf(*this))
        if (!Step->Claim1ARoutineAdvocacyValidation())
            return false;
    return true;
}

bool TPart::CasePlanValidation() const { return true; }

bool TPart::ValidateLIs() const
{
    // Party works, the part's attendance lists and the steps are asked in turn, and the first
    // failure ends the check. Disbursement lists are not asked.
    for (const TPartyWork* PW : kr::PartyWorksOf(*this))
        if (!PW->ValidateLIs())
            return false;
    // The braces build a list of three pointers, some of which may be null; the test in the loop
    // skips those, so an absent list counts as valid.
    for (const TAttendanceList* L : {Documents(), TWAttendances(), CostsAtts()})
        if (L && !L->ValidateLIs())
            return false;
    for (const TProceduralStep* Step : kr::StepsOf(*this))
        if (!Step->ValidateLIs())
            return false;
    return true;
}

bool TPart::ValidatePreviousSols() const
{
    // Only a part assigned to the previous solicitor's events of the case plan must have figures.
    // Without export settings, or with another assignment, there is nothing to demand and the part
    // passes.
    const TPartExportSettings* Settings = FOptions->ExportSettings();
    if (!Settings || Settings->CasePlanPart() != cppEventsPrevSol)
        return true;
    // One figure that is not zero is enough, be it profit costs, counsel, disbursements or the VAT
    // on one of them. Only a part with all six at zero fails.
    for (const Currency& Figure :
         {FPrevSolProfit, FPrevSolProfitVat, FPrevSolCounsel, FPrevSolCounselVat, FPrevSolDisbs, FPrevSolDisbsVat})
        if (!Figure.IsZero())
            return true;
    return false;
}

namespace {

// Every list of the part in the order the VAT checks ask them: the steps,
// the part's own disbursements, the documents, the travelling and waiting,
// the costs disbursements, the costs attendances and each party work.
template <class OnStep, class OnAtts, class OnDisbs, class OnPartyWork>
bool DataChecksPartAtVat(const TPart& Part, OnStep Step, OnAtts Atts, OnDisbs Disbs, OnPartyWork PW)
{
    // Each callback answers whether everything it was given is at the rate, and the first false
    // ends the walk. The order therefore affects only how soon a failure is met, never the answer;
    // a part with no work at all passes.
    for (const TProceduralStep* S : kr::StepsOf(Part))
        if (!Step(*S))
            return false;
    if (!Disbs(*Part.MiscDisbs()))
        return false;
    for (const TAttendanceList* L : {Part.Documents(), Part.TWAttendances()})
        if (L && !Atts(*L))
            return false;
    // The part's costs lists are optional, so an absent one is passed over. The miscellaneous
    // disbursements above are dereferenced directly and must exist.
    if (const TDisbursementList* L = Part.CostsDisbs(); L && !Disbs(*L))
        return false;
    if (const TAttendanceList* L = Part.CostsAtts(); L && !Atts(*L))
        return false;
    for (const TPartyWork* P : kr::PartyWorksOf(Part))
        if (!PW(*P))
            return false;
    return true;
}

} // namespace

bool TPart::ValidateCounselFeesVat() const
{
    // The rate to compare with is the part's own. Where VAT is not in effect, or its amount is
    // zero, there is no rate to hold the fees to and the part passes without being walked.
    if (!FVAT->EffectivelyEnabled() || FVAT->Amount().IsZero())
        return true;
    const Currency Rate = FVAT->Amount();
    return DataChecksPartAtVat(
        *this, [&](const TProceduralStep& S) { return S.CounselFeesAreAtVatRateOf(Rate); },
        [&](const TAttendanceList& L) { return L.CounselFeesAreAtVatRateOf(Rate); },
        [&](const TDisbursementList& L) { return L.CounselFeesAreAtVatRateOf(Rate); },
        [&](const TPartyWork& PW) { return PW.CounselFeesAreAtVatRateOf(Rate); });
}

bool TPart::ValidateDisbsVat() const
{
    if (!FVAT->EffectivelyEnabled() || FVAT->Amount().IsZero())
        return true;
    // The rate is copied before the walk and captured by the lambdas, so all lists of the part are
    // compared with the same figure. The walk is that of ValidateCounselFeesVat; only the question
    // put to each list differs.
    const Currency Rate = FVAT->Amount();
    return DataChecksPartAtVat(
        *this, [&](const TProceduralStep& S) { return S.DisbsAreAtVatRateOf(Rate); },
        [&](const TAttendanceList& L) { return L.DisbsAreAtVatRateOf(Rate); },
        [&](const TDisbursementList& L) { return L.DisbsAreAtVatRateOf(Rate); },
        [&](const TPartyWork& PW) { return PW.DisbsAreAtVatRateOf(Rate); });
}

// Searches of the bill

void TBill::SearchForBlankTime(QList<TAttendance*>& lst) const
{
    // The bill level adds the pending attendances to what the parts find. Nothing clears lst here,
    // so results are appended to what the caller has in it; RunDataCheck relies on that when it
    // counts the new ones.
    DataChecksBillAtts(
        *this, [&](const TPart& P, const QString& L) { P.SearchForBlankTime(lst, L); },
        [&](const TAttendanceList& A, const QString& L) { A.SearchForBlankTime(lst, L); });
}

void TBill::SearchForEstimatedTime(QList<TAttendance*>& lst) const
{
    DataChecksBillAtts(
        *this, [&](const TPart& P, const QString& L) { P.SearchForEstimatedTime(lst, L); },
        [&](const TAttendanceList& A, const QString& L) { A.SearchForEstimatedTime(lst, L); });
}

void TBill::SearchForExcludedAtts(QList<TAttendance*>& lst) const
{
    DataChecksBillAtts(
        *this, [&](const TPart& P, const QString& L) { P.SearchForExcludedAtts(lst, L); },
        [&](const TAttendanceList& A, const QString& L) { A.SearchForExcludedAtts(lst, L); });
}

void TBill::SearchForConflictingLAActivities(QList<TAttendance*>& lst) const
{
    DataChecksBillAtts(
        *this, [&](const TPart& P, const QString& L) { P.SearchForConflictingLAActivities(lst, L); },
        [&](const TAttendanceList& A, const QString& L) { A.SearchForConflictingLAActivities(lst, L); });
}

void TBill::SearchForUnassignedPhaseAtts(QList<TAttendance*>& lst) const
{
    // The part takes no third argument, but the pending attendance list is asked directly and so
    // gets the null that the part passes to its own lists.
    DataChecksBillAtts(
        *this, [&](const TPart& P, const QString& L) { P.SearchForUnassignedPhaseAtts(lst, L); },
        [&](const TAttendanceList& A, const QString& L) { A.SearchForUnassignedPhaseAtts(lst, L, nullptr); });
}

void TBill::SearchForUnassignedTaskAtts(QList<TAttendance*>& lst) const
{
    DataChecksBillAtts(
        *this, [&](const TPart& P, const QString& L) { P.SearchForUnassignedTaskAtts(lst, L); },
        [&](const TAttendanceList& A, const QString& L) { A.SearchForUnassignedTaskAtts(lst, L); });
}

void TBill::SearchForUnassignedActivityAtts(QList<TAttendance*>& lst) const
{
    DataChecksBillAtts(
        *this, [&](const TPart& P, const QString& L) { P.SearchForUnassignedActivityAtts(lst, L); },
        [&](const TAttendanceList& A, const QString& L) { A.SearchForUnassignedActivityAtts(lst, L); });
}

void TBill::SearchForBlankDisbs(QList<TDisbursement*>& lst) const
{
    // The success fees need a lambda of their own here: they can carry disbursements but belong to
    // the bill and not to a part. They have no place in the attendance searches.
    DataChecksBillDisbs(
        *this, [&](const TPart& P, const QString& L) { P.SearchForBlankDisbs(lst, L); },
        [&](const TSuccessFee& F, const QString& L) { F.SearchForBlankDisbs(lst, L); },
        [&](const TAttendanceList& A, const QString& L) { A.SearchForBlankDisbs(lst, L); },
        [&](const TDisbursementList& D, const QString& L) { D.SearchForBlankDisbs(lst, L); });
}

void TBill::SearchForExcludedDisbs(QList<TDisbursement*>& lst) const
{
    DataChecksBillDisbs(
        *this, [&](const TPart& P, const QString& L) { P.SearchForExcludedDisbs(lst, L); },
        [&](const TSuccessFee& F, const QString& L) { F.SearchForExcludedDisbs(lst, L); },
        [&](const TAttendanceList& A, const QString& L) { A.SearchForExcludedDisbs(lst, L); },
        [&](const TDisbursementList& D, const QString& L) { D.SearchForExcludedDisbs(lst, L); });
}

void TBill::SearchForUnassignedPhaseDisbs(QList<TDisbursement*>& lst) const
{
    DataChecksBillDisbs(
        *this, [&](const TPart& P, const QString& L) { P.SearchForUnassignedPhaseDisbs(lst, L); },
        [&](const TSuccessFee& F, const QString& L) { F.SearchForUnassignedPhaseDisbs(lst, L); },
        [&](const TAttendanceList& A, const QString& L) { A.SearchForUnassignedPhaseDisbs(lst, L, nullptr); },
        [&](const TDisbursementList& D, const QString& L) { D.SearchForUnassignedPhaseDisbs(lst, L); });
}

void TBill::SearchForUnassignedTaskDisbs(QList<TDisbursement*>& lst) const
{
    DataChecksBillDisbs(
        *this, [&](const TPart& P, const QString& L) { P.SearchForUnassignedTaskDisbs(lst, L); },
        [&](const TSuccessFee& F, const QString& L) { F.SearchForUnassignedTaskDisbs(lst, L); },
        [&](const TAttendanceList& A, const QString& L) { A.SearchForUnassignedTaskDisbs(lst, L); },
        [&](const TDisbursementList& D, const QString& L) { D.SearchForUnassignedTaskDisbs(lst, L); });
}

void TBill::SearchForUnassignedExpenseDisbs(QList<TDisbursement*>& lst) const
{
    DataChecksBillDisbs(
        *this, [&](const TPart& P, const QString& L) { P.SearchForUnassignedExpenseDisbs(lst, L); },
        [&](const TSuccessFee& F, const QString& L) { F.SearchForUnassignedExpenseDisbs(lst, L); },
        [&](const TAttendanceList& A, const QString& L) { A.SearchForUnassignedExpenseDisbs(lst, L); },
        [&](const TDisbursementList& D, const QString& L) { D.SearchForUnassignedExpenseDisbs(lst, L); });
}

void TBill::SearchForOrphanedCounsel(QList<TDisbursement*>& lst) const
{
    // Uses the plain walk over the parts, not DataChecksBillDisbs: pending disbursements and
    // success fees lie in no procedural step, so they have no step type by which a counsel's fee
    // could be judged.
    DataChecksParts(*this, [&](const TPart& P, const QString& L) { P.SearchForOrphanedCounsel(lst, L); });
}

// Validations of the bill: the parts in order, stopping at the first that
// fails.

bool TBill::FASValidation(bool NotForOtherPublicLaw) const
{
    bool Passed = true;
    DataChecksParts(*this, [&](const TPart& P, const QString&) {
        // The walk cannot be broken off from inside the lambda, so after a failure the remaining
        // parts are still visited but no longer asked. Without the test on Passed, a later part
        // that passes would overwrite the failure.
        if (!Passed || (NotForOtherPublicLaw && P.NatureOfProceedings() == DataChecksPublicLaw2010))
            return;
        // With NotForOtherPublicLaw set, parts of the public law nature named above never reach
        // this line and cannot fail the bill. Without it they are checked like the others.
        Passed = P.FASValidation();
    });
    return Passed;
}

bool TBill::Claim1ARoutineAdvocacyValidation() const
{
    bool Passed = true;
    DataChecksParts(*this, [&](const TPart& P, const QString&) {
        // Passed starts as true, so a bill without parts is valid, and the first failing part
        // settles the result.
        if (Passed)
            Passed = P.Claim1ARoutineAdvocacyValidation();
    });
    return Passed;
}

bool TBill::CasePlanValidation() const
{
    bool Passed = true;
    DataChecksParts(*this, [&](const TPart& P, const QString&) {
        if (Passed)
            Passed = P.CasePlanValidation();
    });
    return Passed;
}

bool TBill::ValidateLIs() const
{
    bool Passed = true;
    DataChecksParts(*this, [&](const TPart& P, const QString&) {
        // Only the parts are asked; the pending attendances are outside this validation, although
        // the searches do include them.
        if (Passed)
            Passed = P.ValidateLIs();
    });
    return Passed;
}


// The export checks of the bill

namespace {

// The ordinals of the export's document kinds these checks tell apart.
enum : uint8_t {
    // The checks compare these values with a plain uint8_t handed in by the caller, so the
    // compiler cannot notice a mismatch. They must stay equal to the export's own numbering; the
    // gap between 3 and 9 is part of it.
    DocBill = 0,
    DocClaim = 1,
    DocCasePlan = 2,
    DocBreakdown = 3,
    DocCLSSchedule = 9,
    DocCostsBudget = 10,
    DocJBill = 11,
};

// The part is exported to the document: by its assignment for the kinds
// that have one, always for the others.
bool DataChecksPartCounts(const TPart& Part, uint8_t Doc)
{
    // The export settings are used without a null test here, unlike in ValidatePreviousSols, so
    // every part checked for an export must have them.
    const TPartExportSettings* S = Part.Options()->ExportSettings();
    switch (Doc) {
    case DocBill: return S->BillExport() != etNotExported;
    case DocClaim: return S->CLAIM1Export() != etNotExported;
    case DocCasePlan: return S->CasePlanExport() != etNotExported;
    case DocBreakdown: return S->BreakdownExport() != etNotExported;
    case DocCostsBudget: return S->CostsBudgetExport() != etNotExported;
    case DocJBill: return S->JBillExport() != etNotExported;
    // A kind without an assignment of its own, such as DocCLSSchedule, takes in all parts.
    default: return true;
    }
}

// The part's assignment to a specific part of the document: the part
// number, or -1 when it goes to no specific part.
int DataChecksSpecificPart(const TPart& Part, uint8_t Doc)
{
    // The part number means something only when the assignment is etSpecificPart. Giving -1
    // otherwise lets CombinedPartsDiffer tell parts that are directed somewhere from parts that
    // are not.
    const TPartExportSettings* S = Part.Options()->ExportSettings();
    switch (Doc) {
    case DocBill:
    // The schedule has no assignment of its own here and follows the bill's, so both kinds combine
    // the same parts.
    case DocCLSSchedule: return S->BillExport() == etSpecificPart ? S->BillExportPart() : -1;
    case DocBreakdown: return S->BreakdownExport() == etSpecificPart ? S->BreakdownExportPart() : -1;
    case DocJBill: return S->JBillExport() == etSpecificPart ? S->JBillExportPart() : -1;
    // For the remaining kinds no part has a specific target, so CombinedPartsDiffer finds nothing
    // to compare and gives false.
    default: return -1;
    }
}

bool DataChecksPartsDiffer(TPart& A, TPart& B, TCombinedPartsCheck Check)
{
    switch (Check) {
    // One difference among the three is enough: success fee, VAT or summary assessment settings.
    // These are the settings that the electronic bill's warning on combined parts names to the
    // user.
    case TCombinedPartsCheck::EBillSettings:
        return A.SuccessFeeAssignment() != B.SuccessFeeAssignment() || !A.VAT()->IsSameAs(*B.VAT())
               || !A.Options()->SASIsSameAs(*B.Options());
    case TCombinedPartsCheck::Enhancements: return A.EnhancementR()->IsDifferentFrom(*B.EnhancementR());
    case TCombinedPartsCheck::SuccessFees: return A.SuccessFeeAssignment() != B.SuccessFeeAssignment();
    }
    return false;
}

} // namespace

namespace kr {

QStringList ZeroRateCategories(const TBill& Bill, uint8_t Doc)
{
    QStringList Result;
    TkrDataList* Categories = Bill.Categories();
    // The parts are gathered once, before the loop, because each category is tried against all of
    // them.
    const std::vector<TPart*> Parts = kr::PartsOf(*Bill.Parts());
    for (int i = 0; i < Categories->Count(); ++i) {
        const auto* Category = dynamic_cast<const TCategory*>(Categories->GetItem(i));
        if (!Category)
            continue;
        for (TPart* Part : Parts) {
            // Parts not exported to the document, and parts where the category has no work, do not
            // matter: a zero rate there changes nothing in what is exported.
            if (!DataChecksPartCounts(*Part, Doc) || !Part->CategoryHasWork(Category->Description(), true, false))
                continue;
            // The rates are found by the category's index, so a part's rates must stand in the
            // order of the bill's categories. ActualRates gives the rates in force, which are the
            // ones tested for zero; an entry without any is not reported.
            auto* Entry = dynamic_cast<TRates*>(Part->Rates()->GetItem(i));
            TRates* InForce = Entry ? Entry->ActualRates() : nullptr;
            if (InForce && InForce->AreZero()) {
                Result << Category->Description();
                // One part is enough, and stopping here keeps a category from being listed twice
                // when its rates are zero in several parts.
                break;
            }
        }
    }
    return Result;
}

bool FeeEarnerWithoutCategoryHasWork(const TBill& Bill, uint8_t Doc)
{
    // The schedule is never warned about, whatever the fee earners. This has to be settled first,
    // since DataChecksPartCounts would otherwise take in every part for that kind.
    if (Doc == DocCLSSchedule)
        return false;
    TkrDataList* FeeEarners = Bill.FeeEarners();
    for (TPart* Part : kr::PartsOf(*Bill.Parts())) {
        if (!DataChecksPartCounts(*Part, Doc))
            continue;
        // A category index of -1 marks a fee earner without a category. One who is active in no
        // exported part does no harm, so the answer is true only when both conditions meet in the
        // same part.
        for (int i = 0; i < FeeEarners->Count(); ++i)
            if (const auto* FE = dynamic_cast<const TFeeEarner*>(FeeEarners->GetItem(i));
                FE && FE->CategoryIndex() == -1 && Part->FeeEarnerActive(FE, false))
                return true;
    }
    return false;
}

bool AnticipatedPartHasBudgetLimitation(const TBill& Bill)
{
    // Any work type but incurred counts, so a variation or non-budget part with a budget
    // limitation gives true as well as an anticipated one. Other kinds of limitation are not
    // looked at.
    for (const TPart* Part : kr::PartsOf(*Bill.Parts()))
        if (Part->Options()->PartWorkType() != pwtIncurred && Part->IPLimitation()->HasLimitation(lbBudget))
            return true;
    return false;
}

bool NarrativeParagraphTooLong(const TBill& Bill)
{
    // The pair \r\n stands first in the pattern so that it is taken as one break; the single
    // characters serve texts that use only one of them. The expression is static and so is built
    // once.
    static const QRegularExpression LineBreak(QStringLiteral("\\r\\n|\\n|\\r"));
    // A paragraph of exactly the maximum length still passes. The length is counted in QString's
    // UTF-16 units, so a character outside the basic plane counts as two.
    for (const QString& Paragraph : Bill.Narrative().split(LineBreak))
        if (Paragraph.size() > MaxEBillNarrativeParagraph)
            return true;
    return false;
}

bool CombinedPartsDiffer(const TBill& Bill, uint8_t Doc, TCombinedPartsCheck Check)
{
    const std::vector<TPart*> Parts = kr::PartsOf(*Bill.Parts());
    for (size_t i = 0; i < Parts.size(); ++i) {
        // A part that goes to no specific part is not combined with another by number and is
        // skipped.
        const int Into = DataChecksSpecificPart(*Parts[i], Doc);
        if (Into < 0)
            continue;
        // Starting at i + 1 compares each pair once and no part with itself. With parts 1 and 3
        // both sent to part 2 and part 2 sent to part 5, only parts 1 and 3 are compared.
        for (size_t j = i + 1; j < Parts.size(); ++j)
            if (DataChecksSpecificPart(*Parts[j], Doc) == Into && DataChecksPartsDiffer(*Parts[i], *Parts[j], Check))
                return true;
    }
    return false;
}

bool SuccessFeeUnassigned(const TBill& Bill)
{
    const std::vector<TPart*> Parts = kr::PartsOf(*Bill.Parts());
    // A part refers to its success fee by the fee's index in the bill's list, so the loop counts
    // indexes and needs nothing from the fee itself. A bill without success fees gives false.
    for (int Fee = 0; Fee < Bill.SuccessFees()->Count(); ++Fee) {
        bool Assigned = false;
        // Once a part has the fee, the short circuit keeps Assigned true and the remaining parts
        // are not asked.
        for (const TPart* Part : Parts)
            Assigned = Assigned || Part->SuccessFeeAssignment() == Fee;
        if (!Assigned)
            return true;
    }
    return false;
}

bool OffersConsistent(const QList<const TkrDataList*>& PhaseLists)
{
    enum class TOfferWay : uint8_t { None, Components, Overall };
    // The two kinds of phase keep separate states, so interim applications may use component
    // offers while contingent phases use overall ones. Both states stand outside the loops, so the
    // phases of all the lists are held to the same way.
    TOfferWay Interim = TOfferWay::None;
    TOfferWay Contingent = TOfferWay::None;
    for (const TkrDataList* List : PhaseLists)
        for (int i = 0; List && i < List->Count(); ++i) {
            const auto* Phase = dynamic_cast<const TCostsBudgetPhase*>(List->GetItem(i));
            // Other kinds of phase are free to mix the two ways of offering; only these two are
            // held to one.
            if (!Phase || (Phase->PhaseType() != bptInterimApp && Phase->PhaseType() != bptContingent))
                continue;
            TOfferWay& Way = Phase->PhaseType() == bptInterimApp ? Interim : Contingent;
            const Currency Zero;
            // Components are looked at first, so a phase with both a component and an overall
            // offer counts as components. A phase with no offer above zero leaves the state alone
            // and fits either way.
            if (Phase->OfferedProfit() > Zero || Phase->OfferedCounsel() > Zero
                || Phase->OfferedNonCounselDisbs() > Zero) {
                // The first phase with an offer sets the way and a later one that departs from it
                // fails. If one contingent phase offers 500 of profit and the next only an overall
                // 900, the state is Components when the second arrives and the answer is false.
                if (Way == TOfferWay::Overall)
                    return false;
                Way = TOfferWay::Components;
            } else if (Phase->Offered() > Zero) {
                if (Way == TOfferWay::Components)
                    return false;
                Way = TOfferWay::Overall;
            }
        }
    return true;
}

} // namespace kr

// The commands and the warnings

namespace kr {

// Each row holds the check, its caption, the message for an empty result and whether it fills the
// disbursement list. That last flag must agree with the list used in RunDataCheck's switch, or the
// count would be taken from the wrong list.
const std::array<TDataCheckCommand, 14>& DataCheckCommands()
{
    static const std::array<TDataCheckCommand, 14> Commands = {{
        {TDataCheck::BlankTime, "Search For Blank Time", "No blank time found", false},
        {TDataCheck::BlankDisbs, "Search For Blank Disbursements", "No blank disbursements found", true},
        {TDataCheck::EstimatedTime, "Search For Estimated Time", "No estimated time found", false},
        {TDataCheck::UnassignedPhaseAtts, "Search for Attendances with Unassigned Budget Phases",
         "No unassigned phases found", false},
        {TDataCheck::UnassignedPhaseDisbs, "Search for Disbursements with Unassigned Budget Phases",
         "No unassigned phases found", true},
        {TDataCheck::UnassignedTaskAtts, "Search for Attendances with Unassigned Tasks", "No unassigned Tasks found",
         false},
        {TDataCheck::UnassignedTaskDisbs, "Search for Disbursements with Unassigned Tasks",
         "No unassigned Tasks found", true},
        {TDataCheck::UnassignedActivityAtts, "Search for Attendances with Unassigned Activities",
         "No unassigned Activities found", false},
        {TDataCheck::UnassignedExpenseDisbs, "Search for Disbursements with Unassigned Expenses",
         "No unassigned Expenses found", true},
        {TDataCheck::ExcludedAtts, "Search for Excluded Attendances", "No excluded attendances found", false},
        {TDataCheck::ExcludedDisbs, "Search for Excluded Disbursements", "No excluded disbursements found", true},
        {TDataCheck::SpellCheck, "", "", false},
        {TDataCheck::CounselsFees, "Verify Counsel's Fees", "No mis-assigned Counsel's fees found", true},
        {TDataCheck::LAActivities, "Search For Attendances with conflicting LA Activities",
         "No attendances where the LA Activity Conflicts with the Rate Type were found", false},
    }};
    return Commands;
}

const TDataCheckCommand& DataCheckCommand(TDataCheck Check)
{
    for (const TDataCheckCommand& C : DataCheckCommands())
        if (C.Check == Check)
            return C;
    // Falls back on the spell check's row for a check that is not in the table. The row is reached
    // by the enumerator's value, so that value must equal the row's place, which is 11 counting
    // from 0.
    return DataCheckCommands()[static_cast<size_t>(TDataCheck::SpellCheck)];
}

int RunDataCheck(const TBill& Bill, TDataCheck Check, QList<TAttendance*>& Atts, QList<TDisbursement*>& Disbs)
{
    // The searches append, so the result is the growth of the list and not its size: a list that
    // held 3 items and ends with 5 gives 2. Only the list the command's flag names is measured.
    const qsizetype Before = DataCheckCommand(Check).Disbursements ? Disbs.size() : Atts.size();
    switch (Check) {
    case TDataCheck::BlankTime: Bill.SearchForBlankTime(Atts); break;
    case TDataCheck::BlankDisbs: Bill.SearchForBlankDisbs(Disbs); break;
    case TDataCheck::EstimatedTime: Bill.SearchForEstimatedTime(Atts); break;
    case TDataCheck::UnassignedPhaseAtts: Bill.SearchForUnassignedPhaseAtts(Atts); break;
    case TDataCheck::UnassignedPhaseDisbs: Bill.SearchForUnassignedPhaseDisbs(Disbs); break;
    case TDataCheck::UnassignedTaskAtts: Bill.SearchForUnassignedTaskAtts(Atts); break;
    case TDataCheck::UnassignedTaskDisbs: Bill.SearchForUnassignedTaskDisbs(Disbs); break;
    case TDataCheck::UnassignedActivityAtts: Bill.SearchForUnassignedActivityAtts(Atts); break;
    case TDataCheck::UnassignedExpenseDisbs: Bill.SearchForUnassignedExpenseDisbs(Disbs); break;
    case TDataCheck::ExcludedAtts: Bill.SearchForExcludedAtts(Atts); break;
    case TDataCheck::ExcludedDisbs: Bill.SearchForExcludedDisbs(Disbs); break;
    // Spell checking finds neither attendances nor disbursements, so there is nothing to count
    // here.
    case TDataCheck::SpellCheck: return 0;
    case TDataCheck::CounselsFees: Bill.SearchForOrphanedCounsel(Disbs); break;
    case TDataCheck::LAActivities: Bill.SearchForConflictingLAActivities(Atts); break;
    }
    const qsizetype After = DataCheckCommand(Check).Disbursements ? Disbs.size() : Atts.size();
    return static_cast<int>(After - Before);
}

bool RunDataCheckCommand(const TBill& Bill, TDataCheck Check, QList<TAttendance*>& Atts,
                         QList<TDisbursement*>& Disbs)
{
    const TDataCheckCommand& Command = DataCheckCommand(Check);
    // Leaves before anything is cleared, so earlier results survive and no empty message is shown.
    if (Check == TDataCheck::SpellCheck)
        return false;
    // Only the list this check fills is emptied; the other keeps the results of an earlier
    // command.
    if (Command.Disbursements)
        Disbs.clear();
    else
        Atts.clear();
    // True means the caller has results to show. When nothing was found the user has already been
    // told here, so the caller need not report it again.
    if (RunDataCheck(Bill, Check, Atts, Disbs) > 0)
        return true;
    ShowMessage(QString::fromLatin1(Command.NothingFound));
    return false;
}

QString BillWarningText(TBillWarning Warning)
{
    const QString Breaks = QStringLiteral("\r\n\r\n");
    // The switch has no default, so a compiler that warns of unhandled enumerators will point here
    // when a warning is added without its text.
    switch (Warning) {
    case TBillWarning::Claim1ARoutineAdvocacy:
        return QStringLiteral("The program has detected that you have recorded work at a routine rate type in a "
                              "procedural step that is treated as advocacy. Due to the design of the CLAIM1A form it "
                              "is not possible to claim such routine items as advocacy and they will be shown and "
                              "counted as core costs.")
            + Breaks + QStringLiteral("Do you want to continue?");
    case TBillWarning::FASAdvocacy:
        // The only one of these texts that ends without a question, which is why
        // ConfirmBillWarning treats it apart from the others.
        return QStringLiteral("The program has detected that you have recorded advocacy work within a part to which "
                              "the FAS scheme applies. Please note that this work will not be included in the "
                              "exported document.");
    case TBillWarning::PreviousSolicitors:
        return QStringLiteral("The program has detected that you have one or more parts marked as representing "
                              "previous solicitors but no figures have been entered for previous solicitors in Edit "
                              "Part Details > Events Case Plans. Do you want to continue?");
    case TBillWarning::LettersInAtZeroRates:
        return QStringLiteral("The program has detected that you are exporting a Schedule of Inter Partes Costs at "
                              "Legal Aid Rates with a file containing Letters In which are not set to appear in the "
                              "main bill as their inter partes rate is zero. Such Letters In will not appear in the "
                              "Legal Aid Schedule unless you also enable the option in the export wizard to ")
            + QStringLiteral("\"Export Letters In where the rates are zero\"") + Breaks
            + QStringLiteral(" Do you want to continue?");
    case TBillWarning::EBillAllCosts:
        return QStringLiteral("The program has detected that you are exporting an Electronic Bill with the option to "
                              "compare the budget with both incurred and anticipated costs. This is not strictly in "
                              "accordance with Precedent S and may present difficulties to the Judge on assessment.")
            + Breaks + QStringLiteral("Do you wish to proceed?");
    case TBillWarning::FeeEarnerWithoutCategory:
        return QStringLiteral("The program has detected that at least one of the fee earners is not assigned to a "
                              "category. Do you wish to proceed?");
    case TBillWarning::BudgetLimitation:
        return QStringLiteral("The program has detected that you are exporting a costs budget with anticipated costs "
                              "from a part with a limitation. Limitations only apply to incurred costs and will not be "
                              "applied to the costs in this part. Do you wish to proceed?");
    case TBillWarning::EBillNarrativeLength:
        // The limit is written into the text from the constant that NarrativeParagraphTooLong
        // tests, so message and check cannot drift apart.
        return QStringLiteral("The program has detected that one or more of your narrative pargraphs exceeds ")
            + QString::number(MaxEBillNarrativeParagraph)
            + QStringLiteral(" characters. Paragraphs longer than this may have some of the text hidden in the Excel "
                             "document.")
            + Breaks + QStringLiteral("Do you wish to proceed?");
    case TBillWarning::EBillCombinedParts:
        return QStringLiteral("The program has detected that you are combining parts that have different settings for "
                              "VAT, success fees or summarily assesseed costs. If you proceed these values may be "
                              "incorrectly applied to work. Do you want to continue?");
    case TBillWarning::CasePlanUnassigned:
        return QStringLiteral("The program has detected that you have work recorded in a part that is not assigned "
                              "to a case plan part. Any such work will be ignored. Do you want to continue?");
    case TBillWarning::CombinedEnhancements:
        return QStringLiteral("The program has detected that you are combining parts into a columned bill where the "
                              "parts have different enhancement settings. This may result in an ambiguous enhancement "
                              "claim or the settings of one part taking precedence over the other.")
            + Breaks + QStringLiteral(" Do you want to continue?");
    case TBillWarning::UnassignedSuccessFee:
        return QStringLiteral("The program has detected that at least one of the defined success fees is not "
                              "assigned to a part. Do you wish to proceed?");
    case TBillWarning::CombinedSuccessFees:
        return QStringLiteral("The program has detected that you are combining parts on export that have differing "
                              "success fees. This may result in unexpected results. Do you wish to proceed?");
    }
    // Reached only for a value outside the enumerators; the caller then gets a null text.
    return QString();
}

QString ZeroRatesWarningText(const QStringList& Categories)
{
    QString Text = QStringLiteral("The program has detected that the following categories have zero rates in at "
                                  "least one part in which they are claimed:");
    // Each category goes on a line of its own, in the order given, which from ZeroRateCategories
    // is the order of the bill's categories. An empty list would leave the heading and the
    // question with nothing between them, so check for that before calling.
    for (const QString& Category : Categories)
        Text += QStringLiteral("\r\n") + Category;
    return Text + QStringLiteral("\r\nDo you wish to proceed?");
}

bool ConfirmBillWarning(TBillWarning Warning)
{
    const QString Text = BillWarningText(Warning);
    // This warning only informs: it is shown without a choice and the answer is always to go on.
    if (Warning == TBillWarning::FASAdvocacy) {
        Prompt().ShowMessage(Text, TPromptKind::Warning);
        return true;
    }
    // Only a clear Yes lets the caller proceed; any other answer counts as a refusal.
    return Prompt().Ask(Text, TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::No)
           == TPromptAnswer::Yes;
}

} // namespace kr

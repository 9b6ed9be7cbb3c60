/*
 * Answers questions about the bill's work and passes requests down from the bill to its parts and
 * from each part to its steps. The bill's methods loop over FParts, the part's over its steps,
 * party works and attendance or disbursement lists, and a yes-or-no question stops at the first
 * hit. Funding questions run the other way too: a part finds its owning bill and asks it about
 * that part alone. These scans are costly, so while a TFundingAnswersKept lives, the thread that
 * created it reuses earlier answers held on the bill. Assignments link fee earners and counsel to
 * work by index, with -1 for none.
 */
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partwalk.h"

#include "core/calc/fas.h"
#include "core/framework/ownercast.h"
#include "core/model/notes.h"
#include "core/work/costs.h"
#include "core/work/disbursementlist.h"
#include "core/work/enhancementsettings.h"
#include "core/work/feeearner.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "core/work/workassignment.h"

#include <array>

namespace {

// Compares without regard to case; a null list matches no name.
bool BillWorkNameIs(const TkrList* List, const QString& Name)
{
    return List && List->ListName().compare(Name, Qt::CaseInsensitive) == 0;
}

// Which rate classes are offered for typing, in the order offered; the
// Court of Protection letter only where that funding is shown.
constexpr std::array<TRateClass, 9> BillWorkOfferedClasses = {
    rcPreparation, rcAdvocacy, rcCounsel, rcTW, rcTC, rcLO, rcEmail, rcRLO, rcLI,
};

} // namespace

// Counsel and fee earners by text and initials

QString TBill::ParseCounselsName(const QString& Text)
{
    // This one word is the answer whenever no name can be found in the text.
    static const QString Plain = QStringLiteral("Counsel");
    QString Result = Text;
    QString Upper = Result.toUpper();
    for (const char* Whole : {"FEE TO COUNSEL", "PAID FEE TO COUNSEL", "COUNSEL FEE", "COUNSEL'S FEE", "COUNSELS FEE"})
        if (Upper == QLatin1String(Whole))
            return Plain;
    // Skips past COUNSEL and the character after it, 7 + 1 = 8. In "Paid to counsel Smith (brief)"
    // the word starts at 8, so the name starts at 16; the bracket then cuts it and trimming leaves
    // "Smith". Without that word, "FEE TO " is tried, 7 characters long.
    qsizetype Start = 0;
    if (const qsizetype P = Upper.indexOf(QLatin1String("COUNSEL")); P >= 0)
        Start = P + 8;
    else if (const qsizetype F = Upper.indexOf(QLatin1String("FEE TO ")); F >= 0)
        Start = F + 7;
    if (Start > 0) {
        Result = Result.mid(Start);
        // Upper is cut by the same amount as Result at each step, so that a position found in
        // Upper can be used on Result.
        Upper = Upper.mid(Start);
    }
    if (Result.startsWith(QLatin1Char(':'))) {
        // ": Smith" loses two characters and ":Smith" one. A lone colon drops two as well, which
        // leaves an empty string.
        const qsizetype Drop = Result.size() > 1 && Result[1] != QLatin1Char(' ') ? 1 : 2;
        Result = Result.mid(Drop);
        Upper = Upper.mid(Drop);
    }
    if (Result.startsWith(QLatin1Char('('))) {
        Result = Result.mid(1);
        Upper = Upper.mid(1);
    }
    // Cuts one character before "FOR ", dropping the space too: "Smith for hearing" finds it at 6
    // and keeps 5 characters. At position 0 the maximum prevents a negative length, which
    // QString::left would take to mean the whole string.
    if (const qsizetype P = Upper.indexOf(QLatin1String("FOR ")); P >= 0)
        Result = Result.left(qMax<qsizetype>(P - 1, 0));
    static const QString Stops = QStringLiteral("(),:;");
    for (qsizetype i = 0; i < Result.size(); ++i)
        if (Stops.contains(Result[i])) {
            Result.truncate(i);
            break;
        }
    while (!Result.isEmpty()
           && (Result.back() == QLatin1Char(' ') || Result.back() == QLatin1Char('\r')
               || Result.back() == QLatin1Char('\n')))
        Result.chop(1);
    if (Result.isEmpty() || Result == QLatin1String(" "))
        return Plain;
    return Result;
}

// Returns the assignment index for the fee earner with these initials, ignoring case. If there is
// none and CreateIfNone is set, a fee earner is added with the initials as its description;
// otherwise the answer is -1.
int TBill::WAFromFeeEarnerInitials(const QString& Initials, bool CreateIfNone, const QString& CreateNote)
{
    for (int i = 0; i < FFeeEarners->Count(); ++i)
        if (const auto* FE = kr::OwnerCast<TFeeEarner>(FFeeEarners->GetItem(i));
            FE && FE->Initials().compare(Initials, Qt::CaseInsensitive) == 0)
            return FindWAIndex(FE->Description());
    if (!CreateIfNone)
        return -1;
    auto* FE = kr::OwnerCast<TFeeEarner>(FFeeEarners->Add(nullptr, -1));
    if (!FE)
        return -1;
    FE->SetDescription(Initials);
    if (!CreateNote.isEmpty())
        FE->Notes()->AddNote(CreateNote, false);
    // The new fee earner's assignment is found by its link to the fee earner's position. If no
    // assignment is linked to it, the result is -1 although the fee earner has been added.
    for (int i = 0; i < FWorkAssignments->Count(); ++i)
        if (const auto* WA = kr::OwnerCast<TWorkAssignment>(FWorkAssignments->GetItem(i));
            WA && WA->LinkedIndex() == FFeeEarners->IndexOf(FE))
            return i;
    return -1;
}

// Works as WAFromFeeEarnerInitials does, but on the counsel list and the counsel assignments. The
// index returned is one into FCounselAssignments.
int TBill::CAFromCounselInitials(const QString& Initials, bool CreateIfNone, const QString& CreateNote)
{
    for (int i = 0; i < FCounsel->Count(); ++i)
        if (const auto* C = kr::OwnerCast<TCounsel>(FCounsel->GetItem(i));
            C && C->Initials().compare(Initials, Qt::CaseInsensitive) == 0)
            return FindCAIndex(C->Description());
    if (!CreateIfNone)
        return -1;
    auto* C = kr::OwnerCast<TCounsel>(FCounsel->Add(nullptr, -1));
    if (!C)
        return -1;
    C->SetDescription(Initials);
    if (!CreateNote.isEmpty())
        C->Notes()->AddNote(CreateNote, false);
    for (int i = 0; i < FCounselAssignments->Count(); ++i)
        if (const auto* CA = kr::OwnerCast<TCounselAssignment>(FCounselAssignments->GetItem(i));
            CA && CA->LinkedIndex() == FCounsel->IndexOf(C))
            return i;
    return -1;
}

// Rates by class

QString TBill::RateClassName(int RateClass)
{
    // The range is tested before the cast, so a number outside 0 to rcEmail gives an empty name.
    return RateClass >= 0 && RateClass <= rcEmail ? kr::RateClassLongName(static_cast<TRateClass>(RateClass))
                                                  : QString();
}

QString TBill::RateClassNameShort(int RateClass)
{
    return RateClass >= 0 && RateClass <= rcEmail ? kr::RateClassShortName(static_cast<TRateClass>(RateClass))
                                                  : QString();
}

// Accepts the long or the short name, matching case exactly. An unknown name gives rcPreparation,
// so a caller cannot tell it from a real match.
int TBill::FindRateClassIndex(const QString& Name)
{
    for (int RC = rcPreparation; RC <= rcEmail; ++RC)
        if (Name == RateClassName(RC) || Name == RateClassNameShort(RC))
            return RC;
    return rcPreparation;
}

// Appends to List without clearing it, so entries already there stay in front.
void TBill::GetRateClassNames(QStringList& List) const
{
    for (TRateClass RC : BillWorkOfferedClasses)
        if (RC != rcRLO || FShowCLSIP == btAll || FShowCLSIP == btCOP)
            List.append(RateClassName(RC));
}

// A missing rate set, a class out of range and a missing unit each give zero, the same as a rate
// entered as zero.
Currency TBill::RateFromWA(int WA, int PartIndex, int RateClass, bool Sch) const
{
    const TRatesClass* Rates = RatesFromWA(WA, PartIndex, Sch);
    if (!Rates || RateClass < rcPreparation || RateClass > rcRLO)
        return Currency();
    const TRatesClassUnit* Unit = Rates->RatesClassUnit(static_cast<TRateClass>(RateClass));
    return Unit ? Unit->Amount() : Currency();
}

// Rates by category

void TBill::SetRatesByCategoryIndex(int Value)
{
    if (Value == FRatesByCategoryIndex)
        return;
    FRatesByCategoryIndex = Value;
    FillRatesByCategoryList();
}

// Rebuilds the list with one row for each part: the part's own rate at the chosen category index.
// Parts with too few rates are skipped, and a negative index leaves the list empty.
void TBill::FillRatesByCategoryList()
{
    // Read before Clear so that the selection can be put back. If the old position was 4 and three
    // rows remain, the selection goes to 0.
    const int Current = FRatesByCategoryList->CurrentItemIndex();
    FRatesByCategoryList->Clear();
    if (FRatesByCategoryIndex >= 0)
        for (TPart* Part : kr::PartsOf(*FParts))
            if (Part->Rates()->IndexInRange(FRatesByCategoryIndex))
                FRatesByCategoryList->Add(Part->Rates()->GetItem(FRatesByCategoryIndex), -1);
    FRatesByCategoryList->SetCurrentItemIndex(FRatesByCategoryList->IndexInRange(Current) ? Current : 0);
}

QString TBill::CategoryNameByRBCIndex() const
{
    const TCategory* Cat = CategoryAt(FRatesByCategoryIndex);
    return Cat ? Cat->Description() : QString();
}

// Figures of the bill

bool TBill::HasFASFees(uint8_t NatureOfProceedings) const
{
    // A nature of 0 stands for any, so each part with such fees then counts.
    for (TPart* Part : kr::PartsOf(*FParts))
        if (Part->HasFASFees() && (NatureOfProceedings == 0 || Part->NatureOfProceedings() == NatureOfProceedings))
            return true;
    return false;
}

void TBill::UpdateFASFixedFees(uint8_t NatureOfProceedings)
{
    for (TPart* Part : kr::PartsOf(*FParts))
        if (NatureOfProceedings == 0 || Part->NatureOfProceedings() == NatureOfProceedings)
            Part->UpdateFASFixedFees(Part->NatureOfProceedings());
}

// Any non-zero budget counts. Two phases of 100 and -100 would make this true while CaseBudget
// returns 0.
bool TBill::BudgetHasBeenSet() const
{
    for (int i = 0; i < FCostsBudgetPhases->Count(); ++i)
        if (const auto* Phase = kr::OwnerCast<TCostsBudgetPhase>(FCostsBudgetPhases->GetItem(i));
            Phase && !Phase->Budget().IsZero())
            return true;
    return false;
}

Currency TBill::CaseBudget() const
{
    Currency Sum;
    for (int i = 0; i < FCostsBudgetPhases->Count(); ++i)
        if (const auto* Phase = kr::OwnerCast<TCostsBudgetPhase>(FCostsBudgetPhases->GetItem(i)))
            Sum += Phase->Budget();
    return Sum;
}

// The second scan runs only when the first finds work.
bool TBill::HasCLSandIPWork(bool Exporting, const TPart* Pt) const
{
    return HasCLSWork(Exporting, Pt) && HasIPWork(Exporting, Pt);
}

namespace {

// The calling thread, as the bill's feed marker names it.
const void* ThisFeedingThread()
{
    // Each running thread has its own copy of Marker, so its address identifies the thread and
    // comparing two pointers is enough.
    static thread_local const char Marker = 0;
    return &Marker;
}

} // namespace

// Takes the role of feeder only if nobody holds it. A guard created while another is active gets a
// null FBill and does nothing, so an inner guard cannot end the outer one's keeping. The bill must
// outlive a guard that holds it.
TFundingAnswersKept::TFundingAnswersKept(TBill& Bill)
    : FBill(Bill.FFundingFeeder.load(std::memory_order_acquire) ? nullptr : &Bill)
{
    if (!FBill)
        return;
    // Leftover answers are cleared before the marker is stored, so the first lookup starts from
    // nothing.
    FBill->FFundingAnswers.clear();
    FBill->FFundingFeeder.store(ThisFeedingThread(), std::memory_order_release);
}

// Keeping is switched off before the answers are dropped. They are not refreshed while the guard
// lives, so the bill's work should not change during that time.
TFundingAnswersKept::~TFundingAnswersKept()
{
    if (!FBill)
        return;
    FBill->FFundingFeeder.store(nullptr, std::memory_order_release);
    FBill->FFundingAnswers.clear();
}

bool TBill::HasFundingWork(bool CLS, bool Exporting, const TPart* Pt) const
{
    // Threads other than the feeder fail this test, so they scan afresh and do not touch the
    // shared answers.
    const bool Keep = FFundingFeeder.load(std::memory_order_acquire) == ThisFeedingThread();
    if (Keep)
        for (const TFundingAnswer& A : FFundingAnswers)
            if (A.Part == Pt && A.CLS == CLS && A.Exporting == Exporting)
                return A.Has;
    const bool Has = ScanFundingWork(CLS, Exporting, Pt);
    if (Keep)
        FFundingAnswers.push_back({Pt, CLS, Exporting, Has});
    return Has;
}

// Looks for work of one funding in a single part, or in the whole bill when Pt is null. It tries
// categories, counsel, success fees with disbursements, and then the steps, returning at the first
// find.
bool TBill::ScanFundingWork(bool CLS, bool Exporting, const TPart* Pt) const
{
    std::vector<TPart*> Parts;
    if (Pt)
        Parts.push_back(const_cast<TPart*>(Pt));
    else
        Parts = kr::PartsOf(*FParts);
    for (int i = 0; i < FCategories->Count(); ++i)
        if (const TCategory* Cat = CategoryAt(i); Cat && Cat->CLS() == CLS)
            for (TPart* Part : Parts)
                if (Part->CategoryHasWork(Cat->Description(), Exporting, false))
                    return true;
    for (int i = 0; i < FCounsel->Count(); ++i)
        if (const auto* C = kr::OwnerCast<TCounsel>(FCounsel->GetItem(i)); C && C->CLS() == CLS)
            for (TPart* Part : Parts)
                if (Part->CounselActive(C->Description(), Exporting, true, true))
                    return true;
    // A position outside the list, or a success fee without exportable disbursements, gives false.
    auto SuccessFeeExports = [&](int Position) {
        const auto* SF = FSuccessFees->IndexInRange(Position)
                             ? kr::OwnerCast<TSuccessFee>(FSuccessFees->GetItem(Position))
                             : nullptr;
        return SF && SF->Disbursements()->ExportCount() > 0;
    };
    for (TPart* Part : Parts) {
        // For one part only the success fee assigned to it counts. For the whole bill the later
        // loop takes every success fee, including one that no part uses.
        if (Pt && !CLS && SuccessFeeExports(Part->SuccessFeeAssignment()))
            return true;
        if (Part->HasCLSOrIPDisbursements(CLS, Exporting, false))
            return true;
    }
    if (!CLS && !Pt)
        for (int i = 0; i < FSuccessFees->Count(); ++i)
            if (SuccessFeeExports(i))
                return true;
    for (TPart* Part : Parts)
        for (TProceduralStep* Step : kr::StepsOf(*Part)) {
            // An enabled summary assessment counts only towards the non-CLS answer; enabled FAS or
            // an enabled step event counts only towards CLS.
            if (!CLS && Step->SummaryAssessmentDetails()->Enabled())
                return true;
            if (CLS
                && (Step->FAS()->GetFASEnabled() || (Step->StepEvent() && Step->StepEvent()->StepEventEnabled())))
                return true;
        }
    return false;
}

// Lists by name and the steps' events

TkrDataList* TBill::FindList(const QString& ListName) const
{
    for (TkrDataList* List : {FCategories.get(), FFeeEarners.get(), FWorkAssignments.get(), FCounsel.get(),
                              FCounselAssignments.get(), FParties.get(), FSuccessFees.get(), FParts.get(),
                              FEnhancement->Periods(), FEnhancement->Individuals()})
        if (BillWorkNameIs(List, ListName))
            return List;
    for (TPart* Part : kr::PartsOf(*FParts))
        if (TkrDataList* Found = Part->FindList(ListName))
            return Found;
    return nullptr;
}

// The bill hands itself down so that each step can validate its events against it.
void TBill::ProcEventValidation()
{
    for (TPart* Part : kr::PartsOf(*FParts))
        Part->ProcEventValidation(this);
}

void TBill::RateIndexDeleted(int FEType, int Id)
{
    for (TPart* Part : kr::PartsOf(*FParts))
        Part->RateIndexDeleted(FEType, Id);
}

// The part's side

bool TPart::HasFASFees() const
{
    for (TProceduralStep* Step : kr::StepsOf(*this))
        if (Step->HasFASFees())
            return true;
    return false;
}

void TPart::UpdateFASFixedFees(uint8_t NatureOfProceedings)
{
    for (TProceduralStep* Step : kr::StepsOf(*this))
        Step->UpdateFASFixedFee(NatureOfProceedings);
}

// The bill does the scan, restricted to this part. A part with no owning bill answers false, and
// the same goes for the two methods below.
bool TPart::PartHasCLSWork(bool Exporting) const
{
    const auto* Bill = kr::OwnerCast<TBill>(const_cast<TPart*>(this)->FindOwner(u"TBill"));
    return Bill && Bill->HasCLSWork(Exporting, this);
}

bool TPart::PartHasIPWork(bool Exporting) const
{
    const auto* Bill = kr::OwnerCast<TBill>(const_cast<TPart*>(this)->FindOwner(u"TBill"));
    return Bill && Bill->HasIPWork(Exporting, this);
}

bool TPart::PartHasCLSandIPWork(bool Exporting) const
{
    const auto* Bill = kr::OwnerCast<TBill>(const_cast<TPart*>(this)->FindOwner(u"TBill"));
    return Bill && Bill->HasCLSandIPWork(Exporting, this);
}

// A negative WA means no assignment and has no work. The steps come first, then party works, then
// the documents, TW and costs attendances, where a missing list is passed over.
bool TPart::FeeEarnerActive(int WA, bool Exporting) const
{
    if (WA < 0)
        return false;
    for (TProceduralStep* Step : kr::StepsOf(*this))
        if (Step->HasWork(WA, Exporting))
            return true;
    for (TPartyWork* PW : kr::PartyWorksOf(*this))
        if (PW->HasWorkForAssignment(WA, Exporting))
            return true;
    const TAttendanceList* Costs = FCosts ? FCosts->Attendances() : nullptr;
    for (const TAttendanceList* List : {static_cast<const TAttendanceList*>(FDocuments.get()),
                                        static_cast<const TAttendanceList*>(TWAttendances()), Costs})
        if (List && List->HasWorkForAssignment(WA, Exporting))
            return true;
    return false;
}

// An excluded step contributes nothing, neither its work nor its events. Beyond the steps, the
// party works, attendances, miscellaneous disbursements and costs are tried in turn.
bool TPart::CounselActive(const QString& CounselName, bool Exporting, bool CheckJuniorEvents,
                          bool CheckLeaderEvents) const
{
    for (TProceduralStep* Step : kr::StepsOf(*this)) {
        if (Step->Excluded())
            continue;
        if (Step->Attendances()->HasCounselWork(CounselName, Exporting)
            || Step->Disbursements()->HasCounselWork(CounselName, Exporting))
            return true;
        // The enabled events are not compared with CounselName: when the caller asks for them, one
        // such event makes any counsel active in this part.
        if (const TStepEvent* Event = Step->StepEvent();
            Event && ((CheckJuniorEvents && Event->StepJuniorEnabled())
                      || (CheckLeaderEvents && Event->StepLeaderEnabled())))
            return true;
    }
    for (TPartyWork* PW : kr::PartyWorksOf(*this))
        if (PW->HasCounselWork(CounselName, Exporting))
            return true;
    for (const TAttendanceList* List : {static_cast<const TAttendanceList*>(FDocuments.get()),
                                        static_cast<const TAttendanceList*>(TWAttendances())})
        if (List && List->HasCounselWork(CounselName, Exporting))
            return true;
    if (FMiscDisbs->HasCounselWork(CounselName, Exporting))
        return true;
    if (const TAttendanceList* Costs = CostsAtts(); Costs && Costs->HasCounselWork(CounselName, Exporting))
        return true;
    const TDisbursementList* CostsDisbs = this->CostsDisbs();
    return CostsDisbs && CostsDisbs->HasCounselWork(CounselName, Exporting);
}

// The part's own lists come first, then the costs lists if there are costs, then each step's
// lists, so a name shared with a step resolves to the part's.
TkrDataList* TPart::FindList(const QString& ListName) const
{
    std::vector<TkrDataList*> Own = {FRates.get(), FProceduralSteps.get(), FPartyWork.get(), FDocuments.get(),
                                     TWAttendances()};
    for (TkrDataList* List : Own)
        if (BillWorkNameIs(List, ListName))
            return List;
    if (FMiscDisbs && BillWorkNameIs(FMiscDisbs.get(), ListName))
        return FMiscDisbs.get();
    if (FCosts) {
        if (BillWorkNameIs(FCosts->Attendances(), ListName))
            return FCosts->Attendances();
        if (BillWorkNameIs(FCosts->Disbursements(), ListName))
            return FCosts->Disbursements();
    }
    for (TProceduralStep* Step : kr::StepsOf(*this))
        if (TkrDataList* Found = Step->FindList(ListName))
            return Found;
    return nullptr;
}

void TPart::ProcEventValidation(TProcEventBill* Bill)
{
    for (TProceduralStep* Step : kr::StepsOf(*this))
        Step->ProcEventValidation(Bill);
}

void TPart::RateIndexDeleted(int FEType, int Id)
{
    for (TProceduralStep* Step : kr::StepsOf(*this))
        Step->RateIndexDeleted(FEType, Id);
}

void TPart::RateIndexesMerged(const TCasePlanCounselEvents& Plan)
{
    for (TProceduralStep* Step : kr::StepsOf(*this))
        Step->RateIndexesMerged(Plan);
}

// The fee earner behind an assignment and the default fee earner

int TBill::FeeEarnerIndexFromWA(int WA) const
{
    const TWorkAssignment* A = WorkAssignmentAt(WA);
    // The result is -1 both for an unknown assignment and for one with no fee earner linked.
    return A ? A->FeeEarnerIndex() : -1;
}

// Each failure has its own text: -1 is plain "Unassigned", an index with no assignment is
// "Unassigned Work", and assignment 7 without a fee earner is "Unassigned Work #7".
QString TBill::FeeEarnerInitialsFromWA(int WA) const
{
    if (WA == -1)
        return QStringLiteral("Unassigned");
    const TWorkAssignment* A = WorkAssignmentAt(WA);
    if (!A)
        return QStringLiteral("Unassigned Work");
    if (A->FeeEarnerIndex() == -1)
        return QStringLiteral("Unassigned Work #") + QString::number(WA);
    const TFeeEarner* FE = FeeEarnerFromWA(WA);
    return FE ? FE->Initials() : QString();
}

// No index is stored for the default: it is whichever fee earner stands first.
int TBill::DefaultFeeEarner() const { return FFeeEarners->Count() > 0 ? 0 : -1; }

// Makes a fee earner the default by moving it to the front, which can change the positions of
// others. Value 0 is the default already, and an invalid one is ignored.
void TBill::SetDefaultFeeEarner(int Value)
{
    if (Value <= 0 || !FFeeEarners->IndexInRange(Value))
        return;
    FFeeEarners->MoveItem(Value, 0, false);
}

QString TBill::DefaultFeeEarnerStr() const
{
    if (DefaultFeeEarner() == -1)
        return QStringLiteral("No Default fee earner assigned");
    return FeeEarnerName(0);
}

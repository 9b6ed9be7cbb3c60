// The bill's side of work and counsel assignments: people found by
// position and name, the pick lists of fee earners, counsel and
// categories, and the questions whether a fee earner, counsel or category
// has work, in the bill, a part or the pending work.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partwalk.h"

#include "core/model/casedetails.h"
#include "core/model/category.h"
#include "core/work/attendance.h"
#include "core/work/costs.h"
#include "core/work/counsel.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "core/work/summaryassessment.h"
#include "core/work/workassignment.h"

namespace {

// Answers null for a missing list, a position outside it or an item of another class, so callers
// may pass the -1 of a failed search straight in.
template <class T>
T* AssignmentsItemAt(const TkrDataList* List, int Index)
{
    return List && List->IndexInRange(Index) ? dynamic_cast<T*>(List->GetItem(Index)) : nullptr;
}

// Position of the first person of the list whose description equals the
// name ignoring case; -1 when none does.
int AssignmentsFindByName(const TkrDataList& People, const QString& Name)
{
    // When two people share a name the first one wins, and the later one cannot be reached by
    // name.
    for (int i = 0; i < People.Count(); ++i)
        if (const auto* W = dynamic_cast<const TKRWork*>(People.GetItem(i));
            W && W->Description().compare(Name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Turns a person's position into the position of the first assignment linked to it. The negative
// test comes first because an assignment that holds a negative link would otherwise match a failed
// search.
int AssignmentsLinkedTo(const TkrDataList& Assignments, int Position)
{
    if (Position < 0)
        return -1;
    for (int i = 0; i < Assignments.Count(); ++i)
        if (const auto* A = dynamic_cast<const TGenericAssignment*>(Assignments.GetItem(i));
            A && A->LinkedIndex() == Position)
            return i;
    return -1;
}

// The advocates' events a counsel's work check looks at.
struct CounselEventChecks
{
    // Both checks start on; HasLACounselFees turns one off only when the case plan bills that kind
    // of event as the solicitor's.
    bool Junior = true;
    bool Leader = true;
};

} // namespace

// People and assignments

TFeeEarner* TBill::FeeEarner(int Index) const { return AssignmentsItemAt<TFeeEarner>(FFeeEarners.get(), Index); }

// An unknown name becomes position -1, for which the lookup by position answers null.
TFeeEarner* TBill::FeeEarner(const QString& Name) const { return FeeEarner(FindFEIndex(Name)); }

TCounsel* TBill::GetCounsel(const QString& Name) const
{
    return AssignmentsItemAt<TCounsel>(FCounsel.get(), FindCounselIndex(Name));
}

// The fallback text is one that CAIndex treats as no counsel, so the two texts must stay the same.
QString TBill::CounselName(int Index) const
{
    const auto* C = AssignmentsItemAt<TCounsel>(FCounsel.get(), Index);
    return C ? C->Description() : QStringLiteral("Unidentified Counsel");
}

int TBill::FindFEIndex(const QString& Name) const { return AssignmentsFindByName(*FFeeEarners, Name); }

int TBill::FindCounselIndex(const QString& Name) const { return AssignmentsFindByName(*FCounsel, Name); }

int TBill::FindWAIndex(int FEIndex) const { return AssignmentsLinkedTo(*FWorkAssignments, FEIndex); }

int TBill::FindCAIndex(int ColIndex) const { return AssignmentsLinkedTo(*FCounselAssignments, ColIndex); }

// Goes from assignment to counsel position without checking that a counsel stands there;
// CounselFromCA does that.
int TBill::CounselIndexFromCA(int CA) const
{
    const auto* A = AssignmentsItemAt<TCounselAssignment>(FCounselAssignments.get(), CA);
    return A ? A->COunselIndex() : -1;
}

// Work counts as assigned only when the whole chain holds: the assignment exists, links a fee
// earner, and that fee earner's category position is in the category list.
bool TBill::WorkIsAssigned(int WA) const { return CategoryFromWA(WA, false) != nullptr; }

bool TBill::WorkIsCLS(int WA) const
{
    const TCategory* Cat = CategoryFromWA(WA, false);
    return Cat && Cat->CLS();
}

bool TBill::CounselIsCLS(int CA) const
{
    const TCounsel* C = CounselFromCA(CA);
    return C && C->CLS();
}

// Pick lists

void TBill::GetFeeEarnerNames(QStringList& List, int PartNo, bool StrictlyNames) const
{
    // The list is emptied before anything can return, so the caller never sees names from an
    // earlier call.
    List.clear();
    if (!StrictlyNames)
        List.append(QStringLiteral("Unassigned"));
    // -1 asks for the whole bill and leaves Part null; a position with no part behind it ends with
    // the list holding at most "Unassigned".
    const TPart* Part = PartNo == -1 ? nullptr : AssignmentsItemAt<TPart>(FParts.get(), PartNo);
    if (PartNo != -1 && !Part)
        return;
    for (int i = 0; i < FFeeEarners->Count(); ++i)
        if (const TFeeEarner* FE = FeeEarner(i); FE && (!Part || Part->FeeEarnerActive(FE, false)))
            List.append(FE->Description());
}

void TBill::GetCounselNames(QStringList& List, bool StrictlyNames) const
{
    List.clear();
    if (!StrictlyNames)
        List.append(QStringLiteral("Unassigned"));
    for (int i = 0; i < FCounsel->Count(); ++i)
        if (const auto* C = AssignmentsItemAt<TCounsel>(FCounsel.get(), i))
            List.append(C->Description());
}

// Adds to what the list already holds, without clearing it as the fee earner and counsel lists do;
// a caller that reuses a list must empty it first.
void TBill::GetCategoryNames(QStringList& List, uint8_t CatType) const
{
    for (int i = 0; i < FCategories->Count(); ++i) {
        const TCategory* Cat = CategoryAt(i);
        if (!Cat)
            continue;
        bool Fits = false;
        switch (CatType) {
        case btAll: Fits = true; break;
        // These three kinds share the categories that are not CLS, so the choice rests on that one
        // flag; a kind not named here gets no categories.
        case btIP:
        case btCOP:
        case btCrim: Fits = !Cat->CLS(); break;
        case btCLS: Fits = Cat->CLS(); break;
        default: Fits = false; break;
        }
        if (Fits)
            List.append(Cat->Description());
    }
}

// Applies the test of GetFeeEarnerNames, so for a valid part the count equals the names listed
// there with StrictlyNames set. A missing part counts 0.
int TBill::FeeEarnerCountForPart(int PartIndex) const
{
    const auto* Part = AssignmentsItemAt<TPart>(FParts.get(), PartIndex);
    if (!Part)
        return 0;
    int Count = 0;
    for (int i = 0; i < FFeeEarners->Count(); ++i)
        if (const TFeeEarner* FE = FeeEarner(i); FE && Part->FeeEarnerActive(FE, false))
            ++Count;
    return Count;
}

// Has-work questions of the bill

bool TBill::FeeEarnerHasPendingWork(const TFeeEarner* FE) const
{
    if (!FE)
        return false;
    // Pending work holds assignment positions, so the fee earner is first turned into one by name;
    // without an assignment no pending item can match.
    const int WA = FindWAIndex(FE->Description());
    if (WA < 0)
        return false;
    for (const TAttendance* A : kr::ItemsOf<TAttendance>(FPendingAtts.get()))
        if (A->WorkAssignmentIndex() == WA)
            return true;
    return false;
}

bool TBill::CounselHasPendingWork(const TCounsel* Counsel) const
{
    if (!Counsel)
        return false;
    const int CA = FindCAIndex(Counsel->Description());
    if (CA < 0)
        return false;
    for (const TAttendance* A : kr::ItemsOf<TAttendance>(FPendingAtts.get())) {
        if (A->CounselAssignmentIndex() == CA)
            return true;
        for (const TDisbursement* D : kr::ItemsOf<TDisbursement>(A->Disbursements()))
            if (D->CounselAssignmentIndex() == CA)
                return true;
    }
    // Pending disbursements that hang on no attendance are kept in a list of their own.
    for (const TDisbursement* D : kr::ItemsOf<TDisbursement>(FPendingDisbs.get()))
        if (D->CounselAssignmentIndex() == CA)
            return true;
    return false;
}

bool TBill::CounselHasWorkRC(const QString& CounselName, int RateClass, bool Exporting) const
{
    bool Result = false;
    // Result is carried from part to part: a part that gets it as true leaves it true and asks no
    // further lists, so one hit anywhere decides.
    for (const TPart* Part : kr::PartsOf(*FParts))
        Part->CounselHasWorkRC(Result, CounselName, RateClass, Exporting);
    return Result;
}

bool TBill::CounselHasNonRCWork(const QString& CounselName) const
{
    // Non-RC work is the counsel figure of an enabled summary assessment, which is asked for
    // without a rate class; see the part's method.
    for (const TPart* Part : kr::PartsOf(*FParts))
        if (Part->CounselHasNonRCWork(CounselName))
            return true;
    return false;
}

bool TBill::CategoryHasNonRCWork(const QString& CategoryName) const
{
    for (const TPart* Part : kr::PartsOf(*FParts))
        if (Part->CategoryHasNonRCWork(CategoryName))
            return true;
    return false;
}

bool TBill::CategoryHasWork(const QString& CategoryName) const
{
    // Asks about exported work (true) under the fee earner's main category, not the Sch one
    // (false).
    for (const TPart* Part : kr::PartsOf(*FParts))
        if (Part->CategoryHasWork(CategoryName, true, false))
            return true;
    return false;
}

bool TBill::HasLACounselFees(bool Exporting)
{
    CounselEventChecks Checks;
    // The plan is asked only for an export. With no plan, or a plan of another class, both kinds
    // of event are checked.
    if (Exporting && FCaseDetails)
        if (const auto* Plan = dynamic_cast<const TCasePlanCounselEvents*>(FCaseDetails->CasePlan())) {
            Checks.Junior = !Plan->JuniorCounselEventsBillAsSolicitor();
            Checks.Leader = !Plan->LeadingCounselEventsBillAsSolicitor();
        }
    for (int i = 0; i < FCounsel->Count(); ++i)
        if (auto* C = AssignmentsItemAt<TCounsel>(FCounsel.get(), i);
            C && C->CLS() && CounselHasWork(C, Exporting, Checks.Junior, Checks.Leader))
            return true;
    return false;
}

bool TBill::HasLeadingCounsel() const
{
    for (int i = 0; i < FCounsel->Count(); ++i)
        if (const auto* C = AssignmentsItemAt<TCounsel>(FCounsel.get(), i); C && C->Leader())
            return true;
    return false;
}

bool TBill::HasCLSCategories() const
{
    for (int i = 0; i < FCategories->Count(); ++i)
        if (const TCategory* Cat = CategoryAt(i); Cat && Cat->CLS())
            return true;
    return false;
}

bool TBill::HasIPCategories() const
{
    for (int i = 0; i < FCategories->Count(); ++i)
        if (const TCategory* Cat = CategoryAt(i); Cat && !Cat->CLS())
            return true;
    return false;
}

TRatesClass* TBill::RatesFromFE(const QString& FEName, int PartIndex, bool Sch) const
{
    return RatesFromFE(FeeEarner(FEName), PartIndex, Sch);
}

TRatesClass* TBill::RatesFromFE(const TFeeEarner* FE, int PartIndex, bool Sch) const
{
    if (!FE)
        return nullptr;
    // The category position doubles as the position of the rate line in the part, so FindRates
    // needs nothing else; a position outside the part's rates gives null.
    return FindRates(PartIndex, Sch ? FE->SchCategoryIndex() : FE->CategoryIndex());
}

// Has-work questions of the part

bool TPart::FeeEarnerActive(const TFeeEarner* FE, bool Exporting) const
{
    const auto* Bill = dynamic_cast<const TBill*>(const_cast<TPart*>(this)->FindOwner(u"TBill"));
    if (!FE || !Bill)
        return false;
    // Steps ask by assignment position while party work and the other lists ask by name. A fee
    // earner with no assignment therefore skips the steps but is still looked for by name below.
    const int WA = Bill->FindWAIndex(Bill->FeeEarners()->IndexOf(FE));
    if (WA >= 0)
        for (const TProceduralStep* Step : kr::StepsOf(*this))
            if (Step->HasWork(WA, Exporting))
                return true;
    const QString& Name = FE->Description();
    for (const TPartyWork* PW : kr::PartyWorksOf(*this))
        if (PW->HasWorkForFeeEarner(Name, Exporting))
            return true;
    for (const TAttendanceList* List : kr::OtherAttsOf(*this))
        if (List->HasWorkForFeeEarner(Name, Exporting))
            return true;
    return false;
}

// Result is both input and answer: each list is asked only while it is false, and a true handed in
// is never turned back.
void TPart::CounselHasWorkRC(bool& Result, const QString& CounselName, int RateClass, bool Exporting) const
{
    // Disbursement lists are asked without a rate class, and counsel's fees among them count as
    // preparation. With rcTC, say, no disbursement list is asked.
    const bool Prep = RateClass == rcPreparation;
    for (const TProceduralStep* Step : kr::StepsOf(*this)) {
        if (Result)
            return;
        // Steps under summary assessment are left to CounselHasNonRCWork, which looks at their
        // single counsel figure instead of their attendances.
        if (Step->SummaryAssessmentEnabled())
            continue;
        Step->Attendances()->CounselHasWorkRC(Result, CounselName, RateClass, Exporting);
        if (!Result && Prep)
            Result = Step->Disbursements()->HasCounselWork(CounselName, Exporting);
    }
    if (!Result && Prep)
        Result = FMiscDisbs->HasCounselWork(CounselName, Exporting);
    // The casts give both pointers one type, which the braced list needs; either may be null and
    // is then passed over.
    for (const TAttendanceList* List : {static_cast<const TAttendanceList*>(FDocuments.get()),
                                        static_cast<const TAttendanceList*>(TWAttendances())})
        if (!Result && List)
            List->CounselHasWorkRC(Result, CounselName, RateClass, Exporting);
    for (const TPartyWork* PW : kr::PartyWorksOf(*this)) {
        if (Result)
            return;
        // Reached only with Result false, so the plain assignment cannot wipe out an earlier hit.
        if (Prep)
            Result = PW->Disbursements()->HasCounselWork(CounselName, Exporting);
        for (const TAttendanceList* List : {PW->Attendances(), PW->LongTelephoneCalls(), PW->LongLetters(),
                                            PW->LongEmails(), PW->LongLettersIn(), PW->Preparation(),
                                            PW->MiscellaneousAttendances()})
            if (!Result && List)
                List->CounselHasWorkRC(Result, CounselName, RateClass, Exporting);
    }
    if (const TAttendanceList* Costs = CostsAtts(); !Result && Costs)
        Costs->CounselHasWorkRC(Result, CounselName, RateClass, Exporting);
    if (const TDisbursementList* Costs = CostsDisbs(); !Result && Prep && Costs)
        Result = Costs->HasCounselWork(CounselName, Exporting);
}

bool TPart::CounselHasNonRCWork(const QString& CounselName) const
{
    const auto* Bill = dynamic_cast<const TBill*>(const_cast<TPart*>(this)->FindOwner(u"TBill"));
    if (!Bill)
        return false;
    // The assessment counts when it is enabled, has a counsel figure other than zero and names an
    // assignment; the names are then compared ignoring case.
    for (const TProceduralStep* Step : kr::StepsOf(*this))
        if (const TSummaryAssessmentDetails* SA = Step->SummaryAssessmentDetails();
            SA && SA->Enabled() && !SA->Counsel().IsZero() && SA->CounselAssignmentIndex() >= 0
            && Bill->CounselNameFromCA(SA->CounselAssignmentIndex()).compare(CounselName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool TPart::CategoryHasNonRCWork(const QString& CategoryName) const
{
    const auto* Bill = dynamic_cast<const TBill*>(const_cast<TPart*>(this)->FindOwner(u"TBill"));
    if (!Bill)
        return false;
    // Same test as for counsel, on the profit figure, with the category taken from the work
    // assignment's fee earner.
    for (const TProceduralStep* Step : kr::StepsOf(*this))
        if (const TSummaryAssessmentDetails* SA = Step->SummaryAssessmentDetails();
            SA && SA->Enabled() && !SA->Profit().IsZero() && SA->WorkAssignmentIndex() >= 0
            && Bill->CategoryNameFromWA(SA->WorkAssignmentIndex(), false).compare(CategoryName, Qt::CaseInsensitive)
                   == 0)
            return true;
    return false;
}

// The -1 handed to the lists means any rate class. Steps are asked whether or not they have a
// summary assessment, which CategoryHasWorkRC does not do.
bool TPart::CategoryHasWork(const QString& CategoryName, bool Exporting, bool Sch) const
{
    for (const TAttendanceList* List : {static_cast<const TAttendanceList*>(FDocuments.get()),
                                        static_cast<const TAttendanceList*>(TWAttendances())})
        if (List && List->HasCategoryWork(CategoryName, -1, Exporting, Sch))
            return true;
    for (const TPartyWork* PW : kr::PartyWorksOf(*this))
        if (PW->CategoryHasWork(CategoryName, Exporting, Sch))
            return true;
    for (const TProceduralStep* Step : kr::StepsOf(*this))
        if (Step->Attendances()->HasCategoryWork(CategoryName, -1, Exporting, Sch))
            return true;
    const TAttendanceList* Costs = CostsAtts();
    return Costs && Costs->HasCategoryWork(CategoryName, -1, Exporting, Sch);
}

bool TPart::CategoryHasWorkRC(const QString& CategoryName, int RateClass, bool Exporting, bool Sch) const
{
    auto Counts = [&](const TAttendanceList* List) {
        // -1 means "any rate class" to HasCategoryWork, none here.
        return List
               && (RateClass == -1 ? List->CategoryRCCount(CategoryName, RateClass, Exporting, Sch) > 0
                                   : List->HasCategoryWork(CategoryName, RateClass, Exporting, Sch));
    };
    if (Counts(FDocuments.get()) || Counts(TWAttendances()))
        return true;
    for (const TPartyWork* PW : kr::PartyWorksOf(*this))
        for (const TAttendanceList* List : PW->AttendanceLists())
            if (Counts(List))
                return true;
    for (const TProceduralStep* Step : kr::StepsOf(*this))
        if (!Step->SummaryAssessmentEnabled() && Counts(Step->Attendances()))
            return true;
    return Counts(CostsAtts());
}

// Gathers the lists that CategoryHasWorkRC walks, with the same steps left out, so a list added to
// one belongs in the other. The pointers are borrowed: they hold only while the part keeps its
// lists.
std::vector<const TAttendanceList*> TPart::WorkRateClassLists() const
{
    std::vector<const TAttendanceList*> Lists;
    auto Add = [&](const TAttendanceList* List) {
        if (List)
            Lists.push_back(List);
    };
    Add(FDocuments.get());
    Add(TWAttendances());
    for (const TPartyWork* PW : kr::PartyWorksOf(*this))
        for (const TAttendanceList* List : PW->AttendanceLists())
            Add(List);
    for (const TProceduralStep* Step : kr::StepsOf(*this))
        if (!Step->SummaryAssessmentEnabled())
            Add(Step->Attendances());
    Add(CostsAtts());
    return Lists;
}

uint32_t TPart::CategoryWorkRateClasses(const QString& CategoryName, bool Exporting, bool Sch) const
{
    // Each list answers with a set of bits and the sets are joined, so 0 means no list had work of
    // the category.
    uint32_t Classes = 0;
    for (const TAttendanceList* List : WorkRateClassLists())
        Classes |= List->CategoryWorkRateClasses(CategoryName, Exporting, Sch);
    return Classes;
}

// Rates shared between parts: whether a rate line matters to any part
// that uses it.

uint32_t TPart::CategoryWorkRateClassesInUsingParts(const QString& CatName, bool Exporting, bool Schedule) const
{
    // This part is asked on its own account first, because PartsUsingRates leaves it out.
    uint32_t Classes = CategoryWorkRateClasses(CatName, Exporting, Schedule);
    for (const TPart* Other : PartsUsingRates())
        Classes |= Other->CategoryWorkRateClasses(CatName, Exporting, Schedule);
    return Classes;
}

// One walk over the lists gathers the classes by category, where
// CategoryWorkRateClassesInUsingParts needs a walk for each name.
TCategoryRateClasses TPart::CategoriesWorkRateClassesInUsingParts(bool Exporting, bool Schedule) const
{
    TCategoryRateClasses Classes;
    std::vector<const TPart*> Parts = PartsUsingRates();
    Parts.insert(Parts.begin(), this);
    for (const TPart* P : Parts)
        for (const TAttendanceList* List : P->WorkRateClassLists())
            List->AddCategoriesWorkRateClasses(Classes, Exporting, Schedule);
    return Classes;
}

// A part shares the rates when it is set to use another part's and the list it uses is this very
// one: the addresses are compared, not the figures. A part outside any bill has no users.
std::vector<const TPart*> TPart::PartsUsingRates() const
{
    std::vector<const TPart*> Using;
    const auto* Bill = dynamic_cast<const TBill*>(const_cast<TPart*>(this)->FindOwner(u"TBill"));
    if (!Bill)
        return Using;
    for (const TPart* Other : kr::PartsOf(*Bill->Parts()))
        if (Other != this && Other->UsesRatesFromAnotherPart() && Other->UsingRates() == FRates.get())
            Using.push_back(Other);
    return Using;
}

bool TPart::CategoryHasWorkInUsingParts(const QString& CategoryName, bool Exporting, bool Sch) const
{
    if (CategoryHasWork(CategoryName, Exporting, Sch))
        return true;
    const auto* Bill = dynamic_cast<const TBill*>(const_cast<TPart*>(this)->FindOwner(u"TBill"));
    if (!Bill)
        return false;
    // The sharing test is that of PartsUsingRates, made inline so that the search ends at the
    // first part with work.
    for (const TPart* Other : kr::PartsOf(*Bill->Parts()))
        if (Other != this && Other->UsesRatesFromAnotherPart() && Other->UsingRates() == FRates.get()
            && Other->CategoryHasWork(CategoryName, Exporting, Sch))
            return true;
    return false;
}

bool TPart::CategoryHasWorkInUsingPartsRC(const QString& CatName, TRateClass RC, bool Exporting, bool Schedule) const
{
    if (CategoryHasWorkRC(CatName, RC, Exporting, Schedule))
        return true;
    const auto* Bill = dynamic_cast<const TBill*>(const_cast<TPart*>(this)->FindOwner(u"TBill"));
    if (!Bill)
        return false;
    for (const TPart* Other : kr::PartsOf(*Bill->Parts()))
        if (Other != this && Other->UsesRatesFromAnotherPart() && Other->UsingRates() == FRates.get()
            && Other->CategoryHasWorkRC(CatName, RC, Exporting, Schedule))
            return true;
    return false;
}

// Counts the rate lines whose category has work in this part. A line without a category is passed
// over, and parts that borrow these rates do not add to the count.
int TPart::ActualRatesCount(bool Exporting) const
{
    int Count = 0;
    for (int i = 0; i < FRates->Count(); ++i)
        if (const auto* R = dynamic_cast<const TRates*>(FRates->GetItem(i));
            R && R->Category() && CategoryHasWork(R->Category()->Description(), Exporting, false))
            ++Count;
    return Count;
}

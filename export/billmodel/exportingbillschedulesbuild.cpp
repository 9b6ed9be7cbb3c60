// Building the bill schedules: the bill parts and their phase lines, the
// routing of every work record to a row of its part, procedural steps and
// the chronology, the per-part details, and the legal-aid schedule made from
// the finished bill.

#include "export/billmodel/exportingbillschedules.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/casefile/current.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/krlist.h"
#include "core/framework/ownercast.h"
#include "core/work/costs.h"
#include "core/work/partywork.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillcontainer.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/billmodel/partyworklines.h"
#include "export/model/fedlist.h"

namespace {

// Membership here sends a kind down the party-work route of TargetList. A kind added here without
// a case of its own in the switch there lands in Routines(), as the standard telephone and letter
// kinds do.
bool IsPartyWorkKind(TkrDataType DT)
{
    switch (DT) {
    case dtPartyWorkAtts:
    case dtPartyWorkLongTCs:
    case dtPartyWorkMisc:
    case dtPartyWorkROutines:
    case dtPartyWorkDisbs:
    case dtPartyWorkLongLOs:
    case dtPartyWorkLongEOs:
    case dtPartyWorkLongLIs:
    case dtPartyWorkPrep:
    case dtPartyWorkStandardTCs:
    case dtPartyWorkStandardLOs:
    case dtPartyWorkStandardEOs:
    case dtPartyWorkStandardRLOs:
    case dtPartyWorkStandardLIs: return true;
    default: return false;
    }
}

// The work assignment of a record: an attendance's own, a routine item's,
// a disbursement's owning attendance's; -1 otherwise.
int WorkAssignmentOf(TGridItem* Work)
{
    if (auto* A = kr::OwnerCast<TKRTimedAttendance>(Work))
        return A->WorkAssignmentIndex();
    // A disbursement has no assignment of its own, so it is placed by the attendance that owns it;
    // one without such an owner falls through to -1.
    if (kr::OwnerCast<TDisbursement>(Work))
        if (auto* Owner = kr::OwnerCast<TKRTimedAttendance>(Work->FindOwner(u"TAttendance")))
            return Owner->WorkAssignmentIndex();
    // TargetList takes a negative assignment to mean no category and no fee earner, and skips both
    // lookups.
    return -1;
}

} // namespace

// The bill part and its phase lines

std::unique_ptr<TExportingPart> TExportingBillSchedules::CreatePart(TGridItem* Pt)
{
    auto Part = std::make_unique<TExportingBillPart>(this);
    Part->SetPartsByPhase(PartsByPhase());
    // Anything other than a TPart still yields an export part, but one without narrative
    // assignment, schedule flag or phase lines.
    if (auto* BillPart = kr::OwnerCast<TPart>(Pt)) {
        const TPartExportSettings* S = BillPart->Options()->ExportSettings();
        Part->SetPartNarrativeAssignment(S->BillPartNarrativeAssignment());
        // A ctCLS part is never given the flag here, in keeping with ConvertToCLSSchedule, which
        // converts only parts of other claim types.
        if (BillPart->ExportingClaimType() != ctCLS)
            Part->SetInCLSSchedule(S->BillCLSSchedule());
        // The phase lines are copied from the phase summary's rows, so those rows must exist
        // before the first part is created. With no rows the part gets no phase lines.
        if (PartsByPhase() == pbpBill)
            AddPhaseLines(Part.get());
    }
    return Part;
}

void TExportingBillSchedules::AddPhaseLines(TExportingBillPart* Part)
{
    TExportingBill* Doc = Bill();
    TExportingList* Phases = Part->Phases();
    const int Rows = PhaseSummaryCount();
    for (int i = 0; i < Rows; ++i) {
        const TBillPhaseSummaryItem* Row = PhaseSummaryRow(i);
        if (!Row)
            continue;
        // Each line takes the next number of the bill document as its natural order; without an
        // owning bill they all get 0.
        const int32_t N = Doc ? Doc->NextConsecutiveNumber() : 0;
        auto* Line = Phases->Append(std::make_unique<TExportingBillPhase>(Part, N, Phases, dtFiles));
        Line->SetPhaseID(Row->PhaseID());
        Line->SetDescription(Row->PhaseName());
        Line->SetBudget(Row->Budget());
        // The unassigned phase ends the list and takes the last letter.
        Line->SetSubPartNo(NumberToLetters(Row->PhaseID() != 0 ? i : Rows, true));
    }
    // The letters were given by row, so the move relies on phase 0 being the first row. With four
    // rows the numbers turned into letters are 4, 1, 2, 3, and moving the first line to the end
    // puts them in the order 1, 2, 3, 4. A single line stays where it is.
    if (Phases->Count() > 1)
        Phases->MoveItem(0, Phases->Count() - 1, false);
}

std::unique_ptr<TExportingSchItem> TExportingBillSchedules::CreateLine(TGridObject* Parent, int32_t NaturalOrder,
                                                                       TGridList* ParentList, TkrDataType DT)
{
    // A new line belongs to what owns its list: the part, a procedural-step
    // line, a party-work or category line, a container line.
    TGridObject* Owner = ParentList && ParentList->Parent() ? ParentList->Parent() : Parent;
    // The Parent passed in serves only when there is no list, or when the list has no parent.
    return std::make_unique<TExportingBillSchItem>(Owner, NaturalOrder, ParentList, DT);
}

// Routing a work record

TGridList* TExportingBillSchedules::TargetList(TExportingPart* EP, TkrDataType ListDataType, TGridItem* Work,
                                               TRateClass RC, TGridObject*& EP2)
{
    // What was found for an earlier record of the list being fed stands
    // for this one (see below).
    kr::exportmodel::TFedList* Fed = kr::exportmodel::TFedList::Holding(Work);
    // A kept target holds both results, the list and the part it belongs to, so EP2 has to be set
    // here as well before returning.
    if (const auto* Kept = Fed ? Fed->KeptTarget(this, EP, ListDataType) : nullptr) {
        EP2 = Kept->ListPart;
        return Kept->List;
    }
    auto* Part = kr::OwnerCast<TExportingBillPart>(EP);
    if (!Part)
        return TExportingSchedules::TargetList(EP, ListDataType, Work, RC, EP2);
    // EP2 tells the caller which part owns the returned list: the whole part, unless a phase
    // sub-part replaces it below.
    EP2 = EP;
    TkrDataType DT = ListDataType;
    // An embedded disbursement is routed by the kind of the list that its holder sits in. One held
    // by an attendance of a dtProcStepAtts list therefore goes where the attendance goes, to the
    // step row's Items() and not its Disbs(). ListDataType is left as it was, because the phase
    // and row lookups and the kept targets go by the original kind.
    if (DT == dtEmbeddedDisbs)
        if (TGridObject* Holder = Work ? Work->ParentObject() : nullptr)
            if (auto* List = kr::OwnerCast<TkrList>(Holder->ParentContainer()))
                DT = List->ListType();
    TExportingBillPart* Target = Part;
    if (PartsByPhase() == pbpBill) {
        // Each record finds its own phase, so two records of one list may end in different
        // sub-parts. That is why no target is kept below for a bill grouped by bill phase. A
        // record without a sub-part gets no list.
        Target = Part->FindPhasePart(ListDataType, Work);
        if (!Target)
            return nullptr;
        EP2 = Target;
    }
    const TExportingBill* Doc = Bill();
    // Under this option only attendances of advocacy steps get a list; a step's own disbursements
    // are turned away with everything else. Disbursements embedded in such attendances still pass,
    // because DT was resolved to the holder's kind above.
    const bool AdvocacyOnly = Doc && Doc->FFF() && Doc->FFFAdvOnly();
    if (AdvocacyOnly && DT != dtProcStepAtts)
        return nullptr;

    if (DT == dtProcStepAtts || DT == dtProcStepDisbs) {
        // While a list is being fed, its step is taken from the feed, which spares a climb through
        // the owners for each record.
        auto* Step = Fed ? Fed->Step()
            : Work       ? kr::OwnerCast<TProceduralStep>(Work->FindOwner(TProceduralStep::StaticClass()))
                         : nullptr;
        if (!Step || (AdvocacyOnly && !Step->IsAdvocacy()))
            return nullptr;
        TExportingBillProcSchItem* Line = Target->FindProc(Step);
        if (!Line)
            return nullptr;
        TGridList* List = DT == dtProcStepAtts ? Line->Items() : Line->Disbs();
        // Every record of a step's list goes to the step's row (unless the
        // part is split by phase, where each record finds its phase): the
        // row's list is kept for the list's other records.
        if (Fed && PartsByPhase() != pbpBill)
            Fed->KeepTarget({this, EP, ListDataType, List, EP2});
        return List;
    }
    if (IsPartyWorkKind(DT)) {
        auto* PW = Fed ? Fed->PartyWork()
            : Work     ? kr::OwnerCast<TPartyWork>(Work->FindOwner(TPartyWork::StaticClass()))
                       : nullptr;
        if (!PW || !PW->Party())
            return nullptr;
        // The party's row, and within it the row of the record's category
        // or fee earner: the same for every record of the list, or of the
        // list's records of one assignment, and kept for them.
        const bool Keep = Fed && PartsByPhase() != pbpBill;
        // A party's disbursements lie on the party's row itself, not under a category or fee
        // earner, so this comes before the assignment is worked out and one kept target serves the
        // whole list.
        if (DT == dtPartyWorkDisbs) {
            TExportingBillPartyWorkSchItem* Line = Target->FindPartyWork(PW, ListDataType);
            if (Line && Keep)
                Fed->KeepTarget({this, EP, ListDataType, Line->Disbs(), EP2});
            return Line ? Line->Disbs() : nullptr;
        }
        const auto* Owner = Fed ? Fed->Bill() : kr::OwnerCast<TBill>(PW->FindOwner(TBill::StaticClass()));
        if (!Owner)
            return nullptr;
        // Records of one list can have different assignments, so the target is kept per
        // assignment. Kept for the list alone, the first record's row would take the work of every
        // other category and fee earner.
        const int WA = WorkAssignmentOf(Work);
        if (const auto* Kept = Keep ? Fed->KeptTarget(this, EP, ListDataType, WA) : nullptr) {
            EP2 = Kept->ListPart;
            return Kept->List;
        }
        TCategory* Cat = WA < 0 ? nullptr : Fed ? Fed->Category(WA, false) : Owner->CategoryFromWA(WA, false);
        TFeeEarner* FE = WA < 0 ? nullptr : Fed ? Fed->FeeEarner(WA) : Owner->FeeEarnerFromWA(WA);
        // With no assignment both Cat and FE are null, and the row is still asked for, by party
        // alone.
        TExportingBillPartyCatSchItem* Line = Target->FindPartyCat(PW, Cat, FE, ListDataType);
        if (!Line)
            return nullptr;
        TGridList* List = nullptr;
        switch (DT) {
        case dtPartyWorkAtts: List = Line->Items(); break;
        case dtPartyWorkLongTCs: List = Line->LongTCs(); break;
        case dtPartyWorkMisc: List = Line->MiscAtts(); break;
        case dtPartyWorkLongLOs: List = Line->LongLOs(); break;
        case dtPartyWorkLongEOs: List = Line->LongEOs(); break;
        case dtPartyWorkLongLIs: List = Line->LongLIs(); break;
        case dtPartyWorkPrep: List = Line->Preparation(); break;
        // Takes the routine items and the five standard kinds. Disbursements have already returned
        // above.
        default: List = Line->Routines(); break;
        }
        if (Keep)
            Fed->KeepTarget(WA, {this, EP, ListDataType, List, EP2});
        return List;
    }
    // These kinds have one row for each bill part and kind. Of the four only dtCostsDisbs goes to
    // the row's disbursements; the others go to its items.
    if (DT == dtDocuments || DT == dtTWAtts || DT == dtCostsAtts || DT == dtCostsDisbs) {
        auto* BillPart = Fed ? Fed->Part()
            : Work           ? kr::OwnerCast<TPart>(Work->FindOwner(TPart::StaticClass()))
                             : nullptr;
        TExportingBillContainerItem* Line = BillPart ? Target->FindEBCItem(BillPart, DT) : nullptr;
        if (!Line)
            return nullptr;
        // As a step's list: every record goes to the bill part's row.
        TGridList* List = DT == dtCostsDisbs ? Line->Disbs() : Line->Items();
        if (Fed && PartsByPhase() != pbpBill)
            Fed->KeepTarget({this, EP, ListDataType, List, EP2});
        return List;
    }
    // Miscellaneous disbursements need no row: they go straight into the list of the part, or of
    // the phase sub-part found above.
    if (DT == dtMiscDisbs)
        return Target->MiscDisbs();
    // The base class gets the part and kind as they came in, so an embedded disbursement whose
    // holder's list could not be found arrives there still as dtEmbeddedDisbs.
    return TExportingSchedules::TargetList(EP, ListDataType, Work, RC, EP2);
}

// Procedural steps, details, assessment

bool TExportingBillSchedules::AddProc(TGridItem* Ob)
{
    // The base class runs first for every step, even one turned down below; its answer is returned
    // only when the step has no bill part.
    const bool Base = TExportingSchedules::AddProc(Ob);
    auto* Step = kr::OwnerCast<TProceduralStep>(Ob);
    auto* BillPart = Step ? kr::OwnerCast<TPart>(Step->FindOwner(TPart::StaticClass())) : nullptr;
    if (!BillPart)
        return Base;
    const TExportingBill* Doc = Bill();
    bool Wanted = true;
    if (Doc) {
        // The first test that fits decides alone. A step with both a summary assessment and an
        // enabled FAS is thus judged by WantIP and never by WantCLS.
        if (Step->SummaryAssessmentEnabled())
            Wanted = Doc->WantIP();
        else if (Step->FAS() && Step->FAS()->GetFASEnabled())
            Wanted = Doc->WantCLS();
        else if (Step->ProcType() != stNoAttendance) {
            // A step claimed as ctAll falls to the default and stays wanted, as does a
            // stNoAttendance step, which never reaches this switch.
            switch (Step->IncludedWorkIs()) {
            case ctIP: Wanted = Doc->WantIP(); break;
            case ctCLS: Wanted = Doc->WantCLS(); break;
            default: break;
            }
        }
    }
    if (!Wanted)
        return false;
    auto* EP = kr::OwnerCast<TExportingBillPart>(FindPart(BillPart, dtProcSteps, false, true));
    if (!EP)
        return false;
    TExportingBillProcSchItem* Line = EP->FindProc(Step);
    // The copies are made from the step's row, so the row must be found first. In a split bill a
    // ctAll step reached through its ctCLS part is not copied, so that part adds nothing to the
    // chronology for it.
    if (PartsByPhase() == pbpBill && Doc && Doc->ShowChronology() && Line &&
        !(Doc->SplitCLSIP() && Step->IncludedWorkIs() == ctAll && EP->EffectiveClaimType() == ctCLS)) {
        TExportingBill* D = Bill();
        // One number is drawn for both copies, so the step has the same natural order in its part
        // and in the chronology.
        const int32_t N = D->NextConsecutiveNumber();
        auto* InPart = EP->ProcSteps()->Append(
            std::make_unique<TExportingBillProcSchItem>(EP, N, EP->ProcSteps(), dtProcSteps));
        InPart->Assign(Line, true);
        auto* InChronology = FChronology->Append(
            std::make_unique<TExportingBillProcSchItem>(EP, N, FChronology.get(), dtProcSteps));
        InChronology->Assign(Line, true);
    }
    return Line != nullptr;
}

// Only marks the export part; no row is made here. A part without costs, or whose costs have no
// assessment attended, is left alone.
void TExportingBillSchedules::AddAssessment(TGridItem* BillPart)
{
    auto* Pt = kr::OwnerCast<TPart>(BillPart);
    if (!Pt || !Pt->Costs() || !Pt->Costs()->AttendingAssessment())
        return;
    if (auto* EP = kr::OwnerCast<TExportingBillPart>(FindPart(Pt, dtFiles, false, true)))
        EP->SetAttendingAssessment(true);
}

// The legal-aid schedule

void TExportingBillSchedules::ConvertToCLSSchedule()
{
    // Made afresh: a second schedule of the same bill must not find the
    // parts of the first.
    FCLSScheduleParts->Clear();
    // Grows in step with FCLSScheduleParts: entry k is the bill's part from which schedule part k
    // was made. The item numbers at the end are matched by this.
    std::vector<TExportingBillPart*> Converted;
    for (int i = 0; i < PartCount(); ++i) {
        auto* From = kr::OwnerCast<TExportingBillPart>(Part(i));
        if (!From || From->ClaimType() == ctCLS || !From->InCLSSchedule())
            continue;
        // Made directly and not through CreatePart, so no phase lines are added from the summary;
        // the content comes from the finished part. The grouping is set before the conversion.
        auto* To = FCLSScheduleParts->Append(std::make_unique<TExportingBillPart>(this));
        To->SetPartsByPhase(PartsByPhase());
        To->ConvertToCLSSchedule(From);
        Converted.push_back(From);
    }
    const TExportingBill* Doc = Bill();
    if (Doc && Doc->RatesInCLSSch())
        if (TBill* Owner = Current->Bill()) {
            const bool Split = Doc->WantCLS() && Doc->WantIP() && Doc->SplitCLSIP();
            for (int i = 0; i < Owner->Parts()->Count(); ++i) {
                auto* Pt = kr::OwnerCast<TPart>(Owner->Parts()->GetItem(i));
                if (!Pt || !Pt->Exporting() || Pt->Options()->ExportSettings()->BillExport() == etNotExported)
                    continue;
                const TClaimType Was = Pt->ExportingClaimType();
                // In a split bill the ctCLS parts were not converted above, so a bill part now
                // exporting as ctCLS is looked up as ctIP to find its schedule part.
                if (Split && Was == ctCLS)
                    Pt->SetExportingClaimType(ctIP);
                if (TExportingPart* EP = FindPart(Pt, dtFiles, false, false))
                    EP->AddRates(Pt, true);
                // The claim type was changed on the bill's own record, so it is put back whether
                // or not a schedule part was found.
                Pt->SetExportingClaimType(Was);
            }
        }
    // The schedule's phases gather their own figures in the phase summary;
    // the scope of the schedule puts the bill's back.
    if (PartsByPhase() == pbpBill)
        for (int i = 0; i < PhaseSummaryCount(); ++i)
            if (TBillPhaseSummaryItem* Row = PhaseSummaryRow(i))
                Row->SetFigures({});
    // Comes after the rates are added and the phase figures emptied; otherwise the schedule's
    // phase values would be added to those of the bill. The costs draftsman's fees are left out.
    Calculate(false, dtFiles);
    // The schedule repeats the bill's item numbers.
    for (size_t k = 0; k < Converted.size(); ++k) {
        auto* To = FCLSScheduleParts->IndexInRange(int(k))
                       ? kr::OwnerCast<TExportingBillPart>(FCLSScheduleParts->GetItem(int(k)))
                       : nullptr;
        if (!To)
            continue;
        TExportingList* From = Converted[k]->WorkDoneList();
        TExportingList* Into = To->WorkDoneList();
        // Rows are matched by position, so the numbers are right only while the converted part
        // keeps the row order of its source. Copying stops at the shorter list.
        for (int j = 0; j < From->Count() && j < Into->Count(); ++j) {
            auto* Source = kr::OwnerCast<TExportingSchItem>(From->GetItem(j));
            auto* Target = kr::OwnerCast<TExportingSchItem>(Into->GetItem(j));
            if (Source && Target)
                Target->SetStoredItemNumber(Source->StoredItemNumber());
        }
    }
}

// One part that needs them is enough; a bill without parts needs none.
bool TExportingBillSchedules::NeedsDocumentsSchedules() const
{
    for (int i = 0; i < PartCount(); ++i)
        if (auto* P = kr::OwnerCast<TExportingBillPart>(Part(i)); P && P->NeedsDocumentsSchedules())
            return true;
    return false;
}

bool TExportingBillSchedules::CanShowFixedFee() const
{
    // The nature of proceedings of the care proceedings of 2007.
    constexpr uint8_t Care2007 = 1;
    // A single part of this nature lets the whole bill show the fixed fee.
    for (int i = 0; i < PartCount(); ++i)
        if (Part(i)->NatureOfProceedings() == Care2007)
            return true;
    return false;
}

void TExportingBillSchedules::CreateEnhAndSummaries()
{
    for (int i = 0; i < PartCount(); ++i) {
        auto* P = kr::OwnerCast<TExportingBillPart>(Part(i));
        if (!P)
            continue;
        // The lines must be made where the work lies. Without bill phases that is the part itself;
        // with them TargetList has put the work into the sub-parts, so the part as a whole gets
        // none.
        if (PartsByPhase() != pbpBill) {
            P->CreateEnhAndSummaries();
            continue;
        }
        // A phase may lack some of its three sub-parts, and those are passed over.
        for (int j = 0; j < P->Phases()->Count(); ++j)
            if (auto* Phase = kr::OwnerCast<TExportingBillPhase>(P->Phases()->GetItem(j)))
                for (TExportingBillPart* Sub : {Phase->IncurredPart(), Phase->AnticipatedPart(), Phase->NonBudgetedPart()})
                    if (Sub)
                        Sub->CreateEnhAndSummaries();
    }
}

/*
 * Builds the schedules of an electronic bill from a bill and makes their figures agree with it.
 * Bill parts are first gathered into part references by export part number, and the lines, people,
 * assessment rows and notes made later look their reference up, so CreatePartRefs has to run
 * first. Calculate then states the fees and limits of the claim on the lines, places the odd pence
 * on chosen lines, totals the result and builds the summaries from it. A pass first resets what an
 * earlier one left on the lines, because Calculate can run twice. Lines created here go into the
 * first export part, whichever reference they belong to.
 */
#include "export/billmodel/ebillschedules.h"

#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/classinfo.h"
#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/ownercast.h"
#include "core/framework/prompt.h"
#include "core/framework/sharepence.h"
#include "core/framework/texthelpers.h"
#include "core/model/krdate.h"
#include "core/calc/calchelpers.h"
#include "core/calc/totals/calctotals.h"
#include "core/calc/totals/draftsmanfeeclaim.h"
#include "core/work/attendance.h"
#include "core/work/costs.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/limitation.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "core/work/vat.h"
#include "export/billmodel/ebilllines.h"
#include "export/billmodel/enginetotals.h"
#include "export/billmodel/ebillpart.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/jbill.h"
#include "export/model/successfeeline.h"
#include "export/billmodel/jbillsort.h"
#include "export/options/billexportoptions.h"
#include "export/model/exportingdocument.h"
#include "core/framework/tokens.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace {


// Ids that differ in case alone count as the same, so UniqueLTM will not give out "ab1" beside
// "AB1".
bool ScheduleSameText(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

TBill* SchedulesBill(TGridItem* Ob) { return kr::OwnerCast<TBill>(Ob); }

// Null stands for "no success fee": a null bill, a negative index (a part with no fee assigned)
// and an index past the end all give it, so callers test the result and not the index.
TSuccessFee* SuccessFeeAt(const TBill* Bill, int32_t Index)
{
    if (!Bill || Index < 0 || Index >= Bill->SuccessFees()->Count())
        return nullptr;
    return kr::OwnerCast<TSuccessFee>(Bill->SuccessFees()->GetItem(Index));
}

// The number on which bill parts merge. CreatePartRefs and FindPartRef both read it here, and they
// have to agree, or a part would not find the reference made for it.
int32_t JBillPartNo(const TPart* Pt) { return Pt->Options()->ExportSettings()->Committed().JBillActualExportPart; }

// A phrase of the options evaluated for a line, as plain text.
QString PhraseFor(TExportPhrase* Phrase, TExportingSchItem* Line)
{
    // A phrase that is not set gives an empty text, so CalculateCDFees can pass null when there
    // are no options or the fee type has no phrase.
    if (!Phrase)
        return {};
    TkrObjTokenData Data(Line);
    return EvaluatePhrasePlain(nullptr, Phrase, &Data);
}

} // namespace

const TkrClassInfo& TJBillSchedules::StaticClass()
{
    return kr::ClassInfoFor<TJBillSchedules, TExportingSchedules>("TJBillSchedules");
}
const TkrClassInfo& TJBillSchedules::ClassType() const { return StaticClass(); }

// The lists are owned here and have this object as their parent. Clear empties them without
// replacing them, so a pointer to a list stays good for the life of the schedules, while pointers
// to its rows do not.
TJBillSchedules::TJBillSchedules(TGridObject* aParent)
    : TExportingSchedules(aParent), FLTM(std::make_unique<TExportingList>(this)),
      FChronology(std::make_unique<TExportingList>(this)), FBudgetPhases(std::make_unique<TExportingList>(this)),
      FSAC(std::make_unique<TExportingList>(this)), FPartRefs(std::make_unique<TExportingList>(this)),
      FPhaseSummary(std::make_unique<TExportingList>(this)), FCommsSummary(std::make_unique<TExportingList>(this)),
      FActivitySummary(std::make_unique<TExportingList>(this)), FFESummary(std::make_unique<TExportingList>(this))
{
}

TJBillSchedules::~TJBillSchedules() = default;

// Null when the document is missing or is of another kind. The methods below test for that and
// mostly do nothing, or fall back on a default.
TJBill* TJBillSchedules::JBill() const { return kr::OwnerCast<TJBill>(Document()); }

bool TJBillSchedules::IsCOP() const
{
    const TJBill* B = JBill();
    return B && B->JBillType() == jbtCOP;
}

// For a Court of Protection bill the three figures are rounded one by one. With 10.004 for each,
// the printed parts are 10.00 and the total 30.00, while rounding the sum 30.012 would give 30.01.
// Other bills use the base total.
Currency TJBillSchedules::GetGrandTotal() const
{
    if (!IsCOP())
        return TExportingSchedules::GetGrandTotal();
    // Each figure keeps the pence of its lines' four decimals, which added
    // first could round the total a penny away from its printed parts.
    return RoundMoney(ActualProfit()) + RoundMoney(TotalDisbs()) + RoundMoney(VatTotal());
}

bool TJBillSchedules::BudgetHasBeenSet() const
{
    auto* Self = const_cast<TJBillSchedules*>(this);
    const auto* Bill = dynamic_cast<const TBill*>(Self->FindOwner(u"TBill"));
    return Bill && Bill->BudgetHasBeenSet();
}

// Gives null for an index out of range. AddSuccessFeeDisbs counts on this when it looks up -1
// after finding no reference.
TJBillPart* TJBillSchedules::PartRef(int Index) const
{
    return FPartRefs->IndexInRange(Index) ? kr::OwnerCast<TJBillPart>(FPartRefs->GetItem(Index)) : nullptr;
}

// Keeps the last text asked for and builds it again when the reference, its number or the count of
// references differs. The result refers to that one kept text, so a call for another reference
// overwrites it; copy it if it must last longer.
const QString& TJBillSchedules::PartRefNoText(const TJBillPart& Ref) const
{
    // The text depends on the part's number and the number of references.
    TPartRefNoText& Kept = FPartRefNoText;
    const int Count = FPartRefs->Count();
    if (Kept.Ref != &Ref || Kept.PartNo != Ref.PartNo() || Kept.RefCount != Count)
        Kept = {&Ref, Ref.PartNo(), Count, Ref.PartNoStr()};
    return Kept.Text;
}

// The part that holds the e-bill's lines. It is null until a part has been built, and the
// calculation steps that use it then return without doing anything.
TJBillPart* TJBillSchedules::FirstExportPart() const
{
    return PartCount() > 0 ? kr::OwnerCast<TJBillPart>(Part(0)) : nullptr;
}

TExportingSchedules::TSuccessFeeClaimRule TJBillSchedules::SuccessFeeClaimRule() const
{
    return &kr::BillClaimsThroughSummary;
}

const TVAT* TJBillSchedules::OwnerBillVAT() const
{
    const TBill* Bill = kr::NearestOwner<TBill>(this);
    return Bill ? Bill->VAT() : nullptr;
}

// Numbers come from one run kept by the document, so the order in which rows are created decides
// their numbers, even where they join a list later. Without a document each row gets 0.
int32_t TJBillSchedules::NextNumber()
{
    TExportingDocument* D = Document();
    return D ? D->NextConsecutiveNumber() : 0;
}

// ---- Kind of document ----------------------------------------------------------

std::unique_ptr<TExportingPart> TJBillSchedules::CreatePart(TGridItem* Pt)
{
    // The success fee percentage and the limit are copied onto the new part here. Anything that is
    // not a bill part, a part with no fee assigned or one without a limit leaves those settings as
    // the constructor made them.
    auto Part = std::make_unique<TJBillPart>(this);
    if (auto* BillPart = kr::OwnerCast<TPart>(Pt)) {
        auto* Bill = kr::OwnerCast<TBill>(BillPart->FindOwner(u"TBill"));
        if (TSuccessFee* Fee = SuccessFeeAt(Bill, BillPart->SuccessFeeAssignment()))
            Part->SetSF(Fee->Percentage());
        if (BillPart->IPLimitation() && BillPart->IPLimitation()->HasLimitation())
            Part->SetLimitation(BillPart->IPLimitation()->Amount());
    }
    return Part;
}

std::unique_ptr<TExportingSchItem> TJBillSchedules::CreateLine(TGridObject* Parent, int32_t NaturalOrder,
                                                               TGridList* ParentList, TkrDataType DT)
{
    return std::make_unique<TJBillSchItem>(Parent, NaturalOrder, ParentList, DT);
}

TkrExportOptions* TJBillSchedules::DocumentExportOptions()
{
    // The cast drops const because the base class asks for a plain pointer. It still points at the
    // shared options, so writing through it would change them for their other users too.
    return const_cast<TBillExportOptions*>(&BillExportOptions());
}

TGridList* TJBillSchedules::TargetList(TExportingPart* EP, TkrDataType, TGridItem*, TRateClass, TGridObject*& EP2)
{
    // Work of every type and rate class goes into the one list of its part; the other arguments
    // are not looked at. EP2 is set even when EP is null, so the caller never reads a stale
    // pointer.
    EP2 = EP;
    return EP ? EP->Items() : nullptr;
}

namespace {

// An attendance of a standard routine list of party work at a routine rate.
bool IsStandardRoutine(TGridItem* Work, TkrDataType DT)
{
    auto* A = kr::OwnerCast<TAttendance>(Work);
    return A && IsPartyWorkStandardList(DT) && TJBillSchItem::IsRoutineClass(A->RateClass());
}

} // namespace

// Routine attendances from the standard lists combine when the document groups standard items. If
// it does not, they follow the same switch as all other work, FGroupByActivity, which Clear sets
// back to false.
bool TJBillSchedules::WantsCombine(TPart*, TkrDataType DT, TGridItem* Work)
{
    const TJBill* Doc = JBill();
    if (IsStandardRoutine(Work, DT) && Doc && Doc->GroupStandardItems())
        return true;
    return FGroupByActivity;
}

// The order of the tests matters. CLS work is refused first, so a routine attendance that is CLS
// stays out; other standard routine attendances are then accepted without asking the base class,
// whose own tests apply to whatever is left.
bool TJBillSchedules::WantedForExport(TGridItem* Ob, TkrDataType DT)
{
    if (auto* A = kr::OwnerCast<TAttendance>(Ob)) {
        if (AttendanceIsCLS(A) || A->HasCLSDisbursements(true))
            return false;
        if (IsStandardRoutine(Ob, DT))
            return true;
    }
    if (auto* Disb = kr::OwnerCast<TDisbursement>(Ob)) {
        if (Disb->CLS())
            return false;
    } else if (kr::IsRoutineType(DT) && !kr::OwnerCast<TAttendance>(Ob)) {
        // Reached when the item is no disbursement. A routine list takes attendances alone, so
        // anything else found in one is left out.
        return false;
    }
    return TExportingSchedules::WantedForExport(Ob, DT);
}

bool TJBillSchedules::TreatEmailsAsLetters() const
{
    const TJBill* B = JBill();
    return B && B->TreatEmailsAsLetters();
}

// The part references themselves are handed over, not a copy. The list stays owned here.
TGridList* TJBillSchedules::GetTarnwickPartsList() { return FPartRefs.get(); }

TExportingTotalsItem* TJBillSchedules::FindTarnwickTotals(TExportingPart* EP, TkrObj* MyItem, TRateClass RC)
{
    auto* Part = kr::OwnerCast<TJBillPart>(EP);
    return Part ? Part->FindTarnwickTotals(MyItem, RC) : nullptr;
}

// ---- Part references -------------------------------------------------------------

bool TJBillSchedules::CreatePartRefs(TGridItem* BillOb)
{
    // Walks the bill's parts in order. The first part with a given export number creates the
    // reference, and later parts with that number are merged into it, so there is one reference
    // for each number. The result is false in one case: the user answered No to the warning at the
    // end. With no bill or document there is nothing to ask, and it returns true.
    TBill* Bill = SchedulesBill(BillOb);
    TJBill* Doc = JBill();
    if (!Bill || !Doc)
        return true;
    const bool COP = Doc->JBillType() == jbtCOP;
    bool Unsupported = false;
    for (int I = 0; I < Bill->Parts()->Count(); ++I) {
        auto* Pt = kr::OwnerCast<TPart>(Bill->Parts()->GetItem(I));
        // Parts left out here, or by the claim type test below, create no reference and add
        // nothing to one.
        if (!Pt || Pt->Excluded() || Pt->Options()->ExportSettings()->JBillExport() == etNotExported)
            continue;
        const TClaimType CT = Pt->WorkClaimType();
        if ((CT == ctIP && !Doc->WantIP()) || (CT == ctCLS && !Doc->WantCLS()))
            continue;
        const int32_t No = JBillPartNo(Pt);
        TJBillPart* Ref = nullptr;
        for (int R = 0; R < FPartRefs->Count() && !Ref; ++R)
            if (PartRef(R)->PartNo() == No)
                Ref = PartRef(R);
        const TLimitation* Lim = Pt->IPLimitation();
        // A limit counts when its amount is not zero and it is set for all bills or for the
        // electronic one. One set for another kind of bill is ignored, and brings no warning.
        const bool LimitApplies = Lim && !Lim->Amount().IsZero()
                                  && (Lim->LimitBill() == lbAll || Lim->LimitBill() == lbJBill);
        const Currency PartVat = Pt->VAT() ? Pt->VAT()->Amount() : Currency();
        TSuccessFee* Fee = SuccessFeeAt(Bill, Pt->SuccessFeeAssignment());
        if (!Ref) {
            Ref = FPartRefs->Append(std::make_unique<TJBillPart>(this));
            Ref->SetIsPartRef(true);
            Ref->SetPartNo(No);
            Ref->SetDescription(Pt->Description());
            Ref->SetAdditionalDescription(Pt->ExtraDesc());
            Ref->StartDate()->Assign(Pt->Options()->StartDate());
            Ref->EndDate()->Assign(Pt->Options()->EndDate());
            Ref->SetVatRate(PartVat);
            Ref->SetPartRefProfitPreLimitation(Currency());
            Ref->SetPartNarrativeAssignment(Pt->Options()->ExportSettings()->JBillPartNarrativeAssignment());
            Ref->SetPartNarrative(Pt->PartNarrative());
            if (LimitApplies) {
                // A Court of Protection bill can state a maximum and no other type. Another type
                // is not copied to the reference; it raises the warning instead.
                if (!COP || Lim->LimitType() == ltMaximum) {
                    Ref->SetLimitation(Lim->Amount());
                    Ref->SetLimitType(Lim->LimitType());
                } else {
                    Unsupported = true;
                }
            }
            // The fee object comes from the part that creates the reference. A later part that
            // merges in does not change it, and AddSuccessFeeDisbs searches by that object. The
            // percentage set here may be replaced by StateClaims.
            if (Fee) {
                Ref->SetSF(Fee->Percentage());
                Ref->SetSFOb(Fee);
            }
        } else {
            // "Liability" and "Quantum" become "Liability plus Quantum". If either text is empty
            // the first is kept as it is, even when it is the empty one.
            const auto Join = [](const QString& A, const QString& B) {
                return !A.isEmpty() && !B.isEmpty() ? A + QStringLiteral(" plus ") + B : A;
            };
            Ref->SetDescription(Join(Ref->Description(), Pt->Description()));
            Ref->SetAdditionalDescription(Join(Ref->AdditionalDescription(), Pt->ExtraDesc()));
            const TkrDate* Start = Pt->Options()->StartDate();
            const TkrDate* End = Pt->Options()->EndDate();
            // The reference starts with the earliest of its parts, so the stored date moves back
            // and never forward.
            if (Start->EarliestDate() < Ref->StartDate()->EarliestDate())
                Ref->StartDate()->Assign(Start);
            // The reference keeps the earlier end date of the two.
            if (End->LatestDate() < Ref->EndDate()->LatestDate())
                Ref->EndDate()->Assign(End);
            // A maximum, minimum or fixed sum adds to the part's; each bill
            // part keeps its own limit all the same (the claim's).
            if (LimitApplies && (!COP || Lim->LimitType() == ltMaximum)) {
                // The first limit met is taken whole. A later one of the same type adds to it, so
                // maximums of 5,000 and 3,000 state 8,000. Percentages cannot be added, and a
                // different type cannot be mixed in, so in those cases the reference keeps what it
                // has.
                if (Ref->Limitation().IsZero()) {
                    Ref->SetLimitation(Lim->Amount());
                    Ref->SetLimitType(Lim->LimitType());
                } else if (Lim->LimitType() == Ref->LimitType() && Lim->LimitType() != ltPercentage) {
                    Ref->SetLimitation(Ref->Limitation() + Lim->Amount());
                }
            } else if (LimitApplies) {
                Unsupported = true;
            }
            // Narratives of merged parts follow one another with a blank line between them. Empty
            // ones are skipped, so they leave no gap.
            if (!Pt->PartNarrative().isEmpty()) {
                const QString Old = Ref->PartNarrative();
                Ref->SetPartNarrative(Old.isEmpty() ? Pt->PartNarrative()
                                                    : Old + QStringLiteral("\r\n\r\n") + Pt->PartNarrative());
            }
        }
        // Runs for the part that created the reference and for those merged into it, so no part's
        // notes are lost.
        Ref->AddNotes(Pt);
    }
    // The e-bill states each bill part's own limit, fee and VAT rate (its
    // lines carry what their part of the e-bill cannot); only a limit it
    // cannot state at all makes it calculate other than the bill. The XML
    // bill asks of the rest when it is written, where its figures are not
    // the bill's.
    if (!Unsupported)
        return true;
    // The export goes on unless the answer is No. Yes is the default, and any result other than No
    // counts as consent.
    return Prompt().Ask(CombineQuestion({true}), TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No},
                        TPromptAnswer::Yes)
           != TPromptAnswer::No;
}

QString TJBillSchedules::CombineQuestion(const TCombined& C, const QString& Figures)
{
    // True when a clause about limits is present. The VAT and success fee clauses that follow use
    // it to decide whether they need an "and" in front.
    const bool L = C.Unsupported || C.MixedTypes || C.DifferentPercentages || C.Limit;
    QString Clauses;
    if (C.Unsupported)
        Clauses += QStringLiteral("you are exporting a part with a limitation type that is not supported by this type of bill");
    if (C.MixedTypes)
        Clauses += QString(C.Unsupported ? QStringLiteral(" and ") : QString())
                   + QStringLiteral("you are combining parts on export that have a mix of different limitation types");
    if (C.DifferentPercentages)
        Clauses += QString(C.MixedTypes ? QStringLiteral(" and ") : QString())
                   + QStringLiteral("you are combining parts that have percentage limitations with different values");
    if (C.Limit)
        Clauses += QString(Clauses.isEmpty() ? QString() : QStringLiteral(" and "))
                   + QStringLiteral("you are exporting a part with a limitation this type of bill cannot state");
    if (C.Vat)
        Clauses += QString(L ? QStringLiteral(" and ") : QString())
                   + QStringLiteral("you are combining parts with different VAT settings");
    // After a VAT clause the short form leans on the words before it: "you are combining parts
    // with different VAT settings and different success fee settings". On its own it needs the
    // full wording.
    if (C.SF)
        Clauses += QString(L || C.Vat ? QStringLiteral(" and ") : QString())
                   + (C.Vat ? QStringLiteral("different success fee settings")
                            : QStringLiteral("you are combing parts with different success fee settings"));
    // No setting to blame: the figures alone.
    if (Clauses.isEmpty())
        return QStringLiteral("The program has detected that the electronic bill will not state what the bill claims")
               + Figures + QStringLiteral(". Do you want to proceed?");
    return QStringLiteral("The program has detected that ") + Clauses + Figures
           + QStringLiteral(". The electronic bill will not calculate correctly with these settings. "
                            "Do you want to proceed?");
}

// Matches on the export part number alone, so several bill parts can lead to the same reference.
// Null means that the item is not a bill part or that no reference has its number, and callers
// then leave the part out.
TJBillPart* TJBillSchedules::FindPartRef(TGridItem* Pt) const
{
    auto* BillPart = kr::OwnerCast<TPart>(Pt);
    if (!BillPart)
        return nullptr;
    const int32_t No = JBillPartNo(BillPart);
    for (int I = 0; I < FPartRefs->Count(); ++I)
        if (PartRef(I)->PartNo() == No)
            return PartRef(I);
    return nullptr;
}

// ---- Tables ------------------------------------------------------------------------

void TJBillSchedules::AddBudgetPhases(TGridItem* BillOb)
{
    // In the simplified layout, phases numbered 1000 and above are added into two rows, interim
    // applications and contingencies, and the others keep a row each. Both rows take their numbers
    // before the other phases do, yet join the list after them.
    TBill* Bill = SchedulesBill(BillOb);
    TJBill* Doc = JBill();
    if (!Bill || !Doc)
        return;
    const bool Simplified = Doc->UseSimplifiedBudget();
    std::unique_ptr<TJBillBudgetPhase> Interim, Contingencies;
    if (Simplified) {
        Interim = std::make_unique<TJBillBudgetPhase>(this, NextNumber(), FBudgetPhases.get(), dtCostsBudgetPhases);
        Interim->SetDescription(QStringLiteral("Interim Applications"));
        Interim->SetContingent(true);
        Contingencies =
            std::make_unique<TJBillBudgetPhase>(this, NextNumber(), FBudgetPhases.get(), dtCostsBudgetPhases);
        Contingencies->SetDescription(QStringLiteral("Contingencies"));
        Contingencies->SetContingent(true);
    }
    TkrDataList* Phases = Bill->CostsBudgetPhases();
    for (int I = 0; Phases && I < Phases->Count(); ++I) {
        auto* Phase = kr::OwnerCast<TCostsBudgetPhase>(Phases->GetItem(I));
        // Phases without a positive id get no row and add to no total.
        if (!Phase || Phase->PhaseID() <= 0)
            continue;
        if (Simplified && Phase->PhaseID() >= 1000) {
            // With the simplified layout, interim applications 1001 and 1002 with budgets of 1,000
            // and 500 give one row of 1,500. Phases of any other type from 1000 upwards go to
            // contingencies.
            TJBillBudgetPhase* Row = Phase->PhaseType() == bptInterimApp ? Interim.get() : Contingencies.get();
            Row->SetBudgetAmount(Row->BudgetAmount() + Phase->Budget());
            continue;
        }
        auto* Row = FBudgetPhases->Append(
            std::make_unique<TJBillBudgetPhase>(this, NextNumber(), FBudgetPhases.get(), dtCostsBudgetPhases));
        Row->SetDescription(Phase->PhaseName());
        Row->SetJCode(QString::number(Phase->BillPhaseCode()));
        Row->SetContingent(Phase->Removeable());
        Row->SetBudgetAmount(Phase->Budget());
    }
    if (Simplified) {
        // Ownership passes to the list here; until then the two pointers hold the rows. Both are
        // appended even when nothing was added to them, so the simplified table ends with the same
        // two rows each time.
        FBudgetPhases->Append(std::move(Interim));
        FBudgetPhases->Append(std::move(Contingencies));
    }
}

// Adds the disbursements that belong to a success fee as lines of the first export part, placed
// under one part reference. Nothing is added when there is no such reference or no export part.
void TJBillSchedules::AddSuccessFeeDisbs(TSuccessFee* Fee)
{
    TJBillPart* EP = FirstExportPart();
    if (!Fee || !EP || !Fee->Disbursements() || Fee->Disbursements()->Count() == 0)
        return;
    int RefIndex = -1;
    // A fee stated at the end of the bill goes with the last reference. Otherwise the search runs
    // backwards for the last reference holding this fee. With no reference, or none that matches,
    // the index is -1 and PartRef gives null.
    if (Fee->Location() == sflEndOfBill) {
        RefIndex = FPartRefs->Count() - 1;
    } else {
        for (int I = FPartRefs->Count() - 1; I >= 0 && RefIndex < 0; --I)
            if (PartRef(I)->SFOb() == Fee)
                RefIndex = I;
    }
    TJBillPart* Ref = PartRef(RefIndex);
    if (!Ref)
        return;
    for (int I = 0; I < Fee->Disbursements()->Count(); ++I) {
        auto* Disb = kr::OwnerCast<TDisbursement>(Fee->Disbursements()->GetItem(I));
        if (!Disb || !Disb->Exporting())
            continue;
        auto* Line =
            EP->Items()->Append(std::make_unique<TJBillSchItem>(EP, NextNumber(), EP->Items(), dtSuccessFeeDisbs));
        Line->AddSFDisbs(Disb, Ref, RefIndex);
        // The totals processor keeps its own list of disbursements, so the same item is added
        // there as well; without this its totals would lack the amount.
        if (TarnwickTotals())
            EP->TarnwickDisbs()
                ->Append(std::make_unique<TExportingTotalsDisbItem>(EP))
                ->AddValues(dtSuccessFeeDisbs, Disb);
    }
}

// Adds a note line for each reference with a maximum, telling the reader where to make a
// reduction. It reads the limit from the references, so they must have been created by then. A
// single reference is called "this bill"; with several, the note names the part.
void TJBillSchedules::CreateCOPLimitationItems()
{
    TJBillPart* EP = FirstExportPart();
    if (!EP)
        return;
    for (int I = 0; I < FPartRefs->Count(); ++I) {
        TJBillPart* Ref = PartRef(I);
        if (Ref->Limitation() <= Currency() || Ref->LimitType() != ltMaximum)
            continue;
        auto* Line = EP->Items()->Append(std::make_unique<TJBillSchItem>(EP, NextNumber(), EP->Items(), dtFiles));
        // Earlier than any real date, so the note sorts first.
        Line->Date()->SetDate(1.0);
        Line->SetIsCOPLimitation(true);
        Line->SetOriginalPartNo(0);
        Line->SetPartValues(Ref);
        Line->SetDescription(QStringLiteral("PLEASE NOTE ")
                             + (FPartRefs->Count() == 1 ? QStringLiteral("this bill ")
                                                        : Ref->PartNoStr() + QStringLiteral(" of the bill "))
                             + QStringLiteral("is limited to £") + Ref->Limitation().ToFixedText(2)
                             + QStringLiteral(" plus disbs and VAT - any reduction on assessment should be made on "
                                              "this line."));
    }
}

// Numbers run on from part to part without starting again, from the document's first number or
// from 1. They follow the order the lists have at this moment, so sorting afterwards would put
// them out of sequence.
void TJBillSchedules::AssignItemNumbers()
{
    const TJBill* Doc = JBill();
    int32_t Number = Doc ? Doc->StartNumberingAt() : 1;
    for (int P = 0; P < PartCount(); ++P) {
        TExportingList* Items = Part(P)->Items();
        for (int I = 0; I < Items->Count(); ++I)
            if (auto* Line = kr::OwnerCast<TJBillSchItem>(Items->GetItem(I)))
                Line->SetItemNo(Number++);
    }
}

// Gives an id that no person in the list has yet, by raising the number at its end. If "AB7" is
// taken, "AB8" is tried next, then "AB9". A free id comes back unchanged, apart from "0", which
// becomes "_0" first.
QString TJBillSchedules::UniqueLTM(const QString& Text) const
{
    QString Source = Text == u"0" ? QStringLiteral("_0") : Text;
    QString Before, After;
    const int32_t Number = SplitTrailingNumber(Source, Before, After);
    int64_t Counter = Number;
    // With no number at the end, or one above 999, the whole text becomes the stem. The counter
    // starts at 1 and is raised before its first use, so a taken "Smith" becomes "Smith2" and
    // "AB1500" becomes "AB15002".
    if (Number < 0 || Number > 999) {
        Before = Source;
        After.clear();
        Counter = 1;
    }
    const auto Taken = [this](const QString& Candidate) {
        for (int I = 0; I < FLTM->Count(); ++I)
            if (auto* M = kr::OwnerCast<TJBillLTMItem>(FLTM->GetItem(I)); M && ScheduleSameText(M->ID(), Candidate))
                return true;
        return false;
    };
    QString Candidate = Source;
    while (Taken(Candidate)) {
        ++Counter;
        Candidate = Before + QString::number(Counter) + After;
    }
    return Candidate;
}

// Gives the row for whoever did the work, reusing one that matches and adding one if none does, so
// repeated work by one person does not repeat the row. Null comes back for a disbursement alone:
// one without counsel, or any when the document wants no counsel rows.
TJBillLTMItem* TJBillSchedules::AddLTM(TGridItem* Work)
{
    TJBill* Doc = JBill();
    if (auto* Disb = kr::OwnerCast<TDisbursement>(Work)) {
        if (!Disb->Counsel() || !Doc || !Doc->WantCounselLTM())
            return nullptr;
    }
    // The work's own texts and amounts once, not again for every member.
    if (FLTM->Count() > 0) {
        const TJBillLTMItem::TWorkKey Key = TJBillLTMItem::KeyOfWork(this, Work);
        for (int I = 0; I < FLTM->Count(); ++I)
            if (auto* M = kr::OwnerCast<TJBillLTMItem>(FLTM->GetItem(I)); M && M->IsSameAs(Key))
                return M;
    }
    auto* M = FLTM->Append(std::make_unique<TJBillLTMItem>(this));
    M->AddValues(Work);
    return M;
}

// ---- Procedural steps ------------------------------------------------------------

bool TJBillSchedules::AddProc(TGridItem* Ob)
{
    // A step can give a chronology line, an assessment row, both or neither. The result is false
    // once an assessment row has been added and true in every other case, including a step without
    // its part, bill or document.
    auto* Step = kr::OwnerCast<TProceduralStep>(Ob);
    if (!Step)
        return true;
    auto* Pt = kr::OwnerCast<TPart>(Step->FindOwner(u"TPart"));
    auto* Bill = kr::OwnerCast<TBill>(Step->FindOwner(u"TBill"));
    TJBill* Doc = JBill();
    if (!Pt || !Bill || !Doc)
        return true;
    TJBillPart* Ref = FindPartRef(Pt);
    const QString PartText = Ref ? QStringLiteral("Part ") + QString::number(Ref->PartNo()) : QString();
    // The brief description is preferred, then the full one, and a set phrase for the type of step
    // is used when both are empty. A type with no phrase leaves the text empty.
    QString Text = Step->BriefDescription();
    if (Text.isEmpty())
        Text = Step->Description();
    if (Text.isEmpty()) {
        switch (Step->ProcType()) {
        case stHearingWithoutCounsel:
            Text = QStringLiteral("Attending hearing without Counsel");
            break;
        case stHearingWithCounsel:
            Text = QStringLiteral("Attending hearing with Counsel");
            break;
        case stConferenceWithoutCounsel:
            Text = QStringLiteral("Attending conference without Counsel");
            break;
        case stConferenceWithCounsel:
            Text = QStringLiteral("Attending conference with Counsel");
            break;
        case stAdvocatesMeeting:
            Text = QStringLiteral("Attending advocates' meeting");
            break;
        case stOtherAttendance:
            Text = QStringLiteral("Unspecified Attendance");
            break;
        default:
            break;
        }
    }
    // A step enters the chronology if it has a text of its own or records some attendance. A step
    // with neither would give an empty line.
    if (Doc->IncludeChronology()
        && (!Step->Description().isEmpty() || !Step->BriefDescription().isEmpty()
            || Step->ProcType() != stNoAttendance)) {
        auto* Line =
            FChronology->Append(std::make_unique<TJBillSchItem>(this, NextNumber(), FChronology.get(), dtProcSteps));
        Line->SetPartID(PartText);
        Line->Date()->Assign(Step->DateF());
        // Joins two three-digit positions, the part's in the bill and the step's in its part. Part
        // 2 with step 5 gives "002005", stored as 2005, so indexes rise by part and then by step
        // while a part has fewer than a thousand steps.
        const QString Index = QStringLiteral("%1%2")
                                  .arg(Bill->Parts()->IndexOf(Pt), 3, 10, QLatin1Char('0'))
                                  .arg(Pt->ProceduralSteps()->IndexOf(Step), 3, 10, QLatin1Char('0'));
        Line->SetWorkIndex(Index.toInt());
        Line->SetDescription(Text);
        Line->AddNotes(Step, false);
    }
    TSummaryAssessmentDetails* SAD = Step->SummaryAssessmentDetails();
    if (!SAD || !SAD->Enabled())
        return true;
    // Counsel joins the list of people when one is assigned; a negative index means none. The row
    // is then built without counsel, and the counsel VAT rate below is left alone.
    TJBillLTMItem* Counsel = SAD->CounselAssignmentIndex() >= 0 ? AddLTM(Step) : nullptr;
    auto* Row = FSAC->Append(
        std::make_unique<TJBillSACItem>(this, NextNumber(), FSAC.get(), dtProcSteps, Ref, Counsel));
    if (Ref)
        Row->SetPartID(PartText);
    Row->Date()->Assign(Step->DateF());
    Row->SetDescription(Text);
    Row->SetLumpSum(SAD->Profit());
    Row->SetDisbursement(SAD->Disbs());
    Row->SetCounsel(SAD->Counsel());
    // This is the position of the bill part, not the number of the reference. StateClaims and
    // TFeeClaimGroup::Holds use it to tell apart rows whose parts share a reference.
    Row->SetOriginalPartNo(Bill->Parts()->IndexOf(Pt));
    // The fee of the step's own part (a reference may merge parts with
    // different fees), at its own VAT rate where it has one, as the bill
    // charges it.
    const TSuccessFee* OwnFee = SuccessFeeAt(Bill, Pt->SuccessFeeAssignment());
    // A part without a fee gets a percentage of zero. StateClaims may later replace the value with
    // the percentage the claim comes to.
    Row->SetSolicitorSFPercentage(OwnFee ? OwnFee->Percentage() : Currency());
    // A rate of zero or more is the fee's own, zero included; a negative one means that it has
    // none, and the row then keeps its usual rate.
    if (Ref && OwnFee && OwnFee->VatRate() >= Currency())
        Row->SetSFVatRate(kr::ChargedOwnSFVatRate(Bill->VAT(), OwnFee->VatRate()));
    if (const TCounsel* Csl = Counsel ? Bill->CounselFromCA(SAD->CounselAssignmentIndex()) : nullptr;
        Csl && Csl->SFVatRate() >= Currency())
        Row->SetCounselSFVatRate(kr::ChargedOwnSFVatRate(Bill->VAT(), Csl->SFVatRate()));
    if (TarnwickTotals() && Ref)
        AddTarnwickProc(Step, Bill, Ref, Row);
    return false;
}

// The caller has already made sure of the reference and of the assessment details, so neither is
// tested here.
void TJBillSchedules::AddTarnwickProc(TProceduralStep* Step, TBill* Bill, TJBillPart* Ref, TJBillSACItem* Row)
{
    if (TJBillTotalsItem* Totals = Ref->FindTarnwickTotals(Step, rcPreparation)) {
        // The row remembers the totals item with the fee and VAT added to it. TotalSAC can then
        // bring that item into line once the claim has settled the fee.
        const auto [Fee, Vat] = Totals->AddProc(Step, Document());
        Row->SetTarnwickFee(Totals, Fee, Vat);
    }
    const TSummaryAssessmentDetails* SAD = Step->SummaryAssessmentDetails();
    TCounsel* Counsel = SAD->CounselAssignmentIndex() >= 0 ? Bill->CounselFromCA(SAD->CounselAssignmentIndex()) : nullptr;
    TJBillPart* EP = FirstExportPart();
    // The counsel entries are needed when counsel has a fee on the assessment and a success fee
    // percentage above or below zero. Otherwise the profit side added above is all there is.
    if (SAD->Counsel().IsZero() || !Counsel || Counsel->SuccessFeePercentage().IsZero() || !EP)
        return;
    const QString Text = Step->BriefDescription().isEmpty() ? Step->Description() : Step->BriefDescription();
    TExportingList* Disbs = EP->TarnwickDisbs();
    auto* Fee = Disbs->Append(std::make_unique<TExportingTotalsDisbItem>(EP));
    Fee->SetDetail(QStringLiteral("Counsel Fee on Summary Assessment"));
    Fee->SetFullDetail(QStringLiteral("Counsel Fee on Summary Assessment (") + Text + QStringLiteral(" - ")
                       + Counsel->Description() + QLatin1Char(')'));
    Disbs->Append(std::make_unique<TExportingTotalsDisbItem>(EP))
        ->AddCounselSFValues(Step, Counsel, Ref->VatRate(), Ref->VatRateLast(), true);
}

// ---- Calculation ---------------------------------------------------------------------

void TJBillSchedules::Calculate(bool CalcCDFees, TkrDataType DT)
{
    // The order of these steps matters. StateClaims sets percentages and limits, then the profit
    // pence are settled, and the solicitor's success fee, which rests on that profit, comes after
    // them. The summaries and totals read the finished lines, so they come last. The base class is
    // passed false because the draftsman's fees are worked out further down.
    TExportingSchedules::Calculate(false, DT);
    AllocateEntries();
    StateClaims();
    TakeBilledPence();
    TotalSAC();
    TakeCounselSFPence();
    TakeCounselVatPence();
    TakeSolicitorSFPence();
    CreateSummaries();
    RollUpSummaries();
    CalculateIPTotals();
    if (!CalcCDFees)
        return;
    // The fees need the profit just calculated, and the lines they add change the totals again.
    // The whole calculation is therefore repeated, with false, so that it goes one level deep and
    // adds no second set of fee lines.
    CalculateCDFees();
    if (!FCDFees.empty())
        Calculate(false, DT);
}

// Gives lines made from one entry their share of it as a percentage. Lines of 30 and 90 with the
// same entry number total 120 and get 25 and 75. Entries with one line, or with a total of zero,
// are left as they are, which also avoids dividing by zero.
void TJBillSchedules::AllocateEntries()
{
    TJBillPart* EP = FirstExportPart();
    if (!EP)
        return;
    std::vector<TJBillSchItem*> Lines;
    for (int I = 0; I < EP->Items()->Count(); ++I)
        if (auto* L = kr::OwnerCast<TJBillSchItem>(EP->Items()->GetItem(I)))
            Lines.push_back(L);
    // Sorts a separate list of pointers, highest number first. Read as unsigned, zero is the
    // lowest value, so lines without an entry come last and the loop below can stop at the first
    // of them.
    std::stable_sort(Lines.begin(), Lines.end(), [](const TJBillSchItem* A, const TJBillSchItem* B) {
        return uint64_t(A->EntryNo()) > uint64_t(B->EntryNo());
    });
    size_t I = 0;
    while (I < Lines.size() && Lines[I]->EntryNo() != 0) {
        size_t J = I;
        Currency Total;
        while (J < Lines.size() && Lines[J]->EntryNo() == Lines[I]->EntryNo())
            Total += Lines[J++]->PC();
        if (J - I >= 2 && !Total.IsZero())
            for (size_t K = I; K < J; ++K) {
                Lines[K]->SetEntryAllocPercentage(
                    Currency::FromDouble(Lines[K]->PC().ToDouble() / Total.ToDouble() * 100.0));
                Lines[K]->Calculate();
            }
        I = J;
    }
    EP->Sort();
}

void TJBillSchedules::TakeBilledPence()
{
    // For each part reference this compares the sum of its profit lines with the figure on the
    // bill, and puts the difference on the largest line. If the two lie further apart than
    // rounding explains, the lines are left alone, since a real difference must not be hidden in
    // one of them.
    const TJBill* Doc = JBill();
    TJBillPart* EP = FirstExportPart();
    const auto* Bill = dynamic_cast<const TBill*>(FindOwner(u"TBill"));
    // Inter partes and Court of Protection bills claim the bill's own
    // figures, to the penny.
    if (!Doc || !EP || !Bill || (Doc->JBillType() != jbtIP && Doc->JBillType() != jbtCOP))
        return;
    // The inter-partes profit lines by part, without the pence of an
    // earlier pass.
    std::map<int32_t, std::vector<TJBillSchItem*>> Lines;
    for (int I = 0; I < EP->Items()->Count(); ++I) {
        auto* L = kr::OwnerCast<TJBillSchItem>(EP->Items()->GetItem(I));
        // The costs draftsman's fee is its claim's already, in whole pence.
        if (!L || L->WorkType() != ewtProfit || L->CLS() || L->DataType() == dtCDFees)
            continue;
        // Pence left from before must go first; otherwise the sums below would already hold the
        // correction and the new difference would be wrong.
        if (!L->BilledPence().IsZero() || !L->BilledVatPence().IsZero()) {
            L->SetBilledPence(Currency(), Currency());
            L->Calculate();
        }
        Lines[L->PartNo()].push_back(L);
    }
    // If the bill cannot be calculated as billed there is no figure to match, and the lines keep
    // their own sums.
    TCalcGroup Totals;
    if (Lines.empty() || !kr::CalculateAsBilled(*Bill, Totals))
        return;
    // The engine's figures of the bill parts each part reference holds;
    // of a part whose limit cuts its costs, or changes their VAT (a cut
    // of the share alone works the part's VAT afresh on what remains), the
    // costs and VAT the limit leaves (the claim's).
    std::map<int32_t, TTotals> Engine;
    std::map<int32_t, std::pair<Currency, Currency>> Cut;
    // And the profit they incur before any limit, as the bill rounds it.
    std::map<int32_t, Currency> Incurred;
    const TClaimLimits* Limits = FeeClaimLimits();
    for (int P = 0; P < Bill->Parts()->Count(); ++P) {
        const TPartCalc* Calc = Totals.Bill(0)->Part(P);
        const auto* Pt = kr::OwnerCast<TPart>(Bill->Parts()->GetItem(P));
        const TJBillPart* Ref = Pt ? FindPartRef(Bill->Parts()->ItemAt(P)) : nullptr;
        if (!Calc || !Ref)
            continue;
        const TClaimPartLimit* L = Limits && LimitStated(*Pt) ? Limits->Part(P) : nullptr;
        // Where a limit is stated the costs come from the claim, otherwise from the calculation of
        // the part. Counsel's attendances are taken off in both cases, because the lines compared
        // with this figure hold profit alone.
        Incurred[Ref->PartNo()] += (L ? L->Costs : Calc->Totals.BilledProfitIP) - Calc->Totals.BilledCounselAttsIPNet;
        if (L && L->Limited && (L->LimitedCosts != L->Costs || L->LimitedCostsVAT != L->CostsVAT)) {
            auto& [Costs, Vat] = Cut[Ref->PartNo()];
            Costs += L->LimitedCosts - Calc->Totals.BilledCounselAttsIPNet;
            Vat += L->LimitedCostsVAT - Calc->Totals.BilledCounselAttsIPVAT;
            // Adds nothing, but makes sure that the reference has an entry. Without it a reference
            // whose parts are all cut would be missing from the map and would be skipped in the
            // loop below.
            Engine[Ref->PartNo()];
        } else {
            Engine[Ref->PartNo()].Add(Calc->Totals);
        }
    }
    for (int R = 0; R < FPartRefs->Count(); ++R) {
        TJBillPart* Ref = PartRef(R);
        if (!Ref || !Engine.count(Ref->PartNo()))
            continue;
        const std::vector<TJBillSchItem*>& Own = Lines[Ref->PartNo()];
        if (Own.empty())
            continue;
        // Kept as a function because it is needed twice: before the profit pence are placed, and
        // again afterwards, when the VAT has moved with them.
        const auto Sums = [&Own] {
            std::pair<Currency, Currency> S;
            for (const TJBillSchItem* L : Own) {
                S.first += L->BasePC();
                S.second += L->VatOnBasePC();
            }
            return S;
        };
        const auto [Exact, ExactVat] = Sums();
        const TTotals& T = Engine[Ref->PartNo()];
        // The same work is the same to the ten-thousandth an item before
        // either rounds; rounding alone parts them by a penny an item of
        // profit and two of VAT (charged on rounded rows). A line that
        // groups items (the short form's) counts each of them.
        int64_t N = 0;
        // A line counts for at least one item. One with a short form count of 3 and an item count
        // of 2 counts as 5, and so allows for the rounding of five items.
        for (const TJBillSchItem* L : Own)
            N += std::max<int64_t>(1, int64_t(L->ShortFormCount()) + L->ItemCount());
        const auto Limited = Cut.find(Ref->PartNo());
        const bool Limit = Limited != Cut.end();
        // A reference can merge parts that a limit cuts with parts that it does not, so the
        // figures of both kinds are added together.
        const Currency Profit = T.BilledProfitIP - T.BilledCounselAttsIPNet + (Limit ? Limited->second.first : Currency());
        const Currency Vat =
            T.BilledProfitIPVAT - T.BilledCounselAttsIPVAT + (Limit ? Limited->second.second : Currency());
        // A Court of Protection line is already rounded to the penny. A part
        // a limit cuts states the limit's figures, which are not its work's.
        const Currency Grain = Doc->JBillType() == jbtCOP ? Currency::FromPence(1) : Currency::FromRaw(1);
        // Both the figures before rounding and the rounded ones have to be close, for profit and
        // for VAT. One failure among the four leaves this reference as it is. With a limit the
        // tests are left out, as its figure can rightly lie far from the work.
        if (!Limit
            && (!kr::WithinLineRounding(T.ProfitIPNet + T.LumpSumIPNet, Exact, N, Grain)
                || !kr::WithinLineRounding(T.ProfitIPVAT + T.LumpSumIPVAT, ExactVat, N, Grain)
                || !kr::WithinLineRounding(Profit, Exact, N, Currency::FromPence(1))
                || !kr::WithinLineRounding(Vat, ExactVat, N, Currency::FromPence(2))))
            continue;
        // The part's profit incurred takes the same pence: the bill's figure.
        Currency IncurredExact;
        for (const TJBillSchItem* L : Own)
            IncurredExact += L->PC();
        if (kr::WithinLineRounding(Incurred[Ref->PartNo()], IncurredExact, N, Currency::FromPence(1)))
            Ref->SetPartRefProfitPreLimitation(Ref->PartRefProfitPreLimitation() + Incurred[Ref->PartNo()]
                                               - IncurredExact);
        // The largest line changes least in proportion. Among equals the first is taken, and the
        // list is known to hold at least one line here.
        TJBillSchItem* Largest = *std::max_element(Own.begin(), Own.end(), [](const TJBillSchItem* A,
                                                                               const TJBillSchItem* B) {
            return A->BasePC() < B->BasePC();
        });
        // Beside a limit's share of the costs the pence go to the claimed
        // costs themselves, not to the costs the share is taken of.
        if (Limit) {
            Largest->SetLimitedPence(Profit - Exact);
            Largest->Calculate();
            Largest->SetBilledPence(Currency(), Vat - Sums().second);
        } else {
            // Done in two steps because the profit pence change the VAT. With lines of 1,000.003
            // and a bill of 1,000.01, 0.007 is added first. If the VAT then sums to 200.002
            // against 200.00 on the bill, -0.002 is added as VAT pence.
            Largest->SetBilledPence(Profit - Exact, Currency());
            Largest->Calculate();
            Largest->SetBilledPence(Profit - Exact, Vat - Sums().second);
        }
        Largest->Calculate();
    }
}

void TJBillSchedules::TakeCounselSFPence()
{
    // A counsel's success fee is charged on the sum of the fees and rounded once, while the lines
    // round one by one. Three fees of 33.36 at 10 per cent give 3.336 each, printed as 3.34 and
    // summing to 10.02, but 100.08 gives 10.01. One of the lines is therefore brought down to
    // 3.33.
    const TJBill* Doc = JBill();
    TJBillPart* EP = FirstExportPart();
    // A Court of Protection bill claims no success fee.
    if (!Doc || !EP || Doc->JBillType() != jbtIP)
        return;
    struct TCounselFee
    {
        QString Member;
        Currency Percentage;
        Currency Base;    // every fee of the counsel's the success fee is on
        Currency Assessed; // the assessed costs' rows' fees, whole pence each
        std::vector<TJBillSchItem*> Lines;
    };
    std::vector<TCounselFee> Fees;
    // Finds the group for a person and a percentage, or adds one. The same counsel at two
    // percentages makes two groups. The reference returned points into the vector and may become
    // invalid when a group is added, so it must not be kept past the next call.
    const auto FeeOf = [&Fees](const QString& Member, Currency Percentage) -> TCounselFee& {
        for (TCounselFee& F : Fees)
            if (F.Member == Member && F.Percentage == Percentage)
                return F;
        return Fees.emplace_back(TCounselFee{Member, Percentage, {}, {}, {}});
    };
    for (int I = 0; I < EP->Items()->Count(); ++I) {
        auto* L = kr::OwnerCast<TJBillSchItem>(EP->Items()->GetItem(I));
        if (!L || L->CLS() || L->Counsel().IsZero() || L->SFPercent().IsZero())
            continue;
        // The old pence are taken out before the line is read, so that a second pass starts from
        // the plain fee.
        if (!L->CounselSFPence().IsZero()) {
            L->SetCounselSFPence(Currency());
            L->Calculate();
        }
        TCounselFee& F = FeeOf(L->FeeEarner(), L->SFPercent());
        F.Base += L->Counsel();
        F.Lines.push_back(L);
    }
    // Assessment rows count towards the whole fee but take no correction. What they already claim
    // is set aside in Assessed, and the lines have to make up the remainder.
    for (int I = 0; I < FSAC->Count(); ++I)
        if (auto* Row = kr::OwnerCast<TJBillSACItem>(FSAC->GetItem(I));
            Row && Row->CslLTM() && !Row->CounselSFAmount().IsZero()) {
            TCounselFee& F = FeeOf(Row->CslLTM()->ID(), Row->CounselSFPercentage());
            F.Base += Row->Counsel();
            F.Assessed += Row->CounselSFAmount();
        }
    for (TCounselFee& F : Fees) {
        // A group with assessment rows alone has no line that could carry the difference.
        if (F.Lines.empty())
            continue;
        const Currency Whole = RoundMoney((F.Base * F.Percentage).DividedBy(100));
        std::vector<kr::TPenceRow> Rows;
        Currency Own = F.Assessed;
        for (const TJBillSchItem* L : F.Lines) {
            Own += RoundMoney(L->CounselSF());
            Rows.push_back({L->CounselSF(), false, false});
        }
        const int Into = kr::RowForEnginePence(Rows, false);
        for (size_t I = 0; I < F.Lines.size(); ++I) {
            TJBillSchItem* L = F.Lines[I];
            const Currency Rounded = RoundMoney(L->CounselSF());
            // Each line is brought to whole pence, and the chosen one also takes what is missing
            // from the whole. In the example above, the others get 0.004 and that line gets 0.004
            // less 0.01, which is -0.006.
            L->SetCounselSFPence(Rounded - L->CounselSF() + (int(I) == Into ? Whole - Own : Currency()));
            L->Calculate();
        }
    }
}

void TJBillSchedules::TakeCounselVatPence()
{
    // This applies to Court of Protection bills alone. Where VAT was recorded with the counsel's
    // fee it stands as recorded; the rest is worked out from the rate and shared out in whole
    // pence within each part.
    const TJBill* Doc = JBill();
    TJBillPart* EP = FirstExportPart();
    if (!Doc || !EP || Doc->JBillType() != jbtCOP)
        return;
    // By part: the bill's VAT is its parts' VAT, each in whole pence.
    std::map<int32_t, std::vector<TJBillSchItem*>> Parts;
    for (int I = 0; I < EP->Items()->Count(); ++I) {
        auto* L = kr::OwnerCast<TJBillSchItem>(EP->Items()->GetItem(I));
        if (!L || L->CLS() || L->CounselVatRecorded() || L->Counsel().IsZero())
            continue;
        if (!L->CounselVatPence().IsZero()) {
            L->SetCounselVatPence(Currency());
            L->Calculate();
        }
        Parts[L->PartNo()].push_back(L);
    }
    for (const auto& [No, Lines] : Parts) {
        std::vector<Currency> Exact;
        for (const TJBillSchItem* L : Lines)
            Exact.push_back(PercentOf(L->Counsel(), L->VATRate()));
        // The exact VAT of all lines of a part goes in together and a printed figure for each
        // comes back. A line stores the gap to its own rounding: for 3.336 printed as 3.33 instead
        // of 3.34 that is -0.01. Lines with no gap are not touched.
        const std::vector<Currency> Printed = kr::SharePence(Exact, {});
        for (size_t I = 0; I < Lines.size(); ++I)
            if (const Currency Pence = Printed[I] - RoundMoney(Exact[I]); !Pence.IsZero()) {
                Lines[I]->SetCounselVatPence(Pence);
                Lines[I]->Calculate();
            }
    }
}

std::vector<TJBillSchedules::TFeeClaimGroup> TJBillSchedules::SuccessFeeClaims(bool WholeFees) const
{
    // Groups the bill parts by the claim their fee belongs to. If parts 0 and 1 have the same fee
    // but different references, a fee claimed with each part gives two groups. With WholeFees, or
    // a fee placed elsewhere, they form one group that holds both references.
    std::vector<TFeeClaimGroup> Claims;
    const TBill* Bill = kr::NearestOwner<TBill>(this);
    for (int I = 0; Bill && I < Bill->Parts()->Count(); ++I) {
        auto* Pt = kr::OwnerCast<TPart>(Bill->Parts()->GetItem(I));
        TJBillPart* Ref = Pt ? FindPartRef(Pt) : nullptr;
        const TSuccessFee* Fee = Ref ? SuccessFeeAt(Bill, Pt->SuccessFeeAssignment()) : nullptr;
        if (!Fee)
            continue;
        // Each part on its own where the fee is claimed with each part,
        // unless the fee as a whole is asked for.
        const bool Whole = WholeFees || Fee->Location() != sflEachPart;
        // Reading the first reference of a group is possible because a new group receives one
        // straight after it is inserted, just below.
        auto At = std::find_if(Claims.begin(), Claims.end(), [&](const TFeeClaimGroup& C) {
            return C.Fee == Fee && (Whole || C.Refs.front() == Ref);
        });
        if (At == Claims.end())
            At = Claims.insert(Claims.end(), {Fee, Pt->SuccessFeeAssignment(), {}, {}});
        // Several bill parts can share a reference. It is listed once, or the lines under it would
        // be gathered twice, while every bill part is recorded.
        if (std::find(At->Refs.begin(), At->Refs.end(), Ref) == At->Refs.end())
            At->Refs.push_back(Ref);
        At->BillParts.push_back(I);
    }
    return Claims;
}

// Tests the position of the line's own bill part. The part number would not do, because a
// reference may merge parts that have different fees.
bool TJBillSchedules::TFeeClaimGroup::Holds(const TJBillSchItem& Line) const
{
    return std::find(BillParts.begin(), BillParts.end(), Line.OriginalPartNo()) != BillParts.end();
}

// Takes the lines of the group's references and keeps those from its own bill parts, so lines of a
// merged part with another fee stay out.
std::vector<TJBillSchItem*> TJBillSchedules::ProfitLinesOf(const TFeeClaimGroup& Claim) const
{
    std::vector<TJBillSchItem*> Lines;
    for (TJBillPart* Ref : Claim.Refs)
        for (TJBillSchItem* L : ProfitLinesOf(*Ref))
            if (Claim.Holds(*L))
                Lines.push_back(L);
    return Lines;
}

std::vector<TJBillSACItem*> TJBillSchedules::SACOf(const TFeeClaimGroup& Claim) const
{
    std::vector<TJBillSACItem*> Rows;
    for (TJBillPart* Ref : Claim.Refs)
        for (TJBillSACItem* Row : SACOf(*Ref))
            if (Claim.Holds(*Row))
                Rows.push_back(Row);
    return Rows;
}

std::vector<TJBillSchedules::TFeeClaimGroup> TJBillSchedules::SolicitorFeeGroups() const
{
    // A fee held to its cap is one claim, the cap, wherever its parts' lines
    // stand; else each claim as the bill claims it.
    std::vector<TFeeClaimGroup> Groups;
    const TBillCalc* Claims = FeeClaims();
    // Each fee ends up either as one whole group or as its separate claims, never as both, so no
    // line is corrected for the same fee twice. Without claims to consult, the separate ones are
    // used.
    for (const TFeeClaimGroup& Whole : SuccessFeeClaims(true)) {
        const TSuccessFeeClaim* Of = Claims ? Claims->SolicitorClaim(Whole.FeeIndex) : nullptr;
        if (Of && Of->BilledCapped) {
            Groups.push_back(Whole);
            continue;
        }
        for (const TFeeClaimGroup& Claim : SuccessFeeClaims())
            if (Claim.Fee == Whole.Fee)
                Groups.push_back(Claim);
    }
    return Groups;
}

// Makes the success fee shown on the lines and assessment rows of a claim equal to the fee in that
// claim, and then does the same for its VAT. It needs the percentages that StateClaims has set and
// the profit pence already in place, since the fee is worked out on that profit.
void TJBillSchedules::TakeSolicitorSFPence()
{
    const TJBill* Doc = JBill();
    if (!Doc || Doc->JBillType() != jbtIP || !FeeClaims())
        return;
    const TBillCalc& Claims = *FeeClaims();
    const TClaimLimits* Limits = Doc->WantLimitation() ? FeeClaimLimits() : nullptr;
    for (const TFeeClaimGroup& Claim : SolicitorFeeGroups()) {
        const TSuccessFeeClaim* Of = Claims.SolicitorClaim(Claim.FeeIndex);
        if (!Of)
            continue;
        std::vector<TJBillSchItem*> Lines;
        Currency Fee, Vat;
        for (TJBillSchItem* L : ProfitLinesOf(Claim)) {
            if (!L->SFPence().IsZero() || !L->SFVatPence().IsZero()) {
                L->SetSFPence(Currency(), Currency());
                L->Calculate();
            }
            // A line without a success fee cannot carry the pence, and it adds nothing to the
            // sums.
            if (L->SFOnBasePC().IsZero())
                continue;
            Lines.push_back(L);
            Fee += L->SFOnBasePC();
            Vat += L->VatOnSFOnBasePC();
        }
        // The assessment rows are part of what the claim covers, so they are counted in. They take
        // no correction; the lines absorb any rounding on these rows as well.
        for (const TJBillSACItem* Row : SACOf(Claim)) {
            Fee += Row->SolicitorSFAmount();
            Vat += Row->VatOnSolicitorSF();
        }
        if (Lines.empty())
            continue;
        std::vector<kr::TPenceRow> Rows;
        for (const TJBillSchItem* L : Lines)
            Rows.push_back({L->SFOnBasePC(), false, false});
        const int Into = kr::RowForEnginePence(Rows, false);
        if (Into < 0)
            continue;
        // The fee and its VAT as the claim has them on these parts (on their
        // work and their costs of assessment, which the e-bill states
        // alike), after each part's limit, its VAT as the bill charges its
        // lines.
        Currency Whole, Charged;
        // The claim is read in two goes, once for the work and once for the costs of assessment,
        // and the results are added. One that holds no parts is passed over.
        for (bool Costs : {false, true})
            if (const TClaimLine Line = Of->LineOf(Claim.BillParts, Costs); !Line.Parts.empty()) {
                const TClaimFigures F = Limits ? Limits->Limited(*Of, Line) : Line.Billed;
                Whole += F.Fee;
                Charged += F.VAT;
            }
        TJBillSchItem* Carrier = Lines[size_t(Into)];
        // Fee first, then VAT. If the lines give 250.004 and the claim 250.01, the carrier takes
        // 0.006. At 20 per cent its VAT rises by 0.0012, so a sum of 50.0008 becomes 50.002, and a
        // charge of 50.00 leaves -0.002 as VAT pence.
        const Currency Pence = Whole - Fee;
        const Currency VatBefore = Carrier->VatOnSFOnBasePC();
        Carrier->SetSFPence(Pence, Currency());
        Carrier->Calculate();
        Vat += Carrier->VatOnSFOnBasePC() - VatBefore;
        Carrier->SetSFPence(Pence, Charged - Vat);
        Carrier->Calculate();
    }
}

std::vector<int> TJBillSchedules::BillPartsStatedBy(const TJBillPart& Ref) const
{
    // The reverse of FindPartRef: the positions, in rising order, of the bill parts that share
    // this reference.
    std::vector<int> Out;
    const TBill* Bill = kr::NearestOwner<TBill>(this);
    for (int I = 0; Bill && I < Bill->Parts()->Count(); ++I)
        if (auto* Pt = kr::OwnerCast<TPart>(Bill->Parts()->GetItem(I)); Pt && FindPartRef(Pt) == &Ref)
            Out.push_back(I);
    return Out;
}

namespace {

// What a fee of Fee on Base is as a percentage, to the ten-thousandth of a
// per cent (as a percentage is held).
Currency PercentageOn(Currency Fee, Currency Base)
{
    // Nothing to divide by gives zero. A fee of 100 on 300 gives 33.3333, the nearest value that
    // the four decimals can hold. The long double leaves room for the multiplication, which could
    // overflow in whole numbers.
    if (Base.IsZero())
        return Currency();
    const long double Percent = (long double)Fee.Raw() * 100.0L / (long double)Base.Raw();
    return Currency::FromRaw(int64_t(std::llround(Percent * 10000.0L)));
}

} // namespace

// Decides whether a part's limit has any effect on the e-bill. StateClaims and TakeBilledPence
// both ask here, so the lines and the figures they are matched to treat the same parts as limited.
bool TJBillSchedules::LimitStated(const TPart& Pt) const
{
    const TJBill* Doc = JBill();
    const TLimitation* Lim = Pt.IPLimitation();
    if (!Doc || !Doc->WantLimitation() || !Lim || Lim->Amount().IsZero()
        || (Lim->LimitBill() != lbAll && Lim->LimitBill() != lbJBill))
        return false;
    // A Court of Protection bill states a maximum alone.
    return Doc->JBillType() != jbtCOP || Lim->LimitType() == ltMaximum;
}

// The same question asked by position. An index outside the bill, or no bill at all, counts as no
// limit.
bool TJBillSchedules::StatesLimitOf(int PartIndex) const
{
    const TBill* Bill = kr::NearestOwner<TBill>(this);
    const auto* Pt = Bill && PartIndex >= 0 && PartIndex < Bill->Parts()->Count()
                         ? kr::OwnerCast<TPart>(Bill->Parts()->GetItem(PartIndex))
                         : nullptr;
    return Pt && LimitStated(*Pt);
}

// Works in three stages: it clears the previous results, then sets the share and the success fee
// on the lines of each bill part, and finally sums these up for each reference. The first stage
// runs even when there is nothing to claim, so no old limit or percentage stays behind.
void TJBillSchedules::StateClaims()
{
    // Each calculation states the claims afresh.
    for (int I = 0; I < FPartRefs->Count(); ++I) {
        PartRef(I)->SetPartRefProfitPreLimitation(Currency());
        PartRef(I)->SetRecoverablePercentage(100.0);
        PartRef(I)->SetActualProfitWhereLimited(Currency());
        PartRef(I)->SetLimitedProfit(Currency());
    }
    for (int P = 0; P < PartCount(); ++P)
        for (int I = 0; I < Part(P)->Items()->Count(); ++I)
            if (auto* L = kr::OwnerCast<TJBillSchItem>(Part(P)->Items()->GetItem(I))) {
                // A line is calculated again when something was left on it. After this the lines
                // stand at 100 per cent, so the part summary below is built from the profit before
                // any limit.
                if (L->FundingPercentAllowed() != 100.0 || !L->BilledPence().IsZero()
                    || !L->BilledVatPence().IsZero() || !L->LimitedPence().IsZero()) {
                    L->SetBilledPence(Currency(), Currency());
                    L->SetLimitedPence(Currency());
                    L->SetFundingPercentAllowed(100.0);
                    L->Calculate();
                }
                AddToPartSummary(L, true);
            }
    for (int I = 0; I < FSAC->Count(); ++I)
        if (auto* Row = kr::OwnerCast<TJBillSACItem>(FSAC->GetItem(I)))
            Row->SetSFShare(100.0);
    const TBill* Bill = kr::NearestOwner<TBill>(this);
    if (!Bill)
        return;
    // The claims are worked out when at least one part with a reference has a success fee or a
    // limit to state. Otherwise the method stops here.
    bool Wanted = false;
    for (int P = 0; P < Bill->Parts()->Count() && !Wanted; ++P)
        if (auto* Pt = kr::OwnerCast<TPart>(Bill->Parts()->GetItem(P)); Pt && FindPartRef(Pt))
            Wanted = SuccessFeeAt(Bill, Pt->SuccessFeeAssignment()) || LimitStated(*Pt);
    if (!Wanted || !WorkFeeClaims())
        return;
    const TBillCalc& Claims = *FeeClaims();
    const TClaimLimits& Limits = *FeeClaimLimits();
    // What each part reference states, summed over its bill parts.
    struct TRefClaim
    {
        // LimitedCosts over Costs gives the share a reference recovers, and Fee over Base gives
        // its success fee percentage when its parts do not agree on one.
        Currency Costs, LimitedCosts, Fee, Base;
        bool Cut = false;
        std::vector<Currency> Percentages;
    };
    std::map<const TJBillPart*, TRefClaim> Refs;
    TJBillPart* EP = FirstExportPart();
    for (int P = 0; EP && P < Bill->Parts()->Count(); ++P) {
        auto* Pt = kr::OwnerCast<TPart>(Bill->Parts()->GetItem(P));
        TJBillPart* Ref = Pt ? FindPartRef(Pt) : nullptr;
        if (!Ref)
            continue;
        // Lines are chosen by their own bill part, because parts merged under a reference can have
        // different limits and fees.
        std::vector<TJBillSchItem*> Lines;
        for (int I = 0; I < EP->Items()->Count(); ++I)
            if (auto* L = kr::OwnerCast<TJBillSchItem>(EP->Items()->GetItem(I));
                L && L->WorkType() == ewtProfit && !L->CLS() && L->OriginalPartNo() == P)
                Lines.push_back(L);
        std::vector<TJBillSACItem*> Assessed;
        for (TJBillSACItem* Row : SACOf(*Ref))
            if (Row->OriginalPartNo() == P)
                Assessed.push_back(Row);
        TRefClaim& R = Refs[Ref];
        // The costs the part's limit leaves: its lines recover that share of
        // their costs (a cut reaches the costs once it has taken the share).
        const TClaimPartLimit* Limit = LimitStated(*Pt) ? Limits.Part(P) : nullptr;
        const bool Cut = Limit && Limit->Limited;
        double Funding = 100.0;
        // Costs of 10,000 limited to 8,000 give 80. Without a cut, or with no costs to divide by,
        // the share stays at 100.
        if (Cut && Limit->LimitedCosts != Limit->Costs && !Limit->Costs.IsZero())
            Funding = Limit->LimitedCosts.ToDouble() / Limit->Costs.ToDouble() * 100.0;
        if (const TClaimPartLimit* Claimed = Limits.Part(P)) {
            R.Costs += Claimed->Costs;
            R.LimitedCosts += Cut ? Limit->LimitedCosts : Claimed->Costs;
            R.Cut = R.Cut || (Cut && Limit->LimitedCosts != Limit->Costs);
        }
        // The base for the fee is what remains after the limit, so the lines have to be
        // recalculated at their new share before they are added. Lines marked as having no success
        // fee are left out of it.
        Currency Base;
        for (TJBillSchItem* L : Lines) {
            if (L->FundingPercentAllowed() != Funding) {
                L->SetFundingPercentAllowed(Funding);
                L->Calculate();
            }
            if (!L->NoSF())
                Base += L->BasePC();
        }
        for (const TJBillSACItem* Row : Assessed)
            Base += Row->LumpSum();
        // The fee's share of the part as the claim has it, after the limit:
        // at the fee's own percentage where nothing changed it, else at the
        // percentage of the part's costs that share is.
        const TSuccessFee* Fee = SuccessFeeAt(Bill, Pt->SuccessFeeAssignment());
        const TSuccessFeeClaim* Of = Fee ? Claims.SolicitorClaim(Pt->SuccessFeeAssignment()) : nullptr;
        const TClaimShare* Share = Of ? Of->Share(P) : nullptr;
        Currency Percentage, Claimed;
        if (Share) {
            Claimed = Cut ? Limit->LimitedShare() : Share->BilledFee();
            // The fee's own percentage is kept when neither a cap nor the limit has changed the
            // amount. Otherwise the percentage is worked backwards: 3,000 claimed on a base of
            // 8,000 is shown as 37.5. With no share in the claim both values stay zero.
            Percentage = !Of->BilledCapped && Claimed == Share->BilledFee() ? Fee->Percentage()
                                                                              : PercentageOn(Claimed, Base);
        }
        for (TJBillSchItem* L : Lines) {
            if (L->NoSF())
                continue;
            L->SetSFPercent(Percentage);
            if (Share)
                L->SetSFVatRate(Share->Rate);
            L->Calculate();
        }
        for (TJBillSACItem* Row : Assessed) {
            Row->SetSolicitorSFPercentage(Percentage);
            if (Share)
                Row->SetSFVatRate(Share->Rate);
        }
        // A part with no base is left out. Its percentage would otherwise spoil the test below for
        // whether the parts agree.
        if (!Base.IsZero()) {
            R.Base += Base;
            R.Fee += Claimed;
            R.Percentages.push_back(Percentage);
        }
    }
    for (auto& Entry : Refs) {
        auto* Own = const_cast<TJBillPart*>(Entry.first);
        const TRefClaim& R = Entry.second;
        // Costs of 10,000 cut to 8,000, merged with 5,000 that are not cut, recover 13,000 of
        // 15,000, or about 86.67 per cent. References with no cut keep the values set at the
        // start.
        if (R.Cut) {
            Own->SetActualProfitWhereLimited(Own->PartRefProfitPreLimitation());
            Own->SetLimitedProfit(R.LimitedCosts);
            Own->SetRecoverablePercentage(R.Costs.IsZero() ? 100.0
                                                           : R.LimitedCosts.ToDouble() / R.Costs.ToDouble() * 100.0);
        }
        // One percentage for the part: its bill parts' where they share one,
        // else the fees it claims over its costs.
        const bool One = !R.Percentages.empty()
                         && std::all_of(R.Percentages.begin(), R.Percentages.end(),
                                        [&R](Currency P) { return P == R.Percentages.front(); });
        // Where the parts differ the percentage is weighted: 20 per cent on 1,000 and 10 per cent
        // on 3,000 make 500 on 4,000, which is 12.5. A reference without any base states zero.
        Own->SetSF(One ? R.Percentages.front() : PercentageOn(R.Fee, R.Base));
    }
}

// Matches by part number, so it finds the lines of all bill parts merged under the reference; the
// version for a claim group narrows that down.
std::vector<TJBillSchItem*> TJBillSchedules::ProfitLinesOf(const TJBillPart& Ref) const
{
    std::vector<TJBillSchItem*> Lines;
    for (int Pt = 0; Pt < PartCount(); ++Pt)
        for (int I = 0; I < Part(Pt)->Items()->Count(); ++I)
            if (auto* L = kr::OwnerCast<TJBillSchItem>(Part(Pt)->Items()->GetItem(I));
                L && L->WorkType() == ewtProfit && !L->CLS() && L->PartNo() == Ref.PartNo())
                Lines.push_back(L);
    return Lines;
}

std::vector<TJBillSACItem*> TJBillSchedules::SACOf(const TJBillPart& Ref) const
{
    std::vector<TJBillSACItem*> Rows;
    for (int I = 0; I < FSAC->Count(); ++I)
        if (auto* Row = kr::OwnerCast<TJBillSACItem>(FSAC->GetItem(I)); Row && Row->PartRef() == &Ref)
            Rows.push_back(Row);
    return Rows;
}

// The totals start from zero because the calculation may run twice. It has to follow StateClaims,
// which sets the percentages and VAT rates that the fees on these rows come from.
void TJBillSchedules::TotalSAC()
{
    FSACProfit = FSACCounsel = FSACDisbs = FSACSolSF = FSACCslSF = Currency();
    FSACVatOnSolSF = FSACVatOnCslSF = FSACTotalSF = Currency();
    for (int I = 0; I < FSAC->Count(); ++I) {
        auto* Row = kr::OwnerCast<TJBillSACItem>(FSAC->GetItem(I));
        if (!Row)
            continue;
        FSACProfit += Row->LumpSum();
        FSACCounsel += Row->Counsel();
        FSACDisbs += Row->Disbursement();
        FSACSolSF += Row->SolicitorSFAmount();
        FSACCslSF += Row->CounselSFAmount();
        FSACVatOnSolSF += Row->VatOnSolicitorSF();
        FSACVatOnCslSF += Row->VatOnCounselSF();
        FSACTotalSF += Row->TotalSF();
        // The totals processor claims the fee the bill claims.
        Row->TakeTarnwickFee();
    }
}

void TJBillSchedules::CalculateIPTotals()
{
    FActualProfitIP = FActualProfitIPVat = FTotalJuniorCounselIP = FTotalJuniorCounselIPVat = Currency();
    FTotalLeadingCounselIP = FTotalLeadingCounselIPVat = FTotalExpertIP = FTotalExpertIPVat = Currency();
    FTotalOtherDisbsIP = FTotalOtherDisbsIPVat = Currency();
    for (int P = 0; P < PartCount(); ++P)
        for (int I = 0; I < Part(P)->Items()->Count(); ++I) {
            auto* L = kr::OwnerCast<TJBillSchItem>(Part(P)->Items()->GetItem(I));
            if (!L)
                continue;
            // The amounts include the success fee on them, and VAT is kept apart from them.
            // Counsel who is not marked as a leader counts as junior. Lines of any other work type
            // add to none of these totals.
            switch (L->WorkType()) {
            case ewtProfit:
                FActualProfitIP += L->BasePC() + L->SFOnBasePC();
                FActualProfitIPVat += L->VatOnBasePC() + L->VatOnSFOnBasePC();
                break;
            case ewtCounselAtts:
            case ewtCounselDisb:
                (L->Leader() ? FTotalLeadingCounselIP : FTotalJuniorCounselIP) += L->Counsel() + L->CounselSF();
                (L->Leader() ? FTotalLeadingCounselIPVat : FTotalJuniorCounselIPVat) +=
                    L->VatOnBaseCounselFees() + L->VatOnCounselSF();
                break;
            case ewtExpert:
                FTotalExpertIP += L->Disbursement();
                FTotalExpertIPVat += L->VatOnOtherDisbs();
                break;
            case ewtDisb:
                FTotalOtherDisbsIP += L->Disbursement() + L->ATEPremium();
                FTotalOtherDisbsIPVat += L->VatOnOtherDisbs();
                break;
            }
        }
}

void TJBillSchedules::CalculateCDFees()
{
    // Turns each inter partes draftsman's fee into a line of its own. It appends lines every time
    // it runs, which is why Calculate calls it once and makes its second pass without it.
    FTotalCDFees = Currency();
    FTotalProfitForCDFees = Currency();
    auto* Bill = kr::OwnerCast<TBill>(FindOwner(u"TBill"));
    TkrExportOptions* Options = DocumentExportOptions();
    for (const TCDFeeEntry& Entry : FCDFees) {
        TPart* BillPart = Entry.Part;
        TCDFee* Fee = BillPart && BillPart->Costs() ? BillPart->Costs()->CDFee() : nullptr;
        if (!Fee || !Entry.InterPartes)
            continue;
        auto* EP = kr::OwnerCast<TJBillPart>(FindPart(BillPart, dtFiles, false, false));
        if (!EP)
            continue;
        TJBillPart* OwnRef = FindPartRef(BillPart);
        int32_t Highest = 0;
        for (int I = 0; I < FPartRefs->Count(); ++I)
            Highest = std::max(Highest, PartRef(I)->PartNo());
        // Keyed by part number, so the loop that follows ends on the highest numbered reference
        // among the parts the fee covers, whatever their order in the bill. The line is shown
        // under that one; it stays null if none of those parts has a reference.
        std::map<int32_t, TJBillPart*> Slots;
        for (int Pos = Fee->ExportPartStart(); Bill && Pos <= Fee->ExportPartEnd(); ++Pos) {
            if (Pos < 0 || Pos >= Bill->Parts()->Count())
                continue;
            TJBillPart* Ref = FindPartRef(Bill->Parts()->GetItem(Pos));
            if (Ref && Ref->PartNo() >= 1 && Ref->PartNo() <= Highest)
                Slots[Ref->PartNo()] = Ref;
        }
        TJBillPart* LineRef = nullptr;
        for (const auto& [No, Ref] : Slots)
            LineRef = Ref;
        // The fee as the engine claims it: on the profit of its own run of
        // bill parts as their limits leave it, never limited again.
        if (!DraftsmanFeeClaims())
            WorkFeeClaims();
        const TDraftsmanFeeClaim* Claim =
            DraftsmanFeeClaims() && Bill ? DraftsmanFeeClaims()->Of(Bill->Parts()->IndexOf(BillPart)) : nullptr;
        if (!Claim)
            continue;
        const Currency F = Claim->Fee, Base = Claim->Profit;
        const bool MinimumApplied = Claim->Minimum;
        // A fee of zero gives no line, but the profit it was based on still counts in the totals
        // below.
        if (!F.IsZero()) {
            auto* Line = EP->Items()->Append(std::make_unique<TJBillSchItem>(EP, NextNumber(), nullptr, dtCDFees));
            const Currency VatOnFee = Claim->VAT;
            const bool COP = IsCOP();
            TExportPhrase* Phrase = nullptr;
            switch (Fee->FeeType()) {
            case cfDisbursement:
                Line->SetWorkType(ewtDisb);
                Line->SetDisbursement(F);
                Line->SetVATAmount(VatOnFee);
                Line->SetExpenseCode(COP ? QStringLiteral("D02") : QStringLiteral("X8"));
                Phrase = Options ? Options->CDFeeDisb() : nullptr;
                break;
            case cfLumpSumProfit:
            case cfHourlyProfit:
                Line->SetWorkType(ewtProfit);
                if (Fee->FeeType() == cfLumpSumProfit)
                    Line->SetLumpSum(F);
                else
                    // One routine prices the fee for every kind of document:
                    // whole minutes at the rate, to the nearest minute.
                    Line->PriceHourlyFee(F, Fee->HourlyRate());
                Line->Date()->Assign(Fee->Date());
                Line->SetVATAmount(VatOnFee);
                Line->SetActivityCode(COP ? QStringLiteral("C12") : QStringLiteral("A10"));
                // The claim takes no success fee on the draftsman's fee: the
                // bill claims none on it.
                Line->SetNoSF(true);
                Phrase = Options ? (Fee->FeeType() == cfLumpSumProfit ? Options->CDFeeLumpSum()
                                                                      : Options->CDFeeHourly())
                                 : nullptr;
                break;
            }
            Line->SetDescription(PhraseFor(Phrase, Line));
            if (MinimumApplied && Options)
                Line->SetDescription(Line->Description() + PhraseFor(Options->CDMinFee(), Line));
            Line->SetCLS(false);
            Line->SetEnhRate(Currency());
            Line->CDFeeAdded(Line);
            // A fee claimed as profit costs needs a person on the line, so the draftsman joins the
            // list of people. A fee claimed as a disbursement needs none. The rate is copied for
            // an hourly fee alone, as a lump sum is not priced by time.
            if (Fee->FeeType() != cfDisbursement)
                if (TJBillLTMItem* M = AddLTM(Fee)) {
                    Line->SetFeeEarner(M->ID());
                    Line->SetFeeEarnerOrder(M->FeeEarnerOrder());
                    Line->SetLTMStatus(M->Status());
                    Line->SetCategoryName(M->Grade());
                    Line->SetCategoryOrder(M->CategoryOrder());
                    if (Fee->FeeType() == cfHourlyProfit)
                        Line->SetRate(M->Rate());
                }
            if (OwnRef)
                Line->SetSFPercent(OwnRef->SF());
            Line->SetBudgetType(btNonBudgeted);
            if (!COP) {
                Line->SetPhaseCode(QStringLiteral("P15"));
                Line->SetTaskCode(QStringLiteral("T38"));
                Line->SetTaskCodeJCode(QStringLiteral("JM10"));
            }
            Line->SetPartValues(LineRef);
            // At the rate of the fee's own bill part, as the claim charges it.
            if (Fee->FeeType() != cfDisbursement)
                Line->SetVATRate(Claim->Terms.Rate);
            // A fee that carries no VAT is given a rate of zero, so that the calculation below
            // does not put VAT on it.
            if (COP && Line->VATAmount().IsZero())
                Line->SetVATRate(Currency());
            Line->Calculate();
            // A fee claimed as profit costs carries the part's VAT on the
            // fee itself, so that the line, its VAT and the fee total agree.
            if (Fee->FeeType() != cfDisbursement)
                Line->SetVATAmountAndTotal(VatOnFee);
            AddToPhaseSummary(Line);
            AddToPartSummary(Line, true);
            AddToFESummary(Line);
        }
        FTotalCDFees += F;
        FTotalProfitForCDFees += Base;
    }
}

// ---- Order and clearing ------------------------------------------------------------

void TJBillSchedules::Clear()
{
    // The part references go as well, so CreatePartRefs has to run before new work is added. The
    // grouping switches are turned off too, or they would carry over into the next export.
    TExportingSchedules::Clear();
    for (TExportingList* List : {FLTM.get(), FChronology.get(), FBudgetPhases.get(), FSAC.get(), FPartRefs.get(),
                                 FPhaseSummary.get(), FCommsSummary.get(), FActivitySummary.get(), FFESummary.get()})
        List->Clear();
    if (TJBill* Doc = JBill())
        Doc->SetAltCommsSummary(false);
    FGroupByActivity = false;
}

void TJBillSchedules::Sort()
{
    TExportingSchedules::Sort();
    const TJBill* Doc = JBill();
    const auto Order = [](int32_t A, int32_t B) { return A < B ? -1 : (A > B ? 1 : 0); };
    FLTM->StableSort([Doc, Order](TGridItem* GA, TGridItem* GB) {
        auto* A = static_cast<TJBillLTMItem*>(GA);
        auto* B = static_cast<TJBillLTMItem*>(GB);
        TLTMSortType How = Doc ? Doc->LTMSort() : lstFeeEarner;
        if (!Doc)
            return Order(A->FeeEarnerOrder(), B->FeeEarnerOrder());
        // Sorting by fee earner applies when the document also exports information about them. If
        // it does not, the list falls through to the order by category at the end. Rows that
        // compare equal keep the order in which they were added.
        if (How == lstFeeEarner && Doc->ExportFeeEarnerInfo())
            return Order(A->FeeEarnerOrder(), B->FeeEarnerOrder());
        if (How == lstGrade) {
            if (const int R = QString::localeAwareCompare(A->Grade(), B->Grade()); R != 0)
                return R;
            return Order(A->FeeEarnerOrder(), B->FeeEarnerOrder());
        }
        if (const int R = Order(A->CategoryOrder(), B->CategoryOrder()); R != 0)
            return R;
        return Order(A->FeeEarnerOrder(), B->FeeEarnerOrder());
    });
    double Previous = 0;
    for (int I = 0; I < FChronology->Count(); ++I) {
        auto* Line = static_cast<TJBillSchItem*>(FChronology->GetItem(I));
        // Each sort date is worked out from the one before it, so this loop must go through the
        // steps in the order they were added and finish before the sort rearranges them.
        Line->Date()->CalculateSortDate(Previous);
        Previous = Line->Date()->SortDate();
    }
    const bool Top = Doc && Doc->BlankDatesToTop();
    FChronology->StableSort([Top](TGridItem* A, TGridItem* B) {
        return TJBillLineComparer::CompareDates(*static_cast<TJBillSchItem*>(A), *static_cast<TJBillSchItem*>(B),
                                                Top);
    });
}

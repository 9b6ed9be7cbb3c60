/*
 * Sorts a bill's work into the parts, sections and lines of a breakdown, an N260 statement or an
 * FRC document. FisFRC is tested before FisN260, and with neither set the plain breakdown applies;
 * CreatePart and CreateLine build the classes of the same kind, which the later casts rely on.
 * WantedForExport screens a record, then TargetList picks its list and that list's owner, and work
 * refused as routine or left without a list is kept in FUnplaced with its amount. Success fees are
 * placed only after the calculation, in one of two hooks. Clear resets the kind, so the kind has
 * to be set after it and before any part is created.
 */
#include "forms/breakdownschedules.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/calc/totals/successfeeclaim.h"
#include "core/framework/classinfo.h"
#include "core/framework/datatypenames.h"
#include "core/framework/texthelpers.h"
#include "core/model/party.h"
#include "core/work/attendance.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/partywork.h"
#include "core/work/routine.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "export/options/breakdownexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "forms/breakdown.h"
#include "forms/breakdownpart.h"
#include "forms/n260abpart.h"
#include "forms/n260part.h"

namespace {

// The section of a breakdown part a party's position puts its work in;
// none for a party placed nowhere.
TBreakdownSection* PartySection(TBreakdownPart* EP, TPartyPosition Position)
{
    // A null result makes PartyWorkTarget return no list, so the work of a party placed nowhere
    // ends up among the unplaced records.
    switch (Position) {
    case ppPartySection: return EP->PartyWork();
    case ppAfterProc: return EP->PartyWorkAfterProc();
    case ppAfterDocuments: return EP->PartyWorkAfterDocs();
    case ppAfterTW: return EP->PartyWorkAfterTW();
    case ppAfterWorkDone: return EP->PartyWorkAfterWorkDone();
    case ppAfterDisbs: return EP->PartyWorkAfterDisbs();
    case ppAfterSF: return EP->PartyWorkAfterSF();
    case ppAfterCosts: return EP->PartyWorkAfterCosts();
    case ppBeforeProc: return EP->PartyWorkBeforeProc();
    case ppNone: break;
    }
    return nullptr;
}

// The list of a party line a party-work list's kind (and, for routine
// items, rate class) goes to; -1 for none.
int PartyListOf(TkrDataType DT, TRateClass RC)
{
    // RC matters only for the routine kind; every other kind fixes its list by itself. So a
    // routine item of class rcEmail and a record of kind dtPartyWorkEO both go to bplEmailsOut,
    // while a routine item of a class not named here yields -1 and is left unplaced.
    switch (DT) {
    case dtPartyWorkAtts: return bplAttendances;
    case dtPartyWorkLongTCs: return bplLongTCs;
    case dtPartyWorkMisc: return bplMiscAtts;
    case dtPartyWorkROutines:
        switch (RC) {
        case rcTC: return bplTelephoneCalls;
        case rcLO: return bplLettersOut;
        case rcLI: return bplLettersIn;
        case rcRLO: return bplRoutineLettersOut;
        case rcEmail: return bplEmailsOut;
        default: return -1;
        }
    case dtPartyWorkTC:
    case dtPartyWorkStandardTCs: return bplTelephoneCalls;
    case dtPartyWorkLO:
    case dtPartyWorkStandardLOs: return bplLettersOut;
    case dtPartyWorkEO:
    case dtPartyWorkStandardEOs: return bplEmailsOut;
    case dtPartyWorkLI:
    case dtPartyWorkStandardLIs: return bplLettersIn;
    case dtPartyWorkrLO:
    case dtPartyWorkStandardRLOs: return bplRoutineLettersOut;
    case dtPartyWorkLongLOs: return bplLongLOs;
    case dtPartyWorkLongEOs: return bplLongEOs;
    case dtPartyWorkLongLIs: return bplLongLIs;
    case dtPartyWorkPrep: return bplPrep;
    default: return -1;
    }
}

// The section a procedural step's attendance goes to, by the step's kind.
TBreakdownSection* StepSection(TBreakdownPart* EP, TStepType Type)
{
    switch (Type) {
    case stHearingWithoutCounsel: return EP->HearingsWithoutCounsel();
    case stHearingWithCounsel: return EP->HearingsWithCounsel();
    case stConferenceWithoutCounsel: return EP->ConferencesWithoutCounsel();
    case stConferenceWithCounsel: return EP->ConferencesWithCounsel();
    case stAdvocatesMeeting: return EP->AdvocatesMeetings();
    case stNoAttendance:
    case stOtherAttendance: break;
    }
    // Shared fallback: steps without attendance, other attendances and any kind the switch does
    // not name. BreakdownTarget also passes stOtherAttendance when it finds no owning step, so a
    // step attendance always has a section.
    return EP->OtherProcSteps();
}

// The figure kept with an unplaced record. Work that is neither a disbursement nor a timed
// attendance, or a null pointer, passes both casts and gives a default Currency, so it is still
// recorded but without a figure of its own.
Currency WorkAmount(const TGridItem* Work)
{
    if (const auto* D = dynamic_cast<const TDisbursement*>(Work))
        return D->Amount();
    if (const auto* A = dynamic_cast<const TKRTimedAttendance*>(Work))
        return A->Amount();
    return {};
}

} // namespace

const TkrClassInfo& TBreakdownSchedules::StaticClass()
{
    return kr::ClassInfoFor<TBreakdownSchedules, TExportingSchedules>("TBreakdownSchedules");
}
const TkrClassInfo& TBreakdownSchedules::ClassType() const { return StaticClass(); }

TBreakdownSchedules::TBreakdownSchedules(TGridObject* aParent)
    : TExportingSchedules(aParent), FN260Categories(std::make_unique<TExportingList>(this)),
      FN260ABLTM(std::make_unique<TExportingList>(this)), FN260ABProfitSummary(std::make_unique<TExportingList>(this)),
      FN260ABCounselSummary(std::make_unique<TExportingList>(this)),
      FN260ABDisbsSummary(std::make_unique<TExportingList>(this)),
      FN260ABDocsSchedule(std::make_unique<TExportingList>(this)),
      FN260ABDocsScheduleFESummary(std::make_unique<TExportingList>(this))
{
}

// A derived class's members are destroyed before its base, so without this step the lists would be
// gone while part lines pointing into them still existed.
TBreakdownSchedules::~TBreakdownSchedules()
{
    // The parts' lines may point into the lists below: the parts go first.
    Parts()->Clear();
}

// Null when the parent is not a breakdown; callers check for that before they read its options.
TBreakdown* TBreakdownSchedules::Breakdown() const { return dynamic_cast<TBreakdown*>(Parent()); }

int TBreakdownSchedules::N260CategoryOrder(const QString& CategoryName, Currency Rate) const
{
    // Name and rate must both match, the name without regard to case. A category listed at two
    // rates therefore has two positions: with "Partner" at 200 in place 0 and "partner" at 150 in
    // place 1, asking for "PARTNER" at 150 gives 1.
    for (int i = 0; i < FN260Categories->Count(); ++i)
        if (auto* Line = dynamic_cast<TExportingSchItem*>(FN260Categories->GetItem(i));
            Line && SameStrings(Line->CategoryName(), CategoryName, false) && Line->Rate() == Rate)
            return i;
    return -1;
}

Currency TBreakdownSchedules::UnplacedAmount() const
{
    // Adds up the records as noted, with no check for duplicates: a piece of work noted twice
    // counts twice.
    Currency Sum;
    for (const TBreakdownUnplaced& U : FUnplaced)
        Sum += U.Amount;
    return Sum;
}

void TBreakdownSchedules::NoteUnplaced(const TGridItem* Work, TkrDataType DT, const QString& Reason)
{
    // The amount is read now and stored, so UnplacedAmount sums the figures as they stood when the
    // work was turned away.
    FUnplaced.push_back({Work, DT, WorkAmount(Work), Reason});
}

// Building

void TBreakdownSchedules::AddSASItem(TPart* Part)
{
    TBreakdown* B = Breakdown();
    if (!B || !Part)
        return;
    const TPartOptions* O = Part->Options();
    B->AddSASItem(O->SASDate(), O->SASHearingType(), O->SASJudge());
}

// The kinds are tested in the same order as in CreateLine, so that a part and its lines belong
// together. Null means an N260 type that is neither electronic nor original; FindPart passes that
// null on to its caller.
std::unique_ptr<TExportingPart> TBreakdownSchedules::CreatePart(TGridItem*)
{
    if (FisFRC)
        return std::make_unique<TFRCPart>(this);
    if (!FisN260) {
        auto Part = std::make_unique<TBreakdownPart>(this);
        Part->SetPartsByPhase(PartsByPhase());
        return Part;
    }
    if (FN260Type == n260Electronic)
        return std::make_unique<TN260ABPart>(this);
    if (FN260Type == n260Original) {
        auto Part = std::make_unique<TN260Part>(this);
        // The single N260 part takes in every bill part, so it is not split by phase, whereas a
        // breakdown part takes over the schedules' own setting.
        Part->SetPartsByPhase(pbpNone);
        return Part;
    }
    return nullptr;
}

std::unique_ptr<TExportingSchItem> TBreakdownSchedules::CreateLine(TGridObject* Parent, int32_t NaturalOrder,
                                                                   TGridList* ParentList, TkrDataType DT)
{
    // AddSingleStatementCounselSuccessFees casts the lines of an electronic N260 part to
    // TN260ABSchItem, so a change of class here has to be matched there and in CreatePart.
    if (FisFRC)
        return std::make_unique<TFRCSchItem>(Parent, NaturalOrder, ParentList, DT);
    if (!FisN260)
        return std::make_unique<TBreakdownSchItem>(Parent, NaturalOrder, ParentList, DT);
    if (FN260Type == n260Electronic)
        return std::make_unique<TN260ABSchItem>(Parent, NaturalOrder, ParentList, DT);
    if (FN260Type == n260Original)
        return std::make_unique<TN260SchItem>(Parent, NaturalOrder, ParentList, DT);
    return nullptr;
}

int32_t TBreakdownSchedules::ExportPartNo(TPart* Pt)
{
    return Pt ? Pt->Options()->ExportSettings()->Committed().BreakdownActualExportPart : 0;
}

TkrExportOptions* TBreakdownSchedules::DocumentExportOptions() { return ApplicationExportOptions().BreakdownEP(); }

TExportingPart* TBreakdownSchedules::FindPart(TGridItem* Pt, TkrDataType DT, bool AppendDescription,
                                              bool CreateIfNotFound)
{
    // Only the breakdown keeps the base's search by bill part. For the other kinds the first call
    // that may create makes part 0, and every later call returns it whatever Pt, DT or
    // AppendDescription say.
    if (!FisN260 && !FisFRC)
        return TExportingSchedules::FindPart(Pt, DT, AppendDescription, CreateIfNotFound);
    // The single-part kinds: every bill part goes into the one part.
    if (PartCount() > 0)
        return Part(0);
    if (!CreateIfNotFound)
        return nullptr;
    // CreatePart can return null, so this is tested before the number and claim type are set.
    // Ownership then passes to the parts list, and the returned pointer is only borrowed from it.
    std::unique_ptr<TExportingPart> New = CreatePart(Pt);
    if (!New)
        return nullptr;
    New->SetPartNo(0);
    New->SetClaimType(ctIP);
    return static_cast<TExportingPart*>(Parts()->Append(std::move(New)));
}

bool TBreakdownSchedules::AddProc(TGridItem* Ob)
{
    // Leaves before the base sees the step, since this kind lists disbursements only.
    if (FisFRC)
        return true;
    // The base's own answer is ignored: the result depends only on whether the step has its
    // summary assessment enabled. False tells the caller that the step's own work is not to be
    // exported, because its assessed figures stand in for it; a step with no owning bill part, or
    // a document without a breakdown, gives true.
    TExportingSchedules::AddProc(Ob);
    auto* Step = kr::OwnerCast<TProceduralStep>(Ob);
    TPart* BillPart = Step ? kr::NearestOwner<TPart>(Step) : nullptr;
    if (!Step || !BillPart || !Breakdown() || !Step->SummaryAssessmentEnabled())
        return true;
    // The step's assessed figures go to its part's summary of assessed
    // costs instead of its own work.
    auto* EP = dynamic_cast<TBreakdownPart*>(FindPart(BillPart, dtFiles, false, true));
    const TSummaryAssessmentDetails* SAS = Step->SummaryAssessmentDetails();
    // Profit costs carry the bill part's success fee assignment and counsel's fees the counsel's
    // assignment index, so that the assessed sums can still be told apart by success fee;
    // disbursements need neither.
    if (EP && !FisN260 && SAS) {
        EP->SAC()->AddProfit(SAS->Profit(), SAS->ProfitVat(), BillPart->SuccessFeeAssignment());
        EP->SAC()->AddDisbs(SAS->Disbs(), SAS->DisbsVat());
        EP->SAC()->AddCounsel(SAS->CounselAssignmentIndex(), SAS->Counsel(), SAS->CounselVat());
    }
    // The N260 family states no assessed costs, but the bill's counsel's
    // success fee is worked on the counsel's fees assessed too.
    if (FisN260 && SAS && SAS->CounselAssignmentIndex() >= 0 && Breakdown()->SuccessFeeOnSAS())
        if (TExportingPart* Single = FindPart(BillPart, dtFiles, false, true))
            Single->IncCounselSF(SAS->Counsel(), SAS->CounselAssignmentIndex());
    return false;
}

void TBreakdownSchedules::AddPartDetails(TGridItem* Ob)
{
    // The part is created here even if no work ever reaches it. For the single-part kinds each
    // bill part adds its rates to the same part 0, so that part gathers the rates of the whole
    // bill.
    TExportingSchedules::AddPartDetails(Ob);
    if (auto* BillPart = kr::OwnerCast<TPart>(Ob))
        if (TExportingPart* EP = FindPart(BillPart, dtFiles, false, true))
            EP->AddRates(BillPart, false);
}

// Deliberately empty: it replaces the base's behaviour, so no default category is added for these
// documents.
void TBreakdownSchedules::AddDefaultCategory(TGridItem*) {}

bool TBreakdownSchedules::WantedForExport(TGridItem* Ob, TkrDataType DT)
{
    // Anything but a disbursement is dropped without being noted, unlike the routine items of an
    // N260 below.
    if (FisFRC)
        return kr::OwnerCast<TDisbursement>(Ob) != nullptr;
    if (FisN260) {
        // This test has a side effect: a refused routine item goes on the unplaced list here,
        // because it never gets as far as TargetList. Asking twice about the same item would
        // record it twice.
        if (kr::OwnerCast<TRoutine>(Ob)) {
            NoteUnplaced(Ob, DT, QStringLiteral("Routine items are not listed in the N260 statements"));
            return false;
        }
        return true;
    }
    return TExportingSchedules::WantedForExport(Ob, DT);
}

bool TBreakdownSchedules::WantsCombine(TPart*, TkrDataType DT, TGridItem*)
{
    // Disbursements stay separate in every kind of document, and in an N260 nothing is combined,
    // whatever the bill part's settings.
    return !FisN260 && !kr::IsDisbursementType(DT);
}

// Routing

TGridList* TBreakdownSchedules::TargetList(TExportingPart* EP, TkrDataType DT, TGridItem* Work, TRateClass RC,
                                           TGridObject*& EP2)
{
    // EP2 reports the object that owns the chosen list. It starts as the part itself and is
    // changed by the helpers when the list belongs to a section or a party line, so list and owner
    // have to be set together.
    EP2 = EP;
    TGridList* Target = nullptr;
    QString Reason = QStringLiteral("No list of this document takes the work");
    auto* Disb = kr::IsDisbursementType(DT) ? kr::OwnerCast<TDisbursement>(Work) : nullptr;
    // Court fees and other disbursements have separate lists here; work that is no disbursement
    // leaves Target null and is noted below.
    if (FisFRC) {
        if (auto* Part = dynamic_cast<TFRCPart*>(EP); Part && Disb)
            Target = Disb->CourtFees() ? Part->CourtFees() : Part->Disbursements();
    } else if (FisN260) {
        if (FN260Type == n260Electronic)
            Target = N260ABTarget(EP, DT, Work, RC, EP2);
        else if (FN260Type == n260Original)
            Target = N260Target(EP, DT, Work, EP2, Reason);
    } else if (auto* Part = dynamic_cast<TBreakdownPart*>(EP)) {
        Target = BreakdownTarget(Part, DT, Work, RC, EP2);
    } else {
        Target = TExportingSchedules::TargetList(EP, DT, Work, RC, EP2);
    }
    // The one place where a failed routing is recorded. The helpers just return null, so a new
    // branch needs no note of its own, and adding one would count the work twice.
    if (!Target)
        NoteUnplaced(Work, DT, Reason);
    return Target;
}

TGridList* TBreakdownSchedules::BreakdownTarget(TBreakdownPart* EP, TkrDataType DT, TGridItem* Work, TRateClass RC,
                                                TGridObject*& Owner)
{
    // Sets the owner and returns the list in one step, so that the two cannot disagree.
    auto Into = [&](TBreakdownSection* S) -> TGridList* {
        Owner = S;
        return S->Items();
    };
    // The order decides where a disbursement of two natures goes: counsel first, then expert, then
    // success fee. A counsel's fee of kind dtSuccessFeeDisbs is therefore listed with counsel's
    // fees, not in SFDisbs.
    if (kr::IsDisbursementType(DT))
        if (auto* D = kr::OwnerCast<TDisbursement>(Work)) {
            if (D->Counsel())
                return Into(EP->CounselFees());
            if (D->ExpertFees())
                return Into(EP->ExpertFees());
            if (DT == dtSuccessFeeDisbs)
                return Into(EP->SFDisbs());
            return Into(EP->OtherDisbs());
        }
    const bool Attendance = kr::IsAttendanceType(DT) && kr::OwnerCast<TAttendance>(Work);
    if (Attendance && DT == dtProcStepAtts) {
        // The attendance does not carry the step's kind itself, so the owning step is looked up to
        // choose the section.
        auto* Step = kr::OwnerCast<TProceduralStep>(Work->FindOwner(u"TProceduralStep"));
        return Into(StepSection(EP, Step ? Step->ProcType() : stOtherAttendance));
    }
    if (kr::IsPartyWorkType(DT))
        return PartyWorkTarget(EP, DT, Work, RC, Owner);
    if (DT == dtDocuments)
        return Into(EP->Documents());
    if (DT == dtTWAtts)
        return Into(EP->TW());
    if (DT == dtCostsAtts)
        return Into(EP->Costs());
    // Kinds without a section of their own fall back to the base's routing, with Owner still the
    // part unless the base changes it.
    return TExportingSchedules::TargetList(EP, DT, Work, RC, Owner);
}

TGridList* TBreakdownSchedules::PartyWorkTarget(TBreakdownPart* EP, TkrDataType DT, TGridItem* Work, TRateClass RC,
                                                TGridObject*& Owner)
{
    // The record leads to its party through the party work that owns it. A break anywhere in that
    // chain leaves Section null.
    auto* PW = kr::OwnerCast<TPartyWork>(Work ? Work->FindOwner(u"TPartyWork") : nullptr);
    TParty* Party = PW ? PW->Party() : nullptr;
    TBreakdownSection* Section = Party ? PartySection(EP, Party->PartyPosition()) : nullptr;
    const int Which = PartyListOf(DT, RC);
    // Has to come before the FPartyLines lookup, because indexing a map inserts an entry for a key
    // it does not have, here one for a null section.
    if (!Section || Which < 0)
        return nullptr;
    // The line this party's records went to before; else the first whose
    // party is named alike (case ignored), else a new one. Names are
    // compared once per party and section, not once per record.
    TBreakdownPartySchItem*& Line = FPartyLines[{Section, Party}];
    // Line is a reference into the map, so assigning it below also remembers the line for the
    // party's next record.
    const QString Name = Party->Description();
    TExportingList* Items = Section->Items();
    // The loop is skipped when the line is already known and stops at the first match. Two parties
    // described as "Defendant" and "DEFENDANT" in one section thus share one line, each with its
    // own map entry pointing to it.
    for (int i = 0; i < Items->Count() && !Line; ++i)
        if (auto* L = dynamic_cast<TBreakdownPartySchItem*>(Items->GetItem(i));
            L && SameStrings(L->PartyName(), Name, false))
            Line = L;
    if (!Line) {
        TExportingDocument* D = Document();
        auto New = std::make_unique<TBreakdownPartySchItem>(EP, D ? D->NextConsecutiveNumber() : 0, Items, DT);
        New->SetPartyName(Name);
        // The order comes from the party work that first needed the line; later records, even of
        // another party of the same name, do not change it.
        New->SetPartyOrder(PW->ListIndex());
        Line = Items->Append(std::move(New));
    }
    // The lists belong to the party line, not to the section, so the line is reported as owner.
    Owner = Line;
    return Line->List(static_cast<TBreakdownPartyList>(Which));
}

// Calculation

void TBreakdownSchedules::AfterCalculatePart(TExportingPart* Pt)
{
    TExportingSchedules::AfterCalculatePart(Pt);
    AddFRCPartTotals(Pt);
}

void TBreakdownSchedules::AfterCalculateAllParts()
{
    TExportingSchedules::AfterCalculateAllParts();
    const TBreakdown* B = Breakdown();
    if (!B)
        return;
    // This kind has no success fees to place, so only its VAT is worked out and the rest is passed
    // over.
    if (FisFRC) {
        CalculateFRCVat();
        return;
    }
    // CDFeeOnSuccessFee is tested here and, the opposite way, in AfterCalculateCDFees, so a
    // breakdown's success fees are placed in exactly one of the two hooks. When the fee is charged
    // on the success fee, the success fee has to be there first. AdjustSFDisbs follows the placing
    // in both.
    if (!FisN260 && B->CDFeeOnSuccessFee()) {
        PlaceClaimedSuccessFees(true);
        AdjustSFDisbs();
    }
}

void TBreakdownSchedules::AfterCalculateCDFees()
{
    TExportingSchedules::AfterCalculateCDFees();
    const TBreakdown* B = Breakdown();
    if (B && !FisFRC && !FisN260 && !B->CDFeeOnSuccessFee()) {
        PlaceClaimedSuccessFees(true);
        AdjustSFDisbs();
    }
    // The N260 kinds always wait for this hook, whatever CDFeeOnSuccessFee says.
    if (B && FisN260)
        AddSingleStatementCounselSuccessFees();
}

void TBreakdownSchedules::AddSingleStatementCounselSuccessFees()
{
    TExportingPart* P = PartCount() > 0 ? Part(0) : nullptr;
    if (!P)
        return;
    // Every bill part's counsel's fees are in the one part, so each counsel
    // is placed once, whether with each part or at the end of the bill.
    P->CounselsSuccessFees()->Clear();
    auto* AB = dynamic_cast<TN260ABPart*>(P);
    TExportingList* CounselFees = AB ? AB->CounselFees() : nullptr;
    // Takes out the success fee lines of an earlier run, so that calculating again does not list
    // them twice. It runs backwards because a deletion moves the later lines down: with such lines
    // at 1 and 2, deleting 2 and then 1 never skips one.
    for (int i = CounselFees ? CounselFees->Count() - 1 : -1; i >= 0; --i)
        if (auto* Line = dynamic_cast<TN260ABSchItem*>(CounselFees->GetItem(i));
            Line && Line->DataType() == dtCounselSuccessFees)
            CounselFees->Delete(i, true);
    PlaceClaimedSuccessFees(false);
    // An original N260 part has no CounselFees list here, so it stops at this point and its
    // success fees stay in CounselsSuccessFees alone.
    if (P->CounselsSuccessFees()->Count() == 0 || !CounselFees)
        return;
    // The N260A/N260B list each counsel's fees: the success fee is one of
    // them, after that counsel's last fee.
    auto* Bill = static_cast<TBill*>(FindOwner(TBill::StaticClass()));
    // Counted before anything is appended, so the search below sees only the real fees. With four
    // fees and two success fees, the new lines land at 4 and 5, and both searches still cover 0 to
    // 3.
    const int Fees = CounselFees->Count();
    TExportingList* SuccessFees = P->CounselsSuccessFees();
    for (int f = 0; f < SuccessFees->Count(); ++f) {
        auto* Fee = dynamic_cast<TExportingSchItem*>(SuccessFees->GetItem(f));
        if (!Fee)
            continue;
        // The success fee line is tied to its counsel by description; the bill turns that into the
        // assignment index the fee lines carry.
        const int CA = Bill ? Bill->FindCAIndex(Fee->Description()) : -1;
        const TN260ABSchItem* Like = nullptr;
        // There is no early exit, so Like ends as the counsel's last fee line. It stays null when
        // no line matches, and TakeCounselSuccessFee is then called with null.
        for (int i = 0; i < Fees; ++i)
            if (auto* Line = dynamic_cast<TN260ABSchItem*>(CounselFees->GetItem(i)); Line && Line->CounselAssignment() == CA)
                Like = Line;
        auto Line = std::make_unique<TN260ABSchItem>(AB, Fee->NaturalOrder(), CounselFees, dtCounselSuccessFees);
        Line->TakeCounselSuccessFee(Like, *Fee);
        CounselFees->Append(std::move(Line));
    }
}

void TBreakdownSchedules::AdjustSFDisbs()
{
    if (FisN260 || FisFRC)
        return;
    for (int i = 0; i < PartCount(); ++i)
        if (auto* P = dynamic_cast<TBreakdownPart*>(Part(i)))
            P->AdjustSFDisbs();
}

void TBreakdownSchedules::Clear()
{
    TExportingSchedules::Clear();
    // The map holds plain pointers to party lines it does not own, so it must not outlive them: a
    // leftover entry would send new work to a line that has been removed.
    FPartyLines.clear();
    // With all three flags off the object is a plain breakdown again, and CreatePart, CreateLine
    // and FindPart act accordingly until a kind is set.
    FIsSAS = FisN260 = FisFRC = false;
    FN260ABVATRate = Currency::FromPounds(-1);
    FN260Type = n260Original;
    FN260ABType = nabInterim;
    for (TExportingList* L : {FN260Categories.get(), FN260ABLTM.get(), FN260ABProfitSummary.get(),
                              FN260ABCounselSummary.get(), FN260ABDisbsSummary.get(), FN260ABDocsSchedule.get(),
                              FN260ABDocsScheduleFESummary.get()})
        L->Clear();
    ResetFRCTotals();
    FUnplaced.clear();
}

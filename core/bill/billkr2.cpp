// Converting the bill of a version-2 case file into this one: the bill's
// people, grades, counsel, success fees, rates and summary assessments, and
// each part with its steps and work. The conversion is one-way and lossy;
// what it changes or drops is reported in the warnings.
//
// The record tree comes from outside: every index it holds is checked before
// it is used, and a rate choice that would make parts take their rates from
// each other in a circle is refused with a warning.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/model/kr2records.h"
#include "core/framework/krexceptions.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/ui.h"
#include "core/model/casedetails.h"
#include "core/model/category.h"
#include "core/model/enhancement.h"
#include "core/model/krdate.h"
#include "core/model/kr2conversion.h"
#include "core/model/notes.h"
#include "core/model/rates.h"
#include "core/model/workhub.h"
#include "core/work/attendance.h"
#include "core/work/costs.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/enhancementsettings.h"
#include "core/work/feeearner.h"
#include "core/work/limitation.h"
#include "core/work/partywork.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "core/work/vat.h"
#include "core/bill/periodenh.h"
#include "core/model/party.h"

#include <algorithm>
#include <array>

namespace {

// The 2007 care proceedings of the legal-aid schemes.
constexpr uint8_t KR2Care2007Proceedings = 1;

// Sets the hub's converting flag for a scope, and clears it however the
// scope ends.
class KR2ConvertingScope
{
public:
    // The destructor writes false rather than restoring an earlier value, so a second scope opened
    // inside this one would end the converting state for both. Open one only at the outermost
    // level of a conversion.
    KR2ConvertingScope() { WorkUI->SetConvertingKR2File(true); }
    ~KR2ConvertingScope() { WorkUI->SetConvertingKR2File(false); }
    KR2ConvertingScope(const KR2ConvertingScope&) = delete;
    KR2ConvertingScope& operator=(const KR2ConvertingScope&) = delete;
};

// Disbursement lists are converted from a reduced view of the bill that carries just its type.
// Other fields of the result keep their defaults, so a list converter that needs more of the bill
// must have it copied here.
KR2DisbBill KR2Bill(const BillObj& Record)
{
    KR2DisbBill Bill;
    Bill.BillType = Record.billtype;
    return Bill;
}

// Whole percentages of the older program become amounts.
Currency KR2Percent(int32_t Value)
{
    // Enhancement values are held as Currency, so a percentage of 25 is stored as an amount of 25
    // pounds.
    return Currency::FromPounds(Value);
}

// The bill type outranks the item's own flag: types 0 and 5 force true, 1 and 4 force false, and
// the rest follow LA. An item with LA false on a type 0 bill therefore still becomes CLS.
bool KR2CLS(const BillObj& Record, bool LA)
{
    switch (Record.billtype) {
    case 0:
    case 5: return true;
    case 1:
    case 4: return false;
    default: return LA;
    }
}

// The enhancement an item's Enh names: -1 excluded, n the n-th individual
// enhancement, anything else none; the enhancement is saved in every case.
template <typename Item>
void KR2ItemEnhancement(Item& A, int32_t Enh, const EnhObj& BillEnhancement,
                        const QList<IndiVidualEnhObj>& Enhancements)
{
    // Enh counts from 1 while the list counts from 0. With three individual enhancements, Enh 3
    // reads entry 2, whereas Enh 0 or 4 matches no branch and sets no value.
    TEnhancementItem* E = A.EnhancementW();
    if (Enh == -1)
        E->SetExclude(BillEnhancement.DontExcludeFE ? eeYes : eeAlways);
    else if (Enh > 0 && Enh <= Enhancements.size())
        E->SetSingleEnhValue(Currency::FromPounds(Enhancements[Enh - 1].EnhAmount));
    A.SaveEnhancement();
}

// A dated item's date: the day number when there is one, else the text.
void KR2ItemDate(TKRDateAttendance& A, double Date, const QString& PartDate)
{
    // Zero and negative day numbers both mean that no day is known. The text is then handed over
    // as it stands, even when it is empty.
    if (Date > 0)
        A.DateF()->SetDate(Date);
    else
        A.DateF()->SetDateStr(PartDate);
}

// Fills one grade's rates, class by class. The two sides name some classes differently: Hourly
// feeds the preparation rate, and Col feeds counsel's.
void KR2Rates(TRates& Rates, const RatesObj& Source)
{
    Rates.Preparation()->SetAmount(Source.Hourly);
    Rates.TC()->SetAmount(Source.TC);
    Rates.LO()->SetAmount(Source.LO);
    Rates.LI()->SetAmount(Source.LI);
    Rates.Advocacy()->SetAmount(Source.Adv);
    Rates.Counsel()->SetAmount(Source.Col);
    Rates.TW()->SetAmount(Source.TW);
}

// Gives null when there is no list or when the new item is not a TAttendance, so callers test the
// result before filling it in.
TAttendance* KR2AddAttendance(TAttendanceList* List)
{
    return List ? dynamic_cast<TAttendance*>(List->Add(nullptr, -1)) : nullptr;
}

// An empty list is left as it is, since it has no item at index 0 to make current.
void KR2FirstCurrent(TkrDataList* List)
{
    if (List && List->Count() > 0)
        List->SetCurrentItemIndex(0);
}

// The location of a step in a warning.
QString KR2StepLocation(const ProcObj& Step)
{
    // The text is preferred here, the reverse of KR2ItemDate, because this is only for a person to
    // read. A step with neither text nor day number is identified by the first 30 characters of
    // its description.
    if (!Step.PartDate.isEmpty())
        return QStringLiteral(", procedural step dated ") + Step.PartDate;
    if (Step.Date > 0)
        return QStringLiteral(", procedural step dated ") + kr::ShortDateText(Step.Date);
    return QStringLiteral(", ") + QStringLiteral("undated procededural step with description: ") + Step.Desc.left(30);
}

// Moves every item of From that Moves says into the start of To, walking
// from the last item to the first so that the moved items keep their order.
template <typename Pred>
void KR2MoveItems(TkrDataList* From, TkrDataList* To, Pred Moves)
{
    // A missing list on either side makes the move do nothing, so no item is taken out without a
    // place to go.
    if (!From || !To)
        return;
    // Going backwards also keeps the remaining indexes valid while items are removed. If A and C
    // move out of A, B, C, then C goes in at 0 and A goes in before it, giving A, C ahead of
    // whatever To already held.
    for (int i = From->Count() - 1; i >= 0; --i) {
        TGridItem* Item = From->GetItem(i);
        if (!Moves(Item))
            continue;
        // The item must survive its removal, because the same pointer is put into To straight
        // afterwards.
        From->Delete(Item, false);
        To->Add(Item, 0);
    }
}

// Timed work is matched through the fee earner's work assignment. An item that is not a timed
// attendance never matches, so the predicate can be used on any list.
bool KR2HasWA(const QList<int>& WAs, TGridItem* Item)
{
    auto* A = dynamic_cast<TKRTimedAttendance*>(Item);
    return A && WAs.contains(A->WorkAssignmentIndex());
}

// Disbursements are matched by the index of the summary assessment schedule recorded on them, not
// by fee earner. That index is the schedule's position in the older file's list.
bool KR2InSAS(int SASIndex, TGridItem* Item)
{
    auto* D = dynamic_cast<TDisbursement*>(Item);
    return D && D->KR2SASIndex() == SASIndex;
}

} // namespace

// Parts and steps

void TProceduralStep::ConvertKR2File(const BillObj& Bill, const ProcObj& Record, QStringList& /*Errors*/,
                                     QStringList& Warnings, const QList<IndiVidualEnhObj>* Enhancements)
{
    // The day number itself, never its text read back through a format.
    KR2ItemDate(*this, Record.Date, Record.PartDate);
    SetDescription(Record.Desc);

    // This start value is also the result for every kind outside 1 and 2.
    TStepType Type = stNoAttendance;
    if (Record.ProcType > 0 && Record.ProcType <= 2) {
        // Kind 1 is a step without counsel and kind 2 a step with counsel. Whether it was a
        // hearing or a conference is not stored and has to be worked out below.
        const bool Counsel = Record.ProcType == 2;
        bool Conference = false;
        // The activity code decides first and the wording is only a fallback. A code beginning
        // with H or h gives a hearing even if the description says "conference", and exactly ACO
        // gives a conference even if it does not.
        if (Record.Code.startsWith(QLatin1Char('H'), Qt::CaseInsensitive)) {
            Conference = false;
        } else if (Record.Code == QLatin1String("ACO")) {
            Conference = true;
        } else {
            // The first engagement's description is consulted only when the step has none of its
            // own. Upper-casing lets the search below find the word in any mix of cases, and a
            // step with no usable text counts as a hearing.
            QString Text = Record.Desc.toUpper();
            if (Text.isEmpty() && !Record.EngList.isEmpty())
                Text = Record.EngList.first().Desc.toUpper();
            Conference = Text.contains(QLatin1String("CONFERENCE"));
        }
        if (Conference)
            Type = Counsel ? stConferenceWithCounsel : stConferenceWithoutCounsel;
        else
            Type = Counsel ? stHearingWithCounsel : stHearingWithoutCounsel;
    } else if (Record.ProcType <= 0 && (!Record.EngList.isEmpty() || !Record.EngTWList.isEmpty())) {
        // This condition goes with the exclusion flag set on each attendance below: both act on
        // kinds of zero or less, so the warning describes what the loop then does.
        Warnings << QStringLiteral("Warning - Procedural Step dated ") + Date()
                        + QStringLiteral(" was set to no attendance but had attendances. These attendances have been "
                                         "marked as excluded.");
    }
    // A stored kind above 2 is none the older program knew: no attendance.
    SetProcType(Type);
    SetBriefDescription(Record.SchDesc);

    // Both engagement lists go through this one routine. They differ only in rate class and in
    // whether an enhancement is applied, which the travelling and waiting list does not get.
    auto Engagements = [&](const QList<ProcEngObj>& List, TRateClass RC, bool WithEnhancement) {
        for (const ProcEngObj& E : List) {
            // An abort leaves only this list. The step's remaining sections still run, and each
            // later loop makes its own check.
            if (UI->AbortLoad())
                return;
            TAttendance* A = KR2AddAttendance(Attendances());
            if (!A)
                continue;
            A->SetDescription(E.Desc);
            A->SetTime(E.Eng);
            // Enhancements is null when the bill claims none, and item enhancements are then left
            // untouched.
            if (WithEnhancement && Enhancements)
                KR2ItemEnhancement(*A, E.Enh, Bill.BillEnhancement, *Enhancements);
            // The fee earner is recorded on the step in the older file, so every attendance of the
            // step receives the same work assignment.
            A->SetWorkAssignmentIndex(Record.FeeEarnerIndex);
            A->SetRateClass(RC);
            A->SetLAActivity(Record.Code);
            // An attendance is excluded if it was marked so itself, or if the step's kind says
            // that nobody attended.
            A->SetExcluded(E.Exclude || Record.ProcType <= 0);
            A->SetEstimated(E.Estimated);
            A->SetAdditionalInfo(E.AdditionalInfo);
        }
    };
    Engagements(Record.EngList, Record.ProcType == 2 ? rcCounsel : rcAdvocacy, true);
    Engagements(Record.EngTWList, rcTW, false);
    KR2FirstCurrent(Attendances());

    // The index comes from the file, so it is checked against the schedule list before use. Only a
    // schedule already assessed puts figures on the step; for the others the work itself is moved
    // to a separate part later by the bill.
    if (Record.SASIndex >= 0 && Record.SASIndex < Bill.SASList.size() && Bill.SASList[Record.SASIndex].FAssessed) {
        const TSummaryAssessment& S = Bill.SASList[Record.SASIndex];
        TSummaryAssessmentDetails* D = SummaryAssessmentDetails();
        D->SetEnabled(true);
        D->SetProfit(S.FAssessedProfit);
        D->SetProfitVat(S.FAssessedVAT);
        D->SetDisbs(S.FAssessedDisbs);
        Warnings << QStringLiteral("Warning - Check Summarily Assessed Costs in procedural step dated ") + Date()
                        + QStringLiteral(". The imported details do not separate Counsel's fees or VAT and you may "
                                         "need to do this manually.");
    }
    Disbursements()->ConvertKR2DisbList(KR2Bill(Bill), Record.ProcDisbsList, Record.Desc);
}

// Fills one new part from its record. The bill calls this after adding the part and after
// converting fee earners and parties, because work refers to fee earners by position, party work
// is checked against the record's list, and travel disbursements look up the owning TBill. Party
// mismatches go into Errors and the conversion carries on.
void TPart::ConvertKR2File(const BillObj& Bill, const PartObj& Record, QStringList& Errors, QStringList& Warnings,
                           const QList<IndiVidualEnhObj>* Enhancements)
{
    SetDescription(Record.Desc);
    SetExtraDesc(Record.ExtraDesc);
    // The rates choice is made by the bill once every part exists.
    if (Bill.Claim1.FCLAIM1A)
        StoreNatureOfProceedings(KR2Care2007Proceedings);
    if (Record.FPC())
        Warnings << QStringLiteral("Warning - Discarding FPC property for part. - not available in this version.");
    // The record's IPLA flag survives only as an export setting of the part.
    Options()->ExportSettings()->SetBillCLSSchedule(Record.IPLA);
    // The older file holds a single limit, so the bill type chooses its destination: types 0 to 5
    // set the CLS limitation and any other type the inter partes one. A zero or negative limit
    // leaves both alone.
    if (Record.LimitedAmount > Currency()) {
        if (Bill.billtype >= 0 && Bill.billtype <= 5)
            CLSLimitation()->SetAmount(Record.LimitedAmount);
        else
            IPLimitation()->SetAmount(Record.LimitedAmount);
    }
    VAT()->SetEnabled(Record.PartVAT.FVATEnabled);
    VAT()->SetAmount(Record.PartVAT.FVATAmount);
    // A non-null Enhancements means that the bill claims enhancement. If this part does not, it is
    // excluded as a whole, so the bill's values are not claimed on it.
    if (Enhancements && !Record.ClaimEnh) {
        EnhancementW()->SetExclude(eeAlways);
        SaveEnhancement();
    }

    for (const ProcObj& StepRecord : Record.ProcList) {
        auto* Step = dynamic_cast<TProceduralStep*>(ProceduralSteps()->Add(nullptr, -1));
        if (!Step)
            continue;
        Step->ConvertKR2File(Bill, StepRecord, Errors, Warnings, Enhancements);
    }
    KR2FirstCurrent(ProceduralSteps());

    // Nothing here adds party work: the entries must already be there, and they are paired with
    // the record's parties by position. With two entries against three records, the count is
    // reported, the first two are converted, and the third is reported separately when no entry is
    // found for it.
    const int PartyWorks = PartyWork()->Count();
    if (PartyWorks != Record.PartyList.size())
        Errors << QStringLiteral("Unexpected Error - The number of party work items within this part (")
                      + QString::number(PartyWorks) + QStringLiteral(") is not the same as in the Karvell 2 file (")
                      + QString::number(Record.PartyList.size()) + QStringLiteral(")");
    for (int x = 0; x < Record.PartyList.size(); ++x) {
        TPartyWork* PW = PartyWorkAt(x);
        if (!PW) {
            Errors << QStringLiteral("unexpected error locating party no. ") + QString::number(x)
                          + QStringLiteral(". Please contact Karvell support");
            continue;
        }
        PW->ConvertKR2File(KR2Bill(Bill), Bill.BillEnhancement, Record.PartyList[x], Errors, Warnings, Enhancements);
    }

    for (const DocsObj& D : Record.DocsList) {
        // Stops this list only; the part's remaining sections are still processed.
        if (UI->AbortLoad())
            break;
        TAttendance* A = KR2AddAttendance(Documents());
        if (!A)
            continue;
        KR2ItemDate(*A, D.Date, D.PartDate);
        A->SetDescription(D.Desc);
        A->SetTime(D.Time);
        // Without a claim at bill level, the record's Enh number is not looked at.
        if (Enhancements)
            KR2ItemEnhancement(*A, D.Enh, Bill.BillEnhancement, *Enhancements);
        A->SetWorkAssignmentIndex(D.RateIndex);
        A->SetRateClass(rcPreparation);
        A->SetLAActivity(D.Code);
        A->SetExcluded(D.Exclude);
        A->SetEstimated(D.Estimated);
        A->SetAdditionalInfo(D.AdditionalInfo);
        // The record's natural order number is carried in the creation date, so the sequence the
        // documents had is not lost.
        A->SetCreationDate(D.NaturalOrder);
    }
    KR2FirstCurrent(Documents());

    TAttendanceList* Travel = TWAttendances();
    // Remembers the last travel attendance made, so that a later line holding only a disbursement
    // can be attached to it.
    TAttendance* Previous = nullptr;
    auto AddDisb = [&](TAttendance& A, const DisbsObj& D) {
        auto* Disb = dynamic_cast<TDisbursement*>(A.Disbursements()->Add(nullptr, -1));
        if (!Disb)
            return;
        Disb->SetDescription(D.Desc);
        Disb->SetAmount(D.Amount);
        Disb->SetVAT(D.VAT);
        // The bill type can override the line's own LA flag here, in the way KR2CLS sets out.
        Disb->SetCLS(KR2CLS(Bill, D.LA));
        Disb->SetExcluded(D.Exclude);
        // Counsel are kept by the bill, so a counsel disbursement asks the owning TBill to link
        // it. The record gives only the flag and no name or details, hence the empty arguments.
        if (D.Counsel)
            if (auto* Owner = dynamic_cast<TBill*>(FindOwner(u"TBill")))
                Owner->SetCounselIndex(*Disb, D.LA, Currency(), QString(), QString());
    };
    for (const TWObj& W : Record.TWList) {
        if (UI->AbortLoad())
            break;
        // A line counts as travel if it has a description or some time, and as a disbursement if
        // it has a description or a positive amount. A line can be both, and then makes an
        // attendance carrying a disbursement.
        const bool HasTravel = !W.Desc.isEmpty() || W.Time > 0;
        const bool HasDisb = !W.Disb.Desc.isEmpty() || W.Disb.Amount > Currency();
        // For example, a journey of 60 minutes followed by a line with only a fare gives one
        // attendance with the fare attached. If the fare line comes first there is no earlier
        // attendance, so it makes an empty one of its own.
        if (HasDisb && !HasTravel && Previous) {
            AddDisb(*Previous, W.Disb);
            continue;
        }
        TAttendance* A = KR2AddAttendance(Travel);
        if (!A)
            break;
        Previous = A;
        KR2ItemDate(*A, W.Date, W.PartDate);
        A->SetDescription(W.Desc);
        A->SetTime(W.Time);
        A->SetRateClass(rcTW);
        // RateIndex is used as the position of the fee earner's work assignment, as it is for
        // documents.
        A->SetWorkAssignmentIndex(W.RateIndex);
        A->SetLAActivity(W.Code);
        A->SetExcluded(W.Exclude);
        A->SetEstimated(W.Estimated);
        A->SetAdditionalInfo(W.AdditionalInfo);
        if (HasDisb)
            AddDisb(*A, W.Disb);
    }
    KR2FirstCurrent(Travel);

    MiscDisbs()->ConvertKR2DisbList(KR2Bill(Bill), Record.DisbsList, QString());

    TCDFee* Fee = Costs()->CDFee();
    Fee->SetEnabled(Record.CDFeeAsPercentage);
    Fee->SetAmount(Record.CDFeepercentage);
    // The stored start part counts from 1 and the new one from 0, so 3 becomes 2, and zero or less
    // becomes the first part. A fee that is not a percentage gets -1 in place of a start.
    if (!Record.CDFeeAsPercentage)
        Fee->SetPartStart(-1);
    else
        Fee->SetPartStart(Record.CDFeePartStart > 0 ? Record.CDFeePartStart - 1 : 0);
    Fee->SetCLS(Record.CDFeeCLS);
    Fee->SetInterPartes(Record.CDFeeIP);
    // Costs at prescribed rates become one lump sum on the first work assignment, as no fee earner
    // is read from the record for them. That is why the warning asks for the assignment to be
    // checked.
    if (Record.PrescCosts) {
        if (TAttendance* A = KR2AddAttendance(Costs()->Attendances())) {
            A->SetDescription(Record.PrescDesc);
            A->SetLAActivity(Record.PrescCode);
            A->SetLumpSum(Record.PrescAmount);
            A->SetWorkAssignmentIndex(0);
        }
        Warnings << QStringLiteral("Warning - Prescribed rate costs converted to lump sum attendance. Check fee "
                                   "earner assignment");
    }
    Costs()->SetAttendingAssessment(Record.AttendingAssessment);
    Costs()->SetScheduleCostsAtPrescribedRates(Record.SchCostsAtPrescRates);
    for (const CostsObj& C : Record.CostsList) {
        if (UI->AbortLoad())
            break;
        TAttendance* A = KR2AddAttendance(Costs()->Attendances());
        if (!A)
            continue;
        A->SetDescription(C.Desc);
        A->SetTime(C.Time);
        A->SetWorkAssignmentIndex(C.FeeEarnerIndex);
        A->SetRateClass(rcPreparation);
        A->SetLAActivity(C.Code);
        A->SetExcluded(C.Exclude);
        // Work on the costs is marked as excluded from enhancement whether or not the bill claims
        // any, since Enhancements is not consulted in this loop. The prescribed-rate lump sum
        // above does not get this mark.
        A->EnhancementW()->SetExclude(eeYes);
        A->SaveEnhancement();
        A->SetEstimated(C.Estimated);
        A->SetAdditionalInfo(C.AdditionalInfo);
    }
    KR2FirstCurrent(Costs()->Attendances());
    Costs()->Disbursements()->ConvertKR2DisbList(KR2Bill(Bill), Record.CostsDisbList, QString());
}

// Moves, rather than copies, one summary assessment's work from this part into Target. Timed work
// is chosen by WorkAssignments and disbursements by SASIndex; whatever matches neither stays here.
// Several parts may be emptied into the same Target, and each call places its items before those
// already there.
void TPart::ConvertKR2SAS(TPart& Target, const QList<int>& WorkAssignments, int SASIndex)
{
    auto HasWA = [&](TGridItem* Item) { return KR2HasWA(WorkAssignments, Item); };
    auto InSAS = [&](TGridItem* Item) { return KR2InSAS(SASIndex, Item); };

    KR2MoveItems(ProceduralSteps(), Target.ProceduralSteps(), [&](TGridItem* Item) {
        auto* Step = dynamic_cast<TProceduralStep*>(Item);
        if (!Step)
            return false;
        TAttendanceList* Atts = Step->Attendances();
        // A step without attendances has no fee earner to match, so its disbursements decide, and
        // one match is enough.
        if (Atts->Count() == 0) {
            for (int i = 0; i < Step->Disbursements()->Count(); ++i)
                if (InSAS(Step->Disbursements()->GetItem(i)))
                    return true;
            return false;
        }
        // A step moves whole. If one of its two attendances belongs to the assessment, the other
        // goes with it, as do the step's disbursements.
        for (int i = 0; i < Atts->Count(); ++i)
            if (HasWA(Atts->GetItem(i)))
                return true;
        return false;
    });
    // Both parts' party work is paired by position. Where either side has no entry, the work stays
    // where it is.
    for (int x = 0; x < PartyWork()->Count(); ++x) {
        TPartyWork* From = PartyWorkAt(x);
        TPartyWork* To = Target.PartyWorkAt(x);
        if (!From || !To)
            continue;
        // Source and target lists are built by the same function, so equal positions always hold
        // the same kind of work. A new kind of list has to be added here, with the array size
        // raised, or its items would stay behind.
        const auto Lists = [](TPartyWork* W) {
            return std::array<TkrDataList*, 11>{W->Attendances(),           W->LongTelephoneCalls(),
                                                W->LongLetters(),           W->LongEmails(),
                                                W->LongLettersIn(),         W->StandardTelephoneCalls(),
                                                W->StandardLetters(),       W->StandardEmails(),
                                                W->StandardLettersIn(),     W->StandardRLetters(),
                                                W->MiscellaneousAttendances()};
        };
        const auto FromLists = Lists(From);
        const auto ToLists = Lists(To);
        for (size_t l = 0; l < FromLists.size(); ++l)
            KR2MoveItems(FromLists[l], ToLists[l], HasWA);
        // Disbursements are kept out of the array because they need the other test.
        KR2MoveItems(From->Disbursements(), To->Disbursements(), InSAS);
    }
    KR2MoveItems(Documents(), Target.Documents(), HasWA);
    KR2MoveItems(TWAttendances(), Target.TWAttendances(), HasWA);
    KR2MoveItems(MiscDisbs(), Target.MiscDisbs(), InSAS);
    KR2MoveItems(Costs()->Attendances(), Target.Costs()->Attendances(), HasWA);
    KR2MoveItems(Costs()->Disbursements(), Target.Costs()->Disbursements(), InSAS);
}

// The bill

namespace {

// Whether part Position taking its rates from part Source would bring the
// chain back to itself (or run off the parts list).
bool KR2RatesLoop(const TkrDataList& Parts, int Position, int Source)
{
    // The walk starts at the proposed source. If part 0 already uses part 1, asking for part 1 to
    // use part 0 goes 0, then 1, which is Position, and is refused. A part named as its own source
    // also gives true, so callers rule that case out first.
    int At = Source;
    // A chain without repeats cannot be longer than the number of parts. The bound therefore ends
    // the walk even when it enters a circle that does not include Position.
    for (int Steps = 0; Steps <= Parts.Count(); ++Steps) {
        if (At == Position || !Parts.IndexInRange(At))
            return true;
        auto* Part = dynamic_cast<const TPart*>(Parts.GetItem(At));
        if (!Part)
            return true;
        const int Next = Part->RealUseRatesFromPart();
        // With -1 the part takes its rates from no other, so the chain ends properly.
        if (Next == -1)
            return false;
        if (!Parts.IndexInRange(Next))
            return true;
        At = Next;
    }
    return true;
}

} // namespace

// Fills this bill from the record tree in a fixed order: fee earners, parties and grades come
// before the parts that refer to them, rate choices wait until every part exists, and summary
// assessments are split off after that. R is altered on the way: fee earner positions and
// counsel's success fees are written into it for later stages to read.
void TBill::ConvertKR2File(BillObj& R, QStringList& Errors, QStringList& Warnings)
{
    // Held until the function returns, and also released if the rates check further down throws.
    KR2ConvertingScope Converting;
    const EnhObj& E = R.BillEnhancement;

    if (R.billtype == 5)
        Warnings << QStringLiteral("Information - The CLAIM1/CLAIM1A bill type does not exist in Karvell 3 as the "
                                   "CLAIM1 or CLAIM1A is selected on export. The bill type has been converted to the")
                        + QStringLiteral(" \"CLS Only\" bill type.");
    SetNarrative(R.FNarrative);

    // Export stays null when there are no case details or the exporting bill is of another type.
    // The steps that need it are then skipped and the rest of the bill still converts.
    TKR2ExportingBillConversion* Export =
        dynamic_cast<TKR2ExportingBillConversion*>(CaseDetails() ? CaseDetails()->ExportingBill() : nullptr);
    if (R.ClaimEnh) {
        Warnings << QStringLiteral("Warning - The enhancement system has changed in Karvell 3. The enhancement from "
                                   "the file you are opening will be converted but you are advised to check the "
                                   "enhancement claim carefully.");
        if (!E.IndividualList.isEmpty())
            Warnings << QStringLiteral("Information - Individual Enhancement converted to Specific Enhancement");
        if (Export) {
            // The flag tells whether the character marks excluded items. An inclusion mark wins if
            // both are present, and with neither the exclusion form is used with no character.
            if (!E.IncludedChar.isEmpty())
                Export->ConvertKR2EnhancementMarker(false, E.IncludedChar);
            else if (!E.ExcludedChar.isEmpty())
                Export->ConvertKR2EnhancementMarker(true, E.ExcludedChar);
            else
                Export->ConvertKR2EnhancementMarker(true, QString());
        }
        Enhancement()->SetDescription(E.Desc);
        TEnhancementItem* Own = EnhancementW();
        // A zero percentage leaves the class unset and gives no message.
        if (E.PrepEnh != 0) {
            Own->SetActualValue(rcPreparation, KR2Percent(E.PrepEnh));
            Warnings << QStringLiteral("Information - Global preparation enhancement converted to Bill enhancement on "
                                       "items at preparation rate.");
        }
        if (E.ProcEnh != 0) {
            // Enhancement is now held by rate class, so the single percentage for steps goes to
            // both classes used in steps. A ProcEnh of 50 gives 50 for advocacy and 50 for
            // counsel.
            Own->SetActualValue(rcAdvocacy, KR2Percent(E.ProcEnh));
            Own->SetActualValue(rcCounsel, KR2Percent(E.ProcEnh));
            Warnings << QStringLiteral("Information - Global procedural step enhancement converted to Bill "
                                       "enhancement on items at advocacy and counsel rates.");
        }
        SaveEnhancement();
        for (const PeriodEnhObj& Period : E.PeriodList) {
            auto* P = dynamic_cast<TPeriodEnh*>(Enhancement()->Periods()->Add(nullptr, -1));
            if (!P)
                continue;
            // A missing day number leaves that end of the period unset.
            if (Period.StartDate > 0)
                P->StartDate()->SetDate(Period.StartDate);
            if (Period.EndDate > 0)
                P->EndDate()->SetDate(Period.EndDate);
            TEnhancementItem* PE = P->EnhancementW();
            // Unlike the bill's own values above, a period's percentages are written even when
            // they are zero.
            PE->SetActualValue(rcPreparation, KR2Percent(Period.PrepEnh));
            PE->SetActualValue(rcAdvocacy, KR2Percent(Period.ProcEnh));
            PE->SetActualValue(rcCounsel, KR2Percent(Period.ProcEnh));
            P->SaveEnhancement();
        }
        KR2FirstCurrent(Enhancement()->Periods());
    }
    if (R.PartsAtStart)
        Warnings << QStringLiteral("Information - Discarding \"Parts at Start\" - now set in Export Options.");
    if (R.PartExtraDesc)
        Warnings << QStringLiteral("Information - Discarding \"Part Extra Description\" - now set in Export Options.");
    if (R.RatesAtStart)
        Warnings << QStringLiteral("Information - Discarding \"Rates at Start\" - now set in Export Options.");
    VAT()->SetEnabled(R.BillVAT.FVATEnabled);
    VAT()->SetAmount(R.BillVAT.FVATAmount);

    for (FeeEarnerObj& F : R.GlobalFeeEarnerList) {
        auto* FE = dynamic_cast<TFeeEarner*>(FeeEarners()->Add(nullptr, -1));
        if (!FE)
            continue;
        FE->ConvertKR2File(F, Errors, Warnings, E.DontExcludeFE, R.ClaimEnh);
        // The new position is written back to the record, because the summary assessments below
        // name fee earners by their old index and need to find the new one.
        F.KR3Idx = FeeEarners()->IndexOf(FE);
    }
    KR2FirstCurrent(FeeEarners());
    for (const PartyObj& P : R.GlobalPartyList)
        if (auto* Party = dynamic_cast<TParty*>(Parties()->Add(nullptr, -1)))
            Party->ConvertKR2File(P, Errors, Warnings, R.ClaimEnh);
    KR2FirstCurrent(Parties());

    // These two flags gather what happened over all grades, so that each message is given once and
    // not per grade.
    bool RoutineConverted = false;
    bool FeeEarnersMoved = false;
    for (int i = 0; i < R.GlobalRatesList.size(); ++i) {
        const RatesObj& G = R.GlobalRatesList[i];
        auto* Cat = dynamic_cast<TCategory*>(Categories()->Add(nullptr, -1));
        if (!Cat)
            continue;
        Cat->SetDescription(G.Desc);
        Cat->SetDescription2(G.BriefDesc);
        Cat->SetDescription3(G.ShortDesc);
        Cat->SetCLS(G.LA);
        // Only the low byte is kept, and anything beyond rdNever is turned into rdNever, so the
        // cast cannot give a value above it. Dontdescribe has the same result whatever the stored
        // type.
        const uint8_t Display = static_cast<uint8_t>(G.DisplayType & 0xff);
        Cat->SetDisplayType(G.Dontdescribe || Display > rdNever ? rdNever : static_cast<TRatesDisplay>(Display));
        if (R.ClaimEnh && G.RoutineEnh != 0) {
            const Currency Routine = KR2Percent(G.RoutineEnh);
            TEnhancementItem* CE = Cat->EnhancementW();
            // The routine percentage covers travelling and the routine items only. Preparation,
            // advocacy and counsel are dealt with separately below.
            for (TRateClass RC : {rcTW, rcTC, rcLO, rcLI, rcRLO, rcEmail})
                CE->SetActualValue(RC, Routine);
            CE->SetExclude(eeNever);
            Cat->SaveEnhancement();
            RoutineConverted = true;
            if (E.DontExcludeFE) {
                QList<TFeeEarner*> Same;
                bool Differs = false;
                // Looks for fee earners of this grade whose preparation, counsel and advocacy
                // values all equal the routine percentage. The first that differs ends the search.
                // The fee earners must already have been converted for this.
                for (int f = 0; f < FeeEarners()->Count() && !Differs; ++f) {
                    auto* FE = dynamic_cast<TFeeEarner*>(FeeEarners()->GetItem(f));
                    if (!FE || FE->CategoryIndex() != i)
                        continue;
                    const TEnhancementItem* FEE = FE->EnhancementR();
                    if (FEE && FEE->ActualValue(rcPreparation) == Routine && FEE->ActualValue(rcCounsel) == Routine
                        && FEE->ActualValue(rcAdvocacy) == Routine)
                        Same << FE;
                    else
                        Differs = true;
                }
                // With a routine value of 20 and two fee earners at 20 throughout, the grade takes
                // 20 for these classes too and the fee earners go to zero. If one of them had 10,
                // nothing would move. A grade without fee earners is left out as well.
                if (!Differs && !Same.isEmpty()) {
                    TEnhancementItem* CE2 = Cat->EnhancementW();
                    for (TRateClass RC : {rcPreparation, rcAdvocacy, rcCounsel})
                        CE2->SetActualValue(RC, Routine);
                    Cat->SaveEnhancement();
                    for (TFeeEarner* FE : Same) {
                        TEnhancementItem* FEE = FE->EnhancementW();
                        // Cleared because the grade now carries the same percentage, which would
                        // otherwise be held at both levels.
                        for (TRateClass RC : {rcPreparation, rcCounsel, rcAdvocacy})
                            FEE->SetActualValue(RC, Currency());
                        FE->SaveEnhancement();
                    }
                    FeeEarnersMoved = true;
                }
            }
        }
        if (Export)
            Export->ConvertKR2GradeDescriptions(G);
    }
    KR2FirstCurrent(Categories());
    if (RoutineConverted)
        Warnings << QStringLiteral("Information - Routine enhancement converted to category enhancement on routine "
                                   "items and travelling");
    if (FeeEarnersMoved)
        Warnings << QStringLiteral("Information - Fee Earner Enhancement converted to Category enhancement to match "
                                   "routine enhancement");

    const QList<Tkr2Claim1Counsel>& ClaimCounsel = R.Claim1.FClaim1CounselList;
    if (!ClaimCounsel.isEmpty()) {
        Warnings << QStringLiteral("Warning - Counsel Account information from a CLAIM1 converted. You will need to "
                                   "update your disbursements to point to the relevant Counsel.");
        for (int n = 0; n < ClaimCounsel.size(); ++n) {
            const Tkr2Claim1Counsel& Line = ClaimCounsel[n];
            auto* C = dynamic_cast<TCounsel*>(Counsel()->Add(nullptr, -1));
            if (!C)
                continue;
            C->SetCLS(true);
            // A counsel without a name is numbered by place in the list, counting from 1, so the
            // third becomes "Counsel 3".
            C->SetDescription(Line.FName.isEmpty() ? QStringLiteral("Counsel ") + QString::number(n + 1) : Line.FName);
            C->SetAccountNumber(Line.FAccountNumber);
            // The recorded amount is kept only as a note for the user, and only when it is
            // positive.
            if (Line.FAmount > Currency())
                C->Notes()->AddNote(QStringLiteral("Imported From a Karvell 2 Claim1. The amount recorded was ")
                                        + MoneyToCurrencyStr(Line.FAmount),
                                    true);
        }
    }
    ConvertFGFCounselNames(R.Claim1.FFGFCounselNames);

    // Counsel's success fees reach the step disbursements they name before
    // the steps are converted.
    for (int i = 0; i < R.PartsList.size(); ++i) {
        const SuccessFeeObj& SF = R.PartsList[i].PartSF;
        if (!SF.SuccessFee || !SF.ColSuccessFee || SF.ColSuccessFeeList.isEmpty())
            continue;
        // A success fee found in part i reaches back to its start part, both counted from 0. With
        // a start of 1 in part 3 it covers parts 1, 2 and 3; a start after i covers none. As j
        // never passes i, the index stays inside the list.
        for (int j = std::max(0, SF.SuccessFeePartStart); j <= i; ++j) {
            for (ProcObj& Step : R.PartsList[j].ProcList) {
                for (int k = 0; k < Step.ProcDisbsList.size(); ++k) {
                    DisbsObj& D = Step.ProcDisbsList[k];
                    // Percentage and name are copied onto the disbursement record because the list
                    // converter is given only the disbursements and the bill type, not the part's
                    // success fees.
                    if (D.ColSFIndex >= 0 && D.ColSFIndex < SF.ColSuccessFeeList.size()) {
                        D.ColSFPercentage = SF.ColSuccessFeeList[D.ColSFIndex].Percentage;
                        D.ColSFName = SF.ColSuccessFeeList[D.ColSFIndex].Name;
                    } else if (D.Counsel && D.ColSFIndex >= 0) {
                        // A negative index means that no success fee was chosen, so only an index
                        // past the end is reported, and only for counsel's fees.
                        Warnings << QStringLiteral("Warning - Invalid assignment of success fee to Counsel fee in Part ")
                                        + QString::number(j + 1) + KR2StepLocation(Step)
                                        + QStringLiteral(", disbursement No. ") + QString::number(k + 1);
                    }
                }
            }
        }
    }

    // Null tells the parts that no enhancement is claimed. An empty list is not the same: a claim
    // exists, so items marked -1 are still excluded.
    const QList<IndiVidualEnhObj>* Individual = R.ClaimEnh ? &E.IndividualList : nullptr;
    // Parts are added in record order, and the loops below rely on this when they pair record i
    // with part i.
    for (const PartObj& P : R.PartsList)
        if (auto* Part = dynamic_cast<TPart*>(Parts()->Add(nullptr, -1)))
            Part->ConvertKR2File(R, P, Errors, Warnings, Individual);
    KR2FirstCurrent(Parts());
    Warnings << QStringLiteral("Warning - Attempted to distinguish between hearings and conferences for Procedural "
                               "Steps")
             << QStringLiteral("Warning - Party attendances may be out of date order");

    bool AnySuccessFee = false;
    for (int i = 0; i < R.PartsList.size(); ++i) {
        const SuccessFeeObj& SF = R.PartsList[i].PartSF;
        if (!SF.SuccessFee)
            continue;
        auto* Fee = dynamic_cast<TSuccessFee*>(SuccessFees()->Add(nullptr, -1));
        if (!Fee)
            continue;
        AnySuccessFee = true;
        Fee->SetDescription(QStringLiteral("Converted from Part ") + QString::number(i + 1)
                            + QStringLiteral(" in a Karvell 2 file."));
        Fee->SetPercentage(SF.SuccessFeePercentage);
        Fee->SetDamages(SF.SuccessFeeDamages);
        Fee->SetLimit(SF.SuccessFeeLimit);
        Fee->SetLimitPercentage(SF.SuccessFeeLimitPercentage);
        Fee->Disbursements()->ConvertKR2DisbList(KR2Bill(R), SF.SuccessFeeDisbsList, QString());
        // Overrides the CLS flag that the list conversion may have set from the bill type or the
        // item.
        for (int d = 0; d < Fee->Disbursements()->Count(); ++d)
            if (auto* Disb = dynamic_cast<TDisbursement*>(Fee->Disbursements()->GetItem(d)))
                Disb->SetCLS(false);
        // Parts refer to a success fee by its position. If two fees cover the same part, the one
        // converted later is the one it ends up with.
        const int Position = SuccessFees()->IndexOf(Fee);
        // A start before the first part counts from the first.
        for (int j = std::max(0, SF.SuccessFeePartStart); j <= i; ++j)
            if (auto* Part = dynamic_cast<TPart*>(Parts()->IndexInRange(j) ? Parts()->GetItem(j) : nullptr))
                Part->SetSuccessFeeAssignment(Position);
    }
    if (AnySuccessFee)
        Warnings << QStringLiteral("Warning - Success fees converted. Please check the setup, especially Counsel's "
                                   "success fees as the latter may be incorrect if the conversion has not properly "
                                   "identified all Counsel or if not all Counsel's fees attracted a success fee.");

    // Index of the first part that relies on the bill's global rates. That part receives a copy of
    // them, and later parts of the same kind point to it.
    int Holder = -1;
    for (int i = 0; i < R.PartsList.size() && i < Parts()->Count(); ++i) {
        const PartObj& P = R.PartsList[i];
        auto* Part = dynamic_cast<TPart*>(Parts()->GetItem(i));
        if (!Part)
            continue;
        auto TakeRates = [&](const QList<RatesObj>& Source) {
            TkrDataList* Rates = Part->Rates();
            // The part's rate entries are matched to the record's by position. A record with too
            // few stops the whole conversion with an error; surplus ones are ignored.
            for (int j = 0; j < Rates->Count(); ++j) {
                if (j >= Source.size())
                    throw EkrError(QStringLiteral("Unexpected error loading Karvell 2 file."));
                if (auto* Entry = dynamic_cast<TRates*>(Rates->GetItem(j)))
                    KR2Rates(*Entry, Source[j]);
            }
        };
        // RateIndex counts from 1, with 0 for the global rates. If parts 0 to 2 hold 0, 0 and 2,
        // part 0 takes the global rates, part 1 uses part 0, and part 2 uses part 1.
        const int RateIndex = P.RateIndex();
        int Source = i;
        if (RateIndex == i + 1) {
            TakeRates(P.RatesList);
        } else if (RateIndex != 0) {
            // A number below the first part names none (and must not wrap).
            Source = RateIndex > 0 ? RateIndex - 1 : -1;
        } else {
            if (Holder < 0) {
                TakeRates(R.GlobalRatesList);
                Warnings << QStringLiteral("Information - Global rates transferred to part ") + QString::number(i + 1);
                Holder = i;
            }
            Source = Holder;
        }
        // A part using its own rates is not put to the loop test, which would answer true for it.
        // Choices are tested one by one against those already made: if part 0 has been given part
        // 1, a later request for part 1 to use part 0 is the one refused.
        if (Source != i && KR2RatesLoop(*Parts(), i, Source)) {
            Warnings << QStringLiteral("Warning - Part ") + QString::number(i + 1)
                            + QStringLiteral(" could not use the rates of part ") + QString::number(RateIndex)
                            + QStringLiteral(" as that part does not exist or would make a loop of parts using each "
                                             "other's rates. It keeps its own rates.");
            Source = i;
        }
        Part->SetUseRatesFromPart(Source);
    }

    // This comes after the rate choices because parts are compared by their rates and a new part
    // copies its source's choice.
    for (int k = 0; k < R.SASList.size(); ++k) {
        const TSummaryAssessment& S = R.SASList[k];
        QList<int> A;
        bool AnyValid = false;
        for (int32_t f : S.FFeeEarnerArray) {
            // Old fee earner numbers are checked against the list and then exchanged for new
            // positions. An earner that was never added has no valid position.
            if (f >= 0 && f < R.GlobalFeeEarnerList.size() && R.GlobalFeeEarnerList[f].KR3Idx >= 0) {
                // Fee earners were appended in order, each with its work
                // assignment at the same position.
                A << R.GlobalFeeEarnerList[f].KR3Idx;
                AnyValid = true;
            } else {
                A << -1;
            }
        }
        // A schedule that names no converted fee earner is passed over, and its work stays in its
        // present parts.
        if (!AnyValid)
            continue;
        // Targets are shared only within one schedule; the next schedule starts with an empty
        // list.
        QList<TPart*> Made;
        bool Moved = false;
        // Taken before any target is added, so this pass does not visit the parts it makes itself.
        // For the next schedule those parts are within the count.
        const int PartCount = Parts()->Count();
        for (int p = 0; p < PartCount; ++p) {
            auto* Part = dynamic_cast<TPart*>(Parts()->GetItem(p));
            if (!Part)
                continue;
            bool Active = false;
            for (int WA : A)
                Active = Active || (WA >= 0 && Part->FeeEarnerActive(WA, false));
            if (!Active)
                continue;
            TPart* Target = nullptr;
            // Work from several parts goes into one new part when VAT amount and rates agree. If
            // the first two parts agree and the third differs, the schedule ends up with two new
            // parts.
            for (TPart* T : Made)
                if (T->VAT()->Amount() == Part->VAT()->Amount() && T->HasSameRatesAs(*Part)) {
                    Target = T;
                    break;
                }
            if (!Target) {
                Target = dynamic_cast<TPart*>(Parts()->Add(nullptr, -1));
                if (!Target)
                    break;
                Made << Target;
                QString Description = QStringLiteral("Costs for Summary Assessment");
                const QString Hearing = S.HearingDate();
                // An undated schedule keeps the plain description, and the assessment date in the
                // options is not set.
                if (!Hearing.isEmpty()) {
                    Description += QStringLiteral(" on ") + Hearing;
                    // The day number itself, never its text read back.
                    if (S.FHearingDate >= 1)
                        Target->Options()->SASDate()->SetDate(S.FHearingDate);
                    else
                        Target->Options()->SASDate()->SetDateStr(S.FPartHearingDate);
                }
                Target->SetDescription(Description);
                Target->Options()->SetSASHearingType(S.FHearingType);
                Target->VAT()->SetEnabled(Part->VAT()->Enabled());
                Target->VAT()->SetAmount(Part->VAT()->ActualAmount());
                // The new part takes its rates from the same place as the part it draws on,
                // provided that the chain ends at a part with its own rates.
                const int RatesFrom = Part->GetUseRatesFromPart();
                if (!KR2RatesLoop(*Parts(), Parts()->IndexOf(Target), RatesFrom))
                    Target->SetUseRatesFromPart(RatesFrom);
                // Units are copied pair by pair, up to the end of the shorter list.
                for (int j = 0; j < Target->Rates()->Count() && j < Part->Rates()->Count(); ++j) {
                    auto* To = dynamic_cast<TRatesClass*>(Target->Rates()->GetItem(j));
                    auto* From = dynamic_cast<TRatesClass*>(Part->Rates()->GetItem(j));
                    if (To && From)
                        To->AssignUnits(*From);
                }
                // The part of a schedule already assessed is excluded. Its assessed figures are
                // entered on the procedural steps that name the schedule.
                Target->SetExcluded(S.FAssessed);
            }
            // k is the schedule's index in the older file, which is what the disbursements are
            // matched against.
            Part->ConvertKR2SAS(*Target, A, k);
            Moved = true;
        }
        if (Moved)
            Warnings << QStringLiteral("Warning - Work assigned to Summary assessment schedule dated ") + S.HearingDate()
                            + QStringLiteral(" has been moved to its own part.");
    }

    // Sorting has to wait until here. Every step above finds fee earners and their work
    // assignments by the order in which they were added, and sorting sooner would send work to the
    // wrong person.
    FeeEarners()->Sort(&TBill::SortByDisplayIndex, false);
    // Runs last, so the record it receives already contains the new fee earner positions and
    // counsel's success fees.
    if (Export)
        Export->ConvertKR2File(R);
}

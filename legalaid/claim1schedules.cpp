// The claim's lines and parts: what each line takes of a work record, which
// records share a line, the claim rounding of a line, and the part's totals
// by the boxes of the forms.
#include "legalaid/claim1schedules.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/calc/fas.h"
#include "core/framework/classinfo.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/ownercast.h"
#include "core/framework/timeentry.h"
#include "core/framework/tokenservices.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/routine.h"
#include "core/work/vat.h"
#include "legalaid/claim1.h"

#include <cstdlib>

namespace {


// Zero prints as nothing here, unlike the texts of the FAS line, which print "0.00".
QString MoneyText(Currency Value) { return Value.IsZero() ? QString() : Value.ToFixedText(2); }
QString TimeText(int32_t Minutes) { return Minutes == 0 ? QString() : MinutesToHMM(Minutes); }

// Null goes in and comes out as null, so the result can be passed straight to OwningBill and
// tested once at the end.
TPart* OwningBillPart(TGridObject* Ob) { return Ob ? static_cast<TPart*>(Ob->FindOwner(TPart::StaticClass())) : nullptr; }
TBill* OwningBill(TGridObject* Ob) { return Ob ? static_cast<TBill*>(Ob->FindOwner(TBill::StaticClass())) : nullptr; }

// The claim's reading of a rate class: e-mails and routine letters out are
// letters out.
TRateClass AsClaimClass(TRateClass RC) { return RC == rcRLO || RC == rcEmail ? rcLO : RC; }

} // namespace

// ---- TCLAIM1SchItem ------------------------------------------------------------

const TkrClassInfo& TCLAIM1SchItem::StaticClass()
{
    return kr::ClassInfoFor<TCLAIM1SchItem, TExportingSchItem>("TCLAIM1SchItem");
}
const TkrClassInfo& TCLAIM1SchItem::ClassType() const { return StaticClass(); }

TCLAIM1SchItem::TCLAIM1SchItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList, TkrDataType DT)
    : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT)
{
}

// Climbs from the parent and takes the nearest part. The result may be null: a counsel fee line
// made in AddDisbursementValues hangs under the schedules, not under a part.
TExportingPart* TCLAIM1SchItem::ExportingPart() const
{
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (auto* Part = kr::OwnerCast<TExportingPart>(P))
            return Part;
    return nullptr;
}

TCLAIM1Part* TCLAIM1SchItem::OwningPart() const { return kr::OwnerCast<TCLAIM1Part>(ExportingPart()); }

TClaim1Schedules* TCLAIM1SchItem::OwningSchedules() const
{
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (auto* S = kr::OwnerCast<TClaim1Schedules>(P))
            return S;
    return nullptr;
}

TClaim1* TCLAIM1SchItem::OwningClaim() const
{
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (auto* C = kr::OwnerCast<TClaim1>(P))
            return C;
    return nullptr;
}

// The brief description wins. Otherwise the text is cut at the first "\r\n", and single line feeds
// are removed, not treated as breaks: "Trial\nday 1\r\nroom 2" gives "Trialday 1".
QString TCLAIM1SchItem::ProcDescription() const
{
    if (!FProcBriefDescription.isEmpty())
        return FProcBriefDescription;
    const int Break = FProcDescription.indexOf(QLatin1String("\r\n"));
    QString First = Break < 0 ? FProcDescription : FProcDescription.left(Break);
    First.remove(QLatin1Char('\n'));
    return First;
}

QString TCLAIM1SchItem::AttsTimeStr() const { return TimeText(FAttsTime); }
QString TCLAIM1SchItem::HgTimeStr() const { return TimeText(FHgTime); }
QString TCLAIM1SchItem::TravTimeStr() const { return TimeText(FTravTime); }
QString TCLAIM1SchItem::WtgTimeStr() const { return TimeText(FWtgTime); }

// A part number of 0 or less means that the line belongs to no numbered part.
QString TCLAIM1SchItem::PartNoStr() const
{
    return FPartNo > 0 ? QStringLiteral("Part ") + QString::number(FPartNo) : QString();
}

QString TCLAIM1SchItem::RoutinePartDesc() const
{
    const QString No = PartNoStr();
    const TClaim1Schedules* S = OwningSchedules();
    // The VAT rate is worth showing only when lines of different rates stand side by side;
    // otherwise the part number is enough.
    if (!S || !S->VaryingVatRate())
        return No;
    if (No.isEmpty())
        return VatRateStr() + QStringLiteral("% VAT");
    return No + QStringLiteral("\r\n (") + VatRateStr() + QStringLiteral("% VAT)");
}

QString TCLAIM1SchItem::VatrateStrEx() const { return VATRate().ToFixedText(2); }
QString TCLAIM1SchItem::NetAdvForVatStr() const { return MoneyText(FNetAdvForVat); }

// Tests the whole expert amount, not the amount of the column being printed. All four expert cost
// texts therefore turn into the mark together, and only for an expert line priced at zero in a
// claim that asks for marks.
QString TCLAIM1SchItem::ClaimBlankMark(Currency, const QString& Plain) const
{
    const TClaim1* C = OwningClaim();
    if (C && C->BlankDisbMark() && WorkType() == ewtExpert && Expert().IsZero())
        return kr::exportmodel::BlankDisbMarkText;
    return Plain;
}

QString TCLAIM1SchItem::ExpertCourtCostStrEx() const { return ClaimBlankMark(Expert(), ExpertCourtCostStr()); }
QString TCLAIM1SchItem::ExpertOtherCostsStrEx() const { return ClaimBlankMark(Expert(), ExpertOtherCostsStr()); }
QString TCLAIM1SchItem::ExpertPrepCostStrEx() const { return ClaimBlankMark(Expert(), ExpertPrepCostStr()); }
QString TCLAIM1SchItem::ExpertTravelCostsStrEx() const
{
    return ClaimBlankMark(Expert(), ExpertTravelCostsStr());
}

void TCLAIM1SchItem::Assign(const TGridItem* Source, bool IgnoreCalcValues)
{
    TExportingSchItem::Assign(Source, IgnoreCalcValues);
    const auto* S = kr::OwnerCast<TCLAIM1SchItem>(Source);
    // A source of another class has given its base values above and has nothing more to copy.
    if (!S)
        return;
    FTravTime = S->FTravTime;
    FHgTime = S->FHgTime;
    FAttsTime = S->FAttsTime;
    FWtgTime = S->FWtgTime;
    FAttsType = S->FAttsType;
    FAdditionalInfo = S->FAdditionalInfo;
    FPartNo = S->FPartNo;
    FProcDescription = S->FProcDescription;
    FProcBriefDescription = S->FProcBriefDescription;
    // These three are results, not input, so a caller about to calculate again can leave them out.
    // The times above are input and are copied either way.
    if (!IgnoreCalcValues) {
        FNetAdvForVat = S->FNetAdvForVat;
        FNetProfitLessAdvForVat = S->FNetProfitLessAdvForVat;
        FNetProfitLessAdvEnhForVat = S->FNetProfitLessAdvEnhForVat;
    }
}

// Only CLS attendances are taken. Routine ones go to AddRoutineValues; the rest get the base
// values first, then the claim's rate class, the step's texts and a time column.
void TCLAIM1SchItem::AddAttendanceValues(TkrDataType DT, TGridObject* Ob, bool StoreFull, bool SchRates)
{
    auto* A = kr::OwnerCast<TAttendance>(Ob);
    if (!A || !A->IsCLS())
        return;
    if (A->IsRoutine()) {
        AddRoutineValues(DT, Ob, A->RateClass(), StoreFull, SchRates);
        return;
    }
    TExportingSchItem::AddAttendanceValues(DT, Ob, StoreFull, SchRates);
    // The class is changed after the base has stored it. The comparisons below count on this, as
    // they look for e-mails and routine letters on lines of class rcLO.
    SetRateClass(AsClaimClass(RateClass()));
    // Counsel's attendances stop here: they get no step description and no column.
    if (A->IsCounsel())
        return;
    if (auto* Step = static_cast<TProceduralStep*>(A->FindOwner(TProceduralStep::StaticClass()))) {
        FProcDescription = Step->Description();
        FProcBriefDescription = Step->BriefDescription();
        // A step attendance dated otherwise keeps its own date and plain
        // description. Dates of the same items print the same; where a new
        // line's items differ but the texts agree, the line already holds
        // the attendance's date and own description, so its texts are not
        // made to be compared.
        if (!kr::exportmodel::SameDateItems(*Step->DateF(), *A->DateF())
            && (StoreFull || Step->Date() != A->Date())) {
            // A blank attendance date would wipe out the date already on the line, so that one is
            // kept.
            if (!A->DateF()->IsBlankDate())
                Date()->Assign(A->DateF());
            // Naming the base class calls its version directly, so an override in TAttendance is
            // not used.
            SetDescription(A->TKRWork::ExportDescription());
        }
    }
    FAdditionalInfo = A->GetAdditionalInfo();
    // An attendance without a column counts as preparation, so CalculateItems does find a column
    // for it.
    FAttsType = A->Claim1Column() == catNone ? catPrep : A->Claim1Column();
    if (!SplitsAttendanceTime())
        return;
    int32_t* Column = nullptr;
    switch (FAttsType) {
    case catAtts: Column = &FAttsTime; break;
    case catHg: Column = &FHgTime; break;
    case catTrav: Column = &FTravTime; break;
    case catWtg: Column = &FWtgTime; break;
    default: break;
    }
    // The time is moved, not copied, so that it is not counted twice: 90 minutes of travel become
    // FTravTime 90 and Time 0. Preparation has no field of its own and stays in Time.
    if (Column) {
        *Column = Time();
        SetTime(0);
    }
}

void TCLAIM1SchItem::AddRoutineValues(TkrDataType DT, TGridObject* R, TRateClass RC, bool StoreFull, bool SchRates)
{
    TExportingSchItem::AddRoutineValues(DT, R, RC, StoreFull, SchRates);
    // The base stores the true class, and the claim's reading replaces it, as for attendances.
    SetRateClass(AsClaimClass(RateClass()));
}

// A disbursement that is not counsel's fills this line. A counsel's fee is added to this line and
// also gets a line of its own in the schedules' counsel fee list.
void TCLAIM1SchItem::AddDisbursementValues(TkrDataType DT, TGridObject* Ob, bool StoreFull)
{
    auto* D = kr::OwnerCast<TDisbursement>(Ob);
    if (!D)
        return;
    TClaim1* Claim = OwningClaim();
    if (!D->Counsel()) {
        TExportingSchItem::AddDisbursementValues(DT, Ob, StoreFull);
        // The base has put in the claimed amounts; the assessed ones now replace them. VAT is set,
        // not added, for the same reason.
        if (Claim && Claim->WantCostsFromAssessedGrid()) {
            if (D->ExpertFees())
                SetExpert(D->AssessedAmount());
            else
                SetDisbursement(D->AssessedAmount());
            SetVATAmount(D->AssessedVAT());
        }
        return;
    }
    // With assessed costs, counsel's fees add nothing here and no fee line is made.
    if (Claim && Claim->WantCostsFromAssessedGrid())
        return;
    // Added, because CompareDisbursements puts the fees of one counsel on one line: 200.00 with
    // 40.00 VAT and then 100.00 with 20.00 give 300.00 and 60.00.
    SetCounsel(Counsel() + D->Amount());
    if (D->AttractsVAT())
        SetVATAmount(VATAmount() + D->VAT());
    // One fee without an amount marks the whole line, even if the others have made its total more
    // than zero.
    if (D->Amount().IsZero())
        SetContainsBlankDisbursement(true);
    AddNotes(D, true);
    TClaim1Schedules* S = OwningSchedules();
    TExportingDocument* Doc = ExportingDocument();
    // Without schedules there is no list to hold a separate fee line, and the line itself is
    // already complete.
    if (!S)
        return;
    auto Made = std::make_unique<TCLAIM1SchItem>(S, Doc ? Doc->NextConsecutiveNumber() : 0, S->CounselFeeList(), DT);
    // The plain pointer is taken before the move, which empties Made. The list owns the line from
    // then on.
    TCLAIM1SchItem* Fee = Made.get();
    S->CounselFeeList()->Append(std::move(Made));
    Fee->SetWorkType(ewtCounselDisb);
    Fee->SetDescription(CategoryName().isEmpty() ? Description()
                                                 : Description() + QStringLiteral(" (") + CategoryName() + QLatin1Char(')'));
    // The fee line keeps the order of the line it came from, the same value by which
    // CompareDisbursements knows the counsel.
    Fee->SetCategoryOrder(CategoryOrder());
    Fee->SetCounsel(D->Amount());
    if (D->AttractsVAT())
        Fee->SetVATAmount(D->VAT());
    auto* Att = kr::OwnerCast<TAttendance>(D->FindOwner(u"TAttendance"));
    auto* Step = kr::OwnerCast<TProceduralStep>(D->FindOwner(u"TProceduralStep"));
    // The fee takes the date of the attendance it hangs under, or else of its step. If that is
    // blank, the invoice date is used and then the date paid.
    if (Att) {
        Fee->Date()->Assign(Att->DateF());
        Fee->SetFeeEarnerName(Att->FeeEarnerName());
    } else if (Step) {
        Fee->Date()->Assign(Step->DateF());
    }
    if (Fee->Date()->IsBlankDate())
        Fee->Date()->Assign(D->InvoiceDate());
    if (Fee->Date()->IsBlankDate())
        Fee->Date()->Assign(D->DatePaid());
    Fee->SetInvoiceNo(D->InvoiceNo());
    Fee->SetPayee(D->Payee());
    Fee->SetPaid(D->Paid());
    Fee->SetReceipt(D->Receipt());
    Fee->SetInvoice(D->Invoice());
    Fee->SetDatePaid(D->DatePaid());
    Fee->SetInvoiceDate(D->InvoiceDate());
    Fee->SetEstimated(D->Estimated());
    Fee->SetCLS(true);
    Fee->AddNotes(D, true);
}

// Tells whether an attendance can join this line. Lump sums and timed work never share one, as a
// lump sum has no rate to compare.
bool TCLAIM1SchItem::CompareAttendances(TkrDataType, TGridObject* Ob, bool SchRates)
{
    auto* A = kr::OwnerCast<TAttendance>(Ob);
    TPart* Part = OwningBillPart(Ob);
    TBill* Bill = OwningBill(Part);
    if (!A || !Part || !Bill || A->HasLumpSum() != HasLumpSum())
        return false;
    const TRateClass ARC = A->RateClass();
    const bool LetterLike = ARC == rcLO || ARC == rcRLO || ARC == rcEmail;
    // Counsel's work can match in three ways: by description on a fee line, by rate and class on
    // an attendance line, or as a letter on the letter line of the same counsel.
    if (A->IsCounsel()) {
        TCounsel* Counsel = Bill->CounselFromCA(A->CounselAssignmentIndex());
        if (!Counsel)
            return false;
        if (WorkType() == ewtCounselDisb && Description() == Counsel->ExportDescription())
            return true;
        if (WorkType() == ewtCounselAtts && Counsel->Rates() && Counsel->Rates()->ActualValue(ARC) == Rate()
            && ARC == RateClass())
            return true;
        return RateClass() == rcLO && LetterLike && Counsel->ExportDescription() == CategoryName();
    }
    // The last argument of RatesFromWA is true only for a category that is not CLS, so a CLS
    // category keeps its own rates even when SchRates is set.
    TCategory* Category = Bill->CategoryFromWA(A->WorkAssignmentIndex(), false);
    TRatesClass* Rates =
        Bill->RatesFromWA(A->WorkAssignmentIndex(), Part->AttendancePartIndex(), SchRates && Category && !Category->CLS());
    if (!Category || !Rates)
        return false;
    // The enhancement must agree as well as rate and class, because a line has one enhancement
    // rate for all its work.
    if (WorkType() == ewtProfit && Rates->ActualValue(ARC) == Rate() && A->CumulativeEnhancement() == EnhRate()
        && ARC == RateClass())
        return true;
    // Letters and e-mails join a letter line by category alone; rate and enhancement are not
    // compared here.
    return RateClass() == rcLO && LetterLike && Category->ExportDescription() == CategoryName();
}

bool TCLAIM1SchItem::CompareDisbursements(TkrDataType, TGridObject* Ob)
{
    auto* D = kr::OwnerCast<TDisbursement>(Ob);
    // Only counsel's fees share a line, by the counsel's assignment number. Every other
    // disbursement gives false and so stays on its own.
    return D && D->Counsel() && D->CounselAssignmentIndex() == CategoryOrder();
}

bool TCLAIM1SchItem::CompareRoutines(TkrDataType, TGridObject* R, TRateClass RC, bool SchRates)
{
    TPart* Part = OwningBillPart(R);
    TBill* Bill = OwningBill(Part);
    if (!Part || !Bill)
        return false;
    int32_t WA = -1;
    Currency Enh;
    // A routine record holds several classes of work, so its enhancement is asked for by class. An
    // attendance has just one.
    if (auto* Routine = kr::OwnerCast<TRoutine>(R)) {
        WA = Routine->WorkASsignmentIndex();
        Enh = Routine->CumulativeEnhancement(RC);
    } else if (auto* Att = kr::OwnerCast<TAttendance>(R)) {
        WA = Att->WorkAssignmentIndex();
        Enh = Att->CumulativeEnhancement();
    } else {
        return false;
    }
    TCategory* Category = Bill->CategoryFromWA(WA, false);
    TRatesClass* Rates =
        Category ? Bill->RatesFromWA(WA, Part->AttendancePartIndex(), SchRates && !Category->CLS()) : nullptr;
    if (!Category || !Rates)
        return false;
    // Switched-off VAT counts as a rate of zero, so routine work of parts with different VAT never
    // shares a line.
    const Currency PartVat = Part->VAT()->EffectivelyEnabled() ? Part->VAT()->Amount() : Currency();
    // The rate is looked up by the true class but the class compared by the claim's reading. An
    // e-mail at 5.00 and a letter at 10.00 are both rcLO, yet they stay apart; at equal rates they
    // join.
    return WorkType() == ewtProfit && Rates->ActualValue(RC) == Rate() && Enh == EnhRate()
        && AsClaimClass(RC) == RateClass() && Category->ExportDescription() == CategoryName() && PartVat == VATRate();
}

void TCLAIM1SchItem::CDFeeAdded(TExportingSchItem* FeeLine)
{
    TExportingSchItem::CDFeeAdded(FeeLine);
    // A fee priced as profit is preparation on the claim form.
    if (FeeLine == this && WorkType() == ewtProfit)
        FAttsType = catPrep;
}

// All five times are tested, because AddAttendanceValues may have moved the time out of Time. An
// estimated line is never blank, even with nothing else in it.
bool TCLAIM1SchItem::IsBlankItem() const
{
    return !Estimated() && EnhAmount().IsZero() && Profit().IsZero() && Rate().IsZero() && Basic().IsZero()
        && VATAmount().IsZero() && Time() == 0 && FTravTime == 0 && FHgTime == 0 && FAttsTime == 0 && FWtgTime == 0
        && EnhRate().IsZero() && Description().isEmpty() && Initials().isEmpty() && Code().isEmpty()
        && Date()->IsBlankDate();
}

void TCLAIM1SchItem::CalculateSortDate(double Previous) { Date()->CalculateSortDate(Previous); }

// Prices timed profit work from whichever field holds the time. Lump sums and other kinds of work
// are left to the base.
void TCLAIM1SchItem::CalculateBasic()
{
    FBasic = Currency();
    if (WorkType() != ewtProfit || HasLumpSum()) {
        TExportingSchItem::CalculateBasic();
        return;
    }
    int32_t Minutes = Time();
    // Takes the first time that is not zero and does not add them up, as an attendance has its
    // minutes in one field only.
    for (int32_t Other : {FAttsTime, FHgTime, FTravTime, FWtgTime})
        if (Minutes == 0)
            Minutes = Other;
    // Rate × time to the ten-thousandth (ties to even), then the user's
    // rounding to pence.
    Currency Amount = Rate() * int64_t(Minutes);
    // Outside the hourly case the "minutes" are a plain count multiplied by the rate, as already
    // worked out above.
    if (CalcType() == rccHourly) {
        // 128 bits keep the product from overflowing before the division. 95.00 an hour is 950000
        // raw; times 7 minutes is 6650000, and a sixtieth of that is 110833, or 11.0833.
        const __int128 Raw = static_cast<__int128>(Rate().Raw()) * Minutes;
        __int128 Q = Raw / 60;
        const __int128 Rem = Raw % 60;
        const __int128 Twice = (Rem < 0 ? -Rem : Rem) * 2;
        // The remainder has the sign of the product, so its size is compared and the step goes
        // away from zero. Raw 90 gives 1 and a half, which becomes 2; raw 150 gives 2 and a half
        // and stays 2.
        if (Twice > 60 || (Twice == 60 && (Q % 2) != 0))
            Q += Raw < 0 ? -1 : 1;
        Amount = Currency::FromRaw(static_cast<int64_t>(Q));
    }
    FBasic = RoundMoney(Amount);
}

void TCLAIM1SchItem::CalculateProfit()
{
    TExportingSchItem::CalculateProfit();
    // The base result is rounded once more, so that the part adds up whole pence as they are
    // printed.
    FProfit = RoundMoney(FProfit);
}

TDataAnswer TCLAIM1SchItem::TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                             const QString& Obj, const QString& Field, const QString& Format)
{
    // Answered here because the description needs the cutting done by ProcDescription; other
    // fields go to the base.
    if (Field.compare(QLatin1String("PROCDESCRIPTION"), Qt::CaseInsensitive) == 0)
        return TDataAnswer::Plain(ProcDescription());
    return TExportingSchItem::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

// ---- TClaim1FASSchItem -----------------------------------------------------------

const TkrClassInfo& TClaim1FASSchItem::StaticClass()
{
    return kr::ClassInfoFor<TClaim1FASSchItem, TCLAIM1SchItem>("TClaim1FASSchItem");
}
const TkrClassInfo& TClaim1FASSchItem::ClassType() const { return StaticClass(); }

QString TClaim1FASSchItem::TimeStrEx() const { return MinutesToHMM(Time()); }
QString TClaim1FASSchItem::BoltOnCostStr() const { return FBoltOnCost.ToFixedText(2); }
QString TClaim1FASSchItem::BundleCostStr() const { return FBundleCost.ToFixedText(2); }
QString TClaim1FASSchItem::HearingClaimStr() const { return FHearingClaim.ToFixedText(2); }
QString TClaim1FASSchItem::SettlementFeeStr() const { return FSettlementFee.ToFixedText(2); }
QString TClaim1FASSchItem::TravelFeeStr() const { return FTravelFee.ToFixedText(2); }
QString TClaim1FASSchItem::HearingUnitsStr() const { return FHearingUnits.ToPlainText(); }

QString TClaim1FASSchItem::CourtLevelStr() const { return FASCourtLevelShortStr(FCourtLevel); }

// Court and judge both come from the one court level, in two different wordings.
QString TClaim1FASSchItem::JudgeStr() const { return FASJudgeShortStr(FCourtLevel); }

QString TClaim1FASSchItem::HearingTypeStr() const { return FASHearingTypeShortStr(FHearingType); }

QString TClaim1FASSchItem::CourtJudgeStr() const
{
    // The single family court sat from 22 April 2014: the judge, not the court.
    constexpr double FamilyCourtDay = 41751;
    // The first day already counts as the new court: 41750 gives the court, 41751 the judge.
    return Date()->EarliestDate() < FamilyCourtDay ? CourtLevelStr() : JudgeStr();
}

// The basic amount is the hearing fee already set on the line, so rate and time play no part in
// it.
void TClaim1FASSchItem::CalculateBasic() { FBasic = FHearingClaim; }

void TClaim1FASSchItem::CalculateProfit()
{
    // Needs CalculateBasic to have run. A hearing fee of 100.00 with bolt-ons of 25.00, travel of
    // 10.00 and no bundle or settlement fee gives 135.00. A line that is not profit gives zero.
    FProfit = WorkType() != ewtProfit ? Currency()
                                      : FBasic + FBoltOnCost + FBundleCost + FSettlementFee + FTravelFee;
}

bool TClaim1FASSchItem::IsBlankItem() const
{
    // The hearing fee is not tested by name; once calculated, it is covered by the base's test of
    // Basic.
    return TCLAIM1SchItem::IsBlankItem() && FBundleCost.IsZero() && FBoltOnPercentage == 0 && FSettlementFee.IsZero()
        && FTravelFee.IsZero() && FBoltOnCost.IsZero() && FHearingUnits.IsZero();
}

const TkrClassInfo& TClaim1BoltOnSchItem::StaticClass()
{
    return kr::ClassInfoFor<TClaim1BoltOnSchItem, TCLAIM1SchItem>("TClaim1BoltOnSchItem");
}
const TkrClassInfo& TClaim1BoltOnSchItem::ClassType() const { return StaticClass(); }

const TkrClassInfo& TClaim1JointExpert::StaticClass()
{
    return kr::ClassInfoFor<TClaim1JointExpert, TCLAIM1SchItem>("TClaim1JointExpert");
}
const TkrClassInfo& TClaim1JointExpert::ClassType() const { return StaticClass(); }

// ---- TCLAIM1Part -------------------------------------------------------------------

const TkrClassInfo& TCLAIM1Part::StaticClass() { return kr::ClassInfoFor<TCLAIM1Part, TExportingPart>("TCLAIM1Part"); }
const TkrClassInfo& TCLAIM1Part::ClassType() const { return StaticClass(); }

// Each list has the part as its parent, so that lines under it can find the part and the claim by
// climbing up.
TCLAIM1Part::TCLAIM1Part(TGridObject* aParent)
    : TExportingPart(aParent), FTCList(std::make_unique<TExportingList>(this)),
      FLIList(std::make_unique<TExportingList>(this)), FLOList(std::make_unique<TExportingList>(this)),
      FDisbNoVatList(std::make_unique<TExportingList>(this)), FExpertsList(std::make_unique<TExportingList>(this)),
      FFASList(std::make_unique<TExportingList>(this)), FBoltOnList(std::make_unique<TExportingList>(this)),
      FTravelBoltOnList(std::make_unique<TExportingList>(this))
{
    SetClaimType(ctCLS);
}

TCLAIM1Part::~TCLAIM1Part() = default;

TClaim1* TCLAIM1Part::OwningClaim() const
{
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (auto* C = kr::OwnerCast<TClaim1>(P))
            return C;
    return nullptr;
}

QString TCLAIM1Part::ClaimMarked(bool Blank, const QString& Plain) const
{
    const TClaim1* C = OwningClaim();
    return Blank && C && C->BlankDisbMark() ? kr::exportmodel::BlankDisbMarkText : Plain;
}

// Counts lines, not items of work, and leaves out those with no time. A kind other than the three
// has no list and gives 0.
int TCLAIM1Part::RoutineLineCount(TRateClass Kind) const
{
    TExportingList* List = Kind == rcTC ? FTCList.get() : Kind == rcLO ? FLOList.get() : Kind == rcLI ? FLIList.get()
                                                                                                      : nullptr;
    int N = 0;
    for (int I = 0; List && I < List->Count(); ++I)
        if (auto* Line = kr::OwnerCast<TExportingSchItem>(List->GetItem(I)); Line && Line->Time() != 0)
            ++N;
    return N;
}

void TCLAIM1Part::SetRoutineParts(int32_t PartNo)
{
    for (TExportingList* List : {FTCList.get(), FLOList.get(), FLIList.get()})
        for (int I = 0; I < List->Count(); ++I)
            if (auto* Line = kr::OwnerCast<TCLAIM1SchItem>(List->GetItem(I)))
                Line->SetPartNo(PartNo);
}

// Only the attendance lines are asked; routine work and disbursements alone do not make a schedule
// of work.
bool TCLAIM1Part::IsExportingScheduleOfWork(bool FixedFeeCase) const
{
    for (int I = 0; I < Items()->Count(); ++I)
        if (auto* Line = kr::OwnerCast<TCLAIM1SchItem>(Items()->GetItem(I)); Line && Line->IsExporting(FixedFeeCase))
            return true;
    return false;
}

// Looks for another part that is exported into the same target part but takes its rates from
// elsewhere. If parts 2 and 3 both go to part 1 and part 3 borrows its rates from part 4, the
// answer is true.
bool TCLAIM1Part::MergedPartRatesDiffer(TPart* Pt) const
{
    if (!Pt || Pt->Options()->ExportSettings()->CLAIM1Export() != etSpecificPart)
        return false;
    TBill* Bill = OwningBill(Pt);
    if (!Bill)
        return false;
    const int32_t Target = Pt->Options()->ExportSettings()->Committed().CLAIM1ActualExportPart;
    const int Mine = Pt->UltimateUseRatesFromPart();
    for (int I = 0; I < Bill->Parts()->Count(); ++I) {
        auto* Other = kr::OwnerCast<TPart>(Bill->Parts()->GetItem(I));
        if (!Other || Other == Pt || Other->Options()->ExportSettings()->CLAIM1Export() != etSpecificPart
            || Other->Options()->ExportSettings()->Committed().CLAIM1ActualExportPart != Target)
            continue;
        // Parts that each use their own rates have different sources by nature, so the sources are
        // compared only when one of the two borrows.
        const bool EitherBorrows = Pt->UsesRatesFromAnotherPart() || Other->UsesRatesFromAnotherPart();
        if (EitherBorrows && Other->UltimateUseRatesFromPart() != Mine)
            return true;
    }
    return false;
}

namespace {
bool ClaimIsFixedFee(const TClaim1* C) { return C && C->FixedFeeCase(); }
} // namespace

bool TCLAIM1Part::WantedForProperty(TExportingSchItem* Item) const
{
    // In a fixed-fee case only advocacy and plain disbursements are wanted, and expert lines are
    // not. Without a claim the case counts as not fixed, so everything is wanted.
    return !ClaimIsFixedFee(OwningClaim()) || Item->IsAdvocacy() || Item->WorkType() == ewtDisb;
}

bool TCLAIM1Part::WantedForPropertyType(TExportingSchItem* Item, TPropertyType, TGridList*) const
{
    const TClaim1* C = OwningClaim();
    // Stricter than WantedForProperty: a line of another class, or a part without a claim, gives
    // false.
    return kr::OwnerCast<TCLAIM1SchItem>(Item) && C
        && (!C->FixedFeeCase() || Item->IsAdvocacy() || Item->WorkType() == ewtDisb);
}

unsigned TCLAIM1Part::PropertiesPresent(unsigned Wanted) const
{
    unsigned Found = TExportingPart::PropertiesPresent(Wanted);
    for (TExportingList* List : {FDisbNoVatList.get(), FFASList.get()})
        if (Found != Wanted)
            Found |= ListProperties(Wanted & ~Found, List);
    return Found;
}

bool TCLAIM1Part::IsExporting(TkrObj* Pt) const
{
    // An object that is not a bill part has no export setting to refuse it and is left to the
    // base.
    if (auto* Part = kr::OwnerCast<TPart>(Pt); Part && Part->Options()->ExportSettings()->CLAIM1Export() == etNotExported)
        return false;
    return TExportingPart::IsExporting(Pt);
}

void TCLAIM1Part::Calculate()
{
    // CalculateItems adds to these totals, so they must be zero first, or a second calculation
    // would double them. A new running total needs a place in this reset.
    for (TClaim1ColumnTotals& C : FColumns)
        C = TClaim1ColumnTotals();
    for (Currency* Total : {&FACosts, &FTCBasic, &FLIBasic, &FLOBasic, &FTCEnh, &FLIEnh, &FLOEnh, &FDisbVatBasic,
                            &FDisbNoVatTotal, &FDisbVatVat, &FDisbVatTotal, &FNetProfitLessAdv, &FNetProfitLessAdvEnh,
                            &FNetAdv, &FACostsAdv, &FExpertTotal, &FExpertBasic, &FExpertVat, &FFASBasic, &FFASVat})
        *Total = Currency();
    SetTotalProfitCLS(Currency());
    TExportingPart::Calculate();
}

// Only ever sets the marks, so one unpriced line is enough and later priced lines do not take the
// mark away.
void TCLAIM1Part::MarkBlank(TExportingSchItem* Line)
{
    if (Line->WorkType() == ewtExpert && Line->Expert().IsZero())
        SetBlankTotalExpertCLS(true);
    if (Line->WorkType() == ewtDisb && Line->Disbursement().IsZero())
        SetBlankOtherDisbsCLS(true);
}

void TCLAIM1Part::CalculateItems()
{
    auto Lines = [](TExportingList* List, auto&& Each) {
        for (int I = 0; I < List->Count(); ++I)
            if (auto* Line = kr::OwnerCast<TCLAIM1SchItem>(List->GetItem(I))) {
                // Each line is calculated just before it is added, so the totals never use an old
                // amount.
                Line->Calculate();
                Each(Line);
            }
    };
    Lines(Items(), [this](TCLAIM1SchItem* L) {
        int32_t Minutes = 0;
        TClaim1ColumnTotals* Col = nullptr;
        switch (L->AttsType()) {
        case catAtts: Col = &FColumns[c1Atts]; Minutes = L->AttsTime(); break;
        // Preparation reads Time, where AddAttendanceValues left it; the other columns read the
        // field it moved the minutes to.
        case catPrep: Col = &FColumns[c1Prep]; Minutes = L->Time(); break;
        case catHg: Col = &FColumns[c1Hg]; Minutes = L->HgTime(); break;
        case catTrav: Col = &FColumns[c1Trav]; Minutes = L->TravTime(); break;
        case catWtg: Col = &FColumns[c1Wtg]; Minutes = L->WtgTime(); break;
        case catNone: break;
        }
        if (Col) {
            Col->Time += Minutes;
            Col->Amount += L->Profit();
            if (L->IsAdvocacy()) {
                Col->TimeAdv += Minutes;
                Col->AmountAdv += L->Profit();
            }
        }
        // Outside the column test on purpose: a line without a column still counts in the part's
        // costs.
        FACosts += L->Profit();
        // Advocacy goes in as one figure, enhancement included. Other work is split: basic 200.00
        // with 20.00 enhancement adds 200.00 to one total and 20.00 to the other.
        if (L->IsAdvocacy()) {
            FNetAdv += L->Profit();
            FACostsAdv += L->Profit();
        } else {
            FNetProfitLessAdv += L->Basic();
            FNetProfitLessAdvEnh += L->EnhAmount();
        }
    });
    // Builds the adding step for one kind of routine work. The amounts do not go into FACosts,
    // because DoCalculatePartTotals adds the three kinds to it separately.
    auto Routine = [this](Currency& Basic, Currency& Enh) {
        return [this, &Basic, &Enh](TCLAIM1SchItem* L) {
            Basic += L->Basic();
            Enh += L->EnhAmount();
            if (L->IsAdvocacy()) {
                FNetAdv += L->Profit();
            } else {
                FNetProfitLessAdv += L->Basic();
                FNetProfitLessAdvEnh += L->EnhAmount();
            }
        };
    };
    Lines(FLOList.get(), Routine(FLOBasic, FLOEnh));
    Lines(FLIList.get(), Routine(FLIBasic, FLIEnh));
    Lines(FTCList.get(), Routine(FTCBasic, FTCEnh));
    Lines(DisbsList(), [this](TCLAIM1SchItem* L) {
        // Both amounts are added because the list can hold expert lines and other disbursements
        // alike.
        FDisbVatBasic += L->Disbursement() + L->Expert();
        FDisbVatVat += L->VATAmount();
        MarkBlank(L);
    });
    Lines(FExpertsList.get(), [this](TCLAIM1SchItem* L) {
        FExpertBasic += L->Disbursement() + L->Expert();
        FExpertVat += L->VATAmount();
        MarkBlank(L);
    });
    // Must follow the loop over the experts, which fills both terms.
    FExpertTotal = FExpertBasic + FExpertVat;
    Lines(FFASList.get(), [this](TCLAIM1SchItem* L) {
        // Despite its name the total takes the profit of each line, so bolt-ons, bundles,
        // settlement and travel fees are in it.
        FFASBasic += L->Profit();
        FFASVat += L->VATAmount();
    });
    Lines(FDisbNoVatList.get(), [this](TCLAIM1SchItem* L) {
        FDisbNoVatTotal += L->Disbursement() + L->Expert();
        MarkBlank(L);
    });
    FDisbVatTotal = FDisbVatBasic + FDisbVatVat;
}

void TCLAIM1Part::DoCalculatePartTotals(bool DoLimitation)
{
    TExportingPart::DoCalculatePartTotals(DoLimitation);
    // Attendances plus the basic amounts and enhancements of the three routine kinds. FAS fees are
    // not in this sum, and CalculateItems must have filled the terms.
    const Currency Total = FACosts + FTCBasic + FLOBasic + FLIBasic + FTCEnh + FLOEnh + FLIEnh;
    SetTotalProfitCLS(Total);
    // The limitation works on a copy, so the full total stays available beside the limited one.
    Currency Actual = Total;
    if (CLSLimitation())
        CLSLimitation()->IsLimited(Actual, lbCLAIM1);
    SetActualProfitCLS(Actual);
}

TGridList* TCLAIM1Part::CDFeeList(TGridObject* Ob, TGridObject* Pt) const
{
    auto* Line = kr::OwnerCast<TCLAIM1SchItem>(Ob);
    if (!Line)
        return nullptr;
    if (Line->Time() != 0 || Line->HasLumpSum())
        return TExportingPart::CDFeeList(Ob, Pt);
    // A fee with neither time nor a lump sum is treated as a disbursement, and its VAT decides
    // which of the two lists it joins.
    return Line->VATAmount().IsZero() ? FDisbNoVatList.get() : DisbsList();
}

void TCLAIM1Part::ProfitForCDFee(Currency& IPProfit, Currency& CLSProfit) const
{
    TExportingPart::ProfitForCDFee(IPProfit, CLSProfit);
    // FAS fees lie outside the profit total set in DoCalculatePartTotals, so they are added for
    // the legal aid side alone.
    CLSProfit += FFASBasic;
}

void TCLAIM1Part::Sort()
{
    // The sort dates must be worked out before the lines are compared. This is done even when the
    // user does not sort by date.
    CalculateSortDates(Items(), true);
    if (ExportWizardOptions().SortByDate()) {
        // One document decides for every line, once.
        TExportingDocument* Doc = ExportingDocument();
        const bool Top = Doc && Doc->BlankDatesToTop();
        Items()->StableSort([Top](TGridItem* A, TGridItem* B) {
            auto* L = static_cast<TExportingSchItem*>(A);
            auto* R = static_cast<TExportingSchItem*>(B);
            const int ByDate = CompareItemDate(L, R, Top);
            // Lines of the same date fall back on their natural order, so the result does not
            // depend on how they were first arranged.
            return ByDate != 0 ? ByDate : CompareItemNaturalOrder(L, R);
        });
    }
    for (TExportingList* List : {FTCList.get(), FLOList.get(), FLIList.get()})
        List->StableSort([](TGridItem* A, TGridItem* B) {
            auto* L = static_cast<TExportingSchItem*>(A);
            auto* R = static_cast<TExportingSchItem*>(B);
            // The first difference decides: category, rate, enhancement and then part number.
            // Lines equal in all four keep their order, as the sort is stable. The part number
            // counts only if SetRoutineParts has run before.
            for (int (*Compare)(TExportingSchItem*, TExportingSchItem*) :
                 {&CompareItemCategory, &CompareItemRate, &CompareItemEnhRate, &CompareItemPartNo})
                if (const int C = Compare(L, R); C != 0)
                    return C;
            return 0;
        });
}

void TCLAIM1Part::Clear()
{
    TExportingPart::Clear();
    for (TExportingList* List : {FTCList.get(), FLIList.get(), FLOList.get(), FDisbNoVatList.get()})
        List->Clear();
}

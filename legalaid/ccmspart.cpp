// The CCMS lines and parts: what each line takes of a work record (its fee
// scheme, activity, category of work, court and reference back to the
// bill), the fixed-fee or escape decision of a part and its totals by fee
// scheme.
#include "legalaid/ccmsschedules.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/framework/classinfo.h"
#include "core/framework/datatypenames.h"
#include "core/framework/moneyhelpers.h"
#include "core/model/natureofproceedings.h"
#include "core/work/attendance.h"
#include "core/work/costs.h"
#include "core/work/disbursement.h"
#include "core/work/limitation.h"
#include "core/work/partywork.h"
#include "core/work/routine.h"
#include "core/work/vat.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1settings.h"

#include <QtCore/QDate>

namespace {

// Null for a null object, for an owner that is not found and for one of another type, so a single
// test of the result covers all three.
template <class T> T* Nearest(TGridObject* Ob, const char16_t* Name)
{
    return Ob ? dynamic_cast<T*>(Ob->FindOwner(Name)) : nullptr;
}

TClaim1* ClaimOf(const TCCMSPart* P) { return P ? P->OwningClaim() : nullptr; }

bool Same(const QString& A, const char* B) { return A.compare(QLatin1String(B), Qt::CaseInsensitive) == 0; }

// The category of work of a disbursement by its part's nature.
QString DisbCategory(const TCCMSPart* P)
{
    if (!P)
        return QString();
    switch (P->NatureOfProceedings()) {
    case cnpCare2007:
    case cnpCare2010: return QStringLiteral("Public Law Children");
    case cnpPublicLaw2010: {
        const TClaim1* C = ClaimOf(P);
        const TPublicLaw2010* S = C ? C->OtherPublicLaw2010Settings() : nullptr;
        // Has to agree with ApplyProfitScheme, which reads the same setting to choose between
        // cfsPRES and cfsCARE. With no claim or no settings both fall to the care rates.
        return S && S->FamilyRates() ? QStringLiteral("Prescribed Hourly Rates")
                                     : QStringLiteral("Care Remuneration Hourly Rates");
    }
    case cnpChildren2010: return QStringLiteral("Private Law Children");
    case cnpFinance2010: return QStringLiteral("Finance");
    case cnpDomesticAbuse2010: return QStringLiteral("Domestic Abuse");
    case cnpPrivatelaw: return QStringLiteral("Prescribed Hourly Rates");
    case cnpNonFamily:
    case cnpTribunals:
    case cnpImmigration:
    case cnpMentalHealth: return QStringLiteral("Non Family Hourly Rates");
    default: return QString();
    }
}

// The fee scheme of profit work (attendances, routines, profit fees) by the
// claim and the part's nature, setting the part's flag; the scheme is left
// as it was for a part of no nature.
void ApplyProfitScheme(TCCMSSchItem& Line, TCCMSPart* P)
{
    if (!P)
        return;
    const TClaim1* C = ClaimOf(P);
    TCCMSSchemeFlags& F = P->Flags();
    // High cost is tested first and overrides the nature of the part. Here and in the switch the
    // scheme and its flag are set together, so that the part knows which schemes its lines use;
    // AddFixedFeeLine may overwrite the hourly flags later. Without a claim the nature alone
    // decides.
    if (C && C->HCCCosts()) {
        Line.SetFeeScheme(cfsVHCC);
        F.HasVHCC = true;
        return;
    }
    switch (P->NatureOfProceedings()) {
    case cnpCare2007:
    case cnpCare2010:
        Line.SetFeeScheme(cfsCARE);
        F.HasCareHR = true;
        break;
    case cnpPublicLaw2010: {
        const TPublicLaw2010* S = C ? C->OtherPublicLaw2010Settings() : nullptr;
        if (S && S->FamilyRates()) {
            Line.SetFeeScheme(cfsPRES);
            F.HasPrescHR = true;
        } else {
            Line.SetFeeScheme(cfsCARE);
            F.HasCareHR = true;
        }
        break;
    }
    case cnpChildren2010:
    case cnpFinance2010:
    case cnpDomesticAbuse2010:
    case cnpPrivatelaw:
        Line.SetFeeScheme(cfsPRES);
        F.HasPrescHR = true;
        break;
    case cnpNonFamily:
        Line.SetFeeScheme(cfsNFAM);
        F.HasNonFamHR = true;
        break;
    case cnpTribunals:
        Line.SetFeeScheme(cfsFTT);
        F.HasFTT = true;
        break;
    case cnpImmigration:
        Line.SetFeeScheme(cfsIMM);
        F.HasImmigration = true;
        break;
    case cnpMentalHealth:
        Line.SetFeeScheme(cfsMH);
        F.HasMentalHealth = true;
        break;
    default: break;
    }
}

// Amount × percentage / 100, to the fourth place with ties to even.
Currency PercentOf(Currency Amount, Currency Percent)
{
    const Currency Product = Amount * Percent;
    return kr::CCMSDivide(Product, 100);
}

// Indexed directly by the TCCMSFeeScheme value, so the names must keep the order of that
// enumeration, with DISB last to match the bound tested in CCMSFeeSchemeStr. A scheme added there
// needs its name at the same place here.
const char* const FeeSchemeNames[] = {"PFLRS", "CPGFS", "PRES", "CARE", "NFAM",  "FTT", "IMM",
                                      "MH",    "COUN",  "FAS_H", "FAS_NH", "VHCC", "DISB"};

} // namespace

// Integer division truncates toward zero, so the remainder decides whether the quotient moves one
// step away from zero: it does when twice the remainder exceeds the divisor, or equals it while
// the quotient is odd. Raw 25 / 10 stays 2, 35 / 10 becomes 4 and -35 / 10 becomes -4. The result
// is again in raw units, ten thousandths of a pound. The divisor must be positive, since the
// comparison takes no account of its sign.
Currency kr::CCMSDivide(Currency Amount, int64_t Divisor)
{
    const int64_t Raw = Amount.Raw();
    int64_t Q = Raw / Divisor;
    const int64_t Rem = Raw % Divisor;
    const int64_t Twice = (Rem < 0 ? -Rem : Rem) * 2;
    if (Twice > Divisor || (Twice == Divisor && Q % 2 != 0))
        Q += Raw < 0 ? -1 : 1;
    return Currency::FromRaw(Q);
}

QString CCMSFeeSchemeStr(TCCMSFeeScheme Value)
{
    return Value <= cfsDISB ? QLatin1String(FeeSchemeNames[Value]) : QString();
}

// Builds the text that leads from a claimed line back to the bill: the data type in lower case,
// then the positions of the part, the procedural step and the party work above the record, leaving
// out those not found. A record with position 5 in step 2 of part 0 ends in ", Pt:0, Prc:2, ID:5".
// A null record gives the data type alone, even when an ID was asked for.
QString kr::CCMSLineRef(TkrDataType DT, TGridObject* Record, bool WithID, TCCMSSchedules* Positions)
{
    // Positions come from the schedules when they are given, otherwise from the place in the
    // owning list; there an object that is no list item reads -1.
    auto Pos = [Positions](TGridObject* Ob) {
        if (Positions)
            return QString::number(Positions->RecordPosition(Ob));
        auto* Item = dynamic_cast<TGridItem*>(Ob);
        return QString::number(Item ? Item->ListIndex() : -1);
    };
    QString Ref = DataTypeStr(DT, false).toLower();
    if (!Record)
        return Ref;
    if (TGridObject* B = Record->FindOwner(TPart::StaticClass()))
        Ref += QStringLiteral(", Pt:") + Pos(B);
    if (TGridObject* Step = Record->FindOwner(TProceduralStep::StaticClass()))
        Ref += QStringLiteral(", Prc:") + Pos(Step);
    if (TGridObject* PW = Record->FindOwner(TPartyWork::StaticClass()))
        Ref += QStringLiteral(", Pty:") + Pos(PW);
    return WithID ? Ref + QStringLiteral(", ID:") + Pos(Record) : Ref;
}

// ---- TCCMSSchItem ----------------------------------------------------------------

const TkrClassInfo& TCCMSSchItem::StaticClass()
{
    return kr::ClassInfoFor<TCCMSSchItem, TCLAIM1SchItem>("TCCMSSchItem");
}
const TkrClassInfo& TCCMSSchItem::ClassType() const { return StaticClass(); }

TCCMSSchItem::TCCMSSchItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList, TkrDataType DT)
    : TCLAIM1SchItem(aParent, aNaturalOrder, aParentList, DT)
{
}

namespace {
// A CCMS part is held by the CCMS schedules; a line outside one (a counsel
// line in the schedules' own list) finds them by its owners.
TCCMSSchedules* SchedulesOf(const TCCMSSchItem* Line, const TCCMSPart* P)
{
    if (P)
        return P->OwningCCMSSchedules();
    return dynamic_cast<TCCMSSchedules*>(Line->OwningSchedules());
}

// This helper and the next two ask the schedules when there are any and otherwise work from the
// record or the claim, so a line outside any schedules still gets its reference, order and date.
// RoutineDateOf reads the claim without a test in that second case, so its callers check the claim
// first.
QString LineRefOf(TCCMSSchedules* S, const TCCMSSchItem* Line, TGridObject* Record)
{
    return S ? S->LineRef(Line->DataType(), Record) : kr::CCMSLineRef(Line->DataType(), Record);
}

int64_t WorkOrderOf(TCCMSSchedules* S, TKRWork* Record) { return S ? S->WorkOrderOf(Record) : Record->WorkOrder(); }

void RoutineDateOf(TCCMSSchedules* S, TCCMSSchItem* Line, const TClaim1* C)
{
    if (S)
        S->AssignRoutineDate(Line, C);
    else
        Line->Date()->SetDate(C->RoutineDateEx());
}
} // namespace

// Only the nearest owner that is not a list counts: if it is anything but the CCMS schedules the
// answer is null, even when schedules stand further up.
TCCMSSchedules* TCCMSPart::OwningCCMSSchedules() const
{
    // The part stands in the schedules' list of parts.
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (!P->IsList())
            return dynamic_cast<TCCMSSchedules*>(P);
    return nullptr;
}

// Unlike the search of a part for its schedules, this goes on past owners of other kinds until a
// CCMS part turns up. Null is a normal answer for a line held outside any part, and the methods
// that fill a line test for it.
TCCMSPart* TCCMSSchItem::OwningPart() const
{
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (!P->IsList())
            if (auto* Part = dynamic_cast<TCCMSPart*>(P))
                return Part;
    return nullptr;
}

// Translated on reading, because the part decides on its exceptional case only in Calculate, when
// the line may already have stored its category. FCategoryofWork keeps the ordinary wording, so
// Finance reads as Prescribed Hourly Rates just as long as the part is exceptional. Lines other
// than expert and disbursement ones return the stored text.
QString TCCMSSchItem::CategoryOfWork() const
{
    const TCCMSPart* P = OwningPart();
    if ((WorkType() == ewtExpert || WorkType() == ewtDisb) && P && P->ExceptionalCase()) {
        if (Same(FCategoryofWork, "Public Law Children"))
            return QStringLiteral("Care Remuneration Hourly Rates");
        if (Same(FCategoryofWork, "Private Law Children") || Same(FCategoryofWork, "Finance")
            || Same(FCategoryofWork, "Domestic Abuse"))
            return QStringLiteral("Prescribed Hourly Rates");
    }
    return FCategoryofWork;
}

// Counts the kinds of expert charge present, from 0 to 4. Preparation and court work count once
// each, whether a rate, a cost or both are given: a preparation rate and cost with a travel cost
// make 2.
int TCCMSSchItem::ExpertElementCount() const
{
    return int(!ExpertPrepRate().IsZero() || !ExpertPrepCost().IsZero())
        + int(!ExpertCourtRate().IsZero() || !ExpertCourtCost().IsZero()) + int(!ExpertTravelCosts().IsZero())
        + int(!ExpertOtherCosts().IsZero());
}

QString TCCMSSchItem::VatRateStr() const { return VATRate().ToPlainText(); }

// AddFASLines relies on this copy to give the further lines of a split hearing the court,
// category, scheme and bolt-on marks of the first, so a new field wanted on those lines has to be
// added below. A source that is not a CCMS line passes on only what the base class copies.
void TCCMSSchItem::Assign(const TGridItem* Source, bool IgnoreCalcValues)
{
    TCLAIM1SchItem::Assign(Source, IgnoreCalcValues);
    const auto* S = dynamic_cast<const TCCMSSchItem*>(Source);
    if (!S)
        return;
    FAllegationsOfharm = S->FAllegationsOfharm;
    FOtherExpertDescription = S->FOtherExpertDescription;
    FCourtType = S->FCourtType;
    FActualProfitCost = S->FActualProfitCost;
    FExpertCrossExamined = S->FExpertCrossExamined;
    FCategoryofWork = S->FCategoryofWork;
    FActivity = S->FActivity;
    FClientDifficulty = S->FClientDifficulty;
    FLineRef = S->FLineRef;
    FFeeScheme = S->FFeeScheme;
    FPriorAuthID = S->FPriorAuthID;
}

void TCCMSSchItem::AddAttendanceValues(TkrDataType DT, TGridObject* Ob, bool StoreFull, bool SchRates)
{
    // The base class goes first, since the rate and enhancement adjusted below are taken as it
    // leaves them.
    TCLAIM1SchItem::AddAttendanceValues(DT, Ob, StoreFull, SchRates);
    auto* A = dynamic_cast<TAttendance*>(Ob);
    // A routine attendance has been made a routine line already.
    if (!A || !A->IsCLS() || A->IsRoutine())
        return;
    TCCMSPart* P = OwningPart();
    TCCMSSchedules* S = SchedulesOf(this, P);
    FWorkOrder = WorkOrderOf(S, A);
    const TClaim1* C = S ? S->Claim() : ClaimOf(P);
    TPart* B = Nearest<TPart>(A, u"TPart");
    // Has to come before the activity is worded, as the tests on FFeeScheme further down would
    // otherwise see the old scheme.
    ApplyProfitScheme(*this, P);
    if (!EnhRate().IsZero()) {
        // On a high-cost claim the enhancement is folded into the rate and then cleared, so that
        // it is not applied a second time: £60 with 50 per cent becomes £90. On other claims the
        // percentage stays on the line and the part is flagged for it.
        if (C && C->HCCCosts()) {
            SetRate(Rate() + PercentOf(Rate(), EnhRate()));
            SetEnhRate(Currency());
        } else if (P) {
            P->Flags().HasEnhancement = true;
        }
    }
    if (B)
        FCourtType = B->LACourtTypeCCMSStr();
    FActivity = A->LAActivity();
    // The work behind counsel has three wordings: high-cost lines call it attendance with counsel,
    // the four non-family schemes want a capital C in Counsel, and the rest keep it as recorded.
    // The comparison for the capital is exact, as that letter is all that changes.
    if (FFeeScheme == cfsVHCC && Same(FActivity, "Advocacy - In court behind counsel"))
        FActivity = QStringLiteral("Attendance upon court with counsel");
    else if (Same(FActivity, "Other (VHCC only)"))
        FActivity = QStringLiteral("Other");
    else if ((FFeeScheme == cfsNFAM || FFeeScheme == cfsFTT || FFeeScheme == cfsIMM || FFeeScheme == cfsMH)
             && FActivity == QLatin1String("Advocacy - In court behind counsel"))
        FActivity = QStringLiteral("Advocacy - In court behind Counsel");
    // Remembered for AddFixedFeeLine, which on a Care 2007 fixed fee keeps the care hourly flag
    // only for a part with advocacy.
    if (IsAdvocacy() && P)
        P->SetHasAdvocacy(true);
    FLineRef = LineRefOf(S, this, A);
}

void TCCMSSchItem::AddRoutineValues(TkrDataType DT, TGridObject* R, TRateClass RC, bool StoreFull, bool SchRates)
{
    TCLAIM1SchItem::AddRoutineValues(DT, R, RC, StoreFull, SchRates);
    auto* A = dynamic_cast<TAttendance*>(R);
    if (!A && !dynamic_cast<TRoutine*>(R))
        return;
    TCCMSPart* P = OwningPart();
    TCCMSSchedules* S = SchedulesOf(this, P);
    // Both an attendance and a TRoutine can arrive here, but only the attendance brings a work
    // order; a line from a TRoutine keeps the order it had.
    if (A)
        FWorkOrder = WorkOrderOf(S, A);
    const TClaim1* C = S ? S->Claim() : ClaimOf(P);
    TPart* B = Nearest<TPart>(R, u"TPart");
    ApplyProfitScheme(*this, P);
    if (!EnhRate().IsZero()) {
        if (C && C->HCCCosts()) {
            // The enhanced rate of a routine item is rounded with RoundMoney, whereas
            // AddAttendanceValues keeps the rate of an attendance to the fourth place.
            SetRate(RoundMoney(Rate() + PercentOf(Rate(), EnhRate())));
            SetEnhRate(Currency());
        } else if (P) {
            P->Flags().HasEnhancement = true;
        }
    }
    if (B)
        FCourtType = B->LACourtTypeCCMSStr();
    // A date already on the line is kept; only a blank one takes the routine date, and only if
    // there is a claim.
    if (C && Date()->IsBlankDate())
        RoutineDateOf(S, this, C);
    const bool VHCC = FFeeScheme == cfsVHCC;
    // The classes rcLO, rcRLO and rcEmail share the wording of an outgoing letter. A class not
    // listed leaves the activity as the line had it.
    switch (RC) {
    case rcTC: FActivity = VHCC ? QStringLiteral("Item - Routine Telephone Call") : QStringLiteral("Routine Telephone Call"); break;
    case rcLO:
    case rcRLO:
    case rcEmail:
        FActivity = VHCC ? QStringLiteral("Item - Routine Outgoing letter") : QStringLiteral("Routine Letter Out");
        break;
    case rcLI: FActivity = VHCC ? QStringLiteral("Item - Routine Incoming letter") : QStringLiteral("Routine Letter In"); break;
    default: break;
    }
    FLineRef = LineRefOf(S, this, R);
    if (C && FeeEarnerInitials().isEmpty())
        SetFeeEarnerInitials(C->RoutineFEEx());
}

void TCCMSSchItem::AddDisbursementValues(TkrDataType DT, TGridObject* Ob, bool StoreFull)
{
    TCLAIM1SchItem::AddDisbursementValues(DT, Ob, StoreFull);
    auto* D = dynamic_cast<TDisbursement*>(Ob);
    if (!D)
        return;
    TCCMSPart* P = OwningPart();
    TCCMSSchedules* S = SchedulesOf(this, P);
    FWorkOrder = WorkOrderOf(S, D);
    const TClaim1* C = S ? S->Claim() : ClaimOf(P);
    auto* Step = Nearest<TProceduralStep>(D, u"TProceduralStep");
    TPart* B = Nearest<TPart>(D, u"TPart");
    auto* Att = Nearest<TAttendance>(D, u"TAttendance");
    FOtherExpertDescription = D->DisbTypeOther();
    const bool HCC = C && C->HCCCosts();
    // A high-cost claim takes the disbursement and expert amounts as one lump sum under cfsVHCC,
    // so £100 and £250 go in as £350. On other claims, or with no claim, the line goes under
    // cfsDISB and no lump sum is set here.
    if (HCC) {
        FFeeScheme = cfsVHCC;
        if (P)
            P->Flags().HasVHCC = true;
        SetLumpSum(Disbursement() + Expert());
    } else {
        FFeeScheme = cfsDISB;
        if (P)
            P->Flags().HasDisbs = true;
    }
    // The first source that fits wins: the attendance the disbursement hangs on, then the step's
    // active scheme record, then the step's first attendance, and last the routine fee earner of
    // the claim. Only the scheme record is passed over for blank initials; an attendance is taken
    // even if it has none.
    if (Att)
        SetFeeEarnerInitials(Att->FeeEarnerInitials());
    else if (Step && Step->FASActive() && Step->FAS() && !Step->FAS()->FEInitials().isEmpty())
        SetFeeEarnerInitials(Step->FAS()->FEInitials());
    else if (Step && Step->Attendances() && Step->Attendances()->Count() > 0)
        SetFeeEarnerInitials(static_cast<TAttendance*>(Step->Attendances()->GetItem(0))->FeeEarnerInitials());
    else if (C)
        SetFeeEarnerInitials(C->RoutineFEEx());
    FCategoryofWork = DisbCategory(P);
    FActivity = D->DisbType();
    if (FActivity.isEmpty() && DT == dtCostsDisbs)
        FActivity = QStringLiteral("Court Assess Cost LA");
    if (HCC && Same(FActivity, "Other"))
        FActivity = QStringLiteral("Other O");
    FExpertFee = D->ExpertFees();
    SetExpertPrepRate(D->ExpertPrepRate());
    SetExpertPrepCost(D->ExpertPrepCost());
    SetExpertCourtRate(D->ExpertCourtRate());
    SetExpertCourtCost(D->ExpertCourtCost());
    SetExpertTravelCosts(D->ExpertTravelCosts());
    // The record's own dates come before those of the attendance and the step, and the invoice
    // date before the date of payment; blank dates are passed over. The routine date is the last
    // resort, so without a claim the line may keep the date it had.
    if (!D->InvoiceDate()->IsBlankDate())
        Date()->Assign(D->InvoiceDate());
    else if (!D->DatePaid()->IsBlankDate())
        Date()->Assign(D->DatePaid());
    else if (Att && !Att->DateF()->IsBlankDate())
        Date()->Assign(Att->DateF());
    else if (Step && !Step->DateF()->IsBlankDate())
        Date()->Assign(Step->DateF());
    else if (C)
        RoutineDateOf(S, this, C);
    FLineRef = LineRefOf(S, this, D);
    SetVATRate(DeduceVatRate(D->Amount(), D->VAT(), B ? B->VAT() : nullptr));
}

// Leaves the line untouched unless it stands in a part that has a claim. A disbursement fee
// returns early with its own scheme and category, so only the other fee types go on to the profit
// scheme and the court type.
void TCCMSSchItem::ApplyCDFee(TCDFee* F, TPart* B)
{
    TCCMSPart* P = OwningPart();
    const TClaim1* C = ClaimOf(P);
    if (!F || !P || !C)
        return;
    SetFeeEarnerInitials(F->Initials());
    // An empty activity is filled in only for a disbursement; for the other fee types it stays
    // empty.
    FActivity = !F->LAActivity().isEmpty() || F->FeeType() != cfDisbursement ? F->LAActivity()
                                                                             : QStringLiteral("Court Assess Cost LA");
    // A fee without a date takes today, turned into the number of days since 30 December 1899, the
    // same count in which 41751 is 22 April 2014.
    if (F->Date() && !F->Date()->IsBlankDate())
        Date()->Assign(F->Date());
    else
        Date()->SetDate(double(QDate(1899, 12, 30).daysTo(QDate::currentDate())));
    FLineRef = (B ? QStringLiteral(", Pt:") + QString::number(B->ListIndex()) : QString())
        + QStringLiteral(", ID: CDFee Disb");
    if (B)
        SetVATRate(B->VAT()->Amount());
    const bool HCC = C->HCCCosts();
    if (F->FeeType() == cfDisbursement) {
        if (HCC) {
            FFeeScheme = cfsVHCC;
            P->Flags().HasVHCC = true;
            if (HasDisbursement())
                SetLumpSum(Disbursement());
            if (Same(FActivity, "Other"))
                FActivity = QStringLiteral("Other O");
        } else {
            P->Flags().HasDisbs = true;
            FFeeScheme = cfsDISB;
        }
        FCategoryofWork = DisbCategory(P);
        return;
    }
    ApplyProfitScheme(*this, P);
    if (B)
        FCourtType = B->LACourtTypeCCMSStr();
    if (FFeeScheme == cfsVHCC && Same(FActivity, "Advocacy - In court behind counsel"))
        FActivity = QStringLiteral("Attendance upon court with counsel");
}

// ---- TCCMSSchemeFlags ------------------------------------------------------------

void TCCMSSchemeFlags::OrInto(TCCMSSchemeFlags& Into) const
{
    using F = TCCMSSchemeFlags;
    // Flags are only raised in the target, so several sets can be combined in any order without
    // one clearing what another set. A flag added to the struct has to be named here too, or it is
    // lost in combining.
    for (bool F::*Flag : {&F::HasNonFamHR, &F::HasMentalHealth, &F::HasImmigration, &F::HasFTT, &F::HasDisbs,
                          &F::HasVHCC, &F::HasFAS, &F::HasCareHR, &F::HasCPGFS, &F::HasPrescHR, &F::HasPFLRS,
                          &F::HasEnhancement})
        if (this->*Flag)
            Into.*Flag = true;
}

// ---- TCCMSPart -------------------------------------------------------------------

const TkrClassInfo& TCCMSPart::StaticClass() { return kr::ClassInfoFor<TCCMSPart, TCLAIM1Part>("TCCMSPart"); }
const TkrClassInfo& TCCMSPart::ClassType() const { return StaticClass(); }

// The part owns these four lists beside those of the base class, and Clear has to empty them
// itself.
TCCMSPart::TCCMSPart(TGridObject* aParent)
    : TCLAIM1Part(aParent), FFASHearings(std::make_unique<TExportingList>(this)),
      FFASNonHearings(std::make_unique<TExportingList>(this)), FFixedFees(std::make_unique<TExportingList>(this)),
      FAssessedCosts(std::make_unique<TExportingList>(this))
{
}

TCCMSPart::~TCCMSPart() = default;

// Points the part at the claim's settings for its nature; they belong to the claim and are not
// owned here. A nature without settings leaves null, and Calculate then finds no fixed fee. Set
// the nature once the claim can be reached, since without a claim the old pointer stays. Clear
// drops the pointer, so the nature has to be set again before a fixed fee can be considered.
void TCCMSPart::SetNatureOfProceedings(uint8_t Value)
{
    TCLAIM1Part::SetNatureOfProceedings(Value);
    const TClaim1* C = OwningClaim();
    if (!C)
        return;
    switch (Value) {
    case cnpCare2007: FCLAIM1ASettings = C->Care2007Settings(); break;
    case cnpCare2010: FCLAIM1ASettings = C->Care2010Settings(); break;
    case cnpPublicLaw2010: FCLAIM1ASettings = C->OtherPublicLaw2010Settings(); break;
    case cnpChildren2010: FCLAIM1ASettings = C->Children2010Settings(); break;
    case cnpFinance2010: FCLAIM1ASettings = C->Finance2010Settings(); break;
    case cnpDomesticAbuse2010: FCLAIM1ASettings = C->DomesticAbuse2010Settings(); break;
    default: FCLAIM1ASettings = nullptr; break;
    }
}

namespace {
// Care 2007 is the one nature whose fixed fee leaves advocacy payable by the hour; in the getters
// below a fixed fee of another nature takes in all the hourly work.
bool HoursOnlyForCare2007(const TCCMSPart& P) { return P.NatureOfProceedings() == cnpCare2007; }
QString Text2(Currency Value) { return MoneyToCurrencyStr(Value); }
} // namespace

// The raw sums keep the work recorded even when a fixed fee replaces it, and getters such as this
// one decide what is claimed. With advocacy of £200 and other work of £500 the net is £700 by the
// hour, nothing under a fixed fee, and £200 under a Care 2007 one.
Currency TCCMSPart::NetHourly() const
{
    if (FFixedFeeCase)
        return HoursOnlyForCare2007(*this) ? FNetAdv : Currency();
    return FNetAdv + FNetNonAdv;
}
Currency TCCMSPart::HourlyVat() const
{
    if (FFixedFeeCase)
        return HoursOnlyForCare2007(*this) ? FAdvVat : Currency();
    return FAdvVat + FNonAdvVat;
}
// Routine work goes into the fixed fee for every nature, Care 2007 included.
Currency TCCMSPart::NetRoutine() const { return FFixedFeeCase ? Currency() : FNetRoutine; }
Currency TCCMSPart::RoutineVat() const { return FFixedFeeCase ? Currency() : FRoutineVat; }
Currency TCCMSPart::NetAssProfit() const
{
    if (FFixedFeeCase)
        return HoursOnlyForCare2007(*this) ? FNetAssAdv : Currency();
    return FNetAssProfitLessAdv + FNetAssAdv;
}
Currency TCCMSPart::AssProfitVat() const
{
    if (FFixedFeeCase)
        return HoursOnlyForCare2007(*this) ? FAssAdvVat : Currency();
    return FAssProfitLessAdvVat + FAssAdvVat;
}
// The fixed fee is added without a test because AddFixedFeeLine fills it only in a fixed-fee case,
// just when the getters drop the work it replaces; an exceptional case adds nothing for it. The
// scheme hearings and non-hearings are paid on top in either case.
Currency TCCMSPart::NetProfit() const
{
    return NetHourly() + NetRoutine() + FNetFixedFee + NetAssProfit() + FNetFASHearings + FNetFASNonHearings;
}
Currency TCCMSPart::ProfitVat() const
{
    return HourlyVat() + RoutineVat() + FFixedFeeVat + AssProfitVat() + FFASHearingsVat + FFASNonHearingsVat;
}

QString TCCMSPart::NetAdvStr() const { return Text2(FNetAdv); }
QString TCCMSPart::AdvVatStr() const { return Text2(FAdvVat); }
QString TCCMSPart::NetNonAdvStr() const { return Text2(FNetNonAdv); }
QString TCCMSPart::NonAdvVatStr() const { return Text2(FNonAdvVat); }
QString TCCMSPart::NetFixedFeeStr() const { return Text2(FNetFixedFee); }
QString TCCMSPart::FixedFeeVatStr() const { return Text2(FFixedFeeVat); }
QString TCCMSPart::NetFASHearingsStr() const { return Text2(FNetFASHearings); }
QString TCCMSPart::FASHearingsVatStr() const { return Text2(FFASHearingsVat); }
QString TCCMSPart::NetFASNonHearingsStr() const { return Text2(FNetFASNonHearings); }
QString TCCMSPart::FASNonHearingsVatStr() const { return Text2(FFASNonHearingsVat); }
QString TCCMSPart::NetExpertStr() const { return Text2(FNetExpert); }
QString TCCMSPart::ExpertVatStr() const { return Text2(FExpertVat); }
QString TCCMSPart::NetOtherDisbsStr() const { return Text2(FNetOtherDisbs); }
QString TCCMSPart::OtherDisbsVatStr() const { return Text2(FOtherDisbsVat); }
QString TCCMSPart::NetAssDisbsStr() const { return Text2(FNetAssDisbs); }
QString TCCMSPart::AssDisbsVatStr() const { return Text2(FAssDisbsVat); }
QString TCCMSPart::NetAssAdvStr() const { return Text2(FNetAssAdv); }
QString TCCMSPart::AssAdvVatStr() const { return Text2(FAssAdvVat); }
QString TCCMSPart::NetAssProfitLessAdvStr() const { return Text2(FNetAssProfitLessAdv); }
QString TCCMSPart::AssProfitLessAdvVatStr() const { return Text2(FAssProfitLessAdvVat); }
QString TCCMSPart::NetHourlyStr() const { return Text2(NetHourly()); }
QString TCCMSPart::HourlyVatStr() const { return Text2(HourlyVat()); }
QString TCCMSPart::NetRoutineStr() const { return Text2(NetRoutine()); }
QString TCCMSPart::RoutineVatStr() const { return Text2(RoutineVat()); }
QString TCCMSPart::NetAssProfitStr() const { return Text2(NetAssProfit()); }
QString TCCMSPart::AssProfitVatStr() const { return Text2(AssProfitVat()); }
QString TCCMSPart::NetProfitStr() const { return Text2(NetProfit()); }
QString TCCMSPart::ProfitVatStr() const { return Text2(ProfitVat()); }
QString TCCMSPart::NetTotalDisbsStr() const { return Text2(NetTotalDisbs()); }
QString TCCMSPart::TotalDisbsVatStr() const { return Text2(TotalDisbsVat()); }
QString TCCMSPart::NetTotalStr() const { return Text2(NetTotal()); }
QString TCCMSPart::TotalVatStr() const { return Text2(TotalVat()); }

// Totals are cleared first because CalculateItems adds to them. The fixed-fee decision comes after
// the base calculation, as it needs the profit costs less advocacy. Once a fee line is made,
// further calls only renew the actual profit cost shown on it, until Clear lifts the mark.
void TCCMSPart::Calculate()
{
    SetNetProfitLessAdv(Currency());
    for (Currency* Total : {&FNetAssProfitLessAdv, &FAssProfitLessAdvVat, &FNetAdv, &FNetAssAdv, &FAdvVat, &FAssAdvVat,
                            &FNetRoutine, &FRoutineVat, &FNetFASHearings, &FFASHearingsVat, &FNetFASNonHearings,
                            &FFASNonHearingsVat, &FNetExpert, &FExpertVat, &FNetOtherDisbs, &FNetAssDisbs,
                            &FOtherDisbsVat, &FAssDisbsVat, &FNetNonAdv, &FNonAdvVat})
        *Total = Currency();
    // The fee enters these two totals only when its line is appended, which happens once, so
    // clearing them on a later calculation would lose the fee from the claim.
    if (!FFixedFeesAdded) {
        FNetFixedFee = Currency();
        FFixedFeeVat = Currency();
    }
    TCLAIM1Part::Calculate();
    if (FFixedFeesAdded) {
        // The decision of the first calculation stands.
        for (int I = 0; I < FFixedFees->Count(); ++I)
            if (auto* Line = dynamic_cast<TCCMSSchItem*>(FFixedFees->GetItem(I)))
                Line->SetActualprofitCost(NetProfitLessAdv());
        return;
    }
    TClaim1* C = OwningClaim();
    if (!C)
        return;
    if (C->WantCostsFromAssessedGrid()) {
        // A part of another nature than the assessed one stops here, before any decision on a
        // fixed fee or an exceptional case.
        if (NatureOfProceedings() != C->AssessedNatureOfProceedings())
            return;
        if (OwningCCMSSchedules()) {
            if (C->FASApplies())
                FNetAdv = FASBasic();
            SetNetProfitLessAdv(C->AssNetProfitLessAdv());
            SetNetProfitLessAdvEnh(C->AssNetEnh());
        }
    }
    // A fixed fee needs three things: a claim that is not high cost, settings for the nature, and
    // settings that accept these profit costs. The two tests that follow can only take it away
    // again. Special records the first of them; an adjustment or appeal leaves it false.
    FFixedFeeCase = !C->HCCCosts() && FCLAIM1ASettings && FCLAIM1ASettings->FixedFeeApplies(NetProfitLessAdv());
    FExceptionalCase = false;
    bool Special = false;
    if (FFixedFeeCase && ((C->BillForPreHCC() && !C->BillForPreHCCFF()) || C->SpecialEscape())) {
        FFixedFeeCase = false;
        Special = true;
    }
    if (FFixedFeeCase && (C->CCMSBilLType() == cbtAdjustment || C->CCMSBilLType() == cbtAppeal))
        FFixedFeeCase = false;
    // Only these natures can be exceptional, and they are so whenever the claim is neither high
    // cost nor a fixed fee. An escape, an adjustment or an appeal that has just lost its fixed fee
    // is therefore exceptional from here on.
    switch (NatureOfProceedings()) {
    case cnpCare2007:
    case cnpCare2010:
    case cnpChildren2010:
    case cnpFinance2010:
    case cnpDomesticAbuse2010:
        if (!C->HCCCosts() && !FFixedFeeCase)
            FExceptionalCase = true;
        break;
    default: break;
    }
    if (FFixedFeeCase || FExceptionalCase)
        AddFixedFeeLine(C, Special);
}

// Appends one line for either outcome: a fixed-fee case puts the fee on it, an exceptional one
// only a code and the actual profit cost. FFixedFeesAdded keeps Calculate from appending another.
// Without settings nothing is added and the mark stays down, so the next calculation decides
// afresh.
void TCCMSPart::AddFixedFeeLine(TClaim1* C, bool SpecialEscape)
{
    if (!FCLAIM1ASettings)
        return;
    auto Made = std::make_unique<TCCMSSchItem>(this, C->NextConsecutiveNumber(), FFixedFees.get(), dtFiles);
    auto* Line = static_cast<TCCMSSchItem*>(FFixedFees->Append(std::move(Made)));
    FFixedFeesAdded = true;
    Line->SetLineRef(QStringLiteral("FF - ") + kr::NatureOfProceedingsStr(NatureOfProceedings()));
    Line->Date()->SetDate(C->RoutineDateEx());
    Line->SetFeeEarnerInitials(C->RoutineFEEx());
    Line->SetActivity(FCLAIM1ASettings->CCMSActivity());
    Line->SetActualprofitCost(NetProfitLessAdv());
    if (FFixedFeeCase) {
        // The fee whole: CCMS prices the claim from its attributes, so the
        // user's percentage and rounding stay with the paper forms.
        if (FCLAIM1ASettings->ChangeOfSolicitorHalfFee()) {
            // The division rounds only at the fourth place, so half of £437.25 is set as £218.625.
            Line->SetLumpSum(kr::CCMSDivide(FCLAIM1ASettings->FixedFee(), 2));
            Line->SetCode(QStringLiteral(" (change of solicitor half fee)"));
        } else {
            Line->SetLumpSum(FCLAIM1ASettings->FixedFee());
        }
    } else {
        Line->SetCode(QStringLiteral("(exceptional case)"));
        Line->SetSpecialEscape(SpecialEscape);
    }
    Line->SetVATRate(FCLAIM1ASettings->VatRate());
    // Profit and VAT are read straight after this, so the lump sum and the VAT rate must be on the
    // line before it is calculated.
    Line->Calculate();
    if (FFixedFeeCase) {
        FNetFixedFee += Line->Profit();
        FFixedFeeVat += Line->VATAmount();
    }
    switch (NatureOfProceedings()) {
    case cnpCare2007:
        Line->SetFeeScheme(cfsCPGFS);
        FFlags.HasCPGFS = true;
        // This overwrites the hourly flag that the work lines have raised, so those lines must be
        // added before the fee line. Under a fixed fee only Care 2007 advocacy keeps hourly rates
        // in use; the natures below keep theirs only in an exceptional case.
        FFlags.HasCareHR = FHasAdvocacy || FExceptionalCase;
        break;
    case cnpCare2010:
        Line->SetFeeScheme(cfsCPGFS);
        FFlags.HasCPGFS = true;
        FFlags.HasCareHR = FExceptionalCase;
        break;
    case cnpChildren2010:
    case cnpFinance2010:
    case cnpDomesticAbuse2010:
        Line->SetFeeScheme(cfsPFLRS);
        FFlags.HasPFLRS = true;
        FFlags.HasPrescHR = FExceptionalCase;
        Line->SetCategoryOfWork(NatureOfProceedings() == cnpChildren2010  ? QStringLiteral("Private Law Children")
                                : NatureOfProceedings() == cnpFinance2010 ? QStringLiteral("Finance")
                                                                          : QStringLiteral("Domestic Abuse"));
        break;
    default: break;
    }
}

void TCCMSPart::CalculateItems()
{
    // Recalculate is set for lists whose lines are calculated here before they are added up.
    // Disbursement, expert and assessed lines are added with the amounts they already hold.
    auto Each = [](TExportingList* List, bool Recalculate, auto&& Add) {
        for (int I = 0; I < List->Count(); ++I)
            if (auto* Line = dynamic_cast<TExportingSchItem*>(List->GetItem(I))) {
                if (Recalculate)
                    Line->Calculate();
                Add(Line);
            }
    };
    // Gathers the basic amounts of the non-advocacy and routine lines. Advocacy and the advocacy
    // scheme stay out, because Calculate tests this sum for the fixed fee and shows it as the
    // actual profit cost.
    Currency LessAdv;
    Each(Items(), true, [&](TExportingSchItem* L) {
        // Each line's VAT as its row shows it, so the totals are the rows' sums.
        if (L->IsAdvocacy()) {
            FNetAdv += L->Profit();
            FAdvVat += RoundMoney(L->VATAmount());
        } else {
            FNetNonAdv += L->Profit();
            FNonAdvVat += RoundMoney(L->VATAmount());
            LessAdv += L->Basic();
        }
    });
    for (TExportingList* List : {TCList(), LOList(), LIList()})
        Each(List, true, [&](TExportingSchItem* L) {
            FNetRoutine += L->Profit();
            FRoutineVat += RoundMoney(L->VATAmount());
            LessAdv += L->Basic();
        });
    SetNetProfitLessAdv(NetProfitLessAdv() + LessAdv);
    Each(FFASHearings.get(), true, [&](TExportingSchItem* L) {
        FNetFASHearings += L->Profit();
        FFASHearingsVat += RoundMoney(L->VATAmount());
    });
    Each(FFASNonHearings.get(), true, [&](TExportingSchItem* L) {
        FNetFASNonHearings += L->Profit();
        FFASNonHearingsVat += RoundMoney(L->VATAmount());
    });
    Each(DisbsList(), false, [&](TExportingSchItem* L) {
        FNetOtherDisbs += L->Disbursement();
        FOtherDisbsVat += RoundMoney(L->VATAmount());
    });
    Each(ExpertsList(), false, [&](TExportingSchItem* L) {
        FNetExpert += L->Expert();
        FExpertVat += L->VATAmount();
    });
    Each(FAssessedCosts.get(), false, [&](TExportingSchItem* L) {
        auto* Line = dynamic_cast<TCCMSSchItem*>(L);
        // The kind of an assessed cost is told by its activity text alone, compared exactly: a
        // summary line worded in another way lands in the last branch, with the profit costs. The
        // amount is read as a disbursement whatever the kind.
        const QString Activity = Line ? Line->Activity() : QString();
        if (Activity == QLatin1String("Disbursements (Summary)")) {
            FNetAssDisbs += L->Disbursement();
            FAssDisbsVat += L->VATAmount();
        } else if (Activity == QLatin1String("Advocacy Costs (Summary)")) {
            FNetAssAdv += L->Disbursement();
            FAssAdvVat += L->VATAmount();
        } else {
            FNetAssProfitLessAdv += L->Disbursement();
            FAssProfitLessAdvVat += RoundMoney(L->VATAmount());
        }
    });
}

void TCCMSPart::DoCalculatePartTotals(bool DoLimitation)
{
    TCLAIM1Part::DoCalculatePartTotals(DoLimitation);
    SetTotalProfitCLS(NetProfit());
    // The limitation is given this copy, so the total set above keeps the net profit before any
    // limit and only the actual profit can differ from it.
    Currency Actual = NetProfit();
    if (CLSLimitation())
        CLSLimitation()->IsLimited(Actual, lbCLAIM1);
    SetActualProfitCLS(Actual);
}

void TCCMSPart::AddCDFeeItem(TGridObject* Ob, TGridObject* Pt)
{
    // The fee's own details: the line's hook is not given the fee, the
    // part that takes the line is given its bill part.
    auto* Line = dynamic_cast<TCCMSSchItem*>(Ob);
    auto* B = dynamic_cast<TPart*>(Pt);
    if (Line && B && B->Costs())
        Line->ApplyCDFee(B->Costs()->CDFee(), B);
    TCLAIM1Part::AddCDFeeItem(Ob, Pt);
    const TClaim1* C = OwningClaim();
    if (!Line || !C)
        return;
    // These two fallbacks matter for a line that ApplyCDFee did not fill, or filled with empty
    // initials.
    if (Line->Date()->IsBlankDate())
        Line->Date()->SetDate(C->RoutineDateEx());
    if (Line->FeeEarnerInitials().isEmpty())
        Line->SetFeeEarnerInitials(C->RoutineFEEx());
}

TGridList* TCCMSPart::CDFeeList(TGridObject* Ob, TGridObject* Pt) const
{
    TGridList* List = TCLAIM1Part::CDFeeList(Ob, Pt);
    // CalculateItems adds up the disbursement list and not the one without VAT, so a line sent to
    // the latter would be missing from the totals.
    return List == DisbNoVatList() ? DisbsList() : List;
}

void TCCMSPart::Sort()
{
    TCLAIM1Part::Sort();
    // CCMS wants undated lines last; the claim's own option is put back
    // however the sort ends.
    TExportingDocument* Doc = ExportingDocument();
    // The old option is read while Restore is built, so Restore must stand before the call that
    // switches the option off. Without a document there is nothing to put back.
    struct TRestore
    {
        TExportingDocument* Doc;
        bool Old;
        ~TRestore()
        {
            if (Doc)
                Doc->SetBlankDatesToTop(Old);
        }
    } Restore{Doc, Doc && Doc->BlankDatesToTop()};
    if (Doc)
        Doc->SetBlankDatesToTop(false);
    // These lists are ordered by date and, within a date, by work order. Lines equal in both keep
    // the order they had, which is why the sort is a stable one.
    for (TExportingList* List : {Items(), DisbsList(), ExpertsList()}) {
        CalculateSortDates(List, false);
        // Each line's kind is asked once, not once a comparison.
        bool AllCCMS = true;
        for (int I = 0; I < List->Count() && AllCCMS; ++I)
            AllCCMS = dynamic_cast<TCCMSSchItem*>(List->GetItem(I)) != nullptr;
        auto OrderOf = [AllCCMS](TExportingSchItem* Line) -> int64_t {
            // The static cast is allowed only because the loop above has checked the whole list.
            // In a mixed list a line of another kind counts as work order 0.
            if (AllCCMS)
                return static_cast<TCCMSSchItem*>(Line)->WorkOrder();
            auto* C = dynamic_cast<TCCMSSchItem*>(Line);
            return C ? C->WorkOrder() : 0;
        };
        List->StableSort([&OrderOf](TGridItem* A, TGridItem* B) {
            auto* L = static_cast<TExportingSchItem*>(A);
            auto* R = static_cast<TExportingSchItem*>(B);
            if (const int ByDate = CompareItemDate(L, R, false); ByDate != 0)
                return ByDate;
            const int64_t LW = OrderOf(L);
            const int64_t RW = OrderOf(R);
            // Compared and not subtracted, since the difference of two 64-bit orders may not fit
            // the int that is returned.
            return LW < RW ? -1 : (LW > RW ? 1 : 0);
        });
    }
}

void TCCMSPart::Clear()
{
    TCLAIM1Part::Clear();
    for (TExportingList* List : {FFixedFees.get(), FFASHearings.get(), FFASNonHearings.get(), FAssessedCosts.get()})
        List->Clear();
    // Belongs with the emptied fee list: left set, it would make the next Calculate keep the old
    // fixed-fee totals and append no new line.
    FFixedFeesAdded = false;
    FCLAIM1ASettings = nullptr;
    FFlags = TCCMSSchemeFlags();
    FHasAdvocacy = false;
}

/*
 * Turns the attendances, disbursements and draftsman's fee of a bill into lines of a costs
 * statement and links lines to members of a legal team. A line walks up its parents to the
 * schedules, copies amounts, dates, phase and party from the work, then asks the schedules for the
 * member. KeyOfWork works out which member a piece of work calls for; matching and filling a
 * member both go through it, so they apply the same rules. A line with no schedules above it still
 * takes the work's figures, but no member. The part keeps counsel's fees in a list of their own,
 * and the summary nodes supply fallback names and sort places.
 */
#include "forms/n260abpart.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/classinfo.h"
#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"
#include "core/framework/ownercast.h"
#include "core/model/category.h"
#include "core/model/notes.h"
#include "core/model/party.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/costs.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "core/work/vat.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"

#include <limits>

namespace {


TPart* PartOf(const TGridObject* Ob)
{
    return Ob ? kr::OwnerCast<TPart>(const_cast<TGridObject*>(Ob)->FindOwner(u"TPart")) : nullptr;
}
// Accepts null and gives null, so the result of PartOf can be passed straight in and both tested
// together afterwards.
TBill* BillOf(const TGridObject* Ob)
{
    return Ob ? kr::OwnerCast<TBill>(const_cast<TGridObject*>(Ob)->FindOwner(u"TBill")) : nullptr;
}

bool SameText(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

// Minutes × an hourly rate ÷ 60 to the nearest ten-thousandth, ties to even.
Currency HourlyAmount(Currency Rate, int32_t Minutes)
{
    // The product is formed in 128 bits because a raw rate times minutes could pass the range of
    // 64.
    const __int128 Product = static_cast<__int128>(Rate.Raw()) * Minutes;
    __int128 Q = Product / 60, R = Product % 60;
    // Division truncates towards zero, so a negative remainder is moved into 0 to 59 and the
    // quotient lowered to match. A product of -50 gives Q 0 and R -50, which become Q -1 and R 10;
    // the rounding below then leaves -1.
    if (R < 0) {
        R += 60;
        --Q;
    }
    // On an exact half only an odd quotient goes up: a product of 90 gives Q 1, R 30 and ends as
    // 2, while 30 gives Q 0, R 30 and stays 0.
    if (R * 2 > 60 || (R * 2 == 60 && (Q & 1)))
        ++Q;
    return Currency::FromRaw(static_cast<int64_t>(Q));
}

// 100 × VAT ÷ fee to four decimals, ties to even; 0 for no fee.
Currency RateOfVat(Currency Vat, Currency Fee)
{
    if (Fee.IsZero())
        return {};
    // Multiplying by Scale before dividing leaves the quotient already in raw units. VAT of 20 on
    // a fee of 100 gives 20, and VAT of 1 on a fee of 3 gives 33.3333.
    const __int128 Num = static_cast<__int128>(Vat.Raw()) * 100 * Currency::Scale;
    const __int128 Den = Fee.Raw();
    __int128 Q = Num / Den, R = Num % Den;
    // Round the quotient to nearest, ties to even, whatever the signs.
    const __int128 AbsR2 = (R < 0 ? -R : R) * 2, AbsDen = Den < 0 ? -Den : Den;
    // The sign comes from the operands, since a small negative ratio truncates to a quotient of 0
    // and its sign would be lost.
    const bool Negative = (Num < 0) != (Den < 0);
    if (AbsR2 > AbsDen || (AbsR2 == AbsDen && (Q & 1)))
        Q += Negative ? -1 : 1;
    return Currency::FromRaw(static_cast<int64_t>(Q));
}

// Work counts towards a budget only when the bill has a costs budget, the work has a budget phase
// and its part is known. The part's work type then decides: incurred work is pre-budget,
// anticipated work and variations are budgeted.
TBudgetType BudgetTypeOf(const TBill* Bill, const TPart* Pt, int32_t BudgetPhase)
{
    if (!Bill || !Bill->AnyCostsBudget() || BudgetPhase == 0 || !Pt)
        return btNonBudgeted;
    switch (Pt->Options()->PartWorkType()) {
    case pwtIncurred: return btPreBudget;
    case pwtAnticipated:
    case pwtVariation: return btBudgeted;
    default: return btNonBudgeted;
    }
}

// The communication method of an attendance by its rate class and, for
// party work at the preparation rate, by the party-work list it is in.
void CommunicationMethodOf(const TAttendance* A, QString& Method, int32_t& Order)
{
    Method.clear();
    Order = 0;
    // Text and order are set together so that a method keeps one number whichever branch finds it:
    // a telephone call is 1 from a party-work list and from its rate class alike.
    auto Set = [&](const char* Text, int32_t N) {
        Method = QString::fromLatin1(Text);
        Order = N;
    };
    switch (A->RateClass()) {
    case rcPreparation: {
        auto* PW = kr::OwnerCast<TPartyWork>(const_cast<TAttendance*>(A)->FindOwner(u"TPartyWork"));
        // Preparation outside party work is not a communication, so the method stays empty and the
        // order 0.
        if (!PW)
            return;
        // The list is recognised by address, not by content. An attendance held in none of these
        // lists also ends with no method.
        const TGridObject* List = A->Parent();
        if (List == PW->Attendances())
            Set("Meeting", 8);
        else if (List == PW->LongTelephoneCalls())
            Set("Telephone Call", 1);
        else if (List == PW->LongLetters())
            Set("Letter", 3);
        else if (List == PW->LongEmails())
            Set("Email", 5);
        else if (List == PW->LongLettersIn())
            Set("Letter In", 6);
        return;
    }
    case rcTC: Set("Telephone Call", 1); return;
    case rcLO: Set("Letter", 3); return;
    case rcLI: Set("Letter In", 6); return;
    case rcRLO: Set("Enclosure Letter (COP)", 7); return;
    case rcEmail: Set("Email", 5); return;
    default: return;
    }
}

// The party of party work, with its place in the bill's parties.
void SetPartyOf(TExportingSchItem& Line, TGridObject* Work, const TBill* Bill)
{
    auto* PW = kr::OwnerCast<TPartyWork>(Work->FindOwner(u"TPartyWork"));
    if (PW && PW->Party()) {
        Line.SetPartyName(PW->Party()->Description());
        Line.SetPartyOrder(Bill->Parties()->IndexOf(PW->Party()));
    } else {
        Line.SetPartyOrder(-1);
    }
}

// What a member built for a piece of work would hold.
struct TMemberKey
{
    bool Valid = false;
    bool Counsel = false;
    QString Name, Status, Grade;
    Currency Rate;
    int32_t FeeEarnerOrder = 0; // before the member's position is added
    int32_t CategoryOrder = -1; // -1: set from the position as for the draftsman
    bool HasCategory = false;
};

// Null both for work that is not counsel's and for an assignment the bill cannot resolve to a
// counsel, so callers that need the difference test for counsel's work first.
TCounsel* CounselOfWork(TGridItem* Work, TBill* Bill)
{
    if (auto* A = kr::OwnerCast<TAttendance>(Work))
        return A->IsCounsel() ? Bill->CounselFromCA(A->CounselAssignmentIndex()) : nullptr;
    if (auto* D = kr::OwnerCast<TDisbursement>(Work))
        return D->Counsel() ? Bill->CounselFromCA(D->CounselAssignmentIndex()) : nullptr;
    return nullptr;
}

QString GradeOfCategory(const TCategory* Cat, TGradeCategoryType Use)
{
    if (!Cat)
        return QStringLiteral("X");
    // The chosen description field wins when it is filled. Otherwise the grade is cut from the
    // category's own description.
    QString Grade = Use == gctDescription3 ? Cat->Description3() : Cat->Description2();
    if (!Grade.isEmpty())
        return Grade;
    const QString Description = Cat->Description();
    // Seven characters are the prefix and at least one more, so "Grade A" gives "A", while "Grade
    // " alone falls through to "X".
    if (Description.size() >= 7 && Description.startsWith(QLatin1String("Grade ")))
        return Description.mid(6);
    return QStringLiteral("X");
}

QString DraftsmansName()
{
    const QString Name = Karvell->Options().DraftsmansName();
    // The placeholder text counts as no name, so it never reaches a statement.
    return Name.isEmpty() || Name == u"<Your Name>" ? QStringLiteral("Costs Draftsman") : Name;
}

// Sorts the work into counsel's, a fee earner's, the draftsman's fee or a procedural step, in that
// order. Counsel has to be tested first because counsel's attendance is a TAttendance too and
// would otherwise be looked up as a fee earner's. Valid stays false if the part, bill, counsel or
// fee earner is not found.
TMemberKey KeyOfWork(const TBreakdown& Doc, TGridItem* Work)
{
    TMemberKey K;
    TPart* Pt = PartOf(Work);
    TBill* Bill = BillOf(Pt);
    if (!Pt || !Bill)
        return K;
    const bool Info = Doc.N260ABExportFeeEarnerInfo();
    auto* A = kr::OwnerCast<TAttendance>(Work);
    auto* D = kr::OwnerCast<TDisbursement>(Work);
    if ((A && A->IsCounsel()) || (D && D->Counsel())) {
        TCounsel* C = CounselOfWork(Work, Bill);
        if (!C)
            return K;
        K.Valid = true;
        K.Counsel = true;
        const bool Leader = C->Leader();
        // Counsel are spaced 10000 apart and fee earners 100 apart, leaving room for the member's
        // position: the second fee earner starts at 200, and at position 3 becomes 203. The first
        // counsel starts at 10000, after the first 99 fee earners.
        K.FeeEarnerOrder = (Bill->Counsel()->IndexOf(C) + 1) * 10000;
        // Without fee earner information the name is only the role, here and for fee earners
        // below, where it is the category.
        K.Name = Info ? C->Description() : (Leader ? QStringLiteral("Leading Counsel") : QStringLiteral("Junior Counsel"));
        K.Status = Leader ? QStringLiteral("Leading Counsel") : QStringLiteral("Junior Counsel");
        K.Grade = Leader ? QStringLiteral("LC") : QStringLiteral("JC");
        // Fixed values, so juniors share one place and leaders another after them, whichever
        // counsel it is.
        K.CategoryOrder = Leader ? 29999 : 19999;
        // Counsel has one rate, the preparation rate, whatever the work; a fee earner's rate below
        // depends on the attendance's rate class.
        K.Rate = C->Rates() ? C->Rates()->ActualValue(rcPreparation) : Currency();
    } else if (A) {
        TFeeEarner* FE = Bill->FeeEarnerFromWA(A->WorkAssignmentIndex());
        if (!FE)
            return K;
        K.Valid = true;
        TCategory* Cat = Bill->CategoryFromWA(A->WorkAssignmentIndex(), false);
        TRatesClass* Rates = Bill->RatesFromWA(A->WorkAssignmentIndex(), Bill->Parts()->IndexOf(Pt), false);
        K.FeeEarnerOrder = (Bill->FeeEarners()->IndexOf(FE) + 1) * 100;
        K.Name = Info ? FE->Description() : (Cat ? Cat->Description() : QStringLiteral("Unknown"));
        K.HasCategory = Cat != nullptr;
        if (Cat) {
            K.CategoryOrder = (Bill->Categories()->IndexOf(Cat) + 1) * 100;
            K.Status = Cat->Description();
        }
        K.Grade = GradeOfCategory(Cat, Doc.N260ABGradeUseCategory());
        K.Rate = Rates ? Rates->EquivalentValue(A->RateClass()) : Currency();
    } else if (auto* Fee = kr::OwnerCast<TCDFee>(Work)) {
        K.Valid = true;
        K.Name = DraftsmansName();
        K.FeeEarnerOrder = kr::exportmodel::LastSortSeq;
        K.Grade = Karvell->Options().DraftsmansGrade();
        // Only an hourly fee has a rate to show. Others get 0, which RateStr prints as empty.
        K.Rate = Fee->FeeType() == cfHourlyProfit ? Fee->HourlyRate() : Currency();
    } else if (kr::OwnerCast<TProceduralStep>(Work)) {
        // Valid, but with all other values at their defaults; AddValues turns such work away
        // before storing anything.
        K.Valid = true;
    }
    return K;
}

// The schedules above an object (its list may stand between).
TBreakdownSchedules* SchedulesAbove(const TGridObject* Ob)
{
    for (TGridObject* P = Ob ? Ob->Parent() : nullptr; P; P = P->Parent())
        if (auto* S = kr::OwnerCast<TBreakdownSchedules>(P))
            return S;
    return nullptr;
}

const TBreakdown* DocumentOf(const TGridObject* Member)
{
    TBreakdownSchedules* S = SchedulesAbove(Member);
    return S ? S->Breakdown() : nullptr;
}

} // namespace

// ---- TN260ABSchItem -----------------------------------------------------

const TkrClassInfo& TN260ABSchItem::StaticClass()
{
    return kr::ClassInfoFor<TN260ABSchItem, TExportingSchItem>("TN260ABSchItem");
}
const TkrClassInfo& TN260ABSchItem::ClassType() const { return StaticClass(); }

TN260ABSchItem::TN260ABSchItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList, TkrDataType DT)
    : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT)
{
    SetAutoSetPhaseFromTask(true);
}

// Null when the line stands outside such a part; counsel's amounts are then not added to any
// success fee total.
TExportingPart* TN260ABSchItem::ExportingPart() const
{
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (auto* Part = kr::OwnerCast<TN260ABPart>(P))
            return Part;
    return nullptr;
}

TBreakdownSchedules* TN260ABSchItem::Schedules() const { return SchedulesAbove(this); }

// For the routine classes Recorded is a number of items: 5 calls give 30 minutes and 5 letters in
// give 15. For other classes it is already minutes, so 45 stays 45.
int32_t TN260ABSchItem::N260ABTime(TRateClass RC, int32_t Recorded)
{
    switch (RC) {
    case rcTC:
    case rcLO:
    case rcEmail: return Recorded * 6;
    case rcLI:
    case rcRLO: return Recorded * 3;
    default: return Recorded;
    }
}

void TN260ABPart::AddCDFeeItem(TGridObject* Ob, TGridObject* Pt)
{
    // The base fills the line first, so the member's values, set afterwards, are the ones that
    // remain.
    TExportingPart::AddCDFeeItem(Ob, Pt);
    auto* Line = kr::OwnerCast<TN260ABSchItem>(Ob);
    auto* Part = kr::OwnerCast<TPart>(Pt);
    if (Line && Part && Part->Costs() && Part->Costs()->CDFee())
        Line->TakeDraftsman(Part->Costs()->CDFee());
}

// Copies the member's values into the line, so the member must be complete by the time the
// schedules return it. The line's category name receives the grade, not the category's
// description. When no member comes back, the line keeps what it had.
void TN260ABSchItem::TakeMember(TGridItem* Work)
{
    TBreakdownSchedules* S = Schedules();
    TN260ABLTMItem* M = S ? S->AddN260ABLTM(Work) : nullptr;
    if (!M)
        return;
    SetFeeEarner(M->ID());
    SetFeeEarnerOrder(M->FeeEarnerOrder());
    SetLTMStatus(M->Status());
    SetCategoryName(M->Grade());
    SetCategoryOrder(M->CategoryOrder());
    SetRate(M->Rate());
}

void TN260ABSchItem::SetPhaseOf(const TKRWork* Work, const TBill* Bill)
{
    TBreakdownSchedules* S = Schedules();
    const TBreakdown* Doc = S ? S->Breakdown() : nullptr;
    // In a phase mode other than 0 the phase is the work's own code and the budget phase is
    // separate, empty with number -1 until a budget is set. In mode 0, or with no document, both
    // texts are the budget phase.
    if (Doc && Doc->N260ABPhaseMode() != 0) {
        SetPhaseCode(Work->PCode());
        if (Bill->BudgetHasBeenSet()) {
            SetBudgetPhase(Work->BudgetPhaseStrEx());
            FBudgetPhaseID = Work->BudgetPhase();
        } else {
            SetBudgetPhase(QString());
            FBudgetPhaseID = -1;
        }
    } else {
        SetPhaseCode(Work->BudgetPhaseStrEx());
        SetBudgetPhase(Work->BudgetPhaseStrEx());
        // Work without a budget phase is numbered from its J-code phase with 10000 added, so
        // J-code phase 3 becomes 10003 and cannot be confused with budget phase 3.
        FBudgetPhaseID = Work->BudgetPhase() > 0 ? Work->BudgetPhase() : 10000 + Work->JCodePhase();
    }
}

// Leaves the line untouched unless the object is an attendance with both a part and a bill.
// Counsel's attendance becomes a money amount, a fee earner's becomes a lump sum or time.
void TN260ABSchItem::AddAttendanceValues(TkrDataType, TGridObject* Ob, bool, bool)
{
    auto* A = kr::OwnerCast<TAttendance>(Ob);
    TPart* Pt = PartOf(Ob);
    TBill* Bill = BillOf(Pt);
    if (!A || !Pt || !Bill)
        return;
    TBreakdownSchedules* S = Schedules();
    SetOriginalPartNo(Bill->Parts()->IndexOf(Pt));
    SetVATRate(Pt->VAT()->Amount());
    // The schedules are told the rate of each attendance, so this has to follow the setting of the
    // line's rate.
    if (S)
        S->StoreN260ABVatRate(VATRate());

    auto* Step = kr::OwnerCast<TProceduralStep>(A->FindOwner(u"TProceduralStep"));
    const QString ADate = A->Date();
    // An attendance inside a step is listed under the step's date. If its own date differs, that
    // date goes in brackets before the description so it is not lost; an empty date adds no
    // brackets.
    if (Step && Step->Date() != ADate) {
        Date()->Assign(Step->DateF());
        SetDescription((ADate.isEmpty() ? QString() : QStringLiteral("(") + ADate + QStringLiteral(") "))
                       + A->TKRWork::ExportDescription());
    } else {
        Date()->Assign(A->DateF());
        SetDescription(A->TKRWork::ExportDescription());
    }
    SetPhaseOf(A, Bill);
    SetTaskCode(A->TCode());
    SetTaskCodeJCode(A->TaskCode());
    SetActivityCode(A->ACode());
    SetExpenseCode(QString());

    if (A->IsCounsel()) {
        SetWorkType(ewtCounselDisb);
        FCounselAssignment = A->CounselAssignmentIndex();
        // Counsel's success fee is worked on counsel's inter-partes work.
        if (TCounsel* C = Bill->CounselFromCA(FCounselAssignment); C && !C->CLS())
            if (TExportingPart* EP = ExportingPart())
                EP->IncCounselSF(A->Amount(), FCounselAssignment);
        // A lump sum is taken as it stands. Otherwise the time is charged as minutes: at 200 an
        // hour, 90 minutes give 300. Without a counsel or rates the fee is left unset.
        if (A->HasLumpSum()) {
            SetCounsel(A->LumpSum());
        } else if (TCounsel* C = Bill->CounselFromCA(A->CounselAssignmentIndex()); C && C->Rates()) {
            SetCounsel(HourlyAmount(C->Rates()->ActualValue(rcPreparation), A->Time()));
        }
        // Reads the fee back from the line, so it must come after the fee is set.
        SetVATAmount(Pt->VAT()->VatOn(Counsel()));
    } else {
        SetWorkType(ewtProfit);
        // A line carries either a lump sum or time, so a lump sum adds no minutes to the
        // statement.
        if (A->HasLumpSum())
            SetLumpSum(A->LumpSum());
        else
            SetTime(N260ABTime(A->RateClass(), A->Time()));
    }
    TakeMember(A);
    SetWorkIndex(A->WorkIndex());
    SetEstimated(A->Estimated());
    SetPartyOf(*this, A, Bill);
    QString Method;
    int32_t Order = 0;
    CommunicationMethodOf(A, Method, Order);
    SetCommunicationMethod(Method);
    SetCommMethodOrder(Order);
    SetBudgetType(BudgetTypeOf(Bill, Pt, A->BudgetPhase()));
    if (A->HasNoteList() && A->Notes()->HasNotes())
        AddNotes(A, true);
}

// The rate class passed in is not used: the attendance's own class decides its time, rate and
// communication method.
void TN260ABSchItem::AddRoutineValues(TkrDataType DT, TGridObject* R, TRateClass, bool StoreFull, bool SchRates)
{
    if (kr::OwnerCast<TAttendance>(R))
        AddAttendanceValues(DT, R, StoreFull, SchRates);
}

// Unlike an attendance, a disbursement needs only the bill. Without a part the rate is not taken
// from one and the disbursement's own VAT is kept.
void TN260ABSchItem::AddDisbursementValues(TkrDataType, TGridObject* Ob, bool)
{
    auto* D = kr::OwnerCast<TDisbursement>(Ob);
    TPart* Pt = PartOf(Ob);
    TBill* Bill = BillOf(Ob);
    if (!D || !Bill)
        return;
    TBreakdownSchedules* S = Schedules();
    if (Pt)
        SetVATRate(Pt->VAT()->Amount());
    if (D->Counsel()) {
        SetWorkType(ewtCounselDisb);
        FCounselAssignment = D->CounselAssignmentIndex();
        SetCounsel(D->Amount());
        // Here the fee itself says whether it is left out of the success fee total; for an
        // attendance it is the counsel who does.
        if (!D->CLS())
            if (TExportingPart* EP = ExportingPart())
                EP->IncCounselSF(D->Amount(), FCounselAssignment);
        TakeMember(D);
        // Replaces the part's rate with the one the fee really bore, so a fee of 100 with no VAT
        // shows 0 even in a part at 20. The fee must be set already, as it is the divisor.
        SetVATRate(RateOfVat(D->VAT(), Counsel()));
        FCounselType = D->CounselN260TypeStr();
    } else {
        SetWorkType(ewtDisb);
        SetDisbursement(D->Amount());
    }
    // Comes after the branches so that the schedules receive the final rate, including one worked
    // out from counsel's fee.
    if (S)
        S->StoreN260ABVatRate(VATRate());
    SetPhaseOf(D, Bill);
    SetTaskCode(D->TCode());
    SetTaskCodeJCode(D->TaskCode());
    SetActivityCode(QString());
    SetExpenseCode(D->XCode());
    SetWorkIndex(D->WorkIndex());
    SetEstimated(D->Estimated());

    auto* Att = kr::OwnerCast<TAttendance>(D->FindOwner(u"TAttendance"));
    auto* Step = kr::OwnerCast<TProceduralStep>(D->FindOwner(u"TProceduralStep"));
    // The date is that of the nearest event known: the attendance, then the step, then the
    // payment, and the invoice only when none of these serves.
    if (Att)
        Date()->Assign(Att->DateF());
    else if (Step)
        Date()->Assign(Step->DateF());
    else if (D->DatePaid() && !D->DatePaid()->IsEmptyDate())
        Date()->Assign(D->DatePaid());
    else
        Date()->Assign(D->InvoiceDate());
    SetDescription(D->ExportDescription());
    SetPartyOf(*this, D, Bill);
    SetBudgetType(BudgetTypeOf(Bill, Pt, D->BudgetPhase()));
    // A part whose VAT is not in effect claims none, even if the disbursement records some.
    SetVATAmount(!Pt || Pt->VAT()->EffectivelyEnabled() ? D->VAT() : Currency());
    if (D->HasNoteList() && D->Notes()->HasNotes())
        AddNotes(D, true);
}

// Fills the line without any work behind it, so the details AddDisbursementValues would read from
// the work come from Like. With Like null the line has only its type, description, amounts and VAT
// rate.
void TN260ABSchItem::TakeCounselSuccessFee(const TN260ABSchItem* Like, const TExportingSchItem& Fee)
{
    // The amounts exist only on one kind of line; for any other kind the fee and VAT become 0.
    const auto* Amounts = dynamic_cast<const TExportingSuccessFeeAmounts*>(&Fee);
    SetWorkType(ewtCounselDisb);
    SetDataType(dtCounselSuccessFees);
    SetDescription(QStringLiteral("Counsel's success fee"));
    if (Like) {
        FCounselAssignment = Like->FCounselAssignment;
        FCounselType = Like->FCounselType;
        FBudgetPhaseID = Like->FBudgetPhaseID;
        SetFeeEarner(Like->FeeEarner());
        SetFeeEarnerOrder(Like->FeeEarnerOrder());
        SetLTMStatus(Like->LTMStatus());
        SetCategoryName(Like->CategoryName());
        SetCategoryOrder(Like->CategoryOrder());
        SetRate(Like->Rate());
        SetPhaseCode(Like->PhaseCode());
        SetBudgetPhase(Like->BudgetPhase());
        SetTaskCode(Like->TaskCode());
        SetTaskCodeJCode(Like->TaskCodeJCode());
        SetExpenseCode(Like->ExpenseCode());
        SetBudgetType(Like->BudgetType());
        SetPartyName(Like->PartyName());
        Date()->Assign(Like->Date());
    }
    SetCounsel(Amounts ? Amounts->SFAmount() : Currency());
    SetVATAmount(Amounts ? Amounts->SFVat() : Currency());
    // Taken from the success fee, not from Like, whose rate may differ.
    SetVATRate(Fee.VATRate());
}

// ---- TN260ABLTMItem -----------------------------------------------------

const TkrClassInfo& TN260ABLTMItem::StaticClass()
{
    return kr::ClassInfoFor<TN260ABLTMItem, TkrObj>("TN260ABLTMItem");
}
const TkrClassInfo& TN260ABLTMItem::ClassType() const { return StaticClass(); }

TN260ABLTMItem::TN260ABLTMItem(TGridObject* aParent) : TkrObj(aParent) {}

QString TN260ABLTMItem::RateStr() const { return FRate.IsZero() ? QString() : FRate.ToPlainText(2); }

// "Grade B" gives "B", "Solicitor Grade" gives "Solicitor", and "Junior Counsel", lacking the
// word, is returned whole.
QString TN260ABLTMItem::GradeFromStatus(const QString& Status)
{
    const qsizetype At = Status.toUpper().indexOf(QLatin1String("GRADE"));
    if (At < 0)
        return Status;
    QString After = Status.mid(At + 5);
    while (!After.isEmpty() && After.front() == u' ')
        After.remove(0, 1);
    if (!After.isEmpty())
        return After;
    QString Before = Status.left(At);
    while (!Before.isEmpty() && Before.back().isSpace())
        Before.chop(1);
    return Before;
}

// Does nothing unless the member stands under schedules with a document and the work gives a valid
// key. A full call sets every text, the rate and the ID; a NameOnly call keeps the ID, so lines
// already linked by it stay linked.
void TN260ABLTMItem::AddValues(TGridItem* Ob, bool NameOnly)
{
    TBreakdownSchedules* S = SchedulesAbove(this);
    const TBreakdown* Doc = S ? S->Breakdown() : nullptr;
    if (!Doc)
        return;
    const TMemberKey K = KeyOfWork(*Doc, Ob);
    if (!K.Valid)
        return;
    if (kr::OwnerCast<TProceduralStep>(Ob))
        return;
    // The position keeps apart members made for one fee earner at different rates. It is read from
    // the team list, so the member has to be in that list before this call.
    const int Position = S->N260ABLTM()->IndexOf(this);
    const bool Draftsman = kr::OwnerCast<TCDFee>(Ob) != nullptr;
    if (NameOnly) {
        // A name already in the text is not repeated; a new one is appended after a comma.
        if (!FName.isEmpty() && !FName.contains(K.Name, Qt::CaseInsensitive))
            FName += QStringLiteral(", ") + K.Name;
        // Place and rate follow the latest work, but the draftsman keeps the last place given when
        // the member was built.
        if (!Draftsman) {
            FFeeEarnerOrder = K.FeeEarnerOrder + Position;
            FRate = K.Rate;
        }
        return;
    }
    FName = K.Name;
    FGrade = K.Grade;
    FStatus = K.Status;
    FRate = K.Rate;
    if (Draftsman) {
        FFeeEarnerOrder = kr::exportmodel::LastSortSeq;
        FCategoryOrder = 10000 + Position;
    } else {
        FFeeEarnerOrder = K.FeeEarnerOrder + Position;
        // Counsel's order is used without the position, to keep the fixed places. A member with no
        // category keeps the order it had.
        if (K.Counsel)
            FCategoryOrder = K.CategoryOrder;
        else if (K.HasCategory)
            FCategoryOrder = K.CategoryOrder + Position;
    }
    // Needs the status and grade stored above. The schedules then turn this base into the ID under
    // which lines refer to the member.
    const QString Base = Karvell->BudgetEdition() ? GradeFromStatus(FStatus) : FGrade;
    FID = S->N260ABUniqueLTM(Base);
}

// The name is deliberately outside the test: two fee earners of equal status, grade and rate match
// the same member, whose name AddValues can then extend with NameOnly.
bool TN260ABLTMItem::IsSameAs(TGridItem* Ob) const
{
    const TBreakdown* Doc = DocumentOf(this);
    if (!Doc)
        return false;
    const TMemberKey K = KeyOfWork(*Doc, Ob);
    if (!K.Valid)
        return false;
    return SameText(FStatus, K.Status) && SameText(FGrade, K.Grade) && FRate == K.Rate;
}

// Compares two finished members, so ID and name count here as well.
bool TN260ABLTMItem::IsSameAs(const TN260ABLTMItem& LTM) const
{
    return SameText(FID, LTM.FID) && SameText(FName, LTM.FName) && SameText(FStatus, LTM.FStatus)
           && SameText(FGrade, LTM.FGrade) && FRate == LTM.FRate;
}

// ---- TN260ABPart ----------------------------------------------------------

const TkrClassInfo& TN260ABPart::StaticClass()
{
    return kr::ClassInfoFor<TN260ABPart, TExportingPart>("TN260ABPart");
}
const TkrClassInfo& TN260ABPart::ClassType() const { return StaticClass(); }

// The fee list is owned by the part and has it as parent, which lets a search up the parents from
// that list reach the part.
TN260ABPart::TN260ABPart(TGridObject* aParent)
    : TExportingPart(aParent), FCounselFees(std::make_unique<TExportingList>(this))
{
}

TN260ABPart::~TN260ABPart() = default;

bool TN260ABPart::MergedPartRatesDiffer(TPart*) const { return false; }

void TN260ABPart::Clear()
{
    TExportingPart::Clear();
    // The base does not know this list; without this line fees from an earlier build would remain
    // beside the new ones.
    FCounselFees->Clear();
}

void TN260ABPart::Sort()
{
    TExportingPart::Sort();
    TExportingDocument* Doc = ExportingDocument();
    const bool Top = Doc && Doc->BlankDatesToTop();
    // A stable sort keeps fees of equal date in the order they were added. The casts require every
    // item of the list to be a TExportingSchItem. Without a document, blank dates are not put at
    // the top.
    FCounselFees->StableSort([Top](TGridItem* A, TGridItem* B) {
        return CompareItemDate(static_cast<TExportingSchItem*>(A), static_cast<TExportingSchItem*>(B), Top);
    });
}

// ---- TN260ABSummaryItem ---------------------------------------------------

const TkrClassInfo& TN260ABSummaryItem::StaticClass()
{
    return kr::ClassInfoFor<TN260ABSummaryItem, TExportingSummaryItem>("TN260ABSummaryItem");
}
const TkrClassInfo& TN260ABSummaryItem::ClassType() const { return StaticClass(); }

TN260ABSummaryItem::TN260ABSummaryItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList,
                                       TkrDataType DT)
    : TExportingSummaryItem(aParent, aNaturalOrder, aParentList, DT)
{
}

TExportingPart* TN260ABSummaryItem::ExportingPart() const
{
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (auto* Part = kr::OwnerCast<TN260ABPart>(P))
            return Part;
    return nullptr;
}

namespace {
QString OrUnassigned(QString Name) { return Name.isEmpty() ? QStringLiteral("Unassigned") : Name; }
// An order of 0 means none was given and would sort first, so it is swapped for the last place.
int32_t OrLast(int32_t Seq) { return Seq == 0 ? kr::exportmodel::LastSortSeq : Seq; }
} // namespace

// These overrides name the base class in the call; an unqualified call would come back here and
// never end.
QString TN260ABSummaryItem::PhaseName() const { return OrUnassigned(TExportingSummaryItem::PhaseName()); }
QString TN260ABSummaryItem::Taskname() const { return OrUnassigned(TExportingSummaryItem::Taskname()); }
QString TN260ABSummaryItem::ActivityName() const { return OrUnassigned(TExportingSummaryItem::ActivityName()); }
QString TN260ABSummaryItem::ExpenseName() const { return OrUnassigned(TExportingSummaryItem::ExpenseName()); }
int32_t TN260ABSummaryItem::PhaseSortSeq() const { return OrLast(TExportingSummaryItem::PhaseSortSeq()); }
int32_t TN260ABSummaryItem::TaskSortSeq() const { return OrLast(TExportingSummaryItem::TaskSortSeq()); }
int32_t TN260ABSummaryItem::ActivitySortSeq() const { return OrLast(TExportingSummaryItem::ActivitySortSeq()); }
int32_t TN260ABSummaryItem::ExpenseSortSeq() const { return OrLast(TExportingSummaryItem::ExpenseSortSeq()); }

// Gathering the basic bill: every part, step, party work and list that is
// not excluded, whatever the export settings say. Each item is priced at
// the rates and VAT of the part it belongs to.

#include "core/bill/basicbill.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partwalk.h"
#include "core/model/category.h"
#include "core/model/krdate.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/disbursementlist.h"
#include "core/work/costs.h"
#include "core/work/disbursement.h"
#include "core/work/partywork.h"
#include "core/work/tw.h"
#include "core/work/vat.h"

#include <algorithm>
#include <cmath>
#include <tuple>

// 100 minutes give 1.6667 hours; at a rate of 120 Calculate makes that 200.0040, the product of
// the two figures the row shows.
Currency TLiteSchItem::TimeHrs() const { return Currency::FromPounds(Time).DividedBy(60); }

// With no minutes the amount is left as it was, so an amount set directly is not overwritten.
void TLiteSchItem::Calculate()
{
    if (Time != 0)
        Amount = TimeHrs() * Rate;
}

void TLiteBill::SortAndNumber()
{
    const auto Key = [](const TLiteSchItem& I) {
        // The time of day is dropped, so 45000.25 and 45000.75 are the same day and the work index
        // decides between them. A row with no date gets a day placed behind the dated ones.
        const double Day = I.SortDate <= 0 ? 99999.0 : std::floor(I.SortDate);
        return std::make_tuple(Day, I.WorkIndex, I.NaturalOrder);
    };
    const auto Less = [&](const TLiteSchItem& A, const TLiteSchItem& B) { return Key(A) < Key(B); };
    std::stable_sort(LiteBillItems.begin(), LiteBillItems.end(), Less);
    std::stable_sort(LiteBillDisbs.begin(), LiteBillDisbs.end(), Less);
    // One counter serves both loops: after three profit costs the first disbursement is number 4.
    int32_t No = 0;
    for (TLiteSchItem& I : LiteBillItems)
        I.ItemNo = ++No;
    for (TLiteSchItem& I : LiteBillDisbs)
        I.ItemNo = ++No;
}

namespace {

// Routine items are recorded as counts: a call, a letter out or an e-mail
// stands for six minutes, a letter in or a routine letter out for three.
int32_t BasicBillMinutes(const TKRTimedAttendance& A)
{
    // Three e-mails make 18 minutes and five letters in make 15; other classes already hold
    // minutes.
    switch (A.RateClass()) {
    case rcTC:
    case rcLO:
    case rcEmail: return A.Time() * 6;
    case rcLI:
    case rcRLO: return A.Time() * 3;
    default: return A.Time();
    }
}

// One walk over the bill's work, filling the two lists.
class BasicBillGatherer
{
public:
    BasicBillGatherer(const TBill& Bill, TLiteBill& Out) : FBill(Bill), FOut(Out) {}

    void Part(const TPart& P)
    {
        // Set before any list is read: attendance rows take their rate position and counsel's VAT
        // from this part.
        FPart = &P;
        for (int i = 0; i < P.ProceduralSteps()->Count(); ++i) {
            const auto* Step = dynamic_cast<const TProceduralStep*>(P.ProceduralSteps()->ItemAt(i));
            if (!Step || Step->Excluded())
                continue;
            Attendances(Step->Attendances());
            Disbursements(Step->Disbursements());
        }
        for (int i = 0; i < P.PartyWork()->Count(); ++i) {
            const TPartyWork* PW = P.PartyWork()->PartyWork(i);
            if (!PW || PW->PartyExcluded())
                continue;
            for (TAttendanceList* L :
                 {PW->Attendances(), PW->LongTelephoneCalls(), PW->LongLetters(), PW->LongEmails(),
                  PW->LongLettersIn(), PW->Preparation(), PW->StandardTelephoneCalls(), PW->StandardLetters(),
                  PW->StandardEmails(), PW->StandardRLetters(), PW->StandardLettersIn(),
                  PW->MiscellaneousAttendances()})
                Attendances(L);
            Disbursements(PW->Disbursements());
        }
        Attendances(P.Documents());
        if (const TTW* TW = kr::TWOf(P))
            Attendances(TW->Attendances());
        Disbursements(P.MiscDisbs());
        if (const TCosts* Costs = P.Costs()) {
            Attendances(Costs->Attendances());
            Disbursements(Costs->Disbursements());
        }
    }

private:
    void Attendances(TkrDataList* List)
    {
        // Starts each list afresh, so an undated first row does not take its day from the list
        // before.
        FPrevious = 0;
        if (List)
            for (int i = 0; i < List->Count(); ++i)
                if (const auto* A = dynamic_cast<const TKRTimedAttendance*>(List->ItemAt(i)))
                    Attendance(*A);
    }

    void Disbursements(TkrDataList* List)
    {
        FPrevious = 0;
        if (List)
            for (int i = 0; i < List->Count(); ++i)
                if (const auto* D = dynamic_cast<const TDisbursement*>(List->ItemAt(i)))
                    Disbursement(*D);
    }

    // An undated row sorts with the dated row gathered just before it.
    void Dated(TLiteSchItem& I, double Date)
    {
        I.Date = Date;
        I.SortDate = Date == 0 ? FPrevious : Date;
        // The row's own date is kept even when it is 0: after dates 45000, 0, 0 the second row
        // sorts at 45000 and the third has no day and goes last.
        FPrevious = Date;
    }

    void Attendance(const TKRTimedAttendance& A)
    {
        if (A.Excluded())
            return;
        TLiteSchItem I;
        Dated(I, A.DateF()->EarliestDate());
        I.Description = A.Description();
        I.WorkIndex = A.WorkIndex();
        // Counsel's work becomes a row among the disbursements with an amount and VAT; a fee
        // earner's becomes a profit-costs row, with either a lump sum or time and rate.
        const bool Counsel = A.IsCounsel();
        if (Counsel) {
            if (A.HasLumpSum()) {
                I.Amount = A.LumpSum();
            } else {
                const TRatesClass* Rates = FBill.CounselRatesFromCA(A.CounselAssignmentIndex());
                const Currency Rate = Rates ? Rates->ActualValue(rcPreparation) : Currency();
                // Multiplied before dividing: 40 minutes at 150 give 6000 / 60 = 100 exactly,
                // where hours rounded first would give 100.0050.
                I.Amount = (Rate * A.Time()).DividedBy(60);
            }
            I.VAT = FPart->VAT() ? FPart->VAT()->VatOn(I.Amount) : Currency();
        } else if (A.HasLumpSum()) {
            I.LumpSum = A.LumpSum();
        } else {
            const int WA = A.WorkAssignmentIndex();
            const TCategory* Cat = FBill.CategoryFromWA(WA, false);
            const TRatesClass* Rates = FBill.RatesFromWA(WA, FPart->AttendancePartIndex(), false);
            I.Time = BasicBillMinutes(A);
            // Without a rate line the row still appears, with its time and a zero rate.
            I.Rate = Rates ? Rates->EquivalentValue(A.RateClass()) : Currency();
            I.FeeEarner = Cat ? Cat->Description() : QString();
            I.Calculate();
        }
        // The number is taken before the attached disbursements are gathered, so a counsel's row
        // stays ahead of its own when day and work index are equal.
        I.NaturalOrder = ++FNaturalOrder;
        (Counsel ? FOut.LiteBillDisbs : FOut.LiteBillItems).push_back(std::move(I));
        // Calls Disbursement directly, without resetting FPrevious, so an undated first
        // disbursement takes the day of its attendance. An excluded attendance has returned above,
        // and its disbursements stay out too.
        if (const auto* WithDisbs = dynamic_cast<const TAttendance*>(&A); WithDisbs && WithDisbs->Disbursements())
            for (int i = 0; i < WithDisbs->Disbursements()->Count(); ++i)
                if (const auto* D = dynamic_cast<const TDisbursement*>(WithDisbs->Disbursements()->ItemAt(i)))
                    Disbursement(*D);
    }

    void Disbursement(const TDisbursement& D)
    {
        if (D.Excluded())
            return;
        TLiteSchItem I;
        Dated(I, D.EffectiveDate());
        I.WorkIndex = D.WorkIndex();
        I.Description = D.Description();
        I.Amount = D.Amount();
        // A disbursement brings its own VAT; the part's VAT is worked out only for counsel's
        // attendances.
        I.VAT = D.VAT();
        I.NaturalOrder = ++FNaturalOrder;
        FOut.LiteBillDisbs.push_back(std::move(I));
    }

    const TBill& FBill;
    TLiteBill& FOut;
    const TPart* FPart = nullptr;
    double FPrevious = 0;
    int32_t FNaturalOrder = 0;
};

} // namespace

// Only gathers: the item numbers stay 0 until SortAndNumber runs. An excluded bill adds nothing.
void TBill::AddWorkToLiteBill(TLiteBill& Lists) const
{
    if (Excluded())
        return;
    // One gatherer serves all the parts, so the gathering order runs on through the whole bill.
    BasicBillGatherer Gather(*this, Lists);
    for (int i = 0; i < FParts->Count(); ++i)
        if (const auto* P = dynamic_cast<const TPart*>(FParts->ItemAt(i)); P && !P->Excluded())
            Gather.Part(*P);
}

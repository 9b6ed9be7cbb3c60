/*
 * Turns bill work and disbursements into priced lines of an exported costs budget. A line is first
 * matched against an attendance or disbursement, then filled by AddAttendanceValues or
 * AddDisbursementValues, which sort the value by the period of the owning bill part into incurred,
 * anticipated or variation. Calculate then prices the collected minutes and lump sums, after which
 * the pence that rounding leaves can be shared with the addendum copies. Documentation sections
 * and opponent budgets are special lines that total lists of other lines. Lines find their budget,
 * schedules and phase by walking up their parents, and templates read the results by field name.
 */
#include "budget/costsbudgetschitem.h"

#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/classinfo.h"
#include "core/framework/datafieldtable.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/krexceptions.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/ownercast.h"
#include "core/framework/tokenservices.h"
#include "core/model/category.h"
#include "core/model/krdate.h"
#include "core/model/notes.h"
#include "core/model/party.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/partywork.h"
#include "core/work/worknotes.h"
#include "export/model/exportingdocument.h"

#include <cmath>

namespace {

// Null in gives null out, so BudgetOwningBill(BudgetOwningPart(X)) can be chained without a test
// in between.
TPart* BudgetOwningPart(TGridObject* Ob)
{
    return Ob ? static_cast<TPart*>(Ob->FindOwner(TPart::StaticClass())) : nullptr;
}

// A bill is returned only for a non-null part. The filling and matching methods rely on this: they
// test the bill alone and then dereference the part.
TBill* BudgetOwningBill(TPart* Part)
{
    return Part ? static_cast<TBill*>(Part->FindOwner(TBill::StaticClass())) : nullptr;
}

// The period a piece of work counts in: the work type of its bill part.
TPartWorkType BudgetPeriod(const TPart& Part) { return Part.Options()->PartWorkType(); }

// A counsel's preparation rate, the rate counsel's lines are keyed by.
Currency CounselPrepRate(const TCounsel& Counsel)
{
    // Counsel without a rates object is priced at zero instead of being refused.
    return Counsel.Rates() ? Counsel.Rates()->ActualValue(rcPreparation) : Currency();
}

// A counsel attendance's value in the budget: its time at counsel's rate
// for its class (its lump sum when it has one), incurred work held to the
// part's limitation factor. Counsel's line and the attendance's addendum
// copy both state this, so that the addendum prices counsel's work as the
// phase does (the attendance's own amount may be at a fee earner's rate).
Currency CounselAttendanceValue(const TAttendance& A, const TCounsel& Counsel, const TPart& Part,
                                TPartWorkType Period)
{
    // Anticipated and variation work keeps the factor 1.0. For example, 90 minutes at 200.00 an
    // hour is worth 300.00, and with a limitation factor of 0.8 it counts as 240.00 when incurred
    // but still 300.00 when anticipated.
    const double Factor = Period == pwtIncurred ? Part.ExportLimitationFactor() : 1.0;
    // At factor 1.0 the lump sum is returned as it is, without a detour through double.
    if (A.HasLumpSum())
        return Factor == 1.0 ? A.LumpSum() : Currency::FromDouble(A.LumpSum().ToDouble() * Factor);
    // The rate follows the attendance's class, so the same counsel can be worth different amounts
    // per hour. Without rates the fallback is zero as well, and timed work then has no value.
    const Currency Rate = Counsel.Rates() ? Counsel.Rates()->EquivalentValue(A.RateClass()) : CounselPrepRate(Counsel);
    // Minutes times an hourly rate, hence the division by 60.
    const double V = double(A.TimeEquivalent()) * (Rate.ToDouble() / 60.0);
    return Currency::FromDouble(Factor == 1.0 ? V : V * Factor);
}

// The key of an expert's fee in the summary: its type without trailing
// blanks, else its payee.
QString ExpertSummaryKey(const TDisbursement& D)
{
    // A type made up of blanks alone is chopped down to nothing and so falls back to the payee.
    // Leading blanks are kept and count when keys are compared.
    QString Key = D.DisbType();
    while (!Key.isEmpty() && Key.back().isSpace())
        Key.chop(1);
    return Key.isEmpty() ? D.Payee() : Key;
}

// Trims the end only, as ExpertSummaryKey does for the type, so that a stored type and a new key
// can be compared.
QString WithoutTrailingBlanks(QString Text)
{
    while (!Text.isEmpty() && Text.back().isSpace())
        Text.chop(1);
    return Text;
}

// Decides how the original quantity of a limited attendance is kept: for these classes Time() is
// stored as a number of items, for the others as minutes.
bool IsRoutineClass(TRateClass RC)
{
    return RC == rcTC || RC == rcLO || RC == rcLI || RC == rcRLO || RC == rcEmail;
}

// For columns where a zero should leave the cell empty. Fields that must show a zero call
// FormatMoneyPattern directly.
QString MoneyBlankWhenZero(Currency Value, const QString& Format)
{
    return Value.IsZero() ? QString() : FormatMoneyPattern(Value, Format, 0);
}

// Takes 64 bits because callers pass the sum of two 32-bit counters.
QString MinutesBlankWhenZero(int64_t Minutes, const QString& Format)
{
    return Minutes == 0 ? QString() : FormatMinutesPattern(int32_t(Minutes), Format);
}

// Hours to four decimals in the shortest general form.
QString HoursText(double Hours)
{
    // Scaling by 10000 and back rounds to four decimals, and the general format then drops
    // trailing zeros: 100 minutes give 1.6667 and 90 minutes give 1.5.
    return QString::number(std::nearbyint(Hours * 10000.0) / 10000.0, 'g', 15);
}

// The documentation order of a data type: its ordinal.
int DataTypeOrder(TkrDataType DT) { return static_cast<int>(DT); }

} // namespace

// ---- TCostsBudgetSchItem -------------------------------------------------------

const TkrClassInfo& TCostsBudgetSchItem::StaticClass()
{
    return kr::ClassInfoFor<TCostsBudgetSchItem, TExportingSchItem>("TCostsBudgetSchItem");
}
const TkrClassInfo& TCostsBudgetSchItem::ClassType() const { return StaticClass(); }

// The three lists are owned by the line and have it as parent. Copies put into them are given a
// line as parent too, so Budget() and ExportingPart() work from a copy just as they do from the
// line itself.
TCostsBudgetSchItem::TCostsBudgetSchItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList,
                                         TkrDataType DT)
    : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT),
      FAddendumItems(std::make_unique<TExportingList>(this)), FExpertSummary(std::make_unique<TExportingList>(this)),
      FDocumentation(std::make_unique<TExportingList>(this))
{
}

TCostsBudgetSchItem::~TCostsBudgetSchItem() = default;

// Starts at the parent and takes the nearest phase part above. The result is null for a line that
// has no phase part over it, so callers must allow for that.
TExportingPart* TCostsBudgetSchItem::ExportingPart() const
{
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (auto* Part = dynamic_cast<TCostsBudgetPart*>(P))
            return Part;
    return nullptr;
}

// Null when the line is not beneath a budget. Filling then leaves the line unchanged, no
// disbursement matches, and counsel attendances are matched by name and rate.
TCostsBudget* TCostsBudgetSchItem::Budget() const
{
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (auto* B = dynamic_cast<TCostsBudget*>(P))
            return B;
    return nullptr;
}

// Calculate needs the schedules for the hours setting and for marking split lines, and stops early
// when this returns null.
TCostsBudgetSchedules* TCostsBudgetSchItem::BudgetSchedules() const
{
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (auto* S = dynamic_cast<TCostsBudgetSchedules*>(P))
            return S;
    return nullptr;
}

// Derived values

double TCostsBudgetSchItem::AnticipatedHours() const
{
    // Adds the expert minutes collected by AddDisbursementValues to the worked minutes. Both are
    // widened to double before the addition, so the sum cannot overflow: 90 and 30 minutes give
    // 2.0 hours.
    return (double(FAnticipatedTime) + double(FAnticipatedDisbTime)) / 60.0;
}
double TCostsBudgetSchItem::VariationHours() const
{
    return (double(FVariationTime) + double(FVariationDisbTime)) / 60.0;
}
Currency TCostsBudgetSchItem::ExpertTotalAmt() const
{
    return FExpertIncurredAmt + FExpertAnticipatedAmt + FExpertVariationAmt;
}
bool TCostsBudgetSchItem::HasSupportingDocumentation() const { return FDocumentation->Count() > 0; }

bool TCostsBudgetSchItem::IsBlankItem() const
{
    // Incurred minutes are not tested directly; they show through FProfit or FCounsel, which
    // Calculate derives from them. A line holding nothing but incurred time therefore reads as
    // blank until it has been calculated. Anticipated and variation minutes count at once, even at
    // a zero rate.
    return FAnticipatedTime == 0 && FAnticipatedDisbTime == 0 && FAnticipatedAmount.IsZero()
           && FAnticipatedLumpSum.IsZero() && FAnticipatedCounsel.IsZero() && FAnticipatedCounsel2.IsZero()
           && FAnticipatedExpert.IsZero() && FAnticipatedDisbursement.IsZero() && FVariationTime == 0
           && FVariationDisbTime == 0 && FVariationAmount.IsZero() && FVariationLumpSum.IsZero()
           && FVariationCounsel.IsZero() && FVariationExpert.IsZero() && FVariationDisbursement.IsZero()
           && FProfit.IsZero() && LumpSum().IsZero() && FCounsel.IsZero() && Expert().IsZero()
           && Disbursement().IsZero();
}

bool TCostsBudgetSchItem::IsConference(const QString& Text)
{
    // A substring test after upper-casing, so "Pre-trial conference" and "Conferences" both
    // qualify.
    return Text.toUpper().contains(QLatin1String("CONFERENCE"));
}
bool TCostsBudgetSchItem::IsJointStatement(const QString& Text)
{
    // The two words must be separated by exactly one space, in any mix of cases.
    return Text.toUpper().contains(QLatin1String("JOINT STATEMENT"));
}

// Texts

QString TCostsBudgetSchItem::AnticipatedHoursStr() const { return HoursText(AnticipatedHours()); }
QString TCostsBudgetSchItem::VariationHoursStr() const { return HoursText(VariationHours()); }
// The expert summary texts use a fixed two-decimal form and do not blank a zero, unlike the
// pattern-based texts further down.
QString TCostsBudgetSchItem::ExpertIncurredAmtStr() const { return FExpertIncurredAmt.ToFixedText(2); }
QString TCostsBudgetSchItem::ExpertAnticipatedReportAmtStr() const
{
    return FExpertAnticipatedReportAmt.ToFixedText(2);
}
QString TCostsBudgetSchItem::ExpertAnticipatedConferenceAmtStr() const
{
    return FExpertAnticipatedConferenceAmt.ToFixedText(2);
}
QString TCostsBudgetSchItem::ExpertAnticipatedStatementAmtStr() const
{
    return FExpertAnticipatedStatementAmt.ToFixedText(2);
}
QString TCostsBudgetSchItem::ExpertAnticipatedAmtStr() const { return FExpertAnticipatedAmt.ToFixedText(2); }
QString TCostsBudgetSchItem::ExpertVariationReportAmtStr() const { return FExpertVariationReportAmt.ToFixedText(2); }
QString TCostsBudgetSchItem::ExpertVariationConferenceAmtStr() const
{
    return FExpertVariationConferenceAmt.ToFixedText(2);
}
QString TCostsBudgetSchItem::ExpertVariationStatementAmtStr() const
{
    return FExpertVariationStatementAmt.ToFixedText(2);
}
QString TCostsBudgetSchItem::ExpertVariationAmtStr() const { return FExpertVariationAmt.ToFixedText(2); }
QString TCostsBudgetSchItem::ExpertTotalAmtStr() const { return ExpertTotalAmt().ToFixedText(2); }

// From here the money texts are empty for zero, so a column without a value stays blank whatever
// the template's pattern would print.
QString TCostsBudgetSchItem::AnticipatedAmountStr(const QString& F) const { return MoneyBlankWhenZero(FAnticipatedAmount, F); }
QString TCostsBudgetSchItem::AnticipatedAmount2Str(const QString& F) const { return MoneyBlankWhenZero(FAnticipatedAmount2, F); }
QString TCostsBudgetSchItem::AnticipatedCounselStr(const QString& F) const { return MoneyBlankWhenZero(FAnticipatedCounsel, F); }
QString TCostsBudgetSchItem::AnticipatedCounsel2Str(const QString& F) const { return MoneyBlankWhenZero(FAnticipatedCounsel2, F); }
QString TCostsBudgetSchItem::AnticipatedDisbursementStr(const QString& F) const
{
    return MoneyBlankWhenZero(FAnticipatedDisbursement, F);
}
QString TCostsBudgetSchItem::AnticipatedExpertStr(const QString& F) const { return MoneyBlankWhenZero(FAnticipatedExpert, F); }
QString TCostsBudgetSchItem::AnticipatedLumpSumStr(const QString& F) const { return MoneyBlankWhenZero(FAnticipatedLumpSum, F); }
QString TCostsBudgetSchItem::VariationAmountStr(const QString& F) const { return MoneyBlankWhenZero(FVariationAmount, F); }
QString TCostsBudgetSchItem::VariationCounselStr(const QString& F) const { return MoneyBlankWhenZero(FVariationCounsel, F); }
QString TCostsBudgetSchItem::VariationDisbursementStr(const QString& F) const
{
    return MoneyBlankWhenZero(FVariationDisbursement, F);
}
QString TCostsBudgetSchItem::VariationExpertStr(const QString& F) const { return MoneyBlankWhenZero(FVariationExpert, F); }
QString TCostsBudgetSchItem::VariationLumpSumStr(const QString& F) const { return MoneyBlankWhenZero(FVariationLumpSum, F); }
QString TCostsBudgetSchItem::TotalAmountStr(const QString& F) const { return MoneyBlankWhenZero(FTotalAmount, F); }
QString TCostsBudgetSchItem::SDAmountStr(const QString& F) const { return MoneyBlankWhenZero(FSDAmount, F); }
QString TCostsBudgetSchItem::AnticipatedTimeStr(const QString& F) const
{
    // One operand is widened first, which makes the compiler add in 64 bits; a plain int32_t sum
    // could overflow before the zero test sees it.
    return MinutesBlankWhenZero(int64_t(FAnticipatedTime) + FAnticipatedDisbTime, F);
}
QString TCostsBudgetSchItem::VariationTimeStr(const QString& F) const
{
    return MinutesBlankWhenZero(int64_t(FVariationTime) + FVariationDisbTime, F);
}
QString TCostsBudgetSchItem::SDTimeStr(const QString& F) const { return MinutesBlankWhenZero(FSDTime, F); }
// The original figures go straight to the pattern, so a zero is formatted and not left blank.
QString TCostsBudgetSchItem::OriginalAmountStr(const QString& F) const { return FormatMoneyPattern(FOriginalAmount, F, 0); }
QString TCostsBudgetSchItem::OriginalTimeStr(const QString& F) const { return FormatMinutesPattern(FOriginalTime, F); }
QString TCostsBudgetSchItem::OriginalItemsStr(const QString& F) const { return FormatIntegerPattern(FOriginalItems, F); }

QString TCostsBudgetSchItem::CombinedDisbursementStrF(const QString& Format, int Padding) const
{
    // Each figure is tested by itself, not their sum: a disbursement of 50.00 and an expert figure
    // of -50.00 print as a formatted zero, while two zeros print the blank mark.
    if (!Disbursement().IsZero() || !Expert().IsZero())
        return FormatMoneyPattern(Disbursement() + Expert(), Format, Padding);
    return BlankMark();
}

// Matching

bool TCostsBudgetSchItem::CompareAttendances(TkrDataType, TGridObject* Ob, bool SchRates)
{
    // Decides whether an attendance belongs on this line. Both branches find the rate for the
    // attendance's class first, because the same person at two rates may need two lines. A missing
    // bill, category, counsel or set of rates means no match.
    auto* A = dynamic_cast<TAttendance*>(Ob);
    // The cast would also accept classes derived from TAttendance; the name test narrows it to
    // exactly that class.
    if (!A || A->ClassName() != QLatin1String("TAttendance"))
        return false;
    TPart* Part = BudgetOwningPart(A);
    TBill* Bill = BudgetOwningBill(Part);
    if (!Bill)
        return false;
    // An attendance meets the catalogue line made for it: a category's by
    // the category's description and the class's rate, counsel's by the
    // budget's counsel grouping, so that no attendance ends on a line of its
    // own that the budget forms never print.
    Currency Value;
    if (A->IsCounsel()) {
        TCounsel* Counsel = Bill->CounselFromCA(A->CounselAssignmentIndex());
        if (!Counsel || !Counsel->Rates())
            return false;
        // The rate of the attendance's own class, which is also what AddAttendanceValues stores on
        // a new counsel line. Using the preparation rate here would keep later attendances of
        // another class from finding their line.
        Value = Counsel->Rates()->EquivalentValue(A->RateClass());
        // Letters in that carry no rate match nothing unless the export options ask for them, and
        // this holds under every counsel grouping because it comes before the switch.
        if (A->RateClass() == rcLI && Value.IsZero() && !ExportWizardOptions().LettersInAtZeroRates())
            return false;
        const TCostsBudget* B = Budget();
        // Without a budget the strictest grouping applies. Take two counsel with the same Leader()
        // value at 150.00 and 180.00: they stay on separate lines under ccgJuniorLeaderRate and
        // share one under ccgJuniorLeader, where the rate is ignored.
        switch (B ? B->CounselGrouping() : ccgNameRate) {
        case ccgNameRate:
            return Value == Rate() && Description().compare(Counsel->ExportDescription(), Qt::CaseInsensitive) == 0;
        case ccgJuniorLeaderRate: return Value == Rate() && Leader() == Counsel->Leader();
        case ccgJuniorLeader: return Leader() == Counsel->Leader();
        case ccgAll: return true;
        }
        return false;
    }
    TCategory* Category = Bill->CategoryFromWA(A->WorkAssignmentIndex(), false);
    if (!Category)
        return false;
    TRatesClass* Rates = Bill->RatesFromWA(A->WorkAssignmentIndex(), Part->AttendancePartIndex(), SchRates);
    if (!Rates)
        return false;
    Value = Rates->EquivalentValue(A->RateClass());
    // The same rule for letters in as for counsel above, here with the category's rate.
    if (A->RateClass() == rcLI && Value.IsZero() && !ExportWizardOptions().LettersInAtZeroRates())
        return false;
    // Name and rate must both agree, so one category charged at two rates is spread over two
    // lines.
    return Value == Rate() && Description().compare(Category->Description(), Qt::CaseInsensitive) == 0;
}

// Decides whether a fee joins this line. Expert and counsel fees are grouped as the budget's
// settings say; the expert test comes first, so a fee flagged as both is treated as an expert's.
bool TCostsBudgetSchItem::CompareDisbursements(TkrDataType, TGridObject* Ob)
{
    auto* D = kr::OwnerCast<TDisbursement>(Ob);
    TCostsBudget* B = Budget();
    if (!D || !B)
        return false;
    if (D->ExpertFees()) {
        // With combined experts the payee and rate no longer matter. The line whose payee is
        // exactly "Disbursements" takes the experts' disbursements, and a line with another payee
        // takes their remaining fees.
        if (B->WantCombinedExperts()) {
            const bool DisbursementsLine = Payee() == QLatin1String("Disbursements");
            return D->ExpertWorkType() == ewtDisbursement ? DisbursementsLine : !DisbursementsLine;
        }
        // From narrowest to widest: cegRate pools different payees who share a preparation rate,
        // and cegAll puts all expert fees on one line.
        switch (B->ExpertGrouping()) {
        case cegPayeeRate:
            return D->Payee().compare(Payee(), Qt::CaseInsensitive) == 0 && D->ExpertPrepRate() == Rate();
        case cegRate:
            return D->ExpertPrepRate() == Rate();
        case cegAll:
            return true;
        }
        return false;
    }
    if (D->Counsel()) {
        TBill* Bill = BudgetOwningBill(BudgetOwningPart(D));
        TCounsel* Counsel = Bill ? Bill->CounselFromCA(D->CounselAssignmentIndex()) : nullptr;
        if (!Counsel)
            return false;
        switch (B->CounselGrouping()) {
        case ccgNameRate:
            // A fee has no class of work, so it is keyed by the preparation rate, whereas an
            // attendance is keyed by the rate of its class. Counsel at 200.00 for preparation and
            // 300.00 for advocacy has the fees on the 200.00 line and the advocacy time on the
            // 300.00 line.
            return Counsel->ExportDescription().compare(CategoryName(), Qt::CaseInsensitive) == 0
                   && CounselPrepRate(*Counsel) == Rate();
        case ccgJuniorLeaderRate:
            return Counsel->Leader() == Leader() && CounselPrepRate(*Counsel) == Rate();
        case ccgJuniorLeader:
            return Counsel->Leader() == Leader();
        case ccgAll:
            return true;
        }
        return false;
    }
    // Each other disbursement has a line of its own.
    return false;
}

// Filling

void TCostsBudgetSchItem::AddMinutes(int32_t& Total, int32_t Minutes)
{
    // The builtin reports overflow instead of wrapping. Total is written after the check, so it
    // keeps its old value when the exception is thrown.
    int32_t Sum = 0;
    if (__builtin_add_overflow(Total, Minutes, &Sum))
        throw EkrException(QStringLiteral("Integer overflow"), QString());
    Total = Sum;
}

// Adds one attendance to the line. With StoreFull the line also takes its identity (name, rate,
// order, work type) from the attendance; without it the line must already have one, since the
// values below are priced at the line's rate. Work without a bill, or a line without a budget,
// changes nothing.
void TCostsBudgetSchItem::AddAttendanceValues(TkrDataType DT, TGridObject* Ob, bool StoreFull, bool)
{
    auto* A = kr::OwnerCast<TAttendance>(Ob);
    TPart* Part = BudgetOwningPart(Ob);
    TBill* Bill = BudgetOwningBill(Part);
    TCostsBudget* B = Budget();
    if (!A || !Bill || !B)
        return;
    const bool SD = B->SupportingDocumentation();
    const TPartWorkType PartPeriod = BudgetPeriod(*Part);
    TCounsel* Counsel = nullptr;
    if (A->IsCounsel()) {
        Counsel = Bill->CounselFromCA(A->CounselAssignmentIndex());
        if (!Counsel)
            return;
        // Each counsel attendance that gets this far leaves a copy for the addendum, also when it
        // joins an existing line. ShareCounselPenceWithCopies later brings the copies into step
        // with the line.
        AddCounselAttendanceCopy(DT, A, Counsel, PartPeriod);
    }
    if (StoreFull) {
        SetOriginalPartNo(Part->AttendancePartIndex());
        SetCLS(false);
        if (Counsel) {
            SetWorkType(ewtCounselAtts);
            // With supporting documentation the line describes the single piece of work and its
            // date; otherwise it carries counsel's name, since it may stand for many attendances.
            if (SD) {
                // The qualified call picks TKRWork's own version and bypasses an override in
                // TAttendance.
                SetDescription(A->TKRWork::ExportDescription());
                Date()->Assign(A->DateF());
            } else {
                SetDescription(Counsel->ExportDescription());
            }
            SetCategoryName(Counsel->ExportDescription());
            // The position in the bill's counsel list becomes the order value.
            SetCategoryOrder(Bill->Counsel()->IndexOf(Counsel));
            SetLeader(Counsel->Leader());
            // The rate of the attendance's class, which later attendances
            // of that class are matched by (the preparation rate would
            // price an advocacy hour as preparation).
            SetRate(Counsel->Rates() ? Counsel->Rates()->EquivalentValue(A->RateClass()) : CounselPrepRate(*Counsel));
            SetPayee(Counsel->Description());
        } else {
            if (SD) {
                SetDescription(A->TKRWork::ExportDescription());
                Date()->Assign(A->DateF());
            }
            SetWorkType(ewtProfit);
            // An attendance that has no category or no rates adds no time or money here, because
            // it could be neither named nor priced. CompareAttendances turns such work away in the
            // same way.
            TCategory* Category = Bill->CategoryFromWA(A->WorkAssignmentIndex(), false);
            if (!Category)
                return;
            SetCategoryName(Category->ExportDescription());
            if (!SD)
                SetDescription(Category->ExportDescription());
            SetCategoryOrder(Bill->Categories()->IndexOf(Category));
            TRatesClass* Rates = Bill->RatesFromWA(A->WorkAssignmentIndex(), Part->AttendancePartIndex(), false);
            if (!Rates)
                return;
            SetRate(Rates->EquivalentValue(A->RateClass()));
        }
    }
    // In supporting-documentation mode every attendance counts as incurred.
    const TPartWorkType Period = SD ? pwtIncurred : PartPeriod;
    // A counsel line grouped without rates (or counsel's line of another
    // class's rate) takes the attendance's value at its own rate, as a sum:
    // its time at the line's rate would be lost or wrong.
    const Currency OwnRate =
        Counsel && Counsel->Rates() ? Counsel->Rates()->EquivalentValue(A->RateClass()) : Rate();
    // For a fee earner, or counsel without rates, OwnRate equals the line's rate, so this branch
    // is entered with Counsel set and may dereference it. Example: on a line at 200.00, 30 minutes
    // of counsel's work at 300.00 are added as a sum of 150.00. Lump sums do not depend on a rate
    // and take the normal path.
    if (OwnRate != Rate() && !A->HasLumpSum()) {
        const Currency V = CounselAttendanceValue(*A, *Counsel, *Part, Period);
        switch (Period) {
        case pwtIncurred: SetLumpSum(LumpSum() + V); break;
        case pwtAnticipated: FAnticipatedLumpSum += V; break;
        case pwtVariation: FVariationLumpSum += V; break;
        case pwtNonBudget: break;
        }
        // Leaving here keeps the minutes out of the line's time; otherwise Calculate would price
        // the same work a second time.
        return;
    }
    switch (Period) {
    case pwtIncurred: {
        // The limitation factor is applied to incurred work alone; the cases below for the other
        // periods do not read it.
        const double Factor = Part->ExportLimitationFactor();
        if (A->HasLumpSum()) {
            SetLumpSum(LumpSum() + Currency::FromDouble(A->LumpSum().ToDouble() * Factor));
        } else if (Factor == 1.0) {
            // AddMinutes needs a variable it can write to, so the time is read, raised with the
            // overflow check and stored back.
            int32_t Minutes = Time();
            AddMinutes(Minutes, A->TimeEquivalent());
            SetTime(Minutes);
        } else {
            // Limited work cannot stay as minutes, since minutes times rate would restore the full
            // amount. Its reduced value goes into the lump sum and the full figures are kept as
            // originals: 60 minutes at 180.00 with factor 0.5 add 90.00, with 180.00 and 60 kept
            // as the original amount and time.
            const double V = double(A->TimeEquivalent()) * (Rate().ToDouble() / 60.0);
            SetLumpSum(LumpSum() + Currency::FromDouble(V * Factor));
            FOriginalAmount = Currency::FromDouble(V);
            // Routine classes keep a number of items, other work keeps minutes; the two are
            // printed by different patterns.
            if (IsRoutineClass(A->RateClass()))
                FOriginalItems = A->Time();
            else
                FOriginalTime = A->Time();
        }
        break;
    }
    // Minutes and lump sums are collected apart, because Calculate shows them as two rows when a
    // line has both.
    case pwtAnticipated:
        if (A->HasLumpSum())
            FAnticipatedLumpSum += A->LumpSum();
        else
            AddMinutes(FAnticipatedTime, A->TimeEquivalent());
        break;
    case pwtVariation:
        if (A->HasLumpSum())
            FVariationLumpSum += A->LumpSum();
        else
            AddMinutes(FVariationTime, A->TimeEquivalent());
        break;
    case pwtNonBudget:
        break;
    }
}

void TCostsBudgetSchItem::SetCopyAmount(TPartWorkType Period, Currency Amount)
{
    // Whatever is neither anticipated nor variation goes into the plain disbursement figure,
    // pwtNonBudget included.
    if (Period == pwtAnticipated)
        FAnticipatedDisbursement = Amount;
    else if (Period == pwtVariation)
        FVariationDisbursement = Amount;
    else
        SetDisbursement(Amount);
    // The addendum is net of VAT, as the budget is.
    SetVATAmount(Currency());
    SetVATRate(Currency());
}

// Makes the addendum entry for one counsel attendance, presented as a counsel disbursement with an
// amount in place of time. The attendance and counsel must both be present, as they are used
// without a test; AddAttendanceValues checks them before calling. The list owns the entry and the
// returned pointer is borrowed.
TCostsBudgetSchItem* TCostsBudgetSchItem::AddCounselAttendanceCopy(TkrDataType DT, TGridObject* Ob,
                                                                   TGridObject* CounselOb, TPartWorkType Period)
{
    auto* A = kr::OwnerCast<TAttendance>(Ob);
    auto* Counsel = kr::OwnerCast<TCounsel>(CounselOb);
    TExportingDocument* Doc = ExportingDocument();
    const int32_t No = Doc ? Doc->NextConsecutiveNumber() : 0;
    auto* Copy = FAddendumItems->Append(std::make_unique<TCostsBudgetSchItem>(this, No, FAddendumItems.get(), DT));
    // The date is that of the procedural step holding the attendance; without a step the copy's
    // date is not set here.
    if (auto* Step = static_cast<TProceduralStep*>(A->FindOwner(TProceduralStep::StaticClass())))
        Copy->Date()->Assign(Step->DateF());
    Copy->SetDescription(A->TKRWork::ExportDescription());
    Copy->SetEstimated(A->Estimated());
    Copy->SetCLS(A->IsCLS());
    if (auto* PW = static_cast<TPartyWork*>(A->FindOwner(TPartyWork::StaticClass())); PW && PW->Party())
        Copy->SetPartyName(PW->Party()->ExportDescription());
    Copy->SetWorkType(ewtCounselDisb);
    // Lets ShareCounselPenceWithCopies tell copies valued from attendances, which may absorb
    // rounding pence, from copies of counsel's fees, which must keep their stated amount.
    Copy->FIsCounselTimeCopy = true;
    Copy->SetLeader(Counsel->Leader());
    Copy->SetRate(CounselPrepRate(*Counsel));
    Copy->SetPayee(Counsel->Description());
    TPart* Part = BudgetOwningPart(A);
    // Each copy is rounded separately, while the line prices its summed minutes. Three attendances
    // of 20 minutes at 100.00 an hour give copies of 33.33, together 99.99, against 100.00 on the
    // line.
    const Currency Amount = Part ? RoundMoney(CounselAttendanceValue(*A, *Counsel, *Part, Period)) : Currency();
    Copy->SetCopyAmount(Period, Amount);
    Copy->SetOriginalDisbursement(Amount);
    if (A->HasNoteList() && A->Notes()->HasNotes())
        Copy->AddNotes(A, true);
    return Copy;
}

// One helper serves the addendum, the expert summary and the details beneath a summary entry; the
// caller picks the list. The copy's parent is the line the method is called on, so calling it on a
// summary entry hangs the copy beneath that entry.
TCostsBudgetSchItem* TCostsBudgetSchItem::AddDisbursementCopy(TExportingList* List, TkrDataType DT, TGridObject* Ob,
                                                              TPartWorkType Period)
{
    auto* D = kr::OwnerCast<TDisbursement>(Ob);
    TExportingDocument* Doc = ExportingDocument();
    const int32_t No = Doc ? Doc->NextConsecutiveNumber() : 0;
    auto* Copy = List->Append(std::make_unique<TCostsBudgetSchItem>(this, No, List, DT));
    // A fee recorded under an attendance takes the attendance's date; the step's date is used when
    // there is no attendance above it.
    if (auto* Att = static_cast<TAttendance*>(D->FindOwner(u"TAttendance")))
        Copy->Date()->Assign(Att->DateF());
    else if (auto* Step = static_cast<TProceduralStep*>(D->FindOwner(TProceduralStep::StaticClass())))
        Copy->Date()->Assign(Step->DateF());
    Copy->SetDescription(D->ExportDescription());
    // Set from the wording of the description, in any case, and not from the fee's expert work
    // type. Changing the description text can therefore change the flag.
    Copy->FIsExpertDisb = Copy->Description().contains(QLatin1String("Disbursement"), Qt::CaseInsensitive);
    Copy->SetInvoiceNo(D->InvoiceNo());
    Copy->SetPayee(D->Payee());
    Copy->SetPaid(D->Paid());
    Copy->SetReceipt(D->Receipt());
    Copy->SetInvoice(D->Invoice());
    Copy->SetDatePaid(D->DatePaid());
    Copy->SetInvoiceDate(D->InvoiceDate());
    Copy->SetEstimated(D->Estimated());
    Copy->SetCLS(D->CLS());
    if (auto* PW = static_cast<TPartyWork*>(D->FindOwner(TPartyWork::StaticClass())); PW && PW->Party())
        Copy->SetPartyName(PW->Party()->ExportDescription());
    if (D->ExpertFees()) {
        Copy->SetWorkType(ewtExpert);
        // An expert with no preparation rate is shown at the court rate. AddDisbursementValues
        // makes the same choice for the line itself.
        Copy->SetRate(D->ExpertPrepRate().IsZero() ? D->ExpertCourtRate() : D->ExpertPrepRate());
        // Stores the same key that AddDisbursementValues searches the summary by, so a later fee
        // of this type finds the entry.
        Copy->SetExpertType(ExpertSummaryKey(*D));
    } else if (D->Counsel()) {
        Copy->SetWorkType(ewtCounselDisb);
        Copy->SetLeader(D->LeadingCounsel());
        TBill* Bill = BudgetOwningBill(BudgetOwningPart(D));
        // When the assigned counsel is found, counsel's description replaces the payee copied from
        // the fee above; otherwise that payee stays and no rate is set.
        if (TCounsel* Counsel = Bill ? Bill->CounselFromCA(D->CounselAssignmentIndex()) : nullptr) {
            Copy->SetRate(CounselPrepRate(*Counsel));
            Copy->SetPayee(Counsel->Description());
        }
    } else {
        Copy->SetWorkType(ewtDisb);
    }
    Copy->SetCopyAmount(Period, D->Amount());
    Copy->SetPercentage(D->Percentage());
    Copy->SetOriginalDisbursement(D->ActiveAmount());
    if (D->HasNoteList() && D->Notes()->HasNotes())
        Copy->AddNotes(D, true);
    return Copy;
}

void TCostsBudgetSchItem::AddExpertSummary(TCostsBudgetSchItem& Item, TPartWorkType Period, TExpertWorkType Kind,
                                           Currency Amount)
{
    // Every amount is added to the entry and to this line, so the line's summary figures stay the
    // total of its entries. An anticipated report fee of 500.00 raises the report and the
    // anticipated figure of both by 500.00. Item must be a different line, or the amount would
    // count twice.
    for (TCostsBudgetSchItem* Target : {&Item, this}) {
        switch (Period) {
        case pwtIncurred:
            Target->FExpertIncurredAmt += Amount;
            break;
        case pwtAnticipated:
            // Fees of a kind other than these three count in the stage's total without a column of
            // their own, so the three columns may add up to less than the total.
            if (Kind == ewtReport)
                Target->FExpertAnticipatedReportAmt += Amount;
            else if (Kind == ewtConference)
                Target->FExpertAnticipatedConferenceAmt += Amount;
            else if (Kind == ewtJointStatement)
                Target->FExpertAnticipatedStatementAmt += Amount;
            Target->FExpertAnticipatedAmt += Amount;
            break;
        case pwtVariation:
            if (Kind == ewtReport)
                Target->FExpertVariationReportAmt += Amount;
            else if (Kind == ewtConference)
                Target->FExpertVariationConferenceAmt += Amount;
            else if (Kind == ewtJointStatement)
                Target->FExpertVariationStatementAmt += Amount;
            Target->FExpertVariationAmt += Amount;
            break;
        case pwtNonBudget:
            break;
        }
    }
}

// Adds one fee to the line. Expert and counsel fees accumulate by period and leave an addendum
// copy; any other disbursement has a line to itself and its amount is simply moved to the right
// period. StoreFull sets the line's identity, as it does for attendances.
void TCostsBudgetSchItem::AddDisbursementValues(TkrDataType DT, TGridObject* Ob, bool StoreFull)
{
    auto* D = kr::OwnerCast<TDisbursement>(Ob);
    TPart* Part = BudgetOwningPart(Ob);
    TBill* Bill = BudgetOwningBill(Part);
    TCostsBudget* B = Budget();
    if (!D || !Bill || !B)
        return;
    // CalculateDocumentation reads Disbursement() whatever the kind of fee, so the whole amount is
    // put there. The counsel and expert figures are cleared so that the line does not hold the
    // same fee twice.
    if (B->SupportingDocumentation()) {
        TExportingSchItem::AddDisbursementValues(DT, D, StoreFull);
        SetDisbursement(D->Amount());
        FCounsel = Currency();
        SetExpert(Currency());
        return;
    }
    const TPartWorkType Period = BudgetPeriod(*Part);
    const Currency Amount = D->Amount();
    if (D->ExpertFees()) {
        if (StoreFull) {
            SetWorkType(ewtExpert);
            SetPayee(D->Payee());
            SetRate(D->ExpertPrepRate().IsZero() ? D->ExpertCourtRate() : D->ExpertPrepRate());
            SetExpertType(ExpertSummaryKey(*D));
            SetOriginalPartNo(Part->AttendancePartIndex());
        }
        switch (Period) {
        case pwtIncurred:
            SetExpert(Expert() + Amount);
            break;
        case pwtAnticipated:
            FAnticipatedExpert += Amount;
            // Expert minutes have a counter of their own. The fee is already in the amount, and
            // Calculate totals an expert line from its amounts without pricing these minutes.
            AddMinutes(FAnticipatedDisbTime, D->ExpertTime());
            break;
        case pwtVariation:
            FVariationExpert += Amount;
            AddMinutes(FVariationDisbTime, D->ExpertTime());
            break;
        case pwtNonBudget:
            break;
        }
        if (B->WantCombinedExperts() && D->BudgetPhase() == 90) {
            const QString Key = ExpertSummaryKey(*D);
            TCostsBudgetSchItem* Item = nullptr;
            // Looks for the entry with the same key, ignoring case, and stops at the first. Each
            // entry thus gathers the fees of one type, or of one payee where no type is given.
            for (int i = 0; !Item && i < FExpertSummary->Count(); ++i) {
                auto* Candidate = dynamic_cast<TCostsBudgetSchItem*>(FExpertSummary->GetItem(i));
                if (Candidate && WithoutTrailingBlanks(Candidate->ExpertType()).compare(Key, Qt::CaseInsensitive) == 0)
                    Item = Candidate;
            }
            // The first fee of a type provides the entry's description, payee and dates; the
            // summary figures are added separately by AddExpertSummary, for this fee as for later
            // ones.
            if (!Item)
                Item = AddDisbursementCopy(FExpertSummary.get(), DT, D, Period);
            AddExpertSummary(*Item, Period, D->ExpertWorkType(), Amount);
            // Called on the entry, not on this line, so the details hang beneath the entry. The
            // fee that created the entry is listed too, and three fees of one type give three
            // details.
            if (B->ShowExpertFeeSummary())
                Item->AddDisbursementCopy(Item->FExpertSummary.get(), DT, D, Period);
        }
        // The addendum lists the fee whether or not it also went into the summary.
        AddDisbursementCopy(FAddendumItems.get(), DT, D, Period);
        return;
    }
    if (D->Counsel()) {
        if (StoreFull) {
            SetWorkType(ewtCounselDisb);
            SetLeader(D->LeadingCounsel());
            SetOriginalPartNo(Part->AttendancePartIndex());
            // If the assigned counsel cannot be found the line stays without name and rate, but
            // the amount is still added below.
            if (TCounsel* Counsel = Bill->CounselFromCA(D->CounselAssignmentIndex())) {
                SetCategoryName(Counsel->ExportDescription());
                SetDescription(Counsel->ExportDescription());
                SetRate(CounselPrepRate(*Counsel));
                SetPayee(Counsel->Description());
            }
        }
        switch (Period) {
        case pwtIncurred:
            FCounsel += Amount;
            break;
        case pwtAnticipated:
            FAnticipatedCounsel += Amount;
            break;
        case pwtVariation:
            FVariationCounsel += Amount;
            break;
        case pwtNonBudget:
            break;
        }
        // Unlike an attendance copy, this one is not marked as a time copy, so its amount is left
        // alone when pence are shared out.
        AddDisbursementCopy(FAddendumItems.get(), DT, D, Period);
        return;
    }
    TExportingSchItem::AddDisbursementValues(DT, D, StoreFull);
    // The base has filled the line as for incurred work; for later periods the amount is moved
    // over and the incurred figure cleared, or it would count in two stages. Plain assignment is
    // enough because CompareDisbursements lets no second fee join such a line.
    if (Period == pwtAnticipated) {
        FAnticipatedDisbursement = Amount;
        SetDisbursement(Currency());
    } else if (Period == pwtVariation) {
        FVariationDisbursement = Amount;
        SetDisbursement(Currency());
    }
}

// Calculation

double TCostsBudgetSchItem::TimeAmount(int32_t Minutes, double Hours, bool Fractional) const
{
    // Returns an unrounded value so that Calculate can add lump sums and round once. At a rate of
    // 120.00, 45 minutes come to 90.00 by the hour; rccUnitary multiplies the rate by the count
    // itself, and fractional mode uses the hours passed in.
    const double R = Rate().ToDouble();
    if (Fractional)
        return R * Hours;
    if (CalcType() == rccUnitary)
        return R * double(Minutes);
    return R * double(Minutes) / 60.0;
}

// Prices the line from what the filling collected and so must run after it. Counsel's figures are
// read and written back in the same fields, so it expects them as the filling left them: a second
// run without refilling would add the time and lump sums again.
void TCostsBudgetSchItem::Calculate()
{
    // The split marks are cleared before the schedules are looked up, so a line that stops early
    // does not keep marks from a former calculation.
    FDoubleCounsel = false;
    FDoubleExpert = false;
    FDoubleProfit = false;
    TCostsBudgetSchedules* Sch = BudgetSchedules();
    if (!Sch)
        return;
    const bool F = Sch->UsingFractionalHours();
    const double Incurred = TimeAmount(Time(), Hours(), F);
    const double Anticipated = TimeAmount(FAnticipatedTime, AnticipatedHours(), F);
    const double Variation = TimeAmount(FVariationTime, VariationHours(), F);
    auto Round = [](double V) { return Currency::FromDouble(V); };
    switch (WorkType()) {
    case ewtProfit:
        FProfit = Round(Incurred + LumpSum().ToDouble());
        // Anticipated time and lump sums together are split into two figures so that the row with
        // hours agrees with its rate. 60 minutes at 100.00 plus a lump sum of 250.00 give 100.00
        // and 250.00; the lump sum alone gives 250.00 and an empty second figure. The matching
        // catalogue line is marked by name and rate.
        if (FAnticipatedTime != 0 && !FAnticipatedLumpSum.IsZero()) {
            FDoubleProfit = true;
            Sch->MarkProfitDouble(CategoryName(), Rate());
            FAnticipatedAmount2 = FAnticipatedLumpSum;
            FAnticipatedAmount = Round(Anticipated);
        } else {
            FAnticipatedAmount = Round(Anticipated + FAnticipatedLumpSum.ToDouble());
            FAnticipatedAmount2 = Currency();
        }
        // Variation work is not split: time and lump sum share one figure.
        FVariationAmount = Round(Variation + FVariationLumpSum.ToDouble());
        FTotalAmount = FProfit + FAnticipatedAmount + FAnticipatedAmount2 + FVariationAmount;
        break;
    case ewtCounselAtts:
    case ewtCounselDisb:
        // FCounsel already holds counsel's incurred fees from AddDisbursementValues; time and lump
        // sums are added to them.
        FCounsel = Round(FCounsel.ToDouble() + Incurred + LumpSum().ToDouble());
        if (FAnticipatedTime != 0 && (!FAnticipatedCounsel.IsZero() || !FAnticipatedLumpSum.IsZero())) {
            FDoubleCounsel = true;
            Sch->MarkCounselDouble(CategoryName(), Rate());
            // Must come before the next statement, which overwrites the fees held in
            // FAnticipatedCounsel with the time value. With fees of 500.00, a lump sum of 100.00
            // and 120 minutes at 150.00, the second figure becomes 600.00 and the first 300.00.
            FAnticipatedCounsel2 = FAnticipatedCounsel + FAnticipatedLumpSum;
            FAnticipatedCounsel = Round(Anticipated);
        } else {
            FAnticipatedCounsel = Round(FAnticipatedCounsel.ToDouble() + Anticipated + FAnticipatedLumpSum.ToDouble());
            FAnticipatedCounsel2 = Currency();
        }
        FVariationCounsel = Round(FVariationCounsel.ToDouble() + Variation + FVariationLumpSum.ToDouble());
        FTotalAmount = FCounsel + FAnticipatedCounsel + FAnticipatedCounsel2 + FVariationCounsel;
        break;
    case ewtExpert:
        // Experts and other disbursements are sums already, so no rate or rounding is involved.
        FTotalAmount = Expert() + FAnticipatedExpert + FVariationExpert;
        break;
    case ewtDisb:
        FTotalAmount = Disbursement() + FAnticipatedDisbursement + FVariationDisbursement;
        break;
    }
    // The budget is net of VAT, so the line's total equals its net amount.
    FVATAmount = Currency();
    FTotal = FTotalAmount;
}

std::array<Currency, 3> TCostsBudgetSchItem::TimedAmounts() const
{
    // The order is incurred, anticipated, variation, and SetTimedAmounts expects the same. The
    // second anticipated figure of a split line is left out, as it holds sums and no time. Other
    // work types give three zeros.
    switch (WorkType()) {
    case ewtProfit: return {FProfit, FAnticipatedAmount, FVariationAmount};
    case ewtCounselAtts:
    case ewtCounselDisb: return {FCounsel, FAnticipatedCounsel, FVariationCounsel};
    default: return {};
    }
}

void TCostsBudgetSchItem::SetTimedAmounts(const std::array<Currency, 3>& Amounts)
{
    // Writes back adjusted amounts and rebuilds the total, so the line still adds up after pence
    // were moved. The second anticipated figure is kept and counted in; for lines without timed
    // work nothing changes, the total included.
    switch (WorkType()) {
    case ewtProfit:
        FProfit = Amounts[0];
        FAnticipatedAmount = Amounts[1];
        FVariationAmount = Amounts[2];
        FTotalAmount = FProfit + FAnticipatedAmount + FAnticipatedAmount2 + FVariationAmount;
        break;
    case ewtCounselAtts:
    case ewtCounselDisb:
        FCounsel = Amounts[0];
        FAnticipatedCounsel = Amounts[1];
        FVariationCounsel = Amounts[2];
        FTotalAmount = FCounsel + FAnticipatedCounsel + FAnticipatedCounsel2 + FVariationCounsel;
        break;
    default: return;
    }
    FTotal = FTotalAmount;
}

// Makes the addendum copies of a counsel line add up to the line in each stage by giving the
// difference to the largest time copy. Needs the calculated figures. ListPence holds the pence per
// stage this line was given when its list was rounded.
void TCostsBudgetSchItem::ShareCounselPenceWithCopies(const std::array<Currency, 3>& ListPence)
{
    if (WorkType() != ewtCounselAtts && WorkType() != ewtCounselDisb)
        return;
    // The two anticipated figures are joined again, since the copies do not distinguish time from
    // sums.
    const std::array<Currency, 3> Line = {FCounsel, FAnticipatedCounsel + FAnticipatedCounsel2, FVariationCounsel};
    std::array<Currency, 3> Copies;
    std::array<int64_t, 3> TimeCopies{};
    std::array<TCostsBudgetSchItem*, 3> Largest{};
    const auto Of = [](const TCostsBudgetSchItem& C) {
        return std::array<Currency, 3>{C.Disbursement(), C.FAnticipatedDisbursement, C.FVariationDisbursement};
    };
    for (int i = 0; i < FAddendumItems->Count(); ++i) {
        auto* Copy = dynamic_cast<TCostsBudgetSchItem*>(FAddendumItems->GetItem(i));
        if (!Copy)
            continue;
        const std::array<Currency, 3> A = Of(*Copy);
        for (size_t s = 0; s < A.size(); ++s) {
            // Copies of fees count in the sum as well, but the test below keeps them from being
            // chosen to take the difference.
            Copies[s] += A[s];
            if (!Copy->FIsCounselTimeCopy || A[s].IsZero())
                continue;
            ++TimeCopies[s];
            // The strict comparison keeps the first of equally large copies, so the choice does
            // not vary between runs over the same list.
            if (!Largest[s] || A[s] > Of(*Largest[s])[s])
                Largest[s] = Copy;
        }
    }
    for (size_t s = 0; s < Line.size(); ++s) {
        TCostsBudgetSchItem* Copy = Largest[s];
        // A stage without a non-zero time copy has nothing that may be changed and is left as it
        // is.
        if (!Copy || Copies[s] == Line[s])
            continue;
        const Currency Left = Line[s] - Copies[s];
        // The copies' own rounding, twice over, against a penny a copy.
        const Currency Own = Left - ListPence[s];
        // Rounding can shift each copy by at most half a penny, so a larger gap has another cause
        // and is left alone. Three copies of 33.33 against 100.00 leave 0.01: twice that is 0.02,
        // within 0.03, and the first copy becomes 33.34. A gap of 0.02 would double to 0.04 and be
        // skipped. Pence from the list are deducted first, as they are not the copies' rounding.
        if ((Own.IsNegative() ? Currency() - Own : Own) * int64_t(2) > Currency::FromPence(TimeCopies[s]))
            continue;
        if (s == 0)
            Copy->SetDisbursement(Copy->Disbursement() + Left);
        else if (s == 1)
            Copy->FAnticipatedDisbursement += Left;
        else
            Copy->FVariationDisbursement += Left;
        // The original amount follows the adjusted one, so the addendum does not show two
        // differing figures.
        Copy->SetOriginalDisbursement(Of(*Copy)[s]);
    }
}

void TCostsBudgetSchItem::CalculateDocumentation()
{
    // Starting from zero lets the method run again without doubling the totals.
    FSDTime = 0;
    FSDAmount = Currency();
    if (FDocumentation->Count() > 0) {
        for (int i = 0; i < FDocumentation->Count(); ++i)
            if (auto* Sub = dynamic_cast<TCostsBudgetSchItem*>(FDocumentation->GetItem(i))) {
                // Sub-lines are worked out first, to any depth, and then added up.
                Sub->CalculateDocumentation();
                AddMinutes(FSDTime, Sub->FSDTime);
                FSDAmount += Sub->FSDAmount;
            }
        // A line with documentation beneath it is the sum of that documentation; its own time and
        // amounts are not added on top.
        return;
    }
    AddMinutes(FSDTime, Time());
    AddMinutes(FSDTime, FAnticipatedTime);
    AddMinutes(FSDTime, FVariationTime);
    // Only incurred figures are priced: with supporting documentation AddAttendanceValues files
    // all attendances as incurred. 30 minutes at 200.00, a lump sum of 50.00 and a disbursement of
    // 25.00 give 175.00.
    FSDAmount = Currency::FromDouble(LumpSum().ToDouble() + Disbursement().ToDouble()
                                     + double(Time()) * Rate().ToDouble() / 60.0);
}

void TCostsBudgetSchItem::Sort()
{
    // Orders by data type and then by party; the stable sort keeps lines equal in both in the
    // order they were added. The type counts by its ordinal, so rearranging the TkrDataType
    // enumeration would rearrange the printed documentation. The casts require the list to hold
    // budget lines and nothing else.
    FDocumentation->StableSort([](TGridItem* A, TGridItem* B) {
        auto* X = static_cast<TCostsBudgetSchItem*>(A);
        auto* Y = static_cast<TCostsBudgetSchItem*>(B);
        const int DX = DataTypeOrder(X->DataType());
        const int DY = DataTypeOrder(Y->DataType());
        if (DX != DY)
            return DX < DY ? -1 : 1;
        if (X->FSDPartyID != Y->FSDPartyID)
            return X->FSDPartyID < Y->FSDPartyID ? -1 : 1;
        return 0;
    });
}

// Template fields

const TDataFieldTable<TCostsBudgetSchItem::TFieldAnswer>& TCostsBudgetSchItem::DataFields()
{
    using L = TCostsBudgetSchItem;
    using TF = TExportingTemplate*;
    using S = const QString&;
    // R wraps a text that is already formatted, which may be blank for zero, while M below formats
    // the value itself, zero included. Both are static so that the table's lambdas can use them
    // without a capture.
    static constexpr auto R = [](QString Text) { return TDataAnswer::RTF(std::move(Text)); };
    static constexpr auto M = [](Currency V, S F) { return TDataAnswer::RTF(FormatMoneyPattern(V, F, 0)); };
    // Built on the first call and shared by all lines, which is why each entry receives the line
    // as an argument.
    static const TDataFieldTable<TFieldAnswer> Fields = {
        {u"ANTICIPATEDAMOUNT", [](L& I, TF, S F) { return R(I.AnticipatedAmountStr(F)); }},
        {u"ANTICIPATEDAMOUNT2", [](L& I, TF, S F) { return R(I.AnticipatedAmount2Str(F)); }},
        {u"ANTICIPATEDCOUNSEL", [](L& I, TF, S F) { return M(I.FAnticipatedCounsel, F); }},
        {u"ANTICIPATEDCOUNSEL2", [](L& I, TF, S F) { return M(I.FAnticipatedCounsel2, F); }},
        {u"ANTICIPATEDDISBURSEMENT", [](L& I, TF, S F) { return M(I.FAnticipatedDisbursement, F); }},
        {u"ANTICIPATEDEXPERT", [](L& I, TF, S F) { return M(I.FAnticipatedExpert, F); }},
        {u"ANTICIPATEDTIME", [](L& I, TF, S F) { return R(I.AnticipatedTimeStr(F)); }},
        {u"EXPERTCONFERENCEAMOUNT", [](L& I, TF, S F) { return M(I.FExpertAnticipatedConferenceAmt, F); }},
        {u"EXPERTFUTUREAMOUNT", [](L& I, TF, S F) { return M(I.FExpertAnticipatedAmt, F); }},
        {u"EXPERTINCURREDAMOUNT", [](L& I, TF, S F) { return M(I.FExpertIncurredAmt, F); }},
        {u"EXPERTREPORTAMOUNT", [](L& I, TF, S F) { return M(I.FExpertAnticipatedReportAmt, F); }},
        {u"EXPERTSTATEMENTAMOUNT", [](L& I, TF, S F) { return M(I.FExpertAnticipatedStatementAmt, F); }},
        {u"EXPERTVARCONFERENCEAMOUNT", [](L& I, TF, S F) { return M(I.FExpertVariationConferenceAmt, F); }},
        {u"EXPERTVARFUTUREAMOUNT", [](L& I, TF, S F) { return M(I.FExpertVariationAmt, F); }},
        {u"EXPERTVARINCURREDAMOUNT", [](L& I, TF, S F) { return M(I.FExpertIncurredAmt, F); }},
        {u"EXPERTVARREPORTAMOUNT", [](L& I, TF, S F) { return M(I.FExpertVariationReportAmt, F); }},
        {u"EXPERTVARSTATEMENTAMOUNT", [](L& I, TF, S F) { return M(I.FExpertVariationStatementAmt, F); }},
        {u"EXPERTVARTOTALAMOUNT",
         [](L& I, TF, S F) {
             // Adds the three named kinds. A variation fee of another kind is in
             // FExpertVariationAmt but not in this sum.
             return M(I.FExpertVariationReportAmt + I.FExpertVariationStatementAmt + I.FExpertVariationConferenceAmt,
                      F);
         }},
        {u"INCURREDAMOUNT", [](L& I, TF, S F) { return R(MoneyBlankWhenZero(I.FProfit, F)); }},
        {u"ORIGINALAMOUNT", [](L& I, TF, S F) { return R(I.OriginalAmountStr(F)); }},
        {u"ORIGINALITEMSRC", [](L& I, TF, S F) { return R(I.OriginalItemsStr(F)); }},
        {u"ORIGINALTIMERC", [](L& I, TF, S F) { return R(I.OriginalTimeStr(F)); }},
        {u"SDTIME", [](L& I, TF, S F) { return R(I.SDTimeStr(F)); }},
        {u"SDAMOUNT", [](L& I, TF, S F) { return R(I.SDAmountStr(F)); }},
        {u"TOTALAMOUNT", [](L& I, TF, S F) { return R(I.TotalAmountStr(F)); }},
        {u"VARIATIONAMOUNT", [](L& I, TF, S F) { return R(I.VariationAmountStr(F)); }},
        {u"VARIATIONCOUNSEL", [](L& I, TF, S F) { return M(I.FVariationCounsel, F); }},
        {u"VARIATIONDISBURSEMENT", [](L& I, TF, S F) { return M(I.FVariationDisbursement, F); }},
        {u"VARIATIONEXPERT", [](L& I, TF, S F) { return M(I.FVariationExpert, F); }},
        {u"VARIATIONTIME", [](L& I, TF, S F) { return R(I.VariationTimeStr(F)); }},
    };
    return Fields;
}

TDataAnswer TCostsBudgetSchItem::TranslateDataObj(TExportingTemplate* T, const QString& PreText,
                                                  const QString& PostText, const QString& Obj, const QString& Field,
                                                  const QString& Format)
{
    // Fields in the table take precedence over fields of the same name in the base, which answers
    // the rest.
    if (const auto Answer = DataFields().Find(Field))
        return Answer(*this, T, Format);
    return TExportingSchItem::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

// ---- TCostsBudgetDocumentationSection ---------------------------------------------

const TkrClassInfo& TCostsBudgetDocumentationSection::StaticClass()
{
    return kr::ClassInfoFor<TCostsBudgetDocumentationSection, TCostsBudgetSchItem>(
        "TCostsBudgetDocumentationSection");
}
const TkrClassInfo& TCostsBudgetDocumentationSection::ClassType() const { return StaticClass(); }

// A section is itself a line, with five lists added. It is the parent of those lists, so their
// lines can still find the budget above it.
TCostsBudgetDocumentationSection::TCostsBudgetDocumentationSection(TGridObject* aParent, int32_t aNaturalOrder,
                                                                   TGridList* aParentList, TkrDataType DT)
    : TCostsBudgetSchItem(aParent, aNaturalOrder, aParentList, DT),
      FCategories(std::make_unique<TExportingList>(this)), FCounselFees(std::make_unique<TExportingList>(this)),
      FExpertFees(std::make_unique<TExportingList>(this)), FCourtFees(std::make_unique<TExportingList>(this)),
      FOtherDisbs(std::make_unique<TExportingList>(this))
{
}

TCostsBudgetDocumentationSection::~TCostsBudgetDocumentationSection() = default;

// Replaces the pricing of an ordinary line: a section has totals but no rate of its own. The
// totals are reset and then rebuilt from the lists, so it can be repeated.
void TCostsBudgetDocumentationSection::Calculate()
{
    FCategoryTime = 0;
    FCategoryAmount = FCounselAmount = FExpertAmount = FCourtFeeAmount = FOtherDisbsAmount = Currency();
    auto Each = [](TExportingList* List, auto&& Add) {
        for (int i = 0; i < List->Count(); ++i)
            if (auto* Line = dynamic_cast<TCostsBudgetSchItem*>(List->GetItem(i))) {
                // Must run before Add, which reads the SDTime and SDAmount it works out.
                Line->CalculateDocumentation();
                Add(*Line);
            }
    };
    // Time is totalled for the categories alone; the other four lists contribute amounts.
    Each(FCategories.get(), [this](TCostsBudgetSchItem& L) {
        AddMinutes(FCategoryTime, L.SDTime());
        FCategoryAmount += L.SDAmount();
    });
    Each(FCounselFees.get(), [this](TCostsBudgetSchItem& L) { FCounselAmount += L.SDAmount(); });
    Each(FExpertFees.get(), [this](TCostsBudgetSchItem& L) { FExpertAmount += L.SDAmount(); });
    Each(FCourtFees.get(), [this](TCostsBudgetSchItem& L) { FCourtFeeAmount += L.SDAmount(); });
    Each(FOtherDisbs.get(), [this](TCostsBudgetSchItem& L) { FOtherDisbsAmount += L.SDAmount(); });
}

namespace {

// True as soon as one line of the list has documentation, wherever it stands.
bool AnyHasDocumentation(const TExportingList* List)
{
    for (int i = 0; i < List->Count(); ++i)
        if (auto* Line = dynamic_cast<TCostsBudgetSchItem*>(List->GetItem(i)); Line && Line->HasSupportingDocumentation())
            return true;
    return false;
}

// Looks at the first line alone, so documentation on a later line does not count; an empty list
// gives false. Used for court fees and other disbursements, while the remaining lists use
// AnyHasDocumentation.
bool FirstHasDocumentation(const TExportingList* List)
{
    auto* Line = List->Count() > 0 ? dynamic_cast<TCostsBudgetSchItem*>(List->GetItem(0)) : nullptr;
    return Line && Line->HasSupportingDocumentation();
}

} // namespace

bool TCostsBudgetDocumentationSection::HasCategoryDocumentation() const { return AnyHasDocumentation(FCategories.get()); }
bool TCostsBudgetDocumentationSection::HasCounselDocumentation() const { return AnyHasDocumentation(FCounselFees.get()); }
bool TCostsBudgetDocumentationSection::HasExpertDocumentation() const { return AnyHasDocumentation(FExpertFees.get()); }
bool TCostsBudgetDocumentationSection::HasCourtFeeDocumentation() const { return FirstHasDocumentation(FCourtFees.get()); }
bool TCostsBudgetDocumentationSection::HasDisbDocumentation() const { return FirstHasDocumentation(FOtherDisbs.get()); }
bool TCostsBudgetDocumentationSection::HasDocumentation() const
{
    return HasCategoryDocumentation() || HasCounselDocumentation() || HasExpertDocumentation()
           || HasCourtFeeDocumentation() || HasDisbDocumentation();
}

// ---- TCostsBudgetOpponentBudget ----------------------------------------------------

const TkrClassInfo& TCostsBudgetOpponentBudget::StaticClass()
{
    return kr::ClassInfoFor<TCostsBudgetOpponentBudget, TCostsBudgetSchItem>("TCostsBudgetOpponentBudget");
}
const TkrClassInfo& TCostsBudgetOpponentBudget::ClassType() const { return StaticClass(); }

// An opponent's budget holds its phases as lines of the same class, each with a phase type, and
// the sums below run over them.
TCostsBudgetOpponentBudget::TCostsBudgetOpponentBudget(TGridObject* aParent, int32_t aNaturalOrder,
                                                       TGridList* aParentList, TkrDataType DT)
    : TCostsBudgetSchItem(aParent, aNaturalOrder, aParentList, DT), FPhases(std::make_unique<TExportingList>(this))
{
    FAnticipatedCounsel = Currency();
}

TCostsBudgetOpponentBudget::~TCostsBudgetOpponentBudget() = default;

// Adds one figure over the phases of a type. The figure is passed as a pointer to a const getter,
// so one loop serves all the named sums below. Two contingent phases of 400.00 and 250.00 give
// 650.00; without such a phase the result is zero. Phases nested deeper are not visited.
Currency TCostsBudgetOpponentBudget::SumOf(TBudgetPhaseType Type, TFigure Figure) const
{
    Currency Sum;
    for (int i = 0; i < FPhases->Count(); ++i)
        if (auto* Sub = dynamic_cast<const TCostsBudgetOpponentBudget*>(FPhases->GetItem(i));
            Sub && Sub->FPhaseType == Type)
            Sum += (Sub->*Figure)();
    return Sum;
}

// Joins the discussions of the phases of one type in list order. Empty ones are skipped, so no
// stray blank lines appear.
QString TCostsBudgetOpponentBudget::DiscussionOf(TBudgetPhaseType Type) const
{
    QString Text;
    for (int i = 0; i < FPhases->Count(); ++i) {
        auto* Sub = dynamic_cast<const TCostsBudgetOpponentBudget*>(FPhases->GetItem(i));
        if (!Sub || Sub->FPhaseType != Type || Sub->FDiscussion.isEmpty())
            continue;
        // The separator goes before every text but the first, leaving none at the end.
        if (!Text.isEmpty())
            Text += QLatin1String("\r\n\r\n");
        Text += Sub->FDiscussion;
    }
    return Text;
}

using TOB = TCostsBudgetOpponentBudget;
// These getters give each sum a name and take no arguments, because the field table in
// TranslateDataObj stores plain member pointers and could not pass a phase type.
Currency TOB::ContingencyIncurredTotal() const { return SumOf(bptContingent, &TOB::IncurredTotal); }
Currency TOB::InterimAppIncurredTotal() const { return SumOf(bptInterimApp, &TOB::IncurredTotal); }
Currency TOB::ContingencyAnticipatedProfit() const { return SumOf(bptContingent, &TOB::AnticipatedProfit); }
Currency TOB::InterimAppAnticipatedProfit() const { return SumOf(bptInterimApp, &TOB::AnticipatedProfit); }
Currency TOB::ContingencyAnticipatedCounsel() const
{
    // The getter is inherited, and its pointer converts to a pointer to a member of the derived
    // class.
    return SumOf(bptContingent, &TCostsBudgetSchItem::AnticipatedCounsel);
}
Currency TOB::InterimAppAnticipatedCounsel() const
{
    return SumOf(bptInterimApp, &TCostsBudgetSchItem::AnticipatedCounsel);
}
Currency TOB::ContingencyAnticipatedNonCounselDisbs() const
{
    return SumOf(bptContingent, &TOB::AnticipatedNonCounselDisbs);
}
Currency TOB::InterimAppAnticipatedNonCounselDisbs() const
{
    return SumOf(bptInterimApp, &TOB::AnticipatedNonCounselDisbs);
}
Currency TOB::ContingencyAnticipatedTotal() const { return SumOf(bptContingent, &TOB::AnticipatedTotal); }
Currency TOB::InterimAppAnticipatedTotal() const { return SumOf(bptInterimApp, &TOB::AnticipatedTotal); }
Currency TOB::ContingencyOfferedProfit() const { return SumOf(bptContingent, &TOB::OfferedProfit); }
Currency TOB::InterimAppOfferedProfit() const { return SumOf(bptInterimApp, &TOB::OfferedProfit); }
Currency TOB::ContingencyOfferedCounsel() const { return SumOf(bptContingent, &TOB::OfferedCounsel); }
Currency TOB::InterimAppOfferedCounsel() const { return SumOf(bptInterimApp, &TOB::OfferedCounsel); }
Currency TOB::ContingencyOfferedNonCounselDisbs() const { return SumOf(bptContingent, &TOB::OfferedNonCounselDisbs); }
Currency TOB::InterimAppOfferedNonCounselDisbs() const { return SumOf(bptInterimApp, &TOB::OfferedNonCounselDisbs); }
Currency TOB::ContingencyOfferedTotal() const { return SumOf(bptContingent, &TOB::Offered); }
Currency TOB::InterimAppOfferedTotal() const { return SumOf(bptInterimApp, &TOB::Offered); }
QString TOB::ContingencyDiscussion() const { return DiscussionOf(bptContingent); }
QString TOB::InterimAppDiscussion() const { return DiscussionOf(bptInterimApp); }

TDataAnswer TCostsBudgetOpponentBudget::TranslateDataObj(TExportingTemplate* T, const QString& PreText,
                                                         const QString& PostText, const QString& Obj,
                                                         const QString& Field, const QString& Format)
{
    // Pairs a template's field name with the getter that answers it, so that a new money field
    // needs a table row and no further code.
    struct TMoneyField
    {
        const char* Name;
        TFigure Figure;
    };
    static const TMoneyField MoneyFields[] = {
        {"ANTICIPATEDCOUNSEL", &TCostsBudgetSchItem::AnticipatedCounsel},
        {"ANTICIPATEDDISBS", &TOB::AnticipatedDisbs},
        {"ANTICIPATEDNONCOUNSELDISBS", &TOB::AnticipatedNonCounselDisbs},
        {"ANTICIPATEDPROFIT", &TOB::AnticipatedProfit},
        {"ANTICIPATEDTOTAL", &TOB::AnticipatedTotal},
        {"CONTINGENCYANTICIPATEDCOUNSEL", &TOB::ContingencyAnticipatedCounsel},
        {"CONTINGENCYANTICIPATEDNONCOUNSELDISBS", &TOB::ContingencyAnticipatedNonCounselDisbs},
        {"CONTINGENCYANTICIPATEDPROFIT", &TOB::ContingencyAnticipatedProfit},
        {"CONTINGENCYANTICIPATEDTOTAL", &TOB::ContingencyAnticipatedTotal},
        // The incurred totals of the interim applications and contingencies,
        // as the budget's own line answers them: without them the row prints
        // blank while the opponent's incurred total holds the amount.
        {"CONTINGENCYINCURREDTOTAL", &TOB::ContingencyIncurredTotal},
        {"CONTINGENCYOFFEREDCOUNSEL", &TOB::ContingencyOfferedCounsel},
        {"CONTINGENCYOFFEREDNONCOUNSELDISBS", &TOB::ContingencyOfferedNonCounselDisbs},
        {"CONTINGENCYOFFEREDPROFIT", &TOB::ContingencyOfferedProfit},
        {"CONTINGENCYOFFEREDTOTAL", &TOB::ContingencyOfferedTotal},
        {"INCURREDCOUNSEL", &TOB::IncurredCounsel},
        {"INCURREDDISBS", &TOB::IncurredDisbs},
        {"INCURREDNONCOUNSELDISBS", &TOB::IncurredNonCounselDisbs},
        {"INCURREDPROFIT", &TOB::IncurredProfit},
        {"INCURREDTOTAL", &TOB::IncurredTotal},
        {"INTERIMAPPANTICIPATEDCOUNSEL", &TOB::InterimAppAnticipatedCounsel},
        {"INTERIMAPPANTICIPATEDNONCOUNSELDISBS", &TOB::InterimAppAnticipatedNonCounselDisbs},
        {"INTERIMAPPANTICIPATEDPROFIT", &TOB::InterimAppAnticipatedProfit},
        {"INTERIMAPPANTICIPATEDTOTAL", &TOB::InterimAppAnticipatedTotal},
        {"INTERIMAPPINCURREDTOTAL", &TOB::InterimAppIncurredTotal},
        {"INTERIMAPPOFFEREDCOUNSEL", &TOB::InterimAppOfferedCounsel},
        {"INTERIMAPPOFFEREDNONCOUNSELDISBS", &TOB::InterimAppOfferedNonCounselDisbs},
        {"INTERIMAPPOFFEREDPROFIT", &TOB::InterimAppOfferedProfit},
        {"INTERIMAPPOFFEREDTOTAL", &TOB::InterimAppOfferedTotal},
        {"NETTOTAL", &TOB::NetTotal},
        {"OFFERED", &TOB::Offered},
        {"OFFEREDCOUNSEL", &TOB::OfferedCounsel},
        {"OFFEREDDISBS", &TOB::OfferedDisbs},
        {"OFFEREDNONCOUNSELDISBS", &TOB::OfferedNonCounselDisbs},
        {"OFFEREDPROFIT", &TOB::OfferedProfit},
        {"OFFEREDTOTAL", &TOB::Offered},
    };
    // The assumptions are answered as plain text, not as RTF like the money fields.
    if (Field == QLatin1String("BUDGETASSUMPTIONS"))
        return TDataAnswer::Plain(FAssumptions);
    // Names are compared exactly, upper case included. As this runs before the base is asked,
    // ANTICIPATEDCOUNSEL and other names known to both tables are answered from here; a zero is
    // formatted by the pattern and not blanked.
    for (const TMoneyField& M : MoneyFields)
        if (Field == QLatin1String(M.Name))
            return TDataAnswer::RTF(FormatMoneyPattern((this->*M.Figure)(), Format, 0));
    return TCostsBudgetSchItem::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

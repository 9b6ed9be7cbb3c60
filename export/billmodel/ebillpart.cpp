/*
 * Gathers the money of an electronic bill's parts and turns it into the texts the bill shows. A
 * part finds its schedules and document by walking up its parents, so those lookups give null for
 * a part that stands outside them. Lines reach the part through AddItemTotals, which lets the base
 * class count first and then adds VAT and premiums. For the totals processor the part finds or
 * makes a totals line in its own list, and that line sums bill lines through AddItem and assessed
 * steps through AddProc. Summary rows look upwards too, for their part and the kind of bill.
 */
#include "export/billmodel/ebillpart.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/framework/classinfo.h"
#include "core/framework/ownercast.h"
#include "core/framework/formatpatterns.h"
#include "export/billmodel/ebilllines.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/jbill.h"
#include "export/billmodel/jbillsort.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "core/work/vat.h"

#include <cmath>

namespace {

// A zero amount becomes an empty text, so the many Str methods below leave a blank rather than
// print a nought.
QString PartMoneyText(Currency Value)
{
    return Value.IsZero() ? QString() : FormatMoneyPattern(Value, QString(), 0);
}

// The shortest decimal form of a percentage, "%" after it; empty for 0.
QString PercentSign(Currency Value)
{
    // Fifteen significant digits without trailing zeros: 12.5 gives "12.5%" and 100 gives "100%".
    return Value.IsZero() ? QString() : QString::number(Value.ToDouble(), 'g', 15) + QLatin1Char('%');
}

// Value × Percent ÷ 100 rounded once to the fourth decimal, ties to even.
Currency PercentRoundedOnce(Currency Value, Currency Percent)
{
    // Two raw 64-bit amounts can overflow 64 bits when multiplied, so the product is held in 128.
    const __int128 Product = static_cast<__int128>(Value.Raw()) * Percent.Raw();
    constexpr __int128 Divisor = __int128(Currency::Scale) * 100;
    __int128 Q = Product / Divisor;
    const __int128 R = Product % Divisor;
    // Division truncates towards zero and the remainder takes the product's sign, so its size is
    // doubled and set against the divisor to find the half.
    const __int128 Twice = (R < 0 ? -R : R) * 2;
    // With a scale of 10000 the divisor is 1000000. 12.5% of 100.01 comes to 125012.5 raw units, a
    // tie, and stays at the even 125012 (12.5012); 12.5% of 100.03 comes to 125037.5 and goes up
    // to 125038 (12.5038). Negative products step downwards, away from zero.
    if (Twice > Divisor || (Twice == Divisor && (Q & 1) != 0))
        Q += Product < 0 ? -1 : 1;
    return Currency::FromRaw(static_cast<int64_t>(Q));
}

} // namespace

// ---- TJBillPart --------------------------------------------------------------

const TkrClassInfo& TJBillPart::StaticClass() { return kr::ClassInfoFor<TJBillPart, TExportingPart>("TJBillPart"); }
const TkrClassInfo& TJBillPart::ClassType() const { return StaticClass(); }

TJBillPart::TJBillPart(TGridObject* aParent) : TExportingPart(aParent) {}
TJBillPart::~TJBillPart() = default;

// The nearest schedules above the part, or null. The search starts at the parent, and callers must
// be ready for null.
TJBillSchedules* TJBillPart::OwnerSchedules() const
{
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (auto* S = kr::OwnerCast<TJBillSchedules>(P))
            return S;
    return nullptr;
}

TJBill* TJBillPart::JBill() const
{
    TJBillSchedules* S = OwnerSchedules();
    return S ? S->JBill() : nullptr;
}

// PartRefTotal is built wholly from these sums, so it falls to zero as well. The success fee
// percentage, the limitation and the limited profit figures survive.
void TJBillPart::ClearPartRefSums()
{
    FPartRefProfit = FPartRefProfitVat = FPartRefCounsel = FPartRefCounselVat = Currency();
    FATEIPremium = FPartRefDisbs = FPartRefDisbsVat = Currency();
    FPartRefSolSF = FPartRefSolSFVat = FPartRefCounselSF = FPartRefCounselSFVat = Currency();
}

// The premium is kept apart from the base class's disbursements and joined to them here, so code
// that works through the base class gets it too.
Currency TJBillPart::TotalDisbsIP() const { return TExportingPart::TotalDisbsIP() + FATEIPremium; }

QString TJBillPart::PartNoStr() const
{
    if (PartNo() <= 0)
        return {};
    int Digits = 1;
    // With 12 part references, part 3 reads "Part 03", which keeps the numbers in line as text.
    // Without schedules the number is not padded.
    if (TJBillSchedules* S = OwnerSchedules())
        Digits = std::max(1, int(QString::number(S->PartRefs()->Count()).size()));
    return QStringLiteral("Part ") + QStringLiteral("%1").arg(PartNo(), Digits, 10, QLatin1Char('0'));
}

QString TJBillPart::ATEIPremiumStr() const { return PartMoneyText(FATEIPremium); }
QString TJBillPart::LimitationStr() const { return PartMoneyText(FLimitation); }
QString TJBillPart::PartRefbaseCostsStr() const { return PartMoneyText(PartRefBaseCosts()); }
QString TJBillPart::PartRefCounselStr() const { return PartMoneyText(FPartRefCounsel); }
QString TJBillPart::PartRefCounselVatStr() const { return PartMoneyText(FPartRefCounselVat); }
QString TJBillPart::PartRefCounselSFStr() const { return PartMoneyText(FPartRefCounselSF); }
QString TJBillPart::PartRefCounselSFVatStr() const { return PartMoneyText(FPartRefCounselSFVat); }
QString TJBillPart::PartRefDisbsStr() const { return PartMoneyText(FPartRefDisbs); }
QString TJBillPart::PartRefDisbsVatStr() const { return PartMoneyText(FPartRefDisbsVat); }
QString TJBillPart::PartRefProfitStr() const { return PartMoneyText(FPartRefProfit); }
QString TJBillPart::PartRefProfitVatStr() const { return PartMoneyText(FPartRefProfitVat); }
QString TJBillPart::PartRefProfitPreLimitationStr() const { return PartMoneyText(FPartRefProfitPreLimitation); }
QString TJBillPart::PartRefSolSFStr() const { return PartMoneyText(FPartRefSolSF); }
QString TJBillPart::PartRefSolSFVatStr() const { return PartMoneyText(FPartRefSolSFVat); }
QString TJBillPart::PartRefTotalStr() const { return PartMoneyText(PartRefTotal()); }
QString TJBillPart::PartRefVatStr() const { return PartMoneyText(PartRefVat()); }
QString TJBillPart::SFStr() const { return PercentSign(FSF); }
QString TJBillPart::VatRateStrEx() const { return PercentSign(VatRate()); }

QString TJBillPart::RecoverablePercentageStr() const
{
    // The zero test comes before the rounding to four decimals: 33.33333 gives "33.3333%", and a
    // tiny value such as 0.00001 gives "0%" rather than an empty text.
    if (FRecoverablePercentage == 0)
        return {};
    const double Rounded = std::nearbyint(FRecoverablePercentage * 10000.0) / 10000.0;
    return QString::number(Rounded, 'g', 15) + QLatin1Char('%');
}

// Does not go through PartMoneyText, so the blank for zero is not applied here.
QString TJBillPart::ActualProfitWhereLimitedStr() const { return FActualProfitWhereLimited.ToPlainText(0); }

QString TJBillPart::ActualprofitIPStrEx() const
{
    // A part with no actual profit shows its total profit instead.
    return ActualProfit().IsZero() ? TotalProfitIPStr() : ActualProfitIPStr();
}

// Lines share a totals line when category name (in any case), rate and VAT rate agree; a change in
// one of them starts a new line. Null comes back for a missing line or one that is not profit. The
// list owns the result, so callers must not delete it.
TJBillTotalsItem* TJBillPart::FindTarnwickTotalsEx(TJBillSchItem* Line)
{
    if (!Line || Line->WorkType() != ewtProfit)
        return nullptr;
    TExportingList* List = TarnwickCategories();
    for (int I = 0; I < List->Count(); ++I) {
        auto* T = dynamic_cast<TJBillTotalsItem*>(List->GetItem(I));
        if (T && T->Description().compare(Line->CategoryName(), Qt::CaseInsensitive) == 0 && T->Rate() == Line->Rate()
            && T->VatRate() == Line->VATRate())
            return T;
    }
    auto* T = List->Append(std::make_unique<TJBillTotalsItem>(this));
    T->SetDescription(Line->CategoryName());
    T->SetRate(Line->Rate());
    T->SetVatRate(Line->VATRate());
    return T;
}

TJBillTotalsItem* TJBillPart::FindTarnwickTotals(TkrObj* Work, TRateClass)
{
    auto* Step = dynamic_cast<TProceduralStep*>(Work);
    auto* BillPart = Step ? dynamic_cast<TPart*>(Step->FindOwner(u"TPart")) : nullptr;
    // A step outside a bill gets no totals line, although the bill itself is not used further
    // here.
    if (!BillPart || !BillPart->FindOwner(u"TBill"))
        return nullptr;
    // The description keeps summarily assessed steps on a line apart from the other steps, even at
    // the same VAT rate.
    const QString Description =
        Step->SummaryAssessmentEnabled() ? TExportingTotalsItem::SummarilyAssessedDescription() : QString();
    const Currency VatRate = BillPart->VAT() ? BillPart->VAT()->Amount() : Currency();
    TExportingList* List = TarnwickCategories();
    for (int I = 0; I < List->Count(); ++I) {
        auto* T = dynamic_cast<TJBillTotalsItem*>(List->GetItem(I));
        // Lines for steps are known by a zero rate. The new line below is given no rate, so this
        // search counts on a fresh line's rate being zero; otherwise a further line would be added
        // on each call.
        if (T && T->Description().compare(Description, Qt::CaseInsensitive) == 0 && T->Rate().IsZero()
            && T->VatRate() == VatRate)
            return T;
    }
    auto* T = List->Append(std::make_unique<TJBillTotalsItem>(this));
    T->SetDescription(Description);
    T->SetVatRate(VatRate);
    return T;
}

void TJBillPart::AddItemTotals(TExportingSchItem* Item)
{
    // The base class counts the line first; what follows adds to its totals. A line that is not an
    // e-bill line stops after this step.
    TExportingPart::AddItemTotals(Item);
    auto* Line = dynamic_cast<TJBillSchItem*>(Item);
    if (!Line)
        return;
    switch (Line->WorkType()) {
    case ewtProfit:
        // VAT on the base costs and on the success fee go into one sum. CLS lines are left out, as
        // they are for counsel below.
        if (!Line->CLS())
            SetTotalProfitIPVat(TotalProfitIPVat() + Line->VatOnBasePC() + Line->VatOnSFOnBasePC());
        break;
    case ewtCounselAtts:
    case ewtCounselDisb:
        if (Line->CLS())
            break;
        if (Line->Leader())
            SetTotalLeadingCounselIPVat(TotalLeadingCounselIPVat() + Line->VatOnBaseCounselFees()
                                        + Line->VatOnCounselSF());
        else
            SetTotalJuniorCounselIPVat(TotalJuniorCounselIPVat() + Line->VatOnBaseCounselFees()
                                       + Line->VatOnCounselSF());
        break;
    case ewtDisb:
        // The premium joins the other disbursements, on top of whatever the base class has counted
        // for the line.
        if (!Line->ATEPremium().IsZero())
            SetTotalOtherDisbsIP(TotalOtherDisbsIP() + Line->ATEPremium());
        break;
    default:
        break;
    }
}

void TJBillPart::Sort()
{
    TJBill* Bill = JBill();
    if (!Bill)
        return;
    // The sort dates must be worked out before the sort, which would otherwise order the lines by
    // stale dates. Without an owning bill the lines keep their order.
    CalculateSortDates(Items(), true);
    Bill->JBillSort()->Sort(Items());
}

// The caller's wish is ignored and the base class is told not to limit, so its limitation is not
// applied on top of the e-bill's.
void TJBillPart::DoCalculatePartTotals(bool) { TExportingPart::DoCalculatePartTotals(false); }

// ---- TJBillSummaryItem -------------------------------------------------------

const TkrClassInfo& TJBillSummaryItem::StaticClass()
{
    return kr::ClassInfoFor<TJBillSummaryItem, TExportingSummaryItem>("TJBillSummaryItem");
}
const TkrClassInfo& TJBillSummaryItem::ClassType() const { return StaticClass(); }

TJBillSummaryItem::TJBillSummaryItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList,
                                     TkrDataType DT)
    : TExportingSummaryItem(aParent, aNaturalOrder, aParentList, DT)
{
}

// Gives the nearest e-bill part above the row, or null if the row stands under none.
TExportingPart* TJBillSummaryItem::ExportingPart() const
{
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (auto* Part = kr::OwnerCast<TJBillPart>(P))
            return Part;
    return nullptr;
}

QString TJBillSummaryItem::ActivityName() const
{
    const QString Base = TExportingSummaryItem::ActivityName();
    const QString Code = ActivityCode().toUpper();
    // The base class's name wins unless it is the catch-all. The code was put in capitals above,
    // so "c07" is found as C07.
    if (Base != u"Other Activity" || !Code.startsWith(QLatin1Char('C')))
        return Base;
    static const struct
    {
        const char16_t* Code;
        const char* Name;
    } Names[] = {
        {u"C01", "Personal Attendances"}, {u"C02", "Timed Telephone Calls"},
        {u"C03", "Telephone Calls"},      {u"C04", "Timed Letters"},
        {u"C05", "Letters Out"},          {u"C06", "Enclosure Letters Out"},
        {u"C07", "Billable travel and waiting time"},
        {u"C08", "Hearing Attendances"},  {u"C09", "Plan, Prepare, Draft, Review"},
        {u"C12", "Bill of costs"},
    };
    for (const auto& N : Names)
        if (Code == QStringView(N.Code))
            return QString::fromLatin1(N.Name);
    // A code missing from the table, such as C10, keeps "Other Activity".
    return Base;
}

// The mode follows the type of the nearest bill above the row; a row outside a bill takes the base
// class's answer.
int TJBillSummaryItem::PTAMode() const
{
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (auto* Bill = kr::OwnerCast<TJBill>(P))
            return Bill->JBillType() == jbtCOP ? 3 : 1;
    return TExportingSummaryItem::PTAMode();
}

// ---- TJBillTotalsItem --------------------------------------------------------

const TkrClassInfo& TJBillTotalsItem::StaticClass()
{
    return kr::ClassInfoFor<TJBillTotalsItem, TExportingTotalsItem>("TJBillTotalsItem");
}
const TkrClassInfo& TJBillTotalsItem::ClassType() const { return StaticClass(); }

void TJBillTotalsItem::AddItem(TJBillSchItem* Line)
{
    // A lump sum replaces the time: such a line adds nothing to the calls, letters or minutes.
    if (Line->HasLumpSum()) {
        FLumpSum += Line->LumpSum();
    } else {
        const QString& Method = Line->CommunicationMethod();
        const auto Is = [&Method](const char* Name) {
            return Method.compare(QLatin1String(Name), Qt::CaseInsensitive) == 0;
        };
        // Calls and letters are counted in units of six minutes, so 18 minutes adds 3. Other
        // methods, an empty one included, keep their minutes undivided in FTime.
        if (Is("Telephone Call"))
            FTels += Line->Time() / 6;
        else if (Is("Letter") || Is("Email"))
            FLetters += Line->Time() / 6;
        else if (Is("Letter In"))
            FLIs += Line->Time() / 6;
        else
            FTime += Line->Time();
    }
    // The success fee and its VAT are added for timed and lump sum lines alike.
    FSF += Line->SFOnBasePC();
    FSFVat += Line->VatOnSFOnBasePC();
}

std::pair<Currency, Currency> TJBillTotalsItem::AddProc(TProceduralStep* Step, TExportingDocument*)
{
    auto* BillPart = Step ? dynamic_cast<TPart*>(Step->FindOwner(u"TPart")) : nullptr;
    auto* Bill = BillPart ? dynamic_cast<TBill*>(BillPart->FindOwner(u"TBill")) : nullptr;
    const TSummaryAssessmentDetails* SAS = Step ? Step->SummaryAssessmentDetails() : nullptr;
    if (!Bill || !SAS)
        return {};
    // The assessed amounts go in before the success fee is looked for, so they count even when the
    // method returns zeros further down.
    FSASProfit += SAS->Profit();
    FSASProfitVat += SAS->ProfitVat();
    FSASDisbs += SAS->Disbs();
    FSASDisbsVat += SAS->DisbsVat();
    FSASCounsel += SAS->Counsel();
    FSASCounselVat += SAS->CounselVat();
    // An electronic bill always claims success fees on summarily assessed
    // costs.
    const int32_t Index = BillPart->SuccessFeeAssignment();
    // A negative index, or one past the end of the bill's list, means the part has no success fee.
    auto* Fee = Index >= 0 && Bill->SuccessFees() && Index < Bill->SuccessFees()->Count()
                    ? dynamic_cast<TSuccessFee*>(Bill->SuccessFees()->GetItem(Index))
                    : nullptr;
    if (!Fee || SAS->Profit().IsZero())
        return {};
    // The fee is rounded first and VAT is worked out on the rounded figure: 25% of 1000.00 adds
    // 250.00, and VAT is taken on that. A part without VAT adds none.
    const Currency SF = PercentRoundedOnce(SAS->Profit(), Fee->Percentage());
    const Currency Vat = BillPart->VAT() ? BillPart->VAT()->VatOn(SF) : Currency();
    FSF += SF;
    FSFVat += Vat;
    FWantSAS = true;
    // The pair is what this call added, not the running sums, so a caller can add it to totals of
    // its own.
    return {SF, Vat};
}

// The part and lines of a statement of fixed costs, and the lines the
// schedules make from the case's fixed-costs record.
#include "forms/breakdownpart.h"

#include "core/calc/fixedcosts.h"
#include "core/framework/classinfo.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/krexceptions.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/textconvert.h"
#include "core/work/disbursement.h"
#include "export/model/exportingdocument.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"

namespace {

// The search climbs from the object's parent, so the object itself is never the answer, and it
// stops at the nearest ancestor of class T. A null object, or a chain without a T, gives null,
// which callers have to expect.
template <class T>
T* FRCAbove(const TGridObject* Ob)
{
    for (TGridObject* P = Ob ? Ob->Parent() : nullptr; P; P = P->Parent())
        if (auto* Found = dynamic_cast<T*>(P))
            return Found;
    return nullptr;
}

// Asks the enclosing document for a number at each call; an object outside any document gets 0
// instead.
int32_t FRCNextNumber(const TGridObject* Ob)
{
    auto* D = FRCAbove<TExportingDocument>(Ob);
    return D ? D->NextConsecutiveNumber() : 0;
}

// A rate with no trailing zeros: 20, 17.5.
QString FRCRateText(Currency Rate) { return Rate.ToPlainText(0); }

} // namespace

// Lines

const TkrClassInfo& TFRCSchItem::StaticClass()
{
    return kr::ClassInfoFor<TFRCSchItem, TExportingSchItem>("TFRCSchItem");
}
const TkrClassInfo& TFRCSchItem::ClassType() const { return StaticClass(); }
TExportingPart* TFRCSchItem::ExportingPart() const { return OwningPart(); }
TFRCPart* TFRCSchItem::OwningPart() const { return FRCAbove<TFRCPart>(this); }

TFRCSchItem::TFRCSchItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList, TkrDataType DT)
    : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT)
{
    Clear();
}

// The text is stored plain and escaped on each read, so text handed to SetExplanation must not be
// escaped already, or it would be escaped twice.
QString TFRCSchItem::Explanation() const { return RTFEscape(FExplanation); }

QString TFRCSchItem::FRCAmountStr() const { return FormatMoneyPattern(FFRCAmount, QString(), 0); }

// Resets the fields this class adds; it does not itself touch the base line's lump sum or VAT
// rate.
void TFRCSchItem::Clear()
{
    FRule.clear();
    FCalculation.clear();
    FExplanation.clear();
    FFRCAmount = Currency();
}

// Fills a line from a disbursement. The base does its own work first, for whatever object comes;
// the fixed-costs texts and amount are added only if the object is a TDisbursement.
void TFRCSchItem::AddDisbursementValues(TkrDataType DT, TGridObject* D, bool StoreFull)
{
    TExportingSchItem::AddDisbursementValues(DT, D, StoreFull);
    auto* Disb = kr::OwnerCast<TDisbursement>(D);
    if (!Disb)
        return;
    // Only a disbursement bearing VAT gets a calculation text, its net amount and its VAT joined
    // by a plus sign. Without VAT the text stays as it was, empty on a new line.
    if (Disb->VAT() > Currency())
        FCalculation = Disb->AmountCurrStr() + QStringLiteral(" + ") + Disb->VATCurrStr() + QStringLiteral(" VAT");
    FExplanation = Disb->Explanation();
    Calculate();
    // This amount includes VAT: 100.00 with 20.00 VAT counts as 120.00. The profit lines differ,
    // as they hold net amounts and their VAT is worked out once on the FRCVAT line. The sum is
    // taken after Calculate so that it reads the line's updated figures.
    FFRCAmount = Disbursement() + Expert() + Counsel() + VATAmount();
}

// Works out one of the two percentage lines: additional claimants when AC is true, London
// weighting otherwise. Profit is the base the caller has chosen, which need not be the same for
// both.
void TFRCSchItem::RecalcACLW(const TFixedCosts& FC, bool AC, Currency Profit)
{
    if (AC) {
        const int64_t N = FC.AdditionalClaimants();
        // Raw currency counts ten-thousandths, so 2500 is 0.25 for each claimant. Two claimants on
        // a profit of 1,000.00 give 500.00, and the text below says 50% of that profit.
        SetLumpSum(Profit * N * Currency::FromRaw(2500));
        if (!FC.AdditionalClaimantsSubtotal())
            FCalculation = QString::number(N * 25) + QStringLiteral("% of ") + MoneyToCurrencyStr(Profit);
    } else {
        // Raw 1250 is 0.125, the 12.5% of the text below: a profit of 1,000.00 gives 125.00. When
        // the record supplies its own subtotal setting, the amount is still worked out and only
        // the text is left alone.
        SetLumpSum(Profit * Currency::FromRaw(1250));
        if (!FC.LondonWeightingSubtotal())
            FCalculation = QStringLiteral("12.5% of ") + MoneyToCurrencyStr(Profit);
    }
    FFRCAmount = LumpSum();
}

// The rate is the line's own, which AddFixedCosts sets, so that must have happened before the
// totals are calculated. Profit must already include both percentage additions, since they bear
// VAT too.
void TFRCSchItem::RecalcVAT(const TFixedCosts& FC, Currency Profit)
{
    SetLumpSum(kr::VatAtRate(Profit, VATRate()));
    if (!FC.VATSubtotal())
        FCalculation = FRCRateText(VATRate()) + QStringLiteral("% of ") + MoneyToCurrencyStr(Profit);
    FFRCAmount = LumpSum();
}

// The part

const TkrClassInfo& TFRCPart::StaticClass() { return kr::ClassInfoFor<TFRCPart, TExportingPart>("TFRCPart"); }
const TkrClassInfo& TFRCPart::ClassType() const { return StaticClass(); }

// The three lines made here are given no parent list. CalculateItems therefore never visits them,
// and DoCalculatePartTotals works them out separately once the listed items have been added up.
TFRCPart::TFRCPart(TGridObject* aParent)
    : TExportingPart(aParent), FFixedCosts(std::make_unique<TExportingList>(this))
{
    FLondonWeighting = std::make_unique<TFRCSchItem>(this, FRCNextNumber(this), nullptr, dtFiles);
    FAdditionalClaimants = std::make_unique<TFRCSchItem>(this, FRCNextNumber(this), nullptr, dtFiles);
    FFRCVAT = std::make_unique<TFRCSchItem>(this, FRCNextNumber(this), nullptr, dtFiles);
    FDisbursements = std::make_unique<TExportingList>(this);
    FCourtFees = std::make_unique<TExportingList>(this);
}

TFRCPart::~TFRCPart() = default;

// The answer is false whatever part is offered; no rates are compared.
bool TFRCPart::MergedPartRatesDiffer(TPart*) const { return false; }

// Gives null when the part stands outside a breakdown or the breakdown has no record, so the
// result must be tested before use.
TFixedCosts* TFRCPart::FixedCostsRecord() const
{
    auto* B = FRCAbove<TBreakdown>(this);
    return B ? B->FixedCosts() : nullptr;
}

// Sorts each line's amount into one of three totals after the base has added its own. A line of
// another class counts in the base totals only.
void TFRCPart::AddItemTotals(TExportingSchItem* Item)
{
    TExportingPart::AddItemTotals(Item);
    auto* Line = dynamic_cast<TFRCSchItem*>(Item);
    if (!Line)
        return;
    // The work type is tested first, so a profit line goes to profit even if it is also marked as
    // court fees. Whatever is neither profit nor court fees falls to disbursements.
    if (Line->WorkType() == ewtProfit)
        FFRCProfitNet += Line->FRCAmount();
    else if (Line->CourtFees())
        FFRCCourtFeesAmount += Line->FRCAmount();
    else
        FFRCDisbsAmount += Line->FRCAmount();
}

void TFRCPart::CalculateItems()
{
    // Each calculation starts afresh, so a second one does not double them.
    FFRCProfitNet = FFRCDisbsAmount = FFRCCourtFeesAmount = Currency();
    for (TExportingList* List : {FFixedCosts.get(), FDisbursements.get(), FCourtFees.get()})
        for (int i = 0; i < List->Count(); ++i)
            if (auto* Line = dynamic_cast<TExportingSchItem*>(List->GetItem(i))) {
                // A line has to be calculated before its amounts are added, or the totals would
                // take figures from the previous calculation.
                Line->Calculate();
                AddItemTotals(Line);
            }
}

// Adds the percentage lines on top of the profit that CalculateItems has summed. Because it adds
// to FFRCProfitNet, that total must be fresh each time, or the additions would be counted twice.
// For example, 1,000.00 with one additional claimant gives 250.00 more; weighting on both is
// 156.25; the net becomes 1,406.25, and VAT at 20% is 281.25.
void TFRCPart::DoCalculatePartTotals(bool DoLimitation)
{
    TExportingPart::DoCalculatePartTotals(DoLimitation);
    // Both bases start from the profit before any addition. They are kept apart from the net so
    // that the statement can show what each percentage was taken of.
    FFRCProfitForACCalc = FFRCProfitForLWCalc = FFRCProfitNet;
    const TFixedCosts* FC = FixedCostsRecord();
    if (!FC)
        return;
    // Additional claimants come before London weighting because the weighting's base may include
    // their amount.
    if (FC->WantAdditionalClaimants()) {
        FAdditionalClaimants->RecalcACLW(*FC, true, FFRCProfitForACCalc);
        FFRCProfitNet += FAdditionalClaimants->FRCAmount();
    }
    if (FC->LondonWeighting()) {
        // Without this setting the weighting is taken on the original profit alone: 125.00 instead
        // of 156.25 in the example above.
        if (FC->LondonWeightingOnAdditionalClaimants())
            FFRCProfitForLWCalc += FAdditionalClaimants->FRCAmount();
        FLondonWeighting->RecalcACLW(*FC, false, FFRCProfitForLWCalc);
        FFRCProfitNet += FLondonWeighting->FRCAmount();
    }
    // VAT comes last, on the net with both additions. Its amount stays on its own line and is not
    // added to FFRCProfitNet, which remains net of VAT.
    FFRCVAT->RecalcVAT(*FC, FFRCProfitNet);
}

// Empties the lists but keeps the three separate lines as objects, only resetting them, so
// pointers to those lines stay valid.
void TFRCPart::Clear()
{
    TExportingPart::Clear();
    FFixedCosts->Clear();
    FDisbursements->Clear();
    FCourtFees->Clear();
    for (TFRCSchItem* Line : {FLondonWeighting.get(), FAdditionalClaimants.get(), FFRCVAT.get()})
        Line->Clear();
    FFRCProfitNet = FFRCDisbsAmount = FFRCCourtFeesAmount = Currency();
    FFRCProfitForACCalc = FFRCProfitForLWCalc = Currency();
}

// The schedules' lines from the fixed-costs record

void TBreakdownSchedules::AddFixedCosts()
{
    TBreakdown* B = Breakdown();
    if (!B)
        return;
    const TFixedCosts& FC = *B->FixedCosts();
    // An existing first part is reused, and its lines are added to those already there. If the
    // first part is of another class, the schedules are left as they are.
    TFRCPart* Part = PartCount() > 0 ? dynamic_cast<TFRCPart*>(this->Part(0)) : nullptr;
    if (!Part) {
        if (PartCount() > 0)
            return;
        // The list takes ownership of the new part and returns a pointer to it; the cast is sound
        // because the object was made as a TFRCPart in this same statement.
        Part = static_cast<TFRCPart*>(Parts()->Append(std::make_unique<TFRCPart>(this)));
    }
    // A statement of fixed costs claims VAT at one rate.
    if (Part->VaryingVatRate())
        throw EkrException(QStringLiteral("The parts chosen for the statement of fixed costs have different VAT "
                                          "rates (%1% and %2%). A statement of fixed costs claims VAT at one rate: "
                                          "choose parts with the same rate.")
                               .arg(FRCRateText(Part->VatRateFirst()), FRCRateText(Part->VatRateLast())),
                           QStringLiteral("the VAT rates of the statement of fixed costs"));
    // A rate not set claims no VAT.
    const Currency Rate = Part->VatRate() < Currency() ? Currency() : Part->VatRate();
    // Appends one profit line. Lines appear in the order of the calls below, so moving a call
    // moves its line on the statement. The lump sum feeds the base calculation and the FRC amount
    // feeds the fixed-costs totals, so both must be given the same figure.
    auto Line = [&](const QString& Rule, const QString& Description, Currency Amount, const QString& Explanation,
                    const QString& Calculation) {
        TExportingList* List = Part->FixedCosts();
        auto* L = List->Append(std::make_unique<TFRCSchItem>(Part, FRCNextNumber(Part), List, dtFiles));
        L->SetWorkType(ewtProfit);
        L->SetVATRate(Rate);
        L->SetLumpSum(Amount);
        L->SetFRCAmount(Amount);
        L->SetRule(Rule);
        L->SetDescription(Description);
        L->SetCalculation(Calculation);
        L->SetExplanation(Explanation);
    };
    using I = kr::FixedCostsItem;
    // Adds a line only for an item the record marks as claimed. Its calculation text is empty, as
    // the amount is taken directly from the record.
    auto Item = [&](I Which, const char* Rule, const char* Description) {
        if (FC.Claimed(Which))
            Line(QString::fromUtf8(Rule), QString::fromUtf8(Description), FC.ItemAmount(Which),
                 FC.ItemExplanation(Which), QString());
    };
    if (FC.StageAmount() > Currency())
        Line(FC.StageRule(), QStringLiteral("Stage payment"), FC.StageAmount(), FC.StageExplanation(),
             FC.StageCalculation());
    if (FC.Advocacy())
        Line(FC.AdvocacyRule(), QStringLiteral("Advocacy"), FC.AdvocacyAmount(), FC.AdvocacyExplanation(),
             FC.AdvocacyCalculation());
    // The same item can carry another rule and wording in another stage: StatementOfCase is "Table
    // 13 - B" under fcasFT but "S2" under fcasIT. A stage not listed adds no items, though the
    // stage payment and advocacy above may still be there.
    switch (FC.ActiveStage()) {
    case fcasFT:
        Item(I::AdviceUnderRTAProtocol, "Rule 45.47", "Advice under RTA Protocol");
        Item(I::PostIssueAdvice, "Table 13 - A", "Post-issue advice");
        Item(I::StatementOfCase, "Table 13 - B", "Drafting statement of case");
        break;
    case fcasIT:
        Item(I::StatementOfCase, "S2", "Post-issue advice/drafting statement of case");
        Item(I::AdviceOnDefence, "S7", "Advice following filing of defence");
        Item(I::AttendanceWithCounselAtTrial, "S9", "Attendance with advocate at trial");
        Item(I::ReservedJudgment, "S12", "Handing down reserved judgment");
        Item(I::ADRMeeting, "S13", "ADR Meeting");
        Item(I::ADRCounselFees, "S14", "Attendance at ADR meeting");
        Item(I::ApprovalOfSettlement, "S15", "Approval of settlement for child");
        break;
    case fcasRTA:
        Item(I::AdviceOnDamagesForChild, "Stage 3C", "Advice on damages for child");
        break;
    default:
        break;
    }
    // Only the wording and rates of the percentage lines are set here. Their amounts depend on the
    // part's profit and are filled in by DoCalculatePartTotals. One claimant reads "1 additional
    // claimant @ 25%", three read "3 additional claimants @ 25%".
    if (FC.WantAdditionalClaimants()) {
        TFRCSchItem* AC = Part->AdditionalClaimants();
        const int N = FC.AdditionalClaimants();
        AC->SetRule(QStringLiteral("Rule 45.5"));
        AC->SetDescription(QString::number(N) + QStringLiteral(" additional claimant") +
                           (N > 1 ? QStringLiteral("s") : QString()) + QStringLiteral(" @ 25%"));
        AC->SetExplanation(FC.AdditionalClaimantsExplanation());
        AC->SetWorkType(ewtProfit);
        AC->SetVATRate(Rate);
    }
    if (FC.LondonWeighting()) {
        TFRCSchItem* LW = Part->LondonWeighting();
        LW->SetRule(QStringLiteral("Rule 45.3"));
        LW->SetDescription(QStringLiteral("London weighting @12.5%"));
        LW->SetExplanation(FC.LondonWeightingExplanation());
        LW->SetWorkType(ewtProfit);
        LW->SetVATRate(Rate);
    }
    if (Rate > Currency()) {
        Part->FRCVAT()->SetDescription(QStringLiteral("VAT @ ") + FRCRateText(Rate) + QStringLiteral("%"));
        Part->FRCVAT()->SetVATRate(Rate);
    }
}

// Adds one calculated part to the statement's totals. It must follow that part's own totals, as
// the net taken here has to include the percentage additions. Outside fixed-costs mode, or for
// another class of part, nothing is added.
void TBreakdownSchedules::AddFRCPartTotals(TExportingPart* Pt)
{
    auto* P = dynamic_cast<TFRCPart*>(Pt);
    if (!FisFRC || !P)
        return;
    FFRCProfitNet += P->FRCProfitNet();
    FFRCDisbsTotal += P->FRCDisbsAmount();
    FFRCCourtFeesTotal += P->FRCCourtFeesAmount();
    FFRCProfitForACCalc += P->FRCProfitForACCalc();
    FFRCProfitForLWCalc += P->FRCProfitForLWCalc();
}

// The totals are built by repeated adding, so they have to be zeroed before the parts are added
// again.
void TBreakdownSchedules::ResetFRCTotals()
{
    for (Currency* Total : {&FFRCProfitVat, &FFRCCourtFeesTotal, &FFRCProfitTotal, &FFRCProfitNet, &FFRCDisbsTotal,
                            &FFRCProfitForLWCalc, &FFRCProfitForACCalc})
        *Total = Currency();
}

// Works out VAT on the whole net profit, so it must run after the last part has been added. A net
// of 1,406.25 at 20% gives VAT of 281.25 and a total of 1,687.50.
void TBreakdownSchedules::CalculateFRCVat()
{
    FFRCProfitVat = Currency();
    // The first part's rate stands for the whole statement, which AddFixedCosts ensures by
    // refusing mixed rates within the part. With no parts, or a rate of zero or below, the total
    // equals the net.
    if (PartCount() > 0 && Part(0)->VatRate() > Currency())
        FFRCProfitVat = kr::VatAtRate(FFRCProfitNet, Part(0)->VatRate());
    FFRCProfitTotal = FFRCProfitNet + FFRCProfitVat;
}

namespace {
QString FRCMoney(Currency Value) { return FormatMoneyPattern(Value, QStringLiteral("zxx.oo"), 0); }
} // namespace

QString TBreakdownSchedules::FRCProfitNetStr() const { return FRCMoney(FFRCProfitNet); }
QString TBreakdownSchedules::FRCProfitVatStr() const { return FRCMoney(FFRCProfitVat); }
QString TBreakdownSchedules::FRCProfitTotalStr() const { return FRCMoney(FFRCProfitTotal); }
QString TBreakdownSchedules::FRCDisbsTotalStr() const { return FRCMoney(FFRCDisbsTotal); }
QString TBreakdownSchedules::FRCCourtFeesTotalStr() const { return FRCMoney(FFRCCourtFeesTotal); }
QString TBreakdownSchedules::FRCProfitForACCalcStr() const { return FRCMoney(FFRCProfitForACCalc); }
QString TBreakdownSchedules::FRCProfitForLWCalcStr() const { return FRCMoney(FFRCProfitForLWCalc); }
QString TBreakdownSchedules::FRCTotalStr() const { return FRCMoney(FRCTotal()); }

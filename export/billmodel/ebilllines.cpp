/*
 * Works out the money columns of an e-bill line and the texts printed from them, for ordinary
 * lines, budget phases and summarily assessed success fees, and keeps the rates and periods of
 * legal team members. A line finds its part, schedules and bill by walking up its parents, and the
 * kind of bill decides rounding and success fees. Calculate stores each column in a field, and
 * most of the Str methods of TJBillSchItem format those fields, so their texts are as fresh as the
 * last calculation. TJBillSACItem keeps no such results for its success fees and works them out
 * from its part, counsel and lump sum at each call.
 */
#include "export/billmodel/ebilllines.h"

#include "core/bill/budgetphase.h"
#include "core/framework/classinfo.h"
#include "core/framework/ownercast.h"
#include "core/framework/datatypenames.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/textconvert.h"
#include "core/model/krdate.h"
#include "export/billmodel/ebillpart.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/jbill.h"
#include "export/model/exportingtotalsitem.h"

#include <cmath>

namespace {

// Money by the template pattern with no pattern given.
QString MoneyText(Currency Value) { return FormatMoneyPattern(Value, QString(), 0); }
// The same pattern printing a zero amount too.
QString MoneyTextShowingZero(Currency Value) { return FormatMoneyPattern(Value, QStringLiteral("zxx.oo"), 0); }
QString MoneyTextOrEmpty(Currency Value) { return Value.IsZero() ? QString() : MoneyText(Value); }
// A plain decimal number: no grouping, no trailing zeros.
QString PlainNumber(Currency Value) { return Value.ToPlainText(0); }


// Value × Percent ÷ 100 to the ten-thousandth, ties to even.
Currency PercentOf(Currency Value, Currency Percent) { return kr::VatAtRate(Value, Percent); }

} // namespace

// ---- TJBillSchItem ---------------------------------------------------------

const TkrClassInfo& TJBillSchItem::StaticClass()
{
    return kr::ClassInfoFor<TJBillSchItem, TExportingSchItem>("TJBillSchItem");
}
const TkrClassInfo& TJBillSchItem::ClassType() const { return StaticClass(); }

TJBillSchItem::TJBillSchItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList, TkrDataType DT)
    : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT)
{
    SetCLS(false);
    SetAutoSetPhaseFromTask(true);
}

TJBillSchItem::~TJBillSchItem() = default;

// The walk starts above the line and stops at the nearest match, so a line placed under no e-bill
// part gets null and callers have to allow for that.
TJBillPart* TJBillSchItem::OwnerPart() const
{
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (auto* Part = kr::OwnerCast<TJBillPart>(P))
            return Part;
    return nullptr;
}

TExportingPart* TJBillSchItem::ExportingPart() const { return OwnerPart(); }

TJBillSchedules* TJBillSchItem::Schedules() const
{
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (auto* S = kr::OwnerCast<TJBillSchedules>(P))
            return S;
    return nullptr;
}

// The bill is reached through the schedules, so a line outside them has no bill. Callers then
// treat it as not being a Court of Protection bill.
TJBill* TJBillSchItem::JBill() const
{
    TJBillSchedules* S = Schedules();
    return S ? S->JBill() : nullptr;
}

// Only a line without a bill above it leaves the choice to the base class.
int TJBillSchItem::PTAMode() const
{
    if (const TJBill* B = JBill())
        return B->JBillType() == jbtCOP ? 3 : 1;
    return TExportingSchItem::PTAMode();
}

// These are the classes that RoutineCountText has wording for. DescriptionRTF asks for that
// wording only when this returns true, so a class added to one has to be added to the other.
bool TJBillSchItem::IsRoutineClass(TRateClass RC)
{
    return RC == rcTC || RC == rcLO || RC == rcLI || RC == rcRLO || RC == rcEmail;
}

void TJBillSchItem::SetPartValues(TExportingPart* Pt)
{
    auto* Ref = dynamic_cast<TJBillPart*>(Pt);
    TJBillSchedules* S = Schedules();
    // Nothing at all is set unless both the part and the schedules are found, so the line never
    // holds a mix of old and new part values.
    if (!Ref || !S)
        return;
    FPartRefID = S->PartRefs()->IndexOf(Ref);
    FPartNo = Ref->PartNo();
    FPartID = Ref->PartNoStr();
    FPartName = Ref->Description();
    // Calculate reads this rate, so a line calculated before its part values are set has to be
    // calculated again.
    SetVATRate(Ref->VatRate());
}

// ---- Calculation -------------------------------------------------------------

void TJBillSchItem::CalculateBasic()
{
    // The base calculation has to come first, because the allocation then scales FCounsel or
    // FBasic in place. Scaling again without fresh amounts would cut the share twice.
    TExportingSchItem::CalculateBasic();
    if (FEntryAllocPercentage == Currency::FromPounds(100))
        return;
    // The percentage falls on the one amount that the kind of work carries. At an allocation of
    // 25, a basic amount of 200.00 becomes 50.00.
    if (WorkType() == ewtCounselAtts)
        FCounsel = PercentOf(FCounsel, FEntryAllocPercentage);
    else
        FBasic = PercentOf(FBasic, FEntryAllocPercentage);
}

void TJBillSchItem::Calculate()
{
    TExportingSchItem::Calculate();
    const TJBill* Bill = JBill();
    // A Court of Protection bill states each line's money to the penny, as
    // its workbook's table works each line out, so that its columns and
    // summaries are the sums of the lines it prints; and it claims no
    // success fee.
    const bool COP = Bill && Bill->JBillType() == jbtCOP;
    // Other bills keep their amounts to the ten-thousandth. The pence corrections below are added
    // outside this call, so rounding never swallows them.
    const auto Stated = [COP](Currency C) { return COP ? RoundMoney(C) : C; };
    // A lump sum takes precedence over time and rate. Otherwise the raw hourly rate, in
    // ten-thousandths, divided by 600000 gives pounds a minute. A rate of 201.00 is 2010000 raw,
    // so 3.35 a minute, and 7 minutes give 234500 raw, or 23.45.
    if (HasLumpSum())
        FPC = LumpSum();
    else
        FPC = Currency::FromRaw(
            static_cast<int64_t>(std::nearbyint(static_cast<double>(Rate().Raw()) / 600000.0 * Time() * 10000.0)));
    // The billed pence go in before the funding share and are cut by it, while the limited pence
    // are added after the share and reach FBasePC whole.
    FPC = Stated(FPC) + FBilledPence;

    // A line of an entry shared between lines is already its share of the
    // entry: its allocation percentage describes it and cuts nothing again.
    const double Share = FFundingPercentAllowed / 100.0;
    // At 80 percent allowed, profit costs of 23.45 give 18.76, and limited pence of -0.01 bring
    // that to 18.75. VAT and success fee are then worked on this corrected figure.
    FBasePC = Stated(Currency::FromDouble(FPC.ToDouble() * Share)) + FLimitedPence;

    const Currency VatRate = VATRate();
    // FNoSF sets only the percentage to zero, so success fee pence set on the line still count. A
    // Court of Protection bill drops the pence as well, in the lines below.
    const Currency SF = FNoSF || COP ? Currency() : FSFPercent;
    FVatOnBasePC = Stated(PercentOf(FBasePC, VatRate)) + FBilledVatPence;
    FSFOnBasePC = COP ? Currency() : PercentOf(FBasePC, SF) + FSFPence;
    FVatOnSFOnBasePC = COP ? Currency() : PercentOf(FSFOnBasePC, SFVatRate()) + FSFVatPence;
    // With base costs of 100.00, VAT on both at 20 percent and a success fee of 25 percent, the
    // parts are 100.00, 20.00, 25.00 and 5.00, in all 150.00.
    FTotalProfitCosts = FBasePC + FVatOnBasePC + FSFOnBasePC + FVatOnSFOnBasePC;

    const Currency CounselFee = Counsel();
    // The pence correction belongs to the calculated branch only. VAT recorded with counsel's fee
    // is taken as it stands, without rounding or correction.
    FVatOnBaseCounselFees =
        FCounselVatRecorded ? VATAmount() : Stated(PercentOf(CounselFee, VatRate)) + FCounselVatPence;
    FCounselSF = COP ? Currency() : PercentOf(CounselFee, SF) + FCounselSFPence;
    // The VAT is worked on the success fee with its pence already in it, so the order of these two
    // lines matters.
    FVatOnCounselSF = COP ? Currency() : PercentOf(FCounselSF, CounselSFVatRate());
    FTotalCounselFees = CounselFee + FVatOnBaseCounselFees + FCounselSF + FVatOnCounselSF;

    const Currency OtherVat = VatOnOtherDisbs();
    FTotalOtherDisbs = OtherVat + Disbursement();
    // FDisbTotal leaves out counsel's success fee, which FTotalDisbs below includes.
    // FTotalBaseCosts leaves out the premium, every success fee and all VAT.
    FDisbTotal = CounselFee + Disbursement() + FATEPremium;
    FTotalBaseCosts = FBasePC + CounselFee + Disbursement();

    FTotalVAT = FVatOnBasePC + FVatOnSFOnBasePC + FVatOnBaseCounselFees + FVatOnCounselSF + OtherVat;
    FTotalPC = FBasePC + FSFOnBasePC;
    FTotalDisbs = CounselFee + FCounselSF + Disbursement() + FATEPremium;
    // The three totals share no amount, so nothing is counted twice. The result also equals
    // FTotalProfitCosts, FTotalCounselFees, FTotalOtherDisbs and the premium added together, which
    // is a useful check when a column changes.
    FTotalCosts = FTotalPC + FTotalDisbs + FTotalVAT;
}

// Counsel's lines give zero here because their VAT is already in FVatOnBaseCounselFees, and
// FTotalVAT adds both figures.
Currency TJBillSchItem::VatOnOtherDisbs() const
{
    return WorkType() == ewtExpert || WorkType() == ewtDisb ? VATAmount() : Currency();
}

Currency TJBillSchItem::PCAlloc() const { return PercentOf(FPC, FEntryAllocPercentage); }

// ---- Texts -------------------------------------------------------------------

namespace {

// Both members point at string literals, so nothing is owned or freed. The texts must stay within
// Latin-1, as they are converted with fromLatin1.
struct TRoutineTexts
{
    const char* Single;
    const char* Plural;
};

} // namespace

// Gives an empty text when the line is not to be counted, which sends DescriptionRTF back to the
// line's own description. A count of 1 takes the singular and any other count, zero included, the
// plural, so 3 letters out give "3 Letters".
QString TJBillSchItem::RoutineCountText() const
{
    const TJBill* Bill = JBill();
    const bool COP = Bill && Bill->JBillType() == jbtCOP;
    TJBillSchedules* S = Schedules();
    const bool EmailsAsLetters = S && S->TreatEmailsAsLetters();
    QStringList Labels;
    TRoutineTexts Texts{};
    switch (RateClass()) {
    case rcTC:
        Labels = {QStringLiteral("Standard Telephone Calls")};
        Texts = {"Telephone Call", "Telephone Calls"};
        break;
    case rcLO:
    case rcEmail:
        Labels = {RateClass() == rcLO ? QStringLiteral("Standard Letters Out") : QStringLiteral("Standard Emails")};
        // With this setting letters out and e-mails get the same wording, while the label looked
        // for still follows the line's own class.
        if (EmailsAsLetters)
            Texts = COP ? TRoutineTexts{"Letter/Email", "Letters/Emails"} : TRoutineTexts{"Letter", "Letters"};
        else if (RateClass() == rcLO)
            Texts = {"Letter", "Letters"};
        else
            Texts = {"Email", "Emails"};
        break;
    case rcLI:
        Labels = {QStringLiteral("Standard Letters In")};
        Texts = {"Letter In", "Letters In"};
        break;
    case rcRLO:
        Labels = {QStringLiteral("COP Routine Letters"), QStringLiteral("Court of Protection Routine Letters")};
        Texts = COP ? TRoutineTexts{"Enclosure Letter/Email Out", "Enclosure Letters/Emails Out"}
                    : TRoutineTexts{"Enclosure Letter (COP)", "Enclosure Letters (COP)"};
        break;
    default:
        return {};
    }
    // An ungrouped line counts only if its description is exactly one of the stock labels,
    // ignoring case. A description that someone has worded differently is therefore kept.
    bool Counted = FGroupedRoutines;
    for (const QString& Label : Labels)
        Counted = Counted || Description().compare(Label, Qt::CaseInsensitive) == 0;
    if (!Counted)
        return {};
    return QString::number(FItemCount) + QLatin1Char(' ')
           + QString::fromLatin1(FItemCount == 1 ? Texts.Single : Texts.Plural);
}

// An activity code without a wording here gives an empty text, and the caller then uses the
// description.
QString TJBillSchItem::ShortFormText() const
{
    const QString Code = ActivityCode().toUpper();
    const int N = FShortFormCount;
    // The singular text already contains its "1", while the plural gets the number put in front.
    // C01 with a count of 3 gives "3 Personal Attendances".
    const auto Counted = [N](const char* One, const char* Many) {
        return N == 1 ? QString::fromLatin1(One) : QString::number(N) + QLatin1Char(' ') + QString::fromLatin1(Many);
    };
    if (Code == u"C01")
        return Counted("1 Personal Attendance", "Personal Attendances");
    if (Code == u"C02")
        return Counted("1 Timed Telephone Call", "Timed Telephone Calls");
    if (Code == u"C04")
        return Counted("1 Timed Letter", "Timed Letters");
    if (Code == u"C07")
        return QStringLiteral("Billable travel and waiting time");
    if (Code == u"C08")
        return Counted("1 Hearing Attendance", "Hearing Attendances");
    if (Code == u"C09")
        return QStringLiteral("Plan, Prepare, Draft, Review");
    if (Code == u"C10" || Code == u"C11") {
        // The name is plural only above 1. The check for an empty name has to stay ahead of the
        // access to its first character.
        QString Name = kr::DataTypeStr(DataType(), N > 1);
        if (!Name.isEmpty())
            Name[0] = Name[0].toUpper();
        return QString::number(N) + QLatin1Char(' ') + Name;
    }
    if (Code == u"C12")
        return QStringLiteral("Bill of Costs");
    return {};
}

QString TJBillSchItem::DescriptionRTF() const
{
    // A routine line never tries the short form, even when its counted text is empty and a short
    // form count is set. Each way out escapes its text once, so callers must not escape it again.
    if (IsRoutineClass(RateClass())) {
        const QString Counted = RoutineCountText();
        if (!Counted.isEmpty())
            return RTFEscape(Counted);
    } else if (FShortFormCount > 0) {
        const QString Text = ShortFormText();
        if (!Text.isEmpty())
            return RTFEscape(Text);
    }
    return RTFEscape(Description());
}

QString TJBillSchItem::DescriptionAlloc() const
{
    QString Text = DescriptionRTF();
    if (FEntryAllocPercentage == Currency::FromPounds(100))
        return Text;
    if (!Text.isEmpty())
        Text += QLatin1Char(' ');
    // The suffix is added after escaping, which is sound because digits, a point, brackets and a
    // percent sign have no special meaning in RTF. An allocation of 25 turns "3 Letters" into "3
    // Letters (25%)", and an empty description gives "(25%)" without a leading space.
    return Text + QLatin1Char('(') + PlainNumber(FEntryAllocPercentage) + QStringLiteral("%)");
}

// Zero stands for a line without an item number and prints nothing, whereas an entry number of
// zero is printed.
QString TJBillSchItem::ItemNoStr() const { return FItemNo == 0 ? QString() : QString::number(FItemNo); }
QString TJBillSchItem::EntryNoStr() const { return QString::number(FEntryNo); }
QString TJBillSchItem::EntryAllocPercentageStr() const { return PlainNumber(FEntryAllocPercentage); }

QString TJBillSchItem::EstimatedStr() const
{
    const TJBill* Bill = JBill();
    // The marker is left out only when a bill is found and asks for that, so an estimated line
    // without a bill still shows it.
    return Estimated() && !(Bill && Bill->DontExportEstimatedMarker()) ? QStringLiteral("E") : QString();
}

QString TJBillSchItem::Time_FractionalHoursStr() const
{
    if (Time() == 0)
        return {};
    // The time is in minutes, so 90 becomes 1.5 hours before the money pattern is applied.
    return MoneyText(Currency::FromDouble(Time_FractionalHours()));
}

QString TJBillSchItem::FundingPercentAllowedStr() const { return QString::number(FFundingPercentAllowed, 'f', 2); }
QString TJBillSchItem::SFPercentStr() const { return PlainNumber(FSFPercent); }
QString TJBillSchItem::ATEPremiumStr() const { return MoneyTextOrEmpty(FATEPremium); }
QString TJBillSchItem::BasePCStr() const { return MoneyTextOrEmpty(FBasePC); }
QString TJBillSchItem::DisbTotalStr() const { return MoneyTextOrEmpty(FDisbTotal); }
QString TJBillSchItem::CounselSFStr() const { return MoneyTextShowingZero(FCounselSF); }
QString TJBillSchItem::VatOnCounselSFStr() const { return MoneyTextShowingZero(FVatOnCounselSF); }
QString TJBillSchItem::PCStr() const { return PlainNumber(FPC); }
QString TJBillSchItem::PCAllocStr() const { return PlainNumber(PCAlloc()); }
QString TJBillSchItem::SFOnBasePCStr() const { return PlainNumber(FSFOnBasePC); }
QString TJBillSchItem::TotalBaseCostsStr() const { return PlainNumber(FTotalBaseCosts); }
QString TJBillSchItem::TotalCostsStr() const { return PlainNumber(FTotalCosts); }
QString TJBillSchItem::TotalCounselFeesStr() const { return PlainNumber(FTotalCounselFees); }
QString TJBillSchItem::TotalDisbsStr() const { return PlainNumber(FTotalDisbs); }
QString TJBillSchItem::TotalOtherDisbsStr() const { return PlainNumber(FTotalOtherDisbs); }
QString TJBillSchItem::TotalPCStr() const { return PlainNumber(FTotalPC); }
QString TJBillSchItem::TotalProfitCostsStr() const { return PlainNumber(FTotalProfitCosts); }
QString TJBillSchItem::TotalVATStr() const { return PlainNumber(FTotalVAT); }
QString TJBillSchItem::VatOnBaseCounselFeesStr() const { return PlainNumber(FVatOnBaseCounselFees); }
QString TJBillSchItem::VatOnBasePCStr() const { return PlainNumber(FVatOnBasePC); }
QString TJBillSchItem::VatOnSFOnBasePCStr() const { return PlainNumber(FVatOnSFOnBasePC); }

// ---- TJBillBudgetPhase -------------------------------------------------------

const TkrClassInfo& TJBillBudgetPhase::StaticClass()
{
    return kr::ClassInfoFor<TJBillBudgetPhase, TJBillSchItem>("TJBillBudgetPhase");
}
const TkrClassInfo& TJBillBudgetPhase::ClassType() const { return StaticClass(); }

// A positive result is an overspend. With 4000 before the budget, 7000 after it and a budget of
// 10000, counting all costs gives 1000, and counting only the later costs gives -3000. Without
// schedules the second way applies.
Currency TJBillBudgetPhase::Departure() const
{
    const TJBillSchedules* S = Schedules();
    if (S && S->BudgetCalcMode() == bcmAllCosts)
        return PreBudget() + FPostBudget - FBudgetAmount;
    return FPostBudget - FBudgetAmount;
}

QString TJBillBudgetPhase::BudgetAmountStr() const { return MoneyTextOrEmpty(FBudgetAmount); }
QString TJBillBudgetPhase::PreBudgetStr() const { return MoneyTextOrEmpty(PreBudget()); }
QString TJBillBudgetPhase::PostBudgetStr() const { return MoneyTextOrEmpty(FPostBudget); }
// A departure of zero is printed, while the other three columns leave a zero blank.
QString TJBillBudgetPhase::DepartureStr() const { return MoneyTextShowingZero(Departure()); }

// ---- TJBillSACItem -----------------------------------------------------------

const TkrClassInfo& TJBillSACItem::StaticClass()
{
    return kr::ClassInfoFor<TJBillSACItem, TJBillSchItem>("TJBillSACItem");
}
const TkrClassInfo& TJBillSACItem::ClassType() const { return StaticClass(); }

// The part and the counsel member are borrowed and must outlive the row. The part's VAT rate is
// read once, here, but its success fee is read at each call.
TJBillSACItem::TJBillSACItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList, TkrDataType DT,
                             TJBillPart* aPartRef, TJBillLTMItem* aCslLTM)
    : TJBillSchItem(aParent, aNaturalOrder, aParentList, DT), FPartRef(aPartRef), FCslLTM(aCslLTM)
{
    if (FPartRef)
        SetVATRate(FPartRef->VatRate());
}

QString TJBillSACItem::CounselInitials() const { return FCslLTM ? FCslLTM->ID() : QString(); }
Currency TJBillSACItem::SolicitorSFPercentage() const
{
    // The flag tells a percentage deliberately set to zero from one never set. Without a part the
    // result is zero, even if a percentage was set.
    return !FPartRef ? Currency() : (FHasSolicitorSF ? FSolicitorSF : FPartRef->SF());
}
QString TJBillSACItem::SolicitorSFPercentageStr() const
{
    // A percentage equal to the part's is printed in the part's own wording. One that differs is
    // formatted below, so 12.5 gives "12.5%" and zero gives nothing.
    if (!FPartRef || SolicitorSFPercentage() == FPartRef->SF())
        return FPartRef ? FPartRef->SFStr() : QString();
    const Currency Own = SolicitorSFPercentage();
    return Own.IsZero() ? QString() : QString::number(Own.ToDouble(), 'g', 15) + QLatin1Char('%');
}
Currency TJBillSACItem::CounselSFPercentage() const { return FCslLTM ? FCslLTM->CounselSF() : Currency(); }
QString TJBillSACItem::CounselSFPercentageStr() const { return FCslLTM ? FCslLTM->CounselSFStr() : QString(); }

// Each amount of the row is whole pence, so that the table's columns add
// up as printed. The solicitor's fee is worked on the share of the assessed
// profit costs its part recovers: the part's limitation holds that fee too,
// as the bill limits the part's profit costs with every success fee worked
// on them.
Currency TJBillSACItem::SolicitorSFAmount() const
{
    if (!FPartRef)
        return Currency();
    // A full share skips the conversion to floating point and keeps the lump sum exact. A lump sum
    // of 1000.00 at a share of 80 leaves 800.00, and a success fee of 25 percent on that is
    // 200.00.
    const Currency Allowed =
        FSFShare == 100.0 ? LumpSum() : Currency::FromDouble(LumpSum().ToDouble() * FSFShare / 100.0);
    return RoundMoney(PercentOf(Allowed, SolicitorSFPercentage()));
}

// The line must hold this fee and VAT unadjusted when this is called, since clearing the moved
// amounts forgets any earlier adjustment.
void TJBillSACItem::SetTarnwickFee(TExportingTotalsItem* Line, Currency Fee, Currency Vat)
{
    FTarnwickLine = Line;
    FTarnwickFee = Fee;
    FTarnwickVat = Vat;
    FTarnwickMoved = FTarnwickVatMoved = Currency();
}

void TJBillSACItem::TakeTarnwickFee()
{
    if (!FTarnwickLine)
        return;
    // Where the claim leaves the fee as the feed worked it, the line keeps it.
    const bool Limited = FSFShare != 100.0 || SolicitorSFAmount() != FTarnwickFee;
    // The VAT follows the fee: at a full share with an unchanged fee, a difference in VAT alone
    // moves nothing.
    const Currency Moved = Limited ? SolicitorSFAmount() - FTarnwickFee : Currency();
    const Currency VatMoved = Limited ? VatOnSolicitorSF() - FTarnwickVat : Currency();
    // The previous adjustment is taken back before the new one is added. With a fee of 250 taken
    // and 200 claimed, the first call gives 250 - 0 - 50 = 200 and the second 200 + 50 - 50 = 200.
    FTarnwickLine->SetSF(FTarnwickLine->SF() - FTarnwickMoved + Moved);
    FTarnwickLine->SetSFVat(FTarnwickLine->SFVat() - FTarnwickVatMoved + VatMoved);
    // These must be stored after the line is updated, because the update needs the old values.
    FTarnwickMoved = Moved;
    FTarnwickVatMoved = VatMoved;
}

// SFShare plays no part here, as it limits only the solicitor's profit costs.
Currency TJBillSACItem::CounselSFAmount() const
{
    return FCslLTM ? RoundMoney(PercentOf(Counsel(), FCslLTM->CounselSF())) : Currency();
}

// The VAT is worked on the fee already rounded to pence. A fee of 33.33 at 20 percent gives 6.666,
// stated as 6.67.
Currency TJBillSACItem::VatOnSolicitorSF() const { return RoundMoney(PercentOf(SolicitorSFAmount(), SFVatRate())); }
// The base method of this name is not virtual, so code holding the row as a TJBillSchItem reads
// the column stored by Calculate instead of this amount.
Currency TJBillSACItem::VatOnCounselSF() const { return RoundMoney(PercentOf(CounselSFAmount(), CounselSFVatRate())); }

Currency TJBillSACItem::TotalSF() const
{
    return SolicitorSFAmount() + CounselSFAmount() + VatOnSolicitorSF() + VatOnCounselSF();
}

QString TJBillSACItem::SolicitorSFAmountStr() const { return MoneyTextOrEmpty(SolicitorSFAmount()); }
QString TJBillSACItem::CounselSFAmountStr() const { return MoneyTextOrEmpty(CounselSFAmount()); }
QString TJBillSACItem::VatOnSolicitorSFStr() const { return MoneyTextOrEmpty(VatOnSolicitorSF()); }
QString TJBillSACItem::VatOnCounselSFStr() const { return MoneyTextOrEmpty(VatOnCounselSF()); }
QString TJBillSACItem::TotalSFStr() const { return MoneyTextOrEmpty(TotalSF()); }

// ---- TJBillLTMItem -----------------------------------------------------------

const TkrClassInfo& TJBillLTMItem::StaticClass()
{
    return kr::ClassInfoFor<TJBillLTMItem, TkrObj>("TJBillLTMItem");
}
const TkrClassInfo& TJBillLTMItem::ClassType() const { return StaticClass(); }

// Both dates are created here and stay for the member's whole life, so the methods below use them
// without a null check. An unknown date is an empty TkrDate, not a null pointer.
TJBillLTMItem::TJBillLTMItem(TGridObject* aParent)
    : TkrObj(aParent), FStartDate(std::make_unique<TkrDate>(this)), FEndDate(std::make_unique<TkrDate>(this))
{
}

// Defined here because the header only declares TkrDate, and destroying the owned dates needs the
// complete type.
TJBillLTMItem::~TJBillLTMItem() = default;

QString TJBillLTMItem::RateStr() const { return MoneyTextOrEmpty(FRate); }
QString TJBillLTMItem::BudgetedRateStr() const { return MoneyTextShowingZero(FBudgetedRate); }
QString TJBillLTMItem::CounselSFStr() const
{
    return FCounselSF.IsZero() ? QString() : PlainNumber(FCounselSF) + QLatin1Char('%');
}

QString TJBillLTMItem::RateFrom() const
{
    if (!FRateFrom.isEmpty())
        return FRateFrom;
    // A blank flag hides its date even where the date itself is filled in. One usable end gives
    // "From" or "To" with that date, and none gives an empty text.
    const bool Start = !FBlankStartDate && !FStartDate->IsEmptyDate();
    const bool End = !FBlankEndDate && !FEndDate->IsEmptyDate();
    if (Start && End)
        return FStartDate->DateStr() + QStringLiteral(" to ") + FEndDate->DateStr();
    if (Start)
        return QStringLiteral("From ") + FStartDate->DateStr();
    if (End)
        return QStringLiteral("To ") + FEndDate->DateStr();
    return {};
}

// The period, budgeted rate, notes and order numbers are not compared, so members that differ only
// in those count as the same.
bool TJBillLTMItem::IsSameAs(const TJBillLTMItem& Other) const
{
    const auto Same = [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; };
    return Same(FID, Other.FID) && Same(FName, Other.FName) && Same(FStatus, Other.FStatus)
           && Same(FGrade, Other.FGrade) && Same(FFurtherInfo, Other.FFurtherInfo) && FRate == Other.FRate
           && FCounselSF == Other.FCounselSF;
}

// An empty part date leaves the member's own date as it was and only sets the flag. Neither branch
// clears a flag, so an end once marked blank stays blank until its setter is called.
void TJBillLTMItem::PeriodFromPart(const TkrDate* PartStart, const TkrDate* PartEnd)
{
    if (!PartStart || PartStart->IsEmptyDate())
        FBlankStartDate = true;
    else
        FStartDate->Assign(PartStart);
    if (!PartEnd || PartEnd->IsEmptyDate())
        FBlankEndDate = true;
    else
        FEndDate->Assign(PartEnd);
}

void TJBillLTMItem::WidenPeriod(const TkrDate* PartStart, const TkrDate* PartEnd)
{
    // An empty date of the member means an open end, which no part can narrow. An empty part date
    // is ignored here, unlike in PeriodFromPart. A member running from March to June, widened by a
    // part from February to May, runs from February to June.
    if (FStartDate->IsEmptyDate())
        FBlankStartDate = true;
    else if (PartStart && !PartStart->IsEmptyDate() && PartStart->EarliestDate() < FStartDate->EarliestDate())
        FStartDate->Assign(PartStart);
    if (FEndDate->IsEmptyDate())
        FBlankEndDate = true;
    else if (PartEnd && !PartEnd->IsEmptyDate() && PartEnd->LatestDate() > FEndDate->LatestDate())
        FEndDate->Assign(PartEnd);
}

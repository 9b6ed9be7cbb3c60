/*
 * Makes the success-fee, rate and phase lines of an exported bill and answers the fields a
 * template asks of them by name. Figures are stored first and printed later: a success-fee line
 * takes settings and claim figures and derives its amount and VAT from them, while a phase line
 * calculates three sub-parts and copies their sums into itself. In TranslateDataObj each class
 * tests its own field names and hands the rest to its base class, so a derived class can replace a
 * base field. Lines find the part or bill they belong to by climbing their parents.
 * RegisterBillLineClasses has to run before the lines can be made by class name.
 */
#include "export/billmodel/exportingbilllines.h"

#include <array>

#include "core/framework/classinfo.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/moneyhelpers.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "export/billmodel/exportingbillhelpers.h"
#include "export/model/exportingdocument.h"
#include "export/model/exportingpart.h"
#include "export/model/exportingschitem.h"
#include "core/framework/textconvert.h"
#include "core/model/workhub.h"
#include "export/billmodel/exportingbillhelpers.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/billmodel/partyworklines.h"
#include "core/framework/tokens.h"
#include "export/model/exportingtemplate.h"
#include "export/options/billexportoptions.h"
#include "export/options/exportphrase.h"
#include "reference/codetables/phasetaskactivity.h"

namespace {

// The export part among Ob's owners (Ob itself excluded).
TExportingPart* LinesOwningExportPart(const TGridObject* Ob)
{
    // The climb starts at the parent, so an object that is itself an export part gets the part
    // around it, not itself. A null Ob, or one with no export part above it, gives null.
    for (TGridObject* P = Ob ? Ob->Parent() : nullptr; P; P = P->Parent())
        if (auto* Part = dynamic_cast<TExportingPart*>(P))
            return Part;
    return nullptr;
}

} // namespace

// TExportingSuccessFee

const TkrClassInfo& TExportingSuccessFee::StaticClass()
{
    // The class info ties this class to its direct base under a name; the name string and both
    // template arguments must change together if the class is renamed or given another base.
    return kr::ClassInfoFor<TExportingSuccessFee, TExportingBillSchItem>("TExportingSuccessFee");
}
const TkrClassInfo& TExportingSuccessFee::ClassType() const { return StaticClass(); }

TExportingSuccessFee::TExportingSuccessFee(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList,
                                           TkrDataType DT)
    : TExportingBillSchItem(aParent, aNaturalOrder, aParentList, DT)
{
}

// Takes over the outcome of a claim worked out elsewhere: the uncapped fee and the claimed fee are
// kept apart, so that both can be printed. FSFOn is also written by ApplySuccessFeeSettings, so
// whichever of the two runs last decides the base shown.
void TExportingSuccessFee::SetClaimFigures(const TClaimFigures& Figures)
{
    FSFOn = Figures.Base;
    FSFUncapped = Figures.Uncapped;
    FClaimedFee = Figures.Fee;
    FClaimedVat = Figures.VAT;
    // The null argument picks the overload that works out the success fee rather than the bill
    // line's own Calculate(). The call is virtual and must follow the assignments above, as it
    // reads the claimed fee and VAT.
    Calculate(nullptr);
}

// Both results depend on FEnabled. With a claimed fee of 250.00 and VAT of 50.00, an enabled line
// gets exactly these and a disabled one gets zero for both, while the claimed figures stay stored
// for a later calculation.
void TExportingSuccessFee::Calculate(TExportingPart*)
{
    CalculateSFAmount();
    CalculateSFVat();
}

// Stores without recalculating: after Enabled changes, FSFAmount and FSFVat keep their former
// values until Calculate(TExportingPart*) or SetClaimFigures runs.
void TExportingSuccessFee::ApplySuccessFeeSettings(const TSuccessFeeLineSettings& Settings)
{
    FEnabled = Settings.Enabled;
    FSFPercentage = Settings.Percentage;
    FSFOn = Settings.SFOn;
    FDifferentVatRate = Settings.DifferentVatRate;
}

// The counterpart of ApplySuccessFeeSettings. A setting added to one must be added to the other,
// or it is lost when settings are read from one line and applied to another.
TSuccessFeeLineSettings TExportingSuccessFee::SuccessFeeSettings() const
{
    TSuccessFeeLineSettings S;
    S.Enabled = FEnabled;
    S.Percentage = FSFPercentage;
    S.SFOn = FSFOn;
    S.DifferentVatRate = FDifferentVatRate;
    return S;
}

QString TExportingSuccessFee::VatRateIfMultiStr(const QString& Format) const
{
    // A fee with a VAT rate of its own prints that rate without asking the base class, which
    // otherwise decides whether a rate is shown.
    return FDifferentVatRate ? FormatNumberPattern(VATRate(), Format) : TExportingBillSchItem::VatRateIfMultiStr(Format);
}

// Field names are compared exactly, upper case included. The names tested here are caught before
// the bill line sees them, so AMOUNT and VAT on a success-fee line mean the fee and its VAT, not
// the amounts of an ordinary line.
TDataAnswer TExportingSuccessFee::TranslateDataObj(TExportingTemplate* T, const QString& PreText,
                                                   const QString& PostText, const QString& Obj, const QString& Field,
                                                   const QString& Format)
{
    auto F = [&](const char* Name) { return Field == QLatin1String(Name); };
    auto Money = [&](Currency V) { return TDataAnswer::RTF(FormatMoneyPattern(V, Format, 0)); };
    // The counsel names are synonyms here: the solicitor's and counsel's lines share this routine,
    // so either set of names works on both.
    if (F("AMOUNT") || F("COUNSELAMOUNT") || F("COUNSELSFAMOUNT"))
        return Money(FSFAmount);
    if (F("COUNSELSFVAT") || F("VAT") || F("VATAMOUNT"))
        return Money(FSFVat);
    if (F("PERCENTAGE"))
        return TDataAnswer::RTF(FormatNumberPattern(FSFPercentage, Format));
    if (F("SUCCESSFEEON"))
        return Money(FSFOn);
    if (F("VATRATEIFMULTI"))
        return TDataAnswer::RTF(VatRateIfMultiStr(Format));
    return TExportingBillSchItem::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

// TExportingSolicitorSuccessFee

const TkrClassInfo& TExportingSolicitorSuccessFee::StaticClass()
{
    return kr::ClassInfoFor<TExportingSolicitorSuccessFee, TExportingSuccessFee>("TExportingSolicitorSuccessFee");
}
const TkrClassInfo& TExportingSolicitorSuccessFee::ClassType() const { return StaticClass(); }

TExportingSolicitorSuccessFee::TExportingSolicitorSuccessFee(TGridObject* aParent, int32_t aNaturalOrder,
                                                             TGridList* aParentList, TkrDataType DT)
    : TExportingSuccessFee(aParent, aNaturalOrder, aParentList, DT),
      FDisbursements(std::make_unique<TExportingList>(this))
{
}

// Defined here because destroying the owned list needs the complete TExportingList type, which the
// header only declares ahead.
TExportingSolicitorSuccessFee::~TExportingSolicitorSuccessFee() = default;

// Adds to the list without emptying it, so a second call with the same disbursements doubles the
// lines. A null list leaves everything as it was.
void TExportingSolicitorSuccessFee::AddDisbursements(TDisbursementList* Lst, Currency VatRate)
{
    if (!Lst)
        return;
    TExportingDocument* Document = ExportingDocument();
    // Asked for once, ahead of the loop, so that the lines share one number. Moving it into the
    // loop would ask for a number per disbursement. A line outside any document uses 0.
    const int32_t N = Document ? Document->NextConsecutiveNumber() : 0;
    for (int i = 0; i < Lst->Count(); ++i) {
        // Items of another class are skipped along with blank and non-exported disbursements. Of
        // three disbursements with the second one blank, two lines result, both numbered N.
        auto* D = dynamic_cast<TDisbursement*>(Lst->GetItem(i));
        if (!D || D->IsBlank() || !D->Exporting())
            continue;
        // The list owns the new line and the returned pointer only borrows it. The success fee is
        // the line's parent, so a climb from the disbursement line passes through the fee to its
        // part and document.
        auto* Line = FDisbursements->Append(
            std::make_unique<TExportingBillSchItem>(this, N, FDisbursements.get(), dtSuccessFeeDisbs));
        Line->AddDisbursementValues(dtSuccessFeeDisbs, D, true);
        // Rate and VAT are set after AddDisbursementValues so that they have the last word. The
        // VAT is copied from the disbursement and not worked out from VatRate, so the two need not
        // agree arithmetically.
        Line->SetVATRate(VatRate);
        Line->SetVATAmount(D->VAT());
    }
}

TGridList* TExportingSolicitorSuccessFee::SuccessFeeDisbursements() const { return FDisbursements.get(); }

// Gives an empty text in three cases: the fee is not limited, the asker is not a template (null
// included), or the options hold no phrase for it.
QString TExportingSolicitorSuccessFee::SFLimit(TGridObject* t) const
{
    if (!FLimit || !dynamic_cast<TExportingTemplate*>(t))
        return {};
    TExportPhrase* Phrase = BillExportOptions().SFLimit();
    if (!Phrase)
        return {};
    TkrObjTokenData Data(const_cast<TExportingSolicitorSuccessFee*>(this));
    // The static cast relies on the dynamic cast above having succeeded with the same pointer.
    // Data lives on the stack and lasts only for this evaluation.
    return EvaluatePhrase(static_cast<TExportingTemplate*>(t), Phrase, &Data);
}

TDataAnswer TExportingSolicitorSuccessFee::TranslateDataObj(TExportingTemplate* T, const QString& PreText,
                                                            const QString& PostText, const QString& Obj,
                                                            const QString& Field, const QString& Format)
{
    auto F = [&](const char* Name) { return Field == QLatin1String(Name); };
    auto Money = [&](Currency V) { return TDataAnswer::RTF(FormatMoneyPattern(V, Format, 0)); };
    if (F("DAMAGES"))
        return Money(FDamages);
    if (F("LIMITPERCENTAGE"))
        return Money(FLimitPercentage);
    if (F("SFLIMIT"))
        return TDataAnswer::RTF(SFLimit(T));
    // The fee before the damages cap. With an uncapped fee of 1,000.00 and a claimed fee of
    // 750.00, this field prints 1,000.00 while AMOUNT prints 750.00; a disabled line prints zero
    // for both.
    if (F("UNLIMITEDAMOUNT"))
        return Money(ActualSuccessFee());
    return TExportingSuccessFee::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

// The base part has to be called, or the enabled flag, percentage, base amount and VAT choice
// would keep their old values. As in the base class, nothing is recalculated.
void TExportingSolicitorSuccessFee::ApplySuccessFeeSettings(const TSuccessFeeLineSettings& Settings)
{
    TExportingSuccessFee::ApplySuccessFeeSettings(Settings);
    FLimit = Settings.Limit;
    FLimitPercentage = Settings.LimitPercentage;
    FDamages = Settings.Damages;
    FCosts = Settings.Costs;
    FFee = Settings.Fee;
}

TSuccessFeeLineSettings TExportingSolicitorSuccessFee::SuccessFeeSettings() const
{
    // Starts from the base class's settings and adds the five that only a solicitor's fee has, so
    // the result can be passed whole to ApplySuccessFeeSettings of another line.
    TSuccessFeeLineSettings S = TExportingSuccessFee::SuccessFeeSettings();
    S.Limit = FLimit;
    S.LimitPercentage = FLimitPercentage;
    S.Damages = FDamages;
    S.Costs = FCosts;
    S.Fee = FFee;
    return S;
}

// TExportingCounselSuccessFee

const TkrClassInfo& TExportingCounselSuccessFee::StaticClass()
{
    return kr::ClassInfoFor<TExportingCounselSuccessFee, TExportingSuccessFee>("TExportingCounselSuccessFee");
}
const TkrClassInfo& TExportingCounselSuccessFee::ClassType() const { return StaticClass(); }

TExportingCounselSuccessFee::TExportingCounselSuccessFee(TGridObject* aParent, int32_t aNaturalOrder,
                                                         TGridList* aParentList, TkrDataType DT)
    : TExportingSuccessFee(aParent, aNaturalOrder, aParentList, DT)
{
}

// TExportingRatesItem

const TkrClassInfo& TExportingRatesItem::StaticClass()
{
    return kr::ClassInfoFor<TExportingRatesItem, TExportingSchItem>("TExportingRatesItem");
}
const TkrClassInfo& TExportingRatesItem::ClassType() const { return StaticClass(); }

TExportingRatesItem::TExportingRatesItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList,
                                         TkrDataType DT)
    : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT)
{
}

TDataAnswer TExportingRatesItem::TranslateDataObj(TExportingTemplate* T, const QString& PreText,
                                                  const QString& PostText, const QString& Obj,
                                                  const QString& Field, const QString& Format)
{
    // A part number is a formatted integer and goes out as plain text, unlike the RTF answers of
    // the other lines.
    if (Field == QLatin1String("RATESFROMPART"))
        return TDataAnswer::Plain(FormatIntegerPattern(FRatesFromPart, Format));
    return TExportingSchItem::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

// TExportingRatesCatItem

const TkrClassInfo& TExportingRatesCatItem::StaticClass()
{
    return kr::ClassInfoFor<TExportingRatesCatItem, TExportingSchItem>("TExportingRatesCatItem");
}
const TkrClassInfo& TExportingRatesCatItem::ClassType() const { return StaticClass(); }

TExportingRatesCatItem::TExportingRatesCatItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList,
                                               TkrDataType DT)
    : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT), FItems(std::make_unique<TExportingList>(this))
{
}

TExportingRatesCatItem::~TExportingRatesCatItem() = default;

// The same list that Items() gives, under the type the category-line interface works with; the
// line keeps ownership.
TGridList* TExportingRatesCatItem::RateItems() const { return FItems.get(); }

TExportingPart* TExportingRatesCatItem::ExportingPart() const { return LinesOwningExportPart(this); }

TExportingBillPart* TExportingRatesCatItem::GetOwnerPart() const { return kr::billmodel::OwningBillPart(this); }

// Answers two fields that differ only in when they are blank: the non-default one prints nothing
// if the category has no non-default name, and otherwise both print the same name.
TDataAnswer TExportingRatesCatItem::TranslateDataObj(TExportingTemplate* T, const QString& PreText,
                                                     const QString& PostText, const QString& Obj,
                                                     const QString& Field, const QString& Format)
{
    const bool Rates = Field == QLatin1String("CATEGORYRATESNAME");
    const bool NonDefault = Field == QLatin1String("CATEGORYRATESNAMENONDEFAULT");
    if (!Rates && !NonDefault)
        return TExportingSchItem::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
    // The non-default name serves only as a test here; the text printed is chosen below by the
    // bill's setting.
    if (NonDefault && CategoryNameNonDefault(QString()).isEmpty())
        return TDataAnswer::RTF(QString());
    QString Name = CategoryName();
    // The bill chooses which of a category's three names its rates are listed under. With
    // cdiDescription2 the second name is printed, with cdiDescription3 the third; any other
    // setting, or a line outside a bill, leaves the first.
    if (TExportingBill* EB = kr::billmodel::OwningExportingBill(this)) {
        if (EB->CategoryDescriptionRates() == cdiDescription2)
            Name = CategoryName2();
        else if (EB->CategoryDescriptionRates() == cdiDescription3)
            Name = CategoryName3();
    }
    // Escaped with or without a bill: a category's name is data text.
    return TDataAnswer::RTF(RTFEscape(Name, Format));
}

// TExportingBillPhase

const TkrClassInfo& TExportingBillPhase::StaticClass()
{
    return kr::ClassInfoFor<TExportingBillPhase, TExportingSchItem>("TExportingBillPhase");
}
const TkrClassInfo& TExportingBillPhase::ClassType() const { return StaticClass(); }

// The three sub-parts are made at once with the phase as parent and are never replaced, so the
// other methods use them without a null test. A climb from work inside a sub-part meets that
// sub-part before the phase and the bill part that holds it.
TExportingBillPhase::TExportingBillPhase(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList,
                                         TkrDataType DT)
    : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT),
      FIncurredPart(std::make_unique<TExportingBillPart>(this)),
      FAnticipatedPart(std::make_unique<TExportingBillPart>(this)),
      FNonBudgetedPart(std::make_unique<TExportingBillPart>(this))
{
}

// Destroys the three owned sub-parts, which needs the complete TExportingBillPart type included
// above; the header only declares it ahead.
TExportingBillPhase::~TExportingBillPhase() = default;

void TExportingBillPhase::AddPhaseProfit(bool CLS, Currency Profit, Currency Vat)
{
    if (CLS) {
        FTotalProfitCLS += Profit;
        FTotalProfitCLSVAT += Vat;
        FActualProfitCLS += Profit;
        FActualProfitCLSVAT += Vat;
    } else {
        FTotalProfitIP += Profit;
        FTotalProfitIPVAT += Vat;
        FActualProfitIP += Profit;
        FActualProfitIPVAT += Vat;
    }
}

// Touches only the other-disbursements figures; expert and counsel totals come from SumParts or
// the setters. As with profit, what is added here lasts until the next SumParts.
void TExportingBillPhase::AddPhaseOtherDisbs(bool CLS, Currency Amount, Currency Vat)
{
    if (CLS) {
        FTotalOtherDisbsCLS += Amount;
        FTotalOtherDisbsCLSVAT += Vat;
    } else {
        FTotalOtherDisbsIP += Amount;
        FTotalOtherDisbsIPVAT += Vat;
    }
}

// Climbs from the phase to the part that holds it; the sub-parts are below the phase, so they are
// never the answer.
TExportingPart* TExportingBillPhase::ExportingPart() const { return LinesOwningExportPart(this); }

// A phase stands in its part's list of phases: the part owns the list.
TExportingBillPart* TExportingBillPhase::GetOwnerPart() const { return kr::billmodel::OwningBillPart(this); }

Currency TExportingBillPhase::TotalDisbsCLS() const
{
    return FTotalOtherDisbsCLS + FTotalExpertCLS + FTotalLeadingCounselCLS + FTotalJuniorCounselCLS;
}

Currency TExportingBillPhase::TotalDisbsIP() const
{
    return FTotalOtherDisbsIP + FTotalExpertIP + FTotalLeadingCounselIP + FTotalJuniorCounselIP;
}

// Covers the VAT on profit as well as on the four disbursement kinds. It reads the VAT of the
// total profit, not of the actual profit.
Currency TExportingBillPhase::TotalVatCLS() const
{
    return FTotalProfitCLSVAT + FTotalOtherDisbsCLSVAT + FTotalExpertCLSVAT + FTotalLeadingCounselCLSVAT +
           FTotalJuniorCounselCLSVAT;
}

Currency TExportingBillPhase::TotalVatIP() const
{
    return FTotalProfitIPVAT + FTotalOtherDisbsIPVAT + FTotalExpertIPVAT + FTotalLeadingCounselIPVAT +
           FTotalJuniorCounselIPVAT;
}

bool TExportingBillPhase::BlankAnyPeriod(TBlankKind Kind, bool CLS) const
{
    // Fixes the kind and funding and runs over the periods. The last index of FBlank is 1 for CLS
    // and 0 for IP, here and wherever the array is used.
    for (int P = 0; P < bpPeriodCount; ++P)
        if (FBlank[Kind][P][CLS ? 1 : 0])
            return true;
    return false;
}

bool TExportingBillPhase::BlankCLSSchAnyPeriod(TBlankKind Kind) const
{
    for (int P = 0; P < bpPeriodCount; ++P)
        if (FBlankCLSSch[Kind][P])
            return true;
    return false;
}

// True if one cell of any kind in any period is blank: a sum that includes an unknown amount is
// itself unknown, so a single blank marks the whole total.
bool TExportingBillPhase::BlankTotalDisbsCLS() const
{
    for (int K = 0; K < bkKindCount; ++K)
        if (BlankAnyPeriod(static_cast<TBlankKind>(K), true))
            return true;
    return false;
}

bool TExportingBillPhase::BlankTotalDisbsIP() const
{
    for (int K = 0; K < bkKindCount; ++K)
        if (BlankAnyPeriod(static_cast<TBlankKind>(K), false))
            return true;
    return false;
}

// Fixes the period and runs over the kinds, the other way round from BlankAnyPeriod. A blank
// expert fee in the incurred part therefore does not make the anticipated period blank.
bool TExportingBillPhase::HasBlankDisbs(TBlankPeriod Period, bool CLS) const
{
    for (int K = 0; K < bkKindCount; ++K)
        if (FBlank[K][Period][CLS ? 1 : 0])
            return true;
    return false;
}

bool TExportingBillPhase::HasIncurredWork(bool CheckProcs) const { return FIncurredPart->HasWork(CheckProcs); }
bool TExportingBillPhase::HasAnticipatedWork(bool CheckProcs) const { return FAnticipatedPart->HasWork(CheckProcs); }
bool TExportingBillPhase::HasNonBudgetedWork(bool CheckProcs) const { return FNonBudgetedPart->HasWork(CheckProcs); }
bool TExportingBillPhase::HasWork(bool CheckProcs) const
{
    // Asks the sub-parts in turn and stops at the first with work; CheckProcs is passed on
    // unchanged to each.
    return HasIncurredWork(CheckProcs) || HasAnticipatedWork(CheckProcs) || HasNonBudgetedWork(CheckProcs);
}

// Merges one sub-part's blank flags into the column of its period. Flags are only raised, never
// lowered, so one that was set stays set through later calculations even if the part no longer
// reports a blank.
void TExportingBillPhase::TakeBlankFlags(const TExportingPart* Part, TBlankPeriod Period)
{
    auto Set = [&](TBlankKind K, bool CLS, bool Flag) {
        if (Flag)
            FBlank[K][Period][CLS ? 1 : 0] = true;
    };
    Set(bkTotalExpert, true, Part->BlankTotalExpertCLS());
    Set(bkTotalExpert, false, Part->BlankTotalExpertIP());
    Set(bkOtherDisbs, true, Part->BlankOtherDisbsCLS());
    Set(bkOtherDisbs, false, Part->BlankOtherDisbsIP());
    Set(bkLeadingCounsel, true, Part->BlankLeadingCounselCLS());
    Set(bkLeadingCounsel, false, Part->BlankLeadingCounselIP());
    Set(bkJuniorCounsel, true, Part->BlankJuniorCounselCLS());
    Set(bkJuniorCounsel, false, Part->BlankJuniorCounselIP());
    // The schedule flags have no funding index, since they concern CLS alone, so they go into an
    // array of their own.
    if (Part->BlankCLSSchTotalExpert())
        FBlankCLSSch[bkTotalExpert][Period] = true;
    if (Part->BlankCLSSchOtherDisbs())
        FBlankCLSSch[bkOtherDisbs][Period] = true;
    if (Part->BlankCLSSchLeadingCounsel())
        FBlankCLSSch[bkLeadingCounsel][Period] = true;
    if (Part->BlankCLSSchJuniorCounsel())
        FBlankCLSSch[bkJuniorCounsel][Period] = true;
}

// The sub-parts must be calculated before their totals are read. Whatever they add to the phase's
// totals while calculating is replaced by SumParts, so it is not counted twice.
void TExportingBillPhase::Calculate()
{
    const std::array<TExportingBillPart*, 3> Parts = {FIncurredPart.get(), FAnticipatedPart.get(),
                                                      FNonBudgetedPart.get()};
    for (TExportingBillPart* P : Parts)
        P->Calculate();
    SumParts();
}

// Assigns every total afresh, so it can be repeated without doubling the money and also discards
// values put in by the setters for these fields. The budget is not a sum of the parts and is left
// alone.
void TExportingBillPhase::SumParts()
{
    const std::array<TExportingBillPart*, 3> Parts = {FIncurredPart.get(), FAnticipatedPart.get(),
                                                      FNonBudgetedPart.get()};
    // Calls one getter on each of the three sub-parts and adds the results: 100.00 incurred, 50.00
    // anticipated and nothing non-budgeted make 150.00. The getter is a generic parameter because
    // some belong to TExportingPart and others to TExportingBillPart.
    auto Sum = [&](auto Getter) {
        Currency Total;
        for (TExportingBillPart* P : Parts)
            Total += (P->*Getter)();
        return Total;
    };
    FTotalProfitCLS = Sum(&TExportingPart::TotalProfitCLS);
    FTotalProfitCLSVAT = Sum(&TExportingPart::TotalProfitCLSVat);
    FActualProfitCLS = Sum(&TExportingPart::ActualProfitCLS);
    FActualProfitCLSVAT = Sum(&TExportingPart::ActualProfitCLSVat);
    FTotalProfitIP = Sum(&TExportingPart::TotalProfitIP);
    FTotalProfitIPVAT = Sum(&TExportingPart::TotalProfitIPVat);
    FActualProfitIP = Sum(&TExportingPart::ActualProfitIP);
    FActualProfitIPVAT = Sum(&TExportingPart::ActualProfitIPVat);
    FTotalOtherDisbsCLS = Sum(&TExportingPart::TotalOtherDisbsCLS);
    FTotalOtherDisbsCLSVAT = Sum(&TExportingPart::TotalOtherDisbsCLSVat);
    FTotalOtherDisbsIP = Sum(&TExportingPart::TotalOtherDisbsIP);
    FTotalOtherDisbsIPVAT = Sum(&TExportingPart::TotalOtherDisbsIPVat);
    FTotalExpertCLS = Sum(&TExportingPart::TotalExpertCLS);
    FTotalExpertCLSVAT = Sum(&TExportingPart::TotalExpertCLSVat);
    FTotalExpertIP = Sum(&TExportingPart::TotalExpertIP);
    FTotalExpertIPVAT = Sum(&TExportingPart::TotalExpertIPVat);
    FTotalLeadingCounselCLS = Sum(&TExportingPart::TotalLeadingCounselCLS);
    FTotalLeadingCounselCLSVAT = Sum(&TExportingPart::TotalLeadingCounselCLSVat);
    FTotalLeadingCounselIP = Sum(&TExportingPart::TotalLeadingCounselIP);
    FTotalLeadingCounselIPVAT = Sum(&TExportingPart::TotalLeadingCounselIPVat);
    FTotalJuniorCounselCLS = Sum(&TExportingPart::TotalJuniorCounselCLS);
    FTotalJuniorCounselCLSVAT = Sum(&TExportingPart::TotalJuniorCounselCLSVat);
    FTotalJuniorCounselIP = Sum(&TExportingPart::TotalJuniorCounselIP);
    FTotalJuniorCounselIPVAT = Sum(&TExportingPart::TotalJuniorCounselIPVat);
    FProfitForSuccessFee = Sum(&TExportingPart::ProfitForSuccessFee);
    FCostsProfitForSuccessFee = Sum(&TExportingPart::CostsProfitForSuccessFee);
    // From here the getters belong to the bill part's own class, which is why the array holds
    // TExportingBillPart pointers and not the base type.
    FTotalCore = Sum(&TExportingBillPart::TotalCore);
    FCoreVat = Sum(&TExportingBillPart::CoreVat);
    FTotalAdv = Sum(&TExportingBillPart::TotalAdv);
    FAdvVat = Sum(&TExportingBillPart::AdvVat);
    FTotalEnh = Sum(&TExportingBillPart::TotalEnh);
    FEnhVat = Sum(&TExportingBillPart::EnhVat);
    FFAS = Sum(&TExportingBillPart::FAS);
    // Each part must be paired with its own period, because the period chooses the column that the
    // blank flags go into.
    TakeBlankFlags(FIncurredPart.get(), bpIncurred);
    TakeBlankFlags(FAnticipatedPart.get(), bpAnticipated);
    TakeBlankFlags(FNonBudgetedPart.get(), bpNonBudgeted);
}

QString TExportingBillPhase::PhaseName() const
{
    // A description on the line wins over the standard name. Only without one is the name looked
    // up from the phase id, and only then is the global WorkUI needed.
    if (!Description().isEmpty())
        return Description();
    return kr::PhaseStr(FPhaseID, WorkUI->CodingBill(), kr::ptaCurrentMode, true);
}

// The mark replaces the figure only if the phase is in a document, the document marks blanks and
// the total is flagged blank. Otherwise the value is printed as money, even when it is incomplete
// because of a blank. Padding has no effect on the mark.
QString TExportingBillPhase::Marked(bool Blank, Currency Value, const QString& Format, int Padding) const
{
    TExportingDocument* Doc = ExportingDocument();
    if (Doc && Doc->BlankDisbMark() && Blank)
        return kr::exportmodel::BlankDisbMarkText;
    return FormatMoneyPattern(Value, Format, Padding);
}

QString TExportingBillPhase::TotalDisbsCLSStrF(const QString& Format, int Padding) const
{
    return Marked(BlankTotalDisbsCLS(), TotalDisbsCLS(), Format, Padding);
}
QString TExportingBillPhase::TotalDisbsIPStrF(const QString& Format, int Padding) const
{
    return Marked(BlankTotalDisbsIP(), TotalDisbsIP(), Format, Padding);
}
QString TExportingBillPhase::TotalProfitAndDisbsCLSStrF(const QString& Format, int Padding) const
{
    // Profit is never blank, but it is added to the disbursements here, so a blank disbursement
    // hides the combined figure too.
    return Marked(BlankTotalDisbsCLS(), TotalProfitAndDisbsCLS(), Format, Padding);
}
QString TExportingBillPhase::TotalProfitAndDisbsIPStrF(const QString& Format, int Padding) const
{
    return Marked(BlankTotalDisbsIP(), TotalProfitAndDisbsIP(), Format, Padding);
}
QString TExportingBillPhase::VatTotalCLSStrF(const QString& Format, int Padding) const
{
    // VAT on a blank disbursement is as unknown as its amount, so the VAT total follows the
    // disbursement flags although it also includes VAT on profit.
    return Marked(BlankTotalDisbsCLS(), TotalVatCLS(), Format, Padding);
}
QString TExportingBillPhase::VatTotalIPStrF(const QString& Format, int Padding) const
{
    return Marked(BlankTotalDisbsIP(), TotalVatIP(), Format, Padding);
}

TDataAnswer TExportingBillPhase::TranslateDataObj(TExportingTemplate* T, const QString& PreText,
                                                  const QString& PostText, const QString& Obj, const QString& Field,
                                                  const QString& Format)
{
    auto F = [&](const char* Name) { return Field == QLatin1String(Name); };
    auto R = [](const QString& Text) { return TDataAnswer::RTF(Text); };
    if (F("BUDGET"))
        return R(FormatMoneyPattern(FBudget, Format, 0));
    // Names and part numbers are data text and may hold backslashes or braces, which RTF would
    // read as control characters, so they are escaped. The money texts below go out as formatted.
    if (F("PHASENAME"))
        return R(RTFEscape(PhaseName(), Format));
    if (F("SUBPARTNO"))
        return R(RTFEscape(FSubPartNo, Format));
    // Profit alone has no disbursement in it and so prints as a figure even where the combined
    // total shows the blank mark.
    if (F("TOTALPROFITCLS"))
        return R(FormatMoneyPattern(FTotalProfitCLS, Format, 0));
    if (F("TOTALPROFITIP"))
        return R(FormatMoneyPattern(FTotalProfitIP, Format, 0));
    if (F("TOTALPROFITANDDISBSCLS"))
        return R(TotalProfitAndDisbsCLSStrF(Format, 0));
    if (F("TOTALPROFITANDDISBSIP"))
        return R(TotalProfitAndDisbsIPStrF(Format, 0));
    if (F("TOTALVATCLS"))
        return R(VatTotalCLSStrF(Format, 0));
    if (F("TOTALVATIP"))
        return R(VatTotalIPStrF(Format, 0));
    if (F("TOTALDISBSCLS"))
        return R(TotalDisbsCLSStrF(Format, 0));
    if (F("TOTALDISBSIP"))
        return R(TotalDisbsIPStrF(Format, 0));
    return TExportingSchItem::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

// Lists the classes that are made by name; a new line kind needs an entry here.
// TExportingSuccessFee is left out as the common base, with its solicitor's and counsel's classes
// registered in its place.
void RegisterBillLineClasses()
{
    for (const TkrClassInfo* Info :
         {&TExportingBillSchItem::StaticClass(), &TExportingSolicitorSuccessFee::StaticClass(),
          &TExportingCounselSuccessFee::StaticClass(), &TExportingRatesItem::StaticClass(),
          &TExportingRatesCatItem::StaticClass(), &TExportingBillPhase::StaticClass(),
          &TExportingBillContainerItem::StaticClass(), &TExportingBillProcSchItem::StaticClass(),
          &TExportingBillPartyWorkSchItem::StaticClass(), &TExportingBillPartyCatSchItem::StaticClass(),
          &TExportingBillPart::StaticClass()})
        kr::RegisterClass(*Info);
}

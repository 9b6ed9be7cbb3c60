/*
 * Gathers the work and disbursements of bill parts into lines, prices them, works out success fees
 * and VAT, and turns the disbursement lines into CSV text. For work, FindTarnwickTotals only finds
 * or creates the line; an item's figures get in through a separate call of AddValues, and
 * Calculate and CalculateSF later turn the stored counts into money. The fields ending in SF run
 * beside the plain ones and hold just the share that earns a success fee. Disbursements go through
 * AddDisbursement, which makes and fills their lines in one call; a line whose VAT rate is not yet
 * known stays open until UpdateTarnwickDisbs supplies one.
 */
#include "export/model/exportingtotalsitem.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/framework/classinfo.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/shortcuts.h"
#include "core/framework/textconvert.h"
#include "core/framework/win1252.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/routine.h"
#include "core/work/summaryassessment.h"
#include "core/work/vat.h"
#include "export/model/exportingdocument.h"

#include <QtCore/QSaveFile>

#include <cmath>

namespace {

// Null for a null item and for one with no owning part, so callers can test this one result.
// Success-fee disbursements are a case of the latter.
TPart* TotalsOwningBillPart(TkrObj* Item)
{
    return Item ? dynamic_cast<TPart*>(Item->FindOwner(u"TPart")) : nullptr;
}

// Accepts the possibly null result of TotalsOwningBillPart, so the two lookups can be chained
// without a test in between.
TBill* TotalsOwningBill(TPart* Part)
{
    return Part ? dynamic_cast<TBill*>(Part->FindOwner(u"TBill")) : nullptr;
}

// The part's VAT rate: its setting's rate, 0 when VAT is not on.
Currency TotalsBillPartVat(TPart* Part)
{
    return Part && Part->VAT() ? Part->VAT()->Amount() : Currency();
}

// Counts are 32-bit and grow with each item and each Combine, so they go through the checked
// addition; a plain signed addition that overflowed would be undefined behaviour.
void TotalsAddCount(int32_t& Count, int32_t Value)
{
    Count = kr::CheckedAdd32(Count, Value, QStringLiteral("TExportingTotalsItem"));
}

// The program's percentage of an amount (the amount in ten-thousandths
// times the percentage rounded to a whole number, then divided by 100 and
// rounded again, both times half to even).
Currency TotalsPercent(Currency Amount, Currency Percentage) { return kr::VatAtRate(Amount, Percentage); }

} // namespace

// TExportingTotalsItem

const TkrClassInfo& TExportingTotalsItem::StaticClass()
{
    return kr::ClassInfoFor<TExportingTotalsItem, TkrObj>("TExportingTotalsItem");
}
const TkrClassInfo& TExportingTotalsItem::ClassType() const { return StaticClass(); }

TExportingTotalsItem::TExportingTotalsItem(TGridObject* aParent) : TkrObj(aParent) {}

// Decided from the description alone, so changing a line's description can move it to the other
// side in SplitTarnwickCDCosts.
bool TExportingTotalsItem::IsCostsDraftsmanLine() const { return IsCostsProfessionalGrade(FDescription); }

// A negative success fee assignment on the part rules out everything in it, whatever the
// document's options say. After that only two kinds of work depend on the document: attendances
// added as dtCostsAtts and procedural steps. Without a document those two do not count, while
// other work in an assigned part does.
bool TExportingTotalsItem::CountsForSuccessFee(TkrObj* Item, TExportingDocument* ED, TkrDataType DT)
{
    TPart* Part = TotalsOwningBillPart(Item);
    if (!Part || Part->SuccessFeeAssignment() < 0)
        return false;
    if (dynamic_cast<TAttendance*>(Item) && DT == dtCostsAtts)
        return ED && ED->SuccessFeeOnCostsOfAssessment();
    if (dynamic_cast<TProceduralStep*>(Item))
        return ED && ED->SuccessFeeOnSAS();
    return true;
}

// Adds one item's figures to this line without checking that the item belongs on it; description
// and rates are matched beforehand by FindTarnwickTotals. Items outside a bill part, and items of
// other types than the three tested here, leave the line unchanged. Each call adds again, so an
// item passed twice is counted twice.
void TExportingTotalsItem::AddValues(TExportingDocument* ED, TkrDataType DT, TkrObj* Item)
{
    if (!TotalsOwningBillPart(Item))
        return;
    if (auto* Att = dynamic_cast<TAttendance*>(Item)) {
        switch (Att->RateClass()) {
        case rcPreparation:
        case rcAdvocacy:
        case rcCounsel:
        case rcTW: {
            const bool Counts = CountsForSuccessFee(Item, ED, DT);
            // A lump sum takes the place of time. Adding both would charge the item twice, since
            // Calculate multiplies FTime by the rate and then adds FLumpSum on top.
            if (Att->HasLumpSum()) {
                FLumpSum += Att->LumpSum();
                if (Counts)
                    FLumpSumSF += Att->LumpSum();
            } else {
                TotalsAddCount(FTime, Att->Time());
                if (Counts)
                    TotalsAddCount(FTimeSF, Att->Time());
            }
            break;
        }
        case rcTC:
        case rcLO:
        case rcLI:
        case rcRLO:
        case rcEmail:
            AddRoutineValues(Att->RateClass(), ED, DT, Item);
            break;
        default:
            break;
        }
        return;
    }
    // One routine row carries a separate count for each rate class, so a single call takes in all
    // five.
    if (dynamic_cast<TRoutine*>(Item)) {
        for (TRateClass RC : {rcTC, rcLO, rcEmail, rcLI, rcRLO})
            AddRoutineValues(RC, ED, DT, Item);
        return;
    }
    if (auto* Step = dynamic_cast<TProceduralStep*>(Item)) {
        const TSummaryAssessmentDetails* SAS = Step->SummaryAssessmentDetails();
        if (!SAS)
            return;
        // The assessed sums are taken as they stand, with the VAT given in the details, and are
        // never priced from the line's rate. Only profit costs have a success fee counterpart;
        // disbursements and counsel go into the plain totals alone.
        FSASProfit += SAS->Profit();
        FSASProfitVat += SAS->ProfitVat();
        if (CountsForSuccessFee(Item, ED, DT)) {
            FSASProfitSF += SAS->Profit();
            FSASProfitVatSF += SAS->ProfitVat();
        }
        FSASDisbs += SAS->Disbs();
        FSASDisbsVat += SAS->DisbsVat();
        FSASCounsel += SAS->Counsel();
        FSASCounselVat += SAS->CounselVat();
        FWantSAS = true;
    }
}

// RC chooses the counter. For a routine row it also chooses which count is read, but an attendance
// has just one figure, its Time, which for these classes is added as a number of items and not as
// minutes.
void TExportingTotalsItem::AddRoutineValues(TRateClass RC, TExportingDocument* ED, TkrDataType DT, TkrObj* Item)
{
    int32_t Number = 0;
    if (auto* Att = dynamic_cast<TAttendance*>(Item))
        Number = Att->Time();
    else if (auto* Row = dynamic_cast<TRoutine*>(Item))
        Number = Row->Count(RC);
    else
        return;
    switch (RC) {
    case rcTC:
        TotalsAddCount(FTels, Number);
        if (CountsForSuccessFee(Item, ED, DT))
            TotalsAddCount(FTelsSF, Number);
        break;
    case rcLO:
    case rcEmail:
        TotalsAddCount(FLetters, Number);
        if (CountsForSuccessFee(Item, ED, DT))
            TotalsAddCount(FLettersSF, Number);
        break;
    // These two counts are kept but enter no amount in Calculate or CalculateSF, so they need no
    // success fee counterpart.
    case rcLI: TotalsAddCount(FLIs, Number); break;
    case rcRLO: TotalsAddCount(FrLOs, Number); break;
    default: break;
    }
}

// Description, rate and VAT rate are filled only while still empty or zero, so the first line
// combined supplies them; everything else is summed. A combined item may therefore mix several
// rates. Its FAmount and FVAT are right as sums, but running Calculate on it would reprice all its
// time and letters at that one rate.
void TExportingTotalsItem::Combine(const TExportingTotalsItem& ET)
{
    if (FDescription.isEmpty())
        FDescription = ET.FDescription;
    if (FRate.IsZero())
        FRate = ET.FRate;
    if (FVatRate.IsZero())
        FVatRate = ET.FVatRate;
    TotalsAddCount(FTime, ET.FTime);
    TotalsAddCount(FLetters, ET.FLetters);
    TotalsAddCount(FTels, ET.FTels);
    FLumpSum += ET.FLumpSum;
    TotalsAddCount(FTimeSF, ET.FTimeSF);
    TotalsAddCount(FLettersSF, ET.FLettersSF);
    TotalsAddCount(FTelsSF, ET.FTelsSF);
    TotalsAddCount(FLIs, ET.FLIs);
    TotalsAddCount(FrLOs, ET.FrLOs);
    FLumpSumSF += ET.FLumpSumSF;
    FAmount += ET.FAmount;
    FVAT += ET.FVAT;
    FSF += ET.FSF;
    FSFVat += ET.FSFVat;
    FAmountForSF += ET.FAmountForSF;
    FSASDisbs += ET.FSASDisbs;
    FSASDisbsVat += ET.FSASDisbsVat;
    FSASCounsel += ET.FSASCounsel;
    FSASCounselVat += ET.FSASCounselVat;
    FSASProfit += ET.FSASProfit;
    FSASProfitVat += ET.FSASProfitVat;
    FSASProfitSF += ET.FSASProfitSF;
    FSASProfitVatSF += ET.FSASProfitVatSF;
    FWantSAS = FWantSAS || ET.FWantSAS;
}

// Replaces FAmount and FVAT, so it can be run again after more values are added. Time is charged
// in sixtieths of the rate, letters and calls at a tenth each. With a rate of 120.00, 45 of time
// gives 90.00 and 3 letters give 36.00, so 126.00; a Percentage of 50 makes that 63.00, and VAT at
// 20 is 12.60. The summarily assessed sums are not part of FAmount.
void TExportingTotalsItem::Calculate(Currency Percentage)
{
    // Letters and calls as separate terms, so that the double sum matches
    // the processor's to the last digit.
    const double Rate = static_cast<double>(FRate.Raw());
    const double Raw = FTime * Rate / 60.0 + FLetters * Rate / 10.0 + FTels * Rate / 10.0
        + static_cast<double>(FLumpSum.Raw());
    // Rounded once, on the whole sum. The cast by itself would cut off the fraction, and rounding
    // each term separately could give a different last digit.
    FAmount = Currency::FromRaw(static_cast<int64_t>(std::nearbyint(Raw)));
    if (Percentage != Currency::FromPounds(100))
        FAmount = TotalsPercent(FAmount, Percentage);
    FVAT = TotalsPercent(FAmount, FVatRate);
}

// Prices the SF counts in the same way as Calculate, but takes the VAT rate from the caller and
// not from the line. FAmountForSF holds only the work priced here; assessed profit costs join it
// when the fee is taken.
void TExportingTotalsItem::CalculateSF(Currency SFPercentage, Currency LimitByPercentage, Currency aVatRate)
{
    const double Rate = static_cast<double>(FRate.Raw());
    const double Raw = FTimeSF * Rate / 60.0 + FLettersSF * Rate / 10.0 + FTelsSF * Rate / 10.0
        + static_cast<double>(FLumpSumSF.Raw());
    FAmountForSF = Currency::FromRaw(static_cast<int64_t>(std::nearbyint(Raw)));
    // For example, 1,000.00 of work plus 200.00 of assessed profit at 25 per cent gives a fee of
    // 300.00. A limit of 50 then takes half of that fee, 150.00, and VAT at 20 on what is left is
    // 30.00.
    FSF = TotalsPercent(FAmountForSF + FSASProfitSF, SFPercentage);
    if (LimitByPercentage != Currency::FromPounds(100))
        FSF = TotalsPercent(FSF, LimitByPercentage);
    FSFVat = TotalsPercent(FSF, aVatRate);
}

QString TExportingTotalsItem::AmountStr() const { return kr::TarnwickMoneyStr(FAmount); }
QString TExportingTotalsItem::VatStr() const { return kr::TarnwickMoneyStr(FVAT); }

// TExportingTotalsDisbItem

const TkrClassInfo& TExportingTotalsDisbItem::StaticClass()
{
    return kr::ClassInfoFor<TExportingTotalsDisbItem, TkrObj>("TExportingTotalsDisbItem");
}
const TkrClassInfo& TExportingTotalsDisbItem::ClassType() const { return StaticClass(); }

TExportingTotalsDisbItem::TExportingTotalsDisbItem(TGridObject* aParent) : TkrObj(aParent) {}

// Sets the line from one disbursement, replacing what it held instead of adding to it. The full
// detail differs from the detail only when there is a payee: "Copying" paid to "Printer" becomes
// "Copying (Printer)".
void TExportingTotalsDisbItem::AddValues(TkrDataType DT, TkrObj* Item)
{
    auto* Disb = dynamic_cast<TDisbursement*>(Item);
    if (!Disb)
        return;
    FDetail = Disb->Description();
    FFullDetail = Disb->Description();
    if (!Disb->Payee().isEmpty())
        FFullDetail += QStringLiteral(" (") + Disb->Payee() + QLatin1Char(')');
    FAmount = Disb->Amount();
    // A part with VAT off claims none; a success fee's disbursements belong
    // to no part and keep their own VAT, as the bill claims them.
    TPart* Part = TotalsOwningBillPart(Disb);
    const bool VatOn = !Part || (Part->VAT() && Part->VAT()->EffectivelyEnabled());
    FVAT = VatOn ? Disb->VAT() : Currency();
    // The words mark the bill-preparation fee as written by the program;
    // capitalised, they are the user's own description.
    FAssessmentCost = Disb->Description().contains(QStringLiteral("paid fee for bill preparation"),
                                                   Qt::CaseSensitive);
    // Zero here because counsel's success fee gets a line of its own, filled by
    // AddCounselSFValues. The test of DT comes first below, so a success-fee disbursement is typed
    // cdtATE even when it is also counsel's.
    FCounselSF = Currency();
    if (DT == dtSuccessFeeDisbs)
        FTarnwickDisb = cdtATE;
    else if (Disb->Counsel())
        FTarnwickDisb = cdtCounsel;
    else
        FTarnwickDisb = cdtStandard;
}

// Makes this line the success fee on counsel's charge, which is the disbursement's amount or the
// counsel sum of the step's summary assessment. A base of 1,000.00 at 50 per cent gives an amount
// of 500.00. FCounselSF keeps the percentage itself, not money. With no counsel, or work of
// another type, the line stays as it was.
void TExportingTotalsDisbItem::AddCounselSFValues(TkrObj* Wk, TCounsel* Csl, Currency PartVatRate,
                                                  Currency PartVatRateLast, bool EBillPart)
{
    if (!Csl)
        return;
    Currency Base;
    QString Text;
    QString Second;
    bool IsStep = false;
    if (auto* Disb = dynamic_cast<TDisbursement*>(Wk)) {
        Base = Disb->Amount();
        Text = Disb->Description();
        Second = Disb->Payee();
    } else if (auto* Step = dynamic_cast<TProceduralStep*>(Wk)) {
        IsStep = true;
        Base = Step->SummaryAssessmentDetails() ? Step->SummaryAssessmentDetails()->Counsel() : Currency();
        Text = Step->BriefDescription().isEmpty() ? Step->Description() : Step->BriefDescription();
        Second = Csl->Description();
    } else {
        return;
    }
    FDetail = QStringLiteral("Counsel Success Fee");
    FFullDetail = QStringLiteral("Counsel Success Fee (") + Text;
    if (!Second.isEmpty())
        FFullDetail += QStringLiteral(" - ") + Second;
    FFullDetail += QLatin1Char(')');
    FCounselSF = Csl->SuccessFeePercentage();
    FAmount = TotalsPercent(Base, FCounselSF);
    Currency Rate;
    // Counsel's own VAT rate comes first, with -1 standing for none set, but it is passed over for
    // an electronic bill part. A disbursement then takes the part's rate, or PartVatRateLast when
    // the part's is negative: with -1 and 20, VAT is charged at 20.
    if (!EBillPart && Csl->SFVatRate() != Currency::FromPounds(-1)) {
        Rate = Csl->SFVatRate();
    } else if (!IsStep) {
        Rate = PartVatRate.IsNegative() ? PartVatRateLast : PartVatRate;
    } else {
        // A step without a usable rate of counsel's own cannot be given VAT yet, so the line is
        // marked and its VAT is worked out later by RecalcVat.
        FVatOutstanding = true;
    }
    if (!FVatOutstanding)
        FVAT = TotalsPercent(FAmount, Rate);
    FAssessmentCost = false;
}

// Acts only on a line left open by AddCounselSFValues, and closes it. Lines that already have
// their VAT keep it, and a second call with another rate changes nothing.
void TExportingTotalsDisbItem::RecalcVat(Currency VtRt)
{
    if (!FVatOutstanding)
        return;
    FVAT = TotalsPercent(FAmount, VtRt);
    FVatOutstanding = false;
}

QString TExportingTotalsDisbItem::AmountStr() const { return kr::TarnwickMoneyStr(FAmount); }
QString TExportingTotalsDisbItem::VATStr() const { return kr::TarnwickMoneyStr(FVAT); }
QString TExportingTotalsDisbItem::CounselSFStr() const { return kr::TarnwickMoneyStr(FCounselSF); }
QString TExportingTotalsDisbItem::AssessmentCostStr() const
{
    return FAssessmentCost ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString TExportingTotalsDisbItem::TarnwickDisbStr() const
{
    switch (FTarnwickDisb) {
    case cdtCounsel: return QStringLiteral("Counsel");
    case cdtATE: return QStringLiteral("ATE");
    default: return QStringLiteral("Standard");
    }
}

QString TExportingTotalsDisbItem::TarnwickCSV() const
{
    // Descriptions are the user's text: quoted as CSV wherever they hold a
    // comma, a quote or a line break.
    return QStringList{QuoteIfComma(FDetail), QuoteIfComma(FFullDetail), CounselSFStr(), AmountStr(),
                       VATStr(), AssessmentCostStr(), TarnwickDisbStr()}
        .join(QLatin1Char(','));
}

QString TExportingTotalsDisbItem::TarnwickHeadingCSV()
{
    // The names must stay in the order in which TarnwickCSV joins its seven values. "Counsel SF"
    // heads a percentage, while "Net Amt" and "VAT" head sums of money.
    return QStringLiteral("Detail,Full Detail,Counsel SF,Net Amt,VAT,Assessment Cost,Type");
}

// TExportingPartTarnwick

TExportingPartTarnwick::TExportingPartTarnwick(TGridObject* Part, TGridList& Categories, TGridList& Disbs)
    : FPart(Part), FCategories(Categories), FDisbs(Disbs)
{
}

int TExportingPartTarnwick::CategoryCount() const { return FCategories.Count(); }
TExportingTotalsItem* TExportingPartTarnwick::Category(int Index) const
{
    // The cast is unchecked, so this list must hold nothing but totals lines, and the disbursement
    // list nothing but disbursement lines.
    return static_cast<TExportingTotalsItem*>(FCategories.GetItem(Index));
}
int TExportingPartTarnwick::DisbCount() const { return FDisbs.Count(); }
TExportingTotalsDisbItem* TExportingPartTarnwick::Disb(int Index) const
{
    return static_cast<TExportingTotalsDisbItem*>(FDisbs.GetItem(Index));
}

// A line is shared by items with the same description, ignoring case, the same rate and the same
// VAT rate. Work under one category at 200.00 and at 220.00 therefore gives two lines. Null means
// the item has no line here: it lies outside a bill part, is marked CLS, or its counsel, category
// or rates cannot be found. Callers must test for that before adding values.
TExportingTotalsItem* TExportingPartTarnwick::FindTarnwickTotals(TkrObj* MyItem, TRateClass RC)
{
    TPart* Part = TotalsOwningBillPart(MyItem);
    TBill* Bill = TotalsOwningBill(Part);
    if (!Part || !Bill)
        return nullptr;
    const Currency VatRate = TotalsBillPartVat(Part);
    QString Description;
    Currency Rate;
    if (auto* Att = dynamic_cast<TAttendance*>(MyItem)) {
        if (Att->IsCLS())
            return nullptr;
        const TRatesClass* Rates = nullptr;
        if (Att->IsCounsel()) {
            TCounsel* Counsel = Bill->CounselFromCA(Att->CounselAssignmentIndex());
            if (!Counsel)
                return nullptr;
            Rates = Counsel->Rates();
            Description = Counsel->Description();
        } else {
            TCategory* Category = Bill->CategoryFromWA(Att->WorkAssignmentIndex(), false);
            if (!Category)
                return nullptr;
            Rates = Bill->RatesFromWA(Att->WorkAssignmentIndex(), Part->AttendancePartIndex(), false);
            Description = Category->Description();
        }
        if (!Rates)
            return nullptr;
        // A lump sum serves as the rate for matching, so lump sums of different size stay on
        // separate lines. RC is not used for an attendance, which is priced by its own rate class;
        // it matters for routine rows below.
        Rate = Att->HasLumpSum() ? Att->LumpSum() : Rates->EquivalentValue(Att->RateClass());
    } else if (auto* Row = dynamic_cast<TRoutine*>(MyItem)) {
        if (Row->IsCLS())
            return nullptr;
        TCategory* Category = Bill->CategoryFromWA(Row->WorkASsignmentIndex(), false);
        if (!Category)
            return nullptr;
        const TRatesClass* Rates =
            Bill->RatesFromWA(Row->WorkASsignmentIndex(), Part->AttendancePartIndex(), false);
        if (!Rates)
            return nullptr;
        Rate = Rates->EquivalentValue(RC);
        Description = Category->Description();
    } else {
        auto* Step = dynamic_cast<TProceduralStep*>(MyItem);
        // Assessed steps share one fixed description and keep a zero rate, because their money
        // comes from the assessment details and not from time multiplied by a rate.
        if (Step && Step->SummaryAssessmentEnabled())
            Description = TExportingTotalsItem::SummarilyAssessedDescription();
    }
    for (int i = 0; i < CategoryCount(); ++i) {
        TExportingTotalsItem* Line = Category(i);
        if (Line->Description().compare(Description, Qt::CaseInsensitive) == 0 && Line->Rate() == Rate
            && Line->VatRate() == VatRate)
            return Line;
    }
    auto Line = std::make_unique<TExportingTotalsItem>(FPart);
    Line->SetDescription(Description);
    Line->SetRate(Rate);
    Line->SetVatRate(VatRate);
    return AddTotalsLine(std::move(Line));
}

// The list takes ownership; the pointer returned is borrowed from it, for the caller to fill or
// read.
TExportingTotalsItem* TExportingPartTarnwick::AddTotalsLine(std::unique_ptr<TExportingTotalsItem> Line)
{
    Line->SetParent(FPart);
    return FCategories.Append(std::move(Line));
}

TExportingTotalsDisbItem* TExportingPartTarnwick::AddDisbLine()
{
    return FDisbs.Append(std::make_unique<TExportingTotalsDisbItem>(FPart));
}

// Adds one line for the disbursement and, when it is counsel's and that counsel has a success fee
// percentage, a second line straight after it for the fee. A disbursement without an owning part
// has no bill to look counsel up in, so it gets the first line only.
void TExportingPartTarnwick::AddDisbursement(TkrDataType DT, TkrObj* Item, Currency PartVatRate,
                                             Currency PartVatRateLast, bool EBillPart)
{
    auto* Disb = dynamic_cast<TDisbursement*>(Item);
    if (!Disb)
        return;
    AddDisbLine()->AddValues(DT, Disb);
    if (!Disb->Counsel())
        return;
    TBill* Bill = TotalsOwningBill(TotalsOwningBillPart(Disb));
    TCounsel* Counsel = Bill ? Bill->CounselFromCA(Disb->CounselAssignmentIndex()) : nullptr;
    if (Counsel && !Counsel->SuccessFeePercentage().IsZero())
        AddDisbLine()->AddCounselSFValues(Disb, Counsel, PartVatRate, PartVatRateLast, EBillPart);
}

// Overwrites earlier success fee results, so it can be repeated with other percentages.
// SplitTarnwickCDCosts does not work out success fees itself, so this has to run first if the
// combined items are to include them.
void TExportingPartTarnwick::CalculateTarnwickSF(Currency SFPercentage, Currency LimitByPercentage,
                                                 Currency aVatRate)
{
    for (int i = 0; i < CategoryCount(); ++i)
        Category(i)->CalculateSF(SFPercentage, LimitByPercentage, aVatRate);
}

// Each line is priced at the full 100 per cent before it is combined, because Combine adds up the
// amounts already stored. CD and NonCD are added to and not cleared, so passing the same two items
// again would double their figures.
void TExportingPartTarnwick::SplitTarnwickCDCosts(TExportingTotalsItem& CD, TExportingTotalsItem& NonCD)
{
    for (int i = 0; i < CategoryCount(); ++i) {
        TExportingTotalsItem* Line = Category(i);
        Line->Calculate(Currency::FromPounds(100));
        (Line->IsCostsDraftsmanLine() ? CD : NonCD).Combine(*Line);
    }
}

// Has to run before WriteTarnwickDisbsCSV, or lines still waiting for a rate are written without
// their VAT.
void TExportingPartTarnwick::UpdateTarnwickDisbs(Currency VatRateLast)
{
    for (int i = 0; i < DisbCount(); ++i)
        Disb(i)->RecalcVat(VatRateLast);
}

// Appends rows after whatever the list already holds and adds no heading; that comes separately
// from TarnwickHeadingCSV.
void TExportingPartTarnwick::WriteTarnwickDisbsCSV(QStringList& sl) const
{
    for (int i = 0; i < DisbCount(); ++i)
        sl.append(Disb(i)->TarnwickCSV());
}

// Texts

QString kr::TarnwickTotalsHeadingCSV()
{
    return QStringLiteral("Base,Success Fee,VAT(Base + SF),Disbs,VAT(Disbs),SLC (Inc SF),VAT(SLC)");
}

QString kr::TarnwickMoneyStr(Currency Amount) { return Amount.ToFixedText(2); }

// Each line, the last one included, ends in CR LF, and an empty list gives an empty file.
// QSaveFile writes to a temporary file and replaces the target only in commit, so when opening,
// writing or committing fails, an existing file keeps its contents and the result is false.
bool kr::SaveTarnwickFile(const QString& FileName, const QStringList& Lines)
{
    QByteArray Bytes;
    for (const QString& Line : Lines)
        Bytes += ToWindows1252(Line) + "\r\n";
    QSaveFile File(FileName);
    if (!File.open(QIODevice::WriteOnly))
        return false;
    // A short write counts as a failure too; cancelling discards the partial data so that it
    // cannot replace the target.
    if (File.write(Bytes) != Bytes.size()) {
        File.cancelWriting();
        return false;
    }
    return File.commit();
}

// The condensed totals an outside totals processor takes in after an export.
//
// While the schedules build an export with their Tarnwick switch on, each
// export part also collects one totals line per fee-earner category (or
// counsel) and rate, and one line per disbursement. After the export the
// schedules write two CSV files from them: the totals record and the
// disbursement records.
//
// TExportingPartTarnwick gives an export part's Tarnwick operations over the
// part's two lists.
#pragma once

#include "core/framework/currency.h"
#include "core/framework/datatypes.h"
#include "core/framework/gridlist.h"
#include "core/framework/krobj.h"
#include "core/model/rateclass.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>

class TCounsel;
class TExportingDocument;
class TKRWork;

// The kind of a disbursement line of the totals processor.
enum TTarnwickDisbType : uint8_t { cdtStandard = 0, cdtCounsel = 1, cdtATE = 2 };

// One totals line: the counts and amounts of one category (or counsel) at
// one rate and VAT rate.
class TExportingTotalsItem : public TkrObj
{
public:
    explicit TExportingTotalsItem(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The descriptions a costs draftsman's fee line may carry.
    static QString CostsDraftsmanDescription() { return QStringLiteral("Costs Draftsman"); }
    static QString SummarilyAssessedDescription() { return QStringLiteral("Summarily Assessed Costs"); }

    // Properties
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& Value) { FDescription = Value; }
    Currency Rate() const { return FRate; }
    void SetRate(Currency Value) { FRate = Value; }
    Currency VatRate() const { return FVatRate; }
    void SetVatRate(Currency Value) { FVatRate = Value; }
    int32_t Time() const { return FTime; }
    void SetTime(int32_t Value) { FTime = Value; }
    int32_t Letters() const { return FLetters; }
    void SetLetters(int32_t Value) { FLetters = Value; }
    int32_t Tels() const { return FTels; }
    void SetTels(int32_t Value) { FTels = Value; }
    Currency LumpSum() const { return FLumpSum; }
    void SetLumpSum(Currency Value) { FLumpSum = Value; }
    Currency Amount() const { return FAmount; }
    void SetAmount(Currency Value) { FAmount = Value; }
    Currency VAT() const { return FVAT; }
    void SetVAT(Currency Value) { FVAT = Value; }
    Currency SASProfit() const { return FSASProfit; }
    void SetSASProfit(Currency Value) { FSASProfit = Value; }
    Currency SASProfitVat() const { return FSASProfitVat; }
    void SetSASProfitVat(Currency Value) { FSASProfitVat = Value; }
    Currency SASDisbs() const { return FSASDisbs; }
    void SetSASDisbs(Currency Value) { FSASDisbs = Value; }
    Currency SASDisbsVat() const { return FSASDisbsVat; }
    void SetSASDisbsVat(Currency Value) { FSASDisbsVat = Value; }
    Currency SASCounsel() const { return FSASCounsel; }
    void SetSASCounsel(Currency Value) { FSASCounsel = Value; }
    Currency SASCounselVat() const { return FSASCounselVat; }
    void SetSASCounselVat(Currency Value) { FSASCounselVat = Value; }
    Currency SF() const { return FSF; }
    void SetSF(Currency Value) { FSF = Value; }
    Currency SFVat() const { return FSFVat; }
    void SetSFVat(Currency Value) { FSFVat = Value; }
    Currency AmountForSF() const { return FAmountForSF; }
    void SetAmountForSF(Currency Value) { FAmountForSF = Value; }
    // Counted, never priced.
    int32_t LettersIn() const { return FLIs; }
    int32_t RoutineLettersOut() const { return FrLOs; }
    bool WantSAS() const { return FWantSAS; }

    // The line is a costs draftsman's ("Costs Draftsman", "Costs Lawyer" or
    // "Draftsman", ignoring case).
    bool IsCostsDraftsmanLine() const;

    // Collecting
    // A work record's counts and amounts (attendance, routine row or
    // procedural step with a summary assessment); nothing without an owning
    // bill part. Counts beyond 32 bits raise an overflow error.
    void AddValues(TExportingDocument* ED, TkrDataType DT, TkrObj* Item);
    // The counts of one routine kind of an attendance or a routine row.
    void AddRoutineValues(TRateClass RC, TExportingDocument* ED, TkrDataType DT, TkrObj* Item);
    // Adds another line into this one: a description, rate or VAT rate only
    // where this line has none, every count and amount summed.
    void Combine(const TExportingTotalsItem& ET);

    // Calculation: a letter, an e-mail or a call is priced as six minutes.
    // Every percentage of money is the program's percentage rule.
    void Calculate(Currency Percentage);
    void CalculateSF(Currency SFPercentage, Currency LimitByPercentage, Currency aVatRate);

    // Texts for the files: two decimals, '.', a leading minus, no grouping.
    QString AmountStr() const;
    QString VatStr() const;

    // Whether a record counts towards its part's success fee.
    static bool CountsForSuccessFee(TkrObj* Item, TExportingDocument* ED, TkrDataType DT);

protected:
    QString FDescription;
    Currency FRate;
    int32_t FTime = 0;
    int32_t FLetters = 0;
    int32_t FTels = 0;
    int32_t FTimeSF = 0;
    int32_t FLettersSF = 0;
    int32_t FTelsSF = 0;
    Currency FLumpSumSF;
    Currency FAmount;
    Currency FVAT;
    Currency FSF;
    Currency FSFVat;
    Currency FAmountForSF;
    Currency FSASDisbs;
    Currency FSASDisbsVat;
    Currency FSASCounsel;
    Currency FSASCounselVat;
    Currency FSASProfit;
    Currency FSASProfitVat;
    Currency FSASProfitSF;
    Currency FSASProfitVatSF;
    Currency FVatRate;
    bool FWantSAS = false;
    Currency FLumpSum;
    int32_t FLIs = 0;
    int32_t FrLOs = 0;
};

// One disbursement line of the totals processor.
class TExportingTotalsDisbItem : public TkrObj
{
public:
    explicit TExportingTotalsDisbItem(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Properties
    const QString& Detail() const { return FDetail; }
    void SetDetail(const QString& Value) { FDetail = Value; }
    const QString& FullDetail() const { return FFullDetail; }
    void SetFullDetail(const QString& Value) { FFullDetail = Value; }
    Currency Amount() const { return FAmount; }
    void SetAmount(Currency Value) { FAmount = Value; }
    Currency VAT() const { return FVAT; }
    void SetVAT(Currency Value) { FVAT = Value; }
    Currency CounselSF() const { return FCounselSF; }
    void SetCounselSF(Currency Value) { FCounselSF = Value; }
    bool AssessmentCost() const { return FAssessmentCost; }
    void SetAssessmentCost(bool Value) { FAssessmentCost = Value; }
    TTarnwickDisbType TarnwickDisb() const { return FTarnwickDisb; }
    void SetTarnwickDisb(TTarnwickDisbType Value) { FTarnwickDisb = Value; }
    // The VAT is still to be worked out from the part's last VAT rate.
    bool VATOutstanding() const { return FVatOutstanding; }

    // Filling
    // From a disbursement (anything else leaves the line as it is).
    void AddValues(TkrDataType DT, TkrObj* Item);
    // Counsel's success fee on a disbursement or on a procedural step's
    // summarily assessed counsel's fee. The part's VAT rates stand in for
    // the counsel's unset success-fee VAT rate: PartVatRate, or
    // PartVatRateLast when PartVatRate is negative (several rates); a step
    // leaves its VAT outstanding instead. An electronic bill's part always
    // uses the part's rates.
    void AddCounselSFValues(TkrObj* Wk, TCounsel* Csl, Currency PartVatRate, Currency PartVatRateLast,
                            bool EBillPart);
    // Works out outstanding VAT at VtRt; nothing when none is outstanding.
    void RecalcVat(Currency VtRt);

    // Texts
    QString AmountStr() const;
    QString VATStr() const;
    QString CounselSFStr() const;
    QString AssessmentCostStr() const;
    QString TarnwickDisbStr() const;
    // The line's record of the disbursements file, and that file's heading.
    QString TarnwickCSV() const;
    static QString TarnwickHeadingCSV();

private:
    Currency FVAT;
    QString FDetail;
    bool FAssessmentCost = false;
    Currency FAmount;
    Currency FCounselSF;
    QString FFullDetail;
    TTarnwickDisbType FTarnwickDisb = cdtStandard;
    bool FVatOutstanding = false;
};

// The Tarnwick operations of an export part, over its two owning lists of
// totals lines and disbursement lines (the lines' owner link is the part).
// A view: it owns nothing and is made where it is needed.
class TExportingPartTarnwick
{
public:
    TExportingPartTarnwick(TGridObject* Part, TGridList& Categories, TGridList& Disbs);

    int CategoryCount() const;
    TExportingTotalsItem* Category(int Index) const;
    int DisbCount() const;
    TExportingTotalsDisbItem* Disb(int Index) const;

    // The totals line for a work record, found or made; null when the
    // record has none (no bill part, bill, category, counsel or rates, or
    // legal-aid work).
    TExportingTotalsItem* FindTarnwickTotals(TkrObj* MyItem, TRateClass RC);
    // Appends a line made elsewhere (a costs draftsman's fee line).
    TExportingTotalsItem* AddTotalsLine(std::unique_ptr<TExportingTotalsItem> Line);
    // A new empty disbursement line, appended.
    TExportingTotalsDisbItem* AddDisbLine();
    // A new line for a disbursement, appended; for counsel's fees whose
    // counsel has a success-fee percentage also that success fee's line.
    void AddDisbursement(TkrDataType DT, TkrObj* Disb, Currency PartVatRate, Currency PartVatRateLast,
                         bool EBillPart);

    // The success fee on every totals line (the part keeps the percentage).
    void CalculateTarnwickSF(Currency SFPercentage, Currency LimitByPercentage, Currency aVatRate);
    // Adds every totals line (calculated at 100) into CD or NonCD.
    void SplitTarnwickCDCosts(TExportingTotalsItem& CD, TExportingTotalsItem& NonCD);
    // Outstanding disbursement VAT at the part's last VAT rate.
    void UpdateTarnwickDisbs(Currency VatRateLast);
    void WriteTarnwickDisbsCSV(QStringList& sl) const;

private:
    TGridObject* FPart;
    TGridList& FCategories;
    TGridList& FDisbs;
};

namespace kr {
// The heading of the totals file.
QString TarnwickTotalsHeadingCSV();
// Money with exactly two decimals for the totals files.
QString TarnwickMoneyStr(Currency Amount);
// Writes the lines of a totals file as Windows-1252 text, each ended by CR
// LF, beside the file and then in its place; false when that fails (the
// file on disk is then as it was).
bool SaveTarnwickFile(const QString& FileName, const QStringList& Lines);
} // namespace kr

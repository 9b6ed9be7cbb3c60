// One line of an exported schedule.
//
// A line is the export-side image of one or more work records of the bill
// (attendances, routine items, disbursements) after they have been gathered
// into one: the schedules find or make a line for each record and hand the
// record over, the line copies what it needs of the record and the bill, and
// records that match an existing line are merged into it. After building,
// the line calculates its money (basic, enhancement, profit, VAT, total) and
// the templates print it through its texts and data fields.
//
// Lines live for one export only; nothing of them is saved. Every document
// kind derives its own line class; the base is never made on its own.
#pragma once

#include "core/framework/currency.h"
#include "core/framework/datatypes.h"
#include "core/framework/gridlist.h"
#include "core/framework/krobj.h"
#include "core/model/partyposition.h"
#include "core/model/rateclass.h"
#include "export/model/exporttypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class TAttendance;
class TBill;
class TDisbursement;
class TExportingDocument;
class TExportingPart;
class TExportingSchItem;
class TkrDate;
class TkrRecordedItem;
class TPart;

// An owning list of export objects (lines, parts). Its sort is stable: lines
// the comparer ranks equal keep the order in which they arose.
class TExportingList : public TGridList
{
public:
    explicit TExportingList(TGridObject* aParent);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Stable sort by a strict weak order (negative: A first).
    void StableSort(const std::function<int(TGridItem* A, TGridItem* B)>& Compare);
    // The list's own sort is stable too.
    void Sort(TListSortCompareEx SortProc, bool AllowUndo) override;
    // Appending costs the same however long the list: a new item (one this
    // list does not own yet) is not searched for, and the current position
    // is the one it went to.
    TGridItem* Add(TGridItem* Obj, int Index) override;
    // IndexOf that looks first just after the item found last, so that a
    // template walking the lines in order finds each at once.
    int IndexOfNear(const TGridItem* Ob) const;

private:
    mutable int FHint = 0;
};

namespace kr::exportmodel {

// The blank-disbursement mark: printed instead of an amount recorded as none.
inline const QString BlankDisbMarkText = QStringLiteral("  x");

// A sort number for lines without a known code: after every other.
inline constexpr int32_t LastSortSeq = 2147483647;

// Whether a record can be priced into a line: its part and bill exist, and
// the fee earner's category (or counsel) and their rates are found. The
// schedules ask before they make a line, so that no blank line is made.
bool AttendanceCanBePriced(TAttendance* A, bool SchRates);
bool RoutineCanBePriced(TGridObject* R, TRateClass RC, bool SchRates);

// Money differences in the comparers: whole pence of the difference, cut
// toward zero after each amount is itself cut to pence, so that equal-to-the-
// penny is an equivalence (150.004 equals 150.000 and 150.009).
int ComparePence(Currency A, Currency B);

// A fee's share of a minimum fee: Fee × Minimum ÷ Sum in floating point on
// ten-thousandths, to the nearest ten-thousandth, then RoundMoney.
Currency MinimumFeeShare(Currency Fee, Currency Minimum, Currency Sum);

} // namespace kr::exportmodel

class TExportingSchItem : public TkrObj
{
public:
    TExportingSchItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList, TkrDataType DT);
    ~TExportingSchItem() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // ---- Fields -------------------------------------------------------
    int32_t CategoryOrder() const { return FCategoryOrder; }
    void SetCategoryOrder(int32_t Value) { FCategoryOrder = Value; }
    const QStringList& Notes() const { return FNotes; }
    QStringList& NotesRef() { return FNotes; }
    Currency DraftsmanAmount() const { return FDraftsmanAmount; }
    void SetDraftsmanAmount(Currency Value) { FDraftsmanAmount = Value; }
    TRateClassCalc CalcType() const { return FCalcType; }
    void SetCalcType(TRateClassCalc Value) { FCalcType = Value; }
    const QString& CategoryName() const { return FCategoryName; }
    void SetCategoryName(const QString& Value) { FCategoryName = Value; }
    int32_t NaturalOrder() const { return FNaturalOrder; }
    void SetNaturalOrder(int32_t Value) { FNaturalOrder = Value; }
    Currency LumpSum() const { return FLumpSum; }
    void SetLumpSum(Currency Value) { FLumpSum = Value; }
    void SetDescription(const QString& Value) { FDescription = Value; }
    TkrDate* Date() const { return FDate.get(); }
    TkrDataType DataType() const { return FDataType; }
    void SetDataType(TkrDataType Value) { FDataType = Value; }
    Currency Expert() const { return FExpert; }
    void SetExpert(Currency Value) { FExpert = Value; }
    Currency Disbursement() const { return FDisbursement; }
    void SetDisbursement(Currency Value) { FDisbursement = Value; }
    const QString& PartyName() const { return FPartyName; }
    void SetPartyName(const QString& Value) { FPartyName = Value; }
    const QString& Code() const { return FCode; }
    void SetCode(const QString& Value) { FCode = Value; }
    const QString& Initials() const { return FInitials; }
    void SetInitials(const QString& Value) { FInitials = Value; }
    bool Estimated() const { return FEstimated; }
    void SetEstimated(bool Value) { FEstimated = Value; }
    bool PrintOut() const { return FPrintOut; }
    void SetPrintOut(bool Value) { FPrintOut = Value; }
    const QString& Header() const { return FHeader; }
    void SetHeader(const QString& Value) { FHeader = Value; }
    TPartyPosition PartyPosition() const { return FPartyPosition; }
    void SetPartyPosition(TPartyPosition Value) { FPartyPosition = Value; }
    TExportWorkType WorkType() const { return FWorkType; }
    void SetWorkType(TExportWorkType Value) { FWorkType = Value; }
    bool Leader() const { return FLeader; }
    void SetLeader(bool Value) { FLeader = Value; }
    bool ContainsBlankDisbursement() const { return FContainsBlankDisbursement; }
    void SetContainsBlankDisbursement(bool Value) { FContainsBlankDisbursement = Value; }
    const QString& FeeEarnerName() const { return FFeeEarnerName; }
    void SetFeeEarnerName(const QString& Value) { FFeeEarnerName = Value; }
    Currency SpecificEnhRate() const { return FSpecificEnhRate; }
    void SetSpecificEnhRate(Currency Value) { FSpecificEnhRate = Value; }
    const QString& FeeEarnerInitials() const { return FFeeEarnerInitials; }
    void SetFeeEarnerInitials(const QString& Value) { FFeeEarnerInitials = Value; }
    TGridList* ParentList() const { return FParentList; }
    void SetParentList(TGridList* Value) { FParentList = Value; }
    const QString& InvoiceNo() const { return FInvoiceNo; }
    void SetInvoiceNo(const QString& Value) { FInvoiceNo = Value; }
    const QString& Payee() const { return FPayee; }
    void SetPayee(const QString& Value) { FPayee = Value; }
    bool Paid() const { return FPaid; }
    void SetPaid(bool Value) { FPaid = Value; }
    bool Receipt() const { return FReceipt; }
    void SetReceipt(bool Value) { FReceipt = Value; }
    bool Invoice() const { return FInvoice; }
    void SetInvoice(bool Value) { FInvoice = Value; }
    // Made when first asked for: most lines are no disbursements.
    TkrDate* DatePaid() const;
    TkrDate* InvoiceDate() const;
    bool IsAdvocacy() const { return FIsAdvocacy; }
    void SetIsAdvocacy(bool Value) { FIsAdvocacy = Value; }
    int32_t WorkIndex() const { return FWorkIndex; }
    void SetWorkIndex(int32_t Value) { FWorkIndex = Value; }
    bool CLS() const { return FCLS; }
    void SetCLS(bool Value) { FCLS = Value; }
    const QString& StoredItemNumber() const { return FStoredItemNumber; }
    void SetStoredItemNumber(const QString& Value) { FStoredItemNumber = Value; }
    int32_t OriginalPartNo() const { return FOriginalPartNo; }
    void SetOriginalPartNo(int32_t Value) { FOriginalPartNo = Value; }
    Currency Percentage() const { return FPercentage; }
    void SetPercentage(Currency Value) { FPercentage = Value; }
    Currency OriginalDisbursement() const { return FOriginalDisbursement; }
    void SetOriginalDisbursement(Currency Value) { FOriginalDisbursement = Value; }
    const QString& CategoryName2() const { return FCategoryName2; }
    void SetCategoryName2(const QString& Value) { FCategoryName2 = Value; }
    const QString& CategoryName3() const { return FCategoryName3; }
    void SetCategoryName3(const QString& Value) { FCategoryName3 = Value; }
    const QString& ActivityCode() const { return FActivityCode; }
    void SetActivityCode(const QString& Value) { FActivityCode = Value; }
    const QString& TaskCode() const { return FTaskCode; }
    // With AutoSetPhaseFromTask, a four-character task also sets the phase
    // code: "JB20" gives "JB00".
    void SetTaskCode(const QString& Value);
    bool CourtFees() const { return FCourtFees; }
    void SetCourtFees(bool Value) { FCourtFees = Value; }
    Currency ExpertCourtRate() const { return FExpertCourtRate; }
    void SetExpertCourtRate(Currency Value) { FExpertCourtRate = Value; }
    bool ExpertAuthorityToExceedRate() const { return FExpertAuthorityToExceedRate; }
    void SetExpertAuthorityToExceedRate(bool Value) { FExpertAuthorityToExceedRate = Value; }
    const QString& ExpertType() const { return FExpertType; }
    void SetExpertType(const QString& Value) { FExpertType = Value; }
    Currency ExpertPrepCost() const { return FExpertPrepCost; }
    void SetExpertPrepCost(Currency Value) { FExpertPrepCost = Value; }
    const QString& ExpertGroup() const { return FExpertGroup; }
    void SetExpertGroup(const QString& Value) { FExpertGroup = Value; }
    Currency ExpertCourtCost() const { return FExpertCourtCost; }
    void SetExpertCourtCost(Currency Value) { FExpertCourtCost = Value; }
    Currency ExpertOtherCosts() const { return FExpertOtherCosts; }
    void SetExpertOtherCosts(Currency Value) { FExpertOtherCosts = Value; }
    Currency ExpertPrepRate() const { return FExpertPrepRate; }
    void SetExpertPrepRate(Currency Value) { FExpertPrepRate = Value; }
    Currency ExpertTravelCosts() const { return FExpertTravelCosts; }
    void SetExpertTravelCosts(Currency Value) { FExpertTravelCosts = Value; }
    const QString& TaskCodeJCode() const { return FTaskCodeJCode; }
    void SetTaskCodeJCode(const QString& Value) { FTaskCodeJCode = Value; }
    const QString& PhaseCode() const { return FPhaseCode; }
    void SetPhaseCode(const QString& Value) { FPhaseCode = Value; }
    const QString& ExpenseCode() const { return FExpenseCode; }
    void SetExpenseCode(const QString& Value) { FExpenseCode = Value; }
    bool AutoSetPhaseFromTask() const { return FAutoSetPhaseFromTask; }
    void SetAutoSetPhaseFromTask(bool Value) { FAutoSetPhaseFromTask = Value; }
    const QString& BudgetPhase() const { return FBudgetPhase; }
    void SetBudgetPhase(const QString& Value) { FBudgetPhase = Value; }
    TBudgetType BudgetType() const { return FBudgetType; }
    void SetBudgetType(TBudgetType Value) { FBudgetType = Value; }
    int32_t CommMethodOrder() const { return FCommMethodOrder; }
    void SetCommMethodOrder(int32_t Value) { FCommMethodOrder = Value; }
    int32_t PartyOrder() const { return FPartyOrder; }
    void SetPartyOrder(int32_t Value) { FPartyOrder = Value; }
    const QString& CommunicationMethod() const { return FCommunicationMethod; }
    void SetCommunicationMethod(const QString& Value) { FCommunicationMethod = Value; }
    const QString& FeeEarner() const { return FFeeEarner; }
    void SetFeeEarner(const QString& Value) { FFeeEarner = Value; }
    int32_t FeeEarnerOrder() const { return FFeeEarnerOrder; }
    void SetFeeEarnerOrder(int32_t Value) { FFeeEarnerOrder = Value; }
    const QString& LTMStatus() const { return FLTMStatus; }
    void SetLTMStatus(const QString& Value) { FLTMStatus = Value; }
    const QString& PayingParty() const { return FPayingParty; }
    const QString& ReceivingParty() const { return FReceivingParty; }
    int32_t Time() const { return FTime; }
    void SetTime(int32_t Value) { FTime = Value; }
    TRateClass RateClass() const { return FRateClass; }
    // Also sets CalcType: unitary for the routine classes, else hourly.
    void SetRateClass(TRateClass Value);
    Currency Rate() const { return FRate; }
    void SetRate(Currency Value) { FRate = Value; }
    Currency Basic() const { return FBasic; }
    Currency EnhRate() const { return FEnhRate; }
    void SetEnhRate(Currency Value) { FEnhRate = Value; }
    Currency EnhAmount() const { return FEnhAmount; }
    Currency Profit() const { return FProfit; }
    Currency Counsel() const { return FCounsel; }
    void SetCounsel(Currency Value) { FCounsel = Value; }
    Currency VATRate() const { return FVATRate; }
    void SetVATRate(Currency Value) { FVATRate = Value; }
    void SetVATAmount(Currency Value) { FVATAmount = Value; }
    Currency Total() const { return FTotal; }

    // ---- Derived values ---------------------------------------------
    bool HasCounsel() const { return !FCounsel.IsZero(); }
    bool HasDisbursement() const { return !FDisbursement.IsZero(); }
    bool HasExpert() const { return !FExpert.IsZero(); }
    bool HasLumpSum() const { return !FLumpSum.IsZero(); }
    bool HasProfit() const { return !FProfit.IsZero(); }
    double Hours() const { return FTime / 60.0; }
    // Minutes the line stands for: 6 a call, letter out or e-mail, 3 a
    // letter in or routine letter out.
    int32_t TimeEquivalent() const;
    // A counsel's fee, expert's fee or disbursement recorded without amount.
    bool IsBlankDisb() const;
    // The rate class the line shows without saying so.
    TRateClass DefaultRateClass() const;

    // ---- Owners -------------------------------------------------------
    // The export part that holds the line; every line kind answers its own.
    virtual TExportingPart* ExportingPart() const = 0;
    TExportingDocument* ExportingDocument() const;

    // ---- Texts (virtual slots a line kind may replace) ---------------
    virtual QString Description() const { return FDescription; }
    virtual int32_t PartNo() const;
    virtual QString VatRateStr() const;
    virtual QString TimeStr() const;
    virtual QString EnhRateStrEx() const;
    virtual QString CounselStrEx() const;
    virtual QString DisbursementStrEx() const;
    virtual QString ExpertStrEx() const;
    virtual QString BasicStrEx() const { return BasicStr(); }
    virtual QString CombinedDisbursementStrEx() const;
    virtual QString DateStrEx() const;
    virtual QString DescriptionEx() const { return Description(); }
    virtual QString LumpSumStrEx() const { return LumpSumStr(); }
    virtual QString profitStrEx() const { return ProfitStr(); }
    virtual QString RateStrEx() const { return RateStr(); }
    virtual QString TimeStrEx() const { return TimeStr(); }
    virtual QString TotalStrEx() const;
    virtual Currency VATAmount() const { return FVATAmount; }
    virtual QString VatAmountStrEx() const;
    virtual QString VatrateStrEx() const { return VatRateStr(); }
    virtual QString EnhAmountStrEx() const { return EnhAmountStr(); }
    virtual QString ExpertCourtCostStrEx() const { return ExpertCourtCostStr(); }
    virtual QString ExpertOtherCostsStrEx() const { return ExpertOtherCostsStr(); }
    virtual QString ExpertPrepCostStrEx() const { return ExpertPrepCostStr(); }
    virtual QString ExpertTravelCostsStrEx() const { return ExpertTravelCostsStr(); }
    virtual QString PhaseName() const;
    virtual QString Taskname() const;
    virtual QString ActivityName() const;
    virtual QString ExpenseName() const;
    virtual QString ActivityExpenseName() const;
    virtual int32_t PhaseSortSeq() const;
    virtual int32_t TaskSortSeq() const;
    virtual int32_t ActivitySortSeq() const;
    virtual int32_t ExpenseSortSeq() const;
    virtual bool ShowRateClass() const { return !HasLumpSum(); }
    // The category name a record is matched by: a category's export
    // description, else empty.
    virtual QString CategoryMatchName(const TkrObj* WorkObject) const;
    virtual int PTAMode() const;
    virtual QString RateClassStr() const;
    virtual QString RateClassShortStr() const;
    virtual QString RateClassNonDefaultShortStr() const;
    virtual QString ProfitStrF(const QString& Format, int Padding) const;
    virtual QString ProfitCLSF(const QString& Format, int Padding) const;
    virtual QString ProfitIPF(const QString& Format, int Padding) const;
    // Escaped for RTF: an RTF fragment.
    virtual QString CategoryNameNonDefault(const QString& Format) const;
    virtual QString CombinedDisbursementStrF(const QString& Format, int Padding) const;
    virtual QString VatRateIfMultiStr(const QString& Format) const;
    virtual QString VatAmountStrF(const QString& Format, int Padding) const;
    virtual QString VatAmountCLSF(const QString& Format, int Padding) const;
    virtual QString VatAmountIPF(const QString& Format, int Padding) const;
    virtual QString PartNoIfMulti(const QString& Format) const;

    // Plain money texts: empty when zero.
    QString RateStr() const;
    QString BasicStr() const;
    QString EnhAmountStr() const;
    QString ProfitStr() const;
    QString TotalStr() const;
    QString LumpSumStr() const;
    QString CounselStr() const;
    QString DisbursementStr() const;
    QString ExpertStr() const;
    QString ExpertPrepRateStr() const;
    QString ExpertPrepCostStr() const;
    QString ExpertCourtRateStr() const;
    QString ExpertCourtCostStr() const;
    QString ExpertTravelCostsStr() const;
    QString ExpertOtherCostsStr() const;
    QString VatAmountStr() const;
    QString CombinedDisbursementStr() const;
    QString EnhRateStr() const;
    QString SpecificEnhRateStr() const;
    QString PartyOrderStr() const;
    QString BudgetTypeStr() const;
    QString BudgetTypeShortStr() const;
    QString ExpertAuthorityToExceedRateStr() const;
    QString ExpertGroupCode() const;
    QString ExpertTypeCode() const;
    QString PhaseCodeSort() const;
    int32_t ActivityExpenseSortSeq() const;
    QString PhaseSortSeqStr() const { return QString::number(PhaseSortSeq()); }
    QString TaskSortSeqStr() const { return QString::number(TaskSortSeq()); }
    QString ActivitySortSeqStr() const { return QString::number(ActivitySortSeq()); }
    QString TaskDescription() const;
    QString ActivityDescription() const;

    // Formatted texts with the field's format (and padding).
    QString CounselStrF(const QString& Format, int Padding) const;
    QString CounselCLSF(const QString& Format, int Padding) const;
    QString CounselIPF(const QString& Format, int Padding) const;
    QString DisbursementStrF(const QString& Format, int Padding) const;
    QString ExpertStrF(const QString& Format, int Padding) const;
    QString SpecificEnhRateStrF(const QString& Format, int Padding) const;
    QString OriginalDisbursementStr() const;
    QString PercentageStr(const QString& Format, bool IfActive) const;
    QString ItemsRCStr(const QString& Format) const;
    QString TimeRCStr(const QString& Format) const;
    QString RateClassStrEx() const;
    QString RateClassNonDefaultStr() const;
    QString RoutineTypeStr() const;
    QString DateIfDifferent(const QString& Format) const;

    // ---- Building -----------------------------------------------------
    // Copies another line; with IgnoreCalcValues the calculated values stay.
    virtual void Assign(const TGridItem* Source, bool IgnoreCalcValues);
    void Assign(const TGridItem* Source) override { TkrObj::Assign(Source); }
    virtual void AddAttendanceValues(TkrDataType DT, TGridObject* A, bool StoreFull, bool SchRates);
    virtual void AddRoutineValues(TkrDataType DT, TGridObject* R, TRateClass RC, bool StoreFull, bool SchRates);
    virtual void AddDisbursementValues(TkrDataType DT, TGridObject* D, bool StoreFull);
    virtual bool CompareAttendances(TkrDataType DT, TGridObject* A, bool SchRates);
    virtual bool CompareRoutines(TkrDataType DT, TGridObject* R, TRateClass RC, bool SchRates);
    virtual bool CompareDisbursements(TkrDataType DT, TGridObject* D);
    void AddNotes(const TkrRecordedItem* Item, bool AppendInfo);
    // Called once a costs-draftsman fee line has been made for this line.
    virtual void CDFeeAdded(TExportingSchItem* FeeLine);
    virtual void RTFExport(TExportingTemplate* T);

    // An hourly costs-draftsman fee: the minutes the fee buys at the hourly
    // rate, in fixed point to the nearest minute; a fee that is no whole
    // number of minutes at that rate (a share of a minimum fee) becomes a
    // lump sum, and so does any fee at a rate that is not positive.
    void PriceHourlyFee(Currency Fee, Currency HourlyRate);
    // Sets the VAT (a fee line's VAT on its amount) and brings the total in
    // line with it.
    void SetVATAmountAndTotal(Currency Value);

    // ---- Calculation --------------------------------------------------
    virtual void Calculate();
    virtual void CalculateBasic();
    virtual void CalculateEnh();
    virtual void CalculateProfit();
    virtual void CalculateVat();
    virtual void CalculateTotal();

    // ---- Overrides ----------------------------------------------------
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;
    bool EvaluateExportCondition(TExportingTemplate* T, const QString& Field) override;

protected:
    // The blank mark when the document marks blank disbursements, else empty.
    QString BlankMark() const;
    // Money by the pattern; a value printed as given.
    static QString Money(Currency Value, const QString& Format, int Padding);
    static QString MoneyOrEmpty(Currency Value);
    static QString PercentText(Currency Value);

    // Calculated values, written by the calculation only.
    Currency FBasic;
    Currency FEnhAmount;
    Currency FProfit;
    Currency FTotal;
    Currency FVATAmount;
    Currency FCounsel;

private:
    // Part and Bill are the attendance's own.
    bool StoreAttendanceFull(TAttendance* A, TPart* Part, TBill* Bill, bool SchRates);

    int32_t FCategoryOrder = -1;
    QStringList FNotes;
    Currency FDraftsmanAmount;
    TRateClassCalc FCalcType = rccHourly;
    QString FCategoryName;
    int32_t FNaturalOrder = 0;
    Currency FLumpSum;
    QString FDescription;
    std::unique_ptr<TkrDate> FDate;
    TkrDataType FDataType = dtFiles;
    Currency FExpert;
    Currency FDisbursement;
    QString FPartyName;
    QString FCode;
    QString FInitials;
    bool FEstimated = false;
    bool FPrintOut = false;
    QString FHeader;
    TPartyPosition FPartyPosition = ppPartySection;
    TExportWorkType FWorkType = ewtProfit;
    bool FLeader = false;
    bool FContainsBlankDisbursement = false;
    QString FFeeEarnerName;
    Currency FSpecificEnhRate;
    QString FFeeEarnerInitials;
    TGridList* FParentList = nullptr;
    QString FInvoiceNo;
    QString FPayee;
    bool FPaid = false;
    bool FReceipt = false;
    bool FInvoice = false;
    mutable std::unique_ptr<TkrDate> FDatePaid;
    mutable std::unique_ptr<TkrDate> FInvoiceDate;
    bool FIsAdvocacy = false;
    int32_t FWorkIndex = 0;
    bool FCLS = false;
    QString FStoredItemNumber;
    int32_t FOriginalPartNo = -1;
    Currency FPercentage = Currency::FromPounds(100);
    Currency FOriginalDisbursement;
    QString FCategoryName2;
    QString FCategoryName3;
    QString FActivityCode;
    QString FTaskCode;
    bool FCourtFees = false;
    Currency FExpertCourtRate;
    bool FExpertAuthorityToExceedRate = false;
    QString FExpertType;
    Currency FExpertPrepCost;
    QString FExpertGroup;
    Currency FExpertCourtCost;
    Currency FExpertOtherCosts;
    Currency FExpertPrepRate;
    Currency FExpertTravelCosts;
    QString FTaskCodeJCode;
    QString FPhaseCode;
    QString FExpenseCode;
    bool FAutoSetPhaseFromTask = false;
    QString FBudgetPhase;
    TBudgetType FBudgetType = btPreBudget;
    int32_t FCommMethodOrder = 0;
    int32_t FPartyOrder = 0;
    QString FCommunicationMethod;
    QString FFeeEarner;
    int32_t FFeeEarnerOrder = 0;
    QString FLTMStatus;
    QString FPayingParty;
    QString FReceivingParty;
    int32_t FTime = 0;
    TRateClass FRateClass = rcPreparation;
    Currency FRate;
    Currency FEnhRate;
    Currency FVATRate;
};

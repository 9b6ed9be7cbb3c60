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
#include "core/framework/prefetch.h"
#include "core/model/partyposition.h"
#include "core/model/rateclass.h"
#include "export/model/exportdate.h"
#include "export/model/exportlinepool.h"
#include "export/model/exporttypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

template <typename Handler>
class TDataFieldTable;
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
    // Puts the list's own items in the order of Items (each of them once),
    // as a sort does.
    void Reorder(const std::vector<TGridItem*>& Items);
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

// The code in capitals, as QString::toUpper makes it; a code typed in
// capitals already (nearly every one) is shared, not converted.
QString UpperCaseCode(const QString& Code);

// Whether two dates are made of the same items, so that they print the same
// text (an item's text is made from its day, month, year, day count and
// leading text alone): a cheap test that spares making both texts.
bool SameDateItems(const TkrDate& A, const TkrDate& B);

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

    // A hint for a walk that reads lines in turn: asks the processor to bring
    // a line a few ahead into its cache (then, once it is at hand,
    // PrefetchTexts). It changes nothing.
    static void PrefetchLine(const TGridItem* Line) { kr::PrefetchBytes(Line, 16); }
    // The same for the item at Index of List, where there is one.
    static void PrefetchLineAt(const TGridList* List, int Index)
    {
        if (Index < List->Count())
            PrefetchLine(List->GetItem(Index));
    }
    // The description and code, whose characters are the record's own.
    void PrefetchTexts() const override
    {
        kr::PrefetchText(FDescription);
        kr::PrefetchText(FCode);
    }

    // Lines of every kind are made from the pool of the document being fed,
    // where there is one (see exportlinepool.h), and give their room back
    // to it.
    static void* operator new(std::size_t Size) { return kr::exportmodel::TLinePool::Allocate(Size); }
    static void operator delete(void* Object, std::size_t Size) noexcept
    {
        kr::exportmodel::TLinePool::Release(Object, Size);
    }

    // ---- Fields -------------------------------------------------------
    int32_t CategoryOrder() const { return FCategoryOrder; }
    void SetCategoryOrder(int32_t Value) { FCategoryOrder = Value; }
    // Made when first written: few lines have notes.
    const QStringList& Notes() const { return FNotes ? *FNotes : NoNotes(); }
    QStringList& NotesRef();
    Currency DraftsmanAmount() const { return FDisbDetails ? FDisbDetails->DraftsmanAmount : Currency(); }
    void SetDraftsmanAmount(Currency Value)
    {
        if (FDisbDetails || !Value.IsZero())
            DisbDetails().DraftsmanAmount = Value;
    }
    TRateClassCalc CalcType() const { return FCalcType; }
    void SetCalcType(TRateClassCalc Value) { FCalcType = Value; }
    const QString& CategoryName() const { return FCategoryName; }
    void SetCategoryName(const QString& Value) { FCategoryName = Value; }
    int32_t NaturalOrder() const { return FNaturalOrder; }
    void SetNaturalOrder(int32_t Value) { FNaturalOrder = Value; }
    Currency LumpSum() const { return FLumpSum; }
    void SetLumpSum(Currency Value) { FLumpSum = Value; }
    void SetDescription(const QString& Value) { FDescription = Value; }
    // The line's date, kept in the line.
    const TExportDate* Date() const { return &FDate; }
    TExportDate* Date() { return &FDate; }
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
    // Most lines print their fee earner's initials: they keep no copy.
    const QString& Initials() const;
    void SetInitials(const QString& Value) { SetOwnInitials(Value); }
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
    void SetFeeEarnerInitials(const QString& Value) { WriteFeeEarnerInitials(Value); }
    TGridList* ParentList() const { return FParentList; }
    void SetParentList(TGridList* Value) { FParentList = Value; }
    const QString& InvoiceNo() const { return FDisbDetails ? FDisbDetails->InvoiceNo : NoText(); }
    void SetInvoiceNo(const QString& Value)
    {
        if (FDisbDetails || !Value.isEmpty())
            DisbDetails().InvoiceNo = Value;
    }
    const QString& Payee() const { return FDisbDetails ? FDisbDetails->Payee : NoText(); }
    void SetPayee(const QString& Value)
    {
        if (FDisbDetails || !Value.isEmpty())
            DisbDetails().Payee = Value;
    }
    bool Paid() const { return FDisbDetails && FDisbDetails->Paid; }
    void SetPaid(bool Value)
    {
        if (FDisbDetails || Value)
            DisbDetails().Paid = Value;
    }
    bool Receipt() const { return FDisbDetails && FDisbDetails->Receipt; }
    void SetReceipt(bool Value)
    {
        if (FDisbDetails || Value)
            DisbDetails().Receipt = Value;
    }
    bool Invoice() const { return FDisbDetails && FDisbDetails->Invoice; }
    void SetInvoice(bool Value)
    {
        if (FDisbDetails || Value)
            DisbDetails().Invoice = Value;
    }
    // Held only when the disbursement has them: a line without answers a
    // blank date.
    const TExportDate* DatePaid() const;
    const TExportDate* InvoiceDate() const;
    void SetDatePaid(const TkrDate* Source);
    void SetInvoiceDate(const TkrDate* Source);
    bool IsAdvocacy() const { return FIsAdvocacy; }
    void SetIsAdvocacy(bool Value) { FIsAdvocacy = Value; }
    int32_t WorkIndex() const { return FWorkIndex; }
    void SetWorkIndex(int32_t Value) { FWorkIndex = Value; }
    bool CLS() const { return FCLS; }
    void SetCLS(bool Value) { FCLS = Value; }
    const QString& StoredItemNumber() const { return FCodeTexts ? FCodeTexts->StoredItemNumber : NoText(); }
    void SetStoredItemNumber(const QString& Value)
    {
        if (FCodeTexts || !Value.isEmpty())
            CodeTexts().StoredItemNumber = Value;
    }
    int32_t OriginalPartNo() const { return FOriginalPartNo; }
    void SetOriginalPartNo(int32_t Value) { FOriginalPartNo = Value; }
    Currency Percentage() const { return FPercentage; }
    void SetPercentage(Currency Value) { FPercentage = Value; }
    Currency OriginalDisbursement() const { return FDisbDetails ? FDisbDetails->OriginalDisbursement : Currency(); }
    void SetOriginalDisbursement(Currency Value)
    {
        if (FDisbDetails || !Value.IsZero())
            DisbDetails().OriginalDisbursement = Value;
    }
    const QString& CategoryName2() const { return FCategoryTexts ? FCategoryTexts->Name2 : NoText(); }
    void SetCategoryName2(const QString& Value)
    {
        if (FCategoryTexts || !Value.isEmpty())
            CategoryTexts().Name2 = Value;
    }
    const QString& CategoryName3() const { return FCategoryTexts ? FCategoryTexts->Name3 : NoText(); }
    void SetCategoryName3(const QString& Value)
    {
        if (FCategoryTexts || !Value.isEmpty())
            CategoryTexts().Name3 = Value;
    }
    const QString& ActivityCode() const { return FCodeTexts ? FCodeTexts->ActivityCode : NoText(); }
    void SetActivityCode(const QString& Value)
    {
        if (FCodeTexts || !Value.isEmpty())
            CodeTexts().ActivityCode = Value;
    }
    const QString& TaskCode() const { return FCodeTexts ? FCodeTexts->TaskCode : NoText(); }
    // With AutoSetPhaseFromTask, a four-character task also sets the phase
    // code: "JB20" gives "JB00".
    void SetTaskCode(const QString& Value);
    bool CourtFees() const { return FDisbDetails && FDisbDetails->CourtFees; }
    void SetCourtFees(bool Value)
    {
        if (FDisbDetails || Value)
            DisbDetails().CourtFees = Value;
    }
    Currency ExpertCourtRate() const { return FDisbDetails ? FDisbDetails->ExpertCourtRate : Currency(); }
    void SetExpertCourtRate(Currency Value)
    {
        if (FDisbDetails || !Value.IsZero())
            DisbDetails().ExpertCourtRate = Value;
    }
    bool ExpertAuthorityToExceedRate() const { return FDisbDetails && FDisbDetails->ExpertAuthorityToExceedRate; }
    void SetExpertAuthorityToExceedRate(bool Value)
    {
        if (FDisbDetails || Value)
            DisbDetails().ExpertAuthorityToExceedRate = Value;
    }
    const QString& ExpertType() const { return FDisbDetails ? FDisbDetails->ExpertType : NoText(); }
    void SetExpertType(const QString& Value)
    {
        if (FDisbDetails || !Value.isEmpty())
            DisbDetails().ExpertType = Value;
    }
    Currency ExpertPrepCost() const { return FDisbDetails ? FDisbDetails->ExpertPrepCost : Currency(); }
    void SetExpertPrepCost(Currency Value)
    {
        if (FDisbDetails || !Value.IsZero())
            DisbDetails().ExpertPrepCost = Value;
    }
    const QString& ExpertGroup() const { return FDisbDetails ? FDisbDetails->ExpertGroup : NoText(); }
    void SetExpertGroup(const QString& Value)
    {
        if (FDisbDetails || !Value.isEmpty())
            DisbDetails().ExpertGroup = Value;
    }
    Currency ExpertCourtCost() const { return FDisbDetails ? FDisbDetails->ExpertCourtCost : Currency(); }
    void SetExpertCourtCost(Currency Value)
    {
        if (FDisbDetails || !Value.IsZero())
            DisbDetails().ExpertCourtCost = Value;
    }
    Currency ExpertOtherCosts() const { return FDisbDetails ? FDisbDetails->ExpertOtherCosts : Currency(); }
    void SetExpertOtherCosts(Currency Value)
    {
        if (FDisbDetails || !Value.IsZero())
            DisbDetails().ExpertOtherCosts = Value;
    }
    Currency ExpertPrepRate() const { return FDisbDetails ? FDisbDetails->ExpertPrepRate : Currency(); }
    void SetExpertPrepRate(Currency Value)
    {
        if (FDisbDetails || !Value.IsZero())
            DisbDetails().ExpertPrepRate = Value;
    }
    Currency ExpertTravelCosts() const { return FDisbDetails ? FDisbDetails->ExpertTravelCosts : Currency(); }
    void SetExpertTravelCosts(Currency Value)
    {
        if (FDisbDetails || !Value.IsZero())
            DisbDetails().ExpertTravelCosts = Value;
    }
    const QString& TaskCodeJCode() const { return FCodeTexts ? FCodeTexts->TaskCodeJCode : NoText(); }
    void SetTaskCodeJCode(const QString& Value)
    {
        if (FCodeTexts || !Value.isEmpty())
            CodeTexts().TaskCodeJCode = Value;
    }
    const QString& PhaseCode() const { return FCodeTexts ? FCodeTexts->PhaseCode : NoText(); }
    void SetPhaseCode(const QString& Value)
    {
        if (FCodeTexts || !Value.isEmpty())
            CodeTexts().PhaseCode = Value;
    }
    const QString& ExpenseCode() const { return FCodeTexts ? FCodeTexts->ExpenseCode : NoText(); }
    void SetExpenseCode(const QString& Value)
    {
        if (FCodeTexts || !Value.isEmpty())
            CodeTexts().ExpenseCode = Value;
    }
    bool AutoSetPhaseFromTask() const { return FAutoSetPhaseFromTask; }
    void SetAutoSetPhaseFromTask(bool Value) { FAutoSetPhaseFromTask = Value; }
    const QString& BudgetPhase() const { return FCodeTexts ? FCodeTexts->BudgetPhase : NoText(); }
    void SetBudgetPhase(const QString& Value)
    {
        if (FCodeTexts || !Value.isEmpty())
            CodeTexts().BudgetPhase = Value;
    }
    TBudgetType BudgetType() const { return FBudgetType; }
    void SetBudgetType(TBudgetType Value) { FBudgetType = Value; }
    int32_t CommMethodOrder() const { return FCommMethodOrder; }
    void SetCommMethodOrder(int32_t Value) { FCommMethodOrder = Value; }
    int32_t PartyOrder() const { return FPartyOrder; }
    void SetPartyOrder(int32_t Value) { FPartyOrder = Value; }
    const QString& CommunicationMethod() const { return FCodeTexts ? FCodeTexts->CommunicationMethod : NoText(); }
    void SetCommunicationMethod(const QString& Value)
    {
        if (FCodeTexts || !Value.isEmpty())
            CodeTexts().CommunicationMethod = Value;
    }
    const QString& FeeEarner() const { return FCodeTexts ? FCodeTexts->FeeEarner : NoText(); }
    void SetFeeEarner(const QString& Value)
    {
        if (FCodeTexts || !Value.isEmpty())
            CodeTexts().FeeEarner = Value;
    }
    int32_t FeeEarnerOrder() const { return FFeeEarnerOrder; }
    void SetFeeEarnerOrder(int32_t Value) { FFeeEarnerOrder = Value; }
    const QString& LTMStatus() const { return FCodeTexts ? FCodeTexts->LTMStatus : NoText(); }
    void SetLTMStatus(const QString& Value)
    {
        if (FCodeTexts || !Value.isEmpty())
            CodeTexts().LTMStatus = Value;
    }
    const QString& PayingParty() const { return NoText(); }
    const QString& ReceivingParty() const { return NoText(); }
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
    // Whether a record may join this line. An override that does not accept
    // only what the base accepts must answer false from JoinsByBaseRule for
    // that kind of record, or the schedules' index of lines would hide lines
    // from it.
    virtual bool CompareAttendances(TkrDataType DT, TGridObject* A, bool SchRates);
    virtual bool CompareRoutines(TkrDataType DT, TGridObject* R, TRateClass RC, bool SchRates);
    virtual bool CompareDisbursements(TkrDataType DT, TGridObject* D);

    // ---- Looking a line up for a record ----------------------------------
    // The schedules keep the lines of a big list by the fields that the
    // base comparisons require to be equal, so that a record is compared
    // only with the lines it might join (in list order, the first to accept
    // winning, as a walk of the list would).
    enum TJoinKind : uint8_t { jkAttendance, jkRoutine, jkDisbursement };
    struct TJoinKey
    {
        // 0 joins nothing; else the kind of line: time, counsel's time,
        // counsel's fee.
        uint8_t Sort = 0;
        TRateClass RateClass = TRateClass{};
        QString Name;
        // What a class adds of its own; 0 where it adds nothing.
        int Extra = 0;
        bool operator==(const TJoinKey&) const = default;
    };
    // True when this class's comparison of the kind accepts only records
    // the base comparison accepts; false keeps the line offered every record
    // of that kind.
    virtual bool JoinsByBaseRule(TJoinKind Kind) const;
    // The keys the line is found under (at most two, the number returned);
    // a line with none accepts no record by the base rule.
    virtual int JoinKeys(TJoinKey (&Keys)[2]) const;
    // The keys a record of Kind, of a list of DT, may find a line of this
    // class under (at most two, the number returned): a line accepts the
    // record only when it is found under one of them. A record with none
    // joins no line of the class.
    virtual int RecordJoinKeys(TJoinKind Kind, TkrDataType DT, TGridObject* Record, TRateClass RC,
                               TJoinKey (&Keys)[2]) const;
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
    // Routes the fields of this class's own list for lines of exactly this
    // class.
    TDataFieldRoute RouteDataField(const QString& Field) override;

protected:
    // The route of Field when this class's own list answers it (empty
    // otherwise), for a derived class whose lines answer the rest of their
    // fields as this class does.
    static TDataFieldRoute OwnFieldRoute(const QString& Field);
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
    // The data fields this class answers by name, each with its routine.
    using TFieldAnswer = TDataAnswer (*)(TExportingSchItem&, TExportingTemplate*, const QString&);
    static const TDataFieldTable<TFieldAnswer>& DataFields();

    // What only disbursement, expert and costs-draftsman fee lines carry,
    // made when one of them is first given a value: most lines are work.
    struct TDisbursementDetails : kr::exportmodel::TLinePooled
    {
        Currency OriginalDisbursement;
        Currency DraftsmanAmount;
        QString InvoiceNo;
        QString Payee;
        QString ExpertType;
        QString ExpertGroup;
        Currency ExpertCourtRate;
        Currency ExpertPrepCost;
        Currency ExpertCourtCost;
        Currency ExpertOtherCosts;
        Currency ExpertPrepRate;
        Currency ExpertTravelCosts;
        bool Paid = false;
        bool Receipt = false;
        bool Invoice = false;
        bool CourtFees = false;
        bool ExpertAuthorityToExceedRate = false;
        // Held only when the disbursement has them.
        std::unique_ptr<TExportDate> DatePaid;
        std::unique_ptr<TExportDate> InvoiceDate;
    };
    // The texts of the coded and electronic documents (task, phase,
    // activity and expense codes, budget and LTM texts) and initials other
    // than the fee earner's, made when one of them is first given a text.
    struct TCodeTexts : kr::exportmodel::TLinePooled
    {
        QString StoredItemNumber;
        QString Initials;
        QString ActivityCode;
        QString TaskCode;
        QString TaskCodeJCode;
        QString PhaseCode;
        QString ExpenseCode;
        QString BudgetPhase;
        QString CommunicationMethod;
        QString FeeEarner;
        QString LTMStatus;
    };
    // The further names of the line's category, made when one is first
    // given a text: a category with them gives them to every line of it.
    struct TCategoryTexts : kr::exportmodel::TLinePooled
    {
        QString Name2;
        QString Name3;
    };
    // Where the line's initials come from.
    enum class TInitialsFrom : uint8_t
    {
        None,      // no initials
        FeeEarner, // the fee earner's, while those stay as they were
        Own        // the code texts' (none made: empty)
    };
    static const QString& NoText();
    static const QStringList& NoNotes();
    TDisbursementDetails& DisbDetails();
    TCodeTexts& CodeTexts();
    TCategoryTexts& CategoryTexts();
    void SetOwnInitials(const QString& Value);
    // Sets the fee earner's initials; initials that were the fee earner's
    // keep what they were.
    void WriteFeeEarnerInitials(const QString& Value);

    // Part and Bill are the attendance's own.
    bool StoreAttendanceFull(TAttendance* A, TPart* Part, TBill* Bill, bool SchRates);

    // Texts, dates and owned parts.
    std::unique_ptr<QStringList> FNotes;
    QString FCategoryName;
    QString FDescription;
    QString FPartyName;
    QString FCode;
    QString FHeader;
    QString FFeeEarnerName;
    QString FFeeEarnerInitials;
    TExportDate FDate{this};
    TGridList* FParentList = nullptr;
    std::unique_ptr<TDisbursementDetails> FDisbDetails;
    std::unique_ptr<TCodeTexts> FCodeTexts;
    std::unique_ptr<TCategoryTexts> FCategoryTexts;
    // Amounts.
    Currency FLumpSum;
    Currency FExpert;
    Currency FDisbursement;
    Currency FSpecificEnhRate;
    Currency FPercentage = Currency::FromPounds(100);
    Currency FRate;
    Currency FEnhRate;
    Currency FVATRate;
    // Numbers, kinds and flags, kept together so that they pack.
    int32_t FCategoryOrder = -1;
    int32_t FNaturalOrder = 0;
    int32_t FWorkIndex = 0;
    int32_t FOriginalPartNo = -1;
    int32_t FCommMethodOrder = 0;
    int32_t FPartyOrder = 0;
    int32_t FFeeEarnerOrder = 0;
    int32_t FTime = 0;
    TRateClassCalc FCalcType = rccHourly;
    TkrDataType FDataType = dtFiles;
    TPartyPosition FPartyPosition = ppPartySection;
    TExportWorkType FWorkType = ewtProfit;
    TBudgetType FBudgetType = btPreBudget;
    TRateClass FRateClass = rcPreparation;
    bool FEstimated = false;
    bool FPrintOut = false;
    bool FLeader = false;
    bool FContainsBlankDisbursement = false;
    bool FIsAdvocacy = false;
    bool FCLS = false;
    bool FAutoSetPhaseFromTask = false;
    TInitialsFrom FInitialsFrom = TInitialsFrom::None;
};

// The lines of an electronic bill.
//
// TJBillSchItem is one row of the e-bill's work schedule: a disbursement, a
// success-fee disbursement, or attendances of one kind merged into a row.
// Its calculation derives the e-bill money columns (base profit costs after
// the funding and allocation percentages, success fee, VAT on each, counsel,
// other disbursements and totals) from what the base line holds.
//
// Two subclasses carry the e-bill's tables beside the work schedule:
// TJBillBudgetPhase (one phase of the costs budget with the costs before
// and after it) and TJBillSACItem (the success fees on costs summarily
// assessed at one procedural step). TJBillLTMItem is one member of the
// legal team the lines refer to.
#pragma once

#include "core/framework/currency.h"
#include "core/framework/krobj.h"
#include "export/model/exportingschitem.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>

class TDisbursement;
class TExportingTotalsItem;
class TJBill;
class TCounsel;
class TJBillLTMItem;
class TJBillPart;
class TJBillSchedules;
class TPart;
class TkrDate;

class TJBillSchItem : public TExportingSchItem
{
public:
    explicit TJBillSchItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                           TGridList* aParentList = nullptr, TkrDataType DT = dtFiles);
    ~TJBillSchItem() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // ---- Owners ---------------------------------------------------------
    TExportingPart* ExportingPart() const override;
    TJBillPart* OwnerPart() const;
    TJBillSchedules* Schedules() const;
    TJBill* JBill() const;

    // ---- Fields ---------------------------------------------------------
    const QString& PartID() const { return FPartID; }
    void SetPartID(const QString& Value) { FPartID = Value; }
    const QString& PartName() const { return FPartName; }
    void SetPartName(const QString& Value) { FPartName = Value; }
    int32_t PartRefID() const { return FPartRefID; }
    int32_t ItemNo() const { return FItemNo; }
    void SetItemNo(int32_t Value) { FItemNo = Value; }
    int64_t EntryNo() const { return FEntryNo; }
    void SetEntryNo(int64_t Value) { FEntryNo = Value; }
    Currency EntryAllocPercentage() const { return FEntryAllocPercentage; }
    void SetEntryAllocPercentage(Currency Value) { FEntryAllocPercentage = Value; }
    Currency ATEPremium() const { return FATEPremium; }
    void SetATEPremium(Currency Value) { FATEPremium = Value; }
    double FundingPercentAllowed() const { return FFundingPercentAllowed; }
    void SetFundingPercentAllowed(double Value) { FFundingPercentAllowed = Value; }
    Currency SFPercent() const { return FSFPercent; }
    void SetSFPercent(Currency Value) { FSFPercent = Value; }
    int32_t ItemCount() const { return FItemCount; }
    void SetItemCount(int32_t Value) { FItemCount = Value; }
    bool GroupedRoutines() const { return FGroupedRoutines; }
    void SetGroupedRoutines(bool Value) { FGroupedRoutines = Value; }
    bool ComplexVatClaim() const { return FComplexVatClaim; }
    void SetComplexVatClaim(bool Value) { FComplexVatClaim = Value; }
    int32_t ShortFormCount() const { return FShortFormCount; }
    void SetShortFormCount(int32_t Value) { FShortFormCount = Value; }
    bool IsCOPLimitation() const { return FIsCOPLimitation; }
    void SetIsCOPLimitation(bool Value) { FIsCOPLimitation = Value; }
    bool NoSF() const { return FNoSF; }
    void SetNoSF(bool Value) { FNoSF = Value; }
    // The VAT on counsel's fee is the fee's own, as recorded, not the
    // fee at the line's rate (a Court of Protection bill claims what
    // counsel charged, none where counsel is not registered for VAT).
    bool CounselVatRecorded() const { return FCounselVatRecorded; }
    // The VAT rate of counsel's success fee: counsel's own rate for success
    // fees, or the part's where counsel has none, as the bill charges it,
    // whatever VAT counsel's fee itself carries; the line's rate until
    // counsel is known.
    Currency CounselSFVatRate() const { return FHasCounselSFVatRate ? FCounselSFVatRate : VATRate(); }
    void SetCounselSFVatRate(Currency Value)
    {
        FCounselSFVatRate = Value;
        FHasCounselSFVatRate = true;
    }
    bool HasOwnCounselSFVatRate() const { return CounselSFVatRate() != VATRate(); }
    // The VAT rate of the solicitor's success fee: the fee's own where it
    // has one, as the bill charges it, else the line's.
    Currency SFVatRate() const { return FHasSFVatRate ? FSFVatRate : VATRate(); }
    void SetSFVatRate(Currency Value)
    {
        FSFVatRate = Value;
        FHasSFVatRate = true;
    }
    bool HasOwnSFVatRate() const { return SFVatRate() != VATRate(); }
    const QString& DocRef() const { return FDocRef; }
    void SetDocRef(const QString& Value) { FDocRef = Value; }
    // The e-bill part number of the line.
    int32_t PartNo() const override { return FPartNo; }
    void AddATEPartNo(int32_t Value) { FPartNo = Value; }

    // The pence by which the line's profit costs and their VAT differ from
    // its time at its rate, so that its part states the bill's figures; zero
    // but on the one line of a part that carries them.
    Currency BilledPence() const { return FBilledPence; }
    Currency BilledVatPence() const { return FBilledVatPence; }
    void SetBilledPence(Currency Profit, Currency Vat)
    {
        FBilledPence = Profit;
        FBilledVatPence = Vat;
    }

    // The pence by which a limited part's line states its profit costs
    // after the part's recoverable share, so that the part's costs come to
    // whole pence; zero but on the one line of the part that carries them.
    Currency LimitedPence() const { return FLimitedPence; }
    void SetLimitedPence(Currency Value) { FLimitedPence = Value; }

    // The pence by which the line's counsel's success fee differs from its
    // percentage of the line's counsel's fees, so that each counsel's
    // success fee states the fee on all that counsel's fees rounded once.
    Currency CounselSFPence() const { return FCounselSFPence; }
    void SetCounselSFPence(Currency Value) { FCounselSFPence = Value; }

    // The pence by which the line's VAT on counsel's fees differs from the
    // fee at the line's rate rounded to the penny, so that the rows of
    // counsel's fees of a bill that states each line to the penny add up to
    // the VAT on those fees rounded once.
    Currency CounselVatPence() const { return FCounselVatPence; }
    void SetCounselVatPence(Currency Value) { FCounselVatPence = Value; }

    // The same for the solicitor's success fee on the line's profit costs
    // and its VAT: the pence that bring the success fee on a part's lines to
    // the one the bill claims, rounded once.
    Currency SFPence() const { return FSFPence; }
    Currency SFVatPence() const { return FSFVatPence; }
    void SetSFPence(Currency Fee, Currency Vat)
    {
        FSFPence = Fee;
        FSFVatPence = Vat;
    }

    // ---- Calculated columns -----------------------------------------------
    Currency PC() const { return FPC; }
    Currency BasePC() const { return FBasePC; }
    Currency VatOnBasePC() const { return FVatOnBasePC; }
    Currency SFOnBasePC() const { return FSFOnBasePC; }
    Currency VatOnSFOnBasePC() const { return FVatOnSFOnBasePC; }
    Currency TotalProfitCosts() const { return FTotalProfitCosts; }
    Currency VatOnBaseCounselFees() const { return FVatOnBaseCounselFees; }
    Currency CounselSF() const { return FCounselSF; }
    Currency VatOnCounselSF() const { return FVatOnCounselSF; }
    Currency TotalCounselFees() const { return FTotalCounselFees; }
    Currency TotalOtherDisbs() const { return FTotalOtherDisbs; }
    Currency TotalBaseCosts() const { return FTotalBaseCosts; }
    Currency TotalVAT() const { return FTotalVAT; }
    Currency TotalPC() const { return FTotalPC; }
    Currency TotalDisbs() const { return FTotalDisbs; }
    Currency DisbTotal() const { return FDisbTotal; }
    Currency TotalCosts() const { return FTotalCosts; }
    // The VAT of a disbursement or expert's line; 0 for others.
    Currency VatOnOtherDisbs() const;
    Currency DisbVatAmount() const { return VatOnOtherDisbs(); }
    // PC × the allocation percentage, rounded: what the line's share would
    // be of costs stated for the whole entry. No claim reads it.
    Currency PCAlloc() const;
    double Time_FractionalHours() const { return Time() / 60.0; }
    // An entry number of 10^15 or more, which spreadsheets must take as text.
    bool HasLargeEntryNo() const { return FEntryNo >= 1000000000000000LL; }

    // ---- Texts ------------------------------------------------------------
    // The description escaped for RTF, or the counted text of grouped
    // routine items and short-form attendances.
    QString DescriptionRTF() const;
    QString DescriptionAlloc() const;
    QString ItemNoStr() const;
    QString EntryNoStr() const;
    QString EntryAllocPercentageStr() const;
    QString EstimatedStr() const;
    QString Time_FractionalHoursStr() const;
    QString FundingPercentAllowedStr() const;
    QString SFPercentStr() const;
    // Empty when zero, else the money pattern.
    QString ATEPremiumStr() const;
    QString BasePCStr() const;
    QString DisbTotalStr() const;
    // Always the money pattern.
    QString CounselSFStr() const;
    QString VatOnCounselSFStr() const;
    // Plain decimal numbers, as XML needs them.
    QString PCStr() const;
    QString PCAllocStr() const;
    QString SFOnBasePCStr() const;
    QString TotalBaseCostsStr() const;
    QString TotalCostsStr() const;
    QString TotalCounselFeesStr() const;
    QString TotalDisbsStr() const;
    QString TotalOtherDisbsStr() const;
    QString TotalPCStr() const;
    QString TotalProfitCostsStr() const;
    QString TotalVATStr() const;
    QString VatOnBaseCounselFeesStr() const;
    QString VatOnBasePCStr() const;
    QString VatOnSFOnBasePCStr() const;

    // ---- Building ---------------------------------------------------------
    // The part reference's index, number, text, name and VAT rate, when the
    // part is an e-bill part reference of the schedules above the line.
    void SetPartValues(TExportingPart* Pt);
    void SetPartRefID(int32_t Value) { FPartRefID = Value; }
    // An e-bill line takes routine items only as attendances.
    void AddRoutineValues(TkrDataType, TGridObject*, TRateClass, bool, bool) override {}
    // One attendance merged in; StoreFull for the first of a new line.
    void AddAttendanceValues(TkrDataType DT, TGridObject* A, bool StoreFull, bool SchRates) override;
    // Whether the attendance may join this line.
    bool CompareAttendances(TkrDataType DT, TGridObject* A, bool SchRates) override;
    // Attendances join by their codes, not by the base rule.
    bool JoinsByBaseRule(TJoinKind Kind) const override { return Kind != jkAttendance; }
    void AddDisbursementValues(TkrDataType DT, TGridObject* D, bool StoreFull) override;
    // One disbursement of a success fee, for the part reference of index
    // aPartRefID (a line of dtSuccessFeeDisbs).
    void AddSFDisbs(TDisbursement* Disb, TJBillPart* aPartRef, int32_t aPartRefID);
    // The communication method of an attendance of party work, with its
    // order; false (nothing set) for anything else.
    bool CommunicationMethodOf(TGridObject* A, QString& Method, int32_t& Order) const;
    // The same list kind, or both letters and e-mails out of one length.
    bool SameRoutineDataType(TkrDataType DT) const;
    // The phase-code mode the line's codes are read in: 1 on an inter
    // partes e-bill, 3 on a Court of Protection one.
    int PTAMode() const override;

    // ---- Calculation ------------------------------------------------------
    void Calculate() override;
    void CalculateBasic() override;

    // The line's rate is a routine class and the line counts its items.
    static bool IsRoutineClass(TRateClass RC);

private:
    QString RoutineCountText() const;
    // The part reference of the e-bill part number, or "Part n" alone; the
    // line at its own bill part's VAT rate where it has one.
    void FindPartReference(int32_t No, const TPart* BillPart = nullptr);
    void TakeMember(const TJBillLTMItem* M);
    void TakeCounselSFVatRate(const TCounsel& Counsel);
    QString ShortFormText() const;

    Currency FEntryAllocPercentage = Currency::FromPounds(100);
    int32_t FItemNo = 0;
    int64_t FEntryNo = 0;
    Currency FATEPremium;
    QString FPartID;
    QString FPartName;
    double FFundingPercentAllowed = 100.0;
    Currency FBilledPence;
    Currency FLimitedPence;
    Currency FCounselSFPence;
    Currency FCounselVatPence;
    Currency FSFPence;
    Currency FSFVatPence;
    Currency FBilledVatPence;
    Currency FSFPercent;
    Currency FCounselSFVatRate;
    bool FHasCounselSFVatRate = false;
    Currency FSFVatRate;
    bool FHasSFVatRate = false;
    Currency FVatOnBasePC;
    Currency FSFOnBasePC;
    Currency FTotalProfitCosts;
    Currency FVatOnSFOnBasePC;
    Currency FBasePC;
    Currency FTotalCounselFees;
    Currency FVatOnCounselSF;
    Currency FTotalCosts;
    Currency FTotalPC;
    Currency FTotalVAT;
    Currency FTotalDisbs;
    Currency FVatOnBaseCounselFees;
    Currency FTotalOtherDisbs;
    Currency FCounselSF;
    Currency FTotalBaseCosts;
    Currency FDisbTotal;
    int32_t FPartNo = 0;
    int32_t FPartRefID = -1;
    Currency FPC;
    int32_t FItemCount = 0;
    bool FGroupedRoutines = false;
    bool FComplexVatClaim = false;
    bool FCounselVatRecorded = false;
    int32_t FShortFormCount = 0;
    bool FIsCOPLimitation = false;
    bool FNoSF = false;
    QString FDocRef;

    friend class TJBillSchedules;
};

// One phase of the costs budget: what was incurred before the budget, the
// budgeted amount, what is claimed after it and the departure.
class TJBillBudgetPhase : public TJBillSchItem
{
public:
    using TJBillSchItem::TJBillSchItem;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    Currency PreBudgetDisbs() const { return FPreBudgetDisbs; }
    void SetPreBudgetDisbs(Currency Value) { FPreBudgetDisbs = Value; }
    Currency PreBudgetProfit() const { return FPreBudgetProfit; }
    void SetPreBudgetProfit(Currency Value) { FPreBudgetProfit = Value; }
    const QString& JCode() const { return FJCode; }
    void SetJCode(const QString& Value) { FJCode = Value; }
    bool Contingent() const { return FContingent; }
    void SetContingent(bool Value) { FContingent = Value; }
    Currency BudgetAmount() const { return FBudgetAmount; }
    void SetBudgetAmount(Currency Value) { FBudgetAmount = Value; }
    Currency PostBudget() const { return FPostBudget; }
    void SetPostBudget(Currency Value) { FPostBudget = Value; }

    Currency PreBudget() const { return FPreBudgetDisbs + FPreBudgetProfit; }
    Currency Total() const { return PreBudget() + FPostBudget; }
    // Against all costs when the bill's budget mode counts them all, else
    // against the costs after the budget.
    Currency Departure() const;
    QString BudgetAmountStr() const;
    QString PreBudgetStr() const;
    QString PostBudgetStr() const;
    QString DepartureStr() const;

private:
    Currency FPreBudgetDisbs;
    Currency FPreBudgetProfit;
    QString FJCode;
    bool FContingent = false;
    Currency FBudgetAmount;
    Currency FPostBudget;
};

// The success fees on the costs summarily assessed at one procedural step.
// The lump sum holds the solicitor's assessed profit costs, the counsel fee
// counsel's and the disbursement the disbursements.
class TJBillSACItem : public TJBillSchItem
{
public:
    explicit TJBillSACItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                           TGridList* aParentList = nullptr, TkrDataType DT = dtProcSteps,
                           TJBillPart* aPartRef = nullptr, TJBillLTMItem* aCslLTM = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TJBillPart* PartRef() const { return FPartRef; }
    TJBillLTMItem* CslLTM() const { return FCslLTM; }
    // The solicitor's success fee of the step's own bill part, where the
    // part reference merges parts with different fees (or a cap gave it
    // another percentage); until set, the part reference's.
    void SetSolicitorSFPercentage(Currency Value)
    {
        FSolicitorSF = Value;
        FHasSolicitorSF = true;
    }
    QString CounselInitials() const;
    Currency SolicitorSFPercentage() const;
    QString SolicitorSFPercentageStr() const;
    Currency CounselSFPercentage() const;
    QString CounselSFPercentageStr() const;
    Currency SolicitorSFAmount() const;
    QString SolicitorSFAmountStr() const;
    Currency CounselSFAmount() const;
    QString CounselSFAmountStr() const;
    Currency VatOnSolicitorSF() const;
    QString VatOnSolicitorSFStr() const;
    // Counsel's success fee × the line's VAT rate (replaces the line's own
    // column for readers of this line).
    Currency VatOnCounselSF() const;
    QString VatOnCounselSFStr() const;
    Currency TotalSF() const;
    QString TotalSFStr() const;
    // The share (a percentage) of the assessed profit costs the solicitor's
    // success fee is worked on: what the part's limitation leaves.
    double SFShare() const { return FSFShare; }
    void SetSFShare(double Percent) { FSFShare = Percent; }
    // The totals processor's line that took the row's solicitor's success
    // fee when the bill was fed, and that fee and its VAT as it took them
    // (on the whole of the assessed profit costs).
    void SetTarnwickFee(TExportingTotalsItem* Line, Currency Fee, Currency Vat);
    // Gives that line the fee the row claims (what the part's limitation
    // leaves) in place of the fee it took: the same after any number of
    // calculations. Nothing without a line.
    void TakeTarnwickFee();

private:
    TJBillPart* FPartRef = nullptr;
    Currency FSolicitorSF;
    bool FHasSolicitorSF = false;
    TJBillLTMItem* FCslLTM = nullptr;
    double FSFShare = 100.0;
    TExportingTotalsItem* FTarnwickLine = nullptr;
    Currency FTarnwickFee, FTarnwickVat;
    // What the line's fee and VAT have been changed by.
    Currency FTarnwickMoved, FTarnwickVatMoved;
};

// One member of the bill's legal team: a fee earner, counsel or the costs
// draftsman at one rate.
class TJBillLTMItem : public TkrObj
{
public:
    explicit TJBillLTMItem(TGridObject* aParent = nullptr);
    ~TJBillLTMItem() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    const QString& ID() const { return FID; }
    void SetID(const QString& Value) { FID = Value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    const QString& Status() const { return FStatus; }
    void SetStatus(const QString& Value) { FStatus = Value; }
    const QString& Grade() const { return FGrade; }
    void SetGrade(const QString& Value) { FGrade = Value; }
    const QString& FurtherInfo() const { return FFurtherInfo; }
    void SetFurtherInfo(const QString& Value) { FFurtherInfo = Value; }
    Currency Rate() const { return FRate; }
    void SetRate(Currency Value) { FRate = Value; }
    Currency BudgetedRate() const { return FBudgetedRate; }
    void SetBudgetedRate(Currency Value) { FBudgetedRate = Value; }
    Currency CounselSF() const { return FCounselSF; }
    void SetCounselSF(Currency Value) { FCounselSF = Value; }
    int32_t FeeEarnerOrder() const { return FFeeEarnerOrder; }
    void SetFeeEarnerOrder(int32_t Value) { FFeeEarnerOrder = Value; }
    int32_t CategoryOrder() const { return FCategoryOrder; }
    void SetCategoryOrder(int32_t Value) { FCategoryOrder = Value; }
    const QStringList& Notes() const { return FNotes; }
    QStringList& NotesRef() { return FNotes; }
    TkrDate* StartDate() const { return FStartDate.get(); }
    TkrDate* EndDate() const { return FEndDate.get(); }
    bool BlankStartDate() const { return FBlankStartDate; }
    void SetBlankStartDate(bool Value) { FBlankStartDate = Value; }
    bool BlankEndDate() const { return FBlankEndDate; }
    void SetBlankEndDate(bool Value) { FBlankEndDate = Value; }
    void SetRateFrom(const QString& Value) { FRateFrom = Value; }

    QString RateStr() const;
    QString BudgetedRateStr() const;
    QString CounselSFStr() const;
    // The fixed period text, else the period from the dates.
    QString RateFrom() const;

    // The same member: texts equal ignoring case and the same amounts.
    bool IsSameAs(const TJBillLTMItem& Other) const;
    // Fills a new member (already in the schedules' list) from an
    // attendance, counsel's fee, a costs draftsman's fee or a procedural
    // step; false without the schedules, e-bill, part and bill above.
    bool AddValues(TGridItem* Work);
    // What a piece of work makes of a member, the texts and amounts a
    // member is matched on; worked out once for a piece of work and compared
    // with every member. Not Valid when no member takes the work (no
    // schedules, e-bill, part or bill above, or no fee earner).
    struct TWorkKey
    {
        bool Valid = false;
        bool Widen = false;
        QString Name, Further, Status, Grade;
        Currency Rate, SF;
        TPart* Part = nullptr;
    };
    // The key of Work for members under the schedules nearest above Within
    // (Within itself included).
    static TWorkKey KeyOfWork(const TGridObject* Within, TGridItem* Work);
    // The work belongs to this member; the member's period then widens to
    // the work's part.
    bool IsSameAs(const TWorkKey& Key);
    bool IsSameAs(TGridItem* Work);
    // Widens the period to the given part dates (an empty date of the
    // member marks it blank instead).
    void WidenPeriod(const TkrDate* PartStart, const TkrDate* PartEnd);
    // Takes the part's dates as the period (an empty one marks it blank).
    void PeriodFromPart(const TkrDate* PartStart, const TkrDate* PartEnd);

private:
    QString FName;
    QString FGrade;
    Currency FRate;
    QString FID;
    QString FStatus;
    QString FFurtherInfo;
    Currency FCounselSF;
    int32_t FFeeEarnerOrder = 0;
    int32_t FCategoryOrder = 0;
    std::unique_ptr<TkrDate> FStartDate;
    std::unique_ptr<TkrDate> FEndDate;
    bool FBlankStartDate = false;
    bool FBlankEndDate = false;
    Currency FBudgetedRate;
    QStringList FNotes;
    QString FRateFrom;
};

// The container lines of an exported bill: a line that stands for a whole
// section of a bill part (documents, travel and waiting, costs of
// assessment, the work-done summary) and holds that section's lines, and the
// procedural-step line that stands for one hearing, conference or other
// attendance of the part.
//
// A container carries the section's totals split by funding (legal aid and
// inter partes) and, for legal aid, into core costs, advocacy and
// enhancement, each with its VAT; it counts the section's attendances,
// disbursements and summary lines, records which enhancement sources are
// mixed across rate classes, and answers the section's template fields.
// The bill part makes the containers, fills their lists and sets their
// totals; the column bills choose which total is printed through TotalType.
#pragma once

#include "export/billmodel/containertexts.h"
#include "export/billmodel/exportingbilllines.h"

#include "core/bill/part.h"
#include "core/calc/feetables.h"

#include <QtCore/QStringList>

#include <memory>
#include <vector>

class TExportingList;

class TExportingBillContainerItem : public TExportingBillSchItem
{
public:
    explicit TExportingBillContainerItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                                         TGridList* aParentList = nullptr, TkrDataType DT = dtFiles);
    ~TExportingBillContainerItem() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // ---- Lists (owned) -------------------------------------------------
    TExportingList* Items() const { return FItems.get(); }
    TExportingList* Disbs() const { return FDisbs.get(); }
    TExportingList* Summary() const { return FSummary.get(); }

    // ---- Totals ----------------------------------------------------------
    int32_t PartOrder() const { return FPartOrder; }
    void SetPartOrder(int32_t V) { FPartOrder = V; }
    // The container's own total (the line's Total is another figure).
    Currency Total() const { return FContainerTotal; }
    void SetTotal(Currency V) { FContainerTotal = V; }
    Currency TotalCLS() const { return FTotalCLS; }
    void SetTotalCLS(Currency V) { FTotalCLS = V; }
    Currency TotalIP() const { return FTotalIP; }
    void SetTotalIP(Currency V) { FTotalIP = V; }
    Currency Amount() const { return FAmount; }
    void SetAmount(Currency V) { FAmount = V; }
    Currency AmountCLS() const { return FAmountCLS; }
    void SetAmountCLS(Currency V) { FAmountCLS = V; }
    Currency AmountIP() const { return FAmountIP; }
    void SetAmountIP(Currency V) { FAmountIP = V; }
    Currency Vat() const { return FVat; }
    void SetVat(Currency V) { FVat = V; }
    Currency VATCLS() const { return FVATCLS; }
    void SetVATCLS(Currency V) { FVATCLS = V; }
    Currency VATIP() const { return FVATIP; }
    void SetVATIP(Currency V) { FVATIP = V; }
    Currency CoreAmount() const { return FCoreAmount; }
    void SetCoreAmount(Currency V) { FCoreAmount = V; }
    Currency AdvAmount() const { return FAdvAmount; }
    void SetAdvAmount(Currency V) { FAdvAmount = V; }
    // The container's legal-aid enhancement (the line's EnhAmount is
    // another figure).
    Currency EnhAmount() const { return FContainerEnhAmount; }
    void SetEnhAmount(Currency V) { FContainerEnhAmount = V; }
    Currency CoreVat() const { return FCoreVat; }
    void SetCoreVat(Currency V) { FCoreVat = V; }
    Currency AdvVat() const { return FAdvVat; }
    void SetAdvVat(Currency V) { FAdvVat = V; }
    Currency EnhVat() const { return FEnhVat; }
    void SetEnhVat(Currency V) { FEnhVat = V; }
    virtual Currency AmountForSF() const { return FAmountForSF; }
    void SetAmountForSF(Currency V) { FAmountForSF = V; }
    virtual Currency AmountForCSF() const { return FAmountForCSF; }
    void SetAmountForCSF(Currency V) { FAmountForCSF = V; }
    // Family advocacy scheme fees in the section.
    Currency FAS() const { return FFASAmount; }
    void SetFAS(Currency V) { FFASAmount = V; }
    TBillTotalType TotalType() const { return FTotalType; }
    void SetTotalType(TBillTotalType V) { FTotalType = V; }

    // Every total, amount and VAT and the scheme fees to 0 (not the
    // success-fee amounts).
    void ClearTotals();
    // The VAT of each amount at the line's VAT rate, each to the penny, and
    // the row's VAT pence added.
    void CalculateVat() override;
    // Pence the row's VAT takes beyond its own rounding: a bill grouped by
    // phase parts a row of the bill among its phases, and the largest piece
    // takes the pence between the pieces' VAT and the whole row's, so the
    // pieces' VAT adds up to the bill's row.
    struct TVatPence
    {
        Currency Vat, CLS, IP, Core, Adv, Enh;
    };
    const TVatPence& VatPence() const { return FVatPence; }
    void SetVatPence(const TVatPence& V) { FVatPence = V; }

    // ---- Counts (ClaimType 0 all, 1 inter partes, 2 legal aid) ----------
    int AttsCount(int ClaimType) const;
    int AttsCountCLS() const { return AttsCount(2); }
    int AttsCountIP() const { return AttsCount(1); }
    int ActualAttsCount(int ClaimType) const;
    // AttsCount(CountClaim) and ActualAttsCount(ActualClaim) in one reading
    // of the items, as a section asks for both before it writes a line.
    struct TAttsCounts
    {
        int Count = 0;
        int Actual = 0;
    };
    TAttsCounts AttsCounts(int CountClaim, int ActualClaim) const;
    // Whether AttsCount is above 0, found at the first such line.
    bool HasAtts(int ClaimType) const;
    int DisbsCount(int ClaimType) const;
    int DisbsCountCLS() const { return DisbsCount(2); }
    int DisbsCountIP() const { return DisbsCount(1); }
    int SummaryCount() const { return SummaryCountOf(0); }
    int SummaryCountCLS() const { return SummaryCountOf(2); }
    int SummaryCountIP() const { return SummaryCountOf(1); }

    // ---- Categories (texts are RTF) -------------------------------------
    QString FirstCategory(const QString& Format) const;
    QString FirstCategoryNonDefault(const QString& Format) const;
    QString AllCategories(const QString& Format) const;
    virtual bool HasCategory(const QString& CatName) const;
    bool HasCategoryEnhancement(const QString& CatName) const;
    virtual bool HasFEEnhancement(const QString& FEName) const;

    // ---- Mixed rate classes ------------------------------------------
    virtual void EnhAnalysisMixedRCFound(TEnhSummaryType EnhType, const QString& MatchStr, int PeriodicIdx,
                                         int Tag);
    virtual bool HasMixedEnhRateClasses(TEnhSummaryType Enh, const QString& MatchStr, int idx) const;
    virtual bool PeriodicEnhHasMixedRateClass(int idx) const;
    static void PeriodicEnhMixedRateClass(std::vector<int>& Arr, int idx, bool Value);
    // The rate class the section's texts need not name.
    virtual TRateClass DefaultRateClass() const;

    // ---- Money texts by TotalType -------------------------------------
    QString AmountF(const QString& Format, int Padding) const;
    QString AmountCLSF(const QString& Format, int Padding) const;
    QString VatF(const QString& Format, int Padding) const;
    QString VatCLSF(const QString& Format, int Padding) const;
    QString ProfitStrF(const QString& Format, int Padding) const override;
    QString VatAmountStrF(const QString& Format, int Padding) const override;
    int Padding() override;

    // ---- Texts its lines ask of it, kept for a walk -----------------------
    const kr::billmodel::TContainerTexts& LineTexts() const { return FLineTexts; }

    void Assign(const TGridItem* Source, bool IgnoreCalcValues) override;
    using TExportingBillSchItem::Assign;
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

protected:
    int SummaryCountOf(int ClaimType) const;
    // The characters of Amount's whole pounds, which every money field of
    // every line under the container aligns to: worked out once in a walk
    // while the amount stays the same.
    int WholePoundsWidthOf(Currency Amount) const;

    std::vector<int> FPeriodicMixed;
    QStringList FCategoryMixed;
    QStringList FFeeEarnerMixed;

private:
    std::unique_ptr<TExportingList> FItems;
    std::unique_ptr<TExportingList> FDisbs;
    std::unique_ptr<TExportingList> FSummary;
    int32_t FPartOrder = 0;
    Currency FContainerTotal, FTotalCLS, FTotalIP;
    Currency FAmount, FAmountCLS, FAmountIP;
    Currency FVat, FVATCLS, FVATIP;
    Currency FCoreAmount, FAdvAmount, FContainerEnhAmount;
    Currency FCoreVat, FAdvVat, FEnhVat;
    Currency FAmountForSF, FAmountForCSF;
    Currency FFASAmount;
    TVatPence FVatPence;
    TBillTotalType FTotalType = bttWhole;
    mutable uint64_t FWidthWalk = 0;
    mutable Currency FWidthAmount;
    mutable int FWidth = 0;
    // The attendance counts of each claim (0 all, 1 inter partes, 2 legal
    // aid), read once per walk for the items the list held then; kept only
    // for items without inner containers (their counts are their own).
    void TallyAtts(uint64_t Walk) const;
    mutable uint64_t FTallyWalk = 0;
    mutable uint64_t FTallyStamp = 0;
    mutable bool FTallyHeld = false;
    mutable int FTallyCount[3] = {};
    mutable int FTallyActual[3] = {};
    kr::billmodel::TContainerTexts FLineTexts;
};

// The line of one procedural step of a bill part, with the step's
// attendances and disbursements in its lists and, when the step's costs were
// summarily assessed or fall under the family advocacy scheme, the figures
// of that assessment or scheme.
class TExportingBillProcSchItem : public TExportingBillContainerItem
{
public:
    explicit TExportingBillProcSchItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                                       TGridList* aParentList = nullptr, TkrDataType DT = dtProcSteps);
    ~TExportingBillProcSchItem() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    const QString& BriefDescription() const { return FBriefDescription; }
    void SetBriefDescription(const QString& V) { FBriefDescription = V; }
    TStepType ProcType() const { return FProcType; }
    void SetProcType(TStepType V) { FProcType = V; }
    int32_t ProcID() const { return FProcID; }
    void SetProcID(int32_t V) { FProcID = V; }

    // Summary assessment
    bool SAS = false;
    Currency SASProfitNet, SASProfitVat, SASDisbsNet, SASDisbsVat, SASCounselNet, SASCounselVat;
    // Family advocacy scheme. This flag hides the container's fees of the
    // same name: reach them as TExportingBillContainerItem::FAS.
    bool FAS() const { return FFASFlag; }
    void SetFAS(bool V) { FFASFlag = V; }
    TFASHearingType FASHearingType = fhtInterim;
    bool FASCancelledHearing = false;
    Currency FASStandardFeeNet, FASStandardFeeUnits, FASSettlementFeeNet, FASBoltOnsNet;
    QString FASBoltOnText;
    int32_t FASBoltOnPercentage = 0;
    Currency FASBundleBoltOnsNet;
    QString FASBundleDescription;
    Currency FASTravelBoltOnsNet;
    QString FASTravelDistance;
    int32_t FASTravelDays = 0;
    QString FASTravelReasons;
    Currency FASTotal() const;

    bool HasWork() const;
    Currency AmountForSF() const override;
    Currency AmountForCSF() const override;
    TRateClass DefaultRateClass() const override;
    int Padding() override;

    // Adds the step's category wording to Desc (RTF) for the step itself
    // (Item false) or for its first item (Item true).
    void AddProcCategoryName(QString& Desc, const QString& Format, bool Item) const;
    QString ProcDescription(TGridObject* t, const QString& Format) const;
    QString FASStandardFeeNetStr(const QString& Format) const;
    QString FASStandardFeeUnitsStr(const QString& Format) const;
    QString FASSettlementFeeNetStr(const QString& Format) const;
    QString FASBoltOnsNetStr(const QString& Format) const;
    QString FASBoltOnPercentageStr(const QString& Format) const;
    QString FASBoltOnDescription(const QString& Format) const;
    QString FASBundleBoltOnsNetStr(const QString& Format) const;
    QString FASTravelBoltOnsNetStr(const QString& Format) const;
    QString FASTravelDaysStr(const QString& Format) const;
    QString FASTravelDescription(const QString& Format) const;
    QString FASTotalStr(const QString& Format) const;

    void Assign(const TGridItem* Source, bool IgnoreCalcValues) override;
    using TExportingBillContainerItem::Assign;
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

private:
    bool FFASFlag = false;
    QString FBriefDescription;
    TStepType FProcType = stNoAttendance;
    int32_t FProcID = 0;
};

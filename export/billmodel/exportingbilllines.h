// The line kinds of an exported bill that the export parts and schedules
// make: the bill line, the success-fee lines, the rate lines and the phase
// line.
//
// The success-fee lines claim a percentage uplift on the solicitor's profit
// costs (optionally limited to a percentage of the damages, with the
// disbursements claimed with it) or on counsel's fees. The rate lines state
// a part's rates: one line per category with a line per rate class, or one
// line pointing to the part whose rates apply. A phase line carries the
// totals of one phase of a bill grouped by phase.
//
// Each is made by class name with its owner as parent; the maker then sets
// its consecutive number, list and data type.
#pragma once

#include "core/framework/currency.h"
#include "core/model/enhancement.h"
#include "core/work/partyenhancementline.h"
#include "export/billmodel/billlinetypes.h"
#include "export/billmodel/ownerwalk.h"
#include "export/model/exportingbillperiodicitem.h"
#include "export/model/exportingschitem.h"
#include "export/model/successfeeline.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

class TDisbursementList;
class TExportingBill;
class TExportingBillContainerItem;
class TExportingBillPart;
class TExportingList;
struct TEnhancementLevels;

// A fee earner's share of a routine line: how many items (or, for an
// attendance standing for routine items, minutes) are theirs, with the
// category and fee-earner uplifts that apply to them.
struct TRoutineFE
{
    QString FeeEarnerName;
    int32_t Quantity = 0;
    Currency CatEnh;
    Currency FEEnh;
    Currency CatTheoryEnh;
    Currency FETheoryEnh;
    bool CatEnhOverride = false;
    bool CatEnhHasMixedRateClass = false;
    bool FEEnhHasmixedRateClass = false;
};

// A line of the exported bill: a run of attendances, routine items or one
// disbursement, or an enhancement line (an uplift at a percentage on an
// amount of profit costs) that the bill part adds under a section. Beside
// the base line it carries the enhancement by source, the markers and
// phrases printed beside items and summaries, the bill's choice of category
// or fee-earner wording, optional rounding, the line's phase and each fee
// earner's count of routine items.
class TExportingBillSchItem : public TExportingSchItem, public TPartyEnhancementLine
{
public:
    explicit TExportingBillSchItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                                   TGridList* aParentList = nullptr, TkrDataType DT = dtFiles);
    ~TExportingBillSchItem() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // ---- Enhancement by source (percentages in the money form) ---------
    // Held apart, made when one of them is first given a value: most lines
    // have none, and a line without answers none.
    Currency BillEnh() const { return FEnh ? FEnh->BillEnh : Currency(); }
    void SetBillEnh(Currency V)
    {
        if (FEnh || !V.IsZero())
            Enh().BillEnh = V;
    }
    Currency PartEnh() const { return FEnh ? FEnh->PartEnh : Currency(); }
    void SetPartEnh(Currency V)
    {
        if (FEnh || !V.IsZero())
            Enh().PartEnh = V;
    }
    Currency CatEnh() const { return FEnh ? FEnh->CatEnh : Currency(); }
    void SetCatEnh(Currency V)
    {
        if (FEnh || !V.IsZero())
            Enh().CatEnh = V;
    }
    Currency FEEnh() const { return FEnh ? FEnh->FEEnh : Currency(); }
    void SetFEEnh(Currency V)
    {
        if (FEnh || !V.IsZero())
            Enh().FEEnh = V;
    }
    // The party work's extended breakdown fills the party's level.
    Currency PartyEnh() const { return FEnh ? FEnh->PartyEnh : Currency(); }
    void SetPartyEnh(Currency V) override
    {
        if (FEnh || !V.IsZero())
            Enh().PartyEnh = V;
    }
    Currency SpecificEnh() const { return FEnh ? FEnh->SpecificEnh : Currency(); }
    void SetSpecificEnh(Currency V)
    {
        if (FEnh || !V.IsZero())
            Enh().SpecificEnh = V;
    }
    Currency BillTheoryEnh() const { return FEnh ? FEnh->BillTheoryEnh : Currency(); }
    void SetBillTheoryEnh(Currency V)
    {
        if (FEnh || !V.IsZero())
            Enh().BillTheoryEnh = V;
    }
    Currency PartTheoryEnh() const { return FEnh ? FEnh->PartTheoryEnh : Currency(); }
    void SetPartTheoryEnh(Currency V)
    {
        if (FEnh || !V.IsZero())
            Enh().PartTheoryEnh = V;
    }
    Currency CatTheoryEnh() const { return FEnh ? FEnh->CatTheoryEnh : Currency(); }
    void SetCatTheoryEnh(Currency V)
    {
        if (FEnh || !V.IsZero())
            Enh().CatTheoryEnh = V;
    }
    Currency FETheoryEnh() const { return FEnh ? FEnh->FETheoryEnh : Currency(); }
    void SetFETheoryEnh(Currency V)
    {
        if (FEnh || !V.IsZero())
            Enh().FETheoryEnh = V;
    }
    Currency PartyTheoryEnh() const { return FEnh ? FEnh->PartyTheoryEnh : Currency(); }
    void SetPartyTheoryEnh(Currency V)
    {
        if (FEnh || !V.IsZero())
            Enh().PartyTheoryEnh = V;
    }
    Currency SpecificTheoryEnh() const { return FEnh ? FEnh->SpecificTheoryEnh : Currency(); }
    void SetSpecificTheoryEnh(Currency V)
    {
        if (FEnh || !V.IsZero())
            Enh().SpecificTheoryEnh = V;
    }
    bool BillEnhOverride() const { return FEnh && FEnh->BillEnhOverride; }
    void SetBillEnhOverride(bool V)
    {
        if (FEnh || V)
            Enh().BillEnhOverride = V;
    }
    bool PartEnhOverride() const { return FEnh && FEnh->PartEnhOverride; }
    void SetPartEnhOverride(bool V)
    {
        if (FEnh || V)
            Enh().PartEnhOverride = V;
    }
    bool CatEnhOverride() const { return FEnh && FEnh->CatEnhOverride; }
    void SetCatEnhOverride(bool V)
    {
        if (FEnh || V)
            Enh().CatEnhOverride = V;
    }
    bool PartyEnhOverride() const { return FEnh && FEnh->PartyEnhOverride; }
    void SetPartyEnhOverride(bool V) override
    {
        if (FEnh || V)
            Enh().PartyEnhOverride = V;
    }
    bool BillEnhHasMixedRateClass() const { return FEnh && FEnh->BillEnhHasMixedRateClass; }
    void SetBillEnhHasMixedRateClass(bool V)
    {
        if (FEnh || V)
            Enh().BillEnhHasMixedRateClass = V;
    }
    bool partEnhHasMixedRateClass() const { return FEnh && FEnh->PartEnhHasMixedRateClass; }
    void SetpartEnhHasMixedRateClass(bool V)
    {
        if (FEnh || V)
            Enh().PartEnhHasMixedRateClass = V;
    }
    bool CatEnhHasMixedRateClass() const { return FEnh && FEnh->CatEnhHasMixedRateClass; }
    void SetCatEnhHasMixedRateClass(bool V)
    {
        if (FEnh || V)
            Enh().CatEnhHasMixedRateClass = V;
    }
    bool FEEnhHasMixedRateClass() const { return FEnh && FEnh->FEEnhHasMixedRateClass; }
    void SetFEEnhHasMixedRateClass(bool V)
    {
        if (FEnh || V)
            Enh().FEEnhHasMixedRateClass = V;
    }
    bool PartyEnhHasMixedRateClass() const { return FEnh && FEnh->PartyEnhHasMixedRateClass; }
    void SetPartyEnhHasMixedRateClass(bool V)
    {
        if (FEnh || V)
            Enh().PartyEnhHasMixedRateClass = V;
    }
    bool SpecificEnhHasMixedRateClass() const { return FEnh && FEnh->SpecificEnhHasMixedRateClass; }
    void SetSpecificEnhHasMixedRateClass(bool V)
    {
        if (FEnh || V)
            Enh().SpecificEnhHasMixedRateClass = V;
    }
    // The periodic enhancements that touch the line's work (owned).
    TExportingPeriodicList& PeriodicList() { return FPeriodicList; }
    const TExportingPeriodicList& PeriodicList() const { return FPeriodicList; }
    // The periodic enhancement an estPeriodic line stands for (owned),
    // made when first asked for: most lines never need one, and a line that
    // has none answers as a blank one (no rate, no override, id -1).
    TExportingBillPeriodicItem* PeriodicEnh() const;
    // The position of that periodic item in the source line's list.
    int32_t PeriodicEnhDisplayIndex() const { return FPeriodicEnhDisplayIndex; }
    void SetPeriodicEnhDisplayIndex(int32_t V) { FPeriodicEnhDisplayIndex = V; }

    // ---- Enhancement lines -------------------------------------------
    TEnhSummaryType EnhType() const { return FEnhType; }
    void SetEnhType(TEnhSummaryType V) { FEnhType = V; }
    Currency EnhOn() const { return FEnhOn; }
    void SetEnhOn(Currency V) { FEnhOn = V; }
    Currency EnhOnTheory() const { return FEnhOnTheory; }
    void SetEnhOnTheory(Currency V) { FEnhOnTheory = V; }
    TEnhClaimType EnhClaimType() const { return FEnhClaimType; }
    void SetEnhClaimType(TEnhClaimType V) { FEnhClaimType = V; }
    TExcludeEnh EnhExcl() const { return FEnhExcl; }
    void SetEnhExcl(TExcludeEnh V) { FEnhExcl = V; }
    // The percentage of the line's own kind (EnhRate for ordinary and
    // cumulative lines).
    Currency KindEnhRate() const;

    // ---- Rounding, phase, routines -----------------------------------
    bool RoundBasic() const { return FRoundBasic; }
    void SetRoundBasic(bool V) { FRoundBasic = V; }
    bool RoundEnhAmount() const { return FRoundEnhAmount; }
    void SetRoundEnhAmount(bool V) { FRoundEnhAmount = V; }
    bool RoundProfit() const { return FRoundProfit; }
    void SetRoundProfit(bool V) { FRoundProfit = V; }
    // Pence the line's amount takes beyond its own rounding: the bill rounds
    // a summary line once, and a bill grouped by phase that parts it among
    // its phases gives its largest piece the pence between the pieces'
    // rounding and the whole line's, so the pieces add up to the bill's line.
    // Its VAT likewise, where the line prints the row's VAT.
    Currency SplitPence() const { return FSplitPence; }
    void SetSplitPence(Currency V) { FSplitPence = V; }
    Currency SplitVatPence() const { return FSplitVatPence; }
    void SetSplitVatPence(Currency V) { FSplitVatPence = V; }
    // Held only by routine lines.
    const std::vector<TRoutineFE>& RoutineFEs() const;
    bool WantSchCLSRates() const { return FWantSchCLSRates; }
    void SetWantSchCLSRates(bool V) { FWantSchCLSRates = V; }
    int32_t PhaseID() const { return FPhaseID; }
    void SetPhaseID(int32_t V) { FPhaseID = V; }

    // ---- Owners ----------------------------------------------------
    TExportingPart* ExportingPart() const override;
    // The owning bill part, exporting bill, and parent container (null
    // when there is none).
    TExportingBillPart* GetOwnerPart() const;
    TExportingBill* OwnerBill() const;
    // A line's fields ask for its container several times each while it is
    // written out; in a walk it is found once per list the line is in.
    TExportingBillContainerItem* ParentContainer() const
    {
        TExportingBillContainerItem* C = nullptr;
        return FParentContainer.Known(Parent(), C) ? C : FindParentContainer();
    }
    int32_t PartNo() const override;

    // ---- Queries -----------------------------------------------------
    bool HasEnhancement() const;
    bool HasMarkableEnhancement() const;
    bool HasOverriddenMarkableEnhancement() const;
    TEnhClaimType ParentEnhClaimType() const;
    // The same with the line's parent container C, found already.
    TEnhClaimType ParentEnhClaimType(TExportingBillContainerItem* C) const;
    void ClearEnhancement();
    // The number of characters of the whole pounds the line's money is
    // aligned to (its aligning owner's).
    int Padding() override;

    // ---- Texts (RTF: data text in them is escaped) -------------------
    QString CategoryItemName(const QString& Format, bool CatOnly) const;
    QString CategoryItemNameAbsolute(const QString& Format) const { return CategoryItemName(Format, true); }
    QString CategoryItemNameNonDefault(const QString& Format) const;
    QString CategorySummaryName(const QString& Format) const;
    QString CategorySummaryNameNonDefault(const QString& Format) const;
    QString CategoryRatesName(const QString& Format) const;
    QString CategoryRatesNameNonDefault(const QString& Format) const;
    QString CategoryNameIfDifferent(const QString& Format) const;
    QString CategoryMarkerName(const QString& Format) const;
    QString CategoryFENameNonDefault(const QString& Format) const;
    QString CategoryNameNonDefault(const QString& Format) const override;
    QString EnhMarker(const QString& Format) const;
    QString EnhOnStr(const QString& Format, int Padding) const;
    // Phrase text: holds phrase references for the template to expand.
    QString EnhPhrase(const QString& Format) const;
    QString ItemEnhMarker(TGridObject* t, const QString& Format) const;
    QString RoutineEnhMarker(const QString& Format) const;
    QString RateClassIfMixed(TGridObject* t, const QString& Format) const;
    QString ScheduleHeading(TGridObject* t, const QString& Format) const;
    QString DescriptionWithProcCategory(const QString& Format) const;
    // Final: ShowsRateClassNonDefault makes the same test with the bill it
    // has found.
    bool ShowRateClass() const final;
    QString RateClassNonDefaultShortStr() const override;
    // Whether RateClassNonDefaultShortStr gives a text, told without making it.
    bool ShowsRateClassNonDefault() const;
    // With a template asking: the bill phrase of its options for the rate
    // class, filled for this line; otherwise the line's own short text.
    QString RateClassShortStr(TGridObject* t) const;
    QString RateClassNonDefaultShortStr(TGridObject* t) const;
    using TExportingSchItem::RateClassShortStr;
    QString ProfitStrF(const QString& Format, int Padding) const override;
    QString ProfitCLSF(const QString& Format, int Padding) const override;
    QString ProfitIPF(const QString& Format, int Padding) const override;
    QString VatRateIfMultiStr(const QString& Format) const override;
    QString PartNoIfMulti(const QString& Format) const override;
    static QString CategoryDescription(const TGridObject* Obj);

    // ---- Building ----------------------------------------------------
    void Assign(const TGridItem* Source, bool IgnoreCalcValues) override;
    using TExportingSchItem::Assign;
    void AddAttendanceValues(TkrDataType DT, TGridObject* A, bool StoreFull, bool SchRates) override;
    void AddRoutineValues(TkrDataType DT, TGridObject* R, TRateClass RC, bool StoreFull, bool SchRates) override;
    bool CompareRoutines(TkrDataType DT, TGridObject* R, TRateClass RC, bool SchRates) override;
    // Copies the enhancement of the levels of a breakdown into the line.
    void StoreEnhancementLevels(const TEnhancementLevels& Levels);

    // ---- Calculation ---------------------------------------------------
    void Calculate() override;
    void CalculateBasic() override;
    void CalculateEnh() override;
    void CalculateProfit() override;
    void CalculateVat() override;

    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;
    // Routes the fields of this class's list and of the base class's for
    // lines of exactly this class.
    TDataFieldRoute RouteDataField(const QString& Field) override;

private:
    // The container, found by climbing and kept for the walk open now.
    TExportingBillContainerItem* FindParentContainer() const;
    // The data fields this class answers by name, each with its routine.
    using TFieldAnswer = TDataAnswer (*)(TExportingBillSchItem&, TExportingTemplate*, const QString&);
    static const TDataFieldTable<TFieldAnswer>& DataFields();

    QString MixedEnhMark(TEnhClaimType C, bool MarkExcluded, bool Lump, const QString& E, const QString& S) const;
    // ShowRateClass with the line's bill B given (read only for a line of
    // no enhancement kind).
    bool ShowRateClassOf(TExportingBill* B) const;

    struct TEnhBySource
    {
        Currency BillEnh, PartEnh, CatEnh, FEEnh, PartyEnh, SpecificEnh;
        Currency BillTheoryEnh, PartTheoryEnh, CatTheoryEnh, FETheoryEnh, PartyTheoryEnh, SpecificTheoryEnh;
        bool BillEnhOverride = false, PartEnhOverride = false, CatEnhOverride = false, PartyEnhOverride = false;
        bool BillEnhHasMixedRateClass = false, PartEnhHasMixedRateClass = false, CatEnhHasMixedRateClass = false,
             FEEnhHasMixedRateClass = false, PartyEnhHasMixedRateClass = false, SpecificEnhHasMixedRateClass = false;
    };
    TEnhBySource& Enh();

    // Kept in order of size, so that they pack.
    std::unique_ptr<TEnhBySource> FEnh;
    TExportingPeriodicList FPeriodicList;
    mutable std::unique_ptr<TExportingBillPeriodicItem> FPeriodicEnh;
    std::unique_ptr<std::vector<TRoutineFE>> FRoutineFEs;
    Currency FEnhOn;
    Currency FEnhOnTheory;
    Currency FSplitPence, FSplitVatPence;
    int32_t FPeriodicEnhDisplayIndex = -1;
    int32_t FPhaseID = 0;
    kr::billmodel::TOwnerBillMemo FOwnerBill;
    kr::billmodel::TOwnerContainerMemo FParentContainer;
    TEnhSummaryType FEnhType = estNone;
    TEnhClaimType FEnhClaimType = ectNone;
    TExcludeEnh FEnhExcl = eeNo;
    bool FRoundBasic = false, FRoundEnhAmount = false, FRoundProfit = false;
    bool FWantSchCLSRates = true;
};

// The common base of the success-fee lines. Setters only store.
class TExportingSuccessFee : public TExportingBillSchItem, public TExportingSuccessFeeLine
{
public:
    explicit TExportingSuccessFee(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                                  TGridList* aParentList = nullptr, TkrDataType DT = dtSuccessFees);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    // The success-fee percentage (not the line's own percentage).
    Currency Percentage() const { return FSFPercentage; }
    void SetPercentage(Currency Value) { FSFPercentage = Value; }
    Currency SFOn() const { return FSFOn; }
    void SetSFOn(Currency Value) { FSFOn = Value; }
    Currency SFAmount() const override { return FSFAmount; }
    Currency SFVat() const override { return FSFVat; }
    bool DifferentVatRate() const { return FDifferentVatRate; }
    void SetDifferentVatRate(bool Value) { FDifferentVatRate = Value; }
    bool SFEffective() const { return !FSFOn.IsZero() && !FSFPercentage.IsZero(); }

    // The fee before the damages cap, as the claim gives it; 0 when the
    // fee is not claimed.
    Currency ActualSuccessFee() const { return FEnabled ? FSFUncapped : Currency(); }

    // The claim's fee and VAT, as SetClaimFigures gave them (a line that
    // states its VAT otherwise answers CalculateSFVat).
    virtual Currency CalculateSFAmount() { return FSFAmount = FEnabled ? FClaimedFee : Currency(); }
    virtual Currency CalculateSFVat() { return FSFVat = FEnabled ? FClaimedVat : Currency(); }
    // The amount, then its VAT (Pt is not used).
    virtual void Calculate(TExportingPart* Pt);
    using TExportingBillSchItem::Calculate;

    // What the schedules set and ask
    void ApplySuccessFeeSettings(const TSuccessFeeLineSettings& Settings) override;
    TSuccessFeeLineSettings SuccessFeeSettings() const override;
    void SetClaimFigures(const TClaimFigures& Figures) override;

    QString VatRateIfMultiStr(const QString& Format) const override;
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

protected:
    bool FEnabled = false;
    Currency FSFPercentage;
    Currency FSFOn;
    Currency FSFAmount;
    Currency FSFVat;
    Currency FSFUncapped;
    Currency FClaimedFee, FClaimedVat;
    bool FDifferentVatRate = false;
};

// The solicitor's success fee, with its damages limit and the
// disbursements claimed with it.
class TExportingSolicitorSuccessFee : public TExportingSuccessFee
{
public:
    explicit TExportingSolicitorSuccessFee(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                                           TGridList* aParentList = nullptr, TkrDataType DT = dtSuccessFees);
    ~TExportingSolicitorSuccessFee() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    bool Limit() const { return FLimit; }
    void SetLimit(bool Value) { FLimit = Value; }
    Currency LimitPercentage() const { return FLimitPercentage; }
    void SetLimitPercentage(Currency Value) { FLimitPercentage = Value; }
    Currency Damages() const { return FDamages; }
    void SetDamages(Currency Value) { FDamages = Value; }
    bool Costs() const override { return FCosts; }
    void SetCosts(bool Value) { FCosts = Value; }
    TExportingList* Disbursements() const { return FDisbursements.get(); }

    // One line per disbursement of Lst that is not blank and is exported,
    // all with the owning document's next consecutive number, at VatRate
    // with the disbursement's own VAT.
    void AddDisbursements(TDisbursementList* Lst, Currency VatRate);

    void ApplySuccessFeeSettings(const TSuccessFeeLineSettings& Settings) override;
    TSuccessFeeLineSettings SuccessFeeSettings() const override;
    void AddSuccessFeeDisbursements(TDisbursementList* Lst, Currency VatRate) override
    {
        AddDisbursements(Lst, VatRate);
    }
    TGridList* SuccessFeeDisbursements() const override;

    // The limitation sentence: the bill export options' phrase for a
    // limited fee when a template asks; else empty.
    QString SFLimit(TGridObject* t) const;
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

private:
    bool FLimit = false;
    Currency FLimitPercentage;
    Currency FDamages;
    bool FCosts = false;
    int32_t FFee = -1;
    std::unique_ptr<TExportingList> FDisbursements;
};

// Counsel's success fee: told apart from the solicitor's by class.
class TExportingCounselSuccessFee : public TExportingSuccessFee
{
public:
    explicit TExportingCounselSuccessFee(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                                         TGridList* aParentList = nullptr,
                                         TkrDataType DT = dtCounselSuccessFees);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};

// One rate of a category, or the pointer to the part whose rates apply.
class TExportingRatesItem : public TExportingSchItem, public TExportingRatesReferenceLine
{
public:
    explicit TExportingRatesItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                                 TGridList* aParentList = nullptr, TkrDataType DT = dtRates);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // -1 for an ordinary rate line.
    int32_t RatesFromPart() const override { return FRatesFromPart; }
    void SetRatesFromPart(int32_t Value) override { FRatesFromPart = Value; }

    // A rate line names no part of its own.
    TExportingPart* ExportingPart() const override { return nullptr; }
    TExportingBillPart* GetOwnerPart() const { return nullptr; }
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

private:
    int32_t FRatesFromPart = -1;
};

// The rates of one category: a line per rate class in Items.
class TExportingRatesCatItem : public TExportingSchItem, public TExportingRatesCategoryLine
{
public:
    explicit TExportingRatesCatItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                                    TGridList* aParentList = nullptr, TkrDataType DT = dtRates);
    ~TExportingRatesCatItem() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TExportingList* Items() const { return FItems.get(); }
    TGridList* RateItems() const override;
    QString OriginalCategoryName() const override { return FOriginalCategoryName; }
    void SetOriginalCategoryName(const QString& Value) override { FOriginalCategoryName = Value; }

    // The export part among the line's owners.
    TExportingPart* ExportingPart() const override;
    // The owning bill part.
    TExportingBillPart* GetOwnerPart() const;
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

private:
    std::unique_ptr<TExportingList> FItems;
    QString FOriginalCategoryName;
};

// A phase of a bill grouped by phase. It owns three sub-parts of the bill
// part's class, for the phase's incurred, anticipated and non-budgeted work,
// into which the bill part routes the work; once they are calculated it
// carries the phase's totals by funding and remembers which disbursement
// cells of the bill print as blanks.
class TExportingBillPhase : public TExportingSchItem, public TExportingPhaseTotals
{
public:
    explicit TExportingBillPhase(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                                 TGridList* aParentList = nullptr, TkrDataType DT = dtFiles);
    ~TExportingBillPhase() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The kinds, periods and fundings of the blank flags.
    enum TBlankKind { bkTotalExpert, bkOtherDisbs, bkLeadingCounsel, bkJuniorCounsel, bkKindCount };
    enum TBlankPeriod { bpIncurred, bpAnticipated, bpNonBudgeted, bpPeriodCount };

    // ---- Sub-parts (owned) and identity --------------------------------
    TExportingBillPart* IncurredPart() const { return FIncurredPart.get(); }
    TExportingBillPart* AnticipatedPart() const { return FAnticipatedPart.get(); }
    TExportingBillPart* NonBudgetedPart() const { return FNonBudgetedPart.get(); }
    int32_t PhaseID() const { return FPhaseID; }
    void SetPhaseID(int32_t V) { FPhaseID = V; }
    const QString& SubPartNo() const { return FSubPartNo; }
    void SetSubPartNo(const QString& V) { FSubPartNo = V; }
    Currency Budget() const { return FBudget; }
    void SetBudget(Currency V) { FBudget = V; }

    // ---- Totals --------------------------------------------------------
    Currency TotalProfitCLS() const { return FTotalProfitCLS; }
    void SetTotalProfitCLS(Currency V) { FTotalProfitCLS = V; }
    Currency TotalProfitCLSVAT() const { return FTotalProfitCLSVAT; }
    void SetTotalProfitCLSVAT(Currency V) { FTotalProfitCLSVAT = V; }
    Currency ActualProfitCLS() const { return FActualProfitCLS; }
    void SetActualProfitCLS(Currency V) { FActualProfitCLS = V; }
    Currency ActualProfitCLSVAT() const { return FActualProfitCLSVAT; }
    void SetActualProfitCLSVAT(Currency V) { FActualProfitCLSVAT = V; }
    Currency TotalProfitIP() const { return FTotalProfitIP; }
    void SetTotalProfitIP(Currency V) { FTotalProfitIP = V; }
    Currency TotalProfitIPVAT() const { return FTotalProfitIPVAT; }
    void SetTotalProfitIPVAT(Currency V) { FTotalProfitIPVAT = V; }
    Currency ActualProfitIP() const { return FActualProfitIP; }
    void SetActualProfitIP(Currency V) { FActualProfitIP = V; }
    Currency ActualProfitIPVAT() const { return FActualProfitIPVAT; }
    void SetActualProfitIPVAT(Currency V) { FActualProfitIPVAT = V; }
    Currency TotalOtherDisbsCLS() const { return FTotalOtherDisbsCLS; }
    void SetTotalOtherDisbsCLS(Currency V) { FTotalOtherDisbsCLS = V; }
    Currency TotalOtherDisbsCLSVAT() const { return FTotalOtherDisbsCLSVAT; }
    void SetTotalOtherDisbsCLSVAT(Currency V) { FTotalOtherDisbsCLSVAT = V; }
    Currency TotalOtherDisbsIP() const { return FTotalOtherDisbsIP; }
    void SetTotalOtherDisbsIP(Currency V) { FTotalOtherDisbsIP = V; }
    Currency TotalOtherDisbsIPVAT() const { return FTotalOtherDisbsIPVAT; }
    void SetTotalOtherDisbsIPVAT(Currency V) { FTotalOtherDisbsIPVAT = V; }
    Currency TotalExpertCLS() const { return FTotalExpertCLS; }
    void SetTotalExpertCLS(Currency V) { FTotalExpertCLS = V; }
    Currency TotalExpertCLSVAT() const { return FTotalExpertCLSVAT; }
    void SetTotalExpertCLSVAT(Currency V) { FTotalExpertCLSVAT = V; }
    Currency TotalExpertIP() const { return FTotalExpertIP; }
    void SetTotalExpertIP(Currency V) { FTotalExpertIP = V; }
    Currency TotalExpertIPVAT() const { return FTotalExpertIPVAT; }
    void SetTotalExpertIPVAT(Currency V) { FTotalExpertIPVAT = V; }
    Currency TotalLeadingCounselCLS() const { return FTotalLeadingCounselCLS; }
    void SetTotalLeadingCounselCLS(Currency V) { FTotalLeadingCounselCLS = V; }
    Currency TotalLeadingCounselCLSVAT() const { return FTotalLeadingCounselCLSVAT; }
    void SetTotalLeadingCounselCLSVAT(Currency V) { FTotalLeadingCounselCLSVAT = V; }
    Currency TotalLeadingCounselIP() const { return FTotalLeadingCounselIP; }
    void SetTotalLeadingCounselIP(Currency V) { FTotalLeadingCounselIP = V; }
    Currency TotalLeadingCounselIPVAT() const { return FTotalLeadingCounselIPVAT; }
    void SetTotalLeadingCounselIPVAT(Currency V) { FTotalLeadingCounselIPVAT = V; }
    Currency TotalJuniorCounselCLS() const { return FTotalJuniorCounselCLS; }
    void SetTotalJuniorCounselCLS(Currency V) { FTotalJuniorCounselCLS = V; }
    Currency TotalJuniorCounselCLSVAT() const { return FTotalJuniorCounselCLSVAT; }
    void SetTotalJuniorCounselCLSVAT(Currency V) { FTotalJuniorCounselCLSVAT = V; }
    Currency TotalJuniorCounselIP() const { return FTotalJuniorCounselIP; }
    void SetTotalJuniorCounselIP(Currency V) { FTotalJuniorCounselIP = V; }
    Currency TotalJuniorCounselIPVAT() const { return FTotalJuniorCounselIPVAT; }
    void SetTotalJuniorCounselIPVAT(Currency V) { FTotalJuniorCounselIPVAT = V; }
    Currency ProfitForSuccessFee() const { return FProfitForSuccessFee; }
    void SetProfitForSuccessFee(Currency V) { FProfitForSuccessFee = V; }
    Currency CostsProfitForSuccessFee() const { return FCostsProfitForSuccessFee; }
    void SetCostsProfitForSuccessFee(Currency V) { FCostsProfitForSuccessFee = V; }
    Currency TotalCore() const { return FTotalCore; }
    void SetTotalCore(Currency V) { FTotalCore = V; }
    Currency CoreVat() const { return FCoreVat; }
    void SetCoreVat(Currency V) { FCoreVat = V; }
    Currency TotalAdv() const { return FTotalAdv; }
    void SetTotalAdv(Currency V) { FTotalAdv = V; }
    Currency AdvVat() const { return FAdvVat; }
    void SetAdvVat(Currency V) { FAdvVat = V; }
    Currency TotalEnh() const { return FTotalEnh; }
    void SetTotalEnh(Currency V) { FTotalEnh = V; }
    Currency EnhVat() const { return FEnhVat; }
    void SetEnhVat(Currency V) { FEnhVat = V; }
    Currency FAS() const { return FFAS; }
    void SetFAS(Currency V) { FFAS = V; }

    Currency TotalDisbsCLS() const;
    Currency TotalDisbsIP() const;
    Currency TotalProfitAndDisbsCLS() const { return TotalDisbsCLS() + FTotalProfitCLS; }
    Currency TotalProfitAndDisbsIP() const { return TotalDisbsIP() + FTotalProfitIP; }
    Currency TotalVatCLS() const;
    Currency TotalVatIP() const;

    // ---- Blank flags (only ever set) -------------------------------------
    bool Blank(TBlankKind Kind, TBlankPeriod Period, bool CLS) const { return FBlank[Kind][Period][CLS ? 1 : 0]; }
    bool BlankCLSSch(TBlankKind Kind, TBlankPeriod Period) const { return FBlankCLSSch[Kind][Period]; }
    // Set for any of the three periods.
    bool BlankAnyPeriod(TBlankKind Kind, bool CLS) const;
    bool BlankCLSSchAnyPeriod(TBlankKind Kind) const;
    bool BlankTotalDisbsCLS() const;
    bool BlankTotalDisbsIP() const;
    bool HasBlankDisbs(TBlankPeriod Period, bool CLS) const;
    bool BlankTotalExpertCLS() const { return BlankAnyPeriod(bkTotalExpert, true); }
    bool BlankTotalExpertIP() const { return BlankAnyPeriod(bkTotalExpert, false); }
    bool BlankOtherDisbsCLS() const { return BlankAnyPeriod(bkOtherDisbs, true); }
    bool BlankOtherDisbsIP() const { return BlankAnyPeriod(bkOtherDisbs, false); }
    bool BlankLeadingCounselCLS() const { return BlankAnyPeriod(bkLeadingCounsel, true); }
    bool BlankLeadingCounselIP() const { return BlankAnyPeriod(bkLeadingCounsel, false); }
    bool BlankJuniorCounselCLS() const { return BlankAnyPeriod(bkJuniorCounsel, true); }
    bool BlankJuniorCounselIP() const { return BlankAnyPeriod(bkJuniorCounsel, false); }
    bool BlankTotalExpertIncurredCLS() const { return Blank(bkTotalExpert, bpIncurred, true); }
    bool BlankTotalExpertIncurredIP() const { return Blank(bkTotalExpert, bpIncurred, false); }
    bool BlankCLSSchTotalExpertIncurred() const { return BlankCLSSch(bkTotalExpert, bpIncurred); }
    bool BlankTotalExpertAnticipatedCLS() const { return Blank(bkTotalExpert, bpAnticipated, true); }
    bool BlankTotalExpertAnticipatedIP() const { return Blank(bkTotalExpert, bpAnticipated, false); }
    bool BlankCLSSchTotalExpertAnticipated() const { return BlankCLSSch(bkTotalExpert, bpAnticipated); }
    bool BlankTotalExpertNonBudgetedCLS() const { return Blank(bkTotalExpert, bpNonBudgeted, true); }
    bool BlankTotalExpertNonBudgetedIP() const { return Blank(bkTotalExpert, bpNonBudgeted, false); }
    bool BlankCLSSchTotalExpertNonBudgeted() const { return BlankCLSSch(bkTotalExpert, bpNonBudgeted); }
    bool BlankCLSSchTotalExpert() const { return BlankCLSSchAnyPeriod(bkTotalExpert); }
    bool BlankOtherDisbsIncurredCLS() const { return Blank(bkOtherDisbs, bpIncurred, true); }
    bool BlankOtherDisbsIncurredIP() const { return Blank(bkOtherDisbs, bpIncurred, false); }
    bool BlankCLSSchOtherDisbsIncurred() const { return BlankCLSSch(bkOtherDisbs, bpIncurred); }
    bool BlankOtherDisbsAnticipatedCLS() const { return Blank(bkOtherDisbs, bpAnticipated, true); }
    bool BlankOtherDisbsAnticipatedIP() const { return Blank(bkOtherDisbs, bpAnticipated, false); }
    bool BlankCLSSchOtherDisbsAnticipated() const { return BlankCLSSch(bkOtherDisbs, bpAnticipated); }
    bool BlankOtherDisbsNonBudgetedCLS() const { return Blank(bkOtherDisbs, bpNonBudgeted, true); }
    bool BlankOtherDisbsNonBudgetedIP() const { return Blank(bkOtherDisbs, bpNonBudgeted, false); }
    bool BlankCLSSchOtherDisbsNonBudgeted() const { return BlankCLSSch(bkOtherDisbs, bpNonBudgeted); }
    bool BlankCLSSchOtherDisbs() const { return BlankCLSSchAnyPeriod(bkOtherDisbs); }
    bool BlankLeadingCounselIncurredCLS() const { return Blank(bkLeadingCounsel, bpIncurred, true); }
    bool BlankLeadingCounselIncurredIP() const { return Blank(bkLeadingCounsel, bpIncurred, false); }
    bool BlankCLSSchLeadingCounselIncurred() const { return BlankCLSSch(bkLeadingCounsel, bpIncurred); }
    bool BlankLeadingCounselAnticipatedCLS() const { return Blank(bkLeadingCounsel, bpAnticipated, true); }
    bool BlankLeadingCounselAnticipatedIP() const { return Blank(bkLeadingCounsel, bpAnticipated, false); }
    bool BlankCLSSchLeadingCounselAnticipated() const { return BlankCLSSch(bkLeadingCounsel, bpAnticipated); }
    bool BlankLeadingCounselNonBudgetedCLS() const { return Blank(bkLeadingCounsel, bpNonBudgeted, true); }
    bool BlankLeadingCounselNonBudgetedIP() const { return Blank(bkLeadingCounsel, bpNonBudgeted, false); }
    bool BlankCLSSchLeadingCounselNonBudgeted() const { return BlankCLSSch(bkLeadingCounsel, bpNonBudgeted); }
    bool BlankCLSSchLeadingCounsel() const { return BlankCLSSchAnyPeriod(bkLeadingCounsel); }
    bool BlankJuniorCounselIncurredCLS() const { return Blank(bkJuniorCounsel, bpIncurred, true); }
    bool BlankJuniorCounselIncurredIP() const { return Blank(bkJuniorCounsel, bpIncurred, false); }
    bool BlankCLSSchJuniorCounselIncurred() const { return BlankCLSSch(bkJuniorCounsel, bpIncurred); }
    bool BlankJuniorCounselAnticipatedCLS() const { return Blank(bkJuniorCounsel, bpAnticipated, true); }
    bool BlankJuniorCounselAnticipatedIP() const { return Blank(bkJuniorCounsel, bpAnticipated, false); }
    bool BlankCLSSchJuniorCounselAnticipated() const { return BlankCLSSch(bkJuniorCounsel, bpAnticipated); }
    bool BlankJuniorCounselNonBudgetedCLS() const { return Blank(bkJuniorCounsel, bpNonBudgeted, true); }
    bool BlankJuniorCounselNonBudgetedIP() const { return Blank(bkJuniorCounsel, bpNonBudgeted, false); }
    bool BlankCLSSchJuniorCounselNonBudgeted() const { return BlankCLSSch(bkJuniorCounsel, bpNonBudgeted); }
    bool BlankCLSSchJuniorCounsel() const { return BlankCLSSchAnyPeriod(bkJuniorCounsel); }
    bool HasBlankDisbsIncurredCLS() const { return HasBlankDisbs(bpIncurred, true); }
    bool HasBlankDisbsIncurredIP() const { return HasBlankDisbs(bpIncurred, false); }
    bool HasBlankDisbsAnticipatedCLS() const { return HasBlankDisbs(bpAnticipated, true); }
    bool HasBlankDisbsAnticipatedIP() const { return HasBlankDisbs(bpAnticipated, false); }
    bool HasBlankDisbsNonBudgetedCLS() const { return HasBlankDisbs(bpNonBudgeted, true); }
    bool HasBlankDisbsNonBudgetedIP() const { return HasBlankDisbs(bpNonBudgeted, false); }

    // ---- Work and calculation --------------------------------------------
    bool HasIncurredWork(bool CheckProcs) const;
    bool HasAnticipatedWork(bool CheckProcs) const;
    bool HasNonBudgetedWork(bool CheckProcs) const;
    bool HasWork(bool CheckProcs) const;
    // Calculates the three sub-parts and sums their totals into the phase.
    void Calculate() override;
    // Sums the sub-parts' totals into the phase as they stand.
    void SumParts();
    // The description, else the phase's name from its id.
    QString PhaseName() const override;

    // ---- Money texts: the blank mark where the document marks blanks -----
    QString TotalDisbsCLSStrF(const QString& Format, int Padding) const;
    QString TotalDisbsIPStrF(const QString& Format, int Padding) const;
    QString TotalProfitAndDisbsCLSStrF(const QString& Format, int Padding) const;
    QString TotalProfitAndDisbsIPStrF(const QString& Format, int Padding) const;
    QString VatTotalCLSStrF(const QString& Format, int Padding) const;
    QString VatTotalIPStrF(const QString& Format, int Padding) const;

    // A part under the phase passes its fee totals up: profit adds to the
    // recorded and the actual profit of the funding.
    void AddPhaseProfit(bool CLS, Currency Profit, Currency Vat) override;
    void AddPhaseOtherDisbs(bool CLS, Currency Amount, Currency Vat) override;

    // The phase line's owner is the export part that holds it.
    TExportingPart* ExportingPart() const override;
    TExportingBillPart* GetOwnerPart() const;
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

private:
    QString Marked(bool Blank, Currency Value, const QString& Format, int Padding) const;
    void TakeBlankFlags(const TExportingPart* Part, TBlankPeriod Period);

    std::unique_ptr<TExportingBillPart> FIncurredPart;
    std::unique_ptr<TExportingBillPart> FAnticipatedPart;
    std::unique_ptr<TExportingBillPart> FNonBudgetedPart;
    int32_t FPhaseID = 0;
    QString FSubPartNo;
    Currency FBudget;
    Currency FTotalProfitCLS, FTotalProfitCLSVAT, FActualProfitCLS, FActualProfitCLSVAT;
    Currency FTotalProfitIP, FTotalProfitIPVAT, FActualProfitIP, FActualProfitIPVAT;
    Currency FTotalOtherDisbsCLS, FTotalOtherDisbsCLSVAT, FTotalOtherDisbsIP, FTotalOtherDisbsIPVAT;
    Currency FTotalExpertCLS, FTotalExpertCLSVAT, FTotalExpertIP, FTotalExpertIPVAT;
    Currency FTotalLeadingCounselCLS, FTotalLeadingCounselCLSVAT, FTotalLeadingCounselIP, FTotalLeadingCounselIPVAT;
    Currency FTotalJuniorCounselCLS, FTotalJuniorCounselCLSVAT, FTotalJuniorCounselIP, FTotalJuniorCounselIPVAT;
    Currency FProfitForSuccessFee, FCostsProfitForSuccessFee;
    Currency FTotalCore, FCoreVat, FTotalAdv, FAdvVat, FTotalEnh, FEnhVat;
    Currency FFAS;
    bool FBlank[bkKindCount][bpPeriodCount][2] = {};
    bool FBlankCLSSch[bkKindCount][bpPeriodCount] = {};
};

// Makes the line classes known by name, so that parts and schedules below
// the bill's export model can make them.
void RegisterBillLineClasses();

// One part of an exported document.
//
// An export part is the export-side image of one or more parts of the bill
// while one export is prepared: its work lines and disbursement lines, its
// rate lines, notes, legal-aid and inter-partes limitations, date range,
// success-fee lines, and its totals by kind of work (profit costs, leading
// and junior counsel, experts, other disbursements), each split into legal
// aid (CLS) and inter partes (IP), each with its VAT. The schedules own the
// parts, feed them, calculate and sort them; the templates read the totals
// and texts. Every document kind derives its own part class.
#pragma once

#include "core/framework/currency.h"
#include "core/work/successfee.h"
#include "core/framework/krobj.h"
#include "core/model/rateclass.h"
#include "core/bill/cbcalc.h"
#include "core/bill/partoptions.h"
#include "core/work/costs.h"
#include "core/work/disbursementlist.h"
#include "core/work/limitation.h"
#include "export/model/exportingtemplate.h"
#include "export/model/exporttypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TExportingDocument;
class TExportingList;
class TExportingPart;
class TExportingSchItem;
class TGridList;
class TkrDate;
class TkrRecordedItem;
class TPart;

// What the part asks of the rate lines it lists. They belong to the bill's
// export model, which registers them by name ("TExportingRatesCatItem" and
// "TExportingRatesItem", each made by its class's Construct with the part as
// parent); the part sets their order number, list and data type after.
class TExportingRatesCategoryLine
{
public:
    virtual ~TExportingRatesCategoryLine();
    // The category line's own owning list of rate-class lines.
    virtual TGridList* RateItems() const = 0;
    virtual QString OriginalCategoryName() const = 0;
    virtual void SetOriginalCategoryName(const QString& Value) = 0;
};

class TExportingRatesReferenceLine
{
public:
    virtual ~TExportingRatesReferenceLine();
    // The number of the export part whose rates apply; -1 when none.
    virtual int32_t RatesFromPart() const = 0;
    virtual void SetRatesFromPart(int32_t Value) = 0;
};

// What the part asks of its success-fee lines (the bill's export model's
// solicitor and counsel success-fee lines answer it).
class TExportingSuccessFeeAmounts
{
public:
    virtual ~TExportingSuccessFeeAmounts();
    virtual Currency SFAmount() const = 0;
    virtual Currency SFVat() const = 0;
    // A solicitor's success fee on the costs of assessment.
    virtual bool Costs() const { return false; }
};

// A line that carries the twelve phase totals a costs-draftsman fee adds to
// (the bill's phase line answers it), so that a part under a phase line
// passes its fee totals up.
class TExportingPhaseTotals
{
public:
    virtual ~TExportingPhaseTotals();
    virtual void AddPhaseProfit(bool CLS, Currency Profit, Currency Vat) = 0;
    virtual void AddPhaseOtherDisbs(bool CLS, Currency Amount, Currency Vat) = 0;
};

// What the part and lines ask of the schedules that own them.
class TExportingPartOwner
{
public:
    virtual ~TExportingPartOwner();
    // The parts of the schedules, in order.
    virtual TGridList* OwnerParts() const = 0;
    // How many of the bill's categories some part of the schedules uses.
    virtual int OwnerCategoryCount() const = 0;
    // The export part of a bill part (made when asked and missing); null
    // when there is none.
    virtual TExportingPart* OwnerFindPart(TGridObject* BillPart, bool CreateIfNotFound) = 0;
};

namespace kr::exportmodel {
// The two VAT-rate markers of a part (-1.0000 and -2.0000).
inline constexpr Currency VatRateNotSet = Currency::FromPounds(-1);
inline constexpr Currency VatRateVarious = Currency::FromPounds(-2);
} // namespace kr::exportmodel

class TExportingPart : public TkrObj
{
public:
    explicit TExportingPart(TGridObject* aParent = nullptr);
    ~TExportingPart() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // ---- Lists and content --------------------------------------------
    TExportingList* Items() const { return FItems.get(); }
    TExportingList* DisbsList() const { return FDisbsList.get(); }
    TExportingList* Rates() const { return FRates.get(); }
    TExportingList* SuccessFees() const { return FSuccessFees.get(); }
    TExportingList* CounselsSuccessFees() const { return FCounselsSuccessFees.get(); }
    TExportingList* TarnwickCategories() const { return FTarnwickCategories.get(); }
    TExportingList* TarnwickDisbs() const { return FTarnwickDisbs.get(); }
    const QStringList& Notes() const { return FNotes; }
    QStringList& NotesRef() { return FNotes; }
    TLimitation* CLSLimitation() const { return FCLSLimitation.get(); }
    TLimitation* IPLimitation() const { return FIPLimitation.get(); }
    TkrDate* StartDate() const { return FStartDate.get(); }
    TkrDate* EndDate() const { return FEndDate.get(); }
    // Only when the export wizard exports notes: each note of Ob that is
    // not private, one a line, without heading.
    void AddNotes(const TkrRecordedItem* Ob);

    // ---- Plain fields -------------------------------------------------
    int32_t PartNo() const { return FPartNo; }
    void SetPartNo(int32_t Value) { FPartNo = Value; }
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& Value) { FDescription = Value; }
    const QString& DefaultCategory() const { return FDefaultCategory; }
    void SetDefaultCategory(const QString& Value) { FDefaultCategory = Value; }
    // The first rate set is kept; a different later one gives the
    // several-rates marker.
    Currency VatRate() const { return FVatRate; }
    void SetVatRate(Currency Value);
    Currency VatRateFirst() const { return FVatRateFirst; }
    Currency VatRateLast() const { return FVatRateLast; }
    void SetAdditionalDescription(const QString& Value) { FAdditionalDescription = Value; }
    void SetPartEnhJustification(const QString& Value) { FPartEnhJustification = Value; }
    void SetPartNarrative(const QString& Value) { FPartNarrative = Value; }
    TPartNarrativeAssignment PartNarrativeAssignment() const { return FPartNarrativeAssignment; }
    void SetPartNarrativeAssignment(TPartNarrativeAssignment Value) { FPartNarrativeAssignment = Value; }
    TClaimType ClaimType() const { return FClaimType; }
    void SetClaimType(TClaimType Value) { FClaimType = Value; }
    bool ProfitLimitedCLS() const { return FProfitLimitedCLS; }
    void SetProfitLimitedCLS(bool Value) { FProfitLimitedCLS = Value; }
    bool ProfitLimitedIP() const { return FProfitLimitedIP; }
    void SetProfitLimitedIP(bool Value) { FProfitLimitedIP = Value; }
    bool InCLSSchedule() const { return FInCLSSchedule; }
    void SetInCLSSchedule(bool Value) { FInCLSSchedule = Value; }
    uint8_t NatureOfProceedings() const { return FNatureOfProceedings; }
    virtual void SetNatureOfProceedings(uint8_t Value) { FNatureOfProceedings = Value; }
    Currency ProfitForSuccessFee() const { return FProfitForSuccessFee; }
    void SetProfitForSuccessFee(Currency Value) { FProfitForSuccessFee = Value; }
    // The bill parts whose work the part states, in the order they first
    // gave it work (a part that merges several states every one of them).
    const std::vector<const TPart*>& BillParts() const { return FBillParts; }
    void AddBillPart(const TPart* Part);
    // Inter-partes profit costs (a success fee's share) that the part
    // claims but that its own limitation never holds: the share comes
    // already as its own bill part's limit leaves it, so the part's limit
    // holds the part's costs alone. In TotalProfitIP and ActualProfitIP.
    void AddProfitPastLimit(Currency Amount, Currency Vat);
    Currency ProfitPastLimit() const { return FProfitPastLimit; }
    Currency ProfitPastLimitVat() const { return FProfitPastLimitVat; }
    // A part that states several bill parts limits each bill part's costs
    // by that part's own limit, never by their sum: what those limits take
    // off its inter-partes profit costs and their VAT, in place of its own
    // limitation.
    void SetBillPartLimits(Currency Off, Currency OffVat, bool Limited);
    bool HasBillPartLimits() const { return FBillPartLimits != nullptr; }
    int32_t SuccessFeeAssignment() const { return FSuccessFeeAssignment; }
    void SetSuccessFeeAssignment(int32_t Value) { FSuccessFeeAssignment = Value; }
    const std::vector<Currency>& ColSFArray() const { return FColSFArray; }
    void SetColSFArray(std::vector<Currency> Value) { FColSFArray = std::move(Value); }
    Currency CostsProfitForSuccessFee() const { return FCostsProfitForSuccessFee; }
    void SetCostsProfitForSuccessFee(Currency Value) { FCostsProfitForSuccessFee = Value; }
    Currency ProfitForSuccessFeePreLimitation() const { return FProfitForSuccessFeePreLimitation; }
    void SetProfitForSuccessFeePreLimitation(Currency Value) { FProfitForSuccessFeePreLimitation = Value; }
    Currency CostsProfitForSuccessFeePreLimitation() const { return FCostsProfitForSuccessFeePreLimitation; }
    void SetCostsProfitForSuccessFeePreLimitation(Currency Value) { FCostsProfitForSuccessFeePreLimitation = Value; }
    Currency CounselSFAmount() const { return FCounselSFAmount; }
    Currency CounselSFVat() const { return FCounselSFVat; }
    int32_t Phase() const { return FPhase; }
    void SetPhase(int32_t Value) { FPhase = Value; }
    TPartsByPhase PartsByPhase() const { return FPartsByPhase; }
    void SetPartsByPhase(TPartsByPhase Value) { FPartsByPhase = Value; }
    int32_t PhaseSort() const { return FPhaseSort; }
    void SetPhaseSort(int32_t Value) { FPhaseSort = Value; }
    Currency TarnwickSF() const { return FTarnwickSF; }
    void SetTarnwickSF(Currency Value) { FTarnwickSF = Value; }
    TPartWorkType PartWorkType() const { return FPartWorkType; }
    void SetPartWorkType(TPartWorkType Value) { FPartWorkType = Value; }
    Currency ProfitVat() const { return FProfitVat; }
    void SetProfitVat(Currency Value) { FProfitVat = Value; }

    // ---- Blank flags (only ever set within one export) ---------------
    bool BlankTotalExpertCLS() const { return FBlankTotalExpertCLS; }
    void SetBlankTotalExpertCLS(bool Value) { FBlankTotalExpertCLS = Value; }
    bool BlankTotalExpertIP() const { return FBlankTotalExpertIP; }
    void SetBlankTotalExpertIP(bool Value) { FBlankTotalExpertIP = Value; }
    bool BlankOtherDisbsCLS() const { return FBlankOtherDisbsCLS; }
    void SetBlankOtherDisbsCLS(bool Value) { FBlankOtherDisbsCLS = Value; }
    bool BlankOtherDisbsIP() const { return FBlankOtherDisbsIP; }
    void SetBlankOtherDisbsIP(bool Value) { FBlankOtherDisbsIP = Value; }
    bool BlankLeadingCounselCLS() const { return FBlankLeadingCounselCLS; }
    void SetBlankLeadingCounselCLS(bool Value) { FBlankLeadingCounselCLS = Value; }
    bool BlankLeadingCounselIP() const { return FBlankLeadingCounselIP; }
    void SetBlankLeadingCounselIP(bool Value) { FBlankLeadingCounselIP = Value; }
    bool BlankJuniorCounselCLS() const { return FBlankJuniorCounselCLS; }
    void SetBlankJuniorCounselCLS(bool Value) { FBlankJuniorCounselCLS = Value; }
    bool BlankJuniorCounselIP() const { return FBlankJuniorCounselIP; }
    void SetBlankJuniorCounselIP(bool Value) { FBlankJuniorCounselIP = Value; }
    bool BlankCLSSchTotalExpert() const { return FBlankCLSSchTotalExpert; }
    void SetBlankCLSSchTotalExpert(bool Value) { FBlankCLSSchTotalExpert = Value; }
    bool BlankCLSSchOtherDisbs() const { return FBlankCLSSchOtherDisbs; }
    void SetBlankCLSSchOtherDisbs(bool Value) { FBlankCLSSchOtherDisbs = Value; }
    bool BlankCLSSchLeadingCounsel() const { return FBlankCLSSchLeadingCounsel; }
    void SetBlankCLSSchLeadingCounsel(bool Value) { FBlankCLSSchLeadingCounsel = Value; }
    bool BlankCLSSchJuniorCounsel() const { return FBlankCLSSchJuniorCounsel; }
    void SetBlankCLSSchJuniorCounsel(bool Value) { FBlankCLSSchJuniorCounsel = Value; }

    // ---- Totals -------------------------------------------------------
    Currency ActualProfitCLS() const { return FActualProfitCLS; }
    void SetActualProfitCLS(Currency Value) { FActualProfitCLS = Value; }
    Currency ActualProfitIP() const { return FActualProfitIP; }
    void SetActualProfitIP(Currency Value) { FActualProfitIP = Value; }
    Currency TotalProfitIP() const { return FTotalProfitIP; }
    void SetTotalProfitIP(Currency Value) { FTotalProfitIP = Value; }
    Currency TotalProfitCLS() const { return FTotalProfitCLS; }
    void SetTotalProfitCLS(Currency Value) { FTotalProfitCLS = Value; }
    Currency TotalProfitIPVat() const { return FTotalProfitIPVat; }
    void SetTotalProfitIPVat(Currency Value) { FTotalProfitIPVat = Value; }
    Currency TotalProfitCLSVat() const { return FTotalProfitCLSVat; }
    void SetTotalProfitCLSVat(Currency Value) { FTotalProfitCLSVat = Value; }
    Currency TotalOtherDisbsCLSVat() const { return FTotalOtherDisbsCLSVat; }
    void SetTotalOtherDisbsCLSVat(Currency Value) { FTotalOtherDisbsCLSVat = Value; }
    Currency TotalExpertIP() const { return FTotalExpertIP; }
    void SetTotalExpertIP(Currency Value) { FTotalExpertIP = Value; }
    Currency TotalExpertIPVat() const { return FTotalExpertIPVat; }
    void SetTotalExpertIPVat(Currency Value) { FTotalExpertIPVat = Value; }
    Currency TotalLeadingCounselCLS() const { return FTotalLeadingCounselCLS; }
    void SetTotalLeadingCounselCLS(Currency Value) { FTotalLeadingCounselCLS = Value; }
    Currency TotalJuniorCounselCLS() const { return FTotalJuniorCounselCLS; }
    void SetTotalJuniorCounselCLS(Currency Value) { FTotalJuniorCounselCLS = Value; }
    Currency TotalLeadingCounselCLSVat() const { return FTotalLeadingCounselCLSVat; }
    void SetTotalLeadingCounselCLSVat(Currency Value) { FTotalLeadingCounselCLSVat = Value; }
    Currency TotalJuniorCounselCLSVat() const { return FTotalJuniorCounselCLSVat; }
    void SetTotalJuniorCounselCLSVat(Currency Value) { FTotalJuniorCounselCLSVat = Value; }
    Currency TotalExpertCLS() const { return FTotalExpertCLS; }
    void SetTotalExpertCLS(Currency Value) { FTotalExpertCLS = Value; }
    Currency TotalExpertCLSVat() const { return FTotalExpertCLSVat; }
    void SetTotalExpertCLSVat(Currency Value) { FTotalExpertCLSVat = Value; }
    Currency TotalOtherDisbsIP() const { return FTotalOtherDisbsIP; }
    void SetTotalOtherDisbsIP(Currency Value) { FTotalOtherDisbsIP = Value; }
    Currency TotalOtherDisbsIPVat() const { return FTotalOtherDisbsIPVat; }
    void SetTotalOtherDisbsIPVat(Currency Value) { FTotalOtherDisbsIPVat = Value; }
    Currency TotalLeadingCounselIP() const { return FTotalLeadingCounselIP; }
    void SetTotalLeadingCounselIP(Currency Value) { FTotalLeadingCounselIP = Value; }
    Currency TotalJuniorCounselIP() const { return FTotalJuniorCounselIP; }
    void SetTotalJuniorCounselIP(Currency Value) { FTotalJuniorCounselIP = Value; }
    Currency TotalLeadingCounselIPVat() const { return FTotalLeadingCounselIPVat; }
    void SetTotalLeadingCounselIPVat(Currency Value) { FTotalLeadingCounselIPVat = Value; }
    Currency TotalJuniorCounselIPVat() const { return FTotalJuniorCounselIPVat; }
    void SetTotalJuniorCounselIPVat(Currency Value) { FTotalJuniorCounselIPVat = Value; }
    Currency TotalOtherDisbsCLS() const { return FTotalOtherDisbsCLS; }
    void SetTotalOtherDisbsCLS(Currency Value) { FTotalOtherDisbsCLS = Value; }
    Currency ActualProfitCLSVat() const { return FActualProfitCLSVat; }
    void SetActualProfitCLSVat(Currency Value) { FActualProfitCLSVat = Value; }
    Currency ActualProfitIPVat() const { return FActualProfitIPVat; }
    void SetActualProfitIPVat(Currency Value) { FActualProfitIPVat = Value; }

    // ---- Derived values -----------------------------------------------
    virtual Currency TotalProfit() const { return FTotalProfitCLS + FTotalProfitIP; }
    Currency TotalProfitVat() const { return FTotalProfitCLSVat + FTotalProfitIPVat; }
    Currency ActualProfit() const { return FActualProfitCLS + FActualProfitIP; }
    Currency ActualProfitVat() const { return FActualProfitCLSVat + FActualProfitIPVat; }
    Currency TotalLeadingCounsel() const { return FTotalLeadingCounselCLS + FTotalLeadingCounselIP; }
    Currency TotalLeadingCounselVat() const { return FTotalLeadingCounselCLSVat + FTotalLeadingCounselIPVat; }
    Currency TotalJuniorCounsel() const { return FTotalJuniorCounselCLS + FTotalJuniorCounselIP; }
    Currency TotalJuniorCounselVat() const { return FTotalJuniorCounselCLSVat + FTotalJuniorCounselIPVat; }
    Currency TotalCounselCLS() const { return FTotalLeadingCounselCLS + FTotalJuniorCounselCLS; }
    Currency TotalCounselIP() const { return FTotalLeadingCounselIP + FTotalJuniorCounselIP; }
    Currency TotalCounselCLSVat() const { return FTotalLeadingCounselCLSVat + FTotalJuniorCounselCLSVat; }
    Currency TotalCounselIPVat() const { return FTotalLeadingCounselIPVat + FTotalJuniorCounselIPVat; }
    virtual Currency TotalCounsel() const { return TotalJuniorCounsel() + TotalLeadingCounsel(); }
    Currency TotalCounselVat() const { return TotalJuniorCounselVat() + TotalLeadingCounselVat(); }
    virtual Currency TotalExpert() const { return FTotalExpertCLS + FTotalExpertIP; }
    Currency TotalExpertVat() const { return FTotalExpertCLSVat + FTotalExpertIPVat; }
    virtual Currency TotalOtherDisbs() const { return FTotalOtherDisbsCLS + FTotalOtherDisbsIP; }
    Currency TotalOtherDisbsVat() const { return FTotalOtherDisbsCLSVat + FTotalOtherDisbsIPVat; }
    Currency TotalNonCounselDisbsCLS() const { return FTotalExpertCLS + FTotalOtherDisbsCLS; }
    Currency TotalNonCounselDisbsIP() const { return FTotalExpertIP + FTotalOtherDisbsIP; }
    Currency TotalNonCounselDisbsCLSVat() const { return FTotalExpertCLSVat + FTotalOtherDisbsCLSVat; }
    Currency TotalNonCounselDisbsIPVat() const { return FTotalExpertIPVat + FTotalOtherDisbsIPVat; }
    Currency TotalNonCounselDisbs() const { return TotalExpert() + TotalOtherDisbs(); }
    Currency TotalNonCounselDisbsVat() const { return TotalExpertVat() + TotalOtherDisbsVat(); }
    Currency TotalDisbsCLS() const { return TotalNonCounselDisbsCLS() + TotalCounselCLS(); }
    Currency TotalDisbsCLSVat() const { return TotalNonCounselDisbsCLSVat() + TotalCounselCLSVat(); }
    virtual Currency TotalDisbsIP() const { return TotalNonCounselDisbsIP() + TotalCounselIP(); }
    Currency TotalDisbsIPVat() const { return TotalNonCounselDisbsIPVat() + TotalCounselIPVat(); }
    virtual Currency TotalDisbs() const { return TotalNonCounselDisbs() + TotalCounsel(); }
    Currency TotalDisbsVat() const { return TotalNonCounselDisbsVat() + TotalCounselVat(); }
    virtual Currency NetTotal() const;
    Currency VatTotal() const;
    Currency ActualVatTotal() const { return VatTotal(); }
    Currency VatTotalCLS() const;
    Currency VatTotalIP() const;
    Currency ActualVatTotalCLS() const;
    Currency ActualVatTotalIP() const;
    Currency GrandTotal() const { return NetTotal() + VatTotal(); }
    virtual bool HasSuccessFee() const { return FSuccessFeeAssignment >= 0; }
    bool VaryingVatRate() const { return FVatRate == kr::exportmodel::VatRateVarious; }
    bool ProfitLimited() const;
    TClaimType EffectiveClaimType() const;

    bool BlankTotalCounselCLS() const { return FBlankLeadingCounselCLS || FBlankJuniorCounselCLS; }
    bool BlankTotalCounselIP() const { return FBlankLeadingCounselIP || FBlankJuniorCounselIP; }
    bool BlankNonCounselDisbsCLS() const { return FBlankTotalExpertCLS || FBlankOtherDisbsCLS; }
    bool BlankNonCounselDisbsIP() const { return FBlankTotalExpertIP || FBlankOtherDisbsIP; }
    bool BlankTotalDisbsCLS() const { return BlankNonCounselDisbsCLS() || BlankTotalCounselCLS(); }
    bool BlankTotalDisbsIP() const { return BlankNonCounselDisbsIP() || BlankTotalCounselIP(); }
    bool BlankGrandTotalCLS() const { return BlankTotalDisbsCLS(); }
    bool BlankGrandTotalIP() const { return BlankTotalDisbsIP(); }
    bool BlankCLSSchTotalCounsel() const { return FBlankCLSSchLeadingCounsel || FBlankCLSSchJuniorCounsel; }
    bool BlankCLSSchNonCounselDisbs() const { return FBlankCLSSchTotalExpert || FBlankCLSSchOtherDisbs; }
    bool BlankCLSSchTotalDisbs() const { return BlankCLSSchNonCounselDisbs() || BlankCLSSchTotalCounsel(); }
    bool BlankCLSSchGrandTotal() const { return BlankCLSSchTotalDisbs(); }
    bool HasLeadingCounsel() const;
    bool HasJuniorCounsel() const;
    bool HasCounsel() const { return HasJuniorCounsel() || HasLeadingCounsel(); }
    bool HasExpert() const;
    bool HasOtherDisbs() const;
    bool HasNonCounselDisbs() const { return HasOtherDisbs() || HasExpert(); }
    bool HasDisbs() const { return HasCounsel() || HasOtherDisbs() || HasExpert(); }

    // ---- Queries --------------------------------------------------------
    TExportingDocument* ExportingDocument() const;
    // The schedules that own the part, or null.
    TExportingPartOwner* Schedules() const;
    int RatesClassCount(TRateClass RC) const;
    virtual bool HasCategory(const QString& CatName) const;
    bool CategoryIsDefault(const QString& CatName) const;
    bool HasProperty(TPropertyType PropertyType) const;
    bool ListHasProperty(TPropertyType PropertyType, TGridList* List) const;
    // Of the kinds in Wanted (a set of PropertyBit), those some line of the
    // part has, its lines walked once for all of them.
    virtual unsigned PropertiesPresent(unsigned Wanted) const;
    unsigned ListProperties(unsigned Wanted, TGridList* List) const;
    static constexpr unsigned PropertyBit(TPropertyType PropertyType) { return 1u << PropertyType; }
    virtual bool WantedForProperty(TExportingSchItem* Item) const;
    virtual bool WantedForPropertyType(TExportingSchItem* Item, TPropertyType PropertyType, TGridList* List) const;
    virtual bool HasWork(bool CheckProcs) const;
    virtual bool IsExporting(TkrObj* Pt) const;
    virtual TLimitBills LimitBillType() const { return lbAll; }
    int SuccessFeeCount(bool Costs) const;
    // Counsel's fees a success fee is worked on (From, the work they come
    // from, is not needed: the claim has each bill part's own).
    void IncCounselSF(Currency Value, int32_t CA, const TGridObject* From = nullptr);
    virtual Currency CounselFeesForSF(int32_t CA) const;
    // Every subclass answers whether the parts merged into it take their
    // rates from different parts.
    virtual bool MergedPartRatesDiffer(TPart* Pt) const = 0;

    // ---- Rate lines -------------------------------------------------------
    virtual void AddRates(TGridObject* pt, bool Sch);
    bool HasRates() const;
    TBillRatesExist RatesExist(TkrObj* Rt, TkrObj* Pt);
    bool RatesAreIdentical(TExportingSchItem* EBRC, TkrObj* Rt, TkrObj* Pt) const;
    void MakeCategoryNameUnique(TExportingSchItem* EBRC, TGridList* RtList, TkrObj* Category);
    virtual void RatesCategoryAdded(TExportingSchItem* Line, TkrObj* Rates);

    // ---- Calculation and order ------------------------------------------
    virtual void Calculate();
    virtual void CalculateItems();
    virtual void AddItemTotals(TExportingSchItem* Item);
    virtual void CalculateDisbTotals(TExportingSchItem* MyItem);
    virtual void DoCalculatePartTotals(bool DoLimitation);
    virtual void AddCDFeeItem(TGridObject* Ob, TGridObject* Pt);
    virtual TGridList* CDFeeList(TGridObject* Ob, TGridObject* Pt) const;
    virtual void AddCDFeeTotals(TExportingSchItem* Item, TCDFeeType FeeType, TExportingDocument* ED);
    virtual void ProfitForCDFee(Currency& IPProfit, Currency& CLSProfit) const;
    virtual void Sort();
    virtual void CalculateSortDates(TGridList* List, bool Carry);
    virtual void Clear();

    // ---- Texts ------------------------------------------------------------
    virtual QString AdditionalDescription() const { return FAdditionalDescription; }
    virtual QString PartNarrative() const { return FPartNarrative; }
    virtual QString PartEnhJustification() const { return FPartEnhJustification; }
    virtual QString PartNoStr() const;
    virtual QString PhaseStr() const;
    QString DateRange(const QString& Format) const;
    virtual QString DatesAndDefaults(const QString& Format) const;
    // Both give RTF: the category name is escaped in them.
    virtual QString DefaultCategoryStr(const QString& Format) const;
    QString DefaultCategoryEx(const QString& Format) const;
    // Plain text; empty unless the template splits legal aid from inter partes.
    QString SpecialCLSIPPartHeading(TExportingTemplate* T) const;
    QString VatRateStr() const;

    // Plain money texts (empty when zero) and marked ones.
    QString MoneyStr(Currency Value) const;
    // The blank mark when the document marks blank disbursements and Blank
    // holds, else the plain text of Value.
    QString MarkedStr(Currency Value, bool Blank) const;
    // The blank mark when the document marks and Blank holds, else the
    // amount by the pattern (zero printed as the pattern gives it).
    QString MarkedStrF(Currency Value, bool Blank, const QString& Format, int Padding) const;
    // Plain texts: the money text of the value, empty when it is zero.
    QString ActualProfitCLSStr() const;
    QString ActualProfitCLSVatStr() const;
    QString ActualProfitIPStr() const;
    QString ActualProfitIPVatStr() const;
    QString ActualProfitStr() const;
    QString ActualProfitVatStr() const;
    QString CostsProfitForSuccessFeeStr() const;
    QString GrandTotalStr() const;
    QString NetTotalStr() const;
    QString ProfitForSuccessFeeStr() const;
    QString ProfitVatStr() const;
    QString TotalCounselStr() const;
    QString TotalCounselVatStr() const;
    QString TotalDisbsStr() const;
    QString TotalDisbsVatStr() const;
    QString TotalExpertStr() const;
    QString TotalExpertVatStr() const;
    QString TotalJuniorCounselStr() const;
    QString TotalJuniorCounselVatStr() const;
    QString TotalLeadingCounselStr() const;
    QString TotalLeadingCounselVatStr() const;
    QString TotalNonCounselDisbsStr() const;
    QString TotalNonCounselDisbsVatStr() const;
    QString TotalOtherDisbsStr() const;
    QString TotalOtherDisbsVatStr() const;
    QString TotalProfitCLSStr() const;
    QString TotalProfitIPStr() const;
    QString TotalProfitStr() const;
    QString TotalProfitVatStr() const;
    QString VatTotalStr() const;
    QString VatRateFirstStr() const;
    QString VatRateLastStr() const;
    QString ActualVatTotalStr() const;
    // Marked texts: the blank mark when the document marks and a flag of the total is set.
    QString ActualProfitVatStrEx() const;
    QString TotalProfitVatStrEx() const;
    QString NetTotalStrEx() const;
    QString VatTotalStrEx() const;
    QString ActualVatTotalStrEx() const;
    QString TotalCounselVatStrEx() const;
    QString TotalDisbsVatStrEx() const;
    QString TotalExpertVatStrEx() const;
    QString TotalJuniorCounselVatStrEx() const;
    QString TotalLeadingCounselVatStrEx() const;
    QString TotalNonCounselDisbsVatStrEx() const;
    QString TotalOtherDisbsVatStrEx() const;
    // Formatted: the blank mark as above, else the value by the pattern (zero too).
    QString ActualProfitAndDisbsStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString ActualProfitAndDisbsCLSStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString ActualProfitAndDisbsIPStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString ActualVatTotalStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString ActualVatTotalCLSStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString ActualVatTotalIPStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString ExpertStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString ExpertVatStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString GrandTotalStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString NetTotalStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString VatTotalStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString VatTotalCLSStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString VatTotalIPStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString TotalCounselStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString TotalCounselVatStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString TotalDisbsStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString TotalDisbsCLSStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString TotalDisbsIPStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString TotalDisbsVatStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString TotalJuniorCounselStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString TotalJuniorCounselVatStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString TotalLeadingCounselStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString TotalLeadingCounselVatStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString TotalNonCounselDisbsStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString TotalNonCounselDisbsVatStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString TotalOtherDisbsStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString TotalOtherDisbsVatStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString TotalProfitAndCounselStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString TotalProfitAndCounselCLSStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString TotalProfitAndCounselIPStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString TotalProfitAndCounselVatStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString TotalProfitAndDisbsStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString TotalProfitAndDisbsCLSStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString TotalProfitAndDisbsIPStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    virtual QString TotalLeadingCounselStrEx() const;
    virtual QString TotalJuniorCounselStrEx() const;
    virtual QString GrandTotalStrEx() const;
    virtual QString TotalCounselStrEx() const;
    virtual QString TotalExpertStrEx() const;
    virtual QString TotalNonCounselDisbsStrEx() const;
    virtual QString TotalOtherDisbsStrEx() const;
    virtual QString TotalDisbsStrEx() const;
    virtual QString ActualProfitStrEx() const;
    virtual QString TotalProfitStrEx() const;

    // ---- Overrides --------------------------------------------------------
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;
    bool EvaluateExportCondition(TExportingTemplate* T, const QString& Field) override;

    // ---- Comparers (shared by the part classes of every document) --------
    static int CompareItemCategoryName(TExportingSchItem* A, TExportingSchItem* B);
    static int CompareItemCategory(TExportingSchItem* A, TExportingSchItem* B);
    static int CompareItemFeeEarnerName(TExportingSchItem* A, TExportingSchItem* B);
    static int CompareItemFeeEarner(TExportingSchItem* A, TExportingSchItem* B);
    static int CompareItemDate(TExportingSchItem* A, TExportingSchItem* B);
    // The same with the document's choice for undated lines given.
    static int CompareItemDate(TExportingSchItem* A, TExportingSchItem* B, bool BlankDatesToTop);
    // What CompareItemDate compares of one line, in its order: lines whose
    // keys are equal compare equal, otherwise as their keys.
    struct TItemDateKey
    {
        int64_t Day;
        int64_t LastDay;
        int64_t WorkIndex;
        friend bool operator<(const TItemDateKey& A, const TItemDateKey& B)
        {
            if (A.Day != B.Day)
                return A.Day < B.Day;
            if (A.LastDay != B.LastDay)
                return A.LastDay < B.LastDay;
            return A.WorkIndex < B.WorkIndex;
        }
        friend bool operator==(const TItemDateKey& A, const TItemDateKey& B)
        {
            return A.Day == B.Day && A.LastDay == B.LastDay && A.WorkIndex == B.WorkIndex;
        }
    };
    static TItemDateKey ItemDateKey(TExportingSchItem* Item, bool BlankDatesToTop);
    static int CompareItemEnhRate(TExportingSchItem* A, TExportingSchItem* B);
    static int CompareItemLeader(TExportingSchItem* A, TExportingSchItem* B);
    static int CompareItemLumpSum(TExportingSchItem* A, TExportingSchItem* B);
    static int CompareItemNaturalOrder(TExportingSchItem* A, TExportingSchItem* B);
    static int CompareItemPartNo(TExportingSchItem* A, TExportingSchItem* B);
    static int CompareItemRate(TExportingSchItem* A, TExportingSchItem* B);
    static int CompareItemRateClass(TExportingSchItem* A, TExportingSchItem* B);
    static int CompareItemWorkType(TExportingSchItem* A, TExportingSchItem* B);

    // VAT recomputed on a limited profit at the first rate, to the penny.
    Currency LimitedVat(Currency Profit) const;

private:
    std::unique_ptr<TExportingList> FItems;
    int32_t FPartNo = 0;
    QStringList FNotes;
    std::unique_ptr<TLimitation> FCLSLimitation;
    QString FDescription;
    QString FDefaultCategory;
    std::unique_ptr<TkrDate> FEndDate;
    std::unique_ptr<TkrDate> FStartDate;
    Currency FVatRate = kr::exportmodel::VatRateNotSet;
    std::unique_ptr<TExportingList> FDisbsList;
    QString FAdditionalDescription;
    Currency FVatRateFirst;
    Currency FVatRateLast;
    bool FBlankTotalExpertCLS = false;
    bool FBlankTotalExpertIP = false;
    bool FBlankOtherDisbsCLS = false;
    bool FBlankOtherDisbsIP = false;
    bool FBlankLeadingCounselCLS = false;
    bool FBlankLeadingCounselIP = false;
    bool FBlankJuniorCounselCLS = false;
    bool FBlankJuniorCounselIP = false;
    Currency FActualProfitCLS;
    Currency FActualProfitIP;
    Currency FTotalProfitIP;
    Currency FTotalProfitCLS;
    Currency FTotalProfitIPVat;
    Currency FTotalProfitCLSVat;
    Currency FTotalOtherDisbsCLSVat;
    Currency FTotalExpertIP;
    Currency FTotalExpertIPVat;
    Currency FTotalLeadingCounselCLS;
    Currency FTotalJuniorCounselCLS;
    Currency FTotalLeadingCounselCLSVat;
    Currency FTotalJuniorCounselCLSVat;
    Currency FTotalExpertCLS;
    Currency FTotalExpertCLSVat;
    Currency FTotalOtherDisbsIP;
    Currency FTotalOtherDisbsIPVat;
    Currency FTotalLeadingCounselIP;
    Currency FTotalJuniorCounselIP;
    Currency FTotalLeadingCounselIPVat;
    Currency FTotalJuniorCounselIPVat;
    Currency FTotalOtherDisbsCLS;
    Currency FActualProfitCLSVat;
    Currency FActualProfitIPVat;
    std::unique_ptr<TLimitation> FIPLimitation;
    QString FPartEnhJustification;
    TPartNarrativeAssignment FPartNarrativeAssignment = pnaUnused;
    QString FPartNarrative;
    TClaimType FClaimType = ctAll;
    bool FProfitLimitedCLS = false;
    bool FProfitLimitedIP = false;
    bool FInCLSSchedule = false;
    bool FBlankCLSSchTotalExpert = false;
    bool FBlankCLSSchOtherDisbs = false;
    bool FBlankCLSSchLeadingCounsel = false;
    bool FBlankCLSSchJuniorCounsel = false;
    uint8_t FNatureOfProceedings = 0;
    Currency FProfitForSuccessFee;
    int32_t FSuccessFeeAssignment = -1;
    std::vector<Currency> FColSFArray;
    std::unique_ptr<TExportingList> FCounselsSuccessFees;
    std::unique_ptr<TExportingList> FSuccessFees;
    Currency FCostsProfitForSuccessFee;
    Currency FProfitForSuccessFeePreLimitation;
    std::vector<const TPart*> FBillParts;
    Currency FProfitPastLimit;
    Currency FProfitPastLimitVat;
    struct TBillPartLimits
    {
        Currency Off, OffVat;
        bool Limited = false;
    };
    std::unique_ptr<TBillPartLimits> FBillPartLimits;
    Currency FCostsProfitForSuccessFeePreLimitation;
    Currency FCounselSFAmount;
    Currency FCounselSFVat;
    std::unique_ptr<TExportingList> FRates;
    int32_t FPhase = 0;
    TPartsByPhase FPartsByPhase = pbpNone;
    int32_t FPhaseSort = 0;
    std::unique_ptr<TExportingList> FTarnwickCategories;
    std::unique_ptr<TExportingList> FTarnwickDisbs;
    Currency FTarnwickSF;
    TPartWorkType FPartWorkType = pwtIncurred;
    Currency FProfitVat;
};

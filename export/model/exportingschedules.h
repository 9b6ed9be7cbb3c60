// The schedules of an export: the builder at the centre of every export.
//
// Each export document owns one schedules object of its kind. While an
// export is prepared the bill's parts, their procedural steps and party work
// push their work into it; the schedules find or make one export part per
// bill part (or per phase) and one line per work record, merging records
// into a line where the document allows it. Then the schedules sort and
// calculate what they built, sum the parts into the totals the templates
// print, and write the exported totals file or the totals processor's CSV
// files.
//
// The base is never made on its own: every kind of document derives its
// schedules and supplies the part, the line, the export part number, the
// phrases and the default category. Totals end in CLS (legal aid), IP
// (inter partes) or CLSSch (the legal-aid schedule columns of a bill), with
// Vat for the VAT figure; a plain name is legal aid plus inter partes.
#pragma once

#include "core/bill/billfeed.h"
#include "core/bill/budgetphase.h"
#include "core/framework/currency.h"
#include "core/framework/datatypes.h"
#include "core/framework/krobj.h"
#include "core/model/partyposition.h"
#include "core/model/rateclass.h"
#include "core/work/successfee.h"
#include "export/model/exportingpart.h"
#include "export/model/exporttypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TCDFee;
class TCounsel;
class TDisbursementList;
class TExportingDocument;
class TExportingList;
class TExportingPart;
class TExportingSchItem;
class TExportingTotalsItem;
class TBill;
class TBillCalc;
class TClaimLimits;
class TDraftsmanFeeClaims;
class TkrListItem;
class TkrExportOptions;
class TPart;
class TSuccessFee;
namespace kr {
class TAttendanceWalk;
}
namespace kr::exportmodel {
struct TLineIndexes;
}

// The building, sorting and calculating operations answer the bill's feed
// (TBillFeedSchedules) under their own names.
class TExportingSchedules : public TkrObj, public TExportingPartOwner, public TBillFeedSchedules
{
public:
    // A bill part whose costs draftsman's fee the schedules add, with the
    // export-time copies of the fee's funding switches (a merge widens
    // these, never the fee itself).
    struct TCDFeeEntry
    {
        TPart* Part = nullptr;
        bool CLS = false;
        bool InterPartes = false;
        // Every bill part whose fee the entry states, Part first: merged
        // fees share one line, but each is worked on its own run of parts.
        std::vector<TPart*> Fees;
    };

    explicit TExportingSchedules(TGridObject* aParent = nullptr);
    ~TExportingSchedules() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // ---- Owner and switches -------------------------------------------
    // The owning export document, or null.
    TExportingDocument* Document() const;
    TPartsByPhase PartsByPhase() const { return FPartsByPhase; }
    // Grouping by phase also stops the document's routine items.
    void SetPartsByPhase(TPartsByPhase Value);
    uint8_t NatureOfProceedings() const { return FNatureOfProceedings; }
    virtual void SetNatureOfProceedings(uint8_t Value);
    bool UsingFractionalHours() const { return FUsingFractionalHours; }
    void SetUsingFractionalHours(bool Value) { FUsingFractionalHours = Value; }
    bool TarnwickTotals() const { return FTarnwickTotals; }
    void SetTarnwickTotals(bool Value) { FTarnwickTotals = Value; }
    Currency DraftsmansMinFee() const { return FDraftsmansMinFee; }
    void SetDraftsmansMinFee(Currency Value) { FDraftsmansMinFee = Value; }
    bool LimitedParts() const { return FLimitedParts; }
    // The owning bill's budget calculation mode; bcmBudget without one.
    TBudgetCalcMode BudgetCalcMode() const;
    // The family advocacy scheme applies to the nature of proceedings.
    virtual bool FASApplies() const;

    // ---- Parts ----------------------------------------------------------
    TExportingList* Parts() const { return FParts.get(); }
    int PartCount() const;
    TExportingPart* Part(int Index) const;
    const std::vector<TCDFeeEntry>& CDFees() const { return FCDFees; }
    // The part's VAT rates differ, or a part merged several.
    bool VaryingVatRate() const { return GetVaryingVatRate(); }
    // Disbursement lines of all parts; with the claim part break, those of
    // every part but the last count twice.
    int DisbsCt() const;
    // The number of the bill's categories some part has lines of.
    int CategoryCount() const;
    virtual bool HasProperty(TPropertyType PropertyType) const;
    // Of the kinds in Wanted (TExportingPart::PropertyBit), those some part
    // has, every line walked once for all of them.
    unsigned PropertiesPresent(unsigned Wanted) const;
    virtual bool HasCategory(const QString& CatName) const;

    // ---- Building -------------------------------------------------------
    // The export part of a bill part (or, grouping by budget phase, of a
    // work record), found and, when asked, made; null when the part is not
    // exported.
    virtual TExportingPart* FindPart(TGridItem* Pt, TkrDataType DT, bool AppendDescription, bool CreateIfNotFound);
    // The work of a list (attendances or disbursements) into lines.
    virtual void AddWork(TGridList* List);
    virtual bool AddProc(TGridItem* Ob);
    virtual void AddPartNotes(TGridItem* Ob);
    virtual void AddCLSPartLimitation(TGridItem* Ob);
    virtual void AddIPPartLimitation(TGridItem* Ob);
    virtual void AddPartDetails(TGridItem* Ob);
    virtual void AddDefaultCategory(TGridItem* Ob) = 0;
    virtual void AddPartDates(TGridItem* Ob);
    virtual void AddAssessment(TGridItem* BillPart);
    // A bill part's costs draftsman's fee, merged into a listed one of the
    // same actual export part where the document kind merges fees.
    void AddCDFee(TGridItem* BillPart);
    virtual bool WantedForExport(TGridItem* Ob, TkrDataType DT);
    virtual bool WantedForSubItemsOnly(TGridItem* Ob);
    // An attendance's IsCLS; the one being fed answers by its list's walk.
    bool AttendanceIsCLS(const TAttendance* A) const;
    virtual bool WantExcluded() const;
    virtual bool GroupsByPhase() const;
    virtual bool TreatEmailsAsLetters() const;
    bool ObIsFAS(TGridItem* Ob, TkrDataType DT);

    // ---- Calculation ----------------------------------------------------
    // Every part, the fee lines, the success fees through the hooks, then
    // the schedule totals. Calling it again adds the fee lines again (a
    // later pass without fee calculation totals them once).
    virtual void Calculate(bool CalcCDFees, TkrDataType DT);
    virtual void InitialiseValues();
    virtual void CalculateScheduleTotals();
    virtual void AddPartTotalsToSchedule(TExportingPart* Pt);
    virtual void CalculateCDFees();
    // The success-fee lines; the bill and breakdown schedules call it.
    // Every fee is stated as its claim (the totals engine's, worked once on
    // the bill) has it: the lines only choose which shares each states, by
    // where the fee is placed and which bill parts each part states, and
    // each solicitor's line states its shares as their bill parts' limits
    // leave them.
    void CalculateSuccessFees();
    // What the bill claims of each kind of row, as the totals engine asks
    // it (null: the engine's defaults); the bill's schedules answer the
    // bill's own settings.
    using TSuccessFeeClaimRule = bool (*)(const TBill& Bill, TkrDataType RowType, TPartyPosition Position);
    virtual TSuccessFeeClaimRule SuccessFeeClaimRule() const { return nullptr; }
    // Whether the document claims the solicitor's success fees: one that
    // claims none limits each part's costs alone and works the costs
    // draftsman's fees without them.
    virtual bool ClaimsSolicitorsFees() const { return true; }
    // Whether the document states the limit of the bill part at an index:
    // a costs draftsman's fee is worked on what the limits the document
    // states leave, and on the whole of a part whose limit it does not.
    virtual bool StatesLimitOf(int /*PartIndex*/) const { return true; }
    // Whether the document claims the solicitor's success fees on the costs
    // of assessment (Kind dtSuccessFees) and the fees on the costs
    // summarily assessed (dtCounselSuccessFees): the document's settings.
    virtual bool SuccessFeeClaimedOn(TkrDataType Kind) const;
    virtual void Sort();
    virtual void Clear();
    virtual void RTFExport(TExportingTemplate* T);

    // ---- Totals processor -----------------------------------------------
    virtual TGridList* GetTarnwickPartsList();
    // The totals line of export part EP for a work record, found or made
    // (none for records without one); the electronic bill answers its own.
    virtual TExportingTotalsItem* FindTarnwickTotals(TExportingPart* EP, TkrObj* MyItem, TRateClass RC);
    void WriteTarnwickCSV(QStringList& sl);
    void WriteTarnwickDisbsCSV(QStringList& sl);

    // ---- What the parts ask ---------------------------------------------
    TGridList* OwnerParts() const override;
    int OwnerCategoryCount() const override { return CategoryCount(); }
    TExportingPart* OwnerFindPart(TGridObject* BillPart, bool CreateIfNotFound) override;

    // ---- Stored totals ------------------------------------------------
    Currency ActualProfitIP() const { return FActualProfitIP; }
    void SetActualProfitIP(Currency V) { FActualProfitIP = V; }
    Currency ActualProfitCLS() const { return FActualProfitCLS; }
    void SetActualProfitCLS(Currency V) { FActualProfitCLS = V; }
    Currency TotalProfitIP() const { return FTotalProfitIP; }
    void SetTotalProfitIP(Currency V) { FTotalProfitIP = V; }
    Currency TotalProfitCLS() const { return FTotalProfitCLS; }
    void SetTotalProfitCLS(Currency V) { FTotalProfitCLS = V; }
    Currency ActualProfitCLSVat() const { return FActualProfitCLSVat; }
    void SetActualProfitCLSVat(Currency V) { FActualProfitCLSVat = V; }
    Currency TotalProfitIPVat() const { return FTotalProfitIPVat; }
    Currency TotalProfitCLSVat() const { return FTotalProfitCLSVat; }
    Currency ActualProfitIPVat() const { return FActualProfitIPVat; }
    void SetActualProfitIPVat(Currency V) { FActualProfitIPVat = V; }
    Currency TotalOtherDisbsCLSVat() const { return FTotalOtherDisbsCLSVat; }
    void SetTotalOtherDisbsCLSVat(Currency V) { FTotalOtherDisbsCLSVat = V; }
    Currency TotalExpertIP() const { return FTotalExpertIP; }
    void SetTotalExpertIP(Currency V) { FTotalExpertIP = V; }
    Currency TotalExpertIPVat() const { return FTotalExpertIPVat; }
    void SetTotalExpertIPVat(Currency V) { FTotalExpertIPVat = V; }
    Currency TotalLeadingCounselCLS() const { return FTotalLeadingCounselCLS; }
    void SetTotalLeadingCounselCLS(Currency V) { FTotalLeadingCounselCLS = V; }
    Currency TotalJuniorCounselCLS() const { return FTotalJuniorCounselCLS; }
    void SetTotalJuniorCounselCLS(Currency V) { FTotalJuniorCounselCLS = V; }
    Currency TotalLeadingCounselCLSVat() const { return FTotalLeadingCounselCLSVat; }
    void SetTotalLeadingCounselCLSVat(Currency V) { FTotalLeadingCounselCLSVat = V; }
    Currency TotalJuniorCounselCLSVat() const { return FTotalJuniorCounselCLSVat; }
    void SetTotalJuniorCounselCLSVat(Currency V) { FTotalJuniorCounselCLSVat = V; }
    Currency TotalExpertCLS() const { return FTotalExpertCLS; }
    void SetTotalExpertCLS(Currency V) { FTotalExpertCLS = V; }
    Currency TotalExpertCLSVat() const { return FTotalExpertCLSVat; }
    void SetTotalExpertCLSVat(Currency V) { FTotalExpertCLSVat = V; }
    Currency TotalOtherDisbsIP() const { return FTotalOtherDisbsIP; }
    void SetTotalOtherDisbsIP(Currency V) { FTotalOtherDisbsIP = V; }
    Currency TotalOtherDisbsIPVat() const { return FTotalOtherDisbsIPVat; }
    void SetTotalOtherDisbsIPVat(Currency V) { FTotalOtherDisbsIPVat = V; }
    Currency TotalLeadingCounselIP() const { return FTotalLeadingCounselIP; }
    void SetTotalLeadingCounselIP(Currency V) { FTotalLeadingCounselIP = V; }
    Currency TotalJuniorCounselIP() const { return FTotalJuniorCounselIP; }
    void SetTotalJuniorCounselIP(Currency V) { FTotalJuniorCounselIP = V; }
    Currency TotalLeadingCounselIPVat() const { return FTotalLeadingCounselIPVat; }
    void SetTotalLeadingCounselIPVat(Currency V) { FTotalLeadingCounselIPVat = V; }
    Currency TotalOtherDisbsCLS() const { return FTotalOtherDisbsCLS; }
    void SetTotalOtherDisbsCLS(Currency V) { FTotalOtherDisbsCLS = V; }
    Currency TotalJuniorCounselIPVat() const { return FTotalJuniorCounselIPVat; }
    void SetTotalJuniorCounselIPVat(Currency V) { FTotalJuniorCounselIPVat = V; }
    Currency TotalOtherDisbsCLSSch() const { return FTotalOtherDisbsCLSSch; }
    void SetTotalOtherDisbsCLSSch(Currency V) { FTotalOtherDisbsCLSSch = V; }
    Currency ActualProfitCLSSch() const { return FActualProfitCLSSch; }
    void SetActualProfitCLSSch(Currency V) { FActualProfitCLSSch = V; }
    Currency TotalOtherDisbsVatCLSSch() const { return FTotalOtherDisbsVatCLSSch; }
    void SetTotalOtherDisbsVatCLSSch(Currency V) { FTotalOtherDisbsVatCLSSch = V; }
    Currency ActualProfitVatCLSSch() const { return FActualProfitVatCLSSch; }
    void SetActualProfitVatCLSSch(Currency V) { FActualProfitVatCLSSch = V; }
    Currency TotalLeadingCounselCLSSch() const { return FTotalLeadingCounselCLSSch; }
    void SetTotalLeadingCounselCLSSch(Currency V) { FTotalLeadingCounselCLSSch = V; }
    Currency TotalJuniorCounselCLSSch() const { return FTotalJuniorCounselCLSSch; }
    void SetTotalJuniorCounselCLSSch(Currency V) { FTotalJuniorCounselCLSSch = V; }
    Currency TotalLeadingCounselVatCLSSch() const { return FTotalLeadingCounselVatCLSSch; }
    void SetTotalLeadingCounselVatCLSSch(Currency V) { FTotalLeadingCounselVatCLSSch = V; }
    Currency TotalJuniorCounselVatCLSSch() const { return FTotalJuniorCounselVatCLSSch; }
    void SetTotalJuniorCounselVatCLSSch(Currency V) { FTotalJuniorCounselVatCLSSch = V; }
    Currency TotalExpertCLSSch() const { return FTotalExpertCLSSch; }
    void SetTotalExpertCLSSch(Currency V) { FTotalExpertCLSSch = V; }
    Currency TotalExpertVatCLSSch() const { return FTotalExpertVatCLSSch; }
    void SetTotalExpertVatCLSSch(Currency V) { FTotalExpertVatCLSSch = V; }
    Currency TotalProfitCLSSch() const { return FTotalProfitCLSSch; }
    void SetTotalProfitCLSSch(Currency V) { FTotalProfitCLSSch = V; }
    Currency TotalProfitVatCLSSch() const { return FTotalProfitVatCLSSch; }
    void SetTotalProfitVatCLSSch(Currency V) { FTotalProfitVatCLSSch = V; }
    Currency TotalCDFees() const { return FTotalCDFees; }
    Currency TotalProfitForCDFees() const { return FTotalProfitForCDFees; }
    // For a document that works out its fees itself: the fee totals set.
    void SetCDFeeTotals(Currency Fees, Currency Profit)
    {
        FTotalCDFees = Fees;
        FTotalProfitForCDFees = Profit;
    }

    // ---- Blank flags ----------------------------------------------------
    bool BlankTotalExpertCLS() const { return FBlankTotalExpertCLS; }
    void SetBlankTotalExpertCLS(bool V) { FBlankTotalExpertCLS = V; }
    bool BlankTotalExpertIP() const { return FBlankTotalExpertIP; }
    void SetBlankTotalExpertIP(bool V) { FBlankTotalExpertIP = V; }
    bool BlankOtherDisbsCLS() const { return FBlankOtherDisbsCLS; }
    void SetBlankOtherDisbsCLS(bool V) { FBlankOtherDisbsCLS = V; }
    bool BlankOtherDisbsIP() const { return FBlankOtherDisbsIP; }
    void SetBlankOtherDisbsIP(bool V) { FBlankOtherDisbsIP = V; }
    bool BlankLeadingCounselCLS() const { return FBlankLeadingCounselCLS; }
    void SetBlankLeadingCounselCLS(bool V) { FBlankLeadingCounselCLS = V; }
    bool BlankLeadingCounselIP() const { return FBlankLeadingCounselIP; }
    void SetBlankLeadingCounselIP(bool V) { FBlankLeadingCounselIP = V; }
    bool BlankJuniorCounselCLS() const { return FBlankJuniorCounselCLS; }
    void SetBlankJuniorCounselCLS(bool V) { FBlankJuniorCounselCLS = V; }
    bool BlankJuniorCounselIP() const { return FBlankJuniorCounselIP; }
    void SetBlankJuniorCounselIP(bool V) { FBlankJuniorCounselIP = V; }
    bool BlankCLSSchTotalExpert() const { return FBlankCLSSchTotalExpert; }
    void SetBlankCLSSchTotalExpert(bool V) { FBlankCLSSchTotalExpert = V; }
    bool BlankCLSSchOtherDisbs() const { return FBlankCLSSchOtherDisbs; }
    void SetBlankCLSSchOtherDisbs(bool V) { FBlankCLSSchOtherDisbs = V; }
    bool BlankCLSSchLeadingCounsel() const { return FBlankCLSSchLeadingCounsel; }
    void SetBlankCLSSchLeadingCounsel(bool V) { FBlankCLSSchLeadingCounsel = V; }
    bool BlankCLSSchJuniorCounsel() const { return FBlankCLSSchJuniorCounsel; }
    void SetBlankCLSSchJuniorCounsel(bool V) { FBlankCLSSchJuniorCounsel = V; }

    // ---- Derived totals (worked out on each read) ------------------------
    Currency TotalProfit() const { return GetTotalProfit(); }
    Currency TotalProfitVat() const { return FTotalProfitCLSVat + FTotalProfitIPVat; }
    Currency ActualProfit() const { return FActualProfitCLS + FActualProfitIP; }
    Currency ActualProfitVat() const { return FActualProfitCLSVat + FActualProfitIPVat; }
    Currency TotalLeadingCounsel() const { return FTotalLeadingCounselCLS + FTotalLeadingCounselIP; }
    Currency TotalLeadingCounselVat() const { return FTotalLeadingCounselCLSVat + FTotalLeadingCounselIPVat; }
    Currency TotalJuniorCounsel() const { return FTotalJuniorCounselCLS + FTotalJuniorCounselIP; }
    Currency TotalJuniorCounselVat() const { return FTotalJuniorCounselCLSVat + FTotalJuniorCounselIPVat; }
    Currency TotalCounselCLS() const { return FTotalLeadingCounselCLS + FTotalJuniorCounselCLS; }
    Currency TotalCounselIP() const { return FTotalLeadingCounselIP + FTotalJuniorCounselIP; }
    Currency TotalCounselCLSSch() const { return FTotalLeadingCounselCLSSch + FTotalJuniorCounselCLSSch; }
    Currency TotalCounselVatCLS() const { return FTotalLeadingCounselCLSVat + FTotalJuniorCounselCLSVat; }
    Currency TotalCounselVatIP() const { return FTotalLeadingCounselIPVat + FTotalJuniorCounselIPVat; }
    Currency TotalCounselVatCLSSch() const { return FTotalLeadingCounselVatCLSSch + FTotalJuniorCounselVatCLSSch; }
    Currency TotalCounsel() const { return GetTotalCounsel(); }
    Currency TotalCounselVat() const { return TotalJuniorCounselVat() + TotalLeadingCounselVat(); }
    Currency TotalExpert() const { return GetTotalExpert(); }
    Currency TotalExpertVat() const { return FTotalExpertCLSVat + FTotalExpertIPVat; }
    Currency TotalOtherDisbs() const { return GetTotalOtherDisbs(); }
    Currency TotalOtherDisbsVat() const { return FTotalOtherDisbsCLSVat + FTotalOtherDisbsIPVat; }
    Currency TotalNonCounselDisbsCLS() const { return FTotalOtherDisbsCLS + FTotalExpertCLS; }
    Currency TotalNonCounselDisbsIP() const { return FTotalOtherDisbsIP + FTotalExpertIP; }
    Currency TotalNonCounselDisbsCLSSch() const { return FTotalOtherDisbsCLSSch + FTotalExpertCLSSch; }
    Currency TotalNonCounselDisbsCLSVat() const { return FTotalOtherDisbsCLSVat + FTotalExpertCLSVat; }
    Currency TotalNonCounselDisbsIPVat() const { return FTotalOtherDisbsIPVat + FTotalExpertIPVat; }
    Currency TotalNonCounselDisbsVatCLSSch() const { return FTotalOtherDisbsVatCLSSch + FTotalExpertVatCLSSch; }
    Currency TotalNonCounselDisbs() const { return TotalOtherDisbs() + TotalExpert(); }
    Currency TotalNonCounselDisbsVat() const { return TotalOtherDisbsVat() + TotalExpertVat(); }
    Currency TotalDisbsCLS() const { return TotalNonCounselDisbsCLS() + TotalCounselCLS(); }
    Currency TotalDisbsIP() const { return TotalNonCounselDisbsIP() + TotalCounselIP(); }
    Currency TotalDisbsCLSSch() const { return TotalNonCounselDisbsCLSSch() + TotalCounselCLSSch(); }
    Currency TotalDisbsCLSVat() const { return TotalNonCounselDisbsCLSVat() + TotalCounselVatCLS(); }
    Currency TotalDisbsIPVat() const { return TotalNonCounselDisbsIPVat() + TotalCounselVatIP(); }
    Currency TotalDisbs() const { return GetTotalDisbs(); }
    Currency TotalDisbsVat() const { return TotalNonCounselDisbsVat() + TotalCounselVat(); }
    Currency TOtalDisbsVatCLSSch() const { return TotalNonCounselDisbsVatCLSSch() + TotalCounselVatCLSSch(); }
    Currency NetTotalCLS() const { return TotalDisbsCLS() + FActualProfitCLS; }
    Currency NetTotalIP() const { return TotalDisbsIP() + FActualProfitIP; }
    Currency NetTotalCLSSch() const { return TotalDisbsCLSSch() + FActualProfitCLSSch; }
    Currency NetTotal() const { return GetNetTotal(); }
    Currency VatTotalCLS() const { return TotalDisbsCLSVat() + FActualProfitCLSVat; }
    Currency VatTotalIP() const { return TotalDisbsIPVat() + FActualProfitIPVat; }
    Currency VatTotalCLSSch() const { return TOtalDisbsVatCLSSch() + FActualProfitVatCLSSch; }
    Currency VatTotal() const { return VatTotalCLS() + VatTotalIP(); }
    Currency GrandTotal() const { return GetGrandTotal(); }
    Currency GrandTotalCLS() const { return NetTotalCLS() + VatTotalCLS(); }
    Currency GrandTotalIP() const { return NetTotalIP() + VatTotalIP(); }
    Currency GrandTotalCLSSch() const { return NetTotalCLSSch() + VatTotalCLSSch(); }

    bool BlankTotalCounselCLS() const { return FBlankLeadingCounselCLS || FBlankJuniorCounselCLS; }
    bool BlankTotalCounselIP() const { return FBlankLeadingCounselIP || FBlankJuniorCounselIP; }
    bool BlankNonCounselDisbsCLS() const { return FBlankTotalExpertCLS || FBlankOtherDisbsCLS; }
    bool BlankNonCounselDisbsIP() const { return FBlankTotalExpertIP || FBlankOtherDisbsIP; }
    bool BlankTotalDisbsCLS() const { return BlankTotalCounselCLS() || BlankNonCounselDisbsCLS(); }
    bool BlankTotalDisbsIP() const { return BlankTotalCounselIP() || BlankNonCounselDisbsIP(); }
    bool BlankGrandTotalCLS() const { return BlankTotalDisbsCLS(); }
    bool BlankGrandTotalIP() const { return BlankTotalDisbsIP(); }
    bool BlankCLSSchTotalCounsel() const { return FBlankCLSSchLeadingCounsel || FBlankCLSSchJuniorCounsel; }
    bool BlankCLSSchNonCounselDisbs() const { return FBlankCLSSchTotalExpert || FBlankCLSSchOtherDisbs; }
    bool BlankCLSSchTotalDisbs() const { return BlankCLSSchTotalCounsel() || BlankCLSSchNonCounselDisbs(); }
    bool BlankCLSSchGrandTotal() const { return BlankCLSSchTotalDisbs(); }

    // ---- Texts ------------------------------------------------------------
    // Each gives the blank mark "  x" when the document marks blank
    // disbursements and the amount's blank condition holds, else the amount
    // in the format with the padding.
    QString ActualProfitAndDisbsStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString ActualProfitAndDisbsCLSSchStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString LeadingCounselStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString LeadingCounselCLSSchStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString LeadingCounselVatStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString LeadingCounselVatCLSSchStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString JuniorCounselStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString JuniorCounselCLSSchStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString JuniorCounselVatStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString CounselStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString CounselCLSSchStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString CounselVatStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString CounselVatCLSSchStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString ExpertStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString ExpertCLSSchStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString ExpertVatStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString ExpertVatCLSSchStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString OtherDisbsStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString OtherDisbsCLSSchStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString OtherDisbsVatStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString OtherDisbsVatCLSSchStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString NonCounselDisbsStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString NonCounselDisbsCLSSchStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString NonCounselDisbsVatStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString NonCounselDisbsVatCLSSchStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString TotalDisbsCLSStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString TotalDisbsIPStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString TotalDisbsStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString TotalDisbsCLSSchStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString TotalDisbsVatStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString TotalDisbsVatCLSSchStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString NetTotalStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString VatTotalCLSStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString VatTotalIPStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString VatTotalStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString VatTotalCLSSchStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString GrandTotalStrF(TExportingTemplate* T, const QString& Format, int Padding) const;
    QString GrandTotalCLSSchStrF(TExportingTemplate* T, const QString& Format, int Padding) const;

    // Plain texts: the default money format, empty when zero.
    QString TotalProfitStr() const;
    QString TotalProfitVatStr() const;
    virtual QString ActualProfitStr() const;
    QString ActualProfitCLSStr() const;
    QString ActualProfitIPStr() const;
    QString ActualProfitVatStr() const;
    QString GrandTotalStr() const;
    QString TotalDisbsStr() const;
    QString TotalDisbsVatStr() const;
    QString VatTotalStr() const;

    // ---- Template fields ----------------------------------------------------
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;
    bool EvaluateExportCondition(TExportingTemplate* T, const QString& Field) override;

    // ---- Exported totals ------------------------------------------------
    // Writes the exported totals file FName (nothing when the document does
    // not ask for one). The case number goes in when the totals processor
    // is installed (Tarnwick, the engine's switch). A file that cannot be
    // written is reported to the user; the schedules stay as they are.
    // True when the file was written.
    bool SaveTotals(const QString& FName, bool IP, bool CLS, bool Tarnwick);
    // The named totals as children of Node.
    virtual void WriteNamedTotals(TXmlNode Node, bool IP, bool CLS);

protected:
    // ---- What each kind of document supplies ------------------------------
    // A new export part for the bill part (or work record), in no list.
    virtual std::unique_ptr<TExportingPart> CreatePart(TGridItem* Pt) = 0;
    // A new line with its owner, number, list and list kind, in no list.
    virtual std::unique_ptr<TExportingSchItem> CreateLine(TGridObject* Parent, int32_t NaturalOrder,
                                                          TGridList* ParentList, TkrDataType DT) = 0;
    // The number of the export part the bill part goes into; below 1: none.
    virtual int32_t ExportPartNo(TPart* Pt) = 0;
    // The options whose phrases the document uses.
    virtual TkrExportOptions* DocumentExportOptions() = 0;

    // ---- Hooks with answers of the base -----------------------------------
    virtual TGridList* PartsList(TGridItem* Pt);
    // The list a work record's line goes into (none: the record is not
    // listed), and in EP2 the owner of a new line there: the export part,
    // or an object inside it that holds the list.
    virtual TGridList* TargetList(TExportingPart* EP, TkrDataType DT, TGridItem* Work, TRateClass RC,
                                  TGridObject*& EP2);
    virtual bool WantsCombine(TPart* Pt, TkrDataType DT, TGridItem* Work);
    virtual bool RoutinesByRateClass() const;
    virtual void AdjustCDFeeProfit(Currency& ProfitCLS, Currency& ProfitIP);
    virtual TExportingPart* SuccessFeeTarget(TExportingPart* EP, bool IsCosts, Currency Amount);
    virtual TExportingPart* CDFeeTarget(TExportingPart* EP);
    virtual bool WantCDFee(TCDFee* Fee);
    // The actual export part by which fees of bill parts merge: the bill's
    // and the breakdown's (from the part's committed export settings); -1
    // for kinds of document that merge no fees.
    virtual int32_t CDFeeActualExportPart(TPart* Pt) const;
    virtual void AddSuccessFeeToPart(TExportingPart* EP, TExportingSchItem* Fee);
    virtual void AfterSuccessFee(TExportingSchItem* Fee);
    virtual void AddCounselSuccessFeeToPart(TExportingPart* EP, TExportingSchItem* Fee, bool IsLeader);
    // Counsel's success fees of the bill's counsel, in one line each, placed
    // in P: Kind 0 those placed with each part, on the shares of the bill
    // parts P states (Flag the location of their own success fee), 1 those
    // placed with success fee PlacedFee, on the shares of the parts
    // assigned to it, 2 those at the end of the bill, on every share. True
    // when a line was added. The figures are the claim's
    // (StartCounselSuccessFees works the claims afresh).
    bool AddCounselSuccessFees(TExportingPart* P, int Kind, int Flag, int PlacedFee);
    void StartCounselSuccessFees();
    // The claims afresh: false where there is no bill or the engine gave
    // nothing for it. Then the bill's claims and the limits of its parts
    // for the kind of document the parts are (null before, or without).
    bool WorkFeeClaims();
    const TBillCalc* FeeClaims() const;
    const TClaimLimits* FeeClaimLimits() const;
    // The costs draftsman's fees of the bill's parts, on the profit the
    // limits above leave and on the success fees where the document claims
    // the fee on them (null before WorkFeeClaims, or without).
    const TDraftsmanFeeClaims* DraftsmanFeeClaims() const;
    // Whether the solicitor's line being added now states other bill
    // parts' shares past its part's limit (AddSuccessFeeToPart asks).
    bool PlacingPastLimit() const { return FPlacingPastLimit; }
    virtual void AfterCalculatePart(TExportingPart* Pt);
    virtual void AfterCalculateAllParts();
    virtual void AfterCalculateCDFees();
    virtual void AfterFinishedCalculation();
    // The bill schedules pass success-fee disbursements to their phase
    // summary; nothing here.
    virtual void AddSFDisbsToPhaseSummary(TDisbursementList* Disbursements);
    // A new success-fee line (counsel's or the solicitor's) owned by Owner,
    // in no list; the bill's export model makes them by class name, and
    // without it there are none.
    virtual std::unique_ptr<TExportingSchItem> CreateSuccessFeeLine(bool Counsel, TExportingPart* Owner,
                                                                    int32_t NaturalOrder, TGridList* List);
    // The export part is an electronic bill's (its counsel success fees
    // always take the part's VAT rates).
    virtual bool IsEBillPart(TExportingPart* EP) const;

    // The virtual getters of the totals that descendants replace.
    virtual Currency GetNetTotal() const;
    virtual Currency GetTotalProfit() const;
    virtual Currency GetTotalCounsel() const;
    virtual Currency GetTotalExpert() const;
    virtual Currency GetTotalOtherDisbs() const;
    virtual Currency GetTotalDisbs() const;
    virtual Currency GetGrandTotal() const;
    virtual bool GetVaryingVatRate() const;

    // The blank mark under Blank, else the amount formatted.
    QString MarkedMoney(Currency Amount, bool Blank, const QString& Format, int Padding) const;
    bool MarksBlanks() const;

    bool FLimitedParts = false;
    bool FBlankTotalExpertCLS = false;
    bool FBlankTotalExpertIP = false;
    bool FBlankOtherDisbsCLS = false;
    bool FBlankOtherDisbsIP = false;
    bool FBlankLeadingCounselCLS = false;
    bool FBlankLeadingCounselIP = false;
    bool FBlankJuniorCounselCLS = false;
    bool FBlankJuniorCounselIP = false;
    Currency FDraftsmansMinFee;
    Currency FActualProfitIP;
    Currency FActualProfitCLS;
    Currency FTotalProfitIP;
    Currency FTotalProfitCLS;
    Currency FActualProfitCLSVat;
    Currency FTotalProfitIPVat;
    Currency FTotalProfitCLSVat;
    Currency FActualProfitIPVat;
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
    Currency FTotalOtherDisbsCLS;
    Currency FTotalJuniorCounselIPVat;
    Currency FTotalOtherDisbsCLSSch;
    Currency FActualProfitCLSSch;
    Currency FTotalOtherDisbsVatCLSSch;
    Currency FActualProfitVatCLSSch;
    Currency FTotalLeadingCounselCLSSch;
    Currency FTotalJuniorCounselCLSSch;
    Currency FTotalLeadingCounselVatCLSSch;
    Currency FTotalJuniorCounselVatCLSSch;
    Currency FTotalExpertCLSSch;
    Currency FTotalExpertVatCLSSch;
    Currency FTotalProfitCLSSch;
    Currency FTotalProfitVatCLSSch;
    bool FBlankCLSSchTotalExpert = false;
    bool FBlankCLSSchOtherDisbs = false;
    bool FBlankCLSSchLeadingCounsel = false;
    bool FBlankCLSSchJuniorCounsel = false;
    uint8_t FNatureOfProceedings = 0;
    TPartsByPhase FPartsByPhase = pbpNone;
    bool FUsingFractionalHours = false;
    bool FTarnwickTotals = false;
    Currency FTotalCDFees;
    Currency FTotalProfitForCDFees;
    std::unique_ptr<TExportingList> FParts;
    std::vector<TCDFeeEntry> FCDFees;
    // Parts made while grouping by budget phase, which join no list.
    std::unique_ptr<TExportingList> FDetachedParts;
    // The claims of the bill's success fees, worked for one calculation.
    struct TFeeClaims;
    std::shared_ptr<const TFeeClaims> FFeeClaims;
    // While a solicitor's line is added: it states shares of bill parts
    // other than its part's own, as their limits leave them, which its
    // part's limit does not hold again.
    bool FPlacingPastLimit = false;
    // What each part's own lines (over its own bill parts alone) claim
    // before and after their parts' limits.
    struct TOwnFeeLines
    {
        TExportingPart* Part;
        Currency Fee, Vat, LimitedFee, LimitedVat;
    };
    std::vector<TOwnFeeLines> FOwnFeeLines;

private:
    // The building steps of one work record of AddWork; Walk, over an
    // attendance list, answers for its items.
    void AddWorkItem(TGridList* List, TkrListItem* Item, TPart* BillPart, TExportingPart* EP, TkrDataType DT,
                     bool IsAttendanceList, bool RoutinesAsOne, kr::TAttendanceWalk* Walk);
    // The attendance being fed and its IsCLS, asked once for it.
    const TAttendance* FFedAttendance = nullptr;
    bool FFedAttendanceCLS = false;
    // The document, while a list is fed: every record asks for it several
    // times, and it is found by a cast of the owner.
    TExportingDocument* FFedDocument = nullptr;
    // The lines of the big lists being fed, by what decides whether a
    // record joins them: kept while a list is fed (with the lists its
    // records hold), in step with the lines fed.
    kr::exportmodel::TLineIndexes* FLineIndexes = nullptr;
    TExportingDocument* OwningDocument() const;
    void AddTarnwickWork(TExportingPart* EP, TGridItem* Item, TkrDataType DT, TRateClass RC, bool Routine);
    // One or two fee lines of one bill part's costs draftsman's fee.
    void AddCDFeeLines(const TCDFeeEntry& Entry, TBill* Bill);
    // Vat: the line's VAT as claimed (null: the part's VAT on the amount).
    void AddCDFeeLine(TExportingPart* EP, TPart* BillPart, TCDFee* Fee, Currency Amount, bool IsCLS,
                      bool MinimumApplied, const Currency* Vat = nullptr);
    // Success fees.
    // A part that states several bill parts, some limited: each one's
    // costs held by its own limit, as the claim limits them.
    void LimitByBillParts(TExportingPart* P);
    // The bill parts (by index) that P states.
    std::vector<int> BillPartsOf(TExportingPart* P) const;
    // A solicitor's line of F over the claim's shares of Parts (work, or
    // costs of assessment), placed in P, with F's disbursements where
    // WithDisbs; null where the shares come to nothing.
    TExportingSchItem* AddSolicitorClaimLine(TExportingPart* P, TSuccessFee* F, const std::vector<int>& Parts,
                                             bool IsCosts, bool WithDisbs);
    // Counsel's line of counsel assignment CA over the claim's shares of
    // Parts, placed in P; false where they come to nothing.
    bool AddCounselClaimLine(TExportingPart* P, int CA, const std::vector<int>& Parts);
    void AddTarnwickSuccessFee(TSuccessFee* F, TExportingSchItem* Line, TExportingPart* P, bool WithDisbs);
    void AddSuccessFeeDisbsToPart(TExportingPart* P, TExportingSchItem* Line);
    void AddTarnwickSuccessFeeDisbs(TExportingPart* P, TSuccessFee* F);
};

inline TExportingDocument* TExportingSchedules::Document() const
{
    return FFedDocument ? FFedDocument : OwningDocument();
}

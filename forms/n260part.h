// The N260 statement of costs as the schedules build it: one part holding
// the form's fixed headings (attendances on the client, on opponents and on
// others, site inspections, work done on documents, hearings, travel and
// waiting, counsel, court fees, other expenses). Each heading is a section
// of entries; in the category headings each entry is a category item, one
// fee-earner category at one hourly rate, holding the lines of that
// category's work. Lines show work as time at an hourly rate; a lump sum is
// never profit on this form.
//
// Sections add up their entries' money, time and court fees, keep the VAT
// by rate in order of first appearance (profit, lump sums, counsel and
// other disbursements apart), and gather the notes the form explains.
#pragma once

#include "core/framework/currency.h"
#include "export/billmodel/enginetotals.h"
#include "export/model/exportingpart.h"
#include "export/model/exportingschitem.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TN260Part;

// VAT by rate, in order of first appearance: one row of amounts a rate, by
// kind (profit, lump sums, counsel, other disbursements).
class TN260VatTable
{
public:
    enum TKind : uint8_t { vkProfit, vkLumpSum, vkCounsel, vkDisbs, vkCount };
    int Count() const { return static_cast<int>(FRates.size()); }
    // 0 outside the rates.
    Currency Rate(int idx) const;
    Currency Amount(int idx, TKind Kind) const;
    Currency Sum(TKind Kind) const;
    // Adds Amount at Rate (found by exact equality; a new rate is appended
    // with nothing in it).
    void Add(Currency Rate, TKind Kind, Currency Amount);
    // Adds every rate's amounts of Other.
    void Add(const TN260VatTable& Other);
    void Clear();

private:
    std::vector<Currency> FRates;
    std::vector<std::array<Currency, vkCount>> FAmounts;
};

// One line: the work of one category and rate, or one disbursement.
class TN260SchItem : public TExportingSchItem
{
public:
    explicit TN260SchItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0, TGridList* aParentList = nullptr,
                          TkrDataType DT = dtFiles);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Counsel's fee for a hearing.
    bool CounselHearing() const { return FCounselHearing; }
    void SetCounselHearing(bool Value) { FCounselHearing = Value; }

    TExportingPart* ExportingPart() const override;
    TN260Part* OwningPart() const;

    // A lump sum carries VAT at the line's rate and no profit; any other
    // line is worked as the base line.
    void Calculate() override;
    // An attendance of a bill part becomes its time equivalent at the
    // hourly equivalent of its own rate class, placed by its N260 category.
    void AddAttendanceValues(TkrDataType DT, TGridObject* Att, bool StoreFull, bool SchRates) override;
    void AddRoutineValues(TkrDataType DT, TGridObject* Routine, TRateClass RC, bool StoreFull, bool SchRates) override;
    // Counsel's fees of a hearing step are marked as for a hearing.
    void AddDisbursementValues(TkrDataType DT, TGridObject* Disb, bool StoreFull) override;

    // "PROFITANDLUMPSUM"; the rest as the base line.
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

private:
    void RecastAsHourly(TGridObject* Work);

    bool FCounselHearing = false;
};

// A section: entries (lines or sections) with their totals.
class TN260Section : public TExportingSchItem
{
public:
    explicit TN260Section(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0, TGridList* aParentList = nullptr,
                          TkrDataType DT = dtFiles);
    ~TN260Section() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TExportingList* Items() const { return FItems.get(); }
    TExportingPart* ExportingPart() const override;
    TN260Part* OwningPart() const;

    Currency CourtFeesAmount() const { return FCourtFeesAmount; }
    void SetCourtFeesAmount(Currency Value) { FCourtFeesAmount = Value; }
    Currency ProfitVat() const { return FVat.Sum(TN260VatTable::vkProfit); }
    Currency LumpSumVat() const { return FVat.Sum(TN260VatTable::vkLumpSum); }
    Currency CounselVat() const { return FVat.Sum(TN260VatTable::vkCounsel); }
    Currency DisbsVat() const { return FVat.Sum(TN260VatTable::vkDisbs); }
    Currency ProfitAndCounselVat() const { return ProfitVat() + LumpSumVat() + CounselVat(); }
    // Profit, counsel and disbursements VAT: the lump sums' VAT is not in it.
    Currency VATAmount() const override { return ProfitVat() + CounselVat() + DisbsVat(); }
    const QStringList& LumpSumNotes() const { return FLumpSumNotes; }
    const QStringList& CounselHearingNotes() const { return FCounselHearingNotes; }
    const QStringList& CounselNonHearingNotes() const { return FCounselNonHearingNotes; }

    // The rates met, in order of first appearance; 0 outside them.
    int VatCount() const { return FVat.Count(); }
    Currency VatRates(int idx) const { return FVat.Rate(idx); }
    // The lump sums' entry with LumpSum, else the entry of WorkType's
    // bucket; 0 outside the rates or for a work type of no bucket.
    Currency VatAmounts(int idx, TExportWorkType WorkType, bool LumpSum) const;

    // The base line's values; the source's entries (templates hold none)
    // are taken over and its VAT analysis added.
    void Assign(const TGridItem* Source, bool IgnoreCalcValues) override;
    using TExportingSchItem::Assign;
    // Each entry calculated and added in list order, from nothing; a row
    // of time at one rate prints the time at the rate, rounded once.
    void Calculate() override;
    // The profit the section prints as its row, once the part has put the
    // bill's pence into its rows.
    void SetRowProfit(Currency Value) { FProfit = Value; }
    // Adds a line or section's money, time, court fees, VAT and notes.
    virtual void AddChildValues(TExportingSchItem* Entry);
    // The entries freed and the VAT analysis emptied.
    virtual void Clear();
    // Entries stay in the order the builder added them.
    virtual void Sort() {}

    // "COURTFEESAMOUNT", "PROFITVAT", "COUNSELVAT", "DISBSVAT",
    // "PROFITANDLUMPSUM", "PROFITANDCOUNSELVAT", "TIME" (the base line's
    // answer when there is no time); the rest as the base line.
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

protected:
    // The section's own sums, analysis and notes lists emptied (not the
    // entries).
    void ResetTotals();

private:
    void AddNotesOf(TExportingSchItem* Entry);

    TN260VatTable FVat;
    Currency FCourtFeesAmount;
    QStringList FLumpSumNotes;
    QStringList FCounselHearingNotes;
    QStringList FCounselNonHearingNotes;
    std::unique_ptr<TExportingList> FItems;
};

// A section of category items.
class TN260CatSection : public TN260Section
{
public:
    using TN260Section::TN260Section;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    TExportingList* Categories() const { return Items(); }
    void Sort() override {}
};

// A section of disbursement lines.
class TN260DisbSection : public TN260Section
{
public:
    using TN260Section::TN260Section;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    TExportingList* Disbs() const { return Items(); }
};

// A category item: the lines of one category at one rate, or of one counsel.
class TN260CatItem : public TN260Section
{
public:
    using TN260Section::TN260Section;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // "Fee for " and the descriptions of the lines not for hearings,
    // joined by "/"; "Fee for [advice/conference/documents]" for none.
    QString CounselGroupDescription() const;
    Currency CounselHearingAmount() const;
    Currency CounselNonHearingAmount() const;

    // "COUNSELGROUPDESCRIPTION" (escaped by the format's case code),
    // "COUNSELHEARINGAMOUNT", "COUNSELNONHEARINGAMOUNT"; the rest as a
    // section.
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;
};

// Attendances on one group of parties: personal attendances, letters and
// telephone calls, each a section of category items.
class TN260PartySection : public TN260Section
{
public:
    explicit TN260PartySection(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                               TGridList* aParentList = nullptr, TkrDataType DT = dtFiles);
    ~TN260PartySection() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TN260CatSection* Telephones() const { return FTelephones.get(); }
    TN260CatSection* Letters() const { return FLetters.get(); }
    TN260CatSection* Attendances() const { return FAttendances.get(); }

    void Assign(const TGridItem* Source, bool IgnoreCalcValues) override;
    using TN260Section::Assign;
    // Attendances, letters, telephones: each calculated, then added.
    void Calculate() override;
    void Clear() override;
    void Sort() override;

private:
    std::unique_ptr<TN260CatSection> FTelephones;
    std::unique_ptr<TN260CatSection> FLetters;
    std::unique_ptr<TN260CatSection> FAttendances;
};

// The single part of an N260.
class TN260Part : public TExportingPart
{
public:
    explicit TN260Part(TGridObject* aParent = nullptr);
    ~TN260Part() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TN260CatItem* Documents() const { return FDocuments.get(); }
    TN260PartySection* Opponents() const { return FOpponents.get(); }
    TN260DisbSection* OtherDisbs() const { return FOtherDisbs.get(); }
    TN260CatSection* SiteInspections() const { return FSiteInspections.get(); }
    TN260CatSection* HearingsTW() const { return FHearingsTW.get(); }
    TN260CatSection* Counsel() const { return FCounsel.get(); }
    TN260CatSection* Hearings() const { return FHearings.get(); }
    TN260DisbSection* CourtFees() const { return FCourtFees.get(); }
    TN260PartySection* Client() const { return FClient.get(); }
    TN260PartySection* Others() const { return FOthers.get(); }

    int VatCount() const { return FVat.Count(); }
    Currency VatRates(int idx) const { return FVat.Rate(idx); }
    // Profit VAT holds the lump sums' VAT too; it is the VAT of the profit
    // costs the part claims (limited, where a limitation cuts them).
    Currency ProfitVat() const { return ActualProfitIPVat(); }
    // Counsel's fees' VAT, their success fees' VAT among it.
    Currency CounselVat() const { return FVat.Sum(TN260VatTable::vkCounsel) + CounselSFVat(); }
    Currency DisbsVat() const { return FVat.Sum(TN260VatTable::vkDisbs); }
    Currency ProfitAndCounselVat() const { return ProfitVat() + CounselVat(); }

    // The counsel's success-fee lines of the counsel of Entry, an entry of
    // Counsel() (its category order is the counsel's place in the bill's
    // list); with no entry, those of counsel the statement has no entry
    // for (whose only fees the statement does not state).
    std::vector<const TExportingSchItem*> CounselSuccessFeesOf(const TN260Section* Entry) const;

    // The ten sections calculated in the form's order, each added to the
    // part's inter-partes totals and VAT analysis.
    void CalculateItems() override;
    // The merged parts' rates are never listed.
    bool MergedPartRatesDiffer(TPart*) const override { return false; }
    // A statement for summary assessment: limits set for all documents and
    // for summary assessment schedules apply, as on the N260A and N260B.
    TLimitBills LimitBillType() const override { return lbSAS; }
    // The form gives each category's rate itself: no rates are listed, and
    // the categories keep their own names (a listing would number a
    // category again for each part's rates, and its work would no longer
    // find its category).
    void AddRates(TGridObject*, bool) override {}
    // Costs-draftsman fees: a disbursement fee is an other expense, a
    // profit fee work done on documents (preparing the statement); the
    // section and the part's VAT analysis take it in at once.
    TGridList* CDFeeList(TGridObject* Ob, TGridObject* Pt) const override;
    void AddCDFeeItem(TGridObject* Ob, TGridObject* Pt) override;
    void Clear() override;
    void Sort() override;
    // Each bill part's limitation applied to that part's own profit costs
    // where the statement states several bill parts; else the base's.
    void DoCalculatePartTotals(bool DoLimitation) override;

    // "PROFITVAT", "COUNSELVAT", "DISBSVAT", "PROFITANDCOUNSELVAT"; the
    // rest as the base part.
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

private:
    void AddSection(TN260Section& Section);
    // The ten sections in the order they are made.
    std::array<TN260Section*, 10> Sections() const;
    TN260Section* CDFeeSection(TGridObject* Ob) const;
    // The profit costs and VAT the bill prints for the statement's parts:
    // the pence its rows leave put into one row.
    void TakeEngineFigures();
    // Counsel's lines each printed to the penny, adding up to the fees the
    // statement counts.
    void ShareCounselPence();

    std::unique_ptr<TN260CatItem> FDocuments;
    std::unique_ptr<TN260PartySection> FOpponents;
    std::unique_ptr<TN260DisbSection> FOtherDisbs;
    std::unique_ptr<TN260CatSection> FSiteInspections;
    std::unique_ptr<TN260CatSection> FHearingsTW;
    std::unique_ptr<TN260CatSection> FCounsel;
    std::unique_ptr<TN260CatSection> FHearings;
    std::unique_ptr<TN260DisbSection> FCourtFees;
    std::unique_ptr<TN260PartySection> FClient;
    std::unique_ptr<TN260PartySection> FOthers;
    TN260VatTable FVat;
    kr::TEngineWork FEngineWork;
    bool FHasEngineWork = false;
};

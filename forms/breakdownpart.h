// The parts and lines of the breakdown schedules: one breakdown part per
// breakdown export part number, keeping its work in the sections in which a
// breakdown prints them; party lines that hold a party's work by kind; and
// the single part of a statement of fixed costs.
//
// These hold what the routing of the schedules fills; the sections'
// calculation, the single-party items and the fixed-costs lines' own
// figures build on them.
#pragma once

#include "core/framework/currency.h"
#include "core/framework/krobj.h"
#include "export/billmodel/enginetotals.h"
#include "export/model/exportingpart.h"
#include "export/model/exportingschitem.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// The sections of a breakdown part, in the order a breakdown prints them;
// the last two name success-fee lists that have no section of their own.
enum TBreakdownSectionType : uint8_t {
    bsHearingsWithoutCounsel,
    bsHearingsWithCounsel,
    bsConferencesWithoutCounsel,
    bsConferencesWithCounsel,
    bsAdvocatesMeetings,
    bsOtherProcSteps,
    bsDocuments,
    bsTW,
    bsCosts,
    bsPartyWork,
    bsPartyWorkBeforeProc,
    bsPartyWorkAfterProc,
    bsPartyWorkAfterDocs,
    bsPartyWorkAfterTW,
    bsPartyWorkAfterWorkDone,
    bsPartyWorkAfterDisbs,
    bsPartyWorkAfterSF,
    bsPartyWorkAfterCosts,
    bsCounselFees,
    bsExpertFees,
    bsOtherDisbs,
    bsSFDisbs,
    bsSuccessFees,
    bsCounselSFFees,
};

// The number of sections a part holds (bsHearingsWithoutCounsel .. bsSFDisbs).
inline constexpr int BreakdownSectionCount = bsSFDisbs + 1;

// The kinds of a party's work a party line keeps apart.
enum TBreakdownPartyList : uint8_t {
    bplAttendances,
    bplLongTCs,
    bplLongLOs,
    bplLongEOs,
    bplLongLIs,
    bplPrep,
    bplTelephoneCalls,
    bplLettersOut,
    bplRoutineLettersOut,
    bplLettersIn,
    bplEmailsOut,
    bplMiscAtts,
};
inline constexpr int BreakdownPartyListCount = bplMiscAtts + 1;

// One kind of party work totalled: the profit, the minutes of the hourly
// lines, the items of the unitary ones and the lump sums. Every party line,
// section and part keeps one per kind, for the combined lines a breakdown
// prints when it does not show party work party by party.
class TBreakdownSinglePartyItem : public TkrObj
{
public:
    explicit TBreakdownSinglePartyItem(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    Currency Amount() const { return FAmount; }
    void SetAmount(Currency Value) { FAmount = Value; }
    int32_t Time() const { return FTime; }
    void SetTime(int32_t Value) { FTime = Value; }
    int32_t Units() const { return FUnits; }
    void SetUnits(int32_t Value) { FUnits = Value; }
    Currency LumpSum() const { return FLumpSum; }
    void SetLumpSum(Currency Value) { FLumpSum = Value; }

    void Clear();
    // Adds the other's minutes, items, amount and lump sum.
    void Combine(const TBreakdownSinglePartyItem& Other);
    // Adds a calculated line: its time to the items when it is unitary,
    // else to the minutes; its profit and its lump sum.
    void AddLine(const TExportingSchItem& Line);
    bool HasLumpSum() const { return !FLumpSum.IsZero(); }
    bool HasWork() const;

    // "1:30"; " plus " 3 after minutes; " and " or " plus " the lump sum
    // after both or one of them. Each is empty without its figure.
    QString TimeStr(const QString& Format) const;
    QString UnitsStr(const QString& Format) const;
    QString LumpSumStr(const QString& Format) const;
    // A combined line never names a VAT rate.
    QString VatRateIfMultiStr(const QString&) const { return {}; }

    // "AMOUNT", "ITEMS", "ITEMSRC", "LUMPSUM", "TIME", "TIMERC",
    // "VATRATEIFMULTI"; any other field is empty.
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

private:
    Currency FAmount;
    int32_t FTime = 0;
    Currency FLumpSum;
    int32_t FUnits = 0;
};

// The kinds of party work as the templates name them.
enum TBreakdownPartySections : uint8_t {
    bpsAtts,
    bpsLongTCs,
    bpsLongLOs,
    bpsLongEOs,
    bpsLongLIs,
    bpsPrep,
    bpsMisc,
    bpsTC,
    bpsLO,
    bpsrLO,
    bpsLI,
    bpsEO,
};

// The twelve accumulators of an owner, one per kind of party work.
using TBreakdownSingles = std::array<std::unique_ptr<TBreakdownSinglePartyItem>, BreakdownPartyListCount>;

// The twelve accumulators of a party line, a section or a part, one per
// kind of party work, owned, under the names the templates use.
class TBreakdownSingleKinds
{
public:
    explicit TBreakdownSingleKinds(TGridObject* Owner);
    ~TBreakdownSingleKinds();
    TBreakdownSingleKinds(const TBreakdownSingleKinds&) = delete;
    TBreakdownSingleKinds& operator=(const TBreakdownSingleKinds&) = delete;

    TBreakdownSinglePartyItem* Single(TBreakdownPartyList Which) const { return FSingles[Which].get(); }
    TBreakdownSinglePartyItem* SingleAtts() const { return Single(bplAttendances); }
    TBreakdownSinglePartyItem* SingleLongTCs() const { return Single(bplLongTCs); }
    TBreakdownSinglePartyItem* SingleLongLOs() const { return Single(bplLongLOs); }
    TBreakdownSinglePartyItem* SingleLongEOs() const { return Single(bplLongEOs); }
    TBreakdownSinglePartyItem* SingleLongLIs() const { return Single(bplLongLIs); }
    TBreakdownSinglePartyItem* SinglePrep() const { return Single(bplPrep); }
    TBreakdownSinglePartyItem* SinglePartyPrep() const { return Single(bplPrep); }
    TBreakdownSinglePartyItem* SingleTCs() const { return Single(bplTelephoneCalls); }
    TBreakdownSinglePartyItem* SingleLOs() const { return Single(bplLettersOut); }
    // A party line calls its routine letters out SinglerLOs, a section and
    // a part SingleRLOs.
    TBreakdownSinglePartyItem* SinglerLOs() const { return Single(bplRoutineLettersOut); }
    TBreakdownSinglePartyItem* SingleRLOs() const { return Single(bplRoutineLettersOut); }
    TBreakdownSinglePartyItem* SingleEmails() const { return Single(bplEmailsOut); }
    TBreakdownSinglePartyItem* SingleLIs() const { return Single(bplLettersIn); }
    TBreakdownSinglePartyItem* SingleMiscAtts() const { return Single(bplMiscAtts); }

protected:
    void ClearSingles();
    // Each accumulator takes the other's of the same kind.
    void CombineSingles(const TBreakdownSingleKinds& Other);

private:
    TBreakdownSingles FSingles;
};

namespace kr::breakdown {
// The texts of a time, items and lump sum as a single-party item prints
// them (sections print theirs the same way).
QString TimeText(int32_t Time, const QString& Format);
QString UnitsText(int32_t Time, int32_t Units, const QString& Format);
QString LumpSumText(int32_t Time, int32_t Units, Currency LumpSum, const QString& Format);
// "ITEMS", "ITEMSRC", "LUMPSUM", "TIME" and "TIMERC" of those figures into
// Answer; false for any other field.
bool FigureField(const QString& Field, const QString& Format, int32_t Time, int32_t Units, Currency LumpSum,
                 TDataAnswer& Answer);
// The order of two lines of a section or party list: category order, then
// category name (ordinal), then rate class, then the whole part of the VAT
// rate times 100; 0 when equal.
int CompareLines(const TExportingSchItem& A, const TExportingSchItem& B);
// Whether the lines of List do not all share one rate class.
bool ListHasMultipleRateClasses(const TGridList& List);
// Walks the lines of List: while V is -1 the first line's VAT rate becomes
// V; true at the first line whose rate differs from V.
bool ListAnalyseVat(const TGridList& List, Currency& V);
} // namespace kr::breakdown

// One section of a breakdown part: its lines (party lines in a party
// section), owned, with the section's totals and, in a party section, its
// parties' accumulators rolled up.
class TBreakdownSection : public TkrObj, public TBreakdownSingleKinds
{
public:
    explicit TBreakdownSection(TGridObject* aParent, TBreakdownSectionType aKind = bsHearingsWithoutCounsel);
    ~TBreakdownSection() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TBreakdownSectionType Kind() const { return FKind; }
    TBreakdownSectionType SectionType() const { return FKind; }
    TExportingList* Items() const { return FItems.get(); }
    // The nine party positions, and the disbursement sections.
    bool IsParty() const;
    bool IsDisbs() const;

    Currency Amount() const { return FAmount; }
    // The amount the section prints, once the part has put the bill's
    // pence into its printed rows.
    void SetAmount(Currency Value) { FAmount = Value; }
    Currency Vat() const { return FVat; }
    Currency AmountForSF() const { return FAmountForSF; }
    int32_t Time() const { return FTime; }
    int32_t Units() const { return FUnits; }
    Currency LumpSum() const { return FLumpSum; }
    // A disbursement line of the section has neither amount nor VAT.
    bool HasBlankDisbs() const { return FHasBlankDisbs; }

    // Calculates every line (party line) and totals the section.
    void Calculate();
    // Party lines by their order, each then sorted; other lines by
    // category, rate class and VAT rate. Ties keep their order.
    void Sort();
    // V: the first VAT rate seen over the part's sections so far (-1 for
    // none); true when a line's rate differs from it.
    bool AnalyseVat(Currency& V) const;
    // Whether Lst is the section's list, or in a party section one of its
    // parties' lists.
    bool HasLastList(const TGridList* Lst) const;
    bool HasMultipleRatesClasses() const;
    virtual bool HasWork() const;
    bool HasLumpSum() const { return !FLumpSum.IsZero(); }
    // Empties the lines; the totals stay until the next Calculate.
    void Clear();

    // "  x" for a blank disbursement when the document marks them; else the
    // figure (a disbursement section's even at zero).
    QString AmountStrF(const QString& Format) const;
    QString VatStrF(const QString& Format) const;
    QString TimeStr(const QString& Format) const { return kr::breakdown::TimeText(FTime, Format); }
    QString UnitsStr(const QString& Format) const { return kr::breakdown::UnitsText(FTime, FUnits, Format); }
    QString LumpSumStr(const QString& Format) const
    {
        return kr::breakdown::LumpSumText(FTime, FUnits, FLumpSum, Format);
    }
    // "AMOUNT", "ITEMS", "ITEMSRC", "LUMPSUM", "TIME", "TIMERC",
    // "VATAMOUNT", "VATRATEIFMULTI"; any other field is empty.
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

private:
    // The figure of a disbursement section, or of another section when
    // Shown; empty without an owning breakdown in a disbursement section.
    QString Figure(Currency Value, bool Shown, const QString& Format) const;

    TBreakdownSectionType FKind;
    std::unique_ptr<TExportingList> FItems;
    Currency FAmount;
    Currency FVat;
    Currency FAmountForSF;
    int32_t FTime = 0;
    int32_t FUnits = 0;
    Currency FLumpSum;
    bool FHasBlankDisbs = false;
};

// The summarily assessed costs of a part's procedural steps: the running
// sums, and counsel's fees by counsel assignment, one entry per counsel of
// the bill.
class TBreakdownSAC : public TkrObj
{
public:
    explicit TBreakdownSAC(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    Currency Profit() const { return FProfit; }
    void SetProfit(Currency Value) { FProfit = Value; }
    Currency ProfitVat() const { return FProfitVat; }
    void SetProfitVat(Currency Value) { FProfitVat = Value; }
    Currency Disbs() const { return FDisbs; }
    void SetDisbs(Currency Value) { FDisbs = Value; }
    Currency DisbsVat() const { return FDisbsVat; }
    void SetDisbsVat(Currency Value) { FDisbsVat = Value; }
    // Fee: the success fee of the bill part whose step was assessed.
    void AddProfit(Currency Amount, Currency Vat, int32_t Fee = -1);
    void AddDisbs(Currency Amount, Currency Vat);
    // Adds to counsel assignment CA's entries; an index outside the bill's
    // counsel is ignored.
    void AddCounsel(int32_t CA, Currency Fee, Currency Vat);
    // One counsel's fee; 0 outside the entries.
    Currency CounselAmount(int32_t CA) const;
    int CounselCount() const { return static_cast<int>(FCounselAmount.size()); }
    Currency Counsel() const;
    Currency CounselVat() const;
    // Hands the profit and each counsel's fee to a breakdown part's
    // success-fee bases: of the profit, only that of the bill parts assigned
    // to the part's success fee where it has one.
    void AddForSF(TExportingPart* BP) const;
    // The profit assessed in the steps of the bill parts assigned to Fee;
    // all of it for -1.
    Currency ProfitForFee(int32_t Fee) const;
    // Profit, counsel or disbursements were assessed (VAT alone is not).
    bool SACClaimed() const;
    // The sums become 0 and the counsel entries are sized to the bill's
    // counsel again.
    void Clear();

    // Two decimals, no sign or separators.
    QString ProfitStr() const { return FProfit.ToFixedText(2); }
    QString CounselStr() const { return Counsel().ToFixedText(2); }
    // The figures by the money pattern, zero included.
    QString ProfitStrF(const QString& Format) const;
    QString ProfitVatStrF(const QString& Format) const;
    QString DisbsStrF(const QString& Format) const;
    QString DisbsVatStrF(const QString& Format) const;
    QString CounselStrF(const QString& Format) const;
    QString CounselVatStrF(const QString& Format) const;
    // "COUNSEL", "COUNSELVAT", "DISBS", "DISBSVAT", "PROFIT", "PROFITVAT",
    // each with the money pattern, zero included; any other field is empty.
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

private:
    void ResetCounsel();

    Currency FProfitVat;
    Currency FDisbs;
    Currency FDisbsVat;
    Currency FProfit;
    // The profit assessed in the steps of bill parts of each success fee.
    std::vector<std::pair<int32_t, Currency>> FProfitOfFee;
    std::vector<Currency> FCounselAmount;
    std::vector<Currency> FCounselVat;
};

// A line of a breakdown.
class TBreakdownSchItem : public TExportingSchItem
{
public:
    explicit TBreakdownSchItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0, TGridList* aParentList = nullptr,
                      TkrDataType DT = dtFiles);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    // The part above the line: its section or party line belongs to it.
    TExportingPart* ExportingPart() const override;

    // Work of another VAT rate never joins the line.
    bool CompareAttendances(TkrDataType DT, TGridObject* A, bool SchRates) override;
    bool CompareRoutines(TkrDataType DT, TGridObject* R, TRateClass RC, bool SchRates) override;
    // Counsel's attendances print counsel's fee in the profit column.
    QString ProfitStrF(const QString& Format, int Padding) const override;
    // The amount the line prints in the profit column (counsel's fee for
    // counsel's attendances), and its setting once the part has put the
    // bill's pence into its printed rows.
    Currency PrintedAmount() const { return WorkType() == ewtCounselAtts ? Counsel() : Profit(); }
    void SetPrintedAmount(Currency Value);
    // The rate class, only when the list the line is in mixes classes.
    QString RateClassIfMulti(const QString& Format) const;
    // "RATECLASSIFMULTI"; the rest go to the base line.
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;
};

// One party's work in a party section, in twelve lists by kind.
class TBreakdownPartySchItem : public TExportingSchItem, public TBreakdownSingleKinds
{
public:
    explicit TBreakdownPartySchItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0, TGridList* aParentList = nullptr,
                      TkrDataType DT = dtFiles);
    ~TBreakdownPartySchItem() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    // The part above the line: its section or party line belongs to it.
    TExportingPart* ExportingPart() const override;

    const QString& PartyName() const { return FPartyName; }
    void SetPartyName(const QString& Value) { FPartyName = Value; }
    int32_t PartyOrder() const { return FPartyOrder; }
    void SetPartyOrder(int32_t Value) { FPartyOrder = Value; }

    TExportingList* List(TBreakdownPartyList Which) const { return FLists[Which].get(); }
    TExportingList* Attendances() const { return List(bplAttendances); }
    TExportingList* LongTCs() const { return List(bplLongTCs); }
    TExportingList* LongLOs() const { return List(bplLongLOs); }
    TExportingList* LongEOs() const { return List(bplLongEOs); }
    TExportingList* LongLIs() const { return List(bplLongLIs); }
    TExportingList* Prep() const { return List(bplPrep); }
    TExportingList* TelephoneCalls() const { return List(bplTelephoneCalls); }
    TExportingList* LettersOut() const { return List(bplLettersOut); }
    TExportingList* RoutineLettersOut() const { return List(bplRoutineLettersOut); }
    TExportingList* LettersIn() const { return List(bplLettersIn); }
    TExportingList* EmailsOut() const { return List(bplEmailsOut); }
    TExportingList* MiscAtts() const { return List(bplMiscAtts); }
    // The list of a line's data type; null for a type of no party kind.
    TExportingList* ListOfType(TkrDataType DT) const;
    // The kind whose list holds Line; -1 when none does.
    int KindOf(const TGridItem* Line) const;

    // The party's totals: the base line's Profit, Time (minutes of the
    // hourly lines), LumpSum and VAT amount, and these two.
    Currency Vat() const { return FVATAmount; }
    Currency AmountForSF() const { return FAmountForSF; }
    int32_t Units() const { return FUnits; }

    // Calculates every line, kind by kind in calculation order, and totals
    // the party and each kind.
    void Calculate() override;
    // Each list by category, rate class and VAT rate; ties keep their order.
    void Sort();
    // The last list with a line in printing order; null when all are empty.
    TExportingList* LastList() const;
    bool HasWork() const { return LastList() != nullptr; }
    // Whether the list of the data type mixes rate classes (false for a
    // type of no party kind), and each kind's own question.
    bool HasMultipleRatesClasses(TkrDataType DT) const;
    bool HasMultipleRatesClassesIn(TBreakdownPartyList Which) const;
    bool HasMultipleAttsRatesClasses() const { return HasMultipleRatesClassesIn(bplAttendances); }
    bool HasMultipleLongTCRatesClasses() const { return HasMultipleRatesClassesIn(bplLongTCs); }
    bool HasMultipleLongLORatesClasses() const { return HasMultipleRatesClassesIn(bplLongLOs); }
    bool HasMultipleLongEORatesClasses() const { return HasMultipleRatesClassesIn(bplLongEOs); }
    bool HasMultipleLongLIRatesClasses() const { return HasMultipleRatesClassesIn(bplLongLIs); }
    bool HasMultiplePrepRatesClasses() const { return HasMultipleRatesClassesIn(bplPrep); }
    bool HasMultipleMiscAttsRatesClasses() const { return HasMultipleRatesClassesIn(bplMiscAtts); }
    bool HasMultipleTCRatesClasses() const { return HasMultipleRatesClassesIn(bplTelephoneCalls); }
    bool HasMultipleLORatesClasses() const { return HasMultipleRatesClassesIn(bplLettersOut); }
    bool HasMultiplerLORatesClasses() const { return HasMultipleRatesClassesIn(bplRoutineLettersOut); }
    bool HasMultipleLIRatesClasses() const { return HasMultipleRatesClassesIn(bplLettersIn); }
    bool HasMultipleEmailRatesClasses() const { return HasMultipleRatesClassesIn(bplEmailsOut); }
    // V is the rate seen before, by value (-1 for none).
    bool AnalyseVat(Currency V) const;
    // "PARTYNAME"; any other field is empty.
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

private:
    QString FPartyName;
    int32_t FPartyOrder = 0;
    std::array<std::unique_ptr<TExportingList>, BreakdownPartyListCount> FLists;
    Currency FAmountForSF;
    int32_t FUnits = 0;
};

// One exported part of a breakdown or statement of costs.
class TBreakdownPart : public TExportingPart, public TBreakdownSingleKinds
{
public:
    explicit TBreakdownPart(TGridObject* aParent = nullptr);
    ~TBreakdownPart() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TBreakdownSection* Section(TBreakdownSectionType Kind) const;
    TBreakdownSection* HearingsWithoutCounsel() const { return Section(bsHearingsWithoutCounsel); }
    TBreakdownSection* HearingsWithCounsel() const { return Section(bsHearingsWithCounsel); }
    TBreakdownSection* ConferencesWithoutCounsel() const { return Section(bsConferencesWithoutCounsel); }
    TBreakdownSection* ConferencesWithCounsel() const { return Section(bsConferencesWithCounsel); }
    TBreakdownSection* AdvocatesMeetings() const { return Section(bsAdvocatesMeetings); }
    TBreakdownSection* OtherProcSteps() const { return Section(bsOtherProcSteps); }
    TBreakdownSection* Documents() const { return Section(bsDocuments); }
    TBreakdownSection* TW() const { return Section(bsTW); }
    TBreakdownSection* Costs() const { return Section(bsCosts); }
    TBreakdownSection* PartyWork() const { return Section(bsPartyWork); }
    TBreakdownSection* PartyWorkBeforeProc() const { return Section(bsPartyWorkBeforeProc); }
    TBreakdownSection* PartyWorkAfterProc() const { return Section(bsPartyWorkAfterProc); }
    TBreakdownSection* PartyWorkAfterDocs() const { return Section(bsPartyWorkAfterDocs); }
    TBreakdownSection* PartyWorkAfterTW() const { return Section(bsPartyWorkAfterTW); }
    TBreakdownSection* PartyWorkAfterWorkDone() const { return Section(bsPartyWorkAfterWorkDone); }
    TBreakdownSection* PartyWorkAfterDisbs() const { return Section(bsPartyWorkAfterDisbs); }
    TBreakdownSection* PartyWorkAfterSF() const { return Section(bsPartyWorkAfterSF); }
    TBreakdownSection* PartyWorkAfterCosts() const { return Section(bsPartyWorkAfterCosts); }
    TBreakdownSection* CounselFees() const { return Section(bsCounselFees); }
    TBreakdownSection* ExpertFees() const { return Section(bsExpertFees); }
    TBreakdownSection* OtherDisbs() const { return Section(bsOtherDisbs); }
    TBreakdownSection* SFDisbs() const { return Section(bsSFDisbs); }
    TBreakdownSAC* SAC() const { return FSAC.get(); }

    // The party work of the part merged across parties: by kind, and by
    // category, rate, rate class and VAT rate.
    TExportingList* SingleByCat(TBreakdownPartyList Which) const { return FByCat[Which].get(); }
    // The same by category, by name.
    TExportingList* SingleAttsByCat() const { return SingleByCat(bplAttendances); }
    TExportingList* SingleLongTCsByCat() const { return SingleByCat(bplLongTCs); }
    TExportingList* SingleLongLOsByCat() const { return SingleByCat(bplLongLOs); }
    TExportingList* SingleLongEOsByCat() const { return SingleByCat(bplLongEOs); }
    TExportingList* SingleLongLIsByCat() const { return SingleByCat(bplLongLIs); }
    TExportingList* SinglePartyPrepByCat() const { return SingleByCat(bplPrep); }
    TExportingList* SingleTCsByCat() const { return SingleByCat(bplTelephoneCalls); }
    TExportingList* SingleLOsByCat() const { return SingleByCat(bplLettersOut); }
    TExportingList* SingleRLOsByCat() const { return SingleByCat(bplRoutineLettersOut); }
    TExportingList* SingleEmailsByCat() const { return SingleByCat(bplEmailsOut); }
    TExportingList* SingleLIsByCat() const { return SingleByCat(bplLettersIn); }
    TExportingList* SingleMiscAttsByCat() const { return SingleByCat(bplMiscAtts); }
    // The part's work carries more than one VAT rate.
    bool MultipleVatRates() const { return FMultipleVatRates; }

    // The sections worked into the part's totals, the party work merged,
    // the disbursements totalled, then the part sorted.
    void CalculateItems() override;
    // Sets MultipleVatRates from the part's rate or its work sections.
    void AnalyseVat();
    // The disbursement lines the part's solicitor's success fees hold move,
    // first first, to the end of the other disbursements, which are then
    // calculated again.
    void AdjustSFDisbs();
    // A success fee on the costs of assessment is in effect.
    bool HasCostsSF() const;
    // The list whose last line is the last disbursement printed; null for
    // none.
    TGridList* LastDisbsList() const;
    // The list whose last line is the last profit line printed, or the
    // breakdown itself when that line is a combined party line (parties not
    // shown); null for none.
    TGridObject* LastProfitList() const;
    // The kind of the last combined party line with work.
    TBreakdownPartySections LastSinglePartySection() const;

    bool MergedPartRatesDiffer(TPart* Pt) const override;
    // Costs-draftsman fees: a disbursement fee goes to the other
    // disbursements, any other to the costs; that section is calculated
    // again.
    void AddCDFeeItem(TGridObject* Ob, TGridObject* Pt) override;
    TGridList* CDFeeList(TGridObject* Ob, TGridObject* Pt) const override;
    // The limitations of a statement of costs, else of a breakdown.
    TLimitBills LimitBillType() const override;
    // A bill part set not to go to the breakdown does not.
    bool IsExporting(TkrObj* Pt) const override;
    void Sort() override;
    void Clear() override;
    // "NETTOTAL" and "VATTOTAL"; the rest go to the base part.
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

    // The by-category lists made again from the party sections' lines
    // (their figures are the lines' own calculation's).
    void MergePartySections();
    // Each bill part's limitation holds that part's profit costs with its
    // share of the solicitor's success fee, as the engine's claim has them
    // (see TClaimLimits): the part takes off what the limits of the bill
    // parts it states cut from their costs, and what they cut from the
    // shares its success-fee lines state. Without the claim, the base's.
    void DoCalculatePartTotals(bool DoLimitation) override;
    // Whether the part's profit costs and VAT are the totals engine's.
    bool TookEngineFigures() const { return FTookEngine; }

private:
    // The profit costs and VAT the bill prints for the parts this part
    // states: each row the layout prints rounded to the penny, the pence
    // left put into one row.
    void TakeEngineFigures();
    // Merges the lines of a party section's party lines into the
    // by-category lists.
    void MergePartySection(const TBreakdownSection& Section);
    void MergeLine(TBreakdownPartyList Which, const TExportingSchItem& Line);

    std::array<std::unique_ptr<TBreakdownSection>, BreakdownSectionCount> FSections;
    std::unique_ptr<TBreakdownSAC> FSAC;
    std::array<std::unique_ptr<TExportingList>, BreakdownPartyListCount> FByCat;
    bool FMultipleVatRates = false;
    kr::TEngineWork FEngineWork;
    bool FHasEngineWork = false;
    bool FTookEngine = false;
};

class TFixedCosts;

// A line of a statement of fixed costs: a fixed-costs item, a disbursement,
// a court fee, or one of the three lines the part works out itself.
class TFRCSchItem : public TExportingSchItem
{
public:
    explicit TFRCSchItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0, TGridList* aParentList = nullptr,
                      TkrDataType DT = dtFiles);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    // The part above the line: its section or party line belongs to it.
    TExportingPart* ExportingPart() const override;
    // The fixed-costs part the line belongs to, or null.
    class TFRCPart* OwningPart() const;

    const QString& Rule() const { return FRule; }
    void SetRule(const QString& Value) { FRule = Value; }
    const QString& Calculation() const { return FCalculation; }
    void SetCalculation(const QString& Value) { FCalculation = Value; }
    // RTF: the explanation escaped once. ExplanationText is the plain field.
    QString Explanation() const;
    const QString& ExplanationText() const { return FExplanation; }
    void SetExplanation(const QString& Value) { FExplanation = Value; }
    Currency FRCAmount() const { return FFRCAmount; }
    void SetFRCAmount(Currency Value) { FFRCAmount = Value; }
    QString FRCAmountStr() const;
    int32_t SectionARow() const { return FSectionARow; }
    void SetSectionARow(int32_t Value) { FSectionARow = Value; }

    // Rule, calculation and explanation empty, the amount 0.
    void Clear();
    void AddDisbursementValues(TkrDataType DT, TGridObject* D, bool StoreFull) override;
    // The additional-claimants uplift (AC) or London weighting on Profit.
    void RecalcACLW(const TFixedCosts& FC, bool AC, Currency Profit);
    // VAT at the line's rate on Profit.
    void RecalcVAT(const TFixedCosts& FC, Currency Profit);

private:
    QString FRule;
    QString FCalculation;
    QString FExplanation;
    Currency FFRCAmount;
    int32_t FSectionARow = 0;
};

// The single part of a statement of fixed costs: its fixed-costs lines, its
// disbursements and its court fees, and the additional-claimants, London
// weighting and VAT lines it works out from the profit.
class TFRCPart : public TExportingPart
{
public:
    explicit TFRCPart(TGridObject* aParent = nullptr);
    ~TFRCPart() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TExportingList* FixedCosts() const { return FFixedCosts.get(); }
    TFRCSchItem* LondonWeighting() const { return FLondonWeighting.get(); }
    TFRCSchItem* AdditionalClaimants() const { return FAdditionalClaimants.get(); }
    TFRCSchItem* FRCVAT() const { return FFRCVAT.get(); }
    TExportingList* Disbursements() const { return FDisbursements.get(); }
    TExportingList* CourtFees() const { return FCourtFees.get(); }

    Currency FRCProfitNet() const { return FFRCProfitNet; }
    void SetFRCProfitNet(Currency Value) { FFRCProfitNet = Value; }
    Currency FRCDisbsAmount() const { return FFRCDisbsAmount; }
    void SetFRCDisbsAmount(Currency Value) { FFRCDisbsAmount = Value; }
    Currency FRCCourtFeesAmount() const { return FFRCCourtFeesAmount; }
    void SetFRCCourtFeesAmount(Currency Value) { FFRCCourtFeesAmount = Value; }
    Currency FRCProfitForACCalc() const { return FFRCProfitForACCalc; }
    void SetFRCProfitForACCalc(Currency Value) { FFRCProfitForACCalc = Value; }
    Currency FRCProfitForLWCalc() const { return FFRCProfitForLWCalc; }
    void SetFRCProfitForLWCalc(Currency Value) { FFRCProfitForLWCalc = Value; }

    // The fixed-costs record of the breakdown the part belongs to, or null.
    TFixedCosts* FixedCostsRecord() const;

    // A statement of fixed costs lists no rates in full.
    bool MergedPartRatesDiffer(TPart* Pt) const override;
    void AddItemTotals(TExportingSchItem* Item) override;
    void CalculateItems() override;
    void DoCalculatePartTotals(bool DoLimitation) override;
    void Clear() override;

private:
    std::unique_ptr<TExportingList> FFixedCosts;
    std::unique_ptr<TFRCSchItem> FLondonWeighting;
    std::unique_ptr<TFRCSchItem> FAdditionalClaimants;
    std::unique_ptr<TFRCSchItem> FFRCVAT;
    std::unique_ptr<TExportingList> FDisbursements;
    std::unique_ptr<TExportingList> FCourtFees;
    Currency FFRCCourtFeesAmount;
    Currency FFRCProfitNet;
    Currency FFRCDisbsAmount;
    Currency FFRCProfitForACCalc;
    Currency FFRCProfitForLWCalc;
};

// The party sections of an exported bill: the container line of one
// party's work, and inside it one container line per category (or fee
// earner) of that work, with a list, a summary list, an amount, a VAT and an
// enhancement claim type for each kind of work (attendances, long telephone
// calls, long letters and e-mails out, long letters in, preparation,
// miscellaneous attendances, routine items), and the record of which
// enhancement sources have mixed rate classes within each kind.
#pragma once

#include "core/work/disbursementlist.h"
#include "export/billmodel/exportingbillcontainer.h"

#include <array>

// One party's section: its category lines in Items, its disbursements in
// Disbs.
class TExportingBillPartyWorkSchItem : public TExportingBillContainerItem
{
public:
    // The arguments go unchanged to the container. The section's three texts start empty.
    explicit TExportingBillPartyWorkSchItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                                            TGridList* aParentList = nullptr, TkrDataType DT = dtPartyWork);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The three texts are returned by reference, so a caller that keeps one beyond the next change
    // or the life of the section needs a copy.
    const QString& AdditionalDesc() const { return FAdditionalDesc; }
    void SetAdditionalDesc(const QString& V) { FAdditionalDesc = V; }
    const QString& MiscHeading() const { return FMiscHeading; }
    void SetMiscHeading(const QString& V) { FMiscHeading = V; }
    const QString& PartyNarrative() const { return FPartyNarrative; }
    void SetPartyNarrative(const QString& V) { FPartyNarrative = V; }

    // True when the party has disbursements, for any claim type, or when one of its categories has
    // work of the type asked for.
    bool HasWork(TClaimType CT) const;
    // True from two categories with work upwards. A party with one such category and some
    // disbursements gives false.
    bool HasWorkFromMultipleCategories(TClaimType CT) const;
    // Whether a category with work follows CatLine in the section; false when CatLine is the last
    // one or is not in Items.
    bool HasFurtherWork(const TExportingBillContainerItem* CatLine, TClaimType Filter) const;
    int Padding() override;

    // Copies the container's part first, then the three texts when the source is a party section
    // too.
    void Assign(const TGridItem* Source, bool IgnoreCalcValues) override;
    using TExportingBillContainerItem::Assign;
    // Answers PARTYADDITIONALDESCRIPTION, PARTYMISCHEADING and PARTYNARRATIVE itself and hands
    // other fields to the container.
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

private:
    QString FAdditionalDesc;
    QString FMiscHeading;
    QString FPartyNarrative;
};

// One category block of a party's section.
class TExportingBillPartyCatSchItem : public TExportingBillContainerItem
{
public:
    // Makes the lists of all kinds but attendances, with this line as their parent. The default
    // data type is also the one that stands for the kind kAtts.
    explicit TExportingBillPartyCatSchItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                                           TGridList* aParentList = nullptr, TkrDataType DT = dtPartyWorkAtts);
    ~TExportingBillPartyCatSchItem() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The kinds of work, in the order of the category's texts. Tags are
    // the numbers the enhancement analysis names a kind by (5 names none).
    enum TKind { kAtts, kLongTCs, kLongLOs, kLongEOs, kLongLIs, kPrep, kMisc, kRoutines, kKindCount };
    // K must be a real kind: kKindCount would read past the end of the table. The same holds for
    // KindDataType and for the accessors that take a kind.
    static int KindTag(TKind K);
    // The kind of a tag or a data type; -1 for none.
    static int KindOfTag(int Tag);
    // Gives an int rather than a TKind because -1 has to fit; test for it before casting the
    // result.
    static int KindOfDataType(TkrDataType DT);
    static TkrDataType KindDataType(TKind K);

    // ---- Lists (owned) --------------------------------------------------
    TExportingList* LongTCs() const { return FLists[kLongTCs].get(); }
    TExportingList* LongLOs() const { return FLists[kLongLOs].get(); }
    TExportingList* LongEOs() const { return FLists[kLongEOs].get(); }
    TExportingList* LongLIs() const { return FLists[kLongLIs].get(); }
    TExportingList* Preparation() const { return FLists[kPrep].get(); }
    TExportingList* MiscAtts() const { return FLists[kMisc].get(); }
    TExportingList* Routines() const { return FLists[kRoutines].get(); }
    // The summaries are read straight from their slots. Attendances have no accessor in this group
    // because their slot is empty; use Summary or KindSummary(kAtts).
    TExportingList* LongTCSummary() const { return FSummaries[kLongTCs].get(); }
    TExportingList* LongLOSummary() const { return FSummaries[kLongLOs].get(); }
    TExportingList* LongEOSummary() const { return FSummaries[kLongEOs].get(); }
    TExportingList* LongLISummary() const { return FSummaries[kLongLIs].get(); }
    TExportingList* PrepSummary() const { return FSummaries[kPrep].get(); }
    TExportingList* MiscAttsSummary() const { return FSummaries[kMisc].get(); }
    // The kind's list and summary (attendances: Items and Summary; routine
    // items have no summary).
    TExportingList* KindList(TKind K) const;
    // Check for null before use if K may be kRoutines.
    TExportingList* KindSummary(TKind K) const;

    // ---- Amounts, VAT and claim types per kind ---------------------------
    Currency KindAmount(TKind K) const { return FAmounts[K]; }
    // Stored as given: no method of this class adds up the lines, so the amount has to be set
    // again after lines change.
    void SetKindAmount(TKind K, Currency V) { FAmounts[K] = V; }
    Currency KindVat(TKind K) const { return FVats[K]; }
    void SetKindVat(TKind K, Currency V) { FVats[K] = V; }
    // Starts as the enum's zero value and changes only through the setter below; Assign and
    // ClearKindAmounts do not touch it.
    TEnhClaimType KindEnhClaimType(TKind K) const { return FClaimTypes[K]; }
    void SetKindEnhClaimType(TKind K, TEnhClaimType V) { FClaimTypes[K] = V; }
    Currency AttsAmount() const { return FAmounts[kAtts]; }
    Currency LongTCAmount() const { return FAmounts[kLongTCs]; }
    Currency LongLOAmount() const { return FAmounts[kLongLOs]; }
    Currency LongEOAmount() const { return FAmounts[kLongEOs]; }
    Currency LongLIAmount() const { return FAmounts[kLongLIs]; }
    Currency PrepAmount() const { return FAmounts[kPrep]; }
    Currency MiscAmount() const { return FAmounts[kMisc]; }
    Currency RoutineAmount() const { return FAmounts[kRoutines]; }
    TEnhClaimType AttsEnhClaimType() const { return FClaimTypes[kAtts]; }
    TEnhClaimType LongTCsEnhClaimType() const { return FClaimTypes[kLongTCs]; }
    TEnhClaimType LongLOsEnhClaimType() const { return FClaimTypes[kLongLOs]; }
    TEnhClaimType LongEOsEnhClaimType() const { return FClaimTypes[kLongEOs]; }
    TEnhClaimType LongLIsEnhClaimType() const { return FClaimTypes[kLongLIs]; }
    TEnhClaimType PrepEnhClaimType() const { return FClaimTypes[kPrep]; }
    TEnhClaimType MiscEnhClaimType() const { return FClaimTypes[kMisc]; }
    TEnhClaimType RoutineEnhClaimType() const { return FClaimTypes[kRoutines]; }
    Currency AttsVat() const { return FVats[kAtts]; }
    Currency LongTCVat() const { return FVats[kLongTCs]; }
    Currency LongLOVat() const { return FVats[kLongLOs]; }
    Currency LongEOVat() const { return FVats[kLongEOs]; }
    Currency LongLIVat() const { return FVats[kLongLIs]; }
    Currency PrepVat() const { return FVats[kPrep]; }
    Currency MiscVat() const { return FVats[kMisc]; }
    Currency RoutineVat() const { return FVats[kRoutines]; }
    // Sets every amount and VAT of the kinds to 0.
    void ClearKindAmounts();

    // ---- Counts ------------------------------------------------------------
    // Lines of the kind's list of work type profit or counsel's attendance;
    // the actual count leaves the enhancement lines out. Attendances count
    // through the container's AttsCount and ActualAttsCount.
    int KindCount(TKind K, TClaimType CT) const;
    // Whether KindCount is above 0, found at the first such line.
    bool HasKind(TKind K, TClaimType CT) const;
    // Leaves out lines whose enhancement type is anything but estNone. Reads the list through
    // KindCounts; when the full count is needed as well, calling KindCounts once saves a second
    // pass.
    int ActualKindCount(TKind K, TClaimType CT) const;
    // KindCount(K, CountCT) and ActualKindCount(K, ActualCT) in one reading
    // of the lines.
    TAttsCounts KindCounts(TKind K, TClaimType CountCT, TClaimType ActualCT) const;
    // The named counts below are KindCount and ActualKindCount with the kind filled in, so each
    // call walks the whole list again; nothing is cached.
    int LongTCCount(TClaimType CT) const { return KindCount(kLongTCs, CT); }
    int LongLOCount(TClaimType CT) const { return KindCount(kLongLOs, CT); }
    int LongEOCount(TClaimType CT) const { return KindCount(kLongEOs, CT); }
    int LongLICount(TClaimType CT) const { return KindCount(kLongLIs, CT); }
    int PrepCount(TClaimType CT) const { return KindCount(kPrep, CT); }
    int MiscAttsCount(TClaimType CT) const { return KindCount(kMisc, CT); }
    int RoutineCount(TClaimType CT) const { return KindCount(kRoutines, CT); }
    int ActualLongTCCount(TClaimType CT) const { return ActualKindCount(kLongTCs, CT); }
    int ActualLongLOCount(TClaimType CT) const { return ActualKindCount(kLongLOs, CT); }
    int ActualLongEOCount(TClaimType CT) const { return ActualKindCount(kLongEOs, CT); }
    int ActualLongLICount(TClaimType CT) const { return ActualKindCount(kLongLIs, CT); }
    int ActualPrepCount(TClaimType CT) const { return ActualKindCount(kPrep, CT); }
    int ActualMiscCount(TClaimType CT) const { return ActualKindCount(kMisc, CT); }
    // Disbursement, expert and counsel's disbursement lines placed among the work of a kind, with
    // attendances included and routines not.
    int EmbeddedDisbsCount(TClaimType CT) const;
    // Work means a countable line of some kind or at least one embedded disbursement.
    bool HasWork(TClaimType CT) const;
    // True when at least two kinds have lines. Two lines of the same kind are not enough.
    bool HasMultipleWork(TClaimType CT) const;
    // Whether a kind printed after Current still has lines, by the order of printing and not that
    // of TKind. Embedded disbursements do not count as further work.
    bool HasFurtherWork(TkrDataType Current, TClaimType CT) const;
    // The count with its wording (" long letters out"); empty with no lines.
    QString KindCountStr(TKind K, const QString& Format) const;
    // An empty Format stands for the pattern "o" in this and the other worded counts. Routines
    // have no function here, as they have no wording.
    QString AttsCountStr(const QString& Format) const { return KindCountStr(kAtts, Format); }
    QString LongTCCountStr(const QString& Format) const { return KindCountStr(kLongTCs, Format); }
    QString LongLOCountStr(const QString& Format) const { return KindCountStr(kLongLOs, Format); }
    QString LongEOCountStr(const QString& Format) const { return KindCountStr(kLongEOs, Format); }
    QString LongLICountStr(const QString& Format) const { return KindCountStr(kLongLIs, Format); }
    QString PrepCountStr(const QString& Format) const { return KindCountStr(kPrep, Format); }
    QString MiscAttsCountStr(const QString& Format) const { return KindCountStr(kMisc, Format); }


    // ---- Category queries and mixed rate classes ------------------------
    bool HasCategory(const QString& CatName) const override;
    // An empty name asks for any fee earner. Both the work lines and the summaries are searched.
    bool HasFEEnhancement(const QString& FEName) const override;
    // Stores one finding of the analysis. Tag is a KindTag number; MatchStr is used only for
    // categories and fee earners, PeriodicIdx only for periodic enhancements.
    void EnhAnalysisMixedRCFound(TEnhSummaryType EnhType, const QString& MatchStr, int PeriodicIdx,
                                 int Tag) override;
    using TExportingBillContainerItem::HasMixedEnhRateClasses;
    // Adds the data type to the container's query, whose own form stays callable only through the
    // using line above, since a function of the same name would hide it. MatchStr and idx matter
    // only for the sources that need them.
    bool HasMixedEnhRateClasses(TEnhSummaryType Enh, TkrDataType DT, const QString& MatchStr, int idx) const;
    using TExportingBillContainerItem::PeriodicEnhHasMixedRateClass;
    // Reads what the analysis or PeriodicEnhMixedRateClass stored for the kind; any index is
    // allowed, and one outside the record gives false.
    bool PeriodicEnhHasMixedRateClass(TkrDataType DT, int idx) const;
    // The one way to take a finding back, as Value may be false. It names the kind by tag while
    // the query above takes a data type, and an unknown tag does nothing.
    void PeriodicEnhMixedRateClass(int idx, int Tag, bool Value);
    // The bill, part, party and specific mixed flags of a kind.
    bool KindMixedFlag(TKind K, TEnhSummaryType Enh) const;
    // The named flags cover four sources only. Category, fee earner and periodic findings need a
    // name or an index and go through HasMixedEnhRateClasses.
    bool BillAttsEnhHasMixedRateClass() const { return KindMixedFlag(kAtts, estBill); }
    bool PartAttsEnhHasMixedRateClass() const { return KindMixedFlag(kAtts, estPart); }
    bool PartyAttsEnhHasMixedRateClass() const { return KindMixedFlag(kAtts, estParty); }
    bool SpecificAttsEnhHasMixedRateClass() const { return KindMixedFlag(kAtts, estSpecific); }
    bool BillLongTCsMixedRateClass() const { return KindMixedFlag(kLongTCs, estBill); }
    bool PartLongTCsMixedRateClass() const { return KindMixedFlag(kLongTCs, estPart); }
    bool PartyLongTCsMixedRateClass() const { return KindMixedFlag(kLongTCs, estParty); }
    bool SpecificLongTCsMixedRateClass() const { return KindMixedFlag(kLongTCs, estSpecific); }
    bool BillLongLOsMixedRateClass() const { return KindMixedFlag(kLongLOs, estBill); }
    bool PartLongLOsMixedRateClass() const { return KindMixedFlag(kLongLOs, estPart); }
    bool PartyLongLOsMixedRateClass() const { return KindMixedFlag(kLongLOs, estParty); }
    bool SpecificLongLOsMixedRateClass() const { return KindMixedFlag(kLongLOs, estSpecific); }
    bool BillLongEOsMixedRateClass() const { return KindMixedFlag(kLongEOs, estBill); }
    bool PartLongEOsMixedRateClass() const { return KindMixedFlag(kLongEOs, estPart); }
    bool PartyLongEOsMixedRateClass() const { return KindMixedFlag(kLongEOs, estParty); }
    bool SpecificLongEOsMixedRateClass() const { return KindMixedFlag(kLongEOs, estSpecific); }
    bool BillLongLIsMixedRateClass() const { return KindMixedFlag(kLongLIs, estBill); }
    bool PartLongLIsMixedRateClass() const { return KindMixedFlag(kLongLIs, estPart); }
    bool PartyLongLIsMixedRateClass() const { return KindMixedFlag(kLongLIs, estParty); }
    bool SpecificLongLIsMixedRateClass() const { return KindMixedFlag(kLongLIs, estSpecific); }
    bool BillPrepMixedRateClass() const { return KindMixedFlag(kPrep, estBill); }
    bool PartPrepMixedRateClass() const { return KindMixedFlag(kPrep, estPart); }
    bool PartyPrepMixedRateClass() const { return KindMixedFlag(kPrep, estParty); }
    bool SpecificPrepMixedRateClass() const { return KindMixedFlag(kPrep, estSpecific); }
    bool BillMiscAttsMixedRateClass() const { return KindMixedFlag(kMisc, estBill); }
    bool PartMiscAttsMixedRateClass() const { return KindMixedFlag(kMisc, estPart); }
    bool PartyMiscAttsMixedRateClass() const { return KindMixedFlag(kMisc, estParty); }
    bool SpecificMiscAttsMixedRateClass() const { return KindMixedFlag(kMisc, estSpecific); }
    bool BillRoutineMixedRateClass() const { return KindMixedFlag(kRoutines, estBill); }
    bool PartRoutineMixedRateClass() const { return KindMixedFlag(kRoutines, estPart); }
    bool PartyRoutineMixedRateClass() const { return KindMixedFlag(kRoutines, estParty); }
    bool SpecificRoutineMixedRateClass() const { return KindMixedFlag(kRoutines, estSpecific); }


    // Lines in the kinds' lists are not copied here. Of this class's own fields only the amounts
    // and VAT are taken over, and only when IgnoreCalcValues is false.
    void Assign(const TGridItem* Source, bool IgnoreCalcValues) override;
    using TExportingBillContainerItem::Assign;
    // Answers the amount, VAT, count and worded count of each kind; other fields go to the
    // container.
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

private:
    // What the enhancement analysis found for one kind of work. No method of the class clears the
    // flags or names, so a second analysis on the same object adds to the first.
    struct TKindMixed
    {
        bool Bill = false, Part = false, Party = false, Specific = false;
        // One entry per periodic enhancement, by its index; 1 means mixed. It may be shorter than
        // the number of such enhancements, so readers must check the length.
        std::vector<int> Periodic;
        // Names as the analysis reported them, each held once and none of them empty; the same
        // goes for FeeEarners.
        QStringList Categories;
        QStringList FeeEarners;
    };

    // Indexed by TKind, like the arrays below, so a new kind needs a row in each table of the
    // implementation as well. The kAtts slot is null.
    std::array<std::unique_ptr<TExportingList>, kKindCount> FLists;
    // Null for both kAtts and kRoutines.
    std::array<std::unique_ptr<TExportingList>, kKindCount> FSummaries;
    // The braces start each element from its default value, so a new line does not read undefined
    // memory.
    std::array<Currency, kKindCount> FAmounts{};
    std::array<Currency, kKindCount> FVats{};
    std::array<TEnhClaimType, kKindCount> FClaimTypes{};
    // Kept per kind, so a mixed rate class found among the long letters says nothing about the
    // attendances.
    std::array<TKindMixed, kKindCount> FMixed;
};
